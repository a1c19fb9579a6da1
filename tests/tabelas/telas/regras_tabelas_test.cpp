// The register data module's rules on a test's own database: a field's rule
// as it is left, a renamed key followed into the tables that keep it (in the
// row's write, queued for replication after the commit, undone whole when a
// statement fails), a removal refused while the key is used, and the
// calculated columns read from the other tables.
#include "platform/aplicacao.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"
#include "tabelas/telas/grade_tabela.h"
#include "tabelas/telas/tabela.h"

namespace {

class JanelaDasRegras : public TJanelaConsulta {
public:
  bool Oferecido(Botao) const override { return true; }
  void MostrarStatus(int painel, const QString& texto) override { Paineis[painel] = texto; }
  void CancelarClick() override {}
  void Recusar(TConsultaTabela&, const QString& campo, const QString& mensagem, const QString& tipo) override {
    Campos << campo;
    MostrarMensagem(mensagem, kAtencao, tipo);
  }
  TConsultaTabela* ConsultaDaGrade() const override { return nullptr; }
  TConsultaTabela* ConsultaAuxiliar() const override { return nullptr; }
  bool AuxiliarVisivel() const override { return false; }
  void FocarTextoPrincipal() override {}
  void ColorirAuxiliar(int, int) override {}
  QString Paineis[4];
  QStringList Campos;  // the fields the refusals selected
};

class RegrasTabelas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    SondaDoBanco().AoEnviar = [this](const TConexao&, const QByteArray& sql) {
      if (sql.contains("information_schema")) ++Catalogo;
    };
  }
  TConsultaTabela& Aberta(const char* nome) {
    TConsultaTabela& q = TabelaGarantida().Consulta(QLatin1String(nome));
    q.Janela = &Janela;
    q.AoAvisar = [this](const QString& texto) { Avisos << texto; };
    EXPECT_TRUE(q.Abrir());
    return q;
  }
  void TearDown() override {
    SondaDoBanco().AoEnviar = nullptr;
    if (HasFailure()) ADD_FAILURE() << Roteiro.Textos().toStdString();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The statements queued for replication, in order.
  QString Fila() { return V("select group_concat(conteudospesquisacomando order by recno separator ' | ') from sincronia"); }
  void Replicar() {
    TGenericoDb().CriaSincronia(Proceda.get());
    Sql("delete from sincronia", Nome());
    Proceda->ReplicacaoLigada = true;
  }
  JanelaDasRegras Janela;
  QStringList Avisos;
  // The reads of the server's catalogue sent since it was last zeroed.
  int Catalogo = 0;
};

// A field's rule runs as it is typed, not only when the row is saved.
TEST_F(RegrasTabelas, RegraDoCampoAoDigitar) {
  TGenericoDb db;
  db.CriaGrupo();
  db.CriaBomba();
  db.CriaDolar();
  TConsultaTabela& grupo = Aberta("Grupo");
  grupo.Inserir();
  EXPECT_THROW(grupo.DefinirTexto("descricao", "d'agua"), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é permitido utilização de Apóstrofo !!!"));
  EXPECT_EQ(grupo.Texto("descricao"), "");
  EXPECT_EQ(Janela.Campos.last(), "descricao");
  grupo.DefinirTexto("descricao", "água  ");
  EXPECT_EQ(grupo.Texto("descricao"), "ÁGUA");
  grupo.Gravar();
  EXPECT_EQ(V("select descricao from grupo"), "ÁGUA");
  EXPECT_EQ(Janela.Paineis[0], "Gravado");

  TConsultaTabela& bico = Aberta("Bomba");
  bico.Inserir();
  bico.DefinirTexto("nome", "3");
  EXPECT_EQ(bico.Texto("nome"), "03");
  EXPECT_THROW(bico.DefinirTexto("nome", "ab"), EAbort);
  EXPECT_EQ(bico.Texto("nome"), "");
  bico.Cancelar();

  TConsultaTabela& dolar = Aberta("Dolar");
  dolar.Inserir();
  Roteiro.Limpar();
  dolar.DefinirTexto("DATA", "31/02/2026");  // told, emptied, the row goes on
  EXPECT_TRUE(Roteiro.Mostrou("ANA, data invalida !!!"));
  EXPECT_EQ(dolar.Texto("DATA"), "");
  dolar.Cancelar();
}

// A group renamed: the products and the group-subgroup pairs follow in the
// row's own write, their two statements queued once it committed.
TEST_F(RegrasTabelas, GrupoRenomeadoNasTabelasQueOGuardam) {
  TGenericoDb db;
  db.CriaGrupo();
  db.CriaGruSub();
  db.CriaEstoque();
  Sql("insert into grupo (descricao) values ('A')", Nome());
  Sql("insert into estoque (codigo,grupo) values ('1','A'),('2','A'),('3','C')", Nome());
  Sql("insert into grusub (grupo,subgrupo) values ('A','X')", Nome());
  Replicar();
  TConsultaTabela& q = Aberta("Grupo");
  Catalogo = 0;
  q.DefinirTexto("descricao", "B");
  q.Gravar();
  // The tables that keep a group's name asked for in one read, not one each.
  EXPECT_EQ(Catalogo, 1);
  EXPECT_EQ(V("select group_concat(grupo order by codigo) from estoque"), "B,B,C");
  EXPECT_EQ(V("select grupo from grusub"), "B");
  const QString fila = Fila();
  EXPECT_TRUE(fila.contains("update estoque set grupo='B' where grupo='A'")) << fila.toStdString();
  EXPECT_TRUE(fila.contains("update grusub set grupo='B' where grupo='A'")) << fila.toStdString();
  EXPECT_EQ(fila.count(" | "), 2);  // the row, then its two renames
  EXPECT_EQ(Avisos, (QStringList{"Alterando Grupo em Estoque Não Interrompa - 1/2",
                                 "Alterando Grupo em Grupo x Subgrupo Não Interrompa - 2/2", ""}));

  // Saved again unchanged: nothing more.
  Sql("delete from sincronia", Nome());
  q.Editar();
  q.Gravar();
  EXPECT_EQ(V("select count(*) from sincronia"), "0");

  // A rename refused in the pairs' table: nothing of the write stays, and
  // the user is told.
  Sql("create trigger recusa_grusub before update on grusub for each row "
      "signal sqlstate '45000' set message_text='recusado'",
      Nome());
  q.DefinirTexto("descricao", "C");
  EXPECT_FALSE(ExecutarNaConsulta([&q] { q.Gravar(); }));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar o registro"));
  EXPECT_EQ(q.Estado(), EstadoConsulta::Editando);
  EXPECT_EQ(V("select concat((select descricao from grupo),'|',(select group_concat(grupo order by codigo) from "
              "estoque),'|',(select grupo from grusub))"),
            "B|B,B,C|B");
  EXPECT_EQ(V("select count(*) from sincronia"), "0");
  EXPECT_EQ(Avisos.last(), "");  // the notice is hidden after the failure too
  q.Cancelar();
}

// The PAF edition keeps the tax codes in the workstation's copy of the
// table: a code renamed there is renamed in the network tables that keep it;
// the local copy of the payment forms renames nothing in the ledger.
TEST_F(RegrasTabelas, TributoDaCopiaLocalRenomeadoNaRede) {
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaVendaDet();
  db.CriaRecPag();
  Sql("insert into estoque (codigo,tributaria) values ('1','T1'),('2','T2')", Nome());
  Sql("insert into vendadet (codigo,sittrib) values ('1','T1')", Nome());
  Sql("insert into recpag (formapagamento,tipo) values ('PIX','2')", Nome());
  const QString outro = Nome() + QStringLiteral("est");
  Sql("create database " + outro, Nome());
  TConexao local;
  local.Database = outro;
  local.Executar("create table tributo (recno int auto_increment primary key, codigo varchar(5), descricao "
                 "varchar(60)) engine=InnoDB");
  local.Executar("insert into tributo (codigo,descricao) values ('T1','TRIBUTADO')");
  local.Executar("create table formapag (recno int auto_increment primary key, descricao varchar(30)) engine=InnoDB");
  local.Executar("insert into formapag (descricao) values ('PIX')");
  std::vector<std::pair<TConsultaTabela*, TConexao*>> devolver;
  const auto naCopia = [&](const char* nome) -> TConsultaTabela& {
    TConsultaTabela& q = TabelaGarantida().Consulta(QLatin1String(nome));
    devolver.emplace_back(&q, q.Conexao);
    q.Janela = &Janela;
    q.AoAvisar = [this](const QString& texto) { Avisos << texto; };
    q.Conexao = &local;
    q.Rede = false;
    EXPECT_TRUE(q.Abrir());
    return q;
  };
  TConsultaTabela& tributo = naCopia("Tributo");
  tributo.DefinirTexto("codigo", "T9");
  tributo.Gravar();
  EXPECT_EQ(Valor("select group_concat(codigo) from tributo", outro), "T9");
  EXPECT_EQ(V("select group_concat(tributaria order by codigo) from estoque"), "T9,T2");
  EXPECT_EQ(V("select sittrib from vendadet"), "T9");
  TConsultaTabela& forma = naCopia("FormaPag");
  forma.DefinirTexto("descricao", "PIX2");
  forma.Gravar();
  EXPECT_EQ(Valor("select descricao from formapag", outro), "PIX2");
  EXPECT_EQ(V("select formapagamento from recpag"), "PIX");
  // The shared queries go back to the network database.
  for (auto& [q, conexao] : devolver) {
    q->Fechar();
    q->Conexao = conexao;
    q->Rede = true;
  }
  Sql("drop database " + outro, Nome());
}

// A main cost centre renamed where the ledger keeps it, with its notices.
TEST_F(RegrasTabelas, CentroDeResultadoRenomeado) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaCcustop, &TGenericoDb::CriaPriSec, &TGenericoDb::CriaRateio,
                    &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta})
    (db.*cria)(nullptr);
  for (const char* t : {"ccustop", "prisec", "rateio", "recpag", "hstconta"}) Sql(QString("delete from ") + t, Nome());
  Sql("insert into ccustop (descricao,tipox,ativo) values ('LOJA','A','S')", Nome());
  Sql("insert into prisec (principal,secundario) values ('LOJA','LUZ')", Nome());
  Sql("insert into rateio (principalratiar,secundario) values ('LOJA','LUZ')", Nome());
  Sql("insert into recpag (custoprincipal,tipo) values ('LOJA','1')", Nome());
  Sql("insert into hstconta (custoprincipal,tipo) values ('LOJA','3')", Nome());
  TConsultaTabela& q = Aberta("ccustop");
  q.DefinirTexto("descricao", "matriz");
  q.Gravar();
  EXPECT_EQ(V("select concat((select group_concat(principal) from prisec),(select group_concat(principalratiar) from "
              "rateio),(select group_concat(custoprincipal) from recpag),(select group_concat(custoprincipal) from "
              "hstconta))"),
            "MATRIZMATRIZMATRIZMATRIZ");
  ASSERT_EQ(Avisos.size(), 4);
  EXPECT_TRUE(Avisos[0].startsWith("Alterando Centro de Resultado em Centro de Reultado x Plano de Contas"));
  EXPECT_TRUE(Avisos[1].startsWith("Alterando Centro de Resultado no Financeiro."));
  EXPECT_TRUE(Avisos[2].startsWith("Alterando Centro de Resultado no Financeiro Histórico."));
}

// A row still named elsewhere is not removed; an unused one is, once, and
// the removal is queued naming its table.
TEST_F(RegrasTabelas, ExclusaoRecusadaEnquantoUsada) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaGrupo, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaUnidade,
                    &TGenericoDb::CriaRecPag, &TGenericoDb::CriaEstoquePreco})
    (db.*cria)(nullptr);
  Sql("delete from unidade", Nome());
  Sql("insert into grupo (descricao) values ('USADO'),('LIVRE')", Nome());
  Sql("insert into estoque (codigo,grupo) values ('1','USADO')", Nome());
  Sql("insert into unidade (descricao,unidade,relacao) values ('UN','UN',1),('CX','UN',12)", Nome());
  Replicar();
  TConsultaTabela& grupo = Aberta("Grupo");
  ASSERT_TRUE(grupo.Localizar("descricao", "USADO"));
  EXPECT_THROW(grupo.Excluir(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Impossível Excluir. Registro Usado em Estoque !!!"));
  ASSERT_TRUE(grupo.Localizar("descricao", "LIVRE"));
  const QString recno = grupo.Texto("recno");
  Catalogo = 0;
  EXPECT_TRUE(grupo.Excluir());
  // The check finds the tables it looks in by looking; the removal asks
  // for the tables it names in one read.
  EXPECT_EQ(Catalogo, 1);
  EXPECT_EQ(V("select group_concat(descricao) from grupo"), "USADO");
  // One statement, naming the table, the check of the products in it.
  const QString fila = Fila();
  EXPECT_TRUE(fila.startsWith("delete from grupo where recno=" + recno + " and not exists")) << fila.toStdString();
  EXPECT_FALSE(fila.contains(" | ")) << fila.toStdString();

  // A unit another unit is related to names that unit; itself does not count.
  TConsultaTabela& unidade = Aberta("Unidade");
  ASSERT_TRUE(unidade.Localizar("descricao", "UN"));
  EXPECT_THROW(unidade.Excluir(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Unidade Usada como Unidade Relacionada nesta Tabela em [CX] !!!"));
  ASSERT_TRUE(unidade.Localizar("descricao", "CX"));
  EXPECT_TRUE(unidade.Excluir());

  // A payment form is stopped by any ledger row of the six kinds, not only
  // by the first row found.
  Sql("create table formapag (recno int auto_increment primary key, descricao varchar(30)) engine=InnoDB", Nome());
  Sql("insert into formapag (descricao) values ('PIX'),('BOLETO')", Nome());
  Sql("insert into recpag (formapagamento,tipo) values ('PIX','9'),('PIX','2'),('BOLETO','9')", Nome());
  TConsultaTabela& forma = Aberta("FormaPag");
  ASSERT_TRUE(forma.Localizar("descricao", "PIX"));
  EXPECT_THROW(forma.Excluir(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Registro Usado em Contas a Receber !!!"));
  ASSERT_TRUE(forma.Localizar("descricao", "BOLETO"));
  EXPECT_TRUE(forma.Excluir());

  // A price table goes whole.
  Sql("insert into estoquepreco (tabelacodigo,descricao,codigo) values (1,'Atacado',''),(1,'','P1'),(1,'','P2'),"
      "(2,'Varejo','')",
      Nome());
  TConsultaTabela& precos = Aberta("EstoquePreco");
  ASSERT_TRUE(precos.Localizar("tabelacodigo", "1"));
  EXPECT_TRUE(precos.Excluir());
  EXPECT_EQ(V("select group_concat(tabelacodigo) from estoquepreco"), "2");
}

// The calculated columns: a kit's product figures read once for all its
// rows, a raw material's cost falling back to its purchase price, an
// activity gone, the union's organizer marker.
TEST_F(RegrasTabelas, ColunasCalculadas) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaKitPrima, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendedorAtividade,
                    &TGenericoDb::CriaIcAtividade, &TGenericoDb::CriaSindicatoProcesso, &TGenericoDb::CriaAtendCli})
    (db.*cria)(nullptr);
  Sql("insert into estoque (empresa,codigo,descricao,precovenda,precopromocao,precorevenda,precocusto,precocompra) "
      "values ('LOJA','P','PAO',10,0,8,0,0),('LOJA','M','FARINHA',0,0,0,0,12.5)",
      Nome());
  Sql("update estoque set tipoproduto=if(codigo='M','Matéria Prima','Produto')",
      Nome());
  Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde,precocusto) values ('LOJA','P','M',2,25),"
      "('LOJA','P','',1,3)",
      Nome());
  TConsultaTabela& kit = Aberta("KitPrima");
  ASSERT_GE(kit.Quantidade(), 1);
  EXPECT_EQ(kit.Texto("DescricaoVirtual"), "PAO");
  EXPECT_EQ(kit.Texto("PrecoVenda"), "10,00");
  EXPECT_EQ(kit.Texto("PrecoPromocao"), "");  // no promotion price: blank, not 0,00
  EXPECT_EQ(kit.Texto("PrecoRevenda"), "8,00");

  TConsultaTabela& linhas = Aberta("AuxkitPrima");
  ASSERT_TRUE(linhas.Localizar("codigo", "M"));
  EXPECT_EQ(linhas.Texto("CustoEstoque"), "12,50");
  EXPECT_EQ(linhas.Texto("DescricaoRelacionada"), "FARINHA");
  // A line saved: the lines without a material go and the kit costs its lines.
  linhas.DefinirTexto("qtde", "3");
  linhas.Gravar();
  EXPECT_EQ(V("select count(*) from kitprima where codigo=''"), "0");
  EXPECT_EQ(V("select group_concat(round(precocusto,2)) from kitprima"), "37.50");

  Sql("insert into icatividade (recno,nomeatividade) values (300,'BACKUP')", Nome());
  Sql("insert into vendedoratividade (id_vendedor,id_atividade) values (1,300),(1,999),(1,null)", Nome());
  TConsultaTabela& atividades = Aberta("AuxVendedorAtividade");
  QStringList nomes;
  for (int i = 0; i < atividades.Quantidade(); ++i) {
    atividades.IrPara(i);
    nomes << atividades.Texto("descricaoatividade");
  }
  EXPECT_EQ(nomes.join('|'), "BACKUP|Inexistente|");

  Sql("insert into sindicatoprocesso (recno) values (15),(16)", Nome());
  Sql("insert into atendcli (objeto) values ('Prc=15[15]')", Nome());
  TConsultaTabela& processos = Aberta("SindicatoProcesso");
  ASSERT_TRUE(processos.Localizar("recno", "15"));
  // Marked by the first digit of its activity's record number.
  EXPECT_EQ(processos.Texto("imagemtessara"), V("select left(recno,1) from atendcli where objeto='Prc=15[15]'"));
  EXPECT_FALSE(processos.Texto("imagemtessara").isEmpty());
  ASSERT_TRUE(processos.Localizar("recno", "16"));
  EXPECT_EQ(processos.Texto("imagemtessara"), "");
}

// A kit's raw-material lines show their products' cost and description from
// one read for all the lines, not one a line: each line's product of the
// company that gives the material out (the line's own when it names none),
// in either case of letters, a material the stock lacks left blank.
TEST_F(RegrasTabelas, MateriasDoKitNumaLeitura) {
  TGenericoDb db;
  db.CriaKitPrima(nullptr);
  db.CriaEstoque(nullptr);
  Sql("insert into estoque (empresa,codigo,descricao,precocusto,precocompra,precovenda) values "
      "('LOJA','M1','FARINHA',2,0,0),('LOJA','M2','OVO',0,0,0.5),('FILIAL','M2','OVO DA FILIAL',0,0.75,0),"
      "('LOJA','m3','SAL',0,0,0),('LOJA','M1','FARINHA REPETIDA',9,0,0)",
      Nome());
  Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa) values ('LOJA','P','M1',1,''),"
      "('LOJA','P','M2',1,null),('LOJA','P','M2',2,'FILIAL'),('LOJA','P','M3',1,'loja'),('LOJA','P','M9',1,'')",
      Nome());
  TConsultaTabela& linhas = Aberta("AuxkitPrima");
  ASSERT_EQ(linhas.Quantidade(), 5);
  int leituras = 0;
  SondaDoBanco().AoEnviar = [&leituras](const TConexao&, const QByteArray& sql) {
    if (sql.contains("from estoque")) ++leituras;
  };
  const int custo = linhas.IndiceCampo("CustoEstoque"), descricao = linhas.IndiceCampo("DescricaoRelacionada"),
            codigo = linhas.IndiceCampo("codigo"), baixa = linhas.IndiceCampo("empresabaixa");
  QStringList vistas;
  for (int l = 0; l < linhas.Quantidade(); ++l)
    vistas << linhas.TextoNaLinha(l, codigo) + "/" + linhas.TextoNaLinha(l, baixa) + "=" +
                  linhas.TextoNaLinha(l, descricao) + ":" + linhas.TextoNaLinha(l, custo);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(leituras, 1);
  vistas.sort();
  EXPECT_EQ(vistas.join(" | ").toStdString(),
            "M1/=FARINHA:2,00 | M2/=OVO:0,50 | M2/FILIAL=OVO DA FILIAL:0,75 | M3/loja=SAL: | M9/=:");
  // A line typed since is looked up as it is shown.
  linhas.Inserir();
  linhas.DefinirTexto("codigo", "M2");
  linhas.DefinirTexto("empresabaixa", "FILIAL");
  EXPECT_EQ(linhas.Texto("DescricaoRelacionada"), "OVO DA FILIAL");
  linhas.Cancelar();
}

// The save checks run on the rows the module writes: a restaurant table's
// number kept in three digits, a second one of the same number refused.
TEST_F(RegrasTabelas, MesaComTresDigitos) {
  TGenericoDb().CriaMesas();
  Sql("delete from mesas", Nome());
  TConsultaTabela& q = Aberta("Mesas");
  q.Inserir();
  q.DefinirTexto("mesa", "7");
  q.Gravar();
  EXPECT_EQ(V("select mesa from mesas"), "007");
  q.Inserir();
  q.DefinirTexto("mesa", "07");
  EXPECT_THROW(q.Gravar(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Número de Mesa já existe, Verifique !!!"));
  q.DefinirTexto("mesa", "X1");
  EXPECT_THROW(q.Gravar(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Número de Mesa tem que ser númerico ou [ BLC ], Verifique !!!"));
  q.Cancelar();
  EXPECT_EQ(V("select count(*) from mesas"), "1");
}

// A kit added while the grid shows the kits joined to their products: one
// row written, and the query browsing after it (saved again, nothing more).
TEST_F(RegrasTabelas, KitNaConsultaComProdutos) {
  TGenericoDb db;
  db.CriaKit();
  db.CriaEstoque();
  Sql("insert into estoque (codigo,descricao) values ('P1','PAO')", Nome());
  TConsultaTabela& kit = TabelaGarantida().Consulta("Kit");
  kit.Janela = &Janela;
  kit.Sql = "select kit.*,estoque.descricao as produto from kit inner join estoque on estoque.codigo=kit.codigoproduto";
  ASSERT_TRUE(kit.Abrir());
  kit.Inserir();
  kit.DefinirTexto("KITCODIGO", "K1");
  kit.DefinirTexto("CODIGOPRODUTO", "P1");
  kit.DefinirTexto("KITQTDE", "2");
  kit.Gravar();
  EXPECT_EQ(kit.Estado(), EstadoConsulta::Navegando);
  kit.Gravar();
  EXPECT_EQ(V("select concat(count(*),':',max(kitcodigo)) from kit"), "1:K1");
  EXPECT_EQ(kit.Quantidade(), 1);
  EXPECT_EQ(kit.Texto("produto"), "PAO");
}

}  // namespace
