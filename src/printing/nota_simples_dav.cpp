/*
 * Lays out the auxiliary sales document on A4 in two forms, quotation and service order, chosen
 * once by m_os. LerItens copies the item rows out of a query as ready-made text, so the query is
 * not needed afterwards. Monta turns those items and the other text members into a layout of three
 * bands, a map of named values and a data set. PrepararPaginas calls Monta before the base class
 * makes the pages, so the members must be filled by then, and a later change shows only after
 * another PrepararPaginas.
 */
#include "printing/nota_simples_dav.h"

#include "platform/banco.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// Without the main form the label falls back to "R$".
QString moedaNotaDav() { return FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$"); }


// Every item field starts 1 pixel below the top of its band and is aligned right unless told
// otherwise, as most columns are numbers.
TCampoRelatorio itemNotaDav(const char* nome, const char* campo, int left, int width, double tamanho = 8,
                            Qt::Alignment alinhamento = Qt::AlignRight) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Texto, left, 1, width, QString(), QString::fromLatin1(campo));
  c.Nome = QString::fromLatin1(nome);
  c.Tamanho = tamanho;
  c.Alinhamento = alinhamento;
  return c;
}

// Names the cells of each row in the data set. The order must match the list built for every item
// at the end of Monta. TIPO has no printed column; it is there for the check on cancelled lines.
// LUCROPRESUMIDO feeds the "Ítem" column.
const char* const kCamposNotaDav[] = {"TIPO", "LUCROPRESUMIDO", "CODIGO", "CODIGOFORNECEDOR", "DETALHADA", "UNIDADE",
                                      "QTDE", "IPI", "PRECOVENDA", "DESCONTO", "ACRESCIMO", "TOTAL"};

}  // namespace

// The object name set here also becomes the name of the layout in Monta.
TNotaSimplesDav::TNotaSimplesDav(bool os, QWidget* parent) : TRelatorioLayout(parent), m_os(os) {
  setObjectName(os ? QStringLiteral("NotaSimplesDavOs") : QStringLiteral("NotaSimplesDav"));
  TamanhoPapel = QPageSize(QPageSize::A4);
}

// Needs an open query and moves its cursor, leaving it on the first row. Items from an earlier
// call are discarded, and an empty query leaves OsDet empty.
void TNotaSimplesDav::LerItens(TConsulta& itens) {
  OsDet.clear();
  // A column the query does not have gives an empty text instead of an error, so different item
  // queries can feed the same report.
  const auto texto = [&itens](const char* nome) {
    const auto f = itens.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
  };
  // Prices and totals are asked for grouped, percentages plain; both with two decimals. A missing
  // column prints blank rather than as zero.
  const auto numero = [&itens](const char* nome, int decimais, bool agrupado) {
    const auto f = itens.FindField(QString::fromLatin1(nome));
    if (!f) return QString();
    return agrupado ? RotinasNumero::TextoAgrupado(f->AsFloat(), decimais, 15)
                    : RotinasNumero::TextoSimples(f->AsFloat(), decimais);
  };
  for (itens.First(); !itens.Eof(); itens.Next()) {
    TItemDav i;
    i.Tipo = texto("TIPO");
    i.Item = texto("LUCROPRESUMIDO");
    i.Codigo = texto("CODIGO");
    i.CodigoFornecedor = texto("CODIGOFORNECEDOR");
    i.Detalhada = texto("DETALHADA");
    i.Unidade = texto("UNIDADE");
    // The quantity goes through TextoGeral, which takes no number of decimals, unlike the other
    // figures.
    i.Qtde = itens.FindField(QStringLiteral("QTDE")) ? RotinasNumero::TextoGeral(itens.FieldByName(QStringLiteral("QTDE")).AsFloat())
                                                       : QString();
    i.Ipi = numero("IPI", 2, false);
    i.PrecoVenda = numero("PRECOVENDA", 2, true);
    i.Desconto = numero("DESCONTO", 2, false);
    i.Acrescimo = numero("ACRESCIMO", 2, false);
    i.Total = numero("TOTAL", 2, true);
    OsDet.push_back(i);
  }
  itens.First();
}

// Starts from an empty layout and an empty value map, so it can run for every preparation without
// piling up fields.
void TNotaSimplesDav::Monta() {
  using T = TipoBandaRelatorio;
  const QString moeda = moedaNotaDav();
  // When the IPI text reads as zero, its line is left out of the totals.
  const bool semIpi = RotinasNumero::TextoParaValor(Ipi) == 0;
  Layout = TLayoutRelatorio();
  Layout.Nome = objectName();
  // A4 is about 794 pixels wide at 96 per inch; less two margins of 19 that leaves 756, the width
  // of the full rules and centred lines below.
  Layout.MargemEsquerda = Layout.MargemDireita = 19;  // 5 mm
  Layout.Tamanho = 8;
  Valores.clear();
  // Values reach the layout by name, so that brackets in them print as typed.
  const auto v = [this](const char* nome, const QString& texto) {
    // Stores the text under the name and returns the name in brackets: for "QrNumero" the label
    // gets "[QrNumero]". Each name must stand for one value, since a second insert with the same
    // name replaces the first.
    Valores.insert(QString::fromLatin1(nome), texto);
    return QLatin1Char('[') + QString::fromLatin1(nome) + QLatin1Char(']');
  };

  // Header.
  TBandaRelatorio cab;
  cab.Tipo = T::CabecalhoPagina;
  cab.Nome = QStringLiteral("Cabecalho");
  // The service order is 64 pixels taller to hold the telephones and the vehicle lines. The last
  // rule, at 249 or 189, must stay inside the band.
  cab.Altura = m_os ? 255 : 191;
  const QString logo = ArquivoFigura(QStringLiteral("logo"), Imagem);
  // Without a logo file the picture field is not created, and the space beside the titles stays
  // blank.
  if (!logo.isEmpty()) {
    TCampoRelatorio f = CampoRelatorio(TipoCampoRelatorio::Imagem, 6, 2, 115, QString());
    f.Nome = QStringLiteral("Imagem");
    f.Height = 65;
    f.Imagem = logo;
    cab.Campos.push_back(f);
  }
  const QString titulo = m_os ? QStringLiteral("DOCUMENTO AUXILIAR DE VENDA - ORDEM DE SERVIÇO")
                              : QStringLiteral("DOCUMENTO AUXILIAR DE VENDA - ORÇAMENTO");
  // The service order's title is narrower, ending at 126 + 356 = 482, to make room for the number
  // box that starts at 502.
  cab.Campos.push_back(RotuloRelatorio(126, 4, m_os ? 356 : 482, titulo, 10, false, Qt::AlignHCenter));
  cab.Campos.back().Nome = QStringLiteral("Titulo1");
  if (m_os) cab.Campos.push_back(RotuloRelatorio(502, 6, 113, v("QrNumero1", m_numero1), 8, true, Qt::AlignHCenter));
  const int xData = m_os ? 644 : 612;
  // The width is worked out so that the date ends at 701 in both forms (644 + 57 or 612 + 89),
  // just before the page number at 705.
  cab.Campos.push_back(RotuloRelatorio(xData, 8, 741 - xData - 40, QStringLiteral("[Data]")));
  cab.Campos.push_back(RotuloRelatorio(705, 8, 46, QStringLiteral("[Pagina]/[TotalPaginas]"), 8, false, Qt::AlignRight));
  cab.Campos.push_back(RotuloRelatorio(
      124, 28, 628, QStringLiteral("NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA"), 9,
      true, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(124, 49, 628, QStringLiteral("NÃO COMPROVA PAGAMENTO"), 9, true, Qt::AlignHCenter));
  cab.Campos.push_back(
      RotuloRelatorio(0, 71, 756, QStringLiteral("Identificação do Estabelecimento Emitente"), 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(4, 93, 74, QStringLiteral("Denominação:")));
  cab.Campos.push_back(RotuloRelatorio(78, 93, 521, v("QrNomeEmitente", QrNomeEmitente)));
  cab.Campos.push_back(RotuloRelatorio(606, 93, 34, QStringLiteral("CNPJ:")));
  cab.Campos.push_back(RotuloRelatorio(640, 93, 111, v("QrEmitenteCnpj", QrEmitenteCnpj)));
  cab.Campos.push_back(
      RotuloRelatorio(0, 110, 756, QStringLiteral("Identificação do Destinatário"), 8, true, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(4, 132, 42, QStringLiteral("Nome:")));
  cab.Campos.push_back(RotuloRelatorio(46, 132, 359, v("QrDestinatarioNome", QrDestinatarioNome)));
  cab.Campos.push_back(RotuloRelatorio(576, 132, 60, QStringLiteral("CNPJ/CPF:")));
  cab.Campos.push_back(RotuloRelatorio(636, 132, 111, v("QrDestinatarioCnpj", QrDestinatarioCnpj)));
  const int yDoc = m_os ? 148 : 152;
  cab.Campos.push_back(RotuloRelatorio(4, yDoc, 76, QStringLiteral("N. Documento:")));
  cab.Campos.push_back(RotuloRelatorio(80, yDoc, m_os ? 113 : 95, v("QrNumero", QrNumero), 8, true));
  cab.Campos.push_back(
      RotuloRelatorio(204, yDoc, 400, QStringLiteral("Número do Documento Fiscal ________________________________")));
  // Top of the column titles. The service order moves it down to 232, below its extra lines;
  // separators and titles follow this variable, whereas the rules have fixed positions.
  int yTitulos = 173;
  if (m_os) {
    cab.Campos.push_back(RotuloRelatorio(4, 165, 74, QStringLiteral("Tel comercial:")));
    cab.Campos.push_back(RotuloRelatorio(78, 165, 171, v("QrFoneComercial", m_foneComercial)));
    cab.Campos.push_back(RotuloRelatorio(254, 165, 82, QStringLiteral("Tel residêncial:")));
    cab.Campos.push_back(RotuloRelatorio(336, 165, 171, v("QrFoneResidencial", m_foneResidencial)));
    // Each vehicle text comes with its caption (the order screen's own,
    // which the workshop's kind of equipment names): printed as given.
    const auto veiculo = [&cab, &v](int left, int top, int width, const char* nome, const QString& valor) {
      cab.Campos.push_back(RotuloRelatorio(left, top, width, v(nome, valor)));
    };
    veiculo(6, 182, 195, "LbPlaca", m_placa);
    veiculo(206, 182, 185, "LbMarca", m_marca);
    veiculo(400, 182, 170, "LbModelo", m_modelo);
    veiculo(574, 182, 176, "LbAno", m_ano);
    veiculo(6, 198, 195, "LBChassi", m_chassi);
    veiculo(204, 198, 155, "LbCor", m_cor);
    veiculo(362, 198, 388, "LbObservacao", m_observacao);
    veiculo(6, 213, 744, "LbDefeito", m_defeito);
    yTitulos = 232;
  }
  // The header's rules: across the band, the strip of the fiscal notices
  // beside the logo, the document number's box and the column titles' cells.
  const std::vector<int> regras = m_os ? std::vector<int>{0, 70, 89, 109, 130, 146, 180, 229, 249}
                                       : std::vector<int>{0, 70, 89, 109, 130, 147, 169, 189};
  for (int y : regras) cab.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  cab.Campos.push_back(LinhaHorizontalRelatorio(124, 26, 632));
  // The box around the document number is 17 pixels high in the service order (146 to 163) and 22
  // in the quotation (147 to 169). The rule at 163 is drawn separately because it is not in the
  // service order's list.
  const int topoNumero = m_os ? 146 : 147;
  cab.Campos.push_back(LinhaVerticalRelatorio(195, topoNumero, (m_os ? 163 : 169) - topoNumero));
  if (m_os) cab.Campos.push_back(LinhaHorizontalRelatorio(0, 163, 756));
  // Column titles and the item line.
  struct Coluna {
    const char* titulo;
    int left, width;
    const char* nome;
    const char* campo;
    double tamanho;
    Qt::Alignment alinhamento;
  };
  // One entry gives both the column title and the item field, which keeps them aligned. Each
  // column has to end before its separator: "Código" ends at 40 + 68 = 108 with a line at 109, and
  // "Descrição" at 238 + 182 = 420 with a line at 423. A width changed here needs the matching
  // separator moved as well.
  std::vector<Coluna> colunas = {
      {"Código", 40, 68, "QrCodigo", "CODIGO", 9, Qt::AlignRight},
      // The supplier's code (22 characters) and the quantity in thousands
      // print whole: the description wraps in what is left.
      {"Código Forn", 113, 119, "QrCodigoFornecedor", "CODIGOFORNECEDOR", 8, Qt::AlignRight},
      {"Descrição", 238, 182, "QrDetalhada", "DETALHADA", 8, Qt::AlignLeft},
      {"UN", 426, 20, "QrUnidade", "UNIDADE", 8, Qt::AlignLeft},
      {"Qtde", 450, 43, "QrQtde", "QTDE", 8, Qt::AlignRight},
      {"% IPI", 499, 26, "QrIpi", "IPI", 8, Qt::AlignRight},
      {"Preço R$", 529, 58, "QrPrecoVenda", "PRECOVENDA", 9, Qt::AlignRight},
      {"% Des", 592, 36, "QrDesconto", "DESCONTO", 8, Qt::AlignRight},
      {"% Acré", 632, 33, "QrAcrescimo", "ACRESCIMO", 7, Qt::AlignRight},
      {"Pagar R$", 672, 78, "QrTotal", "TOTAL", 9, Qt::AlignRight},
  };
  // The item number goes in front, in the free space from 3 to 39, and shifts the index of every
  // other column by one.
  if (LbItemVisivel) colunas.insert(colunas.begin(), {"Ítem", 3, 36, "QrItem", "LUCROPRESUMIDO", 8, Qt::AlignRight});
  if (m_os) {
    // The service order has no IPI column. It stands at index 5, or 6 when the item column was put
    // in front, so a column added before it changes both numbers.
    colunas.erase(colunas.begin() + (LbItemVisivel ? 6 : 5));
    // The price takes over the room of the removed column: it now runs from 500 to 588, still left
    // of the separator at 589.
    for (Coluna& c : colunas)
      if (QLatin1String(c.nome) == QLatin1String("QrPrecoVenda")) c.left = 500, c.width = 88;
  }
  {
    const int topoTitulos = yTitulos - 3, alturaTitulos = 20;
    std::vector<int> separadores = {109, 235, 423, 448, 495, 527, 589, 630, 668};
    // Index 5 is the line at 527 between IPI and price, which would now cut through the widened
    // price column.
    if (m_os) separadores.erase(separadores.begin() + 5);
    for (int x : separadores) cab.Campos.push_back(LinhaVerticalRelatorio(x, topoTitulos, alturaTitulos));
  }
  TBandaRelatorio detalhe;
  detalhe.Tipo = T::Detalhe;
  detalhe.Nome = QStringLiteral("A4Band");
  detalhe.Altura = 17;
  for (const Coluna& c : colunas) {
    QString titulo = QString::fromUtf8(c.titulo);
    // The titles are matched by their exact text in the table above, so a title changed there must
    // be changed here too, or the configured currency no longer reaches it.
    if (titulo == QStringLiteral("Preço R$")) titulo = QStringLiteral("Preço ") + moeda;
    if (titulo == QLatin1String("Pagar R$")) titulo = QStringLiteral("Pagar ") + moeda;
    cab.Campos.push_back(RotuloRelatorio(c.left, yTitulos, c.width, titulo, 8, true,
                                       c.alinhamento == Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft));
    detalhe.Campos.push_back(itemNotaDav(c.nome, c.campo, c.left, c.width, c.tamanho, c.alinhamento));
    // The description becomes a memo field so that long text wraps within its column.
    if (QLatin1String(c.campo) == QLatin1String("DETALHADA")) detalhe.Campos.back().Tipo = TipoCampoRelatorio::Memo;
  }
  // A cancelled item: " [ Cancelado ] " before its description and the whole
  // line struck out; every other line prints normally.
  detalhe.AntesImprimir = [this](TBandaRelatorio& banda) {
    // TIPO "R" marks a cancelled item. The data set is read when the line prints, not while the
    // layout is built, so it does not matter that m_dados is filled further down.
    const bool cancelado = m_dados && m_dados->Valor(QStringLiteral("TIPO")) == QLatin1String("R");
    // The flag is written for every line, not only for cancelled ones, because the same band
    // serves all rows and would otherwise stay struck out.
    for (TCampoRelatorio& c : banda.Campos) c.Riscado = cancelado;
    return true;
  };

  // Summary.
  TBandaRelatorio rodape;
  rodape.Tipo = T::Sumario;
  rodape.Nome = QStringLiteral("Rodape");
  rodape.Altura = 143;
  rodape.AlinharNaBase = RodapeNaBase;
  rodape.Campos.push_back(RotuloRelatorio(5, 4, 172, QStringLiteral("Responsável / Vendedor :"), 10, true));
  rodape.Campos.push_back(RotuloRelatorio(179, 4, 196, v("QrVendedor", QrVendedor), 10, true));
  rodape.Campos.push_back(RotuloRelatorio(5, 29, 136, QStringLiteral("Data Recebimento:"), 10, true));
  rodape.Campos.push_back(RotuloRelatorio(143, 29, 230, QStringLiteral("______________________________________")));
  rodape.Campos.push_back(RotuloRelatorio(5, 52, 136, QStringLiteral("Aceite do Cliente:"), 10, true));
  rodape.Campos.push_back(RotuloRelatorio(143, 52, 230, QStringLiteral("______________________________________")));
  rodape.Campos.push_back(RotuloRelatorio(6, 70, 369, v("QrClienteCiente", QrClienteCiente), 9, true, Qt::AlignRight));
  rodape.Campos.push_back(RotuloRelatorio(386, 4, 80, QStringLiteral("Qtde Itens"), 10));
  rodape.Campos.push_back(RotuloRelatorio(470, 4, 76, v("QtdeItens", QtdeItens), 10, true));
  rodape.Campos.push_back(RotuloRelatorio(386, 50, 80, QStringLiteral("Volumes"), 10));
  rodape.Campos.push_back(RotuloRelatorio(468, 50, 85, QStringLiteral("______________")));
  // Adds a caption and its amount on one line of the totals column. A hidden line adds nothing and
  // the others keep their positions, so without IPI the place at 44 stays empty.
  const auto total = [&rodape](int y, const QString& rotulo, const QString& valor, bool visivel) {
    if (!visivel) return;
    rodape.Campos.push_back(RotuloRelatorio(558, y, 108, rotulo, 10));
    rodape.Campos.push_back(RotuloRelatorio(666, y, 85, valor, 10, true, Qt::AlignRight));
  };
  total(2, QStringLiteral("Total  da Nota ") + moeda + QStringLiteral(" :"), v("Soma", Soma), true);
  total(23, QStringLiteral("Outros Desc.") + moeda + QLatin1Char(':'), v("Desconto", Desconto), true);
  // The value is stored under "Ipi" even when the line is hidden, as the argument is evaluated
  // before the call.
  total(44, QStringLiteral("Total de Ipi ") + moeda + QLatin1Char(':'), v("Ipi", Ipi), !semIpi);
  total(65, QStringLiteral("Total  a Pagar ") + moeda + QStringLiteral(" :"), v("Liquido", Liquido), true);
  TCampoRelatorio memo = RotuloRelatorio(0, 101, 756, v("QrMemo1", QrMemo1), 9);
  // A label is turned into a memo so that the free text can wrap.
  memo.Tipo = TipoCampoRelatorio::Memo;
  rodape.Campos.push_back(memo);
  rodape.Campos.push_back(
      RotuloRelatorio(0, 120, 756, QStringLiteral("É vedada a autenticação deste documento"), 9, false, Qt::AlignHCenter));
  // The frame surrounds the notice at 120 and ends at 116 + 24 = 140, within the band's height of
  // 143.
  rodape.Campos.push_back(MolduraRelatorio(0, 116, 756, 24));
  // The bands are copied into the layout, so a field added to cab, detalhe or rodape after this
  // line would not print.
  Layout.Bandas = {cab, detalhe, rodape};

  std::vector<QStringList> linhas;
  // One row per item, in the order of kCamposNotaDav. The cancelled mark becomes part of the
  // description: "Filtro" with TIPO "R" prints as " [ Cancelado ] Filtro".
  for (const TItemDav& i : OsDet)
    linhas.push_back({i.Tipo, i.Item, i.Codigo, i.CodigoFornecedor,
                      (i.Tipo == QLatin1String("R") ? QStringLiteral(" [ Cancelado ] ") : QString()) + i.Detalhada,
                      i.Unidade, i.Qtde, i.Ipi, i.PrecoVenda, i.Desconto, i.Acrescimo, i.Total});
  QStringList campos;
  for (const char* c : kCamposNotaDav) campos << QString::fromLatin1(c);
  // Replacing the data set frees the one from the previous run, so Dados, which does not own it,
  // has to be pointed at the new one straight away.
  m_dados = std::make_unique<TDadosTabelaRelatorio>(campos, linhas);
  Dados = m_dados.get();
}

int TNotaSimplesDav::PrepararPaginas(QPainter& pintor) {
  // The layout and the data set must exist before the base class makes pages from them.
  Monta();
  return TRelatorioLayout::PrepararPaginas(pintor);
}
