// The municipal import files of the NFS-e against their published layouts:
// the Manaus lines (fields by position) and the Simões Filho records (399
// characters, the 104-character line after each record 5).
#include <gtest/gtest.h>

#include "nfe/regras/nfse_arquivos.h"

namespace {

TDestinatarioNfse tomadorArquivosNfse(const char* cnpj) {
  TDestinatarioNfse d;
  d.Cnpj = QLatin1String(cnpj);
  d.InscricaoMunicipal = QStringLiteral("123");
  d.Inscricao = QStringLiteral("456");
  d.RazaoSocial = QStringLiteral("CLIENTE");
  d.Uf = QStringLiteral("AM");
  // The hyphen is there on purpose: the Manaus line must hold the eight digits alone.
  d.Cep = QStringLiteral("69000-000");
  return d;
}

TEST(NfseArquivos, LinhasDeManaus) {
  // The number 4455 is filled with zeros to fifteen digits after the leading 1002, and both dates
  // follow as year, month and day without separators.
  EXPECT_EQ(CabecalhoManaus(QStringLiteral("4455"), QDate(2026, 12, 1), QDate(2026, 12, 13)),
            QStringLiteral("1002000000000004455") + "20261201" + "20261213");
  TRpsManaus r;
  r.Serie = QStringLiteral("A");
  r.Rps = QStringLiteral("000007");
  r.Data = QDate(2026, 12, 13);
  r.Situacao = SituacaoManaus(3);  // "C - Cancelado"
  // Amounts are written in cents and rates in hundredths, without a point: 1500 becomes 150000 in
  // fifteen digits, and the rate 2.5 becomes 00250.
  r.Valor = 1500;
  r.CodigoServico = QStringLiteral("107");
  r.Aliquota = QStringLiteral("2.5");
  r.Destinatario = tomadorArquivosNfse("");
  r.Descricao = QStringLiteral(" - A - B");
  const QString l = RegistroManaus2(r);
  // Fields by position (1-based in the layout, 0-based here).
  EXPECT_EQ(l.mid(0, 2), "20");
  EXPECT_EQ(l.mid(2, 5), "A    ");
  EXPECT_EQ(l.mid(7, 15), "000000000000007");
  EXPECT_EQ(l.mid(22, 8), "20261213");
  EXPECT_EQ(l.mid(30, 1), "C");
  EXPECT_EQ(l.mid(31, 15), "000000000150000");
  EXPECT_EQ(l.mid(46, 15), "000000000000000");
  EXPECT_EQ(l.mid(61, 8), "00000107");
  EXPECT_EQ(l.mid(69, 5), "00250");
  EXPECT_EQ(l.mid(74, 1), "0");
  // Without a CNPJ the recipient's field is the digit 1 and fourteen zeros, so the line keeps its
  // width.
  EXPECT_EQ(l.mid(75, 15), "1" + QString(14, '0'));
  EXPECT_EQ(l.mid(90, 15), "000000000000123");
  EXPECT_EQ(l.mid(105, 15), "000000000000456");
  // The widths between the field at 120 and the state add up to 530. The state is at 530, the
  // postal code at 532, and the 75 zeros start at 620. A change to one width moves everything
  // after it.
  const int uf = 120 + 115 + 3 + 100 + 10 + 60 + 72 + 50;
  EXPECT_EQ(l.mid(uf, 2), "AM");
  EXPECT_EQ(l.mid(uf + 2, 8), "69000000");
  EXPECT_EQ(l.mid(uf + 10 + 80, 75), QString(75, '0'));
  // The description closes the line as it was given, leading blank included, with no padding after
  // it.
  EXPECT_TRUE(l.endsWith(QStringLiteral(" - A - B")));
  // With a CNPJ: "2" and its digits; a null rate gives "00000".
  r.Destinatario.Cnpj = QStringLiteral("11.444.777/0001-61");
  r.Aliquota.clear();
  const QString c = RegistroManaus2(r);
  EXPECT_EQ(c.mid(75, 15), "211444777000161");
  EXPECT_EQ(c.mid(69, 5), "00000");

  // The braces fill the record by position, so reordering its fields would change the line without
  // changing this call. 12.5 gives 1250 cents in both amounts, P1 is zero-filled to eight
  // characters, and the description loses its outer blanks.
  const QString cupom = RegistroManaus32({QStringLiteral("1"), QStringLiteral("9"), QDate(2026, 12, 10), 12.5,
                                          QStringLiteral("P1"), QStringLiteral("5"), false, QString(), QStringLiteral(" PECA ")});
  EXPECT_EQ(cupom, QStringLiteral("321    000000000000009") + "20261210" + "T" + "000000000001250" + "000000000001250" +
                       "000000P1" + "00500" + "0" + "1" + QString(14, '0') + "PECA");
  // The line count is filled to seven digits after the 9, and 4500 is written as 450000 cents.
  EXPECT_EQ(RodapeManaus(3, 4500, 4500),
            QStringLiteral("90000003") + "000000000450000" + "000000000450000" + QString(75, '0'));
}

TEST(NfseArquivos, RegistrosDeSimoesFilho) {
  // The prefix and the year after the slash are dropped: OS-00000123/26 leaves 123, filled with
  // zeros to twenty digits.
  const QString rps = RpsSimoes(QStringLiteral("OS-00000123/26"));
  EXPECT_EQ(rps, QString(17, '0') + "123");
  const QDateTime quando(QDate(2026, 12, 13), QTime(9, 5, 7));
  EXPECT_EQ(ArquivoSimoes(QStringLiteral("11.222.333/0001-81"), quando), "envio_11222333000181_20261213090507.txt");

  TItemNfse item;
  item.CodigoServico = QStringLiteral("1.07");
  item.Total = 1500;
  item.Iss = QStringLiteral("5");
  item.Qtde = 1;
  item.Unidade = QStringLiteral("UN");
  item.Detalhada = QStringLiteral("Revisão geral");
  const QString cinco = ItemSimoes(rps, item, 6);
  // The service code loses its point and is filled with blanks on the right, unlike the amounts,
  // which take zeros on the left.
  EXPECT_EQ(cinco.mid(25, 20), "107" + QString(17, ' '));
  EXPECT_EQ(cinco.mid(45, 15), "000000000150000");
  EXPECT_EQ(cinco.mid(60, 15), "000000000000000");
  EXPECT_EQ(cinco.mid(75, 4), "0500");
  // The quantity is in hundredths, so 1 is written as 00000100.
  EXPECT_EQ(cinco.mid(99, 8), "00000100");
  // The text goes out in capitals and without accents, so one letter takes one position.
  EXPECT_EQ(cinco.mid(107, 13), "REVISAO GERAL");
  // The discount is quantity x discount per unit.
  item.Qtde = 3;
  item.VlDesconto = 2.5;
  // 3 x 2.50 is 7.50, written as 750 cents.
  EXPECT_EQ(ItemSimoes(rps, item, 6).mid(60, 15), "000000000000750");

  TDestinatarioNfse joao;
  joao.RazaoSocial = QStringLiteral("João");
  joao.Fantasia = QStringLiteral("JOAO");
  joao.Cpf = QStringLiteral("529.982.247-25");
  joao.Cep = QStringLiteral("43700-000");
  const QString tres = TomadorSimoes(rps, joao, QStringLiteral("PERTO"), 4);
  EXPECT_EQ(tres.mid(21, 1), "1");
  // A CPF has eleven digits in a field of fourteen, so three blanks follow it.
  EXPECT_EQ(tres.mid(22, 14), "52998224725   ");
  EXPECT_EQ(tres.mid(36, 50), "JOAO" + QString(46, ' '));
  // The trade name equals the name once the accent is gone, and its field comes out blank here.
  EXPECT_EQ(tres.mid(86, 50), QString(50, ' '));
  EXPECT_EQ(tres.mid(1 + 20 + 1 + 14 + 50 + 50 + 3 + 50 + 10 + 20 + 30 + 50 + 2, 8), "43700-00");
  joao.Cnpj = QStringLiteral("11.444.777/0001-61");
  // The CPF is still set at this point: when both are present the CNPJ wins, with type 2 in front.
  EXPECT_EQ(TomadorSimoes(rps, joao, QString(), 4).mid(21, 15), "211444777000161");

  // The last argument of each call is the line's sequence number, which ends up in the last eight
  // characters. The records here are numbered 1, 2, 4, 5 and 6.
  const QString linhas[] = {
      CabecalhoSimoes(QStringLiteral("77"), QStringLiteral("11222333000181"), true, QDate(2026, 12, 1),
                      QDate(2026, 12, 13), 2, 1),
      RpsSimoesLinha(rps, quando, true, QStringLiteral("2930709"), 1500, 2), tres,
      ObservacaoSimoes(rps, QStringLiteral("Obs"), 5), cinco};
  for (const QString& l : linhas) {
    EXPECT_EQ(l.size(), 399) << l.left(1).toStdString();
    EXPECT_TRUE(l.right(8).toInt() > 0);
  }
  EXPECT_EQ(linhas[0].mid(45, 1), "4");
  EXPECT_EQ(linhas[0].mid(62, 5), "00002");
  EXPECT_EQ(linhas[1].mid(21, 16), "20261213090507NT");
  // City code, then 1500.00 in cents twice: 7 + 15 + 15 = 37 characters.
  EXPECT_EQ(linhas[1].mid(45, 37), "2930709000000000150000000000000150000");
  // 1 + 95 + 8 = 104 characters, with the sequence number still in the last eight.
  EXPECT_EQ(CurtaSimoes(7), "3" + QString(95, ' ') + "00000007");
}

}  // namespace
