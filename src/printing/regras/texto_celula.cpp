#include "printing/regras/texto_celula.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/regras/colunas_texto.h"

namespace {

constexpr double kFolgaCelula = 0.5;  // half a unit of tolerance against rounding of the design's sizes
const QString kMarcaCorte = QStringLiteral("\u2026");

// The measures of a font on a device: a page of a list measures a few
// fonts thousands of times, so the last ones are kept.
QFontMetricsF medidasCelula(const QFont& f, const QPaintDevice* d) {
  struct Guardada {
    QFont Fonte;
    const QPaintDevice* Dispositivo;
    int Dpi;
    QFontMetricsF Medidas;
  };
  thread_local std::vector<Guardada> guardadas;
  const int dpi = d ? d->logicalDpiY() : 0;
  for (const Guardada& g : guardadas)
    if (g.Dispositivo == d && g.Dpi == dpi && g.Fonte == f) return g.Medidas;
  if (guardadas.size() >= 16) guardadas.erase(guardadas.begin());
  guardadas.push_back({f, d, dpi, d ? QFontMetricsF(f, d) : QFontMetricsF(f)});
  return guardadas.back().Medidas;
}

double tamanhoFonteCelula(const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75; }

QFont fonteNoTamanho(QFont f, double pontos) {
  f.setPointSizeF(pontos);
  return f;
}

// The words of a line broken at characters where one is wider than the line.
QStringList quebrarLinhaCelula(const QString& paragrafo, const QFontMetricsF& m, double largura) {
  QStringList linhas;
  QString atual;
  auto cabe = [&](const QString& t) { return m.horizontalAdvance(t) <= largura + 0.01; };
  for (const QString& palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString junta = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
    if (cabe(junta)) {
      atual = junta;
      continue;
    }
    if (!atual.isEmpty()) linhas << atual;
    atual = palavra;
    // A word wider than the line goes on at a character.
    while (!cabe(atual) && atual.size() > 1) {
      int n = int(atual.size()) - 1;
      while (n > 1 && !cabe(atual.left(n))) --n;
      linhas << atual.left(n);
      atual = atual.mid(n);
    }
  }
  if (!atual.isEmpty() || linhas.isEmpty()) linhas << atual;
  return linhas;
}

int linhasQueCabem(const QFontMetricsF& m, double altura) {
  if (altura <= 0) return 1;
  return std::max(1, int(std::floor((altura + kFolgaCelula - m.height()) / m.lineSpacing())) + 1);
}

double maisLarga(const QStringList& linhas, const QFontMetricsF& m) {
  double r = 0;
  for (const QString& l : linhas) r = std::max(r, m.horizontalAdvance(l));
  return r;
}

// `largura` the widest line when already measured (negative: measured here).
TTextoCelula textoCelula(const QFont& f, const QFontMetricsF& m, QStringList linhas, double largura = -1) {
  TTextoCelula t;
  t.Fonte = f;
  t.AlturaLinha = m.lineSpacing();
  t.Altura = m.height() + (linhas.size() - 1) * m.lineSpacing();
  t.Ascendente = m.ascent();
  t.Largura = largura >= 0 ? largura : maisLarga(linhas, m);
  t.Linhas = std::move(linhas);
  return t;
}

// Sure to fit across without shaping it: a short Latin text whose every
// character at the font's widest advance still fits (the font itself holds
// every Latin character, so no wider fallback font steps in).
bool cabeSemMedir(const QString& texto, const QFontMetricsF& m, double largura) {
  if (double(texto.size()) * m.maxWidth() > largura + 0.01) return false;
  for (const QChar c : texto)
    if (c.unicode() >= 0x100 || c.unicode() < 0x20) return false;
  return true;
}

}  // namespace

TConteudoCelula ConteudoDoTexto(const QString& texto) {
  return ColunasTexto::ValorInteiro(texto) ? TConteudoCelula::Inteiro : TConteudoCelula::Texto;
}

QStringList QuebrarTextoCelula(const QString& texto, const QFont& fonte, double largura, const QPaintDevice* d) {
  const QFontMetricsF m = medidasCelula(fonte, d);
  QStringList r;
  for (const QString& paragrafo : QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    r << quebrarLinhaCelula(paragrafo, m, largura);
  return r;
}

double LarguraTextoCelula(const QString& texto, const QFont& fonte, const QPaintDevice* d) {
  return medidasCelula(fonte, d).horizontalAdvance(texto);
}

TTextoCelula AjustarTextoCelula(const QString& texto, const QFont& fonte, const QSizeF& celula,
                                TConteudoCelula conteudo, bool quebrar, const QPaintDevice* d) {
  if (conteudo == TConteudoCelula::Automatico) conteudo = ConteudoDoTexto(texto);
  const bool inteiro = conteudo == TConteudoCelula::Inteiro;
  const double largura = celula.width(), altura = celula.height();
  const QString umaLinha = QString(texto).remove(QLatin1Char('\r'));
  const bool variasLinhas = umaLinha.contains(QLatin1Char('\n'));
  const double inicial = tamanhoFonteCelula(fonte);
  const double minimo = std::min(inicial, kPontosMinimosLegiveis);

  // Tries a size: one line, else wrapped where the cell has lines.
  auto tentar = [&](const QFont& f, TTextoCelula* saida) {
    const QFontMetricsF m = medidasCelula(f, d);
    const bool alturaUma = altura <= 0 || m.height() <= altura + kFolgaCelula;
    if (!variasLinhas && alturaUma) {
      const double medida = m.horizontalAdvance(umaLinha);
      if (medida <= largura + 0.01) {
        *saida = textoCelula(f, m, {umaLinha}, medida);
        return true;
      }
    }
    if (inteiro && !variasLinhas) return false;
    if (!quebrar && !variasLinhas) return false;
    const QStringList linhas = QuebrarTextoCelula(umaLinha, f, largura, d);
    if (int(linhas.size()) > linhasQueCabem(m, altura) || maisLarga(linhas, m) > largura + 0.01) return false;
    *saida = textoCelula(f, m, linhas);
    return true;
  };

  TTextoCelula r;
  if (texto.isEmpty()) return textoCelula(fonte, medidasCelula(fonte, d), {});
  for (double p = inicial; p >= minimo - 0.001; p -= 0.5) {
    const QFont f = p == inicial ? fonte : fonteNoTamanho(fonte, p);
    if (tentar(f, &r)) return r;
    if (p > minimo && p - 0.5 < minimo) p = minimo + 0.5;  // the last step lands on the minimum
  }
  const QFont f = minimo == inicial ? fonte : fonteNoTamanho(fonte, minimo);
  const QFontMetricsF m = medidasCelula(f, d);
  if (inteiro && !variasLinhas) {
    // Whole at the minimum size, narrowed across to the cell (a hair under,
    // against rounding on the device).
    r = textoCelula(f, m, {umaLinha});
    const double condensacao = r.Largura > 0 ? largura / r.Largura * 0.995 : 1;
    r.Condensacao = std::clamp(condensacao, kCondensacaoMinimaLegivel, 1.0);
    r.Largura *= r.Condensacao;
    r.Cabe = condensacao >= kCondensacaoMinimaLegivel && (altura <= 0 || m.height() <= altura + kFolgaCelula);
    return r;
  }
  // A free text: the lines the cell holds, the last one cut where it ends.
  const QStringList todas = quebrar || variasLinhas ? QuebrarTextoCelula(umaLinha, f, largura, d) : QStringList{umaLinha};
  const int cabem = quebrar ? linhasQueCabem(m, altura) : 1;
  QStringList linhas = todas.mid(0, cabem);
  QString ultima = QStringList(todas.mid(cabem - 1)).join(QLatin1Char(' '));
  if (!quebrar && variasLinhas) ultima = QString(umaLinha).replace(QLatin1Char('\n'), QLatin1Char(' '));
  QString cortada = m.elidedText(ultima, Qt::ElideRight, largura);
  if (cortada == ultima && int(todas.size()) > cabem) cortada = ultima + kMarcaCorte;
  if (cortada.isEmpty() || !cortada.endsWith(kMarcaCorte)) {
    // Not even a character fits beside the mark: the mark alone shows the cut.
    if (m.horizontalAdvance(cortada) > largura + 0.01 || cortada.isEmpty()) cortada = kMarcaCorte;
  }
  linhas[linhas.size() - 1] = cortada;
  r = textoCelula(f, m, linhas);
  r.Cortado = true;
  return r;
}

void PintarTextoCelula(QPainter& pintor, const QRectF& celula, const TTextoCelula& t, Qt::Alignment alinhamento) {
  if (t.Linhas.isEmpty()) return;
  // Only a condensed text changes the painter's transform; otherwise the
  // font alone is set, when the painter has another, and put back after
  // (saving the whole state per text is costly).
  const bool condensado = t.Condensacao < 1;
  const QFont antes = pintor.font();
  const bool outraFonte = !(antes == t.Fonte);
  if (condensado) pintor.save();
  if (outraFonte) pintor.setFont(t.Fonte);
  const QRectF area = AreaTextoCelula(celula, t, alinhamento);
  const QString& primeira = t.Linhas.first();
  if (!condensado && t.Linhas.size() == 1 && t.Ascendente > 0 && !primeira.contains(QLatin1Char('\t'))) {
    // One line, measured already: written at its baseline where it stands,
    // without laying it out again.
    pintor.drawText(QPointF(area.left(), area.top() + t.Ascendente), primeira);
  } else {
    double y = area.top();
    Qt::Alignment horizontal = alinhamento & (Qt::AlignRight | Qt::AlignHCenter);
    if (!horizontal) horizontal = Qt::AlignLeft;
    const double alturaTexto = t.Altura - (t.Linhas.size() - 1) * t.AlturaLinha;
    // A condensed text is drawn narrowed across from the cell's left edge.
    double esquerda = celula.left(), largura = celula.width();
    if (condensado) {
      pintor.translate(celula.left(), 0);
      pintor.scale(t.Condensacao, 1);
      esquerda = 0;
      largura = celula.width() / t.Condensacao;
    }
    for (const QString& linha : t.Linhas) {
      pintor.drawText(QRectF(esquerda, y, largura, alturaTexto),
                      int(horizontal | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine), linha);
      y += t.AlturaLinha;
    }
  }
  if (condensado)
    pintor.restore();
  else if (outraFonte)
    pintor.setFont(antes);
}

QRectF AreaTextoCelula(const QRectF& celula, const TTextoCelula& t, Qt::Alignment alinhamento) {
  if (t.Linhas.isEmpty()) return {};
  double y = celula.top();
  if (alinhamento & Qt::AlignVCenter)
    y += (celula.height() - t.Altura) / 2;
  else if (alinhamento & Qt::AlignBottom)
    y += celula.height() - t.Altura;
  double x = celula.left();
  if (alinhamento & Qt::AlignRight)
    x = celula.right() - t.Largura;
  else if (alinhamento & Qt::AlignHCenter)
    x = celula.left() + (celula.width() - t.Largura) / 2;
  return QRectF(x, y, t.Largura, t.Altura);
}

TTextoCelula TextoNaCelula(QPainter& pintor, const QRectF& celula, const QString& texto, const QFont& fonte,
                           Qt::Alignment alinhamento, TConteudoCelula conteudo, bool quebrar) {
  TTextoCelula t = AjustarTextoCelula(texto, fonte, celula.size(), conteudo, quebrar, pintor.device());
  PintarTextoCelula(pintor, celula, t, alinhamento);
  return t;
}

void AnotarNaoCoube(QStringList& naoCouberam, const QString& texto) {
  if (!naoCouberam.contains(texto)) naoCouberam << texto;
}

TTextoCelula TEscritaCelulas::operator()(const QRectF& celula, const QString& texto, const QFont& fonte,
                                         Qt::Alignment alinhamento, TConteudoCelula conteudo, bool quebrar) const {
  if (conteudo == TConteudoCelula::Automatico) conteudo = ConteudoDoTexto(texto);
  TTextoCelula t;
  if (m_pinta)
    t = TextoNaCelula(m_pintor, celula, texto, fonte, alinhamento, conteudo, quebrar);
  else if (conteudo == TConteudoCelula::Inteiro) {
    // Checking: a short value sure to fit at its font is not shaped.
    const QFontMetricsF m = medidasCelula(fonte, m_pintor.device());
    if ((celula.height() <= 0 || m.height() <= celula.height() + kFolgaCelula) && cabeSemMedir(texto, m, celula.width()))
      return textoCelula(fonte, m, {texto}, 0);
    t = AjustarTextoCelula(texto, fonte, celula.size(), conteudo, quebrar, m_pintor.device());
  }
  if (!t.Cabe && m_naoCouberam) AnotarNaoCoube(*m_naoCouberam, texto);
  return t;
}
