#include "shared/mensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "platform/aplicacao.h"
#include "shared/proceda.h"

namespace {
RoteiroMensagens g_roteiro;
}

void DefinirRoteiroMensagens(RoteiroMensagens roteiro) { g_roteiro = std::move(roteiro); }
bool HaRoteiroMensagens() { return bool(g_roteiro); }

QString MostrarMensagem(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                        int contagem, int largura, QWidget* foco, QWidget* frente) {
  MensagemMostrada m{texto, titulo, tipo, opcao, cor, contagem, largura};
  QString resposta = QStringLiteral("NAO");
  if (g_roteiro) {
    resposta = g_roteiro(m) == QLatin1String("SIM") ? QStringLiteral("SIM") : QStringLiteral("NAO");
  } else {
    const bool pergunta = tipo == QLatin1String("?") || tipo == QLatin1String("ERRO1");
    QMessageBox caixa(pergunta ? QMessageBox::Question : QMessageBox::Warning, titulo, texto,
                      pergunta ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
    if (pergunta) caixa.setDefaultButton(opcao == -1 ? QMessageBox::Yes : QMessageBox::No);
    if (caixa.exec() == QMessageBox::Yes) resposta = QStringLiteral("SIM");
  }
  if (frente) frente->raise();
  if (foco) {
    TFormProceda::FocaControle(foco);
    if (tipo != QLatin1String("?")) throw EAbort{};
  }
  return resposta;
}
