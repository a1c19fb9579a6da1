// The price choice window driven offscreen: tiers by right and option, the
// customer's tier without the window, the dollar rate of the document date.
#include "support/teste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "stock/telas/estoque_escolher_preco.h"

namespace {

class EscolherPreco : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
    NomePrecoVenda = QStringLiteral("R$ Venda");
    NomePrecoRevenda = QStringLiteral("R$ Atacado");
    NomePrecoPromocao = QStringLiteral("R$ Promoção");
    NomePrecoPromocaoRevenda = QStringLiteral("R$ Prom Revenda");
    Visiveis(false);
    ConverterDolar = true;
    Sql(QStringLiteral("create table estoque (recno int auto_increment primary key, precocompra double(16,4), "
                       "precovenda double(16,4), precocusto double(16,4), precorevenda double(16,4), "
                       "precopromocao double(16,4), precopromocaorevenda double(16,4))"),
        Nome());
    Sql(QStringLiteral("insert into estoque (precocompra,precovenda,precocusto,precorevenda,precopromocao,"
                       "precopromocaorevenda) values (5,10,6,30,9,25)"),
        Nome());
    // The product's record number as the server gave it (a cluster steps them).
    m_produto = Valor(QStringLiteral("select recno from estoque"), Nome());
    Sql(QStringLiteral("create table dolar (recno int auto_increment primary key, data date, valor double(16,4))"),
        Nome());
    Sql(QStringLiteral("insert into dolar (data,valor) values ('2026-03-02',5.10)"), Nome());
  }
  void TearDown() override {
    Visiveis(false);
    ConverterDolar = false;
    TesteComBanco::TearDown();
  }
  static void Visiveis(bool v) {
    VisivelPrecoVenda = VisivelPrecoCompra = VisivelPrecoCusto = VisivelPrecoRevenda = VisivelPrecoPromocao =
        VisivelPrecoPromocaoRevenda = v;
  }
  // Runs the choice; `naJanela` acts once the window is up (then it is
  // closed if still open). Returns Executar's answer.
  bool Executar(const QString& tecla, const QString& data = QStringLiteral("02/03/2026")) {
    TEstoqueEscolherPreco janela;
    abriu = false;
    QTimer::singleShot(0, &janela, [&] {
      abriu = janela.isVisible();
      if (!abriu) return;
      mostrados.clear();
      for (QLabel* l : janela.Preco)
        if (l->isVisibleTo(&janela)) mostrados << l->text();
      direitos = janela.DefinaDireitos->isVisibleTo(&janela);
      escolhidoAoAbrir = Proceda->PrecoEscolhido.Text;
      const int k = tecla == QLatin1String("Esc") ? int(Qt::Key_Escape) : int(Qt::Key_0) + tecla.toInt();
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, tecla == QLatin1String("Esc") ? QString() : tecla);
      QApplication::sendEvent(janela.PrecoEscolhido, &e);
      if (janela.isVisible()) {
        fechouSozinha = false;
        janela.reject();
      } else {
        fechouSozinha = true;
      }
    });
    const bool r = janela.Executar(m_produto, QString(), data);
    QCoreApplication::processEvents();
    return r;
  }
  QString m_produto;
  bool abriu = false, direitos = false, fechouSozinha = false;
  QStringList mostrados;
  QString escolhidoAoAbrir;
};

TEST_F(EscolherPreco, TierDoClienteSemJanelaESemDireito) {
  Proceda->PrecoCliente.Text = QStringLiteral("3");
  EXPECT_TRUE(Executar(QStringLiteral("Esc")));
  EXPECT_FALSE(abriu);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("30"));
  Proceda->PrecoCliente.Text = QStringLiteral("7");
  EXPECT_FALSE(Executar(QStringLiteral("Esc")));
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("0"));
}

TEST_F(EscolherPreco, SoAVendaJaVemEscolhida) {
  VisivelPrecoVenda = true;
  EXPECT_TRUE(Executar(QStringLiteral("Esc")));
  EXPECT_TRUE(abriu);
  EXPECT_EQ(mostrados, QStringList{QStringLiteral("   1 - R$ Venda = 10,00")});
  EXPECT_EQ(escolhidoAoAbrir, QStringLiteral("10"));
  EXPECT_TRUE(fechouSozinha);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("10"));
}

TEST_F(EscolherPreco, NenhumVisivelPedeDireitos) {
  Proceda->ListaDireitos = {QStringLiteral("movimentoescolherprecocusto")};
  EXPECT_FALSE(Executar(QStringLiteral("Esc")));
  EXPECT_TRUE(abriu);
  EXPECT_TRUE(mostrados.isEmpty());
  EXPECT_TRUE(direitos);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("0"));
}

TEST_F(EscolherPreco, DigitoEscolheOuFecha) {
  Visiveis(true);
  Proceda->ListaDireitos = {QStringLiteral("movimentoescolherprecocompra"), QStringLiteral("movimentoescolherprecorevenda")};
  const struct {
    const char* tecla;
    bool escolheu;
    const char* preco;
  } casos[] = {{"2", true, "30"}, {"6", true, "5"}, {"3", false, "0"}, {"4", false, "0"}, {"1", true, "10"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecla);
    EXPECT_EQ(Executar(QString::fromLatin1(c.tecla)), c.escolheu);
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("   1 - R$ Venda = 10,00"), QStringLiteral("   2 - R$ Atacado = 30,00"),
                                      QStringLiteral("   6 - R$ Compra = 5,00")}));
    EXPECT_TRUE(fechouSozinha);
    EXPECT_EQ(Proceda->PrecoEscolhido.Text, QString::fromLatin1(c.preco));
  }
}

TEST_F(EscolherPreco, CotacaoDoDolarDaData) {
  VisivelPrecoVenda = VisivelPrecoRevenda = true;
  Proceda->ListaDireitos = {QStringLiteral("movimentoescolherprecorevenda")};
  ConverterDolar = false;
  EXPECT_TRUE(Executar(QStringLiteral("1")));
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("51"));
  EXPECT_FALSE(Executar(QStringLiteral("1"), QStringLiteral("01/02/2026")));
  EXPECT_TRUE(fechouSozinha);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("0"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            QStringLiteral("ANA não foi encontrada a data [01/02/2026] na tabela de conversão do dolar operação "
                           "abortada !!!"));
}

}  // namespace
