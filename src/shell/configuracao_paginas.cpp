// The page catalogue of the configuration window: one builder per node of the
// navigation tree, binding each field to its table and column. The editors
// that do more than plain editing (devices, kinds, pictures, replication,
// counters, import layouts) are wired here and run in
// configuracao_global_editores.cpp.
#include "shell/configuracao_paginas.h"

#include <QAction>
#include <QGridLayout>
#include <QMouseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shell/configuracao_global.h"
#include "shell/configuracao_paginas_regras.h"
#include "shell/impressoras_programa.h"
#include "shell/modulos_pendentes.h"

namespace {

using J = TConfiguracaoGlobal;

// Marks of a plain edit.
enum Marca : unsigned { Nenhuma = 0, Maiusculas = 1, Mascarado = 2, SoLeitura = 4 };

// The captions in this source are UTF-8 literals, so they are decoded as UTF-8 here; read as
// Latin-1, an accented letter would come out as two wrong characters. Page keys, table names and
// column names pass through here too, so the accents in a page key such as "Cobrança" are part of
// the key. A null pointer gives a null QString.
QString u(const char* t) { return QString::fromUtf8(t); }

// Keeps the order in which the items are written, which is the order the combo shows them in. The
// texts are handed on unchanged, spelling and case included, so correcting an item changes the
// text offered for the column and not just its look.
QStringList lista(std::initializer_list<const char*> itens) {
  QStringList l;
  for (const char* i : itens) l << u(i);
  return l;
}

// The common way to put a bound text field on a page: CampoTexto creates the edit, binds it to the
// column of the given table and adds the captioned row, and the marks then adjust it. The edit is
// returned so that a caller can go on with it, as the fiscal pages do with setMaxLength or the
// payment pages with Captura.
QLineEdit* texto(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo, unsigned marcas = Nenhuma) {
  QLineEdit* e = j.CampoTexto(f, d, u(coluna), u(rotulo));
  // The marks are bits and are tested one by one, so they combine freely. SoLeitura | Mascarado is
  // 4 | 2 = 6: the first two tests succeed and the capitals test (6 & 1 = 0) does not, which gives
  // a read-only field shown as dots.
  if (marcas & Mascarado) e->setEchoMode(QLineEdit::Password);
  if (marcas & SoLeitura) e->setReadOnly(true);
  if (marcas & Maiusculas) DigitacaoEmMaiusculas(e);
  return e;
}

// Binds a combo to a column with a fixed list of items. By default a value can be picked but not
// typed; `digitavel` opens the combo for values outside the list. Some callers pass an empty list,
// and the items of those combos are filled in elsewhere, after the field exists.
QComboBox* escolha(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo, const QStringList& itens,
                   bool digitavel = false) {
  QComboBox* c = j.CampoLista(f, d, u(coluna), u(rotulo), itens);
  // Set in both cases, so the result does not hang on how CampoLista leaves the combo. Callers
  // that reach for lineEdit() depend on it, because a combo that is not editable has no line edit
  // and returns null.
  c->setEditable(digitavel);
  return c;
}

// The machine number: one of the listed codes or two letters or digits
// typed (a shop numbers its registers "01", "07"...), kept in capitals.
QComboBox* numeroMaquina(J& j, QFormLayout* f, const char* rotulo, const QStringList& itens) {
  // Three pages place this field, each with its own list of codes, and they all bind the same
  // column NumeroCaixa of ConfigGrL. It has to be created as typable (the last argument), since
  // the lines below work on the combo's line edit.
  QComboBox* c = escolha(j, f, j.ConfigGrL, "NumeroCaixa", rotulo, itens, true);
  // An editable combo would by default add a typed text to its list when Enter is pressed. With
  // NoInsert a typed "07" is kept as the field's text while the list stays the one given by the
  // caller.
  c->setInsertPolicy(QComboBox::NoInsert);
  // Two characters is the length of the longest listed code ("A0" to "J9") and of the typed
  // numbers, so neither is cut off.
  c->lineEdit()->setMaxLength(2);
  DigitacaoEmMaiusculas(c->lineEdit());
  return c;
}

// A combo whose items come from a column of a database table instead of a list in the code.
// `local` and `digitavel` are passed straight on to CampoPreenchido. The defaults are a non-local
// table and a typable combo; calls that want a closed list have to spell out both arguments,
// because `local` comes first.
QComboBox* cheio(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo, const char* tabela,
                 const char* colunaTabela, bool local = false, bool digitavel = true) {
  return j.CampoPreenchido(f, d, u(coluna), u(rotulo), u(tabela), u(colunaTabela), local, digitavel);
}

QPlainTextEdit* memo(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo) {
  return j.CampoMemo(f, d, u(coluna), u(rotulo));
}

// Edits validated on leaving against a table, with the search picture.
const char* const kFuncionarioAtivo = "Demissao='' or Demissao is null";

// An employee field. Two things are attached to the plain edit, the rule in the tooltip and the
// search picture, and both carry the same condition kFuncionarioAtivo. They must keep the same
// one, or the search would offer names that the rule then turns down.
QLineEdit* funcionario(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo) {
  QLineEdit* e = texto(j, f, d, coluna, rotulo);
  // The tooltip is data as well as a hint: it holds the rule in the form
  // (table)[column]{condition}/column/. Rewording it as help text would destroy the rule. The text
  // built here is "(vendedor)[nome]{Demissao='' or Demissao is null}/nome/".
  e->setToolTip(QStringLiteral("(vendedor)[nome]{") + u(kFuncionarioAtivo) + QStringLiteral("}/nome/"));
  j.Captura(e, QStringLiteral("vendedor"), QStringLiteral("Nome"), u("Relação de Funcionários"), u(kFuncionarioAtivo));
  return e;
}

// A customer field, found by the trade name in `fantasia`. With `validar` false the field keeps
// its search picture but gets no rule, so a name outside the customer table can stay in it; the
// defaults for new service orders and for the counter use it that way.
QLineEdit* cliente(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo, bool validar = true) {
  QLineEdit* e = texto(j, f, d, coluna, rotulo);
  // The part between the last slashes differs from the other rules of this file: the name is
  // looked up in `fantasia`, while the column named at the end is `recno`. Keep that difference
  // when copying this line for another table.
  if (validar) e->setToolTip(QStringLiteral("(cliente)[fantasia]{}/recno/"));
  j.Captura(e, QStringLiteral("cliente"), QStringLiteral("fantasia"), u("Relação de Clientes"));
  return e;
}

// The general form of the two fields above, for a table, column and condition of the caller's
// choice. The condition goes into the rule and into the search list alike, so what can be picked
// and what is accepted are limited in the same way.
QLineEdit* validado(J& j, QFormLayout* f, TConsulta& d, const char* coluna, const char* rotulo, const char* tabela,
                    const char* colunaTabela, const char* titulo, const char* condicao = "") {
  QLineEdit* e = texto(j, f, d, coluna, rotulo);
  // The column is written twice, once as the one searched and once between the slashes. For the
  // result centre of the card fee, for example, the pieces join into
  // "(ccustop)[descricao]{tipox='D' or tipox='A'}/descricao/". The parts are put in without
  // quoting, so a condition must not contain a closing brace.
  e->setToolTip(QLatin1Char('(') + u(tabela) + QStringLiteral(")[") + u(colunaTabela) + QStringLiteral("]{") +
                u(condicao) + QStringLiteral("}/") + u(colunaTabela) + QLatin1Char('/'));
  j.Captura(e, u(tabela), u(colunaTabela), u(titulo), u(condicao));
  return e;
}

// Ctrl+Tab and Ctrl+Shift+Tab that reach a page's tabs from their fields
// turn the page with the keys on its first field: the tab widget alone
// would leave them on the field it hid, outside the tabs, and the next
// Ctrl+Tab would find no tabs to turn.
class TTeclasDasAbas : public QObject {
public:
  // The filter makes the tab widget its parent and installs itself on it, so the caller needs to
  // keep no pointer: both are destroyed together, and m_abas stays valid for as long as the filter
  // can be called.
  explicit TTeclasDasAbas(QTabWidget* abas) : QObject(abas), m_abas(abas) { abas->installEventFilter(this); }

protected:
  // Sees the key presses that reach the tab widget, which include those a field inside a tab left
  // unhandled, since Qt passes an ignored key on to the parent widgets. A field that uses Ctrl+Tab
  // itself would therefore keep it.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != m_abas || evento->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Just Ctrl, Shift and Alt are compared, and compared exactly. Ctrl+Alt+Tab is left alone
    // because Alt stays in the mask, while a flag such as the keypad's does not spoil the match.
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool avancar = k->key() == Qt::Key_Tab && m == Qt::ControlModifier;
    // With Shift held, Qt normally reports Tab as Key_Backtab, but the plain Key_Tab with Shift
    // can arrive too. Both are accepted, so turning back does not depend on how the platform
    // reports the key.
    const bool voltar = (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Tab) &&
                        m == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!avancar && !voltar) return false;
    VirarPaginaPeloTeclado(m_abas, voltar);
    // Returning true ends the event here. QTabWidget has its own handling of Ctrl+Tab, and if the
    // event went on to it the page would be turned a second time.
    return true;
  }

private:
  QTabWidget* m_abas;
};

// Starts a tabbed page: the tab widget takes a full row of the page's form, and aba() then adds
// the tabs to it one at a time. The object name is the handle by which code outside the builder
// can find the tabs.
QTabWidget* abas(QWidget* pagina, QFormLayout* f, const char* nome) {
  auto* a = new QTabWidget(pagina);
  a->setObjectName(u(nome));
  // Not a leak, although the pointer is dropped: the constructor hands the object to the tab
  // widget as its child.
  new TTeclasDasAbas(a);
  f->addRow(a);
  return a;
}

// Adds one tab and returns its form, so calls can be nested: memo(j, aba(a, "Orçamento"), ...)
// makes the tab and fills it in a single statement. The tabs appear in the order of the calls, and
// the first one added becomes the current tab.
QFormLayout* aba(QTabWidget* abas, const char* titulo, const char* nome = nullptr) {
  // Created without a parent because addTab below takes the widget over. The layout belongs to the
  // widget from the start, so fields can be added to the returned form at once.
  auto* w = new QWidget;
  if (nome) w->setObjectName(u(nome));
  auto* f = new QFormLayout(w);
  f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  f->setRowWrapPolicy(QFormLayout::WrapLongRows);
  abas->addTab(w, u(titulo));
  return f;
}

// Puts a titled box in a full row and returns the form inside it. The result is an ordinary form,
// so boxes can be nested, as the fiscal printer page does with its footer messages inside the
// general parameters.
QFormLayout* grupo(QFormLayout* f, const char* titulo) {
  auto* g = new QGroupBox(u(titulo));
  auto* l = new QFormLayout(g);
  l->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  l->setRowWrapPolicy(QFormLayout::WrapLongRows);
  f->addRow(g);
  return l;
}

// Places a button in a full row and leaves it unconnected; the caller connects it, mostly in the
// same statement. An "&" in the caption marks the letter that works with Alt.
QPushButton* botaoPagina(QFormLayout* f, const char* nome, const char* rotulo) {
  auto* b = new QPushButton(u(rotulo));
  b->setObjectName(u(nome));
  f->addRow(b);
  return b;
}

QLabel* aviso(QFormLayout* f, const char* textoAviso) {
  auto* l = new QLabel(u(textoAviso));
  // Without wrapping, a long explanation would ask for its whole length on one line and stretch
  // the page to that width.
  l->setWordWrap(true);
  f->addRow(l);
  return l;
}

// A picture control that answers a click.
class Figura : public QLabel {
public:
  using QLabel::QLabel;
  // What a click does. It is an ordinary function object and not a signal, which lets the class do
  // without Q_OBJECT and the moc step in this source file. It may stay unset, and the click is
  // then ignored.
  std::function<void()> AoClicar;

protected:
  void mousePressEvent(QMouseEvent*) override {
    // Calling an empty std::function throws std::bad_function_call, so a picture that was given no
    // action has to be filtered out here.
    if (AoClicar) AoClicar();
  }
};

// Makes a framed picture field, with a caption in front when `rotulo` is given and across the
// whole row when it is null. It does not set the action: the caller assigns AoClicar on the
// returned object, often after adding properties that tell where the picture belongs.
Figura* figura(QFormLayout* f, const char* nome, const char* rotulo, QSize tamanho) {
  auto* l = new Figura;
  l->setObjectName(u(nome));
  l->setFrameShape(QFrame::Box);
  l->setMinimumSize(tamanho);
  // The height is capped at twice the minimum, counting a minimum under 60 as 60. For 140 x 60
  // that gives 120, and for the flat 372 x 33 it is also 120 (60 * 2, not 66), so a narrow banner
  // still has room to grow.
  l->setMaximumHeight(std::max(tamanho.height(), 60) * 2);
  // The picture is stretched to fill the label and does not keep its proportions. What is shown is
  // therefore a preview; the minimum sizes passed by the callers are chosen near the proportions
  // of the real image.
  l->setScaledContents(true);
  l->setToolTip(u("Clique para escolher a imagem"));
  if (rotulo)
    f->addRow(u(rotulo), l);
  else
    f->addRow(l);
  return l;
}

// The first letter of a caption as a search compares it: lower case,
// without its accent ("Ó" is found by "o").
QChar letraDeBusca(const QString& texto) {
  // Decomposing splits an accented letter into the base letter and its mark: "Ó" becomes "O" plus
  // a combining accent, and at(0) below then picks the "O". Trimming comes first, so that blanks
  // in front of a caption do not count as its first letter.
  const QString t = texto.trimmed().left(1).normalized(QString::NormalizationForm_D);
  // A text that is empty or made of blanks gives a null QChar. The caller tests for it; at(0) on
  // an empty string would be out of range.
  return t.isEmpty() ? QChar() : t.at(0).toLower();
}

// An option tree whose letters each move on their own: a letter typed goes
// to the next node shown after the current one (round to the top) whose
// caption starts with it, and does nothing when none does. The letters never
// join into a word, so what a letter finds does not hang on how fast the
// one before it came (a word search joined the letter after an arrow key
// to the one before it and found another node, or none).
class TArvoreDeOpcoes : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;

protected:
  // Enter switches the option and stays on it: the view leaves the key to
  // its window after activating, and the window's Enter would move the
  // keys on to the next field.
  void keyPressEvent(QKeyEvent* evento) override {
    // The key is read before the base class handles it, because that handling activates the node
    // and runs the slot connected to itemActivated, with whatever that slot does. Key_Enter is the
    // key of the numeric keypad.
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // The order matters: the base class marks the event as it sees fit, and the accept() after it
    // has the last word. Accepting first would be undone by a base class that ignores the key.
    QTreeWidget::keyPressEvent(evento);
    if (enter) evento->accept();
  }

public:  void keyboardSearch(const QString& busca) override {
    const QChar letra = letraDeBusca(busca);
    // A space ends here too, because letraDeBusca trims it away and returns a null character.
    // Control characters are dropped by the isPrint test. In these cases the current node stays
    // where it is.
    if (letra.isNull() || !letra.isPrint()) return;
    // The nodes shown, top to bottom (those inside closed nodes are not).
    QList<QTreeWidgetItem*> nos;
    // itemBelow follows what is displayed: it goes into open nodes and passes over the children of
    // closed ones. The list is rebuilt for each key typed, so it needs no upkeep when nodes open
    // or close. In an empty tree topLevelItem(0) is null and the list stays empty.
    for (QTreeWidgetItem* no = topLevelItem(0); no; no = itemBelow(no)) nos << no;
    // With no current node indexOf returns -1. The search then starts at the top without a special
    // case, as the sum below gives (-1 + 1 + n) % n = 0 on the first step.
    const qsizetype n = nos.size(), atual = nos.indexOf(currentItem());
    // The steps run from 1 to n, so the current node is tried last and not first. With five nodes
    // and node 3 current the order is 4, 0, 1, 2, 3. Starting at 0 would find the current node
    // again and the letter would never move on; with n = 0 the loop, and so the division by n, is
    // not reached.
    for (qsizetype passo = 1; passo <= n; ++passo) {
      QTreeWidgetItem* no = nos[(atual + passo + n) % n];
      if (letraDeBusca(no->text(0)) != letra) continue;
      // Moving to the node does not activate it, so typing letters cannot switch an option; that
      // takes Enter or the mouse. scrollToItem then brings the node into view if it lay outside.
      setCurrentItem(no);
      scrollToItem(no);
      return;
    }
  }
};

// Creates an option tree without nodes; they are not added here. The builder of the page stores
// the pointer in the window and connects itemActivated, which Enter triggers as well as the mouse.
QTreeWidget* arvoreOpcoes(QWidget* pagina, QFormLayout* f, const char* nome) {
  auto* a = new TArvoreDeOpcoes(pagina);
  a->setObjectName(QLatin1String(nome));
  a->setHeaderHidden(true);
  a->setMinimumHeight(300);
  f->addRow(a);
  return a;
}

// Lists the codes letter by letter, with the numbers running inside each letter and both ends
// included. codigos('A', 'D', 1, 9) gives A1 to A9, then B1 and so on up to D9, 36 codes in all.
// An end smaller than its start gives an empty list.
QStringList codigos(char de, char ate, int primeiro, int ultimo) {
  QStringList l;
  for (char letra = de; letra <= ate; ++letra)
    for (int n = primeiro; n <= ultimo; ++n) l << QString(QLatin1Char(letra)) + QString::number(n);
  return l;
}

// Files the builder of a page under the name of its tree node. The builders below capture nothing:
// what they need, the window, the page and its form, reaches them as arguments, so they can be
// registered before a window exists.
void registrar(const char* no, MontagemPagina montar) { RegistrarPaginaConfiguracao(u(no), std::move(montar)); }

// ---------------------------------------------------------------------------

void paginasGerais() {
  // The general options and the options of this machine are two trees built alike, kept in
  // separate members and answered by separate slots. The slot gets the node itself; the column
  // number that the signal also carries is dropped by the lambda.
  registrar("Geral Rede", [](J& j, QWidget* pagina, QFormLayout* f) {
    j.TreeDirRede = arvoreOpcoes(pagina, f, "TreeDirRede");
    QObject::connect(j.TreeDirRede, &QTreeWidget::itemActivated, &j,
                     [&j](QTreeWidgetItem* no, int) { j.TreeDirRedeDblClick(no); });
  });

  // Above the tabs stands the tree of this machine's options, and the tabs below bind their fields
  // to ConfigGrL. The machine number is the one field here that is also connected to a slot of its
  // own, DbMaquinaChange, because a new number has to be acted on and not just stored.
  registrar("Micro Local", [](J& j, QWidget* pagina, QFormLayout* f) {
    j.TreeDirLocal = arvoreOpcoes(pagina, f, "TreeDirLocal");
    QObject::connect(j.TreeDirLocal, &QTreeWidget::itemActivated, &j,
                     [&j](QTreeWidgetItem* no, int) { j.TreeDirLocalDblClick(no); });
    QTabWidget* a = abas(pagina, f, "PgMicroLocal1");
    QFormLayout* empresa = aba(a, "Empresa Padrão");
    j.CampoPesquisa(empresa, j.ConfigGrL, QStringLiteral("EmpresaLocal"), u("Preencher Nome de Empresa na Inclusão com"),
                    QStringLiteral("empresa"), QStringLiteral("descricao"));
    // The list starts with an empty entry, so a machine number can be cleared with the mouse.
    // After it come the codes A0 to J9, ten letters with ten digits each, 100 in all.
    j.DbMaquina = numeroMaquina(j, empresa, "Número da Máquina", QStringList{QString()} + codigos('A', 'J', 0, 9));
    // `activated` reports a choice made by the user and stays silent when code sets the combo.
    // Showing the stored number therefore does not count as a change of number.
    QObject::connect(j.DbMaquina, &QComboBox::activated, &j, [&j](int) { j.DbMaquinaChange(j.DbMaquina->currentText()); });
    // This covers a typed number, for which the list sends no signal when the field is simply
    // left. ContextoDosCampos() is the receiver that the connection hangs on: when that object is
    // destroyed the connection goes with it, and the lambda is no longer called.
    QObject::connect(j.DbMaquina->lineEdit(), &QLineEdit::editingFinished, j.ContextoDosCampos(), [&j] {
      // editingFinished also comes when the user merely passes through the field. The modified
      // mark tells typing from visiting: the user's keys set it, while text put in by code, such
      // as a pick from the list, clears it. So a pick already reported by `activated` is not
      // reported again.
      if (j.DbMaquina->lineEdit()->isModified()) j.DbMaquinaChange(j.DbMaquina->currentText().trimmed());
      // Cleared after the change was handled, so that the next time the field is left without
      // typing it counts as a visit.
      j.DbMaquina->lineEdit()->setModified(false);
    });
    QFormLayout* pag = aba(a, "Pagamento");
    // The numbers in the captions and in the columns are one apart: "1" is stored in caixaforma2,
    // "2" in caixaforma3 and "3" in caixaforma4. These three are filled with `local` true and
    // cannot be typed in, unlike most combos filled from a table on these pages.
    cheio(j, pag, j.ConfigGrL, "caixaforma2", "Forma de Pagamento Padrão  - 1", "formapag", "descricao", true, false);
    cheio(j, pag, j.ConfigGrL, "caixaforma3", "Forma de Pagamento Padrão  - 2", "formapag", "descricao", true, false);
    cheio(j, pag, j.ConfigGrL, "caixaforma4", "Forma de Pagamento Padrão  - 3", "formapag", "descricao", true, false);
    texto(j, pag, j.ConfigGrL, "DuracaoTelaInatividade",
          "Tempo de Inatividade para aparecer Tela de Proteção com Senha em segundos.");
    memo(j, aba(a, "Descrição no Rodapé das Notas de Orçamento"), j.ConfigGrL, "obsorcamento",
         "Descrição no Rodapé das Notas de Orçamento");
    QFormLayout* auto_ = aba(a, "Pagamento Automático na Conversão de Orçamento");
    cheio(j, auto_, j.ConfigGrL, "pagamentoforma", "Forma de Pagamento", "formapag", "descricao");
    // The same pairing returns on the other payment pages: a column with "secundario" in its name
    // is filled from ccustos and captioned as the chart of accounts, one with "principal" is
    // filled from ccustop and captioned as the result centre. Swapping the two tables would offer
    // the wrong list with no error to show for it.
    cheio(j, auto_, j.ConfigGrL, "pagamentosecundario", "Centro de Plano de Contas", "ccustos", "Descricao");
    cheio(j, auto_, j.ConfigGrL, "pagamentoprincipal", "Centro de Centro de Resultado", "ccustop", "Descricao");
    QFormLayout* xml = aba(a, "Xml");
    texto(j, xml, j.ConfigGrL, "caminhoxmlcliente", "Caminho gravação Xml cliente");
    texto(j, xml, j.ConfigGrL, "caminhoxmlvenda", "Caminho gravação Xml venda");
    escolha(j, aba(a, "Dav Impressão"), j.ConfigGrL, "modelodav", "Modelo do DAV",
            lista({"A4 - jato de tinta e laser", "Carta - matricial"}), true);
  });

  registrar("Angola", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigIntegrax, "angolanif", "Nome do NIF no cadastro de Cliente");
  });

  registrar("Backup Programado", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGrL, "BackupProgramado", "Defina o Horário do Backup");
    texto(j, f, j.ConfigGrL, "ultimobackup", "Data / Hora do último Backup", SoLeitura);
  });

  registrar("Central Telefônica", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigKelvar, "centralpastarede", "Caminho na rede da pasta onde estão os Arquivos da Central");
  });

  registrar("Cadastro de Estoque", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* g = grupo(f, "Nome dos Campos Extras e Preços");
    texto(j, g, j.ConfigGeral, "NomePrecoVenda", "Preço de Venda");
    texto(j, g, j.ConfigGeral, "NomePrecoPromocao", "Preço de Promoção");
    texto(j, g, j.ConfigGeral, "NomePrecoRevenda", "Preço de Revenda");
    texto(j, g, j.ConfigGeral, "NomePrecoPromocaoRevenda", "Preço de Promoção de Revenda");
    texto(j, g, j.ConfigGeral, "NomeExtra1", "Nome Campo Extra 1");
    texto(j, g, j.ConfigGeral, "NomeExtra2", "Nome Campo Extra 2");
    texto(j, g, j.ConfigGeral, "NomeExtra3", "Nome Campo Extra 3");
    texto(j, f, j.ConfigGeral, "percentualmenorpreco",
          "% que deve ser Adicionado do Preço de Custo e colocado automaticamente no Menor Preço");
    texto(j, f, j.ConfigGeral, "caminhofotoestoque", "Caminho Padrão para foto de produto");
  });

  registrar("Cartão Fidelidade", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigKelvar, "conversaofidelidade",
          "Fator de conversão: cada compra do cliente credita o total da compra multiplicado por este fator "
          "(vazio vale 1)");
    j.CampoPesquisa(f, j.ConfigKelvar, QStringLiteral("formapagamentofidelidade"),
                    u("Forma de pagamento para contabilizar utilização de bônus fidelidade"), QStringLiteral("formapag"),
                    QStringLiteral("descricao"));
  });

  registrar("Cliente", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigIntegrax, "clienteextra1", "Nome do Extra 1");
    texto(j, f, j.ConfigIntegrax, "clienteextra2", "Nome do Extra 2");
    QLineEdit* tipo = texto(j, f, j.ConfigGeral, "vidaexibirtipocliente", "Só exibir em vida do cliente os clientes do tipo");
    j.Captura(tipo, QStringLiteral("tipocli"), QStringLiteral("Tipo"), QStringLiteral("Tipo de Cliente"));
  });

  registrar("Cobrança", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigKelvar, "CobEndereco", "Endereço Remetente");
    texto(j, f, j.ConfigKelvar, "CobCidadeEstado", "Cidade e Estado - Remetente");
    texto(j, f, j.ConfigKelvar, "CobCep", "Cep Remetente");
    texto(j, f, j.ConfigKelvar, "CobEncargos", "Encargos");
    texto(j, f, j.ConfigKelvar, "cobtelefone", "Telefone e Nome Contato - Remetente");
    texto(j, f, j.ConfigKelvar, "cobemail", "Email - Remetente");
    memo(j, f, j.ConfigKelvar, "CobMensagemCarta", "Mensagem Especial para Corpo das Cartas de Cobrança");
  });

  registrar("Configuração de Formulário", [](J& j, QWidget*, QFormLayout* f) {
    const struct {
      const char* nome;
      const char* rotulo;
      const char* janela;
    } botoes[] = {{"ConfigFatura", "Configurar Fatura / Duplicata", "TDefineFatura"},
                  {"Button1", "Configurar Carnê", "TDefineCarne"},
                  {"ConfigurarBoleto", "Configurar Boleto Bancário", "TDefineBoleto"},
                  {"ConfigurarCheque", "Configurar Impressão Cheque", "TDefineCheque"}};
    // One button for each row of the table above, each opening the form designer for the window
    // class named in its row. Another design is added by adding a row; nothing else here needs to
    // change.
    for (const auto& b : botoes) {
      QPushButton* bt = botaoPagina(f, b.nome, b.rotulo);
      // Copied into a string of its own and captured by value. The click comes long after this
      // builder has returned, when the local table and the loop variable no longer exist, so a
      // reference to either would dangle.
      const QString janela = u(b.janela);
      QObject::connect(bt, &QPushButton::clicked, &j, [janela] { AbrirDesenhoFormulario(janela); });
    }
  });

  registrar("Clínica", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGeral, "RODAPE1", "Dados para o Rodapé");
    texto(j, f, j.ConfigGeral, "RODAPE2", "");
    texto(j, f, j.ConfigGeral, "DIASVALIDADE", "Validade para Orçamento ( Dias )");
    // Apart from letter case this is the same ConfigGeral column that the sales page binds as
    // descontomaximo. The two pages edit one setting, and a change of meaning on one of them
    // reaches the other.
    texto(j, f, j.ConfigGeral, "DESCONTOMAXIMO", "% de Desconto Máximo");
    escolha(j, f, j.ConfigGeral, "tipoclinica", "Tipo de Clínica", lista({"Dentária", "Estética", "Geral", "Médica"}));
    auto* logo = figura(f, "Imagem", "Logomarca da Clínica", QSize(140, 60));
    // The window keeps the picture control so that its own code can show the stored logo. The
    // click goes to ImagemClick through a lambda that captures the window by reference, which
    // holds as long as the page does not outlive the window.
    j.FotoClinica = logo;
    logo->AoClicar = [&j] { j.ImagemClick(); };
  });

  registrar("Email", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGeral, "servidor", "Servidor SMTP");
    texto(j, f, j.ConfigGeral, "conta", "Nome da Conta");
    texto(j, f, j.ConfigGeral, "senha", "Senha");
    texto(j, f, j.ConfigGeral, "emailporta", "Número da porta");
    escolha(j, f, j.ConfigGeral, "emailprotocolossl", "Protocolo SSL",
            lista({"Não usar", "Implicit (TLS Connection)", "Explicit (STARTTLS)"}));
  });

  registrar("Solvetra", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgSolvetra1");
    cliente(j, aba(a, "Geral"), j.ConfigKelvar, "SolvetraPagamentoCliente", "Cliente Padrão");
    memo(j, aba(a, "Serviço"), j.ConfigKelvar, "SolvetraServicoMemo",
         "Dados fixos sobre pagamento, facilidade e garantia da ordem de serviço");
    memo(j, aba(a, "Orçamento"), j.ConfigKelvar, "SolvetraOrcamentoMemo",
         "Dados fixos sobre pagamento, facilidade e garantia do orçamento");
  });

  registrar("Grade", [](J& j, QWidget*, QFormLayout* f) {
    const struct {
      const char* coluna;
      const char* rotulo;
      const char* tabela;
    } grades[] = {{"titulograde1", "Titulo da descrição 1 da grade", "gradedesc1"},
                  {"titulograde2", "Titulo da descrição 2 da grade", "gradedesc2"}};
    // The two grid titles are ordinary text fields whose captions are turned into links. The field
    // has to be added first, since the caption label is created together with its row and is then
    // looked up through the form.
    for (const auto& g : grades) {
      QLineEdit* e = j.CampoTexto(f, j.ConfigGeral, u(g.coluna), u(g.rotulo));
      // The caption opens the table of the grid's descriptions.
      if (auto* rotulo = qobject_cast<QLabel*>(f->labelForField(e))) {
        const QString tabela = u(g.tabela);
        rotulo->setObjectName(tabela == QLatin1String("gradedesc1") ? QStringLiteral("LbCodigoServico")
                                                                    : QStringLiteral("JvLabel1"));
        // The caption has to contain an anchor for QLabel to send linkActivated. The target "#" is
        // a dummy, as the lambda does not look at it.
        rotulo->setText(QStringLiteral("<a href=\"#\">") + u(g.rotulo) + QStringLiteral("</a>"));
        QObject::connect(rotulo, &QLabel::linkActivated, &j, [tabela, e] {
          // The table name is passed together with a second name made from it, so "gradedesc1" is
          // accompanied by "gradedesc1ver". The lambda holds its own copy of the name, because the
          // row it came from is gone by the time of the click.
          Modulos().Chamar(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
                           {tabela, QString(), tabela + QStringLiteral("ver")}, ModoAbertura::Nova);
          // Returns the keys to the title field once the call has come back, so that work goes on
          // at the field whose caption was clicked.
          e->setFocus();
        });
      }
    }
  });

  registrar("Internet e FTP", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* g = grupo(f, "Dados para Transferência de dados entre Empresas via Internet");
    texto(j, g, j.ConfigGrL, "usuarioprovedor", "Usuário para acesso ao Provedor");
    texto(j, g, j.ConfigGrL, "senhaprovedor", "Senha  para acesso ao Provedor", Mascarado);
    texto(j, g, j.ConfigGrL, "enderecoftp", "Endereço do Site para FTP");
    texto(j, g, j.ConfigGrL, "usuarioftp", "Usuário para acesso a FTP");
    texto(j, g, j.ConfigGrL, "senhaftp", "Senha para acesso a FTP", Mascarado);
    cheio(j, g, j.ConfigGrL, "matrizftp", "Nome da Empresa Matriz", "empresa", "Descricao");
    cheio(j, g, j.ConfigGrL, "filialftp", "Nome da Empresa Filial", "empresa", "Descricao");
  });

  registrar("Tessara", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigKelvar, "boletovalor", "Valor do Atendimento Avulso");
    texto(j, f, j.ConfigKelvar, "projetoalertaocorrencia", "Tempo de Alerta para atividades Agendadas (min)");
    texto(j, f, j.ConfigKelvar, "empresaatendimentoavulso", "Empresa Lançamento valor avulso");
  });
}

// The pages for fiscal documents, notes, orders and payments. Most fields bind ConfigGeral, the
// table shared by the whole program, while printers and device models go to ConfigGrL. Several
// columns appear on more than one page, so before renaming or removing a field search the file for
// its column, for example empresa or cidadeempresa.
void paginasDocumentos() {
  registrar("Nota Fiscal", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* g = grupo(f, "Preencher Inicialmente a Nota Fiscal com :");
    cheio(j, g, j.ConfigGeral, "natureza", "Natureza da Operação", "natureza", "codigo");
    texto(j, g, j.ConfigGeral, "isspadrao", "ISS padrão na Impressão da Nota Fiscal");
    QComboBox* impressora = escolha(j, g, j.ConfigGrL, "impressoranotafiscal", "Impressora Padrão local Nota Fiscal", {});
    // The combo is created without items, and this mark is what identifies it as a list of
    // printers. The handler on the printers page looks for the property and refills each combo
    // that has it, so a printer field without the mark would keep an outdated list after a change.
    impressora->setProperty("Impressoras", true);
    texto(j, g, j.ConfigGeral, "perinss", "% INSS");
    texto(j, g, j.ConfigGeral, "perpis", "% PIS");
    texto(j, g, j.ConfigGeral, "percofins", "% COFINS");
    texto(j, g, j.ConfigGeral, "percsll", "% CSLL");
    texto(j, g, j.ConfigGeral, "perirrf", "% IRRF");
    QFormLayout* obs = grupo(f, "Informações Complementares");
    // Six numbered columns, Obs1 to Obs6. CampoTexto is called directly instead of texto(),
    // because the names are put together as QStrings and texto() takes plain literals.
    for (int i = 1; i <= 6; ++i)
      j.CampoTexto(obs, j.ConfigGeral, QStringLiteral("Obs%1").arg(i), QStringLiteral("Observação %1").arg(i));
    const struct {
      const char* nome;
      const char* rotulo;
      const char* janela;
    } botoes[] = {{"ConfigNotaFiscal", "Configurar Nota Fiscal Venda e Serviço", "TDefineFiscal"},
                  {"ConfigFiscalServico", "Configurar Nota Fiscal de Serviço", "TDefineServico"},
                  {"ConfigNotaFatura", "Configurar Nota Fiscal de Serviço e Fatura", "TDefineServicoFatura"}};
    for (const auto& b : botoes) {
      QPushButton* bt = botaoPagina(f, b.nome, b.rotulo);
      const QString janela = u(b.janela);
      QObject::connect(bt, &QPushButton::clicked, &j, [janela] { AbrirDesenhoFormulario(janela); });
    }
  });

  registrar("Nota Fiscal Eletrônica", [](J& j, QWidget*, QFormLayout* f) {
    j.CbAtividades = new QComboBox;
    j.CbAtividades->setObjectName(QStringLiteral("CbAtividades"));
    j.CbAtividades->setEditable(true);
    f->addRow(u("Escolha a Atividade a ser adicionada"), j.CbAtividades);
    // textActivated comes when the user picks or confirms an activity, not when code fills the
    // combo. The combo is not bound to a column: it is the entry for the list below, and the
    // window's slot takes over the chosen text.
    QObject::connect(j.CbAtividades, &QComboBox::textActivated, &j, &J::CbAtividadesChange);
    j.ListaAtividades = new QListWidget;
    j.ListaAtividades->setObjectName(QStringLiteral("ListaAtividades"));
    f->addRow(u("Lista de atividades para soma do IPI na base do ICMS"), j.ListaAtividades);
    QObject::connect(botaoPagina(f, "AtividadeExcluirSelec", "Excluir Atividade"), &QPushButton::clicked, &j,
                     &J::AtividadeExcluirSelecClick);
    texto(j, f, j.ConfigGeral, "cstipi", "Código cst Ipi padrão");
    texto(j, f, j.ConfigGeral, "cstpis", "Código cst Pis padrão");
    texto(j, f, j.ConfigGeral, "cstcofins", "Código cst Cofins padrão");
  });

  registrar("Nota Fiscal Eletrônica de Serviço", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "nfesrps", "Informação que deve aparecer na RPS");
    texto(j, f, j.ConfigIntegrax, "CprNfeServicoCodigoServico", "Código do serviço para geração da nota pelo financeiro");
  });

  registrar("Nota Simples", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGeral, "empresa", "Nome da Empresa");
    texto(j, f, j.ConfigGeral, "enderecoempresa2", "( Endereço + CGC + Telefone ) para o topo das Notas");
    texto(j, f, j.ConfigGeral, "enderecoempresa1", "Mensagem que deve aparecer no Topo das Notas");
    QFormLayout* g = grupo(f, "Defina o Nome do Cabeçalho das Notas Simples");
    texto(j, g, j.ConfigGeral, "TituloVenda", "Na Venda");
    texto(j, g, j.ConfigGeral, "TituloCompra", "Na Compra");
    texto(j, g, j.ConfigGeral, "TituloEntInterna", "Na Entrada Interna");
    texto(j, g, j.ConfigGeral, "TituloPedido", "No Pedido do Cliente");
    texto(j, g, j.ConfigGeral, "TituloSaiInterna", "Na Saída Interna");
    texto(j, g, j.ConfigGeral, "TituloDevCliente", "Na Devolução Cliente");
    texto(j, g, j.ConfigGeral, "TituloDevFornecedor", "Na Devolução Fornecedor");
    texto(j, g, j.ConfigGeral, "TituloOrcamento", "No Orçamento");
    texto(j, g, j.ConfigGeral, "TituloOrdemServico", "Na Ordem de Serviço");
  });

  registrar("Orçamento", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "orcamentomemo",
         "Dados sobre forma de pagamento e garantia que deve aparecer na impressão Nota de Orçamento");
  });

  registrar("Ordem de Serviço", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "servicomemo",
         "Dados sobre Forma de Pagamento e Garantia que deve aparecer no Corpo da Ordem de Serviço");
    QLineEdit* func = texto(j, f, j.ConfigGeral, "ServicoFuncionario", "Funcionário Padrão na Inclusão");
    j.Captura(func, QStringLiteral("vendedor"), QStringLiteral("Nome"), u("Relação de Funcionários"), u(kFuncionarioAtivo));
    cliente(j, f, j.ConfigGeral, "clientepadrao", "Cliente Padrão na Inclusão", false);
  });

  registrar("Pagamento", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* venda = grupo(f, "Dados complementares do Pagamento em Venda, Pedido, Ordem Serviço etc");
    cheio(j, venda, j.ConfigIntegrax, "VendaCustoPrincipal", "Centro de Resultado", "ccustop", "Descricao");
    cheio(j, venda, j.ConfigIntegrax, "VendaCustoSecundario", "Plano de Contas", "ccustos", "Descricao");
    cheio(j, venda, j.ConfigIntegrax, "VendaFormaPagamento", "Forma de Pagamento", "formapag", "descricao");
    funcionario(j, venda, j.ConfigIntegrax, "vendavendedor", "Nome do Vendedor");
    // This field and a few like it call Captura without setting a tooltip rule. The user gets the
    // search picture for the accounts, but nothing is attached here that would check a typed name
    // against the table.
    QLineEdit* conta = texto(j, venda, j.ConfigIntegrax, "VendaContaCliente", "Conta de Depósito");
    j.Captura(conta, QStringLiteral("conta"), QStringLiteral("ClienteConta"), QStringLiteral("Contas"));
    QFormLayout* prazo = grupo(f, "Venda dias para Pagamento a Prazo");
    // The due days are six separate columns, Parcela1 to Parcela6, shown as P1 to P6.
    for (int i = 1; i <= 6; ++i)
      j.CampoTexto(prazo, j.ConfigIntegrax, QStringLiteral("Parcela%1").arg(i), QStringLiteral("P%1").arg(i));
    QFormLayout* compra = grupo(f, "Dados complementares do Pagamento em Compra de Produtos");
    cheio(j, compra, j.ConfigIntegrax, "CompraCustoPrincipal", "Centro de Resultado", "ccustop", "Descricao");
    cheio(j, compra, j.ConfigIntegrax, "CompraCustoSecundario", "Plano de Contas", "ccustos", "Descricao");
    cheio(j, compra, j.ConfigIntegrax, "CompraContaCliente", "Conta de Saque", "conta", "clienteconta");
    cheio(j, compra, j.ConfigIntegrax, "CompraFormaPagamento", "Forma de Pagamento", "formapag", "descricao");
    funcionario(j, compra, j.ConfigIntegrax, "CompraVendedor", "Nome do Vendedor");
  });

  registrar("País", [](J& j, QWidget*, QFormLayout* f) {
    j.NomePais = new QComboBox;
    j.NomePais->setObjectName(QStringLiteral("NomePais"));
    // The combo is not bound to a column through CampoLista; the window keeps it in NomePais. It
    // starts on the first item, BRASIL, and since it is not editable setCurrentText has an effect
    // only when the text is one of the three, so an unknown country leaves BRASIL showing.
    j.NomePais->addItems(lista({"BRASIL", "ANGOLA", "JAPÃO"}));
    // FormProceda is a global form and may not exist when the page is built; the page is then
    // built without taking the country over.
    if (FormProceda) j.NomePais->setCurrentText(FormProceda->GlobalPais.Text);
    f->addRow(u("País"), j.NomePais);
  });

  registrar("Pedido de Cliente", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "pedidomemo",
         "Dados sobre forma de pagamento e garantia que deve aparecer na impressão Nota de Pedido do Cliente");
  });

  registrar("Tablet", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* g = grupo(f, "Tablet Vendedor móvel");
    texto(j, g, j.ConfigTablet, "pastausotablet", "Nome da pasta utilizada");
    escolha(j, g, j.ConfigTablet, "conexaoutilizada", "Provedor utilizado", lista({"", "Dropbox", "Google Drive"}));
  });

  registrar("Ponto Eletrônico", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "pontoserial",
         "Relação de seriais de micros que podem efetivar registro de ponto eletrônico");
    escolha(j, f, j.ConfigGrL, "pontobiometrico", "Modelo do Leitor Biometrico", lista({"", "Control ID628"}));
  });

  registrar("Pré Pedido", [](J& j, QWidget*, QFormLayout* f) {
    memo(j, f, j.ConfigGeral, "prepedidomemo",
         "Dados sobre forma de pagamento e garantia que deve aparecer na impressão Nota de Pré Pedido");
  });

  registrar("Produção", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgProducao1");
    QFormLayout* par = aba(a, "Parametros");
    QFormLayout* titulos = grupo(par, "Título das Características do Produto a Produzir");
    // The column numbers are padded to two digits, in base 10 with "0" as the filler: 1 gives
    // titulo01 and 12 gives titulo12. Without the padding the first nine names would not match the
    // columns.
    for (int i = 1; i <= 12; ++i)
      j.CampoTexto(titulos, j.ConfigProducao, QStringLiteral("titulo%1").arg(i, 2, 10, QLatin1Char('0')),
                   i == 11 ? u("Título 1") : u("Título ") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    texto(j, par, j.ConfigProducao, "tempoentregapadraoproducao", "Tempo de Entrega Padrão");
    validado(j, par, j.ConfigProducao, "tiposervicopadraoproducao", "Ocorrência Padrão", "tabocor", "ocorrencia",
             "Tabela de Ocorrências");
    QFormLayout* pag = aba(a, "Pagamento");
    cliente(j, pag, j.ConfigProducao, "pagamentoclienteproducao", "Cliente Padrão");
    cheio(j, pag, j.ConfigProducao, "pagamentosecundarioproducao", "Plano de Contas", "ccustos", "Descricao");
    cheio(j, pag, j.ConfigProducao, "pagamentoprincipalproducao", "Centro de Resultado", "ccustop", "Descricao");
    cheio(j, pag, j.ConfigProducao, "pagamentoformaproducao", "Forma de Pagamento", "formapag", "descricao");
    // The box is made inside the tab and its title carries the long explanation, which is why the
    // text area itself needs no caption.
    memo(j, grupo(aba(a, "Ordem de Produção"),
                  "Dados Fixos sobre Pagamento, Facilidade e Garantia que deve aparecer na Impressão da O.P."),
         j.ConfigProducao, "observacaoproducao", "");
    memo(j, aba(a, "Orçamento"), j.ConfigProducao, "observacaoorcamentoproducao",
         "Dados Fixos sobre Pagamento, Facilidade e Garantia que deve aparecer na Impressão do Orçamento");
  });

  registrar("Kelvar", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgKelvar1");
    QFormLayout* pop = aba(a, "POP3");
    texto(j, pop, j.ConfigKelvar, "pop3servidor", "Servidor");
    texto(j, pop, j.ConfigKelvar, "pop3conta", "Nome da Conta");
    texto(j, pop, j.ConfigKelvar, "pop3senha", "Senha", Mascarado);
    texto(j, pop, j.ConfigKelvar, "pop3email", "Email Assinatura");
    texto(j, pop, j.ConfigKelvar, "pop3porta", "Porta (110)");
    j.CampoPesquisa(pop, j.ConfigGrL, QStringLiteral("KelvarLogin"), u("Usuário do Login atutomático"),
                    QStringLiteral("vendedor"), QStringLiteral("apelido"));
    // This password is a plain edit and not a bound field, unlike the others on the page. The
    // window reaches it through SenhaKelvar, and whatever loads or stores it has to do so itself.
    j.SenhaKelvar = new QLineEdit;
    j.SenhaKelvar->setObjectName(QStringLiteral("SenhaKelvar"));
    j.SenhaKelvar->setEchoMode(QLineEdit::Password);
    pop->addRow(u("Senha do Login atutomático"), j.SenhaKelvar);
    QFormLayout* smtp = aba(a, "SMTP");
    texto(j, smtp, j.ConfigKelvar, "smtpservidor", "Servidor");
    texto(j, smtp, j.ConfigKelvar, "smtpconta", "Nome da Conta");
    texto(j, smtp, j.ConfigKelvar, "smtpsenha", "Senha", Mascarado);
    texto(j, smtp, j.ConfigKelvar, "smtpporta", "Porta (25)");
    QFormLayout* ftp = aba(a, "FTP");
    texto(j, ftp, j.ConfigKelvar, "ftpsenha", "Senha", Mascarado);
    texto(j, ftp, j.ConfigKelvar, "ftpusuario", "Login");
  });

  registrar("Relatórios", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgRelatorios1");
    escolha(j, aba(a, "Método de Calculo"), j.ConfigKelvar, "metodocalculopercentual",
            "Forma de Cálculo Percentual de Lucro", lista({"Aritimética", "Ponderada"}), true);
    QFormLayout* baixa = aba(a, "Baixa Automática em Extrato por Vendedor");
    QFormLayout* devedor = grupo(baixa, "Lançamento do Saldo Devedor do Funcionário");
    cheio(j, devedor, j.ConfigKelvar, "extratocustoprincipal", "Centro de Resultado", "ccustop", "Descricao");
    cheio(j, devedor, j.ConfigKelvar, "extratocustosecundario", "Plano de Contas", "ccustos", "Descricao");
    QFormLayout* ajuste =
        grupo(baixa, "Lançamento do Ajuste em Contas a Pagar do Saldo que o Funcionário tem que receber");
    cheio(j, ajuste, j.ConfigKelvar, "ajustecustoprincipal", "Centro de Resultado", "ccustop", "Descricao");
    cheio(j, ajuste, j.ConfigKelvar, "ajustecustosecundario", "Plano de Contas", "ccustos", "Descricao");
    cheio(j, ajuste, j.ConfigKelvar, "ajusteformapagamento", "Forma de Pagamento", "formapag", "descricao");
    cheio(j, ajuste, j.ConfigKelvar, "ajustecontacorrente", "Conta Saque", "conta", "clienteconta");
    cheio(j, baixa, j.ConfigKelvar, "extratocontadeposito", "Conta Depósito para os recebimentos pendentes", "conta",
          "clienteconta");
    cheio(j, baixa, j.ConfigKelvar, "extratocontasaque", "Conta de Saque para os Pagamentos Pendentes", "conta",
          "clienteconta");
    cheio(j, baixa, j.ConfigKelvar, "extratoempresa", "Empresa Padrão", "empresa", "Descricao");
  });

  registrar("Revenda", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGrL, "revendanome", "Nome Empresa (se tiver):");
    texto(j, f, j.ConfigGrL, "revendafone", "Telefone Contato Completo:");
    texto(j, f, j.ConfigGrL, "revendacontato", "Nome Contato:");
    texto(j, f, j.ConfigGrL, "revendahomepage", "Home-Page (se tiver):");
    texto(j, f, j.ConfigGrL, "revendaemail", "E-mail (se tiver):");
  });

  registrar("Sped, Sintegra e DMS", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGeral, "CNPJEmpresa", "C.N.P.J.");
    texto(j, f, j.ConfigGeral, "InscricaoEstadualEmpresa", "Inscrição Estadual");
    texto(j, f, j.ConfigGeral, "INSCRICAOMUNICIPAL", "Inscrição Municipal");
    texto(j, f, j.ConfigGeral, "RazaoSocial", "Razão Social");
    texto(j, f, j.ConfigGeral, "fantasiaempresa", "Fantasia");
    // The length named in the caption is enforced on the edit as well; the two are written
    // separately, so change them together. The other captions of this page that state a length
    // follow the same pattern: 22, 15, 8 and 28.
    texto(j, f, j.ConfigGeral, "Endereco", "Endereço (34 Caracteres)")->setMaxLength(34);
    texto(j, f, j.ConfigGeral, "Numero", "Número", Maiusculas);
    texto(j, f, j.ConfigGeral, "Complemento", "Complemento  (22 Caracteres)")->setMaxLength(22);
    texto(j, f, j.ConfigGeral, "Bairro", "Bairro (15 Caracteres)")->setMaxLength(15);
    texto(j, f, j.ConfigGeral, "cidadeempresa", "Cidade");
    texto(j, f, j.ConfigGeral, "Cep", "CEP (8 Caracteres)")->setMaxLength(8);
    texto(j, f, j.ConfigGeral, "SiglaEstado", "Sigla do Estado", Maiusculas);
    texto(j, f, j.ConfigGeral, "Telefone", "Telefone (DDD+Num)");
    texto(j, f, j.ConfigGeral, "FaxEstado", "Fax (DDD+Num)", Maiusculas);
    texto(j, f, j.ConfigGeral, "Contato", "Nome Contato (28 Caracteres)")->setMaxLength(28);
    texto(j, f, j.ConfigGeral, "CodigoConvenio", "Código Convênio", Maiusculas);
    texto(j, f, j.ConfigGeral, "CodigoNatureza", "Natureza Operação", Maiusculas);
    texto(j, f, j.ConfigGeral, "CodigoArquivo", "Código Arquivo", Maiusculas);
    texto(j, f, j.ConfigGeral, "atividade", "Código da Atividade (DMS)");
    texto(j, f, j.ConfigGeral, "codigocnae", "Código CNAE");
  });

  registrar("Sped Fiscal dados contador", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigSped, "spedcontadornome", "Nome do Contador");
    texto(j, f, j.ConfigSped, "spedcontadorcpf", "CPF");
    texto(j, f, j.ConfigSped, "spedcontadorcrc", "CRC");
    texto(j, f, j.ConfigSped, "spedcontadorcnpj", "CNPJ");
    texto(j, f, j.ConfigSped, "spedcontadorcep", "CEP");
    texto(j, f, j.ConfigSped, "spedcontadorendereco", "Endereço");
    texto(j, f, j.ConfigSped, "spedcontadornum", "Número");
    texto(j, f, j.ConfigSped, "spedcontadorcomplemento", "Complemento");
    texto(j, f, j.ConfigSped, "spedcontadorcidade", "Cidade");
    texto(j, f, j.ConfigSped, "spedcontadorcidadecodigo", "Código Cidade");
    texto(j, f, j.ConfigSped, "SpedCodigoReceitaIcms", "Código da Receita do ICMS a Recolher (E116)");
    texto(j, f, j.ConfigSped, "SpedDiaVencimentoIcms", "Dia do Vencimento do ICMS no Mês Seguinte (E116)")
        ->setMaxLength(2);
  });

  registrar("Tele Marketing", [](J& j, QWidget*, QFormLayout* f) {
    QFormLayout* g = grupo(f, "Dias para Gerar Pós Venda");
    // Five columns, posvendadias1 to posvendadias5, shown as D1 to D5.
    for (int i = 1; i <= 5; ++i)
      j.CampoTexto(g, j.ConfigKelvar, QStringLiteral("posvendadias%1").arg(i), QStringLiteral("D%1").arg(i));
  });

  registrar("Variavéis Globais", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgVariaveis1");
    QFormLayout* g = aba(a, "Principal");
    texto(j, g, j.ConfigGeral, "Decimais", "Decimais em Valor");
    texto(j, g, j.ConfigIntegrax, "jurosmora", "% Juros de Mora dia");
    texto(j, g, j.ConfigIntegrax, "multaatraso", "% Multa por Atraso");
    escolha(j, g, j.ConfigGeral, "FORMATODATA", "Formato da Data", lista({"dd/mm/yy", "dd/mm/yyyy"}));
    cheio(j, g, j.ConfigGeral, "atividadebloqueio", "Não permitir vendas para cliente com este tipo de atividade",
          "atividad", "atividade", false, false);
    cheio(j, g, j.ConfigGeral, "estadoempresa", "Estado da sua Empresa", "estado", "descricao");
    texto(j, g, j.ConfigGeral, "cidadeempresa", "Cidade da sua Empresa", Maiusculas);
    texto(j, g, j.ConfigGeral, "descartardigitos",
          "é o número de dígitos da esquerda para direita que deve desprezar no Código de Fábrica");
    texto(j, g, j.ConfigGeral, "lucrominimovenda", "% mínimo de lucro na venda");
    texto(j, g, j.ConfigGeral, "percentualdevolucaoconsignacao",
          "% da última venda permitido para devolução e devolução de consignação");
    texto(j, g, j.ConfigGeral, "enderecoservidorloginrede", "Nome do servidor para login automático na entrada da senha");
    texto(j, g, j.ConfigKelvar, "valorsalariominimo", "Valor Salário Mínimo");
    texto(j, g, j.ConfigKelvar, "validadesalariominimo", "Validade Salário Mínimo");
    const struct {
      const char* titulo;
      const char* centro;
      const char* plano;
      const char* tipos;
    } baixas[] = {{"Baixa Automática Tarifa", "baixacentroresultadotarifa", "baixaplanocontatarifa", "tipox='D' or tipox='A'"},
                  {"Baixa Automática Juros pago pelo cliente", "baixacentroresultadojuros", "baixaplanocontajuros",
                   "tipox='R' or tipox='A'"},
                  {"Taxa cartão de crédito lançamento automático", "cartaoprincipal", "cartaosecundario",
                   "tipox='D' or tipox='A'"}};
    // Each row becomes a tab with two checked fields, the result centre from ccustop and the chart
    // of accounts from ccustos, both limited by the same condition. The interest tab asks for
    // tipox 'R' or 'A', while the bank fee and card fee tabs ask for 'D' or 'A', so an account
    // offered on one tab may be refused on another.
    for (const auto& b : baixas) {
      QFormLayout* s = aba(a, b.titulo);
      validado(j, s, j.ConfigIntegrax, b.centro, "Centro de Resultado", "ccustop", "descricao", "Centro de Resultado",
               b.tipos);
      validado(j, s, j.ConfigIntegrax, b.plano, "Plano de Contas", "ccustos", "descricao", "Plano de Contas", b.tipos);
    }
  });

  registrar("Vendas", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGeral, "descontomaximo",
          "Desconto % Máximo no Produto / Serviço em Movimentação de Produto e no Total Geral");
    texto(j, f, j.ConfigIntegrax, "diasatrasobloqueio",
          "Quantidade de dias de Atrazo em algum pagamento para bloqueio de do Cliente");
    texto(j, f, j.ConfigGeral, "unidadeinteira", "Unidades Exclusivamente Inteiras (UND,CX)", Maiusculas);
    cliente(j, f, j.ConfigGeral, "VendaClientePadrao", "Cliente Padrão");
    memo(j, f, j.ConfigGeral, "vendamemo",
         "Dados sobre Forma de Pagamento e Garantia que deve aparecer no Corpo da Nota de Venda");
  });
}

// The pages of the point of sale. They write nearly everything to ConfigGrL and overlap:
// caixacliente, caixaviasvenda and NumeroCaixa can be edited from both pages, so a value set on
// one is the value of the other as well.
void paginasCaixa() {
  registrar("Frente de Caixa", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgFrentedeCaixa1");
    QFormLayout* cx = aba(a, "Caixa");
    escolha(j, cx, j.ConfigGrL, "caixapapel", "Tipo do Papel",
            lista({"A4", "A5", "BEMATECH - MP20CI", "BEMATECH - MP20MI", "BEMATECH - TERMICA", "BOBINA", "BOBINA 10 cm",
                   "BOBINA 12 cm", "BOBINA 12 cm sem Código de Barra", "BOBINA 15 cm", "BOBINA 7 cm",
                   "BOBINA DIRETO NA IMPRESSORA", "CARTA", "CARTA RAPIDO", "CARTA RAPIDO COMPRIMIDA",
                   "ESPECIAL COM DOLAR", "NOTA FISCAL", "PERSONALIZADO"}));
    numeroMaquina(j, cx, "Número do Caixa / Número da Máquina", QStringList{QString()} + codigos('A', 'D', 1, 9));
    texto(j, cx, j.ConfigGrL, "titulocaixa", "Titulo da Nota de Venda");
    cliente(j, cx, j.ConfigGrL, "caixacliente", "Cliente Padrão na Venda do Caixa");
    funcionario(j, cx, j.ConfigGrL, "caixavendedor", "Vendedor Padrão na Venda do Caixa");
    texto(j, cx, j.ConfigGrL, "caixaviasvenda", "Número de vias na impressão caixa");
    QFormLayout* bal = aba(a, "Balcão");
    texto(j, bal, j.ConfigGrL, "titulobalcao", "Titulo da Nota de Balcão");
    escolha(j, bal, j.ConfigGrL, "balcaopapel", "Tipo do Papel do Balcão e Orçamento",
            lista({"A4", "A5", "BEMATECH - MP20MI", "BOBINA", "BOBINA 12 cm", "BOBINA 12 cm sem Código de Barra",
                   "BOBINA 12 cm com Localização", "BOBINA 15 cm", "BOBINA 16 cm", "BOBINA 7 cm", "CARTA",
                   "CARTA RAPIDO", "CARTA RAPIDO COMPRIMIDA", "ESPECIAL COM DOLAR", "PERSONALIZADO"}));
    funcionario(j, bal, j.ConfigGrL, "balcaovendedor", "Vendedor Padrão");
    cliente(j, bal, j.ConfigGrL, "balcaocliente", "Cliente Padrão", false);
    QFormLayout* exp = aba(a, "Expedição");
    escolha(j, exp, j.ConfigGrL, "expedicaopapel", "Tipo do Papel na Expedição",
            lista({"A4", "CARTA", "PERSONALIZADO", "BOBINA 15 CM"}));
    texto(j, exp, j.ConfigGrL, "tituloexpedicao", "Titulo da Nota de Expedição");
    QFormLayout* out = aba(a, "Outros");
    // One list serves two fields, the order used in printing and the order used on the screen.
    // Changing an entry changes both.
    const QStringList ordens = lista({"CRONOLÓGICA", "CÓDIGO INTERNO", "CÓDIGO DE FÁBRICA", "DESCRIÇÃO"});
    escolha(j, out, j.ConfigGrL, "ordemimpressao", "Ordem de Impressao Nota Simples", ordens);
    escolha(j, out, j.ConfigGrL, "ORDEMPRODUTOS", "Ordem de Exibicão em Tela", ordens);
    QLineEdit* fisica = texto(j, out, j.ConfigGrL, "FORMAPAGAMENTOPESSOAFISICA", "Forma Pag Pessoa Física Libera com Senha",
                              Maiusculas);
    j.Captura(fisica, QStringLiteral("formapag"), QStringLiteral("descricao"), QStringLiteral("Formas de Pagamento"),
              QString(), true);
    texto(j, out, j.ConfigGrL, "FormaPagamentoSenha",
          "Formas de Pagamento que devem pedir Senha Especial para Liberação (Coloque entre virgulas)", Maiusculas);
    texto(j, out, j.ConfigGrL, "FormaPagamentoDias",
          "Formas de Pagamento que devem pedir dias para Pagamento (Coloque entre virgulas)", Maiusculas);
    texto(j, out, j.ConfigGrL, "formapagamentocomprovante",
          "Formas de Pagamento que devem imprimir documento de reconhecimento de Dívida (Coloque entre virgulas)",
          Maiusculas);
    texto(j, out, j.ConfigGrL, "perliberacaolimitecredito", "% Máximo de liberação na Venda no valor do Limite de Crédito");
    QLineEdit* excessao = texto(j, out, j.ConfigGrL, "pagamentoexcessao", "Lançar para Contas Receber Forma Pagamento Abaixo");
    j.Captura(excessao, QStringLiteral("formapag"), QStringLiteral("descricao"), QStringLiteral("Formas de Pagamento"),
              QString(), true);
    QLineEdit* sangria = texto(j, out, j.ConfigGrL, "contasangria", "Conta depósito no DOC automático para Financeiro na SANGRIA");
    j.Captura(sangria, QStringLiteral("conta"), QStringLiteral("ClienteConta"), QStringLiteral("Contas"));
    texto(j, out, j.ConfigGrL, "TipoPrecoAplicar",
          "Pratique o Preço definido nesta Opção  (1=todos 2=venda 3=promoção 4=revenda 5=promoção revenda)");
    QFormLayout* conc = aba(a, "Concentrador");
    escolha(j, conc, j.ConfigGrL, "concentradormodelo", "Modelo Concentrador", lista({"", "Company Tech"}));
    escolha(j, conc, j.ConfigGrL, "concentradorporta", "Porta Concentrador",
            lista({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}));
    texto(j, conc, j.ConfigLumeNegro, "lumebombatimer", "Timer de leitura do concentrador", Maiusculas);
  });

  registrar("Melvora", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgMelvora1");
    QFormLayout* m = aba(a, "Principal");
    texto(j, m, j.ConfigGrL, "microterminaltimeout", "Time Out");
    texto(j, m, j.ConfigGrL, "refreshmesa", "Tempo Refresh Mesa (segundos)");
    funcionario(j, m, j.ConfigGrL, "motoboypadrao", "Garçom / Moto Boy Padrão");
    cliente(j, m, j.ConfigGrL, "caixacliente", "Cliente Padrão");
    // This list starts at A0 while the other letters start at 1, so it is joined from two calls:
    // A0 to A9 and then B1 to D9, 10 + 27 = 37 codes. It has no empty entry, but the field can
    // still be emptied by typing.
    numeroMaquina(j, m, "Número do Caixa", codigos('A', 'A', 0, 9) + codigos('B', 'D', 1, 9));
    texto(j, m, j.ConfigGrL, "MesaPadrao", "Mesa Padrão");
    // Created without items and filled on the next statement with the sectors found in the table
    // mesas, leaving out rows that have none. The choice of connection guards against a missing
    // FormProceda: a null pointer is passed on then, instead of an address taken through a null
    // form.
    QComboBox* setor = escolha(j, m, j.ConfigGrL, "MelvoraSetor", "Setor Exibição Mesas", {});
    TConfiguracaoGlobal::Preencher(setor, FormProceda ? &FormProceda->VarnelRede : nullptr, QStringLiteral("mesas"),
                                   QStringLiteral("setor"), QStringLiteral("setor<>'' and setor is not null"));
    escolha(j, m, j.ConfigGrL, "MelvoraPerfil", "Perfil do Melvora",
            lista({"Loja", "Restaurante", "Bar", "Caféteria", "Lanchonete"}));
    texto(j, m, j.ConfigMelvora, "melvoratemposempedido", "Tempo Inatividade de Pedido Mesa (min)");
    texto(j, m, j.ConfigMelvora, "melvoraqtdemaximaitens", "Qtde máxima de itens que pode ser lançado");
    validado(j, m, j.ConfigGrL, "formapagamentoassinatura", "Forma de Pagamento Conta Assinada para Acerto Posterior",
             "formapag", "descricao", "Formas de Pagamento");
    escolha(j, m, j.ConfigGrL, "microterminal", "Modelo Micro Terminal",
            lista({"Rodiri RS485", "Rodiri TCP-IP", "Passo TR100", "Indefinido", "Gertec GE750", "Gertec GE760",
                   "Gertec MT720", "Gertec MT740", ""}));
    texto(j, m, j.ConfigGrL, "microterminalqtde", "Terminal Qtde");
    texto(j, m, j.ConfigGrL, "MelvoraMesaFixa", "Exibir unicamente a mesa");
    j.CampoPesquisa(m, j.ConfigGrL, QStringLiteral("MelvoraSubGrupoTela"),
                    u("Sub grupo para exibição de itens na tela de preparação pela cozinha"), QStringLiteral("subgrupo"),
                    QStringLiteral("descricao"));
    QFormLayout* bal = aba(a, "Balcão");
    escolha(j, bal, j.ConfigGrL, "MelvoraBalcaoPapel", "Tipo de Impressão no Balcão",
            lista({"Ingresso", "Ticket de Produto"}));
    QFormLayout* rod = grupo(bal, "Mensagens para Rodapé do Ingresso");
    // The same three footer columns are edited on the fiscal printer page. They are one set of
    // texts, so what is typed here is also what that page shows.
    for (const char* c : {"fiscal01", "fiscal02", "fiscal03"}) texto(j, rod, j.ConfigGrL, c, "", Maiusculas);
    QFormLayout* fast = aba(a, "Fast Food");
    escolha(j, fast, j.ConfigGrL, "MelvoraFastFoodPapel", "Tipo do Papel", lista({"BEMATECH - MP20MI", "EPSON TM-T81"}));
    texto(j, fast, j.ConfigGrL, "caixaviasvenda", "Número de vias na impressão caixa");
    QFormLayout* pre = aba(a, "Pré-Conta");
    escolha(j, pre, j.ConfigGrL, "impressorapadraopreconta", "Impressora onde deve Imprimir Pré-Conta", {})
        ->setProperty("Impressoras", true);
    escolha(j, pre, j.ConfigGrL, "precontapapel", "Tipo Impressora Pré-Conta",
            lista({"Bematech - MP20MI", "Bematech - MP2100TH", "Bematech - MP4000TH", "Bematech - MP4200TH",
                   "4200 Genérica", "Procomp", "Procomp DOS", "Genérica", "Lx 300", "Laser ou Deskjet", "EPSON TM-T81"}));
    texto(j, pre, j.ConfigGeral, "enderecoempresa1", "Mensagem topo da Pré Conta");
    texto(j, pre, j.ConfigGeral, "enderecoempresa2", "Endereço topo da Pré Conta");
    escolha(j, pre, j.ConfigGrL, "portaimpressoramp4000", "Porta Imp",
            lista({"LPT1", "COM1", "COM2", "COM3", "COM4", "COM5", "USB"}));
    QFormLayout* del = aba(a, "Delivery");
    texto(j, del, j.ConfigGrL, "tempoentrega", "Tempo Entrega (min)");
    texto(j, del, j.ConfigGrL, "MelvoraViasDelivery", "Vias Imp Delivery");
    QFormLayout* imp = aba(a, "Impressão");
    texto(j, imp, j.ConfigMelvora, "melvoraqtdelinhastopo", "Qtde de Linhas em Branco no Topo das impressões");
    texto(j, imp, j.ConfigMelvora, "melvoraqtdelinhasrodape", "Qtde de Linhas em Branco no Rodapé das impressões");
    texto(j, imp, j.ConfigGeral, "empresa", "Nome da Empresa");
    escolha(j, imp, j.ConfigGrL, "impressorapadraolocal", "Impressora Padrão Local", {})->setProperty("Impressoras", true);
  });
}

// ---------------------------------------------------------------------------
// Devices

void paginasDispositivos() {
  registrar("Balança", [](J& j, QWidget*, QFormLayout* f) {
    texto(j, f, j.ConfigGrL, "codigofilizola", "Todo código que tiver esse começo é produto usado em Balança Filizola");
    texto(j, f, j.ConfigGrL, "codigotoledo", "Todo código que tiver esse começo é produto usado em Balança Toledo");
    // The scale model decides the serial settings, so its combo and the four setting combos are
    // kept in the window for CbBalancaChange to work on. These four are created without items
    // here, and a bound value has nothing to match until they are filled.
    j.CbBalanca = escolha(j, f, j.ConfigGrL, "Balanca", "Balança:", ModelosBalanca());
    // Reacts to the user's choice alone. Loading a stored model does not come through here, so the
    // stored serial settings are not replaced by that route. The lambda drops the index that the
    // signal carries.
    QObject::connect(j.CbBalanca, &QComboBox::activated, &j, [&j](int) { j.CbBalancaChange(); });
    j.CbBaudRate = escolha(j, f, j.ConfigGrL, "balancabaudrate", "Baudrate:", {});
    texto(j, f, j.ConfigGrL, "PortaBalanca", "Porta Serial:");
    j.CbDataBits = escolha(j, f, j.ConfigGrL, "balancadatabits", "Databits:", {});
    j.CbStopBits = escolha(j, f, j.ConfigGrL, "balancastopbits", "Stopbits:", {});
    j.CbParity = escolha(j, f, j.ConfigGrL, "balancaparity", "Parity:", {});
    texto(j, f, j.ConfigGrL, "codigopesagemautomatico", "Código do Produto lançado automático em qualquer pesagem");
    QObject::connect(botaoPagina(f, "CxCfBtRestauraBalanca", "&Restaurar Padrão"), &QPushButton::clicked, &j,
                     &J::CxCfBtRestauraBalancaClick);
  });

  registrar("Leitor Serial", [](J& j, QWidget*, QFormLayout* f) {
    escolha(j, f, j.ConfigGrL, "leitorserial", "Leitor de Barras Serial:", lista({"", "Symbol LS7708"}));
    escolha(j, f, j.ConfigGrL, "leitorporta", "Porta Serial:", lista({"com1", "com2", "com3", "com4", "com5"}), true);
    escolha(j, f, j.ConfigGrL, "leitorbaudrate", "Baudrate:",
            lista({"1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600"}));
    escolha(j, f, j.ConfigGrL, "leitordatabits", "Databits:", lista({"5", "6", "7", "8"}));
    escolha(j, f, j.ConfigGrL, "leitorstopbits", "Stopbits:", lista({"1", "1,5", "2"}));
    escolha(j, f, j.ConfigGrL, "leitorparity", "Parity:", lista({"None", "Odd", "Even", "Mark", "Space"}));
    QObject::connect(botaoPagina(f, "CxCfBtTestarLeitor", "Testar Leitor"), &QPushButton::clicked, &j,
                     &J::CxCfBtTestarLeitorClick);
    j.LeitorResultado = new QLineEdit;
    j.LeitorResultado->setObjectName(QStringLiteral("LeitorResultado"));
    j.LeitorResultado->setReadOnly(true);
    QFont fonte = j.LeitorResultado->font();
    // Enlarges the font by 8 points over the one in use, so 10 points become 18, and the code just
    // read can be seen from a distance. The font is a copy, which is why it has to be set again
    // below.
    fonte.setPointSize(fonte.pointSize() + 8);
    j.LeitorResultado->setFont(fonte);
    f->addRow(j.LeitorResultado);
  });

  registrar("Impressora Fiscal", [](J& j, QWidget*, QFormLayout* f) {
    auto* modelo = new QGroupBox(u("Modelo Impressora - definida em programa auxiliar exclusivamente por técnicos da Varnel"));
    modelo->setObjectName(QStringLiteral("GrupoModeloFiscal"));
    auto* fm = new QFormLayout(modelo);
    // Read-only and shown as dots at once; the two marks are independent bits.
    texto(j, fm, j.ConfigGrL, "identificacaofiscal", "Identificação Serial da Impressora Fiscal ligada ao Micro",
          SoLeitura | Mascarado);
    f->addRow(modelo);
    // The model itself, shown in every edition and set only by the
    // technician's window.
    QFormLayout* tecnico = grupo(f, "Modelo da Impressora Fiscal");
    j.DbImpressoraFiscal = texto(j, tecnico, j.ConfigGrL, "impressorafiscal", "Modelo da Impressora Fiscal", SoLeitura);
    QObject::connect(botaoPagina(tecnico, "BtModeloEcfTecnico", "Definir Modelo (Técnico)"), &QPushButton::clicked, &j,
                     &J::BtModeloEcfTecnicoClick);
    QFormLayout* g = grupo(f, "Parâmetros Gerais");
    texto(j, g, j.ConfigGrL, "codigosangria", "Código Sangria");
    texto(j, g, j.ConfigGrL, "codigosuprimento", "Código Suprimento");
    // A box inside the box of general parameters: the first argument is the inner form `g`, not
    // the page's form `f`.
    QFormLayout* rod = grupo(g, "Mensagens para Rodapé do Cupom Fiscal");
    // One row for each footer column, in the order listed. The names are string literals, so the
    // pointers in the loop stay valid.
    for (const char* c : {"fiscal01", "fiscal02", "fiscal03"}) texto(j, rod, j.ConfigGrL, c, "", Maiusculas);
    texto(j, g, j.ConfigGrL, "formapagamentovaletroco", "Forma de Pagamento Vale Troco");
    texto(j, g, j.ConfigGrL, "MetodoAproximacao",
          "Metodológia de Aproximação da Impressora Fiscal (T) Trunca (A) Aproxima", Maiusculas);
    texto(j, g, j.ConfigGrL, "FormaPagamentoTroca", "Forma de Pagamento Impressora Fiscal na Troca de Mercadoria");
    texto(j, g, j.ConfigGrL, "portafiscal", "Porta Serial");
    texto(j, g, j.ConfigGrL, "numerofabricacao", "Número Fabricação", SoLeitura);
    texto(j, g, j.ConfigGrL, "numero_usuario", "Nome Usuário", SoLeitura);
    texto(j, g, j.ConfigGrL, "mf_adicional", "MF", SoLeitura);
    texto(j, g, j.ConfigGrL, "modelo_ecf", "Modelo", SoLeitura);
  });

  // The program's printers: the system's queues and the file printers,
  // which every list of printers then offers.
  registrar("Impressoras", [](J& j, QWidget* pagina, QFormLayout* f) {
    f->addRow(new TImpressorasPrograma(pagina));
    // The notice is sent for any section of the print settings, and the lambda answers only the
    // one named "impressoras". With the window as receiver, the connection is ended when the
    // window is destroyed.
    QObject::connect(&SistemaImpressao::Avisos(), &SistemaImpressao::Aviso::ConfiguracaoMudou, &j,
                     [&j](const QString& secao) {
                       if (secao != QLatin1String("impressoras")) return;
                       // The search covers the whole window, through all levels of nesting, and so
                       // reaches combos on other pages that are already built. A combo without the
                       // property gives an invalid value, which toBool turns into false, so
                       // ordinary lists are left as they are.
                       for (QComboBox* c : j.findChildren<QComboBox*>())
                         if (c->property("Impressoras").toBool()) PreencherListaImpressoras(c);
                     });
  });

  registrar("TEF", [](J& j, QWidget*, QFormLayout* f) {
    escolha(j, f, j.ConfigGrL, "tipotef", "Tipo de TEF", lista({"", "Dedicado", "Discado", "TEF IP", "Sotech"}));
    escolha(j, f, j.ConfigGrL, "viatef", "Quantidade de Vias", lista({"1", "2"}));
    texto(j, f, j.ConfigGrL, "ipsitef", "IP Sitef");
    texto(j, f, j.ConfigGrL, "codigoloja", "Código Loja");
    texto(j, f, j.ConfigGrL, "numeroterminal", "Número Terminal");
  });
}

// ---------------------------------------------------------------------------
// Kinds, pictures and the other editors

QListWidget* listaMarcavel(QFormLayout* f, const char* nome, const char* rotulo) {
  // The list gets no check boxes here, in spite of the function's name. A box appears once an item
  // has a check state, which the code that adds the items has to set, as the workshop page does
  // for its print kinds.
  auto* l = new QListWidget;
  l->setObjectName(u(nome));
  l->setMinimumHeight(180);
  if (rotulo)
    f->addRow(u(rotulo), l);
  else
    f->addRow(l);
  return l;
}

// These pages show lists, radio buttons and pictures that are not simple columns. The builders
// create the controls, store them in the window and connect them; loading and saving happen in the
// window's slots. Watch the order in which signals are connected, since several of them are also
// sent when code changes a control.
void paginasTipos() {
  registrar("Movimentação de Estoque", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgMovimentacao1");
    QFormLayout* imp = aba(a, "Impressão e Conversão", "PgImpressaoConversao");
    j.TipoMovimentacao = listaMarcavel(imp, "TipoMovimentacao", "Tipo de Movimentação");
    j.TipoMovimentacao->addItems(TiposMovimentacao());
    j.TipoImpressao = listaMarcavel(imp, "TipoImpressao", "Tipos de Impressão");
    j.TipoConversao = listaMarcavel(imp, "TipoConversao", "Tipos de Conversão");
    // currentRowChanged is used instead of a click signal, so moving through the kinds with the
    // arrow keys updates the two lists below as the mouse does.
    QObject::connect(j.TipoMovimentacao, &QListWidget::currentRowChanged, &j, [&j](int) { j.TipoMovimentacaoClick(); });
    // itemChanged is sent for any change of an item, including check marks set by code. Whoever
    // fills the two lists for a new kind of movement sets these slots off too, unless the signals
    // are blocked meanwhile.
    QObject::connect(j.TipoImpressao, &QListWidget::itemChanged, &j, [&j](QListWidgetItem*) { j.TipoImpressaoClickCheck(); });
    QObject::connect(j.TipoConversao, &QListWidget::itemChanged, &j, [&j](QListWidgetItem*) { j.TipoConversaoClickCheck(); });
    escolha(j, aba(a, "Ordenação"), j.ConfigGeral, "tipoordenacao", "Tipo de Ordenação",
            lista({"[Documento] (Crescente)", "[Documento] (Decrescente)", "[Data] (Crescente)", "[Data] (Decrescente)",
                   "[Usuário] (Crescente)", "[Usuário] (Decrescente)", "[Funcionário] (Crescente)",
                   "[Funcionário] (Decrescente)", "[Cliente] (Crescente)", "[Cliente] (Decrescente)",
                   "[N. Fiscal] (Crescente)", "[N. Fiscal] (Decrescente)", "[Cupom] (Crescente)", "[Cupom] (Decrescente)",
                   "[Objeto] (Crescente)", "[Objeto] (Decrescente)", "[Total] (Crescente)", "[Total] (Decrescente)"}),
            true);
  });

  registrar("Oficina", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgOficina1");
    QFormLayout* icone = aba(a, "Ícone", "PgOficinaIcone");
    auto* grupoTipos = new QGroupBox(u("Tipo de Oficina"));
    auto* grade = new QGridLayout(grupoTipos);
    int i = 0;
    // One radio button for each workshop type. Code and picture travel as properties on the
    // button, because the buttons all share the slot CkCarroClick and have to be told apart there.
    // As children of the same box they exclude one another without a button group.
    for (const TipoOficina& t : TiposOficina()) {
      auto* b = new QRadioButton(t.Botao);
      b->setObjectName(QStringLiteral("Ck") + t.Codigo);
      b->setProperty("Codigo", t.Codigo);
      b->setProperty("Figura", t.Figura);
      b->setIconSize(QSize(48, 48));
      // Fills two columns row by row: button 0 goes to row 0, column 0; button 1 to row 0, column
      // 1; button 4 to row 2, column 0.
      grade->addWidget(b, i / 2, i % 2);
      j.BotoesTipoOficina.push_back(b);
      QObject::connect(b, &QRadioButton::clicked, &j, &J::CkCarroClick);
      ++i;
    }
    icone->addRow(grupoTipos);
    QFormLayout* imp = aba(a, "Tipo de Impressão", "PgOficinaImpressao");
    j.CkImp = listaMarcavel(imp, "CkImp", nullptr);
    for (const QString& t : ImpressoesOficina()) {
      // Giving the list as parent adds the item to it at once, so the flags and the check state
      // below are changes to an item already in the list.
      auto* item = new QListWidgetItem(t, j.CkImp);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    // Connected after the loop on purpose of order: setting the check state of an item already in
    // the list sends itemChanged, and with the connection made earlier CkImpClickCheck would run
    // for items the user had not touched.
    QObject::connect(j.CkImp, &QListWidget::itemChanged, &j, [&j](QListWidgetItem*) { j.CkImpClickCheck(); });
    j.MemoImpressaoOficina = new QPlainTextEdit;
    j.MemoImpressaoOficina->setObjectName(QStringLiteral("MemoImpressaoOficina"));
    j.MemoImpressaoOficina->setReadOnly(true);
    j.MemoImpressaoOficina->setMaximumHeight(120);
    imp->addRow(j.MemoImpressaoOficina);
    QFormLayout* logo = aba(a, "Logomarca Ordem de Serviço Frente e Verso", "PgOficinaLogo");
    aviso(logo, "Imagem do topo da ordem de serviço frente e verso (ideal: 65 pixels de altura e 743 de largura)");
    // The field is half the size of the ideal image, 743 x 65 pixels, rounded up to 372 x 33, so
    // the preview keeps its proportions at that size.
    auto* verso = figura(logo, "LogoMarcaOficina", nullptr, QSize(372, 33));
    // The table and the column are attached to the control itself. LogoJPGClick receives nothing
    // but the control, so these two properties are what links the picture to its place in the
    // database; the other picture fields that call it this way carry the same pair.
    verso->setProperty("Tabela", QStringLiteral("configoficina"));
    verso->setProperty("Coluna", QStringLiteral("logomarcaoficina"));
    // Capturing the control's own pointer is sound: the function is stored inside that control and
    // is destroyed with it, so it cannot be called on a deleted one.
    verso->AoClicar = [&j, verso] { j.LogoJPGClick(verso); };
    QFormLayout* tit = aba(a, "Titulo + Label + Numeração");
    texto(j, tit, j.ConfigOficina, "NomeLabelPlaca", "Placa");
    texto(j, tit, j.ConfigOficina, "NomeLabelDescricao", "Descrição");
    texto(j, tit, j.ConfigOficina, "NomeLabelMarca", "Marca");
    texto(j, tit, j.ConfigOficina, "NomeLabelModelo", "Modelo");
    texto(j, tit, j.ConfigOficina, "NomeLabelAno", "Ano");
    texto(j, tit, j.ConfigOficina, "NomeLabelCor", "Cor");
    texto(j, tit, j.ConfigOficina, "nomelabelchassi", "Chassi");
    texto(j, tit, j.ConfigOficina, "servicotitulo", "Título da Nota de Serviço");
    texto(j, tit, j.ConfigOficina, "orcamentotitulo", "Título da Nota de Orçamento");
    texto(j, tit, j.ConfigOficina, "numeroosinicial", "Número da Primeira O.S.");
    texto(j, tit, j.ConfigOficina, "numeroorcamentoinicial", "Número do Primeiro Orçamento");
    texto(j, tit, j.ConfigOficina, "tempoprevisaoconclusao",
          "Tempo em Horas para previsão da conclusão da Ordem do Serviço");
    // Connected last, after the tabs exist. Adding the first tab already changes the current index
    // and sends currentChanged, which would otherwise call the slot while the page is half built.
    QObject::connect(a, &QTabWidget::currentChanged, &j, [&j](int) { j.PgOficina1Change(); });
  });

  registrar("Impressão Extra", [](J& j, QWidget*, QFormLayout* f) {
    // Starts with no rows and four columns. The column positions are fixed by the header captions
    // set below, so code that reads or writes cells has to follow this order.
    j.GradeImpressaoTipo = new QTableWidget(0, 4);
    j.GradeImpressaoTipo->setObjectName(QStringLiteral("GradeImpressaoTipo"));
    j.GradeImpressaoTipo->setHorizontalHeaderLabels(lista({"Módulo", "Título", "Nome", "Ativo [S/N]"}));
    j.GradeImpressaoTipo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    j.GradeImpressaoTipo->setMinimumHeight(260);
    j.GradeImpressaoTipo->setStyleSheet(QStringLiteral("QTableWidget { background: #FFFFE1; }"));
    f->addRow(j.GradeImpressaoTipo);
    j.ImpressaoTipoDescricao = new QPlainTextEdit;
    j.ImpressaoTipoDescricao->setObjectName(QStringLiteral("ImpressaoTipoDescricao"));
    j.ImpressaoTipoDescricao->setMaximumHeight(100);
    f->addRow(u("Descrição"), j.ImpressaoTipoDescricao);
    auto* botoes = new QHBoxLayout;
    auto* incluir = new QPushButton(u("&Incluir"));
    incluir->setObjectName(QStringLiteral("BtImpressaoTipoIncluir"));
    botoes->addWidget(incluir);
    botoes->addStretch(1);
    f->addRow(botoes);
    QObject::connect(incluir, &QPushButton::clicked, &j, &J::ImpressaoTipoAfterInsert);
  });

  registrar("Logomarca", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PageControl4");
    QFormLayout* lista_ = aba(a, "Logo Listagens");
    aviso(lista_, "A logomarca aparece na tela principal de todos os módulos e em todas as listagens; deve medir "
                  "3,80 cm por 1,60 cm ou 140 x 60 pixels.");
    j.Foto = figura(lista_, "Foto", nullptr, QSize(140, 60));
    auto* botoes = new QHBoxLayout;
    auto* bmp = new QPushButton(u("Logotipo Formato BMP"));
    bmp->setObjectName(QStringLiteral("LogoBMP"));
    auto* jpg = new QPushButton(u("Logotipo Formato JPG"));
    jpg->setObjectName(QStringLiteral("LogoJPG"));
    botoes->addWidget(bmp);
    botoes->addWidget(jpg);
    botoes->addStretch(1);
    lista_->addRow(botoes);
    QObject::connect(bmp, &QPushButton::clicked, &j, &J::LogoBMPClick);
    // A lambda, unlike the BMP button, because LogoJPGClick also takes a picture control, as the
    // other picture fields use it. Called without one it serves this button, and the bool sent by
    // `clicked` does not get in the way.
    QObject::connect(jpg, &QPushButton::clicked, &j, [&j] { j.LogoJPGClick(); });
    QFormLayout* especial = aba(a, "Logo Especial");
    j.LogoEspecial = figura(especial, "LogoEspecial", nullptr, QSize(140, 60));
    // As on the workshop page, this is connected after both tabs were added, so that building the
    // page does not call it.
    QObject::connect(a, &QTabWidget::currentChanged, &j, [&j](int) { j.PageControl4Change(); });
  });

  registrar("Timbrado", [](J& j, QWidget*, QFormLayout* f) {
    const struct {
      const char* nome;
      const char* rotulo;
      const char* coluna;
    } figuras[] = {{"SindicatoLogoTop", "Imagem do Topo do Papel Timbrado ( 718 x 97 pixels )", "sindicatologotop"},
                   {"SindicatoLogoBot", "Imagem do Rodapé do Papel Timbrado ( 718 x 97 pixels )", "sindicatologobot"}};
    for (const auto& fi : figuras) {
      aviso(f, fi.rotulo);
      // About half of the 718 x 97 pixels named in the caption, which keeps the shape of the
      // header and footer in the preview.
      auto* l = figura(f, fi.nome, nullptr, QSize(359, 48));
      l->setProperty("Tabela", QStringLiteral("configkelvar"));
      l->setProperty("Coluna", u(fi.coluna));
      l->AoClicar = [&j, l] { j.LogoJPGClick(l); };
    }
  });

  registrar("Tipos de Contrato", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgContrato1");
    // Three contract models with the same controls, numbered from 1 in captions, object names and
    // columns (contrato1nome, logocontrato1). The first one alone has an extra field, the kind of
    // heading.
    for (int m = 1; m <= 3; ++m) {
      auto* w = new QWidget;
      auto* fm = new QFormLayout(w);
      a->addTab(w, QStringLiteral("Modelo Contrato %1").arg(m));
      j.CampoTexto(fm, j.ConfigIntegrax, QStringLiteral("contrato%1nome").arg(m), u("Nome do Contrato"));
      if (m == 1)
        j.CampoLista(fm, j.ConfigIntegrax, QStringLiteral("contrato1tipocabecalho"), u("Tipo de Cabeçalho"),
                     {QStringLiteral("1"), QStringLiteral("2")});
      auto* logo = figura(fm, "", "Cabeçalho do contrato (20 x 2 cm)", QSize(378, 38));
      // The picture gets its object name here, since figura() takes a plain literal and this name
      // depends on the number of the model.
      logo->setObjectName(QStringLiteral("LogoContrato%1").arg(m));
      logo->setProperty("Tabela", QStringLiteral("configintegrax"));
      logo->setProperty("Coluna", QStringLiteral("logocontrato%1").arg(m));
      logo->AoClicar = [&j, logo] { j.LogoJPGClick(logo); };
      auto* clausulas = new QTextEdit;
      clausulas->setObjectName(QStringLiteral("ModeloContrato%1").arg(m));
      clausulas->setMinimumHeight(200);
      fm->addRow(u("Cláusulas"), clausulas);
      // The array counts from 0 while the models count from 1: model 3 is stored in
      // ModeloContrato[2].
      j.ModeloContrato[m - 1] = clausulas;
      auto* botoes = new QHBoxLayout;
      auto* fonte = new QPushButton(u("Fonte"));
      fonte->setObjectName(QStringLiteral("FonteContrato%1").arg(m));
      auto* previa = new QPushButton(u("Preview"));
      previa->setObjectName(QStringLiteral("PreviewContrato%1").arg(m));
      botoes->addWidget(fonte);
      botoes->addWidget(previa);
      botoes->addStretch(1);
      fm->addRow(botoes);
      // The font buttons of the three models share one slot, which receives no model number from
      // here. The preview button next to it passes its number through the lambda, where `m` is
      // captured by value because the loop goes on changing it.
      QObject::connect(fonte, &QPushButton::clicked, &j, &J::FonteContrato1Click);
      QObject::connect(previa, &QPushButton::clicked, &j, [&j, m] { j.PreviewContrato(m); });
    }
  });

  registrar("Botões de Atalho", [](J& j, QWidget*, QFormLayout* f) {
    // Two counters are at work. `i` runs from 0 to 4 for the array Botao and for EscolheIcone, and
    // `n` runs from 1 to 5 for the object names and for the columns execbotao1 to execbotao5.
    // Mixing them up would shift a button against its program.
    for (int i = 0; i < 5; ++i) {
      const int n = i + 1;
      auto* b = new QPushButton;
      b->setObjectName(QStringLiteral("Botao%1").arg(n));
      b->setIconSize(QSize(48, 48));
      b->setFixedSize(64, 64);
      b->setToolTip(u("Clique para escolher a imagem do botão"));
      j.Botao[i] = b;
      auto* linha = new QHBoxLayout;
      linha->addWidget(b);
      // This inner form has no widget yet when the fields are added to it. They get their parent
      // once `linha` is put into the page's form below, so that step must not be left out.
      auto* campos = new QFormLayout;
      QLineEdit* exec = j.CampoTexto(campos, j.ConfigGrL, QStringLiteral("execbotao%1").arg(n),
                                     u("Botão %1 - Execute Esse Programa").arg(n));
      j.CampoTexto(campos, j.ConfigGrL, QStringLiteral("hintbotao%1").arg(n), u("Descrição"));
      linha->addLayout(campos, 1);
      f->addRow(linha);
      QObject::connect(b, &QPushButton::clicked, &j, [&j, i] { j.EscolheIcone(i); });
      // The first button differs from the rest. Its events also pass through the window's event
      // filter, and its program field carries the mark EscolheExecutavel.
      if (n == 1) {
        b->installEventFilter(&j);
        exec->setProperty("EscolheExecutavel", true);
      }
    }
  });
}

// The pages that work as small editors of their own. Their grids and lists are mostly not bound to
// columns; the window keeps pointers to them, and its slots load them and save them, often from a
// save button on the page.
void paginasEditores() {
  registrar("Financeiro", [](J& j, QWidget* pagina, QFormLayout* f) {
    QTabWidget* a = abas(pagina, f, "PgFinanceiro1");
    const QStringList lancamentos = {QStringLiteral("DISTRIBUIDO"), QStringLiteral("DISTRIBUIDOR"), QStringLiteral("NORMAL")};
    const struct {
      TConfiguracaoGlobal::BotoesHistorico* botoes;
      const char* titulo;
      const char* nome;
      const char* historico;
    } grupos[] = {{&j.HistoricoPagar, "Pagar / Pagas", "P", "historicodefaultp"},
                  {&j.HistoricoReceber, "Receber / Recebido", "R", "historicodefaultr"},
                  {&j.HistoricoComissao, "Comissão", "C", "historicodefaultc"}};
    // Builds the payable, receivable and commission tabs from one table. The letter in `nome`
    // chooses the columns and also ends the object names, so payable gives RbPrincipalP. The
    // commission tab has its own column names and the other two share a pattern that ends in the
    // letter.
    for (const auto& g : grupos) {
      QFormLayout* s = aba(a, g.titulo);
      const QString n = u(g.nome);
      // Creates a typable combo without items and marks it as one of the financial lists. The
      // caller adds "Origem", the table and column its items come from, written as
      // "ccustop.Descricao". A combo added without that property would have no stated source. The
      // lambda captures by reference and is used only inside this turn of the loop.
      auto combo = [&](const char* coluna, const char* rotulo) {
        QComboBox* c = j.CampoLista(s, j.ConfigIntegrax, u(coluna), u(rotulo), {});
        c->setEditable(true);
        c->setProperty("Financeiro", true);
        return c;
      };
      if (n == QLatin1String("C")) {
        combo("comissaoprincipal", "Centro de Custo Principal")->setProperty("Origem", QStringLiteral("ccustop.Descricao"));
        combo("comissaosecundario", "Centro de Custo Secundário")->setProperty("Origem", QStringLiteral("ccustos.Descricao"));
        combo("comissaoforma", "Forma de Pagamento")->setProperty("Origem", QStringLiteral("formapag.Descricao"));
        combo("comissaoconta", "Conta de Saque")->setProperty("Origem", QStringLiteral("conta.clienteconta"));
        escolha(j, s, j.ConfigIntegrax, "comissaolancamento", "Tipo de Lançamento", lancamentos);
      } else {
        const QString sufixo = n.toLower();
        // The column name is made from the suffix: "P" becomes "p" and gives
        // custoprincipaldefaultp, "R" gives custoprincipaldefaultr. The temporary byte array
        // behind constData() lives until the end of the whole statement, and by then `combo` has
        // made its own QString, so do not split this into a stored pointer and a later call.
        combo(("custoprincipaldefault" + sufixo).toUtf8().constData(), "Centro de Custo Principal")
            ->setProperty("Origem", QStringLiteral("ccustop.Descricao"));
        combo(("custosecundariodefault" + sufixo).toUtf8().constData(), "Centro de Custo Secundário")
            ->setProperty("Origem", QStringLiteral("ccustos.Descricao"));
        combo(("formapagamentodefault" + sufixo).toUtf8().constData(), "Forma de Pagamento")
            ->setProperty("Origem", QStringLiteral("formapag.Descricao"));
        if (n == QLatin1String("P"))
          combo("clientedefaultp", "Nome do Fornecedor")->setProperty("Origem", QStringLiteral("fornec.fantasia"));
        else
          // The customer's trade names, as the payable side lists the suppliers'.
          combo("clientedefaultr", "Nome do Cliente")->setProperty("Origem", QStringLiteral("cliente.fantasia"));
        combo(("contaclientedefault" + sufixo).toUtf8().constData(),
              n == QLatin1String("P") ? "Conta de Saque" : "Conta Depósito")
            ->setProperty("Origem", QStringLiteral("conta.clienteconta"));
        escolha(j, s, j.ConfigIntegrax, ("lancamentodefault" + sufixo).toUtf8().constData(), "Tipo de Lançamento",
                lancamentos);
      }
      auto* caixa = new QGroupBox(u("Preencher Histórico com"), pagina);
      auto* l = new QHBoxLayout(caixa);
      // The three buttons are stored in the group of the window that belongs to this tab, where
      // the window's code finds them. With the box as their common parent, choosing one releases
      // the other two, separately for each tab.
      g.botoes->Principal = new QRadioButton(u("Custo Principal"), caixa);
      g.botoes->Secundario = new QRadioButton(u("Custo Secundário"), caixa);
      g.botoes->Nenhum = new QRadioButton(caixa);
      g.botoes->Principal->setObjectName(QStringLiteral("RbPrincipal") + n);
      g.botoes->Secundario->setObjectName(QStringLiteral("RbSecundario") + n);
      g.botoes->Nenhum->setObjectName(QStringLiteral("RbNenhum") + n);
      for (QRadioButton* b : {g.botoes->Principal, g.botoes->Secundario, g.botoes->Nenhum}) l->addWidget(b);
      auto* historicoTexto = new QLineEdit(caixa);
      historicoTexto->setObjectName(QStringLiteral("HistoricoTexto") + n);
      historicoTexto->setPlaceholderText(u("histórico padrão"));
      l->addWidget(historicoTexto, 1);
      s->addRow(caixa);
      const QString coluna = u(g.historico);
      const struct {
        QRadioButton* b;
        const char* valor;
      } radios[] = {{g.botoes->Principal, "PRINCIPAL"}, {g.botoes->Secundario, "SECUNDARIO"}, {g.botoes->Nenhum, ""}};
      for (const auto& r : radios) {
        const QString valor = u(r.valor);
        QRadioButton* b = r.b;
        // The button, the column and the value are captured as copies, because the local table is
        // gone when a click comes. Only a click stores a value; setting a button from code, as
        // when a stored choice is shown, does not send `clicked` and so writes nothing.
        QObject::connect(b, &QRadioButton::clicked, &j, [&j, b, coluna, valor] {
          if (b->isChecked()) j.DefinirCampo(j.ConfigIntegrax, coluna, valor);
        });
      }
    }
    // Connected after the three tabs are in place, since adding the first one sends
    // currentChanged.
    QObject::connect(a, &QTabWidget::currentChanged, &j, [&j](int) { j.PgFinanceiro1Change(); });
  });

  registrar("Importar TXT", [](J& j, QWidget*, QFormLayout* f) {
    j.LxArquivo = new QListWidget;
    j.LxArquivo->setObjectName(QStringLiteral("LxArquivo"));
    j.LxArquivo->setMaximumHeight(80);
    for (const AlvoImportacao& a : AlvosImportacao()) j.LxArquivo->addItem(a.Nome);
    f->addRow(u("Arquivo destino alvo"), j.LxArquivo);
    QObject::connect(j.LxArquivo, &QListWidget::itemClicked, &j, [&j](QListWidgetItem*) { j.LxArquivoClick(); });
    j.CkCampo = new QListWidget;
    j.CkCampo->setObjectName(QStringLiteral("CkCampo"));
    // A font of equal character widths, so that columns padded with blanks line up in the field
    // list. The style hint lets the system choose another typewriter font where none of that name
    // is installed.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    j.CkCampo->setFont(fixa);
    j.CkCampo->setMinimumHeight(240);
    f->addRow(j.CkCampo);
    // itemClicked is sent for mouse clicks, not for changes made by code, so filling the list for
    // a chosen target does not call the slot.
    QObject::connect(j.CkCampo, &QListWidget::itemClicked, &j, [&j](QListWidgetItem*) { j.CkCampoClickCheck(); });
    j.EdPosicao = new QLineEdit;
    j.EdPosicao->setObjectName(QStringLiteral("EdPosicao"));
    f->addRow(u("Posição do campo no arquivo TXT"), j.EdPosicao);
    j.EdComprimento = new QLineEdit;
    j.EdComprimento->setObjectName(QStringLiteral("EdComprimento"));
    f->addRow(u("Comprimento do  campo no arquivo TXT"), j.EdComprimento);
    j.EdDescartar = new QLineEdit;
    j.EdDescartar->setObjectName(QStringLiteral("EdDescartar"));
    f->addRow(u("Não importar linhas começadas por :colocar entre virgulas"), j.EdDescartar);
    // Position, length and the line prefixes to skip are plain edits without a column. What is
    // typed in them is handed over when this button calls GravarImportacaoClick.
    QObject::connect(botaoPagina(f, "GravarImportacao", "&Salvar"), &QPushButton::clicked, &j, &J::GravarImportacaoClick);
  });

  registrar("Numeração do Contador", [](J& j, QWidget*, QFormLayout* f) {
    // One field for each counter in ContadoresPagina(). The property "Contador" holds the column
    // name, and the window filters the events of the field. The fields are not bound through
    // CampoTexto, so a changed number reaches the database by way of ContadorText.
    for (const ContadorPagina& c : ContadoresPagina()) {
      QLineEdit* e = new QLineEdit;
      e->setObjectName(QStringLiteral("Contador") + c.Coluna);
      e->setProperty("Contador", c.Coluna);
      e->setReadOnly(c.SoLeitura);
      e->installEventFilter(&j);
      f->addRow(c.Rotulo, e);
      // A read-only counter is shown and still goes through the event filter, but it is not
      // connected to anything that stores it.
      if (c.SoLeitura) continue;
      const QString coluna = c.Coluna;
      QObject::connect(e, &QLineEdit::editingFinished, j.ContextoDosCampos(), [&j, e, coluna] {
        if (e->isModified()) {
          // The mark is cleared before the value is handed over. If ContadorText opens a message,
          // the field loses the focus and may send editingFinished again; with the mark already
          // cleared that second signal finds nothing to store.
          e->setModified(false);
          j.ContadorText(coluna, e->text());
        }
      });
    }
  });

  registrar("Replicação", [](J& j, QWidget*, QFormLayout* f) {
    j.GradeSincronia = new QTableWidget(0, 4);
    j.GradeSincronia->setObjectName(QStringLiteral("GradeSincronia"));
    j.GradeSincronia->setHorizontalHeaderLabels(lista({"Ip", "Login", "senha", "DataBase"}));
    j.GradeSincronia->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    j.GradeSincronia->setMinimumHeight(140);
    f->addRow(j.GradeSincronia);
    auto* botoes = new QHBoxLayout;
    // Each row pairs a button with the method of the window that it calls. The pointer type takes
    // no arguments, so a method added to this table must have none either.
    const struct {
      const char* nome;
      const char* rotulo;
      void (J::*acao)();
    } bs[] = {{"BtSincroniaIncluir", "&Incluir", &J::BtSincroniaIncluirClick},
              {"BtSincroniaSalvar", "&Salvar", &J::BtSincroniaSalvarClick},
              {"BtSincroniaExcluir", "Excluir", &J::BtSincroniaExcluirClick}};
    for (const auto& b : bs) {
      auto* bt = new QPushButton(u(b.rotulo));
      bt->setObjectName(u(b.nome));
      botoes->addWidget(bt);
      QObject::connect(bt, &QPushButton::clicked, &j, b.acao);
    }
    botoes->addStretch(1);
    f->addRow(botoes);
    QLabel* explica = aviso(
        f, "Preencha esta tabela somente quando este micro trabalha com a sua própria base de dados e replica "
           "continuamente para um servidor local ou remoto. Informe o endereço do servidor, o usuário e a senha (um "
           "servidor sem senha normalmente tem o usuário root e a senha em branco). Ao salvar, o sistema tenta "
           "alcançar o servidor e não grava a linha quando não consegue. O servidor deve ter a base de dados "
           "completa do sistema, porque alguns dados são lidos dele para garantir que a base certa foi alcançada.");
    explica->setStyleSheet(QStringLiteral("background: #008080; color: white; font-weight: bold; padding: 6px;"));
    texto(j, f, j.ConfigGrL, "temporeplicacao", "Intevalo de tempo em segundos para replicação de dados no servidor");
  });
}

}  // namespace

void RegistrarPaginasCatalogo() {
  // The flag lasts as long as the program and is set before the first page is registered. A second
  // call, for instance when the window is opened again, returns at once, so the builders are
  // registered a single time from here.
  static bool feito = false;
  if (feito) return;
  feito = true;
  paginasGerais();
  paginasDocumentos();
  paginasCaixa();
  paginasDispositivos();
  paginasTipos();
  paginasEditores();
}
