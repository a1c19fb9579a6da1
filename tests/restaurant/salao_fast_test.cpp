// The fast-food picture lists of the hall: groups with pictures (all when
// none has one), the products of a group without a bound on their number,
// the whole register when the group has none, the products lacking a
// picture told once, a product chosen shown with its prices, and a kit's
// rows posted with the missing product told.
#include "salao_teste.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

class FastSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    Db->CriaGrupo();
    Db->CriaKit();
  }
};

TEST_F(FastSalao, GruposProdutosEKits) {
  Rede("insert into grupo (descricao,imfast) values ('LANCHES',2),('BEBIDAS',-1),('SOBREMESAS',0)");
  // 302 sandwiches, every one with its picture; one drink without.
  QString valores;
  for (int i = 1; i <= 302; ++i)
    valores += QStringLiteral("%1('','L%2','X LANCHE %2','LANCHES','Produto',1,12)")
                   .arg(valores.isEmpty() ? "" : ",")
                   .arg(i, 3, 10, QLatin1Char('0'));
  Rede("insert into estoque (empresa,codigo,descricao,grupo,tipoproduto,imfast,precovenda) values " + valores);
  Produto("B1", "SUCO DE LARANJA", 6);
  Rede("update estoque set grupo='BEBIDAS',observacao='suco natural' where codigo='B1'");
  TRestaurante* r = Abrir();
  Roteiro.Limpar();
  r->MontaGrupo();
  ASSERT_EQ(r->ListGrupo->count(), 2);
  EXPECT_EQ(r->ListGrupo->item(0)->text(), "Lanches");
  EXPECT_EQ(r->ListGrupo->item(1)->text(), "Sobremesas");
  // The first group's products, all 302 of them, by position.
  EXPECT_EQ(r->ListProduto->count(), 302);
  EXPECT_EQ(r->CodigosFast.value(301), "L302");
  EXPECT_TRUE(Roteiro.Textos().isEmpty()) << Roteiro.Textos().toStdString();
  r->QtdeFast->setText("3");
  r->EscolheProduto(301);
  EXPECT_EQ(r->LbFastDescricao->text(), "X LANCHE 302");
  EXPECT_EQ(r->LbFastUnitario->text(), "12,00");
  EXPECT_EQ(r->LbFastTotal->text(), "36,00");
  // A group without products: told, and the whole register shown; the
  // drink without a picture told once, its caption its observation.
  r->MontaProduto("SOBREMESAS");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem produtos relacionados ao Grupo [SOBREMESAS] serão exibidos todos os "
                              "itens do cadastro !!!"));
  EXPECT_TRUE(Roteiro.Mostrou("a seguir alguns produtos sem imagem ...\n(SUCO DE LARANJA)"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(r->ListProduto->count(), 303);
  // No group with a picture: every group.
  Rede("update grupo set imfast=-1");
  r->MontaGrupo();
  EXPECT_EQ(r->ListGrupo->count(), 3);
  // No group at all: told, and the whole register shown; no product at
  // all: told too, the panes not left empty without a word.
  const auto semGrupo = [&] {
    Roteiro.Limpar();
    Rede("delete from grupo");
    r->MontaGrupo();
    EXPECT_EQ(r->ListGrupo->count(), 0);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe nenhum Grupo de Produtos cadastrado, serão exibidos todos os itens do "
                                "cadastro !!!"))
        << Roteiro.Textos().toStdString();
  };
  semGrupo();
  EXPECT_EQ(r->ListProduto->count(), 303);
  Rede("create temporary table estoque_guardado select * from estoque");
  Rede("delete from estoque");
  semGrupo();
  EXPECT_EQ(r->ListProduto->count(), 0);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe nenhum produto cadastrado para o Fast Food: cadastre os produtos no "
                              "Cadastro de Estoque !!!"))
      << Roteiro.Textos().toStdString();
  Rede("insert into estoque select * from estoque_guardado");
  Rede("insert into grupo (descricao,imfast) values ('LANCHES',2),('BEBIDAS',-1),('SOBREMESAS',0)");

  // Kits: an unknown one told; a missing product told and skipped, the
  // other rows posted through the fast-food posting.
  Rede("insert into kit (kitcodigo,codigoproduto,kitqtde,tipopreco,descricao,valor,empresa,imfast) values "
       "('K1','L001',2,'1','COMBO',0,'',1),('K1','ZZZ',1,'1','COMBO',0,'',1),('K1','B1',1,'5','COMBO',4.5,'',1)");
  r->MontaKit();
  ASSERT_EQ(r->ListKit->count(), 1);
  EXPECT_EQ(r->ListKit->item(0)->text(), "Combo");
  Roteiro.Limpar();
  r->EscolheKit("NADA");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código do kit [NADA] não localizado !!!"));
  // On the fast-food panel the kit's rows become lines of the order.
  r->AtendimentoFastFood();
  Roteiro.Limpar();
  r->EscolheKit("COMBO");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Produto [ZZZ] não localizado !!!"));
  EXPECT_EQ(Valor("select group_concat(concat_ws('|',codigo,qtde,precovenda) order by recno separator ';') from "
                  "itbalcao",
                  Proceda->VarnelLocal.Database)
                .section(';', 1),
            "B1|1.0000|4.5000")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select count(*) from itbalcao", Proceda->VarnelLocal.Database), "2");
  EXPECT_EQ(r->QtdeFast->text(), "1");
}

}  // namespace
