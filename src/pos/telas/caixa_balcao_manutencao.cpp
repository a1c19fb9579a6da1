// What the seller does with the items already on the counter sale: the
// product of an item changed in the item panel, the unit conversion, the
// deletion of an item (kept struck out in the PAF edition), the grid's keys
// and row colours, and the side buttons (glass cutting, merchandise
// exchange, stock movement, fiscal menu, pharmacy programme).
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/torre.h"
#include "platform/aplicacao.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/dinheiro_venda.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/sql_valores.h"
#include "shared/variaveis.h"

namespace {

// The hub form is dereferenced with no test, so it must exist before a method that calls this one
// runs. The nickname helper below does test it and gives an empty text without it.
TFormProceda& hubManutencaoBalcao() { return *FormProceda; }
QString apelidoManutencaoBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
int decimaisManutencaoBalcao() { return RotinasNumero::DecimaisConfigurados(); }
QString dinheiroManutencaoBalcao(double v) { return RotinasNumero::TextoAgrupado(v, decimaisManutencaoBalcao(), 15); }

// The product row of the network database by a bound condition; empty
// when none (or when the read failed, logged).
struct ProdutoManutencaoBalcao {
  // Tells a found row from the defaults: when the query finds no row, the texts stay empty and the
  // numbers 0, which a caller could otherwise take for a product priced at zero.
  bool Achou = false;
  QString Codigo, Fornecedor, Descricao, Detalhada, Tributaria, Unidade, Ativo, CobrarIcms, Recno;
  double Preco = 0, Icms = 0, Promocao = 0, Revenda = 0, PromocaoRevenda = 0;
};
// The column name is joined into the SQL because a name cannot be bound, so it has to be a literal
// of the code; the callers here pass "codigo" or "codigofornecedor". The typed value and the
// company are bound.
ProdutoManutencaoBalcao produtoManutencaoBalcao(const QString& coluna, const QString& valor, const QString& empresa) {
  ProdutoManutencaoBalcao r;
  TFormProceda& p = hubManutencaoBalcao();
  try {
    TConsulta q(&p.VarnelRede);
    // The column order is a contract with the two arrays below: nine texts first, then five
    // numbers. A column added or moved here must be moved there too, and the 9 in both loops kept
    // in step.
    q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,detalhada,tributaria,unidade,ativo,cobraricms,"
                            "recno,precovenda,icms,precopromocao,precorevenda,precopromocaorevenda from estoque where ") +
             coluna + QStringLiteral("=:v and empresa=:e limit 0,1"));
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    if (q.Eof()) return r;
    r.Achou = true;
    QString* textos[] = {&r.Codigo, &r.Fornecedor, &r.Descricao, &r.Detalhada, &r.Tributaria,
                         &r.Unidade, &r.Ativo, &r.CobrarIcms, &r.Recno};
    for (int i = 0; i < 9; ++i) *textos[i] = q.Fields(i).AsString();
    double* numeros[] = {&r.Preco, &r.Icms, &r.Promocao, &r.Revenda, &r.PromocaoRevenda};
    // The numbers start after the nine texts: index 9 is precovenda and index 13 is
    // precopromocaorevenda.
    for (int i = 0; i < 5; ++i) *numeros[i] = q.Fields(9 + i).AsFloat();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return r;
}

// The price tier's dollar factor, as an item typed on the counter has it:
// the day's rate unless prices are not converted; 1, said, when the day has
// no rate.
double fatorDolarBalcao() {
  if (ConverterDolar) return 1;
  TFormProceda& p = hubManutencaoBalcao();
  double cotacao = 0;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select valor from dolar where data=:d limit 0,1"));
    // The rate is looked up for the date shown on the main form, not for the computer's clock, and
    // is turned into ISO form for the comparison with the column.
    q.ParamByName(QStringLiteral("d")) = RotinasData::DataIso(p.DataDisplay.Text);
    q.Open();
    if (!q.Eof()) cotacao = q.Fields(0).AsFloat();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // No row, a failed read and a stored rate of zero or less all leave here the same way: the
  // message is shown and the factor is 1, so a price is never multiplied by zero.
  if (cotacao > 0) return cotacao;
  MostrarMensagem(QStringLiteral("Data sem Valor do Dolar não Cadastrada !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("ERRO"));
  return 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// The product of an item changed in the item panel

void TCaixaBalcao::DbCodigoKeyPress(QChar& tecla) {
  // The key comes by reference, and setting it to an empty QChar consumes it. Enter hands the
  // typed code to trocarProduto, Esc gives up the item and leaves the panel, and other keys pass
  // through unchanged.
  TFormProceda& p = hubManutencaoBalcao();
  ReiniciarTimer(p.TempoFilme);
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    if (paf) {
      // In the PAF edition giving up means taking the item out, unless it is marked "*". In the
      // other editions it only drops the unsaved changes, so the stored item stays as it was.
      if (!it.Vazio() && it.Texto(QStringLiteral("imprimiu")) != QLatin1String("*")) excluirItemSemRegras();
    } else if (it.Editando()) {
      it.Cancelar();
    }
    PnDesconto->hide();
    m_totalForaDoPainel = 0;
    SaidaClick();
    // Runs after the item was removed or restored, so that the total on the screen counts what is
    // left.
    SomaTotal();
    return;
  }
  if (tecla != QLatin1Char('\r')) return;
  tecla = QChar();
  trocarProduto(DbCodigo->text().trimmed());
}

// Looks the text up as a bought serial, then as a product code, then as a factory code, and copies
// the product into the current item. Every refusal comes before the first DefinirValor, so a
// refused code leaves the item as it was. The new values stay in the record being edited: nothing
// is saved here, and the grid's Enter key is one place that calls Gravar.
void TCaixaBalcao::trocarProduto(const QString& texto) {
  TFormProceda& p = hubManutencaoBalcao();
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const QString empresa = p.EmpresaPadrao.Text;
  // Ends the change with the focus back on the code field. An empty text means no message. It
  // returns nothing, which lets the callers write "return parar(...)" in a void method.
  const auto parar = [this](const QString& texto) {
    if (!texto.isEmpty()) MostrarMensagem(apelidoManutencaoBalcao() + texto, kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(DbCodigo);
  };
  if (texto.isEmpty()) return parar(QString());
  ProdutoManutencaoBalcao produto;
  QString fornecedor;
  bool serial = false;
  if (ControleSerialBalcao()) {
    // A bought serial: its product, sold through that serial.
    try {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select codigo from seriecp where codigobarra=:c and empresa=:e limit 0,1"));
      q.ParamByName(QStringLiteral("c")) = texto;
      q.ParamByName(QStringLiteral("e")) = empresa;
      q.Open();
      if (!q.Eof()) {
        serial = true;
        produto = produtoManutencaoBalcao(QStringLiteral("codigo"), q.Fields(0).AsString(), empresa);
        // For a serial the item keeps the serial itself in codigofornecedor, where other items
        // keep the factory code. That is how the sale stays tied to the unit handed over.
        fornecedor = texto;
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  if (!serial) {
    // The variants are tried in the order given and the first that exists wins. It is written back
    // to the field, so the seller sees the stored form of the code and not the shorter one that
    // was typed.
    for (const QString& codigo : CodigosComZeros(texto)) {
      produto = produtoManutencaoBalcao(QStringLiteral("codigo"), codigo, empresa);
      if (produto.Achou) {
        DbCodigo->setText(codigo);
        break;
      }
    }
    // Remembers that the match came from the factory code alone. With serial control on, such a
    // match is refused below, because a factory code does not say which unit is being sold; the
    // shop's own product code is still accepted.
    bool porFabrica = false;
    if (!produto.Achou) {
      produto = produtoManutencaoBalcao(QStringLiteral("codigofornecedor"), texto, empresa);
      porFabrica = produto.Achou;
    }
    if (!produto.Achou) return parar(QStringLiteral(", Código do produto não Existe."));
    const bool inativo = produto.Ativo == QLatin1String("N");
    if (porFabrica && ControleSerialBalcao())
      return parar(inativo ? QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!")
                           : QStringLiteral(", Código do Serial não existe, Verifique !!!"));
    if (inativo) return parar(QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"));
    // The item's own recno goes along with the new code. When the answer is false the change stops
    // with no text from here, only the focus returned.
    if (!SaldoDisponivel(produto.Codigo, it.Recno(), EstadoBalcao().QuantidadeMultiplicar)) return parar(QString());
    fornecedor = produto.Fornecedor;
  }
  // The price and the tax of the new product.
  double preco = RotinasNumero::Arredondar(decimaisManutencaoBalcao(), produto.Preco);
  // With this option the catalogue price is not used: the price on the main form counts, or the
  // item's present price when that is blank. The present price has to be read here, before
  // precovenda is overwritten further down.
  if (Opcoes().GrPagamentoPrecoPercentual)
    preco = p.PrecoVenda.Text.trimmed().isEmpty() ? it.Numero(QStringLiteral("precovenda"))
                                                  : RotinasNumero::TextoParaValor(p.PrecoVenda.Text);
  // Stays 0 unless the product is marked "T". The product's own rate comes first, and the local
  // tax table is asked only when that rate is not positive. For example, a rate of 12 is kept
  // without a query, while a rate of 0 with a tax code whose row holds 18 gives 18.
  double icms = 0;
  if (produto.CobrarIcms == QLatin1String("T")) {
    icms = produto.Icms;
    if (icms <= 0 && !produto.Tributaria.isEmpty()) {
      try {
        TConsulta q(&p.VarnelLocal);
        q.SetSQL(QStringLiteral("select icms from tributo where codigo=:t limit 0,1"));
        q.ParamByName(QStringLiteral("t")) = produto.Tributaria;
        q.Open();
        if (!q.Eof()) icms = q.Fields(0).AsFloat();
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      }
    }
  }
  it.DefinirValor(QStringLiteral("codigo"), produto.Codigo);
  it.DefinirValor(QStringLiteral("codigofornecedor"), fornecedor);
  it.DefinirValor(QStringLiteral("descricao"), produto.Descricao);
  it.DefinirValor(QStringLiteral("detalhada"), produto.Detalhada);
  DbProduto->setText(produto.Descricao);
  it.DefinirValor(QStringLiteral("precovenda"), preco);
  it.DefinirValor(QStringLiteral("qtde"), RotinasNumero::TextoParaValor(QtdeDisplay->text()));
  it.DefinirValor(QStringLiteral("total"), RotinasNumero::Arredondar(decimaisManutencaoBalcao(), preco));
  it.DefinirValor(QStringLiteral("sittrib"), produto.Tributaria);
  it.DefinirValor(QStringLiteral("unidade"), produto.Unidade);
  // A blank mark makes the line an ordinary one again, neither "*" nor "E", which decides its
  // colour in CoresDaLinha and lets Esc remove it in the PAF edition.
  it.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral(" "));
  it.DefinirValor(QStringLiteral("tipo"), QStringLiteral("C"));
  // Both commission values are cleared so that those of the previous product do not remain on the
  // new one.
  it.DefinirValor(QStringLiteral("comissao"), 0.0);
  it.DefinirValor(QStringLiteral("vlcomissao"), 0.0);
  it.DefinirValor(QStringLiteral("vendedor"), NomeVendedor->text().trimmed());
  it.DefinirValor(QStringLiteral("icms"), icms);
  // The price tier chosen for a product with other prices.
  if (!serial && !Opcoes().GrPagamentoPrecoPercentual && p.VersaoEspecial.Text != QLatin1String("PAF") &&
      (produto.Promocao > 0 || produto.Revenda > 0 || produto.PromocaoRevenda > 0)) {
    // The choice comes back as text in PrecoEscolhido, so the next line must follow this call
    // directly. The dollar factor applies to this chosen price alone: 10,00 chosen on a day with a
    // rate of 5,20 gives 52,00, and the factor 1 leaves it at 10,00.
    p.EscolherPreco(produto.Recno, EstadoBalcao().TipoPreco);
    it.DefinirValor(QStringLiteral("precovenda"), RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text) * fatorDolarBalcao());
  }
  // The panel is filled from the record and not from the local variables, so a price picked from
  // the tiers is the one shown.
  DbQuantidade->setText(TextoQuantidade(it.Numero(QStringLiteral("qtde"))));
  DbDescontoUnitario->setText(dinheiroManutencaoBalcao(it.Numero(QStringLiteral("precovenda"))));
  DbValorTotal->setText(dinheiroManutencaoBalcao(it.Numero(QStringLiteral("total"))));
  irParaCampo(DbQuantidade);
}

void TCaixaBalcao::DbProdutoExit() {
  // A read-only field is display only, so leaving it must not write to the item. When it is open
  // for typing, the seller's text replaces the description in the record.
  if (CaixaDb && !CaixaDb->ItBalcao.Vazio() && !DbProduto->isReadOnly())
    CaixaDb->ItBalcao.DefinirValor(QStringLiteral("descricao"), DbProduto->text());
}

// ---------------------------------------------------------------------------
// Unit conversion

void TCaixaBalcao::UEChange() {
  // Reacts to the letter "U" alone. It loads the item's product as a starting point with relation
  // 1 and quantity 1, which the seller then adjusts; the item itself is not touched until
  // ConversorUnidadeSigaClick.
  if (!CaixaDb || UE->text() != QLatin1String("U")) return;
  const TRegistroEditavel& it = CaixaDb->ItBalcao;
  const QString empresa = it.Texto(QStringLiteral("empresa")).trimmed();
  // The product is read in the item's own company, since a sale can hold items of another one. The
  // default company serves when the item has none.
  const ProdutoManutencaoBalcao produto = produtoManutencaoBalcao(
      QStringLiteral("codigo"), it.Texto(QStringLiteral("codigo")), empresa.isEmpty() ? hubManutencaoBalcao().EmpresaPadrao.Text : empresa);
  U_Unidade->setText(produto.Unidade);
  U_Relacao->setText(QStringLiteral("1,00"));
  U_PrecoUnitario->setText(dinheiroManutencaoBalcao(produto.Preco));
  U_Quantidade->setText(QStringLiteral("1,00"));
  // Called after relation, price and quantity are all filled in, because the total is worked out
  // from the text of those three fields.
  U_QuantidadeChange();
}

// Recalculates from what the fields show at that moment and writes only the total field, so it can
// be called as often as needed without changing the item.
void TCaixaBalcao::U_QuantidadeChange() {
  U_PrecoTotal->setText(dinheiroManutencaoBalcao(TotalDaConversao(
      RotinasNumero::TextoParaValor(U_Relacao->text()), RotinasNumero::TextoParaValor(U_Quantidade->text()),
      RotinasNumero::TextoParaValor(U_PrecoUnitario->text()), decimaisManutencaoBalcao())));
}

// One handler serves the conversion fields; campo says which of them has the focus. A typed point
// becomes the decimal comma, Enter moves to the next field and Esc gives the item up as in
// DbCodigoKeyPress.
void TCaixaBalcao::ConversaoKeyPress(QWidget* campo, QChar& tecla) {
  TFormProceda& p = hubManutencaoBalcao();
  ReiniciarTimer(p.TempoFilme);
  if (tecla == QLatin1Char('.')) {
    tecla = QLatin1Char(',');
    return;
  }
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    QLineEdit* const ordem[] = {UE, U_Unidade, U_Relacao, U_Quantidade, U_PrecoUnitario, U_PrecoTotal};
    // Stops one short of the end so that ordem[i + 1] exists. Enter on U_Relacao, at index 2, goes
    // to U_Quantidade at index 3; on the last field, U_PrecoTotal, no pair matches and the focus
    // stays.
    for (int i = 0; i + 1 < 6; ++i)
      if (campo == ordem[i]) return irParaCampo(ordem[i + 1]);
    return;
  }
  if (tecla != QChar(0x1b)) return;
  tecla = QChar();
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (p.VersaoEspecial.Text == QLatin1String("PAF")) {
    if (!it.Vazio() && it.Texto(QStringLiteral("imprimiu")) != QLatin1String("*")) excluirItemSemRegras();
  } else if (it.Editando()) {
    it.Cancelar();
  }
  DescontoSaidaClick(false);
}

void TCaixaBalcao::ConversorUnidadeSigaClick() {
  if (!CaixaDb || CaixaDb->ItBalcao.Vazio()) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // The converted unit, price and quantity must be in the record before DescontoSaidaClick closes
  // the step. The item's price comes from relation and unit price together, through
  // PrecoDaEmbalagem, not from the unit price as typed.
  it.DefinirValor(QStringLiteral("unidade"), U_Unidade->text());
  it.DefinirValor(QStringLiteral("precovenda"), PrecoDaEmbalagem(RotinasNumero::TextoParaValor(U_Relacao->text()),
                                                                 RotinasNumero::TextoParaValor(U_PrecoUnitario->text())));
  it.DefinirValor(QStringLiteral("qtde"), RotinasNumero::TextoParaValor(U_Quantidade->text()));
  DescontoSaidaClick(false);
}

// ---------------------------------------------------------------------------
// Deleting an item

void TCaixaBalcao::ExcluirClick() {
  // Goes through four gates in order: there is an item, the user may delete or gets a release, the
  // seller confirms, and then the line is removed or marked. Leaving at any of the first three
  // changes no stored row.
  TFormProceda& p = hubManutencaoBalcao();
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // 1.
  if (it.Vazio()) {
    MostrarMensagem(apelidoManutencaoBalcao() + QStringLiteral(", não existem itens lançados para excluir !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // Unsaved changes are dropped first, so that the code, description and total quoted in the
  // release request and in the question are those of the stored item.
  if (it.Editando()) it.Cancelar();
  const QString codigo = it.Texto(QStringLiteral("codigo")), descricao = it.Texto(QStringLiteral("descricao"));
  // 2.
  if (!DireitoExcluirItem()) {
    // The colour is passed on as one number with blue in the high byte and red in the low one:
    // pure red (255, 0, 0) becomes 255, and the grey used without Variaveis becomes 0x575757.
    const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
    if (!PedirLiberacao(QStringLiteral("Excluir Ítem"), QStringLiteral("BalcaoExcluirItem"),
                        QStringLiteral("Exclusão de Ítem no ") + TipoAtendimento->text() + QStringLiteral(" Produto:[") +
                            codigo + QStringLiteral("] [") + descricao + QStringLiteral("] [") +
                            dinheiroManutencaoBalcao(it.Numero(QStringLiteral("total"))),
                        false, (c.blue() << 16) | (c.green() << 8) | c.red(), 0, QString()))
      return;
  }
  // 3.
  if (MostrarMensagem(apelidoManutencaoBalcao() + QStringLiteral(", deseja excluir o item [ ") + descricao +
                          QStringLiteral(" ] ?"),
                      kResponda, QStringLiteral("?")) == QLatin1String("SIM")) {
    const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
    try {
      if (paf) {
        // The fiscal rules keep the line, struck out.
        TConsulta u(&p.VarnelLocal);
        u.SetSQL(QStringLiteral("update itbalcao set imprimiu='E' where recno=:r"));
        u.ParamByName(QStringLiteral("r")) = it.Recno();
        u.ExecSQL();
        // The update went straight to the table, past the record object, so the rows are read
        // again. Without this the grid would not know the "E" that CoresDaLinha paints red and
        // struck out.
        it.Atualizar();
      } else {
        it.Excluir();
      }
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelidoManutencaoBalcao() + QStringLiteral(", não foi possível excluir o ítem: ") + e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
    }
    // Runs after a failed deletion too, so the total on the screen is worked out again in either
    // case.
    SomaTotal();
    if (it.Ativo()) it.Ultimo();
    // With no item left the counter is shown as free, on the panel and, when that option is on, on
    // the customer display as well.
    if (it.Vazio()) {
      PnProduto->setText(QStringLiteral("  Balcão Livre"));
      if (Opcoes().displaytorregertec) EscreveTorre(1, 1, QStringLiteral("  Balcão Livre"));
      // The seller is forgotten between sales only if neither the fixed-seller option nor a
      // default seller holds him. The name is cleared on the screen and in cfbalcao together, so
      // that the two agree.
      if (!p.OpcaoAtiva(QStringLiteral("caixabalcaovendedorclientefixo")) && EstadoBalcao().VendedorPadrao.isEmpty()) {
        NomeVendedor->clear();
        ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set vendedor=:v"), {{QStringLiteral("v"), QString()}});
      }
    }
  }
  // 4.
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// The grid

void TCaixaBalcao::DbgVendaKeyPress(QChar& tecla) {
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    SairClick();
    return;
  }
  // Read before Enter is handled, because saving and totalling may touch the grid, and the move to
  // the next cell is counted from the column where the key was pressed.
  const int coluna = DbgVenda->currentColumn();
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    if (CaixaDb && CaixaDb->ItBalcao.Editando()) {
      try {
        // Enter is what stores an edited cell. A failed save is logged and the edit cancelled, so
        // that the record does not stay open for editing, and the total is then redone from the
        // values that stand.
        CaixaDb->ItBalcao.Gravar();
      } catch (const ErroBanco& e) {
        hubManutencaoBalcao().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
        CaixaDb->ItBalcao.Cancelar();
      }
      SomaTotal();
    }
    // Hidden columns are skipped: from column 3 with column 4 hidden the cursor lands on 5. When
    // no visible column remains, the focus goes back to the entry field, ready for the next item.
    int proxima = coluna + 1;
    while (proxima < DbgVenda->columnCount() && DbgVenda->isColumnHidden(proxima)) ++proxima;
    if (proxima >= DbgVenda->columnCount())
      TFormProceda::FocaControle(DEntrada);
    else
      DbgVenda->setCurrentCell(DbgVenda->currentRow(), proxima);
    return;
  }
  // The item's discount and surcharge are typed in the item panel only.
  if (coluna == 5 || coluna == 6) {
    tecla = QChar();
    return;
  }
  // Only these two columns take typed decimals in the grid, and there the point of the numeric
  // keypad must arrive as the decimal comma.
  if ((coluna == 4 || coluna == 7) && tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
}

// The tests run from weakest to strongest and each later one replaces the colours before it, so
// their order is the rule. A product of type "S" from another company ends white on orange, and a
// line with imprimiu "E" and tipo "D" ends black on cyan.
TCaixaBalcao::CoresLinha TCaixaBalcao::CoresDaLinha(const QString& imprimiu, const QString& tipo,
                                                    const QString& tipoProduto, const QString& empresa) const {
  CoresLinha c{QColor(Qt::white), QColor(Qt::black)};
  if (imprimiu != QLatin1String("*")) {
    if (tipoProduto == QLatin1String("M")) c.Fundo = QColor(0x95, 0xFF, 0x95);
    if (tipoProduto == QLatin1String("S")) c = {QColor(0x8A, 0x8A, 0xFF), QColor(Qt::white)};
    if (tipoProduto == QLatin1String("L")) c.Fundo = QColor(0xFF, 0xA8, 0x7D);
    const TFormProceda* p = FormProceda;
    // An item counts as foreign only in multi-company use and with a company filled in; a blank
    // one is taken as the shop's own. Both sides are trimmed, so padding does not make them
    // differ.
    if (p && p->MultiEmpresa.Text == QLatin1String("S") && !empresa.trimmed().isEmpty() &&
        empresa.trimmed() != p->EmpresaPadrao.Text.trimmed())
      c = {QColor(0xF9, 0x7C, 0x00), QColor(Qt::white)};
  } else {
    // A line marked "*" takes neither the product type's colour nor the company's: it is blue
    // italic on white whatever the product.
    c = {QColor(Qt::white), QColor(Qt::blue)};
    c.Italico = true;
  }
  if (imprimiu == QLatin1String("E")) {
    // The whole colour record is replaced before the flags are set, so nothing of the earlier
    // choice remains.
    c = {QColor(Qt::white), QColor(Qt::red)};
    c.Italico = c.Riscado = true;
  }
  if (tipo == QLatin1String("D")) c = {QColor(0x00, 0xFF, 0xFF), QColor(Qt::black)};
  return c;
}

// ---------------------------------------------------------------------------
// Side buttons

void TCaixaBalcao::BtVidroClick() {
  // Customer and seller are required, in that order. When one is missing its chooser opens and the
  // click ends there, so the button has to be pressed again afterwards.
  if (NomeCliente->text().trimmed().isEmpty()) return VerClienteClick();
  if (NomeVendedor->text().trimmed().isEmpty()) return VendedorClick();
  GanchosDoBalcao().Vidro(this);
  // The hook works outside this record, so the rows are read again before SomaTotal adds them up;
  // the other order would total the old rows.
  if (CaixaDb && CaixaDb->ItBalcao.Ativo()) CaixaDb->ItBalcao.Atualizar();
  SomaTotal();
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::BtCaixaTrocaClick() {
  // A returned product is set against goods going out, so at least one item must be on the
  // counter. Serial control lifts this condition.
  if ((!CaixaDb || CaixaDb->ItBalcao.Vazio()) && !ControleSerialBalcao()) {
    MostrarMensagem(apelidoManutencaoBalcao() +
                        QStringLiteral(", faça a saída do produto primeiro, depois lance o produto devolvido !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return;
  }
  GanchosDoBalcao().Troca(this);
  if (CaixaDb && CaixaDb->ItBalcao.Ativo()) CaixaDb->ItBalcao.Atualizar();
  SomaTotal();
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::BtMovimentoClick() {
  try {
    // Signals a missing register number by throwing EAbort. It is caught here so that the click
    // simply ends and the movement screen is not opened.
    ExigirNumeroCaixa();
  } catch (const EAbort&) {
    return;
  }
  GanchosDoBalcao().Movimento(this);
}

// This button and the two pharmacy ones below only pass the form to the hook; neither the items
// nor the total are refreshed afterwards.
void TCaixaBalcao::ImagemPafClick() { GanchosDoBalcao().MenuFiscal(this); }

void TCaixaBalcao::btfarmaciaSolicitarClick() { GanchosDoBalcao().FarmaciaSolicitar(this); }

void TCaixaBalcao::btFarmaConsultaClick() { GanchosDoBalcao().FarmaciaConsulta(this); }
