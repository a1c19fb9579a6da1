#include "reports/generico01.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPaintDevice>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/banco.h"

QPointer<TGenerico01> Generico01;

TGenerico01& CriarGenerico01() {
  if (!Generico01) Generico01 = new TGenerico01;
  return *Generico01;
}

std::vector<std::vector<int>> DistribuirLinhas(double alturaCorpo, const std::vector<double>& alturas) {
  std::vector<std::vector<int>> folhas(1);
  double usado = 0;
  for (int i = 0; i < int(alturas.size()); ++i) {
    const double h = alturas[size_t(i)];
    if (usado > 0 && usado + h > alturaCorpo) {
      folhas.emplace_back();
      usado = 0;
    }
    folhas.back().push_back(i);
    usado += h;
  }
  return folhas;
}

namespace {
// Server column types as the client library numbers them.
enum : int { kDecimal = 0, kFloat = 4, kDouble = 5, kTimestamp = 7, kDate = 10, kDateTime = 12, kNewDate = 14,
             kNewDecimal = 246 };

QString textoPlano(const QString& texto) {
  if (!Qt::mightBeRichText(texto)) return texto;
  QTextDocument documento;
  documento.setHtml(texto);
  return documento.toPlainText();
}

// Column widths are in report pixels (96 per inch); the page in points.
constexpr double kPontosPorPixel = 72.0 / 96.0;
constexpr double kMargem = 20;
constexpr double kAlturaLogo = 40;
}  // namespace

QString TextoCampoRelatorio(const TCampo& f, const QString& formatoData) {
  if (f.IsNull()) return {};
  switch (f.Info() ? f.Info()->Tipo : -1) {
    case kDate:
    case kNewDate: {
      const QDate d = f.AsDate();
      return d.isValid() ? d.toString(formatoData.isEmpty() ? QStringLiteral("dd/MM/yyyy") : formatoData) : QString();
    }
    case kDateTime:
    case kTimestamp: {
      const QDateTime d = f.AsDateTime();
      return d.isValid() ? d.toString(formatoData.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : formatoData)
                         : QString();
    }
    case kDecimal:
    case kFloat:
    case kDouble:
    case kNewDecimal: {
      static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
      return brasil.toString(f.AsFloat(), 'f', 2);
    }
    default:
      return f.AsString();
  }
}

QString TextoCampoRelatorio(const TConsulta& dados, const QString& campo) {
  const auto f = dados.FindField(campo);
  return f ? TextoCampoRelatorio(*f) : QString();
}

int ColunaCampoRelatorio(const TConsulta& dados, const QString& campo) {
  for (int i = 0; i < dados.FieldCount(); ++i)
    if (dados.FieldInfo(i).Nome.compare(campo, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TRelatorioLista::TRelatorioLista(QWidget* parent) : TRelatorio(parent) {
  PosicionarDados = [this](int registro) {
    if (!Dados || !Dados->Active()) return;
    if (registro > 0)
      Dados->SetRecNo(registro);
    else
      Dados->First();
  };
}

void TCabecalhoLista::Tomar(double escala, int tamanhoFonte, const QLabel* imagem, const QLabel* principal,
                            const QLabel* secundario, const QLabel* terciario) {
  Escala = escala;
  TamanhoFonte = tamanhoFonte;
  Logo = imagem->pixmap();
  Titulos[0] = principal->text();
  Titulos[1] = secundario->text();
  Titulos[2] = terciario->text();
  Emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

struct TRelatorioLista::Desenho : TCabecalhoLista {
  struct Coluna {
    QString Titulo;
    double Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Coluna> Colunas;
  // The picture column: its box, and each row's picture as stored.
  bool ComFoto = false;
  int LarguraFoto = 0, AlturaFoto = 0;
  std::vector<QByteArray> Fotos;
  // The rows' texts, one per column, row after row, and the text below each row.
  std::vector<QString> Textos;
  std::vector<QString> Abaixo;
  std::vector<std::vector<int>> Folhas;
  // The totals line (only when the report had its data).
  bool ComDados = false;
  struct Total {
    TGenerico01::Soma Soma;
    QString Valor;
  };
  std::vector<Total> Totais;
  QString Rodape;
};

int TRelatorioLista::PrepararPaginas(QPainter& pintor) {
  const double escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  m_folhas.clear();
  m_desenho.reset();
  const TGenerico01& modelo = *m_modelo;
  auto d = std::make_shared<Desenho>();
  d->Tomar(escala, modelo.TamanhoFonte, modelo.Imagem, modelo.TituloPrincipal, modelo.TituloSecundario,
          modelo.TituloTerciario);
  const auto colunas = modelo.Colunas();
  for (const auto& c : colunas) d->Colunas.push_back({c.Titulo, c.Largura, c.Alinhamento});
  const QString campoFoto = modelo.DbFoto->toolTip();
  d->ComFoto = !campoFoto.isEmpty();
  d->LarguraFoto = modelo.LarguraFoto;
  d->AlturaFoto = modelo.AlturaFoto;
  d->ComDados = Dados != nullptr;

  QFont fonte = pintor.font();
  fonte.setPixelSize(modelo.TamanhoFonte);
  const QFontMetricsF medida(fonte);
  const double largura = pintor.device()->width() / escala - 2 * kMargem;
  const double altura = pintor.device()->height() / escala;
  const double linha = medida.height() + 2;
  const double corpo =
      altura - 2 * kMargem - (kAlturaLogo + 6 + 2 * linha + 4) - (modelo.Somas.empty() ? 0 : linha + 6) -
      (modelo.Rodape.isEmpty() ? 0 : 3 * linha);
  std::vector<double> alturas;
  const QString campoTexto = modelo.DbTexto->toolTip();
  if (Dados && Dados->Active()) {
    // Each column's field found once; a column of field "xx" is a box left blank.
    std::vector<int> indices;
    for (const auto& c : colunas)
      indices.push_back(c.Campo == QLatin1String("xx") ? -1 : ColunaCampoRelatorio(*Dados, c.Campo));
    const int atual = Dados->RecNo();
    d->Textos.reserve(size_t(Dados->RecordCount()) * indices.size());
    for (Dados->First(); !Dados->Eof(); Dados->Next()) {
      double h = d->ComFoto ? std::max(linha, modelo.AlturaFoto * kPontosPorPixel) : linha;
      for (size_t k = 0; k < indices.size(); ++k)
        d->Textos.push_back(indices[k] < 0 ? QString()
                                           : TextoCampoRelatorio(Dados->Fields(indices[k]), colunas[k].FormatoData));
      if (d->ComFoto) {
        const auto f = Dados->FindField(campoFoto);
        d->Fotos.push_back(f && !f->IsNull() ? f->AsBytes() : QByteArray());
      }
      QString texto;
      if (!campoTexto.isEmpty()) {
        texto = textoPlano(TextoCampoRelatorio(*Dados, campoTexto)).trimmed();
        if (!texto.isEmpty())
          h += medida.boundingRect(QRectF(0, 0, largura, 1e7), Qt::TextWordWrap, texto).height() + 4;
      }
      d->Abaixo.push_back(texto);
      alturas.push_back(h);
    }
    Dados->SetRecNo(atual);
  }
  m_folhas = DistribuirLinhas(corpo, alturas);
  d->Folhas = m_folhas;
  if (Dados)
    for (const auto& s : modelo.Somas)
      d->Totais.push_back(
          {s, s.Campo.isEmpty() ? QString()
                                : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Soma(s.Campo, s.Casas), 'f', s.Casas)});
  d->Rodape = modelo.Rodape;
  m_desenho = std::move(d);
  return int(m_folhas.size());
}

std::function<void(QPainter&)> TRelatorioLista::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, pintor, pagina); };
}

void TRelatorioLista::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, pintor, pagina);
}

void TRelatorioLista::pintarDesenho(const Desenho& d, QPainter& pintor, int pagina) {
  if (d.Folhas.empty() || pagina < 0 || pagina >= int(d.Folhas.size())) return;
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  const double largura = pintor.device()->width() / d.Escala - 2 * kMargem;
  QFont fonte = pintor.font();
  fonte.setPixelSize(d.TamanhoFonte);
  QFont negrito = fonte;
  negrito.setBold(true);
  const double linha = QFontMetricsF(fonte).height() + 2;
  double y = kMargem;

  // Heading: logo, the three titles, date and page.
  const QPixmap& logo = d.Logo;
  if (!logo.isNull()) {
    const QSizeF tamanho = QSizeF(logo.size()).scaled(QSizeF(120, kAlturaLogo), Qt::KeepAspectRatio);
    pintor.drawPixmap(QRectF(QPointF(kMargem, y), tamanho), logo, QRectF(logo.rect()));
  }
  // The titles between the logo and the date and page on the right.
  const QRectF faixa(kMargem + 125, y, largura - 125 - 95, kAlturaLogo);
  const QRectF direita(kMargem + largura - 95, y, 95, kAlturaLogo);
  // A title too wide for its band is written smaller, and cut only below 6 points.
  auto titulo = [&](QFont f, double topo, const QString& texto) {
    const QRectF area(faixa.x(), topo, faixa.width(), kAlturaLogo / 3);
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(texto) > area.width())
      f.setPixelSize(f.pixelSize() - 1);
    pintor.setFont(f);
    pintor.drawText(area, Qt::AlignCenter, QFontMetricsF(f).elidedText(texto, Qt::ElideRight, area.width()));
  };
  QFont principal = negrito;
  principal.setPixelSize(d.TamanhoFonte + 3);
  titulo(principal, y, d.Titulos[0]);
  titulo(negrito, y + kAlturaLogo / 3, d.Titulos[1]);
  titulo(fonte, y + 2 * kAlturaLogo / 3, d.Titulos[2]);
  pintor.setFont(fonte);
  pintor.drawText(QRectF(direita.x(), y, direita.width(), linha), Qt::AlignRight | Qt::AlignVCenter, d.Emissao);
  pintor.drawText(QRectF(direita.x(), y + linha, direita.width(), linha), Qt::AlignRight | Qt::AlignVCenter,
                  QStringLiteral("Página %1 de %2").arg(pagina + 1).arg(d.Folhas.size()));
  y += kAlturaLogo + 6;

  // Column titles, the widths shrunk together when they don't fit the page.
  double total = 0;
  for (const auto& c : d.Colunas) total += c.Largura * kPontosPorPixel;
  if (d.ComFoto) total += d.LarguraFoto * kPontosPorPixel;
  const double fator = total > largura ? largura / total : 1.0;
  pintor.setFont(negrito);
  std::vector<std::pair<double, double>> lugares;  // left and width of each printed column
  double x = kMargem;
  for (const auto& c : d.Colunas) {
    const double w = c.Largura * kPontosPorPixel * fator;
    pintor.drawText(QRectF(x + 3, y, w - 6, linha), c.Alinhamento | Qt::AlignVCenter, c.Titulo);
    lugares.emplace_back(x, w);
    x += w;
  }
  const auto lugarColuna = [&lugares](int n) { return n >= 1 && n <= int(lugares.size()) ? lugares[size_t(n - 1)] : std::pair<double, double>(-1, 0); };
  y += linha + 2;
  pintor.drawLine(QPointF(kMargem, y), QPointF(kMargem + largura, y));
  y += 2;

  // Rows, each with its text below.
  pintor.setFont(fonte);
  const QFontMetricsF medida(fonte);
  const size_t porLinha = d.Colunas.size();
  for (int indice : d.Folhas[size_t(pagina)]) {
    if (size_t(indice) >= d.Abaixo.size()) break;
    x = kMargem;
    for (size_t c = 0; c < porLinha; ++c) {
      const double w = lugares[c].second;
      const QString texto = medida.elidedText(d.Textos[size_t(indice) * porLinha + c], Qt::ElideRight, w - 6);
      pintor.drawText(QRectF(x + 3, y, w - 6, linha), d.Colunas[c].Alinhamento | Qt::AlignVCenter, texto);
      x += w;
    }
    double alturaLinha = linha;
    if (d.ComFoto) {
      alturaLinha = std::max(linha, d.AlturaFoto * kPontosPorPixel);
      const QByteArray& bytes = d.Fotos[size_t(indice)];
      const QImage foto = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
      if (!foto.isNull()) {
        const QSizeF caixa(d.LarguraFoto * kPontosPorPixel * fator - 4, alturaLinha - 2);
        const QSizeF tamanho = QSizeF(foto.size()).scaled(caixa, Qt::KeepAspectRatio);
        pintor.drawImage(QRectF(QPointF(x + 2, y + 1), tamanho), foto);
      }
    }
    y += alturaLinha;
    const QString& texto = d.Abaixo[size_t(indice)];
    if (!texto.isEmpty()) {
      const QRectF area(kMargem, y, largura, 1e7);
      const QRectF usado = pintor.boundingRect(area, Qt::TextWordWrap, texto);
      pintor.drawText(area, Qt::TextWordWrap, texto);
      y += usado.height() + 4;
    }
  }
  if (d.ComDados && pagina + 1 == int(d.Folhas.size()) && !d.Totais.empty()) {
    y += 2;
    pintor.drawLine(QPointF(kMargem, y), QPointF(kMargem + largura, y));
    y += 2;
    pintor.setFont(negrito);
    for (const auto& [s, valor] : d.Totais) {
      const auto rotuloNaColuna = lugarColuna(s.ColunaRotulo);
      const double esquerda = rotuloNaColuna.first >= 0 ? rotuloNaColuna.first + 3 : kMargem + s.EsquerdaRotulo * kPontosPorPixel;
      pintor.drawText(QRectF(esquerda, y, largura - (esquerda - kMargem), linha), Qt::AlignLeft | Qt::AlignVCenter,
                      s.Rotulo);
      if (s.Campo.isEmpty()) continue;
      const auto somaNaColuna = lugarColuna(s.ColunaSoma);
      const QRectF lugar = somaNaColuna.first >= 0
                               ? QRectF(somaNaColuna.first + 3, y, somaNaColuna.second - 6, linha)
                               : QRectF(kMargem + s.EsquerdaSoma * kPontosPorPixel, y, s.Largura * kPontosPorPixel, linha);
      pintor.drawText(lugar, Qt::AlignRight | Qt::AlignVCenter, valor);
    }
    y += linha;
  }
  if (pagina + 1 == int(d.Folhas.size()) && !d.Rodape.isEmpty()) {
    y += 2 * linha;
    pintor.setFont(fonte);
    pintor.drawText(QRectF(kMargem, y, largura, linha), Qt::AlignLeft | Qt::AlignVCenter, d.Rodape);
  }
  pintor.restore();
}

double SomaCampoRelatorio(TConsulta& dados, const QString& campo, int casas) {
  if (!dados.Active()) return 0;
  const int atual = dados.RecNo();
  double total = 0;
  for (dados.First(); !dados.Eof(); dados.Next())
    if (const auto f = dados.FindField(campo); f && !f->IsNull()) total += f->AsFloat();
  dados.SetRecNo(atual);
  // To the decimals the listing shows (whole centavos unless told).
  const double escala = std::pow(10.0, std::clamp(casas, 0, 10));
  return std::round(total * escala) / escala;
}

double TRelatorioLista::Soma(const QString& campo, int casas) const {
  return Dados ? SomaCampoRelatorio(*Dados, campo, casas) : 0;
}

TGenerico01::TGenerico01(QWidget* parent)
    : QWidget(parent),
      Imagem(new QLabel(this)),
      TituloPrincipal(new QLabel(this)),
      TituloSecundario(new QLabel(this)),
      TituloTerciario(new QLabel(this)),
      PrGenerico01(new TRelatorioLista(this)),
      DbTexto(new QLabel(this)),
      DbFoto(new QLabel(this)) {
  setObjectName(QStringLiteral("Generico01"));
  PrGenerico01->setObjectName(QStringLiteral("PrGenerico01"));
  PrGenerico01->m_modelo = this;
  hide();
}

static QLabel* rotulo(QWidget* pai, const QString& nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}

QLabel* TGenerico01::Lb(int n) {
  while (int(m_colunas.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_colunas.size() + 1, 2, 10, QLatin1Char('0'));
    m_colunas.emplace_back(rotulo(this, QStringLiteral("Lb") + numero), rotulo(this, QStringLiteral("Db") + numero));
  }
  return m_colunas[size_t(n - 1)].first;
}

QLabel* TGenerico01::Db(int n) {
  Lb(n);
  return m_colunas[size_t(n - 1)].second;
}

void TGenerico01::DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                                Qt::Alignment alinhamento, const QString& formatoData) {
  Lb(n)->setText(titulo);
  Lb(n)->setFixedWidth(largura);
  Db(n)->setFixedWidth(largura);
  Db(n)->setToolTip(campo);
  Db(n)->setAlignment(alinhamento);
  Db(n)->setProperty("FormatoData", formatoData);
}

void TGenerico01::Limpar() {
  for (auto& [titulo, dado] : m_colunas) {
    titulo->clear();
    dado->setToolTip(QString());
    dado->setProperty("FormatoData", QString());
  }
  Imagem->clear();
  TituloPrincipal->clear();
  TituloSecundario->clear();
  TituloTerciario->clear();
  DbTexto->setToolTip(QString());
  DbFoto->setToolTip(QString());
  Somas.clear();
  Rodape.clear();
  PrGenerico01->Dados = nullptr;
}

std::vector<TGenerico01::Coluna> TGenerico01::Colunas() const {
  std::vector<Coluna> colunas;
  for (const auto& [titulo, dado] : m_colunas)
    if (!dado->toolTip().isEmpty())
      colunas.push_back({titulo->text(), dado->toolTip(),
                         dado->maximumWidth() >= QWIDGETSIZE_MAX ? 100.0 : double(dado->maximumWidth()),
                         dado->alignment() & Qt::AlignHorizontal_Mask, dado->property("FormatoData").toString()});
  return colunas;
}
