#include "tabelas/telas/tabelas_admin.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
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
#include "tabelas/regras/entradas_tabelas.h"

namespace {

// The tax-situation table's connection: the workstation's once its entry
// switched it there (the operation-nature table follows it).
bool g_tributoLocalTabelas = false;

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

}  // namespace

// The grid's cell editor: Enter walks on (posting on the last column) and a
// "." typed in a decimal column is the decimal comma.
class TDelegadoTabelasAdmin : public QStyledItemDelegate {
public:
  explicit TDelegadoTabelasAdmin(TTabelasAdmin* janela) : QStyledItemDelegate(janela), m_janela(janela) {}

  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    const size_t c = size_t(indice.column());
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && c < m_janela->m_colunas.size()) {
      e->setProperty("ColunaTabela", indice.column());
      const auto& coluna = m_janela->m_colunas[c];
      if (coluna.Tipo == TipoColuna::Texto && coluna.Tamanho > 0 && coluna.Tamanho < 32768)
        e->setMaxLength(coluna.Tamanho);
    }
    return editor;
  }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QLineEdit*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_janela->enterNaGrade();
        return true;
      }
      const size_t c = size_t(editor->property("ColunaTabela").toInt());
      if (k->text() == QLatin1String(".") && c < m_janela->m_colunas.size() &&
          m_janela->m_colunas[c].Tipo == TipoColuna::Decimal) {
        editor->insert(QStringLiteral(","));
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

private:
  TTabelasAdmin* m_janela;
};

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
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  Grid1->setItemDelegate(new TDelegadoTabelasAdmin(this));
  Grid1->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEFFF;}"));
  Grid1->setAlternatingRowColors(true);
  Grid1->verticalHeader()->setDefaultSectionSize(22);
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->installEventFilter(this);
  raiz->addWidget(Grid1, 3);
  Pg = new QTabWidget(this);
  Pg->setObjectName(QStringLiteral("Pg"));
  PgMemo = new QWidget;
  PgMemo->setObjectName(QStringLiteral("PgMemo"));
  auto* lm = new QVBoxLayout(PgMemo);
  DbMemo = new QPlainTextEdit(PgMemo);
  DbMemo->setObjectName(QStringLiteral("DbMemo"));
  lm->addWidget(DbMemo);
  Pg->addTab(PgMemo, QString());
  raiz->addWidget(Pg, 1);

  connect(Grid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_preenchendo) marcarAlterada(item->row());
  });
  connect(Grid1, &QTableWidget::currentCellChanged, this,
          [this](int linha, int, int anterior, int) { aoMudarLinha(linha, anterior); });
  montarPainelFiltro();
  montarPainelClonar();
  connect(DbMemo, &QPlainTextEdit::textChanged, this, [this] {
    if (m_preenchendo || m_colunaMemo < 0) return;
    const int linha = Grid1->currentRow();
    if (linha < 0 || !editavel(linha)) return;
    if (QTableWidgetItem* item = Grid1->item(linha, m_colunaMemo)) item->setText(DbMemo->toPlainText());
  });
  Geral();
}

TConexao* TTabelasAdmin::conexao() const {
  if (!FormProceda) return nullptr;
  return m_local ? &FormProceda->VarnelLocal : &FormProceda->VarnelRede;
}

void TTabelasAdmin::Geral() {
  Pg->hide();
  DbMemo->setReadOnly(false);
  m_colunaMemo = -1;
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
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
  if (*entrada.ColunaMemo) Pg->setTabText(0, QString::fromUtf8(entrada.LegendaMemo));
  DefineTabela(QString::fromLatin1(entrada.Sql), entrada.Maximizada ? QStringLiteral("max") : QString(), QString(),
               ModoDaEntrada(entrada, argumento), titulo);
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
    // The column names as titles, beginning with a capital.
    QStringList titulos;
    for (const Coluna& c : m_colunas) titulos << c.Nome.left(1).toUpper() + c.Nome.mid(1);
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
  m_colunaMemo = *m_entrada->ColunaMemo ? ColunaDe(QString::fromLatin1(m_entrada->ColunaMemo)) : -1;
  for (int c = 0; c < Grid1->columnCount(); ++c) Grid1->setColumnHidden(c, c == m_colunaMemo);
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
  if (m_colunaMemo >= 0) {
    Pg->show();
    Pg->setCurrentWidget(PgMemo);
  }
  ajustarTamanho();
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
    const Coluna& coluna = m_colunas[size_t(c)];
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

qint64 TTabelasAdmin::recnoDaLinha(int linha) const {
  const QTableWidgetItem* item = linha >= 0 ? Grid1->item(linha, 0) : nullptr;
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

int TTabelasAdmin::Linhas() const { return Grid1->rowCount(); }

int TTabelasAdmin::ColunaDe(const QString& coluna) const {
  for (size_t i = 0; i < m_colunas.size(); ++i)
    if (m_colunas[i].Nome.compare(coluna, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

QString TTabelasAdmin::Celula(int linha, const QString& coluna) const {
  const int c = ColunaDe(coluna);
  const QTableWidgetItem* item = c >= 0 ? Grid1->item(linha, c) : nullptr;
  return item ? item->text() : QString();
}

void TTabelasAdmin::mostrarLinhaNaPagina() {
  if (m_colunaMemo < 0) return;
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  const int linha = Grid1->currentRow();
  const QTableWidgetItem* item = linha >= 0 ? Grid1->item(linha, m_colunaMemo) : nullptr;
  DbMemo->setPlainText(item ? item->text() : QString());
  DbMemo->setReadOnly(!editavel(linha));
  m_preenchendo = antes;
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
  ValoresLinha valores;
  for (size_t c = 0; c < m_colunas.size(); ++c) {
    const QTableWidgetItem* item = Grid1->item(linha, int(c));
    const QString texto = item ? item->text() : QString();
    const QString original = m_originais[size_t(linha)].value(int(c));
    if (novo ? texto.isEmpty() : texto == original) continue;
    bool ok = true;
    const QVariant valor = ValorDigitado(m_colunas[c].Tipo, texto, &ok);
    if (!ok) {
      const bool antes = m_preenchendo;
      m_preenchendo = true;
      Grid1->setCurrentCell(linha, int(c));
      m_preenchendo = antes;
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o valor [") + texto +
                          QStringLiteral("] não serve para a coluna [") + m_colunas[c].Nome + QStringLiteral("] !!!"),
                      kAtencao, QStringLiteral("OK"));
      Grid1->setFocus();
      return false;
    }
    valores.emplace_back(m_colunas[c].Nome, valor);
  }
  if (novo && valores.empty()) {
    CancelarClick();
    return true;
  }
  qint64 recno = recnoDaLinha(linha);
  try {
    TGravacaoTabela gravacao(*conexao(), !m_local);
    if (novo)
      recno = gravacao.Inserir(QString::fromLatin1(m_entrada->Tabela), valores);
    else
      gravacao.Alterar(QString::fromLatin1(m_entrada->Tabela), recno, valores);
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
  if (m_estado == Estado::Inserindo) {
    Grid1->removeRow(linha);
    m_originais.erase(m_originais.begin() + linha);
  } else {
    const QStringList& valores = m_originais[size_t(linha)];
    for (int c = 0; c < valores.size(); ++c)
      if (QTableWidgetItem* item = Grid1->item(linha, c)) item->setText(valores[c]);
  }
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
  const qint64 recno = recnoDaLinha(linha);
  try {
    TGravacaoTabela gravacao(*conexao(), !m_local);
    if (!gravacao.Excluir(QString::fromLatin1(m_entrada->Tabela), recno))
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", este registro já não existe !!!"), kAtencao,
                      QStringLiteral("OK"));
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

bool TTabelasAdmin::eventFilter(QObject* objeto, QEvent* evento) {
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
