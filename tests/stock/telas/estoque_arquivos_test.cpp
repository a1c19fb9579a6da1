// The product record's rules: suggested codes, price and margin rules, field
// and save checks with their messages, and what a delete may do.
#include "support/teste.h"

#include "janela_estoque_teste.h"
#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_arquivos.h"

namespace {

class EstoqueRegras : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    PercentualMenorPreco = 0;
    EstoqueGrupoObrigatorio = EstoqueSubGrupoObrigatorio = false;
    ProducaoAlteraCustoEstoque = MelvoraCustoAutomatico = false;
    NomePrecoVenda = QStringLiteral("R$ Venda");
    NomePrecoPromocao = QStringLiteral("R$ Promoção");
    NomePrecoRevenda = QStringLiteral("R$ Revenda");
    NomePrecoPromocaoRevenda = QStringLiteral("R$ Prom Revenda");
    Rede(QStringLiteral(
        "create table estoque (recno int auto_increment primary key, Empresa varchar(15), EmpresaBaixa varchar(15), "
        "Codigo varchar(11), Descricao varchar(80), Detalhada text, CodigoFornecedor varchar(22), "
        "Minimo double(16,4), Saldo double(16,4), Unidade varchar(3), Grupo varchar(30), SubGrupo varchar(30), "
        "TipoProduto varchar(20), Pesavel char(1), Ativo char(1), Atualizado date, Validade date, "
        "PrecoCompra double(16,4), PrecoCusto double(16,4), CustoMedio double(16,4), PrecoVenda double(16,4), "
        "PrecoPromocao double(16,4), PrecoRevenda double(16,4), PrecoPromocaoRevenda double(16,4), "
        "PrecoMinimo double(16,4), PrecoCustoAntigo double(16,4), PrecoVendaAntigo double(16,4), "
        "MargemLucro double(16,4), MargemLucroRevenda double(16,4), IPI double(16,4), PromocaoInicio datetime, "
        "PromocaoFim datetime, Tributaria varchar(3), Natureza varchar(10), codigoanp varchar(10), "
        "PisGeneroItem varchar(2), CodigoServico varchar(10), ImpressoraMelvora varchar(30), "
        "ImpressoraMelvoraRede varchar(30), indic_producao char(1), indic_arredondamento char(1), "
        "CobrarIcms char(1), CobrarIcmsSubstituicao char(1), imfast varchar(5), LocalFotoProduto varchar(150), "
        "Fornecedor varchar(30), Localizacao varchar(30), Peso double(16,4))"));
  }
  void TearDown() override {
    Vizinhos().LiberacaoAutorizacao = {};
    modulo.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // A product ready to save, with the given columns on top.
  void Produto(const QString& codigo, const QString& extra = QString(), const QString& empresa = QStringLiteral("LOJA")) {
    Rede(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,TipoProduto,Ativo,Pesavel,PrecoVenda,"
                        "Saldo) values ('%1','%2','Produto %2','UND','Produto','S','N',10,0)")
             .arg(empresa, codigo));
    if (!extra.isEmpty())
      Rede(QStringLiteral("update estoque set ") + extra + QStringLiteral(" where codigo='") + codigo +
           QStringLiteral("' and empresa='") + empresa + QLatin1Char('\''));
  }
  TEstoqueArquivos& Modulo() {
    modulo = std::make_unique<TEstoqueArquivos>(&janela);
    modulo->Estoque.Abrir(QStringLiteral("select * from estoque order by recno"));
    return *modulo;
  }
  // Opens the module on the product and starts an edit.
  TRegistroEditavel& Editar(const QString& codigo, const QString& empresa = QStringLiteral("LOJA")) {
    TRegistroEditavel& e = Modulo().Estoque;
    TConsulta& c = e.Consulta;
    for (c.First(); !c.Eof(); c.Next())
      if (c.FieldByName(QStringLiteral("codigo")).AsString() == codigo &&
          c.FieldByName(QStringLiteral("empresa")).AsString() == empresa)
        break;
    EXPECT_TRUE(e.Editar());
    return e;
  }
  QString Ultima() const { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }

  JanelaEstoqueTeste janela;
  std::unique_ptr<TEstoqueArquivos> modulo;
};

// --- code suggestion ----------------------------------------------------------

TEST_F(EstoqueRegras, SugestaoDeCodigo) {
  EXPECT_EQ(Modulo().SugerirCodigoProduto(QStringLiteral("LOJA")), QStringLiteral("00001"));
  EXPECT_EQ(modulo->LarguraCodigo, 5);

  Produto(QStringLiteral("10"));
  Produto(QStringLiteral("9"));
  EXPECT_EQ(Modulo().SugerirCodigoProduto(QStringLiteral("LOJA")), QStringLiteral("10"));
  EXPECT_EQ(modulo->LarguraCodigo, 1);
  EXPECT_EQ(modulo->SugerirCodigoProduto(QString()), QStringLiteral("10"));
}

TEST_F(EstoqueRegras, FiltroSemLinhaSugereUmEAGravacaoRecusa) {
  Produto(QStringLiteral("00001"));
  Produto(QStringLiteral("00002"));
  Produto(QStringLiteral("00005"));
  Proceda->ListaConfigRede = {QStringLiteral("estoquesugerircodigo")};
  janela.Filtro = true;
  janela.Condicao = QStringLiteral("where grupo='NENHUM'");
  TRegistroEditavel& e = Modulo().Estoque;
  ASSERT_TRUE(e.Inserir());
  EXPECT_EQ(e.Texto(QStringLiteral("Codigo")), QStringLiteral("00001"));
  EXPECT_EQ(e.Texto(QStringLiteral("Empresa")), QStringLiteral("LOJA"));
  EXPECT_EQ(e.Texto(QStringLiteral("TipoProduto")), QStringLiteral("Produto"));
  EXPECT_EQ(janela.TextoPainel(0), QStringLiteral("Inclusão"));
  e.DefinirTexto(QStringLiteral("Descricao"), QStringLiteral("Novo"));
  e.DefinirTexto(QStringLiteral("Unidade"), QStringLiteral("und"));
  e.DefinirTexto(QStringLiteral("PrecoVenda"), QStringLiteral("5"));
  EXPECT_FALSE(e.Gravar());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, código do produto já existe !!!"));
  EXPECT_EQ(janela.Focos.back(), QStringLiteral("Grade.Codigo"));

  // The filtered list's last code of digits plus 1 when free, else the
  // company's last code plus 1.
  e.Cancelar();
  janela.Condicao = QStringLiteral("where codigo='00002'");
  EXPECT_EQ(modulo->SugerirCodigoProduto(QStringLiteral("LOJA")), QStringLiteral("00003"));
  janela.Condicao = QStringLiteral("where codigo='00001'");
  EXPECT_EQ(modulo->SugerirCodigoProduto(QStringLiteral("LOJA")), QStringLiteral("00006"));
}

// --- prices and margins -------------------------------------------------------

struct CasoPreco {
  const char* nome;
  const char* inicial;  // columns of the stored product
  bool novo;
  bool lucroIpi;
  double percentual;
  const char* aba;
  std::vector<std::pair<const char*, const char*>> digitado;
  std::vector<const char*> respostas;
  std::vector<std::pair<const char*, double>> esperado;
  const char* mensagem;
};

TEST_F(EstoqueRegras, RegrasDePrecoEMargem) {
  const CasoPreco casos[] = {
      {"compra recalcula a margem", "PrecoCompra=8,PrecoVenda=12,MargemLucro=5", false, false, 0, "Fiscal",
       {{"PrecoCompra", "10"}}, {"SIM"}, {{"MargemLucro", 20}, {"PrecoCompra", 10}}, nullptr},
      {"NAO deixa a margem", "PrecoCompra=8,PrecoVenda=12,MargemLucro=5", false, false, 0, "Fiscal",
       {{"PrecoCompra", "10"}}, {"NAO"}, {{"MargemLucro", 5}, {"PrecoCompra", 10}}, nullptr},
      {"venda sobre a compra", "PrecoCusto=0,PrecoCompra=50,PrecoVenda=70", false, false, 0, "Fiscal",
       {{"PrecoVenda", "80"}}, {"SIM"}, {{"MargemLucro", 60}, {"PrecoVenda", 80}, {"PrecoVendaAntigo", 70}}, nullptr},
      {"mesma venda guarda o antigo", "PrecoCompra=50,PrecoVenda=70,PrecoVendaAntigo=60", false, false, 0, "Fiscal",
       {{"PrecoVenda", "70"}}, {"NAO"}, {{"PrecoVendaAntigo", 60}}, nullptr},
      {"margem com IPI", "PrecoCusto=100,IPI=10,PrecoVenda=99", false, true, 0, "Dados Complementares",
       {{"MargemLucro", "30"}}, {}, {{"PrecoVenda", 133}}, nullptr},
      {"margem sem IPI", "PrecoCusto=100,IPI=10,PrecoVenda=99", false, false, 0, "Dados Complementares",
       {{"MargemLucro", "30"}}, {}, {{"PrecoVenda", 130}}, nullptr},
      {"margem em outra aba", "PrecoCusto=100,IPI=10,PrecoVenda=99", false, true, 0, "Fiscal",
       {{"MargemLucro", "30"}}, {}, {{"PrecoVenda", 99}, {"MargemLucro", 30}}, nullptr},
      {"margem da revenda", "PrecoCusto=40", false, false, 0, "Fiscal", {{"MargemLucroRevenda", "25"}}, {"NAO"},
       {{"PrecoRevenda", 50}, {"MargemLucroRevenda", 25}}, nullptr},
      {"menor preço do custo", "PrecoCusto=0,PrecoVenda=0", false, false, 15, "Fiscal", {{"PrecoCusto", "20"}}, {},
       {{"PrecoMinimo", 23}, {"PrecoCustoAntigo", 0}}, nullptr},
      {"produto novo", nullptr, true, false, 0, "Fiscal", {{"MargemLucro", "50"}, {"PrecoCompra", "10"}}, {},
       {{"PrecoCusto", 10}, {"PrecoVenda", 15}}, nullptr},
      {"venda negativa", "PrecoVenda=12", false, false, 0, "Fiscal", {{"PrecoVenda", "-5"}}, {},
       {{"PrecoVenda", 12}}, "Não são permitidos valores negativos !!!"},
      {"promoção negativa", "PrecoPromocao=3", false, false, 0, "Fiscal", {{"PrecoPromocao", "-1"}}, {},
       {{"PrecoPromocao", 3}}, "Não são permitidos valores negativos !!!"},
  };
  for (const CasoPreco& c : casos) {
    SCOPED_TRACE(c.nome);
    Rede(QStringLiteral("delete from estoque"));
    Proceda->ListaConfigRede = c.lucroIpi ? QStringList{QStringLiteral("estoquelucroipi")} : QStringList{};
    PercentualMenorPreco = c.percentual;
    janela.Aba = QString::fromUtf8(c.aba);
    TRegistroEditavel* e = nullptr;
    if (c.novo) {
      e = &Modulo().Estoque;
      ASSERT_TRUE(e->Inserir());
    } else {
      Produto(QStringLiteral("1"), QString::fromLatin1(c.inicial));
      e = &Editar(QStringLiteral("1"));
    }
    for (const char* r : c.respostas) Roteiro.Responder(QString::fromLatin1(r));
    const size_t antes = Roteiro.Mensagens().size();
    for (const auto& [campo, texto] : c.digitado) e->DefinirTexto(QString::fromLatin1(campo), QString::fromLatin1(texto));
    for (const auto& [campo, valor] : c.esperado)
      EXPECT_DOUBLE_EQ(e->Numero(QString::fromLatin1(campo)), valor) << campo;
    if (c.mensagem) {
      ASSERT_GT(Roteiro.Mensagens().size(), antes);
      EXPECT_EQ(Ultima(), QString::fromUtf8(c.mensagem));
      EXPECT_EQ(janela.Focos.back(), QString::fromLatin1(c.digitado.back().first));
    }
    e->Cancelar();
  }
}

// --- field rules --------------------------------------------------------------

TEST_F(EstoqueRegras, CodigoDigitado) {
  Produto(QStringLiteral("00001"));
  Produto(QStringLiteral("00002"));
  Produto(QStringLiteral("00003"), QString(), QStringLiteral("FILIAL"));
  TRegistroEditavel& e = Editar(QStringLiteral("00002"));
  e.DefinirTexto(QStringLiteral("Codigo"), QStringLiteral("00001"));
  EXPECT_EQ(Ultima(), QStringLiteral("Código já Cadastrado !!!"));
  EXPECT_EQ(e.Texto(QStringLiteral("Codigo")), QStringLiteral("00002"));
  e.DefinirTexto(QStringLiteral("Codigo"), QString());
  EXPECT_EQ(Ultima(), QStringLiteral("Código não pode Ficar em Branco !!!"));
  // The code of another company is free here.
  e.DefinirTexto(QStringLiteral("Codigo"), QStringLiteral("00003"));
  EXPECT_EQ(e.Texto(QStringLiteral("Codigo")), QStringLiteral("00003"));
  EXPECT_EQ(modulo->CodigoAntigo, QStringLiteral("00002"));
  EXPECT_EQ(modulo->CodigoNovo, QStringLiteral("00003"));
  ASSERT_TRUE(e.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from estoque where codigo='00003'")), QStringLiteral("2"));
  EXPECT_EQ(janela.TextoPainel(0), QStringLiteral("Gravado"));
  EXPECT_TRUE(modulo->CodigoAntigo.isEmpty());
}

TEST_F(EstoqueRegras, DesativarPedeLiberacaoComSaldo) {
  const struct {
    double saldo;
    bool liberado;
    const char* ativo;
    bool pediu;
  } casos[] = {{0, false, "N", false}, {2.5, false, "S", true}, {2.5, true, "N", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.saldo);
    Rede(QStringLiteral("delete from estoque"));
    Produto(QStringLiteral("1"), QStringLiteral("Saldo=") + QString::number(c.saldo));
    QString assunto;
    Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString&, const QString& a, bool, int, double,
                                          const QString&) {
      EXPECT_EQ(titulo, QStringLiteral("Produto Desativado"));
      assunto = a;
      return c.liberado;
    };
    TRegistroEditavel& e = Editar(QStringLiteral("1"));
    e.DefinirTexto(QStringLiteral("Ativo"), QStringLiteral("n"));
    EXPECT_EQ(e.Texto(QStringLiteral("Ativo")), QString::fromLatin1(c.ativo));
    EXPECT_EQ(!assunto.isEmpty(), c.pediu);
    if (c.pediu) {
      EXPECT_EQ(assunto, QStringLiteral("Foi Desativado produto [1] saldo = 2,5"));
    }
    if (c.pediu && !c.liberado) {
      EXPECT_EQ(Ultima(), QStringLiteral("ANA, só é possível Desativar um Produto com o Saldo Zerado !!!"));
    }
    e.Cancelar();
  }
}

TEST_F(EstoqueRegras, CamposQueNaoSeDigitam) {
  Produto(QStringLiteral("1"), QStringLiteral("Saldo=4,PrecoVendaAntigo=9"));
  TRegistroEditavel& e = Editar(QStringLiteral("1"));
  e.DefinirTexto(QStringLiteral("Saldo"), QStringLiteral("100"));
  EXPECT_DOUBLE_EQ(e.Numero(QStringLiteral("Saldo")), 4);
  EXPECT_TRUE(Ultima().startsWith(QStringLiteral("ANA, não é possível alterar o saldo diretamente no arquivo de Estoque")));
  e.DefinirTexto(QStringLiteral("PrecoVendaAntigo"), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(e.Numero(QStringLiteral("PrecoVendaAntigo")), 9);
  EXPECT_EQ(Ultima(), QStringLiteral("ANA os campos em cinza não podem ser clterados !!!"));
  modulo->AlteracaoNegada(QStringLiteral("Grupo"), QStringLiteral("X"));
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, você não pode Alterar este campo !!!"));
  EXPECT_TRUE(e.Texto(QStringLiteral("Grupo")).isEmpty());
  e.DefinirTexto(QStringLiteral("Validade"), QStringLiteral("31/02/26"));
  EXPECT_EQ(Ultima(), QStringLiteral("Data Invalida !!!"));
  e.DefinirTexto(QStringLiteral("Validade"), QStringLiteral("28/02/26"));
  EXPECT_EQ(e.Campo(QStringLiteral("Validade")).toDate(), QDate(2026, 2, 28));
  e.DefinirTexto(QStringLiteral("PromocaoInicio"), QStringLiteral("32/01/2026 10:00"));
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, data hora inválida !!!"));
  // A nature that is no code of its table, a network printer on a standalone
  // machine: the field is left empty.
  Rede(QStringLiteral("create table natureza (recno int auto_increment primary key, codigo varchar(10))"));
  Rede(QStringLiteral("insert into natureza (codigo) values ('5102')"));
  e.DefinirTexto(QStringLiteral("Natureza"), QStringLiteral("5102"));
  EXPECT_EQ(e.Texto(QStringLiteral("Natureza")), QStringLiteral("5102"));
  e.DefinirTexto(QStringLiteral("Natureza"), QStringLiteral("9999"));
  EXPECT_TRUE(e.Texto(QStringLiteral("Natureza")).isEmpty());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA Natureza da Operação incorreta !!!"));
  EXPECT_EQ(janela.Abas.back(), QStringLiteral("Fiscal"));
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  e.DefinirTexto(QStringLiteral("ImpressoraMelvoraRede"), QStringLiteral("COZINHA"));
  EXPECT_TRUE(e.Texto(QStringLiteral("ImpressoraMelvoraRede")).isEmpty());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA não tem sentido definir impressora de rede alternativa nesse micro !!!"));
  // Without the price right the price fields are read-only too.
  modulo->ProtegerPrecos();
  e.DefinirTexto(QStringLiteral("PrecoVenda"), QStringLiteral("50"));
  EXPECT_DOUBLE_EQ(e.Numero(QStringLiteral("PrecoVenda")), 10);
}

TEST_F(EstoqueRegras, EdicaoPerguntaEGuardaValoresDoInicio) {
  Produto(QStringLiteral("1"), QStringLiteral("Grupo='G1',PrecoVenda=12"));
  janela.Alterar = true;
  janela.Confirmacao = QStringLiteral("0");
  TRegistroEditavel& e = Modulo().Estoque;
  EXPECT_FALSE(e.Editar());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, Deseja realmente alterar este arquivo ?"));
  Roteiro.Responder(QStringLiteral("SIM"));
  ASSERT_TRUE(e.Editar());
  EXPECT_EQ(janela.TextoPainel(0), QStringLiteral("Alteração"));
  EXPECT_EQ(modulo->ValoresInicio[QStringLiteral("Grupo")], QStringLiteral("G1"));
  EXPECT_EQ(modulo->ValoresInicio[QStringLiteral("PrecoVenda")], QStringLiteral("12"));
  e.DefinirTexto(QStringLiteral("Descricao"), QStringLiteral("Outro"));
  EXPECT_EQ(modulo->DescricaoAntiga, QStringLiteral("Produto 1"));
  e.DefinirTexto(QStringLiteral("Descricao"), QString());  // an empty text keeps the description
  EXPECT_EQ(e.Texto(QStringLiteral("Descricao")), QStringLiteral("Outro"));
  e.Cancelar();
  EXPECT_TRUE(modulo->DescricaoAntiga.isEmpty());
  EXPECT_TRUE(janela.TextoPainel(0).isEmpty());

  // The insert guard of the product grid: only into an empty list with the
  // include icon on.
  modulo->GuardaInclusao = true;
  EXPECT_FALSE(e.Inserir());
  Rede(QStringLiteral("delete from estoque"));
  e.Atualizar();
  janela.Incluir = false;
  EXPECT_FALSE(e.Inserir());
  janela.Incluir = true;
  EXPECT_TRUE(e.Inserir());
}

// --- save checks --------------------------------------------------------------

TEST_F(EstoqueRegras, ChecagensDaGravacao) {
  Rede(QStringLiteral("create table kit (recno int auto_increment primary key, empresa varchar(15), "
                      "kitcodigo varchar(11))"));
  Rede(QStringLiteral("create table grade (recno int auto_increment primary key, id_estoque int, "
                      "codigofornecedor varchar(22))"));
  Produto(QStringLiteral("777"));
  Rede(QStringLiteral("insert into grade (id_estoque,codigofornecedor) "
                      "select recno,'GRD1' from estoque where codigo='777'"));
  Rede(QStringLiteral("insert into kit (empresa,kitcodigo) values ('LOJA','KIT1'),('FILIAL','KIT2')"));
  const struct {
    const char* nome;
    const char* colunas;
    bool grupo;
    const char* mensagem;  // nullptr: saved
  } casos[] = {
      {"código de fornecedor = código de outro", "CodigoFornecedor='777'", false,
       "ANA, código de fornecedor já existe para o produto [LOJA 777] verifique !!!"},
      {"código de fornecedor numa grade", "CodigoFornecedor='GRD1'", false,
       "ANA, código de fornecedor já existe na grade do produto [LOJA 777] verifique !!!"},
      {"kit da empresa", "Codigo='KIT1'", false, "ANA, já existe um kit com esse código operação abortada !!!"},
      {"kit de outra empresa", "Codigo='KIT2'", false, nullptr},
      {"abaixo do menor preço", "PrecoMinimo=8,PrecoRevenda=7", false,
       "ANA, preço de R$ Revenda não pode ser menor que o menor preço !!!"},
      {"venda zero em produto", "PrecoVenda=0", false, "ANA, valor menor ou igual a zero não é permitido !!!"},
      {"venda zero em serviço", "PrecoVenda=0,TipoProduto='Serviço'", false, nullptr},
      {"grupo obrigatório", "", true,
       "ANA, grupo não pode ficar em branco, você pode definir na configuração se este campo deve ser obrigatório !!!"},
      {"grupo preenchido", "Grupo='G'", true,
       "ANA, sub-grupo não pode ficar em branco, você pode definir na configuração se este campo deve ser "
       "obrigatório !!!"},
      {"aspas na descrição", "Descricao='Caixa d''água'", false, "ANA, não é permitido usar aspas !!!"},
      {"empresa fora da lista", "Empresa='OUTRA'", false,
       "ANA, Empresa [OUTRA] não cadastrado na tabela de empresas !!!"},
      {"mínimo negativo", "Minimo=-1", false, "ANA, valor negativo não é permitido !!!"},
      {"unidade vazia", "Unidade=''", false, "ANA, unidade não pode ficar em branco !!!"},
      {"pesável inválido", "Pesavel='X'", false, "ANA, pesável só pode ser (S) Sim ou (N) Não !!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Rede(QStringLiteral("delete from estoque where codigo<>'777'"));
    Produto(QStringLiteral("2"), QString::fromUtf8(c.colunas));
    EstoqueGrupoObrigatorio = EstoqueSubGrupoObrigatorio = c.grupo;
    const QString codigo = ValorRede(QStringLiteral("select codigo from estoque where codigo<>'777'"));
    const QString empresa = ValorRede(QStringLiteral("select empresa from estoque where codigo<>'777'"));
    TRegistroEditavel& e = Editar(codigo, empresa);
    e.DefinirValor(QStringLiteral("Localizacao"), QStringLiteral("A1"));
    const bool gravou = e.Gravar();
    EXPECT_EQ(gravou, c.mensagem == nullptr) << Roteiro.Textos().toStdString();
    if (c.mensagem) {
      EXPECT_EQ(Ultima(), QString::fromUtf8(c.mensagem));
    }
    if (!gravou) e.Cancelar();
    EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from estoque where localizacao='A1'")),
              gravou ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

TEST_F(EstoqueRegras, ProdutoNovoGravadoContaEAtualizaOTitulo) {
  Produto(QStringLiteral("00001"));
  janela.Contagem = 1;
  TEstoqueArquivos& m = Modulo();
  bool propagou = false;
  m.PropagarAlteracoes = [&] { propagou = m.CodigoNovo == QStringLiteral("00002"); };
  TRegistroEditavel& e = m.Estoque;
  ASSERT_TRUE(e.Inserir());
  e.DefinirTexto(QStringLiteral("Codigo"), QStringLiteral("00002"));
  e.DefinirTexto(QStringLiteral("Descricao"), QStringLiteral("Parafuso"));
  e.DefinirTexto(QStringLiteral("Unidade"), QStringLiteral("pc"));
  e.DefinirTexto(QStringLiteral("PrecoCompra"), QStringLiteral("2"));
  e.DefinirTexto(QStringLiteral("PrecoVenda"), QStringLiteral("3,5"));
  ASSERT_TRUE(e.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(propagou);
  EXPECT_EQ(janela.Contagem, 2);
  EXPECT_EQ(janela.Titulos.back(), QStringLiteral("Cadastro de Estoque (Produtos, Serviços e Matéria Prima) -  2 Itens"));
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(empresa,'|',descricao,'|',detalhada,'|',unidade,'|',precocusto,'|',"
                                     "ativo,'|',atualizado=curdate()) from estoque where codigo='00002'")),
            QStringLiteral("LOJA|Parafuso|Parafuso|PC|2.0000|S|1"));
  EXPECT_EQ(e.Texto(QStringLiteral("Codigo")), QStringLiteral("00002"));
}

// --- delete -------------------------------------------------------------------

TEST_F(EstoqueRegras, ExclusaoPerguntaERecusaReferencia) {
  Rede(QStringLiteral("create table vendadet (recno int auto_increment primary key, empresa varchar(15), "
                      "codigo varchar(11))"));
  Rede(QStringLiteral("create table estoquereferencia (recno int auto_increment primary key, id_estoque int)"));
  Produto(QStringLiteral("1"));
  Produto(QStringLiteral("2"));
  Rede(QStringLiteral("insert into vendadet (empresa,codigo) values ('LOJA','1'),('LOJA','2')"));
  Rede(QStringLiteral("insert into estoquereferencia (id_estoque) select recno from estoque where codigo='1'"));
  janela.Contagem = 2;
  TRegistroEditavel& e = Modulo().Estoque;
  // "NAO": kept.
  e.Primeiro();
  EXPECT_FALSE(e.Excluir());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, registro usado em movimentação de estoque, deseja realmente excluir ?"));
  // "SIM", but an alternate code points to it.
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_FALSE(e.Excluir());
  EXPECT_EQ(Ultima(), QStringLiteral("ANA, registro usado em referência de produto impossivel excluir ?"));
  // "SIM" without a reference deletes.
  e.Ultimo();
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_TRUE(e.Excluir());
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(codigo) from estoque")), QStringLiteral("1"));
  EXPECT_EQ(janela.Contagem, 1);
  // A disabled window deletes nothing.
  janela.Ativa = false;
  EXPECT_FALSE(e.Excluir());
}

// --- after scroll and the minimum filter --------------------------------------

TEST_F(EstoqueRegras, StatusDoProdutoAtual) {
  const struct {
    const char* colunas;
    const char* painel1;
    const char* painel2;
  } casos[] = {
      {"TipoProduto='Serviço'", "Azul = Serviço", ""},
      {"TipoProduto='Locação'", "Laranja = Locação", ""},
      {"TipoProduto='Matéria Prima'", "Verde = Mat Prima", ""},
      {"Ativo='N'", "Amarelo = Inativo", ""},
      {"Saldo=-1", "Vermelho = Negativo", " Saldo Abaixo do Mínimo !!!"},
      {"Empresa='FILIAL'", "Produto", " Ítem de Empresa diferente da Empresa Padrão !!!"},
      {"Empresa='FILIAL',Minimo=3", "Produto", " Saldo Abaixo do Mínimo !!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.colunas);
    Rede(QStringLiteral("delete from estoque"));
    Produto(QStringLiteral("1"), QString::fromUtf8(c.colunas));
    Modulo();
    EXPECT_EQ(janela.TextoPainel(1), QString::fromUtf8(c.painel1));
    EXPECT_EQ(janela.TextoPainel(2), QString::fromUtf8(c.painel2));
  }
}

TEST_F(EstoqueRegras, FiltroMinimo) {
  TEstoqueArquivos& m = Modulo();
  janela.Minimo = QStringLiteral("Abaixo do Mínimo");
  EXPECT_TRUE(m.FiltroMinimo(5, 2, QStringLiteral("LOJA")));
  EXPECT_FALSE(m.FiltroMinimo(5, 5, QStringLiteral("LOJA")));
  janela.Minimo = QStringLiteral("Saldo = Mínimo");
  EXPECT_TRUE(m.FiltroMinimo(5, 5, QStringLiteral("LOJA")));
  EXPECT_FALSE(m.FiltroMinimo(0, 0, QStringLiteral("LOJA")));
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  EXPECT_FALSE(m.FiltroMinimo(5, 5, QStringLiteral("OUTRA")));
  EXPECT_TRUE(m.FiltroMinimo(5, 5, QString()));
}

}  // namespace
