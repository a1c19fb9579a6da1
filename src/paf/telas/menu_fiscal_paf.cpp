/*
 * Shows the fiscal menu and sends each button to its work: a reading on the printer, a sub-form,
 * an outside module or a printed report. The constructor builds the buttons from one table, and
 * Executar hides those that do not belong to the active system before it sizes and shows the
 * window. Sub-forms mostly go through subFormulario, which puts the menu back in place and in
 * front afterwards. Database reports share one helper that handles the notice and query errors.
 * FormProceda, Variaveis and GrImpFiscal are program-wide objects that may be null, hence the
 * tests before their use.
 */
#include "paf/telas/menu_fiscal_paf.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "fiscal_printer/ganchos_dia_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "fiscal_printer/operacoes_paf.h"
#include "paf/dados/relatorios_paf_dados.h"
#include "paf/regras/relatorios_paf.h"
#include "paf/arquivo_paf.h"
#include "paf/telas/estoque_paf.h"
#include "paf/telas/formularios_paf.h"
#include "paf/telas/movimento_por_ecf.h"
#include "paf/telas/tabelas_produto_paf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// Shared with the reading forms. The fiscal memory form empties NomeArquivoPaf at the start of a
// reading and fills it only when it builds an Ato Cotepe file name, so an empty value after the
// run means that no such name was built.
QString NomeArquivoPaf, NomeArquivoMfdPaf;

namespace {

// Without Variaveis the result is an empty text, which equals none of the system names compared
// below, so the menu then behaves as for a general shop. The cast gives both sides of the
// conditional the same QString type.
QString sistemaPaf() { return Variaveis ? static_cast<const QString&>(Variaveis->SistemaAtivo) : QString(); }

}  // namespace

// Builds the whole menu once for all systems; which buttons are seen is decided later. FormCreate
// is called last because it touches widgets created here.
TMenuFiscalPAF::TMenuFiscalPAF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TMenuFiscalPAF"));
  setWindowTitle(QStringLiteral("Menu Fiscal"));
  QFont fonte(QStringLiteral("Comic Sans MS"));
  fonte.setPointSize(10);
  setFont(fonte);
  PnCupom = new QFrame(this);
  PnCupom->setObjectName(QStringLiteral("PnCupom"));
  PnCupom->setFrameShape(QFrame::Box);
  // The background picture is a child of the panel but stays out of the grid. Executar gives it
  // the panel's size and puts it behind the buttons.
  ImCupom = new QLabel(PnCupom);
  ImCupom->setObjectName(QStringLiteral("ImCupom"));
  ImCupom->setScaledContents(true);
  auto* grade = new QGridLayout(PnCupom);
  grade->setContentsMargins(16, 10, 16, 16);
  grade->setHorizontalSpacing(12);
  LbMenuFiscal = new QLabel(QStringLiteral("Menu Fiscal PAF-ECF"), PnCupom);
  LbMenuFiscal->setObjectName(QStringLiteral("LbMenuFiscal"));
  QFont titulo = fonte;
  titulo.setPointSize(16);
  titulo.setBold(true);
  LbMenuFiscal->setFont(titulo);
  Saida = new QPushButton(QStringLiteral("Esc"), PnCupom);
  Saida->setObjectName(QStringLiteral("Saida"));
  Saida->setFlat(true);
  grade->addWidget(LbMenuFiscal, 0, 0, Qt::AlignLeft);
  grade->addWidget(Saida, 0, 1, Qt::AlignRight);
  connect(Saida, &QPushButton::clicked, this, [this] { SaidaClick(); });

  // One row of the button table. It holds the address of the member pointer, so the loop can store
  // the new button in the right field, and a pointer to the member function that the click calls.
  struct TBotaoPaf {
    QPushButton** botao;
    const char* nome;
    const char* legenda;
    int linha, coluna, colunas;
    void (TMenuFiscalPAF::*acao)();
  };
  // Grid row 0 is taken by the title and the exit button, so the table starts at row 1. A last
  // number of 2 makes the button span both columns. The pending supplies button has a null action
  // because its handler takes a sender and does not fit the common function type.
  const TBotaoPaf botoes[] = {
      {&BtnPafLeituraX, "BtnPafLeituraX", ">>>     LX     <<<<", 1, 0, 1, &TMenuFiscalPAF::BtnPafLeituraXClick},
      {&BtnPafLmfc, "BtnPafLmfc", ">>>     LMFC     <<<", 1, 1, 1, &TMenuFiscalPAF::BtnPafLmfcClick},
      {&BtnPafLmfs, "BtnPafLmfs", ">>>     LMFS     <<<", 2, 0, 1, &TMenuFiscalPAF::BtnPafLmfsClick},
      {&BtnPafEspelhoMFD, "BtnPafEspelhoMFD", ">>>     Espelho MFD     <<<", 2, 1, 1,
       &TMenuFiscalPAF::BtnPafEspelhoMFDClick},
      {&Button1, "Button1", ">>>     Tab. Prod.     <<<", 3, 0, 1, &TMenuFiscalPAF::Button1Click},
      {&Button14, "Button14", ">>>     Arq. MFD     <<<", 3, 1, 1, &TMenuFiscalPAF::Button14Click},
      {&BtEstoque, "BtEstoque", ">>>  Estoque  <<<", 4, 0, 1, &TMenuFiscalPAF::BtEstoqueClick},
      {&Button4, "Button4", ">>>     Meios de Pagto     <<<", 4, 1, 1, &TMenuFiscalPAF::Button4Click},
      {&BtnRelDav, "BtnRelDav", ">>>    DAV Emitidos     <<<", 5, 0, 1, &TMenuFiscalPAF::BtnRelDavClick},
      {&BtMovimentoECF, "BtMovimentoECF", ">>>     Movimento por ECF    <<<", 5, 1, 1,
       &TMenuFiscalPAF::BtMovimentoECFClick},
      {&btnVendasdoPeriodo, "btnVendasdoPeriodo", ">>>    Vendas do Período     <<<", 6, 0, 1,
       &TMenuFiscalPAF::btnVendasdoPeriodoClick},
      {&btnTabIndiceProducao, "btnTabIndiceProducao", ">>> Tab. Indice Técnico Produção <<<", 6, 1, 1,
       &TMenuFiscalPAF::btnTabIndiceProducaoClick},
      {&BtnIdentificacaoPaf, "BtnIdentificacaoPaf", ">>>  Identificação do PAF-ECF   <<<", 7, 0, 1,
       &TMenuFiscalPAF::BtnIdentificacaoPafClick},
      {&btnParametroConfiguracao, "btnParametroConfiguracao", ">>>  Parametros de configuração  <<<", 7, 1, 1,
       &TMenuFiscalPAF::btnParametroConfiguracaoClick},
      {&BtnEncerrante, "BtnEncerrante", ">>>     Encerrantes     <<<", 8, 0, 1, &TMenuFiscalPAF::BtnEncerranteClick},
      {&BtnAbastecimentoPendente, "BtnAbastecimentoPendente", ">>>  Abastecimentos Pendentes   <<<", 8, 1, 1,
       nullptr},
      {&BtnBomba, "BtnBomba", ">>>     Manutenção  de Bomba   <<<", 9, 0, 2, &TMenuFiscalPAF::BtnBombaClick},
      {&BtnTransferencia, "BtnTransferencia", ">>>     Transf. Mesas    <<<", 10, 0, 1,
       &TMenuFiscalPAF::BtnTransferenciaClick},
      {&BtnMesas, "BtnMesas", ">>>     Mesas Abertas    <<<", 10, 1, 1, &TMenuFiscalPAF::BtnMesasClick},
      {&BtnConferencia, "BtnConferencia", ">>>     Conferência de mesa   <<<", 11, 0, 2,
       &TMenuFiscalPAF::BtnConferenciaClick},
  };
  for (const TBotaoPaf& b : botoes) {
    auto* botao = new QPushButton(QString::fromUtf8(b.legenda), PnCupom);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setMinimumSize(300, 34);
    // An auto-default button would answer Enter by itself. With this off, the key goes up to
    // keyPressEvent, which clicks the focused button.
    botao->setAutoDefault(false);
    *b.botao = botao;
    grade->addWidget(botao, b.linha, b.coluna, 1, b.colunas);
    // The action is copied into the lambda, since b refers to a local table that is gone by the
    // time of a click. A null action is left unconnected here.
    if (b.acao) connect(botao, &QPushButton::clicked, this, [this, acao = b.acao] { (this->*acao)(); });
  }
  // Passes the button as sender so that the handler asks before printing; a call with null would
  // print at once.
  connect(BtnAbastecimentoPendente, &QPushButton::clicked, this,
          [this] { BtnAbastecimentoPendenteClick(BtnAbastecimentoPendente); });
  MostrarModal = [this] { return exec(); };
  // The sub-form handlers show their dialogs through this function, so replacing it changes how
  // those dialogs are run without touching the handlers.
  MostrarSubFormulario = [](QDialog& d) { return d.exec(); };
  FormCreate();
}

void TMenuFiscalPAF::FormCreate() {
  TFormProceda::TipoVideo(this);
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  Saida->setIcon(QIcon(pasta + QStringLiteral("/bmp/saida.bmp")));
  QColor letra = Qt::white;
  if (Variaveis) {
    ImCupom->setPixmap(Variaveis->DegradeePadrao);
    letra = Variaveis->CorLetraDegradee.FontColor;
  }
  // The plain dark background stands in when there is no gradient picture. Without Variaveis the
  // letters are white, so they stay legible on it.
  if (ImCupom->pixmap().isNull()) PnCupom->setStyleSheet(QStringLiteral("QFrame#PnCupom { background: #575757; }"));
  for (QWidget* w : {static_cast<QWidget*>(LbMenuFiscal), static_cast<QWidget*>(Saida)})
    w->setStyleSheet(QStringLiteral("color: %1;").arg(letra.name()));
  BtnConferencia->setVisible(sistemaPaf() == QLatin1String("Melvora"));
}

// Visibility must be settled before adjustSize: the grid gives hidden buttons no room, so the
// panel shrinks to the rows in use. The argument is ignored. The return value is whatever
// MostrarModal gives, a dialog result with exec.
int TMenuFiscalPAF::Executar(const QString&) {
  const QString s = sistemaPaf();
  const bool restaurante = s == QLatin1String("Melvora"), posto = s == QLatin1String("Lume Negro");
  BtnRelDav->setVisible(!restaurante);
  // These three are for the fuel station system and the next three for the restaurant system,
  // while the DAV report is hidden only for the restaurant. Any other system sees neither group.
  for (QPushButton* b : {BtnEncerrante, BtnAbastecimentoPendente, BtnBomba}) b->setVisible(posto);
  for (QPushButton* b : {BtnTransferencia, BtnMesas, BtnConferencia}) b->setVisible(restaurante);
  PnCupom->adjustSize();
  setFixedSize(PnCupom->size());
  PnCupom->move(0, 0);
  // Done after the panel has its final size, otherwise the picture would cover only part of it.
  // Lowering it keeps the buttons visible and clickable.
  ImCupom->setGeometry(PnCupom->rect());
  ImCupom->lower();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->geometry();
    // Centres the window on the primary screen: 1920 pixels of width and a menu of 640 give x =
    // (1920 - 640) / 2 = 640.
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  BtnPafLeituraX->setFocus();
  return MostrarModal();
}

// Escape takes the same way out as the exit button instead of QDialog's own reject. The arrow keys
// follow the tab order, not the position on the grid, so down and right do the same thing. Enter
// does nothing when the focus is not on a button.
void TMenuFiscalPAF::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape:
      SaidaClick();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      focusNextChild();
      return;
    case Qt::Key_Up:
    case Qt::Key_Left:
      focusPreviousChild();
      return;
    default:
      QDialog::keyPressEvent(evento);
  }
}

// The menu stays on the screen, where it was: its own forms open over it
// (their parent is the menu) and the module windows beside it. When the
// form closes the menu takes the keys back: the window system may give them
// to the screen under it (the one that opened the menu), as the form's last
// message and the form close together.
void TMenuFiscalPAF::subFormulario(const std::function<void()>& abrir) {
  // The position is taken before the form opens and restored afterwards, in case the menu was
  // moved meanwhile.
  const QPoint antes = pos();
  abrir();
  move(antes);
  // The menu may have been closed or hidden while the form was up; in that case it must not be
  // brought forward.
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

// ---------------------------------------------------------------------------
// X reading

void TMenuFiscalPAF::BtnPafLeituraXClick() {
  if (!PerguntarPaf(QStringLiteral(", Deseja Imprimir Leitura X ?"))) return;
  // A missing printer layer and a port that does not open are handled alike: a message, and the
  // override cursor is taken back. The code then goes on to the log entry at the end.
  if (!GrImpFiscal || !GrImpFiscal->InicializaPorta(QStringLiteral("Leitura X"))) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    QApplication::restoreOverrideCursor();
  } else {
    if (FormProceda) FormProceda->LastBuy.Text.clear();
    // The routes are worked through in the order given, and one printer may need more than one.
    // The early returns below therefore also drop the routes still to come, as well as the log
    // entry.
    for (const QString& rota :
         RotasLeituraXPaf(IdentidadeEcf().ImpressoraFiscal, CodigoMarcaEcf, sistemaPaf())) {
      // This route is no driver command: it calls a hook that another module may have installed.
      // An empty hook is skipped, since calling an empty std::function throws.
      if (rota == QLatin1String("Encerrantes")) {
        if (GanchosDiaFiscal().ImprimirEncerrantes) GanchosDiaFiscal().ImprimirEncerrantes();
        continue;
      }
      // Only this route checks the printer again before the reading, and a failed check leaves
      // without a message from here.
      if (rota == QLatin1String("Yanco") && !GrImpFiscal->VerificaImpressoraFiscal()) return;
      const TRespostaEcf r = OperacoesPaf().LerX(rota);
      if (rota == QLatin1String("Mp20") && !r.Ok()) {
        AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", Erro de Comunicação com a Impressora !!!"));
        return;
      }
      // This driver reports success as 33, not 0, so its code is compared directly instead of
      // through Ok.
      if (rota == QLatin1String("Urano1Efc") && r.Codigo != 33) {
        AvisarPaf(QStringLiteral("Erro na Impressora Urano 1EFC, retorno ") + QString::number(r.Codigo) +
                   QStringLiteral(" !!!"));
        return;
      }
      // Here a nonzero code is only shown; the loop goes on and the reading is still logged.
      if (rota == QLatin1String("Schalter") && r.Codigo != 0)
        AvisarPaf(QStringLiteral("Retorno Emitindo Leitura (X): ") + QString::number(r.Codigo));
    }
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Fiscal"), QStringLiteral("Leitura X"));
}

// ---------------------------------------------------------------------------
// Sub-forms (the ones not built yet open their module entries)

void TMenuFiscalPAF::BtnPafLmfcClick() {
  // The menu opens one module entry for both kinds of fiscal memory reading; the argument alone
  // tells complete from simplified.
  subFormulario([] { ChamarModuloPaf(QStringLiteral("TMenuPafMemoriaFiscal.ShowModal"), {QStringLiteral("LMFC")}); });
}
void TMenuFiscalPAF::BtnPafLmfsClick() {
  subFormulario([] { ChamarModuloPaf(QStringLiteral("TMenuPafMemoriaFiscal.ShowModal"), {QStringLiteral("LMFS")}); });
}
void TMenuFiscalPAF::BtnPafEspelhoMFDClick() {
  subFormulario([] { ChamarModuloPaf(QStringLiteral("TMenuPafEspelhoMFD.ShowModal")); });
}
void TMenuFiscalPAF::Button14Click() {
  subFormulario([] { ChamarModuloPaf(QStringLiteral("TMenuPafArqMFD.ShowModal")); });
}
// This and the next handler run without subFormulario, so the menu is neither moved back nor
// raised when they return.
void TMenuFiscalPAF::Button1Click() { GerarTabelaProdutosPaf(); }
void TMenuFiscalPAF::btnTabIndiceProducaoClick() { GerarIndiceTecnicoPaf(); }
void TMenuFiscalPAF::BtEstoqueClick() {
  // The form lives on the stack of this lambda and is destroyed as soon as MostrarSubFormulario
  // returns. A replacement for that function must therefore be finished with the dialog by then.
  // The other sub-form handlers rely on the same rule.
  subFormulario([this] {
    TMenuPafEstoque f(this);
    MostrarSubFormulario(f);
  });
}
void TMenuFiscalPAF::Button4Click() {
  subFormulario([this] {
    TMenuPafMeiosPagamentos f(this);
    MostrarSubFormulario(f);
  });
}
void TMenuFiscalPAF::BtnRelDavClick() {
  subFormulario([this] {
    TMenuPafDavEmitidos f(this);
    MostrarSubFormulario(f);
  });
}
void TMenuFiscalPAF::btnVendasdoPeriodoClick() {
  subFormulario([this] {
    TMenuPafVendasDoPeriodo f(this);
    MostrarSubFormulario(f);
  });
}
void TMenuFiscalPAF::BtnEncerranteClick() {
  subFormulario([this] {
    TMenuPafEncerrantes f(this);
    MostrarSubFormulario(f);
  });
}
// The pump maintenance form opens over the menu, which stays where it is.
void TMenuFiscalPAF::BtnBombaClick() {
  TMenuPafManutencaoBombaCombust f(this);
  MostrarSubFormulario(f);
}
void TMenuFiscalPAF::BtnConferenciaClick() {
  // The module reads its arguments by position, so the empty texts hold places. The company is the
  // fifth of seven and is empty without FormProceda.
  ChamarModuloPaf(QStringLiteral("TMelvoraPreconta.Executar"),
            {QStringLiteral("001"), QStringLiteral("1"), QString(), QString(),
             FormProceda ? FormProceda->EmpresaPadrao.Text : QString(), QString(), QString()});
}

void TMenuFiscalPAF::BtMovimentoECFClick() {
  subFormulario([this] {
    TJanelaMovimentoPorEcf movimento(this);
    MostrarSubFormulario(movimento);
  });
}

// ---------------------------------------------------------------------------
// Reports on the fiscal printer

void TMenuFiscalPAF::imprimirMemo(const QStringList& linhas) { ImprimirGerencialPaf(linhas); }

// Collects the data for the identification report and prints it. A missing printer or a failing
// database does not stop it: the serial number or the list of series stays empty and the rest is
// printed.
void TMenuFiscalPAF::BtnIdentificacaoPafClick() {
  if (!PerguntarPaf(QStringLiteral(", Deseja Imprimir Identificação do PAF-ECF ?")) || !FormProceda) return;
  TFormProceda& p = *FormProceda;
  // The list of the program's files, written and signed afresh: the report
  // names its digest.
  TGrImpFiscal::GravarArquivoMd5();
  // Has to come after GravarArquivoMd5, which renews the file list; read earlier, the digest could
  // belong to the previous list. The stored text is decoded, and the result is also kept in
  // Md5ArquivoExecutaveis beyond this report.
  Md5ArquivoExecutaveis = TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(
      p.PastaPrograma() + QStringLiteral("/Md5doArq.ini"), QStringLiteral("PAF"), QStringLiteral("MD5DOARQ")));
  TIdentificacaoPaf i;
  i.Laudo = ConfiguracaoEcf().LaudoPaf;
  i.VersaoModulo = p.VersaoModulo.Text;
  i.Md5Arquivos = Md5ArquivoExecutaveis;
  i.NumeroFabricacao = GrImpFiscal ? GrImpFiscal->RetornaInformacao(QStringLiteral("numfab")) : QString();
  try {
    // With several companies ("S") the query is given the default company; otherwise it gets an
    // empty text in its place.
    i.SeriesRegistradas = SeriesRegistradasPaf(
        p.VarnelRede, p.MultiEmpresa.Text == QLatin1String("S") ? p.EmpresaPadrao.Text : QString());
  } catch (const ErroBanco& e) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem);
  }
  imprimirMemo(LinhasIdentificacaoPaf(i));
}

void TMenuFiscalPAF::btnParametroConfiguracaoClick() {
  if (!FormProceda) return;
  // The notice stands while the report is prepared and printed; the empty text afterwards takes it
  // down.
  FormProceda->Aviso(QStringLiteral("Imprimindo Parametros de configuração"));
  imprimirMemo(LinhasParametrosPaf(FormProceda->VersaoModulo.Text));
  FormProceda->Aviso(QString());
}

namespace {

// A report read from the database and printed, with its notice up
// meanwhile; a query that fails is told and nothing is printed.
void relatorioDoBancoPaf(const QString& aviso, const std::function<QStringList(TConexao&)>& linhas,
                         const std::function<void(const QStringList&)>& imprimir) {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  // Emptied before each report so that lines from an earlier one do not remain in the shared memo.
  p.MemoApoio.clear();
  p.Aviso(aviso);
  try {
    // The query runs to its end before imprimir is called, as its result is the argument. An
    // ErroBanco thrown by either one lands in the handler below, which takes the notice down
    // before showing the message.
    imprimir(linhas(p.VarnelRede));
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem);
    return;
  }
  p.Aviso(QString());
}

}  // namespace

void TMenuFiscalPAF::BtnTransferenciaClick() {
  relatorioDoBancoPaf(QStringLiteral("Gerando Transferência de mesa..."), LinhasTransferenciaMesasPaf,
                      [this](const QStringList& l) { imprimirMemo(l); });
}

void TMenuFiscalPAF::BtnMesasClick() {
  relatorioDoBancoPaf(QStringLiteral("Gerando mesas abertas..."), LinhasMesasAbertasPaf,
                      [this](const QStringList& l) { imprimirMemo(l); });
}

// A null sender skips the question, as in the fiscal memory form, so other code can print this
// report without the operator.
void TMenuFiscalPAF::BtnAbastecimentoPendenteClick(QObject* remetente) {
  if (remetente && !PerguntarPaf(QStringLiteral(", Deseja Emitir Abastecimento Pendente ?"))) return;
  relatorioDoBancoPaf(QStringLiteral("Gerando abastecimento pendente..."), LinhasAbastecimentosPendentesPaf,
                      [this](const QStringList& l) { imprimirMemo(l); });
}

// Opens the menu and returns true at once, while the window lives on. The menu has no parent and
// frees itself on close, so no pointer to it should be kept.
bool EntradaMenuFiscalPaf(const QStringList& argumentos) {
  // As every module window, the menu does not hold the caller in a loop of
  // its own: it stays on top of the screen that opened it until "Esc".
  auto* menu = new TMenuFiscalPAF;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Must be replaced before Executar, which calls it as its last step. The lambda is stored inside
  // the menu it points to, so it cannot outlive it.
  menu->MostrarModal = [menu] {
    menu->show();
    menu->raise();
    menu->activateWindow();
    return 0;
  };
  // value(0) gives an empty text for an empty list, where indexing would be out of range.
  menu->Executar(argumentos.value(0));
  return true;
}
