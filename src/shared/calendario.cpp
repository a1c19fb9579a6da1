#include "shared/calendario.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTime>
#include <QToolButton>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"

QPointer<TCalendario> Calendario;

namespace {

const char* const kNomesMeses[12] = {"Janeiro", "Fevereiro", "Marco", "abril",  "maio",     "Junho",
                                     "julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const char* const kSiglas[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const QString kDica = QStringLiteral("Duplo Click Transfere Data");

QString textoData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The hub's current time text, or the clock's when the hub has none.
QString horaAtual() {
  const QString h = FormProceda ? FormProceda->HoraDisplay.Text.trimmed() : QString();
  return h.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) : h;
}

QString textoDoControle(QWidget* controle) {
  if (auto* e = qobject_cast<QLineEdit*>(controle)) return e->text();
  if (auto* d = qobject_cast<QDateTimeEdit*>(controle)) return d->text();
  return controle->property("text").toString();
}

void escreverNoControle(QWidget* controle, const QString& texto) {
  if (auto* e = qobject_cast<QLineEdit*>(controle)) {
    e->setText(texto);
  } else if (auto* d = qobject_cast<QDateTimeEdit*>(controle)) {
    const QDateTime dt = QLocale::c().toDateTime(texto, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (dt.isValid())
      d->setDateTime(dt);
    else
      d->setDate(QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy")));
  } else {
    controle->setProperty("text", texto);
  }
}

}  // namespace

TCalendario::TCalendario(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Calendario"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calendário"));
  if (FormProceda) {
    m_controle = FormProceda->ControleData;
    m_campo = FormProceda->CampoData;
  }

  PnCalendario = new QWidget(this);
  PnCalendario->setObjectName(QStringLiteral("PnCalendario"));
  PnCalendario->setGeometry(0, 0, 420, 250);

  CalendarioData = new QCalendarWidget(PnCalendario);
  CalendarioData->setObjectName(QStringLiteral("CalendarioData"));
  CalendarioData->setGeometry(6, 6, 260, 200);
  CalendarioData->setToolTip(kDica);
  CalendarioData->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  connect(CalendarioData, &QCalendarWidget::activated, this, [this] { BtOkClick(); });

  for (int i = 0; i < 12; ++i) {
    auto* m = new QLabel(QString::fromLatin1(kSiglas[i]), PnCalendario);
    m->setObjectName(QString::fromLatin1(kNomesMeses[i]));
    m->setProperty("Tag", i + 1);
    m->setToolTip(kDica);
    m->setAlignment(Qt::AlignCenter);
    m->setAutoFillBackground(true);
    m->setGeometry(274 + (i % 3) * 46, 6 + (i / 3) * 34, 42, 30);
    m->installEventFilter(this);
    Meses[i] = m;
  }

  AnoCalendario = new QSpinBox(PnCalendario);
  AnoCalendario->setObjectName(QStringLiteral("AnoCalendario"));
  AnoCalendario->setRange(0, 3000);
  AnoCalendario->setProperty("Tag", 0);
  AnoCalendario->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
  AnoCalendario->setGeometry(274, 146, 134, 28);
  connect(AnoCalendario, &QSpinBox::valueChanged, this, [this] { AnoCalendarioChange(); });

  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  const auto botao = [this, &pasta](const char* nome, const char* texto, const char* figura, int x) {
    auto* b = new QToolButton(PnCalendario);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromLatin1(texto));
    b->setIcon(QIcon(pasta + QStringLiteral("/bmp/") + QString::fromLatin1(figura)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setGeometry(x, 212, 64, 30);
    return b;
  };
  BtOk = botao("BtOk", "Siga", "siga.bmp", 274);
  BtEsc = botao("BtEsc", "Esc", "saida.bmp", 344);
  connect(BtOk, &QToolButton::clicked, this, [this] { BtOkClick(); });
  connect(BtEsc, &QToolButton::clicked, this, [this] { BtEscClick(); });

  FormCreate();
}

void TCalendario::FormCreate() {
  TFormProceda::TipoVideo(this);
  setFixedSize(PnCalendario->size());
  QDate hoje = FormProceda ? TFormProceda::TextoParaData(FormProceda->DataDisplay.Text) : QDate();
  if (!hoje.isValid() || hoje.year() < 1900) hoje = QDate::currentDate();
  CalendarioData->setSelectedDate(hoje);
  {
    const QSignalBlocker bloqueio(AnoCalendario);
    AnoCalendario->setValue(hoje.year());
  }
  MudaMes(Meses[hoje.month() - 1]);
}

void TCalendario::irPara(const QString& mes) {
  const QString dia = QStringLiteral("%1").arg(CalendarioData->selectedDate().day(), 2, 10, QLatin1Char('0'));
  const QString ano = QString::number(AnoCalendario->value());
  QDate d = QDate::fromString(dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano.rightJustified(4, QLatin1Char('0')),
                              QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) d = QDate(AnoCalendario->value(), mes.toInt(), 1);
  CalendarioData->setSelectedDate(d);
  CalendarioData->setCurrentPage(d.year(), d.month());
}

void TCalendario::MudaMes(QLabel* mes) {
  for (QLabel* m : Meses) {
    const bool escolhido = m == mes;
    QPalette p = m->palette();
    p.setColor(QPalette::Window, escolhido ? QColor(0x00, 0x00, 0x80) : palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, escolhido ? QColor(0xFF, 0xFF, 0x80) : palette().color(QPalette::WindowText));
    m->setPalette(p);
    m->setFrameShape(QFrame::Panel);
    m->setFrameShadow(escolhido ? QFrame::Sunken : QFrame::Raised);
  }
  const int tag = mes ? mes->property("Tag").toInt() : 0;
  irPara(QStringLiteral("%1").arg(tag ? tag : QDate::currentDate().month(), 2, 10, QLatin1Char('0')));
}

void TCalendario::AnoCalendarioChange() {
  const int tag = AnoCalendario->property("Tag").toInt();
  irPara(QStringLiteral("%1").arg(tag ? tag : QDate::currentDate().month(), 2, 10, QLatin1Char('0')));
}

void TCalendario::BtOkClick() {
  const QString data = textoData(CalendarioData->selectedDate());
  if (m_controle) {
    const bool comHora = textoDoControle(m_controle).contains(QLatin1Char(':'));
    escreverNoControle(m_controle, comHora ? data + QLatin1Char(' ') + horaAtual() : data);
  } else if (m_campo) {
    // A date field keeps the date alone.
    *m_campo = CalendarioData->selectedDate();
  }
  close();
}

void TCalendario::BtEscClick() { close(); }

void TCalendario::KeyPress(int tecla) {
  ReiniciarTempoFilme();
  if (tecla == Qt::Key_Escape) close();
}

void TCalendario::keyPressEvent(QKeyEvent* evento) {
  KeyPress(evento->key());
  if (evento->key() != Qt::Key_Escape) QWidget::keyPressEvent(evento);
}

bool TCalendario::eventFilter(QObject* objeto, QEvent* evento) {
  auto* mes = qobject_cast<QLabel*>(objeto);
  if (mes && evento->type() == QEvent::MouseButtonPress) {
    MudaMes(mes);
    return true;
  }
  if (mes && evento->type() == QEvent::MouseButtonDblClick) {
    MudaMes(mes);
    BtOkClick();
    return true;
  }
  if (evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  return QWidget::eventFilter(objeto, evento);
}

void TCalendario::closeEvent(QCloseEvent* evento) {
  TFormProceda::FocaControle(m_controle);
  evento->accept();
}

void AbrirJanelaCalendario(const std::function<QPoint(const QSize&)>& posicao) {
  auto* c = new TCalendario;
  Calendario = c;
  c->move(posicao ? posicao(c->size()) : QPoint());
  ExecutarJanelaModal(c);
}
