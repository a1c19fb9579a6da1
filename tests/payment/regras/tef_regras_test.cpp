// The TEF exchange files as the program writes and reads them: request lines
// per kind and group, the reading of responses (receipt lines and their
// quotes per group), the Banese question and answer, the texts shown.
#include <gtest/gtest.h>

#include "payment/regras/tef_regras.h"
#include "platform/tef_troca.h"

namespace {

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
  EXPECT_EQ(GrupoDaRede("HCARD"), TGrupoTef::Nenhum);
  EXPECT_EQ(GrupoDaRede("HCARD", true), TGrupoTef::HiperTef);
  EXPECT_EQ(GrupoDaRede("TECBAN"), TGrupoTef::TecBan);
  EXPECT_EQ(GrupoDaRede("BANESE"), TGrupoTef::Banese);
  EXPECT_EQ(GrupoDaRede("VISA"), TGrupoTef::Nenhum);
  for (const char* cheque : {"cheque", "Cheque-Pré", "chq", "CONSULTA CHEQUE"}) EXPECT_TRUE(DescricaoCheque(cheque)) << cheque;
  for (const char* outro : {"", "Cartão", "Crédito", "cheque especial"}) EXPECT_FALSE(DescricaoCheque(outro)) << outro;
}

TEST(TefRegras, LinhasDasRequisicoes) {
  TDadosRequisicaoTef d;
  d.Identificacao = "42";
  d.Documento = "000123";
  d.Valor = ValorCentavosTef(12.34);
  d.Rede = "REDECARD";
  d.Nsu = "777";
  d.Finalizacao = "F1";
  d.Data = "01032024";
  d.Hora = "101500";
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
  EXPECT_EQ(TrocaTef::Conteudo(RequisicaoAtv(7)), QByteArray("000-000 = ATV\r\n001-000 = 7\r\n999-999 = 0\r\n"));
}

TEST(TefRegras, LeituraDaResposta) {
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
  for (const auto& c : casos) {
    const TRespostaTef r = LerRespostaTef(resposta, c.leitura);
    EXPECT_EQ(r.Comprovante, c.comprovante);
    EXPECT_TRUE(r.Aprovada());
    EXPECT_EQ(r.Rede, "REDECARD");
    EXPECT_EQ(r.Nsu, "777");
    EXPECT_EQ(r.MensagemOperador, "SENHA");
  }
  QStringList comContagem = resposta;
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
  EXPECT_EQ(PerguntaBanese(12.34), "SPOOOOTTTTC000000001234");
  const QString resposta = QString("x").repeated(18) + "00" + "yyyy" + QString("A").repeated(40) + "FIM";
  EXPECT_TRUE(RespostaBaneseAprovada(resposta));
  EXPECT_FALSE(RespostaBaneseAprovada(QString("x").repeated(18) + "05"));
  EXPECT_EQ(ComprovanteBanese(resposta), QStringList({QString("A").repeated(40), "FIM"}));

  const QString brancos = QString(16, ' ') + "\r\n";
  EXPECT_EQ(MensagemCancelamentoTef("REDECARD", "777", " 1234,50"),
            "Cancelada a transação:\r\n\r\nRede:REDECARD\r\nNSU:777\r\nValor:1.234,50\r\n" + brancos.repeated(5));
  EXPECT_EQ(MensagemCancelamentoTef("TECBAN", "", ""), "Cancelada a transação:\r\n\r\nRede:TECBAN\r\n" + brancos.repeated(5));
}

}  // namespace
