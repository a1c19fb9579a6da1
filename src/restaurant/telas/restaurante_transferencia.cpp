// A table's consumption moved to another table (the panel
// `PnTransferencia`, under release) and one item moved through the item
// transfer dialog.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_transfere_item.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RP = RegrasPagamentoMesa;

// Builds the transfer panel and leaves it hidden until BtTransferenciaMesaClick shows it.
void TRestaurante::montarPainelTransferencia() {
  PnTransferencia = new QFrame(this);
  PnTransferencia->setObjectName(QStringLiteral("PnTransferencia"));
  PnTransferencia->setFrameShape(QFrame::Box);
  PnTransferencia->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnTransferencia);
  l->addWidget(new QLabel(QStringLiteral("  Transferir Mesa"), PnTransferencia));
  auto* campos = new QHBoxLayout;
  // The member is passed by reference to the pointer and is assigned before LigarCampo receives
  // the field.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo) {
    e = new QLineEdit(QStringLiteral("001"), PnTransferencia);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(70);
    auto* r = new QLabel(rotulo, PnTransferencia);
    r->setBuddy(e);
    campos->addWidget(r);
    campos->addWidget(e);
    LigarCampo(e);
  };
  campo(TransfereMesaOrigem, "TransfereMesaOrigem", QStringLiteral("Mesa Origem"));
  campo(TransfereMesaDestino, "TransfereMesaDestino", QStringLiteral("Mesa Destino"));
  campo(TransfereMesaOcupante, "TransfereMesaOcupante", QStringLiteral("Ocupantes"));
  // The lambda starts each field at "001", which suits a table but not a number of people.
  TransfereMesaOcupante->clear();
  l->addLayout(campos);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  BtTransfereSiga = new QPushButton(QStringLiteral("Enter"), PnTransferencia);
  BtTransfereSiga->setObjectName(QStringLiteral("BtTransfereSiga"));
  BtTransfereSiga->setToolTip(QStringLiteral("Executar"));
  BtTransfereSaida = new QPushButton(QStringLiteral("Esc"), PnTransferencia);
  BtTransfereSaida->setObjectName(QStringLiteral("BtTransfereSaida"));
  for (QPushButton* b : {BtTransfereSiga, BtTransfereSaida}) {
    // The buttons take no focus, so clicking one leaves it in the field being typed and Tab moves
    // among the fields.
    b->setFocusPolicy(Qt::NoFocus);
    botoes->addWidget(b);
  }
  l->addLayout(botoes);
  connect(BtTransfereSiga, &QPushButton::clicked, this, [this] { rodar([this] { BtTransfereSigaClick(); }); });
  connect(BtTransfereSaida, &QPushButton::clicked, this, [this] { rodar([this] { BtTransfereSaidaClick(); }); });
  setTabOrder(TransfereMesaOrigem, TransfereMesaDestino);
  setTabOrder(TransfereMesaDestino, TransfereMesaOcupante);
  PnTransferencia->hide();
}

// Opens the panel with the hall's table as origin and a blank destination. The refresh timer is
// stopped here, and each path that closes the panel starts it again through AtivarTimerPorTag.
void TRestaurante::BtTransferenciaMesaClick() {
  TransfereMesaOrigem->setText(DbMesa->text());
  TransfereMesaDestino->clear();
  PararTimer(TempoRefresh);
  // The size is settled first, because the centring that follows depends on it.
  PnTransferencia->adjustSize();
  PnTransferencia->raise();
  TFormProceda::CentralizaPainel(PnTransferencia, TransfereMesaOrigem, width(), height(), true);
}

void TRestaurante::BtTransfereSaidaClick() {
  PnTransferencia->hide();
  AtivarTimerPorTag(TempoRefresh);
  FocarDbMesa();
}

// Moves the whole consumption of one table to another. Both tables are read and checked, a release
// is asked for, and TransferirMesa then does the move and reports its own result. A refusal keeps
// the panel open with the focus on the field at fault.
void TRestaurante::BtTransfereSigaClick() {
  using R = TTransferenciaMesa::TResultado;
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // Both codes are brought to the form MesaDoPagamento gives and written back, so the fields, the
  // messages and the reads agree.
  const QString origem = RP::MesaDoPagamento(TransfereMesaOrigem->text());
  const QString destino = RP::MesaDoPagamento(TransfereMesaDestino->text());
  TransfereMesaOrigem->setText(origem);
  TransfereMesaDestino->setText(destino);
  // Shows the message and then puts the focus on the given field. It returns nothing, which is
  // what lets the refusals below be written as a single return.
  const auto parar = [&](const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco) {
    MostrarMensagem(apelido() + texto, titulo, tipo);
    TFormProceda::FocaControle(foco);
  };
  const auto preConta = [&](const QString& mesa, QWidget* foco) {
    parar(QStringLiteral(", mesa [") + mesa + QStringLiteral("] em pré-conta impossível transferir  !!!"),
          QStringLiteral("Operação Incorreta"), QStringLiteral("OK"), foco);
  };
  TSalaoDados salao(p.VarnelRede);
  const auto lidaO = salao.LerMesa(origem, p.EmpresaPadrao.Text);
  const auto lidaD = salao.LerMesa(destino, p.EmpresaPadrao.Text);
  // A state starting with "C" is a table in pre-bill. It is tested before the release so that no
  // password is asked for a move that cannot go ahead. A table that was not found passes here and
  // is caught further down.
  if (lidaO && lidaO->Situacao.startsWith(QLatin1Char('C'))) return preConta(origem, TransfereMesaOrigem);
  if (lidaD && lidaD->Situacao.startsWith(QLatin1Char('C'))) return preConta(destino, TransfereMesaDestino);
  if (!PedirLiberacao(QStringLiteral("Transferência de mesa"), QStringLiteral("TransferirMesa"),
                      QStringLiteral("Liberada Transferência de mesa ") + origem + QStringLiteral(" para mesa ") +
                          destino,
                      false, CorMensagem::Vermelho, 0, QString()))
    return;
  const QString erro = QStringLiteral("ERRO");
  // Compared in the converted form, so two ways of typing that become the same code count as one
  // table.
  if (origem == destino)
    return parar(QStringLiteral(", Mesa destino não pode ser igual a mesa origem. Verifique !!!"), kAtencao, erro,
                 TransfereMesaDestino);
  if (!lidaD)
    return parar(QStringLiteral(", Mesa destino [") + destino + QStringLiteral("] não Existe. Verifique !!!"), kAtencao,
                 erro, TransfereMesaDestino);
  if (!lidaO)
    return parar(QStringLiteral(", Mesa Origem [") + origem + QStringLiteral("] não existe. Verifique !!!"), kAtencao,
                 erro, TransfereMesaOrigem);
  // A state starting with "L" is a free table, which has nothing to move.
  if (lidaO->Situacao.startsWith(QLatin1Char('L')))
    return parar(QStringLiteral(", Mesa Origem [") + origem +
                     QStringLiteral("] está livre não existe dados para transferir. Verifique !!!"),
                 kAtencao, erro, TransfereMesaOrigem);
  // Shared by the two endings where the origin has nothing left: the user agreed to free it, or
  // the move itself found it free or without a sale.
  const auto fimOrigemLivre = [&] {
    // Nothing left to move: the origin freed, the map drawn again.
    PnTransferencia->hide();
    AtivarTimerPorTag(TempoRefresh);
    MontaMesa(DbMesa);
    SetaMesaPerifericaNovo(MesaFocada());
    FocarDbMesa();
  };
  // The table is not free but has no sale yet. There is nothing to transfer, so the user is asked
  // whether to free it; any answer other than "SIM" returns to the origin field.
  if (lidaO->NumeroVenda.isEmpty()) {
    if (MostrarMensagem(apelido() + QStringLiteral(", Mesa Origem [") + origem +
                            QStringLiteral("] ainda não consumiu nada deseja que eu a torne Livre ?"),
                        kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
      TFormProceda::FocaControle(TransfereMesaOrigem);
      return;
    }
    // If freeing fails, the panel stays open as it was.
    if (db.LiberarMesa(origem)) fimOrigemLivre();
    return;
  }
  // The origin's pre-bill first, when the shop prints one at every move.
  const bool impressa = TMelvoraPreconta::PreContaDaTroca(origem, lidaO->NumeroVenda, destino);
  const TTransferenciaMesa t = db.TransferirMesa(origem, destino, p.EmpresaPadrao.Text, impressa);
  // The states are judged again from the move's own result, since the tables read above may have
  // changed while the release was being given.
  switch (t.Resultado) {
    case R::Feita:
      break;
    case R::OrigemEmPreConta:
      return preConta(origem, TransfereMesaOrigem);
    case R::DestinoEmPreConta:
      return preConta(destino, TransfereMesaDestino);
    case R::OrigemLivre:
    case R::OrigemSemVenda:
      // Freed or emptied by another station meanwhile.
      MostrarMensagem(apelido() + QStringLiteral(", Mesa Origem [") + origem +
                          QStringLiteral("] está livre não existe dados para transferir. Verifique !!!"),
                      kAtencao, erro);
      return fimOrigemLivre();
    // No message is shown here and the panel stays open, so the move can be tried again.
    case R::Falhou:
      return;
    // The results not named above are reported as a missing destination.
    default:
      return parar(QStringLiteral(", Mesa destino [") + destino + QStringLiteral("] não Existe. Verifique !!!"),
                   kAtencao, erro, TransfereMesaDestino);
  }
  PnTransferencia->hide();
  AtivarTimerPorTag(TempoRefresh);
  DefinirMesaFocada(destino);
  MontaMesa(DbMesa);
  // Set again after the map is drawn, so that the destination is the focused table for the steps
  // below whatever the drawing did to the focus.
  DefinirMesaFocada(destino);
  db.Scroll();
  // This needs the destination focused already, because the button's state is read from the
  // focused table.
  DefineBotaoServico(destino);
  // The destination in the table field, selected: the next table typed
  // replaces it.
  FocarDbMesa();
}

// Hands the current item to the transfer dialog through the neighbour hook, and does nothing when
// no hook is installed. A move ends with the destination shown; otherwise the same bill is drawn
// again.
void TRestaurante::BtTransferenciaItemClick() {
  TMelvoraDb& db = *MelvoraDb;
  if (!Vizinhos().ChamarModulo) return;
  const TRegistroEditavel& item = db.VendaDet;
  // The arguments are read by position, so their order is part of the contract with the dialog.
  // With no items in the bill the record number goes as 0.
  const bool moveu = Vizinhos().ChamarModulo(
      QStringLiteral("TMelvoraTransfereItem.Executar"),
      {MesaFocada(), item.Texto(QStringLiteral("empresa")), item.Texto(QStringLiteral("numero")),
       QString::number(item.Vazio() ? 0 : item.Recno()), RotinasNumero::TextoGeral(item.Numero(QStringLiteral("qtde"))),
       item.Texto(QStringLiteral("descricao")), item.Texto(QStringLiteral("codigo")), NomeVendedor->text().trimmed(),
       NomeCliente().trimmed(), QStringLiteral("salao")});
  // A moved item: the map drawn again (the origin may be free now) and the
  // destination shown.
  if (moveu && !TMelvoraTransfereItem::UltimoDestino.isEmpty()) {
    // Copied from the dialog's static member before the redraw, so the steps below keep working on
    // the same table.
    const QString destino = TMelvoraTransfereItem::UltimoDestino;
    DefinirMesaFocada(destino);
    MontaMesa(DbMesa);
    DefinirMesaFocada(destino);
    db.Scroll();
    DefineBotaoServico(destino);
    FocarDbMesa();
    return;
  }
  // Without a move, or without a known destination, the items are still reread before the bill is
  // drawn.
  if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
  MontaVenda();
}
