/*
 * Prints each row of a query as a block of freely placed label/value pairs, with hidden child
 * labels serving only as storage for captions, field names and geometry. PrepararPaginas has to
 * run first: it fixes the scale, the rows per sheet, the row count and the heading that
 * PintarFolha reads. PintarFolha derives its rows from the zero-based sheet number alone, so
 * sheets can be painted in any order, and it puts the query's cursor back afterwards.
 */
#include "reports/impgenerico03.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>

#include "platform/banco.h"
#include "printing/regras/texto_celula.h"
#include "reports/generico01.h"

namespace {
// The page, in millimetres (A4 portrait margins), and the bands' heights in
// report pixels (96 per inch), where the callers place their pairs.
constexpr double kMmImp03 = 96.0 / 25.4;
constexpr double kEsquerdaImp03 = 10, kDireitaImp03 = 5, kTopoImp03 = 2.6, kBaseImp03 = 14.6;
constexpr double kCabecalhoImp03 = 80;
constexpr double kSumarioImp03 = 22;

QLabel* rotuloImp03(QWidget* pai, const QString& nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}
}  // namespace

QPointer<TImpGenerico03> ImpGenerico03;

TImpGenerico03& CriarImpGenerico03() {
  if (!ImpGenerico03) ImpGenerico03 = new TImpGenerico03;
  return *ImpGenerico03;
}

TImpGenerico03::TImpGenerico03(QWidget* parent)
    : TRelatorio(parent),
      Imagem(rotuloImp03(this, QStringLiteral("Imagem"))),
      TituloPrincipal(rotuloImp03(this, QStringLiteral("TituloPrincipal"))),
      TituloSecundario(rotuloImp03(this, QStringLiteral("TituloSecundario"))),
      TituloTerciario(rotuloImp03(this, QStringLiteral("TituloTerciario"))) {
  setObjectName(QStringLiteral("ImpGenerico03"));
  Orientacao = QPageLayout::Portrait;
  // Reads Dados when called, so a query assigned after construction is the one moved. Record
  // numbers count from 1; zero or less means the first row.
  PosicionarDados = [this](int registro) {
    if (!Dados || !Dados->Active()) return;
    if (registro > 0)
      Dados->SetRecNo(registro);
    else
      Dados->First();
  };
  Lb(1)->setText(QStringLiteral("Cli/For"));
  hide();
}

// Creates every pair up to n, so a first call with 5 makes pairs 1 to 5 and the numbering has no
// gaps. The labels are children of the report, which frees them; the vector holds plain pointers,
// so its growth leaves labels already handed out valid.
QLabel* TImpGenerico03::Lb(int n) {
  while (int(m_pares.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_pares.size() + 1, 2, 10, QLatin1Char('0'));
    m_pares.emplace_back(rotuloImp03(this, QStringLiteral("Lb") + numero),
                         rotuloImp03(this, QStringLiteral("Db") + numero));
  }
  return m_pares[size_t(n - 1)].first;
}

QLabel* TImpGenerico03::Db(int n) {
  // Called for its side effect: the pair must exist before it is indexed.
  Lb(n);
  return m_pares[size_t(n - 1)].second;
}

// Both halves share one top, which is what lets PintarFolha push a value clear of a long caption.
void TImpGenerico03::DefinirPar(int n, const QString& rotulo, int esquerdaRotulo, int larguraRotulo,
                                const QString& campo, int esquerdaCampo, int larguraCampo, int topo) {
  Lb(n)->setText(rotulo);
  Lb(n)->setGeometry(esquerdaRotulo, topo, larguraRotulo, 16);
  Db(n)->setToolTip(campo);
  Db(n)->setGeometry(esquerdaCampo, topo, larguraCampo, 16);
}

// Pairs beyond the end of the table keep their earlier contents.
void TImpGenerico03::DefinirPares(std::initializer_list<Par> pares) {
  int n = 0;
  for (const Par& p : pares)
    DefinirPar(++n, QString::fromUtf8(p.Rotulo), p.EsquerdaRotulo, p.LarguraRotulo, QString::fromLatin1(p.Campo),
               p.EsquerdaCampo, p.LarguraCampo, p.Topo);
}

void TImpGenerico03::Limpar() {
  // Pairs are blanked, not removed: with no caption and no hint they print nothing, and their old
  // geometry stays until set again.
  for (auto& [rotulo, dado] : m_pares) {
    rotulo->clear();
    dado->setToolTip(QString());
  }
  // Back to the form as designed: the first caption reads "Cli/For".
  Lb(1)->setText(QStringLiteral("Cli/For"));
  for (QLabel* l : {Imagem, TituloPrincipal, TituloSecundario, TituloTerciario}) l->clear();
  Orientacao = QPageLayout::Portrait;
  AlturaBanda = 20;
  Sumario = false;
  Totais.clear();
  Dados = nullptr;
}

int TImpGenerico03::PrepararPaginas(QPainter& pintor) {
  // Device pixels per report pixel, 6.25 at 600 dpi. The floor keeps the divisions by it finite.
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 96.0);
  const double altura = pintor.device()->height() / m_escala;
  // The summary's height is taken from every sheet, so it fits under the last block wherever that
  // falls. A page 1123 report pixels high leaves about 978 for rows, or 48 blocks of 20; with the
  // summary, 956 and 47.
  const double corpo = altura - (kTopoImp03 + kBaseImp03) * kMmImp03 - kCabecalhoImp03 - (Sumario ? kSumarioImp03 : 0);
  m_porFolha = std::max(1, int(corpo / std::max(1, AlturaBanda)));
  m_linhas = Dados && Dados->Active() ? Dados->RecordCount() : 0;
  m_cabecalho = TCabecalhoLista();
  m_cabecalho.Tomar(m_escala, 8, Imagem, TituloPrincipal, TituloSecundario, TituloTerciario);
  m_cabecalho.TomarSistema();
  // Rounds up: at 48 per sheet, 96 rows give 2 sheets and 97 give 3. An empty list still gives
  // one, for the heading.
  return std::max(1, (m_linhas + m_porFolha - 1) / m_porFolha);
}

void TImpGenerico03::PintarFolha(QPainter& pintor, int pagina) {
  pintor.save();
  // Scaling comes before the shift because the margins are in report pixels.
  pintor.scale(m_escala, m_escala);
  pintor.translate(kEsquerdaImp03 * kMmImp03, kTopoImp03 * kMmImp03);
  const double largura = pintor.device()->width() / m_escala - (kEsquerdaImp03 + kDireitaImp03) * kMmImp03;
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  pintor.setPen(fina);
  PintarCabecalhoQuick(pintor, m_cabecalho, largura, pagina);
  pintor.drawLine(QPointF(0, kCabecalhoImp03 - 2), QPointF(largura - 15, kCabecalhoImp03 - 2));
  const QFont fonte = FonteLista(QStringLiteral("Arial"), 8);
  const QFont negrito = FonteLista(QStringLiteral("Arial"), 8, true);
  // Every text fitted to its cell; a value that must print whole and does
  // not fit is told.
  const auto escrever = [&](const QRectF& area, const QString& t, const QFont& f, Qt::Alignment a) {
    if (!TextoNaCelula(pintor, area, t, f, a | Qt::AlignVCenter).Cabe && !NaoImpressos.contains(t)) NaoImpressos << t;
  };
  double y = kCabecalhoImp03;
  if (Dados && Dados->Active()) {
    // Painting moves the caller's cursor, so its place is kept for the end.
    const int atual = Dados->RecNo();
    const int primeira = pagina * m_porFolha;
    QPen tracoPonto = fina;
    tracoPonto.setStyle(Qt::DashDotLine);
    for (int i = primeira; i < std::min(m_linhas, primeira + m_porFolha); ++i) {
      Dados->SetRecNo(i + 1);
      for (const auto& [rotulo, dado] : m_pares) {
        // Captions size themselves to their text; a value its caption would
        // run into starts after the caption, in what is left of its width.
        double fimRotulo = 0;
        if (!rotulo->text().isEmpty()) {
          // The measured text width is used here, not the width the caller gave the caption.
          const double w = LarguraTextoCelula(rotulo->text(), negrito, pintor.device()) + 2;
          escrever(QRectF(rotulo->x(), y + rotulo->y(), w, 14), rotulo->text(), negrito, Qt::AlignLeft);
          if (dado->y() == rotulo->y() && dado->x() > rotulo->x()) fimRotulo = rotulo->x() + w;
        }
        if (!dado->toolTip().isEmpty()) {
          QRectF area(dado->x(), y + dado->y(), std::max(1, dado->width()), 14);
          // A caption at 4 that takes 60 ends at 64, so a value at 50 and 100 wide prints from 64
          // to 150. The right edge stays put, and at least one pixel of width remains.
          if (fimRotulo > area.left()) area.setLeft(std::min(fimRotulo, area.right() - 1));
          escrever(area, TextoCampoRelatorio(*Dados, dado->toolTip()), fonte, Qt::AlignLeft);
        }
      }
      y += AlturaBanda;
      // The dash-dot line along the bottom of each record's block.
      pintor.setPen(tracoPonto);
      pintor.drawLine(QPointF(0, y - 1), QPointF(largura, y - 1));
      pintor.setPen(fina);
    }
    // With 97 rows at 48 per sheet, 96 / 48 picks sheet 2, the third. With no rows, -1 / 48
    // truncates to 0, so the summary still prints on the first sheet when more than one block
    // fits.
    if (Sumario && pagina == (m_linhas - 1) / m_porFolha) {
      // The summary on light yellow under the last block.
      pintor.fillRect(QRectF(0, y, largura, kSumarioImp03), QColor(255, 255, 242));
      for (const Total& t : Totais) {
        // A named field's sum replaces the label, so a captioned sum takes two entries: one with
        // the text, one with the field.
        QString valor = t.Rotulo;
        if (!t.Campo.isEmpty())
          valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(SomaCampoRelatorio(*Dados, t.Campo), 'f', 2);
        escrever(QRectF(t.Esquerda, y + 3, t.Largura, 16), valor, negrito,
                 t.Campo.isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
      }
    }
    Dados->SetRecNo(atual);
  }
  pintor.restore();
}
