// The organizer's inclusion pick lists with the program's own drop-down
// list, by keys: a field is left by Enter or Tab only with an entry of its
// table, the list completing a beginning of one entry and refusing a text
// that begins none.
#include <QApplication>
#include <QLineEdit>

#include "crm/organizador_teste.h"
#include "shell/pesquisa_combo.h"
#include "shell/teclado_teste.h"

namespace {

class OrganizadorListas : public Organizador {
protected:
  void SetUp() override {
    Organizador::SetUp();
    m_anterior = Vizinhos().PesquisaCombo;
    RegistrarPesquisaCombo();
  }
  void TearDown() override {
    if (TF3ComboSql* aberta = TF3ComboSql::Aberta()) aberta->Fecha();
    QCoreApplication::processEvents();
    Vizinhos().PesquisaCombo = m_anterior;
    Organizador::TearDown();
  }
  // The field's text typed anew (its old text selected by keys first).
  static void Redigitar(const QString& texto) {
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_End, QString(), Qt::ShiftModifier);
    Tecla(Qt::Key_Delete);
    Digitar(texto);
  }
  std::function<void(const ArgumentosPesquisaCombo&)> m_anterior;
};

TEST_F(OrganizadorListas, TabEEnterSoComEntradaDaTabela) {
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  Ativar(o);
  const QString recusa = QStringLiteral("ANA, [%1] não está cadastrado, escolha um item da relação, cadastre-o pela "
                                        "pesquisa (F3) ou tecle (Esc) !!!");
  Tecla(Qt::Key_Insert);
  DigitarEnter(QStringLiteral("PADARIA SOL"));
  // The activity's list drops on its empty field: a beginning and Enter.
  ASSERT_NE(TF3ComboSql::Aberta(), nullptr);
  DigitarEnter(QStringLiteral("LIG"));
  EXPECT_EQ(o->IncluirProblema->text(), QStringLiteral("LIGACAO"));
  // On to the subject, whose list drops; Esc leaves the user on the field.
  ASSERT_NE(TF3ComboSql::Aberta(), nullptr);
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(NomeFocado(), "IncluirAssunto");
  // A beginning of one entry typed in the field and Tab: the entry, and
  // on to the next field of the window's order (the activity, already
  // chosen: its list stays closed).
  Digitar(QStringLiteral("AS"));
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(o->IncluirAssunto->text(), QStringLiteral("ASSUNTOS INTERNOS"));
  EXPECT_EQ(NomeFocado(), "IncluirProblema");
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  // Back on the field, a text that begins no entry: Tab refuses it, the
  // list open over the field, which keeps the text and the focus once the
  // list is left with Esc; Enter the same.
  TFormProceda::FocaControle(o->IncluirAssunto);
  for (const int tecla : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
    SCOPED_TRACE(tecla);
    ASSERT_EQ(NomeFocado(), "IncluirAssunto");
    Redigitar(QStringLiteral("XYZ"));
    Roteiro.Limpar();
    Tecla(tecla, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
    EXPECT_TRUE(Roteiro.Mostrou(recusa.arg(QStringLiteral("XYZ")))) << Roteiro.Textos().toStdString();
    ASSERT_NE(TF3ComboSql::Aberta(), nullptr);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
    EXPECT_EQ(NomeFocado(), "IncluirAssunto");
    EXPECT_EQ(o->IncluirAssunto->text(), QStringLiteral("XYZ"));
  }
  // A beginning of several: their list, Enter takes the first shown.
  Redigitar(QStringLiteral("A"));
  Tecla(Qt::Key_Tab);
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Linhas(), 2);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(o->IncluirAssunto->text(), QStringLiteral("ASSUNTOS INTERNOS"));
  EXPECT_EQ(NomeFocado(), "IncluirProblema");
  // The entry itself, typed in small letters, passes Enter as the entry.
  TFormProceda::FocaControle(o->IncluirAssunto);
  Redigitar(QStringLiteral("ata de reunião"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(o->IncluirAssunto->text(), QString::fromUtf8("ATA DE REUNIÃO"));
  EXPECT_EQ(NomeFocado(), "IncluirDescricao");
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  Tecla(Qt::Key_Escape);
}

}  // namespace
