/*
 * Turns the payment of a table into installments and cash entries, and lays out the receipts,
 * vouchers and tickets that go with it. PlanoPagamentoMesa and LinhasCaixaMesa read the same kind
 * of payment slots, numbered from 1, the first being the one that gives change. LinhasComprovante
 * builds the receipt as plain lines, and the raw and Procomp receipts take slices of that list by
 * position, so the three must change together. Nothing is stored or printed here: results go back
 * to the caller, and payment forms come through the lookup it passes in.
 */
#include "restaurant/regras/efetivar_pagamento.h"

#include <QDateTime>

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace EfetivarPagamento {

namespace {

using N = RotinasNumero;

double r2Efetivar(double v) { return N::Arredonda2(v); }

// Sale "123" with 1 gives "123-F01".
QString documentoEfetivar(const QString& numero, int n) { return numero + QStringLiteral("-F") + N::ZerosEsquerda(n, 2); }

// The amount after the form's card fee.
double liquidoEfetivar(const TFormaMesa& f, double valor) {
  // A fee of 3 on 100 leaves 97. With no fee the amount is only rounded.
  return f.Administracao > 0 ? r2Efetivar(valor * (1 - f.Administracao / 100)) : r2Efetivar(valor);
}

const QString kVistaEfetivar = QStringLiteral("Pg a Vista Ref.:");
const QString kRefEfetivar = QStringLiteral("Pag. Ref.:");
const QString kTracos = QString(48, QLatin1Char('-'));
const QString kPlain = QString();

QString semAcentoEfetivar(const QString& t) { return RotinasTexto::TirarAcento(t); }

}  // namespace

// The payment date decides whether the installment is settled: with a valid one the real amount
// equals the expected amount, while an invalid `QDate()` leaves it open with a real amount of 0.
TParcela ParcelaMesa(const QDate& vencimento, double previsto, const QDate& pagamento, const QString& forma,
                     const QString& documento, const QString& conta, const QString& numeroDocumento,
                     const QString& historico) {
  TParcela p;
  p.Vencimento = vencimento;
  p.ValorPrevisto = previsto;
  p.ValorOriginal = previsto;
  p.Pagamento = pagamento;
  p.ValorReal = pagamento.isValid() ? previsto : 0;
  p.Forma = forma;
  p.Documento = documento;
  p.ClienteConta = conta;
  p.NumeroDocumento = numeroDocumento;
  p.Historico = historico;
  return p;
}

// After rounding, the smallest amount above zero is 0.01, so the limit means one centavo or more
// without comparing a double with zero. Negative amounts count as unused.
bool FormaUsada(double valor) { return r2Efetivar(valor) > 0.001; }

// The array has 13 places so that slots 1 to 12 keep their own numbers; place 0 is not read.
// Paying 100 with a tip of 10 on a total of 80 gives 10 of change; a payment that falls short
// gives a negative number.
double TrocoMesa(const double pagamento[13], double repique, double contraVale, double total, int decimais) {
  double soma = 0;
  for (int i = 1; i <= 12; ++i) soma += pagamento[i];
  return N::ArredondaDecimais(decimais, soma - repique - contraVale - total);
}

QString TextoFormaAusente(int posicao, const QString& forma) {
  return QStringLiteral(", Forma de Pagamento [") + forma +
         (posicao == 3 ? QStringLiteral("] não encontrada na tabela de forma de pagamento !!!")
                       : QStringLiteral("] não encontrada na Tabela de Forma de Pagamento !!!"));
}

// When a form is not found, this returns at once with its slot in `FormaAusente`, and `Linhas` may
// already hold the installments of earlier slots. The caller must look at `FormaAusente` before it
// uses the lines.
TPlanoMesa PlanoPagamentoMesa(const TEntradaPlanoMesa& e, const TBuscaFormaMesa& buscar) {
  TPlanoMesa r;
  double pago = 0;
  for (int i = 1; i <= 12; ++i) pago += e.Pagamento[i];
  r.Troco = N::ArredondaDecimais(e.Decimais, pago - e.Repique - e.ContraVale - e.Total);
  int cheque = int(N::TextoParaInteiro(e.Doc));
  // Reads `cheque` at the moment of the call, so each slot gets the number reached by then. A
  // number below 1 means no cheque, and the card number is used instead.
  const auto referencia = [&] {
    return cheque >= 1 ? QString::number(cheque) + QLatin1Char('/') + e.Banco + QLatin1Char('/') + e.Agencia
                       : e.NumeroCartao;
  };
  // An account given for the sale takes precedence over the account of the payment form.
  const auto conta = [&](const TFormaMesa& f) { return e.ContaVenda.trimmed().isEmpty() ? f.Conta : e.ContaVenda; };
  // Number of the last installment document. It counts the forms written, not the slots: with
  // slots 1 and 3 used, a first line numbered F01 is followed by F02.
  int corrente = 0;
  const double total = e.Total;
  // The first form.
  const double p1 = r2Efetivar(e.Pagamento[1]);
  // A total of 0 comes in even with nothing paid, so that such a sale still gets its line, with an
  // amount of 0.
  if (p1 > 0.001 || total == 0) {
    bool outras = false;
    for (int i = 2; i <= 12; ++i) outras = outras || (e.Pagamento[i] > 0 && !e.Forma[i].trimmed().isEmpty());
    if (e.Forma[1].toUpper() == QLatin1String("DINHEIRO") &&
        total < r2Efetivar(e.Pagamento[1] + e.Pagamento[2] + e.Pagamento[3]) && outras) {
      const TFormaMesa f = buscar(e.Forma[1]);
      const double valor = r2Efetivar(e.Pagamento[1] - r.Troco);
      r.Linhas.push_back(ParcelaMesa(e.Hoje, valor, e.Hoje, e.Forma[1], documentoEfetivar(e.Numero, 0), conta(f),
                                         e.Doc, kVistaEfetivar));
    } else {
      const TFormaMesa f = buscar(e.Forma[1]);
      if (!f.Existe) {
        r.FormaAusente = 1;
        return r;
      }
      // The first form does not exceed the total, so it is entered whole, less its fee. A form
      // with days falls due that many days from today and stays open; one without is settled
      // today.
      if (total >= p1 && e.Pagamento[1] > 0 && total > 0) {
        corrente = 1;
        const double liquido = liquidoEfetivar(f, e.Pagamento[1]);
        if (f.Dias >= 1)
          r.Linhas.push_back(ParcelaMesa(e.Hoje.addDays(f.Dias), liquido, QDate(), e.Forma[1],
                                             documentoEfetivar(e.Numero, 1), conta(f), e.Doc, kVistaEfetivar));
        else
          r.Linhas.push_back(ParcelaMesa(e.Hoje, liquido, e.Hoje, e.Forma[1], documentoEfetivar(e.Numero, 1),
                                             conta(f), e.Doc, kVistaEfetivar));
      } else {
        // The first form alone exceeds the total, or the total is 0: the line takes the total, not
        // what was handed over. With 100 given for 80 it is 80, and the number stays at F00.
        r.Linhas.push_back(ParcelaMesa(e.Hoje, r2Efetivar(total), e.Hoje, e.Forma[1],
                                           documentoEfetivar(e.Numero, 0), conta(f), e.Doc, kVistaEfetivar));
      }
    }
  }
  // Forms 2 to 4: post-dated start, days, cheques.
  for (int i = 2; i <= 12; ++i) {
    // Skipped before `corrente` moves, so an unused slot leaves no gap in the document numbers.
    if (!FormaUsada(e.Pagamento[i]) || e.Forma[i].isEmpty()) continue;
    const TFormaMesa f = buscar(e.Forma[i]);
    if (!f.Existe) {
      r.FormaAusente = i;
      return r;
    }
    ++corrente;
    const QString documento = documentoEfetivar(e.Numero, corrente);
    const double liquido = liquidoEfetivar(f, e.Pagamento[i]);
    if (i <= 4) {
      const QDate inicio = e.Contagem[i];
      // Three cases, in this order. A start date other than today is itself the due date, the
      // form's days are not added, and the line stays open. From today, a form with days falls due
      // after them, also open. What is left counts as paid today.
      if (inicio != e.Hoje)
        r.Linhas.push_back(ParcelaMesa(inicio, i == 2 ? liquido : r2Efetivar(e.Pagamento[i]), QDate(), e.Forma[i],
                                           documento, conta(f), referencia(), kRefEfetivar));
      else if (f.Dias >= 1)
        r.Linhas.push_back(ParcelaMesa(inicio.addDays(f.Dias), liquido, QDate(), e.Forma[i], documento, conta(f),
                                           referencia(), kRefEfetivar));
      else
        r.Linhas.push_back(ParcelaMesa(e.HojeComputador, liquido, e.Hoje, e.Forma[i], documento, conta(f),
                                           referencia(), kRefEfetivar));
      // Moves on only after a slot that wrote a line: with cheque 150 and slots 2 and 4 used, they
      // carry 150 and 151.
      if (cheque >= 1) ++cheque;
    } else {
      // Slots 5 to 12 have no start date, days or cheque: their lines are left open and carry no
      // reference.
      r.Linhas.push_back(
          ParcelaMesa(e.HojeComputador, liquido, QDate(), e.Forma[i], documento, conta(f), QString(), kRefEfetivar));
    }
  }
  return r;
}

// The suffix here is the slot's own number, so slot 3 is "-F03" even when slot 2 is empty. The
// installments above count used forms instead, and the two numbers can differ for the same
// payment.
std::vector<TLinhaCaixaMesa> LinhasCaixaMesa(const TEntradaCaixaMesa& e) {
  std::vector<TLinhaCaixaMesa> r;
  // In `Food` mode only the first four slots are read, both for the sums and for the entries.
  const int n = e.Food ? 4 : 12;
  const auto sufixo = [](int i) { return QStringLiteral("-F") + N::ZerosEsquerda(i, 2); };
  if (FormaUsada(e.Pagamento[1])) {
    double soma = 0;
    bool outras = false;
    for (int i = 1; i <= n; ++i) soma += e.Pagamento[i];
    for (int i = 2; i <= n; ++i) outras = outras || (e.Pagamento[i] > 0 && !e.Forma[i].isEmpty());
    soma = r2Efetivar(soma);
    TLinhaCaixaMesa l{sufixo(1), e.Forma[1], 0, std::nullopt};
    // More was paid than is due. With other forms the first gives up the change: 80 in cash and 50
    // by card for 100, with 30 of change, enters 50. Alone it enters the amount due: 120 for 100
    // enters 100.
    if (soma > e.Devido) {
      // The change keeps the shop's decimals: the cash entry is what the
      // first form kept, the fiscal record its amount to the centavo.
      const double v = outras ? r2Efetivar(e.Pagamento[1]) - e.Troco : r2Efetivar(e.Devido);
      l.Paf = r2Efetivar(v);
      l.Valor = v;
    } else if (e.Pagamento[1] > e.Devido) {
      l.Paf = r2Efetivar(e.Pagamento[1]);
      l.Valor = r2Efetivar(e.Pagamento[1] - e.Troco);
    } else {
      l.Paf = l.Valor = r2Efetivar(e.Pagamento[1]);
    }
    r.push_back(l);
  }
  // Change comes out of slot 1 only; the other forms enter with their rounded amount.
  for (int i = 2; i <= n; ++i)
    if (FormaUsada(e.Pagamento[i])) r.push_back({sufixo(i), e.Forma[i], r2Efetivar(e.Pagamento[i]), r2Efetivar(e.Pagamento[i])});
  // The tip takes number 00, which no slot uses, and has no fiscal amount.
  if (!e.Food && FormaUsada(e.Repique)) r.push_back({sufixo(0), QStringLiteral("REPIQUE"), e.Repique, std::nullopt});
  return r;
}

// The service absorbs what is missing from the payment. Service 10 on a total of 110 with 105
// handed over becomes 5; with 95 it would be -5, and the empty result says that the service cannot
// cover it.
std::optional<double> ServicoAbatido(double servico, double total, double entregue) {
  const double novo = r2Efetivar(servico - (total - entregue));
  if (novo < 0) return std::nullopt;
  return novo;
}

std::optional<double> ComissaoDoServico(double totalVenda, double itens) {
  // Written as "not above zero", the tests also turn away a NaN, and the second keeps the division
  // from having a zero below it. A sale of 110 with items of 100 gives 10.
  if (!(totalVenda - itens > 0) || !(itens > 0)) return std::nullopt;
  return (totalVenda - itens) * 100 / itens;
}

TSaida CarimboSaida(const QString& observacao, const QDateTime& agora) {
  TSaida s;
  const QString carimbo = QStringLiteral("Saida:[") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                          QLatin1Char(']');
  if (observacao.contains(QLatin1String("Saida"))) {
    // A note already stamped with an exit keeps its text up to the first bracket and gets the new
    // stamp after it, so repeated exits do not pile up. This relies on the first `]` closing the
    // stamp that stands before the exit one.
    const int fecha = observacao.indexOf(QLatin1Char(']'));
    s.Observacao = observacao.left(fecha + 1) + carimbo;
  } else {
    s.Observacao = observacao + carimbo;
  }
  // The entry time is expected at index 9, and its 19 characters are the length of this format.
  // When they do not form a date, `Minutos` is not assigned.
  const QDateTime entrada = QDateTime::fromString(observacao.mid(9, 19), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  // Whole minutes, so 59 seconds count as 0. An entry later than `agora` also gives 0 instead of a
  // negative stay.
  if (entrada.isValid()) s.Minutos = std::max<qint64>(0, entrada.secsTo(agora) / 60);
  return s;
}

QString LinhaLancamento(const QString& forma, double valor) {
  const QString nome = semAcentoEfetivar(forma);
  // A name of more than 30 letters gets no padding and is not cut, so its amount moves to the
  // right.
  const int brancos = std::max<int>(0, 30 - int(nome.trimmed().size()));
  return nome + QString(brancos, QLatin1Char(' ')) + QLatin1Char(' ') + N::TextoAgrupado(valor, 2, 18);
}

// The positions matter to the two functions that slice this list: with `Topo` as margin, the table
// is at index Topo + 4, the operator at Topo + 5 and the first payment at Topo + 11. A line added
// or removed above the payments must be matched in both.
QStringList LinhasComprovante(const TComprovante& c) {
  QStringList l;
  for (int i = 0; i <= c.Topo; ++i) l << QString();
  l << QString() << kTracos;
  l << QStringLiteral("Data    :") + c.Data + QStringLiteral("  Hora : ") + c.Hora;
  l << QStringLiteral("Mesa:") + c.Mesa + QStringLiteral("        Garcom:") + ColunasTexto::Cortar(semAcentoEfetivar(c.Garcom), 18, ColunasTexto::Conteudo::Texto);
  l << QStringLiteral("Operador:") + ColunasTexto::Cortar(semAcentoEfetivar(c.Operador).trimmed(), 43, ColunasTexto::Conteudo::Texto);
  l << QStringLiteral("Numero Venda:") + c.Numero;
  l << QStringLiteral("Total da Mesa :") + c.Total;
  l << kTracos << QStringLiteral("Forma de Pagamento                 R$ Valor     ") << kTracos;
  for (const TLinhaComprovante& x : c.Lancamentos) l << LinhaLancamento(x.Forma, x.Valor);
  // Either way this ends with a dash line, so the payment list is closed off even without a tip.
  if (c.Repique > 0)
    l << kTracos << QStringLiteral("Repique:") + c.RepiqueTexto << kTracos;
  else
    l << kTracos;
  if (c.Troco > 0) l << kTracos << QStringLiteral("Troco:") + N::TextoAgrupado(c.Troco, 2, 18) << kTracos;
  if (c.ContraVale > 0)
    l << kTracos << QStringLiteral("Contra Vale:") + N::TextoAgrupado(c.ContraVale, 2, 18) << kTracos;
  // These Rodape + 1 lines must stay last: the other two receipts drop exactly that many from the
  // end.
  for (int i = 0; i <= c.Rodape; ++i) l << QString();
  return l;
}

// Rewrites the head with control codes and takes the rest from the plain receipt. The date comes
// from `hoje` and not from `c.Data`, while the hour is still the receipt's own.
QStringList LinhasComprovanteRaw(const TComprovante& c, const QString& hoje) {
  const QChar si(15), so(14), dc4(20);
  const QStringList buffer = LinhasComprovante(c);
  // The buffer: the top margin and one more line, the dash line, the date,
  // the table, then the operator on.
  const int operador = c.Topo + 5;
  QStringList l;
  for (int i = 0; i <= c.Topo; ++i) l << QStringLiteral(" ");
  l << QString(si) + QLatin1Char(' ') << kTracos;
  l << QString(dc4) + QStringLiteral("Data    :") + hoje + QStringLiteral("  Hora : ") + c.Hora;
  l << QString(so) + QStringLiteral("Mesa:") + c.Mesa + dc4 + QStringLiteral("        Garcom:") +
           ColunasTexto::Cortar(semAcentoEfetivar(c.Garcom), 18, ColunasTexto::Conteudo::Texto);
  // Operator, sale, total and the form header.
  l << buffer.mid(operador, 6);
  // The six lines skipped are operator, sale, total, dashes, heading and dashes.
  const int lancamentos = operador + 6;
  for (int i = 0; i < int(c.Lancamentos.size()); ++i) l << QString(dc4) + buffer.value(lancamentos + i);
  // The tip, change and voucher blocks, then the bottom margin.
  const QStringList resto = buffer.mid(lancamentos + int(c.Lancamentos.size()));
  // The plain bottom margin is cut off here, since the loop below adds one made of single blanks.
  l << resto.mid(0, resto.size() - (c.Rodape + 1));
  for (int i = 0; i <= c.Rodape; ++i) l << QStringLiteral(" ");
  return l;
}

QStringList LinhasComprovanteProcomp(const TComprovante& c, const QString& hoje) {
  const QStringList buffer = LinhasComprovante(c);
  // With a top margin of 2 these are 6 and 13: the seven lines between them run from the table to
  // the dashes under the heading.
  const int mesa = c.Topo + 4, lancamentos = c.Topo + 11;
  const int n = int(c.Lancamentos.size());
  QStringList l;
  l << kTracos << QStringLiteral("Data    :") + hoje + QStringLiteral("  Hora : ") + c.Hora;
  l << buffer.mid(mesa, lancamentos - mesa) << QString();
  l << buffer.mid(lancamentos, n) << QString();
  const QStringList resto = buffer.mid(lancamentos + n);
  // Leaves out the bottom margin of the plain receipt; two empty lines take its place whatever
  // `Rodape` says.
  l << resto.mid(0, resto.size() - (c.Rodape + 1)) << QString() << QString();
  return l;
}

bool ModeloBematechTermico(const QString& papel) {
  static const QStringList modelos{QStringLiteral("Bematech - MP4000TH"), QStringLiteral("Bematech - MP4200TH"),
                                   QStringLiteral("Bematech - MP2100TH"), QStringLiteral("Bematech - MP20MI")};
  // The whole name must match, capitals included.
  return modelos.contains(papel);
}

QStringList LinhasContraVale(const TContraVale& v) {
  const QChar si(15), so(14), dc2(18), dc4(20), esc(27);
  QStringList l;
  for (int i = 0; i <= v.Topo; ++i) l << QStringLiteral(" ");
  l << QString(si) + QLatin1Char(' ');
  l << QString(dc2) + dc4;
  // The name prints in double width, hence at most 25 letters. DC2 and DC4 at the end bring normal
  // print back for the address lines.
  l << QString(esc) + si + esc + so + ColunasTexto::Cortar(semAcentoEfetivar(v.Empresa), 25, ColunasTexto::Conteudo::Texto) + dc2 + dc4;
  for (const QString& endereco : {v.Endereco1, v.Endereco2}) {
    // Cut to 48 before centring, so the count of blanks below cannot be negative.
    const QString t = ColunasTexto::Cortar(semAcentoEfetivar(endereco), 48, ColunasTexto::Conteudo::Texto);
    l << QString((48 - int(t.size())) / 2, QLatin1Char(' ')) + t;
  }
  l << kTracos;
  l << QString(dc4) + QStringLiteral("Data    :") + v.Data + QStringLiteral("  Hora : ") + v.Hora;
  l << QStringLiteral("Operador:") + ColunasTexto::Cortar(semAcentoEfetivar(v.Operador).trimmed(), 43, ColunasTexto::Conteudo::Texto);
  l << QStringLiteral("Numero Venda:") + v.Numero;
  l << kTracos;
  l << QString(so) + QStringLiteral("  Contra Vale R$ ") + N::TextoAgrupado(v.Valor, 2, 18);
  // DC4 opens this line to end the double width that SO began on the amount above.
  l << QString(dc4) + kTracos;
  for (int i = 0; i <= v.Rodape; ++i) l << QStringLiteral(" ");
  return l;
}

// One ticket per whole unit, with a small tolerance for floating-point noise: 1.9996 gives 2,
// while 2.4, 0 and negative quantities give none.
int TicketsDaQuantidade(double qtde) {
  const double inteiro = std::round(qtde);
  if (std::abs(qtde - inteiro) > 0.0005 || inteiro < 1) return 0;
  return int(inteiro);
}

QString LinhaCaixa47(const QString& texto) {
  return QLatin1Char('|') + ColunasTexto::Esquerda(texto, 47, ColunasTexto::Conteudo::Texto) + QLatin1Char('|');
}

namespace {

// 49 columns with its two bars, the same frame as LinhaCaixa47 makes around a text.
const QString kFundo47 = QLatin1Char('|') + QString(47, QLatin1Char('_')) + QLatin1Char('|');

// The same codes as the company line of the voucher: SI and SO with the escape prefix before the
// text, DC2 and DC4 after it. The text must already be cut, as nothing here limits its length.
QString destaqueEfetivar(const QString& texto) {
  const QChar esc(27);
  return QString(esc) + QChar(0x0F) + esc + QChar(0x0E) + texto + QChar(0x12) + QChar(0x14);
}

}  // namespace

QStringList LinhasTicketProduto(const TTicket& t) {
  QStringList l;
  // Topo + 2 blank lines, the same top margin that LinhasIngresso reaches with its loop and one
  // more line.
  for (int i = 0; i < t.Topo + 2; ++i) l << QStringLiteral(" ");
  l << QLatin1Char(' ') + destaqueEfetivar(ColunasTexto::Cortar(semAcentoEfetivar(t.Empresa), 30, ColunasTexto::Conteudo::Texto));
  l << QLatin1Char(' ') + QString(47, QLatin1Char('_')) + QLatin1Char(' ');
  l << QStringLiteral("|    ") + t.Numero + QStringLiteral(" - ") + t.DataHora + QStringLiteral("          |");
  l << kFundo47;
  l << QString(10, QLatin1Char(' ')) + destaqueEfetivar(QStringLiteral("V A L E"));
  l << QString(50, QLatin1Char(' '));
  l << QLatin1Char(' ') + destaqueEfetivar(ColunasTexto::Cortar(t.Descricao, 30, ColunasTexto::Conteudo::Texto));
  l << QLatin1Char(' ') + QString(47, QLatin1Char('_')) + QLatin1Char(' ');
  l << LinhaCaixa47(QStringLiteral("  Vale um item. Apresente no balcao."));
  l << kFundo47;
  for (int i = 0; i < t.Rodape + 1; ++i) l << QStringLiteral(" ");
  return l;
}

QStringList LinhasIngresso(const TTicket& t) {
  QStringList l;
  for (int i = 0; i <= t.Topo; ++i) l << QStringLiteral(" ");
  l << QStringLiteral(" ");
  l << QLatin1Char(' ') + destaqueEfetivar(ColunasTexto::Cortar(semAcentoEfetivar(t.Empresa), 30, ColunasTexto::Conteudo::Texto));
  l << kFundo47;
  l << QStringLiteral("|    ") + t.Numero + QStringLiteral(" - ") + t.DataHora + QStringLiteral("          |");
  l << kFundo47;
  l << QString(13, QLatin1Char(' ')) + destaqueEfetivar(QStringLiteral("I N G R E S S O"));
  l << QString(50, QLatin1Char(' '));
  l << QLatin1Char(' ') + destaqueEfetivar(ColunasTexto::Cortar(t.Descricao, 30, ColunasTexto::Conteudo::Texto));
  l << QLatin1Char(' ') + QString(47, QLatin1Char('_')) + QLatin1Char(' ');
  // Both fiscal lines are printed even when empty, so the ticket keeps the same number of lines.
  l << LinhaCaixa47(t.Fiscal01) << LinhaCaixa47(t.Fiscal02);
  l << kFundo47;
  l << LinhaCaixa47(QStringLiteral("            Varnel - Restaurante")) << kFundo47;
  for (int i = 0; i <= t.Rodape; ++i) l << QStringLiteral(" ");
  return l;
}

}  // namespace EfetivarPagamento
