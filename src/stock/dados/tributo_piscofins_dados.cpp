/*
 * Loads the PIS and COFINS columns of one document line, writes them back, and looks up the rates
 * behind a tax code. Four groups of five columns are handled by a single loop that pairs a table
 * of column names with the matching member of the line by index, so both must keep the same order.
 * Database nulls travel as empty optionals in both directions, which keeps "not filled" apart from
 * zero. Ler and Gravar choose their table through the same function, so a line goes back to where
 * it was read.
 */
#include "stock/dados/tributo_piscofins_dados.h"

#include <QStringList>

#include "stock/dados/consulta_dados.h"

namespace {
// The line tables the dialog reads; nothing else is named in its statements.
QString tabelaPisCofins(const QString& t) {
  // The result is joined into SQL text, where a name cannot be bound as a parameter. The
  // comparison is exact and case sensitive, and every other value, an empty one included, means
  // vendadet.
  if (t == QStringLiteral("osdet") || t == QStringLiteral("movdet")) return t;
  return QStringLiteral("vendadet");
}
// Columns of each group: type, base, rate, per unit, value.
struct ColunasGrupoPisCofins {
  const char *Tipo, *Base, *Aliquota, *PorUnidade, *Valor;
};
// Row order is fixed by grupoPisCofins: PIS, PIS ST, COFINS, COFINS ST. Swapping rows in one place
// only would store values under another tax.
const ColunasGrupoPisCofins kGruposPisCofins[] = {
    {"tipodecalculopis", "pisvbc", "pisppis", "pisvaliqprod", "pisvpis"},
    {"tipodecalculopisst", "pisstvbc", "pisstppis", "pisstvaliqprod", "pisstvpis"},
    {"tipodecalculocofins", "cofvbc", "cofpcofins", "cofvaliqprod", "cofvcofins"},
    {"tipodecalculocofinsst", "cofstvbc", "cofstpcofins", "cofstvaliqprod", "cofstvcofins"},
};
// Returns a pointer into l, valid only while l lives. The index is not checked and must be 0 to 3.
RegrasPisCofins::Grupo* grupoPisCofins(TLinhaPisCofins& l, int i) {
  RegrasPisCofins::Grupo* g[] = {&l.Pis, &l.PisSt, &l.Cofins, &l.CofinsSt};
  return g[i];
}
// Tests for null before converting, so an empty column gives nullopt and a stored 0 gives 0.
std::optional<double> valorPisCofins(const TConsulta& q, const char* coluna) {
  const TCampo& c = q.FieldByName(QLatin1String(coluna));
  if (c.IsNull()) return std::nullopt;
  return c.AsFloat();
}
// The way back: an empty optional becomes a null QVariant instead of a zero.
QVariant nuloPisCofins(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
}  // namespace

RegrasPisCofins::CodigoTributo TCodigoPisCofins::De(RegrasPisCofins::Tributo t) const {
  // The ST variant shares the figures of its base tax. With AliquotaPis 1.65 and AliquotaCofins
  // 7.6, PisSt receives 1.65 and CofinsSt 7.6.
  const bool pis = t == RegrasPisCofins::Tributo::Pis || t == RegrasPisCofins::Tributo::PisSt;
  return {Codigo, Descricao, Isento, pis ? ValorPis : ValorCofins, pis ? AliquotaPis : AliquotaCofins};
}

std::optional<TLinhaPisCofins> TTributoPisCofinsDados::Ler(const QString& tabela, qint64 recno) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select * from ") + tabelaPisCofins(tabela) +
                                             QStringLiteral(" where recno=:r"),
                              {{"r", recno}});
  if (q.IsEmpty()) return std::nullopt;
  TLinhaPisCofins l;
  l.Recno = recno;
  l.PisCst = q.FieldByName("piscst").AsString();
  l.CofCst = q.FieldByName("cofcst").AsString();
  l.NatBcCred = q.FieldByName("nat_bc_cred").AsString();
  l.PisNatRetencao = q.FieldByName("pis_nat_retencao").AsString();
  l.CofinsNatRetencao = q.FieldByName("cofins_nat_retencao").AsString();
  l.VlPisRet = valorPisCofins(q, "vl_pis_ret");
  l.VlCofinsRet = valorPisCofins(q, "vl_cofins_ret");
  // Quantity and total are loaded for the caller's use only; Gravar does not write them.
  l.Qtde = q.FieldByName("qtde").AsFloat();
  l.Total = q.FieldByName("total").AsFloat();
  for (int i = 0; i < 4; ++i) {
    const ColunasGrupoPisCofins& c = kGruposPisCofins[i];
    RegrasPisCofins::Grupo& g = *grupoPisCofins(l, i);
    g.Tipo = q.FieldByName(QLatin1String(c.Tipo)).AsString();
    g.Base = valorPisCofins(q, c.Base);
    g.Aliquota = valorPisCofins(q, c.Aliquota);
    g.PorUnidade = valorPisCofins(q, c.PorUnidade);
    g.Valor = valorPisCofins(q, c.Valor);
  }
  return l;
}

void TTributoPisCofinsDados::Gravar(const QString& tabela, const TLinhaPisCofins& linha) {
  // A local copy is needed because grupoPisCofins takes a non-const reference and the parameter is
  // const.
  TLinhaPisCofins l = linha;
  // Each placeholder here needs an entry of the same name in valores, and the reverse; add or
  // remove them in pairs.
  QStringList colunas = {"piscst=:piscst", "cofcst=:cofcst", "nat_bc_cred=:nat", "pis_nat_retencao=:pnr",
                         "cofins_nat_retencao=:cnr", "vl_pis_ret=:vpr", "vl_cofins_ret=:vcr"};
  QMap<QString, QVariant> valores = {{"piscst", l.PisCst},
                                     {"cofcst", l.CofCst},
                                     {"nat", l.NatBcCred},
                                     {"pnr", l.PisNatRetencao},
                                     {"cnr", l.CofinsNatRetencao},
                                     {"vpr", nuloPisCofins(l.VlPisRet)},
                                     {"vcr", nuloPisCofins(l.VlCofinsRet)},
                                     {"r", l.Recno}};
  for (int i = 0; i < 4; ++i) {
    const ColunasGrupoPisCofins& c = kGruposPisCofins[i];
    const RegrasPisCofins::Grupo& g = *grupoPisCofins(l, i);
    // The group index makes the placeholders unique. For i = 1 the loop adds
    // tipodecalculopisst=:t1, pisstvbc=:b1, pisstppis=:a1, pisstvaliqprod=:u1 and pisstvpis=:v1.
    const QString n = QString::number(i);
    colunas << QLatin1String(c.Tipo) + QStringLiteral("=:t") + n << QLatin1String(c.Base) + QStringLiteral("=:b") + n
            << QLatin1String(c.Aliquota) + QStringLiteral("=:a") + n
            << QLatin1String(c.PorUnidade) + QStringLiteral("=:u") + n << QLatin1String(c.Valor) + QStringLiteral("=:v") + n;
    valores.insert(QStringLiteral("t") + n, g.Tipo);
    valores.insert(QStringLiteral("b") + n, nuloPisCofins(g.Base));
    valores.insert(QStringLiteral("a") + n, nuloPisCofins(g.Aliquota));
    valores.insert(QStringLiteral("u") + n, nuloPisCofins(g.PorUnidade));
    valores.insert(QStringLiteral("v") + n, nuloPisCofins(g.Valor));
  }
  // This query object only builds the statement: the text is set first, the parameters are filled
  // in, and TextoFinal hands over the result to be run elsewhere.
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ") + tabelaPisCofins(tabela) + QStringLiteral(" set ") +
           colunas.join(QLatin1Char(',')) + QStringLiteral(" where recno=:r"));
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  // When a writer was supplied, the update goes through it; otherwise it runs straight on the
  // connection.
  if (m_escrever)
    m_escrever(q.TextoFinal(), {});
  else
    m_conexao.Executar(q.TextoFinal());
}

std::optional<TCodigoPisCofins> TTributoPisCofinsDados::Codigo(const QString& codigo) {
  TConsulta q = AbrirConsulta(
      m_conexao,
      QStringLiteral("select codigo,descricao,isento,valorpis,aliquotapis,valorcofins,aliquotacofins from tribpiscofins "
                     "where codigo=:c limit 1"),
      {{"c", codigo}});
  // An unknown code is reported as nullopt, so the caller can tell it from a code whose rates are
  // zero.
  if (q.IsEmpty()) return std::nullopt;
  TCodigoPisCofins c;
  c.Codigo = q.FieldByName("codigo").AsString();
  c.Descricao = q.FieldByName("descricao").AsString();
  c.Isento = q.FieldByName("isento").AsString();
  c.ValorPis = q.FieldByName("valorpis").AsFloat();
  c.AliquotaPis = q.FieldByName("aliquotapis").AsFloat();
  c.ValorCofins = q.FieldByName("valorcofins").AsFloat();
  c.AliquotaCofins = q.FieldByName("aliquotacofins").AsFloat();
  return c;
}
