/*
 * Reads weight fields out of serial scale frames, words the scale's error codes and decides when a
 * steady weight counts as a new one. Apart from TPesagemAutomatica, which remembers the last
 * weight taken, the functions hold no state. Weights leave as text with a decimal comma.
 */
#include "pos/regras/balanca_caixa.h"

#include <QLocale>
#include <cmath>

QString PesoDoQuadro(const QString& quadro, QChar letra) {
  qsizetype inicio = 0;
  if (letra == QLatin1Char('L')) inicio = quadro.indexOf(QLatin1Char('T'));
  else if (letra == QLatin1Char('T')) inicio = quadro.indexOf(QLatin1Char('B'));
  // A missing start marker widens the scan to the frame's start, and a missing end letter widens
  // it to the frame's end, so a damaged frame still gives a number.
  if (inicio < 0) inicio = 0;
  qsizetype fim = quadro.indexOf(letra, inicio);
  if (fim < 0) fim = quadro.size() - 1;
  QString texto;
  for (qsizetype i = inicio; i <= fim && i < quadro.size(); ++i) {
    const QChar c = quadro.at(i) == QLatin1Char('.') ? QLatin1Char(',') : quadro.at(i);
    if (c.isDigit() || c == QLatin1Char(',')) texto += c;
  }
  if (texto.isEmpty()) texto = QStringLiteral("0");
  // The tare leaves as found, leading zeros included; net and gross go on to be parsed and
  // reformatted.
  if (letra == QLatin1Char('T')) return texto;
  // ",0.000": thousands grouped by ".", three decimals after ",".
  bool ok = false;
  // Every "." is a comma by now, so "001.500" becomes "1,500", while "1.234,5" has two commas,
  // fails to parse and gives "0,000".
  const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ok ? valor : 0.0, 'f', 3);
}

// The table's order is part of the result, since TextoErroLinhaBalanca keeps the last match: bits
// 18 (16 and 2) give the overrun text, not the break one. Sorting the rows would change the
// message.
QStringList TextosErroLinhaBalanca(int bits) {
  static const struct {
    int Bit;
    const char* Texto;
  } erros[] = {
      {16, "The hardware detected a break condition."},
      {2048, "Windows 95 only: A parallel device is not selected."},
      {8, "The hardware detected a framing error."},
      {1024, "An I/O error occurred during communications with the device."},
      {32768, "The requested mode is not supported, or the hFile parameter."},
      {4096, "Windows 95 only: A parallel device signaled that it is out of paper."},
      {2, "A character-buffer overrun has occurred. The next character is lost."},
      {512, "Windows 95 only: A time-out occurred on a parallel device."},
      {1, "An input buffer overflow has occurred. There is either no room in the input buffer, or a character was "
          "received after the end-of-file (EOF) character."},
      {4, "The hardware detected a parity error."},
      {256, "The application tried to transmit a character, but the output buffer was full."},
  };
  QStringList textos;
  for (const auto& e : erros)
    if (bits & e.Bit) textos << QString::fromLatin1(e.Texto);
  return textos;
}

QString TextoErroLinhaBalanca(int bits) {
  const QStringList textos = TextosErroLinhaBalanca(bits);
  return textos.isEmpty() ? QString() : textos.last();
}

QString TextoErroConexaoBalanca(int codigo) {
  switch (codigo) {
    case -2: return QStringLiteral(", Erro abrindo por de Comunicação !!!");
    case -3: return QStringLiteral(", Porta de Comunicação inválida !!!");
    case -4: return QStringLiteral(", Muitos Arquivos Abertos !!!");
    case -5: return QStringLiteral(", Acesso a Porta de Comunicação não Permitido !!!");
    case -6: return QStringLiteral(", Erro setando parâmetros de comunicação !!!");
    case -7: return QStringLiteral(", Erro setando timeout de comunicação");
    case -100: return QStringLiteral(", Arquivo Vazio !!!");
    case -101: return QStringLiteral(", Disco Cheio !!!");
    case -106: return QStringLiteral(", Input Invalido !!!");
    default: return QStringLiteral(", Erro Geral !!!");
  }
}

QString QuilosDeGramas(qint64 gramas) {
  // The 'g' format drops trailing zeros, so 1500 gives "1,5" and 2000 gives "2".
  return QString::number(double(gramas) / 1000.0, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool TPesagemAutomatica::Lancar(double peso) {
  // Written as a negation so that NaN also rearms instead of being taken as a weight.
  if (!(peso > 0)) {
    m_ultimo = 0;
    return false;
  }
  // Compared with the last weight taken, not the last one read: after 1.200, a reading of 1.2004
  // is ignored and 1.201 is taken, so slow drift still adds up to a new weight.
  if (std::fabs(peso - m_ultimo) < 0.0005) return false;
  m_ultimo = peso;
  return true;
}
