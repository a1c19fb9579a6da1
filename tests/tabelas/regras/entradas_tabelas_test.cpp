// The register-table editor's entries and the rules of its values, without
// a database or a display.
#include <gtest/gtest.h>

#include <QSet>

#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/valores_tabela.h"

namespace {

// RegraModo turns a short mode text into two independent flags, so both are checked for each case.
// Empty and "3" allow reopening in a window that is not modal, "M" sets both flags, and "0", "-2"
// and "X" give a modal window that does not reopen.
TEST(EntradasTabelas, ModoDecideReaberturaEJanela) {
  const struct {
    const char* modo;
    bool reabrir, modal;
  } casos[] = {
      {"", true, false}, {"M", true, true}, {"3", true, false}, {"0", false, true}, {"-2", false, true},
      {"X", false, true},
  };
  for (const auto& c : casos) {
    const TRegraModo r = RegraModo(QString::fromLatin1(c.modo));
    EXPECT_EQ(r.Reabrir, c.reabrir) << c.modo;
    EXPECT_EQ(r.Modal, c.modal) << c.modo;
  }
  // The expected caption begins with a blank that belongs to the text, and the last argument
  // decides whether the count is appended.
  EXPECT_EQ(LegendaTabela("Situação Tributária", 46, true), " Situação Tributária - 46 Registro(s)");
  EXPECT_EQ(LegendaTabela("Situação Tributária", 46, false), " Situação Tributária");
  // The count of a caption follows the rows; a caption without one stays.
  EXPECT_EQ(ComContagemAtual(" Situação Tributária - 46 Registro(s)", 47), " Situação Tributária - 47 Registro(s)");
  // Going from 12 to 0 shows that the old number is replaced whole, whatever its length, and that
  // an empty table still prints its count instead of losing the suffix.
  EXPECT_EQ(ComContagemAtual(" Comunicação - 12 Registro(s)", 0), " Comunicação - 0 Registro(s)");
  EXPECT_EQ(ComContagemAtual(" Situação Tributária", 47), " Situação Tributária");
}

TEST(EntradasTabelas, ArgumentoDireitosEConexao) {
  const TEntradaTabela* tributo = EntradaDoEditor("EditarTributo");
  // The assertion ends the test on a null pointer, because the following lines dereference it. A
  // name that is not in the register gives null, as "EditarNada" shows below.
  ASSERT_NE(tributo, nullptr);
  EXPECT_EQ(ModoDaEntrada(*tributo, "X"), "X");
  // The caller's argument does not always win: "M" is dropped for EditarMaquina, while
  // EditarGradeDesc1 yields "M" although the caller passed nothing.
  EXPECT_EQ(ModoDaEntrada(*EntradaDoEditor("EditarMaquina"), "M"), "");
  EXPECT_EQ(ModoDaEntrada(*EntradaDoEditor("EditarGradeDesc1"), ""), "M");
  EXPECT_EQ(EntradaDoEditor("EditarNada"), nullptr);

  // Builds the rights check that BotaoOferecido calls. The inner lambda keeps its own copy of the
  // set, so it stays usable after the argument is gone. Its lookup is exact, which is why the keys
  // given here must be in lower case.
  const auto so = [](QSet<QString> chaves) { return [chaves](const QString& d) { return chaves.contains(d); }; };
  const auto ana = so({"tributoincluir", "cprexcluircprincipal"});
  EXPECT_TRUE(BotaoOferecido(tributo->Incluir, ana));
  EXPECT_FALSE(BotaoOferecido(tributo->Excluir, ana));
  EXPECT_FALSE(BotaoOferecido(tributo->Imprimir, so({})));
  // With an empty set of rights a keyed button is refused, yet kSempre is still offered, so that
  // value does not depend on what the user holds.
  EXPECT_TRUE(BotaoOferecido(kSempre, so({})));
  EXPECT_TRUE(BotaoOferecido("CprExcluirCPrincipal", ana));  // keys are looked up in lower case
  EXPECT_TRUE(BotaoOferecido("funcaoincluir|tributoincluir", ana));  // either key offers it
  EXPECT_FALSE(BotaoOferecido("funcaoincluir|funcaoalterar", ana));
  // The tables every user may change.
  for (const char* e : {"EditarNatureza", "EditarPrefeituraCargo"}) {
    const TEntradaTabela* t = EntradaDoEditor(e);
    for (const char* d : {t->Excluir, t->Incluir, t->Imprimir, t->Alterar}) EXPECT_TRUE(BotaoOferecido(d, so({}))) << e;
  }

  // paf, fiscal printer, tax table local -> local
  const struct {
    // Rede stays remote even with all three flags set. LocalNoPaf follows paf and ignores a fiscal
    // printer on its own, LocalComEcfPaf with paf still needs ecf, and DoTributo copies
    // tributoLocal: with paf and ecf true but tributoLocal false it is not local.
    ConexaoEntrada conexao;
    bool paf, ecf, tributoLocal, local;
  } casos[] = {
      {ConexaoEntrada::Rede, true, true, true, false},
      {ConexaoEntrada::LocalNoPaf, true, false, false, true},
      {ConexaoEntrada::LocalNoPaf, false, true, false, false},
      {ConexaoEntrada::LocalComEcfPaf, true, false, false, false},
      {ConexaoEntrada::LocalComEcfPaf, true, true, false, true},
      {ConexaoEntrada::DoTributo, false, false, true, true},
      {ConexaoEntrada::DoTributo, true, true, false, false},
  };
  // The failure message prints the connection's number followed by the two flags, which is enough
  // to find the row that failed.
  for (const auto& c : casos)
    EXPECT_EQ(TabelaLocal(c.conexao, c.paf, c.ecf, c.tributoLocal), c.local) << int(c.conexao) << c.paf << c.ecf;
}

// Every entry opens its own table and has a title; names are unique.
TEST(EntradasTabelas, CadaEntradaAbreSuaTabela) {
  QSet<QString> nomes;
  // The name is looked up before it is added to the set. In the reverse order each entry would
  // find itself and the check would fail for all of them.
  for (const TEntradaTabela& e : EntradasTabelas()) {
    EXPECT_FALSE(nomes.contains(e.Entrada)) << e.Entrada;
    nomes << e.Entrada;
    // A statement of its own, or its query's (empty).
    EXPECT_TRUE(!*e.Sql || QString::fromLatin1(e.Sql).startsWith(QStringLiteral("select * from ") + e.Tabela)) << e.Entrada;
    // The free classifications take the caller's caption.
    EXPECT_TRUE(e.TituloComArgumento || !QString::fromUtf8(e.Titulo).isEmpty()) << e.Entrada;
    // The memo column and its caption must be both filled or both empty, so an entry that gains
    // one of them needs the other as well.
    EXPECT_EQ(QString::fromLatin1(e.ColunaMemo).isEmpty(), QString::fromUtf8(e.LegendaMemo).isEmpty()) << e.Entrada;
  }
}

// The two directions are tested apart. Reading drops trailing zeros and turns "7.2500" into
// "7,25", shows a zero date as empty and leaves the blanks around a text alone. Typing goes the
// other way: in "1.234,5" the point groups thousands and the comma marks decimals, giving 1234.5.
TEST(ValoresTabela, TextoDaGradeEValorDigitado) {
  const struct {
    TipoColuna tipo;
    const char* doServidor;
    const char* naGrade;
  } lidos[] = {
      {TipoColuna::Decimal, "18.0000", "18"},      {TipoColuna::Decimal, "7.2500", "7,25"},
      {TipoColuna::Decimal, "", ""},               {TipoColuna::Data, "2026-12-14", "14/12/2026"},
      {TipoColuna::Data, "0000-00-00", ""},        {TipoColuna::DataHora, "2026-12-14 08:05:00", "14/12/2026 08:05:00"},
      {TipoColuna::Texto, " 01 ", " 01 "},         {TipoColuna::Inteiro, "12", "12"},
  };
  for (const auto& c : lidos)
    EXPECT_EQ(TextoDaGrade(c.tipo, QString::fromLatin1(c.doServidor)), QString::fromLatin1(c.naGrade)) << c.doServidor;

  const struct {
    TipoColuna tipo;
    const char* digitado;
    bool ok;
    QVariant valor;
  } digitados[] = {
      {TipoColuna::Decimal, "18", true, 18.0},
      {TipoColuna::Decimal, "1.234,5", true, 1234.5},
      {TipoColuna::Decimal, "-0,25", true, -0.25},
      {TipoColuna::Decimal, "", true, QVariant()},
      {TipoColuna::Decimal, "18%", false, QVariant()},
      {TipoColuna::Inteiro, "7", true, qint64(7)},
      {TipoColuna::Inteiro, "7,5", false, QVariant()},
      {TipoColuna::Data, "14/12/2026", true, QString("2026-12-14")},
      {TipoColuna::Data, "31/02/2026", false, QVariant()},
      {TipoColuna::DataHora, "14/12/2026", true, QString("2026-12-14 00:00:00")},
      {TipoColuna::Texto, "", true, QString("")},
  };
  for (const auto& c : digitados) {
    // The flag starts as the opposite of the expected result, so a ValorDigitado that forgets to
    // set it fails in both directions.
    bool ok = !c.ok;
    const QVariant v = ValorDigitado(c.tipo, QString::fromLatin1(c.digitado), &ok);
    EXPECT_EQ(ok, c.ok) << c.digitado;
    // Validity separates two accepted empties: an empty decimal gives an invalid QVariant with ok
    // true, whereas an empty text gives a valid, empty string. Rejected input such as "31/02/2026"
    // is invalid too, and there ok tells the difference.
    EXPECT_EQ(v.isValid(), c.valor.isValid()) << c.digitado;
    if (c.valor.isValid()) {
      // The values are compared as text, so this line does not check which type the QVariant
      // holds.
      EXPECT_EQ(v.toString(), c.valor.toString()) << c.digitado;
    }
  }
}

}  // namespace
