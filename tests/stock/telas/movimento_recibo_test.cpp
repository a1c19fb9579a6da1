// The receipt of the movement form's ledger rows: a double click marks only
// rows to receive or received and a second one takes the mark away; the
// receipt button refuses without marks and hands the document's party and
// the row's kind to the receipt; Enter walks the billing grid's quantities.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QMouseEvent>

#include "printing/dados/recibo_dados.h"
#include "schema/generico_db.h"
#include "shared/vizinhos.h"
#include "stock/movimento_teste.h"
#include "stock/telas/estoque_saida.h"

namespace {

class ReciboMovimento : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    modulo->CriaTmpMarca();
    m_chamar = Vizinhos().ChamarModulo;
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada + QLatin1Char('|') + argumentos.join(QLatin1Char('|'));
      return true;
    };
    Direitos({"vendaver", "VendaIncluir", "vendaalterar", "VendaValor", "EmitirRecibo", "movimentooutrosver",
              "movimentovendedorloginver"});
  }
  void TearDown() override {
    delete janela;
    Vizinhos().ChamarModulo = m_chamar;
    MovimentoTeste::TearDown();
  }
  // Double-clicks a row of the titles grid as a person does.
  void DuploClique(int linha) {
    QTableWidget* g = janela->DbgRecPag;
    QWidget* v = g->viewport();
    const QPointF ponto = g->visualItemRect(g->item(linha, 0)).center();
    const auto enviar = [v, ponto](QEvent::Type tipo, Qt::MouseButtons botoes) {
      QMouseEvent e(tipo, ponto, v->mapToGlobal(ponto), Qt::LeftButton, botoes, Qt::NoModifier);
      QApplication::sendEvent(v, &e);
    };
    enviar(QEvent::MouseButtonPress, Qt::LeftButton);
    enviar(QEvent::MouseButtonRelease, Qt::NoButton);
    enviar(QEvent::MouseButtonDblClick, Qt::LeftButton);
    enviar(QEvent::MouseButtonRelease, Qt::NoButton);
  }
  std::vector<qint64> Marcas() { return LerMarcasRecibo(Proceda->Tmp); }
  TEstoqueSaida* janela = nullptr;
  QStringList Chamadas;
  std::function<bool(const QString&, const QStringList&)> m_chamar;
};

TEST_F(ReciboMovimento, MarcaSoAReceberEEmiteORecibo) {
  Rede("insert into venda (empresa,numero,maquina,cliente,data,tipo,total,nf) values "
       "('LOJA','VN-00000001/26','01','JOAO',curdate(),'1',30,'')");
  for (const char* tipo : {"2", "2", "4"})
    Rede(QStringLiteral("insert into recpag (empresa,maquina,documento,cliente,valorprevisto,tipo,datavencimento) "
                        "values ('LOJA','01','VN-00000001/26-F01','JOAO',10,'%1',curdate())")
             .arg(QLatin1String(tipo)));
  janela = new TEstoqueSaida;
  janela->resize(1280, 760);
  janela->show();
  QApplication::processEvents();
  ASSERT_TRUE(janela->SelecionarDocumento(0));
  ASSERT_EQ(janela->DbgRecPag->rowCount(), 3);
  ASSERT_FALSE(janela->PnRecibo->isHidden());
  // The first row has since become a title to pay.
  Rede(QStringLiteral("update recpag set tipo='1' where recno=%1").arg(janela->Arq->RecPag[0].Recno));

  // Nothing marked: the receipt is refused.
  janela->BtRecibo->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", você tem que dar duplo click sobre o Recebimento que quer emitir Recibo "
                                             "!!!, só é possível emitir um recibo por vez !!!")));
  EXPECT_TRUE(Chamadas.isEmpty());

  const qint64 aReceber = janela->Arq->RecPag[1].Recno;
  DuploClique(0);
  EXPECT_TRUE(Marcas().empty());
  DuploClique(1);
  EXPECT_EQ(Marcas(), std::vector<qint64>{aReceber});
  DuploClique(1);
  EXPECT_TRUE(Marcas().empty());
  DuploClique(1);
  DuploClique(2);
  EXPECT_EQ(Marcas().size(), 2u);

  janela->DbgRecPag->setCurrentCell(1, 0);
  janela->BtRecibo->click();
  EXPECT_EQ(Chamadas, QStringList{QStringLiteral("TReciboNovo.MontaRecibo|JOAO|2")});
}

}  // namespace
