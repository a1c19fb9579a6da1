// The register-table editor's filter and listing walked by keys on the
// chart of accounts ("Plano de Contas", from the Financeiro menu): the
// filter panel narrows the accounts, the listing prints what the grid shows
// four to a line in the report preview and its PDF, and a quote typed in
// the filter is searched for as typed. Run at the screen it is given (the
// offscreen screens of 1024x768 and 1366x768).
#include <QFile>
#include <QPointer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include "printing/telas/pre_imprime_novo.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

class PlanoDeContasTela : public LojaComCaixa {
protected:
  void TearDown() override {
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    FocoAposImpressao = nullptr;
    LojaComCaixa::TearDown();
  }
};

QString textoPdfPlano(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PlanoDeContasTela, FiltraEImprimePeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  AbrirPeloMenu(menu, "Financeiro", "BtMenuCustoSecundario");
  auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta("TTabelasAdmin"));
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(t);
  const int todas = V("select count(*) from ccustos").toInt();
  ASSERT_GT(todas, 4);
  EXPECT_EQ(t->windowTitle(), QString(" Plano de Contas - %1 Registro(s)").arg(todas));
  EXPECT_TRUE(t->Filtro->isVisible() && t->Imprimir->isVisible());
  ASSERT_EQ(Focado(), t->Grid1);

  // "&Filtro": the chart's page, its one field focused; Enter runs it.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_TRUE(t->PnFiltrar->isVisible());
  ASSERT_EQ(Focado(), t->findChild<QLineEdit*>("FtPlanoConta"));
  EXPECT_TRUE(t->geometry().contains(t->PnFiltrar->geometry().translated(t->geometry().topLeft())));
  FotografarJanela(t, "plano-contas-filtro" + sufixo + ".png");
  DigitarEnter("al");
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(Focado(), t->Grid1);
  const QString filtradas = V("select group_concat(descricao order by descricao) from ccustos where descricao like '%al%'");
  ASSERT_EQ(filtradas, "ALUGUEL,SALARIO");
  EXPECT_EQ(t->windowTitle(), "Plano de Contas - 2 Registro(s)");
  EXPECT_EQ(FiltroTabela, " where descricao like '%al%'");
  EXPECT_EQ(t->Celula(0, "descricao") + "," + t->Celula(1, "descricao"), filtradas);

  // "&Preview": the two accounts on one line of the listing.
  Tecla(Qt::Key_P, QString(), Qt::AltModifier);
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat_ws('|',custosecundario1,custosecundario2,custosecundario3) from imptab",
                  FormProceda->Tmp.Database),
            "ALUGUEL - D|SALARIO - D|");
  Ativar(PreImprimeNovo);
  FotografarJanela(PreImprimeNovo, "plano-contas-listagem" + sufixo + ".png");
  PreImprimeNovo->BtPdf->click();
  ASSERT_TRUE(PreImprimeNovo->PnGravar->isVisible());
  ASSERT_EQ(Focado(), PreImprimeNovo->PnGravar->FileName);
  DigitarEnter("plano");
  const QString pdf = FormProceda->DriveLocal.Text + FormProceda->DiretorioPravelo.Text + "/pdf/plano.pdf";
  ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString() << Roteiro.Textos().toStdString();
  const QString texto = textoPdfPlano(pdf);
  EXPECT_TRUE(texto.contains("Plano de Contas")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression("ALUGUEL - D +SALARIO - D"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains("FRETE")) << texto.toStdString();
  // Esc in the preview closes it; the keys are the grid's again.
  const QPointer<TTabelasAdmin> editor = t;
  ASSERT_TRUE(PreImprimeNovo->isAncestorOf(Focado()) || Focado() == PreImprimeNovo)
      << (Focado() ? Focado()->objectName().toStdString() : "none");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(PreImprimeNovo);
  ASSERT_TRUE(editor);
  EXPECT_EQ(Focado(), t->Grid1);

  // A quote typed is searched for as typed: nothing found, no failure.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  DigitarEnter("d'a");
  EXPECT_EQ(t->windowTitle(), "Plano de Contas - 0 Registro(s)") << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Arquivo Incorreto !!!"));
  // "Cancelar" drops the filter: the whole chart again.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  ASSERT_EQ(Focado(), t->BtCancelar);
  Tecla(Qt::Key_Space, " ");
  // "Cancelar" names the table by its dataset.
  EXPECT_EQ(t->windowTitle(), QString("Tabela de Ccustos - %1 Registro(s)").arg(todas));
  EXPECT_TRUE(FiltroTabela.isEmpty());
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  // So does the field emptied.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  Tecla(Qt::Key_Delete);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(t->windowTitle(), QString("Plano de Contas - %1 Registro(s)").arg(todas));
  EXPECT_TRUE(FiltroTabela.isEmpty());
  // Esc on the panel closes it; Esc again the window.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta("TTabelasAdmin"), nullptr);
}

}  // namespace
