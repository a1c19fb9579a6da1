/*
 * Lays out and paints a list from captions, cells and sums that callers set on child widgets.
 * PrepararPaginas first runs Arrumar, which decides what is used and lines the cells up with their
 * captions, then collects the rows' texts, computes the sums, splits the pages and stores it all
 * in m_desenho. PintarFolha and the functions from FolhaAdiada only read that snapshot, so they
 * need a layout first. The widgets' enabled state serves as the print switch, and the row shading
 * flag carries over between layouts.
 */
#include "reports/impgenerico01.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/banco.h"
#include "printing/regras/texto_celula.h"
#include "reports/regras/colunas_lista.h"
#include "shared/dados/configuracao.h"
#include "shared/regras/calculo_expressao.h"

QPointer<TImpGenerico01> ImpGenerico01;

namespace {
// Report pixels (96 per inch).
constexpr double kMm01 = 96.0 / 25.4;
// The layout counts pages with these heights and the painting advances by them, so a change here
// reaches both. The heading ends 2 px below the caption strip's lower line at 100.
constexpr double kCabecalho01 = 102;
constexpr double kLinha01 = 18;
constexpr double kTotal01 = 22;
constexpr double kRodape01 = 57;
// The row shading of the list, white first after start-up and carried on
// from report to report.
bool g_amareloImp01 = false;

QString numero2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Parts start disabled, which here means not printed, until the constructor, Arrumar or a caller
// switches them on. The Qt parent owns them.
template <class T>
T* filho(QWidget* pai, const QString& nome) {
  auto* w = new T(pai);
  w->setObjectName(nome);
  w->setEnabled(false);
  return w;
}

// Enabled by itself (a band's parts are enabled while the band is not yet).
bool ligado(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

std::optional<double> campoNumerico(const TConsulta& dados, const QString& nome) {
  const auto f = dados.FindField(nome);
  if (!f) return std::nullopt;
  return f->AsFloat();
}
}  // namespace

// Holds copies of texts, places and page numbers, so a page can be painted after the widgets or
// the current row have changed. Lengths are report pixels; Escala turns them into device units.
struct TImpGenerico01::Desenho : TCabecalhoLista {
  double Esquerda = 0, Topo = 0, Largura = 0, AlturaFolha = 0;
  struct Celula {
    QString Texto;
    double X, Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Celula> Legendas;  // captions
  std::vector<double> Separadores;
  // Here Texto carries the field name the layout looks up, or nothing for F01; painting takes each
  // row's text from Textos.
  std::vector<Celula> Colunas;   // cells' places (texts per row below)
  std::vector<QString> Textos;   // row after row, one per column
  std::vector<bool> Amarelas;
  int PorFolha = 1, Linhas = 0, Folhas = 1;
  bool ComTotal = false, ComRodape = false;
  std::vector<Celula> Total;
  QString Rodape;
  int FolhaTotal = 0, FolhaRodape = 0;
};

TImpGenerico01::TImpGenerico01(QWidget* parent)
    : TRelatorio(parent),
      Imagem(filho<QLabel>(this, QStringLiteral("Imagem"))),
      TituloPrincipal(filho<QLabel>(this, QStringLiteral("TituloPrincipal"))),
      TituloSecundario(filho<QLabel>(this, QStringLiteral("TituloSecundario"))),
      TituloTerciario(filho<QLabel>(this, QStringLiteral("TituloTerciario"))),
      BandaDados(filho<QWidget>(this, QStringLiteral("BandaDados"))),
      F01(filho<TCelulaLista>(this, QStringLiteral("F01"))),
      Totalizador(filho<QWidget>(this, QStringLiteral("Totalizador"))),
      Rodape(filho<QWidget>(this, QStringLiteral("Rodape"))) {
  setObjectName(QStringLiteral("ImpGenerico01"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  BandaDados->setEnabled(true);
  BandaDados->resize(737, int(kLinha01));
  for (int n = 1; n <= 14; ++n) {
    m_lb[n - 1] = filho<QLabel>(this, QStringLiteral("Lb") + numero2(n));
    m_lb[n - 1]->setText(m_lb[n - 1]->objectName());
    m_lb[n - 1]->setGeometry(4 + 45 * (n - 1), 81, 41, 17);
    m_db[n - 1] = filho<TCelulaLista>(BandaDados, QStringLiteral("Db") + numero2(n));
    // A cell that still names itself counts as unused, so a column stays off until a caller gives
    // it a real field.
    m_db[n - 1]->DataField = m_db[n - 1]->objectName();
  }
  for (int n = 1; n <= 13; ++n) {
    m_sh[n - 1] = filho<QWidget>(this, QStringLiteral("Sh") + numero2(n));
    m_shd[n - 1] = filho<QWidget>(BandaDados, QStringLiteral("Shd") + numero2(n));
  }
  F01->setGeometry(652, 1, 80, 16);
  F01->DisplayMask = QStringLiteral("#,##0.00");
  F01->setAlignment(Qt::AlignRight);
  for (int n = 1; n <= 4; ++n) {
    m_somaLabel[n - 1] = filho<QLabel>(Totalizador, QStringLiteral("SomaLabel%1").arg(n));
    m_somaLabel[n - 1]->setText(QStringLiteral("Total....:"));
    m_somaLabel[n - 1]->setGeometry(8 + 170 * (n - 1), 3, 70, 16);
  }
  for (int n = 1; n <= 5; ++n) {
    m_soma[n - 1] = filho<TCelulaLista>(Totalizador, QStringLiteral("Soma%1").arg(n));
    m_soma[n - 1]->DisplayMask = QStringLiteral("#,##0.00");
    m_soma[n - 1]->setGeometry(82 + 130 * (n - 1), 3, 90, 16);
  }
  hide();
}

// Numbers outside the range fall back to the nearest end: Lb(0) is column 1 and Lb(20) is column
// 14.
QLabel* TImpGenerico01::Lb(int n) { return m_lb[std::clamp(n, 1, 14) - 1]; }
TCelulaLista* TImpGenerico01::Db(int n) { return m_db[std::clamp(n, 1, 14) - 1]; }
QWidget* TImpGenerico01::Sh(int n) { return m_sh[std::clamp(n, 1, 13) - 1]; }
QWidget* TImpGenerico01::Shd(int n) { return m_shd[std::clamp(n, 1, 13) - 1]; }
QLabel* TImpGenerico01::SomaLabel(int n) { return m_somaLabel[std::clamp(n, 1, 4) - 1]; }
TCelulaLista* TImpGenerico01::Soma(int n) { return m_soma[std::clamp(n, 1, 5) - 1]; }

void TImpGenerico01::DefinirColuna(int n, const QString& titulo, int esquerda, int largura, const QString& campo,
                                   Qt::Alignment alinhamento) {
  Lb(n)->setText(titulo);
  Lb(n)->setGeometry(esquerda, Lb(n)->y(), largura, Lb(n)->height());
  Db(n)->DataField = campo;
  Db(n)->setAlignment(alinhamento);
}

// Takes the column's place at the time of the call, so the caption must be placed first; Arrumar
// realigns cells but not sums.
void TImpGenerico01::DefinirSoma(int n, const QString& expressao, int coluna) {
  Soma(n)->DataFormula = expressao;
  Soma(n)->setGeometry(Lb(coluna)->x(), Soma(n)->y(), Lb(coluna)->width(), Soma(n)->height());
}

// Runs at each layout and overwrites the enabled state of cells, captions, separators, sums and
// F01, so setting it by hand has no lasting effect there.
void TImpGenerico01::Arrumar() {
  // Cells and captions: used when the cell names a field of its own.
  for (int n = 1; n <= 14; ++n) {
    TCelulaLista* c = Db(n);
    const bool usada = CampoUsado(c);
    c->setEnabled(usada);
    Lb(n)->setEnabled(usada);
    c->setGeometry(Lb(n)->x(), c->y(), Lb(n)->width(), c->height());
  }
  // Separators: the first always, before the second caption; each other
  // before its next caption when that one is used.
  for (int n = 1; n <= 13; ++n) {
    Sh(n)->setEnabled(n == 1 || Lb(n + 1)->isEnabled());
    Sh(n)->move(Lb(n + 1)->x() - 5, Sh(n)->y());
    Shd(n)->setEnabled(Sh(n)->isEnabled());
    Shd(n)->setGeometry(Sh(n)->x(), 0, 1, BandaDados->height());
  }
  for (int n = 1; n <= 5; ++n) Soma(n)->setEnabled(!Soma(n)->DataFormula.isEmpty());
  // Only Soma1 opens the band by itself. Nothing here closes it, so a band enabled by a caller
  // stays on.
  if (ligado(Soma(1))) Totalizador->setEnabled(true);
  for (int n = 1; n <= 3; ++n) SomaLabel(n)->setEnabled(!SomaLabel(n)->text().isEmpty());
  F01->setEnabled(!F01->DataFormula.isEmpty());
}

double TImpGenerico01::ValorSoma(const QString& expressao) const {
  // Matches SUM in either case, with at most one level of parentheses inside:
  // SUM(QTD*(VALOR-DESC)) captures QTD*(VALOR-DESC).
  static const QRegularExpression soma(QStringLiteral(R"(SUM\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\))"),
                                       QRegularExpression::CaseInsensitiveOption);
  QString conta = expressao;
  // Each pass swaps the first SUM for its total, so the loop ends when none is left: with totals
  // 30 and 100, SUM(A)/SUM(B) becomes 30.000000/SUM(B), then 30.000000/100.000000. Without active
  // data a sum is 0.
  for (auto m = soma.match(conta); m.hasMatch(); m = soma.match(conta)) {
    const QString dentro = m.captured(1);
    double total = 0;
    if (Dados && Dados->Active()) {
      const int atual = Dados->RecNo();
      for (Dados->First(); !Dados->Eof(); Dados->Next())
        total += RegrasColunasLista::AvaliarFormula(dentro, [this](const QString& n) { return campoNumerico(*Dados, n); });
      Dados->SetRecNo(atual);
    }
    // Fixed notation keeps exponents out of the text that is evaluated again; the rounding drops
    // floating-point residue beyond six decimals.
    conta.replace(m.capturedStart(), m.capturedLength(), QString::number(std::round(total * 1e6) / 1e6, 'f', 6));
  }
  return RegrasColunasLista::AvaliarFormula(conta, {});
}

int TImpGenerico01::PrepararPaginas(QPainter& pintor) {
  Arrumar();
  const double escala = std::max(0.01, pintor.device()->logicalDpiX() / 96.0);
  auto d = std::make_shared<Desenho>();
  d->Tomar(escala, 8, Imagem, TituloPrincipal, TituloSecundario, TituloTerciario);
  d->TomarSistema();
  d->Esquerda = 10 * kMm01;
  d->Topo = 2.6 * kMm01;
  // A device 210 mm wide leaves 195 mm between the margins, about 737 px, the width given to
  // BandaDados.
  d->Largura = pintor.device()->width() / escala - d->Esquerda - 5 * kMm01;
  d->AlturaFolha = pintor.device()->height() / escala;
  for (int n = 1; n <= 14; ++n)
    if (Lb(n)->isEnabled()) {
      d->Legendas.push_back({Lb(n)->text(), double(Lb(n)->x()), double(Lb(n)->width()), Qt::AlignHCenter});
      d->Colunas.push_back({Db(n)->DataField, double(Db(n)->x()), double(Db(n)->width()),
                            Db(n)->alignment() & Qt::AlignHorizontal_Mask});
    }
  // F01 goes last because its text is also added last for each row; painting pairs the two by
  // position.
  if (F01->isEnabled())
    d->Colunas.push_back({QString(), double(F01->x()), double(F01->width()), Qt::AlignRight});
  for (int n = 1; n <= 13; ++n)
    if (Sh(n)->isEnabled()) d->Separadores.push_back(Sh(n)->x());
  const size_t colunasTexto = d->Colunas.size() - (F01->isEnabled() ? 1 : 0);
  if (Dados && Dados->Active()) {
    std::vector<int> indices;
    // Columns are found once, before the walk; a field the data lacks gives -1 and prints blank in
    // each row.
    for (size_t k = 0; k < colunasTexto; ++k) indices.push_back(ColunaCampoRelatorio(*Dados, d->Colunas[k].Texto));
    const int atual = Dados->RecNo();
    for (Dados->First(); !Dados->Eof(); Dados->Next()) {
      for (int i : indices) d->Textos.push_back(i < 0 ? QString() : TextoCampoRelatorio(Dados->Fields(i)));
      if (F01->isEnabled())
        d->Textos.push_back(FormatarComMascara(ValorCelulaLista(*Dados, F01), F01->DisplayMask));
      if (ImprimeAmarelo) {
        // The flag flips during layout, not painting, so a page painted twice keeps its colours.
        d->Amarelas.push_back(g_amareloImp01);
        g_amareloImp01 = !g_amareloImp01;
      } else {
        d->Amarelas.push_back(false);
      }
      ++d->Linhas;
    }
    Dados->SetRecNo(atual);
  }
  if (ligado(Totalizador)) {
    d->ComTotal = true;
    for (int n = 1; n <= 3; ++n)
      if (ligado(SomaLabel(n)))
        d->Total.push_back({SomaLabel(n)->text(), double(SomaLabel(n)->x()), double(std::max(20, SomaLabel(n)->width())),
                            Qt::AlignLeft});
    for (int n = 1; n <= 5; ++n)
      if (ligado(Soma(n)))
        d->Total.push_back({FormatarComMascara(ValorSoma(Soma(n)->DataFormula), Soma(n)->DisplayMask),
                            double(Soma(n)->x()), double(Soma(n)->width()), Qt::AlignRight});
  }
  d->ComRodape = ligado(Rodape);
  d->Rodape = Observacao.join(QLatin1Char('\n'));
  // Pages: the rows that fit under the heading, then the sums and the text
  // where they fit.
  const double corpo = d->AlturaFolha - d->Topo - 14.6 * kMm01 - kCabecalho01;
  // A body of 955 px holds 53 rows (954 px). With 100 rows that makes 2 pages, the last with 47
  // rows and 846 px used; an empty list still gets one page. The lower bound also keeps the next
  // division from dividing by zero.
  d->PorFolha = std::max(1, int(corpo / kLinha01));
  d->Folhas = std::max(1, (d->Linhas + d->PorFolha - 1) / d->PorFolha);
  double usado = (d->Linhas - (d->Folhas - 1) * d->PorFolha) * kLinha01;
  // Places a block after what is already used and returns its page index. With 53 rows, 954 + 22
  // passes 955, so the sums open a new page. A block at the top of an empty page stays there even
  // if too tall, since another page would give it no more room.
  const auto caber = [&](double altura) {
    if (usado > 0 && usado + altura > corpo) {
      ++d->Folhas;
      usado = 0;
    }
    usado += altura;
    return d->Folhas - 1;
  };
  if (d->ComTotal) d->FolhaTotal = caber(kTotal01);
  if (d->ComRodape) d->FolhaRodape = caber(kRodape01);
  const int folhas = d->Folhas;
  m_desenho = std::move(d);
  return folhas;
}

std::function<void(QPainter&)> TImpGenerico01::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  // The copied pointer keeps this layout alive, so pages handed out earlier still paint it after a
  // new PrepararPaginas.
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, pintor, pagina); };
}

void TImpGenerico01::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, pintor, pagina);
}

void TImpGenerico01::pintarDesenho(const Desenho& d, QPainter& pintor, int pagina) {
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  pintor.translate(d.Esquerda, d.Topo);
  const double w = d.Largura;
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  pintor.setPen(fina);
  // Every text fitted to its cell (shrunk, or a free text cut visibly;
  // amounts and numbers never cut).
  const auto escrever = [&pintor](const QFont& f, const QRectF& area, Qt::Alignment a, const QString& texto) {
    TextoNaCelula(pintor, area, texto, f, a | Qt::AlignVCenter);
  };
  // Heading: logo, the titles centred, the page/date/time/version block
  // anchored at the band's right edge, the caption strip.
  PintarCabecalhoQuick(pintor, d, w, pagina);
  pintor.drawLine(QPointF(0, 78), QPointF(w - 15, 78));
  pintor.drawLine(QPointF(0, 100), QPointF(w - 15, 100));
  const QFont legenda = FonteLista(QStringLiteral("Arial"), 8);
  for (const auto& l : d.Legendas) escrever(legenda, QRectF(l.X, 81, l.Largura, 17), Qt::AlignHCenter, l.Texto);
  for (double x : d.Separadores) pintor.drawLine(QPointF(x, 78), QPointF(x, 100));

  double y = kCabecalho01;
  const size_t porLinha = d.Colunas.size();
  const int primeira = pagina * d.PorFolha;
  for (int i = primeira; i < std::min(d.Linhas, primeira + d.PorFolha); ++i) {
    if (d.Amarelas[size_t(i)]) pintor.fillRect(QRectF(0, y, w, kLinha01), QColor(255, 255, 223));
    for (size_t c = 0; c < porLinha; ++c) {
      const auto& col = d.Colunas[c];
      escrever(legenda, QRectF(col.X + 1, y + 1, std::max(1.0, col.Largura - 2), kLinha01 - 2), col.Alinhamento,
               d.Textos[size_t(i) * porLinha + c]);
    }
    for (double x : d.Separadores) pintor.drawLine(QPointF(x, y), QPointF(x, y + kLinha01));
    y += kLinha01;
  }
  // On a page opened just for the sums the row loop draws nothing, so y is still at the first
  // row's place.
  if (d.ComTotal && pagina == d.FolhaTotal) {
    const QFont negrito = FonteLista(QStringLiteral("Arial"), 8, true);
    // A label may run on to the band's right edge (at x 8 of 737 it gets 729), while a sum keeps
    // its own width so that its right edge stays in place.
    for (const auto& t : d.Total)
      escrever(negrito, QRectF(t.X, y + 3, t.Alinhamento & Qt::AlignRight ? t.Largura : std::max(t.Largura, w - t.X), 16),
               t.Alinhamento, t.Texto);
    // Moves the closing text below the sums when both fall on the same page.
    y += kTotal01;
  }
  if (d.ComRodape && pagina == d.FolhaRodape) {
    TextoNaCelula(pintor, QRectF(0, y + 2, w - 15, kRodape01 - 2), d.Rodape, FonteLista(QStringLiteral("Arial"), 9),
                  Qt::AlignLeft | Qt::AlignTop, TConteudoCelula::Texto);
  }
  pintor.restore();
}
