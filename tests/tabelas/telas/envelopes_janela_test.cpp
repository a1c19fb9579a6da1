// "Gerar Números" of the envelope table by keys: the numbers of a range that
// are missing created unused, those already there listed; a range that is
// empty or starts at zero refused.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "tabelas/telas/editor_teste.h"

namespace {

class EnvelopesJanela : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    TGenericoDb db;
    db.CriaEnvelope();
    Sql("insert into envelope (numero,usado) values (2,'S')", Nome());
  }
  TTabelasAdmin* Abrir() { return TesteEditorTabelas::Abrir(*EntradaDoEditor("EditarEnvelope")); }
};

TEST_F(EnvelopesJanela, FaixaGeradaSemRepetir) {
  // Without the right the button is not offered.
  EXPECT_FALSE(Abrir()->BtGeraNumero->isVisible());
  Proceda->ListaDireitos = QStringList{"caixaenvelopegerarnumeracao"};
  TTabelasAdmin* t = Abrir();
  ASSERT_TRUE(t->BtGeraNumero->isVisible());
  EXPECT_FALSE(t->Filtro->isVisible());
  Tecla(Qt::Key_G, QString(), Qt::AltModifier);  // "&Gerar Números"
  ASSERT_TRUE(t->PnFiltrar->isVisible());
  ASSERT_EQ(Focado(), t->NumeroInicial);

  const struct {
    const char *inicial, *final;
    QLineEdit* foco;
  } recusadas[] = {{"10", "10", t->NumeroFinal}, {"0", "5", t->NumeroInicial}};
  for (const auto& r : recusadas) {
    Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
    DigitarEnter(r.inicial);
    Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
    DigitarEnter(r.final);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, o Número Inicial não pode ser igual a zero !!!"));
    EXPECT_EQ(Focado(), r.foco) << r.inicial;
    if (Focado() == t->NumeroFinal) Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_EQ(Focado(), t->NumeroInicial);
  }
  EXPECT_EQ(V("select count(*) from envelope"), "1");

  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  DigitarEnter("1");
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  DigitarEnter("3");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Geração de Números concluída com sucesso !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(numero,usado) order by numero) from envelope"), "1N,2S,3N");
  EXPECT_EQ(t->MemoNumeros->toPlainText(), "2");
  EXPECT_TRUE(t->PnFiltrar->isVisible());  // the panel stays, with the numbers that were there
  EXPECT_EQ(t->Linhas(), 3);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(Focado(), t->Grid1);
}

}  // namespace
