// The hub's internet checks (can the internet be reached, the file server's
// client, a file on the maker's server) and the course menu of the screens'
// help controls.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTcpSocket>

#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Longest wait for the connection, five seconds. The wait blocks the calling thread, so the screen
// stands still meanwhile.
constexpr int kEsperaInternetMs = 5000;
// A course file smaller than this is damaged.
constexpr qint64 kMenorCurso = 100;

// Hidden windows do not count as open.
bool janelaAbertaInternet(const char* nome) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(nome) && w->isVisible()) return true;
  return false;
}

}  // namespace

// Tests by opening a TCP connection to the configured site. When the option testeinternetligada is
// off and forcar is false, the answer is true without a test, so true proves a connection only
// when the test was made.
bool TFormProceda::InternetLigada(bool forcar) {
  if (!forcar && !OpcaoAtiva(QStringLiteral("testeinternetligada"))) return true;
  QTcpSocket socket;
  socket.connectToHost(SiteInternet, PortaSiteInternet);
  const bool ligada = socket.waitForConnected(kEsperaInternetMs);
  // The connection was wanted only for the answer, so it is dropped at once with no orderly close.
  socket.abort();
  return ligada;
}

// Drops the present session and logs in anew. A refused login is only logged, so callers must ask
// Conectado() afterwards, as ExisteArquivoInternet does.
void TFormProceda::ConexaoProvedor(const QString& servidor, const QString& usuario, const QString& senha) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (IdFTP1) {
    IdFTP1->Desconectar();
    if (!IdFTP1->Conectar(servidor, usuario, senha))
      RegistraLog(QStringLiteral("conexao provedor"), QStringLiteral("Sem conexão com ") + servidor);
  }
  QApplication::restoreOverrideCursor();
}

// Returns the file's size on the server. A result of 0 covers a failed connection, a transfer
// error and an empty file alike, so callers test for more than 0.
qint64 TFormProceda::ExisteArquivoInternet(const QString& caminho, bool aviso) {
  if (aviso) Aviso(QStringLiteral("Verificando existência ") + caminho + QStringLiteral(" na Internet, por favor aguarde !!!"));
  // A session already open is used as it is; otherwise the file server's own login is used.
  if (!IdFTP1 || !IdFTP1->Conectado()) ConexaoProvedor(ServidorArquivos, UsuarioServidorArquivos, SenhaServidorArquivos);
  if (!IdFTP1 || !IdFTP1->Conectado()) {
    Aviso(QString());
    MostrarMensagem(QStringLiteral("Não foi possível conectar ao Provedor de Internet"), kAtencao, QStringLiteral("OK"));
    return 0;
  }
  qint64 tamanho = 0;
  try {
    // The path is asked for in small letters, and a negative size is raised to 0.
    tamanho = std::max<qint64>(0, IdFTP1->Tamanho(caminho.toLower()));
  } catch (const ErroTransferencia& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
  }
  Aviso(QString());
  // The session is closed after the query, so the next one logs in again.
  IdFTP1->Desconectar();
  return tamanho;
}

// Built on first use and kept; the form owns the menu as its parent. MostrarCursoMenu calls this
// first because it uses the actions created here.
void TFormProceda::MontaCursoMenu() {
  if (CursoMenu) return;
  CursoMenu = new QMenu(this);
  CursoMenu->setObjectName(QStringLiteral("CursoMenu"));
  // The handler is given as a pointer to a method without arguments, so the checked flag of the
  // signal is dropped.
  const auto item = [this](const char* nome, const QString& texto, void (TFormProceda::*clique)()) {
    QAction* a = CursoMenu->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    connect(a, &QAction::triggered, this, clique);
    return a;
  };
  Comofunciona1 = item("Comofunciona1", QStringLiteral("Como funciona ?"), &TFormProceda::Comofunciona1Click);
  Cursoaudiovisual1 =
      item("Cursoaudiovisual1", QStringLiteral("Curso Áudio-visual"), &TFormProceda::Cursoaudiovisual1Click);
  DownloadversonovadoCursoudiovisual1 =
      item("DownloadversonovadoCursoudiovisual1", QStringLiteral("Download versão nova do Curso Áudio-visual"),
           &TFormProceda::DownloadversonovadoCursoudiovisual1Click);
  Vertodososcursos1 =
      item("Vertodososcursos1", QStringLiteral("Ver todos os cursos"), &TFormProceda::Vertodososcursos1Click);
  ManualVarnelFi1 = item("ManualVarnelFi1", QStringLiteral("Manual Varnel Fi"), &TFormProceda::ManualVarnelFi1Click);
}

// Records which control asked for help. The menu's handlers work from CursoTopico and
// CursoContexto, so both are set before the menu appears; without a control they are empty.
void TFormProceda::MostrarCursoMenu(QWidget* controle, const QPoint& posicao) {
  MontaCursoMenu();
  CursoTopico = controle ? controle->objectName() : QString();
  CursoContexto = controle ? controle->toolTip() : QString();
  Comofunciona1->setToolTip(CursoTopico);
  Cursoaudiovisual1->setToolTip(CursoTopico);
  CursoMenu->popup(posicao);
}

// The control's object name is also the file name: a topic "Cliente" gives "/curso/Cliente.avi"
// under the program folder.
QString TFormProceda::ArquivoCurso() const {
  return PastaPrograma() + QStringLiteral("/curso/") + CursoTopico + QStringLiteral(".avi");
}

void TFormProceda::Comofunciona1Click() { ChamaAjuda(CursoTopico); }

// Plays the topic's course from disk, or goes to the download when there is no usable file. The
// download does not lead on to playing, so the user has to choose the item again.
void TFormProceda::Cursoaudiovisual1Click() {
  const QString arquivo = ArquivoCurso();
  // A file of 99 bytes is deleted and then treated as missing, which leads to a new download; one
  // of 100 bytes is kept.
  if (QFile::exists(arquivo) && TamanhoArquivo(arquivo) < kMenorCurso) QFile::remove(arquivo);
  if (!QFile::exists(arquivo)) {
    DownloadversonovadoCursoudiovisual1Click();
    return;
  }
  // An open course window is only brought forward and does not change to the new topic.
  if (janelaAbertaInternet("TProfessor")) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TProfessor")) w->raise();
    return;
  }
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TProfessor.Mostrar"), {QString(), QStringLiteral("0"), CursoContexto,
                                                                   CursoTopico});
}

// Does nothing while a course window is visible. Otherwise it opens the same module with "Estoque"
// first and no topic or context.
void TFormProceda::Vertodososcursos1Click() {
  if (janelaAbertaInternet("TProfessor")) return;
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TProfessor.Mostrar"),
                            {QStringLiteral("Estoque"), QStringLiteral("0"), QString(), QString()});
}

// Offers the download only after three checks in turn: the internet answers, the file exists on
// the server and the user agrees.
void TFormProceda::DownloadversonovadoCursoudiovisual1Click() {
  const QString usuario = ApelidoUsuario.Text;
  const QString indisponivel = usuario + QStringLiteral(" curso áudio visual não disponível no momento.");
  // The test is forced, so it is made even when the option that governs it is off.
  if (!InternetLigada(true)) {
    MostrarMensagem(usuario +
                        QStringLiteral(" curso áudio visual não disponível no momento se você estiver conectado a "
                                       "internet posso fazer o download deste curso se estiver disponível na internet "
                                       "da Talcor, se conecte e volte a tentar ouvir o curso !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  const QString remoto = QStringLiteral("/public/curso/avi/") + CursoTopico + QStringLiteral(".avi");
  if (ExisteArquivoInternet(remoto, true) <= 0) {
    if (MostrarMensagem(usuario + QStringLiteral(" o curso áudio-visual não está disponível no site da Talcor, "
                                                 "gostaría de reportar isso para nossa empresa para que possamos "
                                                 "disponibilizar"),
                        kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
      MostrarMensagem(indisponivel, kAtencao, QStringLiteral("OK"));
    return;
  }
  // Only the answer "SIM" goes on; with another reply the user is told the course is not available
  // and nothing is fetched.
  if (MostrarMensagem(usuario + QStringLiteral(" curso áudio-visual está disponível no site da Talcor, gostaría de "
                                               "fazer download agora ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
    MostrarMensagem(indisponivel, kAtencao, QStringLiteral("OK"));
    return;
  }
  // A visible transfer window is taken as a download in progress, so a second one is not started.
  if (janelaAbertaInternet("TTransferir")) {
    MostrarMensagem(usuario + QStringLiteral(" existe um download em andamento aguarde conclusão !!!"), kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  // The first three arguments are the local folder, the file on the server and the name to save
  // under, which together match the path ArquivoCurso looks for.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTransferir.InternetReceber"),
                            {PastaPrograma() + QStringLiteral("/curso/"), remoto, CursoTopico + QStringLiteral(".avi"),
                             QStringLiteral("Curso"), ServidorArquivos, UsuarioServidorArquivos,
                             SenhaServidorArquivos, QString()});
}
