// The consumer-document window: a checked CPF into the sale header.
#include "support/teste.h"

#include <QLineEdit>

#include "pos/telas/caixa_geral_nota_paulista.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, NotaPaulistaGravaCpfConferido) {
  Conectar();
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  Sql("create table cfbalcao (recno int auto_increment primary key, cliente varchar(60), cpf varchar(14), "
      "Pagamento1 double)",
      Nome());
  Sql("create table cliente (recno int auto_increment primary key, fantasia varchar(60), cpf varchar(14))", Nome());
  TCaixaGeralNotaPaulista janela;
  janela.Preparar(QString());
  janela.DbNome->setText(QStringLiteral("MARIA DAS DORES DA SILVA SAURO JUNIOR"));

  // A wrong check digit: told, nothing written.
  janela.DbCpf->setText("12345678900");
  EXPECT_FALSE(janela.BtSalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Dígito Verificador do CPF Incorreto. Verifique !!!"));
  EXPECT_EQ(Valor("select count(*) from cfbalcao", Nome()), "0");

  // No header row yet: one is written, the CPF as masked.
  janela.DbCpf->setText("12345678909");
  ASSERT_TRUE(janela.BtSalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat(cliente,'|',cpf) from cfbalcao", Nome()),
            "MARIA DAS DORES DA SILVA SAURO JUNIOR|123.456.789-09");

  // The header of a sale in progress keeps its payments.
  Sql("update cfbalcao set Pagamento1=50", Nome());
  TCaixaGeralNotaPaulista outra;
  outra.Preparar(QStringLiteral("JOSE"));
  outra.DbCpf->setText("52998224725");
  ASSERT_TRUE(outra.BtSalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select concat(count(*),'|',min(cliente),'|',min(cpf),'|',min(Pagamento1)) from cfbalcao", Nome()),
            "1|JOSE|529.982.247-25|50");
}

}  // namespace
