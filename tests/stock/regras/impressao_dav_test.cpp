// The DAV prints' rules: the medium, the A4 item count, the DAV-OS number,
// the payment lines and the dot-matrix text against the golden layout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "stock/regras/impressao_dav.h"

namespace {

using namespace RegrasImpressaoDav;

TEST(ImpressaoDav, MeioQuantidadeENumero) {
  // The state changes what the printer means: the same printer name gives Fiscal in SC and A4 in
  // SP. In SP the model text decides; an empty model falls back to A4, while a model that is
  // neither A4 nor matricial gives Nenhum, so callers have to handle having no medium.
  const struct {
    const char *uf, *impressora, *modelo;
    MeioDav meio;
  } meios[] = {
      {"SC", "Daruma FS600", "", MeioDav::Fiscal},
      {"SC", "", "", MeioDav::A4},
      {"SP", "Daruma FS600", "", MeioDav::A4},
      {"SP", "", "A4 - jato de tinta e laser", MeioDav::A4},
      {"SP", "", "Carta - matricial", MeioDav::Matricial},
      {"SP", "", "Bobina", MeioDav::Nenhum},
  };
  for (const auto& m : meios)
    EXPECT_EQ(Meio(m.uf, m.impressora, m.modelo), m.meio) << m.uf << "|" << m.impressora << "|" << m.modelo;

  // Only the cancelled items (R) are left out of the A4 count.
  EXPECT_DOUBLE_EQ(QuantidadeItensA4({{"1", 2}, {"R", 5}, {"E", 1.5}, {"", 1}}), 4.5);

  // A DAV number without the prefix gets it plus three trailing spaces, while one that has it
  // comes back as it is. A blank number falls back to the header's, which is prefixed without
  // spaces, even when that gives "DAV-OSOS-". The spaces are part of the comparison.
  const struct {
    const char *dav, *cabecalho, *numero;
  } numeros[] = {
      {"0000000012", "OS-1", "DAV-OS0000000012   "},
      {"DAV-OS0000000012", "OS-1", "DAV-OS0000000012"},
      {"  ", "OS-00000007/24", "DAV-OSOS-00000007/24"},
      {"", "DAV-OS77", "DAV-OS77"},
  };
  for (const auto& n : numeros) EXPECT_EQ(NumeroDavOs(n.dav, n.cabecalho), n.numero) << n.dav;
}

TEST(ImpressaoDav, LinhasDePagamento) {
  // With an invoice number the line shows that number plus the document's last part, so 000123 and
  // VN-00000001/24-F02 give 000123-F02.
  TPagamentoDav p{"000123", "VN-00000001/24-F02", "10/04/2024", "", "Boleto", "77", 0, "150,00"};
  EXPECT_EQ(LinhaPagamentoDav(p, "R$"), "Pag a Vencer  :000123-F02  Venc:10/04/2024  R$:150,00  Boleto  Doc.:77");
  // Without an invoice number the whole document is shown instead.
  p.Nf.clear();
  // The paid value and the payment date are set together, so this case does not tell which of them
  // turns the line into a paid one. The paid value is a number that gets formatted, whereas the
  // value due is already text.
  p.ValorReal = 150;
  p.Pagamento = "09/04/2024";
  EXPECT_EQ(LinhaPagamentoDav(p, "R$"),
            "Pag Efetivado :VN-00000001/24-F02  Venc:10/04/2024  R$:150,00  Pago:09/04/2024  R$:150,00  Boleto  "
            "Num Doc.:77");
}

// Returns a new object on each call, so a test can change its copy without touching the others.
// The accented names matter, because the result is compared with a Latin-1 file.
TDavMatricial davExemplo() {
  TDavMatricial d;
  d.Fantasia = "LOJA AÇAÍ";
  d.Telefone = "(11) 5555-0000";
  d.RazaoSocial = "AÇAÍ COMÉRCIO LTDA";
  d.Cnpj = "11.222.333/0001-81";
  d.InscricaoEstadual = "123.456.789.110";
  d.Endereco = "RUA DAS FLORES";
  d.Bairro = "CENTRO";
  d.Numero = "10";
  d.Cep = "01001-000";
  d.Cliente = "JOSÉ DA SILVA";
  d.FoneResidencial = "1111";
  d.FoneComercial = "2222";
  d.CpfCliente = "123.456.789-09";
  d.EnderecoCliente = "AV BRASIL";
  d.BairroCliente = "JARDIM";
  d.NumeroCliente = "5";
  d.CepCliente = "13010-000";
  d.Data = "15/03/2024";
  d.Hora = "10:30";
  d.NumeroDav = "DAV0000000012";
  d.Vendedor = "ANA";
  // The item fields are positional. The totals agree with their rows: 2 x (10.5 - 0.5) = 20, and
  // 1.234 x 1234.5 = 1523.373, kept as 1523.37. The rows marked R and E are there to be told apart
  // from the sold ones.
  d.Itens = {{"1", "123", "CAFÉ TORRADO 500G", "UN", 2, 10.5, 0.5, 20, "REF1", "MARCA", "A1"},
             {"R", "999", "CANCELADO", "UN", 9, 1, 0, 9, "", "", ""},
             {"E", "888", "DEVOLVIDO", "UN", 1, 1, 0, 1, "", "", ""},
             {"1", "45", "BISCOITO RECHEADO SABOR CHOCOLATE E BAUNILHA", "KG", 1.234, 1234.5, 0, 1523.37, "", "", ""}};
  return d;
}

TEST(ImpressaoDav, MatricialIgualAoLayout) {
  // The golden file is found from this source file's own path, so the test needs the source tree
  // at run time, and a relative __FILE__ depends on the working directory.
  QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../dados/dav_matricial.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Latin-1 maps each byte to one character, which keeps the columns aligned. Empty lines are
  // dropped from the golden text, including the piece after the last line break, so the function
  // must return none for the lists to match.
  const QStringList esperado = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(esperado.size(), 33);  // the long description wraps in its column
  EXPECT_EQ(LinhasDavMatricial(davExemplo()), esperado);

  // With the extra line: its heading and one line per printed item; a
  // customer with a company number shows it.
  TDavMatricial d = davExemplo();
  d.Adicional = true;
  d.CgcCliente = "11.444.777/0001-61";
  const QStringList l = LinhasDavMatricial(d);
  // This is 33 plus one heading plus a line for each of two printed items, so two of the four
  // items get no line. The check has to stop the test on failure, because the indexes below would
  // otherwise run past the list.
  ASSERT_EQ(l.size(), 36);
  EXPECT_EQ(l[14], "CNPJ:11.444.777/0001-61     Incricao Estadual:");
  EXPECT_EQ(l[22], "            Referencia              |       Marca         |       Local       ");
  // The columns are 36, 21 and 20 wide with a bar between them. It is at index 24 because one row
  // stands between the heading and the first extra line.
  EXPECT_EQ(l[24], QString("REF1").leftJustified(36) + "|" + QString("MARCA").leftJustified(21) + "|" +
                       QString("A1").leftJustified(20));
}

}  // namespace
