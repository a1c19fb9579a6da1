#include "tabelas/telas/impressao_intervencao.h"

#include <QPainter>

#include "platform/impressora_relatorio.h"

namespace {

// A4 in the report's pixels (96 per inch) and the sheet's margin.
constexpr double kLarguraAtestado = 794, kMargemAtestado = 38;

class TFolhaIntervencao : public TRelatorio {
public:
  explicit TFolhaIntervencao(TImpressaoIntervencao* f) : TRelatorio(f), m_f(f) {}
  int PrepararPaginas(QPainter&) override { return 1; }
  void PintarFolha(QPainter& p, int) override {
    const TImpressaoIntervencao& f = *m_f;
    const double largura = kLarguraAtestado - 2 * kMargemAtestado;
    double y = kMargemAtestado;
    QFont fonte(QStringLiteral("Arial"));
    const auto texto = [&](const QString& t, int tamanho, bool negrito, double altura,
                           Qt::Alignment a = Qt::AlignLeft) {
      fonte.setPixelSize(tamanho);
      fonte.setBold(negrito);
      p.setFont(fonte);
      const QRectF caixa(kMargemAtestado + 170, y, largura - 170, altura);
      p.drawText(a == Qt::AlignLeft ? caixa : QRectF(kMargemAtestado, y, largura, altura), a | Qt::TextWordWrap, t);
      y += altura;
    };
    p.setPen(Qt::black);
    if (!f.Imagem.isNull())
      p.drawPixmap(QRectF(QPointF(kMargemAtestado, y), QSizeF(f.Imagem.size()).scaled(QSizeF(160, 60), Qt::KeepAspectRatio)),
                   f.Imagem, QRectF(f.Imagem.rect()));
    texto(f.EmpresaVenda, 16, true, 22);
    texto(f.QrMensagem, 12, false, 18);
    texto(f.QrDados, 12, false, 30);
    texto(QStringLiteral("Intervenção de Impressora Fiscal Nº ") + f.QrNumero, 16, true, 40, Qt::AlignHCenter);
    const auto linha = [&](const QString& rotulo, const QString& valor) {
      fonte.setPixelSize(12);
      fonte.setBold(true);
      p.setFont(fonte);
      p.drawText(QRectF(kMargemAtestado, y, 160, 20), Qt::AlignLeft, rotulo);
      fonte.setBold(false);
      p.setFont(fonte);
      p.drawText(QRectF(kMargemAtestado + 170, y, largura - 170, 20), Qt::AlignLeft, valor);
      y += 20;
    };
    linha(QStringLiteral("Razão Social"), f.QrRazaoSocial);
    linha(QStringLiteral("CNPJ"), f.QrCnpj);
    linha(QStringLiteral("Inscrição Estadual"), f.QrInscricaoEstadual);
    linha(QStringLiteral("Endereço"), f.QrEndereco);
    linha(QStringLiteral("Município"), f.QrMunicipio);
    y += 14;
    linha(QStringLiteral("Nº de Série"), f.QrPlaca);
    linha(QStringLiteral("Modelo"), f.QrModelo);
    linha(QStringLiteral("Marca"), f.QrMarca);
    linha(QStringLiteral("Versão"), f.QrAno);
    linha(QStringLiteral("Cor"), f.QrCor);
    linha(QStringLiteral("Etiqueta"), f.QrChassi);
    y += 14;
    linha(QStringLiteral("Motivo"), QString());
    fonte.setBold(false);
    p.setFont(fonte);
    p.drawText(QRectF(kMargemAtestado, y, largura, 400), Qt::AlignLeft | Qt::TextWordWrap, f.QrMotivo);
  }

private:
  TImpressaoIntervencao* m_f;
};

}  // namespace

TImpressaoIntervencao::TImpressaoIntervencao(QWidget* pai)
    : QWidget(pai), PrIntervencao(new TFolhaIntervencao(this)) {
  setObjectName(QStringLiteral("ImpressaoIntervencao"));
  PrIntervencao->setObjectName(QStringLiteral("PrIntervencao"));
}
