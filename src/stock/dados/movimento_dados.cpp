/*
 * Builds and runs the SQL behind movement documents: headers are read, inserted and updated, item
 * lines are summed, and instalments, occurrences, cash rows and product costs are brought into
 * line with them. Writes on the object's own connection go through `escrever`, which passes on the
 * writer given at construction. That writer also decides how the sums are read: with one present
 * their rows are locked, so that the result can become the total given to `Atualizar` or
 * `GravarTotal` in the same transaction. One column list serves both the reading and the inserting
 * of headers. The sums share one set of SQL expressions, whose arithmetic `ParteDaResposta`
 * repeats in C++, so a change to the formula belongs in both places.
 */
#include "stock/dados/movimento_dados.h"

#include "platform/nome_sql.h"
#include "shared/carimbo_fiscal.h"
#include "stock/dados/consulta_dados.h"

#include <QMap>
#include <cmath>

namespace {
// Shared by the select of `Ler` and the insert of `Inserir`, which splits it at the commas and
// uses each name as its parameter name too; a space after a comma would end up inside a name. A
// column added here needs its pair in `ColunasDoCabecalho` and its line in `Cabecalho`, or it is
// left unbound on insert or dropped on reading. `recno` stays out because the server assigns it.
const QString kCampos = QStringLiteral(
    "empresa,numero,operador,maquina,data,cliente,destinatario,vendedor,comissao,vlcomissao,natureza,nf,serie,placa,"
    "cupomfiscal,frete,icmsfrete,total,tipo,descontototal,observacao,importacao,acrescimototal");

// Each column of `kCampos` with its value, in that order.
QList<std::pair<QString, QVariant>> ColunasDoCabecalho(const TCabecalhoMovimento& c) {
  // The order is the same on each call, which lets `Atualizar` compare two headers position by
  // position. An invalid date becomes an empty variant, so the column is written as NULL. The
  // amounts go in as doubles, the type `MesmoValor` looks for before it applies its tolerance.
  return {{QStringLiteral("empresa"), c.Empresa},
          {QStringLiteral("numero"), c.Numero},
          {QStringLiteral("operador"), c.Operador},
          {QStringLiteral("maquina"), c.Maquina},
          {QStringLiteral("data"), c.Data.isValid() ? QVariant(c.Data) : QVariant()},
          {QStringLiteral("cliente"), c.Cliente},
          {QStringLiteral("destinatario"), c.Destinatario},
          {QStringLiteral("vendedor"), c.Vendedor},
          {QStringLiteral("comissao"), c.Comissao},
          {QStringLiteral("vlcomissao"), c.VlComissao},
          {QStringLiteral("natureza"), c.Natureza},
          {QStringLiteral("nf"), c.Nf},
          {QStringLiteral("serie"), c.Serie},
          {QStringLiteral("placa"), c.Placa},
          {QStringLiteral("cupomfiscal"), c.CupomFiscal},
          {QStringLiteral("frete"), c.Frete},
          {QStringLiteral("icmsfrete"), c.IcmsFrete},
          {QStringLiteral("total"), c.Total},
          {QStringLiteral("tipo"), c.Tipo},
          {QStringLiteral("descontototal"), c.DescontoTotal},
          {QStringLiteral("observacao"), c.Observacao},
          {QStringLiteral("importacao"), c.Importacao},
          {QStringLiteral("acrescimototal"), c.AcrescimoTotal}};
}

// Binds the whole header, so the statement must name a parameter for each column; `Atualizar`,
// which names only the columns it writes, does its own binding.
void VincularCabecalho(TConsulta& q, const TCabecalhoMovimento& c) {
  for (const auto& [campo, valor] : ColunasDoCabecalho(c)) q.ParamByName(campo) = valor;
}

// The header's amounts are kept to four places: a value within half of the
// fourth of the one read is the same.
bool MesmoValor(const QVariant& a, const QVariant& b) {
  // Against a stored 10, a value of 10.00004 differs by 0.00004 and counts as unchanged, while
  // 10.0001 differs by 0.0001 and counts as changed. Texts and dates fall through to the exact
  // comparison, where a difference of case alone is a change.
  if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
    return std::fabs(a.toDouble() - b.toDouble()) < 0.00005;
  return a == b;
}

QString S(const TConsulta& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }
double F(const TConsulta& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
}  // namespace

// A table name cannot be a bound parameter, so it is joined into the SQL text; checking it here
// makes a bad name throw before a statement is sent. The name comes back unchanged, so the call
// can stand inside the concatenation.
QString TMovimentoDados::TabelaSegura(const QString& tabela) {
  if (!NomeSqlSimples(tabela)) throw ErroBanco(QStringLiteral("tabela inválida: ") + tabela);
  return tabela;
}

// The count returned matters to two callers: `Atualizar` and `AjustarParcelas` put what they
// expect of the row in the where clause, and learn from the count whether it still held.
quint64 TMovimentoDados::escrever(TConsulta& q, const TCarimboFiscal& carimbo) {
  return EscreverConsulta(m_conexao, m_escrever, q, carimbo);
}

// Callers test `IsEmpty` and read the first row straight from the result; those that walk several
// rows call `First` and `Next` themselves.
TConsulta TMovimentoDados::abrir(const QString& sql, const QMap<QString, QVariant>& valores) {
  return AbrirConsulta(m_conexao, sql, valores);
}

// `recno` is asked for apart from `kCampos`, since `Cabecalho` needs it and the list leaves it
// out. An absent row gives an empty optional, not a header of blanks.
std::optional<TCabecalhoMovimento> TMovimentoDados::Ler(const QString& tabela, qint64 recno) {
  TConsulta q = abrir(QStringLiteral("select recno,") + kCampos + QStringLiteral(" from ") + TabelaSegura(tabela) +
                          QStringLiteral(" where recno=:recno"),
                      {{"recno", recno}});
  if (q.IsEmpty()) return std::nullopt;
  return Cabecalho(q);
}

// Columns are found by name, so their order in the query is free and extra ones do no harm.
TCabecalhoMovimento TMovimentoDados::Cabecalho(const TConsulta& q) {
  TCabecalhoMovimento c;
  c.Recno = q.FieldByName("recno").AsInteger();
  c.Empresa = S(q, "empresa");
  c.Numero = S(q, "numero");
  c.Operador = S(q, "operador");
  c.Maquina = S(q, "maquina");
  c.Data = q.FieldByName("data").AsDate();
  c.Cliente = S(q, "cliente");
  c.Destinatario = S(q, "destinatario");
  c.Vendedor = S(q, "vendedor");
  c.Comissao = F(q, "comissao");
  c.VlComissao = F(q, "vlcomissao");
  c.Natureza = S(q, "natureza");
  c.Nf = S(q, "nf");
  c.Serie = S(q, "serie");
  c.Placa = S(q, "placa");
  c.CupomFiscal = S(q, "cupomfiscal");
  c.Frete = F(q, "frete");
  c.IcmsFrete = F(q, "icmsfrete");
  c.Total = F(q, "total");
  c.Tipo = S(q, "tipo");
  c.DescontoTotal = F(q, "descontototal");
  c.Observacao = S(q, "observacao");
  c.Importacao = F(q, "importacao");
  c.AcrescimoTotal = F(q, "acrescimototal");
  return c;
}

// `c.Recno` is not used: the new number is the one returned, and the caller has to put it in its
// own header before a later `Atualizar`.
qint64 TMovimentoDados::Inserir(const QString& tabela, const TCabecalhoMovimento& c) {
  QStringList marcas;
  // Turns the column list into matching placeholders: "empresa,numero" becomes ":empresa,:numero".
  for (const QString& campo : kCampos.split(QLatin1Char(','))) marcas << QLatin1Char(':') + campo;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("insert into ") + TabelaSegura(tabela) + QStringLiteral(" (") + kCampos +
           QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QStringLiteral(")"));
  VincularCabecalho(q, c);
  // The record number is not known before the insert, so the stamp is given the table alone, where
  // the updates name their record.
  escrever(q, TCarimboFiscal::Inseridos(TabelaSegura(tabela)));
  // The server's own number for this insert, never the table's highest.
  return qint64(m_conexao.LastInsertId());
}

// Works in three steps: collect the columns to write, add to the where clause the total the row
// must still hold, then read the outcome from the row count. The guard sits in the update itself,
// so checking and writing are one statement and no other station can come in between. When it
// fails, the other changed columns are not written either.
bool TMovimentoDados::Atualizar(const QString& tabela, const TCabecalhoMovimento& c,
                                const TCabecalhoMovimento* guardado, TotalDoCabecalho total,
                                std::optional<double> totalDasSomas) {
  // A `guardado` of another record says nothing about this row, so it is treated as absent: every
  // column is then written, and the screen's total goes without a guard because there is no
  // earlier total to hold it to.
  const bool comparar = guardado && guardado->Recno == c.Recno;
  const QList<std::pair<QString, QVariant>> valores = ColunasDoCabecalho(c);
  // With nothing to compare, the list is a plain stand-by that keeps the index below valid;
  // `mudou` is already true by then.
  const QList<std::pair<QString, QVariant>> anteriores = comparar ? ColunasDoCabecalho(*guardado) : valores;
  QStringList pares;
  QMap<QString, QVariant> vinculos;
  bool conferir = false;
  for (qsizetype i = 0; i < valores.size(); ++i) {
    const auto& [campo, valor] = valores[i];
    const bool eTotal = campo == QLatin1String("total");
    const bool mudou = !comparar || !MesmoValor(valor, anteriores[i].second);
    // An unchanged column is left out of the statement, with one exception: a total worked by the
    // write itself goes in even when it equals the one in `guardado`, because the row may have
    // moved on since that was read.
    if (!mudou && !(eTotal && total == TotalDoCabecalho::DaEscrita)) continue;
    // The guard is needed only when the screen's total is really being written. If just
    // `observacao` changed, the update goes through whatever total the row holds now.
    if (eTotal && comparar && total == TotalDoCabecalho::DaTela) conferir = true;
    pares << campo + QStringLiteral("=:") + campo;
    vinculos.insert(campo, valor);
  }
  // Nothing the screen changed: no statement.
  if (pares.isEmpty()) return true;
  QString sql = QStringLiteral("update ") + TabelaSegura(tabela) + QStringLiteral(" set ") +
                pares.join(QLatin1Char(',')) + QStringLiteral(" where recno=:recno");
  // The screen's total was worked from the lines as it read them: written
  // only while the row holds the total it read with them.
  if (conferir) {
    // Say the screen read 100 and now wants 120. If another station has left 110 in the row, the
    // difference from `guardado` is 10, the row is not matched and the 110 stays. A NULL total is
    // compared as 0. The parameter has its own name because `:total` already carries the new
    // value.
    sql += QStringLiteral(" and abs(coalesce(total,0)-:total_guardado)<0.00005");
    vinculos.insert(QStringLiteral("total_guardado"), guardado->Total);
  }
  // The write's, from sums kept while the header held that total (kept to
  // four places, as the header keeps it).
  const bool dasSomas = total == TotalDoCabecalho::DaEscrita && totalDasSomas;
  if (dasSomas) {
    // The bound is a hair over half of the fourth place so that a sum lying exactly halfway still
    // matches: 12.34565 kept as 12.3457 differs by 0.00005, which floating-point noise could push
    // just over a strict limit.
    sql += QStringLiteral(" and abs(coalesce(total,0)-:total_das_somas)<=0.00005001");
    vinculos.insert(QStringLiteral("total_das_somas"), *totalDasSomas);
  }
  // Added after the loop because it serves the where clause alone and must not appear among the
  // columns set.
  vinculos.insert(QStringLiteral("recno"), c.Recno);
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  // The map holds exactly the names the SQL was built with: the chosen columns, the guards in use
  // and `recno`.
  for (auto it = vinculos.cbegin(); it != vinculos.cend(); ++it) q.ParamByName(it.key()) = it.value();
  // The connection counts the rows found, changed or not.
  const quint64 escritas = escrever(q, TCarimboFiscal::Registros(TabelaSegura(tabela), {c.Recno}));
  // Here zero rows is the whole answer: the header no longer holds the total the kept sums belong
  // to, so the caller has to work from fresh sums.
  if (dasSomas) return escritas > 0;
  if (escritas > 0 || !conferir) return true;
  // No row changed: the row holds another total, or is gone, unless it held
  // every value already.
  const TConsulta atual = abrir(QStringLiteral("select coalesce(total,0) as total from ") + TabelaSegura(tabela) +
                                    QStringLiteral(" where recno=:recno for update"),
                                {{"recno", c.Recno}});
  return !atual.IsEmpty() && std::fabs(atual.FieldByName("total").AsFloat() - guardado->Total) < 0.00005;
}

// Writes without looking at the total the row holds, unlike `Atualizar`, so the value should come
// from sums read under lock in the same write.
void TMovimentoDados::GravarTotal(const QString& tabela, qint64 recno, double total) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ") + TabelaSegura(tabela) + QStringLiteral(" set total=:total where recno=:recno"));
  q.ParamByName("total") = total;
  q.ParamByName("recno") = recno;
  escrever(q, TCarimboFiscal::Registros(TabelaSegura(tabela), {recno}));
}

// Returning 0 for "none" relies on record numbers starting above it. With several matching
// headers, no order decides which one is returned.
qint64 TMovimentoDados::RecnoDoNumero(const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select recno from ") + TabelaSegura(tabela) +
                          QStringLiteral(" where empresa=:empresa and numero=:numero limit 1"),
                      {{"empresa", empresa}, {"numero", numero}});
  return q.IsEmpty() ? 0 : q.FieldByName("recno").AsInteger();
}

// A name counts as a seller when either table has it; `revenda` is asked only after `vendedor` has
// no match.
bool TMovimentoDados::VendedorExiste(const QString& nome) {
  if (!abrir(QStringLiteral("select 1 from vendedor where nome=:n limit 1"), {{"n", nome}}).IsEmpty()) return true;
  try {
    return !abrir(QStringLiteral("select 1 from revenda where fantasia=:n limit 1"), {{"n", nome}}).IsEmpty();
  } catch (const ErroBanco& e) {
    // A database without the `revenda` table simply has no such names, so that one error becomes
    // "no". Any other failure is thrown on, and a missing `vendedor` table is not covered, its
    // query being outside the try.
    if (e.Codigo == CodigoErro::TabelaInexistente) return false;
    throw;
  }
}

bool TMovimentoDados::NaturezaExiste(const QString& codigo) {
  return !abrir(QStringLiteral("select 1 from natureza where codigo=:c limit 1"), {{"c", codigo}}).IsEmpty();
}

// Runs on the connection passed in, not on the object's own, which is why it does not go through
// `abrir`.
bool TMovimentoDados::EmpresaDoGrupo(TConexao& tmp, const QString& descricao) {
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("select 1 from empresav where descricao=:d limit 1"));
  q.ParamByName("d") = descricao;
  q.Open();
  return !q.IsEmpty();
}

// Both values are taken from the row found, so the caller gets `notafiscal` as it is stored and
// not as it was asked for.
std::optional<std::pair<QString, QString>> TMovimentoDados::DanfeDaNota(const QString& empresa, const QString& nota8) {
  TConsulta q = abrir(QStringLiteral("select notafiscal,numero from danfe where empresa=:e and notafiscal=:n limit 1"),
                      {{"e", empresa}, {"n", nota8}});
  if (q.IsEmpty()) return std::nullopt;
  return std::make_pair(S(q, "notafiscal"), S(q, "numero"));
}

namespace {
// The sums' columns over the lines (`l` their alias, empty for none), each
// value taken between `antes` and `depois` ("sum(" and ")" over many rows,
// nothing over one): the same arithmetic on the same doubles as a loop over
// the rows does (an empty value counts 0).
QString ColunasDasSomas(const QString& l, const QString& antes, const QString& depois) {
  // Each column is made 0 when NULL before the arithmetic, since one NULL operand would turn the
  // whole expression into NULL and drop the line's other amounts from the sum.
  const auto c = [&l](const char* coluna) {
    return QStringLiteral("coalesce(") + l + QLatin1String(coluna) + QStringLiteral(",0)");
  };
  // `mva` is a factor here, not a percentage, while `icmssubstituicao` is divided by 100. With
  // total 200, freight 20, `mva` 0.5 and a rate of 10, the result is 10*(200+20+0.5*200)/100 = 32.
  const QString st = c("icmssubstituicao") + QStringLiteral("*(") + c("total") + QLatin1Char('+') + c("valorfrete") +
                     QLatin1Char('+') + c("mva") + QLatin1Char('*') + c("total") + QStringLiteral(")/100");
  // The outer coalesce covers what the inner ones cannot: `sum` over no rows is NULL, and a
  // document without lines must come out as 0.
  const auto coluna = [&](const QString& valor, const char* nome) {
    return QStringLiteral("coalesce(") + antes + valor + depois + QStringLiteral(",0) as ") + QLatin1String(nome);
  };
  // Works out the same amount but leaves out the lines whose trimmed `sittrib` is 060. A NULL code
  // is turned into an empty text first, because NULL<>'060' is not true and the line would wrongly
  // take the else branch.
  const QString st060 =
      QStringLiteral("case when coalesce(trim(") + l + QStringLiteral("sittrib),'')<>'060' then ") + st +
      QStringLiteral(" else 0 end");
  // The names given here are the ones `LerSomas` reads; the two lists have to change together.
  return QStringList{coluna(c("total"), "i"),       coluna(c("valorfrete"), "f"), coluna(c("vlipi"), "p"),
                     coluna(c("vldesconto"), "di"), coluna(st, "st"),             coluna(st060, "st060")}
      .join(QLatin1Char(','));
}
// For a single row, nothing is wrapped around the values; `SomasDaLinha` uses this form.
QString ColunasDasSomas(const QString& l) { return ColunasDasSomas(l, QString(), QString()); }
// For a whole document, without an alias; used by `Somas` and `SomasEOTotal`.
QString SomasDasColunas() { return ColunasDasSomas(QString(), QStringLiteral("sum("), QStringLiteral(")")); }

// The lines the sums count, of the document's company (`empresa`, an SQL
// value) or none, removed ones out.
QString LinhasDasSomas(const QString& l, const QString& empresa = QStringLiteral(":empresa")) {
  // `empresa` is joined on between the two `arg` calls, so a literal containing "%1" is not taken
  // for a placeholder. The `is null` tests are needed because a comparison with NULL is never
  // true: without them, lines with no `tipo` or no company would drop out. Both conditions are in
  // parentheses, so the text can be joined to others with "and".
  return QStringLiteral("(%1empresa=").arg(l) + empresa +
         QStringLiteral(" or %1empresa='' or %1empresa is null) and (%1tipo<>'R' or %1tipo is null)").arg(l);
}

SomasItens LerSomas(const TConsulta& q) {
  SomasItens s;
  s.I = F(q, "i");
  s.Frete = F(q, "f");
  s.P = F(q, "p");
  s.DI = F(q, "di");
  s.StItens = F(q, "st");
  s.StSem060 = F(q, "st060");
  return s;
}
}  // namespace

QString TMovimentoDados::lidasNaEscrita() const {
  // Inside a write the sums become the header's total: the lines (and the
  // header) as they stand, held to the write's end, so that a line another
  // station posts meanwhile waits for this write and then counts in its own
  // total; read from the write's snapshot, one committed since would be
  // written out of the total.
  return m_escrever ? QStringLiteral(" for update") : QString();
}

// An aggregate without grouping gives one row even when no line matches, so an unknown document
// yields zeros and not an error.
SomasItens TMovimentoDados::Somas(const QString& tabelaItens, const QString& empresa, const QString& numero) {
  // Summed on the server, in the rows' order: a document of hundreds of
  // lines sends one row back, not hundreds.
  return LerSomas(abrir(QStringLiteral("select ") + SomasDasColunas() + QStringLiteral(" from ") +
                            TabelaSegura(tabelaItens) + QStringLiteral(" where numero=:numero and ") +
                            LinhasDasSomas(QString()) + lidasNaEscrita(),
                        {{"numero", numero}, {"empresa", empresa}}));
}

// Reading both in one statement keeps the pair consistent: the total belongs to the same moment as
// the sums, which is what `totalDasSomas` in `Atualizar` relies on when sums are kept for a later
// post.
TMovimentoDados::SomasComTotal TMovimentoDados::SomasEOTotal(const QString& tabelaItens, const QString& empresa,
                                                            const QString& numero, const QString& tabelaCabecalho,
                                                            qint64 recnoCabecalho) {
  const TConsulta q =
      abrir(QStringLiteral("select ") + SomasDasColunas() + QStringLiteral(",(select coalesce(v.total,0) from ") +
                TabelaSegura(tabelaCabecalho) + QStringLiteral(" v where v.recno=:cabecalho) as cabecalho from ") +
                TabelaSegura(tabelaItens) + QStringLiteral(" where numero=:numero and ") + LinhasDasSomas(QString()) +
                lidasNaEscrita(),
            {{"numero", numero}, {"empresa", empresa}, {"cabecalho", recnoCabecalho}});
  SomasComTotal r;
  r.Somas = LerSomas(q);
  // The subquery gives NULL only when the header row is missing, since a NULL total inside it is
  // already turned into 0. So an empty optional means "no header", and 0 means a header without an
  // amount.
  if (const std::optional<TCampo> total = q.FindField(QStringLiteral("cabecalho")); total && !total->IsNull())
    r.TotalCabecalho = total->AsFloat();
  return r;
}

// The tests on the line stand in the join's `on` clause, not in the where. A line that does not
// count then leaves its columns NULL, which become zeros, while the header's row still comes back;
// in the where clause they would remove that row and make the header look missing.
TMovimentoDados::ParteDaLinha TMovimentoDados::SomasDaLinha(const QString& tabelaItens, qint64 recnoLinha,
                                                            const QString& empresa, const QString& tabelaCabecalho,
                                                            qint64 recnoCabecalho) {
  // The header by its key, the line by its own where the sums count it.
  const TConsulta q =
      abrir(QStringLiteral("select coalesce(v.total,0) as cabecalho,") + ColunasDasSomas(QStringLiteral("l.")) +
                QStringLiteral(" from ") + TabelaSegura(tabelaCabecalho) + QStringLiteral(" v left join ") +
                TabelaSegura(tabelaItens) + QStringLiteral(" l on l.recno=:linha and ") +
                LinhasDasSomas(QStringLiteral("l.")) + QStringLiteral(" where v.recno=:cabecalho") + lidasNaEscrita(),
            {{"linha", recnoLinha}, {"empresa", empresa}, {"cabecalho", recnoCabecalho}});
  ParteDaLinha p;
  // No row can only mean that the header is absent, so `Cabecalho` keeps its false and the total
  // of 0 must not be used.
  if (q.IsEmpty()) return p;
  p.Cabecalho = true;
  p.TotalCabecalho = F(q, "cabecalho");
  p.Parte = LerSomas(q);
  return p;
}

// The company goes in as a literal, so the insert that takes these columns has no further
// parameter to bind. `conta` is the name under which `ParteDaResposta` finds the server's verdict.
QString TMovimentoDados::ColunasDaParte(const QString& empresa) {
  // Whether the sums count the line is asked of the server (the company
  // compared as the table's collation compares it); the values come back as
  // stored, and the share is their arithmetic, done here: each expression an
  // insert answers costs the server more than the bare column.
  return QStringLiteral("recno,") + LinhasDasSomas(QString(), LiteralSql(empresa)) +
         QStringLiteral(" as conta,total,valorfrete,vlipi,vldesconto,icmssubstituicao,mva,sittrib");
}

SomasItens TMovimentoDados::ParteDaResposta(const TConsulta& resposta) {
  SomasItens s;
  // A line of another company, or one marked removed, contributes zeros, just as the where clause
  // of `Somas` would leave it out.
  if (resposta.FieldByName(QStringLiteral("conta")).AsInteger() == 0) return s;
  // An empty value counts 0, as in the sums' columns.
  const double total = F(resposta, "total"), frete = F(resposta, "valorfrete");
  // The same arithmetic, in the same order, as the sums' "st" column.
  const double st = F(resposta, "icmssubstituicao") * (total + frete + F(resposta, "mva") * total) / 100;
  s.I = total;
  s.Frete = frete;
  s.P = F(resposta, "vlipi");
  s.DI = F(resposta, "vldesconto");
  s.StItens = st;
  // trim() takes off spaces only, and an empty value is not "060".
  const QString valor = resposta.FieldByName(QStringLiteral("sittrib")).AsString();
  // The view only points into `valor`, which is why the text is held in a named local: a view of a
  // temporary would be left pointing at freed memory.
  QStringView sittrib = valor;
  while (sittrib.startsWith(QLatin1Char(' '))) sittrib = sittrib.mid(1);
  while (sittrib.endsWith(QLatin1Char(' '))) sittrib.chop(1);
  // For a line with an `st` of 32, a code of "060 " gives 0 here while `StItens` keeps the 32; an
  // empty code gives 32 in both.
  s.StSem060 = sittrib == QLatin1String("060") ? 0 : st;
  return s;
}

// The document is matched by its beginning, so number 00012 reaches both 00012 and 00012/1. The
// company narrows the match only in a multi-company installation, and its parameter is bound only
// when the SQL names it.
void TMovimentoDados::VendedorDoCaixa(const QString& vendedor, const QString& numero, const QString& empresa,
                                      bool multiEmpresa) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update caixa set vendedor=:v where ") +
           (multiEmpresa ? QStringLiteral("empresa=:e and ") : QString()) + QStringLiteral("documento like :d"));
  q.ParamByName("v") = vendedor;
  if (multiEmpresa) q.ParamByName("e") = empresa;
  q.ParamByName("d") = numero + QLatin1Char('%');
  escrever(q);
}

bool TMovimentoDados::AjustarParcelas(const QList<QPair<qint64, QPair<double, double>>>& parcelas) {
  // Amounts are compared in whole cents: 100.001 and 100.004 both become 10000, so that pair is
  // skipped. A skipped instalment is not checked for being open either.
  for (const auto& [recno, valores] : parcelas) {
    // An amount that stays is not written (nothing would change).
    if (std::llround(valores.first * 100) == std::llround(valores.second * 100)) continue;
    TConsulta q(&m_conexao);
    // The where clause restates what the caller believes: still an open instalment of these types,
    // unpaid, and worth the amount read. Both sides are rounded to cents, so stray decimals in the
    // stored value do not count as a change.
    q.SetSQL(QStringLiteral("update recpag set valorprevisto=:novo where recno=:r and tipo in ('1','2') and "
                            "datapagamento is null and round(valorprevisto,2)=round(:antes,2)"));
    q.ParamByName("novo") = valores.second;
    q.ParamByName("r") = recno;
    q.ParamByName("antes") = valores.first;
    // Stops at the first instalment that no longer matches. The ones before it are already
    // written, so the caller must roll back on false.
    if (escrever(q) != 1) return false;
  }
  return true;
}

namespace {
// The six columns read directly must be in each reading. `tipo` and the two dates are looked for
// first, so a query without them still works and leaves those fields at their defaults.
TParcelaMovimento parcela(const TConsulta& q) {
  TParcelaMovimento p{q.FieldByName("recno").AsInteger(), S(q, "documento"), S(q, "nf"), S(q, "cliente"), S(q, "empresa"),
             F(q, "valorprevisto")};
  // What the ledger grid paints by, when the reading has it.
  if (const auto tipo = q.FindField(QStringLiteral("tipo"))) p.Tipo = tipo->AsString();
  // Each pair carries a pointer to the field it fills, so copying the pair in the loop still
  // writes into `p`. A NULL date leaves the field invalid, which is how an unpaid instalment
  // shows.
  for (auto [campo, data] : {std::pair{"datavencimento", &p.Vencimento}, std::pair{"datapagamento", &p.Pagamento}})
    if (const auto c = q.FindField(QString::fromLatin1(campo)); c && !c->IsNull()) *data = c->AsDate();
  return p;
}
}  // namespace

// The SQL text is the caller's own and has to return the columns that `parcela` reads.
QList<TParcelaMovimento> TMovimentoDados::Parcelas(const QString& sql, const QMap<QString, QVariant>& valores) {
  TConsulta q = abrir(sql, valores);
  QList<TParcelaMovimento> parcelas;
  for (q.First(); !q.Eof(); q.Next()) parcelas << parcela(q);
  return parcelas;
}

QList<QPair<int, TParcelaMovimento>> TMovimentoDados::ParcelasClassificadas(const QString& sql,
                                                                    const QMap<QString, QVariant>& valores) {
  TConsulta q = abrir(sql, valores);
  QList<QPair<int, TParcelaMovimento>> parcelas;
  for (q.First(); !q.Eof(); q.Next()) parcelas << qMakePair(int(q.FieldByName("ordem_busca").AsInteger()), parcela(q));
  return parcelas;
}

// Two documents with values c and d and two conditions give a value table (k,c,d) with rows
// numbered 0 and 1, and two selects joined by `union all`, ranked 0 and 1. The number k travels
// with each row found and says which document's list it belongs to.
QList<QList<QPair<int, TParcelaMovimento>>> TMovimentoDados::ParcelasDeVarios(const QStringList& condicoes,
                                                                      const QList<QMap<QString, QVariant>>& valores,
                                                                      const QString& ordem) {
  // Sized before the early return, so the answer has one list per document, in the order of
  // `valores`, even when nothing is found or asked. An empty value table or an empty list of
  // selects would not form a valid statement.
  QList<QList<QPair<int, TParcelaMovimento>>> achadas(valores.size());
  if (valores.isEmpty() || condicoes.isEmpty()) return achadas;
  // The documents as rows of a table of their values (every document has
  // the same names), joined to the ledger once per reading.
  const QStringList nomes = QStringList{QStringLiteral("k")} + valores.first().keys();
  QStringList documentos;
  for (int i = 0; i < valores.size(); ++i) {
    QStringList linha{QString::number(i)};
    // `QMap` walks its keys in sorted order, the order in which `keys()` named the columns, so
    // each value falls under its own name as long as the documents share the same keys. Literals
    // are used because the same names recur in each document.
    for (auto v = valores.at(i).cbegin(); v != valores.at(i).cend(); ++v) linha << LiteralSql(*v);
    documentos << QLatin1Char('(') + linha.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  QStringList leituras;
  for (int c = 0; c < condicoes.size(); ++c)
    leituras << QStringLiteral("select busca.k as leitura_busca, ") + QString::number(c) +
                    QStringLiteral(" as ordem_busca, recpag.* from busca_documentos busca inner join recpag on (") +
                    condicoes.at(c) + QLatin1Char(')');
  TConsulta q(&m_conexao);
  // `union all` keeps a row once for each condition that finds it, where a plain `union` would
  // spend work looking for duplicates. Sorting by document, rank and then `ordem` lets the loop
  // below just append.
  q.SetSQL(QStringLiteral("with busca_documentos (") + nomes.join(QLatin1Char(',')) + QStringLiteral(") as (values ") +
           documentos.join(QLatin1Char(',')) + QStringLiteral(") ") + leituras.join(QStringLiteral(" union all ")) +
           QStringLiteral(" order by leitura_busca, ordem_busca, ") + ordem);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const int i = int(q.FieldByName("leitura_busca").AsInteger());
    if (i >= 0 && i < achadas.size())
      achadas[i] << qMakePair(int(q.FieldByName("ordem_busca").AsInteger()), parcela(q));
  }
  return achadas;
}

// Writes only the identifying columns, the operator and the time. The amount, dates and `Tipo` in
// `p` are ignored; amounts are changed through `AjustarParcelas`.
void TMovimentoDados::GravarParcela(const TParcelaMovimento& p, const QString& operador, const QDateTime& quando) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update recpag set documento=:d,nf=:nf,cliente=:c,empresa=:e,operador=:o,"
                          "datahoraatualizado=:q where recno=:r"));
  q.ParamByName("d") = p.Documento;
  q.ParamByName("nf") = p.Nf;
  q.ParamByName("c") = p.Cliente;
  q.ParamByName("e") = p.Empresa;
  q.ParamByName("o") = operador;
  q.ParamByName("q") = quando;
  q.ParamByName("r") = p.Recno;
  escrever(q);
}

void TMovimentoDados::DocumentoDasOcorrencias(const QString& antigo, const QString& novo) {
  if (antigo == novo) return;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ocorreu set documento=:novo where documento=:antigo"));
  q.ParamByName("novo") = novo;
  q.ParamByName("antigo") = antigo;
  escrever(q);
}

// Occurrences with a blank or NULL company are taken along as the document's own, while those of a
// third company with the same document number are left alone.
void TMovimentoDados::EmpresaDasOcorrencias(const QString& documento, const QString& empresaAntiga,
                                            const QString& nova) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ocorreu set empresa=:nova where documento=:d and "
                          "(empresa=:antiga or empresa='' or empresa is null)"));
  q.ParamByName("nova") = nova;
  q.ParamByName("d") = documento;
  q.ParamByName("antiga") = empresaAntiga;
  escrever(q);
}

void TMovimentoDados::ItensSeguemCabecalho(const QString& tabelaItens, const TCabecalhoMovimento& c,
                                           bool multiEmpresa, const QString& empresaAnterior) {
  const QString t = TabelaSegura(tabelaItens);
  TConsulta data(&m_conexao);
  data.SetSQL(QStringLiteral("update ") + t + QStringLiteral(" set data=:data where ") +
              (multiEmpresa ? QStringLiteral("empresa=:e and ") : QString()) + QStringLiteral("numero=:n"));
  // A header without a valid date clears the date of its items.
  data.ParamByName("data") = c.Data.isValid() ? QVariant(c.Data) : QVariant();
  if (multiEmpresa) data.ParamByName("e") = c.Empresa;
  data.ParamByName("n") = c.Numero;
  // The stamp's key repeats the where clause of the update above, so that it names the same rows;
  // a condition added to one belongs in the other.
  TCarimboFiscal::Colunas chave = {{QStringLiteral("numero"), c.Numero}};
  if (multiEmpresa) chave.emplace_back(QStringLiteral("empresa"), c.Empresa);
  escrever(data, TCarimboFiscal::Chave(t, chave));
  if (multiEmpresa && c.Empresa != empresaAnterior) {
    TConsulta empresa(&m_conexao);
    empresa.SetSQL(QStringLiteral("update ") + t + QStringLiteral(" set empresa=:nova where empresa=:antiga and numero=:n"));
    empresa.ParamByName("nova") = c.Empresa;
    empresa.ParamByName("antiga") = empresaAnterior;
    empresa.ParamByName("n") = c.Numero;
    escrever(empresa);
  }
}

// The company must match here, whereas the sums also count lines that have none. Lines with a NULL
// `tipo` are kept by the explicit test.
QList<TItemCompra> TMovimentoDados::ItensCompra(const QString& empresa, const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select qtde,precovenda,mva,unidade,codigo,empresa,data,total,ipi,icms,"
                                     "icmssubstituicao,vldesconto,vlacrescimo from vendadet "
                                     "where empresa=:e and numero=:n and (tipo<>'R' or tipo is null)"),
                      {{"e", empresa}, {"n", numero}});
  QList<TItemCompra> itens;
  // The values fill `TItemCompra` by position. Most are doubles, so two swapped here or in the
  // struct would still compile and end up in the wrong fields.
  for (q.First(); !q.Eof(); q.Next())
    itens << TItemCompra{S(q, "codigo"), S(q, "empresa"), S(q, "unidade"), F(q, "qtde"), F(q, "precovenda"),
                         F(q, "mva"), q.FieldByName("data").AsDate(), F(q, "total"), F(q, "ipi"), F(q, "icms"),
                         F(q, "icmssubstituicao"), F(q, "vldesconto"), F(q, "vlacrescimo")};
  return itens;
}

// Services are left out, so a service's code gives none, as an unknown code does; a product with
// no type is accepted. All columns are selected because naming `pis` or `cofins` would fail on a
// register that lacks them.
std::optional<TProdutoCusto> TMovimentoDados::ProdutoCusto(const QString& codigo, const QString& empresa) {
  TConsulta q = abrir(QStringLiteral("select * from estoque where codigo=:c and empresa=:e and "
                                     "(tipoproduto<>'Serviço' or tipoproduto is null) limit 1"),
                      {{"c", codigo}, {"e", empresa}});
  if (q.IsEmpty()) return std::nullopt;
  // PIS and COFINS credits, where the register keeps them.
  const auto credito = [&q](const char* c) {
    // A column that does not exist counts as a credit of 0.
    const auto f = q.FindField(QString::fromLatin1(c));
    return f ? f->AsFloat() : 0.0;
  };
  return TProdutoCusto{q.FieldByName("recno").AsInteger(), S(q, "unidade"), F(q, "precocompra"),
                       F(q, "precocusto"), F(q, "customedio"), F(q, "saldo"), F(q, "precocustoantigo"),
                       q.FieldByName("atualizado").AsDate(), credito("pis"), credito("cofins")};
}

// An unregistered unit gives an empty optional, so the caller can tell it from a ratio that is
// stored.
std::optional<double> TMovimentoDados::RelacaoUnidade(const QString& unidade) {
  TConsulta q = abrir(QStringLiteral("select relacao from unidade where descricao=:u limit 1"), {{"u", unidade}});
  if (q.IsEmpty()) return std::nullopt;
  return F(q, "relacao");
}

// Only the costs and the date are written; `Saldo`, `PrecoCompra` and the other fields of `p` stay
// as the row has them. An invalid date is stored as NULL.
void TMovimentoDados::GravarCusto(const TProdutoCusto& p) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update estoque set precocusto=:pc,customedio=:cm,precocustoantigo=:pa,atualizado=:at "
                          "where recno=:r"));
  q.ParamByName("pc") = p.PrecoCusto;
  q.ParamByName("cm") = p.CustoMedio;
  q.ParamByName("pa") = p.PrecoCustoAntigo;
  q.ParamByName("at") = p.Atualizado.isValid() ? QVariant(p.Atualizado) : QVariant();
  q.ParamByName("r") = p.Recno;
  escrever(q, TCarimboFiscal::Registros(QStringLiteral("estoque"), {p.Recno}));
}
