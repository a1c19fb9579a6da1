/*
 * Answers questions about a drive letter from the Linux file system that holds one folder.
 * VolumesAtuais gives the object set with DefinirVolumes, or else a single machine object built on
 * first use, whose folder DefinirPastaUnidadeC can change at any time. Ler joins what statvfs and
 * QStorageInfo report for that folder, and tipoDoSistema turns the mount into a drive type.
 */
#include "platform/volumes.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The drive type of a mounted file system: CD and DVD file systems, network
// shares, memory file systems, and block devices the kernel marks removable.
int tipoDoSistema(const QStorageInfo& s) {
  const QByteArray tipo = s.fileSystemType().toLower();
  if (tipo == "iso9660" || tipo == "udf") return TipoUnidade::CdRom;
  for (const char* remoto : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"})
    if (tipo == remoto) return TipoUnidade::Remoto;
  if (tipo == "tmpfs" || tipo == "ramfs") return TipoUnidade::RamDisk;
  // The device name is cut from the end until /sys/block knows it: "nvme0n1p2" loses "2", then
  // "p", and stops at "nvme0n1". A name without a match ends empty and counts as fixed.
  QString dispositivo = QFileInfo(QString::fromLocal8Bit(s.device())).fileName();
  // "sdb1" lives under the block device "sdb".
  while (!dispositivo.isEmpty() && !QFileInfo::exists(QStringLiteral("/sys/block/") + dispositivo))
    dispositivo.chop(1);
  if (!dispositivo.isEmpty()) {
    QFile f(QStringLiteral("/sys/block/") + dispositivo + QStringLiteral("/removable"));
    if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1") return TipoUnidade::Removivel;
  }
  return TipoUnidade::Fixo;
}

TVolumes* g_volumes = nullptr;

}  // namespace

TInfoVolume TVolumesSistema::Ler(QChar unidade) {
  TInfoVolume v;
  if (unidade.toUpper() != QLatin1Char('C')) return v;
  const QString pasta = m_pastaC.isEmpty() ? QDir::currentPath() : m_pastaC;
  const QStorageInfo s(pasta);
  if (!s.isValid()) return v;
  struct statvfs info {};
  // When statvfs fails, Serie, ComprimentoNome and Flags stay 0 and the other fields are still
  // filled.
  if (::statvfs(QFile::encodeName(pasta).constData(), &info) == 0) {
    v.Serie = quint32(info.f_fsid & 0xffffffffu);
    v.ComprimentoNome = int(info.f_namemax);
    v.Flags = quint32(info.f_flag);
  }
  v.Rotulo = s.name().left(11);
  v.SistemaArquivos = QString::fromLatin1(s.fileSystemType()).toUpper().left(11);
  v.Tipo = tipoDoSistema(s);
  return v;
}

namespace {

TVolumesSistema& volumesMaquina() {
  static TVolumesSistema maquina{QString()};
  return maquina;
}

}  // namespace

TVolumes& VolumesAtuais() { return g_volumes ? *g_volumes : volumesMaquina(); }

void DefinirPastaUnidadeC(const QString& pasta) { volumesMaquina().DefinirPasta(pasta); }

void DefinirVolumes(TVolumes* volumes) { g_volumes = volumes; }
