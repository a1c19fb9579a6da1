// The register editor's rules for typed values, rows, the complementary
// page's layout and F3, without a database or a display.
#include <gtest/gtest.h>

#include <QSet>

#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/catalogo_tabela.h"
#include "tabelas/regras/f3_tabelas.h"
#include "tabelas/regras/paginas_tabelas.h"

namespace {

// Runs the register editor's rules as plain functions over tables of cases, each holding an input
// and the expected value or message. A typed value goes through the rule of its column, a whole
// row is then checked before it is saved, and key descriptions tell where a name is repeated and
// which tables stop a removal. Database lookups are replaced by lambdas that answer for a few
// known names, and an empty answer means not found. The last tests cover the slots and pixel
// positions of the complementary page and the F3 lookup rules.
TEST(CamposTabelas, RegraDoValorDigitado) {
  const QStringList redes = ListaDoCampo("FormaPag", "TefRedeCartao", {});
  ASSERT_EQ(redes.size(), 6);
  // Table and column names come in mixed case on purpose, here and in the list above: the rules
  // have to find them whatever the case.
  const struct {
    const char *tabela, *coluna, *texto;
    bool aceito;
    const char* valor;  // or the message when refused
  } casos[] = {
      {"formapag", "descricao", "cartão elo", true, "CARTÃO ELO"},
      {"formapag", "descricao", "  ", false, "Descrição não Pode Ficar em Branco !!!"},
      {"FORMAPAG", "AVISTA", "s", true, "S"},
      {"grupo", "descricao", "d'agua", false, "ANA, não é permitido utilização de Apóstrofo !!!"},
      {"setor", "descricao", "MANUTENCAO geral ", true, "Manutencao Geral"},
      {"formapag", "tefredecartao", "visanet", true, "VISANET"},
      // The start of one entry is that entry; another piece of it, or nothing, is none.
      {"formapag", "tefredecartao", "visa", true, "VISANET"},
      {"formapag", "tefredecartao", "ISA", false,
       "ANA [ISA] está incorreto, esse campo só pode ser alterado clicando e escolhendo entre as opções disponíveis "
       "!!!"},
      {"formapag", "tefredecartao", "", false,
       "ANA [] está incorreto, esse campo só pode ser alterado clicando e escolhendo entre as opções disponíveis !!!"},
      {"clidesc", "fantasia", "JOSE", false, "ANA, este campo só pode ser alterado por F3 !!!"},
      {"formapag", "administracao", "3,5", true, "3,5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna + " <- " + c.texto);
    // The rule depends on table and column alone. The label, the column's list and the user's name
    // are handed over separately, because they only serve the check and its message: the blank
    // refusal starts with the label, the others with ANA.
    const RegraCampo regra = RegraDoCampo(c.tabela, c.coluna);
    const TValorCampoTabela v = AplicarRegraCampo(regra, QString::fromUtf8(c.texto), "Descrição",
                                            ListaDoCampo(c.tabela, c.coluna, {}), "ANA");
    EXPECT_EQ(v.Aceito, c.aceito);
    // One column of the case table serves both outcomes, so the flag decides which field it is
    // compared with. For example, "visa" is accepted and stored as VISANET, while "ISA" is
    // compared by its message.
    EXPECT_EQ(c.aceito ? v.Valor : v.Mensagem, QString::fromUtf8(c.valor));
  }
}

TEST(CamposTabelas, FormaDePagamentoAntesDeGravar) {
  // Answers only the exact lookup expected for an account, by clienteconta and returning
  // clienteconta. A rule that asked through another table or column would get an empty string and
  // refuse the first case, which has to be saved.
  const auto existe = [](const QString& tabela, const QString& retorno, const QStringList& colunas,
                         const QStringList& valores) {
    return tabela == "conta" && retorno == "clienteconta" && colunas == QStringList{"clienteconta"} &&
                   valores == QStringList{"CAIXA"}
               ? QStringLiteral("CAIXA")
               : QString();
  };
  const QString sn = ", Esse Campo deve ser Preenchido com (S)Sim ou (N)Não !!! para definir quais os preços que "
                     "podem ser Praticados com a Forma de Pagamento Correspondente !!!";
  const struct {
    QMap<QString, QString> linha;
    const char* coluna;  // refused on it; empty: saved
    QString mensagem;
  } casos[] = {
      {{{"descricao", "PIX"}, {"avista", "S"}, {"clienteconta", "CAIXA"}}, "", ""},
      {{{"descricao", "D'OURO"}}, "descricao", ", não é permitido Apóstrofo na Forma de Pagamento !!!"},
      {{{"descricao", "Repique"}}, "descricao",
       ", esta forma de pagamento é uma palavra resenvada do melvora não pode ser utilizada !!!"},
      {{{"descricao", ""}}, "descricao", ", Não é permitido Gravar Registros em branco !!!"},
      {{{"descricao", "PIX"}, {"revenda", "X"}}, "revenda", sn},
      {{{"descricao", "PIX"}, {"promocaorevenda", "SN"}}, "promocaorevenda", sn},
      {{{"descricao", "PIX"}, {"clienteconta", "BANCO X"}}, "clienteconta", ", Conta Corrente não Existe. Verifique !!!"},
  };
  for (const auto& c : casos) {
    // A column missing from the case reads as an empty string. The first case leaves out revenda
    // and still passes, so a blank there is accepted and only a wrong value such as X or SN is
    // refused. The map's keys are case sensitive, so the check has to ask for lower-case names.
    const auto r = ConferirLinha("formapag", [&](const QString& col) { return c.linha.value(col); }, existe, "ANA");
    if (!*c.coluna) {
      // The message is read only when the expectation fails, which is when a refusal exists;
      // otherwise the optional would be empty here.
      EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
      continue;
    }
    // This has to stop the test, since the next lines read through the optional.
    ASSERT_TRUE(r.has_value()) << c.coluna;
    EXPECT_EQ(r->Coluna, c.coluna);
    EXPECT_EQ(r->Mensagem, "ANA" + c.mensagem);
  }
  // Where a payment form's name is kept, and the ledger kinds that stop a removal.
  const TChaveTabela* chave = ChaveDaTabela("FormaPag");
  ASSERT_NE(chave, nullptr);
  EXPECT_STREQ(chave->Coluna, "descricao");
  // The count guards the list of places a renamed payment form must be carried to; a place dropped
  // from it would leave the old name behind there.
  EXPECT_EQ(chave->Renomear.size(), 3u);
  // Where the other register keys are kept by name.
  for (const auto& [tabela, chaves] : {std::pair{"tributo", 5u}, {"natureza", 5u}, {"unidade", 6u}, {"ccustos", 5u},
                                       {"conta", 2u}, {"banco", 1u}})
    EXPECT_EQ(ChaveDaTabela(tabela)->Renomear.size(), chaves) << tabela;
  EXPECT_EQ(ChaveDaTabela("maquina"), nullptr);
  // The tables whose rows stop a removal, in the order they are looked at.
  const TChaveTabela* centro = ChaveDaTabela("ccustop");
  ASSERT_EQ(centro->Impede.size(), 2u);
  EXPECT_STREQ(centro->Impede[0].Tabela, "recpag");
  EXPECT_EQ(centro->Impede[0].Lugar, LugarExclusao::LancamentoOuTipo);
  EXPECT_EQ(ChaveDaTabela("unidade")->Impede.size(), 3u);
  EXPECT_EQ(chave->Impede.front().Lugar, LugarExclusao::Lancamento);
  EXPECT_EQ(TipoDoLancamento("2"), "Contas a Receber");
  EXPECT_EQ(TipoDoLancamento("6"), "Comissões Pagas");
  // An unknown kind gives an empty text, not an error.
  EXPECT_EQ(TipoDoLancamento("9"), "");
}

// Accounts, banks and the two cost-centre tables; a new row's first values.
TEST(CamposTabelas, ContasECentrosAntesDeGravar) {
  // banco BRASIL, empresa LOJA, master GERAL; centre VENDAS (no company) is row 7.
  const auto localizar = [](const QString& tabela, const QString& retorno, const QStringList& colunas,
                            const QStringList& valores) -> QString {
    // value(0) gives an empty string for an empty list, so a lookup without values finds nothing.
    const QString v = valores.value(0);
    if (tabela == "banco") return v == "BRASIL" ? v : QString();
    if (tabela == "empresa") return v == "LOJA" ? v : QString();
    if (tabela == "master") return v == "GERAL" ? v : QString();
    // Answers the duplicate check for a centre: its row number, searched by description and
    // company together. The size is tested before valores[1] is read. VENDAS without a company is
    // found as row 7, so the case holding recno 7 finds itself and is saved, while recno 0 finds
    // another row and is refused.
    if (tabela == "ccustop" && retorno == "recno" && colunas.size() == 2 && v == "VENDAS" && valores[1].isEmpty())
      return "7";
    return QString();
  };
  const struct {
    const char* tabela;
    QMap<QString, QString> linha;
    const char* coluna;  // refused on it ("-": saved)
    const char* mensagem;
  } casos[] = {
      {"conta", {{"clienteconta", "CAIXA"}, {"tipo", "C"}, {"ativa", "S"}, {"nomebanco", "BRASIL"}}, "-", ""},
      {"conta", {{"clienteconta", "D'ALVA"}, {"tipo", "C"}}, "clienteconta", ", não é permitido apóstrofo no nome da Conta !!!"},
      {"conta", {{"tipo", "X"}}, "tipo", ", use Tipo (C = conta comum , I = investimentos S = sigilosa !!!"},
      {"conta", {{"tipo", "C"}, {"tipoinscricao", "X"}}, "tipoinscricao",
       ", use tipo de inscrição só pode ser (J=Juridica ou F=Física)."},
      {"conta", {{"tipo", "I"}, {"nomebanco", "ITAU"}}, "nomebanco",
       ", Nome do Banco não Cadastrado, Verifique na Tabela de Bancos."},
      {"banco", {{"descricao", ""}}, "", ", Nome do Banco não pode Ficar em Branco, Verifique !!!"},
      {"ccustop", {{"descricao", "VENDAS"}, {"tipox", "A"}, {"ativo", "S"}, {"recno", "7"}}, "-", ""},
      {"ccustop", {{"descricao", "VENDAS"}, {"tipox", "A"}, {"ativo", "S"}, {"recno", "0"}}, "descricao",
       ", já existe um centro de resultado com essa descrição, verifique !!!"},
      {"ccustop", {{"descricao", "VENDAS"}, {"empresa", "FILIAL"}}, "empresa", ", empresa não cadastrada, verifique !!!"},
      {"ccustop", {{"descricao", "COMPRAS"}, {"tipox", "A"}, {"master", "OUTRO"}, {"ativo", "S"}}, "master",
       ", master não encontrado, verifique !!!"},
      {"ccustop", {{"descricao", "COMPRAS"}, {"tipox", "A"}, {"master", "GERAL"}, {"ativo", ""}}, "ativo",
       ", ativo só pode ser (S=sim) ou (N=não) !!!"},
      {"ccustos", {{"descricao", "LUZ"}, {"tipox", "X"}}, "", ", o tipo só pode ser R=Receita D=Despesa ou A=Ambos !!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + " " + c.coluna);
    const auto r = ConferirLinha(c.tabela, [&](const QString& col) { return c.linha.value(col); }, localizar, "ANA");
    // An empty column cannot mean "saved" in this table, because the blank bank name and the wrong
    // ccustos kind are refused with an empty column. Wrapping both sides compares the text; two
    // plain char pointers would compare addresses.
    if (QLatin1String(c.coluna) == QLatin1String("-")) {
      EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
      continue;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Coluna, c.coluna);
    EXPECT_EQ(r->Mensagem, "ANA" + QString::fromUtf8(c.mensagem));
  }
  // What a new account or centre needs to pass starts in the row.
  const auto iniciais = [](const char* consulta) {
    QStringList v;
    // Joins the pairs in the order they are returned, so the order of assignment is checked too.
    // The context is left empty: these starting values need no clock, user or earlier row.
    for (const auto& [campo, valor] : ValoresAoInserir(consulta, {})) v << campo + "=" + valor.toString();
    return v.join('|');
  };
  EXPECT_EQ(iniciais("conta"), "TIPO=C|ativa=S");
  // The values match what the row check asks for: kind A and active S pass, and the company starts
  // blank, as in the VENDAS row that is saved above.
  EXPECT_EQ(iniciais("CCUSTOP"), "empresa=|TIPOX=A|ativo=S");
  EXPECT_EQ(iniciais("formapag"), "");
}

TEST(PaginasTabelas, CamposComplementares) {
  // Display widths 10, 20 and 20 on a 640-pixel row.
  const auto p = PosicoesComplementares({10, 20, 20}, 640);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].Esquerda, 10);
  EXPECT_EQ(p[0].Largura, 80);
  EXPECT_EQ(p[1].Esquerda, 100);
  EXPECT_EQ(p[1].Largura, 160);
  EXPECT_EQ(p[2].Esquerda, 270);
  // Each flag marks one of the five rows as used. Two used rows give a height of 226, all five
  // give 276.
  const bool duas[5] = {true, true, false, false, false}, cinco[5] = {true, true, true, true, true};
  EXPECT_EQ(AlturaComplementar(600, duas, 46), 180 + 46);
  EXPECT_EQ(AlturaComplementar(600, cinco, 46), 6 * 46);
  // The pairs sit on the edges of the rows: slots 0 to 10 share the first, then each ten slots
  // open another. Slot 51 would begin a sixth row but stays in the fifth, the last one.
  for (const auto& [slot, linha] : {std::pair{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {40, 3}, {41, 4}, {51, 4}})
    EXPECT_EQ(LinhaComplementar(slot), linha) << slot;

  // The payment forms: instalments on row one, the twelve rate/value pairs from slot 11 on.
  const TPaginasEntrada* forma = PaginasDaEntrada("EditarFormaPag");
  ASSERT_NE(forma, nullptr);
  // Eight fields come before index 8, which holds slot 11. The other 24 fill slots 11 to 34
  // without a gap, two for each of the twelve pairs.
  ASSERT_EQ(forma->Complementares.size(), 32u);
  EXPECT_EQ(forma->Complementares.front().first, 0);
  EXPECT_STREQ(forma->Complementares.front().second, "qtdediv");
  EXPECT_EQ(forma->Complementares[8].first, 11);
  EXPECT_STREQ(forma->Complementares.back().second, "val12");
  EXPECT_EQ(forma->Complementares.back().first, 34);
  // An entry without extra pages gives null, so callers have to test the result before using it.
  EXPECT_EQ(PaginasDaEntrada("EditarTributo"), nullptr);
}

TEST(F3Tabelas, ColunasQueBuscamEmOutraTabela) {
  const TRegraF3* conta = RegraF3("FormaPag", "ClienteConta");
  ASSERT_NE(conta, nullptr);
  EXPECT_STREQ(conta->Busca, "Conta");
  EXPECT_STREQ(conta->Titulo, "Conta Corrente");
  EXPECT_STREQ(conta->Direito, "CprVerConta");
  // Null means that the column has no F3 lookup; the test above for the same table shows that case
  // does not matter.
  EXPECT_EQ(RegraF3("formapag", "descricao"), nullptr);
  // One rule serves several tables and columns.
  for (const char* t : {"conta", "ccustop", "sint60a"}) EXPECT_STREQ(RegraF3(t, "EMPRESA")->Titulo, "Relação de Empresas");
  EXPECT_STREQ(RegraF3("transpor", "uf2")->Busca, "estado");
  // The row's values go into the condition escaped and quoted.
  const TRegraF3* placa = RegraF3("intervencao", "placa");
  ASSERT_NE(placa, nullptr);
  EXPECT_STREQ(placa->Exige, "cliente");
  // The value itself contains {cliente}, and it must come out unchanged: text put into the
  // condition is not searched for placeholders again. The quote gets a backslash, so it cannot end
  // the SQL string early.
  EXPECT_EQ(CondicaoF3(*placa, [](const QString&) { return QStringLiteral("JOÃO D'ÁGUA {cliente}"); }),
            QStringLiteral(" where cliente='JOÃO D\\'ÁGUA {cliente}'"));
}

}  // namespace
