/*
 * Builds the printed notes of a sale as lists of text lines, picks a layout from the stored paper
 * name, and words the instalments and customer document of the drawn notes. The register layouts
 * read a TNotaCaixa and the counter layouts a TNotaBalcao. The helpers append to the caller's
 * list, so the order of calls is the order on paper: opening, header, items, totals, payments or
 * preview, then blank lines. Every text layout passes its finished list through CaberNaLargura.
 * Only constants are shared, so no call depends on an earlier one.
 */
#include "pos/regras/nota_venda.h"

#include <algorithm>
#include <utility>

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace NotasVenda {

QString Esquerda(const QString& texto, int w) { return ColunasTexto::Esquerda(texto, w); }

// Pads but never cuts, so an amount wider than its column is printed whole: "12,50" in 9 gets four
// blanks, a text of ten characters none.
QString Direita(const QString& texto, int w) {
  return QString(std::max<qsizetype>(0, w - texto.size()), QLatin1Char(' ')) + texto;
}

// Only the left side is filled, and an odd blank is lost to the right: a text of 19 in 46 gets 13
// blanks. A text wider than `largura` comes back whole.
QString Centro(const QString& texto, int largura) {
  return QString(std::max<qsizetype>(0, (largura - texto.size()) / 2), QLatin1Char(' ')) + texto;
}

QString Simples(const QString& texto) { return RotinasTexto::TirarAcento(texto); }

// The text is cleaned and loses its accents before it is centred, so the width is measured on what
// will be printed.
QStringList Centradas(const QString& texto, int largura) {
  return ColunasTexto::Centradas(Simples(ColunasTexto::Imprimivel(texto)), largura);
}

// Three columns is a minimum: "KG" gains a blank, while "CAIXA" keeps its five letters and pushes
// the rest of the line.
QString Unidade(const QString& texto) { return Esquerda(texto, std::max<int>(3, int(texto.size()))); }

QString Numero(double valor, int decimais, int digitos) {
  return RotinasNumero::TextoAgrupado(valor, decimais, digitos);
}

QString TextoQuantidade(double qtde) { return RotinasNumero::TextoGeral(qtde); }

// Keeps the copies within 1 to 99: "0" gives 1 and "250" gives 99. The upper limit is applied on
// the 64-bit value, so a huge number cannot wrap when it is narrowed to int.
int Vias(const QString& caixaViasVenda) {
  const qint64 v = RotinasNumero::TextoParaInteiro(caixaViasVenda);
  return v < 1 ? 1 : int(std::min<qint64>(v, 99));
}

int LarguraPapel(const QStringList& linhas) { return ColunasTexto::LarguraPapel(linhas); }

QStringList CaberNaLargura(const QStringList& linhas) { return ColunasTexto::CaberNaLargura(linhas); }

namespace {

QString brancosNotaVenda(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
QString tracosNotaVenda(int n, QChar c = QLatin1Char('-')) { return QString(n, c); }
// Appends empty strings, whereas the blank lines in the openings hold one blank.
void vaziasNotaVenda(QStringList& l, int n) {
  for (int i = 0; i < n; ++i) l << QString();
}
QString semBordasNotaVenda(const QString& t) { return RotinasTexto::TiraEspacos(t); }
QString simplesAparadoNotaVenda(const QString& t) { return semBordasNotaVenda(Simples(t)); }
// Rounds before comparing, so 0.004 counts as nothing while 0.006 becomes 0.01 and counts. The
// 0.001 threshold leaves room for binary noise around 0, and a negative amount never passes.
bool acimaCentavoNotaVenda(double v) { return RotinasNumero::Arredonda2(v) > 0.001; }

// An item row's columns: a free text wraps in its own column, a value and
// the unit print whole (the row widening where one is wider).
using ColunasTexto::Coluna;
Coluna textoNotaVenda(const QString& t, int w) { return {t, w}; }
Coluna valorNotaVenda(const QString& t, int w) { return {t, w, Qt::AlignRight, ColunasTexto::Conteudo::Inteiro}; }
// Three columns are reserved, and a longer unit widens its row rather than losing letters.
Coluna unidadeNotaVenda(const QString& t) { return {t, 3, Qt::AlignLeft, ColunasTexto::Conteudo::Inteiro}; }
// The row's lines, joined by bars, each after `margem`.
void itemNotaVenda(QStringList& l, const std::vector<Coluna>& colunas, const QString& margem = QString(),
                   const QString& separador = QStringLiteral("|")) {
  // One item can give several lines when a text wraps. Repeating the margin on each keeps the
  // continuation under its own column.
  for (const QString& linha : ColunasTexto::LinhasColunas(colunas, separador)) l << margem + linha;
}
// Lines centred on `largura`, the first after `controle` (none: `QChar()`).
void centradasNotaVenda(QStringList& l, const QString& texto, int largura, QChar controle = QChar()) {
  const QStringList linhas = Centradas(texto, largura);
  // The control byte goes on after centring, so it takes no part in the width, and only on the
  // first line, so a name spread over several lines sends it once.
  for (int k = 0; k < linhas.size(); ++k) l << (k == 0 && !controle.isNull() ? QString(controle) : QString()) + linhas[k];
}

// The company lines cut to `largura` and centred on it, the name behind
// the control byte given (none: `QChar()`).
void empresaNotaVenda(QStringList& l, const TEmpresaNota& e, QChar controle, int largura) {
  // Only the name is given the control byte; the address lines follow without one.
  centradasNotaVenda(l, e.Nome, largura, controle);
  centradasNotaVenda(l, e.Endereco1, largura);
  centradasNotaVenda(l, e.Endereco2, largura);
}



// The counter's opening: three single blanks, the company lines, the title
// between single blanks and a rule, all on `largura`.
void inicioBalcaoNotaVenda(QStringList& l, const TNotaBalcao& n, QChar controle, int largura) {
  l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  empresaNotaVenda(l, n.Empresa, controle, largura);
  l << QStringLiteral(" ");
  centradasNotaVenda(l, n.Titulo, largura);
  l << QStringLiteral(" ") << tracosNotaVenda(largura);
}

// The customer block of the two-line roll notes, each value on lines of
// `corte` columns under its caption.
void clienteNotaVenda(QStringList& l, const QString& painel, const TClienteNota& c, const QString& endereco,
                      int corte) {
  // Values lose accents and outer blanks before they are split, so `corte` counts the characters
  // that are printed. The lambda appends to the caller's list by reference.
  auto campo = [&l, corte](const QString& legenda, const QString& t) {
    l << ColunasTexto::Rotulado(legenda, simplesAparadoNotaVenda(t), corte);
  };
  campo(QStringLiteral("Cliente :"), painel);
  // The address arrives ready-made because the two notes that use this block join street and
  // number in their own way.
  campo(QStringLiteral("Endereco:"), endereco);
  campo(QStringLiteral("Compleme:"), c.Referencia);
  campo(QStringLiteral("Bairro  :"), c.Bairro);
  campo(QStringLiteral("Cidade  :"), c.Cidade);
  campo(QStringLiteral("Estado  :"), c.Estado);
  campo(QStringLiteral("Fone Res:"), c.FoneResidencial);
  campo(QStringLiteral("Fone Com:"), c.FoneComercial);
  campo(QStringLiteral("Contato :"), c.Apelido);
}

// The amounts of the sale just keyed, with the names as given (accents kept
// when `simples` is off).
void dinheiroCaixaNotaVenda(QStringList& l, const TNotaCaixa& n, const QString& recuo, bool simples) {
  const QString& m = n.Empresa.Moeda;
  const int d = n.Empresa.Decimais;
  // Slot 1 is cash and has a fixed caption; slots 2 to 4 take their captions from `Forma`. Slot 0
  // is not read. A slot that rounds to nothing prints no line.
  if (acimaCentavoNotaVenda(n.Pagamentos.Valor[1]))
    l << recuo + QStringLiteral("Em Dinheiro  ") + m + QLatin1Char(':') + Numero(n.Pagamentos.Valor[1], d, 8);
  for (int k = 2; k <= 4; ++k)
    if (acimaCentavoNotaVenda(n.Pagamentos.Valor[k]))
      l << recuo + QStringLiteral("Em ") + (simples ? Simples(n.Pagamentos.Forma[k]) : n.Pagamentos.Forma[k]) +
               QLatin1Char(' ') + m + QStringLiteral(": ") + Numero(n.Pagamentos.Valor[k], d, 8);
}

// Step 13 of the 48-column note (and the raw register layouts): the
// instalments, or without them the amounts of the sale just keyed.
void pagamentosCaixaNotaVenda(QStringList& l, const TNotaCaixa& n, const QString& recuo) {
  const QString& m = n.Empresa.Moeda;
  const int d = n.Empresa.Decimais;
  // A sale without instalments falls back on the amounts keyed, here always with accents removed
  // from the names.
  if (n.Parcelas.empty()) return dinheiroCaixaNotaVenda(l, n, recuo, true);
  for (const TParcelaNota& p : n.Parcelas) {
    const QString forma = Simples(p.FormaPagamento) + QLatin1Char(' ') + m + QLatin1Char(':') +
                          Numero(p.ValorPrevisto, d, 8);
    // An instalment with a received value is worded like a payment and follows the caller's
    // indent. An open one shows its due date behind a fixed single blank. Both print the planned
    // amount, not the received one.
    if (p.ValorReal > 0)
      l << recuo + QStringLiteral("Em ") + forma;
    else
      l << QStringLiteral(" Venc:") + p.DataVencimento + QStringLiteral("  Em ") + forma;
  }
}

// "Desconto: x  Total a Pagar: y" or the single right-aligned total.
QString totalNotaVenda(double desconto, double total, int d, const QString& semDesconto) {
  // `total` is already net of the discount, so it is printed as it stands. Without a discount the
  // caller's caption places the figure, which is right-aligned on nine columns.
  if (desconto > 0)
    return QStringLiteral("Desconto: ") + Numero(desconto, d, 8) + QStringLiteral("  Total a Pagar: ") +
           Numero(total, d, 8);
  return semDesconto + Direita(Numero(total, d, 9), 9);
}

// The 80-column and margin totals of the counter and the register.
QString totalMargemNotaVenda(double desconto, double total, int d, const QString& rotuloTotal,
                             const QString& semDesconto) {
  // The gross is rebuilt from the net total: a total of 90 with a discount of 10 shows 100, then
  // 10, then 90.
  if (desconto > 0)
    return QStringLiteral("               Total: ") + Numero(total + desconto, d, 8) + QStringLiteral("  Desconto: ") +
           Numero(desconto, d, 8) + rotuloTotal + Numero(total, d, 8);
  return semDesconto + Numero(total, d, 8);
}

// These constants are built during static initialisation, so a static initialiser in another unit
// must not call the layouts: the texts could still be empty.
const QString kRodapeNaoFiscal79 = QStringLiteral("                    Este Cupom nao tem validade Fiscal");
const QString kAsteriscos45 = QStringLiteral("               *********************************************");
const QString kAsteriscos46 = QStringLiteral("               **********************************************");
const QString kMargemNotaVenda = brancosNotaVenda(15);
// 15 blanks and 57 dashes make a rule of 72 columns, shared by the margin layouts of the register
// and the counter.
const QString kReguaMargemNotaVenda = brancosNotaVenda(15) + tracosNotaVenda(57);

}  // namespace

// --- the register -----------------------------------------------------------------

QStringList Bobina7cm(const TNotaCaixa& n) {
  // A 48-column layout: company, title and rules all use that width, and a new width has to be
  // carried through the item columns and the fixed texts as well.
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(48);
  QStringList l{QString(), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  // The name goes out behind kDC2 here, while the 79-column register layouts pass kSI.
  empresaNotaVenda(l, e, kDC2, 48);
  l << QStringLiteral(" ");
  centradasNotaVenda(l, n.Titulo, 48);
  l << QStringLiteral(" ");
  l << regua;
  l << QStringLiteral("Data   : ") + e.Data + QStringLiteral("  Hora : ") + e.Hora;
  l << QStringLiteral("Numero :") + n.Numero + QStringLiteral(" Vendedor:") + Simples(n.Vendedor);
  l << QStringLiteral("Cliente:") + simplesAparadoNotaVenda(n.Cliente);
  l << regua << QStringLiteral("Qtde| Cod |     Descricao      |Uni ") + e.Moeda + QStringLiteral(" |Valor ") + e.Moeda
    << regua;
  // The widths 4 + 5 + 20 + 7 + 8 and four bars fill the 48 columns of the rule exactly, so
  // widening one column means narrowing another.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(i.Codigo, 5), textoNotaVenda(i.Descricao, 20),
                      valorNotaVenda(Numero(i.PrecoLiquido(), d, 7), 7), valorNotaVenda(Numero(i.Total, d, 8), 8)});
  l << regua;
  l << totalNotaVenda(n.DescontoTotal, n.Total, d, QStringLiteral("                    Total a Pagar: "));
  // Shows instalments when the sale has them, so due dates can appear on this note.
  pagamentosCaixaNotaVenda(l, n, QStringLiteral("             "));
  l << QString() << QStringLiteral("       Este Cupom nao tem validade Fiscal       ") << QString()
    << tracosNotaVenda(48, QLatin1Char('*'));
  vaziasNotaVenda(l, 8);
  // Runs last because it works on the finished list, including rows that a wide value or unit has
  // stretched.
  return CaberNaLargura(l);
}

// The body sits behind a margin of 15 blanks. Company lines and title are centred on 46 columns
// with Centro, which does not cut, so a longer name runs on to the right.
QStringList Bobina(const TNotaCaixa& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString& m = kMargemNotaVenda;
  QStringList l{QString(), QStringLiteral(" "), QStringLiteral(" ")};
  // The control byte stands before the margin, at the very start of the line.
  l << kSI + m + Centro(Simples(e.Nome), 46);
  l << m + Centro(Simples(e.Endereco1), 46) << m + Centro(Simples(e.Endereco2), 46);
  l << QStringLiteral(" ") << m + Centro(Simples(n.Titulo), 46) << QStringLiteral(" ");
  l << kReguaMargemNotaVenda;
  l << m + QStringLiteral("Data   : ") + e.Data + QStringLiteral("        Hora     : ") + e.Hora;
  l << m + QStringLiteral("Numero : ") + n.Numero + QStringLiteral("    Vendedor :") + Simples(n.Vendedor);
  l << m + QStringLiteral("Cliente: ") + Simples(n.Cliente);
  l << kReguaMargemNotaVenda
    << m + QStringLiteral("Qtde|Codigo|     Descricao      |Und| ") + e.Moeda + QStringLiteral(" Unit | ") + e.Moeda +
           QStringLiteral(" Total ")
    << kReguaMargemNotaVenda;
  // The widths 4 + 6 + 20 + 3 + 9 + 8 and five bars make 55 columns behind the margin, inside the
  // 57 dashes of the rule.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l,
                  {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(i.Codigo, 6), textoNotaVenda(i.Descricao, 20),
                   unidadeNotaVenda(i.Unidade), valorNotaVenda(Numero(i.PrecoLiquido(), d, 9), 9),
                   valorNotaVenda(Numero(i.Total, d, 8), 8)},
                  m);
  l << kReguaMargemNotaVenda;
  l << totalMargemNotaVenda(n.DescontoTotal, n.Total, d, QStringLiteral("  Total Pagar: "),
                            QStringLiteral("                                               Total: "));
  // Prints the amounts keyed even when the sale has instalments, so no due dates appear here. The
  // names of the payment forms keep their accents, as does the closing text below.
  dinheiroCaixaNotaVenda(l, n, m, false);
  l << QString() << QStringLiteral("                    Este Cupom não tem validade Fiscal") << QString()
    << kAsteriscos46;
  vaziasNotaVenda(l, 5);
  return CaberNaLargura(l);
}

// The 79-column note with a column for the supplier's code. Its header has no date or time line.
QStringList Bobina12cm(const TNotaCaixa& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(79);
  QStringList l{QString(), QStringLiteral(" "), QStringLiteral(" ")};
  empresaNotaVenda(l, e, kSI, 79);
  l << QStringLiteral(" ");
  centradasNotaVenda(l, n.Titulo, 79);
  l << QStringLiteral(" ");
  l << regua;
  l << QStringLiteral("Numero :") + n.Numero + QStringLiteral(" Vendedor:") + Simples(n.Vendedor);
  l << QStringLiteral("Cliente:") + simplesAparadoNotaVenda(n.Cliente);
  l << regua
    << QStringLiteral("Qtde|  Codigo  |  Codigo Barra  |Und|            Descricao           | Valor ") + e.Moeda
    << regua;
  // The widths 4 + 10 + 16 + 3 + 32 + 8 and five bars take 78 of the 79 columns. The last column
  // is the unit price; this layout prints no total per item.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(i.Codigo, 10),
                      textoNotaVenda(i.CodigoFornecedor, 16), unidadeNotaVenda(Simples(i.Unidade)),
                      textoNotaVenda(i.Descricao, 32), valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  l << regua;
  l << totalNotaVenda(n.DescontoTotal, n.Total, d,
                      QStringLiteral("                                                      Total a Pagar: "));
  // Like Bobina, this note lists the amounts keyed and leaves instalments out, but it strips the
  // accents from the form names.
  dinheiroCaixaNotaVenda(l, n, QStringLiteral("  "), true);
  l << QString() << kRodapeNaoFiscal79 << QString() << kAsteriscos45;
  vaziasNotaVenda(l, 6);
  return CaberNaLargura(l);
}

// Reads NumeroItens, VendedorTela and ClienteTela where Bobina12cm reads Numero, Vendedor and
// Cliente. It prints no title, just two blank lines in its place.
QStringList Bobina12cmSemBarraCI(const TNotaCaixa& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(79);
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  centradasNotaVenda(l, e.Nome, 79, kSI);
  centradasNotaVenda(l, e.Endereco1, 79);
  centradasNotaVenda(l, e.Endereco2, 79);
  l << QStringLiteral(" ") << QStringLiteral(" ");
  l << regua;
  l << QStringLiteral("Numero :") + n.NumeroItens + QStringLiteral(" Vendedor:") + Simples(n.VendedorTela);
  l << QStringLiteral("Cliente:") + simplesAparadoNotaVenda(n.ClienteTela);
  l << regua
    << QStringLiteral("Qtde|  Codigo  |Und|                    Descricao                   | Valor ") + e.Moeda
    << regua;
  // Without the supplier's code the description gets 48 columns: 4 + 10 + 3 + 48 + 8 and four bars
  // make 77 of 79.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(i.Codigo, 10), unidadeNotaVenda(Simples(i.Unidade)),
                      textoNotaVenda(i.Descricao, 48), valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  l << regua;
  l << totalNotaVenda(n.DescontoTotal, n.Total, d, QStringLiteral("                                       Total a Pagar: "));
  pagamentosCaixaNotaVenda(l, n, QStringLiteral("             "));
  l << QString() << kRodapeNaoFiscal79 << QString() << kAsteriscos45;
  vaziasNotaVenda(l, 5);
  return CaberNaLargura(l);
}

// Returns one list per copy. The copies differ only in the blank lines at their end, which depend
// on the payment forms named in FormaPagamentoComprovante.
std::vector<QStringList> Bobina12cmSemBarraMI(const TNotaCaixa& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString& comprovante = n.FormaPagamentoComprovante;
  auto emComprovante = [&comprovante](const QString& forma) {
    // The empty test comes first because any text contains an empty one; an unused payment slot
    // would otherwise count as a match. It is a substring match, so "CARTAO" is also found inside
    // "CARTAO CREDITO".
    return !forma.isEmpty() && comprovante.contains(forma);
  };
  // Only the form in slot 2 asks for a second copy. A match in slot 3 or 4 alone keeps one copy
  // but still removes its closing feed.
  const int vias = emComprovante(n.Pagamentos.Forma[2]) ? 2 : 1;
  const bool semAvanco = !comprovante.isEmpty() && (emComprovante(n.Pagamentos.Forma[2]) ||
                                                    emComprovante(n.Pagamentos.Forma[3]) ||
                                                    emComprovante(n.Pagamentos.Forma[4]));
  const QString regua = tracosNotaVenda(48);
  std::vector<QStringList> copias;
  for (int via = 0; via < vias; ++via) {
    QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    empresaNotaVenda(l, e, kSI, 48);
    l << QStringLiteral(" ") << QStringLiteral(" ") << regua;
    l << QStringLiteral("Data    :") + e.Data + QStringLiteral("  Hora : ") + e.Hora;
    l << QStringLiteral("Vendedor:") + simplesAparadoNotaVenda(n.VendedorTela);
    l << QStringLiteral("Numero :") + n.NumeroItens;
    l << QStringLiteral("Cliente:") + simplesAparadoNotaVenda(n.ClienteTela);
    l << regua << QStringLiteral("ITEM    CODIGO     P.UNIT     DESCRI.  ") + e.Moeda + QStringLiteral("      TOTAL")
      << regua;
    // An item takes two lines, the description first and the figures under it. BalcaoBobinaMI
    // prints them the other way round.
    for (const TItemNota& i : n.Itens) {
      l << Simples(i.Descricao);
      l << Esquerda(i.QtdeTexto, 5) + QLatin1Char(' ') + Simples(Esquerda(i.Codigo, 10)) + QLatin1Char(' ') +
               Unidade(Simples(i.Unidade)) + QLatin1Char(' ') + Numero(i.PrecoLiquido(), d, 8) + brancosNotaVenda(18) +
               Numero(i.Total, d, 8);
    }
    l << regua;
    if (n.DescontoTotal > 0)
      l << QStringLiteral("Total:") + Numero(n.Total + n.DescontoTotal, d, 8) + QStringLiteral("   Desconto: ") +
               Numero(n.DescontoTotal, d, 8) + QStringLiteral(" A Pagar: ") + Numero(n.Total, d, 8);
    else
      l << QStringLiteral(" Total a Pagar: ") + Direita(Numero(n.Total, d, 9), 9);
    l << regua;
    // The block names the customer from ClientePainel, while the header line above reads
    // ClienteTela.
    if (n.ImprimeDadosClienteMI)
      clienteNotaVenda(l, n.ClientePainel, n.DadosCliente, n.DadosCliente.Endereco + n.DadosCliente.Numero, 39);
    // pagamentosCaixaNotaVenda would fall back on the amounts by itself; the branch is here
    // because they are indented by two blanks and the instalments by one.
    if (!n.Parcelas.empty())
      pagamentosCaixaNotaVenda(l, n, QStringLiteral(" "));
    else
      dinheiroCaixaNotaVenda(l, n, QStringLiteral("  "), true);
    l << QString() << QStringLiteral("      Este Cupom nao tem validade Fiscal") << QString()
      << tracosNotaVenda(48, QLatin1Char('*'));
    // With no matching form the single copy ends in ten empty lines. With a match in slot 2 the
    // first copy gets its ten from the next line, which part it from the second, and the second
    // gets none.
    if (!semAvanco) vaziasNotaVenda(l, 10);
    if (vias == 2 && via == 0) vaziasNotaVenda(l, 10);
    copias.push_back(CaberNaLargura(l));
  }
  return copias;
}

// --- the counter -------------------------------------------------------------------

namespace {

// The whole preview becomes one element of the list with kNl between its entries, so the size of
// the list is not a count of printed lines.
QString previaSimplesNotaVenda(const TNotaBalcao& n) { return Simples(n.Previa.join(kNl)); }

// Lines 1 to 7 shared by the 79-column layouts of the counter.
void cabecalho79NotaVenda(QStringList& l, const TNotaBalcao& n, const QString& titulos) {
  // The callers differ only in the column titles they pass, which are set between two rules. Those
  // titles must match the widths of the caller's item columns.
  const TEmpresaNota& e = n.Empresa;
  const QString regua = tracosNotaVenda(79);
  inicioBalcaoNotaVenda(l, n, kSI, 79);
  l << QStringLiteral("Data    : ") + e.Data + QStringLiteral("  Hora : ") + n.Hora;
  l << QStringLiteral("Vendedor: ") + simplesAparadoNotaVenda(n.Vendedor);
  l << QStringLiteral("Cliente : ") + simplesAparadoNotaVenda(n.Cliente);
  l << regua << titulos << regua;
}

QString total79NotaVenda(const TNotaBalcao& n) {
  // Relies on `Total` being net of the discount, like the register's totals.
  return totalNotaVenda(n.DescontoTotal, n.Total, n.Empresa.Decimais,
                        QStringLiteral("                                                    Total a Pagar: "));
}

// Closes with five empty lines. The wording has no accents, whereas rodape80NotaVenda keeps the
// one in "não".
void rodape79NotaVenda(QStringList& l) {
  l << QString() << QStringLiteral("                            Este Cupom nao tem validade Fiscal") << QString()
    << QStringLiteral("                        *********************************************");
  vaziasNotaVenda(l, 5);
}

void rodape80NotaVenda(QStringList& l) {
  l << QString() << QStringLiteral("                    Este Cupom não tem validade Fiscal") << QString()
    << kAsteriscos46;
  vaziasNotaVenda(l, 5);
}

QString total80NotaVenda(const TNotaBalcao& n) {
  // Shows gross, discount and net on one line when there is a discount, the gross being rebuilt
  // from net plus discount.
  return totalMargemNotaVenda(n.DescontoTotal, n.Total, n.Empresa.Decimais, QStringLiteral("  Total a Pagar: "),
                              QStringLiteral("                                               Total a Pagar: "));
}

}  // namespace

// The counter's counterpart of Bobina12cm, with the same 78-column row. Here codes, unit and
// description lose their accents before they reach the columns.
QStringList BalcaoBobina12cm(const TNotaBalcao& n) {
  const int d = n.Empresa.Decimais;
  QStringList l;
  cabecalho79NotaVenda(
      l, n, QStringLiteral("Qtde|  Codigo  |  Codigo Barra  |Und|            Descricao           | Valor ") + n.Empresa.Moeda);
  for (const TItemNota& i : n.Itens) {
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(Simples(i.Codigo), 10),
                      textoNotaVenda(Simples(i.CodigoFornecedor), 16), unidadeNotaVenda(Simples(i.Unidade)),
                      textoNotaVenda(Simples(i.Descricao), 32), valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  }
  // The preview takes the place of the register's payment lines, below a second rule.
  l << tracosNotaVenda(79) << total79NotaVenda(n) << tracosNotaVenda(79) << previaSimplesNotaVenda(n);
  rodape79NotaVenda(l);
  return CaberNaLargura(l);
}

// A 65-column note for finding the goods, with the supplier's code and the shelf location in the
// row and the description on a line below.
QStringList BalcaoBobinaLocalizacao(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(65);
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  empresaNotaVenda(l, e, kSI, 65);
  l << QStringLiteral(" ");
  centradasNotaVenda(l, n.Titulo, 65);
  l << QStringLiteral(" ");
  l << tracosNotaVenda(45);
  l << QStringLiteral("Data   : ") + e.Data;
  l << QStringLiteral("Numero : ") + n.NumeroVenda + QStringLiteral("  Vendedor:") + Simples(n.Vendedor);
  l << QStringLiteral("Cliente: ") + simplesAparadoNotaVenda(n.Cliente);
  l << regua
    << QStringLiteral("Codigo|Codigo Fabrica|  Localizacao   | Qtde |") + e.Moeda + QStringLiteral(" Unit| ") + e.Moeda +
           QStringLiteral(" Total  ")
    << regua;
  for (const TItemNota& i : n.Itens) {
    // The widths 6 + 14 + 16 + 6 + 7 + 11 and five bars fill the 65 columns exactly, which leaves
    // no room for the description. The unit price is PrecoVenda, where the other counter layouts
    // print PrecoLiquido().
    itemNotaVenda(l, {textoNotaVenda(i.Codigo, 6), textoNotaVenda(i.CodigoFornecedor, 14),
                      textoNotaVenda(i.Localizacao, 16), textoNotaVenda(i.QtdeTexto, 6),
                      valorNotaVenda(Numero(i.PrecoVenda, d, 7), 7), valorNotaVenda(Numero(i.Total, d, 11), 11)});
    l << Simples(i.Descricao);
  }
  // Counts the rows, not the units sold: two rows of 5 pieces show 2.
  l << regua << QStringLiteral("                                            Qtde Itens: ") + QString::number(n.Itens.size());
  l << total79NotaVenda(n) << tracosNotaVenda(79) << previaSimplesNotaVenda(n);
  l << QString() << QString() << QStringLiteral("                Este Cupom nao tem validade Fiscal")
    << QStringLiteral("                ----------------------------------");
  vaziasNotaVenda(l, 3);
  // Centro fills only the left side, so `leftJustified` adds the blanks on the right that bring
  // the line to 65 columns.
  l << regua << Centro(QStringLiteral("Varnel - Sistema de Gestao Comercial"), 65).leftJustified(65, QLatin1Char(' '));
  vaziasNotaVenda(l, 14);
  return CaberNaLargura(l);
}

QStringList BalcaoBobina12cmSemBarra(const TNotaBalcao& n) {
  const int d = n.Empresa.Decimais;
  QStringList l;
  cabecalho79NotaVenda(
      l, n, QStringLiteral("Qtde|  Codigo  |Und|                    Descricao                   | Valor ") + n.Empresa.Moeda);
  // Prints Detalhada, the long text, in the 48 columns freed by leaving out the supplier's code;
  // BalcaoBobina12cm prints Descricao.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(Simples(i.Codigo), 10),
                      unidadeNotaVenda(Simples(i.Unidade)), textoNotaVenda(Simples(i.Detalhada), 48),
                      valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  l << tracosNotaVenda(79) << total79NotaVenda(n) << tracosNotaVenda(79) << previaSimplesNotaVenda(n);
  if (!n.VendaMemo.isEmpty()) {
    l << tracosNotaVenda(79);
    // The memo is cut blindly into slices of 80, at most eleven, so up to 880 characters are read
    // and words may break. A memo of 200 characters gives slices of 80, 80 and 40.
    for (int fatia = 0; fatia < 11; ++fatia) {
      const QString parte = n.VendaMemo.mid(fatia * 80, 80);
      // `mid` past the end returns an empty string, so the empty test must come before the first
      // character is read.
      if (!parte.isEmpty() && parte[0] != QLatin1Char(' ')) l << parte;
    }
    l << tracosNotaVenda(79);
  }
  rodape79NotaVenda(l);
  return CaberNaLargura(l);
}

// The 52-column note of the counter. Its header has no customer line; the customer appears only in
// the optional block further down.
QStringList BalcaoBobinaMI(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(52);
  QStringList l;
  inicioBalcaoNotaVenda(l, n, kSI, 52);
  l << QStringLiteral("Data    :") + e.Data + QStringLiteral("  Hora : ") + n.Hora;
  l << QStringLiteral("Vendedor:") + simplesAparadoNotaVenda(n.Vendedor);
  l << QStringLiteral("Numero  :") + n.Numero;
  l << regua << QStringLiteral("ITEM    CODIGO     P.UNIT     DESCRI.  ") + e.Moeda + QStringLiteral("      TOTAL")
    << regua;
  for (const TItemNota& i : n.Itens) {
    // The figures come first and the long text on the next line. The code is cut to ten columns
    // before its accents are removed.
    l << Esquerda(i.QtdeTexto, 5) + QLatin1Char(' ') + Simples(Esquerda(i.Codigo, 10)) + QLatin1Char(' ') +
             Unidade(Simples(i.Unidade)) + QLatin1Char(' ') + Numero(i.PrecoLiquido(), d, 8) + brancosNotaVenda(18) +
             Numero(i.Total, d, 8);
    l << Simples(i.Detalhada);
  }
  l << regua;
  // The same net rule as elsewhere: 90 with a discount of 10 prints 100 as total, 10 as discount
  // and 90 to pay.
  if (n.DescontoTotal > 0)
    l << QStringLiteral("Total:") + Numero(n.Total + n.DescontoTotal, d, 8) + QStringLiteral("    Desconto: ") +
             Numero(n.DescontoTotal, d, 8) + QStringLiteral("   A Pagar: ") + Numero(n.Total, d, 8);
  else
    l << QStringLiteral(" Total a Pagar: ") + Direita(Numero(n.Total, d, 9), 9);
  l << regua;
  // Printed only when the note asks for it, with values split at 43 columns and a blank between
  // street and number.
  if (n.ImprimeDadosClienteMI)
    clienteNotaVenda(l, n.Cliente, n.DadosCliente,
                     n.DadosCliente.Endereco + QLatin1Char(' ') + n.DadosCliente.Numero, 43);
  l << previaSimplesNotaVenda(n);
  l << QString() << QStringLiteral("        Este Cupom nao tem validade Fiscal") << QString()
    << tracosNotaVenda(52, QLatin1Char('*'));
  vaziasNotaVenda(l, 11);
  return CaberNaLargura(l);
}

QStringList BalcaoBobina7cm(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(42);
  QStringList l;
  // Company lines and title are centred on 42 columns, with the name behind kDC2 as in Bobina7cm.
  inicioBalcaoNotaVenda(l, n, kDC2, 42);
  l << QStringLiteral("Data    : ") + e.Data + QStringLiteral("  Hora : ") + n.Hora;
  l << QStringLiteral("Vendedor: ") + simplesAparadoNotaVenda(n.Vendedor);
  l << QStringLiteral("Cliente : ") + simplesAparadoNotaVenda(n.Cliente);
  l << regua << QStringLiteral("Qtde| Cod |      Descricao       |Valor ") + e.Moeda << regua;
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(Simples(i.Codigo), 5),
                      unidadeNotaVenda(Simples(i.Unidade)), textoNotaVenda(Simples(i.Descricao), 22),
                      valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  l << tracosNotaVenda(79) << total79NotaVenda(n) << tracosNotaVenda(79) << previaSimplesNotaVenda(n);
  rodape79NotaVenda(l);
  return CaberNaLargura(l);
}

// Headings are centred on 80 columns with Centro, so a longer company name is not cut, while the
// rules are 79 wide.
QStringList BalcaoBobina16(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(79);
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  l << kSI + Centro(Simples(e.Nome), 80) << Centro(Simples(e.Endereco1), 80) << Centro(Simples(e.Endereco2), 80);
  l << QStringLiteral(" ") << Centro(Simples(n.Titulo), 80) << QStringLiteral(" ");
  l << regua;
  l << QStringLiteral(" Data     : ") + e.Data + QStringLiteral("       Hora     : ") + n.Hora;
  l << QStringLiteral(" Vendedor :") + Simples(n.Vendedor);
  l << QStringLiteral(" Cliente  :") + Simples(n.Cliente);
  l << regua << QStringLiteral(" Qtde | Codigo |          Descricao           |Und| Valor ") + e.Moeda << regua;
  // The quantity is formatted from the number with the money decimals, not taken from QtdeTexto as
  // in the roll layouts around it, and is right-aligned.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l, {valorNotaVenda(Numero(i.Qtde, d, 7), 6), textoNotaVenda(i.Codigo, 9),
                      textoNotaVenda(Simples(i.Descricao), 40), unidadeNotaVenda(i.Unidade),
                      valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)});
  l << regua << total80NotaVenda(n) << regua << QStringLiteral("               ") + n.Previa.join(kNl);
  rodape80NotaVenda(l);
  return CaberNaLargura(l);
}

// The counter's note behind the 15-blank margin, sharing margin and rule with the register's
// Bobina.
QStringList BalcaoBobina(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString& m = kMargemNotaVenda;
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  l << kSI + m + Centro(Simples(e.Nome), 46) << m + Centro(Simples(e.Endereco1), 46)
    << m + Centro(Simples(e.Endereco2), 46);
  l << QStringLiteral(" ") << m + Centro(Simples(n.Titulo), 46) << QStringLiteral(" ");
  l << kReguaMargemNotaVenda;
  l << m + QStringLiteral("Data   : ") + e.Data + QStringLiteral("       Hora     : ") + n.Hora;
  l << m + QStringLiteral("Vendedor :") + Simples(n.Vendedor);
  l << m + QStringLiteral("Cliente  :") + Simples(n.Cliente);
  l << kReguaMargemNotaVenda << m + QStringLiteral("Qtde|Codigo|     Descricao      |Und| Valor ") + e.Moeda
    << kReguaMargemNotaVenda;
  // The widths 4 + 6 + 20 + 3 + 8 and four bars make 45 columns behind the margin, which is passed
  // on so that wrapped descriptions stay inside it.
  for (const TItemNota& i : n.Itens)
    itemNotaVenda(l,
                  {textoNotaVenda(i.QtdeTexto, 4), textoNotaVenda(i.Codigo, 6), textoNotaVenda(i.Descricao, 20),
                   unidadeNotaVenda(i.Unidade), valorNotaVenda(Numero(i.PrecoLiquido(), d, 8), 8)},
                  m);
  // The preview is printed as given here, accents included, unlike in the layouts that use
  // previaSimplesNotaVenda.
  l << kReguaMargemNotaVenda << total80NotaVenda(n) << kReguaMargemNotaVenda << m + n.Previa.join(kNl);
  rodape80NotaVenda(l);
  return CaberNaLargura(l);
}

QStringList BalcaoCartaRapido(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(80);
  // The control byte opens the note on a line of its own, so the company name below carries none.
  QStringList l{kSI + QLatin1Char(' '), QStringLiteral(" "), QStringLiteral(" ")};
  l << Centro(Simples(e.Nome), 80) << Centro(Simples(e.Endereco1), 80) << Centro(Simples(e.Endereco2), 80);
  l << QStringLiteral(" ") << Centro(Simples(n.Titulo), 80) << QStringLiteral(" ");
  l << regua;
  l << QStringLiteral("| Data: ") + e.Data + QStringLiteral(" Hora:") + n.Hora + QStringLiteral("  Numero:") +
           n.Documento + QStringLiteral(" Vendedor:") + n.Vendedor;
  l << regua
    << QStringLiteral("|   Codigo  | Qtde |            Descricao              |Und|Preco ") + e.Moeda +
           QStringLiteral("| Total ") + e.Moeda + QStringLiteral(" |")
    << regua;
  // Reads ItensBalcao, not Itens. The empty column at each end is there for its bar, which frames
  // the row like the titles: 11 + 6 + 35 + 3 + 8 + 10 and seven bars make 80.
  for (const TItemNota& i : n.ItensBalcao)
    itemNotaVenda(l,
                  {Coluna{}, textoNotaVenda(i.Codigo, 11), valorNotaVenda(i.QtdeTexto, 6),
                   textoNotaVenda(Simples(i.Descricao), 35), unidadeNotaVenda(i.Unidade),
                   valorNotaVenda(Numero(i.PrecoLiquido(), d, 7), 8), valorNotaVenda(Numero(i.Total, d, 8), 10), Coluna{}});
  l << regua;
  // TotalDisplay is ready-made text and holds the amount before the discount, unlike `Total` in
  // the other layouts.
  l << Direita(QStringLiteral("Total da Nota: ") + n.TotalDisplay, 80);
  // The text is turned back into a number to take the discount off: "100,00" with a discount of 10
  // leaves 90 to pay. Without a discount the same text is printed again as the amount to pay.
  if (n.DescontoBalcao > 0)
    l << Direita(QStringLiteral("  Desconto: ") + Numero(n.DescontoBalcao, d, 8) + QStringLiteral("  Total a  Pagar: ") +
                     Numero(RotinasNumero::TextoParaValor(n.TotalDisplay) - n.DescontoBalcao, d, 8),
                 80);
  else
    l << Direita(QStringLiteral("Total a Pagar: ") + n.TotalDisplay, 80);
  l << QStringLiteral("   Cliente  :") + Simples(n.Cliente);
  l << QString();
  // Each entry becomes its own line with its own indent, where the roll notes join them into one
  // element.
  for (const QString& p : n.Previa) l << QStringLiteral("   ") + Simples(p);
  l << QString();
  l << regua << n.ObsOrcamento;
  vaziasNotaVenda(l, 5);
  return CaberNaLargura(l);
}

// The widest layout, 135 columns. It repeats the control byte on the text lines of its header and
// on the signature, but not on the item rows or totals.
QStringList BalcaoCartaRapidoComprimida(const TNotaBalcao& n) {
  const TEmpresaNota& e = n.Empresa;
  const int d = e.Decimais;
  const QString regua = tracosNotaVenda(135);
  const QString cliente = simplesAparadoNotaVenda(n.Cliente);
  const TClienteNota& c = n.DadosCliente;
  auto campo = [](const QString& t) { return simplesAparadoNotaVenda(t); };
  QStringList l{kSI + QLatin1Char(' '), QStringLiteral(" "), QStringLiteral(" ")};
  l << kSI + Centro(Simples(e.Nome), 135) << kSI + Centro(Simples(e.Endereco1), 135)
    << kSI + Centro(Simples(e.Endereco2), 135);
  l << QStringLiteral(" ") << kSI + Centro(Simples(n.Titulo + QStringLiteral(" - ") + e.Data), 135)
    << QStringLiteral(" ");
  l << kSI + regua;
  l << kSI + QStringLiteral("Numero     :") + n.Documento;
  l << kSI + QStringLiteral("Cliente    :") + campo(n.Cliente);
  l << kSI + QStringLiteral("Endereco   :") + campo(c.Endereco) + QLatin1Char(' ') + c.Numero;
  l << kSI + QStringLiteral("Complemeto :") + campo(c.Referencia);
  l << kSI + QStringLiteral("Bairro     :") + campo(c.Bairro);
  l << kSI + QStringLiteral("Cidade     :") + Simples(c.Cidade) + QStringLiteral("   UF.:") + c.Estado;
  l << kSI + QStringLiteral("Telefones  :") + c.FoneResidencial + QStringLiteral(" / ") + c.FoneComercial;
  l << kSI + QStringLiteral("Contato    :") + Simples(c.Apelido) + QStringLiteral("      Vendedor:") +
           semBordasNotaVenda(n.Vendedor);
  l << kSI + regua
    << kSI + QStringLiteral("                  Descricao do Produto                  |  UND  |   TIPO  | Referencia  | "
                            "Quantidade | Valor Unitario |   Valor Total  ")
    << kSI + regua;
  // The widths 56 + 7 + 9 + 13 + 12 + 16 + 16 and six bars make the 135 columns of the rule. The
  // third column stays blank, and quantities have three decimals whatever the money decimals are.
  for (const TItemNota& i : n.ItensBalcao)
    itemNotaVenda(l, {textoNotaVenda(i.Descricao, 56), Coluna{QStringLiteral("  ") + i.Unidade, 7},
                      Coluna{QString(), 9}, textoNotaVenda(i.Codigo, 13), valorNotaVenda(Numero(i.Qtde, 3, 9), 12),
                      valorNotaVenda(Numero(i.PrecoLiquido(), d, 9), 16), valorNotaVenda(Numero(i.Total, d, 10), 16)});
  l << regua;
  const QString margem = brancosNotaVenda(100);
  const double total = RotinasNumero::TextoParaValor(n.TotalDisplay);
  // The 100-blank margin, a 19-character caption and 16 columns for the figure end exactly at
  // column 135, under the last item column.
  l << margem + QStringLiteral("         Total....:") + Direita(n.TotalDisplay, 16);
  // The discount and net lines appear only with a discount: "100,00" and 10 print 100, 10 and 90.
  // Otherwise the total stands alone.
  if (n.DescontoBalcao > 0) {
    l << margem + QStringLiteral("         Desconto.:") + Direita(Numero(n.DescontoBalcao, d, 8), 16);
    l << margem + QStringLiteral("         Liquido..:") + Direita(Numero(total - n.DescontoBalcao, d, 8), 16);
  }
  l << QString()
    << QStringLiteral("--- Forma de Pagamento -------------------------------------------------------------------------"
                      "---------------------------------------")
    << QString();
  if (!n.Observacoes.isEmpty()) l << QStringLiteral("   ") + n.Observacoes;
  // A total below 0 means the customer is owed money, so the note adds a credit line with room for
  // an authorising signature. The test uses the total before the discount, and the currency is
  // fixed as R$ with two decimals.
  if (total < 0)
    l << regua
      << QStringLiteral("   Registro Credito para Cliente:") + cliente + QStringLiteral("  R$ :") + Numero(total, 2, 10) +
             QStringLiteral("   Ass Autoriza: ________________")
      << regua;
  for (const QString& p : n.Previa) l << QStringLiteral("   ") + p;
  l << QString() << regua;
  vaziasNotaVenda(l, 5);
  if (n.ImprimeAssinatura) {
    // The line is as long as the trimmed customer name, so an empty name draws none.
    l << kSI + brancosNotaVenda(15) + QString(semBordasNotaVenda(n.Cliente).size(), QLatin1Char('_'));
    l << kSI + QStringLiteral("Assinatura    :") + cliente;
  }
  vaziasNotaVenda(l, 3);
  return CaberNaLargura(l);
}

// --- choice of layout -------------------------------------------------------------

namespace {

// The five drawn names, compared as stored.
LayoutNota desenhadoNotaVenda(const QString& papel) {
  // Whole names are compared, so "CARTA" is drawn while "CARTA RAPIDO" goes on to the text
  // layouts. Stray blanks or another case make the name unknown here.
  if (papel == QLatin1String("A5")) return LayoutNota::A5;
  if (papel == QLatin1String("A4") || papel == QLatin1String("ESPECIAL COM DOLAR") || papel == QLatin1String("CARTA"))
    return LayoutNota::A4;
  if (papel == QLatin1String("PERSONALIZADO")) return LayoutNota::A4Peso;
  return LayoutNota::Nenhum;
}

}  // namespace

LayoutNota LayoutCaixa(const QString& papel) {
  // The drawn names are tried first and untrimmed, the text layouts after trimming: " BOBINA " is
  // still found, " A4 " is not and ends as Nenhum.
  const LayoutNota desenhado = desenhadoNotaVenda(papel);
  if (desenhado != LayoutNota::Nenhum) return desenhado;
  const QString p = RotinasTexto::TiraEspacos(papel);
  if (p == QLatin1String("BOBINA")) return LayoutNota::Bobina;
  if (p == QLatin1String("BOBINA 12 cm")) return LayoutNota::Bobina12cm;
  // The two printer models get different layouts at the register; LayoutBalcao sends both to
  // SemBarraMI.
  if (p == QLatin1String("BEMATECH - MP20CI")) return LayoutNota::SemBarraCI;
  // The accented name needs QStringLiteral, since QLatin1String would read its UTF-8 bytes as
  // separate characters and never match.
  if (p == QLatin1String("BEMATECH - MP20MI") || p == QStringLiteral("BOBINA 12 cm sem Código de Barra"))
    return LayoutNota::SemBarraMI;
  if (p == QLatin1String("BOBINA 7 cm")) return LayoutNota::Bobina7cm;
  return LayoutNota::Nenhum;
}

LayoutNota LayoutBalcao(const QString& papel) {
  const LayoutNota desenhado = desenhadoNotaVenda(papel);
  if (desenhado != LayoutNota::Nenhum) return desenhado;
  // Removes outer blanks only; the names compared below still hold their inner ones.
  const QString p = RotinasTexto::TiraEspacos(papel);
  if (p == QLatin1String("CARTA RAPIDO")) return LayoutNota::CartaRapido;
  if (p == QLatin1String("CARTA RAPIDO COMPRIMIDA")) return LayoutNota::CartaRapidoComprimida;
  if (p == QLatin1String("BOBINA")) return LayoutNota::Bobina;
  if (p == QLatin1String("BOBINA 16 cm")) return LayoutNota::Bobina16;
  if (p == QLatin1String("BOBINA 12 cm")) return LayoutNota::Bobina12cm;
  if (p == QStringLiteral("BOBINA 12 cm com Localização")) return LayoutNota::Bobina12cmLocalizacao;
  if (p == QLatin1String("BEMATECH - MP20CI") || p == QLatin1String("BEMATECH - MP20MI")) return LayoutNota::SemBarraMI;
  // At the counter this paper has a layout of its own, SemBarra, where the register uses
  // SemBarraMI for it.
  if (p == QStringLiteral("BOBINA 12 cm sem Código de Barra")) return LayoutNota::SemBarra;
  if (p == QLatin1String("BOBINA 7 cm")) return LayoutNota::Bobina7cm;
  return LayoutNota::Nenhum;
}

// Tells the caller whether to draw the note or print text lines. Nenhum counts as not drawn, so an
// unknown paper has to be handled apart.
bool LayoutDesenhado(LayoutNota l) { return l == LayoutNota::A5 || l == LayoutNota::A4 || l == LayoutNota::A4Peso; }

// --- the drawn notes ---------------------------------------------------------------

QString LinhaParcelaA5(const TParcelaNota& p, const QString& moeda, int decimais) {
  QString l = QStringLiteral("Pag Doc:") + p.Documento + QStringLiteral("  Venc:") + p.DataVencimento +
              QStringLiteral("  ") + moeda + QLatin1Char(':') + Numero(p.ValorOriginal, decimais, 9) +
              QStringLiteral("  ") + p.FormaPagamento + QStringLiteral("  Doc.:") + p.NumeroDocumento;
  // An open instalment ends at its document number; the payment part needs a received value above
  // 0.
  if (p.ValorReal > 0)
    l += QStringLiteral("  Pago:") + p.DataPagamento + QStringLiteral("  ") + moeda + QLatin1Char(':') +
         Numero(p.ValorOriginal, decimais, 9);
  return l;
}

QString LinhaParcelaA4(const TParcelaNota& p, double taxa, const QString& moeda, int decimais) {
  // A rate of 100 or more would divide by zero or turn the amount negative:
  // the planned amount is shown as it stands.
  const bool comTaxa = taxa != 0;
  // Raises the amount so that taking the rate off gives the planned one back: 95 at a rate of 5
  // becomes 95 x 100 / 95 = 100. A rate of 0 leaves it alone.
  const double valor = comTaxa && taxa < 100 ? p.ValorPrevisto * 100 / (100 - taxa) : p.ValorPrevisto;
  QString l = QStringLiteral("Doc:") + p.Documento + QStringLiteral("  Venc:") + p.DataVencimento +
              QStringLiteral("  ") + moeda + QLatin1Char(':') + Numero(valor, decimais, 9) + QStringLiteral("  ") +
              p.FormaPagamento + (comTaxa ? QStringLiteral("  Doc.:") : QStringLiteral("  Doc:")) + p.NumeroDocumento;
  if (p.ValorReal > 0)
    l += QStringLiteral(" Pg:") + p.DataPagamento + QLatin1Char(' ') + moeda + QLatin1Char(':') +
         Numero(valor, decimais, 9);
  return l;
}

QString DocumentoClienteA4(const TClienteNota& c) {
  // An unfilled input mask is not empty text, so its bare punctuation is tested as well before the
  // CPF is preferred. With neither filled in, the CGC comes back as it is.
  return !c.Cpf.isEmpty() && c.Cpf != QLatin1String(".   .  -") ? c.Cpf : c.Cgc;
}

QString DocumentoClienteA5(const TClienteNota& c) {
  // SoNumeros pads with blanks, so its result is trimmed before the empty test. The CGC wins here
  // when it has digits, whereas DocumentoClienteA4 prefers the CPF; a customer with both shows a
  // different document on each paper.
  return RotinasTexto::TiraEspacos(RotinasTexto::SoNumeros(c.Cgc, 10)).isEmpty() ? c.Cpf : c.Cgc;
}

}  // namespace NotasVenda
