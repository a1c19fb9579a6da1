/*
 * Answers the money questions of a sale: how a price kind is named, whether the loyalty bonus
 * covers an amount, a card's gross value and the quantity for a wanted amount. The bonus is
 * handled in two steps that share the same form test and refusal message: an unlocked check that
 * writes nothing, and the spending, which reads the open rows again under lock and decides anew.
 * Settings come from the shared `ConfigDinheiro`, while the balance query and the register number
 * go through `FormProceda`.
 */
#include "shared/dinheiro_venda.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/aplicacao.h"
#include "platform/nome_sql.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

using AtalhosHub::apelido;

QString data(const QDate& d) { return LiteralSql(QVariant(d)); }

QString numero(double v) { return RotinasNumero::NumeroSql(v); }

// With no loyalty form configured no payment is one; without the empty test, a blank `forma` would
// match the blank setting. Case and outer spaces do not count.
bool formaFidelidade(const QString& forma) {
  const QString fidelidade = ConfigDinheiro().FormaPagamentoFidelidade.trimmed();
  return !fidelidade.isEmpty() && RotinasTexto::TextoMaiusculo(forma.trimmed()) == RotinasTexto::TextoMaiusculo(fidelidade);
}

void recusarFidelidade(const QString& cliente, double valor, double saldo) {
  const auto grupo = [](double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); };
  MostrarMensagem(apelido() + QStringLiteral(", o valor solicitado [") + grupo(valor) + QStringLiteral("] do cliente [ ") +
                      cliente + QStringLiteral(" ] é maior que o bônus disponível [ ") + grupo(saldo) +
                      QStringLiteral(" ] Verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

}  // namespace

// A configured name wins. Otherwise kind 2 with the currency "R$" gives "R$ Promoção", the space
// coming from the word itself. A kind outside 1 to 4 gives an empty text, before the array is
// indexed.
QString NomePreco(int tipo) {
  static const char* const palavras[] = {" Venda", " Promoção", " Revenda", " Prom Revenda"};
  if (tipo < 1 || tipo > 4) return QString();
  const QString nome = ConfigDinheiro().NomesPreco[tipo - 1];
  if (!nome.isEmpty()) return nome;
  return (FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$")) + QString::fromUtf8(palavras[tipo - 1]);
}

double SaldoFidelidade(const QString& cliente) {
  if (!FormProceda) return 0;
  try {
    TConsulta q(&FormProceda->VarnelRede);
    // Rows of 10 with 4 spent and 5 with 5 spent give 6. A row spent beyond its bonus is left out
    // instead of lowering the sum. With no open row the sum still returns one row, holding null,
    // so that case does not take the Eof branch.
    q.SetSQL(QStringLiteral("select sum(valorbonus-valorutilizado) from clientefidelidade "
                            "where fantasia=:cliente and valorutilizado<valorbonus"));
    q.ParamByName(QStringLiteral("cliente")) = cliente.trimmed();
    q.Open();
    return q.Eof() ? 0.0 : q.Fields(0).AsFloat();
  } catch (const ErroBanco& e) {
    // A failed reading counts as no bonus, so `FidelidadeCobre` then refuses a positive amount.
    FormProceda->RegistrarEvento(QStringLiteral("Saldo Fidelidade"), e.Mensagem);
    return 0;
  }
}

bool UtilizarFidelidade(const QString& forma, const QString& cliente, const QString& documento, const QString& empresa,
                        const QString& tabela, double valor) {
  const QString nome = cliente.trimmed();
  if (!formaFidelidade(forma)) return true;
  // The table name is joined into the update as it is, because a name cannot be a parameter; hence
  // the test before any statement.
  if (!NomeSqlSimples(tabela)) {
    FormProceda->RegistrarEvento(QStringLiteral("Utilizar Fidelidade"), QStringLiteral("tabela inválida: ") + tabela);
    return false;
  }
  double saldo = 0;
  try {
    const bool gastou = RepetirEscrita([&](EscritaRede& escrita) {
      // `saldo` lives outside the lambda for the refusal message, so it starts from zero at each
      // run or a repeated one would add the rows twice.
      saldo = 0;
      // The open rows, oldest first, locked until the spending commits.
      TConsulta abertos(&escrita.Conexao());
      abertos.SetSQL(QStringLiteral("select recno,valorbonus,valorutilizado from clientefidelidade "
                                    "where fantasia=:cliente and valorutilizado<valorbonus "
                                    "order by dataprocessado,recno for update"));
      abertos.ParamByName(QStringLiteral("cliente")) = nome;
      abertos.Open();
      // Reads the row the cursor stands on, so its result changes with `Next`.
      const auto livre = [&abertos] {
        return RotinasNumero::Arredondar(4, abertos.FieldByName(QStringLiteral("valorbonus")).AsFloat() -
                                                abertos.FieldByName(QStringLiteral("valorutilizado")).AsFloat());
      };
      for (abertos.First(); !abertos.Eof(); abertos.Next()) saldo += livre();
      // Compared at four decimals: open rows of 0.7 and 0.1 add up to slightly under 0.8 in
      // binary, and an exact test would refuse a payment of 0.8.
      if (RotinasNumero::Arredondar(4, valor - saldo) <= 0) {
        const QString hoje = data(QDate::currentDate());
        double resta = RotinasNumero::Arredondar(4, valor);
        // Paying 12 from open rows of 5 and 10 takes 5, leaves 7, takes 7 from the second and
        // stops at 0. The document grows by 5 and then by 7. An amount of zero or less writes
        // nothing and still succeeds.
        for (abertos.First(); !abertos.Eof() && resta > 0; abertos.Next()) {
          const double gasto = std::min(resta, livre());
          // A document recorded without a loyalty amount holds none (null): the
          // amount spent is added to nothing, not lost in a null sum.
          escrita.Executar(QStringLiteral("update ") + tabela +
                           QStringLiteral(" set valorfidelidade=coalesce(valorfidelidade,0)+") +
                           numero(gasto) + QStringLiteral(" where numero=") + TextoSql(documento) +
                           QStringLiteral(" and empresa=") + TextoSql(empresa));
          // The bonus row keeps the number of the last document that drew on it, as a later
          // spending replaces it.
          escrita.Executar(QStringLiteral("update clientefidelidade set valorutilizado=valorutilizado+") +
                           numero(gasto) + QStringLiteral(",numeroutilizado=") + TextoSql(documento) +
                           QStringLiteral(",dataconverssao=") + hoje + QStringLiteral(" where recno=") +
                           TextoSql(abertos.FieldByName(QStringLiteral("recno")).AsString()));
          // Rounded again so that a binary remainder does not keep the loop going into another
          // row.
          resta = RotinasNumero::Arredondar(4, resta - gasto);
        }
        return true;
      }
      return false;
    });
    if (gastou) return true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  // Above the open bonus: refused before any write, and the rows are no
  // longer locked while the message waits for the user.
  recusarFidelidade(nome, valor, saldo);
  return false;
}

// Reads without a lock, so another terminal may spend the bonus after a true answer;
// `UtilizarFidelidade` must still be heeded.
bool FidelidadeCobre(const QString& forma, const QString& cliente, double valor) {
  if (!formaFidelidade(forma)) return true;
  const double saldo = SaldoFidelidade(cliente);
  if (RotinasNumero::Arredondar(4, valor - saldo) <= 0) return true;
  recusarFidelidade(cliente.trimmed(), valor, saldo);
  return false;
}

// A net 97 under a fee of 3 gives 97 * 100 / 97 = 100. The guard also keeps the divisor above
// zero. The result is not rounded.
double ValorBrutoCartao(double liquido, double taxa) {
  if (taxa <= 0 || taxa >= 100) return liquido;
  return liquido * 100 / (100 - taxa);
}

double QuantidadeParaValor(double valor, double preco) {
  // Written as a negation so that a price that is not a number ends here too.
  if (!(preco > 0)) return 0;
  // The quantity counted in thousandths, so the steps never drift.
  auto k = static_cast<qint64>(std::llround(RotinasNumero::Arredondar(3, valor / preco) * 1000));
  const auto total = [preco](qint64 milesimos) { return preco * double(milesimos) / 1000.0; };
  const auto duasCasas = [](double v) { return QString::number(v, 'f', 2); };
  if (valor <= total(k)) {
    while (valor < total(k)) --k;
    if (valor != total(k))
      while (valor > total(k)) ++k;
  } else {
    while (valor > total(k)) ++k;
    // For 10 at a price of 3, 3.333 gives 9.999 and the step up to 3.334 gives 10.002, which shows
    // as 10.00 and stays. At a price of 30, 0.334 gives 10.02, so it steps back to 0.333.
    if (duasCasas(total(k)) != duasCasas(valor))
      while (valor < total(k)) --k;
  }
  return double(k) / 1000.0;
}

void ExigirNumeroCaixa() {
  if (!FormProceda || !FormProceda->NumeroCaixa.Text.trimmed().isEmpty()) return;
  MostrarMensagem(apelido() + QStringLiteral(", é obrigatório definir o número do caixa, vá em configuração depois "
                                             "Frente de Caixa + Número do Caixa, é importante não repetir ") +
                      QStringLiteral("essa informação em outro caixa pois esse conteúdo é local e a repetição "
                                     "certamente causará problemas na unificação dos dados no servidor."),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  // Leaves the caller's operation too, so the call belongs before anything is written or printed.
  throw EAbort{};
}
