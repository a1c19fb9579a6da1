/*
 * Lists the people and firms of one kind in a grid, looks names up by their first letters and
 * shows the chosen row's phone and address data for correction. One static table describes each
 * kind, and the text m_tipo picks its row, so loading, searching, showing and saving share the
 * same code. Rows live in m_linhas, where grid row i is always m_linhas[i], and m_linha is the row
 * shown in the boxes. AbrirTipo sets the kind and arranges the widgets, then abrir loads,
 * preencherGrade fills the grid and IrParaLinha shows a row. m_preenchendo is raised while code
 * itself changes the grid, so that the grid's signals are not taken for the user's.
 */
#include "crm/telas/agenda_telefones.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "crm/dados/agenda_telefones_dados.h"
#include "parties/regras/vendedor_regras.h"
#include "platform/banco.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// One row per kind. Table and column names taken from here go into the SQL as they stand, so they
// must be fixed identifiers and never text a user typed.
struct TAgenda::TTipoAgenda {
  const char* Tipo;
  const char* Tabela;
  const char* Nome;     // the list's name column
  const char* Rotulo;   // its caption
  const char* Detalhe;  // the tenth box's column
  const char* Legenda;  // the window caption
  int Limite;           // rows on opening (0: all)
  // When false, Pesquisar looks only through the rows already in m_linhas, so such a kind needs
  // Limite 0 or names past the limit could not be found.
  bool Reabre;          // the search reopens the list (else it only moves)
};

// Tipo is the key that AbrirTipo receives and the code compares with literals, so a changed key
// must be changed there too. The empty Detalhe of "indicador" means that the tenth box has no
// column.
static const TAgenda::TTipoAgenda kTipos[] = {
    {"cliente", "cliente", "fantasia", "Nome Fantasia", "apelido", " Clientes", 50, true},
    {"fornec", "fornec", "fantasia", "Nome Fantasia", "contato", " Fornecedores", 50, true},
    {"vendedor", "vendedor", "nome", "Nome", "apelido", "  Funcionários", 0, false},
    {"amigo", "amigos", "nome", "Nome", "nascimento", " Parceiros", 0, false},
    {"clipot", "clipot", "fantasia", "Nome Fantasia", "apelido", " Clientes Potenciais", 50, true},
    {"indicador", "indica", "indicacao", "Nome", "", " Parceiro Indicador", 0, true},
    {"revenda", "revenda", "fantasia", "Nome Fantasia", "contato", "  Revenda", 0, true},
};

namespace {
// The detail boxes: caption and column (the tenth's column is the kind's).
const char* const kDetalhes[10][2] = {
    {"Fone Comercial", "fonecomercial"}, {"Fone Residencial", "foneresidencial"}, {"Fax", "fax"},
    {"Endereço", "endereco"},            {"Bairro", "bairro"},                    {"Email", "email"},
    {"Cidade", "cidade"},                {"UF", "uf"},                            {"Cep", "cep"},
    {"Contato", ""},
};
}  // namespace

TAgenda::TAgenda(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAgenda"));
  setWindowTitle(QStringLiteral("Agenda "));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* raiz = new QVBoxLayout(this);
  auto* tipos = new QHBoxLayout;
  // Creates a button, stores it in the member passed by reference and wires its click. It must run
  // before anything reads that member, since Preparar and AbrirTipo use the buttons without
  // testing them.
  const auto botao = [this](QPushButton*& b, QBoxLayout* onde, const char* nome, const QString& texto,
                            const std::function<void()>& acao, const QString& dica = QString()) {
    b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // Buttons inside a QDialog are auto-default, so Enter in a text field could press one of them.
    // Here Enter only moves the focus, as eventFilter arranges.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, acao);
    onde->addWidget(b);
  };
  botao(BtCliente, tipos, "BtCliente", QStringLiteral("&Cliente"), [this] { AbrirTipo(QStringLiteral("cliente")); });
  botao(BtFornecedor, tipos, "BtFornecedor", QStringLiteral("&Fornecedor"), [this] { AbrirTipo(QStringLiteral("fornec")); });
  botao(BtFuncionarios, tipos, "BtFuncionarios", QStringLiteral("F&uncionarios"),
        [this] { AbrirTipo(QStringLiteral("vendedor")); });
  botao(BtParceiros, tipos, "BtParceiros", QStringLiteral("Parceiros"), [this] { AbrirTipo(QStringLiteral("amigo")); });
  botao(BtPotencial, tipos, "BtPotencial", QStringLiteral("&Potencial"), [this] { AbrirTipo(QStringLiteral("clipot")); });
  botao(BtIndicador, tipos, "BtIndicador", QStringLiteral("&Indicador"),
        [this] { AbrirTipo(QStringLiteral("indicador")); });
  botao(BtRevendas, tipos, "BtRevendas", QStringLiteral("Revendas"), [this] { AbrirTipo(QStringLiteral("revenda")); });
  botao(BtEmpresas, tipos, "BtEmpresas", QStringLiteral("Empresas"), [this] { AbrirTipo(QStringLiteral("revenda")); });
  raiz->addLayout(tipos);
  auto* busca = new QHBoxLayout;
  busca->addWidget(new QLabel(QStringLiteral(" Nome para Pesquisa:"), this));
  NomePesquisa = new QLineEdit(this);
  NomePesquisa->setObjectName(QStringLiteral("NomePesquisa"));
  // textEdited comes from typing only, not from setText or clear. That keeps the upper-casing
  // below from calling itself and lets AbrirTipo empty the box without starting a search.
  connect(NomePesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText sends the cursor to the end, so its place is kept for someone correcting a letter in
    // the middle of the name.
    const int cursor = NomePesquisa->cursorPosition();
    if (t != t.toUpper()) {
      NomePesquisa->setText(t.toUpper());
      NomePesquisa->setCursorPosition(cursor);
    }
    Pesquisar(NomePesquisa->text());
  });
  busca->addWidget(NomePesquisa);
  raiz->addLayout(busca);
  DbgLista = new QTableWidget(0, 2, this);
  DbgLista->setObjectName(QStringLiteral("DbgLista"));
  DbgLista->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgLista->horizontalHeader()->setStretchLastSection(true);
  DbgLista->setColumnWidth(0, 300);
  DbgLista->setStyleSheet(QStringLiteral("QTableWidget::item:selected{background:#FFFF00;color:black;}"));
  // Also fires when only the column changes. IrParaLinha refills the boxes from m_linhas, so
  // corrections typed but not yet saved are dropped when the user moves.
  connect(DbgLista, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (!m_preenchendo) IrParaLinha(linha);
  });
  // Handles a name edited in the grid, which only the friends list allows. The accepted name stays
  // in the cell until SalvarClick reads it; m_linhas still holds the old one, which the save needs
  // for its comparison.
  connect(DbgLista, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_preenchendo || m_tipo != QLatin1String("amigo") || item->column() != 0) return;
    const int linha = item->row();
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    TLinhaCadastro& amigo = m_linhas[size_t(linha)];
    const QString nome = RegrasVendedor::TextoSemSql(item->text());
    // Only a supervisor renames a friend already stored.
    if (amigo.Recno && nome != amigo.Valor("nome") &&
        (!FormProceda || FormProceda->TipoUsuario.Text != QLatin1String("SUPERVISOR"))) {
      MostrarMensagem(QStringLiteral("Só quem pode alterar o nome é o supervisor !!!"), QStringLiteral("Atenção..."),
                      QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
      // The whole edit of the row is given up.
      m_preenchendo = true;
      // Writing to the cell fires itemChanged again. With the flag up that second call returns at
      // once.
      item->setText(amigo.Valor("nome"));
      m_preenchendo = false;
      mostrarDetalhes();
      return;
    }
    // The cell shows the text after TextoSemSql, so what the user sees is what SalvarClick will
    // read.
    m_preenchendo = true;
    item->setText(nome);
    m_preenchendo = false;
  });
  DbgLista->installEventFilter(this);
  raiz->addWidget(DbgLista, 2);

  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  PgDados = new QWidget(Paginas);
  PgDados->setObjectName(QStringLiteral("PgDados"));
  auto* g = new QGridLayout(PgDados);
  // Two boxes to a grid row, each after its caption. Box 5 (Email) goes to row 5 / 2 = 2, with its
  // caption in column 2 and its field in column 3.
  for (int i = 0; i < 10; ++i) {
    Rotulos[i] = new QLabel(QString::fromUtf8(kDetalhes[i][0]), PgDados);
    D[i] = new QLineEdit(PgDados);
    D[i]->setObjectName(QStringLiteral("D%1").arg(i + 1));
    D[i]->installEventFilter(this);
    // Without the right to change this kind, the first key typed brings the message and podeEditar
    // puts the stored values back. Filling the boxes from code does not come through here.
    connect(D[i], &QLineEdit::textEdited, this, [this] { podeEditar(true); });
    g->addWidget(Rotulos[i], i / 2, (i % 2) * 2);
    g->addWidget(D[i], i / 2, (i % 2) * 2 + 1);
  }
  Paginas->addTab(PgDados, QStringLiteral("Dados Cadastrais"));
  PgContato = new QWidget(Paginas);
  PgContato->setObjectName(QStringLiteral("PgContato"));
  auto* lc = new QVBoxLayout(PgContato);
  DbgContato = new QTableWidget(0, 4, PgContato);
  DbgContato->setObjectName(QStringLiteral("DbgContato"));
  DbgContato->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Telefone"), QStringLiteral("Email"),
                                         QStringLiteral("Aniversário")});
  DbgContato->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lc->addWidget(DbgContato);
  Paginas->addTab(PgContato, QStringLiteral("Contato Comercial"));
  PgIndicador = new QWidget(Paginas);
  PgIndicador->setObjectName(QStringLiteral("PgIndicador"));
  auto* fi = new QFormLayout(PgIndicador);
  // Each tuple carries the address of a member pointer, so the loop both creates the field and
  // sets the member. These fields are read-only, being shown here and not saved.
  for (auto [e, nome, rotulo] : {std::tuple{&IndTelefone, "IndTelefone", "Telefone"},
                                 {&IndEmail, "IndEmail", "Email"},
                                 {&IndAniversario, "IndAniversario", "Aniversário Mês / Ano"},
                                 {&IndNome, "IndNome", "Nome"}}) {
    *e = new QLineEdit(PgIndicador);
    (*e)->setObjectName(QLatin1String(nome));
    (*e)->setReadOnly(true);
    fi->addRow(QString::fromUtf8(rotulo), *e);
  }
  // QLineEdit applies this limit to setText as well, so a longer stored value shows only its first
  // five characters.
  IndAniversario->setMaxLength(5);
  // The form layout made this caption itself. AbrirTipo needs it in order to hide the caption
  // together with its field.
  LbIndNome = qobject_cast<QLabel*>(fi->labelForField(IndNome));
  Paginas->addTab(PgIndicador, QStringLiteral("Indicador"));
  raiz->addWidget(Paginas, 1);
  auto* acoes = new QHBoxLayout;
  botao(BtSalvar, acoes, "BtSalvar", QStringLiteral("&Salvar"), [this] { SalvarClick(); }, QStringLiteral("Gravar"));
  botao(BtIncluir, acoes, "BtIncluir", QStringLiteral("&Incluir"), [this] { IncluirClick(); }, QStringLiteral("Incluir Novo"));
  botao(BtExcluir, acoes, "BtExcluir", QStringLiteral("&Excluir"), [this] { ExcluirClick(); }, QStringLiteral("Excluir"));
  botao(BtSaida, acoes, "BtSaida", QStringLiteral("( Esc )"), [this] { reject(); });
  raiz->addLayout(acoes);
  NomePesquisa->installEventFilter(this);
  resize(760, 560);
}

// Gives an empty text when there is no FormProceda, so that messages can still be put together.
QString TAgenda::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

void TAgenda::Preparar() {
  // With no FormProceda there is nobody to ask and every right counts as given.
  const auto direito = [](const char* chave) { return !FormProceda || FormProceda->TemDireito(QLatin1String(chave)); };
  m_direitoVendedor = direito("VendedorAlterar");
  m_direitoCliente = direito("AeiAlterarCliente");
  m_direitoFornec = direito("AeiAlterarFornec");
  BtCliente->setEnabled(direito("AeiVerCliente"));
  BtEmpresas->setEnabled(direito("EmpresaVer"));
  BtFornecedor->setEnabled(direito("FornecedorVer"));
  // The buttons just set hold the answers about the rights, so they are read again instead of
  // asking twice. When neither of the first two kinds may be seen, the employees are opened.
  if (BtCliente->isEnabled())
    AbrirTipo(QStringLiteral("cliente"));
  else if (BtFornecedor->isEnabled())
    AbrirTipo(QStringLiteral("fornec"));
  else
    AbrirTipo(QStringLiteral("vendedor"));
}

void TAgenda::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // 45 pixels below the screen's centre.
  if (const QScreen* tela = screen()) {
    const QRect r = tela->geometry();
    // The extra 90 is halved with the rest, which gives the 45 pixels. On a screen 1080 high, a
    // window of 560 starts at (1080 + 90 - 560) / 2 = 305 instead of 260.
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() + 90 - height()) / 2);
  }
  NomePesquisa->setFocus();
}

// Finds the current kind by its key and points into the static table, so the result stays valid
// and is not to be freed. It is null while m_tipo matches no row.
const TAgenda::TTipoAgenda* TAgenda::tipoAtual() const {
  for (const TTipoAgenda& t : kTipos)
    if (m_tipo == QLatin1String(t.Tipo)) return &t;
  return nullptr;
}

// Loads m_linhas and rebuilds the grid. An empty sql is the plain opening and takes the kind's
// limit; a search condition passes 0, so a search is not cut at 50 rows.
void TAgenda::abrir(const QString& sql, const QVariantList& valores) {
  const TTipoAgenda* t = tipoAtual();
  if (!t || !FormProceda) return;
  try {
    TAgendaTelefonesDados dados(FormProceda->VarnelRede);
    m_linhas = dados.Listar(QLatin1String(t->Tabela), sql, valores, QLatin1String(t->Nome),
                            sql.isEmpty() ? t->Limite : 0);
  } catch (const ErroBanco& e) {
    // The rows of the former kind must not stay under the new kind's columns, so a failed read
    // leaves an empty list, which preencherGrade then shows.
    m_linhas.clear();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  preencherGrade();
}

void TAgenda::AbrirTipo(const QString& tipo) {
  // Has to come first, because tipoAtual, abrir and the methods they lead to all read the kind
  // from m_tipo.
  m_tipo = tipo;
  const TTipoAgenda* t = tipoAtual();
  if (!t) return;
  const bool cliente = tipo == QLatin1String("cliente"), indicador = tipo == QLatin1String("indicador");
  const bool amigo = tipo == QLatin1String("amigo"), vendedor = tipo == QLatin1String("vendedor");
  // Tab indexes follow the order of the addTab calls: 0 is PgDados, 1 is PgContato and 2 is
  // PgIndicador.
  Paginas->setTabVisible(0, !indicador);
  Paginas->setTabVisible(1, cliente);
  Paginas->setTabVisible(2, cliente || indicador);
  IndNome->setVisible(cliente);
  if (LbIndNome) LbIndNome->setVisible(cliente);
  Paginas->setCurrentIndex(indicador ? 2 : 0);
  // Employees have neither UF nor fax.
  for (int i : {2, 7}) {
    // Hiding is more than looks: lerDetalhes and SalvarClick leave hidden boxes out, so fax and uf
    // are not sent to the employees' table.
    D[i]->setVisible(!vendedor);
    Rotulos[i]->setVisible(!vendedor);
  }
  Rotulos[9]->setText(amigo ? QStringLiteral("Nascimento") : QStringLiteral("Contato"));
  BtIncluir->setVisible(amigo);
  BtIncluir->setEnabled(amigo);
  BtExcluir->setVisible(amigo);
  BtExcluir->setEnabled(amigo);
  DbgLista->setEditTriggers(amigo ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  DbgLista->setHorizontalHeaderLabels({QString::fromUtf8(t->Rotulo), tipo == QLatin1String("revenda")
                                                                          ? QStringLiteral("Razão Social")
                                                                          : QString()});
  DbgLista->setColumnHidden(1, tipo != QLatin1String("revenda"));
  setWindowTitle(QString::fromUtf8(t->Legenda));
  NomePesquisa->clear();
  // Comes after the widgets are arranged, since it also shows the first row and, for customers,
  // reads their contacts and referrer.
  abrir(QString());
  NomePesquisa->setFocus();
}

// Rebuilds the grid from m_linhas and goes to the first row. The kind must be a known one, as t is
// used without a test; abrir and ExcluirClick both make sure of that.
void TAgenda::preencherGrade() {
  const TTipoAgenda* t = tipoAtual();
  m_preenchendo = true;
  DbgLista->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) {
    const TLinhaCadastro& l = m_linhas[size_t(i)];
    // The table takes ownership of the items given to setItem and deletes those they replace, so
    // nothing is freed here.
    auto* nome = new QTableWidgetItem(l.Valor(QLatin1String(t->Nome)));
    auto* razao = new QTableWidgetItem(l.Valor(QStringLiteral("razaosocial")));
    razao->setFlags(razao->flags() & ~Qt::ItemIsEditable);
    // Even record numbers light blue.
    if (l.Recno % 2 == 0) {
      // The colour follows the record number and not the position, so two neighbours may share it,
      // and a record keeps its colour when a search moves it.
      nome->setBackground(QColor(0xDF, 0xEF, 0xFF));
      razao->setBackground(QColor(0xDF, 0xEF, 0xFF));
    }
    DbgLista->setItem(i, 0, nome);
    DbgLista->setItem(i, 1, razao);
  }
  m_preenchendo = false;
  m_linha = -1;
  if (!m_linhas.empty()) {
    m_preenchendo = true;
    // Selected silently, because the signal would not come if this cell were already the current
    // one. The explicit call below shows the row once in either case.
    DbgLista->setCurrentCell(0, 0);
    m_preenchendo = false;
  }
  IrParaLinha(m_linhas.empty() ? -1 : 0);
}

// The one way to change the current row, with -1 for none. It keeps the boxes in step with
// m_linha; for a customer each move also costs two queries.
void TAgenda::IrParaLinha(int linha) {
  m_linha = linha;
  mostrarDetalhes();
  if (m_tipo == QLatin1String("cliente")) abrirExtrasCliente();
}

void TAgenda::mostrarDetalhes() {
  const TTipoAgenda* t = tipoAtual();
  const bool temLinha = m_linha >= 0 && m_linha < int(m_linhas.size());
  const TLinhaCadastro vazia;
  // With no current row the empty record is shown, which blanks the boxes without a second path.
  const TLinhaCadastro& l = temLinha ? m_linhas[size_t(m_linha)] : vazia;
  m_preenchendo = true;
  for (int i = 0; i < 10; ++i) {
    // The tenth box takes its column from the kind: "apelido" for a customer, "contato" for a
    // supplier, "nascimento" for a friend. The empty entry in kDetalhes is therefore not read.
    const QString coluna = i == 9 ? QLatin1String(t ? t->Detalhe : "") : QLatin1String(kDetalhes[i][1]);
    D[i]->setText(m_tipo == QLatin1String("indicador") ? QString() : l.Valor(coluna));
  }
  if (m_tipo == QLatin1String("indicador")) {
    // A referrer's own row fills this page. For a customer abrirExtrasCliente fills the same
    // fields from the referrer named in the customer's row.
    IndTelefone->setText(l.Valor("telefone"));
    IndEmail->setText(l.Valor("email"));
    IndAniversario->setText(l.Valor("aniversario"));
  }
  m_preenchendo = false;
}

// Reads what hangs on a customer by name: the referrer through indicacao and the contacts through
// fantasia. Everything is cleared first, so nothing of the previous customer remains, and a
// database error is passed over without a message because the main data is already on screen.
void TAgenda::abrirExtrasCliente() {
  DbgContato->setRowCount(0);
  for (QLineEdit* e : {IndTelefone, IndEmail, IndAniversario, IndNome}) e->clear();
  if (m_linha < 0 || m_linha >= int(m_linhas.size()) || !FormProceda) return;
  const TLinhaCadastro& c = m_linhas[size_t(m_linha)];
  try {
    TAgendaTelefonesDados dados(FormProceda->VarnelRede);
    const auto indicador =
        dados.Listar(QStringLiteral("indica"), QStringLiteral("Indicacao=?"), {c.Valor("indicacao")}, QString(), 1);
    if (!indicador.empty()) {
      IndTelefone->setText(indicador[0].Valor("telefone"));
      IndEmail->setText(indicador[0].Valor("email"));
      IndAniversario->setText(indicador[0].Valor("aniversario"));
      IndNome->setText(indicador[0].Valor("indicacao"));
    }
    const auto contatos =
        dados.Listar(QStringLiteral("contat"), QStringLiteral("Fantasia=?"), {c.Valor("fantasia")}, QStringLiteral("contato"), 0);
    DbgContato->setRowCount(int(contatos.size()));
    for (int i = 0; i < int(contatos.size()); ++i) {
      int col = 0;
      // These columns have to stay in the order of the headings given to DbgContato in the
      // constructor.
      for (const char* campo : {"contato", "telefone", "email", "aniversario"})
        DbgContato->setItem(i, col++, new QTableWidgetItem(contatos[size_t(i)].Valor(QLatin1String(campo))));
    }
  } catch (const ErroBanco&) {
  }
}

// Runs at each key typed. An empty text matches every name, so a kind that only moves goes back to
// its first row.
void TAgenda::Pesquisar(const QString& digitado) {
  const QString texto = RegrasVendedor::TextoSemSql(digitado);
  const TTipoAgenda* t = tipoAtual();
  if (!t) return;
  if (!t->Reabre) {
    // Employees and friends: only moves to the first name beginning so.
    for (int i = 0; i < int(m_linhas.size()); ++i)
      if (m_linhas[size_t(i)].Valor(QLatin1String(t->Nome)).startsWith(texto, Qt::CaseInsensitive)) {
        m_preenchendo = true;
        DbgLista->setCurrentCell(i, 0);
        m_preenchendo = false;
        IrParaLinha(i);
        return;
      }
    return;
  }
  // The column name comes from kTipos and the typed text travels as a bound value. "MAR" gives
  // fantasia like concat('MAR','%'). Once the box is emptied the condition is just '%', so the
  // list is then read without the limit used on opening.
  abrir(QLatin1String(t->Nome) + QStringLiteral(" like concat(?,'%')"), {texto});
}

// Only customers, suppliers and employees have a right of their own here; the other kinds pass.
// With avisar the user is told and the boxes return to the stored values, which throws away what
// was typed.
bool TAgenda::podeEditar(bool avisar) {
  const char* recusa = nullptr;
  if (m_tipo == QLatin1String("cliente") && !m_direitoCliente)
    recusa = "Você não tem direito a Alterar Cliente. Fale com o Supervisor do Sistema !!!";
  else if (m_tipo == QLatin1String("fornec") && !m_direitoFornec)
    recusa = "Você não tem direito a Alterar Fornecedor. Fale com o Supervisor do Sistema !!!";
  else if (m_tipo == QLatin1String("vendedor") && !m_direitoVendedor)
    recusa = "Você não tem direito a Alterar Vendedor. Fale com o Supervisor do Sistema !!!";
  if (!recusa) return true;
  if (avisar) {
    MostrarMensagem(QString::fromUtf8(recusa), QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0,
                    CorMensagem::Vermelho);
    mostrarDetalhes();
  }
  return false;
}

// Copies the boxes into the current row of m_linhas, in memory only.
void TAgenda::lerDetalhes() {
  const TTipoAgenda* t = tipoAtual();
  if (!t || m_linha < 0 || m_linha >= int(m_linhas.size())) return;
  TLinhaCadastro& l = m_linhas[size_t(m_linha)];
  for (int i = 0; i < 10; ++i) {
    const QString coluna = i == 9 ? QLatin1String(t->Detalhe) : QLatin1String(kDetalhes[i][1]);
    // isHidden tells whether the box itself was hidden. isVisible would also be false while
    // another tab is in front, and the values would then be left out of the save.
    if (!coluna.isEmpty() && !D[i]->isHidden()) l.Definir(coluna, D[i]->text());
  }
}

void TAgenda::SalvarClick() {
  const TTipoAgenda* t = tipoAtual();
  if (!t || !FormProceda || m_linha < 0 || m_linha >= int(m_linhas.size())) return;
  if (!podeEditar(true) || m_tipo == QLatin1String("indicador")) return;
  // Taken before the new name goes into the row below. For a friend it is passed to Gravar as the
  // name the record should still have.
  const QString nomeAntigo = m_linhas[size_t(m_linha)].Valor(QLatin1String(t->Nome));
  lerDetalhes();
  TLinhaCadastro& l = m_linhas[size_t(m_linha)];
  QStringList colunas;
  for (int i = 0; i < 10; ++i) {
    const QString coluna = i == 9 ? QLatin1String(t->Detalhe) : QLatin1String(kDetalhes[i][1]);
    // Must choose the same boxes as lerDetalhes, or a column would be written with a value that
    // was not read from the screen.
    if (!coluna.isEmpty() && !D[i]->isHidden()) colunas << coluna;
  }
  const bool amigo = m_tipo == QLatin1String("amigo");
  if (amigo) {
    // The cell is the only place that holds an edited name, so it is read from the grid and not
    // from m_linhas.
    const QString nome = RegrasVendedor::TextoSemSql(DbgLista->item(m_linha, 0) ? DbgLista->item(m_linha, 0)->text()
                                                                                 : QString());
    if (nome.isEmpty()) {
      MostrarMensagem(QStringLiteral("O Nome não pode Ficar em Branco !!!"), QStringLiteral("Atenção..."),
                      QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
      DbgLista->setFocus();
      return;
    }
    l.Definir("nome", nome);
    colunas.prepend(QStringLiteral("nome"));
  }
  try {
    TAgendaTelefonesDados dados(FormProceda->VarnelRede);
    if (amigo && !l.Recno) {
      // Keeping the new number in the row makes the next save change this record instead of adding
      // a second one.
      l.Recno = dados.IncluirAmigo(l, colunas);
    } else if (dados.Gravar(QLatin1String(t->Tabela), l.Recno, colunas, l, amigo ? QStringLiteral("nome") : QString(),
                            nomeAntigo) == 0 && amigo) {
      MostrarMensagem(apelido() + QStringLiteral(", este parceiro foi alterado em outro terminal, veja de novo !!!"),
                      kAtencao, QStringLiteral("OK"));
      // Reloading replaces m_linhas and leaves the reference l pointing at nothing, so the method
      // has to return straight after.
      AbrirTipo(m_tipo);
      return;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar: ") + e.Mensagem + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
  }
}

void TAgenda::IncluirClick() {
  if (m_tipo != QLatin1String("amigo") || !BtIncluir->isEnabled()) return;
  TLinhaCadastro novo;
  // The row enters m_linhas before the grid grows, so that the handlers find a record behind the
  // new line. It is stored only when SalvarClick runs.
  m_linhas.push_back(novo);
  m_preenchendo = true;
  const int linha = DbgLista->rowCount();
  DbgLista->setRowCount(linha + 1);
  DbgLista->setItem(linha, 0, new QTableWidgetItem);
  DbgLista->setItem(linha, 1, new QTableWidgetItem);
  DbgLista->setCurrentCell(linha, 0);
  m_preenchendo = false;
  IrParaLinha(linha);
  DbgLista->setFocus();
  DbgLista->editItem(DbgLista->item(linha, 0));
}

void TAgenda::ExcluirClick() {
  if (m_tipo != QLatin1String("amigo") || m_linha < 0 || m_linha >= int(m_linhas.size()) || !FormProceda) return;
  // A copy and not a reference, because the erase below destroys the row.
  const TLinhaCadastro l = m_linhas[size_t(m_linha)];
  const QString nome = l.Valor("nome");
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir [") + nome + QStringLiteral("] ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM")) {
    try {
      // A friend without a record number was not stored yet, so it only leaves the list and no
      // deletion is logged.
      if (l.Recno) {
        TAgendaTelefonesDados(FormProceda->VarnelRede).ExcluirAmigo(l.Recno);
        FormProceda->RegistraLog(QStringLiteral("Exclusão"), QStringLiteral("Exclusão em Amigos:") + nome);
      }
      // Done after the database call, so a failed deletion jumps to the catch and leaves the
      // friend in the list.
      m_linhas.erase(m_linhas.begin() + m_linha);
      preencherGrade();
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    }
  }
  DbgLista->setFocus();
}

// Serves the search box, the list and the ten detail boxes: it colours the focused text field and
// gives the keys their path. Returning true keeps the key from the widget.
bool TAgenda::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) e->setStyleSheet(QStringLiteral("background:#FFFF80;"));
  if (evento->type() == QEvent::FocusOut)
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) e->setStyleSheet(QString());
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  ReiniciarTempoFilme();
  const auto* k = static_cast<QKeyEvent*>(evento);
  if (k->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  if (objeto == NomePesquisa && k->key() == Qt::Key_Down) {
    DbgLista->setFocus();
    return true;
  }
  // currentRow is -1 in an empty list, so Up leads back to the search box from there as well as
  // from the first row.
  if (objeto == DbgLista && k->key() == Qt::Key_Up && DbgLista->currentRow() <= 0) {
    NomePesquisa->setFocus();
    return true;
  }
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) {
    focusNextChild();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}
