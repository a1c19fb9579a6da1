// The counter and the delivery orders of the hall: the two entries, the
// order list with its colours, a new order for a registered customer, the
// customer button, the order states, cancelling items and orders, and the
// delivery payment panel with the slip it prints.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "platform/impressora_raw.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/delivery_regras.h"
#include "restaurant/regras/efetivar_pagamento.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace RD = RegrasDelivery;

namespace {

// Both values are stored on the item of column 0 alone. The painter reads them from there for the
// whole row, and `DbgDeliveryLinha` uses the record number to find the order.
constexpr int kEstadoPedido = Qt::UserRole + 1;
constexpr int kRecnoPedido = Qt::UserRole + 2;
// The purple of the customer account's release.
constexpr int kRoxo = 0x800080;

// `DbgDeliveryDrawDataCell`: orders being prepared in blue, orders out for
// delivery in the theme colour, even record numbers on light blue, the
// selected cell yellow with black text.
class TPinturaDelivery : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the cell by itself, without the base class, so whatever a cell is to show must be drawn
  // here. State and record number come from column 0, which gives all cells of a row the same
  // colours.
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QModelIndex linha = indice.siblingAtColumn(0);
    const QString estado = linha.data(kEstadoPedido).toString();
    QColor fundo = Qt::white, letra = Qt::black;
    if (estado == QLatin1String(RD::kFazendo))
      letra = CorBgr(0xFF0000);
    else if (estado == QLatin1String(RD::kViajando) && Variaveis)
      letra = Variaveis->CorSolida.Color;
    // Record 10 gets the light blue and record 11 stays white. `CorBgr` takes blue in the high
    // byte: 0xFFEEDF is blue FF, green EE, red DF.
    if (linha.data(kRecnoPedido).toLongLong() % 2 == 0) fundo = CorBgr(0xFFEEDF);
    // Tested last, so the selection overrides both the state's letter colour and the row's
    // background.
    if (opcao.state & QStyle::State_Selected) {
      fundo = CorBgr(0xFFFF);
      letra = Qt::black;
    }
    pintor->fillRect(opcao.rect, fundo);
    pintor->setPen(letra);
    // Column 3 is the total in the order set by `DestacarDbgDelivery`; moving the columns means
    // changing this number too.
    const Qt::Alignment alinhamento =
        indice.column() == 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    pintor->drawText(opcao.rect.adjusted(2, 0, -2, 0), alinhamento, indice.data().toString());
  }
};

// Reads the field as a number and gives it back grouped with two decimals, the form the panel's
// other amounts are written in.
QString valorCampo(const QLineEdit* e) { return N::TextoAgrupado(N::TextoParaValor(e->text()), 2, 18); }

}  // namespace

// ---------------------------------------------------------------------------
// The entries

TRestaurante* TRestaurante::AbrirBalcao() {
  // The pointer returned by `new` is not kept: the next line goes through the global
  // `Restaurante`, so the constructor must have set it. Without `FormProceda` nothing is created
  // and the caller gets null.
  if (!FormProceda) return nullptr;
  if (!Restaurante) new TRestaurante;
  Restaurante->abrirAtendimento([] { Restaurante->AtendimentoBalcao(); });
  return Restaurante;
}

// Counter and delivery share one window. A hall already open is switched from one to the other, so
// each entry has to set again what the other one changed.
TRestaurante* TRestaurante::AbrirDelivery() {
  if (!FormProceda) return nullptr;
  if (!Restaurante) new TRestaurante;
  Restaurante->abrirAtendimento([] { Restaurante->AtendimentoDelivery(); });
  return Restaurante;
}

// Runs either entry under the same error handling. An `EAbort` ends the entry quietly and a
// database error is logged; other exceptions pass to the caller.
void TRestaurante::abrirAtendimento(const std::function<void()>& atendimento) {
  // A table the station lacks is logged, as the table entry does: the hall
  // stays open on what it could read.
  try {
    if (PnFastFood) PnFastFood->hide();
    atendimento();
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
}

// The part both entries share. It ends by showing the window, so the callers hide or show the
// controls that matter for its width before calling it.
void TRestaurante::prepararAtendimento() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  NomeUsuario->setText(QLatin1Char(' ') + p.ApelidoUsuario.Text);
  encherGarconsItem();
  EncheFormaPagamento();
  abrirMesasDoSalao();
  BtRestauranteProduto->show();
  BtRestauranteCliente->show();
  BtRestauranteExcluir->show();
  BtRestaurantePagar->setVisible(m_ajustes.EfetivarPagamento);
  QtdeProdutos->setText(QStringLiteral("1"));
  // From here on an insert into `Mesasx` is aborted by this hook.
  db.Mesasx.AntesInserir = [] { return TMelvoraDb::AborteInclusao(); };
  try {
    // Failing to open the counter's payment record is logged and does not stop the entry; the
    // payment rules open it again when they find it inactive.
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  // A window already showing keeps the size it has.
  if (!isVisible()) showMaximized();
}

// The counter works on one fixed table with the table field hidden. `ModoBalcao` is set before
// anything is loaded; `PesoConstante`, for one, reads it, and with it on a weight goes to the
// quantity field instead of launching an item.
void TRestaurante::AtendimentoBalcao() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const RegrasSalao::TAjustesSalao& a = m_ajustes;
  // 1.
  ModoBalcao = true;
  PnMesas->show();
  p.Aviso(QStringLiteral("Ativando Balcão"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PnBalcao->show();
  LbProdutos->setText(QStringLiteral("Balcão"));
  ImpDelivery->hide();
  // The counter moves no table; its buttons are set before the window
  // shows, which a window manager makes as wide as they are then.
  BtTransferenciaItem->hide();
  BtTransferenciaMesa->hide();
  BtPreConta->setVisible(a.EmitirPreConta);
  // 2.
  prepararAtendimento();
  if (a.VerPeriferica) {
    // The blocked signals keep this change of page from running the page handler in the middle of
    // the preparation.
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->setCurrentWidget(PgPeriferica);
  }
  // 3. The map holds only the counter's table.
  MontaMesa(Arvore);
  // 4.
  cancelarCupomDeixado();
  // 5.
  CkMesa->hide();
  DbMesa->hide();
  // With the table field hidden nothing is typed, so the code is given here.
  DefinirMesaFocada(QStringLiteral("BLC"));
  // 6. and 7.
  {
    // Hiding the current tab makes the tab widget choose another one, which would signal a page
    // change. The block covers the whole rearrangement, and the wanted page is set inside it.
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->setTabVisible(Pagina_->indexOf(PgLinear), false);
    Pagina_->setTabVisible(Pagina_->indexOf(PgDelivery), false);
    Pagina_->setTabVisible(Pagina_->indexOf(PgPeriferica), a.VerPeriferica);
    if (a.VerPeriferica) {
      Pagina_->setCurrentWidget(PgPeriferica);
      Pagina_->show();
    } else {
      // No view of the tables: the counter's picture fills the area.
      Pagina_->hide();
    }
  }
  QApplication::restoreOverrideCursor();
  p.Aviso(QString());
  const QPixmap logo(p.PastaPrograma() + QStringLiteral("/bmp/logomelvora.bmp"));
  // A missing or unreadable picture leaves the label as it was.
  if (!logo.isNull()) LogoMelvora->setPixmap(logo.scaledToHeight(48));
  db.Scroll();
  // Set a second time, so the caption reads "Balcão" whatever the calls in between did to it.
  LbProdutos->setText(QStringLiteral("Balcão"));
  TFormProceda::FocaControle(DEntrada);
}

// Undoes what the counter changed (mode, panels, tabs), loads the shared part and then settles the
// page a second time, because showing the window may have moved it. The focus goes to the order
// list at the end.
void TRestaurante::AtendimentoDelivery() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  ModoBalcao = false;
  PnBalcao->hide();
  PnMesas->show();
  Pagina_->show();
  // 1.
  p.Aviso(QStringLiteral("Ativando Salão"));
  {
    // `PgPeriferica` is still visible at this point; it is hidden after the window has shown, in
    // the second block.
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->setTabVisible(Pagina_->indexOf(PgLinear), false);
    Pagina_->setTabVisible(Pagina_->indexOf(PgDelivery), true);
    Pagina_->setTabVisible(Pagina_->indexOf(PgPeriferica), true);
    Pagina_->setCurrentWidget(PgDelivery);
  }
  MesaFocadaRotulo->hide();
  // 2.
  LbProdutos->setText(RegrasSalao::MesaDefinida(MesaFocada())
                          ? QStringLiteral("Mesa ") + MesaFocada() + QStringLiteral(" &Produtos")
                          : QStringLiteral("&Produtos"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPixmap logo(p.PastaPrograma() + QStringLiteral("/bmp/logomelvora.bmp"));
  if (!logo.isNull()) LogoMelvora->setPixmap(logo.scaledToHeight(48));
  // The window shows with the delivery's own controls: a window manager
  // makes it as wide as what it holds then.
  controlesDoDelivery();
  prepararAtendimento();
  cancelarCupomDeixado();
  QApplication::restoreOverrideCursor();
  // 3. The page's own layout and the order list (the first showing of the
  // hall may have moved the page).
  {
    // The page is set with signals blocked and `PaginaChange` is called by hand below, so its work
    // is done once, with the tabs already in their final state.
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->setTabVisible(Pagina_->indexOf(PgPeriferica), false);
    Pagina_->setCurrentWidget(PgDelivery);
  }
  PaginaChange();
  // Repeated so that the delivery's controls stand whatever the showing and `PaginaChange` did to
  // them.
  controlesDoDelivery();
  p.Aviso(QString());
  db.Scroll();
  DestacarDbgDelivery();
  TFormProceda::FocaControle(DbgDelivery);
}

// Both buttons hang on the same idea: the pre-bill of the tables is hidden and the delivery slip
// takes its place, if the setting allows pre-bills.
void TRestaurante::controlesDoDelivery() {
  ocultarControlesDasMesas();
  BtPreConta->hide();
  ImpDelivery->setVisible(m_ajustes.EmitirPreConta);
}

// ---------------------------------------------------------------------------
// The order list

void TRestaurante::MontaDelivery(const QString& numero) {
  // Rebuilds the list from the database and selects the order given. With an empty number, or one
  // no longer listed, row 0 is selected, the highest order number. The chosen order is then loaded
  // through `DbgDeliveryLinha`.
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // 1.
  DefineBotaoServico(QString());
  PgComplemento->show();
  PgComplemento->setTabVisible(PgComplemento->indexOf(PgPerfil), true);
  PgComplemento->setCurrentIndex(0);
  PnGarcon->setText(QStringLiteral("Moto-Boy"));
  // 2. The open orders of the company, newest first.
  const QString empresa = TextoSql(p.EmpresaPadrao.Text);
  // The loop below walks through all the orders; with the hook removed, moving from record to
  // record does not trigger its work for each one.
  db.VendaX.DepoisRolar = nullptr;
  // Orders without a company, null or empty, are listed for whichever company is in use. An order
  // whose `NF` is neither of the two states does not appear.
  db.VendaX.Abrir(QStringLiteral("select * from venda where Tipo='6' and (empresa=") + empresa +
                  QStringLiteral(" or empresa is null or empresa='') and (NF='FAZENDO' or NF='VIAJANDO') order by "
                                 "numero desc"));
  // A `dynamic_cast` because the painter has no `Q_OBJECT`, so `qobject_cast` could not tell it
  // from its base. The grid is its parent and deletes it; later calls find it in place and create
  // no other.
  if (!DbgDelivery->itemDelegate() || !dynamic_cast<TPinturaDelivery*>(DbgDelivery->itemDelegate()))
    DbgDelivery->setItemDelegate(new TPinturaDelivery(DbgDelivery));
  int selecionada = 0;
  {
    // Filling the grid can change its current cell, and the handler of that signal moves `VendaX`
    // to another record. Without the block this would disturb the loop that is reading `VendaX`.
    const QSignalBlocker semLinha(DbgDelivery);
    // Going through zero rows makes the table delete the old items before the new ones are set.
    DbgDelivery->setRowCount(0);
    TConsulta& q = db.VendaX.Consulta;
    DbgDelivery->setRowCount(db.VendaX.Quantidade());
    int linha = 0;
    // `q` is the query inside `VendaX`, so `q.Next()` advances the record that the `VendaX` reads
    // below see. `linha` must move in step with it.
    for (db.VendaX.Primeiro(); !db.VendaX.Vazio() && !q.Eof(); q.Next(), ++linha) {
      const QString estado = db.VendaX.Texto(QStringLiteral("nf"));
      const QString valores[] = {db.VendaX.Texto(QStringLiteral("numero")), db.VendaX.Texto(QStringLiteral("cliente")),
                                 db.VendaX.Texto(QStringLiteral("placa")),
                                 N::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")), 2, 18), estado,
                                 db.VendaX.Texto(QStringLiteral("vendedor"))};
      // The six values follow the order of the titles in `DestacarDbgDelivery`.
      for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(valores[c]);
        if (c == 0) {
          item->setData(kEstadoPedido, estado);
          item->setData(kRecnoPedido, db.VendaX.Recno());
        }
        DbgDelivery->setItem(linha, c, item);
      }
      if (!numero.isEmpty() && valores[0] == numero) selecionada = linha;
    }
  }
  // 3.
  DestacarDbgDelivery();
  ImpDelivery->show();
  BtPreConta->hide();
  // 4.
  if (DbgDelivery->rowCount() > 0) {
    // Selected in silence and loaded by the explicit call below. The order is then loaded once,
    // and also when the selected row number is the same as before, a case the signal's handler
    // ignores.
    const QSignalBlocker semLinha(DbgDelivery);
    DbgDelivery->setCurrentCell(selecionada, 0);
  }
  DbgDeliveryLinha(DbgDelivery->rowCount() > 0 ? selecionada : -1);
}

// Loads the order of a row. The record is found by the number stored in the cell, not by its
// position. With -1 the record is not moved, and an empty `VendaX` clears the display.
void TRestaurante::DbgDeliveryLinha(int linha) {
  TMelvoraDb& db = *MelvoraDb;
  if (linha >= 0 && DbgDelivery->item(linha, 0))
    db.VendaX.IrPara(DbgDelivery->item(linha, 0)->data(kRecnoPedido).toLongLong());
  if (db.VendaX.Vazio()) {
    // No order: nothing shown.
    DefinirNumeroVenda(QString());
    DefinirNomeCliente(QStringLiteral(" "));
    // `limit 0,0` leaves the items open with their columns and no rows, so the code that asks
    // `VendaDet.Vazio()` finds it empty.
    db.VendaDet.Abrir(QStringLiteral("select * from vendadet limit 0,0"));
    DefinirTotalDisplay(QStringLiteral("0,00"));
    DefinirPnDescTot(QString());
    MontaVenda();
    return;
  }
  db.Scroll();
}

// Titles and columns are the counterpart of the values in `MontaDelivery` and of the column number
// in the painter; the three must change together.
void TRestaurante::DestacarDbgDelivery() {
  DbgDelivery->setColumnCount(6);
  DbgDelivery->setHorizontalHeaderLabels({QStringLiteral("Pedido"), QStringLiteral("Cliente"),
                                          QStringLiteral("Telefone"), QStringLiteral("Total"),
                                          QStringLiteral("Situação"), QStringLiteral("Moto-Boy")});
  const QColor tema = Variaveis ? Variaveis->CorSolida.Color : CorBgr(0x575757);
  // The title colour is packed with blue in the high byte: red 10, green 20 and blue 30, in
  // hexadecimal, become 302010.
  DestacarTituloGrade(DbgDelivery, int(tema.blue()) << 16 | int(tema.green()) << 8 | int(tema.red()), 0xFFFFFF, 0);
}

// ---------------------------------------------------------------------------
// New orders

void TRestaurante::BtIncluirDeliveryClick() {
  // An order needs a delivery man first. With one shown, the customer is chosen and the sale
  // created. Without one, the default from the settings is confirmed as if picked, or, when there
  // is no default, the panel opens and this click ends there.
  if (!NomeVendedor->text().trimmed().isEmpty()) {
    // Emptied before the choice, so the customer of an earlier attempt cannot end up in this
    // order.
    ClienteDelivery.clear();
    VerClienteClick(BtIncluirDelivery);
    // The periodic refresh is held while the sale is being created and taken up again right after.
    PararTimer(TempoRefresh);
    CriaVenda();
    AtivarTimerPorTag(TempoRefresh);
    return;
  }
  if (m_ajustes.MotoBoyPadrao.trimmed().isEmpty()) {
    VendedorClick();
    return;
  }
  DefinirNomeVendedor(m_ajustes.MotoBoyPadrao);
  // The default delivery man confirmed as if chosen in the panel.
  ListaVendedores->clear();
  ListaVendedores->addItem(m_ajustes.MotoBoyPadrao);
  ListaVendedores->setCurrentRow(0);
  VendedorSigaClick();
}

QString TRestaurante::CriaVendaDelivery() {
  // Returns the number of the order created, or an empty text when there is none: delivery man
  // missing, customer missing, or the database object gave no number.
  TMelvoraDb& db = *MelvoraDb;
  // The destructor puts the focus on the quantity on whichever way the method ends, an exception
  // included.
  struct FocoNaQuantidade {
    QLineEdit* q;
    ~FocoNaQuantidade() { TFormProceda::FocaControle(q); }
  } foco{QtdeProdutos};
  // Opens the choice of the delivery man and gives up this attempt; the order is not resumed from
  // here.
  if (NomeVendedor->text().trimmed().isEmpty()) {
    VendedorClick();
    return {};
  }
  if (ClienteDelivery.trimmed().isEmpty()) return {};
  bool semEndereco = false;
  const QString numero = db.AbrirPedidoDelivery(ClienteDelivery, NomeVendedor->text(), &semEndereco);
  if (numero.isEmpty()) return {};
  // Copied before the member is cleared, because the message below still needs the name. Clearing
  // it keeps a later call from opening a second order for the same customer.
  const QString cliente = ClienteDelivery.trimmed();
  ClienteDelivery.clear();
  MontaDelivery(numero);
  // The order stands; the operator learns before the slip that the
  // delivery man would have no address to go to.
  if (semEndereco)
    MostrarMensagem(apelido() + QStringLiteral(", o cliente ") + cliente +
                        QStringLiteral(" não tem endereço cadastrado: o comprovante da entrega sairá sem endereço. "
                                       "Complete o cadastro do cliente antes de imprimi-lo !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  return numero;
}

// ---------------------------------------------------------------------------
// The customer

void TRestaurante::VerClienteClick() { VerClienteClick(BtRestauranteCliente); }

// One button with three outcomes, by sender and page. At the tables the chosen customer goes on
// the table and reserves it. For a new order the name is just left in `ClienteDelivery` for the
// caller. On an existing order the customer is exchanged after a question.
void TRestaurante::VerClienteClick(QObject* sender) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const bool novoPedido = sender == BtIncluirDelivery;
  const bool delivery = Pagina() == TPagina::Delivery;
  // A new order needs no right. Otherwise the user's own right is enough, and without it a release
  // is asked for; the action stops when that is not given either.
  if (!novoPedido && !p.TemDireito(QStringLiteral("melvoraclientever")) &&
      !PedirLiberacao(QStringLiteral("Acesso a vida de cliente"), QStringLiteral("melvoraclientever"),
                      QStringLiteral("Acesso a vida de cliente"), false, kRoxo, 0, QString()))
    return;
  // `VidaCliente` is how the customer module hands back its choice. It is emptied first, so
  // closing the module without choosing, or having no module at all, reads below as no customer.
  p.VidaCliente.Text.clear();
  if (Vizinhos().ChamarModulo) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (novoPedido)
      Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                              {QString(), p.EmpresaPadrao.Text, VendaContaCliente, m_ajustes.CaixaCliente, QString(),
                               QStringLiteral("NAO"), QStringLiteral("Delivery")});
    else
      Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                              {NomeCliente().trimmed(), QString(), QString(), QString(), QString(), QString(),
                               QString()});
    QApplication::restoreOverrideCursor();
  }
  const QString escolhido = p.VidaCliente.Text.trimmed();
  if (!delivery) {
    if (!escolhido.isEmpty()) {
      // Names are shown with a leading space, which is why readers of `NomeCliente` trim it.
      DefinirNomeCliente(QLatin1Char(' ') + escolhido);
      ReservarMesa();
    }
    FocarDbMesa();
    return;
  }
  if (novoPedido) {
    // An empty choice is stored too; `CriaVendaDelivery` then creates no order.
    ClienteDelivery = escolhido;
    if (!escolhido.isEmpty()) DefinirNomeCliente(QLatin1Char(' ') + escolhido);
    return;
  }
  // An order that has no customer yet is not changed here, nor is one for which nothing was
  // chosen.
  if (escolhido.isEmpty() || db.VendaX.Vazio() || db.VendaX.Texto(QStringLiteral("cliente")).trimmed().isEmpty())
    return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Realmente alterar o nome do Cliente ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  // Record and number are taken before the write, since `MontaDelivery` opens `VendaX` again and
  // needs the number to select the same order.
  const qint64 recno = db.VendaX.Recno();
  const QString numero = db.VendaX.Texto(QStringLiteral("numero"));
  if (db.ClienteDoPedido(recno, escolhido)) MontaDelivery(numero);
}

// ---------------------------------------------------------------------------
// Order states

void TRestaurante::BtFazendoClick() {
  // Needs the delivery page and a current order. The list is rebuilt when the new state was
  // stored, with the same order selected, so its colour and its column follow.
  if (Pagina() != TPagina::Delivery || NumeroVendaAtual().isEmpty()) return;
  const QString numero = NumeroVendaAtual();
  if (MelvoraDb->EstadoDelivery(numero, MelvoraDb->VendaX.Texto(QStringLiteral("empresa")),
                                QString::fromLatin1(RD::kFazendo)))
    MontaDelivery(numero);
}

// Follows the same path as `BtFazendoClick`. The order's earlier state is not asked about here.
void TRestaurante::BtViajandoClick() {
  if (Pagina() != TPagina::Delivery || NumeroVendaAtual().isEmpty()) return;
  const QString numero = NumeroVendaAtual();
  if (MelvoraDb->EstadoDelivery(numero, MelvoraDb->VendaX.Texto(QStringLiteral("empresa")),
                                QString::fromLatin1(RD::kViajando)))
    MontaDelivery(numero);
}

void TRestaurante::BtConcluidoClick() {
  TFormProceda& p = hub();
  if (Pagina() != TPagina::Delivery || NumeroVendaAtual().isEmpty()) return;
  // Two results are kept apart: a false return ends the click with nothing more done, while a true
  // return with `concluido` still false means there is no payment and brings up the message.
  bool concluido = false;
  if (!MelvoraDb->ConcluirDelivery(NumeroVendaAtual(), MelvoraDb->VendaX.Texto(QStringLiteral("empresa")),
                                   p.MultiEmpresa.Text == QLatin1String("S"), concluido))
    return;
  if (!concluido)
    MostrarMensagem(apelido() + QStringLiteral(", não é possível concluir pois não existem Pagamentos Associados !!!"),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, DbgDelivery);
  // Rebuilt without a number in both cases, so the selection goes to the first order of the list.
  MontaDelivery(QString());
}

void TRestaurante::BtCancelarPedidoClick() {
  TMelvoraDb& db = *MelvoraDb;
  if (NumeroVendaAtual().isEmpty() || db.VendaX.Vazio())
    MostrarMensagem(apelido() + QStringLiteral(", não existe pedido para ser cancelado !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0,
                    DbgDelivery);
  const QString numero = NumeroVendaAtual();
  // Two gates before anything is deleted, the question and then the release; failing either leaves
  // the order as it is.
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja cancelar o pedido [ ") + numero + QStringLiteral(" ] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  // Read while the order still exists; the text goes into the release and into the cancellation
  // itself.
  const QString cliente = db.VendaX.Texto(QStringLiteral("cliente"));
  if (!PedirLiberacao(QStringLiteral("Cancelamento de delivery"), QStringLiteral("melvoracanceladelivery"),
                      QStringLiteral("Cancelado delivery ") + numero + QLatin1Char(' ') + cliente, false, kRoxo, 0,
                      QString()))
    return;
  // Every item undone once (a removed one only deleted) and the order
  // deleted, as one write.
  db.ExcluirVenda(QStringLiteral("Cancelado delivery ") + numero + QLatin1Char(' ') + cliente);
  MontaDelivery(QString());
  TFormProceda::FocaControle(DbgDelivery);
}

// ---------------------------------------------------------------------------
// Cancelling items

void TRestaurante::ExcluirClick() {
  if (!MelvoraDb) return;
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // The refresh is stopped so that it does not change the current item while the cancellation is
  // under way.
  PararTimer(TempoRefresh);
  // Hands the item to the cancelling module with its table, sale, quantity, description, record
  // number and company. Without a module the result is false, which the callers take as not
  // cancelled.
  const auto cancelar = [&](const QString& mesa, const TRegistroEditavel& item) {
    if (!Vizinhos().ChamarModulo) return false;
    return Vizinhos().ChamarModulo(
        QStringLiteral("TMelvoraCancelaItem.Executar"),
        {mesa, item.Texto(QStringLiteral("numero")), N::TextoGeral(item.Numero(QStringLiteral("qtde"))),
         item.Texto(QStringLiteral("descricao")), QString::number(item.Recno()),
         item.Texto(QStringLiteral("empresa"))});
  };
  // The fast-food mode gets the first chance, with the same function; when it reports the click as
  // handled, the table and delivery paths are skipped.
  if (ExcluirFast(cancelar)) return;
  if (Pagina() == TPagina::Delivery) {
    if (db.VendaDet.Vazio()) return;
    // The table is passed empty, as a delivery has none. After a cancellation the order's header
    // is read again, and then the current record is loaded.
    if (cancelar(QString(), db.VendaDet)) db.VendaX.Atualizar();
    db.Scroll();
    return;
  }
  if (db.VendaDet.Vazio()) {
    // A table without items is only freed.
    const auto mesa = TSalaoDados(p.VarnelRede).LerMesa(MesaFocada(), p.EmpresaPadrao.Text);
    // A situation starting with L is left alone; any other table without items is released.
    if (mesa && !mesa->Situacao.startsWith(QLatin1Char('L'))) LiberarMesa();
  } else if (cancelar(MesaFocada(), db.VendaDet)) {
    db.Scroll();
    // When the last item is gone the refresh runs at once instead of waiting for the timer.
    if (db.VendaDet.Vazio()) TempoRefreshTimer();
  }
  // The timer resumes here if the table field has the focus; `SaidaClick` also starts it again.
  if (DbMesa->hasFocus()) AtivarTimerPorTag(TempoRefresh);
}

// The common way out of the floating panels, also reached by Esc in the payment panel. With the
// table field hidden and another page than the delivery showing, as at the counter, the focus is
// left where it is.
void TRestaurante::SaidaClick() {
  AtivarTimerPorTag(TempoRefresh);
  PnObservacaoCozinha->hide();
  PnTransferencia->hide();
  PnPreDelivery->hide();
  if (DbMesa->isVisible())
    FocarDbMesa();
  else if (Pagina() == TPagina::Delivery)
    TFormProceda::FocaControle(DbgDelivery);
}

// ---------------------------------------------------------------------------
// The delivery payment panel

void TRestaurante::montarPainelDelivery() {
  // The delivery page's buttons, above the order list.
  auto* barra = new QHBoxLayout;
  const auto botaoPedido = [&](const char* nome, const QString& texto, const QString& dica,
                               std::function<void()> acao) {
    QToolButton* b = botao(PgDelivery, nome, dica, texto, std::move(acao));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
  };
  // A new order by Alt+I too: the keys start on the order list.
  BtIncluirDelivery = botaoPedido("BtIncluirDelivery", QStringLiteral("&Incluir"),
                                  QStringLiteral("Incluir nova entrega"), [this] { BtIncluirDeliveryClick(); });
  BtFazendo = botaoPedido("BtFazendo", QStringLiteral("Fazendo"), QStringLiteral("Indica que está sendo preparado"),
                          [this] { BtFazendoClick(); });
  BtViajando = botaoPedido("BtViajando", QStringLiteral("Viajando"), QStringLiteral("Indica de está sendo entregue"),
                           [this] { BtViajandoClick(); });
  BtConcluido = botaoPedido("BtConcluido", QStringLiteral("Concluído"), QStringLiteral("Indica que esta concluído"),
                            [this] { BtConcluidoClick(); });
  BtCancelarPedido = botaoPedido("BtCancelarPedido", QStringLiteral("Cancelar"),
                                 QStringLiteral("Cancelamento do pedido"), [this] { BtCancelarPedidoClick(); });
  barra->addStretch(1);
  if (auto* l = qobject_cast<QVBoxLayout*>(PgDelivery->layout())) l->insertLayout(0, barra);
  // Selection is by whole row, one at a time, because a row stands for one order. Editing is off
  // since the cells are copies of `VendaX` and typing in them would change nothing there.
  DbgDelivery->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgDelivery->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgDelivery->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgDelivery->verticalHeader()->hide();
  connect(DbgDelivery, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    // Moving sideways within a row also raises this signal; comparing the rows avoids loading the
    // same order again.
    if (linha != anterior) rodar([this, linha] { DbgDeliveryLinha(linha); });
  });

  // A child of the window and not of the delivery page, so it can be centred over the whole hall.
  // It stays hidden until `ImpDeliveryClick` fills it.
  PnPreDelivery = new QFrame(this);
  PnPreDelivery->setObjectName(QStringLiteral("PnPreDelivery"));
  PnPreDelivery->setFrameShape(QFrame::Box);
  PnPreDelivery->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnPreDelivery);
  // The pointer is taken by reference, so the helper fills the class member itself. The object
  // name counts too: `CorSaida` goes by it, and "ValorPagoDelivery1" without the prefix "Valor" is
  // no number, so the fast-food payment rule passes this field by.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo, int linha) {
    e = new QLineEdit(PnPreDelivery);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    auto* r = new QLabel(rotulo, PnPreDelivery);
    r->setBuddy(e);
    g->addWidget(r, linha, 0);
    g->addWidget(e, linha, 1);
    LigarCampo(e);
  };
  const auto forma = [&](QComboBox*& c, const char* nome, const QString& rotulo, int linha) {
    c = new QComboBox(PnPreDelivery);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(180);
    auto* r = new QLabel(rotulo, PnPreDelivery);
    r->setBuddy(c);
    g->addWidget(r, linha, 0);
    g->addWidget(c, linha, 1);
    LigarCampo(c);
  };
  campo(EdPedidoDelivery, "EdPedidoDelivery", QStringLiteral("Pedido"), 0);
  // An order number is not an amount, so the right alignment given by the helper is undone.
  EdPedidoDelivery->setAlignment(Qt::AlignLeft);
  forma(FormaDelivery1, "FormaDelivery1", QStringLiteral("Forma de Pagamento 1"), 1);
  campo(ValorPagoDelivery1, "ValorPagoDelivery1", QStringLiteral("Valor Pagamento 1"), 2);
  forma(FormaDelivery2, "FormaDelivery2", QStringLiteral("Forma de Pagamento 2"), 3);
  campo(ValorPagoDelivery2, "ValorPagoDelivery2", QStringLiteral("Valor Pagamento 2"), 4);
  campo(ContraVale, "ContraVale", QStringLiteral("Contra Vale"), 5);
  campo(EdValorTroco, "EdValorTroco", QStringLiteral("Troco"), 6);
  PnPreDelivery->adjustSize();
  PnPreDelivery->hide();
}

// True means the key was used up here. Esc closes, Enter goes on to the next field, and Enter on
// the change confirms the payment and prints. Other keys return false and are left to the field.
bool TRestaurante::TeclaDelivery(QWidget* campo, QKeyEvent* k) {
  if (k->key() == Qt::Key_Escape) {
    SaidaClick();
    return true;
  }
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
  if (campo == EdValorTroco) {
    EdValorTrocoEnter();
    return true;
  }
  QWidget* const cadeia[] = {EdPedidoDelivery, FormaDelivery1,    ValorPagoDelivery1, FormaDelivery2,
                             ValorPagoDelivery2, ContraVale, EdValorTroco};
  // The order matches the rows of the panel. The last field has no successor and was treated
  // above, so the search stops one short and `i + 1` stays inside the array.
  for (size_t i = 0; i + 1 < std::size(cadeia); ++i)
    if (cadeia[i] == campo) {
      TFormProceda::FocaControle(cadeia[i + 1]);
      return true;
    }
  return false;
}

void TRestaurante::ValorPagoDelivery1Exit(QWidget* campo) {
  TMelvoraDb& db = *MelvoraDb;
  // Hiding the panel can also take the focus away from a field; nothing is to be recalculated
  // then.
  if (!PnPreDelivery->isVisible()) return;
  // 1. The order typed.
  const QString pedido = EdPedidoDelivery->text().trimmed();
  // The search works on fresh rows and leaves `VendaX` on the order found. It may be another one
  // than the row selected, because the operator can type a different number.
  if (db.VendaX.Ativo()) db.VendaX.Atualizar();
  for (db.VendaX.Primeiro(); !db.VendaX.Vazio() && !db.VendaX.Consulta.Eof(); db.VendaX.Consulta.Next())
    if (db.VendaX.Texto(QStringLiteral("numero")).compare(pedido, Qt::CaseInsensitive) == 0) break;
  // An order not found counts as a total of 0.
  const double total = db.VendaX.Vazio() || db.VendaX.Consulta.Eof() ? 0 : db.VendaX.Numero(QStringLiteral("total"));
  // 2.
  if (campo == ValorPagoDelivery1 || campo == ValorPagoDelivery2)
    qobject_cast<QLineEdit*>(campo)->setText(valorCampo(qobject_cast<QLineEdit*>(campo)));
  // 3. and 4.
  const RD::TValoresDelivery v = RD::ValoresDelivery(total, N::TextoParaValor(ValorPagoDelivery1->text()),
                                                     N::TextoParaValor(ValorPagoDelivery2->text()));
  // Both results are optional: a value the rule does not give leaves its field as typed.
  if (v.Troco) EdValorTroco->setText(N::TextoAgrupado(*v.Troco, 2, 18));
  if (v.Valor2) ValorPagoDelivery2->setText(N::TextoAgrupado(*v.Valor2, 2, 18));
}

void TRestaurante::ImpDeliveryClick() {
  // Opens the panel with the commonest case filled in, the whole order in cash. An order of 50
  // starts with "DINHEIRO" and 50,00 in the first payment, no second form, and 0,00 in the other
  // amounts, so pressing Enter through the fields is enough.
  TMelvoraDb& db = *MelvoraDb;
  if (Pagina() != TPagina::Delivery || db.VendaX.Vazio()) return;
  if (FormaDelivery1->count() == 0) EncheFormaPagamento();
  EdPedidoDelivery->setText(db.VendaX.Texto(QStringLiteral("numero")));
  // `findText` gives -1 when the list has no such form, and the combo is then left without a
  // selection.
  FormaDelivery1->setCurrentIndex(FormaDelivery1->findText(QStringLiteral("DINHEIRO")));
  ValorPagoDelivery1->setText(N::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")), 2, 18));
  EdValorTroco->setText(QStringLiteral("0,00"));
  ContraVale->setText(QStringLiteral("0,00"));
  ValorPagoDelivery2->setText(QStringLiteral("0,00"));
  FormaDelivery2->setCurrentIndex(-1);
  PnPreDelivery->raise();
  TFormProceda::CentralizaPainel(PnPreDelivery, ValorPagoDelivery1, width(), height(), true);
}

void TRestaurante::EdValorTrocoEnter() {
  // Confirms the payment: finds the order typed, stores in it what the customer pays with, checks
  // the forms and amounts, and prints. Off the delivery page, or with an unknown number, `total`
  // stays 0 and goes to the check as such.
  TMelvoraDb& db = *MelvoraDb;
  const double valor1 = N::TextoParaValor(ValorPagoDelivery1->text());
  const double valor2 = N::TextoParaValor(ValorPagoDelivery2->text());
  double total = 0;
  if (Pagina() == TPagina::Delivery) {
    // The order typed: what the customer pays with stored in it.
    if (db.VendaX.Ativo()) db.VendaX.Atualizar();
    const QString pedido = EdPedidoDelivery->text().trimmed();
    // The search leaves `VendaX` on the order typed, which is also the record the slip is printed
    // from.
    for (db.VendaX.Primeiro(); !db.VendaX.Vazio() && !db.VendaX.Consulta.Eof(); db.VendaX.Consulta.Next())
      if (db.VendaX.Texto(QStringLiteral("numero")).compare(pedido, Qt::CaseInsensitive) == 0) break;
    if (!db.VendaX.Vazio() && !db.VendaX.Consulta.Eof()) {
      total = db.VendaX.Numero(QStringLiteral("total"));
      const qint64 recno = db.VendaX.Recno();
      // Payments of 30 and 20 are stored as 50,00. An order with a total of zero is not written.
      if (total > 0 && db.PagoComDelivery(recno, N::Arredonda2(valor1 + valor2))) {
        db.VendaX.Atualizar();
        // Reading the rows again may lose the position; the slip needs this same order as the
        // current one.
        db.VendaX.IrPara(recno);
      }
    }
  }
  const auto recusa = RD::ConferirDelivery(total, FormaDelivery1->currentText(), valor1,
                                           FormaDelivery2->currentText(), valor2);
  if (recusa) {
    // The rule tells which field is at fault: 1 and 2 are the two forms, anything else goes to the
    // first amount.
    QWidget* foco = recusa->Campo == 1 ? static_cast<QWidget*>(FormaDelivery1)
                    : recusa->Campo == 2 ? static_cast<QWidget*>(FormaDelivery2)
                                         : static_cast<QWidget*>(ValorPagoDelivery1);
    MostrarMensagem(apelido() + recusa->Texto, kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0,
                    foco);
    // The panel stays open with what was typed, ready to be corrected.
    return;
  }
  PrintDelivery();
}

// ---------------------------------------------------------------------------
// The slip

void TRestaurante::PrintDelivery() {
  // Hiding keeps the fields' contents, which the slip and the voucher still read. Without a
  // pre-bill paper there is no slip, but a voucher amount above zero is printed all the same.
  PnPreDelivery->hide();
  if (!PreContaPapel.isEmpty()) ImprimirDelivery(PreContaPapel);
  if (N::TextoParaValor(ContraVale->text()) > 0) ImprimirContraVale(NumeroVendaAtual(), ContraVale->text());
  TFormProceda::FocaControle(DbgDelivery);
}

void TRestaurante::ImprimirDelivery(const QString& papel) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // The paper decides the route: "Lx 300" goes raw to the program's current printer, a Bematech
  // thermal model goes through `ImprimirTermica`, and the rest go raw to the pre-bill printer.
  const bool lx300 = papel == QLatin1String("Lx 300");
  // A setting of zero or less still prints one copy.
  const int vias = std::max(1, m_ajustes.ViasDelivery);
  if (lx300 && !ImpressoraPadraoPreConta.trimmed().isEmpty() &&
      p.VerificarImpressora(ImpressoraPadraoPreConta.trimmed(), QStringLiteral("S")))
    p.SelecionarImpressora(ImpressoraPadraoPreConta.trimmed());
  // Number and company are fixed before the loop, so each copy is of the same order.
  const QString numero = db.VendaX.Texto(QStringLiteral("numero"));
  const QString empresa = db.VendaX.Texto(QStringLiteral("empresa"));
  for (int via = 1; via <= vias; ++via) {
    // A new slip for each copy: the items and receipts are appended, and a slip kept from the copy
    // before would list them twice.
    RD::TSlipDelivery s;
    s.Lx300 = lx300;
    s.Topo = m_ajustes.LinhasTopo;
    s.Rodape = m_ajustes.LinhasRodape;
    s.Empresa = p.NomeEmpresa.Text;
    s.Endereco1 = p.EnderecoEmpresa1.Text;
    s.Endereco2 = p.EnderecoEmpresa2.Text;
    s.Cliente = db.VendaX.Texto(QStringLiteral("cliente"));
    // Each copy reads the customer and the items again.
    try {
      TConsulta c(&p.VarnelRede);
      // The order holds the customer's name and not a code, so the record is found by `Fantasia`;
      // of several with the same name one is taken. When there is none the address fields stay
      // empty and the slip goes on.
      c.SetSQL(QStringLiteral("select endereco,bairro,EnderecoCob,historico,referencia,foneresidencial,FoneComercial "
                              "from cliente where Fantasia=:c limit 0,1"));
      c.ParamByName(QStringLiteral("c")) = s.Cliente;
      c.Open();
      if (!c.Eof()) {
        s.Endereco = c.Fields(0).AsString();
        s.Bairro = c.Fields(1).AsString();
        s.EnderecoCob = c.Fields(2).AsString();
        s.Historico = c.Fields(3).AsString();
        s.Referencia = c.Fields(4).AsString();
        s.FoneResidencial = c.Fields(5).AsString();
        s.FoneComercial = c.Fields(6).AsString();
      }
      TConsulta d(&p.VarnelRede);
      // `coalesce` lets items without a company match an order whose company reads as empty. The
      // subquery brings the product's subgroup with its own limit, so a code repeated in the stock
      // table does not double the item. The order by record keeps the items as they were entered.
      d.SetSQL(QStringLiteral("select d.qtde,d.precovenda,d.total,d.descricao,d.detalhada,d.lote,(select e.subgrupo "
                              "from estoque e where e.codigo=d.codigo limit 0,1) from vendadet d where d.numero=:n "
                              "and coalesce(d.empresa,'')=:e order by d.recno"));
      d.ParamByName(QStringLiteral("n")) = numero;
      d.ParamByName(QStringLiteral("e")) = empresa;
      d.Open();
      for (; !d.Eof(); d.Next())
        s.Itens.push_back({d.Fields(0).AsFloat(), d.Fields(1).AsFloat(), d.Fields(2).AsFloat(),
                           d.Fields(3).AsString(), d.Fields(4).AsString(), d.Fields(5).AsString(),
                           d.Fields(6).AsString()});
      // The two layouts take the number from different places: the current sale for "Lx 300", the
      // panel's field for the others. When it is empty no receipts are looked up.
      const QString documento = lx300 ? NumeroVendaAtual() : EdPedidoDelivery->text().trimmed();
      s.ComPedido = !documento.isEmpty();
      if (s.ComPedido) {
        TConsulta cx(&p.VarnelRede);
        // Receipts are those of the order itself or of its parts: for 123 both "123" and "123-1"
        // match, but "1234" does not, because its first four characters are not "123-".
        cx.SetSQL(QStringLiteral("select valor,formapagamento from caixa where documento=:d or "
                                 "left(documento,length(:d)+1)=concat(:d,'-') order by recno"));
        cx.ParamByName(QStringLiteral("d")) = documento;
        cx.Open();
        for (; !cx.Eof(); cx.Next()) s.Caixa.push_back({cx.Fields(0).AsFloat(), cx.Fields(1).AsString()});
      }
    } catch (const ErroBanco& e) {
      // A failed read is logged and the slip is still printed with what had been read until then.
      p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    }
    s.MotoBoy = NomeVendedor->text().trimmed();
    s.Data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    s.Hora = p.HoraDisplay.Text;
    s.Operador = NomeUsuario->text();
    s.Numero = numero;
    if (m_ajustes.TempoEntrega > 0) {
      // The server's clock of the writes (the hub's own time is the workstation's).
      const QTime hora = (db.Relogio ? db.Relogio() : QDateTime::currentDateTime()).time();
      // The forecast is worked out from hour, minute and the delivery time in the settings; a time
      // of zero leaves it off the slip. When no `Relogio` is set, the workstation's clock serves.
      s.Chegada = RD::ChegadaPrevista(hora.hour(), hora.minute(), m_ajustes.TempoEntrega);
    }
    s.FracaoPizza = m_ajustes.FracaoPizza;
    s.MaiorValorPizza = m_ajustes.MaiorValorPizza;
    s.Decimais = N::DecimaisConfigurados();
    s.Total = db.VendaX.Numero(QStringLiteral("total"));
    s.IcmsFrete = db.VendaX.Numero(QStringLiteral("icmsfrete"));
    // Forms and amounts come from the hidden panel's fields and not from the database, so those
    // fields must still hold the confirmed payment while the copies are printed.
    s.Forma1 = FormaDelivery1->currentText();
    s.Forma2 = FormaDelivery2->currentText();
    s.Valor1 = N::TextoParaValor(ValorPagoDelivery1->text());
    s.Valor2 = N::TextoParaValor(ValorPagoDelivery2->text());
    s.Troco = N::TextoParaValor(EdValorTroco->text());
    s.Rodape3 = {Fiscal01, Fiscal02, Fiscal03};
    s.Via = via;
    s.Vias = vias;
    const QStringList linhas = RD::LinhasSlipDelivery(s);
    if (!lx300 && EfetivarPagamento::ModeloBematechTermico(papel)) {
      // `MemoApoio` belongs to the program's main form and carries the lines to the thermal print,
      // so it has to be filled right before the call.
      p.MemoApoio = linhas;
      ImprimirTermica(papel);
    } else {
      // The dot-matrix layout goes to the program's current printer.
      ImprimirRawSalao(linhas, lx300 ? QString() : ImpressoraPadraoPreConta);
    }
    // Without a cutter the message holds the program after each copy, so the paper can be cut
    // before the next one. With two copies it appears twice, the last one included; a single copy
    // brings no message.
    if (vias > 1 && !m_ajustes.ImpressoraGuilhotina)
      MostrarMensagem(apelido() + QStringLiteral(", Corte o papel da impressão via [ ") + QString::number(via) +
                          QStringLiteral(" ] !!!"),
                      kAtencao, QStringLiteral("ERRO"));
  }
  // The note field served as scratch for the items' notes.
  LimparEdObsCozinha();
}
