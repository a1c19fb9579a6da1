// The hall's scale: the "C&F P15" frames on a serial line (a pty here)
// showing the net weight or the gross one, a frame without "N0" dropped,
// the weight posted with the automatic weighing product on table 001 when
// no table is in focus; a Toledo reading in grams posted once on the table
// in focus; a Filizola reading reaching the weight panel; the attach and
// line errors told.
#include "salao_teste.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/balanca_emulada.h"
#include "shared/dados/configuracao.h"
#include "support/pty_teste.h"

namespace {

class BalancaSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    BalancaEmulada() = TBalancaEmulada{};
    Produto("00005", "BUFFET KG", 40);
    Local("update configgrl set motoboypadrao='JOAO',codigopesagemautomatico='00005'");
    Proceda->ListaConfigLocal << "melvoraativarbalanca";
    Proceda->ListaConfigLocal.sort();
  }
  void TearDown() override {
    Balanca.clear();
    PortaBalanca = 0;
    qunsetenv("VARNEL_PORTAS_SERIAIS");
    BalancaEmulada() = TBalancaEmulada{};
    TesteSalao::TearDown();
  }
  QString Itens() {
    return V("select group_concat(concat_ws('|',mesa,codigo,round(qtde,3)) order by v.recno separator ';') "
             "from vendadet v left join mesas m on m.numerovenda=v.numero");
  }
};

TEST_F(BalancaSalao, CeFPelaPortaPostaNaMesa001) {
  TPtyComoCom pty;
  ASSERT_TRUE(pty.Ligar(4));
  PortaBalanca = 4;
  Balanca = QStringLiteral("C&F P15");
  TRestaurante* r = Abrir();
  ASSERT_NE(r->CommBalanca, nullptr);
  EXPECT_TRUE(r->TempoBalanca.isActive());
  // Gross 0.520, tare 0.020, net 0.500: the net.
  ASSERT_TRUE(pty.Escrever(QByteArray("0.520B 0.020T 0.500L N0\r\n", 26)));
  ASSERT_TRUE(EsperarAte([&] { return r->PesoLiquido->text() == "0,500"; })) << r->PesoLiquido->text().toStdString();
  // Net 0: the gross; no "N0": nothing.
  ASSERT_TRUE(pty.Escrever("0.520B 0.000T 0.000L N0\r"));
  ASSERT_TRUE(EsperarAte([&] { return r->PesoLiquido->text() == "0,520"; }));
  ASSERT_TRUE(pty.Escrever("0.900B 0.000T 0.900L S0\r"));
  EsperarAte([] { return false; }, 200);
  EXPECT_EQ(r->PesoLiquido->text(), "0,520");
  // The timer's tick posts the weight on table 001 and clears the panel.
  r->TempoBalancaTimer(&r->TempoBalanca);
  EXPECT_EQ(Itens(), "001|00005|0.520") << Roteiro.Textos().toStdString();
  EXPECT_EQ(r->PesoLiquido->text(), "0,000");
  // Every line error set, each its own text, in the order they are tested.
  Roteiro.Limpar();
  r->CommBalancaError(0x0008 | 0x0004);
  EXPECT_TRUE(Roteiro.Mostrou("The hardware detected a framing error."));
  EXPECT_TRUE(Roteiro.Mostrou("The hardware detected a parity error."));
}

TEST_F(BalancaSalao, ToledoFilizolaEErrosDeConexao) {
  Balanca = QStringLiteral("Toledo");
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("007");
  BalancaEmulada().Gramas = 1250;
  // Read by the entry (no timer): shown, not posted.
  r->TempoBalancaTimer(nullptr);
  EXPECT_EQ(r->PesoLiquido->text(), "1,25");
  EXPECT_EQ(Itens(), "");
  BalancaEmulada().Gramas = 1300;
  r->TempoBalancaTimer(&r->TempoBalanca);
  r->TempoBalancaTimer(&r->TempoBalanca);
  EXPECT_EQ(Itens(), "007|00005|1.300") << Roteiro.Textos().toStdString();
  delete Restaurante;

  // Filizola: the attach error told, the hall open; a reading reaches the
  // panel and is posted with that weight.
  Balanca = QStringLiteral("Filizola BP15");
  BalancaEmulada().ErroConexao = -3;
  Roteiro.Limpar();
  r = Abrir();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Porta de Comunicação inválida !!!")) << Roteiro.Textos().toStdString();
  BalancaEmulada().ErroConexao = 0;
  r->SetaMesaPerifericaNovo("007");
  BalancaEmulada().Gramas = 750;
  r->TempoBalancaTimer(&r->TempoBalanca);
  EXPECT_EQ(r->PesoLiquido->text(), "0,750");
  EXPECT_EQ(Itens(), "007|00005|1.300;007|00005|0.750");
}

// A weighable product typed at the hall weighs on the scale of each model:
// the weight is its quantity (the "C&F P15"'s frame taken off the panel);
// a product not weighable, a scale that weighs nothing or does not answer,
// or no scale at all, keep the quantity typed. A Filizola reading of
// nothing does not take the weight read before it.
TEST_F(BalancaSalao, ProdutoPesavelLevaOPesoDaBalanca) {
  Local("update configgrl set codigopesagemautomatico=''");
  Produto("00006", "SALADA KG", 50, "pesavel='S'");
  Produto("00007", "SUCO", 6, "pesavel='N'");
  TPtyComoCom pty;
  ASSERT_TRUE(pty.Ligar(4));
  PortaBalanca = 4;
  struct Caso {
    const char* modelo;
    int gramas;
    TBalancaEmulada::Estado estado;
    QByteArray quadro;
    const char* codigo;
    const char* esperado;  // quantity|total
  } casos[] = {
      {"Toledo", 1250, TBalancaEmulada::Estado::Estavel, {}, "00006", "1.250|62.50"},
      {"Filizola BP15", 750, TBalancaEmulada::Estado::Estavel, {}, "00006", "0.750|37.50"},
      {"Filizola BP15", 0, TBalancaEmulada::Estado::Estavel, {}, "00006", "2.000|100.00"},
      {"C&F P15", 0, TBalancaEmulada::Estado::Estavel, "0.520B 0.020T 0.500L N0\r", "00006", "0.500|25.00"},
      {"Toledo", 1250, TBalancaEmulada::Estado::Estavel, {}, "00007", "2.000|12.00"},
      {"Toledo", 1250, TBalancaEmulada::Estado::SemResposta, {}, "00006", "2.000|100.00"},
      {"", 1250, TBalancaEmulada::Estado::Estavel, {}, "00006", "2.000|100.00"},
  };
  int linhas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.gramas) + " " + c.codigo);
    Balanca = QString::fromLatin1(c.modelo);
    TRestaurante* r = Abrir();
    ASSERT_NE(r, nullptr);
    r->SetaMesaPerifericaNovo(QStringLiteral("005"));
    // The Filizola's earlier reading stands on the panel.
    if (Balanca.startsWith(QLatin1String("Filizola"))) r->PesoLiquido->setText(QStringLiteral("0,750"));
    BalancaEmulada().Gramas = c.gramas;
    BalancaEmulada().Situacao = c.estado;
    if (!c.quadro.isEmpty()) {
      ASSERT_TRUE(pty.Escrever(c.quadro));
      ASSERT_TRUE(EsperarAte([&] { return r->PesoLiquido->text() == QLatin1String("0,500"); }));
    }
    r->QtdeProdutos->setText(QStringLiteral("2"));
    r->DEntrada->setFocus();
    DigitarTeste(r->DEntrada, QString::fromLatin1(c.codigo));
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    ASSERT_EQ(V("select count(*) from vendadet"), QString::number(++linhas)) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select concat_ws('|',format(qtde,3),format(total,2)) from vendadet order by recno desc limit 1"),
              QString::fromLatin1(c.esperado));
    if (!c.quadro.isEmpty()) {
      EXPECT_EQ(r->PesoLiquido->text(), "0,000");
    }
  }
}

}  // namespace
