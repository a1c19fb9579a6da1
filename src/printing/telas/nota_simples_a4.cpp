/*
 * Turns a set of child labels into the band layout of a note with item lines. The constructor
 * creates the labels with default captions and column places; the caller may then re-caption, move
 * or hide them and hand over the rows. At output PrepararPaginas runs Monta for the currency and
 * country rules, wraps the rows in a data table, and reads the labels to build a page header, an
 * item band and a summary, which go to the base class. The labels are the shared state, so a
 * change made after that call needs another call to reach the layout.
 */
#include "printing/telas/nota_simples_a4.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "printing/telas/rotulos_nota.h"

namespace {

// Makes a caption that belongs to no label, so a model cannot move, hide or re-caption it. The
// text is read as UTF-8 because captions such as "Emissão:" hold accented letters.
TCampoRelatorio fixoNotaA4(const char* texto, int left, int top, int width, double tamanho = 8,
                           bool negrito = false) {
  return RotuloRelatorio(left, top, width, QString::fromUtf8(texto), tamanho, negrito);
}

}  // namespace

// The layout reads hidden flags and geometry without a null test, so the label pointers that the
// header sets to nullptr have to be filled here, including those that start hidden.
TNotaSimplesA4::TNotaSimplesA4(QWidget* parent) : TRelatorioLayout(parent) {
  setObjectName(QStringLiteral("NotaSimplesA4"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  Imagem = RotuloNota(this, "Imagem");
  EmpresaVenda = RotuloNota(this, "EmpresaVenda");
  QrDados = RotuloNota(this, "QrDados");
  QrMensagem = RotuloNota(this, "QrMensagem");
  QrTipoNota = RotuloNota(this, "QrTipoNota");
  Numero = RotuloNota(this, "Numero");
  LbEmpresa = RotuloNota(this, "LbEmpresa", "Emp:");
  Empresa = RotuloNota(this, "Empresa");
  RLLabel3 = RotuloNota(this, "RLLabel3", "Nome:");
  Fantasia = RotuloNota(this, "Fantasia");
  QrRsocial = RotuloNota(this, "QrRsocial", "R.Social:");
  Nome = RotuloNota(this, "Nome");
  LbData = RotuloNota(this, "LbData", "Data:");
  DataVenda = RotuloNota(this, "DataVenda");
  LbCpf = RotuloNota(this, "LbCpf", "CPF/CNPJ:");
  CpfCnpj = RotuloNota(this, "CpfCnpj");
  LbInscricaoEstadual = RotuloNota(this, "LbInscricaoEstadual", "Insc.Est.:");
  QrInscricaoEstadual = RotuloNota(this, "QrInscricaoEstadual");
  FoneCom = RotuloNota(this, "FoneCom");
  FoneRes = RotuloNota(this, "FoneRes");
  Fax = RotuloNota(this, "Fax");
  Endereco = RotuloNota(this, "Endereco");
  LbReferencia = RotuloNota(this, "LbReferencia", "Referência:");
  QrReferencia = RotuloNota(this, "QrReferencia");
  Bairro = RotuloNota(this, "Bairro");
  Cidade = RotuloNota(this, "Cidade");
  QrApelido = RotuloNota(this, "QrApelido");
  Estado = RotuloNota(this, "Estado");
  LbCep = RotuloNota(this, "LbCep", "CEP:");
  Cep = RotuloNota(this, "Cep");
  LbPeso = RotuloNota(this, "LbPeso", "Peso:");
  QrPEso = RotuloNota(this, "QrPEso");
  LbNF = RotuloNota(this, "LbNF", "N.F.:");
  QrNf = RotuloNota(this, "QrNf");
  // The weight pair starts hidden; a model that prints it has to show both labels.
  LbPeso->hide();
  QrPEso->hide();
  // The columns as designed: heading, then the field under it.
  const struct {
    QLabel **titulo, **campo;
    const char *nomeTitulo, *texto, *nomeCampo;
    int left, width;
  } colunas[] = {{&LbItem, &QrItem, "LbItem", "Ítem", "QrItem", 3, 36},
                 {&LbCodigo, &QrCodigo, "LbCodigo", "Código", "QrCodigo", 40, 68},
                 {&LbCodigoFornecedor, &QrCodigoFornecedor, "LbCodigoFornecedor", "Código Forn", "QrCodigoFornecedor",
                  113, 80},
                 {&LbDescricao, &QrDetalhada, "LbDescricao", "Descrição", "QrDetalhada", 198, 222},
                 {&LbUnidade, &QrUnidade, "LbUnidade", "UN", "QrUnidade", 426, 26},
                 {&LbQtde, &QrQtde, "LbQtde", "Qtde", "QrQtde", 457, 36},
                 {&LbIPI, &QrIpi, "LbIPI", "% IPI", "QrIpi", 499, 26},
                 {&LbPrecoVenda, &QrPrecoVenda, "LbPrecoVenda", "Preço R$", "QrPrecoVenda", 529, 58},
                 {&LbDesconto, &QrDesconto, "LbDesconto", "%des", "QrDesconto", 592, 36},
                 {&LbAcrescimo, &QrAcrescimo, "LbAcrescimo", "%acré", "QrAcrescimo", 632, 34},
                 {&LbPagar, &QrTotal, "LbPagar", "Pagar R$", "QrTotal", 672, 78}};
  // The table holds the addresses of the members, so the loop creates each label and stores it in
  // the class at once. Only the heading gets a place: "Qtde" at 457 with width 36 makes its values
  // print from 457 to 493.
  for (const auto& c : colunas) {
    *c.titulo = RotuloNota(this, c.nomeTitulo, c.texto);
    *c.campo = RotuloNota(this, c.nomeCampo);
    Coluna(*c.titulo, c.left, c.width);
  }
  QrLocal = RotuloNota(this, "QrLocal");
  // With LbItem hidden, the "Código" heading at 40 is the first shown one and gets no separator on
  // its left.
  Ocultar({LbItem, QrItem, QrLocal});
  QrResponsavel = RotuloNota(this, "QrResponsavel", "Responsável / Vendedor :");
  QrVendedor = RotuloNota(this, "QrVendedor");
  QrVisto = RotuloNota(this, "QrVisto", "Data Recebimento:");
  QrAceiteCliente = RotuloNota(this, "QrAceiteCliente", "Aceite do Cliente:");
  QrClienteCiente = RotuloNota(this, "QrClienteCiente");
  QrItens = RotuloNota(this, "QrItens", "Qtde Itens");
  QtdeItens = RotuloNota(this, "QtdeItens");
  LbTotalNota = RotuloNota(this, "LbTotalNota", "Total  da Nota R$ :");
  Soma = RotuloNota(this, "Soma");
  LbOutrosDescontos = RotuloNota(this, "LbOutrosDescontos", "Outros Desc. R$ :");
  Desconto = RotuloNota(this, "Desconto");
  LbTotIpi = RotuloNota(this, "LbTotIpi", "Total de Ipi R$:");
  Ipi = RotuloNota(this, "Ipi");
  LbTotalPagar = RotuloNota(this, "LbTotalPagar", "Total  a Pagar R$ :");
  Liquido = RotuloNota(this, "Liquido");
}

TNotaSimplesA4::~TNotaSimplesA4() = default;

// Fixes the order of the cells in a row given to DefinirItens: position 0 is ITEM, 2 is
// CODIGOFORNECEDOR, 12 is TOTAL. A column inserted here needs a cell at the same position in the
// rows, or the later cells shift under the wrong headings.
const QStringList& TNotaSimplesA4::Campos() {
  static const QStringList campos = {QStringLiteral("ITEM"),     QStringLiteral("CODIGO"),
                                     QStringLiteral("CODIGOFORNECEDOR"), QStringLiteral("DETALHADA"),
                                     QStringLiteral("DESCRICAO"), QStringLiteral("LOTE"),
                                     QStringLiteral("UNIDADE"),  QStringLiteral("QTDE"),
                                     QStringLiteral("IPI"),      QStringLiteral("PRECOVENDA"),
                                     QStringLiteral("DESCONTO"), QStringLiteral("ACRESCIMO"),
                                     QStringLiteral("TOTAL")};
  return campos;
}

// The layout reads back only the left and the width and prints the headings at its own 176, so
// another top set here would not move them on paper.
void TNotaSimplesA4::Coluna(QLabel* titulo, int left, int width) { titulo->setGeometry(left, 176, width, 16); }

// Sets the label's own hidden flag, which PrepararPaginas tests with isHidden. isVisible would not
// do there, since Qt reports a child as not visible while its parent is not shown.
void TNotaSimplesA4::Ocultar(std::initializer_list<QLabel*> controles) {
  for (QLabel* l : controles) l->hide();
}

// Builds the captions anew from Moeda instead of adding to the present text, so a second run with
// the same settings gives the same result. With Moeda "R$" and TotalIpi 12.5 the line reads "Total
// de Ipi R$:" and is shown; with TotalIpi 0 it is hidden, unless the Angola rules take it over.
void TNotaSimplesA4::Monta() {
  const QString pagar = LbPagar->text();
  // When the last column was re-captioned "Visto" or "Novo", Monta changes nothing, and the
  // captions and the IPI line stay as the caller left them. The test has to come before LbPagar is
  // rewritten, or the marker would be lost.
  if (pagar == QLatin1String("Visto") || pagar == QLatin1String("Novo")) return;
  LbPrecoVenda->setText(QString::fromUtf8("Preço ") + Moeda);
  LbPagar->setText(QStringLiteral("Pagar ") + Moeda);
  // "Acréscimo:" is the one caption kept here; another custom text would be replaced.
  if (LbOutrosDescontos->text() != QString::fromUtf8("Acréscimo:"))
    LbOutrosDescontos->setText(QStringLiteral("Outros Desc.") + Moeda + QLatin1Char(':'));
  LbTotIpi->setText(QStringLiteral("Total de Ipi ") + Moeda + QLatin1Char(':'));
  LbTotIpi->setVisible(TotalIpi != 0 && !SemValores);
  Ipi->setVisible(TotalIpi != 0 && !SemValores);
  // A model with SemValores stops here too, so it keeps its CPF/CNPJ, CEP and IPI labels even when
  // Angola is set.
  if (!Angola || SemValores) return;
  // The IPI line is reused for the dollar amount, so it has to be shown even when TotalIpi is 0
  // and the lines above have just hidden it.
  Ipi->show();
  LbTotIpi->show();
  // A RotuloNif that is empty or only spaces falls back to "NIF"; other text is used as given,
  // untrimmed.
  LbCpf->setText(RotuloNif.trimmed().isEmpty() ? QStringLiteral("NIF") : RotuloNif);
  LbCep->setText(QStringLiteral("C.P."));
  LbTotIpi->setText(QStringLiteral("Valor US$:"));
  Ocultar({LbIPI, QrIpi, LbInscricaoEstadual, QrInscricaoEstadual});
  Ipi->setText(ValorDolar);
}

// Monta goes first because the hidden flags and captions it sets decide what is laid out below.
// The data table and the layout are made anew on each call, so a preview followed by a print does
// not carry over fields from the first run.
int TNotaSimplesA4::PrepararPaginas(QPainter& pintor) {
  Monta();
  ValoresRotulosNota(*this);
  Valores.insert(QStringLiteral("QrMemo1"), QrMemo1.join(QLatin1Char('\n')));
  // m_dados owns the table and Dados only points to it. Replacing the table destroys the old one,
  // so Dados has to be set again right after, and m_dados has to stay as long as Dados is in use.
  m_dados = std::make_unique<TDadosTabelaRelatorio>(Campos(), m_linhas);
  Dados = m_dados.get();
  Layout = TLayoutRelatorio();
  Layout.Nome = QStringLiteral("PrNotaSimplesA4");
  // At 96 units to the inch, 19 units are about 5 mm. An A4 sheet is about 794 units wide, so the
  // two margins leave the 756 that the full-width rules use.
  Layout.MargemEsquerda = Layout.MargemDireita = 19;  // 5 mm
  Layout.Tamanho = 8;

  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Nome = QStringLiteral("Cabecalho");
  cab.Altura = 196;
  const QString logo = ArquivoFigura(QStringLiteral("logo.png"), Imagem->pixmap());
  // The logo needs both a picture file and an Imagem label that is not hidden. Its box ends at 6 +
  // 115 = 121 and 6 + 65 = 71, inside the rules at 124 and 75.
  if (!logo.isEmpty() && !Imagem->isHidden()) {
    TCampoRelatorio figura = CampoRelatorio(TipoCampoRelatorio::Imagem, 6, 6, 115, {});
    figura.Nome = QStringLiteral("Imagem");
    figura.Height = 65;
    figura.Imagem = logo;
    cab.Campos.push_back(figura);
  }
  TCampoRelatorio empresa = CampoRotuloNota(EmpresaVenda, 130, 8, 424, 12, true, Qt::AlignHCenter);
  empresa.Height = 20;
  cab.Campos.push_back(empresa);
  cab.Campos.push_back(CampoRotuloNota(QrDados, 130, 32, 424, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(QrMensagem, 130, 54, 424, 8, false, Qt::AlignHCenter));
  TCampoRelatorio titulo = CampoRotuloNota(QrTipoNota, 560, 2, 190, TamanhoTitulo, true, Qt::AlignHCenter);
  titulo.Height = AlturaTitulo;
  cab.Campos.push_back(titulo);
  cab.Campos.push_back(CampoRotuloNota(Numero, 560, 21, 190, 10, true, Qt::AlignHCenter));
  cab.Campos.push_back(fixoNotaA4("Emissão:", 560, 44, 48));
  cab.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Sistema, 608, 44, 140, QStringLiteral("[Data] [Hora]")));
  cab.Campos.push_back(fixoNotaA4("Página:", 560, 59, 42));
  cab.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Sistema, 602, 59, 18, QStringLiteral("[Pagina]")));
  cab.Campos.push_back(fixoNotaA4("/", 620, 59, 8));
  cab.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Sistema, 628, 59, 22, QStringLiteral("[TotalPaginas]")));
  // The frame of the company block and title box, and the heading row.
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 75, 756));
  // Both upright rules end on the horizontal one at 75, and the one splitting the title box runs
  // 557 + 199 = 756, up to the right edge. Moving one of them means moving those it meets.
  cab.Campos.push_back(LinhaVerticalRelatorio(124, 0, 75));
  cab.Campos.push_back(LinhaVerticalRelatorio(557, 0, 75));
  cab.Campos.push_back(LinhaHorizontalRelatorio(557, 42, 199));
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 173, 756));
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 193, 756));
  cab.Campos.push_back(CampoRotuloNota(LbEmpresa, 653, 59, 28));
  cab.Campos.push_back(CampoRotuloNota(Empresa, 681, 59, 70, 7));
  // The party.
  const struct {
    QLabel *rotulo, *valor;
    int xr, xv, y, w;
    double tamanho;
  } parte[] = {{RLLabel3, Fantasia, 8, 43, 79, 270, 8},
               {QrRsocial, Nome, 316, 362, 79, 291, 8},
               {LbData, DataVenda, 656, 686, 79, 64, 8},
               {LbCpf, CpfCnpj, 8, 63, 98, 128, 8},
               {LbInscricaoEstadual, QrInscricaoEstadual, 193, 244, 98, 93, 8},
               {nullptr, FoneCom, 341, 398, 98, 115, 8},
               {nullptr, FoneRes, 520, 549, 98, 84, 8},
               {nullptr, Fax, 644, 675, 98, 73, 8},
               {nullptr, Endereco, 8, 63, 116, 686, 8},
               {LbReferencia, QrReferencia, 8, 70, 135, 285, 8},
               {nullptr, Bairro, 358, 368, 135, 197, 8},
               {nullptr, Cidade, 570, 586, 135, 163, 8},
               {nullptr, QrApelido, 8, 35, 154, 90, 8},
               {nullptr, Estado, 128, 148, 154, 157, 8},
               {LbCep, Cep, 312, 340, 154, 167, 8},
               {LbPeso, QrPEso, 506, 539, 154, 90, 8},
               {LbNF, QrNf, 634, 661, 154, 87, 8}};
  // Captions for the rows above that have no caption label, found by comparing the value label. A
  // new row with a null caption and no entry here would print its value alone.
  const struct {
    QLabel* valor;
    const char* texto;
  } fixos[] = {{FoneCom, "Fone Com."}, {FoneRes, "Res:"}, {Fax, "FAX:"}, {Endereco, "Endereço:"},
               {Bairro, "-"},          {Cidade, "-"},      {QrApelido, "ATT:"}, {Estado, "UF:"}};
  for (const auto& p : parte) {
    if (p.rotulo) {
      // The caption gets the space up to its value: for Fantasia 43 - 8 = 35 units.
      cab.Campos.push_back(CampoRotuloNota(p.rotulo, p.xr, p.y, p.xv - p.xr));
    } else {
      for (const auto& f : fixos)
        if (f.valor == p.valor) cab.Campos.push_back(fixoNotaA4(f.texto, p.xr, p.y, p.xv - p.xr));
    }
    cab.Campos.push_back(CampoRotuloNota(p.valor, p.xv, p.y, p.w, p.tamanho));
  }
  // Headings at 176 and the 15-unit item line under them.
  TBandaRelatorio det;
  det.Tipo = TipoBandaRelatorio::Detalhe;
  det.Nome = QStringLiteral("A4Band");
  det.Altura = 15;
  // Keep the rows in left-to-right order of the headings: the loop below takes the first shown row
  // as the leftmost column when it places the separators.
  const struct {
    QLabel *titulo, *campo;
    QString coluna;
    double tamanho;
    Qt::Alignment alinhamento;
  } colunas[] = {{LbItem, QrItem, QStringLiteral("ITEM"), 8, Qt::AlignRight},
                 {LbCodigo, QrCodigo, QStringLiteral("CODIGO"), 9, Qt::AlignLeft},
                 {LbCodigoFornecedor, QrCodigoFornecedor, QStringLiteral("CODIGOFORNECEDOR"), 8, Qt::AlignRight},
                 {LbDescricao, QrDetalhada, CampoDescricao, 8, Qt::AlignLeft},
                 {LbUnidade, QrUnidade, QStringLiteral("UNIDADE"), 8, Qt::AlignLeft},
                 {LbQtde, QrQtde, QStringLiteral("QTDE"), 8, Qt::AlignRight},
                 {LbIPI, QrIpi, QStringLiteral("IPI"), 8, Qt::AlignRight},
                 {LbPrecoVenda, QrPrecoVenda, QStringLiteral("PRECOVENDA"), 9, Qt::AlignRight},
                 {LbDesconto, QrDesconto, QStringLiteral("DESCONTO"), 8, Qt::AlignRight},
                 {LbAcrescimo, QrAcrescimo, CampoAcrescimo, 8, Qt::AlignRight},
                 {LbPagar, QrTotal, QStringLiteral("TOTAL"), 9, Qt::AlignRight}};
  // The supplier code's column widens into the description's (which wraps)
  // to hold the longest code at the smallest size: a code is never cut.
  if (!QrCodigoFornecedor->isHidden()) {
    const qsizetype coluna = Campos().indexOf(QStringLiteral("CODIGOFORNECEDOR"));
    // Widths are measured in the smallest font and on the device being painted. A row too short to
    // have this cell counts as empty text, because value() does not fail on a missing index.
    const QFont menor = FonteRelatorio(Layout.Fonte, kPontosMinimosLegiveis);
    double precisa = 0;
    for (const QStringList& l : m_linhas)
      precisa = std::max(precisa, LarguraTextoCelula(l.value(coluna), menor, pintor.device()));
    // With the default places, a longest code of 100.3 units gives 101 + 1 - 80 = 22. The code
    // column grows from 80 to 102; the description starts at 220 instead of 198 and shrinks from
    // 222 to 200, so its right edge stays at 420.
    const int aMais = int(std::ceil(precisa)) + 1 - LbCodigoFornecedor->width();
    // Nothing moves when the codes already fit, or when they would take half of the description or
    // more (111 of 222). The new places stay in the labels, so a second run with the same rows and
    // device gets 102 - 102 = 0 and widens no further. This has to be done before the loop below
    // reads the geometry.
    if (aMais > 0 && aMais < LbDescricao->width() / 2) {
      const QRect f = LbCodigoFornecedor->geometry(), d = LbDescricao->geometry();
      LbCodigoFornecedor->setGeometry(f.adjusted(0, 0, aMais, 0));
      LbDescricao->setGeometry(d.adjusted(aMais, 0, 0, 0));
    }
  }
  bool primeiraColuna = true;
  for (const auto& c : colunas) {
    const QRect g = c.titulo->geometry();
    cab.Campos.push_back(CampoRotuloNota(c.titulo, g.left(), 176, g.width(), 8, true));
    // A separator before every shown heading but the first.
    if (!c.titulo->isHidden()) {
      // The separator is derived from the heading, 3 units to its left (110 for a heading at 113),
      // so it follows a moved or widened column.
      if (!primeiraColuna) cab.Campos.push_back(LinhaVerticalRelatorio(g.left() - 3, 173, 20));
      primeiraColuna = false;
    }
    // Heading and field have separate hidden flags; hiding only the field leaves the heading
    // without values under it.
    if (c.campo->isHidden()) continue;
    // The cell is looked up by column name, so CampoDescricao and CampoAcrescimo have to hold
    // names found in Campos().
    TCampoRelatorio d = CampoRelatorio(TipoCampoRelatorio::Texto, g.left(), 0, g.width(), {}, c.coluna);
    d.Nome = c.campo->objectName();
    d.Tamanho = c.tamanho;
    d.Alinhamento = c.alinhamento;
    if (c.campo == QrDetalhada) {
      // The description wraps and grows its line; the location (when shown)
      // takes the last 50 units of the description's width.
      d.Tipo = TipoCampoRelatorio::Memo;
      d.Left = g.left() + 1;
      d.Height = 14;
      // With the default places the description runs from 199 for 172 units to 371, where the
      // location starts, and the location ends at 371 + 49 = 420, the column's right edge.
      if (!QrLocal->isHidden()) {
        d.Width = g.width() - 50;
        TCampoRelatorio local =
            CampoRelatorio(TipoCampoRelatorio::Texto, g.left() + g.width() - 49, 0, 49, {}, QStringLiteral("LOTE"));
        local.Nome = QStringLiteral("QrLocal");
        det.Campos.push_back(local);
      }
    }
    det.Campos.push_back(d);
  }
  // The summary, once after the items.
  TBandaRelatorio sum;
  sum.Tipo = TipoBandaRelatorio::Sumario;
  sum.Nome = QStringLiteral("Rodape");
  // The memo at 114 with height 13 ends exactly at 127; a field added below it needs a taller
  // band.
  sum.Altura = 127;
  sum.Campos.push_back(CampoRotuloNota(QrResponsavel, 5, 4, 172, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrVendedor, 179, 4, 200, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrVisto, 5, 29, 136, 10, true));
  // The signature rule goes with its caption, so hiding the caption leaves no stray line. It lies
  // 16 units below the caption's top, as does the one for the customer's acceptance.
  if (!QrVisto->isHidden()) sum.Campos.push_back(LinhaHorizontalRelatorio(143, 45, 230));
  sum.Campos.push_back(CampoRotuloNota(QrAceiteCliente, 5, 52, 136, 10, true));
  if (!QrAceiteCliente->isHidden()) sum.Campos.push_back(LinhaHorizontalRelatorio(143, 68, 230));
  sum.Campos.push_back(CampoRotuloNota(QrClienteCiente, 4, 70, 370, 9, true, Qt::AlignRight));
  sum.Campos.push_back(CampoRotuloNota(QrItens, 386, 4, 80, 10));
  sum.Campos.push_back(CampoRotuloNota(QtdeItens, 470, 4, 76, 10, true));
  sum.Campos.push_back(fixoNotaA4("Volumes", 386, 50, 80, 10));
  sum.Campos.push_back(LinhaHorizontalRelatorio(468, 66, 85));
  // Rows are 21 units apart. The third carries the IPI total or, under the Angola rules, the
  // dollar amount, as Monta left the two labels.
  const struct {
    QLabel *rotulo, *valor;
    int y;
    bool negrito;
  } totais[] = {{LbTotalNota, Soma, 2, true},
                {LbOutrosDescontos, Desconto, 23, false},
                {LbTotIpi, Ipi, 44, false},
                {LbTotalPagar, Liquido, 65, true}};
  for (const auto& t : totais) {
    sum.Campos.push_back(CampoRotuloNota(t.rotulo, 558, t.y, 108, 10));
    sum.Campos.push_back(CampoRotuloNota(t.valor, 666, t.y, 85, 10, t.negrito, Qt::AlignRight));
  }
  // The bracketed name refers to the entry stored in Valores at the start of this method; the two
  // names have to stay the same.
  TCampoRelatorio memo = CampoRelatorio(TipoCampoRelatorio::Memo, 0, 114, 756, QStringLiteral("[QrMemo1]"));
  memo.Nome = QStringLiteral("QrMemo1");
  memo.Height = 13;
  memo.Fonte = FonteMemo;
  memo.Tamanho = 8;
  sum.Campos.push_back(memo);
  // The bands are copied into Layout, so fields pushed to cab, det or sum after this line would be
  // lost. Layout and Dados both have to be set before the base class runs.
  Layout.Bandas = {cab, det, sum};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
