#include "shell/ajuda.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTextCharFormat>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/barra_titulo.h"
#include "shell/controle_texto.h"
#include "shell/figuras_tema.h"
#include "shell/pesquisa_sql.h"

QString THelpVarnel::IdentidadeAutoria = QString::fromLocal8Bit(qgetenv("VARNEL_ESTACAO_AUTORIA"));

namespace {

QPointer<THelpVarnel> g_ajuda;

const char* const kColunasMontagem[] = {"Contexto", "Master", "Modulo", "Topico", "Data"};

void mostrarTexto(QTextEdit* caixa, const QString& texto) {
  if (Qt::mightBeRichText(texto))
    caixa->setHtml(texto);
  else
    caixa->setPlainText(texto);
  caixa->document()->setModified(false);
}

// The module column offers the general modules; a typed one is stored in capitals.
class DelegadoModulo : public QStyledItemDelegate {
public:
  DelegadoModulo(QStringList modulos, QObject* pai) : QStyledItemDelegate(pai), m_modulos(std::move(modulos)) {}
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* c = new QComboBox(pai);
    c->setEditable(true);
    c->addItems(m_modulos);
    return c;
  }
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
    static_cast<QComboBox*>(editor)->setCurrentText(indice.data().toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    modelo->setData(indice, TFormProceda::TextoMaiusculo(static_cast<QComboBox*>(editor)->currentText()));
  }

private:
  QStringList m_modulos;
};

using AtalhosHub::apelido;

}  // namespace

THelpVarnel* JanelaAjuda() {
  if (!g_ajuda) g_ajuda = new THelpVarnel;
  return g_ajuda;
}

THelpVarnel::THelpVarnel() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpVarnel"));
  setAttribute(Qt::WA_DeleteOnClose);
  m_modulo = Variaveis ? Variaveis->NomeModulo : QStringLiteral("ESTOQUE");
  m_topicos.Name = QStringLiteral("dicas");

  auto* layout = new QVBoxLayout(this);
  Menu = new QMenuBar(this);
  layout->setMenuBar(Menu);
  MenuVejaTambem = Menu->addMenu(QStringLiteral("Veja Tambem"));
  for (int i = 0; i < 13; ++i) {
    VejaTambem[i] = MenuVejaTambem->addAction(QString());
    VejaTambem[i]->setVisible(false);
    connect(VejaTambem[i], &QAction::triggered, this, [this, i] { VejaTambemClick(i); });
  }
  Voltar = Menu->addAction(QStringLiteral("&Voltar"));
  Voltar->setEnabled(false);
  connect(Voltar, &QAction::triggered, this, &THelpVarnel::VoltarClick);
  MenuImprimir = Menu->addMenu(QStringLiteral("Imprimir"));
  const std::pair<const char*, ImpressaoAjuda> impressoes[] = {
      {"Índice", ImpressaoAjuda::Indice},
      {"Todos os Tópicos", ImpressaoAjuda::TodosTopicos},
      {"Tópico em Foco", ImpressaoAjuda::TopicoEmFoco},
      {"Resumo do Módulo ", ImpressaoAjuda::ResumoModulo}};
  for (const auto& [entrada, impressao] : impressoes)
    connect(MenuImprimir->addAction(QString::fromUtf8(entrada)), &QAction::triggered, this,
            [this, i = impressao] { ImprimirClick(i); });
  connect(Menu->addAction(QStringLiteral("Saída")), &QAction::triggered, this, &QWidget::close);

  Paginas = new QTabWidget(this);
  layout->addWidget(Paginas);
  // Help.
  PgAjuda = new QWidget;
  PgAjuda->setObjectName(QStringLiteral("PgAjuda"));
  auto* la = new QVBoxLayout(PgAjuda);
  TituloTopico = new QLabel(PgAjuda);
  TituloTopico->setObjectName(QStringLiteral("TituloTopico"));
  PintarTitulo(TituloTopico, 4);
  TituloTopico->setMinimumHeight(24);
  FecharTitulo = new QPushButton(TituloTopico);
  FecharTitulo->setObjectName(QStringLiteral("FecharTitulo"));
  FecharTitulo->setFlat(true);
  connect(FecharTitulo, &QPushButton::clicked, this, &QWidget::close);
  BarraTitulo = new TBarraTitulo(TituloTopico, FecharTitulo, 8);
  Texto = new QTextEdit(PgAjuda);
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setReadOnly(true);
  Texto->installEventFilter(this);
  la->addWidget(TituloTopico);
  la->addWidget(Texto, 1);
  // Authoring.
  PgMontagem = new QWidget;
  PgMontagem->setObjectName(QStringLiteral("PgMontagem"));
  auto* lm = new QVBoxLayout(PgMontagem);
  auto* topo = new QHBoxLayout;
  RbTudo = new QRadioButton(QStringLiteral("Tudo"), PgMontagem);
  RbTudo->setObjectName(QStringLiteral("RbTudo"));
  RbTudo->setChecked(true);
  RbGeral = new QRadioButton(QStringLiteral("Geral"), PgMontagem);
  RbGeral->setObjectName(QStringLiteral("RbGeral"));
  RotuloPesquisar = new QLabel(QStringLiteral("Pesquisar"), PgMontagem);
  Pesquisar = new QLineEdit(PgMontagem);
  Pesquisar->setObjectName(QStringLiteral("Pesquisar"));
  Pesquisar->installEventFilter(this);
  topo->addWidget(RbTudo);
  topo->addWidget(RbGeral);
  topo->addSpacing(20);
  topo->addWidget(RotuloPesquisar);
  topo->addWidget(Pesquisar, 1);
  lm->addLayout(topo);
  for (QRadioButton* rb : {RbTudo, RbGeral})
    connect(rb, &QRadioButton::clicked, this, [this] { OrdenarMontagem(); });
  connect(Pesquisar, &QLineEdit::textEdited, this, &THelpVarnel::PesquisarChange);
  AbasMontagem = new QTabWidget(PgMontagem);
  lm->addWidget(AbasMontagem, 1);
  GradeMontagem = new QTableWidget(PgMontagem);
  GradeMontagem->setObjectName(QStringLiteral("GradeMontagem"));
  GradeMontagem->setColumnCount(5);
  GradeMontagem->setHorizontalHeaderLabels(
      {QStringLiteral("Contexto"), QStringLiteral("Master [F3]"), QStringLiteral("Módulo"),
       QStringLiteral("Assunto Resumido"), QStringLiteral("Data")});
  GradeMontagem->installEventFilter(this);
  GradeMontagem->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: #804040; color: white; }"));
  GradeMontagem->setItemDelegateForColumn(
      2, new DelegadoModulo({QStringLiteral("GERAL"), QStringLiteral("FRENTE DE CAIXA"), QStringLiteral("LUME NEGRO"),
                             m_modulo},
                            GradeMontagem));
  for (int c = 0; c < 5; ++c) GradeMontagem->setColumnWidth(c, c == 3 ? 360 : c == 4 ? 100 : 170);
  connect(GradeMontagem->horizontalHeader(), &QHeaderView::sectionClicked, this, &THelpVarnel::TituloClick);
  connect(GradeMontagem, &QTableWidget::cellClicked, this, &THelpVarnel::CelulaMontagemClick);
  AbasMontagem->addTab(GradeMontagem, QStringLiteral("Tópicos"));
  PgVejaTambem = new QWidget;
  PgVejaTambem->setObjectName(QStringLiteral("PgVejaTambem"));
  auto* lv = new QVBoxLayout(PgVejaTambem);
  lv->addWidget(new QLabel(QStringLiteral("Busca por Assunto"), PgVejaTambem));
  BuscaAssunto = new QLineEdit(PgVejaTambem);
  BuscaAssunto->setObjectName(QStringLiteral("BuscaAssunto"));
  BuscaAssunto->installEventFilter(this);
  lv->addWidget(BuscaAssunto);
  auto* lvl = new QHBoxLayout;
  ListaAssuntos = new QTableWidget(PgVejaTambem);
  ListaAssuntos->setObjectName(QStringLiteral("ListaAssuntos"));
  ListaAssuntos->setColumnCount(2);
  ListaAssuntos->setHorizontalHeaderLabels({QStringLiteral("Contexto"), QStringLiteral("Assunto Resumido")});
  ListaAssuntos->horizontalHeader()->setStretchLastSection(true);
  PrepararGradeLista(ListaAssuntos);
  MemoVejaTambem = new QPlainTextEdit(PgVejaTambem);
  MemoVejaTambem->setObjectName(QStringLiteral("MemoVejaTambem"));
  auto* lmemo = new QVBoxLayout;
  lmemo->addWidget(new QLabel(QStringLiteral("Veja Tambem do tópico (um assunto por linha)"), PgVejaTambem));
  lmemo->addWidget(MemoVejaTambem, 1);
  lvl->addWidget(ListaAssuntos, 1);
  lvl->addLayout(lmemo, 1);
  lv->addLayout(lvl, 1);
  connect(BuscaAssunto, &QLineEdit::textEdited, this, &THelpVarnel::BuscaAssuntoChange);
  connect(ListaAssuntos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AssuntoDblClick(linha); });
  AbasMontagem->addTab(PgVejaTambem, QStringLiteral("Veja Tambem"));
  auto* botoes = new QHBoxLayout;
  BtIns = new QPushButton(QStringLiteral("Ins"), PgMontagem);
  BtCancelar = new QPushButton(QStringLiteral("Cance&Lar"), PgMontagem);
  BtExcluir = new QPushButton(QStringLiteral("&Excluir"), PgMontagem);
  BtSalvar = new QPushButton(QStringLiteral("&Salvar"), PgMontagem);
  BtEsc = new QPushButton(QStringLiteral("Esc"), PgMontagem);
  BtPreview = new QPushButton(QStringLiteral("&Preview"), PgMontagem);
  BtCor = new QPushButton(QStringLiteral("Cor"), PgMontagem);
  BtFonte = new QPushButton(QStringLiteral("Fonte"), PgMontagem);
  for (QPushButton* b : {BtIns, BtCancelar, BtExcluir, BtSalvar, BtEsc, BtPreview, BtCor, BtFonte}) botoes->addWidget(b);
  botoes->addStretch(1);
  lm->addLayout(botoes);
  connect(BtIns, &QPushButton::clicked, this, &THelpVarnel::InsClick);
  connect(BtCancelar, &QPushButton::clicked, this, &THelpVarnel::CancelarClick);
  connect(BtExcluir, &QPushButton::clicked, this, &THelpVarnel::ExcluirClick);
  connect(BtSalvar, &QPushButton::clicked, this, &THelpVarnel::SalvarMontagem);
  connect(BtEsc, &QPushButton::clicked, this, &QWidget::close);
  connect(BtPreview, &QPushButton::clicked, this, [this] { ImprimirClick(ImpressaoAjuda::TopicoEmFoco); });
  connect(BtCor, &QPushButton::clicked, this, [this] {
    const QColor cor = QColorDialog::getColor(Qt::black, this);
    if (cor.isValid()) AplicarCor(cor);
  });
  connect(BtFonte, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont fonte = QFontDialog::getFont(&ok, Texto->currentFont(), this);
    if (ok) AplicarFonte(fonte);
  });
  // Search.
  PgPesquisa = new QWidget;
  PgPesquisa->setObjectName(QStringLiteral("PgPesquisa"));
  auto* lp = new QVBoxLayout(PgPesquisa);
  lp->addWidget(new QLabel(QStringLiteral("Digite as Primeiras Letras do Assunto que você está Procurando.."), PgPesquisa));
  Busca = new QLineEdit(PgPesquisa);
  Busca->setObjectName(QStringLiteral("Busca"));
  Busca->installEventFilter(this);
  lp->addWidget(Busca);
  auto* lado = new QHBoxLayout;
  Arvore = new QTreeWidget(PgPesquisa);
  Arvore->setObjectName(QStringLiteral("Arvore"));
  Arvore->setHeaderHidden(true);
  connect(Arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no, int) { ArvoreClick(no); });
  ListaTopicos = new QTableWidget(PgPesquisa);
  ListaTopicos->setObjectName(QStringLiteral("ListaTopicos"));
  ListaTopicos->setColumnCount(1);
  ListaTopicos->setHorizontalHeaderLabels({QStringLiteral("Tópico")});
  ListaTopicos->horizontalHeader()->setStretchLastSection(true);
  PrepararGradeLista(ListaTopicos);
  connect(ListaTopicos, &QTableWidget::cellClicked, this, [this](int linha, int) { irPara(linha); });
  TextoPesquisa = new QTextEdit(PgPesquisa);
  TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
  TextoPesquisa->setReadOnly(true);
  lado->addWidget(Arvore, 1);
  lado->addWidget(ListaTopicos, 1);
  lado->addWidget(TextoPesquisa, 2);
  lp->addLayout(lado, 1);
  // Authoring rules.
  PgRegras = new QWidget;
  PgRegras->setObjectName(QStringLiteral("PgRegras"));
  auto* lr = new QVBoxLayout(PgRegras);
  auto* regras = new QTextEdit(PgRegras);
  regras->setReadOnly(true);
  regras->setPlainText(QStringLiteral(
      "1 - O Sistema Geral é indicado para tópicos comuns.\n"
      "2 - se o Topico comum tiver nome de objeto diferente deixar em branco o Topico \n"
      "do sistema para que não apareça duplicado \nna \nbusca."));
  lr->addWidget(regras);

  Paginas->addTab(PgAjuda, QStringLiteral("Ajuda"));
  Paginas->addTab(PgMontagem, QStringLiteral("Montando o Help"));
  Paginas->addTab(PgPesquisa, QStringLiteral("Pesquisar Assunto"));
  Paginas->addTab(PgRegras, QStringLiteral("Regras da Montagem"));
  Paginas->setCurrentWidget(PgPesquisa);
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int) {
    if (Paginas->currentWidget() == PgPesquisa && !m_montandoPesquisa) EntrarPesquisa();
  });
  mostrarPaginasAutoria(EstacaoAutoria());
  resize(900, 600);
}

THelpVarnel::~THelpVarnel() { m_topicos.Close(); }

bool THelpVarnel::EstacaoAutoria() const {
  return !IdentidadeAutoria.isEmpty() && FormProceda && FormProceda->InfoMaquina.Text == IdentidadeAutoria;
}

void THelpVarnel::mostrarPaginasAutoria(bool mostrar) {
  Paginas->setTabVisible(Paginas->indexOf(PgMontagem), mostrar);
  Paginas->setTabVisible(Paginas->indexOf(PgRegras), mostrar);
}

QString THelpVarnel::TopicoAtual() const {
  if (!m_topicos.Active() || m_topicos.Eof()) return QString();
  const auto c = m_topicos.FindField(QStringLiteral("Topico"));
  return c ? c->AsString() : QString();
}

QString THelpVarnel::ContextoAtual() const {
  if (!m_topicos.Active() || m_topicos.Eof()) return QString();
  const auto c = m_topicos.FindField(QStringLiteral("Contexto"));
  return c ? c->AsString() : QString();
}

bool THelpVarnel::abrir(const QString& sql) {
  m_sqlAtual = sql;
  const bool ok = FormProceda && FormProceda->AbreQuery(m_topicos, &FormProceda->VarnelRede, sql, false);
  ListaTopicos->setRowCount(ok ? m_topicos.RecordCount() : 0);
  int linha = 0;
  for (m_topicos.First(); ok && !m_topicos.Eof(); m_topicos.Next(), ++linha)
    ListaTopicos->setItem(linha, 0, new QTableWidgetItem(m_topicos.FieldByName(QStringLiteral("Topico")).AsString()));
  if (EstacaoAutoria()) preencherMontagem();
  irPara(0);
  return ok && !m_topicos.IsEmpty();
}

void THelpVarnel::irPara(int linha) {
  m_topicos.SetRecNo(linha + 1);
  if (linha >= 0 && linha < ListaTopicos->rowCount()) ListaTopicos->setCurrentCell(linha, 0);
  if (linha >= 0 && linha < GradeMontagem->rowCount() && GradeMontagem->currentRow() != linha)
    GradeMontagem->setCurrentCell(linha, std::max(0, GradeMontagem->currentColumn()));
  moverTopico();
}

void THelpVarnel::moverTopico() {
  const QString titulo = TopicoAtual();
  TituloTopico->setText(titulo);
  QString descricao, veja;
  if (m_topicos.Active() && !m_topicos.Eof()) {
    descricao = m_topicos.FieldByName(QStringLiteral("Descricao")).AsString();
    veja = m_topicos.FieldByName(QStringLiteral("VejaTambem")).AsString();
  }
  mostrarTexto(Texto, descricao);
  mostrarTexto(TextoPesquisa, descricao);
  MemoVejaTambem->setPlainText(QString(veja).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  for (QAction* a : VejaTambem) a->setVisible(false);
  const QStringList linhas = veja.trimmed().split(QRegularExpression(QStringLiteral("\r?\n")));
  MenuVejaTambem->setEnabled(!veja.trimmed().isEmpty());
  if (!veja.trimmed().isEmpty())
    // Beyond the 13 entries of the menu further references are not listed.
    for (int i = 0; i < std::min<int>(13, int(linhas.size())); ++i) {
      VejaTambem[i]->setText(linhas[i].trimmed());
      VejaTambem[i]->setVisible(true);
    }
}

void THelpVarnel::MontaHelp(const QString& contexto) {
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Montando Ajuda Varnel, Aguarde..."));
  const QString x = contexto.trimmed();
  // On the authoring workstation the text is written in the window.
  Texto->setReadOnly(!EstacaoAutoria());
  if (!x.isEmpty()) {
    m_trilha << x;
    const bool achou = abrir(ComandoTopicoAjuda(x, m_modulo));
    if (!EstacaoAutoria()) {
      mostrarPaginasAutoria(false);
      if (!achou) {
        abrir(ComandoTopicosModulo(m_modulo));
      } else {
        const QString mestre = m_topicos.FieldByName(QStringLiteral("Master")).AsString();
        if (!mestre.isEmpty() && mestre != ContextoAtual()) abrir(ComandoTopicoMestre(mestre));
        Paginas->setCurrentWidget(PgAjuda);
      }
    } else if (!achou) {
      prepararMontagem(x);
    } else {
      const QString mestre = m_topicos.FieldByName(QStringLiteral("Master")).AsString();
      if (!mestre.isEmpty() && mestre != ContextoAtual()) abrir(ComandoTopicoMestre(mestre));
      Paginas->setCurrentWidget(PgAjuda);
      Texto->setFocus();
    }
  } else {
    abrir(ComandoTopicosModulo(m_modulo));
  }
  Voltar->setEnabled(!m_trilha.isEmpty());
  m_montandoPesquisa = true;
  Busca->setText(TopicoAtual());
  m_montandoPesquisa = false;
  setWindowTitle(QStringLiteral("Help Varnel [ ") + m_modulo + QStringLiteral(" ] [ ") + x + QStringLiteral(" ]"));
  if (const QScreen* tela = QApplication::primaryScreen())
    move(tela->geometry().center() - rect().center());
  show();
  raise();
}

void THelpVarnel::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (FormProceda) FormProceda->Aviso(QString());
  setWindowState(windowState() | Qt::WindowMaximized);
  Texto->setFocus();
}

void THelpVarnel::VejaTambemClick(int i) {
  // The last three entries have no action.
  if (i >= 10) return;
  const QString titulo = VejaTambem[i]->text();
  m_trilha << titulo;
  abrir(QStringLiteral("select * from dicas where Topico=") + TextoSql(titulo));
  Busca->setText(titulo);
  Voltar->setEnabled(true);
}

void THelpVarnel::VoltarClick() {
  const QString atual = TopicoAtual();
  while (!m_trilha.isEmpty() && m_trilha.last() == atual) m_trilha.removeLast();
  if (!m_trilha.isEmpty() && m_trilha.last() != atual) {
    const QString entrada = m_trilha.last();
    abrir(QStringLiteral("select * from dicas where contexto=") + TextoSql(entrada) + QStringLiteral(" or topico=") +
          TextoSql(entrada));
    // A context that only redirects shows its master's topic, as when it was opened.
    const QString mestre = m_topicos.Active() && !m_topicos.Eof()
                               ? m_topicos.FieldByName(QStringLiteral("Master")).AsString()
                               : QString();
    if (!mestre.isEmpty() && mestre != ContextoAtual() && TopicoAtual().isEmpty()) abrir(ComandoTopicoMestre(mestre));
    Busca->setText(entrada);
    m_trilha.removeLast();
  }
  Voltar->setEnabled(!m_trilha.isEmpty());
}

void THelpVarnel::EntrarPesquisa() {
  m_montandoPesquisa = true;
  Busca->clear();
  const QString lembrado = TopicoAtual();
  abrir(QStringLiteral("select * from dicas where (Modulo=") + TextoSql(m_modulo) +
        QStringLiteral(" or Modulo='GERAL') and Topico<>'' order by topico"));
  for (int i = 0; i < m_topicos.RecordCount(); ++i) {
    m_topicos.SetRecNo(i + 1);
    if (TopicoAtual().compare(lembrado, Qt::CaseInsensitive) == 0) {
      irPara(i);
      break;
    }
    if (i == m_topicos.RecordCount() - 1) irPara(0);
  }
  montarArvore();
  Busca->setFocus();
  m_montandoPesquisa = false;
}

void THelpVarnel::montarArvore() {
  Arvore->clear();
  if (!FormProceda) return;
  TConsulta modulos(&FormProceda->VarnelRede), topicos(&FormProceda->VarnelRede);
  if (!FormProceda->AbreQuery(modulos, &FormProceda->VarnelRede,
                              QStringLiteral("select distinct modulo from dicas order by modulo"), false))
    return;
  for (; !modulos.Eof(); modulos.Next()) {
    const QString modulo = modulos.Fields(0).AsString();
    auto* no = new QTreeWidgetItem(Arvore, {TFormProceda::PrimeiraMaiuscula(modulo)});
    no->setIcon(0, QIcon(FiguraModulo(FormProceda->PastaPrograma(), FormProceda->IndiceModulo(modulo), 16)));
    if (!FormProceda->AbreQuery(topicos, &FormProceda->VarnelRede,
                                QStringLiteral("select modulo,topico from dicas where modulo=") + TextoSql(modulo) +
                                    QStringLiteral(" and topico<>'' order by modulo,topico"),
                                false))
      continue;
    for (; !topicos.Eof(); topicos.Next()) {
      auto* filho = new QTreeWidgetItem(no, {TFormProceda::PrimeiraMaiuscula(topicos.Fields(1).AsString())});
      filho->setData(0, Qt::UserRole, topicos.Fields(1).AsString());
    }
  }
}

void THelpVarnel::ArvoreClick(QTreeWidgetItem* no) {
  if (!no || !no->parent()) return;
  const QString topico = no->data(0, Qt::UserRole).toString();
  for (int i = 0; i < m_topicos.RecordCount(); ++i) {
    m_topicos.SetRecNo(i + 1);
    if (TopicoAtual().compare(topico, Qt::CaseInsensitive) == 0) return irPara(i);
  }
  // A topic of another module: listed on its own.
  abrir(QStringLiteral("select * from dicas where Topico=") + TextoSql(topico));
}

void THelpVarnel::TeclaBusca(const QString& texto) {
  ReiniciarTempoFilme();
  abrir(ComandoBuscaAjuda(texto));
}

void THelpVarnel::prepararMontagem(const QString& contexto) {
  ExecutaSql(QStringLiteral("insert into dicas (Data,Modulo,Contexto,Master) values (") +
                 TextoSql(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) + QLatin1Char(',') +
                 TextoSql(m_modulo) + QLatin1Char(',') + TextoSql(contexto) + QLatin1Char(',') + TextoSql(contexto) +
                 QLatin1Char(')'),
             nullptr, true);
  abrir(ComandoTopicoAjuda(contexto, m_modulo));
  mostrarPaginasAutoria(true);
  Paginas->setCurrentWidget(PgMontagem);
  AbasMontagem->setCurrentWidget(GradeMontagem);
  GradeMontagem->setCurrentCell(0, 3);
  resize(1000, height());
}

void THelpVarnel::F3Mestre() {
  if (!FormProceda || GradeMontagem->rowCount() == 0) return;
  const int linha = std::max(0, GradeMontagem->currentRow());
  if (!GradeMontagem->item(linha, 1)) GradeMontagem->setItem(linha, 1, new QTableWidgetItem);
  QString mestre = GradeMontagem->item(linha, 1)->text();
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("Dicas");
  a.Banco = QStringLiteral("VarnelRede");
  a.Coluna1 = QStringLiteral("Contexto");
  a.Coluna2 = QStringLiteral("Topico");
  a.Coluna3 = QStringLiteral("Master");
  a.Titulo = QStringLiteral("Referência Cruzada");
  a.Parte1 = a.Parte2 = a.Parte3 = 33;
  a.Largura = 600;
  a.CampoDestino = &mestre;
  a.ColunaRetorno = QStringLiteral("Contexto");
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  GradeMontagem->item(linha, 1)->setText(mestre);
  GradeMontagem->setCurrentCell(linha, 2);
}

void THelpVarnel::preencherMontagem() {
  const int atual = m_topicos.RecNo();
  QSignalBlocker bloqueio(GradeMontagem);
  GradeMontagem->setRowCount(m_topicos.Active() ? m_topicos.RecordCount() : 0);
  int linha = 0;
  for (m_topicos.First(); m_topicos.Active() && !m_topicos.Eof(); m_topicos.Next(), ++linha)
    for (int c = 0; c < 5; ++c) {
      const auto campo = m_topicos.FindField(QString::fromLatin1(kColunasMontagem[c]));
      QString valor = campo ? campo->AsString() : QString();
      if (c == 4 && campo) valor = campo->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
      auto* item = new QTableWidgetItem(valor);
      if (c == 0) item->setData(Qt::UserRole, m_topicos.FieldByName(QStringLiteral("recno")).AsString());
      // The sort column stands out.
      if (c == m_colunaOrdem) item->setBackground(QColor(0xFF, 0xFF, 0xC0));
      GradeMontagem->setItem(linha, c, item);
    }
  m_linhaNova = -1;
  m_topicos.SetRecNo(atual);
}

bool THelpVarnel::reabrirNoRegistro(const QString& recno) {
  abrir(m_sqlAtual);
  for (int i = 0; i < m_topicos.RecordCount(); ++i) {
    m_topicos.SetRecNo(i + 1);
    if (m_topicos.FieldByName(QStringLiteral("recno")).AsString() == recno) {
      irPara(i);
      return true;
    }
  }
  irPara(0);
  return false;
}

void THelpVarnel::SalvarMontagem() {
  if (!FormProceda || GradeMontagem->rowCount() == 0) return;
  const int r = m_linhaNova >= 0 ? m_linhaNova : std::max(0, GradeMontagem->currentRow());
  auto celula = [this, r](int c) { return GradeMontagem->item(r, c) ? GradeMontagem->item(r, c)->text() : QString(); };
  QDate data = QDate::fromString(celula(4), QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) data = QDate::currentDate();
  const QString veja = MemoVejaTambem->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
  const QString valores[] = {TextoSql(celula(0)),
                             TextoSql(celula(1)),
                             TextoSql(TFormProceda::TextoMaiusculo(celula(2))),
                             TextoSql(celula(3)),
                             TextoSql(data.toString(QStringLiteral("yyyy-MM-dd"))),
                             TextoSql(veja)};
  const bool textoMudou = Texto->document()->isModified();
  QString recno = GradeMontagem->item(r, 0) ? GradeMontagem->item(r, 0)->data(Qt::UserRole).toString() : QString();
  if (recno.isEmpty()) {
    ExecutaSql(QStringLiteral("insert into dicas (Contexto,Master,Modulo,Topico,Data,VejaTambem,Descricao) values (") +
                   QStringList(std::begin(valores), std::end(valores)).join(QLatin1Char(',')) + QLatin1Char(',') +
                   TextoSql(textoMudou ? Texto->toHtml() : QString()) + QLatin1Char(')'),
               nullptr, true);
    recno = FormProceda->ValorSqlSeguro(
        QStringLiteral("select max(recno) from dicas where Contexto=") + valores[0], &FormProceda->VarnelRede);
  } else {
    QString sql = QStringLiteral("update dicas set Contexto=") + valores[0] + QStringLiteral(",Master=") + valores[1] +
                  QStringLiteral(",Modulo=") + valores[2] + QStringLiteral(",Topico=") + valores[3] +
                  QStringLiteral(",Data=") + valores[4] + QStringLiteral(",VejaTambem=") + valores[5];
    if (textoMudou) sql += QStringLiteral(",Descricao=") + TextoSql(Texto->toHtml());
    ExecutaSql(sql + QStringLiteral(" where recno=") + TextoSql(recno), nullptr, true);
  }
  const int coluna = GradeMontagem->currentColumn();
  reabrirNoRegistro(recno);
  if (GradeMontagem->currentRow() >= 0) GradeMontagem->setCurrentCell(GradeMontagem->currentRow(), std::max(0, coluna));
}

void THelpVarnel::TituloClick(int coluna) {
  if (coluna < 0 || coluna > 4) return;
  m_colunaOrdem = coluna;
  m_campoOrdem = QString::fromLatin1(kColunasMontagem[coluna]);
  OrdenarMontagem();
}

void THelpVarnel::OrdenarMontagem() { abrir(ComandoMontagemOrdenada(m_modulo, m_campoOrdem, RbGeral->isChecked())); }

QString THelpVarnel::CampoPesquisa() const {
  // Before any cell was clicked the sort column is searched.
  return m_colunaPesquisa < 0 ? m_campoOrdem : QString::fromLatin1(kColunasMontagem[m_colunaPesquisa]);
}

void THelpVarnel::CelulaMontagemClick(int linha, int coluna) {
  if (coluna >= 0 && coluna < 5) {
    m_colunaPesquisa = coluna;
    RotuloPesquisar->setText(CampoPesquisa());
  }
  if (linha != m_linhaNova && linha < m_topicos.RecordCount()) irPara(linha);
}

void THelpVarnel::PesquisarChange(const QString& texto) {
  ReiniciarTempoFilme();
  abrir(ComandoMontagemColuna(CampoPesquisa(), texto));
}

void THelpVarnel::BuscaAssuntoChange(const QString& texto) {
  ReiniciarTempoFilme();
  ListaAssuntos->setRowCount(0);
  if (!FormProceda) return;
  TConsulta q(&FormProceda->VarnelRede);
  if (!FormProceda->AbreQuery(q, &FormProceda->VarnelRede, ComandoAssuntosVejaTambem(texto), false)) return;
  ListaAssuntos->setRowCount(q.RecordCount());
  for (int linha = 0; !q.Eof(); q.Next(), ++linha) {
    ListaAssuntos->setItem(linha, 0, new QTableWidgetItem(q.FieldByName(QStringLiteral("Contexto")).AsString()));
    ListaAssuntos->setItem(linha, 1, new QTableWidgetItem(q.FieldByName(QStringLiteral("Topico")).AsString()));
  }
}

void THelpVarnel::AssuntoDblClick(int linha) {
  const QTableWidgetItem* item = ListaAssuntos->item(linha, 1);
  // A row that only redirects has no title to refer to.
  if (!item || item->text().trimmed().isEmpty()) return;
  QString veja = MemoVejaTambem->toPlainText();
  if (!veja.isEmpty() && !veja.endsWith(QLatin1Char('\n'))) veja += QLatin1Char('\n');
  MemoVejaTambem->setPlainText(veja + item->text().trimmed());
}

void THelpVarnel::InsClick() {
  if (m_linhaNova >= 0) return;
  m_linhaNova = GradeMontagem->rowCount();
  GradeMontagem->insertRow(m_linhaNova);
  for (int c = 0; c < 5; ++c) GradeMontagem->setItem(m_linhaNova, c, new QTableWidgetItem);
  GradeMontagem->item(m_linhaNova, 4)->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  AbasMontagem->setCurrentWidget(GradeMontagem);
  GradeMontagem->setCurrentCell(m_linhaNova, 0);
  TituloTopico->clear();
  Texto->clear();
  Texto->document()->setModified(false);
  MemoVejaTambem->clear();
}

void THelpVarnel::CancelarClick() {
  const int linha = std::max(0, m_topicos.RecNo() - 1);
  preencherMontagem();
  if (linha < GradeMontagem->rowCount()) GradeMontagem->setCurrentCell(linha, 0);
  moverTopico();
}

void THelpVarnel::ExcluirClick() {
  const int r = m_linhaNova >= 0 ? m_linhaNova : GradeMontagem->currentRow();
  if (r < 0 || !FormProceda) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), QStringLiteral("Responda-me"),
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  const QString recno = GradeMontagem->item(r, 0) ? GradeMontagem->item(r, 0)->data(Qt::UserRole).toString() : QString();
  if (recno.isEmpty()) return CancelarClick();
  ExecutaSql(QStringLiteral("delete from dicas where recno=") + TextoSql(recno), nullptr, true);
  abrir(m_sqlAtual);
}

void THelpVarnel::AplicarCor(const QColor& cor) {
  QTextCharFormat formato;
  formato.setForeground(cor);
  Texto->mergeCurrentCharFormat(formato);
}

void THelpVarnel::AplicarFonte(const QFont& fonte) {
  QTextCharFormat formato;
  formato.setFont(fonte);
  Texto->mergeCurrentCharFormat(formato);
}

bool THelpVarnel::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (objeto == GradeMontagem && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Enter walks the columns; in the last one it saves the row.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      const int linha = std::max(0, GradeMontagem->currentRow()), coluna = GradeMontagem->currentColumn();
      if (coluna < 4) {
        GradeMontagem->setCurrentCell(linha, coluna + 1);
      } else {
        SalvarMontagem();
        GradeMontagem->setCurrentCell(std::max(0, GradeMontagem->currentRow()), 0);
      }
      return true;
    }
    // While a cell is edited its editor takes Esc; one that reaches the grid closes.
    if (tecla == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  if (objeto == GradeMontagem && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3 && GradeMontagem->currentColumn() == 1) {
    F3Mestre();
    return true;
  }
  if (objeto == Busca && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Down) {
      Arvore->setFocus();
      return true;
    }
    if (!k->text().isEmpty() && k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Return &&
        k->key() != Qt::Key_Escape)
      TeclaBusca(Busca->text() + k->text());
  }
  return QWidget::eventFilter(objeto, evento);
}

void RegistrarAjuda() {
  Vizinhos().MontaHelp = [](const QString& contexto) { JanelaAjuda()->MontaHelp(contexto); };
}

void THelpVarnel::ImprimirClick(ImpressaoAjuda impressao) {
  if (!FormProceda) return;
  const QString modulo = TextoSql(m_modulo);
  const QString doModulo = QStringLiteral("(Modulo=") + modulo + QStringLiteral(" or Modulo='GERAL')");
  TConsulta lista(&FormProceda->VarnelRede, QStringLiteral("ListaAjuda"));
  TGenerico01& modelo = CriarGenerico01();
  modelo.Limpar();
  modelo.Imagem->setPixmap(FormProceda->LogoSql);
  modelo.TituloPrincipal->setText(QStringLiteral("Varnel - Sistemas de Automação Comercial - ") +
                                  FormProceda->EnderecoSite);
  modelo.TituloSecundario->setText(QStringLiteral("Tópicos do Módulo - ") + m_modulo);
  if (impressao == ImpressaoAjuda::Indice) {
    // The titles two by two in the scratch table, printed in two columns.
    lista.Connection = &FormProceda->Tmp;
    FormProceda->ExecutaSqlTmp(
        QStringLiteral("create table if not exists impresso (Campo1 varchar(100), Campo2 varchar(100))"));
    FormProceda->LimparTabela(QStringLiteral("impresso"), QStringLiteral("Tmp"));
    TConsulta titulos(&FormProceda->VarnelRede);
    if (FormProceda->AbreQuery(titulos, &FormProceda->VarnelRede,
                               QStringLiteral("select Topico from dicas where ") + doModulo +
                                   QStringLiteral(" and Topico<>'' order by Topico"),
                               false))
      while (!titulos.Eof()) {
        const QString primeiro = titulos.Fields(0).AsString();
        titulos.Next();
        QString segundo;
        if (!titulos.Eof()) {
          segundo = titulos.Fields(0).AsString();
          titulos.Next();
        }
        FormProceda->ExecutaSqlTmp(QStringLiteral("insert into impresso (campo1,campo2) VALUES (") +
                                   TextoSql(primeiro) + QLatin1Char(',') + TextoSql(segundo) + QLatin1Char(')'));
      }
    if (!FormProceda->AbreQuery(lista, &FormProceda->Tmp, QStringLiteral("select * from impresso order by Campo1"),
                                false))
      return;
    modelo.TituloSecundario->setText(QStringLiteral("Índice dos Tópicos - ") + m_modulo);
    modelo.DefinirColuna(1, QStringLiteral("Tópicos"), 330, QStringLiteral("Campo1"));
    modelo.DefinirColuna(2, QStringLiteral("Tópicos"), 330, QStringLiteral("Campo2"));
  } else {
    QString sql;
    if (impressao == ImpressaoAjuda::TodosTopicos)
      sql = QStringLiteral("select * from dicas where ") + doModulo + QStringLiteral(" and Topico<>'' order by Topico");
    else if (impressao == ImpressaoAjuda::TopicoEmFoco)
      sql = QStringLiteral("select * from dicas where ") + doModulo + QStringLiteral(" and Topico=") +
            TextoSql(TopicoAtual()) + QStringLiteral(" order by Topico");
    else
      sql = QStringLiteral("select * from dicas where Modulo=") + modulo + QStringLiteral(" and Master='RESUMO'");
    if (!FormProceda->AbreQuery(lista, &FormProceda->VarnelRede, sql, false)) return;
    modelo.DefinirColuna(1, QStringLiteral("Tópico"), 620, QStringLiteral("topico"));
    modelo.DefinirColuna(2, QStringLiteral("Data Tópico"), 100, QStringLiteral("data"), Qt::AlignHCenter);
    modelo.DbTexto->setToolTip(QStringLiteral("descricao"));
  }
  lista.First();
  const TDadosDaLista dados(*modelo.PrGenerico01, lista);
  PreImpressaoRelatorio(&modelo, modelo.PrGenerico01, QStringLiteral("S"), true, QStringLiteral("V"), QString());
}
