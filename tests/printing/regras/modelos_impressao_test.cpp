// The print models of the movement documents: the lists a document kind
// gets, the routine a model runs, the panel's height and the dispatch notes'
// delivered-quantity refusals.
#include <gtest/gtest.h>

#include "printing/regras/modelos_impressao.h"

namespace {

using ModelosImpressao::AcaoModelo;

// Model names carry accents, so the narrow literals are decoded as UTF-8 before being compared
// with the catalogue's strings.
QString u8Modelos(const char* t) { return QString::fromUtf8(t); }

// Collects the catalogue's model names for one document kind, in catalogue order. Lines read
// "[kind] name", and the prefix test includes the closing bracket and space so that a kind does
// not match a longer one starting with the same word. The + 3 skips the two brackets and the
// space: for "Venda" the name starts at index 8.
QStringList doTipoNoCatalogo(const QString& chave) {
  QStringList l;
  for (const QString& linha : ModelosImpressao::Catalogo())
    if (linha.startsWith(QLatin1Char('[') + chave + QStringLiteral("] "))) l << linha.mid(chave.size() + 3);
  return l;
}

}  // namespace

TEST(ModelosImpressao, ListaDeUmaVendaSemModelosGravados) {
  // The empty first argument stands for no saved models, in which case the list is taken from the
  // built-in catalogue.
  const QStringList l = ModelosImpressao::ModelosDoTipo({}, {QStringLiteral("Venda"), QStringLiteral("Venda"),
                                                             QStringLiteral("ESTOQUE"), false});
  // The FastReport note is appended by hand because ModelosDoTipo adds it to what the catalogue
  // holds for the kind.
  QStringList esperada = doTipoNoCatalogo(QStringLiteral("Venda")) << QStringLiteral("Nota Simples fr3");
  // The expected list needs the same case-insensitive order as the result, since QStringList
  // equality compares position by position.
  std::sort(esperada.begin(), esperada.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(l, esperada);
  EXPECT_EQ(l.count(QStringLiteral("Nota Simples fr3")), 1);
  // These two sizes pin the catalogue, so adding or removing a model or a kind means updating them
  // here.
  EXPECT_EQ(ModelosImpressao::Catalogo().size(), 178);
  EXPECT_EQ(ModelosImpressao::TiposCatalogo().size(), 23);
}

TEST(ModelosImpressao, RegrasPafEdicoesEApelidos) {
  // Saved models of several kinds share one list, told apart by the bracketed prefix. The mix lets
  // the cases below show that lines of other kinds stay out of a result.
  const QStringList gravadas = {QStringLiteral("[Venda] Nota Simples A4"),
                                u8Modelos("[Venda] Nota Fiscal de Produtos e Serviços"),
                                u8Modelos("[Saída Interna] Bobina 10 cm"),
                                u8Modelos("[Saída Interna] Nota Simples A5"),
                                QStringLiteral("[Compra] Bobina 12 cm"),
                                QStringLiteral("[Entrada Interna] Nota Simples A4"),
                                QStringLiteral("[Entrada Interna] Nota Fiscal de Servicos"),
                                u8Modelos("[Venda] Boleto Bancário")};
  // The key selects the saved lines and the kind decides the filtering; they differ for a
  // transfer, which reads the "Entrada Interna" lines. The expected lists are in sorted order, so
  // the added "MIG" lands between "Boleto Bancário" and "Nota Fiscal de Produtos e Serviços" and
  // not at the end.
  const struct {
    const char *chave, *tipo, *edicao;
    bool paf;
    QStringList esperada;
  } casos[] = {
      // PAF-ECF mode: a sale keeps its "Fiscal" models only.
      {"Venda", "Venda", "ESTOQUE", true, {u8Modelos("Nota Fiscal de Produtos e Serviços"), QStringLiteral("Nota Simples fr3")}},
      // The maker's edition is not filtered.
      {"Venda", "Venda", "VARNEL SISTEMAS", true,
       {u8Modelos("Boleto Bancário"), u8Modelos("Nota Fiscal de Produtos e Serviços"), QStringLiteral("Nota Simples A4"),
        QStringLiteral("Nota Simples fr3")}},
      // An internal exit keeps its models but the rolls.
      {"Saída Interna", "Saída Interna", "ESTOQUE", true, {u8Modelos("Nota Simples A5"), QStringLiteral("Nota Simples fr3")}},
      // A purchase keeps all.
      {"Compra", "Compra", "ESTOQUE", true, {QStringLiteral("Bobina 12 cm"), QStringLiteral("Nota Simples fr3")}},
      // A transfer takes the internal entry's models, filtered like a sale.
      {"Entrada Interna", "Transferência Entrada", "ESTOQUE", false,
       {QStringLiteral("Nota Fiscal de Servicos"), QStringLiteral("Nota Simples A4"), QStringLiteral("Nota Simples fr3")}},
      {"Entrada Interna", "Transferência Entrada", "ESTOQUE", true,
       {QStringLiteral("Nota Fiscal de Servicos"), QStringLiteral("Nota Simples fr3")}},
      // A budget in PAF-ECF mode: the single PAF model.
      {"Orçamento", "Orçamento", "ESTOQUE", true, {u8Modelos("Modelo único PAF"), QStringLiteral("Nota Simples fr3")}},
      // The contract edition adds "MIG" to a sale.
      {"Venda", "Venda", "VARNEL CONTRATOS", false,
       {u8Modelos("Boleto Bancário"), QStringLiteral("MIG"), u8Modelos("Nota Fiscal de Produtos e Serviços"),
        QStringLiteral("Nota Simples A4"), QStringLiteral("Nota Simples fr3")}},
  };
  for (const auto& c : casos) {
    // The fields go in as key, kind, edition and PAF mode. The first three are strings, so
    // swapping two of them would still compile.
    const QStringList l =
        ModelosImpressao::ModelosDoTipo(gravadas, {u8Modelos(c.chave), u8Modelos(c.tipo), u8Modelos(c.edicao), c.paf});
    EXPECT_EQ(l, c.esperada) << c.tipo << " " << c.paf << ": " << l.join('|').toStdString();
  }
  // Rebuilding from lists that already hold the FastReport note keeps it once.
  EXPECT_EQ(ModelosImpressao::ModelosDoTipo({QStringLiteral("[Venda] Nota Simples fr3")},
                                           {QStringLiteral("Venda"), QStringLiteral("Venda"), QString(), false}),
            QStringList{QStringLiteral("Nota Simples fr3")});
}

TEST(ModelosImpressao, CadaModeloDoCatalogoTemSuaRotina) {
  // The name is what follows the first "] ". A catalogue entry whose name has no routine would be
  // offered to the user and then run nothing, so a new entry needs its case in AcaoDoModelo as
  // well.
  for (const QString& linha : ModelosImpressao::Catalogo())
    EXPECT_NE(ModelosImpressao::AcaoDoModelo(linha.mid(linha.indexOf(QStringLiteral("] ")) + 2)), AcaoModelo::Nenhuma)
        << linha.toStdString();
  // Names outside the plain catalogue walk: some share a routine, as "Modelo Novo" does with the
  // A4 note. Matching is case-sensitive, so "nota simples a4" finds nothing, and an empty name
  // gives Nenhuma too.
  const struct {
    const char* modelo;
    AcaoModelo acao;
  } casos[] = {{"Nota Simples A5 sem Preço", AcaoModelo::NotaA5}, {"Modelo Novo", AcaoModelo::NotaA4},
               {"Carta Rapido", AcaoModelo::CartaRapido},        {"Boleto Bancário", AcaoModelo::Boleto},
               {"MIG", AcaoModelo::FastReportContrato},          {"nota simples a4", AcaoModelo::Nenhuma},
               {"", AcaoModelo::Nenhuma}};
  for (const auto& c : casos) EXPECT_EQ(ModelosImpressao::AcaoDoModelo(u8Modelos(c.modelo)), c.acao) << c.modelo;
}

TEST(ModelosImpressao, AlturaDoPainelERecusasDeEntrega) {
  // The height does not grow in proportion to the first argument: 1 gives 130, while 4 with the
  // same 40 gives 200.
  EXPECT_EQ(ModelosImpressao::AlturaPainelImpressao(1, 40), 130);
  EXPECT_EQ(ModelosImpressao::AlturaPainelImpressao(4, 40), 200);
  // A refusal is a non-empty text and an empty one lets the note print. The dispatch note is
  // refused when nothing of the 5 has been delivered and accepted from a part delivery of 2.
  EXPECT_FALSE(ModelosImpressao::RecusaEntrega(AcaoModelo::NotaExpedicao, 5, 0).isEmpty());
  EXPECT_TRUE(ModelosImpressao::RecusaEntrega(AcaoModelo::NotaExpedicao, 5, 2).isEmpty());
  // The custody note works the other way round: with 5 of 5 delivered nothing is left to hold, so
  // it is refused, while 2 of 5 leaves 3.
  EXPECT_FALSE(ModelosImpressao::RecusaEntrega(AcaoModelo::NotaCustodia, 5, 5).isEmpty());
  EXPECT_TRUE(ModelosImpressao::RecusaEntrega(AcaoModelo::NotaCustodia, 5, 2).isEmpty());
  // Other notes ignore the delivered quantity; the same 5 and 0 that stop the dispatch note pass
  // here.
  EXPECT_TRUE(ModelosImpressao::RecusaEntrega(AcaoModelo::NotaA4, 5, 0).isEmpty());
}
