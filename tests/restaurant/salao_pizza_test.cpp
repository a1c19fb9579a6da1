// Pizza by slices at the hall: the panel opened by F9, the main flavour and
// the flavours of one subgroup listed with their slices (the pizza priced
// as its dearest flavour), a flavour of another subgroup refused, and the
// distribution posting the pizza's row and one zero-priced row per flavour
// with its share.
#include "salao_teste.h"

#include <QTableWidget>

#include "shared/vizinhos.h"
#include "support/teclas_teste.h"

namespace {

class PizzaSalao : public TesteSalao {};

TEST_F(PizzaSalao, PizzaDeTresSaboresDistribuida) {
  Proceda->ListaConfigRede << "maiorvalorpizza";
  Proceda->ListaConfigRede.sort();
  Produto("A", "CALABRESA", 30, "subgrupo='PIZZA'");
  Produto("B", "MUSSARELA", 45, "subgrupo='PIZZA'");
  Produto("C", "ATUM", 40, "subgrupo='PIZZA'");
  Produto("D", "REFRIGERANTE", 5, "subgrupo='BEBIDA'");
  Local("update configgrl set motoboypadrao='JOAO'");
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  DigitarTeste(r->DEntrada, "X");
  r->DEntrada->clear();
  TeclaTeste(r->DEntrada, Qt::Key_F9);
  ASSERT_TRUE(r->PnPizza->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), r->PizzaCodigo);
  EXPECT_EQ(r->PizzaFatia_->text(), "1");
  // The main flavour, Enter to the slices: its price, name and subgroup.
  DigitarTeste(r->PizzaCodigo, "A");
  TeclaTeste(r->PizzaCodigo, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), r->PizzaFatia_);
  EXPECT_EQ(r->PizzaDescricao->text(), "CALABRESA");
  EXPECT_EQ(r->PizzaSubGrupo_->text(), "PIZZA");
  r->PizzaFatia_->setText("8");
  // The flavours: the main one first (its code taken), another subgroup
  // refused.
  ASSERT_TRUE(r->AdicionarSabor("", "4", ""));
  EXPECT_FALSE(r->AdicionarSabor("D", "1", ""));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sub-Grupo deste Produto diferente do Produto Principal impossível usar !!!"));
  ASSERT_TRUE(r->AdicionarSabor("B", "2", "SEM CEBOLA"));
  ASSERT_TRUE(r->AdicionarSabor("C", "2", ""));
  EXPECT_EQ(r->DbgPizza->rowCount(), 3);
  EXPECT_EQ(r->PizzaValor(), 45);

  r->PizzaSigaClick();
  EXPECT_FALSE(r->PnPizza->isVisible());
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(n.startsWith("VN-")) << Roteiro.Textos().toStdString();
  const QString mestre = V("select recno from vendadet where lote='Master'");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,precovenda,total) from vendadet where lote='Master'"),
            "A|1.0000|45.0000|45.0000");
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,qtde,precovenda,total,vendedor) order by recno separator ';') "
              "from vendadet where lote='" + mestre + "'"),
            "A|0.5000|0.0000|0.0000|;B|0.2500|0.0000|0.0000|;C|0.2500|0.0000|0.0000|");
  EXPECT_EQ(V("select detalhada from vendadet where lote='" + mestre + "' and codigo='B'"), "MUSSARELA { SEM CEBOLA }");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 45);
  EXPECT_EQ(r->TotalDisplay(), "45,00");
}

// F3 on the main flavour and on the flavour row: the company's products,
// then only those of the main flavour's subgroup; the choice fills the code.
TEST_F(PizzaSalao, F3PesquisaOsSabores) {
  Produto("A", "CALABRESA", 30, "subgrupo='PIZZA'");
  Produto("B", "MUSSARELA", 45, "subgrupo='PIZZA'");
  Local("update configgrl set motoboypadrao='JOAO'");
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  DigitarTeste(r->DEntrada, "X");
  r->DEntrada->clear();
  TeclaTeste(r->DEntrada, Qt::Key_F9);
  ASSERT_TRUE(r->PnPizza->isVisible()) << Roteiro.Textos().toStdString();
  QStringList pedidos;
  QString escolha = "A";
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    pedidos << a.Tabela + "/" + a.Banco + "/" + a.Titulo + "/" + a.Coluna1 + "/" + a.Coluna2 + "/" + a.Condicao;
    if (a.Resultado) *a.Resultado = escolha;
  };
  TeclaTeste(r->PizzaCodigo, Qt::Key_F3);
  EXPECT_EQ(r->PizzaCodigo->text(), "A");
  EXPECT_EQ(QApplication::focusWidget(), r->PizzaFatia_);
  EXPECT_EQ(r->PizzaDescricao->text(), "CALABRESA");
  EXPECT_EQ(r->PizzaSubGrupo_->text(), "PIZZA");
  escolha = "B";
  r->PizzaSaborCodigo->setFocus();
  TeclaTeste(r->PizzaSaborCodigo, Qt::Key_F3);
  EXPECT_EQ(r->PizzaSaborCodigo->text(), "B");
  Vizinhos().PesquisaF3 = nullptr;
  EXPECT_EQ(pedidos, QStringList({"Estoque/VarnelRede/Tabela de Produtos/Codigo/Descricao/ where Empresa=''",
                                  "Estoque/VarnelRede/Tabela de Produtos/Codigo/Descricao/ where Empresa=''     and "
                                  "SubGrupo='PIZZA'"}));
}

}  // namespace
