/*
 * Draws two simple notes, one on half a sheet and one on a full A4 page, over a shared base class
 * that holds the item rows and the common controls. The caller sets labels, plain fields and
 * items; PrepararPaginas then builds the item table, lets the derived montar fill the layout, and
 * afterwards copies label texts and customer fields into Valores. Layout fields mostly hold
 * bracketed names such as [Soma], so a text that montar changes still prints. Visibility works the
 * other way: it is read while montar runs, so it must be settled before the field is created.
 */
#include "printing/telas/notas_simples.h"

#include <QDate>
#include <QLabel>
#include <QPixmap>

#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// A control's text reaches the layout as a value, so that brackets in it
// print as typed; a hidden (or disabled) control is left out.
TCampoRelatorio controleNotaSimples(const QLabel* l, int left, int top, int width, double tamanho,
                                    bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft) {
  // The field holds a token built from the object name, such as [Soma], and PrepararPaginas stores
  // the text under that same name. A label without an object name could not be matched.
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Rotulo, left, top, width,
                                     QLatin1Char('[') + l->objectName() + QLatin1Char(']'), {}, negrito);
  c.Nome = l->objectName();
  c.Tamanho = tamanho;
  c.Alinhamento = alinhamento;
  // isHidden is used because isVisible is also false for a label whose parent is not on screen.
  // isEnabled follows the parent, so disabling the whole report would leave out every control
  // printed this way.
  c.Visivel = !l->isHidden() && l->isEnabled();
  return c;
}


// Makes one column of the item line. It has no text of its own: the content comes from the table
// column `campo`, which has to be one of kCamposNotaSimples.
TCampoRelatorio itemNotaSimples(const char* nome, const char* campo, int left, int width, double tamanho,
                                Qt::Alignment alinhamento = Qt::AlignLeft) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Texto, left, 0, width, {}, QString::fromLatin1(campo));
  c.Nome = QString::fromLatin1(nome);
  c.Tamanho = tamanho;
  c.Alinhamento = alinhamento;
  return c;
}

// The fallback covers only a missing FormProceda; when the form exists its text is used as it is,
// even if empty.
QString moedaNotaSimples() { return FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$"); }

// This order must match the order in which PrepararPaginas lists the members of each item, with
// the increase before the discount; a swap in one place alone would print values under the wrong
// title.
const char* const kCamposNotaSimples[] = {"CODIGO",     "CODIGOFORNECEDOR", "DETALHADA", "UNIDADE", "QTDE",
                                          "PRECOVENDA", "ACRESCIMO",        "DESCONTO",  "TOTAL"};

}  // namespace

// Creates the controls that both notes use; each derived constructor adds its own.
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

// The parent link gives ownership to the report. Names must be unique within one report, since two
// labels with the same name would overwrite each other in Valores.
QLabel* TNotaSimplesDesenhada::rotulo(const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

// Stores a plain text and returns the token that prints it: valor("Numero", "15") keeps 15 under
// Numero and returns "[Numero]". Call it from montar, as Valores is cleared before that, and do
// not use the name of a label, whose text is stored later and would replace this one.
QString TNotaSimplesDesenhada::valor(const QString& nome, const QString& texto) {
  Valores.insert(nome, texto);
  return QLatin1Char('[') + nome + QLatin1Char(']');
}

// Keeps its own copy, which reaches the page at the next PrepararPaginas.
void TNotaSimplesDesenhada::DefinirItens(const std::vector<TItemNotaSimples>& itens) { m_itens = itens; }

// The order of steps matters: clear the values, build the table, reset the layout, call montar,
// store the texts, then let the base class make the pages.
int TNotaSimplesDesenhada::PrepararPaginas(QPainter& pintor) {
  // Without this, a value from an earlier printing, such as a customer field no longer present,
  // would stay and print again.
  Valores.clear();
  std::vector<QStringList> linhas;
  for (const TItemNotaSimples& i : m_itens)
    linhas.push_back(
        {i.Codigo, i.CodigoFornecedor, i.Detalhada, i.Unidade, i.Qtde, i.PrecoVenda, i.Acrescimo, i.Desconto, i.Total});
  QStringList campos;
  for (const char* c : kCamposNotaSimples) campos << QString::fromLatin1(c);
  m_dados = std::make_unique<TDadosTabelaRelatorio>(campos, linhas);
  // The earlier table was destroyed by the assignment above, so this plain pointer has to be
  // renewed at once.
  Dados = m_dados.get();
  // montar sets only what differs from the defaults, so it needs a fresh layout on each run.
  Layout = TLayoutRelatorio();
  montar();
  // Runs after montar because the A4 note rewrites captions and the dollar amount there; copied
  // earlier, the old texts would print. Hidden labels are stored too, which does no harm, as their
  // fields are marked not visible or left out.
  for (QLabel* l : findChildren<QLabel*>()) Valores.insert(l->objectName(), l->text());
  // The prefix keeps customer fields apart from controls: the key "nome" becomes cliente_nome,
  // which the layouts ask for as [cliente_nome].
  for (auto it = ClienteX.cbegin(); it != ClienteX.cend(); ++it)
    Valores.insert(QStringLiteral("cliente_") + it.key(), it.value());
  return TRelatorioLayout::PrepararPaginas(pintor);
}

// --- A5 -------------------------------------------------------------------------

TNSimplesA5::TNSimplesA5(QWidget* parent) : TNotaSimplesDesenhada(parent) {
  setObjectName(QStringLiteral("NSimplesA5"));
  // The left half of an A4 landscape sheet.
  TamanhoPapel = QPageSize(QPageSize::A4);
  Orientacao = QPageLayout::Landscape;
  setProperty("papelProprio", true);
  QrNF = rotulo("QrNF");
  LnNf = rotulo("LnNf", QStringLiteral("N.F.:"));
  QRMemo1 = rotulo("QRMemo1");
  // The label's height doubles as the height of the printed memo; a caller with more lines resizes
  // the label and montar reads the new value.
  QRMemo1->resize(QRMemo1->width(), 38);
  // This widget is never drawn. It only carries the minimum height of the footer band, which the
  // caller can change by resizing it.
  Rodape = new QWidget(this);
  Rodape->setObjectName(QStringLiteral("Rodape"));
  Rodape->resize(Rodape->width(), 148);
  Rodape->hide();
}

// Fills the layout of the half sheet. Positions are fixed and assume a content width of 516 units,
// so moving one column means moving its neighbours and the rules between them.
void TNSimplesA5::montar() {
  using T = TipoBandaRelatorio;
  Layout.Nome = QStringLiteral("NSimplesA5");
  // With the left margin the content ends at 20 + 516 = 536, inside the 561 units of half a
  // landscape A4 sheet at 96 units an inch.
  Layout.MargemEsquerda = 20;   // 5.29 mm
  Layout.MargemTopo = 30;       // 7.94 mm
  Layout.MargemDireita = 30;
  Layout.MargemInferior = 36;  // 9.53 mm
  Layout.Tamanho = 8;
  const QString moeda = moedaNotaSimples();
  TBandaRelatorio cab;
  cab.Tipo = T::CabecalhoPagina;
  cab.Nome = QStringLiteral("QRBand3");
  cab.Altura = 191;
  // The logo takes its natural size once and is then fixed at 91 x 65.
  const QString logo = ArquivoFigura(QStringLiteral("logo"), Imagem->pixmap());
  // The logo needs both a picture file and a control that is not hidden. When it is missing, its
  // space stays blank and the company block keeps its place.
  if (!logo.isEmpty() && !Imagem->isHidden()) {
    TCampoRelatorio f = CampoRelatorio(TipoCampoRelatorio::Imagem, 4, 6, 91, {});
    f.Nome = QStringLiteral("Imagem");
    f.Height = 65;
    f.Imagem = logo;
    cab.Campos.push_back(f);
  }
  TCampoRelatorio empresa = controleNotaSimples(EmpresaVenda, 98, 24, 255, 12, true, Qt::AlignHCenter);
  empresa.Italico = true;
  empresa.Height = 20;
  cab.Campos.push_back(empresa);
  cab.Campos.push_back(controleNotaSimples(QrDados, 98, 46, 255, 7, false, Qt::AlignHCenter));
  cab.Campos.push_back(controleNotaSimples(QrMensagem, 98, 58, 255, 7, false, Qt::AlignHCenter));
  cab.Campos.push_back(controleNotaSimples(QrTipoNota, 368, 3, 137, 9, false, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(4, 80, 30, QStringLiteral("Doc.:"), 8));
  cab.Campos.push_back(RotuloRelatorio(34, 80, 100, valor(QStringLiteral("Numero"), Numero), 8, true));
  // The caption decides for the pair: hiding LnNf is enough to drop the number as well.
  if (!LnNf->isHidden()) {
    cab.Campos.push_back(controleNotaSimples(LnNf, 136, 80, 30, 8));
    cab.Campos.push_back(controleNotaSimples(QrNF, 166, 80, 60, 8));
  }
  cab.Campos.push_back(RotuloRelatorio(228, 80, 32, QStringLiteral("Data:"), 8));
  cab.Campos.push_back(controleNotaSimples(DataVenda, 260, 80, 60, 8));
  // Nothing in this class stores Data or Pagina in Valores; such tokens in a fixed caption are
  // left to the base report.
  cab.Campos.push_back(RotuloRelatorio(322, 80, 130, QStringLiteral("Emissão: [Data]"), 8));
  cab.Campos.push_back(RotuloRelatorio(454, 80, 62, QStringLiteral("Página: [Pagina]"), 8));
  // Builds the token for one customer field. The value itself is stored only after montar, under
  // the same prefix, so the two spellings must agree.
  const auto cliente = [](const char* campo) {
    return QStringLiteral("[cliente_") + QString::fromLatin1(campo) + QLatin1Char(']');
  };
  cab.Campos.push_back(RotuloRelatorio(4, 98, 40, QStringLiteral("Nome:"), 8));
  cab.Campos.push_back(RotuloRelatorio(44, 98, 301, cliente("nome"), 8));
  cab.Campos.push_back(RotuloRelatorio(348, 98, 57, QStringLiteral("CPF/CNPJ:"), 8));
  cab.Campos.push_back(controleNotaSimples(CpfCnpj, 405, 98, 102, 8));
  cab.Campos.push_back(RotuloRelatorio(4, 116, 58, QStringLiteral("Endereço:"), 8));
  cab.Campos.push_back(RotuloRelatorio(62, 116, 302, cliente("endereco"), 8));
  cab.Campos.push_back(RotuloRelatorio(366, 116, 8, QStringLiteral("-"), 8));
  cab.Campos.push_back(RotuloRelatorio(374, 116, 133, cliente("bairro"), 8));
  cab.Campos.push_back(RotuloRelatorio(4, 134, 66, QStringLiteral("Referência:"), 8));
  cab.Campos.push_back(RotuloRelatorio(70, 134, 437, cliente("referencia"), 8));
  cab.Campos.push_back(RotuloRelatorio(4, 154, 60, QStringLiteral("Telefones:"), 8));
  cab.Campos.push_back(RotuloRelatorio(64, 154, 147, cliente("fonecomercial"), 8));
  cab.Campos.push_back(RotuloRelatorio(214, 154, 10, QStringLiteral("/"), 8));
  cab.Campos.push_back(RotuloRelatorio(228, 154, 135, cliente("foneresidencial"), 8));
  cab.Campos.push_back(RotuloRelatorio(366, 154, 8, QStringLiteral("-"), 8));
  cab.Campos.push_back(RotuloRelatorio(376, 154, 133, cliente("cidade"), 8));
  // One table drives both the titles and the item fields, which keeps each value under its title.
  struct Coluna {
    const char* titulo;
    int left, width;
    const char* nome;
    const char* campo;
    Qt::Alignment alinhamento;
  // A price in the millions and a quantity in the thousands with three
  // decimals print whole: the description wraps in what is left.
  } colunas[] = {{"Código", 3, 72, "QrCodigo", "CODIGO", Qt::AlignLeft},
                 {"Descrição", 82, 158, "QrDescricao", "DETALHADA", Qt::AlignLeft},
                 {"Preço", 246, 60, "QrPrecoVenda", "PRECOVENDA", Qt::AlignRight},
                 {"Qtde", 311, 45, "QrQtde", "QTDE", Qt::AlignRight},
                 {"% Desc.", 362, 36, "QrDesconto", "DESCONTO", Qt::AlignRight},
                 {"% Acrés", 407, 38, "QrAcrescimo", "ACRESCIMO", Qt::AlignRight},
                 {"Pagar", 454, 59, "QrTotal", "TOTAL", Qt::AlignRight}};
  // Rules across the half sheet, the title box and the column titles' cells.
  for (int y : {1, 72, 171, 188}) cab.Campos.push_back(LinhaHorizontalRelatorio(0, y, 516));
  // Together with the rule at 20 this closes the title box, which spans 356 to 516 and holds
  // QrTipoNota at 368 to 505.
  cab.Campos.push_back(LinhaVerticalRelatorio(356, 1, 20));
  cab.Campos.push_back(LinhaHorizontalRelatorio(356, 20, 160));
  // Each separator falls in the gap between two columns: the description ends at 82 + 158 = 240,
  // the line is at 243 and the price starts at 246.
  for (int x : {78, 243, 308, 359, 403, 450}) cab.Campos.push_back(LinhaVerticalRelatorio(x, 171, 18));
  TBandaRelatorio detalhe;
  detalhe.Tipo = T::Detalhe;
  detalhe.Nome = QStringLiteral("QRBand4");
  detalhe.Altura = 16;
  for (const Coluna& c : colunas) {
    QString titulo = QString::fromUtf8(c.titulo);
    // The accented title is compared as a QStringLiteral, since a Latin-1 view of its UTF-8 bytes
    // would not match. The currency is added to a local copy, so repeated printing does not pile
    // it up; the result reads like "Preço R$".
    if (titulo == QStringLiteral("Preço") || titulo == QLatin1String("Pagar")) titulo += QLatin1Char(' ') + moeda;
    cab.Campos.push_back(RotuloRelatorio(c.left, 174, c.width, titulo, 7, true, c.alinhamento));
    detalhe.Campos.push_back(itemNotaSimples(c.nome, c.campo, c.left, c.width, 7, c.alinhamento));
  }
  TBandaRelatorio rodape;
  rodape.Tipo = T::RodapePagina;
  rodape.Nome = QStringLiteral("Rodape");
  // The footer grows with the memo but never falls below the widget's height: by default 106 + 38
  // = 144, so 148 wins, while a memo of 60 gives 166.
  rodape.Altura = std::max(Rodape->height(), 106 + QRMemo1->height());
  for (int y : {0, 40, 100}) rodape.Campos.push_back(LinhaHorizontalRelatorio(0, y, 516));
  rodape.Campos.push_back(LinhaVerticalRelatorio(241, 40, 60));
  rodape.Campos.push_back(RotuloRelatorio(16, 14, 240, QStringLiteral("Visto __________________________"), 7, true));
  rodape.Campos.push_back(RotuloRelatorio(266, 14, 240, QStringLiteral("Data ______/_____/_____"), 7, true));
  rodape.Campos.push_back(RotuloRelatorio(4, 43, 74, QStringLiteral("Vendedor:"), 8));
  rodape.Campos.push_back(RotuloRelatorio(78, 43, 157, valor(QStringLiteral("QrVendedor"), Vendedor), 8));
  // Adds one row of the totals. The caption is fixed text, so hiding the control `v` removes the
  // amount alone. The lambda writes into `rodape` by reference and must be used before the band is
  // copied into the layout.
  const auto total = [&rodape](int y, const QString& rotulo, const QLabel* v) {
    rodape.Campos.push_back(RotuloRelatorio(244, y, 150, rotulo, 9));
    rodape.Campos.push_back(controleNotaSimples(v, 397, y, 114, 9, true, Qt::AlignRight));
  };
  total(42, QStringLiteral("Total  da Nota ") + moeda + QStringLiteral(" :"), Soma);
  total(60, QStringLiteral("Outros Descontos ") + moeda + QStringLiteral(" :"), Desconto);
  total(78, QStringLiteral("Total  a Pagar ") + moeda + QStringLiteral(" :"), Liquido);
  // Starts 6 units below the rule at 100. The 106 here is the same as in the band height above, so
  // change both together.
  TCampoRelatorio memo = controleNotaSimples(QRMemo1, 7, 106, 506, 7);
  memo.Tipo = TipoCampoRelatorio::Memo;
  memo.Height = QRMemo1->height();
  rodape.Campos.push_back(memo);
  // Copies the bands; anything added to them must come before this line.
  Layout.Bandas = {cab, detalhe, rodape};
}

// --- A4 -------------------------------------------------------------------------

TCaixaSimplesA4::TCaixaSimplesA4(QWidget* parent) : TNotaSimplesDesenhada(parent) {
  setObjectName(QStringLiteral("CaixaSimplesA4"));
  // Points back at this same object, so it carries no ownership and must not be deleted.
  PrCaixaSimplesA4 = this;
  TamanhoPapel = QPageSize(QPageSize::A4);
  // The count is not taken from the item rows: unless the caller sets it, "0" prints.
  QtdeItens = rotulo("QtdeItens", QStringLiteral("0"));
  QrRsocial = rotulo("QrRsocial", QStringLiteral("R.Social:"));
  QrNome = rotulo("QrNome");
  QrNumero = rotulo("QrNumero");
  QrMemo1 = rotulo("QrMemo1");
  QrNomeVendedor = rotulo("QrNomeVendedor");
  // The currency in this and the next two captions is only a start value, as
  // PrCaixaSimplesA4BeforePrint rewrites them on each run.
  LbOutrosDescontos = rotulo("LbOutrosDescontos", QStringLiteral("Outros Desc. R$ :"));
  LbTotalNota = rotulo("LbTotalNota", QStringLiteral("Total  da Nota R$ :"));
  LbTotalPagar = rotulo("LbTotalPagar", QStringLiteral("Total  a Pagar R$ :"));
  LbCpf = rotulo("LbCpf", QStringLiteral("CPF/CNPJ:"));
  LbInscricaoEstadual = rotulo("LbInscricaoEstadual", QStringLiteral("Insc.Est.:"));
  InscricaoEstadual = rotulo("InscricaoEstadual");
  LbCep = rotulo("LbCep", QStringLiteral("CEP:"));
  LbPeso = rotulo("LbPeso", QStringLiteral("Peso:"));
  QrPEso = rotulo("QrPEso");
  LbDolar = rotulo("LbDolar", QStringLiteral("Valor em US$:"));
  QrDolar = rotulo("QrDolar");
  // Shown by the caller with a weight, and by the country's rule.
  LbPeso->setEnabled(false);
  // Disabled controls are left out of the page, so the caller must enable both the caption and the
  // value to print the weight.
  QrPEso->setEnabled(false);
  // The dollar row stays hidden until PrCaixaSimplesA4BeforePrint shows it for Angola.
  LbDolar->hide();
  QrDolar->hide();
}

// Settles captions and visibility from the currency and the country, and runs at the start of
// montar. It overwrites the money captions each time, so a caller's own wording for them would be
// lost.
void TCaixaSimplesA4::PrCaixaSimplesA4BeforePrint() {
  const QString moeda = moedaNotaSimples();
  LbTotalPagar->setText(QStringLiteral("Total a Pagar ") + moeda + QLatin1Char(':'));
  LbOutrosDescontos->setText(QStringLiteral("Outros Desc.") + moeda + QLatin1Char(':'));
  LbTotalNota->setText(QStringLiteral("Total  da Nota ") + moeda + QStringLiteral(" :"));
  // The country must match this text exactly, capitals included. Nothing here undoes the branch,
  // so a report object once printed this way keeps these captions and hidden fields.
  if (FormProceda && FormProceda->GlobalPais.Text == QLatin1String("ANGOLA")) {
    // Disabling is enough for the caption, because its field tests isEnabled; the number is hidden
    // instead, because montar tests isHidden for it.
    LbInscricaoEstadual->setEnabled(false);
    InscricaoEstadual->hide();
    LbCpf->setText(NomeNif.isEmpty() ? QStringLiteral("NIF") : NomeNif);
    LbCep->setText(QStringLiteral("C.P."));
    LbDolar->show();
    QrDolar->show();
    // The conversion reads the date and the net amount back from the labels' texts, so the caller
    // must have filled DataVenda and Liquido before printing.
    const double dolar =
        FormProceda->ValorEmDolar(DataVenda->text(), RotinasNumero::TextoParaValor(Liquido->text()));
    QrDolar->setText(RotinasNumero::TextoAgrupado(dolar, RotinasNumero::DecimaisConfigurados(), 15));
  }
  // After the customer's name and the seller's caption: the header's
  // customer, and its seller when the caller left the seller empty.
  if (QrNomeVendedor->text().isEmpty()) QrNomeVendedor->setText(Vendedor);
}

// Fills the full-page layout. The totals and the memo go in a summary band, unlike the half-sheet
// note, which has them in the page footer.
void TCaixaSimplesA4::montar() {
  using T = TipoBandaRelatorio;
  // Must come first: the fields below copy the hidden and enabled state of the controls at the
  // moment they are created.
  PrCaixaSimplesA4BeforePrint();
  Layout.Nome = QStringLiteral("PrCaixaSimplesA4");
  // A4 is about 794 units wide at 96 an inch, and two margins of 19 leave 756, the length of the
  // full rules drawn below.
  Layout.MargemEsquerda = Layout.MargemDireita = 19;  // 5 mm
  Layout.Tamanho = 8;
  const QString moeda = moedaNotaSimples();
  const auto cliente = [](const char* campo) {
    return QStringLiteral("[cliente_") + QString::fromLatin1(campo) + QLatin1Char(']');
  };
  TBandaRelatorio cab;
  cab.Tipo = T::CabecalhoPagina;
  cab.Nome = QStringLiteral("Cabecalho");
  cab.Altura = 191;
  const QString logo = ArquivoFigura(QStringLiteral("logo"), Imagem->pixmap());
  if (!logo.isEmpty() && !Imagem->isHidden()) {
    TCampoRelatorio f = CampoRelatorio(TipoCampoRelatorio::Imagem, 6, 6, 89, {});
    f.Nome = QStringLiteral("Imagem");
    f.Height = 65;
    f.Imagem = logo;
    cab.Campos.push_back(f);
  }
  TCampoRelatorio empresa = controleNotaSimples(EmpresaVenda, 104, 4, 450, 11, true, Qt::AlignHCenter);
  empresa.Height = 18;
  cab.Campos.push_back(empresa);
  cab.Campos.push_back(controleNotaSimples(QrDados, 104, 22, 450, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(controleNotaSimples(QrMensagem, 104, 40, 450, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(104, 55, 450,
                                        QStringLiteral("Não é documento Fiscal - Não é Válido como Garantia de Mercadoria"),
                                        8, true, Qt::AlignHCenter));
  cab.Campos.push_back(controleNotaSimples(QrTipoNota, 560, 2, 190, 10, true, Qt::AlignHCenter));
  cab.Campos.push_back(controleNotaSimples(QrNumero, 560, 22, 190, 8, false, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(560, 44, 190, QStringLiteral("Emissão: [Data] [Hora]"), 8));
  cab.Campos.push_back(RotuloRelatorio(560, 59, 190, QStringLiteral("Página: [Pagina]/[TotalPaginas]"), 8));
  // The party rows.
  cab.Campos.push_back(RotuloRelatorio(4, 79, 44, QStringLiteral("Nome:"), 8));
  // The customer's name is stored under two value names, here and as QrCliente beside the
  // customer's acceptance line, so the two places can be changed separately.
  cab.Campos.push_back(RotuloRelatorio(48, 79, 231, valor(QStringLiteral("Fantasia"), Cliente), 7));
  cab.Campos.push_back(controleNotaSimples(QrRsocial, 282, 79, 44, 8));
  // The company name goes out with its caption, so a caller only needs to hide QrRsocial.
  if (!QrRsocial->isHidden()) cab.Campos.push_back(controleNotaSimples(QrNome, 326, 79, 313, 7));
  cab.Campos.push_back(RotuloRelatorio(650, 79, 34, QStringLiteral("Data:"), 8));
  cab.Campos.push_back(controleNotaSimples(DataVenda, 684, 79, 62, 7));
  cab.Campos.push_back(controleNotaSimples(LbCpf, 4, 98, 69, 8));
  cab.Campos.push_back(controleNotaSimples(CpfCnpj, 73, 98, 120, 7));
  TCampoRelatorio rotuloIe = controleNotaSimples(LbInscricaoEstadual, 196, 98, 50, 8);
  rotuloIe.Visivel = !LbInscricaoEstadual->isHidden() && LbInscricaoEstadual->isEnabled();
  cab.Campos.push_back(rotuloIe);
  // The InscricaoEstadual control only decides whether the number prints; the number itself comes
  // from the customer fields, and text set in the label is not shown.
  if (!InscricaoEstadual->isHidden())
    cab.Campos.push_back(RotuloRelatorio(246, 98, 119, cliente("inscricaoestadual"), 7));
  cab.Campos.push_back(RotuloRelatorio(380, 98, 36, QStringLiteral("Fone:"), 8));
  cab.Campos.push_back(RotuloRelatorio(416, 98, 97, cliente("fonecomercial"), 7));
  cab.Campos.push_back(RotuloRelatorio(518, 98, 97, cliente("foneresidencial"), 7));
  cab.Campos.push_back(RotuloRelatorio(626, 98, 30, QStringLiteral("FAX:"), 8));
  cab.Campos.push_back(RotuloRelatorio(656, 98, 85, cliente("fax"), 7));
  cab.Campos.push_back(RotuloRelatorio(4, 116, 62, QStringLiteral("Endereço:"), 8));
  cab.Campos.push_back(RotuloRelatorio(66, 116, 471, cliente("endereco"), 7));
  cab.Campos.push_back(RotuloRelatorio(540, 116, 16, QStringLiteral("N."), 8));
  cab.Campos.push_back(RotuloRelatorio(556, 116, 55, cliente("numero"), 7));
  cab.Campos.push_back(RotuloRelatorio(616, 116, 12, QStringLiteral("-"), 8));
  cab.Campos.push_back(RotuloRelatorio(630, 116, 113, cliente("cidade"), 7));
  cab.Campos.push_back(RotuloRelatorio(4, 134, 44, QStringLiteral("Bairo:"), 8));
  cab.Campos.push_back(RotuloRelatorio(48, 134, 149, cliente("bairro"), 7));
  cab.Campos.push_back(RotuloRelatorio(202, 134, 24, QStringLiteral("UF:"), 8));
  cab.Campos.push_back(RotuloRelatorio(226, 134, 119, cliente("estado"), 7));
  cab.Campos.push_back(controleNotaSimples(LbCep, 354, 134, 32, 8));
  cab.Campos.push_back(RotuloRelatorio(386, 134, 73, cliente("cep"), 7));
  cab.Campos.push_back(controleNotaSimples(LbPeso, 466, 134, 33, 8));
  cab.Campos.push_back(controleNotaSimples(QrPEso, 499, 134, 90, 7));
  cab.Campos.push_back(RotuloRelatorio(588, 134, 26, QStringLiteral("N.F.:"), 8));
  cab.Campos.push_back(RotuloRelatorio(614, 134, 113, valor(QStringLiteral("NF"), Nf), 7));
  cab.Campos.push_back(RotuloRelatorio(4, 150, 68, QStringLiteral("Referência:"), 8));
  cab.Campos.push_back(RotuloRelatorio(72, 150, 673, cliente("referencia"), 7));
  // Here each column also has its own font size, so that long codes and narrow percentages fit
  // their widths.
  struct Coluna {
    const char* titulo;
    int left, width;
    const char* nome;
    const char* campo;
    double tamanho;
    Qt::Alignment alinhamento;
  } colunas[] = {{"Código", 3, 62, "QrCodigo", "CODIGO", 9, Qt::AlignLeft},
                 // The supplier's code (22 characters) prints whole.
                 {"Código Forn", 72, 114, "QrCodigoFornecedor", "CODIGOFORNECEDOR", 6, Qt::AlignLeft},
                 {"Descrição do Produto", 193, 245, "QrDetalhada", "DETALHADA", 8, Qt::AlignLeft},
                 {"Und", 442, 38, "QrUnidade", "UNIDADE", 8, Qt::AlignHCenter},
                 {"Qtde", 483, 54, "QrQtde", "QTDE", 8, Qt::AlignRight},
                 {"Preço", 541, 60, "QrPrecoVenda", "PRECOVENDA", 8, Qt::AlignRight},
                 {"% Acrés", 604, 36, "QrAcrescimo", "ACRESCIMO", 7, Qt::AlignRight},
                 {"% Desc.", 644, 35, "QrDesconto", "DESCONTO", 7, Qt::AlignRight},
                 {"Pagar", 686, 60, "QrTotal", "TOTAL", 9, Qt::AlignRight}};
  // The frame of the company block: rules across, the logo's and the title
  // box's sides, the box split under the title; the column titles' cells.
  for (int y : {1, 75, 169, 189}) cab.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  // The two sides run from 1 to 76, past the rule at 75, and divide the logo, the company block
  // and the title box.
  for (int x : {100, 557}) cab.Campos.push_back(LinhaVerticalRelatorio(x, 1, 75));
  cab.Campos.push_back(LinhaHorizontalRelatorio(557, 42, 199));
  // Eight lines separate nine columns, each in the gap between neighbours: the code ends at 3 + 62
  // = 65, the line is at 68 and the supplier's code starts at 72.
  for (int x : {68, 189, 440, 480, 539, 602, 642, 682}) cab.Campos.push_back(LinhaVerticalRelatorio(x, 169, 21));
  TBandaRelatorio detalhe;
  detalhe.Tipo = T::Detalhe;
  detalhe.Nome = QStringLiteral("BandaDados");
  detalhe.Altura = 13;
  for (const Coluna& c : colunas) {
    QString titulo = QString::fromUtf8(c.titulo);
    // Only the two money columns get the currency. The size test below looks at the finished
    // title, which is not affected, as these titles do not start with a percent sign.
    if (titulo == QStringLiteral("Preço") || titulo == QLatin1String("Pagar")) titulo += QLatin1Char(' ') + moeda;
    // The percentage columns are only 36 and 35 units wide, so their titles use size 7 where the
    // others use 8.
    cab.Campos.push_back(RotuloRelatorio(c.left, 172, c.width, titulo, titulo.startsWith(QLatin1Char('%')) ? 7 : 8,
                                          true, Qt::AlignHCenter));
    TCampoRelatorio d = itemNotaSimples(c.nome, c.campo, c.left, c.width, c.tamanho, c.alinhamento);
    // The description is the one item column of memo type, the type this code also uses for its
    // multi-line notes.
    if (QLatin1String(c.campo) == QLatin1String("DETALHADA")) d.Tipo = TipoCampoRelatorio::Memo;
    if (QLatin1String(c.campo) == QLatin1String("CODIGOFORNECEDOR")) d.Fonte = QStringLiteral("MS Serif");
    detalhe.Campos.push_back(d);
  }
  TBandaRelatorio sumario;
  sumario.Tipo = T::Sumario;
  sumario.AlinharNaBase = true;
  sumario.Nome = QStringLiteral("RLBand1");
  // Counts line breaks plus one, so an empty memo still takes one line. Three lines hold two
  // breaks: linhasMemo is 3, the band is 124 + 48 = 172 high and the memo ends at 118 + 48 = 166.
  const int linhasMemo = int(QrMemo1->text().count(QLatin1Char('\n'))) + 1;
  sumario.Altura = 124 + 16 * linhasMemo;
  for (int y : {0, 90, 114}) sumario.Campos.push_back(LinhaHorizontalRelatorio(0, y, 756));
  for (int x : {380, 557}) sumario.Campos.push_back(LinhaVerticalRelatorio(x, 0, 91));
  sumario.Campos.push_back(RotuloRelatorio(5, 4, 176, QStringLiteral("Responsável / Vendedor :"), 10, true));
  sumario.Campos.push_back(controleNotaSimples(QrNomeVendedor, 182, 4, 196, 10, true));
  sumario.Campos.push_back(RotuloRelatorio(5, 29, 136, QStringLiteral("Data Recebimento:"), 10, true));
  sumario.Campos.push_back(RotuloRelatorio(143, 29, 230, QStringLiteral("______________________________________"), 8));
  sumario.Campos.push_back(RotuloRelatorio(5, 52, 136, QStringLiteral("Aceite do Cliente:"), 10, true));
  sumario.Campos.push_back(RotuloRelatorio(143, 52, 230, QStringLiteral("______________________________________"), 8));
  sumario.Campos.push_back(RotuloRelatorio(134, 70, 242, valor(QStringLiteral("QrCliente"), Cliente), 8));
  sumario.Campos.push_back(RotuloRelatorio(388, 4, 80, QStringLiteral("Qtde Itens"), 10));
  sumario.Campos.push_back(controleNotaSimples(QtdeItens, 470, 6, 80, 10, true));
  sumario.Campos.push_back(RotuloRelatorio(388, 50, 80, QStringLiteral("Volumes"), 10));
  sumario.Campos.push_back(RotuloRelatorio(468, 50, 85, QStringLiteral("______________"), 8));
  // Adds one row of the totals, with the caption taken from a control so that it can change with
  // the currency.
  const auto total = [&sumario](int y, QLabel* rotulo, QLabel* v) {
    TCampoRelatorio r = controleNotaSimples(rotulo, 560, y, 106, 10);
    // A caption without its amount makes no sense, so hiding the amount hides both. Only the
    // hidden state of `v` is tested here; disabling it would leave the caption.
    r.Visivel = r.Visivel && !v->isHidden();
    sumario.Campos.push_back(r);
    sumario.Campos.push_back(controleNotaSimples(v, 666, y, 85, 10, true, Qt::AlignRight));
  };
  total(2, LbTotalNota, Soma);
  total(23, LbOutrosDescontos, Desconto);
  // The rows have fixed places 21 units apart, so outside Angola this one stays blank and the
  // total to pay does not move up.
  total(44, LbDolar, QrDolar);
  total(65, LbTotalPagar, Liquido);
  sumario.Campos.push_back(RotuloRelatorio(0, 93, 746, QStringLiteral("É vedada a autenticação deste documento"), 8,
                                            true, Qt::AlignHCenter));
  // Starts just below the rule at 114. The 16 units a line used for its height must equal those in
  // the band height, or the text would outgrow the band.
  TCampoRelatorio memo = controleNotaSimples(QrMemo1, 0, 118, 756, 10, true);
  memo.Tipo = TipoCampoRelatorio::Memo;
  memo.Height = 16 * linhasMemo;
  sumario.Campos.push_back(memo);
  // The bands are copied, so every field must already be in place.
  Layout.Bandas = {cab, detalhe, sumario};
}
