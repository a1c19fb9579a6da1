#include "tabelas/telas/papel_timbrado.h"

#include <QPainter>

#include "platform/banco.h"
#include "platform/impressora_relatorio.h"

namespace {

// A4 in the report's pixels (96 per inch) and the sheet's margin.
constexpr double kLarguraTimbrado = 794, kAlturaTimbrado = 1123, kMargemTimbrado = 38;

class TFolhaTimbrada : public TRelatorio {
public:
  explicit TFolhaTimbrada(TPapelTimbrado* papel) : TRelatorio(papel), m_papel(papel) {}
  int PrepararPaginas(QPainter&) override { return 1; }
  void PintarFolha(QPainter& pintor, int) override {
    const double largura = kLarguraTimbrado - 2 * kMargemTimbrado;
    double topo = kMargemTimbrado, fundo = kAlturaTimbrado - kMargemTimbrado;
    const auto figura = [&](const QPixmap& f, bool emCima) {
      if (f.isNull()) return;
      const QSizeF tamanho = QSizeF(f.size()).scaled(QSizeF(largura, 140), Qt::KeepAspectRatio);
      const double y = emCima ? topo : fundo - tamanho.height();
      pintor.drawPixmap(QRectF(QPointF(kMargemTimbrado + (largura - tamanho.width()) / 2, y), tamanho), f, QRectF(f.rect()));
      if (emCima)
        topo += tamanho.height() + 12;
      else
        fundo -= tamanho.height() + 12;
    };
    figura(m_papel->Topo, true);
    figura(m_papel->Rodape, false);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(14);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(kMargemTimbrado, topo, largura, fundo - topo), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                    m_papel->RlTexto);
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
