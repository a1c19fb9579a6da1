// Completing a service invoice: retentions and ISS, the interest text, the
// party's tax numbers, the instalment slots, the numbers and the range; and
// the movement form's lines made into the invoice work tables.
#include <gtest/gtest.h>

#include <QMap>

#include "printing/regras/nota_movimento.h"
#include "printing/regras/nota_servico_regras.h"

namespace {

// Rates are percentages: each retention is the base times the rate over 100, so 0.65 on 1000 gives
// 6.5, and a rate of 0 gives 0 rather than an error.
TEST(NotaServicoRegras, RetencoesIssEJurosSobreMil) {
  const struct {
    double aliquota, valor;
  } casos[] = {{1.5, 15}, {0.65, 6.5}, {3, 30}, {1, 10}, {11, 110}, {0, 0}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(RetencaoServico(1000, c.aliquota), c.valor) << c.aliquota;
  // The arguments are the rate, the ISS base and the document total. Base and total are equal
  // here, so only the next check, with base 0 and total 800, shows which of the two was used: 5 %
  // of 800 is 40.
  EXPECT_DOUBLE_EQ(IssDocumentoServico(5, 1000, 1000).value(), 50);
  // Base 0: the ISS is on the document total; no rate: no ISS at all.
  EXPECT_DOUBLE_EQ(IssDocumentoServico(5, 0, 800).value(), 40);
  // A zero or negative rate yields an empty optional, not 0, so a caller must test it before
  // reading the value.
  EXPECT_FALSE(IssDocumentoServico(0, 1000, 1000).has_value());
  EXPECT_FALSE(IssDocumentoServico(-1, 1000, 1000).has_value());
  // One day's interest is 1000 x 0.033 / 100 = 0.33. The last argument sets the decimals shown, so
  // 3 prints 0,330; the two spaces before the amount are part of the text.
  EXPECT_EQ(JurosAtrasoServico(1000, 0.033, 2), QStringLiteral("Juros por dia de atraso:  0,33"));
  EXPECT_EQ(JurosAtrasoServico(1000, 0.033, 3), QStringLiteral("Juros por dia de atraso:  0,330"));
  // Without a daily rate the whole sentence is left out, label included.
  EXPECT_EQ(JurosAtrasoServico(1000, 0, 2), QString());
}

TEST(NotaServicoRegras, DocumentosDaParte) {
  // The CPF comes first and wins when both numbers are given; it is returned as typed.
  EXPECT_EQ(CpfCgcServico(QStringLiteral("123.456.789-09"), QStringLiteral("11222333000181")),
            QStringLiteral("123.456.789-09"));
  EXPECT_EQ(CpfCgcServico(QStringLiteral("000.000.000-00"), QStringLiteral("11222333000181")),
            QStringLiteral("11222333000181"));
  // With no CPF the second number is used, and its bare digits come back without punctuation.
  EXPECT_EQ(CpfCgcServico(QString(), QStringLiteral("11222333000181")), QStringLiteral("11222333000181"));
  // The argument order is the reverse of CpfCgcServico: CNPJ first, CPF second. Bare digits get a
  // dot after the second and the fifth, and the other nine follow as one run.
  EXPECT_EQ(CpfFaturaServico(QStringLiteral("11222333000181"), QString()), QStringLiteral("11.222.333000181"));
  // A CNPJ typed with its punctuation is not broken apart.
  EXPECT_EQ(CpfFaturaServico(QStringLiteral("11.222.333/0001-81"), QString()), QStringLiteral("11.222.333/0001-81"));
  // A null CNPJ falls back to the CPF, unchanged.
  EXPECT_EQ(CpfFaturaServico(QString(), QStringLiteral("123.456.789-09")), QStringLiteral("123.456.789-09"));
}

TEST(NotaServicoRegras, SlotsDasParcelas) {
  const QString doc = QStringLiteral("VN-00000007/26");
  // The titles are out of order on purpose and mix three prefixes, so both the choice of slot and
  // the prefix check are exercised.
  const std::vector<TParcelaServico> titulos = {
      {doc + QStringLiteral("-F02"), QDate(2026, 2, 10), 200}, {doc + QStringLiteral("-F01"), QDate(2026, 1, 10), 100},
      {doc + QStringLiteral("-F05"), QDate(2026, 5, 10), 500}, {QStringLiteral("000011-F03"), QDate(2026, 3, 10), 300},
      {QStringLiteral("OUTRO-F04"), QDate(2026, 4, 10), 400}};
  // The service invoice: named after the document or the invoice number.
  const auto s = SlotsParcelasServico(titulos, doc, QStringLiteral("000011"), false);
  // The lines below dereference these slots, so an empty one must end the test here.
  ASSERT_TRUE(s[0] && s[1] && s[2]);
  // The "-F0n" suffix picks slot n-1, whatever the place in the list: F01 comes second in the list
  // but fills slot 0.
  EXPECT_EQ(s[0]->Valor, 100);
  EXPECT_EQ(s[1]->Documento, doc + QStringLiteral("-F02"));
  // This title is named after the invoice number 000011, not after the document, and is still
  // accepted.
  EXPECT_EQ(s[2]->Valor, 300);
  EXPECT_FALSE(s[3]);  // another document's title
  // The invoice-bill takes every "-F0n" title it is given.
  const auto f = SlotsParcelasServico(titulos, doc, QString(), true);
  ASSERT_TRUE(f[3]);
  EXPECT_EQ(f[3]->Valor, 400);
  // F05 gets no slot even with the prefix check off; it is dropped rather than moved to a free
  // place or written over another.
  EXPECT_TRUE(std::none_of(f.begin(), f.end(), [](const auto& p) { return p && p->Valor == 500; }));
}

TEST(NotaServicoRegras, NumerosEFaixa) {
  // The printed number is padded to eight digits, while the stored one has six.
  EXPECT_EQ(NumeroNotaServico(QStringLiteral("11")), QStringLiteral("00000011"));
  EXPECT_EQ(NumeroNotaGravado(QStringLiteral("00000045")), QStringLiteral("000045"));
  EXPECT_EQ(NumeroNotaProposto(QStringLiteral("45")), QStringLiteral("00000045"));
  // Only the digits are padded to eight; the trailing letter is kept after them, making nine
  // characters.
  EXPECT_EQ(NumeroNotaProposto(QStringLiteral("45A")), QStringLiteral("00000045A"));
  // The ends are typed without zeros and the invoice number has six digits; as plain text "000011"
  // would sort before "10", so the comparison has to be by value. The lower end is included. A
  // reversed range, equal ends or an empty number print nothing, even when both ends match the
  // number.
  const struct {
    const char *inicio, *fim, *nf;
    bool imprime;
  } casos[] = {{"10", "12", "000011", true},  {"10", "12", "000010", true}, {"10", "12", "000013", false},
               {"12", "10", "000011", false}, {"11", "11", "000011", false}, {"10", "12", "", false}};
  for (const auto& c : casos)
    EXPECT_EQ(FaixaComNota(QLatin1String(c.inicio), QLatin1String(c.fim), QLatin1String(c.nf)), c.imprime)
        << c.inicio << "-" << c.fim << " " << c.nf;
  // These names differ by little, and a single "de" separates Titulos from Documento; an unknown
  // name gives Nenhum.
  EXPECT_EQ(TipoDaNotaServico(QStringLiteral("Nota Fiscal Serviço Fatura")), TipoNotaServico::Fatura);
  EXPECT_EQ(TipoDaNotaServico(QStringLiteral("Nota Fiscal Serviços")), TipoNotaServico::Titulos);
  EXPECT_EQ(TipoDaNotaServico(QStringLiteral("Nota Fiscal de Serviços")), TipoNotaServico::Documento);
  EXPECT_EQ(TipoDaNotaServico(QStringLiteral("Outra")), TipoNotaServico::Nenhum);
}

TEST(NotaMovimentoRegras, LinhasDoDocumentoNasTabelasDaNota) {
  // Each line costs 10 a unit and carries ReducaoBase 5; a tipo of "R" marks a removed line.
  const auto linha = [](const char* tipo, const char* codigo, double qtde, double vlDesconto, const char* lote = "") {
    TLinhaNotaMovimento l;
    l.Tipo = QLatin1String(tipo);
    l.Codigo = QLatin1String(codigo);
    l.Empresa = QStringLiteral("LOJA");
    l.Detalhada = QStringLiteral("DETALHE ") + l.Codigo;
    l.Descricao = QStringLiteral("CURTA ") + l.Codigo;
    l.Lote = QLatin1String(lote);
    l.Qtde = qtde;
    l.VlDesconto = vlDesconto;
    l.PrecoVenda = 10;
    l.Total = qtde * 10;
    l.ReducaoBase = 5;
    return l;
  };
  const std::vector<TLinhaNotaMovimento> linhas = {linha("", "P1", 3, 1), linha("", "P2", 2, 0, "L7"),
                                                    linha("", "S1", 1, 0), linha("R", "P1", 9, 4),
                                                    linha("", "XX", 1, 0)};
  // The product lookup passed to the function returns found, kind and unit weight. P2's kind is in
  // lower case and must still count as goods; any other code comes back as not found.
  const auto produto = [](const QString& codigo, const QString&) {
    if (codigo == QLatin1String("P1")) return TProdutoNotaMovimento{true, QStringLiteral("Produto"), 1.5};
    if (codigo == QLatin1String("P2")) return TProdutoNotaMovimento{true, QStringLiteral("produto"), 0};
    if (codigo == QLatin1String("S1")) return TProdutoNotaMovimento{true, QStringLiteral("Serviço"), 9};
    return TProdutoNotaMovimento{};
  };
  const TItensNotaMovimento r = MontarItensNotaMovimento(linhas, produto, 10, false, QStringLiteral("R$"), 2);
  // Two goods lines and the discount line; the service and the product not
  // found as services numbered from 1; the removed line nowhere.
  ASSERT_EQ(r.Detalhe.size(), 3u);
  ASSERT_EQ(r.Servico.size(), 2u);
  EXPECT_EQ(r.Servico[0].value("recno").toInt(), 1);
  EXPECT_EQ(r.Servico[0].value("codigo").toString(), "S1");
  // On a service row the iss column takes the line's ReducaoBase, 5.
  EXPECT_DOUBLE_EQ(r.Servico[0].value("iss").toDouble(), 5);
  EXPECT_EQ(r.Servico[1].value("recno").toInt(), 2);
  // Goods only: 3 x 1.5 + 2 x 0 = 4.5. The service's weight of 9 and the removed line's 9 units
  // stay out, and so does the service quantity in the 5 below.
  EXPECT_DOUBLE_EQ(r.Peso, 4.5);
  EXPECT_DOUBLE_EQ(r.Qtde, 5);
  EXPECT_EQ(r.Detalhe[1].value("detalhada").toString(), "DETALHE P2 Lote L7");
  // The document discount of 10 plus P1's 1 a unit on 3 units makes 13; the removed line's 9 x 4
  // is not added.
  EXPECT_EQ(r.Detalhe[2].value("detalhada").toString(), "Desconto Especial...:  R$ 13,00");
  // The discount row holds its text and no other column.
  EXPECT_EQ(r.Detalhe[2].size(), 1);
  // The short description with its lot; no discount, no discount line.
  const TItensNotaMovimento c = MontarItensNotaMovimento({linha("", "P2", 1, 0, "L7")}, produto, 0, true, "R$", 2);
  ASSERT_EQ(c.Detalhe.size(), 1u);
  EXPECT_EQ(c.Detalhe[0].value("detalhada").toString(), "CURTA P2 Lote L7");

  // Only the first flag without the second selects NFS; setting both goes back to NFP.
  EXPECT_EQ(TipoContadorNotaMovimento(true, false), "NFS");
  EXPECT_EQ(TipoContadorNotaMovimento(true, true), "NFP");
  EXPECT_EQ(TipoContadorNotaMovimento(false, false), "NFP");
  EXPECT_TRUE(ModeloNotaServicoMovimento(QStringLiteral("Nota Fiscal Serviço Fatura")));
  EXPECT_TRUE(ModeloNotaServicoMovimento(QStringLiteral("Nota Fiscal de Serviços")));
  // The mixed products-and-services form is not a service model, although its name ends in the
  // same word.
  EXPECT_FALSE(ModeloNotaServicoMovimento(QStringLiteral("Nota Fiscal de Produtos e Serviços")));
  // Service orders and "Adesão" share osdet; a sale reads vendadet.
  EXPECT_EQ(TabelaIcmsNotaMovimento(QStringLiteral("Ordem de Serviço")), "osdet");
  EXPECT_EQ(TabelaIcmsNotaMovimento(QStringLiteral("Adesão")), "osdet");
  EXPECT_EQ(TabelaIcmsNotaMovimento(QStringLiteral("Venda")), "vendadet");
}

}  // namespace
