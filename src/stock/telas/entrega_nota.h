// The movement form's printed notes made, filled and handed to the report
// entry: the wait cursor while the note is filled, a read that fails told
// (nothing prints), then the note printed or previewed in the mode given.
#pragma once

#include <QApplication>
#include <memory>

#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

template <class Nota, class Preencher>
bool EntregarNotaMovimento(QWidget* form, const QString& modo, Preencher preencher) {
  auto nota = std::make_unique<Nota>();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    preencher(*nota);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  EntregarRelatorio(form, std::move(nota), modo);
  return true;
}
