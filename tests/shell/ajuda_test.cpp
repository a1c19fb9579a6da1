// The help window driven offscreen through the hub's help routine.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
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

TEST_F(Ajuda, ImpressoesDoMenu) {
  Sql(QStringLiteral("insert into dicas (Contexto,Master,Modulo,Topico,Data) values "
                     "('RES1','RESUMO','ESTOQUE','Resumo do estoque','2026-01-03')"),
      Nome());
  Proceda->ChamaAjuda(QStringLiteral("CADASTRO"));
  THelpVarnel* h = JanelaAjuda();
  // What each preview shows: its second title and its rows, columns joined.
  QString titulo;
  QStringList linhas;
  RelatorioMostrado() = [&](TRelatorio&) {
    titulo = Generico01->TituloSecundario->text();
    linhas.clear();
    TConsulta* d = Generico01->PrGenerico01->Dados;
    for (d->First(); !d->Eof(); d->Next()) {
      QStringList colunas;
      for (const auto& c : Generico01->Colunas()) colunas << TextoCampoRelatorio(*d, c.Campo);
      linhas << colunas.join(QLatin1Char('|'));
    }
  };
  using I = THelpVarnel::ImpressaoAjuda;
  // Each list ends its handler silently and leaves its preview open.
  auto imprimir = [&](I impressao) {
    EXPECT_THROW(h->ImprimirClick(impressao), EAbort);
    EXPECT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
    delete PreImprimeNovo.data();
  };
  // The index: the module's and the general titles two by two, the last alone.
  imprimir(I::Indice);
  EXPECT_EQ(titulo, QStringLiteral("Índice dos Tópicos - ESTOQUE"));
  EXPECT_EQ(linhas, QStringList({QStringLiteral("Cadastro|Cliente D'Ávila"), QStringLiteral("Gravando|Impressão"),
                                 QStringLiteral("Resumo do estoque|")}));
  imprimir(I::TodosTopicos);
  EXPECT_EQ(titulo, QStringLiteral("Tópicos do Módulo - ESTOQUE"));
  EXPECT_EQ(linhas.size(), 5);
  EXPECT_EQ(Generico01->DbTexto->toolTip(), QStringLiteral("descricao"));
  imprimir(I::TopicoEmFoco);
  EXPECT_EQ(linhas, QStringList{QStringLiteral("Cadastro|02/01/2026")});
  imprimir(I::ResumoModulo);
  EXPECT_EQ(linhas, QStringList{QStringLiteral("Resumo do estoque|03/01/2026")});
  RelatorioMostrado() = nullptr;
  delete Generico01.data();
}

TEST_F(Ajuda, IndiceDoModuloNoCatalogo) {
  // The tree's module pictures come from this position.
  ASSERT_GE(Proceda->CatalogoModulos.size(), 24);
  EXPECT_EQ(Proceda->IndiceModulo(QStringLiteral("estoque")), 0);
  EXPECT_EQ(Proceda->IndiceModulo(QStringLiteral("Frente de Caixa 2")), 1);
  EXPECT_EQ(Proceda->IndiceModulo(QStringLiteral("GERAL")), 23);
  EXPECT_EQ(Proceda->IndiceModulo(QStringLiteral("PAF")), 23);  // beyond the first 23 entries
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

TEST_F(Ajuda, AutoriaOrdenaPesquisaEReferencias) {
  THelpVarnel::IdentidadeAutoria = Proceda->InfoMaquina.Text;
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  Proceda->ChamaAjuda(QStringLiteral("CADASTRO"));
  THelpVarnel* h = JanelaAjuda();
  EXPECT_FALSE(h->Texto->isReadOnly());
  ASSERT_EQ(h->GradeMontagem->rowCount(), 1);
  auto celula = [h](int l, int c) { return h->GradeMontagem->item(l, c) ? h->GradeMontagem->item(l, c)->text() : QString(); };

  // A title click sorts the module's rows ("Tudo") by that column; "Geral"
  // adds the general ones that have a title.
  h->TituloClick(3);
  EXPECT_EQ(h->CampoOrdem(), QStringLiteral("Topico"));
  ASSERT_EQ(h->GradeMontagem->rowCount(), 2);
  EXPECT_EQ(celula(1, 3), QStringLiteral("Cadastro"));
  h->RbGeral->click();
  ASSERT_EQ(h->GradeMontagem->rowCount(), 4);
  EXPECT_EQ(celula(0, 3), QStringLiteral("Cadastro"));
  EXPECT_EQ(celula(3, 3), QStringLiteral("Impressão"));
  EXPECT_EQ(celula(3, 4), QStringLiteral("02/01/2026"));

  // "Pesquisar" searches the column last clicked; a quote is searched as typed.
  h->CelulaMontagemClick(0, 3);
  EXPECT_EQ(h->RotuloPesquisar->text(), QStringLiteral("Topico"));
  h->PesquisarChange(QStringLiteral("D'Á"));
  ASSERT_EQ(h->GradeMontagem->rowCount(), 1);
  EXPECT_EQ(celula(0, 0), QStringLiteral("DAVILA"));
  h->CelulaMontagemClick(0, 0);
  h->PesquisarChange(QStringLiteral("SALV"));
  ASSERT_EQ(h->GradeMontagem->rowCount(), 1);
  EXPECT_EQ(h->MemoVejaTambem->toPlainText(), QStringLiteral("Cadastro\nImpressão"));

  // "Veja Tambem": a double click adds the listed topic's title; colour and
  // font go to the selected text; "&Salvar" stores both.
  h->BuscaAssuntoChange(QStringLiteral("DAV"));
  ASSERT_EQ(h->ListaAssuntos->rowCount(), 1);
  h->AssuntoDblClick(0);
  h->Texto->selectAll();
  h->AplicarCor(QColor(Qt::red));
  QFont fonte(QStringLiteral("Courier New"), 14);
  fonte.setBold(true);
  h->AplicarFonte(fonte);
  h->SalvarMontagem();
  EXPECT_EQ(Valor(QStringLiteral("select VejaTambem from dicas where Contexto='SALVAR'"), Nome()),
            QStringLiteral("Cadastro\r\nImpressão\r\nCliente D'Ávila"));
  const QString descricao = Valor(QStringLiteral("select Descricao from dicas where Contexto='SALVAR'"), Nome());
  EXPECT_TRUE(descricao.contains(QStringLiteral("Texto de Gravando")));
  EXPECT_TRUE(descricao.contains(QStringLiteral("#ff0000"))) << descricao.toStdString();
  EXPECT_TRUE(descricao.contains(QStringLiteral("Courier New")));
  EXPECT_TRUE(descricao.contains(QStringLiteral("font-weight")));

  // "Ins" adds a dated row; Enter walks the columns and saves in the last;
  // the module is stored in capitals.
  h->InsClick();
  ASSERT_EQ(h->GradeMontagem->rowCount(), 2);
  EXPECT_EQ(celula(1, 4), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  const char* const novos[] = {"BtNovo", "BtNovo", "geral", "Novo tópico"};
  for (int c = 0; c < 4; ++c) h->GradeMontagem->item(1, c)->setText(QString::fromUtf8(novos[c]));
  auto tecla = [h](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(h->GradeMontagem, &e);
  };
  h->GradeMontagem->setCurrentCell(1, 3);
  tecla(Qt::Key_Return);
  EXPECT_EQ(h->GradeMontagem->currentColumn(), 4);
  tecla(Qt::Key_Return);
  EXPECT_EQ(h->GradeMontagem->currentColumn(), 0);
  EXPECT_EQ(Valor(QStringLiteral("select concat(Modulo,'/',Topico,'/',Data=curdate()) from dicas where Contexto='BtNovo'"),
                  Nome()),
            QStringLiteral("GERAL/Novo tópico/1"));

  // "Cance&Lar" drops a row not saved; "&Excluir" deletes on "SIM" only.
  const int linhas = h->GradeMontagem->rowCount();
  h->InsClick();
  h->CancelarClick();
  EXPECT_EQ(h->GradeMontagem->rowCount(), linhas);
  h->CelulaMontagemClick(0, 0);
  h->PesquisarChange(QStringLiteral("BtNovo"));
  ASSERT_EQ(h->GradeMontagem->rowCount(), 1);
  Roteiro.Responder(QStringLiteral("NAO"));
  h->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja Excluir este Registro ?")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from dicas where Contexto='BtNovo'"), Nome()), QStringLiteral("1"));
  Roteiro.Responder(QStringLiteral("SIM"));
  h->ExcluirClick();
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from dicas where Contexto='BtNovo'"), Nome()), QStringLiteral("0"));

  // Esc in the grid (not editing) closes the window.
  QPointer<THelpVarnel> guarda(h);
  h->show();
  tecla(Qt::Key_Escape);
  EXPECT_FALSE(guarda && guarda->isVisible());
}

}  // namespace

namespace {

// With VARNEL_CAPTURA naming a folder, the authoring page is saved there as a picture.
TEST_F(Ajuda, CapturaAutoria) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  THelpVarnel::IdentidadeAutoria = Proceda->InfoMaquina.Text;
  Proceda->ChamaAjuda(QStringLiteral("SALVAR"));
  THelpVarnel* h = JanelaAjuda();
  h->RbGeral->click();
  h->Paginas->setCurrentWidget(h->PgMontagem);
  h->showNormal();
  h->resize(1000, 600);
  QApplication::processEvents();
  EXPECT_TRUE(h->grab().save(pasta + QStringLiteral("/ajuda-montagem.png")));
  h->AbasMontagem->setCurrentWidget(h->PgVejaTambem);
  h->BuscaAssuntoChange(QStringLiteral("A"));
  QApplication::processEvents();
  EXPECT_TRUE(h->grab().save(pasta + QStringLiteral("/ajuda-veja-tambem.png")));
}

}  // namespace
