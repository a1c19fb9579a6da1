// The kitchen notes: the note table's texts listed once each, sorted,
// ticked by keys and written into the item under the hall's cursor (or,
// in the pre-defined mode, added to the hall's note field); nothing ticked
// clears the note; no item, the message. On the screens every window must
// fit (docs/cozinha-observacao.png).
#include "melvora_teste.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "platform/impressora_sistema.h"
#include "restaurant/telas/melvora_obs_cozinha.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"

namespace {

class ObsCozinha : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Db->CriaObsCoz();
    MelvoraDb = Melvora.get();
    // The session's colours and gradient, as the program sets them at start.
    m_vizinhos = Vizinhos();
    RegistrarVariaveis();
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    Vizinhos() = m_vizinhos;
    MelvoraDb = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteMelvora::TearDown();
  }
  // The dialog in a mode; `teclas` runs while it is up.
  void Abrir(const QString& tipo, const std::function<void(TMelvoraObsCozinha&)>& teclas) {
    DefinirRoteiroModal([&](QDialog& d) {
      Ativar(&d);
      const QPointer<QDialog> aberta = &d;
      teclas(static_cast<TMelvoraObsCozinha&>(d));
      if (aberta && aberta->isVisible()) aberta->close();
      return 0;
    });
    (new TMelvoraObsCozinha)->Executar(tipo);
    DefinirRoteiroModal(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Ticks the texts by moving to each with the arrows and Space, then Enter.
  static void Marcar(TMelvoraObsCozinha& d, const QStringList& textos) {
    for (const QString& t : textos) {
      while (d.CkObsCozinha->currentRow() > 0) Tecla(Qt::Key_Up);
      while (d.CkObsCozinha->currentItem() && d.CkObsCozinha->currentItem()->text() != t) Tecla(Qt::Key_Down);
      Tecla(Qt::Key_Space, " ");
    }
    Tecla(Qt::Key_Return, "\r");
  }

private:
  ServicosVizinhos m_vizinhos;
};

TEST_F(ObsCozinha, NotasNoItemPeloTeclado) {
  Produto("10", "PICANHA", 50);
  ASSERT_TRUE(Pedir("005", "10", "1", "ANTIGA"));
  Focar("005");
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  QStringList lista;
  Abrir(QString(), [&](TMelvoraObsCozinha& d) {
    EXPECT_TRUE(tela.contains(d.frameGeometry())) << tela.width() << "x" << tela.height();
    EXPECT_EQ(NomeFocado(), "CkObsCozinha");
    for (int i = 0; i < d.CkObsCozinha->count(); ++i) lista << d.CkObsCozinha->item(i)->text();
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      d.grab().save(captura + "/cozinha-observacao.png");
    Marcar(d, {"S/SAL", "BEM PASSADO"});
  });
  // The three "BEM PASSADO" rows once, sorted.
  EXPECT_EQ(lista.count("BEM PASSADO"), 1);
  EXPECT_EQ(lista.size(), 20);
  QStringList ordenada = lista;
  ordenada.sort();
  EXPECT_EQ(lista, ordenada);
  EXPECT_EQ(V("select detalhada from vendadet"), "PICANHA { BEM PASSADO\r\nS/SAL }");
  // Nothing ticked: the note is gone.
  Abrir(QString(), [](TMelvoraObsCozinha& d) { Marcar(d, {}); });
  EXPECT_EQ(V("select detalhada from vendadet"), "PICANHA {  }");
  // Esc leaves it.
  Abrir(QString(), [](TMelvoraObsCozinha&) { Tecla(Qt::Key_Escape); });
  EXPECT_EQ(V("select detalhada from vendadet"), "PICANHA {  }");
}

TEST_F(ObsCozinha, PreDefinidasESemItens) {
  Salao.ObsCozinha = "SEM PIMENTA";
  Abrir("1", [](TMelvoraObsCozinha& d) { Marcar(d, {"S/SAL", "BEM PASSADO"}); });
  EXPECT_EQ(Salao.ObsCozinha, "SEM PIMENTA\nBEM PASSADOS/SAL");
  // A table without items: told, nothing written.
  Focar("009");
  Abrir(QString(), [](TMelvoraObsCozinha& d) { Marcar(d, {"S/SAL"}); });
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não existem itens lançados para colocar observação !!!"))
      << Roteiro.Textos().toStdString();
}

}  // namespace
