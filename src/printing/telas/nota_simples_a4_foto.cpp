/*
 * Lays out a variant of the A4 note whose item lines are 49 units high and hold a picture. The
 * constructor makes the labels from a table; PrepararPaginas reads them and the rows in m_linhas,
 * builds the header, item band and summary, and hands them to the base class. Column places and
 * separators are constants in that method, and only the price and pay headings come from labels.
 * Nothing here rewrites the money captions or hides the IPI line, so currency and visibility stay
 * as the labels have them.
 */
#include "printing/telas/nota_simples_a4_foto.h"

#include <QLabel>
#include <QPixmap>

#include "printing/telas/rotulos_nota.h"

namespace {

using TipoFoto = TipoCampoRelatorio;

}  // namespace

// The table holds the address of each member, so one loop creates, stores and names the labels.
// They are children of the report, and Qt deletes them with it.
TNotaSimplesA4Foto::TNotaSimplesA4Foto(QWidget* parent) : TRelatorioLayout(parent) {
  const struct {
    QLabel** controle;
    const char* nome;
    const char* texto;
  } controles[] = {{&Imagem, "Imagem", ""},
                   {&EmpresaVenda, "EmpresaVenda", ""},
                   {&QrDados, "QrDados", ""},
                   {&QrMensagem, "QrMensagem", ""},
                   {&QrTipoNota, "QrTipoNota", ""},
                   {&NF, "NF", ""},
                   {&Numero, "Numero", ""},
                   {&DataVenda, "DataVenda", ""},
                   {&QrApelido, "QrApelido", ""},
                   {&Fantasia, "Fantasia", ""},
                   {&Nome, "Nome", ""},
                   {&CpfCnpj, "CpfCnpj", ""},
                   {&QrInscricaoEstadual, "QrInscricaoEstadual", ""},
                   {&FoneCom, "FoneCom", ""},
                   {&FoneRes, "FoneRes", ""},
                   {&Fax, "Fax", ""},
                   {&Endereco, "Endereco", ""},
                   {&Bairro, "Bairro", ""},
                   {&Cidade, "Cidade", ""},
                   {&Estado, "Estado", ""},
                   {&Cep, "Cep", ""},
                   {&QrVendedor, "QrVendedor", ""},
                   {&QrCliente, "QrCliente", ""},
                   {&QtdeItens, "QtdeItens", ""},
                   {&LbTotalNota, "LbTotalNota", "Total  da Nota R$ :"},
                   {&Soma, "Soma", ""},
                   {&LbOutrosDescontos, "LbOutrosDescontos", "Outros Desc.R$:"},
                   {&Desconto, "Desconto", ""},
                   {&LbTotIpi, "LbTotIpi", "Total de Ipi R$:"},
                   {&Ipi, "Ipi", ""},
                   {&LbTotalPagar, "LbTotalPagar", "Total  a Pagar R$ :"},
                   {&Liquido, "Liquido", ""},
                   {&LbPrecoVenda, "LbPrecoVenda", "Preço R$"},
                   {&LbPagar, "LbPagar", "Pagar R$"}};
  for (const auto& c : controles) {
    *c.controle = new QLabel(QString::fromUtf8(c.texto), this);
    (*c.controle)->setObjectName(QString::fromLatin1(c.nome));
  }
}

TNotaSimplesA4Foto::~TNotaSimplesA4Foto() = default;

int TNotaSimplesA4Foto::PrepararPaginas(QPainter& pintor) {
  ValoresRotulosNota(*this);
  // The order the cells of a row in m_linhas must have. The first eight names match the rows of
  // colunas below one to one, which the item loop relies on; FOTO comes last and is placed outside
  // that loop.
  const QStringList campos = {QStringLiteral("CODIGO"), QStringLiteral("CODIGOFORNECEDOR"), QStringLiteral("DETALHADA"),
                              QStringLiteral("UNIDADE"), QStringLiteral("QTDE"), QStringLiteral("IPI"),
                              QStringLiteral("PRECOVENDA"), QStringLiteral("TOTAL"), QStringLiteral("FOTO")};
  // The old table is destroyed here, so Dados, which only points to it, has to be set again at
  // once.
  m_dados = std::make_unique<TDadosTabelaRelatorio>(campos, m_linhas);
  Dados = m_dados.get();
  // Starts from an empty layout, so settings from an earlier call do not stay behind.
  Layout = TLayoutRelatorio();
  Layout.MargemEsquerda = Layout.MargemDireita = 19;  // 5 mm
  Layout.Tamanho = 8;
  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Altura = 196;
  // The company block between the logo's side (124) and the title box (557).
  EmpresaRotulosNota(*this, cab, Imagem, EmpresaVenda, QrDados, QrMensagem, 128, 426);
  cab.Campos.push_back(CampoRotuloNota(QrTipoNota, 560, 2, 190, 10, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(Numero, 560, 22, 190, 9, false, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRelatorio(TipoFoto::Sistema, 560, 44, 190, QString::fromUtf8("Emissão: [Data] [Hora]")));
  cab.Campos.push_back(CampoRelatorio(TipoFoto::Sistema, 560, 60, 190, QString::fromUtf8("Página: [Pagina] / [TotalPaginas]")));
  const struct {
    const char* rotulo;
    int x, y;
    QLabel* valor;
    int w;
  } linhas[] = {{"Nome:", 9, 80, Fantasia, 230},     {"R.Social:", 290, 80, Nome, 300},
                {"Data:", 640, 80, DataVenda, 70},  {"CPF/CNPJ:", 9, 98, CpfCnpj, 120},
                {"Insc.Est.:", 200, 98, QrInscricaoEstadual, 120}, {"Fone:", 380, 98, FoneCom, 100},
                {"", 500, 98, FoneRes, 100},        {"FAX:", 620, 98, Fax, 100},
                {"Endereço:", 9, 116, Endereco, 450}, {"-", 560, 116, Cidade, 180},
                {"Bairro:", 9, 134, Bairro, 150},   {"UF:", 220, 134, Estado, 60},
                {"CEP:", 320, 134, Cep, 80},        {"N.F.:", 560, 134, NF, 120},
                {"ATT:", 9, 152, QrApelido, 300}};
  for (const auto& l : linhas) {
    // Estimates the caption's width at 6 units a character plus a gap of 4, and the value starts
    // right after it. "Nome:" gives 5 * 6 + 4 = 34, so Fantasia prints at 9 + 34 = 43. The size is
    // taken after decoding, so the "ç" of "Endereço:" counts once and not as its two UTF-8 bytes.
    const int wr = int(QString::fromUtf8(l.rotulo).size()) * 6 + 4;
    // Tests the first character, so rotulo may be empty but not null. A row with an empty caption
    // prints just its value, 4 units right of its x.
    if (*l.rotulo) {
      TCampoRelatorio r = CampoRelatorio(TipoFoto::Rotulo, l.x, l.y, wr, QString::fromUtf8(l.rotulo));
      r.Tamanho = 8;
      cab.Campos.push_back(r);
    }
    cab.Campos.push_back(CampoRotuloNota(l.valor, l.x + wr, l.y, l.w, 7));
  }
  // Column headings at 176 and the 49-unit item line with its picture.
  const struct {
    // Each row has either a fixed titulo or a rotulo label, with the other one null; the label
    // lets the price and pay headings be re-captioned from outside.
    const char* titulo;
    QLabel* rotulo;
    int left, width;
    Qt::Alignment alinhamento;
  // The supplier's code (22 characters) and a quantity in thousands print
  // whole: the description wraps in what is left.
  } colunas[] = {{"Código", nullptr, 40, 68, Qt::AlignLeft},       {"Código Forn", nullptr, 113, 119, Qt::AlignRight},
                 {"Descrição", nullptr, 238, 182, Qt::AlignLeft},  {"UN", nullptr, 426, 20, Qt::AlignLeft},
                 {"Qtde", nullptr, 450, 43, Qt::AlignRight},       {"% IPI", nullptr, 499, 26, Qt::AlignRight},
                 {nullptr, LbPrecoVenda, 529, 58, Qt::AlignRight}, {nullptr, LbPagar, 592, 74, Qt::AlignRight}};
  // The A4 note's rules: under the company block, the logo's and the title
  // box's sides, the title box split, the heading row between two rules
  // with the separators after each heading.
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 75, 756));
  for (int x : {124, 557}) cab.Campos.push_back(LinhaVerticalRelatorio(x, 0, 75));
  cab.Campos.push_back(LinhaHorizontalRelatorio(557, 42, 199));
  for (int y : {173, 193}) cab.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  // Each separator stands 2 to 4 units left of the column it opens, for example 235 for the
  // description at 238, and 668 for the picture at 672. They do not follow the table above, so a
  // moved column needs its number changed here too.
  for (int x : {109, 235, 423, 448, 495, 527, 589, 668}) cab.Campos.push_back(LinhaVerticalRelatorio(x, 173, 20));
  TBandaRelatorio det;
  det.Tipo = TipoBandaRelatorio::Detalhe;
  det.Altura = 49;
  // A rule 3 wide down the item line's left edge.
  TCampoRelatorio margem = LinhaVerticalRelatorio(0, 0, 49, 3);
  margem.AcompanharBanda = true;
  det.Campos.push_back(margem);
  // The 8 counts the rows of colunas, which are also the names in campos before FOTO. A new column
  // has to be added to both lists, to this count and to the separators.
  for (int i = 0; i < 8; ++i) {
    const auto& c = colunas[i];
    cab.Campos.push_back(c.rotulo ? CampoRotuloNota(c.rotulo, c.left, 176, c.width, 8, true)
                                  : CampoRelatorio(TipoFoto::Rotulo, c.left, 176, c.width, QString::fromUtf8(c.titulo),
                                                   {}, true));
    // Index 2 is the description, a memo so that long text wraps. From 2 with height 45 it ends at
    // 47, inside the 49-unit line.
    TCampoRelatorio d = CampoRelatorio(i == 2 ? TipoFoto::Memo : TipoFoto::Texto, c.left, 2, c.width, {}, campos[i]);
    d.Alinhamento = c.alinhamento;
    // The code (0), the price (6) and the total (7) print at size 9, the other columns at 8.
    d.Tamanho = i == 0 || i >= 6 ? 9 : 8;
    if (i == 2) d.Height = 45;
    det.Campos.push_back(d);
  }
  cab.Campos.push_back(CampoRelatorio(TipoFoto::Rotulo, 672, 176, 74, QStringLiteral("Foto"), {}, true));
  // The picture takes the FOTO column through the bracketed name. Its box ends at 672 + 74 = 746
  // and 2 + 43 = 45, inside the sheet's 756 and the line's 49.
  TCampoRelatorio foto = CampoRelatorio(TipoFoto::Imagem, 672, 2, 74, QStringLiteral("[FOTO]"));
  foto.Height = 43;
  det.Campos.push_back(foto);
  TBandaRelatorio sum;
  sum.Tipo = TipoBandaRelatorio::Sumario;
  sum.AlinharNaBase = true;
  sum.Altura = 127;
  sum.Campos.push_back(CampoRelatorio(TipoFoto::Rotulo, 5, 4, 90, QStringLiteral("Vendedor :"), {}, true));
  sum.Campos.push_back(CampoRotuloNota(QrVendedor, 95, 4, 200, 9, true));
  sum.Campos.push_back(CampoRotuloNota(QrCliente, 5, 70, 300, 9, true));
  sum.Campos.push_back(CampoRelatorio(TipoFoto::Rotulo, 388, 4, 80, QStringLiteral("Qtde Itens")));
  sum.Campos.push_back(CampoRotuloNota(QtdeItens, 470, 4, 76, 9, true, Qt::AlignHCenter));
  // The blank for the volumes is part of the text, not a drawn rule as in the plain A4 note.
  sum.Campos.push_back(CampoRelatorio(TipoFoto::Rotulo, 388, 50, 165, QStringLiteral("Volumes ____________")));
  const struct {
    QLabel *rotulo, *valor;
    int y;
  } totais[] = {{LbTotalNota, Soma, 2}, {LbOutrosDescontos, Desconto, 20}, {LbTotIpi, Ipi, 38}, {LbTotalPagar, Liquido, 56}};
  // Captions run from 559 for 107 units to 666, exactly where the values start; the values end at
  // 751, and the rows are 18 units apart.
  for (const auto& t : totais) {
    sum.Campos.push_back(CampoRotuloNota(t.rotulo, 559, t.y, 107, 9));
    sum.Campos.push_back(CampoRotuloNota(t.valor, 666, t.y, 85, 9, false, Qt::AlignRight));
  }
  // The bands are copied here, so they have to be complete before this line, and the base class
  // needs both Layout and Dados set.
  Layout.Bandas = {cab, det, sum};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
