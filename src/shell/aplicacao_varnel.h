// The program's application object. Every exception that leaves an event
// handler (or the start-up in main) ends in one place: the silent abort is
// swallowed there, any other failure is written to the error log and shown in
// the system's message box, and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include "shared/janelas_botoes.h"  // ClicarBotaoDoAtalho, called by notify

class TAplicacaoVarnel : public QApplication {
public:
  TAplicacaoVarnel(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Handles the exception being caught (call it only inside a catch block):
// the silent abort is swallowed; anything else is logged and shown. Answers
// the text shown (empty for the silent abort).
QString TratarExcecaoAtual(const QString& onde);

// The error log of the program folder ("erros.log"), where every failure
// handled above is written with the date and the place it came from.
QString ArquivoErros();
