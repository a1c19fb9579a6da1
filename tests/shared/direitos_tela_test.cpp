// Rights on the screen: marked buttons and menu images, the option tree and
// the password transform.
#include "support/teste.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "shared/opcoes.h"
#include "shared/proceda.h"

namespace {

// Checks how user rights appear on widgets, how the option tree numbers its nodes and what the
// password transform returns. The fixture builds a hub on a temporary folder, without a database,
// and gives it one granted right and one denied. The widget tests then pass only a key and look at
// the enabled state, the hint and the picture. The transform is static and is tested without the
// fixture.
class DireitosNaTela : public ::testing::Test {
protected:
  void SetUp() override {
    m_hub = std::make_unique<TFormProceda>(m_pasta.path());
    // One right per line, the key in braces and then [T] for granted or [F] for denied.
    m_hub->ListaDireitos = ChavesLigadas(QStringLiteral("{vendaver}[T]\r\n{vendaexcluir}[F]"));
  }
  // Declared before the hub, so the folder exists when the hub is built and is removed only after
  // the hub is destroyed.
  QTemporaryDir m_pasta;
  std::unique_ptr<TFormProceda> m_hub;
};

TEST_F(DireitosNaTela, BotaoSemDireitoMarcadoUmaVezPorLargura) {
  struct Caso {
    int largura;
    bool muda;  // a lock is drawn onto the picture
  } casos[] = {{100, true}, {70, true}, {50, false}};
  for (const auto& c : casos) {
    QToolButton botao;
    botao.resize(c.largura, 60);
    botao.setIconSize(QSize(c.largura, 60));
    QPixmap figura(c.largura, 60);
    // On a plain white picture any other colour at the sampled point proves that something was
    // drawn.
    figura.fill(Qt::white);
    botao.setToolTip(QStringLiteral("Excluir"));
    AtivarBotaoDireito(&botao, figura, nullptr, 0, QStringLiteral("VendaExcluir"));
    // The second call, with the key in another case, must find the same right and must not add the
    // mark to the hint again.
    AtivarBotaoDireito(&botao, figura, nullptr, 0, QStringLiteral("vendaexcluir"));
    EXPECT_FALSE(botao.isEnabled());
    EXPECT_EQ(botao.toolTip(), QStringLiteral("Excluir [você não tem direito]")) << c.largura;
    const QImage imagem = botao.icon().pixmap(QSize(c.largura, 60)).toImage();
    // The lock's place depends on the width, so the sample does too: point (90, 50) at width 100
    // and (50, 20) at width 70. At width 50 the point (30, 20) must stay white.
    const bool pintado = imagem.pixelColor(c.largura > 80 ? c.largura - 10 : c.largura - 20, c.largura > 80 ? 50 : 20) !=
                         QColor(Qt::white);
    EXPECT_EQ(pintado, c.muda) << c.largura;
  }
  // With the right the button is enabled and its hint is clean again.
  QToolButton botao;
  botao.setToolTip(QStringLiteral("Ver [você não tem direito]"));
  AtivarBotaoDireito(&botao, QPixmap(), nullptr, 1, QStringLiteral("vendaver"));
  EXPECT_TRUE(botao.isEnabled());
  EXPECT_EQ(botao.toolTip(), QStringLiteral("Ver"));
}

TEST_F(DireitosNaTela, ImagemDeMenuMarcadaEDesmarcada) {
  QLabel imagem, sobre;
  imagem.setToolTip(QStringLiteral("Vendas"));
  MarcarSemDireito(&imagem, &sobre, QStringLiteral("vendaexcluir"));
  // The word "false" stands in place of a key and counts as denied; the hint still carries the
  // mark only once.
  MarcarSemDireito(&imagem, &sobre, QStringLiteral("false"));
  EXPECT_FALSE(imagem.isEnabled());
  EXPECT_EQ(imagem.toolTip(), QStringLiteral("Vendas [você não tem direito]"));
  MarcarSemDireito(&imagem, &sobre, QStringLiteral("vendaver"));
  EXPECT_TRUE(imagem.isEnabled());
  EXPECT_EQ(imagem.toolTip(), QStringLiteral("Vendas"));
  // "true" only cleans the hint; the enabled state is left as it is.
  imagem.setEnabled(false);
  MarcarSemDireito(&imagem, &sobre, QStringLiteral("true"));
  EXPECT_FALSE(imagem.isEnabled());
  // An unset dynamic property reads as false, so this proves the call set it.
  EXPECT_TRUE(imagem.property("ShowHint").toBool());
}

TEST_F(DireitosNaTela, ArvoreDeOpcoesNumeraOsNos) {
  // Each line gives the path of a node, its key and its state; the part after "|" is optional, as
  // in the third line. The call appends the number of the line's last node to the line itself, so
  // the list cannot be const.
  QStringList linhas{QStringLiteral("[Estoque]<Geral>(Produto)|Ver!{estver}[T]"),
                     QStringLiteral("[Estoque]<Geral>(Produto)|Excluir!{estexcluir}[F]"),
                     QStringLiteral("[Estoque]<Preços>(Tabela){estpreco}[F]"),
                     QStringLiteral("[Todos]<Geral>(Recibo){recibo}[T]")};
  QTreeWidget arvore;
  m_hub->MontaArvoreOpcoes(&arvore, nullptr, nullptr, linhas, true);
  ASSERT_EQ(arvore.topLevelItemCount(), 2);
  // Estoque(0) Geral(1) Produto(2) Ver(3) Excluir(4) Preços(5) Tabela(6) Todos(7) Geral(8) Recibo(9)
  EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("[T]{3}")));
  EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("[F]{4}")));
  EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("{6}")));
  EXPECT_TRUE(linhas[3].endsWith(QStringLiteral("{9}")));
  const QTreeWidgetItem* ver = arvore.topLevelItem(0)->child(0)->child(0)->child(0);
  EXPECT_EQ(ver->text(0), QStringLiteral("Ver"));
  EXPECT_EQ(ver->data(0, Qt::UserRole + 1).toInt(), 2);
}

// The result has 20 characters unless another length is given. Equal input must give equal output,
// or a stored result could not be compared later.
TEST(CodificaSenha, UmSentidoComOTamanhoPedido) {
  const QString a = TFormProceda::CodificaSenha(QStringLiteral("1234"));
  EXPECT_EQ(a.size(), 20);
  EXPECT_EQ(TFormProceda::CodificaSenha(QStringLiteral("1234"), 10).size(), 10);
  EXPECT_EQ(a, TFormProceda::CodificaSenha(QStringLiteral("1234")));
  EXPECT_NE(a, TFormProceda::CodificaSenha(QStringLiteral("1235")));
  EXPECT_FALSE(a.contains(QStringLiteral("1234")));
}

}  // namespace
