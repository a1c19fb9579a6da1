// The laser boleto page: a batch of boletos chained into one document,
// previewed and printed on a file printer; the PDF's text and its bars (read
// back from the rendered pages) checked against the published layout.
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_codigo.h"
#include "finance/telas/layout_boleto.h"
#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/proceda.h"
#include "support/boleto_conferencia.h"
#include "support/boleto_titulos.h"
#include "support/conferencia_impressa.h"
#include "support/impressora_arquivo.h"
#include "support/teste.h"

namespace {

namespace cb = conferencia_boleto;

// Runs a program to its end, for at most 60 seconds, and returns what it wrote to standard output.
// The exit code is not looked at: a program that cannot start yields an empty string, and the test
// below notices that by its count of pages or images.
QString saidaProgramaBoleto(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The bars of a rendered page: the first row, from the bottom up, whose
// dark and light runs decode as Interleaved 2 of 5.
std::string barrasDaPagina(const QImage& pagina) {
  // Only the lower half of the page is searched. Rows crossing text or rules give runs too, but
  // they are passed over unless they decode to the full length.
  for (int y = pagina.height() - 1; y > pagina.height() / 2; --y) {
    std::vector<int> larguras;
    bool anteriorPreto = false;
    for (int x = 0; x < pagina.width(); ++x) {
      const bool preto = qGray(pagina.pixel(x, y)) < 128;
      // The left margin is skipped, so the list starts with a dark run: even positions are bars
      // and odd positions are the spaces between them.
      if (larguras.empty() && !preto) continue;
      // A run opens at the first dark pixel and at every change of colour. Two dark pixels, one
      // light and three dark give 2, 1, 3.
      if (larguras.empty() || preto != anteriorPreto) larguras.push_back(0);
      ++larguras.back();
      anteriorPreto = preto;
    }
    // The light run left open at the right edge is margin, not part of the code. Dropping it makes
    // the list end with a bar, as it began.
    if (!larguras.empty() && !anteriorPreto) larguras.pop_back();
    const std::string codigo = cb::DecodificarItf(larguras);
    // A boleto's barcode has exactly 44 digits, so a shorter or failed decoding sends the search
    // on to the next row up.
    if (codigo.size() == 44) return codigo;
  }
  // No row decoded. The callers assert a size of 44, so this ends their test instead of comparing
  // an empty code.
  return "";
}

class LaserBoleto : public TesteComImpressoraArquivo {
protected:
  // The issue screen's way: one title refilled for every boleto, a page each.
  static void PrepararTitulo(TRLBTitulo& t, const cb::Titulo& d, int i) {
    // The bank's data goes in first, so the values set below win over whatever this call filled
    // in.
    preencherTituloBoleto(t, d);
    t.Cedente.Nome = QStringLiteral("Padaria Pão Quente Ltda");
    t.Sacado.Nome = QStringLiteral("Cliente %1").arg(i + 1);
    // The index cycles through the three kinds of payer: 0, 3, 6 and 9 print as CPF, 1, 4 and 7 as
    // CNPJ, and 2, 5 and 8 without a prefix. The number below ends in the same index, which ties
    // each printed page to its title.
    t.Sacado.TipoInscricao = TTipoInscricao(i % 3);
    t.Sacado.NumeroCPFCGC = QStringLiteral("9876543210%1").arg(i);
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("12");
    t.Sacado.Endereco.CEP = QStringLiteral("01310100");
    t.Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
    t.Sacado.Endereco.Estado = QStringLiteral("SP");
    t.NumeroDocumento = QStringLiteral("VN-%1").arg(i + 1);
    t.DataDocumento = QDate(2024, 4, 1);
    // The zero matters because one title object is refilled for the whole batch: without it the
    // first boleto's 10 would carry over to the following ones. The list below is likewise
    // replaced, not appended to.
    t.ValorAbatimento = i == 0 ? 10 : 0;
    t.Instrucoes = {QStringLiteral("Após o vencimento cobrar multa de 2%")};
  }
};

// Follows one batch from chained pages through the preview and the print dialog to a PDF, then
// compares each page's text and bars with the title at the same index.
TEST_F(LaserBoleto, DezBancosNumDocumentoDeDezPaginasComBarrasDoLayout) {
  std::vector<cb::Titulo> titulos = TitulosBoletoTeste();
  titulos.resize(10);
  TRLBTitulo t;
  for (size_t i = 0; i < titulos.size(); ++i) {
    PrepararTitulo(t, titulos[i], int(i));
    t.AdicionarPagina();
  }
  ASSERT_EQ(t.Paginas.size(), 10u);
  auto* primeira = static_cast<TLayoutBoleto*>(t.Paginas.front().get());
  // The rebate of 10 becomes a sentence of its own, placed ahead of the title's instruction and
  // dated with the due date.
  EXPECT_EQ(primeira->Campo(QStringLiteral("txtInstrucoes2")),
            QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento até 10/05/2024\n"
                           "Após o vencimento cobrar multa de 2%"));
  EXPECT_EQ(primeira->Titulo, QStringLiteral("Cobrança - BANCO DO BRASIL - Sacado: Cliente 1"));

  // The preview shows the chain; the calling operation ends after it.
  EXPECT_THROW(t.Imprimir(), EAbort);
  EXPECT_TRUE(t.Paginas.empty());
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  // When this variable names a folder, pictures of the preview and the PDF are left there for
  // viewing. The checks do not depend on it.
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) {
    PreImprimeNovo->resize(1366, 768);
    PreImprimeNovo->grab().save(captura + QStringLiteral("/boleto-previa.png"));
  }
  PreImprimeNovo->ImprimirPreImpressao->click();
  ASSERT_TRUE(PreImprimeNovo->EscolherImpressora->isVisible());
  EXPECT_EQ(PreImprimeNovo->EscolherImpressora->Todas->text(), QStringLiteral("Todas as 10 páginas"));
  // The PDF is looked for right after this click, so printing has to be complete when the click
  // returns.
  PreImprimeNovo->EscolherImpressora->SigaImpressao->click();
  const QString pdf = Pasta() + QStringLiteral("/laser.prn.pdf");
  ASSERT_TRUE(QFile::exists(pdf)) << Roteiro.Textos().toStdString();
  // The next boleto starts a chain of its own.
  delete PreImprimeNovo.data();
  t.AdicionarPagina();
  EXPECT_THROW(t.Imprimir(), EAbort);
  ASSERT_TRUE(PreImprimeNovo);
  EXPECT_EQ(PreImprimeNovo->LblPreviewPage->text(), QStringLiteral("Pág. 1/1"));

  // pdftotext writes to standard output when given "-" and ends each page with a form feed.
  // Splitting there gives one text per page, and the empty piece after the last feed is skipped.
  const QStringList paginas = saidaProgramaBoleto(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(paginas.size(), 10);
  // pdftoppm writes one grey PNG per page and pads the page number to equal width, pagina-01 to
  // pagina-10. Sorting by name therefore gives page order, which the loop relies on when it pairs
  // images with titles.
  saidaProgramaBoleto(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-gray"), QStringLiteral("-png"),
                       pdf, Pasta() + QStringLiteral("/pagina")});
  const QStringList imagens =
      QDir(Pasta()).entryList({QStringLiteral("pagina-*.png")}, QDir::Files, QDir::Name);
  ASSERT_EQ(imagens.size(), 10);
  if (!captura.isEmpty()) {
    QFile::remove(captura + QStringLiteral("/boleto-laser.pdf"));
    QFile::copy(pdf, captura + QStringLiteral("/boleto-laser.pdf"));
    saidaProgramaBoleto(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"),
                                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                                                     captura + QStringLiteral("/boleto-laser")});
  }
  // The typed line as printed: fields of 10, 11 and 11 digits, a single check digit and a last
  // field of 14, which make 47 digits. The text is simplified before matching, so line breaks and
  // repeated spaces in the extraction do not matter.
  static const QRegularExpression linhaImpressa(
      QStringLiteral("\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}"));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(titulos[size_t(i)].Banco);
    const QString texto = paginas[i].simplified();
    const auto achado = linhaImpressa.match(texto);
    ASSERT_TRUE(achado.hasMatch()) << texto.toStdString();
    const std::string barras = barrasDaPagina(QImage(Pasta() + QLatin1Char('/') + imagens[i]));
    ASSERT_EQ(barras.size(), 44u);
    // The printed digits must equal the line computed from the bars, so the two cannot disagree on
    // a page. The next check holds both against the title's own data.
    EXPECT_EQ(achado.captured(0).toStdString(), cb::linhaDigitavel(barras));
    EXPECT_EQ(cb::Conferir(barras, achado.captured(0).toStdString(), titulos[size_t(i)]), std::vector<std::string>{});
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente %1").arg(i + 1).toUpper()));
    // The payer's number: "CPF: ", "CNPJ: " or bare, by the payer's kind.
    const QString numero = QStringLiteral("9876543210%1").arg(i);
    // Kind 0 takes "CPF: ", kind 1 "CNPJ: " and kind 2 nothing, so page 2 of the batch expects
    // "CNPJ: 98765432101".
    const QString prefixo = i % 3 == 0 ? QStringLiteral("CPF: ") : i % 3 == 1 ? QStringLiteral("CNPJ: ") : QString();
    EXPECT_TRUE(texto.contains(prefixo + numero)) << texto.toStdString();
    // Finding the bare number would also succeed if a prefix stood before it, so its absence needs
    // this separate check.
    if (prefixo.isEmpty()) {
      EXPECT_FALSE(texto.contains(QStringLiteral(": ") + numero));
    }
    // Unibanco's "Uso do Banco".
    EXPECT_EQ(texto.count(QStringLiteral("CVT 7744-5")), titulos[size_t(i)].Banco == "409" ? 2 : 0);
  }
}

TEST_F(LaserBoleto, CadaBoletoDaCadeiaNoPapelDaImpressora) {
  // The printer's paper narrower than A4: every boleto of the chain is laid
  // out on it, the second as the first, and both pages' bars read back.
  std::vector<cb::Titulo> titulos = TitulosBoletoTeste();
  TRLBTitulo t;
  for (int i = 0; i < 2; ++i) {
    PrepararTitulo(t, titulos[size_t(i)], i);
    t.AdicionarPagina();
  }
  // Only the first page's report is handled from here on: it gives access to the pages of the
  // whole chain.
  TRelatorioBoleto* primeira = static_cast<TLayoutBoleto*>(t.Paginas.front().get())->LayoutBoleto;
  // The paper is set before Paginas() is called, so that the pages are laid out for 150 mm of
  // width.
  primeira->TamanhoPapel = QPageSize(QSizeF(150, 297), QPageSize::Millimeter);
  const TPaginasRelatorio& paginas = primeira->Paginas();
  ASSERT_EQ(paginas.Quantidade(), 2);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const TFolhaRelatorio* folha = paginas.Pagina(n);
    ASSERT_NE(folha, nullptr);
    // The sheet is drawn at twice its size, with the painter scaled to match, so narrow bars cover
    // more pixels when the row is read back.
    QImage imagem(folha->Tamanho() * 2, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.scale(2, 2);
    folha->Pintar(&pintor);
    // Painting has to end before the image's pixels are read.
    pintor.end();
    const std::string barras = barrasDaPagina(imagem);
    ASSERT_EQ(barras.size(), 44u);
    // Pages count from 1 and titles from 0. The line is derived from the bars here, so what this
    // checks is the bars against the title.
    EXPECT_EQ(cb::Conferir(barras, cb::linhaDigitavel(barras), titulos[size_t(n - 1)]), std::vector<std::string>{});
  }
}

// Compares the fields whose format depends on the bank. The first number of each case is an index
// into the test titles, not a bank code, and the layout is filled directly, without chaining or
// printing.
TEST_F(LaserBoleto, CamposDosBancos) {
  struct Caso {
    size_t titulo;
    const char *nossoNumero1, *nossoNumero3, *carteira, *codigoBaixa3, *especieDoc3, *local;
  } casos[] = {
      {2, "2-P", "09/00000000002-P", "009", "", "DM", "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"},
      {4, "175/12345678-1", "175/12345678-1", "", "175/12345678-1", "DM",
       "ATÉ O VENCIMENTO,PREFERENCIALMENTE NO ITAÚ. APÓS VENCIMENTO,SOMENTE NO ITAÚ"},
      {7, "998877-7", "998877-7", "20 ", "0000000099", "DM", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
      {9, "0000000000006 0", "0000000000006 0", "101", "0000006 0", "DM",
       "Pagar preferencialmente no Grupo Santander - GC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    TRLBTitulo t;
    PrepararTitulo(t, TitulosBoletoTeste()[c.titulo], int(c.titulo));
    TLayoutBoleto p;
    PreencherLayoutBoleto(t, p);
    EXPECT_EQ(p.Campo(QStringLiteral("txtNossoNumero1")), QString::fromUtf8(c.nossoNumero1));
    EXPECT_EQ(p.Campo(QStringLiteral("txtNossoNumero3")), QString::fromUtf8(c.nossoNumero3));
    EXPECT_EQ(p.Campo(QStringLiteral("txtCarteira3")), QString::fromUtf8(c.carteira));
    EXPECT_EQ(p.Campo(QStringLiteral("txtCodigoBaixa3")), QString::fromUtf8(c.codigoBaixa3));
    EXPECT_EQ(p.Campo(QStringLiteral("txtEspecieDoc3")), QString::fromUtf8(c.especieDoc3));
    EXPECT_EQ(p.Campo(QStringLiteral("txtLocalPagamento2")), QString::fromUtf8(c.local));
    // The place of payment fits its field in the three sections.
    const TFolhaRelatorio folha;
    // The text is measured with the field's own font size on a report sheet as the paint device,
    // so its width can be compared with the field's Width.
    for (const char* nome : {"txtLocalPagamento1", "txtLocalPagamento2", "txtLocalPagamento3"}) {
      const TCampoRelatorio* campo = p.Controle(QLatin1String(nome));
      ASSERT_NE(campo, nullptr);
      EXPECT_LE(QFontMetricsF(FonteRelatorio(QStringLiteral("Arial"), campo->Tamanho), &folha)
                    .horizontalAdvance(QString::fromUtf8(c.local)),
                campo->Width)
          << nome;
    }
  }
  // The company logo of both receipts comes from the program folder's
  // "bmp/logoboleto.bmp", read when the page is laid out.
  {
    TRLBTitulo t;
    PrepararTitulo(t, TitulosBoletoTeste()[0], 0);
    TLayoutBoleto p;
    PreencherLayoutBoleto(t, p);
    // A solid black logo on a white page makes one pixel enough to tell whether it was drawn. The
    // file is saved after the fields are filled but before Prepare, the step that has to pick it
    // up.
    QImage logo(169, 35, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QDir(Pasta()).mkpath(QStringLiteral("bmp"));
    ASSERT_TRUE(logo.save(Pasta() + QStringLiteral("/bmp/logoboleto.bmp")));
    p.LayoutBoleto->Prepare();
    QImage pagina(794, 1123, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    p.LayoutBoleto->Paginas().Pagina(1)->Pintar(&pintor);
    pintor.end();
    // The sampled points lie inside the logo on each receipt: x is 19 + 290 + 80 = 389, and y is
    // 39 on the first and 293 on the second, 254 lower.
    for (int topo : {19, 19 + 254}) EXPECT_EQ(qGray(pagina.pixel(19 + 290 + 80, topo + 20)), 0) << topo;
  }
  // A bank without a class stops the page at the nosso-número digit.
  TRLBTitulo t;
  t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("999"));
  TLayoutBoleto p;
  try {
    PreencherLayoutBoleto(t, p);
    // Reached only if filling the page raised nothing. Without this line a missing error would let
    // the test pass.
    ADD_FAILURE() << "no error";
  } catch (const ErroBoleto& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("Os boletos para o banco 999 não estão disponíveis"));
  }
}

// The page printed with the longest values its fields hold, for the banks
// whose layouts differ, and read back from the PDF: nothing cut, overlapping
// or crossing a box's rule; amounts, dates and numbers whole.
TEST_F(LaserBoleto, ValoresMaisLongosCabemNosCampos) {
  const QString nome = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
  // Each bank gets a fresh title and layout, so no long value or field carries over from one to
  // the next.
  for (const size_t indice : {size_t(11), size_t(4), size_t(9)}) {
    const cb::Titulo d = TitulosBoletoTeste()[indice];
    SCOPED_TRACE(d.Banco);
    TRLBTitulo t;
    // Index 0 also brings the rebate of 10, so the instructions field has to hold the rebate
    // sentence as well as the long text set below.
    PrepararTitulo(t, d, 0);
    t.ValorDocumento = 9999999.99;
    t.Cedente.Nome = nome;
    t.Sacado.Nome = nome;
    // Fourteen digits go with kind 1, the longer of the two prefixed forms, replacing the CPF kind
    // that index 0 had set.
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.TipoInscricao = TTipoInscricao(1);
    t.Sacado.Endereco.Rua = QStringLiteral("RUA DESEMBARGADOR JOÃO BATISTA DE ASSUNÇÃO GUIMARÃES FILHO");
    t.Sacado.Endereco.Numero = QStringLiteral("99999");
    t.Sacado.Endereco.Bairro = QStringLiteral("VILA NOSSA SENHORA APARECIDA DA CONCEIÇÃO");
    t.Sacado.Endereco.Cidade = QStringLiteral("SÃO JOÃO DA BOA VISTA DO ARAGUAIA");
    t.NumeroDocumento = QStringLiteral("VN-0000000012345/2026-ABCDEFG");
    t.Instrucoes = {QStringLiteral("Após o vencimento cobrar multa de 2% e juros de mora de 1% ao mês sobre o valor "
                                   "do documento, mais as despesas de cobrança da conceição")};
    TLayoutBoleto p;
    PreencherLayoutBoleto(t, p);
    // The bank code in the name keeps one PDF per bank, so a later pass does not overwrite an
    // earlier one.
    const QString pdf = Pasta() + QStringLiteral("/boleto-longo-%1.pdf").arg(QString::fromStdString(d.Banco));
    // The first list holds the amount, date and numbers, and the second the long texts. Several
    // expected values are read from the filled layout, so the check compares the paper with what
    // the fields hold.
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *p.LayoutBoleto, ImpressoraDesenho(), pdf,
        {QStringLiteral("9.999.999,99"), t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")),
         p.Campo(QStringLiteral("txtNossoNumero3")), p.Campo(QStringLiteral("txtLinhaDigitavel")),
         QStringLiteral("VN-0000000012345/2026-ABCDEFG")},
        {nome, p.Campo(QStringLiteral("txtEnderecoSacado3")), p.Campo(QStringLiteral("txtCidadeSacado3")),
         p.Campo(QStringLiteral("txtInstrucoes3")), p.Campo(QStringLiteral("txtLocalPagamento3"))});
    // The full count of failures is shown, but only the first forty messages, to keep the output
    // readable.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << "\n" << falhas.mid(0, 40).join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
