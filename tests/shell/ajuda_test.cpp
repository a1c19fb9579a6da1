// The help window driven offscreen through the hub's help routine.
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "shell/ajuda.h"
#include "usuarios_teste.h"

namespace {

class Ajuda : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    Db->CriaDicas();
    m_anterior = Vizinhos().MontaHelp;
    RegistrarAjuda();
    Variaveis->NomeModulo = QStringLiteral("ESTOQUE");
    const char* const topicos[][5] = {
        // Contexto, Master, Modulo, Topico, VejaTambem
        {"BtGravar", "SALVAR", "ESTOQUE", "", ""},
        {"SALVAR", "SALVAR", "GERAL", "Gravando", "Cadastro\r\nImpressão"},
        {"CADASTRO", "CADASTRO", "ESTOQUE", "Cadastro", "Impressão"},
        {"IMPRESSAO", "IMPRESSAO", "GERAL", "Impressão", ""},
        {"CAIXA", "CAIXA", "FRENTE DE CAIXA", "Abrindo o caixa", ""},
        {"DAVILA", "DAVILA", "GERAL", "Cliente D'Ávila", ""},
    };
    for (const auto& t : topicos)
      Sql(QStringLiteral("insert into dicas (Contexto,Master,Modulo,Topico,VejaTambem,Descricao,Data) values (%1,%2,%3,%4,%5,%6,'2026-01-02')")
              .arg(TextoSql(QString::fromUtf8(t[0])), TextoSql(QString::fromUtf8(t[1])), TextoSql(QString::fromUtf8(t[2])),
                   TextoSql(QString::fromUtf8(t[3])), TextoSql(QString::fromUtf8(t[4])),
                   TextoSql(QStringLiteral("Texto de ") + QString::fromUtf8(t[3]))),
          Nome());
  }
  void TearDown() override {
    delete JanelaAjuda();
    THelpVarnel::IdentidadeAutoria.clear();
    Vizinhos().MontaHelp = m_anterior;
    TesteUsuarios::TearDown();
  }
  std::function<void(const QString&)> m_anterior;
};

TEST_F(Ajuda, RedirecionamentoReferenciasETrilha) {
  Proceda->ChamaAjuda(QStringLiteral("BtGravar"));
  THelpVarnel* h = JanelaAjuda();
  // The row of the control redirects to its master's topic.
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Gravando"));
  EXPECT_EQ(h->Paginas->currentWidget(), h->PgAjuda);
  EXPECT_EQ(h->windowTitle(), QStringLiteral("Help Varnel [ ESTOQUE ] [ BtGravar ]"));
  EXPECT_TRUE(h->VejaTambem[1]->isVisible());
  EXPECT_FALSE(h->VejaTambem[2]->isVisible());
  EXPECT_FALSE(h->Paginas->isTabVisible(h->Paginas->indexOf(h->PgMontagem)));

  h->VejaTambemClick(0);
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Cadastro"));
  h->VejaTambemClick(0);
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Impressão"));
  EXPECT_FALSE(h->MenuVejaTambem->isEnabled());
  // Back: first the second-last topic, then the context opened with.
  h->VoltarClick();
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Cadastro"));
  h->VoltarClick();
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Gravando"));
  EXPECT_FALSE(h->Voltar->isEnabled());
}

TEST_F(Ajuda, SemTopicoPesquisaEArvore) {
  // A context without a topic lists the module's topics and the general ones.
  Proceda->ChamaAjuda(QStringLiteral("NaoExiste"));
  THelpVarnel* h = JanelaAjuda();
  EXPECT_EQ(h->TopicosListados(), 5);
  // The free search looks in titles and texts of every module; a quote is searched as typed.
  h->TeclaBusca(QStringLiteral("caixa"));
  EXPECT_EQ(h->TopicosListados(), 1);
  h->TeclaBusca(QStringLiteral("D'Á"));
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Cliente D'Ávila"));
  h->Paginas->setCurrentWidget(h->PgAjuda);
  h->Paginas->setCurrentWidget(h->PgPesquisa);
  ASSERT_EQ(h->Arvore->topLevelItemCount(), 3);  // Estoque, Frente De Caixa, Geral
  EXPECT_EQ(h->Arvore->topLevelItem(0)->childCount(), 1);
  h->ArvoreClick(h->Arvore->topLevelItem(2)->child(2));
  EXPECT_EQ(h->TopicoAtual(), QStringLiteral("Impressão"));
}

TEST_F(Ajuda, EstacaoDeAutoria) {
  THelpVarnel::IdentidadeAutoria = Proceda->InfoMaquina.Text;
  Proceda->ChamaAjuda(QStringLiteral("BtNovo"));
  THelpVarnel* h = JanelaAjuda();
  EXPECT_EQ(h->Paginas->currentWidget(), h->PgMontagem);
  EXPECT_EQ(Valor(QStringLiteral("select concat(Master,'/',Modulo) from dicas where Contexto='BtNovo'"), Nome()),
            QStringLiteral("BtNovo/ESTOQUE"));
  // F3 in the master column picks another topic's context.
  const auto anterior = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    EXPECT_EQ(a.Titulo, QStringLiteral("Referência Cruzada"));
    EXPECT_EQ(a.ColunaRetorno, QStringLiteral("Contexto"));
    *a.CampoDestino = QStringLiteral("SALVAR");
  };
  h->GradeMontagem->setCurrentCell(0, 1);
  h->F3Mestre();
  Vizinhos().PesquisaF3 = anterior;
  EXPECT_EQ(h->GradeMontagem->item(0, 1)->text(), QStringLiteral("SALVAR"));
  EXPECT_EQ(h->GradeMontagem->currentColumn(), 2);
  h->GradeMontagem->item(0, 3)->setText(QStringLiteral("Novo registro"));
  h->SalvarMontagem();
  EXPECT_EQ(Valor(QStringLiteral("select concat(Topico,'/',Master) from dicas where Contexto='BtNovo'"), Nome()),
            QStringLiteral("Novo registro/SALVAR"));
}

}  // namespace
