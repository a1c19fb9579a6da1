/*
 * Builds the printed bill of a table as a list of text lines, either for a raw printer layout or
 * as plain 48-column text, and holds the rules those lines depend on. LinhasDaConta turns a sale's
 * items into bill lines; the builders and the sums read such lines from TPreConta. LayoutDoNome
 * chooses a layout from a printer name and LinhasLayout hands it to the thermal or the shared raw
 * builder. Service rows are left out of the item rows and come back as one sum in the totals, so a
 * new builder must do both.
 */
#include "restaurant/regras/preconta_regras.h"

#include <algorithm>

#include "shared/rotinas_data.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasPreConta {

namespace {

using N = RotinasNumero;

// ASCII control characters written inside the lines. They count in a line's size but are not
// printed text, so a line that carries them can be longer than its layout's columns.
const QChar kSi(15), kSo(14), kDc2(18), kDc4(20), kEsc(27);
const QString kServico = QStringLiteral("TAXA DE SERVIÇOS");
const QString kCodigo = QStringLiteral("Código :");
// Searched by substring, in LayoutDoNome over the whole text and in ModeloTermico entry by entry,
// so the order of the entries and the bare comma between them matter.
const QString kModelosTermicos =
    QStringLiteral("Bematech - MP4000TH,Bematech - MP2100TH,Bematech - MP20MI,Bematech - MP4200TH");

// A text printed from the database or the settings: without its accents.
QString impresso(const QString& texto) { return RotinasTexto::TirarAcento(texto); }
QString aparado(const QString& texto) { return impresso(texto).trimmed(); }
// A name within `n` columns, cut visibly (the raw printers' column rules).
QString cortado(const QString& texto, int n) { return ColunasTexto::Cortar(texto, n, ColunasTexto::Conteudo::Texto); }
// Within `n` (cut visibly) and left-padded by half of what is missing.
QString centrado(const QString& texto, int n) {
  // The text is cut before the blanks are counted, and only the left half of them is added: 10
  // characters in 48 columns get 19 blanks in front and none behind.
  const QString t = cortado(impresso(texto), n);
  return QString((n - t.size()) / 2, QLatin1Char(' ')) + t;
}
QString traco(int n) { return QString(n, QLatin1Char('-')); }
// Right-aligned in `n` (a wider value is not cut).
QString direita(const QString& texto, int n) { return texto.rightJustified(n, QLatin1Char(' ')); }
// An amount with thousands points, every digit of it: the column's digits
// (`digitos`) only size the layout, an amount wider than they are prints
// whole and pushes the line on, never rounded to fit.
QString valor(double v, int decimais, int digitos) { return N::TextoAgrupado(v, decimais, std::max(digitos, 18)); }
// A quantity is never cut; a description is cut visibly to its column.
QString quantidade(double q, int n) { return ColunasTexto::Esquerda(N::TextoGeral(q), n, ColunasTexto::Conteudo::Inteiro); }
QString descricao(const QString& d, int n) { return ColunasTexto::Esquerda(aparado(d), n, ColunasTexto::Conteudo::Texto); }
QString pessoas(double p) { return N::TextoGeral(p); }
QString porPessoa(const TPreConta& c) { return valor(c.Pessoas > 0 ? c.Total / c.Pessoas : 0, 2, 10); }
// The line naming the program: "-> " + the name centred + " <-" in `n`.
QString linhaProduto(int n) {
  const QString nome = QStringLiteral("Varnel Restaurante");
  // The two arrows take 3 columns each. With `n` at 48, 42 are left inside; the 18-character name
  // gets 12 blanks before it and is then filled up to 42, which keeps the right arrow at the edge.
  const int dentro = n - 6;
  const QString meio = (QString((dentro - nome.size()) / 2, QLatin1Char(' ')) + nome).leftJustified(dentro, ' ');
  return QStringLiteral("-> ") + meio + QStringLiteral(" <-");
}

// What changes from one raw layout to another; the lines they share are
// written once, in `linhasRaw`.
struct TForma {
  // Columns of the layout: the length of its dashed lines and the width its address lines are
  // centred in.
  int Largura;
  // Prefix of the lines that carry one (DC4 on the Genérica and LX 300).
  QString D;
  // Quantity, description, unit price and line total. With the single blanks and EntreItem they
  // fill the width: the Genérica has 4 + 1 + 20 + 1 + 8 + 2 + 12 = 48.
  int Q, Dsc, P, T;     // item columns
  QString EntreItem;    // between price and total
  int Corte;            // operator and client cut
  int CorteAssinatura;  // client cut in the signature block
  bool Codigo;          // the client code lines
  QString Cabecalho;    // column header
  QString SubTotal, ServicoOpcional, Servico, Desconto, Espaco;
  // DepoisTotal is a line of its own right after the total. Where TotalRotulo opens with SO it
  // holds the DC4 that follows, so the two change together.
  QString TotalRotulo, DepoisTotal;
  QString Pizza, Assinatura, Aguarde;
};

// Gives one row per bill line except the service. The order of the tests matters: a removed line
// is marked as cancelled even when it is a flavour. With `sabores` set, a flavour row prints
// without prices.
QStringList itensRaw(const TPreConta& c, const TForma& f, bool sabores) {
  QStringList r;
  for (const TLinhaConta& l : c.Linhas) {
    if (LinhaDeServico(l)) continue;
    const QString inicio = f.D + quantidade(l.Qtde, f.Q) + QLatin1Char(' ') + descricao(l.Descricao, f.Dsc);
    if (l.Removido())
      r << inicio + QStringLiteral(" ( Cancelado )");
    else if (sabores && LinhaDeSabor(l))
      r << inicio;
    else
      r << inicio + QLatin1Char(' ') + direita(valor(l.Preco, 2, 8), f.P) + f.EntreItem +
               direita(valor(l.Total, 2, 8), f.T);
  }
  return r;
}

// Skips the same lines that itensRaw leaves out or prints without prices, so the sub total matches
// the totals printed above it. Both calls need the same `sabores`.
double subTotalRaw(const TPreConta& c, bool sabores) {
  double s = 0;
  for (const TLinhaConta& l : c.Linhas)
    if (!LinhaDeServico(l) && !l.Removido() && !(sabores && LinhaDeSabor(l))) s += l.Total;
  return s;
}

// Adds nothing when the bill has neither service nor discount, and the total then follows the
// items directly. The amounts are appended to the labels, so the labels of one layout need equal
// lengths for the amounts to line up.
void blocoTotais(QStringList& r, const TPreConta& c, const TForma& f, double subTotal, int digitos, int largura) {
  const double servico = ServicoDaConta(c);
  if (servico <= 0 && c.Desconto <= 0) return;
  r << f.D + traco(f.Largura);
  r << f.D + f.SubTotal + direita(valor(subTotal, c.Decimais, digitos), largura);
  if (servico > 0)
    r << f.D + (c.ServicoOpcional ? f.ServicoOpcional : f.Servico) +
             direita(valor(servico, c.Decimais, digitos), largura);
  r << f.D + f.Espaco;
  if (c.Desconto > 0) r << f.D + f.Desconto + direita(valor(c.Desconto, c.Decimais, digitos), largura);
}

// Writes four layouts in one sequence: the first step picks the columns and texts, and the later
// ones ask for the layout only where the lines differ. A change to a line outside those tests
// reaches all four.
QStringList linhasGenericas(TLayout layout, const TPreConta& c) {
  const bool lx = layout == TLayout::Lx300, procomp = layout == TLayout::Procomp;
  const bool generica = layout == TLayout::Generica;
  // Widths, item columns, cuts and texts of each layout.
  TForma f;
  if (generica || lx) {
    // The values follow the field order of TForma. Many neighbours share a type, so a field
    // inserted or moved there would shift the values here, possibly without a compile error.
    f = {48, QString(kDc4), 4, 20, 8, 12, QStringLiteral("  "), 43, 43, generica,
         QStringLiteral("QTDE DESCRICAO              P.UNIT      R$ TOTAL"),
         QStringLiteral(" Sub Total                          :  "), QStringLiteral(" Servicos 10 % Opcional             :  "),
         QStringLiteral(" Servicos 10 %                      :  "), QStringLiteral(" Desconto                           :  "),
         QString(), QString(kSo) + QStringLiteral("Total         :"), QString(kDc4),
         QStringLiteral("  Pizza varios sabores Prevalece Valor da Maior "),
         QStringLiteral("Assinatura:_____________________________________"),
         QStringLiteral("       AGUARDE A EMISSAO DO CUPOM FISCAL        ")};
  } else if (layout == TLayout::Generica4200) {
    f = {42, QString(), 4, 18, 8, 9, QStringLiteral(" "), 33, 37, true,
         QStringLiteral("QTDE DESCRICAO        P.UNIT      R$ TOTAL"), QStringLiteral(" Sub Total                    :  "),
         QStringLiteral(" Servicos 10 % Opcional       :  "), QStringLiteral(" Servicos 10 %                :  "),
         QStringLiteral(" Desconto                     :  "), QString(), QStringLiteral("Total         :"), QString(),
         QStringLiteral("Pizza varios sabores Prevalece Valor Maior"),
         QStringLiteral("Assinatura:_____________________________________"),
         QStringLiteral("    AGUARDE A EMISSAO DO CUPOM FISCAL     ")};
  } else {
    f = {40, QString(), 4, 17, 6, 10, QStringLiteral(" "), 43, 43, false,
         QStringLiteral("QTDE DESCRICAO         P.UNIT   R$ TOTAL"), QStringLiteral(" Sub Total:                   "),
         QStringLiteral(" Servicos 10 % Opcional:      "), QStringLiteral(" Servicos 10 %:               "),
         QStringLiteral(" Desconto:                    "), QStringLiteral("   "),
         QStringLiteral("Total:                        "), QStringLiteral("      "),
         QStringLiteral("Pizza varios sabores Prevalece Val Maior"),
         QStringLiteral("Assinatura:____________________________"),
         QStringLiteral("    AGUARDE A EMISSAO DO CUPOM FISCAL   ")};
  }
  // The LX 300 opens some lines with the first sequence and closes each of them with the second,
  // so the print mode set for one line does not run on into the next.
  const QString escSiSo = QString(kEsc) + kSi + kEsc + kSo, dc2Dc4 = QString(kDc2) + kDc4;
  const QString dash = traco(f.Largura);
  QStringList r;
  // Heading.
  if (lx)
    r << QString(kSi) << QString(kSi) + kSo + cortado(impresso(c.Empresa), 25);
  else if (generica)
    r << QString() << QString(kSi) + cortado(impresso(c.Empresa), 25);
  else if (procomp)
    r << centrado(c.Empresa, 40);
  else
    r << QString() << centrado(c.Empresa, 42);
  r << centrado(c.Endereco1, f.Largura) << centrado(c.Endereco2, f.Largura);
  if (lx)
    r << QString(kSi) + QLatin1Char(' ') << dash;
  else
    r << dash
      << (generica  ? QStringLiteral("             Conferencia de Mesa                ")
          : procomp ? QStringLiteral("          Conferencia de Mesa           ")
                    : QStringLiteral("           Conferencia de Mesa            "))
      << dash;
  // The table, or the change of table.
  const bool comControle = generica || lx;
  const QString garcom = cortado(impresso(c.Garcom), 18);
  // A destination table marks a change of table: the origin and destination rows then replace the
  // row with the table and the waiter, who is not printed.
  if (!c.MesaDestino.isEmpty()) {
    const QString mudanca = QStringLiteral(" Mudanca de Mesa");
    const QString origem = QStringLiteral(" Mesa Origem:") + c.Mesa + QStringLiteral(" Destino:") + c.MesaDestino;
    if (lx)
      r << escSiSo + mudanca + dc2Dc4 << escSiSo + origem + dc2Dc4;
    else if (generica)
      r << QString(kSo) + mudanca << QString(kSo) + origem;
    else
      r << mudanca << origem;
    r << dash;
  } else if (comControle) {
    // The DC4 stands right after the table number, so what SO switches on covers the table and not
    // the waiter's name.
    r << QString(kSo) + QStringLiteral("Mesa:") + c.Mesa + kDc4 + QStringLiteral("        Garcom:") + garcom;
  } else {
    r << QStringLiteral("Mesa:") + c.Mesa + QStringLiteral("        Garcom:") + garcom;
  }
  r << f.D + QStringLiteral("Data    :") + c.Data + QStringLiteral("  Hora : ") + c.Hora;
  r << QStringLiteral("Operador:") + cortado(aparado(c.Operador), f.Corte);
  if (lx)
    r << escSiSo + QStringLiteral("Numero  :") + c.Numero + dc2Dc4;
  else
    r << QStringLiteral("Numero  :") + c.Numero;
  if (c.LinhasCliente) {
    r << QStringLiteral("Cliente :") + cortado(aparado(c.Cliente), f.Corte);
    if (f.Codigo && !c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  // Items.
  if (lx) r << QString(kSi) + QLatin1Char(' ');
  r << dash << f.Cabecalho << dash;
  if (lx) r << QString(kSi) + QLatin1Char(' ');
  // The Procomp layout passes false here and to the sub total: its flavour rows print with prices
  // and their totals are counted. The other layouts leave both out.
  r << itensRaw(c, f, !procomp);
  blocoTotais(r, c, f, subTotalRaw(c, !procomp), 9, 9);
  r << f.TotalRotulo + direita(valor(c.Total, c.Decimais, 9), 9) << f.DepoisTotal;
  if (c.Pessoas > 0)
    r << f.D + QStringLiteral("Qtde Pessoas:") + pessoas(c.Pessoas) + QStringLiteral("  Valor por Pessoa: ") +
             porPessoa(c);
  // Needs both the setting and a time above 0. The LX 300 prints the minutes as a number, the
  // other layouts as a formatted duration.
  if (c.Permanencia && c.Minutos > 0) {
    if (lx)
      r << f.D + QStringLiteral("Permanencia: ") + N::TextoGeral(c.Minutos) + QStringLiteral(" (min)");
    else
      r << f.D + QStringLiteral("Permanencia: ") + RotinasData::FormatarDuracao(qint64(c.Minutos));
    r << f.D + dash;
  }
  if (c.MaiorValorPizza) r << dash << f.Pizza << dash;
  // The fiscal lines go out uncut here, unlike in linhasTermica, which limits each to its 31
  // columns.
  r << impresso(c.Fiscal01) << impresso(c.Fiscal02) << impresso(c.Fiscal03) << dash;
  if (procomp) r << QString(8, QLatin1Char(' '));
  // The 4200 Genérica gets a blank plus 41 columns, which fills its 42; the Procomp line takes 39
  // of its 40.
  r << (layout == TLayout::Generica4200 ? QLatin1Char(' ') + linhaProduto(41)
        : procomp                       ? linhaProduto(39)
                                        : linhaProduto(48));
  if (c.LinhasCliente) {
    r << dash << (procomp ? QStringLiteral("     ") : QString()) << f.Assinatura
      << QStringLiteral("Cliente :") + cortado(impresso(c.Cliente), f.CorteAssinatura);
    if (f.Codigo && !c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  // The endings differ: the LX 300 has no waiting message, and the Procomp ends with a fixed blank
  // row, so LinhasRodape has no effect on it.
  if (procomp)
    r << QStringLiteral("     ") << dash << f.Aguarde << dash << QStringLiteral("     ");
  else if (lx)
    r << LinhasEmBranco(c.LinhasRodape);
  else
    r << dash << f.Aguarde << dash << LinhasEmBranco(c.LinhasRodape);
  return r;
}

// Follows the section order of the shared raw builder in 31 columns, but has its own code because
// a long item takes two rows here. A rule common to the layouts has to be changed in both places.
QStringList linhasTermica(const TPreConta& c) {
  const QString dash = traco(31);
  QStringList r = LinhasEmBranco(c.LinhasTopo);
  r << QString() << dash << QLatin1Char('*') + cortado(impresso(c.Empresa), 28) + QLatin1Char('*');
  for (const QString& e : {c.Endereco1, c.Endereco2}) {
    const QString t = cortado(impresso(e), 31);
    r << t + QString((31 - t.size()) / 2, QLatin1Char(' '));
  }
  r << dash << QStringLiteral("     Conferencia de Mesa       ") << dash;
  if (!c.MesaDestino.isEmpty())
    r << QStringLiteral("       Mudanca de Mesa         ")
      << QStringLiteral(" Mesa Origem:") + c.Mesa + QStringLiteral(" Destino:") + c.MesaDestino << dash;
  else
    r << QStringLiteral("Mesa:") + c.Mesa + QStringLiteral(" Garcom:") + cortado(impresso(c.Garcom), 15);
  r << QStringLiteral("Data :") + c.Data + QStringLiteral(" Hora: ") + c.Hora;
  r << QStringLiteral("Operador:") + cortado(aparado(c.Operador), 22);
  r << QStringLiteral("Numero  :") + c.Numero;
  if (c.LinhasCliente) {
    r << QStringLiteral("Cliente :") + cortado(aparado(c.Cliente), 22);
    if (!c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  r << dash << QStringLiteral("QT DESCRICAO   P.UNIT   R$ TOT ") << dash;
  for (const TLinhaConta& l : c.Linhas) {
    if (LinhaDeServico(l)) continue;
    const QString d = aparado(l.Descricao);
    if (l.Removido()) {
      // The quantity narrows to 3 and the description to 12 so that the mark fits: 3 + 1 + 12 + 14
      // = 30 of the 31 columns.
      r << quantidade(l.Qtde, 3) + QLatin1Char(' ') + descricao(d, 12) + QStringLiteral(" ( Cancelado )");
    } else if (LinhaDeSabor(l)) {
      r << quantidade(l.Qtde, 4) + QLatin1Char(' ') + descricao(d, 20);
    } else {
      // The prices take 6 + 1 + 7 = 14 columns. A description of up to 12 characters shares their
      // row, 3 + 1 + 12 + 1 + 14 = 31; a longer one gets up to 26 columns on its own row and the
      // prices follow behind 17 blanks, in the same columns as before.
      const QString precos = direita(valor(l.Preco, 2, 6), 6) + QLatin1Char(' ') + direita(valor(l.Total, 2, 7), 7);
      if (d.size() <= 12)
        r << quantidade(l.Qtde, 3) + QLatin1Char(' ') + descricao(d, 12) + QLatin1Char(' ') + precos;
      else
        r << quantidade(l.Qtde, 3) + QLatin1Char(' ') + descricao(d, 26) << QString(17, QLatin1Char(' ')) + precos;
    }
  }
  const double servico = ServicoDaConta(c);
  if (servico > 0 || c.Desconto > 0) {
    // The flag is true because the item rows above print flavours without prices.
    r << dash << QStringLiteral(" Sub Total            : ") + direita(valor(subTotalRaw(c, true), c.Decimais, 7), 7);
    if (servico > 0)
      r << (c.ServicoOpcional ? QStringLiteral(" Servico 10 % Opcional: ")
                              : QStringLiteral(" Servicos 10 %        :  ")) +
               direita(valor(servico, c.Decimais, 6), 7);
    r << QString();
    if (c.Desconto > 0) r << QStringLiteral(" Desconto             :  ") + direita(valor(c.Desconto, c.Decimais, 7), 7);
  }
  r << QStringLiteral(" Total                : ") + direita(valor(c.Total, c.Decimais, 9), 7) << QString();
  if (c.Pessoas > 0)
    r << QStringLiteral("Qtde Pessoas:") + pessoas(c.Pessoas)
      << QStringLiteral("Valor por Pessoa: ") + valor(c.Pessoas > 0 ? c.Total / c.Pessoas : 0, 2, 8);
  if (c.Permanencia && c.Minutos > 0)
    r << QStringLiteral(" Permanencia: ") + RotinasData::FormatarDuracao(qint64(c.Minutos)) << dash;
  if (c.MaiorValorPizza)
    r << dash << QStringLiteral("Pizza varios sabores Prevalece ") << QStringLiteral("Valor da Maior                 ")
      << dash;
  r << cortado(impresso(c.Fiscal01), 31) << cortado(impresso(c.Fiscal02), 31) << cortado(impresso(c.Fiscal03), 31) << dash;
  r << linhaProduto(31);
  if (c.LinhasCliente) {
    r << dash << QString() << QStringLiteral("Assinatura:____________________")
      << QStringLiteral("Cliente :") + cortado(impresso(c.Cliente), 22);
    if (!c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  r << dash << QStringLiteral("AGUARDE A EMISSAO CUPOM FISCAL ") << dash << LinhasEmBranco(c.LinhasRodape);
  return r;
}

}  // namespace

// Pads as MesaDoTerminal does, but hands the text over as it is, without stripping control
// characters first.
QString MesaDigitada(const QString& texto) { return N::ZerosEsquerda(N::TextoParaInteiro(texto), 3); }

double DescontoDoPercentual(double base, double percentual) { return N::Arredonda2(base * percentual / 100); }

// Rounding to 2 decimals means a value may not survive the way to a percent and back: 33,33 on
// 1.000,00 is 3,33 %, and DescontoDoPercentual turns that into 33,30. A base that is not above 0
// gives 0.
double PercentualDoValor(double base, double valor) { return base > 0 ? N::Arredonda2(valor * 100 / base) : 0; }

TValorDesconto VerificaValorDesconto(double valor, double base, double maximo) {
  // The tests run from impossible to merely restricted, so a negative value or one above the bill
  // is reported as such and never as a request for release.
  if (valor < 0) return TValorDesconto::Negativo;
  // Compared in centavos: 100,00 on a bill of 100,00 is taken.
  if (qRound64(valor * 100) > qRound64(base * 100)) return TValorDesconto::AcimaDoTotal;
  // `maximo` is a percent, so base * maximo is already the limit in centavos. On 80,00 with a
  // maximum of 10, 8,00 (800 against 800) is accepted and 8,01 needs release. A maximum of 0 sets
  // no limit.
  if (maximo > 0 && qRound64(valor * 100) > qRound64(base * maximo)) return TValorDesconto::PedeLiberacao;
  return TValorDesconto::Aceito;
}

QString DataHoraCarimbo(const QDateTime& momento) { return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

QString ComCarimboSaida(const QString& observacao, const QDateTime& momento) {
  const QString saida = QStringLiteral("Saida:[") + DataHoraCarimbo(momento) + QLatin1Char(']');
  const qsizetype antes = observacao.indexOf(QLatin1String("Saida:["));
  // A new exit stamp replaces the old one: everything from the first "Saida:[" on is dropped,
  // including text written after it.
  if (antes >= 0) return observacao.left(antes) + saida;
  if (!observacao.contains(QLatin1String("Saida"))) return observacao + saida;
  // A "Saida" without its bracket: after the opening stamp.
  const qsizetype fecha = observacao.indexOf(QLatin1Char(']'));
  // Keeps the text up to and including the first "]" and drops the rest; with no "]" at all the
  // stamp becomes the whole observation.
  return (fecha >= 0 ? observacao.left(fecha + 1) : QString()) + saida;
}

std::optional<qint64> MinutosNaMesa(const QString& observacao, const QDateTime& agora) {
  // The entry stamp is read by position, 19 characters from index 9, so text put in front of it
  // breaks the reading. A short or differently written observation gives no valid date and
  // therefore no value, which is not the same as 0 minutes.
  const QDateTime entrada = QDateTime::fromString(observacao.mid(9, 19), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!entrada.isValid() || !agora.isValid()) return std::nullopt;
  // Whole minutes, the rest dropped: 119 seconds give 1. An entry at least a minute later than
  // `agora` gives a negative number.
  return entrada.secsTo(agora) / 60;
}

// The row is known only by its exact description, accent included, so the test needs the stored
// text and fails on one that has been through `impresso`.
bool LinhaDeServico(const TLinhaConta& l) {
  // A removed service row is a cancelled line and one moved from another
  // table a transferred line (the fiscal edition keeps both apart): neither
  // is this bill's charge.
  return l.Descricao == kServico && !l.Removido() && l.MesaOrigem.isEmpty();
}

// A lot that is no number, such as "Master", reads as 0 and is not a flavour.
bool LinhaDeSabor(const TLinhaConta& l) { return N::TextoParaInteiro(l.Lote) != 0; }

// Goes through the items in order and settles each by the first rule that fits: removed,
// transferred, "Master", then ordinary. With `paf`, removed and transferred items keep lines of
// their own; without it removed ones disappear and transferred ones are treated like the rest.
std::vector<TLinhaConta> LinhasDaConta(const std::vector<TItemConta>& itens, bool paf, bool agrupar) {
  std::vector<TLinhaConta> r;
  const auto nova = [&r](const TItemConta& i, const QString& descricao, const QString& tipo, const QString& origem) {
    r.push_back({descricao, i.Codigo, i.Lote, tipo, origem, i.Qtde, i.Preco, i.Total});
  };
  for (const TItemConta& i : itens) {
    const bool removido = i.Tipo == QLatin1String("R");
    const bool master = i.Lote == QLatin1String("Master");
    const QString subGrupo = i.SubGrupo.trimmed().isEmpty() ? i.Descricao : i.SubGrupo;
    if (removido && !paf) continue;
    if (removido) {
      // The origin table is left empty, so an item both removed and transferred shows as cancelled
      // and not as transferred.
      nova(i, i.Descricao, i.Tipo, QString());
      continue;
    }
    if (paf && !i.MesaOrigem.trimmed().isEmpty()) {
      nova(i, i.Descricao, i.Tipo, i.MesaOrigem);
      continue;
    }
    if (master) {
      nova(i, subGrupo, QString(), QString());
      continue;
    }
    // Points into `r`, so it is valid only until the next push_back; it is found and used within
    // the same turn of the loop.
    TLinhaConta* junta = nullptr;
    if (!paf || agrupar)
      for (TLinhaConta& l : r)
        if (l.Codigo == i.Codigo && !l.Removido() && l.MesaOrigem.isEmpty()) {
          junta = &l;
          break;
        }
    if (junta) {
      // The line keeps the description and price of its first item: 2 at 10,00 and then 1 at 12,00
      // under the same code give quantity 3, price 10,00 and total 32,00. The total is therefore
      // not always quantity times price.
      junta->Qtde += i.Qtde;
      junta->Total += i.Total;
    } else {
      nova(i, i.Descricao, i.Tipo, QString());
    }
  }
  return r;
}

// Adds up all rows that LinhaDeServico accepts and gives 0 when there are none, which the builders
// take as no service row to print.
double ServicoDaConta(const TPreConta& c) {
  double s = 0;
  for (const TLinhaConta& l : c.Linhas)
    if (LinhaDeServico(l)) s += l.Total;
  return s;
}

// Differs from subTotalRaw in one case: a flavour line transferred from another table is counted,
// because TextoPreConta prints that line with its prices.
double SubTotalDaConta(const TPreConta& c) {
  double s = 0;
  for (const TLinhaConta& l : c.Linhas)
    if (!LinhaDeServico(l) && !l.Removido() && (!l.MesaOrigem.isEmpty() || !LinhaDeSabor(l))) s += l.Total;
  return s;
}

QStringList TextoPreConta(const TPreConta& c) {
  const QString dash = traco(48);
  QStringList r;
  r << centrado(c.Empresa, 48) << centrado(c.Endereco1, 48) << centrado(c.Endereco2, 48);
  r << dash << QStringLiteral("             Conferencia de Mesa                ") << dash;
  r << QStringLiteral("Mesa:") + c.Mesa + QStringLiteral("        Garcom:") + cortado(impresso(c.Garcom), 18);
  // Takes the first 5 characters of the time, "20:15" from "20:15:30"; the raw layouts print it
  // whole.
  r << QStringLiteral("Data    :") + c.Data + QStringLiteral("  Hora : ") + c.Hora.left(5);
  r << QStringLiteral("Operador:") + cortado(aparado(c.Operador), 43);
  r << QStringLiteral("Numero  :") + c.Numero;
  if (c.LinhasCliente) {
    r << QString() << dash << QStringLiteral("Cliente :") + cortado(aparado(c.Cliente), 43);
    if (!c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  r << dash << QStringLiteral("Qtde Descricao              P.Unit      R$ Total") << dash;
  for (const TLinhaConta& l : c.Linhas) {
    if (LinhaDeServico(l)) continue;
    const QString q = quantidade(l.Qtde, 4) + QLatin1Char(' ');
    // Takes 8 + 2 + 12 = 22 columns. An ordinary row has 4 + 1 + 20 + 1 before it and a
    // transferred one 4 + 1 + 10 + 11 with a three-digit table, so both end at column 48.
    const QString precos = direita(valor(l.Preco, 2, 8), 8) + QStringLiteral("  ") + direita(valor(l.Total, 2, 8), 12);
    // The transfer test stands before the flavour test, so a transferred flavour shows its prices;
    // SubTotalDaConta relies on this order.
    if (l.Removido())
      r << q + descricao(l.Descricao, 20) + QStringLiteral(" ( Cancelado )");
    else if (!l.MesaOrigem.isEmpty())
      r << q + descricao(l.Descricao, 10) + QStringLiteral("(trans ") + l.MesaOrigem + QLatin1Char(')') + precos;
    else if (LinhaDeSabor(l))
      r << q + descricao(l.Descricao, 20);
    else
      r << q + descricao(l.Descricao, 20) + QLatin1Char(' ') + precos;
  }
  const double servico = ServicoDaConta(c);
  const auto total9 = [&c](double v) { return direita(valor(v, c.Decimais, 9), 9); };
  if (servico > 0 || c.Desconto > 0) {
    r << dash << QStringLiteral(" Sub Total                          :  ") + total9(SubTotalDaConta(c));
    if (servico > 0)
      r << (c.ServicoOpcional ? QStringLiteral(" Servicos 10 % Opcional             :  ")
                              : QStringLiteral(" Servicos 10 %                      :  ")) +
               total9(servico);
    r << QStringLiteral(" ");
    if (c.Desconto > 0) r << QStringLiteral(" Desconto                           :  ") + total9(c.Desconto);
  }
  r << QStringLiteral(" Total da Conta                     :") + direita(valor(c.Total, c.Decimais, 10), 11);
  r << QString();
  if (c.Pessoas > 0)
    r << QStringLiteral("Qtde Pessoas:") + pessoas(c.Pessoas) + QStringLiteral("  Valor por Pessoa: ") + porPessoa(c);
  if (c.Permanencia && c.Minutos > 0)
    r << QStringLiteral("Permanencia: ") + RotinasData::FormatarDuracao(qint64(c.Minutos)) << dash;
  if (c.MaiorValorPizza) r << dash << QStringLiteral("  Pizza varios sabores Prevalece Valor da Maior") << dash;
  r << impresso(c.Fiscal01) << impresso(c.Fiscal02) << impresso(c.Fiscal03) << dash;
  r << linhaProduto(48);
  if (c.LinhasCliente) {
    r << dash << QString() << QStringLiteral("Assinatura:_____________________________________")
      << QStringLiteral("Cliente :") + cortado(impresso(c.Cliente), 43);
    if (!c.CodigoCliente.isEmpty()) r << kCodigo + c.CodigoCliente;
  }
  r << dash << QStringLiteral("       Aguarde a emissao do cupom fiscal");
  // Five rows in every case; LinhasTopo and LinhasRodape matter only to the raw layouts.
  for (int i = 0; i < 5; ++i) r << QStringLiteral(" ");
  return r;
}

TLayout LayoutDoNome(const QString& nome) {
  if (nome == QStringLiteral("Genérica")) return TLayout::Generica;
  // The empty name has to be ruled out first, because `contains` is true for an empty text. Part
  // of a model name, such as "MP4200TH", is enough to select the thermal layout.
  if (!nome.isEmpty() && kModelosTermicos.contains(nome)) return TLayout::Termica;
  if (nome == QStringLiteral("4200 Genérica")) return TLayout::Generica4200;
  if (nome.toUpper() == QLatin1String("LX 300")) return TLayout::Lx300;
  if (nome == QLatin1String("Procomp") || nome == QLatin1String("Procomp DOS")) return TLayout::Procomp;
  // A name that matches nothing, in most cases by case too, prints no lines through LinhasLayout.
  return TLayout::Nenhum;
}

// Completes a partial name to the full model, the first entry winning: "MP2" gives the MP2100TH
// entry, not the MP20MI one. The result is empty when nothing matches.
QString ModeloTermico(const QString& nome) {
  if (nome.isEmpty()) return {};
  for (const QString& m : kModelosTermicos.split(QLatin1Char(',')))
    if (m.contains(nome)) return m;
  return {};
}

QStringList LinhasEmBranco(int quantidade) {
  QStringList r;
  // The loop includes its upper bound, so 0 gives one line and 3 give four; a negative number
  // gives none.
  for (int i = 0; i <= quantidade; ++i) r << QStringLiteral(" ");
  return r;
}

QStringList LinhasLayout(TLayout layout, const TPreConta& c) {
  switch (layout) {
    case TLayout::Nenhum:
      return {};
    case TLayout::Termica:
      return linhasTermica(c);
    default:
      // A value added to TLayout lands here unless it gets its own case, and linhasGenericas gives
      // a layout it does not test for the Procomp columns.
      return linhasGenericas(layout, c);
  }
}

}  // namespace RegrasPreConta
