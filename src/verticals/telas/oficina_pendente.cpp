/*
 * Lists service orders and quotes in a dialog, narrows and sorts them, and hands the chosen number
 * back to the service screen. The filter fields become a condition, the condition becomes a query,
 * and the opened query goes to the grid's model, whose current row then drives the vehicle,
 * payment and note panes below. That condition is kept between calls: sorting and the printed
 * heading reuse it without reading the fields again. The model, the number search and the listings
 * share one query object with one record cursor, so each read places the cursor first and a walk
 * over the list puts it back. The widgets must exist before the constructor fills them, and the
 * first query waits until the window is shown.
 */
#include "verticals/telas/oficina_pendente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "printing/pre_impressao_relatorio.h"
#include "printing/pre_imprime.h"
#include "reports/generico01.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"
#include "stock/dados/consulta_dados.h"
#include "verticals/telas/cadastro_comum.h"
#include "verticals/telas/listagem_analitica.h"
#include "verticals/telas/oficina_servico.h"

using AtalhosHub::hub;

namespace {

namespace RP = RegrasPendentesOs;

// Makes a named search field. With `maiusculas` set, typed text is raised to capitals as it is
// entered; the masked date fields switch this off, as they take only digits.
QLineEdit* pendenteCampo(QWidget* pai, const char* nome, bool maiusculas = true) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  if (maiusculas)
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      // setText() sends the cursor to the end, so its place is saved and restored; otherwise a
      // letter typed in the middle of a word would throw the user to its end. The handler listens
      // to textEdited, which setText() does not emit, so it does not call itself.
      const int pos = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(pos);
    });
  return e;
}

// Detail fields are read-only and take no focus, so Tab and the focusNextChild() calls of the
// Enter handling pass over them.
QLineEdit* pendenteSoLeitura(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// The working date is the one the hub displays; the computer's date stands in when that text is
// empty or is not a full dd/MM/yyyy date.
QDate pendenteHoje() {
  const QDate d = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

// Nineteen characters are exactly "dd/MM/yyyy hh:mm:ss" (10 + 1 + 8), so anything shown after the
// seconds is cut before parsing. If the text still does not parse, the hub's date is joined with
// the computer's time, which keeps the day in step with pendenteHoje().
QDateTime pendenteAgora() {
  const QDateTime d = QDateTime::fromString(hub().DataHoraDisplay.Text.left(19), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  return d.isValid() ? d : QDateTime(pendenteHoje(), QTime::currentTime());
}

// The list's column names the grid may sort by.
bool pendenteColunaValida(const QString& c) {
  // The name goes on to SqlPendentes() as the sort field, so a single character outside ASCII
  // letters, digits and the underscore refuses it. "PREVISAOSERVICO" passes; a name with an
  // accent, a space or a comma does not.
  for (const QChar ch : c)
    if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char('_')) return false;
  // An empty name gets through the loop untested, so it is refused here.
  return !c.isEmpty();
}

}  // namespace

// ---------------------------------------------------------------------------
// The list's model

void TModeloPendentes::Definir(std::shared_ptr<TConsulta> lista) {
  // Swaps the query behind the grid and looks up, once per list, which field feeds each column. A
  // column the query does not return keeps index -1 and prints blank. A null or unopened list is
  // accepted: every index is -1 and rowCount() gives 0.
  beginResetModel();
  m_lista = std::move(lista);
  // `m_indices` must stay parallel to `Colunas`, one entry per column in the same order, because
  // data() uses the grid's column number on both.
  m_indices.clear();
  for (const Coluna& c : Colunas) {
    int indice = -1;
    if (m_lista && m_lista->Active())
      for (int i = 0; i < m_lista->FieldCount(); ++i)
        if (m_lista->FieldInfo(i).Nome.compare(c.Campo, Qt::CaseInsensitive) == 0) indice = i;
    m_indices.push_back(indice);
  }
  endResetModel();
}

// Reads by field name, so it also reaches fields that have no grid column, such as the total. Rows
// count from 0 and records from 1: row 0 is record 1. The call leaves the shared cursor on that
// record; a row outside the list gives an empty value and does not move it.
QVariant TModeloPendentes::Valor(int linha, const QString& campo) const {
  if (!m_lista || linha < 0 || linha >= m_lista->RecordCount()) return {};
  m_lista->SetRecNo(linha + 1);
  return LerValor(*m_lista, campo);
}

QString TModeloPendentes::Texto(int linha, const QString& campo) const {
  if (!m_lista || linha < 0 || linha >= m_lista->RecordCount()) return {};
  m_lista->SetRecNo(linha + 1);
  return LerTexto(*m_lista, campo);
}

// A table has no child rows, so a valid parent gives 0. An unopened list also counts as empty,
// which is how a failed query shows up as an empty grid.
int TModeloPendentes::rowCount(const QModelIndex& pai) const {
  return pai.isValid() || !m_lista || !m_lista->Active() ? 0 : m_lista->RecordCount();
}

int TModeloPendentes::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(Colunas.size()); }

// Answers the view cell by cell. It moves the list's cursor to the asked row each time, so a
// repaint can change the current record under code that walks the list.
QVariant TModeloPendentes::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || !m_lista || indice.row() >= m_lista->RecordCount()) return {};
  const int coluna = m_indices.at(size_t(indice.column()));
  m_lista->SetRecNo(indice.row() + 1);
  // Lower-cased because the column names are spelt in both cases ("DATA", "operador"), while the
  // comparisons below are written in lower case.
  const QString campo = Colunas.at(size_t(indice.column())).Campo.toLower();
  switch (papel) {
    case Qt::DisplayRole: {
      // The column exists in the grid but the query did not return its field, so the cell stays
      // blank.
      if (coluna < 0) return {};
      const TCampo f = m_lista->Fields(coluna);
      if (f.IsNull()) return QString();
      if (campo == QLatin1String("data")) return f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
      if (campo == QLatin1String("previsaoservico") || campo == QLatin1String("conclusaoservico"))
        return f.AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
      return f.AsString();
    }
    case Qt::TextAlignmentRole:
      if (campo == QLatin1String("data") || campo == QLatin1String("previsaoservico") ||
          campo == QLatin1String("conclusaoservico"))
        return int(Qt::AlignCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      // A field that is absent or null gives an invalid date-time, so CorDaOrdem() receives "no
      // date" in one form only.
      const auto dataHora = [this](const char* c) {
        const std::optional<TCampo> f = m_lista->FindField(QString::fromLatin1(c));
        return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
      };
      // The row's colour depends on its dates, its operator and `Agora`, the moment set when the
      // list was opened. All rows are therefore judged against the same instant, and a row does
      // not turn late by itself until the list is opened again.
      const RP::CorPendente cor = RP::CorDaOrdem(dataHora("previsaoservico"), dataHora("conclusaoservico"),
                                                 LerTexto(*m_lista, QStringLiteral("operador")), Agora);
      if (papel == Qt::BackgroundRole) {
        // 33023 is 0x0080FF with blue in the high byte, which is red 0xFF, green 0x80, blue 0
        // here. A preventive order gets this orange behind black text; late and executed orders
        // get white behind coloured text; a normal one returns nothing and keeps the grid's own
        // colours.
        if (cor == RP::CorPendente::Preventiva) return QColor(0xFF, 0x80, 0x00);  // 33023
        if (cor != RP::CorPendente::Normal) return QColor(Qt::white);
        return {};
      }
      switch (cor) {
        case RP::CorPendente::Atrasado:
          return QColor(0xFF, 0, 0);
        case RP::CorPendente::Executado:
          return QColor(0, 0x80, 0);
        case RP::CorPendente::Preventiva:
          return QColor(Qt::black);
        case RP::CorPendente::Normal:
          break;
      }
      return {};
    }
    default:
      return {};
  }
}

// Titles are read from `Colunas` at each request, so a caption changed there appears at the next
// repaint. Rows have no heading.
QVariant TModeloPendentes::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || secao < 0 || secao >= int(Colunas.size())) return {};
  if (papel == Qt::DisplayRole) return Colunas.at(size_t(secao)).Titulo;
  return {};
}

// ---------------------------------------------------------------------------
// Creation

TOficinaPendente::TOficinaPendente(TOficinaServico* servico, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_servico(servico) {
  setObjectName(QStringLiteral("TOficinaPendente"));
  setWindowTitle(QStringLiteral("Relação de Serviços"));
  // Closing the window also deletes it, so whoever opens it must not keep using the pointer after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  // Both queries live as long as the window and are reopened for each current row. Without the
  // main form they are built with no connection, and MostrarAtual() returns before using them.
  Pagamentos = std::make_unique<TConsulta>(FormProceda ? &hub().VarnelRede : nullptr);
  Veiculo = std::make_unique<TConsulta>(FormProceda ? &hub().VarnelRede : nullptr);
  const bool multi = FormProceda && hub().MultiEmpresa.Text == QLatin1String("S");
  // The columns are complete before montar() attaches the model, since the grid's header takes its
  // sections from them. The company column goes in second, and only for several companies, so code
  // must find columns by `Campo` and not by a fixed position.
  Modelo.Colunas = {{QStringLiteral("NUMERO"), QStringLiteral("Número"), 10}};
  if (multi) Modelo.Colunas.push_back({QStringLiteral("EMPRESA"), QStringLiteral("Emp"), 0});
  // The last number of each entry is its share of the grid's width: 10 for the number and 84 for
  // the columns from NF to technician make 94. Company and operator have share 0 and go to the
  // width calculation with just their minimum.
  Modelo.Colunas.insert(Modelo.Colunas.end(),
                        {{QStringLiteral("NF"), QStringLiteral("NF"), 6},
                         {QStringLiteral("TIPOSERVICO"), QStringLiteral("Situação"), 10},
                         {QStringLiteral("DATA"), QStringLiteral("Data"), 7},
                         {QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), 20},
                         {QStringLiteral("PLACA"), legendaPlaca(), 8},
                         {QStringLiteral("PREVISAOSERVICO"), QStringLiteral("Previsão"), 12},
                         {QStringLiteral("CONCLUSAOSERVICO"), QStringLiteral("Conclusão"), 12},
                         {QStringLiteral("VENDEDOR"), QStringLiteral("Técnico"), 9},
                         {QStringLiteral("operador"), QStringLiteral("Operador"), 0}});
  montar();
  // Hiding the company box has an effect beyond its looks: FormShow() and Filtrar() ask whether it
  // is visible to decide if the company takes part.
  LbEmpresa->setVisible(multi);
  CbEmpresa->setVisible(multi);
  // The situation and company boxes, a blank first.
  for (const auto& [caixa, sql] : {std::pair{CbTipoServico, QStringLiteral("select distinct descricao from tiposer order by descricao")},
                                   std::pair{CbEmpresa, QStringLiteral("select distinct descricao from empresa order by descricao")}}) {
    // The blank item becomes the current one as soon as it is added and stays so while the box
    // fills, so the first filter receives an empty text unless FormShow() selects the default
    // company.
    caixa->addItem(QString());
    if (!FormProceda) continue;
    // Each box has its own try: a failed query is logged, that box keeps what it already had, at
    // least the blank, and the window still opens.
    try {
      TConsulta q = AbrirConsulta(hub().VarnelRede, sql, {});
      for (q.First(); !q.Eof(); q.Next()) caixa->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
  }
  TipoImpressao->setCurrentRow(0);
  // Replaces the fixed "Total R$" that montar() wrote with the currency symbol of the
  // configuration.
  LbTotal->setText(QStringLiteral("Total ") + (FormProceda ? hub().Moeda.Text : QStringLiteral("R$")));
  ReiniciarTempoAoMover(this);
  LigarSocorro(this);
}

TOficinaPendente::~TOficinaPendente() {
  // The model is a member and is destroyed before the grid, a child widget that the base class
  // deletes later. Dropping the list first leaves the grid with no rows to ask about during that
  // time.
  Modelo.Definir(nullptr);
  Pagamentos->Close();
  Veiculo->Close();
}

// The plate's caption follows the service screen's label, as a workshop may call that field
// something else. Opened without a service screen, the window says "Placa".
QString TOficinaPendente::legendaPlaca() const {
  return m_servico ? m_servico->LbPlaca->text() : QStringLiteral("Placa");
}

void TOficinaPendente::montar() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  raiz->setSpacing(3);
  auto* topo = new QGridLayout;
  topo->setHorizontalSpacing(4);
  topo->setVerticalSpacing(2);
  raiz->addLayout(topo);
  // Each pair takes two cells, the label in an even column and the field in the next odd one,
  // which is why only columns 1, 3, 5 and 7 are stretched further down. `rotulo` is passed for the
  // labels that are changed or hidden later.
  const auto par = [&](int linha, int coluna, const QString& texto, QWidget* campo, QLabel** rotulo = nullptr) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(campo);
    topo->addWidget(l, linha, coluna);
    topo->addWidget(campo, linha, coluna + 1);
    if (rotulo) *rotulo = l;
  };
  ClienteBusca = pendenteCampo(this, "ClienteBusca");
  NotaFiscalBusca = pendenteCampo(this, "NotaFiscalBusca");
  PlacaBusca = pendenteCampo(this, "PlacaBusca");
  FuncionarioBusca = pendenteCampo(this, "FuncionarioBusca");
  NumeroBusca = pendenteCampo(this, "NumeroBusca");
  DataBusca = pendenteCampo(this, "DataBusca", false);
  DataBusca->setInputMask(QStringLiteral("99/99/99"));
  InicioBusca = pendenteCampo(this, "InicioBusca", false);
  InicioBusca->setInputMask(QStringLiteral("99/99/99 99:99"));
  FimBusca = pendenteCampo(this, "FimBusca", false);
  FimBusca->setInputMask(QStringLiteral("99/99/99 99:99"));
  CbTipoServico = new QComboBox(this);
  CbTipoServico->setObjectName(QStringLiteral("CbTipoServico"));
  CbEmpresa = new QComboBox(this);
  CbEmpresa->setObjectName(QStringLiteral("CbEmpresa"));
  par(0, 0, QStringLiteral("Cliente"), ClienteBusca);
  par(0, 2, QStringLiteral("NF"), NotaFiscalBusca);
  par(0, 4, legendaPlaca(), PlacaBusca, &LbPlacaBusca);
  par(0, 6, QStringLiteral("Funcionário"), FuncionarioBusca);
  par(1, 0, QStringLiteral("Situação"), CbTipoServico);
  par(1, 2, QStringLiteral("Empresa"), CbEmpresa, &LbEmpresa);
  par(1, 4, QStringLiteral("Número"), NumeroBusca);
  par(1, 6, QStringLiteral("Data"), DataBusca);
  par(2, 0, QStringLiteral("Conclusão Ínicio"), InicioBusca);
  par(2, 2, QStringLiteral("Conclusão Fim"), FimBusca);
  auto* caixas = new QHBoxLayout;
  // The box is taken by reference to its pointer so that the member itself is filled. `clicked`
  // answers to the user alone, so a setChecked() in code runs no filter. Click focus keeps the
  // boxes out of the Tab order between the search fields.
  const auto caixa = [&](QCheckBox*& c, const char* nome, const QString& texto, bool marcada) {
    c = new QCheckBox(texto, this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    c->setFocusPolicy(Qt::ClickFocus);
    caixas->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this] { Filtrar(); });
  };
  caixa(CkServico, "CkServico", QStringLiteral("Serviço"), true);
  caixa(CkOrcamento, "CkOrcamento", QStringLiteral("Orçamento"), true);
  caixa(CkPendente, "CkPendente", QStringLiteral("Pendentes"), false);
  caixa(CkExecutado, "CkExecutado", QStringLiteral("Executados"), false);
  caixa(CkPreventiva, "CkPreventiva", QStringLiteral("Preventiva"), false);
  caixa(CkAtrazado, "CkAtrazado", QStringLiteral("Atrasado"), false);
  // The colour key repeats the colours that the model's data() returns (008000, ff0000, ff8000); a
  // change in one place has to be made in the other.
  for (const auto& [texto, cor] : {std::pair{QStringLiteral("Executado"), QStringLiteral("#008000")},
                                   std::pair{QStringLiteral("Atrasado"), QStringLiteral("#ff0000")},
                                   std::pair{QStringLiteral("Preventiva"), QStringLiteral("#ff8000")}}) {
    auto* l = new QLabel(texto, this);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 1px 6px; }").arg(cor));
    caixas->addWidget(l);
  }
  caixas->addStretch(1);
  topo->addLayout(caixas, 3, 0, 1, 8);
  for (int c : {1, 3, 5, 7}) topo->setColumnStretch(c, 1);
  // `activated` fires when the user picks an item, not on setCurrentIndex(). FormShow() can thus
  // preset the company and filter once afterwards.
  connect(CbTipoServico, &QComboBox::activated, this, [this] { Filtrar(); });
  connect(CbEmpresa, &QComboBox::activated, this, [this] { Filtrar(); });

  DbgBusca = new QTableView(this);
  DbgBusca->setObjectName(QStringLiteral("DbgBusca"));
  // setModel() creates the selection model, so the connection to its current-row signal has to
  // come after this line.
  DbgBusca->setModel(&Modelo);
  DbgBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgBusca->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgBusca->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgBusca->verticalHeader()->hide();
  DbgBusca->verticalHeader()->setDefaultSectionSize(19);
  DbgBusca->horizontalHeader()->setStretchLastSection(true);
  raiz->addWidget(DbgBusca, 1);
  connect(DbgBusca->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgBuscaTitleClick(c); });
  connect(DbgBusca, &QTableView::doubleClicked, this, [this] { SigaBuscaClick(); });
  // The view keeps its selection model when the list is reopened.
  connect(DbgBusca->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { MostrarAtual(); });

  // The current order.
  auto* detalhe = new QGridLayout;
  detalhe->setHorizontalSpacing(4);
  detalhe->setVerticalSpacing(2);
  raiz->addLayout(detalhe);
  const auto campo = [&](int linha, int coluna, QLabel*& rotulo, const QString& texto, QLineEdit*& e, const char* nome) {
    rotulo = new QLabel(texto, this);
    e = pendenteSoLeitura(this, nome);
    detalhe->addWidget(rotulo, linha, coluna);
    detalhe->addWidget(e, linha, coluna + 1);
  };
  QLabel* rotuloData = nullptr;
  QLabel* rotuloDefeito = nullptr;
  campo(0, 0, LbMarca, QStringLiteral("Marca"), DbMarca, "DbMarca");
  campo(0, 2, LbAno, QStringLiteral("Ano"), DbAno, "DbAno");
  campo(0, 4, LbModelo, QStringLiteral("Modelo"), DbModelo, "DbModelo");
  campo(1, 0, LbCor, QStringLiteral("Cor"), DbCor, "DbCor");
  campo(1, 2, LbChassi, QStringLiteral("Chassi"), DbChassi, "DbChassi");
  campo(1, 4, rotuloData, QStringLiteral("Cadastro"), DbDataVeiculo, "DbDataVeiculo");
  campo(2, 0, LbTotal, QStringLiteral("Total R$"), DbTotal, "DbTotal");
  campo(2, 2, rotuloDefeito, QStringLiteral("  Defeito Reclamado:"), DbDefeito, "DbDefeito");
  // campo() has put the field in the single cell of column 3. It is taken out and added again
  // across columns 3 to 5, so the complaint gets the rest of the row.
  detalhe->removeWidget(DbDefeito);
  detalhe->addWidget(DbDefeito, 2, 3, 1, 3);
  for (int c : {1, 3, 5}) detalhe->setColumnStretch(c, 1);
  auto* baixo = new QHBoxLayout;
  raiz->addLayout(baixo);
  auto* obs = new QVBoxLayout;
  obs->addWidget(new QLabel(QStringLiteral("Obs.:"), this));
  DbObservacao = new QPlainTextEdit(this);
  DbObservacao->setObjectName(QStringLiteral("DbObservacao"));
  DbObservacao->setReadOnly(true);
  DbObservacao->setFocusPolicy(Qt::NoFocus);
  DbObservacao->setFixedHeight(80);
  obs->addWidget(DbObservacao);
  baixo->addLayout(obs, 2);
  MemoPagto = new QPlainTextEdit(QStringLiteral("P\nA\nG\nT\nO"), this);
  MemoPagto->setObjectName(QStringLiteral("MemoPagto"));
  MemoPagto->setReadOnly(true);
  MemoPagto->setFocusPolicy(Qt::NoFocus);
  MemoPagto->setFixedSize(18, 100);
  MemoPagto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoPagto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  baixo->addWidget(MemoPagto);
  // The five columns must keep the order of `campos` in MostrarAtual(), which fills the cells by
  // position.
  DbgRecPag = new QTableWidget(0, 5, this);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->setHorizontalHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Vencimento"),
                                        QStringLiteral("Valor"), QStringLiteral("Pagamento"), QStringLiteral("Forma")});
  DbgRecPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgRecPag->verticalHeader()->hide();
  DbgRecPag->verticalHeader()->setDefaultSectionSize(19);
  DbgRecPag->horizontalHeader()->setStretchLastSection(true);
  DbgRecPag->setFixedHeight(100);
  DbgRecPag->setFocusPolicy(Qt::ClickFocus);
  baixo->addWidget(DbgRecPag, 3);

  auto* botoes = new QHBoxLayout;
  raiz->addLayout(botoes);
  SigaBusca = BotaoCadastro(this, "SigaBusca", QStringLiteral("Enter"), QStringLiteral("Transfere"));
  PreviewServico = BotaoCadastro(this, "PreviewServico", QStringLiteral("Preview"), QStringLiteral("Preview em Tela"));
  BtHelp = BotaoCadastro(this, "BtHelp", QStringLiteral("F1 Help"), QString());
  VeiculoSaida = BotaoCadastro(this, "VeiculoSaida", QStringLiteral("Esc"), QString());
  botoes->addStretch(1);
  for (QToolButton* b : {SigaBusca, PreviewServico, BtHelp, VeiculoSaida}) botoes->addWidget(b);
  connect(SigaBusca, &QToolButton::clicked, this, [this] { SigaBuscaClick(); });
  connect(PreviewServico, &QToolButton::clicked, this, [this] { PreviewServicoClick(); });
  connect(BtHelp, &QToolButton::clicked, this, [] {
    if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
  });
  connect(VeiculoSaida, &QToolButton::clicked, this, &QWidget::close);

  // The print panel.
  PnImpressao = new QFrame(this);
  PnImpressao->setObjectName(QStringLiteral("PnImpressao"));
  PnImpressao->setFrameShape(QFrame::Box);
  PnImpressao->setAutoFillBackground(true);
  auto* imp = new QVBoxLayout(PnImpressao);
  auto* linha = new QHBoxLayout;
  EscolherImpressora = BotaoCadastro(PnImpressao, "EscolherImpressora", QStringLiteral("Impressora"),
                                     QStringLiteral("Escolher Impressora"));
  ImprimirPreview = BotaoCadastro(PnImpressao, "ImprimirPreview", QStringLiteral("&Preview"), QString());
  ImprimirImpressora = BotaoCadastro(PnImpressao, "ImprimirImpressora", QStringLiteral("&Imprimir"), QString());
  SaidaImpressao = BotaoCadastro(PnImpressao, "SaidaImpressao", QStringLiteral("Esc"), QString());
  for (QToolButton* b : {EscolherImpressora, ImprimirPreview, ImprimirImpressora, SaidaImpressao}) linha->addWidget(b);
  imp->addLayout(linha);
  TipoImpressao = new QListWidget(PnImpressao);
  TipoImpressao->setObjectName(QStringLiteral("TipoImpressao"));
  // ImprimirListagem() chooses the listing by these exact texts, not by position. A text reworded
  // here but not there would fall through to the synthetic listing.
  TipoImpressao->addItems({QStringLiteral("Listagem Sintética"), QStringLiteral("Listagem Analítica"),
                           QStringLiteral("Listagem com Observação Livre")});
  TipoImpressao->setFixedHeight(70);
  imp->addWidget(TipoImpressao);
  PnImpressao->setFixedWidth(320);
  PnImpressao->hide();
  // The mode letter goes with the print call to the end: "V" shows the preview, "P" goes to the
  // printer.
  connect(ImprimirPreview, &QToolButton::clicked, this, [this] { ImprimirListagem(QStringLiteral("V")); });
  connect(ImprimirImpressora, &QToolButton::clicked, this, [this] { ImprimirListagem(QStringLiteral("P")); });
  connect(SaidaImpressao, &QToolButton::clicked, this, [this] {
    PnImpressao->hide();
    ClienteBusca->setFocus();
  });

  QList<QWidget*> filtrados{ClienteBusca, NotaFiscalBusca, PlacaBusca,  FuncionarioBusca, NumeroBusca,
                            DataBusca,    InicioBusca,     FimBusca,    CbTipoServico,    CbEmpresa,
                            DbgBusca,     TipoImpressao};
  // Keys of these widgets reach eventFilter() before the widgets themselves. A new search field
  // must join the list, or Enter in it will neither filter nor move on.
  for (QWidget* w : filtrados) w->installEventFilter(this);
  // The window fits the screen: fixed, centred.
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  // The size is fixed before the move because rect() is used to centre it. A 1024 x 768 area gives
  // 1000 x 700; an 800 x 600 one gives 784 x 560.
  setFixedSize(std::min(1000, tela.width() - 16), std::min(700, tela.height() - 40));
  move(tela.center() - rect().center());
}

// ---------------------------------------------------------------------------
// Showing, filter, sort

void TOficinaPendente::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // exchange() returns the old flag: false on the first showing, which goes on to FormShow(), and
  // true on later ones, so hiding and showing the window again keeps its filter and its current
  // row.
  if (std::exchange(m_mostrada, true)) return;
  FormShow();
}

void TOficinaPendente::FormShow() {
  // isVisibleTo() tells whether the box itself was hidden, whatever the state of the window around
  // it. A default company missing from the box leaves the blank item selected.
  if (CbEmpresa->isVisibleTo(this) && FormProceda && !hub().EmpresaPadrao.Text.isEmpty()) {
    const int i = CbEmpresa->findText(hub().EmpresaPadrao.Text);
    if (i >= 0) CbEmpresa->setCurrentIndex(i);
  }
  // The vehicle's captions of the workshop's configuration.
  if (m_servico) {
    LbMarca->setText(m_servico->LbMarca->text());
    LbAno->setText(m_servico->LbAno->text());
    LbModelo->setText(m_servico->LbModelo->text());
    LbCor->setText(m_servico->LbCor->text());
    LbChassi->setText(m_servico->LbChassi->text());
  }
  ClienteBusca->setFocus();
  Filtrar();
}

// Collects the state of every filter control into one value, turns it into a condition and opens
// the list. Each filter action passes through here, so the condition always reflects all the
// fields and not just the one that was changed.
void TOficinaPendente::Filtrar() {
  RP::FiltroPendentes f;
  f.Servico = CkServico->isChecked();
  f.Orcamento = CkOrcamento->isChecked();
  f.Pendente = CkPendente->isChecked();
  f.Executado = CkExecutado->isChecked();
  f.Preventiva = CkPreventiva->isChecked();
  f.Atrasado = CkAtrazado->isChecked();
  const auto mascara = [](const QLineEdit* e) {
    // A mask left blank reads as its separators only.
    QString t = e->text();
    // remove() works on the copy `t`, and the untouched text is returned if anything is left. "//"
    // becomes empty and counts as no filter; "12/05/" leaves "1205" and is passed on as typed,
    // separators included.
    return t.remove(QLatin1Char('/')).remove(QLatin1Char(':')).trimmed().isEmpty() ? QString() : e->text();
  };
  f.Data = mascara(DataBusca);
  f.Inicio = mascara(InicioBusca);
  f.Fim = mascara(FimBusca);
  f.Funcionario = FuncionarioBusca->text();
  f.Situacao = CbTipoServico->currentText();
  f.Empresa = CbEmpresa->currentText();
  // Tells the rules whether the company box is in use, since its blank text alone does not show if
  // there was a choice.
  f.EmpresaVisivel = CbEmpresa->isVisibleTo(this);
  f.Placa = PlacaBusca->text();
  f.LegendaPlaca = legendaPlaca();
  f.NotaFiscal = NotaFiscalBusca->text();
  f.Cliente = ClienteBusca->text();
  f.Hoje = pendenteHoje();
  f.Agora = pendenteAgora();
  // Stored in the member before opening, because abrir() binds its parameter values and the
  // listing prints its description.
  CondicaoAtual = RP::Condicao(f);
  abrir(RP::SqlPendentes(CondicaoAtual, CampoOrdem));
}

// Opens a fresh query and gives it to the model, then adjusts the widths and the current row.
// `sql` must have been built from `CondicaoAtual`, since its parameters are bound from there.
void TOficinaPendente::abrir(const QString& sql) {
  auto lista = std::make_shared<TConsulta>(FormProceda ? &hub().VarnelRede : nullptr);
  lista->SetSQL(sql);
  for (const auto& [nome, valor] : CondicaoAtual.Valores) lista->ParamByName(nome) = valor;
  try {
    // On failure the error is logged and the unopened list still goes to the model, so the grid
    // turns empty and does not keep the rows of the previous filter.
    lista->Open();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina Pendente"), e.Mensagem);
  }
  // Set before Definir(), whose reset makes the view ask for colours that depend on it.
  Modelo.Agora = pendenteAgora();
  Modelo.Definir(lista);
  // The columns' widths as shares of the grid, never narrower than a
  // number or a date, and all of them within it (the last, stretched, takes
  // what is left); the sorted title marked.
  const int largura = std::max(400, width() - 30 - DbgBusca->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  const QFontMetrics fm(DbgBusca->font());
  std::vector<RegrasPendentesOs::LarguraColuna> medidas;
  for (const TModeloPendentes::Coluna& coluna : Modelo.Colunas) {
    const QString& campo = coluna.Campo;
    // Sample texts give the narrowest width at which a value is still read whole. The ending
    // "SERVICO" matches the forecast, the conclusion and also TIPOSERVICO, so the situation column
    // gets the room of a date with time. Other columns have no sample and rest on their title.
    const QString amostra = campo == QLatin1String("NUMERO") ? QStringLiteral("OS-00000000/00")
                            : campo == QLatin1String("DATA") ? QStringLiteral("00/00/0000")
                            : campo.endsWith(QLatin1String("SERVICO")) ? QStringLiteral("00/00/0000 00:00")
                                                                       : QString();
    const int titulo = fm.horizontalAdvance(coluna.Titulo) + 24;
    // Two minimums go in: the wanted one, the larger of the sample plus 14 and the title plus 24,
    // and the title's alone. A sample 90 wide under a title 40 wide gives 104 and 64.
    medidas.push_back({coluna.Percentual, std::max(fm.horizontalAdvance(amostra) + 14, titulo), titulo});
  }
  const std::vector<int> larguras = RegrasPendentesOs::LargurasQueCabem(medidas, largura);
  for (size_t c = 0; c < larguras.size(); ++c) DbgBusca->setColumnWidth(int(c), larguras[c]);
  DbgBusca->horizontalHeader()->setSortIndicatorShown(true);
  // This moves only the arrow; the rows come already sorted from the query.
  DbgBusca->horizontalHeader()->setSortIndicator(ColunaOrdem, Qt::DescendingOrder);
  for (TModeloPendentes::Coluna& c : Modelo.Colunas)
    if (c.Campo == QLatin1String("PLACA")) c.Titulo = legendaPlaca();
  LbPlacaBusca->setText(legendaPlaca());
  // The first row made current shows itself (the grid's current-row
  // signal); an empty list, or a current row the new list kept, is shown
  // here: each row read once.
  const int mostradas = m_mostradas;
  // Selecting the row emits the current-row signal, which runs MostrarAtual() and raises
  // `m_mostradas`.
  if (Modelo.rowCount() > 0) DbgBusca->selectRow(0);
  // If the counter went from 5 to 6, the row is already on screen. If it is still 5, as with an
  // empty list, the call here clears the details of the previous order.
  if (m_mostradas == mostradas) MostrarAtual();
}

// Sorts by the clicked column under the condition already in force; text typed in a field since
// the last filter does not count yet. The column is remembered, so later filters keep sorting by
// it.
void TOficinaPendente::DbgBuscaTitleClick(int coluna) {
  if (coluna < 0 || coluna >= int(Modelo.Colunas.size())) return;
  const QString campo = Modelo.Colunas[size_t(coluna)].Campo;
  if (!pendenteColunaValida(campo)) return;
  ColunaOrdem = coluna;
  CampoOrdem = campo;
  abrir(RP::SqlPendentes(CondicaoAtual, CampoOrdem, true));
  // Comes after abrir(), which has just drawn the arrow as descending.
  DbgBusca->horizontalHeader()->setSortIndicator(ColunaOrdem, Qt::AscendingOrder);
}

// Fills the panes below the grid from the current row: first what the list already holds, then the
// vehicle and the payments, each from its own query, so the list's cursor is not disturbed.
void TOficinaPendente::MostrarAtual() {
  ++m_mostradas;
  // With no current row, the first one stands in; -1 means there are no rows.
  const int linha = DbgBusca->currentIndex().isValid() ? DbgBusca->currentIndex().row() : (Modelo.rowCount() ? 0 : -1);
  // Everything is cleared before the early returns, so an empty list or a failed query never
  // leaves another order's data on screen.
  DbgRecPag->setRowCount(0);
  for (QLineEdit* e : {DbMarca, DbAno, DbModelo, DbCor, DbChassi, DbDataVeiculo, DbTotal, DbDefeito}) e->clear();
  DbObservacao->clear();
  if (linha < 0 || !FormProceda) return;
  const QString numero = Modelo.Texto(linha, QStringLiteral("numero"));
  const QString empresa = Modelo.Texto(linha, QStringLiteral("empresa"));
  const QString placa = Modelo.Texto(linha, QStringLiteral("placa"));
  DbTotal->setText(RotinasNumero::TextoAgrupado(Modelo.Valor(linha, QStringLiteral("total")).toDouble(), 2, 15).trimmed());
  DbDefeito->setText(Modelo.Texto(linha, QStringLiteral("defeitoreclamado")));
  DbObservacao->setPlainText(Modelo.Texto(linha, QStringLiteral("observacao")));
  try {
    Pagamentos->SetSQL(RP::SqlPagamentosDaOrdem());
    Pagamentos->ParamByName(QStringLiteral("empresa")) = empresa;
    // The percent sign is added after the escaping so that it remains a wildcard while signs
    // inside the number do not. The number "OS-12" becomes "OS-12%", which takes in the documents
    // that begin with it, such as one per instalment.
    Pagamentos->ParamByName(QStringLiteral("documento")) = EscaparLike(numero) + QLatin1Char('%');
    Pagamentos->Open();
    Veiculo->SetSQL(QStringLiteral("select * from veiculos where Placa=:placa limit 1"));
    Veiculo->ParamByName(QStringLiteral("placa")) = placa;
    Veiculo->Open();
  } catch (const ErroBanco& e) {
    // The total, the complaint and the notes stay, as they came from the list; the vehicle and the
    // payments remain blank.
    hub().RegistraLog(QStringLiteral("Oficina Pendente"), e.Mensagem);
    return;
  }
  // A plate with no vehicle on record leaves these fields as cleared above.
  if (!Veiculo->IsEmpty()) {
    DbMarca->setText(LerTexto(*Veiculo, QStringLiteral("marca")));
    DbAno->setText(LerTexto(*Veiculo, QStringLiteral("ano")));
    DbModelo->setText(LerTexto(*Veiculo, QStringLiteral("modelo")));
    DbCor->setText(LerTexto(*Veiculo, QStringLiteral("cor")));
    DbChassi->setText(LerTexto(*Veiculo, QStringLiteral("chassi")));
    const std::optional<QDate> d = LerData(*Veiculo, QStringLiteral("data"));
    DbDataVeiculo->setText(d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString());
  }
  const QDate hoje = pendenteHoje();
  const QStringList campos{QStringLiteral("documento"), QStringLiteral("datavencimento"), QStringLiteral("valorprevisto"),
                           QStringLiteral("datapagamento"), QStringLiteral("formapagamento")};
  for (Pagamentos->First(); !Pagamentos->Eof(); Pagamentos->Next()) {
    const int n = DbgRecPag->rowCount();
    DbgRecPag->insertRow(n);
    // A missing due or payment date becomes an invalid QDate, so an instalment not yet paid
    // reaches the colour rule without a payment date.
    const RP::CorParcela cor =
        RP::CorDaParcela(LerData(*Pagamentos, QStringLiteral("datavencimento")).value_or(QDate()),
                         LerData(*Pagamentos, QStringLiteral("datapagamento")).value_or(QDate()),
                         LerTexto(*Pagamentos, QStringLiteral("tipo")), hoje);
    for (int k = 0; k < campos.size(); ++k) {
      // setItem() hands the cell to the table, which deletes it when the rows are cleared for the
      // next order.
      auto* item = new QTableWidgetItem(LerTexto(*Pagamentos, campos[k]));
      item->setForeground(CorDaParcelaOs(cor));
      item->setBackground(QColor(Qt::white));
      DbgRecPag->setItem(n, k, item);
    }
  }
}

// ---------------------------------------------------------------------------
// Hand-over and keys

void TOficinaPendente::entregar(const QString& numero) {
  // The number field of the service screen is the only thing passed back; an empty text clears it.
  // Without a service screen nothing happens.
  if (m_servico) m_servico->EdNumero->setText(numero);
}

void TOficinaPendente::SigaBuscaClick() {
  const QModelIndex i = DbgBusca->currentIndex();
  // Without a current row nothing is handed over and the service screen keeps its number, unlike
  // Esc, which clears it. The window closes in both cases.
  if (i.isValid()) entregar(Modelo.Texto(i.row(), QStringLiteral("numero")));
  close();
}

void TOficinaPendente::focarGrade() {
  DbgBusca->setFocus();
  // currentIndex().row() is -1 when there is none, so max(0, -1) leads to the first row; otherwise
  // the current row is kept.
  if (Modelo.rowCount() > 0) DbgBusca->setCurrentIndex(Modelo.index(std::max(0, DbgBusca->currentIndex().row()), 0));
}

void TOficinaPendente::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  // Esc works in two steps: it closes the print panel if that is open, otherwise it leaves the
  // window with an empty number. It is handled before the base class, whose own Esc would close
  // the dialog without calling entregar().
  if (evento->key() == Qt::Key_Escape) {
    if (PnImpressao->isVisible()) {
      PnImpressao->hide();
      ClienteBusca->setFocus();
      return;
    }
    entregar(QString());
    close();
    return;
  }
  if (evento->key() == Qt::Key_F1) {
    if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Decides what Enter does in a search field: look up a number, run the filter or move to the next
// field. It returns true in each case, so the key goes no further.
bool TOficinaPendente::enterNoCampo(QWidget* campo) {
  if (campo == NumeroBusca) {
    const QString numero = NumeroBusca->text().trimmed();
    if (numero.isEmpty()) {
      focusNextChild();
      return true;
    }
    TConsulta* lista = Modelo.Lista();
    // Searches the rows already loaded, not the database, so an order left out by the current
    // filter is reported as not found.
    if (lista && lista->Locate(QStringLiteral("numero"), numero, true)) {
      // Taken from the cursor at once: the focus and current-row changes below make the grid and
      // the details read the list, which moves the cursor. Record 4 is row 3.
      const int linha = lista->RecNo() - 1;
      DbgBusca->setFocus();
      DbgBusca->setCurrentIndex(Modelo.index(linha, 0));
      return true;
    }
    MostrarMensagem(hub().ApelidoUsuario.Text + QStringLiteral(", o número do Documento [") + numero +
                        QStringLiteral("] não foi encontrado."),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    NumeroBusca->setFocus();
    return true;
  }
  // Tells whether the field holds something to filter by; masked dates are judged without their
  // separators. `InicioBusca` is not among them: Enter there just moves on, and the start of the
  // period counts when another control runs the filter.
  const auto preenchido = [&]() -> bool {
    if (campo == DataBusca || campo == FimBusca) {
      QString t = qobject_cast<QLineEdit*>(campo)->text();
      return !t.remove(QLatin1Char('/')).remove(QLatin1Char(':')).trimmed().isEmpty();
    }
    if (campo == CbTipoServico) return !CbTipoServico->currentText().trimmed().isEmpty();
    if (campo == FuncionarioBusca || campo == NotaFiscalBusca || campo == PlacaBusca || campo == ClienteBusca)
      return !qobject_cast<QLineEdit*>(campo)->text().trimmed().isEmpty();
    return false;
  };
  if (preenchido()) {
    Filtrar();
    // With nothing found the focus goes on to the next field, so the search can be changed; with
    // results it goes to the grid, where a second Enter takes the order.
    if (Modelo.rowCount() == 0) focusNextChild();
    else focarGrade();
    return true;
  }
  focusNextChild();
  return true;
}

// Sees the keys of the widgets registered in montar() before they do. Returning true consumes the
// key; false lets the widget work as usual, so arrows still move in the grid and an unused Esc
// climbs to keyPressEvent().
bool TOficinaPendente::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  ReiniciarTempoFilme();
  auto* w = qobject_cast<QWidget*>(objeto);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (w == TipoImpressao) {
    if (enter) {
      ImprimirListagem(QStringLiteral("V"));
      return true;
    }
    return false;
  }
  if (w == DbgBusca) {
    if (enter) {
      SigaBuscaClick();
      return true;
    }
    // Up leaves the grid only from the first row, or when there is no current row (-1); lower down
    // the grid handles it.
    if (k->key() == Qt::Key_Up && DbgBusca->currentIndex().row() <= 0) {
      ClienteBusca->setFocus();
      return true;
    }
    return false;
  }
  if (w == NumeroBusca && k->key() == Qt::Key_Down) {
    focarGrade();
    return true;
  }
  if (enter) return enterNoCampo(w);
  return false;
}

// ---------------------------------------------------------------------------
// Listings

void TOficinaPendente::PreviewServicoClick() {
  AbrirPainelCadastro(PnImpressao, TipoImpressao, 320);
  // Makes sure an item is current, since ImprimirListagem() reads its text to choose the listing.
  if (TipoImpressao->currentRow() < 0) TipoImpressao->setCurrentRow(0);
}

// Prints the rows as filtered and sorted in the grid. The analytical listing has its own report;
// the synthetic one and the one with notes share the generic report and differ in the title and in
// the text field.
void TOficinaPendente::ImprimirListagem(const QString& modo) {
  const QString tipo = TipoImpressao->currentItem() ? TipoImpressao->currentItem()->text() : QString();
  TConsulta* lista = Modelo.Lista();
  if (!lista || !FormProceda) return;
  if (tipo == QStringLiteral("Listagem Analítica")) {
    ImprimirAnalitica(*lista, modo);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TGenerico01& g = CriarGenerico01();
  // Emptied before the columns and the sum are defined, because `Somas` is appended to and not
  // replaced.
  g.Limpar();
  g.Imagem->setPixmap(hub().LogoEmpresa);
  g.TituloPrincipal->setText(tipo == QStringLiteral("Listagem com Observação Livre")
                                 ? QStringLiteral("Listagem com Observação Livre")
                                 : QStringLiteral("Listagem Sintética de Serviços"));
  g.TituloSecundario->setText(hub().NomeEmpresa.Text);
  g.TituloTerciario->setText(CondicaoAtual.Descricao);
  g.DefinirColuna(1, QStringLiteral("Número"), 90, QStringLiteral("numero"));
  g.DefinirColuna(2, QStringLiteral("Data"), 60, QStringLiteral("Data"), Qt::AlignHCenter);
  g.DefinirColuna(3, QStringLiteral("Situação"), 130, QStringLiteral("tiposervico"));
  g.DefinirColuna(4, legendaPlaca(), 80, QStringLiteral("placa"));
  g.DefinirColuna(5, QStringLiteral("Cliente"), 280, QStringLiteral("cliente"));
  g.DefinirColuna(6, QStringLiteral("Total"), 80, QStringLiteral("total"), Qt::AlignRight);
  TGenerico01::Soma soma;
  soma.Rotulo = QStringLiteral("Total...:");
  soma.Campo = QStringLiteral("total");
  // Refers to the column numbers defined above: the sum falls under column 6 (total) and its label
  // under column 5 (client). Moving a column means changing these two as well.
  soma.ColunaSoma = 6;
  soma.ColunaRotulo = 5;
  g.Somas.push_back(soma);
  // The tooltip carries a field name, not a hint for the user. It is set in both cases, to an
  // empty text when the notes are not wanted.
  g.DbTexto->setToolTip(tipo == QStringLiteral("Listagem com Observação Livre") ? QStringLiteral("Observacao")
                                                                                : QString());
  QApplication::restoreOverrideCursor();
  // A named local, so that it lives until the print call below returns.
  const TDadosDaLista dados(*g.PrGenerico01, *lista);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, modo, QString());
}

// Every order of the list with its vehicle and lines, read as the listing
// goes; the list stays on its order.
void TOficinaPendente::ImprimirAnalitica(TConsulta& lista, const QString& modo) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto f = std::make_unique<TListagemAnalitica>();
  f->Logo = hub().LogoEmpresa;
  f->NomeEmpresa = hub().NomeEmpresa.Text;
  f->LbPlaca = legendaPlaca();
  f->LbModelo = LbModelo->text();
  f->LbChassi = LbChassi->text();
  f->LbMarca = LbMarca->text();
  f->LbAno = LbAno->text();
  f->LbCor = LbCor->text();
  // Turns the current record into named texts, the form the report takes. Dates and numbers are
  // formatted by type here: a date becomes "05/03/2024", and a date with time also gets hours and
  // minutes.
  const auto linha = [](const TConsulta& c) {
    RegrasImpressaoOs::Campos r;
    for (const QString& n : c.FieldNames()) {
      const QVariant v = c.FieldByName(n).Value();
      r.Definir(n, v.typeId() == QMetaType::Double   ? RotinasNumero::TextoGeral(v.toDouble())
                   : v.typeId() == QMetaType::QDate  ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                   : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                                                         : v.toString());
    }
    return r;
  };
  const int atual = lista.RecNo();
  // One try covers the whole walk. If a query fails, the error is logged and the listing goes out
  // with the orders completed until then; the one being read is left out, as it is added only at
  // the end of its turn.
  try {
    for (lista.First(); !lista.Eof(); lista.Next()) {
      TListagemAnalitica::Ordem o;
      o.Os = linha(lista);
      const QString empresa = o.Os[QStringLiteral("empresa")], numero = o.Os[QStringLiteral("numero")];
      // Vehicle and lines are read per order, so a list of 200 orders runs 400 queries; the filter
      // is what keeps this listing quick.
      TConsulta v = AbrirConsulta(hub().VarnelRede, QStringLiteral("select * from veiculos where placa=:p limit 1"),
                                  {{QStringLiteral("p"), o.Os[QStringLiteral("placa")]}});
      if (!v.IsEmpty()) o.Veiculo = linha(v);
      TConsulta i = AbrirConsulta(hub().VarnelRede,
                                  QStringLiteral("select * from osdet where Empresa=:e and Numero=:n order by recno"),
                                  {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
      for (i.First(); !i.Eof(); i.Next()) o.Itens.push_back(linha(i));
      f->Ordens.push_back(std::move(o));
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  // Placed after the catch so that the cursor also returns when the walk was cut short.
  lista.SetRecNo(atual);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // From here the pointer has no automatic owner; one of the two branches below has to delete it.
  TListagemAnalitica* r = f.release();
  hub().PrepararRelatorio(this, r, nullptr, nullptr, nullptr, modo);
  // A preview stays open after this method returns and still needs the report, so the report is
  // deleted when the preview window is destroyed. When printing directly, or if no preview window
  // exists, nothing uses it any more and it is deleted at once.
  if (modo.startsWith(QLatin1Char('V')) && PreImprime)
    QObject::connect(PreImprime.data(), &QObject::destroyed, r, &QObject::deleteLater);
  else
    delete r;
  PnImpressao->hide();
}
