/*
 * Gathers a raw job in memory and hands it over in one piece. Writes only append to `m_documento`;
 * `EndDoc` passes the whole buffer to `SistemaImpressao::EnviarRaw`, while `Abort` drops it
 * unsent. `m_estado` gates the calls, so bytes are taken only after `BeginDoc` has reached state
 * 3.
 */
#include "platform/impressora_raw.h"

TRAWPrinter::~TRAWPrinter() {
  if (m_estado > 0) Abort();
}

bool TRAWPrinter::SetDefaultPrinter() {
  // The entry is read as into a buffer of 79 characters, its terminating zero
  // included: a longer value is cut at 78.
  QString dispositivo = SistemaImpressao::LerDispositivo().left(78);
  int i = 0;
  while (i < dispositivo.size() && dispositivo.at(i) == QLatin1Char(' ')) ++i;
  dispositivo = dispositivo.mid(i);
  // "TERMICA,ARQUIVO,x.prn" gives "TERMICA".
  PrinterName = dispositivo.section(QLatin1Char(','), 0, 0);
  return !PrinterName.isEmpty();
}

bool TRAWPrinter::BeginDoc() {
  if (m_estado == 0) {
    if (PrinterName.isEmpty()) SetDefaultPrinter();
    m_impressora = SistemaImpressao::Procurar(PrinterName);
    if (!m_impressora.Nome.isEmpty())
      m_estado = 1;
    else
      m_erro = QStringLiteral("Impressora não encontrada: ") + PrinterName;
  }
  if (m_estado == 1) {
    m_documento.clear();
    m_estado = 2;
  }
  if (m_estado == 2) m_estado = 3;
  return m_estado == 3;
}

bool TRAWPrinter::EndDoc() {
  if (m_estado == 3) m_estado = 2;
  // A failed send keeps state 2 and the bytes, so another `EndDoc` sends the same job again.
  if (m_estado == 2 && SistemaImpressao::EnviarRaw(m_impressora, m_documento, &m_erro)) {
    m_documento.clear();
    m_estado = 1;
  }
  if (m_estado == 1) m_estado = 0;
  return m_estado == 0;
}

bool TRAWPrinter::Abort() {
  if (m_estado > 1) {
    m_documento.clear();
    m_estado = 1;
  }
  if (m_estado == 1) m_estado = 0;
  return m_estado == 0;
}

int TRAWPrinter::WriteBuffer(const char* dados, int contagem) {
  if (m_estado != 3 || contagem <= 0) return 0;
  m_documento.append(dados, contagem);
  return contagem;
}

bool TRAWPrinter::Write(const QString& texto) {
  const QByteArray bytes = texto.toLatin1();
  // Latin-1 gives one byte per QChar, so the counts match when all was taken; an empty text gives
  // true in any state.
  return WriteBuffer(bytes.constData(), int(bytes.size())) == texto.size();
}

bool TRAWPrinter::WriteLn(const QString& texto) { return Write(texto + QStringLiteral("\n\r")); }
