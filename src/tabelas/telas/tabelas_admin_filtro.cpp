// The register-table editor's filter panel and its listings: "&Filtro"
// shows the table's page of fields, "Siga" reopens the table with their
// condition, "&Preview" prints the table (as filtered) in the report
// preview.
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "tabelas/dados/impressao_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/regras/listagem_tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

// Packs a colour with red in the lowest byte: pure red gives 255 and pure blue 16711680.
int corBgrFiltro(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

// Enter walks the page's fields and runs the filter from the last one; Esc
// closes the panel.
class TTeclasFiltroTabelas : public QObject {
public:
  // The window is also the Qt parent, so the filter lives until the window goes and m_janela stays
  // valid.
  explicit TTeclasFiltroTabelas(TTabelasAdmin* janela) : QObject(janela), m_janela(janela) {}

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Returning false lets the event go on to the field; true, as for Esc and Enter below, stops
    // it here.
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      m_janela->SaidaFiltrarClick();
      return true;
    }
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    auto* campo = qobject_cast<QWidget*>(objeto);
    QWidget* pagina = m_janela->PgFiltro->currentWidget();
    if (!pagina) return false;
    // The order is rebuilt on each Enter from the page's children, which come in the order
    // paginaFiltro created them. Labels are left out because they lack the CampoFiltro property.
    QList<QWidget*> ordem;
    for (QWidget* w : pagina->findChildren<QWidget*>())
      if (w->property("CampoFiltro").isValid()) ordem << w;
    // With three fields, Enter moves from 0 to 1 and from 1 to 2, and on 2 it runs the filter. A
    // widget outside the list gives -1 and runs the filter too.
    const qsizetype i = ordem.indexOf(campo);
    if (i >= 0 && i + 1 < ordem.size())
      ordem[i + 1]->setFocus();
    else
      m_janela->SigaFiltrarClick();
    return true;
  }

private:
  TTabelasAdmin* m_janela;
};

}  // namespace

// Builds the panel once, hidden and without field pages; paginaFiltro adds those when first
// needed. The panel is put in no layout here: FiltroClick sizes and centres it each time it opens.
void TTabelasAdmin::montarPainelFiltro() {
  PnFiltrar = new QFrame(this);
  PnFiltrar->setObjectName(QStringLiteral("PnFiltrar"));
  PnFiltrar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PnFiltrar->setLineWidth(2);
  PnFiltrar->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnFiltrar);
  l->setContentsMargins(6, 6, 6, 6);
  auto* topo = new QHBoxLayout;
  LbFiltro = new QLabel(QStringLiteral(" Filtrar"), PnFiltrar);
  LbFiltro->setObjectName(QStringLiteral("LbFiltro"));
  QFont f = LbFiltro->font();
  f.setBold(true);
  LbFiltro->setFont(f);
  topo->addWidget(LbFiltro, 1);
  // Passing the action as a member pointer lets one helper make and connect all three buttons.
  const auto botao = [this, topo](const char* nome, const QString& texto, const QString& dica,
                                  void (TTabelasAdmin::*acao)()) {
    auto* b = new QToolButton(PnFiltrar);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setMinimumWidth(64);
    connect(b, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    topo->addWidget(b);
    return b;
  };
  SigaFiltrar = botao("SigaFiltrar", QStringLiteral("Siga"), QStringLiteral("Executar"), &TTabelasAdmin::SigaFiltrarClick);
  BtCancelar = botao("BtCancelar", QStringLiteral("Cancelar"), QStringLiteral("Executar"), &TTabelasAdmin::BtCancelarClick);
  SaidaFiltrarBordero =
      botao("SaidaFiltrarBordero", QStringLiteral("Esc"), QStringLiteral("Saída"), &TTabelasAdmin::SaidaFiltrarClick);
  l->addLayout(topo);
  PgFiltro = new QStackedWidget(PnFiltrar);
  PgFiltro->setObjectName(QStringLiteral("PgFiltro"));
  l->addWidget(PgFiltro, 1);
  PnFiltrar->resize(465, 285);
  PnFiltrar->hide();
}

// Pages are kept by object name and reused, so the values typed last time are still there when the
// panel opens again. The initial texts therefore apply only when a page is first built.
QWidget* TTabelasAdmin::paginaFiltro(const TPaginaFiltro& pagina) {
  const QString nome = QString::fromLatin1(pagina.Pagina);
  for (int i = 0; i < PgFiltro->count(); ++i)
    if (PgFiltro->widget(i)->objectName() == nome) return PgFiltro->widget(i);
  auto* p = new QWidget;
  p->setObjectName(nome);
  p->setWindowTitle(QString::fromUtf8(pagina.Legenda));
  auto* form = new QFormLayout(p);
  auto* teclas = new TTeclasFiltroTabelas(this);
  for (const TCampoFiltro& c : pagina.Campos) {
    QWidget* campo = nullptr;
    if (c.Forma == FormaFiltro::Marcado) {
      auto* caixa = new QCheckBox(QString::fromUtf8(c.Rotulo), p);
      campo = caixa;
      form->addRow(caixa);
    } else {
      auto* e = new QLineEdit(p);
      // The mask keeps the slashes fixed, so the user types only the digits of the date.
      if (c.Forma == FormaFiltro::DataIgual || c.Forma == FormaFiltro::DataDesde || c.Forma == FormaFiltro::DataAte)
        e->setInputMask(QStringLiteral("99/99/9999"));
      e->setText(QString::fromUtf8(c.Inicial));
      campo = e;
      form->addRow(QString::fromUtf8(c.Rotulo), e);
    }
    // SigaFiltrarClick finds the field by this name, so names must not repeat within a page.
    campo->setObjectName(QLatin1String(c.Nome));
    // This mark is how the Enter key handling and FiltroClick tell fields from labels.
    campo->setProperty("CampoFiltro", true);
    campo->installEventFilter(teclas);
  }
  PgFiltro->addWidget(p);
  return p;
}

QString TTabelasAdmin::tabelaAtual() const { return m_entrada ? QString::fromLatin1(m_entrada->Tabela) : QString(); }

void TTabelasAdmin::FiltroClick() {
  if (Variaveis) {
    QPalette cores = LbFiltro->palette();
    cores.setColor(QPalette::WindowText, Variaveis->CorSolida.FontColor);
    LbFiltro->setPalette(cores);
  }
  // A table without a filter page opens nothing, and the grid stays enabled.
  const TPaginaFiltro* pagina = PaginaFiltro(tabelaAtual());
  if (!pagina) return;
  QWidget* p = paginaFiltro(*pagina);
  PgFiltro->setCurrentWidget(p);
  QWidget* primeiro = nullptr;
  for (QWidget* w : p->findChildren<QWidget*>())
    if (w->property("CampoFiltro").isValid()) {
      primeiro = w;
      break;
    }
  // The grid is locked while the panel is open. SaidaFiltrarClick unlocks it, so every way of
  // closing the panel has to go through there.
  Grid1->setEnabled(false);
  // The panel shrinks to fit a small window with 8 pixels to spare: a window of 400 x 600 gives
  // 392 x 285.
  PnFiltrar->resize(std::min(465, width() - 8), std::min(285, height() - 8));
  TFormProceda::CentralizaPainel(PnFiltrar, primeiro, width(), height(), true);
  PnFiltrar->raise();
  if (primeiro) primeiro->setFocus();
}

// Reads the fields, checks them, saves the row being edited and only then reloads the grid. An
// incorrect field or a failed save returns early, with the panel still open and the previous
// filter in force.
void TTabelasAdmin::SigaFiltrarClick() {
  const TPaginaFiltro* pagina = PaginaFiltro(tabelaAtual());
  if (!pagina) {
    SaidaFiltrarClick();
    return;
  }
  QWidget* p = paginaFiltro(*pagina);
  // Both lists run parallel to pagina->Campos, one entry a field. A field that is not found still
  // adds an empty text, so that the positions do not slip.
  QStringList textos;
  QList<QWidget*> campos;
  for (const TCampoFiltro& c : pagina->Campos) {
    QWidget* w = p->findChild<QWidget*>(QLatin1String(c.Nome));
    campos << w;
    // A ticked box gives "S" and an unticked one an empty text. A masked date is read with
    // displayText, which keeps the blanks in place; text() would drop them and give "//" for an
    // empty date.
    if (auto* caixa = qobject_cast<QCheckBox*>(w))
      textos << (caixa->isChecked() ? QStringLiteral("S") : QString());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      textos << (e->inputMask().isEmpty() ? e->text() : e->displayText());
    else
      textos << QString();
  }
  // ClausulaFiltro sets this to the position of the field it refuses; -1 means that all were
  // accepted. The same position serves the label in Campos and the widget in campos.
  int invalido = -1;
  const QString clausula = ClausulaFiltro(*pagina, textos, &invalido);
  if (invalido >= 0) {
    MostrarMensagem(AtalhosHub::apelido() + QLatin1Char(' ') + QString::fromUtf8(pagina->Campos[size_t(invalido)].Rotulo) +
                        QStringLiteral(" está Incorreta, por favor Verifique."),
                    kAtencao, QStringLiteral("OK"));
    campos[invalido]->setFocus();
    return;
  }
  // A row still being edited is saved before the reload replaces the rows.
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  FiltroAtual = clausula;
  const QString sql = SqlDoFiltro(*pagina, clausula, OrdemAtual);
  if (!sql.isEmpty()) {
    // ImprimirClick prints from m_sql, so the listing follows the filter set here.
    m_sql = sql;
    carregar(m_sql, 0);
    // The caption counts the grid's rows, so it has to come after carregar.
    const QString legenda = LegendaDoFiltro(*pagina, Grid1->rowCount());
    setWindowTitle(legenda);
    Titulo->setText(legenda);
    if (Variaveis)
      DestacarTituloGrade(Grid1, corBgrFiltro(Variaveis->CorSolida.Color),
                          corBgrFiltro(Variaveis->CorSolida.FontColor), 0);
  }
  SaidaFiltrarClick();
}

// Cancelling drops the filter and reloads the whole table, whereas Esc only hides the panel and
// leaves the current rows as they are.
void TTabelasAdmin::BtCancelarClick() {
  // The table as its entry opens it, with no filter.
  FiltroAtual.clear();
  if (m_entrada) {
    if (m_estado != Estado::Navegando && !GravarClick()) return;
    m_sql = QString::fromLatin1(m_entrada->Sql);
    carregar(m_sql, 0);
    const QString legenda = LegendaTabela(TituloAtual, Grid1->rowCount(), true);
    setWindowTitle(legenda);
    Titulo->setText(legenda);
  }
  SaidaFiltrarClick();
}

// The common way out of the panel: it gives the grid back its use and the focus, and sets the
// print button by the user's permission.
void TTabelasAdmin::SaidaFiltrarClick() {
  PnFiltrar->hide();
  Grid1->setEnabled(true);
  Imprimir->setEnabled(m_podeImprimir);
  Grid1->setFocus();
}

void TTabelasAdmin::ImprimirClick() {
  if (!m_podeImprimir || !m_entrada || !FormProceda) return;
  const TImpressaoTabela impressao = ImpressaoDaTabela(tabelaAtual());
  if (impressao.Fonte == FonteListagem::Nenhuma) return;
  // The listing runs its own query on the database, so edits not yet saved would be absent from
  // it.
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  Imprimir->setEnabled(false);
  // Override cursors stack, so this call needs exactly one restore. That is why failures below are
  // carried in aberta instead of returning early.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFormProceda& p = *FormProceda;
  TConsulta dados;
  bool aberta = p.AbreQuery(dados, conexao(), m_sql, true);
  if (aberta && impressao.Fonte == FonteListagem::LadoALado) {
    // The rows side by side in the print work table, read in its order.
    const int casas = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
    std::vector<QStringList> textos;
    // All rows are copied into memory here, because dados is reopened on the work table further
    // down.
    for (dados.First(); !dados.Eof(); dados.Next())
      textos.push_back(TextosLadoALado(
          tabelaAtual(),
          [&dados](const char* campo) {
            // A column the query does not have gives an empty text.
            const auto f = dados.FindField(QLatin1String(campo));
            return f ? f->AsString() : QString();
          },
          casas, p.Moeda.Text));
    TConsulta imptab;
    // Brings no rows; the work table is written only when this opening succeeds.
    aberta = p.AbreQuery(imptab, &p.Tmp, QStringLiteral("select * from imptab limit 0"), true);
    if (aberta) {
      try {
        GravarImpTab(p.Tmp, LinhasLadoALado(textos, impressao.PorLinha));
      } catch (const ErroBanco& e) {
        aberta = false;
        MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a listagem: ") + e.Mensagem +
                            QStringLiteral(" !!!"),
                        kAtencao, QStringLiteral("ERRO"));
      }
    }
    // The same dados now reads the work table, so the printing below is alike for both sources.
    // After a failure the && skips this opening and nothing is printed.
    aberta = aberta && p.AbreQuery(dados, &p.Tmp, QStringLiteral("select * from imptab order by custosecundario1,recno"),
                                   true);
  }
  // Restored before the preview opens, so that the user does not meet it under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (aberta) ImpressaoGenerica(impressao.Chave, dados);
  Imprimir->setEnabled(m_podeImprimir);
}

// Expects dados already open, and FormProceda set, which ImprimirClick has checked.
void TTabelasAdmin::ImpressaoGenerica(const QString& chave, TConsulta& dados) {
  TFormProceda& p = *FormProceda;
  TGenerico01& g = CriarGenerico01();
  // Cleared before the columns are defined, so that none from an earlier listing remain.
  g.Limpar();
  g.TamanhoFonte = 8;
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloPrincipal->setText(TituloAtual);
  g.Imagem->setPixmap(p.LogoEmpresa);
  int n = 0;
  for (const TColunaListagem& c : ColunasDaListagem(chave, p.Moeda.Text)) {
    // 'R' aligns right and 'C' centres; any other letter aligns left.
    const Qt::Alignment a = c.Alinhamento == 'R' ? Qt::AlignRight : c.Alinhamento == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    // Columns are numbered from 1, as n is raised before it is used.
    g.DefinirColuna(++n, c.Titulo, c.Largura, c.Campo, a);
  }
  // Set before the preview opens, so that the target is known by the time it closes.
  FocoAposImpressao = Grid1;
  // Kept in a named variable so that it lives until the preview call returns; an unnamed temporary
  // would be destroyed before that call began.
  const TDadosDaLista lista(*g.PrGenerico01, dados);
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), false, QStringLiteral("V"), QString());
}
