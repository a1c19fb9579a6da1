// The Bematech driver's MFD (memory of details) files.
#include <QDir>
#include <QThread>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/bemamfd2.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Falls back to the process's current directory while FormProceda is null, so the paths built
// below can be formed even without the main form.
QString pasta() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }
// The result is a temporary, so a constData() taken from it is valid only until the end of the
// full expression. That is why the calls below convert inside the argument list and keep no
// pointer.
QByteArray l1(const QString& s) { return s.toLatin1(); }

// The address of the software house the MFD library writes into the file.
constexpr const char* kEnderecoSoftwareHouse = "Rua XV de Novembro, 1000 - Centro - Curitiba/PR";

// Switches the extended return on and then reads it. The four values read are dropped, and
// RetornoBematech ends up holding the result of the second call, so a caller must test its own
// result before coming here.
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

// The dates and the type go to the library as Latin-1 text exactly as received: nothing is checked
// or reformatted here. Both EAD keys come from the ECF configuration, and the library's code is
// both kept in RetornoBematech and returned.
int TYancoImp::MemoriaFiscalArqData(const QString& inicio, const QString& fim, const QString& tipo, int usuario) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  RetornoBematech = Bematech_FI_ArquivoMFD("", l1(inicio).constData(), l1(fim).constData(), l1(tipo).constData(), "01",
                                           usuario, l1(c.ChaveEadPublica).constData(),
                                           l1(c.ChaveEadPrivada).constData(), 1);
  return RetornoBematech;
}

// Unlike MemoriaFiscalArqData, the caller chooses the output file. No message is shown on failure,
// so the caller has to read the code returned.
int TYancoImp::BemaEspelhoMFD(const QString& inicio, const QString& fim, const QString& tipo, const QString& arquivo) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  RetornoBematech = Bematech_FI_EspelhoMFD(l1(arquivo).constData(), l1(inicio).constData(), l1(fim).constData(),
                                           l1(tipo).constData(), "1", l1(c.ChaveEadPublica).constData(),
                                           l1(c.ChaveEadPrivada).constData());
  return RetornoBematech;
}

int TYancoImp::DownloadMFD(const QString& inicio, const QString& fim, QString& arquivo) {
  // `arquivo` is output only: whatever the caller passed is replaced by a fixed name in the
  // program folder, so each download aims at the same path. The path is set before the call and is
  // therefore filled in even when the download fails.
  arquivo = QDir(pasta()).filePath(QStringLiteral("download.mfd"));
  // Paths are converted with toLocal8Bit, the encoding of the system's file names, while plain
  // text arguments use Latin-1.
  RetornoBematech = Bematech_FI_DownloadMFD(arquivo.toLocal8Bit().constData(), "1", l1(inicio).constData(),
                                            l1(fim).constData(), "1");
  return RetornoBematech;
}

// Works in two steps: download the memory to `download`, then format that file into the text
// mirror. It returns 0 on every path; a failure of either step is told by the message box.
int TYancoImp::GeraEspelhoMFD(const QString& download, const QString& tipo, const QString& inicio,
                              const QString& fim, const QString& usuario) {
  RetornoBematech = Bematech_FI_DownloadMFD(download.toLocal8Bit().constData(), l1(tipo).constData(),
                                            l1(inicio).constData(), l1(fim).constData(), l1(usuario).constData());
  // Here 1 is the success code. The test has to come before estender(), which overwrites
  // RetornoBematech.
  if (RetornoBematech != 1) {
    erroDeComunicacao();
    return 0;
  }
  estender();
  // The mirror goes to the txt subfolder of the program folder under a fixed name. The folder is
  // not created here.
  const QString espelho = QDir(pasta()).filePath(QStringLiteral("txt/EspelhodaMFD-PAF.txt"));
  RetornoBematech = Bematech_FI_FormatoDadosMFD(download.toLocal8Bit().constData(),
                                                espelho.toLocal8Bit().constData(), "0", l1(tipo).constData(),
                                                l1(inicio).constData(), l1(fim).constData(),
                                                l1(usuario).constData());
  // Judged before estender() for the same reason as above.
  if (RetornoBematech == 1)
    estender();
  else
    erroDeComunicacao();
  return 0;
}

// The same day serves as start and end of the download, and `arquivo` comes back with the path
// DownloadMFD chose, which is then the input of the CAT52 step.
void TYancoImp::RelatorioCAT52(QString& arquivo, const QString& dia) {
  DownloadMFD(dia, dia, arquivo);
  // Blocks the calling thread for three times the configured wait, so 500 gives 1500 ms. Zero or a
  // negative value skips the pause.
  if (ConfiguracaoEcf().EsperaMs > 0) QThread::msleep(ulong(3 * ConfiguracaoEcf().EsperaMs));
  RetornoBematech = Bematech_FI_GeraRegistrosCAT52MFD(arquivo.toLocal8Bit().constData(), l1(dia).constData());
}

int TYancoImp::ModeloImpressora(QString& modelo) {
  // The library writes into this ten-byte buffer, which is filled with blanks beforehand. The text
  // is not trimmed, so a caller comparing `modelo` must allow for padding.
  QByteArray b(10, ' ');
  RetornoBematech = Bematech_FI_ModeloImpressora(b.data());
  modelo = QString::fromLatin1(b);
  return RetornoBematech;
}

void TYancoImp::BematechArqMfd(const QString& inicio, const QString& fim) {
  // Tests the code left by an earlier Bematech call, not one made here, so this method depends on
  // what ran before it. A 0 counts as a communication error.
  if (RetornoBematech == 0) {
    MostrarMensagem(QStringLiteral("Erro de comunicação!"), QStringLiteral("ERRO"), QStringLiteral("OK"), 0,
                    CorMensagem::Azul);
    return;
  }
  // Models refused for this command. The comparison is exact once the blanks around ModeloEcf are
  // trimmed, so "MP20FI  " is refused too.
  static const QStringList semMfd{QStringLiteral("MP20FI"), QStringLiteral("MP40FI"), QStringLiteral("MP25FI"),
                                  QStringLiteral("MP50FI")};
  if (semMfd.contains(ModeloEcf.trimmed())) {
    MostrarMensagem(QStringLiteral("Este modelo de impressora não da suporte a este comando!"), QStringLiteral("ERRO"),
                    QStringLiteral("OK"));
    return;
  }
  RetornoBematech = Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD("1");
  // The memory file is expected to be in the program folder already: this method only converts it
  // and downloads nothing.
  const QString origem = QDir(pasta()).filePath(QStringLiteral("Download.mfd"));
  const QString destino = QDir(pasta()).filePath(QStringLiteral("ArquivoMFD-PAF.txt"));
  RetornoBematech = BemaGeraRegistrosTipoE(origem.toLocal8Bit().constData(), destino.toLocal8Bit().constData(),
                                           l1(inicio).constData(), l1(fim).constData(), "Bematech",
                                           kEnderecoSoftwareHouse, 0, "2", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Only `arquivo` is a path and uses the local encoding; the period and the company's details go as
// Latin-1. `registros` is passed on unchanged.
int TYancoImp::VendasPeriodoSintegra(int registros, const QString& arquivo, const QString& mes, const QString& ano,
                                     const QString& razaoSocial, const QString& endereco, const QString& numero,
                                     const QString& complemento, const QString& bairro, const QString& cidade,
                                     const QString& cep, const QString& telefone, const QString& fax,
                                     const QString& contato) {
  RetornoBematech = Bematech_FI_RelatorioSintegraMFD(
      registros, arquivo.toLocal8Bit().constData(), l1(mes).constData(), l1(ano).constData(),
      l1(razaoSocial).constData(), l1(endereco).constData(), l1(numero).constData(), l1(complemento).constData(),
      l1(bairro).constData(), l1(cidade).constData(), l1(cep).constData(), l1(telefone).constData(),
      l1(fax).constData(), l1(contato).constData());
  return RetornoBematech;
}
