#include "printing/telas/nota_locacao.h"

#include <QLabel>
#include <QPixmap>

#include "printing/regras/nota_locacao.h"
#include "printing/telas/rotulos_nota.h"

namespace {

using TipoLocacao = TipoCampoRelatorio;

TCampoRelatorio fixoLocacao(const QString& texto, int left, int top, int width, double tamanho = 8,
                            bool negrito = false) {
  TCampoRelatorio c = CampoRelatorio(TipoLocacao::Rotulo, left, top, width, texto, {}, negrito);
  c.Tamanho = tamanho;
  return c;
}

}  // namespace

TNotaLocacao::TNotaLocacao(QWidget* parent) : TRelatorioLayout(parent) {
  const struct {
    QLabel** controle;
    const char* nome;
    const char* texto;
  } controles[] = {
      {&Imagem, "Imagem", ""},         {&EmpresaVenda, "EmpresaVenda", ""}, {&QrDados, "QrDados", ""},
      {&QrMensagem, "QrMensagem", ""}, {&QrTipoNota, "QrTipoNota", "Locação"}, {&QrNumero, "QrNumero", ""},
      {&Fantasia, "Fantasia", ""},     {&QrNome, "QrNome", ""},             {&DataVenda, "DataVenda", ""},
      {&LbCpf, "LbCpf", "CPF/CNPJ:"},  {&CpfCnpj, "CpfCnpj", ""},
      {&LbInscricaoEstadual, "LbInscricaoEstadual", "Insc.Est.:"},
      {&InscricaoEstadual, "InscricaoEstadual", ""}, {&FoneCom, "FoneCom", ""}, {&FoneRes, "FoneRes", ""},
      {&Fax, "Fax", ""},               {&Endereco, "Endereco", ""},         {&Numero, "Numero", ""},
      {&Cidade, "Cidade", ""},         {&Bairro, "Bairro", ""},             {&Estado, "Estado", ""},
      {&LbCep, "LbCep", "CEP:"},       {&Cep, "Cep", ""},                   {&NF, "NF", ""},
      {&Referencia, "Referencia", ""}, {&LbPreco, "LbPreco", "Preço R$"},  {&Lb07, "Lb07", "% Acrés"},
      {&Lb08, "Lb08", "% Desc."},      {&LbTotal, "LbTotal", "Pagar R$"},   {&QrNomeVendedor, "QrNomeVendedor", ""},
      {&QrCliente, "QrCliente", ""},   {&QtdeItens, "QtdeItens", ""},       {&LbTotalNota, "LbTotalNota", "Total R$"},
      {&Soma, "Soma", ""},             {&LbOutrosDescontos, "LbOutrosDescontos", "Outros Desc. R$:"},
      {&Desconto, "Desconto", ""},     {&LbDolar, "LbDolar", ""},           {&QrDolar, "QrDolar", ""},
      {&LbTotalPagar, "LbTotalPagar", "Total a Pagar R$:"}, {&Liquido, "Liquido", ""}};
  for (const auto& c : controles) *c.controle = rotulo(c.nome, QString::fromUtf8(c.texto));
  LbDolar->hide();
  QrDolar->hide();
}

TNotaLocacao::~TNotaLocacao() = default;

QLabel* TNotaLocacao::rotulo(const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

int TNotaLocacao::PrepararPaginas(QPainter& pintor) {
  ValoresRotulosNota(*this);
  Valores.insert(QStringLiteral("QrMemo1"), QrMemo1.join(QLatin1Char('\n')));
  const QStringList campos = {QStringLiteral("CODIGO"), QStringLiteral("CODIGOFORNECEDOR"), QStringLiteral("DETALHADA"),
                              QStringLiteral("UNIDADE"), QStringLiteral("QTDE"),        QStringLiteral("PRECOVENDA"),
                              QStringLiteral("TERMINOSERVICO"), QStringLiteral("DIAS"), QStringLiteral("TOTAL")};
  m_dados = std::make_unique<TDadosTabelaRelatorio>(campos, m_linhas);
  Dados = m_dados.get();
  Layout = TLayoutRelatorio();
  Layout.MargemEsquerda = Layout.MargemDireita = 19;  // 5 mm
  Layout.Tamanho = 8;
  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Altura = 191;
  EmpresaRotulosNota(*this, cab, Imagem, EmpresaVenda, QrDados, QrMensagem);
  TCampoRelatorio aviso = fixoLocacao(
      QString::fromUtf8("Não é documento Fiscal - Não é Válido como Garantia de Mercadoria"), 104, 55, 450, 8, true);
  aviso.Alinhamento = Qt::AlignHCenter;
  cab.Campos.push_back(aviso);
  cab.Campos.push_back(CampoRotuloNota(QrTipoNota, 560, 2, 190, 10, true, Qt::AlignHCenter));
  cab.Campos.push_back(CampoRotuloNota(QrNumero, 560, 22, 190, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(fixoLocacao(QString::fromUtf8("Emissão:"), 560, 44, 48));
  cab.Campos.push_back(CampoRelatorio(TipoLocacao::Sistema, 608, 44, 139, QStringLiteral("[Data] [Hora]")));
  cab.Campos.push_back(CampoRelatorio(TipoLocacao::Sistema, 560, 60, 190,
                                      QString::fromUtf8("Página: [Pagina] / [TotalPaginas]")));
  const struct {
    const char* rotulo;
    int xr, y;
    QLabel* valor;
    int xv, w;
  } linhas[] = {{"Nome:", 9, 79, Fantasia, 48, 231},       {"R.Social:", 283, 79, QrNome, 326, 313},
                {"Data:", 650, 79, DataVenda, 684, 62},    {nullptr, 9, 98, CpfCnpj, 73, 110},
                {nullptr, 192, 98, InscricaoEstadual, 246, 119}, {"Fone:", 383, 98, FoneCom, 416, 97},
                {nullptr, 0, 98, FoneRes, 518, 97},         {"FAX:", 624, 98, Fax, 656, 85},
                {"Endereço:", 9, 116, Endereco, 66, 471},   {"N.", 539, 116, Numero, 556, 55},
                {"-", 614, 116, Cidade, 630, 113},          {"Bairo:", 9, 134, Bairro, 48, 149},
                {"UF:", 202, 134, Estado, 226, 119},        {nullptr, 355, 134, Cep, 386, 73},
                {"N.F.:", 579, 134, NF, 614, 113},          {"Referência:", 9, 150, Referencia, 72, 673}};
  for (const auto& l : linhas) {
    if (l.rotulo) cab.Campos.push_back(fixoLocacao(QString::fromUtf8(l.rotulo), l.xr, l.y, l.xv - l.xr));
    cab.Campos.push_back(CampoRotuloNota(l.valor, l.xv, l.y, l.w, 7));
  }
  cab.Campos.push_back(CampoRotuloNota(LbCpf, 9, 98, 64));
  cab.Campos.push_back(CampoRotuloNota(LbInscricaoEstadual, 192, 98, 54));
  cab.Campos.push_back(CampoRotuloNota(LbCep, 355, 134, 31));
  // Rules across the header, the logo's and the title box's sides, the title
  // box split, the heading row's rule under it.
  for (int y : {1, 75, 170, 190}) cab.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  for (int xr : {100, 557}) cab.Campos.push_back(LinhaVerticalRelatorio(xr, 1, 75));
  cab.Campos.push_back(LinhaHorizontalRelatorio(557, 42, 190));
  // Headings side by side, each field under its heading.
  const std::vector<int> larguras = NotaLocacao::LargurasColunas();
  const QList<QLabel*> titulos = {nullptr, nullptr, nullptr, nullptr, nullptr, LbPreco, Lb07, Lb08, LbTotal};
  const char* fixos[] = {"Código", "Código Forn", "Descrição do Produto", "Und", "Qtde", "", "", "", ""};
  TBandaRelatorio det;
  det.Tipo = TipoBandaRelatorio::Detalhe;
  det.Altura = 14;
  int x = 0;
  for (int i = 0; i < int(larguras.size()); ++i) {
    const int w = larguras[size_t(i)];
    TCampoRelatorio t = titulos[i] ? CampoRotuloNota(titulos[i], x, 173, w) : fixoLocacao(QString::fromUtf8(fixos[i]), x, 173, w);
    cab.Campos.push_back(t);
    TCampoRelatorio d = CampoRelatorio(TipoLocacao::Texto, x, 0, w, {}, campos[i]);
    d.Tamanho = i == 0 || i == 8 ? 9 : i == 1 ? 6 : 8;
    d.Alinhamento = i == 3 || i == 6 ? Qt::AlignHCenter : i >= 4 ? Qt::AlignRight : Qt::AlignLeft;
    det.Campos.push_back(d);
    x += w;
    if (i + 1 < int(larguras.size()))
      cab.Campos.push_back(LinhaVerticalRelatorio(x, 171, 19, NotaLocacao::kRegraColunas));
    x += NotaLocacao::kRegraColunas;
  }
  TBandaRelatorio sum;
  sum.Tipo = TipoBandaRelatorio::Sumario;
  sum.AlinharNaBase = true;
  sum.Altura = 149;
  for (int y : {0, 90, 114}) sum.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  for (int xr : {380, 557}) sum.Campos.push_back(LinhaVerticalRelatorio(xr, 1, 90));
  sum.Campos.push_back(fixoLocacao(QStringLiteral("Responsável / Vendedor :"), 5, 4, 177, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrNomeVendedor, 182, 4, 196, 10, true));
  sum.Campos.push_back(fixoLocacao(QStringLiteral("Data Recebimento: ______________________________"), 5, 29, 370, 10, true));
  sum.Campos.push_back(fixoLocacao(QStringLiteral("Aceite do Cliente: ______________________________"), 5, 52, 370, 10, true));
  sum.Campos.push_back(CampoRotuloNota(QrCliente, 134, 70, 242, 10, true));
  sum.Campos.push_back(fixoLocacao(QStringLiteral("Qtde Itens"), 388, 4, 80, 10));
  sum.Campos.push_back(CampoRotuloNota(QtdeItens, 470, 4, 76, 10, true, Qt::AlignHCenter));
  sum.Campos.push_back(fixoLocacao(QStringLiteral("Volumes ____________"), 388, 50, 165, 10));
  const struct {
    QLabel *rotulo, *valor;
    int y;
  } totais[] = {{LbTotalNota, Soma, 2}, {LbOutrosDescontos, Desconto, 22}, {LbDolar, QrDolar, 45}, {LbTotalPagar, Liquido, 68}};
  for (const auto& t : totais) {
    sum.Campos.push_back(CampoRotuloNota(t.rotulo, 559, t.y, 107, 10));
    sum.Campos.push_back(CampoRotuloNota(t.valor, 666, t.y, 85, 10, false, Qt::AlignRight));
  }
  TCampoRelatorio vedada =
      fixoLocacao(QString::fromUtf8("É vedada a autenticação deste documento"), 4, 93, 746, 8, true);
  vedada.Alinhamento = Qt::AlignHCenter;
  sum.Campos.push_back(vedada);
  TCampoRelatorio memo = CampoRelatorio(TipoLocacao::Memo, 0, 124, 756, QStringLiteral("[QrMemo1]"));
  sum.Campos.push_back(memo);
  Layout.Bandas = {cab, det, sum};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
