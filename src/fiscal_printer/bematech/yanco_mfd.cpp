// The Bematech driver's MFD (memory of details) files.
#include <QDir>
#include <QThread>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

QString pasta() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }
QByteArray l1(const QString& s) { return s.toLatin1(); }

void estender() {
  int ack = 0, st1 = 0, st2 = 0, st3 = 0;
  RetornoBematech = Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD("1");
  RetornoBematech = Bematech_FI_RetornoImpressoraMFD(ack, st1, st2, st3);
}

void erroDeComunicacao() {
  MostrarMensagem(QStringLiteral("Erro de comunicação com a impressora !"), QStringLiteral("ERRO"),
                  QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

}  // namespace

int TYancoImp::MemoriaFiscalArqData(const QString& inicio, const QString& fim, const QString& tipo, int usuario) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  RetornoBematech = Bematech_FI_ArquivoMFD("", l1(inicio).constData(), l1(fim).constData(), l1(tipo).constData(), "01",
                                           usuario, l1(c.ChaveEadPublica).constData(),
                                           l1(c.ChaveEadPrivada).constData(), 1);
  return RetornoBematech;
}

int TYancoImp::BemaEspelhoMFD(const QString& inicio, const QString& fim, const QString& tipo, const QString& arquivo) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  RetornoBematech = Bematech_FI_EspelhoMFD(l1(arquivo).constData(), l1(inicio).constData(), l1(fim).constData(),
                                           l1(tipo).constData(), "1", l1(c.ChaveEadPublica).constData(),
                                           l1(c.ChaveEadPrivada).constData());
  return RetornoBematech;
}

int TYancoImp::DownloadMFD(const QString& inicio, const QString& fim, QString& arquivo) {
  arquivo = QDir(pasta()).filePath(QStringLiteral("download.mfd"));
  RetornoBematech = Bematech_FI_DownloadMFD(arquivo.toLocal8Bit().constData(), "1", l1(inicio).constData(),
                                            l1(fim).constData(), "1");
  return RetornoBematech;
}

int TYancoImp::GeraEspelhoMFD(const QString& download, const QString& tipo, const QString& inicio,
                              const QString& fim, const QString& usuario) {
  RetornoBematech = Bematech_FI_DownloadMFD(download.toLocal8Bit().constData(), l1(tipo).constData(),
                                            l1(inicio).constData(), l1(fim).constData(), l1(usuario).constData());
  if (RetornoBematech != 1) {
    erroDeComunicacao();
    return 0;
  }
  estender();
  const QString espelho = QDir(pasta()).filePath(QStringLiteral("txt/EspelhodaMFD-PAF.txt"));
  RetornoBematech = Bematech_FI_FormatoDadosMFD(download.toLocal8Bit().constData(),
                                                espelho.toLocal8Bit().constData(), "0", l1(tipo).constData(),
                                                l1(inicio).constData(), l1(fim).constData(),
                                                l1(usuario).constData());
  if (RetornoBematech == 1)
    estender();
  else
    erroDeComunicacao();
  return 0;
}

void TYancoImp::RelatorioCAT52(QString& arquivo, const QString& dia) {
  DownloadMFD(dia, dia, arquivo);
  if (ConfiguracaoEcf().EsperaMs > 0) QThread::msleep(ulong(3 * ConfiguracaoEcf().EsperaMs));
  RetornoBematech = Bematech_FI_GeraRegistrosCAT52MFD(arquivo.toLocal8Bit().constData(), l1(dia).constData());
}

int TYancoImp::ModeloImpressora(QString& modelo) {
  QByteArray b(10, ' ');
  RetornoBematech = Bematech_FI_ModeloImpressora(b.data());
  modelo = QString::fromLatin1(b);
  return RetornoBematech;
}
