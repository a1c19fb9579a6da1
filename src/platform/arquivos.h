// Whole-file writes that never leave a half-written file: the content goes
// to a temporary file beside the target, which then takes the target's name.
// A read-only target (no write permission bit, as the read-only attribute)
// is refused, even for a privileged user.
#pragma once

#include <QByteArray>
#include <QString>

class QImage;

bool GravarArquivoInteiro(const QString& arquivo, const QByteArray& conteudo);
bool CopiarArquivoInteiro(const QString& origem, const QString& destino);
bool GravarImagem(const QString& arquivo, const QImage& imagem, const char* formato, int qualidade = -1);
// Gives the file the new name, replacing a file of that name; across file
// systems it is copied and then removed.
bool MoverArquivo(const QString& antigo, const QString& novo);
// The path of the file of the folder whose name is `nome` whatever its case
// (names written on Windows, where case does not count); empty when none.
QString ArquivoSemCaixa(const QString& pasta, const QString& nome);
// The message of a file that could not be written.
QString TextoFalhaGravacao(const QString& arquivo);
