// The counter's item panel `PnDesconto` ("Desconto e acréscimo no ítem"):
// a discount or surcharge in percent or in money per unit, a surcharge
// added to the item's total, the quantity from the piece's measures; the
// discount on the whole sale in the payment preview; and the switch of
// every item between its normal and its promotion price. A discount above
// the company's maximum asks the supervisor's release.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "pos/caixa_db.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/regras/previa_balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/passos_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"

namespace {

// Needs `FormProceda` to be set, since the pointer is followed without a test;
// `apelidoDescontoBalcao` below accepts null and returns an empty name.
TFormProceda& hubDescontoBalcao() { return *FormProceda; }
QString apelidoDescontoBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
double valorDescontoBalcao(const QString& t) { return RotinasNumero::TextoParaValor(t); }
int decimaisDescontoBalcao() { return RotinasNumero::DecimaisConfigurados(); }
QString dinheiroDescontoBalcao(double v) { return RotinasNumero::TextoAgrupado(v, decimaisDescontoBalcao(), 15); }
// Packs the colour with blue in the high byte and red in the low one, the order of a Windows
// colour value. Pure red (255, 0, 0) gives 0x0000FF, while the default grey has three equal bytes
// and reads the same either way.
int corDescontoBalcao() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// The release of a discount above the maximum.
bool liberarDescontoBalcao(const QString& motivo, double percentual) {
  // Returns whether the release was given. Nothing is changed here, so each caller has to undo or
  // zero its own discount when the answer is false.
  return PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("CaixaDesconto"), motivo, false,
                        corDescontoBalcao(), percentual, QString());
}

// An edit of the item panel with its caption.
QLineEdit* campoDescontoBalcao(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* rotulo,
                               const char* nome, const QString& texto) {
  // Each field takes two grid columns, caption and edit, so neighbours in a row start at 0, 2, 4
  // and 6. `rotulo` is the object name of the caption and `texto` the words shown.
  g->addWidget(RotuloDoBalcao(pai, rotulo, texto), linha, coluna);
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setMinimumWidth(70);
  e->setMaximumWidth(110);
  g->addWidget(e, linha, coluna + 1);
  return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TCaixaBalcao::montarPainelDesconto() {
  // Builds the panel once as children of `PnDesconto`, which owns them through Qt's parent rule.
  // The members are plain pointers into that tree and need no delete of their own.
  PnDesconto = PainelDoBalcao(this, "PnDesconto");
  auto* raiz = new QVBoxLayout(PnDesconto);
  auto* titulo = RotuloDoBalcao(PnDesconto, "Label3", QStringLiteral("Desconto e acréscimo no ítem"));
  titulo->setAlignment(Qt::AlignCenter);
  raiz->addWidget(titulo);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  QWidget* p = PnDesconto;
  DbCodigo = campoDescontoBalcao(p, g, 0, 0, "LbCodigo", "DbCodigo", QStringLiteral("Código"));
  // Code and total are for display; the panel changes the total through the record and then shows
  // it.
  DbCodigo->setReadOnly(true);
  g->addWidget(RotuloDoBalcao(p, "LbNomeProduto", QStringLiteral("Produto")), 0, 2);
  DbProduto = new QLineEdit(p);
  DbProduto->setObjectName(QStringLiteral("DbProduto"));
  DbProduto->setMinimumWidth(250);
  // The product name spans columns 3 to 7, the width of the fields in the rows below it.
  g->addWidget(DbProduto, 0, 3, 1, 5);
  DbQuantidade = campoDescontoBalcao(p, g, 1, 0, "LbQuantidade", "DbQuantidade", QStringLiteral("Quantidade"));
  DbDescontoUnitario = campoDescontoBalcao(p, g, 1, 2, "LbPreco", "DbDescontoUnitario", QStringLiteral("Preço"));
  DbValorTotal = campoDescontoBalcao(p, g, 1, 4, "LbValorTotal", "DbValorTotal", QStringLiteral("Total"));
  DbValorTotal->setReadOnly(true);
  DbAltura = campoDescontoBalcao(p, g, 2, 0, "LbAltura", "DbAltura", QStringLiteral("Altura"));
  DbLargura = campoDescontoBalcao(p, g, 2, 2, "LbLargura", "DbLargura", QStringLiteral("Largura"));
  DbEspessura = campoDescontoBalcao(p, g, 2, 4, "LbEspessura", "DbEspessura", QStringLiteral("Espessura"));
  DbQtde = campoDescontoBalcao(p, g, 2, 6, "LbQtde", "DbQtde", QStringLiteral("Qtde"));
  DescontoP = campoDescontoBalcao(p, g, 3, 0, "LbDescontoPer", "DescontoP", QStringLiteral("Desconto %"));
  DescontoR = campoDescontoBalcao(p, g, 3, 2, "LbDescontoReal", "DescontoR", QStringLiteral("Desconto R$"));
  AcrescimoP = campoDescontoBalcao(p, g, 4, 0, "LbAcrescimoPer", "AcrescimoP", QStringLiteral("Acréscimo %"));
  AcrescimoR = campoDescontoBalcao(p, g, 4, 2, "LbAcrescimoReal", "AcrescimoR", QStringLiteral("Acréscimo R$"));
  AcrescimoTotal =
      campoDescontoBalcao(p, g, 4, 4, "LbAcrescimoTotal", "AcrescimoTotal", QStringLiteral("Acréscimo Total"));
  // The unit conversion.
  GrupoEmbalagem = new QGroupBox(QStringLiteral(" Conversão de Unidade "), p);
  GrupoEmbalagem->setObjectName(QStringLiteral("GrupoEmbalagem"));
  auto* c = new QGridLayout(GrupoEmbalagem);
  auto* ue = new QToolButton(GrupoEmbalagem);
  ue->setObjectName(QStringLiteral("SpeedButton1"));
  ue->setText(QStringLiteral("&U/E"));
  // Without a focus policy the button does not take the focus itself on a click; the handler sends
  // it straight to `UE`.
  ue->setFocusPolicy(Qt::NoFocus);
  // The lambda reads the member when the button is clicked, not now, so it may be connected before
  // `UE` is created two statements below.
  connect(ue, &QToolButton::clicked, this, [this] { TFormProceda::FocaControle(UE); });
  c->addWidget(ue, 0, 0);
  UE = new QLineEdit(GrupoEmbalagem);
  UE->setObjectName(QStringLiteral("UE"));
  UE->setMaxLength(1);
  UE->setMaximumWidth(40);
  c->addWidget(UE, 0, 1);
  // The third column holds the address of each member pointer, so the loop fills the members
  // themselves while it builds the edits.
  const struct {
    const char* nome;
    const char* rotulo;
    QLineEdit** campo;
  } conversao[] = {{"U_Unidade", "Unidade", &U_Unidade},
                   {"U_Relacao", "Relação", &U_Relacao},
                   {"U_Quantidade", "Quantidade", &U_Quantidade},
                   {"U_PrecoUnitario", "Preço Unitário", &U_PrecoUnitario},
                   {"U_PrecoTotal", "Preço Total", &U_PrecoTotal}};
  // Two rows: the unit, relation and quantity; the prices and "Siga".
  int n = 0;
  for (const auto& k : conversao) {
    // Places three pairs in the first row and the rest in the second: n = 0, 1, 2 give row 0 and
    // columns 2, 4, 6; n = 3, 4 give row 1 and columns 2, 4.
    const int linha = n < 3 ? 0 : 1, coluna = 2 + 2 * (n < 3 ? n : n - 3);
    c->addWidget(RotuloDoBalcao(GrupoEmbalagem, "LbConversao", QString::fromUtf8(k.rotulo)), linha, coluna);
    *k.campo = new QLineEdit(GrupoEmbalagem);
    (*k.campo)->setObjectName(QString::fromLatin1(k.nome));
    (*k.campo)->setMaximumWidth(100);
    c->addWidget(*k.campo, linha, coluna + 1);
    ++n;
  }
  U_PrecoTotal->setReadOnly(true);
  ConversorUnidadeSiga = new QPushButton(QStringLiteral("Siga"), GrupoEmbalagem);
  ConversorUnidadeSiga->setObjectName(QStringLiteral("ConversorUnidadeSiga"));
  c->addWidget(ConversorUnidadeSiga, 1, 7);
  connect(ConversorUnidadeSiga, &QPushButton::clicked, this, [this] { ConversorUnidadeSigaClick(); });
  // `textChanged` also fires when the program changes the text, so clearing `UE` in
  // `DescontoClick` runs `UEChange` if the field was filled.
  connect(UE, &QLineEdit::textChanged, this, [this] { UEChange(); });
  connect(U_Quantidade, &QLineEdit::textChanged, this, [this] { U_QuantidadeChange(); });
  raiz->addWidget(GrupoEmbalagem);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  DescontoSaida = new QPushButton(QStringLiteral("Saída"), p);
  DescontoSaida->setObjectName(QStringLiteral("DescontoSaida"));
  DescontoSaida->setToolTip(QStringLiteral("Saída "));
  // The button leaves with true, which gives up the changes; the keyboard route leaves with false,
  // which saves them.
  connect(DescontoSaida, &QPushButton::clicked, this, [this] { DescontoSaidaClick(true); });
  botoes->addWidget(DescontoSaida);
  raiz->addLayout(botoes);
  // Has to come after the last edit is created, because `findChildren` returns only those that
  // exist. It searches nested children too, so the edits of the conversion group get the filter as
  // well.
  for (QLineEdit* e : PnDesconto->findChildren<QLineEdit*>()) e->installEventFilter(this);
  PnDesconto->adjustSize();
}

// ---------------------------------------------------------------------------
// Opening and closing

void TCaixaBalcao::DescontoClick() {
  // Opens the panel on the current item of `ItBalcao`. An edit left open on that record is
  // cancelled first, so the fields show saved values.
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // 1.
  if (it.Editando()) it.Cancelar();
  // Four times "1" means that no measures were given: Enter on `DbQtde` compares these exact texts
  // before it touches the quantity.
  for (QLineEdit* e : {DbAltura, DbLargura, DbEspessura, DbQtde}) e->setText(QStringLiteral("1"));
  AcrescimoTotal->setText(QStringLiteral("0,00"));
  // 2.
  if (it.Vazio()) {
    // The measure fields are already reset here, but no total has been taken out yet, so returning
    // needs nothing undone.
    MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", não existem itens lançados para dar desconto !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return;
  }
  // 3. The item's fields; its total is left out while the panel is open.
  m_totalForaDoPainel = it.Numero(QStringLiteral("total"));
  // While the panel is open the sale's total counts without this item: a total of 100 with an item
  // of 30 stands at 70. The amount is remembered in `m_totalForaDoPainel`, which goes back to 0 on
  // leaving, just before `SomaTotal`.
  EstadoBalcao().TotalItensVenda -= m_totalForaDoPainel;
  mostrarItemNoPainel();
  // These flags decide where Enter goes after the percent fields, so they must start false for
  // each item.
  m_descontoPercentualTecleado = m_acrescimoPercentualTecleado = false;
  UE->clear();
  // 4.
  TFormProceda::CentralizaPainel(PnDesconto, DescontoP, width(), height(), true);
  PnDesconto->raise();
  TFormProceda::FocaControle(DescontoP);
  marcarEntrada(DescontoP);
}

void TCaixaBalcao::mostrarItemNoPainel() {
  // Copies the current record into the fields without changing the record. It also sets what may
  // be typed, since rights and options are read each time the panel opens.
  if (!CaixaDb) return;
  const TRegistroEditavel& it = CaixaDb->ItBalcao;
  DbCodigo->setText(it.Texto(QStringLiteral("codigo")));
  DbProduto->setText(it.Texto(QStringLiteral("descricao")));
  // The name can be edited only when `UsarMetroCubico` is on.
  DbProduto->setReadOnly(!Opcoes().UsarMetroCubico);
  DbQuantidade->setText(TextoQuantidade(it.Numero(QStringLiteral("qtde"))));
  DbDescontoUnitario->setText(dinheiroDescontoBalcao(it.Numero(QStringLiteral("precovenda"))));
  // Without the right to change prices the field is read-only; `gravarCampoDoPainel` tests the
  // same flag before it stores a price.
  DbDescontoUnitario->setReadOnly(!DireitoAlterarPreco());
  DbValorTotal->setText(dinheiroDescontoBalcao(it.Numero(QStringLiteral("total"))));
  DescontoP->setText(RotinasNumero::TextoAgrupado(it.Numero(QStringLiteral("desconto")), 2, 15));
  DescontoR->setText(RotinasNumero::TextoAgrupado(it.Numero(QStringLiteral("vldesconto")), 2, 15));
  AcrescimoP->setText(RotinasNumero::TextoAgrupado(it.Numero(QStringLiteral("acrescimo")), 2, 15));
  AcrescimoR->setText(RotinasNumero::TextoAgrupado(it.Numero(QStringLiteral("vlacrescimo")), 2, 15));
  // Each edit carries the text last shown in the property `TextoAnterior`. Code that rewrites a
  // field has to renew the property too, as `mostrarDescontosDoItem` does.
  for (QLineEdit* e : PnDesconto->findChildren<QLineEdit*>()) e->setProperty("TextoAnterior", e->text());
}

// Closes the panel in one of two ways. With `clicado` true the changes are given up, and with a
// fiscal printer an item not marked "*" is deleted; with false an open edit is saved. Both ways
// end in the same hiding, summing and return to the entry field.
void TCaixaBalcao::DescontoSaidaClick(bool clicado) {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (clicado) {
    if (!ImpressoraFiscal.isEmpty() && !it.Vazio() && it.Texto(QStringLiteral("imprimiu")) != QLatin1String("*")) {
      // With a fiscal printer, an item whose `imprimiu` is not "*" is removed as a whole instead
      // of having its edit cancelled.
      excluirItemSemRegras();
    } else if (ImpressoraFiscal.isEmpty() && it.Editando()) {
      it.Cancelar();
    }
  } else if (it.Editando()) {
    try {
      it.Gravar();
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", não foi possível gravar o ítem: ") + e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      // A record that could not be saved must not stay in editing, so its changes are dropped
      // after the user is told.
      it.Cancelar();
    }
  }
  // The amount held out is zeroed before `SomaTotal`, so the new sum starts with no item set
  // aside.
  PnDesconto->hide();
  m_totalForaDoPainel = 0;
  SomaTotal();
  TFormProceda::FocaControle(DEntrada);
}

// Deletes the current item without the handlers attached to the record set, by detaching them for
// the duration of the delete. The caller has to refresh the total itself.
void TCaixaBalcao::excluirItemSemRegras() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (it.Editando()) it.Cancelar();
  // The handlers are copied before they are cleared, since these locals are all that remains of
  // them during the delete.
  const auto antes = it.AntesGravar;
  const auto depois = it.DepoisGravar;
  const auto antesExcluir = it.AntesExcluir;
  it.AntesGravar = nullptr;
  it.DepoisGravar = nullptr;
  it.AntesExcluir = nullptr;
  try {
    it.Excluir();
  } catch (const ErroBanco& e) {
    // The error is logged and not passed on, so control reaches the lines that put the handlers
    // back. Leaving the method before them would strip the rules from every later save and delete.
    hubDescontoBalcao().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
  it.AntesGravar = antes;
  it.DepoisGravar = depois;
  it.AntesExcluir = antesExcluir;
}

// ---------------------------------------------------------------------------
// Fields of the item

void TCaixaBalcao::gravarCampoDoPainel(QLineEdit* campo) {
  // Moves one field's text into the record but does not save it; saving is left to
  // `DescontoSaidaClick`. Fields without a branch here, such as the measures and `AcrescimoTotal`,
  // are ignored and get their effect in `DescontoPKeyPress`.
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (it.Vazio()) return;
  const QString texto = campo->text();
  const double v = valorDescontoBalcao(texto);
  if (campo == DbQuantidade) {
    // A negative quantity or price is dropped silently and the record keeps its earlier value;
    // zero is accepted.
    if (v >= 0) it.DefinirValor(QStringLiteral("qtde"), v);
  } else if (campo == DbDescontoUnitario) {
    if (!campo->isReadOnly() && v >= 0) it.DefinirValor(QStringLiteral("precovenda"), v);
  } else if (campo == DescontoP) {
    // The four discount and surcharge fields are handed over as text, unlike the two numbers
    // above.
    it.DefinirTexto(QStringLiteral("desconto"), texto);
  } else if (campo == DescontoR) {
    it.DefinirTexto(QStringLiteral("vldesconto"), texto);
  } else if (campo == AcrescimoP) {
    it.DefinirTexto(QStringLiteral("acrescimo"), texto);
  } else if (campo == AcrescimoR) {
    it.DefinirTexto(QStringLiteral("vlacrescimo"), texto);
  }
}

void TCaixaBalcao::DescontoPExit() {
  // Works from the percent to the money per unit. It reads the percent from the record, not from
  // the edit, so the typed text must have been stored by `gravarCampoDoPainel` beforehand.
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const double percentual = it.Numero(QStringLiteral("desconto"));
  // 1.
  if (DescontoAlemDoMaximo(percentual, DescontoMaximo) &&
      !liberarDescontoBalcao(QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                                 NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                                 it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") +
                                 RotinasNumero::TextoAgrupado(percentual, 2, 15) +
                                 QStringLiteral("% sobre Preço Venda:") +
                                 dinheiroDescontoBalcao(it.Numero(QStringLiteral("precovenda"))),
                             percentual)) {
    // A refused release sets the percent to zero and shows the record again, so the typed value
    // does not stay on the screen.
    it.DefinirValor(QStringLiteral("desconto"), 0.0);
    mostrarDescontosDoItem();
    return;
  }
  // 2.
  const double total = it.Numero(QStringLiteral("total"));
  // For a total of 50 and 10 percent this is 5,00. The amount is used only for the next test; what
  // gets stored is worked out from the unit price.
  const double d = RotinasNumero::Arredonda2(total * percentual / 100);
  // The discount must stay below the total, so 100 percent is refused. The second condition lets
  // an item with a total of zero pass when no discount was given.
  if (total <= d && percentual > 0) {
    mostrarDescontosDoItem();
    MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto."),
                    QStringLiteral("Dados Incorretos"), QStringLiteral("OK"));
    pararEm(DescontoP);
    return;
  }
  // 3.
  if (!it.Texto(QStringLiteral("codigo")).isEmpty())
    it.DefinirValor(QStringLiteral("vldesconto"), ValorDoPercentualItem(it.Numero(QStringLiteral("precovenda")), percentual));
  // Shows the percent and the newly derived money value together.
  mostrarDescontosDoItem();
}

void TCaixaBalcao::DescontoRExit() {
  // The counterpart of `DescontoPExit`: it starts from the money value in the record and derives
  // the percent from the unit price.
  if (!CaixaDb || CaixaDb->ItBalcao.Vazio()) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // The amount is turned into a percent of the total for the limit: 5 on a total of 50 counts as
  // 10 percent. The tests on maximum and total come first in that condition, so there is no
  // division by zero and a maximum of 0 skips the check.
  const double vl = it.Numero(QStringLiteral("vldesconto"));
  const double total = it.Numero(QStringLiteral("total"));
  // 1.
  if (DescontoMaximo > 0 && total > 0 && DescontoAlemDoMaximo(vl * 100 / total, DescontoMaximo) &&
      !liberarDescontoBalcao(QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                                 NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                                 it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") +
                                 hubDescontoBalcao().Moeda.Text + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(vl, 2, 15) +
                                 QStringLiteral(" sobre Preço Venda:") +
                                 dinheiroDescontoBalcao(it.Numero(QStringLiteral("precovenda"))),
                             it.Numero(QStringLiteral("desconto")))) {
    it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
    mostrarDescontosDoItem();
    return;
  }
  // 2.
  if (valorDescontoBalcao(DescontoR->text()) >= total && vl > 0) {
    // Both columns are cleared together, so that no percent remains without its amount.
    it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
    it.DefinirValor(QStringLiteral("desconto"), 0.0);
    mostrarDescontosDoItem();
    MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto !!!"),
                    QStringLiteral("Dados Incorretos"), QStringLiteral("OK"));
    return;
  }
  // 3.
  if (total > 0)
    it.DefinirValor(QStringLiteral("desconto"), PercentualDescontoBalcao(vl, it.Numero(QStringLiteral("precovenda"))));
  // Also reached when the total is not positive; the percent then keeps its value and the fields
  // are simply shown again.
  mostrarDescontosDoItem();
}

void TCaixaBalcao::AcrescimoPExit() {
  // Derives the surcharge per unit from the percent and the unit price. A surcharge has no
  // maximum, so no release is asked.
  if (!CaixaDb || CaixaDb->ItBalcao.Vazio()) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  it.DefinirValor(QStringLiteral("vlacrescimo"),
                  ValorDoPercentualItem(it.Numero(QStringLiteral("precovenda")), it.Numero(QStringLiteral("acrescimo"))));
  mostrarDescontosDoItem();
}

void TCaixaBalcao::mostrarDescontosDoItem() {
  // Writes the record's four values back to the screen after an exit has changed them, so a pair
  // of percent and money never shows one old half.
  if (!CaixaDb) return;
  const TRegistroEditavel& it = CaixaDb->ItBalcao;
  const struct {
    QLineEdit* campo;
    const char* coluna;
  } campos[] = {{DescontoP, "desconto"}, {DescontoR, "vldesconto"}, {AcrescimoP, "acrescimo"}, {AcrescimoR, "vlacrescimo"}};
  for (const auto& c : campos) {
    c.campo->setText(RotinasNumero::TextoAgrupado(it.Numero(QString::fromLatin1(c.coluna)), 2, 15));
    // Renewed from the edit's own text, so the property holds the formatted value and not the one
    // typed.
    c.campo->setProperty("TextoAnterior", c.campo->text());
  }
}

// ---------------------------------------------------------------------------
// Keys of the panel

void TCaixaBalcao::DescontoPKeyPress(QWidget* campo, QChar& tecla) {
  // Handles Esc and Enter for the fields of the panel; other keys return untouched. Esc gives up,
  // while Enter first runs the exit of the field and then moves on along a fixed route.
  TFormProceda& p = hubDescontoBalcao();
  ReiniciarTimer(p.TempoFilme);
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const TeclaPainel t = TeclaDoPainel(tecla);
  if (t == TeclaPainel::Esc) {
    DescontoP->setText(QStringLiteral("0"));
    AcrescimoP->setText(QStringLiteral("0"));
    // With a fiscal printer and an item not marked "*", Esc deletes the item and also leaves
    // through `SaidaClick`. This branch hides the panel and resets the held amount itself, as it
    // does not pass through `DescontoSaidaClick`.
    if (!ImpressoraFiscal.isEmpty() && it.Texto(QStringLiteral("imprimiu")) != QLatin1String("*")) {
      excluirItemSemRegras();
      PnDesconto->hide();
      m_totalForaDoPainel = 0;
      SaidaClick();
      SomaTotal();
      return;
    }
    // The edit is cancelled before the call below, which would otherwise save it because it is
    // made with false.
    if (ImpressoraFiscal.isEmpty() && it.Editando()) it.Cancelar();
    DescontoSaidaClick(false);
    return;
  }
  if (t != TeclaPainel::Enter) return;
  auto* edit = qobject_cast<QLineEdit*>(campo);
  // A sender that is not a line edit has no exit to run and is ignored.
  if (!edit) return;
  // Leaving the field by Enter runs its exit now.
  if (!sairCampoDoPainel(edit)) return;
  // The route starts only after the exit has accepted the field; a refused exit keeps the user
  // where he is. From the quantity, a read-only price is passed over and the focus goes straight
  // to the percent discount.
  if (campo == DbQuantidade) {
    return irParaCampo(DbDescontoUnitario->isReadOnly() ? DescontoP : DbDescontoUnitario);
  }
  if (campo == DbDescontoUnitario) return irParaCampo(DescontoP);
  // A percent typed by the user already produced the money value, so the money field is skipped;
  // otherwise it comes next. The surcharge pair below works in the same way.
  if (campo == DescontoP) return irParaCampo(m_descontoPercentualTecleado ? AcrescimoP : DescontoR);
  if (campo == DescontoR) return irParaCampo(AcrescimoP);
  if (campo == AcrescimoP) return irParaCampo(m_acrescimoPercentualTecleado ? AcrescimoTotal : AcrescimoR);
  if (campo == AcrescimoR) return irParaCampo(AcrescimoTotal);
  if (campo == DbAltura) return irParaCampo(DbLargura);
  if (campo == DbLargura) return irParaCampo(DbEspessura);
  if (campo == DbEspessura) return irParaCampo(DbQtde);
  if (campo == AcrescimoTotal) {
    // The amount is added to the whole item and spread over the unit price: total 100, quantity 4
    // and surcharge 10 give a total of 110 and a price of 27,50. A quantity of 0 leaves the price
    // alone, as there is nothing to divide by.
    const double acrescimo = valorDescontoBalcao(AcrescimoTotal->text());
    if (acrescimo > 0 && !it.Vazio()) {
      const double total = it.Numero(QStringLiteral("total")) + acrescimo;
      const double qtde = it.Numero(QStringLiteral("qtde"));
      it.DefinirValor(QStringLiteral("total"), total);
      if (qtde != 0)
        it.DefinirValor(QStringLiteral("precovenda"), RotinasNumero::Arredondar(decimaisDescontoBalcao(), total / qtde));
    }
    // The last field of the route: Enter here saves the item and closes the panel, even when no
    // surcharge was typed.
    DescontoSaidaClick(false);
    return;
  }
  if (campo == DbQtde) {
    Medidas m;
    m.Altura = valorDescontoBalcao(DbAltura->text());
    m.Largura = valorDescontoBalcao(DbLargura->text());
    m.Espessura = valorDescontoBalcao(DbEspessura->text());
    m.Pecas = valorDescontoBalcao(DbQtde->text());
    // The comparison is of texts, not of numbers: "1,00" counts as a measure given, and the
    // quantity is then worked out from the four fields.
    const bool todosUm = DbAltura->text().trimmed() == QLatin1String("1") &&
                         DbLargura->text().trimmed() == QLatin1String("1") &&
                         DbEspessura->text().trimmed() == QLatin1String("1") &&
                         DbQtde->text().trimmed() == QLatin1String("1");
    if (!todosUm && !it.Vazio()) {
      const double qtde = m.Quantidade();
      it.DefinirValor(QStringLiteral("qtde"), qtde);
      // The unit price is rounded before the multiplication, so the total matches a price of two
      // decimals. The total replaces the earlier one, including a surcharge added to it before.
      it.DefinirValor(QStringLiteral("total"), qtde * RotinasNumero::Arredonda2(it.Numero(QStringLiteral("precovenda"))));
      DbProduto->setText(DescricaoComMedidas(DbProduto->text(), m));
      // The description with the measures is read back from the edit, so the record and the screen
      // hold the same text.
      it.DefinirValor(QStringLiteral("descricao"), DbProduto->text());
      DbQuantidade->setText(TextoQuantidade(qtde));
      DbValorTotal->setText(dinheiroDescontoBalcao(it.Numero(QStringLiteral("total"))));
    }
    // Goes back to the percent discount whether or not measures were given, so the discount can
    // still be entered on the new total.
    irParaCampo(DescontoP);
  }
}

// ---------------------------------------------------------------------------
// The discount on the total

void TCaixaBalcao::PreviaDescontoPercentualExit() {
  // Applies a percent to the whole sale. The percent itself stays on the screen; what the header
  // keeps is the amount of money derived from it.
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // 1.
  const double percentual = valorDescontoBalcao(PreviaDescontoPercentual->text());
  PreviaDescontoPercentual->setText(RotinasNumero::TextoAgrupado(percentual, 2, 15));
  const double previaTotal = valorDescontoBalcao(PreviaTotal->text());
  // The discount already granted counts toward the maximum: 3 granted plus 4 typed is 7, which
  // asks for a release when the maximum is 5.
  const double concedido = valorDescontoBalcao(DescontoBalcaoConcedido->text());
  // 2.
  if (DescontoAlemDoMaximo(concedido + percentual, DescontoMaximo)) {
    if (liberarDescontoBalcao(QStringLiteral("Desconto no Total Balcão superior ao Configurado o Cliente(a) ") +
                                  NomeCliente->text().trimmed() + QStringLiteral(" Desconto de ") +
                                  RotinasNumero::TextoAgrupado(percentual, 2, 15) +
                                  QStringLiteral("% sobre Total Venda:") + PreviaTotal->text(),
                              percentual)) {
      // The released percent becomes money on the preview's total: 5 percent of 200 gives 10,00.
      // The header is saved before the payments are shown again.
      cf.DefinirValor(QStringLiteral("desconto"), RotinasNumero::Arredonda2(previaTotal * percentual / 100));
      gravarCabecalhoPrevia();
      mostrarPagamentosPrevia();
      pararEm(PreviaDescontoReal);
      return;
    }
    // A refusal leaves the header's discount untouched; only the payment field and the typed
    // percent are reset before the user is sent back.
    PreviaPagamento->clear();
    PreviaDescontoPercentual->setText(QStringLiteral("0,00"));
    pararEm(PreviaDescontoPercentual);
    return;
  }
  // 3.
  cf.DefinirValor(QStringLiteral("desconto"), RotinasNumero::Arredonda2(previaTotal * percentual / 100));
  gravarCabecalhoPrevia();
  mostrarPagamentosPrevia();
  // The net amount uses the discount read back from the header: 200 less 10 shows 190.
  PreviaLiquido->setText(dinheiroDescontoBalcao(previaTotal - cf.Numero(QStringLiteral("desconto"))));
}

void TCaixaBalcao::PreviaDescontoRealExit() {
  // Takes the discount on the whole sale as an amount and derives the percent from it. The amount
  // is saved first and withdrawn again if the release is refused or nothing would remain to pay.
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // The amount typed is the header's discount.
  cf.DefinirValor(QStringLiteral("desconto"), valorDescontoBalcao(PreviaDescontoReal->text()));
  gravarCabecalhoPrevia();
  const double desconto = cf.Numero(QStringLiteral("desconto"));
  const double previaTotal = valorDescontoBalcao(PreviaTotal->text());
  // Must be read before the percent is filled in below. It remembers that the user gave no
  // percent, even after `mostrarPercentual` has put one in the field.
  const bool semPercentual = valorDescontoBalcao(PreviaDescontoPercentual->text()) == 0;
  // Shows the percent equal to the amount: 10 on a total of 80 gives 12,5. With a total of 0 the
  // field is left as it is.
  const auto mostrarPercentual = [&] {
    if (previaTotal != 0)
      PreviaDescontoPercentual->setText(RotinasNumero::TextoAgrupado(
          RotinasNumero::Arredondar(3, desconto * 100 / previaTotal), decimaisDescontoBalcao(), 15));
  };
  // 2.
  if (DescontoMaximo > 0 && previaTotal > 0 && DescontoAlemDoMaximo(desconto * 100 / previaTotal, DescontoMaximo) &&
      semPercentual) {
    // The percent is put in the field before the question, because the release call reads its
    // percent from there. This limit applies only when no percent was typed, as a typed one is
    // checked in `PreviaDescontoPercentualExit`.
    mostrarPercentual();
    if (!liberarDescontoBalcao(QStringLiteral("Desconto no Total Balcão superior ao Configurado o Cliente(a) ") +
                                   NomeCliente->text().trimmed() + QStringLiteral(" Desconto de ") +
                                   hubDescontoBalcao().Moeda.Text + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(desconto, 2, 15) +
                                   QStringLiteral(" sobre Total Venda:") + PreviaTotal->text(),
                               valorDescontoBalcao(PreviaDescontoPercentual->text()))) {
      PreviaPagamento->clear();
      // The typed amount was already saved above, so a refusal has to write a zero and save the
      // header again.
      cf.DefinirValor(QStringLiteral("desconto"), 0.0);
      gravarCabecalhoPrevia();
      mostrarPagamentosPrevia();
      pararEm(PreviaDescontoReal);
      return;
    }
    PreviaLiquido->setText(dinheiroDescontoBalcao(previaTotal - desconto));
    // After a release the method does not return: the focus is set here and the net amount and
    // final check below still run.
    pararEm(PreviaValor[1]);
  }
  // 3, 4.
  if (semPercentual) mostrarPercentual();
  PreviaLiquido->setText(dinheiroDescontoBalcao(previaTotal - desconto));
  // 5. Nothing left to pay, unless goods come back.
  if (previaTotal - desconto <= 0 && !temDevolucao()) {
    // A discount that reaches the total is withdrawn: with a total of 50 and a discount of 50 the
    // net returns to 50 and the percent to 0,00. Returned goods are the exception, since the sale
    // may then end at zero or below.
    PreviaLiquido->setText(PreviaTotal->text());
    PreviaDescontoPercentual->setText(QStringLiteral("0,00"));
    cf.DefinirValor(QStringLiteral("desconto"), 0.0);
    gravarCabecalhoPrevia();
    mostrarPagamentosPrevia();
    MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", O desconto oferecido é maior que o valor da compra. Verifique !!!"),
                    QStringLiteral("Dados Incorretos"), QStringLiteral("Ok"));
    pararEm(PreviaDescontoPercentual);
  }
}

// ---------------------------------------------------------------------------
// The price switch

void TCaixaBalcao::DescontoEspecialClick() {
  // Switches the items of the local sale to the other price and then brings total, first payment
  // and preview into line. It writes straight to `itbalcao`, so the record set has to be refreshed
  // afterwards.
  if (!CaixaDb) return;
  TFormProceda& p = hubDescontoBalcao();
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // The caption of the button is the state of the switch: "&Desconto" means the next click sets
  // promotion prices, and the text is exchanged at the end. A change to either caption has to be
  // made here as well.
  const bool promocao = DescontoEspecial->text() == QLatin1String("&Desconto");
  const int casas = decimaisDescontoBalcao();
  // An open edit is dropped first, so it cannot later be saved over the prices written by the
  // updates below.
  if (it.Editando()) it.Cancelar();
  try {
    TConsulta itens(&p.VarnelLocal);
    itens.SetSQL(QStringLiteral("select recno,codigo,empresa,qtde,comissao from itbalcao order by recno"));
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
      const QString empresa = itens.Fields(2).AsString().trimmed();
      TConsulta produto(&p.VarnelRede);
      produto.SetSQL(QStringLiteral("select precopromocao,precovenda from estoque where codigo=:c and empresa=:e limit 1"));
      produto.ParamByName(QStringLiteral("c")) = itens.Fields(1).AsString();
      // A line without a company is priced under the default one.
      produto.ParamByName(QStringLiteral("e")) = empresa.isEmpty() ? p.EmpresaPadrao.Text : empresa;
      produto.Open();
      // An item whose product is not found keeps its present price and total.
      if (produto.Eof()) continue;
      // The index follows the order of the select: 0 is the promotion price, 1 the normal one.
      const double preco = RotinasNumero::Arredondar(casas, produto.Fields(promocao ? 0 : 1).AsFloat());
      // The new total is quantity times price: 3 at 9,90 gives 29,70. It replaces the stored
      // total, so a surcharge added to that total earlier is not carried over.
      const double total = itens.Fields(3).AsFloat() * preco;
      const double comissao = itens.Fields(4).AsFloat();
      TConsulta u(&p.VarnelLocal);
      // The commission's amount is updated only for items with a percent above 0. The same test
      // has to guard the parameter below, since `:vl` exists in the statement only then.
      u.SetSQL(QStringLiteral("update itbalcao set precovenda=:p,tipopreco=:t,total=:total") +
               (comissao > 0 ? QStringLiteral(",vlcomissao=:vl") : QString()) + QStringLiteral(" where recno=:r"));
      u.ParamByName(QStringLiteral("p")) = preco;
      u.ParamByName(QStringLiteral("t")) = promocao ? QStringLiteral("P") : QString();
      u.ParamByName(QStringLiteral("total")) = total;
      // The commission follows the new total: 5 percent of 200 gives 10.
      if (comissao > 0) u.ParamByName(QStringLiteral("vl")) = RotinasNumero::Arredondar(casas, total * comissao / 100);
      u.ParamByName(QStringLiteral("r")) = itens.Fields(0).AsInteger();
      u.ExecSQL();
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelidoDescontoBalcao() + QStringLiteral(", não foi possível trocar os preços: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  // The refresh and the sums also run after an error, so the screen shows the rows as they now
  // stand in the table.
  if (it.Ativo()) it.Atualizar();
  // Has to come before the lines below, which read the total from the display and from the
  // counter's state.
  SomaTotal();
  DescontoEspecial->setText(promocao ? QStringLiteral("&Acrescimo") : QStringLiteral("&Desconto"));
  PreviaTotal->setText(TotalDisplay->text());
  const TEstadoBalcao& e = EstadoBalcao();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // The first payment becomes what is left to pay: items of 120 less a discount of 10 and returns
  // of 20 give 90. The header is then saved before the payments are shown.
  cf.DefinirValor(QStringLiteral("pagamento1"),
                  e.TotalItensVenda - cf.Numero(QStringLiteral("desconto")) - e.TotalDevolucao);
  gravarCabecalhoPrevia();
  mostrarPagamentosPrevia();
}
