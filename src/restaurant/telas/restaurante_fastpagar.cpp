// Paying from the fast-food panel: the panel of four forms, the checks,
// the sale written from the workstation's order (or the table's sale on
// "Mesas"), the fiscal coupon or the ticket with the order number, the
// instalments, cash entries and titles recorded as one write, the kitchen
// and the panel cleared.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/impressora_raw.h"
#include "pos/cupom_pendente.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "restaurant/dados/gravacao_pagamento_mesa.h"
#include "restaurant/dados/pagamento_mesa_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/fast_pagamento.h"
#include "restaurant/telas/melvora_troco.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/produto_venda.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/rotinas_estoque.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace EP = EfetivarPagamento;
namespace PF = PagamentoFast;

namespace {

// The list offered in the combos, the details of a form and its fiscal code are all read through
// this one accessor, so they come from the same connection.
TConexao& conexaoFormas() { return hub().ConexaoFormas(); }

// Handed to PF::PlanoFast as its lookup, both when the recording is prepared and in
// FastPagarAVistaClick, so the plan can ask for a form by its description without being given a
// connection.
EP::TFormaMesa formaFast(const QString& descricao) { return LerFormaMesa(conexaoFormas(), descricao); }

// The sale of the workstation's order: header and items, stock moved, one
// write. Its number (empty when it could not be written, the user told).
// `marcar` runs inside the write with the number, before it is committed
// (the terminal's mark of a payment on the fiscal printer).
QString gravarVendaFast(const TCabecalhoGravacao& cabecalho, const std::vector<TItemGravacao>& itens,
                        const std::function<void(const QString&)>& marcar) {
  TFormProceda& p = hub();
  // Declared outside the write because the lambda assigns it and the code after the write returns
  // it.
  QString numero;
  try {
    // The month's log table exists before the transaction opens.
    p.VarnelRede.Garantir();
    p.RegistraLog(QStringLiteral("Movimento"), QString());
    RepetirEscrita([&](EscritaRede&) {
      // The helpers report failure by their return value. Each failure is turned into an ErroBanco
      // here, so that the exception abandons the write and a header never stays without its items.
      numero = GravaCabecalhoMovimento(cabecalho);
      if (numero.isEmpty()) throw ErroBanco(QStringLiteral("a venda não pôde ser gravada"));
      if (marcar) marcar(numero);
      for (const TItemGravacao& i : itens)
        if (!GravaItemMovimento(QStringLiteral("vendadet"), QStringLiteral("S"), cabecalho.Empresa, numero,
                                cabecalho.Maquina, i))
          throw ErroBanco(QStringLiteral("um ítem da venda não pôde ser gravado"));
    });
  } catch (const ErroBanco& e) {
    // The mark goes to the local database while the sale goes to the network one, so giving up the
    // sale does not remove it. It has to be cleared by hand, or it would name a sale that does not
    // exist.
    if (marcar) FechamentoPendente::Limpar(p.VarnelLocal);
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar, nada foi alterado !!!\n") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    // Not `numero`: it may already hold the number taken inside the write that failed, and the
    // caller recognises failure by the empty string.
    return {};
  }
  return numero;
}

// The footer's first line on a coupon of the PAF edition of the restaurant:
// the printer's user number, its report counter and its last coupon.
QString RodapePafFast(TGrImpFiscal& ecf) {
  // Only the first three characters of the user number are used. With the answers "0012", "000123"
  // and "004567" the line reads "ECF:001-Conferencia de Mesa-CER:000123-COO:004567".
  return QStringLiteral("ECF:") + ecf.RetornaInformacao(QStringLiteral("numerousuario")).left(3) +
         QStringLiteral("-Conferencia de Mesa-CER:") + ecf.RetornaInformacao(QStringLiteral("cer")) +
         QStringLiteral("-COO:") + ecf.RetornaInformacao(QStringLiteral("coofinal"));
}

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TRestaurante::montarPainelFastPagar() {
  PnFastPagar = new QFrame(this);
  PnFastPagar->setObjectName(QStringLiteral("PnFastPagar"));
  PnFastPagar->setFrameShape(QFrame::Box);
  PnFastPagar->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFastPagar);
  FastTotalPagar = new QLabel(QStringLiteral("R$ 0,00"), PnFastPagar);
  FastTotalPagar->setObjectName(QStringLiteral("FastTotalPagar"));
  g->addWidget(FastTotalPagar, 0, 0, 1, 3);
  // The index is also the grid row: row 0 holds the total, rows 1 to 4 the forms, row 5 the
  // discount and row 6 the buttons. The arrays are used from 1, matching the fields pagamento1 to
  // pagamento4 of cfbalcao.
  for (int i = 1; i <= 4; ++i) {
    FastForma[i] = new QComboBox(PnFastPagar);
    FastForma[i]->setObjectName(QStringLiteral("FastForma%1").arg(i));
    FastForma[i]->setMinimumWidth(170);
    Valor[i] = new QLineEdit(PnFastPagar);
    // These object names are more than labels: the check before the payment answers with the name
    // of the field at fault, and BtFastExecutarPagamentoClick looks it up with findChild. Renaming
    // a widget here loses that focus.
    Valor[i]->setObjectName(QStringLiteral("Valor%1").arg(i));
    Valor[i]->setAlignment(Qt::AlignRight);
    Btx[i] = new QPushButton(QStringLiteral("X"), PnFastPagar);
    Btx[i]->setObjectName(QStringLiteral("Btx%1").arg(i));
    // Clicking the button leaves the keyboard focus on the field being typed, so the Enter, F2 and
    // Esc handling of TeclaFast goes on from there.
    Btx[i]->setFocusPolicy(Qt::NoFocus);
    g->addWidget(FastForma[i], i, 0);
    g->addWidget(Valor[i], i, 1);
    g->addWidget(Btx[i], i, 2);
    // The row number is captured by value in both lambdas. The click comes long after the loop
    // ended, when a reference to its counter would be dangling.
    connect(Btx[i], &QPushButton::clicked, this, [this, i] { rodar([this, i] { BtxClick(i); }); });
    LigarCampo(FastForma[i]);
    LigarCampo(Valor[i]);
  }
  DbFastDesconto = new QLineEdit(QStringLiteral("0,00"), PnFastPagar);
  DbFastDesconto->setObjectName(QStringLiteral("DbFastDesconto"));
  DbFastPercentual_ = new QLineEdit(PnFastPagar);
  DbFastPercentual_->setObjectName(QStringLiteral("DbFastPercentual"));
  g->addWidget(new QLabel(QStringLiteral("Desconto"), PnFastPagar), 5, 0);
  g->addWidget(DbFastDesconto, 5, 1);
  g->addWidget(DbFastPercentual_, 5, 2);
  LigarCampo(DbFastDesconto);
  LigarCampo(DbFastPercentual_);
  auto* botoes = new QHBoxLayout;
  BtFastServico = new QPushButton(QStringLiteral("&Serviço 10%"), PnFastPagar);
  BtFastServico->setObjectName(QStringLiteral("BtFastServico"));
  BtFastCalcular = new QPushButton(QStringLiteral("Calcular"), PnFastPagar);
  BtFastCalcular->setObjectName(QStringLiteral("BtFastCalcular"));
  BtFastSairPagamento = new QPushButton(QStringLiteral("Esc"), PnFastPagar);
  BtFastSairPagamento->setObjectName(QStringLiteral("BtFastSairPagamento"));
  BtFastExecutarPagamento = new QPushButton(QStringLiteral("Efetivar Pagamento"), PnFastPagar);
  BtFastExecutarPagamento->setObjectName(QStringLiteral("BtFastExecutarPagamento"));
  for (QPushButton* b : {BtFastServico, BtFastCalcular, BtFastSairPagamento, BtFastExecutarPagamento}) {
    b->setFocusPolicy(Qt::NoFocus);
    botoes->addWidget(b);
  }
  g->addLayout(botoes, 6, 0, 1, 3);
  connect(BtFastServico, &QPushButton::clicked, this, [this] { rodar([this] { BtServicoClick(BtFastServico); }); });
  connect(BtFastCalcular, &QPushButton::clicked, this, [this] { rodar([this] { CalcularClick(); }); });
  connect(BtFastSairPagamento, &QPushButton::clicked, this, [this] { rodar([this] { BtFastSairPagamentoClick(); }); });
  connect(BtFastExecutarPagamento, &QPushButton::clicked, this,
          [this] { rodar([this] { BtFastExecutarPagamentoClick(); }); });
  PnFastPagar->adjustSize();
  // Built hidden. Whether this panel is visible is also what TeclaFast looks at to choose between
  // the payment keys and the order keys.
  PnFastPagar->hide();
}

// The fast-food panel is kept over the whole window by setting its geometry, so it has to follow
// each resize. While hidden it is left at its old size, and the payment panel is not moved here.
void TRestaurante::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (PnFastFood && PnFastFood->isVisible()) PnFastFood->setGeometry(rect());
}

// Reads the forms once and splits them: with DINHEIRO, CARTAO and CHEQUE on file, the first combo
// offers all three and the other three offer CARTAO and CHEQUE. A database error is only logged.
// If the first combo stays empty, BtFastPagarClick calls this again at the next opening.
void TRestaurante::EncheFormasFast() {
  QStringList todas, semDinheiro;
  try {
    TConsulta q(&conexaoFormas());
    // The pattern leaves out every description that begins with SANGRIA, whatever follows it. A
    // row with a null description is left out too, since comparisons with null are not true.
    q.SetSQL(QStringLiteral("select descricao from formapag where Descricao<>'TROCA' and Descricao<>'REPIQUE' and "
                            "Descricao not like 'SANGRIA%'"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString d = q.Fields(0).AsString();
      todas << d;
      if (d != QLatin1String("DINHEIRO")) semDinheiro << d;
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  for (int i = 1; i <= 4; ++i) {
    // Clearing and filling a combo changes its current index. The blocker keeps those changes from
    // reaching slots as if the user had chosen a form.
    const QSignalBlocker semMudanca(FastForma[i]);
    FastForma[i]->clear();
    FastForma[i]->addItems(i == 1 ? todas : semDinheiro);
    // Adding items to an empty combo selects the first one. Going back to -1 makes "no form
    // chosen" the starting state, which the readers below turn into an empty string.
    FastForma[i]->setCurrentIndex(-1);
  }
}

// Sets one amount to zero in the scratch row and on the screen together, leaving the chosen form
// as it is. Without a cfbalcao row, or with a number outside 1 to 4, nothing changes.
void TRestaurante::BtxClick(int n) {
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  if (cf.Vazio() || n < 1 || n > 4) return;
  if (!cf.Editando()) cf.Editar();
  cf.DefinirValor(QStringLiteral("pagamento%1").arg(n), 0);
  cf.Gravar();
  Valor[n]->setText(QStringLiteral("0,00"));
}

// Takes back a sale that gravarVendaFast wrote when its payment did not go through. It may be
// called without knowing how far the payment got, because the query decides whether the sale may
// still be removed.
void TRestaurante::DesfazerVendaFast(const QString& empresa, const QString& numero, const QString& maquina) {
  TFormProceda& p = hub();
  try {
    // Only this terminal's fast-food sale, while no payment of it was
    // recorded (the coupon's number may be on it since the coupon opened).
    TConsulta q(&p.VarnelRede);
    // A caixa row belongs to the sale when its document starts with the number and a dash. For
    // sale 1234 the first five characters are compared with "1234-", so "1234-1" counts as a
    // payment and "12345-1" does not.
    q.SetSQL(QStringLiteral("select count(*) from venda where empresa=:e and numero=:n and maquina=:m and "
                            "placa='FastFood' and not exists (select 1 from caixa where caixa.empresa=:e and "
                            "left(caixa.documento,length(:n)+1)=concat(:n,'-'))"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.ParamByName(QStringLiteral("m")) = maquina;
    q.Open();
    // A count of zero means the sale does not exist, is not a fast-food sale, was written by
    // another terminal or already has a payment. In each case it is left untouched.
    if (q.Eof() || q.Fields(0).AsInteger() == 0) return;
    p.RegistraLog(QStringLiteral("Movimento"), QString());
    RepetirEscrita([&](EscritaRede&) { ExcluirMovimentacao(empresa, numero); });
  } catch (const ErroBanco& e) {
    // The failure is logged and not passed on, so the callers still go on to enable the button and
    // return. The sale then remains in the database.
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
}

// Returns true when the key was handled here and false to let it follow its normal course. The
// payment panel is tested first because it has its own meaning for Esc and Enter while it is open.
bool TRestaurante::TeclaFast(QWidget* campo, QKeyEvent* tecla) {
  if (!PnFastFoodVisivel()) return false;
  // Keys held with Alt or Ctrl are not taken, so that shortcuts such as the Alt+S of "&Serviço
  // 10%" still reach their buttons. Shift is not tested.
  const bool semModificador = (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0;
  if (PnFastPagar->isVisible() && PnFastPagar->isAncestorOf(campo)) {
    // The payment panel: Enter walks the amounts and forms, F2 pays, Esc leaves.
    if (!semModificador) return false;
    switch (tecla->key()) {
      case Qt::Key_F2:
        // While a payment is running the button is disabled, and F2 is then swallowed without
        // effect. This keeps the keyboard from starting the payment a second time.
        if (BtFastExecutarPagamento->isEnabled()) BtFastExecutarPagamentoClick();
        return true;
      case Qt::Key_Escape:
        BtFastSairPagamentoClick();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        // Valor[1] stands at both ends to close the circle. indexOf finds the first occurrence, so
        // the highest index it returns is 8, for DbFastPercentual_, and i + 1 stays inside the ten
        // entries.
        const QList<QWidget*> ordem{Valor[1], FastForma[2], Valor[2], FastForma[3], Valor[3],
                                    FastForma[4], Valor[4], DbFastDesconto, DbFastPercentual_,
                                    Valor[1]};
        // The first form is not a stop of its own: Enter on it counts as Enter on Valor[1], index
        // 0, and moves to FastForma[2]. A widget outside the list gives -1 and the key is not
        // consumed.
        const qsizetype i = ordem.indexOf(campo == FastForma[1] ? Valor[1] : campo);
        if (i >= 0) TFormProceda::FocaControle(ordem.at(i + 1));
        return i >= 0;
      }
      default:
        return false;
    }
  }
  if (!PnFastFood->isAncestorOf(campo) || !semModificador) return false;
  // The panel: F5 opens the payment, as in the hall; Esc leaves it as its
  // "Saída" does; Enter on the chosen product or in its quantity launches
  // the line, as its double click.
  if (tecla->key() == Qt::Key_F5) {
    // F5 counts as handled even when the pay button is hidden, so it does nothing in that case
    // instead of passing to another handler.
    if (BtFastPagar->isVisible()) BtFastPagarClick();
    return true;
  }
  if (tecla->key() == Qt::Key_Escape) {
    BtFastSaidaClick();
    return true;
  }
  if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
      ((campo == ListProduto && ListProduto->currentRow() >= 0) || (campo == QtdeFast && !CodigoFast.isEmpty()))) {
    BtFastLancarClick();
    return true;
  }
  return false;
}

// Closes the panel both when the user gives up and at the end of a completed payment. The amounts
// in cfbalcao and the rows of pagartmp are not cleared here; BtFastPagarClick resets them at the
// next opening.
void TRestaurante::BtFastSairPagamentoClick() {
  BtFastExecutarPagamento->setEnabled(true);
  PnFastPagar->hide();
  TFormProceda::FocaControle(ListProduto);
}

// ---------------------------------------------------------------------------
// Opening the payment

void TRestaurante::BtFastPagarClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // 1.1, 1.2
  BtFastExecutarPagamento->setEnabled(true);
  // The mode decides where the figures come from: for a table, the sale already stored and open in
  // VendaX; otherwise the order lines of this workstation, which have no sale yet.
  const bool mesa = ModoMesaFast();
  if (mesa) {
    MontaItensMesaFast();
    // The table's service charge taken again over what it holds now.
    const QString numero = NumeroVendaAtual();
    // The caption carries state. Each opening copies it from BtServicoGeral further down, and the
    // charge is taken again only when it still reads exactly this text and the button is enabled.
    // A change to the wording must be made in both places.
    if (!numero.isEmpty() && !db.VendaX.Vazio() && BtFastServico->isEnabled() &&
        BtFastServico->text() == QStringLiteral("&Serviço 10%")) {
      const QString empresa = db.VendaX.Texto(QStringLiteral("empresa"));
      EdServico->setText(LancaTaxaServicoMesa(
          MesaFocada(), numero, p.EmpresaPadrao.Text, QStringLiteral("0,00"),
          db.VendaX.Campo(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
          NomeVendedor->text().trimmed(), db.VendaX.Texto(QStringLiteral("maquina"))));
      // The charge alters what the sale holds, so the totals are summed again and the items shown
      // again before the total is read from VendaX below.
      db.SomaTotal(numero, empresa, N::TextoGeral(db.VendaX.Numero(QStringLiteral("descontototal"))), &db.VendaX);
      MontaItensMesaFast();
    }
    BtFastServico->show();
  } else {
    BtFastServico->hide();
    // Set here for the order and used again at execution, where it is the gross amount behind the
    // header's total and the commission.
    TotalAPagar = TotalItBalcao();
  }
  // This label is also the carrier of the amount: the total is read back from its text below and
  // once more when the payment is executed. Its format must therefore remain one that
  // N::TextoParaValor can read.
  LbTotalGeral->setText(N::TextoAgrupado(mesa && !db.VendaX.Vazio() ? db.VendaX.Numero(QStringLiteral("total"))
                                                                    : TotalAPagar,
                                         2, 18));
  // 1.3
  try {
    // Instalments left from an earlier payment must not mix with this one. An error here is logged
    // and the opening goes on.
    p.LimparTabela(QStringLiteral("pagartmp"), QStringLiteral("Tmp"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  // 1.4
  const double total = N::TextoParaValor(LbTotalGeral->text());
  if (!(total > 0))
    MostrarMensagem(apelido() + QStringLiteral(", o valor total está zerado verifique !!!"), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, ListProduto);
  // 1.5
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // cfbalcao works as a single scratch row: it is inserted the first time and edited from then on.
  if (cf.Vazio() ? cf.Inserir() : cf.Editar()) {
    cf.DefinirValor(QStringLiteral("desconto"), mesa ? db.VendaX.Numero(QStringLiteral("descontototal")) : 0.0);
    // The whole amount is proposed on the first form. A total of 87.50 gives pagamento1 = 87.50
    // and zero in the other three, wiping what the previous payment left in the row.
    cf.DefinirValor(QStringLiteral("pagamento1"), N::Arredonda2(total));
    for (int i = 2; i <= 4; ++i) cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), 0);
    cf.Gravar();
  }
  FastTotalPagar->setText(QStringLiteral("R$ ") + N::TextoAgrupado(total, 2, 18));
  MostrarValoresFast();
  // 1.6
  if (FastForma[1]->count() == 0) EncheFormasFast();
  // findText gives -1 when DINHEIRO is not among the forms, which leaves the first combo without a
  // choice.
  FastForma[1]->setCurrentIndex(FastForma[1]->findText(QStringLiteral("DINHEIRO")));
  for (int i = 2; i <= 4; ++i) FastForma[i]->setCurrentIndex(-1);
  BtFastServico->setText(BtServicoGeral->text());
  PnFastPagar->raise();
  TFormProceda::CentralizaPainel(PnFastPagar, Valor[1], width(), height(), true);
}

// Copies the typed amounts, rounded to two decimals, into the scratch row and leaves the row in
// edit mode without posting it. BtFastExecutarPagamentoClick relies on that to add the names of
// the forms and post everything at once.
void TRestaurante::LerValoresFast() {
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // An edit already under way is reused; only when there is none is a new one started. With no
  // row, or when editing is refused, the typed values are not copied.
  if (cf.Vazio() || !(cf.Editando() || cf.Editar())) return;
  for (int i = 1; i <= 4; ++i)
    cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), N::Arredonda2(N::TextoParaValor(Valor[i]->text())));
  cf.DefinirValor(QStringLiteral("desconto"), N::Arredonda2(N::TextoParaValor(DbFastDesconto->text())));
}

// The reverse of LerValoresFast: shows the row in the fields with two decimals. With the table
// closed or empty the fields keep their text.
void TRestaurante::MostrarValoresFast() {
  const TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  if (!cf.Ativo() || cf.Vazio()) return;
  for (int i = 1; i <= 4; ++i) Valor[i]->setText(N::TextoAgrupado(cf.Numero(QStringLiteral("pagamento%1").arg(i)), 2, 18));
  DbFastDesconto->setText(N::TextoAgrupado(cf.Numero(QStringLiteral("desconto")), 2, 18));
}

// ---------------------------------------------------------------------------
// Executing it

void TRestaurante::BtFastExecutarPagamentoClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const bool mesa = ModoMesaFast();
  const QString empresa = p.EmpresaPadrao.Text;
  // The amounts typed into the scratch row.
  TRegistroEditavel& cf = db.CfBalcao;
  // Has to come before any reading of cfbalcao below, since until now the amounts exist only in
  // the edit fields.
  LerValoresFast();
  if (!cf.Vazio() && cf.Editando()) {
    // Only forms 2 to 4 are stored in the row. The first one is read from its combo when needed.
    for (int i = 2; i <= 4; ++i)
      cf.DefinirValor(QStringLiteral("forma%1").arg(i), FastForma[i]->currentIndex() >= 0 ? FastForma[i]->currentText()
                                                                                        : QString());
    cf.Gravar();
  }
  // A snapshot of the panel. The checks, the fiscal codes, the plan and the cash entries all work
  // from it, so hiding the panel later does not affect them.
  PF::TPainelFast painel;
  painel.Total = N::TextoParaValor(LbTotalGeral->text());
  painel.Desconto = cf.Vazio() ? 0 : cf.Numero(QStringLiteral("desconto"));
  for (int i = 1; i <= 4; ++i) {
    painel.Forma[i] = FastForma[i]->currentIndex() >= 0 ? FastForma[i]->currentText() : QString();
    painel.Pagamento[i] = cf.Vazio() ? 0 : cf.Numero(QStringLiteral("pagamento%1").arg(i));
  }
  painel.Tef = !TipoTef.trimmed().isEmpty();
  if (!mesa) {
    TConsulta q(&p.VarnelLocal);
    // Counts order lines of price type P or R, apart from those marked E. The explicit null test
    // is needed because in SQL null <> 'E' is not true, and lines without a mark would be missed.
    q.SetSQL(QStringLiteral("select count(*) from itbalcao where tipopreco in ('P','R') and (imprimiu<>'E' or imprimiu "
                            "is null)"));
    q.Open();
    painel.PrecoEspecial = q.Fields(0).AsInteger() > 0;
  }
  // 2.2 to 2.9: every check before anything is written or printed.
  if (const auto recusa = PF::ConferirFast(painel)) {
    // The check calls the discount field DbDesconto while the widget here is DbFastDesconto, hence
    // the special case. The other names are looked up among the panel's children, and findChild
    // gives null when there is none.
    QWidget* foco = recusa->Campo == QLatin1String("DbDesconto") ? static_cast<QWidget*>(DbFastDesconto)
                                                                  : PnFastPagar->findChild<QWidget*>(recusa->Campo);
    MostrarMensagem(apelido() + recusa->Texto, recusa->Titulo, recusa->Tipo, 0, CorMensagem::Vermelho, 0, 0, foco);
    return;
  }
  const QString modelo = ImpressoraFiscal;
  // Both a configured model and the printer object are required. From here on this flag separates
  // the payment with a coupon from the one with a plain ticket.
  const bool fiscal = !modelo.isEmpty() && GrImpFiscal;
  QStringList codigos;
  for (int i = 1; i <= 4; ++i) {
    QString codigo;
    if (EP::FormaUsada(painel.Pagamento[i])) {
      codigo = CodigoFiscalForma(conexaoFormas(), painel.Forma[i]);
      // The model is searched as a piece of text within the list. An empty model would match as
      // well, which `fiscal`, tested first, rules out.
      const bool exigeCodigo =
          fiscal && QStringLiteral("Elgin,Schalter 5SFI 1E,Yanco 8000,Daruma FS600,Daruma FS700,Daruma FS345,Urano FIT,"
                                   "Epson TM-T81FII")
                        .contains(modelo);
      if (codigo.isEmpty() && exigeCodigo)
        MostrarMensagem(apelido() + QStringLiteral(", a forma de [Pagamento %1] está sem [Código da forma de pagamento na "
                                                   "Imp Fiscal] Solução: click na imagem ao lado direito da Forma de "
                                                   "Pagamento 2 e defina o código correspondente na Impressora Fiscal.")
                                        .arg(i),
                        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0,
                        i == 1 ? static_cast<QWidget*>(Valor[1]) : FastForma[i]);
      codigo = PF::CodigoFiscalFast(i, codigo, painel.Forma[i], fiscal && ModeloSweda(modelo));
    }
    // An entry is added for unused forms too, empty, so that codigos[i - 1] keeps belonging to
    // form i.
    codigos << codigo;
  }
  // Every form of the payment known to the printer before its coupon opens.
  if (fiscal)
    for (int i = 1; i <= 4; ++i) {
      if (!EP::FormaUsada(painel.Pagamento[i])) continue;
      // The codes are tested one at a time instead of as a list, so that the message can be tied
      // to the field of the form that was refused.
      const QString recusa = CupomVenda::RecusaDasFormas({codigos[i - 1]});
      if (!recusa.isEmpty())
        MostrarMensagem(recusa, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0,
                        i == 1 ? static_cast<QWidget*>(Valor[1]) : FastForma[i]);
    }
  // A coupon of this payment the printer refused part-way is paid on (the
  // sale it was written for stays); otherwise the coupon this payment will
  // print: the printer must answer before anything is written, and a
  // payment or a coupon an earlier stop left on this terminal is settled
  // first.
  QString coo;
  // (The order on the panel has no sale of its own until its first coupon.)
  const bool continuar = fiscal && CupomVenda::PagarNoMesmoCupom(p.VarnelLocal, m_cupomEmCurso,
                                                                 mesa ? NumeroVendaAtual() : m_cupomEmCurso);
  if (continuar) {
    // The coupon is already open, so its number comes from the terminal's mark. Asking the printer
    // and adding one would point to the coupon after it.
    coo = FechamentoPendente::Ler(p.VarnelLocal).Coo;
  } else if (fiscal) {
    m_cupomEmCurso.clear();
    if (!AcertarPagamentoPendente() || !FechamentoPendente::Ler(p.VarnelLocal).Vazia())
      MostrarMensagem(apelido() + QStringLiteral(", um pagamento anterior espera a resposta da impressora fiscal, "
                                                 "verifique a impressora !!!"),
                      kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, Valor[1]);
    bool lido = false;
    // The conversion flag tells a counter of zero from a printer that gave an empty or unreadable
    // answer, since toInt returns 0 for both.
    const int atual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
    if (!lido)
      MostrarMensagem(apelido() + QStringLiteral(", a impressora fiscal não respondeu, o pagamento não foi feito !!!"),
                      kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, Valor[1]);
    // The printer reports its current coupon and this payment will print the next one, padded to
    // six digits: an answer of 41 gives "000042".
    coo = N::ZerosEsquerda(atual + 1, 6);
  }
  // 2.10
  PnFastPagar->hide();
  // Stays disabled while the payment runs. It is enabled again where the user may retry at once,
  // by BtFastSairPagamentoClick at the end, and by BtFastPagarClick at the next opening.
  BtFastExecutarPagamento->setEnabled(false);
  const double desconto = painel.Desconto;
  const QDate hoje = HojeDoHub();
  const QString maquina = p.NumeroCaixa.Text;

  // 2.11 / 2.12 The sale: the table's, or one written from the order.
  QString numero;
  if (continuar) {
    // The sale was written on the first attempt and its items are on the open coupon, so it is
    // taken up again and not written a second time.
    numero = m_cupomEmCurso;
  } else if (mesa) {
    numero = NumeroVendaAtual();
    // The discount is stored before VendaX is refreshed, because the amount due is later taken
    // from the total of the stored sale.
    if (desconto > 0) db.GravarDescontoTotal(numero, empresa, desconto);
    db.VendaX.Atualizar();
  } else {
    TCabecalhoGravacao c;
    c.Empresa = empresa;
    c.Maquina = p.NumeroCaixa.Text;
    c.Placa = QStringLiteral("FastFood");
    c.Cliente = m_ajustes.CaixaCliente;
    c.Operador = p.ApelidoUsuario.Text;
    c.Tipo = QStringLiteral("1");
    c.Especie = QStringLiteral("VN");
    c.Vendedor = m_ajustes.MotoBoyPadrao;
    c.DescontoTotal = desconto;
    // The header keeps the net total next to the discount: an order of 50.00 with 5.00 off is
    // written with DescontoTotal 5.00 and Total 45.00.
    c.Total = N::Arredonda2(TotalAPagar - desconto);
    c.Frete = N::TextoParaValor(DbPessoas_->text());
    const bool comissaoProduto = p.EhConfigLocal(QStringLiteral("ComissaoProduto"));
    // Commission is recorded at one level only: on the header when it goes by seller, or on each
    // item further down when ComissaoProduto is on.
    if (!comissaoProduto) {
      TConsulta v(&p.VarnelRede);
      // Accepts the seller registered for this company or without a company, and takes one row.
      // When no row is found the header's commission fields are left as they were created.
      v.SetSQL(QStringLiteral("select percentual from vendedor where nome=:n and (empresa=:e or empresa is null or "
                              "empresa='') limit 0,1"));
      v.ParamByName(QStringLiteral("n")) = NomeVendedor->text().trimmed();
      v.ParamByName(QStringLiteral("e")) = empresa;
      v.Open();
      if (!v.Eof()) {
        c.Comissao = v.Fields(0).AsFloat();
        // Calculated on the net amount: 10 percent on an order of 50.00 with 5.00 off gives 4.50.
        c.VlComissao = N::Arredondar(2, c.Comissao * (TotalAPagar - desconto) / 100);
      }
    }
    std::vector<TItemGravacao> itens;
    TRegistroEditavel& it = db.ItBalcao;
    // Reopened in recno order, so the items are handed to the sale in the order of the scratch
    // table's rows.
    it.Abrir(QStringLiteral("select * from itbalcao order by recno"));
    for (it.Primeiro(); !it.Vazio() && !it.Consulta.Eof(); it.Consulta.Next()) {
      TItemGravacao i;
      i.Codigo = it.Texto(QStringLiteral("codigo"));
      i.Descricao = it.Texto(QStringLiteral("descricao"));
      i.CodigoFornecedor = it.Texto(QStringLiteral("codigofornecedor"));
      i.Detalhada = it.Texto(QStringLiteral("detalhada"));
      i.ClassificacaoFiscal = it.Texto(QStringLiteral("classificacaofiscal"));
      i.PrecoVenda = it.Numero(QStringLiteral("precovenda"));
      i.Total = it.Numero(QStringLiteral("total"));
      i.Icms = it.Numero(QStringLiteral("icms"));
      i.Qtde = it.Numero(QStringLiteral("qtde"));
      i.SitTrib = it.Texto(QStringLiteral("sittrib"));
      i.Unidade = it.Texto(QStringLiteral("unidade"));
      // A line marked E in the order becomes type R in the sale. The ticket's query below leaves
      // type R out, and the price check above skips the same lines.
      i.Tipo = it.Texto(QStringLiteral("imprimiu")) == QLatin1String("E") ? QStringLiteral("R") : QStringLiteral("1");
      i.Vendedor = it.Texto(QStringLiteral("vendedor"));
      // With the commission per product each line is its seller's: the
      // line's own, else the sale's, with the line's commission.
      if (comissaoProduto) {
        if (i.Vendedor.trimmed().isEmpty()) i.Vendedor = NomeVendedor->text().trimmed();
        i.Comissao = it.Numero(QStringLiteral("comissao"));
        i.VlComissao = it.Numero(QStringLiteral("vlcomissao"));
      }
      itens.push_back(i);
    }
    // On the fiscal printer the terminal's mark comes with the sale: a stop
    // before the coupon closed finds it at the next opening and takes the
    // sale back.
    std::function<void(const QString&)> marcar;
    // Without a fiscal printer the function stays empty, which gravarVendaFast tests before
    // calling it and before clearing a mark.
    if (fiscal)
      marcar = [&](const QString& n) {
        TPagamentoMesa m;
        m.Numero = n;
        m.Empresa = empresa;
        m.Maquina = maquina;
        m.Cupom = coo;
        m.Delivery = m.PedidoFast = true;
        FechamentoPendente::Marcar(p.VarnelLocal, n, coo, FechamentoPendente::Pendente, m.ParaTexto());
      };
    numero = gravarVendaFast(c, itens, marcar);
    // gravarVendaFast has already told the user. The order has not been cleared, so it can be paid
    // again.
    if (numero.isEmpty()) {
      BtFastExecutarPagamento->setEnabled(true);
      return;
    }
  }
  // FastPagarAVistaClick takes the sale's number from this member when it builds its own plan, so
  // it must be set before that call.
  NumeroVendaFast = numero;
  DefinirNumeroVenda(numero);
  // Undoes the sale written from the order when the payment stops before
  // it was recorded: the order stays on the panel.
  const auto desfazerVenda = [&] {
    // A table's sale existed before the payment and must survive its failure. Only a sale written
    // from the order is taken back.
    if (!mesa) DesfazerVendaFast(empresa, numero, maquina);
  };

  // 2.13 The order number.
  SenhaPainel = m_ajustes.FastPainelRandomica ? p.NumeroAleatorio(999, 60)
                                              : int(PF::SenhaDoNumero(numero).toInt());

  // What the recording writes (as a table's payment does).
  db.VendaX.Abrir(QStringLiteral("select * from venda where numero=") + TextoSql(numero) +
                  QStringLiteral(" and empresa=") + TextoSql(empresa));
  const double devido = mesa ? db.VendaX.Numero(QStringLiteral("total")) : N::Arredonda2(TotalAPagar - desconto);
  // The plan expects the gross amount in both modes. A table stored with total 45.00 and discount
  // 5.00 gives 45.00 + 5.00 = 50.00, the same as an order whose lines come to 50.00.
  painel.Total = mesa ? devido + desconto : TotalAPagar;
  const PF::TPlanoFast plano = PF::PlanoFast(painel, numero, Doc->text(), VendaContaCliente, hoje, formaFast);
  TrocoTexto = N::TextoAgrupado(plano.Troco, N::DecimaisConfigurados(), 10);
  TPagamentoMesa pg;
  pg.Numero = numero;
  pg.Empresa = empresa;
  pg.Mesa = mesa ? MesaFocada() : QString();
  pg.Delivery = pg.PedidoFast = !mesa;
  pg.Placa = db.VendaX.Texto(QStringLiteral("placa"));
  pg.Maquina = p.NumeroCaixa.Text;
  pg.NumeroCaixa = p.NumeroCaixa.Text;
  pg.Operador = p.ApelidoUsuario.Text;
  pg.Data = hoje;
  pg.Emissao = AgoraDoHub();
  pg.Cliente = NomeCliente().trimmed();
  pg.Vendedor = NomeVendedor->text().trimmed();
  pg.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  bool excecao = false;
  // Starts at 2: the exception form counts only when it is used in one of the last three rows, not
  // in the first.
  for (int i = 2; i <= 4; ++i)
    excecao = excecao || (painel.Forma[i] == m_ajustes.PagamentoExcessao && EP::FormaUsada(painel.Pagamento[i]));
  // The lines of the plan are recorded as titles only with automatic posting on or when the
  // exception form was used. Otherwise Titulos keeps its initial state and the payment is recorded
  // through the cash entries.
  if (m_ajustes.LancarAutomatico || excecao) pg.Titulos = plano.Linhas;
  pg.CustoPrincipal = VendaCustoPrincipal;
  pg.CustoSecundario = VendaCustoSecundario;
  EP::TEntradaCaixaMesa caixa;
  caixa.Food = true;
  caixa.Devido = devido;
  for (int i = 1; i <= 4; ++i) {
    caixa.Forma[i] = painel.Forma[i];
    caixa.Pagamento[i] = painel.Pagamento[i];
  }
  caixa.Troco = plano.Troco;
  pg.Caixa = EP::LinhasCaixaMesa(caixa);
  pg.Desconto = desconto;
  pg.MesaFocada = MesaFocada();
  pg.Observacao = db.VendaX.Texto(QStringLiteral("observacao"));

  // 2.14 The coupon: the terminal's mark with all the recording needs, the
  // sale reserved for this terminal (a second terminal paying it is
  // refused), and only a coupon the printer closed is recorded.
  const QString senha = QString::number(SenhaPainel);
  if (fiscal) {
    pg.Cupom = coo;
    pg.NumeroFabricacao = NumeroFabricacaoEcf;
    pg.NumeroUsuario = NumeroUsuarioEcf;
    pg.MfAdicional = MfAdicionalEcf;
    pg.ModeloEcf = ModeloEcf;
    // The way out before anything was printed: the mark goes, the sale written from the order
    // goes, and the button works again.
    const auto largar = [&] {
      FechamentoPendente::Limpar(p.VarnelLocal);
      desfazerVenda();
      BtFastExecutarPagamento->setEnabled(true);
    };
    // Replaces the short mark made with the sale by one holding the complete payment. It must be
    // in place before the printer starts, because after an interruption this text is what the next
    // opening has to work with.
    FechamentoPendente::Marcar(p.VarnelLocal, numero, pg.Cupom, FechamentoPendente::Pendente, pg.ParaTexto());
    // Taken only on the first pass. A payment continued on the same coupon skips it, having gone
    // through here when that coupon was opened.
    if (!continuar && ReservarPagamentoMesa(pg) != TEstadoPagamentoMesa::Gravado) {
      largar();
      MostrarMensagem(apelido() + QStringLiteral(", esta venda já foi paga ou está sendo paga em outro terminal !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return;
    }
    // The coupon's footer for this sale; the terminal's own back afterwards.
    // The order number rides on the coupon's note line, which every
    // printer prints (the footer has three lines of its own).
    struct TVoltaRodape {
      // Keeps a reference to the text and a copy of its earlier value. The destructor puts the
      // value back when the block ends, which covers the returns inside the switch as well as the
      // normal path.
      QString& Texto;
      const QString Antes;
      ~TVoltaRodape() { Texto = Antes; }
    } rodape1{Fiscal01, Fiscal01}, rodape4{Fiscal04, Fiscal04}, nota{ObservacaoCupomFiscal, ObservacaoCupomFiscal};
    // The restaurant's own foot in the fiscal edition, whatever mode a
    // window opened beside the restaurant took.
    if (p.VersaoEspecial.Text == QLatin1String("PAF")) Fiscal01 = RodapePafFast(*GrImpFiscal);
    Fiscal04 = ObservacaoCupomFiscal = QStringLiteral("  Senha = ") + senha;
    try {
      // Lives only inside the try block, so it is gone before the printer's counters are consulted
      // and any message is shown.
      const CupomVenda::TTelaDoCupom tela(QStringLiteral("Melvora"), devido);
      // A resumed coupon already has its items and only needs to be closed with the new forms; any
      // other is printed from start to finish.
      if (continuar)
        GrImpFiscal->FecharCupom(numero, QString(), QString(), codigos, QStringLiteral("venda"), ListProduto,
                                 QString(), QString(), QString());
      else
        // "S": the coupon asks for the customer's CPF, as a table's payment does.
        GrImpFiscal->EmitirCupomCompleto(QStringLiteral("vendadet"), numero, empresa, QStringLiteral("REPIQUE"),
                                         codigos, QStringLiteral("venda"), true, ListProduto, QString(),
                                         QStringLiteral("S"));
    } catch (const EAbort&) {
    }
    // The printer's counters decide: a coupon that closed is recorded even
    // when the layer reported a failure after closing it.
    switch (CupomPendenteFechou(pg.Cupom)) {
      case FechamentoPendente::TCupom::NaoFechou:
        BtFastExecutarPagamento->setEnabled(true);
        // When this returns true the same coupon can still receive the payment. The panel comes
        // back, and the next attempt takes the `continuar` path above.
        if (cupomRecusadoNoPagamento(numero, empresa, pg.Maquina, pg.Cupom, !mesa)) {
          // The rest in another form: the panel again, on the first form.
          PnFastPagar->show();
          PnFastPagar->raise();
          TFormProceda::FocaControle(FastForma[2]);
          return;
        }
        // Refused: nothing of the sale stays, the order stays on the panel.
        if (mesa) MontaItensMesaFast();
        return;
      case FechamentoPendente::TCupom::NaoSabe:
        // The order now belongs to the pending payment, settled at the next
        // opening against the printer.
        if (!mesa) FastLimparDados();
        MostrarMensagem(apelido() + QStringLiteral(", a impressora fiscal não respondeu: o pagamento será concluído ao "
                                                   "abrir o salão de novo !!!"),
                        kAtencao, QStringLiteral("ERRO"));
        return;
      case FechamentoPendente::TCupom::Fechou:
        break;
    }
    // The coupon is closed, so a later payment must not try to continue on it.
    m_cupomEmCurso.clear();
    // The number used so far was predicted from the printer's counter. When the printing left a
    // number in CupomFiscal, that one goes into the recording.
    if (!p.CupomFiscal.Text.trimmed().isEmpty()) pg.Cupom = p.CupomFiscal.Text.trimmed();
    // The mark passes from Pendente to Fechado before the network is touched. If the recording
    // fails from here on, the next opening finds a payment whose coupon is known to be closed.
    FechamentoPendente::Marcar(p.VarnelLocal, numero, pg.Cupom, FechamentoPendente::Fechado, pg.ParaTexto());
  }
  // 2.15
  p.LastBuy.Text = numero;
  // 3. The instalments and the change.
  FastPagarAVistaClick();
  // 2.16 / 2.18 / 2.19 One write: titles, cash, stamps, the table freed.
  TEstadoPagamentoMesa estado = TEstadoPagamentoMesa::JaPago;
  try {
    // Nothing has been entered in the cash or the titles before this call, which is why every
    // earlier exit needs to deal only with the sale, the reservation and the mark.
    estado = GravarPagamentoMesa(pg);
  } catch (const ErroBanco& e) {
    if (fiscal) {
      // The coupon closed: the mark keeps the payment for the next opening,
      // and the order is not offered for a second coupon.
      if (!mesa) FastLimparDados();
      MostrarMensagem(apelido() + QStringLiteral(", o cupom foi impresso mas o pagamento não pôde ser gravado: será "
                                                 "concluído ao abrir o salão de novo !!!\n") +
                          e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      return;
    }
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar, nada foi alterado !!!\n") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    desfazerVenda();
    BtFastExecutarPagamento->setEnabled(true);
    return;
  }
  // Reached only when the write returned without an exception, so the mark is no longer needed to
  // repeat it.
  if (fiscal) FechamentoPendente::Limpar(p.VarnelLocal);
  if (estado != TEstadoPagamentoMesa::Gravado) {
    // With a closed coupon the sale is kept, since the paper that names it has been printed.
    // Without a printer nothing was handed out and the sale can be removed.
    if (!fiscal) desfazerVenda();
    BtFastExecutarPagamento->setEnabled(true);
    MostrarMensagem(apelido() + QStringLiteral(", esta venda já foi paga ou está sendo paga em outro terminal !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!p.CupomFiscal.Text.trimmed().isEmpty() && fiscal) {
    try {
      TConsulta r(&p.VarnelRede);
      // Runs after the recording, when the titles exist. For sale 1234 it reaches the document
      // "1234" itself and those like "1234-2". A failure is only logged, because the payment is
      // already stored.
      r.SetSQL(QStringLiteral("update recpag set historico=concat(historico,' CP=',:c) where documento=:n or "
                              "left(documento,length(:n)+1)=concat(:n,'-')"));
      r.ParamByName(QStringLiteral("c")) = p.CupomFiscal.Text.trimmed();
      r.ParamByName(QStringLiteral("n")) = numero;
      r.ExecSQL();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    }
  }
  // 2.17 The ticket without a fiscal printer.
  const int largura = PF::LarguraTicketFast(m_ajustes.FastFoodPapel);
  // The ticket needs all three: no fiscal printer, a paper setting that yields a width, and at
  // least one copy configured.
  if (!fiscal && largura > 0 && m_ajustes.ViasVenda > 0) {
    // A new random number may replace the first one here because no coupon has carried it to the
    // customer. A number derived from the sale is kept.
    if (m_ajustes.FastPainelRandomica) SenhaPainel = p.NumeroAleatorio(999, 60);
    PF::TTicketFast t;
    t.Largura = largura;
    t.Topo = m_ajustes.LinhasTopo;
    t.Rodape = m_ajustes.LinhasRodape;
    t.Empresa = p.NomeEmpresa.Text;
    t.Endereco1 = p.EnderecoEmpresa1.Text;
    t.Endereco2 = p.EnderecoEmpresa2.Text;
    t.Data = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    t.Hora = HoraNow->text();
    t.Senha = SenhaPainel;
    // The gross amount; the discount goes in its own field. An order of 50.00 with 5.00 off fills
    // them with 50.00 and 5.00.
    t.Total = painel.Total;
    t.Desconto = desconto;
    t.Troco = plano.Troco;
    for (int i = 1; i <= 4; ++i) {
      t.Forma[i] = painel.Forma[i];
      t.Pagamento[i] = painel.Pagamento[i];
    }
    TConsulta q(&p.VarnelRede);
    // The lines are read back from the stored sale, not from the order, so the same query serves
    // tables. coalesce keeps items whose type is null, which a bare comparison with 'R' would
    // drop.
    q.SetSQL(QStringLiteral("select qtde,codigo,detalhada,precovenda,vldesconto,total from vendadet where empresa=:e "
                            "and numero=:n and coalesce(tipo,'')<>'R' order by recno"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    for (; !q.Eof(); q.Next())
      t.Itens.push_back({N::TextoGeral(q.Fields(0).AsFloat()), q.Fields(1).AsString(), q.Fields(2).AsString(),
                         q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat()});
    const QStringList linhas = PF::LinhasTicketFast(t);
    // The first copy that fails to print ends the loop, so the remaining copies are not sent to
    // the same printer.
    for (int via = 0; via < m_ajustes.ViasVenda; ++via)
      if (!ImprimirRawSalao(linhas, ImpressoraPadraoPreConta)) break;
  }
  QFile::remove(p.PastaPrograma() + QStringLiteral("/txt/cupom.txt"));
  p.Aviso(QString());
  // 2.20 The kitchen.
  if (!mesa) {
    // Only an order is sent to the kitchen from here, and only once its payment is recorded. A
    // table's payment skips this step.
    db.CriaGrupoImpressao(QStringLiteral("Fast"), QString(), numero);
    ImpGrupo();
  }
  if (MelvoraBaixaFichaTecnica) BaixaMateriaPrima(QStringLiteral("venda"), db.VendaX.Recno());
  // 2.21
  try {
    TConsulta u(&p.VarnelLocal);
    // There is no where clause, so every row of configgrl receives the number. If this fails the
    // payment stands and the error is logged.
    u.SetSQL(QStringLiteral("update configgrl set ultimavenda=:n"));
    u.ParamByName(QStringLiteral("n")) = p.LastBuy.Text;
    u.ExecSQL();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  if (mesa) {
    // The recording freed the table.
    MontaItensMesaFast();
    {
      // Clearing the list would otherwise signal a change of table. The inner braces end the
      // blocking before MontaMesaFast runs.
      const QSignalBlocker semCarga(FastMesa);
      FastMesa->clear();
    }
    MontaMesaFast(PgFastGrid);
  } else {
    FastLimparDados();
  }
  // Reused for the normal end: it hides the panel, enables the button again and returns the focus
  // to the product list.
  BtFastSairPagamentoClick();
  // The order number belongs to this payment alone and is reset so that it is not carried into
  // what is printed later.
  SenhaPainel = 0;
}

// Shows the change and fills pagartmp with the instalments, working the plan out again from the
// scratch row and the combos. It needs NumeroVendaFast and VendaX already set, and the order not
// yet cleared. The network database is not written here.
void TRestaurante::FastPagarAVistaClick() {
  TMelvoraDb& db = *MelvoraDb;
  TFormProceda& p = hub();
  TrocoTexto = QStringLiteral("0,00");
  TRegistroEditavel& cf = db.CfBalcao;
  const bool mesa = ModoMesaFast();
  // The gross total again, to match the plan used by the recording: net total plus discount for a
  // table, the order's own total otherwise. A table without an open sale counts as zero.
  const double total = mesa ? (db.VendaX.Vazio() ? 0 : db.VendaX.Numero(QStringLiteral("total")) +
                                                            db.VendaX.Numero(QStringLiteral("descontototal")))
                            : TotalItBalcao();
  PF::TPainelFast painel;
  painel.Total = total;
  painel.Desconto = cf.Vazio() ? 0 : cf.Numero(QStringLiteral("desconto"));
  for (int i = 1; i <= 4; ++i) {
    painel.Forma[i] = FastForma[i]->currentIndex() >= 0 ? FastForma[i]->currentText() : QString();
    painel.Pagamento[i] = cf.Vazio() ? 0 : cf.Numero(QStringLiteral("pagamento%1").arg(i));
  }
  const PF::TPlanoFast plano = PF::PlanoFast(painel, NumeroVendaFast, Doc->text(), VendaContaCliente, HojeDoHub(),
                                             formaFast);
  // The window is shown only when there is change to give. Otherwise TrocoTexto keeps the "0,00"
  // set at the start.
  if (plano.Troco > 0) {
    TrocoTexto = N::TextoAgrupado(plano.Troco, N::DecimaisConfigurados(), 10);
    auto* troco = new TMelvoraTroco(this);
    troco->Executar(TrocoTexto);
  }
  TPagarTmpDados tmp(p.Tmp);
  // Emptied before the lines go in, so that running this again for a retried payment does not
  // leave the instalments twice.
  tmp.Esvaziar();
  for (const TParcela& l : plano.Linhas) tmp.Inserir(l);
}

