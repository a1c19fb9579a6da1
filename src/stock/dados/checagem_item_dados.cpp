/*
 * Turns the checks and writes of a document line into SQL statements with bound values. Reads go
 * through abrir, on m_conexao, and come back as a flag, a number, a list or an optional whose
 * nullopt stands for no answer; writes go through executar, which hands the final text to
 * m_escrever when the caller gave one. No row is cached, so a later call reads the database again,
 * and the connection and the writer are the only state the methods share. Database errors reach
 * the caller, except in a few lookups that turn ErroBanco into an empty answer. Order matters
 * inside GravarCustoCompra and between an insert and the LastInsertId after it.
 */
#include "stock/dados/checagem_item_dados.h"

#include <algorithm>
#include <cmath>

#include "platform/nome_sql.h"
#include "shared/escrita_rede.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/movimento_dados.h"

namespace {
QString textoChecagem(const TConsulta& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); }
// This helper and textoChecagem use FieldByName, so the column named must be in the select;
// Produto uses FindField for columns that a narrower read may leave out.
double numeroChecagem(const TConsulta& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); }
// A table name cannot be bound as a parameter, so it is chosen here from two literals. Whatever is
// not exactly "seriecp" becomes "serievn", which means caller text never enters the SQL, but also
// that a misspelt name silently works on serievn.
QString tabelaSerieChecagem(const QString& t) {
  return t == QStringLiteral("seriecp") ? QStringLiteral("seriecp") : QStringLiteral("serievn");
}
// SerieComprada and SeriesDaLinha share this reader, so both must select all six columns named
// here.
TSerieLinha linhaSerieChecagem(const TConsulta& q) {
  TSerieLinha s;
  s.Recno = q.FieldByName("recno").AsInteger();
  s.Empresa = textoChecagem(q, "empresa");
  s.Numero = textoChecagem(q, "numero");
  s.Codigo = textoChecagem(q, "codigo");
  s.CodigoBarra = textoChecagem(q, "codigobarra");
  s.Maquina = textoChecagem(q, "maquina");
  return s;
}
}  // namespace

// Reads use m_conexao even when a writer was given. Some callers pass values whose placeholder
// their final SQL lacks, such as "e" with an empty company, so the binding must accept extra
// names.
TConsulta TChecagemItemDados::abrir(const QString& sql, const QMap<QString, QVariant>& valores) {
  return AbrirConsulta(m_conexao, sql, valores);
}

// Binds the values into a local query only to obtain the finished text; that text, not the query,
// is what gets run. The count returned is the number of rows changed, which MarcarRemovida relies
// on.
quint64 TChecagemItemDados::executar(const QString& sql, const QMap<QString, QVariant>& valores,
                                   const TCarimboFiscal& carimbo) {
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  // An empty std::function tests false, so an object built without a writer runs its statement
  // directly on the connection.
  return m_escrever ? m_escrever(q.TextoFinal(), carimbo) : ExecutarCarimbando(m_conexao, q.TextoFinal(), carimbo);
}

// --- registers ---------------------------------------------------------------

std::optional<TProdutoChecado> TChecagemItemDados::Produto(const QString& codigo, const QString& empresa,
                                                           const QString& unidadeLinha, bool comGrade,
                                                           const TJuntoDoProduto& junto) {
  // Produto builds the select from pieces: these fixed columns are read in every attempt, while
  // the size/colour, option and customer columns are added only when asked for and dropped again
  // when the database refuses them.
  const QString colunas = QStringLiteral(
      "e.recno,e.codigo,e.descricao,e.detalhada,e.unidade,e.tipoproduto,e.cobraricmssubstituicao,e.comissaoproduto,"
      "e.comissaovalorproduto,e.precominimo,e.customedio,e.precocompra,e.precocusto,e.precocustoantigo,e.saldo,e.pis,"
      "e.cofins,e.atualizado,e.piscst,e.cofcst,e.piscstcompra,e.cofcstcompra,u.descricao as unidade_achada,"
      "u.unidade as unidade_relacionada,u.relacao as relacao_unidade");
  // The left join keeps the product when no unit matches; the three unit columns are then null.
  const QString origem = QStringLiteral(" from estoque e left join unidade u on u.descricao=:u");
  const QString condicao = QStringLiteral(" where e.codigo=:c and e.empresa=:e limit 1");
  QMap<QString, QVariant> valores = {{"c", codigo}, {"e", empresa}, {"u", unidadeLinha}};
  // The company's options and the customer's row come by left joins: a
  // company or customer without a row leaves the product's row as it is.
  QString colunasJunto, origemJunto;
  // The option names become column names in the SQL text, so each must pass NomeSqlSimples. One
  // refused name drops the whole set, and OpcoesEmpresa then stays nullopt. The isEmpty test is
  // needed because all_of is true for an empty list, which would otherwise add the join and later
  // look for options nobody asked for.
  const bool comOpcoes =
      !junto.OpcoesEmpresa.isEmpty() && std::all_of(junto.OpcoesEmpresa.cbegin(), junto.OpcoesEmpresa.cend(),
                                                    [](const QString& c) { return NomeSqlSimples(c); });
  if (comOpcoes) {
    // Aliases go by position, so the answers keep the order asked and a name given twice does not
    // clash: names a and b are read as opcao_0 and opcao_1.
    for (qsizetype i = 0; i < junto.OpcoesEmpresa.size(); ++i)
      colunasJunto += QStringLiteral(",op.%1 as opcao_%2").arg(junto.OpcoesEmpresa[i]).arg(i);
    origemJunto += QStringLiteral(" left join empresa op on op.descricao=:e");
  }
  // The customer's name is bound only when a customer is asked for, and cliente_recno later tells
  // a found row from a missing one.
  if (junto.Cliente) {
    colunasJunto +=
        QStringLiteral(",cl.recno as cliente_recno,cl.preco as cliente_preco,cl.limitecredito as cliente_limite");
    origemJunto += QStringLiteral(" left join cliente cl on cl.fantasia=:cliente");
    valores.insert(QStringLiteral("cliente"), *junto.Cliente);
  }
  // A subselect rather than a join, so a product with many grade rows still yields one row; it is
  // null when there are none.
  const QString colunasGrade =
      comGrade ? QStringLiteral(",(select g.recno from grade g where g.id_estoque=e.recno limit 1) as grade_recno")
               : QString();
  // Read with all it can; a database without the size/colour register, or
  // whose company or customer register lacks a column, answers with less.
  QList<QPair<QString, QString>> leituras;
  // Attempts run from richest to poorest. With both extras asked they are grade plus joined
  // columns, joined columns alone, grade alone, then the plain read after the loop. If only the
  // grade table is missing, the second attempt answers: customer and options are filled and
  // TemGrade stays nullopt. Options and customer share one attempt, so a missing column in either
  // register leaves both unread.
  if (comGrade && !colunasJunto.isEmpty()) leituras.append({colunasGrade + colunasJunto, origemJunto});
  if (!colunasJunto.isEmpty()) leituras.append({colunasJunto, origemJunto});
  if (comGrade) leituras.append({colunasGrade, QString()});
  std::optional<TConsulta> lida;
  for (const auto& [mais, maisOrigem] : leituras) {
    // The catch does not look at the cause, so a failure unrelated to missing columns also moves
    // on to the next attempt; if it persists, the plain read throws it.
    try {
      lida = abrir(QStringLiteral("select ") + colunas + mais + origem + maisOrigem + condicao, valores);
      break;
    } catch (const ErroBanco&) {
      lida.reset();
    }
  }
  // Runs when no extra was asked or every attempt failed. It stands outside the try so that an
  // error in the product read itself reaches the caller instead of looking like a missing product.
  if (!lida) lida = abrir(QStringLiteral("select ") + colunas + origem + condicao, valores);
  TConsulta& q = *lida;
  // Every join is a left join, so an empty result can only mean that no product has this code in
  // this company.
  if (q.IsEmpty()) return std::nullopt;
  // A column absent from the result gives an empty text, and in the next helper 0, instead of an
  // error.
  const auto texto = [&q](const char* c) {
    const auto f = q.FindField(QString::fromLatin1(c));
    return f ? f->AsString() : QString();
  };
  const auto numero = [&q](const char* c) {
    const auto f = q.FindField(QString::fromLatin1(c));
    return f ? f->AsFloat() : 0.0;
  };
  TProdutoChecado p;
  p.Recno = q.FieldByName("recno").AsInteger();
  p.Codigo = texto("codigo");
  p.Descricao = texto("descricao");
  p.Detalhada = texto("detalhada");
  p.Unidade = texto("unidade");
  p.TipoProduto = texto("tipoproduto");
  p.CobrarIcmsSubstituicao = texto("cobraricmssubstituicao");
  p.ComissaoProduto = numero("comissaoproduto");
  p.ComissaoValorProduto = numero("comissaovalorproduto");
  p.PrecoMinimo = numero("precominimo");
  p.CustoMedio = numero("customedio");
  p.PrecoCompra = numero("precocompra");
  p.PrecoCusto = numero("precocusto");
  p.PrecoCustoAntigo = numero("precocustoantigo");
  p.Saldo = numero("saldo");
  p.Pis = numero("pis");
  p.Cofins = numero("cofins");
  // A null date leaves Atualizado as an invalid QDate, so test isValid before using it.
  if (const auto a = q.FindField(QStringLiteral("atualizado")); a && !a->IsNull()) p.Atualizado = a->AsDate();
  p.PisCst = texto("piscst");
  p.CofCst = texto("cofcst");
  p.PisCstCompra = texto("piscstcompra");
  p.CofCstCompra = texto("cofcstcompra");
  // unidade_achada is the column the join compares, so it is null only when no unit row matched. A
  // unit with an empty relation therefore still counts as found, with Relacao taken from its row.
  p.UnidadeAchada = !q.FieldByName("unidade_achada").IsNull();
  p.UnidadeRelacionada = texto("unidade_relacionada").trimmed();
  p.Relacao = numero("relacao_unidade");
  // Three outcomes: nullopt when the column was not read, false when it was read and is null, true
  // when a grade row exists.
  if (const auto grade = q.FindField(QStringLiteral("grade_recno"))) p.TemGrade = !grade->IsNull();
  // The option columns are read all together or not at all, so the presence of opcao_0 proves the
  // rest; comOpcoes guarantees there is at least one.
  if (comOpcoes && q.FindField(QStringLiteral("opcao_0"))) {
    QList<bool> opcoes;
    // The comparison is exact after trimming: " T " is on, while "t" or "S" is off.
    for (qsizetype i = 0; i < junto.OpcoesEmpresa.size(); ++i)
      opcoes << (q.FieldByName(QStringLiteral("opcao_%1").arg(i)).AsString().trimmed() == QLatin1String("T"));
    p.OpcoesEmpresa = opcoes;
  }
  // An unset Cliente means the register was not read; a set one with Achado false means it was
  // read and has no such customer. Callers should keep the two apart.
  if (junto.Cliente && q.FindField(QStringLiteral("cliente_recno"))) {
    CadastroCredito c;
    c.Achado = !q.FieldByName("cliente_recno").IsNull();
    c.Preco = texto("cliente_preco");
    c.Limite = numero("cliente_limite");
    p.Cliente = c;
  }
  return p;
}

bool TChecagemItemDados::DescricaoExiste(const QString& descricao, const QString& empresa) {
  return !abrir(QStringLiteral("select recno from estoque where descricao=:d and empresa=:e limit 1"),
                {{"d", descricao}, {"e", empresa}})
              .IsEmpty();
}

// The lookup has no company filter, and neither has the one for tributo: these codes are shared by
// all companies.
bool TChecagemItemDados::IpiExiste(const QString& codigo) {
  return !abrir(QStringLiteral("select codigoipi from ipi where codigoipi=:c limit 1"), {{"c", codigo}}).IsEmpty();
}

bool TChecagemItemDados::TributoExiste(const QString& codigo) {
  return !abrir(QStringLiteral("select codigo from tributo where codigo=:c limit 1"), {{"c", codigo}}).IsEmpty();
}

// The seller query is outside the try, so its failure throws; only the reseller lookup is allowed
// to fail, and then it counts as not found.
bool TChecagemItemDados::VendedorOuRevenda(const QString& nome) {
  if (!abrir(QStringLiteral("select nome from vendedor where nome=:n limit 1"), {{"n", nome}}).IsEmpty()) return true;
  try {
    return !abrir(QStringLiteral("select fantasia from revenda where fantasia=:n limit 1"), {{"n", nome}}).IsEmpty();
  } catch (const ErroBanco&) {
    return false;  // no reseller register
  }
}

// An empty answer has several causes: no such party, a blank state, or a failed read. Do not take
// it as proof that the party is missing.
QString TChecagemItemDados::EstadoDaParte(bool fornecedor, const QString& fantasia) {
  try {
    TConsulta q = abrir(QStringLiteral("select estado from ") + (fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente")) +
                            QStringLiteral(" where fantasia=:f limit 1"),
                        {{"f", fantasia}});
    return q.IsEmpty() ? QString() : textoChecagem(q, "estado");
  } catch (const ErroBanco&) {
    return {};
  }
}

// Unlike EstadoDaParte, a failed read throws here, so nullopt means only that the state has no
// row.
std::optional<TChecagemItemDados::EstadoSt> TChecagemItemDados::Estado(const QString& descricao) {
  TConsulta q = abrir(QStringLiteral("select mva,icmscompra from estado where descricao=:d limit 1"), {{"d", descricao}});
  if (q.IsEmpty()) return std::nullopt;
  return EstadoSt{numeroChecagem(q, "mva"), numeroChecagem(q, "icmscompra")};
}

// --- the document --------------------------------------------------------------

std::optional<std::pair<double, QString>> TChecagemItemDados::UltimaVenda(const QString& cliente) {
  // Newest means the highest numero among rows with tipo '1', in the order the database gives that
  // column. The date is not consulted and the company is not filtered.
  TConsulta q = abrir(QStringLiteral("select total,numero from venda where tipo='1' and cliente=:c "
                                     "order by numero desc limit 0,1"),
                      {{"c", cliente}});
  if (q.IsEmpty()) return std::nullopt;
  return std::make_pair(numeroChecagem(q, "total"), textoChecagem(q, "numero"));
}

// In a return line, classificacaofiscal holds the recno of the line being returned, and that is
// the link followed here. Only the match with the lowest recno counts: with matching lines of 2
// and 3 the answer is 2, not 5. nullopt means nothing matched, which differs from a stored
// quantity of 0.
std::optional<double> TChecagemItemDados::QtdeDevolvida(const QString& recno, const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select qtde from vendadet where classificacaofiscal=:r and numero=:n "
                                     "order by recno limit 1"),
                      {{"r", recno}, {"n", numero}});
  if (q.IsEmpty()) return std::nullopt;
  return numeroChecagem(q, "qtde");
}

double TChecagemItemDados::SomaOutrasLinhas(const QString& tabela, const QString& numero, const QString& empresa,
                                            qint64 recno) {
  // In SQL, null<>'R' is not true, so lines with a null tipo need their own test or they would
  // drop out of the sum. The aggregate gives one row even when nothing matches, and coalesce makes
  // it 0, so no IsEmpty check is needed.
  TConsulta q = abrir(QStringLiteral("select coalesce(sum(total),0) as s from ") + TMovimentoDados::TabelaSegura(tabela) +
                          QStringLiteral(" where (tipo<>'R' or tipo is null) and numero=:n and "
                                         "(empresa=:e or empresa is null) and recno<>:r"),
                      {{"n", numero}, {"e", empresa}, {"r", recno}});
  return numeroChecagem(q, "s");
}

double TChecagemItemDados::SomaLinhasVivas(const QString& tabela, const QString& numero, const QString& empresa) {
  const QString t = TMovimentoDados::TabelaSegura(tabela);
  // For tables whose name starts with "os" the freight column is not selected; the same flag
  // guards the reading below, because asking for an unselected field would fail.
  const bool comFrete = !t.startsWith(QLatin1String("os"));
  // Lines with a blank company count here as well as those with a null one. The row locks belong
  // to the transaction open on m_conexao, so a writer must work in that same transaction for them
  // to protect the sum until the write is done.
  TConsulta q = abrir(QStringLiteral("select total,vlipi,icmssubstituicao") +
                          (comFrete ? QStringLiteral(",valorfrete") : QString()) + QStringLiteral(" from ") + t +
                          QStringLiteral(" where (tipo<>'R' or tipo is null) and numero=:n and "
                                         "(empresa=:e or empresa='' or empresa is null)") +
                          // Read by a write, the lines as they stand, held to its end (as
                          // the document's sums are, `TMovimentoDados::Somas`).
                          (m_escrever ? QStringLiteral(" for update") : QString()),
                      {{"n", numero}, {"e", empresa}});
  double soma = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    // icmssubstituicao is a percentage, so total times rate is already in centavos: 10.99 at 18
    // gives 197.82, cut to 197, or 1.97, where rounding would give 1.98. The 1e-7 absorbs binary
    // error: 0.29 times 100 is stored as 28.999999999999996 and would be cut to 28 without it.
    const double total = numeroChecagem(q, "total");
    // The substitution share is cut, not rounded, to the centavo.
    const double st = std::trunc(total * numeroChecagem(q, "icmssubstituicao") + 1e-7) / 100;
    // With IPI of 1.00 and freight of 2.00, that 10.99 line adds 15.96. The share is cut line by
    // line, so computing it once from the document's total could give a different sum.
    soma += total + numeroChecagem(q, "vlipi") + (comFrete ? numeroChecagem(q, "valorfrete") : 0) + st;
  }
  return soma;
}

// Test and change are one statement: the where clause skips a line already marked, so the first
// call changes one row and answers true and a repeat changes none and answers false. A recno that
// does not exist also answers false.
bool TChecagemItemDados::MarcarRemovida(const QString& tabela, qint64 recno) {
  return executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(tabela) +
                      QStringLiteral(" set tipo='R' where recno=:r and (tipo<>'R' or tipo is null)"),
                  {{"r", recno}}) > 0;
}

// Works on vendadet only, and a recno without a line changes nothing and raises no error.
void TChecagemItemDados::Converte(qint64 recnoLinha, const QString& marca) {
  executar(QStringLiteral("update vendadet set converte=:m where recno=:r"), {{"m", marca}, {"r", recnoLinha}});
}

// --- lots ------------------------------------------------------------------------

bool TChecagemItemDados::LoteValido(const QString& empresa, const QString& codigo, const QDate& hoje) {
  // The limit is inclusive, so a lot expiring on hoje itself is valid; a lot with a null validade
  // never matches.
  return !abrir(QStringLiteral("select recno from validade where empresa=:e and codigo=:c and validade>=:h limit 1"),
                {{"e", empresa}, {"c", codigo}, {"h", hoje}})
              .IsEmpty();
}

// Recno decides the path: above 0 the stored row is updated, otherwise a new one is inserted and
// its key put into lote, so saving the same object again updates it.
void TChecagemItemDados::GravarLote(TLoteLinha& lote) {
  // One map serves both statements, each using only part of it. An invalid date is bound as null,
  // meaning a lot without expiry date.
  const QMap<QString, QVariant> valores = {{"e", lote.Empresa},
                                           {"c", lote.Codigo},
                                           {"l", lote.Lote},
                                           {"v", lote.Validade.isValid() ? QVariant(lote.Validade) : QVariant()},
                                           {"s", lote.Saldo},
                                           {"n", lote.NumeroSerie},
                                           {"r", lote.Recno}};
  if (lote.Recno > 0) {
    // Company, lot name and balance are left as stored, so changes to lote.Saldo or lote.Lote have
    // no effect on an existing row.
    executar(QStringLiteral("update validade set codigo=:c,validade=:v,numeroserie=:n where recno=:r"), valores);
    return;
  }
  executar(QStringLiteral("insert into validade (empresa,codigo,lote,validade,saldo,numeroserie) values (:e,:c,:l,:v,:s,:n)"),
           valores);
  // The key is asked of m_conexao, so a writer must insert through that same connection, and no
  // other insert may come between.
  lote.Recno = qint64(m_conexao.LastInsertId());
}

// --- serials -----------------------------------------------------------------------

bool TChecagemItemDados::SerieDoProduto(const QString& empresa, const QString& codigo) {
  return !abrir(QStringLiteral("select recno from serie where empresa=:e and codigo=:c limit 1"),
                {{"e", empresa}, {"c", codigo}})
              .IsEmpty();
}

bool TChecagemItemDados::EmpresaExiste(const QString& descricao) {
  return !abrir(QStringLiteral("select descricao from empresa where descricao=:d limit 1"), {{"d", descricao}}).IsEmpty();
}

std::optional<TSerieLinha> TChecagemItemDados::SerieComprada(const QString& codigoBarra, const QString& empresa) {
  // An empty company removes the filter instead of searching for a blank company. When several
  // rows carry the serial, the one with the lowest recno is returned.
  TConsulta q = abrir(QStringLiteral("select recno,empresa,numero,codigo,codigobarra,maquina from seriecp "
                                     "where codigobarra=:b") +
                          (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e")) +
                          QStringLiteral(" order by recno limit 1"),
                      {{"b", codigoBarra}, {"e", empresa}});
  if (q.IsEmpty()) return std::nullopt;
  return linhaSerieChecagem(q);
}

// Each non-empty argument narrows the search, so with the serial alone any company and any product
// will do.
bool TChecagemItemDados::EmEstoque(const QString& codigoBarra, const QString& empresa, const QString& codigo) {
  QString sql = QStringLiteral("select recno from serie where codigobarra=:b");
  if (!empresa.isEmpty()) sql += QStringLiteral(" and empresa=:e");
  if (!codigo.isEmpty()) sql += QStringLiteral(" and codigo=:c");
  return !abrir(sql + QStringLiteral(" limit 1"), {{"b", codigoBarra}, {"e", empresa}, {"c", codigo}}).IsEmpty();
}

// Inserts without looking for the serial first; EmEstoque is the way to ask beforehand.
void TChecagemItemDados::EntrarEstoque(const QString& empresa, const QString& codigo, const QString& codigoBarra,
                                       const QString& numero) {
  executar(QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (:e,:b,:c,:n)"),
           {{"e", empresa}, {"b", codigoBarra}, {"c", codigo}, {"n", numero}});
}

// Each empty argument drops its condition, the product code included, and there is no limit: all
// rows matching what remains are deleted. With the serial alone, it leaves stock for every product
// and company.
void TChecagemItemDados::SairEstoque(const QString& codigo, const QString& codigoBarra, const QString& empresa,
                                     const QString& numero) {
  QString sql = QStringLiteral("delete from serie where codigobarra=:b");
  if (!codigo.isEmpty()) sql += QStringLiteral(" and codigo=:c");
  if (!empresa.isEmpty()) sql += QStringLiteral(" and empresa=:e");
  if (!numero.isEmpty()) sql += QStringLiteral(" and numero=:n");
  executar(sql, {{"b", codigoBarra}, {"c", codigo}, {"e", empresa}, {"n", numero}});
}

// Rows whose company or machine is blank or null belong to the line too, whereas number and
// product code must match exactly.
QList<TSerieLinha> TChecagemItemDados::SeriesDaLinha(const QString& tabela, const QString& empresa,
                                                     const QString& numero, const QString& maquina,
                                                     const QString& codigo) {
  TConsulta q = abrir(QStringLiteral("select recno,empresa,numero,codigo,codigobarra,maquina from ") + tabelaSerieChecagem(tabela) +
                          QStringLiteral(" where (empresa=:e or empresa='' or empresa is null) and numero=:n and "
                                         "(maquina=:m or maquina='' or maquina is null) and codigo=:c "
                                         "order by codigobarra"),
                      {{"e", empresa}, {"n", numero}, {"m", maquina}, {"c", codigo}});
  QList<TSerieLinha> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas << linhaSerieChecagem(q);
  return linhas;
}

// s.Recno is ignored; the new key comes back as the result and the caller must keep it. It is read
// from m_conexao, under the same condition as in GravarLote.
qint64 TChecagemItemDados::InserirSerie(const QString& tabela, const TSerieLinha& s) {
  executar(QStringLiteral("insert into ") + tabelaSerieChecagem(tabela) +
               QStringLiteral(" (empresa,numero,codigo,codigobarra,maquina) values (:e,:n,:c,:b,:m)"),
           {{"e", s.Empresa}, {"n", s.Numero}, {"c", s.Codigo}, {"b", s.CodigoBarra}, {"m", s.Maquina}});
  return qint64(m_conexao.LastInsertId());
}

// The recno identifies a row only within its own table, so pass the same tabela the row was read
// from: row 7 of seriecp and row 7 of serievn are different serials.
void TChecagemItemDados::ExcluirSerieLinha(const QString& tabela, qint64 recno) {
  executar(QStringLiteral("delete from ") + tabelaSerieChecagem(tabela) + QStringLiteral(" where recno=:r"), {{"r", recno}});
}

// --- sellers, supplier codes ----------------------------------------------------------

std::optional<bool> TChecagemItemDados::VendedorDemitido(const QString& nome) {
  TConsulta q = abrir(QStringLiteral("select nome,demissao from vendedor where nome=:n limit 1"), {{"n", nome}});
  if (q.IsEmpty()) return std::nullopt;
  // A value that is null or does not read as a valid date counts as not dismissed. The date is not
  // compared with today, so a future one already answers true.
  return !q.FieldByName("demissao").IsNull() && q.FieldByName("demissao").AsDate().isValid();
}

// Uses the same date test as VendedorDemitido, but nullopt covers two cases here: an unknown
// reseller and a failed read.
std::optional<bool> TChecagemItemDados::RevendaDesativada(const QString& fantasia) {
  try {
    TConsulta q = abrir(QStringLiteral("select razaosocial,demissao from revenda where fantasia=:f limit 1"),
                        {{"f", fantasia}});
    if (q.IsEmpty()) return std::nullopt;
    return !q.FieldByName("demissao").IsNull() && q.FieldByName("demissao").AsDate().isValid();
  } catch (const ErroBanco&) {
    return std::nullopt;  // no reseller register
  }
}

// A row with a null company applies to every company. nullopt means no commission is registered or
// the read failed, while a stored 0 comes back as 0.
std::optional<double> TChecagemItemDados::ComissaoDoVendedor(const QString& nome, const QString& codigo,
                                                             const QString& empresa) {
  try {
    TConsulta q = abrir(QStringLiteral("select comper from vendedorcom where nome=:n and codigo=:c and "
                                       "(empresa=:e or empresa is null) limit 1"),
                        {{"n", nome}, {"c", codigo}, {"e", empresa}});
    if (q.IsEmpty()) return std::nullopt;
    return numeroChecagem(q, "comper");
  } catch (const ErroBanco&) {
    return std::nullopt;  // no commission table
  }
}

namespace {
// Shared by the two lookups below, by supplier code and by own code, so both selects must keep
// every column read here.
std::optional<TChecagemItemDados::ProdutoFornecedor> produtoFornecedorChecagem(TConsulta& q) {
  if (q.IsEmpty()) return std::nullopt;
  TChecagemItemDados::ProdutoFornecedor p;
  p.Codigo = textoChecagem(q, "codigo");
  p.Descricao = textoChecagem(q, "descricao");
  p.Ativo = textoChecagem(q, "ativo");
  p.TipoProduto = textoChecagem(q, "tipoproduto");
  p.Saldo = numeroChecagem(q, "saldo");
  return p;
}
}  // namespace

std::optional<TChecagemItemDados::ProdutoFornecedor> TChecagemItemDados::ProdutoPorFornecedor(
    const QString& empresa, const QString& codigoFornecedor) {
  TConsulta q = abrir(QStringLiteral("select recno,codigo,descricao,ativo,saldo,tipoproduto from estoque where "
                                     "empresa=:e and codigofornecedor=:f limit 1"),
                      {{"e", empresa}, {"f", codigoFornecedor}});
  return produtoFornecedorChecagem(q);
}

std::optional<TChecagemItemDados::ProdutoFornecedor> TChecagemItemDados::ProdutoPorCodigo(const QString& empresa,
                                                                                         const QString& codigo) {
  TConsulta q = abrir(QStringLiteral("select recno,codigo,descricao,ativo,saldo,tipoproduto from estoque where "
                                     "empresa=:e and codigo=:c limit 1"),
                      {{"e", empresa}, {"c", codigo}});
  return produtoFornecedorChecagem(q);
}

bool TChecagemItemDados::SeriesCompradasVazias() {
  return abrir(QStringLiteral("select recno from seriecp limit 1"), {}).IsEmpty();
}

// The company must match exactly here, so lines with a null or blank company, which
// SomaLinhasVivas accepts, are not found.
bool TChecagemItemDados::LinhaComFornecedor(const QString& empresa, const QString& numero,
                                            const QString& codigoFornecedor) {
  return !abrir(QStringLiteral("select recno from vendadet where numero=:n and empresa=:e and codigofornecedor=:f "
                               "limit 1"),
                {{"n", numero}, {"e", empresa}, {"f", codigoFornecedor}})
              .IsEmpty();
}

QList<TChecagemItemDados::LinhaConsignada> TChecagemItemDados::LinhasConsignadas(const QString& empresa,
                                                                                 const QString& numero,
                                                                                 const QString& codigoFornecedor) {
  // No order is requested, so callers must not depend on the sequence of the lines.
  TConsulta q = abrir(QStringLiteral("select descricao,codigo,detalhada,precovenda,unidade,qtde from vendadet where "
                                     "numero=:n and empresa=:e and codigofornecedor=:f"),
                      {{"n", numero}, {"e", empresa}, {"f", codigoFornecedor}});
  QList<LinhaConsignada> linhas;
  for (q.First(); !q.Eof(); q.Next())
    linhas << LinhaConsignada{textoChecagem(q, "codigo"), textoChecagem(q, "descricao"), textoChecagem(q, "detalhada"),
                              textoChecagem(q, "unidade"), numeroChecagem(q, "precovenda"), numeroChecagem(q, "qtde")};
  return linhas;
}

// Sends one to three updates. If a later one throws, the earlier ones are undone only when the
// caller's transaction rolls back.
void TChecagemItemDados::GravarCustoCompra(qint64 recnoProduto, double custo, std::optional<double> custoMedio,
                                           std::optional<QDate> antigoEm) {
  if (custoMedio)
    executar(QStringLiteral("update estoque set customedio=:m where recno=:r"), {{"m", *custoMedio}, {"r", recnoProduto}});
  // This must run before precocusto is overwritten. With a stored cost of 10 and a new cost of 12,
  // it copies 10 to precocustoantigo and the last update then sets 12; in the reverse order both
  // would be 12. Without antigoEm, the old cost and its date stay untouched. This is the only
  // write in the class that passes a carimbo naming the product's row.
  if (antigoEm)
    executar(QStringLiteral("update estoque set precocustoantigo=precocusto,atualizado=:h where recno=:r"),
             {{"h", *antigoEm}, {"r", recnoProduto}}, TCarimboFiscal::Registros(QStringLiteral("estoque"), {recnoProduto}));
  executar(QStringLiteral("update estoque set precocusto=:c where recno=:r"), {{"c", custo}, {"r", recnoProduto}});
}

// Stores the value as given; deriving it from the cost is left to the caller.
void TChecagemItemDados::PrecoMinimo(qint64 recnoProduto, double precoMinimo) {
  executar(QStringLiteral("update estoque set precominimo=:p where recno=:r"), {{"p", precoMinimo}, {"r", recnoProduto}});
}
