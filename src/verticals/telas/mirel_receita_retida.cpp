/*
 * Lists and edits the retained prescriptions of table mirelreceita in a grid, one row per record.
 * Abrir fills the grid and returns to browsing; typing, a list choice or "Incluir" moves m_estado
 * to editing or insertion and notes the row in m_linha. Nothing reaches the database until
 * BtGravarClick has checked that row against its sale and written it, while BtCancelarClick reads
 * the table again. A row's recno travels in the user data of its company cell, with 0 for a row
 * not yet stored. Code that fills cells raises m_preenchendo so that its changes are not taken for
 * typing.
 */
#include "verticals/telas/mirel_receita_retida.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/texto_like.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "verticals/dados/oficina_totais_dados.h"
#include "verticals/regras/pendentes_os.h"
#include "verticals/telas/cadastro_comum.h"

using AtalhosHub::hub;

namespace {

namespace RR = RegrasReceitaRetida;

const QColor kReceitaCinza(0xC8, 0xC8, 0xC8);  // 13158600

// Opens the messages with the user's nickname; without the hub it is empty and the message has no
// name in front.
QString receitaApelido() { return FormProceda ? hub().ApelidoUsuario.Text : QString(); }

// The prescription's date typed through its mask, as "dd/mm/yyyy"; one left
// blank is no text.
class TDelegadoDataReceita : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The mask accepts digits alone and supplies the slashes, with "_" shown where nothing has been
  // typed.
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(pai);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
  }
  // With this mask an untouched editor returns just its two slashes, hence the comparison with
  // "//". A half-typed date such as "12//" is stored as it stands and does not parse as a date
  // when the row is saved.
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    const QString texto = static_cast<QLineEdit*>(editor)->text();
    modelo->setData(indice, texto == QLatin1String("//") ? QString() : texto);
  }
};

// The cells typed over: the kind of prescription only comes from its list.
bool celulaDigitavel(int coluna) {
  // Cells refused here lose their editable flag in Abrir and BtIncluirClick. The usage keeps the
  // value it was loaded or created with, and the kind is set by AceitarTipoClick.
  return coluna != TMirelReceitaRetida::cTipoUso && coluna != TMirelReceitaRetida::cTipoReceita;
}

}  // namespace

// Gives the table field of a grid column, or an empty text outside the range. The names follow the
// order of the column constants; Abrir reads by them and BtGravarClick uses them to find the
// column of a refused field.
QString TMirelReceitaRetida::CampoDaColuna(int coluna) {
  static const char* const campos[] = {"empresa",     "numero",  "medico",   "dataprescricao", "registro",
                                       "tiporeceita", "tipouso", "conselho", "conselhouf"};
  return coluna >= 0 && coluna < cColunas ? QString::fromLatin1(campos[coluna]) : QString();
}

TMirelReceitaRetida::TMirelReceitaRetida(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TMirelReceitaRetida"));
  setWindowTitle(QStringLiteral("Receita retida"));
  // The dialog deletes itself when closed, so it must be created with new and not touched after
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  // Must be known before montar, which hides the company column by it.
  m_multi = FormProceda && hub().MultiEmpresa.Text == QLatin1String("S");
  montar();
  // The button exists only once montar has run, so its visibility is set afterwards.
  BtMenuPaf->setVisible(FormProceda && hub().VersaoEspecial.Text == QLatin1String("PAF"));
  ReiniciarTempoAoMover(this);
  LigarSocorro(this);
}

void TMirelReceitaRetida::montar() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  auto* titulo = new QLabel(QStringLiteral("Dados do Receituário retido"), this);
  titulo->setObjectName(QStringLiteral("Titulo"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; padding: 4px; }"));
  raiz->addWidget(titulo);
  auto* barra = new QHBoxLayout;
  BtGravar = BotaoCadastro(this, "BtGravar", QStringLiteral("&Gravar"), QStringLiteral("Salvar dados"));
  BtIncluir = BotaoCadastro(this, "BtIncluir", QStringLiteral("&Incluir"), QStringLiteral("Incluir novo registro"));
  BtCancelar = BotaoCadastro(this, "BtCancelar", QStringLiteral("&Calcelar"), QStringLiteral("Cancelar inclusão"));
  BtExcluir = BotaoCadastro(this, "BtExcluir", QStringLiteral("&Excluir"), QStringLiteral("Excluir registro"));
  BtFiltro = BotaoCadastro(this, "BtFiltro", QStringLiteral("&Filtro"), QStringLiteral("Filtrar registros"));
  BtMenuPaf = BotaoCadastro(this, "BtMenuPaf", QStringLiteral("Menu Fiscal"), QStringLiteral("Menu fiscal PAF"));
  BtSaida = BotaoCadastro(this, "BtSaida", QStringLiteral("E&sc"), QStringLiteral("Sair"));
  for (QToolButton* b : {BtIncluir, BtGravar, BtCancelar, BtExcluir, BtFiltro, BtMenuPaf}) barra->addWidget(b);
  barra->addStretch(1);
  barra->addWidget(BtSaida);
  raiz->addLayout(barra);
  DbgitemReceita = new QTableWidget(0, cColunas, this);
  DbgitemReceita->setObjectName(QStringLiteral("DbgitemReceita"));
  DbgitemReceita->setHorizontalHeaderLabels({QStringLiteral("Empresa [F3]"), QStringLiteral("Núm venda"),
                                             QStringLiteral("Médico"), QStringLiteral("Data presc"),
                                             QStringLiteral("Registro"), QStringLiteral("Tipo receita [F3]"),
                                             QStringLiteral("Uso"), QStringLiteral("Conselho"), QStringLiteral("UF")});
  DbgitemReceita->verticalHeader()->hide();
  DbgitemReceita->verticalHeader()->setDefaultSectionSize(20);
  DbgitemReceita->setSelectionMode(QAbstractItemView::SingleSelection);
  // A single click just selects; typing, a double click or the edit key opens the cell's editor.
  DbgitemReceita->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
  // Widths in column order. The last one is then overruled by the stretch, which gives the state
  // column the remaining space.
  const int larguras[] = {110, 120, 200, 90, 100, 260, 80, 100, 40};
  for (int c = 0; c < cColunas; ++c) DbgitemReceita->setColumnWidth(c, larguras[c]);
  DbgitemReceita->horizontalHeader()->setStretchLastSection(true);
  // Hidden with a single company, but its cells still exist, because they carry the recno.
  DbgitemReceita->setColumnHidden(cEmpresa, !m_multi);
  // The view does not take ownership of a delegate, so the grid is made its parent and frees it.
  DbgitemReceita->setItemDelegateForColumn(cData, new TDelegadoDataReceita(DbgitemReceita));
  raiz->addWidget(DbgitemReceita, 1);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::Panel);
  raiz->addWidget(Status);

  PnTipos = PainelCadastro(this, "PnTipos", QStringLiteral("Tipos de Receita"));
  TipoReceita = new QListWidget(PnTipos);
  TipoReceita->setObjectName(QStringLiteral("TipoReceita"));
  TipoReceita->addItems(RR::TiposReceita());
  TipoReceita->setMinimumSize(380, 170);
  PnTipos->layout()->addWidget(TipoReceita);
  auto* bt = new QHBoxLayout;
  Aceitar = BotaoCadastro(PnTipos, "Aceitar", QStringLiteral("Aceitar"), QString());
  SaidaTipos = BotaoCadastro(PnTipos, "SaidaTipos", QStringLiteral("Esc"), QString());
  bt->addWidget(Aceitar);
  bt->addWidget(SaidaTipos);
  // The cast needs the panel to come from PainelCadastro with a vertical box layout; the filter
  // panel below relies on the same.
  static_cast<QVBoxLayout*>(PnTipos->layout())->addLayout(bt);

  PnFiltro = PainelCadastro(this, "PnFiltro", QStringLiteral("Filtro"));
  auto* campos = new QHBoxLayout;
  campos->addWidget(new QLabel(QStringLiteral(" Número"), PnFiltro));
  EdtPesqNumero = new QLineEdit(PnFiltro);
  EdtPesqNumero->setObjectName(QStringLiteral("EdtPesqNumero"));
  campos->addWidget(EdtPesqNumero);
  campos->addWidget(new QLabel(QStringLiteral(" Data Prescrição"), PnFiltro));
  DataPesquisa = new QLineEdit(PnFiltro);
  DataPesquisa->setObjectName(QStringLiteral("DataPesquisa"));
  DataPesquisa->setInputMask(QStringLiteral("99/99/9999"));
  campos->addWidget(DataPesquisa);
  static_cast<QVBoxLayout*>(PnFiltro->layout())->addLayout(campos);
  auto* bf = new QHBoxLayout;
  Filtrar = BotaoCadastro(PnFiltro, "Filtrar", QStringLiteral("Filtrar"), QString());
  Anula = BotaoCadastro(PnFiltro, "Anula", QStringLiteral("Anula"), QString());
  SaidaFiltro = BotaoCadastro(PnFiltro, "SaidaFiltro", QStringLiteral("Esc"), QString());
  for (QToolButton* b : {Filtrar, Anula, SaidaFiltro}) bf->addWidget(b);
  static_cast<QVBoxLayout*>(PnFiltro->layout())->addLayout(bf);

  connect(BtGravar, &QToolButton::clicked, this, [this] { BtGravarClick(); });
  connect(BtIncluir, &QToolButton::clicked, this, [this] { BtIncluirClick(); });
  connect(BtCancelar, &QToolButton::clicked, this, [this] { BtCancelarClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { BtExcluirClick(); });
  connect(BtFiltro, &QToolButton::clicked, this, [this] { BtFiltroClick(); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [this] { BtMenuPafClick(); });
  connect(BtSaida, &QToolButton::clicked, this, &QWidget::close);
  connect(Aceitar, &QToolButton::clicked, this, [this] { AceitarTipoClick(); });
  connect(SaidaTipos, &QToolButton::clicked, this, [this] {
    PnTipos->hide();
    focarColuna(cTipoReceita);
  });
  connect(Filtrar, &QToolButton::clicked, this, [this] { FiltrarClick(); });
  connect(Anula, &QToolButton::clicked, this, [this] { AnulaClick(); });
  connect(SaidaFiltro, &QToolButton::clicked, this, [this] { SaidaFiltroClick(); });
  // Marks the row as being edited when a cell changes by hand. The change from browsing happens
  // once: a row under insertion stays an insertion, and later changes do not move m_linha. The
  // connection hangs on the context of m_fim instead of the dialog, so it ends with that member.
  connect(DbgitemReceita, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_preenchendo) return;
    if (m_estado == Estado::Navegacao) {
      m_estado = Estado::Edicao;
      m_linha = item->row();
    }
  });
  // Enter that ends the typing of a cell reaches the grid afterwards and
  // walks on to the next column there.
  for (QWidget* w : {static_cast<QWidget*>(DbgitemReceita), static_cast<QWidget*>(TipoReceita),
                     static_cast<QWidget*>(EdtPesqNumero), static_cast<QWidget*>(DataPesquisa)})
    w->installEventFilter(this);
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  // Keeps the window within the screen. With the 1024 by 768 fallback it becomes 1000 by 560,
  // placed at x = 511 - 500 = 11 and y = (768 - 560 - 27) / 2 = 90.
  resize(std::min(1000, tela.width() - 16), std::min(560, tela.height() - 60));
  move(tela.center().x() - width() / 2, std::max(0, (tela.height() - height() - 27) / 2));
}

// The exchange lets FormShow run on the first showing alone; loading again at a later one would
// throw away unsaved changes.
void TMirelReceitaRetida::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (std::exchange(m_mostrada, true)) return;
  FormShow();
}

void TMirelReceitaRetida::FormShow() {
  Abrir();
  DbgitemReceita->setFocus();
  if (DbgitemReceita->rowCount() > 0) DbgitemReceita->setCurrentCell(0, cNumero);
}

// Reads the table into the grid and resets the editing state, so unsaved changes are lost on each
// call. The condition is SQL appended as given: it needs its own leading space and may use the
// placeholders :numero and :data, whose values come in the other two arguments.
void TMirelReceitaRetida::Abrir(const QString& condicao, const QString& numero, const QDate& data) {
  // Stops the itemChanged handler from taking the loaded cells for typing; it is lowered again
  // after the catch.
  m_preenchendo = true;
  DbgitemReceita->setRowCount(0);
  m_estado = Estado::Navegacao;
  m_linha = -1;
  if (FormProceda) {
    try {
      TConsulta q(&hub().VarnelRede);
      // At first the 50 highest numbers; a filter lists all it selects.
      q.SetSQL(QStringLiteral("select * from mirelreceita") + condicao + QStringLiteral(" order by numero desc") +
               (condicao.isEmpty() ? QStringLiteral(" limit 0,50") : QString()));
      // Binds a value only if the condition names it. The "%" goes at the end alone, so "12" finds
      // the numbers that begin with 12.
      if (condicao.contains(QLatin1String(":numero"))) q.ParamByName(QStringLiteral("numero")) = EscaparLike(numero) + QLatin1Char('%');
      if (condicao.contains(QLatin1String(":data"))) q.ParamByName(QStringLiteral("data")) = data;
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) {
        const int n = DbgitemReceita->rowCount();
        DbgitemReceita->insertRow(n);
        for (int c = 0; c < cColunas; ++c) {
          QString v = LerTexto(q, CampoDaColuna(c));
          // Dates are read as dates and written in the format BtGravarClick parses; a record
          // without one gets an empty cell.
          if (c == cData) {
            const std::optional<QDate> d = LerData(q, QStringLiteral("dataprescricao"));
            v = d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
          }
          auto* item = new QTableWidgetItem(v);
          if (!celulaDigitavel(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
          if (c == cTipoUso) item->setBackground(kReceitaCinza);
          // The key saving and deleting work with; it sits in the company cell even when that
          // column is hidden.
          if (c == cEmpresa) item->setData(Qt::UserRole, q.FieldByName(QStringLiteral("recno")).AsInteger());
          DbgitemReceita->setItem(n, c, item);
        }
      }
    } catch (const ErroBanco& e) {
      // A failed read goes to the log with no message on screen, and rows read before the failure
      // stay in the grid.
      hub().RegistraLog(QStringLiteral("Receita Retida"), e.Mensagem);
    }
  }
  m_preenchendo = false;
}

// Returns an empty text for a cell without an item, so callers need not test for one.
QString TMirelReceitaRetida::celula(int linha, int coluna) const {
  const QTableWidgetItem* i = DbgitemReceita->item(linha, coluna);
  return i ? i->text() : QString();
}

// Goes back to the row being edited if there is one, otherwise to the current row, or to the first
// when none is current.
void TMirelReceitaRetida::focarColuna(int coluna) {
  DbgitemReceita->setFocus();
  const int linha = m_linha >= 0 ? m_linha : std::max(0, DbgitemReceita->currentRow());
  if (DbgitemReceita->rowCount() > 0) DbgitemReceita->setCurrentCell(linha, coluna);
}

// Enters editing ahead of any cell change, for the callers that open a list or are about to let a
// key through. It does nothing while a row is already being edited or inserted, so m_linha stays
// on that row.
void TMirelReceitaRetida::editar() {
  if (m_estado != Estado::Navegacao) return;
  m_estado = Estado::Edicao;
  m_linha = DbgitemReceita->currentRow();
}

// ---------------------------------------------------------------------------
// Insert, cancel, save, delete

void TMirelReceitaRetida::BtIncluirClick() {
  // One pending row at a time: the current one must be saved or cancelled before another is added.
  if (m_estado != Estado::Navegacao) return;
  m_preenchendo = true;
  const int n = DbgitemReceita->rowCount();
  DbgitemReceita->insertRow(n);
  for (int c = 0; c < cColunas; ++c) {
    auto* item = new QTableWidgetItem(c == cTipoUso ? QStringLiteral("HUMANO") : QString());
    if (!celulaDigitavel(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (c == cTipoUso) item->setBackground(kReceitaCinza);
    // A recno of 0 tells BtGravarClick to insert the row and BtExcluirClick to leave it alone.
    if (c == cEmpresa) item->setData(Qt::UserRole, qint64(0));
    DbgitemReceita->setItem(n, c, item);
  }
  m_preenchendo = false;
  m_estado = Estado::Insercao;
  // Set before focarColuna, which would otherwise go to the previously current row and not to the
  // new one.
  m_linha = n;
  Status->setText(QStringLiteral("Inclusão"));
  // With a single company the first column is hidden, so typing starts at the sale's number.
  focarColuna(m_multi ? cEmpresa : cNumero);
}

void TMirelReceitaRetida::BtCancelarClick() {
  if (m_estado == Estado::Navegacao) return;
  Status->clear();
  // Reading the table again discards the pending row or changes. It also drops a filter in force,
  // since without arguments the first 50 are listed.
  Abrir();
}

// Saves the pending row and returns true only when it was written. The steps are to commit the
// open editor, collect and normalise the cells, check the required fields, find the sale and its
// fiscal document, and then write. A refusal returns false with m_estado and m_linha unchanged, so
// the user can correct the same row and save again.
bool TMirelReceitaRetida::BtGravarClick() {
  if (m_estado == Estado::Navegacao || m_linha < 0 || !FormProceda) return false;
  // Taking the focus from an open editor makes the delegate store its text in the cell; without
  // this the last value typed would be missing from the reads below.
  if (QWidget* editor = DbgitemReceita->indexWidget(DbgitemReceita->currentIndex())) editor->clearFocus();
  DbgitemReceita->setFocus();
  const int l = m_linha;
  // The hub's date supplies the year for the sale's number; when it cannot be parsed the system
  // date is used.
  const QDate hoje = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  RR::ReceitaDigitada r;
  r.Empresa = celula(l, cEmpresa).trimmed();
  r.Numero = celula(l, cNumero).trimmed();
  // An empty number skips this step and so reaches the required-field check still empty.
  if (!r.Numero.isEmpty()) r.Numero = RR::NumeroVenda(r.Numero, (hoje.isValid() ? hoje : QDate::currentDate()).year());
  r.Medico = celula(l, cMedico).trimmed().toUpper();
  const QDate data = QDate::fromString(celula(l, cData).trimmed(), QStringLiteral("dd/MM/yyyy"));
  // The check receives only whether the date parsed; the date itself is bound to the statement
  // further down.
  r.DataValida = data.isValid();
  r.Registro = celula(l, cRegistro).trimmed();
  r.TipoReceita = celula(l, cTipoReceita).trimmed();
  r.Conselho = celula(l, cConselho).trimmed();
  r.ConselhoUf = celula(l, cConselhoUf).trimmed().toUpper();
  m_preenchendo = true;
  // Shows the number in the form it will be searched and saved with, even if a later check refuses
  // the row.
  if (auto* i = DbgitemReceita->item(l, cNumero)) i->setText(r.Numero);
  m_preenchendo = false;
  const QString eu = receitaApelido();
  // The refusal names a table field, which the loop turns back into a grid column to put the
  // cursor there.
  if (const std::optional<RR::Recusa> falta = RR::CampoFaltando(r, m_multi)) {
    MostrarMensagem(eu + falta->Texto, QStringLiteral("Campo Obrigatório"), QStringLiteral("ERRO"), 0,
                    CorMensagem::Vermelho);
    for (int c = 0; c < cColunas; ++c)
      if (CampoDaColuna(c) == falta->Coluna) focarColuna(c);
    return false;
  }
  std::optional<TReceitaRetidaDados::Venda> venda;
  try {
    // With a single company the search is given an empty company. A failed read arrives as an
    // exception and a missing sale as an empty result, so the user gets a different message for
    // each.
    venda = TReceitaRetidaDados(hub().VarnelRede).VendaDoNumero(r.Numero, m_multi ? r.Empresa : QString());
  } catch (const ErroBanco& e) {
    MostrarMensagem(eu + QStringLiteral(", a venda não pôde ser lida: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  if (!venda) {
    MostrarMensagem(eu + QStringLiteral(" o número da venda informado [") + r.Numero +
                        QStringLiteral("]não foi encontrado nomovimento!"),
                    QStringLiteral("Não encontrado"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    focarColuna(cNumero);
    return false;
  }
  // Finding the sale is not enough: it must also have an invoice or fiscal coupon number for the
  // prescription to be attached to it.
  if (RR::DocumentoFiscal(venda->Nf, venda->CupomFiscal).isEmpty()) {
    MostrarMensagem(eu + QStringLiteral(" o número da venda informado não tem documento fiscal, ele deve ter número de "
                                        "cupom fiscal ou NF!"),
                    QStringLiteral("Não é documento fiscal"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    focarColuna(cNumero);
    return false;
  }
  const qint64 recno = DbgitemReceita->item(l, cEmpresa)->data(Qt::UserRole).toLongLong();
  // A row without a stored key is inserted whatever the state says, since an update with recno 0
  // would have no record to aim at.
  const bool inclusao = m_estado == Estado::Insercao || recno <= 0;
  qint64 gravado = recno;
  try {
    // The lambda builds its whole statement from values already collected and uses the connection
    // it is handed, so it can be run again from the start. Its result is the key of the written
    // row.
    gravado = RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta w(&escrita.Conexao());
      // Both statements share their parameter names, so one set of bindings serves them. The
      // update does not touch maquina, which the insert leaves empty, and it alone takes recno.
      w.SetSQL(inclusao ? QStringLiteral("insert into mirelreceita (empresa,numero,maquina,medico,dataprescricao,registro,"
                                         "tiporeceita,tipouso,conselho,conselhouf) values (:empresa,:numero,'',:medico,"
                                         ":data,:registro,:tipo,:uso,:conselho,:uf)")
                        : QStringLiteral("update mirelreceita set empresa=:empresa,numero=:numero,medico=:medico,"
                                         "dataprescricao=:data,registro=:registro,tiporeceita=:tipo,tipouso=:uso,"
                                         "conselho=:conselho,conselhouf=:uf where recno=:recno"));
      w.ParamByName(QStringLiteral("empresa")) = m_multi ? r.Empresa : celula(l, cEmpresa).trimmed();
      w.ParamByName(QStringLiteral("numero")) = r.Numero;
      w.ParamByName(QStringLiteral("medico")) = r.Medico;
      w.ParamByName(QStringLiteral("data")) = data;
      w.ParamByName(QStringLiteral("registro")) = r.Registro;
      w.ParamByName(QStringLiteral("tipo")) = r.TipoReceita;
      w.ParamByName(QStringLiteral("uso")) = celula(l, cTipoUso);
      w.ParamByName(QStringLiteral("conselho")) = r.Conselho;
      w.ParamByName(QStringLiteral("uf")) = r.ConselhoUf;
      if (!inclusao) w.ParamByName(QStringLiteral("recno")) = recno;
      escrita.Executar(w);
      // The new row's number is the one its own insert got.
      return inclusao ? qint64(escrita.UltimoId()) : recno;
    });
  } catch (const ErroBanco& e) {
    // The row stays pending after a failed write, so saving can be tried again without typing
    // anything twice.
    MostrarMensagem(eu + QStringLiteral(", a receita não foi gravada: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  hub().RegistraLog(inclusao ? QStringLiteral("Inclusão") : QStringLiteral("Alteração Arquivo"),
                    (inclusao ? QStringLiteral("Inclusão de mirelreceita (Reg=") : QStringLiteral("Alteração de mirelreceita (Reg=")) +
                        QString::number(gravado) + QLatin1Char(')'));
  m_preenchendo = true;
  // From here on the row has its key: a second save updates it and it can be deleted. The grid is
  // not read again, so a new row stays at the bottom until the next load.
  DbgitemReceita->item(l, cEmpresa)->setData(Qt::UserRole, gravado);
  // The doctor and the state were put in capitals for the write, and the cells now show what was
  // stored.
  if (auto* i = DbgitemReceita->item(l, cMedico)) i->setText(r.Medico);
  if (auto* i = DbgitemReceita->item(l, cConselhoUf)) i->setText(r.ConselhoUf);
  m_preenchendo = false;
  m_estado = Estado::Navegacao;
  // With no row pending, focarColuna follows the grid's current row again.
  m_linha = -1;
  Status->setText(QStringLiteral("Salvo"));
  return true;
}

// Deletes the current row, which need not be the one being edited, after a confirmation.
void TMirelReceitaRetida::BtExcluirClick() {
  const int l = DbgitemReceita->currentRow();
  if (l < 0 || DbgitemReceita->rowCount() == 0 || !FormProceda) return;
  const qint64 recno = DbgitemReceita->item(l, cEmpresa)->data(Qt::UserRole).toLongLong();
  // A row still being inserted has no record to delete; cancelling is what removes it.
  if (recno <= 0) return;
  if (MostrarMensagem(receitaApelido() + QStringLiteral(", tem certeza que deseja excluir a receita associada ao "
                                                        "movimento de número[") +
                          celula(l, cNumero) + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta w(&escrita.Conexao());
      w.SetSQL(QStringLiteral("delete from mirelreceita where recno=:r"));
      w.ParamByName(QStringLiteral("r")) = recno;
      escrita.Executar(w);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(receitaApelido() + QStringLiteral(", a receita não foi excluída: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  // Runs after a failure too, so the grid shows what the table holds; pending changes in other
  // rows and the filter are lost.
  Abrir();
}

// ---------------------------------------------------------------------------
// Filter, kinds, company

void TMirelReceitaRetida::BtFiltroClick() {
  AbrirPainelCadastro(PnFiltro, EdtPesqNumero, 0);
}

// Puts the condition together from fixed fragments and leaves the typed values to be bound by
// Abrir. With both fields it reads " where numero like :numero and dataprescricao >=:data". The
// load that follows discards unsaved changes.
void TMirelReceitaRetida::FiltrarClick() {
  const QString numero = EdtPesqNumero->text().trimmed();
  QString condicao;
  if (!numero.isEmpty()) condicao = QStringLiteral(" where numero like :numero");
  const QDate data = QDate::fromString(DataPesquisa->text(), QStringLiteral("dd/MM/yyyy"));
  if (!DataPesquisa->text().isEmpty() && !DataPesquisa->text().at(0).isSpace())
    condicao += condicao.isEmpty() ? QStringLiteral(" where dataprescricao  >=:data")
                                   : QStringLiteral(" and dataprescricao >=:data");
  // A filter without any condition lists every row.
  Abrir(condicao.isEmpty() ? QStringLiteral(" ") : condicao, numero, data);
  PnFiltro->hide();
  DbgitemReceita->setFocus();
}

void TMirelReceitaRetida::AnulaClick() {
  // The single space counts as a condition, so Abrir leaves out the limit of 50 and lists the
  // whole table.
  Abrir(QStringLiteral(" "));
  PnFiltro->hide();
  DbgitemReceita->setFocus();
}

// Leaves the filter without applying it: the rows, the pending changes and the filter's fields
// stay as they are.
void TMirelReceitaRetida::SaidaFiltroClick() {
  PnFiltro->hide();
  DbgitemReceita->setFocus();
  if (DbgitemReceita->rowCount() > 0) DbgitemReceita->setCurrentCell(std::max(0, DbgitemReceita->currentRow()), cNumero);
}

void TMirelReceitaRetida::PesquisarEmpresa() {
  if (!Vizinhos().PesquisaF3 || DbgitemReceita->currentRow() < 0) return;
  // The row counts as being edited from here, even if the search ends without a choice.
  editar();
  QString escolha;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("EmpresaV");
  a.Banco = QStringLiteral("tmp");
  a.Coluna1 = QStringLiteral("Descricao");
  a.Titulo = QStringLiteral("Empresas do Grupo");
  // The search writes into this local text, so it must have finished by the time the call returns;
  // an empty text means nothing was chosen and the cell is kept.
  a.Resultado = &escolha;
  Vizinhos().PesquisaF3(a);
  if (!escolha.isEmpty())
    if (auto* i = DbgitemReceita->item(DbgitemReceita->currentRow(), cEmpresa)) i->setText(escolha);
  focarColuna(cNumero);
}

void TMirelReceitaRetida::AbrirTipos() {
  if (DbgitemReceita->currentRow() < 0) return;
  // Sets m_linha when browsing, which is the row AceitarTipoClick writes to.
  editar();
  AbrirPainelCadastro(PnTipos, TipoReceita, 0);
  // Selects the first kind if none is selected, so Enter has something to accept; an earlier
  // selection is kept.
  if (TipoReceita->currentRow() < 0) TipoReceita->setCurrentRow(0);
}

void TMirelReceitaRetida::AceitarTipoClick() {
  // Writes to the row under edit and not to the grid's current one; with no kind selected the
  // panel just closes.
  if (const QListWidgetItem* i = TipoReceita->currentItem(); i && m_linha >= 0)
    if (auto* c = DbgitemReceita->item(m_linha, cTipoReceita)) c->setText(i->text());
  PnTipos->hide();
  focarColuna(cTipoReceita);
}

void TMirelReceitaRetida::BtMenuPafClick() {
  // Does nothing when no module caller has been set.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

// ---------------------------------------------------------------------------
// Keys

void TMirelReceitaRetida::proximaColuna() {
  // From the last column back to the second.
  const int linha = std::max(0, DbgitemReceita->currentRow());
  // From the last column 8 + 1 = 9 reaches cColunas and goes back to the number, on the same row.
  // With no current cell the column is -1, which gives the company, and the loop below steps over
  // it when it is hidden.
  int proxima = DbgitemReceita->currentColumn() + 1;
  if (proxima >= cColunas) proxima = cNumero;
  while (proxima < cColunas && DbgitemReceita->isColumnHidden(proxima)) ++proxima;
  DbgitemReceita->setFocus();
  if (DbgitemReceita->rowCount() > 0) DbgitemReceita->setCurrentCell(linha, proxima);
}

void TMirelReceitaRetida::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    // Esc closes an open panel first; the dialog itself closes only when neither panel is showing.
    if (PnTipos->isVisible() || PnFiltro->isVisible()) {
      PnTipos->hide();
      PnFiltro->hide();
      DbgitemReceita->setFocus();
      return;
    }
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Handles keys for the grid, the list of kinds and the two filter fields. Returning true consumes
// the key, while false lets the widget treat it as usual.
bool TMirelReceitaRetida::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  ReiniciarTempoFilme();
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (objeto == TipoReceita) {
    if (enter) {
      AceitarTipoClick();
      return true;
    }
    return false;
  }
  if (objeto == EdtPesqNumero || objeto == DataPesquisa) {
    if (enter) {
      // Enter walks through the filter: from the number to the date, and from the date to applying
      // it.
      if (objeto == EdtPesqNumero) DataPesquisa->setFocus();
      else FiltrarClick();
      return true;
    }
    return false;
  }
  if (objeto != DbgitemReceita) return false;
  // New rows come only from "&Incluir".
  if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Control) return true;
  const int coluna = DbgitemReceita->currentColumn();
  // F3 is consumed on every column, though only the company and the kind have a list to open.
  if (k->key() == Qt::Key_F3) {
    if (coluna == cEmpresa) PesquisarEmpresa();
    else if (coluna == cTipoReceita) AbrirTipos();
    return true;
  }
  if (enter) {
    // From a cell being typed: once its editor has closed.
    if (QApplication::focusWidget() != DbgitemReceita)
      QMetaObject::invokeMethod(this, [this] { proximaColuna(); }, Qt::QueuedConnection);
    else
      proximaColuna();
    return true;
  }
  // Alt+S goes through untouched, so that the mnemonic of the "E&sc" button still works.
  if (k->key() == Qt::Key_S && (k->modifiers() & Qt::AltModifier)) return false;
  // Counts keys that yield a visible character: a letter does, an arrow key has no text, and Alt
  // combinations are left to the buttons.
  const bool impressa = !k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::AltModifier);
  // A key typed on the kind opens its list.
  if (impressa && coluna == cTipoReceita) {
    AbrirTipos();
    return true;
  }
  // The row is marked before the grid opens its editor with this same key, so it stays in edit
  // even if the typing is then abandoned.
  if (impressa) editar();
  return false;
}
