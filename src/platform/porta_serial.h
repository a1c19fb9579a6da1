// Serial ports of the sale screens (scale, barcode readers, serial fiscal
// printers), over the machine's terminal devices.
//
// `TComm` is an event-driven port: a background thread waits for line
// events and hands them to the thread that owns the component (the main
// thread) as component events, waiting until the handler ends. `Close`
// stops that thread and joins it before the device is released, so no
// handler runs after `Close` returns and a port closed and opened again in
// one step is never touched by the old thread.
//
// `TCommPortEcf` is a polled port component kept with its settings only:
// nothing opens it.
//
// A Windows port name ("Com2", "com1") names the machine's serial device of
// that number (/dev/ttyS1, /dev/ttyS0); any other name is a device path.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

// The device path of a port name.
QString CaminhoPortaSerial(const QString& nome);

// A failure of a serial-port operation: its text followed by " (Error: n) ",
// n being the system's error code or -1 where none applies.
class ECommError : public std::runtime_error {
public:
  ECommError(const QString& texto, int codigo);
  int ErrorCode;
  QString Message() const { return QString::fromUtf8(what()); }
};

enum class TBaudrate { br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000,
                       br57600, br115200, br128000, br256000 };
enum class TParity { paNone, paOdd, paEven, paMark, paSpace };
enum class TStopbits { sb10, sb15, sb20 };
enum class TDatabits { da4, da5, da6, da7, da8 };
enum class TFlowControl { fcNone, fcCTS, fcDTR, fcSoftware, fcDefault };
enum TCommOption : unsigned { coParityCheck = 1, coDsrSensitivity = 2, coIgnoreXOff = 4, coErrorChar = 8,
                              coNullStrip = 16 };
using TCommOptions = unsigned;
// Event kinds, as bits of a set (`TCommEventTypes`), in dispatch order.
enum TCommEventType : unsigned { evBreak = 1, evCts = 2, evDsr = 4, evError = 8, evRing = 16, evRlsd = 32,
                                 evRxChar = 64, evRxFlag = 128, evTxEmpty = 256 };
using TCommEventTypes = unsigned;
inline constexpr TCommEventTypes kTodosEventosComm = 511;

int ValorBaudrate(TBaudrate b);
// The line-event bits of the serial driver interface the program was
// written against (EV_RXCHAR 0x01 ...), for an event set.
std::uint32_t MascaraEventosComm(TCommEventTypes eventos);

// The device-control block: the line settings the component keeps and
// applies. `Flags` holds the bits of the driver interface's flag word.
struct TDcbComm {
  static constexpr std::uint32_t fBinary = 0x1, fParity = 0x2, fOutxCtsFlow = 0x4, fOutxDsrFlow = 0x8,
                                 fDtrHandshake = 0x20, fDsrSensitivity = 0x40, fTXContinueOnXoff = 0x80,
                                 fOutX = 0x100, fInX = 0x200, fErrorChar = 0x400, fNull = 0x800,
                                 fRtsHandshake = 0x2000;
  std::uint32_t BaudRate = 9600;
  std::uint32_t Flags = fBinary;
  std::uint16_t XonLim = 0, XoffLim = 0;
  std::uint8_t ByteSize = 8, Parity = 0, StopBits = 0;
  char XonChar = 17, XoffChar = 19, ErrorChar = 0, EofChar = 0, EvtChar = 0;
};

class TCustomComm;

class TCommEventChars {
public:
  explicit TCommEventChars(TCustomComm* dono = nullptr) : m_dono(dono) {}
  char XonChar() const { return m_c[0]; }
  char XoffChar() const { return m_c[1]; }
  char ErrorChar() const { return m_c[2]; }
  char EofChar() const { return m_c[3]; }
  char EvtChar() const { return m_c[4]; }
  // Index 1 to 5: Xon, Xoff, Error, Eof, Evt. Re-applies the line settings
  // of the owner (nothing while its port is closed).
  void SetEventChar(int indice, char valor);
  // Copies the five characters without re-applying.
  void Assign(const TCommEventChars& outro);

private:
  TCustomComm* m_dono;
  char m_c[5] = {17, 19, 0, 0, 0};
};

class TCustomComm : public QObject {
public:
  explicit TCustomComm(QObject* dono = nullptr);
  ~TCustomComm() override;

  void Open();
  void Close();
  bool IsOpen() const { return m_handle >= 0; }
  // Bytes placed in the buffer (what the driver holds, at most `count`).
  int Read(char* buffer, int count);
  // Bytes written (all of them, or an ECommError).
  int Write(const char* buffer, int count);
  // True when the other end of the line hung up (a pseudo-terminal's other
  // side closed, a carrier lost); false while closed.
  bool Desligada() const;
  void SetDTRState(bool estado);
  void SetRTSState(bool estado);
  void CheckClosed() const;

  QString DeviceName() const { return m_deviceName; }
  void SetDeviceName(const QString& v);
  int ReadTimeout = 1000;
  int WriteTimeout = 1000;
  int ReadBufSize() const { return m_readBufSize; }
  void SetReadBufSize(int v);
  int WriteBufSize() const { return m_writeBufSize; }
  void SetWriteBufSize(int v);
  TCommEventTypes MonitorEvents() const { return m_monitor; }
  void SetMonitorEvents(TCommEventTypes v);
  TBaudrate BaudRate() const { return m_baud; }
  void SetBaudRate(TBaudrate v);
  TParity Parity() const { return m_parity; }
  void SetParity(TParity v);
  TStopbits Stopbits() const { return m_stop; }
  void SetStopbits(TStopbits v);
  TDatabits Databits() const { return m_data; }
  void SetDatabits(TDatabits v);
  TCommOptions Options() const { return m_options; }
  void SetOptions(TCommOptions v);
  TFlowControl FlowControl() const { return m_flow; }
  void SetFlowControl(TFlowControl v);
  TCommEventChars& EventChars() { return m_eventChars; }
  // The line settings last applied to the device.
  const TDcbComm& Dcb() const { return m_dcb; }

  std::function<void(TCustomComm*)> OnBreak, OnCts, OnDsr, OnRing, OnRlsd, OnRxFlag, OnTxEmpty;
  std::function<void(TCustomComm*, int erros)> OnError;
  std::function<void(TCustomComm*, int count)> OnRxChar;

  // Applies the line settings to the open port (nothing while closed).
  void UpdateDataControlBlock();
  // The handlers of the events in the mask (bits of the driver interface,
  // EV_RXCHAR 0x01 ...), in the fixed order; run on the owner's thread.
  void HandleCommEvent(std::uint32_t mascara);

protected:
  virtual void CreateHandle();
  void DestroyHandle();

private:
  struct Evento;
  void EscapeComm(int funcao, bool ligar);
  void UpdateCommTimeouts();
  void ApplyFlowControl(std::uint32_t& flags) const;
  void iniciarEventos();
  void pararEventos();

  QString m_deviceName = QStringLiteral("Com2");
  int m_readBufSize = 4096, m_writeBufSize = 2048;
  TCommEventTypes m_monitor = kTodosEventosComm;
  TBaudrate m_baud = TBaudrate::br9600;
  TParity m_parity = TParity::paNone;
  TStopbits m_stop = TStopbits::sb10;
  TDatabits m_data = TDatabits::da8;
  TCommOptions m_options = 0;
  TFlowControl m_flow = TFlowControl::fcDefault;
  TCommEventChars m_eventChars{this};
  TDcbComm m_dcb;
  int m_handle = -1;
  // Line error counters of the device at the last dispatch.
  int m_contagensErro[5] = {};
  std::mutex m_lock;
  std::shared_ptr<Evento> m_evento;
};

// The published form of the component.
class TComm : public TCustomComm {
public:
  using TCustomComm::TCustomComm;
};

// The polled port: settings kept, never opened by the program.
enum class TComPortNumber { pnCOM1, pnCOM2, pnCOM3, pnCOM4 };
enum class TComPortBaudRate { br2400, br4800, br9600, br19200 };

class TCommPortEcf : public QObject {
public:
  explicit TCommPortEcf(QObject* dono = nullptr);
  bool IsOpen() const { return false; }
  void Close() {}
  TComPortNumber ComPort() const { return m_porta; }
  void SetComPort(TComPortNumber v);
  TComPortBaudRate ComPortSpeed() const { return m_velocidade; }
  void SetComPortSpeed(TComPortBaudRate v) { m_velocidade = v; }
  std::uint16_t ComPortInBufSize() const { return m_in; }
  void SetComPortInBufSize(std::uint16_t v);
  std::uint16_t ComPortOutBufSize() const { return m_out; }
  void SetComPortOutBufSize(std::uint16_t v);
  std::uint16_t ComPortPollingDelay = 50;
  std::uint16_t OutputTimeout = 3000;
  std::function<void(TCommPortEcf*, const char* dados, int tamanho)> OnReceiveData;
  // The receive buffer (`ComPortInBufSize` bytes).
  const std::vector<char>& BufferRecepcao() const { return m_buffer; }

private:
  TComPortNumber m_porta = TComPortNumber::pnCOM1;
  TComPortBaudRate m_velocidade = TComPortBaudRate::br19200;
  std::uint16_t m_in = 2048, m_out = 2048;
  std::vector<char> m_buffer = std::vector<char>(2048);
};
