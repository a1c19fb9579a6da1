// The active users ("Usuários Ativos no Sistema") by keys: "&Bloqueio" and
// "&Desbloqueio" mark the user under the cursor; nothing else is offered
// but removal, which warns that it blocks nobody.
#include "shared/dados/configuracao.h"
#include <QToolButton>

#include "tabelas/telas/editor_teste.h"

namespace {

class UsuariosJanela : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    TGenericoDb db;
    db.CriaUsuario();
    Sql("insert into usuario (usuario) values ('ANA'),('BIA')", Nome());
  }
};

TEST_F(UsuariosJanela, BloqueiaELiberaOUsuarioDaLinha) {
  // The entry opens modally: the keys are typed while it is shown.
  DefinirRoteiroModal([this](QDialog& janela) {
    Ativar(&janela);
    auto& t = static_cast<TTabelasAdmin&>(janela);
    EXPECT_TRUE(t.Bloqueio->isVisible() && t.Desbloqueio->isVisible() && t.Excluir->isVisible());
    EXPECT_FALSE(t.Gravar->isVisible() || t.Incluir->isVisible() || t.Imprimir->isVisible() || t.Alterar->isVisible());
    EXPECT_EQ(Focado(), t.Grid1);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(t.Celula(t.Grid1->currentRow(), "usuario"), "BIA");
    Tecla(Qt::Key_B, QString(), Qt::AltModifier);  // "&Bloqueio"
    EXPECT_EQ(V("select group_concat(concat(usuario,'=',ifnull(bloqueio,'')) order by usuario) from usuario"),
              "ANA=,BIA=S");
    EXPECT_EQ(t.Celula(t.Grid1->currentRow(), "usuario"), "BIA");
    Tecla(Qt::Key_D, QString(), Qt::AltModifier);  // "&Desbloqueio"
    EXPECT_EQ(V("select concat('[',bloqueio,']') from usuario where usuario='BIA'"), "[ ]");
    // Removing (asked) warns that it does not block.
    ConfirmaExclusao = true;
    Roteiro.Responder("NAO");
    Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir"
    ConfirmaExclusao = false;
    EXPECT_TRUE(Roteiro.Mostrou("ANA, atenção. Excluir um usuário não bloqueia o mesmo para uso do sistema."));
    EXPECT_EQ(V("select count(*) from usuario"), "2");
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    return 0;
  });
  TesteEditorTabelas::Abrir(*EntradaDoEditor("EditarUsuarios"));
}

}  // namespace
