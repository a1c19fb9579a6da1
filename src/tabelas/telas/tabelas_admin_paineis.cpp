// The register-table editor's panels and the buttons of particular tables:
// "&Filtro" shows the table's page of fields and "Siga" reopens the table
// with their condition; "&Preview" prints the table (as filtered) in the
// report preview; "&Clonar" copies a raw-material kit into other companies;
// "Gerar Números" creates envelope numbers; "Bloqueio" and "Desbloqueio"
// mark the active users.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QIntValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/banco.h"
#include "printing/conjuntos_modelo.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/generico05.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/escrita_rede.h"
#include "shared/variaveis.h"
#include "tabelas/dados/clonagem_kit.h"
#include "tabelas/dados/envelopes.h"
#include "tabelas/dados/impressao_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/ferramentas_tabelas.h"
#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/regras/listagem_tabela.h"
#include "tabelas/dados/consulta_tabela.h"
#include "tabelas/telas/impressao_intervencao.h"
#include "tabelas/telas/papel_timbrado.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

// Packs the colour with blue in the high byte and red in the low one, the reverse of
// QColor::rgb(). Pure red (255,0,0) becomes 255 and pure blue (0,0,255) becomes 16711680. The
// values go to DestacarTituloGrade.
int corBgrFiltro(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

// Enter walks a panel's fields and runs the panel from the last one; Esc
// closes the panels. A helper of the window's end: gone with it, it reaches
// the window only while the window is whole.
class TTeclasFiltroTabelas : public TFiltroDaJanela<TTabelasAdmin> {
public:
  // The panel is passed as a function, not a pointer, because a filter made for a page of the
  // stack asks for the page that is current when the key is pressed.
  TTeclasFiltroTabelas(TTabelasAdmin* janela, const TFimDaJanela& fim, std::function<QWidget*()> campos,
                       std::function<void()> siga)
      : TFiltroDaJanela(janela, fim), m_campos(std::move(campos)), m_siga(std::move(siga)) {}

protected:
  // Returning true swallows the key, so the field never sees the Enter or Esc handled here; other
  // events go on to the field untouched.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    TTabelasAdmin* janela = Janela();
    if (evento->type() != QEvent::KeyPress || !janela) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      janela->SaidaFiltrarClick();
      return true;
    }
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    auto* campo = qobject_cast<QWidget*>(objeto);
    // Asked again at each Enter, so the walk follows the panel or page the function names at that
    // moment.
    QWidget* pagina = m_campos();
    if (!pagina) return false;
    QList<QWidget*> ordem;
    // The walk goes by the order in which findChildren returns the widgets carrying the
    // CampoFiltro property, not by their place in the layout. A field without the property is left
    // out of the walk, so new panels must set it on their fields.
    for (QWidget* w : pagina->findChildren<QWidget*>())
      if (w->property("CampoFiltro").isValid()) ordem << w;
    // With three marked fields, Enter on index 1 moves to index 2, and Enter on index 2 runs the
    // panel. A widget that is not marked gives -1 and also runs the panel at once, which is how
    // the list of print kinds works.
    const qsizetype i = ordem.indexOf(campo);
    // As the tab key would: a masked date takes its digits from the start.
    if (i >= 0 && i + 1 < ordem.size())
      ordem[i + 1]->setFocus(Qt::TabFocusReason);
    else
      m_siga();
    return true;
  }

private:
  std::function<QWidget*()> m_campos;
  std::function<void()> m_siga;
};

// The description of a product of a company (its code when it has none).
QString descricaoClonagem(TFormProceda& p, const QString& empresa, const QString& codigo) {
  TConsulta q;
  if (p.AbreQuery(q, &p.VarnelRede,
                  QStringLiteral("select descricao from estoque where empresa=") + TextoSql(empresa) +
                      QStringLiteral(" and codigo=") + TextoSql(codigo),
                  false) &&
      !q.Eof() && !q.Fields(0).AsString().isEmpty())
    return q.Fields(0).AsString();
  // Reached when the query fails, when there is no such product, or when its description is empty,
  // so the messages have something to show in each case.
  return codigo;
}

// A floating panel of the window: a raised frame with its title strip and
// the buttons placed on the strip, over the panel's body.
struct TPainelFlutuanteTabelas {
  // Plain pointers to widgets and layouts that belong to the frame through Qt's parent links. The
  // struct can be copied or dropped without destroying anything.
  QFrame* Painel;
  QLabel* Titulo;
  QHBoxLayout* Topo;
  QVBoxLayout* Corpo;
  // Makes a button as a child of the frame and puts it at the end of the title strip, so buttons
  // stand from left to right in the order of the calls. It can be const because the pointers
  // themselves do not change.
  QToolButton* Botao(const char* nome, const QString& texto, const QString& dica) const {
    auto* b = new QToolButton(Painel);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setMinimumWidth(64);
    Topo->addWidget(b);
    return b;
  }
};

// Builds the frame that the filter, print, clone and e-mail panels share. The object names are
// given by the caller, and the caller adds the buttons and the body and hides the panel when it is
// ready.
TPainelFlutuanteTabelas painelFlutuanteTabelas(QWidget* janela, const char* nome, const char* nomeTitulo,
                                               const QString& titulo) {
  auto* painel = new QFrame(janela);
  painel->setObjectName(QLatin1String(nome));
  painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  painel->setLineWidth(2);
  painel->setAutoFillBackground(true);
  auto* corpo = new QVBoxLayout(painel);
  corpo->setContentsMargins(6, 6, 6, 6);
  auto* topo = new QHBoxLayout;
  auto* rotulo = new QLabel(titulo, painel);
  rotulo->setObjectName(QLatin1String(nomeTitulo));
  QFont f = rotulo->font();
  f.setFamily(QStringLiteral("Comic Sans MS"));
  f.setBold(true);
  rotulo->setFont(f);
  // The stretch of 1 gives the title the spare width and pushes the buttons added later against
  // the right edge.
  topo->addWidget(rotulo, 1);
  corpo->addLayout(topo);
  // The order must match the declaration order of the struct's fields, since this is aggregate
  // initialisation.
  return {painel, rotulo, topo, corpo};
}

}  // namespace

// Makes the panel with an empty stack. The pages come later: paginaFiltro adds a table's page when
// it is first asked for, and BtGeraNumeroClick adds the envelope page.
void TTabelasAdmin::montarPainelFiltro() {
  TPainelFlutuanteTabelas p = painelFlutuanteTabelas(this, "PnFiltrar", "LbFiltro", QStringLiteral(" Filtrar"));
  PnFiltrar = p.Painel;
  LbFiltro = p.Titulo;
  SigaFiltrar = p.Botao("SigaFiltrar", QStringLiteral("Siga"), QStringLiteral("Executar"));
  // Cancelar drops the filter and reopens the table as its entry does, while Esc closes the panel
  // and leaves the filter in force.
  BtCancelar = p.Botao("BtCancelar", QStringLiteral("Cancelar"), QStringLiteral("Executar"));
  SaidaFiltrarBordero = p.Botao("SaidaFiltrarBordero", QStringLiteral("Esc"), QStringLiteral("Saída"));
  connect(SigaFiltrar, &QToolButton::clicked, this, [this] { SigaFiltrarClick(); });
  connect(BtCancelar, &QToolButton::clicked, this, [this] { BtCancelarClick(); });
  connect(SaidaFiltrarBordero, &QToolButton::clicked, this, [this] { SaidaFiltrarClick(); });
  PgFiltro = new QStackedWidget(PnFiltrar);
  PgFiltro->setObjectName(QStringLiteral("PgFiltro"));
  p.Corpo->addWidget(PgFiltro, 1);
  PnFiltrar->resize(465, 285);
  PnFiltrar->hide();
}

// Returns the table's page, building it on the first call. The page's object name is the key of
// the search, so a page is built once and keeps what was typed in it for the next opening.
QWidget* TTabelasAdmin::paginaFiltro(const TPaginaFiltro& pagina) {
  const QString nome = QString::fromLatin1(pagina.Pagina);
  for (int i = 0; i < PgFiltro->count(); ++i)
    if (PgFiltro->widget(i)->objectName() == nome) return PgFiltro->widget(i);
  // A page shared by tables is laid out by the first that declares it.
  const TPaginaFiltro* dono = &pagina;
  // Callers look the fields up by name from their own table's list, so a name missing from the
  // first declaration is not found on the shared page.
  for (const TPaginaFiltro& p : PaginasFiltro())
    if (nome == QLatin1String(p.Pagina)) {
      dono = &p;
      break;
    }
  // Made without a parent; the stack takes ownership when the page is added at the end.
  auto* p = new QWidget;
  p->setObjectName(nome);
  p->setWindowTitle(QString::fromUtf8(dono->Legenda));
  auto* form = new QFormLayout(p);
  auto* teclas = new TTeclasFiltroTabelas(
      this, m_fim, [this] { return PgFiltro->currentWidget(); }, [this] { SigaFiltrarClick(); });
  for (const TCampoFiltro& c : dono->Campos) {
    QWidget* campo = nullptr;
    const QString campoNome = QLatin1String(c.Nome);
    // The Sintegra page's labels have names of their own (the referrals
    // relabel them).
    QString rotuloNome = QStringLiteral("Lb") + campoNome;
    // FiltroClick finds these three labels by exactly these names to colour, relabel or hide them.
    // The general rule would have given LbEdEmpresa, which it does not look for.
    if (campoNome == QLatin1String("EdEmpresa")) rotuloNome = QStringLiteral("LbEmpresa");
    if (campoNome == QLatin1String("EdInicio")) rotuloNome = QStringLiteral("LbDataInicio");
    if (campoNome == QLatin1String("EdFim")) rotuloNome = QStringLiteral("LbDataFim");
    if (c.Forma == FormaFiltro::Marcado || c.Forma == FormaFiltro::CaixaUnica) {
      // The box carries its own text, so it takes the whole row and has no separate label.
      auto* caixa = new QCheckBox(QString::fromUtf8(c.Rotulo), p);
      campo = caixa;
      form->addRow(caixa);
    } else if (*c.Lista) {
      // Lista holds the choices separated by semicolons, so "A;B;C" gives three items. An empty
      // text means a plain field, and the pointer is read without a test, so it must not be null.
      auto* lista = new QComboBox(p);
      lista->addItems(QString::fromUtf8(c.Lista).split(QLatin1Char(';')));
      // The box is not editable, so an initial text that matches no item leaves the first one
      // selected.
      lista->setCurrentText(QString::fromUtf8(c.Inicial));
      campo = lista;
      auto* rotulo = new QLabel(QString::fromUtf8(c.Rotulo), p);
      rotulo->setObjectName(rotuloNome);
      form->addRow(rotulo, lista);
    } else {
      auto* e = new QLineEdit(p);
      const QString mascara = MascaraFiltro(c.Forma);
      // The mask is set before the text so that the initial value is fitted into it.
      if (!mascara.isEmpty()) e->setInputMask(mascara);
      e->setText(QString::fromUtf8(c.Inicial));
      campo = e;
      auto* rotulo = new QLabel(QString::fromUtf8(c.Rotulo), p);
      rotulo->setObjectName(rotuloNome);
      if (campoNome == QLatin1String("EdInicio") || campoNome == QLatin1String("EdFim")) {
        // The calendar picture beside each date.
        auto* linha = new QWidget(p);
        // The row widget has a name so that FiltroClick can hide the date and its picture
        // together. Adding the field to this layout moves it under the row, and findChild still
        // reaches it because it searches all levels.
        linha->setObjectName(campoNome + QStringLiteral("Linha"));
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        auto* figura = new QLabel(linha);
        figura->setObjectName(campoNome == QLatin1String("EdInicio") ? QStringLiteral("Image4")
                                                                      : QStringLiteral("Image5"));
        const QPixmap calendario = FiguraBmp(QStringLiteral("calendario.bmp"));
        // Without the bitmap the label stays empty but keeps its 18 by 18 place, so the row does
        // not change shape.
        if (!calendario.isNull()) figura->setPixmap(calendario.scaled(16, 16, Qt::KeepAspectRatio));
        figura->setFixedSize(18, 18);
        h->addWidget(figura);
        h->addStretch();
        form->addRow(rotulo, linha);
      } else {
        form->addRow(rotulo, e);
      }
    }
    campo->setObjectName(campoNome);
    // The key filter tests that the property exists and does not read its value.
    campo->setProperty("CampoFiltro", true);
    campo->installEventFilter(teclas);
  }
  if (nome == QLatin1String("PgPerfilBase")) {
    // The completion shares of the documentation, written on the boxes.
    BtCalcularConclusao = new QToolButton(p);
    BtCalcularConclusao->setObjectName(QStringLiteral("BtCalcularConclusao"));
    BtCalcularConclusao->setText(QStringLiteral("Calcular "));
    form->addRow(QStringLiteral("% Info"), BtCalcularConclusao);
    connect(BtCalcularConclusao, &QToolButton::clicked, this, [this] { BtCalcularConclusaoClick(); });
  }
  // From here the stack owns the page and the search at the top of this method finds it.
  PgFiltro->addWidget(p);
  return p;
}

// Opens the filter panel for the current table: it builds or finds the page, adapts it, sizes the
// panel to the window and gives the first field the focus. Reading the fields and running the
// filter is left to SigaFiltrarClick.
void TTabelasAdmin::FiltroClick() {
  // 1, 2. The title and the Sintegra page's labels in the theme's solid colour.
  const auto colorir = [](QWidget* w) {
    // Without the theme variables the labels keep their ordinary palette.
    if (!w || !Variaveis) return;
    QPalette cores = w->palette();
    cores.setColor(QPalette::Window, Variaveis->CorSolida.Color);
    cores.setColor(QPalette::WindowText, Variaveis->CorSolida.FontColor);
    w->setPalette(cores);
    // A label does not paint its Window colour by itself; without this the background set above
    // would not show.
    w->setAutoFillBackground(true);
  };
  LbFiltro->setText(QStringLiteral(" Filtrar"));
  colorir(LbFiltro);
  const QString t = tabela().toLower();
  // The Sintegra page is built here whichever table is open, because its labels are coloured
  // below. The result of PaginaFiltro is dereferenced directly, so the sint60a entry must stay in
  // the list of pages.
  QWidget* sintegra = paginaFiltro(*PaginaFiltro(QStringLiteral("sint60a")));
  for (const char* nome : {"LbEmpresa", "LbDataInicio", "LbDataFim"})
    colorir(sintegra->findChild<QLabel*>(QLatin1String(nome)));
  // 3. The table's page and its first field.
  const TPaginaFiltro* pagina = PaginaFiltro(t);
  // A table with no page, or whose page is marked as having no panel, ends here with the panel
  // still closed.
  if (!pagina || !pagina->Painel) return;
  QWidget* p = paginaFiltro(*pagina);
  // 4. The referrals filter by name on the Sintegra page: its dates go,
  // for the rest of the window's life.
  if (t == QLatin1String("indica")) {
    auto* rotulo = sintegra->findChild<QLabel*>(QStringLiteral("LbEmpresa"));
    auto* empresa = sintegra->findChild<QLineEdit*>(QStringLiteral("EdEmpresa"));
    rotulo->setText(QStringLiteral("Nome"));
    // Leaves 70 pixels beside the field; at the panel's initial width of 465 the minimum is 395.
    // The page is kept for later openings, so these changes stay on it.
    rotulo->setMinimumWidth(PnFiltrar->width() - 70);
    empresa->setMinimumWidth(PnFiltrar->width() - 70);
    for (const char* nome : {"LbDataInicio", "EdInicioLinha", "LbDataFim", "EdFimLinha"})
      if (auto* w = sintegra->findChild<QWidget*>(QLatin1String(nome))) w->hide();
  }
  PgFiltro->setCurrentWidget(p);
  // Takes the first declared field that exists on the page; if none is found it stays null and the
  // focus is not moved here.
  QWidget* primeiro = nullptr;
  for (const TCampoFiltro& c : pagina->Campos)
    if ((primeiro = p->findChild<QWidget*>(QLatin1String(c.Nome)))) break;
  // 6. Centred over the grid, the first field with the keys.
  Grid1->setEnabled(false);
  // Keeps the panel inside a small window: 465 by 285 in a large one, but 392 wide when the window
  // is 400 wide.
  PnFiltrar->resize(std::min(465, width() - 8), std::min(285, height() - 8));
  TFormProceda::CentralizaPainel(PnFiltrar, primeiro, width(), height(), true);
  PnFiltrar->raise();
  // Asks whether the field would show with the panel open, so a field that was hidden on the page
  // is not given the focus.
  if (primeiro && primeiro->isVisibleTo(PnFiltrar)) primeiro->setFocus();
}

// Runs the panel from the Siga button and from Enter on the last field. It collects the texts,
// lets ClausulaFiltro turn them into a condition, saves a pending edit, and then reopens the
// dataset with the statement for that condition. The early returns for a wrong field and a failed
// save leave the panel open.
void TTabelasAdmin::SigaFiltrarClick() {
  // The envelope page lives in the same stack and shares the same button, so it is told apart
  // first. PgEnvelope is null until that page has been opened once.
  if (PgEnvelope && PgFiltro->currentWidget() == PgEnvelope) {
    gerarNumeros();
    return;
  }
  const TPaginaFiltro* pagina = PaginaFiltro(tabela());
  TConsultaTabela* q = Consulta();
  if (!pagina || !q) {
    SaidaFiltrarClick();
    return;
  }
  QWidget* p = paginaFiltro(*pagina);
  QStringList textos;
  QList<QWidget*> campos;
  for (const TCampoFiltro& c : pagina->Campos) {
    QWidget* w = p->findChild<QWidget*>(QLatin1String(c.Nome));
    // Added even when null, so that campos, textos and the page's Campos keep the same positions;
    // the index of a wrong field is used on both the field list and the labels.
    campos << w;
    // A ticked box gives "S" and an unticked one gives an empty text. A masked field is read as
    // displayed, because text() strips the blanks and an incomplete date would lose the positions
    // of its digits.
    if (auto* caixa = qobject_cast<QCheckBox*>(w))
      textos << (caixa->isChecked() ? QStringLiteral("S") : QString());
    else if (auto* lista = qobject_cast<QComboBox*>(w))
      textos << lista->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      textos << (e->inputMask().isEmpty() ? e->text() : e->displayText());
    else
      textos << QString();
  }
  // Stays at -1 when ClausulaFiltro accepts the texts; otherwise it receives the position of the
  // field at fault, counted from zero.
  int invalido = -1;
  const QString clausula = ClausulaFiltro(*pagina, textos, &invalido);
  if (invalido >= 0) {
    MostrarMensagem(AtalhosHub::apelido() + QLatin1Char(' ') + QString::fromUtf8(pagina->Campos[size_t(invalido)].Rotulo) +
                        QStringLiteral(" está Incorreta, por favor Verifique."),
                    kAtencao, QStringLiteral("OK"));
    // The panel stays open and FiltroTabela is unchanged, so the user can correct the field and
    // run again.
    campos[invalido]->setFocus();
    return;
  }
  // Reopening the dataset replaces its rows, so an edit in progress is saved first. If the save
  // does not go through, the old rows and the old filter remain.
  if (q->Editando() && !GravarClick()) return;
  if (QLatin1String(pagina->Pagina) == QLatin1String("PgCarroVidro")) {
    // The rows stay: the grid moves to the first car whose name starts so.
    const QString carro = textos.value(0).trimmed();
    // A blank name skips the loop and leaves the grid where it is. The case is ignored, so "go"
    // stops at the first row starting with "Gol" or "GOL".
    for (int l = 0; !carro.isEmpty() && l < Linhas(); ++l)
      if (Celula(l, QStringLiteral("carro")).startsWith(carro, Qt::CaseInsensitive)) {
        q->IrPara(l);
        break;
      }
    SaidaFiltrarClick();
    return;
  }
  // Kept beyond this reopening: the printed totals, the tree and the completion shares use the
  // same condition, so it must agree with the rows on show.
  FiltroTabela = clausula;
  // An empty statement means there is nothing to reopen; the caption and the grid's title then
  // stay as they are.
  const QString sql = SqlDoFiltro(*pagina, clausula, OrdemTabela);
  if (!sql.isEmpty()) {
    q->Sql = sql;
    q->Abrir(QString(), true);
    QString legenda = LegendaDoFiltro(*pagina, q->Quantidade());
    // The free classification's caption is its own label's.
    if (QLatin1String(pagina->Pagina) == QLatin1String("PgExtra1"))
      if (auto* rotulo = p->findChild<QLabel*>(QStringLiteral("LbFtExtra1")))
        legenda = rotulo->toolTip() + QStringLiteral(" - ") + QString::number(q->Quantidade()) +
                  QStringLiteral(" Registro(s)");
    if (!legenda.isEmpty()) setWindowTitle(legenda);
    if (Variaveis)
      DestacarTituloGrade(Grid1, corBgrFiltro(Variaveis->CorSolida.Color),
                          corBgrFiltro(Variaveis->CorSolida.FontColor), 0);
  }
  // Comes after the reopening, so it runs with the new rows in place.
  MontaPickup();
  // The profile base's tree follows the filter.
  if (!TreeGeral->isHidden()) MontaArvore(tabela(), FiltroTabela);
  SaidaFiltrarClick();
}

// Undoes the filter and shows the table's opening rows again, with the caption counted anew.
// Without an entry or a dataset it only clears the condition and the three Sintegra fields and
// closes the panel.
void TTabelasAdmin::BtCancelarClick() {
  // The table as its entry opens it, with no filter (the entry's own
  // statement, whatever the dataset is named).
  FiltroTabela.clear();
  // These names are searched across the whole stack and skipped when their page has not been
  // built. Fields with other names keep their texts.
  for (const char* campo : {"EdEmpresa", "EdInicio", "EdFim"})
    if (auto* e = PgFiltro->findChild<QLineEdit*>(QLatin1String(campo))) e->clear();
  TConsultaTabela* q = Consulta();
  if (m_entrada && q) {
    if (q->Editando() && !GravarClick()) return;
    q->Sql = m_sqlEntrada;
    q->Abrir(QString(), false);
    if (Variaveis)
      DestacarTituloGrade(Grid1, corBgrFiltro(Variaveis->CorSolida.Color), corBgrFiltro(Variaveis->CorSolida.FontColor),
                          ColunaOrdenada);
    // The rows the grid now shows counted by the server, not by reading
    // them: an entry that opens on part of its table (one sector's
    // activities) counts that part.
    TConsulta conta;
    // The dataset's own count is the fallback; it is replaced when the server's count opens and
    // returns a row. Wrapping the grid's statement as a derived table counts it whatever its
    // conditions are, and the name "contagem" is there because many SQL servers demand an alias
    // for a derived table.
    qint64 linhas = q->Quantidade();
    if (FormProceda && q->Conexao &&
        FormProceda->AbreQuery(conta, q->Conexao,
                               QStringLiteral("select count(*) from (") + q->SqlAberto() + QStringLiteral(") contagem"),
                               false) &&
        !conta.Eof())
      linhas = conta.Fields(0).AsInteger();
    setWindowTitle(LegendaSemFiltro(q->Nome(), linhas));
    MontaPickup();
    if (!TreeGeral->isHidden()) MontaArvore(tabela(), QStringLiteral("*"));
  }
  SaidaFiltrarClick();
}

// The common way out of the floating panels: it hides all four, whichever was open, and gives the
// grid back. The four pointers are used without a test, so the panels must have been built before
// the first call.
void TTabelasAdmin::SaidaFiltrarClick() {
  PnFiltrar->hide();
  PnClonar->hide();
  PnImprimir->hide();
  PnListaEmail->hide();
  Grid1->setEnabled(true);
  // Undoes the disabling done while a listing is prepared. isHidden looks at the button's own
  // state, so a button hidden for this table stays disabled, even if the window itself is not on
  // screen.
  Imprimir->setEnabled(!Imprimir->isHidden());
  // Must follow the enabling above, since a disabled widget does not take the focus.
  Grid1->setFocus();
}

// Builds the panel that offers the kinds of printout. ImprimirClick fills the list at each
// opening, and SigaImprimirClick reads the chosen kind from it.
void TTabelasAdmin::montarPainelImprimir() {
  TPainelFlutuanteTabelas p = painelFlutuanteTabelas(this, "PnImprimir", "LbImprimir", QStringLiteral(" Imprimir"));
  PnImprimir = p.Painel;
  LbImprimir = p.Titulo;
  BtImpressora = p.Botao("BtImpressora", QStringLiteral("Impressora"), QStringLiteral("Escolher Impressora"));
  SigaImprimir = p.Botao("SigaImprimir", QStringLiteral("Preview"), QStringLiteral("Impressão em Tela"));
  SaidaImprimir = p.Botao("SaidaImprimir", QStringLiteral("Esc"), QStringLiteral("Saída"));
  CbTipoListagem = new QListWidget(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  p.Corpo->addWidget(CbTipoListagem, 1);
  connect(BtImpressora, &QToolButton::clicked, this, [this] { DefineImpressoraClick(); });
  connect(SigaImprimir, &QToolButton::clicked, this, [this] { SigaImprimirClick(); });
  connect(SaidaImprimir, &QToolButton::clicked, this, [this] { SaidaFiltrarClick(); });
  // Enter on a kind prints it; Esc closes the panel.
  connect(CbTipoListagem, &QListWidget::itemActivated, this, [this] { SigaImprimirClick(); });
  // The list is not marked as a field, so Enter runs the print at once. The filter swallows that
  // key, so the same press does not also reach the itemActivated connection and print twice.
  auto* teclas = new TTeclasFiltroTabelas(this, m_fim, [this] { return PnImprimir; }, [this] { SigaImprimirClick(); });
  CbTipoListagem->installEventFilter(teclas);
  PnImprimir->resize(330, 180);
  PnImprimir->hide();
}

// Chooses the way the current table is printed. Tables with kinds open the panel and stop; the
// others go by the source that ImpressaoDaTabela gives, either to a printer of their own or
// through a query, in some cases rewritten into the work table, to ImpressaoGenerica.
void TTabelasAdmin::ImprimirClick() {
  TConsultaTabela* q = Consulta();
  // The button's state is tested here too, so a call that does not come from a click obeys it as
  // well.
  if (Imprimir->isHidden() || !Imprimir->isEnabled() || !q || !FormProceda) return;
  // The listing runs the grid's statement again on the server, so an unsaved edit would be missing
  // from it.
  if (q->Editando() && !GravarClick()) return;
  // A table with kinds of printout: the panel, and nothing printed yet.
  if (!TiposListagem.isEmpty()) {
    CbTipoListagem->clear();
    CbTipoListagem->addItems(TiposListagem);
    // The list has just been refilled, so normally nothing is current; the first kind is taken so
    // that Enter has something to print.
    if (!CbTipoListagem->currentItem()) CbTipoListagem->setCurrentRow(0);
    // Remembers which widget should have the focus after the preview; here it is the list, as the
    // panel stays open.
    FocoAposImpressao = CbTipoListagem;
    Grid1->setEnabled(false);
    TFormProceda::CentralizaPainel(PnImprimir, CbTipoListagem, width(), height(), true);
    PnImprimir->raise();
    CbTipoListagem->setFocus();
    return;
  }
  FocoAposImpressao = Grid1;
  const TImpressaoTabela impressao = ImpressaoDaTabela(tabela());
  if (impressao.Fonte == FonteListagem::Nenhuma) return;
  if (impressao.Fonte == FonteListagem::Receita) {
    // With the panel hidden SigaImprimirClick passes an empty kind, and the table alone decides
    // the form.
    SigaImprimirClick();
    return;
  }
  if (impressao.Fonte == FonteListagem::Paisagem) {
    ImpressaoGenericaPaisagem(impressao.Chave);
    return;
  }
  if (impressao.Fonte == FonteListagem::Ata) {
    // The minutes on the installation's template, the table's rows as the
    // template's data set; no template, no preview.
    TFormProceda& p = *FormProceda;
    if (QFile::exists(p.PastaPrograma() + QStringLiteral("/frp/padrao1.fr3"))) {
      TConjuntosModelo conjuntos(p.VarnelRede);
      // The template knows its rows by the name frxDBDataset1, so the name here must be the
      // template's. The set is filled from the grid's own statement, filter included.
      conjuntos.Abrir(QStringLiteral("frxDBDataset1"), q->SqlAberto());
      ImprimirFastReport(QStringLiteral("padrao1.fr3"), p.NomeEmpresa.Text, p.EnderecoEmpresa1.Text,
                         p.EnderecoEmpresa2.Text, Grid1);
    }
    Imprimir->setEnabled(!Imprimir->isHidden());
    Grid1->setFocus();
    return;
  }
  if (impressao.Fonte == FonteListagem::Intervencao) {
    imprimirIntervencao();
    return;
  }
  // Keeps a second click from starting another listing while this one is prepared; the last line
  // of the method restores the button.
  Imprimir->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFormProceda& p = *FormProceda;
  TConsulta dados;
  // A separate query on the grid's statement, so walking the rows here does not move the grid.
  bool aberta = p.AbreQuery(dados, q->Conexao, q->SqlAberto(), true);
  bool daGrade = false;
  // The branches below read dados to the end into memory and then hand it to prepararImpTab, which
  // reopens the same object on the work table. The reading must therefore be complete before that
  // call.
  if (aberta && impressao.Fonte == FonteListagem::LadoALado) {
    // The rows side by side in the print work table, read in its order.
    const int casas = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
    std::vector<QStringList> textos;
    for (dados.First(); !dados.Eof(); dados.Next())
      textos.push_back(TextosLadoALado(
          tabela(),
          [&dados](const char* campo) {
            // A field the table does not have gives an empty text, so the same reader serves
            // tables with different columns.
            const auto f = dados.FindField(QLatin1String(campo));
            return f ? f->AsString() : QString();
          },
          casas, p.Moeda.Text));
    std::vector<TLinhaImpTab> linhas;
    // PorLinha source rows share one printed line, and just the first group of the work table's
    // columns is filled.
    for (const auto& custo : LinhasLadoALado(textos, impressao.PorLinha)) linhas.push_back({custo, {}, {}});
    aberta = prepararImpTab(linhas, dados);
  } else if (aberta && impressao.Fonte == FonteListagem::Kit) {
    // The dental edition's procedure kits print as the grid holds them.
    const TCampoTabela* produto = q->Campo(QStringLiteral("CODIGOPRODUTO"));
    // The edition is recognised by the exact label of the product field. ImpressaoGenerica makes
    // the same comparison, so a change to this text must be made in both places.
    daGrade = produto && produto->Rotulo == QStringLiteral("Código do Procedimento [ F3 ]");
    if (!daGrade) {
      std::vector<TLinhaImpTab> linhas;
      // The error is caught here so that the wait cursor and the button are restored further down.
      try {
        linhas = LinhasDoKit(p.VarnelRede, dados);
      } catch (const ErroBanco&) {
      }
      aberta = prepararImpTab(linhas, dados);
    }
  } else if (aberta && impressao.Fonte == FonteListagem::TabelaPrecos) {
    std::vector<TLinhaImpTab> linhas;
    try {
      linhas = LinhasDasTabelasDePrecos(p.VarnelRede, dados);
    } catch (const ErroBanco&) {
    }
    aberta = prepararImpTab(linhas, dados);
  }
  // Pairs with the override above and comes before the preview, which would otherwise open under
  // the wait cursor.
  QApplication::restoreOverrideCursor();
  if (aberta) ImpressaoGenerica(impressao.Chave, dados);
  Imprimir->setEnabled(!Imprimir->isHidden());
}

// Puts the lines in the work table imptab of the Tmp connection and reopens dados on them. What
// dados held before is gone afterwards, so the caller must already have taken its lines from it.
// False means there is nothing to print, and the caller skips the preview.
bool TTabelasAdmin::prepararImpTab(const std::vector<TLinhaImpTab>& linhas, TConsulta& dados) {
  TFormProceda& p = *FormProceda;
  TConsulta imptab;
  // Opens the work table without reading any row, and stops before writing if it cannot be opened.
  if (!p.AbreQuery(imptab, &p.Tmp, QStringLiteral("select * from imptab limit 0"), true)) return false;
  try {
    GravarLinhasImpTab(p.Tmp, linhas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a listagem: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Lines with the same custosecundario1 follow their recno, so the order within a group is
  // settled.
  return p.AbreQuery(dados, &p.Tmp, QStringLiteral("select * from imptab order by custosecundario1,recno"), true);
}

// Prints the chosen kind, or the table's one form when no panel is open. It is reached from the
// Preview button, from Enter or activation in the list, and from ImprimirClick.
void TTabelasAdmin::SigaImprimirClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !FormProceda) return;
  // The list keeps its selection after the panel closes, so the selection counts only while the
  // panel is not hidden; otherwise the kind is empty.
  const QString tipo = CbTipoListagem->currentItem() && !PnImprimir->isHidden() ? CbTipoListagem->currentItem()->text()
                                                                                : QString();
  const TImpressaoTipo impressao = ImpressaoDoTipo(tabela(), tipo);
  // The panel stays for another kind; the list has the keys back after the preview.
  FocoAposImpressao = PnImprimir->isHidden() ? static_cast<QWidget*>(Grid1) : static_cast<QWidget*>(CbTipoListagem);
  switch (impressao.Forma) {
    case FormaImpressao::Nada:
      return;
    case FormaImpressao::Timbrado: {
      // The record's text of its first (or second) text page on the letterhead.
      static QPointer<TPapelTimbrado> papel;
      // One form is kept between printings. QPointer turns null if the form is destroyed, and a
      // new one is then made.
      if (!papel) papel = new TPapelTimbrado;
      // PaginaTexto counts from 1 and the array from 0, so page 1 reads DbWord[0].
      papel->RlTexto = DbWord[impressao.PaginaTexto - 1]->toPlainText();
      papel->CarregarFiguras(FormProceda->VarnelRede);
      PreImpressaoRelatorio(papel, papel->PrPapelTimbrado, QString(), false, QStringLiteral("V"), QStringLiteral("N"));
      return;
    }
    case FormaImpressao::Receita:
      // Prints the current product alone when the kind has exactly this text; for another kind the
      // recipes of all the grid's rows are printed. The text must match the one offered in the
      // list.
      imprimirReceitas(impressao.Chave, tipo == QStringLiteral("Receita única"));
      return;
    case FormaImpressao::Paisagem:
      ImpressaoGenericaPaisagem(impressao.Chave);
      return;
    case FormaImpressao::Retrato: {
      TConsulta dados;
      if (FormProceda->AbreQuery(dados, q->Conexao, q->SqlAberto(), true)) ImpressaoGenerica(impressao.Chave, dados);
      return;
    }
  }
}

// Prints the intervention of the grid's current row. It gathers the record, its counters and
// technician, the customer and the equipment into the form's fields and then opens the preview. A
// missing record or a failed reading stops it; a missing customer or equipment leaves those fields
// blank.
void TTabelasAdmin::imprimirIntervencao() {
  TFormProceda& p = *FormProceda;
  const int linha = Grid1->currentIndex().row();
  // No current row gives -1, and there is then nothing to print.
  if (linha < 0 || linha >= Linhas()) return;
  static QPointer<TImpressaoIntervencao> f;
  if (!f) f = new TImpressaoIntervencao;
  f->Imagem = p.LogoEmpresa;
  f->QrMensagem = p.EnderecoEmpresa1.Text;
  f->QrDados = p.EnderecoEmpresa2.Text;
  f->EmpresaVenda = p.NomeEmpresa.Text;
  // The form is reused, so the texts of the previous printing are cleared. Otherwise a customer or
  // an equipment that is not found would print with the data of the one before.
  for (QString* s : {&f->QrNumero, &f->QrRazaoSocial, &f->QrCnpj, &f->QrEndereco, &f->QrMunicipio,
                     &f->QrInscricaoEstadual, &f->QrPlaca, &f->QrModelo, &f->QrMarca, &f->QrAno, &f->QrCor, &f->QrChassi,
                     &f->QrMotivo})
    s->clear();
  TConsulta iv;
  // The fields are read by position below: 0 numero, 1 cliente, 2 placa, 3 epromversao, 4
  // eprometiqueta, 5 motivo. The order of this select must not change without them.
  if (!p.AbreQuery(iv, &p.VarnelRede,
                   QStringLiteral("select numero,cliente,placa,epromversao,eprometiqueta,motivo from intervencao where "
                                  "recno=") +
                       TextoSql(Celula(linha, QStringLiteral("recno"))),
                   false) ||
      iv.Eof())
    return;
  f->QrNumero = iv.Fields(0).AsString();
  f->QrMotivo = iv.Fields(5).AsString();
  // The counters, seals, dates and the technician with his identity.
  try {
    f->LerIntervencao(p.VarnelRede, Celula(linha, QStringLiteral("recno")));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // The printer's owner by its trade name; the printer by its serial.
  TConsulta cliente;
  // The intervention stores the customer's fantasia and not a key, so the search goes by that name
  // and takes a single row.
  if (p.AbreQuery(cliente, &p.VarnelRede,
                  QStringLiteral("select nome,cgc,endereco,bairro,cidade,inscricaoestadual from cliente where fantasia=") +
                      TextoSql(iv.Fields(1).AsString()) + QStringLiteral(" limit 1"),
                  false) &&
      !cliente.Eof()) {
    f->QrRazaoSocial = cliente.Fields(0).AsString();
    f->QrCnpj = cliente.Fields(1).AsString();
    f->QrEndereco = cliente.Fields(2).AsString() + QLatin1Char(' ') + cliente.Fields(3).AsString();
    f->QrMunicipio = cliente.Fields(4).AsString();
    f->QrInscricaoEstadual = cliente.Fields(5).AsString();
  }
  TConsulta equipamento;
  // The equipment is found in veiculos, whose placa is compared with the intervention's.
  if (p.AbreQuery(equipamento, &p.VarnelRede,
                  QStringLiteral("select placa,modelo,marca,ano,cor,chassi from veiculos where placa=") +
                      TextoSql(iv.Fields(2).AsString()) + QStringLiteral(" limit 1"),
                  false) &&
      !equipamento.Eof()) {
    f->QrPlaca = equipamento.Fields(0).AsString();
    f->QrModelo = equipamento.Fields(1).AsString();
    f->QrMarca = equipamento.Fields(2).AsString();
    // The intervention's own epromversao comes first, and the ano of veiculos is used when it is
    // blank. The chassi below follows the same rule with eprometiqueta.
    f->QrAno = iv.Fields(3).AsString().trimmed().isEmpty() ? equipamento.Fields(3).AsString() : iv.Fields(3).AsString();
    f->QrCor = equipamento.Fields(4).AsString();
    f->QrChassi =
        iv.Fields(4).AsString().trimmed().isEmpty() ? equipamento.Fields(5).AsString() : iv.Fields(4).AsString();
  }
  PreImpressaoRelatorio(f, f->PrIntervencao, QString(), false, QStringLiteral("V"), QString());
}

// Gathers the recipe lines of one product or of all the grid's rows into the work table and prints
// them under the given key.
void TTabelasAdmin::imprimirReceitas(const QString& chave, bool soAtual) {
  TFormProceda& p = *FormProceda;
  // With no current row the index is -1 and becomes 0, the first row.
  const int atual = std::max(0, Grid1->currentIndex().row());
  std::vector<TLinhaImpTab> linhas;
  try {
    // With the current row 4, the single recipe runs for l = 4 alone; otherwise l goes from 0 to
    // the last row.
    for (int l = soAtual ? atual : 0; l < (soAtual ? atual + 1 : Linhas()); ++l)
      for (TLinhaImpTab& r :
           LinhasDaReceita(p.VarnelRede, Celula(l, QStringLiteral("empresa")), Celula(l, QStringLiteral("codigoproduto"))))
        linhas.push_back(std::move(r));
  } catch (const ErroBanco&) {
    // What could be read is printed.
  }
  TConsulta dados;
  if (prepararImpTab(linhas, dados)) ImpressaoGenerica(chave, dados);
  // The grid back on the product it stood on.
  if (Consulta() && atual < Linhas()) Consulta()->IrPara(atual);
}

// Lays out the portrait report for a key and shows it in the preview. The order is: clear the
// report, titles, columns, sums, the additions of particular keys, then the rows of dados. The
// caller opens dados; this method may move it or, for kits, reopen it.
void TTabelasAdmin::ImpressaoGenerica(const QString& chave, TConsulta& dados) {
  TFormProceda& p = *FormProceda;
  TConsultaTabela* q = Consulta();
  // The kit table's key: the dental edition's procedure kits from the grid.
  const TCampoTabela* produto = q ? q->Campo(QStringLiteral("CODIGOPRODUTO")) : nullptr;
  const bool procedimentos =
      chave == QLatin1String("kit") && produto && produto->Rotulo == QStringLiteral("Código do Procedimento [ F3 ]");
  const TListagemTabela listagem = ListagemDaChave(chave, p.Moeda.Text, procedimentos);
  TGenerico01& g = CriarGenerico01();
  // Comes first because what is set on the report before it could be lost.
  g.Limpar();
  g.TamanhoFonte = listagem.TamanhoFonte;
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloPrincipal->setText(listagem.TituloPrincipal.isEmpty() ? TituloTabela : listagem.TituloPrincipal);
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloTerciario->clear();
  // Zero means the layout has no size of its own, and the label's font is left alone.
  if (listagem.FonteTerciario > 0) {
    QFont f = g.TituloTerciario->font();
    f.setPointSize(listagem.FonteTerciario);
    g.TituloTerciario->setFont(f);
  }
  // The report's columns are numbered from 1; the counter is raised in DefinirColuna and the lines
  // after it reach the same column through Db(n).
  int n = 0;
  std::vector<TColunaListagem> colunas = listagem.Colunas;
  if (colunas.empty() && q) {
    // No layout of its own: the grid's visible columns, as many as the page holds.
    int largura = 0;
    for (const TCampoTabela& c : q->Campos()) {
      // Hidden and calculated fields, and those with no grid column, have no place in the fallback
      // layout.
      if (!c.Visivel || c.Calculado || c.Coluna < 0) continue;
      // Six units per character, held between 40 and 220: a size of 5 gives 40 instead of 30, a
      // size of 20 gives 120, and a size of 50 gives 220 instead of 300.
      const int l = std::clamp(c.Tamanho * 6, 40, 220);
      // Stops at the first column that does not fit in 720. After three columns of 220, which make
      // 660, a column of 120 ends the list, and a narrower one after it is not tried.
      if (largura + l > 720) break;
      largura += l;
      TColunaListagem coluna;
      coluna.Titulo = c.Rotulo.isEmpty() ? c.Nome : c.Rotulo;
      coluna.Largura = l;
      coluna.Campo = c.Nome;
      coluna.Alinhamento = c.Tipo == TipoColuna::Inteiro || c.Tipo == TipoColuna::Decimal ? 'R' : 'L';
      colunas.push_back(coluna);
    }
  }
  for (const TColunaListagem& c : colunas) {
    const Qt::Alignment a = c.Alinhamento == 'R' ? Qt::AlignRight : c.Alinhamento == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    // A column with a formula is defined with no field; its formula and mask are set just below.
    g.DefinirColuna(++n, c.Titulo, c.Largura, c.Formula.isEmpty() ? c.Campo : QString(), a);
    g.Db(n)->HelpKeyword = c.Formato;
    g.Db(n)->TamanhoFonte = c.Fonte;
    g.Db(n)->Cresce = c.Cresce;
    if (!c.Formula.isEmpty()) {
      g.Db(n)->DataFormula = c.Formula;
      g.Db(n)->DisplayMask = c.Formato;
    }
  }
  g.Empacotar();
  // Zero keeps the band's height as it came out of the steps above.
  if (listagem.AlturaBanda > 0) g.BandaDados->setFixedHeight(listagem.AlturaBanda);
  g.MbDetalhada->DataField = listagem.Detalhe;
  g.MbRich->DataField = listagem.DetalheRico;
  for (size_t i = 0; i < listagem.Somas.size(); ++i) {
    TGenerico01::Soma soma;
    soma.Campo = listagem.Somas[i].Campo;
    soma.ColunaSoma = listagem.Somas[i].Coluna;
    soma.Deslocamento = listagem.Somas[i].Deslocamento;
    // "Total...:" ends where the first sum starts.
    if (i == 0 && !listagem.RotuloTotal.isEmpty()) {
      soma.Rotulo = listagem.RotuloTotal;
      // The label stands in the column to the left of the first sum: a sum in column 5 puts it in
      // column 4, and a sum in column 1 keeps it in column 1.
      soma.ColunaRotulo = std::max(1, listagem.Somas[i].Coluna - 1);
    }
    g.Somas.push_back(soma);
  }

  // The special keys.
  const auto campoAtual = [&dados](const char* campo) {
    const auto f = dados.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
  };
  if (chave == QLatin1String("Sint60A")) {
    // Builds the page if the filter was never opened, in which case the titles come from its
    // initial texts.
    QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("sint60a")));
    const auto texto = [pagina](const char* nome) {
      const auto* e = pagina->findChild<QLineEdit*>(QLatin1String(nome));
      return e ? e->text() : QString();
    };
    g.TituloSecundario->setText(texto("EdEmpresa"));
    g.TituloTerciario->setText(TerciarioSint60A(texto("EdInicio"), texto("EdFim")));
    // The net of the rows under the filter in force, summed by the server.
    const QString condicao = FiltroTabela.trimmed().isEmpty() ? QStringLiteral("1=1") : FiltroTabela;
    double liquido = 0;
    try {
      liquido = LiquidoSint60A(p.SomarCampo(QStringLiteral("sint60a"), QStringLiteral("vendabruta"), condicao,
                                            QStringLiteral("Rede")),
                               p.SomarCampo(QStringLiteral("sint60a"), QStringLiteral("ImpDesconto"), condicao,
                                            QStringLiteral("Rede")),
                               p.SomarCampo(QStringLiteral("sint60a"), QStringLiteral("ImpCancelamento"), condicao,
                                            QStringLiteral("Rede")));
    } catch (const ErroBanco&) {
    }
    TGenerico01::Soma rotulo;
    // A sum entry with a label and no field prints a ready text, which is how values worked out
    // here reach the total line. The decimals follow the program's setting.
    rotulo.Rotulo = RotinasNumero::TextoAgrupado(liquido, int(RotinasNumero::TextoParaInteiro(p.Decimais.Text)), 10);
    rotulo.ColunaRotulo = 13;
    g.Somas.push_back(rotulo);
  } else if (chave == QLatin1String("KitPrimaReceituario")) {
    // The title comes from the first line of the work table, so the query is put there before it
    // is read.
    dados.First();
    g.TituloTerciario->setText(TerciarioReceita(false, QString(), campoAtual("custosecundario2"), campoAtual("varstring1")));
  } else if (chave == QLatin1String("KitPrimaReceitaUnica")) {
    dados.First();
    // In a recipe listing the work table's first line carries the company in custosecundario1 and
    // the product code in custosecundario2; both are used again to find the sale price.
    const QString empresa = campoAtual("custosecundario1"), codigo = campoAtual("custosecundario2");
    g.TituloTerciario->setText(
        TerciarioReceita(p.MultiEmpresa.Text == QLatin1String("S"), empresa, codigo, campoAtual("varstring1")));
    double custo = 0, venda = 0;
    try {
      // Adds up vardouble2 over the whole work table. The cost is read before the price, so an
      // error in the price query keeps the cost and leaves the price at zero.
      custo = p.SomarCampo(QStringLiteral("imptab"), QStringLiteral("vardouble2"), QStringLiteral("1=1"),
                           QStringLiteral("Tmp"));
      // The query's text comes with a decimal point and is changed to a comma before conversion:
      // "12.50" becomes "12,50".
      venda = RotinasNumero::TextoParaValor(
          p.ValorSql(QStringLiteral("select precovenda from estoque where empresa=") + TextoSql(empresa) +
                         QStringLiteral(" and codigo=") + TextoSql(codigo) + QStringLiteral(" limit 1"),
                     &p.VarnelRede)
              .replace(QLatin1Char('.'), QLatin1Char(',')));
    } catch (const ErroBanco&) {
    }
    TGenerico01::Soma rotulo;
    rotulo.Rotulo = RotuloReceitaUnica(custo, venda);
    // This label is placed by its distance from the left edge and not by a column.
    rotulo.EsquerdaRotulo = 50;
    g.Somas.push_back(rotulo);
  } else if (chave == QLatin1String("PrefeituraCadastroLocal") && q && q->Linha() >= 0) {
    g.TituloTerciario->setText(TerciarioPrefeituraLocal(q->Texto(QStringLiteral("predio")), q->Texto(QStringLiteral("sala"))));
  } else if (chave == QLatin1String("Saldo")) {
    // The window's caption carries the text that the filter or its removal wrote there, so the
    // listing shows the same heading as the grid.
    g.TituloTerciario->setText(windowTitle());
  }
  if (chave == QLatin1String("kit") && !procedimentos) {
    // The kit lines in kit order.
    p.AbreQuery(dados, &p.Tmp, QStringLiteral("select * from imptab order by custosecundario1"), false);
  }

  // The grid back on its first row; the listing in the preview.
  if (q && q->Quantidade() > 0) q->IrPara(0);
  // Keeps the choice made by the caller, such as the list of kinds, and falls back to the grid.
  if (!FocoAposImpressao) FocoAposImpressao = Grid1;
  // A named local, so the link between the report and the rows lasts until the preview call
  // returns.
  const TDadosDaLista lista(*g.PrGenerico01, dados);
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), false, QStringLiteral("V"), QString());
}

// The landscape counterpart of ImpressaoGenerica. It opens the rows itself from the grid's
// statement, so callers pass just the key of the layout.
void TTabelasAdmin::ImpressaoGenericaPaisagem(const QString& chave) {
  TConsultaTabela* q = Consulta();
  if (!q || !FormProceda) return;
  TFormProceda& p = *FormProceda;
  // The rows the grid shows, with the filter and the order in force.
  TConsulta dados;
  if (!p.AbreQuery(dados, q->Conexao, q->SqlAberto(), true)) return;
  // Gives the layout the grid's label for a field, compared without regard to case, and the
  // field's own name when the grid has no such field or its label is empty.
  const TListagemPaisagem listagem = ListagemPaisagem(chave, [q](const QString& campo) {
    for (const TCampoTabela& c : q->Campos())
      if (c.Nome.compare(campo, Qt::CaseInsensitive) == 0 && !c.Rotulo.isEmpty()) return c.Rotulo;
    return campo;
  });
  TGenerico05& g = CriarGenerico05();
  g.Limpar();
  g.TamanhoFonte = 8;
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloPrincipal->setText(TituloTabela);
  g.Imagem->setPixmap(p.LogoEmpresa);
  int n = 0;
  for (const TColunaPaisagem& c : listagem.Colunas) {
    const Qt::Alignment a = c.Alinhamento == 'R' ? Qt::AlignRight : c.Alinhamento == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    g.DefinirColuna(++n, c.Titulo, c.Largura, c.Campo, a);
  }
  g.DbTexto->setToolTip(listagem.Detalhe);
  if (listagem.Totaliza) {
    // The count and the sum of the rows under the filter in force, summed
    // by the server.
    double soma = 0;
    try {
      // The sum runs on the table itself with the condition in force, so a table marked with
      // Totaliza needs a field named valor. If the query fails the sum stays at zero, while the
      // count still comes from the rows opened above.
      soma = p.SomarCampo(q->Tabela(), QStringLiteral("valor"), FiltroTabela.isEmpty() ? QStringLiteral("1=1") : FiltroTabela,
                          QStringLiteral("Rede"));
    } catch (const ErroBanco&) {
    }
    TGenerico01::Soma total;
    total.Rotulo = TextoTotalPaisagem(dados.RecordCount(), soma);
    total.ColunaRotulo = 9;
    g.Somas.push_back(total);
  }
  if (!FocoAposImpressao) FocoAposImpressao = Grid1;
  const TDadosDaLista lista(*g.PrGenerico01, dados);
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), false, QStringLiteral("V"), QString());
}

// Builds the panel that asks for the target company and the lower one; BtClonarClick opens it and
// BtSigaClonarClick does the copying.
void TTabelasAdmin::montarPainelClonar() {
  TPainelFlutuanteTabelas p = painelFlutuanteTabelas(this, "PnClonar", "Clonar", QStringLiteral(" Clonar"));
  PnClonar = p.Painel;
  LbClonar = p.Titulo;
  BtSigaClonar = p.Botao("BtSigaClonar", QStringLiteral("Siga"), QStringLiteral("Executar"));
  BtSaidaClonar = p.Botao("BtSaidaClonar", QStringLiteral("Esc"), QStringLiteral("Saída"));
  QVBoxLayout* l = p.Corpo;
  auto* form = new QFormLayout;
  EdClonarEmpresa = new QLineEdit(PnClonar);
  EdClonarEmpresa->setObjectName(QStringLiteral("EdClonarEmpresa"));
  EdClonarEmpresaBaixa = new QLineEdit(PnClonar);
  EdClonarEmpresaBaixa->setObjectName(QStringLiteral("EdClonarEmpresaBaixa"));
  form->addRow(QStringLiteral("Escolha Empresa (todas = branco)"), EdClonarEmpresa);
  form->addRow(QStringLiteral("Empresa baixa"), EdClonarEmpresaBaixa);
  l->addLayout(form);
  l->addStretch();
  auto* teclas = new TTeclasFiltroTabelas(this, m_fim, [this] { return PnClonar; }, [this] { BtSigaClonarClick(); });
  for (QLineEdit* e : {EdClonarEmpresa, EdClonarEmpresaBaixa}) {
    // The mark puts both fields in the Enter walk: the first leads to the second, and the second
    // runs the copy.
    e->setProperty("CampoFiltro", true);
    e->installEventFilter(teclas);
  }
  connect(BtSigaClonar, &QToolButton::clicked, this, [this] { BtSigaClonarClick(); });
  connect(BtSaidaClonar, &QToolButton::clicked, this, [this] { SaidaFiltrarClick(); });
  PnClonar->resize(420, 150);
  PnClonar->hide();
}

void TTabelasAdmin::BtClonarClick() {
  // Applies to the raw-material kits, with a row selected; otherwise the click does nothing.
  if (tabela() != QLatin1String("kitprima") || Grid1->currentRow() < 0) return;
  Grid1->setEnabled(false);
  TFormProceda::CentralizaPainel(PnClonar, EdClonarEmpresa, width(), height(), true);
  PnClonar->raise();
  EdClonarEmpresa->setFocus();
}

// Copies the kit of the current row to one company or to all those listed. It checks that the kit
// has items and that the lower company is filled in, asks for confirmation, writes, reports what
// was skipped, and then reloads the grid.
void TTabelasAdmin::BtSigaClonarClick() {
  if (tabela() != QLatin1String("kitprima") || !FormProceda || !Consulta()) return;
  TFormProceda& p = *FormProceda;
  const QString apelido = AtalhosHub::apelido();
  const int linha = Grid1->currentRow();
  if (linha < 0) return;
  // Copied out before the write, because the grid is reloaded afterwards and the product is then
  // found again by these two values and not by its row number.
  const QString empresa = Celula(linha, QStringLiteral("empresa"));
  const QString produto = Celula(linha, QStringLiteral("codigoproduto"));
  const QString descricao = descricaoClonagem(p, empresa, produto);
  TConsulta itens;
  if (!p.AbreQuery(itens, &p.VarnelRede,
                   QStringLiteral("select count(*) from kitprima where codigoproduto=") + TextoSql(produto) +
                       QStringLiteral(" and empresa=") + TextoSql(empresa),
                   true))
    return;
  if (itens.Fields(0).AsInteger() == 0) {
    MostrarMensagem(apelido + QStringLiteral(", não existem itens relacionado a [ ") + descricao +
                        QStringLiteral(" ] para clonar !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    SaidaFiltrarClick();
    return;
  }
  const QString baixa = EdClonarEmpresaBaixa->text().trimmed();
  // The lower company is required even when the copy goes to all the companies; the panel stays
  // open for it to be typed.
  if (baixa.isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", defina a empresa baixa !!!"), kAtencao, QStringLiteral("ERRO"));
    EdClonarEmpresaBaixa->setFocus();
    return;
  }
  const QString alvo = EdClonarEmpresa->text().trimmed();
  // Any answer other than "SIM" stops here with the panel still open and nothing written.
  if (MostrarMensagem(apelido + QStringLiteral(", deseja clonar [ ") + descricao + QStringLiteral(" ] para [ ") +
                          (alvo.isEmpty() ? QStringLiteral("Todas") : alvo) + QStringLiteral(" ] ?"),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  PnClonar->hide();
  // The companies the user may see, or the one chosen among them.
  TConsulta empresas;
  // Names are taken from empresav and not from the typed text, so a company that is not listed
  // there gives an empty list of targets.
  QStringList alvos;
  if (p.AbreQuery(empresas, &p.Tmp,
                  alvo.isEmpty() ? QStringLiteral("select descricao from empresav order by descricao")
                                 : QStringLiteral("select descricao from empresav where descricao=") + TextoSql(alvo),
                  true))
    for (empresas.First(); !empresas.Eof(); empresas.Next()) alvos << empresas.Fields(0).AsString();
  TResultadoClonagem r;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // The result is assigned whole, so if the block is run again the outcome of the earlier run
      // is replaced and not added to.
      r = ClonarKitPrima(escrita, {produto, empresa, alvos, baixa});
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", nada foi clonado: ") + e.Mensagem + QStringLiteral(" !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    SaidaFiltrarClick();
    return;
  }
  // An empty Codigo means the kit's own product is missing in that company; a filled one names an
  // item missing from its stock register. Each gets its own message, one by one.
  for (const TFaltaClonagem& f : r.Faltas)
    MostrarMensagem(f.Codigo.isEmpty()
                        ? apelido + QStringLiteral(", não existe o ítem [ ") + descricao + QStringLiteral(" ] para a empresa [ ") +
                              f.Empresa + QStringLiteral(" ] não será feita clonagem para esse ítem !!!")
                        : apelido + QStringLiteral(", não existe o ítem [ ") + f.Codigo +
                              QStringLiteral(" ] para a empresa [ ") + f.Empresa +
                              QStringLiteral(" ] no cadastro de estoque não será feita clonagem para esse ítem !!!"),
                    kAtencao, QStringLiteral("ERRO"));
  SaidaFiltrarClick();
  // Loads the copied rows. It follows the closing of the panel, so the grid is already enabled
  // when its position is restored.
  RefreshClick();
  // Back on the product's row.
  for (int l = 0; l < Grid1->rowCount(); ++l)
    if (Celula(l, QStringLiteral("empresa")) == empresa && Celula(l, QStringLiteral("codigoproduto")) == produto)
      Consulta()->IrPara(l);
  Grid1->setFocus();
}

// Opens the filter panel on the envelope page, which is built on the first use and then kept in
// the stack. Siga and Enter go through SigaFiltrarClick, which recognises the page and calls
// gerarNumeros.
void TTabelasAdmin::BtGeraNumeroClick() {
  if (!m_podeGerarNumero) return;
  if (!PgEnvelope) {
    PgEnvelope = new QWidget;
    PgEnvelope->setObjectName(QStringLiteral("PgEnvelope"));
    PgEnvelope->setWindowTitle(QStringLiteral("Gerar Numeração"));
    auto* form = new QFormLayout(PgEnvelope);
    NumeroInicial = new QLineEdit(PgEnvelope);
    NumeroInicial->setObjectName(QStringLiteral("NumeroInicial"));
    NumeroFinal = new QLineEdit(PgEnvelope);
    NumeroFinal->setObjectName(QStringLiteral("NumeroFinal"));
    MemoNumeros = new QPlainTextEdit(PgEnvelope);
    MemoNumeros->setObjectName(QStringLiteral("MemoNumeros"));
    MemoNumeros->setReadOnly(true);
    form->addRow(QStringLiteral("Inicial"), NumeroInicial);
    form->addRow(QStringLiteral("Final"), NumeroFinal);
    form->addRow(QStringLiteral("Números já Existentes"), MemoNumeros);
    auto* teclas = new TTeclasFiltroTabelas(
        this, m_fim, [this] { return PgEnvelope; }, [this] { SigaFiltrarClick(); });
    for (QLineEdit* e : {NumeroInicial, NumeroFinal}) {
      // Limits the typing to whole numbers of up to nine digits. The validator belongs to its
      // field and goes with it.
      e->setValidator(new QIntValidator(0, 999999999, e));
      e->setProperty("CampoFiltro", true);
      e->installEventFilter(teclas);
    }
    PgFiltro->addWidget(PgEnvelope);
  }
  LbFiltro->setText(QStringLiteral("Gerar Números"));
  PgFiltro->setCurrentWidget(PgEnvelope);
  Grid1->setEnabled(false);
  PnFiltrar->resize(std::min(465, width() - 8), std::min(285, height() - 8));
  TFormProceda::CentralizaPainel(PnFiltrar, NumeroInicial, width(), height(), true);
  PnFiltrar->raise();
  NumeroInicial->setFocus();
}

// Creates the envelope numbers of the typed range in one write and lists those that already
// existed. The panel stays open at the end so that the list can be read and another range typed.
void TTabelasAdmin::gerarNumeros() {
  const QString apelido = AtalhosHub::apelido();
  // An empty field converts to zero, so it is caught by the test below.
  const qint64 inicial = NumeroInicial->text().toLongLong(), final = NumeroFinal->text().toLongLong();
  // The final number must be above the initial one: 1 to 50 passes, while 10 to 10 and 20 to 10
  // are refused. The focus goes to the initial field when it is zero and to the final one
  // otherwise.
  if (inicial >= final || inicial == 0) {
    MostrarMensagem(apelido + QStringLiteral(", o Número Inicial não pode ser igual a zero !!!"), kAtencao,
                    QStringLiteral("OK"));
    (inicial == 0 ? NumeroInicial : NumeroFinal)->setFocus();
    return;
  }
  if (Consulta() && Consulta()->Editando() && !GravarClick()) return;
  MemoNumeros->clear();
  QList<qint64> repetidos;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // Assigned, not appended, so a repeated run of the block does not list a number twice.
      repetidos = GerarEnvelopes(escrita, inicial, final);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", nenhum número foi gerado: ") + e.Mensagem + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // These are the numbers GerarEnvelopes returned as already present; the list was emptied before
  // the write, so it speaks of this range alone.
  for (qint64 n : repetidos) MemoNumeros->appendPlainText(QString::number(n));
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Númeração de Envelope"), QStringLiteral("Geração de Numeração de ") +
                                                                          QString::number(inicial) +
                                                                          QStringLiteral(" até ") + QString::number(final));
  if (Consulta()) Consulta()->Atualizar();
  legendar(true);
  MostrarMensagem(apelido + QStringLiteral(", Geração de Números concluída com sucesso !!!"), kAtencao,
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
  NumeroInicial->setFocus();
}

// "S" is the mark of a blocked user.
void TTabelasAdmin::BloqueioClick() { bloquear(QStringLiteral("S")); }

// Unblocking writes a single space, not an empty text or a null.
void TTabelasAdmin::DesbloqueioClick() { bloquear(QStringLiteral(" ")); }

// Writes the mark on the user of the grid's current record and reloads, so the grid shows it. It
// works on the usuario table alone and does nothing elsewhere.
void TTabelasAdmin::bloquear(const QString& marca) {
  TConsultaTabela* q = Consulta();
  if (tabela() != QLatin1String("usuario") || !q) return;
  const qint64 recno = q->Recno();
  // A recno of zero means there is no stored record to mark.
  if (!recno) return;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta comando(&escrita.Conexao());
      comando.SetSQL(QStringLiteral("update usuario set bloqueio=:b where recno=:r"));
      comando.ParamByName(QStringLiteral("b")) = marca;
      comando.ParamByName(QStringLiteral("r")) = recno;
      escrita.Executar(comando);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o bloqueio: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  q->Atualizar();
  Grid1->setFocus();
}

// --- the curricula's e-mail list -----------------------------------------------------------

void TTabelasAdmin::montarPainelListaEmail() {
  // Builds the small panel that asks for the name of the e-mail list's file.
  TPainelFlutuanteTabelas p =
      painelFlutuanteTabelas(this, "PnListaEmail", "LbListaEmail", QStringLiteral(" Nome do Arquivo Para Gravar"));
  PnListaEmail = p.Painel;
  SigaListaEmail = p.Botao("SigaListaEmail", QStringLiteral("Siga"), QStringLiteral("Gerar Email"));
  SaidaListaEmail = p.Botao("SaidaListaEmail", QStringLiteral("Esc"), QStringLiteral("Saída"));
  NomeLista = new QLineEdit(PnListaEmail);
  NomeLista->setObjectName(QStringLiteral("NomeLista"));
  NomeLista->setProperty("CampoFiltro", true);
  // Typed in lower case.
  connect(NomeLista, &QLineEdit::textEdited, this, [this](const QString& t) {
    // textEdited is not emitted by setText, so the correction does not call itself again. setText
    // also sends the cursor to the end, which is why its position is saved and put back.
    if (t != t.toLower()) {
      const int cursor = NomeLista->cursorPosition();
      NomeLista->setText(t.toLower());
      NomeLista->setCursorPosition(cursor);
    }
  });
  // The name is the panel's one marked field, so Enter in it generates the list directly.
  NomeLista->installEventFilter(new TTeclasFiltroTabelas(
      this, m_fim, [this] { return PnListaEmail; }, [this] { SigaListaEmailClick(); }));
  p.Corpo->addWidget(NomeLista);
  connect(SigaListaEmail, &QToolButton::clicked, this, [this] { SigaListaEmailClick(); });
  connect(SaidaListaEmail, &QToolButton::clicked, this, [this] { SaidaListaEmailClick(); });
  PnListaEmail->resize(328, 74);
  PnListaEmail->hide();
}

void TTabelasAdmin::ListaEmailClick() {
  // Unlike the other panels, this one leaves the grid enabled, so its own exit has just the panel
  // to hide and the focus to return.
  TFormProceda::CentralizaPainel(PnListaEmail, NomeLista, width(), height(), true);
  PnListaEmail->raise();
  NomeLista->setFocus();
}

// Writes the e-mail addresses of the grid's rows to a text file in the program's txt folder. The
// cells are read by row number, so the grid's current record does not move.
void TTabelasAdmin::SigaListaEmailClick() {
  const QString apelido = AtalhosHub::apelido();
  if (NomeLista->text().trimmed().isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", você deve colocar um nome da Lista que será Gerada !!!"), kAtencao,
                    QStringLiteral("OK"));
    NomeLista->setFocus();
    return;
  }
  const QString nome = ArquivoListaEmail(NomeLista->text());
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  // Creates the folder when it is missing and does nothing when it exists. A failure here shows up
  // in the opening of the file just below.
  QDir().mkpath(pasta + QStringLiteral("/txt"));
  QFile arquivo(pasta + QStringLiteral("/txt/") + nome);
  // Truncate replaces an earlier list of the same name. The rows are written in Latin-1, so a
  // character outside that set does not keep its form in the file.
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar o Arquivo [") + nome +
                        QStringLiteral("] na Pasta [") + pasta + QStringLiteral("/txt]: ") + arquivo.errorString(),
                    kAtencao, QStringLiteral("OK"));
    NomeLista->setFocus();
    return;
  }
  // Every row the grid shows; the grid stays on its row.
  for (int l = 0; l < Linhas(); ++l)
    arquivo.write(EmailsDaLinha(Celula(l, QStringLiteral("emailprincipal")), Celula(l, QStringLiteral("emailsecundario")))
                      .toLatin1());
  // Closed before the message, so the file is complete on disk when the user is told about it.
  arquivo.close();
  MostrarMensagem(apelido + QStringLiteral(", Arquivo [") + nome + QStringLiteral("] Gerado na Pasta [") + pasta +
                      QStringLiteral("/txt] !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  SaidaListaEmailClick();
}

void TTabelasAdmin::SaidaListaEmailClick() {
  PnListaEmail->hide();
  Grid1->setFocus();
}

// --- the profile base's completion ---------------------------------------------------------

void TTabelasAdmin::BtCalcularConclusaoClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Calculando % de conclusão"));
  // Runs in step with caixas below: position i of one belongs to position i of the other, and the
  // loop counts four. A new share needs a line in both and a higher limit.
  const std::pair<const char*, const char*> colunas[] = {
      {"scriptdebug", "Script Debug concluído = "},
      {"manualoperacao", "Manual de Operação concluído = "},
      {"regranegocio", "Regra Negócio concluída = "},
      {"manualinstalacao", "Manual Instalação concluída = "},
  };
  const char* const caixas[] = {"CkScriptDebug", "CkManualOperacao", "CkRegraNegocio", "CkManualInstalacao"};
  // The total follows the filter in force, as do the counts in the loop, so each share refers to
  // the rows on show.
  const qint64 total = p.ValorSql(SqlConclusao(FiltroTabela), &p.VarnelRede).toLongLong();
  for (int i = 0; i < 4; ++i) {
    const qint64 feitos =
        p.ValorSql(SqlConclusao(FiltroTabela, QLatin1String(colunas[i].first)), &p.VarnelRede).toLongLong();
    // The boxes exist once the page has been built; one that is not found is skipped.
    if (auto* caixa = PgFiltro->findChild<QCheckBox*>(QLatin1String(caixas[i])))
      caixa->setText(QString::fromUtf8(colunas[i].second) + PercentualConclusao(feitos, total) + QStringLiteral(" %"));
  }
  // An empty text clears the notice put up at the start.
  p.Aviso(QString());
}

// --- a supplier's price into the products --------------------------------------------------

void TTabelasAdmin::BtCapturaClick() {
  // Moves a supplier's price into the stock register. The price row is copied over the product, or
  // becomes a new product, and is then deleted from precos, so a captured price leaves the list.
  TConsultaTabela* q = Consulta();
  if (!q || !FormProceda) return;
  const QString apelido = AtalhosHub::apelido();
  const int linha = Grid1->currentRow();
  if (Linhas() == 0 || linha < 0) {
    MostrarMensagem(apelido + QStringLiteral(", não existem dados para Capturar !!!"), kAtencao, QStringLiteral("ERRO"));
    Grid1->setFocus();
    return;
  }
  if (MostrarMensagem(apelido + QStringLiteral(", deseja capturar este registro ?"), QStringLiteral("Responda-me"),
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  const QString empresa = Celula(linha, QStringLiteral("empresa")), codigo = Celula(linha, QStringLiteral("codigo"));
  // The same condition finds the price, finds the product and deletes the price, so company and
  // code together must identify the item in both tables.
  const QString condicao = QStringLiteral("empresa=") + TextoSql(empresa) + QStringLiteral(" and codigo=") + TextoSql(codigo);
  // The product written and the price taken off in one write; a price
  // another station captured meanwhile is not written twice.
  bool capturado = false;
  try {
    RepetirEscrita([&](EscritaRede& e) {
      // Reset inside the block so that a second run does not inherit the result of the first.
      capturado = false;
      TConsulta preco(&e.Conexao());
      // "for update" locks the price row until the write ends. A second station capturing the same
      // price waits here, and then finds no row.
      preco.SetSQL(QStringLiteral("select * from precos where ") + condicao + QStringLiteral(" limit 1 for update"));
      preco.Open();
      // The price is already gone; capturado stays false and the final message says that another
      // station took it.
      if (preco.Eof()) return;
      TConsulta produto(&e.Conexao());
      produto.SetSQL(QStringLiteral("select * from estoque where ") + condicao + QStringLiteral(" limit 1 for update"));
      produto.Open();
      QStringList colunas, valores, atribuicoes;
      // The columns are those the two tables share by name, so a column added to both is carried
      // over without a change here. recno is skipped because it identifies the row within its own
      // table.
      for (const QString& c : produto.FieldNames()) {
        if (c.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
        if (const auto campo = preco.FindField(c)) {
          // The three lists grow together: colunas and valores serve the insert, atribuicoes
          // serves the update.
          colunas << c;
          valores << LiteralSql(campo->Value());
          atribuicoes << c + QLatin1Char('=') + LiteralSql(campo->Value());
        }
      }
      if (colunas.isEmpty()) return;
      if (produto.Eof())
        e.Executar(QStringLiteral("insert into estoque (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (") +
                       valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                   TCarimboFiscal::Inseridos(QStringLiteral("estoque")));
      else
        e.Executar(QStringLiteral("update estoque set ") + atribuicoes.join(QLatin1Char(',')) +
                       QStringLiteral(" where recno=") + TextoSql(produto.FieldByName(QStringLiteral("recno")).AsString()),
                   TCarimboFiscal::Registros(QStringLiteral("estoque"),
                                             {produto.FieldByName(QStringLiteral("recno")).AsInteger()}));
      // Executar gives the number of rows removed; zero leaves the block before Confirmar, and the
      // capture does not count as done.
      if (e.Executar(QStringLiteral("delete from precos where ") + condicao) == 0) return;
      e.Confirmar();
      capturado = true;
    });
  } catch (const ErroBanco& erro) {
    MostrarMensagem(apelido + QStringLiteral(", o Produto não foi Capturado: ") + erro.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    Grid1->setFocus();
    return;
  }
  // The log is written after the write has gone through, and not when another station had taken
  // the price.
  if (capturado)
    FormProceda->RegistraLog(QStringLiteral("Capturar Preço"),
                             QStringLiteral("Empresa=") + empresa + QStringLiteral("\r\nCodigo=") + codigo);
  // Reloads in both cases, since the price is no longer in the table whether this station captured
  // it or another did.
  RefreshClick();
  MostrarMensagem(capturado ? apelido + QStringLiteral(", Produto Capturado para Cadastro de Estoque !!!")
                            : apelido + QStringLiteral(", este Preço já foi Capturado por outra estação !!!"),
                  kAtencao, QStringLiteral("ERRO"));
  Grid1->setFocus();
}
