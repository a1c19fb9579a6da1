// The Sintegra field rules, the company records 10, 11 and 90, and the
// layout checker itself: it must pass what the layout allows and catch what
// it forbids.
#include <gtest/gtest.h>

#include "fiscal_files/regras/campos_sintegra.h"
#include "support/sintegra/verificador_sintegra.h"

namespace {

// Every expected text has the full width of its field, since a value one character short would
// move all the fields after it in a fixed-width record.
TEST(CamposSintegra, RegrasDosCampos) {
  struct Caso {
    QString obtido, esperado;
  };
  // Valor scales by its number of decimals, two unless a third argument is given, and pads with
  // zeros: 1234.5 becomes 123450 in 13 digits, and 2.5 with three decimals becomes 2500 in 11. The
  // sign is dropped, so -7.01 gives 701. NumeroDocumento keeps the last six digits. The flag of
  // CodigoProduto chooses between zeros on the left and blanks on the right.
  const Caso casos[] = {
      {CamposSintegra::Valor(1234.5, 13), "0000000123450"},
      {CamposSintegra::Valor(-7.01, 13), "0000000000701"},
      {CamposSintegra::Valor(123456789.12, 16), "0000012345678912"},
      {CamposSintegra::Valor(2.5, 11, 3), "00000002500"},
      {CamposSintegra::NumeroDocumento("1234567"), "234567"},
      {CamposSintegra::NumeroDocumento("42"), "000042"},
      {CamposSintegra::Aliquota(17), "1700"},
      {CamposSintegra::Aliquota(7), "0700"},
      {CamposSintegra::Aliquota(4.5), "0450"},
      {CamposSintegra::Aliquota(0), "0000"},
      {CamposSintegra::Percentual5(10), "01000"},
      {CamposSintegra::Percentual5(33.33), "03333"},
      {CamposSintegra::Zeros("12-A", 5), "00012"},
      {CamposSintegra::Zeros("(11) 5555-1234", 12), "001155551234"},
      {CamposSintegra::CnpjParticipante("111.444.777-35"), "00011144477735"},
      {CamposSintegra::IeParticipante(""), "Isento        "},
      {CamposSintegra::IeParticipante("110.042.490.114"), "110042490114  "},
      {CamposSintegra::IeParticipante("isento"), "ISENTO        "},
      {CamposSintegra::Texto("Joã'o; d%a \"Silva\"", 12), "JOAO DA SILV"},
      {CamposSintegra::Texto("São Paulo", 30), "SAO PAULO                     "},
      {CamposSintegra::Serie("1"), "1  "},
      {CamposSintegra::CodigoProduto("A1", true), "000000000000A1"},
      {CamposSintegra::CodigoProduto("A1", false), "A1            "},
      {CamposSintegra::Cfop("5.102"), "5102"},
      {CamposSintegra::Data(QDate(2012, 5, 10)), "20120510"},
  };
  // An empty registration and a typed "isento" need separate rows: the first gives "Isento", the
  // second is only put in capitals.
  for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

// The values are left as a user would type them, with punctuation, accents, a lower-case state and
// texts longer than their fields, so that the records built from them show the cleaning and
// cutting.
CamposSintegra::EmpresaSintegra EmpresaDeTeste() {
  CamposSintegra::EmpresaSintegra e;
  e.Cnpj = "11.222.333/0001-81";
  e.Inscricao = "12345663";
  e.RazaoSocial = "COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS DO NORDESTE";
  e.Cidade = "Camaçari";
  e.Uf = "ba";
  e.Fax = "(71) 3333-4444";
  e.Convenio = "3";
  e.Natureza = "3";
  e.Finalidade = "1";
  e.Endereco = "Rua A";
  e.Numero = "12-A";
  e.Complemento = "Bloco B, sala 1203, fundos";
  e.Bairro = "Centro";
  e.Cep = "40000-000";
  e.Contato = "Maria";
  e.Telefone = "(11) 5555-1234";
  return e;
}

TEST(CamposSintegra, EmpresaETotais) {
  const auto e = EmpresaDeTeste();
  const QString r10 = CamposSintegra::Registro10(e, QDate(2012, 6, 1), QDate(2012, 6, 30));
  const QString r11 = CamposSintegra::Registro11(e);
  // The checks below read by position, counted from 0 with the record type at 0 and 1, so a record
  // of another length stops the test here.
  ASSERT_EQ(r10.size(), 126);
  ASSERT_EQ(r11.size(), 126);
  EXPECT_EQ(r10.mid(2, 14), "11222333000181");
  EXPECT_EQ(r10.mid(30, 35), "COMERCIO DE MATERIAIS DE CONSTRUCAO");
  EXPECT_EQ(r10.mid(65, 30).trimmed(), "CAMACARI");
  EXPECT_EQ(r10.mid(95, 2), "BA");
  EXPECT_EQ(r10.mid(97, 10), "7133334444");
  // The tail is both dates of eight digits followed by Convenio, Natureza and Finalidade: 8 + 8 +
  // 3 = 19.
  EXPECT_EQ(r10.right(19), "2012060120120630331");
  EXPECT_EQ(r11.mid(36, 5), "00012");
  EXPECT_EQ(r11.mid(41, 22), "BLOCO B, SALA 1203, FU");
  EXPECT_EQ(r11.right(12), "001155551234");

  // An empty period: "99", the three lines, 85 blanks and "1".
  const QStringList vazio = CamposSintegra::Registro90(e.Cnpj, e.Inscricao, {{"50", 0}}, 2);
  // A type with no lines is left out of the totals. The 3 is the two records before plus the 90
  // itself, and 2 + 14 + 14 + 10 + 85 + 1 gives the 126 characters.
  ASSERT_EQ(vazio.size(), 1);
  EXPECT_EQ(vazio[0], "90" + QString("11222333000181") + "12345663      " + "99" + "00000003" + QString(85, ' ') + "1");

  // Ten types with lines: two type-90 lines of 126, ending "2".
  std::vector<std::pair<QString, int>> dez;
  // A total takes ten characters, and the 30 of the heading and the final digit leave 95, room for
  // nine. The tenth type therefore opens the second line.
  for (const char* t : {"50", "51", "60", "61", "53", "54", "70", "71", "74", "75"}) dez.emplace_back(t, 1);
  const QStringList dois = CamposSintegra::Registro90(e.Cnpj, e.Inscricao, dez, 12);
  ASSERT_EQ(dois.size(), 2);
  for (const QString& l : dois) {
    EXPECT_EQ(l.size(), 126);
    EXPECT_TRUE(l.endsWith("2"));
  }
  // The grand total counts both type-90 lines: 12 + 2 = 14.
  EXPECT_TRUE(dois[1].mid(30).startsWith("7500000001" "9900000014"));
}

// Puts `extra` between the 11 and the 90 untouched, and the 90 counts it as one line of type 50
// whatever it holds. A broken line thus leaves the totals right.
QByteArray ArquivoMinimo(const QString& extra = {}) {
  const auto e = EmpresaDeTeste();
  QStringList l{CamposSintegra::Registro10(e, QDate(2012, 6, 1), QDate(2012, 6, 30)), CamposSintegra::Registro11(e)};
  if (!extra.isEmpty()) l << extra;
  const int linhas50 = extra.isEmpty() ? 0 : 1;
  l << CamposSintegra::Registro90(e.Cnpj, e.Inscricao, {{"50", linhas50}}, int(l.size()));
  return (l.join("\r\n") + "\r\n").toLatin1();
}

TEST(VerificadorSintegra, AceitaOLeiauteERecusaOQueEleProibe) {
  EXPECT_EQ(VerificadorSintegra::Verificar(ArquivoMinimo()).join('\n'), QString());
  // A record 50 of a CPF customer, exempt of registration.
  const QString r50 = "50" "00011144477735" "ISENTO        " "20120610" "BA" "01" "1  " "000101" "5102" "P"
                      "0000000010000" "0000000010000" "0000000001800" "0000000000000" "0000000000000" "1800" "N";
  // The edits below rely on these positions: CNPJ/CPF at 2, registration at 16, date at 30, state
  // at 38 and the first amount from 56 to 68.
  ASSERT_EQ(r50.size(), 126);
  EXPECT_EQ(VerificadorSintegra::Verificar(ArquivoMinimo(r50)).join('\n'), QString());

  struct Caso {
    QString linha, problema;
  };
  QString cnpjErrado = r50;
  cnpjErrado.replace(2, 14, "11222333000182");
  QString foraDoPeriodo = r50;
  foraDoPeriodo.replace(30, 8, "20120701");
  QString letraNoValor = r50;
  letraNoValor.replace(60, 1, "X");
  QString ieErrada = r50;
  // The replacement covers CNPJ and registration together. The number differs from the company's
  // valid one in its last digit, and the state stays BA, whose rule is applied.
  ieErrada.replace(2, 28, "11222333000181" "12345664      ");
  const Caso casos[] = {{r50 + " ", "127 caracteres"},
                        {cnpjErrado, "CNPJ/CPF inválido"},
                        {foraDoPeriodo, "data fora do período"},
                        {letraNoValor, "numérico com"},
                        {ieErrada, "inscrição estadual inválida para BA"}};
  for (const Caso& c : casos) {
    const QString problemas = VerificadorSintegra::Verificar(ArquivoMinimo(c.linha)).join('\n');
    EXPECT_TRUE(problemas.contains(c.problema)) << c.problema.toStdString() << " / " << problemas.toStdString();
  }
  // Totals that do not match, a line without CR, records out of order.
  QByteArray semTipo = ArquivoMinimo(r50);
  semTipo.replace("5000000001", "5000000002");
  EXPECT_TRUE(VerificadorSintegra::Verificar(semTipo).join('\n').contains("o 90 dá 2 linhas do tipo 50"));
  QByteArray semCr = ArquivoMinimo();
  // Only the first line ending, that of record 10, loses its CR.
  semCr.replace(semCr.indexOf("\r\n"), 2, "\n");
  EXPECT_TRUE(VerificadorSintegra::Verificar(semCr).join('\n').contains("não termina em CR LF"));
  QByteArray foraDeOrdem = ArquivoMinimo(r50);
  // The search includes the CR LF before the 11, hence the + 2. The 128 bytes are the record and
  // its own CR LF, so the move changes the order but no length or total.
  const int i11 = foraDeOrdem.indexOf("\r\n11");
  const QByteArray l11 = foraDeOrdem.mid(i11 + 2, 128);
  foraDeOrdem.remove(i11 + 2, 128);
  foraDeOrdem.insert(foraDeOrdem.indexOf("\r\n90") + 2, l11);
  EXPECT_TRUE(VerificadorSintegra::Verificar(foraDeOrdem).join('\n').contains("fora da ordem"));
}

}  // namespace
