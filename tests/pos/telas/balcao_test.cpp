// The register screen offscreen: opening a free register, the sale kept
// after an abnormal end, the refused openings, the price tier and capture
// settings, and leaving with items (rights, grid rows, serials, the
// coupon on the emulated printer); and its picture (docs/caixa-livre.png,
// saved when VARNEL_CAPTURA names a folder).
#include "../caixa_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/identidade_ecf.h"
#include "pos/dados/caixa_db.h"
#include "pos/telas/balcao.h"
#include "shared/vizinhos.h"

namespace {

class BalcaoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    menu = std::make_unique<QToolButton>();
    menu->setObjectName("ImMenuCaixa");
    menu->setEnabled(false);  // as the menu leaves it while the register opens
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList&) {
      modulos << e;
      return true;
    };
  }
  void TearDown() override {
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    menu.reset();
    TesteCaixa::TearDown();
  }
  QStringList Itens() {
    return V("select group_concat(descricao order by recno) from itbalcao").split(',', Qt::SkipEmptyParts);
  }

  std::unique_ptr<QToolButton> menu;
  ServicosVizinhos m_vizinhos;
  QStringList modulos;
};

TEST_F(BalcaoTeste, AbreCaixaLivreComOOperadorComoVendedor) {
  Opcoes({"CaixaOperadorVendedor", "FiguraRandomica"});
  Local("insert into itbalcao (descricao) values ('SOBRA DE ONTEM')");
  Local("insert into cfbalcao (cliente) values ('X'),('Y')");  // at most one row is kept
  Local("delete from cfbalcao where cliente='Y'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(V("select count(*) from cfbalcao"), "1");
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "ANA/CONSUMIDOR");
  EXPECT_EQ(b->NomeVendedor->text(), " ANA");
  EXPECT_EQ(b->NomeCliente->text(), " CONSUMIDOR");
  EXPECT_TRUE(Itens().isEmpty());
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // The picture of the free register.
  Fotografar(b, "caixa-livre.png");

  // Without the operator option the configured seller comes.
  Opcoes({});
  b->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Balcao, nullptr);
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  b = Abrir();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(V("select vendedor from cfbalcao"), "JOAO");
}

TEST_F(BalcaoTeste, DepoisDeDesligamentoAnormalAVendaVolta) {
  Opcoes({"CaixaOperadorVendedor"});
  Local("insert into itbalcao (descricao,total,tipo,imprimiu) values ('ARROZ',10,'C','N'),('FEIJAO',5.5,'C','N')");
  Local("insert into cfbalcao (cliente,vendedor) values ('MARIA','PEDRO')");
  Proceda->DesligadoAnormal.Text = "S";
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), (QStringList{"ARROZ", "FEIJAO"}));
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
  EXPECT_EQ(b->NomeVendedor->text(), " PEDRO");
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "PEDRO/MARIA");
  EXPECT_EQ(b->DbgVenda->rowCount(), 2);
  EXPECT_EQ(b->TotalDisplay->text(), "15,50");
}

TEST_F(BalcaoTeste, AberturasRecusadas) {
  const struct {
    const char* nome;
    std::function<void()> preparar;
    const char* mensagem;
  } casos[] = {
      {"sem códigos de tributação", [this] { ComImpressoraFiscal(false); }, "Tributação Incorreta"},
      {"empresas sem a configurada",
       [this] {
         Proceda->MultiEmpresa.Text = "S";
         Local("insert into empresa (descricao) values ('LOJA 1')");
       },
       "não definiu na configuração qual o nome da empresa"},
      {"empresa configurada desconhecida",
       [this] {
         Proceda->MultiEmpresa.Text = "S";
         Proceda->EmpresaPadrao.Text = "LOJA 9";
         Local("insert into empresa (descricao) values ('LOJA 1')");
       },
       "a Empresa [LOJA 9] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas"},
      {"redução Z pendente",
       [this] {
         ComImpressoraFiscal();
         TEcfEmulada& e = EcfEmulada();
         e.Relogio = [] { return QDateTime::currentDateTime().addDays(-1); };
         e.AbrirCupom();
         e.VenderItem(100);
         e.FecharCupom();
         e.Relogio = nullptr;
         Roteiro.Responder("NAO");
       },
       "não é possível utilizar o sistema com redução Z pendente !!!"},
      {"impressora sem condições",
       [this] {
         ComImpressoraFiscal();
         EcfEmulada().DefinirSemResposta(true);
         Roteiro.Responder("OK");  // the printer check's own message
         Roteiro.Responder("SIM");
       },
       "Detectado que o ECF esta sem condicoes de imprimir"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    c.preparar();
    Proceda->DesligadoAnormal.Text = "S";
    EXPECT_EQ(Abrir(), nullptr);
    EXPECT_EQ(Balcao, nullptr);
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
    EXPECT_TRUE(menu->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(w->objectName() == "TBalcao" && w->isVisible());
    }
  }
  // "SIM" to the printer question opened the movement form.
  EXPECT_TRUE(modulos.contains("TEstoqueSaida.ShowModal")) << modulos.join(",").toStdString();
  EXPECT_EQ(Proceda->SistemaStatus.Text, "PAD");
}

TEST_F(BalcaoTeste, TipoDePrecoECapturaDeOrcamento) {
  const struct {
    const char* aplicar;
    int indice;
    bool habilitado;
  } casos[] = {{"", 0, true}, {"1", 0, true}, {"3", 2, false}, {"25", 1, false}, {"9", -1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aplicar);
    Local(QStringLiteral("update configgrl set tipoprecoaplicar='%1'").arg(QLatin1String(c.aplicar)));
    Opcoes(c.indice == 2 ? QStringList{"capturarorcamento"} : QStringList{});
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(b->CbTipoPreco->currentIndex(), c.indice);
    EXPECT_EQ(b->CbTipoPreco->isEnabled(), c.habilitado);
    EXPECT_EQ(TipoPrecoCaixa, QString::number(c.indice));
    EXPECT_EQ(b->CbTipoPreco->itemText(1), "R$ Venda");
    EXPECT_EQ(b->BtDav->isVisible(), c.indice != 2);
    delete b;
  }
}

TEST_F(BalcaoTeste, SairComItens) {
  ComImpressoraFiscal();
  Local("insert into serie (empresa,codigobarra,codigo) values ('','SN0','100')");
  Local("insert into seriecp (empresa,codigobarra,codigo,numero) values ('','SN9','100','CP-1')");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // A sale in progress: two lines, one by serial number, its grid row, and
  // the coupon open on the printer.
  Local("insert into itbalcao (descricao,codigofornecedor,tipo,total) values ('TV','SN9','C',900),('CABO','','C',20)");
  Local("insert into grademovimento (id_vendadet,codigo) values ('071','200'),('081','200')");
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(90000));

  // Without the right the register stays open with its sale.
  EXPECT_FALSE(b->close());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem Direito a Sair do Caixa com Vendas Pendentes"));
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(Itens().size(), 2);
  EXPECT_TRUE(menu->isEnabled());  // already back, as the menu expects
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  delete b;

  Direitos({"CaixaAbortarVenda"});
  b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Local("insert into itbalcao (descricao,codigofornecedor,tipo,total) values ('TV','SN9','C',900)");
  // "NAO" keeps it open.
  EXPECT_FALSE(b->close());
  EXPECT_TRUE(Roteiro.Mostrou("Deseja sair deste módulo ?"));
  EXPECT_TRUE(e.CupomAberto());
  // "SIM": the open coupon is cancelled with the release of its own (the
  // register leaves with its items pending).
  QStringList liberacoes;
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                        double, const QString&) {
    liberacoes << titulo + "|" + funcao;
    return true;
  };
  Roteiro.Responder("SIM");
  EXPECT_TRUE(b->close());
  EXPECT_EQ(liberacoes, QStringList({"Cancela Cupom Aberto|CaixaCancelaCupomAberto"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(V("select group_concat(id_vendadet) from grademovimento"), "081");
  EXPECT_EQ(V("select group_concat(concat(codigobarra,'/',ifnull(numero,'')) order by codigobarra) from serie"), "SN0/,SN9/CP-1");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(Itens().isEmpty());
  EXPECT_EQ(Balcao, nullptr);
}

}  // namespace
