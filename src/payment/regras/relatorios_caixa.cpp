/*
 * Turns till lines, sales, service orders and receivable titles already read into memory into
 * printable report rows and totals. The closing is a stateful object: `Caixa`, `Venda` and
 * `OrdemServico` append to one shared row list and add to one shared summary, with the filter
 * normalised once at construction. The sales statement and the receipts detail are free functions
 * that build their result in a single call. Amounts are grouped under payment-form texts through
 * `ChaveGrupo`, and rows are told apart by a one-character type. The helpers at the top fix the
 * column widths, so the statement's lines line up only while their widths and the headings agree.
 */
#include "payment/regras/relatorios_caixa.h"

#include <QHash>
#include <algorithm>

#include "payment/regras/linha_caixa.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RelatorioCaixa {

// The arguments change places here: callers give width before decimals, `TextoAgrupado` takes
// decimals first.
QString N(double valor, int precisao, int decimais) { return RotinasNumero::TextoAgrupado(valor, decimais, precisao); }

// Without truncation: a number wider than its column pushes the rest of the line to the right
// instead of losing digits.
QString R(const QString& texto, int largura) { return texto.rightJustified(largura, QLatin1Char(' '), false); }

QString L(const QString& texto, int largura) { return texto.leftJustified(largura, QLatin1Char(' '), false); }

namespace {
// A name in its column, cut visibly when longer (the raw printers' column rules).
QString C(const QString& texto, int largura) {
  // Unlike `L` and `R`, this keeps the column width for a long name, so the columns after it stay
  // in place.
  return ColunasTexto::Esquerda(texto, largura, ColunasTexto::Conteudo::Texto);
}
}  // namespace

// Counter padded with zeros to six digits: 42 gives "000042". A larger number is printed in full.
QString Z(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

QString TituloSecao(const QString& texto) {
  // The last argument truncates, so a title line is 79 characters wide even when the text is
  // longer.
  return (QStringLiteral("-- ") + texto + QLatin1Char(' ')).leftJustified(79, QLatin1Char('-'), true);
}

// Tells whether a document belongs to a till, by the two characters at positions 12 and 13 (from
// zero) of its number or by its machine. A blank till accepts everything. Only the till is
// trimmed, so `maquina` has to match exactly.
bool DoCaixa(const QString& numero, const QString& maquina, const QString& caixa) {
  const QString c = caixa.trimmed();
  return c.isEmpty() || numero.mid(12, 2) == c || maquina == c;
}

// Grouping key that ignores case and trailing spaces: "Dinheiro" and "DINHEIRO  " share one total.
// Leading spaces are kept on purpose of the comparison, so " Dinheiro" is another group.
QString ChaveGrupo(const QString& texto) {
  QString t = texto.toUpper();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t;
}

namespace {

QString maiusculoRelCaixa(const QString& t) { return RotinasTexto::TextoMaiusculo(t).trimmed(); }

// Documents with these prefixes are left out of both passes of the closing's `Caixa`.
bool movimentoRelCaixa(const QString& documento) {
  return documento.startsWith(QLatin1String("TR-")) || documento.startsWith(QLatin1String("CV("));
}

// An invalid date gives an empty text, not blanks, so the line it is printed in becomes ten
// characters shorter.
QString dataRelCaixa(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace

// --- the closing ----------------------------------------------------------------

TFechamentoCaixa::TFechamentoCaixa(TFiltroFechamento filtro) : m_filtro(std::move(filtro)) {
  // Normalised once here because `passaUsuarioCaixa` compares against the stored user and till
  // directly; a filter changed later without this treatment would stop matching.
  m_filtro.Usuario = maiusculoRelCaixa(m_filtro.Usuario);
  m_filtro.Empresa = m_filtro.Empresa.trimmed();
  m_filtro.Caixa = m_filtro.Caixa.trimmed();
}

// Adds a value to the row of a form or seller, creating the row on first sight. `indice` lists the
// rows of one grouping, so a seller named like a payment form does not fall into the form's row.
// `tipo` counts only for a new row, and the first spelling seen stays as the label. The returned
// reference holds only until the next row is appended, as the vector may move.
TLinhaFimDia& TFechamentoCaixa::total(const QString& tipo, const QString& forma, double valor,
                                      std::vector<int>& indice) {
  const QString chave = ChaveGrupo(forma);
  for (int i : indice)
    if (ChaveGrupo(m_linhas[size_t(i)].Forma) == chave) {
      m_linhas[size_t(i)].Valor += valor;
      // Remembered for found and new rows alike: `Caixa` uses it to mark the row that received the
      // last amount, which need not be the last in the list.
      m_ultima = i;
      return m_linhas[size_t(i)];
    }
  TLinhaFimDia l;
  l.Tipo = tipo;
  l.Forma = forma;
  l.Valor = valor;
  m_linhas.push_back(l);
  m_ultima = int(m_linhas.size()) - 1;
  indice.push_back(m_ultima);
  return m_linhas.back();
}

bool TFechamentoCaixa::passaUsuarioCaixa(const TCaixaLida& c) const {
  // The operator is brought to the same form as the stored user, upper case and trimmed; the till
  // number is compared as it stands. An empty filter field lets the line through.
  if (!m_filtro.Usuario.isEmpty() && maiusculoRelCaixa(c.Operador) != m_filtro.Usuario) return false;
  return m_filtro.Caixa.isEmpty() || c.NumeroCaixa == m_filtro.Caixa;
}

// Runs twice over the lines, first by payment form (rows "C", one turned into "D"), then by seller
// (rows "E", one turned into "F"). The indexes are local while rows and summary are members, so a
// second call would start new rows yet keep adding to the same summary.
void TFechamentoCaixa::Caixa(const std::vector<TCaixaLida>& linhas, const TAvanco& avanco) {
  // The lines of a code are few (payment forms, sellers): an index per code
  // keeps the look-up off the database and out of the row count.
  std::vector<int> formas, vendedores;
  const int n = int(linhas.size());
  m_ultima = -1;
  for (int i = 0; i < n; ++i) {
    const TCaixaLida& c = linhas[size_t(i)];
    // Reported before the filters, so progress moves on over skipped lines too. It fires at the
    // first line, every 256 lines and at the last; an empty list reports nothing, and the second
    // pass counts from 1 again.
    if (avanco && (i % 256 == 0 || i == n - 1)) avanco(i + 1, n);
    if (!m_filtro.Empresa.isEmpty() && c.Empresa.trimmed().toUpper() != m_filtro.Empresa.toUpper()) continue;
    if (movimentoRelCaixa(c.Documento) || !passaUsuarioCaixa(c)) continue;
    const QString& forma = c.FormaPagamento;
    total(QStringLiteral("C"), forma, c.Valor, formas);
    // Goods exchanged get their form row but do not count as money in the till.
    if (forma != CodigoCaixa::TrocaMercadoria) m_resumo.EmCaixa += c.Valor;
    // A drawer movement also counts in the row of the payment form it
    // belongs to (its `Vendedor`), a movement without one in the row of
    // that empty form: none is left out of the form rows.
    if (forma.startsWith(QLatin1String("( +"))) {
      m_resumo.Entradas += c.Valor;
      // The amount now stands in two rows: 50 under "( + ) Reforço" with `Vendedor` "Dinheiro"
      // adds 50 to both, while `EmCaixa` above rose by 50 only once. Adding up the form rows
      // therefore does not give the cash in the till.
      if (c.Valor > 0) total(QStringLiteral("C"), c.Vendedor, c.Valor, formas);
    }
    if (forma == CodigoCaixa::CaixaInicial && !c.Vendedor.trimmed().isEmpty()) {
      m_resumo.Entradas += c.Valor;
      if (c.Valor > 0) total(QStringLiteral("C"), c.Vendedor, c.Valor, formas);
    }
    if (forma.startsWith(QLatin1String("( -"))) {
      // Change enters the sellers' total with its stored sign; the second pass then adds the
      // positive seller lines to the same total.
      if (forma == CodigoCaixa::Troco) m_resumo.Vendedor += c.Valor;
      m_resumo.Saidas += c.Valor;
      total(QStringLiteral("C"), c.Vendedor, c.Valor, formas);
    }
  }
  if (m_ultima >= 0) {
    m_linhas[size_t(m_ultima)].Tipo = QStringLiteral("D");
  } else {
    // With no line accepted, an empty "D" row is added, so there is a row for the "F" mark to fall
    // back on below.
    TLinhaFimDia d;
    d.Tipo = QStringLiteral("D");
    m_linhas.push_back(d);
    m_ultima = int(m_linhas.size()) - 1;
  }
  // Kept as an index because `m_ultima` is reset for the seller pass and the vector may move as
  // rows are added.
  const int linhaD = m_ultima;

  m_ultima = -1;
  for (int i = 0; i < n; ++i) {
    const TCaixaLida& c = linhas[size_t(i)];
    if (avanco && (i % 256 == 0 || i == n - 1)) avanco(i + 1, n);
    if (c.Cliente == CodigoCaixa::ClienteMovimento || movimentoRelCaixa(c.Documento) || !passaUsuarioCaixa(c))
      continue;
    // Only positive values count for a seller, so outgoing amounts do not reduce a seller's row.
    if (!c.Vendedor.trimmed().isEmpty() && c.Valor > 0) {
      m_resumo.Vendedor += c.Valor;
      total(QStringLiteral("E"), c.Vendedor, c.Valor, vendedores);
    }
  }
  // With no seller row, the "D" row itself becomes "F" and no "D" remains; this is the case
  // `linhaD` is kept for.
  m_linhas[size_t(m_ultima >= 0 ? m_ultima : linhaD)].Tipo = QStringLiteral("F");
}

// Appends an item row and returns it so that the caller can overwrite fields, as the dispatch
// does. Use the reference before anything else is appended. Without `comTotal` the document's
// total stays at the row's default.
TLinhaFimDia& TFechamentoCaixa::linhaItem(const TDocumentoLido& d, const TItemLido& item, bool comTotal) {
  TLinhaFimDia l;
  l.Tipo = QStringLiteral("I");
  l.Numero = d.Numero;
  if (comTotal) l.Total = d.Total;
  l.Codigo = item.Codigo;
  l.Descricao = item.Descricao;
  l.PrecoVenda = item.PrecoVenda;
  l.Qtde = item.Qtde;
  l.VlDesconto = item.VlDesconto;
  l.VlAcrescimo = item.VlAcrescimo;
  l.TotalProdutos = item.Total;
  l.CodigoFornecedor = item.CodigoFornecedor;
  l.Fornecedor = item.Fornecedor;
  m_linhas.push_back(l);
  return m_linhas.back();
}

namespace {

// Sales and service orders share this "G" row, so a reader of the rows tells them apart only by
// the document's fields.
TLinhaFimDia linhaDocumentoRelCaixa(const TDocumentoLido& d) {
  TLinhaFimDia l;
  l.Tipo = QStringLiteral("G");
  l.Numero = d.Numero;
  l.Cliente = d.Cliente;
  l.Data = d.Data;
  l.DescontoTotal = d.DescontoTotal;
  l.Total = d.Total;
  l.CupomFiscal = d.CupomFiscal;
  l.Vendedor = d.Vendedor;
  return l;
}

// Types "1" and "7" both get rows, but in `Venda` only "1" adds to the sales total and to the
// items sold; "7" counts as items exchanged.
bool vendaOuDevolucaoRelCaixa(const QString& tipo) { return tipo == QLatin1String("1") || tipo == QLatin1String("7"); }

}  // namespace

// The document row and the item rows are decided separately: the items are tested by their own
// number, machine and type, so items can be listed under a document that got no "G" row.
void TFechamentoCaixa::Venda(const TDocumentoLido& v) {
  const QString& caixa = m_filtro.Caixa;
  if (DoCaixa(v.Numero, v.Maquina, caixa) && vendaOuDevolucaoRelCaixa(v.Tipo)) {
    m_linhas.push_back(linhaDocumentoRelCaixa(v));
    m_resumo.Descontos += v.DescontoTotal;
    if (v.Tipo == QLatin1String("1")) m_resumo.Vendas += v.Total;
  }
  const bool expedicao = m_filtro.Modulo == QStringLiteral("Expedição");
  for (const TItemLido& item : v.Itens) {
    const bool venda = vendaOuDevolucaoRelCaixa(item.Tipo);
    // In the dispatch module an item of type "E" passes whatever its till; other items must belong
    // to the till and be of type "1" or "7".
    if ((!DoCaixa(item.Numero, item.Maquina, caixa) || !venda) && !(expedicao && item.Tipo == QLatin1String("E")))
      continue;
    if (venda && (m_filtro.Empresa.isEmpty() || item.Empresa.toUpper() == m_filtro.Empresa.toUpper())) {
      (item.Tipo == QLatin1String("1") ? m_resumo.ItensVendidos : m_resumo.ItensTrocados) += item.Qtde;
      if (item.TipoProduto == QStringLiteral("Serviço")) m_resumo.Servicos += item.PrecoVenda;
      if (m_filtro.MostrarProdutos || expedicao) linhaItem(v, item, true);
      m_resumo.Descontos += item.VlDesconto;
    }
    if (expedicao && v.Tipo == QLatin1String("E")) {
      // A dispatch: the quantity handed over is kept in `LucroPresumido`,
      // the rest stays in custody.
      m_resumo.ItensVendidos += item.LucroPresumido;
      // The row's fields take other meanings here. With `Qtde` 10 and `LucroPresumido` 4, the row
      // shows quantity 4 and `TotalProdutos` 6, and the summary gains 4 items sold and 6
      // exchanged. The supplier code carries the document's `Placa`.
      TLinhaFimDia& l = linhaItem(v, item, true);
      l.Qtde = item.LucroPresumido;
      l.TotalProdutos = item.Qtde - item.LucroPresumido;
      l.VlDesconto = l.VlAcrescimo = 0;
      l.CodigoFornecedor = v.Placa;
      l.Vendedor = v.Vendedor;
      m_resumo.ItensTrocados += item.Qtde - item.LucroPresumido;
    }
  }
}

void TFechamentoCaixa::OrdemServico(const TDocumentoLido& os) {
  if (!DoCaixa(os.Numero, os.Maquina, m_filtro.Caixa)) return;
  m_linhas.push_back(linhaDocumentoRelCaixa(os));
  m_resumo.Descontos += os.DescontoTotal;
  m_resumo.Vendas += os.Total;
  if (!m_filtro.MostrarProdutos) return;
  for (const TItemLido& item : os.Itens) {
    if (item.TipoProduto == QStringLiteral("Serviço")) m_resumo.Servicos += item.PrecoVenda;
    // The order's total is not repeated on its item rows; it stands in the "G" row alone.
    linhaItem(os, item, false);
    m_resumo.Descontos += item.VlDesconto;
  }
}

// --- the sales statement -----------------------------------------------------------

namespace {

// Collects the statement's rows and holds its filters and line layouts. It keeps a reference to
// the filter, which must outlive it.
class TLinhasDemonstrativo {
public:
  explicit TLinhasDemonstrativo(const TFiltroDemonstrativo& f) : m_f(f) {}
  QString n(double v, int p) const { return N(v, p, m_f.Decimais); }
  void linha(const QString& tipo, const QString& texto) {
    TLinhaFimDia l;
    l.Tipo = tipo;
    l.Totalizador = texto;
    Linhas.push_back(l);
  }
  // A section-"3" line by its grouping text (created when missing).
  void somar3(const QString& grupo, double valor) {
    // An empty group text is a valid key and gets its own line, so amounts without a form still
    // show.
    const QString chave = ChaveGrupo(grupo);
    auto it = m_grupos.find(chave);
    if (it == m_grupos.end()) {
      TLinhaFimDia l;
      l.Tipo = QStringLiteral("3");
      l.Forma = grupo;
      Linhas.push_back(l);
      // The position is stored, not a pointer, because `Linhas` keeps growing and may move its
      // rows.
      it = m_grupos.insert(chave, int(Linhas.size()) - 1);
    }
    Linhas[size_t(*it)].Valor += valor;
  }
  void fecharSecao3() {
    // Texts are made only now that the sums are final. The hash has no fixed order, but that does
    // no harm: each pass rewrites one row in place, and the rows keep the order in which the forms
    // first appeared. The section title is not in the hash and keeps its text.
    for (int i : m_grupos) {
      TLinhaFimDia& l = Linhas[size_t(i)];
      l.Totalizador = L(l.Forma, 40) + QStringLiteral("   ") + R(n(l.Valor, 10), 10);
    }
  }
  // A sale's first line (sections "7" and "6").
  QString linhaVenda(const TDocumentoLido& v) const {
    // The stored total is net, so the gross is rebuilt: 90 with a discount of 10 gives 100 and
    // 10%. A gross of zero or less prints 0% instead of dividing.
    const double bruto = v.Total + v.DescontoTotal;
    const double percentual = bruto > 0 ? v.DescontoTotal * 100 / bruto : 0;
    return v.Numero + QLatin1Char('-') + C(v.Cliente, 18) + QLatin1Char('-') + C(v.Vendedor, 8) +
           QLatin1Char('-') + dataRelCaixa(v.Data) + QLatin1Char('-') + R(n(bruto, 8), 8) + QLatin1Char('-') +
           R(n(percentual, 5), 5) + QLatin1Char('%') + R(n(v.DescontoTotal, 6), 6) + QLatin1Char('-') +
           R(n(v.Total, 8), 8);
  }
  bool vendaPassa(const TDocumentoLido& v) const {
    if (!DoCaixa(v.Numero, v.Maquina, m_f.Caixa)) return false;
    const QString e = m_f.Empresa.trimmed();
    return e.isEmpty() || v.Empresa.trimmed().compare(e, Qt::CaseInsensitive) == 0;
  }
  bool tituloPassa(const TTituloLido& t) const {
    const QString e = m_f.Empresa.trimmed();
    if (!e.isEmpty() && t.Empresa.trimmed().compare(e, Qt::CaseInsensitive) != 0) return false;
    const QString c = m_f.Caixa.trimmed();
    // Titles carry the till at another place than sales do: characters 9 and 10 of the document,
    // against 12 and 13 in `DoCaixa`. The attached number or the machine may match instead.
    return c.isEmpty() || t.Documento.mid(9, 2) == c || t.Anexado == c || t.Maquina == c;
  }
  QString cabecalhoVendas() const {
    // Client (18), seller (8) and discount (12) repeat the widths used in `linhaVenda`; change
    // both together.
    return QStringLiteral("  Numero   -     Cliente      -Vendedor-  Data  -") + m_f.Moeda +
           QStringLiteral(" Bruto-  Desconto  - ") + m_f.Moeda + QStringLiteral(" Liq.");
  }
  std::vector<TLinhaFimDia> Linhas;
  const TFiltroDemonstrativo& m_f;

private:
  QHash<QString, int> m_grupos;
};

}  // namespace

// Builds the sections in the order 3, 2, 7, 6, 5, 4, 1, with the summary last because it needs
// sums from the earlier ones. Sales and titles are filtered here by till and company; the till
// lines are not, so the caller must pass them already selected.
std::vector<TLinhaFimDia> DemonstrativoVenda(const std::vector<TCaixaLida>& caixa,
                                             const std::vector<TDocumentoLido>& vendas,
                                             const std::vector<TTituloLido>& titulos, const TFiltroDemonstrativo& f,
                                             const std::function<void(int)>& etapa) {
  TLinhasDemonstrativo d(f);
  const auto passo = [&etapa](int e) {
    if (etapa) etapa(e);
  };
  // The literals hold accented letters in UTF-8, which this decodes for the titles, the labels and
  // the "CARTÃO" test.
  const auto t = [](const char* texto) { return QString::fromUtf8(texto); };

  // "3": the receipts by the payment form their money belongs to.
  passo(1);
  double saldoInicial = 0, devolucoes = 0, entradas = 0, despesas = 0;
  d.linha(QStringLiteral("3"), TituloSecao(t("Tipos de Recebimento")));
  for (const TCaixaLida& c : caixa) {
    const QString& forma = c.FormaPagamento;
    if (forma == CodigoCaixa::CaixaInicial) {
      // Every opening amount joins its form's line, as it joins the balance.
      saldoInicial += c.Valor;
      d.somar3(c.Vendedor, c.Valor);
    }
    if (forma.startsWith(QLatin1String("( # )"))) devolucoes += c.Valor;
    // Money going out lowers the form it was taken from: 80 received in "Dinheiro" and -30 under
    // "( - ) Frete" with `Vendedor` "Dinheiro" leave 50 on that line. Forms starting with a space
    // are kept out of this test and the next.
    if (c.Valor < 0 && !forma.startsWith(QLatin1Char(' '))) d.somar3(c.Vendedor, c.Valor);
    if (c.Valor > 0 && !forma.startsWith(QLatin1Char('(')) && !forma.startsWith(QLatin1Char(' ')))
      d.somar3(forma, c.Valor);
    if (c.Valor > 0 && forma.startsWith(QLatin1String("( + )"))) {
      entradas += c.Valor;
      d.somar3(c.Vendedor, c.Valor);
    }
  }
  d.fecharSecao3();

  // "2": the expenses.
  passo(2);
  d.linha(QStringLiteral("2"), TituloSecao(t("Despesas Efetuadas pelo Caixa")));
  for (const TCaixaLida& c : caixa)
    if (c.FormaPagamento.startsWith(QLatin1String("( - )"))) {
      despesas += c.Valor;
      // `mid(6)` drops the "( - ) " prefix, and the sign is turned so that -30 prints as 30.
      d.linha(QStringLiteral("2"),
              C(c.FormaPagamento.mid(6), 40) + QStringLiteral("   ") + R(d.n(-c.Valor, 10), 10));
    }
  // Summed as negative values, turned positive here because the summary shows the figure unsigned
  // and subtracts it.
  despesas = -despesas;

  // "7": the cancelled sales.
  passo(3);
  d.linha(QStringLiteral("7"), TituloSecao(t("Vendas Canceladas")));
  d.linha(QStringLiteral("7"), d.cabecalhoVendas());
  int quantos = 0;
  double bruto = 0, desconto = 0, liquido = 0;
  for (const TDocumentoLido& v : vendas) {
    // Type "C" sales feed only this section; the gross in the summary is taken from type "1".
    if (v.Tipo != QLatin1String("C") || !d.vendaPassa(v)) continue;
    ++quantos;
    desconto += v.DescontoTotal;
    bruto += v.Total + v.DescontoTotal;
    liquido += v.Total;
    d.linha(QStringLiteral("7"), d.linhaVenda(v));
    // The note is wrapped at 80 characters, one row per piece, under its sale.
    for (const QString& parte : ColunasTexto::Quebrar(v.Observacao, 80)) d.linha(QStringLiteral("7"), parte);
  }
  d.linha(QStringLiteral("7"), QStringLiteral("Vendas Canceladas = ") + Z(quantos) + QString(18, QLatin1Char(' ')) +
                                   R(d.n(bruto, 10), 10) + QLatin1Char('-') +
                                   R(N(bruto > 0 ? desconto * 100 / bruto : 0, 5, 2), 5) + QLatin1Char('%') +
                                   R(d.n(desconto, 7), 7) + QLatin1Char('-') + R(d.n(liquido, 10), 10));

  // "6": the discounted sales.
  passo(4);
  d.linha(QStringLiteral("6"), TituloSecao(t("Vendas que Tiveram Desconto")));
  d.linha(QStringLiteral("6"), d.cabecalhoVendas());
  quantos = 0;
  // The counters are shared by the sections, so each one has to reset them before its own loop.
  bruto = desconto = liquido = 0;
  double brutoVendas = 0;
  for (const TDocumentoLido& v : vendas) {
    if (v.Tipo != QLatin1String("1") || !d.vendaPassa(v)) continue;
    // Must stay above the discount test: the summary needs the gross of every accepted sale, the
    // section only that of the discounted ones. A sale of 100 without discount and one of 90 net
    // with 10 off give `brutoVendas` 200 and `bruto` 100, so the section prints 10%.
    brutoVendas += v.Total + v.DescontoTotal;
    if (v.DescontoTotal <= 0) continue;
    ++quantos;
    desconto += v.DescontoTotal;
    bruto += v.Total + v.DescontoTotal;
    liquido += v.Total;
    d.linha(QStringLiteral("6"), d.linhaVenda(v));
  }
  d.linha(QStringLiteral("6"), QStringLiteral("Numero de Vendas = ") + Z(quantos) + QString(19, QLatin1Char(' ')) +
                                   R(d.n(bruto, 10), 10) + QLatin1Char('-') +
                                   R(d.n(bruto > 0 ? desconto * 100 / bruto : 0, 5), 5) + QLatin1Char('%') +
                                   R(d.n(desconto, 7), 7) + QLatin1Char('-') + R(d.n(liquido, 10), 10));
  // Saved under its own name for the summary, apart from the reused counter.
  const double descontos = desconto;

  // "5": the receivables still open (card titles are the network's).
  d.linha(QStringLiteral("5"), TituloSecao(t("Recebimentos Pendentes")));
  d.linha(QStringLiteral("5"), QStringLiteral("    Numero    -        Cliente         - Forma Pag - Emiss  - Venci. - ") +
                                   f.Moeda + QStringLiteral(" Valor "));
  quantos = 0;
  double pendente = 0;
  for (const TTituloLido& ti : titulos) {
    // The form is searched for "CARTÃO" with case and accent as written, so another spelling would
    // be listed as pending.
    if (!d.tituloPassa(ti) || ti.Tipo != QLatin1String("2") || ti.FormaPagamento.contains(t("CARTÃO"))) continue;
    ++quantos;
    pendente += ti.ValorPrevisto;
    d.linha(QStringLiteral("5"), ti.Documento + QLatin1Char('-') + C(ti.Cliente, 23) + QLatin1Char('-') +
                                     C(ti.FormaPagamento, 11) + QLatin1Char('-') +
                                     dataRelCaixa(ti.DataDocumento) + QLatin1Char('-') +
                                     dataRelCaixa(ti.DataVencimento) + QLatin1Char('-') +
                                     R(d.n(ti.ValorPrevisto, 10), 10));
  }
  d.linha(QStringLiteral("5"), QStringLiteral("Numero Pendencias = ") + Z(quantos) + QString(43, QLatin1Char(' ')) +
                                   R(d.n(pendente, 10), 10));

  // "4": the entries in detail.
  d.linha(QStringLiteral("4"), TituloSecao(t("Detalhe do Recebimento do Caixa")));
  d.linha(QStringLiteral("4"), QStringLiteral("    Numero     -              Cliente                   -  Emissao -   ") +
                                   f.Moeda + QStringLiteral(" Valor   "));
  quantos = 0;
  double recebido = 0;
  for (const TCaixaLida& c : caixa) {
    if (!c.FormaPagamento.startsWith(QLatin1String("( +"))) continue;
    ++quantos;
    recebido += c.Valor;
    // Pads the form to 40 characters. From 36 on it still gets 4 blanks, so a long form is printed
    // whole and shifts the value, and the blank count cannot become negative.
    const int brancos = 40 - int(std::min<qsizetype>(c.FormaPagamento.size(), 36));
    d.linha(QStringLiteral("4"), c.NumeroDocumento + QStringLiteral(" -") + c.FormaPagamento +
                                     QString(brancos, QLatin1Char(' ')) + QStringLiteral("- ") +
                                     dataRelCaixa(c.DataEmissao) + QStringLiteral(" -") + R(d.n(c.Valor, 10), 11));
  }
  d.linha(QStringLiteral("4"), QStringLiteral("Qtde  Recebimento = ") + Z(quantos) + QString(43, QLatin1Char(' ')) +
                                   R(d.n(recebido, 10), 10));
  passo(6);

  // "1": the summary (the returns are shown but stay out of the balance).
  d.linha(QStringLiteral("1"), TituloSecao(t("Resumo Geral")));
  // The labels are padded by hand to 29 characters, which keeps the values in one column. Balance
  // example: opening 50, gross 200, entries 20, expenses 30 and discounts 10 give 230.
  const std::pair<const char*, double> resumo[] = {
      {"Saldo Inicial do Caixa    (+)", saldoInicial},
      {"Total Bruto das Venda     (+)", brutoVendas},
      {"Entradas Diversas         (+)", entradas},
      {"Descontos                 (-)", descontos},
      {"Devolução / Troca         (#)", devolucoes},
      {"Despesas                  (-)", despesas},
      {"Saldo Liquido do Caixa    (=)", saldoInicial + brutoVendas + entradas - despesas - descontos},
  };
  for (const auto& [rotulo, valor] : resumo) d.linha(QStringLiteral("1"), t(rotulo) + R(d.n(valor, 10), 10));
  // A member is not moved implicitly on return; without `std::move` the whole row list would be
  // copied.
  return std::move(d.Linhas);
}

// --- the receipts detail ----------------------------------------------------------

TRecebimentos RecebimentoDetalhado(const std::vector<TCaixaLida>& caixa, const TAvanco& avanco) {
  // Gives one detail row per accepted line and one sum per group, with groups in order of first
  // appearance. The hash only maps a key to its place in `Grupos`.
  TRecebimentos r;
  QHash<QString, int> grupos;
  const int n = int(caixa.size());
  for (int i = 0; i < n; ++i) {
    const TCaixaLida& c = caixa[size_t(i)];
    if (avanco && (i % 256 == 0 || i == n - 1)) avanco(i + 1, n);
    const QString& forma = c.FormaPagamento;
    const bool recebimento = !forma.startsWith(QLatin1Char('('));
    const bool movimento = forma.startsWith(QLatin1String("( + )")) || forma.startsWith(QLatin1String("( - )"));
    // Other forms starting with a parenthesis, such as "( # )", appear neither in the rows nor in
    // the sums.
    if (!recebimento && !movimento) continue;
    // A receipt is grouped by its own form, a movement by the form its money belongs to, so a "( -
    // )" line with a negative value lowers that form's sum.
    const QString grupo = recebimento ? forma : c.Vendedor;
    const QString chave = ChaveGrupo(grupo);
    auto it = grupos.find(chave);
    if (it == grupos.end()) {
      r.Grupos.push_back({grupo, 0});
      it = grupos.insert(chave, int(r.Grupos.size()) - 1);
    }
    r.Grupos[size_t(*it)].ValorEntrada += c.Valor;
    TLinhaRecebimento l;
    // The row keeps its own spelling, while the group keeps the first one seen; match them through
    // `ChaveGrupo`, not by plain comparison.
    l.Descricao = grupo;
    l.Data = c.DataEmissao;
    // A movement shows its form in place of the client and only the first eight characters of its
    // document.
    l.Nome = recebimento ? c.Cliente : forma;
    l.Grupo = recebimento ? c.Documento : c.Documento.left(8);
    l.ValorSaida = c.Valor;
    l.Desconto = c.Desconto;
    r.Linhas.push_back(l);
  }
  return r;
}

// Describes the filters in use as text, in a fixed order and without the blank ones: till "03"
// alone gives "(Caixa=03)", and no filter gives an empty text.
QString FiltroRecebimento(const QString& empresa, const QString& usuario, const QString& caixa, const QString& inicio,
                          const QString& fim) {
  QString f;
  const auto peca = [&f](const QString& valor, const char* antes) {
    // Trimming serves only the blank test; the value itself is inserted as received.
    if (!valor.trimmed().isEmpty()) f += QString::fromUtf8(antes) + valor + QLatin1Char(')');
  };
  peca(inicio, "(data>=");
  peca(fim, "(data<=");
  peca(empresa, "(Empresa=");
  peca(caixa, "(Caixa=");
  peca(usuario, "(Usuário=");
  return f;
}

}  // namespace RelatorioCaixa
