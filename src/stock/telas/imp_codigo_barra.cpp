/*
 * Prints label rows in two passes: `PrepararPaginas` decides which band goes on which page and at
 * what height, and `PintarFolha` later draws one page from that plan. The plan holds indexes into
 * `Linhas`, so the rows and the sheet layout must not change between the two. `PintarBanda` draws
 * a single label and keeps no state, which lets it be used without a report object. Texts that did
 * not fit are gathered in `NaoImpressos` while painting, so that list is complete only once the
 * pages have been drawn.
 */
#include "stock/telas/imp_codigo_barra.h"

#include <QFontMetricsF>
#include <QPainter>

#include "printing/regras/codigo_barras.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/texto_celula.h"

namespace {

using RegrasEtiquetas::TElementoEtiqueta;

// Barcodes keep a quiet zone of 1 mm on each side.
constexpr double kMargemBarras = 96.0 / 25.4;

// A label's text kept within its own box: wrapped (memos), shrunk or cut
// visibly, so it never prints over the next sticker; codes and prices are
// never cut. False when such a text did not fit.
bool pintarTextoEtiqueta(QPainter& pintor, const TElementoEtiqueta& e, const QRectF& r, const QString& texto,
                         TConteudoCelula conteudo = TConteudoCelula::Automatico) {
  // Nothing to print counts as fitting, so blank fields are not reported.
  if (texto.isEmpty()) return true;
  // The matching restore undoes the pen and the turn below; without it the following elements
  // would be drawn upside down.
  pintor.save();
  pintor.setPen(Qt::black);
  const QFont fonte = FonteRelatorio(QStringLiteral("Arial"), std::max(1.0, e.Pontos));
  const Qt::Alignment alinhamento = (e.Direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
  const bool memo = e.Tipo == RegrasEtiquetas::TTipoElementoEtiqueta::Memo;
  TTextoCelula t;
  if (e.Girado) {
    // Upside down, turned about the text's own box.
    pintor.translate(r.center());
    pintor.rotate(180);
    // With the origin moved to the centre, the box is given relative to it and the turned text
    // covers the same area. A 100x40 box at (10, 20) has its centre at (60, 40) and is passed as
    // (-50, -20, 100, 40).
    t = TextoNaCelula(pintor, QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()), texto, fonte, alinhamento,
                      conteudo, memo);
  } else {
    t = TextoNaCelula(pintor, r, texto, fonte, alinhamento, conteudo, memo);
  }
  pintor.restore();
  return t.Cabe;
}

}  // namespace

TImpCodigoBarra::TImpCodigoBarra(RegrasEtiquetas::TFolhaEtiqueta folha, std::vector<QMap<QString, QString>> linhas,
                                 QWidget* parent)
    : TRelatorio(parent), Folha(std::move(folha)), Linhas(std::move(linhas)) {
  // Reads the member `Folha`, because the parameter `folha` has already been moved from.
  setObjectName(Folha.Nome);
  // A sheet without a height of its own keeps the report's paper size; otherwise the page is 210
  // mm wide and as high as the sheet says.
  if (Folha.AlturaPaginaMm > 0)
    TamanhoPapel = QPageSize(QSizeF(210, Folha.AlturaPaginaMm), QPageSize::Millimeter);
}

void TImpCodigoBarra::PintarBanda(QPainter& pintor, const RegrasEtiquetas::TFolhaEtiqueta& folha,
                                  const QMap<QString, QString>& linha, const QPointF& origem,
                                  QStringList* naoImpressos) {
  // Each text is listed once however many labels repeat it, and a null list turns reporting off.
  auto faltou = [naoImpressos](const QString& texto) {
    if (naoImpressos && !naoImpressos->contains(texto)) *naoImpressos << texto;
  };
  for (const TElementoEtiqueta& e : folha.Elementos) {
    if (!e.Visivel) continue;
    // Leaves out an element tied to a description the row does not have. Rows are keyed by
    // lower-case column names, hence the `toLower()` on both lookups; a missing key reads as
    // empty.
    if (!e.OcultoSemDescricao.isEmpty() && linha.value(e.OcultoSemDescricao.toLower()).trimmed().isEmpty()) continue;
    const QRectF r(origem.x() + e.Left, origem.y() + e.Top, e.Width, e.Height);
    const QString valor = linha.value(e.Campo.toLower());
    if (e.Tipo == RegrasEtiquetas::TTipoElementoEtiqueta::Barras) {
      const QString codigo = valor.trimmed();
      if (codigo.isEmpty()) continue;
      const QString elementos = e.I25 ? CodigoBarras::ElementosI25(codigo) : CodigoBarras::ElementosCode39(codigo);
      // No elements means the encoder could not carry the code. It is then drawn as text through a
      // copy of the element, since the layout is shared by all labels, and reported if even the
      // text does not fit.
      if (elementos.isEmpty()) {
        TElementoEtiqueta texto = e;
        texto.Tipo = RegrasEtiquetas::TTipoElementoEtiqueta::Texto;
        if (!pintarTextoEtiqueta(pintor, texto, r, codigo, TConteudoCelula::Inteiro)) faltou(codigo);
        continue;
      }
      // The quiet zone is taken from inside the box: 96 / 25.4 is about 3.78 units a side, so a
      // box 100 wide leaves about 92.4 for the bars.
      CodigoBarras::PintarBarras(pintor, r.adjusted(kMargemBarras, 0, -kMargemBarras, 0), elementos);
      continue;
    }
    const QString texto = RegrasEtiquetas::TextoElemento(e, valor);
    if (!pintarTextoEtiqueta(pintor, e, r, texto)) faltou(texto);
  }
}

int TImpCodigoBarra::PrepararPaginas(QPainter&) {
  m_paginas.clear();
  const QSize folha = TamanhoFolha(TamanhoPapel, Orientacao);
  // The lowest y a band may reach. Negative footer and gap heights count as zero, and a band is at
  // least 1 high, so y grows with each row.
  const int limite = folha.height() - Folha.MargemInferior - std::max(0, Folha.AlturaRodape);
  const int banda = std::max(1, Folha.AlturaBanda), entre = std::max(0, Folha.AlturaEntreLinhas);
  std::vector<TBandaPosta> pagina;
  int y = Folha.MargemTopo;
  for (int i = 0; i < int(Linhas.size()); ++i) {
    // Breaks only when the page already holds something, so a band taller than the page still gets
    // a page instead of leaving empty ones. With top 40, band 100, gap 10 and limit 270, rows land
    // at 40 and 150; the third would end at 360 and starts a new page at 40.
    if (!pagina.empty() && y + banda > limite) {
      m_paginas.push_back(std::move(pagina));
      pagina.clear();
      y = Folha.MargemTopo;
    }
    pagina.push_back({i, y});
    y += banda;
    // The gap band is placed only if it fits whole, and it also follows the last row. When it does
    // not fit, y stays put and the next row opens a new page.
    if (entre > 0 && y + entre <= limite) {
      pagina.push_back({-1, y});
      y += entre;
    }
  }
  // The last page is added even when empty, so a report without rows still has one blank page.
  m_paginas.push_back(std::move(pagina));
  return int(m_paginas.size());
}

void TImpCodigoBarra::PintarFolha(QPainter& pintor, int pagina) {
  if (pagina < 0 || pagina >= int(m_paginas.size())) return;
  for (const TBandaPosta& b : m_paginas[size_t(pagina)]) {
    // Index -1 marks the band between rows, which is drawn only when the sheet has a text for it;
    // its height is used up either way.
    if (b.Linha >= 0) {
      PintarBanda(pintor, Folha, Linhas[size_t(b.Linha)], QPointF(Folha.MargemEsquerda, b.Y), &NaoImpressos);
    } else if (!Folha.TextoEntreLinhas.trimmed().isEmpty()) {
      pintor.save();
      pintor.setPen(Qt::black);
      TextoNaCelula(pintor, QRectF(Folha.MargemEsquerda, b.Y, Folha.LarguraBanda, std::max(1, Folha.AlturaEntreLinhas)),
                    Folha.TextoEntreLinhas, FonteRelatorio(QStringLiteral("Arial"), 7), Qt::AlignLeft | Qt::AlignTop,
                    TConteudoCelula::Texto, false);
      pintor.restore();
    }
  }
}
