/*
 * Answers the lookups of item entry with one short SQL read each, over the connection the class
 * holds; nothing here writes. An absent row comes back as nullopt, false, an empty string or an
 * empty list, while a failed read throws ErroBanco except where a method catches it. Product
 * searches by code or description meet in produtoOnde, which can add a customer's table price to
 * the same read and goes back to the plain product read when that fails. ClienteComEstado follows
 * the same pattern, with one joined read first and separate reads as the fallback. Values are
 * bound, but table names, column names and conditions are joined into the SQL text, so these must
 * come from code or pass through TabelaSegura.
 */
#include "stock/dados/entrada_item_dados.h"

#include <QRegularExpression>

#include "shared/rotinas_numero.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/movimento_dados.h"

// Returns SQL text for use as one column of an outer select. `colunaCodigo` is pasted in as it
// stands, so it must be a column expression and never typed text, and the caller has to bind
// :cliente_tabela. A blank table name becomes null through nullif, and a comparison with null
// matches no row, so the price is null. Each limit keeps its subquery to the single row a scalar
// position accepts.
QString SubconsultaPrecoTabelaCliente(const QString& colunaCodigo) {
  // The customer's first row names his table (a blank name: none); the
  // product's first row in that table gives the price.
  return QStringLiteral("(select ep.preco from estoquepreco ep where ep.codigo=") + colunaCodigo +
         QStringLiteral(" and ep.TabelaCodigo=(select nullif(trim(cl.tabelapreco),'') from cliente cl where "
                        "cl.fantasia=:cliente_tabela limit 0,1) limit 0,1)");
}

namespace {
// Holds each column produtoDaConsulta reads by name, so a field added there needs its column here
// too. The promotion dates are left out because just the customer read in produtoOnde selects
// them.
const QString kCamposProdutoEntrada = QStringLiteral(
    "recno,codigo,codigofornecedor,descricao,detalhada,observacao,ativo,tipoproduto,classificacaofiscal,natureza,"
    "naturezaentrada,unidade,tributaria,fornecedor,cobraricms,saldo,minimo,precovenda,precocusto,customedio,"
    "precocompra,precorevenda,precopromocao,precopromocaorevenda,reducaobase,ipi,iss,comissaoproduto,icms,mva");

// Expects the query to stand on a row. It leaves PrecoLido, the customer's price and the promotion
// period at their defaults; produtoOnde fills them when its customer read worked.
TProdutoMovimento produtoDaConsulta(const TConsulta& q) {
  const auto s = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  const auto f = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
  TProdutoMovimento p;
  p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  p.Codigo = s("codigo");
  p.CodigoFornecedor = s("codigofornecedor");
  p.Descricao = s("descricao");
  p.Detalhada = s("detalhada");
  p.Observacao = s("observacao");
  p.Ativo = s("ativo");
  p.TipoProduto = s("tipoproduto");
  p.ClassificacaoFiscal = s("classificacaofiscal");
  p.Natureza = s("natureza");
  p.NaturezaEntrada = s("naturezaentrada");
  p.Unidade = s("unidade");
  p.Tributaria = s("tributaria");
  p.Fornecedor = s("fornecedor");
  p.CobraIcms = s("cobraricms");
  p.Saldo = f("saldo");
  p.Minimo = f("minimo");
  p.PrecoVenda = f("precovenda");
  p.PrecoCusto = f("precocusto");
  p.CustoMedio = f("customedio");
  p.PrecoCompra = f("precocompra");
  p.PrecoRevenda = f("precorevenda");
  p.PrecoPromocao = f("precopromocao");
  p.PrecoPromocaoRevenda = f("precopromocaorevenda");
  p.ReducaoBase = f("reducaobase");
  p.Ipi = f("ipi");
  p.Iss = f("iss");
  p.ComissaoProduto = f("comissaoproduto");
  p.Icms = f("icms");
  p.Mva = f("mva");
  return p;
}
}  // namespace

// `coluna` becomes part of the SQL, so pass a literal column name. No customer is handed on, so
// the product returns with PrecoLido false.
std::optional<TProdutoMovimento> TEntradaItemDados::produto(const QString& coluna, const QString& valor,
                                                            const QString& empresa) {
  return produtoOnde(coluna + QStringLiteral("=:v and empresa=:e limit 1"), {{"v", valor}, {"e", empresa}}, empresa,
                     std::nullopt);
}

// `condicao` is everything after "where", its order and limit included, and `valores` needs an
// entry for each placeholder in it. `empresa` filters nothing here: it is noted in EmpresaLida,
// and the condition has to restrict the company itself.
std::optional<TProdutoMovimento> TEntradaItemDados::produtoOnde(const QString& condicao,
                                                                const QMap<QString, QVariant>& valores,
                                                                const QString& empresa,
                                                                const std::optional<QString>& cliente) {
  const QString de = QStringLiteral(" from estoque where ") + condicao;
  std::optional<TConsulta> lida;
  // An empty customer name still takes this path; nullopt alone skips it.
  if (cliente) {
    // The customer's price with the product; without it when the price
    // table cannot be read, the price then read on its own.
    QMap<QString, QVariant> comCliente = valores;
    // The extra value goes into a copy because the plain read below has no :cliente_tabela
    // placeholder and must receive `valores` as it came.
    comCliente.insert(QStringLiteral("cliente_tabela"), cliente->trimmed());
    try {
      lida = AbrirConsulta(m_conexao,
                           QStringLiteral("select ") + kCamposProdutoEntrada + QStringLiteral(",") +
                               SubconsultaPrecoTabelaCliente(QStringLiteral("estoque.codigo")) +
                               QStringLiteral(" as preco_tabela_cliente,promocaoinicio,promocaofim") + de,
                           comCliente);
    } catch (const ErroBanco&) {
      // The error is dropped because the plain read follows. That read stands outside the try, so
      // a failure that also affects it reaches the caller.
      lida.reset();
    }
  }
  // Noted before the plain read fills `lida`, since afterwards both paths look alike.
  const bool comPreco = lida.has_value();
  if (!lida) lida = AbrirConsulta(m_conexao, QStringLiteral("select ") + kCamposProdutoEntrada + de, valores);
  if (lida->IsEmpty()) return std::nullopt;
  TProdutoMovimento p = produtoDaConsulta(*lida);
  if (comPreco) {
    p.PrecoLido = true;
    p.EmpresaLida = empresa;
    p.ClienteLido = cliente->trimmed();
    // A null price leaves PrecoTabelaCliente empty, which keeps "no price in his table" apart from
    // a stored price of 0.
    const TCampo tabela = lida->FieldByName(QStringLiteral("preco_tabela_cliente"));
    if (!tabela.IsNull()) p.PrecoTabelaCliente = tabela.AsFloat();
    p.PromocaoInicio = lida->FieldByName(QStringLiteral("promocaoinicio")).AsDateTime();
    p.PromocaoFim = lida->FieldByName(QStringLiteral("promocaofim")).AsDateTime();
  }
  return p;
}

// The code exactly as typed wins; other widths are tried when it finds nothing. Both searches pass
// `cliente` on, so a product found by the second one carries the customer's price as well.
std::optional<TProdutoMovimento> TEntradaItemDados::ProdutoPorCodigo(const QString& codigo, const QString& empresa,
                                                                     const std::optional<QString>& cliente) {
  if (auto p = produtoOnde(QStringLiteral("codigo=:v and empresa=:e limit 1"), {{"v", codigo}, {"e", empresa}}, empresa,
                           cliente))
    return p;
  // A numeric code typed without the zeros the register suggests codes with
  // ("2" for "00002"): the same number at every width up to 14, the shortest
  // stored one first.
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,14}$"));
  // Letters, spaces, signs and a value of zero end the search here. Fourteen digits fit a qint64,
  // so the conversion cannot overflow.
  if (!digitos.match(codigo).hasMatch() || codigo.toLongLong() <= 0) return std::nullopt;
  const qint64 numero = codigo.toLongLong();
  QMap<QString, QVariant> valores{{QStringLiteral("e"), empresa}};
  QStringList nomes;
  // Typed "2" starts at width 1, skips "2" itself as already tried, and binds "02" as :c2, "002"
  // as :c3 and so on up to :c14. Typed "002" starts at width 1 as well, so the shorter "2" and
  // "02" are also searched.
  for (int largura = int(QString::number(numero).size()); largura <= 14; ++largura) {
    const QString c = RotinasNumero::ZerosEsquerda(numero, largura);
    if (c == codigo) continue;
    nomes << QStringLiteral(":c%1").arg(largura);
    valores.insert(QStringLiteral("c%1").arg(largura), c);
  }
  // Just the placeholder names are joined into the text; the codes stay bound. With "02" and
  // "00002" both stored, the order by length returns "02".
  return produtoOnde(QStringLiteral("codigo in (") + nomes.join(QLatin1Char(',')) +
                         QStringLiteral(") and empresa=:e order by length(codigo) limit 1"),
                     valores, empresa, cliente);
}

// Matches the whole description, not a part of it. No order is given, so among products sharing a
// description the server's first row is taken.
std::optional<TProdutoMovimento> TEntradaItemDados::ProdutoPorDescricao(const QString& descricao,
                                                                        const QString& empresa) {
  return produto(QStringLiteral("descricao"), descricao, empresa);
}

bool TEntradaItemDados::DescricaoExiste(const QString& descricao, const QString& empresa) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select recno from estoque where descricao=:d and empresa=:e limit 1"),
                        {{"d", descricao}, {"e", empresa}})
              .IsEmpty();
}

bool TEntradaItemDados::KitExiste(const QString& codigo, const QString& empresa) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from kit where kitcodigo=:c and empresa=:e limit 1"),
                        {{"c", codigo}, {"e", empresa}})
              .IsEmpty();
}

// Looks for the rate of exactly that day. An earlier rate is not used instead: a day without one
// gives nullopt.
std::optional<double> TEntradaItemDados::Dolar(const QDate& data) {
  TConsulta q =
      AbrirConsulta(m_conexao, QStringLiteral("select valor from dolar where data=:d limit 1"), {{"d", data}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("valor")).AsFloat();
}

std::optional<double> TEntradaItemDados::UltimoPreco(const QString& cliente, const QString& codigo) {
  TConsulta q = AbrirConsulta(
      m_conexao,
      QStringLiteral("select vendadet.precovenda from venda inner join vendadet on venda.empresa=vendadet.empresa and "
                     "venda.numero=vendadet.numero where venda.cliente=:c and vendadet.codigo=:k order by venda.data "
                     "desc,venda.recno desc,vendadet.recno limit 0,1"),
      {{"c", cliente}, {"k", codigo}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("precovenda")).AsFloat();
}

// The table name cannot be bound, so it passes through TabelaSegura. The test for null is needed
// because tipo<>'R' yields null, not true, on a line without a type, and such a line would
// otherwise be missed.
bool TEntradaItemDados::ItemLancado(const QString& tabela, const QString& empresa, const QString& numero,
                                    const QString& codigo) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select recno,tipo from ") + TMovimentoDados::TabelaSegura(tabela) +
                            QStringLiteral(" where empresa=:e and numero=:n and codigo=:c and (tipo<>'R' or tipo is "
                                           "null) limit 1"),
                        {{"e", empresa}, {"n", numero}, {"c", codigo}})
              .IsEmpty();
}

// nullopt means the line is not there, which differs from a line whose quantity is 0.
std::optional<double> TEntradaItemDados::QtdeConsignada(const QString& recno) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select qtde from vendadet where recno=:r"), {{"r", recno}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("qtde")).AsFloat();
}

std::optional<RegrasLinha::EstadoIcms> TEntradaItemDados::Estado(const QString& descricao) {
  TConsulta q = AbrirConsulta(
      m_conexao,
      QStringLiteral("select icmscompra,icmsvenda,icmssubstituicao,margemlucropresumida from estado where "
                     "descricao=:d limit 1"),
      {{"d", descricao}});
  if (q.IsEmpty()) return std::nullopt;
  RegrasLinha::EstadoIcms e;
  e.IcmsCompra = q.FieldByName(QStringLiteral("icmscompra")).AsFloat();
  e.IcmsVenda = q.FieldByName(QStringLiteral("icmsvenda")).AsFloat();
  e.IcmsSubstituicao = q.FieldByName(QStringLiteral("icmssubstituicao")).AsFloat();
  e.MargemLucroPresumida = q.FieldByName(QStringLiteral("margemlucropresumida")).AsFloat();
  return e;
}

// Returns the rate and the reduction in the field order of Tributo, since the braces fill it by
// position.
std::optional<TEntradaItemDados::Tributo> TEntradaItemDados::TributoDe(const QString& codigo) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select icms,reducao from tributo where codigo=:c limit 1"),
                              {{"c", codigo}});
  if (q.IsEmpty()) return std::nullopt;
  return Tributo{q.FieldByName(QStringLiteral("icms")).AsFloat(), q.FieldByName(QStringLiteral("reducao")).AsFloat()};
}

// The braces fill TClienteParte by position, so their order must follow its fields: preco,
// limitecredito, estado, zona, vendedor, historico, empresa. ClienteComEstado builds the same list
// and has to change along with this one.
std::optional<TClienteParte> TEntradaItemDados::Cliente(const QString& fantasia) {
  TConsulta q = AbrirConsulta(
      m_conexao,
      QStringLiteral("select preco,limitecredito,estado,zona,vendedor,historico,empresa from cliente where "
                     "fantasia=:f limit 1"),
      {{"f", fantasia}});
  if (q.IsEmpty()) return std::nullopt;
  const auto s = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  return TClienteParte{s("preco"),    s("limitecredito"), s("estado"), s("zona"),
                       s("vendedor"), s("historico"),     s("empresa")};
}

// The left join keeps a customer whose state has no row in `estado`. The computed column
// tem_estado is 1 when a state row was joined and 0 otherwise.
std::optional<TEntradaItemDados::ClienteEstado> TEntradaItemDados::ClienteComEstado(const QString& fantasia) {
  std::optional<TConsulta> lida;
  try {
    lida = AbrirConsulta(m_conexao,
                         QStringLiteral("select c.preco,c.limitecredito,c.estado,c.zona,c.vendedor,c.historico,c.empresa,"
                                        "e.descricao is not null as tem_estado,e.icmscompra,e.icmsvenda,"
                                        "e.icmssubstituicao,e.margemlucropresumida from cliente c left join estado e "
                                        "on e.descricao=c.estado where c.fantasia=:f limit 1"),
                         {{"f", fantasia}});
  } catch (const ErroBanco&) {
    // Repeats the work as two reads. Neither is guarded here, so a failure in one of them goes to
    // the caller.
    const std::optional<TClienteParte> c = Cliente(fantasia);
    if (!c) return std::nullopt;
    return ClienteEstado{*c, Estado(c->Estado)};
  }
  const TConsulta& q = *lida;
  if (q.IsEmpty()) return std::nullopt;
  const auto s = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  ClienteEstado r{{s("preco"), s("limitecredito"), s("estado"), s("zona"), s("vendedor"), s("historico"), s("empresa")},
                  std::nullopt};
  // Testing the rates would not do: a state stored with all rates 0 still counts as found, while a
  // customer without a matching state keeps nullopt.
  if (q.FieldByName(QStringLiteral("tem_estado")).AsInteger() != 0) {
    RegrasLinha::EstadoIcms e;
    e.IcmsCompra = q.FieldByName(QStringLiteral("icmscompra")).AsFloat();
    e.IcmsVenda = q.FieldByName(QStringLiteral("icmsvenda")).AsFloat();
    e.IcmsSubstituicao = q.FieldByName(QStringLiteral("icmssubstituicao")).AsFloat();
    e.MargemLucroPresumida = q.FieldByName(QStringLiteral("margemlucropresumida")).AsFloat();
    r.Estado = e;
  }
  return r;
}

// nullopt means there is no such supplier, so a caller can tell that from a supplier whose state
// is blank.
std::optional<QString> TEntradaItemDados::EstadoFornecedor(const QString& fantasia) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select recno,estado from fornec where fantasia=:f limit 1"),
                              {{"f", fantasia}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("estado")).AsString();
}

bool TEntradaItemDados::Revenda(const QString& fantasia) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from revenda where fantasia=:f limit 1"),
                        {{"f", fantasia}})
              .IsEmpty();
}

// A database error gives the same answer as an unknown name, so the caller does not need to catch
// anything for this lookup.
std::optional<QString> TEntradaItemDados::VendedorPotencial(const QString& fantasia) {
  try {
    TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select vendedor from clipot where fantasia=:f limit 1"),
                                {{"f", fantasia}});
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName(QStringLiteral("vendedor")).AsString();
  } catch (const ErroBanco&) {
    // An installation without potential clients.
    return std::nullopt;
  }
}

// The dates come in no set order, and two titles due on one day give that date twice. Titles
// without a due date are skipped, so an empty list does not prove that the party has no titles.
QList<QDate> TEntradaItemDados::VencimentosEmAberto(const QString& cliente) {
  TConsulta q = AbrirConsulta(
      m_conexao, QStringLiteral("select datavencimento from recpag where cliente=:c and (tipo='2' or tipo='8')"),
      {{"c", cliente}});
  QList<QDate> datas;
  for (q.First(); !q.Eof(); q.Next())
    if (!q.FieldByName(QStringLiteral("datavencimento")).IsNull())
      datas << q.FieldByName(QStringLiteral("datavencimento")).AsDate();
  return datas;
}

// Looks for type '8' alone, one of the two types VencimentosEmAberto reads, and ignores the due
// date.
bool TEntradaItemDados::FundosPerdidos(const QString& cliente) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from recpag where cliente=:c and tipo='8' limit 1"),
                        {{"c", cliente}})
              .IsEmpty();
}

// A stored `demissao` marks the seller as dismissed whatever date it holds, a future one included.
std::optional<TVendedorParte> TEntradaItemDados::Vendedor(const QString& nome) {
  TConsulta q = AbrirConsulta(
      m_conexao, QStringLiteral("select nome,demissao,percentual from vendedor where nome=:n limit 1"), {{"n", nome}});
  if (q.IsEmpty()) return std::nullopt;
  return TVendedorParte{q.FieldByName(QStringLiteral("nome")).AsString(),
                        !q.FieldByName(QStringLiteral("demissao")).IsNull(),
                        q.FieldByName(QStringLiteral("percentual")).AsFloat()};
}

std::optional<TDocumentoEntrada> TEntradaItemDados::Danfe(const QString& empresa, const QString& notaFiscal) {
  TConsulta q = AbrirConsulta(
      m_conexao, QStringLiteral("select recno,numero,notafiscal from danfe where empresa=:e and notafiscal=:n limit 1"),
      {{"e", empresa}, {"n", notaFiscal}});
  if (q.IsEmpty()) return std::nullopt;
  return TDocumentoEntrada{q.FieldByName(QStringLiteral("recno")).AsInteger(),
                        q.FieldByName(QStringLiteral("numero")).AsString(),
                        q.FieldByName(QStringLiteral("notafiscal")).AsString()};
}

// `venda` is searched first, and `os` is read just when it has no match, so a sale wins if both
// hold the number. The table names are literals of this loop and need no TabelaSegura. The
// returned NotaFiscal is the argument itself, not a stored value.
std::optional<TDocumentoEntrada> TEntradaItemDados::DocumentoComNota(const QString& empresa, const QString& nf) {
  for (const char* tabela : {"venda", "os"}) {
    TConsulta q = AbrirConsulta(m_conexao,
                                QStringLiteral("select recno,numero from ") + QString::fromLatin1(tabela) +
                                    QStringLiteral(" where empresa=:e and nf=:n limit 1"),
                                {{"e", empresa}, {"n", nf}});
    if (!q.IsEmpty())
      return TDocumentoEntrada{q.FieldByName(QStringLiteral("recno")).AsInteger(),
                            q.FieldByName(QStringLiteral("numero")).AsString(), nf};
  }
  return std::nullopt;
}

// An empty result stands both for a missing header and for one whose company is blank.
QString TEntradaItemDados::EmpresaDoCabecalho(const QString& tabela, qint64 recno) {
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select empresa from ") + TMovimentoDados::TabelaSegura(tabela) +
                                  QStringLiteral(" where recno=:r"),
                              {{"r", recno}});
  return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("empresa")).AsString();
}

// Searches by number alone, with no company in the condition, and leaves the building of the
// header to TMovimentoDados.
std::optional<TCabecalhoMovimento> TEntradaItemDados::VendaPorNumero(const QString& numero) {
  TConsulta q =
      AbrirConsulta(m_conexao, QStringLiteral("select * from venda where numero=:n limit 1"), {{"n", numero}});
  if (q.IsEmpty()) return std::nullopt;
  return TMovimentoDados::Cabecalho(q);
}
