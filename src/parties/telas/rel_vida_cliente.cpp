/*
 * Lays out and paints the customer's purchase history from four temporary tables. AbrirDados opens
 * the queries; PrepararPaginas then turns the data into a list of bands, each with a height, its
 * texts and a paint function, and spreads the bands over pages. PintarFolha draws one of those
 * pages, and TextosImpressos returns the same bands as text. The hidden labels carry the heading
 * and totals set by the caller and are read during layout and painting, so they must be filled
 * before. Cells whose value does not fit are collected in NaoImpressos.
 */
#include "parties/telas/rel_vida_cliente.h"

#include <QDateTime>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "printing/regras/texto_celula.h"
#include "reports/generico01.h"
#include "shared/rotinas_numero.h"

namespace {

// Letter portrait in report pixels, and the printed area within it.
constexpr int kLargura = 816, kAltura = 1056, kMargem = 30;
// Right edge of the printed area: 816 - 30 = 786.
constexpr int kDireita = kLargura - kMargem;
// The bands start at y = 30 + 86 = 116, just under the subtitle cell, which ends at 30 + 54 + 28 =
// 112. A taller header needs this value raised too.
constexpr int kAlturaCabecalho = 86;

QString dinheiro(double v) { return RotinasNumero::TextoAgrupado(v, 2, 18); }

// A field the query does not have gives an empty text and not an error, so a report over a table
// without that column still prints.
QString texto(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QLatin1String(campo));
  return f ? TextoCampoRelatorio(q, f->FieldName()) : QString();
}

// A missing or null field counts as 0, so a caller that must tell "no value" from zero has to test
// for null itself, as the payment lines do.
double numero(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QLatin1String(campo));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QString dataCampo(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QLatin1String(campo));
  if (!f || f->IsNull()) return {};
  const QDate d = f->AsDate();
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Sizes are in pixels of the report's own grid, so the text grows with the painter's scale
// together with the cells and does not depend on the device's resolution.
QFont fonte(int pixels, bool negrito = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(negrito);
  return f;
}

// A column: left edge, width and alignment.
struct Coluna {
  int x, w;
  Qt::Alignment a;
};
// Seven columns with gaps of 2; the last ends at 660 + 96 = 756 from the margin, which is x = 786,
// the right edge. Widening one means moving those after it.
const Coluna kProdutos[7] = {{kMargem, 70, Qt::AlignLeft},         {kMargem + 72, 260, Qt::AlignLeft},
                             {kMargem + 334, 60, Qt::AlignRight},  {kMargem + 396, 86, Qt::AlignRight},
                             {kMargem + 484, 86, Qt::AlignRight},  {kMargem + 572, 86, Qt::AlignRight},
                             {kMargem + 660, 96, Qt::AlignRight}};
// The total line of each document takes its positions from entries 3 and 5, the expected and the
// paid value, so changing the order here moves those totals.
const Coluna kPagamentos[6] = {{kMargem, 170, Qt::AlignLeft},         {kMargem + 172, 120, Qt::AlignLeft},
                               {kMargem + 294, 100, Qt::AlignHCenter}, {kMargem + 396, 110, Qt::AlignRight},
                               {kMargem + 508, 100, Qt::AlignHCenter}, {kMargem + 610, 110, Qt::AlignRight}};

// Fits a text to its cell and paints it, centred on the cell's height; a
// value that must print whole and does not fit is added to `falta`.
void escrever(QPainter& p, const QRect& area, const QFont& f, Qt::Alignment a, const QString& t, QStringList& falta) {
  // A text already in the list is not added again, so painting the same sheet twice does not
  // repeat its entries.
  if (!TextoNaCelula(p, area, t, f, a | Qt::AlignVCenter).Cabe && !falta.contains(t)) falta << t;
}

// Stops at the shorter of the columns and the texts, so a short list leaves the last cells blank.
template <size_t N>
void linha(QPainter& p, int topo, int altura, const Coluna (&colunas)[N], const QStringList& textos, const QFont& f,
           QStringList& falta) {
  for (size_t i = 0; i < N && int(i) < textos.size(); ++i)
    escrever(p, QRect(colunas[i].x, topo, colunas[i].w, altura), f, colunas[i].a, textos[qsizetype(i)], falta);
}

// The label is never shown; it holds a text or picture that the painting code reads. As a child of
// pai it is deleted with it.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QLatin1String(nome));
  l->hide();
  return l;
}

}  // namespace

// The labels take the report as parent, which is possible here because the TRelatorio base is
// constructed before the members.
TRelVidaCliente::TRelVidaCliente(TConexao& tmp, QWidget* parent)
    : TRelatorio(parent),
      Sangria(&tmp, QStringLiteral("Sangria")),
      Moviment(&tmp, QStringLiteral("Moviment")),
      ReceTmp(&tmp, QStringLiteral("ReceTmp")),
      FPagar(&tmp, QStringLiteral("FPagar")),
      Titulo(rotulo(this, "Titulo", QStringLiteral("Histórico de Compras do Cliente"))),
      Empresa(rotulo(this, "Empresa")),
      SubTitulo(rotulo(this, "SubTitulo")),
      Imagem(rotulo(this, "Imagem")),
      QrVendas(rotulo(this, "QrVendas", QStringLiteral("0,00"))),
      QrOs(rotulo(this, "QrOs", QStringLiteral("0,00"))),
      QrPedidos(rotulo(this, "QrPedidos", QStringLiteral("0,00"))),
      QrTratamento(rotulo(this, "QrTratamento", QStringLiteral("0,00"))),
      QrOrcamento(rotulo(this, "QrOrcamento", QStringLiteral("0,00"))),
      QrDevolucao(rotulo(this, "QrDevolucao", QStringLiteral("0,00"))) {
  setObjectName(QStringLiteral("RelVidaCliente"));
  setWindowTitle(QStringLiteral("Histórico de Compras do Cliente"));
  // The Letter sheet of 8.5 by 11 inches gives 816 by 1056 at 96 pixels per inch, the size of the
  // report's grid.
  TamanhoPapel = QPageSize(QPageSize::Letter);
  resize(kLargura, kAltura);
}

TRelVidaCliente::~TRelVidaCliente() = default;

// Must run before the pages are prepared, since the layout walks Sangria and FPagar without
// opening them. The two detail queries are opened through SangriaScroll for the first document.
void TRelVidaCliente::AbrirDados() {
  Sangria.SetSQL(QStringLiteral("select * from sangria order by recno"));
  Sangria.Open();
  FPagar.SetSQL(QStringLiteral("select * from fpagar order by recno"));
  FPagar.Open();
  SangriaScroll();
}

// Reopens the details for the document Sangria stands on; they do not follow it by themselves, so
// this must be called after each move. The items are linked by documento, the payments by
// custoprincipal.
void TRelVidaCliente::SangriaScroll() {
  const QString documento = Sangria.Eof() ? QString() : Sangria.FieldByName(QStringLiteral("documento")).AsString();
  Moviment.SetSQL(QStringLiteral("select * from moviment where documento=:documento order by recno"));
  Moviment.ParamByName(QStringLiteral("documento")) = documento;
  Moviment.Open();
  ReceTmp.SetSQL(QStringLiteral("select * from recetmp where custoprincipal=:documento order by recno"));
  ReceTmp.ParamByName(QStringLiteral("documento")) = documento;
  ReceTmp.Open();
}

void TRelVidaCliente::BeforePrint() {
  // Scaled to exactly 110 by 48 without keeping the proportions. An empty picture is left alone,
  // as there is nothing to scale.
  if (!Imagem->pixmap().isNull()) Imagem->setPixmap(Imagem->pixmap().scaled(110, 48));
  Imagem->setFixedSize(110, 48);
}

// Opens no window: it settles the payment colour and the logo size. montarBandas copies the
// colour, so a call after the layout would not change the bands already built.
void TRelVidaCliente::QrPreview(bool imprimeAmarelo) {
  if (!imprimeAmarelo) CorPagamentos = Qt::white;
  BeforePrint();
}

// Reads all the data once and stores it as bands. Each paint function captures its texts by value,
// because the queries have moved on by the time a sheet is painted, and sheets may be painted in
// another order or more than once.
void TRelVidaCliente::montarBandas() {
  m_bandas.clear();
  const auto banda = [this](int altura, QStringList textos, std::function<void(QPainter&, int, QStringList&)> pintar) {
    m_bandas.push_back({altura, std::move(pintar), std::move(textos)});
  };
  const QColor amarelo = CorPagamentos;
  for (Sangria.First(); !Sangria.Eof(); Sangria.Next()) {
    SangriaScroll();
    // The document and the titles of its item columns.
    const QStringList cab{QStringLiteral("Doc:"),  texto(Sangria, "documento"),     QStringLiteral("Data:"),
                          dataCampo(Sangria, "data"),   QStringLiteral("Desc:"),         dinheiro(numero(Sangria, "descontos")),
                          QStringLiteral("Acrés:"), dinheiro(numero(Sangria, "acrescimo")), QStringLiteral("Total:"),
                          dinheiro(numero(Sangria, "total")), QStringLiteral("Vend/Func"), texto(Sangria, "vendedor")};
    // The 40 units hold the rule at 2, the document's values from 4 to 20 and the item headings
    // from 22 to 38. xs, ws and cab run in parallel with 12 entries each, so a new pair must be
    // added to all three and to the loop's limit.
    banda(40, cab, [cab](QPainter& p, int topo, QStringList& falta) {
      p.drawLine(kMargem, topo + 2, kDireita, topo + 2);
      // Caption and value pairs across the line.
      const int xs[] = {kMargem,       kMargem + 32,  kMargem + 162, kMargem + 198, kMargem + 274, kMargem + 312,
                        kMargem + 370, kMargem + 412, kMargem + 470, kMargem + 508, kMargem + 580, kMargem + 646};
      const int ws[] = {30, 128, 34, 74, 36, 56, 40, 56, 36, 70, 64, 110};
      for (int i = 0; i < 12; ++i) escrever(p, QRect(xs[i], topo + 4, ws[i], 16), fonte(11, true), Qt::AlignLeft, cab[i], falta);
      linha(p, topo + 22, 16, kProdutos,
            {QStringLiteral("Código"), QStringLiteral("Descrição do Produto"), QStringLiteral("Qtde"),
             QStringLiteral("Preço Unitário"), QStringLiteral("Descontos R$"), QStringLiteral("Acréscimos R$"),
             QStringLiteral("Total")},
            fonte(10, true), falta);
    });
    for (Moviment.First(); !Moviment.Eof(); Moviment.Next()) {
      const QStringList v{texto(Moviment, "codigo"),
                          texto(Moviment, "descricao"),
                          RotinasNumero::TextoGeral(numero(Moviment, "qtdeentrada")),
                          dinheiro(numero(Moviment, "valorentrada")),
                          dinheiro(numero(Moviment, "desconto")),
                          dinheiro(numero(Moviment, "acrescimo")),
                          dinheiro(numero(Moviment, "valorsaida"))};
      banda(16, v, [v](QPainter& p, int topo, QStringList& falta) { linha(p, topo, 16, kProdutos, v, fonte(10), falta); });
    }
    const QStringList titulos{QStringLiteral("Forma de Pagamento"), QStringLiteral("Conta Corrente"),
                              QStringLiteral("Data Vencimento"),    QStringLiteral("Valor Previsto"),
                              QStringLiteral("Data Pagamento"),     QStringLiteral("Valor Pago")};
    banda(18, titulos, [titulos, amarelo](QPainter& p, int topo, QStringList& falta) {
      p.fillRect(QRect(kMargem, topo, kDireita - kMargem, 18), amarelo);
      linha(p, topo + 1, 16, kPagamentos, titulos, fonte(10, true), falta);
    });
    for (ReceTmp.First(); !ReceTmp.Eof(); ReceTmp.Next()) {
      // A null valorreal prints as a blank, so a title not yet paid is not shown as paid with
      // 0,00.
      const QStringList v{texto(ReceTmp, "formapagamento"), texto(ReceTmp, "clienteconta"), dataCampo(ReceTmp, "data"),
                          dinheiro(numero(ReceTmp, "valorprevisto")), dataCampo(ReceTmp, "datapagamento"),
                          ReceTmp.FieldByName(QStringLiteral("valorreal")).IsNull()
                              ? QString()
                              : dinheiro(numero(ReceTmp, "valorreal"))};
      banda(16, v, [v, amarelo](QPainter& p, int topo, QStringList& falta) {
        // The fill comes before the text, which it would otherwise cover.
        p.fillRect(QRect(kMargem, topo, kDireita - kMargem, 16), amarelo);
        linha(p, topo, 16, kPagamentos, v, fonte(10), falta);
      });
    }
    // These totals are read from the document's own row and not added up from the payment lines
    // above.
    const QStringList total{QStringLiteral("Total:"), dinheiro(numero(Sangria, "totalpagamentosprevisto")),
                            QStringLiteral("Total:"), dinheiro(numero(Sangria, "totalpagamentosrealizado"))};
    banda(22, total, [total](QPainter& p, int topo, QStringList& falta) {
      const QFont f = fonte(10, true);
      // Each caption sits just left of its amount: the expected value starts at x = 30 + 396 =
      // 426, so its caption runs from 376 to 424.
      const Coluna c = kPagamentos[3], r = kPagamentos[5];
      escrever(p, QRect(c.x - 50, topo + 2, 48, 16), f, Qt::AlignRight, total[0], falta);
      escrever(p, QRect(c.x, topo + 2, c.w, 16), f, Qt::AlignRight, total[1], falta);
      escrever(p, QRect(r.x - 50, topo + 2, 48, 16), f, Qt::AlignRight, total[2], falta);
      escrever(p, QRect(r.x, topo + 2, r.w, 16), f, Qt::AlignRight, total[3], falta);
    });
  }
  SangriaScroll();
  // The sums per payment form, the "Total Geral" last.
  for (FPagar.First(); !FPagar.Eof(); FPagar.Next()) {
    const QStringList v{QStringLiteral("Forma:"), texto(FPagar, "formapagamento"), QStringLiteral("Previsto R$:"),
                        dinheiro(numero(FPagar, "entrada")), QStringLiteral("Realizado R$:"),
                        dinheiro(numero(FPagar, "saida"))};
    banda(16, v, [v](QPainter& p, int topo, QStringList& falta) {
      const int xs[] = {kMargem, kMargem + 44, kMargem + 300, kMargem + 380, kMargem + 500, kMargem + 590};
      const int ws[] = {42, 250, 78, 110, 88, 110};
      // Entries 3 and 5 are the amounts and go to the right; the captions and the payment form go
      // to the left.
      for (int i = 0; i < 6; ++i)
        escrever(p, QRect(xs[i], topo, ws[i], 16), fonte(10), i == 3 || i == 5 ? Qt::AlignRight : Qt::AlignLeft, v[i],
                 falta);
    });
  }
  // The totals per document kind.
  const QStringList resumo{QStringLiteral("Vendas:"),     QrVendas->text(),     QStringLiteral("Ordem de Serviço:"),
                           QrOs->text(),                  QStringLiteral("Pedidos:"), QrPedidos->text(),
                           QStringLiteral("Tratamento:"), QrTratamento->text(), QStringLiteral("Orçamento:"),
                           QrOrcamento->text(),           QStringLiteral("Devolução:"), QrDevolucao->text()};
  banda(48, resumo, [resumo](QPainter& p, int topo, QStringList& falta) {
    p.drawLine(kMargem, topo + 2, kDireita, topo + 2);
    const QFont f = fonte(11, true);
    for (int i = 0; i < 6; ++i) {
      // Three pairs per row, two rows. For i = 4 the column is 4 % 3 = 1 and the row 4 / 3 = 1, so
      // x = 30 + 250 = 280 and y = topo + 26, with texts 8 and 9, the "Orçamento:" pair.
      const int x = kMargem + (i % 3) * 250, y = topo + 6 + (i / 3) * 20;
      escrever(p, QRect(x, y, 120, 18), f, Qt::AlignLeft, resumo[2 * i], falta);
      escrever(p, QRect(x + 120, y, 110, 18), f, Qt::AlignRight, resumo[2 * i + 1], falta);
    }
  });
}

int TRelVidaCliente::PrepararPaginas(QPainter& pintor) {
  const QPaintDevice* d = pintor.device();
  // The smaller ratio is used so the whole sheet fits: a device of 1632 by 1056 gives 2 and 1, so
  // the scale is 1. The lower limit keeps it above zero on a device without size.
  m_escala = std::max(0.01, std::min(double(d->width()) / kLargura, double(d->height()) / kAltura));
  montarBandas();
  std::vector<double> alturas;
  for (const Banda& b : m_bandas) alturas.push_back(b.altura);
  // The room for bands is 1056 - 60 - 86 = 910, enough for 56 item lines of 16. Each page is a
  // list of indices into m_bandas, so the bands must not be rebuilt without distributing them
  // again.
  m_paginas = DistribuirLinhas(kAltura - 2 * kMargem - kAlturaCabecalho, alturas);
  return int(m_paginas.size());
}

// Needs the pages and scale from PrepararPaginas; a page number outside them paints nothing.
// pagina counts from 0 and is printed from 1.
void TRelVidaCliente::PintarFolha(QPainter& pintor, int pagina) {
  if (pagina < 0 || pagina >= int(m_paginas.size())) return;
  pintor.save();
  pintor.scale(m_escala, m_escala);
  // Page header.
  const QPixmap logo = Imagem->pixmap();
  if (!logo.isNull()) pintor.drawPixmap(QRect(kMargem, kMargem, 110, 48), logo);
  // The title's cell runs from x = 150 to 666, between the logo and the page, date and time cells,
  // which begin at 786 - 120 = 666.
  escrever(pintor, QRect(kMargem + 120, kMargem, kDireita - kMargem - 240, 20), fonte(14, true), Qt::AlignHCenter,
           Titulo->text(), NaoImpressos);
  escrever(pintor, QRect(kMargem + 120, kMargem + 20, kDireita - kMargem - 240, 18), fonte(12, true),
           Qt::AlignHCenter, Empresa->text(), NaoImpressos);
  escrever(pintor, QRect(kMargem, kMargem + 54, kDireita - kMargem, 28), fonte(10), Qt::AlignHCenter,
           SubTitulo->text(), NaoImpressos);
  // The clock is read when the sheet is painted, so the time can differ between sheets.
  const QDateTime agora = QDateTime::currentDateTime();
  const QStringList direita{QStringLiteral("Página: %1").arg(pagina + 1),
                            QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("Hora: ") + agora.toString(QStringLiteral("hh:mm:ss"))};
  for (int i = 0; i < 3; ++i)
    escrever(pintor, QRect(kDireita - 120, kMargem + i * 16, 120, 16), fonte(10), Qt::AlignRight, direita[i],
             NaoImpressos);
  int topo = kMargem + kAlturaCabecalho;
  for (int indice : m_paginas[size_t(pagina)]) {
    const Banda& b = m_bandas[size_t(indice)];
    // Pen, font and other settings changed by a band are undone here, so they do not carry over to
    // the next one.
    pintor.save();
    b.pintar(pintor, topo, NaoImpressos);
    pintor.restore();
    topo += b.altura;
  }
  pintor.restore();
}

// One entry per band in page order, its texts joined by "|". The sheet's header and the item
// column headings are painted without being stored in textos, so they do not appear; before
// PrepararPaginas the list is empty.
QStringList TRelVidaCliente::TextosImpressos() const {
  QStringList r;
  for (const auto& pagina : m_paginas)
    for (int indice : pagina) r << m_bandas[size_t(indice)].textos.join(QLatin1Char('|'));
  return r;
}
