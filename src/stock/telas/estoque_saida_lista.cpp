// The movement form's document list: first showing, the filter panel and
// its run, the list and item readings, sorting by a title, the two screen
// modes, "Incluir" and opening on one document.
#include <QApplication>
#include <QSet>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/regras/notas_movimento.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/estoque_saida_colunas.h"
#include "stock/telas/grade_documentos.h"

using namespace RegrasListaMovimento;

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;

// A field the catalogue does not know is shown as plain text.
ColunaGrade::Tipo formatoDe(const QList<ColunaGrade>& catalogo, const QString& campo) {
  for (const ColunaGrade& c : catalogo)
    if (campo == QLatin1String(c.Campo)) return c.Formato;
  return ColunaGrade::Texto;
}

// Every field the list reads: the catalogue's and the ones the form looks at.
QStringList camposLidos(const QList<ColunaGrade>& catalogo, const QStringList& extras) {
  // The extras come before the catalogue's fields. Readers find a column by name through Coluna,
  // so the position itself carries no meaning.
  QStringList c = extras;
  for (const ColunaGrade& g : catalogo) c << QString::fromLatin1(g.Campo);
  return c;
}
// Read even when they are not shown as columns: recno identifies a document when counting, and
// tiponota tells MarcaNfe whether the invoice is electronic.
const QStringList kExtrasLista = {"recno", "tiponota", "tipo", "maquina"};
// MontaGrd depends on two of these: recno is stored in the row's first cell, and tipo "R" marks a
// removed line.
const QStringList kExtrasItens = {"recno", "tipo", "converte", "detalhada"};

// "NOME DO CLIENTE [ F3 ]" → "Nome Do Cliente".
QString tituloDaOrdem(QString titulo) {
  // DbgVendaTitleClick uses the result to find the entry of CbOrdem that matches a grid title, so
  // its capitals must come out as in those labels.
  titulo = titulo.section(QLatin1Char('['), 0, 0).trimmed().toLower();
  // True at the start and after a space. A digit uses up the start, so "1A VIA" becomes "1a Via",
  // not "1A Via".
  bool inicio = true;
  for (QChar& c : titulo) {
    if (inicio && c.isLetter()) c = c.toUpper();
    inicio = c.isSpace();
  }
  return titulo;
}
}  // namespace

namespace {
// Draws the NF-e status picture in the invoice column of the rows painted.
class TDelegadoNfe : public QStyledItemDelegate {
public:
  // The form is also the parent, so it deletes the delegate and m_form stays valid for as long as
  // the delegate lives.
  explicit TDelegadoNfe(TEstoqueSaida* form) : QStyledItemDelegate(form), m_form(form) {}

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
    // The base fills the option from the model first; an icon set before it could be overwritten.
    QStyledItemDelegate::initStyleOption(opcao, indice);
    // The column is recognised by its field and not by its position, so the picture follows nf
    // wherever the column list puts it.
    if (m_form->CampoDocumento(indice.column()) != QStringLiteral("nf")) return;
    const QString marca = m_form->MarcaNfe(indice.row());
    if (marca.isEmpty()) return;
    opcao->icon = QIcon(Vizinhos().BotoesGeral(marca));
    // Styles draw the icon and leave room for it only when this feature flag is set.
    opcao->features |= QStyleOptionViewItem::HasDecoration;
  }

private:
  TEstoqueSaida* m_form;
};
}  // namespace

// A view does not take ownership of its delegate; the form given to the constructor does.
void InstalarDelegadoNfe(TEstoqueSaida* form, QAbstractItemView* grade) { grade->setItemDelegate(new TDelegadoNfe(form)); }

// Created on first use from the hub's connection, so the hub must exist by then. The same object
// serves the list, the items and the NF-e statuses, which is why MontaMovimento can make it forget
// the statuses.
TListaMovimentoDados& TEstoqueSaida::dados() {
  if (!m_dados) m_dados = std::make_unique<TListaMovimentoDados>(hub().VarnelRede);
  return *m_dados;
}

// --- filter panel ---------------------------------------------------------------

void TEstoqueSaida::montarFiltro() {
  // PnFiltro has to exist before this call. The fields made here are read by FiltroDigitado, and
  // most other filter methods use them without a null test, so this must run before any of those.
  PnFiltro->setFrameShape(QFrame::StyledPanel);
  PnFiltro->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFiltro);
  auto* titulo = new QLabel(QStringLiteral("Filtrar"), PnFiltro);
  titulo->setObjectName(QStringLiteral("LbFiltro"));
  titulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; padding: 3px; }"));
  g->addWidget(titulo, 0, 0, 1, 4);
  // Next free position, shared and moved on by colocar. Each field takes two grid columns, label
  // and editor: the first goes to row 1 in columns 0 and 1, the second to row 1 in columns 2 and
  // 3, the third to row 2.
  int linha = 1, coluna = 0;
  // Two fields a row, each after its label.
  const auto colocar = [&](const char* rotulo, QWidget* w) {
    auto* l = new QLabel(QString::fromUtf8(rotulo), PnFiltro);
    l->setBuddy(w);
    g->addWidget(l, linha, coluna * 2);
    g->addWidget(w, linha, coluna * 2 + 1);
    if (++coluna == 2) {
      coluna = 0;
      ++linha;
    }
    return l;
  };
  const auto campo = [&](const char* nome, const char* rotulo, QLabel** lb = nullptr) {
    auto* e = new QLineEdit(PnFiltro);
    // The object name matters: FiltroSigaClick uses it to find the field whose date was refused.
    // Rename one and the focus no longer goes to it.
    e->setObjectName(QString::fromLatin1(nome));
    QLabel* l = colocar(rotulo, e);
    if (lb) *lb = l;
    return e;
  };
  const auto lista = [&](const char* nome, const char* rotulo) {
    auto* c = new QComboBox(PnFiltro);
    c->setObjectName(QString::fromLatin1(nome));
    // Editable, so a name can be typed without being in the list; FiltroDigitado reads the text
    // and not the index.
    c->setEditable(true);
    colocar(rotulo, c);
    return c;
  };
  DocumentoFiltro = campo("DocumentoFiltro", "Documento");
  CliForFiltro = campo("CliForFiltro", "Nome do Cliente / Fornecedor");
  NotaFiscalFiltro = campo("NotaFiscalFiltro", "Nota Fiscal");
  FuncionarioFiltro = lista("FuncionarioFiltro", "Funcionário");
  EmpresaFiltro = lista("EmpresaFiltro", "Empresa");
  PlacaFiltro = campo("PlacaFiltro", "Objeto", &LbPlacaFiltro);
  CupomFiscalFiltro = campo("CupomFiscalFiltro", "Cupom Fiscal");
  ObsFiltro = campo("ObsFiltro", "Descrição Livre");
  AtividadePotencial = campo("AtividadePotencial", "Atividade Cliente Potencial", &LbAtividadePotencial);
  LbAtividadePotencial->setObjectName(QStringLiteral("LbAtividadePotencial"));
  OperadorFiltro = campo("OperadorFiltro", "Nome do Usuário");
  CodigoProduto = campo("CodigoProduto", "Código Interno Produto");
  CodigoFabrica = campo("CodigoFabrica", "Código Fábrica Produto");
  SerialCompra = campo("SerialCompra", "Serial da Compra");
  RecnoFiltro = campo("RecnoFiltro", "Registro");
  FtDataDevolucaoConsignacao = campo("FtDataDevolucaoConsignacao", "Data Devolução Consignação");
  FtDataDevolucaoConsignacao->setPlaceholderText(QStringLiteral("dd/mm/aaaa hh:mm"));
  MaquinaFiltro = campo("MaquinaFiltro", "Máquina");
  InicioFiltro = campo("InicioFiltro", "Data início", &Lab01);
  FimFiltro = campo("FimFiltro", "Data fim", &Lab02);
  for (QLineEdit* d : {InicioFiltro, FimFiltro}) d->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
  // Closes a half-filled row. The 18 fields fill rows 1 to 9 and leave coluna at 0, so the order
  // box goes to row 10; with a 19th field the box would move to row 11 instead of covering it.
  if (coluna) ++linha;

  auto* ordem = new QGroupBox(QStringLiteral(" Ordem de Exibição "), PnFiltro);
  auto* o = new QGridLayout(ordem);
  o->addWidget(new QLabel(QStringLiteral("Campo que deve ser Ordenado"), ordem), 0, 0);
  CbOrdem = new QComboBox(ordem);
  CbOrdem->setObjectName(QStringLiteral("CbOrdem"));
  CbOrdem->addItems(RotulosOrdem());
  // No order is chosen at first. Until one is, FiltroSigaClick sorts by the column in
  // ColunaMovimento.
  CbOrdem->setCurrentIndex(-1);
  o->addWidget(CbOrdem, 0, 1);
  CkDecrescente = new QRadioButton(QStringLiteral("Decrescente"), ordem);
  CkDecrescente->setObjectName(QStringLiteral("CkDecrescente"));
  CkCrescente = new QRadioButton(QStringLiteral("Crescente"), ordem);
  CkCrescente->setObjectName(QStringLiteral("CkCrescente"));
  // The two radio buttons share a parent and so exclude each other. Newest first is the state
  // until something changes it, and it is read as the "desc" in SentidoMovimento.
  CkDecrescente->setChecked(true);
  Ck10 = new QCheckBox(QStringLiteral("Mostrar 10 Registros"), ordem);
  Ck10->setObjectName(QStringLiteral("Ck10"));
  o->addWidget(CkDecrescente, 1, 0);
  o->addWidget(CkCrescente, 1, 1);
  o->addWidget(Ck10, 2, 0, 1, 2);
  // The increment moves on to the row where the buttons go.
  g->addWidget(ordem, linha++, 0, 1, 4);

  auto* botoes = new QHBoxLayout;
  // Takes the member by reference, so the button is created and stored in the form in one call.
  const auto botao = [&](QPushButton*& b, const char* nome, const char* texto) {
    b = new QPushButton(QString::fromUtf8(texto), PnFiltro);
    b->setObjectName(QString::fromLatin1(nome));
    botoes->addWidget(b);
  };
  botao(FiltroSiga, "FiltroSiga", "&Filtrar");
  botao(CancelaFiltro, "CancelaFiltro", "&Anular Filtro");
  botao(LimpaCampos, "LimpaCampos", "&Limpar Campos");
  botao(SaidaObjetos, "SaidaObjetos", "Esc");
  g->addLayout(botoes, linha, 0, 1, 4);
  // The button is passed as sender because a run started by the user also drops the documents
  // added in this session, which a run with no sender keeps.
  connect(FiltroSiga, &QPushButton::clicked, this, [this] { FiltroSigaClick(FiltroSiga); });
  connect(CancelaFiltro, &QPushButton::clicked, this, [this] { CancelaFiltroClick(); });
  connect(LimpaCampos, &QPushButton::clicked, this, [this] { LimpaCamposClick(); });
  connect(SaidaObjetos, &QPushButton::clicked, this, [this] { SaidaObjetosClick(); });
}

// Takes the fields as typed, with no trimming or checking; FiltroSigaClick has the dates checked
// before it uses the result.
TFiltroMovimento TEstoqueSaida::FiltroDigitado() const {
  TFiltroMovimento f;
  f.Documento = DocumentoFiltro->text();
  f.Maquina = MaquinaFiltro->text();
  f.Recno = RecnoFiltro->text();
  f.NotaFiscal = NotaFiscalFiltro->text();
  f.Inicio = InicioFiltro->text();
  f.Fim = FimFiltro->text();
  f.CliFor = CliForFiltro->text();
  f.Funcionario = FuncionarioFiltro->currentText();
  f.Empresa = EmpresaFiltro->currentText();
  f.Placa = PlacaFiltro->text();
  f.CupomFiscal = CupomFiscalFiltro->text();
  f.Obs = ObsFiltro->text();
  f.Operador = OperadorFiltro->text();
  f.AtividadePotencial = AtividadePotencial->text();
  f.CodigoProduto = CodigoProduto->text();
  f.CodigoFabrica = CodigoFabrica->text();
  f.DataDevolucaoConsignacao = FtDataDevolucaoConsignacao->text();
  f.SerialCompra = SerialCompra->text();
  // isHidden tells whether the field itself was hidden. isVisible would also be false whenever the
  // panel is closed, and the filter does run with the panel closed, from MontaTelaEspecial and
  // IncluirClick.
  f.PlacaVisivel = !PlacaFiltro->isHidden();
  return f;
}

// Opens the panel. The buttons that would start something else are disabled until the panel
// closes, and the panel's own buttons are enabled; SaidaObjetosClick undoes both.
void TEstoqueSaida::FiltroOffClick() {
  for (const char* nome : {"FiltroOn", "FiltroOff"})
    if (TBotaoImagem* b = Botao(QString::fromLatin1(nome))) b->setEnabled(false);
  Cancelar->setEnabled(false);
  if (TBotaoImagem* b = Botao(QStringLiteral("BtMenuCliente"))) b->setEnabled(false);
  for (QPushButton* b : {FiltroSiga, CancelaFiltro, LimpaCampos}) b->setEnabled(true);
  // An open edit is cancelled first, since running the filter reads the list again.
  if (Arq && (Arq->Editando || Arq->Inserindo)) CancelarClick();
  // The seller list is read at the first opening and then kept. A disabled combo is skipped
  // because FormShow has put the user's own name there, and filling it would lose that
  // restriction.
  if (FormProceda && FuncionarioFiltro->count() == 0 && FuncionarioFiltro->isEnabled()) {
    hub().PreencheCombo(FuncionarioFiltro, hub().VarnelRede, QStringLiteral("vendedor"), QStringLiteral("nome"), QString(),
                      true);
    // Clears the selection, so that the first seller does not become a filter nobody chose.
    FuncionarioFiltro->setCurrentIndex(-1);
  }
  // The size has to be settled before the next line centres the panel with it.
  PnFiltro->adjustSize();
  // Never placed at a negative position: a panel 700 wide in a form of 600 would start at -50 and
  // is put at 0, which keeps its left side in sight.
  PnFiltro->move(std::max(0, (width() - PnFiltro->width()) / 2), std::max(0, (height() - PnFiltro->height()) / 2));
  PnFiltro->raise();
  PnFiltro->show();
  DocumentoFiltro->setFocus();
}

// Leaves without running the filter. The typed texts stay in the fields, and the list and its
// current condition are not touched.
void TEstoqueSaida::SaidaObjetosClick() {
  Cancelar->setEnabled(true);
  if (TBotaoImagem* b = Botao(QStringLiteral("BtMenuCliente"))) b->setEnabled(true);
  for (QPushButton* b : {CancelaFiltro, LimpaCampos, FiltroSiga}) b->setEnabled(false);
  PnFiltro->hide();
  // Both lookups go through the same test, so the button that is shown is enabled again and its
  // hidden twin stays disabled.
  for (const char* nome : {"FiltroOn", "FiltroOff"})
    if (TBotaoImagem* b = Botao(QString::fromLatin1(nome))) b->setEnabled(!b->isHidden());
  // With no current row the -1 becomes row 0; otherwise the row is kept. An empty grid is left
  // alone, as it has no cell to go to.
  if (DbgVenda->rowCount() > 0) DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), 0);
}

// Drops the condition and reads the list again without it. The direction is still taken from the
// radio button, so a change made there in the panel takes effect.
void TEstoqueSaida::CancelaFiltroClick() {
  SentidoMovimento = CkDecrescente->isChecked() ? QStringLiteral("desc") : QString();
  PnFiltro->hide();
  Botao(QStringLiteral("FiltroOff"))->show();
  Botao(QStringLiteral("FiltroOff"))->setEnabled(true);
  Botao(QStringLiteral("FiltroOn"))->hide();
  FiltroAtivo = FiltroPorItens = false;
  CondicaoFiltro.clear();
  ConsultaFiltro.clear();
  // The two product codes are cleared here; the other fields keep their text, which the next
  // Filtrar uses again.
  CodigoProduto->clear();
  CodigoFabrica->clear();
  MontaMovimento(CampoDocumento(ColunaMovimento));
}

void TEstoqueSaida::LimpaCamposClick() {
  // These fields are cleared only when they are not read-only. FormShow locks OperadorFiltro on
  // the user's name when the right to see others' movements is missing, and clearing it would lift
  // that limit.
  for (QLineEdit* e : {DocumentoFiltro, NotaFiscalFiltro, RecnoFiltro, InicioFiltro, OperadorFiltro})
    if (!e->isReadOnly()) e->clear();
  for (QLineEdit* e : {CliForFiltro, MaquinaFiltro, PlacaFiltro, AtividadePotencial, CupomFiscalFiltro, ObsFiltro,
                       FimFiltro, CodigoProduto, CodigoFabrica, FtDataDevolucaoConsignacao, SerialCompra})
    e->clear();
  // A disabled seller combo keeps the name FormShow put there. Both calls are needed: when the
  // index is already -1, setting it again changes nothing, and a typed text would remain.
  for (QComboBox* c : {FuncionarioFiltro, EmpresaFiltro})
    if (c->isEnabled()) c->setCurrentIndex(-1), c->setEditText(QString());
}

// --- first showing ---------------------------------------------------------------

void TEstoqueSaida::FormShow() {
  // Runs at each showing, so what must happen a single time is guarded by CbTipo being empty.
  // Without the hub there are no rights or settings to read and the form is left as it is.
  if (!FormProceda) return;
  // A batch registered while the window was away shows its column now.
  m_lotesCadastrados.reset();
  // 1.
  hub().PrecoCliente.Text.clear();
  // In this system the two service date columns are shown as planned and actual return. Only the
  // title is replaced; the fields behind the columns stay the same.
  if (Variaveis && Variaveis->SistemaAtivo == QStringLiteral("CINELOR")) {
    EstadoItens[QStringLiteral("inicioservico")].Texto = QStringLiteral("Devolução Prevista");
    EstadoItens[QStringLiteral("terminoservico")].Texto = QStringLiteral("Devolução Real");
  }
  // 3. Settings the line rules read.
  CompraAlteraEstoqueFornecedor = hub().OpcaoAtiva(QStringLiteral("compraalteraestoquefornecedor"));
  // 4. Rights over single fields and buttons.
  EdNf->setReadOnly(!hub().TemDireito(QStringLiteral("alterarnumeronotafiscal")));
  EdPlaca->setReadOnly(!hub().TemDireito(QStringLiteral("movimentoobjetoaltera")));
  if (TBotaoImagem* b = Botao(QStringLiteral("BtMenuEstoque")))
    b->setEnabled(hub().TemDireito(QStringLiteral("EstVerEstoque")));
  if (TBotaoImagem* b = Botao(QStringLiteral("VerProdutos")))
    b->setEnabled(hub().TemDireito(QStringLiteral("EstVerProdutos")));
  // 5. The kinds the user may see, once.
  if (CbTipo->count() == 0) {
    // The combo being empty marks the first showing. Later showings keep the chosen kind and the
    // locks set below.
    const QStringList tipos = TiposVisiveis(ContextoDoTipo());
    // Adding the items and choosing one would otherwise fire the combo's change signal while the
    // form is half prepared; DefineNota is called explicitly further on.
    const QSignalBlocker bloqueio(CbTipo);
    CbTipo->addItems(tipos);
    // If the initial kind is not among the visible ones, indexOf gives -1 and no kind is selected.
    CbTipo->setCurrentIndex(tipos.indexOf(TipoInicial(tipos)));
    const auto travar = [](QWidget* w) {
      w->setStyleSheet(QStringLiteral("background: rgb(192,192,192);"));
    };
    if (!hub().TemDireito(QStringLiteral("movimentooutrosver"))) {
      // The name is put in the filter field itself, so each later filter run is limited to this
      // user; read-only keeps it from being changed or cleared by LimpaCamposClick.
      OperadorFiltro->setText(apelido());
      OperadorFiltro->setReadOnly(true);
      travar(OperadorFiltro);
    }
    if (!hub().TemDireito(QStringLiteral("movimentovendedorloginver"))) {
      // Works like the user field, but by disabling: FiltroOffClick then does not fill this combo
      // and LimpaCamposClick does not clear it.
      FuncionarioFiltro->setEditText(apelido());
      FuncionarioFiltro->setEnabled(false);
      travar(FuncionarioFiltro);
    }
    if (hub().TemDireito(QStringLiteral("FornecedorVer")))
      if (TBotaoImagem* b = Botao(QStringLiteral("BtFornecedor"))) b->show();
    ComissaoVisivel = hub().TemDireito(QStringLiteral("ComissaoVerPer"));
    ComissaoEditavel = hub().TemDireito(QStringLiteral("ComissaoAlterarPer"));
  }
  // 6, 7.
  {
    // DefineNota may touch the combo; its signals are held so that the change handler does not run
    // in the middle of it.
    const QSignalBlocker bloqueio(CbTipo);
    DefineNota();
  }
  if (Arq) Arq->Debitos(QStringLiteral("Documento"));
  // 8.
  const QString numero = CkDecrescente->toolTip();
  // The tool tip of CkDecrescente doubles as a message box: an opener leaves a document number
  // there, and a non-empty text makes the form open on that document alone.
  if (!numero.isEmpty()) MontaTelaEspecial(numero);
}

// Opens the form on one document. The kind is derived from the number, becomes the single entry of
// CbTipo, and the list is then read through the normal filter run.
void TEstoqueSaida::MontaTelaEspecial(const QString& numero) {
  const QString legenda = LegendaDoNumero(numero);
  {
    const QSignalBlocker bloqueio(CbTipo);
    // Cleared before the legend is tested, so a number with no known kind leaves the combo empty
    // and nothing is read.
    CbTipo->clear();
    if (legenda.isEmpty()) return;
    CbTipo->addItem(legenda);
    CbTipo->setCurrentIndex(0);
  }
  // The signals were blocked while the kind was set, so the change has to be applied by hand, and
  // before the filter run, which uses the table and the kind.
  DefineNota();
  FiltroSigaClick(nullptr);
  if (DbgVenda->rowCount() > 0) SelecionarDocumento(0);
}

// --- filter and list -------------------------------------------------------------

void TEstoqueSaida::FiltroSigaClick() { FiltroSigaClick(nullptr); }

// The sender decides how far the run goes. The Filtrar button also forgets the documents included
// in this session; CbTipo gets the condition rebuilt but no list read; no sender gives a full run
// that keeps the included documents.
void TEstoqueSaida::FiltroSigaClick(QObject* sender) {
  // 1.
  CondicaoFiltro.clear();
  // The old condition is dropped before the dates are checked, so a refused date leaves no
  // condition behind, while the list on screen stays as it was.
  ConsultaFiltro.clear();
  FiltroPorItens = false;
  if (sender == FiltroSiga && Arq) Arq->RecnosIncluidos.clear();
  SentidoMovimento = CkDecrescente->isChecked() ? QStringLiteral("desc") : QString();
  // 2.
  const TFiltroMovimento f = FiltroDigitado();
  if (const auto recusada = DataInvalida(f)) {
    // The hub's date check tells the user, focuses the field and ends the run.
    auto* campo = PnFiltro->findChild<QLineEdit*>(recusada->Campo);
    // VerificaData ends by raising EAbort after telling the user. It is caught here because the
    // run simply stops, with the panel still open for a correction.
    try {
      // The first ten characters are passed because the consignment return field also takes a
      // time: "dd/mm/aaaa hh:mm" is checked as "dd/mm/aaaa".
      RotinasValidacao::VerificaData(campo ? campo->text().trimmed().left(10) : QString(), recusada->Nome, campo);
    } catch (const EAbort&) {
    }
    return;
  }
  // 3, 4.
  const FiltroMontado montado =
      MontarFiltro(f, Tabela, TabelaDet, TipoMovimento, LegendaTipo() == QStringLiteral("Venda"));
  // Stored in the form because MontaMovimento builds its query from these members, also when it is
  // called later by a title click.
  CondicaoFiltro = montado.Condicao;
  ConsultaFiltro = montado.Consulta;
  FiltroPorItens = montado.PorItens;
  // When the kind changes, the condition has to be ready for the new kind, but reading the list is
  // left to the caller.
  if (sender == CbTipo) return;
  // 5.
  PnFiltro->hide();
  // Active means that some condition came out, not that the button was pressed: a run with nothing
  // filled in shows FiltroOff.
  FiltroAtivo = !montado.Vazio();
  TBotaoImagem* on = Botao(QStringLiteral("FiltroOn"));
  TBotaoImagem* off = Botao(QStringLiteral("FiltroOff"));
  on->setVisible(FiltroAtivo);
  on->setEnabled(FiltroAtivo);
  off->setVisible(!FiltroAtivo);
  off->setEnabled(!FiltroAtivo);
  // Of the labels in CbOrdem only "Recno" is obeyed at this point; with another one the order is
  // that of the last title clicked. IncluirClick relies on this to get the latest records.
  MontaMovimento(CbOrdem->currentText() == QStringLiteral("Recno") ? QStringLiteral("Recno")
                                                                   : CampoDocumento(ColunaMovimento));
}

// Builds the query from the form's state, reads it and refills the grid, then refreshes what
// depends on the list. SqlLista is kept because LimiteBanco counts from it.
void TEstoqueSaida::MontaMovimento(const QString& ordem) {
  // With no hub, table or kind there is nothing to ask for; the grid is emptied so that it does
  // not go on showing another kind's documents.
  if (!FormProceda || Tabela.isEmpty() || TipoMovimento.isEmpty()) {
    m_lista = {};
    m_listaInteira = false;
    preencherLista();
    return;
  }
  PedidoLista p;
  p.Tabela = Tabela;
  p.Tipo = TipoMovimento;
  p.Filtro = {CondicaoFiltro, ConsultaFiltro, FiltroPorItens};
  p.Incluidos = IncluidosSessao();
  // An empty order comes from a column that does not exist, for which CampoDocumento returns an
  // empty text; the date is used instead.
  p.Ordem = ordem.isEmpty() ? QStringLiteral("data") : ordem;
  p.Sentido = SentidoMovimento;
  p.Limitar = Ck10->isChecked();
  p.Limite = LimiteMovimento;
  p.FiltroAtivo = FiltroAtivo;
  SqlLista = SqlMovimento(p);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  try {
    // Statuses and debts kept from earlier reads are dropped with the old list, so the rows
    // painted next show current ones.
    dados().EsquecerStatus();
    if (Arq) Arq->EsquecerDebitos();
    m_lista = dados().Ler(SqlLista, camposLidos(ColunasDocumento(), kExtrasLista));
    // Set only after a successful read without the limit; it lets LimiteBanco count the rows in
    // memory instead of asking the database.
    m_listaInteira = !p.Limitar;
  } catch (const ErroBanco& e) {
    // After a failure the grid is emptied and not left with the rows of an older query, and the
    // mark is lowered so that the empty list is not taken for a count of zero.
    m_lista = {};
    m_listaInteira = false;
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
  QApplication::restoreOverrideCursor();
  preencherLista();
  // The cursor of a fresh list is on its first document.
  if (DbgVenda->currentRow() < 0 && DbgVenda->rowCount() > 0 && Arq && !Arq->Editando && !Arq->Inserindo)
    SelecionarDocumento(0);
  // 7. The header date follows the kind's date right.
  EdData->setReadOnly(!PodeAlterarData || !(Arq && (Arq->Editando || Arq->Inserindo)));
  // 8.
  ExcluirHabilitado = BtExcluir->isEnabled();
  // The filter on this field is offered only when its column is shown; FiltroDigitado passes the
  // same state on as PlacaVisivel.
  PlacaFiltro->setVisible(ColunaCabecalhoVisivel(QStringLiteral("placa")));
  LbPlacaFiltro->setVisible(!PlacaFiltro->isHidden());
  // With no document to select, nothing else would clear the lines of the previous one.
  if (m_lista.Vazia()) MontaDetalhe(QString());
}

void TEstoqueSaida::preencherLista() {
  // Putting the cursor back on its row must not count as the user choosing a document, which would
  // load it again.
  const QSignalBlocker bloqueio(DbgVenda);
  // The document is remembered by recno because its row changes with the order and the filter; 0
  // means there is none.
  const qint64 atual = Arq ? Arq->Venda.Recno : 0;
  const int coluna = std::max(0, DbgVenda->currentColumn());
  DbgVenda->Modelo()->DefinirLista(m_lista);
  colorirLista();
  // Without a current document the cursor is not placed here; MontaMovimento then selects the
  // first row.
  if (atual <= 0) return;
  for (int l = 0; l < DbgVenda->rowCount(); ++l)
    if (DbgVenda->recno(l) == atual) {
      DbgVenda->setCurrentCell(l, coluna);
      return;
    }
}

// Colours of the document grid: dispatches not "OK" in blue on white,
// read-only columns and the history view in silver, the sort column's title
// in green with white letters. The NF-e status of an electronic invoice is
// drawn beside its number when the row is painted (`MarcaNfe`, read once per
// document).
void TEstoqueSaida::colorirLista() {
  const bool historico = HistoricoVisivel();
  // One flag per column, in the order of CamposLista, which is how the model matches them to its
  // columns.
  QVector<bool> prata;
  for (const QString& campo : CamposLista)
    prata << (historico || EstadoCabecalho.value(campo).SomenteLeitura.value_or(false));
  DbgVenda->Modelo()->DefinirCores(ColunaMovimento, prata, LegendaTipo() == QStringLiteral("Expedição"));
}

// Called by the delegate while painting, so it must not show messages; an empty result means no
// picture.
QString TEstoqueSaida::MarcaNfe(int linha) {
  // The grid can have one row more than m_lista, the blank one IncluirClick appends; that row ends
  // here.
  if (linha < 0 || linha >= m_lista.Tamanho() || !FormProceda) return {};
  const bool mostra = hub().VersaoEspecial.Text == QStringLiteral("PAF") ||
                      (Variaveis && (Variaveis->NomeModulo == RegrasTipoMovimento::ModuloRetaguarda ||
                                     Variaveis->NomeModulo == RegrasTipoMovimento::ModuloAlternativo ||
                                     Variaveis->NomeModulo == QStringLiteral("OFICINA")));
  if (!mostra || m_lista.Texto(linha, m_lista.Coluna(QStringLiteral("tiponota"))) != QStringLiteral("E")) return {};
  QString status;
  // A failed read just leaves the picture out; a message box in the middle of a paint would get in
  // the way of the painting itself.
  try {
    status = dados().StatusNfe(m_lista.Texto(linha, m_lista.Coluna(QStringLiteral("empresa"))),
                               m_lista.Texto(linha, m_lista.Coluna(QStringLiteral("numero"))));
  } catch (const ErroBanco&) {
    return {};
  }
  if (status.isEmpty()) return {};
  // The tests run in this order on a part of the text and the first match wins, so a status
  // holding both AUTORIZADO and DPEC gets BtImagemNfe. A status that matches none is shown as
  // pending.
  if (status.contains(QStringLiteral("AUTORIZADO"))) return QStringLiteral("BtImagemNfe");
  if (status.contains(QStringLiteral("DPEC")) || status.contains(QStringLiteral("FSDA")))
    return QStringLiteral("NfeContingencia");
  if (status.contains(QStringLiteral("CANCELADA"))) return QStringLiteral("NfeCancelada");
  return QStringLiteral("NfePendente");
}

void TEstoqueSaida::LimiteBanco() {
  if (m_listaInteira) {
    // The list read whole holds every document of the kind: counted here,
    // each document once.
    QSet<QString> recnos;
    const int coluna = m_lista.Coluna(QStringLiteral("recno"));
    // The set takes care of repeated rows: recnos 5, 5 and 7 count as two documents.
    for (int l = 0; l < m_lista.Tamanho(); ++l) recnos.insert(m_lista.Texto(l, coluna));
    TotalMovimento = recnos.size();
    return;
  }
  try {
    // Counts from the query of the last MontaMovimento, so that has to have run for the current
    // kind and filter.
    TotalMovimento = dados().Contar(SqlContagem(SqlLista, Tabela));
  } catch (const ErroBanco& e) {
    // The total is secondary information, so a failure gives 0 and an entry in the log without
    // interrupting the user.
    TotalMovimento = 0;
    hub().RegistrarEvento(QStringLiteral("Movimento"), e.Mensagem);
  }
}

// --- items ---------------------------------------------------------------------

void TEstoqueSaida::MontaDetalhe() { MontaDetalhe(OrdemItens); }

// Reads the lines of the current document and rebuilds the item grid and the instalments. It is
// called when the document, the order or the list changes.
void TEstoqueSaida::MontaDetalhe(const QString& ordem) {
  const QString legenda = LegendaTipo();
  const QString clausula = OrdemDetalhe(ordem, legenda, OrdemItensEscolhida);
  // A number alone is not enough: when the list is empty, Arq may still hold the former document,
  // and its lines must not be shown.
  const bool comDocumento = Arq && !Arq->Venda.Numero.isEmpty() && !m_lista.Vazia();
  // Without a document the key values go in empty and the query is still built, so SqlDetalhe and
  // the grid's columns keep their shape.
  SqlDetalhe = SqlItens(TabelaDet.isEmpty() ? QStringLiteral("vendadet") : TabelaDet,
                        comDocumento ? Arq->Venda.Empresa : QString(), comDocumento ? Arq->Venda.Numero : QString(),
                        comDocumento ? Arq->Venda.Maquina : QString(), clausula, legenda);
  // Emptied before the read so that a failure shows no lines, not those of the document before.
  m_itens = {};
  // A consigned sale's lines show what is still with the customer: the
  // relation is rebuilt (once per document) before they are read.
  if (Arq && comDocumento && FormProceda &&
      (legenda == QStringLiteral("Venda Consignada") || legenda == QStringLiteral("Locação")))
    Arq->RelacaoDoDocumento();
  if (FormProceda) {
    try {
      // The catalogue does not change while the program runs, so the field list is worked out on
      // the first call and reused for each document.
      static const QStringList campos = camposLidos(ColunasItens(), kExtrasItens);
      m_itens = dados().Ler(SqlDetalhe, campos);
    } catch (const ErroBanco&) {
      // No message: an item table that is missing is made by the structure check.
    }
  }
  // Both run even when the read failed, to clear what the grid and the instalments were showing.
  MontaGrd();
  mostrarParcelas();
}

// Per item column, a cell for live lines and one for removed lines (colours,
// alignment, the read-only mark), copied into the grid's new cells.
struct TEstoqueSaida::CelulasItens {
  // Together with Leitura this says which columns the cells were made for; MontaGrd makes new ones
  // when either differs.
  QStringList Campos;
  QVector<bool> Leitura;
  std::vector<QTableWidgetItem> Viva, Removida;
};

// Refills the item grid with as little work as possible, since it runs at each change of document:
// cells are cloned from templates, rows already there are reused, and the view is told once at the
// end.
void TEstoqueSaida::MontaGrd() {
  const QSignalBlocker bloqueio(DbgVendaDetalhe);
  const int recno = m_itens.Coluna(QStringLiteral("recno"));
  const int tipo = m_itens.Coluna(QStringLiteral("tipo"));
  const int colunas = int(CamposItens.size());
  // Source column of each grid column, looked up once instead of per cell. It is -1 for a field
  // the query did not bring, and such a cell stays empty.
  QVector<int> origem;
  QVector<ColunaGrade::Tipo> formato;
  QVector<bool> leitura;
  for (const QString& campo : CamposItens) {
    origem << m_itens.Coluna(campo);
    formato << formatoDe(ColunasItens(), campo);
    // The price opens for typing only with the kind's value right.
    leitura << (campo == QStringLiteral("precovenda") ? !PodeAlterarValorTipo
                                                      : EstadoItens.value(campo).SomenteLeitura.value_or(false));
  }
  // The templates hold alignment, colours and the read-only mark, so they are rebuilt when the
  // columns change or when a right turns a column's read-only state.
  if (!m_celulas || m_celulas->Campos != CamposItens || m_celulas->Leitura != leitura) {
    auto celulas = std::make_shared<CelulasItens>();
    celulas->Campos = CamposItens;
    celulas->Leitura = leitura;
    celulas->Viva.resize(size_t(colunas));
    celulas->Removida.resize(size_t(colunas));
    for (int c = 0; c < colunas; ++c)
      for (QTableWidgetItem* item : {&celulas->Viva[size_t(c)], &celulas->Removida[size_t(c)]}) {
        item->setTextAlignment(Qt::AlignCenter);
        // The grey is also how a removed row is recognised further down, so the two templates must
        // keep different text colours.
        item->setForeground(item == &celulas->Removida[size_t(c)] ? Qt::gray : Qt::black);
        item->setBackground(Qt::white);
        // The mark is stored only on read-only columns; elsewhere the role has no value.
        if (leitura.at(c)) item->setData(Qt::UserRole + 2, true);
      }
    m_celulas = std::move(celulas);
    // Cells of other columns are not kept.
    DbgVendaDetalhe->setRowCount(0);
  }
  // A new document starts at its first line, nothing selected; the cells of
  // the lines it shares with the document before keep their items and only
  // change what differs.
  DbgVendaDetalhe->selectionModel()->clear();
  // Rows beyond the new count are dropped with their cells, and the remaining ones keep theirs.
  // Going from 8 lines to 5 reuses five rows; going from 5 to 8 leaves three rows with no cells,
  // which are cloned below.
  DbgVendaDetalhe->setRowCount(m_itens.Tamanho());
  DbgVendaDetalhe->scrollToTop();
  {
    // The grid is told of the cells once, when all are in.
    const QSignalBlocker silencio(DbgVendaDetalhe->model());
    // The calculated columns of consigned sales and rentals.
    const int cQtde = m_itens.Coluna(QStringLiteral("qtde")), cPreco = m_itens.Coluna(QStringLiteral("precovenda")),
              cDesconto = m_itens.Coluna(QStringLiteral("desconto")),
              cReducao = m_itens.Coluna(QStringLiteral("reducaobase")),
              cInicio = m_itens.Coluna(QStringLiteral("inicioservico")),
              cTermino = m_itens.Coluna(QStringLiteral("terminoservico"));
    // Copies into a temporary line the six values handed to the form's calculation; the grid's row
    // is not touched. Without Arq there is no calculation and the cells come out empty.
    const auto calculadas = [&](int l) {
      TItemMovimento linha;
      linha.Qtde = m_itens.Valor(l, cQtde).toDouble();
      linha.PrecoVenda = m_itens.Valor(l, cPreco).toDouble();
      linha.Desconto = m_itens.Valor(l, cDesconto).toDouble();
      linha.ReducaoBase = m_itens.Valor(l, cReducao).toDouble();
      linha.InicioServico = m_itens.Valor(l, cInicio).toDateTime();
      linha.TerminoServico = m_itens.Valor(l, cTermino).toDateTime();
      return Arq ? Arq->VendaDetCalcFields(linha) : std::nullopt;
    };
    // dias is already text; the other three are numbers formatted like their column. The last
    // branch stands for totalatual, so this must be called only with a name from camposCalculados.
    const auto textoCalculado = [&](const QString& campo, const TEstoqueArq::CamposCalculados& k, int c) {
      if (campo == QStringLiteral("dias")) return k.Dias;
      const double v = campo == QStringLiteral("qtdeatual") ? k.QtdeAtual
                       : campo == QStringLiteral("qtdedev") ? k.QtdeDev
                                                            : k.TotalAtual;
      return TextoDaColuna(v, formato.at(c));
    };
    static const QStringList camposCalculados = {"dias", "qtdedev", "qtdeatual", "totalatual"};
    bool comCalculadas = false;
    // The calculation is made per line only when at least one of these columns is shown.
    for (const QString& campo : CamposItens) comCalculadas = comCalculadas || camposCalculados.contains(campo);
    for (int l = 0; l < m_itens.Tamanho(); ++l) {
      const std::optional<TEstoqueArq::CamposCalculados> calculado =
          comCalculadas ? calculadas(l) : std::nullopt;
      const std::vector<QTableWidgetItem>& base =
          m_itens.Texto(l, tipo) == QStringLiteral("R") ? m_celulas->Removida : m_celulas->Viva;
      // The cells of a row are all live or all removed.
      const QTableWidgetItem* primeira = colunas > 0 ? DbgVendaDetalhe->item(l, 0) : nullptr;
      // The first cell speaks for the whole row. If its colour is that of the template the row
      // needs, the cells are reused; a live row that now holds a removed line gets new cells
      // throughout.
      const bool aproveitar = primeira && primeira->data(Qt::ForegroundRole) == base[0].data(Qt::ForegroundRole);
      for (int c = 0; c < colunas; ++c) {
        const QString& campo = CamposItens.at(c);
        // Three cases: a calculated column, a column missing from the query, which gives an empty
        // text, and a stored value written in its column's format.
        const QString texto =
            camposCalculados.contains(campo)
                ? (calculado ? textoCalculado(campo, *calculado, c) : QString())
                : (origem.at(c) < 0 ? QString() : TextoDaColuna(m_itens.Valor(l, origem.at(c)), formato.at(c)));
        QTableWidgetItem* item = aproveitar ? DbgVendaDetalhe->item(l, c) : nullptr;
        if (!item) {
          // Cloning brings colours, alignment and the read-only mark along, so only the text is
          // left to set.
          item = base[size_t(c)].clone();
          item->setText(texto);
          // The grid takes ownership of the new cell and deletes the one it replaces.
          DbgVendaDetalhe->setItem(l, c, item);
        } else if (item->text() != texto) {
          item->setText(texto);
        }
      }
      if (colunas > 0) {
        // The line's recno goes into the first column's cell, whatever field is shown there, so a
        // row can be traced to its record.
        const QVariant numero = m_itens.Valor(l, recno).toLongLong();
        QTableWidgetItem* item = DbgVendaDetalhe->item(l, 0);
        if (item->data(Qt::UserRole) != numero) item->setData(Qt::UserRole, numero);
      }
    }
  }
  // The model's signals were blocked while the cells went in, so the view does not know of them;
  // this single notice covers the whole area. With no rows or no columns there is no valid last
  // index to give.
  if (m_itens.Tamanho() > 0 && colunas > 0)
    emit DbgVendaDetalhe->model()->dataChanged(DbgVendaDetalhe->model()->index(0, 0),
                                               DbgVendaDetalhe->model()->index(m_itens.Tamanho() - 1, colunas - 1));
}

// --- sorting and modes ----------------------------------------------------------

namespace {
// Asks before a title click throws away an open edit. Only the answer "SIM" counts as consent;
// closing the message in another way keeps the edit.
bool confirmaOrdem(const QString& campo, const QString& modo) {
  return MostrarMensagem(apelido() + QStringLiteral(", Atenção. você click no barra de títulos [") + campo +
                             QStringLiteral("] para ordenar por este campo porém ") +
                             QStringLiteral(" você está no modo de [") + modo +
                             QStringLiteral("] de itens, se o sistema ordenar pelo título que clickou os dados "
                                            "alterados serão perdidos,  ") +
                             QStringLiteral(" confirma operação ?"),
                         QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
         QStringLiteral("SIM");
}
}  // namespace

void TEstoqueSaida::DbgVendaTitleClick(int coluna) {
  const QString campo = CampoDocumento(coluna);
  if (campo.isEmpty()) return;
  // The re-read below would lose an open edit, so the user decides first; a refusal leaves order
  // and list as they were.
  if (Arq && (Arq->Editando || Arq->Inserindo)) {
    if (!confirmaOrdem(campo, Status->text())) {
      DbgVenda->setFocus();
      return;
    }
    CancelarClick();
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  SentidoMovimento = CkDecrescente->isChecked() ? QStringLiteral("desc") : QString();
  ColunaMovimento = coluna;
  // Taken after the cancel, so that it is the document left current and not the one being typed.
  const qint64 recno = Arq ? Arq->Venda.Recno : 0;
  const QString titulo = tituloDaOrdem(DbgVenda->titulo(coluna));
  // Keeps the order box in step with the title clicked. A title with no entry there leaves the box
  // as it was, and the grid is still sorted by the clicked column.
  const int entrada = CbOrdem->findText(titulo);
  if (entrada >= 0) CbOrdem->setCurrentIndex(entrada);
  MontaMovimento(campo);
  // The list was refilled with the cursor in its old column; here it goes to the same document in
  // the clicked column, with signals held so that the document is not loaded again.
  if (recno > 0)
    for (int l = 0; l < DbgVenda->rowCount(); ++l)
      if (DbgVenda->recno(l) == recno) {
        const QSignalBlocker bloqueio(DbgVenda);
        DbgVenda->setCurrentCell(l, coluna);
      }
  MontaDetalhe(OrdemItens);
  QApplication::restoreOverrideCursor();
}

void TEstoqueSaida::DbgVendaDetalheTitleClick(int coluna) {
  const QString campo = CampoItem(coluna);
  if (campo.isEmpty()) return;
  // Only a line being edited matters here: sorting the items does not read the header again.
  if (Arq && Arq->ItemEditando) {
    if (!confirmaOrdem(campo, Status->text())) {
      DbgVendaDetalhe->setFocus();
      return;
    }
    Arq->CancelarItem();
  }
  // Tells OrdemDetalhe that the order is the user's own choice and not the default one. It is not
  // reset here, so the choice holds for the next documents too.
  OrdemItensEscolhida = true;
  ColunaItens = coluna;
  OrdemItens = campo;
  MontaDetalhe(OrdemItens);
}

void TEstoqueSaida::DbgVendaDetalheEnter() {
  // "2" says the item grid is in use, which makes IncluirClick add a line and not a document. The
  // delete button follows the rule for lines, and is left as it is when the rule has no answer for
  // the kind.
  ModoEdicao = QStringLiteral("2");
  m_excluirNosItens = true;
  if (const auto habilitado = RegrasTipoMovimento::ExcluirItemHabilitado(LegendaTipo(), ContextoDoTipo()))
    BtExcluir->setEnabled(*habilitado && !HistoricoVisivel());
  ApagaPanel();
}

bool TEstoqueSaida::IncluirClick() {
  // The button's state also counts when the method is called without a click on it.
  if (!BtIncluir->isEnabled()) return false;
  if (ModoEdicao == QStringLiteral("2") && Arq && (Arq->Venda.Recno > 0 || Arq->Inserindo)) return IncluirItemClick();
  // FiltroSigaClick reads these three controls, so they are set first: the ten latest records, by
  // Recno, descending. They remain set afterwards.
  Ck10->setChecked(true);
  CbOrdem->setCurrentText(QStringLiteral("Recno"));
  CkDecrescente->setChecked(true);
  FiltroSigaClick(nullptr);
  // If the new document is refused, no blank row is added and the list stays with the ten records
  // just read.
  if (!BtIncluirClick()) return false;
  // The new document's row after the ten shown.
  const QSignalBlocker bloqueio(DbgVenda);
  // The row exists in the grid's model and not in m_lista. Signals are held because moving the
  // cursor there would try to load a document that has no record yet.
  DbgVenda->Modelo()->AcrescentarLinhaNova();
  DbgVenda->setCurrentCell(DbgVenda->rowCount() - 1, 0);
  return true;
}

// --- columns ---------------------------------------------------------------------

QString TEstoqueSaida::CampoDocumento(int coluna) const { return CamposLista.value(coluna); }
// value() returns an empty text for an index outside the list, -1 included, and callers such as
// the title clicks take that as no column.
QString TEstoqueSaida::CampoItem(int coluna) const { return CamposItens.value(coluna); }
// The names in CamposLista are compared in lower case, so "NF" and "nf" find the same column; a
// field not shown gives -1.
int TEstoqueSaida::ColunaDoCampo(const QString& campo) const { return int(CamposLista.indexOf(campo.toLower())); }
int TEstoqueSaida::ColunaDoItem(const QString& campo) const { return int(CamposItens.indexOf(campo.toLower())); }
// Gives the field in upper case, or an empty text when the grid has no current column.
QString TEstoqueSaida::ColunaDocumento() const { return CampoDocumento(DbgVenda->currentColumn()).toUpper(); }
QString TEstoqueSaida::ColunaItem() const { return CampoItem(DbgVendaDetalhe->currentColumn()).toUpper(); }
