#include "shell/aplicacao_varnel.h"

#include <QDateTime>
#include <QFile>
#include <exception>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/estilo.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Written first to the standard error, then (when the folder can be written)
// to the error log; the passwords a failed statement carries are masked, as
// in the event log.
void registrarNoLog(const QString& onde, const QString& texto) {
  const QString linha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                        QStringLiteral(" [") + onde + QStringLiteral("] ") + SemSenhas(texto);
  qCritical("%s", qPrintable(linha));
  QFile arquivo(ArquivoErros());
  if (arquivo.open(QIODevice::Append | QIODevice::Text)) arquivo.write(linha.toUtf8() + '\n');
}

}  // namespace

QString ArquivoErros() {
  return (FormProceda ? FormProceda->PastaPrograma() : PastaExecutavel()) + QStringLiteral("/erros.log");
}

QString TratarExcecaoAtual(const QString& onde) {
  QString texto;
  try {
    throw;
  } catch (const EAbort&) {
    return QString();
  } catch (const ErroBanco& e) {
    // The lost server was named once for its outage (AvisarServidorForaDoAr);
    // an action that meets it again until it is back leaves only the log.
    // Another server lost meanwhile (this machine's own) is told.
    if (ErroDeConexao(e.Codigo) && FormProceda && FormProceda->ServidorForaDoArAvisado(e.Servidor)) {
      registrarNoLog(onde, e.Mensagem);
      return QString();
    }
    texto = e.Mensagem;
  } catch (const std::exception& e) {
    texto = QString::fromLocal8Bit(e.what());
  } catch (...) {
    texto = QStringLiteral("falha desconhecida");
  }
  registrarNoLog(onde, texto);
  const QString usuario = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  const QString mensagem = (usuario.isEmpty() ? QString() : usuario + QStringLiteral(", ")) +
                           QStringLiteral("ocorreu um erro não esperado: ") + texto +
                           QStringLiteral(" (registrado em ") + ArquivoErros() + QStringLiteral(") !!!");
  try {
    MostrarMensagem(mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  } catch (...) {
    // The message box itself failed: the log holds the failure.
  }
  return mensagem;
}

TAplicacaoVarnel::TAplicacaoVarnel(int& argc, char** argv) : QApplication(argc, argv) { InstalarEstiloVarnel(); }

bool TAplicacaoVarnel::notify(QObject* receptor, QEvent* evento) {
  try {
    if (ClicarBotaoDoAtalho(receptor, evento)) return true;
    return QApplication::notify(receptor, evento);
  } catch (...) {
    TratarExcecaoAtual(receptor ? receptor->objectName() + QLatin1Char('/') +
                                      QString::fromLatin1(receptor->metaObject()->className())
                                : QStringLiteral("evento"));
    return false;
  }
}
