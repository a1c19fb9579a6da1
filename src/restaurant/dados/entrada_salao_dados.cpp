/*
 * Reads what an item entry needs before anything is written. PrimeiroProduto walks the candidate
 * lookups in order and hands each to Produto, which runs one statement and copies its row into
 * TProdutoEntrada. Each method builds its own TConsulta on the shared m_rede connection and keeps
 * nothing between calls, so the order of calls is free. A search that matches no row gives
 * nullopt, 0 or an empty list, not an error.
 */
#include "restaurant/dados/entrada_salao_dados.h"

#include "platform/banco.h"
#include "restaurant/regras/melvora_regras.h"
#include "stock/dados/regras_pis_cofins.h"

namespace {

QString textoEntrada(const TConsulta& q, const char* nome) {
  // A column the statement did not return reads as empty text here, and as 0 in numeroEntrada, so
  // a name dropped from a select shows up as a blank field and not as an error.
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsString() : QString();
}

double numeroEntrada(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsFloat() : 0;
}

QStringList nomesEntrada(TConsulta& q) {
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

}  // namespace

std::optional<TProdutoEntrada> TEntradaSalaoDados::Produto(const RegrasSalao::TBuscaProduto& busca,
                                                           const QString& empresa) {
  // An empty code would otherwise match a product stored with a blank code.
  if (busca.Codigo.isEmpty()) return std::nullopt;
  TConsulta q(&m_rede);
  // The column comes from the rules' two names only.
  const QString coluna = QLatin1String(busca.Coluna) == QLatin1String("codigofornecedor")
                             ? QStringLiteral("codigofornecedor")
                             : QStringLiteral("codigo");
  // With it, in the same statement, what the item's save takes of it.
  q.SetSQL(QStringLiteral("select e.codigofornecedor,e.unidade,e.detalhada,e.tributaria,e.empresabaixa,e.observacao,"
                          "e.pesavel,e.precovenda,e.precopromocao,e.minimo,") +
           ColunasProdutoDoItemSalao() + QStringLiteral(" from estoque e") + JuncaoRegrasPisCofins(QStringLiteral("e")) +
           QStringLiteral(" where e.") + coluna + QStringLiteral("=:c and e.empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = busca.Codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TProdutoEntrada p;
  // recno, codigo, descricao, empresa, tipoproduto and saldo are not in the list spelt out above:
  // they have to come from ColunasProdutoDoItemSalao, so a change there reaches these fields too.
  p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  p.Codigo = textoEntrada(q, "codigo");
  p.CodigoFornecedor = textoEntrada(q, "codigofornecedor");
  p.Descricao = textoEntrada(q, "descricao");
  p.Unidade = textoEntrada(q, "unidade");
  p.Detalhada = textoEntrada(q, "detalhada");
  p.Tributaria = textoEntrada(q, "tributaria");
  p.Empresa = textoEntrada(q, "empresa");
  p.EmpresaBaixa = textoEntrada(q, "empresabaixa").trimmed();
  p.Observacao = textoEntrada(q, "observacao");
  p.Pesavel = textoEntrada(q, "pesavel");
  p.TipoProduto = textoEntrada(q, "tipoproduto");
  p.PrecoVenda = numeroEntrada(q, "precovenda");
  p.PrecoPromocao = numeroEntrada(q, "precopromocao");
  p.Minimo = numeroEntrada(q, "minimo");
  p.Saldo = numeroEntrada(q, "saldo");
  p.DoItem = ProdutoDoItemSalaoDaConsulta(q, p.Codigo, p.Empresa);
  return p;
}

std::optional<TProdutoEntrada> TEntradaSalaoDados::PrimeiroProduto(
    const std::vector<RegrasSalao::TBuscaProduto>& buscas, const QString& empresa, QString* codigoAchado) {
  // Order is priority: with lookups for 789 and then 12, a hit on 789 means 12 is not asked.
  // codigoAchado is written on a hit only, so the caller's string keeps its old value when nothing
  // is found.
  for (const auto& b : buscas)
    if (auto p = Produto(b, empresa)) {
      if (codigoAchado) *codigoAchado = b.Codigo;
      return p;
    }
  return std::nullopt;
}

double TEntradaSalaoDados::AliquotaIcms(const QString& tributaria) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select icms,reducao from tributo where codigo=:t limit 0,1"));
  q.ParamByName(QStringLiteral("t")) = tributaria;
  q.Open();
  return q.Eof() ? 0 : RegrasMelvora::AliquotaIcms(q.Fields(0).AsFloat(), q.Fields(1).AsFloat());
}

double TEntradaSalaoDados::PercentualGarcom(const QString& nome) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select percentual from vendedor where nome=:n limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = nome;
  q.Open();
  return q.Eof() ? 0 : q.Fields(0).AsFloat();
}

QStringList TEntradaSalaoDados::Garcons(const QString& empresa, bool qualquerTipo) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select nome from vendedor where (empresa=:e or empresa='' or empresa is null)") +
           (qualquerTipo ? QString() : QStringLiteral(" and tipo='garcom'")) +
           QStringLiteral(" and (demissao='' or demissao is null) order by nome"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  return nomesEntrada(q);
}
