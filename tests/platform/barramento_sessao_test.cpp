// The desktop's session bus before the toolkit starts: a machine with no
// bus gets an address that fails at once (no bus launched at the first
// window); a desktop that has one keeps it.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "platform/barramento_sessao.h"

namespace {

TEST(BarramentoSessao, SoSemBarramentoOEnderecoFalhaDeImediato) {
  const struct {
    const char* endereco;
    bool socketNaPasta;
    const char* resultado;
  } casos[] = {
      {"", false, "unix:path=/dev/null/bus"},
      {"  ", false, "unix:path=/dev/null/bus"},
      {"unix:path=/run/user/1000/bus", false, ""},
      {"unix:abstract=/tmp/dbus-x,guid=1", false, ""},
      {"", true, ""},
      {"unix:path=/run/user/1000/bus", true, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(EnderecoBarramentoSessao(c.endereco, c.socketNaPasta), QByteArray(c.resultado))
        << c.endereco << " " << c.socketNaPasta;
}

// The process's environment, as the program's main leaves it.
class AmbienteBarramento : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* v : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
      m_antes.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
    ASSERT_TRUE(m_pasta.isValid());
  }
  void TearDown() override {
    for (const auto& [nome, valor, definido] : m_antes) {
      if (definido)
        qputenv(nome, valor);
      else
        qunsetenv(nome);
    }
  }
  QTemporaryDir m_pasta;

private:
  struct Antes {
    const char* nome;
    QByteArray valor;
    bool definido;
  };
  std::vector<Antes> m_antes;
};

TEST_F(AmbienteBarramento, SessaoSemBarramentoEDesktopComBarramento) {
  // No address, no bus at the runtime folder: the address that fails at once.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_pasta.path()));
  PrepararBarramentoSessao();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/dev/null/bus"));

  // No runtime folder at all: the same.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qunsetenv("XDG_RUNTIME_DIR");
  PrepararBarramentoSessao();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/dev/null/bus"));

  // The desktop's bus at the runtime folder: found by the bus library itself,
  // the environment is left alone.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_pasta.path()));
  QFile bus(m_pasta.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
  bus.close();
  PrepararBarramentoSessao();
  EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

  // A desktop that gives its address keeps it.
  QFile::remove(bus.fileName());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
  PrepararBarramentoSessao();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
}

}  // namespace
