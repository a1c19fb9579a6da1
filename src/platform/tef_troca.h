// The file exchange with the TEF client programs: the folders and file names
// under the exchange root, the line format of request and response files, and
// whole-file writing. Each TEF client watches its request folder and answers
// in its response folder; the program and the clients meet only through
// these files. Folder and file names have one lower-case spelling here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TrocaTef {

// Relative to the exchange root.
inline const char* const DialReq = "tef_dial/req/intpos.001";
inline const char* const DialReqSts = "tef_dial/req/intpos.sts";
inline const char* const DialResp = "tef_dial/resp/intpos.001";
inline const char* const DialSts = "tef_dial/resp/intpos.sts";
inline const char* const HiperReq = "hipertef/req/intpos.001";
inline const char* const HiperResp = "hipertef/resp/intpos.001";
inline const char* const HiperSts = "hipertef/resp/intpos.sts";
inline const char* const HiperLinkReq = "hipertef/hiperlink/req/intpos.001";
inline const char* const HiperLinkResp = "hipertef/hiperlink/resp/intpos.001";
inline const char* const HiperLinkSts = "hipertef/hiperlink/resp/intpos.sts";
inline const char* const TecBanReq = "tef_disc/req/intpos.001";
inline const char* const TecBanResp = "tef_disc/resp/intpos.001";
inline const char* const TecBanSts = "tef_disc/resp/intpos.sts";
inline const char* const TecBanSubReq = "tef_disc/tecban/req/intpos.001";
inline const char* const TecBanSubResp = "tef_disc/tecban/resp/intpos.001";
inline const char* const TecBanSubSts = "tef_disc/tecban/resp/intpos.sts";
inline const char* const BanesePergunta = "bcard/req/pergunta.txt";
inline const char* const BaneseResposta = "bcard/resp/resposta.txt";
inline const char* const BaneseStatus = "bcard/resp/status.txt";

// The exchange folders a register makes at its start, relative to the
// exchange root (the program folder): every request and response folder of
// the clients above, and the discado client's "disktef/dir_soli" and
// "disktef/dir_resp". Under the program folder any user who runs the
// program can write them.
QStringList PastasTroca();

// One line: "ccc-sss = value" (field, sub-index).
QString Linha(const QString& campo, const QString& valor, const QString& subIndice = QStringLiteral("000"));
// The parts of a line by position: key (characters 1-7), field (1-3),
// sub-index (5-7) and value (11 to the end). The "=" is not looked for.
struct TLinhaTef {
  QString Chave, Campo, SubIndice, Valor;
};
TLinhaTef LerLinha(const QString& linha);
// The file's bytes: every line ended by CR LF (Latin-1).
QByteArray Conteudo(const QStringList& linhas);
// The lines of a file, without their line ends; empty when it cannot be read.
QStringList LerArquivo(const QString& caminho);
// Writes the whole file at once (a temporary name in the same folder, then
// renamed), creating the folder; an existing file is replaced. False when it
// could not be written.
bool GravarArquivo(const QString& caminho, const QByteArray& conteudo);

}  // namespace TrocaTef
