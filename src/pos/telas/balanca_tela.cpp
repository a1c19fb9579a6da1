/*
 * Turns scale replies into the text a sale screen shows, and wraps a serial port so that its
 * ECommError ends as a returned text or a false. The Filizola readings need no port object here,
 * while the C&F port is created, opened and then read through a TComm that the caller passes
 * along.
 */
#include "pos/telas/balanca_tela.h"

#include <algorithm>
#include <vector>

#include "platform/balanca_emulada.h"
#include "platform/porta_serial.h"
#include "shared/mensagem.h"

QString LeituraFilizolaBalanca(std::uint32_t handle, const QString& apelido) {
  QString peso, tara, preco, estado;
  const char* texto = nullptr;
  // A result outside the three listed shows no message, and the weight text is returned in every
  // case, after an error too.
  switch (ReadScale(handle, 5, peso, tara, preco, estado)) {
    case 0: texto = ", Erro de leitura da balança !!!"; break;
    case 3: texto = ", Sobrecarga !!!"; break;
    case 1: texto = ", Peso Oscilando !!!"; break;
    default: break;
  }
  if (texto) MostrarMensagem(apelido + QString::fromUtf8(texto), kAtencao, QStringLiteral("OK"));
  return peso.left(9);
}

QString LeituraBps15Balanca(QString& mascara) {
  const int estado = ObtemInformacao(0, 0);
  static const char* const textos[] = {"Falha comunicando-se com a balança.", "Peso Oscilando.", "Peso Estável.",
                                       "Sobrecarga de Peso ou Alivio de Plataforma."};
  if (estado != 1 && estado != 2) return estado == 0 || estado == 3 ? QString::fromUtf8(textos[estado]) : QString();
  // The mask carries the decimals from one reading to the next: three decimals make 0.000, five
  // characters, and taking off the two leading ones gives 3 again.
  if (mascara.isEmpty()) mascara = QStringLiteral("0.") + QString(ObtemInformacao(0, 8), QLatin1Char('0'));
  const int decimais = std::max<int>(0, int(mascara.size()) - 2);
  // A raw 1250 with three decimals becomes 1,250.
  return QString::number(ObtemInformacao(0, 1) / 1000.0, 'f', decimais).replace(QLatin1Char('.'), QLatin1Char(','));
}

TComm* CriarPortaCeF(QObject* dono) {
  auto* comm = new TComm(dono);
  comm->ReadTimeout = 5000;
  comm->WriteTimeout = 10000;
  comm->SetOptions(coParityCheck | coDsrSensitivity | coIgnoreXOff | coErrorChar | coNullStrip);
  comm->SetFlowControl(TFlowControl::fcCTS);
  return comm;
}

QString AbrirPortaCeF(TComm& comm, int porta) {
  try {
    // Closing first lets the same component be opened again under another port name.
    comm.Close();
    comm.SetDeviceName(QStringLiteral("Com") + QString::number(porta));
    comm.Open();
    comm.SetRTSState(true);
    comm.SetDTRState(true);
    return {};
  } catch (const ECommError& e) {
    comm.Close();
    return e.Message();
  }
}

bool LerPortaCeF(TComm& comm, const QString& apelido, QByteArray& lidos) {
  std::vector<char> buffer(size_t(std::max(1, comm.ReadBufSize())), 0);
  int n = -1;
  try {
    n = comm.Read(buffer.data(), int(buffer.size()));
  } catch (const ECommError&) {
    n = -1;
  }
  if (n < 0) {
    MostrarMensagem(apelido + QStringLiteral(", ") + QStringLiteral("Error reading incoming data..."), kAtencao,
                    QStringLiteral("OK"));
    return false;
  }
  lidos = QByteArray(buffer.data(), n);
  return true;
}
