/*
 * Runs the fuel movement window for one movement type: a grid of headers on top, and below it the
 * lines and payment instalments of the selected header. The rows live in m_cab, m_lin and m_parc,
 * whose indexes match the grid rows, and the grids are repainted from them. Typing in a cell
 * stores the parsed value in the row, calls CampoCabecalho or CampoLinha and repaints the row;
 * m_editCab and m_editLin hold the row still to be saved, or -1. Saving goes through m_dados,
 * after which the header is read back. m_carregando silences the grid handlers while code fills
 * the cells, and m_naLinhas tells the commands which grid they act on. Montar has to run before
 * FormShow, which uses the widgets it creates.
 */
#include "fuel/telas/movimento_lume.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fuel/regras/movimento_lume_regras.h"
#include "payment/telas/pagamento_venda.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Finds the header member behind a column name, ignoring case, so that painting and typing share
// one table. Null means the name is not a text field, and the caller tries another kind. The
// pointer goes into c and is good for as long as c stays in place.
QString* textoCabLume(TCabecalhoLume& c, const QString& campo) {
  const QString k = campo.toLower();
  if (k == QLatin1String("numero")) return &c.Numero;
  if (k == QLatin1String("empresa")) return &c.Empresa;
  if (k == QLatin1String("tipo")) return &c.Tipo;
  if (k == QLatin1String("funcionario")) return &c.Funcionario;
  if (k == QLatin1String("bomba")) return &c.Bomba;
  if (k == QLatin1String("tanque")) return &c.Tanque;
  if (k == QLatin1String("cliente")) return &c.Cliente;
  if (k == QLatin1String("nf")) return &c.NF;
  if (k == QLatin1String("serie")) return &c.Serie;
  if (k == QLatin1String("placa")) return &c.Placa;
  if (k == QLatin1String("cupom")) return &c.Cupom;
  if (k == QLatin1String("km")) return &c.Km;
  if (k == QLatin1String("classificacaofiscal")) return &c.ClassificacaoFiscal;
  if (k == QLatin1String("natureza")) return &c.Natureza;
  // The column name differs from the member here, so a search for the member name alone will miss
  // this link.
  if (k == QLatin1String("statusabastecimento")) return &c.Status;
  return nullptr;
}
// Numeric counterpart of textoCabLume. No name appears in both tables, so it does not matter which
// one a caller asks first. The date is in neither and is handled by name where cells are painted
// and typed.
double* numeroCabLume(TCabecalhoLume& c, const QString& campo) {
  const QString k = campo.toLower();
  if (k == QLatin1String("iniciolitros")) return &c.InicioLitros;
  if (k == QLatin1String("fimlitros")) return &c.FimLitros;
  if (k == QLatin1String("precolitro")) return &c.PrecoLitro;
  if (k == QLatin1String("totallitros")) return &c.TotalLitros;
  if (k == QLatin1String("total")) return &c.Total;
  if (k == QLatin1String("descontototal")) return &c.DescontoTotal;
  if (k == QLatin1String("acrescimototal")) return &c.AcrescimoTotal;
  return nullptr;
}
// Same lookup for a line. A column whose name is missing here, missing from numeroLinLume and not
// "data" shows blank and drops what is typed in it.
QString* textoLinLume(TLinhaLume& l, const QString& campo) {
  const QString k = campo.toLower();
  if (k == QLatin1String("tanque")) return &l.Tanque;
  if (k == QLatin1String("bomba")) return &l.Bomba;
  if (k == QLatin1String("empresa")) return &l.Empresa;
  if (k == QLatin1String("numero")) return &l.Numero;
  if (k == QLatin1String("codigo")) return &l.Codigo;
  if (k == QLatin1String("tipo")) return &l.Tipo;
  return nullptr;
}
double* numeroLinLume(TLinhaLume& l, const QString& campo) {
  const QString k = campo.toLower();
  if (k == QLatin1String("iniciolitros")) return &l.InicioLitros;
  if (k == QLatin1String("fimlitros")) return &l.FimLitros;
  // Two column names share one member, so typing in either changes the same quantity.
  if (k == QLatin1String("totallitros") || k == QLatin1String("qtde")) return &l.TotalLitros;
  if (k == QLatin1String("total")) return &l.Total;
  return nullptr;
}

// Tells an untouched date from a wrong one: "__/__/____" and "" count as empty, while "01/__/____"
// leaves "01" and does not.
bool diaVazioLume(const QString& texto) {
  QString t = texto;
  t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
  return t.trimmed().isEmpty();
}

// Formats one cell from whichever pointer is set, with the date ahead of the number and the number
// ahead of the text. With all three null the cell is blank, which is how an unknown column name
// ends up.
QString celulaLume(const TColunaLume& col, const QString* texto, const double* numero, const QDate* dia) {
  if (dia) {
    if (!dia->isValid()) return QString();
    return dia->toString(col.Casas == -3 ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM/yyyy"));
  }
  // A negative Casas on a numeric column means no number of decimals was chosen, and three are
  // shown.
  if (numero) return RotinasNumero::TextoAgrupado(*numero, col.Casas < 0 ? 3 : col.Casas, 15);
  return texto ? *texto : QString();
}

QToolButton* botaoMovimento(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  // Without focus of its own, a clicked button leaves the focus in the grid, and m_naLinhas, which
  // follows the grids' focus, still says which grid the command is for.
  b->setFocusPolicy(Qt::NoFocus);
  // The bar shrinks with the window; the hint still names the button.
  b->setMinimumWidth(36);
  return b;
}

// Enter in a cell editor ends the edit and moves on; a "." in the amount
// columns becomes ",".
class TDelegadoLume : public QStyledItemDelegate {
public:
  // The column list is kept by address, so the vector has to outlive the grid and stay in step
  // with its columns.
  TDelegadoLume(QTableWidget* grade, QObject* tela, const std::vector<TColunaLume>* colunas)
      : QStyledItemDelegate(grade), m_grade(grade), m_tela(tela), m_colunas(colunas) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      const int c = m_grade->currentColumn();
      if (k->text() == QLatin1String(".") && c >= 0 && c < int(m_colunas->size()) && (*m_colunas)[size_t(c)].Virgula) {
        // The comma goes in at the cursor and the key event is swallowed, otherwise the point
        // would be typed as well.
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->insert(QStringLiteral(","));
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape ||
          k->key() == Qt::Key_F3 || k->key() == Qt::Key_F4) {
        // Committing first makes the cell handler store the typed value before the screen acts on
        // the key. Escape commits too, where Qt's own delegate would throw the typing away.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The key is replayed with the grid as its target, so the window's eventFilter takes the
        // same branch as when no editor is open.
        QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
        m_tela->eventFilter(m_grade, &copia);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

private:
  QTableWidget* m_grade;
  QObject* m_tela;
  const std::vector<TColunaLume>* m_colunas;
};

}  // namespace

// Reads a typed day with a four-digit year, then with a two-digit one. Text that fits neither
// gives an invalid date, which callers have to test for.
QDate DiaDigitadoLume(const QString& texto) {
  const QString t = texto.trimmed();
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) {
    d = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
    // Qt places a two-digit year in the 1900s. "05/03/24" is read as 1924 and moved to 2024, while
    // "05/03/87" stays in 1987; the split is at 50.
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  }
  return d;
}

// Starts a listing with the company's logo and name at its head and an empty third title. The
// caller then adds its own content, as ImprimirClick does through Listagem.
TGenerico01& PrepararListagemLume(int tamanhoFonte) {
  TFormProceda& p = hub();
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = tamanhoFonte;
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->clear();
  return g;
}

// Casas carries more than decimals: zero or more sets the places and aligns the cell to the right,
// -3 shows a date with a two-digit year, and other negative values leave the plain form. Titles
// are read as UTF-8 because they may hold accents.
TColunaLume TColunaLume::De(const char* campo, const char* titulo, int casas) {
  TColunaLume c;
  c.Campo = QString::fromLatin1(campo);
  c.Titulo = QString::fromUtf8(titulo);
  c.Casas = casas;
  return c;
}

// Works on a copy and returns it, so it can be chained after De without touching the original
// column.
TColunaLume TColunaLume::ComF3(const char* tabela, const char* coluna, const char* titulo, const char* extra) const {
  TColunaLume c = *this;
  c.TabelaF3 = QString::fromLatin1(tabela).toLower();
  c.ColunaF3 = QString::fromLatin1(coluna);
  c.TituloF3 = QString::fromUtf8(titulo);
  c.ExtraF3 = QString::fromLatin1(extra);
  // A column with a lookup holds a code, so what is typed in it is cleaned, put in capitals and
  // trimmed before it is stored.
  c.Maiuscula = true;
  return c;
}

TMovimentoLume::TMovimentoLume(const QString& tipo, QWidget* parent)
    : QWidget(parent), m_tipo(tipo), m_dados(hub().VarnelRede, tipo) {
  // Closing the window also deletes it, so it must be created on the heap and no pointer to it may
  // be used after close().
  setAttribute(Qt::WA_DeleteOnClose);
}

void TMovimentoLume::Montar() {
  // Both lists are filled before the grids are built, since the grids take their column count and
  // titles from them and the delegates keep their addresses. Changing them later would leave the
  // grids out of step.
  m_colCab = ColunasCabecalho();
  m_colLin = ColunasLinha();
  auto* raiz = new QVBoxLayout(this);
  m_barra = new QWidget(this);
  auto* barra = new QHBoxLayout(m_barra);
  barra->setContentsMargins(0, 0, 0, 0);
  // An ampersand in a caption makes Alt plus the next letter press the button: "&Salvar" answers
  // to Alt+S and "Cance&Lar" to Alt+L.
  Incluir = botaoMovimento(m_barra, "Incluir", QStringLiteral("Incluir"), QStringLiteral("Incluir Lançamento"));
  Excluir = botaoMovimento(m_barra, "Excluir", QStringLiteral("&Excluir"), QStringLiteral("Excluir Lançamento"));
  Gravar = botaoMovimento(m_barra, "Gravar", QStringLiteral("&Salvar"), QStringLiteral("Salvar Lançamento"));
  Cancelar = botaoMovimento(m_barra, "Cancelar", QStringLiteral("Cance&Lar"), QStringLiteral("Desfazer última Alteração"));
  Alterar = botaoMovimento(m_barra, "Alterar", QStringLiteral("Alterar"), QString());
  BTRefresh = botaoMovimento(m_barra, "BTRefresh", QStringLiteral("&Refresh"), QStringLiteral("Rearumar Arquivo"));
  ComoPagar = botaoMovimento(m_barra, "ComoPagar", QStringLiteral("Pa&Gamento"), QStringLiteral("Forma de Pagamento"));
  NotaFiscal = botaoMovimento(m_barra, "NotaFiscal", QStringLiteral("Nota F&iscal"), QStringLiteral("Emitir Nota Fiscal"));
  Imprimir = botaoMovimento(m_barra, "Imprimir", QStringLiteral("&Preview"), QStringLiteral("Visualiza Impressão"));
  FiltroOff = botaoMovimento(m_barra, "FiltroOff", QStringLiteral("&Filtro"), QStringLiteral("Selecionar Lançamentos"));
  FiltroOn = botaoMovimento(m_barra, "FiltroOn", QStringLiteral("&Filtro"), QStringLiteral("Filtro Ativo"));
  BtMenuPaf = botaoMovimento(m_barra, "BtMenuPaf", QStringLiteral("PAF"), QStringLiteral("Menu fiscal PAF"));
  Saida = botaoMovimento(m_barra, "Saida", QStringLiteral("Esc"), QStringLiteral("Saída "));
  for (QToolButton* b : {Incluir, Excluir, Gravar, Cancelar, Alterar, BTRefresh, ComoPagar, NotaFiscal, Imprimir,
                         FiltroOff, FiltroOn, BtMenuPaf, Saida})
    barra->addWidget(b);
  barra->addStretch();
  // FiltroOff and FiltroOn open the same panel. One is shown at a time, and which one tells the
  // user whether a filter is in force.
  FiltroOn->hide();
  raiz->addWidget(m_barra);

  PnFiltrar = new QFrame(this);
  PnFiltrar->setObjectName(QStringLiteral("PnFiltrar"));
  PnFiltrar->setFrameShape(QFrame::Panel);
  auto* f = new QGridLayout(PnFiltrar);
  f->addWidget(new QLabel(QStringLiteral("  Filtrar"), PnFiltrar), 0, 0, 1, 4);
  // Creates a filter field and its label as a pair, which takes two layout columns: coluna 1 puts
  // the label in column 2 and the field in column 3. The event filter gives the field its Enter
  // and Esc behaviour.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo, int linha, int coluna) {
    e = new QLineEdit(PnFiltrar);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    f->addWidget(new QLabel(rotulo, PnFiltrar), linha, coluna * 2);
    f->addWidget(e, linha, coluna * 2 + 1);
  };
  campo(FTDataIni, "FTDataIni", QStringLiteral("Data Início"), 1, 0);
  campo(FTDataFim, "FTDataFim", QStringLiteral("Data Fim"), 1, 1);
  campo(FTEmpresa, "FTEmpresa", QStringLiteral("Empresa"), 2, 0);
  campo(FTBomba, "FTBomba", QStringLiteral("Bico"), 2, 1);
  campo(FTCliente, "FTCliente", QStringLiteral("Cliente"), 3, 0);
  campo(FTFuncionario, "FTFuncionario", QStringLiteral("Funcionário"), 3, 1);
  campo(FTNotaFiscalIni, "FTNotaFiscalIni", QStringLiteral("Nota Fiscal"), 4, 0);
  campo(FTNotaFiscalFim, "FTNotaFiscalFim", QStringLiteral("a"), 4, 1);
  campo(FTSerie, "FTSerie", QStringLiteral("Série"), 5, 0);
  campo(FTNumero, "FTNumero", QStringLiteral("Número"), 5, 1);
  // With a mask the slashes are part of the text even when nothing was typed, which is why
  // FiltrarClick looks at the day digits and not at an empty string.
  FTDataIni->setInputMask(QStringLiteral("99/99/9999;_"));
  FTDataFim->setInputMask(QStringLiteral("99/99/9999;_"));
  FTNumero->setVisible(m_tipo == QLatin1String("2"));
  BtFiltrar = botaoMovimento(PnFiltrar, "BtFiltrar", QStringLiteral("&Filtrar"), QString());
  BtFiltroCancelar = botaoMovimento(PnFiltrar, "BtFiltroCancelar", QStringLiteral("Cancelar"), QString());
  BtFiltroSaida = botaoMovimento(PnFiltrar, "BtFiltroSaida", QStringLiteral("Esc"), QString());
  f->addWidget(BtFiltrar, 6, 1);
  f->addWidget(BtFiltroCancelar, 6, 2);
  f->addWidget(BtFiltroSaida, 6, 3);
  PnFiltrar->hide();

  m_corpo = new QFrame(this);
  auto* corpo = new QVBoxLayout(m_corpo);
  corpo->setContentsMargins(0, 0, 0, 0);
  // Builds a grid with one column for each entry of the list. Hidden columns are created as well,
  // so a grid column number is also the index into the list, which the rest of the class relies
  // on.
  const auto grade = [&](QTableWidget*& g, const char* nome, const std::vector<TColunaLume>& colunas) {
    g = new QTableWidget(0, int(colunas.size()), m_corpo);
    g->setObjectName(QString::fromLatin1(nome));
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < int(colunas.size()); ++c) {
      g->setHorizontalHeaderItem(c, new QTableWidgetItem(colunas[size_t(c)].Titulo));
      g->setColumnHidden(c, !colunas[size_t(c)].Visivel);
    }
    // Keys and focus changes of the grid reach the window first; this drives Enter, Esc, F3, F4,
    // Ctrl+Tab and m_naLinhas.
    g->installEventFilter(this);
    g->setItemDelegate(new TDelegadoLume(g, this, &colunas));
    // A printable key opens the editor at once, so the user can type over a cell without first
    // asking to edit it.
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                       QAbstractItemView::EditKeyPressed);
  };
  grade(DbgMovimento, "DbgMovimento", m_colCab);
  corpo->addWidget(DbgMovimento, 3);
  m_corpo->setObjectName(QStringLiteral("PnCorpo"));
  auto* baixo = new QHBoxLayout;
  grade(DbgMovDet, "DbgMovDet", m_colLin);
  baixo->addWidget(DbgMovDet, 3);
  LbPagtos = new QLabel(m_tipo == QLatin1String("2") ? QStringLiteral("P\nA\nG\nT\nO\nS") : QStringLiteral("P\nA\nG"),
                        m_corpo);
  baixo->addWidget(LbPagtos);
  static const char* const titulosParcela[] = {"Documento", "Vencimento", "Valor", "Pagamento", "Pago", "Forma"};
  DbgRecPag = new QTableWidget(0, 6, m_corpo);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->verticalHeader()->hide();
  // Instalments are shown and not typed here; they come from the payment dialog and are read back
  // by RelerParcelas.
  DbgRecPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c = 0; c < 6; ++c) DbgRecPag->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(titulosParcela[c])));
  baixo->addWidget(DbgRecPag, 2);
  corpo->addLayout(baixo, 2);
  raiz->addWidget(m_corpo, 1);
  auto* status = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    StatusPainel[i] = new QLabel(this);
    StatusPainel[i]->setFrameShape(QFrame::Panel);
    StatusPainel[i]->setMinimumWidth(80);
    status->addWidget(StatusPainel[i], i == 3 ? 1 : 0);
  }
  // How the keys pass between the two grids, which nothing else shows.
  LbTeclas = new QLabel(QStringLiteral("Ctrl+Tab: Cabeçalho / Linhas"), this);
  LbTeclas->setObjectName(QStringLiteral("LbTeclas"));
  if (m_tipo == QLatin1String("2"))
    LbTeclas->setToolTip(QStringLiteral("Enter na última coluna do cabeçalho grava e passa às suas linhas"));
  LbTeclas->setFrameShape(QFrame::Panel);
  status->addWidget(LbTeclas);
  raiz->addLayout(status);

  connect(Incluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(Excluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(Gravar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(Alterar, &QToolButton::clicked, this, [this] { AlterarClick(); });
  connect(BTRefresh, &QToolButton::clicked, this, [this] { RefreshClick(); });
  connect(ComoPagar, &QToolButton::clicked, this, [this] { ComoPagarClick(); });
  connect(NotaFiscal, &QToolButton::clicked, this, [this] { NotaFiscalClick(); });
  connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  connect(FiltroOff, &QToolButton::clicked, this, [this] { FiltroClick(); });
  connect(FiltroOn, &QToolButton::clicked, this, [this] { FiltroClick(); });
  connect(BtFiltrar, &QToolButton::clicked, this, [this] { FiltrarClick(); });
  connect(BtFiltroCancelar, &QToolButton::clicked, this, [this] { FiltroCancelarClick(); });
  connect(BtFiltroSaida, &QToolButton::clicked, this, [this] { FiltroSaidaClick(); });
  connect(Saida, &QToolButton::clicked, this, [this] { SaidaClick(); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [] {
    // Without a registered module caller the button does nothing.
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
  // The context is the object Contexto() returns, so these two connections end when that object is
  // destroyed and not merely when the window is.
  connect(DbgMovimento, &QTableWidget::cellChanged, m_fimDasGrades.Contexto(), [this](int l, int c) { celulaCab(l, c); });
  connect(DbgMovDet, &QTableWidget::cellChanged, m_fimDasGrades.Contexto(), [this](int l, int c) { celulaLin(l, c); });
  connect(DbgMovimento, &QTableWidget::currentCellChanged, this, [this](int l, int, int antes, int) {
    // Moving along the same row changes the column alone and needs neither a save nor a reload.
    // Moves made by code while it fills the grid are skipped too.
    if (m_carregando || l == antes) return;
    if (m_editCab >= 0 && m_editCab != l && m_editCab < int(m_cab.size())) {
      const int ficou = m_editCab;
      // Leaving a row with unsaved typing saves it. If the save is refused, the selection goes
      // back to that row so the user can put it right.
      if (!GravarCabecalho()) {
        // Without the flag, moving back would run this handler again and try the same save a
        // second time.
        m_carregando = true;
        DbgMovimento->setCurrentCell(ficou, DbgMovimento->currentColumn());
        m_carregando = false;
        return;
      }
    }
    // The selection now stands on another header, so its lines and instalments replace the earlier
    // ones.
    seguir();
  });
  connect(DbgMovimento->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgTitleClick(c); });
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    // Fits the window into the usable screen and centres it. On an area of 1366 by 728 it becomes
    // 1300 by 668, placed 33 from the left and 30 from the top.
    resize(qMin(1300, area.width() - 20), qMin(700, area.height() - 60));
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

// Gives the selected header, or null when no row is current. The pointer goes into m_cab, so
// adding or removing a header or calling listar makes it stale; fetch it again after such a call.
TCabecalhoLume* TMovimentoLume::Atual() {
  const int l = DbgMovimento->currentRow();
  return l >= 0 && l < int(m_cab.size()) ? &m_cab[size_t(l)] : nullptr;
}

// Column number for a field name, ignoring case, or -1 when this screen does not have the column.
// Callers must check for -1 before using it.
int TMovimentoLume::ColunaCab(const QString& campo) const {
  for (int c = 0; c < int(m_colCab.size()); ++c)
    if (m_colCab[size_t(c)].Campo.compare(campo, Qt::CaseInsensitive) == 0) return c;
  return -1;
}
int TMovimentoLume::ColunaLin(const QString& campo) const {
  for (int c = 0; c < int(m_colLin.size()); ++c)
    if (m_colLin[size_t(c)].Campo.compare(campo, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

// Most messages begin with a comma or a space because the user's nickname is put in front;
// database messages are shown without it. The focus moves after the message is closed.
void TMovimentoLume::Erro(const QString& texto, QWidget* foco, bool comApelido) {
  MostrarMensagem((comApelido ? apelido() : QString()) + texto, kAtencao, QStringLiteral("ERRO"));
  if (foco) foco->setFocus();
}

// Applies the user's rights, resets the sort order, loads the list and then shows the window. The
// grid takes the focus last, so the keys work at once.
void TMovimentoLume::FormShow() {
  TFormProceda& p = hub();
  const QStringList d = Direitos();
  // The position in Direitos fixes the command: 0 include, 1 delete, 2 print, 3 alter. value()
  // gives an empty name for a missing position instead of reading past the list.
  Incluir->setEnabled(p.TemDireito(d.value(0)));
  Excluir->setEnabled(p.TemDireito(d.value(1)));
  Imprimir->setEnabled(p.TemDireito(d.value(2)));
  Alterar->setEnabled(p.TemDireito(d.value(3)));
  m_ordem = QStringLiteral("Numero");
  m_colunaOrdem = 0;
  const int empresa = ColunaCab(QStringLiteral("empresa"));
  // The company column appears only when the installation works with several companies.
  if (empresa >= 0) DbgMovimento->setColumnHidden(empresa, p.MultiEmpresa.Text != QLatin1String("S"));
  listar();
  show();
  raise();
  activateWindow();
  DbgMovimento->setFocus();
}

// Reloads the headers with the current order and filter and selects the first one. Unsaved typing
// is dropped, so callers that must keep it save first, as DbgTitleClick and FiltroClick do.
void TMovimentoLume::listar() {
  try {
    m_cab = m_dados.Cabecalhos(m_ordem, m_filtrado ? &m_filtro : nullptr, m_todos);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
    // After a failed read the previous rows are dropped, so the window does not go on showing them
    // as the result of the new order or filter.
    m_cab.clear();
  }
  // The edit marks are positions in the old list and would point at other documents in the new
  // one.
  m_editCab = m_editLin = -1;
  // Filling the grid would otherwise look like typing, and the selection would load lines on its
  // own. The lines are loaded once, by seguir at the end.
  m_carregando = true;
  DbgMovimento->setRowCount(int(m_cab.size()));
  for (int i = 0; i < int(m_cab.size()); ++i) MostrarCabecalho(i);
  // The selection starts on a column the user can see, as a hidden one gives no visible cursor.
  int primeira = 0;
  while (primeira < int(m_colCab.size()) && DbgMovimento->isColumnHidden(primeira)) ++primeira;
  if (!m_cab.empty()) DbgMovimento->setCurrentCell(0, primeira);
  m_carregando = false;
  DestacarTituloGrade(DbgMovimento, 0, 0, m_colunaOrdem);
  DbgMovimento->resizeColumnsToContents();
  seguir();
}

// Repaints one header from m_cab. Anything that changes a header in memory has to call this for
// the change to show. A row out of range is ignored, so passing currentRow() of an empty grid,
// which is -1, does no harm.
void TMovimentoLume::MostrarCabecalho(int linha) {
  if (linha < 0 || linha >= int(m_cab.size())) return;
  // The earlier state is put back at the end instead of plain false, so a call from the middle of
  // listar does not switch the handlers on too early.
  const bool antes = m_carregando;
  m_carregando = true;
  TCabecalhoLume& c = m_cab[size_t(linha)];
  for (int col = 0; col < int(m_colCab.size()); ++col) {
    const TColunaLume& k = m_colCab[size_t(col)];
    const bool data = k.Campo.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
    // New items replace the old ones, which the table deletes, so an item pointer must not be kept
    // across a repaint.
    auto* item = new QTableWidgetItem(celulaLume(k, textoCabLume(c, k.Campo), numeroCabLume(c, k.Campo),
                                                 data ? &c.Data : nullptr));
    if (k.Casas >= 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The number is not typed in the grid, even if its column is not marked read-only. On a
    // purchase the grey cell is what the message in eventFilter refers to.
    if (k.SoLeitura || k.Campo.compare(QLatin1String("numero"), Qt::CaseInsensitive) == 0) {
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (m_tipo == QLatin1String("2")) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
    }
    DbgMovimento->setItem(linha, col, item);
  }
  m_carregando = antes;
  // A row shown on its own (typed, saved) may be wider than the list was.
  if (!antes) DbgMovimento->resizeColumnsToContents();
  // Lets the screen update what depends on the selected header, and is skipped for the other rows.
  if (linha == DbgMovimento->currentRow()) CabecalhoMostrado();
}

// Line counterpart of MostrarCabecalho, without its range check: the caller must pass a valid
// index of m_lin, and the grid must already have that row.
void TMovimentoLume::mostrarLinha(int linha) {
  const bool antes = m_carregando;
  m_carregando = true;
  TLinhaLume& l = m_lin[size_t(linha)];
  for (int col = 0; col < int(m_colLin.size()); ++col) {
    const TColunaLume& k = m_colLin[size_t(col)];
    const bool data = k.Campo.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
    auto* item = new QTableWidgetItem(celulaLume(k, textoLinLume(l, k.Campo), numeroLinLume(l, k.Campo),
                                                 data ? &l.Data : nullptr));
    if (k.Casas >= 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (k.SoLeitura) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    DbgMovDet->setItem(linha, col, item);
  }
  m_carregando = antes;
  if (!antes) DbgMovDet->resizeColumnsToContents();
}

// Loads the lines and instalments of the selected header. Unsaved line typing is lost, which
// CancelarClick and IrParaCabecalho use as their undo.
void TMovimentoLume::seguir() {
  m_editLin = -1;
  m_lin.clear();
  TCabecalhoLume* c = Atual();
  try {
    // A header without a number has not been saved, so it has no lines to look for. After a failed
    // read m_lin stays empty.
    if (c && !c->Numero.isEmpty()) m_lin = m_dados.Linhas(*c);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
  }
  m_carregando = true;
  DbgMovDet->setRowCount(int(m_lin.size()));
  for (int i = 0; i < int(m_lin.size()); ++i) mostrarLinha(i);
  // Set to plain false, not to its earlier value, so a caller must have finished its own silent
  // filling before calling seguir.
  m_carregando = false;
  DbgMovDet->resizeColumnsToContents();
  RelerParcelas();
  // The status is wiped here, so a caller that wants to show a state writes it after this method,
  // as IncluirClick does.
  StatusPainel[0]->clear();
  StatusPainel[3]->clear();
  CabecalhoMostrado();
}

// Reads the instalments apart from the lines, because a saved header or a visit to the payment
// dialog can change them while the lines stay as they are.
void TMovimentoLume::RelerParcelas() {
  m_parc.clear();
  TCabecalhoLume* c = Atual();
  try {
    if (c) m_parc = m_dados.Parcelas(*c);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
  }
  mostrarParcelas();
}

void TMovimentoLume::mostrarParcelas() {
  const QDate hoje = QDate::currentDate();
  DbgRecPag->setRowCount(int(m_parc.size()));
  for (int i = 0; i < int(m_parc.size()); ++i) {
    const TParcelaLume& p = m_parc[size_t(i)];
    const auto dia = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    const QString textos[6] = {p.Documento, dia(p.Vencimento), RotinasNumero::TextoAgrupado(p.Previsto, 2, 15),
                               dia(p.Pagamento), RotinasNumero::TextoAgrupado(p.Real, 2, 15), p.Forma};
    // Later rules win: overdue red, due later green, paid blue, written off purple.
    QColor cor(Qt::black);
    // One due today meets neither date test and stays black. One due yesterday but already paid
    // turns red here and then blue two rules down.
    if (p.Vencimento.isValid() && hoje > p.Vencimento) cor = QColor(Qt::red);
    if (p.Vencimento.isValid() && p.Vencimento > hoje) cor = QColor(Qt::darkGreen);
    if (p.Pagamento.isValid()) cor = QColor(Qt::blue);
    if (p.Tipo == QLatin1String("8")) cor = QColor(0x80, 0x00, 0x80);
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      item->setForeground(cor);
      item->setBackground(QColor(Qt::white));
      DbgRecPag->setItem(i, c, item);
    }
  }
  DbgRecPag->resizeColumnsToContents();
}

// --- typing ---------------------------------------------------------------------------

void TMovimentoLume::celulaCab(int linha, int coluna) {
  // Takes a value typed in the header grid: marks the row as being edited, parses the text by kind
  // of field, lets CampoCabecalho react and repaints. The flag keeps the repaint from coming back
  // in as typing.
  if (m_carregando || linha < 0 || linha >= int(m_cab.size()) || coluna < 0 || coluna >= int(m_colCab.size())) return;
  ReiniciarTempoFilme();
  TCabecalhoLume& c = m_cab[size_t(linha)];
  const TColunaLume& k = m_colCab[size_t(coluna)];
  const QString texto = DbgMovimento->item(linha, coluna)->text();
  if (m_editCab != linha) {
    // Only a user with the alter right puts a purchase in edit.
    if (c.Recno && m_tipo == QLatin1String("2") && !Alterar->isEnabled()) {
      Erro(QStringLiteral(", você não tem direito a Alterar este Arquivo Tecle (Enter) !!!"));
      // Nothing has been stored yet, so repainting from m_cab puts the old value back in the cell.
      MostrarCabecalho(linha);
      return;
    }
    m_editCab = linha;
    // A zero Recno marks a row not yet in the table. Such a row keeps the "Inclusão" status set by
    // IncluirClick.
    if (c.Recno) StatusPainel[0]->setText(QStringLiteral("Alteração"));
  }
  const QString campo = k.Campo.toLower();
  QString valor = texto;
  // Taken before the assignments below, so the row as it was before this cell changed is still at
  // hand when CampoCabecalho runs.
  m_anterior = c;
  if (campo == QLatin1String("data")) {
    // Blanking the cell clears the date without a word. An unreadable date clears it too, but with
    // a message.
    if (diaVazioLume(texto)) {
      c.Data = QDate();
    } else if (!DiaDigitadoLume(texto).isValid()) {
      MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
      c.Data = QDate();
    } else {
      c.Data = DiaDigitadoLume(texto);
    }
  } else if (double* n = numeroCabLume(c, campo)) {
    *n = RotinasNumero::TextoParaValor(texto);
  } else if (QString* t = textoCabLume(c, campo)) {
    if (k.Maiuscula) valor = RotinasTexto::RetirarCaracteresSql(texto).toUpper().trimmed();
    // These fields are rebuilt from the raw text, so whatever the capitals step above did to them
    // is replaced.
    if (campo == QLatin1String("nf") || campo == QLatin1String("cupom") || campo == QLatin1String("km"))
      valor = RegrasMovimentoLume::SeisDigitos(texto);
    *t = valor;
  }
  CampoCabecalho(c, campo, valor);
  // The whole row is repainted, not just the typed cell, because the value may have been
  // normalised and CampoCabecalho may have changed other fields.
  MostrarCabecalho(linha);
}

void TMovimentoLume::celulaLin(int linha, int coluna) {
  // Line counterpart of celulaCab. It asks for no alter right and keeps no copy of the earlier
  // row.
  if (m_carregando || linha < 0 || linha >= int(m_lin.size()) || coluna < 0 || coluna >= int(m_colLin.size())) return;
  ReiniciarTempoFilme();
  TLinhaLume& l = m_lin[size_t(linha)];
  const TColunaLume& k = m_colLin[size_t(coluna)];
  const QString texto = DbgMovDet->item(linha, coluna)->text();
  m_editLin = linha;
  const QString campo = k.Campo.toLower();
  if (campo == QLatin1String("data")) {
    // An unreadable date is stored as no date, the same as a blank one; the test below tells the
    // two apart so that the message appears for the first.
    l.Data = diaVazioLume(texto) ? QDate() : DiaDigitadoLume(texto);
    if (!diaVazioLume(texto) && !l.Data.isValid())
      MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
  } else if (double* n = numeroLinLume(l, campo)) {
    *n = RotinasNumero::TextoParaValor(texto);
  } else if (QString* t = textoLinLume(l, campo)) {
    *t = k.Maiuscula ? RotinasTexto::RetirarCaracteresSql(texto).toUpper().trimmed() : texto;
  }
  CampoLinha(l, campo);
  mostrarLinha(linha);
}

// Puts the cursor on a field of the current header. If the column does not exist or no row is
// selected, just the focus moves.
void TMovimentoLume::SelecionarCab(const QString& campo) {
  const int c = ColunaCab(campo);
  if (c >= 0 && DbgMovimento->currentRow() >= 0) DbgMovimento->setCurrentCell(DbgMovimento->currentRow(), c);
  DbgMovimento->setFocus();
}
void TMovimentoLume::SelecionarLin(const QString& campo) {
  const int c = ColunaLin(campo);
  if (c >= 0 && DbgMovDet->currentRow() >= 0) DbgMovDet->setCurrentCell(DbgMovDet->currentRow(), c);
  DbgMovDet->setFocus();
}

// Abandons the header being edited. A row that was never saved disappears, and a saved one is read
// back from the table. With nothing being edited it does nothing.
void TMovimentoLume::DesfazerCabecalho() {
  const int l = m_editCab;
  // Cleared before the rows move, so the index cannot end up naming the neighbour that takes the
  // removed row's place.
  m_editCab = -1;
  if (l < 0 || l >= int(m_cab.size())) return;
  if (!m_cab[size_t(l)].Recno) {
    m_cab.erase(m_cab.begin() + l);
    m_carregando = true;
    DbgMovimento->removeRow(l);
    m_carregando = false;
    // The selection changed while the handler was silenced, so the lines of the row that is now
    // current have to be loaded by hand.
    seguir();
    DbgMovimento->setFocus();
    return;
  }
  if (auto lido = m_dados.Cabecalho(m_cab[size_t(l)].Recno)) m_cab[size_t(l)] = *lido;
  MostrarCabecalho(l);
}

// --- commands -------------------------------------------------------------------------

void TMovimentoLume::IncluirClick() {
  // Adds a line or a header, depending on the grid in use. The button is checked here because the
  // Insert key and IrParaLinhas call this method without a click.
  if (!Incluir->isEnabled() || !Incluir->isVisible()) return;
  if (m_naLinhas) {
    // One line can be pending at a time, so the earlier one is saved first; if that is refused, no
    // new line is added.
    if (!GravarLinha()) return;
    TCabecalhoLume* c = Atual();
    if (!c || c->Numero.isEmpty()) return;
    TLinhaLume l;
    // The new line takes type, date, number and company from its header, which ties it to the
    // document. This is why a header without a number cannot receive lines.
    l.Tipo = m_tipo;
    l.Data = c->Data;
    l.Numero = c->Numero;
    l.Empresa = c->Empresa;
    m_lin.push_back(l);
    const int linha = int(m_lin.size()) - 1;
    m_carregando = true;
    DbgMovDet->setRowCount(linha + 1);
    mostrarLinha(linha);
    m_carregando = false;
    // The new line counts as being edited before a key is pressed. If its tank is still blank,
    // IrParaCabecalho drops it instead of trying to save it.
    m_editLin = linha;
    int primeira = 0;
    while (primeira < int(m_colLin.size()) && DbgMovDet->isColumnHidden(primeira)) ++primeira;
    DbgMovDet->setCurrentCell(linha, primeira);
    DbgMovDet->setFocus();
    return;
  }
  // m_editCab holds a single row, so the header being edited must be saved before another is
  // opened.
  if (!GravarCabecalho()) return;
  TFormProceda& p = hub();
  TCabecalhoLume c;
  c.Tipo = m_tipo;
  c.Data = RotinasData::TextoParaData(p.DataDisplay.Text.left(10));
  // The date shown in the main window is used for the new document; when it cannot be read or lies
  // before 1900, the computer's date takes over.
  if (!c.Data.isValid() || c.Data.year() < 1900) c.Data = QDate::currentDate();
  c.Empresa = p.EmpresaPadrao.Text;
  // Growing the vector may move its elements, so header pointers obtained earlier are no longer
  // good after this line.
  m_cab.push_back(c);
  const int linha = int(m_cab.size()) - 1;
  m_carregando = true;
  DbgMovimento->setRowCount(linha + 1);
  MostrarCabecalho(linha);
  DbgMovimento->setCurrentCell(linha, 0);
  m_carregando = false;
  // Set after the selection moved, and followed by seguir, because the selection handler was
  // silenced and did not load the empty lines of the new row.
  m_editCab = linha;
  seguir();
  StatusPainel[0]->setText(QStringLiteral("Inclusão"));
  // Runs last and on the element inside m_cab, so defaults filled in by the screen stay in the
  // row.
  NovoCabecalho(m_cab.back());
  DbgMovimento->setFocus();
}

// Saves the header being edited and returns true when the caller may go on, which includes having
// nothing to save. False means the row is still being edited and the user has been told or must
// correct it.
bool TMovimentoLume::GravarCabecalho() {
  if (m_editCab < 0 || m_editCab >= int(m_cab.size())) {
    m_editCab = -1;
    return true;
  }
  const int linha = m_editCab;
  // Saving works on a copy, so a database failure leaves the row in m_cab just as it was typed.
  TCabecalhoLume c = m_cab[size_t(linha)];
  if (!AntesGravarCabecalho(c)) {
    // The check may have changed fields even though it refused, so its version is kept and shown.
    m_cab[size_t(linha)] = c;
    MostrarCabecalho(linha);
    return false;
  }
  TMovimentoLumeDados::Gravacao g;
  try {
    g = m_dados.GravarCabecalho(c);
    // Read back by the Recno the save left in c, to show the row as the table now holds it. If it
    // is not found, the copy that was saved is used.
    if (auto lido = m_dados.Cabecalho(c.Recno)) c = *lido;
  } catch (const ErroBanco& e) {
    Erro(QStringLiteral(", o lançamento não foi gravado: ") + e.Mensagem, DbgMovimento);
    return false;
  }
  m_cab[size_t(linha)] = c;
  // Cleared before DepoisGravarCabecalho runs, so a save started from there finds nothing pending
  // and does not repeat this one.
  m_editCab = -1;
  MostrarCabecalho(linha);
  StatusPainel[0]->setText(QStringLiteral("Gravado"));
  DepoisGravarCabecalho(m_cab[size_t(linha)], g);
  RelerParcelas();
  return true;
}

// Same contract as GravarCabecalho: true when nothing is pending or the save worked. A refused
// line stays in edit with its typing.
bool TMovimentoLume::GravarLinha() {
  if (m_editLin < 0 || m_editLin >= int(m_lin.size())) {
    m_editLin = -1;
    return true;
  }
  TLinhaLume& l = m_lin[size_t(m_editLin)];
  if (l.Tanque.trimmed().isEmpty()) {
    Erro(QStringLiteral(", Tanque não Pode Ficar em Branco. Verifique !!!"), DbgMovDet);
    return false;
  }
  try {
    m_dados.GravarLinha(l);
  } catch (const ErroBanco& e) {
    Erro(QStringLiteral(", o lançamento não foi gravado: ") + e.Mensagem, DbgMovDet);
    return false;
  }
  m_editLin = -1;
  // The header's totals followed the line.
  const int atual = DbgMovimento->currentRow();
  // The typed values in m_cab are replaced by the stored ones, so the header has to be saved
  // before its lines, as GravarClick does.
  if (TCabecalhoLume* c = Atual())
    if (auto lido = m_dados.Cabecalho(c->Recno)) *c = *lido;
  MostrarCabecalho(atual);
  StatusPainel[0]->setText(QStringLiteral("Gravado"));
  return true;
}

// Saves the header and then the line, and stops at the first refusal. Afterwards it may offer to
// enter the payment.
void TMovimentoLume::GravarClick() {
  if (!GravarCabecalho()) return;
  // Both are noted beforehand, because GravarLinha clears the edit mark and seguir rebuilds the
  // grid.
  const bool linhaEditada = m_editLin >= 0;
  const int linha = DbgMovDet->currentRow();
  if (!GravarLinha()) return;
  if (linhaEditada) {
    seguir();
    if (linha >= 0 && linha < DbgMovDet->rowCount()) DbgMovDet->setCurrentCell(linha, DbgMovDet->currentColumn());
  }
  TCabecalhoLume* c = Atual();
  if (!c || c->Numero.isEmpty()) return;
  // A purchase saved from its header is not asked about payment yet, since the lines usually come
  // next; the question waits until the user is in the lines.
  if (m_tipo == QLatin1String("2") && !m_naLinhas) return;
  RelerParcelas();
  // The question needs a document without instalments and with a positive total, so a zero total
  // or one already paid for passes in silence.
  if (m_parc.empty() && c->Total > 0 &&
      MostrarMensagem(apelido() + QStringLiteral(", Gostaria de Lançar o Pagamento Agora ?"), kResponda,
                      QStringLiteral("?")) == QLatin1String("SIM"))
    ComoPagarClick();
}

void TMovimentoLume::CancelarClick() {
  if (m_naLinhas) {
    // All lines are read again, which undoes the typing and removes a new line that was not saved.
    if (m_editLin >= 0) seguir();
    return;
  }
  DesfazerCabecalho();
}

void TMovimentoLume::AlterarClick() {
  if (!Alterar->isEnabled() || !Atual()) return;
  // The row counts as being edited before a cell changes, so leaving it goes through the save and
  // its checks.
  m_editCab = DbgMovimento->currentRow();
  StatusPainel[0]->setText(QStringLiteral("Alteração"));
  DbgMovimento->setFocus();
}

void TMovimentoLume::RefreshClick() {
  if (m_naLinhas) {
    seguir();
    return;
  }
  const int linha = DbgMovimento->currentRow();
  listar();
  // The row is found again by position, not by document, so after rows were added or removed it
  // may be a different one. If the position no longer exists, the first row stays selected.
  if (linha >= 0 && linha < DbgMovimento->rowCount()) DbgMovimento->setCurrentCell(linha, DbgMovimento->currentColumn());
}

void TMovimentoLume::ExcluirClick() {
  // Deletes the selected line or header after a confirmation. Answers other than "SIM" leave
  // everything as it is.
  if (!Excluir->isEnabled()) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    if (m_naLinhas) {
      const int l = DbgMovDet->currentRow();
      if (l < 0 || l >= int(m_lin.size())) return;
      // A line that was never saved has nothing to delete in the table; the reload by seguir is
      // enough to make it vanish.
      if (m_lin[size_t(l)].Recno) m_dados.ExcluirLinha(m_lin[size_t(l)].Recno);
      m_editLin = -1;
      // Deleting a line changes the document's totals in the table, so the header is read back
      // before it is repainted.
      if (TCabecalhoLume* c = Atual())
        if (auto lido = m_dados.Cabecalho(c->Recno)) *c = *lido;
      MostrarCabecalho(DbgMovimento->currentRow());
      seguir();
      return;
    }
    TCabecalhoLume* c = Atual();
    if (!c) return;
    if (!c->Recno) {
      // A new header is marked as the edited one so that DesfazerCabecalho removes that very row
      // from the list.
      m_editCab = DbgMovimento->currentRow();
      DesfazerCabecalho();
      return;
    }
    // False means lines still hang from the document. The focus goes to them because they have to
    // be deleted first.
    if (!m_dados.ExcluirCabecalho(c->Recno)) {
      Erro(m_tipo == QLatin1String("2")
               ? QStringLiteral(", Não é possível excluir a compra pois ainda existem Lançamentos associados abaixo.")
               : QStringLiteral(", Não é possível excluir a venda pois ainda existem Lançamentos associados abaixo."),
           DbgMovDet);
      return;
    }
  } catch (const ErroBanco& e) {
    Erro(QStringLiteral(", a exclusão não foi gravada: ") + e.Mensagem);
    return;
  }
  listar();
}

void TMovimentoLume::ComoPagarClick() {
  // Opens the payment dialog for the selected document. The header is saved first, because payment
  // is filed under its number and uses its stored data.
  if (!GravarCabecalho()) return;
  TCabecalhoLume* atual = Atual();
  if (!atual || atual->Numero.isEmpty()) return;
  const TCabecalhoLume c = *atual;
  RelerParcelas();
  // Payment can be generated once for a document; existing instalments must first be deleted in
  // the finance module.
  if (!m_parc.empty()) {
    Erro(QStringLiteral(" não é possível gerar pagamento pois já existem pagamentos associados a esta Nota, "
                        "para tal é necessário excluir todos os pagamentos referentes a [") +
         c.Numero + QStringLiteral("] no Módulo Financeiro."));
    return;
  }
  TFormProceda& p = hub();
  {
    // The dialog lives in this inner block, so it is destroyed before the instalments are read
    // again below.
    TPagamentoVenda pagamento(this);
    pagamento.Os.Connection = &p.VarnelRede;
    // The company joins the condition when the header has one; without it the document is found by
    // number alone.
    pagamento.Os.SetSQL(QStringLiteral("select * from moviment where Numero=") + LiteralSql(c.Numero) +
                        (c.Empresa.isEmpty() ? QString() : QStringLiteral(" and Empresa=") + LiteralSql(c.Empresa)));
    try {
      pagamento.Os.Open();
    } catch (const ErroBanco& e) {
      // A failure here goes to the log and the dialog still opens.
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    if (Receber()) {
      pagamento.EnviarParaContas->setText(
          QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas"));
    } else {
      pagamento.EnviarParaContas->setText(QStringLiteral("F8 - Distribua os Valores acima para Contas a Pagar / Pagas"));
    }
    const bool receber = Receber();
    // A sale with an invoice is filed under the invoice number. With NF "001234" and Numero
    // "000077", a sale uses 001234 and a purchase 000077; a sale with a blank NF uses 000077 as
    // well.
    const QString documento = receber && !c.NF.trimmed().isEmpty() ? c.NF.trimmed() : c.Numero;
    // Receber() picks the set of accounts and the payment form for sales or for purchases, and
    // sales alone get the "Conta" option. Every argument that depends on it must switch together.
    pagamento.PagamentoMostrar(c.Empresa, documento, receber ? VendaCustoPrincipal : CompraCustoPrincipal,
                               receber ? VendaCustoSecundario : CompraCustoSecundario,
                               receber ? VendaContaCliente : CompraContaCliente,
                               receber ? VendaFormaPagamento : CompraFormaPagamento, QString(), QString(),
                               receber ? QStringLiteral("Vista-Pre-Cartao-Conta") : QStringLiteral("Vista-Pre-Cartao"),
                               c.Cliente, c.Funcionario, RotinasData::TextoParaData(p.DataDisplay.Text.left(10)), 0, 0,
                               QString(), p.NumeroCaixa.Text);
  }
  RelerParcelas();
  DbgMovimento->setFocus();
}

void TMovimentoLume::NotaFiscalClick() {
  // Prepares the invoice for the selected document and hands over to the invoice module. A
  // purchase is saved first, and a refused save stops it.
  if (m_tipo == QLatin1String("2") && !GravarCabecalho()) return;
  TCabecalhoLume* atual = Atual();
  if (!atual) return;
  const TCabecalhoLume c = *atual;
  if (c.Total <= 0) {
    RecusaNota(apelido() + (m_tipo == QLatin1String("2") ? QStringLiteral(" O Total a Pagar está Zerado!!!  Verifique Por Favor.")
                                              : QStringLiteral(", O Total a Pagar está Zerado !!!")));
    return;
  }
  const QString unidade = UnidadeNota(c);
  // An empty unit means the invoice is not to go on; no message is given at this point.
  if (unidade.isEmpty()) return;
  TFormProceda& p = hub();
  QString numero;
  if (!c.NF.trimmed().isEmpty()) {
    // A typed invoice number has to convert to the printed form; if not, the cursor goes to that
    // cell. A blank one takes the next number from the sequence further down.
    const auto impresso = RegrasMovimentoLume::NumeroNotaImpressa(c.NF);
    if (!impresso) {
      RecusaNota(apelido() + (m_tipo == QLatin1String("2") ? QStringLiteral(" O Número [") : QStringLiteral(", O Número [")) + c.NF +
                 (m_tipo == QLatin1String("2") ? QStringLiteral("] não é um número de Nota Fiscal Válido.")
                                                 : QStringLiteral("] não é um número de Nota Fiscal Válido !!!")));
      SelecionarCab(QStringLiteral("nf"));
      return;
    }
    numero = *impresso;
  } else {
    numero = p.ProximoNumero(c.Empresa, QStringLiteral("NFP"), QStringLiteral("moviment"));
  }
  const auto tanque = m_dados.Tanque(c.Tanque);
  try {
    TConsulta w(&p.Tmp);
    // The call to the invoice module carries no item data, so the one item travels in this table.
    // The delete comes first, otherwise items of an earlier invoice would be printed too.
    w.SetSQL(QStringLiteral("delete from detalhe"));
    w.ExecSQL();
    w.SetSQL(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,precovenda,classificacaofiscal,qtde) values "
                            "(:m,:m2,:u,:p,:cf,:q)"));
    // The tank may not be found, and then the material goes in blank instead of stopping the
    // invoice.
    w.ParamByName(QStringLiteral("m")) = tanque ? tanque->Material : QString();
    w.ParamByName(QStringLiteral("m2")) = tanque ? tanque->Material : QString();
    w.ParamByName(QStringLiteral("u")) = unidade;
    w.ParamByName(QStringLiteral("p")) = c.PrecoLitro;
    w.ParamByName(QStringLiteral("cf")) = c.ClassificacaoFiscal;
    w.ParamByName(QStringLiteral("q")) = c.TotalLitros;
    w.ExecSQL();
    // Inside the same try, so a database error in the screen's own preparation also stops before
    // the module opens.
    AntesNota(c);
  } catch (const ErroBanco& e) {
    Erro(QStringLiteral(", a nota não foi preparada: ") + e.Mensagem);
    return;
  }
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"),
                            {numero, c.Empresa, c.Numero, QStringLiteral("LumeNegro"), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("0"),
                             m_tipo == QLatin1String("2") ? QStringLiteral("LumeCompra") : QStringLiteral("LumeVenda")});
  DepoisNota();
  // Read again so that changes made to the document while the invoice was issued appear in the
  // list.
  listar();
  DbgMovimento->setFocus();
}

void TMovimentoLume::ImprimirClick() {
  if (!Imprimir->isEnabled()) return;
  TGenerico01& g = PrepararListagemLume(8);
  Listagem(g);
  TConsulta lista;
  try {
    // The same order and filter as listar, so the printed list has the documents shown on screen.
    // The query runs afresh and does not include typing that has not been saved.
    lista = m_dados.ConsultaCabecalhos(m_ordem, m_filtrado ? &m_filtro : nullptr, m_todos);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
    return;
  }
  FocoAposImpressao = DbgMovimento;
  // Not used by name again, but it has to stay alive while the preview runs, so it must not be
  // moved into an inner block.
  const TDadosDaLista dados(*g.PrGenerico01, lista);
  // The preview closes the listing's template when it closes, not this window.
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

void TMovimentoLume::DbgTitleClick(int coluna) {
  if (coluna < 0 || coluna >= int(m_colCab.size())) return;
  // Saved before the order changes, because listar drops unsaved typing. If the save is refused,
  // the old order stays.
  if (!GravarCabecalho()) return;
  m_ordem = m_colCab[size_t(coluna)].Campo;
  m_colunaOrdem = coluna;
  listar();
}

// --- filter ---------------------------------------------------------------------------

void TMovimentoLume::FiltroClick() {
  // The pending header is saved before the panel opens, as applying or cancelling the filter
  // reloads the list.
  if (!GravarCabecalho()) return;
  m_barraAntes.clear();
  for (QToolButton* b : m_barra->findChildren<QToolButton*>()) m_barraAntes << b->isEnabled();
  // The bar is disabled as a whole, so the commands cannot run against the list while the panel is
  // open.
  m_barra->setEnabled(false);
  DbgMovimento->setEnabled(false);
  PnFiltrar->setParent(this);
  PnFiltrar->adjustSize();
  PnFiltrar->move((width() - PnFiltrar->width()) / 2, (height() - PnFiltrar->height()) / 2);
  PnFiltrar->show();
  PnFiltrar->raise();
  (m_tipo == QLatin1String("2") ? FTEmpresa : FTDataIni)->setFocus();
}

void TMovimentoLume::fecharFiltro() {
  // Qt keeps apart the buttons that were disabled one by one, so enabling the bar does not give
  // back commands that FormShow withheld for lack of rights.
  m_barra->setEnabled(true);
  DbgMovimento->setEnabled(true);
  PnFiltrar->hide();
  DbgMovimento->setFocus();
}

void TMovimentoLume::FiltrarClick() {
  TFiltroLume f;
  const auto dia = [](QLineEdit* e) {
    // A day part above zero marks the date as typed: "05/03/2024" gives 5 and is parsed, while an
    // empty mask gives no date and leaves that end of the period open.
    return RotinasNumero::TextoParaInteiro(e->text().left(2)) > 0 ? DiaDigitadoLume(e->text()) : QDate();
  };
  f.Inicio = dia(FTDataIni);
  f.Fim = dia(FTDataFim);
  if (m_tipo == QLatin1String("1")) {
    // The forecourt's invoice bounds are six digits; a bound that is not a
    // number is said, not run.
    for (QLineEdit* e : {FTNotaFiscalIni, FTNotaFiscalFim}) {
      if (e->text().trimmed().isEmpty()) continue;
      const auto seis = RegrasMovimentoLume::SeisZerosFiltro(e->text());
      if (!seis) {
        Erro(QStringLiteral(", a Nota Fiscal [") + e->text().trimmed() + QStringLiteral("] não é um número válido !!!"), e);
        // Returns before m_filtro is touched, so the filter in force stays and the panel remains
        // open on the wrong field.
        return;
      }
      e->setText(*seis);
    }
  }
  f.NfDe = FTNotaFiscalIni->text().trimmed();
  f.NfAte = FTNotaFiscalFim->text().trimmed();
  f.Serie = FTSerie->text().trimmed();
  // This field is shown for purchases alone, so on other types its text is not taken into the
  // filter.
  if (m_tipo == QLatin1String("2")) f.Numero = FTNumero->text().trimmed();
  f.Bomba = FTBomba->text().trimmed();
  f.Empresa = FTEmpresa->text().trimmed();
  f.Cliente = FTCliente->text().trimmed();
  f.Funcionario = FTFuncionario->text().trimmed();
  // Built in a local variable and copied here in one go, after the checks have passed.
  m_filtro = f;
  m_filtrado = true;
  m_todos = false;
  listar();
  FiltroOn->show();
  FiltroOff->hide();
  fecharFiltro();
}

void TMovimentoLume::FiltroCancelarClick() {
  for (QLineEdit* e : {FTDataIni, FTDataFim, FTEmpresa, FTBomba, FTCliente, FTFuncionario, FTNotaFiscalIni,
                       FTNotaFiscalFim, FTSerie, FTNumero})
    e->clear();
  FiltroOn->hide();
  FiltroOff->show();
  // m_filtro keeps its old contents, but with this flag off listar passes null in its place.
  m_filtrado = false;
  // For type "1" the list without a filter is asked for in full; for purchases m_todos stays off.
  m_todos = m_tipo == QLatin1String("1");
  listar();
  fecharFiltro();
}

// Closes the panel and keeps both the typed fields and the filter in force.
void TMovimentoLume::FiltroSaidaClick() { fecharFiltro(); }

void TMovimentoLume::SaidaClick() { close(); }

// --- keys -----------------------------------------------------------------------------

void TMovimentoLume::enterNaGrade(QTableWidget* grade) {
  // Moves to the next visible column, or saves when the cursor is on the saving column. A screen
  // may name that column; a negative answer means the last visible one.
  const bool cab = grade == DbgMovimento;
  const int grava = cab ? ColunaGravaCab() : ColunaGravaLin();
  const int ultima = grava >= 0 ? grava : [&] {
    // With ten columns and the last two hidden, u goes from 9 to 8 to 7, and column 7 is the one
    // that saves.
    int u = grade->columnCount() - 1;
    while (u > 0 && grade->isColumnHidden(u)) --u;
    return u;
  }();
  int c = grade->currentColumn();
  if (c == ultima) {
    GravarClick();
    // On a purchase the header's last column leads on to its lines once
    // it is saved, as nothing else takes the keys there.
    if (cab && m_tipo == QLatin1String("2") && !CabecalhoEmEdicao() && Atual() && !Atual()->Numero.isEmpty())
      IrParaLinhas();
    return;
  }
  // Steps at least once and then over hidden columns. If none is left to the right, the cursor
  // stays where it is.
  do ++c;
  while (c < grade->columnCount() && grade->isColumnHidden(c));
  if (c < grade->columnCount()) grade->setCurrentCell(grade->currentRow(), c);
}

void TMovimentoLume::IrParaLinhas() {
  // Taking the focus normally sets m_naLinhas through eventFilter. The block below does the same
  // when the focus event did not do it.
  DbgMovDet->setFocus();
  if (!m_naLinhas) {
    m_naLinhas = true;
    EntrarNasLinhas();
    // EntrarNasLinhas can turn the flag off again, and then no line is opened.
    if (!m_naLinhas) return;
  }
  TCabecalhoLume* c = Atual();
  if (!c || c->Numero.isEmpty()) return;
  // A document without lines gets its first one at once.
  if (m_lin.empty() && Incluir->isEnabled()) {
    // m_naLinhas is already on at this point, so IncluirClick adds a line and not another header.
    IncluirClick();
    return;
  }
  if (DbgMovDet->currentRow() < 0 && DbgMovDet->rowCount() > 0) DbgMovDet->setCurrentCell(0, 0);
}

void TMovimentoLume::IrParaCabecalho() {
  // A new line left untouched is dropped; any other is saved first.
  if (m_editLin >= 0 && m_editLin < int(m_lin.size()) && !m_lin[size_t(m_editLin)].Recno &&
      m_lin[size_t(m_editLin)].Tanque.trimmed().isEmpty())
    seguir();
  else if (!GravarLinha())
    return;
  // Reached once nothing is pending in the lines; a refused save returns earlier and keeps the
  // user there.
  m_naLinhas = false;
  DbgMovimento->setFocus();
}

// Opens the F3 or F4 lookup of the current column. True means the key was dealt with, even if
// nothing was chosen; false lets it go on, as when the column has no such lookup.
bool TMovimentoLume::pesquisar(QTableWidget* grade, bool f4) {
  const bool cab = grade == DbgMovimento;
  const int coluna = grade->currentColumn();
  const int linha = grade->currentRow();
  const std::vector<TColunaLume>& colunas = cab ? m_colCab : m_colLin;
  if (coluna < 0 || coluna >= int(colunas.size()) || linha < 0) return false;
  const TColunaLume& k = colunas[size_t(coluna)];
  if ((f4 ? k.TabelaF4 : k.TabelaF3).isEmpty()) return false;
  ArgumentosPesquisaF3 a;
  a.Tabela = f4 ? k.TabelaF4 : k.TabelaF3;
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = f4 ? k.ColunaF4 : k.ColunaF3;
  // F4 can carry two extra columns in one text: "a,b" gives "a" here and "b" as Coluna3. F3 has a
  // single one.
  a.Coluna2 = f4 ? k.ExtraF4.section(QLatin1Char(','), 0, 0) : k.ExtraF3;
  a.Coluna3 = f4 ? k.ExtraF4.section(QLatin1Char(','), 1, 1) : QString();
  a.Titulo = f4 ? k.TituloF4 : k.TituloF3;
  a.ColunaRetorno = a.Coluna1;
  // Plates are searched among those of the customer in the same row, so the customer has to be
  // filled in first.
  if (!f4 && cab && k.Campo.compare(QLatin1String("placa"), Qt::CaseInsensitive) == 0) {
    const QString cliente = m_cab[size_t(linha)].Cliente;
    if (cliente.trimmed().isEmpty()) {
      MostrarMensagem(QStringLiteral("Selecione o Cliente Primeiro"), kAtencao, QStringLiteral("OK"));
      return true;
    }
    a.Condicao = QStringLiteral("where Cliente = ") + LiteralSql(cliente);
  }
  QString escolhida;
  // The lookup writes into this local variable, which is read as soon as the call returns, so the
  // choice has to be made by then.
  a.Resultado = &escolhida;
  hub().PesquisaF3(a);
  if (!escolhida.isEmpty()) {
    // The handlers are not silenced here, so the chosen code goes through the same parsing and
    // checks as a typed one before the cursor moves on.
    grade->item(linha, coluna)->setText(escolhida);
    enterNaGrade(grade);
  }
  return true;
}

// Central point for keys and focus of the grids and filter fields. Returning true swallows the
// key; what is not handled goes on to Qt.
bool TMovimentoLume::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    // Covers entry by mouse as well as by key. The flag is tested first so that a later return of
    // the focus, such as after closing a cell editor, does not run EntrarNasLinhas again.
    if (objeto == DbgMovDet && !m_naLinhas) {
      m_naLinhas = true;
      EntrarNasLinhas();
    } else if (objeto == DbgMovimento) {
      m_naLinhas = false;
    }
  }
  if (evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  ReiniciarTempoFilme();
  auto* k = static_cast<QKeyEvent*>(evento);
  // Enter in a panel's field moves to the next; Esc closes the filter panel
  // (elsewhere the screen).
  if (qobject_cast<QLineEdit*>(objeto) || qobject_cast<QComboBox*>(objeto)) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      if (PnFiltrar->isVisible()) FiltroSaidaClick();
      else SaidaClick();
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  auto* grade = qobject_cast<QTableWidget*>(objeto);
  // Keys typed in a cell editor also arrive with the grid as their object, because the delegate
  // replays them that way.
  if (grade != DbgMovimento && grade != DbgMovDet) return QWidget::eventFilter(objeto, evento);
  const std::vector<TColunaLume>& colunas = grade == DbgMovimento ? m_colCab : m_colLin;
  const int coluna = grade->currentColumn();
  // Ctrl+Tab passes between the header and its lines (Tab walks a grid's
  // cells).
  if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier)) {
    if (grade == DbgMovimento) IrParaLinhas();
    else IrParaCabecalho();
    return true;
  }
  switch (k->key()) {
    case Qt::Key_Escape: SaidaClick(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: enterNaGrade(grade); return true;
    case Qt::Key_Insert:
      if (Incluir->isVisible()) IncluirClick();
      // Swallowed even when the button is hidden, so Insert has no other effect in the grids.
      return true;
    case Qt::Key_F3:
    case Qt::Key_F4:
      if (pesquisar(grade, k->key() == Qt::Key_F4)) return true;
      // A column without a lookup leaves the key to the grid's normal handling.
      break;
    default:
      if (grade == DbgMovimento && coluna >= 0 && coluna < int(colunas.size()) && !k->text().isEmpty() &&
          k->text().at(0).isPrint() &&
          colunas[size_t(coluna)].Campo.compare(QLatin1String("numero"), Qt::CaseInsensitive) == 0) {
        // The number cell opens no editor, so without this message typing in it would seem to be
        // ignored. Keys that produce no printable character, such as the arrows, pass through.
        Erro(QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
        return true;
      }
  }
  return QWidget::eventFilter(objeto, evento);
}
