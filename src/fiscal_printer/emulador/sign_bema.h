// The file-signing library of the PAF-ECF text files (sign_bema) as this
// installation has it: the file is signed with the installation's RSA key
// pair (modulus and private exponent, 256 hexadecimal digits each, public
// exponent 65537; PKCS#1 v1.5 over the MD5 of the file) and the signature is
// appended as a last line "EAD" followed by 256 hexadecimal digits.
#pragma once

#include <QByteArray>
#include <QString>

// Signs `arquivo` (when `assinar` is 1) and writes the 256 signature digits
// into `ead`; 1 on success, 0 when the file or the keys cannot be used.
int generateEAD(const char* arquivo, const char* chavePublica, const char* chavePrivada, char* ead, int assinar);

// Whether a signed file's last line is a valid EAD of the rest of the file
// under the public key (the modulus).
bool VerificarEAD(const QString& arquivo, const QString& chavePublica);
