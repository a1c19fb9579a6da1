// The course window, the lesson player and the inactivity film offscreen
// with a scripted player: a lesson chosen from the course menu by keys
// starts its course file at its offset, a course passed by the help menu
// plays from its start and closes the window, a missing file is told,
// dragging the position bar seeks there and the end closes the player; the
// film plays only the clips present and logs the idle period.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>

#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/mkt_filme.h"
#include "shared/proceda.h"
#include "shell/teclado_teste.h"
#include "support/reprodutor_teste.h"
#include "support/teste.h"
#include "verticals/telas/filme_inatividade.h"
#include "verticals/telas/professor.h"

namespace {

class CursoTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    QDir(Pasta()).mkpath(QStringLiteral("curso"));
    for (const char* curso : {"curso/EST03.avi", "curso/BtCaixaRetirada.avi"}) EscreverArquivo(curso, "avi");
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    if (Professor) delete Professor;
    TesteComBanco::TearDown();
  }
  // The idle periods the hub logged (the month's event log on its connection).
  QStringList Inatividades() {
    TConsulta tabelas(&Proceda->VarnelRede);
    tabelas.SetSQL("select table_name from information_schema.tables where table_schema=database() and "
                   "table_name like 'lg%'");
    tabelas.Open();
    QStringList r;
    for (; !tabelas.Eof(); tabelas.Next()) {
      TConsulta q(&Proceda->VarnelRede);
      q.SetSQL("select detalhe from " + tabelas.Fields(0).AsString() + " where operacao='Inatividade' order by recno");
      q.Open();
      for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
    }
    return r;
  }
  TReprodutorDeTeste Player;
};

TEST_F(CursoTeste, LicaoDoMenuPeloTeclado) {
  QStringList titulos;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* display = qobject_cast<TProfessorDisplay*>(&d);
    EXPECT_NE(display, nullptr);
    titulos << d.windowTitle();
    EXPECT_LE(d.width(), d.screen()->availableGeometry().width());
    return 0;
  });
  Proceda->TempoFilme.start(60000);
  auto* professor = new TProfessor;
  EXPECT_FALSE(Proceda->TempoFilme.isActive());
  professor->Mostrar("Estoque", "0", QString(), QString());
  Ativar(professor);
  EXPECT_EQ(professor->windowTitle(), "Curso Audio Visual Varnel ®");
  // "Estoque", then its second lesson.
  professor->MemoX->setFocus();
  Tecla(Qt::Key_E, "e", Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return, "\r");
  ASSERT_EQ(titulos, QStringList({"Entrada de Notas [ EST03 ] (00:04:00)"}));
  EXPECT_EQ(Player.Roteiro.Abertos, QStringList({Pasta() + "/curso/EST03.avi"}));
  EXPECT_EQ(Player.Roteiro.Buscas.value(0), 1200);
  EXPECT_EQ(Player.Roteiro.Tocadas, 1);
  // A lesson whose course file is missing is told, not played.
  professor->TocaCurso("Tabela de Clientes [ TAB01 ] (00:06:20)");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Arquivo de Som " + Pasta() + "/curso/TAB01.avi não encontrado !!! Tecle (Enter)."));
  EXPECT_EQ(Player.Roteiro.Abertos.size(), 1);
  // Items without a lesson are disabled.
  professor->FormShow();
  bool desabilitado = false;
  for (QAction* grupo : professor->MeuMenu->actions())
    for (QAction* item : grupo->menu()->actions()) desabilitado = desabilitado || !item->isEnabled();
  EXPECT_TRUE(desabilitado);
  if (const QString c = qEnvironmentVariable("VARNEL_CAPTURA"); !c.isEmpty())
    professor->grab().save(QDir(c).filePath("curso.png"));
  professor->close();
  EXPECT_TRUE(Proceda->TempoFilme.isActive());
  Proceda->TempoFilme.stop();
}

TEST_F(CursoTeste, CursoDoMenuDeAjudaEPosicaoArrastada) {
  int fechou = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* display = qobject_cast<TProfessorDisplay*>(&d);
    Ativar(&d);
    EXPECT_EQ(display->TempoFim->text(), "02:00");
    EXPECT_EQ(display->Progresso->maximum(), 600);
    // The bar dragged to one minute: the player seeks there and goes on.
    const int tocadas = Player.Roteiro.Tocadas;
    display->Progresso->setValue(300);
    EXPECT_EQ(Player.Roteiro.Buscas.last(), 300);
    EXPECT_EQ(Player.Roteiro.Tocadas, tocadas + 1);
    EXPECT_EQ(display->TempoDisplay->text(), "01:00");
    // The player reports its position every second; at the end the window closes.
    Player.Roteiro.Atual->Avancar(450);
    EXPECT_EQ(display->Progresso->value(), 450);
    Player.Roteiro.Atual->Avancar(600);
    fechou = display->isVisible() ? 0 : 1;
    return 0;
  });
  auto* professor = new TProfessor;
  professor->Mostrar(QString(), "0", "Retirada de caixa", "BtCaixaRetirada");
  EXPECT_EQ(fechou, 1);
  EXPECT_EQ(Player.Roteiro.Abertos, QStringList({Pasta() + "/curso/BtCaixaRetirada.avi"}));
  EXPECT_EQ(Player.Roteiro.Buscas.value(0), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Professor, nullptr);
}

TEST_F(CursoTeste, FilmeDaInatividade) {
  TGenericoDb declaracoes;  // the event log's table is made from its declaration
  for (int n : {2, 5, 17}) EscreverArquivo(QStringLiteral("quorell%1.avi").arg(n), "avi");
  // Each clip present is chosen, and only those.
  TMktFilme filme;
  MktFilme = &filme;
  for (int i = 0; i < 90; ++i) TocarFilmeMascote();
  MktFilme = nullptr;
  QMap<QString, int> vezes;
  for (const QString& a : Player.Roteiro.Abertos) ++vezes[QFileInfo(a).fileName()];
  EXPECT_EQ(vezes.keys(), QStringList({"quorell17.avi", "quorell2.avi", "quorell5.avi"}));
  for (int v : vezes) EXPECT_GT(v, 10);

  // The timer's film: a clip, the next at its end, closed by a key, logged.
  Player.Roteiro.Abertos.clear();
  int modais = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    ++modais;
    Ativar(&d);
    d.setFocus();
    EXPECT_EQ(Player.Roteiro.Abertos.size(), 1);
    Player.Roteiro.Atual->Avancar(Player.Roteiro.Comprimento);
    EXPECT_EQ(Player.Roteiro.Abertos.size(), 2);
    Tecla(Qt::Key_Space, " ");
    EXPECT_FALSE(d.isVisible());
    return 0;
  });
  MostrarFilmeInatividade();
  EXPECT_EQ(modais, 1);
  ASSERT_EQ(Inatividades().size(), 1);
  const QString log = Inatividades().first();
  EXPECT_TRUE(log.contains("]\r\nComeço=")) << log.toStdString();
  EXPECT_TRUE(log.contains("\r\nDuração=")) << log.toStdString();

  // A player that cannot open the clip: told, closed, still logged.
  Player.Roteiro.ErroAbrir = "sem codec";
  MostrarFilmeInatividade();
  EXPECT_EQ(modais, 1);
  EXPECT_TRUE(Roteiro.Mostrou("informe a mensagem [sem codec] !!! Tecle (Enter)."));
  EXPECT_EQ(Inatividades().size(), 2);
}

}  // namespace
