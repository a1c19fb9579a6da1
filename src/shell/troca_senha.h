// The two side panels of the login window: a user changes his own password,
// or sets the reply address of the e-mail he sends, after typing his current
// password. The panels' handlers are `TSenhaEntrada` methods; the rules are
// here.
#pragma once

#include <QString>

enum class TrocaSenha {
  Gravada,
  SemMudanca,        // both new-password fields empty: nothing to save
  UsuarioIncorreto,  // no such user
  SenhaIncorreta,    // the current password does not match
  NovaEmBranco,      // only the repeated field was typed
  NovaDiferente,     // the two new-password fields differ
  Falhou,            // the row could not be written
};

// Checks the current password (salted hash or the old 20-character form) and
// stores the new one's salted hash.
TrocaSenha TrocarSenha(const QString& apelido, const QString& antiga, const QString& nova, const QString& repetida);

// Writes a user's reply address (replicated); false when the statement failed.
bool GravarEmailResposta(const QString& apelido, const QString& endereco);
