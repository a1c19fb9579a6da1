// Kitchen orders at the hall: an item posted with automatic printing goes
// to its product's kitchen printer (a file printer here) in its layout and
// is marked sent; a printer this machine lacks leaves it pending; the
// reprint questions, the group print not there yet, and the kitchen note
// panel's Enter.
#include "salao_teste.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>

#include "shared/dados/configuracao.h"
#include "support/impressora_arquivo.h"
#include "support/teclas_teste.h"

namespace {

class CozinhaSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    PrepararImpressoraArquivo(Pasta());
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/COZINHA"), QStringLiteral("cozinha.prn"));
    ini.sync();
    Proceda->ListarImpressoras();
    PreContaPapel.clear();
  }
  void TearDown() override {
    PreContaPapel.clear();
    RestaurarImpressoras();
    TesteSalao::TearDown();
  }
  QByteArray Cozinha() {
    QFile f(Pasta() + "/cozinha.prn");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  TRestaurante* Lancar(const QString& mesa, const QString& codigo) {
    if (!Restaurante) Local("update configgrl set motoboypadrao='JOÃO'");
    TRestaurante* r = Restaurante ? Restaurante : Abrir();
    r->SetaMesaPerifericaNovo(mesa);
    r->DEntrada->setFocus();
    DigitarTeste(r->DEntrada, codigo);
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    return r;
  }
};

TEST_F(CozinhaSalao, ItemImpressoNaCozinhaEMarcado) {
  Proceda->ListaConfigRede << "impressaoautomatica";
  Proceda->ListaConfigRede.sort();
  Produto("10", "PIZZA GRANDE DE CALABRESA COM", 30,
          "impressoramelvora='COZINHA',impressoramelvorapapel='Procomp DOS'");
  Produto("11", "SUCO", 5, "impressoramelvora='FALTA',impressoramelvorapapel='Procomp DOS'");
  Lancar("007", "10");
  const QString n = V("select numerovenda from mesas where mesa='007'");
  const QByteArray slip = Cozinha();
  EXPECT_TRUE(slip.startsWith(" \n\r")) << slip.toStdString();
  EXPECT_TRUE(slip.contains(" \n\r\x0f----------------------------------------\n\r\x0f\x0eMesa:007"));
  EXPECT_TRUE(slip.contains("\x0f\x0eMesa:007 Garcom:JOAO\n\r\x0f\x0ePedido:" + n.toLatin1() + "\n\r"));
  EXPECT_TRUE(slip.contains("Operador:ANA\n\r"));
  EXPECT_TRUE(slip.contains("\x0f\x0e 1 - PIZZA GRANDE DE CAL\n\r\x0f\x0e" "ABRESA COM\n\r"));
  EXPECT_EQ(V("select converte from vendadet where codigo='10'"), "C");
  // A printer this machine does not have: told, the item stays pending.
  Roteiro.Limpar();
  Lancar("007", "11");
  EXPECT_TRUE(Roteiro.Mostrou("a impressora [FALTA] não foi encontrada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select coalesce(converte,'') from vendadet where codigo='11'"), "");
}

TEST_F(CozinhaSalao, ReimpressaoEGrupo) {
  Produto("10", "PRATO", 30);
  TRestaurante* r = Lancar("005", "10");
  Lancar("005", "10");
  Rede("update vendadet set converte='C'");
  Melvora->Scroll();
  // "NAO" to the first question: nothing changes.
  Roteiro.Responder("NAO");
  r->BtImpClick(r->BtImp);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, [PRATO] já foi impresso deseja reiprimir ?"));
  EXPECT_EQ(V("select count(*) from vendadet where converte='C'"), "2");
  // "SIM", "SIM": only the item selected goes back to the kitchen.
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  r->BtImpClick(r->BtImp);
  EXPECT_EQ(V("select count(*) from vendadet where converte='C'"), "1");
  EXPECT_TRUE(Roteiro.Mostrou("a impressão dos pedidos da cozinha por grupo ainda não está disponível"));
  EXPECT_EQ(Melvora->ImpressoesPedidas.last().section('|', 0, 1), "CriaGrupoImpressao|Reimpressao");
  // "SIM", "NAO": every item of this machine.
  Rede("update vendadet set converte='C'");
  Melvora->Scroll();
  Roteiro.Responder("SIM");
  Roteiro.Responder("NAO");
  r->BtImpClick(r->BtImp);
  EXPECT_EQ(V("select count(*) from vendadet where converte='C'"), "0");
  QDate dia = QDate::fromString(Proceda->DataBase.Text, "dd/MM/yyyy");
  if (!dia.isValid()) dia = QDate::currentDate();
  EXPECT_EQ(V("select count(*) from " + TFormProceda::TabelaLogDoMes(dia) + " where operacao like 'Reimpress%'"), "2");
}

TEST_F(CozinhaSalao, NotaDaCozinhaNoItem) {
  Produto("10", "PRATO", 30);
  TRestaurante* r = Lancar("005", "10");
  TeclaTeste(r->DEntrada, Qt::Key_D, "d", Qt::AltModifier);
  ASSERT_TRUE(r->PnObservacaoCozinha->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->EdObsCozinha_);
  r->EdObsCozinha_->setPlainText("SEM SAL");
  TeclaTeste(r->EdObsCozinha_, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnObservacaoCozinha->isVisible());
  EXPECT_EQ(V("select detalhada from vendadet"), "PRATO { SEM SAL }");
  EXPECT_EQ(r->EdObsCozinha(), "");
  EXPECT_EQ(QApplication::focusWidget(), r->DbMesa);
}

// With the group print on table change, typing another table first sends
// what is still pending on the table in focus, once, the focus staying in
// the table field.
TEST_F(CozinhaSalao, TrocaDeMesaImprimeOsPendentes) {
  Produto("10", "PRATO", 30);
  for (const bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    Proceda->ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
    if (ligado) Proceda->ListaConfigRede << "impgrupoautomatico";
    Proceda->ListaConfigRede.sort();
    delete Restaurante;
    TRestaurante* r = Lancar("005", "10");
    const QString n = V("select numerovenda from mesas where mesa='005'");
    Melvora->ImpressoesPedidas.clear();
    r->DbMesa->setFocus();
    r->DbMesa->selectAll();
    DigitarTeste(r->DbMesa, "007");
    EXPECT_EQ(r->DbMesa->text(), "007");
    EXPECT_EQ(QApplication::focusWidget(), r->DbMesa);
    EXPECT_EQ(Melvora->ImpressoesPedidas,
              ligado ? QStringList{"CriaGrupoImpressao|Reimpressao|005|" + n} : QStringList{});
  }
}

}  // namespace
