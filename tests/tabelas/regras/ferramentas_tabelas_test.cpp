// The register editor's tools: the profile base's tree lines, the
// organizer's key of a record, the follow-up note, the kit filter fields
// that empty each other, the caption without a filter; the entries of the
// organizer, the union and the kits with their pages and modes.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/ferramentas_tabelas.h"
#include "tabelas/regras/paginas_tabelas.h"

namespace {

// Each of the first four values has its own delimiters, and the record number is written twice:
// after "#" as part of the leaf's text and again inside "^{...}". The functions checked at the end
// read the leaf's part back.
TEST(FerramentasTabelas, LinhaDaArvoreEFolhas) {
  EXPECT_EQ(LinhaArvorePerfil({"Info", "4.50", "Estoque", "Vendas", "Nota fiscal", "7"}),
            "[Info]<4.50>(Estoque)|Vendas!&Nota fiscal #7^{7}");
  // Every empty value (after trimming) reads "vazio".
  EXPECT_EQ(LinhaArvorePerfil({"Bug", " ", "", "", "Tela", "12"}), "[Bug]<vazio>(vazio)|vazio!&Tela #12^{12}");
  // The number comes from what follows "#". A branch such as "Estoque" has none and gives 0, so 0
  // stands for a node without a record.
  EXPECT_EQ(RecnoDaFolha("Nota fiscal #7"), 7);
  EXPECT_EQ(RecnoDaFolha("Estoque"), 0);
  EXPECT_EQ(TextoDaFolha("Nota fiscal #7"), "Nota fiscal");
}

TEST(FerramentasTabelas, ChaveDoOrganizador) {
  // recno and numero differ on purpose: a key built from the wrong field would show "0031" where
  // "7" belongs, or the reverse.
  const QMap<QString, QString> linha = {{"recno", "7"},         {"numero", "0031"}, {"assunto", "Reajuste"},
                                        {"empresa", "ACME"},    {"trabalhador", "ANA"},
                                        {"data", "14/12/2026"}, {"descricao", "Nota"}, {"criacao", "01/12/2026"}};
  const auto campo = [&linha](const QString& c) { return linha.value(c); };
  // The key is a table prefix, a number and the recno in brackets. sindicatodocumento takes numero
  // for the first part, hence "Sdc=0031[7]", while the other keyed tables repeat the recno. The
  // subject varies as well: a company, a worker, or two fields joined as for ata and perfilbase. A
  // table without a key, such as unidade, gives two empty texts, and "SindicatoHomologacao" is
  // found in mixed case.
  const struct {
    const char* tabela;
    const char* chave;
    const char* assunto;
  } casos[] = {
      {"sindicatocomunicacao", "Com=7[7]", "Reajuste"}, {"sindicatolicitacao", "Lic=7[7]", "ACME"},
      {"sindicatoprocesso", "Prc=7[7]", "ACME"},        {"sindicatojuridico", "Jur=7[7]", "ACME"},
      {"sindicatodocumento", "Sdc=0031[7]", "ACME"},    {"sindicatodespesa", "Dps=7[7]", "ACME"},
      {"sindicatotriagem", "Tri=7[7]", "ANA"},          {"SindicatoHomologacao", "Shm=7[7]", "ANA"},
      {"ata", "Ata=7[7]", "0031  14/12/2026"},          {"sindicatodsst", "Dss=7[7]", "ACME"},
      {"perfilbase", "Per=7[7]", "Nota 01/12/2026"},    {"unidade", "", ""},
  };
  for (const auto& c : casos) {
    const TChaveTessara r = ChaveTessara(c.tabela, campo);
    EXPECT_EQ(r.Chave, c.chave) << c.tabela;
    EXPECT_EQ(r.Assunto, c.assunto) << c.tabela;
  }
}

TEST(FerramentasTabelas, NotaFiltrosDoKitELegenda) {
  // The new note goes in front of the earlier text and ends with its own line break, so the
  // history reads newest first and the old notes stay unchanged.
  EXPECT_EQ(NotaDeAcompanhamento("14/12/2026 10:00:00", "ANA", "ligou", "13/12/2026 09:00:00 BIA - antes\r\n"),
            "14/12/2026 10:00:00 ANA - ligou\r\n13/12/2026 09:00:00 BIA - antes\r\n");
  // Stands in for the page: it tells FiltrosKitALimpar whether a given filter field is filled.
  const auto cheios = [](QSet<QString> s) { return [s](const QString& c) { return s.contains(c); }; };
  const QSet<QString> codigo = {"FtKitPrimaCodigo"};
  // The result lists the fields to empty, whether or not they hold anything: with nothing filled,
  // a typed code still names the other three.
  EXPECT_EQ(FiltrosKitALimpar("FtKitPrimaCodigo", cheios({})),
            QStringList({"FtKitPrimaDescricao", "FtKitPrimaGrupo", "FtKitPrimaSubGrupo"}));
  EXPECT_EQ(FiltrosKitALimpar("FtKitPrimaGrupo", cheios({})),
            QStringList({"FtKitPrimaCodigo", "FtKitPrimaDescricao", "FtKitPrimaSubGrupo"}));
  EXPECT_EQ(FiltrosKitALimpar("FtKitPrimaSubGrupo", cheios({})),
            QStringList({"FtKitPrimaCodigo", "FtKitPrimaDescricao", "FtKitPrimaGrupo"}));
  // The description keeps a group typed before it; it empties a code only when filled.
  EXPECT_EQ(FiltrosKitALimpar("FtKitPrimaDescricao", cheios(codigo)), QStringList({"FtKitPrimaCodigo"}));
  EXPECT_TRUE(FiltrosKitALimpar("FtKitPrimaDescricao", cheios({"FtKitPrimaGrupo"})).isEmpty());
  // The caption is built from the bare table name, with the first letter raised and the rest
  // lowered, so inner capitals are lost. The count has no thousands separator.
  EXPECT_EQ(LegendaSemFiltro("CurriculoSituacaoX", 3), "Tabela de Curriculosituacaox - 3 Registro(s)");
  EXPECT_EQ(LegendaSemFiltro("cep", 1000000), "Tabela de Cep - 1000000 Registro(s)");
}

TEST(FerramentasTabelas, EntradasDoOrganizadorDoSindicatoEDosKits) {
  // The mode's place in the argument list depends on the entry: second for EditarIcAtividade,
  // first for EditarSindicatoComunicacao. Some entries ignore what they receive, as
  // EditarPerfilBase does with "M", and EditarVendedorSalario has its mode without arguments.
  // "Melvora" must not be mistaken for a mode.
  const struct {
    const char* entrada;
    QStringList argumentos;
    const char* modo;
  } modos[] = {
      {"EditarTessaraOrganizerVendedorAtividade", {"12", "M"}, "M"},
      {"EditarTessaraOrganizerAtividadeSetor", {"SUPORTE", ""}, ""},
      {"EditarIcAtividade", {"INSTALAR", "M", "0"}, "M"},
      {"EditarSindicatoComunicacao", {"M", "7"}, "M"},
      {"EditarKitPrima", {"Melvora"}, ""},
      {"EditarKit", {"Melvora"}, ""},
      {"EditarPerfilBase", {"M"}, ""},
      {"EditarVendedorSalario", {}, "M"},
      {"EditarGradeMovimento", {"M"}, "M"},
  };
  for (const auto& m : modos) {
    const TEntradaTabela* e = EntradaDoEditor(m.entrada);
    ASSERT_NE(e, nullptr) << m.entrada;
    EXPECT_EQ(ModoDosArgumentos(*e, m.argumentos), m.modo) << m.entrada;
  }
  // The buttons: the kit's by either right, the sector's activities only preview.
  const auto so = [](QSet<QString> s) { return [s](const QString& d) { return s.contains(d); }; };
  // Each digit is one button, 1 when it is offered. "0101" for EditarKitPrima means that one right
  // opened Incluir and the other Alterar, while Excluir and Preview stay closed.
  // EditarKelvarPerfil gets "1010" from the delete right alone, so its preview asks for none of
  // the missing rights.
  const struct {
    const char* entrada;
    QSet<QString> direitos;
    const char* botoes;  // Excluir, Incluir, Preview, Alterar
  } botoes[] = {
      {"EditarKitPrima", {"receitaincluir", "producaokitprimaalterar"}, "0101"},
      {"EditarTessaraOrganizerAtividadeSetor", {}, "0010"},
      {"EditarVendedorSalario", {"tessaraorganizersalarioimprimir"}, "0010"},
      {"EditarKelvarPerfil", {"kelvarperfilatvexcluir"}, "1010"},
      {"EditarSindicatoComunicacao", {"sindicatocomunicacaoalterar"}, "0001"},
  };
  for (const auto& b : botoes) {
    const TBotoesEntrada r = BotoesDaEntrada(*EntradaDoEditor(b.entrada), so(b.direitos), false, "ESTOQUE");
    // The four flags are joined into one text so that a failure shows the whole row of buttons at
    // once.
    EXPECT_EQ(QString("%1%2%3%4").arg(int(r.Excluir)).arg(int(r.Incluir)).arg(int(r.Imprimir)).arg(int(r.Alterar)),
              b.botoes)
        << b.entrada;
  }
  // The profile base: four guarded pages, two guarded fields, the tree, the first 100 rows.
  const TEntradaTabela* perfil = EntradaDoEditor("EditarPerfilBase");
  EXPECT_TRUE(perfil->Arvore && perfil->Tessara && perfil->Filtro);
  EXPECT_TRUE(QString(perfil->Condicao).contains("limit 0,100"));
  const TPaginasEntrada* paginas = PaginasDaEntrada("EditarPerfilBase");
  // These sizes are exact, so adding or removing a guarded page or field means changing the
  // numbers here too.
  EXPECT_EQ(paginas->DireitosTextos.size(), 4u);
  EXPECT_EQ(paginas->DireitosComplementares.size(), 2u);
  EXPECT_EQ(paginas->Complementares.size(), 19u);
  // The organizer's function: its activities with two pages over the activity.
  const TAuxiliarEntrada& aux = PaginasDaEntrada("EditarTessaraOrganizerFuncao")->Auxiliar;
  // These fields are C strings, so EXPECT_STREQ is needed: EXPECT_EQ on two pointers would compare
  // addresses, not characters.
  EXPECT_STREQ(aux.Legenda, "Atividades");
  EXPECT_STREQ(aux.ConsultaTextos, "AuxIcAtividade");
  EXPECT_STREQ(aux.DireitoMemo, "tessaraatividadedescricaoalterar");
  EXPECT_STREQ(EntradaDoEditor("EditarTessaraOrganizerAtividadeSetor")->Consulta, "AtividadeSetor");
}

}  // namespace
