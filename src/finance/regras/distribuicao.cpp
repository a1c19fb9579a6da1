/*
 * Computes type codes, document numbers, values and dates for splitting, settling, custody and
 * copying of titles, from the arguments alone. The type functions share one grouping, whose index
 * picks the open or settled code from two parallel tables; a type outside the groups yields
 * nullopt. Clones builds its copies with the date and document helpers, carrying a running value
 * from one copy to the next.
 */
#include "finance/regras/distribuicao.h"

#include <algorithm>

#include "shared/rotinas_numero.h"

namespace RegrasDistribuicao {

namespace {

// The group of a kind: 0 payables, 1 receivables, 2 commissions, -1 other.
int grupoDistribuicao(const QString& tipo) {
  if (RegrasTitulo::TipoPagar(tipo)) return 0;
  if (RegrasTitulo::TipoReceber(tipo)) return 1;
  if (RegrasTitulo::TipoComissao(tipo)) return 2;
  return -1;
}

// Both tables are indexed by the group number, so their order must match it and -1 must be turned
// away first.
const char* const kBaixadoPorGrupo[] = {"3", "4", "6"};
const char* const kAbertoPorGrupo[] = {"1", "2", "5"};

}  // namespace

std::optional<QString> TipoBaixado(const QString& tipo) {
  const int g = grupoDistribuicao(tipo);
  if (g < 0) return std::nullopt;
  return QString::fromLatin1(kBaixadoPorGrupo[g]);
}

std::optional<QString> TipoAberto(const QString& tipo) {
  const int g = grupoDistribuicao(tipo);
  if (g < 0) return std::nullopt;
  return QString::fromLatin1(kAbertoPorGrupo[g]);
}

std::optional<QString> TipoPagamento(const QString& tipoTitulo, double valorReal) {
  const int g = grupoDistribuicao(tipoTitulo);
  if (g < 0) return std::nullopt;
  // A commission takes the settled code whatever the value; a payable gets "3" above zero,
  // otherwise "1".
  if (g == 2 || valorReal > 0) return QString::fromLatin1(kBaixadoPorGrupo[g]);
  return QString::fromLatin1(kAbertoPorGrupo[g]);
}

QString RecusaTipo(const QString& tipo) {
  return QStringLiteral(", lançamentos do tipo [") + tipo +
         QStringLiteral("] não podem ser distribuídos, ratiados ou custodiados !!!");
}

const TExclusaoTipo* ExclusaoDoTipo(const QString& tipo) {
  static const struct {
    const char* Tipo;
    TExclusaoTipo Exclusao;
  } tipos[] = {{"1", {"Contas a Pagar,", "CprExcluirPagar"}},
               {"2", {"Contas a Receber,", "CprExcluirReceber"}},
               {"3", {"Contas Pagas,", "CprExcluirPago"}},
               {"4", {"Contas Recebidas,", "CprExcluirRecebido"}},
               {"5", {"Comissão a Pagar,", "CprExcluirComissaoPagar"}},
               {"6", {"Comissões Pagas,", "CprExcluirComissaoPagas"}},
               {"8", {"Fundos Perdidos,", "CprExcluirPerdido"}}};
  // The result points into the static table, so it stays valid and must not be freed; an unlisted
  // type such as "7" gives null.
  for (const auto& t : tipos)
    if (tipo == QLatin1String(t.Tipo)) return &t.Exclusao;
  return nullptr;
}

QString DocumentoPeca(const QString& numero, int sequencia, int regras) {
  return numero + QLatin1Char('-') + RotinasNumero::ZerosEsquerda(sequencia, 3) + QLatin1Char('/') +
         RotinasNumero::ZerosEsquerda(regras, 3);
}

QString NumeroDaBaixa(const QString& documentoAuxiliar) {
  const int chave = documentoAuxiliar.indexOf(QLatin1Char('{'));
  return (chave >= 0 ? documentoAuxiliar.left(chave) : documentoAuxiliar).trimmed();
}

double ValorCustodiado(double previsto, const QDate& vencimento, const QDate& custodia, double taxaMes) {
  // Days of anticipation count against the value; days overdue do not add.
  const qint64 dias = std::min<qint64>(0, vencimento.daysTo(custodia));
  // A monthly rate spread over 30 days: 1000 at 3 gives 1 a day, so custody 10 days before the due
  // date yields 990.
  const double jurosDia = previsto / 100 * (taxaMes / 30);
  return RotinasNumero::Arredondar(2, previsto + double(dias) * jurosDia);
}

bool DocumentoCloneLongo(const QString& documento) { return documento.trimmed().size() + 4 > 20; }

QString DocumentoClone(const QString& documento, int numero) {
  const QString sufixo = QStringLiteral("-C") + RotinasNumero::ZerosEsquerda(numero, 2);
  // The base is cut, not the suffix, so copies of a long document stay distinct within 20
  // characters.
  return documento.trimmed().left(20 - int(sufixo.size())) + sufixo;
}

QDate DiaDoMes(int dia, const QDate& base, int meses) {
  // Counting from day 1 keeps addMonths from clipping the day before the search below.
  const QDate mes = QDate(base.year(), base.month(), 1).addMonths(meses);
  // Three steps back reach from 31 to 28, enough for any February; a day below 1 returns a null
  // date.
  for (int d = dia; d >= dia - 3 && d >= 1; --d)
    if (QDate::isValid(mes.year(), mes.month(), d)) return QDate(mes.year(), mes.month(), d);
  return {};
}

std::vector<TClone> Clones(const TTitulo& fonte, const TPedidoClone& pedido) {
  std::vector<TClone> clones;
  QString tipo = fonte.Tipo;
  if (fonte.DataPagamento.isValid()) {
    // Of the types, only an open payable changes here; the others keep their own.
    if (fonte.Tipo == TipoTitulo::APagar || fonte.Tipo == TipoTitulo::Pago) tipo = TipoTitulo::Pago;
    else if (fonte.Tipo == TipoTitulo::ComissaoPaga) tipo = TipoTitulo::ComissaoPaga;
  }
  qint64 numero = 0;
  if (pedido.IncrementarDocumento) {
    // Digits are joined across separators: "12/3" starts the copies at 124, and a number without
    // digits starts them at 1.
    QString digitos;
    for (const QChar c : fonte.NumeroDocumento)
      if (c.isDigit()) digitos += c;
    numero = digitos.toLongLong() + 1;
  }
  double corrente = fonte.ValorPrevisto;
  QDate vencimento = fonte.DataVencimento, emissao = fonte.DataDocumento;
  for (int i = 1; i <= pedido.Quantidade; ++i) {
    TClone c;
    if (pedido.PorDias) {
      vencimento = vencimento.addDays(pedido.Dias);
      if (pedido.IncrementarEmissao) emissao = emissao.addDays(pedido.Dias);
    } else {
      // Counted from the source date each time, so 31 January gives 28 February and then 31 March;
      // the day mode above accumulates instead.
      vencimento = DiaDoMes(fonte.DataVencimento.day(), fonte.DataVencimento, i);
      if (pedido.IncrementarEmissao) emissao = DiaDoMes(fonte.DataDocumento.day(), fonte.DataDocumento, i);
    }
    c.Vencimento = vencimento;
    c.Emissao = emissao;
    if (pedido.Juros) corrente *= 1 + *pedido.Juros / 100;
    c.Valor = RotinasNumero::TruncarValor(pedido.Decimais, corrente);
    // Interest compounds on the value already cut to the requested decimals: 100 at 10 gives 110,
    // then 121.
    corrente = c.Valor;
    c.NumeroDocumento = pedido.IncrementarDocumento ? QString::number(numero++) : fonte.NumeroDocumento;
    c.Historico = fonte.Historico + QStringLiteral("\r\n");
    if (pedido.Numerar)
      c.Historico += RotinasNumero::ZerosEsquerda(i, 3) + QLatin1Char('/') +
                     RotinasNumero::ZerosEsquerda(pedido.Quantidade, 3);
    c.Documento = DocumentoClone(fonte.Documento, i);
    c.Tipo = tipo;
    clones.push_back(c);
  }
  return clones;
}

}  // namespace RegrasDistribuicao
