#include "shared/calculadora.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TCalculadora> Calculadora;

EstadoCalculadora& EstadoDaCalculadora() {
  static EstadoCalculadora estado;
  return estado;
}

namespace {

const QString kOperacoes = QStringLiteral("+=-*/%");

bool operacao(const QString& tecla) { return tecla.size() == 1 && kOperacoes.contains(tecla); }
bool digito(const QString& tecla) { return tecla.size() == 1 && tecla.at(0).isDigit(); }

QString geral(double v) { return RotinasNumero::TextoGeral(v); }

int decimais() { return RotinasNumero::DecimaisConfigurados(); }

}  // namespace

TCalculadora::TCalculadora(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Calculadora"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calculadora"));
  setMouseTracking(true);

  HpDisplay = new QLabel(QStringLiteral("0"), this);
  HpDisplay->setObjectName(QStringLiteral("HpDisplay"));
  HpDisplay->setGeometry(8, 8, 214, 34);
  HpDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  HpDisplay->setFrameShape(QFrame::Panel);
  HpDisplay->setFrameShadow(QFrame::Sunken);
  HpDisplay->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));

  HpOperacao = new QLabel(this);
  HpOperacao->setObjectName(QStringLiteral("HpOperacao"));
  HpOperacao->setGeometry(8, 46, 24, 20);
  HpOperacao->setAlignment(Qt::AlignCenter);
  HpOperacao->setFrameShape(QFrame::Panel);
  HpOperacao->setFrameShadow(QFrame::Sunken);

  // The edit that takes the typed keys sits behind the tape.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(232, 10, 60, 20);
  Bobina = new QPlainTextEdit(this);
  Bobina->setObjectName(QStringLiteral("Bobina"));
  Bobina->setReadOnly(true);
  Bobina->setGeometry(232, 8, 180, 272);
  QFont fixa(QStringLiteral("Fixedsys"));
  fixa.setStyleHint(QFont::Monospace);
  Bobina->setFont(fixa);
  Bobina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Bobina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Bobina->raise();

  const char* const teclas[5][4] = {{"7", "8", "9", "/"},
                                    {"4", "5", "6", "*"},
                                    {"1", "2", "3", "-"},
                                    {"0", ",", "=", "+"},
                                    {"%", "+/-", nullptr, nullptr}};
  auto botao = [this](const QString& texto, int x, int y, int largura) {
    auto* b = new QPushButton(texto, this);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, largura, 34);
    return b;
  };
  for (int l = 0; l < 5; ++l)
    for (int c = 0; c < 4; ++c) {
      if (!teclas[l][c]) continue;
      const QString t = QString::fromLatin1(teclas[l][c]);
      QPushButton* b = botao(t, 8 + c * 54, 72 + l * 38, 50);
      if (t == QLatin1String("+/-"))
        connect(b, &QPushButton::clicked, this, [this] { HpMaisMenosClick(); });
      else
        connect(b, &QPushButton::clicked, this, [this, t] { HPClick(t); });
    }
  connect(botao(QStringLiteral("&Retroceder"), 8, 262, 80), &QPushButton::clicked, this, [this] { HpRetrocedeClick(); });
  connect(botao(QStringLiteral("&Limpar"), 92, 262, 64), &QPushButton::clicked, this, [this] { HpClearClick(); });
  connect(botao(QStringLiteral("&OFF"), 160, 262, 62), &QPushButton::clicked, this, [this] { HpOffClick(); });

  for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Bobina)}) w->installEventFilter(this);
  setFixedSize(420, 304);
  FormCreate();
}

TCalculadora::~TCalculadora() = default;

void TCalculadora::FormCreate() { TFormProceda::TipoVideo(this); }

void TCalculadora::closeEvent(QCloseEvent* evento) {
  if (FormProceda) {
    FormProceda->TopoCalculadora = y();
    FormProceda->EsquerdaCalculadora = x();
  }
  evento->accept();
}

bool TCalculadora::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    switch (k->key()) {
      case Qt::Key_Escape: HpKeyPress(QChar(0x1b)); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: HpKeyPress(QLatin1Char('\r')); return true;
      case Qt::Key_Backspace: HpKeyPress(QLatin1Char('\b')); return true;
      default:
        if (k->text().size() == 1) {
          HpKeyPress(k->text().at(0));
          return true;
        }
    }
  } else if (evento->type() == QEvent::MouseMove) {
    ReiniciarTempoFilme();
  }
  return QWidget::eventFilter(objeto, evento);
}

void TCalculadora::mouseMoveEvent(QMouseEvent* evento) {
  ReiniciarTempoFilme();
  QWidget::mouseMoveEvent(evento);
}

QStringList TCalculadora::LinhasBobina() const {
  const QString t = Bobina->toPlainText();
  return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// The display read tolerantly: a total shown with thousands points reads as
// the number it shows.
double TCalculadora::valorDisplay() const { return RotinasNumero::TextoParaValor(HpDisplay->text()); }

void TCalculadora::linha(const QString& texto) { Bobina->appendPlainText(texto); }

void TCalculadora::mostrarTotal() {
  HpDisplay->setText(RotinasNumero::TextoAgrupado(EstadoDaCalculadora().TotalCalculadora, decimais(), 10));
}

bool TCalculadora::podeOperar(const QString& tecla) const {
  return EstadoDaCalculadora().UltimaTecla != tecla && HpOperacao->text() != QLatin1String("=");
}

bool TCalculadora::divisaoPorZero() {
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  MostrarMensagem(apelido + QStringLiteral(", não é possível dividir por zero !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  return false;
}

void TCalculadora::HPClick(const QString& tecla) {
  ReiniciarTempoFilme();
  if (tecla == QLatin1String(",") && HpDisplay->text().contains(QLatin1Char(','))) return;
  MostraDisplay(tecla);
}

void TCalculadora::HpKeyPress(QChar tecla) {
  ReiniciarTempoFilme();
  if (tecla == QChar(0x1b)) {
    close();
  } else if (tecla == QLatin1Char('\r')) {
    MostraDisplay(QStringLiteral("="));
  } else if (tecla == QLatin1Char('\b')) {
    HpRetrocedeClick();
  } else if (tecla == QLatin1Char('.') || tecla == QLatin1Char(',')) {
    HPClick(QStringLiteral(","));
  } else if (tecla.isDigit() || kOperacoes.contains(tecla)) {
    MostraDisplay(QString(tecla));
  }
  // Any other character is not a calculator key.
}

void TCalculadora::MostraDisplay(const QString& tecla) {
  EstadoCalculadora& e = EstadoDaCalculadora();
  if (operacao(tecla)) {
    bool segue = true;
    if (tecla == QLatin1String("=")) {
      segue = HpTotal();
    } else if (tecla == QLatin1String("%")) {
      segue = HpPercentual();
    } else {
      e.UltimaOperacao = tecla;
      if (tecla == QLatin1String("+"))
        segue = HpSoma();
      else if (tecla == QLatin1String("-"))
        segue = HpSubtracao();
      else if (tecla == QLatin1String("*"))
        segue = HpProduto();
      else
        segue = HpDivisao();
    }
    if (!segue) return;
    HpOperacao->setText(tecla);
  } else {
    if (HpDisplay->text() == QLatin1String("0") || e.NovoNumero) {
      HpDisplay->setText(tecla == QLatin1String(",") ? QStringLiteral("0") : QString());
      e.NovoNumero = false;
    }
    HpDisplay->setText(HpDisplay->text() + tecla);
  }
  Bobina->setVerticalScrollBarPolicy(LinhasBobina().size() >= 16 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (digito(tecla) || tecla == QLatin1String(",")) e.Operando = valorDisplay();
  if (digito(tecla) || tecla == QLatin1String(",") || operacao(tecla)) e.UltimaTecla = tecla;
}

bool TCalculadora::operar(const QString& tecla, double (*primeiro)(double total, double valor),
                          double (*seguinte)(double total, double valor)) {
  if (!podeOperar(tecla)) return true;
  EstadoCalculadora& e = EstadoDaCalculadora();
  const bool vazia = Bobina->toPlainText().isEmpty();
  const double v = valorDisplay();
  if (!vazia && tecla == QLatin1String("/") && v == 0) return divisaoPorZero();
  e.TotalCalculadora = (vazia ? primeiro : seguinte)(e.TotalCalculadora, v);
  linha((vazia ? QStringLiteral("   ") : QLatin1Char(' ') + tecla + QLatin1Char(' ')) + HpDisplay->text());
  HpDisplay->setText(geral(e.TotalCalculadora));
  e.NovoNumero = true;
  return true;
}

bool TCalculadora::HpSoma() {
  const auto soma = [](double total, double v) { return total + v; };
  return operar(QStringLiteral("+"), soma, soma);
}

bool TCalculadora::HpSubtracao() {
  return operar(
      QStringLiteral("-"), [](double, double v) { return RotinasNumero::TruncaDecimais(v); },
      [](double total, double v) { return RotinasNumero::TruncaDecimais(total - v); });
}

bool TCalculadora::HpProduto() {
  return operar(
      QStringLiteral("*"), [](double, double v) { return v; }, [](double total, double v) { return v * total; });
}

bool TCalculadora::HpDivisao() {
  return operar(
      QStringLiteral("/"), [](double, double v) { return v; }, [](double total, double v) { return total / v; });
}

bool TCalculadora::HpPercentual() {
  EstadoCalculadora& e = EstadoDaCalculadora();
  e.BasePercentual = e.TotalCalculadora;
  HpOperacao->setText(QStringLiteral("%"));
  e.TotalCalculadora = e.TotalCalculadora / 100 * e.Operando;
  if (!HpTotal()) return false;
  HpOperacao->setText(QStringLiteral("="));
  return true;
}

bool TCalculadora::HpTotal() {
  EstadoCalculadora& e = EstadoDaCalculadora();
  if (e.UltimaTecla == QLatin1String("=")) return true;
  const double v = RotinasNumero::TruncaDecimais(valorDisplay());
  const QString op = HpOperacao->text();
  if (op == QLatin1String("/") && e.Operando == 0) return divisaoPorZero();
  if (op == QLatin1String("=") || op == QLatin1String("+"))
    e.TotalCalculadora += v;
  else if (op == QLatin1String("-"))
    e.TotalCalculadora -= e.Operando;
  else if (op == QLatin1String("*"))
    e.TotalCalculadora *= e.Operando;
  else if (op == QLatin1String("/"))
    e.TotalCalculadora /= e.Operando;

  const auto fecharSoma = [&](const QString& sinal) {
    e.NovoNumero = true;
    linha(QLatin1Char(' ') + sinal + QLatin1Char(' ') + geral(v));
    mostrarTotal();
    linha(QStringLiteral(" = ") + HpDisplay->text());
    linha(QStringLiteral("   "));
  };
  if (op != QLatin1String("%")) {
    fecharSoma(op);
    return true;
  }
  const QString ultima = e.UltimaOperacao;
  if (ultima == QLatin1String("-"))
    e.TotalCalculadora = e.BasePercentual - e.TotalCalculadora;
  else if (ultima == QLatin1String("+"))
    e.TotalCalculadora = e.TotalCalculadora + e.BasePercentual;
  else if (ultima != QLatin1String("*"))
    return true;
  e.BasePercentual = 0;
  fecharSoma(QStringLiteral("%"));
  HpOperacao->setText(QStringLiteral("="));
  e.UltimaOperacao.clear();
  return false;  // the percentage is totalled: nothing more for this key
}

void TCalculadora::HpClearClick() {
  HpDisplay->setText(QStringLiteral("0"));
  EstadoDaCalculadora().TotalCalculadora = 0;
  Bobina->clear();
  Bobina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Bobina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HpOperacao->clear();
}

void TCalculadora::HpOffClick() { close(); }

void TCalculadora::HpRetrocedeClick() {
  const QString t = HpDisplay->text();
  if (t.size() > 1) HpDisplay->setText(t.left(t.size() - 1));
}

void TCalculadora::HpMaisMenosClick() {
  const QString t = HpDisplay->text();
  if (t == QLatin1String("0")) return;
  const int menos = int(t.indexOf(QLatin1Char('-')));
  HpDisplay->setText(menos < 0 ? QLatin1Char('-') + t : t.mid(menos + 1, 30));
}

void AbrirCalculadora(int topo, int esquerda, bool modal) {
  if (!Calculadora) Calculadora = new TCalculadora;
  TCalculadora* c = Calculadora;
  if (topo == 0) {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const QSize t = tela ? tela->geometry().size() : QSize(800, 600);
    c->move((t.width() - c->width()) / 2, (t.height() - c->height()) / 2);
  } else {
    c->move(esquerda, topo);
  }
  c->HpClearClick();
  if (modal) {
    ExecutarJanelaModal(c);
    return;
  }
  c->show();
  c->activateWindow();
  c->Edit1->setFocus();
}
