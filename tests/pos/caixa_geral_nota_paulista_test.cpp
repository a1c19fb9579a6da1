// The consumer-document window: a checked CPF into the sale header.
#include "support/teste.h"

#include <QLineEdit>

#include "pos/telas/caixa_geral_nota_paulista.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, NotaPaulistaGravaCpfConferido) {
  Conectar();
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  Sql("create table cfbalcao (recno int auto_increment primary key, cliente varchar(40), cpf varchar(14), "
      "Pagamento1 double)",
      Nome());
  TCaixaGeralNotaPaulista janela;
  janela.Preparar(QStringLiteral("MARIA DAS DORES DA SILVA SAURO JUNIOR"));
  EXPECT_EQ(janela.EdCliente->text().size(), 30);

  // A wrong check digit: told, nothing written.
  janela.EdCpf->setText("12345678900");
  EXPECT_FALSE(janela.BtConfirmarClick());
  EXPECT_TRUE(Roteiro.Mostrou("CPF inválido"));
  EXPECT_EQ(Valor("select count(*) from cfbalcao", Nome()), "0");

  // No header row yet: one is written.
  janela.EdCpf->setText("12345678909");
  ASSERT_TRUE(janela.BtConfirmarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat(cliente,'|',cpf) from cfbalcao", Nome()), "MARIA DAS DORES DA SILVA SAURO|12345678909");

  // The header of a sale in progress keeps its payments.
  Sql("update cfbalcao set Pagamento1=50", Nome());
  janela.Preparar(QStringLiteral("JOSE"));
  janela.EdCpf->setText("52998224725");
  ASSERT_TRUE(janela.BtConfirmarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat(count(*),'|',min(cliente),'|',min(cpf),'|',min(Pagamento1)) from cfbalcao", Nome()),
            "1|JOSE|52998224725|50");
}

}  // namespace
