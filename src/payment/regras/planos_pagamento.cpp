/*
 * Splits a document total into planned instalment rows, one function per payment way: cash,
 * customer account, pre-dated and card. A plan first checks the typed fields and, when one fails,
 * returns a Recusa that names the field to correct; otherwise it fills Linhas through one shared
 * row builder. Amounts are cut down and the last instalment takes what is left. ConferirParcela
 * later checks a single row and may fill in its payment and card fee.
 */
#include "payment/regras/planos_pagamento.h"

#include <QStringList>

#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace {

using N = RotinasNumero;

QString nn(qint64 k) { return N::ZerosEsquerda(k, 2); }

// Cuts instead of rounding so that equal instalments cannot add up to more than the amount being
// split; the plans put the difference on the last one.
double cortar(double x) { return N::TruncaDecimais(x); }

// A row with the values every plan shares.
TParcela linha(const TBasePlano& b, const QDate& vencimento, double valor, bool paga, const QString& forma,
               const QString& documento, const QString& numero, const QString& historico) {
  TParcela p;
  p.Cliente = b.Cliente;
  p.Vencimento = vencimento;
  p.ValorPrevisto = valor;
  // An unpaid row keeps its payment date and ValorReal unset. TipoTituloParcela reads ValorReal
  // above 0 as settled, so this flag ends up choosing the kind of ledger title.
  if (paga) {
    p.Pagamento = vencimento;
    p.ValorReal = valor;
  }
  p.Forma = forma;
  p.Documento = documento;
  p.ClienteConta = b.Conta;
  p.NumeroDocumento = numero;
  p.Historico = historico;
  p.CustoPrincipal = b.Principal;
  p.CustoSecundario = b.Secundario;
  p.Nf = b.Nf;
  return p;
}

// Number "123" and k = 1 give "123-F01". The plans pass k already shifted by one when an entry row
// holds F01.
QString documento(const TBasePlano& b, qint64 k) { return b.Numero + QStringLiteral("-F") + nn(k); }

TRecusaPlano recusa(const QString& texto, const QString& campo) { return TRecusaPlano{texto, campo, {}, {}}; }

// Fills CampoData besides the text, which sets an unreadable date apart from a plain refusal built
// by recusa.
TRecusaPlano dataInvalida(const QString& nome, const QString& campo) {
  TRecusaPlano r;
  r.Texto = nome;
  r.Campo = campo;
  r.CampoData = nome;
  return r;
}

// A day field counts when it holds a whole number above 0.
bool conta(const QString& texto) { return N::TextoParaInteiro(texto) > 0; }

const QString kSemForma = QStringLiteral(", você não definiu a Forma de Pagamento, Por Favor Verifique !!!");
const QString kPreenchaData =
    QStringLiteral(", Preencha a Data do Primeiro Pagamento pois existe um Valor de Entrada !!!");

// The due date of an instalment by the count plan.
QDate vencimentoContagem(const QDate& inicio, int i, int frequencia, bool mensal) {
  // The first instalment has i = 1, so it falls one whole period after the start date, not on it.
  if (!mensal) return inicio.addDays(qint64(i) * frequencia);
  int ano = inicio.year(), mes = inicio.month();
  for (int k = 0; k < i; ++k) {
    if (++mes > 12) {
      mes = 1;
      ++ano;
    }
  }
  // The day that does not exist in the month falls back by one, two or three.
  for (int dia = inicio.day(); dia >= inicio.day() - 3; --dia) {
    // The search begins at the start date's own day for each instalment. From 31/01 the first one
    // tries 31, 30 and 29 before settling on 28/02 in a common year, and the second is back on
    // 31/03.
    const QDate d(ano, mes, dia);
    if (d.isValid()) return d;
  }
  return QDate(ano, mes, 1).addMonths(1).addDays(-1);
}

}  // namespace

// The slashes and underscores of an empty input mask do not count as typed text, so "__/__/____"
// is blank.
bool CampoEmBranco(const QString& texto) {
  QString t = texto;
  t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
  return t.trimmed().isEmpty();
}

// Gives a null date both for a blank field and for an unreadable one. Callers that treat the two
// differently have to ask CampoEmBranco first.
QDate LerDataCampo(const QString& texto) {
  if (CampoEmBranco(texto)) return {};
  QDate d;
  if (!RotinasValidacao::LeData(texto.trimmed(), &d)) return {};
  return d;
}

TResultadoPlano PlanoAVista(const TBasePlano& b, const QString& forma, const QString& chequeBanco) {
  TResultadoPlano r;
  if (forma.trimmed().isEmpty()) {
    r.Recusa = recusa(kSemForma, QStringLiteral("CbForma"));
    return r;
  }
  // The single row is due and paid today for the whole total, so it is posted as already settled.
  r.Linhas.push_back(linha(b, b.Hoje, b.Total, true, forma, documento(b, 1), chequeBanco,
                           QStringLiteral("Pg a Vista Ref.:") + b.Numero));
  return r;
}

TResultadoPlano PlanoContaCliente(const TBasePlano& b, const QString& forma, const QString& chequeBanco) {
  TResultadoPlano r;
  if (forma.trimmed().isEmpty()) {
    r.Recusa = recusa(kSemForma, QStringLiteral("CbFormaCc"));
    return r;
  }
  // The row stays unpaid and carries the same "C.CLIENTE" document that TituloContaCliente gives
  // the merged title.
  r.Linhas.push_back(linha(b, b.Hoje, b.Total, false, forma, QStringLiteral("C.CLIENTE"), chequeBanco,
                           QStringLiteral("Pag. Conta Cliente, Ref.:") + b.Numero));
  return r;
}

// Checks the fields, then takes the first plan that applies: a number of instalments at a fixed
// interval or monthly, then the typed day fields, then one single row. The count plan returns
// before the day fields are looked at, so days typed beside it have no effect.
TResultadoPlano PlanoPreDatado(const TBasePlano& b, const TCamposPreDatado& c) {
  TResultadoPlano r;
  const double T = b.Total;
  // A blank entry date is accepted at this point and read as today further down; just a typed text
  // that is no date is refused.
  if (!CampoEmBranco(c.DataEntrada) && !LerDataCampo(c.DataEntrada).isValid()) {
    r.Recusa = dataInvalida(QStringLiteral("a data do Primeiro Pagamento"), QStringLiteral("DataEntrada"));
    return r;
  }
  if (!c.Juros.trimmed().isEmpty() && !RotinasValidacao::LeValor(c.Juros.trimmed())) {
    TRecusaPlano e;
    e.Texto = e.CampoNumero = QStringLiteral("o Valor do Juros");
    e.Campo = QStringLiteral("juros");
    r.Recusa = e;
    return r;
  }
  const double E = N::TextoParaValor(c.Entrada);
  // Is 1 when there is an entry, and is added to the instalment index so that the entry keeps F01
  // and the first instalment becomes F02.
  const int e = E > 0 ? 1 : 0;
  if (c.FormaEntrada.trimmed().isEmpty() && E > 0) {
    r.Recusa = recusa(QStringLiteral(", você não definiu a forma de pagamento da entrada, por favor verifique !!!"),
                      QStringLiteral("CbFormaEntrada"));
    return r;
  }
  if (c.FormaParcela.trimmed().isEmpty()) {
    r.Recusa = recusa(QStringLiteral(", você não definiu a forma de pagamento das parcelas, por favor verifique !!!"),
                      QStringLiteral("CbFormaParcela"));
    return r;
  }
  if (E > T) {
    r.Recusa = recusa(QStringLiteral(", o valor do primeiro pagamento está maior que o valor Total, verifique."),
                      QStringLiteral("Entrada"));
    return r;
  }
  // The rate is only handed back in the result. The rows built here hold amounts without interest.
  r.Juros = N::TextoParaValor(c.Juros);
  // The entry date may be left blank when no plan needs it: today then.
  const QDate dataEntrada = LerDataCampo(c.DataEntrada).isValid() ? LerDataCampo(c.DataEntrada) : b.Hoje;
  const QString formaParcelaOuEntrada = c.FormaParcela.trimmed().isEmpty() ? c.FormaEntrada : c.FormaParcela;
  const bool entradaFutura = dataEntrada > b.Hoje;

  const int n = int(N::TextoParaInteiro(c.QtdeParcelas));
  const int f = int(N::TextoParaInteiro(c.Frequencia));
  // A frequency of 0 is accepted when the plan goes month by month, because the interval in days
  // is not used then.
  if (n > 0 && (f > 0 || c.IncrementarMes)) {
    const QDate inicio = LerDataCampo(c.DataContagem);
    if (!inicio.isValid()) {
      r.Recusa = dataInvalida(QStringLiteral("a data Inicial da Contagem"), QStringLiteral("DataContagem"));
      return r;
    }
    if (E > 0) {
      if (entradaFutura)
        r.Linhas.push_back(linha(b, dataEntrada, E, false, c.FormaEntrada, documento(b, 1), QString(),
                                 QStringLiteral("Pag. entrada, Ref.:") + b.Numero));
      else
        r.Linhas.push_back(linha(b, dataEntrada, E, true, formaParcelaOuEntrada, documento(b, 1), QString(),
                                 QStringLiteral("Pag. entrada Ref.:") + b.Numero));
    }
    // With a cut at two decimals, 100 in 3 gives p = 33,33 and resto = 0,01, so the rows are
    // 33,33, 33,33 and 33,34. The remainder must be taken from the cut p, or the rows would not
    // add up to the total.
    const double p = cortar((T - E) / n);
    const double resto = T - E - n * p;
    for (int i = 1; i <= n; ++i)
      r.Linhas.push_back(linha(b, vencimentoContagem(inicio, i, f, c.IncrementarMes), i == n ? p + resto : p, false,
                               c.FormaParcela, documento(b, i + e), QString(),
                               QStringLiteral("Pag. Pré, Prestação ") + nn(i + e) + QLatin1Char('/') + nn(n + e) +
                                   QStringLiteral(" Ref.:") + b.Numero));
    return r;
  }

  // Stays 0 when the entry covers the total, so typed days create no instalments with nothing left
  // to split.
  int m = 0;
  if (T > E)
    for (const QString& dias : c.P)
      if (conta(dias)) ++m;
  // Without instalments the entry date becomes the due date of the single row below, so here it
  // may not be left blank.
  if (m == 0 && E > 0 && CampoEmBranco(c.DataEntrada)) {
    r.Recusa = recusa(kPreenchaData, QStringLiteral("DataEntrada"));
    return r;
  }
  if (m > 0) {
    const double R = T - E;
    if (E > 0)
      r.Linhas.push_back(linha(b, dataEntrada, E, true, formaParcelaOuEntrada, documento(b, 1), QString(),
                               QStringLiteral("Pag. à vista entrada Ref.:") + b.Numero));
    const QDate inicio = LerDataCampo(c.DataContagem);
    // The entry row may already be in Linhas when this refuses, so a caller has to look at Recusa
    // before using the rows.
    if (!inicio.isValid()) {
      r.Recusa = dataInvalida(QStringLiteral("a data Inicial da Contagem"), QStringLiteral("DataContagem"));
      return r;
    }
    double p = R, ultima = R;
    // A lone instalment takes the rest uncut. For 100 in 3, p is 33,33 and the last is 100 - 66,66
    // = 33,34.
    if (m != 1) {
      p = cortar(R / m);
      ultima = R - cortar((m - 1) * p);
    }
    QDate vencimento = inicio;
    for (int i = 1; i <= m; ++i) {
      // Days are counted from the start date, not from the previous instalment: 30, 60 and 90
      // typed give due dates 30, 60 and 90 days after it.
      if (!c.P[i - 1].trimmed().isEmpty()) vencimento = inicio.addDays(N::TextoParaInteiro(c.P[i - 1]));
      r.Linhas.push_back(linha(b, vencimento, i == m ? ultima : p, false, c.FormaParcela, documento(b, i + e),
                               QString(),
                               QStringLiteral("Pag. Pré, Prestação ") + nn(i + e) + QLatin1Char('/') + nn(m) +
                                   QStringLiteral(" Ref.:") + b.Numero));
    }
    return r;
  }

  // Reached when neither the count nor the day fields gave instalments: one row is written, and
  // with no entry it is the whole total, unpaid, due on the entry date.
  const QString preDatado = QStringLiteral("Pag. pré datado Ref.:") + b.Numero;
  if (E <= 0)
    r.Linhas.push_back(linha(b, dataEntrada, T, false, formaParcelaOuEntrada, documento(b, 1), QString(), preDatado));
  else if (entradaFutura)
    r.Linhas.push_back(linha(b, dataEntrada, T, false, c.FormaEntrada, documento(b, 1), QString(), preDatado));
  else
    r.Linhas.push_back(linha(b, dataEntrada, T, true, c.FormaEntrada, documento(b, 1), QString(),
                             QStringLiteral("Pag. à vista Ref.:") + b.Numero));
  return r;
}

// Treats the rate as monthly and spreads it over the days of the month of the due date. For 100 at
// 3, due 30 days ahead in a 30-day month, it is 100 * (30 * 0,1 / 100 + 1) = 103. A null due date
// or a rate of 0 or less returns the value unchanged.
double ValorComJuros(double valor, const QDate& vencimento, const QDate& hoje, double juros) {
  if (!vencimento.isValid() || juros <= 0) return valor;
  const double dias = double(hoje.daysTo(vencimento));
  const double diasMes = RotinasData::UltimoDiaMes(vencimento);
  return valor * (dias * (juros / diasMes) / 100 + 1);
}

// Handles the entry first and the instalments after it, so the entry row is already in the result
// while the instalment fields are being checked. The rede lookup may be an empty function; it is
// tested before each call.
TResultadoPlano PlanoCartao(const TBasePlano& b, const TCamposCartao& c, const BuscaRede& rede) {
  TResultadoPlano r;
  const double T = b.Total;
  const double E = N::TextoParaValor(c.ValorEntrada);
  const int e = E > 0 ? 1 : 0;
  if (E > 0) {
    if (c.FormaEntrada.trimmed().isEmpty()) {
      r.Recusa = recusa(QStringLiteral(", você não definiu a Forma de Pagamento da Entrada, Por Favor Verifique !!!"),
                        QStringLiteral("CartaoPreEntrada"));
      return r;
    }
    if (E > T) {
      r.Recusa = recusa(
          QStringLiteral(", o valor da entrada não pode ser maior que o valor Total. Por Favor Verifique !!!"),
          QStringLiteral("ValorEntradaCartao"));
      return r;
    }
    if (CampoEmBranco(c.DataEntrada)) {
      r.Recusa = recusa(kPreenchaData, QStringLiteral("DataEntradaCartao"));
      return r;
    }
    const QDate dataEntrada = LerDataCampo(c.DataEntrada);
    if (!dataEntrada.isValid()) {
      r.Recusa = dataInvalida(QStringLiteral("a data do Primeiro Pagamento"), QStringLiteral("DataEntradaCartao"));
      return r;
    }
    if (c.NumeroCartao.trimmed().isEmpty()) {
      r.Recusa = recusa(QStringLiteral(", informe o Número e o Vencimento do Cartão !!!"),
                        QStringLiteral("NumeroCartaoPre"));
      return r;
    }
    const QString historico = QStringLiteral("Ent Ct Pré Ref.:") + b.Numero;
    // An entry below the total is a row of its own, paid when its date is today or earlier. Since
    // a larger entry was refused above, the other branch means the entry equals the total.
    if (E < T) {
      r.Linhas.push_back(linha(b, dataEntrada, E, dataEntrada <= b.Hoje, c.FormaEntrada, documento(b, 1), QString(),
                               historico));
    } else {
      // The card then pays everything at once: the row is due after the network's days and reduced
      // by its fee. A total of 200 with a fee of 2,5 and 30 days gives 195, unpaid, due 30 days
      // from today.
      const TRedeCartao f = rede ? rede(c.FormaEntrada).value_or(TRedeCartao{}) : TRedeCartao{};
      r.Linhas.push_back(linha(b, b.Hoje.addDays(f.Dias), T * (1 - f.Administracao / 100), false, c.FormaEntrada,
                               documento(b, 1), c.NumeroCartao, QStringLiteral("Pg Cartão Ref.:") + b.Numero));
    }
  }
  int m = 0;
  if (T > E)
    for (const QString& dias : c.P)
      if (conta(dias)) ++m;
  if (m > 0) {
    if (c.NomeCartao.trimmed().isEmpty()) {
      r.Recusa = recusa(QStringLiteral(", informe o nome do Cartão  !!!"), QStringLiteral("NomeCartaoPre"));
      return r;
    }
    if (CampoEmBranco(c.DataContagem)) {
      r.Recusa = recusa(QStringLiteral(", a data inicial da contagem não pode ficar em branco !!!"),
                        QStringLiteral("DataContagemCartao"));
      return r;
    }
    const QDate inicio = LerDataCampo(c.DataContagem);
    if (!inicio.isValid()) {
      r.Recusa = dataInvalida(QStringLiteral("a data inicial da contagem"), QStringLiteral("DataContagemCartao"));
      return r;
    }
    const std::optional<TRedeCartao> achada = rede ? rede(c.NomeCartao) : std::nullopt;
    // An unknown card does not stop the plan. The notice goes to Avisos, not Recusa, and the
    // instalments are built with a fee of 0.
    if (!achada) {
      TRecusaPlano aviso = recusa(QStringLiteral(", Nome de Cartão Não Encontrado, Por Favor Verifique !!!"),
                                  QStringLiteral("NomeCartaoPre"));
      aviso.SoInforma = true;
      r.Avisos.push_back(aviso);
    }
    const double F = achada ? achada->Administracao : 0;
    double p = cortar((T - E) / m);
    // Rounded because the test on the last row asks for resto > 0, which the noise of the
    // subtraction could otherwise meet.
    const double resto = N::Arredondar(3, T - E - m * p);
    // The fee comes off after the remainder is known. For 100 in 3 with a fee of 3 and a cut at
    // two decimals, p goes from 33,33 to 32,33 and resto is 0,01, so the last row is 32,34. Taking
    // the fee off first would turn the whole fee into remainder and put it back on the last row.
    p = cortar((1 - F / 100) * p);
    const QDate inicioPre = LerDataCampo(c.DataContagemPre).isValid() ? LerDataCampo(c.DataContagemPre) : inicio;
    QDate vencimento = inicioPre;
    for (int i = 1; i <= m; ++i) {
      if (!c.P[i - 1].trimmed().isEmpty()) vencimento = inicio.addDays(N::TextoParaInteiro(c.P[i - 1]));
      r.Linhas.push_back(linha(b, vencimento, i == m && resto > 0 ? p + resto : p, false, c.NomeCartao,
                               documento(b, i + e), c.NumeroCartao,
                               QStringLiteral("Ct Pré Parcela ") + nn(i + e) + QLatin1Char('/') + nn(m) +
                                   QStringLiteral(" Ref.:") + b.Numero));
    }
    return r;
  }
  if (T > E) {
    TRecusaPlano fim = recusa(QStringLiteral(", o valor da Entrada está menor que o do Total da Compra, e não existe "
                                             "dados em P1,P2,P3... para distribuir o restante, Verifique !!!"),
                              QStringLiteral("CartaoP1"));
    fim.Esvaziar = true;
    // The entry row added earlier is dropped, so this refusal returns no rows; Esvaziar marks it
    // for the caller.
    r.Linhas.clear();
    r.Recusa = fim;
  }
  return r;
}

// Checks one row and may change it, returning the first refusal found or nothing when the row
// passes. Changes made before a refusal stay in the row. An empty contaExiste skips the account
// check.
std::optional<TRecusaPlano> ConferirParcela(TParcela& l, const QDate& hoje,
                                            const std::function<bool(const QString&)>& contaExiste,
                                            bool cartaoConfigurado, const BuscaRede& rede) {
  if (!l.ClienteConta.trimmed().isEmpty() && contaExiste && !contaExiste(l.ClienteConta))
    return recusa(QStringLiteral(", conta corrente não cadastrada !!!"), QStringLiteral("ClienteConta"));
  if (l.Conciliado != QLatin1String("SIM") && l.Conciliado != QStringLiteral("NÃO"))
    return recusa(QStringLiteral(", conciliado tem que ser (Sim ou Não) !!!"), QStringLiteral("Conciliado"));
  if (l.Conciliado == QLatin1String("SIM") && !l.Paga())
    return recusa(QStringLiteral(", conciliado (Sim) tem que ter data de pagamento !!!"), QStringLiteral("Conciliado"));
  // Cash already due counts as received: the row is paid on its due date for the planned value. A
  // cash row due after today is left open.
  if (l.Forma == QLatin1String("DINHEIRO") && l.Vencimento.isValid() && l.Vencimento <= hoje) {
    l.Pagamento = l.Vencimento;
    l.ValorReal = l.ValorPrevisto;
  }
  if (!l.Vencimento.isValid())
    return recusa(QStringLiteral(", a data de vencimento não pode ficar em branco !!!"), QStringLiteral("DaTaVencimento"));
  if (l.ValorPrevisto == 0)
    return recusa(QStringLiteral(", o valor previsto não pode ficar zerado !!!"), QStringLiteral("ValorPrevisto"));
  if (cartaoConfigurado && rede) {
    const auto f = rede(l.Forma);
    // Stores an amount, not the percentage: a fee of 2,5 on 200 gives 5. ValorPrevisto itself is
    // not reduced, and without a positive fee the earlier TaxaCartao is kept.
    if (f && f->Administracao > 0) l.TaxaCartao = f->Administracao * l.ValorPrevisto / 100;
  }
  return std::nullopt;
}

// Continues the numbering from the last character of the previous document, so "123-F01" is
// followed by "123-F02"; with no previous document it starts at "1".
QString ProximoDocumentoParcela(const QString& anterior) {
  if (anterior.isEmpty()) return QStringLiteral("1");
  const qint64 ultimo = N::TextoParaInteiro(anterior.right(1));
  return anterior.left(anterior.size() - 1) + QString::number(ultimo + 1);
}

namespace RegrasDescontoDocumento {

// Item discounts are added back to the total to get the price before any discount. A total of 90
// with 10 off the items and 5 off the document gives 15 * 100 / 100 = 15 percent. A base of 0 or
// less returns 0 instead of dividing.
double Percentual(double desconto, double descontoItens, double totalBruto) {
  const double base = totalBruto + descontoItens;
  return base > 0 ? (desconto + descontoItens) * 100 / base : 0;
}

bool ExigeLiberacao(const QString& numero, double desconto, double descontoItens, double totalBruto, double limite) {
  static const QStringList kTiposComLimite = {QStringLiteral("VN"), QStringLiteral("OS"), QStringLiteral("PD"),
                                              QStringLiteral("PP")};
  // A limit of 0 or less switches the check off, and so does a number whose first two characters
  // are not in the list. A discount exactly at the limit needs no release.
  if (desconto <= 0 || limite <= 0 || !kTiposComLimite.contains(numero.left(2))) return false;
  return Percentual(desconto, descontoItens, totalBruto) > limite;
}

}  // namespace RegrasDescontoDocumento
