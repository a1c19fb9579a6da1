/*
 * Copies a product's kitprima rows from its own company into the target companies, one insert per
 * missing raw material, on the connection that EscritaRede supplies. The source rows are read once
 * and walked again for each target. A target is tested for the product in estoque, then for the
 * raw material, then for a kit row already holding it. Stock gaps are collected in Faltas, while a
 * raw material already in the kit is passed over without a record.
 */
#include "tabelas/dados/clonagem_kit.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

bool existeClonagemKit(TConexao& c, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : params) q.ParamByName(nome) = valor;
  q.Open();
  return !q.IsEmpty();
}

}  // namespace

TResultadoClonagem ClonarKitPrima(EscritaRede& escrita, const TClonagemKit& k) {
  TConexao& c = escrita.Conexao();
  TResultadoClonagem r;
  TConsulta origem(&c);
  origem.SetSQL(QStringLiteral("select codigo,qtde,precocusto from kitprima where codigoproduto=:p and empresa=:e "
                               "order by recno"));
  origem.ParamByName(QStringLiteral("p")) = k.Produto;
  origem.ParamByName(QStringLiteral("e")) = k.Empresa;
  origem.Open();
  r.Origem = origem.RecordCount();
  const QString emEstoque = QStringLiteral("select 1 from estoque where empresa=:e and codigo=:c limit 1");
  for (const QString& empresa : k.Empresas) {
    if (!existeClonagemKit(c, emEstoque, {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), k.Produto}})) {
      // One entry with an empty code stands for the whole target; its raw materials are not looked
      // up.
      r.Faltas.push_back({empresa, QString()});
      continue;
    }
    // The previous target left the cursor at the end, so it is rewound here. Three source rows and
    // two fully stocked targets with empty kits give six inserts.
    for (origem.First(); !origem.Eof(); origem.Next()) {
      const QString codigo = origem.FieldByName(QStringLiteral("codigo")).AsString();
      if (!existeClonagemKit(c, emEstoque, {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), codigo}})) {
        r.Faltas.push_back({empresa, codigo});
        continue;
      }
      // The target's kit of this product already holding this raw material.
      if (existeClonagemKit(c,
                            QStringLiteral("select 1 from kitprima where empresa=:e and codigoproduto=:p and "
                                           "codigo=:c limit 1"),
                            {{QStringLiteral("e"), empresa}, {QStringLiteral("p"), k.Produto},
                             {QStringLiteral("c"), codigo}}))
        continue;
      TConsulta insercao(&c);
      insercao.SetSQL(QStringLiteral("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,"
                                     "precocusto) values (:e,:p,:c,:q,:b,:pc)"));
      insercao.ParamByName(QStringLiteral("e")) = empresa;
      insercao.ParamByName(QStringLiteral("p")) = k.Produto;
      insercao.ParamByName(QStringLiteral("c")) = codigo;
      insercao.ParamByName(QStringLiteral("q")) = origem.FieldByName(QStringLiteral("qtde")).AsFloat();
      insercao.ParamByName(QStringLiteral("b")) = k.EmpresaBaixa;
      insercao.ParamByName(QStringLiteral("pc")) = origem.FieldByName(QStringLiteral("precocusto")).AsFloat();
      // Sent through EscritaRede so that the insert belongs to its write; a failure leaves this
      // function as an exception and no result is returned.
      escrita.Executar(insercao);
      ++r.Inseridas;
    }
  }
  return r;
}
