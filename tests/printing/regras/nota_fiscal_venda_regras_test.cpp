// Completing a product invoice: the number as typed and printed, the
// sequence window, the party's name and tax number, the instalments and the
// page estimate.
#include <gtest/gtest.h>

#include <QMap>

#include "printing/regras/nota_fiscal_venda_regras.h"

namespace {

TEST(NotaFiscalVendaRegras, NumeroDigitadoEImpresso) {
  const struct {
    const char* digitado;
    const char* nota;
  } casos[] = {{"12A", "000012"}, {"124", "000124"}, {"000124", "000124"}, {"1.234", "001234"}, {"ABC", ""}, {"", ""}};
  // The digits are kept and padded to six: "1.234" loses its dot and becomes 001234. Input without
  // digits gives an empty text and not 000000, so it cannot pass for a number.
  for (const auto& c : casos) EXPECT_EQ(NumeroNotaDigitado(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.nota)) << c.digitado;
  // Printing pads a short number but, unlike typing, keeps a letter: "000123A" stays whole where
  // NumeroNotaDigitado would drop the A.
  EXPECT_EQ(NumeroNotaImpresso(QStringLiteral("000123A")), QStringLiteral("000123A"));
  EXPECT_EQ(NumeroNotaImpresso(QStringLiteral("123")), QStringLiteral("000123"));
  EXPECT_EQ(NumeroNotaImpresso(QString()), QString());
}

TEST(NotaFiscalVendaRegras, SequenciaDoContador) {
  const struct {
    qint64 contador, documento, numero;
    bool pergunta;
  } casos[] = {
      {124, 0, 130, true},   // 6 above
      {124, 0, 129, false},  // 5 above
      {124, 0, 119, false},  // 5 below
      {124, 0, 118, true},   // 6 below
      {0, 0, 900, false},    // no counter yet
      {124, 900, 900, false},  // the document's own number
  };
  // Five either way from the counter passes without a question and six asks. A zero counter or the
  // document's own number switches the question off, however far the number lies: 900 against 124
  // passes.
  for (const auto& c : casos)
    EXPECT_EQ(ForaDaSequenciaNota(c.contador, c.documento, c.numero), c.pergunta) << c.numero;
  // The suggested next number follows the typed one, 130 + 1 = 131, and not the counter 124 quoted
  // before it.
  EXPECT_EQ(PerguntaSequenciaNota(QStringLiteral("ANA"), QStringLiteral("124"), 130),
            QStringLiteral("ANA, você está alterando a sequência de Númeração de Nota Fiscal que é de [124] isso "
                           "significa que o próximo número de Nota Fiscal sugerido pelo Sistema será de [131], tem "
                           "certeza desta operação ?"));
}

TEST(NotaFiscalVendaRegras, TiposEOrigens) {
  for (const char* t : {"8", "4", "2", "9", "S"}) EXPECT_TRUE(TipoComFornecedor(QLatin1String(t))) << t;
  for (const char* t : {"1", "0", "3", ""}) EXPECT_FALSE(TipoComFornecedor(QLatin1String(t))) << t;
  for (const char* t : {"2", "4", "8", "9", "F", "S"}) EXPECT_TRUE(TipoSemPerguntaDeRepeticao(QLatin1String(t))) << t;
  // The code is compared as a whole: "24" is refused although both "2" and "4" are in the accepted
  // set, which a plain substring search would get wrong. The empty code is refused too.
  for (const char* t : {"1", "0", "", "24"}) EXPECT_FALSE(TipoSemPerguntaDeRepeticao(QLatin1String(t))) << t;
  EXPECT_TRUE(NotaDeSaida(QStringLiteral("1"), QStringLiteral("CAIXA")));
  // The origin "Control" is enough to make an outgoing invoice even with no kind code.
  EXPECT_TRUE(NotaDeSaida(QString(), QStringLiteral("Control")));
  EXPECT_FALSE(NotaDeSaida(QStringLiteral("2"), QStringLiteral("ESTOQUE")));
  // For "Control" the key is the invoice number alone; for another origin it is the company
  // followed by the document, and the invoice number is left out.
  EXPECT_EQ(ChaveReimpressaoNota(QStringLiteral("Control"), QStringLiteral("000124"), QStringLiteral("E1"),
                                 QStringLiteral("77")),
            QStringLiteral("000124"));
  EXPECT_EQ(ChaveReimpressaoNota(QStringLiteral("CAIXA"), QStringLiteral("000124"), QStringLiteral("E1"),
                                 QStringLiteral("VN-1")),
            QStringLiteral("E1VN-1"));
}

TEST(NotaFiscalVendaRegras, NomeEDocumentoDaParte) {
  EXPECT_EQ(NomeClienteNota(QStringLiteral("MERCADO CENTRAL LTDA"), QStringLiteral("MERCADINHO"), true),
            QStringLiteral("MERCADO CENTRAL LTDA (MERCADINHO)"));
  EXPECT_EQ(NomeClienteNota(QStringLiteral("MERCADO CENTRAL LTDA"), QStringLiteral("MERCADINHO"), false),
            QStringLiteral("MERCADO CENTRAL LTDA"));
  // The trade name is trimmed before the comparison, so " ANA " counts as the same name and is not
  // repeated in brackets.
  EXPECT_EQ(NomeClienteNota(QStringLiteral("ANA"), QStringLiteral(" ANA "), true), QStringLiteral("ANA"));
  // The company number comes first, then the personal one, then the identity card. "123456" is too
  // short to be used and gives way to the CPF, and a CPF holding just its mask characters counts
  // as empty.
  const struct {
    const char *cgc, *cpf, *identidade, *impresso;
  } casos[] = {{"11.222.333/0001-81", "123.456.789-09", "RG1", "11.222.333/0001-81"},
               {"123456", "123.456.789-09", "RG1", "123.456.789-09"},
               {"", ".   .   -", "RG1", "RG1"},
               {"", "", "RG1", "RG1"}};
  for (const auto& c : casos)
    EXPECT_EQ(DocumentoClienteNota(QString::fromUtf8(c.cgc), QString::fromUtf8(c.cpf), QString::fromUtf8(c.identidade)),
              QString::fromUtf8(c.impresso));
  EXPECT_EQ(DocumentoFornecedorNota(QStringLiteral("11.222.333/0001-81"), QStringLiteral("X")),
            QStringLiteral("11.222.333/0001-81"));
  // The first number is not taken merely because it is filled in: here the second argument is
  // printed instead.
  EXPECT_EQ(DocumentoFornecedorNota(QStringLiteral("00.000.000/0001-91"), QStringLiteral("123")), QStringLiteral("123"));
}

TEST(NotaFiscalVendaRegras, DocumentoDaNotaDeServicos) {
  using R = ChecagemDocumentoNota;
  // For a services invoice a CNPJ with a wrong check digit, 82 in place of 81, is an error even
  // though a CPF is there to fall back on. The text is empty whenever the result is not Valido.
  const struct {
    const char *cgc, *cpf;
    R resultado;
    const char* texto;
  } casos[] = {
      {"11.222.333/0001-81", "", R::Valido, "11.222.333/0001-81"},
      {"11.222.333/0001-82", "123.456.789-09", R::CnpjIncorreto, ""},
      {"", "999.999.999-99", R::Valido, "999.999.999-99"},  // a CPF is never tested
      {"", ".   .   -", R::CpfIncorreto, ""},
      {"", "", R::CpfIncorreto, ""},
  };
  for (const auto& c : casos) {
    // An identity card is passed in each case and not used as a fallback: an empty or mask-only
    // CPF gives CpfIncorreto, where DocumentoClienteNota would print RG1.
    const TDocumentoServicoNota d =
        DocumentoClienteServicoNota(QString::fromUtf8(c.cgc), QString::fromUtf8(c.cpf), QStringLiteral("RG1"));
    EXPECT_EQ(d.Resultado, c.resultado) << c.cgc << " " << c.cpf;
    EXPECT_EQ(d.Texto, QString::fromUtf8(c.texto));
  }
}

TEST(NotaFiscalVendaRegras, CamposExigidosDoCliente) {
  const QMap<QString, QString> cliente{{QStringLiteral("nome"), QStringLiteral("ANA")},
                                       {QStringLiteral("cep"), QStringLiteral(" ")},
                                       {QStringLiteral("uf"), QStringLiteral("SE")}};
  // QMap::value returns an empty string for a key that is not in the map, so absent fields read as
  // unfilled.
  const auto valor = [&cliente](const QString& c) { return cliente.value(c); };
  // With each field required, the blank postcode counts as missing although it holds a space,
  // while the name and the state are filled and stay off the list.
  EXPECT_EQ(CamposFaltandoCliente([](const QString&) { return true; }, valor),
            QStringLiteral("(CEP)(Inscrição Estadual)(Endereço)(Bairro)(Cidade)(Telefone Comercial/Fax)"));
  // The first callback is asked by setting name; with just the state required and "SE" present,
  // nothing is reported.
  EXPECT_EQ(CamposFaltandoCliente([](const QString& o) { return o == QLatin1String("clienteestadoobriga"); }, valor),
            QString());
}

TEST(NotaFiscalVendaRegras, ParcelasEPaginas) {
  EXPECT_EQ(SufixoParcelaNota(QStringLiteral("VN-00000001/26-F01")), QStringLiteral("-F01"));
  EXPECT_EQ(SufixoParcelaNota(QStringLiteral("VN-1-F1")), QStringLiteral("-F1"));
  EXPECT_EQ(SufixoParcelaNota(QStringLiteral("VN-1")), QString());
  // The second value is a percentage discount taken back out by division: 95 / (1 - 0.05) = 100.
  // Adding 5% to 95 would give 99.75.
  EXPECT_DOUBLE_EQ(ValorParcelaNota(95, 5), 100);
  EXPECT_DOUBLE_EQ(ValorParcelaNota(95, 0), 95);
  EXPECT_DOUBLE_EQ(ValorParcelaNota(95, 100), 95);  // never a division by zero
  // The instalment is printed with two digits, F01, although the document ends in F1. Without an
  // invoice number the document number is used unchanged.
  EXPECT_EQ(FaturaParcelaNota(QStringLiteral("000124"), QStringLiteral("VN-1-F1"), 1), QStringLiteral("000124-F01"));
  EXPECT_EQ(FaturaParcelaNota(QString(), QStringLiteral("VN-1-F1"), 1), QStringLiteral("VN-1-F1"));
  const struct {
    int linhas, porPagina, paginas;
  } casos[] = {{30, 30, 0}, {31, 30, 2}, {61, 30, 3}, {5, 0, 5}};
  // What fits on one page gives 0 and not 1; from the second page on it is the real count, so 31
  // lines at 30 a page give 2. A page size of 0 acts as one line a page, which avoids dividing by
  // zero.
  for (const auto& c : casos) EXPECT_EQ(PaginasEstimadasNota(c.linhas, c.porPagina), c.paginas) << c.linhas;
}

}  // namespace
