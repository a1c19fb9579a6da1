// Volume information of a drive letter (label, serial number, file system,
// drive type), as the disk component reads it. The Linux machine has one
// drive, "C": the file system of the program folder; every other letter has
// no root folder. Tests put their own volumes in place.
#pragma once

#include <QChar>
#include <QString>

// Drive types as the component reports them.
namespace TipoUnidade {
constexpr int Desconhecido = 0, SemRaiz = 1, Removivel = 2, Fixo = 3, Remoto = 4, CdRom = 5, RamDisk = 6;
}

struct TInfoVolume {
  QString Rotulo;
  quint32 Serie = 0;
  QString SistemaArquivos;
  int ComprimentoNome = 0;
  int Tipo = TipoUnidade::SemRaiz;
  quint32 Flags = 0;
};

class TVolumes {
public:
  virtual ~TVolumes() = default;
  virtual TInfoVolume Ler(QChar unidade) = 0;
};

// The machine's volumes: "C" is the file system holding `pastaC`.
class TVolumesSistema : public TVolumes {
public:
  explicit TVolumesSistema(QString pastaC) : m_pastaC(std::move(pastaC)) {}
  TInfoVolume Ler(QChar unidade) override;
  void DefinirPasta(const QString& pasta) { m_pastaC = pasta; }

private:
  QString m_pastaC;
};

// The volumes the components read (the machine's, on the current folder,
// until replaced); `DefinirVolumes(nullptr)` puts the machine's back.
TVolumes& VolumesAtuais();
void DefinirVolumes(TVolumes* volumes);
// The folder whose file system the machine's drive "C" is (the program folder).
void DefinirPastaUnidadeC(const QString& pasta);
