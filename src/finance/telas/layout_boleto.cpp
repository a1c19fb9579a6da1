/*
 * Draws a boleto page of three bands, fills it from a title and previews one page or a chain of
 * them. montarPaginaBoleto creates the text fields, kept per band, and the lines, kept in page
 * coordinates. TLayoutBoleto holds that page with its logos and barcode, and PreencherLayoutBoleto
 * writes a title's values into it by field name, with exceptions by bank code. The fields repeated
 * across bands end in 1, 2 or 3, and layout and filling must agree on these names. AdicionarPagina
 * links pages through Proximo, and TRelatorioBoleto walks that chain to count and paint them.
 */
#include "finance/telas/layout_boleto.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_codigo.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// The page: A4 at 96 pixels to the inch, 5 mm margins, three bands.
constexpr int kMargemBoleto = 19;
// With a margin of 19 on each side this gives 794 pixels, the width of A4 at 96 to the inch.
constexpr int kLarguraBoleto = 756;
// The heights add up to 1082, and with both margins to 1120, while A4 has about 1122 pixels. A
// band can grow only if another one shrinks.
constexpr int kAlturaSecaoBoleto[3] = {254, 408, 420};
// Fonts are given in pixels on the page; the engine takes points.
constexpr double pontosBoleto(double pixels) { return pixels * 0.75; }

// Gives 19, 273 and 681 for the sections 0, 1 and 2. Lines, logos and the barcode are placed from
// these tops, so they follow a change of the heights.
int topoSecaoBoleto(int secao) {
  int y = kMargemBoleto;
  for (int i = 0; i < secao; ++i) y += kAlturaSecaoBoleto[i];
  return y;
}

// Builds one band: texts through the engine, box lines kept for the overlay.
struct MontadorBoleto {
  TRelatorioBoleto& relatorio;
  // A reference into the layout's list of bands, so no band may be added while a builder is in
  // use.
  TBandaRelatorio& banda;
  int topo;  // the band's top on the page
  double legenda, valor;  // caption and value sizes (pixels)

  // Returns the field just stored so that the caller can adjust it, as the logo fields do with
  // Tipo. Use the reference at once: the next field added may move the list's contents.
  TCampoRelatorio& texto(const QString& nome, const QString& conteudo, int x, int y, int w, int h, double pixels,
                         bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft) {
    TCampoRelatorio c;
    c.Nome = nome;
    c.Texto = conteudo;
    c.Left = x;
    c.Top = y;
    c.Width = w;
    c.Height = h;
    c.Tamanho = pontosBoleto(pixels);
    c.Negrito = negrito;
    c.Alinhamento = alinhamento;
    banda.Campos.push_back(c);
    return banda.Campos.back();
  }
  void rotulo(const QString& conteudo, int x, int y, int w, int h, double pixels, bool negrito = false,
              Qt::Alignment alinhamento = Qt::AlignLeft) {
    texto(QString(), conteudo, x, y, w, h, pixels, negrito, alinhamento);
  }
  // A value field shows the page's value of its name.
  void campo(const QString& nome, int x, int y, int w, int h, double pixels, bool negrito = false,
             Qt::Alignment alinhamento = Qt::AlignLeft) {
    texto(nome, QLatin1Char('[') + nome + QLatin1Char(']'), x, y, w, h, pixels, negrito, alinhamento);
  }
  // Fields keep coordinates within their band, but lines are painted over the whole page, so the
  // margin and the band's top are added here. In the second band, a line from (0, 44) to (756, 44)
  // is stored as (19, 317) to (775, 317).
  void linha(int x1, int y1, int x2, int y2) {
    relatorio.Linhas.emplace_back(kMargemBoleto + x1, topo + y1, kMargemBoleto + x2, topo + y2);
  }
  // A box: its frame, its caption and its value field.
  void caixa(const QString& titulo, const QString& nome, int x, int y, int w, int h, bool negrito = false,
             Qt::Alignment alinhamento = Qt::AlignLeft) {
    // Each box draws all four of its sides, so neighbours that touch draw the shared edge twice in
    // the same place.
    linha(x, y, x + w, y);
    linha(x, y + h, x + w, y + h);
    linha(x, y, x, y + h);
    linha(x + w, y, x + w, y + h);
    // The caption strip is three pixels taller than its font, and the value gets the rest. A
    // caption size of 8 in a box 30 high leaves 19 for the value; size 11 in a box 36 high leaves
    // 22. A box without a field name stays empty under its caption.
    const int alturaLegenda = int(legenda) + 3;
    rotulo(titulo, x + 2, y + 1, w - 4, alturaLegenda, legenda);
    if (!nome.isEmpty())
      campo(nome, x + 3, y + alturaLegenda, w - 6, h - alturaLegenda, valor, negrito, alinhamento);
  }
  // The scissors take x 0 to 20 and are centred on y; the dotted line starts at 24 to stay clear
  // of them.
  void corte(int y) {
    relatorio.Pontilhados.emplace_back(kMargemBoleto + 24, topo + y, kMargemBoleto + kLarguraBoleto, topo + y);
    rotulo(QStringLiteral("✂"), 0, y - 7, 20, 14, 11);
  }
};

// The boxes the payer's receipt and the compensation slip share (rows from
// y 44 to 344); `s` is the control names' suffix.
void caixasReciboBoleto(MontadorBoleto& m, const QString& s) {
  // Adds the section's suffix, so that n("txtCip") is txtCip2 on the receipt and txtCip3 on the
  // slip, the names under which the values are filled in.
  const auto n = [&](const char* nome) { return QString::fromLatin1(nome) + s; };
  // The right-hand column starts at 566 and is 190 wide. The boxes on the left have to end at 566
  // for the frames to meet.
  constexpr int direita = 566, largDireita = kLarguraBoleto - direita, h = 30;
  m.caixa(QStringLiteral("Local de Pagamento"), n("txtLocalPagamento"), 0, 44, direita, h);
  m.caixa(QStringLiteral("Vencimento"), n("txtDataVencimento"), direita, 44, largDireita, h, true, Qt::AlignRight);
  m.caixa(QStringLiteral("Cedente"), n("txtNomeCedente"), 0, 74, direita, h);
  m.caixa(QStringLiteral("Agência / Código Cedente"), n("txtCodigoCedente"), direita, 74, largDireita, h, false,
          Qt::AlignRight);
  m.caixa(QStringLiteral("Data do Documento"), n("txtDataDocumento"), 0, 104, 100, h);
  m.caixa(QStringLiteral("Número do Documento"), n("txtNumeroDocumento"), 100, 104, 150, h);
  m.caixa(QStringLiteral("Espécie Doc."), n("txtEspecieDoc"), 250, 104, 80, h);
  m.caixa(QStringLiteral("Aceite"), n("txtAceite"), 330, 104, 60, h);
  m.caixa(QStringLiteral("Data do Processamento"), n("txtDataProcessamento"), 390, 104, direita - 390, h);
  m.caixa(QStringLiteral("Nosso Número"), n("txtNossoNumero"), direita, 104, largDireita, h, false, Qt::AlignRight);
  m.caixa(QStringLiteral("Uso do Banco"), n("txtUsoBanco"), 0, 134, 100, h);
  m.caixa(QStringLiteral("Cip"), n("txtCip"), 100, 134, 50, h);
  m.caixa(QStringLiteral("Carteira"), n("txtCarteira"), 150, 134, 70, h);
  m.caixa(QStringLiteral("Espécie"), n("txtEspecie"), 220, 134, 70, h);
  m.caixa(QStringLiteral("Quantidade"), n("txtQuantidade"), 290, 134, 130, h);
  // Sits in the gap between Quantidade, which ends at 420, and Valor, which starts at 436.
  m.rotulo(QStringLiteral("x"), 422, 150, 12, 14, m.valor);
  m.caixa(QStringLiteral("Valor"), n("txtValorMoeda"), 436, 134, direita - 436, h);
  m.caixa(QStringLiteral("( = ) Valor do Documento"), n("txtValorDocumento"), direita, 134, largDireita, h, true,
          Qt::AlignRight);
  // Its 120 pixels match the four boxes of 30 beside it, so both columns end at 284, where the
  // payer's part begins.
  m.caixa(QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                         "cedente.)"),
          n("txtInstrucoes"), 0, 164, direita, 120);
  // Lies inside the instruction box, on its last 18 pixels, and has no frame of its own.
  m.campo(n("txtReferencia"), 3, 266, direita - 6, 16, m.valor);
  m.caixa(QStringLiteral("( - ) Desconto / Abatimento"), n("txtDesconto"), direita, 164, largDireita, h, false,
          Qt::AlignRight);
  m.caixa(QStringLiteral("( + ) Mora / Multa"), n("txtMoraMulta"), direita, 194, largDireita, h, false,
          Qt::AlignRight);
  // An empty box that keeps the right-hand column closed between Mora / Multa and Valor Cobrado.
  m.caixa(QString(), QString(), direita, 224, largDireita, h);
  m.caixa(QStringLiteral("( = ) Valor Cobrado"), n("txtValorCobrado"), direita, 254, largDireita, h, false,
          Qt::AlignRight);
  // The payer.
  m.linha(0, 284, kLarguraBoleto, 284);
  m.linha(0, 344, kLarguraBoleto, 344);
  m.rotulo(QStringLiteral("Sacado:"), 2, 287, 50, 12, m.legenda);
  m.campo(n("txtNomeSacado"), 54, 285, 440, 15, m.valor);
  m.campo(n("txtEnderecoSacado"), 54, 299, 500, 15, m.valor);
  m.campo(n("txtCidadeSacado"), 54, 313, 500, 15, m.valor);
  m.rotulo(QStringLiteral("CPF / CNPJ"), 500, 287, 60, 12, m.legenda);
  m.campo(n("txtCpfCnpjSacado"), 560, 285, 194, 15, m.valor);
  m.rotulo(QStringLiteral("Sacador/Avalista:"), 2, 330, 90, 12, m.legenda);
  m.campo(n("txtSacadorAvalista"), 94, 328, 400, 15, m.valor);
  m.rotulo(QStringLiteral("Código de Baixa"), 500, 330, 80, 12, m.legenda);
  m.campo(n("txtCodigoBaixa"), 580, 328, 174, 15, m.valor);
}

// The top of a section: bank logo and number; the slip has a line on each
// side of the number.
void cabecalhoBoleto(MontadorBoleto& m, const QString& s, bool linhasNumero) {
  // Spans 182 to 258, which leaves two pixels to each of the slip's lines at 180 and 260.
  m.campo(QStringLiteral("txtNumeroBanco") + s, 182, 8, 76, 30, 24, true, Qt::AlignHCenter);
  if (linhasNumero) {
    m.linha(180, 4, 180, 44);
    m.linha(260, 4, 260, 44);
  }
  m.linha(0, 44, kLarguraBoleto, 44);
}

// Fills the report's layout and line lists and hands back, through `logos` and `barras`, the page
// areas of the pictures, which are painted separately from the bands.
void montarPaginaBoleto(TRelatorioBoleto& r, QRect logos[3], QRect& barras) {
  TLayoutRelatorio& l = r.Layout;
  l.Nome = QStringLiteral("LayoutBoleto");
  l.MargemEsquerda = l.MargemTopo = l.MargemDireita = l.MargemInferior = kMargemBoleto;
  l.Fonte = QStringLiteral("Arial");
  l.Tamanho = pontosBoleto(13);
  const char* nomes[3] = {"bndCompEntrega", "bndRecSacado", "RLBand3"};
  // All three bands are created before any builder exists. The builders keep references to them,
  // and adding another band later could move those already in the list.
  for (int i = 0; i < 3; ++i) {
    TBandaRelatorio b;
    b.Tipo = i == 0 ? TipoBandaRelatorio::Titulo : TipoBandaRelatorio::Filha;
    b.Nome = QString::fromLatin1(nomes[i]);
    b.Altura = kAlturaSecaoBoleto[i];
    l.Bandas.push_back(b);
  }
  // The logo area ends at 179, just short of the line drawn at 180 beside the bank number on the
  // slip.
  for (int i = 0; i < 3; ++i) logos[i] = QRect(kMargemBoleto, topoSecaoBoleto(i), 179, 42);

  // Delivery receipt.
  {
    MontadorBoleto m{r, l.Bandas[0], topoSecaoBoleto(0), 11, 13};
    cabecalhoBoleto(m, QStringLiteral("1"), false);
    // An image field without a value; QrLogomarcaBeforePrint finds it by this name and gives it
    // the picture file.
    m.texto(QStringLiteral("QrLogomarca"), QString(), 290, 4, 169, 35, 13).Tipo = TipoCampoRelatorio::Imagem;
    m.rotulo(QStringLiteral("Comprovante de Entrega"), 480, 14, 276, 20, 15, true, Qt::AlignRight);
    constexpr int h = 36;
    m.caixa(QStringLiteral("Cedente"), QStringLiteral("txtNomeCedente1"), 0, 44, 300, h);
    m.caixa(QStringLiteral("Agência/Código Cedente"), QStringLiteral("txtCodigoCedente1"), 300, 44, 200, h);
    m.caixa(QStringLiteral("Sacado"), QStringLiteral("txtNomeSacado1"), 0, 80, 300, h);
    m.caixa(QStringLiteral("Nosso Número"), QStringLiteral("txtNossoNumero1"), 300, 80, 200, h);
    m.caixa(QStringLiteral("Vencimento"), QStringLiteral("txtDataVencimento1"), 0, 116, 85, h, true);
    // The document number has the room of its longest value (30 characters).
    m.caixa(QStringLiteral("Número do Documento"), QStringLiteral("txtNumeroDocumento1"), 85, 116, 160, h);
    m.caixa(QStringLiteral("Espécie"), QStringLiteral("txtEspecie1"), 245, 116, 40, h);
    m.caixa(QStringLiteral("Valor do Documento"), QStringLiteral("txtValorDocumento1"), 285, 116, 100, h, true,
            Qt::AlignRight);
    m.caixa(QStringLiteral("Data do Processamento"), QStringLiteral("txtDataProcessamento1"), 385, 116, 115, h);
    m.caixa(QStringLiteral("Local de Pagamento"), QStringLiteral("txtLocalPagamento1"), 0, 152, 500, h);
    m.caixa(QStringLiteral("Recebi(emos) o bloqueto"), QString(), 0, 188, 250, 28);
    m.caixa(QStringLiteral("Data"), QString(), 250, 188, 80, 28);
    m.caixa(QStringLiteral("Assinatura"), QString(), 330, 188, 170, 28);
    m.caixa(QStringLiteral("Data"), QString(), 0, 216, 100, 26);
    m.caixa(QStringLiteral("Entregador"), QString(), 100, 216, 400, 26);
    // Runs from 44 to 242, the same bottom as the rows on its left: four of 36, one of 28 and one
    // of 26.
    m.caixa(QStringLiteral("Motivos de não entrega"), QString(), 500, 44, kLarguraBoleto - 500, 198);
    const char* motivos[] = {"Mudou-se",      "Recusado", "Desconhecido",          "Ausente",
                             "Não procurado", "Endereço insuficiente", "Não existe n.º indicado", "Falecido",
                             "Outros (especificar)"};
    // Nine reasons at steps of 15 put the last one at 180, ending at 194, above the dotted lines
    // at 210 and 228.
    int y = 60;
    for (const char* motivo : motivos) {
      m.rotulo(QStringLiteral("(   ) ") + QString::fromUtf8(motivo), 506, y, 244, 14, 11);
      y += 15;
    }
    r.Pontilhados.emplace_back(kMargemBoleto + 506, m.topo + 210, kMargemBoleto + 750, m.topo + 210);
    r.Pontilhados.emplace_back(kMargemBoleto + 506, m.topo + 228, kMargemBoleto + 750, m.topo + 228);
    m.corte(248);
  }
  // Payer's receipt.
  {
    // Caption and value are smaller than on the delivery receipt (8 and 12 against 11 and 13)
    // because the shared boxes are 30 high, not 36.
    MontadorBoleto m{r, l.Bandas[1], topoSecaoBoleto(1), 8, 12};
    cabecalhoBoleto(m, QStringLiteral("2"), false);
    m.texto(QStringLiteral("QrLogomarca1"), QString(), 290, 4, 169, 35, 13).Tipo = TipoCampoRelatorio::Imagem;
    m.rotulo(QStringLiteral("Recibo do Sacado"), 480, 14, 276, 20, 15, true, Qt::AlignRight);
    caixasReciboBoleto(m, QStringLiteral("2"));
    m.rotulo(QStringLiteral("Autenticação Mecânica"), 566, 348, 190, 12, 8);
    m.rotulo(QStringLiteral("Recebimento através do cheque número                         do banco"), 2, 350, 500,
             13, 10);
    m.rotulo(QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"), 2, 364, 500, 13, 10);
    m.rotulo(QStringLiteral("banco sacado."), 2, 378, 500, 13, 10);
    m.corte(400);
  }
  // Compensation slip.
  {
    MontadorBoleto m{r, l.Bandas[2], topoSecaoBoleto(2), 8, 12};
    cabecalhoBoleto(m, QStringLiteral("3"), true);
    m.campo(QStringLiteral("txtLinhaDigitavel"), 280, 16, 466, 22, 15, true, Qt::AlignHCenter);
    caixasReciboBoleto(m, QStringLiteral("3"));
    m.rotulo(QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), 480, 348, 276, 12, 8, false,
             Qt::AlignRight);
    // In page coordinates, like the logos. It ends 4 pixels above the bottom of the band's 420 and
    // stops at x 467, before the caption that starts at 480.
    barras = QRect(kMargemBoleto, m.topo + 350, 467, 66);
  }
}

// A bank's logo: a box with its code and name (no bank artwork).
QImage logoBancoBoleto(const QString& codigo, const QString& nome) {
  QImage img(155, 38, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(1, 1, 153, 36);
  p.setFont(FonteRelatorio(QStringLiteral("Arial"), 10, true));
  p.drawText(QRect(4, 2, 147, 17), Qt::AlignCenter, codigo);
  p.setFont(FonteRelatorio(QStringLiteral("Arial"), 7, true));
  p.drawText(QRect(4, 18, 147, 17), Qt::AlignCenter, nome.toUpper());
  return img;
}

// An invalid date gives an empty text, so its field prints blank.
QString dataBoleto(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString valorBoleto(const TMoedaBoleto& v) {
  return AplicarMascara(QString::number(v.Valor(), 'f', 2), QStringLiteral("#,##0.00"));
}

// The CEP through the mask "00000-000": the digits from the left, blanks
// where they are missing.
QString cepBoleto(const QString& cep) {
  // "01310100" becomes "01310-100" and "1310" becomes "1310 -   ". Digits beyond the eighth are
  // dropped, and an empty CEP still prints the hyphen between blanks.
  const QString d = RotinasTexto::SoNumeros(cep).left(8).leftJustified(8, QLatin1Char(' '));
  return d.left(5) + QLatin1Char('-') + d.mid(5);
}

// Shrinks a field's font until the text fits its width.
void caberNoCampoBoleto(TCampoRelatorio& c, const QString& texto) {
  // The width is measured on the report's own sheet, because font metrics depend on the device and
  // the screen's could differ from the page's.
  const TFolhaRelatorio medida;
  // Goes down a quarter of a point at a time and stops at 5 points, however long the text is. A
  // value of 12 pixels starts at 9 points, so it takes at most 16 steps.
  while (c.Tamanho > 5 &&
         QFontMetricsF(FonteRelatorio(QStringLiteral("Arial"), c.Tamanho, c.Negrito), &medida).horizontalAdvance(texto) >
             c.Width)
    c.Tamanho -= 0.25;
}

}  // namespace

// Lays out each report of the chain that starts here and returns their total page count, while
// m_paginasDaCadeia keeps the count of each one. PintarFolha needs those counts to find the report
// a page belongs to, so this has to run first.
int TRelatorioBoleto::PrepararPaginas(QPainter& pintor) {
  // Preparing again starts the counts afresh; otherwise the entries of an earlier pass would shift
  // the pages in PintarFolha.
  m_paginasDaCadeia.clear();
  int total = 0;
  // Every boleto of the chain on the first one's paper (the printer's): the
  // layout pass of each takes its own report's paper.
  for (TRelatorioBoleto* r = this; r; r = r->Proximo) {
    r->TamanhoPapel = TamanhoPapel;
    r->Orientacao = Orientacao;
    // The qualified name calls the base version for this one report. A plain virtual call would
    // enter this override again and walk the rest of the chain once more for each member.
    const int n = r->TRelatorioLayout::PrepararPaginas(pintor);
    m_paginasDaCadeia.push_back(n);
    total += n;
  }
  return total;
}

// Takes a page number that counts from 0 over the whole chain and turns it into a page of one
// report. With counts 1, 1 and 2, page 2 loses 1 and then 1 again and becomes page 0 of the third
// report.
void TRelatorioBoleto::PintarFolha(QPainter& pintor, int pagina) {
  TRelatorioBoleto* r = this;
  for (size_t i = 0; r && i < m_paginasDaCadeia.size() && pagina >= m_paginasDaCadeia[i]; ++i) {
    pagina -= m_paginasDaCadeia[i];
    r = r->Proximo;
  }
  // A number past the end of the chain paints nothing.
  if (!r) return;
  r->TRelatorioLayout::PintarFolha(pintor, pagina);
  // The lines and pictures go over the text that the base class has just painted; save and restore
  // keep the pens from leaking into what the caller paints next.
  pintor.save();
  pintor.setPen(QPen(Qt::black, 1));
  for (const QLine& l : r->Linhas) pintor.drawLine(l);
  pintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
  for (const QLine& l : r->Pontilhados) pintor.drawLine(l);
  for (const Figura& f : r->Figuras) {
    // The four slots exist from construction on, so one that was never given a picture is skipped.
    if (f.Imagem.isNull()) continue;
    // Scaling fills the area. Otherwise only the area's top left corner counts and the picture
    // keeps its own size, as the barcode does, so that its bars are not resampled.
    if (f.Escalar)
      pintor.drawImage(f.Area, f.Imagem);
    else
      pintor.drawImage(f.Area.topLeft(), f.Imagem);
  }
  pintor.restore();
}

TLayoutBoleto::TLayoutBoleto(QWidget* parent) : QWidget(parent), LayoutBoleto(new TRelatorioBoleto(this)) {
  setObjectName(QStringLiteral("LayoutBoleto"));
  montarPaginaBoleto(*LayoutBoleto, m_logos, m_barras);
  // Slots 0 to 2 hold the logos of the three sections and slot 3 the barcode. The setters below
  // index them directly, so this size must not shrink.
  LayoutBoleto->Figuras.resize(4);
  for (int i = 0; i < 3; ++i) LayoutBoleto->Figuras[size_t(i)].Area = m_logos[i];
  LayoutBoleto->Figuras[3] = {m_barras, QImage(), false};
  // Every bank's logo under its index (banks sharing an index share the first one's).
  for (const char* codigo : {"001", "104", "237", "275", "341", "356", "399", "409", "453", "033"}) {
    auto classe = CriarClasseBanco(QStringLiteral("TRLBanco") + QLatin1String(codigo));
    if (classe && !ImageList.contains(classe->GetImagem()))
      ImageList.insert(classe->GetImagem(), logoBancoBoleto(QLatin1String(codigo), classe->GetNomeBanco()));
  }
  // The default text for the bank-use box. PreencherLayoutBoleto replaces it for some banks and
  // deliberately leaves it for others.
  LayoutBoleto->Valores[QStringLiteral("txtUsoBanco2")] = QStringLiteral("Uso do Banco");
  LayoutBoleto->Valores[QStringLiteral("txtUsoBanco3")] = QStringLiteral("Uso do Banco");
  QrLogomarcaBeforePrint();
  FormCreate();
}

// Looks through the bands in order and returns the first field of that name, or null, which
// callers have to check. The pointer leads into the layout itself, so changing font or width
// through it alters this page only.
TCampoRelatorio* TLayoutBoleto::Controle(const QString& controle) {
  for (auto& b : LayoutBoleto->Layout.Bandas)
    if (TCampoRelatorio* c = b.Campo(controle)) return c;
  return nullptr;
}

// Sections count from 1 here, as in the field names, while the slots count from 0.
void TLayoutBoleto::DefinirLogoBanco(int secao, const QImage& logo) {
  LayoutBoleto->Figuras[size_t(secao - 1)].Imagem = logo;
}

void TLayoutBoleto::DefinirCodigoBarras(const QImage& barras) { LayoutBoleto->Figuras[3].Imagem = barras; }

// Without the hub the picture is looked for under the current directory.
void TLayoutBoleto::QrLogomarcaBeforePrint() {
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  const QString arquivo = pasta + QStringLiteral("/bmp/logoboleto.bmp");
  for (const char* nome : {"QrLogomarca", "QrLogomarca1"})
    if (TCampoRelatorio* c = Controle(QLatin1String(nome))) c->Imagem = arquivo;
}

// Fills every section from the title. The bank code, compared as text, selects the exceptions. The
// order matters: the bank class comes first because its nosso número, portfolio and document kind
// feed the later steps, and the place of payment has its final text and width before its font is
// fitted.
void PreencherLayoutBoleto(TRLBTitulo& t, TLayoutBoleto& p) {
  const TRLContaBancaria& conta = t.Cedente.ContaBancaria;
  const QString& ag = conta.CodigoAgencia;
  const QString& dag = conta.DigitoAgencia;
  const QString& cc = conta.NumeroConta;
  const QString& dcc = conta.DigitoConta;
  const QString& conv = conta.Convenio;
  const QString& cod = t.Cedente.CodigoCedente;
  const QString banco = CampoN(t.Banco().Codigo(), 3);
  // 1-2. The bank's printed forms of its fields.
  const QString dv = t.CalcularDigitoNossoNumero();
  // The values used as they stand when the bank's class is missing or does not publish
  // FormatarBoleto: a number 12345678901 with digit 2 gives "12345678901-2", and the document kind
  // stays empty.
  QString agencia = ag + QLatin1Char('/') + cod, nn = t.NossoNumero + QLatin1Char('-') + dv, cart = t.Carteira, esp;
  if (auto classe = CriarClasseBanco(QStringLiteral("TRLBanco") + banco);
      classe && classe->Publica(QStringLiteral("FormatarBoleto")))
    classe->FormatarBoleto(t, agencia, nn, cart, esp);
  // 3. The instruction lines.
  QStringList instrucoes;
  if (t.DataProtesto.isValid()) instrucoes << QStringLiteral("Protestar em ") + dataBoleto(t.DataProtesto);
  // An abatement without a date of its own is offered until the due date. A discount without one,
  // further down, simply omits the "até" part.
  if (!t.ValorAbatimento.Zero())
    instrucoes << QStringLiteral("Conceder abatimento de R$ ") + valorBoleto(t.ValorAbatimento) +
                      QStringLiteral(" para pagamento até ") +
                      dataBoleto(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
  if (!t.ValorDesconto.Zero()) {
    QString linha = QStringLiteral("Conceder desconto de R$ ") + valorBoleto(t.ValorDesconto) +
                    QStringLiteral(" por dia de antecipação");
    if (t.DataDesconto.isValid()) linha += QStringLiteral(" para pagamento até ") + dataBoleto(t.DataDesconto);
    instrucoes << linha;
  }
  // The title's own instructions come after the generated ones.
  instrucoes << t.Instrucoes;
  // 4. The report.
  p.LayoutBoleto->Layout.Nome = QStringLiteral("Cobrança - ") + t.Cedente.ContaBancaria.Banco.Nome() +
                                QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
  p.Titulo = p.LayoutBoleto->Layout.Nome;
  p.setWindowTitle(p.Titulo);
  // 5. The three sections.
  const auto todas = [&](const char* campo, const QString& texto, std::initializer_list<int> secoes = {1, 2, 3}) {
    // Appends the section number, so "txtDataVencimento" writes txtDataVencimento1, 2 and 3.
    // Fields that the delivery receipt lacks are called with `recibos`, which limits them to
    // sections 2 and 3.
    for (int s : secoes) p.DefinirCampo(QLatin1String(campo) + QString::number(s), texto);
  };
  const int logo = t.Cedente.ContaBancaria.Banco.ImagemBanco();
  // Bank 453 uses picture 6 on the slip and its usual one on the other two sections. An index that
  // is not in ImageList gives a null picture, which PintarFolha skips.
  for (int s = 1; s <= 3; ++s) p.DefinirLogoBanco(s, p.ImageList.value(s == 3 && banco == QLatin1String("453") ? 6 : logo));
  todas("txtNumeroBanco", banco + QLatin1Char('-') + t.Banco().Digito());
  QString local = t.LocalPagamento.toUpper();
  // For these three banks the fixed wording replaces the title's own place of payment, even when
  // that is filled in.
  if (banco == QLatin1String("237"))
    local = QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso");
  else if (banco == QLatin1String("033"))
    local = QStringLiteral("Pagar preferencialmente no Grupo Santander - GC");
  else if (banco == QLatin1String("341")) {
    // The longer text gets its own font size and widths. They have to be set before the fitting
    // loop below, which starts from the field's current size and measures against its current
    // width.
    local = QStringLiteral("ATÉ O VENCIMENTO,PREFERENCIALMENTE NO ITAÚ. APÓS VENCIMENTO,SOMENTE NO ITAÚ");
    for (const char* nome : {"txtLocalPagamento1", "txtLocalPagamento2"})
      if (TCampoRelatorio* c = p.Controle(QLatin1String(nome))) c->Tamanho = 9;
    if (TCampoRelatorio* c = p.Controle(QStringLiteral("txtLocalPagamento2"))) c->Width = 561;
    if (TCampoRelatorio* c = p.Controle(QStringLiteral("txtLocalPagamento3"))) {
      c->Left = 1;
      c->Width = 536;
    }
  }
  // A place of payment longer than its field is printed smaller, never cut.
  for (const char* nome : {"txtLocalPagamento1", "txtLocalPagamento2", "txtLocalPagamento3"})
    if (TCampoRelatorio* c = p.Controle(QLatin1String(nome))) caberNoCampoBoleto(*c, local);
  todas("txtLocalPagamento", local);
  todas("txtDataVencimento", dataBoleto(t.DataVencimento));
  todas("txtNomeCedente", t.Cedente.Nome.toUpper());
  todas("txtNumeroDocumento", t.NumeroDocumento);
  // The system's date at the time of filling, not a date of the title.
  todas("txtDataProcessamento", dataBoleto(QDate::currentDate()));
  todas("txtEspecie", QStringLiteral("Real"));
  todas("txtValorDocumento", valorBoleto(t.ValorDocumento));
  todas("txtNomeSacado", t.Sacado.Nome.toUpper());
  const std::initializer_list<int> recibos = {2, 3};
  todas("txtReferencia", t.Referencia, recibos);
  todas("txtDataDocumento", dataBoleto(t.DataDocumento), recibos);
  // AceiteNovo wins when it holds text; otherwise only adSim gives "S" and any other value gives
  // "N".
  todas("txtAceite",
        !t.AceiteNovo.isEmpty() ? t.AceiteNovo
                                : (t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N")),
        recibos);
  todas("txtCip", t.Cip, recibos);
  for (const char* vazio : {"txtQuantidade", "txtValorMoeda", "txtDesconto", "txtMoraMulta", "txtValorCobrado"})
    todas(vazio, QString(), recibos);
  todas("txtInstrucoes", instrucoes.join(QLatin1Char('\n')), recibos);
  // Any other kind of registration prints the number without a prefix.
  const QString documento = t.Sacado.TipoInscricao == tiPessoaFisica     ? QStringLiteral("CPF: ")
                            : t.Sacado.TipoInscricao == tiPessoaJuridica ? QStringLiteral("CNPJ: ")
                                                                         : QString();
  todas("txtCpfCnpjSacado", documento + t.Sacado.NumeroCPFCGC, recibos);
  const TrlEndereco& e = t.Sacado.Endereco;
  todas("txtEnderecoSacado", (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper(),
        recibos);
  const QString quatro = QStringLiteral("    ");
  todas("txtCidadeSacado", (cepBoleto(e.CEP) + quatro + e.Bairro + quatro + e.Cidade + quatro + e.Estado).toUpper(),
        recibos);
  todas("txtSacadorAvalista", t.Sacado.SacadorAvalista.toUpper(), recibos);

  // Agency / assignor code.
  QString codigoCedente = ag + QLatin1Char('/') + cc;
  // With agency 1234-5 and account 67890-1 the general form is 1234/67890. Banks 001, 237 and 453
  // print "1234-5 / 67890-1", and 341 prints 1234/67890-1. Bank 356 appends a modulo 10 digit
  // computed over nosso número, agency and account. Bank 033 uses the assignor's code in place of
  // the account, and the agency digit only if there is one.
  if (banco == QLatin1String("001") || banco == QLatin1String("237") || banco == QLatin1String("453"))
    codigoCedente = ag + QLatin1Char('-') + dag + QStringLiteral(" / ") + cc + QLatin1Char('-') + dcc;
  else if (banco == QLatin1String("341"))
    codigoCedente = ag + QLatin1Char('/') + cc + QLatin1Char('-') + dcc;
  else if (banco == QLatin1String("356"))
    codigoCedente = ag + QLatin1Char('/') + cc + QLatin1Char('/') + Modulo10(t.NossoNumero + ag + cc);
  else if (banco == QLatin1String("033"))
    codigoCedente = dag.isEmpty() ? ag + QStringLiteral(" / ") + cod
                                  : ag + QLatin1Char('-') + dag + QStringLiteral(" / ") + cod;
  todas("txtCodigoCedente", codigoCedente);

  // Nosso número and "Uso do Banco".
  const QString nnDv = t.NossoNumero + QLatin1Char('-') + dv;
  // The general form puts the agreement before characters 2 to 11 of the number: agreement 123456
  // and "00000012345-6" give "1234560000012345". The delivery receipt takes nn1 and the other two
  // sections nn23, because some banks print them differently.
  QString nn1 = conv + nn.mid(1, 10), nn23 = nn1;
  // Three outcomes: an empty text clears the bank-use box, another text replaces it, and a reset
  // optional leaves the "Uso do Banco" set by the TLayoutBoleto constructor.
  std::optional<QString> usoBanco = QString();
  if (banco == QLatin1String("237")) {
    nn1 = conv + nnDv;
    // Portfolio 09, number 12345678901 and digit 2 print as "09/12345678901-2" here, while the
    // delivery receipt gets the agreement followed by "12345678901-2".
    nn23 = t.Carteira + QLatin1Char('/') + CampoN(t.NossoNumero, 11) + QLatin1Char('-') + dv;
  } else if (banco == QLatin1String("453")) {
    nn1 = conv + nnDv;
    nn23 = t.Carteira + QLatin1Char('/') + conv + nnDv;
    usoBanco.reset();
  } else if (banco == QLatin1String("341")) {
    nn1 = nn23 = nn;
    usoBanco.reset();
  } else if (banco == QLatin1String("356")) {
    nn1 = nn23 = nn.left(10);
    usoBanco.reset();
  } else if (banco == QLatin1String("409")) {
    nn1 = nn23 = nnDv;
    usoBanco = QStringLiteral("CVT 7744-5");
  } else if (banco == QLatin1String("033")) {
    // The number is read as an integer and padded again to 13 places, so any leading zeros it
    // arrives with do not add to the length.
    nn1 = nn23 = RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(nn), 13) + QLatin1Char(' ') + dv;
    usoBanco.reset();
  }
  p.DefinirCampo(QStringLiteral("txtNossoNumero1"), nn1);
  todas("txtNossoNumero", nn23, recibos);
  if (usoBanco) todas("txtUsoBanco", *usoBanco, recibos);

  // Document kind, portfolio and "Código de Baixa".
  const QString nn2a11 = nn.mid(1, 10);
  // What applies to banks not named below. Kind and "Código de Baixa" have one variable for each
  // section because receipt and slip can differ: 001 changes only the slip's kind, and 033 puts
  // the check digit only on the slip's code. The portfolio is shared by both.
  QString esp2 = esp, esp3 = esp, cart23 = cart, baixa2 = nn2a11, baixa3 = nn2a11;
  if (banco == QLatin1String("237") || banco == QLatin1String("453")) {
    esp2 = esp3 = QStringLiteral("DM");
    baixa2 = baixa3 = QString();
  } else if (banco == QLatin1String("001")) {
    esp3 = QStringLiteral("DM");
  } else if (banco == QLatin1String("341")) {
    esp3 = QStringLiteral("DM");
    cart23.clear();
    baixa2 = baixa3 = nn;
  } else if (banco == QLatin1String("033")) {
    esp3 = QStringLiteral("DM");
    cart23 = t.Carteira;
    baixa3 = nn + QLatin1Char(' ') + dv;
  }
  p.DefinirCampo(QStringLiteral("txtEspecieDoc2"), esp2);
  p.DefinirCampo(QStringLiteral("txtEspecieDoc3"), esp3);
  todas("txtCarteira", cart23, recibos);
  p.DefinirCampo(QStringLiteral("txtCodigoBaixa2"), baixa2);
  p.DefinirCampo(QStringLiteral("txtCodigoBaixa3"), baixa3);

  // The typed line and the bars come from the same code of the same title, so they agree; a change
  // to one source has to be made to the other.
  p.DefinirCampo(QStringLiteral("txtLinhaDigitavel"), MontarLinhaDigitavel(MontarCodigoBarras(t).Codigo));
  p.DefinirCodigoBarras(DesenharCodigoBarras(MontarCodigoBarras(t).Codigo));
}

// Fills a page and appends it to the chain that Imprimir will preview. The page is filled before
// it is linked, so an exception while filling frees it and leaves the chain as it was.
void TRLBTitulo::AdicionarPagina() {
  auto pagina = std::make_unique<TLayoutBoleto>();
  PreencherLayoutBoleto(*this, *pagina);
  // Runs before the push, while back() is still the previous page. The cast relies on Paginas
  // holding nothing but TLayoutBoleto objects.
  if (!Paginas.empty()) static_cast<TLayoutBoleto*>(Paginas.back().get())->LayoutBoleto->Proximo = pagina->LayoutBoleto;
  Paginas.push_back(std::move(pagina));
}

// With no pages added it builds one on the stack, previews it and drops it. Otherwise it previews
// the chain, whose first report reaches the others through Proximo, and leaves the title without
// pages.
void TRLBTitulo::Imprimir() {
  if (Paginas.empty()) {
    TLayoutBoleto pagina;
    PreencherLayoutBoleto(*this, pagina);
    PreImpressaoRelatorio(nullptr, pagina.LayoutBoleto, QStringLiteral("N"), true, QStringLiteral("V"), QString());
    return;
  }
  // The chain is released whatever the preview does; the preview keeps the
  // laid-out pages, and the calling operation ends after it.
  std::vector<std::unique_ptr<QObject>> cadeia = std::move(Paginas);
  // A moved-from vector has no guaranteed content. Clearing it makes sure that the next
  // AdicionarPagina starts a new chain and does not link to a page already released.
  Paginas.clear();
  // Only the first report is passed on; `cadeia` keeps the others alive until this method returns.
  auto* primeira = static_cast<TLayoutBoleto*>(cadeia.front().get());
  PreImpressaoRelatorio(nullptr, primeira->LayoutBoleto, QStringLiteral("S"), true, QStringLiteral("V"), QString());
}
