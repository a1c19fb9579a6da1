// The service-order screen with a filled order: the discount as a
// percentage, the whole discount shared over the product lines, the ICMS
// totals the invoices print, the payment with its fiscal coupon and
// conclusion stamp, the conversion of a quote, the boletos and the e-mail of
// the order, the print panel and the invoice preparations.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "finance/dados/baixas_dados.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/pagamento_venda.h"
#include "platform/impressora_sistema.h"
#include "fiscal_printer/cupom_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/telas/estoque_movimento_converter.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/dados/oficina_totais_dados.h"
#include "verticals/regras/pendentes_os.h"
#include "verticals/regras/totais_os.h"
#include "verticals/telas/oficina_servico.h"

using AtalhosHub::hub;

namespace {

namespace RT = RegrasTotaisOs;
using NT = RotinasNumero;

// The working day comes from the date the hub displays; the computer's date is used only when that
// text does not parse as dd/MM/yyyy.
QDate totaisHoje() {
  const QDate d = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

// The first 19 characters are exactly "dd/MM/yyyy hh:mm:ss" (10 + 1 + 8); longer text would fail
// to parse. The fallback joins totaisHoje() with the clock, so the day still follows the displayed
// date when that one is readable.
QDateTime totaisAgora() {
  const QDateTime d = QDateTime::fromString(hub().DataHoraDisplay.Text.left(19), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (d.isValid()) return d;
  return QDateTime(totaisHoje(), QTime::currentTime());
}

bool totaisMultiEmpresa() { return hub().MultiEmpresa.Text == QLatin1String("S"); }

// False means either that no handler is installed or that the handler answered false. The callers
// here do not read the result, so a window that did not open raises no message from this screen.
bool totaisChamar(const QString& entrada, const QStringList& argumentos) {
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

}  // namespace

// The guard of nearly every action here: the header set is open, holds a record, and that record
// is not flagged as new. The actions find the order again by empresa and numero, which needs a
// stored record.
bool TOficinaServico::documentoAberto() const {
  const TRegistroEditavel& os = m_db->Os;
  return os.Ativo() && !os.Vazio() && !os.Novo();
}

// Writes whatever is still being edited, the line first and then the header, and stops at the
// first failure, so the header is not tried after a refused line. With nothing in edit it answers
// true. Actions whose work reads the order back from the database call it first, or they would
// work on old values.
bool TOficinaServico::gravarPendente() {
  TOficinaDb& db = *m_db;
  if (db.OsDetalhe.Ativo() && db.OsDetalhe.Editando() && !db.GravarLinha()) return false;
  if (db.Os.Ativo() && db.Os.Editando() && !db.GravarCabecalho()) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Discount

void TOficinaServico::DescPercentualExit() {
  DescPercentual->setModified(false);
  double percentual = NT::TextoParaValor(DescPercentual->text());
  if (percentual < 0) {
    DescPercentual->setText(QStringLiteral("0,00"));
    percentual = 0;
  }
  // A negative percentage has already been reset to 0,00 by now, even when no order is open.
  if (!documentoAberto()) return;
  // The percentage is taken on the stored total: 250,00 with 10 typed gives 250 * 10 / 100 = 25,
  // which then goes on as text through the discount field's own setter.
  const double valor = m_db->Os.Numero(QStringLiteral("total")) * percentual / 100.0;
  m_db->OSDescontoTotalSetText(NT::TextoGeral(valor));
  MostrarCabecalho();
  DbDescontoTotal->setFocus();
}

// Runs in a fixed order: pending edits are saved, the discount must be above zero, the user
// confirms, the sharing is written, and the order is reloaded before its outcome is told.
void TOficinaServico::RatiarDescontoClick() {
  TOficinaDb& db = *m_db;
  if (!documentoAberto() || !gravarPendente()) return;
  if (db.Os.Numero(QStringLiteral("descontototal")) <= 0) {
    avisar(usuario() + QStringLiteral(", não existe desconto no total geral para ser ratiado !!!"), kAtencao,
           QStringLiteral("ERRO"), DbData);
    return;
  }
  if (!perguntar(usuario() + QStringLiteral(", deseja ratiar o desconto total entre os produtos deste lançamento ?"),
                 kResponda))
    return;
  const QString empresa = db.Os.Texto(QStringLiteral("empresa")), numero = db.Os.Texto(QStringLiteral("numero"));
  // The value is replaced by the result of the write; the catch below returns, so this starting
  // value is not read after a failure.
  TEscritaTotaisOs::Rateio r = TEscritaTotaisOs::Rateio::SemDesconto;
  try {
    // The movement routines are built inside the lambda on the escrita it receives, so each run
    // starts with fresh objects bound to its own write.
    r = RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, totaisHoje(), hub().NumeroCaixa.Text);
      return TEscritaTotaisOs(rotinas).RatearDesconto(empresa, numero, totaisMultiEmpresa());
    });
  } catch (const ErroBanco& e) {
    avisar(usuario() + QStringLiteral(", o desconto não foi ratiado, nada foi gravado: ") + e.Mensagem, kAtencao,
           QStringLiteral("ERRO"), DbData);
    return;
  }
  // The write worked on the database and not on the open record, so header and lines are loaded
  // again whatever the outcome was.
  db.AbrirDocumento(empresa, numero);
  db.MontaDetalhe(ColunaOrdem, CampoOrdem);
  HabilitaDesabilita();
  // The write reports its own finding: SemBase when no product line has a price to carry the
  // discount, SemDesconto when it finds no discount itself, although the loaded header passed the
  // check above.
  if (r == TEscritaTotaisOs::Rateio::SemBase)
    avisar(usuario() + QStringLiteral(", não existem produtos com preço neste lançamento para receber o desconto !!!"),
           kAtencao, QStringLiteral("ERRO"), DbData);
  else if (r == TEscritaTotaisOs::Rateio::SemDesconto)
    avisar(usuario() + QStringLiteral(", não existe desconto no total geral para ser ratiado !!!"), kAtencao,
           QStringLiteral("ERRO"), DbData);
}

// Leaves its result in five members that PrepararNotaFiscal reads for the sales invoice. They are
// zeroed first, so with no order open the totals of an earlier order do not linger.
void TOficinaServico::CalculaIcms() {
  TotalIpi = BaseIcms = ValorIcms = BaseIcmsSubstituicao = ValorIcmsSubstituicao = 0;
  if (!documentoAberto()) return;
  const TRegistroEditavel& os = m_db->Os;
  std::vector<RT::LinhaIcms> linhas;
  try {
    linhas = TOficinaTotaisDados(hub().VarnelRede)
                 .LinhasIcms(os.Texto(QStringLiteral("empresa")), os.Texto(QStringLiteral("numero")));
  } catch (const ErroBanco& e) {
    // A failed read is logged only; the calculation then runs over an empty list of lines.
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  const RT::TotaisIcmsOs t = RT::CalculaIcms(linhas, os.Numero(QStringLiteral("descontototal")));
  TotalIpi = t.TotalIpi;
  BaseIcms = t.BaseIcms;
  ValorIcms = t.ValorIcms;
  BaseIcmsSubstituicao = t.BaseIcmsSubstituicao;
  ValorIcmsSubstituicao = t.ValorIcmsSubstituicao;
}

// ---------------------------------------------------------------------------
// Payment

namespace {
// The origin under which an order's coupon is marked in the local database. The recovery at
// opening and the payment must both use this same value, or a marked coupon would not be found
// again.
const QString kOrigemCupomOficina = QStringLiteral("Oficina");

// An order of `empresa` whose payment was written.
std::function<bool(const QString&)> ordemGravada(const QString& empresa) {
  // The company is captured by value because the returned function is stored in Gravado and
  // outlives this call. Each call asks the database again, so it sees instalments written in the
  // meantime.
  return [empresa](const QString& ordem) { return TOficinaTotaisDados(hub().VarnelRede).TemParcelas(empresa, ordem); };
}
}  // namespace

// Rebuilds the coupon object from its local mark and lets it settle itself. It needs a configured
// model, a printer object and the main form.
void TOficinaServico::AcertarCupomPendente() {
  // An order's payment a stop cut off is settled as the screen opens, as
  // every sale screen's is: a coupon left open cancelled, one that closed
  // told as owing its payment (paid with the same payments, no second
  // coupon, when the order is paid).
  if (ImpressoraFiscal.isEmpty() || !GrImpFiscal || !FormProceda) return;
  try {
    m_cupomDaOrdem = CupomVenda::TCupomAntesDaGravacao::DaMarca(hub().VarnelLocal, kOrigemCupomOficina,
                                                                 QStringLiteral("osdet"), QStringLiteral("os"),
                                                                 hub().EmpresaPadrao.Text);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    return;
  }
  // An empty pointer means no mark was left behind, so there is nothing to settle.
  if (!m_cupomDaOrdem) return;
  // Gravado has to be in place before Retomar, which settles the coupon according to whether the
  // order's payment was written. The result of Retomar is not used here; in ComoPagarClick a false
  // one stops the payment.
  m_cupomDaOrdem->Gravado = ordemGravada(m_cupomDaOrdem->Empresa());
  m_cupomDaOrdem->Retomar();
}

void TOficinaServico::ComoPagarClick() {
  TOficinaDb& db = *m_db;
  // The enabled state of the button is tested too, so a call that comes by another way than a
  // click obeys the same rule.
  if (!documentoAberto() || !ImPagar->isEnabled()) return;
  // The detail is rebuilt first because the paid-once check below looks at the instalments held in
  // RecPag.
  db.MontaDetalhe(ColunaOrdem, CampoOrdem);
  const QString empresa = db.Os.Texto(QStringLiteral("empresa")), numero = db.Os.Texto(QStringLiteral("numero"));
  // This says only that a printer model is configured. Whether a printer object exists is a
  // separate question, asked through GrImpFiscal; the two may differ, and semImpressora below
  // covers that case.
  const bool paf = !ImpressoraFiscal.isEmpty();
  // An order's coupon a stop closed before its payment was written is paid
  // first, with its own number and no second coupon; one it left open is
  // cancelled.
  if (paf && GrImpFiscal && numero.startsWith(QLatin1String("OS"))) {
    // An object already there for this same order, such as one recovered when the screen opened,
    // is kept; one that belongs to another order is replaced.
    if (!m_cupomDaOrdem || m_cupomDaOrdem->Numero() != numero)
      m_cupomDaOrdem = std::make_unique<CupomVenda::TCupomAntesDaGravacao>(
          hub().VarnelLocal, kOrigemCupomOficina, QStringLiteral("osdet"), QStringLiteral("os"), empresa, numero);
    m_cupomDaOrdem->Gravado = ordemGravada(empresa);
    if (!m_cupomDaOrdem->Retomar()) return;
    // Settling the coupon may have changed the instalments, so they are read again before the
    // check that follows.
    db.MontaDetalhe(ColunaOrdem, CampoOrdem);
  }
  // An order is paid once (the payment's write checks it again).
  if (db.RecPag.Active() && !db.RecPag.IsEmpty() && db.TabelaRecPag == QLatin1String("recpag")) {
    avisar(usuario() + QStringLiteral(" já existem pagamentos associados."), kAtencao, QStringLiteral("ERRO"), DbData);
    return;
  }
  if (!gravarPendente()) return;
  // Tested after gravarPendente, so the total judged includes the edits just saved.
  if (db.Os.Numero(QStringLiteral("total")) <= 0) {
    avisar(usuario() + QStringLiteral(" o total a pagar está zerado. Verifique !!!"), kAtencao, QStringLiteral("OK"),
           DbData);
    return;
  }
  // With the workstation option on, an order of services only gets no coupon.
  const auto cupomDevido = [&] {
    // Without the main form or with the option off, every order owes a coupon and the lines are
    // not looked at.
    if (!FormProceda || !hub().EhConfigLocal(QStringLiteral("naoimprimirservicoecf"))) return true;
    try {
      return TOficinaTotaisDados(hub().VarnelRede).TemLinhaNaoServico(empresa, numero);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
      // When the lines cannot be read the coupon counts as due, so a database error does not
      // silently drop it.
      return true;
    }
  };
  // The order's coupon prints from the instalments F8 is about to write,
  // before they are written: only a coupon that closed lets them be
  // written, and the order takes its number in the same write.
  const bool comCupom = paf && GrImpFiscal && m_cupomDaOrdem && numero.startsWith(QLatin1String("OS")) && cupomDevido();
  // A plain view of the object that m_cupomDaOrdem owns. It may be null, and is used only where
  // comCupom is true. The owner must not be reset before the dialog and the Abandonar call are
  // over.
  CupomVenda::TCupomAntesDaGravacao* const cupom = m_cupomDaOrdem.get();
  bool lancado = false;
  // The wait cursor covers only the building of the dialog; it is restored before the dialog runs,
  // since an override cursor would otherwise stay over it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    // The inner block destroys the dialog, with the hooks that hold references to it, before the
    // conclusion is written and the order is reloaded.
    TPagamentoVenda pagamento(this);
    pagamento.Os.Connection = &hub().VarnelRede;
    pagamento.Os.SetSQL(QStringLiteral("select * from os where Numero=") + TextoSql(numero) +
                        QStringLiteral(" and Empresa=") + TextoSql(empresa));
    try {
      pagamento.Os.Open();
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
    pagamento.EnviarParaContas->setText(QStringLiteral("F8 - Distribua os Valores acima para Contas Receber / Recebidas."));
    QPalette cinza = pagamento.DataEmissao->palette();
    cinza.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xE8));
    pagamento.DataEmissao->setPalette(cinza);
    pagamento.DataEmissao->setFocusPolicy(Qt::NoFocus);
    // Runs inside the payment's own write, on the same escrita. The refusal of a second payment
    // comes first, so the coupon number and the stamp are reached only when the order has no
    // payment yet.
    pagamento.ConferirNaGravacao = [empresa, numero, comCupom, cupom](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, totaisHoje(), hub().NumeroCaixa.Text);
      TEscritaTotaisOs totais(rotinas);
      totais.RecusarSegundoPagamento(empresa, numero);
      // The coupon's number and the conclusion go with the payment: a stop
      // after the write leaves the order paid, numbered and concluded.
      if (comCupom) {
        totais.GravarCupom(empresa, numero, cupom->Cupom());
        totais.CarimbarConclusao(empresa, numero, totaisAgora(), true);
      }
    };
    if (comCupom)
      pagamento.AntesDaGravacao = [this, empresa, cupom, &pagamento, &db](const std::vector<TParcela>& linhas) {
        // Only instalments with a value above zero become coupon payments: lines of 100,00, 0,00
        // and 50,00 give two payments, 100,00 and 50,00.
        CupomVenda::TPagamentos pagamentos;
        for (const TParcela& l : linhas)
          if (l.ValorPrevisto > 0) pagamentos.append({l.Forma, l.ValorPrevisto});
        // The order's second payment is refused before any coupon opens.
        try {
          if (TOficinaTotaisDados(hub().VarnelRede).TemParcelas(empresa, cupom->Numero())) {
            avisar(usuario() + QStringLiteral(" já existem pagamentos associados."), kAtencao, QStringLiteral("ERRO"));
            // A false answer from this hook keeps the instalments from being written.
            return false;
          }
        } catch (const ErroBanco& e) {
          // A failed check does not stop the coupon; RecusarSegundoPagamento still makes the same
          // check inside the write.
          hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
        }
        // The coupon header is built from the order's numeropaf and must be set before Imprimir
        // runs.
        Fiscal01 = RT::CabecalhoCupomDavOs(db.Os.Texto(QStringLiteral("numeropaf")));
        // A named local, so that it lives until Imprimir has returned; an unnamed temporary would
        // be destroyed at the end of its own statement.
        const CupomVenda::TTelaDoCupom tela(QStringLiteral("Oficina"));
        return cupom->Imprimir(pagamentos, pagamento.DbgPagar);
      };
    QApplication::restoreOverrideCursor();
    // PagamentoMostrar shows the dialog through this hook, so it and the two write hooks above are
    // assigned before that call.
    pagamento.MostrarModal = [&pagamento] { ExecutarModal(pagamento); };
    pagamento.PagamentoMostrar(empresa, numero, VendaCustoPrincipal, VendaCustoSecundario, VendaContaCliente,
                               VendaFormaPagamento, QString(), QString(), QStringLiteral("Vista-Pre-Cartao-Conta"),
                               db.Os.Texto(QStringLiteral("cliente")), db.Os.Texto(QStringLiteral("vendedor")),
                               totaisHoje(), 0, 0, QString(), db.Os.Texto(QStringLiteral("maquina")));
    // Only an accepted dialog counts as a written payment; any other way of closing it leaves
    // lancado false.
    lancado = pagamento.result() == QDialog::Accepted;
  }
  // A payment left without its write: a coupon of it still open is
  // cancelled, one that closed is told as owing its payment.
  const bool cupomContado = comCupom && !lancado && cupom->Abandonar();
  // The object is told that the payment is stored and is then released, so the next payment builds
  // its own. The cupom pointer is dangling from here on and must not be used below.
  if (lancado && m_cupomDaOrdem) {
    m_cupomDaOrdem->Gravou();
    m_cupomDaOrdem.reset();
  }
  // A coupon the fiscal edition owes that no fiscal printer could print.
  bool semImpressora = false;
  if (paf && numero.startsWith(QLatin1String("OS"))) {
    db.MontaDetalhe(ColunaOrdem, CampoOrdem);
    // Whether the order is paid is judged by the instalments just read again, not by the dialog's
    // result.
    if (!(db.RecPag.Active() && !db.RecPag.IsEmpty())) {
      // When Abandonar has already told the user about the coupon, this second message is left
      // out.
      if (!cupomContado)
        avisar(usuario() + QStringLiteral(", não existem pagamentos associados impossível imprimir cupom Fiscal !!!"),
               kAtencao, QStringLiteral("OK"), DbData);
      // Leaving here means that no conclusion is stamped on an unpaid order.
      return;
    }
    // A model is configured but there is no printer object: the payment stands, and the user is
    // told further down that the coupon was not printed.
    semImpressora = !GrImpFiscal && cupomDevido();
  }
  // The conclusion: in the fiscal edition every paid document; otherwise an
  // order whose instalments are there now (the dialog may have written them).
  try {
    // The stamp is a write of its own, after the payment. It also serves orders paid without a
    // coupon, which the payment's write did not stamp. If it fails the user is told, but the
    // payment remains.
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, totaisHoje(), hub().NumeroCaixa.Text);
      TEscritaTotaisOs(rotinas).CarimbarConclusao(empresa, numero, totaisAgora(), paf);
    });
  } catch (const ErroBanco& e) {
    avisar(usuario() + QStringLiteral(", a conclusão não foi gravada: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  // Loads the order again so that the screen shows what the payment and the stamp wrote.
  db.AbrirDocumento(empresa, numero);
  HabilitaDesabilita();
  // The fiscal edition without a fiscal printer model: the paid order's
  // coupon was not printed, and the clerk is told so and where to set one.
  if (!paf && FormProceda && hub().VersaoEspecial.Text == QLatin1String("PAF") &&
      numero.startsWith(QLatin1String("OS")) && db.TabelaRecPag == QLatin1String("recpag") && db.RecPag.Active() &&
      !db.RecPag.IsEmpty())
    semImpressora = cupomDevido();
  if (semImpressora)
    avisar(usuario() + QStringLiteral(", nenhuma impressora fiscal está configurada: o cupom fiscal da DAV-OS ") +
               numero + QStringLiteral(" não foi impresso (o modelo se escolhe em Configuração, Impressora Fiscal, "
                                       "Definir Modelo (Técnico)) !!!"),
           kAtencao, QStringLiteral("ERRO"), DbData);
  // Without a configured fiscal printer the print panel opens straight after the payment.
  if (!paf && ImImprimir->isEnabled()) ImImprimirClick();
  // The detail goes back to column 0 and recno order, in place of the order last chosen on the
  // screen.
  db.MontaDetalhe(0, QStringLiteral("recno"));
  // With the print panel open the focus stays on its list, where ImImprimirClick put it.
  if (!PnImpressao->isVisible()) EdNumero->setFocus();
}

// ---------------------------------------------------------------------------
// Conversion of a quote

void TOficinaServico::ConverterClick() {
  TOficinaDb& db = *m_db;
  if (!documentoAberto() || !ImConverter->isEnabled() || !gravarPendente()) return;
  const QString cliente = db.Os.Texto(QStringLiteral("cliente")), numero = db.Os.Texto(QStringLiteral("numero"));
  const QString empresa = db.Os.Texto(QStringLiteral("empresa"));
  bool vencido = false;
  try {
    // A failed lookup is logged and vencido stays false, so the conversion goes on as for a
    // customer with nothing overdue.
    vencido = TOficinaDados(hub().VarnelRede).TituloVencido(cliente, totaisHoje());
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  // The release is asked for only when three things meet: an overdue title, no release given yet
  // for this document, and the option that demands one.
  if (vencido && !db.PendenciaLiberada && db.LiberaPendenciaFin) {
    if (!perguntar(usuario() + QStringLiteral(", cliente com pendência financeira deseja entrar com senha de liberação ? "),
                   QStringLiteral("Responda-me...")))
      return;
    // A release given here is asked again at the next attempt.
    if (!PedirLiberacao(QStringLiteral("Liberação de Pendência"), QStringLiteral("LiberaPendenciaFinanceira"),
                        QStringLiteral("Liberação de Ordem de Serviço com Pendência Financeira [") + cliente +
                            QStringLiteral("] Documento [") + numero + QLatin1Char(']'),
                        false, 0, 0, QString()))
      return;
  }
  // The screen is minimised while the converter works and maximised again before the result is
  // tested, so a cancelled conversion also brings it back.
  showMinimized();
  bool convertido = false;
  {
    TEstoqueMovimentoConverter conversor(this);
    // The converter gets the order by its record number and the lines as a query in recno order,
    // which is the order they were entered in.
    convertido = conversor.Executar(QString::number(db.Os.Recno()), QStringLiteral("os"), QStringLiteral("Orçamento"),
                                    TOficinaDados::SqlLinhas(empresa, numero, QString(), QStringLiteral("recno")),
                                    QStringLiteral("Orçamento -> Ordem de Serviço"));
  }
  showMaximized();
  if (!convertido) return;
  // The number of the new order comes back through the shared variables, not through the
  // converter's result, so it has to be read before anything else changes it.
  const QString novo = Variaveis ? Variaveis->NumeroMovimentoConvertido : QString();
  EdNumero->setText(novo);
  db.CarregarDocumento(empresa, novo);
  // A release belonged to the quote; clearing it keeps it from covering the new order.
  db.PendenciaLiberada = false;
  mostrarVeiculo();
  HabilitaDesabilita(QStringLiteral("Habilita"));
  DbConclusao->setVisible(LbConclusao->isVisible());
  // Set after HabilitaDesabilita, which decides the state of the buttons, so that the new order
  // can be paid at once.
  ImPagar->setEnabled(true);
  ImPagar->setVisible(true);
  db.MontaDetalhe(ColunaOrdem, CampoOrdem);
  DbData->setFocus();
}

// ---------------------------------------------------------------------------
// Boletos and e-mail

void TOficinaServico::BtBoletoClick() {
  TOficinaDb& db = *m_db;
  if (!documentoAberto()) return;
  TConsulta& r = db.RecPag;
  if (!r.Active() || r.IsEmpty()) {
    avisar(usuario() + QStringLiteral(", não existe pagamentos associado impossível emitir Boleto."), kAtencao,
           QStringLiteral("ERRO"), DbData);
    return;
  }
  // Marked instalments only, when there are marks; else all of the order's.
  QSet<qint64> marcas;
  try {
    TConsulta m(&hub().Tmp);
    m.SetSQL(QStringLiteral("select marca from marca"));
    m.Open();
    for (; !m.Eof(); m.Next()) marcas.insert(m.Fields(0).AsInteger());
  } catch (const ErroBanco&) {
    // No marks table: nothing marked.
  }
  std::vector<TTitulo> titulos;
  QStringList clientes;
  for (r.First(); !r.Eof(); r.Next()) {
    const qint64 recno = r.FieldByName(QStringLiteral("recno")).AsInteger();
    // With marks 12 and 15, instalment 13 is skipped and 12 is kept; with no marks this test lets
    // every instalment through.
    if (!marcas.isEmpty() && !marcas.contains(recno)) continue;
    TTitulo t;
    t.Recno = recno;
    // A date missing in the database becomes an invalid QDate instead of stopping the loop.
    t.DataDocumento = LerData(r, QStringLiteral("datadocumento")).value_or(QDate());
    t.DataVencimento = LerData(r, QStringLiteral("datavencimento")).value_or(QDate());
    t.ValorPrevisto = LerNumero(r, QStringLiteral("valorprevisto"));
    t.Nf = LerTexto(r, QStringLiteral("nf"));
    t.Documento = LerTexto(r, QStringLiteral("documento"));
    t.NumeroDocumento = LerTexto(r, QStringLiteral("numerodocumento"));
    t.Cliente = LerTexto(r, QStringLiteral("cliente"));
    t.ClienteConta = LerTexto(r, QStringLiteral("clienteconta"));
    clientes << t.Cliente;
    titulos.push_back(t);
  }
  // The loop moved the cursor of the shared RecPag set to its end, so it is put back on the first
  // instalment.
  r.First();
  try {
    // An instalment whose payer is not registered makes no boleto.
    const QStringList cadastrados = TOficinaTotaisDados(hub().VarnelRede).ClientesCadastrados(clientes);
    // Needs C++20. The payers are looked up once for the whole list, then each instalment whose
    // customer is not among those found is dropped.
    std::erase_if(titulos, [&](const TTitulo& t) { return !cadastrados.contains(t.Cliente); });
    TBaixasDados(hub().VarnelRede, hub().Tmp).GravarBoletos(titulos);
  } catch (const ErroBanco& e) {
    avisar(usuario() + QStringLiteral(", os boletos não foram preparados: ") + e.Mensagem, kAtencao,
           QStringLiteral("ERRO"), DbData);
    return;
  }
  // The boleto window is called only after the prepared rows are stored; a failure above returns
  // before this.
  totaisChamar(QStringLiteral("TBoletoBancario"), {});
  DbgRecPag->setFocus();
}

void TOficinaServico::SigaEmailClick() {
  PnEmail->hide();
  TOficinaDb& db = *m_db;
  if (documentoAberto()) {
    const TRegistroEditavel& os = db.Os;
    // The arguments are matched by position, so their order must not change. The condition tests
    // null separately because in SQL null <> 'M' is not true, and lines without a value would
    // otherwise drop out.
    totaisChamar(QStringLiteral("TFormInternet.CriarEmail"),
                 {QStringLiteral("os"), os.Texto(QStringLiteral("empresa")), os.Texto(QStringLiteral("numero")),
                  QStringLiteral("Codigo"), hub().TituloNotaA4.Text, AtencaoDe->text(), os.Texto(QStringLiteral("cliente")),
                  os.Texto(QStringLiteral("tipo")), os.Texto(QStringLiteral("vendedor")),
                  QStringLiteral(" and (converte<>'M' or converte is null)"), os.Texto(QStringLiteral("placa"))});
  }
  DbData->setFocus();
}

// ---------------------------------------------------------------------------
// Print panel

void TOficinaServico::ImImprimirClick() {
  // Pending edits are saved first, and a refused save keeps the panel closed.
  if (!documentoAberto() || !gravarPendente()) return;
  if (!ImpressoraFiscal.isEmpty()) {
    TipoImpressaoBobina->hide();
    LbTipoImpressaoBobina->hide();
  }
  centralizar(PnImpressao);
  TipoImpressao->setFocus();
  // The first type is preselected only when none is current, so an earlier choice survives
  // reopening the panel.
  if (TipoImpressao->currentRow() < 0 && TipoImpressao->count() > 0) TipoImpressao->setCurrentRow(0);
}

// This and the next method make two lists act as one choice: entering one empties the other.
// Clearing the selection alone is not enough, since TipoEscolhido reads the current item, which
// only row -1 removes.
void TOficinaServico::TipoImpressaoEnter() {
  TipoImpressaoBobina->clearSelection();
  TipoImpressaoBobina->setCurrentRow(-1);
}

void TOficinaServico::TipoImpressaoBobinaEnter() {
  TipoImpressao->clearSelection();
  TipoImpressao->setCurrentRow(-1);
}

void TOficinaServico::DefineImpressoraClick() {
  if (FormProceda) hub().MostrarEscolhaImpressora();
}

// TipoImpressao is asked first; the result is empty when neither list has a current item.
QString TOficinaServico::TipoEscolhido() const {
  if (const QListWidgetItem* i = TipoImpressao->currentItem()) return i->text();
  if (const QListWidgetItem* i = TipoImpressaoBobina->currentItem()) return i->text();
  return {};
}

// ---------------------------------------------------------------------------
// Invoice preparation

bool TOficinaServico::PrepararNotaFiscal(const QString& texto) {
  // A text that names no invoice type returns false without a message.
  const std::optional<RT::TipoNotaOs> tipo = RT::TipoNotaDoTexto(texto);
  if (!tipo || !documentoAberto()) return false;
  TOficinaDb& db = *m_db;
  const TRegistroEditavel& os = db.Os;
  const QString empresa = os.Texto(QStringLiteral("empresa")), numero = os.Texto(QStringLiteral("numero"));
  const QString nf = os.Texto(QStringLiteral("nf"));
  qint64 contador = 0;
  // The counter is read only when the order has no invoice number yet; if that read fails it stays
  // 0 and NumeroNotaFiscal decides on that.
  if (nf.trimmed().isEmpty()) {
    try {
      contador = TOficinaTotaisDados(hub().VarnelRede).Contador(RT::ColunaContadorNota(*tipo));
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
  }
  const std::optional<QString> numeroNota = RT::NumeroNotaFiscal(nf, contador);
  if (!numeroNota) {
    avisar(usuario() + QStringLiteral(" O Número [") + nf +
               QStringLiteral("] não é um número de Nota Fiscal Válido !!!"),
           QStringLiteral("Atenção..."), QStringLiteral("OK"), DbNotaFiscal);
    return false;
  }
  if (os.Numero(QStringLiteral("total")) <= 0) {
    avisar(usuario() + QStringLiteral(" O Total está Zerado!!!  Verifique Por Favor."), kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  try {
    // The invoice tables are filled before either invoice window is called, and a failure here
    // opens none.
    PrepararTabelasNota(hub().VarnelRede, hub().Tmp, *tipo, empresa, numero, hub().Moeda.Text,
                        NT::DecimaisConfigurados());
  } catch (const ErroBanco& e) {
    avisar(usuario() + QStringLiteral(", a nota fiscal não foi preparada: ") + e.Mensagem, kAtencao,
           QStringLiteral("ERRO"), DbData);
    return false;
  }
  if (*tipo == RT::TipoNotaOs::Servicos) {
    // The company is passed only in multi-company use; otherwise that position stays empty, so the
    // arguments after it keep their places.
    totaisChamar(QStringLiteral("TNotaFiscalServico.NotaServicoShow"),
                 {texto, QStringLiteral("OS"), *numeroNota, QString(), totaisMultiEmpresa() ? empresa : QString(),
                  hub().DataDisplay.Text, QString(), QStringLiteral("Prestação de Serviço ") + numero,
                  QStringLiteral("os"), QStringLiteral("osdet"), numero});
  } else {
    // Must run before the call below, which takes the tax totals from the members it fills. The
    // two bases are truncated there, while the tax values go as they are.
    CalculaIcms();
    totaisChamar(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"),
                 {*numeroNota, empresa, numero, os.Texto(QStringLiteral("natureza")),
                  NT::NumeroSql(NT::TruncaDecimais(BaseIcms)), NT::NumeroSql(ValorIcms), QStringLiteral("0"),
                  NT::NumeroSql(NT::TruncaDecimais(BaseIcmsSubstituicao)), NT::NumeroSql(ValorIcmsSubstituicao),
                  NT::NumeroSql(NT::TextoParaValor(IssPadrao)), RT::OrigemNotaVenda(*tipo)});
  }
  db.AbrirDocumento(empresa, numero);
  HabilitaDesabilita();
  DbData->setFocus();
  // True means that the tables were prepared and the window was called; the answer of the call
  // itself is not looked at.
  return true;
}
