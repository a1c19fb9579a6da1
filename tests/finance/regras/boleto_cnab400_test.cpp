// CNAB 400 files of banks 275, 356 and 033: the remittance written through
// the driver and checked by the independent reading of the published
// layout, the per-bank fields, the refusals, and a return file made here as
// the bank makes it, read back.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "finance/regras/boleto.h"
#include "support/boleto_titulos.h"
#include "support/cnab400_conferencia.h"

namespace {

namespace c4 = conferencia_cnab400;

// Titles are built by tituloCnab, collected in RemessaCnab and checked by comparing columns of the
// generated records with literal text. RemessaCnab::linhas asks the bank class for the lines and
// touches no disk; the tests about the file itself call GerarRemessa on the remittance instead.
// Nothing is cached, so a test first changes a title through titulo and then reads its columns,
// which generates the lines again. Column numbers are 1-based and inclusive. For the way back,
// linhaRetorno lays text into a blank record, and the result is given straight to LerRetorno.
void tituloCnab(TRLBTitulo& t, const QString& banco, double valor, const QString& nosso) {
  t.Cedente.ContaBancaria.Banco.SetCodigo(banco);
  t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
  t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("7654321");
  t.Cedente.TipoInscricao = tiPessoaJuridica;
  t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
  t.Cedente.Nome = QStringLiteral("Loja São João Ltda");
  t.Sacado.TipoInscricao = tiPessoaFisica;
  t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
  t.Sacado.Nome = QStringLiteral("José D'Ávila Conceição de Albuquerque Sobrinho");
  t.Sacado.Endereco.Rua = QStringLiteral("Rua das Acácias, 12");
  t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
  t.Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
  t.Sacado.Endereco.Estado = QStringLiteral("SP");
  t.Sacado.Endereco.CEP = QStringLiteral("01310100");
  t.Carteira = QStringLiteral("5");
  t.NossoNumero = nosso;
  t.SeuNumero = QStringLiteral("0000000123");
  t.NumeroDocumento = QStringLiteral("DC-123");
  t.EspecieDocumento = edDuplicataMercantil;
  t.DataDocumento = QDate(2026, 12, 1);
  t.DataVencimento = QDate(2027, 1, 10);
  t.ValorDocumento = valor;
  t.ValorMoraJuros = valor * 0.001;
}

// A CNAB 400 remittance with one title per value, two by default. The date and number are fixed,
// so the expected columns can be written as literals.
struct RemessaCnab {
  TRLBRemessa r;
  explicit RemessaCnab(const QString& banco, const std::vector<double>& valores = {100.00, 50.25}) {
    r.LayoutArquivo = laCNAB400;
    r.TipoMovimento = tmRemessa;
    r.DataArquivo = QDate(2026, 12, 13);
    r.NumeroArquivo = 7;
    // Incremented before use, so the titles get the numbers 42, 43 and so on; the test of the
    // whole file looks for the first as "0000042".
    int n = 41;
    for (double v : valores) {
      TRLBTitulo t;
      tituloCnab(t, banco, v, QString::number(++n));
      // The local title dies at the end of the iteration, so the list has to hold a copy;
      // titulo(i) then hands out that stored copy for a test to change.
      r.Titulos.AdicionarCopia(t);
    }
  }
  TRLBTitulo& titulo(int i) { return *r.Titulos.Items(i); }
  QStringList linhas() {
    QStringList l;
    // The writer is chosen by the first title's bank alone. A test can therefore give a later
    // title another bank and still reach the writer of the first.
    CriarClasseBanco(QStringLiteral("TRLBanco") + r.Titulos.Items(0)->Banco().Codigo())->GerarRemessa(r, l);
    return l;
  }
  // Index 0 of the lines is the header, hence i + 1 for the detail of title i. The lines are
  // generated afresh on each call, so a change made between two calls shows in the second.
  std::string detalhe(int i, int de, int ate) { return c4::campo(linhas().at(i + 1).toStdString(), de, ate); }
};

TEST(Cnab400Real, ArquivoConfereComOLayoutPublicado) {
  for (const char* banco : {"275", "356", "033"}) {
    SCOPED_TRACE(banco);
    QTemporaryDir dir;
    RemessaCnab rem(QString::fromLatin1(banco));
    rem.r.NomeArquivo = dir.filePath(QStringLiteral("LT131226.rem"));
    ASSERT_TRUE(rem.r.GerarRemessa());
    QFile f(rem.r.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string arquivo = f.readAll().toStdString();
    const auto faltas = c4::Conferir(arquivo, banco);
    EXPECT_TRUE(faltas.empty()) << faltas.front();
    const auto ls = c4::linhas(arquivo);
    // Header, two details and trailer.
    ASSERT_EQ(ls.size(), 4u);
    EXPECT_EQ(c4::campo(ls[0], 395, 400), "000001");
    EXPECT_EQ(c4::campo(ls[2], 395, 400), "000003");
    // Record type 9, the count of two titles in six digits, and the total in cents: 100.00 + 50.25
    // = 150.25, written as 0000000015025.
    EXPECT_EQ(c4::campo(ls[3], 1, 20), "9000002" "0000000015025");
    EXPECT_EQ(c4::campo(ls[3], 395, 400), "000004");
    // tituloCnab sets no discount date, and the field is then expected as six nines, neither zeros
    // nor blanks.
    EXPECT_EQ(c4::campo(ls[1], 174, 179), "999999");
    EXPECT_EQ(c4::campo(ls[1], 65, 71), "0000042");
    EXPECT_EQ(c4::campo(ls[0], 47, 76), "LOJA SAO JOAO LTDA            ");
    // Accents folded, capitals, cut to the field.
    EXPECT_EQ(c4::campo(ls[1], 235, 274), "JOSE D'AVILA CONCEICAO DE ALBUQUERQUE SO");
    EXPECT_EQ(c4::campo(ls[1], 327, 334), "01310100");
    EXPECT_EQ(c4::campo(ls[1], 350, 351), "SP");
    // The checker is not blind: each of these damages is found.
    for (const auto& [posicao, troca] : std::vector<std::pair<size_t, std::string>>{
             {402 + 130, "X"}, {3 * 402 + 19, "9"}, {400, "\n"}, {402 + 394, "1"}, {402 + 120, "9"}}) {
      // A fresh copy per damage, so one fault cannot hide behind another. A line takes 402 bytes,
      // 400 columns and a two-byte ending, and the offsets count from 0: 402 + 130 is column 131
      // of the second line, inside the value; 3 * 402 + 19 is the last digit of the trailer's
      // total; 400 is the first byte of a line ending; 402 + 394 opens the line number; 402 + 120
      // turns the due day 10 into 90.
      std::string estragado = arquivo;
      estragado.replace(posicao, troca.size(), troca);
      EXPECT_FALSE(c4::Conferir(estragado, banco).empty()) << posicao;
    }
    // Nothing left behind under a temporary name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("LT131226.rem")});
  }
}

TEST(Cnab400Real, InscricaoESeuNumeroPorBanco) {
  struct Caso {
    const char* banco;
    // Four columns ending in the portfolio, two of occurrence and ten of the shop's number. A
    // short number is filled with blanks on the right for 275 and with zeros on the left for 356
    // and 033.
    std::string seuNumero105a120;
  } casos[] = {{"275", "   5" "01" "ABC       "}, {"356", " 205" "01" "0000000ABC"}, {"033", " 205" "01" "0000000ABC"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.banco);
    RemessaCnab rem(QString::fromLatin1(c.banco), {10.0});
    rem.titulo(0).SeuNumero = QStringLiteral("ABC");
    EXPECT_EQ(rem.detalhe(0, 105, 120), c.seuNumero105a120);
    // Type 01, then the CPF 12345678909 split to fill 14 places: nine base digits, three zeros and
    // the two check digits.
    EXPECT_EQ(rem.detalhe(0, 219, 234), "01" "123456789" "000" "09");
    EXPECT_EQ(rem.detalhe(0, 2, 17), "02" "12345678000195");
    // A CPF given short still fills its 14 positions.
    rem.titulo(0).Sacado.NumeroCPFCGC = QStringLiteral("  45678909");
    // The blanks are dropped and 45678909 is filled to eleven digits, 00045678909, before the
    // split into 000456789, 000 and 09.
    EXPECT_EQ(rem.detalhe(0, 221, 234), "000456789" "000" "09");
  }
}

// The field holds the days from the due date, 2027-01-10, to the protest date. No date, a date not
// after the due date, or a term of three days gives "00"; four days is the first term written,
// left-aligned with a blank, and 99 (April 19) is the last that fits.
TEST(Cnab400Real, DiasDeProtesto) {
  struct Caso {
    QDate protesto;
    std::string esperado;
  } casos[] = {{QDate(), "00"},
               {QDate(2027, 1, 5), "00"},
               {QDate(2027, 1, 10), "00"},
               {QDate(2027, 1, 13), "00"},
               {QDate(2027, 1, 14), "4 "},
               {QDate(2027, 1, 25), "15"},
               {QDate(2027, 4, 19), "99"}};
  for (const auto& c : casos) {
    RemessaCnab rem(QStringLiteral("033"), {10.0});
    rem.titulo(0).DataProtesto = c.protesto;
    EXPECT_EQ(rem.detalhe(0, 157, 158), c.esperado) << c.protesto.toString().toStdString();
  }
  RemessaCnab rem(QStringLiteral("356"), {10.0});
  // One day past the last accepted case: 100 days do not fit two columns, so the file is refused,
  // not written with a cut number.
  rem.titulo(0).DataProtesto = QDate(2027, 4, 20);
  EXPECT_TRUE(ErroBoletoDe([&] { rem.linhas(); }).contains(QStringLiteral("no máximo 99 dias")));
}

TEST(Cnab400Real, RecusasDoArquivo) {
  for (TTipoOcorrencia o : {toRemessaDebitarEmConta, toRemessaCancelarDesconto, toRemessaAlterarNomeEnderecoSacado,
                            toRemessaOutrasOcorrencias}) {
    RemessaCnab rem(QStringLiteral("275"));
    // The bad occurrence sits on the second title, so the refusal has to come after a good title
    // has already been handled.
    rem.titulo(1).TipoOcorrencia = o;
    EXPECT_EQ(ErroBoletoDe([&] { rem.linhas(); }),
              QStringLiteral("Ocorrência de remessa inválida ou não disponível para o banco 275 - Banco Real S.A."));
  }
  RemessaCnab outroBanco(QStringLiteral("033"));
  // The first title stays with 033 and so picks that bank's writer, which must then notice the
  // foreign title behind it.
  outroBanco.titulo(1).Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("356"));
  EXPECT_EQ(ErroBoletoDe([&] { outroBanco.linhas(); }), QStringLiteral("Titulo não pertence ao banco 033 - SANTANDER"));

  QTemporaryDir dir;
  RemessaCnab cnab240(QStringLiteral("356"));
  cnab240.r.LayoutArquivo = laCNAB240;
  cnab240.r.NomeArquivo = dir.filePath(QStringLiteral("BcoReal131226.rem"));
  // Goes through the remittance's own GerarRemessa, since the point is also that a refused layout
  // leaves the directory empty.
  EXPECT_EQ(ErroBoletoDe([&] { cnab240.r.GerarRemessa(); }),
            QStringLiteral("CNAB400 é o único layout de cobrança disponível para o banco 356 - Banco Real ABN AMRO"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A return file as the bank writes it.
QString linhaRetorno(const std::vector<std::pair<int, std::string>>& campos) {
  // Starts as 400 blanks; each text overwrites as many characters as it has, so the width holds
  // while the text ends by column 400. Texts are plain ASCII: an accented letter takes two bytes
  // here but one character in the QString, which would shorten the line.
  std::string l(400, ' ');
  for (const auto& [de, texto] : campos) l.replace(size_t(de - 1), texto.size(), texto);
  return QString::fromStdString(l);
}

TEST(Cnab400Real, RetornoLido) {
  const QString cabecalho = linhaRetorno({{1, "02RETORNO01COBRANCA"}, {47, "LOJA SAO JOAO"}, {77, "033"},
                                          {95, "131226"}, {109, "00000017"}});
  const QString detalhe = linhaRetorno({{1, "102"},
                                        {4, "12345678000195"},
                                        {19, "1234"},
                                        {24, "7654321"},
                                        {45, "000000000000042"},
                                        {108, "5"},
                                        {111, "120170"},
                                        {153, "0000000010000"},
                                        {215, "0000000000000"},
                                        {228, "0000000000150"},
                                        {241, "0000000000200"},
                                        {267, "0000000000033"},
                                        {280, "0000000000000"},
                                        {296, "130127"}});
  const QString trailer = linhaRetorno({{1, "9"}});
  auto banco = CriarClasseBanco(QStringLiteral("TRLBanco033"));
  ASSERT_TRUE(banco->Publica(QStringLiteral("LerRetorno")));
  TRLBRemessa r;
  // The same detail is given twice, to show that the lines between first and last each become a
  // title.
  ASSERT_TRUE(banco->LerRetorno(r, {cabecalho, detalhe, detalhe, trailer}));
  EXPECT_EQ(r.LayoutArquivo, laCNAB400);
  EXPECT_EQ(r.DataArquivo, QDate(2026, 12, 13));
  EXPECT_EQ(r.NumeroArquivo, 17);
  ASSERT_EQ(r.Titulos.Count(), 2);
  const TRLBTitulo& t = *r.Titulos.Items(0);
  EXPECT_EQ(t.NossoNumero, QStringLiteral("000000000000042"));
  EXPECT_EQ(t.Banco().Codigo(), QStringLiteral("033"));
  EXPECT_EQ(t.Cedente.Nome, QStringLiteral("LOJA SAO JOAO"));
  EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("7654321"));
  EXPECT_EQ(t.ValorDocumento, TMoedaBoleto(100.00));
  EXPECT_EQ(t.ValorAbatimento, TMoedaBoleto(1.50));
  EXPECT_EQ(t.ValorDesconto, TMoedaBoleto(2.00));
  EXPECT_EQ(t.ValorMoraJuros, TMoedaBoleto(0.33));
  // The detail says 120170: a two-digit year of 70 is read as 1970, while the 27 of the credit
  // date is 2027.
  EXPECT_EQ(t.DataOcorrencia, QDate(1970, 1, 12));
  EXPECT_EQ(t.DataCredito, QDate(2027, 1, 13));
  EXPECT_TRUE(t.SeuNumero.isEmpty());

  // Only lines between header and trailer are titles.
  EXPECT_TRUE(banco->LerRetorno(r, {cabecalho, detalhe}));
  // The last line is taken as the trailer whatever it holds, so this detail is not read. The two
  // titles of the earlier reading are gone too: LerRetorno empties the list it is given.
  EXPECT_EQ(r.Titulos.Count(), 0);

  struct Recusa {
    QStringList linhas;
    QString mensagem;
  } recusas[] = {
      {{}, QStringLiteral("O retorno está vazio. Não há dados para processar")},
      {{QString(240, QLatin1Char('0'))}, QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes")},
      {{QString(cabecalho).replace(1, 1, QLatin1Char('1')), trailer},
       QStringLiteral("ret.txt não é um arquivo de retorno de cobrança")},
      {{QString(cabecalho).replace(76, 3, QStringLiteral("356")), trailer},
       QStringLiteral("Este não é um retorno de cobrança do banco 033 - SANTANDER")},
  };
  for (const auto& c : recusas) {
    TRLBRemessa rr;
    rr.NomeArquivo = QStringLiteral("ret.txt");
    EXPECT_EQ(ErroBoletoDe([&] { banco->LerRetorno(rr, c.linhas); }), c.mensagem);
  }
  TRLBRemessa r240;
  ErroBoletoDe([&] { banco->LerRetorno(r240, {QString(240, QLatin1Char('0'))}); });
  // The layout is set even though the reading was refused: after a line of 240 columns it is
  // laOutro, not the layout that width would suggest.
  EXPECT_EQ(r240.LayoutArquivo, laOutro);
}

}  // namespace
