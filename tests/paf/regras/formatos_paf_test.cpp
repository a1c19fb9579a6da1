// The shared field formatters, issuer records, file bytes and digest of the
// PAF files, the movement-by-ECF records against the published layout, and
// the lines and routes of the fiscal menu's reports.
#include <gtest/gtest.h>

#include "paf/regras/formatos_paf.h"
#include "paf/regras/md5_paf.h"
#include "paf/regras/movimento_ecf.h"
#include "paf/regras/relatorios_paf.h"
#include "support/paf/conferencia_paf.h"

namespace {

// Two padding rules meet here: numbers are filled with zeros on the left and texts with blanks on
// the right. Both return exactly the width asked for, since the records have fixed columns and one
// field of another width would shift those after it.
TEST(FormatosPaf, Formatadores) {
  EXPECT_EQ(FormatarNumeroPaf("123", 6), "000123");
  // A number wider than its field keeps its leading digits and loses the last ones, so 1234567 in
  // six places becomes 123456: the record keeps its width, but the value written is a different
  // one.
  EXPECT_EQ(FormatarNumeroPaf("1234567", 6), "123456");
  EXPECT_EQ(FormatarTextoPaf("casa", 6), "CASA  ");
  EXPECT_EQ(FormatarTextoPaf(QString::fromUtf8("pão"), 6), QString::fromUtf8("PÃO   "));
  // The apostrophe, semicolon and percent sign are dropped before the padding is measured, so the
  // three letters left are followed by three blanks.
  EXPECT_EQ(FormatarTextoPaf("d'a;%b", 6), "DAB   ");
  EXPECT_EQ(FormatarTextoPaf("", 3), "   ");
  // Both the thousands point and the decimal comma go, which leaves 1.234,56 as its amount in
  // cents, 123456.
  EXPECT_EQ(RetiraPontuacao("1.234,56"), "123456");
  const QDateTime dh(QDate(2024, 3, 5), QTime(7, 8, 9));
  EXPECT_EQ(FormatarDataPaf(dh), "20240305");
  EXPECT_EQ(FormatarHoraPaf(dh), "070809");
  EXPECT_EQ(FormatarHoraPaf(QDateTime(QDate(2024, 3, 5), QTime(23, 0))), "230000");
  // The date and the time alone write what the date-time writes, and
  // nothing for one that is not valid.
  const struct {
    QDate data;
    QTime hora;
  } casos[] = {{QDate(2024, 3, 5), QTime(7, 8, 9)},   {QDate(2024, 2, 29), QTime(0, 0)},
               {QDate(24, 12, 31), QTime(23, 59, 59)}, {QDate(9999, 1, 1), QTime(12, 0, 1)},
               {QDate(-5, 1, 1), QTime(1, 2, 3)},      {QDate(), QTime()}};
  // The table covers a leap day, years below 1000, a negative year and a null pair, so that the
  // separate overloads can't drift from the date-time one at the edges.
  for (const auto& c : casos) {
    // A null time is replaced by midnight for the joined value. In the last row the date is null
    // too, so the joined value is still invalid and must format as the null date does.
    const QDateTime junto(c.data, c.hora.isValid() ? c.hora : QTime(0, 0));
    EXPECT_EQ(FormatarDataPaf(c.data), FormatarDataPaf(junto)) << c.data.toString().toStdString();
    // A null time gives an empty string and not 000000, which keeps a missing time apart from a
    // real midnight.
    EXPECT_EQ(FormatarHoraPaf(c.hora), c.hora.isValid() ? FormatarHoraPaf(junto) : QString());
  }
  // The year is padded to four digits, so year 24 still fills the eight places of the field.
  EXPECT_EQ(FormatarDataPaf(QDate(24, 12, 31)), "00241231");
}

// The header is the letter, 1, the CNPJ digits, two registrations of 14 places and a name of 50;
// the trailer has 9 in place of 1 and ends with the count in six digits.
TEST(FormatosPaf, CabecalhoERodapeDoEmitente) {
  TEmitentePaf e{"11.222.333/0001-81", "ISENTO", "123.45-6", "LOJA"};
  const QString cab = CabecalhoPaf('E', e, false);
  EXPECT_EQ(cab, "E1" "11222333000181" "ISENTO        " "123456        " + QString("LOJA").leftJustified(50));
  // The mark takes the place of the blanks after the name: LOJA uses 4 of 50 places, so 46
  // question marks follow. The width of the line doesn't change.
  EXPECT_EQ(CabecalhoPaf('E', e, true).right(46), QString(46, '?'));
  // A name as wide as its field shows no mark.
  e.RazaoSocial = QString(50, 'R');
  EXPECT_EQ(CabecalhoPaf('E', e, true).right(50), QString(50, 'R'));
  EXPECT_EQ(RodapePaf('E', e, 7), "E9" "11222333000181" "ISENTO        " "000007");
}

// The bytes expected are Windows-1252, not UTF-8 or Latin-1: the euro sign is the single byte 80.
// Each line ends in CR LF, including the empty one, which is why two line ends close the result.
TEST(FormatosPaf, BytesDoArquivo) {
  const QByteArray b = ConteudoArquivoPaf({QString::fromUtf8("AÇÃO €"), QString()});
  EXPECT_EQ(b, QByteArray("A\xC7\xC3O \x80\r\n\r\n"));
}

// The first digest is that of no bytes at all, so the table also checks that starting and
// finishing a context without data works.
TEST(FormatosPaf, Md5EmPartes) {
  const struct {
    QByteArray entrada;
    const char* md5;
  } casos[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Md5Texto(c.entrada), c.md5);
    // Fed in two calls, the context gives the same digest.
    TContextoMd5 ctx;
    Md5Iniciar(ctx);
    // Halving makes uneven parts for a short input: abc is fed as one byte and then two, while the
    // empty input gives two calls of length zero.
    const int meio = int(c.entrada.size() / 2);
    Md5Atualizar(ctx, c.entrada.constData(), meio);
    Md5Atualizar(ctx, c.entrada.constData() + meio, std::int32_t(c.entrada.size() - meio));
    // The pointer leads to a real byte but the length is zero, so this call must leave the digest
    // as it was.
    Md5Atualizar(ctx, "x", 0);
    unsigned char d[16];
    Md5Finalizar(ctx, d);
    // The context gives 16 raw bytes; toHex writes them in lower case, the form the table uses.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(d), 16).toHex(), c.md5);
  }
}

// The amounts are chosen so that the net total and the subtotal differ: 90 + 12 - 2 = 100. A
// record that mixes up the two fields is then caught by its value.
TCupomMovimento cupomDeTeste() {
  TCupomMovimento c;
  c.Serie = "BE0123456789";
  c.MfAdicional = " ";
  c.NumeroUsuario = "1";
  c.Ccf = "12";
  c.Coo = "345";
  c.Data = QDate(2024, 3, 15);
  c.Total = 90;  // net of the 12,00 discount and the 2,00 increase
  c.Desconto = 12;
  c.Acrescimo = 2;
  c.Cliente = QString::fromUtf8("José");
  return c;
}

// The structures are filled by hand, so the records are checked without a database: first against
// the layout as a whole, then field by field where a value is derived.
TEST(MovimentoEcf, RegistrosNoLeiautePublicado) {
  TR01Movimento r01;
  r01.Serie = "BE0123456789";
  r01.ModeloEcf = "MP-4000 TH FI";
  r01.DataSb = QDate(2023, 1, 2);
  r01.HoraSb = "1030";
  r01.NumeroSequencial = "1";
  r01.CnpjUsuario = "11222333000181";
  r01.Md5Paf = QString(32, 'a');
  r01.Inicio = r01.Fim = QDate(2024, 3, 15);
  TReducaoMovimento z;
  z.Serie = r01.Serie;
  z.ContadorZ = "7";
  z.DataMovimento = z.Emissao = QDate(2024, 3, 15);
  z.EmissaoHora = "18:00";
  z.VendaBruta = 1234.56;
  // The second rate is zero and so gives no R03 of its own, yet it stands first in the list of
  // rates passed to RegistrosR03 below.
  z.Aliquotas = {{"1700", 100}, {"1200", 0}};
  z.Substituicao = 3.5;
  z.Cancelamento = 1;
  const TCupomMovimento c = cupomDeTeste();
  TItemMovimentoEcf i;
  i.Numero = 2;
  i.Descricao = "ARROZ";
  i.Quantidade = 1.5;
  i.Unitario = 10;
  i.Total = 15;
  TDocumentoMovimento d;
  d.Coo = "346";
  d.Denominacao = "CC";
  d.FormaPagamento = "DINHEIRO";
  d.Valor = 90;
  d.DataEmissao = QDate(2024, 3, 15);
  d.DataHoraEmissao = QDateTime(d.DataEmissao, QTime(18, 1, 2));
  QStringList linhas{RegistroR01(r01), RegistroR02(z, "MP-4000 TH FI", false), RegistroR04(c, "M", false),
                     RegistroR05(c, i, "M", false, 2), RegistroR06(d, "M", false), RegistroR07(d, "M", false)};
  // The order of this list matters, because the two digits before a rate's code are its position
  // here. T1700 is second and becomes 02T1700 even though the first rate has no sales. The entry
  // S0500 has no amount in z and yields no record.
  const QStringList r03 = RegistrosR03(z, "M", false, {"1200", "T1700", "S0500"});
  linhas << r03;
  for (int k = 0; k < linhas.size(); ++k)
    EXPECT_EQ(ConferenciaPaf::FalhasRegistro(linhas[k], k + 1), QStringList{}) << linhas[k].toStdString();

  // One R03 per partial totaliser that is not zero, coded as published.
  ASSERT_EQ(r03.size(), 3);
  EXPECT_EQ(ConferenciaPaf::Campos(r03[0])[6], "02T1700");
  // The amount is in cents over 13 digits: 100 becomes 10000.
  EXPECT_EQ(ConferenciaPaf::Campos(r03[0])[7], "0000000010000");
  EXPECT_EQ(ConferenciaPaf::Campos(r03[1])[6], "F1     ");
  EXPECT_EQ(ConferenciaPaf::Campos(r03[2])[6], "Can-T  ");
  // The subtotal is before the discount and increase; the item's value is
  // its total.
  const QStringList r04 = ConferenciaPaf::Campos(RegistroR04(c, "M", false));
  EXPECT_EQ(r04[8], "00000000010000");
  EXPECT_EQ(r04[13], "00000000009000");
  EXPECT_EQ(r04[14], "N");
  EXPECT_EQ(r04[17], QString::fromUtf8("JOSÉ").leftJustified(40));
  const QStringList r05 = ConferenciaPaf::Campos(RegistroR05(c, i, "M", false, 2));
  EXPECT_EQ(r05[7], "002");
  // The last argument of RegistroR05 sets the decimals: with 2, a quantity of 1.5 is written as
  // 150, and both closing fields read 2.
  EXPECT_EQ(r05[10], "0000150");
  EXPECT_EQ(r05[15], "00000000001500");
  EXPECT_EQ(r05[23] + r05[24], "22");
}

// The coupon still holds its total of 90 when it is marked as cancelled. The record has to write
// zeros for the subtotal and the net value by itself, so callers need not clear the amounts first.
TEST(MovimentoEcf, CupomCanceladoEMarcaDoModelo) {
  TCupomMovimento c = cupomDeTeste();
  c.Cancelado = true;
  const QStringList r04 = ConferenciaPaf::Campos(RegistroR04(c, "MP-20", true));
  // The mark fills the 15 places that the five characters of the model leave in a field of 20.
  EXPECT_EQ(r04[3], "MP-20???????????????");
  EXPECT_EQ(r04[8], QString(14, '0'));
  EXPECT_EQ(r04[13], QString(14, '0'));
  EXPECT_EQ(r04[14], "S");
  // A model as wide as its field shows no mark.
  EXPECT_EQ(ConferenciaPaf::Campos(RegistroR04(c, QString(20, 'M'), true))[3], QString(20, 'M'));
  // The model's code, the last 14 characters of the serial, the day.
  EXPECT_EQ(NomeArquivoMovimento("030801", "BE0123456789012345", QDate(2024, 3, 15)),
            QString("030801" "23456789012345" "15032024"));
}

// The route depends on the model's text together with the mark and the system name. One model can
// take two routes, and one row expects none at all.
TEST(MenuFiscalPaf, RotasDaLeituraX) {
  const struct {
    const char *modelo, *marca, *sistema;
    QStringList rotas;
  } casos[] = {
      {"Bematech - MP20-FI", "03", "", {"Mp20", "Yanco"}},
      {"Bematech - MP4000 TH FI", "03", "Lume Negro", {"Yanco", "Encerrantes"}},
      {"Urano 1EFC", "", "", {"Urano1Efc"}},
      {"Schalter 5SFI 1E", "", "", {"Schalter"}},
      {"Sweda IF ST200", "07", "", {"Sweda"}},
      {"Daruma FS345", "26", "", {"Daruma"}},
      {"Mecaf", "", "", {"Elgin"}},
      {"Elgin K", "", "", {}},
      {"Epson TM-T81FII", "", "", {"Epson"}},
  };
  // The lists are compared whole, so the order of the routes counts as well as their names.
  for (const auto& c : casos) EXPECT_EQ(RotasLeituraXPaf(c.modelo, c.marca, c.sistema), c.rotas) << c.modelo;
}

TEST(MenuFiscalPaf, LinhasDosRelatorios) {
  const QStringList p = LinhasParametrosPaf("4.60.000.1234");
  ASSERT_EQ(p.size(), 103);
  EXPECT_EQ(p[0], QString(48, ' '));
  // The fourth part of the version is left out of the report: 4.60.000.1234 is printed as
  // 4.60.000.
  EXPECT_EQ(p[16], QString::fromUtf8("Versão.................: 4.60.000"));
  // The version line is exempt because its length follows its text. The others are either a single
  // blank or exactly 48 characters, so a reworded line must be padded again to that width.
  for (int k = 0; k < p.size(); ++k)
    if (k != 16 && p[k] != " ") {
      EXPECT_EQ(p[k].size(), 48) << k;
    }
  EXPECT_EQ(p[102], " ");

  TIdentificacaoPaf i;
  i.NumeroFabricacao = "BE01";
  i.SeriesRegistradas = {"S1"};
  QStringList l = LinhasIdentificacaoPaf(i);
  EXPECT_EQ(l[18], "ECF s Autorizados: BE01");
  EXPECT_EQ(l.mid(19), (QStringList{"", "", ""}));
  i.SeriesRegistradas = {"S1", "S2", "S3"};
  l = LinhasIdentificacaoPaf(i);
  // With three entries the list starts at the second, each indented by two blanks.
  EXPECT_EQ(l.mid(19, 2), (QStringList{"  S2", "  S3"}));
  // The test sets no CNPJ, so this text doesn't depend on what the caller fills in.
  EXPECT_EQ(l[3], "CNPJ: 11222333/0001-81");
}

}  // namespace
