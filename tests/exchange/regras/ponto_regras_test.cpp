// The time clock's rules: a day's planned, worked and balance figures,
// overnight shifts, the slot of the next punch, the totals of a month, the
// adjustment figures and the checks of typed times and corrections.
#include <gtest/gtest.h>

#include "exchange/regras/ponto_regras.h"

namespace {

TDiaPonto dia(const QDate& data, std::array<QString, 4> previsto, std::array<QString, 4> batida = {},
              std::array<QString, 4> correcao = {}) {
  TDiaPonto d;
  d.Data = data;
  d.Prevista = previsto;
  d.Batida = batida;
  d.Correcao = correcao;
  return d;
}

const QDate kSegunda(2026, 12, 14);  // a Monday

TEST(PontoRegras, FigurasDoDia) {
  const struct {
    TDiaPonto d;
    QDate hoje;
    const char *previsto, *realizado, *saldo;
  } casos[] = {
      // Late in, late back from lunch: fifteen minutes short.
      {dia(kSegunda, {"08:00", "12:00", "13:00", "18:00"}, {"08:05", "12:00", "13:10", "18:00"}), kSegunda, "09:00",
       "08:45", "-00:15"},
      // An overnight shift counts across midnight, planned and worked.
      {dia(kSegunda, {"22:00", "06:00", "", ""}, {"22:00", "06:00", "", ""}), kSegunda, "08:00", "08:00", "00:00"},
      // A corrected entry is used with the recorded exit.
      {dia(kSegunda, {"08:00", "12:00", "", ""}, {"09:00", "12:00", "", ""}, {"08:00", "", "", ""}), kSegunda,
       "04:00", "04:00", "00:00"},
      // Corrections alone count a whole shift.
      {dia(kSegunda, {"08:00", "12:00", "", ""}, {}, {"08:00", "11:30", "", ""}), kSegunda, "04:00", "03:30",
       "-00:30"},
      // An empty afternoon planned as 00:00 adds nothing.
      {dia(kSegunda, {"08:00", "12:00", "00:00", "00:00"}, {"08:00", "12:00", "", ""}), kSegunda, "04:00", "04:00",
       "00:00"},
      // A day still to come has no balance.
      {dia(kSegunda.addDays(1), {"08:00", "12:00", "", ""}), kSegunda, "04:00", "", ""},
  };
  for (const auto& c : casos) {
    const TFigurasDiaPonto f = FigurasDia(c.d, c.hoje);
    EXPECT_EQ(f.Previsto, QString::fromLatin1(c.previsto)) << c.d.Data.toString().toStdString();
    EXPECT_EQ(f.Realizado, QString::fromLatin1(c.realizado));
    EXPECT_EQ(f.Saldo, QString::fromLatin1(c.saldo));
  }
  EXPECT_EQ(FigurasDia(dia(kSegunda, {}), kSegunda).Dia, "Seg");
  EXPECT_EQ(DiaSemanaCurto(QDate(2026, 12, 19)), QString::fromUtf8("Sáb"));
  EXPECT_EQ(PrefixoAgenda(QDate(2026, 12, 19)), "Sab");
  const TDiaPonto noturno = dia(kSegunda, {"22:00", "06:00", "", ""}, {"22:00", "06:00", "", ""});
  EXPECT_EQ(MinutosPrevistos(noturno), 480);
  EXPECT_EQ(MinutosRealizados(noturno), 480);
}

TEST(PontoRegras, ProximaBatidaETurnoNoturno) {
  // Slots are taken in order, only where a planned time is set.
  EXPECT_EQ(ProximaBatida(dia(kSegunda, {"08:00", "12:00", "13:00", "18:00"})), 0);
  EXPECT_EQ(ProximaBatida(dia(kSegunda, {"08:00", "12:00", "13:00", "18:00"}, {"08:00", "12:00", "", ""})), 2);
  EXPECT_EQ(ProximaBatida(dia(kSegunda, {"08:00", "12:00", "00:00", "00:00"}, {"08:00", "12:00", "", ""})), 2);
  EXPECT_EQ(ProximaBatida(dia(kSegunda, {"08:00", "12:00", "13:00", "18:00"}, {"08:00", "12:00", "13:00", "18:00"})),
            std::nullopt);
  EXPECT_EQ(ProximaBatida(dia(kSegunda, {})), std::nullopt);
  // Yesterday's night shift waits for its exit; a day shift or a closed night does not.
  EXPECT_TRUE(TurnoNoturnoAberto(dia(kSegunda, {"22:00", "06:00", "", ""}, {"22:00", "", "", ""})));
  EXPECT_TRUE(TurnoNoturnoAberto(dia(kSegunda, {"08:00", "12:00", "23:00", "02:00"}, {"08:00", "12:00", "23:00", ""})));
  EXPECT_FALSE(TurnoNoturnoAberto(dia(kSegunda, {"22:00", "06:00", "", ""}, {"22:00", "06:00", "", ""})));
  EXPECT_FALSE(TurnoNoturnoAberto(dia(kSegunda, {"08:00", "12:00", "", ""}, {"08:00", "", "", ""})));
}

TEST(PontoRegras, TotaisDoMes) {
  TMesPonto mes;
  const QDate hoje(2026, 12, 15);
  const TDiaPonto d14 = dia(QDate(2026, 12, 14), {"08:00", "12:00", "13:00", "18:00"}, {"08:05", "12:00", "13:10", "18:00"});
  const TDiaPonto d15 = dia(hoje, {"08:00", "12:00", "", ""}, {"08:00", "12:30", "", ""});
  const TDiaPonto d16 = dia(QDate(2026, 12, 16), {"08:00", "12:00", "", ""});
  for (const TDiaPonto& d : {d14, d15, d16}) mes.Tomar(d, FigurasDia(d, hoje));
  // The current month counts up to today.
  TTotaisPonto t = mes.Totais("12/2026", hoje);
  EXPECT_EQ(t.Previsto, " 13:00");
  EXPECT_EQ(t.Realizado, " 13:15");
  EXPECT_EQ(t.Credito, " 00:15");
  EXPECT_EQ(t.Debito, " ");
  // Equal totals: a zero credit and no debit.
  TMesPonto igual;
  igual.Tomar(d16, FigurasDia(dia(d16.Data, d16.Prevista, {"08:00", "12:00", "", ""}), QDate(2026, 12, 31)));
  t = igual.Totais("12/2026", QDate(2026, 12, 31));
  EXPECT_EQ(t.Credito, " 00:00");
  EXPECT_EQ(t.Debito, " ");
  // A debit shows with its minus.
  TMesPonto curto;
  curto.Tomar(d14, FigurasDia(d14, hoje));
  t = curto.Totais("12/2026", hoje);
  EXPECT_EQ(t.Debito, " -00:15");
  EXPECT_EQ(t.Credito, " ");
  EXPECT_EQ(DiasTotalizados("12/2026", hoje), 15);
  EXPECT_EQ(DiasTotalizados("11/2026", hoje), 30);
  EXPECT_EQ(DiasTotalizados("02/2028", hoje), 29);
}

TEST(PontoRegras, AjustesDoPeriodo) {
  const QDate hoje(2026, 12, 31);
  std::vector<TDiaPonto> mes;
  for (int d = 1; d <= 30; ++d) mes.push_back(dia(QDate(2026, 11, d), {"08:00", "12:00", "", ""}));
  for (int d : {3, 10, 20}) mes[size_t(d)].Correcao[1] = "12:00";
  TAjustesPonto a = AjustesPonto(mes, hoje);
  EXPECT_EQ(a.Quantidade, "3");
  EXPECT_EQ(a.Percentual, "10 %");
  std::vector<TDiaPonto> tres(mes.begin() + 2, mes.begin() + 5);
  a = AjustesPonto(tres, hoje);
  EXPECT_EQ(a.Quantidade, "1");
  EXPECT_EQ(a.Percentual, "33 %");
  // Nothing yet: the panel keeps its zeros.
  a = AjustesPonto(tres, QDate(2026, 1, 1));
  EXPECT_EQ(a.Quantidade, "0");
  EXPECT_EQ(a.Percentual, "0%");
  EXPECT_EQ(AjustesPonto({}, hoje).Percentual, "0%");
}

TEST(PontoRegras, HorarioDigitado) {
  const struct {
    const char* texto;
    std::optional<QString> esperado;
  } casos[] = {
      {"08:30", QString("08:30")}, {"  :  ", QString()}, {"00:30", QString()}, {"24:00", QString("24:00")},
      {"25:10", std::nullopt},     {"12:77", std::nullopt}, {"ab:cd", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(HoraCerta(c.texto), c.esperado) << c.texto;
  EXPECT_EQ(PrevistoIncompleto(dia(kSegunda, {"08:00", "", "", ""})), 1);
  EXPECT_EQ(PrevistoIncompleto(dia(kSegunda, {"08:00", "12:00", "13:00", ""})), 3);
  EXPECT_EQ(PrevistoIncompleto(dia(kSegunda, {"08:00", "12:00", "", ""})), std::nullopt);
}

TEST(PontoRegras, ConferenciaDaCorrecao) {
  const QStringList motivos = {QString::fromUtf8("Médico"), "Dentista"};
  TDiaPonto d = dia(kSegunda, {"08:00", "12:00", "", ""}, {}, {"08:00", "", "", ""});
  const struct {
    const char *motivo, *ocorrencia;
    TCheckCorrecao::Tipo resultado;
    const char *mensagem, *coluna;
  } casos[] = {
      {"", "consulta", TCheckCorrecao::Recusada, "ANA, Ocorrência não pode ficar em Branco !!!", "motivo"},
      {"Praia", "consulta", TCheckCorrecao::Recusada, "ANA, Ocorrência incorreta !!!", "motivo"},
      {"Dentista", "", TCheckCorrecao::Recusada, "ANA, Detalhe da Ocorrência não pode ficar em branco !!!",
       "ocorrencia"},
      {"Dentista", "canal", TCheckCorrecao::Ok, "", ""},
  };
  for (const auto& c : casos) {
    d.Motivo = QString::fromUtf8(c.motivo);
    d.Ocorrencia = QString::fromUtf8(c.ocorrencia);
    const TCheckCorrecao r = ConferirCorrecao(d, motivos, "ANA");
    EXPECT_EQ(r.Resultado, c.resultado) << c.motivo;
    EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(r.Coluna, QString::fromUtf8(c.coluna));
  }
  d.Correcao = {};
  const TCheckCorrecao r = ConferirCorrecao(d, motivos, "ANA");
  EXPECT_EQ(r.Resultado, TCheckCorrecao::Pergunta);
  EXPECT_EQ(r.Mensagem, QString::fromUtf8("ANA, não foi definido nenhum horário, confirma ?"));
}

}  // namespace
