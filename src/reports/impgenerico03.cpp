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
constexpr double kPontosImp03 = 72.0 / 96.0;
constexpr double kMargemImp03 = 20;
constexpr double kLogoImp03 = 40;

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
  Orientacao = QPageLayout::Landscape;
  PosicionarDados = [this](int registro) {
    if (!Dados || !Dados->Active()) return;
    if (registro > 0)
      Dados->SetRecNo(registro);
    else
      Dados->First();
  };
  hide();
}

QLabel* TImpGenerico03::Lb(int n) {
  while (int(m_pares.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_pares.size() + 1, 2, 10, QLatin1Char('0'));
    m_pares.emplace_back(rotuloImp03(this, QStringLiteral("Lb") + numero),
                         rotuloImp03(this, QStringLiteral("Db") + numero));
  }
  return m_pares[size_t(n - 1)].first;
}

QLabel* TImpGenerico03::Db(int n) {
  Lb(n);
  return m_pares[size_t(n - 1)].second;
}

void TImpGenerico03::DefinirPar(int n, const QString& rotulo, int esquerdaRotulo, int larguraRotulo,
                                const QString& campo, int esquerdaCampo, int larguraCampo, int topo) {
  Lb(n)->setText(rotulo);
  Lb(n)->setGeometry(esquerdaRotulo, topo, larguraRotulo, 16);
  Db(n)->setToolTip(campo);
  Db(n)->setGeometry(esquerdaCampo, topo, larguraCampo, 16);
}

void TImpGenerico03::DefinirPares(std::initializer_list<Par> pares) {
  int n = 0;
  for (const Par& p : pares)
    DefinirPar(++n, QString::fromUtf8(p.Rotulo), p.EsquerdaRotulo, p.LarguraRotulo, QString::fromLatin1(p.Campo),
               p.EsquerdaCampo, p.LarguraCampo, p.Topo);
}

void TImpGenerico03::Limpar() {
  for (auto& [rotulo, dado] : m_pares) {
    rotulo->clear();
    dado->setToolTip(QString());
  }
  for (QLabel* l : {Imagem, TituloPrincipal, TituloSecundario, TituloTerciario}) l->clear();
  Orientacao = QPageLayout::Landscape;
  AlturaBanda = 20;
  Sumario = false;
  Totais.clear();
  Dados = nullptr;
}

int TImpGenerico03::PrepararPaginas(QPainter& pintor) {
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  const double altura = pintor.device()->height() / m_escala;
  const double corpo = altura - 2 * kMargemImp03 - kLogoImp03 - 8 - (Sumario ? 20 : 0);
  m_porFolha = std::max(1, int(corpo / std::max(1.0, AlturaBanda * kPontosImp03)));
  m_linhas = Dados && Dados->Active() ? Dados->RecordCount() : 0;
  return std::max(1, (m_linhas + m_porFolha - 1) / m_porFolha);
}

void TImpGenerico03::PintarFolha(QPainter& pintor, int pagina) {
  pintor.save();
  pintor.scale(m_escala, m_escala);
  const double largura = pintor.device()->width() / m_escala - 2 * kMargemImp03;
  QFont fonte = pintor.font();
  fonte.setPixelSize(8);
  QFont negrito = fonte;
  negrito.setBold(true);
  double y = kMargemImp03;
  const QPixmap logo = Imagem->pixmap();
  if (!logo.isNull())
    pintor.drawPixmap(QRectF(QPointF(kMargemImp03, y), QSizeF(logo.size()).scaled(QSizeF(120, kLogoImp03),
                                                                                  Qt::KeepAspectRatio)),
                      logo, QRectF(logo.rect()));
  const QRectF faixa(kMargemImp03 + 125, y, largura - 125 - 95, kLogoImp03 / 3);
  QFont principal = negrito;
  principal.setPixelSize(11);
  const QLabel* titulos[] = {TituloPrincipal, TituloSecundario, TituloTerciario};
  const QFont fontes[] = {principal, negrito, fonte};
  // Every text fitted to its cell; a value that must print whole and does
  // not fit is told.
  const auto escrever = [&](const QRectF& area, const QString& t, const QFont& f, Qt::Alignment a) {
    if (!TextoNaCelula(pintor, area, t, f, a | Qt::AlignVCenter).Cabe && !NaoImpressos.contains(t)) NaoImpressos << t;
  };
  for (int i = 0; i < 3; ++i)
    escrever(faixa.translated(0, i * kLogoImp03 / 3), titulos[i]->text(), fontes[i], Qt::AlignHCenter);
  escrever(QRectF(kMargemImp03 + largura - 95, y, 95, 12), QStringLiteral("Página %1").arg(pagina + 1), fonte,
           Qt::AlignRight);
  y += kLogoImp03 + 8;
  if (Dados && Dados->Active()) {
    const int atual = Dados->RecNo();
    const int primeira = pagina * m_porFolha;
    for (int i = primeira; i < std::min(m_linhas, primeira + m_porFolha); ++i) {
      Dados->SetRecNo(i + 1);
      for (const auto& [rotulo, dado] : m_pares) {
        // Captions size themselves to their text; a value its caption would
        // run into starts after the caption, in what is left of its width.
        double fimRotulo = 0;
        if (!rotulo->text().isEmpty()) {
          const double x = kMargemImp03 + rotulo->x() * kPontosImp03;
          const double w = LarguraTextoCelula(rotulo->text(), negrito, pintor.device()) + 2;
          escrever(QRectF(x, y + rotulo->y() * kPontosImp03, w, 14 * kPontosImp03), rotulo->text(), negrito,
                   Qt::AlignLeft);
          if (dado->y() == rotulo->y() && dado->x() > rotulo->x()) fimRotulo = x + w;
        }
        if (!dado->toolTip().isEmpty()) {
          QRectF area(kMargemImp03 + dado->x() * kPontosImp03, y + dado->y() * kPontosImp03,
                      std::max(1, dado->width()) * kPontosImp03, 14 * kPontosImp03);
          if (fimRotulo > area.left()) area.setLeft(std::min(fimRotulo, area.right() - 1));
          escrever(area, TextoCampoRelatorio(*Dados, dado->toolTip()), fonte, Qt::AlignLeft);
        }
      }
      y += AlturaBanda * kPontosImp03;
      pintor.drawLine(QPointF(kMargemImp03, y - 1), QPointF(kMargemImp03 + largura, y - 1));
    }
    if (Sumario && pagina == (m_linhas - 1) / m_porFolha) {
      y += 4;
      for (const Total& t : Totais) {
        QString valor = t.Rotulo;
        if (!t.Campo.isEmpty()) {
          valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(SomaCampoRelatorio(*Dados, t.Campo), 'f', 2);
        }
        escrever(QRectF(kMargemImp03 + t.Esquerda * kPontosImp03, y, t.Largura * kPontosImp03, 14), valor, negrito,
                 t.Campo.isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
      }
    }
    Dados->SetRecNo(atual);
  }
  pintor.restore();
}
