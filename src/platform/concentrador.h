// The pump concentrator library the fuel sale screen calls: three calls
// (open the port by number, read the next fuelling into the caller's
// 144-byte record, close the port) over one driver per concentrator brand.
//
// The record, as the screen reads it (little-endian, offsets from its
// start): at 8 the money value as a signed 64-bit integer with four
// implied decimals, at 16 the litres as an IEEE double, at 41 the nozzle
// code as the concentrator knows it (one length byte, then its
// characters). A record whose value or litres is not positive means "no
// fuelling waiting".
//
// The line speaks a small framed protocol: STX, a command byte, a length
// byte, that many data bytes, a check byte (the exclusive or of command,
// length and data) and ETX. The driver asks "L" (the next fuelling) and
// the concentrator answers "A" with the 144-byte record (taken off its
// queue) or "V" (nothing waiting); a damaged answer is asked again with
// "R" (the last answer repeated). An answer that does not come within the
// driver's time-out reads as "nothing waiting". A fuelling the program
// cannot record is given back with "D": the concentrator puts the last
// fuelling it handed out at the end of its queue and answers "K", so it is
// read again later instead of being lost.
//
// Port n is the serial port "COMn" (see CaminhoPortaSerial).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

inline constexpr int kTamanhoAbastecimento = 144;

// What a record says.
struct TAbastecimentoLido {
  double Valor = 0;   // money, offset 8 / 10000
  double Litros = 0;  // offset 16
  QString Codigo;     // offset 41, length-prefixed
  // A fuelling waiting (value and litres both positive).
  bool Existe() const { return Valor > 0 && Litros > 0; }
};

// Writes value (in ten-thousandths), litres and code into a record of
// kTamanhoAbastecimento bytes; the other bytes are left as they are. A code
// longer than 102 characters is cut.
void GravarAbastecimento(unsigned char* registro, std::int64_t valorDezMilesimos, double litros,
                         const QByteArray& codigo);
TAbastecimentoLido LerAbastecimento(const unsigned char* registro);

namespace ProtocoloConcentrador {
inline constexpr char kStx = 0x02, kEtx = 0x03;
inline constexpr char kLer = 'L', kRepetir = 'R', kAbastecimento = 'A', kVazio = 'V', kDevolver = 'D',
                      kDevolvido = 'K';

QByteArray Quadro(char comando, const QByteArray& dados = {});

// The first frame at the start of `buffer` (bytes before an STX are
// dropped from it): `Incompleto` while more bytes may complete it,
// `Danificado` for a frame whose check or end fails (its bytes dropped),
// `Valido` with its command and data (its bytes dropped).
enum class Leitura { Incompleto, Danificado, Valido };
Leitura ExtrairQuadro(QByteArray& buffer, char& comando, QByteArray& dados);
}  // namespace ProtocoloConcentrador

// A concentrator brand's library.
class TDriverConcentrador {
public:
  virtual ~TDriverConcentrador() = default;
  // Opens port n; false when it cannot be opened.
  virtual bool InicializaSerial(int porta) = 0;
  // Fills the record with the next fuelling, or with zeros when none is
  // waiting, the port is closed or the concentrator does not answer.
  virtual void LeAbastecimento(unsigned char* registro) = 0;
  // Gives the last fuelling read back to the concentrator (it is read again
  // later); false when the concentrator did not take it back.
  virtual bool DevolveAbastecimento() = 0;
  virtual void FechaSerial() = 0;
};

// The Company Tech concentrator (COMPANYTEC.DLL): 9600 baud, 8 data bits,
// no parity, one stop bit, over the machine's terminal calls.
class TConcentradorCompanytec : public TDriverConcentrador {
public:
  ~TConcentradorCompanytec() override;
  bool InicializaSerial(int porta) override;
  void LeAbastecimento(unsigned char* registro) override;
  bool DevolveAbastecimento() override;
  void FechaSerial() override;
  // How long an answer is waited for.
  int TempoLimiteMs = 400;
  // Requests of a damaged answer again before giving up.
  int Repeticoes = 3;

private:
  int m_fd = -1;
  bool pedir(char comando, char& resposta, QByteArray& dados);
};

// The library of the running program (the one configured concentrator).
TDriverConcentrador& DriverConcentrador();
bool InicializaSerial(int porta);
void LeAbastecimento(unsigned char* registro);
bool DevolveAbastecimento();
void FechaSerial();
