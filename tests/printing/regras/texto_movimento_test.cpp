// The text prints of a movement document (rolls of 12 and 10 cm, quick
// letter and its condensed form) with amounts of every size: each prints to
// the centavo, never rounded to fit a column.
#include "printing/regras/texto_movimento.h"

#include <gtest/gtest.h>

namespace {

TEST(TextoMovimento, ValoresGrandesSaemExatos) {
  TextoMovimento::Documento d;
  d.NomeEmpresa = QStringLiteral("LOJA");
  d.Numero = QStringLiteral("VN-1");
  d.Total = 1234567.89;
  d.DescontoTotal = 0;
  TextoMovimento::Item i;
  i.Codigo = QStringLiteral("A1");
  i.Descricao = QStringLiteral("TRATOR");
  i.Qtde = 1;
  i.PrecoVenda = 1234567.89;
  i.Total = 1234567.89;
  d.Itens.push_back(i);
  TextoMovimento::Titulo t;
  t.Documento = QStringLiteral("VN-1-F01");
  t.Vencimento = QStringLiteral("10/01/2027");
  t.FormaPagamento = QStringLiteral("BOLETO");
  t.ValorPrevisto = t.ValorBruto = 1234567.89;
  d.Titulos.push_back(t);
  const struct {
    const char* nome;
    QStringList (*imprimir)(const TextoMovimento::Documento&);
  } impressos[] = {{"rolo 12", TextoMovimento::Bobina12},
                   {"rolo 10", TextoMovimento::Bobina10},
                   {"carta", TextoMovimento::CartaRapido},
                   {"carta comprimida", TextoMovimento::CartaRapidaComprimida}};
  for (const auto& impresso : impressos) {
    SCOPED_TRACE(impresso.nome);
    for (const double desconto : {0.0, 98765.43}) {
      d.DescontoTotal = desconto;
      const QString texto = impresso.imprimir(d).join(QLatin1Char('\n'));
      EXPECT_TRUE(texto.contains(QStringLiteral("Pagar: 1.234.567,89"))) << texto.toStdString();
      EXPECT_FALSE(texto.contains(QStringLiteral("1.234.567,9"))) << texto.toStdString();
      if (desconto > 0) {
        EXPECT_TRUE(texto.contains(QStringLiteral("Desconto: 98.765,43"))) << texto.toStdString();
      }
      // The item's total and the title's amount too, in every print that lists them.
      EXPECT_GE(texto.count(QStringLiteral("1.234.567,89")), 3) << texto.toStdString();
    }
  }
}

}  // namespace
