#include "payment/modulo_payment.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "payment/telas/apuracao_caixa.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/caixa_geral_relatorio.h"
#include "payment/telas/caixa_geral_saida_dinheiro.h"
#include "payment/telas/cx_fecha_caixa_operador.h"
#include "payment/telas/cx_fecha_caixa_supervidor.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/pagamento_venda.h"
#include "shared/proceda.h"

namespace {

// The window a dialog of the cashier's utilities opens over: the one that
// asked (the modal one the user works in, else the active one), when it is
// on the screen. A dialog without an owner goes under a register that stays
// on top, and one whose owner is hidden is never painted.
QWidget* donoDoDialogo() {
  for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && w->isVisible()) return w;
  return nullptr;
}

// The dialog over its owner, staying on top with it.
template <class Dialogo>
void sobreODono(Dialogo& dialogo) {
  if (const QWidget* dono = dialogo.parentWidget(); dono && dono->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    dialogo.setWindowFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

void RegistrarModuloPayment(const DefinirEntrada& definir) {
  // A card transaction left pending is answered by the TEF form's recovery.
  LigarRecuperacaoTef();
  // Cash in on a terminal with a fiscal printer registers the supply there.
  LigarSuprimentoFiscal();
  // And a withdrawal registers it there before any row is written.
  LigarSangriaFiscal();
  // The card payments of stored documents printed as whole coupons.
  LigarCartaoTefCupom();
  // The card networks' administrative functions (the fiscal functions' TEF button).
  // "AdminCancHiperTEF=S" or "=N" sets the HiperCard functions' button.
  definir(QStringLiteral("TGrTef.executar"), [](const QStringList& a) {
    TGrTef tef;
    for (const QString& argumento : a)
      if (argumento.startsWith(QLatin1String("AdminCancHiperTEF=")))
        tef.AdminCancHiperTEF->setEnabled(argumento.endsWith(QLatin1Char('S')));
    tef.executar();
    return true;
  });
  // Cash in from the cashier utilities window.
  definir(QStringLiteral("TCaixaGeralEntradaDinheiro.Executar"), [](const QStringList&) {
    TCaixaGeralEntradaDinheiro dialogo(donoDoDialogo());
    sobreODono(dialogo);
    dialogo.Executar();
    return true;
  });
  // Withdrawal from the cashier utilities window.
  definir(QStringLiteral("TCaixaGeralSaidaDinheiro.Executar"), [](const QStringList&) {
    TCaixaGeralSaidaDinheiro dialogo(donoDoDialogo());
    sobreODono(dialogo);
    dialogo.Executar();
    return true;
  });
  // The supervisor's check of the closings, with the note shown.
  definir(QStringLiteral("TCxFechaCaixaSupervidor.EditarCaixaGerente"), [](const QStringList&) {
    TCxFechaCaixaSupervidor tela(donoDoDialogo());
    sobreODono(tela);
    tela.DbObs->show();
    tela.PnObs->show();
    tela.EditarCaixaGerente(QStringLiteral("Show"));
    return true;
  });
  // The operator's blind closing, from the cashier utilities window.
  definir(QStringLiteral("TCxFechaCaixaOperador.executar"), [](const QStringList&) {
    TCxFechaCaixaOperador dialogo(donoDoDialogo());
    sobreODono(dialogo);
    dialogo.executar();
    return true;
  });
  // The closing screen in operator mode on the open closings of an operator
  // (after her blind closing).
  definir(QStringLiteral("TCxFechaCaixaSupervidor.EditarCaixaOperador"), [](const QStringList& a) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TCxFechaCaixaSupervidor tela(donoDoDialogo());
    sobreODono(tela);
    tela.DbObs->hide();
    tela.PnObs->hide();
    TCxFechaCaixaSupervidor::Filtro() = QStringLiteral("Operador=") + TextoSql(a.value(0)) +
                                        QStringLiteral(" and (fechamento is null or fechamento='')");
    tela.AbrirCabecalho(QStringLiteral("select * from apurado where ") + TCxFechaCaixaSupervidor::Filtro() +
                        QStringLiteral(" order by data desc"));
    QApplication::restoreOverrideCursor();
    tela.EditarCaixaOperador();
    return true;
  });
  // The cash rows by hand, from the cashier utilities window.
  definir(QStringLiteral("TApuracaoCaixa.EditarCaixa"), [](const QStringList& a) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TApuracaoCaixa tela(donoDoDialogo());
    sobreODono(tela);
    QApplication::restoreOverrideCursor();
    tela.EditarCaixa(a.value(0, QStringLiteral("Caixa")));
    return true;
  });
  // The cash reports, from the cashier utilities window and the fiscal
  // functions' F7.
  definir(QStringLiteral("TCaixaGeralRelatorio.executar"), [](const QStringList&) {
    AbrirRelatorioCaixa();
    return true;
  });
  // The payment split of a movement document: company, number, main and
  // secondary cost centre, account, form of payment, modes, party, seller,
  // date (dd/MM/yyyy), ICMS-ST total and item-discount total (decimal
  // points), terminal, the document's table ("venda" or "os"), "S" for
  // receivables ("N" hides the customer-account tab) and the distribution
  // button's caption.
  definir(QStringLiteral("TPagamentoVenda.PagamentoMostrar"), [](const QStringList& a) {
    TPagamentoVenda pagamento(QApplication::activeWindow());
    const bool receber = a.value(14) != QLatin1String("N");
    if (!receber) pagamento.TSForma->setTabVisible(pagamento.TSForma->indexOf(pagamento.PgContaCliente), false);
    if (!a.value(15).isEmpty()) pagamento.EnviarParaContas->setText(a.value(15));
    // The dialog is this function's own: it is not deleted when it closes.
    pagamento.MostrarModal = [&pagamento] { pagamento.exec(); };
    // The dialog reads the document (and again after each write) by the text
    // of this statement, so the values go into it escaped, not as parameters.
    pagamento.Os.Connection = &FormProceda->VarnelRede;
    pagamento.Os.SetSQL(QStringLiteral("select * from ") +
                        (a.value(13) == QLatin1String("os") ? QStringLiteral("os") : QStringLiteral("venda")) +
                        QStringLiteral(" where Numero=") + TextoSql(a.value(1)) + QStringLiteral(" and Empresa=") +
                        TextoSql(a.value(0)));
    pagamento.PagamentoMostrar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), QString(),
                               QString(), a.value(6), a.value(7), a.value(8),
                               QDate::fromString(a.value(9), QStringLiteral("dd/MM/yyyy")),
                               a.value(10).toDouble(), a.value(11).toDouble(),
                               a.value(0), a.value(12));
    return true;
  });
  // The opening-balance check of the sale screens.
  definir(QStringLiteral("TCaixaGeralEntradaDinheiro.SaldoInicial"), [](const QStringList&) {
    SaldoInicialCaixa();
    return true;
  });
}
