// The instalment plans of the payment split and the checks of a row before it
// is stored: tables of cases, no database.
#include <gtest/gtest.h>

#include "support/texto_teste.h"

#include <functional>

#include "payment/regras/planos_pagamento.h"

namespace {

// The number common to the plans; resumo() cuts its length from the front of each document,
// leaving only the suffix such as -F01.
const QString N = QStringLiteral("VN-00000007/24");

// Input shared by the plans. `hoje` is fixed so that the results do not depend on the day of the
// run; it also decides whether an entry counts as paid or stays open.
TBasePlano base(double total, const QDate& hoje = QDate(2024, 3, 1)) {
  TBasePlano b;
  b.Numero = N;
  b.Total = total;
  b.Hoje = hoje;
  b.Cliente = QStringLiteral("ANA");
  b.Conta = QStringLiteral("CAIXA");
  b.Principal = QStringLiteral("VENDAS");
  b.Secundario = QStringLiteral("MERCADORIAS");
  b.Nf = QStringLiteral("123");
  return b;
}

// One row as "due|planned|paid|method|document|number|history".
QString resumo(const TParcela& p) {
  // The history is cut before " Ref.:"; when that is absent, indexOf gives -1 and left() returns
  // the whole text. A document shorter than the number, such as C.CLIENTE, would come out empty,
  // so the account plan is checked field by field.
  return QStringList{p.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                     QString::number(p.ValorPrevisto, 'f', 2),
                     p.Paga() ? p.Pagamento.toString(QStringLiteral("dd/MM")) + QLatin1Char('=') +
                                    QString::number(p.ValorReal, 'f', 2)
                              : QStringLiteral("-"),
                     p.Forma,
                     p.Documento.mid(N.size()),
                     p.NumeroDocumento,
                     p.Historico.left(p.Historico.indexOf(QLatin1String(" Ref.:")))}
      .join(QLatin1Char('|'));
}

std::vector<QString> resumos(const TResultadoPlano& r) {
  std::vector<QString> v;
  for (const TParcela& p : r.Linhas) v.push_back(resumo(p));
  return v;
}

// Valid fields with no entry and no counting. The two methods differ on purpose, so a row shows
// which of them was used.
TCamposPreDatado preDatado() {
  TCamposPreDatado c;
  c.DataEntrada = QStringLiteral("01/03/2024");
  c.Entrada = QStringLiteral("0,00");
  c.DataContagem = QStringLiteral("01/03/2024");
  c.FormaParcela = QStringLiteral("CHEQUE");
  c.FormaEntrada = QStringLiteral("DINHEIRO");
  return c;
}

TEST(PlanosPagamento, PreDatadoPorContagemDeParcelas) {
  struct Caso {
    const char* nome;
    double total;
    const char* entrada;
    const char* inicio;
    const char* frequencia;
    bool mensal;
    std::vector<QString> esperado;
  };
  // The centavos left by the division go to the last row: 33.33, 33.33, 33.34. An entry is taken
  // off first, (100-10)/3=30, and counts as a row, hence 02/04. The months are counted from the
  // start date: 31/01 gives 29/02 and then 31/03, not 29/03.
  const Caso casos[] = {
      {"tres a cada 30 dias", 100, "0,00", "01/03/2024", "30", false,
       {"31/03/2024|33.33|-|CHEQUE|-F01||Pag. Pré, Prestação 01/03",
        "30/04/2024|33.33|-|CHEQUE|-F02||Pag. Pré, Prestação 02/03",
        "30/05/2024|33.34|-|CHEQUE|-F03||Pag. Pré, Prestação 03/03"}},
      {"com entrada de 10 paga hoje", 100, "10,00", "01/03/2024", "30", false,
       {"01/03/2024|10.00|01/03=10.00|CHEQUE|-F01||Pag. entrada",
        "31/03/2024|30.00|-|CHEQUE|-F02||Pag. Pré, Prestação 02/04",
        "30/04/2024|30.00|-|CHEQUE|-F03||Pag. Pré, Prestação 03/04",
        "30/05/2024|30.00|-|CHEQUE|-F04||Pag. Pré, Prestação 04/04"}},
      {"mensal a partir de 31/01", 90, "0,00", "31/01/2024", "", true,
       {"29/02/2024|30.00|-|CHEQUE|-F01||Pag. Pré, Prestação 01/03",
        "31/03/2024|30.00|-|CHEQUE|-F02||Pag. Pré, Prestação 02/03",
        "30/04/2024|30.00|-|CHEQUE|-F03||Pag. Pré, Prestação 03/03"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Fresh fields for each case, so that no entry or frequency is carried over from the one
    // before.
    TCamposPreDatado f = preDatado();
    f.Entrada = QString::fromUtf8(c.entrada);
    f.DataContagem = QString::fromUtf8(c.inicio);
    f.QtdeParcelas = QStringLiteral("3");
    f.Frequencia = QString::fromUtf8(c.frequencia);
    f.IncrementarMes = c.mensal;
    const TResultadoPlano r = PlanoPreDatado(base(c.total), f);
    // The message is built only when the assertion fails, that is, when a refusal exists; reading
    // its text there is therefore valid.
    ASSERT_FALSE(r.Recusa) << r.Recusa->Texto.toStdString();
    EXPECT_EQ(resumos(r), c.esperado);
  }
  // A future entry stays open on the entry's own method.
  TCamposPreDatado f = preDatado();
  f.Entrada = QStringLiteral("10");
  f.DataEntrada = QStringLiteral("05/03/2024");
  f.QtdeParcelas = QStringLiteral("1");
  f.Frequencia = QStringLiteral("30");
  // Due on the 5th, after the plan's today, so it is not paid, and it takes DINHEIRO where the
  // entry paid today took the instalments' CHEQUE. The final comma is part of the history.
  EXPECT_EQ(resumo(PlanoPreDatado(base(100), f).Linhas.front()), "05/03/2024|10.00|-|DINHEIRO|-F01||Pag. entrada,");
}

TEST(PlanosPagamento, PreDatadoPorDiasEUnico) {
  TCamposPreDatado f = preDatado();
  // Offsets in days from the start of the count, not from one another: 30, 60 and 90 give the same
  // rows as three instalments 30 days apart.
  f.P[0] = QStringLiteral("30");
  f.P[1] = QStringLiteral("60");
  f.P[2] = QStringLiteral("90");
  TResultadoPlano r = PlanoPreDatado(base(100), f);
  EXPECT_EQ(resumos(r), (std::vector<QString>{"31/03/2024|33.33|-|CHEQUE|-F01||Pag. Pré, Prestação 01/03",
                                              "30/04/2024|33.33|-|CHEQUE|-F02||Pag. Pré, Prestação 02/03",
                                              "30/05/2024|33.34|-|CHEQUE|-F03||Pag. Pré, Prestação 03/03"}));
  // With an entry the rows shift to -F02 onwards. The first figure of the history counts the
  // entry's row, while the second remains the number of offsets, unlike in the plan by count.
  f.Entrada = QStringLiteral("10");
  r = PlanoPreDatado(base(100), f);
  EXPECT_EQ(resumos(r), (std::vector<QString>{"01/03/2024|10.00|01/03=10.00|CHEQUE|-F01||Pag. à vista entrada",
                                              "31/03/2024|30.00|-|CHEQUE|-F02||Pag. Pré, Prestação 02/03",
                                              "30/04/2024|30.00|-|CHEQUE|-F03||Pag. Pré, Prestação 03/03",
                                              "30/05/2024|30.00|-|CHEQUE|-F04||Pag. Pré, Prestação 04/03"}));
  // No counting field: one row for the whole total.
  TCamposPreDatado unico = preDatado();
  // After the plan's today, so the single row stays open and uses the instalments' method.
  unico.DataEntrada = QStringLiteral("10/03/2024");
  EXPECT_EQ(resumos(PlanoPreDatado(base(100), unico)),
            (std::vector<QString>{"10/03/2024|100.00|-|CHEQUE|-F01||Pag. pré datado"}));
  // Without instalments the entry's amount does not split anything: the row holds the whole 100,
  // not 20. Dated today, it is paid and takes the entry's method.
  unico.Entrada = QStringLiteral("20");
  unico.DataEntrada = QStringLiteral("01/03/2024");
  EXPECT_EQ(resumos(PlanoPreDatado(base(100), unico)),
            (std::vector<QString>{"01/03/2024|100.00|01/03=100.00|DINHEIRO|-F01||Pag. à vista"}));
  // An invalid start date stops the offsets after the entry row.
  f.DataContagem = QStringLiteral("40/13/2024");
  // `f` still has the entry of 10 and the three offsets. The entry's row is made before the start
  // date is needed, so it remains in the result next to the refusal.
  r = PlanoPreDatado(base(100), f);
  ASSERT_TRUE(r.Recusa);
  EXPECT_EQ(r.Recusa->CampoData, "a data Inicial da Contagem");
  EXPECT_EQ(r.Linhas.size(), 1u);
}

TEST(PlanosPagamento, PreDatadoRecusas) {
  struct Caso {
    const char* nome;
    // Changes the valid fields just enough for one refusal, so the text and the field expected can
    // only come from that change.
    std::function<void(TCamposPreDatado&)> mudar;
    const char* texto;
    const char* campo;
  };
  // An unreadable date or number is answered with the name of the field only; the other refusals
  // carry a whole sentence. The limit is exact: 100,01 against a total of 100 is already too much.
  const Caso casos[] = {
      {"data de entrada inválida", [](TCamposPreDatado& f) { f.DataEntrada = "31/02/20x4"; },
       "a data do Primeiro Pagamento", "DataEntrada"},
      {"juros não numérico", [](TCamposPreDatado& f) { f.Juros = "3x"; }, "o Valor do Juros", "juros"},
      {"entrada sem forma",
       [](TCamposPreDatado& f) {
         f.Entrada = "10";
         f.FormaEntrada = "";
       },
       ", você não definiu a forma de pagamento da entrada, por favor verifique !!!", "CbFormaEntrada"},
      {"parcelas sem forma", [](TCamposPreDatado& f) { f.FormaParcela = " "; },
       ", você não definiu a forma de pagamento das parcelas, por favor verifique !!!", "CbFormaParcela"},
      {"entrada maior que o total", [](TCamposPreDatado& f) { f.Entrada = "100,01"; },
       ", o valor do primeiro pagamento está maior que o valor Total, verifique.", "Entrada"},
      {"entrada sem data",
       [](TCamposPreDatado& f) {
         // A date mask left blank still holds its slashes and spaces; it has to count as an empty
         // date, not as an invalid one.
         f.Entrada = "10";
         f.DataEntrada = "  /  /    ";
       },
       ", Preencha a Data do Primeiro Pagamento pois existe um Valor de Entrada !!!", "DataEntrada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCamposPreDatado f = preDatado();
    c.mudar(f);
    const TResultadoPlano r = PlanoPreDatado(base(100), f);
    ASSERT_TRUE(r.Recusa);
    EXPECT_EQ(r.Recusa->Texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(r.Recusa->Campo, QString::fromUtf8(c.campo));
    // These checks come before the first row is made, so nothing is left in the plan.
    EXPECT_TRUE(r.Linhas.empty());
  }
}

TEST(PlanosPagamento, JurosPorDiasDoMesDoVencimento) {
  const QDate hoje(2024, 5, 31);
  // The rate is for a month, measured by the month of the due date: 30 days in June, which has 30,
  // give the full 3 percent. Divided by May's 31 days it would be about 102.90.
  EXPECT_NEAR(ValorComJuros(100, QDate(2024, 6, 30), hoje, 3), 103, 1e-9);
  EXPECT_NEAR(ValorComJuros(100, hoje, hoje, 3), 100, 1e-9);
  // A due date before today brings the value below the original, so the days count with their
  // sign.
  EXPECT_LT(ValorComJuros(100, QDate(2024, 5, 1), hoje, 3), 100);
  TCamposPreDatado f = preDatado();
  f.Juros = QStringLiteral("3");
  EXPECT_EQ(PlanoPreDatado(base(100), f).Juros, 3);
}

TEST(PlanosPagamento, CartaoComTaxaEDiasDaRede) {
  // Stands in for the table of card networks: a fee in percent and the days until payment. It
  // ignores upper and lower case, so "master" is found below.
  const BuscaRede rede = [](const QString& d) -> std::optional<TRedeCartao> {
    if (d.toUpper() == QLatin1String("VISA")) return TRedeCartao{2, 30};
    if (d.toUpper() == QLatin1String("MASTER")) return TRedeCartao{2.5, 30};
    return std::nullopt;
  };
  TCamposCartao c;
  c.NomeCartao = QStringLiteral("VISA");
  c.NumeroCartao = QStringLiteral("4111 12/27");
  c.DataContagem = c.DataContagemPre = QStringLiteral("01/03/2024");
  c.P[0] = QStringLiteral("30");
  c.P[1] = QStringLiteral("60");
  // Each half of 50 loses the 2 percent fee: 49.00. The due dates come from the offsets alone; the
  // network's 30 days are not added to them.
  EXPECT_EQ(resumos(PlanoCartao(base(100), c, rede)),
            (std::vector<QString>{"31/03/2024|49.00|-|VISA|-F01|4111 12/27|Ct Pré Parcela 01/02",
                                  "30/04/2024|49.00|-|VISA|-F02|4111 12/27|Ct Pré Parcela 02/02"}));
  // The odd centavo goes to the last row before the fee: 50.00 gives 49.00, and 50.01 gives
  // 49.0098, shown as 49.01.
  const TResultadoPlano centavo = PlanoCartao(base(100.01), c, rede);
  ASSERT_EQ(centavo.Linhas.size(), 2u);
  EXPECT_EQ(QString::number(centavo.Linhas[0].ValorPrevisto, 'f', 2), "49.00");
  EXPECT_EQ(QString::number(centavo.Linhas[1].ValorPrevisto, 'f', 2), "49.01");

  // The whole amount as entry on a network of 2,5 % paying in 30 days.
  TCamposCartao inteiro;
  inteiro.ValorEntrada = QStringLiteral("100");
  inteiro.FormaEntrada = QStringLiteral("master");
  inteiro.DataEntrada = QStringLiteral("01/03/2024");
  inteiro.NumeroCartao = QStringLiteral("5500");
  // With nothing left to split, the entry is due when the network pays, 30 days after its date,
  // less 2.5 percent. The method keeps the spelling typed by the user.
  EXPECT_EQ(resumos(PlanoCartao(base(100), inteiro, rede)),
            (std::vector<QString>{"31/03/2024|97.50|-|master|-F01|5500|Pg Cartão"}));

  // A network not found only informs; no offsets with a remainder empties all.
  c.NomeCartao = QStringLiteral("ELO");
  // The two offsets are still set, so the plan is made. Without a network no fee is known and the
  // rows keep the full 50.00.
  const TResultadoPlano semRede = PlanoCartao(base(100), c, rede);
  ASSERT_EQ(semRede.Avisos.size(), 1u);
  EXPECT_EQ(semRede.Avisos[0].Texto, ", Nome de Cartão Não Encontrado, Por Favor Verifique !!!");
  EXPECT_EQ(QString::number(semRede.Linhas[0].ValorPrevisto, 'f', 2), "50.00");
  // An entry of 40 leaves 60 without any due date. The refusal names the first offset as the field
  // to fill and asks for the rows to be emptied.
  TCamposCartao vazio = inteiro;
  vazio.ValorEntrada = QStringLiteral("40");
  const TResultadoPlano resto = PlanoCartao(base(100), vazio, rede);
  ASSERT_TRUE(resto.Recusa);
  EXPECT_TRUE(resto.Recusa->Esvaziar);
  EXPECT_EQ(resto.Recusa->Campo, "CartaoP1");
  EXPECT_TRUE(resto.Linhas.empty());
}

TEST(PlanosPagamento, AVistaEContaCliente) {
  // The full total in one row, due and paid on the plan's today, with the second text as its
  // number.
  EXPECT_EQ(resumos(PlanoAVista(base(100), QStringLiteral("DINHEIRO"), QStringLiteral("ITAU 001"))),
            (std::vector<QString>{"01/03/2024|100.00|01/03=100.00|DINHEIRO|-F01|ITAU 001|Pg a Vista"}));
  const TResultadoPlano conta = PlanoContaCliente(base(50), QStringLiteral("CARNE"), QString());
  // Checked first because the lines below read the row directly. The account row has the fixed
  // document C.CLIENTE and stays open.
  ASSERT_EQ(conta.Linhas.size(), 1u);
  EXPECT_EQ(conta.Linhas[0].Documento, "C.CLIENTE");
  EXPECT_FALSE(conta.Linhas[0].Paga());
  EXPECT_EQ(conta.Linhas[0].Historico, "Pag. Conta Cliente, Ref.:" + N);
  // A method made only of blanks is refused like a missing one.
  const TResultadoPlano semForma = PlanoAVista(base(100), QStringLiteral(" "), QString());
  ASSERT_TRUE(semForma.Recusa);
  EXPECT_EQ(semForma.Recusa->Campo, "CbForma");
  const TParcela p = PlanoAVista(base(100), QStringLiteral("DINHEIRO"), QString()).Linhas[0];
  // Even a row that is already paid starts as not reconciled.
  EXPECT_EQ(p.Conciliado, QStringLiteral("NÃO"));
  EXPECT_EQ(QStringList({p.Cliente, p.ClienteConta, p.CustoPrincipal, p.CustoSecundario, p.Nf}).join('|'),
            "ANA|CAIXA|VENDAS|MERCADORIAS|123");
}

TEST(PlanosPagamento, ConferenciaDaLinha) {
  const QDate hoje(2024, 3, 1);
  const auto contaExiste = [](const QString& c) { return c == QLatin1String("CAIXA"); };
  const BuscaRede rede = [](const QString& d) -> std::optional<TRedeCartao> {
    if (d == QLatin1String("VISA")) return TRedeCartao{3, 30};
    return std::nullopt;
  };
  // A row that passes the check as it stands; each case spoils one field of it, and the last case
  // spoils none.
  const auto linha = [&] {
    TParcela p;
    p.Vencimento = hoje;
    p.ValorPrevisto = 100;
    p.Forma = QStringLiteral("CHEQUE");
    p.ClienteConta = QStringLiteral("CAIXA");
    return p;
  };
  struct Caso {
    const char* nome;
    std::function<void(TParcela&)> mudar;
    const char* campo;  // empty: accepted
  };
  const Caso casos[] = {
      {"conta não cadastrada", [](TParcela& p) { p.ClienteConta = "BANCO X"; }, "ClienteConta"},
      {"conciliado inválido", [](TParcela& p) { p.Conciliado = "TALVEZ"; }, "Conciliado"},
      {"conciliado sem pagamento", [](TParcela& p) { p.Conciliado = "SIM"; }, "Conciliado"},
      {"vencimento em branco", [](TParcela& p) { p.Vencimento = QDate(); }, "DaTaVencimento"},
      {"valor zerado", [](TParcela& p) { p.ValorPrevisto = 0; }, "ValorPrevisto"},
      {"aceita", [](TParcela&) {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TParcela p = linha();
    c.mudar(p);
    const auto r = ConferirParcela(p, hoje, contaExiste, false, rede);
    // No answer means the row is accepted, and it becomes an empty text to match the empty
    // `campo`. The table thus needs no separate flag.
    EXPECT_EQ(r ? r->Campo : QString(), QString::fromUtf8(c.campo));
  }
  // Cash due today or earlier is paid; the card fee with the card centres set.
  TParcela dinheiro = linha();
  dinheiro.Forma = QStringLiteral("DINHEIRO");
  // The check also completes the row it receives: cash due today gets today's payment date and the
  // planned 100 as paid.
  EXPECT_FALSE(ConferirParcela(dinheiro, hoje, contaExiste, false, rede));
  EXPECT_EQ(dinheiro.Pagamento, hoje);
  EXPECT_EQ(dinheiro.ValorReal, 100);
  TParcela futuro = dinheiro;
  // The copy was taken after the check had marked the cash row as paid; without clearing the date
  // it would count as paid whatever the due date.
  futuro.Pagamento = QDate();
  futuro.Vencimento = hoje.addDays(1);
  ConferirParcela(futuro, hoje, contaExiste, false, rede);
  EXPECT_FALSE(futuro.Paga());
  TParcela cartao = linha();
  cartao.Forma = QStringLiteral("VISA");
  // The fourth argument says whether the card centres are set. Only with it is the network's fee
  // of 3 written into the row.
  ConferirParcela(cartao, hoje, contaExiste, true, rede);
  EXPECT_EQ(cartao.TaxaCartao, 3);
  // Put back to 0, since the value written by the previous call would otherwise hide whether this
  // one leaves the fee alone.
  cartao.TaxaCartao = 0;
  ConferirParcela(cartao, hoje, contaExiste, false, rede);
  EXPECT_EQ(cartao.TaxaCartao, 0);
}

TEST(PlanosPagamento, DocumentoDaLinhaIncluida) {
  EXPECT_EQ(ProximoDocumentoParcela(N + "-F02"), N + "-F03");
  // The number after "-F0" goes up without being padded again, so 09 is followed by 010 and not by
  // 10. With no document to continue, the count starts at "1".
  EXPECT_EQ(ProximoDocumentoParcela(N + "-F09"), N + "-F010");
  EXPECT_EQ(ProximoDocumentoParcela(QString()), "1");
}

}  // namespace
