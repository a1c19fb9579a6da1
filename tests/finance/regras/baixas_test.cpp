// The rules of the ledger's finishing commands: where a difference goes, the
// batch settlement's kinds and statements, the cheque's texts, the boleto's
// payer block and the colours of a listed title.
#include <gtest/gtest.h>

#include "finance/regras/baixas.h"

namespace {

using namespace RegrasBaixa;

// Only the type and the two amounts vary between cases. The dates are fixed and differ from one
// another, so an expectation can tell which of them a new entry has copied.
TTitulo tituloPago(const char* tipo, double previsto, double pago) {
  TTitulo t;
  t.Recno = 7;
  t.Tipo = QString::fromLatin1(tipo);
  t.Empresa = QStringLiteral("MATRIZ");
  t.Cliente = QStringLiteral("JOAO");
  t.Documento = QStringLiteral("  VN-00000012/26-F01-EXTRA");
  t.DataDocumento = QDate(2026, 3, 1);
  t.DataVencimento = QDate(2026, 3, 10);
  t.DataPagamento = QDate(2026, 3, 12);
  t.ValorPrevisto = previsto;
  t.ValorReal = pago;
  t.CustoPrincipal = QStringLiteral("VENDAS");
  t.CustoSecundario = QStringLiteral("MERCADORIAS");
  t.Historico = QStringLiteral("PARCELA");
  t.FormaPagamento = QStringLiteral("BOLETO");
  t.ClienteConta = QStringLiteral("BANCO");
  return t;
}

// One choice object serves all the cases and just its destination changes, so the due date of 1
// April, JUROS and RECEITA FINANCEIRA apply throughout. The time is passed in, which keeps the
// results independent of the clock.
TEST(RegrasBaixa, DiferencaPorDestinoECaminho) {
  TEscolhaDiferenca e;
  e.Vencimento = QDate(2026, 4, 1);
  e.Principal = QStringLiteral("JUROS");
  e.Secundario = QStringLiteral("RECEITA FINANCEIRA");
  const QDateTime agora(QDate(2026, 3, 12), QTime(10, 0));
  // The leading blanks and the text after "-F" are dropped, and "-D" is added to mark the entry
  // for the difference.
  EXPECT_EQ(DocumentoDiferenca(QStringLiteral("  VN-00000012/26-F01-EXTRA")), QStringLiteral("VN-00000012/26-F-D"));

  // Paid above the expected amount, posted to "Recebido": two distributed
  // rows that add up to the paid amount, the title becomes the distributor.
  e.Destino = DestinoDiferenca::Recebido;
  // With 100 expected and 112.50 paid the difference is 12.50. The sum of the two rows must equal
  // the paid amount, or the split would change the total received.
  TLancamentoDiferenca r = LancarDiferenca(tituloPago("2", 100, 112.5), QStringLiteral("2"), e, "ANA", agora);
  EXPECT_TRUE(r.TituloDistribuidor);
  ASSERT_EQ(r.Novas.size(), 2u);
  EXPECT_DOUBLE_EQ(r.Novas[0].ValorReal + r.Novas[1].ValorReal, 112.5);
  for (const TTitulo& n : r.Novas) {
    EXPECT_EQ(n.Tipo, "4");
    EXPECT_EQ(n.TipoLancamento, "DISTRIBUIDO");
    EXPECT_EQ(n.DataPagamento, QDate(2026, 3, 12));
    EXPECT_EQ(n.Documento, "VN-00000012/26-F-D");
  }
  // The first row keeps the title's own cost centre and history, and the second takes those of the
  // choice. The blank at the end of the second history is part of the expected text.
  EXPECT_EQ(r.Novas[0].CustoPrincipal, "VENDAS");
  EXPECT_EQ(r.Novas[0].Historico, "PARCELA ( Diferença Valor Original )");
  EXPECT_EQ(r.Novas[1].CustoPrincipal, "JUROS");
  EXPECT_EQ(r.Novas[1].Historico, "RECEITA FINANCEIRA Lanç. Autom. de Diferença ");

  // "Comissão Paga" writes the two rows but leaves the title's entry type.
  e.Destino = DestinoDiferenca::ComissaoPaga;
  // Here less was paid than expected, 40 against 50, and two rows are still produced.
  r = LancarDiferenca(tituloPago("6", 50, 40), QStringLiteral("6"), e, "ANA", agora);
  EXPECT_FALSE(r.TituloDistribuidor);
  EXPECT_EQ(r.Novas.size(), 2u);

  // Each row gives the destination, the kind the title was listed under, and the kind, history,
  // payment state and notice expected for the single new entry. The notice is empty when the entry
  // stays in the title's own kind.
  const struct {
    DestinoDiferenca destino;
    const char* tela;
    const char* tipo;
    const char* historico;
    bool pago;
    const char* aviso;
  } abertos[] = {
      {DestinoDiferenca::AReceber, "2", "2", "Lançamento Automático de Diferença", false, ""},
      {DestinoDiferenca::APagar, "1", "1", "Lançamento Automático de Diferença", false, ""},
      // From a receipt: a payable (or commission) of its own.
      {DestinoDiferenca::APagar, "4", "1", "RECEITA FINANCEIRA Diferença Origem Recebido", false,
       "Diferença lançada em Contas a Pagar !!!"},
      {DestinoDiferenca::Pago, "4", "3", "RECEITA FINANCEIRA Diferença Origem Recebido", true,
       "Diferença lançada em Contas Pagas !!!"},
      {DestinoDiferenca::ComissaoPagar, "6", "5", "RECEITA FINANCEIRA Diferença Origem Recebido", false,
       "Diferença lançada em Comissões a Pagar !!!"},
  };
  for (const auto& c : abertos) {
    e.Destino = c.destino;
    // The title expects 100 and received 90, so each entry carries a difference of 10.
    r = LancarDiferenca(tituloPago(c.tela, 100, 90), QString::fromLatin1(c.tela), e, "ANA", agora);
    ASSERT_EQ(r.Novas.size(), 1u) << c.tela << c.tipo;
    const TTitulo& n = r.Novas[0];
    EXPECT_EQ(n.Tipo, QString::fromLatin1(c.tipo));
    EXPECT_DOUBLE_EQ(n.ValorPrevisto, 10);
    // For the paid destination the 10 is settled at once and the title's due date of 10 March is
    // kept. The open ones have no payment date and fall due on the chosen 1 April.
    EXPECT_EQ(n.ValorReal, c.pago ? 10 : 0);
    EXPECT_EQ(n.DataPagamento.isValid(), c.pago);
    EXPECT_EQ(n.DataVencimento, c.pago ? QDate(2026, 3, 10) : QDate(2026, 4, 1));
    EXPECT_EQ(n.Historico, QString::fromUtf8(c.historico));
    EXPECT_EQ(n.Conciliado, "NÃO");
    EXPECT_EQ(n.TipoLancamento, "NORMAL");
    EXPECT_EQ(r.Aviso, QString::fromUtf8(c.aviso));
  }
  EXPECT_EQ(ChavePrincipalObrigatorio("4"), "PrincipalObrigaR");
  EXPECT_EQ(ChaveSecundarioObrigatorio("6"), "secundarioobrigap");
}

// Covers the three parts of a batch settlement: which kinds can be settled, how the titles are
// selected, and what is written to them.
TEST(RegrasBaixa, BaixaMultiplaPorTipoEFiltro) {
  const struct {
    const char* tela;
    const char* aberto;
    const char* baixado;
  } casos[] = {{"1", "1", "3"}, {"2", "2", "4"}, {"5", "5", "6"}};
  for (const auto& c : casos) {
    const auto t = TiposBaixa(QString::fromLatin1(c.tela));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->first, QString::fromLatin1(c.aberto));
    EXPECT_EQ(t->second, QString::fromLatin1(c.baixado));
  }
  // Kinds without an open state to settle give an empty optional, which callers must test before
  // reading the pair.
  for (const char* k : {"3", "4", "6", "8"}) EXPECT_FALSE(TiposBaixa(QString::fromLatin1(k))) << k;

  TFiltroBaixa f;
  f.Tipo = QStringLiteral("2");
  // The customer name contains a quote and SQL words to show that it travels as a bound value in
  // upper case and does not enter the text of the condition.
  f.Cliente = QStringLiteral("joao'; drop table recpag; --");
  f.Atividade = QStringLiteral("PADARIA");
  const TSqlBaixa s = SelecaoBaixa(f);
  // The activity is a column of cliente, so filtering by it needs the join. The company was left
  // blank and therefore adds no condition.
  EXPECT_EQ(s.Juncao, "inner join cliente on recpag.cliente=cliente.fantasia");
  EXPECT_FALSE(s.Condicao.contains("drop"));
  EXPECT_EQ(s.Valores.value("s_cliente").toString(), "JOAO'; DROP TABLE RECPAG; --");
  EXPECT_TRUE(s.Condicao.contains("cliente.atividade=:s_atividade"));
  EXPECT_FALSE(s.Condicao.contains("Empresa"));

  // With nothing chosen, each title is paid on its own due date for its expected amount, and
  // columns such as conciliado stay out of the statement so that their stored values are not
  // overwritten.
  TCompletarBaixa k;
  const TSqlBaixa sem = CompletarBaixa(k, "4", "ANA", QDateTime());
  EXPECT_TRUE(sem.Condicao.startsWith("set recpag.datapagamento=recpag.datavencimento , recpag.valorreal="
                                      "recpag.valorprevisto"));
  EXPECT_FALSE(sem.Condicao.contains("conciliado"));
  k.Pagamento = QDate(2026, 3, 1);
  k.Conciliado = true;
  k.Conta = QStringLiteral("BANCO");
  // Chosen values become placeholders that begin with c_, while those of the selection begin with
  // s_, so the names would not clash in one statement.
  const TSqlBaixa com = CompletarBaixa(k, "4", "ANA", QDateTime());
  EXPECT_TRUE(com.Condicao.contains("recpag.datapagamento=:c_pagamento"));
  EXPECT_TRUE(com.Condicao.contains("recpag.clienteconta=:c_conta"));
  EXPECT_EQ(com.Valores.value("c_conciliado").toString(), "SIM");
  EXPECT_EQ(com.Valores.value("c_tipo").toString(), "4");
}

TEST(RegrasBaixa, TextosDoCheque) {
  EXPECT_EQ(ValorCheque(150.20), "* 150,20 *");
  EXPECT_EQ(ValorCheque(1234567.5), "* 1.234.567,50 *");
  // The start and the end are checked apart: the amount in words within parentheses, then the
  // filler that closes the line.
  const QString extenso = ExtensoCheque(150.20);
  EXPECT_TRUE(extenso.startsWith("( CENTO E CINQUENTA REAIS E VINTE CENTAVOS )")) << extenso.toStdString();
  EXPECT_TRUE(extenso.endsWith(" )x.x.x.x.x.x.x.x.x.x.x.x.x.x."));
  // The cases cover the singular "REAL", the "DE REAIS" that follows an exact million, and a
  // single cent on a large amount, which must survive the conversion from double.
  const struct {
    double valor;
    const char* palavras;
  } valores[] = {{1.00, "UM REAL"},
                 {1000000.01, "UM MILHAO DE REAIS E UM CENTAVO"},
                 {21.10, "VINTE E UM REAIS E DEZ CENTAVOS"}};
  for (const auto& v : valores)
    EXPECT_EQ(ExtensoCheque(v.valor), "( " + QString::fromUtf8(v.palavras) + " )x.x.x.x.x.x.x.x.x.x.x.x.x.x.")
        << v.valor;
  const TDataCheque d = DataCheque(QDate(2000, 9, 30));
  EXPECT_EQ(d.Dia, "30");
  EXPECT_EQ(d.Mes, "Setembro");
  EXPECT_EQ(d.Ano, "2000");
  EXPECT_EQ(LinhaDataCheque(d), "30" + QString(22, ' ') + "Setembro" + QString(13, ' ') + "2000");
}

// The block has three lines: name and tax number, street, then city. The cases differ in whether
// the two names match and whether a billing address is filled in.
TEST(RegrasBaixa, SacadoDoBoleto) {
  TSacado s;
  s.Fantasia = QStringLiteral("PADARIA CENTRAL LTDA");
  s.Nome = QStringLiteral("PADARIA CENTRAL COMERCIO LTDA");
  s.Cgc = QStringLiteral("12345678/0001-90");
  s.Endereco = QStringLiteral("RUA A");
  s.Numero = QStringLiteral("10");
  s.Bairro = QStringLiteral("CENTRO");
  s.Cidade = QStringLiteral("CAMPINAS");
  s.Uf = QStringLiteral("SP");
  s.Cep = QStringLiteral("13000-000");
  // When the two names differ, the first ten characters of Fantasia follow the full name in
  // parentheses, here "PADARIA CE". The tax number gains its dots.
  EXPECT_EQ(ComplementoBoleto(s), "PADARIA CENTRAL COMERCIO LTDA (PADARIA CE)   CNPJ:12.345.678/0001-90\r\n"
                                  "RUA A,10 CENTRO\r\nCAMPINAS - SP - Cep:13000-000");
  // Equal names drop the parentheses. The billing address then replaces the main one as a whole,
  // and the Numero still set to 10 is not printed with it.
  s.Nome = s.Fantasia;
  s.EnderecoCob = QStringLiteral("CAIXA POSTAL 5");
  s.BairroCob = QStringLiteral("NORTE");
  s.CidadeCob = QStringLiteral("JUNDIAI");
  s.UfCob = QStringLiteral("SP");
  s.CepCob = QStringLiteral("13200-000");
  EXPECT_EQ(ComplementoBoleto(s), "PADARIA CENTRAL LTDA  CNPJ:12.345.678/0001-90\r\n"
                                  "CAIXA POSTAL 5 NORTE\r\nJUNDIAI - SP - Cep:13200-000");
  // A customer missing from the register: only the fixed words.
  EXPECT_EQ(ComplementoBoleto(TSacado{}), "   CPF:\r\n, \r\n -  - Cep:");
}

// The day is fixed so that the due dates, given as offsets, do not depend on when the test runs.
// Unmarked titles of type 1 are blue when due today, red when overdue and green at 31 days.
TEST(RegrasBaixa, CoresDoTituloListado) {
  const QDate hoje(2026, 5, 20);
  const QColor vermelho(0xFF, 0, 0), azul(0, 0, 0xFF), verde(0, 0x80, 0), marinho(0, 0, 0x80),
      amarelo(0xFF, 0xFF, 0x9D), ciano(0, 0xFF, 0xFF);
  // An empty optional means that no colour is imposed, as for an unpaid title due tomorrow. A mark
  // outranks the due date: an overdue marked title of type 2 is yellow with black text, and marked
  // types 1 and 5 are cyan.
  const struct {
    const char* tipo;
    const char* tela;
    int dias;  // due date from today
    double pago;
    bool marcado;
    std::optional<QColor> fundo, texto;
  } casos[] = {
      {"1", "1", 0, 0, false, QColor(Qt::white), azul},
      {"1", "1", -1, 0, false, QColor(Qt::white), vermelho},
      {"1", "1", 31, 0, false, QColor(Qt::white), verde},
      {"1", "1", 1, 0, false, std::nullopt, std::nullopt},
      {"1", "1", 1, 20, false, QColor(Qt::white), marinho},
      {"8", "2", 5, 0, false, vermelho, QColor(Qt::white)},
      {"8", "8", -3, 0, false, QColor(Qt::white), vermelho},
      {"2", "2", -3, 0, true, amarelo, QColor(Qt::black)},
      {"1", "1", 0, 0, true, ciano, QColor(Qt::black)},
      {"5", "5", 31, 0, true, ciano, QColor(Qt::black)},
  };
  for (const auto& c : casos) {
    TTitulo t;
    t.Tipo = QString::fromLatin1(c.tipo);
    t.DataVencimento = hoje.addDays(c.dias);
    t.ValorReal = c.pago;
    // The kind of the screen matters as well as the title's own: a type 8 title listed under 2 has
    // a red background, while under 8 it is coloured by its due date.
    const TCoresLinha r = CoresTitulo(t, QString::fromLatin1(c.tela), hoje, c.marcado);
    EXPECT_EQ(r.Fundo, c.fundo) << c.tipo << " " << c.tela << " " << c.dias;
    EXPECT_EQ(r.Texto, c.texto) << c.tipo << " " << c.tela << " " << c.dias;
  }
}

}  // namespace
