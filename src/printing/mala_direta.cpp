#include "printing/mala_direta.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>

#include "platform/banco.h"

namespace {
// Report pixels to the painter's points.
constexpr double kPontosMalaDireta = 0.75;
}  // namespace

QPointer<TMalaDireta> MalaDireta;

TMalaDireta& CriarMalaDireta() {
  if (!MalaDireta) MalaDireta = new TMalaDireta;
  return *MalaDireta;
}

TMalaDireta::TMalaDireta(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("MalaDireta"));
  PosicionarDados = [this](int registro) {
    if (!Etiqueta || !Etiqueta->Active()) return;
    if (registro > 0)
      Etiqueta->SetRecNo(registro);
    else
      Etiqueta->First();
  };
  hide();
}

void TMalaDireta::DefinirPapel(const QSizeF& milimetros) {
  // The shared preview keeps a report's own paper when it is marked so.
  const bool proprio = milimetros.width() > 0 && milimetros.height() > 0;
  setProperty("papelProprio", proprio);
  if (proprio) TamanhoPapel = QPageSize(milimetros, QPageSize::Millimeter);
}

int TMalaDireta::PrepararPaginas(QPainter& pintor) {
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  const double altura = pintor.device()->height() / m_escala;
  const double corpo = altura - MargemSuperior * kPontosMalaDireta;
  const double linha = std::max(1, AlturaBanda + EntreLinhas) * kPontosMalaDireta;
  m_porFolha = std::max(1, int(corpo / linha));
  m_linhas = Etiqueta && Etiqueta->Active() ? Etiqueta->RecordCount() : 0;
  return std::max(1, (m_linhas + m_porFolha - 1) / m_porFolha);
}

void TMalaDireta::PintarFolha(QPainter& pintor, int pagina) {
  if (!Etiqueta || !Etiqueta->Active()) return;
  pintor.save();
  pintor.scale(m_escala, m_escala);
  QFont fonte = pintor.font();
  fonte.setPixelSize(8);
  pintor.setFont(fonte);
  const int atual = Etiqueta->RecNo();
  double y = MargemSuperior * kPontosMalaDireta;
  const int primeira = pagina * m_porFolha;
  for (int i = primeira; i < std::min(m_linhas, primeira + m_porFolha); ++i) {
    Etiqueta->SetRecNo(i + 1);
    for (int k = 0; k < std::clamp(Colunas, 1, 6); ++k) {
      const QRect& r = Etiquetas[size_t(k)];
      const QString texto = Etiqueta->FieldByName(QStringLiteral("ETIQUETA%1").arg(k + 1)).AsString();
      const QRectF area(r.x() * kPontosMalaDireta, y + r.y() * kPontosMalaDireta, r.width() * kPontosMalaDireta,
                        r.height() * kPontosMalaDireta);
      pintor.drawText(area, Qt::AlignLeft | Qt::AlignTop, QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    y += (AlturaBanda + EntreLinhas) * kPontosMalaDireta;
  }
  Etiqueta->SetRecNo(atual);
  pintor.restore();
}
