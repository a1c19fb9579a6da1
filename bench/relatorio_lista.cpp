// The report engine over a 15,000-row column list (about 300 pages, with
// formats, a formula column and shaded rows): laid out and exported to PDF,
// next to the floor in the same run, in turns over three rounds: the same
// rows drawn bare in the same columns on the same pages (bench/piso_pdf.h),
// each value formatted as the list prints it (the amount and the formula's
// value in "#,##0.00", the date in dd/MM/yy). Goal within 1.5x of the
// medians, no statement of its own. The grouped list the same way: 5,000
// masters with 20,000 detail rows in their boxes, against the same boxes,
// captions, rows, partial sums and pages drawn bare with QPainter (goal
// within 1.5x). Then a page turn in the preview's page viewer next to
// painting the same stored page, turn by turn (goal within 1.5x of the
// medians: pages are stored, never laid out again).
#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <array>
#include <functional>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>

#include "bench_servidor.h"
#include "piso_pdf.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/visor_paginas.h"
#include "reports/generico01.h"
#include "reports/generico02.h"
#include "shared/dados/configuracao.h"

namespace {

const int kLinhasLista = TamanhoBench(15000, 150);
const int kMestres = TamanhoBench(5000, 50);
QString g_pastaLista;

void criarLista(TConexao& c) {
  c.Executar(QStringLiteral("drop table if exists itens"));
  c.Executar(QStringLiteral("create table itens (codigo int primary key, nome varchar(60), valor double, data date)"));
  c.Executar(QStringLiteral("insert into itens select seq, concat('PRODUTO NUMERO ',seq), seq * 1.25, "
                            "'2026-01-01' + interval seq mod 300 day from seq_1_to_%1")
                 .arg(kLinhasLista));
}

// The list's rows (opened into `q`) and its four columns.
TGenerico01& montarLista(TConsulta& q) {
  TFormProceda& p = *FormProceda;
  criarLista(p.VarnelRede);
  q.SetSQL(QStringLiteral("select * from itens order by codigo"));
  q.Open();
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TituloPrincipal->setText(QStringLiteral("Itens"));
  g.DefinirColuna(1, QStringLiteral("Código"), 80, QStringLiteral("codigo"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Nome"), 300, QStringLiteral("nome"));
  g.DefinirColuna(3, QStringLiteral("Valor"), 100, QStringLiteral("valor"), Qt::AlignRight);
  g.DefinirColuna(4, QStringLiteral("Data"), 100, QStringLiteral("data"));
  // Formats by keyword and by the field, a formula column, shaded rows.
  q.SetOrigin(QStringLiteral("valor"), QStringLiteral("#,##0.00"));
  g.Db(4)->HelpKeyword = QStringLiteral("DD/MM/AA");
  g.Lb(6)->setText(QStringLiteral("Dobro"));
  g.Lb(6)->setFixedWidth(100);
  g.Db(6)->setFixedWidth(100);
  g.Db(6)->DataFormula = QStringLiteral("if(valor>10,valor*2,0)");
  g.Db(6)->DisplayMask = QStringLiteral("#,##0.00");
  ImprimeAmarelo = true;
  return g;
}

void ListaParaPdf(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  TGenerico01& g = montarLista(q);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  const QString pdf = g_pastaLista + QStringLiteral("/lista.pdf");
  const QString piso = g_pastaLista + QStringLiteral("/piso.pdf");
  // The floor: the same columns drawn bare, each value formatted as the
  // list formats it.
  TPisoLista desenho = PisoDaLista(g);
  desenho.Colunas.clear();
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  const auto valor = [br](double v) { return br.toString(v, 'f', 2); };
  for (const TGenerico01::Coluna& c : g.Colunas()) {
    TPisoLista::Coluna coluna{c.Titulo, c.Largura, c.Alinhamento, c.Cresce, {}};
    if (c.Campo == QLatin1String("codigo") || c.Campo == QLatin1String("nome"))
      coluna.Texto = [campo = c.Campo](const TConsulta& l) { return TextoCampoRelatorio(l, campo); };
    else if (c.Campo == QLatin1String("valor"))
      coluna.Texto = [valor](const TConsulta& l) { return valor(l.Fields(2).AsFloat()); };
    else if (c.Campo == QLatin1String("data"))
      coluna.Texto = [](const TConsulta& l) { return l.Fields(3).AsDate().toString(QStringLiteral("dd/MM/yy")); };
    else
      coluna.Texto = [valor](const TConsulta& l) {
        const double v = l.Fields(2).AsFloat();
        return valor(v > 10 ? v * 2 : 0);
      };
    desenho.Colunas.push_back(coluna);
  }
  for (auto _ : state) RodadaListaPdf(state, g, q, pdf, piso, desenho, 1.5);
}

// The grouped list's floor: what the list prints, drawn bare with QPainter
// into a PDF of the same paper: on every page the titles, the page/date block
// and the closing mark; each master in its box with its caption and key, the
// column captions and rules over its rows, the rows' three texts (amounts and
// codes right-aligned, shaded rows when `sombrear`), and the partial sum with
// its caption; a master's heading never left alone at a page's foot. Each
// text measured at most once (to right-align or centre it), no fitting. The
// pages it took.
int PisoSecoes(const QString& pdf, TConsulta& mestre, TConsulta& detalhe, bool sombrear) {
  struct Grupo {
    QString Chave;
    std::vector<std::array<QString, 3>> Linhas;
    QString Soma;
  };
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  std::vector<Grupo> grupos;
  detalhe.First();
  for (mestre.First(); !mestre.Eof(); mestre.Next()) {
    Grupo g{TextoCampoRelatorio(mestre, QStringLiteral("descricao")), {}, {}};
    double soma = 0;
    for (; !detalhe.Eof() && TextoCampoRelatorio(detalhe, QStringLiteral("grupo")) == g.Chave; detalhe.Next()) {
      g.Linhas.push_back({TextoCampoRelatorio(detalhe, QStringLiteral("codigo")),
                          TextoCampoRelatorio(detalhe, QStringLiteral("nome")),
                          TextoCampoRelatorio(detalhe, QStringLiteral("valor"))});
      soma += detalhe.FieldByName(QStringLiteral("valor")).AsFloat();
    }
    g.Soma = br.toString(soma, 'f', 2);
    grupos.push_back(std::move(g));
  }
  // The pages: heading 41 (21 without rows), rows 18, partial sum 24.
  constexpr double mm = 96.0 / 25.4;
  QPdfWriter w(pdf);
  w.setResolution(96);
  w.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  const double largura = w.width() - 12 * mm;
  const double corpo = w.height() - 6 * mm - 12 - 79;
  std::vector<size_t> inicioPagina{0};  // each page's first item, items numbered across the masters
  {
    double usado = 0;
    size_t item = 0;
    const auto por = [&](double h, double preciso) {
      if (usado > 0 && usado + preciso > corpo) {
        inicioPagina.push_back(item);
        usado = 0;
      }
      usado += h;
      ++item;
    };
    for (const Grupo& g : grupos) {
      const bool linhas = !g.Linhas.empty();
      por(linhas ? 41 : 21, linhas ? 41 + 18 : 21);
      for (size_t i = 0; i < g.Linhas.size(); ++i) por(18, 18);
      if (linhas) por(24, 24);
    }
  }
  const int paginas = int(inicioPagina.size());
  QPainter p(&w);
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  p.setPen(fina);
  const QFont fontes[] = {FonteLista(QStringLiteral("Arial"), 8, true), FonteLista(QStringLiteral("Arial"), 9),
                          FonteLista(QStringLiteral("Arial"), 8), FonteLista(QStringLiteral("MS Serif"), 7),
                          FonteLista(QStringLiteral("Arial"), 10, true), FonteLista(QStringLiteral("Arial"), 12, true)};
  enum { Rotulo, Mestre, Legenda, Celula, Soma, Titulo };
  std::vector<QFontMetricsF> medidas;
  for (const QFont& f : fontes) medidas.emplace_back(f, &w);
  int atual = -1;
  const auto texto = [&](int fonte, double x, double y, double larg, double alt, Qt::Alignment a, const QString& t) {
    if (fonte != atual) p.setFont(fontes[fonte]);
    atual = fonte;
    const QFontMetricsF& m = medidas[size_t(fonte)];
    if (a & Qt::AlignRight)
      x += larg - m.horizontalAdvance(t);
    else if (a & Qt::AlignHCenter)
      x += (larg - m.horizontalAdvance(t)) / 2;
    p.drawText(QPointF(x, y + (alt - m.height()) / 2 + m.ascent()), t);
  };
  const QString data = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  const double colunas[][2] = {{0, 80}, {85, 300}, {390, 100}};
  const QString legendas[] = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Valor")};
  const Qt::Alignment alinhamentos[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight};
  int pagina = 0;
  double y = 0, regua = -1;
  size_t item = 0;
  bool amarela = false;
  const auto fecharRegua = [&] {
    if (regua >= 0)
      for (double x : {82.5, 387.5}) p.drawLine(QPointF(x, regua), QPointF(x, y));
    regua = -1;
  };
  const auto folha = [&] {
    if (pagina > 0) {
      fecharRegua();
      p.restore();
      w.newPage();
    }
    p.save();
    p.translate(7 * mm, 5 * mm);
    texto(Titulo, 106, 3, 532, 24, Qt::AlignHCenter, QStringLiteral("Itens por Grupo"));
    const QString rotulos[] = {QStringLiteral("Página:"), QStringLiteral("Data:"), QStringLiteral("Oper:"),
                               QStringLiteral("Versão:")};
    const QString valores[] = {QStringLiteral("%1/%2").arg(pagina + 1).arg(paginas), data, QString(),
                               QStringLiteral(VARNEL_VERSION)};
    for (int i = 0; i < 4; ++i) {
      texto(Celula, 640, 4 + 12 * i, 38, 12, Qt::AlignLeft, rotulos[i]);
      texto(Celula, 678, 4 + 12 * i, largura - 678, 12, i == 1 ? Qt::AlignRight : Qt::AlignLeft, valores[i]);
    }
    p.drawLine(QPointF(0, 59), QPointF(largura, 59));
    texto(Celula, 0, w.height() - 6 * mm - 12, largura, 12, Qt::AlignRight,
          QStringLiteral("Varnel"));
    y = 79;
    ++pagina;
  };
  const auto proximo = [&] {
    if (size_t(pagina) < inicioPagina.size() && inicioPagina[size_t(pagina)] == item) folha();
    ++item;
  };
  for (const Grupo& g : grupos) {
    proximo();
    p.drawRect(QRectF(0, y, largura, 22));
    texto(Rotulo, 3, y + 4, 96, 15, Qt::AlignLeft, QStringLiteral("Grupo:"));
    texto(Mestre, 102, y + 3, 359, 17, Qt::AlignLeft, g.Chave);
    if (g.Linhas.empty()) {
      y += 21;
      continue;
    }
    for (int c = 0; c < 3; ++c)
      texto(Legenda, colunas[c][0] + 1, y + 23, colunas[c][1] - 2, 17, Qt::AlignHCenter, legendas[c]);
    regua = y + 22;
    y += 41;
    for (const auto& linha : g.Linhas) {
      const double antes = y;
      proximo();
      if (y < antes) regua = y;  // a new page: the rules start again at its top
      if (sombrear && amarela) p.fillRect(QRectF(0, y, largura, 18), QColor(255, 255, 223));
      amarela = !amarela;
      for (int c = 0; c < 3; ++c)
        texto(Celula, colunas[c][0] + 2, y + 2, colunas[c][1] - 4, 13, alinhamentos[c], linha[size_t(c)]);
      y += 18;
    }
    fecharRegua();
    proximo();
    texto(Soma, 358, y + 4, largura - 358, 16, Qt::AlignLeft, QStringLiteral("Total do Grupo:"));
    texto(Soma, 460, y + 4, 90, 16, Qt::AlignRight, g.Soma);
    y += 24;
  }
  fecharRegua();
  if (pagina > 0) p.restore();
  return paginas;
}

// 5,000 masters of four detail rows each, every master in its box.
void ListaSecoesParaPdf(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  p.VarnelRede.Executar(QStringLiteral("drop table if exists grupos_bench"));
  p.VarnelRede.Executar(QStringLiteral("create table grupos_bench (descricao varchar(20) primary key)"));
  p.VarnelRede.Executar(QStringLiteral("insert into grupos_bench select concat('GRUPO ',lpad(seq,5,'0')) "
                                       "from seq_1_to_%1").arg(kMestres));
  p.VarnelRede.Executar(QStringLiteral("drop table if exists itens_bench"));
  p.VarnelRede.Executar(QStringLiteral("create table itens_bench (codigo int primary key, grupo varchar(20), "
                                       "nome varchar(60), valor double)"));
  p.VarnelRede.Executar(QStringLiteral("insert into itens_bench select seq, concat('GRUPO ',lpad((seq-1) div 4 + 1,5,'0')), "
                                       "concat('PRODUTO NUMERO ',seq), seq * 1.25 from seq_1_to_%1").arg(kMestres * 4));
  TConsulta mestre(&p.VarnelRede), detalhe(&p.VarnelRede);
  mestre.SetSQL(QStringLiteral("select * from grupos_bench order by descricao"));
  mestre.Open();
  detalhe.SetSQL(QStringLiteral("select * from itens_bench order by grupo, codigo"));
  detalhe.Open();
  TGenerico02& g = CriarGenerico02();
  TRelatorioSecoes& r = *g.PrGenerico02;
  r.Limpar();
  g.TituloPrincipal->setText(QStringLiteral("Itens por Grupo"));
  g.MasterLabel->setText(QStringLiteral("Grupo:"));
  g.MasterDb->setToolTip(QStringLiteral("descricao"));
  r.DefinirColuna(1, QStringLiteral("Código"), 80, QStringLiteral("codigo"), Qt::AlignRight);
  r.DefinirColuna(2, QStringLiteral("Nome"), 300, QStringLiteral("nome"));
  r.DefinirColuna(3, QStringLiteral("Valor"), 100, QStringLiteral("valor"), Qt::AlignRight);
  g.SomaParcial1->DataField = QStringLiteral("valor");
  g.SomaParcialLabel1->setText(QStringLiteral("Total do Grupo:"));
  r.Mestre = &mestre;
  r.Detalhe = &detalhe;
  r.DetalheSecao = QStringLiteral("grupo");
  r.MestreSecao = QStringLiteral("descricao");
  const QString pdf = g_pastaLista + QStringLiteral("/secoes.pdf");
  const QString piso = g_pastaLista + QStringLiteral("/secoes_piso.pdf");
  for (auto _ : state) {
    int paginas = 0, paginasPiso = 0;
    double layout = 0;
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada)
      par.Medir(
          [&] {
            layout += MedirSegundos([&] { r.Prepare(); });
            const TPaginasRelatorio& folhas = r.Paginas();
            paginas = folhas.Quantidade();
            ExportarPdf(folhas, 1, folhas.UltimaPagina(), pdf, nullptr);
          },
          // The floor: the same boxes, captions, rows and partial sums on
          // the same pages, drawn bare.
          [&] { paginasPiso = PisoSecoes(piso, mestre, detalhe, ImprimeAmarelo); });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    RelatarMetas(state, 1.5, 0, 0, 0);
    state.counters["paginas"] = paginas;
    state.counters["paginas_piso"] = paginasPiso;
    // The share of the layout (pages of lines) in the list's time.
    state.counters["ms_layout"] = layout * 1e3 / VezesBench(3);
  }
  r.Mestre = r.Detalhe = nullptr;
}

void VirarPagina(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  TGenerico01& g = montarLista(q);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  g.PrGenerico01->Prepare();
  const TPaginasRelatorio folhas = g.PrGenerico01->Paginas();
  TVisorPaginas visor;
  visor.resize(1366, 700);
  visor.DefinirPaginas(&folhas);
  visor.DefinirZoom(100);
  visor.show();
  QImage imagem(visor.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  int pagina = 1;
  // Turn by turn, the floor then the path: a page painted takes a few
  // milliseconds, and on a shared machine rounds of many turns meet loads
  // too different to compare; the medians of the pairs do not.
  const int voltas = BenchMini() ? 3 : 150;
  for (auto _ : state) {
    TParPiso par;
    for (int i = 0; i < voltas; ++i) {
      par.Medir(
          [&] {
            pagina = pagina % folhas.Quantidade() + 1;
            visor.IrPara(pagina);
            visor.viewport()->render(&imagem);
          },
          // The floor: the same stored page painted.
          [&] {
            imagem.fill(Qt::white);
            QPainter pintor(&imagem);
            folhas.Pagina(pagina % folhas.Quantidade() + 1)->Pintar(&pintor);
          });
    }
    state.SetIterationTime(par.Caminho() * voltas);
    par.Relatar(state);
    RelatarMetas(state, 1.5, 0, 0, 0);
  }
}

BENCHMARK(ListaParaPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListaSecoesParaPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VirarPagina)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorio_lista"), g_pastaLista,
                                    [](TFormProceda&) {});
}
