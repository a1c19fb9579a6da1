/*
 * Reads a report layout from its text form, lays it out over rows of data and paints the resulting
 * pages. LerLayoutRelatorio and GravarLayoutRelatorio share the name tables, so a word added there
 * is both read and written. TMotorRelatorio works in two steps that must run in order: Preparar
 * resolves the texts, grows bands and places fields on pages held in Estado, then Pintar draws one
 * of those pages. Page numbers are filled in at painting, because the total is known only when the
 * last page is laid out. PrepararLayout runs both steps and returns painted sheets.
 */
#include "printing/regras/layout_relatorio.h"

#include <QDate>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "printing/regras/texto_celula.h"

TCampoRelatorio CampoRelatorio(TipoCampoRelatorio tipo, int left, int top, int width, const QString& texto,
                               const QString& campo, bool negrito) {
  TCampoRelatorio c;
  c.Tipo = tipo;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  // The same height LerLayoutRelatorio assumes for a field that gives none.
  c.Height = 16;
  c.Texto = texto;
  c.Campo = campo;
  c.Negrito = negrito;
  return c;
}

TCampoRelatorio RotuloRelatorio(int left, int top, int width, const QString& texto, double tamanho, bool negrito,
                                Qt::Alignment alinhamento) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Rotulo, left, top, width, texto, QString(), negrito);
  c.Tamanho = tamanho;
  c.Alinhamento = alinhamento;
  return c;
}

namespace {

TCampoRelatorio linhaLayoutRelatorio(TFormaLinha forma, int left, int top, int width, int height, int espessura) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Linha, left, top, width, QString());
  c.Height = height;
  c.Forma = forma;
  // A thickness below 1 would give bars without area, so the rule would vanish.
  c.Espessura = std::max(1, espessura);
  return c;
}

}  // namespace

TCampoRelatorio LinhaHorizontalRelatorio(int left, int top, int width, int espessura) {
  // The thickness also serves as the height, so the bar fills the field's area from top to bottom.
  return linhaLayoutRelatorio(TFormaLinha::Horizontal, left, top, width, espessura, espessura);
}

TCampoRelatorio LinhaVerticalRelatorio(int left, int top, int height, int espessura) {
  return linhaLayoutRelatorio(TFormaLinha::Vertical, left, top, espessura, height, espessura);
}

TCampoRelatorio MolduraRelatorio(int left, int top, int width, int height, int espessura) {
  return linhaLayoutRelatorio(TFormaLinha::Retangulo, left, top, width, height, espessura);
}

// The name must match in case too, and the first match wins. The pointer leads into Campos, so do
// not hold it while fields are added or removed.
TCampoRelatorio* TBandaRelatorio::Campo(const QString& nome) {
  for (auto& c : Campos)
    if (c.Nome == nome) return &c;
  return nullptr;
}

// Same search as Campo, over the bands: the pointer must not outlive a change to Bandas.
TBandaRelatorio* TLayoutRelatorio::Banda(const QString& nome) {
  for (auto& b : Bandas)
    if (b.Nome == nome) return &b;
  return nullptr;
}

QString TDadosTabelaRelatorio::Valor(const QString& campo) const {
  // Past the last row, or with no rows at all, each field reads as empty.
  if (m_atual >= m_linhas.size()) return {};
  // An exact name comes first, so two columns that differ only in case can both be reached; the
  // search without regard to case is the fallback.
  const int i = m_campos.indexOf(campo, 0);
  const QStringList& linha = m_linhas[m_atual];
  if (i < 0) {
    for (int j = 0; j < m_campos.size(); ++j)
      if (m_campos[j].compare(campo, Qt::CaseInsensitive) == 0) return j < linha.size() ? linha[j] : QString();
    return {};
  }
  // A row may hold fewer values than there are columns; the missing ones read as empty.
  return i < linha.size() ? linha[i] : QString();
}

QFont FonteRelatorio(const QString& nome, double pontos, bool negrito, bool italico) {
  // The trimmed upper-case copy serves the comparison only; a name that is not in the list goes to
  // QFont as it was given.
  const QString n = nome.trimmed().toUpper();
  QString familia = nome;
  if (n == QLatin1String("ARIAL") || n == QLatin1String("MS SANS SERIF") || n.isEmpty())
    familia = QStringLiteral("Liberation Sans");
  else if (n == QLatin1String("MS SERIF") || n == QLatin1String("TIMES NEW ROMAN"))
    familia = QStringLiteral("Liberation Serif");
  else if (n == QLatin1String("COURIER NEW"))
    familia = QStringLiteral("Liberation Mono");
  QFont f(familia);
  // QFont takes no size of zero or less, so 10 points stand in for a size that is not set.
  f.setPointSizeF(pontos > 0 ? pontos : 10);
  f.setBold(negrito);
  f.setItalic(italico);
  // Whole-unit glyph positions would make widths differ between the screen
  // and paper.
  f.setHintingPreference(QFont::PreferNoHinting);
  // With kerning off, letter pairs are not drawn closer together, so a text's width does not
  // depend on which letters meet.
  f.setKerning(false);
  return f;
}

// The mask decides how the value is read: one with "dd" or "yy" means a date, any other a number.
// A value that cannot be read that way comes back unchanged, so the text still prints.
QString AplicarMascara(const QString& valor, const QString& mascara) {
  if (mascara.isEmpty()) return valor;
  const QString m = mascara.toLower();
  if (m.contains(QLatin1String("dd")) || m.contains(QLatin1String("yy"))) {
    // The first ten characters hold the date, which drops a time that follows. ISO is tried before
    // the day-first form.
    QDate d = QDate::fromString(valor.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(valor.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return valor;
    QString formato = mascara;
    // Qt reads "mm" as minutes and "MM" as months, so a mask such as "dd/mm/yyyy" needs the
    // change.
    formato.replace(QLatin1String("mm"), QLatin1String("MM"));
    return d.toString(formato);
  }
  bool ok = false;
  // A value with thousands points, such as "1.234,56", ends up with two points, fails to convert
  // and is returned as it came.
  const double numero = QString(valor).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  if (!ok) return valor;
  const int ponto = mascara.indexOf(QLatin1Char('.'));
  // Characters after the point give the decimals: "0.00" has length 4 and its point at 1, so 4 - 1
  // - 1 = 2.
  const int decimais = ponto < 0 ? 0 : int(mascara.size() - ponto - 1);
  // A comma in the mask asks for thousands grouping, wherever it stands: with "#,##0.00" the value
  // 12345.6 prints as "12.345,60".
  if (mascara.contains(QLatin1Char(','))) {
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(numero, 'f', decimais);
  }
  // The sign is left out while zeros are put in front and comes back at the end: -7.5 with
  // "000.00" goes from "7.50" to "007.50" and ends as "-007,50".
  QString s = QString::number(std::fabs(numero), 'f', decimais);
  // Each character before the point counts as a digit place, whatever the character is.
  const int inteiros = ponto < 0 ? int(mascara.size()) : ponto;
  const int digitos = s.indexOf(QLatin1Char('.')) < 0 ? int(s.size()) : int(s.indexOf(QLatin1Char('.')));
  if (digitos < inteiros) s.prepend(QString(inteiros - digitos, QLatin1Char('0')));
  if (ponto >= 0) s.replace(QLatin1Char('.'), QLatin1Char(','));
  return numero < 0 ? QLatin1Char('-') + s : s;
}

// ---------------------------------------------------------------------------
// The text form

namespace {

// The names must be lower case, because the reader lowers the word before it compares.
const struct {
  const char* nome;
  TipoBandaRelatorio tipo;
} kTiposBanda[] = {{"titulo", TipoBandaRelatorio::Titulo},          {"cabecalho", TipoBandaRelatorio::CabecalhoPagina},
                   {"detalhe", TipoBandaRelatorio::Detalhe},        {"rodapecoluna", TipoBandaRelatorio::RodapeColuna},
                   {"sumario", TipoBandaRelatorio::Sumario},        {"rodape", TipoBandaRelatorio::RodapePagina},
                   {"filha", TipoBandaRelatorio::Filha}};

// Here the name is the first word of a field's line, not a value as it is for bands.
const struct {
  const char* nome;
  TipoCampoRelatorio tipo;
} kTiposCampo[] = {{"rotulo", TipoCampoRelatorio::Rotulo}, {"texto", TipoCampoRelatorio::Texto},
                   {"memo", TipoCampoRelatorio::Memo},     {"imagem", TipoCampoRelatorio::Imagem},
                   {"rico", TipoCampoRelatorio::Rico},     {"sistema", TipoCampoRelatorio::Sistema},
                   {"linha", TipoCampoRelatorio::Linha}};

const struct {
  const char* nome;
  TFormaLinha forma;
} kFormasLinha[] = {{"horizontal", TFormaLinha::Horizontal},
                    {"vertical", TFormaLinha::Vertical},
                    {"retangulo", TFormaLinha::Retangulo}};

const struct {
  const char* nome;
  Qt::Alignment alinhamento;
} kAlinhamentos[] = {{"esquerda", Qt::AlignLeft},
                     {"centro", Qt::AlignHCenter},
                     {"direita", Qt::AlignRight},
                     {"justificado", Qt::AlignJustify}};

// One layout line split up: its bare word in `tipo`, its key=value pairs in `valores`. Both the
// word and the keys are in lower case; the values keep theirs.
struct LinhaLayout {
  QString tipo;
  QMap<QString, QString> valores;
};

// Walks the line once from left to right. For example, banda tipo=detalhe nome="Itens A" gives
// `tipo` "banda" and the values detalhe and Itens A. The line number serves the error texts.
LinhaLayout dividirLinhaLayout(const QString& linha, int numero) {
  LinhaLayout r;
  int i = 0;
  const int n = int(linha.size());
  auto erro = [numero](const QString& texto) {
    return ErroLayoutRelatorio(QStringLiteral("Linha %1 do layout: %2").arg(numero).arg(texto).toStdString());
  };
  while (i < n) {
    while (i < n && linha[i].isSpace()) ++i;
    if (i >= n) break;
    int inicio = i;
    while (i < n && !linha[i].isSpace() && linha[i] != QLatin1Char('=')) ++i;
    const QString chave = linha.mid(inicio, i - inicio).toLower();
    // A word not followed at once by "=" is the line's type, and a second one is an error. So no
    // blank may stand before the "=": in "nome =x" the word "nome" counts as a bare word.
    if (i >= n || linha[i] != QLatin1Char('=')) {
      if (!r.tipo.isEmpty()) throw erro(QStringLiteral("\"") + chave + QStringLiteral("\" sem valor"));
      r.tipo = chave;
      continue;
    }
    ++i;
    QString valor;
    if (i < n && linha[i] == QLatin1Char('"')) {
      ++i;
      while (i < n && linha[i] != QLatin1Char('"')) {
        // A backslash makes the next character plain text, which undoes what aspasLayout writes.
        if (linha[i] == QLatin1Char('\\') && i + 1 < n) ++i;
        valor += linha[i++];
      }
      // A quoted value has to end on its own line, since the text is split into lines first.
      if (i >= n) throw erro(QStringLiteral("aspas sem fim"));
      ++i;
    } else {
      // Without quotes the value ends at the first blank, so texts with spaces need them.
      inicio = i;
      while (i < n && !linha[i].isSpace()) ++i;
      valor = linha.mid(inicio, i - inicio);
    }
    // When a key is repeated, the last value wins.
    r.valores.insert(chave, valor);
  }
  return r;
}

// A missing or empty value gives the default, but a text that is no whole number, such as "12.5",
// stops the reading with the line number instead of misplacing a field.
int inteiroLayout(const LinhaLayout& l, const char* chave, int padrao, int numero) {
  const QString v = l.valores.value(QString::fromLatin1(chave));
  if (v.isEmpty()) return padrao;
  bool ok = false;
  const int r = v.toInt(&ok);
  if (!ok)
    throw ErroLayoutRelatorio(
        QStringLiteral("Linha %1 do layout: %2=%3 não é um número inteiro").arg(numero).arg(chave, v).toStdString());
  return r;
}

// Knows the Portuguese and English names and sizes such as "100x150", width first, in millimetres.
// An unknown name without a measure falls back to A4 and raises no error.
QPageSize papelLayout(const QString& nome) {
  const QString n = nome.toUpper();
  if (n == QLatin1String("A5")) return QPageSize(QPageSize::A5);
  if (n == QLatin1String("CARTA") || n == QLatin1String("LETTER")) return QPageSize(QPageSize::Letter);
  if (n == QLatin1String("OFICIO") || n == QLatin1String("LEGAL")) return QPageSize(QPageSize::Legal);
  // The name is already in upper case, so "x" and "X" both separate the measures.
  const QStringList mm = n.split(QLatin1Char('X'));
  if (mm.size() == 2) return QPageSize(QSizeF(mm[0].toDouble(), mm[1].toDouble()), QPageSize::Millimeter);
  return QPageSize(QPageSize::A4);
}

// Counterpart of papelLayout: each name returned here is one it reads, and papers without a name
// are written by their millimetres.
QString nomePapel(const QPageSize& p) {
  switch (p.id()) {
    case QPageSize::A4:
      return QStringLiteral("A4");
    case QPageSize::A5:
      return QStringLiteral("A5");
    case QPageSize::Letter:
      return QStringLiteral("Carta");
    case QPageSize::Legal:
      return QStringLiteral("Oficio");
    default: {
      const QSizeF s = p.size(QPageSize::Millimeter);
      return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
  }
}

QString aspasLayout(const QString& v) {
  QString r = v;
  // Backslashes are doubled before quotes are marked; the other way round, the backslashes put
  // before the quotes would be doubled as well.
  r.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

}  // namespace

// Lines are taken in order and the order carries meaning: the "relatorio" line must precede bands
// and fields, and a field belongs to the last band read. A line that breaks these rules throws
// ErroLayoutRelatorio, so no half-read layout is returned.
TLayoutRelatorio LerLayoutRelatorio(const QString& texto) {
  TLayoutRelatorio layout;
  bool temCabecalho = false;
  int numero = 0;
  for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
    // Counted before blank lines and "#" comments are skipped, so errors name the line as an
    // editor shows it.
    ++numero;
    const QString linha = bruta.trimmed();
    if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
    const LinhaLayout l = dividirLinhaLayout(linha, numero);
    if (l.tipo == QLatin1String("relatorio")) {
      temCabecalho = true;
      layout.Nome = l.valores.value(QStringLiteral("nome"));
      layout.Papel = papelLayout(l.valores.value(QStringLiteral("papel"), QStringLiteral("A4")));
      layout.Orientacao = l.valores.value(QStringLiteral("orientacao")).toLower() == QLatin1String("paisagem")
                              ? QPageLayout::Landscape
                              : QPageLayout::Portrait;
      const QStringList m = l.valores.value(QStringLiteral("margens")).split(QLatin1Char(','), Qt::SkipEmptyParts);
      // Margins are taken as left, top, right, bottom, and only when all four are there;
      // "10,,10,10" gives three parts and leaves the defaults in place.
      if (m.size() == 4) {
        layout.MargemEsquerda = m[0].toInt();
        layout.MargemTopo = m[1].toInt();
        layout.MargemDireita = m[2].toInt();
        layout.MargemInferior = m[3].toInt();
      }
      layout.Fonte = l.valores.value(QStringLiteral("fonte"), layout.Fonte);
      // A size that is no number reads as 0, which FonteRelatorio later turns into 10 points.
      layout.Tamanho = l.valores.value(QStringLiteral("tamanho"), QStringLiteral("10")).toDouble();
      continue;
    }
    if (!temCabecalho)
      throw ErroLayoutRelatorio(QStringLiteral("Linha %1 do layout: falta a linha \"relatorio\"").arg(numero).toStdString());
    if (l.tipo == QLatin1String("banda")) {
      TBandaRelatorio b;
      const QString tipo = l.valores.value(QStringLiteral("tipo")).toLower();
      bool achou = false;
      for (const auto& t : kTiposBanda)
        if (tipo == QLatin1String(t.nome)) b.Tipo = t.tipo, achou = true;
      if (!achou)
        throw ErroLayoutRelatorio(
            QStringLiteral("Linha %1 do layout: banda de tipo \"%2\" desconhecido").arg(numero).arg(tipo).toStdString());
      b.Nome = l.valores.value(QStringLiteral("nome"));
      b.Altura = inteiroLayout(l, "altura", 16, numero);
      b.Conjunto = l.valores.value(QStringLiteral("conjunto"));
      b.AlinharNaBase = l.valores.value(QStringLiteral("nabase")).toUpper() == QLatin1String("S");
      layout.Bandas.push_back(std::move(b));
      continue;
    }
    bool ehCampo = false;
    TCampoRelatorio c;
    for (const auto& t : kTiposCampo)
      if (l.tipo == QLatin1String(t.nome)) c.Tipo = t.tipo, ehCampo = true;
    if (!ehCampo)
      throw ErroLayoutRelatorio(
          QStringLiteral("Linha %1 do layout: \"%2\" desconhecido").arg(numero).arg(l.tipo).toStdString());
    // Without this check, back() below would be called on an empty list.
    if (layout.Bandas.empty())
      throw ErroLayoutRelatorio(QStringLiteral("Linha %1 do layout: campo fora de uma banda").arg(numero).toStdString());
    c.Nome = l.valores.value(QStringLiteral("nome"));
    c.Left = inteiroLayout(l, "left", 0, numero);
    c.Top = inteiroLayout(l, "top", 0, numero);
    c.Width = inteiroLayout(l, "width", 100, numero);
    c.Height = inteiroLayout(l, "height", 16, numero);
    c.Texto = l.valores.value(QStringLiteral("texto"));
    c.Campo = l.valores.value(QStringLiteral("campo"));
    c.Mascara = l.valores.value(QStringLiteral("mascara"));
    c.Imagem = l.valores.value(QStringLiteral("arquivo"));
    c.Fonte = l.valores.value(QStringLiteral("fonte"));
    // A missing size reads as 0, which means the layout's own size when the field is laid out.
    c.Tamanho = l.valores.value(QStringLiteral("tamanho")).toDouble();
    c.Negrito = l.valores.value(QStringLiteral("negrito")).toUpper() == QLatin1String("S");
    c.Italico = l.valores.value(QStringLiteral("italico")).toUpper() == QLatin1String("S");
    if (c.Tipo == TipoCampoRelatorio::Linha) {
      const QString forma = l.valores.value(QStringLiteral("forma"), QStringLiteral("horizontal")).toLower();
      bool achou = false;
      for (const auto& f : kFormasLinha)
        if (forma == QLatin1String(f.nome)) c.Forma = f.forma, achou = true;
      if (!achou)
        throw ErroLayoutRelatorio(
            QStringLiteral("Linha %1 do layout: forma \"%2\" desconhecida").arg(numero).arg(forma).toStdString());
      // A given thickness of 0 or less becomes 1, as in the functions that build line fields in
      // code.
      c.Espessura = std::max(1, inteiroLayout(l, "espessura", 1, numero));
      c.AcompanharBanda = l.valores.value(QStringLiteral("acompanha")).toUpper() == QLatin1String("S");
    }
    const QString alinhamento = l.valores.value(QStringLiteral("alinhamento")).toLower();
    // Unlike the band type and the line shape, an unknown alignment is no error: the field keeps
    // the one it started with.
    for (const auto& a : kAlinhamentos)
      if (alinhamento == QLatin1String(a.nome)) c.Alinhamento = a.alinhamento;
    layout.Bandas.back().Campos.push_back(std::move(c));
  }
  // Reached when the text held nothing but blank lines and comments; any other line would have
  // thrown in the loop.
  if (!temCabecalho) throw ErroLayoutRelatorio("Layout vazio: falta a linha \"relatorio\"");
  return layout;
}

// Writes one line for the report, then each band followed by its fields, the order
// LerLayoutRelatorio needs. Optional values are left out when unset, which the reader takes as
// empty or as its default. Visibility, strike-out and the print hooks have no key and are not
// saved.
QString GravarLayoutRelatorio(const TLayoutRelatorio& layout) {
  QStringList linhas;
  linhas << QStringLiteral("relatorio nome=%1 papel=%2 orientacao=%3 margens=%4,%5,%6,%7 fonte=%8 tamanho=%9")
                .arg(aspasLayout(layout.Nome), nomePapel(layout.Papel),
                     layout.Orientacao == QPageLayout::Landscape ? QStringLiteral("paisagem") : QStringLiteral("retrato"))
                .arg(layout.MargemEsquerda)
                .arg(layout.MargemTopo)
                .arg(layout.MargemDireita)
                .arg(layout.MargemInferior)
                .arg(aspasLayout(layout.Fonte))
                .arg(layout.Tamanho);
  for (const auto& b : layout.Bandas) {
    QString tipo;
    for (const auto& t : kTiposBanda)
      if (t.tipo == b.Tipo) tipo = QString::fromLatin1(t.nome);
    linhas << QStringLiteral("banda tipo=%1 nome=%2 altura=%3").arg(tipo, aspasLayout(b.Nome)).arg(b.Altura) +
                  (b.Conjunto.isEmpty() ? QString() : QStringLiteral(" conjunto=") + aspasLayout(b.Conjunto)) +
                  (b.AlinharNaBase ? QStringLiteral(" nabase=S") : QString());
    for (const auto& c : b.Campos) {
      QString l;
      for (const auto& t : kTiposCampo)
        if (t.tipo == c.Tipo) l = QString::fromLatin1(t.nome);
      l += QStringLiteral(" nome=%1 left=%2 top=%3 width=%4 height=%5")
               .arg(aspasLayout(c.Nome))
               .arg(c.Left)
               .arg(c.Top)
               .arg(c.Width)
               .arg(c.Height);
      const std::pair<const char*, QString> textos[] = {
          {"texto", c.Texto}, {"campo", c.Campo}, {"mascara", c.Mascara}, {"arquivo", c.Imagem}, {"fonte", c.Fonte}};
      // Empty texts are skipped, since a missing key reads back as empty.
      for (const auto& [chave, valor] : textos)
        if (!valor.isEmpty()) l += QLatin1Char(' ') + QLatin1String(chave) + QLatin1Char('=') + aspasLayout(valor);
      if (c.Tamanho > 0) l += QStringLiteral(" tamanho=%1").arg(c.Tamanho);
      if (c.Negrito) l += QStringLiteral(" negrito=S");
      if (c.Italico) l += QStringLiteral(" italico=S");
      if (c.Tipo == TipoCampoRelatorio::Linha) {
        for (const auto& f : kFormasLinha)
          if (f.forma == c.Forma) l += QStringLiteral(" forma=") + QLatin1String(f.nome);
        if (c.Espessura != 1) l += QStringLiteral(" espessura=%1").arg(c.Espessura);
        if (c.AcompanharBanda) l += QStringLiteral(" acompanha=S");
      }
      for (const auto& a : kAlinhamentos)
        if (a.alinhamento == c.Alinhamento && c.Alinhamento != Qt::AlignLeft)
          l += QStringLiteral(" alinhamento=") + QLatin1String(a.nome);
      linhas << l;
    }
  }
  return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---------------------------------------------------------------------------
// Preparing and painting

// One field as it will be painted (the page numbers still to be put in).
struct TDesenhoCampo {
  // Measured from the band's top in `montar`, from the block's top in `bloco`, and from the
  // sheet's corner once `colocar` has placed it.
  QRect Area;
  QString Texto;
  QFont Fonte;
  Qt::Alignment Alinhamento;
  // Set for memo and rich texts, the kinds that may grow their band.
  bool Quebra = false;
  // Tells Pintar to look for the page marks, so other texts are not searched.
  bool Paginado = false;
  QImage Figura;
  TConteudoCelula Conteudo = TConteudoCelula::Automatico;
  QString Nome;
  // Line fields: the bars that make the rule or frame, filled.
  bool Linha = false;
  TFormaLinha Forma = TFormaLinha::Horizontal;
  int Espessura = 1;
  bool Acompanha = false;
};

namespace {

// `resolver` leaves these two marks in the text and Pintar replaces them, so the names tested
// there must stay the same as here.
const QString kMarcaPagina = QStringLiteral("[Pagina]");
const QString kMarcaTotal = QStringLiteral("[TotalPaginas]");

// The filled bars of a line field's area.
std::vector<QRect> barrasLinhaRelatorio(const QRect& a, TFormaLinha forma, int e) {
  switch (forma) {
    case TFormaLinha::Horizontal:
      // The bar is centred in the area: height 5 and thickness 1 put it 2 units below the top.
      return {QRect(a.left(), a.top() + (a.height() - e) / 2, a.width(), e)};
    case TFormaLinha::Vertical:
      return {QRect(a.left() + (a.width() - e) / 2, a.top(), e, a.height())};
    case TFormaLinha::Retangulo:
      // The four bars lie inside the area, so a frame takes no more room than its field; they
      // overlap at the corners, which does not show in solid black.
      return {QRect(a.left(), a.top(), a.width(), e), QRect(a.left(), a.top() + a.height() - e, a.width(), e),
              QRect(a.left(), a.top(), e, a.height()), QRect(a.left() + a.width() - e, a.top(), e, a.height())};
  }
  return {};
}

}  // namespace

struct TMotorRelatorio::Estado {
  // The sheet's size, from which Preparar finds the page's bottom.
  QSize Tamanho;
  std::vector<std::vector<TDesenhoCampo>> Paginas;
  // Pictures by path. Preparar does not empty this, so a file is read once for the engine's life,
  // and one that failed to load is not tried again.
  QHash<QString, QImage> Figuras;
  // Notes on texts that were cut or overlap. Pintar adds to it although it is const, because
  // constness does not reach through the pointer `m`.
  QStringList NaoCouberam;
};

TMotorRelatorio::TMotorRelatorio() : m(std::make_unique<Estado>()) {}
// Defined here, where Estado is complete, because unique_ptr must know the type to delete it.
TMotorRelatorio::~TMotorRelatorio() = default;
int TMotorRelatorio::Paginas() const { return int(m->Paginas.size()); }

// Lays the report out in one pass: opens a page, runs the detail bands over their rows, then
// places the column footer, summary and page footer. Each text is resolved when its band is
// placed, against the row current at that moment. The result is at least 1, since a page is opened
// before any row is read.
int TMotorRelatorio::Preparar(const TLayoutRelatorio& layout, TDadosRelatorio* relatorio,
                              const QMap<QString, QString>& valores, const QMap<QString, TDadosRelatorio*>& conjuntos) {
  // The rows the band being laid out reads: the report's, or the named set
  // of the detail band that runs. Named sets stand on their first row.
  TDadosRelatorio* dados = relatorio;
  for (TDadosRelatorio* c : conjuntos)
    if (c) c->Primeiro();
  // Results of an earlier run are dropped, so one engine can prepare several reports in turn.
  m->Paginas.clear();
  m->NaoCouberam.clear();
  m->Tamanho = TamanhoFolha(layout.Papel, layout.Orientacao);
  // Text is measured on a sheet of the size PrepararLayout paints on, so line breaks found here
  // hold there.
  TFolhaRelatorio medida(m->Tamanho);
  // Taken once, so that the date and time are the same on all pages.
  const QDateTime agora = QDateTime::currentDateTime();
  static const QRegularExpression expressao(QStringLiteral("\\[([^\\[\\]]+)\\]"));

  // Replaces each [name] in a text. The order of the tests decides which source wins: page marks,
  // Data and Hora, a named set, the values handed in, and last the current row. A name none of
  // them knows leaves nothing in its place.
  auto resolver = [&](const QString& texto) {
    QString r;
    qsizetype ultimo = 0;
    for (auto it = expressao.globalMatch(texto); it.hasNext();) {
      const auto achado = it.next();
      r += texto.mid(ultimo, achado.capturedStart() - ultimo);
      ultimo = achado.capturedEnd();
      QString nome = achado.captured(1).trimmed();
      // Kept as written, because the number of pages is not known yet.
      if (nome == QLatin1String("Pagina") || nome == QLatin1String("TotalPaginas")) {
        r += achado.captured(0);
        continue;
      }
      if (nome == QLatin1String("Data")) {
        r += agora.toString(QStringLiteral("dd/MM/yyyy"));
        continue;
      }
      if (nome == QLatin1String("Hora")) {
        r += agora.toString(QStringLiteral("hh:mm:ss"));
        continue;
      }
      const int ponto = int(nome.indexOf(QLatin1Char('.')));
      QString campo = nome;
      // [Itens."Nome"] reads the field Nome of the set Itens. A point in the first position leaves
      // the name whole.
      if (ponto > 0) {
        campo = nome.mid(ponto + 1).remove(QLatin1Char('"'));
        nome = nome.left(ponto);
      }
      // If no such set was handed over, the part before the point is looked up among the values,
      // and then the field in the current rows.
      if (ponto > 0 && conjuntos.value(nome))
        r += conjuntos.value(nome)->Valor(campo);
      else if (valores.contains(nome))
        r += valores.value(nome);
      else if (dados)
        r += dados->Valor(campo);
    }
    return r + texto.mid(ultimo);
  };

  auto figura = [&](const QString& arquivo) {
    // A relative picture path counts from the layout's folder when there is one; otherwise it is
    // used as given.
    const QString caminho =
        QDir::isRelativePath(arquivo) && !layout.Pasta.isEmpty() ? layout.Pasta + QLatin1Char('/') + arquivo : arquivo;
    auto it = m->Figuras.find(caminho);
    // A file that cannot be read is stored as a null image, and Pintar then draws nothing for it.
    if (it == m->Figuras.end()) it = m->Figuras.insert(caminho, QImage(caminho));
    return *it;
  };

  // The band's fields resolved for the current row, and the height it takes.
  auto montar = [&](const TBandaRelatorio& original, std::vector<TDesenhoCampo>& saida, int& altura) {
    // A copy, so whatever the hooks change for this row does not carry over to the next one.
    TBandaRelatorio banda = original;
    // Recognises a rule within the band's last 3 units, for instance Top 17 or more in a band 20
    // high. It counts as the band's border and not as a field that blocks a memo.
    const auto reguaDoFundo = [&banda](const TCampoRelatorio& o) {
      return o.Tipo == TipoCampoRelatorio::Linha && o.Forma == TFormaLinha::Horizontal && !o.AcompanharBanda &&
             o.Top >= banda.Altura - 3;
    };
    // The hook runs before the fields are read, so texts, visibility and height it sets take
    // effect.
    if (banda.AntesImprimir && !banda.AntesImprimir(banda)) return false;
    altura = banda.Altura;
    // Where this band's entries start, needed to match them with the fields again after growth.
    const size_t primeiro = saida.size();
    for (const auto& c : banda.Campos) {
      if (!c.Visivel) continue;
      TDesenhoCampo d;
      d.Area = QRect(c.Left, c.Top, c.Width, c.Height);
      d.Fonte = FonteRelatorio(c.Fonte.isEmpty() ? layout.Fonte : c.Fonte, c.Tamanho > 0 ? c.Tamanho : layout.Tamanho,
                               c.Negrito, c.Italico);
      // FonteRelatorio has no strike-out argument, so it is set on the font it returns.
      d.Fonte.setStrikeOut(c.Riscado);
      d.Alinhamento = c.Alinhamento;
      d.Nome = c.Nome;
      // A masked value (amount, date, number) is never cut.
      d.Conteudo = c.Conteudo != TConteudoCelula::Automatico ? c.Conteudo
                   : c.Mascara.isEmpty()                    ? TConteudoCelula::Automatico
                                                            : TConteudoCelula::Inteiro;
      switch (c.Tipo) {
        case TipoCampoRelatorio::Rotulo:
        case TipoCampoRelatorio::Sistema:
          d.Texto = resolver(c.Texto);
          break;
        case TipoCampoRelatorio::Texto:
          // Takes the row's value as it stands: bracketed names are resolved in fixed texts, not
          // in data.
          d.Texto = AplicarMascara(dados ? dados->Valor(c.Campo) : QString(), c.Mascara);
          break;
        case TipoCampoRelatorio::Rico:
          // The HTML is reduced to its plain text, so bold, colours and the like do not print.
          d.Texto = QTextDocumentFragment::fromHtml(c.Campo.isEmpty() ? resolver(c.Texto)
                                                                       : (dados ? dados->Valor(c.Campo) : QString()))
                        .toPlainText();
          d.Quebra = true;
          break;
        case TipoCampoRelatorio::Memo:
          d.Texto = c.Campo.isEmpty() ? resolver(c.Texto) : (dados ? dados->Valor(c.Campo) : QString());
          d.Quebra = true;
          break;
        case TipoCampoRelatorio::Imagem:
          d.Figura = figura(c.Imagem.isEmpty() ? resolver(c.Texto) : c.Imagem);
          break;
        case TipoCampoRelatorio::Linha:
          d.Linha = true;
          d.Forma = c.Forma;
          d.Espessura = std::max(1, c.Espessura);
          d.Acompanha = c.AcompanharBanda;
          break;
      }
      // Tested on the final text, so a page mark that comes from the data is replaced as well.
      d.Paginado = d.Texto.contains(kMarcaPagina) || d.Texto.contains(kMarcaTotal);
      // A memo grows its band to hold every line, unless another field
      // of the band lies under it: then it keeps its cell (the text wraps,
      // shrinks or is cut visibly there) rather than print over that field.
      // (A rule along the band's bottom moves down with it.)
      const bool livreAbaixo = std::none_of(banda.Campos.begin(), banda.Campos.end(), [&](const TCampoRelatorio& o) {
        return &o != &c && o.Visivel && !o.AcompanharBanda && !reguaDoFundo(o) && o.Top >= c.Top + c.Height &&
               o.Left < c.Left + c.Width && o.Left + o.Width > c.Left;
      });
      if (d.Quebra && !d.Texto.isEmpty() && livreAbaixo) {
        // Inside this block `m` is the font's metrics and hides the engine's state of the same
        // name.
        const QFontMetricsF m(d.Fonte, &medida);
        const qsizetype linhas = QuebrarTextoCelula(d.Texto, d.Fonte, c.Width, &medida).size();
        // The first line takes the font height and each further one the line spacing: 3 lines with
        // height 15 and spacing 16 need 15 + 2 * 16 = 47 units.
        const int alturaTexto = int(std::ceil(m.height() + (linhas - 1) * m.lineSpacing()));
        if (alturaTexto > d.Area.height()) {
          // The band keeps the room it had under the memo.
          const int folga = std::max(0, banda.Altura - (c.Top + c.Height));
          d.Area.setHeight(alturaTexto);
          // With several memos in a band, the one that needs the most room sets the height.
          altura = std::max(altura, c.Top + d.Area.height() + folga);
        }
      }
      saida.push_back(std::move(d));
    }
    // Rules that follow the band down to its (grown) bottom, and the rule
    // along its bottom moved there.
    for (TDesenhoCampo& d : saida)
      if (d.Acompanha && d.Area.bottom() + 1 < altura) d.Area.setBottom(altura - 1);
    if (altura > banda.Altura) {
      // `i` runs through `saida` beside the band's fields. Hidden fields have no entry there, so
      // they are passed over without moving it; this test must stay the same as the one in the
      // loop above.
      size_t i = primeiro;
      for (const auto& c : banda.Campos) {
        if (!c.Visivel) continue;
        // Moved by the amount the band grew, so the rule keeps its distance from the bottom.
        if (reguaDoFundo(c)) saida[i].Area.translate(0, altura - banda.Altura);
        ++i;
      }
    }
    // Runs once the fields are resolved, so changes it makes to the band no longer affect this
    // row's print.
    if (banda.DepoisImprimir) banda.DepoisImprimir(banda);
    return true;
  };

  // A band and the children after it, in the layout's order.
  auto filhas = [&](const TBandaRelatorio* b) {
    std::vector<const TBandaRelatorio*> r;
    bool depois = false;
    for (const auto& x : layout.Bandas) {
      if (&x == b) {
        depois = true;
        r.push_back(&x);
        continue;
      }
      if (!depois) continue;
      if (x.Tipo != TipoBandaRelatorio::Filha) break;
      r.push_back(&x);
    }
    return r;
  };
  // Titles, headers, footers and summaries print from the first band of their type, and further
  // ones are ignored. Detail bands do not go through here and all run.
  auto primeira = [&](TipoBandaRelatorio tipo) -> const TBandaRelatorio* {
    for (const auto& b : layout.Bandas)
      if (b.Tipo == tipo) return &b;
    return nullptr;
  };

  // Fields ready to be placed, measured from the block's own top, with the height of the whole
  // group.
  struct Bloco {
    std::vector<TDesenhoCampo> campos;
    int altura = 0;
  };
  // A band with its children, resolved now; nothing when every band was left out.
  auto bloco = [&](const TBandaRelatorio* b) {
    Bloco r;
    // A layout without this band gives an empty block, so callers pass the pointer on unchecked.
    if (!b) return r;
    for (const TBandaRelatorio* x : filhas(b)) {
      std::vector<TDesenhoCampo> campos;
      int altura = 0;
      if (!montar(*x, campos, altura)) {
        // When the band itself is left out its children go with it, while a child left out affects
        // itself alone.
        if (x == b) return Bloco{};
        continue;
      }
      for (auto& c : campos) {
        // Each band of the group starts where the one before it ended, growth included.
        c.Area.translate(0, r.altura);
        r.campos.push_back(std::move(c));
      }
      r.altura += altura;
    }
    return r;
  };

  const int esquerda = layout.MargemEsquerda;
  const int topo = layout.MargemTopo;
  // The lowest unit the page may use, counted from the sheet's top.
  const int base = m->Tamanho.height() - layout.MargemInferior;
  const TBandaRelatorio* titulo = primeira(TipoBandaRelatorio::Titulo);
  const TBandaRelatorio* cabecalho = primeira(TipoBandaRelatorio::CabecalhoPagina);
  const TBandaRelatorio* rodapeColuna = primeira(TipoBandaRelatorio::RodapeColuna);
  const TBandaRelatorio* sumario = primeira(TipoBandaRelatorio::Sumario);
  const TBandaRelatorio* rodape = primeira(TipoBandaRelatorio::RodapePagina);
  // Designed heights, taken before any row is read; the page break tests keep this much free above
  // the bottom margin.
  const int reserva = (rodape ? rodape->Altura : 0) + (rodapeColuna ? rodapeColuna->Altura : 0);

  int y = topo;
  // Where rows begin on the current page. While `y` equals it, no row has been placed there yet.
  int inicioCorpo = topo;
  // Places a block at `em` (from the page's top); its height.
  auto colocar = [&](Bloco&& b, int em) {
    for (auto& c : b.campos) {
      c.Area.translate(esquerda, em);
      m->Paginas.back().push_back(std::move(c));
    }
    return b.altura;
  };
  // A band (and its children) where the page's flow is, moving the flow down.
  auto seguir = [&](const TBandaRelatorio* banda) { y += colocar(bloco(banda), y); };
  // The title comes above the header and on the first page only. `inicioCorpo` is set last, so
  // that it lies below both.
  auto novaPagina = [&] {
    m->Paginas.emplace_back();
    y = topo;
    if (m->Paginas.size() == 1 && titulo) seguir(titulo);
    seguir(cabecalho);
    inicioCorpo = y;
  };
  // The page footer sits on the page's bottom.
  auto rodapeNaBase = [&] {
    Bloco r = bloco(rodape);
    const int h = r.altura;
    // Placed from its real height upwards, so a footer that grew still ends at the bottom margin.
    colocar(std::move(r), base - h);
  };
  // The column footer follows the last row directly, wherever that is, while the page footer goes
  // to the bottom.
  auto fecharPagina = [&] {
    seguir(rodapeColuna);
    rodapeNaBase();
  };

  novaPagina();
  auto imprimirDetalhe = [&](const TBandaRelatorio* detalhe) {
    // Resolved before the page break test, which needs the real height. The row's hooks therefore
    // run before the old page's footers and the new page's header are made.
    Bloco b = bloco(detalhe);
    if (b.altura == 0 && b.campos.empty()) return;
    // With the bottom at 1084 and 40 reserved the limit is 1044: at y 1030 a block of 16 ends at
    // 1046 and goes to a new page. The second test lets a block taller than a page print on a
    // fresh page instead of leaving that page empty.
    if (y + b.altura > base - reserva && y > inicioCorpo) {
      fecharPagina();
      novaPagina();
    }
    y += colocar(std::move(b), y);
  };
  for (const TBandaRelatorio& detalhe : layout.Bandas) {
    if (detalhe.Tipo != TipoBandaRelatorio::Detalhe) continue;
    // From here on `resolver` and `montar` read this band's rows, because they hold `dados` by
    // reference.
    dados = detalhe.Conjunto.isEmpty() ? relatorio : conjuntos.value(detalhe.Conjunto);
    if (!detalhe.Conjunto.isEmpty() && !dados) continue;  // a set not handed over prints nothing
    if (dados) {
      // An empty set makes Primeiro return false, and the band does not print.
      for (bool ha = dados->Primeiro(); ha; ha = dados->Proximo()) imprimirDetalhe(&detalhe);
      // Bands that print later find a named set on its first row again; the report's own rows stay
      // where the last step left them.
      if (dados != relatorio) dados->Primeiro();
    } else {
      // A report without rows prints its detail band once, from fixed texts and values.
      imprimirDetalhe(&detalhe);
    }
  }
  // Summary and footers read the report's rows, not those of the last detail band.
  dados = relatorio;
  Bloco s = bloco(sumario);
  // The summary moves to a new page as a whole, unless the current page has no rows yet.
  if (s.altura > 0 && y + s.altura > base - reserva && y > inicioCorpo) {
    fecharPagina();
    novaPagina();
  }
  // The column footer closes the data; the summary follows it, or sits on the
  // page's bottom when so aligned.
  seguir(rodapeColuna);
  Bloco r = bloco(rodape);
  const int hr = r.altura;
  const int hs = s.altura;
  // A summary aligned to the bottom does not rise over the data: with base 1084, footer 20 and
  // summary 100 it would start at 964, but if the rows end at 980 it starts there.
  colocar(std::move(s), sumario && sumario->AlinharNaBase ? std::max(y, base - hr - hs) : y);
  colocar(std::move(r), base - hr);
  return int(m->Paginas.size());
}

void TMotorRelatorio::Pintar(QPainter& pintor, int pagina) const {
  // Pages count from 0 here, while the printed number starts at 1. A page that does not exist is
  // passed over without an error.
  if (pagina < 0 || pagina >= int(m->Paginas.size())) return;
  const QString numero = QString::number(pagina + 1);
  const QString total = QString::number(m->Paginas.size());
  // Pen and font changes made below end with restore(), so the caller's painter comes back as it
  // was.
  pintor.save();
  pintor.setPen(Qt::black);
  // Where the page's texts printed: a value printing over another field's
  // value (fields whose places overlap on the layout) is told as well.
  struct Impresso {
    QRectF Area;
    // Holds the same text as the note, the field's name and its value, so an overlap can tell both
    // sides.
    QString Nome;
  };
  std::vector<Impresso> impressos;
  for (const TDesenhoCampo& d : m->Paginas[size_t(pagina)]) {
    if (d.Linha) {
      // Filled rectangles give the exact thickness in units, which a pen's width and position
      // might shift.
      for (const QRect& barra : barrasLinhaRelatorio(d.Area, d.Forma, d.Espessura)) pintor.fillRect(barra, Qt::black);
      continue;
    }
    if (!d.Figura.isNull()) {
      pintor.drawImage(QRectF(d.Area), d.Figura);
      continue;
    }
    // A field without area has no place on the form: it prints nothing.
    if (d.Texto.isEmpty() || d.Area.width() <= 0 || d.Area.height() <= 0) continue;
    QString texto = d.Texto;
    // Done on a copy, so the stored page keeps its marks and can be painted again.
    if (d.Paginado) texto.replace(kMarcaPagina, numero).replace(kMarcaTotal, total);
    const TTextoCelula t = TextoNaCelula(pintor, QRectF(d.Area), texto, d.Fonte, d.Alinhamento | Qt::AlignTop,
                                         d.Conteudo, true);
    const QString falta = (d.Nome.isEmpty() ? QString() : d.Nome + QStringLiteral(": ")) + texto;
    if (!t.Cabe) AnotarNaoCoube(m->NaoCouberam, falta);
    const QRectF area = AreaTextoCelula(QRectF(d.Area), t, d.Alinhamento | Qt::AlignTop);
    for (const Impresso& outro : impressos) {
      const QRectF comum = area & outro.Area;
      // Texts that merely touch are not reported: the overlap must be wider than 1 unit and higher
      // than 35 % of the lower text. For heights 16 and 12 that is more than 4.2 units.
      if (comum.width() > 1 && comum.height() > 0.35 * std::min(area.height(), outro.Area.height()))
        AnotarNaoCoube(m->NaoCouberam, falta + QStringLiteral(" (sobre ") + outro.Nome + QLatin1Char(')'));
    }
    // Added after the comparison, so a text is not measured against itself and each pair is looked
    // at once.
    impressos.push_back({area, falta});
  }
  pintor.restore();
}

// Filled by Pintar, so it is empty until pages have been painted, and Preparar empties it again.
QStringList TMotorRelatorio::NaoCouberam() const { return m->NaoCouberam; }

void TMotorRelatorio::Pintar(QPainter& pintor, int pagina, QStringList& naoImpressos) const {
  Pintar(pintor, pagina);
  // The engine's notes build up over the pages painted so far, so those already in the caller's
  // list are skipped.
  for (const QString& t : m->NaoCouberam)
    if (!naoImpressos.contains(t)) naoImpressos << t;
}

// Runs the engine from start to end and returns one painted sheet per page. The engine is local,
// so its notes on texts that did not fit are gone when this returns.
TPaginasRelatorio PrepararLayout(const TLayoutRelatorio& layout, TDadosRelatorio* dados,
                                 const QMap<QString, QString>& valores,
                                 const QMap<QString, TDadosRelatorio*>& conjuntos) {
  TMotorRelatorio motor;
  const int n = motor.Preparar(layout, dados, valores, conjuntos);
  TPaginasRelatorio r;
  for (int i = 0; i < n; ++i) {
    // The same size as in Preparar; another one would leave the footers away from the sheet's
    // bottom.
    auto folha = std::make_shared<TFolhaRelatorio>(TamanhoFolha(layout.Papel, layout.Orientacao));
    QPainter pintor(folha.get());
    motor.Pintar(pintor, i);
    // Painting has to be finished before the sheet is handed on for use.
    pintor.end();
    r.Folhas.push_back(std::move(folha));
  }
  return r;
}
