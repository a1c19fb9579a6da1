/*
 * Builds the printed forms of a workshop order as report layouts: notes, a warranty certificate, a
 * warranty order with a stub and a two-sided technical order. PrepararPaginas wipes the previous
 * layout, values and item table, calls the form's Montar, then hands over to TRelatorioLayout to
 * make the pages. Montar sets the margins first, because the usable width given to MontagemForma
 * depends on them, then opens bands in turn and places fields in the current one. Plain texts go
 * into Valores under generated keys, while item rows go into a table bound by DefinirItens.
 * Oculto, Altura and Legenda hide, resize or reword controls by name, so a control's name is part
 * of how a form is configured.
 */
#include "verticals/telas/oficina_formas.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFontMetrics>

#include "shared/proceda.h"
#include "verticals/telas/oficina_formas_montagem.h"

namespace RI = RegrasImpressaoOs;

namespace {

// Layout units are 96 to the inch, so lengths in millimetres are scaled by 96 / 25.4 and rounded.
// A width of 215.9 gives 816 units, 210 gives 794, and a margin of 5 gives 19.
int mm(double milimetros) { return qRound(milimetros * 96 / 25.4); }

}  // namespace

// ---------------------------------------------------------------------------
// Building blocks

TCampoRelatorio* MontagemForma::rot(const QString& nome, int x, int y, int w, const QString& texto, double tamanho,
                                    bool negrito, Qt::Alignment alinhamento, int h) {
  // A hidden named control is skipped whole and the caller gets null, so a result that is used
  // needs a check unless the name is empty. Unnamed texts cannot be hidden or reworded: they
  // bypass both this test and Legenda.
  if (!nome.isEmpty() && f.Oculto.contains(nome)) return nullptr;
  // The text is not stored in the field itself. It goes into Valores under a running key such as
  // _1, and the field holds only the reference [_1]. Brackets inside customer data therefore stay
  // out of the field's own expression, and two fields with the same control name still have
  // separate values.
  const QString chave = QStringLiteral("_%1").arg(++f.m_contador);
  f.Valores.insert(chave, nome.isEmpty() ? texto : f.Legenda(nome, texto));
  TCampoRelatorio c = RotuloRelatorio(x + esquerda, y + topo, w, QLatin1Char('[') + chave + QLatin1Char(']'), tamanho, negrito,
                                      alinhamento);
  c.Nome = nome;
  // A height configured for the control's name wins over the one passed in. Callers that stack
  // things under a field read the same Altura entry themselves, otherwise the next item would be
  // placed for the wrong height.
  c.Height = f.Altura.value(nome, h);
  b->Campos.push_back(c);
  // The pointer refers to the last element of the band's field list, so use it at once: adding
  // another field may move the elements and leave it dangling.
  return &b->Campos.back();
}

// Reuses rot for hiding, captions and height, then switches the field to the Memo type. The null
// test is needed because rot returns nothing for a hidden control.
TCampoRelatorio* MontagemForma::memo(const QString& nome, int x, int y, int w, int h, const QString& texto,
                                     double tamanho, bool negrito) {
  TCampoRelatorio* c = rot(nome, x, y, w, texto, tamanho, negrito, Qt::AlignLeft, h);
  if (c) c->Tipo = TipoCampoRelatorio::Memo;
  return c;
}

void MontagemForma::linha(int x, int y, int w) {
  b->Campos.push_back(LinhaHorizontalRelatorio(x + esquerda, y + topo, w));
}
void MontagemForma::vertical(int x, int y, int h) {
  b->Campos.push_back(LinhaVerticalRelatorio(x + esquerda, y + topo, h));
}
void MontagemForma::moldura(const QString& nome, int x, int y, int w, int h, int espessura) {
  // An empty name marks a frame that is part of the form's fixed drawing, so it is drawn without
  // consulting Oculto. The configured Altura is not applied to frames; the height passed in
  // stands.
  if (!nome.isEmpty() && f.Oculto.contains(nome)) return;
  TCampoRelatorio c = MolduraRelatorio(x + esquerda, y + topo, w, h, espessura);
  c.Nome = nome;
  b->Campos.push_back(c);
}

void MontagemForma::figura(const QString& nome, int x, int y, int w, int h, const QPixmap& p) {
  // A null pixmap is skipped like a hidden control. That lets callers pass a logo that could not
  // be loaded without testing it first, and the space it would have taken simply stays blank.
  if (p.isNull() || f.Oculto.contains(nome)) return;
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Imagem, x + esquerda, y + topo, w, QString());
  c.Nome = nome;
  c.Height = h;
  c.Imagem = f.ArquivoFigura(nome, p);
  b->Campos.push_back(c);
}

// Appends a band and makes it the current one, the target of the building blocks until the next
// call. Adding a band may move the earlier ones in memory, so a reference returned here, and b
// itself, must be finished with before the next band is opened. In particular, a height that is
// known late has to be written through b first.
TBandaRelatorio& MontagemForma::banda(TipoBandaRelatorio tipo, const QString& nome, int altura) {
  TBandaRelatorio nova;
  nova.Tipo = tipo;
  nova.Nome = nome;
  nova.Altura = altura;
  f.Layout.Bandas.push_back(nova);
  b = &f.Layout.Bandas.back();
  // The offsets belong to the band being filled and go back to zero here. largura is left alone,
  // so a form that narrowed it for an inset block has to restore it itself.
  topo = esquerda = 0;
  return *b;
}

// Measures with the same Arial font the report uses and adds 4 units of slack, so that a value
// placed after a label does not touch it. The measure is for the regular weight, not bold.
int MontagemForma::larguraTexto(const QString& texto, double tamanho) {
  return QFontMetrics(FonteRelatorio(QStringLiteral("Arial"), tamanho)).horizontalAdvance(texto) + 4;
}

QString MontagemForma::os(const char* campo) const { return f.Doc.Os[QString::fromLatin1(campo)]; }

// The order block: heading, customer, vehicle, defect and the right column.
// `s` is the suffix of the second copy's controls; the block is 188 high.
void MontagemForma::blocoOrdem(const QString& s, const BlocoOrdem& o) {
  // The positions below are relative to topo and esquerda, so the same block can be drawn twice or
  // inset in a frame by changing those offsets and largura before the call. The right column is
  // 214 wide and ends at the right edge. With a width of 782 it starts at 568, and the centred
  // company lines run from 116 to 562, leaving a gap of 6.
  const int W = largura;
  figura(QStringLiteral("Imagem") + s, 0, 0, 110, 52, f.Imagem);
  rot(QStringLiteral("EmpresaVenda") + s, 116, 0, W - 336, f.Doc.NomeEmpresa, 12, true, Qt::AlignHCenter, 20);
  rot(QStringLiteral("QrDados") + s, 116, 22, W - 336, f.Doc.EnderecoEmpresa2, 8, false, Qt::AlignHCenter);
  rot(QStringLiteral("QrMensagem") + s, 116, 38, W - 336, f.Doc.EnderecoEmpresa1, 8, false, Qt::AlignHCenter);
  const int xd = W - 214;
  // The number caption (a configured title) over the number.
  rot(QStringLiteral("QrNome") + s, xd, 0, 214, o.Numero, o.TamanhoNumero, true, Qt::AlignLeft, 18);
  rot(QString(), xd, 18, 214, os("numero"), o.TamanhoNumero, true, Qt::AlignLeft, 18);
  rot(QString(), xd, 36, 50, QStringLiteral("Data:"));
  rot(QStringLiteral("DataVenda") + s, xd + 52, 36, 160, f.Doc.Os[QStringLiteral("data")]);
  rot(QString(), xd, 52, 50, o.Emissao);
  rot(QString(), xd + 52, 52, 160, f.Doc.DataDisplay);
  // Version and small logo share the row at 68, so the version wins when both are asked for. The
  // logo's names count from 1 (LogoMini1, LogoMini2), whereas the other controls of the block use
  // no suffix on the first copy.
  if (o.Versao) {
    rot(QString(), xd, 68, 50, QStringLiteral("Versão:"));
    rot(QStringLiteral("QrVersao"), xd + 52, 68, 160, QCoreApplication::applicationVersion());
  } else if (o.LogoMini) {
    figura(QStringLiteral("LogoMini") + (s.isEmpty() ? QStringLiteral("1") : QStringLiteral("2")), xd, 68, 24, 16,
           TFormaOficina::LogoMiniatura());
    rot(QString(), xd + 28, 68, 120, QStringLiteral("Gestão Empresarial"));
  }
  const RI::BlocoCliente cli = RI::BlocoDoCliente(f.Doc);
  rot(QString(), 0, 86, 36, QStringLiteral("Nome:"));
  rot(QString(), 38, 86, 300, os("cliente"), 8, true);
  rot(QStringLiteral("LbTelefone") + s, 342, 86, 32, QStringLiteral("Fone:"));
  rot(QStringLiteral("QrTelefone") + s, 376, 86, 170, cli.Telefone);
  rot(QString(), 550, 86, 46, QStringLiteral("Contato:"));
  // When the contact is not wanted, its caption stays and the value is an empty text, so the row
  // keeps its shape.
  rot(QStringLiteral("QrContato") + s, 598, 86, W - 598, o.Contato ? cli.Contato : QString());
  rot(QStringLiteral("LbEndereco") + s, 0, 102, 56, QStringLiteral("Endereço:"));
  rot(QStringLiteral("QrEndereco") + s, 58, 102, W - 58, cli.Endereco);
  rot(QStringLiteral("LbPlaca") + s, 0, 118, 186, QStringLiteral("Placa:"));
  rot(QStringLiteral("LbChassi") + s, 190, 118, 200, QStringLiteral("Chassi:"));
  rot(QStringLiteral("LbAno") + s, 394, 118, 130, QStringLiteral("Ano:"));
  rot(QStringLiteral("LbModelo") + s, 528, 118, W - 528, QStringLiteral("Modelo:"));
  rot(QStringLiteral("LbMarca") + s, 0, 134, 186, QStringLiteral("Marca:"));
  rot(QStringLiteral("LbCor") + s, 190, 134, 200, QStringLiteral("Cor:"));
  if (o.Descricao) {
    // The description prints five units right of its label, whatever the
    // label's configured caption.
    const QString legenda = f.Legenda(QStringLiteral("LbDescricao") + s, QStringLiteral("Descrição:"));
    // The measured label width is capped at 180 so that a long configured caption cannot push the
    // description off the block. A label 60 wide puts the memo at 394 + 60 + 5 = 459; at the cap
    // it starts at 579.
    const int wl = std::min(larguraTexto(legenda), 180);
    rot(QStringLiteral("LbDescricao") + s, 394, 134, wl, legenda);
    if (!f.Oculto.contains(QStringLiteral("QrDescri") + s))
      memo(QStringLiteral("QrDescri") + s, 394 + wl + 5, 134, W - (394 + wl + 5), 32, f.Doc.Veiculo[QStringLiteral("descricao")]);
  }
  rot(QString(), 0, 152, 100, o.Defeito);
  rot(QString(), 102, 152, 390, os("defeitoreclamado"));
  rot(QString(), 0, 168, 64, QStringLiteral("Funcionário:"));
  rot(QString(), 66, 168, 180, os("vendedor"));
  // x is the next free place on this row. With a forecast the conclusion caption starts at 440;
  // without one it moves left to 250 and no hole is left in the row.
  int x = 250;
  if (o.Previsao) {
    rot(QString(), x, 168, 52, QStringLiteral("Previsão:"));
    rot(QString(), x + 54, 168, 130, os("previsaoservico"));
    x += 190;
  }
  if (o.Concluido) {
    rot(QString(), x, 168, 58, QStringLiteral("Concluído:"));
    rot(QString(), x + 60, 168, 130, os("conclusaoservico"));
  }
}

// Draws the heading of the item table between two rules 18 apart. The x and width of its columns
// must agree with those used in itens, since the heading and the item lines are placed separately
// and nothing else lines them up. A caption hidden through Oculto loses its text but keeps its
// vertical rule.
void MontagemForma::cabecalhoItens(int y, bool fabrica) {
  const int W = largura;
  struct Col {
    const char* nome;
    const char* texto;
    int x, w;
  };
  const Col cols[] = {{"LbCodigo", "Código", 0, 70},          {"LbFabrica", "Cód Fábrica", 70, 80},
                      {"LbDescricao1", "Descrição", 150, 280}, {"QrLbPrecoUnitario", "Preço UnitárioR$", 430, 90},
                      {"LbQtde", "Qtde", 520, 50},             {"QrLbDesc", "% Desc.", 570, 50},
                      {"QrLbAcres", "% Acrés", 620, 50},        {"QrLbTotal", "Pagar R$", 670, W - 670}};
  linha(0, y, W);
  for (const Col& c : cols) {
    // Without the factory code the description takes over that column's 80 units. It then starts
    // at 70 with a width of 360 and still ends at 430, where the price begins, so the later
    // columns do not move.
    int x = c.x, w = c.w;
    if (!fabrica && QLatin1String(c.nome) == QLatin1String("LbFabrica")) continue;
    if (!fabrica && QLatin1String(c.nome) == QLatin1String("LbDescricao1")) x = 70, w += 80;
    rot(QString::fromLatin1(c.nome), x + 2, y + 2, w - 4, QString::fromUtf8(c.texto), 8, true);
    if (x > 0) vertical(x, y, 18);
  }
  linha(0, y + 18, W);
}

// Opens the detail band and ties its fields to columns of the item table by name, so the values
// change with the row. The fields do not go through rot, which would store one fixed text in
// Valores. DefinirItens must have supplied a table holding these column names.
void MontagemForma::itens(bool fabrica, const QString& nomeBanda) {
  const int W = largura;
  TBandaRelatorio& d = banda(TipoBandaRelatorio::Detalhe, nomeBanda, 16);
  // Places one column with 2 units of padding on either side, matching the heading's x + 2 and w -
  // 4. Numbers are aligned right. A column whose control name is in Oculto is left out, and its
  // place stays empty because positions are fixed.
  auto campo = [&](const char* nome, const char* coluna, int x, int w, bool numero) {
    TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Texto, x + 2, 0, w - 4, QString(), QString::fromLatin1(coluna));
    c.Nome = QString::fromLatin1(nome);
    c.Tamanho = 8;
    if (numero) c.Alinhamento = Qt::AlignRight;
    if (!f.Oculto.contains(c.Nome)) d.Campos.push_back(c);
  };
  campo("QrCodigo", "codigo", 0, 70, false);
  if (fabrica) campo("QrCodigoFabrica", "codigofornecedor", 70, 80, false);
  // The description is a Memo field, unlike the other columns. Without the factory code it sits at
  // 72 and is 356 wide, following the same shift as the heading.
  TCampoRelatorio desc =
      CampoRelatorio(TipoCampoRelatorio::Memo, (fabrica ? 150 : 70) + 2, 0, (fabrica ? 280 : 360) - 4, QString(),
                     QStringLiteral("detalhada"));
  desc.Nome = QStringLiteral("QrDescricao");
  desc.Tamanho = 8;
  d.Campos.push_back(desc);
  campo("QrPrecoVenda", "precovenda", 430, 90, true);
  campo("QrQtde", "qtde", 520, 50, true);
  campo("QrDesconto", "desconto", 570, 50, true);
  campo("QrAcrescimo", "acrescimo", 620, 50, true);
  campo("QrTotal", "total", 670, W - 670, true);
  d.AntesImprimir = f.RegraDePreco();
}

// The signature strip with the framed total box (three lines, or only the
// caption of the total to pay).
void MontagemForma::tira(int y, const RI::TotaisNota* totais, bool soLegenda, bool logo) {
  // The strip has three forms. With soLegenda it prints just the caption of the total, for a sum
  // to be written by hand; with no totals the frame stays empty for the caller to fill; otherwise
  // the three totals are printed. The signature lines at the left appear in each case.
  const int W = largura;
  if (logo) {
    figura(QStringLiteral("LogoMini"), 0, y + 4, 24, 16, TFormaOficina::LogoMiniatura());
    rot(QString(), 28, y + 4, 110, QStringLiteral("Gestão Empresarial"));
  }
  rot(QString(), 150, y + 4, 50, QStringLiteral("Técnico:"), 8, true);
  linha(200, y + 18, 170);
  rot(QString(), 150, y + 30, 50, QStringLiteral("Cliente:"), 8, true);
  linha(200, y + 44, 170);
  const int xc = W - 330;
  moldura(QString(), xc, y, 330, 56);
  if (soLegenda) {
    rot(QStringLiteral("QrTotalPagar"), xc + 6, y + 20, 150, QStringLiteral("Total  a Pagar R$ :"), 9, true);
    return;
  }
  if (!totais) return;
  // Caption and amount are decided separately: the caption by its flag, the amount by whether its
  // text is empty. The line position advances either way, so the rows stay at 3, 20 and 37 below
  // the top of the 56 high frame even when one of them is missing.
  const struct {
    const char *legenda, *valor, *padrao;
    bool mostrar;
    QString texto;
  } linhas[] = {{"QrTotalNota", "Soma", "Total  da Nota :", totais->LegendaTotalNota, totais->Soma},
                {"QrOutrosDescontos", "Desconto", "Descontos Valor :", totais->LegendaOutrosDescontos, totais->Desconto},
                {"QrTotalPagar", "Liquido", "Total  a Pagar :", totais->LegendaTotalPagar, totais->Liquido}};
  int yy = y + 3;
  for (const auto& l : linhas) {
    if (l.mostrar) rot(QString::fromLatin1(l.legenda), xc + 6, yy, 170, QString::fromUtf8(l.padrao), 9, true);
    if (!l.texto.isEmpty()) rot(QString::fromLatin1(l.valor), xc + 180, yy, 144, l.texto, 9, true, Qt::AlignRight);
    yy += 17;
  }
}

// ---------------------------------------------------------------------------
// The base form

TFormaOficina::TFormaOficina(const QString& nome, QSizeF papelMm, QWidget* parent)
    : TRelatorioLayout(parent), PapelMm(papelMm) {
  // The object name also becomes the layout's name each time the pages are prepared.
  setObjectName(nome);
  setProperty("papelProprio", true);
  TamanhoPapel = QPageSize(PapelMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  // FormProceda may be null, in which case Imagem stays a null pixmap and figura leaves the logo
  // out.
  if (FormProceda) Imagem = FormProceda->LogoEmpresa;
}

// Gives a null pixmap when there is no FormProceda or the file does not exist, and figura then
// draws nothing. The file is read again on each call.
QPixmap TFormaOficina::LogoMiniatura() {
  if (!FormProceda) return {};
  const QString arquivo = FormProceda->PastaPrograma() + QStringLiteral("/bmp/logorminiatura.bmp");
  return QFile::exists(arquivo) ? QPixmap(arquivo) : QPixmap();
}

// Starts from nothing on each run, so preparing the same form twice, for a preview and then for
// the printer, does not pile up bands or fields. Values that a caller put into Valores beforehand
// are lost here; texts for named controls have to come through Legenda instead.
int TFormaOficina::PrepararPaginas(QPainter& pintor) {
  // The form's own paper, whatever the printer's (the shared entries set it).
  TamanhoPapel = QPageSize(PapelMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  Layout = TLayoutRelatorio();
  Layout.Nome = objectName();
  Layout.Tamanho = 8;
  Valores.clear();
  // The key counter restarts together with the cleared values, so the keys begin again at _1
  // without meeting entries from an earlier run.
  m_contador = 0;
  // Dados points into the table owned by m_itens, so it has to be cleared when that table goes. A
  // form without item lines then keeps it null, while one with lines sets both again from Montar
  // through DefinirItens.
  m_itens.reset();
  Dados = nullptr;
  Montar();
  return TRelatorioLayout::PrepararPaginas(pintor);
}

// Turns the items into rows of text, one cell per name in campos and in the same order, which is
// how the table matches a cell to its column. valor does the formatting, so what the fields and
// rules read later is already printable text. No items gives a table without rows.
void TFormaOficina::DefinirItens(const std::vector<RI::Campos>& itens, const QStringList& campos,
                                 const std::function<QString(const RI::Campos&, const QString&)>& valor) {
  std::vector<QStringList> linhas;
  for (const RI::Campos& i : itens) {
    QStringList l;
    for (const QString& c : campos) l << valor(i, c);
    linhas.push_back(l);
  }
  m_itens = std::make_unique<TDadosTabelaRelatorio>(campos, linhas);
  // Dados is a plain pointer; m_itens keeps the ownership. Replacing the table destroys the old
  // one, so the pointer must be refreshed right after.
  Dados = m_itens.get();
}

void TFormaOficina::Margens(double topo, double inferior, double esquerda, double direita) {
  Layout.MargemTopo = mm(topo);
  Layout.MargemInferior = mm(inferior);
  Layout.MargemEsquerda = mm(esquerda);
  Layout.MargemDireita = mm(direita);
}

int TFormaOficina::LarguraUtil() const {
  return mm(PapelMm.width()) - Layout.MargemEsquerda - Layout.MargemDireita;
}

// The item lines as the item bands print them: numbers in the form's money
// and quantity texts.
QString TFormaOficina::ValorItem(const RI::Campos& i, const QString& campo) {
  // The money columns are parsed and written again through Dinheiro, so each reaches the page in
  // one format however it was stored. RegraDePreco depends on this, because it compares the
  // resulting texts.
  static const QStringList dinheiro{QStringLiteral("precovenda"), QStringLiteral("precounitario"), QStringLiteral("total"),
                                    QStringLiteral("desconto"), QStringLiteral("acrescimo")};
  if (dinheiro.contains(campo)) return RI::Dinheiro(RotinasNumero::TextoParaValor(i[campo]));
  if (campo == QLatin1String("qtde")) return RotinasNumero::TextoGeral(RotinasNumero::TextoParaValor(i[campo]));
  // Profit and its percentage are worked out from the whole item here rather than read from a
  // field of the same name.
  if (campo == QLatin1String("lucro")) return RI::LucroDaLinha(i);
  if (campo == QLatin1String("percentual")) return RI::PercentualLucroDaLinha(i);
  // An item without a detailed text falls back to its short description, so the description column
  // is not left blank merely because the longer text was not filled in.
  if (campo == QLatin1String("detalhada") && i[campo].isEmpty()) return i[QStringLiteral("descricao")];
  return i[campo];
}

// Builds the function run before an item line prints. It looks at the current row of the item
// table and, when the sale price reads the same as a formatted zero, hides the price and the
// total. It returns true on both paths, so the rest of the line is not affected. Forms that set
// RegraPreco to false keep their zeros.
std::function<bool(TBandaRelatorio&)> TFormaOficina::RegraDePreco() {
  return [this](TBandaRelatorio& banda) {
    if (!RegraPreco || !m_itens || m_itens->Valor(QStringLiteral("precovenda")) != RI::Dinheiro(0)) return true;
    // Fields are found by control name, so a form that builds its own detail band must name these
    // two exactly QrPrecoVenda and QrTotal or the rule will pass over them.
    for (TCampoRelatorio& c : banda.Campos)
      if (c.Nome == QLatin1String("QrPrecoVenda") || c.Nome == QLatin1String("QrTotal")) c.Visivel = false;
    return true;
  };
}

// One list serves the forms with item lines, so it holds columns that some of them do not place,
// such as lucro and percentual. A field can show only a column listed here, and ValorItem must
// know how to produce it.
const QStringList& TFormaOficina::CamposItens() {
  static const QStringList c{QStringLiteral("codigo"),     QStringLiteral("codigofornecedor"), QStringLiteral("detalhada"),
                             QStringLiteral("precovenda"), QStringLiteral("precounitario"),    QStringLiteral("qtde"),
                             QStringLiteral("desconto"),   QStringLiteral("acrescimo"),        QStringLiteral("total"),
                             QStringLiteral("unidade"),    QStringLiteral("lucro"),            QStringLiteral("percentual")};
  return c;
}

// ---------------------------------------------------------------------------
// The open note

TNotaA5LetterAberto::TNotaA5LetterAberto(QWidget* parent)
    : TFormaOficina(QStringLiteral("NotaA5LetterAberto"), QSizeF(215.9, 156.1), parent) {
  // Ruled lines to fill in by hand, made of underscores: three start with a caption and the other
  // four are 93 characters long. Montar takes the default height from the number of entries, so
  // these seven give 7 * 18 = 126 units.
  const QString regua(60, QLatin1Char('_'));
  QrDefeito = {QStringLiteral("Defeito Encontrado:") + regua, QString(93, QLatin1Char('_')),
               QStringLiteral("Solução:") + regua + QStringLiteral("_____"), QString(93, QLatin1Char('_')),
               QString(93, QLatin1Char('_')), QString(93, QLatin1Char('_')),
               QStringLiteral("Observação:") + regua + QStringLiteral("___")};
}

void TNotaA5LetterAberto::Montar() {
  Margens(1, 15, 4, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  // The same height is used for the band, for the memo and for the step down to the checklist, so
  // the three have to stay together. With the defaults and the checklist on, the band is 192 + 126
  // + 6 + 236 = 560 high; with neither part it is 192.
  const int alturaDefeito = Altura.value(QStringLiteral("QrDefeito"), 18 * int(QrDefeito.size()));
  const int checagem = Checagem ? 236 : 0;
  m.banda(TipoBandaRelatorio::Titulo, QStringLiteral("BandaCorpo"),
          192 + (QrDefeitoVisivel ? alturaDefeito + 6 : 0) + checagem);
  MontagemForma::BlocoOrdem o;
  o.Numero = QStringLiteral("Núm:");
  o.TamanhoNumero = 10;
  o.LogoMini = false;
  o.Versao = true;
  o.Defeito = QStringLiteral("Def. Reclamado:");
  o.Concluido = true;
  m.blocoOrdem(QString(), o);
  // The order block is 188 high, so what follows starts just under it. y moves down past the parts
  // that are switched on, and the checklist rises when the ruled lines are off.
  int y = 190;
  if (QrDefeitoVisivel) {
    m.memo(QStringLiteral("QrDefeito"), 0, y, W, alturaDefeito, QrDefeito.join(QLatin1Char('\n')), 10);
    y += alturaDefeito + 6;
  }
  if (Checagem) {
    // Damage marks and accessories in two frames, the fuel gauge to the left
    // and the car outlines below.
    m.moldura(QStringLiteral("FotoMedidor"), 0, y, 120, 100);
    m.rot(QString(), 4, y + 42, 112, QStringLiteral("Combustível"), 8, false, Qt::AlignHCenter);
    m.moldura(QStringLiteral("Sh1"), 126, y, 230, 100);
    const char* danos[] = {"(   ) Manchado", "(   ) Riscado", "(   ) Vidro Quebrado", "(   ) Amassado",
                           "(   ) _________________", "(   ) _________________", "(   ) _________________"};
    int i = 0;
    for (const char* t : danos) {
      // Marks fill columns of four from top to bottom: i / 4 gives the column and i % 4 the row.
      // The sixth mark (i = 5) lands at x 244 in the second row. The control names skip a number
      // after the fourth, running Lb1 to Lb4 and then Lb6 to Lb8, so that mark is Lb7.
      m.rot(QStringLiteral("Lb%1").arg(i < 4 ? i + 1 : i + 2), 132 + (i / 4) * 112, y + 6 + (i % 4) * 22, 108,
            QString::fromUtf8(t));
      ++i;
    }
    m.moldura(QStringLiteral("Sh2"), 362, y, W - 362, 100);
    const char* acessorios[] = {"(   ) Tapetes", "(   ) Extintor", "(   ) Isqueiro", "(   ) Triângulo",
                                "(   ) Toca  Fitas", "(   ) Chave de Rodas", "(   ) Macaco", "(   ) Estepe",
                                "(   ) _________________", "(   ) _________________", "(   ) _________________"};
    i = 0;
    for (const char* t : acessorios) {
      // Same filling by columns, with names that start after those of the damage marks and have a
      // gap of their own: Lb9 to Lb13, then Lb17 to Lb22. Inserting a text in the middle would
      // shift the names, and with them whatever is configured for those controls.
      m.rot(QStringLiteral("Lb%1").arg(i < 5 ? i + 9 : i + 12), 368 + (i / 4) * 130, y + 6 + (i % 4) * 22, 126,
            QString::fromUtf8(t));
      ++i;
    }
    y += 108;
    const int carros[][2] = {{124, 86}, {124, 86}, {194, 59}, {194, 59}};
    int x = 0;
    for (int c = 0; c < 4; ++c) {
      // The outlines stand on a common base line: y + 86 minus the height puts those 59 high 27
      // units lower than those 86 high. With a gap of 8 they start at 0, 132, 264 and 466.
      m.moldura(QStringLiteral("FotoCarro%1").arg(c + 1), x, y + 86 - carros[c][1], carros[c][0], carros[c][1]);
      x += carros[c][0] + 8;
    }
  }
  // The footer: the observation, the framed footer text and the strip.
  const int alturaMemo1 = Altura.value(QStringLiteral("QRMemo1"), 14 * RI::LinhasDoTexto(Legenda(QStringLiteral("QRMemo1"), {})));
  const int alturaMemo2 = Altura.value(QStringLiteral("QRMemo2"), 12 * RI::LinhasDoTexto(Legenda(QStringLiteral("QRMemo2"), {})));
  m.banda(TipoBandaRelatorio::RodapePagina, QStringLiteral("Rodape"), alturaMemo1 + 3 + alturaMemo2 + 7 + 60);
  m.memo(QStringLiteral("QRMemo1"), 0, 0, W, alturaMemo1, QString(), 7);
  const int yMemo2 = alturaMemo1 + 3;
  // Hiding ChieldMemo drops both the frame and the text, but their height stays in the band and in
  // the position of the strip, which therefore does not move.
  if (!Oculto.contains(QStringLiteral("ChieldMemo"))) {
    m.moldura(QStringLiteral("ShapeMemo"), 0, yMemo2, W, alturaMemo2 + 2);
    m.memo(QStringLiteral("QRMemo2"), 3, yMemo2 + 1, W - 6, alturaMemo2, QString(), 7);
  }
  const RI::TotaisNota totais = Totais;
  m.tira(yMemo2 + alturaMemo2 + 7, &totais, false, true);
}

// ---------------------------------------------------------------------------
// The raw-material note

TA5MateriaPrima::TA5MateriaPrima(QWidget* parent)
    : TFormaOficina(QStringLiteral("A5MateriaPrima"), QSizeF(215, 140), parent) {}

void TA5MateriaPrima::Montar() {
  Margens(1, 15, 5, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  // Whether the factory code is shown is decided once, from its heading, and used for the heading
  // and the item lines alike, so that the two cannot disagree.
  const bool fabrica = !Oculto.contains(QStringLiteral("LbFabrica"));
  m.banda(TipoBandaRelatorio::CabecalhoPagina, QStringLiteral("QRBand3"), 210);
  MontagemForma::BlocoOrdem o;
  o.Numero = QStringLiteral("Matéria Prima:");
  o.Previsao = false;
  o.Concluido = true;
  m.blocoOrdem(QString(), o);
  // Columns: code, factory code, description, cost, sale, profit %, qty,
  // discount, profit, total.
  const struct {
    const char *nome, *texto, *campo;
    int x, w;
    bool numero;
  } cols[] = {{"LbCodigo", "Código", "codigo", 0, 64, false},
              {"LbFabrica", "Cód Fábrica", "codigofornecedor", 64, 70, false},
              {"LbDescricao1", "Descrição", "detalhada", 134, 200, false},
              {"LbCusto", "R$ Custo", "precounitario", 334, 62, true},
              {"LbVenda", "R$ Venda", "precovenda", 396, 62, true},
              {"LbLucroPercentual", "Lucro %", "percentual", 458, 52, true},
              {"LbQtde", "Qtde", "qtde", 510, 44, true},
              {"LbDesconto", "% Desc.", "desconto", 554, 46, true},
              {"LbLucro", "Lucro R$", "lucro", 600, 70, true},
              {"LbTotal", "Total R$", "total", 670, W - 670, true}};
  m.linha(0, 190, W);
  for (const auto& c : cols) {
    if (!fabrica && QLatin1String(c.nome) == QLatin1String("LbFabrica")) continue;
    int x = c.x, w = c.w;
    // The description absorbs the 70 units of the missing factory code: from 64 with a width of
    // 270 it still ends at 334. The loop for the detail band repeats this shift and has to be
    // changed along with it.
    if (!fabrica && QLatin1String(c.nome) == QLatin1String("LbDescricao1")) x = 64, w += 70;
    m.rot(QString::fromLatin1(c.nome), x + 2, 192, w - 4, QString::fromUtf8(c.texto), 8, true,
          c.numero ? Qt::AlignRight : Qt::AlignLeft);
    if (x > 0) m.vertical(x, 190, 18);
  }
  m.linha(0, 208, W);
  DefinirItens(Doc.Itens, CamposItens(), &TFormaOficina::ValorItem);
  // This form has cost and profit columns that the shared itens does not know, so it fills its own
  // detail band from the same table as the heading. d must not be used after the footer band is
  // opened further down.
  TBandaRelatorio& d = m.banda(TipoBandaRelatorio::Detalhe, QStringLiteral("QRBand4"), 16);
  for (const auto& c : cols) {
    if (!fabrica && QLatin1String(c.campo) == QLatin1String("codigofornecedor")) continue;
    int x = c.x, w = c.w;
    if (!fabrica && QLatin1String(c.campo) == QLatin1String("detalhada")) x = 64, w += 70;
    TCampoRelatorio t = CampoRelatorio(QLatin1String(c.campo) == QLatin1String("detalhada") ? TipoCampoRelatorio::Memo
                                                                                          : TipoCampoRelatorio::Texto,
                                       x + 2, 0, w - 4, QString(), QString::fromLatin1(c.campo));
    t.Tamanho = 8;
    // Just the price and the total receive control names, because those are the two names
    // RegraDePreco looks for. The other fields carry their column's name.
    t.Nome = QLatin1String(c.campo) == QLatin1String("precovenda") ? QStringLiteral("QrPrecoVenda")
             : QLatin1String(c.campo) == QLatin1String("total")    ? QStringLiteral("QrTotal")
                                                                   : QString::fromLatin1(c.campo);
    if (c.numero) t.Alinhamento = Qt::AlignRight;
    d.Campos.push_back(t);
  }
  // The price rule: a line without a sale price shows neither it nor its total.
  d.AntesImprimir = RegraDePreco();
  const int alturaMemo1 = Altura.value(QStringLiteral("QRMemo1"), 40);
  m.banda(TipoBandaRelatorio::RodapePagina, QStringLiteral("Rodape"), alturaMemo1 + 3 + 7 + 60);
  m.moldura(QStringLiteral("MemoShape"), 0, 0, W, alturaMemo1 + 3);
  m.memo(QStringLiteral("QRMemo1"), 3, 1, W - 6, alturaMemo1, QString(), 7);
  const int y = alturaMemo1 + 10;
  m.rot(QString(), 0, y + 18, 40, QStringLiteral("Visto:"), 8, true);
  m.linha(42, y + 32, 180);
  const int xc = W - 500;
  m.moldura(QString(), xc, y, 500, 56);
  // Two columns of three boxes inside a frame 500 wide. A value starts 130 to the right of its
  // caption and is 110 wide, so the right column ends at 254 + 130 + 110 = 494. The amounts are
  // placed with an empty text and get theirs through Legenda, under the name in valor.
  const struct {
    const char *legenda, *valor;
    int x, y;
  } caixas[] = {{"Total Matéria Prima:", "MateriaPrima", 4, 3},
                {"% do Total da Nota:", "PercentualMateriaPrima", 4, 20},
                {"Lucro Total:", "LucroTotal", 4, 37},
                {"Total  da Nota R$ :", "Soma", 254, 3},
                {"Descontos R$ :", "Desconto", 254, 20},
                {"Total  a Pagar R$ :", "Liquido", 254, 37}};
  for (const auto& c : caixas) {
    m.rot(QString(), xc + c.x, y + c.y, 130, QString::fromUtf8(c.legenda), 9, true);
    m.rot(QString::fromLatin1(c.valor), xc + c.x + 130, y + c.y, 110, QString(), 9, true, Qt::AlignRight);
  }
}

// ---------------------------------------------------------------------------
// The two-copy notes

TNotaA5Dupla::TNotaA5Dupla(QWidget* parent, Modelo modelo)
    : TFormaOficina(modelo == Modelo::Linhas      ? QStringLiteral("NotaA5Dupla")
                    : modelo == Modelo::SemLinha  ? QStringLiteral("NotaA5DuplaSemLinha")
                    : modelo == Modelo::Produto   ? QStringLiteral("NotaA5DuplaProduto")
                                                  : QStringLiteral("NotaA5Dupla2"),
                    QSizeF(215.9, 279.4), parent),
      Tipo(modelo) {
  // These notes print zero prices as they are, without the rule that blanks them.
  RegraPreco = false;
}

// One method draws four models. Dupla2 has a single order block and returns early; the others draw
// two copies, after which SemLinha and Linhas return in turn and the product model runs to the
// end. Code added after one of those returns does not reach the models before it.
void TNotaA5Dupla::Montar() {
  Margens(1, 15, 5, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  const bool semLinha = Tipo == Modelo::SemLinha;
  MontagemForma::BlocoOrdem o;
  o.Descricao = !semLinha;
  // Ten ruled lines to fill by hand, blank lines between them.
  QStringList regua;
  // Ten lines plus ten blanks make 20 entries, and 16 units for each give a height of 320.
  for (int i = 0; i < 10; ++i) regua << QString(120, QLatin1Char('_')) << QString();
  const int alturaRegua = 16 * int(regua.size());
  const int alturaMemo1 = Altura.value(QStringLiteral("QRMemo1"), 14 * RI::LinhasDoTexto(Legenda(QStringLiteral("QRMemo1"), {})));
  const QString memo1 = Legenda(QStringLiteral("QRMemo1"), {});
  if (Tipo == Modelo::Dupla2) {
    o.Emissao = QStringLiteral("Emissão:");
    o.Previsao = false;
    o.Concluido = true;
    // This sum must cover the positions used below. The ruled lines start at 232 + 10 + 46 + 22 =
    // 310 plus the memo's height and take 320, ending at 630 plus the memo, while the band is 632
    // plus the memo.
    m.banda(TipoBandaRelatorio::Titulo, QStringLiteral("QRBand3"), 192 + 40 + alturaMemo1 + 60 + 20 + alturaRegua);
    m.moldura(QString(), 0, 0, W, 226);
    // The frame is drawn at full width first; then the offsets and a width 8 smaller inset the
    // order block by 4 units on each side. They are put back before the memo, since each building
    // block adds them to its position.
    m.topo = 4;
    m.esquerda = 4;
    m.largura = W - 8;
    m.blocoOrdem(QString(), o);
    m.rot(QString(), 0, 186, 80, QStringLiteral("Autorizado p:"));
    m.rot(QString(), 250, 186, 50, QStringLiteral("Situação:"));
    m.rot(QString(), 302, 186, 140, m.os("tiposervico"));
    m.rot(QString(), 446, 186, 120, QStringLiteral("Previsão de Conclusão:"));
    m.rot(QString(), 568, 186, W - 576, m.os("previsaoservico"));
    m.topo = m.esquerda = 0;
    m.largura = W;
    int y = 232;
    m.moldura(QString(), 0, y, W, alturaMemo1 + 4);
    m.memo(QStringLiteral("QRMemo1"), 3, y + 2, W - 6, alturaMemo1, memo1, 7);
    y += alturaMemo1 + 10;
    m.rot(QString(), 0, y, 140, QStringLiteral("De Acordo Cliente Ass:"), 8, true);
    m.linha(142, y + 14, 250);
    m.rot(QString(), 0, y + 22, 260, QStringLiteral("Data:  _____ / ______/ ___________"), 8, true);
    m.rot(QStringLiteral("QrNome1"), W - 460, y + 22, 320, QStringLiteral("Número:"), 9, true, Qt::AlignRight);
    m.rot(QString(), W - 136, y + 22, 136, m.os("numero"), 9, true);
    y += 46;
    m.cabecalhoItens(y, true);
    m.memo(QStringLiteral("QrDefeito"), 0, y + 22, W, alturaRegua, regua.join(QLatin1Char('\n')));
    m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand1"), 62);
    m.tira(2, nullptr, true, true);
    return;
  }
  // Two framed order blocks one under the other.
  const int bloco2 = 212;
  // The height is not known yet, so the band opens with zero. Each branch below sets it through
  // m.b, and has to do so before it opens another band, since b then points to the new one.
  m.banda(TipoBandaRelatorio::Titulo, QStringLiteral("QRBand3"), 0);
  // The copies are 212 apart. The frame is drawn at -4 from the shifted origin, so it starts at 0
  // and at 212. The second is 204 high instead of 196 to hold the extra row at 184, and ends at
  // 416, clear of what starts at 428.
  for (int copia = 0; copia < 2; ++copia) {
    const QString s = copia ? QStringLiteral("1") : QString();
    m.topo = copia * bloco2 + 4;
    m.esquerda = 0;
    m.moldura(QString(), 0, -4, W, copia ? 204 : 196);
    m.esquerda = 4;
    m.largura = W - 8;
    if (copia) {
      // The second copy prints the forecast in its extra row, so it is switched off inside the
      // block. The change to o remains after the call, which does no harm as this is the last
      // copy.
      o.Previsao = false;
      m.blocoOrdem(s, o);
      m.rot(QString(), 0, 184, 76, QStringLiteral("Autorizado p:"));
      m.rot(QString(), 200, 184, 50, QStringLiteral("Situação:"));
      m.rot(QString(), 252, 184, 120, m.os("tiposervico"));
      m.rot(QString(), 376, 184, 118, QStringLiteral("Previsão de Conclusão:"));
      m.rot(QString(), 496, 184, 100, m.os("previsaoservico"));
      m.rot(QString(), 600, 184, 56, QStringLiteral("Conclusão:"));
      m.rot(QString(), 658, 184, W - 666, m.os("conclusaoservico"));
    } else {
      m.blocoOrdem(s, o);
    }
  }
  m.topo = m.esquerda = 0;
  m.largura = W;
  int y = 2 * bloco2 + 4;
  if (semLinha) {
    // The text box has a minimum of 160 units, so a short or empty memo still gives a large frame;
    // a longer text makes it grow.
    const int alturaGrande = std::max(alturaMemo1, 160);
    m.moldura(QString(), 0, y, W, alturaGrande + 4);
    m.memo(QStringLiteral("QRMemo1"), 3, y + 2, W - 6, alturaGrande, memo1, 7);
    y += alturaGrande + 12;
    m.rot(QString(), 0, y, 400, QStringLiteral("De Acordo Cliente Ass.:_________________"), 11, true, Qt::AlignLeft, 20);
    m.b->Altura = y + 24;
    m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand1"), 60);
    m.figura(QStringLiteral("LogoMini"), 0, 4, 24, 16, LogoMiniatura());
    m.rot(QString(), 28, 4, 110, QStringLiteral("Gestão Empresarial"));
    m.rot(QString(), 0, 24, W, QStringLiteral("Equipamento Entregue em perfeita Ordem    Data: ____/_____/______"), 11,
          true, Qt::AlignLeft, 20);
    m.rot(QString(), 0, 42, 400, QStringLiteral("Cliente Ass.:_________________"), 11, true, Qt::AlignLeft, 18);
    return;
  }
  m.cabecalhoItens(y, true);
  y += 20;
  if (Tipo == Modelo::Linhas) {
    m.memo(QStringLiteral("QrDefeito"), 0, y + 2, W, alturaRegua, regua.join(QLatin1Char('\n')));
    y += alturaRegua + 6;
    m.moldura(QString(), 0, y, W, alturaMemo1 + 4);
    m.memo(QStringLiteral("QRMemo1"), 3, y + 2, W - 6, alturaMemo1, memo1, 9);
    m.b->Altura = y + alturaMemo1 + 8;
    m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand1"), 62);
    m.tira(2, nullptr, true, true);
    return;
  }
  // With products: the lines, then the footer memo and the strip.
  m.b->Altura = y;
  DefinirItens(Doc.Itens, CamposItens(), &TFormaOficina::ValorItem);
  m.itens(true, QStringLiteral("QRBand4"));
  m.banda(TipoBandaRelatorio::RodapePagina, QStringLiteral("Rodape"), alturaMemo1 + 6);
  m.memo(QStringLiteral("QRMemo1"), 0, 2, W, alturaMemo1, memo1, 7);
  m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand1"), 62);
  const RI::TotaisNota totais = Totais;
  m.tira(2, &totais, false, true);
}

// ---------------------------------------------------------------------------
// The warranty certificate

TPrintGarantia::TPrintGarantia(QWidget* parent)
    : TFormaOficina(QStringLiteral("PrintGarantia"), QSizeF(215.9, 279.4), parent) {
  RegraPreco = false;
}

void TPrintGarantia::Montar() {
  Margens(1, 15, 5, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  // The warranty's own customer block: the address with its reference.
  QString endereco, telefone;
  const RI::Campos& c = Doc.Cliente;
  // Without a customer record both texts stay empty. Joining the empty fields would otherwise
  // print bare commas, dashes and a slash.
  if (!c.Vazio()) {
    endereco = c[QStringLiteral("endereco")] + QLatin1Char(',') + c[QStringLiteral("referencia")] + QStringLiteral(" - ") +
               c[QStringLiteral("bairro")] + QStringLiteral(" - ") + c[QStringLiteral("cidade")];
    telefone = c[QStringLiteral("fonecomercial")] + QLatin1Char('/') + c[QStringLiteral("foneresidencial")];
  }
  const QString obs = Legenda(QStringLiteral("QrObs"), {});
  const int alturaObs = 12 * RI::LinhasDoTexto(obs);
  const int bloco = 176;
  m.banda(TipoBandaRelatorio::Titulo, QStringLiteral("QRBand3"), 0);
  for (int copia = 0; copia < 2; ++copia) {
    const QString s = copia ? QStringLiteral("1") : QString();
    // The observation stands between the two copies, so the second one starts below it. With three
    // lines of text alturaObs is 36 and the second copy begins at 176 + 36 + 16 = 228.
    m.topo = copia ? bloco + alturaObs + 16 : 0;
    const int xd = W - 214;
    m.rot(QStringLiteral("QrEmpresa") + s, 0, 0, xd - 10, Doc.NomeEmpresa, 12, true, Qt::AlignHCenter, 20)->Italico = true;
    m.rot(QStringLiteral("QrDados") + s, 0, 22, xd - 10, Doc.EnderecoEmpresa1, 8, false, Qt::AlignHCenter);
    m.rot(QString(), 0, 38, 40, QStringLiteral("FONE:"));
    m.rot(QStringLiteral("QrMensagem") + s, 42, 38, xd - 52, Doc.EnderecoEmpresa2, 8, false, Qt::AlignHCenter);
    m.rot(QStringLiteral("QrNome") + s, xd, 0, 214, QStringLiteral("Número:"), 9, true, Qt::AlignLeft, 18);
    m.rot(QString(), xd, 16, 214, m.os("numero"), 9, true, Qt::AlignLeft, 16);
    m.rot(QString(), xd, 32, 50, QStringLiteral("Data:"));
    m.rot(QString(), xd + 52, 32, 160, m.os("data"));
    m.rot(QString(), xd, 46, 50, QStringLiteral("Emissão:"));
    m.rot(QString(), xd + 52, 46, 160, Doc.DataDisplay);
    m.rot(QString(), 0, 60, 36, QStringLiteral("Nome:"));
    m.rot(QString(), 38, 60, 300, m.os("cliente"), 8, true);
    m.rot(QString(), 342, 60, 32, QStringLiteral("Fone:"));
    m.rot(QStringLiteral("QrTelefone") + s, 376, 60, 170, telefone);
    m.rot(QString(), 550, 60, 46, QStringLiteral("Contato:"));
    m.rot(QString(), 0, 76, 56, QStringLiteral("Endereço:"));
    m.rot(QStringLiteral("QrEndereco") + s, 58, 76, W - 58, endereco);
    m.rot(QStringLiteral("LbPlaca") + s, 0, 92, 186, QStringLiteral("Placa:"));
    m.rot(QStringLiteral("LbChassi") + s, 190, 92, 200, QStringLiteral("Chassi:"));
    m.rot(QStringLiteral("LbAno") + s, 394, 92, 130, QStringLiteral("Ano:"));
    m.rot(QStringLiteral("LbModelo") + s, 528, 92, W - 528, QStringLiteral("Modelo:"));
    m.rot(QStringLiteral("LbMarca") + s, 0, 108, 186, QStringLiteral("Marca:"));
    m.rot(QStringLiteral("LbCor") + s, 190, 108, 200, QStringLiteral("Cor:"));
    m.rot(QString(), 0, 124, 64, QStringLiteral("Funcionário:"));
    m.rot(QString(), 66, 124, 180, m.os("vendedor"));
    m.rot(QString(), 250, 124, 52, QStringLiteral("Previsão:"));
    m.rot(QString(), 304, 124, 130, m.os("previsaoservico"));
    m.rot(QString(), 440, 124, 58, QStringLiteral("Concluído:"));
    m.rot(QString(), 500, 124, 130, m.os("conclusaoservico"));
    const QString legenda = Legenda(QStringLiteral("LbDescricao") + s, QStringLiteral("Descrição:"));
    const int wl = std::min(MontagemForma::larguraTexto(legenda), 180);
    m.rot(QStringLiteral("LbDescricao") + s, 0, 140, wl, legenda);
    m.rot(QString(), wl + 5, 140, W - wl - 5, Doc.Veiculo[QStringLiteral("descricao")]);
    m.rot(QString(), 0, 156, 100, QStringLiteral("Defeito Reclamado:"));
    m.rot(QString(), 102, 156, W - 102, m.os("defeitoreclamado"));
    // The observation belongs to the first copy only. The height set after the loop counts it
    // once: for the same three lines, 2 * 176 + 36 + 20 = 408, and the last row of the second copy
    // sits at 228 + 156 = 384.
    if (!copia) m.memo(QStringLiteral("QrObs"), 0, 176, W, alturaObs, obs, 7);
  }
  m.b->Altura = 2 * bloco + alturaObs + 20;
  m.topo = 0;
  m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand1"), 22);
  // The captions are fixed here and the fields unnamed, so they cannot be reworded or hidden as in
  // cabecalhoItens. The positions repeat those of itens with the factory code, which prints the
  // lines under them.
  const struct {
    const char* t;
    int x, w;
  } cols[] = {{"Código", 0, 70},  {"Cód Fábrica", 70, 80}, {"Descrição", 150, 280}, {"Preço Unitário", 430, 90},
              {"Qtde", 520, 50}, {"% Desc.", 570, 50},    {"% Acrés", 620, 50},     {"Valor Pagar", 670, W - 670}};
  m.linha(0, 0, W);
  for (const auto& col : cols) {
    m.rot(QString(), col.x + 2, 2, col.w - 4, QString::fromUtf8(col.t), 8, true);
    if (col.x > 0) m.vertical(col.x, 0, 18);
  }
  m.linha(0, 18, W);
  DefinirItens(Doc.Itens, CamposItens(), &TFormaOficina::ValorItem);
  m.itens(true, QStringLiteral("QRBand4"));
  // The closing text uses the first observation as its fallback, so a form configured with one
  // text repeats it here. The summary band's height is then taken from whichever text is used.
  const QString obs1 = Legenda(QStringLiteral("QrObs1"), obs);
  const int alturaObs1 = 12 * RI::LinhasDoTexto(obs1);
  const QString observacao = m.os("observacao");
  m.banda(TipoBandaRelatorio::Sumario, QStringLiteral("QRBand1"), alturaObs1 + 14 * RI::LinhasDoTexto(observacao) + 8);
  m.memo(QStringLiteral("QrObs1"), 0, 4, W, alturaObs1, obs1, 7);
  m.memo(QString(), 0, alturaObs1 + 6, W, 14 * RI::LinhasDoTexto(observacao), observacao, 8);
  m.banda(TipoBandaRelatorio::Filha, QStringLiteral("ChildBand3"), 62);
  RI::TotaisNota totais;
  totais.LegendaTotalNota = false;
  // The discount and the total come straight from the document's own fields instead of Totais.
  // This form prints two rows rather than three, so tira gets no totals and the amounts are
  // written below at their own spacing.
  totais.Desconto = RI::Dinheiro(Doc.Numero(QStringLiteral("descontototal")));
  totais.Liquido = RI::Dinheiro(Doc.Numero(QStringLiteral("total")));
  m.tira(2, nullptr, false, true);
  const int xc = W - 330;
  m.moldura(QString(), xc, 2, 330, 56);
  m.rot(QString(), xc + 6, 14, 170, QStringLiteral("Descontos"), 9, true);
  m.rot(QString(), xc + 180, 14, 144, totais.Desconto, 9, true, Qt::AlignRight);
  m.rot(QString(), xc + 6, 31, 170, QStringLiteral("Total  a Pagar :"), 9, true);
  m.rot(QString(), xc + 180, 31, 144, totais.Liquido, 9, true, Qt::AlignRight);
}

// ---------------------------------------------------------------------------
// The warranty service order with its stub

TPrintCce::TPrintCce(QWidget* parent) : TFormaOficina(QStringLiteral("PrintCce"), QSizeF(215.9, 279.4), parent) {
  RegraPreco = false;
}

void TPrintCce::Montar() {
  Margens(1, 15, 5, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  const RI::Campos& c = Doc.Cliente;
  const bool achado = !c.Vazio();
  // Gives an empty text when the order has no customer record. The joined fields further down test
  // achado as well, so that their separators are not printed alone.
  const auto cli = [&](const char* campo) { return achado ? c[QString::fromLatin1(campo)] : QString(); };
  m.banda(TipoBandaRelatorio::Titulo, QStringLiteral("QRBand3"), 900);
  // Draws the heading once for the order and again for the stub, from a given y.
  const auto cabeca = [&](int y) {
    m.moldura(QString(), 0, y, 120, 60);
    m.rot(QString(), 130, y + 6, W - 330, QStringLiteral("ORDEM DE SERVIÇO"), 12, true, Qt::AlignHCenter, 20);
    m.rot(QString(), 130, y + 30, W - 330, QStringLiteral("NA GARANTIA"), 12, true, Qt::AlignHCenter, 20);
    m.rot(QString(), W - 200, y + 12, 200, m.os("numero"), 18, true, Qt::AlignRight, 32);
  };
  // A frame's caption written down one bold letter a line.
  const auto vertical = [&](const QString& titulo, int y) {
    QStringList letras;
    for (const QChar ch : titulo) letras << QString(ch) << QString();
    m.memo(QString(), 4, y, 18, 12 * int(letras.size()), letras.join(QLatin1Char('\n')), 8, true);
  };
  cabeca(0);
  int y = 70;
  m.moldura(QString(), 0, y, W, 200);
  vertical(QStringLiteral("CLIENTE"), y + 6);
  const struct {
    const char *rotulo, *nome;
    QString valor;
    int x, yy, w;
  } campos[] = {{"Nome:", "", m.os("cliente"), 30, 6, 500},
                {"End.:", "QrEndereco", achado ? cli("endereco") + QLatin1Char(',') + cli("referencia") : QString(), 30, 28, 500},
                {"Bairro:", "QrBairro", cli("bairro"), 30, 50, 300},
                {"Cep:", "QrCep", cli("cep"), 400, 50, 150},
                {"Cidade:", "QrCidade", cli("cidade"), 30, 72, 300},
                {"UF:", "QrUf", cli("uf"), 400, 72, 80},
                {"Fone:", "QrTelefone", achado ? cli("fonecomercial") + QLatin1Char('/') + cli("foneresidencial") : QString(),
                 30, 94, 300}};
  for (const auto& cp : campos) {
    // The label is measured at its printed size of 12 and the value starts 2 units after it, so
    // captions of different lengths need no fixed columns. What remains of the field's width goes
    // to the value.
    const int wr = MontagemForma::larguraTexto(QString::fromUtf8(cp.rotulo), 12);
    m.rot(QString(), cp.x, y + cp.yy, wr, QString::fromUtf8(cp.rotulo), 12, false, Qt::AlignLeft, 20);
    m.rot(QString::fromLatin1(cp.nome), cp.x + wr + 2, y + cp.yy, cp.w - wr, cp.valor, 12, false, Qt::AlignLeft, 20);
  }
  m.rot(QStringLiteral("LbCor"), 400, y + 94, W - 400, QStringLiteral("Cor:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 30, y + 122, 200, QStringLiteral("Defeito Reclamado:"), 10, true, Qt::AlignLeft, 18);
  m.memo(QString(), 30, y + 140, W - 40, 54, m.os("defeitoreclamado"), 10);
  y += 210;
  m.moldura(QString(), 0, y, W, 300);
  vertical(QStringLiteral("APARELHO"), y + 6);
  m.rot(QStringLiteral("LbModelo"), 30, y + 6, 360, QStringLiteral("Modelo:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QStringLiteral("LbPlaca"), 400, y + 6, W - 410, QStringLiteral("Placa:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QStringLiteral("LbChassi"), 30, y + 28, 360, QStringLiteral("Chassi:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 30, y + 50, 110, QStringLiteral("Data Entrada:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 142, y + 50, 220, m.os("previsaoservico"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 400, y + 50, 100, QStringLiteral("Data Saída:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 502, y + 50, W - 512, m.os("conclusaoservico"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 30, y + 80, W - 40, QStringLiteral("PEÇAS TROCADAS / DEFEITOS CONSTATADOS"), 12, true, Qt::AlignLeft, 20);
  m.memo(QString(), 30, y + 104, W - 40, 120, m.os("observacao"), 10);
  m.memo(QString(), 30, y + 230, W - 40, 30,
         QStringLiteral("Declaro haver utilizado o serviço de Ass. Técnica e que o produto foi devolvido em perfeito "
                        "estado de funcionamento e testado antes da assinatura desta."));
  m.rot(QString(), 30, y + 272, 180, QStringLiteral("Data:  _____/ ______/ ____"));
  m.rot(QString(), 214, y + 272, 260, QStringLiteral("Ass.:______________________________________"));
  m.rot(QString(), 478, y + 272, W - 488, QStringLiteral("RG.:______________________________________"));
  // A double rule separates the order from the stub, which repeats the number, the dates and the
  // observation from the same document. The stub's Modelo and Placa captions carry the suffix 1,
  // so they are configured separately from those above.
  y += 312;
  m.linha(0, y, W);
  m.linha(0, y + 4, W);
  y += 12;
  cabeca(y);
  y += 70;
  m.rot(QStringLiteral("LbModelo1"), 0, y, 360, QStringLiteral("Modelo:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QStringLiteral("LbPlaca1"), 400, y, W - 400, QStringLiteral("Placa:"), 12, false, Qt::AlignLeft, 20);
  m.rot(QString(), 0, y + 26, W, QStringLiteral("PEÇAS TROCADAS / DEFEITOS CONSTATADOS"), 12, true, Qt::AlignLeft, 20);
  m.memo(QString(), 0, y + 48, W, 60, m.os("observacao"), 10);
  m.rot(QString(), 0, y + 112, 90, QStringLiteral("Data Entrada:"), 10);
  m.rot(QString(), 92, y + 112, 200, m.os("previsaoservico"), 10);
  m.rot(QString(), 400, y + 112, 80, QStringLiteral("Data Saída:"), 10);
  m.rot(QString(), 482, y + 112, W - 482, m.os("conclusaoservico"), 10);
  m.rot(QString(), 0, y + 140, 360, QStringLiteral("Ass. Oficina:_____________________________"));
  m.rot(QString(), 400, y + 140, W - 400, QStringLiteral("Ass. Consumidor:_____________________________"));
  // The band opened with a provisional 900 and is now cut to what was used: y has reached 674 by
  // way of 70, 280, 592 and 604, which gives 834.
  m.b->Altura = y + 160;
}

// ---------------------------------------------------------------------------
// The A4 note of a concluded service

TNotaSimplesA4Oficina::TNotaSimplesA4Oficina(QWidget* parent)
    : TFormaOficina(QStringLiteral("NotaSimplesA4Oficina"), QSizeF(210, 297), parent) {
  setWindowTitle(QStringLiteral("Impressão"));
}

void TNotaSimplesA4Oficina::Montar() {
  Margens(5, 10, 5, 5);
  MontagemForma m{*this, LarguraUtil()};
  const int W = m.largura;
  const bool fabrica = !Oculto.contains(QStringLiteral("LbFabrica"));
  m.banda(TipoBandaRelatorio::CabecalhoPagina, QStringLiteral("Cabecalho"), 214);
  m.figura(QStringLiteral("Imagem"), 0, 0, 110, 52, Imagem);
  const int xd = W - 214;
  m.rot(QStringLiteral("EmpresaVenda"), 116, 0, xd - 126, EmpresaVenda, 12, true, Qt::AlignHCenter, 20);
  m.rot(QStringLiteral("QrDados"), 116, 22, xd - 126, QrDados, 8, false, Qt::AlignHCenter);
  m.rot(QStringLiteral("QrMensagem"), 116, 38, xd - 126, QrMensagem, 8, false, Qt::AlignHCenter);
  m.rot(QStringLiteral("QrNome"), xd, 0, 214, QStringLiteral("Número:"), 9, true, Qt::AlignHCenter);
  m.rot(QString(), xd, 16, 214, m.os("numero"), 9, true, Qt::AlignHCenter);
  m.rot(QString(), xd, 34, 50, QStringLiteral("Data:"));
  m.rot(QString(), xd + 52, 34, 160, m.os("data"));
  m.rot(QString(), xd, 50, 50, QStringLiteral("Emissão:"));
  m.rot(QString(), xd + 52, 50, 160, Doc.DataDisplay);
  m.rot(QString(), xd, 66, 50, QStringLiteral("Versão:"));
  m.rot(QStringLiteral("QrVersao"), xd + 52, 66, 70, QCoreApplication::applicationVersion());
  // The field has no name, so rot cannot return null here and its type can be changed directly.
  m.rot(QString(), xd + 124, 66, 90, QStringLiteral("Página: [Pagina]/[TotalPaginas]"))->Tipo = TipoCampoRelatorio::Sistema;
  // The customer block, before the report prints.
  const RI::Campos& c = Doc.Cliente;
  // The address, phones and contact are taken from the customer record only when its fantasia
  // equals the name on the order. If the names differ, those fields stay blank instead of showing
  // another customer's details. RazaoSocial swaps in the record's nome under the same condition.
  const bool mesmo = !c.Vazio() && m.os("cliente") == c[QStringLiteral("fantasia")];
  QString cliente = c[QStringLiteral("fantasia")], endereco, telefone, contato;
  if (cliente.isEmpty()) cliente = m.os("cliente");
  if (mesmo) {
    if (RazaoSocial) cliente = c[QStringLiteral("nome")];
    endereco = c[QStringLiteral("endereco")] + QStringLiteral(" - ") + c[QStringLiteral("bairro")] + QStringLiteral(" - ") +
               c[QStringLiteral("cidade")];
    telefone = c[QStringLiteral("fonecomercial")] + QLatin1Char('/') + c[QStringLiteral("foneresidencial")];
    contato = c[QStringLiteral("apelido")];
  }
  // An order without a customer record still shows the CPF caption, with no number after it. With
  // a record, DocumentoDoCliente supplies both the caption and the number.
  const RI::NumeroFiscal fiscal = c.Vazio() ? RI::NumeroFiscal{QStringLiteral("CPF:"), QString()}
                                               : RI::DocumentoDoCliente(c);
  m.rot(QString(), 0, 86, 36, QStringLiteral("Nome:"));
  m.rot(QStringLiteral("QrCliente"), 38, 86, 360, cliente, 8, true);
  m.rot(QStringLiteral("LbTelefone"), 402, 86, 36, QStringLiteral("Fone.:"));
  m.rot(QStringLiteral("QrTelefone"), 440, 86, W - 440, telefone);
  m.rot(QStringLiteral("LbEndereco"), 0, 102, 56, QStringLiteral("Endereço:"));
  m.rot(QStringLiteral("QrEnderecoX"), 58, 102, 440, endereco);
  m.rot(QStringLiteral("LbCpf"), 502, 102, 36, fiscal.Rotulo);
  m.rot(QStringLiteral("QrCpf"), 540, 102, W - 540, fiscal.Numero);
  m.rot(QString(), 0, 118, 46, QStringLiteral("Contato:"));
  m.rot(QStringLiteral("QrContato"), 48, 118, 300, contato);
  m.rot(QStringLiteral("LbPlaca"), 0, 134, 186, QStringLiteral("Placa"));
  m.rot(QStringLiteral("LbModelo"), 190, 134, 200, QStringLiteral("Modelo"));
  m.rot(QStringLiteral("LbAno"), 394, 134, 130, QStringLiteral("Ano:"));
  m.rot(QStringLiteral("LbCor"), 528, 134, W - 528, QStringLiteral("Cor"));
  const QString legenda = Legenda(QStringLiteral("LbDescricao"), QStringLiteral("Descrição"));
  const int wl = std::min(MontagemForma::larguraTexto(legenda), 180);
  m.rot(QStringLiteral("LbDescricao"), 0, 150, wl, legenda);
  if (!Oculto.contains(QStringLiteral("QrDescri")))
    m.memo(QStringLiteral("QrDescri"), wl + 5, 150, W - wl - 5, 16, Doc.Veiculo[QStringLiteral("descricao")]);
  m.rot(QString(), 0, 170, 100, QStringLiteral("Defeito Reclamado"));
  m.rot(QString(), 102, 170, W - 102, m.os("defeitoreclamado"));
  m.rot(QString(), 0, 186, 64, QStringLiteral("Funcionário:"));
  m.rot(QString(), 66, 186, 180, m.os("vendedor"));
  m.rot(QString(), 250, 186, 52, QStringLiteral("Previsão:"));
  m.rot(QString(), 304, 186, 130, m.os("previsaoservico"));
  m.rot(QString(), 440, 186, 58, QStringLiteral("Concluído:"));
  m.rot(QString(), 500, 186, 130, m.os("conclusaoservico"));
  // Item heading: code, supplier code, description, price, unit, qty,
  // discount, surcharge, to pay.
  const struct {
    const char *nome, *texto, *campo;
    int x, w;
    bool numero;
  } cols[] = {{"LbCodigo", "Código", "codigo", 0, 70, false},
              {"LbFabrica", "Código Forn", "codigofornecedor", 70, 80, false},
              {"LbDescricao1", "Descrição", "detalhada", 150, 250, false},
              {"QrLbPrecoUnitario", "Preçoo Unitário", "precovenda", 400, 84, true},
              {"LbUnidade", "UN", "unidade", 484, 30, false},
              {"LbQtde", "Qtde", "qtde", 514, 50, true},
              {"QrLbDesc", "% Des", "desconto", 564, 50, true},
              {"QrLbAcres", "% Acré", "acrescimo", 614, 50, true},
              {"QrLbTotal", "Pagar R$", "total", 664, W - 664, true}};
  // Heading and item lines take their place from this one function, so they shift together.
  // Without the supplier code the description goes to 70 with a width of 330 and still ends at
  // 400.
  const auto lugar = [&](const auto& col, int& x, int& w) {
    x = col.x, w = col.w;
    if (!fabrica && QLatin1String(col.campo) == QLatin1String("detalhada")) x = 70, w += 80;
  };
  m.linha(0, 204, W);
  for (const auto& col : cols) {
    if (!fabrica && QLatin1String(col.nome) == QLatin1String("LbFabrica")) continue;
    int x, w;
    lugar(col, x, w);
    m.rot(QString::fromLatin1(col.nome), x + 2, 206, w - 4, QString::fromUtf8(col.texto), 8, true,
          col.numero ? Qt::AlignRight : Qt::AlignLeft);
    if (x > 0) m.vertical(x, 204, 18);
  }
  // The band opened with 214, but the heading's lower rule is at 222, so the height is raised here
  // while b still points to this band.
  m.b->Altura = 224;
  m.linha(0, 222, W);
  DefinirItens(Doc.Itens, CamposItens(), &TFormaOficina::ValorItem);
  TBandaRelatorio& d = m.banda(TipoBandaRelatorio::Detalhe, QStringLiteral("QRBand4"), 16);
  // Maps an item column to the control name used by Oculto and by RegraDePreco. Columns not
  // listed, such as codigo, unidade and qtde, keep their own name as the control name.
  static const QHash<QString, QString> nomes{{QStringLiteral("codigofornecedor"), QStringLiteral("QrCodigoFabrica")},
                                             {QStringLiteral("detalhada"), QStringLiteral("QrDescricao")},
                                             {QStringLiteral("precovenda"), QStringLiteral("QrPrecoVenda")},
                                             {QStringLiteral("desconto"), QStringLiteral("QrDesconto")},
                                             {QStringLiteral("acrescimo"), QStringLiteral("QrAcrescimo")},
                                             {QStringLiteral("total"), QStringLiteral("QrTotal")}};
  for (const auto& col : cols) {
    const QString campo = QString::fromLatin1(col.campo);
    const QString nome = nomes.value(campo, campo);
    // Hiding a detail control removes its values and leaves the heading, which goes by another
    // name (QrDesconto against QrLbDesc). The supplier code is the exception: hiding its heading
    // removes the column from both.
    if (Oculto.contains(nome) || (!fabrica && campo == QLatin1String("codigofornecedor"))) continue;
    int x, w;
    lugar(col, x, w);
    TCampoRelatorio t = CampoRelatorio(campo == QLatin1String("detalhada") ? TipoCampoRelatorio::Memo
                                                                          : TipoCampoRelatorio::Texto,
                                       x + 2, 0, w - 4, QString(), campo);
    t.Nome = nome;
    t.Tamanho = 8;
    if (col.numero) t.Alinhamento = Qt::AlignRight;
    d.Campos.push_back(t);
  }
  d.AntesImprimir = RegraDePreco();
  // Footers: the observation and payments, the footer text, the totals.
  const QString memo1 = Legenda(QStringLiteral("QrMemo1"), {}), memo2 = Legenda(QStringLiteral("QrMemo2"), {});
  const int h1 = 12 * RI::LinhasDoTexto(memo1), h2 = 12 * RI::LinhasDoTexto(memo2);
  const bool band2 = !memo1.isEmpty(), chield = !Oculto.contains(QStringLiteral("ChieldMemo"));
  // 76 units are for the signatures and totals, and each text box adds its height plus 8. With two
  // and three lines of text that is 76 + 32 + 44 = 152. y below advances by the same amounts, so
  // the two calculations must change together.
  int total = 76;
  if (band2) total += h1 + 8;
  if (chield) total += h2 + 8;
  m.banda(TipoBandaRelatorio::RodapePagina, QStringLiteral("Band2"), total);
  int y = 0;
  if (band2) {
    m.moldura(QString(), 0, y, W, h1 + 4);
    m.memo(QStringLiteral("QrMemo1"), 3, y + 2, W - 6, h1, memo1, 7);
    y += h1 + 8;
  }
  if (chield) {
    m.moldura(QString(), 0, y, W, h2 + 4);
    m.memo(QStringLiteral("QrMemo2"), 3, y + 2, W - 6, h2, memo2, 7);
    y += h2 + 8;
  }
  // With neither box there would be nothing between the items and the footer, so a plain rule
  // closes the table.
  if (!band2 && !chield) m.linha(0, y, W);
  m.figura(QStringLiteral("LogoMini"), 0, y + 4, 24, 16, LogoMiniatura());
  m.rot(QString(), 28, y + 4, 110, QStringLiteral("Gestão Empresarial"));
  m.rot(QString(), 0, y + 26, 50, QStringLiteral("Técnico:"), 8, true);
  m.linha(50, y + 40, 150);
  m.rot(QString(), 0, y + 48, 50, QStringLiteral("Cliente:"), 8, true);
  m.linha(50, y + 62, 150);
  m.rot(QStringLiteral("QrLbServico"), 210, y + 8, 80, QStringLiteral("Serviços R$:"), 9, true);
  // Placed with an empty text: the sum arrives through Legenda under this control name, as it does
  // for the products below.
  m.rot(QStringLiteral("SomaServicos"), 290, y + 8, 100, QString(), 9, true, Qt::AlignRight);
  m.rot(QStringLiteral("QrLbProduto"), 210, y + 26, 80, QStringLiteral("Produtos R$:"), 9, true);
  m.rot(QStringLiteral("SomaProdutos"), 290, y + 26, 100, QString(), 9, true, Qt::AlignRight);
  const int xc = W - 330;
  const struct {
    const char *legenda, *valor, *padrao;
    bool mostrar;
    QString texto;
  } linhas[] = {{"QrTotalNota", "Soma", "Total  da Nota R$ :", Totais.LegendaTotalNota, Totais.Soma},
                {"QrOutrosDescontos", "Desconto", "Outros Desc. R$ :", Totais.LegendaOutrosDescontos, Totais.Desconto},
                {"QrTotalPagar", "Liquido", "Total  a Pagar R$ :", Totais.LegendaTotalPagar, Totais.Liquido}};
  int yy = y + 8;
  // Works like the totals in tira, with this form's captions and rows 18 apart. A missing caption
  // or amount leaves its row blank and does not pull the following rows up.
  for (const auto& l : linhas) {
    if (l.mostrar) m.rot(QString::fromLatin1(l.legenda), xc + 6, yy, 170, QString::fromUtf8(l.padrao), 9, true);
    if (!l.texto.isEmpty()) m.rot(QString::fromLatin1(l.valor), xc + 180, yy, 144, l.texto, 9, true, Qt::AlignRight);
    yy += 18;
  }
}

// ---------------------------------------------------------------------------
// The two-sided technical order

namespace {

// One class draws both sides of the sheet, chosen by m_frente. It reads the owner's fields when
// Montar runs, not when it is created, so they can be filled in at any time before the pages are
// prepared. It holds the owner by reference and therefore must not outlive it.
class TPaginaFrenteVerso : public TFormaOficina {
public:
  TPaginaFrenteVerso(TOsFrenteVerso& dono, bool frente)
      : TFormaOficina(frente ? QStringLiteral("PrFrente") : QStringLiteral("PrVerso"), QSizeF(210, 297)),
        m_dono(dono), m_frente(frente) {
    RegraPreco = false;
  }

protected:
  void Montar() override {
    Margens(5, 5, 5, 5);
    MontagemForma m{*this, LarguraUtil()};
    const int W = m.largura;
    // The whole side sits in one page heading band and has no item lines. A4 with margins of 5
    // leaves 1123 - 38 = 1085 units of height, so 1000 fits. The front's last row is at 984, which
    // leaves almost no room: one more row of cells would overrun the band.
    m.banda(TipoBandaRelatorio::CabecalhoPagina, QStringLiteral("Cabecalho"), 1000);
    m.figura(m_frente ? QStringLiteral("ImagemFrente") : QStringLiteral("ImagemVerso"), 0, 0, W, 80,
             m_frente ? m_dono.ImagemFrente : m_dono.ImagemVerso);
    int y = 86;
    // A cell: its small caption in the top left corner, the value under it.
    const auto celula = [&](int x, int yy, int w, const QString& legenda, const QString& valor) {
      m.moldura(QString(), x, yy, w, 30);
      m.rot(QString(), x + 2, yy + 1, w - 4, legenda, 6, false, Qt::AlignLeft, 10);
      m.rot(QString(), x + 4, yy + 12, w - 8, valor, 8);
    };
    const auto titulo = [&](int yy, const QString& t) {
      m.rot(QString(), 0, yy, W, t, 9, true, Qt::AlignHCenter, 18);
    };
    // Draws n rules 20 apart in a frame 20 * n + 4 high. Callers add that height themselves: 184
    // for nine rules, 124 for six, 164 for eight. Changing n in a call means changing the step
    // after it too.
    const auto regua = [&](int yy, int n) {
      for (int i = 0; i < n; ++i) m.linha(0, yy + 20 * (i + 1), W);
      m.moldura(QString(), 0, yy, W, 20 * n + 4);
    };
    const RI::Campos& c = m_dono.Cliente;
    if (m_frente) {
      // The row is split into quarters by integer division, and the last cell takes W - 3 * h
      // instead of h, so the right edge stays flush when the width does not divide evenly.
      const int h = W / 4;
      celula(0, y, 3 * h, QStringLiteral("CLIENTE:"), m_dono.QrNomeCliente);
      celula(3 * h, y, W - 3 * h, QStringLiteral("NÚMERO:"), m_dono.QrNumero);
      y += 30;
      celula(0, y, 3 * h, QStringLiteral("Endereço:"), c[QStringLiteral("endereco")]);
      celula(3 * h, y, W - 3 * h, QStringLiteral("Data:"), m_dono.QrData);
      y += 30;
      celula(0, y, 2 * h, QStringLiteral("BAIRRO:"), c[QStringLiteral("bairro")]);
      celula(2 * h, y, h, QStringLiteral("CEP:"), c[QStringLiteral("cep")]);
      celula(3 * h, y, W - 3 * h, QStringLiteral("CIDADE/ESTADO:"), m_dono.QrCidadeEstado);
      y += 30;
      celula(0, y, h, QStringLiteral("FONE:"), c[QStringLiteral("fonecomercial")]);
      celula(h, y, h, QStringLiteral("FAX:"), c[QStringLiteral("fax")]);
      celula(2 * h, y, h, QStringLiteral("CNPJ:"), m_dono.QrCNPJ);
      celula(3 * h, y, W - 3 * h, QStringLiteral("Insc.Est.:"), c[QStringLiteral("inscricaoestadual")]);
      y += 30;
      celula(0, y, 2 * h, QStringLiteral("CONTATO:"), QString());
      celula(2 * h, y, W - 2 * h, QStringLiteral("HORAS TOTAIS:"), QString());
      y += 30;
      celula(0, y, h, QStringLiteral("EQUIPAMENTO:"), m_dono.QrEquipamento);
      celula(h, y, h, QStringLiteral("MODELO:"), m_dono.QrModelo);
      celula(2 * h, y, h, QStringLiteral("N.SÉRIE:"), m_dono.QrSerie);
      celula(3 * h, y, W - 3 * h, QStringLiteral("N. DO ELEMENTO:"), QString());
      y += 30;
      celula(0, y, h, QStringLiteral("N. DO MOTOR:"), QString());
      celula(h, y, h, QStringLiteral("TENSÃO:"), QString());
      celula(2 * h, y, W - 2 * h, QStringLiteral("SOLICITAÇÃO DE:"), m_dono.QrDefeitoReclamado);
      y += 30;
      celula(0, y, 2 * h, QStringLiteral("N.DE PATRIMÔNIO:"), QString());
      celula(2 * h, y, W - 2 * h, QStringLiteral("TÉCNICO(S):"), QString());
      y += 36;
      titulo(y, QStringLiteral("SERVIÇO EXECUTADO"));
      regua(y + 18, 9);
      y += 18 + 184 + 8;
      titulo(y, QStringLiteral("DESLOCAMENTO / DESPESAS"));
      y += 18;
      const char* cabeca[] = {"QT", "VALOR", "TOTAL", "DATA"};
      for (int i = 0; i < 4; ++i) m.rot(QString(), 330 + i * ((W - 330) / 4), y, (W - 330) / 4, QString::fromLatin1(cabeca[i]), 7, true);
      y += 14;
      const char* linhas[] = {"HORAS VIAJADAS", "KM PERCORRIDO", "HOSPEDAGEM (+ TAXA ADMINISTRATIVA DE 20%)",
                              "REFEIÇÃO (+ TAXA ADMINISTRATIVA DE 20%)", "PASSAGEM (+ TAXA ADMINISTRATIVA DE 20%)",
                              "BALSA (+ TAXA ADMINISTRATIVA DE 20%)", "TAXI (+ TAXA ADMINISTRATIVA DE 20%)",
                              "OUTRAS (+ TAXA ADMINISTRATIVA DE 20%)"};
      for (const char* l : linhas) {
        m.rot(QString(), 2, y + 1, 326, QString::fromUtf8(l), 7);
        m.linha(0, y + 15, W);
        y += 16;
      }
      m.rot(QString(), 2, y + 1, 200, QStringLiteral("1. SUB-TOTAL"), 8, true);
      y += 24;
      titulo(y, QStringLiteral("HORAS TRABALHADAS"));
      y += 18;
      const char* colunas[][2] = {{"DATA DO", "SERVIÇO"}, {"INICIO", "Hs / Min"}, {"FIM", "Hs / Min"},
                                  {"INICIO", "Hs / Min"}, {"FIM", "Hs / Min"},    {"TOTAL", "HORAS"},
                                  {"VALOR POR", "HORAS"}, {"TOTAIS", ""}};
      const int wc = W / 8;
      for (int i = 0; i < 8; ++i) {
        m.rot(QString(), i * wc + 2, y, wc - 4, QString::fromUtf8(colunas[i][0]), 7, true);
        m.rot(QString(), i * wc + 2, y + 11, wc - 4, QString::fromUtf8(colunas[i][1]), 7);
      }
      y += 24;
      regua(y, 5);
      y += 108;
      m.rot(QString(), 2, y, 200, QStringLiteral("2. SUB-TOTAL"), 8, true);
      m.rot(QString(), 2, y + 16, 200, QStringLiteral("TOTAL GLOBAL (1+2)"), 8, true);
      y += 40;
      m.rot(QString(), 0, y, W,
            QStringLiteral("Autorizo e confirmo a execução desta Ordem de Serviço, responsabilizando-nos para efeitos legais,"), 7);
      m.rot(QString(), 0, y + 12, W,
            QStringLiteral("pelos débitos provenientes da aplicação de peças, mão de obra e as despesas supra mencionadas."), 7);
      y += 30;
      m.rot(QString(), 0, y, 300, QStringLiteral("NOME/DATA:"));
      m.rot(QString(), 400, y, W - 400, QStringLiteral("ASSINATURA DO CLIENTE"));
      y += 22;
      m.rot(QString(), 0, y, W, QStringLiteral("PREENCHER EM CASO DE PARTIDA TÉCNICA"), 8, true);
      y += 16;
      const char* partida[] = {"N. DO PEDIDO:", "DATA DO PEDIDO:", "CÓD. DO CLIENTE:", "N. DA NOTA FISCAL:"};
      for (int i = 0; i < 4; ++i) m.rot(QString(), i * (W / 4), y, W / 4, QString::fromUtf8(partida[i]), 7);
      // The front ends here; what follows belongs to the back, which starts again from the same y
      // under its image.
      return;
    }
    titulo(y, QStringLiteral("SERVIÇO EXECUTADO"));
    regua(y + 18, 6);
    y += 18 + 124 + 8;
    m.rot(QString(), 0, y, 200, QStringLiteral("MODULO / SÉRIE:"));
    m.rot(QString(), 260, y, 200, QStringLiteral("ELETRONIKON"));
    m.rot(QString(), 500, y, W - 500, QStringLiteral("ELETRO PNUMATICO"));
    y += 24;
    titulo(y, QStringLiteral("RELATÓRIO DE INSPEÇÃO"));
    y += 20;
    const char* inspecao[] = {"TEMP", "COMPR.", "ÓLEO", "ENCONT.", "DEIXADA", "PRESSÃO BAR", "ENCONTRADA", "DEIXADA",
                              "CARGA", "ALIVIO", "CARGA", "ALIVIO", "TRAB.", "C", "MOTOR", "OLÉO", "MARCA", "TIPO",
                              "NÍVEL", "COMPRES", "MOTOR", "MARCA", "VOLTAG", "CLIENTE", "AMB", "NOMNAL", "AMP.",
                              "CARGA", "RELE", "TEMP.", "TIPO", "POTENCIA", "SECADOR GÁS", "(   ) R 22", "(   ) R 404",
                              "(   ) R 134", "(   ) R 502", "PONTO DE ORVALHO", "PRES.COMP", "DESLIGADO", "PRESSÃO",
                              "LIGA VENTILADOR", "TEMP AMBIEN", "HS TRAB.", "HS EM", "CARGA", "COND AR ASP",
                              "(    )  PURO", "(    )  POLUIDO", "FILTRO AR", "(    )  SUJO", "(    )  LIMPO"};
    const int wc = W / 8;
    int i = 0;
    for (const char* t : inspecao) {
      // Cells run in rows of eight: i % 8 gives the column and i / 8 the row, so the eleventh text
      // (i = 10) lands in the third column of the second row. The order of the texts is thus their
      // position on the sheet.
      const int x = (i % 8) * wc, yy = y + (i / 8) * 26;
      m.moldura(QString(), x, yy, wc, 26);
      m.rot(QString(), x + 2, yy + 1, wc - 4, QString::fromUtf8(t), 6, false, Qt::AlignLeft, 10);
      ++i;
    }
    // Rounds the number of rows up, so a partly filled last row still counts. The 52 texts need
    // (52 + 7) / 8 = 7 rows, or 182 units, plus a gap of 10.
    y += ((i + 7) / 8) * 26 + 10;
    titulo(y, QStringLiteral("RELAÇÃO DE PEÇAS PARA SUBSTITUIÇÃO"));
    y += 18;
    m.rot(QString(), 2, y, 100, QStringLiteral("CODIGO"), 7, true);
    m.rot(QString(), 110, y, 60, QStringLiteral("QTDE"), 7, true);
    m.rot(QString(), 180, y, 300, QStringLiteral("DESCRIÇÃO"), 7, true);
    regua(y + 12, 8);
    y += 12 + 164 + 6;
    m.rot(QString(), 0, y, 300, QStringLiteral("Data:"));
    m.rot(QString(), 400, y, W - 400, QStringLiteral("Técnico:"));
    y += 24;
    titulo(y, QStringLiteral("RELATÓRIO DE DESPESAS DE VIAGENS"));
    y += 20;
    const char* viagem[] = {"LOCAL", "DIAS", "H.SAIDA", "CHEGADA", "H.CHEGADA"};
    for (int k = 0; k < 5; ++k) celula(k * (W / 5), y, W / 5, QString::fromLatin1(viagem[k]), QString());
    y += 34;
    const char* veiculo[] = {"PLACA", "COMBUSTIVEL", "KM INICIAL", "KM FINAL"};
    for (int k = 0; k < 4; ++k) celula(k * (W / 4), y, W / 4, QString::fromLatin1(veiculo[k]), QString());
  }

private:
  TOsFrenteVerso& m_dono;
  bool m_frente;
};

}  // namespace

TOsFrenteVerso::TOsFrenteVerso(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OsFrenteVerso"));
  setWindowTitle(QStringLiteral("OsFrenteVerso"));
  // The pages are created without a parent widget, so these pointers are their sole owners and Qt
  // does not delete them a second time. Passing *this from the constructor works because the page
  // just keeps the reference and reads nothing yet.
  PrFrente = std::make_unique<TPaginaFrenteVerso>(*this, true);
  PrVerso = std::make_unique<TPaginaFrenteVerso>(*this, false);
}

// The two pages are destroyed as members, before the QWidget base, so their reference to this
// object does not outlast it.
TOsFrenteVerso::~TOsFrenteVerso() = default;
