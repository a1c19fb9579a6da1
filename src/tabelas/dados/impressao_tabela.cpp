#include "tabelas/dados/impressao_tabela.h"

#include "platform/banco.h"
#include "tabelas/regras/listagem_tabela.h"

namespace {

QString campoTexto(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QLatin1String(nome));
  return f ? f->AsString() : QString();
}

double campoValor(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QLatin1String(nome));
  return f ? f->AsFloat() : 0;
}

// A product of a company: its description and four prices (empty and zero
// when it is not in stock).
struct ProdutoImpresso {
  QString Descricao;
  std::array<double, 4> Precos{};
};

ProdutoImpresso produtoImpresso(TConexao& rede, const QString& empresa, const QString& codigo) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select descricao,precovenda,precopromocao,precorevenda,precopromocaorevenda from estoque "
                          "where empresa=") +
           TextoSql(empresa) + QStringLiteral(" and codigo=") + TextoSql(codigo) + QStringLiteral(" limit 1"));
  q.Open();
  ProdutoImpresso p;
  if (q.Eof()) return p;
  p.Descricao = q.Fields(0).AsString();
  for (int i = 0; i < 4; ++i) p.Precos[size_t(i)] = q.Fields(i + 1).AsFloat();
  return p;
}

}  // namespace

void GravarLinhasImpTab(TConexao& tmp, const std::vector<TLinhaImpTab>& linhas) {
  TTransacao transacao(tmp);
  tmp.Executar(QStringLiteral("delete from imptab"));
  for (const TLinhaImpTab& linha : linhas) {
    TConsulta comando(&tmp);
    comando.SetSQL(QStringLiteral(
        "insert into imptab (custosecundario1,custosecundario2,custosecundario3,custosecundario4,varstring1,"
        "varstring2,varstring3,varstring4,vardouble1,vardouble2,vardouble3,vardouble4) values "
        "(:c1,:c2,:c3,:c4,:s1,:s2,:s3,:s4,:d1,:d2,:d3,:d4)"));
    for (int i = 0; i < 4; ++i) {
      const QString n = QString::number(i + 1);
      comando.ParamByName(QStringLiteral("c") + n) = linha.Custo[size_t(i)];
      comando.ParamByName(QStringLiteral("s") + n) = linha.Texto[size_t(i)];
      comando.ParamByName(QStringLiteral("d") + n) = linha.Valor[size_t(i)];
    }
    tmp.Executar(comando.TextoFinal());
  }
  transacao.Confirmar();
}

void GravarImpTab(TConexao& tmp, const std::vector<std::array<QString, 4>>& linhas) {
  std::vector<TLinhaImpTab> l;
  for (const auto& custo : linhas) l.push_back({custo, {}, {}});
  GravarLinhasImpTab(tmp, l);
}

std::vector<TLinhaImpTab> LinhasDoKit(TConexao& rede, TConsulta& kit) {
  std::vector<TLinhaImpTab> linhas;
  for (kit.First(); !kit.Eof(); kit.Next()) {
    const ProdutoImpresso p =
        produtoImpresso(rede, campoTexto(kit, "empresa"), campoTexto(kit, "codigoproduto"));
    TLinhaImpTab l;
    l.Custo[0] = campoTexto(kit, "kitcodigo");
    l.Custo[1] = campoTexto(kit, "codigoproduto");
    l.Texto[0] = p.Descricao;
    l.Valor[0] = campoValor(kit, "kitqtde");
    l.Texto[1] = campoTexto(kit, "descricao");
    l.Valor[1] = PrecoDaLinhaDoKit(campoValor(kit, "valor"), campoTexto(kit, "tipopreco"), p.Precos);
    linhas.push_back(l);
  }
  kit.First();
  return linhas;
}

std::vector<TLinhaImpTab> LinhasDasTabelasDePrecos(TConexao& rede, TConsulta& tabelas) {
  std::vector<TLinhaImpTab> linhas;
  for (tabelas.First(); !tabelas.Eof(); tabelas.Next()) {
    const QString codigo = campoTexto(tabelas, "tabelacodigo");
    TConsulta itens(&rede);
    itens.SetSQL(QStringLiteral("select i.codigo,coalesce((select e.descricao from estoque e where e.codigo=i.codigo "
                                "limit 1),i.descricao),i.preco from estoquepreco i where i.tabelacodigo=") +
                 TextoSql(codigo) + QStringLiteral(" order by i.codigo,i.recno"));
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
      TLinhaImpTab l;
      l.Custo = {codigo, campoTexto(tabelas, "descricao"), itens.Fields(0).AsString(), itens.Fields(1).AsString()};
      l.Valor[0] = itens.Fields(2).AsFloat();
      linhas.push_back(l);
    }
  }
  tabelas.First();
  return linhas;
}

std::vector<TLinhaImpTab> LinhasDaReceita(TConexao& rede, const QString& empresa, const QString& produto) {
  std::vector<TLinhaImpTab> linhas;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select codigo,empresabaixa,qtde,precocusto,perdapercentual from kitprima where empresa=") +
           TextoSql(empresa) + QStringLiteral(" and codigoproduto=") + TextoSql(produto) +
           QStringLiteral(" and codigo<>'' order by recno"));
  q.Open();
  if (q.Eof()) return linhas;
  const QString descricao = produtoImpresso(rede, empresa, produto).Descricao;
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaImpTab l;
    l.Custo = {empresa, produto, q.Fields(0).AsString(), q.Fields(1).AsString()};
    l.Texto[0] = descricao;
    l.Texto[1] = produtoImpresso(rede, q.Fields(1).AsString(), q.Fields(0).AsString()).Descricao;
    for (int i = 0; i < 3; ++i) l.Valor[size_t(i)] = q.Fields(i + 2).AsFloat();
    linhas.push_back(l);
  }
  return linhas;
}
