/*
 * Lays out a simple note from QLabel controls that serve as a store of text and visibility. The
 * constructor creates every label with its default caption, the caller then fills or hides them,
 * and Monta adapts the captions to the currency and country. PrepararPaginas reads that state,
 * rebuilds the item table and the whole layout, and hands over to the base class for the paging. A
 * label changed after PrepararPaginas has run therefore takes effect at its next call. The two
 * paper variants share this path and differ in widths, columns and the frame of the memo.
 */
#include "printing/telas/nota_simples_a5.h"

#include <QLabel>
#include <QPixmap>

#include "printing/telas/rotulos_nota.h"

namespace {

using TipoA5 = TipoCampoRelatorio;

// Makes a caption that no control governs, so the caller can neither reword nor hide it. The
// literal goes through fromUtf8 because captions such as "Endereço:" hold accented letters.
TCampoRelatorio fixoA5(const char* texto, int left, int top, int width, double tamanho = 8, bool negrito = false) {
  TCampoRelatorio c = CampoRelatorio(TipoA5::Rotulo, left, top, width, QString::fromUtf8(texto), {}, negrito);
  c.Tamanho = tamanho;
  return c;
}

}  // namespace

// Each label is a child of the report, so the public pointers stay valid for as long as the report
// lives and nobody deletes them by hand.
TNotaSimplesA5::TNotaSimplesA5(QWidget* parent, bool letter) : TRelatorioLayout(parent), m_letter(letter) {
  Orientacao = QPageLayout::Landscape;
  TamanhoPapel = QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
  Imagem = rotulo("Imagem");
  EmpresaVenda = rotulo("EmpresaVenda");
  QrDados = rotulo("QrDados");
  QrMensagem = rotulo("QrMensagem");
  QrTipoNota = rotulo("QrTipoNota");
  Numero = rotulo("Numero");
  NF = rotulo("NF");
  LbData = rotulo("LbData", QStringLiteral("Data:"));
  DataVendaX = rotulo("DataVendaX");
  LbEmissao = rotulo("LbEmissao", QString::fromUtf8("Emissão:"));
  DataHoraVendaX = rotulo("DataHoraVendaX");
  Nome = rotulo("Nome");
  LbCpf = rotulo("LbCpf", QStringLiteral("CPF/CNPJ:"));
  CpfCnpj = rotulo("CpfCnpj");
  QrEndereco = rotulo("QrEndereco");
  LbInscricaoEstadual = rotulo("LbInscricaoEstadual", QStringLiteral("Insc. Est.:"));
  QrInscricaoEstadual = rotulo("QrInscricaoEstadual");
  LbCep = rotulo("LbCep", QStringLiteral("CEP:"));
  QRDBText3 = rotulo("QRDBText3");
  QRDBText4 = rotulo("QRDBText4");
  LbPreco = rotulo("LbPreco", QString::fromUtf8("Preço R$"));
  LbDesconto = rotulo("LbDesconto", QStringLiteral("% Desc."));
  LbAcres = rotulo("LbAcres", QString::fromUtf8("% Acrés"));
  LbPagar = rotulo("LbPagar", QStringLiteral("Pagar R$"));
  LbLinha = rotulo("LbLinha");
  QrPrecoVenda = rotulo("QrPrecoVenda");
  QrTotal = rotulo("QrTotal");
  QrVisto = rotulo("QrVisto", QStringLiteral("Visto"));
  QrVendedor = rotulo("QrVendedor");
  LbTotal = rotulo("LbTotal", QStringLiteral("Total  da Nota R$ :"));
  Soma = rotulo("Soma");
  LbOutrosDescontos = rotulo("LbOutrosDescontos", QStringLiteral("Outros Descontos R$ :"));
  Desconto = rotulo("Desconto");
  LbTotalPagar = rotulo("LbTotalPagar", QStringLiteral("Total  a Pagar R$ :"));
  Liquido = rotulo("Liquido");
  // A height of 1 makes PrepararPaginas draw a single rule above the memo in place of a box around
  // it.
  if (letter) AlturaMoldura = 1;
}

TNotaSimplesA5::~TNotaSimplesA5() = default;

QLabel* TNotaSimplesA5::rotulo(const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

// The first letter of LbPagar acts as the switch: a caller that replaced "Pagar R$" with text not
// starting with P keeps all its money captions. The new caption still starts with P, so a second
// call with another currency works too.
void TNotaSimplesA5::Monta(const QString& moeda, bool angola, const QString& rotuloNif) {
  if (LbPagar->text().startsWith(QLatin1Char('P'))) {
    LbPreco->setText(QString::fromUtf8("Preço ") + moeda);
    LbPagar->setText(QStringLiteral("Pagar ") + moeda);
    LbTotal->setText(QStringLiteral("Total  da Nota ") + moeda + QLatin1Char(':'));
    LbTotalPagar->setText(QStringLiteral("Total  a Pagar ") + moeda + QLatin1Char(':'));
    // A caller that turned this amount into an increase has already set its own caption, which the
    // discount wording must not replace.
    if (LbOutrosDescontos->text() != QString::fromUtf8("Acréscimo:"))
      LbOutrosDescontos->setText(QStringLiteral("Outros Descontos ") + moeda + QLatin1Char(':'));
  }
  // These changes go one way: a later call with angola false does not bring back the captions or
  // show the hidden controls.
  if (angola) {
    // Trimming serves only the test for a blank caption; a caption with text is used exactly as
    // given, outer spaces included.
    LbCpf->setText(rotuloNif.trimmed().isEmpty() ? QStringLiteral("NIF") : rotuloNif);
    LbCep->setText(QStringLiteral("C.P."));
    LbInscricaoEstadual->hide();
    QrInscricaoEstadual->hide();
  }
}

// Can be called again for the same report, for a preview and then a print, because the table and
// the layout are made anew each time.
int TNotaSimplesA5::PrepararPaginas(QPainter& pintor) {
  ValoresRotulosNota(*this);
  // The memo travels as a value under this key, and the footer's memo field refers to it as
  // [QRMemo1]; the two names must stay equal.
  Valores.insert(QStringLiteral("QRMemo1"), QRMemo1.join(QLatin1Char('\n')));
  // Names and row strings pair up by position, so this list must keep the order in which the
  // caller builds the rows: discount before increase, total last.
  m_dados = std::make_unique<TDadosTabelaRelatorio>(
      QStringList{QStringLiteral("CODIGO"), QStringLiteral("DETALHADA"), QStringLiteral("UNIDADE"),
                  QStringLiteral("QTDE"), QStringLiteral("PRECOVENDA"), QStringLiteral("DESCONTO"),
                  QStringLiteral("ACRESCIMO"), QStringLiteral("TOTAL")},
      m_linhas);
  // Dados is a plain pointer into m_dados. The assignment above has just destroyed the table of an
  // earlier call, so it must be pointed at the new one before anything reads it.
  Dados = m_dados.get();
  // Starts from a default layout so that nothing set by an earlier call stays in it.
  Layout = TLayoutRelatorio();
  Layout.MargemTopo = 30;       // 7.94 mm
  Layout.MargemInferior = 36;   // 9.53 mm
  Layout.MargemEsquerda = 20;   // 5.29 mm
  Layout.MargemDireita = m_letter ? 15 : 2;
  Layout.Fonte = QStringLiteral("Arial");
  Layout.Tamanho = 8;
  const QString serif = QStringLiteral("MS Serif");
  // Units are 1/96 inch, as the margins show. Landscape A4 is about 1122 units wide, so its half
  // is 561 and 20 + 516 = 536 fits; on Letter half is 528 and 20 + 475 = 495 fits.
  const int largura = m_letter ? 475 : 516;

  // The page header: company and document block, party, column titles.
  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Altura = 193;
  const QString logo = ArquivoFigura(QStringLiteral("logo.png"), Imagem->pixmap());
  if (!logo.isEmpty()) {
    TCampoRelatorio figura = CampoRelatorio(TipoA5::Imagem, 4, 4, 147, {});
    figura.Height = 66;
    figura.Imagem = logo;
    cab.Campos.push_back(figura);
  }
  // The block starts at 157 and stops 5 units before the right edge: on A4, 516 - 162 = 354 and
  // 157 + 354 = 511.
  const int wEmpresa = largura - 162;
  TCampoRelatorio empresa = CampoRotuloNota(EmpresaVenda, 157, 24, wEmpresa, 12, true, Qt::AlignHCenter);
  empresa.Height = 20;
  cab.Campos.push_back(empresa);
  cab.Campos.push_back(CampoRotuloNota(QrDados, 157, 44, wEmpresa, 8, false, Qt::AlignHCenter, serif));
  cab.Campos.push_back(CampoRotuloNota(QrMensagem, 157, 58, wEmpresa, 7, false, Qt::AlignHCenter, serif));
  cab.Campos.push_back(CampoRotuloNota(QrTipoNota, largura - 146, 3, 137, 9, false, Qt::AlignHCenter));
  cab.Campos.push_back(fixoA5("Doc.:", 4, 80, 26));
  cab.Campos.push_back(CampoRotuloNota(Numero, 30, 80, 108));
  cab.Campos.push_back(fixoA5("N.F.:", 140, 80, 26));
  cab.Campos.push_back(CampoRotuloNota(NF, 166, 80, 54));
  cab.Campos.push_back(CampoRotuloNota(LbData, 222, 80, 44));
  cab.Campos.push_back(CampoRotuloNota(DataVendaX, 266, 80, 60));
  // Letter prints the moment of printing through system tokens, while A4 prints whatever text the
  // caller put in DataHoraVendaX.
  if (m_letter) {
    TCampoRelatorio e = CampoRotuloNota(LbEmissao, 328, 80, 46);
    cab.Campos.push_back(e);
    TCampoRelatorio s = CampoRelatorio(TipoA5::Sistema, 374, 80, 46, QStringLiteral("[Data] [Hora]"));
    s.Nome = QStringLiteral("QrEmissao");
    s.Tamanho = 7;
    // This field has no control of its own, so it follows its caption: hiding LbEmissao removes
    // both.
    s.Visivel = !LbEmissao->isHidden();
    cab.Campos.push_back(s);
    cab.Campos.push_back(fixoA5("Página:", 420, 80, 36));
  } else {
    cab.Campos.push_back(CampoRotuloNota(LbEmissao, 328, 80, 46));
    cab.Campos.push_back(CampoRotuloNota(DataHoraVendaX, 374, 80, 98, 7));
    cab.Campos.push_back(fixoA5("Pg:", 474, 80, 16));
  }
  TCampoRelatorio pagina = CampoRelatorio(TipoA5::Sistema, m_letter ? 456 : 490, 80, 20, QStringLiteral("[Pagina]"));
  cab.Campos.push_back(pagina);
  cab.Campos.push_back(fixoA5("Nome:", 4, 98, 40));
  cab.Campos.push_back(CampoRotuloNota(Nome, 44, 98, 301));
  cab.Campos.push_back(CampoRotuloNota(LbCpf, 350, 98, 55));
  cab.Campos.push_back(CampoRotuloNota(CpfCnpj, 405, 98, largura - 410));
  cab.Campos.push_back(fixoA5("Endereço:", 4, 116, 58));
  // The address may take several lines: from 116 with a height of 33 it ends at 149, just above
  // the next row at 155.
  TCampoRelatorio endereco = CampoRotuloNota(QrEndereco, 64, 116, largura - 71);
  endereco.Tipo = TipoA5::Memo;
  endereco.Height = 33;
  cab.Campos.push_back(endereco);
  cab.Campos.push_back(CampoRotuloNota(LbInscricaoEstadual, 4, 155, 56));
  cab.Campos.push_back(CampoRotuloNota(QrInscricaoEstadual, 60, 155, 120));
  cab.Campos.push_back(CampoRotuloNota(LbCep, 185, 155, 30));
  cab.Campos.push_back(CampoRotuloNota(QRDBText3, 215, 155, 80));
  cab.Campos.push_back(fixoA5("Fone:", 300, 155, 32));
  cab.Campos.push_back(CampoRotuloNota(QRDBText4, 332, 155, largura - 337));
  // The header's frame: the company block split from the document block
  // (the logo's side and a rule under both), the title box, the column
  // titles between two rules.
  cab.Campos.push_back(MolduraRelatorio(0, 0, largura, 189));
  cab.Campos.push_back(LinhaVerticalRelatorio(154, 0, 72));
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 72, largura));
  cab.Campos.push_back(MolduraRelatorio(356, 1, largura - 357, 20));
  cab.Campos.push_back(LinhaHorizontalRelatorio(0, 172, largura));
  // Columns: code, description, unit, quantity, price, discount, increase, total.
  struct Coluna {
    // A title comes either from a control (`titulo`), which the caller can reword or hide, or from
    // fixed text (`fixo`).
    QLabel* titulo;
    const char* fixo;
    int left, width;
    Qt::Alignment alinhamento;
  };
  // Both tables need eight entries in the order of `campos`, since the loop below uses the index
  // for the data column, the separator and the visibility tests. Letter has no increase column,
  // but its zero-width entry keeps the total at index 7.
  std::vector<Coluna> colunas;
  if (m_letter)
    colunas = {{nullptr, "Código", 3, 68, Qt::AlignRight},   {nullptr, "Descrição", 78, 175, Qt::AlignLeft},
               {nullptr, "Un", 260, 24, Qt::AlignRight},      {nullptr, "Qtde", 290, 28, Qt::AlignRight},
               {LbPreco, nullptr, 324, 50, Qt::AlignRight},   {LbDesconto, nullptr, 378, LarguraDesconto, Qt::AlignRight},
               {nullptr, nullptr, 0, 0, Qt::AlignRight},      {LbPagar, nullptr, 420, 50, Qt::AlignRight}};
  else
    colunas = {{nullptr, "Código", 3, 68, Qt::AlignLeft},     {nullptr, "Descrição", 78, 165, Qt::AlignLeft},
               {nullptr, "Un", 248, 24, Qt::AlignRight},      {nullptr, "Qtde", 278, 39, Qt::AlignRight},
               {LbPreco, nullptr, 324, 50, Qt::AlignRight},   {LbDesconto, nullptr, 380, LarguraDesconto, Qt::AlignRight},
               {LbAcres, nullptr, 420, 35, Qt::AlignRight},   {LbPagar, nullptr, 462, 50, Qt::AlignRight}};
  TBandaRelatorio det;
  det.Tipo = TipoBandaRelatorio::Detalhe;
  det.Altura = 16;
  const char* campos[] = {"CODIGO", "DETALHADA", "UNIDADE", "QTDE", "PRECOVENDA", "DESCONTO", "ACRESCIMO", "TOTAL"};
  for (size_t i = 0; i < colunas.size(); ++i) {
    const Coluna& c = colunas[i];
    // The placeholder has neither control nor fixed text, so it must be skipped before its title
    // is read.
    if (c.width == 0) continue;
    if (i > 0) {
      // The separator before the column (the one before "% Acrés" is
      // `LbLinha`, left out with the prices).
      static const int kSeparadoresA5[] = {0, 74, 245, 275, 320, 375, 416, 458};
      // On Letter the line stands 4 units left of the column, for example 78 - 4 = 74. It runs
      // from the rule at 172 down to 189, the bottom of the frame.
      TCampoRelatorio r = LinhaVerticalRelatorio(m_letter ? c.left - 4 : kSeparadoresA5[i], 172, 17);
      if (i == 6) r.Visivel = !LbLinha->isHidden();
      cab.Campos.push_back(r);
    }
    TCampoRelatorio t = c.titulo ? CampoRotuloNota(c.titulo, c.left, 175, c.width, 7, false, Qt::AlignLeft, serif)
                                 : fixoA5(c.fixo, c.left, 175, c.width, 7);
    t.Fonte = serif;
    cab.Campos.push_back(t);
    TCampoRelatorio d = CampoRelatorio(TipoA5::Texto, c.left, 0, c.width, {}, QString::fromLatin1(campos[i]));
    d.Alinhamento = i == 1 ? Qt::AlignLeft : c.alinhamento;
    d.Fonte = i == 1 && !m_letter ? QStringLiteral("Arial") : serif;
    d.Tamanho = i == 1 && !m_letter ? 9 : 7;
    // The data columns are hidden through their own controls, not through their titles, except the
    // increase, which follows LbAcres. A hidden column leaves its space empty and the others do
    // not move.
    if (i == 4) d.Visivel = !QrPrecoVenda->isHidden();
    if (i == 6) d.Visivel = !LbAcres->isHidden();
    if (i == 7) d.Visivel = !QrTotal->isHidden();
    det.Campos.push_back(d);
  }
  // The footer: signatures, seller, totals and the memo.
  TBandaRelatorio rod;
  rod.Tipo = TipoBandaRelatorio::RodapePagina;
  // The three public heights must be changed together: by default the memo ends at 98 + 69 = 167,
  // its frame at 92 + 79 = 171, and the band at 177 holds both.
  rod.Altura = AlturaRodape;
  rod.Campos.push_back(MolduraRelatorio(0, 0, largura, 96));
  rod.Campos.push_back(AlturaMoldura > 1 ? MolduraRelatorio(0, 92, largura, AlturaMoldura)
                                         : LinhaHorizontalRelatorio(0, 92, largura));
  rod.Campos.push_back(CampoRotuloNota(QrVisto, 4, 8, 60, 8, true));
  rod.Campos.push_back(fixoA5("____________________", 4, 24, 200));
  rod.Campos.push_back(fixoA5("Data ___/____/_____", 4, 44, 200));
  rod.Campos.push_back(fixoA5("Vendedor:", 4, 64, 56));
  rod.Campos.push_back(CampoRotuloNota(QrVendedor, 60, 64, 180));
  rod.Campos.push_back(CampoRotuloNota(LbTotal, 245, 38, 150, 9));
  // Amounts are right-aligned and end 5 units before the edge: on A4 they start at 516 - 119 = 397
  // and end at 397 + 114 = 511.
  rod.Campos.push_back(CampoRotuloNota(Soma, largura - 119, 38, 114, 9, false, Qt::AlignRight));
  rod.Campos.push_back(CampoRotuloNota(LbOutrosDescontos, 245, 56, 150, 9));
  rod.Campos.push_back(CampoRotuloNota(Desconto, largura - 119, 56, 114, 9, false, Qt::AlignRight));
  rod.Campos.push_back(CampoRotuloNota(LbTotalPagar, 245, 74, 150, 9));
  rod.Campos.push_back(CampoRotuloNota(Liquido, largura - 119, 74, 114, 9, false, Qt::AlignRight));
  TCampoRelatorio memo = CampoRelatorio(TipoA5::Memo, 4, 98, largura - 6, QStringLiteral("[QRMemo1]"));
  memo.Height = AlturaMemo;
  rod.Campos.push_back(memo);
  // The bands are copied here, so a field added to `cab`, `det` or `rod` after this line would not
  // print.
  Layout.Bandas = {cab, det, rod};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
