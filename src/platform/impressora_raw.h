// The raw printer: bytes go to a printer queue untouched, with no driver
// layout in between (receipts, kitchen slips and other text documents).
//
// A job is `BeginDoc`, any number of `Write`/`WriteLn`/`WriteBuffer`, then
// `EndDoc` (or `Abort`). The state moves one step at a time, and only when the
// step succeeded: 0 closed, 1 printer open, 2 document started, 3 page
// started. Texts are sent in the program's single-byte code page (Latin-1).
// The job reaches its printer whole when the document ends.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/impressora_sistema.h"

class TRAWPrinter {
public:
  TRAWPrinter() = default;
  ~TRAWPrinter();
  TRAWPrinter(const TRAWPrinter&) = delete;
  TRAWPrinter& operator=(const TRAWPrinter&) = delete;

  // The printer to print to; empty means the default printer when the job starts.
  QString PrinterName;
  // The spooler's name of the document; left empty by the program.
  QString DocumentTitle;

  // Sets `PrinterName` to the default printer; true when it is not empty.
  bool SetDefaultPrinter();
  bool BeginDoc();
  bool EndDoc();
  bool Abort();
  // Writes to the open page; the count of bytes taken (0 with no open page).
  int WriteBuffer(const char* dados, int contagem);
  bool Write(const QString& texto);
  // The text followed by LF and CR.
  bool WriteLn(const QString& texto);

  int Estado() const { return m_estado; }
  // The system's message of the last step that failed.
  QString UltimoErro() const { return m_erro; }

private:
  int m_estado = 0;
  ImpressoraInstalada m_impressora;
  QByteArray m_documento;
  QString m_erro;
};
