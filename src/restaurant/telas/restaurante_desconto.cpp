// Discounts and surcharges: on one item of the bill (the panel
// `PnDesconto`, in percent or value) and on the whole bill (the payment
// panel's value and percentage), a discount above the company's limit
// released by a supervisor; and the keys of the payment panel's fields.
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "restaurant/melv_arq.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace RP = RegrasPagamentoMesa;

namespace {

const QString kIncorretaDesconto = QStringLiteral("Operação Incorreta");
const QString kDadosIncorretosDesconto = QStringLiteral("Dados Incorretos");

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both must be
// tested or one of the two keys would do nothing in these fields.
bool enterDesconto(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// "." typed in an amount is the decimal comma.
bool virgulaDesconto(QWidget* campo, const QKeyEvent* k) {
  // A combo box or button fails the cast, and the key is then left to the widget. In a line edit,
  // insert() also replaces the selected text, so typing "." over a selected "10,00" leaves just
  // ",". Returning true tells the caller that the key has been dealt with and the "." must not be
  // entered too.
  auto* e = qobject_cast<QLineEdit*>(campo);
  if (!e || k->text() != QLatin1String(".")) return false;
  e->insert(QStringLiteral(","));
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The item panel

void TRestaurante::montarPainelDesconto() {
  PnDesconto = new QFrame(this);
  PnDesconto->setObjectName(QStringLiteral("PnDesconto"));
  PnDesconto->setFrameShape(QFrame::Box);
  PnDesconto->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnDesconto);
  auto* titulo = new QLabel(QStringLiteral("Desconto / Acréscimo"), PnDesconto);
  titulo->setObjectName(QStringLiteral("LbDesconto"));
  l->addWidget(titulo);
  auto* grade = new QGridLayout;
  // Each call fills two grid columns, label then field, so the column arguments 0 and 2 give four
  // columns in all. Read-only fields also refuse focus, which keeps Tab and the mouse on the four
  // amounts that can be typed.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo, int linha, int coluna, bool leitura) {
    e = new QLineEdit(PnDesconto);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    if (leitura) e->setFocusPolicy(Qt::NoFocus);
    auto* r = new QLabel(rotulo, PnDesconto);
    r->setBuddy(e);
    grade->addWidget(r, linha, coluna);
    grade->addWidget(e, linha, coluna + 1);
  };
  campo(DescontoMesa, "DescontoMesa", QStringLiteral("Mesa"), 0, 0, true);
  campo(DescontoProduto, "DescontoProduto", QStringLiteral("Produto"), 0, 2, true);
  campo(DescontoQtde, "DescontoQtde", QStringLiteral("Quantidade"), 1, 0, true);
  campo(DescontoTotal, "DescontoTotal", QStringLiteral("Valor Total"), 1, 2, true);
  campo(DescontoP, "DescontoP", QStringLiteral("Desconto %"), 2, 0, false);
  campo(DescontoR, "DescontoR", QStringLiteral("Desconto R$"), 2, 2, false);
  campo(AcrescimoP, "AcrescimoP", QStringLiteral("Acréscimo %"), 3, 0, false);
  campo(AcrescimoR, "AcrescimoR", QStringLiteral("Acréscimo R$"), 3, 2, false);
  l->addLayout(grade);
  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  l->addLayout(linha);
  DescontoSaida = new QPushButton(QStringLiteral("Esc"), PnDesconto);
  DescontoSaida->setObjectName(QStringLiteral("DescontoSaida"));
  // Without a focus policy, clicking the button leaves the focus in the amount field, so the click
  // alone does not make that field lose focus before DescontoSaidaClick runs.
  DescontoSaida->setFocusPolicy(Qt::NoFocus);
  linha->addWidget(DescontoSaida);
  connect(DescontoSaida, &QPushButton::clicked, this, [this] { rodar([this] { DescontoSaidaClick(); }); });
  setTabOrder(DescontoP, DescontoR);
  setTabOrder(DescontoR, AcrescimoP);
  setTabOrder(AcrescimoP, AcrescimoR);
  // Only the four editable fields are wired. This has to come after the calls to campo above,
  // which create the objects these pointers refer to.
  for (QLineEdit* e : {DescontoP, DescontoR, AcrescimoP, AcrescimoR}) LigarCampo(e);
  PnDesconto->hide();
}

namespace {

// The item row's values shown in the panel.
void mostrarItemDesconto(TRestaurante& r, TRegistroEditavel& item) {
  r.DescontoProduto->setText(item.Texto(QStringLiteral("descricao")));
  r.DescontoQtde->setText(N::TextoGeral(item.Numero(QStringLiteral("qtde"))));
  r.DescontoTotal->setText(N::TextoSimples(item.Numero(QStringLiteral("total")), 2));
  r.DescontoP->setText(N::TextoSimples(item.Numero(QStringLiteral("desconto")), 2));
  r.DescontoR->setText(N::TextoSimples(item.Numero(QStringLiteral("vldesconto")), 2));
  r.AcrescimoP->setText(N::TextoSimples(item.Numero(QStringLiteral("acrescimo")), 2));
  r.AcrescimoR->setText(N::TextoSimples(item.Numero(QStringLiteral("vlacrescimo")), 2));
}

// The item row in edit, its line total the gross one (quantity × price).
void itemEmEdicao(TRegistroEditavel& item) {
  // The total is rebuilt from quantity and rounded price each time, so percentages and limits are
  // measured against the gross line whatever total the row held before. For example, 3 units at
  // 12,50 give 37,50. The new total stays in the edited row until GravarItem stores it or
  // DescontoSaidaClick cancels it. The Editando test lets every key press and exit call this
  // without opening the row twice.
  if (!item.Editando()) item.Editar();
  item.DefinirValor(QStringLiteral("total"), item.Numero(QStringLiteral("qtde")) *
                                                 N::Arredonda2(item.Numero(QStringLiteral("precovenda"))));
}

}  // namespace

// Opens the item panel for the current row of VendaDet. An empty bill and a line whose total is
// zero are turned away first, with the focus back on the grid, since a zero line gives a
// percentage nothing to be measured against.
void TRestaurante::DescontoClick() {
  TMelvoraDb& db = *MelvoraDb;
  if (db.VendaDet.Vazio()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existem itens lançados para dar Desconto/acréscimo !!!"),
                    kIncorretaDesconto, QStringLiteral("OK"));
    FocarDbgVenda();
    return;
  }
  if (db.VendaDet.Numero(QStringLiteral("total")) == 0) {
    MostrarMensagem(apelido() + QStringLiteral(", valor zerado não pode dar desconto/acréscimo !!!"), kIncorretaDesconto,
                    QStringLiteral("OK"));
    FocarDbgVenda();
    return;
  }
  // The row is put in edit before the panel appears. DescontoSaidaClick is the counterpart that
  // cancels whatever was not stored by then.
  db.VendaDet.Editar();
  DescontoMesa->setText(MesaFocada());
  mostrarItemDesconto(*this, db.VendaDet);
  PnDesconto->adjustSize();
  PnDesconto->raise();
  TFormProceda::CentralizaPainel(PnDesconto, DescontoP, width(), height(), true);
}

// Gate shared by the item and bill discounts; the surcharge exits do not pass through it. It
// returns true at once when the rule asks for no release, otherwise the result of the supervisor's
// request. A caller that gets false must stop before storing the discount. The sale number and the
// `placa` field are added to the text, so the caller's text has to end in a space.
bool TRestaurante::LiberarDesconto(double percentual, const QString& titulo, const QString& texto) {
  if (!RP::DescontoPrecisaLiberacao(DescontoMaximo, m_ajustes.Desconto, percentual)) return true;
  return PedirLiberacao(titulo, QStringLiteral("melvoradesconto"),
                        texto + NumeroVendaAtual() + QLatin1Char(' ') + MelvoraDb->VendaX.Texto(QStringLiteral("placa")),
                        false, CorMensagem::Vermelho, percentual, QString());
}

// Key handler for all four amounts of the item panel. It returns true when the key is used up and
// false when the field should process it normally, as with digits. Escape is tested before Enter
// and so closes the panel without calling the field's exit rule from here.
bool TRestaurante::DescontoPKeyPress(QWidget* campo, QKeyEvent* k) {
  ReiniciarTempoFilme();
  TRegistroEditavel& item = MelvoraDb->VendaDet;
  if (item.Vazio()) return false;
  itemEmEdicao(item);
  if (k->key() == Qt::Key_Escape) {
    DescontoSaidaClick();
    return true;
  }
  if (virgulaDesconto(campo, k)) return true;
  if (!enterDesconto(k)) return false;
  // The field's rule first: refused, the focus stays.
  if (!SaidaAntesDeAndar(campo)) return true;
  if (campo == AcrescimoP) {
    TFormProceda::FocaControle(AcrescimoR);
  } else if (campo == AcrescimoR) {
    // The last field has already been stored by its exit rule at this point, so closing the panel,
    // which cancels an open edit, loses nothing that was accepted.
    TFormProceda::FocaControle(DescontoP);
    DescontoSaidaClick();
  } else if (campo == DescontoP) {
    // A percentage above zero skips DescontoR, because DescontoPExit has just filled that value
    // from the percentage. Stopping there would run DescontoRExit, which works the other way and
    // recalculates the percentage from the value. With zero typed, the operator is offered the
    // value field instead.
    TFormProceda::FocaControle(N::TextoParaValor(DescontoP->text()) > 0 ? AcrescimoP : DescontoR);
  } else if (campo == DescontoR) {
    TFormProceda::FocaControle(AcrescimoP);
  }
  return true;
}

// Checks the percentage and derives the discount value from the sale price. Unlike the other three
// item exits it does not call GravarItem: the figures wait in the edited row until a later exit
// stores them.
bool TRestaurante::DescontoPExit() {
  DescontoP->setStyleSheet(QString());
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& item = db.VendaDet;
  // Once the panel is hidden, an exit must not put the row back in edit, so it accepts without
  // doing anything. The other item exits start with the same guard.
  if (!PnDesconto->isVisible() || item.Vazio()) return true;
  itemEmEdicao(item);
  const double percentual = N::TextoParaValor(DescontoP->text());
  item.DefinirValor(QStringLiteral("desconto"), percentual);
  if (!LiberarDesconto(percentual, QStringLiteral("Senha para Desconto"), QStringLiteral("Liberada desconto venda "))) {
    TFormProceda::FocaControle(DescontoP);
    return false;
  }
  const double total = item.Numero(QStringLiteral("total"));
  if (!RP::DescontoItemAceito(total, percentual)) {
    MostrarMensagem(apelido() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do prooduto."),
                    kDadosIncorretosDesconto, QStringLiteral("OK"));
    TFormProceda::FocaControle(DescontoP);
    return false;
  }
  item.DefinirValor(QStringLiteral("vldesconto"),
                    RP::DescontoUnitario(item.Numero(QStringLiteral("precovenda")), percentual));
  DescontoR->setText(N::TextoSimples(item.Numero(QStringLiteral("vldesconto")), 2));
  return true;
}

// The reverse of DescontoPExit: the value is typed and the percentage is derived from it. The
// limit is a percentage, so the value is converted against the gross line before the release is
// asked for.
bool TRestaurante::DescontoRExit() {
  DescontoR->setStyleSheet(QString());
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& item = db.VendaDet;
  if (!PnDesconto->isVisible() || item.Vazio()) return true;
  itemEmEdicao(item);
  const double valor = N::TextoParaValor(DescontoR->text());
  const double total = item.Numero(QStringLiteral("total"));
  item.DefinirValor(QStringLiteral("vldesconto"), valor);
  if (!LiberarDesconto(RP::Percentual(valor, total), QStringLiteral("Senha para Desconto"),
                       QStringLiteral("Liberado Desconto Venda "))) {
    TFormProceda::FocaControle(DescontoR);
    return false;
  }
  // The discount must be strictly smaller than the line: on 30,00 a discount of 29,99 passes and
  // 30,00 is refused. A refusal clears both discount fields and stores the row, so the line keeps
  // no trace of the rejected amount, and the panel is refilled before the message shows.
  if (!(total > valor)) {
    item.DefinirValor(QStringLiteral("desconto"), 0);
    item.DefinirValor(QStringLiteral("vldesconto"), 0);
    db.GravarItem();
    mostrarItemDesconto(*this, item);
    MostrarMensagem(apelido() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto."),
                    kDadosIncorretosDesconto, QStringLiteral("OK"));
    return false;
  }
  item.DefinirValor(QStringLiteral("desconto"), N::Arredonda2(RP::Percentual(valor, total)));
  db.GravarItem();
  mostrarItemDesconto(*this, item);
  return true;
}

// Stores the typed percentage and the value calculated from the gross line, then refills the panel
// so that AcrescimoR shows the result. No supervisor limit applies to a surcharge.
bool TRestaurante::AcrescimoPExit() {
  AcrescimoP->setStyleSheet(QString());
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& item = db.VendaDet;
  if (!PnDesconto->isVisible() || item.Vazio()) return true;
  itemEmEdicao(item);
  const double percentual = N::TextoParaValor(AcrescimoP->text());
  item.DefinirValor(QStringLiteral("acrescimo"), percentual);
  item.DefinirValor(QStringLiteral("vlacrescimo"),
                    RP::AcrescimoDaLinha(item.Numero(QStringLiteral("total")), percentual));
  db.GravarItem();
  mostrarItemDesconto(*this, item);
  return true;
}

bool TRestaurante::AcrescimoRExit() {
  AcrescimoR->setStyleSheet(QString());
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& item = db.VendaDet;
  if (!PnDesconto->isVisible() || item.Vazio()) return true;
  itemEmEdicao(item);
  const double valor = N::TextoParaValor(AcrescimoR->text());
  item.DefinirValor(QStringLiteral("vlacrescimo"), valor);
  // The typed value is kept as it is and only the derived percentage is rounded to two decimals.
  // The percentage is therefore approximate, and working back from it may not give exactly the
  // same value.
  item.DefinirValor(QStringLiteral("acrescimo"),
                    N::Arredonda2(RP::Percentual(valor, item.Numero(QStringLiteral("total")))));
  db.GravarItem();
  mostrarItemDesconto(*this, item);
  return true;
}

// Closes the panel and brings the bill up to date. Hiding comes first so that exits triggered by
// the moving focus see a hidden panel and do nothing. The cancel then drops the temporary gross
// total set by itemEmEdicao, and only after that is the bill summed and the item list refreshed
// and redrawn.
void TRestaurante::DescontoSaidaClick() {
  TMelvoraDb& db = *MelvoraDb;
  PnDesconto->hide();
  if (db.VendaDet.Editando()) db.VendaDet.Cancelar();
  if (!NumeroVendaAtual().isEmpty())
    db.SomaTotal(NumeroVendaAtual(), db.VendaX.Texto(QStringLiteral("empresa")), QString(), &db.VendaX);
  if (db.VendaDet.Ativo()) db.VendaDet.Atualizar();
  MontaVenda();
  FocarDbgVenda();
}

// Runs the exit rule of the field about to be left and reports whether the focus may move. The
// SaidaFeita mark is set only on acceptance, recording that the rule has already run for this
// departure. A field with no rule listed here counts as accepted and is marked too.
bool TRestaurante::SaidaAntesDeAndar(QWidget* campo) {
  bool aceito = true;
  if (campo == DescontoP)
    aceito = DescontoPExit();
  else if (campo == DescontoR)
    aceito = DescontoRExit();
  else if (campo == AcrescimoP)
    aceito = AcrescimoPExit();
  else if (campo == AcrescimoR)
    aceito = AcrescimoRExit();
  else if (campo == DbDesconto)
    aceito = DbDescontoExit();
  else if (campo == DescontoPercentual)
    aceito = DescontoPercentualExit();
  if (aceito) campo->setProperty("SaidaFeita", true);
  return aceito;
}

// ---------------------------------------------------------------------------
// The bill discount

bool TRestaurante::DbDescontoExit() {
  DbDesconto->setStyleSheet(QString());
  // Alt+M in DescontoPercentualKeyDown sets this Tag to -1 before moving to the table field. The
  // operator is then leaving this bill's payment, so the discount is neither checked nor stored.
  if (EdMesaPagamento->property("Tag").toInt() == -1) return true;
  TMelvoraDb& db = *MelvoraDb;
  const QString numero = NumeroVendaAtual();
  if (numero.isEmpty()) return true;
  const double desconto = N::Arredonda2(N::TextoParaValor(DbDesconto->text()));
  const double total = db.VendaX.Numero(QStringLiteral("total"));
  // The percentage is worked out and shown before the checks, so the operator sees it even when
  // the amount is refused. A discount equal to the stored total is allowed: with a total of 80,00,
  // 80,00 passes and 80,01 does not.
  const double percentual = PercentualSobreItens(desconto);
  DescontoPercentual->setText(N::TextoAgrupado(percentual, N::DecimaisConfigurados(), 18));
  if (total < desconto) {
    MostrarMensagem(apelido() + QStringLiteral(", Desconto não pode ser maior que o Total da Venda."),
                    kDadosIncorretosDesconto, QStringLiteral("OK"));
    TFormProceda::FocaControle(DbDesconto);
    return false;
  }
  const double exibido = N::TextoParaValor(TotalDisplay());
  // The discount is measured both against the items and against the total on display, and the
  // larger percentage is tested, so the more demanding of the two decides whether a release is
  // needed. With nothing on display the limit is not tested.
  if (exibido > 0 && !LiberarDesconto(std::max(percentual, RP::Percentual(desconto, exibido)),
                                      QStringLiteral("Senha Desconto Total"),
                                      QStringLiteral("Liberada Desconto Venda ")))
    return false;
  db.GravarDescontoTotal(numero, db.VendaX.Texto(QStringLiteral("empresa")), desconto);
  // The sale must be read again after the discount is stored, because the display and the payment
  // total below are built from the refreshed record.
  db.VendaX.Atualizar();
  DefinirTotalDisplay(N::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")), N::DecimaisConfigurados(), 18));
  MostrarTotalPagamento();
  PrimeiroPagamentoDaConta(false);
  // Clearing the amount leads to the percentage field, which accepts typing only while the bill
  // has no stored discount.
  if (desconto == 0) TFormProceda::FocaControle(DescontoPercentual);
  return true;
}

// Adds the totals of the rows whose code matches exactly; two rows of 5,00 and 3,00 give 8,00, and
// no match gives 0. It moves the cursor of the VendaDet query itself and leaves it at the end, so
// the current item is not kept across this call.
double TRestaurante::TotalDoCodigoNaConta(QLatin1String codigo) {
  TMelvoraDb& db = *MelvoraDb;
  double soma = 0;
  TConsulta& itens = db.VendaDet.Consulta;
  if (!db.VendaDet.Vazio())
    for (itens.First(); !itens.Eof(); itens.Next())
      if (itens.FieldByName(QStringLiteral("codigo")).AsString() == codigo)
        soma += itens.FieldByName(QStringLiteral("total")).AsFloat();
  return soma;
}

// Expresses a bill discount as a percentage of the items. The base is built from the stored total,
// the discount already given and the service charge lines, not from the total alone.
double TRestaurante::PercentualSobreItens(double desconto) {
  const TMelvoraDb& db = *MelvoraDb;
  return RP::Percentual(desconto, RP::ItensDaConta(db.VendaX.Numero(QStringLiteral("total")),
                                                   db.VendaX.Numero(QStringLiteral("descontototal")),
                                                   TotalDoCodigoNaConta(QLatin1String("TXSERVICO"))));
}

// The percentage can only be typed while no discount is stored; otherwise the focus goes on to the
// first payment amount. To change a stored discount, the operator sets DbDesconto to zero first.
void TRestaurante::DescontoPercentualEnter() {
  if (MelvoraDb->VendaX.Numero(QStringLiteral("descontototal")) != 0) {
    SaltarPagamento(ValorPagamento[1]);
    return;
  }
  DescontoPercentual->selectAll();
  DescontoPercentual->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
}

bool TRestaurante::DescontoPercentualExit() {
  DescontoPercentual->setStyleSheet(QString());
  if (EdMesaPagamento->property("Tag").toInt() == -1) return true;
  TMelvoraDb& db = *MelvoraDb;
  const QString numero = NumeroVendaAtual();
  const double descontoAtual = db.VendaX.Numero(QStringLiteral("descontototal"));
  // Matches the rule in DescontoPercentualEnter: with a discount already stored, the text here is
  // only informative, and applying it would discount the bill a second time.
  if (numero.isEmpty() || descontoAtual != 0) return true;
  const double percentual = N::TextoParaValor(DescontoPercentual->text());
  const auto recusar = [this](const QString& texto) {
    MostrarMensagem(apelido() + texto, QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    DescontoPercentual->setText(QStringLiteral("0,00"));
    return false;
  };
  // The range is 0 to 100 with both ends accepted. A value outside it is reset to 0,00 by recusar,
  // so it cannot be taken up on a later exit.
  if (percentual < 0) return recusar(QStringLiteral(", valores negativos não são permitidos !!!"));
  if (percentual > 100) return recusar(QStringLiteral(", desconto não pode ser maior que 100 % !!!"));
  // 0 % goes the whole way too: the bill is summed again from its items and
  // the first amount is the bill once more.
  const QString empresa = db.VendaX.Texto(QStringLiteral("empresa"));
  if (N::TextoParaValor(TotalDisplay()) > 0 &&
      !LiberarDesconto(percentual, QStringLiteral("Senha Desconto Total"), QStringLiteral("Liberada Desconto Venda "))) {
    db.SomaTotal(numero, empresa, QStringLiteral("0"), &db.VendaX);
    return false;
  }
  // The service charge is never discounted.
  const double desconto = RP::DescontoDaConta(db.VendaX.Numero(QStringLiteral("total")), descontoAtual,
                                              TotalDoCodigoNaConta(QLatin1String("TXSERVICO")), percentual);
  db.GravarDescontoTotal(numero, empresa, desconto);
  db.VendaX.Atualizar();
  DefinirTotalDisplay(N::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")), N::DecimaisConfigurados(), 18));
  DbDesconto->setText(N::TextoSimples(desconto, 2));
  MostrarTotalPagamento();
  PrimeiroPagamentoDaConta(true);
  return true;
}

// ---------------------------------------------------------------------------
// Keys of the payment panel

bool TRestaurante::DocKeyPress(QWidget* campo, QKeyEvent* k) {
  // Enter on EdContraVale goes to the pay button, Enter on that button carries out the payment,
  // and elsewhere it moves to the next field. Escape leaves the panel from any of them.
  ReiniciarTempoFilme();
  if (enterDesconto(k)) {
    if (campo == EdContraVale)
      TFormProceda::FocaControle(ExecutarPagamentoNormal);
    else if (campo == ExecutarPagamentoNormal)
      ExecutarPagamento(ExecutarPagamentoNormal);
    else
      focusNextChild();
    return true;
  }
  if (k->key() == Qt::Key_Escape) {
    SaidaFormaClick();
    return true;
  }
  return virgulaDesconto(campo, k);
}

bool TRestaurante::DbDescontoKeyPress(QKeyEvent* k) {
  ReiniciarTempoFilme();
  if (enterDesconto(k)) {
    if (!SaidaAntesDeAndar(DbDesconto)) return true;
    // If the exit has just stored a discount, DescontoPercentualEnter passes the focus straight on
    // to the first payment amount.
    TFormProceda::FocaControle(DescontoPercentual);
    return true;
  }
  if (k->key() == Qt::Key_Escape) {
    SaidaFormaClick();
    return true;
  }
  return virgulaDesconto(DbDesconto, k);
}

bool TRestaurante::DescontoPercentualKeyPress(QKeyEvent* k) {
  ReiniciarTempoFilme();
  if (enterDesconto(k)) {
    if (!SaidaAntesDeAndar(DescontoPercentual)) return true;
    SaltarPagamento(ValorPagamento[1]);
    return true;
  }
  if (k->key() == Qt::Key_Escape) {
    // The text is zeroed before leaving, so a half-typed percentage is not applied should the
    // field's exit rule run as the panel closes.
    DescontoPercentual->setText(N::TextoSimples(0, N::DecimaisConfigurados()));
    SaidaFormaClick();
    return true;
  }
  return virgulaDesconto(DescontoPercentual, k);
}

bool TRestaurante::DescontoPercentualKeyDown(QWidget* campo, QKeyEvent* k) {
  ReiniciarTempoFilme();
  // Only Alt, Ctrl and Shift are kept, so the keypad flag does not spoil the comparisons below.
  // They test for an exact match: Ctrl+Alt+D is not taken as Alt+D.
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
  if (k->key() == Qt::Key_Delete && qobject_cast<QComboBox*>(campo)) {
    qobject_cast<QComboBox*>(campo)->setCurrentIndex(-1);
    return true;
  }
  if (campo == Forma[1] && m == Qt::ShiftModifier) {
    // The Tag is set before the focus moves, so whatever runs as Forma[1] loses the focus already
    // sees it.
    Forma[1]->setProperty("Tag", -1);
    TFormProceda::FocaControle(ValorPagamento[1]);
    return true;
  }
  if (m == Qt::AltModifier) {
    switch (k->key()) {
      case Qt::Key_D:
        SaltarPagamento(DbDesconto);
        break;
      case Qt::Key_R:
        SaltarPagamento(EdRepique);
        break;
      case Qt::Key_S:
        BtServicoClick(BtServico);
        break;
      case Qt::Key_V:
        SaltarPagamento(EdContraVale);
        break;
      case Qt::Key_M:
        // The order matters: DbDescontoExit and DescontoPercentualExit look at this Tag when their
        // field loses the focus, and set afterwards it would come too late to stop them.
        EdMesaPagamento->setProperty("Tag", -1);
        TFormProceda::FocaControle(EdMesaPagamento);
        break;
      default:
        return false;
    }
    return true;
  }
  if (m != Qt::NoModifier || k->key() != Qt::Key_F2) return false;
  TMelvoraDb& db = *MelvoraDb;
  // F2 pays without leaving the field, so the amount still being typed has to be recorded here. At
  // most one of the 12 fields matches.
  for (int i = 1; i <= 12; ++i)
    if (campo == ValorPagamento[i]) GravarValorPagamento(i);
  if (db.CfBalcao.Ativo() && !db.CfBalcao.Editando()) db.CfBalcao.Atualizar();
  // With a discount already stored, the amount in DbDesconto goes through its full check again,
  // even when the key came from the percentage field, and a refusal stops the payment. Otherwise
  // the percentage is rewritten from the stored discount, so that the field agrees with the bill
  // being paid.
  if ((campo == DescontoPercentual || campo == DbDesconto) && db.VendaX.Numero(QStringLiteral("descontototal")) > 0) {
    if (!DbDescontoExit()) return true;
  } else if (N::TextoParaValor(TotalDisplay()) > 0) {
    DescontoPercentual->setText(N::TextoAgrupado(PercentualSobreItens(db.VendaX.Numero(QStringLiteral("descontototal"))),
                                                 N::DecimaisConfigurados(), 18));
  }
  ExecutarPagamento(ExecutarPagamentoNormal);
  return true;
}
