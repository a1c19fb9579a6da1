// Customer credit, overdue debt and low-profit checks: the rules over values
// and the data routines over the ledger, with scripted releases.
#include "schema/credito_cliente.h"

#include <QWidget>
#include <functional>

#include "schema/carga_configuracao.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

TEST(CreditoCliente, LimiteDeCredito) {
  struct Caso {
    double limite, divida, venda;
    SituacaoCredito esperada;
  } casos[] = {
      {1000, 800, 200, SituacaoCredito::Livre},
      {1000, 800, 200.01, SituacaoCredito::Estourado},
      {1000, 300.1 + 499.9, 200, SituacaoCredito::Livre},  // stored sums compared in centavos
      {0, 1e9, 1e9, SituacaoCredito::Livre},               // 0: no limit
      {-1, 0, 0, SituacaoCredito::Negativo},
      {-1, 0, 0.01, SituacaoCredito::Negativo},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AvaliarLimiteCredito(c.limite, c.divida, c.venda), c.esperada) << c.limite << " " << c.venda;
}

TEST(CreditoCliente, DebitoEmFundosPerdidos) {
  const QString aviso = QStringLiteral("Cliente encontra-se com Vencimentos em Fundos Perdidos !!!");
  const struct {
    QStringList tipos;
    bool avisa;
  } casos[] = {{{"8"}, true}, {{"1", "4", "8"}, true}, {{"1", "4"}, false}, {{}, false}, {{"88", " 8"}, false}};
  for (const auto& c : casos) EXPECT_EQ(AvisoDeDebito(c.tipos), c.avisa ? aviso : QString()) << c.tipos.join(',').toStdString();
}

TEST(CreditoCliente, ToleranciaDeAtraso) {
  EXPECT_EQ(ToleranciaAtraso(30, 10), 30);
  EXPECT_EQ(ToleranciaAtraso(0, 10), 10);
  EXPECT_EQ(ToleranciaAtraso(-5, 0), 0);
  EXPECT_EQ(ToleranciaAtraso(0, -3), 0);
  EXPECT_EQ(LimiteVencimento(QDate(2026, 3, 31), 30), QDate(2026, 3, 1));
}

TEST(CreditoCliente, MargemMediaDasLinhas) {
  struct Caso {
    const char* nome;
    QList<LinhaMargem> linhas;
    double media;
  } casos[] = {
      {"10% e 30%", {{22, 2, 10.0}, {13, 1, 10.0}}, 20},
      {"a preco de custo", {{10, 1, 10.0}}, 0},
      {"sem produto ou sem custo nao contam", {{22, 2, 10.0}, {99, 1, std::nullopt}, {99, 1, 0.0}}, 10},
      {"quantidade 0 ou negativa nao conta", {{13, 1, 10.0}, {50, 0, 10.0}, {-50, -1, 10.0}}, 30},
      {"nenhuma linha contada", {}, 0},
  };
  for (const Caso& c : casos) EXPECT_NEAR(MargemMedia(c.linhas), c.media, 1e-9) << c.nome;
  EXPECT_EQ(DetalheLucroBaixo("ANA", "VN-00000001/26", 20),
            "Liberada Venda com lucro abaixo da configuração.\r\nCliente:ANA\r\nNúmero:VN-00000001/26 Lucro de 20,00%");
  EXPECT_TRUE(DetalheLucroBaixo("A", "1", 1234.5).endsWith("Lucro de 1.234,50%"));
}

// ---------------------------------------------------------------------------

struct Liberacao {
  QString titulo, funcao, assunto;
  bool justificar = false;
  int topoControle = 0;
};

class CreditoNoBanco : public TesteComBanco {
 protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    anterior = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString& assunto,
                                             bool justificar, int, double, const QString&) {
      pedidos.push_back({titulo, funcao, assunto, justificar, controle.y()});
      return liberar;
    };
    Proceda->ApelidoUsuario.Text = "ANA";
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaCliente();
    modulo->CriaRecPag();
    modulo->CriaEstoque();
    modulo->CriaVendaDet();
    // The program's day is the server's, taken when connected.
    hoje = Proceda->TextoParaData(Proceda->DataDisplay.Text);
    DiasAtrasoBloqueio = 0;
    LucroMinimoVenda = 0;
  }
  void TearDown() override {
    Vizinhos().LiberacaoAutorizacao = anterior;
    DiasAtrasoBloqueio = 0;
    LucroMinimoVenda = 0;
    TesteComBanco::TearDown();
  }
  void Titulo(const QString& cliente, const QString& tipo, double valor, const QString& vencimento) {
    Sql(QStringLiteral("insert into recpag (cliente,tipo,valorprevisto,datavencimento) values (%1,'%2',%3,'%4')")
            .arg(TextoSql(cliente), tipo, QString::number(valor), vencimento),
        Nome());
  }
  // A due date some days before today.
  QString DiasAtras(int dias) const { return hoje.addDays(-dias).toString("yyyy-MM-dd"); }
  QDate hoje;
  std::unique_ptr<TGenericoDb> modulo;
  decltype(ServicosVizinhos::LiberacaoAutorizacao) anterior;
  std::vector<Liberacao> pedidos;
  bool liberar = false;
  QWidget controle;
};

TEST_F(CreditoNoBanco, LimiteContaTitulosAReceberEPerdidos) {
  Sql("insert into cliente (fantasia,preco,limitecredito) values ('D''AVILA','2',1000),('NEGATIVO','1',-1),"
      "('LIVRE','1',0)",
      Nome());
  Titulo("D'AVILA", "2", 500, "2026-04-10");
  Titulo("D'AVILA", "8", 300, "2025-01-10");   // written off: still owed
  Titulo("D'AVILA", "4", 5000, "2026-01-10");  // received: not owed
  Titulo("LIVRE", "2", 99999, "2026-01-10");

  EXPECT_TRUE(modulo->VerificarLimiteCredito("D'AVILA", 200));
  EXPECT_EQ(Proceda->PrecoCliente.Text, "2");
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  EXPECT_FALSE(modulo->VerificarLimiteCredito("D'AVILA", 200.01));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este cliente está com Limite de Crédito Estourado Será necessário quitar"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Operação Cancelada...");

  EXPECT_FALSE(modulo->VerificarLimiteCredito("NEGATIVO", 0));
  EXPECT_TRUE(Roteiro.Mostrou("ANA este cliente está com Limite de Negativo, Será necessário regularizar"));
  EXPECT_TRUE(modulo->VerificarLimiteCredito("LIVRE", 1e6));
  EXPECT_TRUE(modulo->VerificarLimiteCredito("NINGUEM", 1e6));
  EXPECT_TRUE(modulo->VerificarLimiteCredito("x' or '1'='1", 1e6));
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u);
  // The sale's value (a sum of the document's lines) is asked only where a
  // limit weighs it.
  int perguntas = 0;
  const auto valor = [&perguntas] {
    ++perguntas;
    return 200.0;
  };
  EXPECT_TRUE(modulo->VerificarLimiteCredito("LIVRE", valor));
  EXPECT_TRUE(modulo->VerificarLimiteCredito("NINGUEM", valor));
  EXPECT_FALSE(modulo->VerificarLimiteCredito("NEGATIVO", valor));
  EXPECT_EQ(perguntas, 0);
  EXPECT_TRUE(modulo->VerificarLimiteCredito("D'AVILA", valor));
  EXPECT_EQ(perguntas, 1);
  EXPECT_EQ(Roteiro.Mensagens().size(), 3u);
  // The customer's row given as the caller read it is not read again: the
  // decision and the price kind follow it, the ledger is still summed.
  struct Lido {
    const char* cliente;
    CadastroCredito cadastro;
    bool livre;
  } lidos[] = {
      {"D'AVILA", {true, "3", 1000}, true},     // 800 owed, 200 more: the limit reached
      {"D'AVILA", {true, "3", 999.99}, false},  // a centavo under it
      {"LIVRE", {true, "1", -1}, false},        // a negative limit given, whatever is stored
      {"NEGATIVO", {false, "", 0}, true},       // not found: nothing to weigh
  };
  for (const Lido& l : lidos) {
    SCOPED_TRACE(l.cliente);
    Proceda->PrecoCliente.Text = "?";
    SondaDoBanco() = SondaBanco{};
    SondaDoBanco().AoEnviar = [](const TConexao&, const QByteArray& sql) {
      EXPECT_FALSE(sql.contains("from cliente")) << sql.constData();
    };
    EXPECT_EQ(modulo->VerificarLimiteCredito(QString::fromLatin1(l.cliente), valor, l.cadastro), l.livre);
    SondaDoBanco().AoEnviar = nullptr;
    EXPECT_EQ(Proceda->PrecoCliente.Text, l.cadastro.Achado ? l.cadastro.Preco : "?");
  }
  // The sums run on the ledger's index of customer and kind.
  EXPECT_EQ(Valor("select group_concat(column_name order by seq_in_index) from information_schema.statistics where "
                  "table_schema='" +
                  Nome() + "' and table_name='recpag' and index_name='ClienteTipo'")
                .toLower(),
            "cliente,tipo");
}

TEST_F(CreditoNoBanco, AtrasoAlemDaToleranciaPedeLiberacao) {
  ASSERT_TRUE(hoje.isValid());
  Titulo("BRUNO", "2", 100, DiasAtras(30));
  Titulo("BRUNO", "1", 100, DiasAtras(90));  // to pay: not the customer's debt
  EXPECT_TRUE(modulo->BloqueioCliente("BRUNO", "Supervisor", &controle, "30"));
  EXPECT_TRUE(pedidos.empty());

  Titulo("BRUNO", "2", 100, DiasAtras(31));
  controle.move(5, 40);
  EXPECT_FALSE(modulo->BloqueioCliente("BRUNO", "Supervisor", &controle, "30"));
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].titulo, "Liberação de Cliente");
  EXPECT_EQ(pedidos[0].funcao, "Supervisor");
  EXPECT_EQ(pedidos[0].assunto, "Liberada Negociação para o Cliente(a) BRUNO");
  EXPECT_TRUE(pedidos[0].justificar);
  EXPECT_EQ(pedidos[0].topoControle, -10000);
  EXPECT_EQ(controle.pos(), QPoint(5, 40));
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  EXPECT_TRUE(
      Roteiro.Mostrou("ANA Cliente com pendência Financeira em aberto maior que a qtde de dias Suportavel "
                      "que é = 30. Será necessário entrar com a Senha do Supervisor"));

  // The configured tolerance when none is given; another right key.
  DiasAtrasoBloqueio = 31;
  EXPECT_TRUE(modulo->BloqueioCliente("BRUNO", "liberacliente", nullptr, ""));
  DiasAtrasoBloqueio = 29;
  liberar = true;
  Proceda->ClienteLiberado.Text = "T";
  EXPECT_TRUE(modulo->BloqueioCliente("BRUNO", "liberacliente", nullptr, "0"));
  EXPECT_EQ(pedidos.back().funcao, "liberacliente");
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "T");
  EXPECT_TRUE(Roteiro.Mostrou("= 29. Será necessário entrar com a Senha de liberação"));
}

TEST_F(CreditoNoBanco, SemToleranciaSoFundosPerdidosPedemSupervisor) {
  Titulo("BRUNO", "2", 100, "2020-01-01");
  EXPECT_TRUE(modulo->BloqueioCliente("BRUNO", "liberacliente", nullptr, ""));
  Titulo("CARLA", "8", 100, "2030-01-01");
  EXPECT_FALSE(modulo->BloqueioCliente("CARLA", "liberacliente", nullptr, ""));
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].funcao, "Supervisor");
  EXPECT_EQ(pedidos[0].assunto, "Liberada Venda / Pedido para o Cliente(a) CARLA Fundos Perdidos !!!");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Cliente com pendência Financeira em Fundos Perdidos ."));
  liberar = true;
  EXPECT_TRUE(modulo->BloqueioCliente("CARLA", "liberacliente", nullptr, ""));
}

TEST_F(CreditoNoBanco, LucroBaixoPedeLiberacao) {
  Sql("insert into estoque (empresa,codigo,precocompra) values ('LOJA','P1',10),('LOJA','P2',10),('OUTRA','P3',1)",
      Nome());
  Sql("insert into vendadet (empresa,numero,codigo,total,qtde) values ('LOJA','VN-1','P1',22,2),"
      "('LOJA','VN-1','P2',13,1),('LOJA','VN-1','P3',500,1),('LOJA','VN-1','P1',0,0),('LOJA','VN-2','P1',10,1)",
      Nome());
  LucroMinimoVenda = 20;
  EXPECT_TRUE(modulo->LiberarLucroBaixo("D'ANA", "VN-1", "LOJA"));
  EXPECT_TRUE(pedidos.empty());

  LucroMinimoVenda = 25;
  EXPECT_FALSE(modulo->LiberarLucroBaixo("D'ANA", "VN-1", "LOJA"));
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].titulo, "Liberação de Venda Lucro Baixo");
  EXPECT_EQ(pedidos[0].funcao, "liberavendalucroabaixo");
  EXPECT_EQ(pedidos[0].assunto, DetalheLucroBaixo("D'ANA", "VN-1", 20));
  liberar = true;
  EXPECT_TRUE(modulo->LiberarLucroBaixo("D'ANA", "VN-1", "LOJA"));

  // The terminal's items: a sale at cost.
  modulo->CriaLocItBalcao();
  Sql("insert into itbalcao (codigo,total,qtde) values ('P1',10,1)", Proceda->VarnelLocal.Database);
  liberar = false;
  EXPECT_FALSE(modulo->LiberarLucroBaixo("D'ANA", "itbalcao", "LOJA"));
  EXPECT_TRUE(pedidos.back().assunto.endsWith("Lucro de 0,00%"));
}

}  // namespace
