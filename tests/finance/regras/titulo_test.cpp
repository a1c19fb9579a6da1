// The ledger title's code rules: kind moves, the year question, weekend due
// dates, linked documents, locked columns, hints and late charges.
#include <gtest/gtest.h>

#include "finance/regras/titulo.h"

namespace {

using namespace RegrasTitulo;

// The paid value alone decides the move: above zero an open kind becomes its settled partner, and
// at zero a settled kind reopens. Kind 8 turns into 4 once something is paid but stays 8
// otherwise, so a 4 set back to zero returns to 2 and not to 8.
TEST(RegrasTitulo, TipoAposGravarMoveEntreAbertoEQuitado) {
  const struct {
    const char* tipo;
    double pago;
    const char* esperado;
  } casos[] = {{"1", 10, "3"}, {"2", 150, "4"}, {"5", 1, "6"}, {"8", 5, "4"}, {"8", 0, "8"},
               {"3", 0, "1"},  {"4", 0, "2"},   {"6", 0, "5"}, {"3", 7, "3"}, {"1", 0, "1"}};
  for (const auto& c : casos)
    EXPECT_EQ(TipoAposGravar(QString::fromLatin1(c.tipo), c.pago), QString::fromLatin1(c.esperado))
        << c.tipo << " " << c.pago;
  EXPECT_EQ(Lado(QStringLiteral("5")), QStringLiteral("D"));
  EXPECT_EQ(Lado(QStringLiteral("8")), QStringLiteral("R"));
  // The two rows of a transfer are kinds 3 and 4, so each one's partner is the other.
  EXPECT_EQ(TipoParceiroTransferencia(QStringLiteral("3")), QStringLiteral("4"));
  EXPECT_EQ(TipoParceiroTransferencia(QStringLiteral("4")), QStringLiteral("3"));
}

// The question depends on the month of the second date, the current day. Around the turn of the
// year a date in another year is normal, so January and December don't ask. A null date doesn't
// ask either.
TEST(RegrasTitulo, AnoDiferenteSoPerguntaForaDeJaneiroEDezembro) {
  const QDate outroAno(2025, 3, 10);
  EXPECT_TRUE(PerguntaAno(outroAno, QDate(2026, 6, 15)));
  EXPECT_FALSE(PerguntaAno(outroAno, QDate(2026, 1, 5)));
  EXPECT_FALSE(PerguntaAno(outroAno, QDate(2026, 12, 20)));
  EXPECT_FALSE(PerguntaAno(QDate(2026, 3, 10), QDate(2026, 6, 15)));
  EXPECT_FALSE(PerguntaAno(QDate(), QDate(2026, 6, 15)));
}

TEST(RegrasTitulo, FimDeSemanaVaiParaSegundaETaxaAbate) {
  EXPECT_EQ(DiasParaSegunda(QDate(2026, 12, 12)), 2);  // Saturday
  EXPECT_EQ(DiasParaSegunda(QDate(2026, 12, 13)), 1);  // Sunday
  EXPECT_EQ(DiasParaSegunda(QDate(2026, 12, 14)), 0);
  // The fee is a percentage taken off the value: 5% of 200 is 10, which leaves 190.
  EXPECT_DOUBLE_EQ(ValorSemTaxa(200, 5), 190);
}

// The link needs the "-F" part: what stands before it is the number, and the number's prefix picks
// the kind. VN and CP both lead to a movement, and digits without a prefix to an invoice.
// "VN-00000001/26" has a known prefix but no "-F", so it links to nothing and its number is empty.
TEST(RegrasTitulo, VinculoPeloPrefixoAntesDoF) {
  const struct {
    const char* documento;
    Vinculo tipo;
    const char* numero;
  } casos[] = {{"VN-00000001/26-F01", Vinculo::Movimento, "VN-00000001/26"},
               {"CP-00000002/26-F02", Vinculo::Movimento, "CP-00000002/26"},
               {"OS-00000003/26-F01", Vinculo::OrdemServico, "OS-00000003/26"},
               {"AT-1-F01", Vinculo::Atendimento, "AT-1"},
               {"OP-9-F01", Vinculo::Producao, "OP-9"},
               {"123456-F01", Vinculo::NotaFiscal, "123456"},
               {"VN-00000001/26", Vinculo::Nenhum, ""},
               {"DC-00000010/26", Vinculo::Nenhum, ""}};
  for (const auto& c : casos) {
    const TVinculoDocumento v = VinculoDocumento(QString::fromLatin1(c.documento));
    EXPECT_EQ(v.Tipo, c.tipo) << c.documento;
    EXPECT_EQ(v.Numero, QString::fromLatin1(c.numero)) << c.documento;
  }
}

// The auxiliary document decides which columns are locked, and the reconciled flag shifts the
// rule. Column names match in any case, as "VALORREAL" shows. On an unreconciled DOC row the paid
// value may be edited, but the caller is told to check the partner row; once reconciled, that
// request is gone.
TEST(RegrasTitulo, ColunasTravadasDeLinhasDeDistribuicao) {
  TTitulo doc;
  doc.DocumentoAuxiliar = QStringLiteral("DOC000012");
  doc.Conciliado = kConciliadoNao;
  EXPECT_TRUE(TravaCampo(doc, QStringLiteral("VALORREAL")).ConferirParceiro);
  EXPECT_FALSE(TravaCampo(doc, QStringLiteral("clienteconta")).Recusa);
  EXPECT_TRUE(TravaCampo(doc, QStringLiteral("historico")).Recusa);
  doc.Conciliado = kConciliadoSim;
  EXPECT_FALSE(TravaCampo(doc, QStringLiteral("valorreal")).ConferirParceiro);
  EXPECT_FALSE(TravaCampo(doc, QStringLiteral("valorreal")).Recusa);

  TTitulo dt;
  // A DT row keeps the customer locked until it is reconciled, while the payment date is open from
  // the start.
  dt.DocumentoAuxiliar = QStringLiteral("DT0005");
  EXPECT_FALSE(TravaCampo(dt, QStringLiteral("datapagamento")).Recusa);
  EXPECT_TRUE(TravaCampo(dt, QStringLiteral("cliente")).Recusa);
  dt.Conciliado = kConciliadoSim;
  EXPECT_FALSE(TravaCampo(dt, QStringLiteral("cliente")).Recusa);

  TTitulo m;
  // The {M} mark sets a rule of its own although the number also begins with DT: even reconciled,
  // the paid value stays locked while the history is free.
  m.DocumentoAuxiliar = QStringLiteral("DT0005{M}");
  m.Conciliado = kConciliadoSim;
  EXPECT_FALSE(TravaCampo(m, QStringLiteral("historico")).Recusa);
  EXPECT_TRUE(TravaCampo(m, QStringLiteral("valorreal")).Recusa);

  // A title without an auxiliary document belongs to no distribution, so nothing is locked.
  EXPECT_FALSE(TravaCampo(TTitulo{}, QStringLiteral("cliente")).Recusa);
}

// While nothing is paid, the due date picks the hint: today, overdue, or more than 30 days away,
// with 31 as the first day that counts. Five days ahead gives no hint.
TEST(RegrasTitulo, DicaDoTituloAtual) {
  const QDate hoje(2026, 6, 15);
  TTitulo t;
  t.ValorPrevisto = 100;
  t.Tipo = QStringLiteral("2");
  t.DataVencimento = hoje.addDays(5);
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QString());
  t.DataVencimento = hoje;
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QStringLiteral("Atenção. Documento Vence Hoje !!!"));
  t.DataVencimento = hoje.addDays(-1);
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QStringLiteral("Atenção. Documento Está com Atraso na Execução !!!"));
  t.DataVencimento = hoje.addDays(31);
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QStringLiteral("Documento a Vencer com mais de 30 dias !!!"));
  // A payment takes precedence over the due date: the title is still 31 days from due, but the
  // hint now speaks of the transfer.
  t.ValorReal = 100;
  t.DataPagamento = hoje;
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QStringLiteral("Documento Será Transferido para Contas Recebidas."));
  // The second argument stays "2", so the new message comes from the title's own kind.
  t.Tipo = QStringLiteral("8");
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QStringLiteral("Documento Será Transferido para Fundos Perdidos."));
  // A planned value of zero silences the hint, even with a payment filled in.
  t.ValorPrevisto = 0;
  EXPECT_EQ(Dica(t, QStringLiteral("2"), hoje), QString());
}

// The fine is charged once and the interest is simple: 100 + 2 + 10 * 1 = 112. Charges begin only
// when the delay exceeds the grace days, so ten days late with ten of grace costs nothing and
// reports zero days. A title not yet due reports negative days and keeps its value.
TEST(RegrasTitulo, AtrasoEValorCorrigido) {
  const QDate hoje(2026, 6, 15);
  TTitulo t;
  t.ValorPrevisto = 100;
  t.DataVencimento = hoje.addDays(-10);
  // Fine 2 %, interest 1 % a day over 10 days.
  TAtraso a = CalcularAtraso(t, hoje, 2, 1, 0);
  EXPECT_EQ(a.Dias, 10);
  EXPECT_DOUBLE_EQ(a.Corrigido, 112);
  a = CalcularAtraso(t, hoje, 2, 1, 10);  // within the grace days
  EXPECT_EQ(a.Dias, 0);
  EXPECT_DOUBLE_EQ(a.Corrigido, 100);
  t.DataVencimento = hoje.addDays(3);
  a = CalcularAtraso(t, hoje, 2, 1, 0);
  EXPECT_EQ(a.Dias, -3);
  EXPECT_DOUBLE_EQ(a.Corrigido, 100);
  t.DataVencimento = hoje;  // without the grace days the fine counts from the due date
  // With -1 as the grace, a delay of zero days already exceeds it: the 2% fine applies, but zero
  // days bring no interest, hence 102.
  EXPECT_DOUBLE_EQ(CalcularAtraso(t, hoje, 2, 1, -1).Corrigido, 102);
}

}  // namespace
