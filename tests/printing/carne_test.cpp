// The payment booklet print forms: one sheet per `impcarne` row at the
// workstation's layout, one standard coupon per form length, four
// plain-paper coupons to a page, and the daily interest of the standard
// booklet; printed to PDF.
#include "support/conferencia_impressa.h"
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/carne.h"
#include "shared/proceda.h"
#include "printing/impressao_teste.h"

namespace {

class Carne : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    Proceda->NomeEmpresa.Text = QStringLiteral("PADARIA PÃO QUENTE");
  }
  // Prints the form to a PDF file; the pages printed.
  int Imprimir(TRelatorio& relatorio, const QString& nome) {
    const QString arquivo = Pasta() + QLatin1Char('/') + nome;
    ImpressoraDesenho().SaidaPdf(arquivo);
    EXPECT_TRUE(relatorio.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-") << nome.toStdString();
    // With VARNEL_CAPTURA naming a folder, the first page is kept there as a picture.
    const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
    if (!captura.isEmpty()) {
      QImage pagina(QSize(816, 1056), QImage::Format_RGB32);
      pagina.fill(Qt::white);
      QPainter pintor(&pagina);
      relatorio.PrepararPaginas(pintor);
      relatorio.PintarFolha(pintor, 0);
      pintor.end();
      pagina.save(captura + QLatin1Char('/') + nome + QStringLiteral(".png"));
    }
    return ImpressoraDesenho().Paginas();
  }
  static std::vector<ParcelaCarne> Parcelas(int n) {
    std::vector<ParcelaCarne> p;
    for (int i = 1; i <= n; ++i)
      p.push_back({QStringLiteral("MARIA"), QStringLiteral("VN-00000123/26-F%1").arg(i, 2, 10, QLatin1Char('0')),
                   QDate(2026, 1 + i, 10), 100});
    return p;
  }
};

TEST_F(Carne, ConfiguravelUmaFolhaPorLinhaNaPosicaoDoLayout) {
  Sql("create table impcarne (recno int auto_increment primary key, cli1 varchar(60), end1 varchar(100), emi1 date, "
      "ven1 date, doc1 varchar(40), tot1 double, val1 double, cli3 varchar(60), doc3 varchar(40), val3 double)",
      Nome());
  Sql("create table configcarne (recno int auto_increment primary key, papelalt double, papellargura int, "
      "cli1left int, cli1top int, cli1width int, val4left int, val4width int)",
      Nome());
  TEstoqueMovimentoCarne vazio;
  vazio.AbrirImpCarne(Proceda->VarnelLocal);
  // An empty table still gives one (empty) sheet.
  EXPECT_EQ(Imprimir(vazio, "vazio.pdf"), 1);

  Sql("insert into configcarne (papelalt,papellargura,cli1left,cli1top,cli1width,val4left,val4width) values "
      "(400,213,50,30,300,586,133)",
      Nome());
  Sql("insert into impcarne (cli1,doc1,val1,cli3,doc3,val3) values ('MARIA','F01',100,'MARIA','F02',100),"
      "('MARIA','F03',100,'MARIA','F04',100),('MARIA','F05',100,null,null,null)",
      Nome());
  TEstoqueMovimentoCarne carne;
  carne.AbrirImpCarne(Proceda->VarnelLocal);
  EXPECT_EQ(Imprimir(carne, "configuravel.pdf"), 3);
  EXPECT_EQ(carne.Layout.PapelAlt, 400);
  EXPECT_EQ(carne.Layout.Campos[0][0].Left, 50);
  EXPECT_EQ(carne.Layout.Campos[0][0].Top, 30);
  // Columns the layout row lacks count as 0; the sheet is never narrower than its fields.
  EXPECT_EQ(carne.Layout.Campos[1][0].Left, 0);
  EXPECT_EQ(carne.Layout.LarguraFolha(), 719);
}

TEST_F(Carne, FormulariosFixos) {
  TCarneImpressao completo;
  completo.Parcelas = Parcelas(5);
  completo.Endereco = {QStringLiteral("RUA A, 10"), QStringLiteral("CENTRO"), QStringLiteral("ARACAJU"),
                       QStringLiteral("49000-000")};
  EXPECT_EQ(completo.QrEmpresa1, Proceda->NomeEmpresa.Text);
  // Four coupons to a page, the fifth on a new one.
  EXPECT_EQ(Imprimir(completo, "completo.pdf"), 2);

  TCarneConfigurado padrao;
  padrao.Parcelas = Parcelas(5);
  padrao.Juros = 2;
  // One coupon per form length.
  EXPECT_EQ(Imprimir(padrao, "padrao.pdf"), 5);
  // February of a non-leap year spreads the monthly rate over 28 days.
  EXPECT_EQ(padrao.QrJuros(padrao.Parcelas[0]), "0,07143");
  EXPECT_EQ(padrao.QrJuros({QString(), QString(), QDate(2026, 3, 10), 1000000}), "645,16129");
}

// The fixed booklets with the longest values their fields hold, read back
// from the PDF: nothing cut, overlapping or crossing a rule.
TEST_F(Carne, FormulariosFixosComOsValoresMaisLongos) {
  const QString nome = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
  const QString documento = QStringLiteral("VN-0000000012345/2026-ABC-F01");
  std::vector<ParcelaCarne> parcelas{{nome, documento, QDate(2026, 12, 31), 9999999.99}};
  const EnderecoCarne endereco{nome, nome, QStringLiteral("SÃO JOÃO DA BOA VISTA DO ARAGUAIA"),
                                QStringLiteral("12345-678")};
  Proceda->NomeEmpresa.Text = nome;
  TCarneImpressao completo;
  TCarneConfigurado padrao;
  padrao.Juros = 99.99;
  TCarneFixo* formas[] = {&completo, &padrao};
  for (TCarneFixo* f : formas) {
    SCOPED_TRACE(f->objectName().toStdString());
    f->Parcelas = parcelas;
    f->Endereco = endereco;
    f->QrEmpresa1 = f->QrEmpresa2 = nome;
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        *f, ImpressoraDesenho(), Pasta() + QLatin1Char('/') + f->objectName() + QStringLiteral(".pdf"),
        {documento, QStringLiteral("9.999.999,99"), QStringLiteral("31/12/2026"), QStringLiteral("12345-678")},
        {nome, endereco.Cidade});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

TEST(CarneRegras, JurosDiario) {
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(100, 2, QDate(2026, 2, 10)), 100 * 0.02 / 28);
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(100, 2, QDate(2024, 2, 10)), 100 * 0.02 / 29);
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(300, 3, QDate(2026, 4, 1)), 300 * 0.03 / 30);
}

}  // namespace
