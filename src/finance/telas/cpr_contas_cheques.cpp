// The ledger screen's finishing commands and outputs: reconciling, realising,
// the difference panel, the batch settlement window, cheques and the cheque
// copy, boletos and the service order of a title; and the grid's colours,
// keys and party lookups. Thin: the rules and writes are in finance/regras,
// finance/dados and the ledger data module.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/cpr_arquivos.h"
#include "finance/dados/baixas_dados.h"
#include "finance/telas/baixa_multipla.h"
#include "finance/telas/cpr_baixa_unica.h"
#include "finance/telas/cpr_cheque.h"
#include "finance/telas/cpr_contas.h"
#include "finance/telas/paineis_cpr.h"
#include "platform/banco.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/dinheiro_venda.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// Silver marks what cannot be typed into: the fixed cells of both grids, and the ledger's cells
// while the history is on show.
const QColor kPrataCheques(0xC0, 0xC0, 0xC0);

// Always two decimals, unlike the joint cheque total in ChequeClick, which follows the configured
// number of decimals.
QString valorCheques(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }


// The party lookups of the ledger grid (table, column, condition, caption,
// further columns); `%1` stands for the title's company.
struct TBuscaParte {
  const char* Tabela;
  // This column is both the first one the lookup shows and the one whose value comes back as the
  // choice.
  const char* Coluna;
  const char* Condicao;
  // Read with fromUtf8 because the captions carry accents. The other members go through fromLatin1
  // and must stay plain ASCII.
  const char* Titulo;
  const char* Extra;
};
const TBuscaParte kBuscaFornecedores{"Fornec", "Fantasia", "", "Relação de Fornecedores", "Empresa"};
const TBuscaParte kBuscaFuncionarios{"Vendedor", "Nome", " where empresa='%1' and Demissao='' or Demissao is null",
                                     "Relação de Funcionários", "Tipo"};
const TBuscaParte kBuscaFuncionariosAtivos{"Vendedor", "Nome",
                                           " where (Demissao='' or Demissao is null) and (empresa='%1')",
                                           "Relação de Funcionários", "Tipo"};
const TBuscaParte kBuscaIndicadores{"Indica", "Indicacao", "", "Relação de Indicadores", "Comissao"};
const TBuscaParte kBuscaRevendasPagar{"revenda", "Fantasia", "", "Relação de Revendas", "uf"};
const TBuscaParte kBuscaRevendas{"Revenda", "Fantasia", " where Demissao='' or Demissao is null",
                                 "Relação de Revendedor", "Estado"};
// The work rows of the distribution grid.
const TBuscaParte kBuscaClientesDistr{"Cliente", "Fantasia", "", "Relação de Clientes", "Empresa"};
// teclaDistribuir passes the condition on as it stands and fills in no company, so an entry used
// by the distribution grid must not contain `%1`.
const TBuscaParte kBuscaFuncionariosDistr{"Vendedor", "Nome", "", "Relação de Funcionários", "Tipo"};
const TBuscaParte kBuscaFormasDistr{"formapag", "Descricao", "", "Formas de Pagamento", ""};

}  // namespace

// Builds the two floating panels, registers the commands of this part under their names in Ganchos
// and hooks the key filters. The widgets it touches must exist already, and the print command must
// have been registered before, or its fallback is lost. Call it once: a second call would build
// the panels again and wrap the print hook around itself.
void TCprContas::ligarCheques() {
  Pndiferenca = montarDiferenca();
  PnEvolucao = new QFrame(this);
  PnEvolucao->setObjectName(QStringLiteral("PnEvolucao"));
  PnEvolucao->setFrameShape(QFrame::Box);
  PnEvolucao->setAutoFillBackground(true);
  auto* evolucao = new QHBoxLayout(PnEvolucao);
  Evolucao = new QProgressBar(PnEvolucao);
  Evolucao->setObjectName(QStringLiteral("Evolucao"));
  evolucao->addWidget(Evolucao);
  PnEvolucao->hide();
  Ganchos.insert(QStringLiteral("Conciliar"), [this] { ConciliarClick(); });
  Ganchos.insert(QStringLiteral("BtRealizar"), [this] { BtRealizarClick(); });
  Ganchos.insert(QStringLiteral("Diferenca"), [this] { Diferenca(); });
  Ganchos.insert(QStringLiteral("BtBaixaMultipla"), [this] { BtBaixaMultiplaClick(); });
  Ganchos.insert(QStringLiteral("Cheque"), [this] { ChequeClick(); });
  Ganchos.insert(QStringLiteral("BtBoleto"), [this] { BtBoletoClick(); });
  Ganchos.insert(QStringLiteral("BtNfeServico"), [this] { BtNfeServicoClick(); });
  // The print panel's "Cópia de Cheque"; its other listings go where they went.
  const std::function<void()> imprimir = Ganchos.value(QStringLiteral("imprimirClick"));
  // The former hook was read before this insert replaces it, and is captured by value. Looking it
  // up inside the lambda would find the lambda itself and recurse without end.
  Ganchos.insert(QStringLiteral("imprimirClick"), [this, imprimir] {
    const QListWidgetItem* item = CbTipoListagem->currentItem();
    if (item && item->text() == QStringLiteral("Cópia de Cheque"))
      CopiaChequeListagem();
    else if (imprimir)
      imprimir();
    else
      Indisponivel();
  });
  // AtalhoPress treats Enter in this field as the end of the footer and saves the title.
  ELancamento->installEventFilter(this);
  // The keys of the distribution grid, of the look-up combos and of the
  // grids' cell editors (hooked as the viewports create them).
  for (QWidget* w : std::initializer_list<QWidget*>{DbgDistribuir, DbgRecPag->viewport(), DbgDistribuir->viewport(),
                                                    DblPrincipal, DblSecundario, DBlConta, EdPrincipal, EdForma,
                                                    EdSecundario, EdConta})
    w->installEventFilter(this);
  // findChildren searches at every depth, so the line edits inside editable combos are hooked too.
  // It sees just the fields that exist now; one added to the panel later needs its own filter.
  for (QLineEdit* e : PnComissao->findChildren<QLineEdit*>()) e->installEventFilter(this);
  // The selected cell: yellow with black text.
  QPalette cores = DbgRecPag->palette();
  // Without a colour group the colour is set for the active, inactive and disabled states alike,
  // so the selected cell stays yellow while the focus is elsewhere or PnGrade is disabled.
  cores.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0));
  cores.setColor(QPalette::HighlightedText, Qt::black);
  DbgRecPag->setPalette(cores);
}

// --- reconciling and realising ------------------------------------------------------------

void TCprContas::ConciliarClick() {
  if (m_atual < 0 || m_atual >= int(m_linhas.size()) || historicoAtivo()) return;
  // Edits still open are saved before reconciling; if that fails nothing is reconciled.
  if (!gravarPendente()) return;
  sincronizarModulo();
  const bool ok = CprArquivos->Conciliar(m_linhas[size_t(m_atual)].Titulo.Recno);
  // m_linhas keeps its own copy of each title, so the module's updated record has to be copied
  // back before the row is painted. On failure the row keeps the values it had.
  if (ok) m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
  pintarLinha(m_atual);
  mostrarRodape();
  depoisDoModulo();
  DbgRecPag->setFocus();
}

void TCprContas::BtRealizarClick() {
  if (m_atual < 0 || m_atual >= int(m_linhas.size()) || historicoAtivo()) return;
  sincronizarModulo();
  const bool ok = CprArquivos->Realizar(m_linhas[size_t(m_atual)].Titulo.Recno);
  // The copy back also happens when the call returns false but the module is left editing: RecPag
  // then holds the open record, and the row has to show that one rather than the older copy.
  if (ok || CprArquivos->Editando) m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
  pintarLinha(m_atual);
  mostrarRodape();
  depoisDoModulo();
}

// --- the difference panel --------------------------------------------------------------------

QFrame* TCprContas::montarDiferenca() {
  // The panel belongs to this window and its controls belong to the panel, so Qt frees them all.
  // It is built hidden with Siga disabled; Diferenca fills and opens it, and SigaDiferencaClick or
  // SaidaDiferenca closes it.
  auto* p = new QFrame(this);
  p->setObjectName(QStringLiteral("Pndiferenca"));
  p->setFrameShape(QFrame::Box);
  p->setLineWidth(2);
  p->setAutoFillBackground(true);
  p->hide();
  auto* v = new QVBoxLayout(p);
  QLabel* titulo = TituloPainelCpr(p, v, QStringLiteral(" Indique onde lançar a diferença "));
  new TArrastePainel(titulo, p);
  auto* escolhas = new QGridLayout;
  // The button pointer comes in by reference so that the member is set here. The inner lambda
  // copies the pointer after that assignment, and so stays valid once this function has returned.
  const auto radio = [&](QRadioButton*& r, const char* nome, const QString& texto, int linha, int coluna) {
    r = new QRadioButton(texto, p);
    r->setObjectName(QString::fromLatin1(nome));
    escolhas->addWidget(r, linha, coluna);
    // clicked fires for the user's clicks but not for setChecked, so code that ticks a button has
    // to call DfAberto or DfFechado itself, as Diferenca does.
    connect(r, &QRadioButton::clicked, this, [this, r] {
      if (r == DfPago || r == DfRecebido)
        DfFechado();
      else
        DfAberto();
    });
  };
  radio(DfPagar, "DfPagar", QStringLiteral("A Pagar"), 0, 0);
  radio(DfReceber, "DfReceber", QStringLiteral("A Receber"), 0, 1);
  radio(DfComPagar, "DfComPagar", QStringLiteral("Comissão Pagar"), 0, 2);
  radio(DfPago, "DfPago", QStringLiteral("Pago"), 1, 0);
  radio(DfRecebido, "DfRecebido", QStringLiteral("Recebido"), 1, 1);
  radio(DfComPaga, "DfComPaga", QStringLiteral("Comissão Paga"), 1, 2);
  v->addLayout(escolhas);
  auto* f = new QFormLayout;
  DfDataVencimento = new QLineEdit(p);
  DfDataVencimento->setObjectName(QStringLiteral("DfDataVencimento"));
  // With this mask an empty field reads as "//" and not as an empty text, so emptiness has to be
  // judged by whether the date parses.
  DfDataVencimento->setInputMask(QStringLiteral("99/99/9999"));
  DfDataVencimento->setMaximumWidth(110);
  DfDataVencimento->installEventFilter(this);
  LbDfDataVencimento = new QLabel(QStringLiteral("Data de Vencimento"), p);
  auto* vencimento = new QHBoxLayout;
  vencimento->addWidget(DfDataVencimento);
  auto* calendario = new QToolButton(p);
  calendario->setObjectName(QStringLiteral("ImDfDataVencimento"));
  calendario->setAutoRaise(true);
  // Without focus of its own, the calendar button leaves the cursor where it was when clicked.
  calendario->setFocusPolicy(Qt::NoFocus);
  calendario->setIcon(QIcon(FiguraBmp(QStringLiteral("data.bmp"))));
  connect(calendario, &QToolButton::clicked, this, [this] { CalendarioPeriodo(DfDataVencimento); });
  vencimento->addWidget(calendario);
  vencimento->addStretch(1);
  f->addRow(LbDfDataVencimento, vencimento);
  DfTipoLancamento = new QComboBox(p);
  DfTipoLancamento->setObjectName(QStringLiteral("DfTipoLancamento"));
  DfTipoLancamento->addItems({TipoLancamento::Normal, TipoLancamento::Distribuido, TipoLancamento::Distribuidor});
  f->addRow(QStringLiteral("Tipo de Lançamento"), DfTipoLancamento);
  const auto lista = [&](QComboBox*& c, const char* nome) {
    c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(nome));
    // Editable, so a description that is not in the list can be typed, and setCurrentText can put
    // back a text the reloaded list does not hold.
    c->setEditable(true);
    c->setMinimumWidth(240);
  };
  lista(DfPrincipal, "DfPrincipal");
  lista(DfSecundario, "DfSecundario");
  f->addRow(QStringLiteral("Centro de Resultado"), DfPrincipal);
  f->addRow(QStringLiteral("Plano de Contas"), DfSecundario);
  DfDiferenca = new QLineEdit(p);
  DfDiferenca->setObjectName(QStringLiteral("DfDiferenca"));
  DfDiferenca->setReadOnly(true);
  DfDiferenca->setAlignment(Qt::AlignRight);
  f->addRow(QStringLiteral("Diferença"), DfDiferenca);
  v->addLayout(f);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const char* figura) {
    b = BotaoFiguraCpr(p, nome, texto, figura);
    botoes->addWidget(b);
  };
  botao(SigaDiferenca, "SigaDiferenca", QStringLiteral("&Siga"), "siga.bmp");
  botao(SaidaDiferencaBt, "SaidaDiferenca", QStringLiteral("Esc"), "saida.bmp");
  SigaDiferenca->setEnabled(false);
  v->addLayout(botoes);
  connect(SigaDiferenca, &QToolButton::clicked, this, [this] { SigaDiferencaClick(); });
  connect(SaidaDiferencaBt, &QToolButton::clicked, this, [this] { SaidaDiferenca(); });
  return p;
}

void TCprContas::DfAberto() {
  DfDataVencimento->show();
  LbDfDataVencimento->show();
}

// The date is emptied as well as hidden, because SigaDiferencaClick reads the field whether or not
// it shows. Going back through DfAberto brings up an empty field, not the former date.
void TCprContas::DfFechado() {
  DfDataVencimento->clear();
  DfDataVencimento->hide();
  LbDfDataVencimento->hide();
}

// Opens the panel over a locked grid, offering the destinations that fit the account type and the
// sign of the difference. It expects the title in CprArquivos->RecPag and the amount, already
// formatted, in Tela.DfDiferenca.
void TCprContas::Diferenca() {
  // Remembered so that SaidaDiferenca can put the cursor back on the title that raised the
  // difference.
  m_linhaDiferenca = m_atual;
  PnGrade->setEnabled(false);
  DfAberto();
  DfTipoLancamento->setCurrentText(TipoLancamento::Normal);
  const TTitulo& t = CprArquivos->RecPag;
  // Every destination is closed first; the branches below open the ones that apply. Disabling a
  // button does not untick it, but the buttons share one parent and exclude each other, so ticking
  // another one does.
  for (QRadioButton* r : {DfPagar, DfReceber, DfPago, DfRecebido, DfComPagar, DfComPaga}) r->setEnabled(false);
  if (TipoConta == QLatin1String("1") || TipoConta == QLatin1String("3")) {
    DfPago->setEnabled(true);
    // With 100 expected and 80 paid, the remaining 20 can stay payable, which is preselected, or
    // count as paid. With 100 expected and 120 paid nothing is left to owe, so Pago is the one
    // choice and the due date is hidden. Equal values take the first branch.
    if (t.ValorPrevisto >= t.ValorReal) {
      DfPagar->setEnabled(true);
      DfPagar->setChecked(true);
    } else {
      DfPago->setChecked(true);
      DfFechado();
    }
  } else if (RegrasTitulo::TipoComissao(TipoConta)) {
    // With 100 expected and 80 paid, both commission destinations open and the payable one is
    // preselected.
    if (t.ValorPrevisto > t.ValorReal) {
      DfComPagar->setEnabled(true);
      DfComPaga->setEnabled(true);
      DfComPagar->setChecked(true);
    }
  } else {
    // The remaining account types may send the difference to either side, settled or open. A
    // Receber is preselected, with the due date emptied for the user to fill in.
    for (QRadioButton* r : {DfPagar, DfPago, DfReceber, DfRecebido}) r->setEnabled(true);
    DfDataVencimento->clear();
    DfReceber->setChecked(true);
  }
  // The classification lists.
  for (const auto& [combo, tabela] : {std::pair{DfPrincipal, "ccustop"}, std::pair{DfSecundario, "ccustos"}}) {
    // Clearing the combo also drops its text, so the former choice is kept here and put back after
    // the reload.
    const QString atual = combo->currentText();
    combo->clear();
    combo->addItem(QString());
    // Each table has its own try: if one list cannot be read, that combo is left with the blank
    // entry and whatever was read, the failure is logged, and the panel still opens with the other
    // list.
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select descricao from ") + QLatin1String(tabela) + QStringLiteral(" order by descricao"));
      q.Open();
      for (; !q.Eof(); q.Next()) combo->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    }
    combo->setCurrentText(atual);
  }
  DfDiferenca->setText(CprArquivos->Tela.DfDiferenca);
  // The size must be settled before centring, as a panel that has not been shown yet may not have
  // its final width and height.
  Pndiferenca->adjustSize();
  Pndiferenca->move((width() - Pndiferenca->width()) / 2, (height() - Pndiferenca->height()) / 2);
  Pndiferenca->show();
  Pndiferenca->raise();
  SigaDiferenca->setEnabled(true);
  // Both ways out of the panel undo this and the grid lock; a new way out must call HabilitaIcones
  // and enable PnGrade too, or the screen stays locked.
  DesabilitaIcones();
  TFormProceda::FocaControle(DfPrincipal);
}

void TCprContas::SigaDiferencaClick() {
  // Both exits hide the panel and disable the button, so a late call after closing does nothing.
  if (!Pndiferenca->isVisible() && !SigaDiferenca->isEnabled()) return;
  RegrasBaixa::TEscolhaDiferenca e;
  using RegrasBaixa::DestinoDiferenca;
  // The buttons exclude each other, so the order of the tests does not matter. A Receber is the
  // remaining case and also stands for no button ticked.
  e.Destino = DfPagar->isChecked()      ? DestinoDiferenca::APagar
              : DfPago->isChecked()     ? DestinoDiferenca::Pago
              : DfRecebido->isChecked() ? DestinoDiferenca::Recebido
              : DfComPagar->isChecked() ? DestinoDiferenca::ComissaoPagar
              : DfComPaga->isChecked()  ? DestinoDiferenca::ComissaoPaga
                                        : DestinoDiferenca::AReceber;
  // An empty field, or an impossible day such as 31/02, gives an invalid QDate; no check is made
  // here, and LancarDiferenca receives it as it is.
  e.Vencimento = QDate::fromString(DfDataVencimento->text(), QStringLiteral("dd/MM/yyyy"));
  e.TipoLancamento = DfTipoLancamento->currentText();
  e.Principal = DfPrincipal->currentText().trimmed();
  e.Secundario = DfSecundario->currentText().trimmed();
  sincronizarModulo();
  // Emptied so that a focus request found afterwards comes from this call and not from an earlier
  // one.
  CprArquivos->Tela.Foco.clear();
  // When the posting is refused the panel stays open and the grid locked, with the entries intact,
  // so the user can correct them and press Siga again, or leave by Esc.
  if (!CprArquivos->LancarDiferenca(e)) {
    depoisDoModulo();
    return;
  }
  DfDiferenca->setText(CprArquivos->Tela.DfDiferenca);
  Pndiferenca->hide();
  SigaDiferenca->setEnabled(false);
  PnGrade->setEnabled(true);
  HabilitaIcones();
  // The listing is reloaded after the panel is closed and the grid enabled again, so the posted
  // difference can appear in it.
  RefreshClick();
  DbgRecPag->setFocus();
}

// Leaves without posting. The warning and the return to the former row need an open panel, but the
// unlocking at the end runs in either case, so calling this with the panel closed still leaves the
// grid usable.
void TCprContas::SaidaDiferenca() {
  if (Pndiferenca->isVisible()) {
    MostrarMensagem(QStringLiteral("O Lançamento da Diferença foi abortado, o evento não foi realizado, verifique !!!"),
                    kAtencao, QStringLiteral("OK"));
    Pndiferenca->hide();
    SigaDiferenca->setEnabled(false);
    // The remembered row is checked against the present row count, since the listing may be
    // shorter by now.
    if (m_linhaDiferenca >= 0 && m_linhaDiferenca < DbgRecPag->rowCount())
      DbgRecPag->setCurrentCell(m_linhaDiferenca, DbgRecPag->currentColumn());
  }
  PnGrade->setEnabled(true);
  HabilitaIcones();
  DbgRecPag->setFocus();
}

// --- batch settlement ------------------------------------------------------------------------

void TCprContas::BtBaixaMultiplaClick() {
  if (!gravarPendente()) return;
  // Taken before the batch window opens, to bring the cursor back to the same row number. It is a
  // position and not a title: if the list has been reloaded, another title may stand there.
  const int linha = m_atual;
  // The batch window opens over this one, which stays where it is and has
  // the keys back after: a minimised list went behind the menu meanwhile.
  activateWindow();
  auto* janela = new TBaixaMultipla;
  janela->MontaBaixaMultipla(TipoConta);
  activateWindow();
  if (linha >= 0 && linha < DbgRecPag->rowCount()) DbgRecPag->setCurrentCell(linha, DbgRecPag->currentColumn());
}

// --- cheques ---------------------------------------------------------------------------------

void TCprContas::ChequeClick() {
  // Gathers the titles to pay, adds them up and takes one of two ways: several titles go to
  // TFrmCprBaixaUnica as one settlement, a single one to TFrmCprCheque. With no marks, the whole
  // listing is taken.
  if (m_linhas.empty() || m_atual < 0) return;
  const int linha = m_atual;
  if (!gravarPendente()) return;
  // A copy, so that refilling the grid further down cannot change the party, accounts and payment
  // form taken from it.
  const TTitulo atual = m_linhas[size_t(linha)].Titulo;
  TMarcasDados marcas(FormProceda->Tmp);
  // Pointers into m_linhas, good just while that vector is left alone. The sums are made before
  // preencherGrade runs, and the later use of the first pointer is limited to the case where
  // marcou is false and the grid was not refilled.
  std::vector<const TTitulo*> contados;
  bool marcou = false;
  try {
    const std::vector<qint64> lista = marcas.Lista();
    if (lista.empty()) {
      // No marks: every listed title is marked now (the settlement reads them).
      for (const TLinhaConta& l : m_linhas) {
        // The mark is written to the work database and to m_marcas. The grid's colours and the
        // boletos read the latter, so the two have to agree.
        marcas.Marcar(l.Titulo.Recno);
        m_marcas.insert(l.Titulo.Recno);
        contados.push_back(&l.Titulo);
      }
      marcou = true;
    } else {
      // Marks on titles outside the present listing do not count: with five marks of which three
      // are listed, three titles are paid. If none is listed, n is 0 and the current title is
      // used.
      const QSet<qint64> marcados(lista.begin(), lista.end());
      for (const TLinhaConta& l : m_linhas)
        if (marcados.contains(l.Titulo.Recno)) contados.push_back(&l.Titulo);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", as marcas não puderam ser lidas: ") + e.Mensagem, kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  const size_t n = contados.size();
  double total = 0;
  QString documentos;
  bool distribuicao = false;
  for (const TTitulo* t : contados) {
    // The sum uses the amount the cheque pays for each title, the same rule the single cheque
    // applies below.
    total += RegrasBaixa::ValorPagoPeloCheque(*t);
    // Each number is preceded by a space, so documents 101 and 102 give " 101 102", with the space
    // at the front.
    documentos += QLatin1Char(' ') + t->Documento;
    distribuicao = distribuicao || t->TipoLancamento == TipoLancamento::Distribuido ||
                   t->TipoLancamento == TipoLancamento::Distribuidor;
  }
  // The fresh marks change the row colours. The refill waits until the sums above are done with
  // the pointers.
  if (marcou) preencherGrade();
  // Distributed titles are refused just in a group; one of them alone goes on to the single
  // cheque.
  if (n > 1 && distribuicao) {
    MostrarMensagem(apelido() + QStringLiteral(", não é possível gerar cheque para eventos multiplos do tipo "
                                               "Distribuidor e Distribuído, Verifique."),
                    kAtencao, QStringLiteral("OK"));
    focar(QStringLiteral("ECheque"));
    return;
  }
  if (total != 0 && n != 1 && n != 0) {
    // Several titles, one cheque.
    QString nova;
    auto* baixa = new TFrmCprBaixaUnica;
    // The current title supplies party, cost centre, account plan, payment form and account for
    // the whole group, even when it is not among the marked ones.
    baixa->Executar(RotinasNumero::TextoAgrupado(total, RotinasNumero::DecimaisConfigurados(), 15), atual.Cliente,
                    QString(), TipoConta, atual.CustoPrincipal, atual.CustoSecundario, atual.FormaPagamento,
                    atual.ClienteConta, documentos, FiltroEventos, nova);
    // The window hands back an event filter in nova; the listing is reloaded under it when it
    // differs from the present one.
    if (nova != FiltroEventos) {
      FiltroEventos = nova;
      RefreshClick();
    }
    DbgRecPag->setFocus();
    return;
  }
  // One title: the single marked one, else the current one.
  const TTitulo t = n == 1 && !marcou ? *contados.front() : atual;
  // The cheque number must be a whole number that fits 64 bits, spaces around it aside. "000123"
  // passes; an empty text, "12-A" or a number too long does not.
  bool inteiro = false;
  t.NumeroDocumento.trimmed().toLongLong(&inteiro);
  if (!inteiro) {
    MostrarMensagem(apelido() + QStringLiteral(", O Número do Cheque está Incorreto, Verifique."), kAtencao,
                    QStringLiteral("OK"));
    focar(QStringLiteral("ECheque"));
    return;
  }
  if (t.ClienteConta.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", O Nome da Conta de Saque não pode Ficar em Branco, Verifique."),
                    kAtencao, QStringLiteral("OK"));
    focar(QStringLiteral("EContaCorrente"));
    return;
  }
  // The payment date goes on the cheque, or the due date when the title has none. If neither is
  // valid the text passed on is empty.
  const QDate data = t.DataPagamento.isValid() ? t.DataPagamento : t.DataVencimento;
  auto* cheque = new TFrmCprCheque;
  const bool impresso =
      cheque->Executar(t.ClienteConta, data.toString(QStringLiteral("dd/MM/yyyy")), RegrasBaixa::ValorPagoPeloCheque(t),
                       t.Cliente, t.Documento, t.NumeroDocumento, t.CustoPrincipal, t.CustoSecundario, t.Historico,
                       FiltroEventos);
  // The log entry is written just for a cheque the window reports as printed.
  if (impresso)
    FormProceda->RegistraLog(QStringLiteral("Cheque Simples"), QStringLiteral("Documento=") + t.Documento +
                                                                   QStringLiteral(" Cheque:") + t.NumeroDocumento +
                                                                   QStringLiteral(" Histórico ") + t.Historico);
  DbgRecPag->setFocus();
}

void TCprContas::CopiaChequeListagem() {
  std::vector<TTitulo> linhas;
  try {
    // The stored marks decide whether there is anything to do; the rows themselves are then picked
    // by m_marcas from the present listing.
    if (TMarcasDados(FormProceda->Tmp).Lista().empty()) {
      MostrarMensagem(apelido() + QStringLiteral(", marque com duplo click os registros que quer emitir cópia de "
                                                 "cheque."),
                      kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
      focar(QStringLiteral("DbgRecPag"));
      return;
    }
    for (const TLinhaConta& l : m_linhas)
      if (m_marcas.contains(l.Titulo.Recno)) linhas.push_back(l.Titulo);
    // Reached with marks stored but none of them in the listing: the current title is copied
    // instead.
    if (linhas.empty() && m_atual >= 0 && m_atual < int(m_linhas.size()))
      linhas.push_back(m_linhas[size_t(m_atual)].Titulo);
    if (linhas.empty()) return;
    // MontaCopiaCheque takes no rows as arguments and reads the work table, so this write has to
    // succeed before it is called.
    TBaixasDados(FormProceda->VarnelRede, FormProceda->Tmp).GravarCopiaCheque(linhas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a cópia de cheque não foi montada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  // linhas cannot be empty here, as that case has already returned. The heading takes number,
  // payee and account from the last title in listing order, and its amount is that title's own,
  // not the sum of the rows.
  const TTitulo& ultima = linhas.back();
  MontaCopiaCheque(ultima.NumeroDocumento,
                   FormProceda->Moeda.Text + QLatin1Char(' ') + valorCheques(RegrasBaixa::ValorPagoPeloCheque(ultima)),
                   ultima.Cliente, ultima.ClienteConta);
}

void TCprContas::MontaCopiaCheque(const QString& numero, const QString& valor, const QString& favorecido,
                                  const QString& conta) {
  // The query is opened before the report is touched, so a database error ends here with no
  // half-filled report.
  TConsulta linhas(&FormProceda->Tmp);
  try {
    linhas.SetSQL(QStringLiteral("select * from recpagtp"));
    linhas.Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  TGenerico01& g = CriarGenerico01();
  // The report form is a general one, so it is emptied before its headings and columns are set.
  g.Limpar();
  g.TamanhoFonte = 8;
  g.Imagem->setPixmap(FormProceda->LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Cópia de Cheque"));
  g.TituloSecundario->setText(FormProceda->NomeEmpresa.Text);
  g.TituloTerciario->setText(QStringLiteral("Emissão:") + FormProceda->DataDisplay.Text.left(10) +
                             QStringLiteral("  Usuário:") + apelido() + QStringLiteral(" Número Cheque:") + numero +
                             QStringLiteral("  Valor:") + valor + QStringLiteral("  Conta:") + conta +
                             QStringLiteral("Favorecido:") + favorecido);
  QFont negrito = g.TituloTerciario->font();
  negrito.setBold(true);
  g.TituloTerciario->setFont(negrito);
  const QString moeda = FormProceda->Moeda.Text;
  g.DefinirColuna(1, QStringLiteral("Valor ") + moeda, 80, QStringLiteral("valorprevisto"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Documento"), 120, QStringLiteral("documento"));
  g.DefinirColuna(3, QStringLiteral("NF"), 40, QStringLiteral("nf"));
  g.DefinirColuna(4, QStringLiteral("Fornecedor"), 150, QStringLiteral("cliente"));
  g.DefinirColuna(5, QStringLiteral("Centro de Resultado"), 120, QStringLiteral("custoprincipal"));
  g.DefinirColuna(6, QStringLiteral("Plano de Contas"), 120, QStringLiteral("CustoSecundario"));
  // Blank room for a signature.
  g.DefinirColuna(7, QStringLiteral("Assinatura"), 80, QStringLiteral("endereco"));
  g.DbTexto->setToolTip(QStringLiteral("historico"));
  linhas.First();
  // A named object and not a temporary, so that it lives until the preview call returns. Declared
  // after the query it uses, it is also destroyed before it.
  const TDadosDaLista dados(*g.PrGenerico01, linhas);
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

// --- boletos -----------------------------------------------------------------------------------

void TCprContas::BtBoletoClick() {
  // Prepares the boleto records in the work data and then opens the boleto window on them. A
  // failed save of the pending edits stops it before anything is locked.
  if (!gravarPendente()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The titles are copied before the work starts, so the writing does not depend on the grid. With
  // marks, the marked rows of the listing are taken; with none, all of them.
  std::vector<TTitulo> titulos;
  for (const TLinhaConta& l : m_linhas)
    if (m_marcas.isEmpty() || m_marcas.contains(l.Titulo.Recno)) titulos.push_back(l.Titulo);
  // The listing waits, on its first row, while the gauge follows the rows.
  if (!m_linhas.empty()) Posicionar(0);
  PnGrade->setEnabled(false);
  // The maximum is kept at 1 or more because a range of 0 to 0 turns a QProgressBar into an
  // endless busy indicator.
  Evolucao->setRange(0, std::max(1, int(titulos.size())));
  Evolucao->setValue(0);
  PnEvolucao->setGeometry(width() / 4, height() - 60, width() / 2, 36);
  PnEvolucao->show();
  PnEvolucao->raise();
  // Undoes the gauge, the grid lock and the wait cursor for both outcomes. An override cursor is
  // stacked, so each set needs exactly one restore.
  const auto fim = [this] {
    PnEvolucao->hide();
    PnGrade->setEnabled(true);
    if (!m_linhas.empty()) Posicionar(0);
    QApplication::restoreOverrideCursor();
  };
  try {
    TBaixasDados(FormProceda->VarnelRede, FormProceda->Tmp).GravarBoletos(titulos, [this](int feitos) {
      Evolucao->setValue(feitos);
      // Lets the gauge repaint every 50 titles; 120 titles give a pass at 50 and at 100. User
      // input is held back meanwhile, so a click cannot start another command in the middle of the
      // writing.
      if (feitos % 50 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  } catch (const ErroBanco& e) {
    // Run before the message, so that the user does not face it under a wait cursor.
    fim();
    MostrarMensagem(apelido() + QStringLiteral(", os boletos não foram preparados: ") + e.Mensagem, kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  fim();
  // The boleto window opens over this one, which stays where it is: a
  // minimised list went behind the menu while the boletos were printed.
  activateWindow();
  // The hook is tested because calling an empty std::function throws; without it the boletos are
  // prepared but no window opens.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TBoletoBancario"), {QStringLiteral("S")});
  RefreshClick();
  activateWindow();
  DbgRecPag->setFocus();
}

// --- the service order of a title ----------------------------------------------------------------

void TCprContas::BtNfeServicoClick() {
  // Opens the service order of the current title, creating and linking one first when the title
  // has none. Each failed check ends the command before the stock module is called.
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return;
  // Outside the CEDENTE module a cash desk number is required; an EAbort from that request ends
  // the command without a further message. A null Variaveis also counts as outside.
  if (!Variaveis || Variaveis->NomeModulo != QLatin1String("CEDENTE")) {
    try {
      ExigirNumeroCaixa();
    } catch (const EAbort&) {
      return;
    }
  }
  // A copy, because the listing may be reloaded before the title is last used.
  const TTitulo t = m_linhas[size_t(m_atual)].Titulo;
  QString numero;
  // An auxiliary document such as "OS1234" is taken as an order the title already has: it is
  // opened straight away, and neither the configuration nor the question comes up.
  if (t.DocumentoAuxiliar.startsWith(QLatin1String("OS"))) {
    numero = t.DocumentoAuxiliar;
  } else {
    QString codigo;
    bool existe = false;
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select CprNfeServicoCodigoServico from configintegrax limit 1"));
      q.Open();
      if (!q.Eof()) codigo = q.Fields(0).AsString().trimmed();
      // The stock lookup runs just for a configured code, so the two failures stay apart and get
      // separate messages: no code set, and a code that is not in the stock table.
      if (!codigo.isEmpty()) {
        q.SetSQL(QStringLiteral("select recno from estoque where codigo=:c"));
        q.ParamByName(QStringLiteral("c")) = codigo;
        q.Open();
        existe = !q.Eof();
      }
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      return;
    }
    if (codigo.isEmpty()) {
      MostrarMensagem(apelido() + QStringLiteral(", não é possível gerar Nota Fiscal Eletrônica de serviço pois não foi "
                                                 "configurado qual o código do serviço que deve ") +
                          QStringLiteral("ser lançado, entre em configuração global opção Nota fiscal eletrônica de "
                                         "serviço e defina o código e a descrição padrão que deve constar no RPS."),
                      kAtencao, QStringLiteral("ERRO"));
      focar(QStringLiteral("DbgRecPag"));
      return;
    }
    if (!existe) {
      MostrarMensagem(apelido() + QStringLiteral(", não é possível gerar Nota Fiscal Eletrônica de serviço pois não foi "
                                                 "encontrado o serviço configurado [") +
                          codigo + QStringLiteral("] no cadastro de estoque !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      focar(QStringLiteral("DbgRecPag"));
      return;
    }
    if (MostrarMensagem(apelido() + QStringLiteral(", deseja gerar nota fiscal eletrônica de serviço pra esse valor "
                                                   "financeiro ?"),
                        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
      return;
    // Finance does not write movement documents: the order is written by the
    // stock module's entry, which leaves its number in the hub.
    const double valor = RegrasBaixa::ValorPagoPeloCheque(t);
    // This shared text is how the order number comes back. It is emptied first so that a number
    // left by an earlier document is not taken for the new one; if it is still empty afterwards,
    // no order was made and the command stops.
    FormProceda->Documento.Text.clear();
    if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida.GravaOrdemServicoFinanceiro"),
                        {t.Empresa, t.Cliente, t.Documento, RotinasNumero::TextoSimples(valor, 2), codigo, apelido()});
    numero = FormProceda->Documento.Text.trimmed();
    if (numero.isEmpty()) return;
    try {
      // The link needs the number, so it comes after the order is written. If it fails, the order
      // window is not opened.
      TBaixasDados(FormProceda->VarnelRede, FormProceda->Tmp).VincularOrdemServico(t.Documento, t.Cliente, numero);
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
      return;
    }
    // Reloads the listing so that it reflects the link just written.
    RefreshClick();
  }
  // The window state is noted before minimising, so that a maximised window comes back maximised.
  const Qt::WindowStates estado = windowState();
  showMinimized();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida.MontaTelaEspecial"), {numero, QString()});
  setWindowState(estado);
  show();
  DbgRecPag->setFocus();
}

// --- grid painting -------------------------------------------------------------------------------

void TCprContas::DbgRecPagDrawColumnCell(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  const TTitulo& t = m_linhas[size_t(linha)].Titulo;
  // The rule chooses colours from the title, the account type, today's date and the mark; either
  // colour may be absent, and white or black then stands in.
  const RegrasBaixa::TCoresLinha cores = RegrasBaixa::CoresTitulo(t, TipoConta, hoje(), m_marcas.contains(t.Recno));
  for (int c = 0; c < DbgRecPag->columnCount(); ++c) {
    QTableWidgetItem* item = DbgRecPag->item(linha, c);
    if (!item) continue;
    QColor fundo = cores.Fundo.value_or(QColor(Qt::white));
    QColor texto = cores.Texto.value_or(QColor(Qt::black));
    // The order matters: the history replaces just the background and keeps the rule's text
    // colour, while a fixed cell, tested last, replaces both.
    if (historicoAtivo()) fundo = kPrataCheques;
    if (!(item->flags() & Qt::ItemIsEditable)) {
      fundo = kPrataCheques;
      texto = Qt::black;
    }
    item->setBackground(fundo);
    item->setForeground(texto);
  }
}

void TCprContas::DbgDistribuirDrawColumnCell(int linha) {
  for (int c = 0; c < DbgDistribuir->columnCount(); ++c) {
    QTableWidgetItem* item = DbgDistribuir->item(linha, c);
    if (!item) continue;
    if (!(item->flags() & Qt::ItemIsEditable))
      item->setBackground(kPrataCheques);
    else if ((linha + 1) % 2 == 0)
      item->setBackground(QColor(0xDF, 0xEF, 0xFF));
  }
}

// --- keys and party lookups ----------------------------------------------------------------------

QString TCprContas::pesquisarParte(const QString& tabela, const QString& coluna, const QString& condicao,
                                  const QString& titulo, const QString& extra, const QString& registro,
                                  const QString& direitoEditor) {
  // Runs the shared F3 search and returns the trimmed choice, empty when nothing was chosen.
  // registro names the database to search: "rede" for the parties, "tmp" for the companies.
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = tabela;
  a.Banco = registro;
  a.Coluna1 = coluna;
  a.Coluna2 = extra;
  a.Titulo = titulo;
  a.ColunaRetorno = coluna;
  a.Condicao = condicao;
  a.DireitoEditor = direitoEditor;
  // The search writes through this pointer to a local variable, so it must have finished with it
  // by the time PesquisaF3 returns.
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  return escolhido.trimmed();
}

bool TCprContas::escolherParte(const QString& tabela, const QString& coluna, const QString& condicao,
                               const QString& titulo, const QString& extra, const QString& registro,
                               const QString& destino) {
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return false;
  // Editing is opened before the search, so that a title that cannot be edited is refused before
  // the user has picked anything.
  if (!iniciarEdicao()) return false;
  const QString escolhido = pesquisarParte(tabela, coluna, condicao, titulo, extra, registro);
  if (escolhido.isEmpty()) return false;
  // True just when the field accepted the value; callers go on to compare companies on that answer
  // alone.
  return Digitar(destino, escolhido);
}

// Compares the title's company with that of the party just chosen, so it must run after the name
// is in RecPag.Cliente. tabela and chave become part of the SQL text and must be fixed names from
// the code; the party's name is bound as a parameter.
void TCprContas::conferirEmpresaParte(const QString& tabela, const QString& chave, const QString& quem) {
  if (m_atual < 0 || m_atual >= int(m_linhas.size()) || !CprArquivos->Editando) return;
  // A reference to the module's open record, so a company assigned below belongs to the edit in
  // progress. The row's own copy is brought level at the end.
  TTitulo& t = CprArquivos->RecPag;
  QString empresa;
  try {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select empresa from ") + tabela + QStringLiteral(" where ") + chave + QStringLiteral("=:n"));
    q.ParamByName(QStringLiteral("n")) = t.Cliente;
    q.Open();
    if (q.Eof()) return;
    empresa = q.Fields(0).AsString().trimmed();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    return;
  }
  // A party without a company counts as belonging to the default one.
  if (empresa.isEmpty()) empresa = FormProceda->EmpresaPadrao.Text;
  // A title with no company takes the party's without asking. With "A" on the title and "B" on the
  // party the user is asked, and any answer other than SIM keeps "A".
  if (t.Empresa.trimmed().isEmpty()) {
    t.Empresa = empresa;
  } else if (t.Empresa != empresa &&
             MostrarMensagem(apelido() + QStringLiteral(", a empresa definida nesse lançamento [") + t.Empresa +
                                 QStringLiteral("] está diferente da empresa do ") + quem + QStringLiteral(" escolhido [") +
                                 empresa + QStringLiteral("] deseja alterar ?"),
                             kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM")) {
    t.Empresa = empresa;
  }
  m_linhas[size_t(m_atual)].Titulo = t;
  pintarLinha(m_atual);
}

// Handles the keys shared by the grids and combos; true means the key is used up, false lets the
// control have it. The order counts: Ctrl+Delete is swallowed before the plain Delete is looked
// at.
bool TCprContas::AtalhoDown(QObject* objeto, QKeyEvent* tecla) {
  ReiniciarTimer(FormProceda->TempoFilme);
  const int k = tecla->key();
  if (k == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) return true;
  if (k == Qt::Key_F1) {
    FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
    return true;
  }
  // Delete empties the look-up combos of the commission and filter panels;
  // the footer history keeps its text.
  if (k == Qt::Key_Delete) {
    if (objeto == EHistorico) return true;
    for (QComboBox* c : {DblPrincipal, DblSecundario, DBlConta, EdPrincipal, EdForma, EdSecundario, EdConta})
      if (objeto == c) {
        // Index -1 drops the chosen item, and the empty edit text removes anything typed that
        // matches no item.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        return true;
      }
  }
  // Tab on the last column leaves the grid for the next control, Shift+Tab
  // on the first for the one before (the toolbar).
  const bool voltar = k == Qt::Key_Backtab || (k == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
  if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    auto* grade = objeto == DbgRecPag || (objeto == DbgDistribuir && PnDistribuir->isVisible())
                      ? static_cast<QTableWidget*>(objeto)
                      : nullptr;
    // Finds the first visible column, so that Shift+Tab leaves from there and not from a hidden
    // one. With columns 0 and 1 hidden it stops at 2, and the limit keeps it within the grid when
    // all are hidden.
    int primeira = 0;
    while (grade && primeira < grade->columnCount() - 1 && grade->isColumnHidden(primeira)) ++primeira;
    if (grade && !voltar && grade->currentColumn() == grade->columnCount() - 1) {
      focusNextChild();
      return true;
    }
    if (grade && voltar && grade->currentColumn() <= primeira) {
      focusPreviousChild();
      return true;
    }
  }
  if (objeto == DbgDistribuir) return teclaDistribuir(k);
  // The four key codes are consecutive, so a range test is enough. From here on the event is known
  // to come from the ledger grid.
  if (objeto != DbgRecPag || k < Qt::Key_F3 || k > Qt::Key_F6) return false;
  const QString coluna = m_colunas.value(DbgRecPag->currentColumn());
  const RegrasContas::TTipoConta* tipo = RegrasContas::TipoPorCodigo(TipoConta);
  const QString rotulo = tipo ? QString::fromUtf8(tipo->RotuloCliente) : QString();
  const QString empresa = m_atual >= 0 && m_atual < int(m_linhas.size()) ? m_linhas[size_t(m_atual)].Titulo.Empresa
                                                                          : QString();
  const auto buscar = [&](const TBuscaParte& b) {
    QString condicao = QString::fromLatin1(b.Condicao);
    // The company goes inside quotes in the SQL text, hence the escaping. replace also leaves
    // conditions without a `%1` untouched, where arg would log a warning.
    condicao.replace(QLatin1String("%1"), EscaparSql(empresa));
    return escolherParte(QString::fromLatin1(b.Tabela), QString::fromLatin1(b.Coluna), condicao,
                         QString::fromUtf8(b.Titulo),
                         QString::fromLatin1(b.Extra), QStringLiteral("rede"));
  };
  // The kind of party follows from how the account type's label begins. An unknown type has an
  // empty label, so in the CLIENTE column none of the three matches and the key is passed on.
  const bool fornecedor = rotulo.startsWith(QLatin1String("Fornec"));
  const bool cliente = rotulo.startsWith(QLatin1String("Cliente"));
  const bool comissao = rotulo.startsWith(QLatin1String("Revenda"));
  if (coluna == QLatin1String("EMPRESA") && k == Qt::Key_F3) {
    escolherParte(QStringLiteral("EmpresaV"), QStringLiteral("Descricao"), QString(), QStringLiteral("Empresas do Grupo"),
                  QString(), QStringLiteral("tmp"), QStringLiteral("EMPRESA"));
    return true;
  }
  if (coluna != QLatin1String("CLIENTE")) return false;
  if (fornecedor) {
    // The company is compared just after the chosen name was accepted. Suppliers and employees get
    // this check; the F5 and F6 parties do not.
    if (k == Qt::Key_F3 && buscar(kBuscaFornecedores))
      conferirEmpresaParte(QStringLiteral("fornec"), QStringLiteral("fantasia"), QStringLiteral("fornecedor"));
    if (k == Qt::Key_F4 && buscar(kBuscaFuncionarios))
      conferirEmpresaParte(QStringLiteral("vendedor"), QStringLiteral("nome"), QStringLiteral("funcionário"));
    if (k == Qt::Key_F5) buscar(kBuscaIndicadores);
    if (k == Qt::Key_F6) buscar(kBuscaRevendasPagar);
    return true;
  }
  if (cliente) {
    // Clients are chosen in their own window rather than in the F3 search, and VerClienteClick
    // makes the company check itself.
    if (k == Qt::Key_F3) VerClienteClick();
    if (k == Qt::Key_F4 && buscar(kBuscaFuncionarios))
      conferirEmpresaParte(QStringLiteral("vendedor"), QStringLiteral("nome"), QStringLiteral("funcionário"));
    if (k == Qt::Key_F5) buscar(kBuscaRevendas);
    return true;
  }
  if (comissao) {
    if (k == Qt::Key_F3) buscar(kBuscaRevendas);
    if (k == Qt::Key_F4) buscar(kBuscaFuncionariosAtivos);
    return true;
  }
  return false;
}

bool TCprContas::AtalhoPress(QObject* objeto, QKeyEvent* tecla) {
  // A point typed into the value range, into the commission panel or into
  // the grids' amounts is the decimal comma.
  if (tecla->text() == QLatin1String(".")) {
    auto* w = qobject_cast<QWidget*>(objeto);
    auto* e = qobject_cast<QLineEdit*>(objeto);
    if (e && (objeto == MenorValor || objeto == MaiorValor || (PnComissao->isVisible() && PnComissao->isAncestorOf(e)))) {
      // insert works at the cursor and replaces a selection, just as typing the comma would.
      e->insert(QStringLiteral(","));
      return true;
    }
    if (QTableWidget* grade = gradeDoValor(w)) {
      if (e) {
        e->insert(QStringLiteral(","));
      } else {
        // The key that opens the cell's editor.
        QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        // The grid opens the cell's editor on this event with the comma already in it. Should the
        // event pass through here again, its text is no longer a point, so it does not loop.
        QCoreApplication::sendEvent(grade, &virgula);
      }
      return true;
    }
  }
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  // ELancamento ends the footer; while it is disabled, ECheque is the last field and takes over
  // the role.
  if (enter && (objeto == ELancamento || (objeto == ECheque && !ELancamento->isEnabled()))) {
    // Enter at the end of the footer saves the title and goes back to the grid.
    GravarClick();
    // Goes to column 1, or to column 0 in a grid with a single column. m_atual is read after the
    // save, so a change of row made by it is respected.
    if (m_atual >= 0) DbgRecPag->setCurrentCell(m_atual, qMin(1, DbgRecPag->columnCount() - 1));
    DbgRecPag->setFocus();
    return true;
  }
  return false;
}

// F3, F4 and F5 in the distribution grid: forms of payment, the companies
// and, on the work rows' party column, the parties of the ledger's label.
bool TCprContas::teclaDistribuir(int k) {
  if (k < Qt::Key_F3 || k > Qt::Key_F5 || !CprArquivos) return false;
  const int linha = DbgDistribuir->currentRow(), coluna = DbgDistribuir->currentColumn();
  const QTableWidgetItem* item = DbgDistribuir->item(linha, coluna);
  if (!item || !(item->flags() & Qt::ItemIsEditable)) return false;
  // Each cell carries its field name in UserRole, so the choice does not depend on column
  // positions.
  const QString campo = item->data(Qt::UserRole).toString();
  const auto escolher = [&](const TBuscaParte& b, const QString& registro, const QString& direito) {
    const QString escolhido =
        pesquisarParte(QString::fromLatin1(b.Tabela), QString::fromLatin1(b.Coluna), QString::fromLatin1(b.Condicao),
                       QString::fromUtf8(b.Titulo), QString::fromLatin1(b.Extra), registro, direito);
    if (!escolhido.isEmpty()) DigitarDistribuir(campo, escolhido);
  };
  const auto irPara = [this, linha](int destino) {
    // Limited to the last column, so moving on from there stays in place.
    DbgDistribuir->setCurrentCell(linha, qMin(destino, DbgDistribuir->columnCount() - 1));
  };
  if (campo == QLatin1String("FORMAPAGAMENTO")) {
    if (k != Qt::Key_F3) return false;
    escolher(kBuscaFormasDistr, FormProceda->BancoFormas(), QString());
    irPara(coluna + 1);
    return true;
  }
  if (campo == QLatin1String("EMPRESA")) {
    if (k != Qt::Key_F3) return false;
    DigitarDistribuir(campo, pesquisarParte(QStringLiteral("EmpresaV"), QStringLiteral("Descricao"), QString(),
                                            QStringLiteral("Empresas do Grupo"), QString(), QStringLiteral("tmp")));
    irPara(2);
    return true;
  }
  if (campo != QLatin1String("CLIENTE")) return false;
  const QString rotulo = CprArquivos->Distr.RotuloCliente;
  // Stays null for a key with no lookup, such as F4 under a client label, and the key is then
  // passed on. Under a supplier label the last case can just be F5, as the range was checked on
  // entry.
  const TBuscaParte* busca = nullptr;
  QString direito;
  if (rotulo.startsWith(QLatin1String("Cliente"))) {
    if (k == Qt::Key_F3) {
      busca = &kBuscaClientesDistr;
      // The client search is the one lookup here that names a right for its editor; the others
      // pass an empty text.
      direito = QStringLiteral("aeivercliente");
    } else if (k == Qt::Key_F5) {
      busca = &kBuscaRevendas;
    }
  } else if (rotulo.startsWith(QLatin1String("Fornec"))) {
    busca = k == Qt::Key_F3 ? &kBuscaFornecedores : k == Qt::Key_F4 ? &kBuscaFuncionariosDistr : &kBuscaIndicadores;
  }
  if (!busca) return false;
  escolher(*busca, QStringLiteral("rede"), direito);
  irPara(coluna + 1);
  return true;
}

// Returns the grid when its current cell is one of the two amount fields, otherwise null, so that
// a point typed into a text column stays a point.
QTableWidget* TCprContas::gradeDoValor(QWidget* w) const {
  if (!w) return nullptr;
  // The grid itself or a cell editor on its viewport.
  QWidget* pai = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
  // A cell editor is a child of the viewport, which is a child of the grid, hence the two steps
  // up. The cast follows the pointer comparison, so it is made on one of the two known grids or
  // not at all.
  auto* grade = w == DbgRecPag || w == DbgDistribuir ? static_cast<QTableWidget*>(w)
                : pai == DbgRecPag || pai == DbgDistribuir ? static_cast<QTableWidget*>(pai)
                                                            : nullptr;
  if (!grade) return nullptr;
  QString campo;
  if (grade == DbgRecPag) {
    campo = m_colunas.value(grade->currentColumn());
  } else {
    const QTableWidgetItem* item = grade->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEditable)) return nullptr;
    campo = item->data(Qt::UserRole).toString();
  }
  return campo == QLatin1String("VALORPREVISTO") || campo == QLatin1String("VALORREAL") ? grade : nullptr;
}

void TCprContas::VerClienteClick() {
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return;
  if (!iniciarEdicao()) return;
  const TTitulo& t = CprArquivos->RecPag;
  // The client window leaves its choice in this shared text. It is emptied first so that closing
  // the window without choosing is not read as the previous client.
  FormProceda->VidaCliente.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                      {t.Cliente, t.Empresa, QString(), QString(), QString(), QStringLiteral("NAO"), QString()});
  const QString escolhido = FormProceda->VidaCliente.Text.trimmed();
  if (escolhido.isEmpty()) return;
  // The name is entered first, because the company check looks the party up by the name in the
  // open record.
  if (Digitar(QStringLiteral("CLIENTE"), escolhido))
    conferirEmpresaParte(QStringLiteral("cliente"), QStringLiteral("fantasia"), QStringLiteral("cliente"));
}
