#include "paf/arquivo_paf.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/regras/formatos_paf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QString PastaTxtPaf() {
  const QString programa = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  const QString pasta = QDir(programa).filePath(QStringLiteral("txt"));
  QDir().mkpath(pasta);
  return pasta + QLatin1Char('/');
}

bool GravarLinhasPaf(const QString& caminho, const QStringList& linhas) {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(ConteudoArquivoPaf(linhas));
  return f.commit();
}

bool AssinarArquivoPaf(const QString& pasta, const QString& nome) {
  if (GrImpFiscal)
    GrImpFiscal->AssinarArquivoEAD(pasta, nome, ConfiguracaoEcf().ChaveEadPublica, ConfiguracaoEcf().ChaveEadPrivada);
  else
    AssinarComChavesDaInstalacao(pasta + nome);
  return VerificarEAD(pasta + nome, ConfiguracaoEcf().ChaveEadPublica);
}

void InformarArquivoPaf(const QString& nome, const QString& verbo) {
  const QString programa = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  MostrarMensagem(QStringLiteral("Arquivo (") + nome + QStringLiteral(") ") + verbo + QStringLiteral(" (") +
                      QDir(programa).path() + QStringLiteral("/Txt)"),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
}

void InformarFalhaAssinaturaPaf(const QString& nome) {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o arquivo (") + nome +
                      QStringLiteral(") foi gerado mas não pôde ser assinado; verifique as chaves da instalação !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

bool GravarArquivoPaf(const QString& nome, const QStringList& linhas) {
  const QString pasta = PastaTxtPaf();
  if (!GravarLinhasPaf(pasta + nome, linhas)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Não foi possível gravar o arquivo (") + pasta + nome +
                        QStringLiteral(") !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  if (!AssinarArquivoPaf(pasta, nome)) {
    InformarFalhaAssinaturaPaf(nome);
    return false;
  }
  InformarArquivoPaf(nome, QStringLiteral("Gerado no Diretório"));
  return true;
}
