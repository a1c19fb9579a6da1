// The ledger screen's rules without a window or database: the kind list by
// rights, the kind condition, the caption, the late charges, the filter's
// condition and description, and the commission checks.
#include <gtest/gtest.h>

#include <QSet>

#include "finance/regras/contas_tela.h"

using namespace RegrasContas;

namespace {

// Kind and payment fields stay at their defaults, since the late charges tested below are worked
// out from the planned value and the due date.
TTitulo Titulo(double previsto, const QDate& vencimento, const QString& cliente = QString()) {
  TTitulo t;
  t.ValorPrevisto = previsto;
  t.DataVencimento = vencimento;
  t.Cliente = cliente;
  return t;
}

}  // namespace

// The list asks the given function about one right per entry and keeps the fixed order of those
// allowed. The functions here compare case-sensitively, so the spelling of the right names,
// "CprVerPagar" against "cprvercomissao", is part of what is checked.
TEST(ContasTela, ListaDeTiposSegueOsDireitos) {
  const auto todos = [](const QString&) { return true; };
  EXPECT_EQ(ItensTipoConta(todos),
            (QStringList{"Pagar", "Pagas", "Receber", "Recebido", "Perdido", "Comiss Pagar", "Comiss Paga"}));
  const auto semPagar = [](const QString& d) { return d != QLatin1String("CprVerPagar"); };
  EXPECT_FALSE(ItensTipoConta(semPagar).contains("Pagar"));
  EXPECT_EQ(ItensTipoConta(semPagar).size(), 6);
  const auto soComissoes = [](const QString& d) { return d.startsWith(QLatin1String("cprvercomissao")); };
  EXPECT_EQ(ItensTipoConta(soComissoes), (QStringList{"Comiss Pagar", "Comiss Paga"}));
  EXPECT_EQ(QString::fromLatin1(TipoPorItem("Comiss Paga")->Codigo), "6");
  // An unknown caption gives a null pointer, so callers must test the result before reading
  // `Codigo`.
  EXPECT_EQ(TipoPorItem("Outro"), nullptr);
}

// The second argument asks for the history view, which moves kind 4 to the `hstconta` table. The
// third lifts the limit to the user's own titles; when it is false, an `operador` condition is
// added with the quote in the name escaped, or D'AVILA would end the SQL string early.
TEST(ContasTela, CondicaoDoTipoLimitaAoUsuarioEscapado) {
  EXPECT_EQ(FiltroBase("2", false, true, "ANA"), "(recpag.tipo=2 or recpag.tipo='B')");
  EXPECT_EQ(FiltroBase("4", true, true, "ANA"), "(hstconta.tipo=4 or hstconta.tipo='D')");
  // Kinds without a history view keep their own condition.
  EXPECT_EQ(FiltroBase("1", true, true, "ANA"), "(recpag.tipo=1 or recpag.tipo='A')");
  EXPECT_EQ(FiltroBase("1", false, false, "D'AVILA"), "(recpag.tipo=1 or recpag.tipo='A') and operador='D\\'AVILA'");
  // An open kind and its settled partner count as one family, so a condition built for 1 still
  // suits 3, and one for 8 suits 4. An empty condition doesn't match kind 5.
  EXPECT_TRUE(MesmaFamilia(FiltroBase("1", false, true, ""), "3"));
  EXPECT_FALSE(MesmaFamilia(FiltroBase("1", false, true, ""), "2"));
  EXPECT_TRUE(MesmaFamilia(FiltroBase("8", false, true, ""), "4"));
  EXPECT_FALSE(MesmaFamilia(QString(), "5"));
  EXPECT_EQ(OrdemPadrao("5", false), "recpag.datavencimento");
  EXPECT_EQ(OrdemPadrao("3", true), "hstconta.datadocumento");
}

// With no events the total and currency are left out of the caption. The last argument adds the
// note about the 50-record limit, and the total arrives already formatted as text.
TEST(ContasTela, Legenda) {
  EXPECT_EQ(Legenda("1", false, 0, "0,00", "R$", false), "Contas a Pagar =>  Nenhum Evento");
  EXPECT_EQ(Legenda("1", false, 0, "0,00", "R$", true),
            "Contas a Pagar =>  Nenhum Evento(Exibido 50 registros use filtro)");
  EXPECT_EQ(Legenda("2", false, 3, "1.250,50", "R$", false), "Contas a Receber => 3 Eventos ( R$ 1.250,50 )");
  EXPECT_EQ(Legenda("3", true, 1, "10,00", "R$", false), "Histórico de Contas Pagas => 1 Eventos ( R$ 10,00 )");
}

TEST(ContasTela, BotoesEColunasPorTipo) {
  // Column names and widths come from two separate functions and are paired by position, so their
  // counts must agree for each kind, with and without the company column. A column added to one
  // needs its width in the other.
  for (const TTipoConta& k : Tipos()) {
    const QString c = QString::fromLatin1(k.Codigo);
    for (bool empresa : {false, true})
      EXPECT_EQ(size_t(ColunasGrade(c, empresa).size()), LargurasGrade(c, empresa).size()) << k.Codigo;
  }
  // A name that isn't among the kind's buttons yields a default `TBotao`.
  const auto botao = [](const char* tipo, const char* nome) {
    for (const TBotao& b : BotoesDoTipo(tipo))
      if (b.Nome == QLatin1String(nome)) return b;
    return TBotao{};
  };
  EXPECT_EQ(botao("2", "Incluir").DireitoVisivel, "CprIncluirReceber");
  EXPECT_TRUE(botao("2", "Comissao").Visivel);
  EXPECT_EQ(botao("2", "Comissao").DireitoHabilitar, "cprcomissaoreceber");
  EXPECT_FALSE(botao("8", "BtRecibo").Visivel);
  EXPECT_TRUE(botao("8", "AtivarPerdido").Visivel);
  EXPECT_FALSE(botao("5", "Rateio").Visivel);
  EXPECT_EQ(DireitoAlterar("6"), "cpralterarcomissaopagas");
  EXPECT_EQ(DireitoTipoLancamento("8"), "");
  EXPECT_EQ(Listagens("5").size(), 4);
  EXPECT_EQ(Listagens("2").last(), "Romaneio de Cobrança");
  // The sort column is found with or without the table prefix. The company column pushes the due
  // date from index 3 to 4, and an unknown field returns the fallback given as the last argument.
  EXPECT_EQ(ColunaDaOrdem(ColunasGrade("2", false), "recpag.DataVencimento", 0), 3);
  EXPECT_EQ(ColunaDaOrdem(ColunasGrade("2", true), "DataVencimento", 0), 4);
  EXPECT_EQ(ColunaDaOrdem(ColunasGrade("2", true), "nada", 7), 7);
}

// The three customer rates are fine percent, daily interest percent and grace days. Ten days late
// on 100 gives 100 + 2 + 100 * 0.1% * 10 = 103. A delay equal to the grace period is still free
// and reports zero days, and a customer whose rates are all zero falls back on the company's.
TEST(ContasTela, EncargosDeAtraso) {
  const QDate hoje(2024, 3, 20);
  const TTaxas cliente{2, 0.1, 5};
  const struct {
    const char* caso;
    int atraso;
    std::optional<TTaxas> taxas;
    bool filtrado;
    int dias;
    double corrigido;
  } casos[] = {
      {"vence amanhã", -1, cliente, true, -1, 100},
      {"10 dias, carência 5", 10, cliente, true, 10, 103},
      {"10 dias, carência 10", 10, TTaxas{2, 0.1, 10}, true, 0, 100},
      // The fine never counts on the due date itself.
      {"vence hoje, sem cliente", 0, std::nullopt, true, 0, 100},
      {"sem taxas próprias: as da empresa", 4, TTaxas{0, 0, 0}, true, 4, 100 * 1 / 100.0 + 100 + 0.5 * 100 * 4 / 100},
      {"não é cliente", 2, std::nullopt, true, 2, 1 + 100 + 0.5 * 100 * 2 / 100},
      // Unfiltered: the company's rates, no grace days.
      {"sem filtro, vence amanhã", -1, cliente, false, -1, 100},
      {"sem filtro, vence hoje", 0, cliente, false, 0, 100},
      {"sem filtro, 10 dias", 10, cliente, false, 10, 1 + 100 + 0.5 * 100 * 10 / 100},
      {"sem filtro, dentro da carência do cliente", 3, TTaxas{2, 0.1, 10}, false, 3, 1 + 100 + 0.5 * 100 * 3 / 100},
  };
  for (const auto& c : casos) {
    // The due date is counted back from today, so a negative `atraso` puts it in the future.
    const TTitulo t = Titulo(100, hoje.addDays(-c.atraso), "JOAO");
    // The company charges a 1% fine and 0.5% a day. Without a filter these replace the customer's
    // own rates: ten days late gives 1 + 100 + 5 = 106 instead of 103, and three days late is
    // charged even when the customer has ten days of grace.
    const RegrasTitulo::TAtraso a = AtrasoListado(t, hoje, c.taxas, 1, 0.5, c.filtrado);
    EXPECT_EQ(a.Dias, c.dias) << c.caso;
    EXPECT_DOUBLE_EQ(a.Corrigido, c.corrigido) << c.caso;
  }
  // Print work rows: company rates from the day after the due date.
  RegrasTitulo::TAtraso p = AtrasoImpressao(Titulo(200, hoje.addDays(3)), hoje, 2, 1);
  EXPECT_EQ(p.Dias, -3);
  EXPECT_DOUBLE_EQ(p.Corrigido, 200);
  p = AtrasoImpressao(Titulo(200, hoje.addDays(-3)), hoje, 2, 1);
  EXPECT_EQ(p.Dias, 3);
  // The fine is 2% of 200, or 4, and the interest 1% a day for three days, or 6.
  EXPECT_DOUBLE_EQ(p.Corrigido, 4 + 200 + 6);
}

// Each criterion adds a piece that begins with " and ", so the result must follow another
// condition, and it is empty when nothing is chosen. The company pieces are joined by `or` inside
// parentheses, and the description keeps three letters of each name.
TEST(ContasTela, FiltroSemCriteriosEComEmpresas) {
  TFiltroTela f;
  TFiltroMontado m = MontarFiltro(f, "2", false, "R$");
  EXPECT_TRUE(m.Condicao.isEmpty());
  EXPECT_TRUE(m.Juncao.isEmpty());
  EXPECT_EQ(m.Descricao, "Todo o Arquivo");
  f.Empresas = QStringList{"LOJA1", "MATRIZ"};
  m = MontarFiltro(f, "2", false, "R$");
  EXPECT_EQ(m.Condicao, " and (recpag.Empresa='LOJA1' or recpag.Empresa='MATRIZ')");
  EXPECT_EQ(m.Descricao, "Todo o Arquivo(Emp=LOJ)(Emp=MAT)");
  m = MontarFiltro(f, "4", true, "R$");
  EXPECT_EQ(m.Condicao, " and (hstconta.Empresa='LOJA1' or hstconta.Empresa='MATRIZ')");
}

// The condition gets normalised values while the description shows nearly what was typed: 01/03/24
// becomes '2024-03-01' and 10,5 becomes '10.5', yet both appear unchanged in the text. The payment
// form is put in capitals in both.
TEST(ContasTela, FiltroCriteriosEscapadosEDescritos) {
  TFiltroTela f;
  f.Cliente = "O'BRIEN";
  f.Forma = "cheque";
  f.Cheque = "123";
  // Ticking both reconciled boxes excludes nothing, so the condition leaves the field out although
  // the description still names both.
  f.ConciliadoSim = f.ConciliadoNao = true;
  f.Normal = f.Distribuido = true;
  f.InicioPrevisto = "01/03/24";
  f.FimPrevisto = "31/03/2024";
  f.MenorValor = "10,5";
  f.MaiorValor = "99";
  f.Empresas = QStringList{"LOJA"};
  const TFiltroMontado m = MontarFiltro(f, "2", false, "R$");
  EXPECT_EQ(m.Condicao,
            " and recpag.Cliente like 'O\\'BRIEN%' and recpag.FormaPagamento='CHEQUE' and recpag.NumeroDocumento like "
            "'123%' and recpag.DataVencimento>='2024-03-01' and recpag.DataVencimento<='2024-03-31' and "
            "(recpag.tipoLancamento='NORMAL' or recpag.tipoLancamento='DISTRIBUIDO') and ( recpag.ValorPrevisto<='99' "
            "and  recpag.ValorPrevisto>='10.5') and (recpag.Empresa='LOJA')");
  EXPECT_EQ(m.Descricao.toStdString(),
            "Todo o Arquivo(Emp=LOJ) (Cliente=O'BRIEN) (F.Pagamento=CHEQUE) (Ch/Ct/Bc=123) (Venc>=01/03/24) "
            "(Venc<=31/03/2024) (Conc=SIM) (Conc=NÃO) (Tipo=Normal) (Tipo=Distribuido) (Previsto R$ >=10,5 Previsto "
            "R$ <=99)");
}

// The history text is searched as typed, in capitals, in small letters and with each word
// capitalised. Each seller criterion brings its own join, returned in `Juncao` apart from the
// condition, and a query that uses the condition needs both.
TEST(ContasTela, FiltroHistoricoJuncoesERazao) {
  TFiltroTela f;
  f.Historico = "aluguel sala";
  f.VendedorCliente = "ANA";
  f.VendedorVenda = "BIA";
  f.CkRazao = true;
  f.ConciliadoNao = true;
  f.ChequeBranco = f.ChequePreenchido = true;
  // With `CkRazao` set, the last argument carries the customer names the search is limited to.
  TFiltroMontado m = MontarFiltro(f, "3", false, "R$", {});
  EXPECT_TRUE(m.Condicao.contains("(recpag.Historico like '%aluguel sala%' or recpag.Historico like '%ALUGUEL SALA%' or "
                                  "recpag.Historico like '%aluguel sala%' or recpag.Historico like 'Aluguel Sala%')"))
      << m.Condicao.toStdString();
  EXPECT_TRUE(m.Condicao.contains("recpag.Conciliado<>'SIM'"));
  EXPECT_TRUE(m.Condicao.contains("recpag.NumeroDocumento<>''"));
  // Unlike the reconciled pair, ticking both cheque boxes doesn't cancel them: the condition for a
  // filled number is the one that stays.
  EXPECT_FALSE(m.Condicao.contains("recpag.NumeroDocumento=''"));
  // No customer with that legal name: nothing listed, never a broken condition.
  EXPECT_TRUE(m.Condicao.contains("(1=0)"));
  EXPECT_EQ(m.Juncao, "join cliente on recpag.cliente=cliente.fantasia join venda on recpag.cliente=venda.cliente ");
  EXPECT_TRUE(m.Descricao.contains(" (Histórico=aluguel sala)"));
  m = MontarFiltro(f, "3", false, "R$", {"JOAO", "ZE"});
  // The names are joined by `or` within outer parentheses; without these, the `and` of the
  // neighbouring criteria would bind to one name only.
  EXPECT_TRUE(m.Condicao.contains("((recpag.Cliente='JOAO') or (recpag.Cliente='ZE'))"));
  // Upper bound only on a settled kind: the paid amount.
  TFiltroTela v;
  v.MaiorValor = "50";
  EXPECT_EQ(MontarFiltro(v, "4", false, "R$").Condicao, " and recpag.ValorReal<='50'");
  EXPECT_EQ(MontarFiltro(v, "4", false, "R$").Descricao, "Todo o Arquivo (Real R$ <=50)");
}

// The commission starts valid except for account and employee, and each later step spoils one
// thing, so a message can be traced to its cause. The checks don't stop at the first failure: a
// later one replaces the message and the field to focus.
TEST(ContasTela, ConferenciaDaComissao) {
  const QDate hoje(2024, 3, 20);
  TComissao c;
  c.DataDocumento = hoje;
  c.DataVencimento = hoje;
  c.TipoLancamento = "NORMAL";
  c.Forma = "DINHEIRO";
  c.Secundario = "COMISSOES";
  c.Principal = "VENDAS";
  c.ValorPrevisto = 10;
  // Account and employee both missing: the later check's message and focus.
  TRecusa r = ConferirComissao(c, hoje);
  EXPECT_EQ(r.Mensagem, "Nome do Funcionário em Branco !!!");
  EXPECT_EQ(r.Foco, "CbVendedor");
  c.Conta = "CAIXA";
  c.Funcionario = "ANA";
  EXPECT_TRUE(ConferirComissao(c, hoje).Mensagem.isEmpty());
  c.DataVencimento = hoje.addDays(-1);
  EXPECT_EQ(ConferirComissao(c, hoje).Mensagem, "Data Vencimento Menor que a data do Documento !!!");
  c.DataVencimento = hoje;
  c.Conciliado = "SIM";
  // A payment date after today is refused, with the focus moved to that date.
  c.DataPagamento = hoje.addDays(1);
  r = ConferirComissao(c, hoje);
  EXPECT_EQ(r.Mensagem, "Data de Pagamento > que Data Atual !!!");
  EXPECT_EQ(r.Foco, "DtPagamento");

  // A two-digit year is widened to 2024 for 24, but 99 is handed back as typed. An untouched mask
  // gives an empty string, which is a valid answer, while an impossible date gives no value at
  // all; callers must keep the two apart.
  EXPECT_EQ(DataPagamentoComissao("05/03/24"), QString("05/03/2024"));
  EXPECT_EQ(DataPagamentoComissao("05/03/99"), QString("05/03/99"));
  EXPECT_EQ(DataPagamentoComissao("05/03/2024"), QString("05/03/2024"));
  EXPECT_EQ(DataPagamentoComissao("  /  /  "), QString());
  EXPECT_FALSE(DataPagamentoComissao("31/02/24").has_value());
  EXPECT_EQ(RecusaCustodia(), ", os Resigtros de Custódia só podem ser alterados na Origem dos Dados !!!");
}
