#include "tabelas/telas/papel_timbrado.h"

#include <QPainter>

#include "platform/banco.h"
#include "platform/impressora_relatorio.h"
#include "printing/regras/texto_celula.h"

namespace {

// The sheet in the report's pixels (96 per inch): A4, the band 5 mm in from
// the page's 5 mm margin, 718 by 1078; the pictures 97 high at its top and
// bottom, the text in a fixed box between them.
constexpr double kBandaX = 38, kBandaY = 19, kBandaLargura = 718, kBandaAltura = 1078, kFiguraAltura = 97;
const QRectF kCaixaTexto(kBandaX + 4, kBandaY + 102, 707, 873);

class TFolhaTimbrada : public TRelatorio {
public:
  explicit TFolhaTimbrada(TPapelTimbrado* papel) : TRelatorio(papel), m_papel(papel) {}
  // One sheet whatever the text: the box does not grow.
  int PrepararPaginas(QPainter&) override { return 1; }
  void PintarFolha(QPainter& pintor, int) override {
    const auto figura = [&](const QPixmap& f, double y) {
      if (f.isNull()) return;
      const QSizeF tamanho = QSizeF(f.size()).scaled(QSizeF(kBandaLargura, kFiguraAltura), Qt::KeepAspectRatio);
      pintor.drawPixmap(QRectF(QPointF(kBandaX + (kBandaLargura - tamanho.width()) / 2, y), tamanho), f,
                        QRectF(f.rect()));
    };
    figura(m_papel->Topo, kBandaY);
    figura(m_papel->Rodape, kBandaY + kBandaAltura - kFiguraAltura);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(14);
    pintor.setPen(Qt::black);
    // The text wraps in its box, shrinks to the legible minimum, and beyond
    // that is cut visibly: the user is told where it stops.
    const TTextoCelula t = TextoNaCelula(pintor, kCaixaTexto, m_papel->RlTexto, fonte, Qt::AlignLeft | Qt::AlignTop,
                                         TConteudoCelula::Texto);
    if (t.Cortado && !t.Linhas.isEmpty())
      AnotarNaoCoube(NaoImpressos, QStringLiteral("o texto do papel timbrado não cabe na folha: sai até \"") +
                                       t.Linhas.constLast() + QStringLiteral("\""));
  }

private:
  TPapelTimbrado* m_papel;
};

}  // namespace

TPapelTimbrado::TPapelTimbrado(QWidget* pai) : QWidget(pai), PrPapelTimbrado(new TFolhaTimbrada(this)) {
  setObjectName(QStringLiteral("PapelTimbrado"));
  PrPapelTimbrado->setObjectName(QStringLiteral("PrPapelTimbrado"));
}

void TPapelTimbrado::CarregarFiguras(TConexao& rede) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select sindicatologotop,sindicatologobot from configkelvar limit 1"));
  try {
    q.Open();
  } catch (const ErroBanco&) {
    return;
  }
  if (q.Eof()) return;
  Topo.loadFromData(q.Fields(0).AsBytes());
  Rodape.loadFromData(q.Fields(1).AsBytes());
}
