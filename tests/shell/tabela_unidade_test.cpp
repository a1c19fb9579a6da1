// The units ("Unidade de Estoque") in the register-table editor, from the
// main menu and by keys on the two screens every window must fit: a new
// unit typed and saved with Enter, the status bar following, the grid
// sorted by a title click, the window closed with Esc.
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>

#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

class TabelaUnidade : public CadastrosDoPrimeiroDia {
protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  // A click on a column's title, as the mouse gives it.
  static void ClicarTitulo(TTabelasAdmin* t, int coluna) {
    QHeaderView* titulos = t->Grid1->horizontalHeader();
    const QPointF ponto(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, ponto, titulos->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(titulos->viewport(), &e);
    }
  }
};

TEST_F(TabelaUnidade, NovaUnidadePeloMenu) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuUnidade"));
  auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(t);
  const int antes = V("select count(*) from unidade").toInt();
  EXPECT_EQ(t->windowTitle(), QString(" Unidade de Estoque - %1 Registro(s)").arg(antes));
  ASSERT_EQ(Focado(), t->Grid1);

  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->PainelStatus[0]->text(), "Inclusão");
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("descricao"));
  // Related to a unit the table holds.
  for (const char* valor : {"pct", "12", "und", "Pacote com 12"}) DigitarEnter(valor);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->PainelStatus[0]->text(), "Gravado");
  EXPECT_EQ(V("select concat_ws('|',descricao,round(relacao),unidade,descricaounidade) from unidade "
              "where descricao='PCT'"),
            "PCT|12|UND|Pacote com 12");
  EXPECT_EQ(t->Linhas(), antes + 1);

  // A title click sorts by its column.
  const int coluna = t->ColunaDe("descricaoUnidade");
  ClicarTitulo(t, coluna);
  EXPECT_EQ(OrdemTabela.toLower(), "descricaounidade");
  EXPECT_EQ(ColunaOrdenada, coluna);
  EXPECT_EQ(t->Celula(t->Linhas() - 1, "descricaoUnidade"), "Pacote com 12");
  t->Grid1->setFocus();
  FotografarJanela(t, "tabelas-unidade" + SufixoTela() + ".png");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta(QStringLiteral("TTabelasAdmin")), nullptr);
}

}  // namespace
