// The archiving window walked by keys: the period typed, the kinds ticked on
// the page of the area, "&Siga" asking first and moving in one write; an
// empty period or no kind ticked stops before anything moves.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "tabelas/telas/arquivamento.h"
#include "tabelas/telas/editor_teste.h"

namespace {

class ArquivamentoJanela : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    TGenericoDb db;
    db.CriaRecPag();
    db.CriaHstConta();
    Sql("insert into recpag (documento,tipo,datapagamento) values ('P-JAN',3,'2026-01-10'),('P-FEV',3,'2026-02-10'),"
        "('R-JAN',4,'2026-01-12')",
        Nome());
  }
  // The window opened as the menu opens it, `passo` typing in it.
  void Abrir(const QString& legenda, const std::function<void(TArquivamento&)>& passo) {
    DefinirRoteiroModal([&passo](QDialog& janela) {
      Ativar(&janela);
      passo(static_cast<TArquivamento&>(janela));
      return janela.result();
    });
    TArquivamento janela;
    janela.MostraArquivarAtivar(0, legenda);
  }
};

TEST_F(ArquivamentoJanela, PagasDeJaneiroParaOHistorico) {
  Abrir("Enviar para Histórico", [this](TArquivamento& j) {
    EXPECT_EQ(j.windowTitle(), "Enviar para Histórico");
    EXPECT_FALSE(j.CbEmpresaHst->isVisibleTo(&j));  // a single company
    ASSERT_EQ(Focado(), j.HistoricoInicio);
    // Without a kind ticked nothing runs.
    Digitar("01012026");
    Tecla(Qt::Key_Return, "\r");
    ASSERT_EQ(Focado(), j.HistoricoFim);
    Digitar("31012026");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("Defina primeiro o tipo de dados a Enviar para o Histórico")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Focado(), j.CkContas);
    // "Contas Pagas" ticked with the space bar; the question answered NAO,
    // then SIM.
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_Space, " ");
    ASSERT_EQ(j.CkContas->item(0)->checkState(), Qt::Checked);
    Roteiro.Responder("NAO");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Você está realizando uma operação que requer toda a sua atenção"));
    EXPECT_EQ(V("select count(*) from hstconta"), "0");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("Arquivamento de Lançamentos de Contas Realizadas com Sucesso !!!"));
  });
  EXPECT_EQ(V("select group_concat(documento order by documento) from recpag"), "P-FEV,R-JAN");
  EXPECT_EQ(V("select group_concat(documento) from hstconta"), "P-JAN");
}

TEST_F(ArquivamentoJanela, DataIncorretaNaoMoveNada) {
  Abrir("Trazer do Histórico", [this](TArquivamento& j) {
    Digitar("31022026");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA a data Início está Incorreta, por favor Verifique."));
    EXPECT_EQ(Focado(), j.HistoricoInicio);
    Tecla(Qt::Key_Escape);
  });
  EXPECT_EQ(V("select count(*) from recpag"), "3");
}

}  // namespace
