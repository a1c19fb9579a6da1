// The label sheet settings typed and stored, the test page's sample labels
// placed by them (the third label at 300, three across), Esc keeping the
// old settings; the message of the day after login and the credits box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exchange/dados/autoria_dados.h"
#include "exchange/telas/caixas_autoria.h"
#include "exchange/telas/configuracao_etiqueta.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// Drives the two dialogs with synthetic key events and compares what the widgets show with what
// the local and network databases hold. The fixture writes a known configgrl row first, so the
// typed values can be told from the old ones. In the settings test the print button both stores
// the fields and hands a report to the callback in RelatorioMostrado(), which copies the label
// geometry into the test's locals for later checks. That callback refers to the stack of one test,
// so the teardown removes it before the base class cleans up.
class CaixasAutoria : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaLocConfigGrL();
    db.CriaTmpEtiqueta();
    db.CriaBiblia();
    Proceda->ApelidoUsuario.Text = "ANA";
    ExecutaSqlLocal("update configgrl set EtqColuna=2,EtqMargem=0,EtqComprimento=200,EtqDistLat=0,EtqAltura=90,"
                    "EtqDistAlt=4,EtqTopo=20,EtqAlturaPapel=0,EtqLarguraPapel=0",
                    true);
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    TesteComBanco::TearDown();
  }
  QString Local(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelLocal); }
  // Types a value into a field as a person does: the old text selected away.
  static void Digitar(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    campo->selectAll();
    // Backspace removes the selection, so the field ends up holding the typed text alone.
    TeclaTeste(campo, Qt::Key_Backspace);
    DigitarTeste(campo, texto);
  }
};

TEST_F(CaixasAutoria, EtiquetasPeloTeclado) {
  // Starting linhas at -1 tells a report without a dataset, or one that was never shown, from an
  // empty dataset, which would give 0.
  int colunas = 0, linhas = -1;
  std::array<QRect, 6> lugares;
  QString primeira;
  RelatorioMostrado() = [&](TRelatorio& r) {
    auto* m = qobject_cast<TMalaDireta*>(&r);
    // A failed ASSERT here leaves only the lambda; the test goes on and then fails on the initial
    // values of the locals.
    ASSERT_TRUE(m);
    colunas = m->Colunas;
    lugares = m->Etiquetas;
    linhas = m->Etiqueta ? m->Etiqueta->RecordCount() : -1;
    if (m->Etiqueta) {
      m->Etiqueta->First();
      primeira = m->Etiqueta->FieldByName("etiqueta1").AsString();
    }
  };
  // Esc after typing: nothing stored.
  auto* j = new TConfiguracaoEtiqueta;
  ASSERT_TRUE(j->Carregar());
  j->show();
  QApplication::setActiveWindow(j);
  EXPECT_EQ(j->Campos[0]->text(), "2");
  Digitar(j->Campos[6], "55");
  TeclaTeste(j->Campos[6], Qt::Key_Escape);
  EXPECT_EQ(j->result(), QDialog::Rejected);
  EXPECT_EQ(Local("select etqmargem from configgrl"), "0");
  delete j;

  j = new TConfiguracaoEtiqueta;
  ASSERT_TRUE(j->Carregar());
  j->show();
  QApplication::setActiveWindow(j);
  Digitar(j->Campos[0], "3");
  Digitar(j->Campos[2], "140");
  Digitar(j->Campos[3], "5");
  Digitar(j->Campos[6], "10");
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS"))
    j->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/etiqueta-configuracao.png");
  // Space clicks the focused button. The row is read before Enter is pressed anywhere, so the
  // button itself must have stored the four values.
  j->ImprimirMalaDireta->setFocus();
  TeclaTeste(j->ImprimirMalaDireta, Qt::Key_Space, " ");
  EXPECT_EQ(Local("select concat(etqcoluna,'|',etqcomprimento,'|',etqdistlat,'|',etqmargem) from configgrl"),
            "3|140|5|10");
  EXPECT_EQ(colunas, 3);  // positions 4 to 6 print nothing
  EXPECT_EQ(lugares[0].left(), 10);
  // Margin 10, then two labels of 140 with a gap of 5 after each: 10 + 2 × (140 + 5) = 300.
  EXPECT_EQ(lugares[2].left(), 300);
  EXPECT_EQ(lugares[2].width(), 140);
  EXPECT_EQ(linhas, 4);
  EXPECT_EQ(primeira, "1 - Nome Cliente\rRua do Cliente\rBairro do Cliente\rCidade + Estado do Cliente\rCEP do Cliente");
  // Enter keeps what was typed.
  Digitar(j->Campos[4], "7");
  TeclaTeste(j->Campos[4], Qt::Key_Return, "\r");
  EXPECT_EQ(Local("select etqdistalt from configgrl"), "7");
  delete j;
}

TEST_F(CaixasAutoria, MensagemDoDiaECreditos) {
  // No message: no box.
  auto* vazia = new TCaixaAutoria;
  // This has to run while biblia is still empty, before the insert below.
  EXPECT_FALSE(vazia->MontarProverbio(0));
  delete vazia;
  Proceda->VarnelRede.Executar("insert into biblia (descricao) values ('O justo vive pela fé.'),"
                               "('Tudo tem o seu tempo.'),('Alegrai-vos sempre.')");
  const QStringList todas = {QString::fromUtf8("O justo vive pela fé."), "Tudo tem o seu tempo.",
                             "Alegrai-vos sempre."};
  // The function passed in replaces the random pick: it receives the number of messages and
  // returns an index, so 3 gives 2, the last message.
  EXPECT_EQ(MensagemAoAcaso(Proceda->VarnelRede, [](int n) { return n - 1; }), "Alegrai-vos sempre.");
  auto* c = new TCaixaAutoria;
  ASSERT_TRUE(c->MontarProverbio(40));
  // The box picks its own message, so the test can only ask that it is one of the three.
  EXPECT_TRUE(todas.contains(c->L01->text())) << c->L01->text().toStdString();
  EXPECT_EQ(c->windowTitle(), QString::fromUtf8(" Mensagens Bíblicas"));
  EXPECT_GE(c->PnPapiro->height(), 175);
  EXPECT_GE(c->y(), 40);
  c->show();
  QApplication::setActiveWindow(c);
  TeclaTeste(c->SigaProverbios, Qt::Key_Return, "\r");
  EXPECT_EQ(c->result(), QDialog::Accepted);
  delete c;

  auto* creditos = new TCaixaAutoria;
  creditos->MontarCreditos();
  EXPECT_EQ(creditos->windowTitle(), "Autoria (Copywrite)");
  EXPECT_TRUE(creditos->Memo1->toPlainText().contains("Varnel"));
  EXPECT_TRUE(creditos->Memo1->isReadOnly());
  delete creditos;
}

}  // namespace
