// The counter station's indicators offscreen: the replication mark beside
// the register number, the operator's opening cash row read at activation,
// the product photo of the items keyed (and of the row the user moves to),
// and the help pop-up of the print-paper button.
#include "../caixa_teste.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "pos/caixa_db.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/vizinhos.h"
#include "support/servidor_remoto.h"

namespace {

class IndicadoresBalcaoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Variaveis->SistemaAtivo = QStringLiteral("Balcão");
    Local("update configgrl set balcaocliente='CONSUMIDOR',balcaovendedor='JOAO',numerocaixa='07'");
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Proceda->ListaConfigLocal.clear();
    m_vizinhos = Vizinhos();
  }
  void TearDown() override {
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Proceda->ReplicacaoLigada = false;
    Vizinhos() = m_vizinhos;
    TesteCaixa::TearDown();
  }
  TCaixaBalcao* AbrirBalcao() {
    TCaixaBalcao* b = TCaixaBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  void Tecla(QWidget* w, int tecla, const QString& texto = QString()) {
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &k);
  }
  // The code typed key by key into the entry field, then Enter.
  void Digitar(TCaixaBalcao* b, const QString& codigo) {
    for (QChar c : codigo) Tecla(b->DEntrada, 0, QString(c));
    Tecla(b->DEntrada, Qt::Key_Return, QStringLiteral("\r"));
  }
  // A product whose stored photo is a small picture of the colour.
  void ProdutoComFoto(const QString& codigo, Qt::GlobalColor cor) {
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    Produto(codigo, "FOTO " + codigo, 5, "fotoproduto=0x" + QString::fromLatin1(png.toHex()));
  }
  // The colour in the middle of the photo on show (invalid when none).
  QColor CorDaFoto(TCaixaBalcao* b) {
    if (b->ImLogo->isHidden()) return {};
    const QImage i = b->ImLogo->pixmap().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
  }
  ServicosVizinhos m_vizinhos;
};

// The mark shows only where this workstation replicates; each clock tick
// tests the replication server and marks it on (1) or off (0).
TEST_F(IndicadoresBalcaoTeste, ReplicacaoNoRelogio) {
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->PnCarga->isHidden());
  delete CaixaBalcao;

  Proceda->ReplicacaoLigada = true;
  Variaveis->ReplicacaoHostName = QStringLiteral("127.0.0.1:1");
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnCarga->isHidden());
  EXPECT_EQ(b->ImReplicacao->property("Tag").toInt(), 0);
  EXPECT_EQ(b->ImReplicacao->toolTip(), "Replicação desligada");

  QString erro;
  const ServidorRemoto remoto = IniciarServidorRemoto(m_base->path() + "/remoto", &erro);
  ASSERT_TRUE(remoto) << erro.toStdString();
  Variaveis->ReplicacaoHostName = QStringLiteral("127.0.0.1:%1").arg(remoto->Porta());
  Variaveis->ReplicacaoUser = QStringLiteral("root");
  Variaveis->ReplicacaPassword = remoto->SenhaRoot();
  b->RelogioTimer();
  EXPECT_EQ(b->ImReplicacao->property("Tag").toInt(), 1);
  EXPECT_EQ(b->ImReplicacao->toolTip(), "Replicação ligada");
  remoto->Parar();
}

// Activated, the counter holds this operator's opening row of the day on
// this register, and no other.
TEST_F(IndicadoresBalcaoTeste, CaixaInicialNaAtivacao) {
  Db->CriaCaixa();
  const QString hoje = QDate::currentDate().toString(Qt::ISODate), ontem = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
  Local("insert into caixa (empresa,numerocaixa,operador,dataemissao,formapagamento,valor) values "
        "('','07','ANA','" + hoje + "',' CAIXA INICIAL',100),('','07','BIA','" + hoje + "',' CAIXA INICIAL',200),"
        "('','07','ANA','" + ontem + "',' CAIXA INICIAL',300),('','07','ANA','" + hoje + "','DINHEIRO',400),"
        "('','09','ANA','" + hoje + "',' CAIXA INICIAL',500)");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->activateWindow();
  QApplication::setActiveWindow(b);
  QCoreApplication::processEvents();
  TConsulta& caixa = CaixaDb->Caixa;
  ASSERT_TRUE(caixa.Active());
  QStringList valores;
  for (caixa.First(); !caixa.Eof(); caixa.Next()) valores << QString::number(caixa.FieldByName("valor").AsFloat());
  EXPECT_EQ(valores, QStringList{"100"});
}

// With product photos in use, each item keyed shows its photo (a product
// without one the logo), and so does the row the user moves back to.
TEST_F(IndicadoresBalcaoTeste, FotoDoProdutoPeloTeclado) {
  Opcoes({"mostrefotoproduto"});
  ProdutoComFoto("10", Qt::red);
  Produto("20", "SEM FOTO", 3);
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    TCaixaBalcao* b = AbrirBalcao();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    b->setWindowState(Qt::WindowNoState);
    b->resize(tamanho);
    EXPECT_TRUE(b->FlagFoto());
    EXPECT_FALSE(b->BcFigura->isHidden());
    EXPECT_TRUE(b->ImLogo->isHidden());
    Digitar(b, "10");
    EXPECT_EQ(CorDaFoto(b), QColor(Qt::red)) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(b->BcFigura->isHidden());
    EXPECT_FALSE(b->ImLogo->visibleRegion().isEmpty());
    const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
    if (!pasta.isEmpty()) b->grab().save(pasta + QStringLiteral("/balcao-foto-%1.png").arg(tamanho.width()));
    Digitar(b, "20");
    EXPECT_FALSE(CorDaFoto(b).isValid());
    EXPECT_FALSE(b->BcFigura->isHidden());
    ASSERT_EQ(b->DbgVenda->rowCount(), 2);
    // Up in the grid to the first line: its photo again.
    b->DbgVenda->setFocus();
    b->DbgVenda->setCurrentCell(1, 1);
    Tecla(b->DbgVenda, Qt::Key_Up);
    EXPECT_EQ(b->DbgVenda->currentRow(), 0);
    EXPECT_EQ(CorDaFoto(b), QColor(Qt::red));
    Roteiro.Responder("SIM");
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A right click on the print-paper button pops the hub's help menu up for
// that button; "Como funciona ?" by keys opens its help topic.
TEST_F(IndicadoresBalcaoTeste, MenuDeAjudaDoPapel) {
  QStringList topicos;
  Vizinhos().MontaHelp = [&topicos](const QString& t) { topicos << t; };
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  auto* papel = b->findChild<QPushButton*>(QStringLiteral("BtCaixaPapeImpressao"));
  ASSERT_NE(papel, nullptr);
  const QPointF ponto(5, 5);
  QMouseEvent direito(QEvent::MouseButtonPress, ponto, papel->mapToGlobal(ponto), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(papel, &direito);
  QMenu* menu = Proceda->CursoMenu;
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(Proceda->CursoTopico, "BtCaixaPapeImpressao");
  EXPECT_EQ(menu->actions().value(0)->text(), "Como funciona ?");
  EXPECT_EQ(menu->actions().value(1)->text(), "Curso Áudio-visual");
  // The menu opens with nothing chosen: Down picks the first item.
  Tecla(menu, Qt::Key_Down);
  Tecla(menu, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(topicos, QStringList{"BtCaixaPapeImpressao"});
}

}  // namespace
