// Bank accounts as rules over values: the two rows of a transfer between
// accounts, the lines of an account statement with their running balance,
// and the closing of the per-account balance rows of a rebuild with their
// total row. The reads and writes are in finance/dados/contas_bancarias_dados.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "finance/regras/titulo.h"

namespace RegrasContaBancaria {

// --- transfer between accounts ------------------------------------------------------

struct TPedidoTransferencia {
  QString ContaSaque, ContaDeposito, Referencia, Conciliado, Forma, EmpresaOrigem, EmpresaDestino, Usuario;
  QDate Data, Hoje;
  QDateTime Agora;
  double Valor = 0;
};

// Why the typed amount and date were refused (checked in this order).
enum class RecusaTransferencia { Nenhuma, ValorInvalido, DataIncorreta, ValorNaoPositivo };
struct TConferenciaTransferencia {
  RecusaTransferencia Recusa = RecusaTransferencia::Nenhuma;
  double Valor = 0;
  QDate Data;
};
// The amount as typed (decimal comma, thousands points allowed) and the date
// "dd/mm/yyyy": the whole date must be a real date, not only its day.
TConferenciaTransferencia ConferirTransferencia(const QString& valor, const QString& data);

// The withdrawal ("3") and deposit ("4") rows of a transfer numbered `numero`;
// the reference is cut to the 30 characters of its column.
std::pair<TTitulo, TTitulo> TitulosTransferencia(const TPedidoTransferencia& p, const QString& numero);

// --- account statement ----------------------------------------------------------------

enum class TipoExtrato { Conciliado, Realizado, Futuro };
// "Extrato Bancário Conciliado", "... Realizado", "... Futuro".
QString TituloExtrato(TipoExtrato tipo);

struct TLinhaExtrato {
  QString Empresa, CustoPrincipal, CustoSecundario, Historico, NumeroDocumento, Conciliado;
  QDate Data;
  double Entrada = 0, Saida = 0, Valor = 0, Saldo = 0;
};
// Widths of the statement's work table, which the lines are cut to.
inline constexpr int kLarguraHistoricoExtrato = 70;

// The history with its " [Forma=...]" suffix, cut to `largura` characters by
// shortening the history and keeping the whole suffix.
QString HistoricoExtrato(const QString& historico, const QString& forma, int largura = kLarguraHistoricoExtrato);
// The statement line of a title: dated by its payment when paid, else by its
// due date; paid kinds move their paid amount, open kinds their expected one,
// any other kind moves nothing.
TLinhaExtrato LinhaExtrato(const TTitulo& t);
// Orders the lines by date or by cheque number (stable: equal keys keep
// their order) and sets each line's running balance from `anterior`;
// returns the final balance.
double OrdenarEAcumular(std::vector<TLinhaExtrato>& linhas, bool porCheque, double anterior);

// --- balance rebuild ---------------------------------------------------------------------

struct TSaldoConta {
  QString ClienteConta, Empresa;
  double Limite = 0, Lastro = 0;
  double Entrada = 0, Saida = 0, EntradaConciliada = 0, SaidaConciliada = 0, EntradaNaoConciliada = 0,
         SaidaNaoConciliada = 0, Saldo = 0, SaldoRealizado = 0, SaldoNaoConciliado = 0, SaldoRealComLimite = 0,
         SaldoFuturoComLimite = 0, SaldoRealComLastro = 0, SaldoFuturoComLastro = 0, ReceberVencido = 0,
         PagarVencido = 0;
};

// The sums of one account's titles for the period S..E (outflows as summed,
// positive); each is absent when no title counted.
struct TSomasConta {
  std::optional<double> Entrada, Saida, SaidaConciliada, EntradaConciliada, SaidaNaoConciliada,
      EntradaNaoConciliada, ReceberAberto, PagarAberto, ReceberVencido, PagarVencido;
};
// Adds the sums to the row as the rebuild's steps do: the period's receipts
// replace `Entrada`, its payments replace `Saida` (negative) only when above
// zero, the other sums add (outflows subtracted).
void AplicarSomas(TSaldoConta& s, const TSomasConta& somas);

// The account as the register `conta` has it.
struct TContaCadastro {
  QString Empresa, Tipo, Ativa;
  double Limite = 0, Lastro = 0;
};
struct TFiltroSaldo {
  QString Empresa;  // blank: every company
  bool Investimento = false;
};
// Closes a row: the balances, and the with-limit and with-backing columns
// from the register (a missing account keeps its balances there). False
// when the row leaves the result (another company, an inactive account, an
// investment account not asked for).
bool FecharSaldo(TSaldoConta& s, const std::optional<TContaCadastro>& conta, const TFiltroSaldo& filtro);
// The label of the total row, after every account name.
inline const QString kTotalSaldos = QStringLiteral("ZZ ( Total ) ZZ");
// The total row: the sums of the rows (neither the unreconciled entries and
// exits nor limit and backing are totalled).
TSaldoConta TotalSaldos(const std::vector<TSaldoConta>& linhas);

}  // namespace RegrasContaBancaria
