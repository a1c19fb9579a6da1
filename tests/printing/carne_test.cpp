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
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "printing/impressao_teste.h"
#include "support/valores_longos.h"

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

// The configured booklet sheets with the longest values of `impcarne`
// (60-character names with accents, 100-character addresses, 30-character
// documents, amounts in the millions) at the workstation's default layout
// and at layouts a user may draw: every word inside its own field's box,
// nothing cut but the free texts (visibly), overlapping or dropped. A field
// reaching over the next coupon's field ends where that one begins; an
// amount in a narrow box is narrowed across; one that cannot be printed
// whole legibly is told.
TEST_F(Carne, ConfiguravelComOsValoresMaisLongos) {
  using namespace ValoresLongos;
  TGenericoDb db;
  db.CriaLocConfigCarne(Proceda.get());
  db.CriaLocImpCarne(Proceda.get());
  QMap<QString, QString> fixos;
  for (int k = 1; k <= 4; ++k) {
    fixos.insert(QStringLiteral("cli%1").arg(k), QLatin1Char('\'') + kNome + QLatin1Char('\''));
    fixos.insert(QStringLiteral("doc%1").arg(k), QLatin1Char('\'') + kDocumento + QLatin1Char('\''));
  }
  InserirLinhasLongas(Proceda->VarnelLocal, QStringLiteral("impcarne"), fixos, 3);
  const struct {
    const char* nome;
    const char* layout;  // what the user changed on the default layout
    QStringList avisados;
  } casos[] = {
      {"carne-padrao", "", {}},
      // Every amount and date box barely wider than its value at the smallest size.
      {"carne-caixas-estreitas", "tot1width=44,val1width=44,val2width=44,emi3width=30,ven4width=30,doc2width=120", {}},
      // Narrower than a legible amount: told before printing.
      {"carne-sem-lugar", "val1width=20", {kValor}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Sql("delete from configcarne", Nome());
    db.CriaLocConfigCarne(Proceda.get());
    if (*c.layout) Sql(QStringLiteral("update configcarne set ") + QLatin1String(c.layout), Nome());
    TEstoqueMovimentoCarne carne;
    carne.AbrirImpCarne(Proceda->VarnelLocal);
    carne.ConfigNota();
    // Each word in its own field's box (points; the sheet printed at its true size).
    const auto celulas = [&carne](TConferenciaImpressa& lido) {
      for (int p = 1; p <= lido.Paginas(); ++p)
        for (int k = 0; k < 4; ++k)
          for (int g = 0; g < 7; ++g) {
            const QRect r = carne.Layout.Caixa(k, g);
            lido.Celulas[p].emplace_back(r.left() * 0.75, r.top() * 0.75, r.width() * 0.75, r.height() * 0.75);
          }
    };
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    QStringList falhas = TConferenciaImpressa::Imprimir(carne, ImpressoraDesenho(), pdf,
                                                        {kValor, kDocumento, kData}, {kNome, Texto(100)}, celulas);
    QStringList avisados;
    for (const QString& f : falhas)
      if (f.startsWith(QStringLiteral("não coube: "))) avisados << f.section(QStringLiteral(": "), -1);
    // What was told may run over its box; nothing else may.
    falhas.erase(std::remove_if(falhas.begin(), falhas.end(),
                                [&](const QString& f) {
                                  return std::any_of(avisados.begin(), avisados.end(), [&f](const QString& v) {
                                    return f.startsWith(QStringLiteral("não coube: ")) ||
                                           f.contains(QLatin1Char('"') + v + QLatin1Char('"'));
                                  });
                                }),
                 falhas.end());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(avisados, c.avisados);
    // Three sheets, each with its four customers, documents and amounts.
    const TConferenciaImpressa lido(pdf);
    ASSERT_EQ(lido.Paginas(), 3);
    for (int p = 1; p <= 3; ++p) {
      const QString texto = QString(lido.Texto(p)).remove(QLatin1Char(' '));
      EXPECT_EQ(texto.count(QString(kDocumento).remove(QLatin1Char(' '))), 4) << p;
      EXPECT_EQ(texto.count(kValor), 8) << p;
      EXPECT_EQ(texto.count(kData), 8) << p;
      // On the default layout no field runs into another: the four names
      // print whole (and the addresses, which begin with the name).
      if (!*c.layout) { EXPECT_EQ(texto.count(QString(kNome).remove(QLatin1Char(' '))), 8) << p; }
    }
  }
}

TEST(CarneRegras, JurosDiario) {
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(100, 2, QDate(2026, 2, 10)), 100 * 0.02 / 28);
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(100, 2, QDate(2024, 2, 10)), 100 * 0.02 / 29);
  EXPECT_DOUBLE_EQ(JurosDiarioCarne(300, 3, QDate(2026, 4, 1)), 300 * 0.03 / 30);
}

}  // namespace
