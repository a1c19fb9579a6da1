/*
 * Builds four plain-text layouts of a movement document as lists of print lines. Each builder
 * starts an empty list, fixes its paper width and the document's decimals, and appends its blocks
 * in the order they come out on paper. The helpers of the unnamed namespace append to that same
 * list by reference, so the order of the calls is the order of the print. The finished list goes
 * through `CaberNaLargura` last. The document is read and not changed, and nothing is kept between
 * calls.
 */
#include "printing/regras/texto_movimento.h"

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

const QChar kCondensadoTexto(15);

QString simplesTexto(const QString& t) { return RotinasTexto::TirarAcento(t); }
QString limpoTexto(const QString& t) { return RotinasTexto::TiraEspacos(RotinasTexto::TirarAcento(t)); }
// A negative count gives an empty string, so callers may pass the result of a subtraction without
// checking it.
QString brancosTexto(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
QString tracosTexto(int n) { return QString(std::max(0, n), QLatin1Char('-')); }

// An item row's columns joined by bars: a free text wraps in its own
// column, a code or value prints whole.
using ColunasTexto::Coluna;
Coluna textoColuna(const QString& t, int w) { return {t, w}; }
Coluna valorColuna(const QString& t, int w) { return {t, w, Qt::AlignRight, ColunasTexto::Conteudo::Inteiro}; }
Coluna codigoColuna(const QString& t, int w) { return {t, w, Qt::AlignLeft, ColunasTexto::Conteudo::Inteiro}; }
void itemTexto(QStringList& l, const std::vector<Coluna>& colunas) {
  // One item may add several lines when a text wraps, so the size of the list says nothing about
  // the number of items; the rolls count those apart.
  l << ColunasTexto::LinhasColunas(colunas, QStringLiteral("|"));
}
// Lines centred on `largura` (a longer text on several), the first after `controle`.
void centradasTexto(QStringList& l, const QString& texto, int largura, const QString& controle = QString()) {
  const QStringList linhas = ColunasTexto::Centradas(simplesTexto(texto), largura);
  // The `+` binds before `<<`, so the control character and the first line make one list entry.
  // Continuation lines get no control character.
  for (int k = 0; k < linhas.size(); ++k) l << (k == 0 ? controle : QString()) + linhas[k];
}

bool usaCpfTexto(const TextoMovimento::Cliente& c) {
  // Decides between the person and the company captions by the value of the number, not by whether
  // the field is filled: a CPF of zeros still takes the CNPJ branch.
  return RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(c.Cpf).left(15)) > 0;
}

// An amount of a roll or letter in the number format with the hub's
// decimals, exact to the last decimal at any size (a column too narrow
// for it is widened, never the amount rounded).
constexpr int kPrecisaoTexto = 18;
// Made once in each builder from the document's decimals and then called like a function, so all
// amounts formatted through it in one print agree.
struct FormatoTexto {
  int decimais;
  QString operator()(double v) const { return RotinasNumero::TextoAgrupado(v, decimais, kPrecisaoTexto); }
};

// The opening of both rolls: the company, the title and the document.
void aberturaBobinaTexto(QStringList& l, const TextoMovimento::Documento& d, int w) {
  l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  // Condensed print starts with the company name; the three blank lines above go out before it.
  centradasTexto(l, d.NomeEmpresa, w, QString(kCondensadoTexto));
  centradasTexto(l, d.Endereco1, w);
  centradasTexto(l, d.Endereco2, w);
  l << QStringLiteral(" ");
  centradasTexto(l, d.Titulo, w);
  l << QStringLiteral(" ") << tracosTexto(w);
  l << QStringLiteral("Numero  :") + d.Numero + QStringLiteral(" Data:") + d.Data;
  l << QStringLiteral("Cliente:") + limpoTexto(d.Cliente);
  l << QStringLiteral("Vendedor:") + simplesTexto(d.Vendedor);
}

QString enderecoTexto(const TextoMovimento::Cliente& c) {
  return QStringLiteral("Endereco:") +
         RotinasTexto::TiraEspacos(c.Logradouro + QLatin1Char(' ') + simplesTexto(c.Endereco) + QLatin1Char(' ') +
                                   c.Numero);
}

// The payments block of both rolls (none without titles).
void pagamentosBobinaTexto(QStringList& l, const TextoMovimento::Documento& d, const QString& titulo, int w) {
  // Leaving here also drops the closing rule, so a document without titles ends its totals with no
  // empty block under them.
  if (d.Titulos.empty()) return;
  const FormatoTexto f{d.Decimais};
  l << titulo;
  for (const TextoMovimento::Titulo& t : d.Titulos) {
    const QString valor = QLatin1Char(' ') + d.Moeda + QLatin1Char(':') + f(t.ValorBruto);
    // A received value above zero selects the paid wording, otherwise the due date is printed.
    // Both wordings show `ValorBruto`: a title with `ValorReal` 50 and `ValorBruto` 52 prints
    // "Pago em" with 52.
    if (t.ValorReal > 0)
      l << QStringLiteral("    Pago em ") + simplesTexto(t.FormaPagamento) + valor;
    else
      l << QStringLiteral(" Vencimento:") + t.Vencimento + QStringLiteral("  Em ") + simplesTexto(t.FormaPagamento) +
               valor;
  }
  l << tracosTexto(w);
}

void vaziasTexto(QStringList& l, int n) {
  for (int i = 0; i < n; ++i) l << QString();
}

}  // namespace

namespace TextoMovimento {

QString ColunaNumero(const QString& numero, int largura) { return ColunasTexto::Direita(numero, largura); }

QStringList Bobina12(const Documento& d) {
  const int w = 79;
  const FormatoTexto f{d.Decimais};
  QStringList l;
  aberturaBobinaTexto(l, d, w);
  // Without a registered party the whole block is left out; the customer's name has already been
  // printed by the opening, from the document itself.
  if (d.Parte) {
    const Cliente& c = *d.Parte;
    l << QStringLiteral("Razao Social:") + limpoTexto(c.Nome);
    // A person gets one line, a company two: CNPJ and INSC are printed here even when they are
    // empty.
    if (usaCpfTexto(c))
      l << QStringLiteral("CPF:") + limpoTexto(c.Cpf);
    else
      l << QStringLiteral("CNPJ:") + limpoTexto(c.Cgc) << QStringLiteral("INSC:") + limpoTexto(c.InscricaoEstadual);
    l << QStringLiteral("Telefone:") + limpoTexto(c.FoneResidencial + QLatin1Char('/') + c.FoneComercial);
    l << enderecoTexto(c);
    l << QStringLiteral("Bairro:") + limpoTexto(c.Bairro) + QStringLiteral("  CEP:") + c.Cep;
    l << QStringLiteral("Referencia:") + limpoTexto(c.Referencia) + QStringLiteral("  - ") + c.Cidade;
  }
  l << tracosTexto(w);
  // The caption cells match the item columns below when the currency sign has two characters; a
  // longer sign pushes the bars after it to the right.
  l << QStringLiteral("Codigo|            Descricao             |Fornecedor| Qtde |") + d.Moeda + QStringLiteral(" Unit| ") +
           d.Moeda + QStringLiteral(" Total  ");
  l << tracosTexto(w);
  int contados = 0;
  for (const Item& i : d.Itens) {
    // Removed lines are neither printed nor counted. The total at the foot is the document's own
    // and is not summed from the printed rows.
    if (i.Tipo == QLatin1String("R")) continue;
    // The widths and bars must add up to the paper: 6 + 34 + 10 + 6 + 7 + 11 = 74, plus 5 bars =
    // 79. Widening one column means narrowing another and changing the caption to match.
    itemTexto(l, {textoColuna(i.Codigo, 6), textoColuna(i.Descricao, 34), textoColuna(i.Fornecedor, 10),
                  textoColuna(RotinasNumero::TextoGeral(i.Qtde), 6), valorColuna(f(i.PrecoVenda), 7),
                  valorColuna(f(i.Total), 11)});
    ++contados;
  }
  l << tracosTexto(w) << QStringLiteral("Obs:") + simplesTexto(d.Observacao);
  l << brancosTexto(53) + QStringLiteral("Qtde Itens: ") + QString::number(contados);
  // With a discount both amounts share a line and take whatever room they need. Without one the
  // total is filled to 9 characters, so it ends at column 53 + 15 + 9 = 77.
  if (d.DescontoTotal > 0)
    l << brancosTexto(16) + QStringLiteral("Desconto: ") + f(d.DescontoTotal) + brancosTexto(18) +
             QStringLiteral("Total a Pagar: ") + f(d.Total);
  else
    l << brancosTexto(53) + QStringLiteral("Total a Pagar: ") + ColunaNumero(f(d.Total), 9);
  pagamentosBobinaTexto(
      l, d, QStringLiteral("------------------------------- Pagamentos ------------------------------------"), w);
  vaziasTexto(l, 3);
  // The signature rule and its caption are centred by hand for 79 columns: 20 + 40 + 19 and 35 +
  // 10 + 34. A change of `w` does not move them.
  l << brancosTexto(20) + tracosTexto(40) + brancosTexto(19);
  l << brancosTexto(35) + QStringLiteral("Assinatura") + brancosTexto(34) << QString();
  l << brancosTexto(22) + QStringLiteral("Este Cupom nao tem validade Fiscal") << brancosTexto(22) + tracosTexto(34);
  vaziasTexto(l, 3);
  l << brancosTexto(4) + tracosTexto(71);
  // Empty entries still print as line ends, so these advance the roll beyond the last rule.
  vaziasTexto(l, 14);
  // Has to stay the last step: a line appended after it would miss the fitting.
  return ColunasTexto::CaberNaLargura(l);
}

QStringList Bobina10(const Documento& d) {
  const int w = 65;
  const FormatoTexto f{d.Decimais};
  QStringList l;
  aberturaBobinaTexto(l, d, w);
  if (d.Parte) {
    const Cliente& c = *d.Parte;
    // The registered name is printed when it differs from the trade name once accents are removed,
    // so "José" and "Jose" count as the same and add no line.
    if (simplesTexto(c.Nome) != simplesTexto(c.Fantasia)) l << QStringLiteral("Razao Social:") + limpoTexto(c.Nome);
    if (usaCpfTexto(c))
      l << QStringLiteral("CPF:") + limpoTexto(c.Cpf);
    else {
      // Unlike the wider roll, this one leaves out the lines of empty fields, testing the cleaned
      // text, so a field that cleans to nothing prints no bare caption.
      if (!limpoTexto(c.Cgc).isEmpty()) l << QStringLiteral("CNPJ:") + limpoTexto(c.Cgc);
      if (!limpoTexto(c.InscricaoEstadual).isEmpty()) l << QStringLiteral("INSC:") + limpoTexto(c.InscricaoEstadual);
    }
    if (!limpoTexto(c.FoneResidencial).isEmpty())
      l << QStringLiteral("Telefone Residencial:") + limpoTexto(c.FoneResidencial);
    if (!limpoTexto(c.FoneComercial).isEmpty())
      l << QStringLiteral("Telefone Comercial:") + limpoTexto(c.FoneComercial);
    // `Endereco` alone decides: a party with just `Logradouro` and `Numero` filled gets no address
    // line.
    if (!c.Endereco.trimmed().isEmpty()) l << enderecoTexto(c);
    if (!c.Bairro.trimmed().isEmpty())
      l << QStringLiteral("Bairro:") + limpoTexto(c.Bairro) + QStringLiteral("  CEP:") + c.Cep;
    // Either field is enough to print the line, and the caption of the reference stays even when
    // just the city is filled.
    if (!c.Referencia.trimmed().isEmpty() || !c.Cidade.trimmed().isEmpty())
      l << QStringLiteral("Referencia:") + limpoTexto(c.Referencia) + QStringLiteral("  - ") + c.Cidade;
  }
  l << tracosTexto(w);
  l << QStringLiteral("Codigo|Codigo Fabrica|  Localizacao   | Qtde |") + d.Moeda + QStringLiteral(" Unit| ") + d.Moeda +
           QStringLiteral(" Total  ");
  l << tracosTexto(w);
  int contados = 0;
  for (const Item& i : d.Itens) {
    if (i.Tipo == QLatin1String("R")) continue;
    // 6 + 14 + 16 + 6 + 7 + 11 = 60, plus 5 bars = 65, the full paper, which leaves no column for
    // the description.
    itemTexto(l, {textoColuna(i.Codigo, 6), textoColuna(i.CodigoFornecedor, 14), textoColuna(i.Localizacao, 16),
                  textoColuna(RotinasNumero::TextoGeral(i.Qtde), 6), valorColuna(f(i.PrecoVenda), 7),
                  valorColuna(f(i.Total), 11)});
    // The description goes under its row over the full paper width, taking as many lines as it
    // needs; the item still counts once.
    l << ColunasTexto::Quebrar(i.Descricao, w);
    ++contados;
  }
  l << tracosTexto(w) << QStringLiteral("Obs:") + simplesTexto(d.Observacao);
  l << brancosTexto(44) + QStringLiteral("Qtde Itens: ") + QString::number(contados);
  if (d.DescontoTotal > 0)
    l << QStringLiteral("    Desconto: ") + f(d.DescontoTotal) + QStringLiteral("     Total a Pagar: ") + f(d.Total);
  else
    l << brancosTexto(33) + QStringLiteral("Total a Pagar: ") + ColunaNumero(f(d.Total), 9);
  pagamentosBobinaTexto(l, d, QStringLiteral("--------------------------- Pagamentos --------------------------"), w);
  vaziasTexto(l, 2);
  l << brancosTexto(16) + QStringLiteral("Este Cupom nao tem validade Fiscal") << brancosTexto(16) + tracosTexto(34);
  vaziasTexto(l, 3);
  l << tracosTexto(w);
  vaziasTexto(l, 14);
  return ColunasTexto::CaberNaLargura(l);
}

QString TituloCartaRapido(const QString& tipo, const QString& ordemServico, const QString& orcamento,
                          const QString& pedido) {
  // The comparison is exact, including case and accents. The accented captions are decoded from
  // UTF-8 because reading their bytes as Latin-1 would turn "ç" into two characters and never
  // match.
  if (tipo == QString::fromUtf8("Ordem de Serviço") || tipo == QString::fromUtf8("Adesão")) return ordemServico;
  if (tipo == QString::fromUtf8("Orçamento")) return orcamento;
  if (tipo == QLatin1String("Pedido Cliente") || tipo == QLatin1String("Desenvolvimento")) return pedido;
  return {};
}

QStringList CartaRapido(const Documento& d) {
  const int w = 80;
  const FormatoTexto f{d.Decimais};
  QStringList l;
  // The control character travels on the first blank line here, so the company name is centred
  // without one.
  l << kCondensadoTexto + QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  centradasTexto(l, d.NomeEmpresa, w);
  centradasTexto(l, d.Endereco1, w);
  centradasTexto(l, d.Endereco2, w);
  l << QStringLiteral(" ");
  centradasTexto(l, d.Titulo, w);
  l << QStringLiteral(" ") << tracosTexto(w);
  l << QStringLiteral("| Data: ") + d.DataDisplay + QStringLiteral(" Hora:") + d.Hora + QStringLiteral("  Numero:") +
           d.Numero + QStringLiteral(" Vendedor:") + d.Vendedor;
  l << tracosTexto(w);
  l << QStringLiteral("|  Codigo   | Qtde |            Descricao              |Und|Preco ") + d.Moeda +
           QStringLiteral("| Total ") + d.Moeda + QStringLiteral("  |");
  l << tracosTexto(w);
  for (const Item& i : d.Itens) {
    if (i.Tipo == QLatin1String("R")) continue;
    // The empty columns at both ends produce the outer bars. 11 + 6 + 35 + 3 + 8 + 10 = 73, plus 7
    // bars = 80. The unit price is net of the item's discount, so 10.00 with 1.50 off prints 8.50,
    // while the rolls print `PrecoVenda` as it is. `Total` is taken as stored.
    itemTexto(l, {Coluna{}, codigoColuna(i.Codigo, 11), textoColuna(RotinasNumero::TextoGeral(i.Qtde), 6),
                  textoColuna(simplesTexto(i.Descricao), 35), codigoColuna(i.Unidade, 3),
                  valorColuna(f(i.PrecoVenda - i.VlDesconto), 8), valorColuna(f(i.Total), 10), Coluna{}});
  }
  l << tracosTexto(w);
  const QString totais = d.DescontoTotal > 0 ? QStringLiteral("Desconto: ") + f(d.DescontoTotal) +
                                                   QStringLiteral(" Total a  Pagar: ") + f(d.Total)
                                             : QStringLiteral("Total a Pagar: ") + f(d.Total);
  // The caption and amounts are joined first and then filled on the left as one text, so the line
  // ends at the right margin whatever the size of the amounts.
  l << ColunaNumero(totais, w);
  l << QStringLiteral("    Cliente     :") + simplesTexto(d.Cliente) << QString();
  // Lists the expected value of each title, paid or not, without the card fee that the rolls
  // include.
  for (const Titulo& t : d.Titulos)
    l << QStringLiteral("  Em ") + simplesTexto(t.FormaPagamento) + QLatin1Char(' ') + d.Moeda + QLatin1Char(':') +
             f(t.ValorPrevisto);
  l << QString() << tracosTexto(w);
  vaziasTexto(l, 5);
  return ColunasTexto::CaberNaLargura(l);
}

QStringList CartaRapidaComprimida(const Documento& d) {
  const int w = 135;
  const FormatoTexto f{d.Decimais};
  // An unregistered party becomes an empty one, so the captions below are printed with nothing
  // after them instead of being skipped as on the rolls.
  const Cliente c = d.Parte.value_or(Cliente{});
  const auto cortado = [](const QString& t) { return limpoTexto(t); };
  QStringList l;
  l << kCondensadoTexto + QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  const QString si(kCondensadoTexto);
  centradasTexto(l, d.NomeEmpresa, w, si);
  centradasTexto(l, d.Endereco1, w, si);
  centradasTexto(l, d.Endereco2, w, si);
  l << QStringLiteral(" ");
  // The title is fixed in this layout; `d.Titulo` is not used.
  centradasTexto(l, QStringLiteral("Devolucao do Cliente - ") + d.DataDisplay, w, si);
  l << QStringLiteral(" ");
  l << kCondensadoTexto + tracosTexto(w);
  l << kCondensadoTexto + QStringLiteral("Numero     :") + d.Numero;
  l << kCondensadoTexto + QStringLiteral("Cliente    :") + cortado(d.Cliente);
  l << kCondensadoTexto + QStringLiteral("Endereco   :") + cortado(c.Endereco) + QLatin1Char(' ') + c.Numero;
  l << kCondensadoTexto + QStringLiteral("Complemeto :") + cortado(c.Referencia);
  l << kCondensadoTexto + QStringLiteral("Bairro     :") + cortado(c.Bairro);
  l << kCondensadoTexto + QStringLiteral("Cidade     :") + simplesTexto(c.Cidade) + QStringLiteral("   UF.:") + c.Estado;
  l << kCondensadoTexto + QStringLiteral("Telefones  :") + c.FoneResidencial + QStringLiteral(" / ") + c.FoneComercial;
  l << kCondensadoTexto + QStringLiteral("Contato    :") + simplesTexto(c.Apelido) + QStringLiteral("      Vendedor:") +
           RotinasTexto::TiraEspacos(d.Vendedor);
  l << kCondensadoTexto + tracosTexto(w);
  const QString produto = QStringLiteral("Descricao do Produto");
  // Centres the 20-character caption over the 56-column description: (56 - 20) / 2 = 18 blanks
  // before and 18 after. With an odd remainder the extra blank falls on the right.
  const int antes = (56 - int(produto.size())) / 2;
  l << kCondensadoTexto + brancosTexto(antes) + produto + brancosTexto(56 - antes - int(produto.size())) +
           QStringLiteral("|  UND  |   IPI   | Referencia  | Quantidade | Valor Unitario |   Valor Total  ");
  l << kCondensadoTexto + tracosTexto(w);
  for (const Item& i : d.Itens) {
    if (i.Tipo == QLatin1String("R")) continue;
    // 56 + 7 + 9 + 13 + 12 + 16 + 16 = 129, plus 6 bars = 135. The leading blanks of the unit and
    // the IPI count in their widths, leaving 5 and 6 characters for the values. The quantity has a
    // fixed 3 decimals, independent of the document's setting.
    itemTexto(l, {textoColuna(i.Descricao, 56), Coluna{QStringLiteral("  ") + i.Unidade, 7},
                  Coluna{QStringLiteral("   ") + RotinasNumero::TextoGeral(i.Ipi), 9}, codigoColuna(i.Codigo, 13),
                  valorColuna(RotinasNumero::TextoAgrupado(i.Qtde, 3, kPrecisaoTexto), 12),
                  valorColuna(f(i.PrecoVenda - i.VlDesconto), 16), valorColuna(f(i.Total), 16)});
  }
  l << tracosTexto(w);
  if (d.DescontoTotal > 0)
    l << brancosTexto(65) + QStringLiteral("  Desconto: ") + f(d.DescontoTotal) + QStringLiteral(" Total a  Pagar: ") +
             f(d.Total);
  else
    l << brancosTexto(75) + QStringLiteral("Total a Pagar: ") + f(d.Total);
  l << QString();
  for (const Titulo& t : d.Titulos) {
    QString linha = QStringLiteral("Pag Doc:") + t.Documento + QStringLiteral("  Venc:") + t.Vencimento +
                    QStringLiteral("  ") + d.Moeda + QLatin1Char(':') + f(t.ValorPrevisto) + QStringLiteral("  ") +
                    t.FormaPagamento;
    // A payment date, not a received value, marks the title as paid here. The expected value stays
    // on the line and the received one is added after it.
    if (!t.Pagamento.isEmpty())
      linha += QStringLiteral("  Pago:") + t.Pagamento + QStringLiteral("  ") + d.Moeda + QLatin1Char(':') +
               f(t.ValorReal);
    l << linha;
  }
  l << QString() << tracosTexto(w) << d.Observacao;
  vaziasTexto(l, 7);
  return ColunasTexto::CaberNaLargura(l);
}

}  // namespace TextoMovimento
