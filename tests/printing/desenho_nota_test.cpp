// The product and service invoice layout designers: the paper list and the
// custom paper walked by keys, fields and bands dragged by synthesized mouse
// events, saves at any zoom, the instalment slots of the service layout and
// the test prints read back from PDF.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include "platform/aplicacao.h"
#include "printing/impressao_teste.h"
#include "printing/modulo_printing.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/define_fiscal.h"
#include "printing/telas/define_servico.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"
#include "shared/vizinhos.h"

namespace {

class DesenhoNota : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocConfigNS, &TGenericoDb::CriaLocImpNF,
                      &TGenericoDb::CriaLocImpNFS, &TGenericoDb::CriaLocTstNF, &TGenericoDb::CriaTmpDetalhe,
                      &TGenericoDb::CriaTmpServico})
      (db.*cria)(Proceda.get());
    db.CriaConfigGeral(nullptr);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    m_itens = NotaFiscalQtdeItens;
    // A test print is read back from PDF instead of the preview window.
    RelatorioMostrado() = [this](TRelatorio& r) {
      Palavras = Imprimir(r, QStringLiteral("teste%1").arg(++m_impressoes), &Paginas);
      throw EAbort{};
    };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TDesenhoLayout*>(w)) delete w;
    NotaFiscalQtdeItens = m_itens;
    TesteImpressao::TearDown();
  }

  TDefineFiscal* AbrirFiscal() {
    AbrirDefineFiscal({});
    TDefineFiscal* d = DefineFiscal;
    EXPECT_TRUE(d);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    return d;
  }
  TDefineServico* AbrirServico() {
    AbrirDefineServico({});
    TDefineServico* d = DefineServico;
    EXPECT_TRUE(d);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    return d;
  }
  // Closes a designer (answering "NAO" to a question) and lets it free itself.
  static void Fechar(QWidget* d) {
    QPointer<QWidget> janela(d);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
  }
  QString Local(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelLocal); }
  void ExecutarLocal(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }

  static void Tecla(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_TRUE(alvo);
    QKeyEvent k(QEvent::KeyPress, tecla, mod, texto);
    QCoreApplication::sendEvent(alvo, &k);
  }
  // A button pressed with the space bar, as a person does.
  static void Pressionar(QPushButton* botao) {
    botao->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(botao, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(botao, &cima);
  }
  static void Digitar(const QString& texto) {
    for (QChar c : texto) Tecla(0, QString(c));
  }
  static void Apagar() {
    Tecla(Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    Tecla(Qt::Key_Backspace, QStringLiteral("\b"));
  }
  // The custom paper panel typed in (focus on the height) and "&Siga" pressed.
  static void Personalizado(TDesenhoLayout* d, const QString& altura, const QString& largura) {
    ASSERT_TRUE(d->PnCustom->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), d->EdAltura);
    Apagar();
    Digitar(altura);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), d->EdLargura);
    Apagar();
    Digitar(largura);
    Pressionar(d->Siga);
  }
  QString PapelGravado() {
    return Local("select concat(cast(papelalt as decimal(10,4)),' ',papellargura) from confignf");
  }
  // A left-button drag: pressed at `de`, moved through `passos`, released.
  static void Arrastar(QWidget* w, QPoint de, const std::vector<QPoint>& passos) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, de);
    for (const QPoint& p : passos) QTest::mouseMove(w, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, passos.empty() ? de : passos.back());
  }
  // Every stored number of a layout row but its save time.
  QString Posicoes(const QString& tabela) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(QStringLiteral("select * from ") + tabela);
    q.Open();
    QStringList r;
    for (int i = 0; i < q.FieldCount(); ++i)
      if (q.Fields(i).FieldName().compare(QLatin1String("atualizado"), Qt::CaseInsensitive) != 0)
        r << q.Fields(i).FieldName() + QLatin1Char('=') + q.Fields(i).AsString();
    return r.join(QLatin1Char(' '));
  }

  std::vector<PalavraPdf> Palavras;
  int Paginas = 0;
  int m_impressoes = 0, m_itens = 1;
};

// --- the product invoice designer -------------------------------------------

TEST_F(DesenhoNota, JanelaPapelPorTeclas) {
  TDefineFiscal* d = AbrirFiscal();
  // The designer fills the screen, its frame inside it, and its toolbar is
  // not cut.
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(d->isMaximized());
  EXPECT_EQ(d->frameGeometry(), tela);
  if (tela.width() >= 1024) { EXPECT_LE(d->Barra->sizeHint().width(), d->width()); }
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Definição do Formato da Nota Fiscal"));
  EXPECT_EQ(d->CbPapel->currentText(), QStringLiteral("A4        - 297 x 210"));
  EXPECT_EQ(d->Real(d->ModeloNotaFiscal).size(), QSize(793, 1122));

  // "Letter": the image and the bands in proportion.
  d->CbPapel->setFocus();
  Tecla(Qt::Key_Down);
  EXPECT_EQ(d->CbPapel->currentText(), QStringLiteral("Letter   - 279 x 215"));
  EXPECT_EQ(d->ModeloNotaFiscal->size(), QSize(816, 1056));
  EXPECT_EQ(d->Cabecalho->height(), 428);
  EXPECT_EQ(d->Rodape->height(), 422);

  // A custom paper below 150 mm is refused and nothing is stored.
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Up);
  Personalizado(d, QStringLiteral("149"), QStringLiteral("210"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, O valor da Altura não pode ser menor que 150 mm !!!")))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(d->PnCustom->isVisible());
  EXPECT_EQ(PapelGravado(),
            QStringLiteral("1122.0000 793"));
  // Leaving the panel keeps the stored paper; a later save is not held back.
  d->EdAltura->setFocus();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(d->PnCustom->isVisible());
  d->CbPapel->setFocus();
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Up);
  Personalizado(d, QStringLiteral("297,00"), QStringLiteral("210"));
  EXPECT_FALSE(d->PnCustom->isVisible());
  EXPECT_EQ(PapelGravado(),
            QStringLiteral("1122.5264 794"));
  EXPECT_EQ(d->CbPapel->currentText(), QStringLiteral("Custom - 297,00 x 210"));
  Fechar(d);
  EXPECT_TRUE(Roteiro.Mensagens().size() == 1) << Roteiro.Textos().toStdString();

  // Reopened: the custom entry, in whole millimetres.
  d = AbrirFiscal();
  EXPECT_EQ(d->CbPapel->currentIndex(), 0);
  EXPECT_EQ(d->CbPapel->currentText(), QStringLiteral("Custom - 297 x 210"));
  EXPECT_EQ(d->Real(d->ModeloNotaFiscal).size(), QSize(794, 1123));
  // 150 x 150 is accepted.
  d->CbPapel->setFocus();
  d->CbPapel->setCurrentIndex(1);
  Tecla(Qt::Key_Up);
  Personalizado(d, QStringLiteral("150"), QStringLiteral("150"));
  EXPECT_EQ(PapelGravado(),
            QStringLiteral("566.9325 567"));
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) {
    d->CbPapel->setCurrentIndex(1);
    d->CbPapelChange();
    QCoreApplication::processEvents();
    d->grab().save(captura + QStringLiteral("/desenho-nota-fiscal.png"));
  }
}

TEST_F(DesenhoNota, ArrastarCamposEBandas) {
  TDefineFiscal* d = AbrirFiscal();
  QLabel* fatura = d->Campo(QStringLiteral("Fatura1"));
  ASSERT_TRUE(fatura);
  const QRect antes = fatura->geometry();
  // The right edge: one unit per move event, the edge following the pointer.
  std::vector<QPoint> passos;
  for (int i = 1; i <= 5; ++i) passos.push_back({antes.width() + i, 6});
  Arrastar(fatura, {antes.width() - 1, 6}, passos);
  EXPECT_EQ(fatura->width(), antes.width() + 5);
  EXPECT_EQ(fatura->pos(), antes.topLeft());
  EXPECT_TRUE(d->Alterado());
  // A press 4 units inside the edge moves the field, the grab point kept
  // under the pointer.
  const int largura = fatura->width();
  Arrastar(fatura, {largura - 4, 6}, {{largura - 4, 6}, {largura + 6, 11}});
  EXPECT_EQ(d->Status->text(), QStringLiteral("Em Foco -> Fatura 1"));
  EXPECT_EQ(fatura->pos(), antes.topLeft() + QPoint(10, 5));
  EXPECT_EQ(fatura->width(), largura);
  EXPECT_EQ(d->Coordenadas->text(), QStringLiteral("( %1 , %2 )").arg(antes.x() + 10).arg(antes.y() + 5));
  // A body column only moves sideways.
  QLabel* codigo = d->Campo(QStringLiteral("Codigo"));
  const QPoint inicio = codigo->pos();
  Arrastar(codigo, {10, 6}, {{10, 6}, {22, 16}});
  EXPECT_EQ(codigo->pos(), inicio + QPoint(12, 0));
  // The header's lower edge dragged down over the body makes it taller.
  const int cabecalho = d->Cabecalho->height();
  Arrastar(d->Cabecalho, {100, cabecalho - 1}, {{100, cabecalho + 1}, {100, cabecalho + 2}, {100, cabecalho + 3}});
  EXPECT_EQ(d->Cabecalho->height(), cabecalho + 3);
  EXPECT_EQ(d->Corpo->y(), cabecalho + 3);

  Pressionar(d->Gravar);
  EXPECT_FALSE(d->Alterado());
  EXPECT_EQ(Local("select concat(ft1width,' ',ft1left,' ',ft1top,' ',ccdleft,' ',cabecalhotam) from confignf"),
            QStringLiteral("%1 %2 %3 %4 %5")
                .arg(antes.width() + 5)
                .arg(antes.x() + 10)
                .arg(antes.y() + 5)
                .arg(inicio.x() + 12)
                .arg(cabecalho + 3));
  // Reloaded: slot 1's width serves all six slots.
  for (int n = 2; n <= 6; ++n)
    EXPECT_EQ(d->Real(d->Campo(QStringLiteral("Fatura%1").arg(n))).width(), antes.width() + 5) << n;

  // A save at 40 % stores what a save at 100 % stores.
  const QString real = Posicoes(QStringLiteral("confignf"));
  d->CbZoom->setFocus();
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Up);
  ASSERT_EQ(d->Zoom(), 40);
  EXPECT_EQ(d->ModeloNotaFiscal->size(), QSize(317, 449));
  // The status shows the values at 40 %.
  Arrastar(fatura, {5, 3}, {{5, 3}});
  EXPECT_EQ(d->Coordenadas->text(), QStringLiteral("( %1 , %2 )").arg(fatura->x()).arg(fatura->y()));
  EXPECT_LT(fatura->x(), antes.x());
  d->GravaConfig();
  EXPECT_EQ(d->Zoom(), 100);
  EXPECT_EQ(Posicoes(QStringLiteral("confignf")), real);

  // Closing after a drag asks; "NAO" keeps the stored layout.
  Arrastar(codigo, {10, 6}, {{40, 6}});
  Fechar(d);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, O Lay-Out foi Alterado deseja grava-lo ?")));
  EXPECT_EQ(Posicoes(QStringLiteral("confignf")), real);
}

TEST_F(DesenhoNota, ArrastoAplicadoAcadaPassagemDoLacoDeEventos) {
  TDefineFiscal* d = AbrirFiscal();
  QLabel* cliente = d->Campo(QStringLiteral("Cliente"));
  ASSERT_TRUE(cliente);
  const QPoint inicio = cliente->pos();
  const QPoint real = d->Real(cliente).topLeft();
  // The moves of one pass of the event loop follow one another from where
  // each left the field; the pass ends with the field there, at 100 % too,
  // and the status line naming it. A pointer off the paper moves nothing.
  QTest::mousePress(cliente, Qt::LeftButton, Qt::NoModifier, {10, 6});
  for (const QPoint p : {QPoint(10, 6), QPoint(14, 8), QPoint(-5000, 6), QPoint(20, 9)}) QTest::mouseMove(cliente, p);
  QCoreApplication::processEvents();
  EXPECT_EQ(cliente->pos(), inicio + QPoint(10, 3));
  EXPECT_EQ(d->Real(cliente).topLeft(), real + QPoint(10, 3));
  EXPECT_EQ(d->Status->text(), QStringLiteral("Em Foco -> Nome do CLiente"));
  EXPECT_EQ(d->Coordenadas->text(), QStringLiteral("( %1 , %2 )").arg(inicio.x() + 10).arg(inicio.y() + 3));
  // The next pass goes on from there; the release applies it at once.
  QTest::mouseMove(cliente, {15, 6});
  QTest::mouseRelease(cliente, Qt::LeftButton, Qt::NoModifier, {15, 6});
  EXPECT_EQ(cliente->pos(), inicio + QPoint(15, 3));
  EXPECT_EQ(d->Real(cliente).topLeft(), real + QPoint(15, 3));
}

TEST_F(DesenhoNota, FonteESwitchesGravadosNaHora) {
  Proceda->VarnelRede.Executar(QStringLiteral("update configgeral set NotaFiscalQtdeItens=10"));
  TDefineFiscal* d = AbrirFiscal();
  d->FonteLetra->setFocus();
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(Local("select fonteletra from confignf"), QStringLiteral("MS Serif"));
  EXPECT_EQ(d->Cabecalho->font().family(), QStringLiteral("MS Serif"));
  // A check box is stored at once too, and shows the service band.
  EXPECT_FALSE(d->Servico->isVisible());
  d->ImprimeServico->click();
  EXPECT_EQ(Local("select imprimeservico from confignf"), QStringLiteral("T"));
  EXPECT_TRUE(d->Servico->isVisible());
  ASSERT_TRUE(d->QtdeItens->isVisible());
  // The company's products per page: typed, then stored by a save.
  EXPECT_EQ(d->QtdeItens->text(), QStringLiteral("10"));
  d->QtdeItens->setFocus();
  Apagar();
  Digitar(QStringLiteral("15"));
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select NotaFiscalQtdeItens from configgeral"), &Proceda->VarnelRede),
            QStringLiteral("10"));
  Pressionar(d->Gravar);
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select NotaFiscalQtdeItens from configgeral"), &Proceda->VarnelRede),
            QStringLiteral("15"));
  EXPECT_EQ(NotaFiscalQtdeItens, 15);
  // No drag: closing asks nothing.
  Fechar(d);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Local("select concat(fonteletra,' ',fontesize) from confignf"), QStringLiteral("MS Serif 8"));
}

TEST_F(DesenhoNota, ImpressaoTesteDeProdutosComDuasLinhasNoMinimo) {
  TDefineFiscal* d = AbrirFiscal();
  d->Preview->click();
  ASSERT_TRUE(d->PnQtde->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), d->QtdeProdutos);
  Apagar();
  Digitar(QStringLiteral("0"));
  d->QtdeSiga->click();
  ASSERT_EQ(Paginas, 1);
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("Descrição")), 2);
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("MERCADORIAS")), 1);
  EXPECT_EQ(Local("select count(*) from tstnf"), QStringLiteral("2"));
  // The test print saved the layout first.
  EXPECT_FALSE(Local("select atualizado from confignf").isEmpty());

  // With the services switched on: the products-and-services invoice, its
  // number fields on the sample number and the sample service lines.
  d->ImprimeServico->click();
  Pressionar(d->Preview);
  ASSERT_TRUE(d->QtdeServicos->isVisible());
  d->QtdeServicos->setFocus();
  Apagar();
  Digitar(QStringLiteral("3"));
  Pressionar(d->QtdeSiga);
  // One product line a page (the company's setting here): two pages.
  ASSERT_EQ(Paginas, 2);
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("012345678(1/2)")), 2);
  // The products per page were not touched: the company's row is not written.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select ifnull(NotaFiscalQtdeItens,'nulo') from configgeral"),
                              &Proceda->VarnelRede),
            QStringLiteral("nulo"));
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("Serviço")), 3);
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("00003")), 1);
}

TEST_F(DesenhoNota, EntradasDoModuloAbremUmaJanelaSo) {
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloPrinting([&entradas](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  for (const char* nome : {"TDefineFiscal", "TDefineServico"}) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(entradas.count(QLatin1String(nome)));
    ASSERT_TRUE(entradas[QLatin1String(nome)]({}));
    QWidget* primeira = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(nome) && w->isVisible()) primeira = w;
    ASSERT_TRUE(primeira);
    // Not modal, on top; asked again, the open one comes to the front.
    EXPECT_FALSE(primeira->isModal());
    EXPECT_TRUE(primeira->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(entradas[QLatin1String(nome)]({}));
    int abertas = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) abertas += w->objectName() == QLatin1String(nome);
    EXPECT_EQ(abertas, 1);
  }
}

TEST_F(DesenhoNota, BandasComServico) {
  ExecutarLocal(QStringLiteral("update confignf set imprimeservico='T'"));
  TDefineFiscal* d = AbrirFiscal();
  ASSERT_TRUE(d->Servico->isVisible());
  const int corpo = d->Corpo->height(), servico = d->Servico->height(), rodape = d->Rodape->height();
  // The footer's top edge up into the service band: the footer grows and the
  // service band gives way, the body keeps its height.
  Arrastar(d->Rodape, {200, 1}, {{200, -1}, {200, -2}});
  EXPECT_EQ(d->Rodape->height(), rodape + 2);
  EXPECT_EQ(d->Servico->height(), servico - 2);
  EXPECT_EQ(d->Corpo->height(), corpo);
  // The header's lower edge down: the body gives way, the service band stays.
  const int cabecalho = d->Cabecalho->height();
  Arrastar(d->Cabecalho, {200, cabecalho - 2}, {{200, cabecalho + 1}});
  EXPECT_EQ(d->Cabecalho->height(), cabecalho + 1);
  EXPECT_EQ(d->Servico->height(), servico - 2);
  EXPECT_EQ(d->Corpo->height(), corpo - 1);
  d->GravaConfig();
  EXPECT_EQ(Local("select concat(cabecalhotam,' ',servicotam,' ',rodapetam) from confignf"),
            QStringLiteral("%1 %2 %3").arg(cabecalho + 1).arg(servico - 2).arg(rodape + 2));
}

TEST_F(DesenhoNota, AjudaNoBotaoDireitoEEscFecha) {
  QStringList topicos;
  const auto ajuda = Vizinhos().MontaHelp;
  Vizinhos().MontaHelp = [&topicos](const QString& t) { topicos << t; };
  TDefineFiscal* fiscal = AbrirFiscal();
  QTest::mousePress(fiscal->Cabecalho, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
  EXPECT_FALSE(fiscal->Alterado());
  // Esc on a list closes the product designer.
  QPointer<TDefineFiscal> janela(fiscal);
  fiscal->CbZoom->setFocus();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
  TDefineServico* servico = AbrirServico();
  QTest::mousePress(servico->Rodape, Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
  QTest::mousePress(servico->Help, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  Pressionar(servico->Help);
  Vizinhos().MontaHelp = ajuda;
  EXPECT_EQ(topicos, (QStringList{"216", "Rodape", "Help", "COMOUSAR"}));
}

// --- the service invoice designer --------------------------------------------

TEST_F(DesenhoNota, ServicoLinhaPadraoESlotsDeFaturas) {
  EXPECT_EQ(Local("select concat(count(*),' ',papellargura,'x',cast(papelalt as signed),' ',cabecalhotam,' ',"
                  "rodapetam,' ',qtdefaturas) from configns"),
            QStringLiteral("1 793x1122 455 448 4"));
  TDefineServico* d = AbrirServico();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Definição do Formato da Nota Fiscal de Serviços"));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(d->Campo(QStringLiteral("Fatura%1").arg(n))->isVisible()) << n;
    EXPECT_TRUE(d->Campo(QStringLiteral("ValorDuplicata%1").arg(n))->isVisible()) << n;
  }
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("VencimentoFatura4"))), QRect(685, 169, 84, 13));
  // "2": slots 3 and 4 hidden in both bands, their places still saved.
  QLabel* fatura3 = d->Campo(QStringLiteral("Fatura3"));
  Arrastar(fatura3, {20, 6}, {{20, 6}, {25, 6}});
  d->QtdeFat->setFocus();
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Up);
  ASSERT_EQ(d->QtdeFat->currentText(), QStringLiteral("2"));
  for (const char* nome : {"Fatura3", "ValorFatura4", "Duplicata3", "VencimentoDuplicata4"})
    EXPECT_FALSE(d->Campo(QLatin1String(nome))->isVisible()) << nome;
  EXPECT_TRUE(d->Campo(QStringLiteral("Duplicata2"))->isVisible());
  Pressionar(d->Gravar);
  EXPECT_EQ(Local("select concat(qtdefaturas,' ',ft3left,' ',ft3top,' ',pd4width) from configns"),
            QStringLiteral("2 15 169 52"));
  Fechar(d);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // "0": only footer slot 1 and its payment method; each due-date width its own.
  ExecutarLocal(QStringLiteral("update configns set qtdefaturas='0', vd2width=81, vd3width=82, vd4width=83"));
  d = AbrirServico();
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(d->Campo(QStringLiteral("Fatura%1").arg(n))->isVisible()) << n;
    EXPECT_EQ(d->Campo(QStringLiteral("Duplicata%1").arg(n))->isVisible(), n == 1) << n;
  }
  EXPECT_TRUE(d->Campo(QStringLiteral("FormaPagamento1"))->isVisible());
  ExecutarLocal(QStringLiteral("update configns set qtdefaturas='4'"));
  Fechar(d);
  d = AbrirServico();
  for (int n = 2; n <= 4; ++n)
    EXPECT_EQ(d->Real(d->Campo(QStringLiteral("VencimentoDuplicata%1").arg(n))).width(), 79 + n) << n;
  // Choosing "0" hides footer slot 1 too.
  d->QtdeFat->setFocus();
  d->QtdeFat->setCurrentIndex(1);
  Tecla(Qt::Key_Up);
  EXPECT_FALSE(d->Campo(QStringLiteral("Duplicata1"))->isVisible());
  EXPECT_TRUE(d->Campo(QStringLiteral("FormaPagamento1"))->isVisible());
}

TEST_F(DesenhoNota, ServicoLinhaAntigaSemRetencoes) {
  ExecutarLocal(QStringLiteral("update configns set issbaseleft=null, issbasetop=null, issbasewidth=null, "
                               "csllvlleft=null, csllvltop=null, csllvlwidth=null, retleft=null, rettop=null, "
                               "retwidth=null, totwidth=null"));
  TDefineServico* d = AbrirServico();
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("BaseIss"))), QRect(0, 0, 0, 13));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("ValorCSLL"))), QRect(0, 0, 0, 13));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("ImpostoRetido"))), QRect(0, 0, 10, 13));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("TotalCanhoto"))), QRect(19, 406, 10, 13));
  // The footer's top edge: 4 units from the top resize it.
  const int rodape = d->Rodape->height();
  Arrastar(d->Rodape, {200, 3}, {{200, -1}, {200, -2}});
  EXPECT_EQ(d->Rodape->height(), rodape + 2);
  d->GravaConfig();
  EXPECT_EQ(Local("select concat(rodapetam,' ',issbaseleft,' ',retwidth) from configns"),
            QStringLiteral("%1 0 10").arg(rodape + 2));
}

TEST_F(DesenhoNota, ServicoImpressaoTeste) {
  TDefineServico* d = AbrirServico();
  Pressionar(d->Preview);
  ASSERT_EQ(Paginas, 1);
  EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("012345678")), 2);
  std::vector<const PalavraPdf*> linhas;
  for (const PalavraPdf& p : Palavras)
    if (p.texto == QStringLiteral("Descrição")) linhas.push_back(&p);
  ASSERT_EQ(linhas.size(), 2u);
  for (const PalavraPdf* l : linhas) {
    const bool quantidade = std::any_of(Palavras.begin(), Palavras.end(), [l](const PalavraPdf& p) {
      return p.texto == QStringLiteral("10") && std::abs(p.y1 - l->y1) < 3;
    });
    EXPECT_TRUE(quantidade) << l->y1;
  }
  EXPECT_EQ(Local("select concat(count(*),' ',min(total)) from tstnf"), QStringLiteral("2 200.0000"));
  EXPECT_FALSE(Local("select atualizado from configns").isEmpty());
  EXPECT_TRUE(d->LbAtualizado->text().startsWith(QStringLiteral("Atualizado em ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
      << d->LbAtualizado->text().toStdString();
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) {
    QCoreApplication::processEvents();
    d->grab().save(captura + QStringLiteral("/desenho-nota-servico.png"));
  }
}

}  // namespace
