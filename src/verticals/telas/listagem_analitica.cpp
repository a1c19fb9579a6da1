/*
 * Builds the pages of the analytic listing by flattening the orders into one table and describing
 * the bands that print it. A row of that table carries its kind in the first column, "os", "item"
 * or "total", and the single detail band holds the fields of the three kinds laid over one
 * another. Just before a row prints, the band's hook keeps the fields of that kind and sets the
 * height to suit. Ordens, Logo, NomeEmpresa and the captions must be filled first; PrepararPaginas
 * then sets Layout, Dados and Valores and hands over to the base class.
 */
#include "verticals/telas/listagem_analitica.h"

#include "shared/rotinas_numero.h"

namespace RI = RegrasImpressaoOs;

namespace {

// The listing's rows: an order's block, its lines and its total, one after
// the other; the detail band keeps the fields of the row's kind.
const QStringList kCampos{QStringLiteral("tipo"),       QStringLiteral("cliente"),   QStringLiteral("numero"),
                          QStringLiteral("placa"),      QStringLiteral("modelo"),    QStringLiteral("chassi"),
                          QStringLiteral("marca"),      QStringLiteral("ano"),       QStringLiteral("cor"),
                          QStringLiteral("defeito"),    QStringLiteral("observacao"), QStringLiteral("data"),
                          QStringLiteral("conclusao"),  QStringLiteral("codigo"),    QStringLiteral("descricao"),
                          QStringLiteral("precovenda"), QStringLiteral("qtde"),      QStringLiteral("total")};

// Parses the text and formats the number again, so a printed amount goes through the same parsing
// as the grand total.
QString dinheiro(const QString& texto) { return RI::Dinheiro(RotinasNumero::TextoParaValor(texto)); }

}  // namespace

TListagemAnalitica::TListagemAnalitica(QWidget* parent) : TRelatorioLayout(parent) {
  setObjectName(QStringLiteral("ListagemAnalitica"));
}

TListagemAnalitica::~TListagemAnalitica() = default;

int TListagemAnalitica::PrepararPaginas(QPainter& pintor) {
  using C = TipoCampoRelatorio;
  // A fresh layout drops whatever an earlier call left, and W below is worked out from its
  // margins.
  Layout = TLayoutRelatorio();
  Layout.Nome = QStringLiteral("ListagemAnalitica");
  Layout.Tamanho = 8;
  const int W = 794 - Layout.MargemEsquerda - Layout.MargemDireita;
  std::vector<QStringList> linhas;
  double geral = 0;
  for (const Ordem& o : Ordens) {
    const RI::Campos& os = o.Os;
    const RI::Campos& v = o.Veiculo;
    // Values go by position and must follow kCampos: thirteen are filled here, then five blanks
    // for the line columns make up the eighteen.
    linhas.push_back({QStringLiteral("os"), os[QStringLiteral("cliente")], os[QStringLiteral("numero")],
                      v[QStringLiteral("placa")], v[QStringLiteral("modelo")], v[QStringLiteral("chassi")],
                      v[QStringLiteral("marca")], v[QStringLiteral("ano")], v[QStringLiteral("cor")],
                      os[QStringLiteral("defeitoreclamado")], os[QStringLiteral("observacao")], os[QStringLiteral("data")],
                      os[QStringLiteral("conclusaoservico")], {}, {}, {}, {}, {}});
    for (const RI::Campos& i : o.Itens) {
      // Starts with an empty text for each field of kCampos; the indexes below are positions in
      // that list, such as 13 for "codigo" and 17 for "total". Moving a name there means changing
      // them here.
      QStringList l(kCampos.size());
      l[0] = QStringLiteral("item");
      l[13] = i[QStringLiteral("codigo")];
      l[14] = i[QStringLiteral("descricao")];
      l[15] = dinheiro(i[QStringLiteral("precovenda")]);
      // The quantity goes through the general number format, not the money one used for the price
      // and the total.
      l[16] = RotinasNumero::TextoGeral(RotinasNumero::TextoParaValor(i[QStringLiteral("qtde")]));
      l[17] = dinheiro(i[QStringLiteral("total")]);
      linhas.push_back(l);
    }
    QStringList t(kCampos.size());
    t[0] = QStringLiteral("total");
    // The order's number is repeated in its total row because the total line prints it beside the
    // amount.
    t[2] = os[QStringLiteral("numero")];
    t[17] = dinheiro(os[QStringLiteral("total")]);
    linhas.push_back(t);
    // The grand total adds the orders' own totals, not the sums of their lines.
    geral += RotinasNumero::TextoParaValor(os[QStringLiteral("total")]);
  }
  // m_linhas owns the table while Dados and the band's hook hold plain pointers to it. Replacing
  // it here frees the table of an earlier call, so Dados has to be set again at once.
  m_linhas = std::make_unique<TDadosTabelaRelatorio>(kCampos, linhas);
  Dados = m_linhas.get();

  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Nome = QStringLiteral("Cabecalho");
  cabecalho.Altura = 62;
  // Without a logo the header keeps its height and the title still starts at 152.
  if (!Logo.isNull()) {
    TCampoRelatorio logo = CampoRelatorio(C::Imagem, 0, 4, 140, QString());
    logo.Height = 48;
    logo.Imagem = ArquivoFigura(QStringLiteral("logo"), Logo);
    cabecalho.Campos.push_back(logo);
  }
  // The name is handed over as a value and the label only refers to it, so the name's own text is
  // not read as an expression.
  Valores.insert(QStringLiteral("NomeEmpresa"), NomeEmpresa);
  cabecalho.Campos.push_back(RotuloRelatorio(152, 6, W - 152, QStringLiteral("Listagem Analitica de Serviços"), 12, true,
                                             Qt::AlignHCenter));
  cabecalho.Campos.back().Height = 20;
  cabecalho.Campos.push_back(RotuloRelatorio(152, 30, W - 152, QStringLiteral("[NomeEmpresa]"), 9, false, Qt::AlignHCenter));
  cabecalho.Campos.push_back(LinhaHorizontalRelatorio(0, 58, W));

  TBandaRelatorio d;
  d.Tipo = TipoBandaRelatorio::Detalhe;
  d.Nome = QStringLiteral("Detalhe");
  // Adds one field to the detail band and stores the row kind in its Nome, which is what the hook
  // below compares. The field is copied in, so later adjustments go through d.Campos.back().
  const auto campo = [&d](const QString& tipo, C c, int x, int y, int w, const QString& texto, const QString& coluna,
                          bool negrito = false, Qt::Alignment a = Qt::AlignLeft) {
    TCampoRelatorio f = CampoRelatorio(c, x, y, w, texto, coluna, negrito);
    f.Nome = tipo;
    f.Tamanho = 8;
    f.Alinhamento = a;
    d.Campos.push_back(f);
  };
  const QString os = QStringLiteral("os"), item = QStringLiteral("item"), total = QStringLiteral("total");
  campo(os, C::Rotulo, 0, 4, 42, QStringLiteral("Cliente:"), {}, true);
  campo(os, C::Texto, 44, 4, 440, {}, QStringLiteral("cliente"), true);
  campo(os, C::Rotulo, 500, 4, 50, QStringLiteral("Número:"), {}, true);
  campo(os, C::Texto, 552, 4, W - 552, {}, QStringLiteral("numero"), true);
  const std::pair<QString, QString> veiculo[] = {{LbPlaca, QStringLiteral("placa")}, {LbModelo, QStringLiteral("modelo")},
                                                 {LbChassi, QStringLiteral("chassi")}, {LbMarca, QStringLiteral("marca")},
                                                 {LbAno, QStringLiteral("ano")},       {LbCor, QStringLiteral("cor")}};
  for (int i = 0; i < 6; ++i) {
    // Places the six captions in two rows of three: i = 4, the year, gives column 1 and row 1, so
    // x = W / 3 and y = 22 + 16 = 38.
    const int x = (i % 3) * (W / 3), y = 22 + (i / 3) * 16;
    // Captions are texts of the configuration, never read as expressions.
    Valores.insert(QStringLiteral("Lb") + veiculo[i].second, veiculo[i].first + QLatin1Char(':'));
    campo(os, C::Rotulo, x, y, 70, QStringLiteral("[Lb") + veiculo[i].second + QLatin1Char(']'), {});
    campo(os, C::Texto, x + 72, y, W / 3 - 76, {}, veiculo[i].second);
  }
  campo(os, C::Rotulo, 0, 56, 100, QStringLiteral("Defeito Reclamado:"), {});
  campo(os, C::Texto, 102, 56, W - 102, {}, QStringLiteral("defeito"));
  campo(os, C::Rotulo, 0, 72, 50, QStringLiteral("Parecer:"), {});
  campo(os, C::Texto, 52, 72, W - 52, {}, QStringLiteral("observacao"));
  campo(os, C::Rotulo, 0, 88, 32, QStringLiteral("Data:"), {});
  campo(os, C::Texto, 34, 88, 120, {}, QStringLiteral("data"));
  campo(os, C::Rotulo, 170, 88, 60, QStringLiteral("Conclusão:"), {});
  campo(os, C::Texto, 232, 88, 150, {}, QStringLiteral("conclusao"));
  const struct {
    const char* titulo;
    const char* coluna;
    int x, w;
    bool numero;
  } colunas[] = {{"Código", "codigo", 0, 100, false},           {"Descrição", "descricao", 100, 360, false},
                 {"Preço Unitário", "precovenda", 460, 100, true}, {"Qtde", "qtde", 560, 60, true},
                 {"Total", "total", 620, W - 620, true}};
  // One entry yields both the heading, at the foot of the order's block, and the value in the item
  // rows, so the two share position and alignment. The 4 taken from the width leaves a gap between
  // columns.
  for (const auto& c : colunas) {
    const Qt::Alignment a = c.numero ? Qt::AlignRight : Qt::AlignLeft;
    campo(os, C::Rotulo, c.x, 106, c.w - 4, QString::fromUtf8(c.titulo), {}, true, a);
    campo(item, C::Texto, c.x, 0, c.w - 4, {}, QString::fromLatin1(c.coluna), false, a);
  }
  campo(os, C::Linha, 0, 122, W, {}, {});
  d.Campos.back().Height = 1;
  // The amount of the total row starts at 620 and is W - 624 wide, exactly as the items' "Total"
  // column, so the figures line up on the right.
  campo(total, C::Rotulo, 360, 2, 40, QStringLiteral("Total "), {}, true, Qt::AlignRight);
  campo(total, C::Texto, 400, 2, 216, {}, QStringLiteral("numero"), true, Qt::AlignRight);
  campo(total, C::Texto, 620, 2, W - 624, {}, QStringLiteral("total"), true, Qt::AlignRight);
  campo(total, C::Linha, 0, 20, W, {}, {});
  d.Campos.back().Height = 1;
  TDadosTabelaRelatorio* linhasDados = m_linhas.get();
  // The hook takes the other kinds' fields out of the band it is given, so a row must arrive with
  // the full set.
  d.AntesImprimir = [linhasDados](TBandaRelatorio& banda) {
    const QString tipo = linhasDados->Valor(QStringLiteral("tipo"));
    std::vector<TCampoRelatorio> campos;
    for (const TCampoRelatorio& c : banda.Campos)
      if (c.Nome == tipo) campos.push_back(c);
    banda.Campos = campos;
    // Heights follow the lowest field of the kind: the order's rule lies at 122 within 126, the
    // total's at 20 within 26. A further kind would get 26 unless it is added here.
    banda.Altura = tipo == QLatin1String("os") ? 126 : tipo == QLatin1String("item") ? 16 : 26;
    return true;
  };

  TBandaRelatorio sumario;
  sumario.Tipo = TipoBandaRelatorio::Sumario;
  sumario.Nome = QStringLiteral("Sumario");
  sumario.Altura = 24;
  Valores.insert(QStringLiteral("TotalGeral"), RI::Dinheiro(geral));
  sumario.Campos.push_back(RotuloRelatorio(440, 4, 176, QStringLiteral("TOTAL GERAL"), 9, true, Qt::AlignRight));
  sumario.Campos.push_back(RotuloRelatorio(620, 4, W - 624, QStringLiteral("[TotalGeral]"), 9, true, Qt::AlignRight));
  // The bands are copied into the layout, so changes to them must come before this line.
  Layout.Bandas = {cabecalho, d, sumario};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
