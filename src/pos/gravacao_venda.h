// The recording of a finished register sale: the header with its
// observation, the transfers that bring another company's goods into the
// selling company, the item rows (one per serial number of a serialised
// line, exchange rows "X", cancelled rows "R" in the PAF edition), the stock
// they lower, the sold serials, the grid links and the terminal's last-sale
// mark. A recording unit is one transaction on the network connection: the
// closing of the sale adds its own rows (receivables, cash rows) to the same
// unit before confirming it. Any failure rolls all of it back; a lost
// connection fails it (never reconnected inside). Statements for the
// replication server wait in the queue as pending rows until the commit is
// known, so the queue holds a committed sale exactly once and nothing of a
// rolled-back one. Scratch tables of the terminal change only after the
// commit.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QVariant>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "pos/regras/gravacao_venda_regras.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/produto_venda.h"

class EscritaRede;
class TFormProceda;

// What the fiscal printer said of itself and of the closed coupon.
struct TEcfVenda {
  QString Serie, Fabricacao, Usuario, MfAdicional, Modelo, Ccf, Coo;
};

// What the register hands to the recording.
struct TVendaGravar {
  QString Numero;  // the sale number (the hub's LastBuy)
  QString Empresa, Maquina, Operador;
  QDate Data;
  QDateTime Emissao;
  QString Cliente, Vendedor;  // as on screen; trimmed here
  QString Envelope;           // "Observação Balcão:"
  QString ObservacaoCupom;    // the coupon note typed on screen
  bool EnvelopeObrigatorio = false, FarmaciaPopular = false, ComissaoProduto = false, Paf = false,
       MultiEmpresa = false;
  double DescontoVenda = 0;  // cfbalcao DESCONTO
  // The captured document's values; emptied once the sale is recorded.
  QString ObservacaoCupomVenda, NumeroCapturado, CupomCapturado;
  QString CupomFiscal;  // the hub's coupon number
  // A captured service order is closed without a sale header or items.
  bool SemDocumento = false;
  QString Moeda = QStringLiteral("R$");
  int Decimais = 2;
  TEcfVenda Ecf;
};

// The session's part of a sale: company, terminal, user, dates, edition,
// options, the coupon and the fiscal printer's identity and counters (read
// from the printer now, before any transaction opens). The register adds
// what is on its screen.
TVendaGravar VendaDaSessao();

class TGravacaoVenda {
public:
  // Settles queue rows a previous recording left pending, then opens the
  // transaction. Throws ErroBanco.
  explicit TGravacaoVenda(TVendaGravar venda);
  ~TGravacaoVenda();

  // The sale's header is on the server already (a recording interrupted
  // after its commit): nothing is written again.
  bool JaGravada();
  // Header and multi-company transfers; returns the header's record number.
  qint64 LancarVenda();
  // The item rows of every line and what they move.
  void LancarDetalhe();
  // Commits, queues for replication, then updates the terminal's scratch
  // tables and the last-sale mark.
  void Confirmar();

  EscritaRede& Escrita();
  TRotinasMovimento& Rotinas();
  const TVendaGravar& Venda() const { return m_venda; }
  const QList<TLinhaVenda>& Linhas() const { return m_linhas; }

  // Queue rows left pending by a recording that ended between its commit
  // and their release: kept when the sale is on the server, dropped when not.
  static void ResolverFilaPendente(TFormProceda& p);

  // Called at every statement boundary of a recording (tests of crashes).
  static std::function<void()> AntesDoPasso;
  // A statement boundary of the steps the closing adds to the unit.
  static void Passo();

private:
  using Valores = std::vector<std::pair<QString, QVariant>>;
  // What an item row takes from its product.
  struct TProdutoLinha {
    QString Arredondamento, Producao, PisCst, CofCst;
    double Iss = 0;
  };
  TVendaGravar m_venda;
  QList<TLinhaVenda> m_linhas;
  QMap<qint64, QStringList> m_seriais;  // by the line's record number
  QMap<QPair<QString, QString>, TProdutoLinha> m_produtos;  // by code and company
  QSet<QString> m_grades;  // grid keys of lines with grid rows
  TRegrasPisCofinsLidas m_regrasPisCofins;
  std::unique_ptr<EscritaRede> m_escrita;
  std::unique_ptr<TRotinasMovimento> m_rotinas;
  qint64 m_recnoCabecalho = 0;
  Valores m_cabecalhoDigesto;  // the header's values its items' digests read
  QString marcador() const;
  void lerLinhas();
  void transferir();
  bool m_lido = false, m_jaGravada = false;
  double m_percentualVendedor = 0;
  void lerDoServidor();
  QString empresaDaLinha(const TLinhaVenda& l) const;
  Valores linhaGeral(const TLinhaVenda& l, const TotaisVenda& totais);
  Valores linhaDeSerial(const TLinhaVenda& l, const QString& serial, const TotaisVenda& totais);
  void enfileirarPendentes();
  void concluirLocal();
};

// Records the sale whole or not at all: a unit, the header and items (unless
// they are on the server already), `completar` for the rest of the closing,
// the commit. On failure the cashier is told and false comes back; nothing
// of the sale stays written and the screen keeps it to try again.
bool GravarVenda(TVendaGravar& venda, const std::function<void(TGravacaoVenda&)>& completar = {});
