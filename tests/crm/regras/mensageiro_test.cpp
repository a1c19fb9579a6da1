// The messenger's rules: who is on line, the list's pictures, the accounts
// never listed, the terminals that replicate, and the task alerts' snooze
// choices and rescheduling strip.
#include <gtest/gtest.h>

#include "crm/regras/mensageiro.h"

using namespace RegrasMensageiro;

namespace {

// The limit is 60 seconds before now and the comparison is strict. A sign of life 61 seconds old
// falls below it; one exactly 60 seconds old equals it and stays.
TEST(RegrasMensageiro, PresencaAte60SegundosEIcones) {
  const QDateTime agora(QDate(2025, 3, 5), QTime(10, 0));
  const QDateTime limite = LimitePresenca(agora);
  EXPECT_TRUE(agora.addSecs(-61) < limite);   // cleared: off line
  EXPECT_FALSE(agora.addSecs(-60) < limite);  // stays on line
  EXPECT_EQ(IconePresenca(true, "M"), kIconeOnLine);
  // A blank sex falls back to the plain picture, "f" and "F" count alike, and off line there is a
  // single picture for everyone.
  EXPECT_EQ(IconePresenca(true, ""), kIconeOnLine);
  EXPECT_EQ(IconePresenca(true, "f"), kIconeOnLineMulher);
  EXPECT_EQ(IconePresenca(false, "F"), kIconeOffLine);
}

TEST(RegrasMensageiro, ContasTerminaisENomes) {
  // Accounts are recognised by their first letters in any case, so suffixes match, but a shortened
  // name or one with a letter in front does not.
  for (const char* conta : {"KELVAR", "kelvar2", "KelvarSuporte", "KELVARAPP"}) EXPECT_TRUE(ContaDoFabricante(conta)) << conta;
  for (const char* conta : {"ANA", "KELVA", "XKELVAR"}) EXPECT_FALSE(ContaDoFabricante(conta)) << conta;
  EXPECT_TRUE(ReplicaNoTerminal("ESTACAO"));
  EXPECT_FALSE(ReplicaNoTerminal("UNICO"));
  EXPECT_FALSE(ReplicaNoTerminal("SERVIDOR"));
  EXPECT_EQ(NomeVertical("Ana"), "A\nn\na");
  EXPECT_EQ(CabecalhoMensagem("Ana", "05/03/2025 10:00:00"), " Ana [ Escreve em 05/03/2025 10:00:00 ]");
}

TEST(RegrasMensageiro, RemarcarAlertas) {
  const QStringList escolhas = EscolhasRemarcar();
  EXPECT_EQ(escolhas.size(), 13);
  EXPECT_FALSE(escolhas.contains("25 minutos"));
  EXPECT_EQ(escolhas.first(), "5 minutos");
  EXPECT_EQ(escolhas.last(), "1 semana");
  // The text is converted by its number and unit, not looked up in the list: "25 minutos" is not
  // offered and still gives 25 * 60 = 1500. Blank or unreadable text gives 0.
  const struct {
    const char* escolha;
    int segundos;
  } casos[] = {{"2 horas", 7200}, {"1 dia", 86400}, {"25 minutos", 1500}, {"1 semana", 604800}, {"", 0}, {"x", 0}};
  for (const auto& c : casos) EXPECT_EQ(SegundosRemarcar(c.escolha), c.segundos) << c.escolha;
  // Only the alert state can be rescheduled; the other four are refused.
  for (const QString& s : {kAtrasado, kPendenteConclusao, kNaoCiente, kNaoVisto}) EXPECT_FALSE(RemarcarOferecido(s));
  EXPECT_TRUE(RemarcarOferecido(kAndamentoAlerta));
  EXPECT_EQ(SituacoesAlerta().size(), 5u);
  // The position matters as well as the size: the unseen entries come first.
  EXPECT_EQ(SituacoesAlerta()[0].Situacao, "Não Visto");
}

}  // namespace
