// The collection rules without a window or a database: the selection of
// overdue titles, the ageing buckets, the row colours, the corrected amount,
// the checks of a contact, the instalment plan and the letters.
#include <gtest/gtest.h>

#include "finance/regras/cobranca.h"

namespace {

// Takes day, month, year, the order in which the dates are read in the messages, while QDate takes
// the year first.
QDate diaCobranca(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

TEST(RegrasCobranca, AtrasoMaiorListaOTituloDoDiaPrimeiroAPartirDoDiaSete) {
  RegrasCobranca::TFiltroCobranca f;
  f.Dias = 5;
  // The limit is today less Dias, and the comparison is strict: 7 March less 5 days is 2 March, so
  // a title due on the 1st is listed. A day earlier the limit is the 1st itself and that title
  // stays out.
  EXPECT_TRUE(RegrasCobranca::MontarSelecao(f, diaCobranca(7, 3, 2026)).Condicao.contains("recpag.DataVencimento<'2026-03-02'"));
  EXPECT_TRUE(RegrasCobranca::MontarSelecao(f, diaCobranca(6, 3, 2026)).Condicao.contains("recpag.DataVencimento<'2026-03-01'"));
  // Empty or 0 counts as 1: from the 3rd on.
  f.Dias = 0;
  EXPECT_TRUE(RegrasCobranca::MontarSelecao(f, diaCobranca(3, 3, 2026)).Condicao.contains("recpag.DataVencimento<'2026-03-02'"));
}

TEST(RegrasCobranca, TiposRegistroEmpresasETextoDigitado) {
  // With neither box ticked the selection is the same as with Vencido alone, so the filter does
  // not fall back to all types.
  struct Caso {
    bool perdido, vencido;
    const char* condicao;
  } casos[] = {{false, false, "recpag.tipo=2"},
               {false, true, "recpag.tipo=2"},
               {true, false, "recpag.tipo=8"},
               {true, true, "(recpag.tipo=2 or recpag.tipo=8)"}};
  for (const Caso& c : casos) {
    RegrasCobranca::TFiltroCobranca f;
    f.Perdido = c.perdido;
    f.Vencido = c.vencido;
    EXPECT_TRUE(RegrasCobranca::MontarSelecao(f, diaCobranca(1, 1, 2026)).Condicao.contains(QLatin1String(c.condicao))) << c.condicao;
  }
  RegrasCobranca::TFiltroCobranca f;
  f.Cliente = "O'BRIEN";
  // The typed name is matched as a prefix, and its quote is escaped with a backslash so that it
  // cannot end the SQL text early.
  EXPECT_TRUE(RegrasCobranca::MontarSelecao(f, diaCobranca(1, 1, 2026)).Condicao.contains("recpag.Cliente like 'O\\'BRIEN%'"));
  // The customer name is still set in the filter, but a record number takes its place in the
  // condition.
  f.Registro = "77";
  const RegrasCobranca::TSelecao s = RegrasCobranca::MontarSelecao(f, diaCobranca(1, 1, 2026));
  EXPECT_TRUE(s.Condicao.contains("recpag.recno='77'"));
  EXPECT_FALSE(s.Condicao.contains("recpag.Cliente like"));
  // Companies: all or none checked add nothing; two of three one condition.
  f = {};
  f.EmpresaVisivel = true;
  // The total is what tells "all checked" from "some checked": two of three give a condition, and
  // adding the third removes it.
  f.TotalEmpresas = 3;
  f.Empresas = {"MATRIZ", "FILIAL"};
  const RegrasCobranca::TSelecao e = RegrasCobranca::MontarSelecao(f, diaCobranca(1, 1, 2026));
  EXPECT_TRUE(e.Condicao.contains("(recpag.Empresa='MATRIZ' or recpag.Empresa='FILIAL')"));
  // The description shortens each company's name to its first three letters.
  EXPECT_EQ(e.DescricaoEmpresas, "(Emp=MAT)(Emp=FIL)");
  f.Empresas << "LOJA";
  EXPECT_FALSE(RegrasCobranca::MontarSelecao(f, diaCobranca(1, 1, 2026)).Condicao.contains("recpag.Empresa"));
  // The return date joins the contact log for the whole day.
  f = {};
  f.DataRetorno = "13/12/2026";
  // Both options are set here. The return date decides: it brings in the join, and the test for no
  // contact appears once the date is cleared.
  f.NaoCobrado = true;
  const RegrasCobranca::TSelecao r = RegrasCobranca::MontarSelecao(f, diaCobranca(13, 12, 2026));
  EXPECT_EQ(r.Juncao, " join ocorreu on recpag.cliente=ocorreu.cliente");
  EXPECT_TRUE(r.Condicao.contains("ocorreu.datahoraretornar>='2026-12-13 00:00:00' and "
                                  "ocorreu.datahoraretornar<='2026-12-13 23:59:59'"));
  // Without dates "Não Cobrado" keeps the customers with no contact.
  f.DataRetorno.clear();
  const RegrasCobranca::TSelecao n = RegrasCobranca::MontarSelecao(f, diaCobranca(13, 12, 2026));
  EXPECT_TRUE(n.Juncao.isEmpty());
  EXPECT_TRUE(n.Condicao.contains("not exists (select 1 from ocorreu where ocorreu.cliente=recpag.cliente)"));
}

TEST(RegrasCobranca, FaixasDeAtrasoEm31DeDezembro) {
  const QDate hoje = diaCobranca(31, 12, 2026);
  // The due dates are 30, 31, 59, 60, 90 and 91 days before 31 December, so the buckets are 0 to
  // 30, 31 to 59, 60 to 90 and 91 or more days.
  struct Caso {
    QDate vencimento;
    int faixa;
  } casos[] = {{diaCobranca(1, 12, 2026), 0},  {diaCobranca(30, 11, 2026), 1}, {diaCobranca(2, 11, 2026), 1},
               {diaCobranca(1, 11, 2026), 2},  {diaCobranca(2, 10, 2026), 2},  {diaCobranca(1, 10, 2026), 3}};
  for (const Caso& c : casos) EXPECT_EQ(RegrasCobranca::Faixa(c.vencimento, hoje), c.faixa) << c.vencimento.toString().toStdString();
  const auto condicoes = RegrasCobranca::CondicoesFaixas(hoje);
  // The SQL limits have to cut at the same days as Faixa, or a title would be counted in one
  // bucket and listed in another. 1 December is the last due date of bucket 0, and bucket 3 starts
  // before 2 October.
  EXPECT_EQ(condicoes[0], "recpag.datavencimento>='2026-12-01'");
  EXPECT_EQ(condicoes[3], "recpag.datavencimento<'2026-10-02'");
}

TEST(RegrasCobranca, CoresPorDiasDeAtrasoEMarca) {
  // The mark changes the background at 10 days but not at 45, where the colour of the delay wins.
  // The text turns white from 60 days on, and the background changes again at 91.
  struct Caso {
    int dias;
    bool marcado;
    unsigned fundo, texto;
  } casos[] = {{10, false, 0xFFFFFF, 0}, {10, true, 0x00FFFF, 0}, {45, false, 0xFFA87D, 0},
               {45, true, 0xFFA87D, 0},  {60, false, 0xFF0000, 0xFFFFFF}, {90, false, 0xFF0000, 0xFFFFFF},
               {91, false, 0x000000, 0xFFFFFF}};
  for (const Caso& c : casos) {
    const RegrasCobranca::TCores cor = RegrasCobranca::CorLinha(c.dias, c.marcado, false);
    EXPECT_EQ(cor.Fundo, c.fundo) << c.dias;
    EXPECT_EQ(cor.Texto, c.texto) << c.dias;
  }
  // The third argument comes before both the delay and the mark.
  EXPECT_EQ(RegrasCobranca::CorLinha(91, true, true).Fundo, 0xFFFF00u);
}

TEST(RegrasCobranca, CorrigidoPelaRegraDoRazao) {
  TTitulo t;
  t.ValorPrevisto = 100;
  const QDate hoje = diaCobranca(20, 3, 2026);
  for (int dias : {1, 10, 40}) {
    t.DataVencimento = hoje.addDays(-dias);
    // The customer's rates hold a fine and no interest. The company's 5 and 1 are then ignored as
    // a pair, not filled in one by one, so the result is 102 after 1, 10 or 40 days.
    RegrasContas::TTaxas so_multa;
    so_multa.Multa = 2;
    const RegrasTitulo::TAtraso a = RegrasCobranca::Atraso(t, hoje, so_multa, 5, 1);
    EXPECT_NEAR(a.Corrigido, 102.0, 1e-9) << dias;
    EXPECT_EQ(a.Dias, dias);
  }
  // A customer without rates takes the company's; a title not yet due keeps its value.
  t.DataVencimento = hoje.addDays(-10);
  // 100 plus a fine of 2 plus 10 days at 0.1% simple interest makes 103.
  EXPECT_NEAR(RegrasCobranca::Atraso(t, hoje, RegrasContas::TTaxas{}, 2, 0.1).Corrigido, 103.0, 1e-9);
  t.DataVencimento = hoje.addDays(3);
  EXPECT_NEAR(RegrasCobranca::Atraso(t, hoje, std::nullopt, 2, 0.1).Corrigido, 100.0, 1e-9);
}

TEST(RegrasCobranca, ConferenciaDoContato) {
  const QDateTime agora(diaCobranca(13, 12, 2026), QTime(10, 0));
  RegrasCobranca::TContato c;
  // The checks run in order and the first failure is returned, with the field to focus: occurrence
  // filled in, occurrence registered, then the return time, which is required when the last
  // argument is true.
  EXPECT_EQ(RegrasCobranca::ConferirContato(c, agora, false).Foco, "OCORRENCIA");
  c.Ocorrencia = "LIGACAO";
  EXPECT_TRUE(RegrasCobranca::ConferirContato(c, agora, false).Mensagem.contains("não Cadastrada"));
  c.OcorrenciaCadastrada = true;
  EXPECT_TRUE(RegrasCobranca::ConferirContato(c, agora, false).Mensagem.isEmpty());
  EXPECT_EQ(RegrasCobranca::ConferirContato(c, agora, true).Foco, "DATAHORARETORNAR");
  // A return time equal to now is refused as well; one minute later passes.
  c.Retornar = agora;
  EXPECT_TRUE(RegrasCobranca::ConferirContato(c, agora, true).Mensagem.contains("menor que a hora atual"));
  c.Retornar = agora.addSecs(60);
  EXPECT_TRUE(RegrasCobranca::ConferirContato(c, agora, true).Mensagem.isEmpty());
}

TEST(RegrasCobranca, PlanoComEntradaEQuatroParcelas) {
  RegrasCobranca::TPedidoPlano p;
  p.Corrigido = 1200;
  p.Original = 1000;
  // The down payment comes off both totals before they are split: (1200 - 200) / 4 = 250 with
  // charges and (1000 - 200) / 4 = 200 without.
  p.Entrada = 200;
  p.DataEntrada = diaCobranca(10, 3, 2026);
  p.Parcelas = 4;
  p.Primeira = diaCobranca(10, 4, 2026);
  p.Hoje = diaCobranca(10, 3, 2026);
  const auto plano = RegrasCobranca::MontarPlano(p);
  ASSERT_EQ(plano.size(), 5u);
  // The down payment is number 00 and is not counted in the 4, so the plan has five rows.
  EXPECT_EQ(plano[0].Documento, "NP-00/4");
  EXPECT_EQ(plano[0].Vencimento, diaCobranca(10, 3, 2026));
  EXPECT_DOUBLE_EQ(plano[0].Valor, 200);
  const char* docs[] = {"NP-01/4", "NP-02/4", "NP-03/4", "NP-04/4"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(plano[size_t(i)].Documento, docs[i - 1]);
    EXPECT_EQ(plano[size_t(i)].Vencimento, diaCobranca(10, 3 + i, 2026));
    EXPECT_DOUBLE_EQ(plano[size_t(i)].Valor, 250);
    EXPECT_DOUBLE_EQ(plano[size_t(i)].ValorSemEncargos, 200);
  }
  EXPECT_DOUBLE_EQ(RegrasCobranca::TotalPlano(plano), 1200);
  // The part after NP- identifies the instalment and may have a longer total, as in 01/12.
  EXPECT_EQ(RegrasCobranca::PlanoDoDocumento("NP-01/4"), "01/4");
  EXPECT_EQ(RegrasCobranca::PlanoDoDocumento("NP-01/12"), "01/12");
}

TEST(RegrasCobranca, UltimaParcelaLevaORestoEDiasDoFimDoMes) {
  RegrasCobranca::TPedidoPlano p;
  p.Corrigido = p.Original = 100;
  p.Parcelas = 3;
  p.Primeira = diaCobranca(31, 1, 2026);
  p.Hoje = diaCobranca(31, 1, 2026);
  const auto plano = RegrasCobranca::MontarPlano(p);
  ASSERT_EQ(plano.size(), 3u);
  EXPECT_DOUBLE_EQ(plano[0].Valor, 33.33);
  EXPECT_DOUBLE_EQ(plano[1].Valor, 33.33);
  // Shares are cut to the centavo and the last one takes what is left, 100 - 2 x 33.33 = 33.34, so
  // the plan adds up to the debt.
  EXPECT_DOUBLE_EQ(plano[2].Valor, 33.34);
  EXPECT_DOUBLE_EQ(RegrasCobranca::TotalPlano(plano), 100);
  EXPECT_EQ(plano[1].Vencimento, diaCobranca(28, 2, 2026));
  // Each date is counted from the first one, not from the one before. Otherwise the 28th of
  // February would carry over and March would fall on the 28th.
  EXPECT_EQ(plano[2].Vencimento, diaCobranca(31, 3, 2026));
  // Across the year; simple daily interest from today to the due date.
  p.Primeira = diaCobranca(15, 11, 2024);
  p.Hoje = diaCobranca(15, 11, 2024);
  p.JurosDia = 0.1;
  const auto anual = RegrasCobranca::MontarPlano(p);
  EXPECT_EQ(anual[2].Vencimento, diaCobranca(15, 1, 2025));
  // The first instalment is due today, so it carries no interest.
  EXPECT_DOUBLE_EQ(anual[0].Valor, 33.33);
  EXPECT_DOUBLE_EQ(anual[1].Valor, 34.32);  // 33.33 + 30 days x 0.1%, cut to the centavo
  // A request left at its defaults gives an empty plan, so callers cannot count on a first row.
  EXPECT_TRUE(RegrasCobranca::MontarPlano(RegrasCobranca::TPedidoPlano{}).empty());
}

TEST(RegrasCobranca, CartasERecibo) {
  for (int n = 1; n <= 5; ++n) {
    const RegrasCobranca::TCarta c = RegrasCobranca::Carta(n, "RUA A, 10", "LIGUE JA");
    EXPECT_EQ(c.Legenda, QStringLiteral("Carta %1").arg(n));
    // Letter 4 goes without the table of titles, and letter 3 leaves out the contact text passed
    // in.
    EXPECT_EQ(c.ComTabela, n != 4) << n;
    EXPECT_EQ(c.Texto2.contains("LIGUE JA"), n != 3) << n;
  }
  // The number is read from the report's title, and 0 means that the report is not a letter.
  EXPECT_EQ(RegrasCobranca::NumeroCarta("Carta de Cobrança tipo ( 3 )"), 3);
  EXPECT_EQ(RegrasCobranca::NumeroCarta("Listagem Sintética"), 0);
  const QStringList r = RegrasCobranca::LinhasRecibo("MENSALIDADE", 1234.5);
  // The receipt line has a fixed width of 89, with the amount right-aligned in ten places after
  // the last bar, so 1.234,50 gets two blanks in front.
  EXPECT_EQ(r[2].size(), 89);
  EXPECT_TRUE(r[2].endsWith("|  1.234,50"));
  EXPECT_EQ(RegrasCobranca::OcorrenciaBordero(true), "Liquidado");
  EXPECT_EQ(RegrasCobranca::ClienteBordero("JOAO", "JOAO DA SILVA"), "JOAO/JOAO DA SILVA");
}

}  // namespace
