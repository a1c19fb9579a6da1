/*
 * Cancels all or part of one sale item. Executar keeps the item's identity in the private members,
 * checks the sale, the item and the table, and opens the modal dialog once they pass.
 * BtCancelarSigaClick then compares the typed quantity with the one launched, asks for
 * confirmation and a release, and hands a TCancelamentoItem to the data module. The item's and
 * table's states are judged twice, before the dialog opens and in the result of CancelarItem,
 * because another terminal can change them while the dialog waits.
 */
#include "restaurant/telas/melvora_cancela_item.h"

#include <QLineEdit>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

TMelvoraCancelaItem::TMelvoraCancelaItem()
    : TDialogoItemMelvora(QStringLiteral("MelvoraCancelaItem"), QStringLiteral("Cancelamento de ítem"),
                          QStringLiteral("Cancelamento de Ítem"), "BtCancelarSiga", "BtTransfereItemSaida") {
  EdDescricao = Campo("EdDescricao", QStringLiteral("Produto"), true, 320);
  EdDescricao->clear();
  EdMesa = Campo("EdMesa", QStringLiteral("Mesa"), true, 70);
  EdQtde = Campo("EdQtde", QStringLiteral("Qtde"), false, 90);
  EdQtde->clear();
  AoEnter(EdMesa, [this] { TFormProceda::FocaControle(EdQtde); });
  AoEnter(EdQtde, [this] { BtCancelarSigaClick(); });
}

void TMelvoraCancelaItem::Executar(const QString& mesa, const QString& numero, const QString& empresa,
                                   const QString& recno, const QString& descricao, const QString& qtde,
                                   QString& resultado) {
  // The members are filled before Mostrar, which blocks until the dialog closes;
  // BtCancelarSigaClick works from them while it is open.
  m_mesa = mesa;
  m_numero = numero;
  m_qtdeTexto = qtde;
  m_empresa = empresa;
  // Text that is not a number gives record 0.
  m_recno = recno.toLongLong();
  // Set first, so a refusal or a freed table just has to clear it.
  resultado = QStringLiteral("ok");
  MostrarCampo(EdMesa, !mesa.isEmpty());
  const QString ok = QStringLiteral("OK");
  const auto recusar = [&](const QString& texto) {
    MostrarMensagem(apelido() + texto, kOperacaoIncorreta, ok);
    resultado.clear();
    close();
  };
  const QString semItens = QStringLiteral(", não existem itens lançados para excluir !!!");
  if (numero.trimmed().isEmpty()) return recusar(semItens);
  TFormProceda& p = hub();
  TSalaoDados salao(p.VarnelRede);
  // An empty sale may still hold its table. "SIM" frees the table and ends here; another answer
  // goes on to the usual refusal.
  if (!salao.VendaTemItens(numero, empresa)) {
    if (MostrarMensagem(apelido() + QStringLiteral(", deseja liberar a mesa [") + mesa +
                            QStringLiteral("] para outro atendimento ?"),
                        kResponda, QStringLiteral("?")) == QLatin1String("SIM")) {
      GarantirMelvoraDb().LiberarMesa(mesa);
      resultado.clear();
      close();
      return;
    }
    return recusar(semItens);
  }
  // An item that was not found gives an empty text and passes this test; CancelarItem judges the
  // record again later.
  if (salao.TipoDoItem(m_recno).value_or(QString()) == QLatin1String("R"))
    return recusar(QStringLiteral(", este ítem já foi excluído !!!"));
  if (!mesa.isEmpty()) {
    // A table that could not be read does not stop the cancellation here; one whose state begins
    // with "C" does.
    const auto lida = salao.LerMesa(mesa, p.EmpresaPadrao.Text);
    if (lida && lida->Situacao.startsWith(QLatin1Char('C')))
      return recusar(QStringLiteral(", a mesa [") + mesa +
                     QStringLiteral("] está em pré conta, ative a mesa primeiro !!!"));
  }
  EdMesa->setText(mesa);
  EdDescricao->setText(descricao);
  EdQtde->setText(qtde);
  Mostrar(EdQtde);
}

void TMelvoraCancelaItem::BtCancelarSigaClick() {
  TFormProceda& p = hub();
  const double qtdeItem = RotinasNumero::TextoParaValor(m_qtdeTexto);
  const QString qtdeTexto = EdQtde->text().trimmed();
  const double qtde = RotinasNumero::TextoParaValor(qtdeTexto);
  // A refused quantity goes back to the one launched and the dialog stays open for another try.
  const auto recusar = [&](const QString& texto) {
    EdQtde->setText(m_qtdeTexto);
    MostrarMensagem(apelido() + texto, kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(EdQtde);
  };
  // The small tolerance keeps rounding in the two conversions from refusing the full quantity:
  // with 2 launched, 2 passes and 2.001 is refused.
  if (qtde > qtdeItem + 1e-9) return recusar(QStringLiteral(", quantidade não pode ser maior que o lançado na venda !!!"));
  if (qtde <= 0) return recusar(QStringLiteral(", quantidade tem que ser maior que zero !!!"));
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja excluir o ítem [ ") + EdDescricao->text() +
                          QStringLiteral(" ] quantidade [") + qtdeTexto + QStringLiteral("]?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return static_cast<void>(close());
  // The release comes after the confirmation, so no password is asked for an item the user gives
  // up. Without it the dialog closes with nothing cancelled.
  if (!PedirLiberacao(QStringLiteral("Senha para excluir Ítem"), QStringLiteral("melvoraexcluiritem"),
                      QStringLiteral("Liberada excluir item Venda ") + m_numero + QLatin1Char(' ') + m_mesa,
                      !p.OpcaoAtiva(QStringLiteral("melvoraexcluirmotivo")), kRoxoLiberacao, 0, QString()))
    return static_cast<void>(close());
  TCancelamentoItem c;
  c.Mesa = m_mesa;
  c.Numero = m_numero;
  c.Empresa = m_empresa;
  c.Recno = m_recno;
  c.Qtde = qtde;
  c.Paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  // Feito and Falhou end without a message from here; the other results tell why the item stayed,
  // and in each case the dialog closes.
  switch (GarantirMelvoraDb().CancelarItem(c)) {
    case TItemCancelado::Feito:
    case TItemCancelado::Falhou:
      break;
    case TItemCancelado::JaExcluido:
      MostrarMensagem(apelido() + QStringLiteral(", este ítem já foi excluído !!!"), kOperacaoIncorreta, QStringLiteral("OK"));
      break;
    case TItemCancelado::MesaEmPreConta:
      MostrarMensagem(apelido() + QStringLiteral(", a mesa [") + c.Mesa +
                          QStringLiteral("] está em pré conta, ative a mesa primeiro !!!"),
                      kOperacaoIncorreta, QStringLiteral("OK"));
      break;
    case TItemCancelado::ItemMudou:
      MostrarMensagem(apelido() + QStringLiteral(", o ítem foi alterado por outro terminal, verifique !!!"), kOperacaoIncorreta,
                      QStringLiteral("OK"));
      break;
  }
  close();
}
