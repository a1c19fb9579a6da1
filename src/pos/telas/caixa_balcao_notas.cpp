// The counter's printed documents: the note of a pre-sale just sent to the
// register (`NotaBalcao`) and the note of a quote (`NotaOrcamento`). The
// terminal's paper picks the simple A5 or A4 note, a raw-text roll or
// fast-letter note, or nothing; in the PAF edition a quote goes to the DAV
// print unless the paper is "A5".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "pos/caixa_db.h"
#include "pos/dados/transito_balcao.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/orcamento_balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "printing/telas/notas_simples.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QString dinheiroNotaBalcao(double v) {
  return RotinasNumero::TextoAgrupado(v, RotinasNumero::DecimaisConfigurados(), 15);
}


// One row of a query (bound parameters), or the query left at its end.
void abrirNotaBalcao(TConsulta& q, const QString& sql, const QStringList& valores) {
  // The SQL must name its parameters v0, v1 and so on, in the order of the list: two values fill
  // :v0 and :v1, and an empty list suits a query without parameters. A database error is not
  // caught here but goes up to the note being printed, which logs it.
  q.SetSQL(sql);
  for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("v%1").arg(i)) = valores[i];
  q.Open();
}

// The lines of a note from an item query, and the weight of their products.
struct LinhasNotaBalcao {
  // Both lists are filled in the same pass, one entry per row, so position n in one belongs to
  // position n in the other.
  std::vector<TItemNotaSimples> Itens;
  std::vector<TPesoItemNota> Pesos;
};
// Works on ittrans, osdet and itbalcao alike because it reads the columns by name; a column
// renamed in one of them has to be matched in all three. The query must already be open, and it is
// read from its first row to its end.
LinhasNotaBalcao linhasNotaBalcao(TConsulta& q, const QString& empresaPadrao) {
  TFormProceda& p = *FormProceda;
  LinhasNotaBalcao r;
  for (q.First(); !q.Eof(); q.Next()) {
    const double qtde = NumeroLinhaBalcao(q, "qtde");
    TItemNotaSimples i;
    i.Codigo = TextoLinhaBalcao(q, "codigo");
    i.CodigoFornecedor = TextoLinhaBalcao(q, "codigofornecedor");
    i.Detalhada = TextoLinhaBalcao(q, "descricao");
    i.Unidade = TextoLinhaBalcao(q, "unidade");
    i.Qtde = RotinasNumero::TextoGeral(qtde);
    i.PrecoVenda = dinheiroNotaBalcao(NumeroLinhaBalcao(q, "precovenda"));
    // Surcharge and discount have a fixed two decimals, while price and total follow the
    // configured number of decimals.
    i.Acrescimo = RotinasNumero::TextoSimples(NumeroLinhaBalcao(q, "acrescimo"), 2);
    i.Desconto = RotinasNumero::TextoSimples(NumeroLinhaBalcao(q, "desconto"), 2);
    i.Total = dinheiroNotaBalcao(NumeroLinhaBalcao(q, "total"));
    r.Itens.push_back(i);
    const QString empresa = TextoLinhaBalcao(q, "empresa").trimmed();
    // One product query per line, on the network database even when the lines come from the local
    // one. A line without a company is looked up in the default company.
    TConsulta produto(&p.VarnelRede);
    abrirNotaBalcao(produto, QStringLiteral("select peso from estoque where empresa=:v0 and codigo=:v1 limit 0,1"),
                    {empresa.isEmpty() ? empresaPadrao : empresa, TextoLinhaBalcao(q, "codigo")});
    // The middle value says whether the product was found, which keeps a product missing from
    // stock apart from one registered with weight 0.
    r.Pesos.push_back({qtde, !produto.Eof(), NumeroLinhaBalcao(produto, "peso")});
  }
  return r;
}

// The customer's record by its name.
QMap<QString, QString> clienteNotaBalcao(const QString& cliente) {
  // The field names become lower-case keys, so that lookups such as "cpf" work however the
  // database spells them. An unknown customer gives an empty map, whose lookups return empty
  // texts, and the note still prints. If two customers share the trade name, one row is taken,
  // with no order set.
  TConsulta q(&FormProceda->VarnelRede);
  abrirNotaBalcao(q, QStringLiteral("select * from cliente where fantasia=:v0 limit 0,1"), {cliente});
  QMap<QString, QString> r;
  if (!q.Eof())
    for (int i = 0; i < q.FieldCount(); ++i) r.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).AsString());
  return r;
}

// The company block, the title, the date, the customer and the items every
// note carries.
void cabecalhoNotaBalcao(TNotaSimplesDesenhada& r, const QString& titulo, const QString& cliente,
                         const std::vector<TItemNotaSimples>& itens) {
  // Must run before totaisA5NotaBalcao or totaisA4NotaBalcao, since both take the customer's
  // document from the ClienteX filled in here, and the A4 one his name as well.
  TFormProceda& p = *FormProceda;
  r.QrMensagem->setText(p.EnderecoEmpresa2.Text);
  r.QrDados->setText(p.EnderecoEmpresa1.Text);
  r.EmpresaVenda->setText(p.NomeEmpresa.Text);
  r.Imagem->setPixmap(p.LogoEmpresa);
  r.QrTipoNota->setText(titulo);
  r.DataVenda->setText(p.DataDisplay.Text);
  r.Cliente = cliente;
  r.ClienteX = clienteNotaBalcao(cliente);
  r.DefinirItens(itens);
}

// The A5 note's totals from the document's header.
void totaisA5NotaBalcao(TNSimplesA5& r, double total, double desconto, const QString& memo) {
  // The header's total already has the discount taken off, so the gross sum is rebuilt by adding
  // it back: a total of 90 with a discount of 10 prints 100, 10 and 90.
  r.Soma->setText(dinheiroNotaBalcao(total + desconto));
  r.Desconto->setText(dinheiroNotaBalcao(desconto));
  r.Liquido->setText(dinheiroNotaBalcao(total));
  r.CpfCnpj->setText(DocumentoNotaA5(r.ClienteX.value(QStringLiteral("cpf")), r.ClienteX.value(QStringLiteral("cgc"))));
  r.QRMemo1->setText(memo);
  r.LnNf->hide();
  r.QrNF->hide();
}

// The A4 note's count, seller and totals from the screen, the discount
// (hidden with its caption when there is none) and, on "PERSONALIZADO",
// the weight of the lines.
void totaisA4NotaBalcao(TCaixaSimplesA4& r, const QString& itens, const QString& vendedor, const QString& total,
                        double desconto, const QString& papel, const std::vector<TPesoItemNota>& pesos,
                        const QString& memo) {
  // Count and total arrive as the texts already formatted on the screen and are printed unchanged.
  // Only the discount comes as a number, because it must be compared with zero to decide whether
  // it is shown.
  r.QtdeItens->setText(itens);
  r.QrNomeVendedor->setText(vendedor.trimmed());
  r.Soma->setText(total);
  r.Liquido->setText(total);
  r.Desconto->setText(dinheiroNotaBalcao(desconto));
  if (desconto <= 0) {
    r.Desconto->hide();
    r.LbOutrosDescontos->hide();
  }
  r.CpfCnpj->setText(DocumentoNotaA4(r.ClienteX.value(QStringLiteral("cpf")), r.ClienteX.value(QStringLiteral("cgc"))));
  r.QrNome->setText(r.ClienteX.value(QStringLiteral("nome")));
  r.QrMemo1->setText(memo);
  // On the other A4 papers the weight fields are left as the report was built. Here a weight of 0,
  // as when no product has one registered, disables caption and value.
  if (papel == QLatin1String("PERSONALIZADO")) {
    const double peso = PesoNotaBalcao(pesos);
    r.LbPeso->setEnabled(peso > 0);
    r.QrPEso->setEnabled(peso > 0);
    r.QrPEso->setText(RotinasNumero::TextoGeral(peso));
  }
}

}  // namespace

// Runs while the numbers of the pre-sale just sent are still in the counter's state and, for A4,
// while its totals are still on the screen. Clearing either first would give a note without its
// lines or with empty totals.
void TCaixaBalcao::NotaBalcao() {
  TFormProceda& p = *FormProceda;
  const TEstadoBalcao& e = EstadoBalcao();
  const QString papel = PapelBalcao == m_ajustes.BalcaoPapel.trimmed() ? m_ajustes.BalcaoPapel : PapelBalcao;
  const TLayoutNotaBalcao layout = LayoutNotaBalcao(papel);
  // Leaves before the wait cursor is set and without moving the focus: with no layout for the
  // paper there is nothing to print.
  if (layout.Forma == TLayoutNotaBalcao::Nenhum) return;
  if (layout.Forma == TLayoutNotaBalcao::Texto) {
    // Text notes are produced entirely by the hook, which receives a number and not the lines. The
    // compressed fast letter is looked up by the document number, the other routines by the number
    // the pre-sale was sent under.
    GanchosDoBalcao().NotaTexto(this, layout.Rotina, layout.Fonte, m_ajustes.TituloBalcao,
                                layout.Rotina == QLatin1String("ImprimirCartaRapidoComprimida")
                                    ? e.NumeroDocumentoBalcao
                                    : e.NumeroTransitoEnviado);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // Qt keeps override cursors on a stack, so this call needs its restoreOverrideCursor at the end.
  // A return added in between would leave the wait cursor on for the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The preview of the payment comes first, then the configured remark, each closed by a line
  // break. An empty remark still leaves its blank line.
  const QString memo = PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento +
                       QStringLiteral("\r\n");
  const QString numero = e.NumeroTransitoEnviado;
  try {
    // 1. The customer of the note; its header.
    TConsulta cab(&p.VarnelRede);
    abrirNotaBalcao(cab, QStringLiteral("select * from transito where numero=:v0 and empresa=:v1 limit 0,1"),
                    {e.NumeroDocumentoBalcao, p.EmpresaPadrao.Text});
    const QString cliente = TextoLinhaBalcao(cab, "cliente");
    TConsulta itens(&p.VarnelRede);
    // The sort column is joined as text because it cannot be bound, so OrdemImpressao must hold
    // column names only. The header was read by the document number, while the lines are read by
    // the number sent.
    abrirNotaBalcao(itens, QStringLiteral("select * from ittrans where Numero=:v0 order by ") + e.OrdemImpressao, {numero});
    const LinhasNotaBalcao linhas = linhasNotaBalcao(itens, p.EmpresaPadrao.Text);
    if (layout.Forma == TLayoutNotaBalcao::A5) {
      // 2. The totals of the pre-sale's header.
      auto r = std::make_unique<TNSimplesA5>();
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, cliente, linhas.Itens);
      r->Numero = numero;
      r->Vendedor = TextoLinhaBalcao(cab, "vendedor");
      totaisA5NotaBalcao(*r, NumeroLinhaBalcao(cab, "total"), NumeroLinhaBalcao(cab, "desconto"), memo);
      // The report is handed over for good by the move, so every field has to be filled in before
      // this line and r must not be used after it.
      EntregarRelatorio(this, std::move(r), QStringLiteral("P"));
    } else {
      // 3. The totals on the screen.
      auto r = std::make_unique<TCaixaSimplesA4>();
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, cliente, linhas.Itens);
      // The number sent comes first; the header's own number stands in when there is none.
      r->QrNumero->setText(numero.isEmpty() ? TextoLinhaBalcao(cab, "numero") : numero);
      r->Vendedor = TextoLinhaBalcao(cab, "vendedor");
      // Unlike the A5 note, count, seller and total are read from the screen, and only the
      // discount from the header.
      totaisA4NotaBalcao(*r, TotalItens->text(), NomeVendedor->text(), TotalDisplay->text(),
                         NumeroLinhaBalcao(cab, "desconto"), papel, linhas.Pesos, memo);
      EntregarRelatorio(this, std::move(r), QStringLiteral("P"));
    }
  } catch (const ErroBanco& erro) {
    // A database error is logged with the number of the note, and the report being built is
    // dropped. The cursor and the focus are restored below in this case too.
    p.RegistraLog(QStringLiteral("Nota Balcão"), numero + QLatin1Char('\n') + erro.Mensagem);
  }
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}

// The number comes as an argument and the quote must already be stored, since the DAV and A5
// prints read it back from os and osdet. The A4 print uses the counter's own lines, so the counter
// must not be emptied before this call.
void TCaixaBalcao::NotaOrcamento(const QString& numero) {
  TFormProceda& p = *FormProceda;
  const TEstadoBalcao& e = EstadoBalcao();
  const QString papel = PapelBalcao == m_ajustes.BalcaoPapel.trimmed() ? m_ajustes.BalcaoPapel : PapelBalcao;
  const TLayoutNotaBalcao layout = LayoutNotaBalcao(papel);
  const QString empresa = p.EmpresaPadrao.Text;
  // Applies to the DAV and A4 prints; the A5 note goes out with "P" whatever this setting says.
  const QString modo = p.EhConfigLocal(QStringLiteral("PerguntaImprimeSimples")) ? QStringLiteral("V") : QStringLiteral("P");
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  // 2. A DAV goes to its own print, but on "A5".
  if (paf && layout.Forma != TLayoutNotaBalcao::A5) {
    // This branch stands before the test for an empty layout, so a DAV is printed even when the
    // terminal's paper stands for no note. The hook takes finished SQL and not parameters, which
    // is why number and company are escaped into the text, and one condition serves both header
    // and lines.
    const QString chave = QStringLiteral(" where numero='") + EscaparSql(numero) + QStringLiteral("' and empresa='") +
                          EscaparSql(empresa) + QLatin1Char('\'');
    GanchosDoBalcao().ImprimirDav(this, QStringLiteral("select * from os") + chave,
                                  QStringLiteral("select * from osdet") + chave, modo,
                                  PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  if (layout.Forma == TLayoutNotaBalcao::Nenhum) return;
  // 4. The roll and fast-letter notes print the quote's own lines.
  if (layout.Forma == TLayoutNotaBalcao::Texto) {
    // The layout names the data of a pre-sale as its source; FonteOrcamentoBalcao turns that into
    // the source for a quote, and the quote's number goes with it.
    GanchosDoBalcao().NotaTexto(this, layout.Rotina, FonteOrcamentoBalcao(layout.Fonte), m_ajustes.TituloBalcao, numero);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString memo = PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento +
                       QStringLiteral("\r\n");
  try {
    if (layout.Forma == TLayoutNotaBalcao::A5) {
      // 1. The quote as written.
      TConsulta cab(&p.VarnelRede);
      abrirNotaBalcao(cab, QStringLiteral("select * from os where empresa=:v0 and numero=:v1 limit 0,1"), {empresa, numero});
      TConsulta itens(&p.VarnelRede);
      // The lines are sorted by recno here, while the A4 note follows the counter's chosen product
      // order.
      abrirNotaBalcao(itens, QStringLiteral("select * from osdet where empresa=:v0 and numero=:v1 order by recno"),
                      {empresa, numero});
      auto r = std::make_unique<TNSimplesA5>();
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, TextoLinhaBalcao(cab, "cliente"),
                          linhasNotaBalcao(itens, empresa).Itens);
      r->Numero = numero;
      r->Vendedor = TextoLinhaBalcao(cab, "vendedor");
      // In os the discount of the whole document is in descontototal, where the header of a
      // pre-sale has it in desconto.
      totaisA5NotaBalcao(*r, NumeroLinhaBalcao(cab, "total"), NumeroLinhaBalcao(cab, "descontototal"), memo);
      EntregarRelatorio(this, std::move(r), QStringLiteral("P"));
    } else {
      // 3. The lines still on the screen.
      TConsulta itens(&p.VarnelLocal);
      // These are the counter's working rows on the local database, not those stored with the
      // quote. They are gone once the counter is emptied.
      abrirNotaBalcao(itens, QStringLiteral("select * from itbalcao order by ") + e.OrdemProdutos, {});
      const LinhasNotaBalcao linhas = linhasNotaBalcao(itens, empresa);
      auto r = std::make_unique<TCaixaSimplesA4>();
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, NomeCliente->text().trimmed(), linhas.Itens);
      r->QrNumero->setText(numero);
      // The header of the sale is still open on the counter, so its discount is taken from there;
      // without the register's data module it counts as 0 and is hidden.
      totaisA4NotaBalcao(*r, TotalItens->text(), NomeVendedor->text(), TotalDisplay->text(),
                         CaixaDb ? CaixaDb->CfBalcao.Numero(QStringLiteral("desconto")) : 0, papel, linhas.Pesos,
                         memo);
      EntregarRelatorio(this, std::move(r), modo);
    }
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Nota Orçamento"), numero + QLatin1Char('\n') + erro.Mensagem);
  }
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}
