// Stored passwords: a salted, slow password hash (Argon2id through
// libsodium). Rows written by older versions hold the hub's one-way
// transform (`TFormProceda::CodificaSenha`, 20 or 10 characters) or, in
// some very old rows, the password itself; those are accepted once and the
// caller stores the modern hash in their place.
#pragma once

#include <QString>

// Width of the stored password column: the longest hash text libsodium writes.
constexpr int kTamanhoSenhaArmazenada = 128;

// How a typed password matched the stored value.
enum class FormaSenha {
  Nenhuma,   // refused
  Moderna,   // the salted hash
  Antiga20,  // the old transform, 20 characters
  Antiga10,  // the old transform cut to 10 characters
  Texto,     // the password stored as it was typed
};

// Which stored forms a check accepts: the login takes every old form; the
// other checks take the salted hash and the old 20-character form.
enum class AceitaSenha { Atuais, TodasAntigas };

// The salted hash of a password (a text of at most kTamanhoSenhaArmazenada
// characters); empty when the library could not hash it.
QString GerarHashSenha(const QString& senha);

// Whether a stored value is a salted hash of this program.
bool EhHashModerno(const QString& armazenado);

// Checks a typed password against a stored value. A blank stored value or
// password never matches, and the stored value itself typed as a password is
// never taken for a plain stored password.
FormaSenha ConferirSenha(const QString& armazenado, const QString& digitada, AceitaSenha aceita);

// True when a match of that form should be stored again as a salted hash.
inline bool PrecisaNovoHash(FormaSenha forma) { return forma != FormaSenha::Nenhuma && forma != FormaSenha::Moderna; }
