// The counter station offscreen: a free opening, the interrupted sale kept
// after an abnormal end, the refused multi-company opening, the settings it
// takes from the terminal row, the pharmacy's buttons by their keys, the
// totals under the grid and the closing with items.
#include "../caixa_teste.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/vizinhos.h"
#include "support/teclas_teste.h"

namespace {

class CaixaBalcaoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Variaveis->SistemaAtivo = QStringLiteral("Balcão");
    Local("update configgrl set balcaocliente='CONSUMIDOR',balcaovendedor='D''Avila'");
  }
  void TearDown() override {
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteCaixa::TearDown();
  }
  TCaixaBalcao* Abrir() {
    TCaixaBalcao* b = TCaixaBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
};

TEST_F(CaixaBalcaoTeste, AberturaLivreERecuperacao) {
  Local("delete from cfbalcao");
  Local("insert into itbalcao (codigo,descricao,qtde,total,tipo,imprimiu) values ('1','SOBRA',1,5,'B','N')");
  TCaixaBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from cfbalcao"), "1");
  EXPECT_EQ(b->PnProduto->text(), "  Balcão Livre");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  // The seller is stored as typed, quote and all.
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "D'Avila/CONSUMIDOR");
  EXPECT_EQ(b->NomeVendedor->text(), " D'Avila");
  EXPECT_EQ(EstadoBalcao().QuantidadeMultiplicar, 1);

  // An abnormal end (the program stopped with the window open) keeps the
  // items keyed.
  delete CaixaBalcao;
  Local("insert into itbalcao (codigo,descricao,qtde,total,tipo,imprimiu) values ('1','GUARDADO',2,8,'B','N')");
  Proceda->DesligadoAnormal.Text = QStringLiteral("S");
  b = Abrir();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(V("select group_concat(descricao) from itbalcao"), "GUARDADO");
  EXPECT_EQ(b->DbgVenda->rowCount(), 1);
  EXPECT_EQ(b->TotalDisplay->text(), "8,00");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(CaixaBalcaoTeste, MultiEmpresaSemEmpresaPadraoFecha) {
  Local("insert into empresa (descricao) values ('LOJA A')");
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  EXPECT_EQ(Abrir(), nullptr);
  EXPECT_EQ(CaixaBalcao, nullptr);
  ASSERT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Configuração Incompleta");
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  // A default company that exists opens it.
  Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA A");
  EXPECT_NE(Abrir(), nullptr) << Roteiro.Textos().toStdString();
}

TEST_F(CaixaBalcaoTeste, BotoesDaFarmaciaPeloTeclado) {
  // A company the programme pays: at the pharmacy's counter Alt+A asks the
  // authorisation of the sale being keyed and Alt+F opens the requests to
  // query or refund them; at another counter both keys do nothing.
  Proceda->VarnelRede.Executar(
      QStringLiteral("insert into empresa (descricao,farmaciapagamento) values ('FARMA','FARMACIA POPULAR')"));
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  Proceda->EmpresaPadrao.Text = QStringLiteral("FARMA");
  struct Restaurar {
    ServicosVizinhos Antes = Vizinhos();
    ~Restaurar() { Vizinhos() = Antes; }
  } restaurar;
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& argumentos) {
    chamadas << entrada + QLatin1Char('|') + argumentos.join(QLatin1Char('|'));
    return true;
  };
  const struct {
    const char* sistema;
    QStringList esperadas;
  } casos[] = {{"Mirel Balcão", {"TformFarmacia.ExecutarAcao|ABRIR|", "TformFarmacia.ExecutarAcao|CANCELAR|"}},
               {"Balcão", {}}};
  for (const auto& c : casos) {
    Variaveis->SistemaAtivo = QString::fromUtf8(c.sistema);
    chamadas.clear();
    TCaixaBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    b->show();
    b->activateWindow();
    QApplication::setActiveWindow(b);
    b->DEntrada->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(!b->btfarmaciaSolicitar->isHidden(), !c.esperadas.isEmpty()) << c.sistema;
    // A button pressed by its key is clicked a moment later, as by the mouse.
    for (int tecla : {Qt::Key_A, Qt::Key_F}) {
      TeclaTeste(b->DEntrada, tecla, QString(), Qt::AltModifier);
      QElapsedTimer espera;
      espera.start();
      while (espera.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(chamadas, c.esperadas) << c.sistema;
    delete CaixaBalcao;
  }
}

TEST_F(CaixaBalcaoTeste, AjustesDoTerminal) {
  const struct {
    const char* tipo;
    const char* baud;
    int indice;
    bool habilitado;
    int velocidade;
  } casos[] = {{"", "4800", 0, true, 4800}, {"3", "abc", 2, false, 9600}, {"25", "9600", 1, false, 9600}};
  for (const auto& c : casos) {
    Local(QStringLiteral("update configgrl set tipoprecoaplicar='%1',leitorbaudrate='%2'").arg(c.tipo, c.baud));
    TCaixaBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(b->CbTipoPreco->currentIndex(), c.indice) << c.tipo;
    EXPECT_EQ(b->CbTipoPreco->isEnabled(), c.habilitado) << c.tipo;
    EXPECT_EQ(b->CbTipoPreco->itemText(0), "Todos");
    EXPECT_EQ(EstadoBalcao().TipoPreco, QString::number(c.indice));
    EXPECT_EQ(b->VelocidadeLeitor(), c.velocidade) << c.baud;
    delete CaixaBalcao;
  }
}

TEST_F(CaixaBalcaoTeste, TotaisEFechamentoComItens) {
  TCaixaBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Local("insert into itbalcao (codigo,qtde,total,vldesconto,tipo,imprimiu) values "
        "('1',2,20,1,'B','N'),('2',1,30,0,'B','N'),('3',1,10,0,'D','N'),('4',1,5,0,'B','E')");
  b->SomaTotal();
  EXPECT_EQ(b->TotalDisplay->text(), "40,00");
  EXPECT_EQ(b->TotalItens->text(), "3");
  EXPECT_EQ(b->DescontoBalcaoConcedido->text(), "3,85");
  EXPECT_EQ(b->PreviaTotal->text(), "42,00");
  EXPECT_EQ(EstadoBalcao().TotalDevolucao, 10);
  // The window as on a 1366 x 768 screen, kept when VARNEL_CAPTURA names a folder.
  b->setWindowState(Qt::WindowNoState);
  b->resize(1366, 768);
  const QImage imagem = b->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/balcao.png"))); }

  // Leaving with items asks; "NAO" stays, "SIM" leaves and empties the items.
  Roteiro.Responder("NAO");
  b->SairClick();
  EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(Roteiro.Mostrou("Foram Feitos Lançamentos porém não foi concluído a Venda."));
  Roteiro.Responder("SIM");
  b->SairClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CaixaBalcao, nullptr);
  EXPECT_EQ(CaixaDb, nullptr);
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
}

}  // namespace
