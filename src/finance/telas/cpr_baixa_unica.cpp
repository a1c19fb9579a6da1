/*
 * Collects the payment data of one cheque and settles the marked titles with it. Executar fills
 * the fields through Preencher and runs the window modally; SigaChequeClick checks the entries,
 * opens TFrmCprCheque when printing is asked for, and calls BaixaCheque to write. The list
 * condition travels in m_condicao, grows by the written rows, and reaches the caller through a
 * shared string that the destructor fills, because the form deletes itself on close. The event
 * filter colours the focused field, opens its pick list and handles Enter and Esc.
 */
#include "finance/telas/cpr_baixa_unica.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/dados/baixas_dados.h"
#include "finance/telas/paineis_cpr.h"
#include "finance/dados/contas_dados.h"
#include "finance/telas/cpr_cheque.h"
#include "platform/aplicacao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

// The form created last, or null; the constructor sets it and the destructor clears it.
TFrmCprBaixaUnica* FrmCprBaixaUnica = nullptr;

namespace {

// Background of the field that holds the focus; CorEntrada sets it and the FocusOut branch of
// eventFilter takes it away.
const QColor kEntradaBaixaUnica(0xFF, 0xFF, 0x80);

// The pick list of a field: table, column, condition, rows, next control.
struct TListaBaixaUnica {
  // Must equal the object name given in the constructor, since CorEntrada finds the row by that
  // text.
  const char* Campo;
  const char* Tabela;
  const char* Coluna;
  const char* Condicao;
  int Linhas;
};
// Fields without a row here, such as ChequeCartao and ChequeDataPagamento, change colour on focus
// but open no list.
const TListaBaixaUnica kListasBaixaUnica[] = {
    {"ChequeCustoPrincipal", "ccustop", "descricao", " where (TipoX='D' or TipoX='A')", 9},
    {"ChequeCustoSecundario", "ccustos", "descricao", " where (TipoX='D' or TipoX='A')", 9},
    {"ChequeFormaPagamento", "formapag", "descricao", "", 9},
    {"ChequeConta", "conta", "clienteconta", " where ativa<>'N' and Tipo<>'I'", 6},
    {"EmpresaChequeCb", "empresav", "descricao", "", 6},
};

}  // namespace

TFrmCprBaixaUnica::TFrmCprBaixaUnica(QWidget* parent) : QWidget(parent) {
  FrmCprBaixaUnica = this;
  setObjectName(QStringLiteral("FrmCprBaixaUnica"));
  setWindowTitle(QStringLiteral("Baixa multipla com cheque"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Without tracking, mouseMoveEvent would arrive only while a button is held down.
  setMouseTracking(true);
  TFormProceda& p = *FormProceda;
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnCheque = new QFrame(this);
  PnCheque->setObjectName(QStringLiteral("PnCheque"));
  PnCheque->setFrameShape(QFrame::Box);
  raiz->addWidget(PnCheque);
  auto* v = new QVBoxLayout(PnCheque);
  TituloPainelCpr(PnCheque, v, QStringLiteral("Baixa multipla com cheque"));
  auto* f = new QFormLayout;
  // Creates a line edit with its object name and the event filter; a field made without this would
  // get no focus colour, no pick list and no Enter or Esc handling.
  const auto edit = [&](QLineEdit*& e, const char* nome) {
    e = new QLineEdit(PnCheque);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMinimumWidth(260);
    e->installEventFilter(this);
  };
  edit(ValorBaixa, "ValorBaixa");
  ValorBaixa->setReadOnly(true);
  ValorBaixa->setAlignment(Qt::AlignRight);
  LbTotalCheque = new QLabel(QStringLiteral("Valor Total ") + p.Moeda.Text, PnCheque);
  LbTotalCheque->setObjectName(QStringLiteral("LbTotalCheque"));
  f->addRow(LbTotalCheque, ValorBaixa);
  ChequeFornecedor = new QComboBox(PnCheque);
  ChequeFornecedor->setObjectName(QStringLiteral("ChequeFornecedor"));
  ChequeFornecedor->setEditable(true);
  // Typed text must not enter the list by itself, or the findText check in SigaChequeClick could
  // accept a name merely because the user had typed it.
  ChequeFornecedor->setInsertPolicy(QComboBox::NoInsert);
  ChequeFornecedor->installEventFilter(this);
  f->addRow(QStringLiteral(" Fornecedor / Funcionário:"), ChequeFornecedor);
  edit(ChequeCartao, "ChequeCartao");
  f->addRow(QStringLiteral(" N.Cheque / Cartão :"), ChequeCartao);
  edit(ChequeDataPagamento, "ChequeDataPagamento");
  // With this mask an untouched field reads as "//", not as an empty string, so a test with
  // isEmpty would not notice a missing date.
  ChequeDataPagamento->setInputMask(QStringLiteral("99/99/9999"));
  f->addRow(QStringLiteral(" Data do Pagamento :"), ChequeDataPagamento);
  edit(ChequeCustoPrincipal, "ChequeCustoPrincipal");
  f->addRow(QStringLiteral(" Centro de Resultado :"), ChequeCustoPrincipal);
  edit(ChequeCustoSecundario, "ChequeCustoSecundario");
  f->addRow(QStringLiteral(" Plano de Contas :"), ChequeCustoSecundario);
  edit(ChequeFormaPagamento, "ChequeFormaPagamento");
  f->addRow(QStringLiteral(" Forma de Pagamento :"), ChequeFormaPagamento);
  edit(ChequeConta, "ChequeConta");
  f->addRow(QStringLiteral(" Conta Corrente :"), ChequeConta);
  edit(EmpresaChequeCb, "EmpresaChequeCb");
  EmpresaChequeLb = new QLabel(QStringLiteral(" Empresa :"), PnCheque);
  EmpresaChequeLb->setObjectName(QStringLiteral("EmpresaChequeLb"));
  f->addRow(EmpresaChequeLb, EmpresaChequeCb);
  v->addLayout(f);
  auto* marcas = new QHBoxLayout;
  ChequeConciliado = new QCheckBox(QStringLiteral("Pagamento Conciliado"), PnCheque);
  ChequeConciliado->setObjectName(QStringLiteral("ChequeConciliado"));
  ImprimaCheque = new QCheckBox(QStringLiteral("Imprima Cheque"), PnCheque);
  ImprimaCheque->setObjectName(QStringLiteral("ImprimaCheque"));
  marcas->addWidget(ChequeConciliado);
  marcas->addWidget(ImprimaCheque);
  marcas->addStretch(1);
  v->addLayout(marcas);
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const char* figura) {
    b = BotaoFiguraCpr(PnCheque, nome, texto, figura);
    botoes->addWidget(b);
  };
  botoes->addStretch(1);
  botao(SigaCheque, "SigaCheque", QStringLiteral("&Siga"), "siga.bmp");
  botao(SaidaCheque, "SaidaCheque", QStringLiteral("Esc"), "saida.bmp");
  v->addLayout(botoes);
  connect(SigaCheque, &QToolButton::clicked, this, [this] { SigaChequeClick(); });
  connect(SaidaCheque, &QToolButton::clicked, this, [this] { close(); });
  // The display text may carry more than the date; its first ten characters have the form
  // dd/MM/yyyy that the mask expects.
  ChequeDataPagamento->setText(p.DataDisplay.Text.left(10));
  // The company field is shown only in multi-company mode; SigaChequeClick and BaixaCheque later
  // ask for its visibility instead of reading this setting again.
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  EmpresaChequeLb->setVisible(multi);
  EmpresaChequeCb->setVisible(multi);
  preencherFavorecidos();
}

TFrmCprBaixaUnica::~TFrmCprBaixaUnica() {
  // Runs on every way out, Esc included, so the caller gets the condition even when nothing was
  // written. m_saida is null if the form was filled with Preencher alone.
  if (m_saida) *m_saida = m_condicao;
  // A newer form may have taken over the global pointer, which must then stay as it is.
  if (FrmCprBaixaUnica == this) FrmCprBaixaUnica = nullptr;
}

// Rebuilds the list from suppliers, active salespeople and the indica table, keeping the text
// already typed. It runs in the constructor and again when the field gains focus, so new records
// show up while the form is open. A name found in two tables appears twice, since distinct works
// within one query.
void TFrmCprBaixaUnica::preencherFavorecidos() {
  const QString atual = ChequeFornecedor->currentText();
  ChequeFornecedor->clear();
  // The blank first entry lets the user pick no payee, which SigaChequeClick accepts.
  ChequeFornecedor->addItem(QString());
  for (const char* sql : {"select distinct fantasia from fornec order by fantasia",
                          "select distinct nome from vendedor where Demissao='' or Demissao is null order by nome",
                          "select distinct indicacao from indica order by indicacao"}) {
    // The try sits inside the loop, so one failing table is logged and the names of the others
    // still load.
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QString::fromLatin1(sql));
      q.Open();
      for (; !q.Eof(); q.Next())
        if (!q.Fields(0).AsString().isEmpty()) ChequeFornecedor->addItem(q.Fields(0).AsString().toUpper());
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Cheque"), e.Mensagem);
    }
  }
  // clear() also emptied the edit text; this puts it back, even when the name is not in the list.
  ChequeFornecedor->setCurrentText(atual);
}

// Leaves the cheque number, date and company as they are, since the caller does not supply them.
// m_tipo, m_documentos and m_condicao have no field on the form and are kept for BaixaCheque.
void TFrmCprBaixaUnica::Preencher(const QString& total, const QString& favorecido, const QString& tipo,
                                  const QString& principal, const QString& secundario, const QString& forma,
                                  const QString& conta, const QString& documentos, const QString& condicao) {
  ValorBaixa->setText(total);
  ChequeFornecedor->setCurrentText(favorecido);
  ChequeCustoPrincipal->setText(principal);
  ChequeCustoSecundario->setText(secundario);
  ChequeFormaPagamento->setText(forma);
  ChequeConta->setText(conta);
  m_tipo = tipo;
  m_documentos = documentos;
  m_condicao = condicao;
}

// Blocks until the window closes. The unnamed third argument is not used.
void TFrmCprBaixaUnica::Executar(const QString& total, const QString& favorecido, const QString&, const QString& tipo,
                                 const QString& principal, const QString& secundario, const QString& forma,
                                 const QString& conta, const QString& documentos, const QString& condicao,
                                 QString& novaCondicao) {
  Preencher(total, favorecido, tipo, principal, secundario, forma, conta, documentos, condicao);
  resize(PnCheque->sizeHint().width(), PnCheque->sizeHint().height() + 30);
  // Starts with the incoming condition and is owned jointly with the form, so it can be read after
  // the form has deleted itself; reading m_condicao at that point would touch a destroyed object.
  auto saida = std::make_shared<QString>(condicao);
  m_saida = saida;
  ExecutarJanelaModal(this);
  novaCondicao = *saida;
}

// Shows the message and moves the focus to the field at fault; a null foco leaves the focus alone.
// The result is always false.
bool TFrmCprBaixaUnica::recusar(const QString& texto, QWidget* foco) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("OK"));
  if (foco) TFormProceda::FocaControle(foco);
  return false;
}

// The checks run in a fixed order and the first one that fails ends the click, with the form open
// and its entries kept. The window closes only when BaixaCheque reports success.
void TFrmCprBaixaUnica::SigaChequeClick() {
  TFormProceda& p = *FormProceda;
  try {
    RotinasValidacao::VerificaData(ChequeDataPagamento->text(), QStringLiteral("a data do pagamento"),
                                   ChequeDataPagamento);
  } catch (const EAbort&) {
    return;
  }
  const QString favorecido = ChequeFornecedor->currentText().trimmed();
  // MatchFixedString ignores case, which matters because the list holds upper-case names: "maria"
  // finds "MARIA". An empty payee passes.
  if (!favorecido.isEmpty() && ChequeFornecedor->findText(favorecido, Qt::MatchFixedString) < 0) {
    recusar(QStringLiteral("Nome destino do cheque não encontrado !!!"), ChequeFornecedor);
    return;
  }
  if (ChequeCartao->text().trimmed().isEmpty()) {
    recusar(QStringLiteral("Número do Cheque / Cartão não pode Ficar em Branco. !!!"), ChequeCartao);
    return;
  }
  if (ChequeFormaPagamento->text().trimmed().isEmpty()) {
    recusar(QStringLiteral("A Forma de Pagamento do Cheque tem que ser Preenchida !!!"), ChequeFormaPagamento);
    return;
  }
  // This field and the next one are required only when their system option is active; the option
  // is looked up only if the field is blank.
  if (ChequeCustoPrincipal->text().trimmed().isEmpty() && p.OpcaoAtiva(QStringLiteral("principalobrigap"))) {
    recusar(QStringLiteral("Centro de Resultado não pode Ficar em Branco !!!"), ChequeCustoPrincipal);
    return;
  }
  if (ChequeCustoSecundario->text().trimmed().isEmpty() && p.OpcaoAtiva(QStringLiteral("secundarioobrigap"))) {
    recusar(QStringLiteral("Plano de Contas não pode Ficar em Branco !!!"), ChequeCustoSecundario);
    return;
  }
  if (ChequeConta->text().trimmed().isEmpty()) {
    recusar(QStringLiteral("A conta do Cheque tem que ser Preenchida !!!"), ChequeConta);
    return;
  }
  // isVisibleTo tells whether the field was hidden by the constructor, regardless of whether the
  // window itself is on screen. A hidden company field never blocks the click.
  if (EmpresaChequeCb->isVisibleTo(this) && EmpresaChequeCb->text().trimmed().isEmpty()) {
    recusar(QStringLiteral("Empresa do cheque deve ser preenchida !!!"), EmpresaChequeCb);
    return;
  }
  // Printing has to come before BaixaCheque: the copy of the cheque lists the marked titles, and
  // BaixaCheque clears those marks once the write succeeds.
  if (ImprimaCheque->isChecked()) {
    const QString pagamento = ChequeDataPagamento->text();
    // A day that reads as zero falls back to the display date: "//" gives 0, while "05/03/2024"
    // gives 5 and is used as typed.
    const QString data = pagamento.left(2).toInt() > 0 ? pagamento : p.DataDisplay.Text.left(10);
    // Has no parent and deletes itself on close, so the pointer must not be used after Executar
    // returns.
    auto* cheque = new TFrmCprCheque;
    cheque->Executar(ChequeConta->text(), data, RotinasNumero::TextoParaValor(ValorBaixa->text()), favorecido,
                     QString(), ChequeCartao->text(), ChequeCustoPrincipal->text(), ChequeCustoSecundario->text(),
                     QString(), m_condicao);
  }
  if (BaixaCheque()) close();
}

// Gathers the form into one request and writes it. It does not repeat the checks of
// SigaChequeClick, so a direct caller must make sure the fields are filled and the date is valid.
bool TFrmCprBaixaUnica::BaixaCheque() {
  TFormProceda& p = *FormProceda;
  TBaixasDados::TPedidoCheque pedido;
  // When the company field is hidden the company goes out empty, whatever text the field holds,
  // both for the counter and for the request.
  pedido.Empresa = EmpresaChequeCb->isVisibleTo(this) ? EmpresaChequeCb->text().trimmed() : QString();
  try {
    // The suffix belongs to the document number: a counter value of 123 is stored and logged as
    // "123-D".
    pedido.Documento = p.ProximoNumero(pedido.Empresa, QStringLiteral("DC"), QStringLiteral("recpag")) +
                       QStringLiteral("-D");
  } catch (const EAbort&) {
    return false;  // told by the counter
  }
  pedido.Favorecido = ChequeFornecedor->currentText().trimmed();
  pedido.TipoTela = m_tipo;
  pedido.Principal = ChequeCustoPrincipal->text().trimmed();
  pedido.Secundario = ChequeCustoSecundario->text().trimmed();
  pedido.Forma = ChequeFormaPagamento->text().trimmed();
  pedido.NumeroCheque = ChequeCartao->text().trimmed();
  pedido.Conta = ChequeConta->text().trimmed();
  pedido.Documentos = m_documentos;
  pedido.Usuario = p.ApelidoUsuario.Text;
  pedido.Pagamento = QDate::fromString(ChequeDataPagamento->text(), QStringLiteral("dd/MM/yyyy"));
  pedido.Hoje = QDate::fromString(p.DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy"));
  // If the display text cannot be parsed, the computer clock stands in, here for the day and below
  // for the moment.
  if (!pedido.Hoje.isValid()) pedido.Hoje = QDate::currentDate();
  pedido.Agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!pedido.Agora.isValid()) pedido.Agora = QDateTime::currentDateTime();
  pedido.Total = RotinasNumero::TextoParaValor(ValorBaixa->text());
  pedido.Conciliado = ChequeConciliado->isChecked();
  std::vector<qint64> escritos;
  try {
    TMarcasDados marcas(p.Tmp);
    // The marks are read now, not when the form opened, so the request covers what is marked at
    // this moment.
    pedido.Marcas = marcas.Lista();
    escritos = TBaixasDados(p.VarnelRede, p.Tmp).BaixarComCheque(pedido);
    // Reached only if the write did not throw; after a failed write the marks stay in place for
    // another try.
    marcas.Limpar();
  } catch (const ErroBanco& e) {
    recusar(p.ApelidoUsuario.Text + QStringLiteral(", a baixa com cheque não foi gravada: ") + e.Mensagem, nullptr);
    return false;
  }
  p.RegistraLog(QStringLiteral("Cheque Multiplo"), QStringLiteral("Documento=") + pedido.Documento +
                                                       QStringLiteral(" Cheque:") + pedido.NumeroCheque +
                                                       QStringLiteral(" Histórico ") + m_documentos);
  // Adds the written rows to the caller's list: for rows 41 and 42 the text gains " or recno='41'
  // or recno='42'". Each piece begins with "or", so it relies on a condition already standing
  // before it.
  for (qint64 recno : escritos) m_condicao += QStringLiteral(" or recno='") + QString::number(recno) + QLatin1Char('\'');
  return true;
}

// Marks the field as active and offers its choices. The payee combo has its own drop-down, so its
// list is refreshed and the table of pick lists is skipped.
void TFrmCprBaixaUnica::CorEntrada(QWidget* campo) {
  QPalette cores = campo->palette();
  cores.setColor(QPalette::Base, kEntradaBaixaUnica);
  campo->setPalette(cores);
  if (campo == ChequeFornecedor) {
    preencherFavorecidos();
    return;
  }
  for (const TListaBaixaUnica& l : kListasBaixaUnica) {
    // Object names differ from row to row, so at most one list opens even though the loop runs to
    // the end.
    if (campo->objectName() != QLatin1String(l.Campo)) continue;
    ArgumentosPesquisaCombo a;
    a.Tabela = QString::fromLatin1(l.Tabela);
    a.Coluna = QString::fromLatin1(l.Coluna);
    a.Condicao = QString::fromLatin1(l.Condicao);
    // empresav is looked up in "tmp"; for the other tables BancoDaTabela decides.
    a.Banco = a.Tabela == QLatin1String("empresav") ? QStringLiteral("tmp")
                                                    : FormProceda->BancoDaTabela(a.Tabela, QStringLiteral("rede"));
    a.ControleDestino = campo;
    a.SoDaLista = false;
    ListaSobCampo(a, campo, l.Linhas);
    FormProceda->PesquisaCombo(a);
  }
}

// Serves the line edits and the payee combo, which installed it in the constructor.
bool TFrmCprBaixaUnica::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QWidget*>(objeto);
  if (!campo) return QWidget::eventFilter(objeto, evento);
  // Focus that returns from a closing popup, such as the combo's own drop-down, does not count as
  // entering the field; otherwise closing the list would rebuild it at once.
  if (evento->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
    CorEntrada(campo);
  } else if (evento->type() == QEvent::FocusOut) {
    // An empty palette removes the override, and the field takes its inherited colours again.
    campo->setPalette(QPalette());
  } else if (evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Returning true keeps the key from the field. Closing this way writes nothing, and the
    // destructor still hands back the condition.
    if (tecla == Qt::Key_Escape) {
      close();
      return true;
    }
    // Enter moves on like Tab and does not confirm the form.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TFrmCprBaixaUnica::mouseMoveEvent(QMouseEvent* evento) {
  ReiniciarTempoFilme();
  QWidget::mouseMoveEvent(evento);
}
