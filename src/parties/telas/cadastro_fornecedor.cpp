/*
 * Builds the supplier window, a list above and tabs below, and runs its browsing, editing, saving,
 * deleting, searching and filtering. Rows read from the database go into m_linhas, the chosen one
 * is copied to m_atual, and that copy fills the fields; saving takes the same path backwards,
 * through the checks, and then refreshes the list. m_estado tells browsing from inserting and
 * editing, and m_ativo tells whether the buttons act on the supplier, its contacts or its ratings.
 * m_preenchendo is raised while code fills widgets, so that their signals are not taken for
 * typing. EditarFornecedor has to follow construction, as it sets the rights, loads the data and
 * shows the window.
 */
#include "parties/telas/cadastro_fornecedor.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "parties/dados/fornecedor_dados.h"
#include "parties/regras/vendedor_regras.h"
#include "parties/dados/linha_dados.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/expressao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"

namespace RF = RegrasFornecedor;

// The window now open, or null. The constructor sets it and the destructor clears it;
// EntradaEditarFornecedor reads it to avoid opening a second one.
TCadastroFornecedor* CadastroFornecedor = nullptr;

namespace {
// Database column and heading for each list column, in grid order. The position matters: column 0
// is the company, hidden and tested by number elsewhere, and columns 1 and 2 get fixed widths in
// montarTela.
const char* const kColunasGradeFornecedor[][2] = {
    {"empresa", "Empresa (F3)"},   {"fantasia", "Nome Fantasia"}, {"nome", "Razão Social"},
    {"contato", "Nome do Contato"}, {"fundacao", "Fundação"},      {"desconto", "Desconto"},
};
// Has to equal the number of pairs above, because it bounds the loops and the click check that
// index them.
constexpr int kNumColunasFornecedor = 6;
// Heading i belongs to entry i + 1 of colunasDetalhe(), whose entry 0 has no grid column: "Cargo"
// stands over entry 1. The same holds for the rating headings.
const char* const kTitulosContato[] = {"Cargo", "Contato", "Aniversário", "Telefone", "E-Mail", "Endereço", "Bairro",
                                       "Cep"};
const char* const kTitulosAvaliacao[] = {"Quando", "Responsável [ F3 ]", "Registrado", "Quem digitou", "Descrição",
                                         "Nota"};
}  // namespace

TCadastroFornecedor::TCadastroFornecedor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TCadastroFornecedor"));
  // close() also destroys the window. Qt puts the deletion off until control is back in the event
  // loop, so members can still be read right after close() returns.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
  CadastroFornecedor = this;
}

TCadastroFornecedor::~TCadastroFornecedor() {
  // The test keeps an older window from wiping the pointer when a newer one has already taken its
  // place.
  if (CadastroFornecedor == this) CadastroFornecedor = nullptr;
}

// Creates the data object on first use and keeps it for the window's life. FormProceda must exist
// by then, since its connection is dereferenced here without a test.
TFornecedoresDados& TCadastroFornecedor::dados() {
  if (!m_dados) m_dados = std::make_unique<TFornecedoresDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TCadastroFornecedor::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// Adds one labelled field to a page and files it under its database column. preencherTela and
// lerTela walk m_campos, so a field made here is loaded and saved with no further code. The page's
// layout must be a QFormLayout, because the cast does not check it.
QLineEdit* TCadastroFornecedor::campo(QWidget* pagina, const QString& coluna, const QString& rotulo) {
  auto* e = new QLineEdit(pagina);
  e->setObjectName(coluna);
  auto* f = static_cast<QFormLayout*>(pagina->layout());
  f->addRow(rotulo, e);
  m_rotulos[coluna] = qobject_cast<QLabel*>(f->labelForField(e));
  m_campos[coluna] = e;
  // textChanged also fires when code calls setText, unlike textEdited; aoEditarCampo therefore has
  // to tell the two apart by m_preenchendo and m_estado.
  connect(e, &QLineEdit::textChanged, this, [this, e] { aoEditarCampo(e); });
  return e;
}

// Creates every widget and connects it. The order counts: fields must be in m_campos before the
// connections that look them up by column, and montarAjudas comes near the end for the same
// reason.
void TCadastroFornecedor::montarTela() {
  setWindowTitle(QStringLiteral("Fornecedores"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  // The button is passed by reference to a pointer, so the call also sets the member of the same
  // name.
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const QString& dica,
                         const std::function<void()>& acao) { b = BotaoBarra(this, barra, nome, texto, dica, acao); };

  botao(Pesquisar, "Pesquisar", "&Busca", "Localizar Evento", [this] { PesquisarClick(); });
  botao(Excluir, "Excluir", "&Excluir", "Excluir Registro", [this] { ExcluirClick(); });
  botao(Cancelar, "Cancelar", "Cance&Lar", "Cancelar", [this] { CancelarClick(); });
  botao(Incluir, "Incluir", "Incluir", "Incluir Novo", [this] { IncluirClick(); });
  botao(Alterar, "Alterar", "Alterar", "Alterar", [this] { AlterarClick(); });
  botao(Gravar, "Gravar", "&Salvar", "Salvar Registro", [this] { GravarClick(); });
  botao(Calculadora, "Calculadora", "&Total", "Calculadora", [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
  });
  botao(FiltroOff, "FiltroOff", "&Filtro", "Selecionar Lançamentos", [this] { FiltroOffClick(); });
  // Both filter buttons open the same panel. They differ in when they are seen: FiltroOn replaces
  // FiltroOff while a filter is in force.
  botao(FiltroOn, "FiltroOn", "&Filtro", "Filtro Ativo", [this] { FiltroOffClick(); });
  botao(Imprimir, "Imprimir", "&Preview", "Preview de Impressão", [this] { ImprimirClick(); });
  botao(BotaoMalaDireta, "BotaoMalaDireta", "Mala Direta", "Geração de Etiqueta de Mala Direta",
        [this] { BotaoMalaDiretaClick(); });
  botao(ListaEmail, "ListaEmail", "Lista Email", "Gera Arquivo com Lista de Email", [this] { ListaEmailClick(); });
  botao(Saida, "Saida", "Esc", "Saída ", [this] { close(); });
  FiltroOn->setVisible(false);
  barra->addStretch();
  raiz->addLayout(barra);

  DbgFornec = new QTableWidget(0, kNumColunasFornecedor, this);
  DbgFornec->setObjectName(QStringLiteral("DbgFornec"));
  QStringList titulos;
  for (const auto& c : kColunasGradeFornecedor) titulos << QString::fromUtf8(c[1]);
  DbgFornec->setHorizontalHeaderLabels(titulos);
  DbgFornec->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgFornec->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgFornec->setStyleSheet(QStringLiteral("QHeaderView::section{background:#0054A8;color:white;}"));
  DbgFornec->horizontalHeader()->setStretchLastSection(true);
  DbgFornec->setColumnWidth(1, 220);
  DbgFornec->setColumnWidth(2, 260);
  connect(DbgFornec->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgFornecTitleClick(c); });
  // Reacts to a change of row made by the user. Moving along the same row is ignored, otherwise
  // each step to another column would read the details again from the database.
  connect(DbgFornec, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (!m_preenchendo && linha != m_linhaAtual) IrParaLinha(linha);
  });
  DbgFornec->setMinimumHeight(220);
  raiz->addWidget(DbgFornec, 2);

  Pagina = new QTabWidget(this);
  // Makes a tab whose layout is a form, as campo() requires of its page.
  const auto pagina = [this](const QString& titulo) {
    auto* p = new QWidget(Pagina);
    auto* f = new QFormLayout(p);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    Pagina->addTab(p, titulo);
    return p;
  };
  // The details in two columns, so the list keeps its height.
  auto* comp = new QWidget(Pagina);
  auto* colunas = new QHBoxLayout(comp);
  Pagina->addTab(comp, QStringLiteral("Complemento"));
  // The tab itself is laid out horizontally, so each half is a widget with its own form layout for
  // campo() to fill.
  QWidget* metade[2];
  for (QWidget*& m : metade) {
    m = new QWidget(comp);
    auto* f = new QFormLayout(m);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    colunas->addWidget(m);
  }
  // In the order Enter walks them: a pick list moves on to the field its
  // choice leads to (street type to district to number, country to city to
  // state, activity to the phones).
  int n = 0;
  // The counter sends the first ten fields, fantasia to cep, to the left half and the other ten,
  // pais to historico, to the right. A field inserted before cep pushes cep over to the right.
  for (auto [c, r] : {std::pair{"fantasia", "Nome Fantasia"}, {"nome", "Razão Social"}, {"contato", "Nome do Contato"},
                      {"tipocli", "Qualificação"}, {"empresa", "Empresa (F3)"}, {"endereco", "Endereço"},
                      {"logradouro", "Logradouro"}, {"bairro", "Bairro"}, {"numero", "Número"}, {"cep", "Cep"},
                      {"pais", "País"}, {"cidade", "Cidade"}, {"uf", "UF"}, {"estado", "Estado"},
                      {"atividade", "Atividade [ F3 ]"}, {"foneresidencial", "Fone Residencial / Celular"},
                      {"fonecomercial", "Telefone Comercial"}, {"fax", "Fax"}, {"email", "E-Mail"},
                      {"historico", "Obs.:"}})
    campo(metade[n++ < 10 ? 0 : 1], QLatin1String(c), QString::fromUtf8(r));
  QWidget* cond = pagina(QStringLiteral("Condições Comerciais"));
  for (auto [c, r] : {std::pair{"fundacao", "Fundação"}, {"clientedesde", "Data Início"},
                      {"inatividade", "Desativado"}, {"desconto", "Desconto"}, {"diaspagar1", "P1"},
                      {"diaspagar2", "P2"}, {"diaspagar3", "P3"}, {"diaspagar4", "P4"}, {"diaspagar5", "P5"},
                      {"diaspagar6", "P6"}, {"dadosbancarios", "Dados Bancários"}})
    campo(cond, QLatin1String(c), QString::fromUtf8(r));
  // Builds a detail grid and connects its signals. n must be the length of the heading array,
  // which the loop reads without any other bound.
  const auto grade = [this](QTableWidget*& g, const char* nome, const char* const* titulosDet, int n) {
    g = new QTableWidget(0, n, Pagina);
    g->setObjectName(QLatin1String(nome));
    QStringList t;
    for (int i = 0; i < n; ++i) t << QString::fromUtf8(titulosDet[i]);
    g->setHorizontalHeaderLabels(t);
    g->setStyleSheet(QStringLiteral("QHeaderView::section{background:#5C5C5C;color:white;}"));
    g->horizontalHeader()->setStretchLastSection(true);
    // Passes a typed cell on to DefinirDetalhe. Grid column c is entry c + 1 of the column list,
    // so typing in column 0 sets entry 1. Changes made while filling, or outside the current row,
    // are not typing and are skipped.
    connect(g, &QTableWidget::cellChanged, m_fim.Contexto(), [this, g](int linha, int coluna) {
      if (m_preenchendo || linha != g->currentRow()) return;
      const QStringList& cols = colunasDetalhe();
      if (coluna + 1 < cols.size()) DefinirDetalhe(cols[coluna + 1], g->item(linha, coluna)->text());
    });
    // The row in hand follows the cursor while browsing. During an edit it stays where it is, so
    // that gravarDetalhe stores the row the edit began on.
    connect(g, &QTableWidget::currentCellChanged, this, [this](int linha) {
      if (!m_preenchendo && m_estado == Estado::Navegando) m_detalheAtual = linha;
    });
  };
  grade(DbgContato, "DbgContato", kTitulosContato, 8);
  Pagina->addTab(DbgContato, QStringLiteral("Contato"));
  QWidget* fiscal = pagina(QStringLiteral("Fiscal"));
  for (auto [c, r] : {std::pair{"cgc", "C.N.P.J."}, {"cpf", "C.P.F."}, {"inscricaoestadual", "Inscrição Estadual"},
                      {"suframa", "Suframa"}, {"codigoparticipante", "Identificação do Participante"}})
    campo(fiscal, QLatin1String(c), QString::fromUtf8(r));
  AoSairAlterado(Campo("cgc"), m_fim.Contexto(), [this] { CgcValidate(); });
  AoSairAlterado(Campo("cpf"), m_fim.Contexto(), [this] { CpfValidate(); });
  AoSairAlterado(Campo("codigoparticipante"), m_fim.Contexto(), [this] { CodigoParticipanteValidate(); });
  grade(DbgAvaliacao, "DbgAvaliacao", kTitulosAvaliacao, 6);
  Pagina->addTab(DbgAvaliacao, QStringLiteral("Avaliação"));
  // Connected after the tabs are in place, because adding the first one already changes the
  // current tab.
  connect(Pagina, &QTabWidget::currentChanged, this, [this] {
    // An edit open while a detail tab is active is dropped before m_ativo changes, as
    // CancelarClick picks what to reload by the old value. Moving between the supplier's own tabs
    // keeps the supplier's edit open.
    if (m_estado != Estado::Navegando && m_ativo != Ativo::Fornecedores) CancelarClick();
    QWidget* w = Pagina->currentWidget();
    // The tabs that are not detail grids all count as the supplier, since their fields belong to
    // one record.
    m_ativo = w == DbgContato ? Ativo::Contatos : w == DbgAvaliacao ? Ativo::Avaliacoes : Ativo::Fornecedores;
    carregarDetalhes();
  });
  raiz->addWidget(Pagina, 3);
  BarraStatus(this, raiz, Status, StatusMaiusculas, StatusNumerico);
  // Leaving the trade name with no legal name yet: the legal name is the
  // trade name, as it will be stored.
  connect(Campo("fantasia"), &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    if (m_estado == Estado::Navegando || !Campo("nome")->text().trimmed().isEmpty()) return;
    Campo("nome")->setText(RF::TextoSemSql(Campo("fantasia")->text()));
  });
  // Choosing a state code gives its name; a state's name gives its code,
  // and the supplier is saved.
  connect(Campo("uf"), &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    // isModified is true after typing and false after setText, so a state code filled in by code
    // starts no lookup. Clearing it makes a second editingFinished, such as the one on losing
    // focus after Enter, do nothing.
    if (!Campo("uf")->isModified() || m_estado == Estado::Navegando || !FormProceda) return;
    Campo("uf")->setModified(false);
    try {
      if (const auto nome = NomeDoEstado(FormProceda->VarnelRede, Campo("uf")->text())) Campo("estado")->setText(*nome);
    } catch (const ErroBanco&) {
    }
  });
  connect(Campo("estado"), &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    if (!Campo("estado")->isModified() || m_estado == Estado::Navegando || !FormProceda) return;
    // Cleared before the save below, so that another editingFinished raised meanwhile does not
    // start a second save.
    Campo("estado")->setModified(false);
    std::optional<QString> uf;
    try {
      uf = CodigoDoEstado(FormProceda->VarnelRede, Campo("estado")->text());
    } catch (const ErroBanco&) {
    }
    // An unknown state name, or a failed lookup, ends here: the code stays as it was and nothing
    // is saved.
    if (!uf) return;
    Campo("uf")->setText(*uf);
    // In inclusion mode a successful save has already closed the window, so the list takes the
    // focus only in the other case.
    if (GravarClick() && !ModoInclusao) DbgFornec->setFocus();
  });

  // The search and filter panels are children of the window but are in no layout. They float over
  // the rest, and the methods that open them must size and place them.
  PnPesquisar = new QFrame(this);
  PnPesquisar->setFrameShape(QFrame::Panel);
  PnPesquisar->setAutoFillBackground(true);
  auto* fp = new QFormLayout(PnPesquisar);
  fp->addRow(new QLabel(QStringLiteral("Pesquisar"), PnPesquisar));
  EdPesquisa = new QLineEdit(PnPesquisar);
  fp->addRow(QStringLiteral("Nome Fantasia"), EdPesquisa);
  connect(EdPesquisa, &QLineEdit::returnPressed, this, [this] { SigaPesquisarClick(); });
  PnPesquisar->hide();

  PnFiltro = new QFrame(this);
  PnFiltro->setFrameShape(QFrame::Panel);
  PnFiltro->setAutoFillBackground(true);
  auto* ff = new QFormLayout(PnFiltro);
  ff->addRow(new QLabel(QStringLiteral("Filtrar Fornecedor"), PnFiltro));
  // These fields stay out of m_campos, so loading, saving and edit detection do not touch them.
  // filtroAtual looks them up by these same names and uses the result untested, so a name changed
  // here must change there too.
  for (auto [n, r] : {std::pair{"EdNome", "Nome do Fornecedor"}, {"EdQualidade", "Qualidade"}, {"EdEmpresa", "Empresa"},
                      {"EdCgc", "C.N.P.J."}, {"EdBairro", "Bairro"}, {"EdAtividade", "Atividade"},
                      {"EdCidade", "Cidade"}, {"EdUf", "Sigla  do Estado "}, {"InicioFiltro", "Dia/Mês Início"},
                      {"FimFiltro", "Dia/Mês Fim"}}) {
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QLatin1String(n));
    ff->addRow(QString::fromUtf8(r), e);
    m_filtro[QLatin1String(n)] = e;
  }
  auto* siga = new QPushButton(QStringLiteral("&Filtro"), PnFiltro);
  auto* cancela = new QPushButton(QStringLiteral("Cancelar"), PnFiltro);
  connect(siga, &QPushButton::clicked, this, [this] { SigaFiltroClick(); });
  connect(cancela, &QPushButton::clicked, this, [this] { CancelaFiltroClick(); });
  ff->addRow(siga, cancela);
  PnFiltro->hide();
  montarPaineisListagem();
  montarAjudas();
  resize(900, 680);
}

// Prepares a new supplier in memory and stores nothing. IncluirClick and EditarFornecedor both
// start from it, so defaults put here reach both ways of inserting.
TLinhaCadastro TCadastroFornecedor::novoFornecedor(const QString& empresa, const QString& nome) {
  TLinhaCadastro f = RF::NovoFornecedor(empresa, FormProceda ? FormProceda->EstadoEmpresa.Text : QString(), nome);
  // The company's state shown whole from the start: its code beside its
  // name (the city chosen moves on to it), not only once saved.
  try {
    if (FormProceda)
      if (const auto uf = CodigoDoEstado(FormProceda->VarnelRede, f.Valor(QStringLiteral("estado")))) f.Definir("uf", *uf);
  } catch (const ErroBanco&) {
  }
  return f;
}

// Attaches pick lists and clickable labels to fields that already exist. The address of
// m_preenchendo is handed over, so the helper shares the window's own guard, and keys come back to
// Tecla.
void TCadastroFornecedor::montarAjudas() {
  Ajudas = AjudasDoCadastro(this, &m_preenchendo, StatusMaiusculas, StatusNumerico,
                            [this](QWidget* w, int tecla, const QString& texto, Qt::KeyboardModifiers) {
                              return Tecla(w, tecla, texto);
                            });
  const auto lista = [this](const char* campo, const char* tabela, const char* coluna, const char* proximo,
                            int alturas) {
    TListaCampo l;
    l.Tabela = QLatin1String(tabela);
    l.Coluna = QLatin1String(coluna);
    l.Proximo = Campo(QLatin1String(proximo));
    l.Alturas = alturas;
    Ajudas->Lista(Campo(QLatin1String(campo)), l);
  };
  // The fourth argument is the field that follows the choice: district leads to number, city to
  // the state code. It has to keep in step with the field order in montarTela.
  lista("bairro", "bairro", "bairro", "numero", 7);
  lista("atividade", "atividad", "atividade", "foneresidencial", 9);
  lista("cidade", "cidade", "cidade", "uf", 5);
  lista("logradouro", "logradouro", "logradouro", "bairro", 7);
  lista("pais", "pais", "pais", "cidade", 5);
  const auto rotulo = [this](const char* coluna, const char* tabela, const char* titulo, const char* direito,
                             const char* dica) {
    Ajudas->Rotulo(Rotulo(QLatin1String(coluna)),
                   TRotuloTabela{QLatin1String(tabela), QString::fromUtf8(titulo), QLatin1String(direito),
                                 Campo(QLatin1String(coluna)), {}, {}},
                   QString::fromUtf8(dica));
  };
  rotulo("cidade", "cidade", "Cidade", "cidadever", "click aqui para editar a tabela de cidade");
  rotulo("pais", "pais", "País", "paisver", "Click aqui para editar a tabela de país");
  rotulo("logradouro", "logradouro", "Logradouro", "logradourover", "");
  rotulo("bairro", "bairro", "Bairro", "bairrover", "");
  rotulo("atividade", "atividad", "Atividade", "clienteveratividadetipocli",
         "Click aqui para editar a tabela de atividades");
}

// Handles the keys with a meaning of their own in this window. True means the key has been dealt
// with; false leaves it to the widget.
bool TCadastroFornecedor::Tecla(QWidget* controle, int tecla, const QString& texto) {
  if (tecla == Qt::Key_F3) {
    // F3 in the list works just on the company column, and not when that column is hidden for a
    // single-company installation.
    if (controle == DbgFornec && DbgFornec->currentColumn() == 0 && !DbgFornec->isColumnHidden(0)) {
      // While browsing, the record has to be opened for editing first. If that is refused, the key
      // still ends here and no lookup opens.
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      // The company picked goes to the form's field and not to the grid cell; the list shows it
      // after the save.
      PesquisarF3(QStringLiteral("EmpresaV"), QStringLiteral("Tmp"), QStringLiteral("Descricao"),
                  QStringLiteral("Empresas do Grupo"), Campo("empresa"));
      return true;
    }
    if (controle == Campo("atividade")) {
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      PesquisarF3(QStringLiteral("atividad"), QStringLiteral("VarnelRede"), QStringLiteral("Atividade"),
                  QStringLiteral("Tabela de Atividades"), Campo("atividade"), QStringLiteral("clienteveratividadetipocli"),
                  QStringLiteral("Tabela de Atividade"));
      return true;
    }
    return false;
  }
  // The discount takes "." as the decimal comma.
  if (texto == QLatin1String(".") && controle == Campo("desconto")) {
    // insert() replaces any selected text and raises textChanged, so this opens the record for
    // editing just as an ordinary key would.
    Campo("desconto")->insert(QStringLiteral(","));
    return true;
  }
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (auto* g = qobject_cast<QTableWidget*>(controle)) {
    if (!enter && tecla != Qt::Key_Tab) return false;
    // Looks for the next visible column. With six columns, Enter on column 4 goes to 5; from 5 the
    // search stops at 6, equal to the count, and the focus leaves the grid.
    int proxima = g->currentColumn() + 1;
    while (proxima < g->columnCount() && g->isColumnHidden(proxima)) ++proxima;
    if (proxima < g->columnCount()) {
      // Inside the row Tab keeps Qt's own movement; past the last visible column it leaves the
      // grid as Enter does.
      if (tecla == Qt::Key_Tab) return false;
      // currentRow() is -1 when no cell is current, hence the lower limit of 0.
      g->setCurrentCell(std::max(0, g->currentRow()), proxima);
      return true;
    }
    FocarProximo(g);
    return true;
  }
  auto* e = qobject_cast<QLineEdit*>(controle);
  if (!enter || !e || !m_campos.values().contains(e)) return false;  // the panels keep their own keys
  // Since Enter is consumed here, the line edit would not raise this signal itself. It is raised
  // by hand so that the checks and lookups tied to it run before the focus moves.
  emit e->editingFinished();
  FocarProximo(e);
  return true;
}


void TCadastroFornecedor::mensagem(const QString& texto, const QString& tipo, QWidget* foco) {
  MostrarMensagem(texto, QStringLiteral("Atenção"), tipo, 0, CorMensagem::Vermelho);
  if (foco) foco->setFocus();
}

QString TCadastroFornecedor::perguntar(const QString& texto) { return PerguntaCadastro(texto); }

// --- opening and the list ---------------------------------------------------

void TCadastroFornecedor::EditarFornecedor(const QString& Empresa, const QString& Nome, const QString& Modo,
                                           QWidget* Controle) {
  // Checked before anything is loaded or shown. Closing also disposes of the window, so the method
  // must return at once.
  if (FormProceda && !FormProceda->TemDireito(QStringLiteral("FornecedorVer"))) {
    mensagem(apelido() + QStringLiteral(" Você não tem Direito a Ver o Arquivo de Fornecedores, operação Abortada !!!"));
    close();
    return;
  }
  // The hub keeps "N" for an installation of one company.
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N");
  // With one company the column would repeat the same value, so it is hidden; preencherGrade then
  // puts the cursor on column 1.
  DbgFornec->setColumnHidden(0, !multi);
  TFormProceda::MostraTeclasStatus(StatusMaiusculas, StatusNumerico);
  // Emptying this text is enough to switch the filter off, as carregarLista ignores the panel's
  // fields while it is empty.
  if (multi) FiltroSql.clear();
  // Without FormProceda there is nobody to ask about rights, and the answer is yes.
  const auto direito = [](const char* chave) { return !FormProceda || FormProceda->TemDireito(QLatin1String(chave)); };
  // A missing right to delete or insert is kept as a hidden button, and one to alter as a disabled
  // button. ExcluirClick, IncluirClick and AlterarClick test exactly these states, so the two
  // forms must not be swapped.
  Excluir->setVisible(direito("AeiExcluirFornec"));
  Incluir->setVisible(direito("AeiIncluirFornec"));
  Alterar->setEnabled(direito("AeiAlterarFornec"));
  const QString nome = Nome.trimmed();
  // An empty name opens the whole list. A given name, further down, opens the window for that one
  // supplier: shown if it is already stored, otherwise started as a new record.
  if (nome.isEmpty()) {
    carregarLista(CampoOrdem, 0);
    contarNoTitulo(RF::TituloLista);
    // Modality has to be set before show(), because Qt does not apply a change to a window already
    // visible.
    if (Modo == QLatin1String("M")) setWindowModality(Qt::ApplicationModal);
    show();
    DbgFornec->setFocus();
    return;
  }
  setWindowTitle(QStringLiteral("Inclusão de Fornecedor"));
  // Makes GravarClick close the window after a successful save, instead of going back to the list.
  ModoInclusao = true;
  std::optional<TLinhaCadastro> achado;
  try {
    achado = dados().LerPorFantasia(nome);
  } catch (const ErroBanco&) {
  }
  m_linhas.clear();
  if (achado) m_linhas.push_back(*achado);
  m_linhaAtual = -1;
  // Has to run before the new record is made: with no rows it resets m_atual to a blank record and
  // would wipe the defaults.
  preencherGrade();
  if (!achado) {
    m_atual = novoFornecedor(Empresa, nome);
    m_estado = Estado::Inserindo;
    FantasiaAnterior.clear();
    Alterar->setEnabled(true);
    preencherTela();
    Status->setText(QStringLiteral("Inclusão"));
  }
  // When the caller names a control, the window stays non-modal and that control gets the focus
  // back after show().
  if (!Controle) setWindowModality(Qt::ApplicationModal);
  show();
  if (Controle) Controle->setFocus();
}

// Reads the list in the given order and shows it from the first row. A failed read leaves the list
// empty and shows the error.
void TCadastroFornecedor::carregarLista(const QString& ordem, int limite) {
  RF::TClausula filtro = RF::MontarFiltro(filtroAtual());
  // FiltroSql holds the text of the clause but not its values, so the clause is rebuilt from the
  // panel each time. While FiltroSql is empty it is thrown away, and text typed in the panel but
  // not confirmed has no effect.
  if (FiltroSql.isEmpty()) filtro = {};
  // Suppliers of companies the user may not see stay out of the list.
  if (FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N") && !FormProceda->EmpresaVisivel.isEmpty()) {
    // Two visible companies give "(Empresa=:emp0 or Empresa=:emp1)", with the names bound as
    // values. The parentheses matter: without them the "or" would let rows past the user's filter
    // joined by "and".
    QStringList termos;
    for (int i = 0; i < FormProceda->EmpresaVisivel.size(); ++i) {
      termos << QStringLiteral("Empresa=:emp%1").arg(i);
      filtro.Valores[QStringLiteral("emp%1").arg(i)] = FormProceda->EmpresaVisivel[i];
    }
    filtro.Sql = (filtro.Sql.isEmpty() ? QString() : filtro.Sql + " and ") + "(" + termos.join(" or ") + ")";
  }
  try {
    m_linhas = dados().Listar(filtro, ordem, limite);
  } catch (const ErroBanco& e) {
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  // -1 becomes row 0 in preencherGrade, so a reloaded list starts at the top.
  m_linhaAtual = -1;
  preencherGrade();
}

// Keeps the title as a function of the row count, so that preencherGrade can renew it after a
// deletion or an insertion.
void TCadastroFornecedor::contarNoTitulo(std::function<QString(int)> titulo) {
  m_tituloContado = std::move(titulo);
  setWindowTitle(m_tituloContado(int(m_linhas.size())));
}

// Rebuilds the whole grid from m_linhas, then puts the cursor back on m_linhaAtual and loads that
// record. Callers set m_linhaAtual beforehand to choose where it lands.
void TCadastroFornecedor::preencherGrade() {
  if (m_tituloContado) setWindowTitle(m_tituloContado(int(m_linhas.size())));
  m_preenchendo = true;
  DbgFornec->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) {
    const TLinhaCadastro& f = m_linhas[size_t(i)];
    // Whatever is in inatividade marks the supplier as deactivated; the red then takes precedence
    // over the striping.
    const bool desativado = !f.Vazio(QStringLiteral("inatividade"));
    for (int c = 0; c < kNumColunasFornecedor; ++c) {
      const QString coluna = QLatin1String(kColunasGradeFornecedor[c][0]);
      QString texto = f.Valor(coluna);
      if (coluna == QLatin1String("desconto") && !texto.isEmpty())
        texto = FormatarComMascara(RegrasVendedor::Numero(texto), QStringLiteral("#,##0.00"));
      auto* item = new QTableWidgetItem(texto);
      if (desativado) {
        item->setBackground(Qt::red);
        item->setForeground(Qt::white);
      } else if (f.Recno % 2 == 0) {
        // The stripe follows the record number and not the row: records 10 and 12 next to each
        // other get the same colour.
        item->setBackground(QColor(223, 239, 255));
      }
      // The table takes ownership of the item and deletes the one it replaces.
      DbgFornec->setItem(i, c, item);
    }
  }
  m_preenchendo = false;
  // With no rows the form is blanked. Returning here also keeps the clamp below from getting an
  // upper limit of -1, under its lower limit.
  if (m_linhas.empty()) {
    m_atual = TLinhaCadastro{};
    m_linhaAtual = -1;
    preencherTela();
    return;
  }
  // After deleting the last of five rows, m_linhaAtual is 4 and four rows remain, so the cursor
  // goes to row 3. A value of -1 gives row 0.
  const int linha = std::clamp(m_linhaAtual, 0, int(m_linhas.size()) - 1);
  MarcarCelula(DbgFornec, m_preenchendo, linha, DbgFornec->isColumnHidden(0) ? 1 : 0);
  mostrarLinha(linha);
}

// Moves to another supplier when the cursor changes row. During an insert or edit the cursor is
// sent back to the row in hand, so what was typed is not replaced by another record.
void TCadastroFornecedor::IrParaLinha(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  if (m_estado != Estado::Navegando) {
    MarcarCelula(DbgFornec, m_preenchendo, std::max(0, m_linhaAtual), DbgFornec->currentColumn());
    return;
  }
  mostrarLinha(linha);
}

void TCadastroFornecedor::mostrarLinha(int indice) {
  if (indice < 0 || indice >= int(m_linhas.size())) return;
  m_linhaAtual = indice;
  // A copy: editing changes m_atual and leaves m_linhas as read, which is what lets CancelarClick
  // restore the record without the database.
  m_atual = m_linhas[size_t(indice)];
  preencherTela();
  carregarDetalhes();
}

// Copies m_atual to the fields. The guard is essential, since each setText raises textChanged and
// aoEditarCampo would take it for the start of an edit.
void TCadastroFornecedor::preencherTela() {
  m_preenchendo = true;
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    it.value()->setText(m_atual.Valor(it.key()));
    it.value()->setModified(false);
  }
  m_preenchendo = false;
}

// The reverse of preencherTela: copies the fields over m_atual. GravarClick calls it once an edit
// is open, so the corrected dates written back to the screen do not start one.
void TCadastroFornecedor::lerTela() {
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    QString t = it.value()->text();
    if (it.key() == QLatin1String("email")) t = t.toLower();
    // A date that is not one is said and left empty.
    if (RF::ColunaData(it.key())) {
      const auto data = RegrasVendedor::DataDigitada(t);
      if (!data) mensagem(QStringLiteral("Data Invalida !!!"));
      t = data.value_or(QString());
      it.value()->setText(t);
    }
    m_atual.Definir(it.key(), t);
  }
}

// --- details -----------------------------------------------------------------

QTableWidget* TCadastroFornecedor::gradeDetalhe() const {
  // Null on the supplier's own tabs; callers have to test for it.
  return m_ativo == Ativo::Contatos ? DbgContato : m_ativo == Ativo::Avaliacoes ? DbgAvaliacao : nullptr;
}

QString TCadastroFornecedor::tabelaDetalhe() const {
  // Anything but contacts gives the rating table, so callers first make sure that a detail tab is
  // active. colunasDetalhe follows the same rule.
  return m_ativo == Ativo::Contatos ? QStringLiteral("forneccontato") : QStringLiteral("fornecavaliacao");
}

const QStringList& TCadastroFornecedor::colunasDetalhe() const {
  return m_ativo == Ativo::Contatos ? RF::ColunasContato() : RF::ColunasAvaliacao();
}

void TCadastroFornecedor::carregarDetalhes() {
  m_detalhes.clear();
  m_detalheAtual = -1;
  // A supplier not yet stored has record number 0 and can own no details, so the grid is left
  // empty.
  if (m_ativo != Ativo::Fornecedores && m_atual.Recno) {
    try {
      m_detalhes = dados().ListarDetalhe(tabelaDetalhe(), m_atual.Recno);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  // The rows as read, kept apart from the ones being typed over. gravarDetalhe passes the matching
  // one along with the new values.
  m_detalhesLidos = m_detalhes;
  if (!m_detalhes.empty()) m_detalheAtual = 0;
  preencherDetalhes();
}

void TCadastroFornecedor::preencherDetalhes() {
  QTableWidget* g = gradeDetalhe();
  if (!g) return;
  m_preenchendo = true;
  const QStringList& cols = colunasDetalhe();
  g->setRowCount(int(m_detalhes.size()));
  // Starts at column 1, as entry 0 of the list is not shown; hence c - 1 as the grid column.
  for (int i = 0; i < int(m_detalhes.size()); ++i)
    for (int c = 1; c < cols.size(); ++c) {
      auto* item = new QTableWidgetItem(m_detalhes[size_t(i)].Valor(cols[c]));
      // Who entered a rating and when are the program's.
      if (cols[c] == QLatin1String("registradoquando") || cols[c] == QLatin1String("registroquem")) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(QColor(192, 192, 192));
      }
      g->setItem(i, c - 1, item);
    }
  if (m_detalheAtual >= 0) g->setCurrentCell(m_detalheAtual, 0);
  m_preenchendo = false;
}

// Sets one value of the detail row in hand, whether it comes from a typed cell or from code. The
// first value set while browsing opens the edit by itself, without the question AntesEditar asks.
void TCadastroFornecedor::DefinirDetalhe(const QString& coluna, const QString& valor) {
  if (m_ativo == Ativo::Fornecedores || m_detalheAtual < 0 || m_detalheAtual >= int(m_detalhes.size())) return;
  if (m_estado == Estado::Navegando) {
    m_estado = Estado::Editando;
    Status->setText(QStringLiteral("Alteração"));
  }
  m_detalhes[size_t(m_detalheAtual)].Definir(coluna, valor);
  QTableWidget* g = gradeDetalhe();
  // Entry 3 of the list is grid column 2. An unknown column gives -2 and the unshown entry 0 gives
  // -1; both leave the grid alone.
  const int c = int(colunasDetalhe().indexOf(coluna)) - 1;
  if (g && c >= 0 && g->item(m_detalheAtual, c) && g->item(m_detalheAtual, c)->text() != valor) {
    // Without the guard, setText would raise cellChanged and come back into this method.
    m_preenchendo = true;
    g->item(m_detalheAtual, c)->setText(valor);
    m_preenchendo = false;
  }
}

// Stores the detail row in hand. On a refusal or an error it returns false with the state
// unchanged, so the typed values stay open for correction.
bool TCadastroFornecedor::gravarDetalhe() {
  if (m_detalheAtual < 0 || m_detalheAtual >= int(m_detalhes.size())) return false;
  TLinhaCadastro& d = m_detalhes[size_t(m_detalheAtual)];
  d.Definir("registro", QString::number(m_atual.Recno));
  if (m_ativo == Ativo::Avaliacoes) {
    if (const auto recusa = RF::ChecarAvaliacao(d, apelido())) {
      mensagem(recusa->Texto, recusa->Tipo, DbgAvaliacao);
      return false;
    }
  }
  // A new row has record number 0 and matches nothing, so the call below gets a null pointer in
  // place of the old values.
  const auto lida = std::find_if(m_detalhesLidos.begin(), m_detalhesLidos.end(),
                                 [&d](const TLinhaCadastro& l) { return d.Recno && l.Recno == d.Recno; });
  try {
    d.Recno = dados().GravarDetalhe(tabelaDetalhe(), d, lida == m_detalhesLidos.end() ? nullptr : &*lida);
  } catch (const ErroBanco& e) {
    mensagem(apelido() + QStringLiteral(", não foi possível gravar: ") + e.Mensagem + QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return false;
  }
  // Copied because d refers to an element of m_detalhes, which carregarDetalhes clears; using d
  // after that would read freed memory.
  const qint64 recno = d.Recno;
  m_estado = Estado::Navegando;
  carregarDetalhes();
  // Reloading puts the cursor on the first row. The saved row is found again by its record number,
  // as its position may have changed, and the grid is filled once more to move there.
  for (int i = 0; i < int(m_detalhes.size()); ++i)
    if (m_detalhes[size_t(i)].Recno == recno) m_detalheAtual = i;
  preencherDetalhes();
  Status->setText(QStringLiteral("Gravado"));
  return true;
}

// --- insert, edit, save, delete ---------------------------------------------

void TCadastroFornecedor::IncluirClick() {
  // Also reached by the Insert key, so the state and the right are tested here and not left to the
  // button. isHidden() reports the button's own setting, while isVisible() would also depend on
  // the window being shown.
  if (m_estado != Estado::Navegando || Incluir->isHidden()) return;
  if (m_ativo != Ativo::Fornecedores) {
    if (!m_atual.Recno) return;
    TLinhaCadastro d;
    d.Definir("registro", QString::number(m_atual.Recno));
    if (m_ativo == Ativo::Avaliacoes) {
      d.Definir("registradoquando", QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
      d.Definir("registroquem", apelido());
    }
    // The row exists just in memory until gravarDetalhe; cancelling reads the details again and so
    // discards it.
    m_detalhes.push_back(d);
    m_detalheAtual = int(m_detalhes.size()) - 1;
    m_estado = Estado::Inserindo;
    preencherDetalhes();
    Status->setText(QStringLiteral("Inclusão"));
    return;
  }
  // m_linhaAtual is left alone, so that cancelling returns to the supplier shown before.
  m_atual = novoFornecedor(FormProceda ? FormProceda->EmpresaPadrao.Text : QString(), QString());
  m_estado = Estado::Inserindo;
  FantasiaAnterior.clear();
  preencherTela();
  // The trade name is on the first tab and must be on a visible page to take the focus. The
  // supplier is the active part here, so the change of tab does not cancel the insertion.
  Pagina->setCurrentIndex(0);
  Status->setText(QStringLiteral("Inclusão"));
  Campo("fantasia")->setFocus();
}

// Makes sure an edit is open before a value changes. False means there is no stored record or the
// edit was refused; on a refusal the fields are refilled, which undoes the key just typed.
bool TCadastroFornecedor::AntesEditar() {
  if (m_estado != Estado::Navegando) return true;
  if (!m_atual.Recno) return false;
  if (!ConfirmarEdicao(Alterar->isEnabled(), apelido())) {
    preencherTela();
    return false;
  }
  AlterarClick();
  return true;
}

void TCadastroFornecedor::AlterarClick() {
  if (m_estado != Estado::Navegando || !Alterar->isEnabled()) return;
  if (m_ativo != Ativo::Fornecedores) {
    if (m_detalheAtual < 0) return;
  } else {
    if (!m_atual.Recno) return;
    // The trade name and the whole record from before the edit. GravarClick hands both to the data
    // layer and compares the record to log what changed.
    FantasiaAnterior = m_atual.Valor("fantasia");
    m_original = m_atual;
  }
  m_estado = Estado::Editando;
  Status->setText(QStringLiteral("Alteração"));
}

// Turns the first key typed while browsing into an edit; once one is open, later keys return at
// the first test.
void TCadastroFornecedor::aoEditarCampo(QLineEdit* e) {
  if (m_preenchendo || m_estado != Estado::Navegando) return;
  const QString digitado = e->text();
  if (!AntesEditar()) return;
  e->setText(digitado);
  // setText clears the modified mark, which the state code and state name handlers rely on to
  // recognise typing, so it is set again.
  e->setModified(true);
}

void TCadastroFornecedor::focarCampo(const QString& coluna) { FocarNaAba(Pagina, Campo(coluna)); }

bool TCadastroFornecedor::CgcValidate() {
  const auto recusa =
      RF::ChecarCnpjDigitado(Campo("cgc")->text(), FormProceda ? FormProceda->GlobalPais.Text : QString(), apelido());
  if (!recusa) return true;
  mensagem(recusa->Texto, recusa->Tipo);
  // Puts back the value held in m_atual, which typing does not change; lerTela updates it at save
  // time.
  Campo("cgc")->setText(m_atual.Valor("cgc"));
  focarCampo(QStringLiteral("cgc"));
  return false;
}

bool TCadastroFornecedor::CpfValidate() {
  // A copy, so that the document can be checked along with the names now on screen without
  // altering m_atual before the save.
  TLinhaCadastro f = m_atual;
  for (const char* c : {"cpf", "fantasia", "nome"}) f.Definir(QLatin1String(c), Campo(QLatin1String(c))->text());
  std::optional<TRecusaCadastro> recusa;
  try {
    recusa = RF::ChecarCpfDigitado(f, FormProceda ? FormProceda->GlobalPais.Text : QString(), dados().Consultas(),
                                   apelido());
  } catch (const ErroBanco& e) {
    // A failed query is turned into a refusal, so it takes the same path as a bad number: message,
    // restored field, focus.
    recusa = TRecusaCadastro{e.Mensagem, {}, QStringLiteral("cpf"), QStringLiteral("ERRO")};
  }
  if (!recusa) return true;
  mensagem(recusa->Texto, recusa->Tipo);
  // Restores the previous number, unless that very number was refused. With A loaded and B typed,
  // A comes back; with A itself refused, the field is emptied.
  Campo("cpf")->setText(f.Valor("cpf") == m_atual.Valor("cpf") ? QString() : m_atual.Valor("cpf"));
  focarCampo(QStringLiteral("cpf"));
  return false;
}

bool TCadastroFornecedor::CodigoParticipanteValidate() {
  if (RF::CodigoParticipanteValido(Campo("codigoparticipante")->text())) return true;
  Campo("codigoparticipante")->clear();
  mensagem(apelido() + QStringLiteral(", o código do participante só pode ser numerico inteiro !!!"));
  focarCampo(QStringLiteral("codigoparticipante"));
  return false;
}

// Saves the supplier or, on a detail tab, the detail row, and returns true on success. A failure
// leaves the edit open with the typed values. Fields are read first, then checked, then stored;
// browsing resumes after the write succeeds.
bool TCadastroFornecedor::GravarClick() {
  if (m_ativo != Ativo::Fornecedores) {
    if (m_estado == Estado::Navegando) AlterarClick();
    // Still browsing after AlterarClick means that there is no row to edit or no right to alter,
    // so there is nothing to save. The supplier's branch below uses the same test.
    if (m_estado == Estado::Navegando) return false;
    return gravarDetalhe();
  }
  if (m_estado == Estado::Navegando) {
    AlterarClick();
    if (m_estado == Estado::Navegando) return false;
  }
  lerTela();
  // Tested before the database is used. The validator is then called for its effects: it clears
  // the field, shows the message and moves the focus.
  if (!RF::CodigoParticipanteValido(m_atual.Valor("codigoparticipante"))) {
    CodigoParticipanteValidate();
    return false;
  }
  RF::TOpcoesFornecedor o;
  if (FormProceda) {
    o.Pais = FormProceda->GlobalPais.Text;
    o.MultiEmpresa = FormProceda->MultiEmpresa.Text != QLatin1String("N");
    o.EmpresasVisiveis = FormProceda->EmpresaVisivel;
    o.FoneComercialObriga = FormProceda->OpcaoAtiva(QStringLiteral("fornecedorfonecomercialobriga"));
    o.ContatoObriga = FormProceda->OpcaoAtiva(QStringLiteral("fornecedorcontatoobriga"));
  }
  std::optional<TRecusaCadastro> recusa;
  try {
    // 1. A participant code past every customer's and supplier's.
    if (m_atual.Vazio("codigoparticipante"))
      m_atual.Definir("codigoparticipante", dados().ProximoCodigoParticipante());
    recusa = RF::ChecarGravacao(m_atual, o, dados().Consultas(), apelido(),
                                [this](const QString& texto) { return perguntar(texto); });
  } catch (const ErroBanco& e) {
    recusa = TRecusaCadastro{e.Mensagem, {}, {}, QStringLiteral("ERRO")};
  }
  // Shows what was put into m_atual since the fields were read, such as the participant code just
  // assigned, even if the save is then refused.
  preencherTela();
  if (recusa) {
    // A refusal may come without a field or without a text; each is used when present, and the
    // save stops either way.
    if (!recusa->Campo.isEmpty()) focarCampo(recusa->Campo);
    if (!recusa->Texto.isEmpty()) mensagem(recusa->Texto, recusa->Tipo);
    return false;
  }
  // Taken now because m_estado goes back to browsing before the end of the method.
  const bool novo = m_estado == Estado::Inserindo;
  if (novo) m_atual.Definir("inclusao", QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
  // Qt stacks override cursors, so both the error path and the normal one must restore it once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // A new supplier has no former name and no original record, so an empty text and a null
    // pointer go instead. If the call throws, Recno keeps its old value.
    m_atual.Recno = dados().Gravar(
        m_atual, novo ? QString() : FantasiaAnterior,
        [](const QString& texto) {
          if (FormProceda) FormProceda->Aviso(texto);
        },
        novo ? nullptr : &m_original);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    if (FormProceda) FormProceda->Aviso(QString());
    mensagem(apelido() + QStringLiteral(", não foi possível gravar o fornecedor, nada foi gravado: ") + e.Mensagem +
                 QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (FormProceda) {
    // An insertion is logged with number and name. A change is logged field by field, and a save
    // that changed nothing leaves no entry.
    if (novo)
      FormProceda->RegistraLog(QStringLiteral("Inclusão Arquivo"), "fornec recno=" + QString::number(m_atual.Recno) +
                                                                       " " + m_atual.Valor("fantasia"));
    else if (const QStringList linhas = LinhasAlteracao(RF::Colunas(), m_original.Campos, m_atual.Campos,
                                                         QStringLiteral("fornec"), m_atual.Recno);
             !linhas.isEmpty())
      // The fields that changed, one line each.
      FormProceda->RegistraLog(QStringLiteral("Alteração Arquivo"), linhas.join(QStringLiteral("\r\n")));
  }
  m_estado = Estado::Navegando;
  FantasiaAnterior.clear();
  Status->setText(QStringLiteral("Gravado"));
  if (ModoInclusao) {
    close();
    return true;
  }
  try {
    // Reads the record back to show what the database holds. If that fails, the values just saved
    // stay in use.
    if (const auto salvo = dados().Ler(m_atual.Recno)) m_atual = *salvo;
  } catch (const ErroBanco&) {
  }
  // m_linhas must hold the saved record before the grid is rebuilt, because preencherGrade loads
  // m_atual again from there.
  m_linhaAtual = LinhaGravada(m_linhas, m_atual);
  preencherGrade();
  Status->setText(QStringLiteral("Gravado"));
  return true;
}

// Drops the open edit. A detail is read again from the database, while a supplier comes from its
// row in m_linhas; with no such row, as in an empty list, the form is blanked.
void TCadastroFornecedor::CancelarClick() {
  if (m_estado == Estado::Navegando) return;
  m_estado = Estado::Navegando;
  FantasiaAnterior.clear();
  Status->clear();
  if (m_ativo != Ativo::Fornecedores) {
    carregarDetalhes();
    return;
  }
  if (m_linhaAtual >= 0 && m_linhaAtual < int(m_linhas.size()))
    mostrarLinha(m_linhaAtual);
  else {
    m_atual = TLinhaCadastro{};
    preencherTela();
  }
}

void TCadastroFornecedor::ExcluirClick() {
  if (Excluir->isHidden() || !Excluir->isEnabled()) return;
  // Any open edit is dropped first, so the deletion applies to a stored record and not to
  // half-typed values.
  if (m_estado != Estado::Navegando) CancelarClick();
  if (m_ativo != Ativo::Fornecedores) {
    // A record number of 0 means that the row was not stored, so there is nothing to delete.
    if (m_detalheAtual < 0 || !m_detalhes[size_t(m_detalheAtual)].Recno) return;
    // With ConfirmaExclusao off the question is skipped. When it is asked, just the answer "SIM"
    // goes on.
    if (ConfirmaExclusao &&
        perguntar(apelido() + QStringLiteral(", deseja Excluir este Registro ?")) != QLatin1String("SIM"))
      return;
    try {
      dados().ExcluirDetalhe(tabelaDetalhe(), m_detalhes[size_t(m_detalheAtual)].Recno);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
    carregarDetalhes();
    return;
  }
  if (!m_atual.Recno) return;
  if (ConfirmaExclusao &&
      perguntar(apelido() + QStringLiteral(", deseja Excluir este Registro ?")) != QLatin1String("SIM"))
    return;
  try {
    // An empty text means that the deletion may proceed; otherwise it holds the reason shown to
    // the user.
    const QString recusa = dados().RecusaExclusao(m_atual.Valor("fantasia"));
    if (!recusa.isEmpty()) {
      mensagem(recusa, QStringLiteral("ERRO"), DbgFornec);
      return;
    }
    dados().Excluir(m_atual.Recno);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Exclusão"), "Excluído Fornecedor " + m_atual.Valor("fantasia"));
  // mostrarLinha sets m_linhaAtual and m_atual together, so the row removed is the supplier just
  // deleted. The index is left as it was, and preencherGrade limits it to the shorter list.
  m_linhas.erase(m_linhas.begin() + m_linhaAtual);
  preencherGrade();
  Status->clear();
}

// --- search, filter, order --------------------------------------------------

void TCadastroFornecedor::PesquisarClick() {
  // Keeps these commands from running while the panel is open. FecharPaineis enables them again,
  // so every way out of the panel has to go through it.
  for (QToolButton* b : {Pesquisar, Excluir, Cancelar, Incluir, Alterar, Gravar, Calculadora, FiltroOff, FiltroOn, Saida})
    b->setEnabled(false);
  EdPesquisa->clear();
  PnPesquisar->resize(PnPesquisar->sizeHint().expandedTo(QSize(320, 0)));
  PnPesquisar->move((width() - PnPesquisar->width()) / 2, (height() - PnPesquisar->height()) / 2);
  PnPesquisar->show();
  PnPesquisar->raise();
  EdPesquisa->setFocus();
}

// Goes to the first listed supplier whose trade name begins with the text, in either case: "al"
// finds "Alfa". It looks just through the rows already loaded, and an empty text or no match
// simply closes the panel.
void TCadastroFornecedor::SigaPesquisarClick() {
  const QString texto = EdPesquisa->text().trimmed();
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (!texto.isEmpty() && m_linhas[size_t(i)].Valor("fantasia").startsWith(texto, Qt::CaseInsensitive)) {
      FecharPaineis();
      MarcarCelula(DbgFornec, m_preenchendo, i, std::max(0, DbgFornec->currentColumn()));
      IrParaLinha(i);
      return;
    }
  FecharPaineis();
}

void TCadastroFornecedor::FiltroOffClick() {
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  PnFiltro->resize(PnFiltro->sizeHint());
  // If the panel is taller than the window, the limit of 0 keeps its top in sight.
  PnFiltro->move((width() - PnFiltro->width()) / 2, std::max(0, (height() - PnFiltro->height()) / 2));
  PnFiltro->show();
  PnFiltro->raise();
  m_filtro["EdNome"]->setFocus();
}

// Gathers the panel's fields in capitals. Both SigaFiltroClick and carregarLista read them through
// here, so the clause described and the one run come from the same values.
RF::TFiltroFornecedor TCadastroFornecedor::filtroAtual() const {
  RF::TFiltroFornecedor f;
  const auto v = [this](const char* n) { return m_filtro.value(QLatin1String(n))->text().toUpper(); };
  f.Nome = v("EdNome");
  f.Qualidade = v("EdQualidade");
  f.Empresa = v("EdEmpresa");
  f.Cgc = v("EdCgc");
  f.Bairro = v("EdBairro");
  f.Atividade = v("EdAtividade");
  f.Cidade = v("EdCidade");
  f.Uf = v("EdUf");
  f.FundacaoInicio = v("InicioFiltro");
  f.FundacaoFim = v("FimFiltro");
  return f;
}

void TCadastroFornecedor::SigaFiltroClick() {
  const RF::TClausula c = RF::MontarFiltro(filtroAtual());
  // Has to be set before carregarLista, which ignores the panel while this text is empty. An empty
  // clause therefore counts as no filter and brings the FiltroOff button back.
  FiltroSql = c.Sql;
  FiltroDescricao = c.Descricao;
  FiltroOff->setVisible(FiltroSql.isEmpty());
  FiltroOn->setVisible(!FiltroSql.isEmpty());
  carregarLista(CampoOrdem, 0);
  contarNoTitulo(RF::TituloLista);
  FecharPaineis();
}

void TCadastroFornecedor::CancelaFiltroClick() {
  FiltroSql.clear();
  FiltroDescricao.clear();
  for (QLineEdit* e : m_filtro) e->clear();
  FiltroOff->setVisible(true);
  FiltroOn->setVisible(false);
  carregarLista(CampoOrdem, 0);
  contarNoTitulo([](int n) { return QString::number(n) + QStringLiteral(" Fornecedores"); });
  FecharPaineis();
}

// The common way out of both panels. Enabling Excluir and Incluir gives back no missing right,
// since that is kept by hiding them.
void TCadastroFornecedor::FecharPaineis() {
  for (QToolButton* b : {Pesquisar, Excluir, Cancelar, Incluir, Gravar, Calculadora, FiltroOff, FiltroOn, Saida})
    b->setEnabled(true);
  // Alterar is handled apart because its missing right is kept as the disabled state, which
  // enabling it with the others would undo.
  Alterar->setEnabled(!FormProceda || FormProceda->TemDireito(QStringLiteral("AeiAlterarFornec")));
  PnPesquisar->hide();
  PnFiltro->hide();
  DbgFornec->setFocus();
}

void TCadastroFornecedor::DbgFornecTitleClick(int coluna) {
  // Reloading the list replaces m_atual, so a click on a heading does nothing during an edit.
  if (m_estado != Estado::Navegando || coluna < 0 || coluna >= kNumColunasFornecedor) return;
  // Remembered, so that later loads, such as those after a filter, keep the order chosen.
  CampoOrdem = QLatin1String(kColunasGradeFornecedor[coluna][0]);
  carregarLista(CampoOrdem, 500);
}

void TCadastroFornecedor::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Insert && !Incluir->isHidden()) {
    IncluirClick();
    return;
  }
  // Returning without the base class leaves the event accepted, so Ctrl+Delete does nothing in
  // this window.
  if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) return;
  // Each press closes one thing, the open panel before the window. During an edit with no panel
  // open Escape has no effect, so typed data is not lost by it.
  if (evento->key() == Qt::Key_Escape) {
    if (!PnMalaDireta->isHidden())
      MalaDiretaSaidaClick();
    else if (!PnListaEmail->isHidden())
      SaidaListaEmailClick();
    else if (!PnPesquisar->isHidden() || !PnFiltro->isHidden())
      FecharPaineis();
    else if (m_estado == Estado::Navegando)
      close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

// Opens the window from a list of texts: company, name and mode. It returns true if a window was
// created. One already open is just brought to the front, and the arguments are then ignored.
bool EntradaEditarFornecedor(const QStringList& a) {
  if (!FormProceda) return false;
  if (CadastroFornecedor) {
    CadastroFornecedor->raise();
    CadastroFornecedor->activateWindow();
    return false;
  }
  // No delete is needed, as the window destroys itself on closing. value() gives an empty text for
  // a missing argument, so a call with none opens the full list.
  auto* janela = new TCadastroFornecedor;
  janela->EditarFornecedor(a.value(0), a.value(1), a.value(2));
  return true;
}
