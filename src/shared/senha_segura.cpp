#include "shared/senha_segura.h"

#include <sodium.h>

#include <QRegularExpression>

#include "shared/proceda.h"

namespace {

bool iniciarSodium() {
  static const bool pronto = sodium_init() >= 0;
  return pronto;
}

// The old transform's output: upper-case hexadecimal of 10 or 20 characters.
bool pareceTransformacaoAntiga(const QString& valor) {
  static const QRegularExpression hexa(QStringLiteral("^[0-9A-F]{10}([0-9A-F]{10})?$"));
  return hexa.match(valor).hasMatch();
}

}  // namespace

QString GerarHashSenha(const QString& senha) {
  if (!iniciarSodium()) return QString();
  const QByteArray bruta = senha.toUtf8();
  char saida[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(saida, bruta.constData(), static_cast<unsigned long long>(bruta.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return QString();
  return QString::fromLatin1(saida);
}

bool EhHashModerno(const QString& armazenado) { return armazenado.startsWith(QLatin1String("$argon2")); }

FormaSenha ConferirSenha(const QString& armazenado, const QString& digitada, AceitaSenha aceita) {
  const QString guardado = armazenado.trimmed();
  const QString senha = digitada.trimmed();
  if (guardado.isEmpty() || senha.isEmpty()) return FormaSenha::Nenhuma;
  if (EhHashModerno(guardado)) {
    if (!iniciarSodium()) return FormaSenha::Nenhuma;
    const QByteArray hash = guardado.toLatin1();
    const QByteArray bruta = senha.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bruta.constData(),
                                    static_cast<unsigned long long>(bruta.size())) == 0
               ? FormaSenha::Moderna
               : FormaSenha::Nenhuma;
  }
  if (guardado == TFormProceda::CodificaSenha(senha, 20).trimmed()) return FormaSenha::Antiga20;
  if (aceita == AceitaSenha::Atuais) return FormaSenha::Nenhuma;
  if (guardado == TFormProceda::CodificaSenha(senha, 10).trimmed()) return FormaSenha::Antiga10;
  // A plain stored password: only a value that cannot be a transform output,
  // so that typing a stored code never opens the account.
  if (!pareceTransformacaoAntiga(guardado) && guardado == senha) return FormaSenha::Texto;
  return FormaSenha::Nenhuma;
}
