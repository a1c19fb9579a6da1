// The waiters' service charge of a table's bill (the bill panel's button
// and the payment panel's, under release when taken off) and the tip
// ("Repique") taken out of the change as an item of the bill.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal_printer/torre.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "restaurant/telas/restaurante.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace RP = RegrasPagamentoMesa;

namespace {

// These captions are also the state: the handlers compare a button's text with kSemServico to tell
// whether the service is on. Text set from anywhere else would be read as "on".
const QString kComServico = QStringLiteral("&Serviço 10%");
const QString kSemServico = QStringLiteral("&Sem 10%");

}  // namespace

// Shows the service state of a table on the bill's button, and with modo "S" also toggles it. The
// state is read from the focused table, not from mesa, so callers focus the table before calling.
void TRestaurante::DefineBotaoServico(const QString& mesa, const QString& modo) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const bool opcional = !m_ajustes.DesativarServicoOpcional;
  std::optional<TMesaLida> lida;
  if (!MesaFocada().isEmpty()) lida = TSalaoDados(p.VarnelRede).LerMesa(MesaFocada(), p.EmpresaPadrao.Text);
  // Without a table the button is greyed with the "off" caption, unless the optional service is
  // disabled by setting, in which case it is not touched.
  if (mesa.isEmpty()) {
    if (opcional) {
      BtServicoGeral->setText(kSemServico);
      BtServicoGeral->setEnabled(false);
    }
    return;
  }
  // A table marked as not charging service is fixed at "off". The return comes before the toggle,
  // so modo "S" has no effect on it.
  if (lida && lida->CobrarServicos.trimmed() == QLatin1String("N")) {
    BtServicoGeral->setText(kSemServico);
    BtServicoGeral->setEnabled(false);
    return;
  }
  BtServicoGeral->setEnabled(opcional);
  if (modo != QLatin1String("S")) {
    // A table that could not be read is shown with the service on.
    BtServicoGeral->setText(lida && lida->SemComissao.trimmed() == QLatin1String("S") ? kSemServico : kComServico);
    return;
  }
  const QString numero = NumeroVendaAtual();
  const QString empresaVenda = db.VendaX.Texto(QStringLiteral("empresa"));
  // Taking the service off needs a release. If it is declined the caption stays, but the total is
  // still summed and the bill drawn again below.
  if (BtServicoGeral->text() != kSemServico) {
    if (PedirLiberacao(QStringLiteral("Senha para Tirar Serviço"), QStringLiteral("melvoratirarservico"),
                       QStringLiteral("Liberada alteração de taxa de serviço na Venda ") + numero + QLatin1Char(' ') +
                           db.VendaX.Texto(QStringLiteral("placa")),
                       false, CorMensagem::Vermelho, 0, QString())) {
      // The caption follows the stored change, so a failed write leaves the button telling the old
      // state.
      if (db.ServicoDaMesa(mesa, numero, empresaVenda, true, true)) BtServicoGeral->setText(kSemServico);
    }
    // The total is summed before the items are reread and drawn.
    if (!numero.isEmpty()) db.SomaTotal(numero, empresaVenda, QString(), &db.VendaX);
    if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
    MontaVenda();
    return;
  }
  // Put back: the row returns when the bill's service is next computed.
  if (db.ServicoDaMesa(mesa, QString(), empresaVenda, false, false)) BtServicoGeral->setText(kComServico);
}

// One handler for three buttons, told apart by sender. What follows the first two tests is the
// payment panel's button, which on the delivery page stands for the delivery fee.
void TRestaurante::BtServicoClick(QObject* sender) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  if (sender == BtServicoGeral) {
    // The table must be a number other than zero; a blank field or "000" does nothing.
    if (N::TextoParaInteiro(MesaFocada()) != 0) DefineBotaoServico(MesaFocada(), QStringLiteral("S"));
    return;
  }
  if (sender == BtFastServico) {
    BtFastServicoClick();
    return;
  }
  if (!BtServico->isEnabled()) return;
  if (Pagina() == TPagina::Delivery) {
    TaxaDeEntregaClick();
    return;
  }
  const QString numero = NumeroVendaAtual();
  const QString empresaVenda = db.VendaX.Texto(QStringLiteral("empresa"));
  const QString mesa = EdMesaPagamento->text();
  // One toggle: off when on, on when off.
  if (BtServico->text() != kSemServico) {
    // A declined release returns before anything is written, so the bill and both captions stay as
    // they were.
    if (!PedirLiberacao(QStringLiteral("Senha para tirar Serviço"), QStringLiteral("melvoratirarservico"),
                        QStringLiteral("Liberada alteração de taxa de serviço na Venda ") + numero + QLatin1Char(' ') +
                            db.VendaX.Texto(QStringLiteral("placa")),
                        false, CorMensagem::Vermelho, 0, QString()))
      return;
    // The table's state is stored first; the captions change only after that succeeds.
    if (!db.ServicoDaMesa(mesa, numero, empresaVenda, true, true)) return;
    BtServicoGeral->setText(kSemServico);
    BtServico->setText(kSemServico);
    EdServico->clear();
  } else {
    if (!db.ServicoDaMesa(mesa, numero, empresaVenda, false, true)) return;
    BtServicoGeral->setText(kComServico);
    BtServico->setText(kComServico);
    // Turning the service on posts its row at once, and the field shows the text that call
    // returns. The date is the sale's own, not today's.
    EdServico->setText(LancaTaxaServicoMesa(
        QString(), numero, p.EmpresaPadrao.Text, QStringLiteral("0,00"),
        db.VendaX.Campo(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
        NomeVendedor->text().trimmed(), db.VendaX.Texto(QStringLiteral("maquina"))));
  }
  // The panel is hidden, the items are reread and drawn, and only then is the payment filled
  // again, so that it works from the changed bill.
  PnForma->hide();
  if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
  MontaVenda();
  ComoPagarProdutos();
}

// Toggles the delivery fee on the current sale, with the button's caption as the state. Taking it
// off needs the same release as the service; putting it on does not.
void TRestaurante::TaxaDeEntregaClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString numero = NumeroVendaAtual();
  if (numero.isEmpty()) return;
  const QString empresaVenda = db.VendaX.Texto(QStringLiteral("empresa"));
  if (BtServico->text() != kSemServico) {
    if (!PedirLiberacao(QStringLiteral("Senha para tirar Serviço"), QStringLiteral("melvoratirarservico"),
                        QStringLiteral("Liberada alteração de taxa de serviço na Venda ") + numero + QLatin1Char(' ') +
                            db.VendaX.Texto(QStringLiteral("placa")),
                        false, CorMensagem::Vermelho, 0, QString()))
      return;
    if (!db.TirarLinhaServico(numero, empresaVenda)) return;
  } else {
    double preco = 0;
    try {
      // The price is looked up before anything is posted, so a database error is shown and the
      // sale stays unchanged.
      preco = TSalaoDados(p.VarnelRede).PrecoTaxaDeEntrega(p.EmpresaPadrao.Text);
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      return;
    }
    LancaTaxaServicoMesa(QString(), numero, p.EmpresaPadrao.Text, N::TextoSimples(preco, 2),
                         db.VendaX.Campo(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                         NomeVendedor->text().trimmed(), db.VendaX.Texto(QStringLiteral("maquina")));
  }
  if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
  MontaVenda();
  // The panel filled again from what is stored: the total with or without
  // the fee, and the button's caption from the row.
  ComoPagarProdutos();
}

// The caption set here is what TaxaDeEntregaClick later reads to decide between removing and
// posting, so it must match the stored row.
void TRestaurante::MostrarTaxaDeEntrega(bool cobrada) { BtServico->setText(cobrada ? kComServico : kSemServico); }

// The fast-food payment panel's toggle of the table on "Mesas": the service
// row goes, the table's state follows the caption, and the panel is filled
// again (which takes the service again when it is on).
void TRestaurante::BtFastServicoClick() {
  TMelvoraDb& db = *MelvoraDb;
  if (!BtFastServico->isEnabled() || !ModoMesaFast()) return;
  const QString numero = NumeroVendaAtual();
  if (numero.isEmpty()) return;
  const QString empresaVenda = db.VendaX.Texto(QStringLiteral("empresa"));
  // Decided once, before any caption changes, because the write and both captions below depend on
  // it. Only taking the service off asks for a release.
  const bool tirar = BtFastServico->text() != kSemServico;
  if (tirar && !PedirLiberacao(QStringLiteral("Senha para tirar Serviço"), QStringLiteral("melvoratirarservico"),
                               QStringLiteral("Liberada alteração de taxa de serviço na Venda ") + numero +
                                   QLatin1Char(' ') + db.VendaX.Texto(QStringLiteral("placa")),
                               false, CorMensagem::Vermelho, 0, QString()))
    return;
  // On failure the panel stays open with its old caption.
  if (!db.ServicoDaMesa(FastMesa->text(), numero, empresaVenda, tirar, true)) return;
  BtServicoGeral->setText(tirar ? kSemServico : kComServico);
  BtFastServico->setText(BtServicoGeral->text());
  PnFastPagar->hide();
  MontaItensMesaFast();
  BtFastPagarClick();
}

// ---------------------------------------------------------------------------
// The tip

bool TRestaurante::EdRepiqueExit() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  EdRepique->setStyleSheet(QString());
  // While EdRepiqueChange is taking a tip off, leaving the field must not post one again.
  if (m_repiqueSuspenso) return true;
  const double repique = N::Arredonda2(N::TextoParaValor(EdRepique->text()));
  {
    // Signals are blocked while the text is rewritten with grouping, because a change notice leads
    // to EdRepiqueChange, which removes a posted tip.
    const QSignalBlocker semMudanca(EdRepique);
    EdRepique->setText(N::TextoAgrupado(repique, 2, 18));
  }
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  double pagamentos = 0;
  // The twelve payment fields are summed; with no payment record the sum stays at zero.
  for (int i = 1; i <= 12 && !cf.Vazio(); ++i) pagamentos += cf.Numero(QStringLiteral("pagamento%1").arg(i));
  // The bill without a tip taken before (a second exit must not count it).
  const double anterior = TotalDoCodigoNaConta(QLatin1String("REPIQUE"));
  // A total of 110,00 that already holds a tip of 10,00 gives 100,00 as the base for the change.
  const double total = db.VendaX.Numero(QStringLiteral("total")) - anterior;
  const RP::TRepique r = RP::Repique(pagamentos, total, repique);
  // The change is shown before the tip is judged, so the label is updated for a refused tip too.
  LbTroco->setText(RP::TextoTroco(r.Troco));
  TItemRepique item;
  item.Numero = NumeroVendaAtual();
  item.Empresa = db.VendaX.Texto(QStringLiteral("empresa"));
  // The item gets value and waiter only for a positive tip. At zero it carries just the sale and
  // company, the same form EdRepiqueChange passes to take a tip off.
  if (repique > 0) {
    if (r.Recusado) {
      MostrarMensagem(apelido() + QStringLiteral(", o valor do Repique não pode ser maior que o troco !!!"), kAtencao,
                      QStringLiteral("ERRO"));
      TFormProceda::FocaControle(EdRepique);
      return false;
    }
    TrocoValor = r.Troco;
    item.Valor = repique;
    item.Icms = UltimoIcms;
    item.Garcom = NomeVendedor->text().trimmed();
  }
  // The bill is written when there is a tip to post or an earlier one to replace or remove. With
  // neither, or with no sale number, it is left alone.
  if ((repique > 0 || anterior > 0) && !item.Numero.isEmpty()) {
    db.GravarRepique(item);
    db.VendaX.Atualizar();
    db.VendaDet.Atualizar();
    MontaVenda();
  }
  MostrarTotalPagamento();
  (void)p;
  // Goes from the last payment down to the second and jumps from the highest one in use: with
  // payments 1 and 3 filled it uses Forma[3]. If only the first is filled there is no jump.
  for (int i = 12; i >= 2; --i)
    if (!cf.Vazio() && cf.Numero(QStringLiteral("pagamento%1").arg(i)) > 0) {
      SaltarPagamento(Forma[i]);
      break;
    }
  return true;
}

// Editing the tip after it was posted withdraws it: the item leaves the bill, the tip fields are
// hidden and payment restarts at its first line. Before a tip is posted, typing has no such
// effect.
void TRestaurante::EdRepiqueChange() {
  if (m_repiqueSuspenso) return;
  TMelvoraDb& db = *MelvoraDb;
  if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
  bool temRepique = false;
  TConsulta& itens = db.VendaDet.Consulta;
  if (!db.VendaDet.Vazio())
    for (itens.First(); !itens.Eof() && !temRepique; itens.Next())
      temRepique = itens.FieldByName(QStringLiteral("codigo")).AsString() == QLatin1String("REPIQUE");
  if (!temRepique) return;
  TItemRepique sem;
  sem.Numero = NumeroVendaAtual();
  sem.Empresa = db.VendaX.Texto(QStringLiteral("empresa"));
  // Raised before the text is reset below, since that change would call this method again while
  // the tip is being removed.
  m_repiqueSuspenso = true;
  // Lowers the flag on every way out, an exception included; left up, it would make both tip
  // handlers return at once from then on.
  struct Volta {
    bool& b;
    ~Volta() { b = false; }
  } volta{m_repiqueSuspenso};
  db.GravarRepique(sem);
  EdRepique->setText(QStringLiteral("0,00"));
  LbTroco->hide();
  LbRepique->hide();
  EdRepique->hide();
  // The sale and its items are reread after the tip is gone, so the bill and the total are drawn
  // without it.
  db.VendaX.Atualizar();
  db.VendaDet.Atualizar();
  MontaVenda();
  MostrarTotalPagamento();
  PrimeiroPagamentoDaConta(false);
  SaltarPagamento(ValorPagamento[1]);
}
