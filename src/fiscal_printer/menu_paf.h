// What the fiscal printer layer uses of the PAF-ECF fiscal menu: the field
// alignment of its printed reports, the management-report print of the
// support memo, the file digest, and two of the menu's forms (the
// fiscal-memory reading and the movement-by-ECF file), which the Z
// reduction and the fiscal functions panel drive.
//
// The two forms are reached through their creators below; the fiscal menu
// module puts its forms there at start-up (without it the plain ones do
// nothing). The real fiscal-memory reading writes the event-log entry
// "Memória Fiscal" with the printer's serial that the automatic monthly
// reading looks for.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Prints the lines of the hub's support memo `MemoApoio` as one management
// report on the configured fiscal printer; the driver's result (1 printed,
// 0 for a model whose driver prints none here).
int ImprimirMemoGerencial();

// The MD5 digest (16 bytes) of a whole file, read in blocks whatever its
// size; a missing or unreadable file gives the digest of no bytes.
QByteArray Md5Arquivo(const QString& caminho);
// A digest as 32 lower-case hexadecimal digits.
QString Md5Hexadecimal(const QByteArray& digesto);

// The fiscal-memory reading form of the PAF menu.
class TMenuPafMemoriaFiscal {
public:
  virtual ~TMenuPafMemoriaFiscal() = default;
  // The period, "dd/mm/yyyy".
  QString InicioMemoria, FimMemoria;
  // "LMFC" complete or "LMFS" simplified.
  virtual void DefinirTipoLeitura(const QString& tipo);
  // The reading of the period as the layer runs it (no question asked):
  // the event "Memória Fiscal" and the reading on the printer.
  virtual void MemoriaFiscalSigaClick();
  // Shows the form modally (the user sets the period and generates there).
  virtual int ShowModal();
  QString TipoLeitura() const { return m_tipo; }

protected:
  QString m_tipo;
};

// The movement-by-ECF file form of the PAF menu.
class TMenuPafMovimentoPorEcf {
public:
  virtual ~TMenuPafMovimentoPorEcf() = default;
  // The period, "dd/mm/yyyy", and the printer's fabrication number.
  QString DtInicioArqEletMovimento, DtFinalArqEletMovimento, NumImpArqEletMovimento;
  virtual void Show();
  // Checks the digests of the period's fiscal rows and writes the signed
  // movement-by-ECF file of the period and printer.
  virtual void ArqEletMovimentoSigaClick();
};

// The creators of the two forms; the fiscal menu module replaces them.
std::function<std::unique_ptr<TMenuPafMemoriaFiscal>()>& CriarMenuPafMemoriaFiscal();
std::function<std::unique_ptr<TMenuPafMovimentoPorEcf>()>& CriarMenuPafMovimentoPorEcf();

// A record of the forms' calls that test doubles of the two forms keep.
QStringList& ChamadasMenuPaf();
