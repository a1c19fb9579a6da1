// The fuel windows' listings by keys (run at 1024x768 and 1366x768):
// "Preview" (Alt+P) from the window's grid shows the listing over it with
// the keys; Esc closes the preview alone, and the window, still open, has
// the keys back on its grid.
#include "fuel/lume_teste.h"

#include <QTableWidget>
#include <functional>

#include "fuel/telas/encerrante.h"
#include "fuel/telas/movimento_lume.h"
#include "fuel/telas/tabelas_lume.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shell/teclado_teste.h"

namespace {

class ListagensLume : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    Db->CriaAfere();
    Db->CriaEncerra();
    Proceda->ListaDireitos =
        QStringList{"encerranteimprimir", "entradaimprimir", "tanqueimprimir", "vendasimprimir"};
  }
  void TearDown() override {
    // Cleared first, so that no report shown during the teardown can call a hook left by a test.
    RelatorioMostrado() = nullptr;
    // A failed ASSERT leaves the test body before its close(), so a window may still be open here;
    // deleting a null pointer does nothing.
    delete Encerrante.data();
    delete CompraCombustivel.data();
    delete PistaMovimento.data();
    delete TabelasLume.data();
    delete PreImprimeNovo.data();
    // Deletions posted with deleteLater wait for an event loop; this runs them before the base
    // fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteLume::TearDown();
  }
};

TEST_F(ListagensLume, PreviaPeloTeclado) {
  struct Caso {
    const char* Janela;
    std::function<QWidget*()> Abrir;
    // Object name of the grid, used both to find it and to compare with the focused widget's name.
    const char* Grade;
  };
  const Caso casos[] = {
      {"Encerrante de Bomba",
       [] {
         AbrirEncerrante();
         return static_cast<QWidget*>(Encerrante.data());
       },
       "DbgEncerra"},
      {"Compra de Combustíveis",
       [] {
         AbrirCompraCombustivel();
         return static_cast<QWidget*>(CompraCombustivel.data());
       },
       "DbgMovimento"},
      {"Venda de Combustíveis",
       [] {
         AbrirPistaMovimento();
         return static_cast<QWidget*>(PistaMovimento.data());
       },
       "DbgMovimento"},
      {"Tanque de Armazenamento",
       [] {
         auto* t = new TTabelasLume;
         t->Editartanque();
         return static_cast<QWidget*>(t);
       },
       "DbgTabela"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Janela);
    // QPointer turns null if the window is destroyed, so the check after Esc can tell a closed
    // window without touching freed memory.
    const QPointer<QWidget> janela = c.Abrir();
    ASSERT_NE(janela.data(), nullptr);
    Ativar(janela);
    auto* grade = janela->findChild<QTableWidget*>(QString::fromLatin1(c.Grade));
    ASSERT_NE(grade, nullptr);
    grade->setFocus();
    ASSERT_EQ(NomeFocado(), c.Grade);
    int previstas = 0;
    // The hook holds a reference to this iteration's counter, so it is removed right after the
    // key, before an ASSERT can return and leave it dangling.
    RelatorioMostrado() = [&](TRelatorio&) { ++previstas; };
    Tecla(Qt::Key_P, "p", Qt::AltModifier);
    RelatorioMostrado() = nullptr;
    EXPECT_EQ(previstas, 1);
    ASSERT_NE(PreImprimeNovo.data(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), PreImprimeNovo.data());
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Accepts a preview either destroyed or merely hidden.
    EXPECT_TRUE(!PreImprimeNovo || !PreImprimeNovo->isVisible());
    ASSERT_TRUE(janela && janela->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), janela.data());
    EXPECT_EQ(NomeFocado(), c.Grade);
    janela->close();
    // Runs any deletion the close posted before the next case opens its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
