// The stock adjustment as a stockist walks it: "Ajuste de Estoque" chosen on
// the main menu, the count file imported, one more row typed, the worksheet
// posted as internal entry and exit documents; the window at 1366 x 768
// (docs/ajuste-estoque.png).
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "shell/despacho_modulos.h"
#include "stock/ajuste_teste.h"
#include "stock/telas/estoque_ajuste.h"
#include "teclado_teste.h"

namespace {

// Runs the stock adjustment from a menu button through to the posted documents, on a database with
// a single company. The dispatcher finds the button through a lookup the fixture supplies, and the
// window blocks inside the click, so a queued timer works it from within. The test then compares
// documents and balances with the counts.
class AjustePeloMenu : public TesteAjuste {
protected:
  void SetUp() override {
    TesteAjuste::SetUp();
    modulo->CriaEmpresa();
    Rede("delete from empresa");
    Rede("insert into empresa (descricao) values ('LOJA')");
    botao = std::make_unique<QToolButton>();
    botao->setObjectName("ImMenuAjuste");
    // Answers for this one name and gives null for any other control.
    despacho.Controle = [this](const QString& nome) -> QWidget* {
      return nome == QLatin1String("ImMenuAjuste") ? botao.get() : nullptr;
    };
  }
  void TearDown() override {
    botao.reset();
    TesteAjuste::TearDown();
  }
  std::unique_ptr<QToolButton> botao;
  TDespachoModulos despacho;
};

TEST_F(AjustePeloMenu, ImportaDigitaEExecuta) {
  Produto("78912345678", 5, 2.5);
  Produto("0000042", 20, 3, "7890000000017");
  Produto("003", 1, 10);
  // Each line is a code and a counted quantity. The second finds product 0000042 by its other
  // code, and the third matches no product, so two rows are imported.
  EscreverArquivo("txt/contagem.txt", "78912345678   000012\r\n7890000000017 000018\r\n9999999999999 000003\r\n");
  Roteiro.Responder("NAO");  // no recount first
  bool percorreu = false;
  // Must be queued before Clicar, which returns only after the window closes; percorreu proves the
  // steps ran to the end.
  QTimer::singleShot(0, [&] {
    TEstoqueAjuste* j = EstoqueAjuste;
    ASSERT_NE(j, nullptr);
    ASSERT_TRUE(j->isVisible());
    EXPECT_EQ(j->windowTitle(), " Ajuste de Estoque");
    j->Importar->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA código [9999999999999 ] não encontrado, Verifique !!!"));
    EXPECT_EQ(j->DbgAjuste->rowCount(), 2);
    j->Incluir->click();
    DigitarEnter("003");
    DigitarEnter("3");
    EXPECT_EQ(j->DbgAjuste->rowCount(), 4);  // the new empty row waits
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
      j->resize(1366 - 40, 768 - 80);
      QCoreApplication::processEvents();
      j->grab().save(captura + "/ajuste-estoque.png");
    }
    j->AjusteSiga->click();
    percorreu = true;
  });
  ASSERT_TRUE(despacho.Clicar("ImMenuAjuste"));
  ASSERT_TRUE(percorreu) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Ajuste de Estoque Realizado com Sucesso, o saldo dos produtos foram ajustados !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(EstoqueAjuste, nullptr);
  // Each document holds the difference between count and balance: type 4 takes the surpluses, 12 -
  // 5 = 7 and 3 - 1 = 2, and type 5 the shortage, 20 - 18 = 2.
  EXPECT_EQ(ValorRede("select group_concat(concat(tipo,':',(select group_concat(concat(d.codigo,'=',cast(d.qtde as signed)) "
                      "order by d.codigo) from vendadet d where d.numero=v.numero and d.empresa=v.empresa)) order by tipo) "
                      "from venda v"),
            "4:003=2,78912345678=7,5:0000042=2");
  // The balances end equal to the counts.
  EXPECT_EQ(Saldo("78912345678"), 12);
  EXPECT_EQ(Saldo("0000042"), 18);
  EXPECT_EQ(Saldo("003"), 3);
  EXPECT_EQ(ValorLocal("select count(*) from ajuste"), "0");
}

}  // namespace
