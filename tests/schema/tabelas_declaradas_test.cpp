// The tables of the layouts, work tables, fuel station, restaurant, users and
// lookups as the creation runs leave them on an empty server, and as a
// second start leaves them.
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// What one table must look like after a start. Of the columns, just the number and the two end
// names are compared, so a renamed or reordered column in the middle goes unnoticed here.
struct TabelaDeclarada {
  const char* tabela;
  // Part of the key, since a name can exist in both places: moviment has 123 columns in the tmp
  // database and 30 in the other one.
  bool tmp;  // in the tmp database (else the network/local one)
  // Visible columns only; a hidden record number is left out here but its key still counts in
  // indices. confignf, for example, starts at fonteletra and not at recno.
  int colunas;
  const char* primeira;  // first and last column, lower case
  const char* ultima;
  int indices;  // the record-number key, visible or hidden, counts as one
};

// Add a line here when a declaration creates a new table, and change the numbers when it gains a
// column or an index. The end names are compared with their case, so they must match the stored
// spelling exactly.
const TabelaDeclarada kTabelasDeclaradas[] = {
    // printed-form layouts and their print runs
    {"confignf", false, 255, "fonteletra", "totalservicowidth", 1},
    {"impnf", false, 75, "numeronota", "empresa", 1},
    {"tstnf", false, 18, "numero", "empresa", 1},
    {"dadosnf", false, 55, "natureza", "obs6cab", 1},
    {"confignsf", false, 146, "qtdefaturas", "jurosatraso", 1},
    {"configdp", false, 51, "papelalt", "extwidth", 1},
    {"impdup", false, 17, "numeronota", "vencimentofatura", 1},
    {"configcarne", false, 88, "recno", "val4width", 1},
    {"impcarne", false, 29, "recno", "val4", 1},
    // sale, cash and ledger work tables
    {"pagartmp", true, 18, "recno", "nf", 1},
    {"servico", true, 9, "recno", "detalhada", 1},
    {"serialtmp", true, 11, "recno", "registro", 1},
    {"itcupom", true, 23, "recno", "tipoproduto", 1},
    {"fpagar", true, 10, "recno", "unidade", 1},
    {"recetmp", true, 38, "recno", "codigo", 9},
    {"sangria", true, 21, "recno", "peso", 2},
    {"movitot", true, 58, "recno", "total", 4},
    {"moviment", true, 123, "recno", "tipoproduto", 6},
    {"recpagtp", true, 29, "recno", "corrigido", 3},
    {"marca", true, 1, "marca", "marca", 1},
    {"parcela", true, 7, "recno", "banco", 2},
    {"arqdistr", true, 18, "recno", "conciliado", 1},
    {"extrat", true, 12, "recno", "saldo", 1},
    {"fluxo", true, 9, "recno", "predatado", 2},
    {"custos", true, 16, "recno", "multa", 5},
    {"preexec", true, 4, "recno", "valor", 2},
    {"totexec", true, 5, "recno", "posicao", 3},
    // fuel station
    {"moviment", false, 30, "recno", "md5", 3},
    {"encerra", false, 17, "recno", "material", 1},
    {"encerratanque", false, 5, "recno", "totallitrosinformado", 1},
    {"afere", false, 14, "recno", "md5", 1},
    {"regsubstplbomba", false, 14, "recno", "md5", 1},
    {"movtanque", false, 8, "recno", "saldofisico", 1},
    {"lmpcompra", true, 5, "recno", "quantidade", 1},
    {"lmpvenda", true, 5, "recno", "quantidade", 1},
    {"relmov", true, 9, "recno", "totalfisico", 1},
    {"lmc", true, 20, "recno", "total", 1},
    // restaurant
    {"mesas", false, 19, "recno", "precopromocao", 2},
    {"cozinha", false, 15, "recno", "empresa", 2},
    {"pagamentomesa", false, 6, "recno", "datahora", 2},
    {"termpreconta", false, 4, "recno", "precontapapel", 2},
    {"obscoz", false, 3, "recno", "descricao", 1},
    {"pizza", true, 10, "recno", "obs", 1},
    {"pizzaterm", true, 5, "recno", "fatias", 1},
    // users and time clock
    {"usuario", false, 12, "recno", "tipo", 2},
    {"vendedorgruposalario", false, 6, "recno", "qtdenivel", 1},
    {"ponto", false, 21, "recno", "micro", 2},
    {"pontooco", false, 3, "recno", "objetivo", 2},
    // lookups
    {"estado", false, 8, "recno", "mva", 2},
    {"pais", false, 3, "recno", "pais", 1},
    {"civil", false, 2, "recno", "descricao", 1},
    {"cep", false, 7, "recno", "logradouro", 3},
    {"logradouro", false, 2, "recno", "logradouro", 1},
    {"titulo01", false, 2, "recno", "descricao", 1},
    {"titulo12", false, 2, "recno", "descricao", 1},
    {"feriado", false, 3, "recno", "descricao", 1},
    {"taboco", false, 2, "recno", "ocorrencia", 2},
    {"situacao", false, 2, "recno", "situacao", 1},
};

// Rows each seeded table holds after a start.
const std::pair<const char*, int> kSementesDeclaradas[] = {
    {"estado", 29},  {"pais", 3},    {"civil", 5},    {"logradouro", 3}, {"taboco", 26},
    {"pontooco", 3}, {"obscoz", 22}, {"mesas", 100},  {"confignf", 1},   {"confignsf", 1},
    {"configdp", 1}, {"dadosnf", 1}, {"titulo01", 0}, {"titulo12", 0}, {"configcarne", 1}, {"impcarne", 0},
};

// Holds the expectations as a repeatable check, so that the same comparison can run after each
// start and show whether the second one changed anything.
class TabelasDeclaradas : public TesteComBanco {
 protected:
  // One start of the program as far as tables go: the network, local and tmp creation runs on the
  // same module.
  void Iniciar(TGenericoDb& modulo) {
    modulo.CriaTodosArquivos();
    modulo.CriaTodosArquivosLocais();
    modulo.CriaTodosArquivosTmp();
  }
  // Network and local tables are both looked up under the test's own database name; the tmp
  // database has that name with tmp appended.
  QString Banco(const TabelaDeclarada& t) const { return t.tmp ? Nome() + QStringLiteral("tmp") : Nome(); }
  QString Colunas(const TabelaDeclarada& t) {
    // Ordering by position is what makes the first and last names of the split list meaningful.
    // The joined names must fit the server's group_concat limit, or a wide table such as confignf
    // with 255 columns would show a wrong count and last name. The percent signs around INVISIBLE
    // are no placeholders for arg, as no digit follows them.
    return Valor(QStringLiteral("select group_concat(column_name order by ordinal_position) from "
                                "information_schema.columns where table_schema='%1' and table_name='%2' and "
                                "extra not like '%INVISIBLE%'")
                     .arg(Banco(t), QLatin1String(t.tabela)));
  }
  QString Indices(const TabelaDeclarada& t) {
    // The statistics view has one row per column of an index, so distinct names are counted: an
    // index over two columns gives two rows but counts once.
    return Valor(QStringLiteral("select count(distinct index_name) from information_schema.statistics "
                                "where table_schema='%1' and table_name='%2'")
                     .arg(Banco(t), QLatin1String(t.tabela)));
  }
  void Conferir(const char* etapa) {
    for (const TabelaDeclarada& t : kTabelasDeclaradas) {
      // Adds the start and the table name to a failure in this loop. The checks do not stop the
      // test, so one run reports every table that differs.
      SCOPED_TRACE(std::string(etapa) + ": " + t.tabela);
      // Splitting an empty text still gives one empty element, so first() and last() stay valid.
      // The count alone would then read 1, which is also the right number for marca; the name
      // checks tell the two apart.
      const QStringList colunas = Colunas(t).split(QLatin1Char(','));
      EXPECT_EQ(colunas.size(), t.colunas);
      EXPECT_EQ(colunas.first(), QLatin1String(t.primeira));
      EXPECT_EQ(colunas.last(), QLatin1String(t.ultima));
      EXPECT_EQ(Indices(t), QString::number(t.indices));
    }
    // The old user table is a transit table: the users' declaration folds
    // it into `vendedor` and drops it once empty.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='%1' and "
                                   "table_name='senhagr'")
                        .arg(Nome())),
              QStringLiteral("0"));
    // Run after both starts, this also catches double seeding: estado must stay at 29 rows and
    // mesas at 100. A count of 0, as for titulo01, means that the table is created but left
    // unseeded.
    for (const auto& [tabela, linhas] : kSementesDeclaradas)
      EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)), Nome()),
                QString::number(linhas))
          << etapa << ": " << tabela;
  }
};

TEST_F(TabelasDeclaradas, PrimeiraESegundaPartidaDeixamAsMesmasTabelas) {
  Conectar();
  QStringList falhasDeIndice;
  // Index events arrive through this hook and not among the messages that Roteiro collects, so
  // they are gathered separately. It has to be set before the first start, or the events of that
  // run would be lost.
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    if (operacao == QLatin1String("Indexa Sql")) falhasDeIndice << detalhe;
  };
  TGenericoDb modulo;
  Iniciar(modulo);
  Conferir("primeira partida");
  // The second start meets tables that already exist and hold their seeds, and it must leave
  // columns, indexes and row counts as they were.
  Iniciar(modulo);
  Conferir("segunda partida");
  EXPECT_TRUE(falhasDeIndice.isEmpty()) << falhasDeIndice.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // The seed rows keep their order and accents.
  EXPECT_EQ(Valor("select group_concat(codigo order by recno) from estado where icmscompra=7", Nome()),
            QStringLiteral("SP,GO"));
  EXPECT_EQ(Valor("select group_concat(codigo order by recno) from estado where icmsvenda=17", Nome()),
            QStringLiteral("BA,TO"));
  EXPECT_EQ(Valor("select descricao from estado where codigo='SP'", Nome()), QStringLiteral("SÃO PAULO"));
  EXPECT_EQ(Valor("select group_concat(pais order by recno) from pais", Nome()), QStringLiteral("BRASIL,JAPÃO,ANGOLA"));
  // The offset skips 15 rows, so this reads the sixteenth seed in record order.
  EXPECT_EQ(Valor("select ocorrencia from taboco order by recno limit 15, 1", Nome()), QStringLiteral("NEGA DÉBITO"));
  EXPECT_EQ(Valor("select group_concat(descricao order by recno) from pontooco", Nome()),
            QStringLiteral("Médico,Dentista,Greve de Onibus"));
  // One description stands under three codes, so seeding must not treat descricao as unique or
  // merge equal texts.
  EXPECT_EQ(Valor("select group_concat(codigo order by recno) from obscoz where descricao='BEM PASSADO'", Nome()),
            QStringLiteral("15,16,18"));
  // mesas holds 100 rows in total, so a count of 100 here means that each seeded table meets all
  // of these conditions.
  EXPECT_EQ(Valor("select count(*) from mesas where situacao='L' and empresa='' and cobrarservicos='S' "
                  "and fumante='N' and mesa between '001' and '100'",
                  Nome()),
            QStringLiteral("100"));
  // A substitution rate of 18% fits.
  Sql("update estado set icmssubstituicao=18.5 where codigo='SP'", Nome());
  // Valor gives the decimal with a comma, so the 18.5 written in SQL reads back as 18,5. The
  // column must keep at least one decimal place for this to hold.
  EXPECT_EQ(Valor("select icmssubstituicao from estado where codigo='SP'", Nome()), QStringLiteral("18,5"));
  // The tmp mark refuses a second row with the same key.
  Sql("insert into marca (marca) values ('X')", Nome() + "tmp");
  // marca has a single column and a single index, so that index must be the unique key on marca.
  // The repeated insert has to surface as ErroBanco and not be ignored.
  EXPECT_THROW(Sql("insert into marca (marca) values ('X')", Nome() + "tmp"), ErroBanco);
}

}  // namespace
