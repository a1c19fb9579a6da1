// A waiter's pocket device orders while the hall is open on another table:
// the device's item goes to its own table's sale, and the hall goes on with
// its table (the next item typed lands on the table in focus).
#include "salao_teste.h"

#include "platform/handheld_emulado.h"
#include "restaurant/handheld/troca_handheld.h"
#include "support/teclas_teste.h"

namespace {

class PocketComSalao : public TesteSalao {};

TEST_F(PocketComSalao, PedidoDoAparelhoNaoMudaAMesaDoSalao) {
  using C = THandheldEmulado;
  Db->CriaPocketOf();
  Db->CriaTermPreConta();
  Rede("insert into pocketof (pocket,modulo) values ('P1','Melvora')");
  Produto("0012", "SUCO", 6);
  Produto("0020", "PRATO", 10);
  Local("update configgrl set motoboypadrao='JOAO'");
  TRestaurante* r = Ativar(Abrir());
  ASSERT_NE(r, nullptr);
  r->SetaMesaPerifericaNovo("005");
  const auto lancar = [&](const QString& codigo) {
    r->DEntrada->setFocus();
    DigitarTeste(r->DEntrada, codigo);
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
  };
  lancar("20");
  const QString mesa5 = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(mesa5.startsWith("VN-")) << Roteiro.Textos().toStdString();
  const auto itens = [&](const QString& numero) {
    return V("select group_concat(codigo order by recno) from vendadet where numero='" + numero + "'");
  };

  C aparelho(Proceda->PastaPrograma(), C::TVariante::Pocket, "P1");
  ASSERT_TRUE(aparelho.Pedir("ii", {C::Campo("009", 3) + C::Campo("JOAO", 40) + C::Campo("1", 6) + C::Campo("0012", 11)}));
  ASSERT_TRUE(TTrocaHandheld(TTrocaHandheld::TVariante::Pocket).Rodada());
  EXPECT_EQ(aparelho.Resposta("ii"), QStringList{"Feito !!!"}) << Roteiro.Textos().toStdString();
  const QString mesa9 = V("select numerovenda from mesas where mesa='009'");
  ASSERT_TRUE(mesa9.startsWith("VN-"));
  EXPECT_NE(mesa9, mesa5);
  EXPECT_EQ(itens(mesa9), "0012");

  // The hall is still on table 005: the next dish typed is 005's.
  EXPECT_EQ(r->MesaFocada(), "005");
  lancar("20");
  EXPECT_EQ(itens(mesa5), "0020,0020");
  EXPECT_EQ(itens(mesa9), "0012");
  EXPECT_EQ(N("select total from venda where numero='" + mesa5 + "'"), 20);
  EXPECT_EQ(N("select total from venda where numero='" + mesa9 + "'"), 6);
  EXPECT_EQ(r->DbgVenda->rowCount(), 2);
}

}  // namespace
