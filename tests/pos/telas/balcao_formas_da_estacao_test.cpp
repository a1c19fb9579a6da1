// The register where its own database is apart from the network one. On a
// workstation of a central server outside the PAF edition its own database
// keeps the register's working tables but no payment forms, which are the
// shop's, on the network database: the register opens, lists the shop's
// forms and reads none on its own database. With a fiscal printer in the
// PAF edition the forms are the register's own, and the network database
// keeps none.
#include "../caixa_teste.h"

#include <QComboBox>

#include "pos/caixa_db.h"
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
  // As the terminal's configuration sets it with a fiscal printer in the
  // PAF edition: the forms moved to the register's own database.
  void FormasDoCaixa() {
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
    ConexaoFormaPagamento = &Proceda->VarnelLocal;
    Sql(QStringLiteral("drop table formapag"), Nome());
    QObject local;
    Db->CriaLocFormaPag(&local);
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

// The instalment's due date checked against its form's days limit, read
// on the register's own forms.
TEST_F(BalcaoNaEstacao, PrazoDaParcelaPelaFormaDoCaixa) {
  FormasDoCaixa();
  Local(QStringLiteral("update formapag set maxdias=30 where descricao='CHEQUE'"));
  TCaixaDb db(*Proceda, QStringLiteral("Frente de Caixa"));
  Tmp(QStringLiteral("insert into pagartmp (formapagamento,datavencimento,valorprevisto,valorreal) values "
                     "('CHEQUE',curdate(),10,0)"));
  db.PagarTmp.Abrir(QStringLiteral("select * from pagartmp"));
  const struct {
    int dias;
    bool gravou;
  } casos[] = {{31, false}, {30, true}};
  for (const auto& c : casos) {
    db.PagarTmp.DefinirValor(QStringLiteral("datavencimento"), QDate::currentDate().addDays(c.dias));
    EXPECT_EQ(db.PagarTmp.Gravar(), c.gravou) << c.dias;
    if (!c.gravou) db.PagarTmp.Cancelar();
  }
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("A quantidade de Dias pra Receber esta maior que a Definida na Forma de "
                                             "Pagamento [ CHEQUE=30 dia(s) ] Impossível Continuar !!!")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
}

}  // namespace
