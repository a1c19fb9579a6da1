// The TEF exchange files as the program writes and reads them: request lines
// per kind and group, the reading of responses (receipt lines and their
// quotes per group), answers cut short or with a false line count, a fuzz
// over mutated answers, the Banese question and answer, the texts shown.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "payment/regras/tef_regras.h"
#include "platform/tef_troca.h"

namespace {

// The cents text has no padding, so 0.05 is just "5", while the display text is right-aligned to
// eight characters without a thousands separator.
TEST(TefRegras, ValoresDocumentosERedes) {
  const struct {
    double valor;
    const char* centavos;
    const char* texto;
  } valores[] = {{12.34, "1234", "   12,34"}, {0.05, "5", "    0,05"}, {1000.00, "100000", " 1000,00"},
                 {1234.50, "123450", " 1234,50"}};
  for (const auto& v : valores) {
    EXPECT_EQ(ValorCentavosTef(v.valor), QLatin1String(v.centavos)) << v.valor;
    EXPECT_EQ(ValorTextoTef(v.valor), QLatin1String(v.texto)) << v.valor;
  }
  EXPECT_EQ(DocumentoTef(123), "000123");
  EXPECT_EQ(GrupoDaRede("VISANET"), TGrupoTef::Discado);
  EXPECT_EQ(GrupoDaRede("AMEX"), TGrupoTef::Discado);
  EXPECT_EQ(GrupoDaRede("HIPERCARD"), TGrupoTef::HiperTef);
  // HCARD belongs to HiperTef only when the second argument is true.
  EXPECT_EQ(GrupoDaRede("HCARD"), TGrupoTef::Nenhum);
  EXPECT_EQ(GrupoDaRede("HCARD", true), TGrupoTef::HiperTef);
  EXPECT_EQ(GrupoDaRede("TECBAN"), TGrupoTef::TecBan);
  EXPECT_EQ(GrupoDaRede("BANESE"), TGrupoTef::Banese);
  // A network must match by its full name: "VISA" is not taken for "VISANET".
  EXPECT_EQ(GrupoDaRede("VISA"), TGrupoTef::Nenhum);
  // Case does not matter, but containing the word is not enough: "cheque especial" is refused
  // while "CONSULTA CHEQUE" is accepted.
  for (const char* cheque : {"cheque", "Cheque-Pré", "chq", "CONSULTA CHEQUE"}) EXPECT_TRUE(DescricaoCheque(cheque)) << cheque;
  for (const char* outro : {"", "Cartão", "Crédito", "cheque especial"}) EXPECT_FALSE(DescricaoCheque(outro)) << outro;
}

TEST(TefRegras, LinhasDasRequisicoes) {
  // One record with all its fields filled serves the requests below. Whole lists are compared, so
  // a builder that sent a field its request does not carry, or changed the order, would fail.
  TDadosRequisicaoTef d;
  d.Identificacao = "42";
  d.Documento = "000123";
  d.Valor = ValorCentavosTef(12.34);
  d.Rede = "REDECARD";
  d.Nsu = "777";
  d.Finalizacao = "F1";
  d.Data = "01032024";
  d.Hora = "101500";
  // The groups differ after the value: Discado adds 004-000, TecBan adds 031-000 and 041-000 in
  // its place.
  EXPECT_EQ(RequisicaoCrt(TGrupoTef::Discado, d),
            QStringList({"000-000 = CRT", "001-000 = 42", "003-000 = 1234", "004-000 = 0", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoCrt(TGrupoTef::TecBan, d), QStringList({"000-000 = CRT", "001-000 = 42", "003-000 = 1234",
                                                              "031-000 = 10", "041-000 = 001", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoChequeDiscado(d),
            QStringList({"000-000 = CHQ", "001-000 = 42", "002-000 = 000123", "003-000 = 1234", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoAdm("43", true), QStringList({"000-000 = ADM", "001-000 = 43", "011-000 = 10", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoAdm("43", false), QStringList({"000-000 = ADM", "001-000 = 43", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoCnf(d), QStringList({"000-000 = CNF", "001-000 = 42", "010-000 = REDECARD", "012-000 = 777",
                                           "027-000 = F1", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoNcn(TGrupoTef::Discado, d), QStringList({"000-000 = NCN", "001-000 = 42", "010-000 = REDECARD",
                                                               "012-000 = 777", "027-000 = F1", "999-999 = 0"}));
  // TecBan also wants the value in the undo request, which the Discado form above leaves out.
  EXPECT_EQ(RequisicaoNcn(TGrupoTef::TecBan, d),
            QStringList({"000-000 = NCN", "001-000 = 42", "003-000 = 1234", "010-000 = REDECARD", "012-000 = 777",
                         "027-000 = F1", "999-999 = 0"}));
  EXPECT_EQ(RequisicaoCnc(d), QStringList({"000-000 = CNC", "001-000 = 42", "002-000 = 000123", "003-000 = 1234",
                                           "010-000 = REDECARD", "012-000 = 777", "022-000 = 01032024",
                                           "023-000 = 101500", "999-999 = 0"}));
  // The confirmation on receipt echoes the response's lines in their order.
  EXPECT_EQ(RequisicaoCnfDaResposta({"000-000 = CRT", "027-001 = FIN", "001-000 = 9", "009-000 = 0",
                                     "012-003 = 55", "010-000 = TECBAN", "999-999 = 0"}),
            QStringList({"000-000 = CNF", "027-000 = FIN", "001-000 = 9", "012-000 = 55", "010-000 = TECBAN",
                         "999-999 = 0"}));
  // The end record is closed by CR LF like the other lines.
  EXPECT_EQ(TrocaTef::Conteudo(RequisicaoAtv(7)), QByteArray("000-000 = ATV\r\n001-000 = 7\r\n999-999 = 0\r\n"));
}

TEST(TefRegras, LeituraDaResposta) {
  // The count of 3 covers the three lines after it, whatever their kind. The 030-000 line uses up
  // one of them, so "LINHA 2" is still in the receipt and "FORA" is not. The blank after the
  // status and the network in lower case must not disturb the reading.
  const QStringList resposta{"000-000 = CRT", "001-000 = 42", "003-000 = 1234", "009-000 = 0 ", "010-000 = redecard",
                             "012-000 = 777", "027-000 = F1", "029-000 = \"antes\"", "028-001 = 3",
                             "029-001 = \" VIA \"CLIENTE\" \"", "030-000 = SENHA", "029-002 = \"LINHA 2\"",
                             "029-003 = \"FORA\"", "999-999 = 0"};
  const struct {
    TLeituraTef leitura;
    QStringList comprovante;
  } casos[] = {
      // Dial file read directly: 028 with any sub-index, every quote dropped.
      {TLeituraTef::DiscadoDireto, {" VIA CLIENTE ", "LINHA 2"}},
      // Its copy, HiperTEF and TecBan: only a 028-000 counts.
      {TLeituraTef::DiscadoCopia, {}},
      {TLeituraTef::TecBan, {}},
  };
  // The way of reading changes the receipt alone; approval, network, NSU and message come out the
  // same.
  for (const auto& c : casos) {
    const TRespostaTef r = LerRespostaTef(resposta, c.leitura);
    EXPECT_EQ(r.Comprovante, c.comprovante);
    EXPECT_TRUE(r.Aprovada());
    EXPECT_EQ(r.Rede, "REDECARD");
    EXPECT_EQ(r.Nsu, "777");
    EXPECT_EQ(r.MensagemOperador, "SENHA");
  }
  QStringList comContagem = resposta;
  // Index 8 is the 028-001 line; as 028-000 it counts for these readings too. HiperTef drops the
  // quotes and trims the blanks, whereas TecBan removes just the outer pair of quotes and keeps
  // the rest.
  comContagem[8] = "028-000 = 3";
  EXPECT_EQ(LerRespostaTef(comContagem, TLeituraTef::HiperTef).Comprovante, QStringList({"VIA CLIENTE", "LINHA 2"}));
  EXPECT_EQ(LerRespostaTef(comContagem, TLeituraTef::TecBan).Comprovante,
            QStringList({" VIA \"CLIENTE\" ", "LINHA 2"}));
  // Receipt lines before the count are not a receipt.
  EXPECT_TRUE(LerRespostaTef({"029-000 = \"A\"", "028-000 = 1", "999-999 = 0"}, TLeituraTef::DiscadoDireto)
                  .Comprovante.isEmpty());
  for (const char* status : {"5", "25", "", "00"}) {
    TRespostaTef r;
    r.Status = status;
    EXPECT_FALSE(r.Aprovada()) << status;
  }
}

TEST(TefRegras, BaneseEMensagens) {
  // The amount goes in cents, zero-filled to 12 digits after the fixed prefix.
  EXPECT_EQ(PerguntaBanese(12.34), "SPOOOOTTTTC000000001234");
  // The result code sits at offset 18, after 18 characters of filler. Four more are skipped, and
  // from offset 24 the receipt is cut into lines of 40; the shorter remainder, "FIM", is kept as a
  // line.
  const QString resposta = QString("x").repeated(18) + "00" + "yyyy" + QString("A").repeated(40) + "FIM";
  EXPECT_TRUE(RespostaBaneseAprovada(resposta));
  EXPECT_FALSE(RespostaBaneseAprovada(QString("x").repeated(18) + "05"));
  EXPECT_EQ(ComprovanteBanese(resposta), QStringList({QString("A").repeated(40), "FIM"}));

  // The message ends in five such lines of blanks. The value arrives as display text with a
  // leading blank and is shown trimmed and with a thousands separator; an empty NSU or value drops
  // its whole line.
  const QString brancos = QString(16, ' ') + "\r\n";
  EXPECT_EQ(MensagemCancelamentoTef("REDECARD", "777", " 1234,50"),
            "Cancelada a transação:\r\n\r\nRede:REDECARD\r\nNSU:777\r\nValor:1.234,50\r\n" + brancos.repeated(5));
  EXPECT_EQ(MensagemCancelamentoTef("TECBAN", "", ""), "Cancelada a transação:\r\n\r\nRede:TECBAN\r\n" + brancos.repeated(5));
}

// An approved dial answer with its three receipt lines, as a client writes it.
QStringList RespostaAprovada() {
  // The tests below change lines by position: 3 is the status, 7 the count and 11 the end record.
  // The count of 3 covers exactly 8 to 10, so there is no slack before the end.
  return {"000-000 = CRT",        "001-000 = 42",          "003-000 = 1123",        "009-000 = 0",
          "010-000 = REDECARD",   "012-000 = 000123",      "027-000 = 0001",        "028-000 = 3",
          "029-001 = \"REDE\"", "029-002 = \"VIA 1\"", "029-003 = \"VALOR\"", "999-999 = 0"};
}

TEST(TefRegras, SoARespostaCompletaAprova) {
  const QStringList inteira = RespostaAprovada();
  // Works on a copy, so the cases stay independent of one another.
  const auto com = [&](int linha, const QString& texto) {
    QStringList l = inteira;
    l[linha] = texto;
    return l;
  };
  // The first cut ends right on an approved status and must still be refused. Ten lines lose part
  // of the receipt, eleven just the end record. A count of 4 would reach the end record itself, 7
  // + 4 = 11. The count 2147483647 is the largest 32-bit integer, so adding a position to it would
  // overflow; the next one does not fit in 64 bits either.
  const struct {
    const char* caso;
    QStringList linhas;
    bool aprovada;
    int recibo;
  } casos[] = {
      {"inteira", inteira, true, 3},
      {"sem recibo", {"000-000 = CRT", "001-000 = 42", "009-000 = 0", "999-999 = 0"}, true, 0},
      {"contagem zero", com(7, "028-000 = 0"), true, 0},
      {"cortada depois do status", inteira.mid(0, 4), false, 0},
      {"cortada no recibo", inteira.mid(0, 10), false, 0},
      {"sem a linha final", inteira.mid(0, 11), false, 0},
      {"final fora do lugar", com(11, "030-000 = 999-999"), false, 0},
      {"contagem que estoura", com(7, "028-000 = 2147483647"), false, 0},
      {"contagem maior que o inteiro", com(7, "028-000 = 99999999999999999999"), false, 0},
      {"contagem negativa", com(7, "028-000 = -3"), false, 0},
      {"contagem que não é número", com(7, "028-000 = 3A"), false, 0},
      {"contagem vazia", com(7, "028-000 = "), false, 0},
      {"contagem além das linhas", com(7, "028-000 = 4"), false, 0},
  };
  for (const auto& c : casos) {
    // TecBan is not in this list; the mutation test covers it.
    for (TLeituraTef leitura : {TLeituraTef::DiscadoDireto, TLeituraTef::DiscadoCopia, TLeituraTef::HiperTef}) {
      SCOPED_TRACE(c.caso);
      const TRespostaTef r = LerRespostaTef(c.linhas, leitura);
      EXPECT_EQ(r.Aprovada(), c.aprovada);
      EXPECT_EQ(r.Completa, c.aprovada);
      // A refused answer yields no receipt lines at all, not the part that did arrive.
      EXPECT_EQ(r.Comprovante.size(), c.recibo);
      EXPECT_EQ(r.QtdeLinhas, c.recibo);
    }
  }
}

// A few thousand answers mutated from the approved one (lines cut, dropped,
// repeated or swapped, characters changed, counts replaced by odd numbers):
// none crashes the reader, and none reads as approved unless it ends in the
// end record and every count it honours stands for lines before that end.
TEST(TefRegras, RespostasMutadasNuncaAprovamIncompletas) {
  // A fixed seed gives the same mutations on each run, so a failure can be reproduced.
  QRandomGenerator sorte(55);
  // Mixes the largest 32-bit integer, 2 to the power 32, which would wrap to 0 in 32 bits, and
  // texts that are not plain numbers with padded forms of 3.
  const QStringList contagens{"2147483647", "-1", "4294967296", "x", "", " 3", "0003", "999999999", "1e3", "3 "};
  const QString simbolos = QStringLiteral("0123456789-= \"999ABC\r");
  // Counts approvals per reading, so that a reader refusing everything would not pass the test.
  int aprovadas = 0;
  for (int vez = 0; vez < 4000; ++vez) {
    QStringList l = RespostaAprovada();
    // Makes one to four changes and stops once the list is empty, since there is no line left to
    // pick.
    for (int m = 0, mudancas = 1 + int(sorte.bounded(4)); m < mudancas && !l.isEmpty(); ++m) {
      const int i = int(sorte.bounded(l.size()));
      switch (sorte.bounded(6)) {
        case 0: l = l.mid(0, i); break;
        case 1: l.removeAt(i); break;
        case 2: l.insert(i, l.at(int(sorte.bounded(l.size())))); break;
        case 3: l[i] = l[i].left(int(sorte.bounded(l[i].size() + 1))); break;
        case 4: {
          QString& t = l[i];
          // An earlier cut may have left the line empty, with no character to replace.
          if (!t.isEmpty()) t[int(sorte.bounded(t.size()))] = simbolos.at(int(sorte.bounded(simbolos.size())));
          break;
        }
        // Aims at the count's original place. After lines were removed or repeated, another line
        // may stand there and is overwritten; a list too short for it uses the random position.
        default: l[7 < l.size() ? 7 : i] = "028-000 = " + contagens.at(int(sorte.bounded(contagens.size())));
      }
    }
    for (TLeituraTef leitura : {TLeituraTef::DiscadoDireto, TLeituraTef::TecBan}) {
      const TRespostaTef r = LerRespostaTef(l, leitura);
      // Refusing a mutated answer is fine here; the checks below concern the approved ones.
      if (!r.Aprovada()) continue;
      ++aprovadas;
      ASSERT_TRUE(!l.isEmpty() && l.last().startsWith("999-999")) << l.join('|').toStdString();
      for (int i = 0; i < l.size(); ++i) {
        // Skips the 028 lines that this reading ignores: the direct one honours any sub-index,
        // TecBan just 000.
        if (!l[i].startsWith("028") || (leitura != TLeituraTef::DiscadoDireto && l[i].mid(4, 3) != "000")) continue;
        bool numero = false;
        // The number starts after the ten characters of "028-000 = ". It is read in 64 bits, so
        // 4294967296 keeps its value and fails the limit.
        const qlonglong n = l[i].mid(10).trimmed().toLongLong(&numero);
        // The last line counted must come before the end record: in a list of 12 with the count at
        // 7, 3 gives 10 < 11, and 4 is too many.
        ASSERT_TRUE(numero && n >= 0 && i + n < l.size() - 1) << l.join('|').toStdString();
      }
      // The receipt may be shorter than the count, as a counted line need not be a 029 line.
      ASSERT_LE(r.Comprovante.size(), r.QtdeLinhas);
    }
  }
  // The mutations leave some answers whole: the reader still approves those.
  EXPECT_GT(aprovadas, 0);
}

}  // namespace
