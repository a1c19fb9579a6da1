// A stock group renamed in the register-table editor, from the main menu and
// by keys on the two screens every window must fit: its products follow the
// new name, as the product register then shows.
#include <QComboBox>
#include <QLineEdit>

#include "schema/generico_db.h"
#include "stock/telas/estoque_cadastro.h"
#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

class GrupoRenomeado : public CadastrosDoPrimeiroDia {
protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
};

TEST_F(GrupoRenomeado, GrupoRenomeadoPeloMenu) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  // A group and a product of it, as their windows store them.
  TGenericoDb db;
  db.CriaGrupo();
  db.CriaGruSub();
  Sql("insert into grupo (descricao) values ('BEBIDAS')", Nome());
  Sql("insert into grusub (grupo,subgrupo) values ('BEBIDAS','LATA')", Nome());
  Sql("insert into estoque (empresa,codigo,descricao,grupo,tipoproduto) values ('" + FormProceda->EmpresaPadrao.Text +
          "','10','GUARANA LATA','BEBIDAS','Produto')",
      Nome());

  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuGrupo"));
  auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(t);
  ASSERT_EQ(Focado(), t->Grid1);
  t->Grid1->setCurrentCell(0, t->ColunaDe("descricao"));
  DigitarEnter("refrigerantes");
  // Enter on through the row's columns saves it after the last.
  for (int i = 0; i < 12 && t->EstadoAtual() != TTabelasAdmin::Estado::Navegando; ++i) Tecla(Qt::Key_Return);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Celula(0, "descricao"), "REFRIGERANTES");
  EXPECT_EQ(V("select concat((select grupo from estoque where codigo='10'),'|',(select grupo from grusub))"),
            "REFRIGERANTES|REFRIGERANTES");
  t->Grid1->setFocus();
  FotografarJanela(t, "tabelas-grupo-renomear" + SufixoTela() + ".png");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta(QStringLiteral("TTabelasAdmin")), nullptr);

  // The product register shows the product in its new group.
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuEstoque"));
  TEstoqueCadastro* cad = EstoqueCadastro;
  ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(cad);
  // Down the list to the product.
  cad->DbgEstoque->setFocus();
  const auto descricao = [cad] {
    for (int c = 0; c < cad->DbgEstoque->columnCount(); ++c)
      if (const QTableWidgetItem* item = cad->DbgEstoque->item(cad->DbgEstoque->currentRow(), c);
          item && item->text() == "GUARANA LATA")
        return item->text();
    return QString();
  };
  for (int i = 0; i < 4 && descricao() != "GUARANA LATA"; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(descricao(), "GUARANA LATA");
  QWidget* grupo = cad->Campo("grupo");
  ASSERT_NE(grupo, nullptr);
  const auto* linha = qobject_cast<QLineEdit*>(grupo);
  const auto* lista = qobject_cast<QComboBox*>(grupo);
  EXPECT_EQ(linha ? linha->text() : lista ? lista->currentText() : QString(), "REFRIGERANTES");
}

}  // namespace
