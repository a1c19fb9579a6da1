// Writing a PAF-ECF text file: the program's "txt" folder, the lines as
// Windows-1252 with CR LF, the signature (EAD) appended by the fiscal
// printer layer, and the operator told where the file is.
#pragma once

#include <QString>
#include <QStringList>

// The program folder's "txt" folder, with its closing "/" (made when
// missing).
QString PastaTxtPaf();
// Writes the lines to `caminho` (replacing it); false when it could not.
bool GravarLinhasPaf(const QString& caminho, const QStringList& linhas);
// Signs `nome` in `pasta` (ending with "/") with the installation's keys;
// true when the file ends with a valid signature line.
bool AssinarArquivoPaf(const QString& pasta, const QString& nome);
// Writes `nome` in the txt folder, signs it and tells the operator
// ("Arquivo (<nome>) Gerado no Diretório (<pasta>/Txt)", "Sucesso"); a
// file not written or not signed is told as such, without "Sucesso".
bool GravarArquivoPaf(const QString& nome, const QStringList& linhas);
// The closing messages: the success of a file in the txt folder (the
// wording of the movement file, "Gerado na pasta"), and the failure of its
// signature.
void InformarArquivoPaf(const QString& nome, const QString& verbo);
void InformarFalhaAssinaturaPaf(const QString& nome);
