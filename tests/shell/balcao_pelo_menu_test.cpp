// The counter station the way a seller opens it: logged in through the login
// window, the counter chosen on the main menu, items typed into the field
// that has the focus (a quantity, a short code found padded, a barcode), the
// total on screen, and Esc answered "SIM" to leave with the sale discarded.
// The counter with its items is docs/balcao.png (saved when VARNEL_CAPTURA
// names a folder).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/caixa_teste.h"
#include "pos/telas/caixa_balcao.h"
#include "schema/carga_configuracao.h"
#include "shell/despacho_modulos.h"
#include "shell/figuras_botoes.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "teclado_teste.h"
#include "usuarios_teste.h"

namespace {

class BalcaoPeloMenu : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    CriarTabelasDoCaixa(*Db);
    Db->CriaKit();
    Db->CriaDolar();
    ImpressoraFiscal.clear();
    ConverterDolar = true;
    Sql("update configgrl set balcaocliente='CONSUMIDOR',balcaovendedor='JOAO'", Nome());
    Sql("insert into tributo (codigo,codigofiscal) values ('01','1700')", Nome());
    for (const char* p : {"('00123','ARROZ 5KG',21.9,'')", "('40','PAO FRANCES',0.5,'')",
                          "('900','CAFE TORRADO E MOIDO EXTRA FORTE 500G EMBALAGEM A VACUO',12.75,'7891000055123')"})
      Sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,codigofornecedor,tipoproduto,saldo,"
                         "unidade,tributaria,ativo) values ('',") +
              QString::fromLatin1(p).mid(1).chopped(1) + QStringLiteral(",'Produto',100,'UN','01','S')"),
          Nome());
    botao = std::make_unique<QToolButton>();
    botao->setObjectName("ImMenuBalcao");
    despacho.Controle = [this](const QString& nome) -> QWidget* {
      return nome == QLatin1String("ImMenuBalcao") ? botao.get() : nullptr;
    };
  }
  void TearDown() override {
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    botao.reset();
    TesteUsuarios::TearDown();
  }
  QString Itens() {
    return Valor("select group_concat(concat(codigo,' x ',round(qtde)) order by recno separator '; ') from itbalcao",
                 Nome());
  }
  std::unique_ptr<QToolButton> botao;
  TDespachoModulos despacho;
};

TEST_F(BalcaoPeloMenu, ItensPeloTecladoESaida) {
  TSenhaEntrada janela;
  janela.ApelidoAcesso->setEditText("ANA");
  janela.SenhaAcesso->setText("segredo");
  janela.EntradaSenhaSiga();
  ASSERT_TRUE(janela.EntradaFeita) << Roteiro.Textos().toStdString();
  Proceda->NumeroCaixa.Text = "03";
  // The counter's default seller, registered after the first user.
  Sql("insert into vendedor (empresa,nome,percentual,tipo) values ('','JOAO',0,'vendedor')", Nome());

  TBotoes botoes;
  TBotoesGeral botoesGeral;
  ASSERT_TRUE(despacho.Clicar("ImMenuBalcao"));
  ASSERT_NE(CaixaBalcao, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Modulos().Aberta("TCaixaBalcao"), CaixaBalcao);
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), QStringLiteral("Balcão"));
  EXPECT_EQ(CaixaBalcao->PnProduto->text(), "  Balcão Livre");
  EXPECT_EQ(CaixaBalcao->NomeVendedor->text(), " JOAO");
  // The bar wears the counter's pictures of the store.
  EXPECT_EQ(CaixaBalcao->Figuras(CaixaBalcao->BtPagar).first.toImage(), botoes.Figura("ImPagar0").toImage());
  EXPECT_EQ(CaixaBalcao->Figuras(CaixaBalcao->BtDav).second.toImage(), botoes.Figura("ImCapOr1").toImage());
  Ativar(CaixaBalcao);
  ASSERT_EQ(NomeFocado(), "DEntrada");

  // What the window needs at least, before its first item.
  const int minimoSemItens = CaixaBalcao->minimumSizeHint().width();
  DigitarEnter("*2");
  EXPECT_EQ(CaixaBalcao->QtdeDisplay->text(), "2");
  DigitarEnter("123");
  DigitarEnter("40");
  DigitarEnter("7891000055123");
  EXPECT_EQ(Itens(), "00123 x 2; 40 x 1; 900 x 1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(CaixaBalcao->TotalDisplay->text(), "57,05");
  EXPECT_EQ(CaixaBalcao->TotalItens->text(), "4");
  EXPECT_EQ(CaixaBalcao->DbgVenda->rowCount(), 3);
  // The last item's long line (its description, quantity and price) is cut
  // at the window's edge: it never widens the window past the screen, which
  // pushed the total and "Desc. %" off it.
  EXPECT_TRUE(CaixaBalcao->PnProduto->text().contains(QStringLiteral("EMBALAGEM A VACUO")));
  EXPECT_EQ(CaixaBalcao->minimumSizeHint().width(), minimoSemItens);
  EXPECT_EQ(NomeFocado(), "DEntrada");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // Alt+U reaches the price tier, Tab comes back.
  Tecla(Qt::Key_U, QString(), Qt::AltModifier);
  EXPECT_EQ(NomeFocado(), "CbTipoPreco");
  CaixaBalcao->DEntrada->setFocus();

  // The counter as the screen shows it (the whole screen, also where no
  // window manager maximises it), nothing cut.
  CaixaBalcao->setGeometry(CaixaBalcao->screen()->availableGeometry());
  QCoreApplication::processEvents();
  for (QWidget* w : {static_cast<QWidget*>(CaixaBalcao->TotalDisplay), static_cast<QWidget*>(CaixaBalcao->BtSaida),
                     static_cast<QWidget*>(CaixaBalcao->DEntrada)})
    EXPECT_TRUE(CaixaBalcao->rect().contains(QRect(w->mapTo(CaixaBalcao, QPoint(0, 0)), w->size())))
        << w->objectName().toStdString();
  const QImage imagem = CaixaBalcao->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/balcao.png"))); }

  // Esc leaves; the sale is discarded on "SIM".
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_Escape, QStringLiteral("\x1b"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Roteiro.Mostrou("Deseja sair deste módulo ?"));
  EXPECT_EQ(CaixaBalcao, nullptr);
  EXPECT_EQ(Valor("select count(*) from itbalcao", Nome()), "0");
  EXPECT_TRUE(botao->isEnabled());
}

}  // namespace
