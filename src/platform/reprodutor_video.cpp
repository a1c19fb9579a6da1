#include "platform/reprodutor_video.h"

#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <QWidget>

namespace {

std::function<std::unique_ptr<TReprodutorVideo>()>& reprodutorFabrica() {
  static std::function<std::unique_ptr<TReprodutorVideo>()> f;
  return f;
}

// Qt Multimedia behind the player interface: milliseconds become fifths of a
// second; opening waits (at most 10 s) for the media to be loaded.
class ReprodutorQt : public TReprodutorVideo {
public:
  ReprodutorQt() {
    QObject::connect(&m_player, &QMediaPlayer::positionChanged, [this](qint64) {
      if (AoNotificar) AoNotificar();
    });
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
      if (s == QMediaPlayer::EndOfMedia && AoNotificar) AoNotificar();
    });
  }
  ~ReprodutorQt() override {
    m_player.stop();
    delete m_video;
  }
  bool Abrir(const QString& arquivo, QString& erro) override {
    m_player.setSource(QUrl::fromLocalFile(arquivo));
    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
    const auto fim = [&] {
      const auto s = m_player.mediaStatus();
      if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || m_player.error() != QMediaPlayer::NoError)
        espera.quit();
    };
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &espera, fim);
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &espera, fim);
    limite.start(10000);
    if (m_player.mediaStatus() != QMediaPlayer::LoadedMedia && m_player.error() == QMediaPlayer::NoError) espera.exec();
    if (m_player.error() != QMediaPlayer::NoError || m_player.mediaStatus() != QMediaPlayer::LoadedMedia) {
      erro = m_player.errorString().isEmpty() ? QStringLiteral("arquivo de vídeo inválido") : m_player.errorString();
      return false;
    }
    return true;
  }
  qint64 Comprimento() const override { return m_player.duration() * kUnidadesPorSegundo / 1000; }
  qint64 Posicao() const override { return m_player.position() * kUnidadesPorSegundo / 1000; }
  void Buscar(qint64 posicao) override { m_player.setPosition(posicao * 1000 / kUnidadesPorSegundo); }
  bool Tocar(QString& erro) override {
    m_player.play();
    if (m_player.error() == QMediaPlayer::NoError) return true;
    erro = m_player.errorString();
    return false;
  }
  void Parar() override { m_player.pause(); }
  QSize TamanhoVideo() const override {
    const QSize s = m_video ? m_video->sizeHint() : QSize();
    return s.isValid() ? s : QSize(320, 240);
  }
  void DefinirPainel(QWidget* painel) override {
    delete m_video;
    m_video = new QVideoWidget(painel);
    auto* l = painel->layout() ? painel->layout() : new QVBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_video);
    m_video->setAspectRatioMode(Qt::IgnoreAspectRatio);
    m_player.setVideoOutput(m_video);
  }

private:
  QMediaPlayer m_player;
  QVideoWidget* m_video = nullptr;
};

}  // namespace

std::unique_ptr<TReprodutorVideo> CriarReprodutorVideo() {
  if (reprodutorFabrica()) return reprodutorFabrica()();
  return std::make_unique<ReprodutorQt>();
}

void DefinirFabricaReprodutor(std::function<std::unique_ptr<TReprodutorVideo>()> fabrica) {
  reprodutorFabrica() = std::move(fabrica);
}
