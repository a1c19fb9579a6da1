// The document, terminal, finance and catalogue tables: created on an empty
// server with their declared columns, keys and seed rows, and a second run
// changes nothing.
#include "support/teste.h"

#include <QDir>
#include <QFile>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Reads the structure back from the server, so the tests compare what was really created. Colunas
// and Indices fold names to lower case; expected lists must be in lower case too, however a
// declaration spells them.
class Tabelas : public TesteComBanco {
protected:
  // Joins the column names in table order, leaving out those marked INVISIBLE, which therefore
  // don't count toward a table's expected number. group_concat cuts its result at the server's
  // group_concat_max_len: if that were too short for some 80 names, the count and the last names
  // would come out wrong.
  QString Colunas(const QString& tabela) {
    return Valor("select group_concat(lower(column_name) order by ordinal_position) from information_schema.columns "
                 "where table_schema='" + Nome() + "' and table_name='" + tabela +
                 "' and extra not like '%INVISIBLE%'");
  }
  // statistics has a row for each column of an index, so distinct is what keeps a two-column index
  // from being listed twice. The names come back sorted, so an expected list must be alphabetical,
  // with primary in its sorted place.
  QString Indices(const QString& tabela) {
    return Valor("select group_concat(distinct lower(index_name) order by lower(index_name)) from "
                 "information_schema.statistics where table_schema='" + Nome() + "' and table_name='" + tabela + "'");
  }
  QString Contar(const QString& tabela) { return Valor("select count(*) from " + tabela, Nome()); }
};

// What one table must look like after the creation passes. The column count is exact, while inicio
// and fim pin just the two ends, so a column swapped in the middle goes unnoticed here.
struct CasoTabela {
  const char* tabela;
  int colunas;
  // Matched as plain text, not name by name: "recno,codigo" would also accept a table that starts
  // with recno,codigofiscal.
  const char* inicio;  // the first columns, in order
  const char* fim;     // the last columns, in order
  // The complete sorted list, compared for equality, so an index too many fails as well as one
  // missing.
  const char* indices;
  // Rows expected after both passes. 0 means that the rows are not counted, not that the table
  // must be empty.
  int sementes;
};

// Live and archive tables have separate rows here. A column added to vendadet, for instance,
// changes the count of 80 both there and in dethst, because the archive test below requires the
// two to have the same columns.
const CasoTabela kTabelasDoCadastro[] = {
    {"vendadet", 80, "recno,empresa,numero,maquina,codigo", "nat_bc_cred,pis_nat_retencao,cofins_nat_retencao", "codemp,data,numemp,numempcod,primary", 0},
    {"osdet", 83, "recno,empresa,numero,maquina,codigo,descricao,precovenda,reducaoicmssubstituicao", "cofins_nat_retencao", "codemp,data,numemp,primary", 0},
    {"os", 48, "recno,empresa,numero,numeropaf", "coo,coopreconta,cerpreconta,md5", "data,empnf,empnum,numero,primary", 0},
    {"oshst", 48, "recno,numero,numeropaf,maquina", "coo,coopreconta,cerpreconta,md5", "data,empnf,empnum,primary", 0},
    {"movihst", 42, "recno,numero,maquina,id_cliente", "cerpreconta,md5", "data,empnf,empnum,primary", 0},
    {"dethst", 80, "recno,numero,maquina,codigo", "pis_nat_retencao,cofins_nat_retencao", "codemp,data,numemp,primary", 0},
    {"grademovimento", 9, "recno,empresa,numero,maquina,codigo,id_vendadet,id_grade,tipo,qtde", "qtde", "id_grade,id_venid_gra,primary", 0},
    {"transito", 42, "recno,numero", "p9,p10,cupomfiscal", "primary", 0},
    {"envelope", 5, "recno,numero,usado,numeroorcamento,numerovenda", "numerovenda", "primary", 0},
    {"tiposer", 2, "recno,descricao", "descricao", "primary", 4},
    {"transfere", 15, "recno,codigo,transfere", "sugestao,peso", "primary", 0},
    {"cfbalcao", 57, "recno,cliente,vendedor,pagamento1,pagamento2", "cpf,obs,coo,cupomfechado,fechamento", "primary", 0},
    {"ajuste", 10, "recno,codigo", "empresa,valor", "codigo,primary", 0},
    {"empresaftp", 2, "recno,descricao", "descricao", "primary", 0},
    {"pacoterecebido", 6, "pacote,remetente", "recebido", "primary", 0},
    {"recpag", 28, "recno,empresa,maquina,tipo", "documentoauxiliar,numeroprotocolo", "clientetipo,contanumero,contapagamento,datadocumento,datapagamento,documento,primary,tipopagamento", 0},
    {"hstconta", 28, "recno,empresa,tipo,custosecundario,custoprincipal,historico,formapagamento,documento,maquina,datadocumento", "documentoauxiliar,numeroprotocolo", "cliente,datapagamento,datavencimento,documento,numerodocumento,primary", 0},
    {"recpageco", 32, "recno,documento", "status,quem,quando,alteracao", "documentoauxiliar,primary", 0},
    {"conta", 36, "recno,clienteconta,nomebanco", "modalidadecobrancacedente,empresa", "primary", 1},
    {"ccustop", 8, "recno,empresa,descricao,tipox,master,codigo,ativo,dt_alt", "dt_alt", "primary", 6},
    {"ccustos", 11, "recno,empresa,descricao", "nivel,cod_cta", "primary", 11},
    {"prisec", 3, "recno,principal,secundario", "secundario", "primary,principal,secundario", 9},
    {"rateio", 7, "recno,empresarateio", "percentual", "primary", 0},
    {"bordero", 14, "recno,empresa,cliente", "datapagamento,ocorrencia", "empdoc,primary", 0},
    {"hstcobra", 11, "recno,empresa,historico", "valorreal", "primary", 0},
    {"ocorreu", 11, "recno,empresa,documento,datahoracontato,contato,datahoraretornar", "marca", "primary", 0},
    {"ocorreuhst", 9, "recno,empresa,documento,datahoracontato,contato,cliente", "operador", "primary", 0},
    {"banco", 37, "recno,codigo,descricao,localpagamentotop", "chequeextenso2left,chequeextensowidth", "bancodescricao,primary", 20},
    {"caixapaf", 19, "recno,empresa,dataemissao", "cdc,denominacao,md5", "primary", 0},
    {"caixahst", 13, "recno,empresa", "operador,numerocaixa", "caixadata,caixarecentes,primary", 0},
    {"apurado", 16, "recno,empresa,numerocaixa,operador", "observacao,operadorfechamento", "primary", 0},
    {"apuradodet", 12, "recno,empresa,numerocaixa", "valoroperadora,valordiferenca", "primary", 0},
    {"apuradomae", 12, "recno,empresa,data,abertura,supervisao", "observacao", "primary", 0},
    {"apuradomaedet", 10, "recno,empresa,data,formapagamento", "valordiferenca", "primary", 0},
    {"convenio", 6, "recno,planosaude", "indicerelacionado,regrafaturamento", "primary", 1},
    {"unidade", 5, "recno,descricao,relacao,unidade,descricaounidade", "descricaounidade", "primary", 6},
    {"grupo", 7, "recno,descricao,jpeg,margemlucro,imfast", "codimgtablet,imgtablet", "descricao,primary", 0},
    {"subgrupo", 3, "recno,descricao,jpeg", "jpeg", "descricao,primary", 0},
    {"grusub", 3, "recno,grupo,subgrupo", "subgrupo", "primary", 0},
    {"extra2", 2, "recno,descricao", "descricao", "descricao,primary", 0},
    {"validade", 7, "recno,empresa,codigo,numeroserie", "validade,saldo", "empnumerocodigo,primary", 0},
    {"cotacao", 12, "recno,codigo,fornecedor", "custoliquido,custobruto", "codigo,codrec,primary", 0},
    {"vendedorcom", 6, "recno,empresa", "comper,comval", "primary", 0},
    {"escvendedor", 4, "recno,vendedor,data,qtde", "qtde", "primary", 0},
    {"margem", 4, "recno,margeminicio,margemfim,comissao", "comissao", "primary", 0},
    {"preco", 5, "recno,cliente,preco,desconto", "clientepreco", "primary", 0},
    {"tributo", 6, "recno,codigo,descricao,reducao,codigofiscal,icms", "icms", "primary", 26},
    {"natureza", 4, "recno,codigo,descricao,contanaliticacontabil", "contanaliticacontabil", "descricao,primary", 5},
    {"impostoformula", 7, "recno,empresa,cfop", "baseicmsst,valoricmsst", "primary", 0},
    {"nfimp", 1, "numero", "numero", "primary", 0},
    {"transpor", 9, "recno,nome,placa", "cnpj,uf2", "primary", 0},
    {"producao", 43, "recno,empresa,numero,maquina,titulo", "importacao,valorfidelidade", "empnum,primary", 0},
    {"produtos", 58, "recno,item,empresa", "fotoproduto,caminhofoto,classificacaofiscal", "codemp,empnum,primary", 0},
    {"prodhst", 43, "recno,empresa,numero", "importacao,valorfidelidade", "empnum,primary", 0},
    {"prodthst", 58, "recno,item", "fotoproduto,caminhofoto,classificacaofiscal", "codemp,empnum,primary", 0},
    {"matphst", 28, "recno,sequencia,item,tipo", "contagem,perdapercentual", "codemp,empnum,primary", 0},
    {"prochst", 14, "recno,empresa,numero", "qtde,custo", "primary", 0},
    {"capturacaixa", 5, "chave,tabela,empresa", "numero,maquina", "maquina,primary", 0},
    {"visiemp", 3, "recno,descricao,apelido", "apelido", "apelido,descricao,primary", 0},
};

TEST_F(Tabelas, ServidorVazioRecebeAsTabelasDeclaradasUmaVezSo) {
  Conectar();
  TGenericoDb modulo;
  // The second pass runs over tables that already exist and hold their seeds. The checks after the
  // loop see the result of both: tiposer must have 4 rows, and seeds inserted again would make it
  // 8.
  for (int vez = 0; vez < 2; ++vez) {
    modulo.CriaTodosArquivos();
    modulo.CriaTodosArquivosLocais();
    // The new shop's drawer is an active account from the first start.
    if (vez == 0) {
      // Checked after the first pass, before a later one could repair the row: CriaConta also
      // turns a null ativa into S, as the test of old data shows. The text reads CAIXA, C, 0.00,
      // S, F, and a null in any of the columns would make the whole concat null.
      EXPECT_EQ(Valor("select concat(clienteconta,tipo,limite,ativa,tipoinscricao) from conta", Nome()),
                "CAIXAC0.00SF");
    }
  }
  for (const CasoTabela& c : kTabelasDoCadastro) {
    const QString t = QString::fromLatin1(c.tabela);
    const QString colunas = Colunas(t);
    // Commas plus one gives the number of names, but an empty text also gives 1. For nfimp, which
    // has a single column, it is the name checks that tell the table from an absent one.
    EXPECT_EQ(colunas.count(',') + 1, c.colunas) << c.tabela;
    EXPECT_TRUE(colunas.startsWith(QLatin1String(c.inicio))) << c.tabela << ": " << colunas.toStdString();
    EXPECT_TRUE(colunas.endsWith(QLatin1String(c.fim))) << c.tabela << ": " << colunas.toStdString();
    EXPECT_EQ(Indices(t), QLatin1String(c.indices)) << c.tabela;
    if (c.sementes) {
      EXPECT_EQ(Contar(t), QString::number(c.sementes)) << c.tabela;
    }
  }
  // Seeds as given, in Latin-1; a bank code listed twice is stored once.
  EXPECT_EQ(Valor("select descricao from banco where codigo='033'", Nome()), "BANESPA");
  EXPECT_EQ(Valor("select concat(descricao,'|',localpagamentotop,'|',chequeextenso2left,'|',emitirlocal) from banco "
                  "where codigo='409'", Nome()),
            "UNIBANCO|21|74|F");
  EXPECT_EQ(Valor("select descricao from banco where codigo='341'", Nome()), "ITAÚ");
  // Looked up by its unaccented beginning, so that a wrongly encoded seed is still found and shows
  // up as a difference in the compared text.
  EXPECT_EQ(Valor("select descricao from tiposer where descricao like 'MANUT%'", Nome()), "MANUTENÇÃO");
  EXPECT_EQ(Valor("select concat(clienteconta,tipo,limite) from conta", Nome()), "CAIXAC0.00");
  EXPECT_EQ(Valor("select max(codigo) from tributo", Nome()), "270");
  // The two declarations that no creation pass runs.
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() +
                  "' and table_name in ('configvb','versaoxtmp')"),
            "0");
  // Called directly, and after the check that the passes left both tables out; called earlier,
  // they would make that check find 2.
  modulo.CriaConfigVb();
  modulo.criaversaoxtmp();
  EXPECT_EQ(Colunas("configvb").count(',') + 1, 13);
  EXPECT_TRUE(Colunas("configvb").endsWith("obs01,obs02,obs03,empresalocal,precorevenda,precopromocaorevenda,"
                                           "exibirfornecedor,pagamentodevolucao"));
  EXPECT_EQ(Colunas("versaoxtmp").count(',') + 1, 9);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// An archive table has the columns of its live table (names and types); it
// differs only in the order and sizes it always had.
TEST_F(Tabelas, ArquivoTemAsColunasDaTabelaViva) {
  Conectar();
  TGenericoDb modulo;
  modulo.CriaVendaDet();
  modulo.CriaDetHst();
  modulo.CriaRecPag();
  modulo.CriaHstConta();
  // Lists "name type" entries sorted by name, so that column order plays no part in the
  // comparison. The separator is '|' because a type such as double(10,4) has a comma of its own.
  const auto tipos = [this](const QString& tabela) {
    return Valor("select group_concat(concat(lower(column_name),' ',column_type) order by lower(column_name) "
                 "separator '|') from information_schema.columns where table_schema='" + Nome() +
                 "' and table_name='" + tabela + "'")
        .split('|');
  };
  // Works one way: it gives the entries of a that b lacks. Both directions are therefore needed to
  // show that two tables differ in nothing else.
  const auto diferencas = [](const QStringList& a, const QStringList& b) {
    QStringList so;
    for (const QString& c : a)
      if (!b.contains(c)) so << c;
    return so.join(',');
  };
  EXPECT_EQ(tipos("dethst"), tipos("vendadet"));
  // Guards the equality above, which would also hold if both lists were empty.
  EXPECT_EQ(tipos("dethst").size(), 80);
  // The type is part of each entry, so a column of the same name but another width appears in both
  // directions: varchar(30) in the archive, varchar(40) in the live table.
  EXPECT_EQ(diferencas(tipos("hstconta"), tipos("recpag")),
            "custoprincipal varchar(30),custosecundario varchar(30)");
  EXPECT_EQ(diferencas(tipos("recpag"), tipos("hstconta")),
            "custoprincipal varchar(40),custosecundario varchar(40)");
  // The order each archive always had: the live order with one column elsewhere.
  const auto mover = [](const QString& colunas, const QString& coluna, const QString& depoisDe) {
    QStringList lista = colunas.split(',');
    lista.removeOne(coluna);
    // The position is looked up after the removal, when the indexes have already shifted. Moving a
    // after c in a,b,c,d leaves b,c,d, finds c at 1 and inserts at 2, giving b,c,a,d. If depoisDe
    // were absent, indexOf would give -1 and the column would land first.
    lista.insert(lista.indexOf(depoisDe) + 1, coluna);
    return lista.join(',');
  };
  EXPECT_EQ(Colunas("dethst"), mover(Colunas("vendadet"), "empresa", "detalhada"));
  // In recpag maquina is the third column; in hstconta it follows documento. Adding a column to
  // one table and not the other, or at another place, breaks this comparison.
  EXPECT_EQ(Colunas("hstconta"), mover(Colunas("recpag"), "maquina", "documento"));
  EXPECT_TRUE(Colunas("hstconta").startsWith("recno,empresa,tipo,custosecundario,custoprincipal,historico,"
                                             "formapagamento,documento,maquina,datadocumento,id_cliente"));
}

// The PIS and COFINS situations of an old local copy of the lines are
// brought back once and the copy dropped; without the copy nothing runs and
// no failed statement is logged.
TEST_F(Tabelas, CopiaAntigaDasLinhasVoltaUmaVez) {
  Conectar();
  TGenericoDb modulo;
  modulo.CriaVendaDet();
  // Both lines start without situations, but the copy made next knows VN-1 alone, so VN-2 shows
  // what happens to a line that has no counterpart.
  Sql("insert into vendadet (recno,numero,piscst,cofcst) values (1,'VN-1',null,null),(2,'VN-2',null,null)", Nome());
  Sql("create table vendadetcp (recno int auto_increment primary key, numero varchar(20), piscst varchar(4), "
      "cofcst varchar(4))", Nome());
  Sql("insert into vendadetcp (numero,piscst,cofcst) values ('VN-1','01','02')", Nome());
  QStringList eventos;
  // Set after the preparation, so that just the two runs below are recorded. The function refers
  // to the local list and is taken off again before that list goes away.
  Proceda->AoRegistrarEvento = [&eventos](const QString& operacao, const QString& detalhe) {
    eventos << operacao + QStringLiteral(": ") + detalhe;
  };
  // The first run finds the copy, brings its values back and drops it; the second meets a database
  // without the copy.
  for (int vez = 0; vez < 2; ++vez) modulo.CriaVendaDet();
  Proceda->AoRegistrarEvento = nullptr;
  // VN-2 appears with nothing around the slash, so its situations are now empty texts: had one
  // stayed null, concat would be null and group_concat would leave the line out altogether.
  EXPECT_EQ(Valor("select group_concat(concat(numero,':',piscst,'/',cofcst) order by numero) from vendadet", Nome()),
            "VN-1:01/02,VN-2:/");
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() +
                  "' and table_name='vendadetcp'"),
            "0");
  EXPECT_TRUE(eventos.isEmpty()) << eventos.join('\n').toStdString();
}

TEST_F(Tabelas, ArrumacoesDosDadosAntigos) {
  Conectar();
  TGenericoDb modulo;
  // The tables must exist before rows in their old state can be put in; the same methods are then
  // run again to repair them.
  modulo.CriaRecPag();
  modulo.CriaConta();
  modulo.CriaProducao();
  modulo.CriaProdutos();
  modulo.CriaVendaDet();
  modulo.CriaGradeMovimento();
  // A and C have no type, and C has no due date either. B alone is complete enough to stay, and
  // gets its missing valororiginal from valorprevisto (20) and its datacompetencia from
  // datavencimento.
  Sql("insert into recpag (recno,documento,tipo,valorprevisto,datavencimento) values (1,'A',null,10,'2026-01-05'),"
      "(2,'B','1',20,'2026-02-05'),(3,'C',null,30,null)", Nome());
  Sql("insert into conta (clienteconta,tipo,ativa,tipoinscricao) values ('BANCO','',null,'')", Nome());
  // Old type codes are rewritten, '2' to Z and '0' to 3, and the row with an empty number is
  // removed.
  Sql("insert into producao (numero,tipo) values ('P1','2'),('P2','0'),('',1),(null,1)", Nome());
  Sql("insert into produtos (numero,tipo) values ('P1','2'),('',1),(null,'0')", Nome());
  Sql("insert into vendadet (recno,empresa,numero,maquina,codigo) values (7,'LOJA','VN-1','01','P9')", Nome());
  // The grid row knows its sale line just by id_vendadet, '7', the recno of the line inserted
  // above. Company, number, machine and code are left for CriaGradeMovimento to fill in from that
  // line.
  Sql("insert into grademovimento (id_vendadet,id_grade,qtde) values ('7',1,2)", Nome());
  // Run twice because a repair must leave its own result alone: Z and 3 must not be converted
  // again, and the titles set aside must not be stored a second time, which would give A@1 twice.
  for (int vez = 0; vez < 2; ++vez) {
    modulo.CriaRecPag();
    modulo.CriaConta();
    modulo.CriaProducao();
    modulo.CriaProdutos();
    modulo.CriaGradeMovimento();
  }
  // Titles without a type are kept aside with their record number, never lost.
  EXPECT_EQ(Valor("select group_concat(concat(documento,':',valororiginal,':',datacompetencia)) from recpag", Nome()),
            "B:20.0000:2026-02-05");
  EXPECT_EQ(Valor("select group_concat(concat(documento,'@',recnoorigem) order by documento) from recpagsemtipo",
                  Nome()),
            "A@1,C@3");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat(tipo,ativa,tipoinscricao) from conta where clienteconta='BANCO'", Nome()), "CSF");
  // Reads as P1 with type Z and P2 with type 3. A row whose number is null does not show in this
  // text, since concat makes it null and group_concat skips it.
  EXPECT_EQ(Valor("select group_concat(concat(numero,tipo) order by numero) from producao", Nome()), "P1Z,P23");
  // Here coalesce makes a null number visible as '-': in produtos that row stays, its type turned
  // from 0 into 3, while the row with an empty number is gone.
  EXPECT_EQ(Valor("select group_concat(concat(coalesce(numero,'-'),tipo) order by numero) from produtos", Nome()),
            "-3,P1Z");
  EXPECT_EQ(Valor("select concat(empresa,numero,maquina,codigo,qtde) from grademovimento", Nome()), "LOJAVN-101P92.0000");
  // An empty grid table is made afresh in the declared order.
  Sql("delete from grademovimento", Nome());
  // Puts the last column second, a difference that a check of names and types alone would miss.
  Sql("alter table grademovimento modify qtde double(10,4) after recno", Nome());
  modulo.CriaGradeMovimento();
  EXPECT_EQ(Colunas("grademovimento"), "recno,empresa,numero,maquina,codigo,id_vendadet,id_grade,tipo,qtde");
}

// In a creation run, an empty grid table is made afresh only where it lacks
// the declared layout: its columns in their order, its keys, its engine.
TEST_F(Tabelas, GradeVaziaRefeitaSoForaDoLeiaute) {
  Conectar();
  TGenericoDb modulo;
  modulo.CriaVendaDet();
  const QString declaradas = QStringLiteral("recno,empresa,numero,maquina,codigo,id_vendadet,id_grade,tipo,qtde");
  // The case without damage is the control: it shows that a table already in its layout is not
  // dropped. The others each break one thing: the column order, the set of keys or the engine.
  struct Caso {
    const char* estrago;  // what takes the table from its declared layout
    bool refeita;
  } casos[] = {
      {nullptr, false},
      {"alter table grademovimento modify qtde double(10,4) after recno", true},
      {"alter table grademovimento add index sobra (numero)", true},
      {"alter table grademovimento engine=MyISAM", true},
  };
  for (const Caso& c : casos) {
    const char* nome = c.estrago ? c.estrago : "no leiaute";
    // Starts each case from a freshly made table, so that the damage of one case cannot cause the
    // rebuild expected in the next.
    Sql("drop table if exists grademovimento", Nome());
    modulo.CriaGradeMovimento();
    if (c.estrago) Sql(QString::fromLatin1(c.estrago), Nome());
    QList<QByteArray> enviados;
    // Records, in lower case, the statements sent from here on. It is set after the damage is
    // done, so that the list holds just those of the creation run, and it is cleared before the
    // list, local to this turn of the loop, is destroyed.
    SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql.toLower(); };
    // The table is made again between the start and the end of a structure check, since the layout
    // comparison under test belongs to such a run.
    Proceda->IniciarVerificacaoEstrutura();
    modulo.CriaGradeMovimento();
    Proceda->EncerrarVerificacaoEstrutura();
    SondaDoBanco().AoEnviar = nullptr;
    // contains compares whole statements, so the drop must be sent with exactly this text; a form
    // with "if exists" would not match.
    EXPECT_EQ(enviados.contains("drop table grademovimento"), c.refeita) << nome;
    // From here on the expectation is the same for each case, rebuilt or not: the declared
    // columns, no index sobra, and InnoDB again.
    EXPECT_EQ(Colunas(QStringLiteral("grademovimento")), declaradas) << nome;
    EXPECT_EQ(Indices(QStringLiteral("grademovimento")), QStringLiteral("id_grade,id_venid_gra,primary")) << nome;
    EXPECT_EQ(Valor("select engine from information_schema.tables where table_schema=database() and "
                    "table_name='grademovimento'",
                    Nome()),
              "InnoDB")
        << nome;
  }
}

// A creation run looks in each folder of old table files once, and for
// each table only in the folders that are there: an old file found is
// cleared of its lock and index files and taken for migration.
TEST_F(Tabelas, ArquivoAntigoAchadoNaPastaQueExiste) {
  Conectar();
  TGenericoDb modulo;
  const QString pasta = Proceda->PastaPrograma() + QStringLiteral("/tab");
  // Leaves an old file for envelope alone, the middle one of the three tables created below.
  Proceda->CriaArquivoTabela(QStringLiteral("envelope"), pasta);
  // Opening for writing creates the empty index file, and the temporary QFile closes it at the end
  // of the statement.
  QFile(pasta + QStringLiteral("/envelope.px")).open(QIODevice::WriteOnly);
  QStringList eventos;
  Proceda->AoRegistrarEvento = [&eventos](const QString& operacao, const QString& detalhe) {
    // Keeps the first line of the detail, which holds the file's path, and passes over events of
    // other operations.
    if (operacao == QStringLiteral("Migração de Tabela")) eventos << detalhe.section(QLatin1Char('\n'), 0, 0).trimmed();
  };
  // The three tables share one run, so the folder search done for one serves the next; transito
  // and tiposer have no old file and must add no event.
  Proceda->IniciarVerificacaoEstrutura();
  modulo.CriaTransito();
  modulo.CriaEnvelope();
  modulo.CriaTipoSer();
  Proceda->EncerrarVerificacaoEstrutura();
  Proceda->AoRegistrarEvento = nullptr;
  // Compares the whole list, so a second report of the same file would fail too.
  EXPECT_EQ(eventos, QStringList{pasta + QStringLiteral("/envelope.db")});
  EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/envelope.px")));
  // Removes the folder with whatever is left in it, so that this test leaves no old files behind
  // for another creation run to find.
  QDir(pasta).removeRecursively();
}

}  // namespace
