// The hub's pop-up windows and the form utilities.
#include "support/teste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

QSize tela() { return QGuiApplication::primaryScreen()->geometry().size(); }

// Restores the neighbour entries a test replaced.
struct VizinhosSalvos {
  ServicosVizinhos copia = Vizinhos();
  ~VizinhosSalvos() { Vizinhos() = copia; }
};

// --- fitting a form to the screen ---------------------------------------------

struct CasoVideo {
  int largura, altura;
  int divisor;  // 0: no scaling; -1: the small screen's font
};

class TipoVideoTela : public ::testing::TestWithParam<CasoVideo> {};

TEST_P(TipoVideoTela, EscalaPelaLinhaDaTabela) {
  const CasoVideo c = GetParam();
  QWidget form;
  form.resize(400, 300);
  auto* rotulo = new QLabel(QStringLiteral("Cliente"), &form);
  rotulo->setGeometry(100, 50, 200, 40);
  rotulo->setFont(QFont(QStringLiteral("Arial"), 10));
  TFormProceda::TipoVideo(&form, c.largura, c.altura);

  if (c.divisor == -1) {
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(form.font().family(), QStringLiteral("Sans Serif"));
    EXPECT_EQ(form.font().pointSize(), 7);
    return;
  }
  const double f = c.divisor ? 100.0 / c.divisor : 1.0;
  EXPECT_EQ(form.size(), QSize(qRound(400 * f), qRound(300 * f)));
  EXPECT_EQ(rotulo->geometry(), QRect(qRound(100 * f), qRound(50 * f), qRound(200 * f), qRound(40 * f)));
  EXPECT_NEAR(rotulo->font().pointSizeF(), 10 * f, 0.01);
  // The program's fixed number formats.
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
}

INSTANTIATE_TEST_SUITE_P(
    Telas, TipoVideoTela,
    ::testing::Values(CasoVideo{1600, 900, 70}, CasoVideo{1440, 900, 70}, CasoVideo{1366, 768, 90},
                      CasoVideo{1360, 768, 85}, CasoVideo{1280, 800, 80}, CasoVideo{1280, 768, 85},
                      CasoVideo{1280, 720, 90}, CasoVideo{1024, 768, 83}, CasoVideo{960, 600, 107},
                      CasoVideo{800, 600, 112}, CasoVideo{640, 480, -1}, CasoVideo{1920, 1080, 70},
                      CasoVideo{1680, 1020, 80}, CasoVideo{1280, 1024, 0}, CasoVideo{1600, 1000, 0}),
    [](const auto& info) {
      return std::to_string(info.param.largura) + "x" + std::to_string(info.param.altura);
    });

// --- focus and form lookups ---------------------------------------------------

TEST(FormasUtilitarios, FocaControleSoNoQuePodeReceberFoco) {
  QWidget janela;
  auto* ativo = new QLineEdit(&janela);
  auto* desabilitado = new QLineEdit(&janela);
  auto* oculto = new QLineEdit(&janela);
  desabilitado->setEnabled(false);
  oculto->hide();
  janela.show();

  TFormProceda::FocaControle(desabilitado);
  TFormProceda::FocaControle(oculto);
  TFormProceda::FocaControle(nullptr);
  EXPECT_EQ(janela.focusWidget(), nullptr);
  TFormProceda::FocaControle(ativo);
  EXPECT_EQ(janela.focusWidget(), ativo);

  // A control of a hidden form can't take the focus either.
  QWidget escondida;
  auto* campo = new QLineEdit(&escondida);
  TFormProceda::FocaControle(campo);
  EXPECT_EQ(escondida.focusWidget(), nullptr);
}

TEST(FormasUtilitarios, ControleVisivelSoParaEditSimples) {
  QWidget janela;
  auto* edit = new QLineEdit(&janela);
  auto* check = new QLineEdit(&janela);
  auto* memo = new QTextEdit(&janela);
  EXPECT_EQ(TFormProceda::ControleVisivel(edit, check), edit);
  edit->hide();
  EXPECT_EQ(TFormProceda::ControleVisivel(edit, check), check);
  EXPECT_EQ(TFormProceda::ControleVisivel(memo, check), nullptr);
}

TEST(FormasUtilitarios, AchaFechaEReusaFormulariosAbertos) {
  auto* clientes = new QWidget;
  clientes->setAttribute(Qt::WA_DeleteOnClose);
  clientes->setWindowTitle(QStringLiteral("Cadastro de Clientes"));
  clientes->show();
  QWidget vendas;
  vendas.setWindowTitle(QStringLiteral("Vendas"));

  EXPECT_TRUE(TFormProceda::FormComTitulo(QStringLiteral("Vendas")));
  EXPECT_FALSE(TFormProceda::FormComTitulo(QStringLiteral("Venda")));
  EXPECT_TRUE(TFormProceda::FormAberto(&vendas, Qt::WindowMaximized));
  EXPECT_TRUE(vendas.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(TFormProceda::FormAberto(nullptr, Qt::WindowNoState));

  EXPECT_FALSE(TFormProceda::FormularioAberto(QStringLiteral("Fornecedores"), Qt::WindowNoState, false));
  EXPECT_TRUE(TFormProceda::FormularioAberto(QStringLiteral("Clientes"), Qt::WindowMinimized, false));
  EXPECT_TRUE(clientes->windowState() & Qt::WindowMinimized);
  QPointer<QWidget> guarda(clientes);
  EXPECT_TRUE(TFormProceda::FormularioAberto(QStringLiteral("Clientes"), Qt::WindowNoState, true));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull());
}

TEST(FormasUtilitarios, DestacarTituloGradeMarcaAColunaDeOrdem) {
  for (const int coluna : {1, -1}) {
    QTableWidget grade(2, 3);
    DestacarTituloGrade(&grade, 0xC0C0C0, 0x000000, coluna);
    for (int c = 0; c < 3; ++c) {
      const auto dado = [&](int papel) { return grade.model()->headerData(c, Qt::Horizontal, papel); };
      EXPECT_EQ(dado(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
      const bool ordem = c == coluna;
      EXPECT_EQ(dado(Qt::BackgroundRole).value<QBrush>().color(), ordem ? QColor(0, 0x80, 0) : QColor(0xC0, 0xC0, 0xC0))
          << c << " " << coluna;
      EXPECT_EQ(dado(Qt::ForegroundRole).value<QBrush>().color(), ordem ? QColor(Qt::white) : QColor(Qt::black));
    }
  }
}

TEST(FormasUtilitarios, CalendarioFicaInteiroNaTela) {
  const QSize t(1024, 768), painel(300, 250);
  const struct {
    int topo, esquerda;
    QPoint esperado;
  } casos[] = {
      {200, 100, {105, 200}},                  // room enough: 5 pixels right of the left
      {600, 100, {105, 768 - 250 - 25}},       // too low: pulled up
      {200, 900, {1024 - 300 - 5, 200}},       // too far right: pulled left
      {200, 1024 - 300, {1024 - 300 - 5, 200}},  // the margin would push it off
      {0, 500, {(1024 - 300) / 2, (768 - 250) / 2}},  // no top: centred
  };
  for (const auto& c : casos) {
    const QPoint p = PosicaoCalendario(t, painel, c.topo, c.esquerda);
    EXPECT_EQ(p, c.esperado) << c.topo << "," << c.esquerda;
    EXPECT_LE(p.x() + painel.width(), t.width());
  }
}

// --- windows opened for an answer ------------------------------------------------

// Pending events handled until `janela` is the active window (or a while passed).
bool AtivaAposEventos(const QWidget* janela) {
  for (int i = 0; i < 50 && QApplication::activeWindow() != janela; ++i) QCoreApplication::processEvents();
  return QApplication::activeWindow() == janela;
}

// A plain window opened for an answer from a full-screen window that stays on
// top (the register): it stands over its asker (a window manager keeps a
// transient window above its owner), is modal and has the keys while open,
// and the asker has them back once it closed. It stays on top with its
// asker while open (a transient of the normal layer lies under a window of
// the upper one) and comes back as it was.
TEST(FormasUtilitarios, JanelaDeRespostaSobreQuemPerguntouEDevolveAsTeclas) {
  QWidget caixa(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  caixa.show();
  caixa.activateWindow();
  ASSERT_TRUE(AtivaAposEventos(&caixa));
  QWidget resposta;
  bool sobre = false, modal = false, ativa = false, noTopo = false;
  QTimer::singleShot(0, &resposta, [&] {
    sobre = resposta.windowHandle() && resposta.windowHandle()->transientParent() == caixa.windowHandle();
    noTopo = resposta.windowHandle() && resposta.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    modal = resposta.windowModality() == Qt::ApplicationModal;
    ativa = AtivaAposEventos(&resposta);
    resposta.close();
  });
  ExecutarJanelaModal(&resposta);
  EXPECT_TRUE(sobre);
  EXPECT_TRUE(noTopo);
  EXPECT_FALSE(resposta.windowHandle() && resposta.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(ativa);
  EXPECT_TRUE(AtivaAposEventos(&caixa));
}

// Counts the times a window was hidden.
struct ContaOcultas : QObject {
  int Vezes = 0;
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Hide) ++Vezes;
    return false;
  }
};

// The plain window opened for an answer is owned by the asker's window and
// stays as it was: a plain window with its own buttons, maximised when it
// was, the cursor in the field that had it, and a window already shown is
// never hidden and shown again (a window shown again under Qt's modal rule
// sends the keys elsewhere once a notice over it goes).
TEST(FormasUtilitarios, JanelaDeRespostaDoDonoComoEra) {
  const struct {
    const char* nome;
    bool maximizada, jaMostrada;
  } casos[] = {
      {"nova", false, false},
      {"maximizada", true, false},
      {"ja mostrada", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QWidget dono;
    dono.show();
    dono.activateWindow();
    ASSERT_TRUE(AtivaAposEventos(&dono));
    QWidget resposta;
    auto* primeiro = new QLineEdit(&resposta);
    auto* segundo = new QLineEdit(&resposta);
    segundo->move(0, 30);
    segundo->setFocus();
    if (c.maximizada) resposta.setWindowState(Qt::WindowMaximized);
    if (c.jaMostrada) {
      resposta.show();
      // Shown from the asker's keys: the asker is still the active window.
      dono.activateWindow();
      ASSERT_TRUE(AtivaAposEventos(&dono));
    }
    const Qt::WindowFlags flags = resposta.windowFlags();
    ContaOcultas ocultas;
    resposta.installEventFilter(&ocultas);
    Qt::WindowFlags flagsAberta;
    bool doDono = false, maximizada = false;
    int ocultaAberta = -1;
    QWidget* campo = nullptr;
    QTimer::singleShot(0, &resposta, [&] {
      AtivaAposEventos(&resposta);
      flagsAberta = resposta.windowFlags();
      doDono = resposta.windowHandle() && resposta.windowHandle()->transientParent() == dono.windowHandle();
      maximizada = resposta.isMaximized() && resposta.windowHandle()->windowStates().testFlag(Qt::WindowMaximized);
      campo = QApplication::focusWidget();
      ocultaAberta = ocultas.Vezes;
      resposta.close();
    });
    ExecutarJanelaModal(&resposta);
    EXPECT_EQ(flagsAberta, flags);
    EXPECT_EQ(resposta.windowType(), Qt::Window);
    EXPECT_TRUE(doDono);
    EXPECT_EQ(maximizada, c.maximizada);
    EXPECT_EQ(ocultaAberta, 0);
    EXPECT_EQ(campo, segundo);
    EXPECT_NE(campo, primeiro);
    EXPECT_TRUE(AtivaAposEventos(&dono));
  }
}

// A window opened for an answer again, by another window (one window for
// the whole program, as the calculator), belongs to the one that asked this
// time, whose keys come back to it.
TEST(FormasUtilitarios, JanelaDeRespostaReabertaEhDeQuemPerguntou) {
  QWidget primeiro, segundo;
  QWidget resposta;
  for (QWidget* dono : {&primeiro, &segundo}) {
    SCOPED_TRACE(dono == &primeiro ? "primeiro" : "segundo");
    dono->show();
    dono->activateWindow();
    ASSERT_TRUE(AtivaAposEventos(dono));
    const QWindow* doDono = nullptr;
    QTimer::singleShot(0, &resposta, [&] {
      doDono = resposta.windowHandle() ? resposta.windowHandle()->transientParent() : nullptr;
      resposta.close();
    });
    ExecutarJanelaModal(&resposta);
    EXPECT_EQ(doDono, dono->windowHandle());
    EXPECT_TRUE(AtivaAposEventos(dono));
  }
}

// A side panel shown on top without taking the keys (the messenger's) is
// handed them by a window manager when the window over it closes: the window
// the user came back to takes them again; a window the user works in keeps
// them.
TEST(FormasUtilitarios, PainelLateralNaoFicaComAsTeclas) {
  QWidget principal;
  principal.show();
  QWidget painel(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  painel.setAttribute(Qt::WA_ShowWithoutActivating);
  painel.show();
  painel.activateWindow();
  ASSERT_TRUE(AtivaAposEventos(&painel));
  RetomarTeclas(&principal);
  EXPECT_TRUE(AtivaAposEventos(&principal));
  QWidget outra;
  outra.show();
  outra.activateWindow();
  ASSERT_TRUE(AtivaAposEventos(&outra));
  RetomarTeclas(&principal);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &outra);
}

// --- the hub's windows ----------------------------------------------------------

class JanelasDoHub : public TesteComBanco {
protected:
  VizinhosSalvos vizinhos;
};

TEST_F(JanelasDoHub, AvisoMostraEFechaONotice) {
  Proceda->Aviso(QStringLiteral("Gravando venda"));
  EXPECT_TRUE(Proceda->isVisible());
  EXPECT_TRUE(Proceda->PnAlerta->isVisible());
  EXPECT_EQ(Proceda->AlertaLabel->text(), QStringLiteral(" Gravando venda "));
  EXPECT_EQ(Proceda->width(), Proceda->AlertaLabel->width() + 16);
  EXPECT_TRUE(Proceda->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(Proceda->windowFlags() & Qt::WindowStaysOnTopHint);

  Proceda->Aviso(QString());
  EXPECT_FALSE(Proceda->isVisible());
  EXPECT_TRUE(Proceda->PnAlerta->isHidden());
  EXPECT_TRUE(Proceda->AlertaLabel->text().isEmpty());

  // A "Criando" notice is held a second.
  int esperado = 0;
  DefinirEspera([&esperado](int ms) { esperado += ms; });
  Proceda->Aviso(QStringLiteral("Criando tabela estoque"));
  EXPECT_EQ(esperado, 1000);
  Proceda->Aviso(QString());
  EXPECT_EQ(esperado, 1000);
  DefinirEspera(EsperaDeTeste);
}

// The notices of a quick series (a coupon's items): the first brings the
// window up; the rest neither turn the event loop nor paint more than once a
// frame; the loop's next turn puts up and paints the latest.
TEST_F(JanelasDoHub, AvisosDeUmaSeriePintamUmaVezPorQuadro) {
  Proceda->MontaPaineis();
  struct Pinturas : QObject {
    QStringList textos;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) textos << static_cast<QLabel*>(o)->text().trimmed();
      return false;
    }
  } pinturas;
  Proceda->AlertaLabel->installEventFilter(&pinturas);
  Proceda->AvisoDePasso(QStringLiteral("Abrindo Cupom Fiscal"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Proceda->isVisible());
  ASSERT_FALSE(pinturas.textos.isEmpty());
  EXPECT_EQ(pinturas.textos.last(), QStringLiteral("Abrindo Cupom Fiscal"));

  pinturas.textos.clear();
  bool laco = false;
  QTimer::singleShot(0, Proceda.get(), [&laco] { laco = true; });
  QElapsedTimer relogio;
  relogio.start();
  for (int i = 1; i <= 30; ++i) Proceda->AvisoDePasso(QStringLiteral("Imprimindo Item PRODUTO %1").arg(i));
  const qint64 quadros = relogio.elapsed() / 100 + 1;
  EXPECT_FALSE(laco);
  EXPECT_LE(pinturas.textos.size(), quadros);
  QCoreApplication::processEvents();
  EXPECT_TRUE(laco);
  EXPECT_EQ(Proceda->AlertaLabel->text(), QStringLiteral(" Imprimindo Item PRODUTO 30 "));
  EXPECT_EQ(Proceda->width(), Proceda->AlertaLabel->width() + 16);
  ASSERT_FALSE(pinturas.textos.isEmpty());
  EXPECT_EQ(pinturas.textos.last(), QStringLiteral("Imprimindo Item PRODUTO 30"));

  // The closing takes the notice down at once, and with it a text left
  // for the loop's turn: the keys typed meanwhile find their window shown.
  Proceda->AvisoDePasso(QStringLiteral("Totalizando Cupom Fiscal"));
  Proceda->AvisoDePasso(QString());
  EXPECT_FALSE(Proceda->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Proceda->isVisible());
  EXPECT_TRUE(Proceda->PnAlerta->isHidden());
  Proceda->AlertaLabel->removeEventFilter(&pinturas);
}

TEST_F(JanelasDoHub, AbreProgressoComESemPassos) {
  for (const int passos : {0, 3}) {
    Proceda->AbreProgresso(QStringLiteral("Importando"), 50, passos, 2);
    EXPECT_TRUE(Proceda->isVisible());
    EXPECT_EQ(Proceda->windowTitle(), QStringLiteral("Importando"));
    EXPECT_FALSE(Proceda->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Proceda->size(), QSize(Proceda->PnProgresso->width(), Proceda->PnProgresso->height() + 20));
    EXPECT_EQ(Proceda->GProgresso->maximum(), 50);
    EXPECT_EQ(Proceda->GProgresso->value(), 0);
    EXPECT_EQ(!Proceda->Passo->isHidden(), passos >= 1);
    if (passos) {
      EXPECT_EQ(Proceda->Passo->value(), 2);
    }
    Proceda->close();
    EXPECT_FALSE(Proceda->isVisible());
    EXPECT_TRUE(Proceda->PnProgresso->isHidden());
    EXPECT_TRUE(Proceda->windowFlags() & Qt::FramelessWindowHint);
  }
}

TEST_F(JanelasDoHub, OrdenacaoMostraProgressoEEscFecha) {
  Vizinhos().CorSolida = [] { return QColor(Qt::darkGreen); };
  Proceda->MostrarProgresso(QStringLiteral("estoque"), QStringLiteral("Ordenando"), 120, 300);
  EXPECT_TRUE(Proceda->isVisible());
  EXPECT_EQ(Proceda->windowTitle(), QStringLiteral("Ordenando estoque"));
  EXPECT_EQ(Proceda->y(), 120);
  EXPECT_EQ(Proceda->x(), (tela().width() - Proceda->PnOrdenaArquivo->width()) / 2);
  EXPECT_EQ(Proceda->Progresso->maximum(), 300);
  EXPECT_EQ(Proceda->Progresso->palette().color(QPalette::Highlight), QColor(Qt::darkGreen));
  Proceda->Progresso->setValue(150);
  Proceda->ProgressoTotal->setValue(20);

  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Proceda.get(), &esc);
  EXPECT_FALSE(Proceda->isVisible());
  EXPECT_EQ(Proceda->Progresso->value(), 0);
  EXPECT_EQ(Proceda->ProgressoTotal->value(), 0);
}

// The progress window's turns of the event loop: none within the first tenth
// of a second after it is shown (a step that short leaves it unpainted),
// then one a frame, each when its frame has passed.
TEST_F(JanelasDoHub, ProgressoTemSeusTurnos) {
  // Started before the window: a turn taken with less than its tenth of a
  // second on this clock came too soon, whatever the machine's load.
  QElapsedTimer desde;
  desde.start();
  Proceda->MostrarProgresso(QStringLiteral("estoque"), QStringLiteral("Atualizando"), 120, 300);
  // Counts the progress bar's paintings and the turns (an event posted to it
  // before each and taken back after).
  struct Contador : QObject {
    int Pinturas = 0, Turnos = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++Pinturas;
      return false;
    }
    bool event(QEvent* e) override {
      if (e->type() != QEvent::User) return QObject::event(e);
      ++Turnos;
      return true;
    }
  } contador;
  Proceda->Progresso->installEventFilter(&contador);
  const auto turnoRodou = [&] {
    const int antes = contador.Turnos;
    QCoreApplication::postEvent(&contador, new QEvent(QEvent::User));
    Proceda->TurnoDoProgresso();
    QCoreApplication::removePostedEvents(&contador);
    return contador.Turnos > antes;
  };
  bool algumTurno = false;
  for (int i = 0; i < 50 && desde.elapsed() < 80; ++i) {
    Proceda->Progresso->setValue(i);
    if (turnoRodou()) {
      ASSERT_GE(desde.elapsed(), 100) << "um turno antes do primeiro quadro";
      algumTurno = true;
    }
  }
  if (!algumTurno) EXPECT_EQ(contador.Pinturas, 0);
  QThread::msleep(110);
  // Started before the turn: a second one within its frame on this clock
  // came too soon.
  QElapsedTimer quadro;
  quadro.start();
  EXPECT_TRUE(turnoRodou());
  EXPECT_GT(contador.Pinturas, 0);
  if (turnoRodou()) EXPECT_GE(quadro.elapsed(), 33) << "dois turnos no mesmo quadro";
  QThread::msleep(40);
  EXPECT_TRUE(turnoRodou());
  Proceda->Progresso->removeEventFilter(&contador);
  Proceda->OrdenaSaidaClick();
}

TEST_F(JanelasDoHub, ObservacaoGuardaOuDescartaANota) {
  const struct {
    const char* como;
    bool guarda;
  } casos[] = {{"Siga", true}, {"Esc", false}, {"tecla Esc", false}};
  for (const auto& c : casos) {
    QTimer::singleShot(0, Proceda.get(), [&] {
      EXPECT_TRUE(Proceda->PnObservacao->isVisible());
      EXPECT_EQ(Proceda->LbObservacao->text(), QStringLiteral("Motivo do cancelamento"));
      Proceda->MemoDescricao->setPlainText(QStringLiteral("cliente desistiu"));
      const QString como = QString::fromLatin1(c.como);
      if (como == QLatin1String("Siga")) {
        Proceda->MemoObservacaoSiga->click();
      } else if (como == QLatin1String("Esc")) {
        Proceda->MemoObservacaoSaida->click();
      } else {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Proceda->MemoDescricao, &esc);
      }
    });
    Proceda->PedeObservacao(QStringLiteral("Motivo do cancelamento"), 0x00FFFF, 100);
    EXPECT_FALSE(Proceda->isVisible()) << c.como;
    EXPECT_EQ(Proceda->MemoDescricao->toPlainText(), c.guarda ? QStringLiteral("cliente desistiu") : QString())
        << c.como;
  }
}

TEST_F(JanelasDoHub, ContagemDeEstoquePerguntaEContaSoComSim) {
  int contagens = 0;
  Vizinhos().ContagemEstoque = [&] { ++contagens; };
  Proceda->Altura.Text = QStringLiteral("40");
  const struct {
    const char* modo;
    const char* resposta;
    int contagens;
    bool aberta;
  } casos[] = {{"AUTO", "SIM", 1, false}, {"AUTO", "NAO", 0, false}, {"LUME", "", 0, true}};
  for (const auto& c : casos) {
    contagens = 0;
    const size_t antes = Roteiro.Mensagens().size();
    Roteiro.Responder(QString::fromLatin1(c.resposta));
    Proceda->AbreContagemEstoque(QString::fromLatin1(c.modo), 100, 15);
    EXPECT_EQ(contagens, c.contagens) << c.modo << c.resposta;
    EXPECT_EQ(Proceda->isVisible(), c.aberta) << c.modo << c.resposta;
    if (c.aberta) {
      const QSize painel = Proceda->PnContagemEstoque->size();
      EXPECT_EQ(Proceda->windowTitle(), QStringLiteral("Contagem de Estoque"));
      EXPECT_EQ(Proceda->pos(), QPoint((tela().width() - painel.width()) / 2 + 50,
                                       (tela().height() - painel.height() - 20) / 2 + 20));
      EXPECT_EQ(Roteiro.Mensagens().size(), antes);
      Proceda->ContagemEstoqueSaida->click();
      EXPECT_FALSE(Proceda->isVisible());
    } else {
      ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1);
      const MensagemMostrada& m = Roteiro.Mensagens().back();
      EXPECT_EQ(m.Texto, QStringLiteral("deseja fazer contagem de estoque automatica ?"));
      EXPECT_EQ(m.Titulo, QStringLiteral("Responda"));
      EXPECT_EQ(m.Tipo, QStringLiteral("?"));
      EXPECT_EQ(m.Contagem, 15);
    }
  }
  // Opened from the menu (modal), Esc on its button leaves it as "Sair" does.
  contagens = 0;
  QTimer::singleShot(0, [this] {
    QWidget* alvo = Proceda->ContagemEstoqueSaida;
    alvo->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &esc);
  });
  Proceda->AbreContagemEstoque(QStringLiteral("MODAL"), 0, 0);
  EXPECT_FALSE(Proceda->isVisible());
  EXPECT_EQ(contagens, 0);
}

TEST_F(JanelasDoHub, CalendarioRecusaCampoSomenteLeitura) {
  int aberturas = 0;
  Vizinhos().Calendario = [&](const std::function<QPoint(const QSize&)>& posicao) {
    ++aberturas;
    EXPECT_EQ(posicao(QSize(200, 100)), QPoint((tela().width() - 200) / 2, (tela().height() - 100) / 2));
  };
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  campo->setReadOnly(true);
  QDate data;
  EXPECT_THROW(AbrirCalendario(campo, &data, 0, 0), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("ANA, esse campo está em modo apenas leitura não pode ser alterado !!!")));
  EXPECT_EQ(aberturas, 0);

  campo->setReadOnly(false);
  AbrirCalendario(campo, &data, 0, 0);
  EXPECT_EQ(aberturas, 1);
  EXPECT_EQ(Proceda->ControleData, campo);
  EXPECT_EQ(Proceda->CampoData, &data);
}

TEST_F(JanelasDoHub, TecladoSoComOpcaoOuForcado) {
  const struct {
    bool opcao;
    const char* forcar;
    bool abre;
  } casos[] = {{false, "N", false}, {false, "S", true}, {true, "", true}};
  for (const auto& c : casos) {
    bool abriu = false;
    Vizinhos().OpcaoAtiva = [&](const QString& chave) { return chave == QLatin1String("UsoTouchScreen") && c.opcao; };
    Vizinhos().Teclado = [&](QWidget*, int topo, int, const QString& modo) {
      abriu = topo == 10 && modo == QLatin1String("N");
    };
    AbrirTeclado(nullptr, 10, 20, QStringLiteral("N"), QString::fromLatin1(c.forcar));
    EXPECT_EQ(abriu, c.abre) << c.opcao << c.forcar;
  }
}

TEST_F(JanelasDoHub, LiberacaoSemJanelaRecusaEDiz) {
  EXPECT_FALSE(PedirLiberacao(QStringLiteral("Produto Desativado"), QStringLiteral("Supervisor"),
                              QStringLiteral("P-10"), false, 0xFFFFFF, 0, QString()));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não está disponível")));

  Vizinhos().LiberacaoAutorizacao = [](const QString& titulo, const QString& funcao, const QString& assunto,
                                       bool justificar, int cor, double desconto, const QString& memo) {
    return titulo == QLatin1String("Desconto") && funcao == QLatin1String("Supervisor") &&
           assunto == QLatin1String("VN-1") && justificar && cor == 5 && desconto == 12.5 &&
           memo == QLatin1String("acima do limite");
  };
  EXPECT_TRUE(PedirLiberacao(QStringLiteral("Desconto"), QStringLiteral("Supervisor"), QStringLiteral("VN-1"), true, 5,
                             12.5, QStringLiteral("acima do limite")));
}

}  // namespace
