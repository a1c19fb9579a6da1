#include "payment/telas/relatorios_caixa_impressos.h"

#include <QDateTime>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "reports/generico01.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// A4 portrait in report pixels, and the printed area within it.
constexpr int kLarguraRelCaixa = 794, kAlturaRelCaixa = 1123, kMargemRelCaixa = 30;
constexpr int kDireitaRelCaixa = kLarguraRelCaixa - kMargemRelCaixa;
constexpr int kTituloPaginaRelCaixa = 24;

QFont fonteRelCaixa(int pixels, bool negrito = false, bool italico = false, const char* familia = "Arial") {
  QFont f(QString::fromLatin1(familia));
  f.setPixelSize(pixels);
  f.setBold(negrito);
  f.setItalic(italico);
  return f;
}

QString dinheiroRelCaixa(double v) { return RotinasNumero::TextoAgrupado(v, 2, 18); }

double escalaRelCaixa(const QPainter& pintor) {
  const QPaintDevice* d = pintor.device();
  return std::max(0.01, std::min(double(d->width()) / kLarguraRelCaixa, double(d->height()) / kAlturaRelCaixa));
}

QLabel* rotuloRelCaixa(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QLatin1String(nome));
  l->hide();
  return l;
}

// A column of the band: left edge, width and alignment.
struct ColunaRelCaixa {
  int x, w;
  Qt::Alignment a;
};
// Sale line: number, client, seller, coupon, date, discount, total.
const ColunaRelCaixa kVendaRelCaixa[7] = {
    {30, 104, Qt::AlignLeft},  {136, 200, Qt::AlignLeft},  {338, 110, Qt::AlignLeft},  {450, 60, Qt::AlignRight},
    {514, 78, Qt::AlignHCenter}, {594, 64, Qt::AlignRight}, {660, 74, Qt::AlignRight}};
const char* const kTitulosVendaRelCaixa[7] = {"Venda", "Cliente", "Vendedor/Oper", "Cupom", "Data", "Desc", "Total"};
// Item line: number, code, factory code, description, manufacturer, quantity,
// discount, surcharge, total.
const ColunaRelCaixa kItemRelCaixa[9] = {
    {30, 96, Qt::AlignLeft},    {128, 62, Qt::AlignLeft},   {192, 74, Qt::AlignLeft},
    {268, 170, Qt::AlignLeft},  {440, 88, Qt::AlignLeft},   {530, 46, Qt::AlignRight},
    {578, 50, Qt::AlignRight},  {630, 50, Qt::AlignRight},  {682, 52, Qt::AlignRight}};
const char* const kTitulosItemRelCaixa[9] = {"Número", "Código", "Cód Fab", "Descrição", "Fabricante",
                                              "Qtde",   "Desc",   "Acrés",   "Total"};

}  // namespace

// --- bands ---------------------------------------------------------------------

void TBandasRelatorioCaixa::Paginar() {
  std::vector<double> alturas;
  for (const Banda& b : Bandas) alturas.push_back(b.Altura);
  Paginas = DistribuirLinhas(FimCorpo - AlturaCabecalho - kTituloPaginaRelCaixa, alturas);
}

void TBandasRelatorioCaixa::Pintar(QPainter& pintor, int pagina) const {
  if (pagina < 0 || pagina >= int(Paginas.size())) return;
  const std::vector<int>& linhas = Paginas[size_t(pagina)];
  int topo = AlturaCabecalho;
  // The title under the page header: as the first page began, or as the
  // page's first band left it.
  if (!linhas.empty()) {
    const Banda& primeira = Bandas[size_t(pagina == 0 ? 0 : linhas.front())];
    if (primeira.AlturaTituloPagina > 0 && !primeira.TituloPagina.isEmpty()) {
      pintor.setFont(fonteRelCaixa(14, true, true));
      pintor.drawText(QRect(kMargemRelCaixa, topo, kDireitaRelCaixa - kMargemRelCaixa, primeira.AlturaTituloPagina),
                      Qt::AlignCenter, primeira.TituloPagina);
    }
    topo += primeira.AlturaTituloPagina;
  }
  for (int i : linhas) {
    const Banda& b = Bandas[size_t(i)];
    if (b.Fundo != Qt::white) pintor.fillRect(QRect(kMargemRelCaixa, topo, kDireitaRelCaixa - kMargemRelCaixa, b.Altura), b.Fundo);
    for (const Texto& t : b.Textos) {
      // Most texts of a page share a few fonts: a font is set only when it changes.
      if (!(pintor.font() == t.Fonte)) pintor.setFont(t.Fonte);
      pintor.drawText(t.Area.translated(0, topo), int(t.Alinhamento) | Qt::AlignVCenter, t.Valor);
    }
    for (int y : b.Regras) pintor.drawLine(kMargemRelCaixa, topo + y, kDireitaRelCaixa, topo + y);
    topo += b.Altura;
  }
}

QStringList TBandasRelatorioCaixa::Textos() const {
  QStringList r;
  for (size_t p = 0; p < Paginas.size(); ++p) {
    const std::vector<int>& linhas = Paginas[p];
    if (!linhas.empty()) {
      const Banda& primeira = Bandas[size_t(p == 0 ? 0 : linhas.front())];
      if (primeira.AlturaTituloPagina > 0 && !primeira.TituloPagina.isEmpty()) r << primeira.TituloPagina;
    }
    for (int i : linhas) {
      QStringList t;
      for (const Texto& x : Bandas[size_t(i)].Textos) t << x.Valor;
      r << t.join(QLatin1Char('|'));
    }
  }
  return r;
}

// --- the closing -------------------------------------------------------------------

TRelatorioFechamentoCaixaImp::TRelatorioFechamentoCaixaImp(TConexao& tmp, QWidget* parent)
    : TRelatorio(parent),
      FimDia(&tmp, QStringLiteral("FimDia")),
      Imagem(rotuloRelCaixa(this, "Imagem")),
      Empresa(rotuloRelCaixa(this, "Empresa")),
      Operador(rotuloRelCaixa(this, "Operador")),
      QrCaixa(rotuloRelCaixa(this, "QrCaixa")),
      DataInicio(rotuloRelCaixa(this, "DataInicio")),
      DataFim(rotuloRelCaixa(this, "DataFim")),
      TotalVenda(rotuloRelCaixa(this, "TotalVenda", QStringLiteral("0,00"))),
      TotalServicos(rotuloRelCaixa(this, "TotalServicos", QStringLiteral("0,00"))),
      TotalVendedor(rotuloRelCaixa(this, "TotalVendedor", QStringLiteral("0,00"))),
      ItensVendidos(rotuloRelCaixa(this, "ItensVendidos", QStringLiteral("0"))),
      ItensTrocados(rotuloRelCaixa(this, "ItensTrocados", QStringLiteral("0"))),
      Vendas(rotuloRelCaixa(this, "Vendas", QStringLiteral("0,00"))),
      TotalDesconto(rotuloRelCaixa(this, "TotalDesconto", QStringLiteral("0,00"))),
      TotalSaida(rotuloRelCaixa(this, "TotalSaida", QStringLiteral("0,00"))),
      TotalEntrada(rotuloRelCaixa(this, "TotalEntrada", QStringLiteral("0,00"))),
      LbEmCaixa(rotuloRelCaixa(this, "LbEmCaixa", QStringLiteral("Em Caixa R$"))),
      LbServicos(rotuloRelCaixa(this, "LbServicos", QStringLiteral("Serviços R$"))),
      LbVendedor(rotuloRelCaixa(this, "LbVendedor", QStringLiteral("Vendedor R$"))),
      LbItensVenda(rotuloRelCaixa(this, "LbItensVenda", QStringLiteral("Itens Venda"))),
      LbItensDevolucao(rotuloRelCaixa(this, "LbItensDevolucao", QStringLiteral("Itens Devolução"))),
      LbVendas(rotuloRelCaixa(this, "LbVendas", QStringLiteral("Vendas R$"))),
      LbDesc(rotuloRelCaixa(this, "LbDesc", QStringLiteral("Desc R$"))),
      LbSaidas(rotuloRelCaixa(this, "LbSaidas", QStringLiteral("Saídas R$"))),
      LbEntradas(rotuloRelCaixa(this, "LbEntradas", QStringLiteral("Entradas R$"))) {
  setObjectName(QStringLiteral("RelatorioFechamentoCaixaImp"));
  setWindowTitle(QStringLiteral("Fechamento de Caixa"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  resize(kLarguraRelCaixa, kAlturaRelCaixa);
  FimDia.SetSQL(QStringLiteral("select * from fimdia"));
}

void TRelatorioFechamentoCaixaImp::BeforePrint() {
  const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
  const std::pair<QLabel*, const char*> rotulos[] = {{LbEmCaixa, "Em Caixa "}, {LbServicos, "Serviços "},
                                                     {LbVendedor, "Vendedor "}, {LbVendas, "Vendas "},
                                                     {LbDesc, "Desc "},         {LbSaidas, "Saídas "},
                                                     {LbEntradas, "Entradas "}};
  for (const auto& [rotulo, texto] : rotulos) rotulo->setText(QString::fromUtf8(texto) + moeda);
  if (FormProceda && !FormProceda->LogoEmpresa.isNull())
    Imagem->setPixmap(FormProceda->LogoEmpresa.scaled(119, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TRelatorioFechamentoCaixaImp::montarBandas() {
  using Banda = TBandasRelatorioCaixa::Banda;
  m_bandas = {};
  m_bandas.AlturaCabecalho = kMargemRelCaixa + 80;
  m_bandas.FimCorpo = kAlturaRelCaixa - kMargemRelCaixa;
  m_linhasDetalhe = 0;
  const QFont fonteTotal = fonteRelCaixa(13);
  const QFont fonteLinha = fonteRelCaixa(10, false, false, "Serif");
  const QFont fonteTitulo = fonteRelCaixa(14, true, true);
  const QFont fonteCabeca = fonteRelCaixa(10, true, false, "Serif");
  const QColor amarelo(0xFF, 0xFF, 0xE6);

  // The state the band keeps from row to row, as it prints.
  int altura = 22;
  QString tituloPagina = QStringLiteral("Total por Forma de Pagamento");
  int alturaTituloPagina = kTituloPaginaRelCaixa;
  bool itens = false, alterna = false;

  if (!FimDia.Active()) FimDia.Open();
  for (FimDia.First(); !FimDia.Eof(); FimDia.Next()) {
    const auto s = [this](const char* c) { return FimDia.FieldByName(QLatin1String(c)).AsString(); };
    const auto v = [this](const char* c) {
      const TCampo f = FimDia.FieldByName(QLatin1String(c));
      return f.IsNull() ? 0.0 : f.AsFloat();
    };
    const QString tipo = s("tipo");
    const QString forma = s("forma").trimmed();
    Banda b;
    if (ImprimeAmarelo) {
      b.Fundo = alterna ? amarelo : QColor(Qt::white);
      alterna = !alterna;
    }
    // The total line of a payment text or a seller.
    if (!forma.isEmpty()) {
      b.Textos.push_back({QRect(30, 2, 110, 18), dinheiroRelCaixa(v("valor")), Qt::AlignRight, fonteTotal});
      b.Textos.push_back({QRect(150, 2, 500, 18), s("forma"), Qt::AlignLeft, fonteTotal});
    }
    const auto linhaVenda = [&](int topo) {
      const QString data = FimDia.FieldByName(QStringLiteral("data")).IsNull()
                               ? QString()
                               : FimDia.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
      const QString t[7] = {s("numero"), s("cliente"), s("vendedor"), s("cupomfiscal"), data,
                            dinheiroRelCaixa(v("descontototal")), dinheiroRelCaixa(v("total"))};
      for (int i = 0; i < 7; ++i)
        b.Textos.push_back({QRect(kVendaRelCaixa[i].x, topo, kVendaRelCaixa[i].w, 16), t[i], kVendaRelCaixa[i].a,
                            fonteLinha});
    };
    const auto cabecalho = [&](const ColunaRelCaixa* colunas, const char* const* titulos, int n, int topo) {
      for (int i = 0; i < n; ++i)
        b.Textos.push_back({QRect(colunas[i].x, topo, colunas[i].w, 16), QString::fromUtf8(titulos[i]),
                            colunas[i].a, fonteCabeca});
    };
    if (forma.isEmpty() && !itens && MostrarVendas && tipo != QLatin1String("I")) linhaVenda(0);

    int alturaDepois = -1;
    if (tipo == QLatin1String("C")) {
      altura = 22;
      alturaTituloPagina = kTituloPaginaRelCaixa;
    } else if (tipo == QLatin1String("D")) {
      tituloPagina = QStringLiteral("Total por Vendedor");
      alturaTituloPagina = kTituloPaginaRelCaixa;
      altura = 55;
      b.Textos.push_back({QRect(kMargemRelCaixa, 24, kDireitaRelCaixa - kMargemRelCaixa, 20),
                          QStringLiteral("Total por Vendedor"), Qt::AlignHCenter, fonteTitulo});
      b.Regras.push_back(46);
      alturaDepois = 22;
    } else if (tipo == QLatin1String("F")) {
      if (!itens && MostrarVendas) {
        alturaTituloPagina = kTituloPaginaRelCaixa;
        cabecalho(kVendaRelCaixa, kTitulosVendaRelCaixa, 7, 23);
        altura = 55;
        b.Regras.push_back(46);
      }
      alturaTituloPagina = kTituloPaginaRelCaixa;
      alturaDepois = 18;
    } else if (tipo == QLatin1String("I")) {
      const QString t[9] = {s("numero"),
                            s("codigo"),
                            s("codigofornecedor"),
                            s("descricao"),
                            s("fornecedor"),
                            RotinasNumero::TextoGeral(v("qtde")),
                            dinheiroRelCaixa(v("vldesconto")),
                            dinheiroRelCaixa(v("vlacrescimo")),
                            dinheiroRelCaixa(v("totalprodutos"))};
      int topo = 0;
      if (!itens) {
        // The item list starts: its headings once, the first item under them.
        itens = true;
        alturaTituloPagina = 0;
        altura = 45;
        cabecalho(kItemRelCaixa, kTitulosItemRelCaixa, 9, 0);
        b.Regras.push_back(20);
        topo = 23;
      }
      for (int i = 0; i < 9; ++i)
        b.Textos.push_back({QRect(kItemRelCaixa[i].x, topo, kItemRelCaixa[i].w, 16), t[i], kItemRelCaixa[i].a,
                            fonteLinha});
      alturaDepois = 18;
    }
    b.Altura = altura;
    b.TituloPagina = tituloPagina;
    b.AlturaTituloPagina = alturaTituloPagina;
    m_bandas.Bandas.push_back(std::move(b));
    ++m_linhasDetalhe;
    if (alturaDepois >= 0) altura = alturaDepois;
  }

  // The summary: nine captions over their values, then the signatures.
  Banda resumo;
  resumo.Altura = 44;
  resumo.Regras.push_back(2);
  const QLabel* const rotulos[9] = {LbEmCaixa, LbServicos, LbVendedor, LbItensVenda, LbItensDevolucao,
                                    LbVendas,  LbDesc,     LbSaidas,   LbEntradas};
  const QLabel* const valores[9] = {TotalVenda, TotalServicos, TotalVendedor, ItensVendidos, ItensTrocados,
                                    Vendas,     TotalDesconto, TotalSaida,    TotalEntrada};
  const int largura = (kDireitaRelCaixa - kMargemRelCaixa) / 9;
  for (int i = 0; i < 9; ++i)
    resumo.Textos.push_back({QRect(kMargemRelCaixa + i * largura, 6, largura - 4, 16), rotulos[i]->text(),
                             Qt::AlignRight, fonteRelCaixa(10)});
  for (int i = 0; i < 9; ++i)
    resumo.Textos.push_back({QRect(kMargemRelCaixa + i * largura, 24, largura - 4, 18), valores[i]->text(),
                             Qt::AlignRight, fonteRelCaixa(12, true, true)});
  resumo.TituloPagina = tituloPagina;
  resumo.AlturaTituloPagina = alturaTituloPagina;
  m_bandas.Bandas.push_back(resumo);
  Banda assinaturas;
  assinaturas.Altura = 64;
  const char* const lugares[3] = {"Ass. Operador", "Visto 1", "Visto 2"};
  for (int i = 0; i < 3; ++i)
    assinaturas.Textos.push_back({QRect(kMargemRelCaixa + 10 + i * 245, 40, 220, 18), QString::fromUtf8(lugares[i]),
                                  Qt::AlignHCenter, fonteRelCaixa(11)});
  assinaturas.TituloPagina = tituloPagina;
  assinaturas.AlturaTituloPagina = alturaTituloPagina;
  m_bandas.Bandas.push_back(assinaturas);
  m_bandas.Paginar();
}

std::vector<QColor> TRelatorioFechamentoCaixaImp::CoresLinhas() const {
  std::vector<QColor> cores;
  for (int i = 0; i < m_linhasDetalhe; ++i) cores.push_back(m_bandas.Bandas[size_t(i)].Fundo);
  return cores;
}

int TRelatorioFechamentoCaixaImp::PrepararPaginas(QPainter& pintor) {
  m_escala = escalaRelCaixa(pintor);
  BeforePrint();
  montarBandas();
  return Paginas();
}

void TRelatorioFechamentoCaixaImp::PintarFolha(QPainter& pintor, int pagina) {
  pintor.save();
  pintor.scale(m_escala, m_escala);
  const int m = kMargemRelCaixa;
  const QPixmap logo = Imagem->pixmap();
  if (!logo.isNull()) pintor.drawPixmap(QRect(m, m, 119, 48), logo);
  pintor.setFont(fonteRelCaixa(16, true, true));
  pintor.drawText(QRect(m + 130, m, 400, 22), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Fechamento de Caixa"));
  pintor.setFont(fonteRelCaixa(13, true, true));
  pintor.drawText(QRect(m + 130, m + 22, 400, 18), Qt::AlignHCenter | Qt::AlignVCenter, Empresa->text());
  pintor.setFont(fonteRelCaixa(11));
  pintor.drawText(QRect(m + 130, m + 42, 400, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                  QStringLiteral("De: ") + DataInicio->text() + QStringLiteral("   Até: ") + DataFim->text());
  const QString direita[3] = {QStringLiteral("Operador(a): ") + Operador->text(),
                              QStringLiteral("Caixa: ") + QrCaixa->text(),
                              QStringLiteral("Emissão: ") +
                                  QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))};
  for (int i = 0; i < 3; ++i)
    pintor.drawText(QRect(kDireitaRelCaixa - 200, m + i * 18, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, direita[i]);
  pintor.drawLine(m, m + 74, kDireitaRelCaixa, m + 74);
  m_bandas.Pintar(pintor, pagina);
  pintor.restore();
}

// --- the sales statement --------------------------------------------------------------

TDemonstrativoVenda::TDemonstrativoVenda(TConexao& tmp, QWidget* parent)
    : TRelatorio(parent),
      FimDia(&tmp, QStringLiteral("FimDia")),
      Empresa(rotuloRelCaixa(this, "Empresa")),
      Operador(rotuloRelCaixa(this, "Operador")),
      QrCaixa(rotuloRelCaixa(this, "QrCaixa")),
      DataInicio(rotuloRelCaixa(this, "DataInicio")),
      DataFim(rotuloRelCaixa(this, "DataFim")) {
  setObjectName(QStringLiteral("DemonstrativoVenda"));
  setWindowTitle(QStringLiteral("Demonstrativo de Vendas"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  resize(kLarguraRelCaixa, kAlturaRelCaixa);
  FimDia.SetSQL(QStringLiteral("select * from fimdia order by Tipo,Forma,Recno"));
}

int TDemonstrativoVenda::PrepararPaginas(QPainter& pintor) {
  m_escala = escalaRelCaixa(pintor);
  m_bandas = {};
  m_bandas.AlturaCabecalho = kMargemRelCaixa + 50;
  m_bandas.FimCorpo = kAlturaRelCaixa - kMargemRelCaixa;
  // A fixed pitch across the band: 80 characters fill the printed width.
  QFont fixa(QStringLiteral("Monospace"));
  fixa.setStyleHint(QFont::TypeWriter);
  fixa.setFixedPitch(true);
  fixa.setPixelSize(12);
  if (!FimDia.Active()) FimDia.Open();
  for (FimDia.First(); !FimDia.Eof(); FimDia.Next()) {
    TBandasRelatorioCaixa::Banda b;
    b.Altura = 15;
    b.Textos.push_back({QRect(kMargemRelCaixa, 0, kDireitaRelCaixa - kMargemRelCaixa, 15),
                        FimDia.FieldByName(QStringLiteral("totalizador")).AsString(), Qt::AlignLeft, fixa});
    m_bandas.Bandas.push_back(std::move(b));
  }
  m_bandas.Paginar();
  if (m_bandas.Paginas.empty()) m_bandas.Paginas.emplace_back();
  return Paginas();
}

void TDemonstrativoVenda::PintarFolha(QPainter& pintor, int pagina) {
  pintor.save();
  pintor.scale(m_escala, m_escala);
  const int m = kMargemRelCaixa;
  QFont titulo = fonteRelCaixa(16, true, true);
  titulo.setUnderline(true);
  pintor.setFont(titulo);
  pintor.drawText(QRect(m, m, 260, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Demonstrativo de Vendas"));
  pintor.setFont(fonteRelCaixa(11));
  pintor.drawText(QRect(m + 270, m, 230, 20), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("De: ") + DataInicio->text() + QStringLiteral(" a ") + DataFim->text());
  pintor.drawText(QRect(m + 510, m, 224, 20), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Operador(a): ") + Operador->text());
  pintor.setFont(fonteRelCaixa(12, true, true));
  pintor.drawText(QRect(m, m + 22, 260, 20), Qt::AlignLeft | Qt::AlignVCenter, Empresa->text());
  pintor.setFont(fonteRelCaixa(11));
  pintor.drawText(QRect(m + 270, m + 22, 230, 20), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Emissão: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
  pintor.drawText(QRect(m + 510, m + 22, 224, 20), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Caixa: ") + QrCaixa->text());
  pintor.drawLine(m, m + 46, kDireitaRelCaixa, m + 46);
  m_bandas.Pintar(pintor, pagina);
  pintor.restore();
}
