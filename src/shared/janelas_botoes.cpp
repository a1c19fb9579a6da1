#include "shared/janelas_botoes.h"

#include "shared/janelas_comum.h"
#include "shared/vizinhos.h"

TBotaoImagem::TBotaoImagem(const QString& imagem, const QString& texto, const QString& dica, QWidget* pai)
    : QToolButton(pai), m_imagem(imagem) {
  // The text shows under the picture (and alone while no picture is given).
  setText(texto);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setToolTip(dica);
  setAutoRaise(true);
  setMouseTracking(true);
  setIconSize(QSize(32, 32));
  Normal();
}

void TBotaoImagem::Normal() {
  setIcon(QIcon(Vizinhos().BotoesGeral(m_imagem + QLatin1Char('0'))));
  Tag = 0;
}

void TBotaoImagem::Destacado() {
  setIcon(QIcon(Vizinhos().BotoesGeral(m_imagem + QLatin1Char('1'))));
  Tag = 1;
}

void MoverSobreBotoes(const QList<TBotaoImagem*>& botoes, QWidget* sobMouse) {
  ReiniciarTempoFilme();
  for (TBotaoImagem* b : botoes) {
    if (b != sobMouse) {
      if (b->Tag != 0) b->Normal();
    } else if (b->Tag == 0) {
      b->Destacado();
    }
  }
}
