#include "reports/relatorio_secoes.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPaintDevice>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/banco.h"
#include "reports/generico01.h"

namespace {
// Widths are in report pixels (96 per inch); the page in points.
constexpr double kPontosSecoes = 72.0 / 96.0;
constexpr double kMargemSecoes = 20;
constexpr double kLogoSecoes = 40;

QLabel* rotuloSecoes(QWidget* pai, const QString& nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}
}  // namespace

QString TextoSomaSecoes(double valor, const QString& mascara) {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  return mascara.isEmpty() ? br.toString(valor, 'g', 12) : br.toString(valor, 'f', 2);
}

TRelatorioSecoes::TRelatorioSecoes(QWidget* parent)
    : TRelatorio(parent),
      Imagem(rotuloSecoes(this, QStringLiteral("Imagem"))),
      TituloPrincipal(rotuloSecoes(this, QStringLiteral("TituloPrincipal"))),
      TituloSecundario(rotuloSecoes(this, QStringLiteral("TituloSecundario"))),
      TituloTerciario(rotuloSecoes(this, QStringLiteral("TituloTerciario"))),
      MasterLabel(rotuloSecoes(this, QStringLiteral("MasterLabel"))),
      MasterDb(rotuloSecoes(this, QStringLiteral("MasterDb"))) {
  PosicionarDados = [this](int registro) {
    if (!Mestre || !Mestre->Active()) return;
    if (registro > 0)
      Mestre->SetRecNo(registro);
    else
      Mestre->First();
  };
  hide();
}

QLabel* TRelatorioSecoes::Lb(int n) {
  while (int(m_colunas.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_colunas.size() + 1, 2, 10, QLatin1Char('0'));
    m_colunas.emplace_back(rotuloSecoes(this, QStringLiteral("Lb") + numero),
                           rotuloSecoes(this, QStringLiteral("Db") + numero));
  }
  return m_colunas[size_t(n - 1)].first;
}

QLabel* TRelatorioSecoes::Db(int n) {
  Lb(n);
  return m_colunas[size_t(n - 1)].second;
}

void TRelatorioSecoes::DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                                     Qt::Alignment alinhamento) {
  Lb(n)->setText(titulo);
  Db(n)->setFixedWidth(largura);
  Db(n)->setToolTip(campo);
  Db(n)->setAlignment(alinhamento);
}

void TRelatorioSecoes::Limpar() {
  for (auto& [titulo, dado] : m_colunas) {
    titulo->clear();
    dado->setToolTip(QString());
  }
  for (QLabel* l : {Imagem, TituloPrincipal, TituloSecundario, TituloTerciario, MasterLabel}) l->clear();
  MasterDb->setToolTip(QString());
  RotuloParcial.clear();
  CampoParcial.clear();
  ColunaParcial = 0;
  SecaoPorPagina = false;
  Somas.clear();
  Mestre = Detalhe = nullptr;
  AoMudarMestre = nullptr;
  DetalheSecao.clear();
  MestreSecao.clear();
}

double TRelatorioSecoes::ValorExpressao(const QString& expressao) const {
  if (!Mestre) return 0;
  static const QRegularExpression termo(QStringLiteral(R"(([+-]?)\s*SUM\(\s*(?:\w+\.)?(\w+)\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
  double total = 0;
  for (auto it = termo.globalMatch(expressao); it.hasNext();) {
    const auto m = it.next();
    const double soma = SomaCampoRelatorio(*Mestre, m.captured(2));
    total += m.captured(1) == QLatin1String("-") ? -soma : soma;
  }
  return std::round(total * 100.0) / 100.0;
}

struct TRelatorioSecoes::Desenho : TCabecalhoLista {
  struct Coluna {
    QString Titulo;
    bool Visivel;
    double Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Coluna> Colunas;
  std::vector<Linha> Linhas;
  std::vector<Pagina> Paginas;
  std::vector<QString> Resumo, RotulosResumo;
  int ColunaParcial = 0;
};

int TRelatorioSecoes::PrepararPaginas(QPainter& pintor) {
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  m_linhas.clear();
  m_paginas.clear();
  m_folhas.clear();
  m_resumo.clear();
  QFont fonte = pintor.font();
  fonte.setPixelSize(TamanhoFonte);
  const double linha = QFontMetricsF(fonte).height() + 2;
  const double altura = pintor.device()->height() / m_escala;
  const double corpo = altura - 2 * kMargemSecoes - (kLogoSecoes + 6 + linha + 4);

  // The lines, their texts taken once: the detail is re-opened per section.
  std::vector<QString> campos;
  for (const auto& [titulo, dado] : m_colunas) campos.push_back(dado->toolTip());
  const QString campoMestre = MasterDb->toolTip();
  // The detail read once: its rows by section, in their order.
  const bool lidoUmaVez = !DetalheSecao.isEmpty() && Detalhe && Detalhe->Active();
  std::unordered_map<QString, std::vector<int>> porSecao;
  if (lidoUmaVez) {
    const int secao = ColunaCampoRelatorio(*Detalhe, DetalheSecao);
    // A section field the detail lacks is the query's own error.
    if (secao < 0 && !Detalhe->IsEmpty()) Detalhe->FieldByName(DetalheSecao);
    for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next())
      porSecao[Detalhe->Fields(secao).AsString()].push_back(Detalhe->RecNo());
  }
  // The detail's columns, found again whenever the detail is opened again.
  std::vector<int> colunas;
  const auto acharColunas = [&] {
    colunas.clear();
    for (const QString& c : campos) colunas.push_back(c.isEmpty() ? -1 : ColunaCampoRelatorio(*Detalhe, c));
  };
  const auto linhaDetalhe = [&] {
    Linha l{Tipo::Detalhe, {}};
    l.Textos.reserve(colunas.size());
    for (const int c : colunas) l.Textos.push_back(c < 0 ? QString() : TextoCampoRelatorio(Detalhe->Fields(c)));
    m_linhas.push_back(std::move(l));
  };
  if (lidoUmaVez) acharColunas();
  if (Mestre && Mestre->Active()) {
    for (Mestre->First(); !Mestre->Eof(); Mestre->Next()) {
      const int atual = Mestre->RecNo();
      if (AoMudarMestre && !lidoUmaVez) AoMudarMestre();
      Mestre->SetRecNo(atual);
      const QString chave = campoMestre.isEmpty() ? QString() : TextoCampoRelatorio(*Mestre, campoMestre);
      m_linhas.push_back({Tipo::Secao, {TextoSecao(chave)}});
      double parcial = 0;
      if (lidoUmaVez) {
        const auto secao = porSecao.find(Mestre->FieldByName(MestreSecao).AsString());
        if (secao != porSecao.end()) {
          for (const int r : secao->second) {
            Detalhe->SetRecNo(r);
            linhaDetalhe();
            if (!CampoParcial.isEmpty())
              if (const auto f = Detalhe->FindField(CampoParcial); f && !f->IsNull()) parcial += f->AsFloat();
          }
          // Whole centavos, as the listing shows them.
          parcial = std::round(parcial * 100.0) / 100.0;
        }
      } else if (Detalhe && Detalhe->Active()) {
        acharColunas();
        for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next()) linhaDetalhe();
        if (!CampoParcial.isEmpty()) parcial = SomaCampoRelatorio(*Detalhe, CampoParcial);
      }
      if (!CampoParcial.isEmpty())
        m_linhas.push_back({Tipo::Parcial, {RotuloParcial, TextoSomaSecoes(parcial, QStringLiteral("#,##0.00"))}});
    }
    for (const Soma& s : Somas) m_resumo.push_back(TextoSomaSecoes(ValorExpressao(s.Expressao), s.Mascara));
    Mestre->First();
    if (AoMudarMestre && !lidoUmaVez && !Mestre->Eof()) AoMudarMestre();
  }

  // Pages: a heading never ends a page alone, a section of its own page
  // starts one, and the summary goes where it fits.
  const auto alturaLinha = [&](Tipo t) { return t == Tipo::Secao ? linha + 6 : t == Tipo::Parcial ? linha + 4 : linha; };
  m_paginas.emplace_back();
  double usado = 0;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    const Tipo t = m_linhas[i].Papel;
    double h = alturaLinha(t);
    const bool novaSecao = t == Tipo::Secao && SecaoPorPagina && !m_paginas.back().Linhas.empty();
    const double preciso =
        t == Tipo::Secao && i + 1 < m_linhas.size() ? h + alturaLinha(m_linhas[i + 1].Papel) : h;
    if (novaSecao || (!m_paginas.back().Linhas.empty() && usado + preciso > corpo)) {
      m_paginas.emplace_back();
      usado = 0;
    }
    m_paginas.back().Linhas.push_back(i);
    usado += h;
  }
  if (!m_resumo.empty()) {
    const double resumo = 8 + double(m_resumo.size()) * linha;
    if (!m_paginas.back().Linhas.empty() && usado + resumo > corpo) m_paginas.emplace_back();
    m_paginas.back().Resumo = true;
  }
  for (const Pagina& p : m_paginas) {
    m_folhas.emplace_back();
    for (size_t i : p.Linhas)
      if (m_linhas[i].Papel != Tipo::Parcial) m_folhas.back().push_back(int(i));
  }

  // What the pages show, kept apart from the report: a page is drawn from
  // it when first shown or printed, even after the report laid out again.
  auto d = std::make_shared<Desenho>();
  d->Tomar(m_escala, TamanhoFonte, Imagem, TituloPrincipal, TituloSecundario, TituloTerciario);
  for (const auto& [titulo, dado] : m_colunas)
    d->Colunas.push_back({titulo->text(), !dado->toolTip().isEmpty(), dado->maximumWidth() * kPontosSecoes,
                          dado->alignment() & Qt::AlignHorizontal_Mask});
  d->Linhas = std::move(m_linhas);
  m_linhas.clear();
  d->Paginas = m_paginas;
  d->Resumo = m_resumo;
  for (const Soma& soma : Somas) d->RotulosResumo.push_back(soma.Rotulo);
  d->ColunaParcial = ColunaParcial;
  m_desenho = std::move(d);
  return int(m_paginas.size());
}

std::function<void(QPainter&)> TRelatorioSecoes::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, pintor, pagina); };
}

void TRelatorioSecoes::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, pintor, pagina);
}

void TRelatorioSecoes::pintarDesenho(const Desenho& d, QPainter& pintor, int pagina) {
  if (pagina < 0 || pagina >= int(d.Paginas.size())) return;
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  const double largura = pintor.device()->width() / d.Escala - 2 * kMargemSecoes;
  QFont fonte = pintor.font();
  fonte.setPixelSize(d.TamanhoFonte);
  QFont negrito = fonte;
  negrito.setBold(true);
  const double linha = QFontMetricsF(fonte).height() + 2;
  double y = kMargemSecoes;

  // Heading: logo, the three titles centred, date and page.
  const QPixmap& logo = d.Logo;
  if (!logo.isNull())
    pintor.drawPixmap(QRectF(QPointF(kMargemSecoes, y),
                             QSizeF(logo.size()).scaled(QSizeF(120, kLogoSecoes), Qt::KeepAspectRatio)),
                      logo, QRectF(logo.rect()));
  const QRectF faixa(kMargemSecoes + 125, y, largura - 125 - 95, kLogoSecoes / 3);
  QFont principal = negrito;
  principal.setPixelSize(d.TamanhoFonte + 3);
  const QFont fontes[] = {principal, negrito, fonte};
  for (int i = 0; i < 3; ++i) {
    pintor.setFont(fontes[i]);
    const QRectF area = faixa.translated(0, i * kLogoSecoes / 3);
    pintor.drawText(area, Qt::AlignCenter,
                    QFontMetricsF(fontes[i]).elidedText(d.Titulos[i], Qt::ElideRight, area.width()));
  }
  pintor.setFont(fonte);
  const double direita = kMargemSecoes + largura - 95;
  pintor.drawText(QRectF(direita, y, 95, linha), Qt::AlignRight | Qt::AlignVCenter,
                  d.Emissao);
  pintor.drawText(QRectF(direita, y + linha, 95, linha), Qt::AlignRight | Qt::AlignVCenter,
                  QStringLiteral("Página %1 de %2").arg(pagina + 1).arg(d.Paginas.size()));
  y += kLogoSecoes + 6;

  // Column titles, the widths shrunk together when they don't fit the page.
  struct Lugar {
    double x, w;
    Qt::Alignment a;
    bool visivel;
  };
  std::vector<Lugar> lugares;
  double total = 0;
  for (const Desenho::Coluna& c : d.Colunas)
    if (c.Visivel) total += c.Largura;
  const double fator = total > largura ? largura / total : 1.0;
  pintor.setFont(negrito);
  double x = kMargemSecoes;
  for (const Desenho::Coluna& c : d.Colunas) {
    const double w = c.Visivel ? c.Largura * fator : 0;
    if (c.Visivel) pintor.drawText(QRectF(x + 3, y, w - 6, linha), c.Alinhamento | Qt::AlignVCenter, c.Titulo);
    lugares.push_back({x, w, c.Alinhamento, c.Visivel});
    x += w;
  }
  y += linha + 2;
  pintor.drawLine(QPointF(kMargemSecoes, y), QPointF(kMargemSecoes + largura, y));
  y += 2;

  for (size_t i : d.Paginas[size_t(pagina)].Linhas) {
    const Linha& l = d.Linhas[i];
    switch (l.Papel) {
      case Tipo::Secao:
        pintor.setFont(negrito);
        pintor.drawText(QRectF(kMargemSecoes, y + 4, largura, linha), Qt::AlignLeft | Qt::AlignVCenter, l.Textos[0]);
        y += linha + 6;
        break;
      case Tipo::Detalhe:
        pintor.setFont(fonte);
        for (size_t c = 0; c < lugares.size() && c < l.Textos.size(); ++c) {
          const Lugar& lg = lugares[c];
          if (!lg.visivel || l.Textos[c].isEmpty()) continue;
          const QRectF area(lg.x + 3, y, lg.w - 6, linha);
          pintor.drawText(area, lg.a | Qt::AlignVCenter,
                          QFontMetricsF(fonte).elidedText(l.Textos[c], Qt::ElideRight, area.width()));
        }
        y += linha;
        break;
      case Tipo::Parcial: {
        pintor.setFont(negrito);
        y += 2;
        pintor.drawText(QRectF(kMargemSecoes, y, largura, linha), Qt::AlignLeft | Qt::AlignVCenter, l.Textos[0]);
        if (d.ColunaParcial >= 1 && d.ColunaParcial <= int(lugares.size())) {
          const Lugar& lg = lugares[size_t(d.ColunaParcial - 1)];
          pintor.drawText(QRectF(lg.x + 3, y, lg.w - 6, linha), Qt::AlignRight | Qt::AlignVCenter, l.Textos[1]);
        }
        y += linha + 2;
        break;
      }
    }
  }
  if (d.Paginas[size_t(pagina)].Resumo) {
    y += 4;
    pintor.drawLine(QPointF(kMargemSecoes, y), QPointF(kMargemSecoes + largura, y));
    y += 4;
    pintor.setFont(negrito);
    for (size_t s = 0; s < d.RotulosResumo.size() && s < d.Resumo.size(); ++s) {
      pintor.drawText(QRectF(kMargemSecoes, y, 160, linha), Qt::AlignLeft | Qt::AlignVCenter, d.RotulosResumo[s]);
      pintor.drawText(QRectF(kMargemSecoes + 160, y, 110, linha), Qt::AlignRight | Qt::AlignVCenter, d.Resumo[s]);
      y += linha;
    }
  }
  pintor.restore();
}

QString TRelatorioSecoes::TextoSecao(const QString& chave) const {
  return (MasterLabel->text() + QLatin1Char(' ') + chave).trimmed();
}
