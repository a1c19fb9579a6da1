/*
 * Gathers the choices for a stock transfer and hands them to a single network write. `Preparar`
 * loads the fields from the open document and shows or hides the entry half according to the
 * document's kind. While the user types, the event filter handles the colours, the lookups and the
 * walk from field to field. `TransfereSigaClick` then packs the fields into a request, runs
 * `TTransferenciaDados` inside `RepetirEscrita`, and turns the answer into a message, a focus
 * change or the closing of the dialog. The kind and record number kept by `Preparar` are what the
 * click works on, so `Preparar` has to run first.
 */
#include "stock/telas/estoque_movimento_transferencia.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"
#include "stock/rotinas_estoque.h"
#include "stock/telas/estoque_movimento_converter.h"

TEstoqueMovimentoTransferencia::TEstoqueMovimentoTransferencia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EstoqueMovimentoTransferencia"));
  setWindowTitle(QStringLiteral("Transferência de Produtos"));
  QVBoxLayout* l = PainelDialogoMovimento(this, PnTransfere, QStringLiteral("PnTransfere"),
                                          QStringLiteral("Transferência de Produtos"));
  auto* form = new QFormLayout;
  l->addLayout(form);
  CbEmpresaTransfere = new QComboBox(PnTransfere);
  CbEmpresaTransfere->setObjectName(QStringLiteral("CbEmpresaTransfere"));
  CbEmpresaTransfere->setMinimumWidth(260);
  form->addRow(QStringLiteral("Empresa Destino Saída"), CbEmpresaTransfere);
  EdClienteSaida = new QLineEdit(PnTransfere);
  EdClienteSaida->setObjectName(QStringLiteral("EdClienteSaida"));
  EdClienteSaida->setToolTip(QStringLiteral("(cliente)[fantasia]{}/recno/"));
  Captura1 = new QToolButton(PnTransfere);
  Captura1->setObjectName(QStringLiteral("Captura1"));
  Captura1->setText(QStringLiteral("..."));
  Captura1->setToolTip(QStringLiteral("Ver Tabela de Clientes"));
  auto* linhaCliente = new QHBoxLayout;
  linhaCliente->addWidget(EdClienteSaida);
  linhaCliente->addWidget(Captura1);
  form->addRow(QStringLiteral("Cliente Destino Saída"), linhaCliente);
  CfopTransfere = new QLineEdit(PnTransfere);
  CfopTransfere->setObjectName(QStringLiteral("CfopTransfere"));
  form->addRow(QStringLiteral("CFOP"), CfopTransfere);
  CbEmpresaEntrada = new QComboBox(PnTransfere);
  CbEmpresaEntrada->setObjectName(QStringLiteral("CbEmpresaEntrada"));
  LbEmpresaEntrada = new QLabel(QStringLiteral("Empresa Destino Entrada"), PnTransfere);
  form->addRow(LbEmpresaEntrada, CbEmpresaEntrada);
  EdFornecedorEntrada = new QLineEdit(PnTransfere);
  EdFornecedorEntrada->setObjectName(QStringLiteral("EdFornecedorEntrada"));
  EdFornecedorEntrada->setToolTip(QStringLiteral("(fornec)[fantasia]{}/fantasia/"));
  Captura2 = new QToolButton(PnTransfere);
  Captura2->setObjectName(QStringLiteral("Captura2"));
  Captura2->setText(QStringLiteral("..."));
  Captura2->setToolTip(QStringLiteral("Ver Tabela de Fornecedor"));
  auto* linhaFornecedor = new QHBoxLayout;
  linhaFornecedor->addWidget(EdFornecedorEntrada);
  linhaFornecedor->addWidget(Captura2);
  LbFornecedorEntrada = new QLabel(QStringLiteral("Fornecedor Destino Entrada"), PnTransfere);
  form->addRow(LbFornecedorEntrada, linhaFornecedor);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  TransfereSiga = new QPushButton(QStringLiteral("Enter"), PnTransfere);
  TransfereSiga->setObjectName(QStringLiteral("TransfereSiga"));
  TransfereSaida = new QPushButton(QStringLiteral("Esc"), PnTransfere);
  TransfereSaida->setObjectName(QStringLiteral("TransfereSaida"));
  // Push buttons inside a QDialog are auto-default, so Enter could press one of them. With that
  // turned off, Enter stays free for moving between the fields, as `eventFilter` does.
  for (QPushButton* b : {TransfereSiga, TransfereSaida}) {
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  l->addLayout(botoes);
  for (QLineEdit* e : {EdClienteSaida, EdFornecedorEntrada})
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      // `setText` sends the cursor to the end, so its place is kept and put back. Typing "b"
      // between the letters of "AC" gives "ABC" with the cursor still at 2. `textEdited` fires for
      // the user's typing alone, so the `setText` here does not call this handler again.
      const int p = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(p);
    });
  connect(TransfereSiga, &QPushButton::clicked, this, [this] { TransfereSigaClick(); });
  connect(TransfereSaida, &QPushButton::clicked, this, [this] { reject(); });
  connect(Captura1, &QToolButton::clicked, this, [this] { Captura1Click(); });
  connect(Captura2, &QToolButton::clicked, this, [this] { Captura2Click(); });
  for (QWidget* w : std::initializer_list<QWidget*>{CbEmpresaTransfere, EdClienteSaida, CfopTransfere, CbEmpresaEntrada,
                                                    EdFornecedorEntrada})
    w->installEventFilter(this);
}

// The comparison is exact, capitals and accents included; a caption outside these three counts as
// an exit. `Preparar` uses the answer to choose the fields shown, and `TransfereSigaClick` uses it
// for the request's `Entrada`, so both must go through here to stay in step.
bool TEstoqueMovimentoTransferencia::TipoDeEntrada(const QString& legenda) {
  return legenda == QStringLiteral("Compra") || legenda == QStringLiteral("Entrada Interna") ||
         legenda == QStringLiteral("Transferência Entrada");
}

// Receives the events of the five input fields the constructor registered. Focus events are passed
// on to the base class, because the field still needs them to draw its cursor and selection; Esc
// and Enter are consumed.
bool TEstoqueMovimentoTransferencia::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (evento->type() == QEvent::FocusIn) {
    if (w == EdClienteSaida || w == CfopTransfere || w == EdFornecedorEntrada)
      w->setStyleSheet(QStringLiteral("background-color: #ffffe0;"));
    // Entering the CFOP field opens the lookup of the `natureza` codes right under it. The place
    // is taken in screen coordinates from the field's lower left corner, so it follows the dialog
    // wherever it stands.
    if (w == CfopTransfere && FormProceda) {
      ArgumentosPesquisaCombo a;
      a.Tabela = QStringLiteral("natureza");
      a.Coluna = QStringLiteral("codigo");
      a.ControleDestino = CfopTransfere;
      const QPoint abaixo = CfopTransfere->mapToGlobal(QPoint(0, CfopTransfere->height()));
      a.Topo = abaixo.y();
      a.Esquerda = abaixo.x();
      a.Largura = CfopTransfere->width();
      a.SoDaLista = false;
      hub().PesquisaCombo(a);
    }
  } else if (evento->type() == QEvent::FocusOut) {
    if (w == EdClienteSaida || w == CfopTransfere || w == EdFornecedorEntrada) w->setStyleSheet(QString());
    // A party is checked when its field loses the focus, and only while the dialog is visible: a
    // focus loss that arrives once it is hidden must not raise a message. The result is ignored
    // here because `validarParte` itself brings the focus back.
    if ((w == EdClienteSaida || w == EdFornecedorEntrada) && isVisible()) validarParte(static_cast<QLineEdit*>(w));
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    ReiniciarTempoFilme();
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    // Enter walks to the next field as Tab does. Returning true keeps the key from reaching the
    // field and the dialog's own handling of Enter.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// An empty field passes, as does any text while there is no hub to ask. Otherwise the trimmed text
// must equal a `fantasia` in the customer table for `EdClienteSaida`, or in the supplier table for
// the other field. The table name comes from two fixed words, while the typed text travels as the
// parameter `:f`, so quotes in a name do no harm to the statement.
bool TEstoqueMovimentoTransferencia::validarParte(QLineEdit* campo) {
  const QString valor = campo->text().trimmed();
  if (valor.isEmpty() || !FormProceda) return true;
  const QString tabela = campo == EdClienteSaida ? QStringLiteral("cliente") : QStringLiteral("fornec");
  try {
    if (!AbrirConsulta(hub().VarnelRede,
                       QStringLiteral("select recno from ") + tabela + QStringLiteral(" where fantasia=:f limit 1"),
                       {{QStringLiteral("f"), valor}})
             .IsEmpty())
      return true;
  } catch (const ErroBanco&) {
    return true;  // the transfer's own checks tell the user
  }
  MostrarMensagem(apelido() + QStringLiteral(", Conteúdo Inexistente [") + valor + QStringLiteral("] !!!"), kAtencao,
                  QStringLiteral("OK"));
  campo->setFocus();
  return false;
}

// Opens the hub's search over the customers, with `EdClienteSaida` as the control the chosen
// `fantasia` is meant for. Without the hub the button does nothing.
void TEstoqueMovimentoTransferencia::Captura1Click() {
  if (!FormProceda) return;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("cliente");
  a.Coluna1 = QStringLiteral("fantasia");
  a.Parte1 = 100;
  a.Largura = 400;
  a.Titulo = QStringLiteral("Tabela de Clientes");
  a.RotuloEditor = QStringLiteral("Relação de Clientes");
  a.DireitoEditor = QStringLiteral("aeivercliente");
  a.ColunaRetorno = QStringLiteral("fantasia");
  a.ControleDestino = EdClienteSaida;
  hub().PesquisaF3(a);
}

void TEstoqueMovimentoTransferencia::Captura2Click() {
  if (!FormProceda) return;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("fornec");
  a.Coluna1 = QStringLiteral("fantasia");
  a.Parte1 = 100;
  a.Largura = 400;
  a.Titulo = QStringLiteral("Tabela de Fornecedor");
  a.ColunaRetorno = QStringLiteral("fantasia");
  a.ControleDestino = EdFornecedorEntrada;
  hub().PesquisaF3(a);
}

// Can be called again on the same dialog: the result flag, both company lists and both party
// fields are set anew. The CFOP is left as it was.
void TEstoqueMovimentoTransferencia::Preparar(const QString& legenda, qint64 recno, const QString& empresa) {
  m_legenda = legenda;
  m_recno = recno;
  Transferido = false;
  // Both lists leave out the own company through the condition on `descricao`, since the goods are
  // to go to another one.
  for (QComboBox* cb : {CbEmpresaTransfere, CbEmpresaEntrada})
    PreencherCombo(cb, hub().Tmp, QStringLiteral("empresav"), QStringLiteral("Descricao"),
                   QStringLiteral(" descricao<>") + TextoSql(empresa), QString(), false, true);
  // Stays empty when the header cannot be read; the dialog then still opens, with both party
  // fields blank for the user to fill.
  QString cliente;
  try {
    TConsulta q = AbrirConsulta(hub().VarnelRede, QStringLiteral("select empresa,cliente from venda where recno=:r"),
                                {{QStringLiteral("r"), recno}});
    cliente = LerTexto(q, QStringLiteral("cliente"));
    // For an entry kind the exit belongs to the company of the document itself. The list is
    // therefore cut down to that single company, and the combo is disabled further down so that it
    // cannot be changed.
    if (TipoDeEntrada(legenda)) {
      CbEmpresaTransfere->clear();
      CbEmpresaTransfere->addItem(LerTexto(q, QStringLiteral("empresa")));
    }
  } catch (const ErroBanco&) {
  }
  const bool entrada = TipoDeEntrada(legenda);
  CbEmpresaTransfere->setEnabled(!entrada);
  CbEmpresaTransfere->setStyleSheet(entrada ? QStringLiteral("background-color: #d3d3d3;") : QString());
  // The entry company and the supplier matter just for entry kinds. For the others the fields are
  // hidden but keep their contents, which still go into the request; `Entrada` tells the two cases
  // apart.
  for (QWidget* w : std::initializer_list<QWidget*>{CbEmpresaEntrada, LbEmpresaEntrada, EdFornecedorEntrada,
                                                    LbFornecedorEntrada, Captura2})
    w->setVisible(entrada);
  EdClienteSaida->setText(cliente);
  EdFornecedorEntrada->setText(cliente);
  // Done after the rows have been shown or hidden, because the dialog takes its size from the
  // panel and the panel's height depends on them.
  CentralizarDialogoMovimento(this);
  (entrada ? static_cast<QWidget*>(EdClienteSaida) : static_cast<QWidget*>(CbEmpresaTransfere))->setFocus();
}

// Returns nothing: after the modal loop ends, the caller learns from `Transferido` whether the
// transfer was written.
void TEstoqueMovimentoTransferencia::MostraTransferencia(const QString& legenda, qint64 recno, const QString& empresa) {
  Preparar(legenda, recno, empresa);
  exec();
}

bool TEstoqueMovimentoTransferencia::TransfereSigaClick() {
  TPedidoTransferencia p;
  p.Entrada = TipoDeEntrada(m_legenda);
  p.Recno = m_recno;
  p.EmpresaTransfere = CbEmpresaTransfere->currentText();
  p.EmpresaEntrada = CbEmpresaEntrada->currentText();
  p.ClienteSaida = EdClienteSaida->text().trimmed();
  p.FornecedorEntrada = EdFornecedorEntrada->text().trimmed();
  p.Cfop = CfopTransfere->text().trimmed();
  TContextoTransferencia c;
  // User, machine, date and time, numbering and kit cost come from the conversion dialog's
  // context, so both operations work from the same settings. It is taken once, before the write,
  // so each run of the block below uses the same date and time.
  const TContextoConversao base = TEstoqueMovimentoConverter::Contexto();
  c.Usuario = base.Usuario;
  c.Maquina = base.Maquina;
  c.DataHora = base.DataHora;
  c.Hoje = base.Hoje;
  c.TituloGrade1 = TituloGrade1;
  c.TituloGrade2 = TituloGrade2;
  c.ProximoNumero = base.ProximoNumero;
  c.CustoKit = base.CustoKit;
  TResultadoTransferencia r;
  try {
    // The routines and the result are created inside the block, so a repeated run starts from
    // nothing and carries no state over from the one before.
    r = RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rot(escrita, c.Hoje, c.Maquina, ListasTipoAtuais());
      TResultadoTransferencia feito = TTransferenciaDados(rot, c).Transferir(p);
      if (feito.Recusa) escrita.Desistir();  // a refusal keeps nothing
      return feito;
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a transferência falhou e nada foi gravado: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  } catch (const EAbort&) {
    return false;
  }
  // A refusal is an ordinary answer, not an exception: its message is shown, with the user's
  // nickname in front when `ComUsuario` asks for it. `Fechar` ends the dialog; otherwise it stays
  // open for a correction.
  if (r.Recusa) {
    const TMensagemConversao& m = *r.Recusa;
    MostrarMensagem((m.ComUsuario ? apelido() : QString()) + m.Texto, m.Titulo, m.Tipo);
    if (r.Fechar) {
      reject();
      return false;
    }
    // `r.Foco` is a widget's object name. The names given in the constructor must therefore match
    // those the transfer returns; with an unknown name the focus simply stays where it is.
    if (QWidget* foco = findChild<QWidget*>(r.Foco)) foco->setFocus();
    return false;
  }
  MostrarMensagem(r.Sucesso, QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  // Set before `accept()`, which ends the modal loop, so that the caller already finds the flag
  // true when `exec` returns.
  Transferido = true;
  accept();
  return true;
}
