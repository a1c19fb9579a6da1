// The register-table editor's "&Preview" by the table on screen: the units
// listed as the grid holds them (as filtered), the tax situations not
// printed at all.
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "tabelas/telas/editor_teste.h"

namespace {

class ListagemJanela : public TesteEditorTabelas {
protected:
  // The base set-up runs first, since the rights and the tables below are put on what it prepares.
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    Proceda->ListaDireitos = QStringList{"imprimirunidade", "tributoalterar"};
    TGenericoDb db;
    db.CriaUnidade();
    db.CriaTributo();
    // Emptied first so that the two units inserted next are the only rows the count can find.
    Sql("delete from unidade", Nome());
    Sql("insert into unidade (descricao,relacao,unidade) values ('CX',12,'UND'),('UND',1,'UND')", Nome());
    // Notes what the preview holds as it is shown; a report that isn't a list leaves the fields
    // untouched. Rows and columns add up over previews, so a second one in the same test would
    // count on top of the first, while the title is replaced.
    RelatorioMostrado() = [this](TRelatorio& r) {
      if (auto* lista = qobject_cast<TRelatorioLista*>(&r)) {
        for (const auto& folha : lista->Folhas()) Linhas += int(folha.size());
        for (const TGenerico01::Coluna& c : Generico01->Colunas()) Colunas << c.Titulo + ":" + c.Campo;
        Titulo = Generico01->TituloPrincipal->text();
      }
    };
  }
  void TearDown() override {
    // The hook holds this fixture's pointer, so it is cleared before the fixture goes.
    RelatorioMostrado() = nullptr;
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    FocoAposImpressao = nullptr;
    TesteEditorTabelas::TearDown();
  }
  // Hides the base's method of the same name, hence the qualified call.
  TTabelasAdmin* Abrir(const char* entrada) { return TesteEditorTabelas::Abrir(*EntradaDoEditor(entrada)); }
  int Linhas = 0;
  QStringList Colunas;
  QString Titulo;
};

TEST_F(ListagemJanela, UnidadesPelaGradeTributosNao) {
  TTabelasAdmin* t = Abrir("EditarUnidade");
  ASSERT_TRUE(t->Imprimir->isVisible() && t->Imprimir->isEnabled());
  Tecla(Qt::Key_P, QString(), Qt::AltModifier);  // "&Preview"
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  EXPECT_EQ(Titulo, "Unidade de Estoque");
  EXPECT_EQ(Colunas.join('|'), "Descrição:descricao|Relação:relacao|Unidade Relacionada:unidade");
  // CX and UND, summed over the sheets.
  EXPECT_EQ(Linhas, 2);
  PreImprimeNovo->close();
  EXPECT_TRUE(t->Imprimir->isEnabled());

  // No Preview for the tax situations, whatever the rights.
  Proceda->ListaDireitos << "tributoimprimir";
  EXPECT_FALSE(Abrir("EditarTributo")->Imprimir->isVisible());
}

}  // namespace
