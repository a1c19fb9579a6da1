// A table's sale opened for a waiter (an emptied header reused with its
// number), and the hall's item transfer and item cancellation walked by
// keys from the hall (Alt+I, F4) through the module's entries: part of an
// item moved with its share of the surcharge, the last item freeing its
// table, the checks and the release; an item cancelled wholly or in part,
// in the PAF edition split into a removed row and the rest, its stock back;
// a delivery order without the table field; a sale without items offering
// to free the table. Both windows fit the screens (docs/transfere-item.png,
// docs/cancela-item.png).
#include "salao_teste.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <QTableWidget>

#include "platform/impressora_sistema.h"
#include "fiscal_printer/identidade_ecf.h"
#include "restaurant/modulo_restaurant.h"
#include "restaurant/telas/melvora_cancela_item.h"
#include "restaurant/telas/melvora_transfere_item.h"
#include "shell/teclado_teste.h"
#include "support/teclas_teste.h"

namespace {

class TransfereCancela : public TesteSalao {
protected:
  void SetUp() override {
    TesteSalao::SetUp();
    m_chamar = Vizinhos().ChamarModulo;
    RegistrarModuloRestaurant([this](const QString& e, std::function<bool(const QStringList&)> f) { m_entradas[e] = f; });
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Chamados << e;
      return m_entradas.contains(e) && m_entradas[e](a);
    };
    Liberar = true;
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    Vizinhos().ChamarModulo = m_chamar;
    TesteSalao::TearDown();
  }
  // `teclas` runs on the dialog while it is up (it is closed after them).
  void AoAbrir(std::function<void(QDialog&)> teclas) {
    DefinirRoteiroModal([this, teclas](QDialog& d) {
      ::Ativar(&d);
      Abertos << d.objectName();
      const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
      EXPECT_TRUE(tela.contains(d.frameGeometry())) << tela.width() << "x" << tela.height();
      teclas(d);
      if (d.isVisible()) d.close();
      return 0;
    });
  }
  // The hall on a table with its items, the grid's row chosen.
  TRestaurante* NaMesa(const QString& mesa, int linha = 0) {
    TRestaurante* r = Restaurante ? Restaurante : Abrir();
    r->SetaMesaPerifericaNovo(mesa);
    r->DbgVenda->setFocus();
    r->DbgVenda->setCurrentCell(linha, 0);
    return r;
  }
  QString Venda(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  QString Itens(const QString& numero) {
    return V("select group_concat(concat_ws(':',codigo,tipo,qtde*1e0,total*1e0,coalesce(mesaorigem,'-')) order by recno "
             "separator ' ') from vendadet where numero='" + numero + "'");
  }
  static void Captura(QDialog& d, const char* nome) {
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      d.grab().save(captura + "/" + nome);
  }

  QStringList Chamados, Abertos;

private:
  QMap<QString, std::function<bool(const QStringList&)>> m_entradas;
  decltype(Vizinhos().ChamarModulo) m_chamar;
};

TEST_F(TransfereCancela, CriaVendaMesaAbreOuReusa) {
  // A table opened for a waiter and a client: three digits, occupied; the
  // new header carries the workstation's fiscal printer.
  const auto ecf = IdentidadeEcf();
  NumeroFabricacaoEcf = " BE0123456789 ";
  NumeroUsuarioEcf = "1";
  MfAdicionalEcf = "A";
  ModeloEcf = "MP-4000 TH FI ";
  const QString n = Melvora->CriaVendaMesa("ANA", "5", "JOSE", "");
  IdentidadeEcf() = ecf;
  ASSERT_FALSE(n.isEmpty());
  EXPECT_EQ(V("select concat_ws('|',NumeroFabricacao,Numero_Usuario,mf_adicional,Modelo_Ecf) from venda where numero='" +
              n + "'"),
            "BE0123456789|1|A|MP-4000 TH FI");
  EXPECT_EQ(V("select concat_ws('|',situacao,numerovenda,garcom,cliente,abertura is not null) from mesas where "
              "mesa='005'"),
            "F|" + n + "|ANA|JOSE|1");
  EXPECT_EQ(V("select concat_ws('|',placa,vendedor,cliente,tipo) from venda where numero='" + n + "'"),
            "Mesa 005|ANA|JOSE|1");
  // Again: the same sale, nothing new.
  EXPECT_EQ(Melvora->CriaVendaMesa("ANA", "005", "JOSE", ""), n);
  EXPECT_EQ(V("select count(*) from venda"), "1");
  // An emptied header without items of its date is taken with its number.
  Rede("insert into venda (empresa,tipo,numero,placa,data) values ('','1','VN-VAZIA','','2025-03-13')");
  EXPECT_EQ(Melvora->CriaVendaMesa("BIA", "6", "MARIA", ""), "VN-VAZIA");
  EXPECT_EQ(V("select concat_ws('|',placa,vendedor,data) from venda where numero='VN-VAZIA'"),
            "Mesa 006|BIA|2025-03-14");
  EXPECT_EQ(Venda("006"), "VN-VAZIA");
  // A table that does not exist: nothing.
  EXPECT_TRUE(Melvora->CriaVendaMesa("ANA", "999", "", "").isEmpty());
}

TEST_F(TransfereCancela, TransferenciaPorTeclas) {
  Produto("10", "PRATO", 10);
  Produto("20", "SUCO", 5);
  ASSERT_TRUE(Pedir("001", "10", "3"));
  ASSERT_TRUE(Pedir("001", "20", "1"));
  const QString origem = Venda("001");
  // A surcharge of 3 on the three plates, the first already in the kitchen.
  Rede("update vendadet set vlacrescimo=3,total=33,converte='C' where codigo='10'");
  TRestaurante* r = NaMesa("001");
  ASSERT_EQ(r->DbgVenda->rowCount(), 2);

  // One plate to the free table 2, by keys: destination, quantity, people.
  AoAbrir([](QDialog& d) {
    auto& t = static_cast<TMelvoraTransfereItem&>(d);
    EXPECT_EQ(t.MesaTransfereItemOrigem->text(), "001");
    EXPECT_EQ(t.EdItemTransferir->text(), "PRATO");
    EXPECT_EQ(t.TransferenciaItemQtde->text(), "3");
    EXPECT_EQ(NomeFocado(), "MesaTransfereItemDestino");
    Captura(d, "transfere-item.png");
    DigitarEnter("2");
    EXPECT_EQ(NomeFocado(), "TransferenciaItemQtde");
    Tecla(Qt::Key_A, "", Qt::ControlModifier);
    DigitarEnter("1");
    DigitarEnter("2");
  });
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_I, "i", Qt::AltModifier);
  EXPECT_EQ(Abertos, QStringList{"MelvoraTransfereItem"});
  EXPECT_EQ(Liberacoes, QStringList{"Senha para Transferir Ítem"});
  const QString destino = Venda("002");
  ASSERT_FALSE(destino.isEmpty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Mesa("002", "situacao"), "F");
  EXPECT_EQ(Itens(destino), "10:1:1:11:001");
  EXPECT_EQ(V("select concat_ws('|',converte,vlacrescimo*1e0,indic_arrend_truc) from vendadet where numero='" +
              destino + "'"),
            "C|1|T");
  EXPECT_EQ(Itens(origem), "10:1:2:22:- 20:1:1:5:-");
  EXPECT_EQ(N("select total from venda where numero='" + origem + "'"), 27);
  EXPECT_EQ(N("select total from venda where numero='" + destino + "'"), 11);
  // The hall shows the destination, in the table field selected: the next
  // table typed replaces it.
  EXPECT_EQ(r->MesaFocada(), "002");
  EXPECT_EQ(r->focusWidget(), r->DbMesa);
  EXPECT_EQ(r->DbMesa->selectedText(), "002");

  // Refusals keep the dialog: more than the item, then a table in pre-bill.
  Rede("update mesas set situacao='C' where mesa='003'");
  r = NaMesa("001");
  AoAbrir([this](QDialog& d) {
    auto& t = static_cast<TMelvoraTransfereItem&>(d);
    DigitarEnter("4");
    Tecla(Qt::Key_A, "", Qt::ControlModifier);
    DigitarEnter("5");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_TRUE(Roteiro.Mostrou("ANA, quantidade não pode ser maior que o lançado no ítem !!!"));
    EXPECT_EQ(NomeFocado(), "TransferenciaItemQtde");
    t.TransferenciaItemQtde->setText("1");
    t.MesaTransfereItemDestino->setText("3");
    t.BtTransfereItemSiga->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, mesa [003] em pré-conta impossível transferir  !!!"));
    // A table that does not exist, after the release.
    t.MesaTransfereItemDestino->setText("777");
    t.BtTransfereItemSiga->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [777] não Existe ou não está disponível em tela. Verifique !!!"));
    EXPECT_TRUE(d.isVisible());
    Tecla(Qt::Key_Escape);
  });
  TeclaTeste(r->DEntrada, Qt::Key_I, "i", Qt::AltModifier);
  EXPECT_EQ(Itens(origem), "10:1:2:22:- 20:1:1:5:-");
  // A refused release moves nothing.
  Liberar = false;
  AoAbrir([](QDialog&) {
    DigitarEnter("2");
    DigitarEnter("");
    DigitarEnter("");
  });
  TeclaTeste(r->DEntrada, Qt::Key_I, "i", Qt::AltModifier);
  EXPECT_EQ(Itens(destino), "10:1:1:11:001");

  // Both items to table 2: the origin freed, its header emptied for reuse.
  Liberar = true;
  for (int linha : {1, 0}) {
    r = NaMesa("001", linha);
    AoAbrir([](QDialog&) {
      DigitarEnter("2");
      DigitarEnter("");
      DigitarEnter("");
    });
    TeclaTeste(r->DEntrada, Qt::Key_I, "i", Qt::AltModifier);
  }
  EXPECT_EQ(Itens(destino), "10:1:1:11:001 20:1:1:5:001 10:1:2:22:001");
  EXPECT_EQ(Itens(origem), "");
  EXPECT_EQ(Mesa("001", "situacao,coalesce(numerovenda,'-')"), "L|");
  EXPECT_EQ(V("select concat_ws('|',placa,total*1e0) from venda where numero='" + origem + "'"), "|0");
  EXPECT_EQ(N("select total from venda where numero='" + destino + "'"), 38);
  // The next table opened takes the emptied header.
  EXPECT_EQ(Melvora->CriaVendaMesa("ANA", "4", "", ""), origem);
}

TEST_F(TransfereCancela, CancelamentoPorTeclas) {
  Produto("10", "PRATO", 10);
  ASSERT_TRUE(Pedir("001", "10", "3"));
  const QString n = Venda("001");
  ASSERT_EQ(Saldo("10"), 97);
  TRestaurante* r = NaMesa("001");

  // F4: one of three, confirmed and released; the row keeps two.
  const auto cancelar = [&](const QString& qtde) {
    AoAbrir([qtde](QDialog& d) {
      auto& c = static_cast<TMelvoraCancelaItem&>(d);
      EXPECT_EQ(NomeFocado(), "EdQtde");
      EXPECT_FALSE(c.EdMesa->isHidden());
      Captura(d, "cancela-item.png");
      Tecla(Qt::Key_A, "", Qt::ControlModifier);
      DigitarEnter(qtde);
    });
    Roteiro.Responder("SIM");
    TeclaTeste(r->DbgVenda, Qt::Key_F4);
  };
  cancelar("1");
  EXPECT_EQ(Abertos, QStringList{"MelvoraCancelaItem"});
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja excluir o ítem [ PRATO ] quantidade [1]?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Liberacoes, QStringList{"Senha para excluir Ítem"});
  EXPECT_EQ(Itens(n), "10:1:2:20:-");
  EXPECT_EQ(Saldo("10"), 98);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 20);
  // The cancellation sale of the one cancelled, with its cash marker that
  // the period report lists under "Itens Cancelados".
  EXPECT_EQ(V("select concat_ws('|',documento,numerodocumento,valor*1,formapagamento) from caixa where documento "
              "like 'CV(%'"),
            "CV(" + n + ")|001|1.0000|PRATO");
  EXPECT_EQ(V("select concat_ws('|',v.total*1,d.qtde*1,d.tipo) from venda v join vendadet d on d.numero=v.numero "
              "where v.tipo='C'"),
            "10.0000|1.0000|C");

  // Zero and more than the item: told, the quantity put back.
  r = NaMesa("001");
  AoAbrir([this](QDialog& d) {
    auto& c = static_cast<TMelvoraCancelaItem&>(d);
    Tecla(Qt::Key_A, "", Qt::ControlModifier);
    DigitarEnter("0");
    EXPECT_TRUE(Roteiro.Mostrou("ANA, quantidade tem que ser maior que zero !!!"));
    Tecla(Qt::Key_A, "", Qt::ControlModifier);
    DigitarEnter("9");
    EXPECT_TRUE(Roteiro.Mostrou("ANA, quantidade não pode ser maior que o lançado na venda !!!"));
    EXPECT_EQ(c.EdQtde->text(), "2");
    Tecla(Qt::Key_Escape);
  });
  TeclaTeste(r->DbgVenda, Qt::Key_F4);
  EXPECT_EQ(Itens(n), "10:1:2:20:-");

  // The PAF edition: one of two leaves a removed row and a row with the rest.
  Proceda->VersaoEspecial.Text = "PAF";
  r = NaMesa("001");
  cancelar("1");
  EXPECT_EQ(Itens(n), "10:R:1:10:- 10:1:1:10:-");
  EXPECT_EQ(V("select data from vendadet where tipo='1'"), "14/03/2025");
  EXPECT_EQ(Saldo("10"), 99);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 10);
  // The removed row is refused.
  r = NaMesa("001", 0);
  ASSERT_EQ(r->DbgVenda->rowCount(), 2);
  Abertos.clear();
  TeclaTeste(r->DbgVenda, Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este ítem já foi excluído !!!"));
  EXPECT_TRUE(Abertos.isEmpty());
}

TEST_F(TransfereCancela, CancelamentoSemMesaESemItens) {
  Produto("10", "PRATO", 10);
  ASSERT_TRUE(Pedir("001", "10", "1"));
  const QString n = Venda("001");
  const QString recno = V("select recno from vendadet");
  // A sale without table: the table field hidden; a fraction of the item.
  Rede("update vendadet set qtde=1.5,total=15 where recno=" + recno);
  AoAbrir([](QDialog& d) {
    auto& c = static_cast<TMelvoraCancelaItem&>(d);
    EXPECT_TRUE(c.EdMesa->isHidden());
    EXPECT_EQ(c.EdQtde->text(), "1,5");
    Tecla(Qt::Key_A, "", Qt::ControlModifier);
    DigitarEnter("0,5");
  });
  Roteiro.Responder("SIM");
  EXPECT_TRUE(Vizinhos().ChamarModulo("TMelvoraCancelaItem.Executar", {"", n, "1,5", "PRATO", recno, ""}));
  // 0,5 of 1,5 leaves 1 (the row is not deleted whole).
  EXPECT_EQ(Itens(n), "10:1:1:10:-");
  EXPECT_EQ(Saldo("10"), 99.5);
  // No items left: asked to free the table; "NAO" only tells.
  Rede("delete from vendadet");
  Abertos.clear();
  AoAbrir([](QDialog&) {});
  Roteiro.Responder("NAO");
  EXPECT_FALSE(Vizinhos().ChamarModulo("TMelvoraCancelaItem.Executar", {"001", n, "1", "PRATO", recno, ""}));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja liberar a mesa [001] para outro atendimento ?"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem itens lançados para excluir !!!"));
  EXPECT_EQ(Mesa("001", "situacao"), "F");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(Vizinhos().ChamarModulo("TMelvoraCancelaItem.Executar", {"001", n, "1", "PRATO", recno, ""}));
  EXPECT_EQ(Mesa("001", "situacao,coalesce(numerovenda,'-')"), "L|");
  EXPECT_TRUE(Abertos.isEmpty());
}

}  // namespace
