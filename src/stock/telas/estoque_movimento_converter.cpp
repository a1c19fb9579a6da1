/*
 * Runs a modal dialog that converts one stock movement document into another kind along a chosen
 * path. Executar calls Preparar, which stores the document's key, table and caption and fills the
 * path list, then enters the modal loop. The button, the Enter key and the consignment shortcut
 * all end in converter(), which packs the stored state and check boxes into a request, performs it
 * inside a repeatable write and reports the outcome. Preparar has to come before any conversion,
 * because the request is built from the fields it sets. The new number goes back through
 * NovoNumero and the shared Variaveis, and success through Resultado.
 */
#include "stock/telas/estoque_movimento_converter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"
#include "stock/regras/conversao_movimento.h"
#include "stock/rotinas_estoque.h"

// Fills the dialog with one boxed frame and returns the layout inside it, so whatever the caller
// adds lands below the bold title. The frame comes back through painel and is the parent to give
// those widgets. titulo may be null when the caller has no need to change the title later.
QVBoxLayout* PainelDialogoMovimento(QDialog* dialogo, QFrame*& painel, const QString& nome, const QString& texto,
                                    QLabel** titulo) {
  auto* raiz = new QVBoxLayout(dialogo);
  raiz->setContentsMargins(0, 0, 0, 0);
  painel = new QFrame(dialogo);
  painel->setObjectName(nome);
  painel->setFrameShape(QFrame::Box);
  raiz->addWidget(painel);
  auto* l = new QVBoxLayout(painel);
  auto* rotulo = new QLabel(texto, painel);
  QFont f = rotulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  rotulo->setFont(f);
  l->addWidget(rotulo);
  if (titulo) *titulo = rotulo;
  return l;
}

// The size is settled first, since the position is worked out from the final width and height. On
// an available area of 1920x1040 at 0,0, a 480x200 dialog goes to x = (1920-480)/2 = 720 and y =
// (1040-200)/2 = 420. Adding r.x() and r.y() keeps it clear of a taskbar at the left or top.
void CentralizarDialogoMovimento(QDialog* dialogo) {
  dialogo->adjustSize();
  if (QScreen* tela = QApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    dialogo->move(r.x() + (r.width() - dialogo->width()) / 2, r.y() + (r.height() - dialogo->height()) / 2);
  }
}

TEstoqueMovimentoConverter::TEstoqueMovimentoConverter(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EstoqueMovimentoConverter"));
  setWindowTitle(QStringLiteral("Converter Movimento"));
  QVBoxLayout* l = PainelDialogoMovimento(this, PnConverter, QStringLiteral("PnConverter"), QStringLiteral("Converter"),
                                          &LbConverter);
  LbConverter->setObjectName(QStringLiteral("LbConverter"));
  CbConverter = new QComboBox(PnConverter);
  CbConverter->setObjectName(QStringLiteral("CbConverter"));
  CbConverter->setMinimumWidth(420);
  l->addWidget(CbConverter);
  CkManterOrcamento = new QCheckBox(QStringLiteral("Manter Orçamento Original"), PnConverter);
  CkManterOrcamento->setObjectName(QStringLiteral("CkManterOrcamento"));
  CkManterPrePedido = new QCheckBox(QStringLiteral("Manter pré-pedido"), PnConverter);
  CkManterPrePedido->setObjectName(QStringLiteral("CkManterPrePedido"));
  CkManterPedidoFornecedor = new QCheckBox(QStringLiteral("Manter Pedido pra fornecedor"), PnConverter);
  CkManterPedidoFornecedor->setObjectName(QStringLiteral("CkManterPedidoFornecedor"));
  // The three options start hidden; Preparar shows those that apply to the document.
  for (QCheckBox* c : {CkManterOrcamento, CkManterPrePedido, CkManterPedidoFornecedor}) {
    c->hide();
    l->addWidget(c);
  }
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  BtSigaConverter = new QPushButton(QStringLiteral("Enter"), PnConverter);
  BtSigaConverter->setObjectName(QStringLiteral("BtSigaConverter"));
  BtSigaConverter->setToolTip(QStringLiteral("Executar"));
  BtSaidaConverter = new QPushButton(QStringLiteral("Esc"), PnConverter);
  BtSaidaConverter->setObjectName(QStringLiteral("BtSaidaConverter"));
  BtSaidaConverter->setToolTip(QStringLiteral("Saída"));
  for (QPushButton* b : {BtSigaConverter, BtSaidaConverter}) {
    // Without this, QDialog could make either button its default and press it on Enter; here the
    // key is left to the event filter.
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  l->addLayout(botoes);
  connect(BtSigaConverter, &QPushButton::clicked, this, [this] { BtSigaConverterClick(); });
  connect(BtSaidaConverter, &QPushButton::clicked, this, [this] { BtSaidaConverterClick(); });
  // The filter sits on each control because key presses go to the focused widget, so Enter and Esc
  // work wherever the focus is. The list type is spelled out since the elements are pointers to
  // different classes.
  for (QWidget* w : std::initializer_list<QWidget*>{CbConverter, CkManterOrcamento, CkManterPrePedido,
                                                    CkManterPedidoFornecedor, BtSigaConverter, BtSaidaConverter})
    w->installEventFilter(this);
  // Drops the number left by an earlier conversion, so that after a cancelled dialog the shared
  // variable does not still hold it.
  if (Variaveis) Variaveis->NumeroMovimentoConvertido.clear();
}

// Returning true consumes the event: Enter does not also press the focused button, and a right
// click opens no context menu. Other events go on to QDialog.
bool TEstoqueMovimentoConverter::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    ReiniciarTempoFilme();
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      BtSigaConverterClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      BtSaidaConverterClick();
      return true;
    }
  } else if (evento->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
    // The widget's object name is what the help call receives, so renaming a control changes its
    // help key.
    if (FormProceda) hub().ChamaAjuda(objeto->objectName());
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Loads the dialog for one document without showing it. Resultado is reset here, so it turns true
// only through a conversion that succeeds afterwards. A recno that is not a number becomes 0.
void TEstoqueMovimentoConverter::Preparar(const QString& recno, const QString& tabela, const QString& legenda,
                                          const QString& caminhoFixo) {
  Resultado = false;
  m_recno = recno.trimmed().toLongLong();
  m_tabela = tabela;
  m_legenda = legenda;
  CkManterPrePedido->setVisible(legenda == QStringLiteral("Pré-Pedido"));
  CkManterPedidoFornecedor->setVisible(legenda == QStringLiteral("Pedido para Fornecedor"));
  CbConverter->clear();
  const QStringList caminhos =
      RegrasConversao::CaminhosOferecidos(legenda, LinhasDoTexto(TipoConversao), caminhoFixo);
  CbConverter->addItems(caminhos);
  // A fixed path is enough to offer this option; otherwise one offered path containing "Orçamento
  // -" is needed, as "Orçamento -> Pedido" would.
  if (!caminhoFixo.isEmpty()) CkManterOrcamento->show();
  for (const QString& c : caminhos)
    if (c.contains(QStringLiteral("Orçamento -"))) CkManterOrcamento->show();
  // This query only feeds the title, so a database error or a missing row does not stop the
  // conversion from being offered. The table name cannot be a bound parameter and passes through
  // TabelaSegura; recno is bound.
  try {
    TConsulta q(&hub().VarnelRede);
    q.SetSQL(QStringLiteral("select empresa,numero from ") + TMovimentoDados::TabelaSegura(tabela) +
             QStringLiteral(" where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = m_recno;
    q.Open();
    if (!q.IsEmpty())
      LbConverter->setText(QStringLiteral("Converter ") + q.FieldByName(QStringLiteral("numero")).AsString() +
                           QLatin1Char(' ') + q.FieldByName(QStringLiteral("empresa")).AsString());
  } catch (const ErroBanco&) {
    // The title keeps its plain caption.
  }
  if (CbConverter->count() > 0) CbConverter->setCurrentIndex(0);
  CentralizarDialogoMovimento(this);
  CbConverter->setFocus();
}

// Blocks until the dialog closes. Leaving by Esc goes through reject() and returns false, as
// Preparar has already cleared Resultado.
bool TEstoqueMovimentoConverter::Executar(const QString& recno, const QString& tabela, const QString& legenda,
                                          const QString& sqlItens, const QString& caminhoFixo) {
  (void)sqlItens;  // the lines are read again by the document's company and number
  Preparar(recno, tabela, legenda, caminhoFixo);
  ExecutarModal(*this);
  return Resultado;
}

void TEstoqueMovimentoConverter::BtSaidaConverterClick() { reject(); }

// Collects the user, machine, date, options and callbacks that the conversion rules need, so that
// they do not have to reach into the main form themselves.
TContextoConversao TEstoqueMovimentoConverter::Contexto() {
  TContextoConversao c;
  TFormProceda& p = hub();
  c.Usuario = p.ApelidoUsuario.Text;
  c.Maquina = p.NumeroCaixa.Text;
  c.Hoje = RotinasData::TextoParaData(p.DataDisplay.Text);
  // An unreadable date, or one before 1900, gives way to the system date: a year of 1899 is
  // replaced, 1900 is kept.
  if (!c.Hoje.isValid() || c.Hoje.year() < 1900) c.Hoje = QDate::currentDate();
  c.DataHora = p.DataHoraDisplay.Text;
  c.EstoqueNegativo = EstoqueNegativo;
  c.NumeracaoSimilar = p.OpcaoAtiva(QStringLiteral("numeracaosimilar"));
  c.PedidoFornecedorAutomatico = p.OpcaoAtiva(QStringLiteral("converterorcamentopedidofornecedor"));
  c.CustoMudaValor = CustoMudaValor;
  c.CustoMedioPonderado = MetodoCalculoCustoMedio;
  c.CompraAlteraFornecedor = CompraAlteraEstoqueFornecedor;
  c.MultiEmpresa = p.MultiEmpresa.Text == QStringLiteral("S");
  c.ProximoNumero = [](const QString& empresa, const QString& prefixo, const QString& tabela) {
    return hub().ProximoNumero(empresa, prefixo, tabela);
  };
  // The tax is calculated whether or not the option is on; the option only decides if the amount
  // counts. With ValorIcmsSt at 12.50 the result is 12.50 when it is active for the document's
  // company and 0.0 when it is not. A refused calculation throws, which converter() reports as a
  // failed conversion.
  c.IcmsRetido = [](const QString& tabelaItens, const TCabecalhoMovimento& cabecalho) {
    const TotaisIcms icms = Ganchos().CalcularIcms(tabelaItens, cabecalho);
    if (!icms.Calculado) throw ErroBanco(QStringLiteral("o cálculo do ICMS foi recusado, nada foi gravado"));
    return hub().OpcaoAtiva(QStringLiteral("calcularicmsretido"), cabecalho.Empresa) ? icms.ValorIcmsSt : 0.0;
  };
  c.CustoItem = Ganchos().CalculaCustoItem;
  c.CustoKit = Ganchos().AtualizaCustoKitPrima;
  return c;
}

// Depends on its arguments and the global settings, not on the fields set by Preparar. The
// surcharge, discount and freight arrive as text and are turned into numbers here.
double TEstoqueMovimentoConverter::CalcularTotalConversao(const QString& tabelaItens, const QString& empresa,
                                                          const QString& numero, const QString& cliente,
                                                          const QString& acrescimo, const QString& desconto,
                                                          const QString& frete) {
  EscritaRede escrita;
  TRotinasMovimento rot(escrita, Contexto().Hoje, hub().NumeroCaixa.Text, ListasTipoAtuais());
  TConversaoDados dados(rot, Contexto());
  return dados.CalcularTotalConversao(tabelaItens, empresa, numero, cliente, RotinasNumero::TextoParaValor(acrescimo),
                                      RotinasNumero::TextoParaValor(desconto), RotinasNumero::TextoParaValor(frete));
}

// Bypasses the path list: "1" converts to a sale, and any other value, empty included, to an
// order. The document still comes from the last Preparar.
bool TEstoqueMovimentoConverter::SigaConverterConsignacaoVenda(const QString& tipo) {
  return converter(tipo == QStringLiteral("1") ? QStringLiteral("Venda Consignada -> Venda")
                                               : QStringLiteral("Venda Consignada -> Pedido"));
}

bool TEstoqueMovimentoConverter::BtSigaConverterClick() { return converter(CbConverter->currentText()); }

// Returns true only when the conversion was written. On an error, an abort or a refusal it returns
// false and leaves the dialog open with Resultado untouched, so the user can pick another path.
bool TEstoqueMovimentoConverter::converter(const QString& caminho) {
  TPedidoConversao pedido;
  pedido.Recno = m_recno;
  pedido.Tabela = m_tabela;
  pedido.Legenda = m_legenda;
  pedido.Caminho = caminho;
  pedido.ManterOrcamento = CkManterOrcamento->isChecked();
  // isHidden() reports the option's own state, while isVisible() would also be false whenever the
  // dialog itself is not on screen, as after Preparar alone.
  pedido.ManterPrePedidoVisivel = !CkManterPrePedido->isHidden();
  pedido.ManterPrePedido = CkManterPrePedido->isChecked();
  pedido.ManterPedidoFornecedorVisivel = !CkManterPedidoFornecedor->isHidden();
  pedido.ManterPedidoFornecedor = CkManterPedidoFornecedor->isChecked();
  TResultadoConversao r;
  try {
    // Taken once, outside the lambda, so a repeated attempt works with the same date and settings.
    // The two data objects are built inside it because they are tied to that attempt's write.
    const TContextoConversao contexto = Contexto();
    r = RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rot(escrita, contexto.Hoje, contexto.Maquina, ListasTipoAtuais());
      TConversaoDados dados(rot, contexto);
      TResultadoConversao feito = dados.Converter(pedido);
      // A refusal keeps nothing: the write is given up and rolls back.
      if (feito.Recusa) escrita.Desistir();
      return feito;
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a conversão falhou e nada foi gravado: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  } catch (const EAbort&) {
    return false;
  }
  if (r.Recusa) {
    const TMensagemConversao& m = *r.Recusa;
    MostrarMensagem((m.ComUsuario ? apelido() : QString()) + m.Texto, m.Titulo, m.Tipo, 0, CorMensagem::Vermelho);
    CbConverter->setFocus();
    return false;
  }
  if (r.PrePedidoForcado) {
    CkManterPrePedido->setChecked(false);
    CkManterPrePedido->setEnabled(false);
  }
  // Items without balance do not undo the conversion: each gets its own warning, and the flow goes
  // on to the success steps.
  for (const QString& d : r.SemSaldo)
    MostrarMensagem(apelido() + QStringLiteral(" não existe saldo para  [") + d +
                        QStringLiteral("] nao será feita conversão desse ítem foi gerado log da ocorrência !!!"),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  NovoNumero = r.NovoNumero;
  if (Variaveis) Variaveis->NumeroMovimentoConvertido = r.NovoNumero;
  if (!r.Sucesso.isEmpty())
    MostrarMensagem(r.Sucesso, QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  // Set before accept(), which ends the modal loop in Executar; that function then returns this
  // value.
  Resultado = true;
  accept();
  return true;
}
