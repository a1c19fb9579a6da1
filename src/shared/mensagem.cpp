#include "shared/mensagem.h"

#include <QLineEdit>
#include <QPointer>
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
