// The register on a workstation of a central server outside the PAF
// edition: its own database keeps the register's working tables but no
// payment forms, which are the shop's, on the network database. The
// register opens, lists the shop's forms and reads none on its own database.
#include "../caixa_teste.h"

#include <QComboBox>

#include "shared/dados/configuracao.h"

namespace {

class BalcaoNaEstacao : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaLog();
    BancoLocalAParte();
    // The workstation's own tables, its settings row as the register's
    // tests have it.
    Db->CriaLocCfBalcao();
    Db->CriaLocItBalcao();
    Db->CriaLocConfigGrL();
    Db->CriaLocTributo();
    Local(QStringLiteral("delete from configgrl"));
    Local(QStringLiteral("insert into configgrl (caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
    ConexaoFormaPagamento = &Proceda->VarnelRede;
    Sql(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) values ('PIX DA LOJA',0,0,30)"),
        Nome());
  }
  void TearDown() override {
    ConexaoFormaPagamento = nullptr;
    TesteCaixa::TearDown();
  }
};

TEST_F(BalcaoNaEstacao, AbreComAsFormasDaLojaSemLerAsDaEstacao) {
  ASSERT_EQ(Valor(QStringLiteral("select count(*) from information_schema.tables where table_name='formapag' and "
                                 "table_schema='%1'")
                      .arg(BancoLocal())),
            QStringLiteral("0"));
  Balcao = TBalcao::Abrir();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(Balcao, nullptr) << Roteiro.Textos().toStdString();
  for (int n = 2; n <= 4; ++n) EXPECT_GE(Balcao->Forma[n]->findText(QStringLiteral("PIX DA LOJA")), 0) << n;
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // No read of the forms failed on the way.
  EXPECT_EQ(V(QStringLiteral("select group_concat(detalhe separator '\\n') from %1 where detalhe like '%formapag%'")
                  .arg(TFormProceda::TabelaLogDoMes(QDate::currentDate()))),
            QString());
}

}  // namespace
