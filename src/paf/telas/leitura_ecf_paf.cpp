/*
 * Moves a file left by a printer library from the program folder to the txt folder, and wraps the
 * port and memory calls around it. EntregarLeituraPaf runs the chain: find, copy, filter, wait,
 * ready, sign and announce, stopping at the first step that fails.
 */
#include "paf/telas/leitura_ecf_paf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/operacoes_paf.h"
#include "paf/arquivo_paf.h"
#include "shared/proceda.h"

QString RaizLocalPaf() {
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  return QDir(pasta).path() + QLatin1Char('/');
}

QString ArquivoNaRaizPaf(const QString& nome) {
  const QString exato = RaizLocalPaf() + nome;
  if (QFileInfo::exists(exato)) return exato;
  const QStringList achados = QDir(RaizLocalPaf()).entryList({nome}, QDir::Files);  // case-insensitive on names
  // entryList reads the name as a wildcard pattern, so the comparison confirms a real match. With
  // none, the exact path is returned although no file is there.
  for (const QString& a : achados)
    if (a.compare(nome, Qt::CaseInsensitive) == 0) return RaizLocalPaf() + a;
  return exato;
}

void EsperarLeituraPaf() {
  if (ConfiguracaoEcf().EsperaMs > 0) QThread::msleep(ulong(ConfiguracaoEcf().EsperaMs));
}

bool PrepararAssinaturaPaf(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = f.readAll();
  f.close();
  // A signature the library already left goes: the file carries one, last.
  while (true) {
    const int fim = bytes.endsWith('\n') ? int(bytes.size()) - 1 : int(bytes.size());
    if (fim <= 0) break;
    const int inicio = int(bytes.lastIndexOf('\n', fim - 1)) + 1;
    // For "X", CR LF, "EAD1", CR LF, inicio falls on the "E" and the cut leaves "X" with its CR
    // LF. The loop then stops at "X".
    if (fim <= inicio || !bytes.mid(inicio, 3).startsWith("EAD")) break;
    bytes.truncate(inicio);
  }
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += "\r\n";
  // QSaveFile replaces the file only on commit, so a failed write keeps the old contents.
  QSaveFile s(caminho);
  return s.open(QIODevice::WriteOnly) && s.write(bytes) == bytes.size() && s.commit();
}

bool EntregarLeituraPaf(const QString& origem, const QString& nome, const QString& filtro, bool assinar,
                        const QString& verbo) {
  if (!FormProceda) return false;
  const QString pasta = PastaTxtPaf();
  if (!FormProceda->CopiaArquivo(ArquivoNaRaizPaf(origem), pasta + nome)) return false;
  if (!filtro.isEmpty() && !FiltrarArquivoCotepe(pasta + nome, filtro)) return false;
  EsperarLeituraPaf();
  // Signing follows the filter because later changes would no longer match the signature.
  if (assinar && (!PrepararAssinaturaPaf(pasta + nome) || !AssinarArquivoPaf(pasta, nome))) {
    InformarFalhaAssinaturaPaf(nome);
    return false;
  }
  InformarArquivoPaf(nome, verbo);
  return true;
}

int OperacaoLeituraPaf(const QString& operacao, const QStringList& argumentos) {
  return OperacoesPaf().ChamarMemoria(operacao, argumentos);
}

bool AbrirPortaLeituraPaf(const QString& operacao, bool liberarAntes) {
  if (!GrImpFiscal) return false;
  if (liberarAntes) GrImpFiscal->FecharPorta();
  if (GrImpFiscal->InicializaPorta(operacao)) return true;
  AvisarPaf(QStringLiteral("Erro ao Inicializar Porta da Impressora !!!"));
  // Only a failure restores the cursor; after success that is left to the caller.
  QApplication::restoreOverrideCursor();
  return false;
}

void ErroArquivoEcfPaf() { AvisarPaf(QStringLiteral("Ocorreu um erro ao gerar o arquivo na ECF")); }

void NaoSuportadoPaf() { AvisarPaf(QStringLiteral("Função não suportada pelo modelo de ECF utilizado")); }
