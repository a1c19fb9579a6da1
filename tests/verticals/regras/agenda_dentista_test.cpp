// The dentist register's rules: typed times, the starts of a shift, the
// checks before a generation (chairs, then the interval), the caption and
// the save checks in their order.
#include <gtest/gtest.h>

#include "verticals/regras/agenda_dentista.h"

using namespace AgendaDentista;

namespace {

TEST(AgendaDentistaRegras, HorasDigitadasEInicios) {
  const struct {
    const char* texto;
    std::optional<int> minutos;
  } horas[] = {{"08:00", 480}, {"12:30", 750}, {"00:30", 0}, {"  :  ", 0}, {":", 0}, {"25:00", std::nullopt},
               {"ab:cd", std::nullopt}, {"09:7", 547}};
  for (const auto& h : horas) EXPECT_EQ(MinutosDigitados(QString::fromLatin1(h.texto)), h.minutos) << h.texto;
  EXPECT_TRUE(FimAceito(0, 0));
  EXPECT_TRUE(FimAceito(480, 481));
  EXPECT_FALSE(FimAceito(540, 510));
  EXPECT_FALSE(FimAceito(540, 540));
  EXPECT_FALSE(FimAceito(540, 0));  // an end in hour 00 while the start is set
  EXPECT_EQ(HoraDoTurno(0), QString());
  EXPECT_EQ(HoraDoTurno(545), "09:05");

  // 08:00 to 12:00 every 30: 9 starts, the end included; to 09:10: three.
  EXPECT_EQ(Inicios({480, 720, 30, 2}).size(), 9u);
  EXPECT_EQ(Inicios({480, 550, 30, 2}), (std::vector<int>{480, 510, 540}));
  EXPECT_TRUE(Inicios({480, 0, 30, 2}).empty());   // a start and no end
  EXPECT_TRUE(Inicios({480, 720, 30, 0}).empty());  // no chairs
  EXPECT_TRUE(Inicios({480, 720, 0, 2}).empty());   // never advancing
  EXPECT_TRUE(Inicios({0, 720, 30, 2}).empty());

  EXPECT_EQ(TabelaDia(DiaDaData(QDate(2026, 12, 14))), "segunda");
  EXPECT_EQ(TabelaDia(DiaDaData(QDate(2026, 12, 20))), "domingo");
  EXPECT_EQ(ColunasHorario().size(), 84);
  EXPECT_EQ(ColunasHorario().first(), "SegManIni");
  EXPECT_EQ(ColunasHorario().last(), "DomNoiCad");
  EXPECT_EQ(LegendaDoutores(7), "7 Doutores");
  EXPECT_EQ(LegendaDoutores(1), "1 Doutor");
  EXPECT_EQ(LegendaDoutores(0), "0 Doutor");
}

TEST(AgendaDentistaRegras, ChecagemAntesDaGeracao) {
  TSemana s{};
  EXPECT_FALSE(ChecarGeracao(s));
  s[0][0] = {480, 720, 30, 0};  // Monday morning without chairs
  auto r = ChecarGeracao(s);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "Quantidade de Cadeiras de Segunda Manhã não pode ser igual a Zero.");
  EXPECT_EQ(r->Coluna, "SegManCad");
  // Sunday night is met last and wins; an interval fault waits behind it.
  s[6][2] = {1140, 1320, 30, 0};
  s[2][1] = {840, 900, 0, 1};
  r = ChecarGeracao(s);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "Quantidade de Cadeiras de Domingo Noite não pode ser igual a Zero.");
  s[0][0].Cadeiras = 2;
  s[6][2].Cadeiras = 1;
  r = ChecarGeracao(s);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Intervalo);
  EXPECT_EQ(r->Texto, ", O Intervalo tem que ser maior que zero pois existe Horário Definido !!!");
  EXPECT_EQ(r->Coluna, "QuaTarInt");
  s[2][1].Intervalo = 15;
  EXPECT_FALSE(ChecarGeracao(s));
}

TEST(AgendaDentistaRegras, ChecagemAntesDeGravar) {
  QStringList emails;
  TConsultasDentista c;
  c.EspecialidadeExiste = [](const QString& e) { return e == QLatin1String("ORTODONTIA"); };
  c.EmailAceito = [&emails](const QString& id, const QString& email) {
    emails << id;
    return email.contains(QLatin1Char('@'));
  };
  EXPECT_FALSE(ChecarDentista({"ANA", "ORTODONTIA", "111.444.777-35", "ana@x.com"}, c));
  EXPECT_EQ(emails, QStringList{"Dentista=ANA"});
  EXPECT_FALSE(ChecarDentista({"ANA", "", "   .   .   -", ""}, c));
  const struct {
    TDentistaConferido d;
    const char* texto;
    const char* campo;
  } casos[] = {
      {{"", "", "", ""}, ", Nome do Dentista não pode Ficar em Branco. Verifique.", "nome"},
      {{"D'ANA", "", "", ""}, ", não é permitido Apóstrofo no Nome do Dentista.", "nome"},
      {{"ANA", "CLINICO", "", ""}, ", Especialidade não cadastrada na Tabela de Especialidade. Verifique !!!",
       "especialidade"},
      {{"ANA", "", "111.444.777-36", ""}, "Dígito Verificador do CPF Incorreto. Verifique !!!", "cpf"},
      // The last failure stands: the CPF after the empty name.
      {{"", "", "111.444.777-36", ""}, "Dígito Verificador do CPF Incorreto. Verifique !!!", "cpf"},
  };
  for (const auto& caso : casos) {
    const auto r = ChecarDentista(caso.d, c);
    ASSERT_TRUE(r) << caso.texto;
    EXPECT_EQ(r->Texto, QString::fromUtf8(caso.texto));
    EXPECT_EQ(r->Campo, caso.campo);
  }
  // A refused e-mail stops at once, nothing more to show.
  const auto r = ChecarDentista({"", "", "", "sem-arroba"}, c);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->SemMensagem);
  EXPECT_EQ(r->Campo, "email");
}

}  // namespace
