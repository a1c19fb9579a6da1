#include "shared/disco_caps.h"

#include "platform/volumes.h"

TDiskCaps::TDiskCaps(QObject* owner) : QObject(owner) {
  setObjectName(QStringLiteral("NumeroSerie"));
  lerUnidade();
}

TDiskCaps::~TDiskCaps() = default;

void TDiskCaps::lerUnidade() {
  const TInfoVolume v = VolumesAtuais().Ler(m_drive);
  DiskLabel = v.Rotulo;
  DiskSerial = QStringLiteral("%1").arg(v.Serie, 8, 16, QLatin1Char('0')).toUpper();
  FileSystem = v.SistemaArquivos;
  ComponentLen = v.ComprimentoNome;
  DriveType = v.Tipo;
  DriveFlags = v.Flags;
}

void TDiskCaps::criarTimer() {
  m_timer = std::make_unique<QTimer>();
  m_timer->setInterval(m_periodo);
  connect(m_timer.get(), &QTimer::timeout, this, &TDiskCaps::VigiaTick);
  m_timer->start();
}

void TDiskCaps::SetDrive(QChar drive) {
  if (drive == m_drive) return;
  m_drive = drive;
  lerUnidade();
  SetCheckSNChange(false);
  if (OnDriveChanged) OnDriveChanged();
}

void TDiskCaps::SetCheckSNChange(bool vigiar) {
  if (vigiar == m_vigiar) return;
  m_vigiar = vigiar;
  lerUnidade();
  if (!vigiar) {
    m_timer.reset();
    return;
  }
  // Only removable and CD-ROM drives change their medium.
  if (m_periodo > 0 && (DriveType == TipoUnidade::Removivel || DriveType == TipoUnidade::CdRom)) {
    m_serieLembrada = DiskSerial;
    criarTimer();
  } else {
    m_vigiar = false;
  }
}

void TDiskCaps::SetCheckPeriod(int milissegundos) {
  if (milissegundos == m_periodo) return;
  m_timer.reset();
  m_periodo = milissegundos;
  if (m_vigiar && milissegundos > 0) criarTimer();
}

void TDiskCaps::VigiaTick() {
  lerUnidade();
  if (DiskSerial == m_serieLembrada) return;
  m_serieLembrada = DiskSerial;
  if (OnSNChanged) OnSNChanged();
}
