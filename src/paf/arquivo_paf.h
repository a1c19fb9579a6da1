// Writing a PAF-ECF text file: the program's "txt" folder, the lines as
// Windows-1252 with CR LF, the signature (EAD) appended by the fiscal
// printer layer, and the operator told where the file is.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "paf/dados/arquivos_paf_dados.h"

class QLineEdit;

// The program folder's "txt" folder, with its closing "/" (made when
// missing).
QString PastaTxtPaf();
// Writes the lines to `caminho` (replacing it); false when it could not.
bool GravarLinhasPaf(const QString& caminho, const QStringList& linhas);
// Signs `nome` in `pasta` (ending with "/") with the installation's keys;
// true when the file ends with a valid signature line.
bool AssinarArquivoPaf(const QString& pasta, const QString& nome);
// Writes `nome` in the txt folder, signs it and tells the operator
// ("Arquivo (<nome>) Gerado no Diretório (<pasta>/txt)", "Sucesso"); a
// file not written or not signed is told as such, without "Sucesso".
// `aviso`, when given, is the success text instead (with `titulo`).
bool GravarArquivoPaf(const QString& nome, const QStringList& linhas, const QString& aviso = QString(),
                      const QString& titulo = QStringLiteral("Sucesso"));
// The closing messages: the success of a file in the txt folder (the
// wording of the movement file, "Gerado na pasta"), and the failure of its
// signature.
void InformarArquivoPaf(const QString& nome, const QString& verbo);
void InformarFalhaAssinaturaPaf(const QString& nome);

// Builds a file's lines with `montar`: a field too narrow for its value
// (ErroCampoFixo) is told with the record, the field and the value, and
// nothing is to be written (false).
bool MontarLinhasPaf(const std::function<void()>& montar);
// The operator's question (nickname first, "Responda-me"): true on "SIM".
bool PerguntarPaf(const QString& pergunta);
// A red "Atenção" message.
void AvisarPaf(const QString& texto);
// The lines printed as one management report on the fiscal printer; when
// none is configured, or it did not print, the operator is told (false).
bool ImprimirGerencialPaf(const QStringList& linhas);
// A module entry of another subsystem (the shell's module dispatch).
bool ChamarModuloPaf(const QString& entrada, const QStringList& argumentos = {});

// What the files take from the terminal: how its rows are verified (its
// `otm` setting and fiscal identification), the issuing establishment, the
// configured printer's identity, and the default company when the
// installation holds several (empty otherwise).
TVerificacaoPaf VerificacaoDoTerminalPaf();
TEmitentePaf EmitenteDoTerminalPaf();
TEcfArquivoPaf EcfDoTerminalPaf();
QString EmpresaDoFiltroPaf();
// The date typed in a "dd/mm/yyyy" edit; false, told ("<nick> <campo> está
// Incorreta, por favor Verifique.") with the focus on the edit, when it is
// not one.
bool LerDataPaf(QLineEdit* edit, const QString& campo, QDate& data);

// Keeps in the file only the record types of the reading kind ("LMFC":
// E01-E13; "Arq.MFD": E01, E02, E14-E24); any other kind leaves it. The
// filtered copy is written beside the file and replaces it in one step;
// a failure is told and the original kept (false).
bool FiltrarArquivoCotepe(const QString& caminho, const QString& tipo);
