/*
 * Runs the modal lookup: the caller's arguments become select commands, the first of them fills
 * the grid, and the picked value goes into the caller's control or string. Events of the boxes,
 * the grid and the buttons reach the handlers, which pass a command to abrir; that refills the
 * grid, and montarLayout then sets widths and the highlighted title. This order is needed, since
 * the layout reads the columns of the query and the grid. The handlers share the query's cursor,
 * the grid's current row and the commands in m_cmd, and grid row n stands for record n + 1.
 * Choosing and leaving with Esc both set the result first and then end in done, which hands the
 * keyboard back.
 */
#include "shell/pesquisa_f3.h"

#include <QPointer>
#include "platform/impressora_sistema.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/teclas_adiante.h"
#include "shell/barra_titulo.h"
#include "shell/controle_texto.h"
#include "shell/modulos_pendentes.h"

// Empty unless set. When set it is called in place of exec, so nothing else on that path shows the
// window or waits for it.
std::function<void(TF3AjudaSql&)> TF3AjudaSql::RoteiroExibir;

namespace {

const char* const kSemItens =
    "Não existem Itens neste arquivo para selecionar, é necessário que primeiro você cadastre os dados nele.";
constexpr int kAmareloPesquisa = 0x80FFFF;

// Without FormProceda, or when the file cannot be loaded, the pixmap is null and the button shows
// its text alone.
QPixmap figuraPrograma(const QString& nome) {
  return FormProceda ? QPixmap(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + nome) : QPixmap();
}

}  // namespace

// Only builds and connects the controls; sizes and texts depend on the arguments and wait for
// VerTabelaNovoSql. The controls are children of the window, so Qt deletes them with it. The
// object names matter beyond styling: the event filter passes them to ChamaAjuda on a right click.
TF3AjudaSql::TF3AjudaSql(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setObjectName(QStringLiteral("F3AjudaSql"));
  setModal(true);
  Painel = new QFrame(this);
  Painel->setObjectName(QStringLiteral("Painel"));
  Painel->setFrameShape(QFrame::Box);
  Titulo = new QLabel(Painel);
  Titulo->setObjectName(QStringLiteral("Titulo"));
  Titulo->setAlignment(Qt::AlignCenter);
  PintarTitulo(Titulo, 1);
  Titulo->installEventFilter(this);
  Fechar = new QPushButton(QStringLiteral("X"), Titulo);
  Fechar->setObjectName(QStringLiteral("Fechar"));
  Fechar->setFlat(true);
  connect(Fechar, &QPushButton::clicked, this, &TF3AjudaSql::EscClick);
  BarraTitulo = new TBarraTitulo(Titulo, Fechar, 12, this);
  for (int i = 0; i < 3; ++i) {
    RotuloBusca[i] = new QLabel(Painel);
    RotuloBusca[i]->setObjectName(QStringLiteral("RotuloBusca%1").arg(i + 1));
    RotuloBusca[i]->hide();
    Busca[i] = new QLineEdit(Painel);
    Busca[i]->setObjectName(QStringLiteral("Busca%1").arg(i + 1));
    Busca[i]->installEventFilter(this);
    // textEdited comes only from the user's edits, so the setText inside does not call this again.
    // setText moves the cursor to the end, hence the saved position: a "b" typed between A and C
    // leaves "ABC" with the cursor still at 2.
    connect(Busca[i], &QLineEdit::textEdited, Busca[i], [e = Busca[i]](const QString& t) {
      const int pos = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(pos);
    });
    Busca[i]->setVisible(i == 0);
  }
  Grade = new QTableWidget(Painel);
  Grade->setObjectName(QStringLiteral("Grade"));
  PrepararGradeLista(Grade);
  Grade->installEventFilter(this);
  connect(Grade, &QTableWidget::cellClicked, this, [this](int linha, int) { GradeClick(linha); });
  connect(Grade, &QTableWidget::cellDoubleClicked, this, [this](int, int) { GradeDuploClique(); });
  auto botao = [this](const char* nome, const char* texto, const char* dica, const char* figura) {
    auto* b = new QPushButton(QString::fromUtf8(texto), Painel);
    b->setObjectName(QString::fromUtf8(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setIcon(figuraPrograma(QString::fromUtf8(figura)));
    b->installEventFilter(this);
    return b;
  };
  BtEnter = botao("BtEnter", "Enter", "Transfere o Mais Parecido", "siga.bmp");
  BtAceite = botao("BtAceite", "&Aceite", "Aceitar o que foi Digitado", "incluir.bmp");
  BtEditar = botao("BtEditar", "&Editar", "Acesso a Tabela", "alterar.bmp");
  BtEsc = botao("BtEsc", "Esc", "Aborta e Sai", "saida.bmp");
  BtEditar->setEnabled(false);
  connect(BtEnter, &QPushButton::clicked, this, &TF3AjudaSql::EnterClick);
  connect(BtAceite, &QPushButton::clicked, this, &TF3AjudaSql::AceiteClick);
  connect(BtEditar, &QPushButton::clicked, this, &TF3AjudaSql::EditarClick);
  connect(BtEsc, &QPushButton::clicked, this, &TF3AjudaSql::EscClick);
}

TF3AjudaSql::~TF3AjudaSql() { m_consulta.Close(); }

// An index other than 0 or 1 gives the third column. An empty name means the caller did not ask
// for that column.
QString TF3AjudaSql::coluna(int i) const {
  return i == 0 ? m_args.Coluna1 : i == 1 ? m_args.Coluna2 : m_args.Coluna3;
}

// Prepares one search, runs it and gives back the value. m_args is a copy, but the pointers in it
// are still the caller's, so the control and the strings they point to must live until this
// returns. The text goes into the first box before posicionarNoDigitado, which reads it from
// there.
QString TF3AjudaSql::VerTabelaNovoSql(const ArgumentosPesquisaF3& argumentos) {
  m_args = argumentos;
  m_args.Tabela = m_args.Tabela.toLower();
  m_resultado.clear();
  m_aceitaDigitado = false;

  // The register editor's button.
  BtEditar->setToolTip(QStringLiteral("Acesso a Tabela"));
  // The button starts disabled for each search and is enabled only when an editor label was given
  // and the user has the right. EditarClick and showEvent later read this enabled state as the
  // answer, and the right itself travels in the "Direito" property.
  BtEditar->setEnabled(false);
  BtEditar->setProperty("Direito", QString());
  if (!m_args.RotuloEditor.isEmpty() && FormProceda && FormProceda->TemDireito(m_args.DireitoEditor, false)) {
    BtEditar->setToolTip(QStringLiteral("Acesso a Tabela [") + m_args.RotuloEditor + QLatin1Char(']'));
    BtEditar->setEnabled(true);
    BtEditar->setProperty("Direito", m_args.DireitoEditor);
  }
  for (int i = 0; i < 3; ++i) {
    const bool dada = !coluna(i).isEmpty();
    RotuloBusca[i]->setText(coluna(i));
    RotuloBusca[i]->setVisible(dada);
    Busca[i]->setVisible(dada || i == 0);
  }
  m_cmd = MontarComandosF3(m_args.Tabela, m_args.Coluna1, m_args.Coluna2, m_args.Coluna3, m_args.ColunaExtra,
                           m_args.Condicao, m_args.ColunaRetorno);
  m_conexao = ConexaoDoBanco(m_args.Banco);
  abrir(m_cmd.S1);
  setWindowTitle(m_args.Titulo);
  Titulo->setText(m_args.Titulo);
  // A control wins over a string; with neither, the box starts empty. Setting the text here
  // narrows nothing, because narrowing comes from key presses.
  Busca[0]->setText(m_args.ControleDestino ? TextoDoControle(m_args.ControleDestino)
                                           : (m_args.CampoDestino ? *m_args.CampoDestino : QString()));
  montarLayout(0);
  posicionarNoDigitado();
  // Taken before the window is shown, since from then on the active window would be this one.
  m_anterior = QApplication::activeWindow();
  if (RoteiroExibir)
    RoteiroExibir(*this);
  else
    exec();
  // Without a window manager no window is active once this one closed: the
  // keys go back to the window that searched.
  DevolverTeclas(m_anterior, *this);
  // Written after Esc too, and then it is empty, while the control or string to be filled keeps
  // what it had.
  if (m_args.Resultado) *m_args.Resultado = m_resultado;
  return m_resultado;
}

// The list opens whole; the field's text shown in the first search box is
// its current row (the same entry, else the first that starts with it), so
// Enter picks what the box shows rather than the top of the list.
void TF3AjudaSql::posicionarNoDigitado() {
  const QString texto = Busca[0]->text().trimmed();
  if (texto.isEmpty() || Grade->rowCount() == 0) return;
  // The searched column is found by its title, in any letter case; when no title matches, column 0
  // is used.
  int c = 0;
  for (int i = 0; i < Grade->columnCount(); ++i)
    if (Grade->horizontalHeaderItem(i) &&
        Grade->horizontalHeaderItem(i)->text().compare(coluna(0), Qt::CaseInsensitive) == 0)
      c = i;
  int inicio = -1;
  for (int l = 0; l < Grade->rowCount(); ++l) {
    const QString celula = Grade->item(l, c) ? Grade->item(l, c)->text().trimmed() : QString();
    if (celula.compare(texto, Qt::CaseInsensitive) == 0) {
      Grade->setCurrentCell(l, c);
      return;
    }
    // Only the first row with the prefix is remembered, and the scan goes on because an equal
    // entry further down wins. With rows ANA and AN and the text "an", row 0 is remembered but row
    // 1 is chosen.
    if (inicio < 0 && celula.startsWith(texto, Qt::CaseInsensitive)) inicio = l;
  }
  if (inicio >= 0) Grade->setCurrentCell(inicio, c);
}

// Without FormProceda no command is run and the grid is refilled from what the query already
// holds.
void TF3AjudaSql::abrir(const QString& sql) {
  if (FormProceda) FormProceda->AbreQuery(m_consulta, m_conexao, sql, true);
  preencherGrade();
}

// Copies the query into the grid, and must run after each command. A closed query counts as zero
// columns and zero rows, which empties the grid.
void TF3AjudaSql::preencherGrade() {
  // Every key reloads the list: the grid keeps its cells and only takes the
  // new texts, painting once at the end.
  Grade->setUpdatesEnabled(false);
  const int colunas = m_consulta.Active() ? m_consulta.FieldCount() : 0;
  const int linhas = m_consulta.Active() ? m_consulta.RecordCount() : 0;
  if (Grade->columnCount() != colunas) Grade->setColumnCount(colunas);
  for (int c = 0; c < colunas; ++c) {
    const QString nome = m_consulta.FieldInfo(c).Nome;
    QTableWidgetItem* titulo = Grade->horizontalHeaderItem(c);
    if (!titulo) Grade->setHorizontalHeaderItem(c, titulo = new QTableWidgetItem);
    if (titulo->text() != nome) titulo->setText(nome);
  }
  // Set before the cells are filled: going from 50 rows to 3 drops the surplus rows with their
  // cells, and the cells of the remaining ones are reused below.
  Grade->setRowCount(linhas);
  int linha = 0;
  // The row counter moves along with the cursor, which is what lets a grid row be turned back into
  // a record with SetRecNo(row + 1).
  for (m_consulta.First(); m_consulta.Active() && !m_consulta.Eof(); m_consulta.Next(), ++linha)
    for (int c = 0; c < colunas; ++c) {
      const QString texto = m_consulta.Fields(c).AsString();
      if (QTableWidgetItem* celula = Grade->item(linha, c))
        celula->setText(texto);
      else
        Grade->setItem(linha, c, new QTableWidgetItem(texto));
    }
  // A return column the caller did not ask to see stays out of sight.
  const QStringList vistas{m_args.Coluna1, m_args.Coluna2, m_args.Coluna3,
                           m_args.Coluna3.isEmpty() ? QString() : m_args.ColunaExtra};
  // Set both ways for each column, because the grid keeps its columns from one command to the
  // next: one hidden for the last list must show again when it now holds something else.
  for (int c = 0; c < colunas; ++c)
    Grade->setColumnHidden(c, RetornoOcultoF3(m_args.ColunaRetorno, vistas) &&
                                  m_consulta.FieldInfo(c).Nome.compare(m_args.ColunaRetorno.trimmed(),
                                                                      Qt::CaseInsensitive) == 0);
  // The loop above leaves the cursor past the last record, so it goes back to the first, in step
  // with the grid's row 0.
  m_consulta.First();
  if (Grade->rowCount() > 0) Grade->setCurrentCell(0, 0);
  Grade->setUpdatesEnabled(true);
}

// Places all controls from the requested width and marks the title of column `destaque`. It runs
// again after each new list, because a command may bring other columns. With no width given n is
// 250: the grid takes 300, the panel 346, and the left margin is (346 - 300) / 2 = 23.
void TF3AjudaSql::montarLayout(int destaque) {
  m_destaque = destaque;
  const int n = m_args.Largura > 0 ? m_args.Largura : 250;
  const int larguraGrade = n + 50, larguraPainel = n + 96;
  const int esquerda = (larguraPainel - larguraGrade) / 2;
  // Column widths by share; the extra column keeps its own.
  int larguras[3] = {m_args.Parte1 * n / 100, m_args.Parte2 * n / 100, m_args.Parte3 * n / 100};
  // Columns are matched by name, so their order in the list does not matter. Shares are
  // percentages of n: with n = 400, shares of 30 and 70 give 120 and 280 pixels. A share of zero
  // leaves the grid's own width.
  for (int c = 0; c < Grade->columnCount(); ++c) {
    const QString nome = TFormProceda::TextoMaiusculo(m_consulta.FieldInfo(c).Nome);
    for (int i = 0; i < 3; ++i)
      if (!coluna(i).isEmpty() && nome == TFormProceda::TextoMaiusculo(coluna(i)) && larguras[i] > 0)
        Grade->setColumnWidth(c, larguras[i]);
  }
  const int alturaTitulo = 24, topoBusca = alturaTitulo + 22, alturaBusca = 22, alturaBotao = 30;
  const int alturaPainel = 420;
  Painel->setGeometry(0, 0, larguraPainel, alturaPainel);
  Titulo->setGeometry(0, 0, larguraPainel, alturaTitulo);
  BarraTitulo->Posicionar();
  int x = esquerda;
  // A single search box spans the whole grid; with a second column, each box takes the width of
  // the grid column at its index. For columns of 120 and 280 the first box starts at 23 and the
  // second at 23 + 120 + 13 = 156.
  for (int i = 0; i < 3; ++i) {
    int w = 0;
    if (i == 0)
      w = m_args.Coluna2.isEmpty() ? n + 50 : (Grade->columnCount() > 0 ? Grade->columnWidth(0) : larguras[0]);
    else if (Grade->columnCount() > i)
      w = Grade->columnWidth(i);
    else
      w = larguras[i];
    Busca[i]->setGeometry(x, topoBusca, w, alturaBusca);
    RotuloBusca[i]->setGeometry(x, topoBusca - 18, w, 16);
    x += w + 13;
  }
  // The heights are fixed: the boxes start at 46, the grid at 46 + 22 + 4 = 72 and the buttons at
  // 420 - 30 - 6 = 384, which leaves the grid 384 - 72 - 4 = 308.
  const int topoGrade = topoBusca + alturaBusca + 4;
  const int topoBotoes = alturaPainel - alturaBotao - 6;
  Grade->setGeometry(esquerda, topoGrade, larguraGrade, topoBotoes - topoGrade - 4);
  // One pixel of each quarter is the gap between buttons: a grid of 300 gives buttons of 74 set 75
  // apart.
  const int larguraBotao = larguraGrade / 4 - 1;
  QPushButton* botoes[] = {BtEnter, BtAceite, BtEditar, BtEsc};
  for (int i = 0; i < 4; ++i) botoes[i]->setGeometry(esquerda + i * (larguraBotao + 1), topoBotoes, larguraBotao, alturaBotao);
  setFixedSize(larguraPainel, alturaPainel);
  if (const QScreen* tela = QApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    // Centred across the screen, and down it within the part below the top 100 pixels: on a screen
    // 768 high the window starts at (768 - 420 - 100) / 2 + 100 = 224.
    move((r.width() - width()) / 2, (r.height() - height() - 100) / 2 + 100);
  }
  // Titles in the theme colour, the searched column's in green.
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkBlue);
  // The colour is packed with red in the lowest byte and blue in the third, so the fallback dark
  // blue (0, 0, 128) becomes 0x800000.
  const int corSolida = solida.red() | (solida.green() << 8) | (solida.blue() << 16);
  DestacarTituloGrade(Grade, corSolida, 0xFFFFFF, destaque);
  if (Busca[0]->text().isEmpty() && Grade->rowCount() > 0) Grade->setCurrentCell(0, 0);
}

void TF3AjudaSql::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The focus brings EntrarBusca(0), which does not reload while the query still holds S1, so the
  // row found by posicionarNoDigitado stays current.
  Busca[0]->setFocus();
  if (!m_consulta.Active() || m_consulta.IsEmpty()) {
    // Where the items are registered: here, through the table's editor,
    // when the search offers it.
    const QString onde =
        BtEditar->isEnabled()
            ? QStringLiteral(" Cadastre-os aqui mesmo: botão Editar (Alt+E), ") + m_args.RotuloEditor + QLatin1Char('.')
            : QStringLiteral(" Cadastre-os na tabela [") + m_args.Titulo.trimmed() + QStringLiteral("].");
    MostrarMensagem(QString::fromUtf8(kSemItens) + onde, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    // The message may have taken the focus, so the first box gets it again.
    Busca[0]->setFocus();
  }
}

// Handles a key before the box itself does, since the event filter calls it first. Leaving,
// accepting and choosing are tested before the text, because Enter and the Ctrl combinations may
// carry a character of their own that must not end up in the pattern.
void TF3AjudaSql::TeclaBusca(int i, int tecla, const QString& texto, Qt::KeyboardModifiers mod) {
  ReiniciarTempoFilme();
  const bool ctrl = mod.testFlag(Qt::ControlModifier);
  if (tecla == Qt::Key_Escape || (ctrl && tecla == Qt::Key_S)) return EscClick();
  if (ctrl && tecla == Qt::Key_A) return AceiteClick();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return EnterClick();
  if (tecla == Qt::Key_Down) {
    Grade->setFocus();
    return;
  }
  if (tecla == Qt::Key_Tab) {
    if (i == 0) (Busca[1]->isVisible() ? static_cast<QWidget*>(Busca[1]) : Grade)->setFocus();
    return;
  }
  // Backspace runs a command only in a box that is already empty: the list then comes without a
  // filter, ordered by that box's column. With text in the box the key just edits it and the list
  // stays until the next character.
  if (tecla == Qt::Key_Backspace) {
    if (!Busca[i]->text().isEmpty()) return;
    abrir(ComandoDigitacaoF3(m_cmd.Lista, m_args.Tabela, m_args.Condicao, coluna(i), QString(), true));
    montarLayout(i);
    return;
  }
  if (texto.isEmpty()) return;
  // The box does not hold the new character yet, so it is added here: "AN" and a typed "t" give
  // the pattern "ANT".
  const QString padrao = (Busca[i]->text() + texto).toUpper();
  abrir(ComandoDigitacaoF3(m_cmd.Lista, m_args.Tabela, m_args.Condicao, coluna(i), padrao, false));
  montarLayout(i);
}

// Gives each box its own command, so entering another box drops the narrowing done in the last
// one.
void TF3AjudaSql::EntrarBusca(int i) {
  if (i == 0) {
    // The first box gets the focus again after a message or from the top of the grid; the
    // comparison saves reloading a list that is already whole.
    if (m_consulta.SQL() != m_cmd.S1) abrir(m_cmd.S1);
  } else {
    abrir(i == 1 ? m_cmd.S2 : m_cmd.S3);
  }
  montarLayout(i);
}

// Puts the return value of the clicked row into the first box, from where Aceite would take it. A
// result without the return column empties the box.
void TF3AjudaSql::GradeClick(int linha) {
  m_consulta.SetRecNo(linha + 1);
  const auto r = m_consulta.FindField(m_args.ColunaRetorno);
  Busca[0]->setText(r ? r->AsString() : QString());
}

void TF3AjudaSql::GradeDuploClique() {
  if (m_args.DuploClique) EnterClick();
}

// Takes the value either from the first box, after Aceite, or from the current row, writes it to
// one target and closes. In the second case an empty list yields an empty value.
void TF3AjudaSql::escolher() {
  QString valor;
  if (m_aceitaDigitado) {
    valor = Busca[0]->text();
  } else {
    if (m_consulta.Active() && !m_consulta.IsEmpty()) {
      // With no current row the grid answers -1, which max turns into 0 and so into record 1.
      m_consulta.SetRecNo(std::max(0, Grade->currentRow()) + 1);
      const auto r = m_consulta.FindField(m_args.ColunaRetorno);
      valor = r ? r->AsString() : m_consulta.Fields(0).AsString();
    }
  }
  if (m_args.ControleDestino)
    DefinirTextoControle(m_args.ControleDestino, valor);
  else if (m_args.CampoDestino)
    *m_args.CampoDestino = valor;
  // Stored before done, because done ends the modal run and VerTabelaNovoSql then reads it.
  m_resultado = valor;
  Painel->hide();
  done(QDialog::Accepted);
}

void TF3AjudaSql::EnterClick() {
  // With nothing listed there is nothing to pick.
  if (!m_aceitaDigitado && (!m_consulta.Active() || m_consulta.IsEmpty())) return;
  escolher();
}

// Takes the text as typed, whether or not it is in the list and even when nothing is listed. The
// flag stays set until the next VerTabelaNovoSql clears it.
void TF3AjudaSql::AceiteClick() {
  m_aceitaDigitado = true;
  escolher();
}

// Opens the table's editor on the current row and lists again afterwards. The row is passed by its
// recno when the table name contains "senhagr" and the query has that column, otherwise by the
// first column listed.
void TF3AjudaSql::EditarClick() {
  if (!BtEditar->isEnabled()) return;
  QString chave;
  if (m_consulta.Active() && !m_consulta.IsEmpty()) {
    m_consulta.SetRecNo(std::max(0, Grade->currentRow()) + 1);
    const auto recno = m_consulta.FindField(QStringLiteral("recno"));
    chave = m_args.Tabela.contains(QLatin1String("senhagr")) && recno ? recno->AsString()
                                                                       : m_consulta.Fields(0).AsString();
  }
  Modulos().Chamar(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
                   {m_args.Tabela, QString(), BtEditar->property("Direito").toString(), chave}, ModoAbertura::Nova);
  // What the editor registered is listed at once, narrowed by the text the
  // first search field holds (the editor's choice goes there).
  const QString texto = Busca[0]->text().toUpper();
  abrir(texto.isEmpty() ? m_cmd.S1
                        : ComandoDigitacaoF3(m_cmd.Lista, m_args.Tabela, m_args.Condicao, coluna(0), texto, false));
  montarLayout(0);
}

void TF3AjudaSql::done(int resultado) {
  // Read before anything moves the activation, since afterwards the answer would no longer tell
  // who had the keys.
  const bool tinhaAsTeclas = isActiveWindow();
  // The pointer is null if that window was deleted meanwhile, and a hidden one cannot take the
  // keys; in both cases the parent's window is used, or none.
  QWidget* volta = m_anterior && m_anterior != this && m_anterior->isVisible()
                       ? m_anterior.data()
                       : (parentWidget() ? parentWidget()->window() : nullptr);
  // The keys move to the window it goes back to before this one goes.
  TeclasAntesDeFechar(this, volta);
  QDialog::done(resultado);
  // A window that was not active had no keys coming to it, so there are none to pass on.
  if (!tinhaAsTeclas) return;
  // The window system goes on sending the keys typed after the one that
  // closed the window here until the window it goes back to has them: they
  // are held and handed to that one, in the order typed.
  ListaFechada(this, volta);
}

// The cleared result is how the caller sees that nothing was picked; neither the control nor the
// string is written.
void TF3AjudaSql::EscClick() {
  m_resultado.clear();
  done(QDialog::Rejected);
}

// Sees the events of the filtered controls before they do; returning true keeps an event from its
// control, and what falls through goes to the base class.
bool TF3AjudaSql::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      for (int i = 0; i < 3; ++i)
        if (objeto == Busca[i]) {
          const int tecla = k->key();
          TeclaBusca(i, tecla, k->text(), k->modifiers());
          // Keys that only edit the field go on to it.
          const bool edita = tecla == Qt::Key_Backspace || (!k->text().isEmpty() && tecla != Qt::Key_Return &&
                                                             tecla != Qt::Key_Enter && tecla != Qt::Key_Escape &&
                                                             tecla != Qt::Key_Tab &&
                                                             !k->modifiers().testFlag(Qt::ControlModifier));
          // A "b" goes on to the box after the list was narrowed by it. Keys without text, the
          // arrows among them, and Ctrl combinations stop here.
          return !edita;
        }
      if (objeto == Grade) {
        ReiniciarTempoFilme();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return EnterClick(), true;
        if (k->key() == Qt::Key_Escape) return EscClick(), true;
        // Up on the first row, or with no current row, goes back to the first box, whose FocusIn
        // reloads the whole list if it was narrowed.
        if (k->key() == Qt::Key_Up && Grade->currentRow() <= 0) return Busca[0]->setFocus(), true;
      }
      break;
    }
    case QEvent::FocusIn:
      for (int i = 0; i < 3; ++i)
        if (objeto == Busca[i]) EntrarBusca(i);
      // The cast leaves the title and the buttons, which have the same filter, with their own
      // colours.
      if (w && (objeto == Grade || qobject_cast<QLineEdit*>(w))) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, CorDoValor(kAmareloPesquisa));
        w->setPalette(p);
      }
      break;
    case QEvent::FocusOut:
      if (w && (objeto == Grade || qobject_cast<QLineEdit*>(w))) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Qt::white);
        w->setPalette(p);
      }
      break;
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::RightButton && w && FormProceda) {
        FormProceda->ChamaAjuda(w->objectName());
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Each search gets a new window that lives on the stack until the lambda ends. The lambda gives
// nothing back, so the value reaches the caller only through the pointers in the arguments.
void RegistrarPesquisaF3() {
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& argumentos) {
    // The search opens over the window that asked for it, also over one
    // that stays on top (the full-screen register): the window of the field
    // it fills, else the window at the front. A window already closed (the
    // drop-down list whose F3 opened the search) owns nothing: a dialog over
    // a hidden owner is left unpainted by the window system.
    const auto visivel = [](QWidget* w) { return w && w->isVisible() ? w : nullptr; };
    QWidget* dono = visivel(argumentos.Dono ? argumentos.Dono->window() : nullptr);
    if (!dono && argumentos.ControleDestino) dono = visivel(argumentos.ControleDestino->window());
    if (!dono) dono = visivel(QApplication::activeModalWidget());
    if (!dono) dono = visivel(QApplication::activeWindow());
    TF3AjudaSql janela(dono);
    // Without the flag the search could open beneath an owner that stays on top. It is set before
    // the window is shown, because Qt hides a visible window when its flags change.
    if (dono && dono->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      janela.setWindowFlag(Qt::WindowStaysOnTopHint);
    janela.VerTabelaNovoSql(argumentos);
  };
}
