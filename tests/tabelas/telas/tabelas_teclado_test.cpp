// The register editor by keys on the two screens every window must fit: the
// union's dismissals and the fiscal-printer interventions filtered on their
// pages ("&Filtro", the fields walked with Enter, the last one runs the
// filter), the recipes' print kinds, and a stock group's picture added
// ("&Adicionar") and removed ("&Remover").
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWindow>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <QListWidget>

#include "platform/impressora_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "tabelas/telas/editor_teste.h"

namespace {

class TabelasPeloTeclado : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    if (TelaPequena()) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
    m_escolha = TTabelasAdmin::EscolheFigura;
  }
  void TearDown() override {
    TTabelasAdmin::EscolheFigura = m_escolha;
    TesteEditorTabelas::TearDown();
  }
  // Nothing of the window outside the screen; kept as a picture when
  // VARNEL_CAPTURA names a folder ("-1024" on the small screen).
  static void NaTela(QWidget* janela, const QString& nome) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(janela->frameGeometry().height(), tela.height());
    EXPECT_LE(janela->frameGeometry().width(), tela.width());
    EXPECT_TRUE(tela.contains(janela->frameGeometry().topLeft()));
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty())
      janela->grab().save(QDir(pasta).filePath(nome + (tela.width() >= 1366 ? QString() : QStringLiteral("-1024")) +
                                               QStringLiteral(".png")));
  }
  std::function<QString(QWidget*)> m_escolha;
};

TEST_F(TabelasPeloTeclado, HomologacaoFiltradaPelaPagina) {
  TGenericoDb().CriaSindicatoHomologacao();
  Sql("insert into sindicatohomologacao (sede,trabalhador,empresa,data) values "
      "('CENTRO','ANA PAULA','ACME','2026-12-01'),('CENTRO','JOAO','ACME','2026-12-02'),"
      "('NORTE','PEDRO','BETA','2026-12-01')",
      Nome());
  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarSindicatoHomologacao"));
  EXPECT_EQ(t->Linhas(), 3);
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_TRUE(t->PnFiltrar->isVisible());
  ASSERT_EQ(NomeFocado(), "FtHomologacaoSede");
  DigitarEnter("CENT");
  EXPECT_EQ(NomeFocado(), "FtHomologacaoTrabalhador");
  Tecla(Qt::Key_Return);
  DigitarEnter("AC");
  // The date of the dismissal, digits only.
  for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Return);
  ASSERT_EQ(NomeFocado(), "FtHomologacaoData");
  Digitar("01122026");
  NaTela(t, QStringLiteral("tabelas-filtro-homologacao"));
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);  // the last field runs the filter
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(t->Linhas(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Celula(0, "trabalhador"), "ANA PAULA");
  EXPECT_EQ(t->windowTitle(), " Homologação - 1 Registro(s)");
  EXPECT_EQ(FiltroTabela, " where sede like 'CENT%' and empresa like 'AC%' and Data='2026-12-01'");
  EXPECT_EQ(Focado(), t->Grid1);
  NaTela(t, QStringLiteral("tabelas-homologacao-filtrada"));
  Tecla(Qt::Key_Escape);
}

TEST_F(TabelasPeloTeclado, ImagemDoGrupo) {
  TGenericoDb().CriaGrupo();
  Sql("insert into grupo (descricao) values ('BEBIDAS'),('LANCHES')", Nome());
  Proceda->ListaDireitos = {"grupoalterar", "grupoincluir"};
  QImage imagem(120, 80, QImage::Format_RGB32);
  imagem.fill(QColor(200, 120, 40));
  // A PNG file is taken as the other pictures are, kept as a JPEG.
  const QString arquivo = QDir(Pasta()).filePath("bebidas.png");
  ASSERT_TRUE(imagem.save(arquivo, "PNG"));
  TTabelasAdmin::EscolheFigura = [arquivo](QWidget*) { return arquivo; };

  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarGrupo"));
  ASSERT_EQ(Focado(), t->Grid1);
  EXPECT_EQ(t->Pg->currentWidget(), t->PgImagem);
  Tecla(Qt::Key_A, QString(), Qt::AltModifier);  // "&Adicionar"
  EXPECT_EQ(V("select hex(left(jpeg,2)) from grupo where descricao='BEBIDAS'"), "FFD8")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from grupo where jpeg<>''"), "1");
  EXPECT_FALSE(t->ImLogo->pixmap().isNull());
  NaTela(t, QStringLiteral("tabelas-grupo-imagem"));
  // "&Remover" shares its letter with "&Refresh": the letter again until
  // the button has the keys, then the space bar.
  for (int i = 0; i < 4 && Focado() != t->LimparImagem; ++i) Tecla(Qt::Key_R, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), t->LimparImagem) << NomeFocado().toStdString();
  Tecla(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(V("select count(*) from grupo where jpeg<>''"), "0");
  EXPECT_TRUE(t->ImLogo->pixmap().isNull());
}

// The fiscal-printer interventions by number and customer (a customer
// typed with an apostrophe filters too), then the whole table again.
TEST_F(TabelasPeloTeclado, IntervencaoPorNumeroECliente) {
  TGenericoDb().CriaIntervencao();
  Sql("insert into intervencao (numero,cliente) values ('120','ABC LTDA'),('121','ABX'),('300','ABC LTDA'),"
      "('125','O''BRIEN')",
      Nome());
  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarIntervencao"));
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_EQ(NomeFocado(), "FtEprom");
  Tecla(Qt::Key_Return);
  DigitarEnter("12");
  Tecla(Qt::Key_Return);
  ASSERT_EQ(NomeFocado(), "FtCliente");
  DigitarEnter("ABC");
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Return);
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(FiltroTabela, " where numero like '12%' and cliente like 'ABC%'");
  EXPECT_EQ(t->windowTitle(), " Intervenção de Impressora Fiscal - 1 Registro(s)");
  NaTela(t, QStringLiteral("tabelas-filtro-intervencao"));
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  auto* cliente = t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtCliente");
  cliente->setText("O'BRIEN");
  t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtNumero")->clear();
  t->SigaFiltrarClick();
  EXPECT_EQ(t->windowTitle(), " Intervenção de Impressora Fiscal - 1 Registro(s)") << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Celula(0, "numero"), "125");
}

// The waiters' handhelds: only the restaurant's devices are listed; one
// typed after Insert is saved as the restaurant's, dated today, and the
// handheld rounds find it.
TEST_F(TabelasPeloTeclado, AparelhosDoRestaurante) {
  TGenericoDb().CriaPocketOf();
  Sql("insert into pocketof (pocket,modulo) values ('TAB1','Melvora'),('VENDAS1','Vendas')", Nome());
  Proceda->ListaDireitos = {"termprecontaalterar", "termprecontaincluir"};
  Proceda->DataDisplay.Text = "14/12/2026";
  TTabelasAdmin* t = AbrirEntrada("EditarPocketOf");
  EXPECT_EQ(t->windowTitle(), " Aparelhos Pocket e Tablet do Restaurante - 1 Registro(s)");
  EXPECT_EQ(t->Celula(0, "pocket"), "TAB1");
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Inserindo);
  t->Grid1->setCurrentCell(t->Grid1->currentRow(), t->ColunaDe("pocket"));
  DigitarEnter("GARCOM 2");
  NaTela(t, QStringLiteral("tabelas-aparelhos-restaurante"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(V("select concat_ws('|',modulo,data) from pocketof where pocket='GARCOM 2'"), "Melvora|2026-12-14")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from pocketof where modulo='Vendas'"), "1");
}

// Cities typed one after another while the first is posted (typed on at
// once over a slow round trip): Enter on its code posts it, and the keys
// typed meanwhile, queued for the window as the window system queues them,
// come while the save runs: the second city with its code and its post, the
// third's name and the first digit of its code; the rest of that code is
// typed once the post is over. The save's notice turns the event loop;
// the keys waiting are read after the post, each where the grid stands
// then: every city is a row of its own with its whole code (read inside
// the save, they posted the third city with the code's first digit, and
// the rest of the code was typed over it).
TEST_F(TabelasPeloTeclado, CidadesDigitadasEnquantoGrava) {
  TGenericoDb().CriaCidade();
  Sql("delete from cidade", Nome());
  TTabelasAdmin* t = AbrirEntrada("EditarCidade");
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Insert);
  DigitarEnter("VILA NOVA");
  Digitar("3556701");
  ASSERT_NE(t->windowHandle(), nullptr);
  const auto adiante = [t](int tecla, const QString& texto) {
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(t->windowHandle(), new QKeyEvent(tipo, tecla, Qt::NoModifier, texto));
  };
  const auto letras = [&](const QString& texto) {
    for (const QChar c : texto) adiante(c.unicode(), QString(c));
  };
  for (const char* cidade : {"AMERICANA", "ERICA"}) {
    adiante(Qt::Key_Insert, QString());
    letras(QString::fromLatin1(cidade));
    adiante(Qt::Key_Return, QStringLiteral("\r"));
    if (cidade[0] == 'A') {
      letras(QStringLiteral("3501608"));
      adiante(Qt::Key_Return, QStringLiteral("\r"));
    }
  }
  letras(QStringLiteral("3"));
  // Enter straight to the code's editor: the keys queued are read from
  // inside its post.
  QWidget* codigo = QApplication::focusWidget();
  ASSERT_NE(codigo, t->Grid1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(codigo, &enter);
  QEventLoop laco;
  QTimer::singleShot(200, &laco, &QEventLoop::quit);
  laco.exec();
  DigitarEnter("515004");
  EXPECT_EQ(V("select group_concat(concat(cidade,'=',ifnull(cidadecodigo,'-')) order by recno) from cidade").toStdString(),
            "VILA NOVA=3556701,AMERICANA=3501608,ERICA=3515004")
      << Roteiro.Textos().toStdString();
}

// The cars' page locates: the grid moves to the first car typed, whatever
// its case, and keeps every row.
TEST_F(TabelasPeloTeclado, CarroXVidroLocaliza) {
  TGenericoDb().CriaVidro();
  Sql("delete from vidro", Nome());  // the cars it is created with
  Sql("insert into vidro (carro) values ('FIESTA'),('Gol G5'),('GOLF'),('UNO')", Nome());
  Proceda->ListaDireitos = {"solvetracarrovidroalterar"};
  TTabelasAdmin* t = AbrirEntrada("EditarVidro");
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_EQ(NomeFocado(), "FtCarro");
  DigitarEnter("gol");
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(t->Linhas(), 4);
  EXPECT_EQ(t->Grid1->currentIndex().row(), 1);
  EXPECT_EQ(Focado(), t->Grid1);
}

// The recipes' print kinds: the Print button shows them, the arrow keys
// choose, Enter prints, Esc closes the panel.
TEST_F(TabelasPeloTeclado, TiposDeImpressaoDasReceitas) {
  TGenericoDb db;
  db.CriaKitPrima();
  db.CriaEstoque();
  Sql("insert into estoque (empresa,codigo,descricao,unidade) values ('LOJA','P1','PIZZA','UN'),"
      "('LOJA','C1','QUEIJO','KG')",
      Nome());
  Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa) values ('LOJA','P1','C1',0.3,'LOJA')",
      Nome());
  Proceda->ListaDireitos = {"receitaimprimir"};
  int mostrados = 0;
  RelatorioMostrado() = [&mostrados](TRelatorio&) { ++mostrados; };
  TTabelasAdmin* t = AbrirEntrada("EditarKitPrima", QStringLiteral("Melvora"));
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_P, QString(), Qt::AltModifier);  // "&Preview"
  ASSERT_TRUE(t->PnImprimir->isVisible());
  ASSERT_EQ(Focado(), t->CbTipoListagem);
  EXPECT_EQ(mostrados, 0);
  NaTela(t, QStringLiteral("tabelas-tipos-impressao"));
  Tecla(Qt::Key_Down);
  EXPECT_EQ(t->CbTipoListagem->currentItem()->text(), "Receita Listagem");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(mostrados, 1);
  if (PreImprimeNovo) PreImprimeNovo->close();
  t->CbTipoListagem->setFocus();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnImprimir->isVisible());
  RelatorioMostrado() = nullptr;
  if (PreImprimeNovo) delete PreImprimeNovo.data();
  FocoAposImpressao = nullptr;
}

}  // namespace
