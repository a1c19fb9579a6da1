// The dunning letters and the debt-composition instrument printed with the
// longest values their fields hold and read back from the PDF: nothing cut,
// crossing a rule or overlapping, every title and the total whole.
#include <QTemporaryDir>

#include "finance/telas/carta_cobranca.h"
#include "platform/impressora_desenho.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"

namespace {

const QString kNomeLongoCobranca =
    QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA "
                   "ME"); // 60 characters

// Builds n rows filled to their longest, the first with the document
// VN-0000000000001/26-F00-ABCDEF. The counter makes each document different and each due date one
// day later, so a missing row can be told from its neighbours. The remainder by 100 keeps the
// second number at two digits.
std::vector<TLinhaFormularioCobranca> linhasLongasCobranca(int n) {
  std::vector<TLinhaFormularioCobranca> r;
  for (int i = 0; i < n; ++i)
    r.push_back(
        {QStringLiteral("VN-%1/26-F%2")
                 .arg(i + 1, 13, 10, QLatin1Char('0'))
                 .arg(i % 100, 2, 10, QLatin1Char('0')) +
             QStringLiteral("-ABCDEF"),
         QStringLiteral(
             "CARTÃO DE CRÉDITO PARCELADO EM DOZE VEZES SEM JUROS À VISTA"),
         QStringLiteral(
             "CHEQUE 000123 BANCO DO BRASIL AGÊNCIA 1234-5 CONTA 98765-4"),
         QDate(2026, 1, 10).addDays(i), 9999999.99});
  return r;
}

// A form to print, filled with long values. montar hands over a new object, and the caller must
// delete it.
struct CasoCobranca {
  const char *nome;
  std::function<TFormularioCobranca *()> montar;
  int linhas; // of the table (0: none)
};

} // namespace

// Prints three forms to PDF and has the checker look for texts that must come out whole. The
// letter with a table and the instrument take a hundred rows, enough to test the table over many
// rows; letter 4 has no table.
TEST(CobrancaImpressa, FormulariosCabemNoPapel) {
  const CasoCobranca casos[] = {
      {"carta-cobranca",
       [] {
         auto *c = new TCartaCobranca;
         c->QrTipoCarta =
             QStringLiteral("Carta 1 - Primeiro Aviso de Débito em Atraso");
         c->QrData =
             QStringLiteral("São José do Rio Preto, 31 de dezembro de 2026");
         c->QrTexto1 = QStringLiteral("Constam em aberto os títulos abaixo. ") +
                       kNomeLongoCobranca;
         c->QrTexto2 = QStringLiteral("Procure-nos na RUA DA COBRANÇA, 1234 - "
                                      "SALA 56 - EDIFÍCIO CENTRAL DE NEGÓCIOS");
         c->QrRemetente = kNomeLongoCobranca;
         c->QrEnderecoRemetente = QStringLiteral(
             "AVENIDA BRIGADEIRO FARIA LIMA, 3477 - 14º ANDAR - CONJUNTO 1402");
         // A single addressee, because the expected texts below are taken from the first one.
         c->Destinatarios = {
             {kNomeLongoCobranca,
              QStringLiteral(
                  "RUA DOUTOR JOÃO BATISTA DE ASSUNÇÃO GUIMARÃES, 9999"),
              linhasLongasCobranca(100)}};
         return c;
       },
       100},
      {"carta-cobranca-4",
       [] {
         auto *c = new TCartaCobranca;
         c->QrTipoCarta = QStringLiteral("Carta 4");
         // The addressee still has one row, but the table is switched off, so the case counts 0
         // rows and no title is looked for.
         c->ComTabela = false;
         c->QrTexto2 = kNomeLongoCobranca;
         c->Destinatarios = {
             {kNomeLongoCobranca, kNomeLongoCobranca, linhasLongasCobranca(1)}};
         return c;
       },
       0},
      {"composicao-divida",
       [] {
         auto *f = new TFormularioParcelamento;
         // The same long name goes into both parties and both signatures, so the fields that face
         // each other are at full width together.
         f->QrCredor = f->QrDevedor = f->QrAssCredor = f->QrAssDevedor =
             kNomeLongoCobranca;
         f->QrEnderecoCredor = f->QrEnderecoDevedor = QStringLiteral(
             "RUA DOUTOR JOÃO BATISTA DE ASSUNÇÃO GUIMARÃES, 9999");
         f->QrCnpjCredor = f->QrCnpjDevedor =
             QStringLiteral("12.345.678/0001-95");
         f->QrOrigemDebito =
             QStringLiteral("Renegociação dos títulos ") + kNomeLongoCobranca;
         f->QrPagamento =
             QStringLiteral("Em 100 parcelas mensais de R$ 9.999.999,99");
         f->QrData = QStringLiteral("São Paulo, 31 de dezembro de 2026");
         f->Linhas = linhasLongasCobranca(100);
         return f;
       },
       100},
  };
  // The folder and the PDFs in it are removed when the test ends.
  QTemporaryDir pasta;
  for (const CasoCobranca &c : casos) {
    SCOPED_TRACE(c.nome);
    // Takes ownership of what montar created, so the form is freed at the end of each pass.
    std::unique_ptr<TFormularioCobranca> form(c.montar());
    const QString pdf =
        pasta.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
    // Texts the checker must find unbroken in the PDF, beginning with a heading of the table.
    // Without a table that heading is not expected, and the long name takes its place.
    QStringList inteiros{QStringLiteral("Vencimento")};
    if (c.linhas == 0)
      inteiros = QStringList{kNomeLongoCobranca};
    // The two kinds of form keep their rows in different places. The cases build just these two,
    // so a form that is not the letter can be cast statically to the instrument; a third kind
    // would need its own branch here.
    auto *carta = dynamic_cast<TCartaCobranca *>(form.get());
    const auto linhas =
        carta ? carta->Destinatarios[0].Linhas
              : static_cast<TFormularioParcelamento *>(form.get())->Linhas;
    // The document and due date of each row are required, so a row lost at a page break shows up
    // as a failure.
    for (int i = 0; i < c.linhas; ++i)
      inteiros << linhas[size_t(i)].Documento
               << linhas[size_t(i)].Vencimento.toString(
                      QStringLiteral("dd/MM/yyyy"));
    // Each row is worth 9.999.999,99 and a hundred of them make 999.999.999,00, so the total is
    // checked as well as the rows. A different number of rows in a case would need a different
    // total here.
    if (c.linhas > 0)
      inteiros << QStringLiteral("9.999.999,99")
               << QStringLiteral("999.999.999,00");
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *form, ImpressoraDesenho(), pdf, inteiros);
    // The message is limited to the first twenty failures, since one fault in the layout can
    // repeat on each of the hundred rows.
    EXPECT_TRUE(falhas.isEmpty())
        << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();
  }
}
