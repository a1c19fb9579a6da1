#include "printing/telas/notas_simples.h"

#include <QLabel>
#include <QPixmap>

namespace {

// A control's text reaches the layout as a value, so that brackets in it
// are printed as typed.
TCampoRelatorio rotuloNotaSimples(const QLabel* l, int left, int top, int width, bool negrito = false) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Rotulo, left, top, width,
                                       QLatin1Char('[') + l->objectName() + QLatin1Char(']'), {}, negrito);
  c.Visivel = !l->isHidden();
  return c;
}

}  // namespace

TNotaSimplesDesenhada::TNotaSimplesDesenhada(QWidget* parent) : TRelatorioLayout(parent) {
  DataVenda = rotulo("DataVenda");
  CpfCnpj = rotulo("CpfCnpj");
  Imagem = rotulo("Imagem");
  QrMensagem = rotulo("QrMensagem");
  QrDados = rotulo("QrDados");
  EmpresaVenda = rotulo("EmpresaVenda");
  QrTipoNota = rotulo("QrTipoNota");
  Soma = rotulo("Soma");
  Desconto = rotulo("Desconto");
  Liquido = rotulo("Liquido");
}

TNotaSimplesDesenhada::~TNotaSimplesDesenhada() = default;

QLabel* TNotaSimplesDesenhada::rotulo(const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

void TNotaSimplesDesenhada::DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }

int TNotaSimplesDesenhada::PrepararPaginas(QPainter& pintor) {
  Valores.clear();
  for (QLabel* l : findChildren<QLabel*>()) Valores.insert(l->objectName(), l->text());
  m_dados = std::make_unique<TDadosTabelaRelatorio>(
      QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("UNIDADE"),
                  QStringLiteral("QTDE"), QStringLiteral("PRECO"), QStringLiteral("TOTAL")},
      m_linhas);
  Dados = m_dados.get();
  Layout = TLayoutRelatorio();
  Layout.Pasta = m_pasta.path();
  montar();
  return TRelatorioLayout::PrepararPaginas(pintor);
}

void TNotaSimplesDesenhada::montarCabecalho(const QString& numero, const QString& cliente, const QString& extra) {
  using T = TipoCampoRelatorio;
  const int largura = int(TamanhoPapel.sizePoints().width() * 96 / 72) - Layout.MargemEsquerda - Layout.MargemDireita;
  TBandaRelatorio titulo;
  titulo.Tipo = TipoBandaRelatorio::Titulo;
  titulo.Altura = extra.isEmpty() ? 112 : 130;
  int recuo = 0;
  const QPixmap logo = Imagem->pixmap();
  if (!logo.isNull() && logo.save(m_pasta.filePath(QStringLiteral("logo.png")))) {
    TCampoRelatorio figura = CampoRelatorio(T::Imagem, 0, 0, 90, {});
    figura.Height = 56;
    figura.Imagem = QStringLiteral("logo.png");
    titulo.Campos.push_back(figura);
    recuo = 100;
  }
  TCampoRelatorio empresa = rotuloNotaSimples(EmpresaVenda, recuo, 0, largura - recuo, true);
  empresa.Tamanho = 13;
  empresa.Height = 20;
  titulo.Campos.push_back(empresa);
  titulo.Campos.push_back(rotuloNotaSimples(QrDados, recuo, 22, largura - recuo));
  titulo.Campos.push_back(rotuloNotaSimples(QrMensagem, recuo, 38, largura - recuo));
  TCampoRelatorio tipo = rotuloNotaSimples(QrTipoNota, 0, 62, largura / 2, true);
  tipo.Tamanho = 12;
  tipo.Height = 18;
  titulo.Campos.push_back(tipo);
  titulo.Campos.push_back(CampoRelatorio(T::Rotulo, largura / 2, 64, largura / 4, QStringLiteral("Nº ") + numero));
  TCampoRelatorio data = rotuloNotaSimples(DataVenda, largura * 3 / 4, 64, largura / 4);
  data.Alinhamento = Qt::AlignRight;
  titulo.Campos.push_back(data);
  titulo.Campos.push_back(CampoRelatorio(T::Rotulo, 0, 86, largura * 2 / 3, QStringLiteral("Cliente: ") + cliente));
  TCampoRelatorio doc = rotuloNotaSimples(CpfCnpj, largura * 2 / 3, 86, largura / 3);
  doc.Alinhamento = Qt::AlignRight;
  titulo.Campos.push_back(doc);
  if (!extra.isEmpty()) titulo.Campos.push_back(CampoRelatorio(T::Rotulo, 0, 106, largura, extra));
  // Item titles and items: code, description, unit, quantity, price, total.
  const int wCod = largura / 7, wUn = largura / 14, wNum = largura / 8;
  const int wDesc = largura - wCod - wUn - 3 * wNum;
  const int x[] = {0, wCod, wCod + wDesc, wCod + wDesc + wUn, wCod + wDesc + wUn + wNum,
                   wCod + wDesc + wUn + 2 * wNum};
  const int w[] = {wCod, wDesc, wUn, wNum, wNum, wNum};
  const char* titulos[] = {"Código", "Descrição", "Un", "Qtde", "Unitário", "Total"};
  const char* campos[] = {"CODIGO", "DESCRICAO", "UNIDADE", "QTDE", "PRECO", "TOTAL"};
  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Altura = 20;
  TBandaRelatorio detalhe;
  detalhe.Tipo = TipoBandaRelatorio::Detalhe;
  detalhe.Altura = 17;
  for (int i = 0; i < 6; ++i) {
    TCampoRelatorio t = CampoRelatorio(T::Rotulo, x[i], 0, w[i] - 4, QString::fromUtf8(titulos[i]), {}, true);
    TCampoRelatorio d = CampoRelatorio(T::Texto, x[i], 0, w[i] - 4, {}, QString::fromLatin1(campos[i]));
    if (i >= 3) t.Alinhamento = d.Alinhamento = Qt::AlignRight;
    cabecalho.Campos.push_back(t);
    detalhe.Campos.push_back(d);
  }
  Layout.Bandas = {titulo, cabecalho, detalhe};
}

std::vector<TCampoRelatorio> TNotaSimplesDesenhada::camposTotais(int topo) {
  using T = TipoCampoRelatorio;
  const int largura = int(TamanhoPapel.sizePoints().width() * 96 / 72) - Layout.MargemEsquerda - Layout.MargemDireita;
  const int xr = largura - 250;
  std::vector<TCampoRelatorio> c;
  auto linha = [&](const QString& rotulo, QLabel* valor, int y, QLabel* rotuloControle = nullptr) {
    TCampoRelatorio r = CampoRelatorio(T::Rotulo, xr, y, 140, rotulo, {}, true);
    r.Visivel = !valor->isHidden() && (!rotuloControle || !rotuloControle->isHidden());
    TCampoRelatorio v = rotuloNotaSimples(valor, xr + 140, y, 110, true);
    v.Alinhamento = Qt::AlignRight;
    c.push_back(r);
    c.push_back(v);
  };
  linha(QStringLiteral("Soma:"), Soma, topo);
  linha(QStringLiteral("Desconto:"), Desconto, topo + 18);
  linha(QStringLiteral("Total a Pagar:"), Liquido, topo + 36);
  return c;
}

TNSimplesA5::TNSimplesA5(QWidget* parent) : TNotaSimplesDesenhada(parent) {
  setObjectName(QStringLiteral("NSimplesA5"));
  TamanhoPapel = QPageSize(QPageSize::A5);
  QrNF = rotulo("QrNF");
  QRMemo1 = rotulo("QRMemo1");
  QRMemo1->resize(QRMemo1->width(), 40);
  Rodape = new QWidget(this);
  Rodape->setObjectName(QStringLiteral("Rodape"));
  Rodape->resize(Rodape->width(), 150);
  Rodape->hide();
}

void TNSimplesA5::montar() {
  Layout.Papel = TamanhoPapel;
  Layout.Tamanho = 9;
  montarCabecalho(QStringLiteral("[QrNF]"), Cliente, QString());
  const int largura = int(TamanhoPapel.sizePoints().width() * 96 / 72) - Layout.MargemEsquerda - Layout.MargemDireita;
  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::Sumario;
  rodape.Altura = std::max(Rodape->height(), 60 + QRMemo1->height());
  rodape.Campos = camposTotais(4);
  TCampoRelatorio memo = CampoRelatorio(TipoCampoRelatorio::Memo, 0, 60, largura, QStringLiteral("[QRMemo1]"));
  memo.Height = QRMemo1->height();
  rodape.Campos.push_back(memo);
  Layout.Bandas.push_back(rodape);
}

TCaixaSimplesA4::TCaixaSimplesA4(QWidget* parent) : TNotaSimplesDesenhada(parent) {
  setObjectName(QStringLiteral("CaixaSimplesA4"));
  PrCaixaSimplesA4 = this;
  QtdeItens = rotulo("QtdeItens", QStringLiteral("0"));
  QrRsocial = rotulo("QrRsocial", QStringLiteral("Razão Social:"));
  QrNome = rotulo("QrNome");
  QrNumero = rotulo("QrNumero");
  QrMemo1 = rotulo("QrMemo1");
  LbOutrosDescontos = rotulo("LbOutrosDescontos", QStringLiteral("Desconto:"));
  LbPeso = rotulo("LbPeso", QStringLiteral("Peso Total:"));
  QrPEso = rotulo("QrPEso");
  LbPeso->setEnabled(false);
  QrPEso->setEnabled(false);
}

void TCaixaSimplesA4::montar() {
  Layout.Papel = TamanhoPapel;
  const QString razao = QrRsocial->isHidden() ? QString() : QrRsocial->text() + QLatin1Char(' ') + QrNome->text();
  montarCabecalho(QStringLiteral("[QrNumero]"), Cliente, razao);
  const int largura = int(TamanhoPapel.sizePoints().width() * 96 / 72) - Layout.MargemEsquerda - Layout.MargemDireita;
  using T = TipoCampoRelatorio;
  TBandaRelatorio sumario;
  sumario.Tipo = TipoBandaRelatorio::Sumario;
  const int linhasMemo = int(QrMemo1->text().count(QLatin1Char('\n'))) + 1;
  sumario.Altura = 70 + 16 * linhasMemo + 30;
  sumario.Campos = {CampoRelatorio(T::Rotulo, 0, 4, 200, QStringLiteral("Qtde Itens: [QtdeItens]"), {}, true)};
  if (LbPeso->isEnabled()) {
    sumario.Campos.push_back(rotuloNotaSimples(LbPeso, 0, 22, 90, true));
    sumario.Campos.push_back(rotuloNotaSimples(QrPEso, 90, 22, 120));
  }
  for (TCampoRelatorio& c : camposTotais(4)) sumario.Campos.push_back(c);
  // The discount row carries its own caption control.
  sumario.Campos[sumario.Campos.size() - 4].Visivel = !Desconto->isHidden() && !LbOutrosDescontos->isHidden();
  TCampoRelatorio memo = CampoRelatorio(T::Memo, 0, 64, largura, QStringLiteral("[QrMemo1]"));
  memo.Height = 16 * linhasMemo + 4;
  sumario.Campos.push_back(memo);
  Layout.Bandas.push_back(sumario);
}
