// A reader of the terminal pre-bill request line as the handheld exchange
// reads it: one line of 200 characters ended by CR LF, columns 1-3 the table
// (digits), 4-47 the waiter, 48-50 the persons (digits), 51-150 the printer,
// 151-200 the layout; text fields blank-padded on the right. It shares no
// code with the writer.
#pragma once

#include <QByteArray>
#include <QString>

struct LinhaPreContaLida {
  bool Valida = false;
  QString Erro;
  int Mesa = 0, Pessoas = 0;
  QString Garcom, Impressora, Papel;
};

inline LinhaPreContaLida LerLinhaPreConta(const QByteArray& arquivo) {
  LinhaPreContaLida l;
  if (!arquivo.endsWith("\r\n") || arquivo.count('\n') != 1) {
    l.Erro = "uma linha terminada por CR LF";
    return l;
  }
  const QByteArray linha = arquivo.left(arquivo.size() - 2);
  if (linha.size() != 200) {
    l.Erro = "linha de " + QString::number(linha.size()) + " caracteres";
    return l;
  }
  const auto numero = [&](int inicio, int tamanho, int& valor) {
    const QByteArray campo = linha.mid(inicio - 1, tamanho);
    for (const char c : campo)
      if (c < '0' || c > '9') return false;
    valor = campo.toInt();
    return true;
  };
  // Windows-1252 holds the Latin-1 letters at the same codes.
  const auto texto = [&](int inicio, int tamanho) {
    return QString::fromLatin1(linha.mid(inicio - 1, tamanho)).trimmed();
  };
  if (!numero(1, 3, l.Mesa) || !numero(48, 3, l.Pessoas)) {
    l.Erro = "mesa ou pessoas sem dígitos";
    return l;
  }
  l.Garcom = texto(4, 44);
  l.Impressora = texto(51, 100);
  l.Papel = texto(151, 50);
  l.Valida = true;
  return l;
}
