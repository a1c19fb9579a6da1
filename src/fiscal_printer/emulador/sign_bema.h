// The file-signing library of the PAF-ECF text files (sign_bema) as this
// installation has it, the one signer of every PAF file. The signature (EAD)
// follows the published rule: a block of 128 bytes (0x10, the 16 bytes of
// the MD5 of the file up to and with the line break before the EAD record,
// then 111 free bytes, written as zeros) raised to the private exponent of
// the installation's 1024-bit RSA key (modulus and private exponent, 256
// hexadecimal digits each, public exponent 65537) with no other encoding,
// appended as a last line "EAD" followed by 256 hexadecimal digits.
#pragma once

#include <QByteArray>
#include <QString>

// The 128-byte block the EAD of a file's content (everything before the EAD
// record) raises.
QByteArray BlocoEad(const QByteArray& conteudo);

// Signs `arquivo` (when `assinar` is 1) and writes the 256 signature digits
// into `ead`; 1 on success, 0 when the file or the keys cannot be used.
int generateEAD(const char* arquivo, const char* chavePublica, const char* chavePrivada, char* ead, int assinar);

// Whether a signed file's last line is a valid EAD of the rest of the file
// under the public key (the modulus).
bool VerificarEAD(const QString& arquivo, const QString& chavePublica);

// Signs a PAF file with the installation's key pair (the layer's
// configuration): 1 signed, 0 not.
int AssinarComChavesDaInstalacao(const QString& arquivo);
