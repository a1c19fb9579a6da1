/*
 * Runs random clips in a film window while the station stands idle, and logs the idle period
 * through the AoFechar callback. The global MktFilme points at the film on
 * MostrarFilmeInatividade's stack, and TocarFilmeMascote finds its window there. The end-of-clip
 * notification calls TocarFilmeMascote again, which keeps the clips coming. An empty AoFechar is
 * read as "already closed", both before the next clip and before the window is shown.
 */
#include "verticals/telas/filme_inatividade.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

#include "platform/impressora_sistema.h"
#include "platform/reprodutor_video.h"
#include "shared/mensagem.h"
#include "shared/mkt_filme.h"
#include "shared/proceda.h"
#include "verticals/regras/curso_regras.h"

using AtalhosHub::hub;

namespace {

QDateTime filmeAgora() {
  TFormProceda& p = hub();
  p.AcertarDataHora();
  // The hub's clock text is parsed back into a date; a text in another form falls back to the
  // computer's clock.
  const QDateTime d = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  return d.isValid() ? d : QDateTime::currentDateTime();
}

void filmeFalhou(TMktFilme& filme, const QString& erro) {
  MostrarMensagem(QStringLiteral("não foi possível tocar o video por motivo de não instalação do Driver de som e video "
                                 "corretamente, fale com seu Técnico de T.I. e informe a mensagem [") +
                      erro + QStringLiteral("] !!! Tecle (Enter)."),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 10);
  // Closed (and the idle period logged) whether or not it was shown yet.
  filme.done(QDialog::Rejected);
}

}  // namespace

void TocarFilmeMascote() {
  TMktFilme* filme = MktFilme;
  if (!filme) return;
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
  QRandomGenerator* sorte = QRandomGenerator::global();
  // bounded() needs a positive limit, hence the 1 for a panel wider than the screen.
  const int x = int(sorte->bounded(std::max(1, tela.width() - filme->PnVideo->width())));
  const int y = int(sorte->bounded(std::max(1, tela.height() - filme->PnVideo->height() - 40)));
  const QDir pasta(hub().PastaPrograma());
  const QList<int> clipes = ClipesMascote([&](const QString& a) { return pasta.exists(a); });
  if (clipes.isEmpty()) return;
  const QString arquivo = pasta.filePath(ArquivoClipeMascote(clipes.at(int(sorte->bounded(int(clipes.size()))))));
  TReprodutorVideo& media = filme->Media();
  QString erro;
  if (!media.Abrir(arquivo, erro)) return filmeFalhou(*filme, erro);
  filme->Comprimento = media.Comprimento();
  const QSize video = media.TamanhoVideo() + QSize(5, 5);
  filme->PnVideo->setFixedSize(video);
  filme->resize(video);
  filme->move((tela.width() - filme->width()) / 2 + x / 2, y);
  filme->PnVideo->show();
  // At the end of each clip the next one.
  media.AoNotificar = [filme] {
    // Notifications that come before the clip's end are ignored by the position test.
    if (MktFilme == filme && filme->AoFechar && filme->Media().Posicao() >= filme->Comprimento) TocarFilmeMascote();
  };
  if (!media.Tocar(erro)) filmeFalhou(*filme, erro);
}

void MostrarFilmeInatividade() {
  if (!FormProceda) return;
  TMktFilme filme;
  MktFilme = &filme;
  filme.Comeco = filmeAgora();
  filme.AoFechar = [&filme] {
    hub().RegistraLog(QStringLiteral("Inatividade"), DetalheInatividade(filme.Comeco, filmeAgora()));
  };
  TocarFilmeMascote();
  // A first clip that failed has already closed the film, so there is nothing to show.
  if (filme.AoFechar) ExecutarModal(filme);
  // The film dies on return, so the global must not keep its address.
  MktFilme = nullptr;
}
