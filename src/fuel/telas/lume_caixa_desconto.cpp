// Discounts and surcharges of the fuel sale screen: the item panel (per
// unit as a percentage or an amount, a surcharge on the whole line), the
// whole-sale discount of the payment panel and the promotion-price toggle.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/regras/pagamento_lume_regras.h"
#include "fuel/telas/lume_caixa.h"
#include "platform/aplicacao.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/telas/passos_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/sql_valores.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Digits used for unit prices and for the whole-sale percentage, taken from the hub's display
// text. A value of zero or below gives 2, so a setting of 0 still shows two digits.
int decimaisDesconto() {
  const qint64 d = RotinasNumero::TextoParaInteiro(hub().Decimais.Text);
  return d > 0 ? int(d) : 2;
}

QString numeroDesconto(double v, int decimais = 2) { return RotinasNumero::TextoAgrupado(v, decimais, 15); }

// The exits work from the text the fields hold at that moment, so a figure put there with setText
// counts the same as one the cashier typed.
double lerDesconto(const QLineEdit* e) { return RotinasNumero::TextoParaValor(e->text()); }

const QString kDadosIncorretos = QStringLiteral("Dados Incorretos");

// The supervisor's release of a discount above the company's maximum.
bool liberarDescontoLume(const QString& texto, double percentual) {
  // True lets the discount stand. The callers in this file put the discount back to zero when the
  // release is denied, so a false result must leave them nothing else to undo.
  return ::PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("CaixaDesconto"), texto, false,
                          0x808000, percentual, QString());
}

}  // namespace

// ---------------------------------------------------------------------------
// The item panel

void TLumeCaixa::excluirLinhaNaoImpressa() {
  TLumeCxDb& db = Db();
  TRegistroEditavel& it = db.ItBalcao;
  // A line being keyed is dropped; a stored one not printed goes without
  // its save rules; a printed one stays.
  if (it.Novo()) {
    it.Cancelar();
    return;
  }
  // Pending edits go first, so the test below and the delete work on the stored line rather than
  // on half-typed values.
  it.Cancelar();
  if (it.Vazio() || it.Texto(QStringLiteral("imprimiu")) == QLatin1String("*")) return;
  // The rules are off for this one delete. They have to be on again afterwards, because the same
  // record later saves lines through Gravar and relies on them.
  db.LigarRegrasItens(false);
  it.Excluir();
  db.LigarRegrasItens(true);
}

// Opens the item panel in one of two states. With the printer setting on, a new line is inserted
// and waits for its code in DbCodigo. Without it, the current line is loaded with its code locked,
// and the cursor starts at the discount percentage. A failed insert or an empty sale leaves the
// panel closed.
void TLumeCaixa::BtDescontoClick() {
  TLumeCxDb& db = Db();
  TRegistroEditavel& it = db.ItBalcao;
  const bool fiscal = db.Ajustes.Impressora();
  // 1.
  if (it.Editando()) it.Cancelar();
  AcrescimoTotal->setText(QStringLiteral("0,00"));
  if (fiscal) {
    // 2. A new line: its code is typed as at item entry.
    if (!it.Inserir()) return;
    DbCodigo->clear();
    DbCodigo->setReadOnly(false);
    DbQuantidade->setReadOnly(false);
  } else {
    // 3.
    if (it.Vazio()) {
      MostrarMensagem(apelido() + QStringLiteral(", não existem itens lançados para dar desconto !!!"),
                      QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
      TFormProceda::FocaControle(DEntrada);
      return;
    }
    DbCodigo->setReadOnly(true);
    DbCodigo->setText(it.Texto(QStringLiteral("codigo")));
    DbProduto->setText(it.Texto(QStringLiteral("descricao")));
    // The line being reworked leaves the running total while the panel is open. Esc and
    // DescontoSaidaClick both call SomaTotal on the way out, so a new way of closing the panel has
    // to do the same.
    TotalVenda -= it.Numero(QStringLiteral("total"));
  }
  DbQuantidade->setText(RotinasNumero::TextoGeral(it.Numero(QStringLiteral("qtde"))));
  DbDescontoUnitario->setText(numeroDesconto(it.Numero(QStringLiteral("precovenda")), decimaisDesconto()));
  DbValorTotal->setText(numeroDesconto(it.Numero(QStringLiteral("total"))));
  DescontoP->setText(numeroDesconto(it.Numero(QStringLiteral("desconto"))));
  DescontoR->setText(numeroDesconto(it.Numero(QStringLiteral("vldesconto"))));
  AcrescimoP->setText(numeroDesconto(it.Numero(QStringLiteral("acrescimo"))));
  AcrescimoR->setText(numeroDesconto(it.Numero(QStringLiteral("vlacrescimo"))));
  PnDesconto->adjustSize();
  // Centred inside PnVenda, after adjustSize has settled the width and height used here. A sale
  // area 800 wide and a panel 500 wide give x = 150; a panel 900 wide would give -50 and is held
  // at 0.
  PnDesconto->move(std::max(0, (PnVenda->width() - PnDesconto->width()) / 2),
                   std::max(0, (PnVenda->height() - PnDesconto->height()) / 2));
  PnDesconto->raise();
  PnDesconto->show();
  // After the exit of the control left (the nozzle box checks its own).
  QWidget* foco = fiscal ? static_cast<QWidget*>(DbCodigo) : DescontoP;
  // Focus is asked for at once and again when the event loop next runs, because the exit check of
  // the field just left can move it elsewhere. The control is the timer's context, so nothing runs
  // if it is destroyed first.
  TFormProceda::FocaControle(foco);
  QTimer::singleShot(0, foco, [foco] { TFormProceda::FocaControle(foco); });
}

// Keys of the item panel's fields, called from eventFilter. A key set to null counts as handled,
// and a changed key is inserted in place of the typed one, which is how a dot becomes a decimal
// comma. Moving the focus on Enter also triggers the exit method of the field being left, and that
// is where its value is stored.
void TLumeCaixa::DescontoPKeyPress(QWidget* controle, QChar& tecla) {
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    // Esc: no discount, no surcharge; an unprinted new line goes.
    DescontoP->setText(QStringLiteral("0"));
    AcrescimoP->setText(QStringLiteral("0"));
    if (Db().Ajustes.Impressora())
      excluirLinhaNaoImpressa();
    else
      Db().ItBalcao.Cancelar();
    PnDesconto->hide();
    SomaTotal();
    mostrarItens();
    TFormProceda::FocaControle(EdBico);
    return;
  }
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  if (tecla != QLatin1Char('\r')) return;
  tecla = QChar();
  const bool precoEditavel = !DbDescontoUnitario->isReadOnly();
  if (controle == DbQuantidade) {
    TFormProceda::FocaControle(precoEditavel ? DbDescontoUnitario : DescontoP);
  } else if (controle == DbDescontoUnitario) {
    TFormProceda::FocaControle(DescontoP);
  } else if (controle == DescontoP) {
    // A percentage makes the amount field needless, since DescontoPExit works the amount out, so
    // Enter skips to the surcharge. A percentage of zero stops at the amount. The surcharge pair
    // below follows the same pattern.
    TFormProceda::FocaControle(lerDesconto(DescontoP) != 0 ? AcrescimoP : DescontoR);
  } else if (controle == DescontoR) {
    TFormProceda::FocaControle(AcrescimoP);
  } else if (controle == AcrescimoP) {
    TFormProceda::FocaControle(lerDesconto(AcrescimoP) != 0 ? AcrescimoTotal : AcrescimoR);
  } else if (controle == AcrescimoR) {
    TFormProceda::FocaControle(AcrescimoTotal);
  } else if (controle == AcrescimoTotal) {
    const double s = lerDesconto(AcrescimoTotal);
    TRegistroEditavel& it = Db().ItBalcao;
    // A line total of 100,00 with a surcharge of 5,00 and 20 units becomes 105,00 at 5,25 each.
    // The price is rounded to cents while the total is set unrounded, and a quantity of zero
    // leaves the price alone to avoid the division. With no surcharge the line is still saved and
    // the panel closed below.
    if (s > 0 && !it.Vazio()) {
      // The surcharge folded into the unit price.
      const double total = it.Numero(QStringLiteral("total")) + s;
      const double qtde = it.Numero(QStringLiteral("qtde"));
      it.DefinirValor(QStringLiteral("total"), total);
      if (qtde != 0) it.DefinirValor(QStringLiteral("precovenda"), RotinasNumero::Arredondar(2, total / qtde));
    }
    DescontoSaidaClick(false);
  }
}

void TLumeCaixa::DescontoPExit() {
  TRegistroEditavel& it = Db().ItBalcao;
  // An empty table is accepted while a new line is being keyed, because that line can already take
  // values. Without either there is no record to write to.
  if (it.Vazio() && !it.Editando()) return;
  const double p = lerDesconto(DescontoP);
  const double preco = it.Numero(QStringLiteral("precovenda"));
  const double total = it.Numero(QStringLiteral("total"));
  it.DefinirValor(QStringLiteral("desconto"), p);
  // 1.
  if (DescontoAlemDoMaximo(p, Db().Ajustes.DescontoMaximo) &&
      !liberarDescontoLume(QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                               NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                               it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") +
                               RotinasNumero::TextoGeral(p) + QStringLiteral("% sobre Preço Venda:") +
                               numeroDesconto(preco, decimaisDesconto()),
                           p)) {
    it.DefinirValor(QStringLiteral("desconto"), 0.0);
    DescontoP->setText(QStringLiteral("0"));
    return;
  }
  // 2.
  if (p > 0 && !(RotinasNumero::Arredonda2(total * p / 100) < total)) {
    MostrarMensagem(apelido() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto."),
                    kDadosIncorretos, QStringLiteral("OK"));
    TFormProceda::FocaControle(DescontoP);
    return;
  }
  // 3.
  if (!it.Texto(QStringLiteral("codigo")).isEmpty()) {
    const double vl = RotinasNumero::TruncarValor(2, preco * p / 100);
    it.DefinirValor(QStringLiteral("vldesconto"), vl);
    DescontoR->setText(numeroDesconto(vl));
  }
}

// Counterpart of DescontoPExit for a discount typed as an amount per unit. Each of the two exits
// rewrites the other's field, so the field left last decides both figures.
void TLumeCaixa::DescontoRExit() {
  TRegistroEditavel& it = Db().ItBalcao;
  if (it.Vazio() && !it.Editando()) return;
  const double vl = lerDesconto(DescontoR);
  const double preco = it.Numero(QStringLiteral("precovenda"));
  const double total = it.Numero(QStringLiteral("total"));
  // A discount on a line without price has no share of it.
  if (vl > 0 && preco <= 0) {
    DescontoR->setText(QStringLiteral("0,00"));
    MostrarMensagem(apelido() + QStringLiteral(", não é possível dar desconto num produto sem preço !!!"),
                    kDadosIncorretos, QStringLiteral("OK"));
    TFormProceda::FocaControle(DescontoR);
    return;
  }
  it.DefinirValor(QStringLiteral("vldesconto"), vl);
  // 1.
  const double percentual = PercentualDoDescontoItem(vl, preco);
  if (DescontoAlemDoMaximo(percentual, Db().Ajustes.DescontoMaximo) &&
      !liberarDescontoLume(QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                               NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                               it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") + hub().Moeda.Text +
                               QLatin1Char(' ') + numeroDesconto(vl) + QStringLiteral(" sobre Preço Venda:") +
                               numeroDesconto(preco, decimaisDesconto()),
                           it.Numero(QStringLiteral("desconto")))) {
    it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
    DescontoR->setText(QStringLiteral("0,00"));
    return;
  }
  // 2.
  if (vl > 0 && !(vl < total)) {
    DescontoR->setText(QStringLiteral("0,00"));
    it.DefinirValor(QStringLiteral("desconto"), 0.0);
    MostrarMensagem(apelido() + QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto !!!"),
                    kDadosIncorretos, QStringLiteral("OK"));
    return;
  }
  // 3. The stored percentage is a whole one.
  if (total > 0) {
    // The share is cut to two decimals before the multiplication, which is what makes it whole:
    // 1,00 on a price of 3,00 is 0,333..., then 0,33, and 33 is stored.
    const double p = RotinasNumero::TruncarValor(2, vl / preco) * 100;
    it.DefinirValor(QStringLiteral("desconto"), p);
    DescontoP->setText(numeroDesconto(p));
  }
}

void TLumeCaixa::AcrescimoPExit() {
  TRegistroEditavel& it = Db().ItBalcao;
  if (it.Vazio() && !it.Editando()) return;
  const double p = lerDesconto(AcrescimoP);
  it.DefinirValor(QStringLiteral("acrescimo"), p);
  // The surcharge per unit is rounded, unlike the discount in DescontoPExit, which is truncated:
  // 5% of 5,99 gives 0,30 here and 0,29 there.
  const double vl = RotinasNumero::Arredonda2(it.Numero(QStringLiteral("precovenda")) * p / 100);
  it.DefinirValor(QStringLiteral("vlacrescimo"), vl);
  AcrescimoR->setText(numeroDesconto(vl));
}

// Closes the item panel. Called with false, as Enter on the last field does, it saves the line;
// called with true it gives the changes up. An EAbort raised on the way is swallowed so that the
// panel still closes and the totals are still redone.
void TLumeCaixa::DescontoSaidaClick(bool clicado) {
  TLumeCxDb& db = Db();
  TRegistroEditavel& it = db.ItBalcao;
  try {
    if (!clicado) {
      // 1. The line through its posting rules.
      if (!it.Vazio() || it.Editando()) {
        // Gravar needs the line in edit state. The state is tested again because Editar may not
        // have entered it.
        if (!it.Editando()) it.Editar();
        if (it.Editando()) it.Gravar();
      }
    } else if (db.Ajustes.Impressora()) {
      // 2.
      excluirLinhaNaoImpressa();
    } else {
      // 3.
      it.Cancelar();
    }
  } catch (const EAbort&) {
  }
  // 4.
  PnDesconto->hide();
  SomaTotal();
  mostrarItens();
  TFormProceda::FocaControle(EdBico);
  refrescarBicoMostrado();
}

// ---------------------------------------------------------------------------
// The whole-sale discount

void TLumeCaixa::DescontoPercentualChange() {
  const double p = lerDesconto(DescontoPercentual);
  const double desconto = RotinasNumero::Arredonda2(totalMostrado() * p / 100);
  DbDesconto->setText(numeroDesconto(desconto));
  Valor[1]->setText(numeroDesconto(PagamentoAposDesconto(TotalVenda, desconto, TotalDevolucao)));
  mostrarTotalAPagar();
}

void TLumeCaixa::DescontoPercentualExit() {
  const double p = lerDesconto(DescontoPercentual);
  const int decimais = decimaisDesconto();
  // 1.
  if (p < 0) {
    MostrarMensagem(apelido() + QStringLiteral(", não são permitidos valores negativos !!!"), QStringLiteral("Alerta"),
                    QStringLiteral("ERRO"));
    DescontoPercentual->setText(QStringLiteral("0,00"));
    return;
  }
  double desconto = lerDesconto(DbDesconto);
  // A counter sale's scratch header keeps its cash as typed.
  const bool segue = PagamentoSegueDescontoLume(Db().CfBalcao.Texto(QStringLiteral("tipovenda")));
  // 2. Above the company's maximum (no returned goods): the release.
  if (DescontoVendaPedeLiberacao(p, 0, desconto, totalMostrado(), Db().Ajustes.DescontoMaximo, TotalDevolucao)) {
    // The reduced payment is put on screen before the release is asked for. A denial below writes
    // it again for a discount of zero.
    if (desconto > 0 && segue)
      Valor[1]->setText(numeroDesconto(PagamentoAposDesconto(TotalVenda, desconto, TotalDevolucao)));
    // The release names the total before the discount.
    if (liberarDescontoLume(QStringLiteral("Desconto no Total Caixa superior ao Configurado o Cliente(a) ") +
                                NomeCliente->text().trimmed() + QStringLiteral(" Desconto de ") +
                                DescontoPercentual->text() + QStringLiteral("% sobre Total Venda:") +
                                TextoValorTotalLume(hub().Moeda.Text, TotalVenda - TotalDevolucao, decimais),
                            p)) {
      TFormProceda::FocaControle(Valor[1]);
    } else {
      DescontoPercentual->setText(numeroDesconto(0, decimais));
      DbDesconto->setText(numeroDesconto(0));
      Valor[1]->setText(numeroDesconto(PagamentoAposDesconto(TotalVenda, 0, TotalDevolucao)));
      mostrarTotalAPagar();
      TFormProceda::FocaControle(DescontoPercentual);
      return;
    }
  }
  // 3.
  if (Centavos(desconto) == 0) {
    desconto = RotinasNumero::Arredonda2(totalMostrado() * p / 100);
    DbDesconto->setText(numeroDesconto(desconto));
    if (segue) Valor[1]->setText(numeroDesconto(PagamentoAposDesconto(TotalVenda, desconto, TotalDevolucao)));
  }
  mostrarTotalAPagar();
}

// The amount sets the percentage here, the reverse of DescontoPercentualExit. The percentage is
// written before the checks because one of them reads it back from its field. A discount of 10,00
// on 150,00 is rounded to 6,667 and then shown with the configured digits. A total of zero skips
// the division.
void TLumeCaixa::DbDescontoExit() {
  const double desconto = lerDesconto(DbDesconto);
  const double total = totalMostrado();
  // 1.
  if (total != 0)
    DescontoPercentual->setText(numeroDesconto(RotinasNumero::Arredondar(3, desconto * 100 / total),
                                               decimaisDesconto()));
  // 2.
  if (Centavos(desconto) != 0) {
    // Compared in whole cents, so a discount equal to the total passes even when the two doubles
    // differ in their last digits.
    if (Centavos(desconto) > Centavos(TotalVenda)) {
      MostrarMensagem(apelido() + QStringLiteral(", Desconto não pode ser maior que o Total da Venda."),
                      kDadosIncorretos, QStringLiteral("OK"));
      TFormProceda::FocaControle(DbDesconto);
      return;
    }
    if (lerDesconto(DescontoPercentual) > 100) {
      MostrarMensagem(apelido() + QStringLiteral(", o desconto não pode ser maior que o total da venda."),
                      kDadosIncorretos, QStringLiteral("OK"));
      TFormProceda::FocaControle(DescontoPercentual);
      return;
    }
    if (PagamentoSegueDescontoLume(Db().CfBalcao.Texto(QStringLiteral("tipovenda"))))
      Valor[1]->setText(numeroDesconto(PagamentoAposDesconto(TotalVenda, desconto, TotalDevolucao)));
  }
  mostrarTotalAPagar();
}

// ---------------------------------------------------------------------------
// The promotion-price toggle

void TLumeCaixa::DescontoEspecialCaixaClick() {
  TFormProceda& p = hub();
  TRegistroEditavel& it = Db().ItBalcao;
  // The button's caption is the state of the toggle. "&Desconto" means the next click applies
  // promotion prices, any other text means it brings the sale prices back. Changing the caption
  // elsewhere breaks the toggle.
  const bool promocao = DescontoEspecialCaixa->text() == QLatin1String("&Desconto");
  const int decimais = decimaisDesconto();
  try {
    if (!it.Vazio()) {
      // The loop tests for the last record before it advances, so it needs at least one line,
      // which the Vazio check above guarantees.
      for (it.Primeiro();; it.Proximo()) {
        const QString empresa = it.Texto(QStringLiteral("empresa")).trimmed().isEmpty()
                                    ? p.EmpresaPadrao.Text
                                    : it.Texto(QStringLiteral("empresa"));
        TConsulta e(&p.VarnelRede);
        e.SetSQL(QStringLiteral("select precovenda,precopromocao from estoque where codigo=:c and empresa=:e limit 0,1"));
        e.ParamByName(QStringLiteral("c")) = it.Texto(QStringLiteral("codigo"));
        e.ParamByName(QStringLiteral("e")) = empresa;
        e.Open();
        // A product not found for its company keeps the prices it has. For the others, total and
        // commission follow the new price: 3 units at 4,59 make 13,77, and a commission of 2% on
        // that is 0,28.
        if (!e.Eof()) {
          const double preco = RotinasNumero::ArredondaDecimais(decimais, e.Fields(promocao ? 1 : 0).AsFloat());
          it.DefinirValor(QStringLiteral("precovenda"), preco);
          it.DefinirValor(QStringLiteral("total"), it.Numero(QStringLiteral("qtde")) * preco);
          it.DefinirValor(QStringLiteral("tipopreco"), promocao ? QStringLiteral("P") : QString());
          const double comissao = it.Numero(QStringLiteral("comissao"));
          if (comissao > 0)
            it.DefinirValor(QStringLiteral("vlcomissao"),
                            RotinasNumero::Arredondar(2, comissao * it.Numero(QStringLiteral("total")) / 100));
          it.Gravar();
        }
        if (it.Consulta.RecNo() >= it.Quantidade()) break;
      }
      it.Primeiro();
    }
  } catch (const ErroBanco& e) {
    // A database error ends the loop and is only logged. The totals, the grid and the caption
    // below are updated all the same.
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  } catch (const EAbort&) {
  }
  SomaTotal();
  mostrarItens();
  DescontoEspecialCaixa->setText(promocao ? QStringLiteral("&Acrescimo") : QStringLiteral("&Desconto"));
  // These texts are built from TotalDisplay and TotalVenda, so they have to come after SomaTotal.
  ValorTotal->setText(QStringLiteral("Total ") + p.Moeda.Text + QLatin1Char(' ') + TotalDisplay->text().trimmed());
  Valor[1]->setText(numeroDesconto(TotalVenda));
}
