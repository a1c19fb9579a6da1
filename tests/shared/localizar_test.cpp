// Lookups, combo and check lists, and copying rows between tables.
#include "support/teste.h"

#include <QComboBox>
#include <QListWidget>

#include "shared/localizar.h"
#include "shared/proceda.h"

namespace {

// Fixture for the lookup, list and copy tests. Every test works on the table venda, which SetUp
// builds after the base class has prepared the database and Conectar has run. The expected values
// in the tests depend on these four rows and on their insertion order.
class Localizar : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Rede(QStringLiteral("create table venda (recno int auto_increment primary key, empresa varchar(15), "
                        "numero varchar(20), cliente varchar(40), total double(16,2), data date)"));
    // The rows overlap on purpose. VN-00000001/26 exists in both companies, so numero alone finds
    // two rows. BIA has a null numero and D'AVILA has a quote in the name, stored once although
    // doubled in the SQL.
    Rede(QStringLiteral("insert into venda (empresa,numero,cliente,total,data) values "
                        "('LOJA1','VN-00000001/26','ANA',10.5,'2026-01-02'),"
                        "('LOJA1',null,'BIA',20,null),"
                        "('LOJA2','VN-00000001/26','CAIO',30,null),"
                        "('LOJA2','VN-00000002/26','D''AVILA',40,null)"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
};

// Keys and values are separate lists joined by semicolons and paired by position. An empty value
// still counts as a condition here: "LOJA1;" skips ANA, who has a numero, and gives BIA. The extra
// text can narrow the search or carry an order by, which is how D'AVILA comes before CAIO.
TEST_F(Localizar, LocalizarCamposPreencheOsRetornos) {
  struct Caso {
    const char* chave;
    const char* valor;
    const char* extra;
    const char* primeiro;
  } casos[] = {
      {"empresa;numero", "LOJA2;VN-00000001/26", "", "CAIO"},
      {"empresa;numero", "LOJA1;", "", "BIA"},  // numero empty or null
      {"numero", "VN-00000002%", "", "D'AVILA"},
      {"cliente", "D'AVILA", "", "D'AVILA"},  // a quote in the value is escaped
      {"", "", "empresa='LOJA2' order by recno desc", "D'AVILA"},
      {"empresa", "LOJA1", "total>15", "BIA"},
      {"cliente", "ZECA", "", ""},
      {"empresa;numero", ";", "", ""},  // nothing to look for
  };
  for (const auto& c : casos) {
    // Old text goes into the last slot and the result before each lookup. Just three columns are
    // requested, so the checks below fail if a call leaves unused slots untouched or keeps an old
    // result when nothing is found.
    CampoRetorno(15) = QStringLiteral("antigo");
    QString resultado = QStringLiteral("antigo");
    LocalizarCampos(QStringLiteral("VENDA"), Proceda->VarnelRede, QString::fromLatin1(c.chave),
                    QString::fromLatin1(c.valor), QStringLiteral("cliente,empresa,total"), QString::fromLatin1(c.extra),
                    resultado);
    EXPECT_EQ(resultado, QString::fromLatin1(c.primeiro)) << c.chave << " " << c.valor;
    EXPECT_EQ(CampoRetorno1, resultado);
    EXPECT_TRUE(CampoRetorno15.isEmpty());
  }
  // Fifteen columns fill all fifteen slots.
  QString r;
  // Repeating cliente in positions 7 to 14 pads the list to the limit. The last column is empresa,
  // so a shift by one slot would put ANA where LOJA1 is expected.
  LocalizarCampos(QStringLiteral("venda"), Proceda->VarnelRede, QStringLiteral("cliente"), QStringLiteral("ANA"),
                  QStringLiteral("recno,empresa,numero,cliente,total,data,cliente,cliente,cliente,cliente,cliente,"
                                 "cliente,cliente,cliente,empresa"),
                  QString(), r);
  EXPECT_EQ(CampoRetorno3, QStringLiteral("VN-00000001/26"));
  // Slots hold display text, not the server's form: 10.5 comes back with a decimal comma and no
  // padding zero, and 2026-01-02 comes back day first.
  EXPECT_EQ(CampoRetorno5, QStringLiteral("10,5"));
  EXPECT_EQ(CampoRetorno6, QStringLiteral("02/01/2026"));
  EXPECT_EQ(CampoRetorno15, QStringLiteral("LOJA1"));
  // A failing one-key lookup is reported; the slots stay empty.
  LocalizarCampos(QStringLiteral("venda"), Proceda->VarnelRede, QStringLiteral("naoexiste"), QStringLiteral("x"),
                  QStringLiteral("cliente"), QString(), r);
  // r still held ANA's recno from the lookup above, so an empty r shows that the failed call
  // cleared it.
  EXPECT_TRUE(r.isEmpty());
  EXPECT_TRUE(CampoRetorno15.isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Arquivo Incorreto !!!")));
}

// Unlike LocalizarCampos, an empty value here drops its condition: "LOJA1;" finds both ANA and
// BIA. Pairs may be split by a semicolon or a bar, with spaces around the values ignored. The
// condition may be a bare test or a whole where clause. A quote inside a value stays part of the
// text compared.
TEST_F(Localizar, LocalizarFreeELocalizarUnico) {
  TConsulta q;
  struct Caso {
    const char* chaves;
    const char* valores;
    const char* condicao;
    int linhas;
  } casos[] = {
      {"empresa;numero", "LOJA1;", "", 2},  // the empty second pair is left out
      {"empresa;numero|cliente", "LOJA2; VN-00000001/26 | CAIO ", "", 1},
      {"empresa", "LOJA2", "total>35", 1},
      {"", "", "where cliente like 'D%'", 1},
      {"cliente", "x' or '1'='1", "", 0},
  };
  for (const auto& c : casos) {
    const bool achou = LocalizarFree(q, Proceda->VarnelRede, QStringLiteral("Venda"), QString::fromLatin1(c.chaves),
                                     QString::fromLatin1(c.valores), QStringLiteral("*"),
                                     QString::fromLatin1(c.condicao), QStringLiteral("order by recno"), true);
    EXPECT_EQ(achou, c.linhas > 0) << c.chaves;
    EXPECT_EQ(q.RecordCount(), c.linhas) << c.chaves;
  }
  EXPECT_FALSE(LocalizarFree(q, Proceda->VarnelRede, QStringLiteral("semtabela"), QStringLiteral("a"),
                             QStringLiteral("b"), QStringLiteral("*"), QString(), QString(), true));
  // One message in total: the missing table was reported, while the search above that matched no
  // row stayed silent.
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);

  EXPECT_TRUE(Proceda->LocalizarUnico(q, QStringLiteral("VENDA"), QStringLiteral("empresa;numero"),
                                      QStringLiteral("LOJA2;VN-00000002/26")));
  EXPECT_EQ(q.FieldByName(QStringLiteral("cliente")).AsString(), QStringLiteral("D'AVILA"));
  // With the company left empty, the number alone matches ANA and CAIO. The result is still true,
  // so callers can't take true to mean a single row.
  EXPECT_TRUE(Proceda->LocalizarUnico(q, QStringLiteral("venda"), QStringLiteral("empresa;numero"),
                                      QStringLiteral(";VN-00000001/26")));
  EXPECT_EQ(q.RecordCount(), 2);
  // All values empty gives false. A query without conditions would have found the four rows.
  EXPECT_FALSE(Proceda->LocalizarUnico(q, QStringLiteral("venda"), QStringLiteral("empresa;numero"), QStringLiteral(";")));
}

TEST_F(Localizar, ListasPreenchidasPorColuna) {
  Rede(QStringLiteral("create table grupo (recno int auto_increment primary key, nome varchar(20))"));
  Rede(QStringLiteral("insert into grupo (nome) values ('A'),('a'),('B')"));
  QComboBox combo;
  // This old item must be gone after the fill. The expected list starts with a one-space entry,
  // and 'A' and 'a' end up as one item.
  combo.addItem(QStringLiteral("velho"));
  PreencherCombo(&combo, Proceda->VarnelRede, QStringLiteral("GRUPO"), QStringLiteral("nome"), QString(),
                 QStringLiteral("asc"), true, true);
  QStringList itens;
  for (int i = 0; i < combo.count(); ++i) itens << combo.itemText(i);
  EXPECT_EQ(itens, (QStringList{QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("B")}));

  Rede(QStringLiteral("insert into grupo (nome) values ('joao da silva')"));
  QComboBox nomes;
  Proceda->PreencheCombo(&nomes, Proceda->VarnelRede, QStringLiteral("grupo"), QStringLiteral("nome"),
                         QStringLiteral("Primeira Maiuscula"), true);
  // The new name is last by insertion and by alphabet, so the last item is the one to check. The
  // small word "da" keeps its lower case.
  EXPECT_EQ(nomes.itemText(nomes.count() - 1), QStringLiteral("Joao da Silva"));

  QListWidget lista;
  Proceda->PreencheCheckList(&lista, Proceda->VarnelRede, QStringLiteral("venda"), QStringLiteral("empresa"),
                             QString(), true);
  // Filling the same list again must not double it: four rows with two distinct companies still
  // give two items.
  Proceda->PreencheCheckList(&lista, Proceda->VarnelRede, QStringLiteral("venda"), QStringLiteral("empresa"),
                             QString(), false);
  ASSERT_EQ(lista.count(), 2);
  for (int i = 0; i < lista.count(); ++i) EXPECT_EQ(lista.item(i)->checkState(), Qt::Unchecked);
  // The search ignores case and surrounding spaces.
  EXPECT_TRUE(TFormProceda::ExisteNaLista(&lista, QStringLiteral(" loja2 ")));
  EXPECT_FALSE(TFormProceda::ExisteNaLista(&lista, QStringLiteral("LOJA3")));
}

TEST_F(Localizar, CopiaDeRegistros) {
  // Duplicating the current row of a screen's query.
  TConsulta dados(&Proceda->VarnelRede, QStringLiteral("venda"));
  dados.SetSQL(QStringLiteral("select * from venda where cliente='D''AVILA'"));
  dados.Open();
  EXPECT_TRUE(CopiarRegistro(dados));
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from venda where cliente='D''AVILA' and total=40")),
            QStringLiteral("2"));
  // The copy gets its own recno, so a query that selects nothing else leaves no column to copy and
  // the call returns false.
  TConsulta soRecno(&Proceda->VarnelRede, QStringLiteral("venda"));
  soRecno.SetSQL(QStringLiteral("select recno from venda"));
  soRecno.Open();
  EXPECT_FALSE(CopiarRegistro(soRecno));

  // Column names that contain the table's name are copied as they are.
  Rede(QStringLiteral("create table empresa (recno int auto_increment primary key, descricao varchar(15), "
                      "nomeempresacompleto varchar(60), empresaativa char(1))"));
  Rede(QStringLiteral("insert into empresa (descricao,nomeempresacompleto,empresaativa) values ('LOJA1','LOJA UM LTDA','S')"));
  TConsulta empresa(&Proceda->VarnelRede, QStringLiteral("empresa"));
  empresa.SetSQL(QStringLiteral("select * from empresa"));
  empresa.Open();
  EXPECT_TRUE(CopiarRegistro(empresa));
  // The copy under a record number of its own, as the server gave it.
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(count(distinct recno),'|',group_concat(descricao,"
                                     "nomeempresacompleto,empresaativa order by recno)) from empresa")),
            QStringLiteral("2|LOJA1LOJA UM LTDAS,LOJA1LOJA UM LTDAS"));

  // Cloning rows into another company with two columns overridden.
  TConsulta origem(&Proceda->VarnelRede);
  origem.SetSQL(QStringLiteral("select * from venda where empresa='LOJA1'"));
  origem.Open();
  // Each override is a column name followed by its value. EMPRESA in capitals still matches the
  // column empresa, and the totals 10.5 and 20 both become 0.
  EXPECT_TRUE(Proceda->CopiarRegistros(origem, Proceda->VarnelRede, QStringLiteral("venda"), QStringLiteral("EMPRESA"),
                                       QStringLiteral("LOJA9"), QStringLiteral("total"), QStringLiteral("0")));
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(cliente,'=',total order by recno) from venda where "
                                     "empresa='LOJA9'")),
            QStringLiteral("ANA=0.00,BIA=0.00"));

  // One row onto the row a condition selects, then onto a new one.
  origem.SetSQL(QStringLiteral("select 'LOJA1' empresa, 'ZECA' cliente, 99 total"));
  origem.Open();
  // Two rows match cliente='BIA' by now, the original and its LOJA9 clone, yet just one becomes
  // ZECA.
  Proceda->CopiaRegistro(origem, Proceda->VarnelRede, QStringLiteral("venda"), QStringLiteral("cliente='BIA'"));
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(count(*),'/',max(total)) from venda where cliente='ZECA'")),
            QStringLiteral("1/99.00"));
  // No row matches NINGUEM, so the same source row is inserted and the count of ZECA goes from 1
  // to 2.
  Proceda->CopiaRegistro(origem, Proceda->VarnelRede, QStringLiteral("venda"), QStringLiteral("cliente='NINGUEM'"));
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from venda where cliente='ZECA'")), QStringLiteral("2"));

  // A scratch table into a network table: the shared columns only.
  Sql(QStringLiteral("create table ftpvenda (empresa varchar(15), cliente varchar(40), sobra int)"),
      Proceda->Tmp.Database);
  // The column sobra has no counterpart in venda, so the copy must leave it out for the insert to
  // work.
  Sql(QStringLiteral("insert into ftpvenda values ('LOJA7','EVA',1),('LOJA7','FABIO',2)"), Proceda->Tmp.Database);
  Proceda->CopiaTabelaTmpRede(QStringLiteral("FtpVenda"), QStringLiteral("Venda"), QString());
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(cliente order by cliente) from venda where empresa='LOJA7'")),
            QStringLiteral("EVA,FABIO"));
}

}  // namespace
