/*
 * Turns a collection form into a list of blocks, measures them against the page and paints them.
 * Montar in each derived form builds the blocks from its public fields; PrepararPaginas then fixes
 * the column widths and block heights and deals the block indexes out to pages, and PintarFolha
 * draws one of those pages. Both passes share Celulas, TextoCelula, Fonte and ConteudoCelula, so
 * what is measured is what is painted. PrepararPaginas has to run before PintarFolha, for a page
 * of the same size, and again after a field changes, since painting works from the stored blocks,
 * pages and widths.
 */
#include "finance/telas/carta_cobranca.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <array>
#include <cmath>

#include "printing/regras/layout_relatorio.h"
#include "printing/regras/texto_celula.h"

#include "shared/rotinas_numero.h"

// Both are QPointer, so they turn null by themselves when the form they point to is destroyed.
QPointer<TCartaCobranca> CartaCobranca;
QPointer<TFormularioParcelamento> FormularioParcelamento;

namespace {
constexpr double kMargemCarta = 53;  // report units (14 mm)
constexpr double kFonteCarta = 10;
constexpr double kFolgaCelulaCarta = 3;  // a cell's text from its rules
// Shares of the free width taken by the text columns: bank/form and cheque;
// document, due date and value take what their longest text needs.
constexpr int kColunasCarta = 5;
// True marks a column measured by its longest text and kept on one line; false marks one that
// wraps. The order is that of the cells Tabela writes, and PrepararPaginas halves the free width,
// so it counts on exactly two false entries.
const bool kColunaInteiraCarta[kColunasCarta] = {true, false, false, true, true};

QFont fonteCarta(bool negrito, double tamanho = kFonteCarta) { return FonteRelatorio(QStringLiteral("Arial"), tamanho, negrito); }

}  // namespace

TFormularioCobranca::TFormularioCobranca(QWidget* parent) : TRelatorio(parent) { hide(); }

// Rounds once, after adding, so binary residue does not reach the printed total: 0.1 + 0.2 is held
// as 0.30000000000000004 and comes back as 0.3. An empty list gives 0.
double TFormularioCobranca::Soma(const std::vector<TLinhaFormularioCobranca>& linhas) {
  double t = 0;
  for (const auto& l : linhas) t += l.Valor;
  return std::round(t * 100.0) / 100.0;
}

// Reads the blocks stored by PrepararPaginas, so the list is empty before the first layout. A page
// break adds nothing, having no texts.
QStringList TFormularioCobranca::TextosImpressos() const {
  QStringList t;
  for (const Bloco& b : m_blocos) t << b.Textos;
  return t;
}

// Heading and total are written even when there are no rows. The total block has two cells, not
// five: cell 0 is the label and cell 1 the sum, which is why the other methods treat cell 1 of a
// Total as the value column.
std::vector<TFormularioCobranca::Bloco> TFormularioCobranca::Tabela(
    const std::vector<TLinhaFormularioCobranca>& linhas, const QStringList& cabecalho, const QString& rotuloTotal) {
  std::vector<Bloco> b;
  b.push_back({Papel::Cabecalho, cabecalho});
  for (const auto& l : linhas)
    b.push_back({Papel::Linha,
                 {l.Documento, l.Banco, l.Cheque, l.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                  RotinasNumero::TextoAgrupado(l.Valor, 2, 14)}});
  b.push_back({Papel::Total, {rotuloTotal, RotinasNumero::TextoAgrupado(Soma(linhas), 2, 14)}});
  return b;
}

QFont TFormularioCobranca::Fonte(const Bloco& b) {
  return fonteCarta(b.Tipo != Papel::Texto && b.Tipo != Papel::Linha,
                    b.Tipo == Papel::Titulo ? kFonteCarta + 4 : kFonteCarta);
}

// Gives the cells in the order of their index, the same index TextoCelula and ConteudoCelula take.
// While measuring, y is 0 and b.Altura is still provisional, so just the widths count then;
// m_largura and m_colunas must be set before the call.
std::vector<QRectF> TFormularioCobranca::Celulas(const Bloco& b, double y) const {
  std::vector<QRectF> r;
  switch (b.Tipo) {
    case Papel::Cabecalho:
    case Papel::Linha: {
      double x = kMargemCarta;
      for (double w : m_colunas) {
        r.emplace_back(x, y, w, b.Altura);
        x += w;
      }
      break;
    }
    case Papel::Total: {
      // The sum takes the width of the last table column, so it stands right under the values, and
      // the label gets all the rest.
      const double valor = m_colunas.empty() ? m_largura / 4 : m_colunas.back();
      r.emplace_back(kMargemCarta, y, m_largura - valor, b.Altura);
      r.emplace_back(kMargemCarta + m_largura - valor, y, valor, b.Altura);
      break;
    }
    case Papel::Assinatura: {
      const double w = m_largura / double(qMax(1, int(b.Textos.size())));
      // The top 22 units of a signature block are kept for the line, which PintarFolha draws at y
      // + 20. The names share the width equally: two on a width of 600 get 300 each.
      for (int c = 0; c < int(b.Textos.size()); ++c) r.emplace_back(kMargemCarta + c * w, y + 22, w, b.Altura - 22);
      break;
    }
    case Papel::Quebra:
      break;
    default:
      r.emplace_back(kMargemCarta, y, m_largura, b.Altura);
  }
  return r;
}

// Free text blocks have a single cell, so their parts become lines of one text. The other blocks
// pick by index, and value() yields an empty string for an index past the end.
QString TFormularioCobranca::TextoCelula(const Bloco& b, int celula) {
  switch (b.Tipo) {
    case Papel::Texto:
    case Papel::Negrito:
    case Papel::Titulo:
      return b.Textos.join(QLatin1Char('\n'));
    default:
      return b.Textos.value(celula);
  }
}

// Headings fall through to Texto even over the value columns, so a long heading wraps instead of
// widening its column.
TConteudoCelula TFormularioCobranca::ConteudoCelula(const Bloco& b, int celula) {
  if (b.Tipo == Papel::Linha && celula < kColunasCarta && kColunaInteiraCarta[celula]) return TConteudoCelula::Inteiro;
  if (b.Tipo == Papel::Total && celula == 1) return TConteudoCelula::Inteiro;
  return TConteudoCelula::Texto;
}

Qt::Alignment TFormularioCobranca::AlinhamentoCelula(const Bloco& b, int celula) {
  switch (b.Tipo) {
    case Papel::Titulo:
    case Papel::Assinatura:
      return Qt::AlignHCenter;
    case Papel::Cabecalho:
    case Papel::Linha:
      // The value column is right-aligned in headings and rows alike; both cells of a total are
      // too, which puts its label beside the sum.
      return (celula == kColunasCarta - 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    case Papel::Total:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Rebuilds the whole layout from the current fields and returns the page count, which is at least
// 1 even when Montar gives no blocks. NaoImpressos is emptied here and filled again while the
// pages are painted.
int TFormularioCobranca::PrepararPaginas(QPainter& pintor) {
  const QPaintDevice* d = pintor.device();
  m_largura = d->width() - 2 * kMargemCarta;
  const double altura = d->height() - 2 * kMargemCarta;
  m_blocos = Montar();
  NaoImpressos.clear();
  // The columns: the value columns as wide as their longest text (the
  // headings may wrap), the text columns sharing what is left.
  std::array<double, kColunasCarta> precisa{};
  for (const Bloco& b : m_blocos) {
    if (b.Tipo != Papel::Linha && b.Tipo != Papel::Total) continue;
    const QFont f = Fonte(b);
    for (int c = 0; c < kColunasCarta; ++c) {
      // Cell 1 of a total counts towards the last column and its label towards none. The sum has
      // to be measured as well, because it can be longer than any row: 600 + 600 gives 1200.
      const int celula = b.Tipo == Papel::Total ? (c == kColunasCarta - 1 ? 1 : -1) : c;
      if (celula < 0 || ConteudoCelula(b, celula) != TConteudoCelula::Inteiro) continue;
      // Room for the margin on both sides plus one spare unit: a text 50 wide asks for 50 + 6 + 1
      // = 57.
      precisa[size_t(c)] =
          std::max(precisa[size_t(c)], LarguraTextoCelula(b.Textos.value(celula), f, d) + 2 * kFolgaCelulaCarta + 1);
    }
  }
  double fixas = 0;
  for (int c = 0; c < kColunasCarta; ++c)
    if (kColunaInteiraCarta[c]) fixas += std::max(precisa[size_t(c)], m_largura * 0.12);
  // Each value column gets at least 12% of the width and the text columns share what remains. With
  // a width of 700 and short values, the three take 84 each, 252 in all, and the other 448 become
  // two columns of 224.
  const double livre = std::max(m_largura * 0.2, m_largura - fixas);
  m_colunas.clear();
  for (int c = 0; c < kColunasCarta; ++c)
    m_colunas.push_back(kColunaInteiraCarta[c] ? std::max(precisa[size_t(c)], m_largura * 0.12) : livre / 2);

  m_paginas.assign(1, {});
  // The picture's slot on the first page, 58 units high plus a gap of 5. PintarFolha moves down by
  // the same 63, so the two numbers must change together.
  double usado = Imagem.isNull() ? 0 : 63;
  for (size_t i = 0; i < m_blocos.size(); ++i) {
    Bloco& b = m_blocos[i];
    const QFont f = Fonte(b);
    const QFontMetricsF m(f, d);
    b.Altura = b.Tipo == Papel::Quebra ? 0 : m.height() + 4;
    // Celulas subtracts 22 from a signature's height; starting at 22 gives cells of height zero
    // there instead of a negative one.
    if (b.Tipo == Papel::Assinatura) b.Altura = 22;
    // Each block as tall as its tallest cell at the full size: free texts
    // wrap (the table's rows grow), values keep one line.
    int n = 0;
    for (const QRectF& celula : Celulas(b, 0)) {
      const QString texto = TextoCelula(b, n);
      // Wraps at the width PintarFolha leaves inside the cell, with the margin off both sides. A
      // different inset here would make the measured line count disagree with the painted one.
      const int linhas = ConteudoCelula(b, n) == TConteudoCelula::Inteiro
                             ? 1
                             : int(QuebrarTextoCelula(texto, f, celula.width() - 2 * kFolgaCelulaCarta, d).size());
      // Room around the text: the signature line above, a paragraph's gap.
      double base = 4;
      if (b.Tipo == Papel::Assinatura) base = 30;
      if (b.Tipo == Papel::Texto || b.Tipo == Papel::Negrito || b.Tipo == Papel::Titulo) base = 6;
      // The tallest cell sets the height. Three lines of a free text, with a font height of 12 and
      // a spacing of 14, need 12 + 2 * 14 + 6 = 46.
      b.Altura = std::max(b.Altura, m.height() + (linhas - 1) * m.lineSpacing() + base);
      ++n;
    }
    // A page that is still empty takes its block whatever the height, so an oversized block does
    // not leave a blank page before it. Otherwise, with 1000 available and 980 used, a block of 30
    // opens a new page. A Quebra forces one too and lands on it with height 0.
    if (!m_paginas.back().empty() && (usado + b.Altura > altura || b.Tipo == Papel::Quebra)) {
      m_paginas.emplace_back();
      usado = 0;
    }
    m_paginas.back().push_back(i);
    usado += b.Altura;
  }
  return int(m_paginas.size());
}

void TFormularioCobranca::PintarFolha(QPainter& pintor, int pagina) {
  // A page number outside the last layout draws nothing.
  if (pagina < 0 || pagina >= int(m_paginas.size())) return;
  pintor.save();
  pintor.setPen(Qt::black);
  double y = kMargemCarta;
  if (pagina == 0 && !Imagem.isNull()) {
    // The picture is fitted into 186 by 58 with its proportions kept: 400 by 100 is drawn as 186
    // by 46.5. The full slot is used up even when the picture is lower.
    pintor.drawPixmap(QRectF(QPointF(kMargemCarta, y), QSizeF(Imagem.size()).scaled(QSizeF(186, 58), Qt::KeepAspectRatio)),
                      Imagem, QRectF(Imagem.rect()));
    y += 63;
  }
  for (size_t i : m_paginas[size_t(pagina)]) {
    const Bloco& b = m_blocos[i];
    const std::vector<QRectF> celulas = Celulas(b, y);
    for (int c = 0; c < int(celulas.size()); ++c) {
      const QRectF& r = celulas[size_t(c)];
      if (b.Tipo == Papel::Cabecalho || b.Tipo == Papel::Linha) pintor.drawRect(r);
      if (b.Tipo == Papel::Assinatura)
        pintor.drawLine(QPointF(r.left() + 10, y + 20), QPointF(r.right() - 10, y + 20));
      const QRectF dentro = r.adjusted(kFolgaCelulaCarta, b.Tipo == Papel::Linha || b.Tipo == Papel::Cabecalho ? 1 : 0,
                                       -kFolgaCelulaCarta, 0);
      const TTextoCelula t = TextoNaCelula(pintor, dentro, TextoCelula(b, c), Fonte(b), AlinhamentoCelula(b, c),
                                           ConteudoCelula(b, c));
      // Texts that do not fit are gathered for the caller, each once, so painting a page again
      // adds no duplicates.
      if (!t.Cabe && !NaoImpressos.contains(TextoCelula(b, c))) NaoImpressos << TextoCelula(b, c);
    }
    if (b.Tipo == Papel::Total) {
      pintor.drawLine(QPointF(kMargemCarta, y), QPointF(kMargemCarta + m_largura, y));
      pintor.drawLine(QPointF(kMargemCarta, y + b.Altura), QPointF(kMargemCarta + m_largura, y + b.Altura));
    }
    y += b.Altura;
  }
  pintor.restore();
}

// --- the dunning letter ------------------------------------------------------------------

TCartaCobranca::TCartaCobranca(QWidget* parent) : TFormularioCobranca(parent) {
  setObjectName(QStringLiteral("CartaCobranca"));
}

std::vector<TFormularioCobranca::Bloco> TCartaCobranca::Montar() const {
  std::vector<Bloco> b;
  for (const TDestinatarioCarta& d : Destinatarios) {
    // The break goes before every letter but the first, so no blank page trails the run. The table
    // takes d.Linhas, so the inherited Linhas and TotalReceber play no part in a letter.
    if (!b.empty()) b.push_back({Papel::Quebra, {}});
    b.push_back({Papel::Titulo, {QStringLiteral("Cobrança Extra Judicial")}});
    b.push_back({Papel::Negrito, {QrTipoCarta}});
    b.push_back({Papel::Texto, {QrData}});
    b.push_back({Papel::Texto, {QStringLiteral("Prezado(a) Senhor(a):"), d.QrDevedor}});
    // An empty text block would still take the height of a line, so a blank address or first text
    // is left out altogether.
    if (!d.QrEndereco.isEmpty()) b.push_back({Papel::Texto, {d.QrEndereco}});
    if (!QrTexto1.isEmpty()) b.push_back({Papel::Texto, {QrTexto1}});
    if (ComTabela)
      for (Bloco& t : Tabela(d.Linhas,
                             {QStringLiteral("Documento"), QStringLiteral("Forma de Pagamento"),
                              QStringLiteral("Chq / Banco / Agência / Cartão"), QStringLiteral("Vencimento"),
                              QStringLiteral("Valor R$")},
                             QStringLiteral("Total:")))
        b.push_back(std::move(t));
    b.push_back({Papel::Texto, {QrTexto2}});
    b.push_back({Papel::Texto,
                 {QStringLiteral("Remetente: ") + QrRemetente, QStringLiteral("END: ") + QrEnderecoRemetente, QrCidade,
                  QStringLiteral("CEP: ") + QrCep, QStringLiteral("TELEFONE: ") + QrTelefone,
                  QStringLiteral("E-EMAIL: ") + QrEmail}});
  }
  return b;
}

// --- the debt-composition instrument ---------------------------------------------------------

TFormularioParcelamento::TFormularioParcelamento(QWidget* parent) : TFormularioCobranca(parent) {
  setObjectName(QStringLiteral("FormularioParcelamento"));
}

std::vector<TFormularioCobranca::Bloco> TFormularioParcelamento::Montar() const {
  std::vector<Bloco> b;
  // The helpers append to b by reference, so the order of the calls below is the order on paper.
  // Item numbers are plain text: clauses 5 and 7 cite items 4 and 4.1, so renumbering means
  // changing those sentences as well.
  const auto texto = [&b](const QString& t) { b.push_back({Papel::Texto, {t}}); };
  const auto item = [&b](const char* t) { b.push_back({Papel::Negrito, {QString::fromUtf8(t)}}); };
  b.push_back({Papel::Titulo, {Titulo}});
  item("1 - Credor:");
  texto(QrCredor + QStringLiteral("   END: ") + QrEnderecoCredor + QStringLiteral("   CNPJ: ") + QrCnpjCredor);
  item("2 - Devedor:");
  texto(QrDevedor + QStringLiteral("   END: ") + QrEnderecoDevedor + QStringLiteral("   CNPJ: ") + QrCnpjDevedor);
  item("3 - Origem do Débito:");
  texto(QrOrigemDebito);
  item("4 - Condições de Pagamento:");
  for (Bloco& t : Tabela(Linhas, {QStringLiteral("Documento"), QStringLiteral("Banco"), QStringLiteral("Cheque"),
                          QStringLiteral("Vencimento"), QStringLiteral("Valor R$")},
                         QStringLiteral("4.1 - Total:")))
    b.push_back(std::move(t));
  item("5 - Confissão da Dívida");
  texto(QStringLiteral("O(s) Devedor(es), sem ânimo de novação, confessa(m) dever ao Credor a quantia indicada no item "
                       "4.1, resultante das obrigações descritas no item 4, já incluídos os encargos moratórios, e "
                       "sujeita(m)-se, em caso de não pagamento, às sanções dos artigos 580 e 585, incisos I e II, do "
                       "Código de Processo Civil."));
  item("6 - Pagamento do Principal e Encargos");
  texto(QrPagamento);
  item("7 - Vencimento Antecipado:");
  texto(QStringLiteral("7.1 - O Credor poderá considerar antecipadamente vencida toda a dívida do item 4.1, "
                       "independentemente de aviso ou notificação, se o(s) Devedor(es) deixar(em) de cumprir "
                       "qualquer obrigação aqui assumida, sofrer(em) protesto de título ou se o devedor principal "
                       "requerer concordata. 7.2 - Também quando ocorrer fato que afete as garantias ou os direitos "
                       "de crédito do Credor."));
  item("8 - Atraso:");
  texto(QStringLiteral("Se houver atraso, o(s) Devedor(es) pagará(ão) juros moratórios de 12% (doze por cento) ao ano "
                       "e multa de 2% (dois por cento)."));
  item("9 - Foro");
  texto(QStringLiteral("Fica eleito o foro da comarca da sede do Credor para dirimir as questões deste instrumento, "
                       "podendo o Credor optar pelo foro do domicílio do(s) Devedor(es)."));
  texto(QrData);
  // The line break keeps each name above its role in one cell; the witnesses need a block of their
  // own to get a second row of lines.
  b.push_back({Papel::Assinatura, {QrAssCredor + QStringLiteral("\nCredor"), QrAssDevedor + QStringLiteral("\nDevedor")}});
  b.push_back({Papel::Assinatura, {QStringLiteral("Testemunhas"), QStringLiteral("Testemunhas")}});
  return b;
}
