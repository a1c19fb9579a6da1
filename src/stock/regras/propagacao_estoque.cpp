/*
 * Turns one product save into lists of SQL statements, without running any of them. Each public
 * function reads the same TEntrada, compares old values with new ones and returns an empty list
 * when there is nothing to carry over. The code, description and unit steps rewrite rows of the
 * save company, apart from two code steps that span companies; the synchronisation and price
 * functions write to `estoque` across the visible companies. Code steps have to run before
 * description and unit steps, because the latter look for rows by e.Codigo, which is already the
 * new code.
 */
#include "stock/regras/propagacao_estoque.h"

#include "shared/rotinas_numero.h"

namespace RegrasPropagacaoEstoque {

namespace {

// A column absent from the map reads as an empty text, so absent and empty are the same value to
// the callers.
QString valor(const std::map<QString, QString>& m, const QString& chave) {
  const auto it = m.find(chave);
  return it == m.end() ? QString() : it->second;
}

// Compares texts, not numbers: "10" and "10.0" count as a change.
bool mudou(const TEntrada& e, const QString& campo) { return valor(e.Inicio, campo) != valor(e.Gravado, campo); }

// "update <tabela> set <coluna>=:novo where <chave>=:antigo" plus the company
// when `comEmpresa`.
TComando troca(const char* tabela, const char* coluna, const char* chave, const QString& novo, const QString& antigo,
               const QString& empresa, bool comEmpresa, Banco onde = Banco::Rede) {
  TComando c;
  c.Tabela = QString::fromLatin1(tabela);
  c.Onde = onde;
  // The condition names the old value, so once the statement has run it no longer finds the
  // changed rows. Whoever needs those rows through Linhas must select them before the update.
  c.Linhas = QString::fromLatin1(chave) + QStringLiteral("=:antigo");
  c.Valores[QStringLiteral("novo")] = novo;
  c.Valores[QStringLiteral("antigo")] = antigo;
  if (comEmpresa) {
    c.Linhas += QStringLiteral(" and Empresa=:empresa");
    c.Valores[QStringLiteral("empresa")] = empresa;
  }
  // Table and column names are joined into the text because they cannot be bound; they come from
  // literals in this unit, while the product's values go through placeholders. Sql reuses Linhas
  // so that both name the same rows.
  c.Sql = QStringLiteral("update ") + c.Tabela + QStringLiteral(" set ") + QString::fromLatin1(coluna) +
          QStringLiteral("=:novo where ") + c.Linhas;
  return c;
}

// The visible-company condition with its bound values.
QString condicaoEmpresas(const QStringList& empresas, std::map<QString, QVariant>& valores) {
  // For two companies this gives "(Empresa=:e0 or Empresa=:e1)" and binds e0 and e1. The
  // parentheses matter because the caller puts "codigo=:codigo and" in front, and "and" binds
  // tighter than "or". An empty list would give "()", which is not valid SQL; the caller has
  // already made sure of more than one company.
  QStringList ou;
  for (int i = 0; i < empresas.size(); ++i) {
    const QString p = QStringLiteral("e%1").arg(i);
    ou << QStringLiteral("Empresa=:") + p;
    valores[p] = empresas.at(i);
  }
  return QLatin1Char('(') + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// With a single visible company there is no other one to carry values to, so both group functions
// stop here.
bool variasEmpresas(const TEntrada& e) { return e.EmpresasVisiveis.size() > 1; }

}  // namespace

// An empty old code means there are no earlier rows to follow, so no step is made. The statements
// match by the old code, which is why both codes are needed and e.Codigo is not used.
std::vector<TPasso> PassosCodigo(const TEntrada& e) {
  if (e.CodigoAntigo.isEmpty() || e.CodigoAntigo == e.CodigoNovo) return {};
  const QString& n = e.CodigoNovo;
  const QString& a = e.CodigoAntigo;
  const QString& emp = e.Empresa;
  auto padrao = [&](const char* tabela, Banco onde = Banco::Rede) {
    return troca(tabela, "Codigo", "Codigo", n, a, emp, true, onde);
  };
  const QString fim = QStringLiteral(". Aguarde um Instante !!!");
  // The total of 15 is written in the text, so adding or removing a step means renumbering the
  // notices. arg() runs before the other texts are appended, so it only sees its own placeholder.
  auto aviso = [&](int i, const char* texto) {
    return QStringLiteral("[ %1 / 15 ] ").arg(i) + QString::fromUtf8(texto) + fim;
  };
  // Tables holding the code in two columns, `kitprima` and `matprima`, get one statement per
  // column, since either column can match on its own: a row whose CodigoProduto is the old code
  // but whose Codigo is another keeps its Codigo.
  return {
      {aviso(1, "Alterando Código das Vendas"), {padrao("vendadet"), padrao("vendadetcp"), padrao("grademovimento")}},
      {aviso(2, "Alterando Código de O.S"), {padrao("osdet")}},
      {aviso(3, "Alterando Serial de Compra"), {padrao("seriecp")}},
      {aviso(4, "Alterando Número de Série"), {padrao("serie")}},
      // Kit sheets of the renamed company only: the same code in another
      // company is another product.
      {aviso(5, "Alterando Código de Kit Matéria Prima"),
       {troca("kitprima", "Codigo", "Codigo", n, a, emp, true),
        troca("kitprima", "CodigoProduto", "CodigoProduto", n, a, emp, true)}},
      {aviso(6, "Alterando Código em Histórico das Vendas"), {padrao("dethst"), padrao("vendedorcom")}},
      {aviso(7, "Alterando Código em Histórico das O.S"), {padrao("osdethst")}},
      {aviso(8, "Alterando Código em Kit de Produto"),
       {troca("kit", "CodigoProduto", "CodigoProduto", n, a, emp, true)}},
      {aviso(9, "Alterando Matéria Prima"),
       {padrao("matprima"), troca("matprima", "CodigoRelacao", "CodigoRelacao", n, a, emp, true)}},
      {aviso(10, "Alterando Produtos a Produzir"), {padrao("produtos")}},
      {aviso(11, "Alterando Produtos Histórico"), {padrao("prodthst")}},
      {aviso(12, "Alterando Validade"), {padrao("validade")}},
      {aviso(13, "Alterando Ajuste de Estoque"), {padrao("ajuste", Banco::Local)}},
      // Quotations and multiple prices belong to the code in every company.
      {aviso(14, "Alterando Cotação de Estoque"), {troca("cotacao", "Codigo", "Codigo", n, a, emp, false)}},
      {aviso(15, "Alterando estoque multiplo"), {troca("estoquepreco", "Codigo", "Codigo", n, a, emp, false)}},
  };
}

// Rows are matched by code, company and old description together, so a line whose description was
// edited by hand keeps its text.
std::vector<TPasso> PassosDescricao(const TEntrada& e) {
  if (e.DescricaoAntiga.isEmpty() || e.DescricaoAntiga == e.DescricaoNova) return {};
  auto comando = [&](const char* tabela, bool longa) {
    TComando c;
    c.Tabela = QString::fromLatin1(tabela);
    // The long form must run before the short one, as the steps below list them. It recognises a
    // row by Descricao still holding the old text; after the short statement that would no longer
    // match, and Detalhada would keep the old description. A row with a Detalhada of its own fails
    // the first condition and keeps it.
    c.Linhas = (longa ? QStringLiteral("Detalhada=:antigo and Descricao=:antigo") : QStringLiteral("Descricao=:antigo")) +
               QStringLiteral(" and Empresa=:empresa and Codigo=:codigo");
    c.Sql = QStringLiteral("update ") + c.Tabela +
            (longa ? QStringLiteral(" set Detalhada=:novo where ") : QStringLiteral(" set Descricao=:novo where ")) +
            c.Linhas;
    c.Valores = {{QStringLiteral("novo"), e.DescricaoNova},
                 {QStringLiteral("antigo"), e.DescricaoAntiga},
                 {QStringLiteral("empresa"), e.Empresa},
                 {QStringLiteral("codigo"), e.Codigo}};
    return c;
  };
  auto aviso = [](int i, const char* texto) {
    return QStringLiteral("[ %1 / 6 ] ").arg(i) + QString::fromUtf8(texto) + QStringLiteral(". Aguarde um Instante !!!");
  };
  return {
      {aviso(1, "Alterando Descrição das Vendas"), {comando("vendadet", true), comando("vendadet", false)}},
      {aviso(2, "Alterando Descrição das O.S"), {comando("osdet", true), comando("osdet", false)}},
      {aviso(3, "Alterando Descrição das Vendas Histórico"), {comando("dethst", true), comando("dethst", false)}},
      {aviso(4, "Alterando Descrição das O.S"), {comando("osdethst", true), comando("osdethst", false)}},
      {aviso(5, "Alterando Descrição da Matéria Prima"), {comando("matprima", false)}},
      {aviso(6, "Alterando Descrição de Produtos Produção"), {comando("produtos", false)}},
  };
}

// Makes one statement per attribute that is switched on and has changed, covering all visible
// companies at once; the save company is not left out of the condition.
std::vector<TPasso> PassosSincronizacao(const TEntrada& e) {
  std::vector<TPasso> passos;
  if (!variasEmpresas(e)) return passos;
  const TSincronizar& s = e.Sincronizar;
  // `campo` is the key in the value maps and `coluna` the name written in the SQL. `naoVazio`
  // marks attributes whose clearing stays in the save company.
  const struct {
    const char* campo;
    const char* coluna;
    bool ligado;
    bool naoVazio;
    const char* aviso;
  } atributos[] = {{"Peso", "peso", s.Peso, false, ""},
                   {"TipoProduto", "tipoproduto", s.Tipo, false, ""},
                   {"Unidade", "unidade", s.Unidade, false, ""},
                   {"Detalhada", "detalhada", s.Detalhada, false, ""},
                   {"Localizacao", "localizacao", s.Localizacao, false, ""},
                   {"Grupo", "Grupo", s.Grupo, true, "Sincronizando Grupo"},
                   {"Fornecedor", "fornecedor", s.Fornecedor, true, "Sincronizando Fornecedor"},
                   {"SubGrupo", "SubGrupo", s.SubGrupo, true, "Sincronizando Sub Grupo"}};
  for (const auto& a : atributos) {
    const QString campo = QString::fromLatin1(a.campo);
    if (!a.ligado || !mudou(e, campo)) continue;
    const QString novo = valor(e.Gravado, campo);
    // A cleared Grupo, Fornecedor or SubGrupo is not carried over, while a cleared Localizacao,
    // for example, empties the column in the other companies too.
    if (a.naoVazio && novo.isEmpty()) continue;
    TComando c;
    c.Tabela = QStringLiteral("estoque");
    if (campo == QLatin1String("Peso")) {
      const double peso = RotinasNumero::TextoParaValor(novo);
      // Peso is bound as a number, and a weight that reads as 0 is not sent, so it never
      // overwrites the weight of another company.
      if (peso == 0) continue;
      c.Valores[QStringLiteral("valor")] = peso;
    } else {
      c.Valores[QStringLiteral("valor")] = novo;
    }
    c.Valores[QStringLiteral("hoje")] = e.Hoje;
    c.Valores[QStringLiteral("codigo")] = e.Codigo;
    // This call also adds the company values to c.Valores, so its placeholder names e0, e1 and so
    // on must stay apart from valor, hoje and codigo.
    c.Linhas = QStringLiteral("codigo=:codigo and ") + condicaoEmpresas(e.EmpresasVisiveis, c.Valores);
    c.Sql = QStringLiteral("update estoque set ") + QString::fromLatin1(a.coluna) +
            QStringLiteral("=:valor,atualizado=:hoje where ") + c.Linhas;
    passos.push_back({QString::fromUtf8(a.aviso), {c}});
  }
  return passos;
}

// Makes one question per changed price, in the order of the table below, each with its own
// statements, so that every answer can be applied separately. TSincronizar plays no part here.
std::vector<TPrecoGrupo> PrecosGrupo(const TEntrada& e) {
  std::vector<TPrecoGrupo> precos;
  if (!variasEmpresas(e)) return precos;
  const struct {
    const char* campo;
    const char* pergunta;
    const char* margem;
  } campos[] = {
      {"PrecoCusto", "o preço de custo", nullptr},
      {"Tributaria", "o situação tributária", nullptr},
      {"PrecoCompra", "o preço de compra", nullptr},
      {"PrecoPromocao", "o preço de promoção", nullptr},
      {"PrecoRevenda", "o preço de revenda", "MargemLucroRevenda"},
      {"PrecoMinimo", "o preço de mínimo", nullptr},
      {"PrecoPromocaoRevenda", "o preço de promoção de revenda", nullptr},
      {"CustoMedio", "o custo médio", nullptr},
      {"PrecoVenda", "o preço de venda", "MargemLucro"},
  };
  // Only the price decides whether there is a question: a margin changed alone, with its price
  // unchanged, brings none.
  for (const auto& p : campos) {
    const QString campo = QString::fromLatin1(p.campo);
    if (!mudou(e, campo)) continue;
    TPrecoGrupo g;
    g.Campo = campo;
    g.Pergunta = QStringLiteral("Deseja alterar ") + QString::fromUtf8(p.pergunta) +
                 QStringLiteral(" em todas as empresas do grupo ??");
    const QString novo = valor(e.Gravado, campo);
    for (const QString& empresa : e.EmpresasVisiveis) {
      // The save company already holds the new value. The comparison ignores case, so with "A",
      // "B" and "C" visible and "a" saving, two statements are made.
      if (empresa.compare(e.Empresa, Qt::CaseInsensitive) == 0) continue;
      TComando c;
      c.Tabela = QStringLiteral("estoque");
      c.Sql = QStringLiteral("update estoque set ") + campo + QStringLiteral("=:valor");
      // Tributaria is bound as its text; the other fields are prices or costs and go as numbers.
      if (campo == QLatin1String("Tributaria")) {
        c.Valores[QStringLiteral("valor")] = novo;
      } else {
        c.Valores[QStringLiteral("valor")] = RotinasNumero::TextoParaValor(novo);
      }
      // The margin goes in the same statement as its price, so the two cannot drift apart in the
      // other company. It is taken from the saved values whether or not it changed, and must be
      // added before the "where" part.
      if (p.margem) {
        c.Sql += QLatin1Char(',') + QString::fromLatin1(p.margem) + QStringLiteral("=:margem");
        c.Valores[QStringLiteral("margem")] =
            RotinasNumero::TextoParaValor(valor(e.Gravado, QString::fromLatin1(p.margem)));
      }
      c.Linhas = QStringLiteral("codigo=:codigo and empresa=:empresa");
      c.Sql += QStringLiteral(",atualizado=:hoje where ") + c.Linhas;
      c.Valores[QStringLiteral("hoje")] = e.Hoje;
      c.Valores[QStringLiteral("codigo")] = e.Codigo;
      c.Valores[QStringLiteral("empresa")] = empresa;
      g.Passo.Comandos.push_back(c);
    }
    precos.push_back(g);
  }
  return precos;
}

// Unit changes reach the save company's rows only; the other companies' product record is left to
// PassosSincronizacao.
std::vector<TPasso> PassosUnidade(const TEntrada& e) {
  const QString antiga = valor(e.Inicio, QStringLiteral("Unidade"));
  const QString nova = valor(e.Gravado, QStringLiteral("Unidade"));
  if (antiga.isEmpty() || antiga == nova) return {};
  auto comando = [&](const char* tabela, Banco onde = Banco::Rede) {
    TComando c;
    c.Tabela = QString::fromLatin1(tabela);
    c.Onde = onde;
    // Only lines still in the old unit change: when the product goes from "UN" to "PC", a line
    // recorded in "CX" stays as it is.
    c.Linhas = QStringLiteral("unidade=:antigo and codigo=:codigo and Empresa=:empresa");
    c.Sql = QStringLiteral("update ") + c.Tabela + QStringLiteral(" set unidade=:novo where ") + c.Linhas;
    c.Valores = {{QStringLiteral("novo"), nova},
                 {QStringLiteral("antigo"), antiga},
                 {QStringLiteral("codigo"), e.Codigo},
                 {QStringLiteral("empresa"), e.Empresa}};
    return c;
  };
  // The total of 8 must follow the number of steps listed below. The last step goes to the local
  // database, so it needs a different connection from the other seven.
  auto aviso = [](int i, const char* texto) {
    return QStringLiteral("[ %1 / 8 ] ").arg(i) + QString::fromUtf8(texto) + QStringLiteral(". Aguarde um Instante !!!");
  };
  return {
      {aviso(1, "Alterando Unidade das Vendas"), {comando("vendadet")}},
      {aviso(2, "Alterando Unidade de O.S"), {comando("osdet")}},
      {aviso(3, "Alterando Unidade em Histórico das Vendas"), {comando("dethst")}},
      {aviso(4, "Alterando Unidade em Histórico das O.S"), {comando("osdethst")}},
      {aviso(5, "Alterando Matéria Prima"), {comando("matprima")}},
      {aviso(6, "Alterando Produtos a Produzir"), {comando("produtos")}},
      {aviso(7, "Alterando Produtos Histórico"), {comando("prodthst")}},
      {aviso(8, "Alterando Ajuste de Estoque"), {comando("ajuste", Banco::Local)}},
  };
}

}  // namespace RegrasPropagacaoEstoque
