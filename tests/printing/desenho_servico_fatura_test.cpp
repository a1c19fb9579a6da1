// The service invoice-bill layout designer: the stored texts shown in place
// of the samples, a field dragged and found again after a save, saves at any
// zoom, and the test print read back from PDF.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "printing/impressao_teste.h"
#include "printing/telas/define_servico_fatura.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

class DesenhoServicoFatura : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocConfigNSF, &TGenericoDb::CriaLocImpNFS,
                      &TGenericoDb::CriaLocTstNF, &TGenericoDb::CriaTmpDetalhe})
      (db.*cria)(Proceda.get());
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
    m_visualizador = TRelatorio::Visualizador();
    TRelatorio::Visualizador() = [this](TRelatorio& r) {
      Palavras = Imprimir(r, QStringLiteral("fatura%1").arg(++m_impressoes), &Paginas);
    };
  }
  void TearDown() override {
    TRelatorio::Visualizador() = m_visualizador;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TDesenhoLayout*>(w)) delete w;
    TesteImpressao::TearDown();
  }
  TDefineServicoFatura* Abrir() {
    AbrirDefineServicoFatura({});
    TDefineServicoFatura* d = DefineServicoFatura;
    EXPECT_TRUE(d);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    return d;
  }
  static void Fechar(QWidget* d) {
    QPointer<QWidget> janela(d);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
  }
  static void Pressionar(QPushButton* botao) {
    botao->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(botao, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(botao, &cima);
  }
  QString Local(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelLocal); }
  int Contagem(const QString& texto) const {
    return int(std::count_if(Palavras.begin(), Palavras.end(), [&](const PalavraPdf& p) { return p.texto == texto; }));
  }
  std::vector<PalavraPdf> Palavras;
  int Paginas = 0, m_impressoes = 0;
  std::function<void(TRelatorio&)> m_visualizador;
};

TEST_F(DesenhoServicoFatura, JanelaTextosDaLinhaArrastoEImpressaoDeTeste) {
  Proceda->VarnelLocal.Executar(QStringLiteral("update confignsf set obs3=''"));
  TDefineServicoFatura* d = Abrir();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Definição do Formato da Nota Fiscal de Serviços e Fatura"));
  EXPECT_TRUE(d->Help->isHidden());
  EXPECT_EQ(d->Imprimir->text(), QStringLiteral("&Preview"));
  const struct {
    const char *campo, *texto;
  } textos[] = {{"Obs1", "N/Fatura Serviço:"}, {"Obs2", "A Favor de:"}, {"Obs3", "Obs3"},
                {"Obs4", "Destino:"},          {"Obs5", "Dados Bancários:"}, {"Obs6", "Banco:"},
                {"PrestacaoServico", "Transporte"}, {"FatDuplicata", "000001-F1"}};
  for (const auto& t : textos)
    EXPECT_EQ(d->Campo(QLatin1String(t.campo))->text(), QString::fromUtf8(t.texto)) << t.campo;
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("Irrf"))), QRect(685, 40, 70, d->Real(d->Campo("Irrf")).height()));

  // The IRRF moved by the mouse, saved, and found there again.
  QLabel* irrf = d->Campo(QStringLiteral("Irrf"));
  QTest::mousePress(irrf, Qt::LeftButton, Qt::NoModifier, {10, 5});
  QTest::mouseMove(irrf, {10, 5});
  QTest::mouseMove(irrf, {30, 12});
  QTest::mouseRelease(irrf, Qt::LeftButton, Qt::NoModifier, {30, 12});
  EXPECT_TRUE(d->Alterado());
  Pressionar(d->Gravar);
  EXPECT_FALSE(d->Alterado());
  EXPECT_EQ(Local("select concat(irrfleft,' ',irrftop,' ',irrfwidth) from confignsf"), "705 47 70");
  // A save at 40 % stores the same numbers; the texts are not touched.
  d->CbZoom->setCurrentIndex(0);
  d->GravaConfig();
  EXPECT_EQ(Local("select concat(irrfleft,' ',irrftop,' ',irrfwidth,'|',obs1,'|',ifnull(obs3,'')) from confignsf"),
            "705 47 70|N/Fatura Serviço:|");
  Fechar(d);
  d = Abrir();
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("Irrf"))).topLeft(), QPoint(705, 47));

  // The test print: one bill, two sample lines, the interest text; the
  // empty third line prints its sample caption.
  Pressionar(d->Imprimir);
  ASSERT_EQ(Paginas, 1);
  EXPECT_EQ(Contagem("000001-F1"), 1);
  EXPECT_EQ(Contagem("1.548,52"), 1);
  EXPECT_EQ(Contagem("59,00"), 1);
  EXPECT_EQ(Contagem("Juros"), 1);
  EXPECT_EQ(Contagem("Serviço"), 2);
  EXPECT_EQ(Contagem("Obs3"), 1);
  EXPECT_EQ(Contagem("Transporte"), 1);
  // The header number and the bill's; the foot number has no place in the
  // default row.
  EXPECT_EQ(Contagem("012345678"), 2);
  EXPECT_EQ(Local("select count(*) from tstnf"), "2");
  EXPECT_EQ(d->CbZoom->currentIndex(), 2);
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) {
    QCoreApplication::processEvents();
    d->grab().save(captura + QStringLiteral("/desenho-nota-servico-fatura.png"));
  }
}

}  // namespace
