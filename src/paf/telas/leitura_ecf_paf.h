// What the fiscal menu's readings taken from the printer share: the folder
// the vendor libraries write in (the program folder, the "root of the local
// drive" of their manuals), the delivery of a vendor file into the txt
// folder (copied, filtered, signed, announced), the per-brand operations and
// their usual messages.
#pragma once

#include <QString>
#include <QStringList>

// The program folder with its closing "/".
QString RaizLocalPaf();
// The path of a file the vendor library left in the program folder, found
// whatever the case of its name ("RETORNO.TXT", "retorno.txt").
QString ArquivoNaRaizPaf(const QString& nome);
// Copies the vendor file `origem` (a name in the program folder) to `nome`
// in the txt folder, keeps only the records of `filtro` ("LMFC", "Arq.MFD";
// empty: all), waits the device's time, signs it when `assinar` and
// announces it ("Arquivo (<nome>) Gerado na Pasta (<folder>/txt)",
// "Sucesso"; readied first, PrepararAssinaturaPaf). A copy, filter or signature that failed is told and gives
// false: nothing more is done and no success is shown.
bool EntregarLeituraPaf(const QString& origem, const QString& nome, const QString& filtro, bool assinar,
                        const QString& verbo = QStringLiteral("Gerado na Pasta"));
// Readies a file for its signature: a signature record the library left at
// its end is dropped (a file carries one, as its last line) and the last
// line is ended with CR LF; false when the file could not be rewritten.
bool PrepararAssinaturaPaf(const QString& caminho);
// The brand operation of the fiscal menu's slots (`OperacoesPaf().Memoria`).
int OperacaoLeituraPaf(const QString& operacao, const QStringList& argumentos = {});
// Opens the printer's port for a reading (`liberarAntes`: released first);
// false, told ("Erro ao Inicializar Porta da Impressora !!!"), when it does
// not open.
bool AbrirPortaLeituraPaf(const QString& operacao, bool liberarAntes);
// "Ocorreu um erro ao gerar o arquivo na ECF" and "Função não suportada
// pelo modelo de ECF utilizado" ("Atenção", red).
void ErroArquivoEcfPaf();
void NaoSuportadoPaf();
// The device's wait between a vendor file and its use (none when the
// installation sets none).
void EsperarLeituraPaf();
