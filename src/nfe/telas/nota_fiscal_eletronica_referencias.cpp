// The issuing screen's tab "Documentos de Referência": the documents the
// movement's NF-e refers to, added through three small panels (notes and
// knowledge documents, producer notes, fiscal-printer coupons).
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "nfe/dados/nfe_referencias_dados.h"
#include "nfe/regras/nfe_operacoes_regras.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"

namespace {

// These texts are the items of `CbTipoReferencia` and also the values compared to choose the
// grid's columns and the panel to open, so each exists once, here.
const QString kTipoNotasConhecimentos = QStringLiteral("Notas e Conhecimentos Fiscais");
const QString kTipoProdutor = QStringLiteral("Notas Fiscais de Produtor");
const QString kTipoCupons = QStringLiteral("Cupons Fiscais Vinculado");

// The grid's columns of each list kind: caption and the row's value.
struct ColunaReferencia {
  const char* Titulo;
  // A pointer to a field of the row, so one loop in `CarregarReferencias` can fill the grid for
  // all list kinds.
  QString TReferenciaNfe::*Campo;
};
// The column sets are built once and live as long as the program, so the reference returned stays
// valid. A text that is neither the producer nor the coupon kind, an empty one included, gives the
// columns of the notes.
const std::vector<ColunaReferencia>& colunasReferencia(const QString& tipo) {
  using R = TReferenciaNfe;
  static const std::vector<ColunaReferencia> notas = {
      {"Tipo", &R::Tipo},   {"Chave", &R::ChvAcesso}, {"série", &R::Serie},           {"Número", &R::NumeroNf},
      {"modelo", &R::Modelo}, {"UF", &R::Uf},         {"Mês_Ano_Emissão", &R::MesEmis}, {"CNPJ", &R::Cnpj}};
  static const std::vector<ColunaReferencia> produtor = {
      {"tipo", &R::Tipo}, {"Série", &R::Serie},             {"NF", &R::NumeroNf}, {"Modelo", &R::Modelo},
      {"UF", &R::Uf},     {"Ano_Mês_Emissão", &R::MesEmis}, {"CNPJ", &R::Cnpj},   {"Insc_Estadual", &R::InscEstadual}};
  static const std::vector<ColunaReferencia> cupons = {
      {"Tipo", &R::Tipo}, {"Modelo", &R::Modelo}, {"ECF", &R::NumEcf}, {"COO", &R::NumCoo}};
  return tipo == kTipoProdutor ? produtor : tipo == kTipoCupons ? cupons : notas;
}

// A panel that floats over the window: it is placed in no layout, starts hidden and paints its own
// background so that what lies under it does not show through. Callers cast its layout to
// `QVBoxLayout` to add their contents, so that type must be kept.
QFrame* novoPainelReferencia(QWidget* dono, const char* nome, const QString& titulo) {
  auto* p = new QFrame(dono);
  p->setObjectName(QLatin1String(nome));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->hide();
  auto* v = new QVBoxLayout(p);
  auto* t = new QLabel(titulo, p);
  t->setStyleSheet(QStringLiteral("font-weight: bold"));
  v->addWidget(t);
  return p;
}

}  // namespace

// Builds the tab with its grid, then the three panels, which are children of the window and not of
// the tab. `PgDados1` must already exist, as its signal is connected here.
void TNotaFiscalEletronica::montarReferencias(QWidget* aba) {
  NotaReferenciadas = aba;
  auto* v = new QVBoxLayout(aba);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new QLabel(QStringLiteral("Tipo de Referência"), aba));
  CbTipoReferencia = new QComboBox(aba);
  CbTipoReferencia->setObjectName(QStringLiteral("CbTipoReferencia"));
  CbTipoReferencia->addItems({kTipoNotasConhecimentos, kTipoProdutor, kTipoCupons});
  topo->addWidget(CbTipoReferencia, 1);
  SpeedButton2 = new QPushButton(QStringLiteral("Incluir"), aba);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton7 = new QPushButton(QStringLiteral("Excluir"), aba);
  SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
  topo->addWidget(SpeedButton2);
  topo->addWidget(SpeedButton7);
  v->addLayout(topo);
  DBGrid1 = new QTableWidget(aba);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  // Read-only and one whole row at a time, because `SpeedButton7Click` takes the current row as
  // the record to delete.
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  v->addWidget(DBGrid1, 1);
  // Connected after the items were added; otherwise the first item, on becoming current, would
  // already start a load.
  connect(CbTipoReferencia, &QComboBox::currentIndexChanged, this, [this] { CarregarReferencias(); });
  connect(SpeedButton2, &QPushButton::clicked, this, &TNotaFiscalEletronica::SpeedButton2Click);
  connect(SpeedButton7, &QPushButton::clicked, this, &TNotaFiscalEletronica::SpeedButton7Click);
  // The references are read when the tab comes to the front, so they follow the company and
  // document number then on the screen.
  connect(PgDados1, &QTabWidget::currentChanged, this, [this](int i) {
    if (PgDados1->widget(i) == NotaReferenciadas) CarregarReferencias();
  });

  // Creates the edit, stores it in the member received by reference and returns it for use inside
  // a layout call. Joining `m_editsReferencia` is what makes `filtrarReferencia` handle it; an
  // edit created without this helper would miss the highlight and the Enter key.
  auto edit = [this](QWidget* dono, QLineEdit*& e, const char* nome) {
    e = NfeTela::NovoEdit(dono, QLatin1String(nome));
    e->installEventFilter(this);
    m_editsReferencia << e;
    return e;
  };
  // Both buttons come back through the reference parameters, so the `connect` calls must follow
  // this one.
  auto botoes = [](QFrame* p, QPushButton*& ok, const char* nomeOk, QPushButton*& esc, const char* nomeEsc) {
    auto* h = new QHBoxLayout;
    h->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), p);
    ok->setObjectName(QLatin1String(nomeOk));
    esc = new QPushButton(QStringLiteral("Esc"), p);
    esc->setObjectName(QLatin1String(nomeEsc));
    h->addWidget(ok);
    h->addWidget(esc);
    static_cast<QVBoxLayout*>(p->layout())->addLayout(h);
  };

  // Notes and knowledge documents.
  PnReferencias = novoPainelReferencia(this, "PnReferencias", QStringLiteral("Referênciadas"));
  auto* grupo = new QGroupBox(QStringLiteral(" Notas de Conhecimentos Fiscais Referenciadas "), PnReferencias);
  auto* g = new QVBoxLayout(grupo);
  CbRefTipoConhecimento = new QComboBox(grupo);
  CbRefTipoConhecimento->setObjectName(QStringLiteral("CbRefTipoConhecimento"));
  CbRefTipoConhecimento->addItems({QStringLiteral("NF-e"), QStringLiteral("CT-e"), QStringLiteral("Nota Fiscal")});
  // No type is chosen at first; `SpeedButton3Click` returns the combo to this state after an
  // insertion.
  CbRefTipoConhecimento->setCurrentIndex(-1);
  g->addWidget(CbRefTipoConhecimento);
  GroupBox3 = new QGroupBox(QStringLiteral("NF-e / CT-e"), grupo);
  auto* g3 = new QHBoxLayout(GroupBox3);
  g3->addWidget(new QLabel(QStringLiteral("Chave de acesso"), GroupBox3));
  g3->addWidget(edit(GroupBox3, EdtRefChaveAcesso, "EdtRefChaveAcesso"), 1);
  EdtRefChaveAcesso->setMinimumWidth(340);
  ImgPesqChave = new QPushButton(QStringLiteral("Pesquisar"), GroupBox3);
  ImgPesqChave->setObjectName(QStringLiteral("ImgPesqChave"));
  g3->addWidget(ImgPesqChave);
  g->addWidget(GroupBox3);
  GroupBox4 = new QGroupBox(QStringLiteral(" Nota Fiscal "), grupo);
  auto* g4 = new QGridLayout(GroupBox4);
  const std::tuple<QLineEdit**, const char*, const char*> nota[] = {
      {&Edtref01serie, "Edtref01serie", "Série"}, {&Edtref01Numero, "Edtref01Numero", "Número"},
      {&Edtref01Modelo, "Edtref01Modelo", "Modelo"}, {&Edtref01UF, "Edtref01UF", "UF"},
      {&Edtref01CNPJ, "Edtref01CNPJ", "CNPJ"}, {&Edtref01MesRefEmis, "Edtref01MesRefEmis", "Mês e ano de emissão(mm/aa)"}};
  int i = 0;
  for (const auto& [e, nome, rotulo] : nota) {
    // Three fields to a row, each label one grid row above its edit. For i = 4, the CNPJ, the
    // label is at row 2, column 1 and the edit at row 3, column 1.
    g4->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupBox4), (i / 3) * 2, i % 3);
    g4->addWidget(edit(GroupBox4, *e, nome), (i / 3) * 2 + 1, i % 3);
    ++i;
  }
  // `textEdited` comes from the user's typing and not from `setText`, so the change to capitals
  // does not call itself again.
  connect(Edtref01UF, &QLineEdit::textEdited, Edtref01UF, [this](const QString& t) { Edtref01UF->setText(t.toUpper()); });
  g->addWidget(GroupBox4);
  // The panel opens with the access key group; `CbRefTipoConhecimentoChange` swaps the two.
  GroupBox4->hide();
  static_cast<QVBoxLayout*>(PnReferencias->layout())->addWidget(grupo);
  botoes(PnReferencias, SpeedButton3, "SpeedButton3", SpeedButton4, "SpeedButton4");
  // `activated` is emitted for the user's choice alone, even of the item already current, so
  // resetting the combo from code does not run the handler.
  connect(CbRefTipoConhecimento, &QComboBox::activated, this, &TNotaFiscalEletronica::CbRefTipoConhecimentoChange);
  connect(ImgPesqChave, &QPushButton::clicked, this, &TNotaFiscalEletronica::ImgPesqChaveClick);
  connect(SpeedButton3, &QPushButton::clicked, this, &TNotaFiscalEletronica::SpeedButton3Click);
  // Closing with Esc leaves the typed values in the fields for the next opening.
  connect(SpeedButton4, &QPushButton::clicked, this, [this] {
    PnReferencias->hide();
    DBGrid1->setFocus();
  });

  // Producer notes.
  PnReferenciasProdutor = novoPainelReferencia(this, "PnReferenciasProdutor", QStringLiteral("Notas Fiscais de Produtor"));
  auto* gp = new QGroupBox(QStringLiteral(" Nota Referenciada de Produtor "), PnReferenciasProdutor);
  auto* fp = new QFormLayout(gp);
  fp->addRow(QStringLiteral("Série"), edit(gp, EdtRefNFPSerie, "EdtRefNFPSerie"));
  fp->addRow(QStringLiteral("Número"), edit(gp, EdtRefNFPnNF, "EdtRefNFPnNF"));
  // Left empty here; `SpeedButton2Click` fills it each time the panel is opened.
  ComboRefNFPUF = new QComboBox(gp);
  ComboRefNFPUF->setObjectName(QStringLiteral("ComboRefNFPUF"));
  fp->addRow(QStringLiteral("UF"), ComboRefNFPUF);
  fp->addRow(QStringLiteral("CPF/CNPJ"), edit(gp, EdtRefNFPCNPJ, "EdtRefNFPCNPJ"));
  fp->addRow(QStringLiteral("Ano e mês de emissão(AAMM)"), edit(gp, EdtRefNFPAAMM, "EdtRefNFPAAMM"));
  auto* ie = new QHBoxLayout;
  ie->addWidget(edit(gp, EdtRefNFPIE, "EdtRefNFPIE"), 1);
  CheckRefNFPIsento = new QCheckBox(QStringLiteral("Isento"), gp);
  CheckRefNFPIsento->setObjectName(QStringLiteral("CheckRefNFPIsento"));
  ie->addWidget(CheckRefNFPIsento);
  fp->addRow(QStringLiteral("Inscrição Estadual do Emitente"), ie);
  ComboRefNFPModelo = new QComboBox(gp);
  ComboRefNFPModelo->setObjectName(QStringLiteral("ComboRefNFPModelo"));
  // The first two characters are the model code that gets stored, so a new item must begin with
  // its code.
  ComboRefNFPModelo->addItems({QStringLiteral("04 - NF de Produtor"), QStringLiteral("01 - NF avulsa")});
  fp->addRow(QStringLiteral("Modelo"), ComboRefNFPModelo);
  static_cast<QVBoxLayout*>(PnReferenciasProdutor->layout())->addWidget(gp);
  botoes(PnReferenciasProdutor, SpeedReferenciasProdutorOK, "SpeedReferenciasProdutorOK", SpeedReferenciasProdutorEsc,
         "SpeedReferenciasProdutorEsc");
  connect(CheckRefNFPIsento, &QCheckBox::clicked, this, &TNotaFiscalEletronica::CheckRefNFPIsentoClick);
  connect(SpeedReferenciasProdutorOK, &QPushButton::clicked, this,
          &TNotaFiscalEletronica::SpeedReferenciasProdutorOKClick);
  connect(SpeedReferenciasProdutorEsc, &QPushButton::clicked, this,
          &TNotaFiscalEletronica::SpeedReferenciasProdutorEscClick);

  // Coupons.
  PnReferenciasCupom = novoPainelReferencia(this, "PnReferenciasCupom", QStringLiteral("Cupom Fiscal Vinculado à NF-e"));
  auto* gc = new QGroupBox(QStringLiteral(" Referências "), PnReferenciasCupom);
  auto* vc = new QVBoxLayout(gc);
  auto* fc = new QFormLayout;
  CbModeloCupom = new QComboBox(gc);
  CbModeloCupom->setObjectName(QStringLiteral("CbModeloCupom"));
  CbModeloCupom->addItems({QStringLiteral("2B"), QStringLiteral("2C"), QStringLiteral("2D")});
  CbModeloCupom->setCurrentIndex(-1);
  CbTipoIncCupom = new QComboBox(gc);
  CbTipoIncCupom->setObjectName(QStringLiteral("CbTipoIncCupom"));
  CbTipoIncCupom->addItems({QStringLiteral("Por Periódo"), QStringLiteral("Manualmente")});
  CbTipoIncCupom->setCurrentIndex(-1);
  fc->addRow(QStringLiteral("Incluir"), CbTipoIncCupom);
  fc->addRow(QStringLiteral("Modelo"), CbModeloCupom);
  vc->addLayout(fc);
  Gbcupom01 = new QGroupBox(QStringLiteral(" Incluir do movimento cupons no período "), gc);
  auto* f1 = new QFormLayout(Gbcupom01);
  f1->addRow(QStringLiteral("Início"), edit(Gbcupom01, DocumentoInicio, "DocumentoInicio"));
  f1->addRow(QStringLiteral("Fim"), edit(Gbcupom01, DocumentoFim, "DocumentoFim"));
  // The slashes are fixed and part of the text, which lets `SpeedButton9Click` parse it as
  // dd/MM/yyyy.
  for (QLineEdit* e : {DocumentoInicio, DocumentoFim}) e->setInputMask(QStringLiteral("99/99/9999"));
  vc->addWidget(Gbcupom01);
  Gbcupom02 = new QGroupBox(QStringLiteral(" Incluir registros manualmente "), gc);
  auto* f2 = new QFormLayout(Gbcupom02);
  f2->addRow(QStringLiteral("Número ECF"), edit(Gbcupom02, EdtNumEcf, "EdtNumEcf"));
  f2->addRow(QStringLiteral("Número COO"), edit(Gbcupom02, EdtNumCOO, "EdtNumCOO"));
  vc->addWidget(Gbcupom02);
  // The period group is the one shown at first; `CbTipoIncCupomChange` swaps it with the manual
  // one.
  Gbcupom02->hide();
  static_cast<QVBoxLayout*>(PnReferenciasCupom->layout())->addWidget(gc);
  botoes(PnReferenciasCupom, SpeedButton9, "SpeedButton9", SpeedButton5, "SpeedButton5");
  connect(CbTipoIncCupom, &QComboBox::activated, this, &TNotaFiscalEletronica::CbTipoIncCupomChange);
  connect(CbModeloCupom, &QComboBox::activated, this, &TNotaFiscalEletronica::CbModeloCupomChange);
  // Shares the coupon combo's slot, which recognises this sender and does nothing for it.
  connect(ComboRefNFPModelo, &QComboBox::activated, this, &TNotaFiscalEletronica::CbModeloCupomChange);
  connect(SpeedButton9, &QPushButton::clicked, this, &TNotaFiscalEletronica::SpeedButton9Click);
  connect(SpeedButton5, &QPushButton::clicked, this, [this] {
    PnReferenciasCupom->hide();
    DBGrid1->setFocus();
  });
}

// Handles focus and the Enter key for the edits registered in `m_editsReferencia`. True is
// returned only for an Enter it has used; in all other cases false lets the event go on its normal
// way.
bool TNotaFiscalEletronica::filtrarReferencia(QObject* objeto, QEvent* evento) {
  auto* e = qobject_cast<QLineEdit*>(objeto);
  if (!e || !m_editsReferencia.contains(e)) return false;
  if (evento->type() == QEvent::FocusIn) {
    e->setStyleSheet(QStringLiteral("background: rgb(255,255,128)"));
  } else if (evento->type() == QEvent::FocusOut) {
    // The flag is up while this code moves the focus itself or shows the format message; the field
    // is then neither checked nor recoloured.
    if (m_formatandoReferencia) return false;
    // The series and the number alone are checked on leaving. When the check fails the focus has
    // been sent back, so the yellow background stays.
    if ((e == Edtref01serie || e == Edtref01Numero) && !Edtref01serieExit(e)) return false;
    e->setStyleSheet(QString());
  } else if (evento->type() == QEvent::KeyPress && e != Edtref01CNPJ) {
    // Enter moves on like Tab. `Edtref01CNPJ` is left out by the condition above, so its keys get
    // the normal treatment.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // The focus chain is a ring. The walk skips widgets that do not take Tab, are hidden or are
      // disabled, such as those of the group not shown, and stops at `e` itself when no other one
      // qualifies.
      QWidget* proximo = e->nextInFocusChain();
      while (proximo != e && !((proximo->focusPolicy() & Qt::TabFocus) && proximo->isVisible() && proximo->isEnabled()))
        proximo = proximo->nextInFocusChain();
      proximo->setFocus();
      // Ends the key here, so the edit does not also react to it.
      return true;
    }
  }
  return false;
}

// Checks and formats the series (width 3) or the number (width 9) when the field loses the focus.
// True means the field now holds the formatted text; false means the user was told and the focus
// went back to the field.
bool TNotaFiscalEletronica::Edtref01serieExit(QLineEdit* e) {
  const int largura = e == Edtref01serie ? 3 : 9;
  const std::optional<QString> numero = NfeOperacoes::NumeroReferencia(e->text(), largura);
  if (!numero) {
    // The message takes the focus, which can send another FocusOut to a field; with the flag up
    // that does not start a second check and a second message. It comes down only after the focus
    // has been given back.
    m_formatandoReferencia = true;
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", erro na formatação do campo, é permitido apenas números!"),
                    QStringLiteral("ERRO"), QStringLiteral("OK"));
    e->setFocus();
    m_formatandoReferencia = false;
    return false;
  }
  e->setText(*numero);
  return true;
}

// Reads the movement's references and redraws the grid in the columns of the chosen kind. It runs
// when the tab is shown, when the kind changes and after insertions and deletions, so it must
// leave `m_referencias` and the grid in step.
void TNotaFiscalEletronica::CarregarReferencias() {
  TConexao& rede = AtalhosHub::hub().VarnelRede;
  const QString empresa = EdtEmpresa->text(), numero = EdtNumeroDocumento->text();
  try {
    // Comes first, because the queries below need the table.
    if (!NfeReferenciasDados::TabelaExiste(rede)) TGenericoDb().CriaNfeConhecimento();
    // On the first load alone, a movement that has coupons opens on the coupon kind; later loads
    // keep the user's choice. The flag goes up before the query, so a failure there does not bring
    // the automatic choice back on the next load.
    if (!m_referenciasAbertas) {
      m_referenciasAbertas = true;
      if (NfeReferenciasDados::TemCupom(rede, empresa, numero)) {
        // Without the blocker the change of item would call this method again from inside itself.
        const QSignalBlocker b(CbTipoReferencia);
        CbTipoReferencia->setCurrentText(kTipoCupons);
      }
    }
    // The kind is not passed on: it decides which columns are shown, not which rows are read.
    m_referencias = NfeReferenciasDados::Listar(rede, empresa, numero);
  } catch (const ErroBanco& e) {
    // The assignment did not take place, so the earlier list and the grid drawn from it both stay
    // and still match.
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  const std::vector<ColunaReferencia>& colunas = colunasReferencia(CbTipoReferencia->currentText());
  // `clear` removes the cells and headers but keeps the dimensions, so both counts are set again
  // here.
  DBGrid1->clear();
  DBGrid1->setColumnCount(int(colunas.size()));
  QStringList titulos;
  for (const ColunaReferencia& c : colunas) titulos << QString::fromUtf8(c.Titulo);
  DBGrid1->setHorizontalHeaderLabels(titulos);
  DBGrid1->setRowCount(int(m_referencias.size()));
  // Grid row r shows `m_referencias[r]`, and `SpeedButton7Click` depends on that; sorting the grid
  // would make it delete another record.
  for (int r = 0; r < m_referencias.size(); ++r)
    for (int c = 0; c < int(colunas.size()); ++c)
      DBGrid1->setItem(r, c, new QTableWidgetItem(m_referencias[r].*colunas[size_t(c)].Campo));
  if (!m_referencias.isEmpty()) DBGrid1->selectRow(0);
  DestacarTituloGrade(DBGrid1, 0x800000, 0xFFFFFF, 0);
}

void TNotaFiscalEletronica::SpeedButton2Click() {
  const QString tipo = CbTipoReferencia->currentText();
  if (tipo == kTipoNotasConhecimentos) {
    centralizarPainel(PnReferencias);
    CbRefTipoConhecimento->setFocus();
  } else if (tipo == kTipoProdutor) {
    ComboRefNFPUF->clear();
    // The combo is cleared before this, so reopening the panel does not double the list. Each
    // opening therefore starts again at the first item, AC.
    ComboRefNFPUF->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                             "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"});
    centralizarPainel(PnReferenciasProdutor);
    EdtRefNFPSerie->setFocus();
  } else {
    const QDate hoje = QDate::currentDate();
    // The digits 01 are literal in the format, so the period runs from the first day of the
    // current month to today: opened on the 17th, it proposes days 1 to 17.
    DocumentoInicio->setText(hoje.toString(QStringLiteral("01/MM/yyyy")));
    DocumentoFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    centralizarPainel(PnReferenciasCupom);
    CbTipoIncCupom->setFocus();
  }
}

void TNotaFiscalEletronica::SpeedButton7Click() {
  const int r = DBGrid1->currentRow();
  // The current row is -1 when the grid has none, so there is nothing to delete.
  if (r < 0 || r >= m_referencias.size()) return;
  if (MostrarMensagem(QStringLiteral(" ") + AtalhosHub::apelido() + QStringLiteral(", deseja realmente excluir"),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  try {
    // The deletion goes by the record number, which the grid does not show.
    NfeReferenciasDados::Excluir(AtalhosHub::hub().VarnelRede, m_referencias[r].Recno);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
  }
  // Runs after a failure too, so the grid shows what the table really holds.
  CarregarReferencias();
}

// Swaps the access key group with the paper note's fields and empties the side being hidden.
// `SpeedButton3Click` stores the fields of both groups, so a value left on the hidden side would
// go into the same record.
void TNotaFiscalEletronica::CbRefTipoConhecimentoChange() {
  if (CbRefTipoConhecimento->currentText() == QLatin1String("Nota Fiscal")) {
    GroupBox4->show();
    GroupBox3->hide();
    Edtref01serie->setFocus();
    Edtref01Modelo->setText(QStringLiteral("01"));
    EdtRefChaveAcesso->clear();
  } else {
    GroupBox3->show();
    GroupBox4->hide();
    for (QLineEdit* e : {Edtref01serie, Edtref01Numero, Edtref01Modelo, Edtref01UF, Edtref01CNPJ, Edtref01MesRefEmis})
      e->clear();
    EdtRefChaveAcesso->setFocus();
  }
  // The two groups differ in size, so the panel is fitted to the one now visible.
  PnReferencias->adjustSize();
}

// Borrows the note list to look up a key: the panel gives way to the list, and
// `DanfEnviarComplementarClick` brings back the key of the row chosen.
void TNotaFiscalEletronica::ImgPesqChaveClick() {
  // Must match the text tested in `DanfEnviarComplementarClick`, accent included; another spelling
  // would end in its last branch, without returning the key.
  PnTipo->setText(QStringLiteral("Referênciadas"));
  // The list now offers the last 50 notes, and this reader stays in place until another one is
  // set.
  m_lerLista = [] { return NfeEmissaoDados::ListarUltimasDanfe(AtalhosHub::hub().VarnelRede, 50); };
  AtualizarListaDanfe();
  PnReferencias->hide();
  PnGeral->hide();
  DanfEnviarComplementar->show();
  DbgNFE->setFocus();
}

void TNotaFiscalEletronica::SpeedButton3Click() {
  TFormProceda& hub = AtalhosHub::hub();
  const QString chave = EdtRefChaveAcesso->text().trimmed();
  try {
    // Looked up by company, key and note number before the insertion. A repeated one leaves the
    // panel open with its values, so they can be corrected.
    if (NfeReferenciasDados::JaInserida(hub.VarnelRede, EdtEmpresa->text(), chave, Edtref01Numero->text())) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Este registro já foi inserido!"), kAtencao,
                      QStringLiteral("OK"));
      return;
    }
    TReferenciaNfe r;
    r.Numero = EdtNumeroDocumento->text();
    r.Empresa = EdtEmpresa->text();
    // The type is written for a paper note alone; NF-e and CT-e are both stored with an empty type
    // and their key.
    r.Tipo = CbRefTipoConhecimento->currentText() == QLatin1String("Nota Fiscal") ? QStringLiteral("Nota Fiscal")
                                                                                   : QString();
    r.ChvAcesso = EdtRefChaveAcesso->text();
    r.Serie = Edtref01serie->text();
    r.NumeroNf = Edtref01Numero->text();
    r.Modelo = Edtref01Modelo->text();
    r.Uf = Edtref01UF->text();
    r.MesEmis = Edtref01MesRefEmis->text();
    r.Cnpj = Edtref01CNPJ->text();
    NfeReferenciasDados::Inserir(hub.VarnelRede, r);
  } catch (const ErroBanco& e) {
    // The panel stays open with what was typed, so the insertion can be tried again.
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  CbRefTipoConhecimento->setCurrentIndex(-1);
  for (QLineEdit* e : {EdtRefChaveAcesso, Edtref01serie, Edtref01Numero, Edtref01Modelo, Edtref01UF, Edtref01CNPJ,
                       Edtref01MesRefEmis})
    e->clear();
  // The fields have just been emptied. If the series or the number still has the focus, moving it
  // to the grid would run the number check on an empty field; the flag holds that back.
  m_formatandoReferencia = true;
  DBGrid1->setFocus();
  m_formatandoReferencia = false;
  PnReferencias->hide();
  CarregarReferencias();
}

void TNotaFiscalEletronica::CbTipoIncCupomChange() {
  const bool periodo = CbTipoIncCupom->currentText() == QStringLiteral("Por Periódo");
  Gbcupom01->setVisible(periodo);
  // Exactly one of the two groups is shown; a choice other than the period counts as manual.
  Gbcupom02->setVisible(!periodo);
  if (!periodo) EdtNumEcf->setText(QStringLiteral("001"));
  // Setting the text from code does not emit `activated`, so `CbModeloCupomChange` does not run
  // and the focus stays on the model, given on the next line.
  CbModeloCupom->setCurrentText(QStringLiteral("2C"));
  CbModeloCupom->setFocus();
  PnReferenciasCupom->adjustSize();
}

void TNotaFiscalEletronica::CbModeloCupomChange() {
  // The producer panel's model combo is connected here too, and its choice must not move the focus
  // to the coupon panel's fields.
  if (sender() == ComboRefNFPModelo) return;
  if (Gbcupom01->isVisible())
    DocumentoInicio->setFocus();
  else
    EdtNumEcf->setFocus();
}

// Inserts either one coupon typed by hand or those of the movement in a period, then closes the
// panel. With no way of including chosen, neither branch runs and nothing is inserted.
void TNotaFiscalEletronica::SpeedButton9Click() {
  TFormProceda& hub = AtalhosHub::hub();
  const QString modo = CbTipoIncCupom->currentText();
  try {
    // Compared with the items of `CbTipoIncCupom`, so the texts must be the same as in
    // `montarReferencias`; this holds for the period branch too.
    if (modo == QStringLiteral("Manualmente")) {
      TReferenciaNfe r;
      r.Empresa = EdtEmpresa->text();
      r.Numero = EdtNumeroDocumento->text();
      r.Modelo = CbModeloCupom->currentText();
      r.NumEcf = EdtNumEcf->text();
      r.Tipo = QStringLiteral("Cupom");
      r.NumCoo = EdtNumCOO->text();
      NfeReferenciasDados::Inserir(hub.VarnelRede, r);
    } else if (modo == QStringLiteral("Por Periódo")) {
      StatusTexto->setText(QStringLiteral("Incluindo registros..."));
      NfeReferenciasDados::InserirCuponsDoPeriodo(
          hub.VarnelRede, EdtEmpresa->text(), EdtNumeroDocumento->text(), CbModeloCupom->currentText(),
          QDate::fromString(DocumentoInicio->text(), QStringLiteral("dd/MM/yyyy")),
          QDate::fromString(DocumentoFim->text(), QStringLiteral("dd/MM/yyyy")));
      StatusTexto->clear();
    }
  } catch (const ErroBanco& e) {
    // An exception skips the line that clears the status after the insertion, so it is cleared
    // here as well.
    StatusTexto->clear();
    NfeTela::MostrarErro(e.Mensagem);
  }
  // The list is reloaded and the panel closed after a failure too; the values in its fields are
  // kept.
  CarregarReferencias();
  DBGrid1->setFocus();
  PnReferenciasCupom->hide();
}

void TNotaFiscalEletronica::CheckRefNFPIsentoClick() {
  const bool isento = CheckRefNFPIsento->isChecked();
  // The registration typed earlier stays in the disabled field and counts again when the box is
  // unticked.
  EdtRefNFPIE->setEnabled(!isento);
  EdtRefNFPIE->setStyleSheet(isento ? QStringLiteral("background: rgb(128,128,128)") : QString());
}

void TNotaFiscalEletronica::SpeedReferenciasProdutorOKClick() {
  TReferenciaNfe r;
  r.Empresa = EdtEmpresa->text();
  r.Numero = EdtNumeroDocumento->text();
  r.Tipo = QStringLiteral("Produtor");
  r.Serie = EdtRefNFPSerie->text();
  r.NumeroNf = EdtRefNFPnNF->text();
  // Keeps the code and drops the description: "04 - NF de Produtor" gives "04".
  r.Modelo = ComboRefNFPModelo->currentText().left(2);
  r.Uf = ComboRefNFPUF->currentText();
  r.MesEmis = EdtRefNFPAAMM->text();
  // The tick wins over whatever is still written in the disabled field.
  r.InscEstadual = CheckRefNFPIsento->isChecked() ? QStringLiteral("ISENTO") : EdtRefNFPIE->text();
  r.Cnpj = EdtRefNFPCNPJ->text();
  try {
    NfeReferenciasDados::Inserir(AtalhosHub::hub().VarnelRede, r);
  } catch (const ErroBanco& e) {
    // The panel and its values stay, so the user can try again.
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  // The state, the model and the exemption tick are not reset here; the state list is refilled
  // when the panel is next opened.
  for (QLineEdit* e : {EdtRefNFPSerie, EdtRefNFPnNF, EdtRefNFPAAMM, EdtRefNFPCNPJ, EdtRefNFPIE}) e->clear();
  CarregarReferencias();
  DBGrid1->setFocus();
  PnReferenciasProdutor->hide();
}

void TNotaFiscalEletronica::SpeedReferenciasProdutorEscClick() {
  // The focus goes to the grid before the panel is hidden, so it does not depend on where Qt would
  // move it when the focused field disappears.
  DBGrid1->setFocus();
  PnReferenciasProdutor->hide();
}
