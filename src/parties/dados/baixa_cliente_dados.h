// The writes of the customer account screen: single settlement (full or
// partial, card instalments), prolongation, distribution of a payment over
// lines and the multiple settlement, the projection of fine and interest and
// the marks of the titles. Each business write is one transaction on the
// network database (ledger rows and cash rows together), queued for
// replication only after the commit; a failure rolls everything back and
// throws ErroBanco. The receipt work rows (`recpagtp`, tmp database) are
// returned and written by `GravarRecibo` only after the commit.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "parties/dados/vida_cliente_dados.h"
#include "parties/regras/vida_cliente_regras.h"

class EscritaRede;

// Who settles, where, and the company settings a settlement reads.
struct TSessaoBaixa {
  QString Operador;       // "<nickname>(<cash register>)" or the nickname
  QString Apelido;        // the logged user's nickname (cash rows)
  QString NumeroCaixa;
  QString Empresa;        // the company of the cash rows
  QString Fantasia;       // the customer
  QString ContaTela;      // the screen's receiving account
  QDate Hoje;
  QDateTime Agora;
  int Decimais = 2;
  bool TaxaCartao = false;          // company setting `CartaoPrincipal` set: post card fees
  bool CartaoValorCheio = false;    // option vidaclientebaixacartaovalorcheio
  bool ManterDataDocumento = false; // option vidaclientebaixamanterdatadocumento
};

// A single settlement as the panel holds it.
struct TPagamentoTitulo {
  TTituloVida Titulo;
  double Corrigido = 0;
  double Valor = 0;       // amount received
  QString Forma;
  int Parcelas = 1;
  QString Referencia;     // cheque or card reference
  QDate Pagamento;
  QString FormaDiferenca;
  QDate DataDiferenca;
  std::optional<TFormaPagVida> DadosForma;
};

// What a write leaves for the screen: the receipt rows, the event-log
// entries (operation, text) and what was received.
struct TResultadoBaixa {
  std::vector<RegrasVida::TLinhaRecibo> Recibo;
  std::vector<std::pair<QString, QString>> Log;
  double TotalRecebido = 0;
  bool Prorrogou = false;   // some distributed line is not paid now
  std::vector<RegrasVida::TLinhaRecibo> Prorrogadas;  // those lines
  // A title no longer open as the screen saw it (settled, prolonged or
  // distributed elsewhere in the meantime): nothing was written; who
  // changed it last, as the ledger says.
  bool Recusada = false;
  QString BaixadoPor;
};

class TBaixasCliente {
public:
  explicit TBaixasCliente(TSessaoBaixa sessao) : m_s(std::move(sessao)) {}

  // Every write below checks, in the statement that settles, that each title
  // is still open as the screen read it (to receive, with the same expected
  // value); a title changed elsewhere meanwhile refuses the whole write.
  //
  // Full payment (the amount reaches the corrected value or falls short by
  // at most one cent) or partial payment with the difference as a new title.
  TResultadoBaixa Quitar(const TPagamentoTitulo& p);
  // Moves the due date: the title takes the greater of its value and its
  // corrected value, the new due date and form; no cash row (no money came in).
  TResultadoBaixa Prorrogar(const TPagamentoTitulo& p, const QDate& novoVencimento);
  // Distribution over lines: for one title (`marcados` empty) the title is
  // replaced by the lines; for several marked titles they are settled as
  // "DISTRIBUIDO" and the lines written as "DISTRIBUIDOR" (`titulo` is the
  // last marked one).
  TResultadoBaixa Distribuir(const TTituloVida& titulo, const std::vector<RegrasVida::TLinhaDistribuicao>& linhas,
                             const std::vector<TTituloVida>& marcados, double multa, double juros, int carencia);
  // Writes fine and interest into the listed titles, from their original value.
  void Projetar(const std::vector<TTituloVida>& titulos, double multa, double juros);
  // Sets a title's `anexado` (a mark).
  void Anexar(qint64 recno, const QString& anexado);

  // Empties `recpagtp` and writes the rows (tmp database).
  static void GravarRecibo(TConexao& tmp, const std::vector<RegrasVida::TLinhaRecibo>& linhas);

private:
  TSessaoBaixa m_s;
  void lancarRecebimento(EscritaRede& e, const QString& documento, const QString& descricao, double valor,
                         const QString& forma);
  QString texto(double v) const;
  // The columns every title this screen inserts shares, to be completed by the caller.
  QVariantMap novoTitulo(const TTituloVida& t, const QString& historico) const;
};
