// Moving a document's goods to another company through the transfer dialog,
// on the test server: the internal entry written in the receiving company
// with its balance, cost and grid rows, the source linked to it, a second
// transfer refused, and a grid cell the receiving product lacks stopping
// everything before a row is written.
#include "stock/telas/estoque_movimento_transferencia.h"

#include <QComboBox>
#include <QLineEdit>

#include "stock/movimento_teste.h"
#include "support/texto_teste.h"

namespace {

class TransferenciaMovimento : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    modulo->CriaFornec();
    modulo->CriaGrade();
    modulo->CriaGradeDesc1();
    modulo->CriaGradeDesc2();
    modulo->CriaTmpEmpresaV();
    Proceda->Tmp.Executar("insert into empresav (descricao) values ('LOJA'),('FILIAL')");
    Rede("insert into cliente (fantasia,nome) values ('JOAO','JOAO DA SILVA')");
    Rede("insert into gradedesc1 (recno,gradedesc1) values (1,'AZUL')");
    Rede("insert into gradedesc2 (recno,gradedesc2) values (1,'P'),(2,'M')");
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precocusto,customedio) values "
         "('A','LOJA','PRODUTO A','UN',10,'Produto',7,6),('A','FILIAL','PRODUTO A','UN',1,'Produto',0,4)");
    // The shirt's blue P in each company.
    Rede("insert into grade (id_estoque,id_gradedesc1,id_gradedesc2) select recno,1,1 from estoque order by recno");
    // An internal exit of 3 units of A, 2 of them in the blue P cell.
    Rede("insert into venda (empresa,numero,tipo,cliente,data,total,nf) values ('LOJA','SI-00000001/" + ano +
         "','5','JOAO','2026-01-05',21,'77')");
    Rede("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,total,data,icms) values "
         "('LOJA','SI-00000001/" + ano + "','5','A','PRODUTO A',3,7,21,'2026-01-05',18)");
    Rede("insert into grademovimento (empresa,numero,codigo,id_vendadet,id_grade,tipo,qtde) select 'LOJA',numero,"
         "'A',recno,(select min(recno) from grade),'5',2 from vendadet");
    recno = ValorRede("select recno from venda").toLongLong();
  }
  bool Transferir() {
    TEstoqueMovimentoTransferencia d;
    d.Preparar("Saída Interna", recno, "LOJA");
    EXPECT_FALSE(d.CbEmpresaTransfere->isHidden());
    EXPECT_TRUE(d.CbEmpresaEntrada->isHidden());
    EXPECT_EQ(d.EdClienteSaida->text(), "JOAO");
    d.CbEmpresaTransfere->setCurrentText("FILIAL");
    d.CfopTransfere->setText("5152");
    if (const QByteArray destino = qgetenv("VARNEL_CAPTURA_TRANSFERENCIA"); !destino.isEmpty()) {
      d.show();
      d.grab().save(QString::fromLocal8Bit(destino));
    }
    return d.TransfereSigaClick();
  }
  qint64 recno = 0;
};

TEST_F(TransferenciaMovimento, SaidaInternaViraEntradaNaOutraEmpresa) {
  ASSERT_TRUE(Transferir()) << Roteiro.Textos().toStdString();
  const QString ei = "EI-00000001/" + ano;
  EXPECT_TRUE(Roteiro.Mostrou("Transferência Efetivada com Sucesso entrada interna gerada com número (" + ei + ")"));
  EXPECT_EQ(ValorRede("select concat(empresa,' ',tipo,' ',cliente,' ',natureza,' ',nf) from venda where numero='" + ei + "'"),
            "FILIAL 4 JOAO 5152 77");
  EXPECT_EQ(ValorRede("select concat(empresa,' ',tipo,' ',qtde,' ',icms) from vendadet where numero='" + ei + "'"),
            "FILIAL 4 3.0000 18.0000");
  // The receiving product took the goods and the source's costs.
  EXPECT_DOUBLE_EQ(Saldo("A", "FILIAL"), 4);
  EXPECT_DOUBLE_EQ(Saldo("A", "LOJA"), 10);
  EXPECT_EQ(ValorRede("select concat(precocusto,' ',customedio) from estoque where empresa='FILIAL'"), "7.0000 6.0000");
  // Its grid row points at the receiving product's own cell and the new line.
  EXPECT_EQ(ValorRede("select concat(g.empresa,' ',g.qtde,' ',c.id_estoque=e.recno,' ',g.id_vendadet=d.recno) from "
                      "grademovimento g join grade c on c.recno=g.id_grade join estoque e on e.empresa='FILIAL' join "
                      "vendadet d on d.numero='" + ei + "' where g.numero='" + ei + "'"),
            "FILIAL 2.0000 1 1");
  EXPECT_EQ(ValorRede("select placa from venda where recno=" + QString::number(recno)), ei);
  EXPECT_TRUE(ValorRede("select observacao from venda where recno=" + QString::number(recno))
                  .startsWith("Transferido Para [FILIAL " + ei + "] em "));
  // Once is all.
  Roteiro.Limpar();
  EXPECT_FALSE(Transferir());
  EXPECT_TRUE(Roteiro.Mostrou(", esta Saída Interna já gerou uma Entrada Interna = " + ei + " !!!"));
  EXPECT_EQ(ValorRede("select count(*) from venda"), "2");
}

TEST_F(TransferenciaMovimento, GradeSemParNaoEscreveNada) {
  // The receiving product has only a blue M.
  Rede("update grade set id_gradedesc2=2 where id_estoque=(select recno from estoque where empresa='FILIAL')");
  EXPECT_FALSE(Transferir());
  EXPECT_TRUE(Roteiro.Mostrou(", não foi encontrado a grade referente a  empresa destino [FILIAL] produto [A] "
                              "Descrição 1 - configure [AZUL] Descrição 2 - configure [P] não será possível"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
  EXPECT_EQ(ValorRede("select count(*) from grademovimento"), "1");
  EXPECT_DOUBLE_EQ(Saldo("A", "FILIAL"), 1);
  EXPECT_EQ(ValorRede("select placa from venda"), "");
  // A product the receiving company lacks is named before anything is written.
  Rede("delete from estoque where empresa='FILIAL'");
  EXPECT_FALSE(Transferir());
  EXPECT_TRUE(Roteiro.Mostrou("O Produto de Código=A não existe para a Empresa FILIAL"));
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
}

TEST_F(TransferenciaMovimento, CompraSaiDaPropriaEEntraNaOutra) {
  Rede("insert into fornec (fantasia,nome) values ('DISTRIB','DISTRIBUIDORA')");
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto) values ('B','LOJA','PRODUTO B','UN',5,"
       "'Produto')");
  Rede("insert into venda (empresa,numero,tipo,cliente,data) values ('LOJA','CP-00000001/" + ano +
       "','2','DISTRIB','2026-01-05')");
  Rede("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,total,data) values "
       "('LOJA','CP-00000001/" + ano + "','2','B','PRODUTO B',2,4,8,'2026-01-05')");
  const qint64 compra = ValorRede("select recno from venda where tipo='2'").toLongLong();
  const auto transferir = [&] {
    TEstoqueMovimentoTransferencia d;
    d.Preparar("Compra", compra, "LOJA");
    EXPECT_FALSE(d.CbEmpresaTransfere->isEnabled());
    EXPECT_EQ(d.CbEmpresaTransfere->currentText(), "LOJA");
    EXPECT_FALSE(d.CbEmpresaEntrada->isHidden());
    d.CbEmpresaEntrada->setCurrentText("FILIAL");
    d.EdFornecedorEntrada->setText("DISTRIB");
    d.EdClienteSaida->setText("JOAO");
    return d.TransfereSigaClick();
  };
  // The receiving company lacks the product: named before anything is written.
  EXPECT_FALSE(transferir());
  EXPECT_TRUE(Roteiro.Mostrou("O Produto de Código=B não existe para a Empresa FILIAL")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from venda"), "2");
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto) values ('B','FILIAL','PRODUTO B','UN',0,"
       "'Produto')");
  ASSERT_TRUE(transferir()) << Roteiro.Textos().toStdString();
  // The fixture's own exit took the first number.
  const QString si = "SI-00000002/" + ano, ei = "EI-00000001/" + ano;
  EXPECT_TRUE(Roteiro.Mostrou("Transferência Efetivada com Sucesso Saída Interna Gerada com Número (" + si + ")"));
  EXPECT_EQ(ValorRede("select group_concat(concat(numero,' ',empresa,' ',tipo,' ',cliente) order by recno) from venda "
                      "where numero in ('" + si + "','" + ei + "')"),
            si + " LOJA 5 JOAO," + ei + " FILIAL 4 DISTRIB");
  EXPECT_DOUBLE_EQ(Saldo("B", "LOJA"), 3);
  EXPECT_DOUBLE_EQ(Saldo("B", "FILIAL"), 2);
  EXPECT_EQ(ValorRede("select placa from venda where recno=" + QString::number(compra)), si);
}

}  // namespace
