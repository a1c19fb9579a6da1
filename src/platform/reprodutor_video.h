// The video player of the course lessons, the inactivity film and the
// splash clip: open a file, know its length, seek, play, stop and draw into
// a panel. Positions are counted at five units per second, the rate the
// lessons' offsets and the time displays assume (the Windows media player
// control counted that way). The program's player is Qt Multimedia
// (`CriarReprodutorVideo`); tests install one of their own
// (`DefinirFabricaReprodutor`).
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

constexpr int kUnidadesPorSegundo = 5;

class TReprodutorVideo {
public:
  virtual ~TReprodutorVideo() = default;
  // Opens the file and waits until its length is known; false, with the
  // error's text, when it cannot be played.
  virtual bool Abrir(const QString& arquivo, QString& erro) = 0;
  virtual qint64 Comprimento() const = 0;  // in units
  virtual qint64 Posicao() const = 0;
  virtual void Buscar(qint64 posicao) = 0;
  virtual bool Tocar(QString& erro) = 0;
  virtual void Parar() = 0;
  virtual QSize TamanhoVideo() const = 0;
  // The panel the picture is drawn into (stretched to it).
  virtual void DefinirPainel(QWidget* painel) = 0;
  // Called at each notification of the player (position moved, end reached).
  std::function<void()> AoNotificar;
};

std::unique_ptr<TReprodutorVideo> CriarReprodutorVideo();
// Tests replace the player the windows create; an empty function restores
// the program's.
void DefinirFabricaReprodutor(std::function<std::unique_ptr<TReprodutorVideo>()> fabrica);
