// The simple notes printed with the longest values their fields hold (a
// company and party of 60 characters with accents, amounts in the hundreds
// of millions, a 30-character document number, 100 lines) and read back
// from the PDF: nothing cut, overlapping or crossing a rule.
#include <QLabel>
#include <QTemporaryDir>

#include "platform/impressora_desenho.h"
#include "printing/contrato_geral.h"
#include "printing/nota_simples_dav.h"
#include "printing/telas/nota_simples_a4.h"
#include "printing/telas/nota_simples_a5.h"
#include "printing/cheque_impressao.h"
#include "printing/fatura.h"
#include "printing/telas/recibo_novo.h"
#include "printing/impressao_teste.h"
#include "printing/telas/nota_locacao.h"
#include "printing/telas/nota_simples_a4_foto.h"
#include "printing/telas/notas_simples.h"
#include "printing/telas/orcamento_a4.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"

namespace {

// Exactly 60 characters, with accents above and below the letters. Its first 30 end after ÁVILA,
// so the fields cut with left(30) still end on a whole word.
const QString kNomeLongoNota = QStringLiteral(
    "JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
const QString kDocumentoLongoNota = QStringLiteral(
    "VN-0000012345/26-ABC"); // 20 characters, as the document holds
// Used for the totals of a note; the item lines use the shorter 9.999.999,99, so the two kinds of
// amount differ in the PDF.
const QString kTotalLongoNota = QStringLiteral("999.999.999,00");

// The header's and footer's value labels with their longest values; the
// captions keep their texts. The values that must print whole.
QStringList preencherRotulosNota(QWidget &form,
                                 const QMap<QString, QString> &proprios = {}) {
  // The keys are the labels' object names and the lookup is case-sensitive, so NF, QrNf and QrNF
  // are three separate entries.
  QMap<QString, QString> valores = {
      {QStringLiteral("Numero"), kDocumentoLongoNota},
      {QStringLiteral("NF"), QStringLiteral("999999999")},
      {QStringLiteral("QrNf"), QStringLiteral("999999999")},
      {QStringLiteral("DataVenda"), QStringLiteral("31/12/2026")},
      {QStringLiteral("DataVendaX"), QStringLiteral("31/12/2026")},
      {QStringLiteral("CpfCnpj"), QStringLiteral("12.345.678/0001-95")},
      {QStringLiteral("QrInscricaoEstadual"),
       QStringLiteral("123.456.789.012")},
      {QStringLiteral("Cep"), QStringLiteral("12345-678")},
      {QStringLiteral("Empresa"), QStringLiteral("001")},
      {QStringLiteral("QtdeItens"), QStringLiteral("100")},
      {QStringLiteral("Soma"), kTotalLongoNota},
      {QStringLiteral("Desconto"), kTotalLongoNota},
      {QStringLiteral("Ipi"), kTotalLongoNota},
      {QStringLiteral("Liquido"), kTotalLongoNota},
      {QStringLiteral("Estado"), QStringLiteral("SP")},
      {QStringLiteral("QrTipoNota"), QStringLiteral("Nota Simples")},
      {QStringLiteral("QrNumero"), kDocumentoLongoNota},
      {QStringLiteral("QrNF"), QStringLiteral("999999999")},
      {QStringLiteral("InscricaoEstadual"), QStringLiteral("123.456.789.012")},
      {QStringLiteral("FoneCom"), QStringLiteral("(99) 99999-9999")},
      {QStringLiteral("FoneRes"), QStringLiteral("(99) 99999-9999")},
      {QStringLiteral("Fax"), QStringLiteral("(99) 99999-9999")},
      {QStringLiteral("QrPEso"), QStringLiteral("99.999,999")},
      {QStringLiteral("QrDolar"), kTotalLongoNota},
      {QStringLiteral("QrPrecoVenda"), kTotalLongoNota},
      {QStringLiteral("QrTotal"), kTotalLongoNota}};
  // This must come after the defaults: inserting a map over another replaces the value of a key
  // both have. The rental note uses it to give Numero ten digits in place of the 20-character
  // document.
  valores.insert(proprios);
  QStringList inteiros;
  // isHidden is true only for a label hidden on its own account. isVisible would not do here,
  // because the form has not been shown and its labels would all be left out.
  for (QLabel *l : form.findChildren<QLabel *>()) {
    if (l->objectName() == QLatin1String("Imagem") || l->isHidden())
      continue;
    // A known name wins over any text the label already has. A label with another name is filled
    // only when it is empty, so captions and texts set while building the form survive.
    if (valores.contains(l->objectName())) {
      l->setText(valores.value(l->objectName()));
      // A value is required in the PDF only if the form has a label for it that is not hidden. One
      // found on several labels enters the list once for each.
      inteiros << l->text();
    } else if (l->text().isEmpty()) {
      // The long name is not added to the returned list; the callers hand it to the check as a
      // separate argument.
      l->setText(kNomeLongoNota);
    }
  }
  return inteiros;
}

// A DAV's header, 100 lines with their longest values and its totals.
TNotaSimplesDav *montarDav(TNotaSimplesDav *n) {
  // The object is filled in place and the same pointer is returned, so a caller can set the fields
  // of a derived form first and still end in one return. Ownership stays with the caller.
  n->QrNomeEmitente = n->QrDestinatarioNome = n->QrVendedor =
      n->QrClienteCiente = kNomeLongoNota;
  n->QrEmitenteCnpj = n->QrDestinatarioCnpj =
      QStringLiteral("12.345.678/0001-95");
  n->QrNumero = kDocumentoLongoNota;
  n->QtdeItens = QStringLiteral("100");
  n->Soma = n->Desconto = n->Ipi = n->Liquido = kTotalLongoNota;
  n->QrMemo1 = kNomeLongoNota + QLatin1Char(' ') + kNomeLongoNota;
  n->LbItemVisivel = true;
  for (int i = 1; i <= 100; ++i)
    n->OsDet.push_back({i == 7 ? QStringLiteral("R") : QStringLiteral("1"),
                        QString::number(i), QStringLiteral("12345678901"),
                        QStringLiteral("FAB-ABCDEFGHIJ-1234567"),
                        kNomeLongoNota, QStringLiteral("UND"),
                        QStringLiteral("9.999,999"), QStringLiteral("99,99"),
                        QStringLiteral("9.999.999,99"), QStringLiteral("99,99"),
                        QStringLiteral("99,99"),
                        QStringLiteral("9.999.999,99")});
  return n;
}

// The contract with a customer whose every field holds its longest value
// (the register's column sizes), under heading `cabecalho`.
TContratoGeral *montarContrato(int cabecalho) {
  // The caller owns the contract; the test puts it in a unique_ptr.
  auto *c = new TContratoGeral;
  c->Cabecalho = cabecalho;
  // Pairs of a customer column and the number of characters it holds. A new entry longer than 121
  // would not be filled by the loop below.
  const std::pair<const char *, int> textos[] = {
      {"fantasia", 60}, {"nome", 60},    {"endereco", 60},
      {"referencia", 50}, {"bairro", 30}, {"cidade", 30},
      {"pais", 30},     {"pai", 60},     {"mae", 60},
      {"civil", 25},    {"atividade", 20}, {"profissao", 20},
      {"empresatrabalho", 60}, {"enderecocomercial", 60},
      {"identidade", 20}, {"agencia", 15}, {"conta", 15},
      {"foneresidencial", 40}, {"fonecomercial", 40}};
  // The name twice with a space between is 121 characters, so left() has enough text for each size
  // listed. For 20 it gives "JOSÉ ANTÔNIO DE ASSU", a word cut by the column and not by the print.
  for (const auto &[campo, tamanho] : textos)
    c->Cliente.insert(QString::fromLatin1(campo),
                      (kNomeLongoNota + QLatin1Char(' ') + kNomeLongoNota)
                          .left(tamanho));
  c->Cliente.insert(QStringLiteral("codigo"), QStringLiteral("9999999999"));
  c->Cliente.insert(QStringLiteral("cpf"), QStringLiteral("123.456.789-09"));
  c->Cliente.insert(QStringLiteral("cgc"), QStringLiteral("12.345.678/0001-95"));
  c->Cliente.insert(QStringLiteral("cep"), QStringLiteral("12345-678"));
  c->Cliente.insert(QStringLiteral("uf"), QStringLiteral("SP"));
  c->Cliente.insert(QStringLiteral("nascimento"), QStringLiteral("31/12/1999"));
  c->Cliente.insert(QStringLiteral("salariobruto"), QStringLiteral("9.999.999,99"));
  c->Cliente.insert(QStringLiteral("historico"), kNomeLongoNota);
  c->QrNumeroContrato = kDocumentoLongoNota;
  c->QrData = QStringLiteral("SÃO JOÃO DA BOA VISTA, 31 de Dezembro de 2026");
  QStringList clausulas;
  // Forty numbered clauses, each with the name twice, make a body far longer than the customer's
  // data.
  for (int i = 1; i <= 40; ++i)
    clausulas << QStringLiteral("<p>CLÁUSULA %1 - ").arg(i) + kNomeLongoNota +
                     QLatin1Char(' ') + kNomeLongoNota + QStringLiteral("</p>");
  // The clauses are joined with nothing between them because each one brings its own paragraph
  // tags.
  c->Corpo1 = clausulas.join(QString());
  return c;
}

} // namespace

TEST(NotasCabem, NotasSimplesComOsValoresMaisLongos) {
  // Each case holds a function and not a finished form, so a form is built inside the loop, under
  // its own trace, and is gone before the next one starts.
  const struct {
    const char *nome;
    std::function<TRelatorioLayout *()> montar;
  } casos[] = {
      {"nota-simples-a4",
       [] {
         auto *n = new TNotaSimplesA4;
         std::vector<QStringList> itens;
         // The thirteen values are matched to the columns by position. They are all strings, so a
         // swapped pair would still compile and would put a long text in a narrow column.
         for (int i = 1; i <= 100; ++i)
           itens.push_back(
               {QString::number(i), QStringLiteral("12345678901"),
                QStringLiteral("FAB-ABCDEFGHIJ-1234567"), kNomeLongoNota,
                kNomeLongoNota, QStringLiteral("A-99"), QStringLiteral("UND"),
                QStringLiteral("9.999,999"), QStringLiteral("99,99"),
                QStringLiteral("9.999.999,99"), QStringLiteral("99,99"),
                QStringLiteral("99,99"), QStringLiteral("9.999.999,99")});
         n->DefinirItens(itens);
         return n;
       }},
      {"nota-simples-a5",
       [] {
         auto *n = new TNotaSimplesA5;
         std::vector<QStringList> itens;
         // The A5 rows have eight values, with neither the line number nor the factory code of the
         // A4 rows.
         for (int i = 1; i <= 100; ++i)
           itens.push_back({QStringLiteral("12345678901"), kNomeLongoNota,
                            QStringLiteral("UND"), QStringLiteral("9.999,999"),
                            QStringLiteral("9.999.999,99"),
                            QStringLiteral("99,99"), QStringLiteral("99,99"),
                            QStringLiteral("9.999.999,99")});
         n->DefinirItens(itens);
         n->Monta(QStringLiteral("R$"), false, QString());
         return n;
       }},
      // The quote's and the service order's DAV: the header, 100 lines
      // (a cancelled one struck out) and the totals with IPI.
      {"dav", [] { return montarDav(new TNotaSimplesDav); }},
      {"dav-os",
       [] {
         auto *n = new TNotaSimplesDavOs;
         n->QrNumero1 = kDocumentoLongoNota;
         n->QrFoneComercial = n->QrFoneResidencial =
             QStringLiteral("(99) 99999-9999");
         n->LbPlaca = QStringLiteral("ABC-1D23");
         // These three take 30 characters of the name, while the two remarks below take the full
         // 60.
         n->LbMarca = n->LbModelo = n->LbCor = kNomeLongoNota.left(30);
         n->LbAno = QStringLiteral("2026/2027");
         n->LbChassi = QStringLiteral("9BWZZZ377VT004251");
         n->LbObservacao = n->LbDefeito = kNomeLongoNota;
         return montarDav(n);
       }},
      // The contract under each of its three headings.
      {"contrato-1", [] { return montarContrato(1); }},
      {"contrato-2", [] { return montarContrato(2); }},
      {"contrato-3", [] { return montarContrato(3); }},
  };
  QTemporaryDir pasta;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    // The unique_ptr takes over the raw pointer from montar and deletes the form through its base
    // class at the end of each round.
    std::unique_ptr<TRelatorioLayout> form(c.montar());
    // This runs after montar, so labels whose names are in the table are overwritten here, and the
    // values returned are those actually placed on this form.
    QStringList inteiros = preencherRotulosNota(*form);
    // The item values of the notes; the heading values of each contract.
    const QString nome = QString::fromLatin1(c.nome);
    // The extra values are chosen by the case's name. A contract case renamed without changing
    // this chain would fall to the last branch and be asked for item values it does not print.
    if (nome == QLatin1String("contrato-1"))
      inteiros << QStringLiteral("9999999999") << QStringLiteral("123.456.789-09")
               << QStringLiteral("31/12/1999") << QStringLiteral("9.999.999,99");
    else if (nome == QLatin1String("contrato-2"))
      inteiros << QStringLiteral("123.456.789-09") << QStringLiteral("12345-678");
    else if (nome == QLatin1String("contrato-3"))
      inteiros << kDocumentoLongoNota << QStringLiteral("12.345.678/0001-95");
    else
      inteiros << QStringLiteral("12345678901") << QStringLiteral("9.999.999,99");
    const QString pdf =
        pasta.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
    // The check prints the form to the file, reads it back and returns its findings as texts, so
    // an empty list means the case passed.
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *form, ImpressoraDesenho(), pdf, inteiros, {kNomeLongoNota});
    // At most 30 findings are shown, since one fault repeated over 100 lines would flood the
    // output; mid() accepts a shorter list.
    EXPECT_TRUE(falhas.isEmpty())
        << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

// The bill on plain paper and the receipt, their fields filled with the
// longest values they hold, read back from the PDF.
TEST(NotasCabem, FaturaCompletaEReciboComOsValoresMaisLongos) {
  // Thirty characters, ten more than the document number of the notes above.
  const QString documento = QStringLiteral("VN-0000000012345/2026-ABCD-F01");
  const QString valor = QStringLiteral("9.999.999,99");
  // The words for the amount just above, 9.999.999,99, so figures and words agree on the forms
  // that print both.
  const QString extenso = QStringLiteral(
      "NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E "
      "NOVE REAIS E NOVENTA E NOVE CENTAVOS");
  // Shared by the bill and the receipt. The cheque has a list of its own because it carries
  // neither a document nor a fiscal number.
  const QStringList doDocumento = {documento, valor, QStringLiteral("999999999")};
  // The forms are handled as TRelatorio here, and their fields are set by the cases themselves
  // instead of by preencherRotulosNota. The functions capture the texts above by reference, which
  // holds because they are called within this test.
  const struct {
    const char *nome;
    std::function<TRelatorio *()> montar;
    QStringList inteiros; // the values that must print whole
  } casos[] = {
      {"fatura-completa",
       [&] {
         auto *f = new TFaturaCompleta;
         f->EmpresaVenda = f->QrDados = f->QrMensagem = f->QrNomeFantasia =
             f->QrEndereco1 = f->QrCidade = f->QrPracaPagamento = f->Fantasia =
                 kNomeLongoNota;
         f->QrUf = QStringLiteral("SP");
         f->QrCpfCnpj = QStringLiteral("12.345.678/0001-95");
         f->QrInscricaoEstadual = QStringLiteral("123.456.789.012");
         f->QrDocumento = f->QrDuplicata = documento;
         f->QrFiscal = QStringLiteral("999999999");
         f->QrValor = valor;
         f->QrVencimento = QStringLiteral("31/12/2026");
         f->QrValorExtenso = {extenso};
         // The form's own promise text comes first and the name is added to it, so the paragraph
         // has its real length plus 60 characters.
         f->QrPagarei = TFaturaCompleta::LegendaPagarei() + kNomeLongoNota;
         return f;
       },
       doDocumento},
      {"recibo",
       [&] {
         auto *r = new TQrRecibo;
         // The total equals each of its parts on purpose: the case checks the room for the
         // amounts, not their sum.
         r->RcValor = r->RcPrincipal = r->RcJuros = r->RcMulta = r->RcTaxas =
             r->RcOutros = r->RcProtesto = r->RcTotal = valor;
         r->Moeda = QStringLiteral("R$");
         r->RcNumero = documento;
         r->RcNotaFiscal = QStringLiteral("999999999");
         r->QrDataPagamento = QStringLiteral("31/12/2026");
         r->RcCheque = kNomeLongoNota + QLatin1Char(' ') + kNomeLongoNota;
         // The longest running text of the receipt: name, amount in words and document number in
         // one sentence, which has to wrap inside its field.
         r->RcCorpo = QStringLiteral("Recebemos de ") + kNomeLongoNota +
                      QStringLiteral(" a importância de ") + extenso +
                      QStringLiteral(", referente ao documento ") + documento;
         r->QrVisto = r->RcData = r->RcRodape = kNomeLongoNota;
         return r;
       },
       doDocumento},
      // The cheque at its bank's default places: the amount in figures,
      // the two lines of words as the words routine breaks them, the payee
      // and the city.
      {"cheque",
       [&] {
         auto *c = new TChequeImpressao;
         // The places are set before the texts, so the cheque is checked with its fields where
         // this bank layout puts them.
         c->Posicionar(PosicoesChequePadrao());
         c->Valor->setText(valor);
         // The words are broken by measuring them in the font of the first line at a width of 520.
         // Another font or width moves the break, so both must keep matching the cheque's fields.
         c->ValorExtenso = QuebrarLinhasNaFonte(extenso, c->ValorExtenso1->font(), 520);
         c->Nominal->setText(kNomeLongoNota);
         c->Cidade->setText(QStringLiteral("SÃO JOÃO DA BOA VISTA"));
         // The date is spread over three labels; of these only the year is in the list of values
         // that must print whole.
         c->Dia->setText(QStringLiteral("31"));
         c->Mes->setText(QStringLiteral("Dezembro"));
         c->Ano->setText(QStringLiteral("2026"));
         return c;
       },
       {valor, QStringLiteral("2026")}},
  };
  QTemporaryDir pasta;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TRelatorio> form(c.montar());
    const QString pdf =
        pasta.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
    // The amount in words is passed beside the long name, as these forms print both as long
    // running texts.
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *form, ImpressoraDesenho(), pdf, c.inteiros, {kNomeLongoNota, extenso});
    EXPECT_TRUE(falhas.isEmpty())
        << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

namespace {

// The sale notes read the money captions and the country from the hub.
class NotasVendaCabem : public TesteImpressao {
protected:
  // The hub's values are set after the base set-up and the connection, and before a test builds
  // its first form.
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
  }
};

// A customer record whose every printed column holds its longest value.
QMap<QString, QString> clienteLongo() {
  // The keys are the lower-case column names. The sizes follow the columns: 60 characters for
  // name, address and reference, 30 for district and city.
  QMap<QString, QString> c;
  for (const char *campo : {"nome", "endereco", "referencia"})
    c.insert(QString::fromLatin1(campo), kNomeLongoNota);
  for (const char *campo : {"bairro", "cidade"})
    c.insert(QString::fromLatin1(campo), kNomeLongoNota.left(30));
  for (const char *campo : {"fonecomercial", "foneresidencial", "fax"})
    c.insert(QString::fromLatin1(campo), QStringLiteral("(99) 99999-9999"));
  c.insert(QStringLiteral("numero"), QStringLiteral("99999"));
  c.insert(QStringLiteral("cep"), QStringLiteral("12345-678"));
  c.insert(QStringLiteral("estado"), QStringLiteral("SP"));
  c.insert(QStringLiteral("inscricaoestadual"), QStringLiteral("123.456.789.012"));
  return c;
}

// Nine strings matched to the item's members by position: code, factory code, description, unit,
// quantity, price, two percentages and total. A change in the order of the members has to be
// repeated here, as the compiler would not notice it.
TItemNotaSimples itemVendaLongo() {
  return {QStringLiteral("12345678901"), QStringLiteral("FAB-ABCDEFGHIJ-1234567"),
          kNomeLongoNota,              QStringLiteral("UND"),
          QStringLiteral("9.999,999"), QStringLiteral("9.999.999,99"),
          QStringLiteral("99,99"),     QStringLiteral("99,99"),
          QStringLiteral("9.999.999,99")};
}

// The sale notes of the register and the counter (A5 and A4), the quote on
// A4, the rental note and the A4 note with pictures, each with 100 lines
// and every field at its longest value, read back from the PDF.
TEST_F(NotasVendaCabem, NotasDeVendaComOsValoresMaisLongos) {
  const QString valor = QStringLiteral("9.999.999,99");
  // The last member replaces entries of the common label table for one form. Four of the cases
  // leave it empty and so use the table as it stands.
  const struct {
    const char *nome;
    std::function<TRelatorioLayout *()> montar;
    // The form's own meaning of a label's name.
    QMap<QString, QString> proprios;
  } casos[] = {
      {"nota-venda-a5",
       [] {
         auto *n = new TNSimplesA5;
         n->Numero = kDocumentoLongoNota;
         n->Cliente = n->Vendedor = kNomeLongoNota;
         n->Nf = QStringLiteral("999999999");
         n->ClienteX = clienteLongo();
         // The round brackets matter: they ask for 100 copies of one item.
         n->DefinirItens(std::vector<TItemNotaSimples>(100, itemVendaLongo()));
         return n;
       },
       {}},
      {"nota-venda-a4",
       [] {
         auto *n = new TCaixaSimplesA4;
         n->Cliente = n->Vendedor = kNomeLongoNota;
         n->Nf = QStringLiteral("999999999");
         n->ClienteX = clienteLongo();
         n->DefinirItens(std::vector<TItemNotaSimples>(100, itemVendaLongo()));
         return n;
       },
       {}},
      {"orcamento-a4",
       [valor] {
         auto *n = new TOrcamentoA4;
         // Four columns a row. The description is the name twice, 121 characters, so each of the
         // 100 lines has a text longer than one name.
         n->DefinirItens(std::vector<QStringList>(
             100, {kNomeLongoNota + QLatin1Char(' ') + kNomeLongoNota,
                   QStringLiteral("9.999,999"), valor, valor}));
         // Five lines of 60 characters fill the memo; the rental note below receives the same.
         n->QRMemo1 = QStringList(5, kNomeLongoNota);
         n->Monta(QStringLiteral("R$"), false, QString());
         return n;
       },
       {}},
      {"nota-locacao",
       [valor] {
         auto *n = new TNotaLocacao;
         // Nine values a row, with a date and a four-digit number between the price and the total.
         // This form also overrides Numero with ten digits, through the map at the end of its
         // case.
         n->DefinirItens(std::vector<QStringList>(
             100, {QStringLiteral("12345678901"),
                   QStringLiteral("FAB-ABCDEFGHIJ-1234567"), kNomeLongoNota,
                   QStringLiteral("UND"), QStringLiteral("9.999,999"), valor,
                   QStringLiteral("31/12/2026"), QStringLiteral("9999"),
                   valor}));
         n->QrMemo1 = QStringList(5, kNomeLongoNota);
         return n;
       },
       {{QStringLiteral("Numero"), QStringLiteral("9999999999")}}},
      {"nota-a4-fotos",
       [valor] {
         auto *n = new TNotaSimplesA4Foto;
         // Nine values again, but in another order from the rental note: a percentage stands
         // before the price and the last value is an empty string.
         n->DefinirItens(std::vector<QStringList>(
             100, {QStringLiteral("12345678901"),
                   QStringLiteral("FAB-ABCDEFGHIJ-1234567"), kNomeLongoNota,
                   QStringLiteral("UND"), QStringLiteral("9.999,999"),
                   QStringLiteral("99,99"), valor, valor, QString()}));
         return n;
       },
       {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TRelatorioLayout> form(c.montar());
    QStringList inteiros = preencherRotulosNota(*form, c.proprios);
    // The item price and the quantity are required from all five forms, since each case puts both
    // in its rows.
    inteiros << valor << QStringLiteral("9.999,999");
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) +
                        QStringLiteral(".pdf");
    // The names of the cases are also the names of the PDF files, so they must stay different and
    // valid as file names.
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *form, ImpressoraDesenho(), pdf, inteiros, {kNomeLongoNota});
    EXPECT_TRUE(falhas.isEmpty())
        << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

} // namespace
