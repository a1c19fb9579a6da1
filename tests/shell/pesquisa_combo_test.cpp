// The drop-down lookup list driven offscreen from the hub's routine.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <tuple>
#include <vector>

#include "shared/teclas_adiante.h"
#include "shell/pesquisa_combo.h"
#include "shell/pesquisa_f3.h"
#include "usuarios_teste.h"

// A key as the window system hands it to a window: Qt drops it when a
// modal window blocks that window.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

// The key pressed and released at the active window.
void TeclaDaTela(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWindow* janela = QGuiApplication::focusWindow();
  ASSERT_NE(janela, nullptr);
  qt_handleKeyEvent(janela, QEvent::KeyPress, tecla, mod, texto, false, 1);
  qt_handleKeyEvent(janela, QEvent::KeyRelease, tecla, mod, texto, false, 1);
  QCoreApplication::processEvents();
}

// The window system's answers (an activation on a real screen comes a
// moment later) until `feito`, a second at most.
bool AoFim(const std::function<bool()>& feito) {
  QElapsedTimer espera;
  espera.start();
  while (!feito() && espera.elapsed() < 1000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  return feito();
}

// A modal dialog whose field drops the list from its own focus-in, as the
// payment dialog's do.
class DialogoComLista : public QDialog {
public:
  explicit DialogoComLista(std::function<void(QLineEdit*)> abrir) : m_abrir(std::move(abrir)) {
    auto* v = new QVBoxLayout(this);
    Antes = new QLineEdit(this);
    Campo = new QLineEdit(this);
    Depois = new QLineEdit(this);
    for (QLineEdit* e : {Antes, Campo, Depois}) v->addWidget(e);
    Campo->installEventFilter(this);
    setWindowModality(Qt::ApplicationModal);
  }
  QLineEdit *Antes, *Campo, *Depois;
  int Aberturas = 0;
  QList<int> TeclasDeFuncao;

protected:
  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->key() >= Qt::Key_F1 && evento->key() <= Qt::Key_F12) {
      TeclasDeFuncao << evento->key();
      return;
    }
    QDialog::keyPressEvent(evento);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == Campo && evento->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason) {
      ++Aberturas;
      m_abrir(Campo);
    }
    return QDialog::eventFilter(objeto, evento);
  }

private:
  std::function<void(QLineEdit*)> m_abrir;
};

// A register's window: a field with its list, a field after it and the
// window's "&Salvar", shown with the keys and the focus on the field.
struct CadastroComSalvar {
  CadastroComSalvar() {
    auto* v = new QVBoxLayout(&Janela);
    Campo = new QLineEdit(QStringLiteral("SP"), &Janela);
    Depois = new QLineEdit(&Janela);
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), &Janela);
    v->addWidget(Campo);
    v->addWidget(Depois);
    v->addWidget(salvar);
    QObject::connect(salvar, &QPushButton::clicked, [this] { ++Salvou; });
    Janela.show();
    Janela.activateWindow();
    QApplication::setActiveWindow(&Janela);
    Campo->setFocus();
  }
  QWidget Janela;
  QLineEdit *Campo, *Depois;
  int Salvou = 0;
};

class PesquisaCombo : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    m_anterior = Vizinhos().PesquisaCombo;
    RegistrarPesquisaCombo();
    Sql(QStringLiteral("create table uf (recno int auto_increment primary key, descricao varchar(30))"), Nome());
    QStringList linhas;
    for (int i = 0; i < 120; ++i) linhas << QStringLiteral("('U%1')").arg(i, 3, 10, QLatin1Char('0'));
    linhas << QStringLiteral("('SP')") << QStringLiteral("('SC')");
    Sql(QStringLiteral("insert into uf (descricao) values ") + linhas.join(QLatin1Char(',')), Nome());
  }
  ArgumentosPesquisaCombo Args(QWidget* destino, QString* campo = nullptr) {
    ArgumentosPesquisaCombo a;
    a.Tabela = QStringLiteral("UF");
    a.Banco = QStringLiteral("VarnelRede");
    a.Coluna = QStringLiteral("descricao");
    a.Largura = 200;
    a.Altura = 240;
    a.ControleDestino = destino;
    a.CampoDestino = campo;
    a.SoDaLista = true;
    a.ProximoControle = &Proximo;
    return a;
  }
  void TearDown() override {
    if (TF3ComboSql* aberta = TF3ComboSql::Aberta()) aberta->Fecha();
    Vizinhos().PesquisaCombo = m_anterior;
    TesteUsuarios::TearDown();
  }
  // The list of a dialog's field that moves on to nothing.
  std::function<void(QLineEdit*)> ListaSemProximo() {
    return [this](QLineEdit* campo) {
      ArgumentosPesquisaCombo a = Args(campo);
      a.ProximoControle = nullptr;
      Proceda->PesquisaCombo(a);
    };
  }
  QLineEdit Proximo;
  std::function<void(const ArgumentosPesquisaCombo&)> m_anterior;
};

TEST_F(PesquisaCombo, AberturaDigitacaoEEscolha) {
  QString campo = QStringLiteral("SP");
  Proceda->PesquisaCombo(Args(nullptr, &campo));
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Linhas(), 100);
  EXPECT_TRUE(lista->TinhaValor());
  // Typing narrows to at most 50 rows.
  lista->Busca->clear();
  lista->TeclaBusca(Qt::Key_U, QStringLiteral("U"));
  EXPECT_EQ(lista->Linhas(), 50);
  lista->Busca->setText(QStringLiteral("S"));
  lista->TeclaBusca(Qt::Key_C, QStringLiteral("C"));
  EXPECT_EQ(lista->Linhas(), 1);
  lista->EscolherLinha();
  EXPECT_EQ(campo, QStringLiteral("SC"));
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);

  // Enter in list-only mode with text that matches nothing is refused: the
  // target keeps its value and the list stays open with every row.
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QLineEdit destino;
  destino.setText(QStringLiteral("SP"));
  Proceda->PesquisaCombo(Args(&destino));
  lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Lista->currentItem()->text(), QStringLiteral("SP"));
  lista->Busca->setText(QStringLiteral("XX'"));
  lista->TeclaBusca(Qt::Key_Return);
  EXPECT_EQ(destino.text(), QStringLiteral("SP"));
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("ANA, [XX'] não está cadastrado, escolha um item da relação, cadastre-o pela pesquisa "
      "(F3) ou tecle (Esc) !!!")));
  ASSERT_EQ(TF3ComboSql::Aberta(), lista);
  EXPECT_EQ(lista->Linhas(), 100);
  // A beginning typed and Enter: the first entry it selects ("S" the "SC",
  // as "GAR" the "GARÇOM").
  lista->Busca->setText(QStringLiteral("S"));
  lista->TeclaBusca(Qt::Key_Return);
  EXPECT_EQ(destino.text(), QStringLiteral("SC"));
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  Proceda->PesquisaCombo(Args(&destino));
  lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  // Erasing the search and pressing Enter still empties the target.
  lista->Busca->clear();
  lista->TeclaBusca(Qt::Key_Return);
  EXPECT_TRUE(destino.text().isEmpty());
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);

  // Esc writes nothing; not list-only, Enter takes the typed text.
  destino.setText(QStringLiteral("SP"));
  Proceda->PesquisaCombo(Args(&destino));
  TF3ComboSql::Aberta()->Busca->setText(QStringLiteral("NOVO"));
  TF3ComboSql::Aberta()->TeclaBusca(Qt::Key_Escape);
  EXPECT_EQ(destino.text(), QStringLiteral("SP"));
  ArgumentosPesquisaCombo livre = Args(&destino);
  livre.SoDaLista = false;
  Proceda->PesquisaCombo(livre);
  TF3ComboSql::Aberta()->Busca->setText(QStringLiteral("NOVO"));
  TF3ComboSql::Aberta()->TeclaBusca(Qt::Key_Return);
  EXPECT_EQ(destino.text(), QStringLiteral("NOVO"));
}

TEST_F(PesquisaCombo, EnterSemDigitarNaUnicaLinhaEscolhe) {
  // Nothing typed in an empty field: on a list of a single entry (a new
  // shop's only city) Enter takes it; on a longer one it leaves the field
  // empty.
  for (const auto& [condicao, esperado] : {std::pair{QStringLiteral("where descricao='SC'"), QStringLiteral("SC")},
                                           std::pair{QString(), QString()}}) {
    QLineEdit destino;
    ArgumentosPesquisaCombo a = Args(&destino);
    a.Condicao = condicao;
    Proceda->PesquisaCombo(a);
    TF3ComboSql* lista = TF3ComboSql::Aberta();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Linhas(), condicao.isEmpty() ? 100 : 1);
    lista->TeclaBusca(Qt::Key_Return);
    EXPECT_EQ(destino.text(), esperado);
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  }
}

TEST_F(PesquisaCombo, CliqueNumItemEscolhe) {
  // One click of the mouse on an item picks it, as in any drop-down list.
  QLineEdit destino;
  Proceda->PesquisaCombo(Args(&destino));
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  lista->show();
  QTableWidgetItem* item = lista->Lista->item(2, 0);
  ASSERT_NE(item, nullptr);
  const QString escolhido = item->text();
  const QPoint centro = lista->Lista->visualItemRect(item).center();
  QWidget* area = lista->Lista->viewport();
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, centro, area->mapToGlobal(centro), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
  }
  EXPECT_EQ(destino.text(), escolhido);
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
}

TEST_F(PesquisaCombo, FormaUniao) {
  Sql(QStringLiteral("create table func (nome varchar(30), demissao int)"), Nome());
  Sql(QStringLiteral("create table rev (nome varchar(30), fantasia varchar(30), demissao int)"), Nome());
  Sql(QStringLiteral("insert into func values ('JOANA',0),('JOSE',1),('PEDRO',null)"), Nome());
  Sql(QStringLiteral("insert into rev values ('JOTA','JOTA REVENDA',0),('LUIZ','LUIZ REV',0)"), Nome());
  QLineEdit destino;
  ArgumentosPesquisaCombo a = Args(&destino);
  a.Tabela = QStringLiteral("func");
  a.Coluna = QStringLiteral("fantasia");
  a.Condicao = QStringLiteral(
      "select distinct nome as fantasia from func where (Demissao=0 or Demissao is null) and nome like '%' union "
      "select distinct fantasia from rev where (Demissao=0 or Demissao is null) and nome like '%' order by fantasia");
  Proceda->PesquisaCombo(a);
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Linhas(), 4);
  lista->Busca->setText(QStringLiteral("J"));
  lista->TeclaBusca(Qt::Key_O, QStringLiteral("O"));
  EXPECT_EQ(lista->ComandoAtual().count(QStringLiteral("like 'JO%'")), 2);
  EXPECT_EQ(lista->Linhas(), 2);  // JOANA and JOTA REVENDA
  lista->Lista->setCurrentCell(1, 0);
  lista->EscolherLinha();
  EXPECT_EQ(destino.text(), QStringLiteral("JOTA REVENDA"));
}

// Under a modal dialog, opened from its field's focus-in: one list (not a
// list opened again and again by the same event), owned by the dialog so
// that the modal dialog does not block it: the screen's keys reach it,
// Down and Enter choose, Esc leaves, and the dialog has the keys again.
TEST_F(PesquisaCombo, SobJanelaModal) {
  DialogoComLista dialogo(ListaSemProximo());
  dialogo.show();
  dialogo.activateWindow();
  QApplication::setActiveWindow(&dialogo);
  dialogo.Antes->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QGuiApplication::modalWindow(), dialogo.windowHandle());
  for (const auto& [teclas, esperado] : std::vector<std::pair<std::vector<int>, QString>>{
           {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, QStringLiteral("SP")},
           {{Qt::Key_Escape}, QStringLiteral("SP")}}) {
    dialogo.Campo->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogo.Aberturas, 1);
    TF3ComboSql* lista = TF3ComboSql::Aberta();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowHandle()->transientParent(), dialogo.windowHandle());
    EXPECT_TRUE(AoFim([&] { return QApplication::focusWidget() == lista->Busca; }));
    for (int tecla : teclas) TeclaDaTela(tecla, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
    EXPECT_EQ(dialogo.Campo->text(), esperado);
    EXPECT_TRUE(AoFim([&] { return QApplication::activeWindow() == &dialogo; }));
    EXPECT_EQ(dialogo.Aberturas, 1);  // the dialog coming back drops no list
    dialogo.Aberturas = 0;
    dialogo.Antes->setFocus();
  }
}

// A function key other than F3 typed in the list (F7 confirming the
// payment) is the dialog's: the list closes writing nothing and the dialog
// gets the key.
TEST_F(PesquisaCombo, TeclaDeFuncaoNaListaVaiParaAJanela) {
  DialogoComLista dialogo(ListaSemProximo());
  dialogo.show();
  QApplication::setActiveWindow(&dialogo);
  dialogo.Campo->setText(QStringLiteral("SC"));
  dialogo.Campo->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(AoFim([&] { return QApplication::focusWidget() == lista->Busca; }));
  TeclaDaTela(Qt::Key_S, QStringLiteral("S"));
  TeclaDaTela(Qt::Key_F7);
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  EXPECT_EQ(dialogo.TeclasDeFuncao, QList<int>{Qt::Key_F7});
  EXPECT_EQ(dialogo.Campo->text(), QStringLiteral("SC"));
}

// F3 in the list of a register's field: the list closes and the search
// opens over the register (not over the closed list, which a real screen
// still names the active window a moment later and which left the search
// unpainted); its choice fills the field.
TEST_F(PesquisaCombo, F3NaListaAbreAPesquisaSobreAJanelaDoCampo) {
  const auto anterior = Vizinhos().PesquisaF3;
  RegistrarPesquisaF3();
  QWidget* dono = nullptr;
  bool listaFechada = false;
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& janela) {
    dono = janela.parentWidget();
    listaFechada = TF3ComboSql::Aberta() == nullptr;
    janela.Busca[0]->setText(QStringLiteral("S"));
    janela.TeclaBusca(0, Qt::Key_P, QStringLiteral("P"));
    janela.EnterClick();
  };
  QWidget cadastro;
  auto* campo = new QLineEdit(&cadastro);
  cadastro.show();
  QApplication::setActiveWindow(&cadastro);
  campo->setFocus();
  Proceda->PesquisaCombo(Args(campo));
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  QApplication::setActiveWindow(lista);
  lista->TeclaBusca(Qt::Key_F3);
  TF3AjudaSql::RoteiroExibir = nullptr;
  Vizinhos().PesquisaF3 = anterior;
  EXPECT_TRUE(listaFechada);
  EXPECT_EQ(dono, &cadastro);
  EXPECT_EQ(campo->text(), QStringLiteral("SP"));
}

// The field's value is offered selected in the search: the letters typed
// replace it (also those the field itself still got) and narrow the list to
// what they make. Alt with a letter (as
// the screen sends it, with its letter) is a key of the field's window: the
// list closes without a choice, the field keeps its value and the window's
// button of that key takes it; nothing is typed anywhere.
TEST_F(PesquisaCombo, DigitadoSubstituiOValorEAltVaiParaAJanela) {
  CadastroComSalvar cadastro;
  QLineEdit* campo = cadastro.Campo;
  const int& salvou = cadastro.Salvou;
  Proceda->PesquisaCombo(Args(campo));
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(AoFim([&] { return QApplication::focusWidget() == lista->Busca; }));
  EXPECT_EQ(lista->Busca->selectedText(), QStringLiteral("SP"));
  // A key the field still gets (typed before a window manager gave the list
  // the keys) goes to the search, not into the field.
  QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier, QStringLiteral("S"));
  QApplication::sendEvent(campo, &s);
  EXPECT_EQ(lista->Busca->text(), QStringLiteral("S"));
  EXPECT_EQ(campo->text(), QStringLiteral("SP"));
  TeclaDaTela(Qt::Key_C, QStringLiteral("C"), Qt::ShiftModifier);
  EXPECT_EQ(lista->Busca->text(), QStringLiteral("SC"));
  EXPECT_EQ(lista->Linhas(), 1);
  TeclaDaTela(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  EXPECT_TRUE(AoFim([&] { return salvou == 1; }));
  EXPECT_EQ(campo->text(), QStringLiteral("SP"));
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

// Ctrl+Tab and Ctrl+Shift+Tab, in the search or in the list, turn the
// field's window's page: the list closes without a choice, the field keeps
// its value, and the page turns once.
TEST_F(PesquisaCombo, CtrlTabViraAPaginaDaJanela) {
  struct Caso {
    const char* Nome;
    bool NaLista;
    int Tecla;
    Qt::KeyboardModifiers Mod;
    int Pagina;
  };
  const Caso casos[] = {
      {"ctrl+tab na busca", false, Qt::Key_Tab, Qt::ControlModifier, 1},
      {"ctrl+tab na lista", true, Qt::Key_Tab, Qt::ControlModifier, 1},
      {"ctrl+shift+tab na busca", false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    QTabWidget janela;
    auto* campo = new QLineEdit(QStringLiteral("SP"));
    janela.addTab(campo, QStringLiteral("Um"));
    janela.addTab(new QLineEdit, QStringLiteral("Dois"));
    janela.addTab(new QLineEdit, QStringLiteral("Tres"));
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    campo->setFocus();
    Proceda->PesquisaCombo(Args(campo));
    TF3ComboSql* lista = TF3ComboSql::Aberta();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(AoFim([&] { return QApplication::focusWidget() == lista->Busca; }));
    if (c.NaLista) {
      TeclaDaTela(Qt::Key_Down);
      ASSERT_EQ(QApplication::focusWidget(), lista->Lista);
    }
    TeclaDaTela(c.Tecla, QString(), c.Mod);
    EXPECT_TRUE(AoFim([&] { return TF3ComboSql::Aberta() == nullptr; }));
    EXPECT_TRUE(AoFim([&] { return janela.currentIndex() == c.Pagina; }));
    EXPECT_EQ(campo->text(), QStringLiteral("SP"));
  }
}

// A list of an empty table (a new shop's districts) says how it is filled.
TEST_F(PesquisaCombo, ListaVaziaDizComoCadastrar) {
  Sql(QStringLiteral("create table vazia (recno int auto_increment primary key, descricao varchar(30))"), Nome());
  QLineEdit destino;
  ArgumentosPesquisaCombo a = Args(&destino);
  a.Tabela = QStringLiteral("vazia");
  Proceda->PesquisaCombo(a);
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Linhas(), 0);
  EXPECT_EQ(lista->Busca->placeholderText(), QStringLiteral("nenhum item: (F3) pesquisa e cadastra"));
}

// A field's text checked as the list opens (a pick list's field left by
// Enter or Tab): the entry it is, whatever its case, or the only one it
// begins, is written and the focus moves on with no list shown; a beginning
// of several drops the list narrowed to them; a text beginning none is
// refused as Enter refuses it, the list open on every entry.
TEST_F(PesquisaCombo, ConfereOTextoDoCampo) {
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  struct Caso {
    const char *Digitado, *Condicao, *Escrito;
    bool Aberta;
    int Linhas;
    bool Recusado;
  };
  for (const Caso& c : {Caso{"sp", "", "SP", false, 0, false}, Caso{"S", "where descricao<>'SP'", "SC", false, 0, false},
                        Caso{"U0", "", "U0", true, 50, false}, Caso{"S", "", "S", true, 2, false},
                        Caso{"XX'", "", "XX'", true, 100, true}}) {
    SCOPED_TRACE(c.Digitado);
    Roteiro.Limpar();
    QWidget janela;
    auto* v = new QVBoxLayout(&janela);
    auto* campo = new QLineEdit(&janela);
    auto* depois = new QLineEdit(&janela);
    v->addWidget(campo);
    v->addWidget(depois);
    janela.show();
    campo->setFocus();
    campo->setText(QString::fromLatin1(c.Digitado));
    ArgumentosPesquisaCombo a = Args(campo);
    a.ProximoControle = depois;
    a.ControleRetorno = campo;
    a.ConfereCampo = true;
    a.Condicao = QString::fromLatin1(c.Condicao);
    Proceda->PesquisaCombo(a);
    QCoreApplication::processEvents();
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.Escrito));
    TF3ComboSql* lista = TF3ComboSql::Aberta();
    ASSERT_EQ(lista != nullptr, c.Aberta);
    EXPECT_EQ(Roteiro.Mostrou(QStringLiteral("ANA, [XX'] não está cadastrado, escolha um item da relação, cadastre-o "
                                             "pela pesquisa (F3) ou tecle (Esc) !!!")),
              c.Recusado);
    if (!lista) {
      EXPECT_TRUE(AoFim([&] { return QApplication::focusWidget() == depois; }));
      continue;
    }
    EXPECT_EQ(lista->Linhas(), c.Linhas);
    // Enter in the list takes the first entry shown; Esc leaves the user on
    // the field.
    if (c.Recusado) {
      lista->TeclaBusca(Qt::Key_Escape);
      EXPECT_EQ(campo->text(), QStringLiteral("XX'"));
      EXPECT_TRUE(AoFim([&] { return QApplication::focusWidget() == campo; }));
    } else {
      lista->TeclaBusca(Qt::Key_Return);
      EXPECT_EQ(campo->text(), c.Linhas == 2 ? QStringLiteral("SC") : QStringLiteral("U000"));
      EXPECT_TRUE(AoFim([&] { return QApplication::focusWidget() == depois; }));
    }
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  }
}

// Keys typed without looking while the list opens: the window system hands
// them to the field's window (the list has no keys yet), at once, nothing
// run in between. They are the list's, in the order typed, once it has the
// keys; those after the list closed go on in the field's window, also
// through its shortcuts.
TEST_F(PesquisaCombo, TeclasDigitadasEnquantoAbreSaoDaListaEmOrdem) {
  struct Caso {
    const char* Nome;
    std::vector<std::tuple<int, QString, Qt::KeyboardModifiers>> Teclas;
    QString Campo, Depois;
    bool FocoDepois;
    int Salvou;
  };
  const auto t = [](int tecla, const char* texto = "", Qt::KeyboardModifiers m = Qt::NoModifier) {
    return std::tuple<int, QString, Qt::KeyboardModifiers>(tecla, QString::fromLatin1(texto), m);
  };
  const Caso casos[] = {
      // Letters narrowing the list, Enter choosing, the next field typed.
      {"escolha e o campo seguinte",
       {t(Qt::Key_S, "S"), t(Qt::Key_C, "C"), t(Qt::Key_Return, "\r"), t(Qt::Key_X, "X"), t(Qt::Key_Y, "Y")},
       "SC", "XY", true, 0},
      // Esc leaves the field as it was and the user on it; Tab goes on.
      {"esc e tab", {t(Qt::Key_Escape, "\x1b"), t(Qt::Key_Tab, "\t"), t(Qt::Key_Q, "Q")}, "SP", "Q", true, 0},
      // A letter, then Alt+S: the window's "&Salvar", nothing typed anywhere.
      {"alt de salvar", {t(Qt::Key_U, "U"), t(Qt::Key_S, "s", Qt::AltModifier)}, "SP", "", false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    CadastroComSalvar cadastro;
    QLineEdit *campo = cadastro.Campo, *depois = cadastro.Depois;
    ASSERT_TRUE(AoFim([&] { return QApplication::focusWidget() == campo; }));
    ArgumentosPesquisaCombo a = Args(campo);
    a.ProximoControle = depois;
    a.ControleRetorno = campo;
    Proceda->PesquisaCombo(a);
    ASSERT_NE(TF3ComboSql::Aberta(), nullptr);
    for (const auto& [tecla, texto, mod] : c.Teclas) {
      qt_handleKeyEvent(cadastro.Janela.windowHandle(), QEvent::KeyPress, tecla, mod, texto, false, 1);
      qt_handleKeyEvent(cadastro.Janela.windowHandle(), QEvent::KeyRelease, tecla, mod, texto, false, 1);
    }
    EXPECT_TRUE(AoFim([&] { return TeclasAdianteRetidas() == 0 && !TF3ComboSql::Aberta(); }));
    EXPECT_EQ(campo->text(), c.Campo);
    EXPECT_EQ(depois->text(), c.Depois);
    EXPECT_TRUE(AoFim([&] { return cadastro.Salvou == c.Salvou; }));
    if (c.FocoDepois) {
      EXPECT_EQ(QApplication::focusWidget(), depois);
    }
  }
}

// The list drops under its field while the screen's free area holds it;
// a field near the bottom (a window's footer) gets it above, and one near
// the right edge gets it moved in: the list is always wholly on the screen.
TEST(LugarDaListaCombo, FicaNaTelaAcimaDoCampoQuandoNaoCabeEmbaixo) {
  const QRect tela(0, 0, 1366, 768);
  const struct {
    const char* caso;
    QRect pedido;
    int topoDoCampo;
    QRect esperado;
  } casos[] = {
      {"cabe embaixo", {6, 300, 253, 200}, 278, {6, 300, 253, 200}},
      {"rodapé: acima do campo", {6, 699, 253, 200}, 677, {6, 477, 253, 200}},
      {"campo desconhecido: no fim da tela", {6, 699, 253, 200}, 768, {6, 568, 253, 200}},
      {"na borda direita", {1300, 100, 253, 200}, 78, {1113, 100, 253, 200}},
      {"mais alta que o espaço acima", {6, 700, 253, 760}, 150, {6, 0, 253, 760}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(LugarDaLista(c.pedido, tela, c.topoDoCampo), c.esperado);
  }
}

}  // namespace
