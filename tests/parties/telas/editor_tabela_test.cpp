// The plain register-table editor behind the registers' captions: the table
// an editor name stands for, rows added, changed (written on leaving the
// row) and removed, an empty value refused, the value chosen handed to the
// caption's field, and the right that guards a table.
#include "support/teste.h"

#include <QLineEdit>
#include <QTableWidget>

#include "parties/telas/editor_tabela.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

class EditorTabelaTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    Db->CriaCiente();
    Proceda->ApelidoUsuario.Text = "ANA";
  }
  void TearDown() override {
    TEditorTabela::RoteiroExibir = nullptr;
    Db.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  std::unique_ptr<TGenericoDb> Db;
};

TEST_F(EditorTabelaTela, TabelasDosNomes) {
  const auto midia = TabelaDoEditor("origemindicacao");
  ASSERT_TRUE(midia);
  EXPECT_EQ(midia->Tabela + "." + midia->Coluna, "ciente.descricao");
  EXPECT_EQ(TabelaDoEditor("PlanoSaude")->Tabela, "convenio");
  EXPECT_FALSE(TabelaDoEditor("cliente"));
}

TEST_F(EditorTabelaTela, IncluiAlteraExcluiEEscolhe) {
  // The table starts with these two rows only (not its first-run seed).
  Sql("delete from ciente", Nome());
  Sql("insert into ciente (descricao) values ('JORNAL'),('RADIO')", Nome());
  QLineEdit campo;
  TEditorTabela::RoteiroExibir = [this](TEditorTabela& e) {
    ASSERT_EQ(e.Linhas(), 2);
    // An empty value is not written.
    e.IncluirClick();
    EXPECT_FALSE(e.GravarClick());
    EXPECT_TRUE(Roteiro.Mostrou("ANA, o campo [descricao] não pode ficar em branco !!!"));
    e.DefinirCelula(2, "descricao", "TV");
    EXPECT_TRUE(e.GravarClick());
    // A changed row is written when another row is taken.
    const int radio = e.Celula(0, "descricao") == "RADIO" ? 0 : 1;
    e.Grade->setCurrentCell(radio, 0);
    e.DefinirCelula(radio, "descricao", "RADIO FM");
    e.Grade->setCurrentCell(radio == 0 ? 1 : 0, 0);
    EXPECT_EQ(V("select group_concat(descricao order by descricao) from ciente"), "JORNAL,RADIO FM,TV");
    // A row goes after its question.
    for (int i = 0; i < e.Linhas(); ++i)
      if (e.Celula(i, "descricao") == "JORNAL") e.Grade->setCurrentCell(i, 0);
    Roteiro.Responder("SIM");
    e.ExcluirClick();
    EXPECT_EQ(e.Linhas(), 2);
    for (int i = 0; i < e.Linhas(); ++i)
      if (e.Celula(i, "descricao") == "TV") e.Grade->setCurrentCell(i, 0);
    e.EscolherClick();
  };
  EXPECT_TRUE(EditarTabelaDoCampo("origemindicacao", "Mídia de indicação", QString(), &campo));
  EXPECT_EQ(campo.text(), "TV");
  EXPECT_EQ(V("select group_concat(descricao order by descricao) from ciente"), "RADIO FM,TV");
  // A table guarded by a right the user lacks does not open.
  int aberturas = 0;
  TEditorTabela::RoteiroExibir = [&](TEditorTabela&) { ++aberturas; };
  EXPECT_FALSE(EditarTabelaDoCampo("origemindicacao", "Mídia de indicação", "origemindicacaover", &campo));
  EXPECT_EQ(aberturas, 0);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"));
}

}  // namespace
