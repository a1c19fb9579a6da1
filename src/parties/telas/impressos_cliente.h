// The prints of the customer account screen, as routines the screen calls
// with what it shows: the payment booklet (carnet) of a sale's open
// instalments in one of three styles, and the statement of open debts on
// the raw printer.
#pragma once

#include <QDate>
#include <QString>

#include "parties/regras/impressos_cliente_regras.h"
#include "platform/impressora_relatorio.h"

class QWidget;
class TConsulta;

// The customer and the account panels as the screen has them.
struct ContaClienteImpressao {
  QString Fantasia, Codigo, Endereco, Bairro;
  double LimiteCredito = 0;
  QString SaldoDisponivel;  // the caption of the available credit
  bool DebitosVisiveis = true;  // false: no customer chosen yet
  QString RotuloBusca = QStringLiteral("Nome Fantasia");
  int Marcados = 0;  // titles marked with the space bar
};

enum class EstiloCarne { Configuravel, PadraoVarnel, Completo };

// The booklet over `impcarne`: two leaves per row, each with its stub.
class TRelatorioCarne : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioCarne(EstiloCarne estilo, QWidget* parent = nullptr);
  TConsulta* Dados = nullptr;
  QString Empresa;  // the company labels of the pre-printed styles
  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  EstiloCarne m_estilo;
  int m_porPagina = 4;
};

// The carnet: the open titles issued on `emissao` whose document begins
// with `prefixo` (or, when titles were marked, the marked titles of this
// customer), printed on `impressora` (empty: the default). False when
// nothing was printed; the message was shown. The marks are cleared after.
bool SigaImprimeCarne(ContaClienteImpressao& conta, const QDate& emissao, const QString& prefixo, EstiloCarne estilo,
                      const QString& impressora, QWidget* foco = nullptr);

// The statement of open debts on the raw printer; false (after its message)
// without a customer or without debts.
bool ImprimirExtratoCliente(const ContaClienteImpressao& conta, const TaxasExtrato& taxas, QWidget* foco = nullptr);

// The general movement report "Histórico de Compras do Cliente" of the
// period, previewed; false (after the message) on a wrong period.
bool RelMovimentoGeralAnalitico(const ContaClienteImpressao& conta, const QDate& inicio, const QDate& fim,
                                QWidget* foco = nullptr);
