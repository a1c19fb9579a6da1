/*
 * Turns a parsed supplier note into database rows, in two stages. The three lookups read straight
 * from `rede` and tell the caller what is already there; GravarCompra then writes the result, and
 * itself looks for no supplier, product or earlier import, so the caller settles those beforehand.
 * Each statement of that write goes through executarEntradaXml, which runs it and gives its text
 * to the TTransacao, so that what is replicated belongs to the same commit as the rows. The fiscal
 * tables and the stock rows also pass a TCarimboFiscal.
 */
#include "nfe/dados/nfe_entrada_xml_dados.h"

#include <QVariant>
#include <utility>

#include "platform/banco.h"
#include "schema/regras_estoque.h"
#include "shared/escrita_rede.h"

namespace NfeEntradaXmlDados {

namespace {

// The statement held for replication until the write commits.
void executarEntradaXml(TTransacao& transacao, TConsulta& q) {
  // A statement that touched no row is not held, since it has nothing to replicate.
  if (q.ExecSQL() > 0) transacao.Reter(q.TextoFinal());
}

// A statement with its values bound, run and held for replication; the
// fiscal rows `carimbo` names are stamped right after it.
void executarEntradaXml(TTransacao& transacao, TConexao& rede, const QString& sql,
                        std::initializer_list<std::pair<const char*, QVariant>> valores,
                        const TCarimboFiscal& carimbo = {}) {
  TConsulta q(&rede);
  q.SetSQL(sql);
  // A placeholder that occurs twice in the SQL is listed once here: `:nome` in the supplier insert
  // fills both `nome` and `fantasia`.
  for (const auto& [nome, valor] : valores) q.ParamByName(QLatin1String(nome)) = valor;
  if (carimbo.Vazio()) {
    executarEntradaXml(transacao, q);
    return;
  }
  // With a stamp, ExecutarCarimbando runs the statement and `q` serves just to build its final
  // text. The texts it puts in `escritos` are held in their order.
  QStringList escritos;
  if (ExecutarCarimbando(rede, q.TextoFinal(), carimbo, &escritos) > 0)
    for (const QString& s : escritos) transacao.Reter(s);
}

// A column name cannot be bound as a value, so it is compared with the two accepted names before
// it becomes part of the SQL text. Another name throws before the query is opened.
QString colunaProdutoEntradaXml(const QString& coluna) {
  if (coluna != QLatin1String("codigo") && coluna != QLatin1String("codigofornecedor"))
    throw ErroBanco(QStringLiteral("Coluna de busca inválida: ") + coluna);
  return coluna;
}

}  // namespace

// The note's document type picks the column, `cpf` or `cgc`, and both spellings of the number are
// tried against it. An absent supplier gives nullopt, which differs from a registered one whose
// `fantasia` is empty.
std::optional<QString> BuscarFornecedor(TConexao& rede, const NfeEntradaXml::TFornecedorXml& f) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select fantasia from fornec where %1 in (:a,:b) limit 1")
               .arg(f.Cpf ? QStringLiteral("cpf") : QStringLiteral("cgc")));
  q.ParamByName(QStringLiteral("a")) = f.Documento;
  q.ParamByName(QStringLiteral("b")) = f.DocumentoPontuado;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsString();
}

std::optional<NfeEntradaXml::TProdutoEntrada> BuscarProduto(TConexao& rede, const QString& empresa,
                                                             const QString& coluna, const QString& valor) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,codigo,codigofornecedor,descricao,tipoproduto from estoque where "
                          "TipoProduto='Produto' and empresa=:e and %1=:v limit 1")
               .arg(colunaProdutoEntradaXml(coluna)));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  // A blank value counts as not found even when a row came back: a note line without a supplier
  // code would otherwise match a product whose `codigofornecedor` is empty too.
  if (q.IsEmpty() || valor.trimmed().isEmpty()) return std::nullopt;
  NfeEntradaXml::TProdutoEntrada p;
  p.Recno = q.Fields(0).AsInteger();
  p.Codigo = q.Fields(1).AsString();
  p.CodigoFornecedor = q.Fields(2).AsString();
  p.Descricao = q.Fields(3).AsString();
  p.Servico = q.Fields(4).AsString() == QStringLiteral("Serviço");
  return p;
}

// The `CP%` condition limits the match to purchases whose number begins with CP. GravarCompra
// stores the number exactly as given, so an import is recognised later only if the caller numbered
// it that way.
bool CompraJaImportada(TConexao& rede, const QString& empresa, const QString& fornecedor, const QString& nf) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno from venda where tipo='2' and empresa=:e and cliente=:c and nf=:nf and "
                          "numero like 'CP%' limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("c")) = fornecedor;
  q.ParamByName(QStringLiteral("nf")) = nf;
  q.Open();
  return !q.IsEmpty();
}

// The lambda reads `c` and `novo` and changes nothing outside the transaction, so it can be run
// again from its start without counting a line twice.
void GravarCompra(TConexao& rede, const NfeEntradaXml::TCompraXml& c, const NfeEntradaXml::TFornecedorXml* novo) {
  RepetirTransacao(rede, [&](TTransacao& transacao) {
    // A null `novo` means the supplier is already registered. For a new one the name also becomes
    // the `fantasia`, and the header and payables refer to the supplier by `c.Fornecedor`, so that
    // field has to hold the same name for them to point at this row.
    if (novo)
      executarEntradaXml(
          transacao, rede,
          QStringLiteral("insert into fornec (empresa,nome,fantasia,%1,inscricaoestadual,fonecomercial,cep,endereco,"
                         "numero,bairro,cidade,uf,pais) values (:empresa,:nome,:nome,:doc,:ie,:fone,:cep,:end,:num,"
                         ":bairro,:cidade,:uf,:pais)")
              .arg(novo->Cpf ? QStringLiteral("cpf") : QStringLiteral("cgc")),
          {{"empresa", c.Empresa}, {"nome", novo->Nome}, {"doc", novo->Documento}, {"ie", novo->Ie},
           {"fone", novo->Fone}, {"cep", novo->Cep}, {"end", novo->Logradouro}, {"num", novo->Numero},
           {"bairro", novo->Bairro}, {"cidade", novo->Municipio}, {"uf", novo->Uf}, {"pais", novo->Pais}});
    // `tipo` '2' marks the purchase, here and on its lines, and the lines carry the same company
    // and number.
    executarEntradaXml(
        transacao, rede,
        QStringLiteral("insert into venda (empresa,numero,tipo,data,cliente,descontototal,importacao,acrescimototal,"
                       "frete,total,observacao,operador,nf) values (:empresa,:numero,'2',:data,:cliente,:desconto,"
                       ":importacao,:acrescimo,:frete,:total,:obs,:operador,:nf)"),
        {{"empresa", c.Empresa}, {"numero", c.Numero}, {"data", c.Data}, {"cliente", c.Fornecedor},
         {"desconto", c.Desconto}, {"importacao", c.Importacao}, {"acrescimo", c.Acrescimo}, {"frete", c.Frete},
         {"total", c.Total}, {"obs", c.Observacao}, {"operador", c.Operador}, {"nf", c.Nf}},
        TCarimboFiscal::Inseridos(QStringLiteral("venda")));
    // What a purchase line does to its product's balance.
    const int direcao = EfeitoNoSaldo(QStringLiteral("2"));
    // The balance is changed inside the update rather than read first, so a movement saved
    // meanwhile is not overwritten, and two lines of one product add up. With a `direcao` of 1, a
    // null balance and lines of 3 and 2 end at 5.
    for (const NfeEntradaXml::TItemCompra& it : c.Itens) {
      if (!it.Servico)
        executarEntradaXml(transacao, rede, QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where recno=:r"),
                           {{"d", direcao * it.Qtde}, {"r", it.RecnoProduto}},
                           TCarimboFiscal::Registros(QStringLiteral("estoque"), {it.RecnoProduto}));
      // Services get their line as well; what they skip is the balance update above.
      executarEntradaXml(
          transacao, rede,
          QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,codigofornecedor,descricao,detalhada,unidade,"
                         "qtde,precovenda,icms,icmssubstituicao,ipi,vlipi,sittrib,mva,total) values (:empresa,:numero,"
                         "'2',:codigo,:codfor,:descricao,:detalhada,:unidade,:qtde,:preco,:icms,:icmsst,:ipi,:vlipi,"
                         ":sittrib,:mva,:total)"),
          {{"empresa", c.Empresa}, {"numero", c.Numero}, {"codigo", it.Codigo}, {"codfor", it.CodigoFornecedor},
           {"descricao", it.Descricao}, {"detalhada", it.Detalhada}, {"unidade", it.Unidade}, {"qtde", it.Qtde},
           {"preco", it.PrecoVenda}, {"icms", it.Icms}, {"icmsst", it.IcmsSubstituicao}, {"ipi", it.Ipi},
           {"vlipi", it.VlIpi}, {"sittrib", it.SitTrib}, {"mva", it.Mva}, {"total", it.Total}},
          TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
    }
    // A purchase without instalments writes no payable. The values go in as given, without being
    // compared with `c.Total`, and these rows carry no fiscal stamp.
    for (const NfeEntradaXml::TParcelaCompra& p : c.Parcelas)
      executarEntradaXml(
          transacao, rede,
          QStringLiteral("insert into recpag (tipo,empresa,documento,cliente,datadocumento,datavencimento,valorprevisto,"
                         "tipolancamento,nf,historico,operador,conciliado) values ('1',:empresa,:doc,:cliente,:data,"
                         ":venc,:valor,'NORMAL',:nf,:hist,:operador,'NÃO')"),
          {{"empresa", c.Empresa}, {"doc", p.Documento}, {"cliente", c.Fornecedor}, {"data", c.Data},
           {"venc", p.Vencimento}, {"valor", p.Valor}, {"nf", c.Nf}, {"hist", p.Historico}, {"operador", c.Operador}});
  });
}

}  // namespace NfeEntradaXmlDados
