// The service order the ledger asks for a title's amount: header and one
// service line written together, the number handed back in the hub.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/ordem_servico_financeiro.h"

namespace {

class OrdemServicoFinanceiro : public TesteComBanco {};

TEST_F(OrdemServicoFinanceiro, CabecalhoEServicoNumaEscrita) {
  Conectar();
  TGenericoDb db;
  db.CriaContador();
  db.CriaOs();
  db.CriaOsDet();
  db.CriaEstoque();
  Sql("insert into estoque (empresa,codigo,descricao,unidade,iss,tipoproduto) values "
      "('MATRIZ','SRV1','CONSULTORIA','HR',5,'Serviço')",
      Nome());
  Proceda->ApelidoUsuario.Text = "ANA";
  Proceda->NumeroCaixa.Text = "01";
  Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
  ASSERT_TRUE(EntradaGravaOrdemServicoFinanceiro({"MATRIZ", "JOAO", "DC-00000009/26-F01", "150,40", "SRV1", "ANA"}))
      << Roteiro.Textos().toStdString();
  const QString numero = Proceda->Documento.Text;
  EXPECT_TRUE(numero.startsWith("OS-")) << numero.toStdString();
  EXPECT_EQ(Valor("select concat_ws('|',numero,cliente,placa,tipo,total*1e0,operador) from os", Nome()).toStdString(),
            (numero + "|JOAO|DC-00000009/26-F01|0|150.4|ANA").toStdString());
  EXPECT_EQ(Valor("select concat_ws('|',numero,codigo,descricao,qtde*1e0,precovenda*1e0,total*1e0) from osdet", Nome())
                .toStdString(),
            (numero + "|SRV1|CONSULTORIA|1|150.4|150.4").toStdString());
  // A service missing from the products writes nothing.
  EXPECT_FALSE(EntradaGravaOrdemServicoFinanceiro({"MATRIZ", "JOAO", "X", "1", "NADA", "ANA"}));
  EXPECT_EQ(Valor("select count(*) from os", Nome()), "1");
}

}  // namespace
