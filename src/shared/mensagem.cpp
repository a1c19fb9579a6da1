#include "shared/mensagem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWindow>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <QWidget>
#include <stdexcept>

#include "platform/aplicacao.h"
#include "shared/display_varnel.h"
#include "shared/proceda.h"

namespace {

RoteiroMensagens g_roteiro;
// Set while a message writes its event rows: a message raised by the event
// log itself is shown but not logged again.
bool g_registrando = false;

// One event row for the message; a failing log never keeps the message from
// being shown.
void Registrar(const QString& operacao, const QString& texto) {
  if (!FormProceda || g_registrando) return;
  g_registrando = true;
  try {
    FormProceda->RegistraLog(operacao, texto);
  } catch (const std::exception&) {
  }
  g_registrando = false;
}

// Frees the box of one call once its answer has been read.
struct CaixaDaChamada {
  QPointer<TDisplayVarnel> Caixa;
  ~CaixaDaChamada() { delete Caixa.data(); }
};

}  // namespace

int CorDaMensagem(const QString& tipo, int cor) {
  if (cor != CorMensagem::DoTipo) return cor;
  return tipo == QLatin1String("?") ? CorMensagem::Amarelo : CorMensagem::Vermelho;
}

void DefinirRoteiroMensagens(RoteiroMensagens roteiro) { g_roteiro = std::move(roteiro); }
bool HaRoteiroMensagens() { return bool(g_roteiro); }

void AvisarSemTeclas(const QString& texto, const QString& titulo, const QString& tipo, int cor, int segundos) {
  cor = CorDaMensagem(tipo, cor);
  Registrar(QStringLiteral("msg:") + titulo, texto);
  Registrar(QStringLiteral("Informativo Recebido"), texto);
  if (g_roteiro) {
    g_roteiro(MensagemMostrada{texto, titulo, tipo, 0, cor, segundos, 0});
    return;
  }
  // Its own countdown, not the shared one of the boxes that wait.
  auto* caixa = new TDisplayVarnel;
  caixa->Preparar(texto, titulo, tipo, 0, cor, 0, 0);
  caixa->setAttribute(Qt::WA_DeleteOnClose);
  caixa->setAttribute(Qt::WA_ShowWithoutActivating);
  caixa->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  caixa->setModal(false);
  QObject::connect(caixa, &QDialog::finished, caixa, &QObject::deleteLater);
  // A platform that activates every new window anyway: the keys go back at
  // once to the window that had them.
  const QPointer<QWindow> emUso = QGuiApplication::focusWindow();
  const auto devolver = [caixa, emUso] {
    if (emUso && emUso->isVisible() && QGuiApplication::focusWindow() == caixa->windowHandle())
      emUso->requestActivate();
  };
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, caixa, [caixa, devolver](QWindow* janela) {
    if (janela && janela == caixa->windowHandle()) QTimer::singleShot(0, caixa, devolver);
  });
  caixa->show();
  QTimer::singleShot(0, caixa, devolver);
  QTimer::singleShot(std::max(1, segundos) * 1000, caixa, &QWidget::close);
}

QString MostrarMensagem(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                        int contagem, int largura, QWidget* foco, QWidget* frente) {
  RestaurarCursorPadrao();
  cor = CorDaMensagem(tipo, cor);
  Registrar(QStringLiteral("msg:") + titulo, texto);
  QString resposta = QStringLiteral("NAO");
  if (g_roteiro) {
    Registrar(QStringLiteral("Informativo Recebido"), texto);
    const MensagemMostrada m{texto, titulo, tipo, opcao, cor, contagem, largura};
    if (g_roteiro(m) == QLatin1String("SIM")) resposta = QStringLiteral("SIM");
  } else {
    // The answer is read from this call's own box, even when other boxes
    // were opened (and DisplayVarnel moved on) while it waited.
    CaixaDaChamada chamada{new TDisplayVarnel};
    DisplayVarnel = chamada.Caixa;
    Registrar(QStringLiteral("Informativo Recebido"), texto);
    chamada.Caixa->Pergunta(texto, titulo, tipo, opcao, cor, contagem, largura);
    if (chamada.Caixa && chamada.Caixa->Resposta->text() == QLatin1String("SIM")) resposta = QStringLiteral("SIM");
  }
  if (frente) frente->raise();
  if (foco) {
    TFormProceda::FocaControle(foco);
    if (tipo != QLatin1String("?")) throw EAbort{};
  }
  return resposta;
}
