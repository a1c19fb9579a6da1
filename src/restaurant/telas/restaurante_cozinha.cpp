// Kitchen orders and notes at the hall: the slip of one item on its
// product's kitchen printer, the print and reprint commands, and the
// kitchen note of an item.
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/impressao_cozinha.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/linhas_cozinha.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/dados/nucleo.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;


// ---------------------------------------------------------------------------
// One item's slip

void TRestaurante::ImprimirProduto(const QString& impressora, const QString& impressoraRede, const QString& papel) {
  // Prints the current item of `VendaDet` and marks it as sent after the print succeeded. Each
  // early return leaves `converte` untouched, so the item can be sent again.
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  if (db.VendaDet.Vazio()) return;
  QString nome = impressora;
  // The network name is tried when the first printer does not answer and a second name was given.
  // If neither answers, `nome` is still the first one, and the check below ends the print.
  if (!p.VerificarImpressora(impressora, QStringLiteral("N")) && !impressoraRede.isEmpty() &&
      p.VerificarImpressora(impressoraRede, QStringLiteral("N")))
    nome = impressoraRede;
  // A printer this machine lacks prints nothing: the item stays pending.
  if (!p.VerificarImpressora(nome, QStringLiteral("S"))) return;
  using namespace RegrasCozinha;
  // The layout is chosen from the item's paper together with the pre-bill's paper; it also decides
  // below how the lines reach the printer.
  const TLayoutCozinha layout = LayoutCozinha(papel, PreContaPapel);
  TSlipItem item;
  item.LinhasTopo = m_ajustes.LinhasTopo;
  item.LinhasRodape = m_ajustes.LinhasRodape;
  item.Delivery = Pagina() == TPagina::Delivery;
  item.Pedido = db.VendaDet.Texto(QStringLiteral("numero"));
  item.Mesa = MesaFocada();
  // The sector is looked up for table sales; a delivery order has none, and the slip's field stays
  // empty.
  if (!item.Delivery)
    item.Setor = TSalaoDados(p.VarnelRede).SetorDaVenda(item.Pedido, p.EmpresaPadrao.Text);
  item.GarcomVenda = db.VendaX.Texto(QStringLiteral("vendedor"));
  item.GarcomItem = db.VendaDet.Texto(QStringLiteral("vendedor"));
  item.Data = p.DataDisplay.Text;
  item.Hora = HoraNow->text().trimmed();
  item.Operador = NomeUsuario->text();
  item.Quantidade = RotinasNumero::TextoGeral(db.VendaDet.Numero(QStringLiteral("qtde")));
  item.Descricao = db.VendaDet.Texto(QStringLiteral("descricao"));
  item.Nota = EdObsCozinha();
  const QStringList linhas = LinhasSlip(layout, item);
  bool impresso = false;
  // The thermal slip is drawn, while the other layouts go as raw text to the printer chosen above.
  if (layout == TLayoutCozinha::Termica) {
    impresso = DesenharLinhasCozinha(linhas, 12, 35);
  } else {
    impresso = EnviarRawCozinha(p.PrintDos, nome, linhas);
  }
  // Cleared whether or not the print worked, so one item's note does not end up on the next item's
  // slip.
  EdObsCozinha_->clear();
  if (!impresso) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir o pedido na impressora [") + nome +
                        QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // 'C' is the mark that `BtImpClick` and `ImprimirPendentes` take for already printed. It goes
  // straight to the table by record number, so rows already loaded show it after a refresh.
  ExecutaSql(QStringLiteral("update vendadet set converte='C' where recno=") +
             TextoSql(QString::number(db.VendaDet.Recno())));
}

// ---------------------------------------------------------------------------
// Print and reprint

void TRestaurante::ImprimirPendentes() {
  // Concerns the current item alone: one marked 'C' is left as it is, and a null mark becomes an
  // empty one before the group is created.
  TMelvoraDb& db = *MelvoraDb;
  if (db.VendaDet.Vazio() || db.VendaDet.Texto(QStringLiteral("converte")) == QLatin1String("C")) return;
  ExecutaSql(QStringLiteral("update vendadet set converte='' where recno=") +
             TextoSql(QString::number(db.VendaDet.Recno())));
  criaGrupoImpressao(QStringLiteral("Reimpressao"));
}

// A null sender is the short route: pending item, focus on the items, no questions. With a button
// there are two cases, by the current item's mark: not yet printed sends the group, already
// printed asks before reprinting.
void TRestaurante::BtImpClick(QObject* sender) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString numero = NumeroVendaAtual();
  const bool enviado = !db.VendaDet.Vazio() && db.VendaDet.Texto(QStringLiteral("converte")) == QLatin1String("C");
  // Taken before the questions, so the answer applies to the item that was current when they were
  // asked.
  const QString recno = QString::number(db.VendaDet.Recno());
  if (!sender) {
    ImprimirPendentes();
    FocarDbgVenda();
    return;
  }
  if (!enviado) {
    DbGarcomProduto->setCurrentIndex(-1);
    DbGarcomProduto->setEditText(QString());
    QtdeProdutos->setText(QStringLiteral("1"));
    DEntrada->clear();
    if (db.VendaDet.Vazio()) {
      MostrarMensagem(apelido() + QStringLiteral(", não existem ítens para Imprimir. Verifique !!!"), kAtencao,
                      QStringLiteral("ERRO"));
      FocarDbMesa();
      return;
    }
    if (Pagina() == TPagina::Delivery) {
      // In a delivery all items of the order go back to pending, printed ones included; a table's
      // marks are left as they are.
      ExecutaSql(QStringLiteral("update vendadet set converte='' where numero=") + TextoSql(numero));
      criaGrupoImpressao(QStringLiteral("Delivery"));
    } else {
      criaGrupoImpressao(sender == BtReimpressaoCozinha ? QStringLiteral("Reimpressao") : QStringLiteral("Salao"));
    }
    // The rows are read again before `MontaVenda`, so the list is not rebuilt on marks from before
    // the printing.
    db.VendaDet.Atualizar();
    MontaVenda();
    FocarDbMesa();
    return;
  }
  const QString descricao = db.VendaDet.Texto(QStringLiteral("descricao"));
  // Anything but SIM leaves the marks as they are.
  if (MostrarMensagem(apelido() + QStringLiteral(", [") + descricao + QStringLiteral("] já foi impresso deseja reiprimir ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
    FocarDbgVenda();
    return;
  }
  // SIM frees the selected record. Any other answer frees the sale's items entered at this
  // register: the update also filters by company and `maquina`, so items of another register keep
  // their mark.
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja reimprimir apenas o ítem selecionado ? se responder não "
                                                 "todos os itens serão impressos !!!"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM"))
    ExecutaSql(QStringLiteral("update vendadet set converte='' where recno=") + TextoSql(recno));
  else
    ExecutaSql(QStringLiteral("update vendadet set converte='' where empresa=") + TextoSql(p.EmpresaPadrao.Text) +
               QStringLiteral(" and numero=") + TextoSql(numero) + QStringLiteral(" and maquina=") +
               TextoSql(p.NumeroCaixa.Text));
  // The direct updates above bypass the loaded rows; they are refreshed before the group is
  // created.
  db.VendaDet.Atualizar();
  criaGrupoImpressao(QStringLiteral("Reimpressao"));
  p.RegistraLog(QStringLiteral("Reimpressão de Produto"), QStringLiteral("Ítem=") + descricao + QLatin1Char(' ') + numero);
  MontaVenda();
}

// Works on the table in focus and the current sale, so both must be right before the call. A false
// result is passed on to `pendente`.
void TRestaurante::criaGrupoImpressao(const QString& tipo) {
  if (!MelvoraDb->CriaGrupoImpressao(tipo, MesaFocada(), NumeroVendaAtual()))
    pendente(QStringLiteral("a impressão dos pedidos da cozinha por grupo"));
}

// One row is enough to tell whether `fimdia` holds anything; when it is empty the data set is
// closed. A database error is ignored so that the items are refreshed in any case.
void TRestaurante::ImpGrupo() {
  TMelvoraDb& db = *MelvoraDb;
  TConsulta q(&hub().Tmp);
  q.SetSQL(QStringLiteral("select recno from fimdia limit 0,1"));
  try {
    q.Open();
    if (q.Eof()) db.FimDia.Close();
  } catch (const ErroBanco&) {
  }
  db.VendaDet.Atualizar();
}

// ---------------------------------------------------------------------------
// The kitchen note

void TRestaurante::ObservacaoCozinhaAltD() {
  // With automatic printing the note is typed for an item still to come, so the box starts empty.
  // Otherwise it concerns the current item, and an empty `detalhada` is taken as having no item.
  EdObsCozinha_->clear();
  if (!m_ajustes.ImpressaoAutomatica) {
    if (!MelvoraDb || MelvoraDb->VendaDet.Texto(QStringLiteral("detalhada")).isEmpty()) {
      MostrarMensagem(apelido() + QStringLiteral(", não existem ítens lançados. Verifique !!!"), kAtencao,
                      QStringLiteral("ERRO"));
      FocarDbMesa();
      return;
    }
    EdObsCozinha_->setPlainText(RegrasSalao::NotaCozinha(MelvoraDb->VendaDet.Texto(QStringLiteral("detalhada"))));
  }
  BtObsCozinhaClick();
}

void TRestaurante::BtObsCozinhaClick() {
  PnObservacaoCozinha->raise();
  TFormProceda::CentralizaPainel(PnObservacaoCozinha, EdObsCozinha_, width(), height(), true);
}

// Stores the note in the item and closes the panel. The text is rebuilt from `descricao`, not from
// the old `detalhada`, so repeated edits do not pile up: "Pizza" with "sem sal" becomes "Pizza {
// sem sal }", and with an empty note "Pizza" again.
void TRestaurante::ObservacaoSigaClick() {
  TMelvoraDb& db = *MelvoraDb;
  PnObservacaoCozinha->hide();
  const QString nota = EdObsCozinha().trimmed();
  if (!db.VendaDet.Vazio()) {
    const QString descricao = db.VendaDet.Texto(QStringLiteral("descricao"));
    const qint64 recno = db.VendaDet.Recno();
    if (db.VendaDet.Editar()) {
      db.VendaDet.DefinirValor(QStringLiteral("detalhada"),
                               nota.isEmpty() ? descricao : descricao + QStringLiteral(" { ") + nota + QStringLiteral(" }"));
      db.GravarItem();
      // Back to the same record after the write, before the list is rebuilt.
      db.VendaDet.IrPara(recno);
      MontaVenda();
    }
  }
  // The text stays in the box here because `ImprimirProduto` reads it for the slip and clears it
  // afterwards.
  if (m_ajustes.ImpressaoAutomatica) {
    FocarEntrada();
    return;
  }
  EdObsCozinha_->clear();
  // The counter hides the table field; the quantity takes the focus there.
  TFormProceda::FocaControle(DbMesa->isVisible() ? static_cast<QWidget*>(DbMesa) : QtdeProdutos);
}

// The typed text is dropped and the item keeps the note it had.
void TRestaurante::ObservacaoSaidaClick() {
  EdObsCozinha_->clear();
  PnObservacaoCozinha->hide();
}

void TRestaurante::ObservacaoCancelarClick() {
  EdObsCozinha_->clear();
  PnObservacaoCozinha->hide();
}

void TRestaurante::ObsPreDefinidaClick() {
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TMelvoraObsCozinha.Executar"), {QStringLiteral("1")});
}

void TRestaurante::montarPainelObservacao() {
  auto* linha = new QHBoxLayout;
  // The row joins the panel's layout before any button is made: `botaoPainel` takes the parent
  // from `linha->parentWidget()`, which finds the panel through that layout.
  if (auto* l = qobject_cast<QBoxLayout*>(PnObservacaoCozinha->layout())) l->addLayout(linha);
  botaoPainel(linha, "ObservacaoSiga", QStringLiteral("Enter"), &TRestaurante::ObservacaoSigaClick);
  botaoPainel(linha, "ObservacaoSaida", QStringLiteral("Esc"), &TRestaurante::ObservacaoSaidaClick);
  botaoPainel(linha, "ObservacaoCancelar", QStringLiteral("Limpar Observação"), &TRestaurante::ObservacaoCancelarClick);
  botaoPainel(linha, "ObsPreDefinida", QStringLiteral("Observações pré-definidas"), &TRestaurante::ObsPreDefinidaClick);
}

QPushButton* TRestaurante::botaoPainel(QBoxLayout* linha, const char* nome, const QString& texto,
                                       void (TRestaurante::*acao)()) {
  auto* b = new QPushButton(texto, linha->parentWidget());
  b->setObjectName(QString::fromLatin1(nome));
  // The member pointer is copied into the handler, and the click goes through `rodar` like the
  // hall's other actions.
  connect(b, &QPushButton::clicked, this, [this, acao] { rodar([this, acao] { (this->*acao)(); }); });
  linha->addWidget(b);
  return b;
}
