// The floor of a column list's PDF: the list's rows drawn bare with QPainter
// into a PDF of the same paper, as durable as the list's (written whole,
// then synced and put in place): on every page the two titles, the
// page/date/operator/version block, the caption strip with each column's
// caption and rules, and the footer mark; each row's cells in their columns
// (amounts and codes right-aligned, each distinct text of a column measured
// once, to place it and to know it fits; a text that does not fit a column
// that grows is wrapped in it), the rule between the columns, the shading
// of every other row and the text printed under a row; the closing line
// after the last row. No fitting routine, no stored pages.
#pragma once

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "medida_bench.h"
#include "platform/banco.h"
#include "platform/folha_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "reports/generico01.h"
#include "shared/dados/configuracao.h"

#include <benchmark/benchmark.h>

// What the floor draws of a list: its titles, its columns (caption, width
// in report pixels, alignment, whether it grows with its text, and the text
// of the current row), the text under each row and the closing line.
struct TPisoLista {
  struct Coluna {
    QString Titulo;
    double Largura;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
    bool Cresce = false;
    std::function<QString(const TConsulta&)> Texto;
  };
  QString Titulos[2];
  std::vector<Coluna> Colunas;
  std::function<QString(const TConsulta&)> Abaixo;  // none: nothing under the rows
  QString Fechamento;  // the closing line's text (empty: none), from the column
  int ColunaFechamento = 1;  // from 1
  bool Paisagem = false, Sombrear = false;
  int TamanhoFonte = 8;
};

// The columns of a list as it prints them, each text from the row's field
// as the report prints a field (`TextoCampoRelatorio`).
inline std::vector<TPisoLista::Coluna> ColunasDoPiso(const TGenerico01& g) {
  std::vector<TPisoLista::Coluna> r;
  for (const TGenerico01::Coluna& c : g.Colunas()) {
    const QString campo = c.Campo;
    r.push_back({c.Titulo, c.Largura, c.Alinhamento, c.Cresce,
                 [campo](const TConsulta& q) { return TextoCampoRelatorio(q, campo); }});
  }
  return r;
}

// The floor of a list as it stands: its titles, columns, font and shading.
inline TPisoLista PisoDaLista(const TGenerico01& g) {
  TPisoLista l;
  l.Titulos[0] = g.TituloPrincipal->text();
  l.Titulos[1] = g.TituloSecundario->text();
  l.Colunas = ColunasDoPiso(g);
  l.TamanhoFonte = g.TamanhoFonte;
  l.Paisagem = g.Paisagem();
  l.Sombrear = ImprimeAmarelo;
  return l;
}

// The list drawn bare into `pdf`; the pages it took.
inline int DesenharPisoLista(TConsulta& q, const TPisoLista& l, const QString& pdf) {
  constexpr double mm = 96.0 / 25.4, separador = 5, faixa = 22, rodape = 12;
  const QSize folha = TamanhoFolha(QPageSize(l.Paisagem ? QPageSize(QPageSize::A4)
                                                        : QPageSize(QSizeF(210, 297), QPageSize::Millimeter)),
                                   l.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
  const double esquerda = 8 * mm, topo = 5 * mm;
  const double largura = folha.width() - esquerda - (l.Paisagem ? 4 : 3) * mm;
  const double cabecalho = 80;
  const QFont fonte = FonteLista(QStringLiteral("Arial"), l.TamanhoFonte);
  const QFont negrito = FonteLista(QStringLiteral("Arial"), l.TamanhoFonte, true);
  const QFont titulo1 = FonteLista(QStringLiteral("Arial"), 12, true), titulo2 = FonteLista(QStringLiteral("Arial"), 10, true);
  const QFont pequena = FonteLista(QStringLiteral("MS Serif"), 7), marca = FonteLista(QStringLiteral("Arial"), 7);
  const QFontMetricsF medida(fonte);
  const double linha = std::max(16.0, std::ceil(medida.height()) + 2);
  const double corpo = folha.height() - topo - 7 * mm - rodape - cabecalho;
  // The columns packed from the left, narrowed together when they do not fit.
  double total = 0;
  for (const auto& c : l.Colunas) total += c.Largura;
  const double livre = largura - separador * double(std::max<size_t>(1, l.Colunas.size()) - 1);
  const double fator = total > livre ? livre / total : 1.0;
  std::vector<double> xs, larguras, separadores;
  double x = 0;
  for (size_t i = 0; i < l.Colunas.size(); ++i) {
    if (i > 0) {
      separadores.push_back(x + separador / 2);
      x += separador;
    }
    xs.push_back(x);
    larguras.push_back(l.Colunas[i].Largura * fator);
    x += larguras.back();
  }
  // The rows' texts, each distinct text of a column measured once.
  struct Linha {
    std::vector<QString> Textos;
    QString Abaixo;
    double Altura = 0, AlturaAbaixo = 0;
  };
  std::vector<Linha> linhas;
  std::vector<QHash<QString, double>> medidas(l.Colunas.size());
  std::vector<std::vector<double>> avancos;
  for (q.First(); !q.Eof(); q.Next()) {
    Linha r;
    std::vector<double> a;
    r.Altura = linha;
    for (size_t c = 0; c < l.Colunas.size(); ++c) {
      r.Textos.push_back(l.Colunas[c].Texto(q));
      const QString& t = r.Textos.back();
      auto m = medidas[c].constFind(t);
      if (m == medidas[c].constEnd()) m = medidas[c].insert(t, t.isEmpty() ? 0 : medida.horizontalAdvance(t));
      a.push_back(*m);
      if (l.Colunas[c].Cresce && *m > larguras[c] - 4)
        r.Altura = std::max(r.Altura, medida.boundingRect(QRectF(0, 0, larguras[c] - 4, 1e6), Qt::TextWordWrap, t).height() + 2);
    }
    if (l.Abaixo) {
      r.Abaixo = l.Abaixo(q).trimmed();
      if (!r.Abaixo.isEmpty())
        r.AlturaAbaixo = medida.boundingRect(QRectF(0, 0, largura, 1e6), Qt::TextWordWrap, r.Abaixo).height() + 4;
    }
    linhas.push_back(std::move(r));
    avancos.push_back(std::move(a));
  }
  // The pages: as many rows as the body holds, a row never split.
  std::vector<size_t> inicio{0};
  {
    double usado = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
      const double h = linhas[i].Altura + linhas[i].AlturaAbaixo;
      if (usado > 0 && usado + h > corpo) {
        inicio.push_back(i);
        usado = 0;
      }
      usado += h;
    }
  }
  const int paginas = int(inicio.size());
  const QString emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  QSaveFile arquivo(pdf);
  arquivo.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&arquivo);
    w.setResolution(96);
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setPageSize(QPageSize(QSizeF(folha) / 96.0, QPageSize::Inch));
    QPainter p(&w);
    QPen fina(Qt::black);
    fina.setWidthF(0.75);
    const QColor amarelo(255, 255, 223);
    const double bloco = l.Paisagem ? 966 : 640, larguraTitulos = l.Paisagem ? 848 : 532;
    bool sombra = false;
    for (int pagina = 0; pagina < paginas; ++pagina) {
      if (pagina > 0) w.newPage();
      p.save();
      p.translate(esquerda, topo);
      p.setPen(fina);
      p.setFont(titulo1);
      p.drawText(QRectF(106, 3, larguraTitulos, 24), Qt::AlignCenter, l.Titulos[0]);
      p.setFont(titulo2);
      p.drawText(QRectF(106, 30, larguraTitulos, 20), Qt::AlignCenter, l.Titulos[1]);
      p.setFont(pequena);
      const QString rotulos[] = {QStringLiteral("Página:"), QStringLiteral("Data:"), QStringLiteral("Oper:"),
                                 QStringLiteral("Versão:")};
      const QString valores[] = {QStringLiteral("%1/%2").arg(pagina + 1).arg(paginas), emissao, QStringLiteral("BENCH"),
                                 QStringLiteral(VARNEL_VERSION)};
      for (int i = 0; i < 4; ++i) {
        p.drawText(QRectF(bloco, 4 + 12 * i, 38, 12), Qt::AlignLeft | Qt::AlignVCenter, rotulos[i]);
        p.drawText(QRectF(bloco + 38, 4 + 12 * i, largura - bloco - 38, 12),
                   (i == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, valores[i]);
      }
      double y = cabecalho - faixa;
      p.drawLine(QPointF(0, y), QPointF(largura, y));
      p.drawLine(QPointF(0, y + faixa), QPointF(largura, y + faixa));
      p.setFont(fonte);
      for (size_t c = 0; c < l.Colunas.size(); ++c)
        p.drawText(QRectF(xs[c] + 1, y + 1, larguras[c] - 2, faixa - 2), Qt::AlignCenter, l.Colunas[c].Titulo);
      for (double s : separadores) p.drawLine(QPointF(s, y), QPointF(s, y + faixa));
      y += faixa;
      double trecho = y;
      const auto regrar = [&] {
        if (y > trecho)
          for (double s : separadores) p.drawLine(QPointF(s, trecho), QPointF(s, y));
      };
      const size_t fim = size_t(pagina + 1) < inicio.size() ? inicio[size_t(pagina + 1)] : linhas.size();
      for (size_t i = inicio[size_t(pagina)]; i < fim; ++i) {
        const Linha& r = linhas[i];
        if (l.Sombrear && sombra) p.fillRect(QRectF(0, y, largura, r.Altura), amarelo);
        sombra = !sombra;
        for (size_t c = 0; c < l.Colunas.size(); ++c) {
          const QString& t = r.Textos[c];
          if (t.isEmpty()) continue;
          const double w = larguras[c] - 4, folga = w - avancos[i][c];
          if (folga < 0 && l.Colunas[c].Cresce) {
            p.drawText(QRectF(xs[c] + 2, y + 1, w, r.Altura - 1), Qt::TextWordWrap, t);
            continue;
          }
          const Qt::Alignment a = l.Colunas[c].Alinhamento;
          const double dx = a & Qt::AlignRight ? folga : a & Qt::AlignHCenter ? folga / 2 : 0;
          p.drawText(QPointF(xs[c] + 2 + dx, y + 1 + (linha - 2 - medida.ascent() - medida.descent()) / 2 + medida.ascent()), t);
        }
        y += r.Altura;
        if (r.Abaixo.isEmpty()) continue;
        regrar();
        p.drawText(QRectF(0, y, largura, r.AlturaAbaixo), Qt::TextWordWrap, r.Abaixo);
        y += r.AlturaAbaixo;
        trecho = y;
      }
      regrar();
      if (pagina + 1 == paginas && !l.Fechamento.isEmpty()) {
        p.drawLine(QPointF(0, y + 2), QPointF(largura, y + 2));
        p.setFont(negrito);
        const double x0 = xs.empty() ? 0 : xs[size_t(std::clamp(l.ColunaFechamento, 1, int(xs.size())) - 1)] + 2;
        p.drawText(QRectF(x0, y + 4, largura - x0, linha), Qt::AlignLeft | Qt::AlignVCenter, l.Fechamento);
      }
      p.setFont(marca);
      p.drawText(QRectF(0, folha.height() - topo - 7 * mm - rodape, largura, rodape), Qt::AlignRight | Qt::AlignVCenter,
                 QStringLiteral("Varnel"));
      p.restore();
    }
  }
  arquivo.commit();
  return paginas;
}

// One round of a list laid out and exported to PDF next to its floor (the
// same rows drawn bare, `DesenharPisoLista`), three times in turns: the
// list's time is the round's, the counters say both, their ratio and the
// pages of each, with the goal. Returns the list's seconds.
inline double RodadaListaPdf(benchmark::State& state, TGenerico01& g, TConsulta& q, const QString& pdf,
                             const QString& piso, const TPisoLista& desenho, double metaRazao) {
  int paginas = 0, paginasPiso = 0;
  TParPiso par;
  for (int rodada = 0; rodada < VezesBench(3); ++rodada)
    par.Medir(
        [&] {
          g.PrGenerico01->Prepare();
          const TPaginasRelatorio& folhas = g.PrGenerico01->Paginas();
          paginas = folhas.Quantidade();
          ExportarPdf(folhas, 1, folhas.UltimaPagina(), pdf, nullptr);
        },
        [&] { paginasPiso = DesenharPisoLista(q, desenho, piso); });
  state.SetIterationTime(par.Caminho());
  par.Relatar(state);
  state.counters["paginas"] = paginas;
  state.counters["paginas_piso"] = paginasPiso;
  // A list reads no rows of its own: the statements are its query's, before
  // it is laid out, for the list and the floor alike.
  RelatarMetas(state, metaRazao, 0, 0, 0);
  return par.Caminho();
}
