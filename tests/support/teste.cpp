#include "support/teste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "support/servidor_de_teste.h"
#include "support/servidor_remoto.h"

namespace {

// The picture library the hub writes into a new program folder at its first
// start (and syncs to disk, file by file): kept once per run, from the first
// test that made one, and copied into each test's folder before its hub
// starts, so a test's start finds its pictures written.
const char* const kPastasFiguras[] = {"bmp", "imagem"};
QString figurasDaExecucao() { return QStringLiteral(VARNEL_TEST_DB_DIR "/figuras"); }

// A plain copy: QFile::copy syncs each file to disk, which is what this saves.
bool copiarArquivo(const QString& de, const QString& para) {
  QFile origem(de), destino(para);
  return origem.open(QIODevice::ReadOnly) && destino.open(QIODevice::WriteOnly) &&
         destino.write(origem.readAll()) == origem.size();
}

bool copiarPasta(const QString& de, const QString& para) {
  if (!QDir().mkpath(para)) return false;
  const QDir origem(de);
  for (const QFileInfo& i : origem.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString destino = para + QLatin1Char('/') + i.fileName();
    if (i.isDir() ? !copiarPasta(i.filePath(), destino) : !copiarArquivo(i.filePath(), destino)) return false;
  }
  return true;
}

void copiarFigurasDaExecucao(const QString& pasta) {
  const QString modelo = figurasDaExecucao();
  if (!QFileInfo::exists(modelo + QStringLiteral("/bmp/.figuras"))) return;
  for (const char* p : kPastasFiguras) {
    const QString nome = QString::fromLatin1(p);
    if (QFileInfo::exists(modelo + QLatin1Char('/') + nome) && !QFileInfo::exists(pasta + QLatin1Char('/') + nome))
      copiarPasta(modelo + QLatin1Char('/') + nome, pasta + QLatin1Char('/') + nome);
  }
}

// The first test whose hub wrote the library leaves its copy for the run
// (made aside and renamed, so a test never reads half a copy).
void guardarFigurasDaExecucao(const QString& pasta) {
  const QString modelo = figurasDaExecucao();
  if (QFileInfo::exists(modelo) || !QFileInfo::exists(pasta + QStringLiteral("/bmp/.figuras"))) return;
  const QString lado = modelo + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
  QDir(lado).removeRecursively();
  bool copiou = true;
  for (const char* p : kPastasFiguras) {
    const QString nome = QString::fromLatin1(p);
    if (QFileInfo::exists(pasta + QLatin1Char('/') + nome))
      copiou = copiou && copiarPasta(pasta + QLatin1Char('/') + nome, lado + QLatin1Char('/') + nome);
  }
  if (!copiou || !QDir().rename(lado, modelo)) QDir(lado).removeRecursively();
}

}  // namespace

EnderecoServidor ServidorDeTeste() { return ServidorDaRodada(); }

void EsperaDeTeste(int) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

RoteiroDeTeste::RoteiroDeTeste() {
  DefinirRoteiroMensagens([this](const MensagemMostrada& m) {
    m_mensagens.push_back(m);
    for (auto r = m_respostasA.begin(); r != m_respostasA.end(); ++r)
      if (m.Texto.contains(r->first)) {
        const QString resposta = r->second;
        m_respostasA.erase(r);
        return resposta;
      }
    if (m_respostas.empty()) return QStringLiteral("NAO");
    const QString r = m_respostas.front();
    m_respostas.pop_front();
    return r;
  });
}

RoteiroDeTeste::~RoteiroDeTeste() { DefinirRoteiroMensagens({}); }

bool RoteiroDeTeste::Mostrou(const QString& trecho) const {
  for (const auto& m : m_mensagens)
    if (m.Texto.contains(trecho) || m.Titulo.contains(trecho)) return true;
  return false;
}

QString RoteiroDeTeste::Textos() const {
  QStringList r;
  for (const auto& m : m_mensagens) r << m.Titulo + QStringLiteral(": ") + m.Texto;
  return r.join(QLatin1Char('\n'));
}

void TesteComBanco::SetUp() {
  m_base = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(m_base->isValid());
  // At most 17 characters, so that the tmp database name (+ "tmp") fits in 20.
  m_nome = QStringLiteral("t%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffffffull, 12, 16,
                                     QLatin1Char('0'));
  ASSERT_TRUE(QDir(m_base->path()).mkpath(m_nome));
  const EnderecoServidor s = ServidorDeTeste();
  qputenv("VARNEL_DB_SOCKET", s.Socket.toLocal8Bit());
  qputenv("VARNEL_DB_PORT", QByteArray::number(s.Porta));
  DefinirServidorLocal(s);
  DefinirAcaoEncerrar([](int) {});
  m_variaveis = std::make_unique<TVariaveis>();
  Variaveis = m_variaveis.get();
  Proceda = std::make_unique<TFormProceda>(Pasta());
}

void TesteComBanco::TearDown() {
  Proceda.reset();
  if (m_base) guardarFigurasDaExecucao(Pasta());
  DefinirServidorLocal(ServidorDeTeste());
  Variaveis = nullptr;
  m_variaveis.reset();
  for (const QString& b : {m_nome, m_nome + QStringLiteral("tmp")}) {
    try {
      Sql(QStringLiteral("drop database if exists `") + b + QStringLiteral("`"));
    } catch (...) {
    }
  }
  DefinirAcaoEncerrar({});
}

QString TesteComBanco::Pasta() const { return m_base->path() + QLatin1Char('/') + m_nome; }

void TesteComBanco::Conectar() {
  copiarFigurasDaExecucao(Pasta());
  Proceda->FormCreate();
}

void TesteComBanco::Sql(const QString& sql, const QString& banco) {
  TConexao c;
  c.Database = banco;
  c.Executar(sql);
}

QString TesteComBanco::Valor(const QString& sql, const QString& banco) { return LerValor(sql, banco); }

void TesteComBanco::EscreverArquivo(const QString& nome, const QByteArray& conteudo) {
  QFile f(Pasta() + QLatin1Char('/') + nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
}

int main(int argc, char** argv) {
  // Offscreen always; a screen of a given size may come with it
  // ("offscreen:configfile=...").
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ServidorDeTeste();
  QApplication app(argc, argv);
  // The program's waits for the eye (a notice held a second, a progress
  // panel two) end at once: a test reads its windows, it does not watch them.
  DefinirEspera(EsperaDeTeste);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
