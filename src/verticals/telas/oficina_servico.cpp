// The service-order screen's frame: the controls, creation and entry, the
// workshop options and configuration, the rights, the state by the
// document's kind, the button bar, keys, colours, panels, the system menu
// and the buttons that open other modules.
#include "verticals/telas/oficina_servico.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/cupom_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/pendentes_os.h"
#include "verticals/regras/tela_oficina.h"

using AtalhosHub::hub;

// Set by the constructor and emptied by the destructor. As a QPointer it also turns null when the
// screen is deleted on closing, so test it before use. If a second screen is created, it takes the
// pointer over.
QPointer<TOficinaServico> OficinaServico;

namespace {

// The hexadecimal notes beside these colours list blue, green, red, the reverse of QColor's
// arguments: $0080FFFF is blue 80, green FF, red FF, written here as (0xFF, 0xFF, 0x80).
const QColor kOficinaAmarelo(0xFF, 0xFF, 0x80);  // $0080FFFF
const QColor kOficinaCinza(0xE8, 0xE8, 0xE8);    // $00E8E8E8
const QColor kOficinaPrata(0xC0, 0xC0, 0xC0);    // $00C0C0C0

// Works on a copy of the palette and replaces the Base role, the background of an editor, so the
// text and selection colours stay as they were.
void oficinaCor(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);
  w->setPalette(p);
}

// The read-only fields painted grey when they are left.
bool oficinaSoLeitura(QWidget* w) {
  // The line edit and the plain text edit have no common base that offers isReadOnly, so each type
  // is tried in turn. Another kind of widget counts as editable.
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
  return false;
}

}  // namespace

// Preto leaves the switch and reaches the final return, which also gives black for a value outside
// the enumeration. A new colour without its own case would therefore show as black.
QColor CorDaParcelaOs(RegrasPendentesOs::CorParcela cor) {
  switch (cor) {
    case RegrasPendentesOs::CorParcela::Vermelho:
      return QColor(0xFF, 0, 0);
    case RegrasPendentesOs::CorParcela::Verde:
      return QColor(0, 0x80, 0);
    case RegrasPendentesOs::CorParcela::Azul:
      return QColor(0, 0, 0xFF);
    case RegrasPendentesOs::CorParcela::Roxo:
      return QColor(0x80, 0, 0x80);
    case RegrasPendentesOs::CorParcela::Preto:
      break;
  }
  return QColor(Qt::black);
}

TOficinaServico::TOficinaServico(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TOficinaServico"));
  // Closing deletes the object, so it has to be created with new and must not be used through a
  // plain pointer once it has been closed.
  setAttribute(Qt::WA_DeleteOnClose);
  // Set before FormCreate, so that code reached while the controls and the data module are being
  // built can already find the screen through the global.
  OficinaServico = this;
  FormCreate();
}

TOficinaServico::~TOficinaServico() {
  // The members are still alive in the destructor's body, so m_db can be compared here. Both
  // globals are cleared only while they point at this screen; otherwise closing an older screen
  // would cut off a newer one.
  if (OficinaDb == m_db.get()) OficinaDb = nullptr;
  if (OficinaServico == this) OficinaServico = nullptr;
}

QString TOficinaServico::usuario() const { return hub().ApelidoUsuario.Text; }

// Until FormProceda exists a right counts as refused, and the hub is not asked.
bool TOficinaServico::direito(const QString& nome) const { return FormProceda && hub().TemDireito(nome); }

bool TOficinaServico::perguntar(const QString& texto, const QString& titulo) {
  // Only the answer SIM is a yes. Another answer, or an empty one, is taken as a refusal.
  return MostrarMensagem(texto, titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QStringLiteral("SIM");
}

void TOficinaServico::avisar(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco) {
  // The type picks the colour: ERRO gives red, the rest yellow. The focus is moved after the
  // message call returns, and a control that is hidden by then is left alone.
  MostrarMensagem(texto, titulo, tipo, 0, tipo == QLatin1String("ERRO") ? CorMensagem::Vermelho : CorMensagem::Amarelo);
  if (foco && foco->isVisible()) foco->setFocus();
}

// ---------------------------------------------------------------------------
// Creation

void TOficinaServico::FormCreate() {
  // The controls come first: the rest of this method writes to them, and the data module is built
  // on a reference to this screen.
  criarTela();
  // The data module lives exactly as long as the screen.
  m_db = std::make_unique<TOficinaDb>(*this);
  // A plain pointer to the object m_db owns. It is set before CaixaDbCreate runs, so code called
  // from there can already use it.
  OficinaDb = m_db.get();
  m_db->CaixaDbCreate();
  // The items panel follows the screen's width.
  const int largura = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1024;
  if (largura <= 640)
    PnProdutosGeral->setMinimumHeight(150);
  else if (largura <= 800)
    PnProdutosGeral->setMinimumHeight(200);
  MemoServico->clear();
  MemoOrcamento->clear();
  // The starting order of the items. ItensMontados later replaces the column with the one the data
  // module reports.
  ColunaOrdem = 0;
  CampoOrdem = QStringLiteral("recno");
  LbSituacao->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Categoria"));
  // Without a fiscal printer the fiscal menu stays away.
  if (ImpressoraFiscal.isEmpty()) {
    // Disabling is what lasts: HabilitaDesabilita sets this button's visibility from its enabled
    // state, so a button that was merely hidden would come back.
    ImMenuFiscal->setEnabled(false);
    ImMenuFiscal->setVisible(false);
  }
  // Stacks the user's name vertically, one character to a line: "Ana" becomes "A", "n" and "a"
  // under each other. The trim drops the line break after the last letter.
  QString nome;
  for (const QChar c : RotinasTexto::PrimeiraMaiuscula(usuario())) nome += QString(c) + QLatin1Char('\n');
  LbNomeUsuario->setText(nome.trimmed());
  const QString moeda = hub().Moeda.Text;
  LbComissao->setText(QStringLiteral("Com ") + moeda);
  LbDesconto->setText(QStringLiteral("+ Descontos ") + moeda);
  LbTotal->setText(QStringLiteral("Total Geral ") + moeda);
  // With a null argument the whole bar is reset, whatever its tags, which gives the buttons their
  // first icons and a Tag of 0.
  ResetaBotao(nullptr);
  ReiniciarTempoAoMover(this);
}

void TOficinaServico::FormaAtende(const QString& modo) {
  if (QWidget* q = QApplication::activeWindow(); q && q->objectName() == QLatin1String("QuorellUsuario"))
    q->showMinimized();
  if (QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Cleared on each entry, so a release given during an earlier use does not carry over to this
  // one.
  m_db->PendenciaLiberada = false;
  // Loads the configuration, then the rights, then the state of the buttons. It runs before the
  // screen is shown by either path below.
  DefineDireitos();
  const bool multi = hub().MultiEmpresa.Text == QLatin1String("S");
  LbEmpresa->setVisible(multi);
  CbEmpresa->setVisible(multi);
  QApplication::restoreOverrideCursor();
  if (modo == QLatin1String("M")) {
    // The modality has to be set before showing, since Qt does not apply a change to a window
    // already visible. This path returns early and so leaves the focus where showing puts it,
    // while the other one moves it to the number field.
    setWindowModality(Qt::ApplicationModal);
    showMaximized();
    AcertarCupomPendente();
    return;
  }
  showMaximized();
  raise();
  activateWindow();
  AcertarCupomPendente();
  EdNumero->setFocus();
}

void TOficinaServico::AssimilaConfiguracao() {
  TOficinaDb& db = *m_db;
  // Without FormProceda an option reads as off, so the controls that depend on it are hidden.
  const auto opcao = [](const char* chave) { return FormProceda && hub().OpcaoAtiva(QString::fromLatin1(chave)); };
  db.LiberaPendenciaFin = opcao("LiberaPendenciaFin");
  // The casts give the list a single element type; a label and an editor would not be deduced to a
  // common one.
  for (QWidget* w : {static_cast<QWidget*>(LbDefeitoReclamado), static_cast<QWidget*>(DbDefeitoReclamado)})
    w->setVisible(opcao("VisivelDefeitoReclamado"));
  const bool placa = opcao("VisivelPlaca");
  for (QWidget* w : {static_cast<QWidget*>(LbPlaca), static_cast<QWidget*>(ImAlterarPlaca),
                     static_cast<QWidget*>(DbPlaca), static_cast<QWidget*>(SugestaoPlaca),
                     static_cast<QWidget*>(LbMarca), static_cast<QWidget*>(DbMarca), static_cast<QWidget*>(LbChassi),
                     static_cast<QWidget*>(DbChassi), static_cast<QWidget*>(LbAno), static_cast<QWidget*>(DbAno),
                     static_cast<QWidget*>(LbModelo), static_cast<QWidget*>(DbModelo), static_cast<QWidget*>(LbCor),
                     static_cast<QWidget*>(DbCor), static_cast<QWidget*>(LbDescricao),
                     static_cast<QWidget*>(DbDescricao), static_cast<QWidget*>(ImTipoOficina)})
    w->setVisible(placa);
  const bool perComissao = opcao("VisivelPerComissao"), valComissao = opcao("VisivelValComissao");
  LbPercentual->setVisible(perComissao);
  DbPercentual->setVisible(perComissao);
  LbComissao->setVisible(valComissao);
  DbComissao->setVisible(valComissao);
  LbPrevisao->setVisible(opcao("VisivelPrevisao"));
  DbPrevisao->setVisible(opcao("VisivelPrevisao"));
  LbConclusao->setVisible(opcao("VisivelConclusao"));
  DbConclusao->setVisible(opcao("VisivelConclusao"));
  // Hidden columns are not removed, so the indexes of the others stay put and ColunaDoCampo keeps
  // giving the right position.
  DbgVenda->setColumnHidden(ColunaDoCampo(QStringLiteral("comissao")), !perComissao);
  DbgVenda->setColumnHidden(ColunaDoCampo(QStringLiteral("vlcomissao")), !valComissao);
  DbgVenda->setColumnHidden(ColunaDoCampo(QStringLiteral("precounitario")), !opcao("UsePrecoCustoOs"));
  DbgVenda->setColumnHidden(ColunaDoCampo(QStringLiteral("natureza")), !UsoNaturezaProduto);
  ServicoImprimeCodFab = opcao("ServicoImprimeCodFab");
  OrcamentoImprimeCodFab = opcao("OrcamentoImprimeCodFab");
  db.CalculeQtde = opcao("CalculeQtde");
  db.ServicoFuncionarioExige = opcao("ServicoFuncionarioExige");
  CaracteresEspeciais = opcao("CaracteresEspeciais");
  db.PermiteDuasAbertas = opcao("PermiteDuasAbertas");

  // The workshop's configuration row.
  QString configurado;
  // Declared outside the try because the helper below reads it afterwards. If the query fails it
  // stays inactive, the error is logged, and the screen goes on with the default captions.
  TConsulta c(&hub().VarnelRede);
  try {
    c = AbrirConsulta(hub().VarnelRede,
                      QStringLiteral("Select NumeroOsInicial,NumeroOrcamentoInicial,ServicoTitulo,OrcamentoTitulo,"
                                     "TipoImpressaoOficina,NomelabelPlaca,tempoprevisaoconclusao,NomelabelMarca,"
                                     "NomelabelModelo,NomelabelAno,NomelabelCor,NomelabelChassi,NomelabelDescricao,"
                                     "TipoOficina from configoficina limit 0,1"),
                      {});
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  // Gives an empty text when the query failed or the table has no row, so the callers need not
  // tell these cases from a blank column.
  const auto valor = [&c](const char* coluna) { return c.Active() && !c.IsEmpty() ? LerTexto(c, QString::fromLatin1(coluna)) : QString(); };
  TipoOficina = valor("TipoOficina").trimmed().toUpper();
  // A blank kind falls back to VEICULO. The value was trimmed and put in capitals first, so "
  // veiculo " and "VEICULO" choose the same fields, the Km field among them.
  if (TipoOficina.isEmpty()) TipoOficina = QStringLiteral("VEICULO");
  LbKm->setVisible(RegrasTelaOs::KmVisivel(TipoOficina));
  DbKm->setVisible(RegrasTelaOs::KmVisivel(TipoOficina));
  ImTipoOficina->setToolTip(RotinasTexto::PrimeiraMaiuscula(TipoOficina));
  // A caption that is missing or made of spaces gets the default: a NomelabelPlaca of "  " shows
  // "Placa". The vehicle fields can thus be renamed for another trade without leaving a nameless
  // label.
  const auto legenda = [&](QLabel* l, const char* coluna, const QString& padrao) {
    const QString v = valor(coluna).trimmed();
    l->setText(v.isEmpty() ? padrao : v);
  };
  legenda(LbPlaca, "NomelabelPlaca", QStringLiteral("Placa"));
  legenda(LbMarca, "NomelabelMarca", QStringLiteral("Marca"));
  legenda(LbModelo, "NomelabelModelo", QStringLiteral("Modelo"));
  legenda(LbAno, "NomelabelAno", QStringLiteral("Ano"));
  legenda(LbCor, "NomelabelCor", QStringLiteral("Cor"));
  legenda(LbChassi, "NomelabelChassi", QStringLiteral("Chassi"));
  legenda(LbDescricao, "NomelabelDescricao", QStringLiteral("Descrição"));
  db.TempoPrevisaoConclusao = RotinasNumero::TextoParaValor(valor("tempoprevisaoconclusao"));
  ServicoTitulo = valor("ServicoTitulo");
  OrcamentoTitulo = valor("OrcamentoTitulo");
  ImConverter->setToolTip(QStringLiteral("Converter ") + OrcamentoTitulo + QStringLiteral(" em ") + ServicoTitulo);

  // The print kinds, and the active kinds of the workshop's own.
  QStringList extras;
  try {
    // These titles must be gathered before the lists are built, as they are passed to
    // ListasDeImpressao. If reading fails, the error is logged and the titles read so far are
    // still used.
    TConsulta t = AbrirConsulta(hub().VarnelRede,
                                QStringLiteral("select * from impressaotipo where modulo='oficina' and ativo='S'"), {});
    for (t.First(); !t.Eof(); t.Next()) extras << LerTexto(t, QStringLiteral("tituloformulario"));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  const bool paf = hub().VersaoEspecial.Text == QLatin1String("PAF");
  const RegrasTelaOs::ListasImpressao listas =
      RegrasTelaOs::ListasDeImpressao(valor("TipoImpressaoOficina"), paf, extras);
  // This method runs again with each DefineDireitos, so the lists are emptied first; otherwise the
  // print kinds would pile up.
  TipoImpressao->clear();
  TipoImpressaoBobina->clear();
  TipoImpressao->addItems(listas.Principal);
  TipoImpressaoBobina->addItems(listas.Bobina);
  // The two variants exclude each other: with PAF the fiscal number is shown and the surcharge on
  // the total hidden, and without it the reverse.
  LbNumeroPaf->setVisible(paf);
  DbNumeroPaf->setVisible(paf);
  LbAcrescimoTotal->setVisible(!paf);
  DbAcrescimoTotal->setVisible(!paf);
  const bool bobina = TipoImpressaoBobina->count() > 0;
  TipoImpressaoBobina->setVisible(bobina);
  LbTipoImpressaoBobina->setVisible(bobina);
  const int porItem = paf ? 40 : 17;
  // The height counts the entries other than the workshop's own, at least one, up to 340 pixels.
  // With 10 entries, 3 of them extras, it is 7 x 17 = 119, or 7 x 40 = 280 under PAF; nine such
  // entries under PAF would make 360 and are held at 340.
  TipoImpressao->setMinimumHeight(std::min(porItem * std::max(1, int(listas.Principal.size() - extras.size())), 340));
  TipoImpressaoBobina->setMinimumHeight(20 * TipoImpressaoBobina->count());
  // A row is selected from the start, so that Enter in the list has a print kind to work on. An
  // empty list is left without a current row.
  if (TipoImpressao->count() > 0) TipoImpressao->setCurrentRow(0);
  if (TipoImpressaoBobina->count() > 0) TipoImpressaoBobina->setCurrentRow(0);

  setWindowTitle(QStringLiteral("Automação de Oficina / Assistência Técnica - Ordem de Serviço [ Versão: ") +
                 hub().VersaoModulo.Text + QStringLiteral(" ]"));
  // Puts the stored texts into both memos again, so text typed there and not yet stored is
  // replaced whenever the configuration is reloaded.
  MemoServico->setPlainText(ServicoMemo);
  MemoOrcamento->setPlainText(OrcamentoMemo);
}

void TOficinaServico::DefineDireitos() {
  // The configuration comes first because the rights below narrow what it shows; the other way
  // round it would bring back what a right had hidden.
  AssimilaConfiguracao();
  TOficinaDb& db = *m_db;
  ImIntervencao->setEnabled(direito(QStringLiteral("intervencaover")));
  ImOs->setEnabled(direito(QStringLiteral("oficinaordemservicoincluir")));
  ServicoItensExcluir = direito(QStringLiteral("ServicoItensExcluir"));
  OficinaVeiculosVerContrato = direito(QStringLiteral("oficinaveiculosvercontrato"));
  db.ServicoAlterarComPag = direito(QStringLiteral("servicoalterarcompag"));
  db.OficinaOrdemServicoAlterar = direito(QStringLiteral("oficinaordemservicoalterar"));
  db.OficinaOrcamentoAlterar = direito(QStringLiteral("oficinaorcamentoalterar"));
  OficinaOrcamentoExcluir = direito(QStringLiteral("oficinaorcamentoexcluir"));
  OficinaOrdemServicoExcluir = direito(QStringLiteral("oficinaordemservicoexcluir"));
  ImOr->setEnabled(direito(QStringLiteral("oficinaorcamentoincluir")));
  ImAgenda->setEnabled(direito(QStringLiteral("agendaver")));
  ImTipoOficina->setVisible(ImTipoOficina->isVisible() && direito(QStringLiteral("Oficinaveiculosver")));
  // The buttons from here on do not depend on a right at this point. For deleting, the rights were
  // stored above, one for quotes and one for service orders.
  ImExcluir->setEnabled(true);
  ImBusca->setEnabled(true);
  ImCancelar->setEnabled(true);
  ImSair->setEnabled(true);
  ImUtilitario->setEnabled(true);
  ImKit->setEnabled(true);
  ImProduto->setEnabled(true);
  ImTessara->setEnabled(true);
  ImBoleto->setEnabled(true);
  if (Vizinhos().Aviso) Vizinhos().Aviso(QString());
  // Must come last: it derives the visibility of the bar's buttons from the enabled states set
  // above.
  HabilitaDesabilita();
}

void TOficinaServico::HabilitaDesabilita(const QString&) {
  TOficinaDb& db = *m_db;
  // A record being inserted has no row yet but counts as an open document. Without the Novo test
  // the buttons would be off while a new order is typed.
  const bool aberto = db.Os.Ativo() && (!db.Os.Vazio() || db.Os.Novo());
  if (aberto) {
    const RegrasTelaOs::EstadoTela e =
        RegrasTelaOs::EstadoDoDocumento(db.Os.Texto(QStringLiteral("tipo")), [this](const QString& d) { return direito(d); });
    DbConclusao->setVisible(DbConclusao->isVisible() && e.Conclusao);
    ImIncluir->setEnabled(e.Incluir);
    ImPagar->setEnabled(e.Pagar);
    ImConverter->setEnabled(e.Converter);
    ImImprimir->setEnabled(e.Imprimir);
    // The history button changes only when the rules say so for this kind of document; otherwise
    // it keeps the state it had.
    if (e.HistoricoMuda) ImHistorico->setEnabled(e.Historico);
  } else {
    // With no document these four have nothing to act on. Disabling them also hides them in the
    // loop below and makes IncluirUsavel answer false.
    for (QToolButton* b : {ImIncluir, ImPagar, ImConverter, ImImprimir}) b->setEnabled(false);
  }
  MostrarCabecalho();
  MostrarItens();
  MostrarRecebimentos();
  ImCliente->setEnabled(direito(QStringLiteral("AeiVerCliente")));
  ImMenuFiscal->setVisible(ImMenuFiscal->isEnabled());
  ImGravar->setEnabled(true);
  // In this bar a disabled button disappears instead of turning grey, which is why some key
  // handlers test isVisible and others isEnabled. ImOs and ImOr are not in the list, so without
  // the right they stay in place, greyed.
  for (QToolButton* b : {ImProduto, ImIncluir, ImGravar, ImCancelar, ImAgenda, ImIntervencao, ImBoleto, ImTessara, ImKit,
                         ImMenuFiscal, ImSair, ImCliente, ImExcluir, ImPagar, ImUtilitario, ImBusca, ImImprimir,
                         ImConverter, ImHistorico})
    b->setVisible(b->isEnabled());
  update();
}

void TOficinaServico::FormShow() {
  if (TipoImpressao->count() > 0) TipoImpressao->setCurrentRow(0);
  // Without the plate group the header ends 5 pixels below the defect field.
  if (!DbPlaca->isVisibleTo(this)) {
    // The layout is brought up to date first, since the positions read next would otherwise be
    // those from before the fields were hidden.
    if (PnBack->layout()) PnBack->layout()->activate();
    const int fim = std::max(LbDefeitoReclamado->y() + LbDefeitoReclamado->height(),
                             DbDefeitoReclamado->y() + DbDefeitoReclamado->height());
    // The lower edge of the label or of the field counts, whichever is further down: ends at 80
    // and 84 give a height of 89.
    PnBack->setFixedHeight(fim + 5);
  } else {
    // Undoes setFixedHeight, which pins both the minimum and the maximum. Without this the header
    // would stay cut short after the plate group is shown again.
    PnBack->setMinimumHeight(0);
    PnBack->setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

void TOficinaServico::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Only the first window found is remembered. The event comes again on later shows, when the
  // active window may no longer be the one that opened this screen.
  if (QWidget* ativa = QApplication::activeWindow(); !m_quemAbriu && ativa && ativa != this) m_quemAbriu = ativa;
  // The messenger's side panel would lie over the order's right column (the
  // coupon and the totals at 1024x768): put away while the screen is open,
  // as the registers do.
  RecolherPainelMensageiro();
  FormShow();
}

void TOficinaServico::closeEvent(QCloseEvent* evento) {
  // The datasets closed and the data module freed with the screen.
  TOficinaDb& db = *m_db;
  for (TConsulta* c : {&db.Tributo, &db.Estoque, &db.Cliente, &db.RecPag, &db.Empresa}) c->Close();
  for (TRegistroEditavel* r : {&db.Os, &db.OsDetalhe, &db.Veiculos}) {
    // An edit still in progress is cancelled before its record is closed, so leaving the screen
    // does not go through saving it.
    r->Cancelar();
    r->Fechar();
  }
  // Takes back a wait cursor that may still be set, which would otherwise outlive the screen, as
  // it belongs to the whole application.
  QApplication::restoreOverrideCursor();
  m_fechando = true;
  // The keys back to the window the screen was opened from (the window
  // manager would give them to the window on top, the messenger's panel).
  DevolverPainelMensageiro(m_quemAbriu);
  QWidget::closeEvent(evento);
}

bool TOficinaServico::PerguntarSaida() {
  // Asked when Esc is pressed in a header field or in the payments grid. The form's own Esc in
  // keyPressEvent calls close directly, without this question.
  if (!perguntar(usuario() + QStringLiteral(", deseja sair do módulo de oficina ?"), kResponda)) return false;
  close();
  return true;
}

// ---------------------------------------------------------------------------
// Button bar

void TOficinaServico::ResetaBotao(QToolButton* objeto) {
  for (const auto& [botao, nome] : Barra) {
    // A Tag of 1 marks the highlighted button. With a button given, that one and those not
    // highlighted are skipped, so moving the mouse reloads only the icon that has to change back.
    if (objeto && (botao == objeto || botao->property("Tag").toInt() != 1)) continue;
    botao->setProperty("Tag", 0);
    if (Vizinhos().BotoesGeral) {
      const QPixmap p = Vizinhos().BotoesGeral(nome + QLatin1Char('0'));
      // An empty picture leaves the present icon in place, so a missing image does not blank the
      // button.
      if (!p.isNull()) botao->setIcon(p);
    }
  }
}

void TOficinaServico::BotaoMove(QWidget* sender) {
  auto* botao = qobject_cast<QToolButton*>(sender);
  // The others are put back first. The button itself keeps its Tag, so the highlighted picture is
  // loaded on arrival, while Tag is 0, and not again for each mouse movement over it.
  ResetaBotao(botao);
  if (botao && botao->property("Tag").toInt() == 0) {
    for (const auto& [b, nome] : Barra)
      if (b == botao && Vizinhos().BotoesGeral) {
        // The picture's name is the button's name plus a digit: 1 here for highlighted, 0 in
        // ResetaBotao for normal.
        const QPixmap p = Vizinhos().BotoesGeral(nome + QLatin1Char('1'));
        if (!p.isNull()) botao->setIcon(p);
      }
  }
  if (sender) sender->setProperty("Tag", 1);
}

// ---------------------------------------------------------------------------
// Keys

void TOficinaServico::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  // The toolbar's keys work wherever the focus is (a button, the window).
  if (teclaBarra(evento)) return;
  // The form's own keys: only when no field has them.
  switch (evento->key()) {
    case Qt::Key_Tab:
      EdNumero->setFocus();
      return;
    case Qt::Key_F2:
      if (ImProduto->isVisible()) EstokClick();
      return;
    case Qt::Key_F3:
      if (ImCliente->isEnabled()) VerClienteClick();
      return;
    case Qt::Key_F4:
      if (ImExcluir->isVisible()) BtExcluirClick();
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(evento);
  }
}

bool TOficinaServico::teclaBarra(QKeyEvent* e) {
  const int k = e->key();
  const bool alt = e->modifiers() & Qt::AltModifier;
  // A new order or quote (Alt+N, Alt+O), save (Alt+S, Alt+G), a new line (Insert).
  if (alt && k == Qt::Key_N) {
    if (ImOs->isVisible() && ImOs->isEnabled()) OSNovoClick();
    // The key counts as handled even when the button cannot be used, so Alt+N on a disabled button
    // does not go on to the field. The other keys here follow the same rule.
    return true;
  }
  if (alt && k == Qt::Key_O) {
    if (ImOr->isVisible() && ImOr->isEnabled()) ORNovoClick();
    return true;
  }
  if (alt && (k == Qt::Key_S || k == Qt::Key_G)) {
    if (ImGravar->isVisible() && ImGravar->isEnabled()) GravarClick();
    return true;
  }
  // Insert must come without a modifier, unlike the Alt keys above, which also match with Shift
  // held down.
  if (k == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
    if (ImIncluir->isVisible()) IncluirClick();
    return true;
  }
  return false;
}

bool TOficinaServico::teclaCabecalho(QWidget* campo, QKeyEvent* e) {
  ReiniciarTempoFilme();
  const int k = e->key();
  const bool alt = e->modifiers() & Qt::AltModifier;
  // 1. New order or quote, save, new line; boleto, cancel.
  if (teclaBarra(e)) return true;
  if (alt && k == Qt::Key_B) {
    if (ImBoleto->isEnabled()) BtBoletoClick();
    return true;
  }
  if (alt && (k == Qt::Key_C || k == Qt::Key_L)) {
    CancelarClick(false);
    return true;
  }
  // The defect the customer tells of (Alt+D), from anywhere on the order.
  if (alt && k == Qt::Key_D) {
    if (DbDefeitoReclamado->isVisible() && DbDefeitoReclamado->isEnabled()) {
      DbDefeitoReclamado->setFocus(Qt::ShortcutFocusReason);
      DbDefeitoReclamado->selectAll();
    }
    return true;
  }
  // Cell editors are children of the grid's viewport and not of the grid itself, so a key typed in
  // one also counts as typed in the grid.
  const bool naGrade = campo == DbgVenda || campo->parent() == DbgVenda->viewport() || DbgVenda->isAncestorOf(campo);
  // 2. F3 in the item grid.
  if (naGrade && k == Qt::Key_F3) {
    // In the grid F3 depends on the column: products on the description, employees on the seller,
    // nothing on the others. It is dealt with before the general F3 below, which would open the
    // customer.
    const QString c = CampoDaColuna(DbgVenda->currentColumn());
    if (c == QLatin1String("descricao")) {
      VerProdutosClick();
      // If choosing the product opened the price panel, the focus is left to it. Otherwise the
      // entry goes on at the quantity.
      if (!PnEscolherPreco->isVisible()) {
        SelecionarColuna(QStringLiteral("qtde"));
        DbgVenda->setFocus();
      }
    } else if (c == QLatin1String("vendedor")) {
      TRegistroEditavel& l = m_db->OsDetalhe;
      // The line has to be in edit mode before the search opens; if Editar refuses, there is no
      // search, as the choice could not be stored.
      if ((l.Editando() || l.Editar()) && Vizinhos().PesquisaF3) {
        QString escolhido;
        ArgumentosPesquisaF3 a;
        a.Tabela = QStringLiteral("Vendedor");
        a.Banco = QStringLiteral("VarnelRede");
        a.Coluna1 = QStringLiteral("Nome");
        a.Titulo = QStringLiteral("Relação de Funcionários");
        // The search writes its answer through this pointer to a local variable, which is valid
        // only until the method returns. An empty answer means nothing was chosen, and the line
        // keeps its seller.
        a.Resultado = &escolhido;
        Vizinhos().PesquisaF3(a);
        // Goes through the same path as a typed cell, so a chosen employee gets the treatment a
        // typed one gets.
        if (!escolhido.isEmpty()) celulaDigitada(QStringLiteral("vendedor"), escolhido);
      }
    }
    return true;
  }
  // 3. Down arrow on a line being inserted.
  if (naGrade && k == Qt::Key_Down && m_db->OsDetalhe.Novo()) {
    // The key is consumed, so the grid does not move its current row away from the line still
    // being inserted.
    DbgVenda->setFocus();
    return true;
  }
  // 4. Function keys.
  switch (k) {
    case Qt::Key_F2:
      if (ImProduto->isEnabled()) EstokClick();
      return true;
    case Qt::Key_F3:
      if (ImCliente->isEnabled()) VerClienteClick();
      return true;
    case Qt::Key_F4:
      if (ImExcluir->isEnabled()) BtExcluirClick();
      return true;
    case Qt::Key_F5:
      if (ImPagar->isEnabled()) ComoPagarClick();
      return true;
    case Qt::Key_F8:
      if (ImBusca->isEnabled()) BuscaClick(ImBusca);
      return true;
    case Qt::Key_F9:
      if (ImImprimir->isEnabled()) ImImprimirClick();
      return true;
    case Qt::Key_F10:
      if (ImConverter->isEnabled()) ConverterClick();
      return true;
    // A plain Insert was already taken by teclaBarra. This case catches the key with a modifier
    // such as Shift, which therefore also adds a line here.
    case Qt::Key_Insert:
      if (ImIncluir->isVisible()) IncluirClick();
      return true;
    // 5. Never reach the field.
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F12:
      return true;
    default:
      break;
  }
  // While the price panel is open, a key not handled above sends the focus to the price field, so
  // the user is led back to the pending choice.
  if (PnEscolherPreco->isVisible()) PrecoEscolhido->setFocus();
  return false;
}

bool TOficinaServico::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return QWidget::eventFilter(objeto, evento);
  switch (evento->type()) {
    // The focus cases end in break and go to the base filter, so the control still receives the
    // event and draws its cursor; the work here is an addition.
    case QEvent::FocusIn:
      if (w == DbgVenda) {
        DbgVendaEnter();
      } else if (w == DbInicio || w == DbFim) {
        InicioEnter();
      } else if (w == DbPlaca) {
        DbPlacaEnter();
      } else if (w == TipoImpressao) {
        TipoImpressaoEnter();
      } else if (w == TipoImpressaoBobina) {
        TipoImpressaoBobinaEnter();
      } else if (w == DbData || w == EdNumero || CamposOs.values().contains(qobject_cast<QLineEdit*>(w)) ||
                 w == DbLivre) {
        oficinaCor(w, kOficinaAmarelo);
        // The date and the number merely mark the order as the current table, while the other
        // header fields go through EdNumeroEnter with the control concerned.
        if (w != DbData && w != EdNumero) EdNumeroEnter(w);
        else TabelaAtual = Tabela::Os;
      } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        oficinaCor(w, kOficinaAmarelo);
      }
      break;
    case QEvent::FocusOut:
      if (w == DbPlaca) {
        // A message box or another window taking the keys is no leaving.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) DbPlacaExit();
        else DbPlaca->setPalette(QPalette());
      } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        oficinaCor(w, oficinaSoLeitura(w) ? kOficinaCinza : palette().color(QPalette::Base));
        // Only text the user changed is applied: MostrarCabecalho clears the modified mark after
        // filling a field, so passing through it with Tab does not put the order into edit mode.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isModified() && CamposOs.values().contains(e)) campoDigitado(e);
        if (w == DescPercentual && DescPercentual->isModified()) DescPercentualExit();
        if (w == DbLivre && DbLivre->document()->isModified()) {
          // Cleared first, so that a later loss of focus without new typing does not write the
          // notes again.
          DbLivre->document()->setModified(false);
          TRegistroEditavel& os = m_db->Os;
          if (os.Ativo() && (os.Editando() || os.Editar())) os.DefinirTexto(QStringLiteral("observacao"), DbLivre->toPlainText());
        }
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (w == DbPrevisao) DbPrevisaoDblClick();
      else if (w == DbConclusao) DbConclusaoDblClick();
      else if (w == DbInicio) DbInicioDblClick();
      else if (w == DbFim) DbFimDblClick();
      else if (w == DbNomeCliente) VerClienteClick();
      break;
    case QEvent::MouseButtonPress:
      if (w == LbSituacao || w == LbFuncionario) LbSituacaoClick();
      else if (w == LbNatureza) LbNaturezaClick();
      else if (w == LbEmpresa) LbEmpresaClick();
      else if (w == LbCliente) DbNomeClienteClick();
      else if (w == LbNumero) BuscaClick(LbNumero);
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
      // Limited to tool buttons placed directly on the bar; those of the other panels do not take
      // part in the highlighting.
      if (qobject_cast<QToolButton*>(w) && w->parentWidget() == PnBarra) BotaoMove(w);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (w == PrecoEscolhido) {
        // Esc is passed as an empty text with the flag set. Other keys go to the handler only if
        // they carry text, and it decides whether the field gets them; arrows pass straight
        // through.
        if (k->key() == Qt::Key_Escape) return PrecoEscolhidoKeyPress(QString(), true);
        if (!k->text().isEmpty() && PrecoEscolhidoKeyPress(k->text(), false)) return true;
        return false;
      }
      if (w == EdNovaPlaca) {
        if (k->key() == Qt::Key_Escape) {
          SaidaPainel();
          return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          SigaAlterarPlacaClick();
          return true;
        }
        return false;
      }
      if (w == TipoImpressao || w == TipoImpressaoBobina || w == AtencaoDe) {
        if (k->key() == Qt::Key_Escape) SaidaPainel();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          if (w == AtencaoDe) SigaEmailClick();
          else Imprimir(QStringLiteral("V"));
          return true;
        }
        return k->key() == Qt::Key_Escape;
      }
      if (w == DescPercentual) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          DescPercentualExit();
          return true;
        }
        if (k->text() == QLatin1String(".")) {
          // A typed point is entered as a comma, the decimal mark, so the keys 12.5 give 12,5. The
          // original key is consumed, or both characters would appear.
          DescPercentual->insert(QStringLiteral(","));
          return true;
        }
        return false;
      }
      // A cell editor of the grid: the screen's keys first, the rest typed.
      if (w != DbgVenda && DbgVenda->isAncestorOf(w)) {
        // Enter is the grid's delegate's (it applies the cell and walks on).
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) return false;
        // For these two keys the focus goes back to the grid first, so the cell's editor has lost
        // it before the search or the movement is handled.
        if ((k->key() == Qt::Key_F3 || k->key() == Qt::Key_Down)) DbgVenda->setFocus();
        // The grid is passed in place of the editor, so the handler does not depend on an editor
        // that may be closing.
        if (teclaCabecalho(DbgVenda, k)) return true;
        const QString campoGrade = CampoDaColuna(DbgVenda->currentColumn());
        if ((campoGrade == QLatin1String("precovenda") || campoGrade == QLatin1String("precounitario")) &&
            k->text() == QLatin1String(".")) {
          if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QStringLiteral(","));
          return true;
        }
        return false;
      }
      const bool daGrade = w == DbgVenda;
      const bool doCabecalho = CamposOs.values().contains(qobject_cast<QLineEdit*>(w)) || w == EdNumero ||
                               w == DbPlaca || w == DbLivre || w == DBDetalhada || w == DbInicio || w == DbFim ||
                               w == DbgRecPag;
      if (!daGrade && !doCabecalho) break;
      // The screen's shortcuts take precedence over what the field does. Enter and Esc are not
      // among them and come back here to be handled by field.
      if (teclaCabecalho(w, k)) return true;
      if (daGrade) return teclaGrade(k);
      // Esc asks before leaving.
      if (k->key() == Qt::Key_Escape) {
        PerguntarSaida();
        return true;
      }
      if (w == DbPlaca) {
        if (!CaracteresEspeciais && k->text().size() == 1 && RegrasTelaOs::CaractereEspecialPlaca(k->text().at(0))) {
          avisar(usuario() + QStringLiteral(", não são permitidos caracteres especiais neste campo !!!"), kAtencao,
                 QStringLiteral("ERRO"), DbPlaca);
          return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          DbPlacaEnterKey();
          return true;
        }
        return false;
      }
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
        if (w == DbDescontoTotal && k->text() == QLatin1String(".")) {
          DbDescontoTotal->insert(QStringLiteral(","));
          return true;
        }
        return false;
      }
      // In these two Enter stays with the control and does not move on to the next field.
      if (w == DbLivre || w == DBDetalhada) return false;
      if (w == EdNumero) {
        // A number typed opens its document.
        const QString numero = NumeroMostrado();
        const TRegistroEditavel& os = m_db->Os;
        // The document is opened only if the number differs from the one on screen: with 120 open,
        // Enter on 120 just moves on, and the order is not read again. Here BuscaClick receives
        // LbCliente, while F8 passes ImBusca and a click on the number's label passes LbNumero.
        if (!EdNumero->isReadOnly() && !numero.isEmpty() &&
            (!os.Ativo() || os.Vazio() || os.Texto(QStringLiteral("numero")) != numero))
          BuscaClick(LbCliente);
        DbSituacao->setFocus();
        return true;
      }
      // The conclusion date ends the header; when it is hidden, the forecast does. From there
      // Enter goes to the code column of the items.
      if ((w == DbPrevisao && !DbConclusao->isVisible()) || w == DbConclusao) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isModified()) campoDigitado(e);
        SelecionarColuna(QStringLiteral("codigo"));
        DbgVenda->setFocus();
        return true;
      }
      // The typed value is applied before the focus moves on, so the next field already works with
      // it.
      if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isModified()) campoDigitado(e);
      if (w == DbDescontoTotal) {
        DbgVenda->setFocus();
        return true;
      }
      focusNextChild();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// Colours, panels, the system menu

void TOficinaServico::centralizar(QWidget* painel) {
  // The size is settled before the position, which is worked out from it: a panel 400 wide on a
  // screen of 1000 starts at 300.
  painel->adjustSize();
  painel->move((width() - painel->width()) / 2, (height() - painel->height()) / 2);
  painel->raise();
  painel->show();
}

void TOficinaServico::focarDepoisDoPainel() {
  // An order without items is most likely at its start, so the plate gets the focus if it is
  // shown; otherwise the date does.
  if (m_db->OsDetalhe.Vazio() && DbPlaca->isVisible()) DbPlaca->setFocus();
  else DbData->setFocus();
}

void TOficinaServico::SaidaCupomClick() {
  // The three panels are hidden whichever was open, so one exit serves them all. The focus moves
  // afterwards, when no panel covers the fields.
  PnAlterarPlaca->hide();
  PnEmail->hide();
  PnImpressao->hide();
  focarDepoisDoPainel();
}

void TOficinaServico::SaidaPainel() { SaidaCupomClick(); }

void TOficinaServico::WMSysCommand(int comando) {
  switch (comando) {
    case 0xF020:
      // Changing a window flag hides the window in Qt, so the show call must follow it, here and
      // in the case below.
      setWindowFlag(Qt::WindowStaysOnTopHint, true);
      showMinimized();
      break;
    case 0xF030:
    // Two codes share the maximising branch, so neither of them brings the screen back at a
    // smaller size.
    case 0xF120:
      setWindowFlag(Qt::WindowStaysOnTopHint, false);
      showMaximized();
      break;
    case 0xF060:
      close();
      break;
    default:
      break;  // swallowed
  }
}

void TOficinaServico::MouseHelpClick() {
  if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
}

// ---------------------------------------------------------------------------
// Side doors

namespace {
bool oficinaChamar(const QString& entrada, const QStringList& argumentos) {
  // Gives false when no module launcher is installed. The callers below ignore the result, so
  // their buttons then simply open nothing.
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}
}  // namespace

void TOficinaServico::ImAgendaClick() { oficinaChamar(QStringLiteral("TAgenda"), {}); }

void TOficinaServico::ImIntervencaoClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  oficinaChamar(QStringLiteral("TTabelasAdmin.EditarIntervencao"), {});
  QApplication::restoreOverrideCursor();
}

void TOficinaServico::ImTessaraClick() {
  oficinaChamar(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostraTela"), {QStringLiteral("0"), usuario()});
}

void TOficinaServico::ImQuorelClick() { oficinaChamar(QStringLiteral("QuorellUsuario"), {}); }

void TOficinaServico::ImUtilitarioClick() { oficinaChamar(QStringLiteral("TCaixaGeralUtilitario.Executar"), {}); }

void TOficinaServico::ImMenuFiscalClick() {
  TRegistroEditavel& os = m_db->Os;
  // A header being edited is saved before the fiscal menu opens, and a failed save keeps the menu
  // closed. With no edit in progress the menu opens at once.
  if (os.Ativo() && os.Editando() && !m_db->GravarCabecalho()) return;
  oficinaChamar(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

void TOficinaServico::ImHistoricoClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  oficinaChamar(QStringLiteral("TEstoqueSaida.HistoricoClick"), {QStringLiteral("Ordem de Serviço")});
  QApplication::restoreOverrideCursor();
}

void TOficinaServico::LbSituacaoClick() {
  oficinaChamar(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
                {QStringLiteral("TipoSer"), QString(), QStringLiteral("tiposervicover")});
  if (DbPlaca->isVisible()) DbPlaca->setFocus();
}

void TOficinaServico::LbNaturezaClick() {
  oficinaChamar(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
                {QStringLiteral("NaturezaOperacao"), QString(), QStringLiteral("vernatureza")});
  DbCupom->setFocus();
}

void TOficinaServico::LbEmpresaClick() {
  if (!FormProceda || !hub().TemDireito(QStringLiteral("EmpresaVer"), true)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  oficinaChamar(QStringLiteral("TTabelaEmpresa"), {});
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// What the data module asks

QLineEdit* TOficinaServico::campo(const QString& nome) const { return findChild<QLineEdit*>(nome); }

void TOficinaServico::FocarGrade() {
  if (DbgVenda->isVisible()) DbgVenda->setFocus();
}

void TOficinaServico::SelecionarColuna(const QString& campo) {
  // The name is put in lower case for the lookup, and an unknown field changes nothing.
  const int c = ColunaDoCampo(campo.toLower());
  if (c < 0) return;
  // Without a current row currentRow is -1, which becomes 0, and a row past the end becomes the
  // last one. An empty grid has no cell to select and is left alone.
  const int linha = std::max(0, DbgVenda->currentRow());
  if (DbgVenda->rowCount() > 0) DbgVenda->setCurrentCell(std::min(linha, DbgVenda->rowCount() - 1), c);
}

void TOficinaServico::Focar(const QString& controle) {
  QWidget* w = findChild<QWidget*>(controle);
  if (w && w->isVisible()) w->setFocus();
}

QString TOficinaServico::NumeroMostrado() const { return EdNumero->text().trimmed(); }

void TOficinaServico::DefinirNumeroMostrado(const QString& numero) { EdNumero->setText(numero); }

// isVisibleTo tells whether the field would show once the screen does, so the answer holds even
// before the screen is on display. Qt asks for a non-const pointer, hence the cast.
bool TOficinaServico::EmpresaVisivel() const { return CbEmpresa->isVisibleTo(const_cast<TOficinaServico*>(this)); }

QString TOficinaServico::EmpresaEscolhida() const { return CbEmpresa->text().trimmed(); }

bool TOficinaServico::NotaFiscalVisivel() const { return DbNotaFiscal->isVisibleTo(const_cast<TOficinaServico*>(this)); }

bool TOficinaServico::IncluirUsavel() const { return ImIncluir->isEnabled() && ImIncluir->isVisible(); }

QString TOficinaServico::LegendaPlaca() const { return LbPlaca->text(); }

void TOficinaServico::ItensMontados(int colunaOrdem) {
  // Stored before the items are shown, so the redraw already finds the new sort column.
  ColunaOrdem = colunaOrdem;
  MostrarItens();
}

void TOficinaServico::RecebimentosMontados() { MostrarRecebimentos(); }

// ---------------------------------------------------------------------------
// Showing what the data module holds

void TOficinaServico::MostrarCabecalho() {
  TRegistroEditavel& os = m_db->Os;
  // As in HabilitaDesabilita, a record being inserted counts as a document. Without one, the
  // fields of the map are shown empty.
  const bool tem = os.Ativo() && (!os.Vazio() || os.Novo());
  for (auto it = CamposOs.cbegin(); it != CamposOs.cend(); ++it) {
    QString v = tem ? os.Texto(it.key()) : QString();
    // The raw value's type chooses the format. The four amounts named below are formatted as money
    // even if the database gives them as another type, and an empty one stays empty instead of
    // becoming a zero.
    const QVariant bruto = tem ? os.Campo(it.key()) : QVariant();
    if (bruto.typeId() == QMetaType::QDateTime) v = bruto.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    else if (bruto.typeId() == QMetaType::QDate) v = bruto.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    else if (bruto.typeId() == QMetaType::Double || it.key() == QLatin1String("total") ||
             it.key() == QLatin1String("descontototal") || it.key() == QLatin1String("acrescimototal") ||
             it.key() == QLatin1String("vlcomissao"))
      v = tem && !v.isEmpty() ? RotinasNumero::TextoAgrupado(os.Numero(it.key()), 2, 15).trimmed() : v;
    it.value()->setText(v);
    it.value()->setModified(false);
  }
  // Notes being typed reach the record only when the field is left, so refreshing them while they
  // have the focus would wipe out the text.
  if (!DbLivre->hasFocus()) {
    DbLivre->setPlainText(tem ? os.Texto(QStringLiteral("observacao")) : QString());
    DbLivre->document()->setModified(false);
  }
  // Only a document not yet saved takes a plate typed here.
  DbPlaca->setReadOnly(!(os.Ativo() && os.Novo()));
  if (tem) {
    CbEmpresa->setText(os.Texto(QStringLiteral("empresa")));
    // The plate of a new order is left alone while it is being typed; in the other cases the
    // record's plate is shown.
    if (!DbPlaca->hasFocus() || !os.Novo()) DbPlaca->setText(os.Texto(QStringLiteral("placa")));
  }
  mostrarVeiculo();
}

void TOficinaServico::mostrarVeiculo() {
  TRegistroEditavel& v = m_db->Veiculos;
  const QString placa = m_db->Os.Ativo() ? m_db->Os.Texto(QStringLiteral("placa")).trimmed() : QString();
  try {
    // Without a plate the record is still reopened, on a filler value, so the vehicle of the order
    // shown before does not stay in it. With a plate, the query is repeated only if another
    // vehicle is loaded.
    if (placa.isEmpty()) v.Abrir(QStringLiteral("select * from veiculos where placa='-+,.xy'"));
    else if (!v.Ativo() || v.Vazio() || v.Texto(QStringLiteral("placa")) != placa)
      v.Abrir(QStringLiteral("select * from veiculos where placa=") + TextoSql(placa));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  // When no vehicle is found the six fields are emptied, so they do not keep the data of another
  // one.
  const bool achou = v.Ativo() && !v.Vazio();
  const auto texto = [&](const char* c) { return achou ? v.Texto(QString::fromLatin1(c)) : QString(); };
  DbMarca->setText(texto("marca"));
  DbChassi->setText(texto("chassi"));
  DbAno->setText(texto("ano"));
  DbModelo->setText(texto("modelo"));
  DbCor->setText(texto("cor"));
  DbDescricao->setPlainText(texto("descricao"));
}

void TOficinaServico::MostrarRecebimentos() {
  TConsulta& r = m_db->RecPag;
  // Emptied before the test below, so a closed query leaves a blank grid and not the payments of
  // the previous order.
  DbgRecPag->setRowCount(0);
  if (!r.Active()) return;
  // The order of these names is the order of the grid's columns.
  const QStringList campos{QStringLiteral("documento"), QStringLiteral("datavencimento"), QStringLiteral("valorprevisto"),
                           QStringLiteral("datapagamento"), QStringLiteral("formapagamento")};
  // The payments' colours (`DbgRecPagDrawColumnCell`): the history on grey.
  const QColor fundo = m_db->TabelaRecPag == QLatin1String("recpag") ? QColor(Qt::white) : kOficinaCinza;
  // Today is the date the hub displays, not the computer's clock, so the colours agree with the
  // date the user sees.
  const QDate hoje = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  // This walk moves the query's own cursor and leaves it past the last payment. Code that needs a
  // certain payment afterwards must position it again.
  for (r.First(); !r.Eof(); r.Next()) {
    const int n = DbgRecPag->rowCount();
    DbgRecPag->insertRow(n);
    // A missing due or payment date is passed on as an invalid date. The colour is worked out once
    // per payment and used for its whole row.
    const RegrasPendentesOs::CorParcela cor = RegrasPendentesOs::CorDaParcela(
        LerData(r, QStringLiteral("datavencimento")).value_or(QDate()),
        LerData(r, QStringLiteral("datapagamento")).value_or(QDate()), LerTexto(r, QStringLiteral("tipo")), hoje);
    for (int k = 0; k < campos.size(); ++k) {
      auto* item = new QTableWidgetItem(LerTexto(r, campos[k]));
      item->setBackground(fundo);
      item->setForeground(CorDaParcelaOs(cor));
      // The grid takes ownership of the item and deletes it when the rows are cleared, so it must
      // not be freed here.
      DbgRecPag->setItem(n, k, item);
    }
  }
}
