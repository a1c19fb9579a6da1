// The register where its own database is apart from the network one. On a
// workstation of a central server outside the PAF edition its own database
// keeps the register's working tables but no payment forms, which are the
// shop's, on the network database: the register opens, lists the shop's
// forms and reads none on its own database. With a fiscal printer in the
// PAF edition the forms are the register's own, and the network database
// keeps none.
#include "../caixa_teste.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <functional>

#include "pos/caixa_db.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/lista_produtos_caixa.h"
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

// The register's lists of forms show those of the database the terminal's
// configuration names and read none on the other: on a workstation the
// shop's (its own database keeping none), on a register with a fiscal
// printer in the PAF edition its own (the network database keeping none).
// The product list's prices by form and the counter register's pre-dated
// forms; each window shows one form of the database's own.
TEST_F(BalcaoNaEstacao, ListasComAsFormasDaConfiguracao) {
  Sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,unidade,tributaria,"
                     "ativo) values ('','00123','ARROZ',10,'Produto',100,'UN','01','S')"),
      Nome());
  Sql(QStringLiteral("update formapag set percentualpreco=20 where descricao='PIX DA LOJA'"), Nome());
  // What a window shows of a form (empty when not listed).
  const struct {
    const char* lista;
    std::function<QString(const QString&)> mostrar;
  } janelas[] = {
      {"preços da lista de produtos",
       [](const QString& forma) {
         TListaProdutosCaixa janela;
         janela.resize(1366, 700);
         janela.Mostrar(QString(), QStringLiteral("Frente de Caixa"), QString(),
                        QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"), false);
         if (janela.DbgProduto->rowCount() == 0) return QStringLiteral("<nenhum produto>");
         janela.PnPreco->setEnabled(true);
         janela.DbgProduto->setCurrentCell(0, 0);
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QCoreApplication::sendEvent(janela.DbgProduto, &enter);
         for (int l = 0; l < janela.DbgPreco->rowCount(); ++l)
           if (janela.DbgPreco->item(l, 0)->text() == forma) return forma + QLatin1Char(' ') + janela.DbgPreco->item(l, 1)->text();
         return QString();
       }},
      {"pré-datadas do balcão",
       [this](const QString& forma) {
         Variaveis->SistemaAtivo = QStringLiteral("Balcão");
         TCaixaBalcao* b = TCaixaBalcao::Abrir();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         if (!b) return QStringLiteral("<balcão não abriu> ") + Roteiro.Textos();
         const bool listada = EstadoBalcao().FormasPreDatadas.contains(QLatin1Char('(') + forma + QLatin1Char(')'));
         delete CaixaBalcao;
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
         return listada ? forma : QString();
       }},
  };
  const struct {
    const char* configuracao;
    bool doCaixa;  // PAF with a fiscal printer
    const char* forma;
    const char* mostrado[std::size(janelas)];  // by each window, in order
  } configuracoes[] = {
      {"estação da loja", false, "PIX DA LOJA", {"PIX DA LOJA 12,00", "PIX DA LOJA"}},
      {"caixa com impressora fiscal", true, "CREDIARIO DO CAIXA", {"CREDIARIO DO CAIXA 11,00", "CREDIARIO DO CAIXA"}},
  };
  for (const auto& c : configuracoes) {
    SCOPED_TRACE(c.configuracao);
    if (c.doCaixa) {
      FormasDoCaixa();
      Local(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias,percentualpreco) values "
                           "('CREDIARIO DO CAIXA',0,0,30,10)"));
    }
    for (std::size_t j = 0; j < std::size(janelas); ++j)
      EXPECT_EQ(janelas[j].mostrar(QString::fromLatin1(c.forma)), QString::fromLatin1(c.mostrado[j])) << janelas[j].lista;
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V(QStringLiteral("select group_concat(detalhe separator '\\n') from %1 where detalhe like '%formapag%'")
                    .arg(TFormProceda::TabelaLogDoMes(QDate::currentDate()))),
              QString());
  }
}

}  // namespace
