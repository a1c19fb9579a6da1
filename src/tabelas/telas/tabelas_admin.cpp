#include "tabelas/telas/tabelas_admin.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "tabelas/telas/grade_tabela.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/f3_tabelas.h"
#include "tabelas/regras/paginas_tabelas.h"

namespace {

// The tax-situation table's connection: the workstation's once its entry
// switched it there (the operation-nature table follows it).
bool g_tributoLocalTabelas = false;

// A column's title: the plain words of the columns a new shop fills first
// (payment forms, tax situations), else its name beginning with a capital.
QString tituloColunaTabelas(const QString& nome) {
  static const QHash<QString, QString> titulos{
      {QStringLiteral("descricao"), QStringLiteral("Descrição")},
      {QStringLiteral("administracao"), QStringLiteral("Taxa Adm. %")},
      {QStringLiteral("clienteconta"), QStringLiteral("Conta Corrente")},
      {QStringLiteral("codigoformapagamento"), QStringLiteral("Forma na Impressora Fiscal")},
      {QStringLiteral("tefredecartao"), QStringLiteral("Rede do Cartão (TEF)")},
      {QStringLiteral("maxdias"), QStringLiteral("Máximo de Dias")},
      {QStringLiteral("percentualpreco"), QStringLiteral("% no Preço")},
      {QStringLiteral("valorcontemplado"), QStringLiteral("Valor Contemplado")},
      {QStringLiteral("codigofiscal"), QStringLiteral("Código na Impressora Fiscal")},
  };
  const auto t = titulos.constFind(nome.toLower());
  return t != titulos.cend() ? *t : nome.left(1).toUpper() + nome.mid(1);
}

int corBgrTabelas(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

QToolButton* botaoTabelas(QWidget* dono, QBoxLayout* barra, const char* nome, const QString& texto,
                          const std::function<void()>& acao) {
  auto* b = new QToolButton(dono);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumWidth(64);
  QObject::connect(b, &QToolButton::clicked, dono, [acao] { acao(); });
  barra->addWidget(b);
  return b;
}

// The height of a row of the "Dados Complementares" page.
constexpr int kAlturaLinhaTabelas = 46;

// The tool row of a formatted-text page: bold, italic, underline, the four
// alignments and the zoom of the page area.
QHBoxLayout* barraTextoTabelas(QWidget* pagina, QTextEdit* texto, int numero) {
  auto* barra = new QHBoxLayout;
  barra->setSpacing(2);
  const auto botao = [&](const QString& nome, const QString& rotulo, const QString& dica) {
    auto* b = new QToolButton(pagina);
    b->setObjectName(nome + QString::number(numero));
    b->setText(rotulo);
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
  };
  QObject::connect(botao(QStringLiteral("BtWordNegrito"), QStringLiteral("N"), QStringLiteral("Negrito")),
                   &QToolButton::clicked, texto, [texto] {
                     texto->setFontWeight(texto->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
                   });
  QObject::connect(botao(QStringLiteral("BtWordItalico"), QStringLiteral("I"), QStringLiteral("Itálico")),
                   &QToolButton::clicked, texto, [texto] { texto->setFontItalic(!texto->fontItalic()); });
  QObject::connect(botao(QStringLiteral("BtWordSublinhado"), QStringLiteral("S"), QStringLiteral("Sublinhado")),
                   &QToolButton::clicked, texto, [texto] { texto->setFontUnderline(!texto->fontUnderline()); });
  const struct {
    const char* nome;
    const char* rotulo;
    const char* dica;
    Qt::Alignment alinhamento;
  } alinhamentos[] = {{"BtWordEsquerda", "<", "Alinhar à esquerda", Qt::AlignLeft},
                      {"BtWordCentro", "=", "Centralizar", Qt::AlignHCenter},
                      {"BtWordDireita", ">", "Alinhar à direita", Qt::AlignRight},
                      {"BtWordJustificado", "|", "Justificar", Qt::AlignJustify}};
  for (const auto& a : alinhamentos)
    QObject::connect(botao(QLatin1String(a.nome), QLatin1String(a.rotulo), QString::fromUtf8(a.dica)),
                     &QToolButton::clicked, texto, [texto, al = a.alinhamento] { texto->setAlignment(al); });
  botao(QStringLiteral("BtWordZoom"), QStringLiteral("^"), QStringLiteral("para cima"));
  barra->addStretch();
  return barra;
}

}  // namespace

TTabelasAdmin::TTabelasAdmin(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TTabelasAdmin"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  Titulo = new QLabel(this);
  Titulo->setObjectName(QStringLiteral("Titulo"));
  Titulo->setAlignment(Qt::AlignCenter);
  raiz->addWidget(Titulo);
  auto* barra = new QHBoxLayout;
  Excluir = botaoTabelas(this, barra, "Excluir", QStringLiteral("&Excluir"), [this] { ExcluirClick(); });
  Incluir = botaoTabelas(this, barra, "Incluir", QStringLiteral("Ins"), [this] { IncluirClick(); });
  Gravar = botaoTabelas(this, barra, "Gravar", QStringLiteral("&Salvar"), [this] { GravarClick(); });
  Imprimir = botaoTabelas(this, barra, "Imprimir", QStringLiteral("&Preview"), [this] { ImprimirClick(); });
  Alterar = botaoTabelas(this, barra, "Alterar", QStringLiteral("Alterar"), [this] { AlterarClick(); });
  Cancelar = botaoTabelas(this, barra, "Cancelar", QStringLiteral("Cancelar"), [this] { CancelarClick(); });
  Refresh = botaoTabelas(this, barra, "Refresh", QStringLiteral("&Refresh"), [this] { RefreshClick(); });
  Sair = botaoTabelas(this, barra, "Sair", QStringLiteral("Esc"), [this] { Saida(); });
  Filtro = botaoTabelas(this, barra, "Filtro", QStringLiteral("&Filtro"), [this] { FiltroClick(); });
  BtClonar = botaoTabelas(this, barra, "BtClonar", QStringLiteral("&Clonar"), [this] { BtClonarClick(); });
  BtGeraNumero = botaoTabelas(this, barra, "BtGeraNumero", QStringLiteral("&Gerar Números"),
                              [this] { BtGeraNumeroClick(); });
  BtGeraNumero->setToolTip(QStringLiteral("Cria Númeração em função da Faixa Informada"));
  Bloqueio = botaoTabelas(this, barra, "Bloqueio", QStringLiteral("&Bloqueio"), [this] { BloqueioClick(); });
  Desbloqueio = botaoTabelas(this, barra, "Desbloqueio", QStringLiteral("&Desbloqueio"), [this] { DesbloqueioClick(); });
  Bloqueio->setToolTip(QStringLiteral("Bloquear acesso de usuários"));
  Desbloqueio->setToolTip(QStringLiteral("Liberar acesso de Usuários"));
  Imprimir->setToolTip(QStringLiteral("Preview de Impressão"));
  Filtro->setToolTip(QStringLiteral("Selecionar Clientes"));
  Excluir->setToolTip(QStringLiteral("Excluir Registro"));
  Incluir->setToolTip(QStringLiteral("Incluir Novo Registro"));
  Gravar->setToolTip(QStringLiteral("Salvar Registro"));
  Alterar->setToolTip(QStringLiteral("Alterar Registro"));
  Cancelar->setToolTip(QStringLiteral("Cancelar Alteração"));
  Sair->setToolTip(QStringLiteral("Saída"));
  barra->addStretch();
  raiz->addLayout(barra);
  Grid1 = new QTableWidget(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  Grid1->setItemDelegate(new TDelegadoTabela(
      this, m_colunas, [this] { enterNaGrade(); }, [this] { PesquisarF3(); },
      [this](int coluna) { return listaDaColuna(coluna); }));
  Grid1->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEFFF;}"));
  Grid1->setAlternatingRowColors(true);
  Grid1->verticalHeader()->setDefaultSectionSize(22);
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->installEventFilter(this);
  PnGrid1 = new QSplitter(Qt::Vertical, this);
  PnGrid1->setObjectName(QStringLiteral("PnGrid1"));
  PnGrid1->setChildrenCollapsible(false);
  PnGrid1->addWidget(Grid1);
  Pg = new QTabWidget(PnGrid1);
  Pg->setObjectName(QStringLiteral("Pg"));
  const QString corCampos = QStringLiteral(
      "QLineEdit:focus,QPlainTextEdit:focus{background:#FFFF80;}"
      "QLineEdit[readOnly=\"true\"],QPlainTextEdit[readOnly=\"true\"],QTextEdit[readOnly=\"true\"]"
      "{background:#C8C8C8;}");
  // "Dados Complementares": five rows of labelled fields.
  PgComplemento = new QWidget;
  PgComplemento->setObjectName(QStringLiteral("PgComplemento"));
  PgComplemento->setStyleSheet(corCampos);
  auto* linhas = new QVBoxLayout(PgComplemento);
  linhas->setContentsMargins(0, 2, 0, 2);
  linhas->setSpacing(0);
  for (int r = 0; r < 5; ++r) {
    Pn[r] = new QWidget(PgComplemento);
    Pn[r]->setObjectName(QStringLiteral("Pn%1").arg(r + 1));
    Pn[r]->setFixedHeight(kAlturaLinhaTabelas);
    linhas->addWidget(Pn[r]);
  }
  linhas->addStretch();
  for (int i = 0; i < kSlotsComplementares; ++i) {
    QWidget* pn = Pn[LinhaComplementar(i)];
    Lb[i] = new QLabel(pn);
    Lb[i]->setObjectName(QStringLiteral("Lb%1").arg(i));
    Lb[i]->setAlignment(Qt::AlignCenter);
    Lb[i]->setAutoFillBackground(true);
    Db[i] = new QLineEdit(pn);
    Db[i]->setObjectName(QStringLiteral("Db%1").arg(i));
    Db[i]->installEventFilter(this);
    connect(Db[i], &QLineEdit::textEdited, this, [this, e = Db[i]](const QString& t) { escreverDaPagina(e, t); });
  }
  Pg->addTab(PgComplemento, QStringLiteral("&Dados Complementares"));
  const auto memo = [this, &corCampos](const QString& pagina, const QString& nome, QWidget** aba) {
    *aba = new QWidget;
    (*aba)->setObjectName(pagina);
    auto* l = new QVBoxLayout(*aba);
    auto* m = new QPlainTextEdit(*aba);
    m->setObjectName(nome);
    m->setStyleSheet(corCampos);
    m->installEventFilter(this);
    l->addWidget(m);
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
      if (!m_preenchendo) escreverDaPagina(m, m->toPlainText());
    });
    Pg->addTab(*aba, QString());
    return m;
  };
  DbMemo = memo(QStringLiteral("PgMemo"), QStringLiteral("DbMemo"), &PgMemo);
  for (int i = 0; i < 4; ++i)
    DBMemo[i] = memo(QStringLiteral("PgMemo%1").arg(i + 1), QStringLiteral("DBMemo%1").arg(i + 1), &PgMemos[i]);
  for (int i = 0; i < 4; ++i) {
    PgWord[i] = new QWidget;
    PgWord[i]->setObjectName(QStringLiteral("PgWord%1").arg(i + 1));
    auto* l = new QVBoxLayout(PgWord[i]);
    l->setContentsMargins(2, 2, 2, 2);
    DbWord[i] = new QTextEdit(PgWord[i]);
    DbWord[i]->setObjectName(QStringLiteral("DbWord%1").arg(i + 1));
    DbWord[i]->setStyleSheet(corCampos);
    DbWord[i]->installEventFilter(this);
    l->addLayout(barraTextoTabelas(PgWord[i], DbWord[i], i + 1));
    if (auto* z = PgWord[i]->findChild<QToolButton*>(QStringLiteral("BtWordZoom%1").arg(i + 1)))
      connect(z, &QToolButton::clicked, this, [this, z] { ampliarTexto(z->toolTip()); });
    l->addWidget(DbWord[i]);
    connect(DbWord[i], &QTextEdit::textChanged, this, [this, w = DbWord[i]] {
      if (!m_preenchendo) escreverDaPagina(w, w->toHtml());
    });
    Pg->addTab(PgWord[i], QString());
  }
  PgQuery = new TGradeAuxiliar;
  // Working in the detail rows posts the main row's pending change first.
  PgQuery->AntesDeEntrar = [this] { return m_estado == Estado::Navegando || GravarClick(); };
  Pg->addTab(PgQuery, QString());
  PnGrid1->addWidget(Pg);
  raiz->addWidget(PnGrid1, 1);
  // A page brought forward (Alt+D for "Dados Complementares") gives the
  // keys to its first field.
  connect(Pg, &QTabWidget::currentChanged, this, [this](int) { focarPagina(); });
  Pg->tabBar()->installEventFilter(this);

  connect(Grid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_preenchendo) marcarAlterada(item->row());
  });
  // A double click is F3 on a column filled from another table.
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
    if (size_t(coluna) < m_colunas.size() && RegraF3(tabela(), m_colunas[size_t(coluna)].Nome))
      PesquisarF3();
    else if (QTableWidgetItem* item = Grid1->item(linha, coluna))
      Grid1->editItem(item);
  });
  connect(Grid1, &QTableWidget::currentCellChanged, this,
          [this](int linha, int, int anterior, int) { aoMudarLinha(linha, anterior); });
  montarPainelFiltro();
  montarPainelClonar();
  Geral();
}

TConexao* TTabelasAdmin::conexao() const {
  if (!FormProceda) return nullptr;
  return m_local ? &FormProceda->VarnelLocal : &FormProceda->VarnelRede;
}

void TTabelasAdmin::Geral() {
  Pg->hide();
  m_paginas = nullptr;
  m_colunaMemo = -1;
  m_ligados.clear();
  m_colunaChaveAuxiliar = -1;
  m_chaveAuxiliar.clear();
  PgQuery->Definir(QString(), QString(), nullptr, true, false, false, false);
  for (int i = 0; i < kSlotsComplementares; ++i) {
    Lb[i]->hide();
    Db[i]->hide();
  }
  for (QWidget* p : Pn) p->hide();
  for (int i = 0; i < Pg->count(); ++i) Pg->setTabVisible(i, false);
  for (QPlainTextEdit* m : {DbMemo, DBMemo[0], DBMemo[1], DBMemo[2], DBMemo[3]}) m->setReadOnly(false);
  for (QTextEdit* w : DbWord) w->setReadOnly(false);
  PnGrid1->setOrientation(Qt::Vertical);
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  Refresh->show();
  Filtro->hide();
  BtClonar->hide();
  BtGeraNumero->hide();
  Bloqueio->hide();
  Desbloqueio->hide();
  Gravar->show();
  SaidaFiltrarClick();
  for (QToolButton* b : {Alterar, Gravar, Incluir, Excluir, Imprimir}) b->setEnabled(false);
}

void TTabelasAdmin::Editar(const TEntradaTabela& entrada, const QString& argumento) {
  Geral();
  m_entrada = &entrada;
  const auto tem = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
  m_podeExcluir = BotaoOferecido(entrada.Excluir, tem);
  m_podeIncluir = BotaoOferecido(entrada.Incluir, tem);
  m_podeAlterar = BotaoOferecido(entrada.Alterar, tem);
  Excluir->setVisible(m_podeExcluir);
  Incluir->setVisible(m_podeIncluir);
  m_podeImprimir = BotaoOferecido(entrada.Imprimir, tem);
  Imprimir->setVisible(m_podeImprimir);
  Filtro->setVisible(entrada.Filtro);
  m_podeGerarNumero = BotaoOferecido(entrada.GeraNumero, tem);
  BtGeraNumero->setVisible(m_podeGerarNumero);
  Bloqueio->setVisible(entrada.Bloqueio);
  Desbloqueio->setVisible(entrada.Bloqueio);
  Gravar->setVisible(!entrada.Bloqueio);
  BtClonar->setVisible(entrada.Clonar && FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S"));
  Alterar->setEnabled(m_podeAlterar);
  const bool paf = FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF");
  const bool ecf = !ImpressoraFiscal.trimmed().isEmpty();
  m_local = TabelaLocal(entrada.Conexao, paf, ecf, g_tributoLocalTabelas);
  if (entrada.Conexao == ConexaoEntrada::LocalNoPaf && QLatin1String(entrada.Tabela) == QLatin1String("tributo"))
    g_tributoLocalTabelas = m_local;
  const QString titulo = m_local && *entrada.TituloLocal ? QString::fromUtf8(entrada.TituloLocal)
                                                         : QString::fromUtf8(entrada.Titulo);
  m_paginas = PaginasDaEntrada(QLatin1String(entrada.Entrada));
  if (m_paginas && m_paginas->PaginasDireita) PnGrid1->setOrientation(Qt::Horizontal);
  DefineTabela(QString::fromLatin1(entrada.Sql), entrada.Maximizada ? QStringLiteral("max") : QString(),
               QString::fromLatin1(entrada.Condicao), ModoDaEntrada(entrada, argumento), titulo);
}

bool TTabelasAdmin::carregar(const QString& sql, qint64 recnoAtual) {
  m_preenchendo = true;
  const int colunaAtual = std::max(0, Grid1->currentColumn());
  Grid1->clear();
  m_colunas.clear();
  m_originais.clear();
  m_linhaAtiva = -1;
  m_estado = Estado::Navegando;
  TConsulta q;
  const bool aberta = FormProceda && FormProceda->AbreQuery(q, conexao(), sql, true);
  int atual = 0;
  if (aberta) {
    int colunaRecno = -1;
    for (int c = 0; c < q.FieldCount(); ++c) {
      const TCampoInfo& info = q.FieldInfo(c);
      if (info.Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) {
        colunaRecno = c;
        continue;
      }
      m_colunas.push_back({info.Nome, TipoDaColuna(info.Tipo), int(info.Tamanho)});
    }
    QStringList titulos;
    for (const TColunaGrade& c : m_colunas) titulos << tituloColunaTabelas(c.Nome);
    Grid1->setColumnCount(int(m_colunas.size()));
    Grid1->setHorizontalHeaderLabels(titulos);
    Grid1->setRowCount(q.RecordCount());
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) {
      QStringList valores;
      size_t i = 0;
      for (int c = 0; c < q.FieldCount(); ++c) {
        if (c == colunaRecno) continue;
        valores << TextoDaGrade(m_colunas[i++].Tipo, q.Fields(c).AsString());
      }
      const qint64 recno = colunaRecno >= 0 ? q.Fields(colunaRecno).AsInteger() : 0;
      preencherLinha(linha, valores, recno);
      if (recnoAtual && recno == recnoAtual) atual = linha;
    }
  }
  montarPaginas();
  if (Grid1->rowCount() > 0) {
    int coluna = std::min(colunaAtual, Grid1->columnCount() - 1);
    if (Grid1->isColumnHidden(coluna)) coluna = 0;
    Grid1->setCurrentCell(atual, coluna);
  }
  m_preenchendo = false;
  mostrarLinhaNaPagina();
  ajustarBotoes();
  return aberta;
}

void TTabelasAdmin::preencherLinha(int linha, const QStringList& valores, qint64 recno) {
  for (int c = 0; c < valores.size(); ++c) {
    auto* item = new QTableWidgetItem(valores[c]);
    if (m_colunas[size_t(c)].Tipo != TipoColuna::Texto) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!m_podeAlterar) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    Grid1->setItem(linha, c, item);
  }
  if (Grid1->item(linha, 0)) Grid1->item(linha, 0)->setData(Qt::UserRole, recno);
  if (size_t(linha) >= m_originais.size()) m_originais.resize(size_t(linha) + 1);
  m_originais[size_t(linha)] = valores;
}

void TTabelasAdmin::DefineTabela(const QString& sql, const QString& janela, const QString& condicaoSql,
                                 const QString& modo, const QString& titulo) {
  TituloAtual = titulo;
  m_sql = sql + condicaoSql;
  const TRegraModo regra = RegraModo(modo);
  // Without a reopen the statement is the entry's own, without the condition.
  carregar(regra.Reabrir ? m_sql : sql, 0);
  const QString legenda = LegendaTabela(titulo, Grid1->rowCount(), regra.Reabrir);
  setWindowTitle(legenda);
  Titulo->setText(legenda);
  if (Variaveis)
    DestacarTituloGrade(Grid1, corBgrTabelas(Variaveis->CorSolida.Color), corBgrTabelas(Variaveis->CorSolida.FontColor),
                        0);
  // The page made active last: a formatted text before a memo; the entry
  // may ask for "Dados Complementares".
  QWidget* ativa = m_colunaChaveAuxiliar >= 0 ? PgQuery : nullptr;
  for (const auto& [controle, coluna] : m_ligados) {
    (void)coluna;
    QWidget* aba = controle->parentWidget();
    if (aba == PgMemo) ativa = PgMemo;
    for (QWidget* w : PgWord)
      if (aba == w) ativa = w;
  }
  if (m_paginas && m_paginas->ComplementoAtivo) ativa = PgComplemento;
  bool comPaginas = false;
  for (int i = 0; i < Pg->count(); ++i) comPaginas = comPaginas || Pg->isTabVisible(i);
  Pg->setVisible(comPaginas);
  if (ativa) Pg->setCurrentWidget(ativa);
  ajustarTamanho();
  MontaPaginaComplementar();
  OrdemAtual = m_colunas.empty() ? QString() : m_colunas.front().Nome;
  if (janela == QLatin1String("max")) setWindowState(Qt::WindowMaximized);
  if (regra.Modal) {
    Grid1->setFocus();
    // Freed once the modal run has handed the keys back, not inside it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ExecutarModal(*this);
    deleteLater();
  } else {
    show();
    raise();
    activateWindow();
    Grid1->setFocus();
  }
}

void TTabelasAdmin::ajustarTamanho() {
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
  Grid1->resizeColumnsToContents();
  int colunas = 0;
  for (int c = 0; c < Grid1->columnCount(); ++c) {
    if (Grid1->isColumnHidden(c)) continue;
    const TColunaGrade& coluna = m_colunas[size_t(c)];
    int largura = Grid1->columnWidth(c);
    if (coluna.Tipo == TipoColuna::Texto)
      largura = std::max(largura, std::min(coluna.Tamanho, 40) * Grid1->fontMetrics().averageCharWidth() + 12);
    largura = std::min(largura, 480);
    Grid1->setColumnWidth(c, largura);
    colunas += largura;
  }
  const int maximo = area.width() - 30;
  // The row numbers, the scroll bar and the frame besides the columns.
  const int bordas = Grid1->verticalHeader()->sizeHint().width() + Grid1->verticalScrollBar()->sizeHint().width() +
                     2 * Grid1->frameWidth();
  const int painel = std::min(40 + colunas + bordas, maximo);
  const int barra = layout() ? layout()->itemAt(1)->sizeHint().width() + 16 : 0;
  const int largura = std::min(std::max(painel + 60, barra), maximo);
  const int altura = area.height() * 60 / 100;
  resize(largura, altura);
  move(area.x() + (area.width() - largura) / 2, area.y() + (area.height() - altura) / 2);
}

void TTabelasAdmin::ajustarBotoes() {
  const bool pendente = m_estado != Estado::Navegando;
  Gravar->setEnabled(pendente);
  Cancelar->setEnabled(pendente);
  Incluir->setEnabled(m_podeIncluir);
  Excluir->setEnabled(m_podeExcluir && Grid1->rowCount() > 0);
  Imprimir->setEnabled(m_podeImprimir);
  Alterar->setVisible(m_podeAlterar);
  Alterar->setEnabled(m_podeAlterar);
}

bool TTabelasAdmin::editavel(int linha) const {
  if (linha < 0) return false;
  if (m_estado == Estado::Inserindo && linha == m_linhaAtiva) return true;
  return m_podeAlterar;
}

qint64 TTabelasAdmin::recnoDaLinha(int linha) const { return RecnoDaGrade(Grid1, linha); }

int TTabelasAdmin::Linhas() const { return Grid1->rowCount(); }

int TTabelasAdmin::ColunaDe(const QString& coluna) const { return ColunaDaGrade(m_colunas, coluna); }

QString TTabelasAdmin::Celula(int linha, const QString& coluna) const {
  return TextoDaCelula(Grid1, linha, ColunaDe(coluna));
}

void TTabelasAdmin::montarPaginas() {
  m_ligados.clear();
  for (int c = 0; c < Grid1->columnCount(); ++c) Grid1->setColumnHidden(c, false);
  for (int i = 0; i < kSlotsComplementares; ++i) {
    Lb[i]->hide();
    Db[i]->hide();
  }
  if (!m_entrada) return;
  // The entry's own memo page, then the pages of its layout.
  std::vector<TMemoEntrada> memos;
  if (*m_entrada->ColunaMemo) memos.push_back({0, m_entrada->LegendaMemo, m_entrada->ColunaMemo});
  if (m_paginas) memos.insert(memos.end(), m_paginas->Memos.begin(), m_paginas->Memos.end());
  for (const TMemoEntrada& m : memos) {
    const int coluna = ColunaDe(QString::fromLatin1(m.Coluna));
    if (coluna < 0) continue;
    QWidget* aba = m.Pagina == 0 ? PgMemo : PgMemos[m.Pagina - 1];
    Pg->setTabText(Pg->indexOf(aba), QString::fromUtf8(m.Legenda));
    Pg->setTabVisible(Pg->indexOf(aba), true);
    ligarPagina(m.Pagina == 0 ? DbMemo : DBMemo[m.Pagina - 1], coluna);
    if (m.Pagina == 0) m_colunaMemo = coluna;
  }
  if (!m_paginas) return;
  for (size_t i = 0; i < m_paginas->Textos.size() && i < 4; ++i) {
    const int coluna = ColunaDe(QString::fromLatin1(m_paginas->Textos[i]));
    if (coluna < 0) continue;
    // The page takes the column's title as its caption.
    Pg->setTabText(Pg->indexOf(PgWord[i]), Grid1->horizontalHeaderItem(coluna)->text());
    Pg->setTabVisible(Pg->indexOf(PgWord[i]), true);
    ligarPagina(DbWord[i], coluna);
    const QString dica = m_paginas->PaginasDireita ? QStringLiteral("expandir") : QStringLiteral("para cima");
    for (int w = 0; w < 4; ++w)
      if (auto* z = PgWord[w]->findChild<QToolButton*>(QStringLiteral("BtWordZoom%1").arg(w + 1))) z->setToolTip(dica);
  }
  for (const auto& [slot, nome] : m_paginas->Complementares) {
    const int coluna = ColunaDe(QString::fromLatin1(nome));
    if (coluna < 0) continue;
    Lb[slot]->setText(Grid1->horizontalHeaderItem(coluna)->text());
    Lb[slot]->show();
    Db[slot]->show();
    Db[slot]->setMaxLength(m_colunas[size_t(coluna)].Tipo == TipoColuna::Texto && m_colunas[size_t(coluna)].Tamanho > 0
                               ? m_colunas[size_t(coluna)].Tamanho
                               : 32767);
    ligarPagina(Db[slot], coluna);
  }
  const TAuxiliarEntrada& aux = m_paginas->Auxiliar;
  m_colunaChaveAuxiliar = *aux.Tabela ? ColunaDe(QString::fromLatin1(aux.Chave)) : -1;
  if (m_colunaChaveAuxiliar >= 0) {
    const auto tem = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
    PgQuery->Definir(QString::fromLatin1(aux.Tabela), QString::fromLatin1(aux.Ligacao), conexao(), !m_local,
                     BotaoOferecido(aux.Incluir, tem), BotaoOferecido(aux.Excluir, tem),
                     BotaoOferecido(aux.Alterar, tem));
    Pg->setTabText(Pg->indexOf(PgQuery), QString::fromUtf8(aux.Legenda));
    Pg->setTabVisible(Pg->indexOf(PgQuery), true);
  }
  const bool comComplemento = !Db[0]->isHidden();
  Pg->setTabVisible(Pg->indexOf(PgComplemento), comComplemento);
  for (int r = 0; r < 5; ++r) Pn[r]->setVisible(!Db[PrimeiroSlotDaLinha(r)]->isHidden());
}

void TTabelasAdmin::ligarPagina(QWidget* controle, int coluna) {
  m_ligados.emplace_back(controle, coluna);
  // What a page shows is not repeated in the grid.
  Grid1->setColumnHidden(coluna, true);
}

void TTabelasAdmin::escreverDaPagina(QWidget* controle, const QString& texto) {
  const int linha = Grid1->currentRow();
  if (m_preenchendo || linha < 0 || !editavel(linha)) return;
  for (const auto& [c, coluna] : m_ligados)
    if (c == controle)
      if (QTableWidgetItem* item = Grid1->item(linha, coluna)) item->setText(texto);
}

void TTabelasAdmin::mostrarLinhaNaPagina() {
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  const int linha = Grid1->currentRow();
  const bool somenteLeitura = !editavel(linha);
  for (const auto& [controle, coluna] : m_ligados) {
    const QTableWidgetItem* item = linha >= 0 ? Grid1->item(linha, coluna) : nullptr;
    const QString texto = item ? item->text() : QString();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
      if (e->text() != texto) e->setText(texto);
      e->setReadOnly(somenteLeitura);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
      if (m->toPlainText() != texto) m->setPlainText(texto);
      m->setReadOnly(somenteLeitura);
    } else if (auto* w = qobject_cast<QTextEdit*>(controle)) {
      if (Qt::mightBeRichText(texto))
        w->setHtml(texto);
      else
        w->setPlainText(texto);
      w->setReadOnly(somenteLeitura);
    }
    controle->style()->unpolish(controle);
    controle->style()->polish(controle);
  }
  if (m_colunaChaveAuxiliar >= 0) {
    // A new row has no detail yet.
    const bool novo = m_estado == Estado::Inserindo && linha == m_linhaAtiva;
    const QTableWidgetItem* item = linha >= 0 && !novo ? Grid1->item(linha, m_colunaChaveAuxiliar) : nullptr;
    const QString chave = item ? m_originais[size_t(linha)].value(m_colunaChaveAuxiliar) : QString();
    if (chave != m_chaveAuxiliar || chave.isEmpty()) {
      m_chaveAuxiliar = chave;
      PgQuery->Abrir(chave);
    }
  }
  m_preenchendo = antes;
}

void TTabelasAdmin::MontaPaginaComplementar() {
  const int larguraLinha = std::max(200, Pg->width() - 20);
  bool visiveis[5] = {};
  for (int r = 0; r < 5; ++r) {
    std::vector<int> campos, larguras;
    for (int i = PrimeiroSlotDaLinha(r); i < kSlotsComplementares && LinhaComplementar(i) == r; ++i) {
      if (Db[i]->isHidden()) continue;
      int coluna = -1;
      for (const auto& [c, col] : m_ligados)
        if (c == Db[i]) coluna = col;
      if (coluna < 0) continue;
      const TColunaGrade& info = m_colunas[size_t(coluna)];
      // The display width in characters: the text's size (ten for the
      // others), at least its title's.
      const int largura = info.Tipo == TipoColuna::Texto ? std::clamp(info.Tamanho, 4, 40) : 10;
      larguras.push_back(std::max<int>(largura, int(info.Nome.size()) + 2));
      campos.push_back(i);
    }
    visiveis[r] = !campos.empty();
    const std::vector<TPosicaoCampo> posicoes = PosicoesComplementares(larguras, larguraLinha);
    for (size_t k = 0; k < campos.size(); ++k) {
      Lb[campos[k]]->setGeometry(posicoes[k].Esquerda, 2, posicoes[k].Largura, 18);
      Db[campos[k]]->setGeometry(posicoes[k].Esquerda, 21, posicoes[k].Largura, 22);
    }
  }
  if (Pg->isHidden()) return;
  const int percentual = m_paginas ? m_paginas->Percentual : 0;
  const bool direita = PnGrid1->orientation() == Qt::Horizontal;
  const int total = direita ? PnGrid1->width() : PnGrid1->height();
  int pagina = 0;
  if (percentual > 0)
    pagina = (direita ? width() : height()) * percentual / 100;
  else if (visiveis[0])
    pagina = AlturaComplementar(height(), visiveis, kAlturaLinhaTabelas);
  else
    pagina = (direita ? width() : height()) * 30 / 100;
  pagina = std::min(pagina, total * 70 / 100);
  PnGrid1->setSizes({total - pagina, pagina});
}

void TTabelasAdmin::ampliarTexto(const QString& dica) {
  const bool direita = PnGrid1->orientation() == Qt::Horizontal;
  const int total = direita ? PnGrid1->width() : PnGrid1->height();
  const int janela = direita ? width() : height();
  const int reduzida = janela * ((m_paginas && m_paginas->Percentual > 0) ? m_paginas->Percentual : 30) / 100;
  QString nova;
  int pagina = 0;
  if (dica.contains(QLatin1String("para cima"))) {
    pagina = janela * 70 / 100;
    nova = QStringLiteral("reduzir para baixo");
  } else if (dica.contains(QLatin1String("para baixo"))) {
    pagina = reduzida;
    nova = QStringLiteral("aumentar para cima");
  } else if (dica.contains(QLatin1String("expandir"))) {
    pagina = janela * 70 / 100;
    nova = QStringLiteral("retrair");
  } else {
    pagina = reduzida;
    nova = QStringLiteral("expandir");
  }
  pagina = std::min(pagina, total - 40);
  PnGrid1->setSizes({total - pagina, pagina});
  for (QWidget* w : PgWord)
    for (QToolButton* z : w->findChildren<QToolButton*>())
      if (z->objectName().startsWith(QLatin1String("BtWordZoom"))) z->setToolTip(nova);
}

void TTabelasAdmin::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  MontaPaginaComplementar();
}

void TTabelasAdmin::marcarAlterada(int linha) {
  // (A cell's editor may commit after the cursor already left its row.)
  if (m_estado == Estado::Navegando) {
    m_estado = Estado::Editando;
    m_linhaAtiva = linha;
  }
  ajustarBotoes();
}

void TTabelasAdmin::IncluirClick() {
  if (!m_podeIncluir || m_colunas.empty()) return;
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  m_preenchendo = true;
  const int linha = Grid1->rowCount();
  Grid1->insertRow(linha);
  QStringList vazios;
  for (size_t c = 0; c < m_colunas.size(); ++c) vazios << QString();
  m_estado = Estado::Inserindo;
  m_linhaAtiva = linha;
  preencherLinha(linha, vazios, 0);
  // The values a new row of the table starts with.
  for (const auto& [nome, inicial] : ValoresIniciais(tabela())) {
    const int c = ColunaDe(nome);
    if (c < 0) continue;
    QString texto = inicial;
    if (inicial == QLatin1String("{agora}"))
      texto = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    else if (inicial == QLatin1String("{hoje}"))
      texto = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Grid1->item(linha, c)->setText(texto);
  }
  for (int c = 0; c < Grid1->columnCount(); ++c) Grid1->item(linha, c)->setFlags(Grid1->item(linha, c)->flags() | Qt::ItemIsEditable);
  int coluna = 0;
  while (coluna < Grid1->columnCount() - 1 && Grid1->isColumnHidden(coluna)) ++coluna;
  Grid1->setCurrentCell(linha, coluna);
  m_preenchendo = false;
  mostrarLinhaNaPagina();
  ajustarBotoes();
  Grid1->setFocus();
}

void TTabelasAdmin::fecharEditorDaCelula() {
  // The cell's editor hands its text over as it loses the focus.
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco != Grid1 && Grid1->isAncestorOf(foco)) Grid1->setFocus();
}

bool TTabelasAdmin::GravarClick() {
  fecharEditorDaCelula();
  if (m_estado == Estado::Navegando || m_linhaAtiva < 0 || !m_entrada) return true;
  const int linha = m_linhaAtiva;
  const bool novo = m_estado == Estado::Inserindo;
  if (!conferirValores(linha, novo)) return false;
  ValoresLinha valores;
  if (const auto ruim = ValoresDaLinha(Grid1, linha, m_colunas, m_originais[size_t(linha)], novo, valores)) {
    recusar(linha, *ruim, MensagemValorInvalido(Grid1->item(linha, *ruim)->text(), m_colunas[size_t(*ruim)].Nome),
            QStringLiteral("OK"));
    return false;
  }
  if (novo && valores.empty()) {
    CancelarClick();
    return true;
  }
  qint64 recno = recnoDaLinha(linha);
  try {
    TGravacaoTabela gravacao(*conexao(), !m_local);
    if (novo) {
      recno = gravacao.Inserir(tabela(), valores);
    } else {
      // A changed key text is renamed where other tables store it (the
      // workstation's copy of a table renames nothing).
      std::vector<TColunaReferencia> renomear;
      QString antigo, atual;
      const TChaveTabela* chave = ChaveDaTabela(tabela());
      const int colunaChave = chave ? ColunaDe(QString::fromLatin1(chave->Coluna)) : -1;
      if (colunaChave >= 0 && !m_local) {
        for (const TReferenciaChave& r : chave->Renomear)
          renomear.push_back({QString::fromLatin1(r.Tabela), QString::fromLatin1(r.Coluna)});
        antigo = m_originais[size_t(linha)].value(colunaChave);
        atual = Grid1->item(linha, colunaChave)->text();
      }
      gravacao.Alterar(tabela(), recno, valores, renomear, antigo, atual);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o registro: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  carregar(m_sql, recno);
  return true;
}

void TTabelasAdmin::CancelarClick() {
  fecharEditorDaCelula();
  if (m_estado == Estado::Navegando) return;
  const int linha = m_linhaAtiva;
  m_preenchendo = true;
  DesfazerLinha(Grid1, m_originais, linha, m_estado == Estado::Inserindo);
  m_estado = Estado::Navegando;
  m_linhaAtiva = -1;
  m_preenchendo = false;
  mostrarLinhaNaPagina();
  ajustarBotoes();
}

void TTabelasAdmin::ExcluirClick() {
  if (!m_podeExcluir || !m_entrada) return;
  if (m_estado == Estado::Inserindo) {
    CancelarClick();
    return;
  }
  const int linha = Grid1->currentRow();
  if (linha < 0) return;
  if (m_entrada->Bloqueio)
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", atenção. Excluir um usuário não bloqueia o mesmo para uso do sistema. Se você "
                                       "vai atualizar versão use a função de [BLOQUEIO] e não esqueça de desbloqueiar "
                                       "depois !!!"),
                    QStringLiteral("Informativo"), QStringLiteral("OK"));
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", confirma a exclusão deste registro ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  CancelarClick();
  if (!podeExcluir(linha)) return;
  const qint64 recno = recnoDaLinha(linha);
  try {
    TGravacaoTabela gravacao(*conexao(), !m_local);
    // A row elsewhere that names the key stops the removal at that moment too.
    const TChaveTabela* chave = ChaveDaTabela(tabela());
    std::vector<TColunaReferencia> impede;
    QString valorChave;
    if (chave) {
      for (const TImpedeExclusao& i : chave->Impede)
        impede.push_back({QString::fromLatin1(i.Tabela), QString::fromLatin1(i.Coluna)});
      valorChave = Celula(linha, QString::fromLatin1(chave->Coluna));
    }
    // A price table goes with its items.
    if (const char* grupo = ColunaDoGrupo(tabela()); *grupo) {
      gravacao.ExcluirGrupo(tabela(), QLatin1String(grupo), Celula(linha, QLatin1String(grupo)));
    } else if (!gravacao.Excluir(tabela(), recno, impede, valorChave)) {
      if (!podeExcluir(linha)) return;
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", este registro já não existe !!!"), kAtencao,
                      QStringLiteral("OK"));
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível excluir o registro: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  carregar(m_sql, recnoDaLinha(linha + 1 < Grid1->rowCount() ? linha + 1 : linha - 1));
}

void TTabelasAdmin::AlterarClick() {
  if (!m_podeAlterar) return;
  if (m_estado == Estado::Navegando && Grid1->currentRow() >= 0) {
    m_estado = Estado::Editando;
    m_linhaAtiva = Grid1->currentRow();
  }
  ajustarBotoes();
  Grid1->setFocus();
}

void TTabelasAdmin::RefreshClick() {
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  carregar(m_sql, recnoDaLinha(Grid1->currentRow()));
  const QString legenda = LegendaTabela(TituloAtual, Grid1->rowCount(), true);
  setWindowTitle(legenda);
  Titulo->setText(legenda);
}

void TTabelasAdmin::Saida() { close(); }

QString TTabelasAdmin::tabela() const { return m_entrada ? QString::fromLatin1(m_entrada->Tabela) : QString(); }

QStringList TTabelasAdmin::listaDaColuna(int coluna) const {
  if (coluna < 0 || size_t(coluna) >= m_colunas.size()) return {};
  return ListaEscolha(tabela(), m_colunas[size_t(coluna)].Nome);
}

void TTabelasAdmin::recusar(int linha, int coluna, const QString& mensagem, const QString& tipo) {
  if (coluna >= 0 && !Grid1->isColumnHidden(coluna)) {
    const bool antes = m_preenchendo;
    m_preenchendo = true;
    Grid1->setCurrentCell(linha, coluna);
    m_preenchendo = antes;
  }
  MostrarMensagem(mensagem, kAtencao, tipo);
  // The field the refusal names takes the keys, on its page when it has one.
  for (const auto& [controle, c] : m_ligados)
    if (c == coluna) {
      for (int i = 0; i < Pg->count(); ++i)
        if (Pg->widget(i)->isAncestorOf(controle)) Pg->setCurrentIndex(i);
      controle->setFocus();
      return;
    }
  Grid1->setFocus();
}

bool TTabelasAdmin::conferirValores(int linha, bool novo) {
  const QString apelido = AtalhosHub::apelido();
  // Each typed value by its column's rule, then the row's own checks.
  for (size_t c = 0; c < m_colunas.size(); ++c) {
    QTableWidgetItem* item = Grid1->item(linha, int(c));
    const QString texto = item ? item->text() : QString();
    if (texto == m_originais[size_t(linha)].value(int(c)) || (novo && texto.isEmpty())) continue;
    const RegraCampo regra = RegraDoCampo(tabela(), m_colunas[c].Nome);
    if (regra == RegraCampo::Nenhuma) continue;
    const TValorCampo v = AplicarRegraCampo(regra, texto, Grid1->horizontalHeaderItem(int(c))->text(),
                                           listaDaColuna(int(c)), apelido);
    if (!v.Aceito) {
      recusar(linha, int(c), v.Mensagem, QStringLiteral("OK"));
      return false;
    }
    if (v.Valor != texto) {
      item->setText(v.Valor);
      mostrarLinhaNaPagina();
    }
  }
  if (const auto recusa = ConferirLinhaDaGrade(tabela(), Grid1, linha, m_colunas)) {
    recusar(linha, ColunaDe(recusa->Coluna), recusa->Mensagem,
            recusa->Erro ? QStringLiteral("ERRO") : QStringLiteral("OK"));
    return false;
  }
  return true;
}

bool TTabelasAdmin::podeExcluir(int linha) {
  const TChaveTabela* chave = ChaveDaTabela(tabela());
  if (!chave) return true;
  const QString valor = Celula(linha, QString::fromLatin1(chave->Coluna));
  if (valor.isEmpty()) return true;
  TGravacaoTabela consulta(*conexao(), !m_local);
  for (const TImpedeExclusao& i : chave->Impede) {
    QString achado;
    try {
      achado = consulta.Primeiro(QLatin1String(i.Tabela),
                                 i.Lugar == LugarExclusao::Nenhum ? QStringLiteral("1") : QStringLiteral("tipo"),
                                 {QLatin1String(i.Coluna)}, {valor});
    } catch (const ErroBanco&) {
      continue;  // a table this installation does not have names nothing
    }
    if (achado.isNull()) continue;
    QString lugar;
    if (i.Lugar != LugarExclusao::Nenhum) {
      lugar = TipoDoLancamento(achado);
      if (lugar.isEmpty() && i.Lugar == LugarExclusao::Lancamento) continue;
      if (lugar.isEmpty()) lugar = achado;
    }
    QString mensagem = QString::fromUtf8(i.Mensagem).replace(QLatin1String("{}"), lugar);
    if (mensagem.startsWith(QLatin1Char(','))) mensagem.prepend(AtalhosHub::apelido());
    MostrarMensagem(mensagem, kAtencao, QStringLiteral("OK"));
    Grid1->setFocus();
    return false;
  }
  return true;
}

void TTabelasAdmin::PesquisarF3() {
  const int linha = Grid1->currentRow(), coluna = Grid1->currentColumn();
  if (!m_entrada || !FormProceda || linha < 0 || coluna < 0 || size_t(coluna) >= m_colunas.size()) return;
  const TRegraF3* regra = RegraF3(tabela(), m_colunas[size_t(coluna)].Nome);
  if (!regra) return;
  const auto valor = [&](const QString& c) { return Celula(linha, c); };
  if (*regra->Exige && valor(QString::fromLatin1(regra->Exige)).trimmed().isEmpty()) {
    MostrarMensagem(QString::fromUtf8(regra->MensagemExige), kAtencao, QStringLiteral("ERRO"));
    Grid1->setFocus();
    return;
  }
  if (!editavel(linha)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" você não tem direito a alterar este arquivo, operação abortada !!!"),
                    kAtencao, QStringLiteral("OK"));
    Grid1->setFocus();
    return;
  }
  fecharEditorDaCelula();
  const QString escolhido = BuscarPorRegraF3(*regra, valor);
  activateWindow();
  Grid1->setFocus();
  // A search closed without a choice leaves the row as it was.
  if (escolhido.isEmpty()) return;
  const int destino = *regra->Destino ? ColunaDe(QString::fromLatin1(regra->Destino)) : coluna;
  if (QTableWidgetItem* item = destino >= 0 ? Grid1->item(linha, destino) : nullptr) item->setText(escolhido);
  mostrarLinhaNaPagina();
}

void TTabelasAdmin::aoMudarLinha(int linha, int anterior) {
  if (!m_preenchendo && m_estado != Estado::Navegando && anterior == m_linhaAtiva && linha != anterior) {
    // Leaving the row being edited posts it (an empty new row is dropped).
    m_preenchendo = true;
    Grid1->setCurrentCell(anterior, std::max(0, Grid1->currentColumn()));
    m_preenchendo = false;
    const int coluna = std::max(0, Grid1->currentColumn());
    const qint64 destino = linha != m_linhaAtiva ? recnoDaLinha(linha) : 0;
    if (!GravarClick()) return;
    // The row the cursor went to, found again after the table was read.
    int nova = std::clamp(linha, 0, Grid1->rowCount() - 1);
    for (int l = 0; destino && l < Grid1->rowCount(); ++l)
      if (recnoDaLinha(l) == destino) nova = l;
    if (Grid1->rowCount() > 0) {
      m_preenchendo = true;
      Grid1->setCurrentCell(nova, coluna);
      m_preenchendo = false;
    }
  }
  mostrarLinhaNaPagina();
}

void TTabelasAdmin::enterNaGrade() {
  int ultima = Grid1->columnCount() - 1;
  while (ultima > 0 && Grid1->isColumnHidden(ultima)) --ultima;
  const int linha = Grid1->currentRow();
  int coluna = Grid1->currentColumn();
  if (linha < 0) return;
  if (coluna >= ultima) {
    if (m_estado != Estado::Navegando && !GravarClick()) return;
    coluna = 0;
  }
  // The next column on (after a post the first, then one more).
  int proxima = coluna + 1;
  while (proxima < ultima && Grid1->isColumnHidden(proxima)) ++proxima;
  Grid1->setCurrentCell(Grid1->currentRow(), std::min(proxima, ultima));
  Grid1->setFocus();
}

void TTabelasAdmin::focarPagina() {
  QWidget* aba = Pg->currentWidget();
  for (const auto& [controle, coluna] : m_ligados) {
    (void)coluna;
    if (aba && aba->isAncestorOf(controle) && controle->isVisibleTo(aba)) {
      controle->setFocus();
      return;
    }
  }
}

bool TTabelasAdmin::eventFilter(QObject* objeto, QEvent* evento) {
  // The page's mnemonic also when the page is already in front.
  if (Pg && objeto == Pg->tabBar() && evento->type() == QEvent::Shortcut)
    QTimer::singleShot(0, this, [this] { focarPagina(); });
  // Entering a formatted text posts the row pending in the grid.
  if (evento->type() == QEvent::FocusIn && m_estado != Estado::Navegando)
    for (QTextEdit* w : DbWord)
      if (objeto == w) GravarClick();
  if (objeto != Grid1 && evento->type() == QEvent::KeyPress) {
    // The page fields: Insert adds no row there; Up cancels a new row.
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Insert) return true;
    if (k->key() == Qt::Key_Up && m_estado == Estado::Inserindo && qobject_cast<QLineEdit*>(objeto)) {
      CancelarClick();
      Grid1->setFocus();
      return true;
    }
  }
  if (objeto == Grid1 && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    ReiniciarTempoFilme();
    switch (k->key()) {
      case Qt::Key_Delete:
        if (k->modifiers() & Qt::ControlModifier) return true;  // the grid's own removal is not offered
        break;
      case Qt::Key_F1:
        if (Vizinhos().MontaHelp) Vizinhos().MontaHelp(QStringLiteral("COMOUSAR"));
        return true;
      case Qt::Key_F3:
        PesquisarF3();
        return true;
      case Qt::Key_Insert:
        if (Incluir->isVisible() && Incluir->isEnabled()) IncluirClick();
        return true;
      case Qt::Key_Up:
        if (m_estado == Estado::Inserindo) {
          CancelarClick();
          return true;
        }
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        enterNaGrade();
        return true;
      case Qt::Key_Escape:
        if (m_estado != Estado::Navegando)
          CancelarClick();
        else
          Saida();
        return true;
      default: break;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TTabelasAdmin::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  switch (evento->key()) {
    case Qt::Key_Escape:
      if (m_estado == Estado::Navegando) Saida();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in an edit of the window walks to the next control.
      focusNextChild();
      return;
    default: QDialog::keyPressEvent(evento);
  }
}

void TTabelasAdmin::closeEvent(QCloseEvent* evento) {
  // A change still pending is posted; a refused one keeps the window open.
  if (m_estado != Estado::Navegando && !GravarClick()) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}
