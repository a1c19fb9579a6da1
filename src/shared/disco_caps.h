// TDiskCaps: the volume information of one drive (label, serial number as 8
// hexadecimal digits, file system, drive type, flags), read again whenever a
// setting changes, and an optional watch of a removable or CD-ROM drive that
// tells when its medium (serial number) changed.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class TDiskCaps : public QObject {
  Q_OBJECT
public:
  explicit TDiskCaps(QObject* owner = nullptr);
  ~TDiskCaps() override;

  QChar Drive() const { return m_drive; }
  void SetDrive(QChar drive);
  bool CheckSNChange() const { return m_vigiar; }
  void SetCheckSNChange(bool vigiar);
  int CheckPeriod() const { return m_periodo; }
  void SetCheckPeriod(int milissegundos);

  // Overwritten at every read of the drive.
  QString DiskLabel, DiskSerial, FileSystem;
  int ComponentLen = 0, DriveType = 0;
  quint32 DriveFlags = 0;

  std::function<void()> OnDriveChanged, OnSNChanged;

  // The watch's timer (none while not watching) and one of its ticks.
  QTimer* TimerVigia() const { return m_timer.get(); }
  void VigiaTick();

private:
  void lerUnidade();
  void criarTimer();

  QChar m_drive = QLatin1Char('C');
  bool m_vigiar = false;
  int m_periodo = 2000;
  QString m_serieLembrada;
  std::unique_ptr<QTimer> m_timer;
};
