// The plain form-of-payment editor the ledger opens for a new form.
#include "support/teste.h"

#include <QLineEdit>

#include "finance/telas/editor_forma_pag.h"
#include "shared/proceda.h"

namespace {

// Creates the formapag table afresh for the test, after the base fixture's own setup and the
// connection.
class EditorFormaPag : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Sql(QStringLiteral("create table formapag (Recno int auto_increment primary key, Descricao varchar(30), "
                       "Administracao double(6,2))"),
        Nome());
  }
};

// The same editor is refused at 150 and then accepted at "3,5", so a refusal must leave it usable.
// The apostrophe in the description would end an SQL literal if written unescaped, and the
// double(6,2) column turns the decimal comma entry into 3.50.
TEST_F(EditorFormaPag, GravaDescricaoETaxaOuRecusa) {
  TEditorFormaPag editor(QStringLiteral("CARTAO D'OURO"));
  editor.EAdministracao->setText(QStringLiteral("150"));
  EXPECT_FALSE(editor.BtGravarClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("percentual de administração entre 0 e 100")));
  editor.EAdministracao->setText(QStringLiteral("3,5"));
  EXPECT_TRUE(editor.BtGravarClick());
  EXPECT_EQ(editor.result(), int(QDialog::Accepted));
  EXPECT_EQ(Valor(QStringLiteral("select concat(descricao,'|',administracao) from formapag"), Nome()),
            QStringLiteral("CARTAO D'OURO|3.50"));
}

}  // namespace
