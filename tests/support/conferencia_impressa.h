// A printed PDF read back as its reader sees it: the words with their boxes
// (poppler's pdftotext -bbox) and the pages drawn (pdftoppm), sharing
// nothing with the program's report engine. `Falhas` lists every word
//  - outside its page, or outside every cell the test names for its page;
//  - overlapping another word;
//  - crossed by a ruled line (a frame or column rule running through it);
//  - cut: clipped (an end of its box holds no ink), or cut visibly ("…")
//    where the text was not allowed to be cut;
// and every value that must print whole (amounts, dates, document numbers)
// not found whole on the pages.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

class TConferenciaImpressa {
public:
  struct Palavra {
    int Pagina = 0; // from 1
    QRectF Caixa;   // points from the page's top-left corner
    QString Texto;
  };
  struct Folha {
    double Largura = 0, Altura = 0; // points
    QImage Imagem;                  // grey, kDpi
  };
  static constexpr double kDpi = 96;

  // Reads pages 1..ultima (0: every page) of `pdf`.
  explicit TConferenciaImpressa(const QString &pdf, int ultima = 0) {
    QStringList args{QStringLiteral("-bbox")};
    if (ultima > 0)
      args << QStringLiteral("-l") << QString::number(ultima);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    p.waitForFinished(120000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pagina(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
        "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    const QStringList partes = html.split(QStringLiteral("<page "));
    for (int f = 1; f < partes.size(); ++f) {
      const auto m = pagina.match(QStringLiteral("<page ") + partes[f]);
      Folhas.push_back(
          {m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
      for (auto it = palavra.globalMatch(partes[f]); it.hasNext();) {
        const auto w = it.next();
        QString t = w.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        Palavras.push_back(
            {f,
             QRectF(
                 QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                 QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
             t});
      }
    }
    // The pages drawn, for ink and rules.
    const QString base = pdf + QStringLiteral(".conferencia");
    QStringList desenho{QStringLiteral("-gray"), QStringLiteral("-r"),
                        QString::number(kDpi)};
    if (ultima > 0)
      desenho << QStringLiteral("-l") << QString::number(ultima);
    QProcess r;
    r.start(QStringLiteral("pdftoppm"), desenho << pdf << base);
    r.waitForFinished(300000);
    const QFileInfo info(base);
    QStringList imagens =
        QDir(info.absolutePath())
            .entryList({info.fileName() + QStringLiteral("-*.pgm")},
                       QDir::Files);
    std::sort(imagens.begin(), imagens.end(),
              [](const QString &a, const QString &b) {
                return a.size() != b.size() ? a.size() < b.size() : a < b;
              });
    for (int i = 0; i < imagens.size() && i < int(Folhas.size()); ++i) {
      const QString arquivo =
          info.absolutePath() + QLatin1Char('/') + imagens[i];
      Folhas[size_t(i)].Imagem =
          QImage(arquivo).convertToFormat(QImage::Format_Grayscale8);
      QFile::remove(arquivo);
    }
  }

  std::vector<Folha> Folhas;
  std::vector<Palavra> Palavras;
  // Cells the test names, by page (points): each word must lie in one of them.
  std::map<int, std::vector<QRectF>> Celulas;

  int Paginas() const { return int(Folhas.size()); }
  // Prints a report to `pdf` and reads it back; the values the report
  // could not print whole are added to the faults.
  template <class Relatorio, class Impressora>
  static QStringList
  Imprimir(Relatorio &relatorio, Impressora &impressora, const QString &pdf,
           const QStringList &inteiros, const QStringList &cortaveis = {},
           const std::function<void(TConferenciaImpressa &)> &celulas = {}) {
    impressora.Reiniciar();
    impressora.SaidaPdf(pdf);
    if (!relatorio.Print())
      return {QStringLiteral("não imprimiu: ") + impressora.UltimoErro()};
    impressora.Reiniciar();
    GuardarPagina(pdf, QFileInfo(pdf).completeBaseName());
    TConferenciaImpressa lido(pdf);
    if (celulas)
      celulas(lido);
    QStringList r;
    for (const QString &t : relatorio.NaoImpressos)
      r << QStringLiteral("não coube: ") + t;
    return r + lido.Falhas(inteiros, cortaveis);
  }
  // With VARNEL_PAGINAS_FORMAS naming a folder, page 1 of the PDF is kept
  // there as "<nome>.png" at 100 % (96 dpi), for looking at the form.
  static void GuardarPagina(const QString &pdf, const QString &nome) {
    const QString pasta = qEnvironmentVariable("VARNEL_PAGINAS_FORMAS");
    if (pasta.isEmpty())
      return;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
             pasta + QLatin1Char('/') + nome});
    p.waitForFinished(60000);
  }
  // The words of a page joined by blanks, in the order they were printed.
  QString Texto(int pagina) const {
    QStringList t;
    for (const Palavra &p : Palavras)
      if (p.Pagina == pagina)
        t << p.Texto;
    return t.join(QLatin1Char(' '));
  }

  // The faults found. `inteiros`: values that must print whole somewhere
  // (blanks aside); `cortaveis`: free texts that may print cut visibly.
  QStringList Falhas(const QStringList &inteiros = {},
                     const QStringList &cortaveis = {}) const {
    QStringList r;
    const QString marca = QStringLiteral("\u2026");
    for (size_t i = 0; i < Palavras.size(); ++i) {
      const Palavra &p = Palavras[i];
      const Folha &f = Folhas[size_t(p.Pagina - 1)];
      auto falha = [&](const QString &o) {
        r << QStringLiteral("pág. %1 \"%2\" (%3,%4): %5")
                 .arg(p.Pagina)
                 .arg(p.Texto)
                 .arg(p.Caixa.left(), 0, 'f', 1)
                 .arg(p.Caixa.top(), 0, 'f', 1)
                 .arg(o);
      };
      if (p.Caixa.left() < -0.5 || p.Caixa.top() < -0.5 ||
          p.Caixa.right() > f.Largura + 0.5 ||
          p.Caixa.bottom() > f.Altura + 0.5)
        falha(QStringLiteral("fora da página"));
      const auto celulas = Celulas.find(p.Pagina);
      if (celulas != Celulas.end() &&
          std::none_of(
              celulas->second.begin(), celulas->second.end(),
              [&](const QRectF &c) {
                return c.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p.Caixa);
              }))
        falha(QStringLiteral("fora da sua célula"));
      for (size_t j = i + 1; j < Palavras.size(); ++j) {
        const Palavra &q = Palavras[j];
        if (q.Pagina != p.Pagina)
          continue;
        const QRectF x = p.Caixa & q.Caixa;
        const double menor = std::min(p.Caixa.height(), q.Caixa.height());
        if (x.width() > 0.8 && x.height() > 0.35 * menor)
          falha(QStringLiteral("sobre \"%1\"").arg(q.Texto));
      }
      if (p.Texto.contains(marca)) {
        const QString parte = QString(p.Texto).remove(marca);
        const bool pode = std::any_of(
            cortaveis.begin(), cortaveis.end(), [&](const QString &c) {
              return parte.isEmpty() ||
                     QString(c).remove(QLatin1Char(' ')).contains(parte);
            });
        if (!pode)
          falha(QStringLiteral("cortado"));
      }
      if (!f.Imagem.isNull()) {
        if (const QString o = tinta(p, f.Imagem); !o.isEmpty())
          falha(o);
        if (const QString o = regua(i, f.Imagem); !o.isEmpty())
          falha(o);
      }
    }
    QString todas;
    for (int n = 1; n <= Paginas(); ++n)
      todas += QString(Texto(n)).remove(QLatin1Char(' ')) + QLatin1Char('|');
    for (const QString &v : inteiros)
      if (!todas.contains(
              QString(v).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'))))
        r << QStringLiteral("\"%1\" não está inteiro na página").arg(v);
    return r;
  }

private:
  static double px(double pontos) { return pontos * kDpi / 72.0; }
  static bool escuro(const QImage &img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
      return false;
    return img.constScanLine(y)[x] < 128;
  }
  // A word clipped on the page leaves an end of its box without ink.
  static QString tinta(const Palavra &p, const QImage &img) {
    const int y0 = int(std::floor(px(p.Caixa.top()))),
              y1 = int(std::ceil(px(p.Caixa.bottom())));
    const double x0 = px(p.Caixa.left()), x1 = px(p.Caixa.right());
    const double faixa = std::max(1.5, 0.3 * (y1 - y0));
    if (x1 - x0 < 2 * faixa)
      return {};
    auto temTinta = [&](double de, double ate) {
      for (int x = int(std::floor(de)); x <= int(std::ceil(ate)); ++x)
        for (int y = y0; y <= y1; ++y)
          if (escuro(img, x, y))
            return true;
      return false;
    };
    // Rotated words keep their box; the ink is at either end.
    if (!temTinta(x0 - 0.5, x0 + faixa))
      return QStringLiteral("cortado (início sem tinta)");
    // (A visible cut's mark is told as a cut already.)
    if (!p.Texto.endsWith(QChar(0x2026)) && !temTinta(x1 - faixa, x1 + 0.5))
      return QStringLiteral("cortado (fim sem tinta)");
    return {};
  }
  // A ruled line through a word: a column dark from above to below the
  // word's box, or a row dark across the word and past the text it belongs
  // to (an underline or strike-out stays within its text).
  QString regua(size_t indice, const QImage &img) const {
    const Palavra &p = Palavras[indice];
    const int y0 = int(std::floor(px(p.Caixa.top()))),
              y1 = int(std::ceil(px(p.Caixa.bottom())));
    const int x0 = int(std::floor(px(p.Caixa.left()))),
              x1 = int(std::ceil(px(p.Caixa.right())));
    for (int x = x0 + 2; x <= x1 - 2; ++x) {
      bool toda = true;
      for (int y = y0 - 2; y <= y1 + 2 && toda; ++y)
        toda = escuro(img, x, y);
      if (toda)
        return QStringLiteral("cruzado por uma linha vertical");
    }
    const int h = y1 - y0;
    for (int y = y0 + h / 5; y <= y1 - h / 5; ++y) {
      bool toda = true;
      for (int x = x0 + 1; x <= x1 - 1 && toda; ++x)
        toda = escuro(img, x, y);
      if (!toda)
        continue;
      int a = x0, b = x1;
      while (escuro(img, a - 1, y))
        --a;
      while (escuro(img, b + 1, y))
        ++b;
      // The text the word belongs to: words on its line with small gaps.
      double g0 = p.Caixa.left(), g1 = p.Caixa.right();
      for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (const Palavra &q : Palavras) {
          if (q.Pagina != p.Pagina || q.Caixa.bottom() < p.Caixa.top() + 1 ||
              q.Caixa.top() > p.Caixa.bottom() - 1)
            continue;
          const double folga = q.Caixa.height();
          if (q.Caixa.right() >= g0 - folga && q.Caixa.left() < g0)
            g0 = q.Caixa.left(), cresceu = true;
          if (q.Caixa.left() <= g1 + folga && q.Caixa.right() > g1)
            g1 = q.Caixa.right(), cresceu = true;
        }
      }
      if (a < px(g0) - 3 || b > px(g1) + 3)
        return QStringLiteral("cruzado por uma linha horizontal");
    }
    return {};
  }
};
