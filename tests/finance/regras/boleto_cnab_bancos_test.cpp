// CNAB files of banks 001, 453, 237, 341, 104 and 409 (and 399, which
// refuses them): remittances written through the
// driver and read by the independent checkers of the published layouts
// (FEBRABAN's CNAB 240 and each bank's CNAB 400), their fields and
// refusals, and return files made as each bank makes them, read back.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab_001.h"
#include "finance/regras/boleto_cnab_104.h"
#include "finance/regras/boleto_cnab_237.h"
#include "finance/regras/boleto_cnab_341.h"
#include "finance/regras/boleto_cnab_409.h"
#include "support/boleto_titulos.h"
#include "support/cnab240_conferencia.h"
#include "support/cnab400_conferencia.h"
#include "support/cnab_retorno.h"

namespace {

namespace c4 = conferencia_cnab400;

// Writes remittances for several banks from one set of model titles, then builds returns out of
// those same titles and reads them back. tituloDoBanco fills title i with values that depend on i,
// RemessaDoBanco writes them to a temporary directory through GerarRemessa, and a test either
// compares columns or asks recusa for the message. For returns, retornoDoTitulo turns a written
// title into what the bank would send, linhasRetorno or linhasCaixa240 lays out the lines, and the
// class from CriarClasseBanco reads them. A test changes titles before calling linhas or recusa,
// as both generate the file at that moment.
void tituloDoBanco(TRLBTitulo& t, const QString& banco, int i) {
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  c.Banco.SetCodigo(banco);
  c.CodigoAgencia = QStringLiteral("1234");
  c.DigitoAgencia = QStringLiteral("5");
  // Itaú keeps five places for the account.
  c.NumeroConta = banco == QLatin1String("341") ? QStringLiteral("54321") : QStringLiteral("7654321");
  c.DigitoConta = QStringLiteral("0");
  // Exactly seven digits, the length that bank 001 demands in CNAB 240; Cnab240Recusado gives five
  // and is refused.
  c.Convenio = QStringLiteral("1234567");
  // Eighteen characters, again for the CNAB 240 of bank 001, which refuses any other length.
  t.Cedente.CodigoCedente = QStringLiteral("123456700170190000");
  t.Cedente.DigitoCodigoCedente = QStringLiteral("7");
  t.Cedente.TipoInscricao = tiPessoaJuridica;
  t.Cedente.NumeroCPFCGC = QStringLiteral("11222333000181");
  t.Cedente.Nome = QStringLiteral("Loja Modelo Ltda");
  t.Sacado.TipoInscricao = tiPessoaFisica;
  t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
  t.Sacado.Nome = QStringLiteral("Maria da Silva");
  t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
  t.Sacado.Endereco.Numero = QStringLiteral("100");
  t.Sacado.Endereco.Complemento = QStringLiteral("Apto 2");
  t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
  t.Sacado.Endereco.Cidade = QStringLiteral("Campinas");
  t.Sacado.Endereco.Estado = QStringLiteral("SP");
  t.Sacado.Endereco.CEP = QStringLiteral("13010000");
  // Bank 453 needs at least seven characters here, because its own layout takes the five after
  // "09" into the detail. The other codes are two or three digits long, as their columns expect.
  t.Carteira = banco == QLatin1String("453")   ? QStringLiteral("0912345")
               : banco == QLatin1String("341") ? QStringLiteral("175")
               : banco == QLatin1String("237") ? QStringLiteral("09")
                                               : QStringLiteral("17");
  // The title at index 1, the one most refusal tests spoil, therefore reads as Nosso Número 102,
  // Seu Número 0000005001 and document VN-78 in the messages.
  t.NossoNumero = QString::number(101 + i);
  t.SeuNumero = QStringLiteral("%1").arg(5000 + i, 10, 10, QLatin1Char('0'));
  t.NumeroDocumento = QStringLiteral("VN-%1").arg(77 + i);
  t.EspecieDocumento = edDuplicataMercantil;
  t.DataDocumento = QDate(2026, 12, 13);
  // Due dates go up by a day and values by 10.25 per title: 100.00, 110.25, 120.50. A record that
  // took its data from a neighbouring title would show.
  t.DataVencimento = QDate(2027, 1, 12).addDays(i);
  t.ValorDocumento = 100.00 + 10.25 * i;
  // The same value as text in cents, "10000" for the first title. A test that changes
  // ValorDocumento afterwards leaves this text as it was.
  t.ValorDocumentoVarnel = QString::number(t.ValorDocumento.Centavos());
  t.VarnelSacador = t.Cedente.NumeroCPFCGC;
  // A protest term given directly in days, not derived from a date; the test of bank 453's own
  // layout raises it to 120 to be refused.
  t.VarnelDiasProtesto = QStringLiteral("05");
}

// A remittance of `n` titles of one bank, written through the driver.
struct RemessaDoBanco {
  TRLBRemessa r;
  // Deleted with its contents when the struct goes out of scope, so the file can be read only
  // while the RemessaDoBanco lives.
  QTemporaryDir dir;
  RemessaDoBanco(const QString& banco, TLayoutArquivo layout, int n = 3) {
    r.LayoutArquivo = layout;
    r.DataArquivo = QDate(2026, 12, 13);
    r.NumeroArquivo = 12;
    r.NomeArquivo = dir.filePath(QStringLiteral("remessa.rem"));
    for (int i = 0; i < n; ++i) {
      TRLBTitulo t;
      tituloDoBanco(t, banco, i);
      r.Titulos.AdicionarCopia(t);
    }
  }
  // Refers to the title held in the list, so a change made here is what the next generation
  // writes.
  TRLBTitulo& titulo(int i) { return *r.Titulos.Items(i); }
  // The file's bytes; empty when nothing was written.
  std::string arquivo() {
    QFile f(r.NomeArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  // Generates, then reads the file back from disk and splits it. EXPECT is used because an ASSERT
  // cannot stand in a function that returns a value; when writing fails the test is marked failed
  // and goes on with whatever arquivo returns.
  std::vector<std::string> linhas() {
    EXPECT_TRUE(r.GerarRemessa());
    return c4::linhas(arquivo());
  }
  // The refusal's message; the file must not exist.
  QString recusa() {
    // The message is kept first, then the disk is looked at: neither the target nor a file under
    // another name may be left in the directory. A test must therefore not call this after a
    // successful generation in the same object.
    const QString erro = ErroBoletoDe([&] { r.GerarRemessa(); });
    EXPECT_FALSE(QFile::exists(r.NomeArquivo)) << erro.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    return erro;
  }
};

// Joins the checker's faults one per line. Comparing the result with "" makes a failing test print
// the faults themselves, where a check on an empty list would only say false.
std::string faltasDoArquivo(const std::vector<std::string>& f) {
  std::string r;
  for (const auto& s : f) r += s + "\n";
  return r;
}

TEST(CnabBancoDoBrasil, Cnab240ConfereComAEstruturaFebraban) {
  RemessaDoBanco rem(QStringLiteral("001"), laCNAB240);
  rem.titulo(1).ValorMoraJuros = 0.30;
  rem.titulo(1).DataProtesto = QDate(2027, 1, 23);  // 10 days after the due date
  rem.titulo(2).ValorDesconto = 5.00;                // a discount without a date
  // The third title falls due on January 14; 999 days is the longest write-off term its three
  // columns can hold.
  rem.titulo(2).DataBaixa = QDate(2027, 1, 14).addDays(999);
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(conferencia_cnab240::Conferir(rem.arquivo())), "");
  // Two headers, a P and a Q segment for each of three titles, and two trailers: 2 + 6 + 2 = 10.
  // Title i has its P at index 2 + 2i and its Q right after, so ls[4] and ls[6] are the P segments
  // of the second and third titles.
  ASSERT_EQ(ls.size(), 10u);
  EXPECT_EQ(c4::campo(ls[8], 8, 8), "5");
  // The batch count takes in its own header and trailer but not those of the file: 6 + 2 = 8. The
  // file trailer counts one batch and all 10 lines.
  EXPECT_EQ(c4::campo(ls[8], 18, 23), "000008");
  EXPECT_EQ(c4::campo(ls[9], 18, 29), "000001" "000010");
  // The first title has no interest: code "3" and message 1 blank.
  EXPECT_EQ(c4::campo(ls[1], 104, 143), std::string(40, ' '));
  EXPECT_EQ(c4::campo(ls[2], 118, 141), "3" + std::string(23, '0'));
  // The agreement's seven digits followed by the title's number in ten, with the last three
  // columns blank.
  EXPECT_EQ(c4::campo(ls[2], 38, 57), "1234567" "0000000101" "   ");
  // Neither protest nor write-off was asked for: code 3 with 00 days, then code 2 with 000 days.
  EXPECT_EQ(c4::campo(ls[2], 221, 227), "300" "2000");
  EXPECT_EQ(c4::campo(ls[3], 14, 14), "Q");
  EXPECT_EQ(c4::campo(ls[3], 74, 113), "RUA DAS FLORES 100 APTO 2               ");
  EXPECT_EQ(c4::campo(ls[4], 118, 141), "1" "00000000" "000000000000030");
  // Code 1 and ten days: the second title falls due on January 13 and goes to protest on the 23rd.
  EXPECT_EQ(c4::campo(ls[4], 221, 223), "110");
  // A discount with no date is still written, as code 1 with a zero date and 500 cents.
  EXPECT_EQ(c4::campo(ls[6], 142, 165), "1" "00000000" "000000000000500");
  EXPECT_EQ(c4::campo(ls[6], 224, 227), "1999");

  // Interest on the first title goes to message 1 of the batch header.
  rem.titulo(0).ValorMoraJuros = 0.30;
  // The earlier file is removed first, so the lines read next can come only from the new
  // generation. The ASSERT also proves that there was a file to remove.
  ASSERT_TRUE(QFile::remove(rem.r.NomeArquivo));
  EXPECT_EQ(c4::campo(rem.linhas()[1], 104, 143), "MORA DIARIA 0,30                        ");

  // The checker is not blind.
  const std::string arquivo = rem.arquivo();
  for (const auto& [posicao, troca] : std::vector<std::pair<size_t, std::string>>{
           {8 * 242 + 22, "9"}, {2 * 242 + 13, "Q"}, {2 * 242 + 12, "3"}, {9 * 242 + 28, "1"}, {2 * 242 + 77, "3"}}) {
    // A CNAB 240 line takes 242 bytes with its ending, and the offsets count from 0. The five
    // damages are the batch count 8 made 9, the first P segment relabelled Q, its record number 1
    // made 3, the file's count 10 made 11, and the due day 12 made 32. Each is tried on its own
    // copy.
    std::string estragado = arquivo;
    estragado.replace(posicao, troca.size(), troca);
    EXPECT_FALSE(conferencia_cnab240::Conferir(estragado).empty()) << posicao;
  }
}

TEST(CnabBancoDoBrasil, Cnab240Recusado) {
  struct Caso {
    // The change that spoils the second title of three. The others stay good, so the message must
    // name 102 or VN-78 and not the first title.
    std::function<void(TRLBTitulo&)> mudar;
    const char* mensagem;
  } casos[] = {
      {[](TRLBTitulo& t) { t.DataProtesto = t.DataVencimento.addDays(120); },
       "O prazo de protesto do título VN-78 (Nosso número: 102) é de 120 dias; o banco 001 - BANCO DO BRASIL aceita "
       "no máximo 99 dias"},
      {[](TRLBTitulo& t) { t.DataBaixa = t.DataVencimento.addDays(1000); },
       "O prazo de baixa do título VN-78 (Nosso número: 102) é de 1000 dias; o banco 001 - BANCO DO BRASIL aceita no "
       "máximo 999 dias"},
      {[](TRLBTitulo& t) { t.Cedente.CodigoCedente = QStringLiteral("1234567"); },
       "Código do cedente \"1234567\" com 7 caracteres: o layout CNAB240 do banco 001 - BANCO DO BRASIL pede 18 "
       "(Nosso Número: 102)"},
      {[](TRLBTitulo& t) { t.Cedente.ContaBancaria.Convenio = QStringLiteral("12345"); },
       "Convênio \"12345\" inválido: o layout CNAB240 do banco 001 - BANCO DO BRASIL pede 7 dígitos (Nosso Número: "
       "102)"},
      {[](TRLBTitulo& t) { t.TipoOcorrencia = toRemessaDebitarEmConta; },
       "Ocorrência inválida em remessa - Nosso número: 102 / Seu número: 0000005001"},
      {[](TRLBTitulo& t) { t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); },
       "O título (Nosso Número: 102) não pertence ao banco 001 (BANCO DO BRASIL)"},
  };
  for (const auto& c : casos) {
    // A new remittance for each case, so a change made for one cannot reach the next.
    RemessaDoBanco rem(QStringLiteral("001"), laCNAB240);
    c.mudar(rem.titulo(1));
    EXPECT_EQ(rem.recusa(), QString::fromUtf8(c.mensagem));
  }
  RemessaDoBanco outro(QStringLiteral("001"), laOutro);
  // A layout the bank does not know gives a plain false, not a refusal with a message. An
  // exception would fail this line.
  EXPECT_FALSE(outro.r.GerarRemessa());
  EXPECT_FALSE(QFile::exists(outro.r.NomeArquivo));
}

TEST(CnabBancoDoBrasil, Cnab400ConfereComOLayoutDoBanco) {
  for (const char* banco : {"001", "453"}) {
    SCOPED_TRACE(banco);
    RemessaDoBanco rem(QString::fromLatin1(banco), laCNAB400);
    // The kind falls back to 99 in columns 148-149, while the first title's edDuplicataMercantil
    // gives 01.
    rem.titulo(1).EspecieDocumento = edFatura;  // no code of its own
    // Accents fold to plain capitals, but the "º" has no such letter and becomes a blank; with the
    // space already there, two blanks stand between N and 5.
    rem.titulo(2).Sacado.Nome = QStringLiteral("João Conceição nº 5");
    const auto ls = rem.linhas();
    EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), banco)), "");
    ASSERT_EQ(ls.size(), 5u);
    // Lines are numbered from 1, header and trailer included. The expected text puts five zeros
    // before one digit, so this works for files of up to nine lines.
    for (size_t i = 0; i < ls.size(); ++i) EXPECT_EQ(c4::campo(ls[i], 395, 400), "00000" + std::to_string(i + 1));
    // The first title has no processing date: the file's date.
    EXPECT_EQ(c4::campo(ls[0], 95, 107), "131226" "0000012");
    // The number 101 is left-aligned and filled with zeros on the right to sixteen columns, unlike
    // the CNAB 240 field, which pads on the left.
    EXPECT_EQ(c4::campo(ls[1], 63, 78), "1010000000000000");
    EXPECT_EQ(c4::campo(ls[1], 148, 149), "01");
    EXPECT_EQ(c4::campo(ls[2], 148, 149), "99");
    EXPECT_EQ(c4::campo(ls[3], 235, 271), "JOAO CONCEICAO N  5                  ");
    EXPECT_EQ(c4::campo(ls[1], 174, 179), "000000");
  }
  // A tax number with its dots keeps its last 14 characters; the checker
  // finds them in a numeric field.
  RemessaDoBanco rem(QStringLiteral("001"), laCNAB400);
  // A processing date on the first title takes the place of the file's date in the header: 101226,
  // where the loop above found 131226.
  rem.titulo(0).DataProcessamento = QDate(2026, 12, 10);
  rem.titulo(0).Sacado.TipoInscricao = tiPessoaJuridica;
  rem.titulo(0).Sacado.NumeroCPFCGC = QStringLiteral("12.345.678/0001-95");
  const auto ls = rem.linhas();
  EXPECT_EQ(c4::campo(ls[0], 95, 100), "101226");
  EXPECT_EQ(c4::campo(ls[1], 219, 234), "02" "45.678/0001-95");
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "001")), "line 2: 221-234 not digits\n");
}

TEST(CnabBancoDoBrasil, Cnab400Recusado) {
  RemessaDoBanco outroBanco(QStringLiteral("001"), laCNAB400);
  // The foreign title is the last of three. The two before it are good, and still nothing may
  // reach the disk.
  outroBanco.titulo(2).Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237"));
  EXPECT_EQ(outroBanco.recusa(), QStringLiteral("Titulo não pertence ao banco 001 - BANCO DO BRASIL"));
  for (TTipoOcorrencia o : {toRemessaConcederDesconto, toRemessaCancelarDesconto, toRemessaOutrasOcorrencias}) {
    RemessaDoBanco rem(QStringLiteral("453"), laCNAB400);
    rem.titulo(1).TipoOcorrencia = o;
    EXPECT_EQ(rem.recusa(), QStringLiteral("Ocorrência inválida em remessa - Nosso número: 102 / Seu número: 0000005001"));
  }
}

TEST(CnabBancoRural, LayoutProprioDe400Colunas) {
  // For bank 453, laCNAB240 gives records of 400 columns in a layout of the bank's own, so the
  // CNAB 400 checker is the one that reads it.
  RemessaDoBanco rem(QStringLiteral("453"), laCNAB240);
  rem.titulo(1).ValorMoraJuros = 1.05;
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "453")), "");
  ASSERT_EQ(ls.size(), 5u);
  EXPECT_EQ(c4::campo(ls[0], 110, 115), "CD0V01");
  // "12345" is the portfolio 0912345 without its first two digits, followed by 00102, the title's
  // number in five columns.
  EXPECT_EQ(c4::campo(ls[2], 63, 75), "00" "12345" "00102" "7");
  EXPECT_EQ(c4::campo(ls[2], 132, 144), "0000000011025");
  EXPECT_EQ(c4::campo(ls[2], 166, 178), "0000000000105");
  EXPECT_EQ(c4::campo(ls[2], 357, 400), "1" + std::string(37, ' ') + "000003");
  struct Caso {
    std::function<void(TRLBTitulo&)> mudar;
    const char* mensagem;
  } casos[] = {
      {[](TRLBTitulo& t) { t.Carteira = QStringLiteral("091234"); },
       "Carteira \"091234\" com 6 caracteres: o arquivo do banco 453 - BANCO RURAL pede ao menos 7 (Nosso Número: 102)"},
      {[](TRLBTitulo& t) { t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001")); },
       "O título (Nosso Número: 102) não pertence ao banco 453 (BANCO RURAL)"},
      {[](TRLBTitulo& t) { t.VarnelDiasProtesto = QStringLiteral("120"); },
       "O prazo de protesto do título VN-78 (Nosso número: 102) é de 120 dias; o banco 453 - BANCO RURAL aceita no "
       "máximo 99 dias"},
  };
  for (const auto& c : casos) {
    RemessaDoBanco recusada(QStringLiteral("453"), laCNAB240);
    c.mudar(recusada.titulo(1));
    EXPECT_EQ(recusada.recusa(), QString::fromUtf8(c.mensagem));
  }
  // The bank's own check of the first title, when the writer is called for a file of another bank.
  RemessaDoBanco outroBanco(QStringLiteral("453"), laCNAB240);
  outroBanco.titulo(0).Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
  QStringList linhas;
  // The CNAB 240 writer is shared by banks 001 and 453 and receives the bank as an argument.
  // Calling it directly passes over the choice of class by bank, so the refusal seen here comes
  // from the writer.
  EXPECT_EQ(ErroBoletoDe([&] { Cnab001::GerarRemessaCNAB240(Cnab001::BancoRural(), outroBanco.r, linhas); }),
            QStringLiteral("O título (Nosso Número: 101) não pertence ao banco 453 (BANCO RURAL)"));
}

TEST(CnabBradesco, RemessaConfereComOLayoutDoBanco) {
  RemessaDoBanco rem(QStringLiteral("237"), laCNAB400, 2);
  // Comes out as "20200" in columns 66-70: a 2 saying that there is a fine, then 2.00 in four
  // digits. The second title has none and gets five zeros.
  rem.titulo(0).ValorMulta = 2;
  rem.titulo(1).Sacado.Endereco.Rua = QStringLiteral("Avenida Presidente Juscelino Kubitschek");
  rem.titulo(1).Instrucoes = {QStringLiteral("Não receber após 30 dias"), QStringLiteral("Mora diária 0,30")};
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "237")), "");
  ASSERT_EQ(ls.size(), 4u);
  EXPECT_EQ(c4::campo(ls[3], 395, 400), "000004");
  // The agreement 1234567 is filled with zeros on the left to twenty columns.
  EXPECT_EQ(c4::campo(ls[0], 27, 46), "00000000000001234567");
  EXPECT_EQ(c4::campo(ls[1], 66, 70), "20200");
  EXPECT_EQ(c4::campo(ls[2], 66, 70), "00000");
  // Street, number, complement, district and city are joined by blanks and cut at 40 columns, here
  // one letter before the end of CAMPINAS.
  EXPECT_EQ(c4::campo(ls[1], 275, 314), "RUA DAS FLORES 100 APTO 2 CENTRO CAMPINA");
  // The street alone takes 39 columns, so the blank after it fills the field and the house number
  // is lost.
  EXPECT_EQ(c4::campo(ls[2], 275, 314), "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK ");
  // Two instructions are joined by two blanks: 24 + 2 + 16 = 42 characters, then 18 blanks to fill
  // the 60 columns.
  EXPECT_EQ(c4::campo(ls[2], 335, 394), "NAO RECEBER APOS 30 DIAS  MORA DIARIA 0,30" + std::string(18, ' '));
  // The checker is not blind: a wrong nosso-número digit is found.
  std::string arquivo = rem.arquivo();
  // Column 82 of the first detail holds the check digit. Choosing 2 when it is 1, and 1 otherwise,
  // makes the new digit differ from the right one whatever that is.
  arquivo[402 + 81] = arquivo[402 + 81] == '1' ? '2' : '1';
  EXPECT_NE(faltasDoArquivo(c4::Conferir(arquivo, "237")).find("nosso-numero digit"), std::string::npos);
}

// A title whose value does not fit its 13 positions: the file is not
// written, and the record and the field's position are told.
TEST(CnabBradesco, ValorMaiorQueOCampoNaoGravaARemessa) {
  RemessaDoBanco rem(QStringLiteral("237"), laCNAB400, 2);
  rem.titulo(1).ValorDocumento = 123456789012.34;
  EXPECT_EQ(rem.recusa(), "O valor 123.456.789.012,34 não cabe no campo da posição 127 (13 posições) do registro tipo 1 "
                          "(linha 3): o arquivo não foi gravado.");
}

TEST(CnabBradesco, Cnab240RecusadoNosDoisSentidos) {
  RemessaDoBanco rem(QStringLiteral("237"), laCNAB240);
  EXPECT_EQ(rem.recusa(), QStringLiteral("A geração de arquivo de remessa para o BRADESCO não está está disponível para o "
                                         "layout laCNAB240"));
  // A layout other than the two CNAB ones has its own message. The same remittance can be used
  // again because the first refusal wrote nothing.
  rem.r.LayoutArquivo = laOutro;
  EXPECT_EQ(rem.recusa(), QStringLiteral("Layout de arquivo inválido. Diferente de laCNAB400"));
  TRLBRemessa r;
  // A first line of 240 characters is enough for the reader to recognise the layout and refuse it.
  EXPECT_EQ(ErroBoletoDe([&] { CriarClasseBanco(QStringLiteral("TRLBanco237"))->LerRetorno(r, {QString(240, QLatin1Char('0'))}); }),
            QStringLiteral("A leitura de arquivo de retorno para o BRADESCO não está está disponível para o layout "
                           "laCNAB240"));
}

TEST(CnabItau, RemessaConfereComOLayoutDoBanco) {
  RemessaDoBanco rem(QStringLiteral("341"), laCNAB400);
  rem.titulo(1).TipoOcorrencia = toRemessaDispensarJuros;
  rem.titulo(2).TipoOcorrencia = toRemessaCancelarInstrucaoProtesto;
  rem.titulo(2).DataDesconto = QDate(2027, 1, 5);
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "341")), "");
  ASSERT_EQ(ls.size(), 5u);
  // Agency, two zeros, the account in five digits and its check digit, twelve columns in all.
  EXPECT_EQ(c4::campo(ls[0], 27, 38), "1234" "00" "54321" "0");
  EXPECT_EQ(c4::campo(ls[1], 63, 70), "00000101");
  EXPECT_EQ(c4::campo(ls[1], 84, 86), "175");
  EXPECT_EQ(c4::campo(ls[2], 108, 110), "I47");
  EXPECT_EQ(c4::campo(ls[3], 108, 110), "I18");
  EXPECT_EQ(c4::campo(ls[1], 174, 179), "000000");
  EXPECT_EQ(c4::campo(ls[3], 174, 179), "050127");

  RemessaDoBanco desconto(QStringLiteral("341"), laCNAB400);
  desconto.titulo(1).TipoOcorrencia = toRemessaConcederDesconto;
  EXPECT_EQ(desconto.recusa(),
            QStringLiteral("Ocorrência inválida em remessa - Nosso número: 102 / Seu número: 0000005001"));
  // The occurrence is put right first. Title 1 comes before title 2, so its refusal would
  // otherwise be met again and the foreign bank never reached.
  desconto.titulo(1).TipoOcorrencia = toRemessaRegistrar;
  desconto.titulo(2).Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
  EXPECT_EQ(desconto.recusa(), QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A."));
  desconto.r.LayoutArquivo = laCNAB240;
  // The third title still belongs to another bank, yet the answer is false and not that refusal:
  // the layout is turned down before the titles are looked at.
  EXPECT_FALSE(desconto.r.GerarRemessa());

  // The account in five places: one of six digits is refused with its
  // reason, not cut to another account; zeros before it do not count.
  for (const auto& [conta, aceita] : {std::pair{"123456", false}, std::pair{"054321", true}}) {
    SCOPED_TRACE(conta);
    RemessaDoBanco seis(QStringLiteral("341"), laCNAB400);
    // All the titles get the account, so the header and the details agree about it.
    for (int i = 0; i < 3; ++i) seis.titulo(i).Cedente.ContaBancaria.NumeroConta = QString::fromLatin1(conta);
    if (aceita) {
      const auto ls = seis.linhas();
      // Stops here when nothing was written, as reading ls[0] of an empty list would be undefined.
      ASSERT_FALSE(ls.empty());
      EXPECT_EQ(c4::campo(ls[0], 27, 38), "1234" "00" "54321" "0");
    } else {
      EXPECT_EQ(seis.recusa(), QStringLiteral("A conta corrente [123456] tem 6 dígitos e o Banco Itaú só tem lugar para 5 "
                                              "(sem o dígito): confira a conta no cadastro da conta bancária"));
    }
  }
}

// The document at 111-120, which the bank echoes back as the shop's own
// number, tells the titles apart: a sale's document and instalment do not
// fit ten places, and cut at the start every title read "VN-0000000".
TEST(CnabDocumentoDoTitulo, DezLugaresDistinguemVendaEParcela) {
  // Shortening goes by steps and stops as soon as ten places are enough. VN-12345678/27-F01 loses
  // the zero of F01 (17 characters), then its dashes (VN12345678/27F1, 15), and at last keeps its
  // final ten, 45678/27F1. DC-0 keeps its zero because it fits as it stands.
  const struct {
    const char* documento;
    const char* campo;
  } casos[] = {
      {"VN-00000002/27-F01", "VN-2/27-F1"},  // the padding zeros dropped
      {"VN-00000002/27-F02", "VN-2/27-F2"},
      {"VN-00000120/27-F01", "VN120/27F1"},  // then the dashes
      {"VN-12345678/27-F01", "45678/27F1"},  // then its end, with the instalment
      {"VN-77", "VN-77     "},               // one that fits goes whole
      {"DC-0", "DC-0      "},
  };
  for (const char* banco : {"341", "001", "409"}) {
    SCOPED_TRACE(banco);
    // One title per case, all in the same file, so line i + 1 carries document i and the count
    // must be the cases plus header and trailer.
    RemessaDoBanco rem(QString::fromLatin1(banco), laCNAB400, int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i) rem.titulo(i).NumeroDocumento = QString::fromLatin1(casos[i].documento);
    const auto ls = rem.linhas();
    ASSERT_EQ(ls.size(), std::size(casos) + 2);
    for (size_t i = 0; i < std::size(casos); ++i)
      EXPECT_EQ(c4::campo(ls[i + 1], 111, 120), casos[i].campo) << casos[i].documento;
  }
}

// ---------------------------------------------------------------------------
// Returns

QStringList linhasRetorno(const retorno_cnab::Arquivo& arquivo, const std::vector<retorno_cnab::Titulo>& titulos) {
  QStringList r;
  // With no titles the result is a header and a trailer alone, which banks 001, 453, 237 and 341
  // read as an empty return and bank 104 refuses.
  for (const auto& l : retorno_cnab::Retorno(arquivo, titulos)) r << QString::fromStdString(l);
  return r;
}

// What the bank returns for a written title: a liquidation, a confirmation
// and a refusal, by the bank's own codes.
retorno_cnab::Titulo retornoDoTitulo(const TRLBTitulo& t, const char* ocorrencia, const char* motivos) {
  retorno_cnab::Titulo r;
  r.NossoNumero = t.NossoNumero.toStdString();
  r.SeuNumero = t.SeuNumero.toStdString();
  r.NumeroDocumento = t.NumeroDocumento.toStdString();
  r.Ocorrencia = ocorrencia;
  r.Motivos = motivos;
  // The due date serves as the occurrence date too, so each title comes back with a date of its
  // own that a test can compare with the remittance.
  r.DataOcorrencia = t.DataVencimento.toString(QStringLiteral("ddMMyy")).toStdString();
  r.Vencimento = r.DataOcorrencia;
  r.Centavos = t.ValorDocumento.Centavos();
  // Interest in cents, expected back as 0.37 where the interest is checked. It is not the written
  // title's interest, so the value must come from the return.
  r.Juros = 37;
  r.Especie = "01";
  // The last digit of the portfolio: 17 gives 7 and 0912345 gives 5.
  r.Carteira = t.Carteira.right(1).toStdString();
  r.Pagador = t.Sacado.Nome.toUpper().toStdString();
  return r;
}

TEST(CnabRetornos, TitulosEscritosVoltamPeloRetornoDoBanco) {
  struct Caso {
    const char* banco;
    // Liquidation, confirmation, refusal and its reason.
    const char *liquidado, *confirmado, *recusado, *motivo;
    // The kinds differ because the codes do: 03 is a refused command for bank 001 and a refused
    // registration for 237 and 341, and bank 453 uses 99 for the latter.
    TTipoOcorrencia tipoLiquidado, tipoRecusado;
    const char *textoLiquidado, *textoMotivo;
  } casos[] = {
      {"001", "06", "02", "03", "09", toRetornoLiquidado, toRetornoComandoRecusado, "06-Liquidação Normal",
       "09-Data de vencimento inválida"},
      {"453", "15", "02", "99", "19", toRetornoLiquidadoEmCartorio, toRetornoRegistroRecusado,
       "15-Liquidação em Cartório", "19-Código do cedente inválido"},
      {"237", "06", "02", "03", "48", toRetornoLiquidado, toRetornoRegistroRecusado, "06-Liquidação  normal",
       "48 - CEP irregular"},
      {"341", "06", "02", "03", "  08    ", toRetornoLiquidado, toRetornoRegistroRecusado, "06-LIQUIDAÇÃO NORMAL",
       "NOME DO SACADO - NÃO INFORMADO OU DESLOCADO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.banco);
    const QString banco = QString::fromLatin1(c.banco);
    RemessaDoBanco rem(banco, laCNAB400);
    ASSERT_TRUE(rem.r.GerarRemessa());
    // Bank, company, file date as ddMMyy and file number; the date and number are unlike those of
    // the remittance, so a reader cannot pass by echoing what was written.
    retorno_cnab::Arquivo arq{c.banco, "LOJA MODELO LTDA", "140127", 31};
    // The refused title stands before the confirmed one on purpose: a reason left over from it
    // would show up in the title that follows.
    const std::vector<retorno_cnab::Titulo> titulos{retornoDoTitulo(rem.titulo(0), c.liquidado, ""),
                                                    retornoDoTitulo(rem.titulo(1), c.recusado, c.motivo),
                                                    retornoDoTitulo(rem.titulo(2), c.confirmado, "")};
    TRLBRemessa lido;
    ASSERT_TRUE(CriarClasseBanco(QStringLiteral("TRLBanco") + banco)->LerRetorno(lido, linhasRetorno(arq, titulos)));
    EXPECT_EQ(lido.LayoutArquivo, laCNAB400);
    EXPECT_EQ(lido.DataArquivo, QDate(2027, 1, 14));
    EXPECT_EQ(lido.NumeroArquivo, 31);
    ASSERT_EQ(lido.Titulos.Count(), 3);
    for (int i = 0; i < 3; ++i) {
      const TRLBTitulo& t = *lido.Titulos.Items(i);
      // Compared as numbers, because the bank may return the title's number filled with zeros: 101
      // and 00000101 are the same title.
      EXPECT_EQ(t.NossoNumero.toLongLong(), rem.titulo(i).NossoNumero.toLongLong());
      EXPECT_EQ(t.ValorDocumento.Centavos(), rem.titulo(i).ValorDocumento.Centavos());
      EXPECT_EQ(t.ValorMoraJuros, TMoedaBoleto(0.37));
      EXPECT_EQ(t.DataOcorrencia, rem.titulo(i).DataVencimento);
      EXPECT_EQ(t.Banco().Codigo(), banco);
      EXPECT_EQ(t.Cedente.Nome, QStringLiteral("LOJA MODELO LTDA"));
    }
    const TRLBTitulo& liquidado = *lido.Titulos.Items(0);
    const TRLBTitulo& recusado = *lido.Titulos.Items(1);
    const TRLBTitulo& confirmado = *lido.Titulos.Items(2);
    EXPECT_EQ(liquidado.TipoOcorrencia, c.tipoLiquidado);
    EXPECT_EQ(liquidado.DescricaoOcorrenciaOriginal, QString::fromUtf8(c.textoLiquidado));
    EXPECT_EQ(recusado.TipoOcorrencia, c.tipoRecusado);
    // Bank 237 puts the reason's text in MotivoRejeicaoComando; the other three use
    // DescricaoMotivoRejeicaoComando.
    const QString motivo = banco == QLatin1String("237") ? recusado.MotivoRejeicaoComando
                                                         : recusado.DescricaoMotivoRejeicaoComando;
    EXPECT_EQ(motivo, QString::fromUtf8(c.textoMotivo));
    // Nothing of the refusal before it carries over to the next title.
    EXPECT_TRUE(confirmado.DescricaoMotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    if (banco == QLatin1String("237")) {
      EXPECT_TRUE(confirmado.MotivoRejeicaoComando.isEmpty());
      // A blank credit date stays invalid for bank 237, whereas 341 puts the occurrence date
      // there.
      EXPECT_FALSE(confirmado.DataCredito.isValid());
      EXPECT_EQ(confirmado.NumeroDocumento.trimmed(), rem.titulo(2).NumeroDocumento);
    } else {
      // Trimmed because the field comes back with the full width of its columns. Bank 237 is
      // compared by document instead.
      EXPECT_EQ(confirmado.SeuNumero.trimmed(), rem.titulo(2).SeuNumero);
    }
    if (banco == QLatin1String("341")) {
      // A blank credit date is the occurrence date.
      EXPECT_EQ(liquidado.DataCredito, liquidado.DataOcorrencia);
      EXPECT_EQ(liquidado.DataVencimento, rem.titulo(0).DataVencimento);
      EXPECT_EQ(liquidado.EspecieDocumento, edDuplicataMercantil);
      // For bank 341 the assignor's code is taken from the account number.
      EXPECT_EQ(liquidado.Cedente.CodigoCedente, QStringLiteral("54321"));
    }
  }
}

TEST(CnabRetornos, CabecalhoEDetalhesDoArquivo) {
  for (const char* banco : {"001", "453", "237", "341"}) {
    SCOPED_TRACE(banco);
    auto classe = CriarClasseBanco(QStringLiteral("TRLBanco") + QString::fromLatin1(banco));
    TRLBRemessa r;
    // Two-digit years: "69" is 2069 and "70" 1970; header and trailer alone give no titles.
    for (const auto& [ano, esperado] : {std::pair{"69", 2069}, std::pair{"70", 1970}}) {
      // Reads into the same remittance twice, so the second year must overwrite the first. The
      // date is given as 0101 plus the year.
      ASSERT_TRUE(classe->LerRetorno(r, linhasRetorno({banco, "LOJA", std::string("0101") + ano, 5}, {})));
      EXPECT_EQ(r.DataArquivo, QDate(esperado, 1, 1));
      EXPECT_EQ(r.NumeroArquivo, 5);
      EXPECT_EQ(r.Titulos.Count(), 0);
    }
    struct Recusa {
      QStringList linhas;
      QString mensagem;
    } recusas[] = {
        {{}, QStringLiteral("O retorno está vazio. Não há dados para processar")},
        {{QString(399, QLatin1Char(' '))}, QStringLiteral("Tamanho de registro inválido: 399")},
        {linhasRetorno({"104", "LOJA", "010126", 1}, {}),
         QStringLiteral("Este não é um retorno de cobrança do banco %1 - ")
                 .arg(QString::fromLatin1(banco)) +
             (QString::fromLatin1(banco) == "001"   ? QStringLiteral("BANCO DO BRASIL")
              : QString::fromLatin1(banco) == "453" ? QStringLiteral("BANCO RURAL")
              : QString::fromLatin1(banco) == "237" ? QStringLiteral("BRADESCO")
                                                    : QStringLiteral("Banco Itaú S.A."))},
    };
    for (const auto& c : recusas) {
      TRLBRemessa rr;
      // The message for a foreign return names the bank of the class that reads, not bank 104,
      // which made the file.
      EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(rr, c.linhas); }), c.mensagem);
    }
    QStringList semIdentidade = linhasRetorno({banco, "LOJA", "010126", 1}, {});
    // Index 2 is column 3, where the header says RETORNO. REMESSA has the same seven letters, so
    // the record keeps its width and the refusal is about the word.
    semIdentidade[0].replace(2, 7, QStringLiteral("REMESSA"));
    TRLBRemessa rr;
    rr.NomeArquivo = QStringLiteral("ret.txt");
    // Banks 001 and 453 add the layout to this message; 237 and 341 do not.
    const bool bb = QString::fromLatin1(banco) == "001" || QString::fromLatin1(banco) == "453";
    EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(rr, semIdentidade); }),
              QStringLiteral("ret.txt não é um arquivo de retorno de cobrança") +
                  (bb ? QStringLiteral(" com layout CNAB400") : QString()));
    // A detail that holds no date stops the reading; the titles before it stay.
    retorno_cnab::Titulo bom;
    bom.NossoNumero = "1";
    bom.Ocorrencia = "02";
    bom.DataOcorrencia = "010127";
    retorno_cnab::Titulo ruim = bom;
    // Zeros in the occurrence date are an error for these four banks, unlike a blank credit date,
    // which is accepted.
    ruim.DataOcorrencia = "000000";
    TRLBRemessa parcial;
    EXPECT_FALSE(ErroBoletoDe([&] {
                   classe->LerRetorno(parcial, linhasRetorno({banco, "LOJA", "010126", 1}, {bom, ruim, bom}));
                 }).isEmpty());
    // Good, bad, good: the first title was already in the list when the error came, and the third
    // was never reached. A caller that handles the error has to expect a partly filled list.
    EXPECT_EQ(parcial.Titulos.Count(), 1);
  }
  // CNAB 240: no titles, not an error (001, 453, 341).
  for (const char* banco : {"001", "453", "341"}) {
    TRLBRemessa r;
    // Only the width of the first line decides the layout here. The reading succeeds with an empty
    // list, so a caller has to look at the count and not just at the result.
    EXPECT_TRUE(CriarClasseBanco(QStringLiteral("TRLBanco") + QString::fromLatin1(banco))
                    ->LerRetorno(r, {QString(240, QLatin1Char('0')), QString(240, QLatin1Char('9'))}));
    EXPECT_EQ(r.LayoutArquivo, laCNAB240) << banco;
    EXPECT_EQ(r.Titulos.Count(), 0) << banco;
  }
}

TEST(CnabRetornos, TextosDasOcorrenciasEMotivos) {
  struct Caso {
    // The lookups of different banks share one shape, code in and text out, so a single table can
    // test them all. An unknown code gives an empty text, except in bank 104's rejection tables.
    std::function<QString(const QString&)> texto;
    const char* codigo;
    const char* esperado;
  } casos[] = {
      {Cnab001::VerificaOcorrenciaOriginal, "  ", ""},
      {Cnab001::VerificaOcorrenciaOriginal, "00", ""},
      {Cnab001::VerificaOcorrenciaOriginal, "72", "72-Alteração de tipo de cobrança"},
      {Cnab001::VerificaMotivoRejeicaoComando, "22", "22Quantidade de valor variável inválida"},
      {Cnab001::VerificaMotivoRejeicaoComando, "66", "66-Título/carne rejeitado"},
      {Cnab001::VerificaMotivoRejeicaoComando, "67", ""},
      {Cnab001::VerificaMotivoRejeicaoComando, "84", "84-Título não localizado na existencia"},
      {Cnab001::VerificaMotivoRejeicaoComando, "99", "99-Outros motivos"},
      {Cnab237::VerificaOcorrenciaOriginal, "23", "23-Entrada do Título em Cartório"},
      {Cnab237::VerificaOcorrenciaOriginal, "24", "24-Entrada rejeitada por CEP Irregular"},
      {Cnab237::VerificaOcorrenciaOriginal, "22", ""},
      {Cnab341::VerificaOcorrenciaOriginal, "08", "08-LIQUIDAÇÃO EM CARTÓRIO"},
      {Cnab341::VerificaOcorrenciaOriginal, "07", ""},
      {Cnab341::VerificaOcorrenciaOriginal, "57", "57-INSTRUÇÃO CANCELADA(NOTA 20 - TABELA 8)"},
      {Cnab341::VerificaMotivoRejeicaoComando, "03  1900", "OCORRÊNCIA - OCORRÊNCIA INVÁLIDA"},
      {Cnab341::VerificaMotivoRejeicaoComando, "        ", ""},
      {Cnab341::VerificaMotivoRejeicaoComando, "110000  ", "CEP\t- CEP NÃO NUMÉRICO"},
      {Cnab409::VerificaOcorrenciaOriginal, "06", "06-LIQUIDAÇÃO NORMAL"},
      {Cnab409::VerificaOcorrenciaOriginal, "23", "23-EMISSÇO DE CARTA DE PROTESTO"},
      {Cnab409::VerificaOcorrenciaOriginal, "  ", ""},
      {Cnab409::VerificaOcorrenciaOriginal, "01", ""},
      {Cnab409::VerificaMotivoRejeicaoComando, "18", "18-Vencimento fora do prazo de operação"},
      {Cnab409::VerificaMotivoRejeicaoComando, "06", ""},
      {Cnab104::MotivoRejeicao240, "04", "04 - Outros motivos"},
      {Cnab104::MotivoRejeicao240, "98", "98 - Quantidade de registros no arquivo divergente"},
      {Cnab104::MotivoRejeicao400, "012", "12 - Movimento  Duplicado"},
      {Cnab104::MotivoRejeicao400, "011", "011 - Outros motivos"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.texto(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.esperado)) << c.codigo;
  // How many codes have a text; the occurrence texts, and bank 001's
  // rejection texts, begin with their code.
  struct Tabela {
    std::function<QString(const QString&)> texto;
    // Bank 341 returns its reasons in eight columns, so a two-digit code needs six blanks after it
    // to make a whole field.
    const char* sufixo;  // after the code, to fill the field
    int textos;
    bool comCodigo;
  } tabelas[] = {
      {Cnab001::VerificaOcorrenciaOriginal, "", 25, true},
      {Cnab001::VerificaMotivoRejeicaoComando, "", 72, true},
      {Cnab237::VerificaOcorrenciaOriginal, "", 26, true},
      {Cnab341::VerificaOcorrenciaOriginal, "", 51, true},
      {Cnab341::VerificaMotivoRejeicaoComando, "      ", 39, false},
      {Cnab409::VerificaOcorrenciaOriginal, "", 34, true},
      {Cnab409::VerificaMotivoRejeicaoComando, "", 11, true},
  };
  for (const auto& tabela : tabelas) {
    int textos = 0;
    for (int codigo = 0; codigo < 100; ++codigo) {
      const QString n = QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
      // Goes through 00 to 99, always two digits, and counts those with a text. A text added to or
      // lost from a table changes the count even when no single case above names it.
      const QString t = tabela.texto(n + QString::fromLatin1(tabela.sufixo));
      textos += !t.isEmpty();
      // An empty text is left out of the prefix check, since it means that the code has no entry.
      if (!t.isEmpty() && tabela.comCodigo) {
        EXPECT_TRUE(t.startsWith(n)) << codigo;
      }
    }
    EXPECT_EQ(textos, tabela.textos);
  }
  // Caixa's rejection texts: every code reads, those without a text of
  // their own as "<code> - Outros motivos".
  using Texto = QString (*)(const QString&);
  for (const auto& [texto, proprios] : {std::pair<Texto, int>{Cnab104::MotivoRejeicao240, 77},
                                        std::pair<Texto, int>{Cnab104::MotivoRejeicao400, 22}}) {
    int n = 0;
    for (int codigo = 0; codigo < 100; ++codigo) {
      const QString c = QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
      const QString t = texto(c);
      EXPECT_TRUE(t.startsWith(c + QStringLiteral(" - "))) << codigo;
      // Counts only the texts a code has of its own. The generic ending marks the rest, so an own
      // text must not end in " - Outros motivos" or it would be missed.
      n += !t.endsWith(QStringLiteral(" - Outros motivos"));
    }
    EXPECT_EQ(n, proprios);
  }
}

// ---------------------------------------------------------------------------
// Caixa (104), Unibanco (409) and HSBC (399)

TEST(CnabCaixa, DigitoDeAgenciaEConta) {
  // Agency N(5) and account N(12), modulo 11 with weights 2 to 9; a
  // remainder of 0 or 1 gives 0.
  const struct {
    // Weights run from the right over the seventeen digits and start again at 2 after 9. For 1234
    // and 5678 the account adds 16 + 21 + 24 + 25 = 86 and the agency 24 + 21 + 16 + 9 = 70; 156
    // leaves 2 when divided by 11, and 11 - 2 = 9. For 1 and 3 the sum is 12, which leaves 1, and
    // the digit is 0.
    const char *agencia, *conta, *digito;
  } casos[] = {{"1234", "5678", "9"}, {"1", "3", "0"}, {"1", "8", "0"}, {"1", "2", "1"}, {"1234", "7654321", "4"}};
  for (const auto& c : casos)
    EXPECT_EQ(Cnab104::DigitoAgenciaConta(QString::fromLatin1(c.agencia), QString::fromLatin1(c.conta)),
              QString::fromLatin1(c.digito))
        << c.agencia << "/" << c.conta;
}

TEST(CnabCaixa, Cnab240ConfereComOLayoutDaCaixa) {
  RemessaDoBanco rem(QStringLiteral("104"), laCNAB240);
  // Marks the file as a test: the header then carries REMESSA-TESTE in columns 192-211, which are
  // blank for an ordinary remittance.
  rem.r.TipoMovimento = tmRemessaTeste;
  rem.titulo(1).ValorMoraJuros = 0.30;
  rem.titulo(1).DataProtesto = QDate(2027, 1, 23);  // 10 days after the due date
  rem.titulo(2).ValorDesconto = 5.00;
  rem.titulo(2).EspecieDocumento = edApoliceSeguro;
  // Comes out as code 1 and 120 days, "1120", counted from the due date of January 14.
  rem.titulo(2).DataBaixa = QDate(2027, 1, 14).addDays(120);
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(conferencia_cnab240::Conferir(rem.arquivo())), "");
  // N titles: 2N + 4 lines; the batch trailer counts 2N + 2, the file trailer 2N + 4.
  ASSERT_EQ(ls.size(), 10u);
  EXPECT_EQ(c4::campo(ls[8], 1, 23), "10400015         000008");
  EXPECT_EQ(c4::campo(ls[9], 1, 29), "10499999         000001000010");
  // Agency in five digits with its check digit, account in twelve with its own, and last the digit
  // over both together, the 4 that DigitoAgenciaConta gives for 1234 and 7654321.
  EXPECT_EQ(c4::campo(ls[0], 53, 72), "01234" "5" "000007654321" "0" "4");
  EXPECT_EQ(c4::campo(ls[0], 158, 171), "000012" "030" "00000");
  EXPECT_EQ(c4::campo(ls[0], 192, 211), "REMESSA-TESTE       ");
  EXPECT_EQ(c4::campo(ls[1], 184, 199), "00000012" "13122026");
  EXPECT_EQ(c4::campo(ls[2], 14, 17), "P 01");
  // The title's number in eleven digits, five columns of codes, and the shop's number, also in
  // eleven.
  EXPECT_EQ(c4::campo(ls[2], 47, 73), "00000000101" "111" "22" "00000005000");
  EXPECT_EQ(c4::campo(ls[2], 107, 109), "02N");
  // No interest is code 4 for this bank, where bank 001 writes 3; the date and value stay zero in
  // both.
  EXPECT_EQ(c4::campo(ls[2], 118, 141), "4" + std::string(23, '0'));
  EXPECT_EQ(c4::campo(ls[2], 221, 229), "300" "2000" "09");
  EXPECT_EQ(c4::campo(ls[4], 118, 141), "1" "00000000" "000000000000030");
  EXPECT_EQ(c4::campo(ls[4], 221, 223), "110");
  EXPECT_EQ(c4::campo(ls[6], 107, 108), "20");
  EXPECT_EQ(c4::campo(ls[6], 142, 165), "1" "00000000" "000000000000500");
  EXPECT_EQ(c4::campo(ls[6], 224, 227), "1120");
  // The payer's segment: type 1 for a person, then the CPF filled with zeros to fifteen digits.
  EXPECT_EQ(c4::campo(ls[3], 14, 33), "Q 011000012345678909");
  EXPECT_EQ(c4::campo(ls[3], 74, 113), "RUA DAS FLORES 100 APTO 2               ");

  // An ordinary remittance leaves 192-211 blank.
  rem.r.TipoMovimento = tmRemessa;
  // Removed so that the header read next can come only from the second generation, with the new
  // movement type.
  ASSERT_TRUE(QFile::remove(rem.r.NomeArquivo));
  EXPECT_EQ(c4::campo(rem.linhas()[0], 192, 211), std::string(20, ' '));

  // The checker is not blind: an agency-and-account digit, a segment out of
  // its pair and a batch count.
  const std::string arquivo = rem.arquivo();
  for (const auto& [posicao, troca] : std::vector<std::pair<size_t, std::string>>{
           {71, "5"}, {2 * 242 + 36, "7"}, {2 * 242 + 13, "Q"}, {8 * 242 + 22, "9"}, {0 * 242 + 191, "X"}}) {
    // The offsets are 0-based over lines of 242 bytes: 71 is column 72 of the file header, the
    // joint digit of agency and account, and 2 * 242 + 36 is the same digit in the first P
    // segment. The last damage puts a letter in column 192, which an ordinary file leaves blank.
    std::string estragado = arquivo;
    estragado.replace(posicao, troca.size(), troca);
    EXPECT_FALSE(conferencia_cnab240::Conferir(estragado).empty()) << posicao;
  }
}

TEST(CnabCaixa, Cnab400ConfereComOLayoutDaCaixa) {
  RemessaDoBanco rem(QStringLiteral("104"), laCNAB400);
  // The blanks around an instruction are trimmed before the two are joined by two blanks, so " A "
  // and "B" give "A  B".
  rem.titulo(0).Instrucoes = {QStringLiteral(" A "), QStringLiteral("B")};
  // Whatever the title says, the detail carries movement 01, kind 09,
  // acceptance N and no interest, discount, IOF or rebate.
  rem.titulo(1).TipoOcorrencia = toRemessaBaixar;
  rem.titulo(1).EspecieDocumento = edFatura;
  rem.titulo(1).AceiteDocumento = adSim;
  rem.titulo(1).ValorMoraJuros = 1.50;
  rem.titulo(1).ValorDesconto = 2.00;
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "104")), "");
  ASSERT_EQ(ls.size(), 5u);
  EXPECT_EQ(c4::campo(ls[0], 27, 46), "1234" "00007654321" "0" "    ");
  EXPECT_EQ(c4::campo(ls[0], 390, 400), "00012" "000001");
  // The title's number in ten digits and its check digit in column 73, the one that is damaged at
  // the end of this test.
  EXPECT_EQ(c4::campo(ls[1], 63, 73), "0000000101" "5");
  EXPECT_EQ(c4::campo(ls[1], 77, 106), "A  B" + std::string(26, ' '));
  EXPECT_EQ(c4::campo(ls[2], 77, 106), std::string(30, ' '));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c4::campo(ls[i], 107, 110), "1701");
    EXPECT_EQ(c4::campo(ls[i], 148, 150), "09N");
    // Fifty-eight zeros in a row, for the second title as well, although that one has interest and
    // a discount set.
    EXPECT_EQ(c4::campo(ls[i], 161, 218), std::string(58, '0'));
  }
  // The whole trailer is compared: it holds no count or total, just the record type, blanks and
  // its line number.
  EXPECT_EQ(ls[4], "9" + std::string(393, ' ') + "000005");
  // A wrong nosso-número digit is found.
  std::string arquivo = rem.arquivo();
  arquivo[402 + 72] = arquivo[402 + 72] == '1' ? '2' : '1';
  EXPECT_NE(faltasDoArquivo(c4::Conferir(arquivo, "104")).find("nosso-numero digit"), std::string::npos);
}

TEST(CnabCaixa, RemessasRecusadas) {
  struct Caso {
    TLayoutArquivo layout;
    std::function<void(TRLBTitulo&)> mudar;
    const char* mensagem;
  } casos[] = {
      {laCNAB240, [](TRLBTitulo& t) { t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); },
       "O título (Nosso Número: 102) não pertence ao banco 104 (Caixa Econ. Federal)"},
      {laCNAB400, [](TRLBTitulo& t) { t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); },
       "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
      {laCNAB240, [](TRLBTitulo& t) { t.TipoOcorrencia = toRemessaDebitarEmConta; },
       "Ocorrência inválida em remessa - Nosso número: 102 / Seu número: 0000005001"},
      // A term the two- or three-digit field cannot hold is refused, not cut.
      {laCNAB240, [](TRLBTitulo& t) { t.DataProtesto = t.DataVencimento.addDays(100); },
       "O prazo de protesto do título VN-78 (Nosso número: 102) é de 100 dias; o banco 104 - Caixa Econ. Federal "
       "aceita no máximo 99 dias"},
      {laCNAB240, [](TRLBTitulo& t) { t.DataBaixa = t.DataVencimento.addDays(1000); },
       "O prazo de baixa do título VN-78 (Nosso número: 102) é de 1000 dias; o banco 104 - Caixa Econ. Federal "
       "aceita no máximo 999 dias"},
  };
  for (const auto& c : casos) {
    RemessaDoBanco rem(QStringLiteral("104"), c.layout);
    // The second of three titles is changed, so a good title comes before the fault and another
    // after it.
    c.mudar(rem.titulo(1));
    EXPECT_EQ(rem.recusa(), QString::fromUtf8(c.mensagem));
  }
  RemessaDoBanco outro(QStringLiteral("104"), laOutro);
  // An unknown layout answers false without a message, as bank 001 does.
  EXPECT_FALSE(outro.r.GerarRemessa());
  EXPECT_FALSE(QFile::exists(outro.r.NomeArquivo));
}

// The CNAB 240 counterpart of linhasRetorno. Its titles also have the means to leave out their U
// segment, and the lines come wrapped in file and batch headers and trailers.
QStringList linhasCaixa240(const retorno_cnab::Arquivo& arquivo,
                           const std::vector<retorno_cnab::Titulo240>& titulos) {
  QStringList r;
  for (const auto& l : retorno_cnab::Retorno240(arquivo, titulos)) r << QString::fromStdString(l);
  return r;
}

TEST(CnabCaixa, RetornoCnab240PorSegmentosTeU) {
  RemessaDoBanco rem(QStringLiteral("104"), laCNAB240, 4);
  ASSERT_TRUE(rem.r.GerarRemessa());
  std::vector<retorno_cnab::Titulo240> titulos;
  for (int i = 0; i < 4; ++i) {
    retorno_cnab::Titulo240 t;
    // Assigns the part shared with the CNAB 400 return through a reference to the base type; the
    // members that belong to Titulo240 alone keep their defaults.
    static_cast<retorno_cnab::Titulo&>(t) = retornoDoTitulo(rem.titulo(i), "06", "");
    t.DataCredito = "150127";
    t.Tarifa = 250;
    titulos.push_back(t);
  }
  titulos[0].Desconto = 100;
  titulos[0].OutrosCreditos = 12345;
  titulos[1].Ocorrencia = "03";
  titulos[1].Motivos = "04";
  // Codes 03 and 26 both mean a refusal, but of different things: 03 of the registration and 26 of
  // a command. The kinds are checked apart below.
  titulos[2].Ocorrencia = "26";
  titulos[2].Motivos = "08";
  titulos[3].Ocorrencia = "02";
  // Placed last, after titles that do have a U. Interest and dates come from that segment, so
  // leftovers from the title before would be seen here.
  titulos[3].SemU = true;
  TRLBRemessa lido;
  auto classe = CriarClasseBanco(QStringLiteral("TRLBanco104"));
  ASSERT_TRUE(classe->LerRetorno(lido, linhasCaixa240({"104", "LOJA MODELO LTDA", "140127", 31}, titulos)));
  EXPECT_EQ(lido.LayoutArquivo, laCNAB240);
  EXPECT_EQ(lido.DataArquivo, QDate(2027, 1, 14));
  EXPECT_EQ(lido.NumeroArquivo, 31);
  ASSERT_EQ(lido.Titulos.Count(), 4);
  const TRLBTitulo& liquidado = *lido.Titulos.Items(0);
  EXPECT_EQ(liquidado.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(liquidado.NossoNumero.toLongLong(), 101);
  EXPECT_EQ(liquidado.SeuNumero.trimmed(), rem.titulo(0).SeuNumero);
  EXPECT_EQ(liquidado.ValorDocumento.Centavos(), rem.titulo(0).ValorDocumento.Centavos());
  EXPECT_EQ(liquidado.DataVencimento, rem.titulo(0).DataVencimento);
  // The tariff of 250 cents, read apart from the interest of 37 cents checked on the next line.
  EXPECT_EQ(liquidado.ValorDespesaCobranca, TMoedaBoleto(2.50));
  EXPECT_EQ(liquidado.ValorMoraJuros, TMoedaBoleto(0.37));
  EXPECT_EQ(liquidado.ValorDesconto, TMoedaBoleto(1.00));
  EXPECT_EQ(liquidado.ValorOutrosCreditos, TMoedaBoleto(123.45));
  EXPECT_EQ(liquidado.DataOcorrencia, rem.titulo(0).DataVencimento);
  EXPECT_EQ(liquidado.DataCredito, QDate(2027, 1, 15));
  EXPECT_EQ(liquidado.Sacado.Nome, QStringLiteral("MARIA DA SILVA"));
  EXPECT_EQ(liquidado.Cedente.Nome, QStringLiteral("LOJA MODELO LTDA"));
  EXPECT_EQ(liquidado.Cedente.TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(liquidado.Banco().Codigo(), QStringLiteral("104"));
  EXPECT_TRUE(liquidado.MotivoRejeicaoComando.isEmpty());
  EXPECT_EQ(lido.Titulos.Items(1)->TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(lido.Titulos.Items(1)->MotivoRejeicaoComando, QStringLiteral("04 - Outros motivos"));
  EXPECT_EQ(lido.Titulos.Items(2)->TipoOcorrencia, toRetornoComandoRecusado);
  EXPECT_EQ(lido.Titulos.Items(2)->MotivoRejeicaoComando, QStringLiteral("08 - Nosso numero invalido"));
  // A segment T without its U: nothing of the group before carries over.
  const TRLBTitulo& semU = *lido.Titulos.Items(3);
  EXPECT_EQ(semU.TipoOcorrencia, toRetornoRegistroConfirmado);
  EXPECT_TRUE(semU.MotivoRejeicaoComando.isEmpty());
  EXPECT_TRUE(semU.ValorMoraJuros.Zero());
  EXPECT_FALSE(semU.DataOcorrencia.isValid());
  EXPECT_FALSE(semU.DataCredito.isValid());

  // A batch header without a date gives no date; no number gives 0.
  ASSERT_TRUE(classe->LerRetorno(lido, linhasCaixa240({"104", "LOJA", "", 0}, {titulos[0]})));
  EXPECT_FALSE(lido.DataArquivo.isValid());
  EXPECT_EQ(lido.NumeroArquivo, 0);
  // One title and not five: the same remittance was reused, and the reader emptied it first.
  EXPECT_EQ(lido.Titulos.Count(), 1);

  // Refusals, in the order the file is checked.
  const QStringList bom = linhasCaixa240({"104", "LOJA", "140127", 1}, {titulos[0]});
  // Works on a copy of the good file. The column is 1-based and the text replaces as many
  // characters as it has, so the line keeps its 240 columns and the width check is not what
  // refuses it.
  const auto com = [&](int linha, int posicao, const char* texto) {
    QStringList r = bom;
    r[linha].replace(posicao - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return r;
  };
  // Each case passes the checks tested before it: enough lines, the return mark in column 143, the
  // bank, the record type of the header, and then the batch's own mark. Three lines are too few,
  // since even one title needs headers and trailers around its segment.
  struct Recusa {
    QStringList linhas;
    const char* mensagem;
  } recusas[] = {
      {bom.mid(0, 3), "O retorno está vazio. Não há dados para processar"},
      {com(0, 143, "1"), "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"},
      {com(0, 1, "237"), "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
      {com(0, 8, "1"),
       "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
      {com(1, 9, "R01"), "Este não é um lote de retorno de cobrança"},
      {{QString(399, QLatin1Char(' '))}, "Tamanho de registro inválido: 399"},
  };
  for (const auto& c : recusas) {
    TRLBRemessa r;
    r.NomeArquivo = QStringLiteral("ret.txt");
    EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(r, c.linhas); }), QString::fromUtf8(c.mensagem));
  }
  TRLBRemessa r;
  // Called directly, since a first line of 400 columns would lead the class to the other reader.
  // Four lines are given to get past the count of lines, which is checked before the width.
  EXPECT_EQ(ErroBoletoDe([&] { Cnab104::LerRetornoCNAB240(r, {QString(400, QLatin1Char(' ')), {}, {}, {}}); }),
            QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"));
  EXPECT_EQ(r.LayoutArquivo, laOutro);
}

TEST(CnabCaixa, RetornoCnab400) {
  RemessaDoBanco rem(QStringLiteral("104"), laCNAB400);
  ASSERT_TRUE(rem.r.GerarRemessa());
  retorno_cnab::Titulo liquidado = retornoDoTitulo(rem.titulo(0), "21", "");
  liquidado.Tarifa = 2500;
  liquidado.DataCredito = "150127";
  // The reason comes in three digits and its text begins with two: 002 gives "02 - ...". A code
  // without a text of its own keeps all three, as in "011 - Outros motivos".
  retorno_cnab::Titulo recusado = retornoDoTitulo(rem.titulo(1), "99", "002");
  retorno_cnab::Titulo semTexto = retornoDoTitulo(rem.titulo(2), "99", "011");
  // Made from the same written title as semTexto and placed after both refusals, to show that no
  // reason is carried into it.
  retorno_cnab::Titulo confirmado = retornoDoTitulo(rem.titulo(2), "01", "");
  TRLBRemessa lido;
  auto classe = CriarClasseBanco(QStringLiteral("TRLBanco104"));
  ASSERT_TRUE(classe->LerRetorno(
      lido, linhasRetorno({"104", "LOJA MODELO LTDA", "140127", 31}, {liquidado, recusado, semTexto, confirmado})));
  EXPECT_EQ(lido.LayoutArquivo, laCNAB400);
  EXPECT_EQ(lido.DataArquivo, QDate(2027, 1, 14));
  EXPECT_EQ(lido.NumeroArquivo, 31);
  ASSERT_EQ(lido.Titulos.Count(), 4);
  const TRLBTitulo& t = *lido.Titulos.Items(0);
  EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(t.NossoNumero.toLongLong(), 101);
  EXPECT_EQ(t.NumeroDocumento.trimmed(), rem.titulo(0).NumeroDocumento);
  EXPECT_EQ(t.ValorDocumento.Centavos(), rem.titulo(0).ValorDocumento.Centavos());
  // The tariff and the customer's interest are two fields of their own.
  EXPECT_EQ(t.ValorDespesaCobranca, TMoedaBoleto(25.00));
  EXPECT_EQ(t.ValorMoraJuros, TMoedaBoleto(0.37));
  EXPECT_EQ(t.DataCredito, QDate(2027, 1, 15));
  EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta.toLongLong(), 7654321);
  EXPECT_EQ(t.Cedente.Nome, QStringLiteral("LOJA MODELO LTDA"));
  EXPECT_EQ(lido.Titulos.Items(1)->TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(lido.Titulos.Items(1)->MotivoRejeicaoComando, QStringLiteral("02 - Movimento sem Titulo Correspondente"));
  EXPECT_EQ(lido.Titulos.Items(2)->MotivoRejeicaoComando, QStringLiteral("011 - Outros motivos"));
  EXPECT_TRUE(lido.Titulos.Items(3)->MotivoRejeicaoComando.isEmpty());
  // retornoDoTitulo sets no credit date and the reader leaves it invalid; it does not fall back on
  // the occurrence date as bank 409 does.
  EXPECT_FALSE(lido.Titulos.Items(3)->DataCredito.isValid());

  // A header date of zeros is no date; two lines are an empty return.
  ASSERT_TRUE(classe->LerRetorno(lido, linhasRetorno({"104", "LOJA", "000000", 0}, {liquidado})));
  EXPECT_FALSE(lido.DataArquivo.isValid());
  EXPECT_EQ(lido.Titulos.Count(), 1);
  // A header and trailer without titles are an error for this bank, although 001, 453, 237 and 341
  // accept them as a return with no titles.
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, linhasRetorno({"104", "LOJA", "140127", 1}, {})); }),
            QStringLiteral("O retorno está vazio. Não há dados para processar"));
  QStringList semIdentidade = linhasRetorno({"104", "LOJA", "140127", 1}, {liquidado});
  semIdentidade[0].replace(2, 7, QStringLiteral("REMESSA"));
  lido.NomeArquivo = QStringLiteral("ret.txt");
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, semIdentidade); }),
            QStringLiteral("ret.txt não é um arquivo de retorno de cobrança com layout CNAB400"));
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, linhasRetorno({"409", "LOJA", "140127", 1}, {liquidado})); }),
            QStringLiteral("Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"));
}

TEST(CnabUnibanco, RemessaConfereComOLayoutDoBanco) {
  RemessaDoBanco rem(QStringLiteral("409"), laCNAB400);
  // Four digits on purpose: the trailer has room for three and keeps the last, 234.
  rem.r.NumeroArquivo = 1234;
  rem.titulo(0).DataProcessamento = QDate(2026, 12, 10);
  rem.titulo(0).Cedente.ContaBancaria.NumeroConta = QStringLiteral("4321");
  rem.titulo(0).Instrucoes = {QStringLiteral("Não receber após 30 dias"), QStringLiteral("Mora diária 0,30")};
  rem.titulo(1).Instrucoes = {QStringLiteral("Protestar")};
  rem.titulo(1).EspecieDocumento = edFatura;  // no code of its own
  rem.titulo(2).TipoOcorrencia = toRemessaProtestar;
  rem.titulo(2).EspecieDocumento = edDuplicataServico;
  rem.titulo(2).DataDesconto = QDate(2027, 1, 5);
  const auto ls = rem.linhas();
  EXPECT_EQ(faltasDoArquivo(c4::Conferir(rem.arquivo(), "409")), "");
  ASSERT_EQ(ls.size(), 5u);
  // The header date is the first title's processing date, not the file's.
  EXPECT_EQ(c4::campo(ls[0], 95, 100), "101226");
  // A four-digit account: two leading zeros in the header, two trailing
  // zeros in the detail.
  // The agency keeps its last three digits.
  EXPECT_EQ(c4::campo(ls[0], 27, 37), "234" "5" "004321" "0");
  EXPECT_EQ(c4::campo(ls[1], 18, 28), "234" "5" "432100" "0");
  // The account 7654321 has seven digits for six columns, and the first six are kept.
  EXPECT_EQ(c4::campo(ls[2], 22, 27), "765432");
  // The number 101 is left-aligned and filled with zeros on the right to eleven columns.
  EXPECT_EQ(c4::campo(ls[1], 63, 73), "10100000000");
  // Instructions keep their last 30 characters, shorter ones are
  // blank-filled on the left.
  EXPECT_EQ(c4::campo(ls[1], 74, 103), "APOS 30 DIAS  MORA DIARIA 0,30");
  EXPECT_EQ(c4::campo(ls[2], 74, 103), std::string(21, ' ') + "PROTESTAR");
  EXPECT_EQ(c4::campo(ls[1], 104, 110), "R$141" "01");
  // The protest order goes out as occurrence 09, where the first title's registration is 01.
  EXPECT_EQ(c4::campo(ls[3], 109, 110), "09");
  EXPECT_EQ(c4::campo(ls[1], 148, 150), "01N");
  EXPECT_EQ(c4::campo(ls[2], 148, 149), "99");
  EXPECT_EQ(c4::campo(ls[3], 148, 149), "11");
  EXPECT_EQ(c4::campo(ls[1], 174, 179), "000000");
  EXPECT_EQ(c4::campo(ls[3], 174, 179), "050127");
  // The trailer carries the file's number in three digits.
  EXPECT_EQ(ls[4], "9" + std::string(390, '0') + "234" "000005");
  rem.r.NumeroArquivo = 12;
  // A first title without a processing date: the file's date.
  rem.titulo(0).DataProcessamento = QDate();
  // The new number and the cleared date have to be read from a new file, so the old one is removed
  // before linhas runs again.
  ASSERT_TRUE(QFile::remove(rem.r.NomeArquivo));
  const auto outra = rem.linhas();
  EXPECT_EQ(c4::campo(outra[0], 95, 100), "131226");
  EXPECT_EQ(c4::campo(outra[4], 392, 394), "012");
  // The checker is not blind.
  std::string arquivo = rem.arquivo();
  // Column 107 of the first detail, just before the two digits of the occurrence.
  arquivo[402 + 106] = '3';
  EXPECT_FALSE(c4::Conferir(arquivo, "409").empty());
}

TEST(CnabUnibanco, RemessasRecusadas) {
  RemessaDoBanco outroBanco(QStringLiteral("409"), laCNAB400);
  outroBanco.titulo(2).Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
  EXPECT_EQ(outroBanco.recusa(), QStringLiteral("Titulo não pertence ao banco 409 - UNIBANCO"));
  // An occurrence the bank has no code for is refused.
  for (TTipoOcorrencia o : {toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaDispensarJuros}) {
    RemessaDoBanco rem(QStringLiteral("409"), laCNAB400);
    rem.titulo(1).TipoOcorrencia = o;
    EXPECT_EQ(rem.recusa(), QStringLiteral("Ocorrência inválida em remessa - Nosso número: 102 / Seu número: 0000005001"));
  }
  RemessaDoBanco cnab240(QStringLiteral("409"), laCNAB240);
  // False without an exception: this bank has no CNAB 240 remittance, and nothing is written.
  EXPECT_FALSE(cnab240.r.GerarRemessa());
  EXPECT_FALSE(QFile::exists(cnab240.r.NomeArquivo));
}

TEST(CnabUnibanco, RetornoLido) {
  RemessaDoBanco rem(QStringLiteral("409"), laCNAB400);
  ASSERT_TRUE(rem.r.GerarRemessa());
  // Code 06 is chosen because its kind and its text disagree: it is read as changed data, while
  // the description says settlement. Code 21, used for the third title, is the opposite case.
  retorno_cnab::Titulo alterado = retornoDoTitulo(rem.titulo(0), "06", "");
  alterado.Tarifa = 2500;
  retorno_cnab::Titulo recusado = retornoDoTitulo(rem.titulo(1), "99", "08");
  retorno_cnab::Titulo liquidado = retornoDoTitulo(rem.titulo(2), "21", "");
  TRLBRemessa lido;
  auto classe = CriarClasseBanco(QStringLiteral("TRLBanco409"));
  ASSERT_TRUE(classe->LerRetorno(lido, linhasRetorno({"409", "LOJA MODELO LTDA", "140127", 31},
                                                     {alterado, recusado, liquidado})));
  EXPECT_EQ(lido.DataArquivo, QDate(2027, 1, 14));
  EXPECT_EQ(lido.NumeroArquivo, 31);
  ASSERT_EQ(lido.Titulos.Count(), 3);
  const TRLBTitulo& t = *lido.Titulos.Items(0);
  EXPECT_EQ(t.TipoOcorrencia, toRetornoDadosAlterados);
  EXPECT_EQ(t.DescricaoOcorrenciaOriginal, QStringLiteral("06-LIQUIDAÇÃO NORMAL"));
  EXPECT_EQ(t.DataOcorrencia, rem.titulo(0).DataVencimento);
  // No credit date was given, and the occurrence date takes its place.
  EXPECT_EQ(t.DataCredito, t.DataOcorrencia);
  EXPECT_EQ(t.NossoNumero.toLongLong(), 101);
  EXPECT_EQ(t.SeuNumero.trimmed(), rem.titulo(0).SeuNumero);
  EXPECT_EQ(t.NumeroDocumento.trimmed(), rem.titulo(0).NumeroDocumento);
  EXPECT_EQ(t.ValorDocumento.Centavos(), rem.titulo(0).ValorDocumento.Centavos());
  EXPECT_EQ(t.ValorDespesaCobranca, TMoedaBoleto(25.00));
  EXPECT_EQ(t.ValorMoraJuros, TMoedaBoleto(0.37));
  EXPECT_EQ(t.Sacado.Nome.trimmed(), QStringLiteral("MARIA DA SILVA"));
  EXPECT_EQ(t.Banco().Codigo(), QStringLiteral("409"));
  EXPECT_EQ(t.Cedente.Nome, QStringLiteral("LOJA MODELO LTDA"));
  EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando.isEmpty());
  EXPECT_EQ(lido.Titulos.Items(1)->TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(lido.Titulos.Items(1)->DescricaoMotivoRejeicaoComando, QStringLiteral("08-Nosso número inválido"));
  // The occurrence's kind and its text come from two tables that differ.
  EXPECT_EQ(lido.Titulos.Items(2)->TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(lido.Titulos.Items(2)->DescricaoOcorrenciaOriginal, QStringLiteral("21-SOLICITAÇÃO DE SUSTAÇÃO CONFIRMADA"));

  // CNAB 240: no titles, not an error; other widths and banks are refused.
  EXPECT_TRUE(classe->LerRetorno(lido, {QString(240, QLatin1Char('0')), QString(240, QLatin1Char('9'))}));
  EXPECT_EQ(lido.LayoutArquivo, laCNAB240);
  EXPECT_EQ(lido.Titulos.Count(), 0);
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, {QString(399, QLatin1Char(' '))}); }),
            QStringLiteral("Tamanho de registro inválido: 399"));
  // After a refused width the layout is laOutro, not the laCNAB240 left by the reading just
  // before, so the field is set even when the reading fails.
  EXPECT_EQ(lido.LayoutArquivo, laOutro);
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, {}); }),
            QStringLiteral("O retorno está vazio. Não há dados para processar"));
  // Calls the CNAB 400 reader itself, because the class would take 240 columns as the other layout
  // and return no titles.
  EXPECT_EQ(ErroBoletoDe([&] { Cnab409::LerRetornoCNAB400(lido, {QString(240, QLatin1Char(' '))}); }),
            QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"));
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, linhasRetorno({"104", "LOJA", "140127", 1}, {})); }),
            QStringLiteral("Este não é um retorno de cobrança do banco 409 - UNIBANCO"));
  QStringList semIdentidade = linhasRetorno({"409", "LOJA", "140127", 1}, {});
  semIdentidade[0].replace(2, 7, QStringLiteral("REMESSA"));
  lido.NomeArquivo = QStringLiteral("ret.txt");
  EXPECT_EQ(ErroBoletoDe([&] { classe->LerRetorno(lido, semIdentidade); }),
            QStringLiteral("ret.txt não é um arquivo de retorno de cobrança com layout CNAB400"));
}

TEST(CnabHsbc, RecusaRemessaERetorno) {
  RemessaDoBanco rem(QStringLiteral("399"), laCNAB400, 1);
  EXPECT_EQ(rem.recusa(), QStringLiteral("Geração de arquivo remessa não está disponível para o banco 399 - HSBC"));
  rem.r.LayoutArquivo = laCNAB240;
  // The message is the same for both layouts, since the bank refuses remittances as such. recusa
  // can be called twice on this object because neither call leaves a file.
  EXPECT_EQ(rem.recusa(), QStringLiteral("Geração de arquivo remessa não está disponível para o banco 399 - HSBC"));
  TRLBRemessa r;
  EXPECT_EQ(ErroBoletoDe([&] {
              // A well-formed return with the bank's own code, so the refusal cannot be blamed on
              // the width, the header or a foreign bank.
              CriarClasseBanco(QStringLiteral("TRLBanco399"))->LerRetorno(r, linhasRetorno({"399", "LOJA", "140127", 1}, {}));
            }),
            QStringLiteral("Processamento de arquivo retorno não está disponível para o banco 399 - HSBC"));
}

}  // namespace
