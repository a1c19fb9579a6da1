// The prints of the customer account screen, as routines the screen calls
// with what it shows: the payment booklet (carnet) of a sale's open
// instalments in one of three styles, and the statement of open debts on
// the raw printer.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

#include "parties/regras/impressos_cliente_regras.h"

class QWidget;

// The customer and the account panels as the screen has them.
struct ContaClienteImpressao {
  QString Fantasia, Codigo, Endereco, Bairro, Cidade, Cep;
  double LimiteCredito = 0;
  QString SaldoDisponivel;  // the caption of the available credit
  bool DebitosVisiveis = true;  // false: no customer chosen yet
  QString RotuloBusca = QStringLiteral("Nome Fantasia");
  int Marcados = 0;  // titles marked with the space bar
  std::vector<TituloConta> Titulos;  // the open titles the screen lists
};

// The three booklet styles of the carnet panel.
enum class EstiloCarne { Configuravel, PadraoVarnel, Completo };

// The carnet: the open titles issued on `emissao` whose document begins
// with `prefixo` (without a date, the titles the screen lists; when titles
// were marked, the marked titles of this customer), printed on `impressora`
// (empty: the default) in the chosen style: the configurable booklet is
// previewed, the two fixed ones go straight to a printer other than the
// default and are previewed otherwise. False when nothing was printed; the
// message was shown. The marks are cleared after.
bool SigaImprimeCarne(ContaClienteImpressao& conta, const QDate& emissao, const QString& prefixo, EstiloCarne estilo,
                      const QString& impressora, QWidget* foco = nullptr);

// The statement of open debts on the raw printer; false (after its message)
// without a customer or without debts.
bool ImprimirExtratoCliente(const ContaClienteImpressao& conta, const TaxasExtrato& taxas, QWidget* foco = nullptr);

// The general movement report "Histórico de Compras do Cliente" of the
// period, previewed; false (after the message) on a wrong period. The
// progress of the run goes to `progresso` (stage, documents of the stage,
// record reached; all zero at the end).
bool RelMovimentoGeralAnalitico(const ContaClienteImpressao& conta, const QDate& inicio, const QDate& fim,
                                QWidget* foco = nullptr,
                                const std::function<void(int, int, int)>& progresso = {});
