// The search-and-pick window driven offscreen from the hub's search routine.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "shared/teclas_adiante.h"
#include "shell/pesquisa_f3.h"
#include "usuarios_teste.h"

// A key as the window system hands it to a window.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

class PesquisaF3 : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    m_anterior = Vizinhos().PesquisaF3;
    RegistrarPesquisaF3();
    Sql(QStringLiteral("create table pessoa (recno int auto_increment primary key, nome varchar(40), "
                       "cidade varchar(30), index(nome), index(cidade))"),
        Nome());
    QStringList linhas;
    for (int i = 0; i < 60; ++i)
      linhas << QStringLiteral("('%1%2','CIDADE%3')")
                    .arg(i < 12 ? QStringLiteral("IVO") : QStringLiteral("ZECA"))
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(59 - i, 2, 10, QLatin1Char('0'));
    linhas << QStringLiteral("('D''ÁVILA','ARAXÁ')") << QStringLiteral("('DAVI','BELÉM')");
    Sql(QStringLiteral("insert into pessoa (nome,cidade) values ") + linhas.join(QLatin1Char(',')), Nome());
  }
  void TearDown() override {
    TF3AjudaSql::RoteiroExibir = nullptr;
    Vizinhos().PesquisaF3 = m_anterior;
    TesteUsuarios::TearDown();
  }
  ArgumentosPesquisaF3 Args(QWidget* controle, QString* campo = nullptr) {
    ArgumentosPesquisaF3 a;
    a.Tabela = QStringLiteral("Pessoa");
    a.Banco = QStringLiteral("VarnelRede");
    a.Coluna1 = QStringLiteral("Nome");
    a.Coluna2 = QStringLiteral("Cidade");
    a.Titulo = QStringLiteral("Relação de Pessoas");
    a.Parte1 = 60;
    a.Parte2 = 40;
    a.Largura = 400;
    a.ColunaRetorno = QStringLiteral("Nome");
    a.ControleDestino = controle;
    a.CampoDestino = campo;
    a.Resultado = &Resultado;
    return a;
  }
  QString Resultado;
  std::function<void(const ArgumentosPesquisaF3&)> m_anterior;
};

// A pick whose return column is not one of the columns shown (a record
// number behind a name) returns that row's value, not its name; the column
// stays out of sight. The window opens over the window given as its owner,
// on top with it.
TEST_F(PesquisaF3, RetornoDeColunaNaoListada) {
  QWidget dono(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  dono.show();
  QWidget* pai = nullptr;
  bool noTopo = false;
  int visiveis = 0;
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& j) {
    pai = j.parentWidget();
    noTopo = j.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    j.show();
    for (int c = 0; c < j.Grade->columnCount(); ++c)
      if (!j.Grade->isColumnHidden(c)) ++visiveis;
    j.Busca[0]->setText(QStringLiteral("DA"));
    j.TeclaBusca(0, Qt::Key_V, QStringLiteral("V"));
    EXPECT_EQ(j.Linhas(), 1);
    j.TeclaBusca(0, Qt::Key_Return);
  };
  ArgumentosPesquisaF3 a = Args(nullptr);
  a.Coluna2.clear();
  a.ColunaRetorno = QStringLiteral("recno");
  a.Dono = &dono;
  Vizinhos().PesquisaF3(a);
  EXPECT_EQ(Resultado, QString::fromStdString(Valor("select recno from pessoa where nome='DAVI'", Nome()).toStdString()));
  EXPECT_NE(Resultado.toLongLong(), 0);
  EXPECT_EQ(visiveis, 1);
  EXPECT_EQ(pai, &dono);
  EXPECT_TRUE(noTopo);
}

TEST_F(PesquisaF3, LimiteEstreitamentoEEscolha) {
  QLineEdit destino;
  TF3AjudaSql::RoteiroExibir = [](TF3AjudaSql& j) {
    j.show();
    EXPECT_EQ(j.Linhas(), 50);
    EXPECT_EQ(j.Grade->columnWidth(0), 240);
    // Every key narrows from the whole text plus the new character.
    j.TeclaBusca(0, Qt::Key_I, QStringLiteral("I"));
    j.Busca[0]->setText(QStringLiteral("I"));
    EXPECT_EQ(j.Linhas(), 12);
    j.TeclaBusca(0, Qt::Key_V, QStringLiteral("V"));
    j.Busca[0]->setText(QStringLiteral("IV"));
    EXPECT_EQ(j.Linhas(), 12);
    // Backspace in a non-empty field only edits it.
    j.TeclaBusca(0, Qt::Key_Backspace);
    EXPECT_EQ(j.Linhas(), 12);
    j.Busca[0]->clear();
    j.TeclaBusca(0, Qt::Key_Backspace);
    EXPECT_EQ(j.Linhas(), 50);
    // A quote typed finds the names that hold it.
    j.TeclaBusca(0, Qt::Key_D, QStringLiteral("D"));
    j.Busca[0]->setText(QStringLiteral("D"));
    EXPECT_EQ(j.Linhas(), 2);
    j.TeclaBusca(0, Qt::Key_Apostrophe, QStringLiteral("'"));
    EXPECT_EQ(j.Linhas(), 1);
    // The second field lists the whole table by its column.
    j.EntrarBusca(1);
    EXPECT_EQ(j.Linhas(), 62);
    EXPECT_EQ(j.ColunaDestacada(), 1);
    EXPECT_EQ(j.Grade->item(0, 1)->text(), QStringLiteral("ARAXÁ"));
    j.Grade->setCurrentCell(0, 0);
    j.EnterClick();
  };
  Proceda->PesquisaF3(Args(&destino));
  EXPECT_EQ(destino.text(), QStringLiteral("D'ÁVILA"));
  EXPECT_EQ(Resultado, QStringLiteral("D'ÁVILA"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(PesquisaF3, AceiteCondicaoComOrdemEDestinos) {
  // "&Aceite" without typing returns the preloaded value, which did not
  // filter the first list.
  QLineEdit destino;
  destino.setText(QStringLiteral("NINGUEM"));
  TF3AjudaSql::RoteiroExibir = [](TF3AjudaSql& j) {
    EXPECT_EQ(j.Busca[0]->text(), QStringLiteral("NINGUEM"));
    EXPECT_EQ(j.Linhas(), 50);
    j.AceiteClick();
  };
  Proceda->PesquisaF3(Args(&destino));
  EXPECT_EQ(Resultado, QStringLiteral("NINGUEM"));

  // A condition with its own order keeps it, with the 50-row limit; a
  // click and "&Aceite" give the clicked row.
  QString campo = QStringLiteral("ANTES");
  ArgumentosPesquisaF3 a = Args(&destino, &campo);
  a.Condicao = QStringLiteral(" where cidade like 'CIDADE%' order by recno desc");
  TF3AjudaSql::RoteiroExibir = [](TF3AjudaSql& j) {
    EXPECT_EQ(j.ComandoAtual(),
              QStringLiteral("select Nome,Cidade from pessoa where cidade like 'CIDADE%' order by recno desc limit 0,50"));
    EXPECT_EQ(j.Grade->item(0, 0)->text(), QStringLiteral("ZECA59"));
    j.GradeClick(1);
    j.AceiteClick();
  };
  Proceda->PesquisaF3(a);
  // Both given: the control is filled, the field left alone.
  EXPECT_EQ(destino.text(), QStringLiteral("ZECA58"));
  EXPECT_EQ(campo, QStringLiteral("ANTES"));

  // Esc picks nothing.
  TF3AjudaSql::RoteiroExibir = [](TF3AjudaSql& j) { j.TeclaBusca(0, Qt::Key_Escape); };
  Proceda->PesquisaF3(Args(nullptr, &campo));
  EXPECT_TRUE(Resultado.isEmpty());
  EXPECT_EQ(campo, QStringLiteral("ANTES"));
}

TEST_F(PesquisaF3, ListaVaziaEEditor) {
  Sql(QStringLiteral("create table vazia (recno int auto_increment primary key, descricao varchar(20))"), Nome());
  QString campo;
  ArgumentosPesquisaF3 a = Args(nullptr, &campo);
  a.Tabela = QStringLiteral("vazia");
  a.Coluna1 = a.ColunaRetorno = QStringLiteral("descricao");
  a.Coluna2.clear();
  a.RotuloEditor = QStringLiteral("Vazia");
  a.DireitoEditor = QStringLiteral("tabelavazia");
  TF3AjudaSql::RoteiroExibir = [](TF3AjudaSql& j) {
    j.show();
    EXPECT_FALSE(j.BtEditar->isEnabled());  // the user lacks the right
    EXPECT_FALSE(j.Busca[1]->isVisible());
    j.EnterClick();                          // nothing to pick: the window stays
    EXPECT_TRUE(j.isVisible());
    j.EscClick();
  };
  Proceda->PesquisaF3(a);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não existem Itens neste arquivo para selecionar")));
  EXPECT_TRUE(Resultado.isEmpty());
}

// The key that closes the search and the keys typed on after it reach the
// program addressed to the search window (the window system sends them there
// until the window the search goes back to has the keys): they are that
// window's, in order, in the field that has its focus.
TEST_F(PesquisaF3, TeclasDigitadasAoFecharVaoParaAJanelaDeVolta) {
  const struct {
    const char* Nome;
    int Tecla;
    const char* Texto;
    Qt::KeyboardModifiers Modificadores;
  } casos[] = {{"aceite", Qt::Key_A, "\x01", Qt::ControlModifier}, {"esc", Qt::Key_Escape, "\x1b", Qt::NoModifier}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    QWidget cadastro;
    auto* v = new QVBoxLayout(&cadastro);
    auto* campo = new QLineEdit(&cadastro);
    v->addWidget(campo);
    v->addWidget(new QLineEdit(&cadastro));
    cadastro.show();
    cadastro.activateWindow();
    QApplication::setActiveWindow(&cadastro);
    campo->setFocus();
    const auto tecla = [](QWindow* janela, int codigo, const QString& texto, Qt::KeyboardModifiers mod) {
      qt_handleKeyEvent(janela, QEvent::KeyPress, codigo, mod, texto, false, 1);
      qt_handleKeyEvent(janela, QEvent::KeyRelease, codigo, mod, texto, false, 1);
    };
    TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& j) {
      j.show();
      j.activateWindow();
      QApplication::setActiveWindow(&j);
      QCoreApplication::processEvents();
      QWindow* janela = j.windowHandle();
      ASSERT_NE(janela, nullptr);
      tecla(janela, caso.Tecla, QString::fromLatin1(caso.Texto), caso.Modificadores);
      EXPECT_FALSE(j.isVisible());
      for (const char* c : {"B", "E"}) tecla(janela, QChar::fromLatin1(*c).unicode(), QString::fromLatin1(c), {});
    };
    Proceda->PesquisaF3(Args(campo));
    QElapsedTimer espera;
    espera.start();
    while ((TeclasAdianteRetidas() > 0 || campo->text() != QLatin1String("BE")) && espera.elapsed() < 2000) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    EXPECT_EQ(campo->text(), QStringLiteral("BE"));
    EXPECT_EQ(QApplication::focusWidget(), campo);
  }
}

// A key typed while the search goes, on a slow machine: the window system
// hands each key to the window that has the focus as it is typed, and once
// the search is hidden it moves the focus only as it was asked before (a
// window manager hands it on a moment later, and a key typed in that moment
// reaches no window). The search asks for the window it goes back to to
// have the keys before it goes, so the key typed as it goes is that window's.
TEST_F(PesquisaF3, TeclaDigitadaEnquantoAPesquisaFechaChegaAJanelaDeVolta) {
  QWidget cadastro;
  auto* v = new QVBoxLayout(&cadastro);
  auto* campo = new QLineEdit(&cadastro);
  v->addWidget(campo);
  cadastro.show();
  cadastro.activateWindow();
  QApplication::setActiveWindow(&cadastro);
  campo->setFocus();
  int perdidas = 0;
  // The key as the window system hands it: to the window with the focus,
  // none while no window on the screen has it.
  const auto digitar = [&perdidas](const QString& letra) {
    QWindow* janela = QGuiApplication::focusWindow();
    if (!janela || !janela->isVisible()) {
      ++perdidas;
      return;
    }
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
      qt_handleKeyEvent(janela, tipo, letra.at(0).unicode(), Qt::NoModifier, letra, false, 1);
  };
  // When the search is hidden, the window system does what it was asked
  // before, and the next letter is typed.
  struct TAoEsconder : QObject {
    std::function<void()> Acao;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide && Acao) std::exchange(Acao, nullptr)();
      return false;
    }
  } aoEsconder;
  aoEsconder.Acao = [&] {
    QCoreApplication::processEvents();
    digitar(QStringLiteral("B"));
  };
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& j) {
    j.show();
    j.activateWindow();
    QApplication::setActiveWindow(&j);
    QCoreApplication::processEvents();
    j.installEventFilter(&aoEsconder);
    ASSERT_EQ(QGuiApplication::focusWindow(), j.windowHandle());
    // Ctrl+A, what was typed (nothing): the search closes.
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
      qt_handleKeyEvent(j.windowHandle(), tipo, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), false, 1);
    EXPECT_FALSE(j.isVisible());
  };
  Proceda->PesquisaF3(Args(campo));
  // A moment later, when the window manager has handed the focus on.
  QCoreApplication::processEvents();
  digitar(QStringLiteral("E"));
  QElapsedTimer espera;
  espera.start();
  while ((TeclasAdianteRetidas() > 0 || campo->text().size() < 2) && espera.elapsed() < 2000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(perdidas, 0);
  EXPECT_EQ(campo->text(), QStringLiteral("BE"));
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

}  // namespace

namespace {

// With VARNEL_CAPTURA naming a folder, the window is saved there as a picture.
TEST_F(PesquisaF3, Captura) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  QLineEdit destino;
  TF3AjudaSql::RoteiroExibir = [pasta](TF3AjudaSql& j) {
    j.show();
    QApplication::processEvents();
    j.TeclaBusca(0, Qt::Key_I, QStringLiteral("I"));
    j.Busca[0]->setText(QStringLiteral("I"));
    j.Grade->setCurrentCell(2, 0);
    QApplication::processEvents();
    EXPECT_TRUE(j.grab().save(pasta + QStringLiteral("/pesquisa-f3.png")));
    j.EscClick();
  };
  Proceda->PesquisaF3(Args(&destino));
}

}  // namespace
