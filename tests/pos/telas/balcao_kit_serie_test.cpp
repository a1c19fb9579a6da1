// Kits, serial numbers and the exchange at the register, offscreen: the kit
// list and its value, a kit keyed at the register and written twice into a
// document, a range of serials, the serial panel typed key by key (list,
// Esc and "SIM", "Efetivar"), and the PAF rule after an exchange; and the
// serial panel (docs/caixa-serial.png, saved when VARNEL_CAPTURA names a
// folder).
#include "../caixa_teste.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/telas/balcao.h"
#include "pos/telas/kit_tmp.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"
#include "support/outra_estacao.h"

namespace {

class KitSerieTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaKit();
    Db->CriaVendedor();
    Db->CriaSerieVn();
    Db->CriaContador();
    Db->CriaVenda();
    Db->CriaVendaDet();
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    m_vizinhos = Vizinhos();
    QtdeMultiplicar = 1;
    EstoqueNegativo = false;
    ConverterDolar = true;
    // A: sale 10,00, promotion 7,50; B: 4,00; C: 3,00.
    Produto("00001", "PRODUTO A", 10, "precopromocao=7.5");
    Produto("00002", "PRODUTO B", 4);
    Produto("00003", "PRODUTO C", 3);
  }
  void TearDown() override {
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    ExisteSerie = false;
    TesteCaixa::TearDown();
  }
  void Componente(const QString& kit, const QString& codigo, int qtde, const QString& tipo, double valor) {
    Local(QStringLiteral("insert into kit (empresa,kitcodigo,descricao,codigoproduto,kitqtde,tipopreco,valor) "
                         "values ('','%1','KIT %1','%2',%3,'%4',%5)")
              .arg(kit, codigo, QString::number(qtde), tipo, QString::number(valor)));
  }
  void Serie(const QString& codigo, const QStringList& seriais) {
    for (const QString& s : seriais)
      Local(QStringLiteral("insert into serie (empresa,codigo,codigobarra) values ('','%1','%2')").arg(codigo, s));
  }
  void Tecla(QWidget* w, int tecla, const QString& texto) {
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &k);
  }
  void Digitar(QWidget* campo, const QString& texto) {
    for (QChar c : texto) Tecla(campo, 0, QString(c));
    Tecla(campo, Qt::Key_Return, QStringLiteral("\r"));
  }
  QString Itens() {
    QStringList r;
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select codigo,qtde,total,tipo from itbalcao order by recno");
    q.Open();
    for (; !q.Eof(); q.Next())
      r << q.Fields(0).AsString() + " x " + RotinasNumero::TextoGeral(q.Fields(1).AsFloat()) + " = " +
               RotinasNumero::TextoGeral(q.Fields(2).AsFloat()) + " " + q.Fields(3).AsString();
    return r.join("; ");
  }
  ServicosVizinhos m_vizinhos;
};

TEST_F(KitSerieTeste, ListaDeKitsEKitNoDocumento) {
  Componente("K1", "00001", 2, "2", 0);
  Componente("K1", "00002", 1, "", 10);
  Componente("K9", "99999", 1, "1", 0);  // its product does not exist
  TKitTmpForm janela;
  ASSERT_FALSE(janela.MontarKit("", "", "", "", "", false));
  EXPECT_EQ(janela.Listados(), (QStringList{"K1 KIT K1 25,00", "K9 KIT K9 0,00"}));
  // The first key in an empty filter shows every kit; the filter starts
  // with the second.
  Tecla(janela.DescricaoProduto, Qt::Key_K, "k");
  EXPECT_EQ(janela.Listados().size(), 2);
  Tecla(janela.DescricaoProduto, Qt::Key_I, "I");
  Tecla(janela.DescricaoProduto, Qt::Key_T, "T");
  Tecla(janela.DescricaoProduto, Qt::Key_Space, " ");
  Tecla(janela.DescricaoProduto, Qt::Key_K, "K");
  Tecla(janela.DescricaoProduto, Qt::Key_9, "9");
  EXPECT_EQ(janela.Listados(), (QStringList{"K9 KIT K9 0,00"}));
  janela.close();
  // A company without kits.
  EXPECT_FALSE(TKitTmpForm().MontarKit("OUTRA", "", "", "", "", false));
  EXPECT_TRUE(Roteiro.Mostrou("ANA não existem kits definidos para a empresa [OUTRA] !!!"));

  // Written twice into a sale document: the lines double, none is added.
  Local("insert into venda (empresa,numero,tipo,total) values ('','VN-00000001/26','1',0)");
  for (int i = 0; i < 2; ++i) {
    TKitTmpForm f;
    ASSERT_TRUE(f.MontarKit("", "VN-00000001/26", "1", "01", "K1")) << Roteiro.Textos().toStdString();
  }
  EXPECT_EQ(V("select group_concat(concat(codigo,' x ',round(qtde),' = ',round(total)) order by recno separator '; ') "
              "from vendadet where numero='VN-00000001/26'"),
            "00001 x 4 = 30; 00002 x 2 = 20");
  EXPECT_EQ(V("select round(total) from venda where numero='VN-00000001/26'"), "50");
}

// A kit launched into a document is one write. Another station's post of a
// component's product, committed while the kit's line is about to be
// written, stays in the line and in the total; a component that cannot be
// written leaves none of the kit (before, each statement committed alone:
// the line was written as it was read plus the kit's share, dropping the
// other station's, and a failure left the kit's first lines posted).
TEST_F(KitSerieTeste, KitNoDocumentoNumaSoEscrita) {
  Componente("K1", "00001", 2, "2", 0);
  Componente("K1", "00002", 1, "", 10);
  Local("insert into venda (empresa,numero,tipo,total) values ('','VN-00000001/26','1',0)");
  ASSERT_TRUE(TKitTmpForm().MontarKit("", "VN-00000001/26", "1", "01", "K1")) << Roteiro.Textos().toStdString();
  const QString linhas = "select group_concat(concat(codigo,' x ',round(qtde),' = ',round(total)) order by recno "
                         "separator '; ') from vendadet where numero='VN-00000001/26'";
  const QString total = "select round(total) from venda where numero='VN-00000001/26'";
  ASSERT_EQ(V(linhas), "00001 x 2 = 15; 00002 x 1 = 10");
  {
    TOutraEstacao outra(Proceda->VarnelRede);
    ASSERT_FALSE(HasFatalFailure());
    outra.EnviarAntesDe(
        "update vendadet set qtde=",
        {"update vendadet set qtde=qtde+1,total=total+10 where numero='VN-00000001/26' and codigo='00001'",
         "update venda set total=total+10 where numero='VN-00000001/26'"});
    EXPECT_TRUE(TKitTmpForm().MontarKit("", "VN-00000001/26", "1", "01", "K1")) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(outra.Concluiu());
  }
  EXPECT_EQ(V(linhas), "00001 x 5 = 40; 00002 x 2 = 20");
  EXPECT_EQ(V(total), "60");
  // The second component refused by the server: nothing of the kit is kept.
  Local("create trigger kit_recusado before update on vendadet for each row begin if new.codigo='00002' then "
        "signal sqlstate '45000' set message_text='recusado'; end if; end");
  EXPECT_FALSE(TKitTmpForm().MontarKit("", "VN-00000001/26", "1", "01", "K1"));
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível lançar o kit")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linhas), "00001 x 5 = 40; 00002 x 2 = 20");
  EXPECT_EQ(V(total), "60");
}

TEST_F(KitSerieTeste, KitNoCaixa) {
  Componente("K2", "00001", 2, "", 5);
  Componente("K2", "00002", 1, "1", 0);
  Componente("K2", "00003", 1, "", -1);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Digitar(b->DEntrada, "*3");
  Digitar(b->DEntrada, "K2");
  // 3 kits: 5,00 x 2 per kit; B at its sale price; C free, once.
  EXPECT_EQ(Itens(), "00001 x 6 = 30 C; 00002 x 3 = 12 C; 00003 x 1 = 0 C") << Roteiro.Textos().toStdString();
  EXPECT_FALSE(LancandoKitSerial);
  EXPECT_EQ(b->TotalDisplay->text(), "42,00");
}

TEST_F(KitSerieTeste, FaixaDeSeriais) {
  Serie("00003", {"0098", "0099", "0100", "0101"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(ExisteSerie);
  Digitar(b->DEntrada, "5-3");
  EXPECT_EQ(Itens(), "") << Roteiro.Textos().toStdString();
  Digitar(b->DEntrada, "0098-0101");
  EXPECT_EQ(Itens(), "00003 x 1 = 3 C; 00003 x 1 = 3 C; 00003 x 1 = 3 C; 00003 x 1 = 3 C")
      << Roteiro.Textos().toStdString();
}

TEST_F(KitSerieTeste, PainelDeSeriais) {
  Serie("00003", {"SA1", "SA2", "SA3", "SA4", "SA5"});
  Serie("00002", {"SB1", "SB2"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // A product sold by its serials is refused by its code.
  Digitar(b->DEntrada, "00003");
  EXPECT_TRUE(Roteiro.Mostrou("só pode ser lançado pelo código de serial"));
  b->BtNumeroSerie->click();
  ASSERT_TRUE(b->PnSerie->isVisible());
  EXPECT_TRUE(b->PnSerialRestante->isHidden());
  for (const char* s : {"SA1", "SB1", "SA2", "SA3", "SB2", "SA4", "SA5"}) Digitar(b->CodigoSerial, s);
  Digitar(b->CodigoSerial, "SA1");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sérial já foi Lançado, Verifique !!!"));
  Digitar(b->CodigoSerial, "XX9");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Serial não encontrado, Verifique !!!"));
  EXPECT_EQ(b->CodigoSerial->text(), "XX9");
  b->CodigoSerial->clear();
  EXPECT_EQ(b->DbgSerie->rowCount(), 7);
  // The panel over the register at 1366 x 768, opened again as the
  // cashier would.
  b->setWindowState(Qt::WindowNoState);
  b->resize(1366, 768);
  b->AjustarBotoes(1366);
  b->AjustarLarguraTela(1366);
  b->MontaTela();
  b->BtSerieClick();
  EXPECT_EQ(b->DbgSerie->rowCount(), 7);
  EXPECT_TRUE(b->PnSerie->geometry().intersects(b->rect()) && b->rect().contains(b->PnSerie->geometry()));
  const QImage imagem = b->grab().toImage();
  if (const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA")); !pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(pasta + "/caixa-serial.png"));
  }
  // Esc answered "NAO": nothing keyed, the panel stays.
  Tecla(b->CodigoSerial, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(Itens(), "");
  EXPECT_TRUE(b->PnSerie->isVisible());
  Roteiro.Responder("SIM");
  Tecla(b->CodigoSerial, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(Itens(), "00003 x 5 = 15 C; 00002 x 2 = 8 C") << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnSerie->isVisible());
  // The seven serials marked, each with its item's record number.
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select recno,codigo from itbalcao order by recno");
  itens.Open();
  QStringList esperado;
  for (; !itens.Eof(); itens.Next())
    esperado << itens.Fields(1).AsString() + ":" + itens.Fields(0).AsString();
  TConsulta s(&Proceda->Tmp);
  s.SetSQL("select codigo,registro,lancado from serialtmp order by codigofornecedor");
  s.Open();
  QStringList marcados;
  for (; !s.Eof(); s.Next())
    marcados << s.Fields(0).AsString() + ":" + s.Fields(1).AsString() + ":" + s.Fields(2).AsString();
  ASSERT_EQ(esperado.size(), 2);
  EXPECT_EQ(marcados, (QStringList{esperado[0] + ":S", esperado[0] + ":S", esperado[0] + ":S", esperado[0] + ":S",
                                   esperado[0] + ":S", esperado[1] + ":S", esperado[1] + ":S"}));
}

TEST_F(KitSerieTeste, EfetivarSeriais) {
  Serie("00003", {"SC1", "SC2", "SC3"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->BtNumeroSerie->click();
  b->SigaSerial->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem seriais para transferir, Verifique !!!"));
  for (const char* s : {"SC1", "SC2", "SC3"}) Digitar(b->CodigoSerial, s);
  b->SigaSerial->click();
  EXPECT_EQ(Itens(), "00003 x 1 = 3 C; 00003 x 1 = 3 C; 00003 x 1 = 3 C") << Roteiro.Textos().toStdString();
  const QString numero = b->PnNumeroVenda->text().trimmed();
  EXPECT_FALSE(numero.isEmpty());
  EXPECT_EQ(V("select group_concat(codigobarra order by codigobarra) from serievn where numero='" + numero + "'"),
            "SC1,SC2,SC3");
  EXPECT_EQ(V("select count(*) from serie where codigo='00003'"), "0");
  EXPECT_FALSE(b->PnSerie->isVisible());
}

TEST_F(KitSerieTeste, TrocaNaoDeixaTotalNegativoNoPaf) {
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& a) {
    chamadas << entrada + "(" + a.join(",") + ")";
    Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) "
          "values ('00002','PRODUTO B',1,15,15,'D','N')");
    return true;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // Nothing sold yet: the exchange does not open.
  b->BtTrocaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, faça a saída do produto primeiro, depois lance o produto devolvido !!!"));
  EXPECT_TRUE(chamadas.isEmpty());
  Digitar(b->DEntrada, "00002");
  b->BtTrocaClick();
  EXPECT_EQ(chamadas, (QStringList{"TCxTrocarProduto.executar(CONSUMIDOR,JOAO,0)"}));
  EXPECT_TRUE(Roteiro.Mostrou("o valor do produto trocado faz com que o total da venda fique negativo"));
  EXPECT_EQ(Itens(), "00002 x 1 = 4 C");
  EXPECT_EQ(b->TotalDisplay->text(), "4,00");
}

// What was sold is read in centavos: a sale of 7,50 (a price with cents)
// opens the exchange.
TEST_F(KitSerieTeste, TrocaAbreComVendaEmCentavos) {
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& a) {
    chamadas << entrada + "(" + a.join(",") + ")";
    return true;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) "
        "values ('00001','PRODUTO A',1,7.5,7.5,'C','N')");
  b->BtTrocaClick();
  EXPECT_FALSE(Roteiro.Mostrou("faça a saída do produto primeiro")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(chamadas, (QStringList{"TCxTrocarProduto.executar(CONSUMIDOR,JOAO,0)"}));
  // A cancelled line is no sale.
  Local("update itbalcao set imprimiu='E'");
  b->BtTrocaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, faça a saída do produto primeiro, depois lance o produto devolvido !!!"));
  EXPECT_EQ(chamadas.size(), 1);
}

}  // namespace
