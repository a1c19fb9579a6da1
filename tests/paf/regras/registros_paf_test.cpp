// The records of the files built from the database (product table, stock,
// DAVs, pump meters and maintenance) split by the published layout, the
// record filter of the printer readings, the technical index table and the
// means-of-payment report.
#include <gtest/gtest.h>

#include "paf/regras/registros_paf.h"
#include "support/paf/conferencia_paf.h"

namespace {

// The CNPJ carries its punctuation on purpose: the records must reduce it to 14 digits themselves.
const TEmitentePaf kEmitenteRegistros{"11.222.333/0001-81", "123.456.789", "", "Loja do Centro"};

// Each record of the published layout, field by field.
QStringList CamposValidos(const QString& linha) {
  // The whole record is checked before any field is looked at. A failure here is reported but does
  // not stop the caller, which still gets the fields.
  EXPECT_EQ(ConferenciaPaf::FalhasRegistro(linha, 1), QStringList{}) << linha.toStdString();
  return ConferenciaPaf::Campos(linha);
}

// Substitution is decided before the tax itself: with both flags T the situation is F. The rate is
// written just for situation T, so 17.5 becomes 1750 in the first row and 0000 in the next two.
TEST(RegistrosPaf, ProdutoSituacaoAliquotaEPreco) {
  const struct {
    const char *icms, *st;
    double aliquota, preco;
    const char *situacao, *campoAliquota, *campoPreco;
  } casos[] = {
      {"T", "F", 17.5, 10.5, "T", "1750", "000000001050"},
      {"F", "F", 17.5, 3, "I", "0000", "000000000300"},
      {"T", "T", 17.5, 0.015, "F", "0000", "000000000002"},
      {"F", "T", 0, 1234.56, "F", "0000", "000000123456"},
  };
  for (const auto& c : casos) {
    TProdutoPaf p;
    p.Codigo = "A1";
    p.Descricao = "ARROZ";
    p.Unidade = "KG";
    p.CobrarIcms = c.icms;
    p.CobrarIcmsSubstituicao = c.st;
    p.Aliquota = c.aliquota;
    p.Preco = c.preco;
    p.IndicArredondamento = "Truncar";
    const QStringList f = CamposValidos(RegistroP2(kEmitenteRegistros, p));
    EXPECT_EQ(f[7] + "|" + f[8] + "|" + f[9], QString(c.situacao) + "|" + c.campoAliquota + "|" + c.campoPreco);
    EXPECT_EQ(f[1], "11222333000181");
    // The word Truncar is reduced to its first letter, and the field after it stays blank.
    EXPECT_EQ(f[5] + f[6], "T ");
  }
}

// The sign has a field of its own, so the quantity is written without it: -12.5 becomes a minus
// and 1250 in hundredths. Zero padding could not hold the sign inside the digits.
TEST(RegistrosPaf, EstoqueSinalQuantidadeEMarcas) {
  TProdutoPaf p;
  p.Codigo = "B2";
  p.Descricao = QString(60, 'D');
  p.Unidade = "UN";
  p.Saldo = -12.5;
  QStringList f = CamposValidos(RegistroE2(kEmitenteRegistros, p));
  EXPECT_EQ(f[5] + f[6], "-000001250");
  // A description of 60 characters is cut to the 50 of its field.
  EXPECT_EQ(f[3], QString(50, 'D'));
  EXPECT_EQ(f[4], "UN    ");
  p.Saldo = 3;
  p.Alterado = true;
  f = CamposValidos(RegistroE2(kEmitenteRegistros, p));
  // In the stock record the mark of an altered row goes in the unit, whose four free places become
  // question marks.
  EXPECT_EQ(f[4] + f[5] + f[6], "UN????+000000300");

  // The serial has outer blanks and the model is longer than its field, to show that the first is
  // trimmed before padding and the second cut at 20, here just after a blank.
  const TEcfArquivoPaf ecf{" BE0101  ", "", "ECF-IF", "BEMATECH", "MP-4000 TH FI EXTRA LONG NAME"};
  const QDateTime quando(QDate(2024, 3, 15), QTime(9, 5, 7));
  f = CamposValidos(RegistroE1(kEmitenteRegistros, false, ecf, false, quando));
  EXPECT_EQ(f[5], "BE0101" + QString(14, ' '));
  EXPECT_EQ(f[9], "MP-4000 TH FI EXTRA ");
  EXPECT_EQ(f[10] + f[11], "20240315090507");
  // A marked model ends in "?" even when its text fills 19 characters.
  f = CamposValidos(RegistroE1(kEmitenteRegistros, false, ecf, true, quando));
  // The second flag of RegistroE1 is the one that marks the model; the blank in the twentieth
  // place gives way to the question mark.
  EXPECT_EQ(f[9], "MP-4000 TH FI EXTRA?");
}

// The stock position is the later of the two movements. A missing one is ignored, and the current
// time is used when both are missing.
TEST(RegistrosPaf, PosicaoDoEstoque) {
  const QDateTime agora(QDate(2024, 3, 15), QTime(18, 0)), cupom(QDate(2024, 3, 15), QTime(10, 0)),
      os(QDate(2024, 3, 15), QTime(11, 0));
  EXPECT_EQ(PosicaoEstoquePaf({}, {}, agora), agora);
  EXPECT_EQ(PosicaoEstoquePaf(cupom, {}, agora), cupom);
  EXPECT_EQ(PosicaoEstoquePaf(cupom, os, agora), os);
  // Swapping the arguments gives the same result, so neither source of movement has precedence.
  EXPECT_EQ(PosicaoEstoquePaf(os, cupom, agora), os);
}

// Rows that follow each other with the same product share one heading, so the name of the product
// is printed once for its three materials.
TEST(RegistrosPaf, IndiceTecnicoDeUmProdutoComTresMaterias) {
  const QList<TComposicaoPaf> c{{"PIZZA GRANDE", "FARINHA DE TRIGO ESPECIAL", "KG", "0,5"},
                                {"PIZZA GRANDE", "QUEIJO", "KG", "0,25"},
                                {"PIZZA GRANDE", "MOLHO", "LITRO", "1"}};
  const QStringList l = LinhasIndiceTecnicoPaf(c);
  // Four lines come before the first product; then a heading, three materials and a blank make
  // five, and two blanks close the table.
  ASSERT_EQ(l.size(), 4 + 5 + 2);
  EXPECT_EQ(l[4], " Produto(PIZZA GRANDE)");
  // The material's name is cut at 15 characters, and the unit below at three, so LITRO is printed
  // as LIT.
  EXPECT_EQ(l[5], "   FARINHA DE TRIG   0,5    KG");
  EXPECT_EQ(l[7], "   MOLHO" + QString(15, ' ') + "1" + QString(5, ' ') + "LIT");
  EXPECT_EQ(l[8], " ");
  EXPECT_EQ(l.mid(9), (QStringList{" ", " "}));
}

TEST(RegistrosPaf, FiltroDosRegistrosDaLeitura) {
  const struct {
    const char* linha;
    bool lmfc, mfd;
  } casos[] = {{"E01xxx", true, true}, {"E02", true, true},  {"E03abc", true, false}, {"E13", true, false},
               {"E14abc", false, true}, {"E24", false, true}, {"E25", false, false},   {"EAD123", false, false}};
  // Both readings keep E01 and E02. Beyond those they part: LMFC goes on up to E13 and the other
  // starts at E14 and ends at E24. A line whose type has letters after the E is dropped by both.
  for (const auto& c : casos) {
    EXPECT_EQ(LinhaCotepeMantida("LMFC", c.linha), c.lmfc) << c.linha;
    EXPECT_EQ(LinhaCotepeMantida("Arq.MFD", c.linha), c.mfd) << c.linha;
  }
  EXPECT_TRUE(TipoCotepeFiltrado("LMFC"));
  EXPECT_TRUE(TipoCotepeFiltrado("Arq.MFD"));
  // A type that isn't filtered must be asked about first, since the filter applies to the two
  // types above.
  EXPECT_FALSE(TipoCotepeFiltrado("LMFS"));
}

TEST(RegistrosPaf, DavEItens) {
  // The letters are removed and the ten digits left are padded to the 13 of the field.
  EXPECT_EQ(NumeroDavPaf("DAV0000000123"), "0000000000123");
  const TEcfArquivoPaf ecf{"BE0101", "A", "ECF-IF", "BEMATECH", "MP-4000 TH FI"};
  TDavPaf d;
  d.Numero = "DAV0000000123";
  d.Data = QDate(2024, 3, 15);
  d.Total = 1234.5;
  d.Cliente = "MARIA";
  d.DocumentoCliente = "123.456.789-09";
  d.NumeroUsuario = "1";
  // Never printed: blank identity, zeros in COO and sequence number.
  QStringList f = CamposValidos(RegistroD2(kEmitenteRegistros, ecf, d));
  EXPECT_EQ(f[2] + f[3] + f[4] + f[5] + f[6], QString(68, ' '));
  // The user number is already 1 here, but it is written as zeros while the DAV has no coupon.
  EXPECT_EQ(f[7] + f[12] + f[13], QString(15, '0'));
  EXPECT_EQ(f[8], "0000000000123");
  EXPECT_EQ(f[10].trimmed(), "ORCAMENTO");
  EXPECT_EQ(f[11], "00123450");
  EXPECT_EQ(f[15], "00012345678909");
  // Printed on the printer, and its row altered.
  d.CupomFiscal = "77";
  d.Coo = "77";
  d.Alterado = true;
  f = CamposValidos(RegistroD2(kEmitenteRegistros, ecf, d));
  // The mark goes in the model, where 13 characters leave seven places of the 20.
  EXPECT_EQ(f[2].trimmed() + "|" + f[6], "BE0101|MP-4000 TH FI???????");
  // The same 77 fills both six-digit fields, followed by the user number in three digits.
  EXPECT_EQ(f[7] + f[12] + f[13], "000077000077001");

  TItemDavPaf i;
  i.NumeroDav = "DAV0000000123";
  i.Data = d.Data;
  i.Item = 2;
  i.Codigo = "A1";
  i.Descricao = "ARROZ";
  i.Quantidade = 1.5;
  i.Unitario = 10;
  i.Total = 15;
  i.Icms = 17;
  i.Situacao = "T";
  i.Cancelado = true;
  i.Alterado = true;
  f = CamposValidos(RegistroD3(i, 3));
  // The argument 3 sets the decimals, so 1.5 is written as 1500 and the record closes with 33. The
  // rate of 17 has two decimals of its own and becomes 1700.
  EXPECT_EQ(f[1] + "|" + f[3] + "|" + f[6] + "|" + f[13] + "|" + f[14] + f[15] + f[16], "0000000000123|002|0001500|1700|S33");
  // The item is marked in its description, a field of 100 places, so 95 question marks follow the
  // five letters.
  EXPECT_EQ(f[5], "ARROZ" + QString(95, '?'));
  EXPECT_EQ(RegistroD9(kEmitenteRegistros, 2, 5).right(12), "000002000005");

  const struct {
    const char *tipo, *codigoFiscal;
    double icms;
    const char* situacao;
  } situacoes[] = {{"serviço", "T", 17, "S"}, {"", "ii", 0, "I"}, {"", "N", 17, "N"}, {"", "f", 17, "F"},
                   {"", "T17", 17, "T"},      {"", "", 0, "I"}};
  for (const auto& s : situacoes)
    EXPECT_EQ(SituacaoTributariaDavPaf(QString::fromUtf8(s.tipo), s.codigoFiscal, s.icms), s.situacao) << s.codigoFiscal;
}

TEST(RegistrosPaf, MeiosDePagamento) {
  const QDate dia(2024, 3, 15);
  // The flag chooses between the two kinds of document, each cut to ten characters. Two rows of
  // the same day and means stay separate lines but are added in the totals: 5 + 15.50 = 20.50.
  const QStringList l = LinhasMeiosPagamentoPaf(
      {{dia, "DINHEIRO", false, 5}, {dia, "DINHEIRO", true, 15.5}, {dia.addDays(1), "CARTAO", true, 1234.5}});
  // A sum closes each day, then come the totals by means, in alphabetical order and not in that of
  // the input, and at last the sum of all: 20.50 + 1234.50 = 1255.
  EXPECT_EQ(l, (QStringList{
                   "15/03/2024 - DINHEIRO     Comprovant       5,00",
                   "15/03/2024 - DINHEIRO     Cupom Fisc      15,50",
                   " SOMA DO DIA 15/03/2024 = R$      20,50",
                   "",
                   "16/03/2024 - CARTAO       Cupom Fisc   1.234,50",
                   " SOMA DO DIA 16/03/2024 = R$   1.234,50",
                   "",
                   QString::fromUtf8("TOTAL DO PERÍODO SOLICITADO:"),
                   "CARTAO" + QString(18, ' ') + "1.234,50",
                   "DINHEIRO" + QString(19, ' ') + "20,50",
                   " SOMA TOTAL =   1.255,00",
                   " ",
               }))
      << l.join('|').toStdString();
  // Without payments there is no day block, but the closing total is still printed, as zero.
  EXPECT_EQ(LinhasMeiosPagamentoPaf({}),
            (QStringList{QString::fromUtf8("TOTAL DO PERÍODO SOLICITADO:"), " SOMA TOTAL =       0,00", " "}));
}

TEST(RegistrosPaf, EncerrantesEManutencao) {
  TAbastecimentoPaf a;
  a.SerieBomba = "SB1";
  a.Tanque = "T1";
  a.BombaMecanica = "1";
  a.Bico = "2";
  a.Combustivel = " GASOLINA ";
  a.Data = QDate(2024, 3, 15);
  a.Hora = QTime(8, 30, 5);
  a.InicioLitros = 12345.678;
  a.FimLitros = 12380.878;
  a.Volume = 35.2;
  a.Cupom = "77";
  a.Alterado = true;
  QStringList f = CamposValidos(RegistroC2(kEmitenteRegistros, a));
  // The reading is rounded to hundredths, so 12345.678 becomes 1234568, while the volume below
  // keeps thousandths: 35.2 is written as 35200. The two scales must not be mixed up.
  EXPECT_EQ(f[9], "000000001234568");
  EXPECT_EQ(f[17], "0000035200");
  // The fuel's name is trimmed first, so the question marks start right after its last letter.
  EXPECT_EQ(f[6], "GASOLINA" + QString(12, '?'));
  // The one date and time of the supply fills two pairs of fields.
  EXPECT_EQ(f[7] + f[8] + f[13] + f[14], "2024031508300520240315083005");
  EXPECT_EQ(f[15] + f[16], "000077000000");

  // The readings are texts padded with zeros to eight characters, and the comma counts as one of
  // them: 1234,5 takes two zeros.
  EXPECT_EQ(LinhasEncerrantesPaf({{"T1", "1", "01", "GASOLINA", "1234,5", "99", "10"}}).mid(3, 1),
            QStringList{"Tanque=T1 Bomba=1 Bico=01 GASOLINA  EI=001234,5 EF=00000099 Vol=10litros"});
  // With no pumps the three heading lines are still returned.
  EXPECT_EQ(LinhasEncerrantesPaf({}).size(), 3);

  const TIntervencaoPaf i{"2",    "5",    "TROCA DE LACRE", "12.345.678/0001-95", "123.456.789-09",
                          "L001", "L002", "1234",           "1.240",              QDateTime(QDate(2024, 3, 15), QTime(0, 0))};
  f = CamposValidos(RegistroB2(kEmitenteRegistros, i));
  EXPECT_EQ(f[2] + f[3], "002005");
  EXPECT_EQ(f[4] + f[5], "20240315000000");
  EXPECT_EQ(f[8], "12345678909");
  EXPECT_EQ(f[9] + f[10], "L001           L002           ");
  // The point is read as a thousands mark and removed, so 1.240 is 1240 and not a little over one.
  EXPECT_EQ(f[11] + f[12], "000000000001234000000000001240");
}

}  // namespace
