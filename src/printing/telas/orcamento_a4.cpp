/*
 * Turns a set of labels and item rows into a printable A4 page. The labels act as named holders of
 * text, visibility and, in two cases, column width. The constructor creates them with default
 * captions, the caller fills them and the rows, and Monta adapts the captions to the currency and
 * country. PrepararPaginas then builds the header, item and summary bands from that state and
 * passes them to the base class. The bands are rebuilt on each call, so later changes to labels or
 * rows take effect at the next preparation.
 */
#include "printing/telas/orcamento_a4.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "printing/telas/rotulos_nota.h"

TOrcamentoA4::TOrcamentoA4(QWidget* parent) : TRelatorioLayout(parent) {
  setObjectName(QStringLiteral("OrcamentoA4"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  Imagem = RotuloNota(this, "Imagem");
  EmpresaVenda = RotuloNota(this, "EmpresaVenda");
  QrDados = RotuloNota(this, "QrDados");
  QrMensagem = RotuloNota(this, "QrMensagem");
  QrTipoNota = RotuloNota(this, "QrTipoNota");
  Numero = RotuloNota(this, "Numero");
  Fantasia = RotuloNota(this, "Fantasia");
  QrAtt = RotuloNota(this, "QrAtt", "ATT:");
  QrApelido = RotuloNota(this, "QrApelido");
  QrEndereco = RotuloNota(this, "QrEndereco");
  LbCPF = RotuloNota(this, "LbCPF", "CPF/CNPJ:");
  CpfCnpj = RotuloNota(this, "CpfCnpj");
  FoneCom = RotuloNota(this, "FoneCom");
  FoneRes = RotuloNota(this, "FoneRes");
  LbDescricao = RotuloNota(this, "LbDescricao", "Descrição");
  LbQtde = RotuloNota(this, "LbQtde", "Qtde");
  LbPreco = RotuloNota(this, "LbPreco", "Preço R$");
  LbPagar = RotuloNota(this, "LbPagar", "Pagar R$");
  QrPrecoVenda = RotuloNota(this, "QrPrecoVenda");
  QrTotal = RotuloNota(this, "QrTotal");
  LbTotalNota = RotuloNota(this, "LbTotalNota", "Total  da Nota R$ :");
  Soma = RotuloNota(this, "Soma");
  LbOutrosDescontos = RotuloNota(this, "LbOutrosDescontos", "Outros Desc. R$ :");
  Desconto = RotuloNota(this, "Desconto");
  LbTotalPagar = RotuloNota(this, "LbTotalPagar", "Total  a Pagar R$ :");
  Liquido = RotuloNota(this, "Liquido");
  QrResponsavel = RotuloNota(this, "QrResponsavel", " Vendedor :");
  QrVendedor = RotuloNota(this, "QrVendedor");
  QrAceiteCliente = RotuloNota(this, "QrAceiteCliente", "Aceite do Cliente:");
  // The widths of these two labels are read back as the widths of the price and amount columns. At
  // 52 and 63 the columns end at 673 and 743, short of the rule at 676 and of the sheet's 748
  // edge.
  QrPrecoVenda->resize(52, 16);
  QrTotal->resize(63, 16);
}

TOrcamentoA4::~TOrcamentoA4() = default;

void TOrcamentoA4::Monta(const QString& moeda, bool angola, const QString& rotuloNif) {
  LbPreco->setText(QString::fromUtf8("Preço ") + moeda);
  LbPagar->setText(QStringLiteral("Pagar ") + moeda);
  // The caption is kept only when it is exactly "Acréscimo:", colon included, which marks the
  // amount as a surcharge. Any other text is overwritten, so with "Kz" it becomes "Outros
  // Desc.Kz:".
  if (LbOutrosDescontos->text() != QString::fromUtf8("Acréscimo:"))
    LbOutrosDescontos->setText(QStringLiteral("Outros Desc.") + moeda + QLatin1Char(':'));
  if (angola) LbCPF->setText(rotuloNif.trimmed().isEmpty() ? QStringLiteral("NIF") : rotuloNif);
}

int TOrcamentoA4::PrepararPaginas(QPainter& pintor) {
  ValoresRotulosNota(*this);
  // QRMemo1 is a string list and not a label, so its value is entered by hand. The key must match
  // the "[QRMemo1]" text of the summary's memo field.
  Valores.insert(QStringLiteral("QRMemo1"), QRMemo1.join(QLatin1Char('\n')));
  // The column names are matched to each row by position, so the rows must hold description,
  // quantity, price and amount in this order. The detail fields and the price test below look the
  // values up by these names.
  m_dados = std::make_unique<TDadosTabelaRelatorio>(
      QStringList{QStringLiteral("DETALHADA"), QStringLiteral("QTDE"), QStringLiteral("PRECOVENDA"),
                  QStringLiteral("TOTAL")},
      m_linhas);
  // Dados only borrows the table that m_dados owns. Each call replaces the table, so this pointer
  // has to be set again straight after.
  Dados = m_dados.get();
  Layout = TLayoutRelatorio();
  Layout.Nome = QStringLiteral("OrcamentoA4");
  // Positions and margins count in 1/96 inch: 35 / 96 * 25.4 gives 9.26 mm. A4 is about 794 units
  // wide, so the side margins of 21 and 5 leave about 768 for the 748-wide rules.
  Layout.MargemTopo = 35;       // 9.26 mm
  Layout.MargemInferior = 65;   // 17.2 mm
  Layout.MargemEsquerda = 21;   // 5.56 mm
  Layout.MargemDireita = 5;     // 1.32 mm
  Layout.Tamanho = 8;
  // The page header.
  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Nome = QStringLiteral("QrCabecalho");
  cab.Altura = 172;
  const QString logo = ArquivoFigura(QStringLiteral("logo.png"), Imagem->pixmap());
  // isHidden() tells whether the label itself was switched off. isVisible() would also be false
  // while the parent form is not on screen, and the logo would then be lost.
  if (!logo.isEmpty() && !Imagem->isHidden()) {
    TCampoRelatorio figura = CampoRelatorio(TipoCampoRelatorio::Imagem, 6, 4, 117, {});
    figura.Height = 65;
    figura.Imagem = logo;
    cab.Campos.push_back(figura);
  }
  // The company block spans 128 to 561, between the logo, which ends at 123, and the title box
  // rule at 565.
  TCampoRelatorio empresa = CampoRotuloNota(EmpresaVenda, 128, 8, 433, 12, true, Qt::AlignHCenter);
  empresa.Height = 20;
  cab.Campos.push_back(empresa);
  cab.Campos.push_back(CampoRotuloNota(QrDados, 128, 32, 433, 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(QrMensagem, 128, 52, 433, 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(QrTipoNota, 570, 3, 173, 9, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(Numero, 570, 22, 173, 10, true, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(572, 53, 43, QString::fromUtf8("Emissão:")));
  cab.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Sistema, 615, 53, 93, QStringLiteral("[Data] [Hora]")));
  cab.Campos.push_back(RotuloRelatorio(710, 53, 17, QStringLiteral("Pg:")));
  cab.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Sistema, 727, 53, 20, QStringLiteral("[Pagina]")));
  cab.Campos.push_back(RotuloRelatorio(8, 75, 21, QString::fromUtf8("Á"), 10));
  cab.Campos.push_back(CampoRotuloNota(Fantasia, 29, 75, 478, 10));
  cab.Campos.push_back(CampoRotuloNota(QrAtt, 518, 75, 29));
  cab.Campos.push_back(CampoRotuloNota(QrApelido, 547, 75, 196));
  cab.Campos.push_back(CampoRotuloNota(QrEndereco, 8, 94, 736, 10));
  cab.Campos.push_back(CampoRotuloNota(LbCPF, 8, 114, 67, 10));
  cab.Campos.push_back(CampoRotuloNota(CpfCnpj, 75, 114, 194, 10));
  cab.Campos.push_back(RotuloRelatorio(8, 134, 28, QStringLiteral("Tel.:"), 10));
  cab.Campos.push_back(CampoRotuloNota(FoneCom, 36, 134, 115, 10));
  cab.Campos.push_back(CampoRotuloNota(FoneRes, 166, 134, 167, 8));
  // The rules across, the title box and the heading separators.
  for (int top : {1, 72, 151, 171}) cab.Campos.push_back(LinhaHorizontalRelatorio(0, top, 748));
  cab.Campos.push_back(LinhaVerticalRelatorio(565, 1, 72));
  cab.Campos.push_back(LinhaHorizontalRelatorio(566, 44, 181));
  // These three positions are repeated in the item band; change both together or the heading
  // separators no longer meet the column rules.
  for (int left : {570, 615, 676}) cab.Campos.push_back(LinhaVerticalRelatorio(left, 151, 20));
  cab.Campos.push_back(CampoRotuloNota(LbDescricao, 8, 154, 557, 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(LbQtde, 575, 154, 35, 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(LbPreco, 621, 154, 52, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(LbPagar, 680, 154, 63, 8, false, Qt::AlignHCenter));
  // One line per item.
  TBandaRelatorio det;
  det.Tipo = TipoBandaRelatorio::Detalhe;
  det.Nome = QStringLiteral("A4Band");
  det.Altura = 22;
  TCampoRelatorio descricao = CampoRelatorio(TipoCampoRelatorio::Memo, 8, 2, 557, {}, QStringLiteral("DETALHADA"));
  descricao.Nome = QStringLiteral("QrDetalhada");
  det.Campos.push_back(descricao);
  const struct {
    const char *nome, *campo;
    int left, width;
  } valores[] = {{"QrQtde", "QTDE", 575, 37},
                 {"QrPrecoVenda", "PRECOVENDA", 621, QrPrecoVenda->width()},
                 {"QrTotal", "TOTAL", 680, QrTotal->width()}};
  for (const auto& v : valores) {
    // A column whose label was given no width is left out of the rows. Its heading and its rule
    // are still printed.
    if (v.width <= 0) continue;
    TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Texto, v.left, 2, v.width, {}, QString::fromLatin1(v.campo));
    c.Nome = QString::fromLatin1(v.nome);
    c.Tamanho = 9;
    c.Alinhamento = Qt::AlignRight;
    det.Campos.push_back(c);
  }
  // The column rules and the rule under a priced row; a row without price
  // prints its description alone.
  for (int left : {570, 615, 676}) {
    TCampoRelatorio col = LinhaVerticalRelatorio(left, 0, 20);
    col.AcompanharBanda = true;
    det.Campos.push_back(col);
  }
  det.Campos.push_back(LinhaHorizontalRelatorio(0, 20, 748));
  // The hook captures the bare table pointer, which stays valid until the next preparation
  // replaces m_dados and this band with it.
  TDadosTabelaRelatorio* linhas = m_dados.get();
  det.AntesImprimir = [linhas](TBandaRelatorio& b) {
    // Only an empty price counts as missing; a printed zero such as "0,00" keeps the rules.
    // Without a price the three column rules and the bottom rule are erased, while the text fields
    // stay and show whatever the row holds.
    if (!linhas->Valor(QStringLiteral("PRECOVENDA")).isEmpty()) return true;
    b.Campos.erase(std::remove_if(b.Campos.begin(), b.Campos.end(),
                                  [](const TCampoRelatorio& c) { return c.Tipo == TipoCampoRelatorio::Linha; }),
                   b.Campos.end());
    return true;
  };
  // The summary: observation, totals, seller and acceptance.
  TBandaRelatorio sum;
  sum.Tipo = TipoBandaRelatorio::Sumario;
  sum.Nome = QStringLiteral("Rodape");
  sum.Altura = 214;
  TCampoRelatorio memo = CampoRelatorio(TipoCampoRelatorio::Memo, 6, 2, 737, QStringLiteral("[QRMemo1]"));
  // The memo runs from 2 to 111 and so ends just above the rule at 114. Making it taller means
  // moving the totals and the rules below it too.
  memo.Height = 109;
  memo.Tamanho = 9;
  sum.Campos.push_back(memo);
  sum.Campos.push_back(CampoRotuloNota(LbTotalNota, 175, 118, 83, 9));
  sum.Campos.push_back(CampoRotuloNota(Soma, 258, 118, 77, 10, false, Qt::AlignRight));
  sum.Campos.push_back(CampoRotuloNota(LbOutrosDescontos, 365, 118, 103, 9));
  sum.Campos.push_back(CampoRotuloNota(Desconto, 468, 118, 77, 10, false, Qt::AlignRight));
  sum.Campos.push_back(CampoRotuloNota(LbTotalPagar, 559, 119, 105, 9));
  sum.Campos.push_back(CampoRotuloNota(Liquido, 664, 119, 77, 10, false, Qt::AlignRight));
  sum.Campos.push_back(CampoRotuloNota(QrResponsavel, 7, 152, 88, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrVendedor, 95, 152, 224, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrAceiteCliente, 335, 152, 140, 9, true));
  // The signature line starts at 479, right after the acceptance caption, which ends at 475.
  sum.Campos.push_back(LinhaHorizontalRelatorio(479, 176, 230));
  for (int top : {0, 114, 141, 186}) sum.Campos.push_back(LinhaHorizontalRelatorio(0, top, 748));
  // The bands are copied here, so a field added to cab, det or sum after this line would not reach
  // the page.
  Layout.Bandas = {cab, det, sum};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
