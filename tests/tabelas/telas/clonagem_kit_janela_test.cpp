// The register-table editor's "&Clonar" on the raw-material kits of a group
// of companies, walked by keys: the current product's kit copied into every
// company the user sees, the companies that lack the product or a raw
// material told, nothing copied twice.
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "tabelas/telas/editor_teste.h"

namespace {

// The kits one row per company and product, as their entry opens them.
const TEntradaTabela kKitClonagem{"EditarKitPrima", ArgumentoEntrada::Modo, "kitprima",
                                  "select * from kitprima group by empresa,codigoproduto order by codigoproduto",
                                  "Kit de Matéria Prima", kSempre, kSempre, kSempre, kSempre, false, "", "",
                                  ConexaoEntrada::Rede, "", false, true};

class ClonagemKitJanela : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    Proceda->MultiEmpresa.Text = QStringLiteral("S");
    TGenericoDb db;
    db.CriaKitPrima();
    db.CriaEstoque();
    db.CriaTmpEmpresaV();
    Sql("insert into empresav (descricao) values ('A'),('B'),('MATRIZ')", Nome() + "tmp");
    Sql("insert into estoque (empresa,codigo,descricao) values ('MATRIZ','P','PAO'),('MATRIZ','M1','FARINHA'),"
        "('MATRIZ','M2','SAL'),('B','P','PAO'),('B','M1','FARINHA')",
        Nome());
    Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto) values "
        "('MATRIZ','P','M1',2.5,'MATRIZ',1.2),('MATRIZ','P','M2',0.1,'MATRIZ',0.3)",
        Nome());
  }
};

TEST_F(ClonagemKitJanela, ClonaParaTodasAsEmpresas) {
  TTabelasAdmin* t = Abrir(kKitClonagem);
  ASSERT_TRUE(t->BtClonar->isVisible());
  ASSERT_EQ(Focado(), t->Grid1);
  ASSERT_EQ(t->Celula(t->Grid1->currentRow(), "empresa"), "MATRIZ");

  Tecla(Qt::Key_C, QString(), Qt::AltModifier);  // "&Clonar"
  ASSERT_TRUE(t->PnClonar->isVisible());
  ASSERT_EQ(Focado(), t->EdClonarEmpresa);
  // Blank: every company. No company to write off from: refused.
  Tecla(Qt::Key_Return, "\r");
  ASSERT_EQ(Focado(), t->EdClonarEmpresaBaixa);
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina a empresa baixa !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Focado(), t->EdClonarEmpresaBaixa);
  Roteiro.Responder("SIM");
  DigitarEnter("MATRIZ");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja clonar [ PAO ] para [ Todas ] ?"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe o ítem [ PAO ] para a empresa [ A ] não será feita clonagem"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe o ítem [ M2 ] para a empresa [ B ] no cadastro de estoque"));
  EXPECT_FALSE(t->PnClonar->isVisible());
  EXPECT_EQ(V("select group_concat(concat_ws(':',empresa,codigo,format(qtde,2),empresabaixa) order by empresa,codigo "
              "separator ' ') from kitprima"),
            "B:M1:2.50:MATRIZ MATRIZ:M1:2.50:MATRIZ MATRIZ:M2:0.10:MATRIZ");
  // The grid shows B's kit now and stays on the product cloned.
  EXPECT_EQ(t->Linhas(), 2);
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "empresa"), "MATRIZ");
  EXPECT_EQ(Focado(), t->Grid1);
}

}  // namespace
