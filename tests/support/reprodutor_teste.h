// A scripted video player for the windows' tests: it "plays" any file that
// exists, with the length and picture size set here, and records what the
// window asked of it; the position moves only when the test moves it.
#pragma once

#include <QFile>
#include <QStringList>
#include <memory>

#include "platform/reprodutor_video.h"

struct TRoteiroReprodutor {
  qint64 Comprimento = 600;  // two minutes
  QSize Tamanho{320, 240};
  QString ErroAbrir;  // every opening fails with this text
  QStringList Abertos;
  QList<qint64> Buscas;
  int Tocadas = 0, Paradas = 0;
  class TReprodutorTeste* Atual = nullptr;
};

class TReprodutorTeste : public TReprodutorVideo {
public:
  explicit TReprodutorTeste(TRoteiroReprodutor& r) : m_r(r) { m_r.Atual = this; }
  ~TReprodutorTeste() override {
    if (m_r.Atual == this) m_r.Atual = nullptr;
  }
  bool Abrir(const QString& arquivo, QString& erro) override {
    m_r.Abertos << arquivo;
    if (!m_r.ErroAbrir.isEmpty() || !QFile::exists(arquivo)) {
      erro = m_r.ErroAbrir.isEmpty() ? QStringLiteral("arquivo inexistente") : m_r.ErroAbrir;
      return false;
    }
    m_posicao = 0;
    return true;
  }
  qint64 Comprimento() const override { return m_r.Comprimento; }
  qint64 Posicao() const override { return m_posicao; }
  void Buscar(qint64 posicao) override {
    m_r.Buscas << posicao;
    m_posicao = posicao;
  }
  bool Tocar(QString&) override {
    ++m_r.Tocadas;
    return true;
  }
  void Parar() override { ++m_r.Paradas; }
  QSize TamanhoVideo() const override { return m_r.Tamanho; }
  void DefinirPainel(QWidget*) override {}
  // The clip moved on to `posicao`, as the player reports it.
  void Avancar(qint64 posicao) {
    m_posicao = posicao;
    if (AoNotificar) AoNotificar();
  }

private:
  TRoteiroReprodutor& m_r;
  qint64 m_posicao = 0;
};

// Installs the scripted player for the test's life.
class TReprodutorDeTeste {
public:
  TReprodutorDeTeste() {
    DefinirFabricaReprodutor([this] { return std::make_unique<TReprodutorTeste>(Roteiro); });
  }
  ~TReprodutorDeTeste() { DefinirFabricaReprodutor(nullptr); }
  TRoteiroReprodutor Roteiro;
};
