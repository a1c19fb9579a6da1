// The program's application object. Every exception that leaves an event
// handler (or the start-up in main) ends in one place: the silent abort is
// swallowed there, any other failure is written to the error log and shown in
// the system's message box, and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

class TAplicacaoVarnel : public QApplication {
public:
  TAplicacaoVarnel(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

// A button's Alt key (its mnemonic or shortcut) clicks it at once, the
// focus left where it was, as Qt leaves it. Qt animates such a click and acts a
// tenth of a second later: the keys typed meanwhile (an Enter right after
// Alt+X) went to the field that had the focus, not to the panel or window
// the button opens. True
// when `evento` was such a key and the button was clicked; a button with
// a menu and a key two buttons share keep Qt's own handling.
bool ClicarBotaoDoAtalho(QObject* receptor, QEvent* evento);

// Handles the exception being caught (call it only inside a catch block):
// the silent abort is swallowed; anything else is logged and shown. Answers
// the text shown (empty for the silent abort).
QString TratarExcecaoAtual(const QString& onde);

// The error log of the program folder ("erros.log"), where every failure
// handled above is written with the date and the place it came from.
QString ArquivoErros();
