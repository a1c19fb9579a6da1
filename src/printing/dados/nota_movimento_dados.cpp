/*
 * Looks up a product's kind and unit weight over one connection, and passes the invoice's lines
 * and header entries on to GravarLinhasNota and GravarDadosNota, which do the writing.
 */
#include "printing/dados/nota_movimento_dados.h"

#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/dados/nota_fiscal_venda_dados.h"
#include "shared/rotinas_numero.h"

TProdutoNotaMovimento LerProdutoNotaMovimento(TConexao& rede, const QString& codigo, const QString& empresa) {
  TProdutoNotaMovimento p;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select tipoproduto,peso from estoque where Codigo=:c and Empresa=:e limit 0,1"));
  // A null text becomes an empty one, because in SQL a comparison with NULL is never true, not
  // even against an empty Codigo.
  q.ParamByName(QStringLiteral("c")) = codigo.isNull() ? QString(QLatin1String("")) : codigo;
  q.ParamByName(QStringLiteral("e")) = empresa.isNull() ? QString(QLatin1String("")) : empresa;
  q.Open();
  // Achado is set only past this point, so a product without a row comes back without it.
  if (q.Eof()) return p;
  p.Achado = true;
  p.TipoProduto = q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
  p.Peso = q.Fields(1).IsNull() ? 0 : q.Fields(1).AsFloat();
  return p;
}

void GravarItensNotaMovimento(TConexao& tmp, const TItensNotaMovimento& itens) {
  GravarLinhasNota(tmp, QStringLiteral("detalhe"), itens.Detalhe);
  GravarLinhasNota(tmp, QStringLiteral("servico"), itens.Servico);
}

void PresetarVolumesNota(TConexao& local, double peso, double qtde, double outrasDespesas) {
  // Gross and net weight both take the same peso. The weights and the quantity are stored as
  // texts, outrasDespesas as a number.
  GravarDadosNota(local, {{QStringLiteral("transpesobruto"), RotinasNumero::TextoGeral(peso)},
                          {QStringLiteral("transpesoliquido"), RotinasNumero::TextoGeral(peso)},
                          {QStringLiteral("transqtde"), RotinasNumero::TextoGeral(qtde)},
                          {QStringLiteral("outrasdespesas"), outrasDespesas}});
}
