/*
 * Moves a quantity of one launched item from one table to another, either through a dialog at the
 * workstation or, for a tablet, without showing it. Executar stores the item's data, fills the
 * fields and then shows the dialog or runs BtTransfereItemSigaClick directly. That method checks
 * the input, hands a TTransferenciaItem to the database layer and turns each outcome into an
 * answer. Refusals go through recusar, which picks a message box or the caller's result string.
 * Executar must run first, because the click method relies on the members it stores.
 */
#include "restaurant/telas/melvora_transfere_item.h"

#include <QLineEdit>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "restaurant/regras/melvora_regras.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/produto_venda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// One value for all instances, so the last destination outlives the dialog that set it. Tablet
// transfers leave it unchanged.
QString TMelvoraTransfereItem::UltimoDestino;

TMelvoraTransfereItem::TMelvoraTransfereItem()
    : TDialogoItemMelvora(QStringLiteral("MelvoraTransfereItem"), QStringLiteral("Transferência de ítem"),
                          QStringLiteral("Transferência de Ítem"), "BtTransfereItemSiga", "BtTransfereItemSaida") {
  MesaTransfereItemOrigem = Campo("MesaTransfereItemOrigem", QStringLiteral("Mesa Origem"), true, 70);
  EdItemTransferir = Campo("EdItemTransferir", QStringLiteral("Ítem a Transferir"), true, 320);
  EdItemTransferir->clear();
  MesaTransfereItemDestino = Campo("MesaTransfereItemDestino", QStringLiteral("Mesa Destino"), false, 70);
  TransferenciaItemQtde = Campo("TransferenciaItemQtde", QStringLiteral("Qtde"), false, 90);
  TransferenciaItemQtde->clear();
  TransferenciaItemOcupantes = Campo("TransferenciaItemOcupantes", QStringLiteral("Ocupantes"), false, 70);
  TransferenciaItemOcupantes->clear();
  // Enter walks destination, quantity, occupants, and on the last field starts the transfer, so
  // the form can be completed without the mouse.
  AoEnter(MesaTransfereItemDestino, [this] { TFormProceda::FocaControle(TransferenciaItemQtde); });
  AoEnter(TransferenciaItemQtde, [this] { TFormProceda::FocaControle(TransferenciaItemOcupantes); });
  AoEnter(TransferenciaItemOcupantes, [this] { BtTransfereItemSigaClick(); });
}

// Callers pass texts that begin with a comma and a space, because at the workstation the user's
// name is put in front. For a tablet those two characters are cut and the first letter raised: ",
// a mesa [005]..." becomes "A mesa [005]...". The tablet path returns before any message box or
// focus change. A null foco leaves the focus alone, for refusals after which the dialog closes.
void TMelvoraTransfereItem::recusar(const QString& texto, const QString& titulo, const QString& tipo,
                                    QWidget* foco) {
  if (tablet()) {
    // The device's answer: the text without the user's name before it.
    QString resposta = texto.mid(2);
    if (!resposta.isEmpty()) resposta[0] = resposta[0].toUpper();
    if (m_resultado) *m_resultado = resposta;
    return;
  }
  MostrarMensagem(apelido() + texto, titulo, tipo);
  if (foco) TFormProceda::FocaControle(foco);
}

void TMelvoraTransfereItem::Executar(const QString& origem, const QString& destino, const QString& codigo,
                                     const QString& descricao, const QString& qtde, const QString& modo,
                                     const QString& cliente, const QString& garcom, const QString& recno,
                                     const QString& numero, const QString& empresa, QString& resultado) {
  m_modo = modo;
  // Only the address is kept, so the caller's string must live as long as this dialog may write to
  // it.
  m_resultado = &resultado;
  // At the workstation an empty result therefore means that nothing was transferred. A tablet
  // caller's string keeps its content until a refusal overwrites it.
  if (!tablet()) resultado.clear();
  if (codigo.isEmpty()) {
    if (!tablet())
      MostrarMensagem(apelido() + QStringLiteral(", não existem itens lançados para transferir !!!"), kOperacaoIncorreta,
                      QStringLiteral("OK"));
    close();
    return;
  }
  m_codigo = codigo;
  m_descricao = descricao;
  m_cliente = cliente;
  m_garcom = garcom;
  m_recno = recno.toLongLong();
  m_numero = numero;
  m_empresa = empresa;
  // The launched quantity, kept as the ceiling for what the user may type later.
  m_qtde = RotinasNumero::TextoParaValor(qtde);
  MesaTransfereItemOrigem->setText(origem);
  EdItemTransferir->setText(descricao);
  MesaTransfereItemDestino->clear();
  TransferenciaItemQtde->setText(qtde);
  // The tablet supplies the destination up front, so the same click method runs at once with the
  // quantity passed in. The early checks below are skipped, and TransferirItem reports the state
  // of the tables instead.
  if (tablet()) {
    MesaTransfereItemDestino->setText(destino);
    BtTransfereItemSigaClick();
    close();
    return;
  }
  TFormProceda& p = hub();
  TSalaoDados salao(p.VarnelRede);
  // Checked before showing, so the user does not fill in a form that cannot succeed. The transfer
  // can still report the same state later, since the table may change while the dialog is open.
  const auto mesa = salao.LerMesa(origem, p.EmpresaPadrao.Text);
  if (mesa && mesa->Situacao.startsWith(QLatin1Char('C'))) {
    MostrarMensagem(apelido() + QStringLiteral(", a mesa [") + origem +
                        QStringLiteral("] está em pré conta, ative a mesa primeiro !!!"),
                    kOperacaoIncorreta, QStringLiteral("OK"));
    close();
    return;
  }
  // An item whose type is not found counts as an empty text here and goes on to the dialog.
  if (salao.TipoDoItem(m_recno).value_or(QString()) == QLatin1String("R")) {
    MostrarMensagem(apelido() + QStringLiteral(", este ítem está excluído e não pode ser transferido !!!"), kOperacaoIncorreta,
                    QStringLiteral("OK"));
    close();
    return;
  }
  Mostrar(MesaTransfereItemDestino);
}

void TMelvoraTransfereItem::BtTransfereItemSigaClick() {
  using R = TItemTransferido::TResultado;
  TFormProceda& p = hub();
  const QString origem = MesaTransfereItemOrigem->text();
  // The normalised number goes back into the field, so the lookup, the messages and the transfer
  // all use the same text.
  const QString destino = RegrasMelvora::MesaTresDigitos(MesaTransfereItemDestino->text());
  MesaTransfereItemDestino->setText(destino);
  const QString qtdeTexto = TransferenciaItemQtde->text().trimmed();
  const double qtde = RotinasNumero::TextoParaValor(qtdeTexto);
  TSalaoDados salao(p.VarnelRede);
  const QString erro = QStringLiteral("ERRO"), ok = QStringLiteral("OK");
  if (!tablet()) {
    // The small margin absorbs floating-point rounding: with 2.5 launched, typing 2.5 passes and
    // 2.6 is refused.
    if (qtde > m_qtde + 1e-9)
      return recusar(QStringLiteral(", quantidade não pode ser maior que o lançado no ítem !!!"), kOperacaoIncorreta, ok,
                     TransferenciaItemQtde);
    if (!VerificaQuantidadeInteira(p.EmpresaPadrao.Text, m_codigo, qtdeTexto))
      return TFormProceda::FocaControle(TransferenciaItemQtde);
    // Read once and used on both sides of the release request: the pre-bill state is tested before
    // it, the table's existence after it. The reading may be out of date by then, which is why the
    // outcomes below repeat both cases.
    const auto lida = salao.LerMesa(destino, p.EmpresaPadrao.Text);
    if (lida && lida->Situacao.startsWith(QLatin1Char('C')))
      return recusar(QStringLiteral(", mesa [") + destino + QStringLiteral("] em pré-conta impossível transferir  !!!"),
                     kOperacaoIncorreta, ok, MesaTransfereItemDestino);
    // Without the release the method just returns, leaving the dialog open with its fields as
    // typed.
    if (!PedirLiberacao(QStringLiteral("Senha para Transferir Ítem"), QStringLiteral("transferiritem"),
                        QStringLiteral("Liberada Transferência item Venda ") + m_numero + QLatin1Char(' ') + origem +
                            QStringLiteral("  ") + m_descricao,
                        true, kRoxoLiberacao, 0, QString()))
      return;
    if (!lida)
      return recusar(QStringLiteral(", Mesa [") + destino +
                         QStringLiteral("] não Existe ou não está disponível em tela. Verifique !!!"),
                     kAtencao, erro, MesaTransfereItemDestino);
  }
  // A quantity of nothing moves nothing, whoever asks.
  if (qtde <= 0)
    return recusar(tablet() ? QStringLiteral(", quantidade tem que ser maior que zero !!!")
                            : QStringLiteral(", quantidade não pode ser menor ou igual a zero !!!"),
                   kOperacaoIncorreta, ok, TransferenciaItemQtde);
  // Shows the parsed number, the very value that is transferred, in place of the typed text.
  TransferenciaItemQtde->setText(RotinasNumero::TextoGeral(qtde));
  TTransferenciaItem t;
  t.Origem = origem;
  t.Destino = destino;
  t.NumeroOrigem = m_numero;
  t.EmpresaItem = m_empresa;
  t.Cliente = m_cliente;
  t.Garcom = m_garcom;
  t.Recno = m_recno;
  t.Qtde = qtde;
  // An empty or non-numeric text gives 0.
  t.Ocupantes = TransferenciaItemOcupantes->text().trimmed().toInt();
  // The outcome decides whether the dialog survives: a problem with the destination keeps it open
  // with the focus there, while a problem with the source table or the item closes it, since no
  // other input would help.
  const TItemTransferido r = GarantirMelvoraDb().TransferirItem(t);
  switch (r.Resultado) {
    case R::Feito:
      break;
    case R::OrigemEmPreConta:
      recusar(QStringLiteral(", a mesa [") + origem + QStringLiteral("] está em pré conta, ative a mesa primeiro !!!"),
              kOperacaoIncorreta, ok, nullptr);
      close();
      return;
    case R::DestinoEmPreConta:
      return recusar(QStringLiteral(", mesa [") + destino + QStringLiteral("] em pré-conta impossível transferir  !!!"),
                     kOperacaoIncorreta, ok, MesaTransfereItemDestino);
    case R::DestinoInexistente:
      return recusar(QStringLiteral(", Mesa [") + destino +
                         QStringLiteral("] não Existe ou não está disponível em tela. Verifique !!!"),
                     kAtencao, erro, MesaTransfereItemDestino);
    // The equality of the two tables is not tested before this point, so this outcome is the one
    // that catches it.
    case R::MesmaMesa:
      return recusar(QStringLiteral(", Mesa destino não pode ser igual a mesa origem. Verifique !!!"), kAtencao, erro,
                     MesaTransfereItemDestino);
    case R::ItemMudou:
      // Removed, moved or lowered by another station meanwhile.
      recusar(QStringLiteral(", o ítem foi alterado por outro terminal, verifique !!!"), kOperacaoIncorreta, ok, nullptr);
      close();
      return;
    // The workstation dialog stays open for another try and its result remains empty.
    case R::Falhou:
      // The write was refused and the user told.
      if (tablet() && m_resultado) *m_resultado = QStringLiteral("Nao Concluido !!!");
      return;
  }
  // Success hands the destination back to the workstation caller. A tablet caller gets no text
  // from here, so its string changes only when something was refused or failed.
  if (!tablet()) {
    UltimoDestino = destino;
    if (m_resultado) *m_resultado = destino;
  }
  close();
}
