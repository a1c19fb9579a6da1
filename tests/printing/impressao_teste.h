// A printing test: the system's printing kept in the test's own folder, no
// spooler programs to reach, the drawn printer reset before and after.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "support/teste.h"

// Turns a report into words with coordinates: the drawn printer writes a PDF, pdftotext lists its
// words, and each becomes a record with page, box and text that Contar and Achar search by exact
// match. The printer, print folder and program names are shared by the whole process, so SetUp
// redirects them after the base fixture is ready and TearDown puts the names back before the base
// one goes. A fixture built on this one has to call both.
class TesteImpressao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    SistemaImpressao::DefinirPasta(Pasta());
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    ImpressoraDesenho().Reiniciar();
  }
  // A word of a printed page, in points from the page's top-left corner.
  struct PalavraPdf {
    int pagina;
    double x0, y0, x1, y1;
    QString texto;
  };
  // Prints to PDF in the test's folder and reads the words back.
  std::vector<PalavraPdf> Imprimir(TRelatorio& relatorio, const QString& nome, int* paginas = nullptr) {
    const QString pdf = Pasta() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    // A failed print is recorded but does not stop here; the reading goes on, so later checks on
    // the words may fail too.
    EXPECT_TRUE(relatorio.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    if (paginas) *paginas = ImpressoraDesenho().Paginas();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PalavraPdf> r;
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The piece before the first "<page " is only the document's head, so the loop starts at 1 and
    // f is also the page number.
    const QStringList folhas = html.split(QStringLiteral("<page "));
    for (int f = 1; f < folhas.size(); ++f)
      for (auto it = palavra.globalMatch(folhas[f]); it.hasNext();) {
        const auto m = it.next();
        r.push_back({f, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"))});
      }
    return r;
  }
  // Compares whole words: pdftotext splits at blanks, so a phrase of two words gives 0.
  static int Contar(const std::vector<PalavraPdf>& w, int pagina, const QString& texto) {
    return int(std::count_if(w.begin(), w.end(),
                             [&](const PalavraPdf& p) { return p.pagina == pagina && p.texto == texto; }));
  }
  // Points into w, so the list must outlive the result and stay unchanged; null when the page
  // lacks the word.
  static const PalavraPdf* Achar(const std::vector<PalavraPdf>& w, int pagina, const QString& texto) {
    for (const auto& p : w)
      if (p.pagina == pagina && p.texto == texto) return &p;
    return nullptr;
  }

  void TearDown() override {
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
    TesteComBanco::TearDown();
  }
};
