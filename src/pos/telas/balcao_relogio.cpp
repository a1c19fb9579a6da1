// The register's behaviours beside the sale itself: the clock with the
// replication indicator, the unattended coupon (pending pre-sales and
// quotes sold without the cashier), the fill of the next payment amount
// when an amount is left, the information pop-up and the tool buttons
// (help, calculator, calendar, utilities, fiscal menu, pharmacy).
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/dados/captura_dados.h"
#include "pos/dados/consultas_venda.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/ganchos_pagamento.h"
#include "pos/telas/balcao.h"
#include "pos/telas/figura_venda.h"
#include "pos/telas/caixa_capturar.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

using AtalhosHub::hub;

// The register's keys and clicks handled here: leaving a payment amount,
// the keys of the information panel, F3 in the payment panel, a click on
// the date and time pictures, the right button's help.
class TFiltroRelogioCaixa : public TFiltroDaJanela<TBalcao> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  // A case that is fully handled returns true, so the widget never sees that event. Leaving an
  // amount goes on to the base class after CorSaida, so the field still loses focus in the normal
  // way.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (!Janela()) return false;
    TBalcao& b = *Janela();
    auto* w = qobject_cast<QWidget*>(objeto);
    if (evento->type() == QEvent::FocusOut) {
      // The loop stops at 3 because CorSaida fills amount n + 1 and there are four amounts:
      // leaving the fourth has nothing after it to fill.
      for (int n = 1; n <= 3; ++n)
        if (objeto == b.Valor[n]) b.CorSaida(n);
    } else if (evento->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(evento);
      if (objeto == b.EdInfo) {
        // Escape alone is translated; any other key arrives as a null character. All of them are
        // swallowed, so nothing can be typed over the information text.
        QChar tecla = k->key() == Qt::Key_Escape ? QChar(0x1b) : QChar();
        b.EdInfoKeyPress(tecla);
        return true;
      }
      // The shortcut asks for a focused widget inside the payment panel and for a button that is
      // shown and enabled, so F3 can do no more than a click on that button.
      if (k->key() == Qt::Key_F3 && w && b.PnForma->isAncestorOf(w) && !b.BtEmitirOrcamento->isHidden() &&
          b.BtEmitirOrcamento->isEnabled()) {
        b.BtEmitirOrcamentoClick();
        return true;
      }
    } else if (evento->type() == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(evento);
      // Tested before the pictures, so a right click on the clock asks for help and does not open
      // the calendar.
      if (m->button() == Qt::RightButton && w) {
        b.SocorroVarnel(w);
        return true;
      }
      if (objeto == b.ImCalendario || objeto == b.ImRelogio || objeto == b.DataNow || objeto == b.HoraNow) {
        b.CalendarioClick();
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

// A pending document of the kind the unattended coupon sells, that no
// other register holds.
bool pendenteAutomatico(const QString& sql) {
  // A query that fails counts as nothing pending. It is logged with its SQL, and the caller then
  // restarts its timer as after an idle run, so the search is tried again at the next tick.
  try {
    return !ConsultaVenda::Abrir(hub().VarnelRede, sql).IsEmpty();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

}  // namespace

// Runs once the panels are built: findChildren sees just the widgets that exist at this moment,
// and a button created later gets no filter from these loops.
void TBalcao::ligarRelogio() {
  auto* filtro = new TFiltroRelogioCaixa(this, m_fim);
  for (int n = 1; n <= 4; ++n) Valor[n]->installEventFilter(filtro);
  // An amount that is also a child of the panel is not filtered twice: Qt moves a filter that is
  // already installed to the front of the list and does not add it again.
  for (QWidget* w : PnForma->findChildren<QWidget*>()) w->installEventFilter(filtro);
  for (QWidget* w : std::initializer_list<QWidget*>{EdInfo, ImCalendario, ImRelogio, DataNow, HoraNow}) w->installEventFilter(filtro);
  for (QToolButton* b : findChildren<QToolButton*>()) b->installEventFilter(filtro);
  DEntrada->installEventFilter(filtro);
  // The replication indicator and the information panel's exit.
  ImReplicacao = new QLabel(PnCarga);
  ImReplicacao->setObjectName(QStringLiteral("ImReplicacao"));
  ImReplicacao->setProperty("Tag", 0);
  auto* lc = new QHBoxLayout(PnCarga);
  lc->setContentsMargins(0, 0, 0, 0);
  lc->addWidget(ImReplicacao);
  InfoSair = new QToolButton(PnInfo);
  InfoSair->setObjectName(QStringLiteral("InfoSair"));
  InfoSair->setText(QStringLiteral("Esc"));
  InfoSair->setToolTip(QStringLiteral("Saída "));
  // The row count is read before the button is added, so it lands on a new row below the existing
  // ones. With another kind of layout the button is still made and connected, but no layout places
  // it.
  if (auto* g = qobject_cast<QGridLayout*>(PnInfo->layout())) g->addWidget(InfoSair, g->rowCount(), 1);
  connect(InfoSair, &QToolButton::clicked, this, [this] { InfoSairClick(); });
  connect(&TimerCupom, &QTimer::timeout, this, [this] { TimerCupomTimer(); });
  connect(BtInfo, &QToolButton::clicked, this, [this] { BtInfoClick(); });
  connect(BtCxHelp, &QToolButton::clicked, this, [this] { BtCxHelpClick(); });
  connect(BtCalculadora, &QToolButton::clicked, this, [this] { CalcularClick(); });
  connect(BtCxUtil, &QToolButton::clicked, this, [this] { BtCxUtilClick(); });
  connect(BtPaf, &QToolButton::clicked, this, [this] { BtPafClick(); });
  connect(btFarmaConsulta, &QToolButton::clicked, this, [this] { btFarmaConsultaClick(); });
  connect(BtEmitirOrcamento, &QToolButton::clicked, this, [this] { BtEmitirOrcamentoClick(); });
}

// ---------------------------------------------------------------------------
// Clock

void TBalcao::RelogioTimer() {
  TFormProceda& p = hub();
  // The date comes from the hub's display text; the computer's own date is used when that text
  // does not parse as dd/MM/yyyy.
  QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  DataNow->setText(QLatin1Char(' ') + RotinasData::DataComDiaSemana(hoje));
  const QString dataHora = p.DataHoraDisplay.Text;
  // Six characters are taken from the blank onwards: "25/12/2030 14:35:20" has it at index 10 and
  // gives " 14:35". The leading blank is kept, and the fallback adds the same one.
  const qsizetype branco = dataHora.indexOf(QLatin1Char(' '));
  HoraNow->setText(branco >= 0 ? dataHora.mid(branco, 6)
                               : QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("hh:mm")));
  if (PnCarga->isHidden() || !ImReplicacao) return;
  MostrarReplicacaoVenda(ImReplicacao);
}

// ---------------------------------------------------------------------------
// Unattended coupon

void TBalcao::TimerCupomTimer() {
  // One run sells at most one document and then waits for the next tick. The steps are the same
  // handlers the cashier's buttons call, so their results are read from the state of the window
  // and of the itbalcao table.
  TFormProceda& p = hub();
  // 1. Held for the whole run: the windows it opens cannot start it again.
  TimerCupom.stop();
  CapIntegraCupom->setText(QStringLiteral("1"));
  const QString empresa = TextoSql(p.EmpresaPadrao.Text), maquina = p.NumeroCaixa.Text;
  // The steps of one sale: capture, open the payment, pay, confirm the change. An empty itbalcao
  // after the capture means nothing was brought in; an empty one at the end means the sale was
  // closed. Any other outcome returns false and stops the automation.
  const auto vender = [this](const std::function<void()>& capturar) {
    capturar();
    if (!CaixaDb || hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) return false;
    ComoPagarClick();
    if (PnForma->isHidden()) return false;
    // A document that brought no payment is paid in cash.
    double pago = 0;
    for (int n = 1; n <= 4; ++n) pago += RotinasNumero::TextoParaValor(Valor[n]->text());
    // Items of 100.00 with 20.00 of exchanged goods put 80.00 in the first amount. A document that
    // brought any payment keeps its own amounts.
    if (pago <= 0) Valor[1]->setText(RotinasNumero::TextoAgrupado(TotalItensVenda - TotalTroca, 2, 15));
    if (!ExecutarPagamentoClick()) return false;
    TrocoOkClick();
    return hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"));
  };
  bool vendeu = true;
  // 2. A pre-sale first; 3. otherwise a quote (a DAV in the PAF edition).
  if (pendenteAutomatico(QStringLiteral("select recno from transito where empresa=") + empresa + QStringLiteral(" and ") +
                         TCapturaDados::LivresPara(QStringLiteral("transito"), maquina) + QStringLiteral(" limit 0,1"))) {
    vendeu = vender([this] { CapturarBalcaoClick(); });
  } else {
    const QString prefixo = p.VersaoEspecial.Text == QLatin1String("PAF") ? QStringLiteral("DAV") : QStringLiteral("OR");
    // Asked only when no pre-sale is pending, so pre-sales go first for as long as there are some.
    if (pendenteAutomatico(QStringLiteral("select recno from os where Empresa=") + empresa +
                           QStringLiteral(" and Tipo='3' and numero like '") + prefixo + QStringLiteral("%' and ") +
                           TCapturaDados::LivresPara(QStringLiteral("os"), maquina) + QStringLiteral(" limit 0,1")))
      vendeu = vender([this] { BtCaixaCapturarOrcamentoClick(); });
  }
  // A step that stopped leaves the timer off and the mark on until the
  // register is opened again.
  if (!vendeu) return;
  // 4.
  CapIntegraCupom->setText(QStringLiteral("0"));
  // Also reached when nothing was pending, since vendeu starts as true; that keeps the search
  // going while the register is idle.
  TimerCupom.start();
}

// ---------------------------------------------------------------------------
// Leaving a payment amount

void TBalcao::CorSaida(int n) {
  // Proposes what is still owed as amount n + 1, which is why n ends at 3.
  if (!CaixaDb || n < 1 || n > 3) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // The proposal is made only while tipovenda is blank; once it is filled the amounts stay as they
  // are.
  if (cf.Vazio() || !cf.Texto(QStringLiteral("tipovenda")).trimmed().isEmpty()) return;
  // Must come before the sums: they read the payments from the record, not from the fields on
  // screen.
  gravarValoresPainel();
  cf.Atualizar();
  const double total = RotinasNumero::Arredondar(2, TotalItensVenda);
  // With items of 100.00, a discount of 10.00 and a first payment of 50.00, leaving amount 1 puts
  // 40.00 in pagamento2. Leaving amount 2 with those 40.00 puts zero in pagamento3.
  double resto = total - cf.Numero(QStringLiteral("desconto")) - TotalTroca;
  for (int i = 1; i <= n; ++i) resto -= cf.Numero(QStringLiteral("pagamento%1").arg(i));
  // Paying more than the total proposes zero, never a negative payment.
  if (resto < 0) resto = 0;
  const QString proximo = QStringLiteral("pagamento%1").arg(n + 1);
  cf.Editar();
  cf.DefinirValor(proximo, RotinasNumero::Arredondar(2, resto));
  cf.Gravar();
  if (cf.Numero(proximo) < 0.001) {
    cf.Editar();
    cf.DefinirValor(proximo, 0.0);
    cf.Gravar();
  }
  mostrarValoresPainel();
}

// ---------------------------------------------------------------------------
// Information panel

void TBalcao::BtInfoClick() {
  // The panel takes its own preferred size, but at least 360 by 240.
  TFormProceda::CentralizaPainel(PnInfo, EdInfo, std::max(PnInfo->sizeHint().width(), 360),
                                 std::max(PnInfo->sizeHint().height(), 240), true);
  PnInfo->raise();
  TFormProceda::FocaControle(EdInfo);
}

void TBalcao::InfoSairClick() {
  PnInfo->hide();
  TFormProceda::FocaControle(DEntrada);
}

// The key is cleared whatever it was, and Escape closes the panel first.
void TBalcao::EdInfoKeyPress(QChar& tecla) {
  if (tecla == QChar(0x1b)) InfoSairClick();
  tecla = QChar();
}

// ---------------------------------------------------------------------------
// Tools

void TBalcao::SocorroVarnel(QWidget* controle) {
  // The object name of the widget is the help topic, so renaming a widget changes the topic it
  // asks for.
  if (controle) hub().ChamaAjuda(controle->objectName());
}

void TBalcao::BtCxHelpClick() { hub().ChamaAjuda(QStringLiteral("COMOUSAR")); }

void TBalcao::CalcularClick() { hub().ChamaCalculadora(QStringLiteral("M")); }

void TBalcao::CalendarioClick() { AbrirCalendario(nullptr, nullptr, 0, 0); }

void TBalcao::BtCxUtilClick() {
  // The utilities run first; the items are then opened again, the grid refilled and the total
  // summed, so the window shows what the table holds afterwards.
  GanchosDosItens().Utilitarios(this);
  if (!CaixaDb) return;
  CaixaDb->AbrirItens(m_ordemItens);
  preencherGrade();
  SomaTotal();
}

void TBalcao::BtPafClick() { GanchosDosItens().MenuFiscal(this); }

void TBalcao::btFarmaConsultaClick() {
  // The hook is optional: when none is set the button does nothing.
  if (GanchosDoPagamento().FarmaciaExecutarAcao) GanchosDoPagamento().FarmaciaExecutarAcao(QStringLiteral("CANCELAR"), QString());
}
