/*
 * Turns the dates, rates and amounts of a customer's account into values due, credit figures,
 * instalments, document numbers and receipt lines; no state is kept between calls, and today's
 * date comes in as a parameter. ValorCorrigido, ValorProjetado and AnalisarCredito share the
 * formula in encargos but differ in when they apply it. ValoresCartao and DividirLinha both go
 * through Dividir, which puts what truncation loses into the last part. The two receipt functions
 * strip accents from the header names, sort the rows by due date and print them through bloco and
 * LinhaBloco.
 */
#include "parties/regras/vida_cliente_regras.h"

#include <algorithm>
#include <cmath>

#include "schema/credito_cliente.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasVida {

namespace {

// Whole cents make comparisons immune to binary fractions: 0.1 + 0.2 and 0.3 both give 30.
qint64 centavos(double v) { return std::llround(v * 100.0); }

// The argument order is reversed here: the shared routine takes the decimals first.
double cortar(double v, int decimais) { return RotinasNumero::TruncarDecimais(decimais, v); }

// Simple interest: the fine counts once and the daily interest is taken on the bare value, without
// compounding. 100 with multa 2, juros 0.1 and 10 days gives 100 + 2 + 1 = 103. The callers check
// that the title is overdue first, since a negative `dias` would subtract interest.
double encargos(double valor, qint64 dias, double multa, double juros) {
  return valor + valor * multa / 100.0 + valor * juros / 100.0 * double(dias);
}

}  // namespace

double ValorCorrigido(double valor, const QDate& vencimento, const QDate& hoje, double multa, double juros,
                      int carencia) {
  // A title due today is not overdue yet, and one without a valid due date has no days to charge.
  if ((multa == 0 && juros == 0) || !vencimento.isValid() || !(hoje > vencimento)) return valor;
  const qint64 dias = vencimento.daysTo(hoje);
  // The grace days are all or nothing: with a carencia of 5, day 5 still returns the plain value,
  // while day 6 charges all six days.
  if (carencia != 0 && carencia >= dias) return valor;
  return encargos(valor, dias, multa, juros);
}

double ValorProjetado(double original, const QDate& vencimento, const QDate& hoje, double multa, double juros) {
  if ((juros > 0 || multa > 0) && vencimento.isValid() && hoje > vencimento)
    return encargos(original, vencimento.daysTo(hoje), multa, juros);
  // Not overdue, or without a valid date, the title still gets the fine but no interest: 100 at
  // multa 2 gives 102.
  return original + original * multa / 100.0;
}

double TaxaMostrada(double doCliente, double naTela, double daEmpresa) {
  if (doCliente > 0) return doCliente;
  // A negative customer rate means "charge nothing", unlike 0, which falls through to the screen's
  // and then the company's rate.
  if (doCliente < 0) return 0;
  return naTela == 0 ? daEmpresa : naTela;
}

TAnaliseCredito AnalisarCredito(const QList<TTituloAberto>& titulos, const QDate& hoje, double multa, double juros,
                                int diasJuros, double limite) {
  TAnaliseCredito a;
  a.Titulos = int(titulos.size());
  for (const TTituloAberto& t : titulos) {
    a.Divida += t.Valor;
    // Days can be negative for a title not due yet; the date test below keeps such titles out of
    // the charge.
    const qint64 dias = t.Vencimento.isValid() ? t.Vencimento.daysTo(hoje) : 0;
    // The bound is inclusive: with diasJuros 5, a title exactly 5 days late is already charged,
    // for all 5 days. With 0, charging starts the day after the due date.
    if (t.Vencimento.isValid() && hoje > t.Vencimento && dias >= diasJuros)
      a.DividaCorrigida += encargos(t.Valor, dias, multa, juros);
    else
      a.DividaCorrigida += t.Valor;
  }
  // Goes negative once the corrected debt passes the limit; a limit of 0 gives minus the debt.
  a.Disponivel = limite - a.DividaCorrigida;
  // Compares the debt without fine and interest, in cents. With a debt of 1000, a corrected debt
  // of 1030 and a limit of 1000, Disponivel is -30 but Vermelho stays false.
  a.Vermelho = limite > 0 && centavos(a.Divida) > centavos(limite);
  return a;
}

QString SituacaoTitulo(const QString& tipo, const QDate& vencimento, const QDate& hoje) {
  // Tested before the dates, so kind 8 wins even for a title that is overdue or due today.
  if (tipo.trimmed() == QLatin1String("8")) return QStringLiteral("Lista Negra");
  if (vencimento.isValid() && hoje > vencimento) return QStringLiteral("Vencido");
  if (hoje == vencimento) return QStringLiteral("Vence Hoje");
  return QStringLiteral("A Vencer");
}

QString StatusPagamento(const QDate& pagamento, const QDate& vencimento) {
  // Positive when paid early: paid on the 8th and due on the 10th gives 2, hence "Ótimo   = 0002".
  const qint64 dias = pagamento.daysTo(vencimento);
  const QString quatro = RotinasNumero::ZerosEsquerda(std::llabs(dias), 4);
  if (dias > 0) return QStringLiteral("Ótimo   = ") + quatro;
  if (dias == 0) return QStringLiteral("Pontual = 0000");
  return QStringLiteral("Atraso  = ") + quatro;
}

TChecagemAtraso ChecagemAtraso(int diasCliente, int diasEmpresa, const QDate& hoje) {
  TChecagemAtraso c;
  // One of the two settings at 1 or more is enough to run the date check; otherwise the defaults
  // go back, with an invalid date as the signal.
  if (diasEmpresa < 1 && diasCliente < 1) return c;
  c.Tolerancia = ToleranciaAtraso(diasCliente, diasEmpresa);
  c.VencidosAntesDe = LimiteVencimento(hoje, c.Tolerancia);
  return c;
}

// Rounding to cents comes before the comparison: 100.00 against 99.99 gives 1 and counts as
// settled, 99.98 gives 2 and does not. An overpayment gives a negative number, so false.
bool FaltaMaisQueUmCentavo(double corrigido, double pago) { return std::llround((corrigido - pago) * 100.0) > 1; }

TipoBaixa ClassificarBaixa(double corrigido, double pago) {
  return FaltaMaisQueUmCentavo(corrigido, pago) ? TipoBaixa::Parcial : TipoBaixa::Total;
}

std::vector<double> Dividir(double valor, int partes, int decimais) {
  std::vector<double> r;
  // Keeps the division below valid; the result then holds the whole amount as one part.
  if (partes < 1) partes = 1;
  const double parte = cortar(valor / partes, decimais);
  double soma = 0;
  for (int i = 0; i < partes - 1; ++i) {
    r.push_back(parte);
    soma += parte;
  }
  // 100 in 3 parts gives 33.33, 33.33 and 33.34. Rounding clears the noise of the subtraction, and
  // at least two decimals are kept so that cents survive when `decimais` is 0: 100.50 in 2 gives
  // 50 and 50.50.
  r.push_back(RotinasNumero::Arredondar(std::max(decimais, 2), valor - soma));
  return r;
}

TValoresCartao ValoresCartao(double valor, double taxa, int parcelas, int decimais) {
  TValoresCartao v;
  if (parcelas < 1) parcelas = 1;
  // The net amount is cut before it is split, so the instalments add up to the value stored here.
  // 100.55 at a 3% fee is 97.5335, cut to 97.53, which in 2 instalments gives 48.76 and 48.77.
  v.Liquido = taxa > 0 ? cortar(valor * (1 - taxa / 100.0), decimais) : cortar(valor, decimais);
  v.Parcelas = Dividir(v.Liquido, parcelas, decimais);
  // Taken on the gross amount and left uncut: 100.55 in 2 at 3% gives 1.50825.
  v.TaxaPorParcela = taxa > 0 ? valor / parcelas * taxa / 100.0 : 0;
  return v;
}

QString DocumentoDistribuido(const QString& documento, int n) {
  return documento.left(17) + QLatin1Char('D') + RotinasNumero::ZerosEsquerda(n, 2);
}

QString DocumentoParcela(const QString& documento, int i, bool prefixoCartao) {
  // The "D" goes on before the cut, so it shows only when the document has fewer than 17
  // characters: "12345" with i = 1 gives "12345DF01".
  QString d = (documento + QLatin1Char('D')).left(17) + QLatin1Char('F') + RotinasNumero::ZerosEsquerda(i, 2);
  // Overwrites two characters instead of inserting, so the length stays the same: "12345DF01"
  // becomes "CC345DF01".
  if (prefixoCartao) d = QStringLiteral("CC") + d.mid(2);
  return d;
}

QString NumeroVenda(const QString& documento) {
  const qsizetype p = documento.indexOf(QLatin1String("-F"));
  // A document that starts with "-F" has no number before it and gives an empty text too.
  return p > 0 ? documento.left(p) : QString();
}

double RestaDistribuir(double valorAtual, const std::vector<TLinhaDistribuicao>& linhas, int decimais) {
  double soma = 0;
  for (const TLinhaDistribuicao& l : linhas) soma += l.Recebido > 0 ? l.Recebido : l.Valor;
  // Distributing too much gives 0, not a negative rest. For 100, a line with 30 received and an
  // unpaid one of 50 leave 20.
  return std::max(0.0, cortar(valorAtual - soma, decimais));
}

std::vector<TLinhaDistribuicao> DividirLinha(const TLinhaDistribuicao& linha, int qtdediv, const QList<int>& dias,
                                             double administracao, const QString& contaDaForma, int decimais) {
  std::vector<TLinhaDistribuicao> r;
  QList<int> offsets;
  for (int d : dias)
    if (d > 0) offsets << d;
  // With nothing to divide, the line goes back untouched, keeping its own account, entry type and
  // card fee.
  if (qtdediv <= 1 || offsets.isEmpty()) return {linha};
  const std::vector<double> partes = Dividir(linha.Valor, int(offsets.size()), decimais);
  for (int i = 0; i < offsets.size(); ++i) {
    // Starting from a copy carries over the fields not set below, such as Forma and Referencia.
    TLinhaDistribuicao n = linha;
    n.Vencimento = linha.Vencimento.addDays(offsets[i]);
    // When the original line is paid, each instalment counts as paid on its own due date, with its
    // share as the received amount.
    n.Pagamento = linha.Paga() ? n.Vencimento : QDate();
    n.Valor = partes[size_t(i)];
    n.Recebido = linha.Paga() ? n.Valor : 0;
    if (!contaDaForma.isEmpty()) n.Conta = contaDaForma;
    n.TipoLancamento = QStringLiteral("NORMAL");
    n.TaxaCartao = linha.Valor * administracao / 100.0 / qtdediv;
    r.push_back(n);
  }
  return r;
}

// Callers pass a column width less a text length, which is negative when the text is too long;
// that must give no padding.
QString Brancos(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }

// The names a receipt prints, in plain letters as all its text: the raw
// job is plain text ("São Paulo" prints "Sao Paulo").
TCabecalhoRecibo EmLetrasSimples(TCabecalhoRecibo c) {
  // Works on the by-value copy, so the caller's header keeps its accents. Empresa and Endereco are
  // left out because Centralizado strips them when they are printed.
  for (QString* t : {&c.Usuario, &c.Cliente, &c.Cidade}) *t = RotinasTexto::TirarAcento(*t);
  return c;
}

QString Centralizado(const QString& texto) {
  // Integer division leaves an odd spare column on the right. A text longer than 46 is not cut; it
  // just follows the first blank.
  return QStringLiteral(" ") + Brancos((46 - int(texto.size())) / 2) + RotinasTexto::TirarAcento(texto);
}

QString LinhaBloco(const TLinhaRecibo& linha, int decimais) {
  // A missing date prints as eight blanks, the width of "dd/MM/yy", so the columns after it stay
  // in place.
  const auto curta = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(8, QLatin1Char(' ')); };
  const QString v = RotinasNumero::TextoAgrupado(linha.Valor, decimais, 8);
  // A document longer than 15 characters is not cut and pushes the rest of the line to the right.
  return QStringLiteral(" ") + linha.Documento + Brancos(15 - int(linha.Documento.size())) + QLatin1Char(' ') +
         curta(linha.Emissao) + QLatin1Char(' ') + curta(linha.Vencimento) + QLatin1Char(' ') +
         Brancos(8 - int(v.size())) + v;
}

namespace {

const QString kTraco = QStringLiteral("  ----------------------------------------------");
const QString kDuplo = QStringLiteral("  ==============================================");
const QString kFaixa = QStringLiteral("==============================================");

// Prints the title and column heads even for an empty list; a caller that wants no empty block
// must test first.
void bloco(QStringList& s, const QString& titulo, const std::vector<TLinhaRecibo>& linhas, int decimais) {
  s << kTraco << titulo << kTraco << QStringLiteral("  Fatura             Emissao  Vencto.    Valor  ") << kTraco;
  for (const TLinhaRecibo& l : linhas) s << LinhaBloco(l, decimais);
}

}  // namespace

QStringList ReciboProrrogacao(const TCabecalhoRecibo& cabecalho, const std::vector<TLinhaRecibo>& linhas,
                              ModoProrrogacao modo) {
  const QString prorrogadas = QStringLiteral("               Parcelas Prorrogadas             ");
  const QString pagamento = QStringLiteral("              Documento do Pagamento            ");
  std::vector<TLinhaRecibo> normais, distribuidores;
  for (const TLinhaRecibo& l : linhas)
    (l.TipoLancamento == QLatin1String("DISTRIBUIDOR") ? distribuidores : normais).push_back(l);
  const auto porVencimento = [](std::vector<TLinhaRecibo>& v) {
    // The stable sort keeps rows with the same due date in the order they were passed in.
    std::stable_sort(v.begin(), v.end(), [](const TLinhaRecibo& a, const TLinhaRecibo& b) {
      return a.Vencimento < b.Vencimento;
    });
  };
  porVencimento(normais);
  porVencimento(distribuidores);
  // Sorted from the original list rather than by joining the two groups, so ties between the
  // groups also keep the input order.
  std::vector<TLinhaRecibo> todas = linhas;
  porVencimento(todas);

  QStringList s;
  const TCabecalhoRecibo c = EmLetrasSimples(cabecalho);
  // Both copies go into the same list, each ending in its own run of blank lines.
  for (int via = 1; via <= 2; ++via) {
    s << QStringLiteral(" ") << QStringLiteral(" ") << Centralizado(c.Empresa) << Centralizado(c.Endereco) << kDuplo
      << QStringLiteral(" ") + Brancos(6) + QStringLiteral("Recibo de Prorrogacao de Pagamento") << kTraco
      << QStringLiteral("  Caixa...:") + c.Usuario + QStringLiteral(" (") + c.Caixa + QLatin1Char(')')
      << QStringLiteral("  Emissao : ") + c.Data.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("      Hora  : ") + c.Hora
      << QStringLiteral("  Cliente : ") + c.Cliente.left(35) << kFaixa
      << (via == 1 ? QStringLiteral("               Via do Cliente ") : QStringLiteral("                Via do Caixa  "))
      << kFaixa << QStringLiteral("  Fora(m) Prorrogado(s) o(s) valor(es) abaixo ") << QStringLiteral("  Descriminados.")
      << QString();
    if (c.Saldo > 0)
      s << QStringLiteral("    Totalizando saldo devedor de ") + c.Moeda + QLatin1Char(' ') +
               RotinasNumero::TextoAgrupado(c.Saldo, c.Decimais, 15) + QLatin1Char(' ');
    // The name under the signature line changes with the copy: the cashier's on the customer's
    // copy, the customer's on the cashier's copy.
    s << QString() << QStringLiteral("   ") + c.Cidade + QStringLiteral("  ") + c.Data.toString(QStringLiteral("dd/MM/yyyy"))
      << QString() << QString() << QString() << QStringLiteral("     ---------------------------------------  ")
      << QStringLiteral("    ") + (via == 1 ? c.Usuario : c.Cliente.left(35)) << QString();
    if (c.Limite > 0)
      s << kTraco << QStringLiteral("  Limite de Credito...........: ") + RotinasNumero::TextoAgrupado(c.Limite, c.Decimais, 10);
    if (modo == ModoProrrogacao::Unico) {
      bloco(s, prorrogadas, todas, c.Decimais);
    } else {
      // Empty groups are skipped here, so a prolongation without payment documents prints no
      // heading for them.
      if (!normais.empty()) bloco(s, prorrogadas, normais, c.Decimais);
      if (!distribuidores.empty()) bloco(s, pagamento, distribuidores, c.Decimais);
    }
    s << kTraco;
    for (int i = 0; i < 17; ++i) s << QString();
  }
  return s;
}

QStringList ReciboPagamento(const TCabecalhoRecibo& cabecalho, const std::vector<TLinhaRecibo>& linhas,
                            double valorPago, double totalMultiplo) {
  const TCabecalhoRecibo c = EmLetrasSimples(cabecalho);
  std::vector<TLinhaRecibo> baixadas, documentos;
  for (const TLinhaRecibo& l : linhas)
    (l.TipoLancamento == QLatin1String("DISTRIBUIDOR") ? documentos : baixadas).push_back(l);
  for (auto* v : {&baixadas, &documentos})
    std::stable_sort(v->begin(), v->end(),
                     [](const TLinhaRecibo& a, const TLinhaRecibo& b) { return a.Vencimento < b.Vencimento; });
  const auto valor = [&c](double v) { return RotinasNumero::TextoAgrupado(v, c.Decimais, 15); };
  const QString data = c.Data.toString(QStringLiteral("dd/MM/yyyy"));
  const QString pago = valor(valorPago);
  const QString divida = QStringLiteral("  ") + c.Moeda + QLatin1Char(' ') + valor(c.Saldo);
  const QString assinatura = QStringLiteral("     ---------------------------------------  ");
  QStringList s;
  s << QStringLiteral(" ") << QStringLiteral(" ") << Centralizado(c.Empresa) << Centralizado(c.Endereco) << kDuplo
    << QStringLiteral(" ") + Brancos(8) + QStringLiteral("Recibo de Pagamento de Faturas") << kTraco
    << QStringLiteral("  Caixa...:") + c.Usuario + QStringLiteral(" (") + c.Caixa + QLatin1Char(')')
    << QStringLiteral("  Emissao : ") + data + QStringLiteral("      Hora  : ") + c.Hora
    << QStringLiteral("  Cliente : ") + c.Cliente << kDuplo << QStringLiteral("  Valor Pago : ") + pago
    << QStringLiteral(" ") << QStringLiteral("    Recebemos do cliente acima citado a Impor-");
  // A totalMultiplo of 0 means there is no total to compare with and selects the full wording.
  // Differences under half a cent count as equal: 80 against a total of 100 is partial, 99.998 is
  // not.
  if (!qFuzzyIsNull(totalMultiplo) && std::abs(valorPago - totalMultiplo) >= 0.005) {
    s << QStringLiteral("  tancia de ") + c.Moeda + QLatin1Char(' ') + pago +
             QStringLiteral(", referente ao Pagamento ")
      << QStringLiteral("  Parcial das Faturas listadas abaixo.")
      << QStringLiteral("    Ficando ainda pendente um saldo devedor de") << divida << QString() << QString()
      << QStringLiteral("   ") + c.Cidade + QStringLiteral("  ") + data << QString() << QString() << QString()
      << assinatura << QStringLiteral("    ") + c.Usuario << QString() << QString() << kTraco
      << QStringLiteral("  Saldo Devedor...............: ") + valor(c.Saldo);
  } else {
    s << QStringLiteral("  tancia de ") + c.Moeda + QLatin1Char(' ') + pago +
             QStringLiteral(", referente ao Pagamento de")
      << QStringLiteral("  faturas descriminadas abaixo.")
      << QStringLiteral("    Pelo que dou plena e total quitacao do refe-") << QStringLiteral("  rido pagamento.")
      << QString();
    // Full wording can still go with a remaining debt, so this sentence depends on the balance;
    // the partial branch prints it unconditionally.
    if (c.Saldo > 0) s << QStringLiteral("    Ficando ainda pendente um saldo devedor de") << divida;
    s << QString() << QStringLiteral("   ") + c.Cidade + QStringLiteral("  ") + data << QString() << QString()
      << QString() << assinatura << QStringLiteral("    ") + c.Usuario << QString();
  }
  if (c.Limite > 0) s << kTraco << QStringLiteral("  Limite de Credito...........: ") + valor(c.Limite);
  // Both blocks print with their headings even when their list is empty, unlike the distributed
  // mode of ReciboProrrogacao.
  bloco(s, QStringLiteral("                Parcelas Baixadas               "), baixadas, c.Decimais);
  bloco(s, QStringLiteral("              Documento do Pagamento            "), documentos, c.Decimais);
  s << kTraco;
  for (int i = 0; i < 15; ++i) s << QString();
  return s;
}

}  // namespace RegrasVida
