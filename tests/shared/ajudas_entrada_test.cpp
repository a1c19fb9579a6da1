// The calculator, the calendar and the on-screen keypad, opened through the
// hub's openers and driven as a user would.
#include "support/teste.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "shared/calculadora.h"
#include "shared/calendario.h"
#include "shared/proceda.h"
#include "shared/teclado_tela.h"

namespace {

class AjudasDeEntrada : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
  }
  void TearDown() override {
    for (QWidget* w : {static_cast<QWidget*>(Calculadora.data()), static_cast<QWidget*>(Calendario.data()),
                       static_cast<QWidget*>(GeralTeclado.data())})
      if (w) w->close();
    Recolher();
    TesteComBanco::TearDown();
  }
  // Frees the windows that closed (they free themselves later).
  static void Recolher() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // A fresh modeless calculator.
  TCalculadora& AbrirCalc() {
    Proceda->ChamaCalculadora(QStringLiteral("N"));
    EXPECT_TRUE(Calculadora);
    return *Calculadora;
  }
  static void Teclar(TCalculadora& c, const char* teclas) {
    for (const char* t = teclas; *t; ++t) c.HPClick(QString(QLatin1Char(*t)));
  }
};

// --- calculator ---------------------------------------------------------------

TEST_F(AjudasDeEntrada, CalculadoraSomaComBobina) {
  TCalculadora& c = AbrirCalc();
  EXPECT_TRUE(c.isVisible());
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("0"));
  Teclar(c, "10+5=");
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("15,00"));
  EXPECT_EQ(c.LinhasBobina(), (QStringList{"   10", " + 5", " = 15,00", "   "}));
  EXPECT_EQ(c.HpOperacao->text(), QStringLiteral("="));
}

TEST_F(AjudasDeEntrada, CalculadoraOperacoesEPercentual) {
  const struct {
    const char* teclas;
    const char* display;
    double total;
  } casos[] = {
      {"10-3=", "7,00", 7},        {"10-3-2=", "5,00", 5},  {"10+3-2=", "5,00", 5},
      {"200+10%", "220,00", 220},  {"200-10%", "180,00", 180}, {"200*10%", "20,00", 20},
      {"10++5==", "15,00", 15},    // repeated keys count once
      {"6*7=", "42,00", 42},       {"10/4=", "2,50", 2.5},
      {"617*2=", "1.234,00", 1234},
      {"1234+10%=", "2.714,80", 2714.8},  // "=" reads the grouped total 1.357,40
  };
  for (const auto& k : casos) {
    TCalculadora& c = AbrirCalc();
    Teclar(c, k.teclas);
    EXPECT_EQ(c.HpDisplay->text(), QString::fromLatin1(k.display)) << k.teclas;
    EXPECT_DOUBLE_EQ(EstadoDaCalculadora().TotalCalculadora, k.total) << k.teclas;
  }
  TCalculadora& c = AbrirCalc();
  Teclar(c, "200+10%");
  EXPECT_EQ(c.LinhasBobina(), (QStringList{"   200", " % 10", " = 220,00", "   "}));
  EXPECT_EQ(c.HpOperacao->text(), QStringLiteral("="));
  EXPECT_TRUE(EstadoDaCalculadora().UltimaOperacao.isEmpty());
  Teclar(c, "10++5==");  // after a total the tape goes on
}

TEST_F(AjudasDeEntrada, CalculadoraDivisaoPorZeroNaoMudaNada) {
  TCalculadora& c = AbrirCalc();
  Teclar(c, "10/0=");
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("dividir por zero")));
  EXPECT_DOUBLE_EQ(EstadoDaCalculadora().TotalCalculadora, 10.0);
  EXPECT_EQ(c.LinhasBobina(), QStringList{"   10"});

  TCalculadora& d = AbrirCalc();
  Teclar(d, "10/2/");
  const QStringList bobina = d.LinhasBobina();
  EXPECT_EQ(bobina, (QStringList{"   10", " / 2"}));
  Teclar(d, "0/");
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u);
  EXPECT_DOUBLE_EQ(EstadoDaCalculadora().TotalCalculadora, 5.0);
  EXPECT_EQ(d.LinhasBobina(), bobina);
}

TEST_F(AjudasDeEntrada, CalculadoraTeclasDigitadas) {
  TCalculadora& c = AbrirCalc();
  for (QChar t : QStringLiteral("1.5,x7")) c.HpKeyPress(t);  // a second comma and an unknown key are ignored
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("1,57"));
  c.HpKeyPress(QLatin1Char('\b'));
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("1,5"));
  c.HpKeyPress(QLatin1Char('+'));
  c.HpKeyPress(QLatin1Char('2'));
  c.HpKeyPress(QLatin1Char('\r'));
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("3,50"));
  c.HpClearClick();
  c.HpKeyPress(QLatin1Char('8'));
  c.HpKeyPress(QLatin1Char('\b'));
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("8"));  // never empty
  c.HpMaisMenosClick();
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("-8"));
  c.HpMaisMenosClick();
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("8"));
  // Keys typed on the hidden edit reach the calculator.
  QKeyEvent nove(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
  QApplication::sendEvent(c.Edit1, &nove);
  EXPECT_EQ(c.HpDisplay->text(), QStringLiteral("89"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(c.Edit1, &esc);
  Recolher();
  EXPECT_FALSE(Calculadora);
}

TEST_F(AjudasDeEntrada, CalculadoraGuardaPosicaoEEstado) {
  Proceda->TopoCalculadora = 0;
  TCalculadora& c = AbrirCalc();
  Teclar(c, "10+");
  c.move(50, 60);
  c.HpOffClick();
  Recolher();
  EXPECT_FALSE(Calculadora);
  EXPECT_EQ(Proceda->TopoCalculadora, 60);
  EXPECT_EQ(Proceda->EsquerdaCalculadora, 50);
  TCalculadora& d = AbrirCalc();
  EXPECT_EQ(d.pos(), QPoint(50, 60));
  EXPECT_EQ(d.HpDisplay->text(), QStringLiteral("0"));
  EXPECT_TRUE(d.LinhasBobina().isEmpty());
  EXPECT_EQ(EstadoDaCalculadora().UltimaOperacao, QStringLiteral("+"));  // kept across closing
  EXPECT_DOUBLE_EQ(EstadoDaCalculadora().TotalCalculadora, 0.0);

  // Modal: the opener returns once the calculator is closed.
  d.close();
  Recolher();
  bool modal = false;
  QTimer::singleShot(0, [&] {
    modal = Calculadora && Calculadora->isVisible() && Calculadora->isModal();
    if (Calculadora) Calculadora->HpKeyPress(QChar(0x1b));
  });
  Proceda->ChamaCalculadora(QString());
  EXPECT_TRUE(modal);
  Recolher();
  EXPECT_FALSE(Calculadora);
}

// --- calendar ---------------------------------------------------------------------

TEST_F(AjudasDeEntrada, CalendarioTrocaMesEEscreveNoCampo) {
  Proceda->DataDisplay.Text = QStringLiteral("31/01/2026");
  Proceda->HoraDisplay.Text = QStringLiteral("14:45:00");
  QWidget janela;
  auto* edit = new QLineEdit(&janela);
  janela.show();
  QDate mostrada, aposAno;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(Calendario);
    EXPECT_EQ(Calendario->CalendarioData->selectedDate(), QDate(2026, 1, 31));
    EXPECT_EQ(Calendario->AnoCalendario->value(), 2026);
    Calendario->MudaMes(Calendario->Meses[1]);  // FEV
    mostrada = Calendario->CalendarioData->selectedDate();
    Calendario->BtOkClick();
  });
  AbrirCalendario(edit, nullptr, 0, 0);
  EXPECT_EQ(mostrada, QDate(2026, 2, 1));
  EXPECT_EQ(edit->text(), QStringLiteral("01/02/2026"));
  Recolher();
  EXPECT_FALSE(Calendario);

  // A control with a time gets the date and the hub's time; Esc writes nothing.
  const struct {
    const char* antes;
    bool confirma;
    const char* depois;
  } casos[] = {{"10/05/2024 14:30", true, "03/06/2024 14:45:00"},
               {"10/05/2024", true, "03/06/2024"},
               {"10/05/2024", false, "10/05/2024"}};
  for (const auto& c : casos) {
    edit->setText(QString::fromLatin1(c.antes));
    QTimer::singleShot(0, [&] {
      Calendario->CalendarioData->setSelectedDate(QDate(2024, 6, 3));
      if (c.confirma)
        Calendario->BtOk->click();
      else
        Calendario->KeyPress(Qt::Key_Escape);
    });
    AbrirCalendario(edit, nullptr, 0, 0);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.depois)) << c.antes;
  }

  // A date field; a new year keeps the day in today's month.
  QDate campo;
  QTimer::singleShot(0, [&] {
    Calendario->CalendarioData->setSelectedDate(QDate(2026, 1, 15));
    Calendario->AnoCalendario->setValue(2030);
    aposAno = Calendario->CalendarioData->selectedDate();
    Calendario->BtOkClick();
  });
  AbrirCalendario(nullptr, &campo, 0, 0);
  EXPECT_EQ(aposAno, QDate(2030, QDate::currentDate().month(), 15));
  EXPECT_EQ(campo, aposAno);
}

// --- keypad -------------------------------------------------------------------------

TEST_F(AjudasDeEntrada, TecladoNumericoEscreveNoAlvo) {
  QWidget janela;
  auto* edit = new QLineEdit(&janela);
  QPoint posicao;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(GeralTeclado);
    posicao = GeralTeclado->pos();
    EXPECT_TRUE(GeralTeclado->PnNumeros->isVisible());
    for (const char* t : {"1", "2", ",", "5"}) GeralTeclado->Panel75Click(GeralTeclado->Tecla(QString::fromLatin1(t)));
    GeralTeclado->NumeroSiga->click();
  });
  AbrirTeclado(edit, 10, 20, QStringLiteral("N"), QStringLiteral("S"));
  EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
  EXPECT_EQ(posicao, QPoint(120, 10));
  Recolher();
  EXPECT_FALSE(GeralTeclado);

  // What the pad starts with: a data-aware edit holding 0 starts empty.
  const struct {
    bool dados;
    const char* texto;
    const char* inicio;
  } casos[] = {{true, "0", ""}, {false, "0", "0"}, {true, "7", "7"}};
  for (const auto& c : casos) {
    edit->setProperty("DataField", c.dados ? QStringLiteral("valor") : QString());
    edit->setText(QString::fromLatin1(c.texto));
    QString inicio;
    QTimer::singleShot(0, [&] {
      inicio = GeralTeclado->MemoNumero->toPlainText();
      GeralTeclado->ImagemSaidaNumero->click();
    });
    AbrirTeclado(edit, 10, 20, QStringLiteral("N"), QStringLiteral("S"));
    EXPECT_EQ(inicio, QString::fromLatin1(c.inicio)) << c.dados << c.texto;
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.texto));  // the exit writes nothing
  }

  // A panel gets the caption.
  auto* painel = new QLabel(QStringLiteral("x"), &janela);
  QTimer::singleShot(0, [&] {
    GeralTeclado->ImagemLimparNumero->click();
    GeralTeclado->Panel75Click(GeralTeclado->Tecla(QStringLiteral("9")));
    GeralTeclado->NumeroSigaClick();
  });
  AbrirTeclado(painel, 0, 0, QStringLiteral("N"), QStringLiteral("S"));
  EXPECT_EQ(painel->text(), QStringLiteral("9"));
}

TEST_F(AjudasDeEntrada, TecladoDeLetrasNaoEscreveNoAlvo) {
  QWidget janela;
  auto* edit = new QLineEdit(QStringLiteral("antes"), &janela);
  QString digitado;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(GeralTeclado->PnLetras->isVisible());
    EXPECT_FALSE(GeralTeclado->PnNumeros->isVisible());
    for (const char* t : {"O", "L", " ", "A"}) GeralTeclado->Panel75Click(GeralTeclado->Tecla(QString::fromLatin1(t)));
    digitado = GeralTeclado->MemoTexto->toPlainText();
    GeralTeclado->ImagemSaidaTexto->click();
  });
  AbrirTeclado(edit, 0, 0, QStringLiteral("A"), QStringLiteral("S"));
  EXPECT_EQ(digitado, QStringLiteral("OL A"));
  EXPECT_EQ(edit->text(), QStringLiteral("antes"));
}

}  // namespace
