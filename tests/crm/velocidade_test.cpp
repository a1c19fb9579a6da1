// The service-desk statistics of a period: score per day and ranking, the
// mean time with quick answers left out, the counts per person and name,
// a period of no whole day, nothing written in the organizer's tables; the
// window by keys with its charts and the logged user's row orange.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QTabWidget>
#include <QTableWidget>

#include "crm/dados/velocidade_dados.h"
#include "crm/telas/velocidade.h"
#include "mensageiro_teste.h"
#include "platform/sonda_banco.h"
#include "shared/rotinas_data.h"
#include "shell/teclado_teste.h"

namespace {

class Velocidade : public Mensageiro {
protected:
  void SetUp() override {
    Mensageiro::SetUp();
    Rede("update icatividade set pontuacao=9 where nomeatividade='VISITA TECNICA'");
    // Archived: BETO's two visits (answered after 3725 s and after 100 s),
    // CARLA's call after 121 s, the maker's and an "Informativo".
    Rede("insert into concluid (Numero,Empresa,Cliente,Responsavel,Atendente,ResumoProblema,Inicio,RetornoCliente) "
         "values ('AT-1','MATRIZ','PADARIA','BETO','ANA','VISITA TECNICA','2025-03-02 10:00:00','2025-03-02 11:02:05'),"
         "('AT-2','MATRIZ','MERCADO','BETO','ANA','VISITA TECNICA','2025-03-03 10:00:00','2025-03-03 10:01:40'),"
         "('AT-3','FILIAL','FARMACIA','CARLA','BETO','LIGACAO','2025-03-03 10:00:00','2025-03-03 10:02:01'),"
         "('AT-4','MATRIZ','SUPORTE','KELVAR1','KELVAR1','LIGACAO','2025-03-03 10:00:00','2025-03-03 12:00:00'),"
         "('AT-5','MATRIZ','AVISO','CARLA','ANA','Informativo','2025-03-03 10:00:00','2025-03-03 12:00:00'),"
         "('AT-6','MATRIZ','ANTIGO','BETO','ANA','VISITA TECNICA','2025-02-03 10:00:00','2025-02-03 12:00:00')");
    // Open: DUDA's without the client's answer for an hour.
    Atividade("AT-00000007/25", "LOJA", "DUDA", "VENDAS", "ANA", "F", 3600);
    Rede("update atendcli set empresa='FILIAL',resumoproblema='LIGACAO' where numero='AT-00000007/25'");
    Proceda->ExecutaSqlTmp(QStringLiteral("insert into velocidade (apelido,mediageral) values ('SUMIU',5)"));
  }
  QString T(const QString& sql) { return Proceda->ValorSqlSeguro(sql, &Proceda->Tmp); }
  static QDateTime M(const char* texto) { return QDateTime::fromString(texto, "dd/MM/yyyy hh:mm:ss"); }
  const QDateTime m_agora = M("05/03/2025 10:00:00");
};

TEST_F(Velocidade, PeriodoMediaERanking) {
  const auto e = VelocidadeDados::Calcular(Proceda->VarnelRede, Proceda->Tmp, M("01/03/2025 00:00:01"),
                                           M("10/03/2025 10:00:00"), m_agora);
  EXPECT_EQ(e.Dias, 9);
  ASSERT_EQ(e.Ranking.size(), 1u);
  EXPECT_EQ(e.Ranking[0].Apelido, "BETO");
  EXPECT_EQ(e.Ranking[0].Pontuacao, 18);
  EXPECT_EQ(e.Ranking[0].Concluido, 2);
  EXPECT_DOUBLE_EQ(e.Ranking[0].MediaGeral, 2.0);
  EXPECT_EQ(T("select concat_ws('|',apelido,posicao,pontuacao,mediageral) from velocidade"), "BETO|1|18|2.0000");
  // Mean time: 3725 s (BETO) and 121 s (CARLA) and DUDA's open hour; 100 s
  // and the maker's and "Informativo" left out.
  QStringList medidos;
  for (const auto& a : e.Atendimentos) medidos << QStringLiteral("%1:%2:%3").arg(a.Numero).arg(a.Duracao).arg(a.Aberto);
  EXPECT_EQ(medidos, QStringList({"AT-1:3725:0", "AT-00000007/25:3600:1", "AT-3:121:0"}));
  ASSERT_TRUE(e.Media.has_value());
  EXPECT_EQ(*e.Media, (3725 + 3600 + 121) / 3);
  ASSERT_EQ(e.PorResponsavel.size(), 3u);
  EXPECT_EQ(e.PorResponsavel[0].Chave, "BETO");
  EXPECT_EQ(RotinasData::DuracaoTexto(e.PorResponsavel[0].Duracao), "01h 02m 05s");
  ASSERT_EQ(e.PorEmpresa.size(), 2u);
  EXPECT_EQ(e.PorEmpresa[0].Chave, "MATRIZ");
  EXPECT_EQ(e.PorEmpresa[1].Aberto, 1);
  EXPECT_EQ(e.PorEmpresa[1].Qtde, 2);
  // Counts.
  const auto chaves = [](const std::vector<TContagemVelocidade>& l) {
    QStringList r;
    for (const auto& c : l) r << QStringLiteral("%1=%2").arg(c.Chave).arg(c.Qtde);
    return r;
  };
  EXPECT_EQ(chaves(e.Conclusao), QStringList({"BETO=2", "CARLA=2"}));
  EXPECT_EQ(chaves(e.AtividadesKelvar), QStringList({"Ligacao=1"}));
  EXPECT_EQ(chaves(e.Atividades), QStringList({"Ligacao=2", "Visita Tecnica=2", "Informativo=1"}));
  EXPECT_EQ(chaves(e.Pendente), QStringList({"DUDA=1"}));
  EXPECT_EQ(chaves(e.NaoVisto), QStringList({"DUDA=1"}));
  // Read only: the archive's empty totals stay empty.
  EXPECT_EQ(V("select count(*) from concluid where total is null"), "6");
}

// Whatever the ranking's length, the statistics send the same statements:
// one grouped select a figure, the measured activities, and the ranking
// rewritten by one delete and one insert in one transaction.
TEST_F(Velocidade, RankingNumaSoEscrita) {
  Rede("update icatividade set pontuacao=3 where nomeatividade='LIGACAO'");
  SondaDoBanco() = SondaBanco{};
  const auto e = VelocidadeDados::Calcular(Proceda->VarnelRede, Proceda->Tmp, M("01/03/2025 00:00:01"),
                                           M("10/03/2025 10:00:00"), m_agora);
  EXPECT_EQ(SondaDoBanco().Comandos, 12);
  ASSERT_EQ(e.Ranking.size(), 2u);
  EXPECT_EQ(T("select group_concat(concat_ws('|',apelido,posicao,pendente,concluido,naociente,criacao,pontuacao,"
              "mediageral) order by posicao) from velocidade"),
            "BETO|1|0|2|0|1|18|2.0000,CARLA|2|0|2|0|0|3|0.3333");
}

// "Not seen" is a progress entry with no moment of reading, null or the
// empty text older rows keep; an archived activity whose measure (30-day
// months) is not above 0 counts with its stored total.
TEST_F(Velocidade, NaoVistoVazioETotalGuardado) {
  Rede("insert into andamat (numero,atendente,inicio,lido) values ('AT-00000007/25','EVA','2025-03-04 10:00:00',"
       "'0000-00-00 00:00:00'),('AT-00000007/25','FABIO','2025-03-04 10:00:00','2025-03-04 11:00:00')");
  Rede("insert into concluid (Numero,Empresa,Cliente,Responsavel,Atendente,ResumoProblema,Inicio,RetornoCliente,Total) "
       "values ('AT-8','MATRIZ','ACOUGUE','CARLA','ANA','LIGACAO','2025-03-04 10:00:00','2025-03-04 09:00:00',900)");
  const auto e = VelocidadeDados::Calcular(Proceda->VarnelRede, Proceda->Tmp, M("01/03/2025 00:00:01"),
                                           M("10/03/2025 10:00:00"), m_agora);
  QStringList naoVistos;
  for (const auto& c : e.NaoVisto) naoVistos << QStringLiteral("%1=%2").arg(c.Chave).arg(c.Qtde);
  EXPECT_TRUE(naoVistos.contains("EVA=1")) << naoVistos.join(' ').toStdString();
  EXPECT_FALSE(naoVistos.join(' ').contains("FABIO"));
  QStringList medidos;
  for (const auto& a : e.Atendimentos) medidos << QStringLiteral("%1:%2").arg(a.Numero).arg(a.Duracao);
  EXPECT_TRUE(medidos.contains("AT-8:900")) << medidos.join(' ').toStdString();
  ASSERT_TRUE(e.Media.has_value());
  EXPECT_EQ(*e.Media, (3725 + 3600 + 121 + 900) / 4);
}

// The first day of a period has no whole day: no ranking, no division.
TEST_F(Velocidade, PrimeiroDiaSemDivisao) {
  const auto e = VelocidadeDados::Calcular(Proceda->VarnelRede, Proceda->Tmp, M("01/03/2025 00:00:01"),
                                           M("01/03/2025 10:00:00"), m_agora);
  EXPECT_EQ(e.Dias, 0);
  EXPECT_TRUE(e.Ranking.empty());
  EXPECT_FALSE(e.MediaRanking.has_value());
  EXPECT_EQ(T("select count(*) from velocidade"), "0");
  // Nothing measured in a period without activities: no mean.
  Rede("delete from concluid");
  Rede("delete from atendcli");
  EXPECT_FALSE(VelocidadeDados::Calcular(Proceda->VarnelRede, Proceda->Tmp, M("01/03/2025 00:00:01"),
                                         M("10/03/2025 10:00:00"), m_agora)
                   .Media.has_value());
}

TEST_F(Velocidade, EstatisticaPeloTeclado) {
  Proceda->ApelidoUsuario.Text = "BETO";
  auto* v = new TVrVelocidade;
  QPointer<TVrVelocidade> guarda(v);
  Ativar(v);
  EXPECT_EQ(v->windowTitle(), " Statistica de Atividades da Varnel");
  EXPECT_EQ(v->GraficoInicio->text(), "01/03/2025 00:00:01");
  EXPECT_EQ(v->GraficoFim->text(), "05/03/2025 10:00:00");
  EXPECT_EQ(T("select count(*) from velocidade"), "1");  // opening changes nothing
  TFormProceda::FocaControle(v->GraficoFim);
  EXPECT_EQ(NomeFocado(), "GraficoFim");
  Tecla(Qt::Key_Home);
  Digitar("10032025100000");
  EXPECT_EQ(v->GraficoFim->text(), "10/03/2025 10:00:00");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Siga"
  EXPECT_EQ(v->PnMedia->text(), "Média da Empresa = " + RotinasData::DuracaoTexto((3725 + 3600 + 121) / 3));
  auto* pizza = qobject_cast<QPieSeries*>(v->GraficoTempoMedio->chart()->series().value(0));
  ASSERT_NE(pizza, nullptr);
  EXPECT_EQ(pizza->count(), 2);
  EXPECT_TRUE(v->GraficoTempoMedio->chart()->title().startsWith("Tempo Médio de 01/03/2025 até 10/03/2025"));
  auto* ranking = qobject_cast<QBarSeries*>(v->GraficoMedia->chart()->series().value(0));
  ASSERT_NE(ranking, nullptr);
  ASSERT_EQ(ranking->barSets().value(0)->count(), 1);
  EXPECT_DOUBLE_EQ(ranking->barSets().value(0)->at(0), 2.0);
  EXPECT_EQ(v->GraficoMedia->chart()->title(), "Ranking Melhor Técnico de 01/03/2025 até 10/03/2025 Média Geral = 2,00");
  ASSERT_EQ(v->DbgVelocidade->rowCount(), 1);
  EXPECT_EQ(v->DbgVelocidade->item(0, 1)->text(), "BETO");
  EXPECT_EQ(v->DbgVelocidade->item(0, 7)->text(), "2,00");
  EXPECT_EQ(v->DbgVelocidade->item(0, 0)->background().color(), QColor(255, 128, 0));
  // The per-responsible grid lists the activities behind its row.
  v->DbgFuncionario->setCurrentCell(0, 0);
  ASSERT_EQ(v->DbgAtendimento->rowCount(), 1);
  EXPECT_EQ(v->DbgAtendimento->item(0, 0)->text(), "AT-1");
  EXPECT_EQ(v->DbgAtendimento->item(0, 3)->text(), "01h 02m 05s");
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_ESTATISTICA");
  if (!foto.isEmpty()) {
    v->Pagina->setCurrentIndex(3);
    v->grab().save(foto);
  }
  v->DbgVelocidade->setFocus();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(guarda && guarda->isVisible());
}

}  // namespace
