// The register-table editor's filter condition and statement, and what its
// "&Preview" prints: the side-by-side rows and the listings' columns.
#include <gtest/gtest.h>

#include <QMap>

#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/regras/listagem_tabela.h"

namespace {

TEST(FiltroTabela, ClausulaDosCamposPreenchidos) {
  // The texts are matched to the page's fields by position alone, so each list follows the order
  // of its page. With sindicatocomunicacao the number is at index 0 and the period at 6 and 7.
  // Reordering a page's fields would put a value under another column without any error, and these
  // rows would catch it.
  const struct {
    const char* tabela;
    QStringList textos;
    // The whole clause is compared, leading blank included. In a like pattern a typed % gets two
    // backslashes, one used up by the string literal and one by like itself, so a typed backslash
    // becomes four. A single day over a date-and-time column becomes a half-open range, from 05/03
    // at midnight up to but not including 06/03, which takes in any hour of that day.
    const char* clausula;
  } casos[] = {
      // Nothing filled: no clause (an untouched date mask is empty).
      {"sindicatocomunicacao", {"", "", "", "", "", "", "  /  /    ", "  /  /    "}, ""},
      // Prefixes and a period, joined by " and " in the page's order.
      {"sindicatocomunicacao", {"12", "", "", "", "", "", "05/03/2011", "31/03/2011"},
       " where numero like '12%' and data>='2011-03-05' and data<='2011-03-31'"},
      {"intervencao", {"", "12", "", "ABC", "", "", ""}, " where numero like '12%' and cliente like 'ABC%'"},
      {"intervencao", {"", "", "", "O'Brien", "", "", ""}, " where cliente like 'O\\'Brien%'"},
      // One field over six seal columns.
      {"intervencao", {"", "", "", "", "", "", "77"},
       " where (numero1 like '77%' or numero2 like '77%' or numero3 like '77%' or numero4 like '77%' or numero5 "
       "like '77%' or numero6 like '77%')"},
      {"ccustos", {"LUG"}, " where descricao like '%LUG%'"},
      {"conta", {"C", "S", ""}, " where tipo='C' and ativa='S'"},
      // What is typed is searched for as typed: quotes, wildcards and
      // backslashes never reach the statement bare.
      {"ccustos", {"D'AGUA"}, " where descricao like '%D\\'AGUA%'"},
      {"ccustos", {"50%_x\\"}, " where descricao like '%50\\\\%\\\\_x\\\\\\\\%'"},
      {"conta", {"x' or '1'='1", "", ""}, " where tipo='x\\' or \\'1\\'=\\'1'"},
      // One e-mail over two columns; a day of a date-and-time column.
      {"curriculo", {"", "", "", "", "", "", "ana", "", ""},
       " where (emailprincipal like 'ana%' or emailsecundario like 'ana%')"},
      {"curriculo", {"S", "", "", "", "", "", "", "05/03/2011", "  /  /    "},
       " where emailenviado='S' and datahora>='2011-03-05 00:00:00'"},
      {"sindicatodocumento", {"", "  /  /    ", "", "", "05/03/2011", "", ""},
       " where conclusao>='2011-03-05 00:00:00' and conclusao<'2011-03-06 00:00:00'"},
      {"sindicatojuridico", {"", "", "", "", "", "", "05/03/2011 08:30", "  /  /       :  "},
       " where datahora>='2011-03-05 08:30:00'"},
      // The list left at "Ambos" chooses no kind.
      {"certificacaopergunta", {"", "", "", "Ambos"}, ""},
      {"certificacaopergunta", {"", "", "", "Tecnico"}, " where tipo like '%Tecnico%'"},
      // The mail's boxes count only one at a time.
      {"correio", {"", "", "S", "S"}, ""},
      {"correio", {"", "ANA", "", "S"}, " where usuario like 'ANA%' and quemconfirmou=''"},
      {"correio", {"", "", "S", ""}, " where quemconfirmou<>''"},
      // Scores and call lengths compared as typed values, never bare.
      {"prefeituracadastro", {"", "", "", "", "", "", "5", "9' or 1=1"},
       " where nota>='5' and nota<='9\\' or 1=1'"},
      {"centralligperdida", {"  /  /    ", "  /  /    ", "30"}, " where duracao>'30'"},
      // The columns the tables have: a process's worker is its "autor"; a
      // kit of processes is described by its kit.
      {"sindicatoprocesso", {"", "JOSE", "", "", "", "ARQ"}, " where autor like 'JOSE%' and andamento like 'ARQ%'"},
      {"kitprocesso", {"01", "PORTA"},
       " where CodigoProduto like '01%' and codigokit in (select kitcodigo from kit where descricao like 'PORTA%')"},
      {"sindicatocipa", {"", "", "", "PRES", "  /  /    ", "  /  /    "}, " where cargo like 'PRES%'"},
      {"indica", {"JO"}, " where Indicacao like 'JO%'"},
      // A raw-material kit: only the first field filled counts.
      {"kitprima", {"0001", "", "BEBIDAS", ""}, " where CodigoProduto='0001'"},
      {"kitprima", {"", "", "BEBIDAS", "X"},
       " where CodigoProduto in (select codigo from estoque where grupo='BEBIDAS')"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    // The name is passed in upper case to show that the page lookup ignores case.
    const TPaginaFiltro* p = PaginaFiltro(QString::fromLatin1(c.tabela).toUpper());
    ASSERT_NE(p, nullptr);
    // Starts at a value that means neither success nor one of the tested errors, so ClausulaFiltro
    // has to write -1 itself when all the fields are good.
    int invalido = 5;
    EXPECT_EQ(ClausulaFiltro(*p, c.textos, &invalido), QString::fromLatin1(c.clausula));
    EXPECT_EQ(invalido, -1);
  }
  EXPECT_EQ(PaginaFiltro("tributo"), nullptr);
  // A date that is no date names its field and builds nothing.
  int invalido = -1;
  // February has no 31st, so the middle field is refused. The clause comes back empty, just as it
  // does when nothing is filled, and a caller must therefore look at the index to tell the two
  // apart.
  EXPECT_EQ(ClausulaFiltro(*PaginaFiltro("sint60a"), {"", "31/02/2011", ""}, &invalido), QString());
  // The index counts from zero: 1 is the second text of the list.
  EXPECT_EQ(invalido, 1);
}

TEST(FiltroTabela, SqlELegenda) {
  // The statement puts a blank after the table name and the clause brings its own, hence the two
  // blanks before "where". The last argument is the order column, but the page may ignore it:
  // conta gets no "order by" although "numero" is passed.
  const struct {
    const char* tabela;
    const char* clausula;
    const char* sql;
  } casos[] = {
      {"sindicatocomunicacao", "", "select * from sindicatocomunicacao  order by numero"},
      {"ccustos", " where descricao like '%A%'", "select * from ccustos  where descricao like '%A%' order by numero"},
      {"conta", " where tipo='C'", "select * from conta  where tipo='C'"},
      // Sintegra's totals are reread only with a condition.
      {"sint60a", "", ""},
      {"sint60a", " where Empresa like 'X%'", "select * from sint60a  where Empresa like 'X%' order by numero"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SqlDoFiltro(*PaginaFiltro(c.tabela), c.clausula, "numero"), QString::fromLatin1(c.sql)) << c.tabela;
  // Fixed orders, a grouped price table, pages that filter nothing.
  EXPECT_EQ(SqlDoFiltro(*PaginaFiltro("estoquepreco"), " where tabelacodigo='1'", "codigo"),
            "select * from estoquepreco  where tabelacodigo='1' group by tabelacodigo");
  // The page's fixed order replaces the column passed in, here "descricao", instead of being added
  // to it.
  EXPECT_EQ(SqlDoFiltro(*PaginaFiltro("perfilbase"), "", "descricao"),
            "select * from perfilbase  order by tipo,versaoresumida,modulo,id_grupo,descricao");
  // An empty statement comes back even though a condition was given, so callers have to expect one
  // from pages of this kind. The correio page does the same without a condition.
  EXPECT_EQ(SqlDoFiltro(*PaginaFiltro("newtech"), " where modulo like 'A%'", "modulo"), "");
  EXPECT_EQ(SqlDoFiltro(*PaginaFiltro("correio"), "", "fantasia"), "");
  EXPECT_EQ(LegendaDoFiltro(*PaginaFiltro("indica"), 3), "");
  // Campos uses the same positions as the texts of the clause test: index 6 is the field typed
  // there as "05/03/2011 08:30", so its mask needs the time.
  EXPECT_EQ(MascaraFiltro(PaginaFiltro("sindicatojuridico")->Campos[6].Forma), "99/99/9999 99:99");
  EXPECT_EQ(MascaraFiltro(PaginaFiltro("sindicatohomologacao")->Campos[7].Forma), "99/99/9999");
  EXPECT_FALSE(PaginaFiltro("bordero")->Painel);
  // The page's name need not resemble the table's: indica is filtered on "PgSintegra".
  EXPECT_EQ(QString(PaginaFiltro("indica")->Pagina), "PgSintegra");
  // The leading blank comes from each page's own caption. This one has it and the one for ccustos
  // does not, so it cannot be assumed.
  EXPECT_EQ(LegendaDoFiltro(*PaginaFiltro("sindicatocomunicacao"), 12), " Comunicação - 12 Registro(s)");
  EXPECT_EQ(LegendaDoFiltro(*PaginaFiltro("ccustos"), 3), "Plano de Contas - 3 Registro(s)");
}

TEST(ListagemTabela, ImpressaoPorTabela) {
  // The key picks the column layout and need not match the table: extra2 prints with "Extra1".
  // porLinha is the number of records in one printed row and is 0 outside the side-by-side source.
  // CCUSTOS in capitals is still recognised.
  const struct {
    const char* tabela;
    const char* chave;
    FonteListagem fonte;
    int porLinha;
  } casos[] = {
      {"tributo", "", FonteListagem::Nenhuma, 0},     {"grusub", "", FonteListagem::Nenhuma, 0},
      {"spedf100", "", FonteListagem::Nenhuma, 0},    {"unidade", "Unidade", FonteListagem::Grade, 0},
      {"CCUSTOS", "CustoSecundario", FonteListagem::LadoALado, 4},
      {"extra2", "Extra1", FonteListagem::LadoALado, 4},
      {"formapag", "FormaPag", FonteListagem::LadoALado, 2},
  };
  for (const auto& c : casos) {
    const TImpressaoTabela i = ImpressaoDaTabela(c.tabela);
    EXPECT_EQ(i.Chave, QString::fromLatin1(c.chave)) << c.tabela;
    EXPECT_EQ(i.Fonte, c.fonte) << c.tabela;
    EXPECT_EQ(i.PorLinha, c.porLinha) << c.tabela;
  }
}

TEST(ListagemTabela, LinhasLadoALado) {
  // Stands in for the current record. The asked name is lowered before the lookup, so the map's
  // keys must be in lower case, and a field that is absent reads as empty.
  const auto campos = [](QMap<QString, QString> m) {
    return [m](const char* campo) { return m.value(QString::fromLatin1(campo).toLower()); };
  };
  // A payment form: its rate with the decimals of the installation.
  EXPECT_EQ(TextosLadoALado("formapag", campos({{"descricao", "CARTAO"}, {"administracao", "2.5"}, {"dias", "30"}}), 2,
                            "R$"),
            (QStringList{"CARTAO", "2,50%  +  30 dias"}));
  // The date is turned from the server's order to day, month, year, and the amount is padded to
  // the two decimals passed in: 1234.5 becomes "1.234,50", followed by the currency.
  EXPECT_EQ(TextosLadoALado("dolar", campos({{"data", "2026-12-14"}, {"valor", "1234.5"}}), 2, "R$"),
            (QStringList{"14/12/2026", "1.234,50 R$"}));
  // Both fields are joined into a single text, so one record takes one slot and four fit in a row.
  // A payment form gives two texts, which leaves room for two records.
  EXPECT_EQ(TextosLadoALado("ccustos", campos({{"descricao", "ALUGUEL"}, {"tipox", "D"}}), 2, "R$"),
            (QStringList{"ALUGUEL - D"}));

  // Five groups: two printed rows, the second with three empty slots.
  std::vector<QStringList> grupos;
  for (const char* g : {"A", "B", "C", "D", "E"}) grupos.push_back({g});
  const auto quatro = LinhasLadoALado(grupos, 4);
  // The size is asserted before the rows are indexed, since reading past the end of a vector is
  // undefined.
  ASSERT_EQ(quatro.size(), 2u);
  EXPECT_EQ(quatro[0], (std::array<QString, 4>{"A", "B", "C", "D"}));
  EXPECT_EQ(quatro[1], (std::array<QString, 4>{"E", "", "", ""}));
  // Three payment forms: pairs, the last row's right pair empty.
  const auto dois = LinhasLadoALado({{"A", "1"}, {"B", "2"}, {"C", "3"}}, 2);
  // With two texts per record the same four slots hold two records, so three records need two
  // rows.
  ASSERT_EQ(dois.size(), 2u);
  EXPECT_EQ(dois[0], (std::array<QString, 4>{"A", "1", "B", "2"}));
  EXPECT_EQ(dois[1], (std::array<QString, 4>{"C", "3", "", ""}));
  // No records give no rows at all, not one row of empty slots.
  EXPECT_TRUE(LinhasLadoALado({}, 4).empty());
}

TEST(ListagemTabela, ColunasPorChave) {
  // Folds a layout into "title:field" pairs joined by bars, so that one comparison checks the
  // titles, the fields and their order.
  const auto titulos = [](const char* chave) {
    QStringList t;
    for (const TColunaListagem& c : ColunasDaListagem(chave, "US$")) t << c.Titulo + ":" + c.Campo;
    return t.join('|');
  };
  EXPECT_EQ(titulos("CustoSecundario"), "Descrição:CustoSecundario1|Descrição:CustoSecundario2|"
                                        "Descrição:CustoSecundario3|Descrição:CustoSecundario4");
  // The currency passed in becomes part of the title. The numbered fields alternate between date
  // and value because each printed row holds two records of two texts.
  EXPECT_EQ(titulos("Dolar"), "Data:CustoSecundario1|Valor US$:CustoSecundario2|Data:CustoSecundario3|"
                              "Valor US$:CustoSecundario4");
  EXPECT_EQ(titulos("Unidade"), "Descrição:descricao|Relação:relacao|Unidade Relacionada:unidade");
  // Keys are compared exactly.
  EXPECT_EQ(titulos("unidade"), "");
  // Every key of the catalogue has its layout.
  for (const char* chave :
       {"vendedorgruposalario", "EstoquePreco", "bomba", "mesas", "PrefeituraCadastro", "PrefeituraCadastroNota",
        "PrefeituraCadastroLocal", "cursoaudiovisual", "Afere", "PrecoCliente", "kit", "SindicatoComunicacao",
        "SindicatoDsstSintetico", "PerfilBase", "CurriculoContato", "IcAtividadeProcedimento", "IcAtividadeSintetica",
        "SindicatoDespesa", "SindicatoBeneficio", "Unidade", "NewTech", "Saldo", "Sint60A", "Bordero", "ContaBancaria",
        "KitPrimaReceituario", "KitPrimaReceitaUnica", "KitPrimaReceitaListagem", "KitPrima", "Indica", "Precos",
        "FormaPag", "Natureza", "Grupo", "SubGrupo", "Extra1", "Extra2", "Extra3", "CustoSecundario", "CustoPrincipal",
        "Funcao", "Banco", "Atividade", "EstadoCivil", "TipoCliente", "PrincipalSecundario", "Tema", "ProdAtiv",
        "Sugestao", "TemaSugestao", "Dolar", "Estado", "SindicatoTriagem", "SindicatoProcesso", "SindicatoJuridico",
        "SindicatoBase", "SindicatoDocumentoAnalitico", "SindicatoDocumentoSintetico", "SindicatoViagem",
        "SindicatoCipa"})
    EXPECT_FALSE(ColunasDaListagem(chave, "R$").empty()) << chave;
  // The three price titles carry the currency, while their field names stay the same whatever the
  // currency is.
  EXPECT_EQ(titulos("Precos"), "Codigo:Codigo|Cod Fornecedor:CodigoFornecedor|Descrição:descricao|Und:unidade|"
                               "US$ Venda:precovenda|US$ Revenda:precorevenda|US$ Promoção:precopromocao");
  EXPECT_EQ(titulos("TemaSugestao"), "Tema:CustoSecundario1|Sugestao:CustoSecundario2|Tema:CustoSecundario3|"
                                     "Sugestao:CustoSecundario4");
  // The kit table: the products' kits from imptab, the procedures' from the grid.
  EXPECT_EQ(ListagemDaChave("kit", "R$").Origem, OrigemListagem::ImpTab);
  // The third argument switches the same key to the procedures' layout, which has another source
  // and other columns.
  const TListagemTabela procedimentos = ListagemDaChave("kit", "R$", true);
  EXPECT_EQ(procedimentos.Origem, OrigemListagem::GradeDireta);
  EXPECT_EQ(procedimentos.Colunas[2].Campo, "CodigoProduto");
  // The fiscal totals: the net column is a formula, three sums and the label.
  const TListagemTabela sint = ListagemDaChave("Sint60A", "R$");
  // Asserted because the lines below index column 12, and a shorter layout would be read out of
  // bounds.
  ASSERT_EQ(sint.Colunas.size(), 14u);
  EXPECT_EQ(sint.Colunas[12].Formula, "((VendaBruta-ImpDesconto)-(ImpCancelamento))");
  EXPECT_EQ(sint.Colunas[12].Formato, "#,##0.00");
  EXPECT_EQ(sint.TituloPrincipal, "Arquivo Sintegra Tipo 60 A");
  EXPECT_EQ(sint.Somas.size(), 3u);
  // The offset is signed, and this sum's is negative.
  EXPECT_EQ(sint.Somas[2].Deslocamento, -5);
  const TListagemTabela pref = ListagemDaChave("PrefeituraCadastroNota", "R$");
  EXPECT_EQ(pref.TamanhoFonte, 10);
  // The row's height and the column's are separate settings: 30 for the band and 28 for the cell,
  // so the cell still fits if both are changed together.
  EXPECT_EQ(pref.AlturaBanda, 30);
  EXPECT_EQ(pref.Colunas[0].Altura, 28);
  EXPECT_EQ(pref.Colunas[5].Titulo, "Nota");
  // The field holds the name of the rich text column to print below the row. The synthetic listing
  // leaves it empty, and that is how the two layouts differ here.
  EXPECT_EQ(ListagemDaChave("SindicatoDocumentoAnalitico", "R$").DetalheRico, "texto");
  EXPECT_EQ(ListagemDaChave("SindicatoDocumentoSintetico", "R$").DetalheRico, "");
  EXPECT_EQ(ListagemDaChave("IcAtividadeSintetica", "R$").Colunas[1].Largura, 220);
  EXPECT_EQ(ListagemDaChave("vendedorgruposalario", "R$").Detalhe, "funcao");
}

TEST(ListagemTabela, TitulosETotaisEspeciais) {
  // The same sum as the net column's formula: 1500.10 less 10.05 is 1490.05, less 105.01 is
  // 1385.04. EXPECT_DOUBLE_EQ allows for the rounding of binary fractions, which an exact
  // comparison might not survive.
  EXPECT_DOUBLE_EQ(LiquidoSint60A(1500.10, 10.05, 105.01), 1385.04);
  EXPECT_EQ(TerciarioSint60A("01/01/2024", "31/01/2024"), "Período de 01/01/2024 até 31/01/2024");
  // With false the company "1" is left out. The two forms also place the blank around the colon
  // differently, and the comparison is exact.
  EXPECT_EQ(TerciarioReceita(false, "1", "P1", "PAO"), "Produto :P1 PAO");
  EXPECT_EQ(TerciarioReceita(true, "1", "P1", "PAO"), "Empresa: 1  Produto:P1 PAO");
  EXPECT_EQ(TerciarioPrefeituraLocal("ESCOLA", "12"), "Local = ESCOLA Sala = 12");
  // The profit is not passed in but worked out as sale less cost: 2000 - 1234.50 = 765.50. The
  // cost is printed without the currency sign, unlike the other two amounts.
  EXPECT_EQ(RotuloReceitaUnica(1234.5, 2000),
            "   Custo Total =1.234,50                Venda R$ 2.000,00                Lucro R$ 765,50");
  EXPECT_EQ(RotuloReceitaUnica(0, 0), "   Custo Total =0,00                Venda R$ 0,00                Lucro R$ 0,00");
}

// A kit line's price: its own when above zero, else the product's by the
// kind its price type begins with; another kind prints no price.
TEST(ListagemTabela, PrecoDaLinhaDoKit) {
  // The digit that opens the price type picks the price, counting from 1: "3 - Revenda" takes the
  // third, 8.5, and "4" the last, 7.
  const std::array<double, 4> precos{10, 9, 8.5, 7};
  EXPECT_EQ(PrecoDaLinhaDoKit(0, "3 - Revenda", precos), 8.5);
  EXPECT_EQ(PrecoDaLinhaDoKit(12.5, "3 - Revenda", precos), 12.5);
  // A negative price counts as no price of its own, just like zero, so the product's first price,
  // 10, is used.
  EXPECT_EQ(PrecoDaLinhaDoKit(-1, "1", precos), 10);
  EXPECT_EQ(PrecoDaLinhaDoKit(0, "4", precos), 7);
  // An empty type must be handled before its first character is read. It gives 0, as does "9",
  // which lies outside the four prices.
  EXPECT_EQ(PrecoDaLinhaDoKit(0, "", precos), 0);
  EXPECT_EQ(PrecoDaLinhaDoKit(0, "9", precos), 0);
}

TEST(ListagemTabela, TiposDeImpressao) {
  using FI = FormaImpressao;
  // The print type is matched as written, accents and case included, and together with the table
  // it decides the result. The same letterhead type gives page 2 for sindicatodsst, page 1 for
  // sindicatotriagem and nothing for curriculo. For kitprima a null type is valid and selects the
  // plain "KitPrima" layout.
  const struct {
    const char* tabela;
    QString tipo;
    FI forma;
    const char* chave;
    int pagina;
  } casos[] = {
      {"sindicatolicitacao", QStringLiteral("Listagem Sintética"), FI::Paisagem, "SindicatoLicitacao", 0},
      {"sindicatocomunicacao", QStringLiteral("Listagem Sintética"), FI::Retrato, "SindicatoComunicacao", 0},
      {"sindicatodsst", QStringLiteral("Papel Timbrado (1 folha)"), FI::Timbrado, "", 2},
      {"sindicatotriagem", QStringLiteral("Papel Timbrado (1 folha)"), FI::Timbrado, "", 1},
      // The activities' kind in lower case only.
      {"icatividade", QStringLiteral("listagem sintética"), FI::Retrato, "IcAtividadeSintetica", 0},
      {"icatividade", QStringLiteral("Listagem Sintética"), FI::Nada, "", 0},
      {"prefeituracadastro", QStringLiteral("Listagem das notas"), FI::Retrato, "PrefeituraCadastroNota", 0},
      {"curriculo", QStringLiteral("Papel Timbrado (1 folha)"), FI::Nada, "", 0},
      {"kitprima", QStringLiteral("Receita única"), FI::Receita, "KitPrimaReceitaUnica", 0},
      {"kitprima", QStringLiteral("Receita Listagem"), FI::Receita, "KitPrimaReceitaListagem", 0},
      {"kitprima", QString(), FI::Receita, "KitPrima", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    const TImpressaoTipo i = ImpressaoDoTipo(c.tabela, c.tipo);
    EXPECT_EQ(i.Forma, c.forma);
    EXPECT_EQ(i.Chave, QString::fromLatin1(c.chave));
    EXPECT_EQ(i.PaginaTexto, c.pagina);
  }
  // These tables have sources of their own instead of the plain grid, so code that switches on
  // Fonte has to cover them too.
  EXPECT_EQ(ImpressaoDaTabela("trabalhador").Fonte, FonteListagem::Paisagem);
  EXPECT_EQ(ImpressaoDaTabela("kit").Fonte, FonteListagem::Kit);
  EXPECT_EQ(ImpressaoDaTabela("cursoaudio").Chave, "cursoaudiovisual");
}

TEST(ListagemTabela, ListagemPaisagem) {
  // Works like the folding of the portrait layouts but returns a list, so that a single column can
  // be checked by its position.
  const auto colunas = [](const TListagemPaisagem& l) {
    QStringList t;
    for (const TColunaPaisagem& c : l.Colunas) t << c.Titulo + ":" + c.Campo;
    return t;
  };
  // The salary table's captions are its fields' labels.
  const TListagemPaisagem salario =
      ListagemPaisagem("vendedorsalario", [](const QString& campo) { return campo.toUpper(); });
  // Index 14 below is the last of these 15 columns, so the size is asserted first. The label
  // function given above raises its argument, and "GRUPO14:grupo14" therefore proves that the
  // title came from it and that it received the field's name.
  ASSERT_EQ(salario.Colunas.size(), 15u);
  EXPECT_EQ(colunas(salario).at(14), "GRUPO14:grupo14");
  EXPECT_TRUE(salario.Colunas[14].Valor);
  // No label function is passed here, so the titles must come from the layout itself. Calling an
  // empty function on this path would fail.
  const TListagemPaisagem homologacao = ListagemPaisagem("SindicatoHomologacao", nullptr);
  EXPECT_TRUE(homologacao.Totaliza);
  EXPECT_EQ(homologacao.Detalhe, "observacao");
  EXPECT_EQ(colunas(homologacao).last(), "Valor:valor");
  const TListagemPaisagem licitacao = ListagemPaisagem("SindicatoLicitacao", nullptr);
  EXPECT_TRUE(licitacao.DetalheRico);
  EXPECT_EQ(licitacao.Detalhe, "enderecoobra");
  // Valor is set per column: this one is not an amount, unlike the last column of the salary
  // table.
  EXPECT_FALSE(ListagemPaisagem("SindicatoTrabalhador", nullptr).Colunas[8].Valor);
  // The count is printed as a plain integer and the sum with separators and two decimals. An empty
  // listing still gets its line, with "0" and "0,00".
  EXPECT_EQ(TextoTotalPaisagem(3, 1234.5), "Qtde= 3 Total = 1.234,50");
  EXPECT_EQ(TextoTotalPaisagem(0, 0), "Qtde= 0 Total = 0,00");
}

}  // namespace
