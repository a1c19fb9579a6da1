// The column-list report: page layout, field texts, and a whole list printed
// through the shared print entry onto a file printer.
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

TEST(DistribuirLinhas, UmaLinhaNuncaSeParteEntrePaginas) {
  const struct {
    double corpo;
    std::vector<double> alturas;
    std::vector<std::vector<int>> folhas;
  } casos[] = {
      {100, {}, {{}}},                                 // nothing to list: one empty page
      {100, {40, 40, 20}, {{0, 1, 2}}},                // exactly full
      {100, {40, 40, 30, 10}, {{0, 1}, {2, 3}}},       // the third row goes to the next page
      {100, {30, 250, 30}, {{0}, {1}, {2}}},           // a row taller than a page takes one of its own
  };
  for (const auto& c : casos) EXPECT_EQ(DistribuirLinhas(c.corpo, c.alturas), c.folhas);
}

class Generico01Teste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
        .setValue(QStringLiteral("impressoras/LASER"), Pasta() + QStringLiteral("/laser.prn"));
    ImpressoraDesenho().Reiniciar();
  }
  void TearDown() override {
    delete Generico01.data();
    DefinirRoteiroModal(nullptr);
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    TesteComBanco::TearDown();
  }
};

TEST_F(Generico01Teste, TextosDosCampos) {
  TConsulta q(&Proceda->VarnelRede);
  q.SetSQL(QStringLiteral("select cast('2026-03-05' as date) d, cast('2026-03-05 14:07:09' as datetime) dh, "
                          "cast(1234.5 as decimal(12,2)) v, cast(2.25 as double) f, 42 n, 'D''Ávila' t, null z"));
  q.Open();
  const std::pair<const char*, const char*> casos[] = {
      {"d", "05/03/2026"}, {"dh", "05/03/2026 14:07:09"}, {"v", "1.234,50"}, {"f", "2,25"},
      {"n", "42"},         {"t", "D'Ávila"},             {"z", ""},        {"naoexiste", ""}};
  for (const auto& [campo, texto] : casos)
    EXPECT_EQ(TextoCampoRelatorio(q, QString::fromLatin1(campo)), QString::fromUtf8(texto)) << campo;
  // A column's date picture reaches dates and date-times only.
  const QString curta = QStringLiteral("dd/MM/yy");
  EXPECT_EQ(TextoCampoRelatorio(q.Fields(0), curta), "05/03/26");
  EXPECT_EQ(TextoCampoRelatorio(q.Fields(1), curta), "05/03/26");
  EXPECT_EQ(TextoCampoRelatorio(q.Fields(2), curta), "1.234,50");
  EXPECT_EQ(TextoCampoRelatorio(q.Fields(6), curta), "");
}

TEST_F(Generico01Teste, ListaLongaImpressaEmVariasPaginasComTodasAsLinhas) {
  Sql(QStringLiteral("create table itens (codigo int, nome varchar(40), texto text)"), Nome());
  for (int i = 1; i <= 150; ++i)
    Sql(QStringLiteral("insert into itens values (%1, 'Item %1', %2)")
            .arg(i)
            .arg(i % 10 == 0 ? QStringLiteral("'<p>Linha um</p><p>Linha dois</p>'") : QStringLiteral("''")),
        Nome());
  TConsulta q(&Proceda->VarnelRede);
  q.SetSQL(QStringLiteral("select * from itens order by codigo"));
  q.Open();
  q.SetRecNo(7);

  TGenerico01& modelo = CriarGenerico01();
  modelo.TituloPrincipal->setText(QStringLiteral("Itens"));
  modelo.DefinirColuna(1, QStringLiteral("Código"), 80, QStringLiteral("codigo"), Qt::AlignRight);
  modelo.DefinirColuna(2, QStringLiteral("Nome"), 400, QStringLiteral("nome"));
  modelo.DbTexto->setToolTip(QStringLiteral("texto"));
  modelo.PrGenerico01->Dados = &q;
  ImpressoraDesenho().SaidaPdf(Pasta() + QStringLiteral("/lista.pdf"));
  PreImpressaoRelatorio(nullptr, modelo.PrGenerico01, QStringLiteral("N"), true, QStringLiteral("P"), QString());

  const auto& folhas = modelo.PrGenerico01->Folhas();
  ASSERT_GT(folhas.size(), 1u);
  EXPECT_EQ(ImpressoraDesenho().Paginas(), int(folhas.size()));
  std::vector<int> todas;
  for (const auto& f : folhas) todas.insert(todas.end(), f.begin(), f.end());
  ASSERT_EQ(todas.size(), 150u);
  for (int i = 0; i < 150; ++i) EXPECT_EQ(todas[size_t(i)], i);
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/lista.pdf")));
  // The caller's row is where it was.
  EXPECT_EQ(q.RecNo(), 7);

  // With VARNEL_CAPTURA naming a folder, both previews of the list are kept
  // there as pictures (under xvfb-run -s "-screen 0 1366x768x24" with the
  // argument "-platform xcb", they are the real windows).
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
    RegistrarJanelasImpressao();
    PreImpressaoRelatorio(&modelo, modelo.PrGenerico01, QStringLiteral("N"), true, QStringLiteral("V"), QString());
    // As on a 1366x768 screen, whose first zoom is 105.
    PreImprimeNovo->setGeometry(0, 0, 1366, 768);
    PreImprimeNovo->spZoom->setText(QStringLiteral("105 %"));
    PreImprimeNovo->spZoomChange();
    QCoreApplication::processEvents();
    PreImprimeNovo->grab().save(captura + QStringLiteral("/visualizador-relatorio.png"));
    delete PreImprimeNovo.data();
    Proceda->PrepararRelatorio(nullptr, modelo.PrGenerico01, nullptr, nullptr, nullptr, QStringLiteral("V"));
    PreImprime->setGeometry(0, 0, 1366, 768);
    QCoreApplication::processEvents();
    PreImprime->grab().save(captura + QStringLiteral("/pre-impressao.png"));
    delete PreImprime.data();
  }
}

TEST_F(Generico01Teste, PreviaSemImpressaoEFimSilenciosoDoChamador) {
  TGenerico01& modelo = CriarGenerico01();
  PreImpressaoRelatorio(&modelo, modelo.PrGenerico01, QStringLiteral("N"), true, QStringLiteral("V"), QString());
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/laser.prn.pdf")));
  delete PreImprimeNovo.data();
  // With the stop flag the caller ends silently; the preview stays open.
  EXPECT_THROW(PreImpressaoRelatorio(&modelo, modelo.PrGenerico01, QStringLiteral("S"), true, QStringLiteral("V"),
                                     QString()),
               EAbort);
  EXPECT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  delete PreImprimeNovo.data();
}

}  // namespace
