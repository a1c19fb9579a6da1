/*
 * Turns the rows of the cash closing and of the sales statement into bands, spreads these over A4
 * pages and paints them. Each report's PrepararPaginas builds a new shared set of bands with its
 * scale and header, paginates it and then walks all pages without painting to collect the texts
 * that do not fit. It has to run before PintarFolha or FolhaAdiada, which only paint from that
 * set. All positions are in report pixels, and the scale is applied once per page. Because the
 * bands and the header hold copies of their texts, a page can be painted later without the
 * report's labels or its query.
 */
#include "payment/telas/relatorios_caixa_impressos.h"

#include <QDateTime>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "payment/dados/relatorios_caixa_dados.h"
#include "printing/regras/texto_celula.h"
#include "reports/generico01.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// A4 portrait in report pixels, and the printed area within it.
constexpr int kLarguraRelCaixa = 794, kAlturaRelCaixa = 1123, kMargemRelCaixa = 30;
// 794 less 30 puts the right edge at 764, so the printed area is 734 wide.
constexpr int kDireitaRelCaixa = kLarguraRelCaixa - kMargemRelCaixa;
// Serves both as the title's height on the page and as the room Paginar keeps free for it.
constexpr int kTituloPaginaRelCaixa = 24;

// The size is set in pixels, not points, so the text grows with the painter's scale and stays in
// proportion to the cell rectangles.
QFont fonteRelCaixa(int pixels, bool negrito = false, bool italico = false, const char* familia = "Arial") {
  QFont f(QString::fromLatin1(familia));
  f.setPixelSize(pixels);
  f.setBold(negrito);
  f.setItalic(italico);
  return f;
}

// Kept as a plain function because montarBandas hands its address to the lambda that caches
// formatted amounts.
QString dinheiroRelCaixa(double v) { return RotinasNumero::TextoAgrupado(v, 2, 18); }

// Takes the smaller of the two ratios so that the whole page fits: a device of 1588 by 2246 gives
// 2, one of 1588 by 1123 gives 1. The floor of 0.01 keeps a device without size from producing a
// zero scale.
double escalaRelCaixa(const QPainter& pintor) {
  const QPaintDevice* d = pintor.device();
  return std::max(0.01, std::min(double(d->width()) / kLarguraRelCaixa, double(d->height()) / kAlturaRelCaixa));
}

// The position of a column among the query's fields (case aside); -1 when absent.
int colunaRelCaixa(const QStringList& nomes, QLatin1String nome) {
  for (int i = 0; i < nomes.size(); ++i)
    if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The labels are never shown: they are named holders of text that the caller fills and the page
// builder reads. The parent widget owns them.
QLabel* rotuloRelCaixa(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QLatin1String(nome));
  l->hide();
  return l;
}

// A column of the band: left edge, width and alignment.
struct ColunaRelCaixa {
  // The left edge counts from the edge of the paper, not from the margin, so the first column
  // starts at 30. In both tables the last column ends at 734.
  int x, w;
  Qt::Alignment a;
};
// Sale line: number, client, seller, coupon, date, discount, total.
const ColunaRelCaixa kVendaRelCaixa[7] = {
    {30, 104, Qt::AlignLeft},  {136, 200, Qt::AlignLeft},  {338, 110, Qt::AlignLeft},  {450, 60, Qt::AlignRight},
    {514, 78, Qt::AlignHCenter}, {594, 64, Qt::AlignRight}, {660, 74, Qt::AlignRight}};
// Same order as the columns above and as the values in montarBandas: the three are matched by
// index, so a column has to be added or moved in all of them.
const char* const kTitulosVendaRelCaixa[7] = {"Venda", "Cliente", "Vendedor/Oper", "Cupom", "Data", "Desc", "Total"};
// Item line: number, code, factory code, description, manufacturer, quantity,
// discount, surcharge, total. The factory code (22 characters) and amounts
// in the millions print whole, two units apart; the description and the
// manufacturer wrap or shrink in what is left.
const ColunaRelCaixa kItemRelCaixa[9] = {
    {30, 96, Qt::AlignLeft},    {128, 56, Qt::AlignLeft},   {186, 126, Qt::AlignLeft},
    {314, 114, Qt::AlignLeft},  {430, 62, Qt::AlignLeft},   {494, 44, Qt::AlignRight},
    {542, 62, Qt::AlignRight},  {608, 62, Qt::AlignRight},  {674, 60, Qt::AlignRight}};
// Matched by index with the item columns and the nine item values. The accented captions are UTF-8
// and have to be converted with fromUtf8.
const char* const kTitulosItemRelCaixa[9] = {"Número", "Código", "Cód Fab", "Descrição", "Fabricante",
                                              "Qtde",   "Desc",   "Acrés",   "Total"};

}  // namespace

// --- bands ---------------------------------------------------------------------

void TBandasRelatorioCaixa::Paginar() {
  // Needs the bands, the header height and the body end set beforehand. The title's 24 units are
  // taken off every page, with or without a title: the statement has 1093 - 80 - 24 = 989 units,
  // room for 65 lines of 15.
  std::vector<double> alturas;
  for (const Banda& b : Bandas) alturas.push_back(b.Altura);
  Paginas = DistribuirLinhas(FimCorpo - AlturaCabecalho - kTituloPaginaRelCaixa, alturas);
}

void TBandasRelatorioCaixa::Pintar(QPainter& pintor, int pagina, QStringList* naoCouberam) const {
  pintar(TEscritaCelulas(pintor, naoCouberam), pagina);
}

// Goes through the same private routine as the real painting, with a writer that does not paint,
// so the texts reported here follow the same layout as the printed page.
void TBandasRelatorioCaixa::Conferir(QPainter& pintor, QStringList& naoCouberam) const {
  const TEscritaCelulas conferir(pintor, &naoCouberam, false);
  for (size_t p = 0; p < Paginas.size(); ++p) pintar(conferir, int(p));
}

void TBandasRelatorioCaixa::pintar(const TEscritaCelulas& escrever, int pagina) const {
  // A page number outside the list paints nothing, which also covers bands that were not paginated
  // yet.
  if (pagina < 0 || pagina >= int(Paginas.size())) return;
  QPainter& pintor = escrever.Pintor();
  const std::vector<int>& linhas = Paginas[size_t(pagina)];
  int topo = AlturaCabecalho;
  // The title under the page header: as the first page began, or as the
  // page's first band left it.
  if (!linhas.empty()) {
    const Banda& primeira = Bandas[size_t(pagina == 0 ? 0 : linhas.front())];
    if (primeira.AlturaTituloPagina > 0 && !primeira.TituloPagina.isEmpty()) {
      escrever(QRect(kMargemRelCaixa, topo, kDireitaRelCaixa - kMargemRelCaixa, primeira.AlturaTituloPagina),
               primeira.TituloPagina, fonteRelCaixa(14, true, true), Qt::AlignCenter);
    }
    // The body moves down by the title height that the band carries, even when the title text is
    // empty. A band with height 0, as in the item list, starts right under the header.
    topo += primeira.AlturaTituloPagina;
  }
  for (int i : linhas) {
    const Banda& b = Bandas[size_t(i)];
    // White bands are left unfilled, as the paper already is white. The fill comes before the
    // texts, which it would otherwise cover.
    if (b.Fundo != Qt::white && escrever.Pinta())
      pintor.fillRect(QRect(kMargemRelCaixa, topo, kDireitaRelCaixa - kMargemRelCaixa, b.Altura), b.Fundo);
    // Text areas are relative to the top of their band, so a band can land on any page without
    // being rebuilt. The stored alignment is only horizontal; vertical centring is added here.
    for (const Texto& t : b.Textos)
      escrever(t.Area.translated(0, topo), t.Valor, t.Fonte, t.Alinhamento | Qt::AlignVCenter);
    // Rules are also offsets from the band's top and run across the whole printed width. The check
    // walk skips them, as they cannot overflow.
    if (escrever.Pinta())
      for (int y : b.Regras) pintor.drawLine(kMargemRelCaixa, topo + y, kDireitaRelCaixa, topo + y);
    topo += b.Altura;
  }
}

// The header and the bands are drawn under the same scale, and the painter's own transformation is
// put back afterwards, so the next page does not multiply the scale again.
void TBandasRelatorioCaixa::PintarFolha(QPainter& pintor, int pagina, QStringList* naoCouberam) const {
  pintor.save();
  pintor.scale(Escala, Escala);
  if (Cabecalho) Cabecalho(pintor);
  Pintar(pintor, pagina, naoCouberam);
  pintor.restore();
}

namespace {

// A page of a report over these bands, painted from the bands alone.
std::function<void(QPainter&)> folhaAdiadaRelCaixa(const std::shared_ptr<TBandasRelatorioCaixa>& bandas, int pagina) {
  // The function shares ownership of the bands, so the page can still be painted after the report
  // is destroyed or has prepared a new set. It passes no list for texts that do not fit; those
  // were collected when the pages were prepared.
  return [bandas = std::shared_ptr<const TBandasRelatorioCaixa>(bandas), pagina](QPainter& pintor) {
    bandas->PintarFolha(pintor, pagina);
  };
}

}  // namespace

// Gives the pages as plain text in painting order: the page title when there is one, then one
// string per band with its texts joined by "|". The title follows the same rule as in painting, so
// a change to one belongs in the other. The page header is not included.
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
  // Only a default: the caller may set an ordered query, and rows given through Linhas are used
  // without running any query.
  FimDia.SetSQL(QStringLiteral("select * from fimdia"));
}

// Rewrites the captions of the amounts with the configured currency, or "R$" when the main form
// does not exist. The two item counts are not in the list because they carry no currency. It has
// to run before the bands are built, which copy these captions.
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

// Makes one band per row in the order received, then the summary and the signatures, and paginates
// at the end. Headings, heights and page titles depend on the rows already passed, so the rows
// have to arrive grouped by type.
void TRelatorioFechamentoCaixaImp::montarBandas() {
  using Banda = TBandasRelatorioCaixa::Banda;
  m_bandas = std::make_shared<TBandasRelatorioCaixa>();
  m_bandas->AlturaCabecalho = kMargemRelCaixa + 80;
  m_bandas->FimCorpo = kAlturaRelCaixa - kMargemRelCaixa;
  // Counts the row bands only, so that CoresLinhas leaves out the summary and the signatures that
  // follow them.
  m_linhasDetalhe = 0;
  const QFont fonteTotal = fonteRelCaixa(13);
  const QFont fonteLinha = fonteRelCaixa(10, false, false, "Serif");
  const QFont fonteTitulo = fonteRelCaixa(14, true, true);
  const QFont fonteCabeca = fonteRelCaixa(10, true, false, "Serif");
  const QColor amarelo(0xFF, 0xFF, 0xE6);

  // The state the band keeps from row to row, as it prints.
  int altura = 22;
  // Each band stores the title in force when it was made. A page that opens in the middle of a
  // section thus shows that section's title, whatever comes later in the report.
  QString tituloPagina = QStringLiteral("Total por Forma de Pagamento");
  int alturaTituloPagina = kTituloPaginaRelCaixa;
  bool itens = false, alterna = false;

  // The rows given, or those the query reads.
  std::vector<RelatorioCaixa::TLinhaFimDia> lidas;
  if (!Linhas) lidas = LerFimDia(FimDia);
  // Binds to the caller's rows without copying them, or to the local vector just read, which stays
  // alive until the method ends.
  const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas = Linhas ? *Linhas : lidas;
  m_bandas->Bandas.reserve(linhas.size() + 2);
  // A month of rows repeats few amounts: each is written once (keyed by its
  // bits, so -0 keeps its own text).
  QHash<quint64, QString> dinheiros, quantidades;
  // Looks the amount up by its bit pattern and formats it only the first time. Amounts and
  // quantities have separate caches, since the same number is written differently in each.
  const auto formatado = [](QHash<quint64, QString>& textos, double valor, QString (*escrever)(double)) {
    const quint64 chave = std::bit_cast<quint64>(valor);
    auto i = textos.constFind(chave);
    if (i == textos.cend()) i = textos.insert(chave, escrever(valor));
    return *i;
  };
  const auto dinheiro = [&](double valor) { return formatado(dinheiros, valor, dinheiroRelCaixa); };
  const auto quantidade = [&](double valor) {
    return formatado(quantidades, valor, [](double q) { return RotinasNumero::TextoGeral(q); });
  };
  for (const RelatorioCaixa::TLinhaFimDia& l : linhas) {
    const QString& tipo = l.Tipo;
    // The trimmed copy only decides whether the row is a total line; the text printed below is the
    // stored one.
    const QString forma = l.Forma.trimmed();
    Banda b;
    if (ImprimeAmarelo) {
      // The first row is white and the second yellow, and so on through all types of row, because
      // the flag is not reset at a new section.
      b.Fundo = alterna ? amarelo : QColor(Qt::white);
      alterna = !alterna;
    }
    // The total line of a payment text or a seller.
    if (!forma.isEmpty()) {
      b.Textos.push_back({QRect(30, 2, 110, 18), dinheiro(l.Valor), Qt::AlignRight, fonteTotal});
      b.Textos.push_back({QRect(150, 2, 500, 18), l.Forma, Qt::AlignLeft, fonteTotal});
    }
    // Adds the seven sale columns to the current band at the given height; an invalid date prints
    // as blank. It works on the band by reference, so it has to be called before the band is moved
    // into the list.
    const auto linhaVenda = [&](int topo) {
      const QString data = l.Data.isValid() ? l.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
      const QString t[7] = {l.Numero, l.Cliente, l.Vendedor, l.CupomFiscal, data, dinheiro(l.DescontoTotal),
                            dinheiro(l.Total)};
      for (int i = 0; i < 7; ++i)
        b.Textos.push_back({QRect(kVendaRelCaixa[i].x, topo, kVendaRelCaixa[i].w, 16), t[i], kVendaRelCaixa[i].a,
                            fonteLinha});
    };
    const auto cabecalho = [&](const ColunaRelCaixa* colunas, const char* const* titulos, int n, int topo) {
      for (int i = 0; i < n; ++i)
        b.Textos.push_back({QRect(colunas[i].x, topo, colunas[i].w, 16), QString::fromUtf8(titulos[i]),
                            colunas[i].a, fonteCabeca});
    };
    // A row without a payment text is printed as a sale as long as no item has appeared and sales
    // are wanted. Item rows are kept out because they have their own columns. This runs before the
    // type is examined, so an F row can hold a sale line and the headings for the next ones.
    if (forma.isEmpty() && !itens && MostrarVendas && tipo != QLatin1String("I")) linhaVenda(0);

    // The height for the rows that follow, applied only after this band is stored. A D row is 55
    // high, for instance, and a next row of a type without a branch here is 22. At -1 the current
    // height simply carries on.
    int alturaDepois = -1;
    if (tipo == QLatin1String("C")) {
      altura = 22;
      alturaTituloPagina = kTituloPaginaRelCaixa;
    } else if (tipo == QLatin1String("D")) {
      tituloPagina = QStringLiteral("Total por Vendedor");
      alturaTituloPagina = kTituloPaginaRelCaixa;
      // The row's own total takes the top 20 units, the section heading starts at 24 and the rule
      // lies at 46, which is why this band needs 55.
      altura = 55;
      b.Textos.push_back({QRect(kMargemRelCaixa, 24, kDireitaRelCaixa - kMargemRelCaixa, 20),
                          QStringLiteral("Total por Vendedor"), Qt::AlignHCenter, fonteTitulo});
      b.Regras.push_back(46);
      alturaDepois = 22;
    } else if (tipo == QLatin1String("F")) {
      // The sale headings go under the row's own line, at 23, with the rule at 46. When sales are
      // not shown or the items have begun, the row keeps the height it inherited; in both cases
      // the following rows drop to 18.
      if (!itens && MostrarVendas) {
        alturaTituloPagina = kTituloPaginaRelCaixa;
        cabecalho(kVendaRelCaixa, kTitulosVendaRelCaixa, 7, 23);
        altura = 55;
        b.Regras.push_back(46);
      }
      alturaTituloPagina = kTituloPaginaRelCaixa;
      alturaDepois = 18;
    } else if (tipo == QLatin1String("I")) {
      const QString t[9] = {l.Numero,
                            l.Codigo,
                            l.CodigoFornecedor,
                            l.Descricao,
                            l.Fornecedor,
                            quantidade(l.Qtde),
                            dinheiro(l.VlDesconto),
                            dinheiro(l.VlAcrescimo),
                            dinheiro(l.TotalProdutos)};
      int topo = 0;
      // The first item's band is 45 high: headings at 0, rule at 20 and the item itself at 23.
      // Later items have their text at 0 in bands of 18. Setting the flag also ends the sale lines
      // and sale headings for the rest of the report.
      if (!itens) {
        // The item list starts: its headings once, the first item under them.
        itens = true;
        // From here the bands carry no title height, so a page that opens with an item prints no
        // title and the list starts directly under the header.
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
    // Taken after the branches above, so a row that changes the height or the title already prints
    // with the new values.
    b.Altura = altura;
    b.TituloPagina = tituloPagina;
    b.AlturaTituloPagina = alturaTituloPagina;
    m_bandas->Bandas.push_back(std::move(b));
    ++m_linhasDetalhe;
    if (alturaDepois >= 0) altura = alturaDepois;
  }

  // The summary: nine captions over their values, then the signatures.
  Banda resumo;
  resumo.Altura = 44;
  resumo.Regras.push_back(2);
  // Captions and values are paired by index. The names do not always match: the label TotalVenda
  // holds the amount printed under "Em Caixa".
  const QLabel* const rotulos[9] = {LbEmCaixa, LbServicos, LbVendedor, LbItensVenda, LbItensDevolucao,
                                    LbVendas,  LbDesc,     LbSaidas,   LbEntradas};
  const QLabel* const valores[9] = {TotalVenda, TotalServicos, TotalVendedor, ItensVendidos, ItensTrocados,
                                    Vendas,     TotalDesconto, TotalSaida,    TotalEntrada};
  // 734 divided by 9 gives 81 units per column, of which the text uses 77 so that neighbouring
  // amounts do not touch.
  const int largura = (kDireitaRelCaixa - kMargemRelCaixa) / 9;
  for (int i = 0; i < 9; ++i)
    resumo.Textos.push_back({QRect(kMargemRelCaixa + i * largura, 6, largura - 4, 16), rotulos[i]->text(),
                             Qt::AlignRight, fonteRelCaixa(10)});
  for (int i = 0; i < 9; ++i)
    resumo.Textos.push_back({QRect(kMargemRelCaixa + i * largura, 24, largura - 4, 18), valores[i]->text(),
                             Qt::AlignRight, fonteRelCaixa(12, true, true)});
  // The closing bands take over the last title state, so a page that starts with the summary looks
  // like a continuation of the section before it.
  resumo.TituloPagina = tituloPagina;
  resumo.AlturaTituloPagina = alturaTituloPagina;
  m_bandas->Bandas.push_back(resumo);
  Banda assinaturas;
  assinaturas.Altura = 64;
  const char* const lugares[3] = {"Ass. Operador", "Visto 1", "Visto 2"};
  // Three places 220 wide, starting at 40, 285 and 530. The captions sit at 40 within a band of
  // 64, leaving the space above them for the signatures.
  for (int i = 0; i < 3; ++i)
    assinaturas.Textos.push_back({QRect(kMargemRelCaixa + 10 + i * 245, 40, 220, 18), QString::fromUtf8(lugares[i]),
                                  Qt::AlignHCenter, fonteRelCaixa(11)});
  assinaturas.TituloPagina = tituloPagina;
  assinaturas.AlturaTituloPagina = alturaTituloPagina;
  m_bandas->Bandas.push_back(assinaturas);
  // Has to come last, as it distributes the heights of all the bands, summary and signatures
  // included.
  m_bandas->Paginar();
}

std::vector<QColor> TRelatorioFechamentoCaixaImp::CoresLinhas() const {
  std::vector<QColor> cores;
  // The detail bands come first in the list, so the count is enough to tell them from the two
  // closing bands.
  for (int i = 0; i < m_linhasDetalhe; ++i) cores.push_back(m_bandas->Bandas[size_t(i)].Fundo);
  return cores;
}

// The order matters: the captions are set first, then the bands copy them, and only then do the
// scale, the header and the check of the finished pages follow.
int TRelatorioFechamentoCaixaImp::PrepararPaginas(QPainter& pintor) {
  BeforePrint();
  montarBandas();
  m_bandas->Escala = escalaRelCaixa(pintor);
  // The header as it is now, issue time included, on every page.
  const int m = kMargemRelCaixa;
  // The header's contents are copied out of the labels and captured by value, so a page painted
  // later does not touch the widgets and shows the same issue time as the others.
  const QPixmap logo = Imagem->pixmap();
  const QString empresa = Empresa->text();
  const QString periodo = QStringLiteral("De: ") + DataInicio->text() + QStringLiteral("   Até: ") + DataFim->text();
  const QStringList direita = {QStringLiteral("Operador(a): ") + Operador->text(),
                               QStringLiteral("Caixa: ") + QrCaixa->text(),
                               QStringLiteral("Emissão: ") +
                                   QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))};
  m_bandas->Cabecalho = [logo, empresa, periodo, direita](QPainter& pintor) {
    if (!logo.isNull()) pintor.drawPixmap(QRect(m, m, 119, 48), logo);
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    TextoNaCelula(pintor, QRect(m + 130, m, 400, 22), QStringLiteral("Fechamento de Caixa"),
                  fonteRelCaixa(16, true, true), centro);
    TextoNaCelula(pintor, QRect(m + 130, m + 22, 400, 18), empresa, fonteRelCaixa(13, true, true), centro);
    TextoNaCelula(pintor, QRect(m + 130, m + 42, 400, 16), periodo, fonteRelCaixa(11), centro);
    // The operator, drawer and time of issue beside the title, clear of it.
    for (int i = 0; i < 3; ++i)
      TextoNaCelula(pintor, QRect(m + 534, m + i * 18, kDireitaRelCaixa - m - 534, 16), direita[i], fonteRelCaixa(11),
                    Qt::AlignLeft | Qt::AlignVCenter);
    // The rule lies at 104, six units above the body, which starts at 110; a taller header needs a
    // larger AlturaCabecalho.
    pintor.drawLine(m, m + 74, kDireitaRelCaixa, m + 74);
  };
  // The pages are painted when first shown or printed: what they would not
  // fit is told now.
  m_bandas->Conferir(pintor, NaoImpressos);
  return Paginas();
}

// Texts that do not fit while painting are added to the same list that the check filled.
void TRelatorioFechamentoCaixaImp::PintarFolha(QPainter& pintor, int pagina) {
  m_bandas->PintarFolha(pintor, pagina, &NaoImpressos);
}

std::function<void(QPainter&)> TRelatorioFechamentoCaixaImp::FolhaAdiada(int pagina) {
  return folhaAdiadaRelCaixa(m_bandas, pagina);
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
  // Recno as the last key keeps the lines of one code in the order they were written, which
  // matters because each row is a ready line of text.
  FimDia.SetSQL(QStringLiteral("select * from fimdia order by Tipo,Forma,Recno"));
}

// Each row of the table becomes one band holding the text of its totalizador field; no columns are
// laid out here, so the alignment comes from the spaces in the text.
int TDemonstrativoVenda::PrepararPaginas(QPainter& pintor) {
  m_bandas = std::make_shared<TBandasRelatorioCaixa>();
  m_bandas->Escala = escalaRelCaixa(pintor);
  m_bandas->AlturaCabecalho = kMargemRelCaixa + 50;
  m_bandas->FimCorpo = kAlturaRelCaixa - kMargemRelCaixa;
  // A fixed pitch across the band: 80 characters fill the printed width.
  QFont fixa(QStringLiteral("Monospace"));
  // The hint makes Qt look for another typewriter face when the named one is not installed; with a
  // proportional font the columns would no longer line up.
  fixa.setStyleHint(QFont::TypeWriter);
  fixa.setFixedPitch(true);
  fixa.setPixelSize(12);
  // The builder passes the query already open; otherwise it is opened here. The loop goes back to
  // the first record in both cases, so preparing again gives the full list.
  if (!FimDia.Active()) FimDia.Open();
  // Looked up once before the loop. If the field is absent, each row still takes its line but
  // prints blank.
  const int totalizador = colunaRelCaixa(FimDia.FieldNames(), QLatin1String("totalizador"));
  m_bandas->Bandas.reserve(size_t(FimDia.RecordCount()));
  for (FimDia.First(); !FimDia.Eof(); FimDia.Next()) {
    TBandasRelatorioCaixa::Banda b;
    b.Altura = 15;
    b.Textos.push_back({QRect(kMargemRelCaixa, 0, kDireitaRelCaixa - kMargemRelCaixa, 15),
                        totalizador < 0 ? QString() : FimDia.Fields(totalizador).AsString(), Qt::AlignLeft, fixa});
    m_bandas->Bandas.push_back(std::move(b));
  }
  m_bandas->Paginar();
  // Without rows there would be no page at all; an empty one is added so that the header with the
  // period and the filters still prints.
  if (m_bandas->Paginas.empty()) m_bandas->Paginas.emplace_back();
  // The header as it is now, issue time included, on every page.
  const int m = kMargemRelCaixa;
  const QString periodo = QStringLiteral("De: ") + DataInicio->text() + QStringLiteral(" a ") + DataFim->text();
  const QString operador = QStringLiteral("Operador(a): ") + Operador->text();
  const QString empresa = Empresa->text();
  const QString emissao =
      QStringLiteral("Emissão: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  const QString caixa = QStringLiteral("Caixa: ") + QrCaixa->text();
  // Two lines of three cells, starting at 0, 270 and 510 from the margin. Everything is captured
  // by value, as in the closing, so that deferred pages do not depend on the labels.
  m_bandas->Cabecalho = [periodo, operador, empresa, emissao, caixa](QPainter& pintor) {
    QFont titulo = fonteRelCaixa(16, true, true);
    titulo.setUnderline(true);
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    TextoNaCelula(pintor, QRect(m, m, 260, 22), QStringLiteral("Demonstrativo de Vendas"), titulo, esquerda);
    TextoNaCelula(pintor, QRect(m + 270, m, 230, 20), periodo, fonteRelCaixa(11), esquerda);
    TextoNaCelula(pintor, QRect(m + 510, m, 224, 20), operador, fonteRelCaixa(11), esquerda);
    TextoNaCelula(pintor, QRect(m, m + 22, 260, 20), empresa, fonteRelCaixa(12, true, true), esquerda);
    TextoNaCelula(pintor, QRect(m + 270, m + 22, 230, 20), emissao, fonteRelCaixa(11), esquerda);
    TextoNaCelula(pintor, QRect(m + 510, m + 22, 224, 20), caixa, fonteRelCaixa(11), esquerda);
    // The rule lies at 76 and the body starts at 80, so the header has only four units left below
    // it.
    pintor.drawLine(m, m + 46, kDireitaRelCaixa, m + 46);
  };
  // The pages are painted when first shown or printed: what they would not
  // fit is told now.
  m_bandas->Conferir(pintor, NaoImpressos);
  return Paginas();
}

void TDemonstrativoVenda::PintarFolha(QPainter& pintor, int pagina) {
  m_bandas->PintarFolha(pintor, pagina, &NaoImpressos);
}

// Valid only after PrepararPaginas, which creates the bands. The function returned keeps that set
// even if the report prepares another one later.
std::function<void(QPainter&)> TDemonstrativoVenda::FolhaAdiada(int pagina) {
  return folhaAdiadaRelCaixa(m_bandas, pagina);
}
