// Every pump concentrator driver against the emulated concentrator on a
// pseudo-terminal bound to its port number: an empty read, one fuelling, a
// queue handed out one per read, a port that does not open, silence
// answered within the time-out, a damaged answer asked again.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/concentrador.h"
#include "platform/concentrador_emulado.h"

namespace {

template <class D>
class ContratoConcentrador : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_portas.isValid());
    m_anterior = qgetenv("VARNEL_PORTAS_SERIAIS");
    qputenv("VARNEL_PORTAS_SERIAIS", m_portas.path().toLocal8Bit());
    ASSERT_FALSE(Emulado.Dispositivo().isEmpty());
    ASSERT_TRUE(Emulado.LigarPorta(m_portas.path(), 7));
    Driver.TempoLimiteMs = 150;
  }
  void TearDown() override {
    Driver.FechaSerial();
    qputenv("VARNEL_PORTAS_SERIAIS", m_anterior);
  }
  // A read into a record holding garbage: what the record then says.
  TAbastecimentoLido Ler() {
    unsigned char r[kTamanhoAbastecimento];
    std::memset(r, 0xab, sizeof r);
    Driver.LeAbastecimento(r);
    return LerAbastecimento(r);
  }
  QString Pasta() const { return m_portas.path(); }

  TConcentradorEmulado Emulado;
  D Driver;

private:
  QTemporaryDir m_portas;
  QByteArray m_anterior;
};

using Drivers = ::testing::Types<TConcentradorCompanytec>;
TYPED_TEST_SUITE(ContratoConcentrador, Drivers);

TYPED_TEST(ContratoConcentrador, LeituraVaziaUmAbastecimentoEFila) {
  ASSERT_TRUE(this->Driver.InicializaSerial(7));
  const TAbastecimentoLido vazio = this->Ler();
  EXPECT_FALSE(vazio.Existe());
  EXPECT_EQ(vazio.Valor, 0);
  EXPECT_EQ(vazio.Litros, 0);
  EXPECT_EQ(this->Emulado.Pedidos(), 1);

  this->Emulado.AbastecerExato("01", 10.1234, 556756);
  const TAbastecimentoLido um = this->Ler();
  ASSERT_TRUE(um.Existe());
  EXPECT_DOUBLE_EQ(um.Valor, 55.6756);
  EXPECT_DOUBLE_EQ(um.Litros, 10.1234);
  EXPECT_EQ(um.Codigo, "01");

  // Three waiting: one per read, then nothing.
  for (const char* c : {"A1", "B2", "C3"}) this->Emulado.Abastecer(QString::fromLatin1(c), 5, 20);
  QStringList lidos;
  for (int i = 0; i < 4; ++i) {
    const TAbastecimentoLido l = this->Ler();
    lidos << (l.Existe() ? l.Codigo : QStringLiteral("-"));
  }
  EXPECT_EQ(lidos, (QStringList{"A1", "B2", "C3", "-"}));
  EXPECT_EQ(this->Emulado.NaFila(), 0);
  // Closed and opened again between ticks.
  this->Driver.FechaSerial();
  this->Emulado.Abastecer("09", 1.5, 9);
  ASSERT_TRUE(this->Driver.InicializaSerial(7));
  EXPECT_EQ(this->Ler().Codigo, "09");
}

TYPED_TEST(ContratoConcentrador, PortaQueNaoAbre) {
  // A port that names no terminal, and one that names nothing.
  QFile arquivo(this->Pasta() + "/comum");
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  ASSERT_TRUE(QFile::link(arquivo.fileName(), this->Pasta() + "/COM8"));
  EXPECT_FALSE(this->Driver.InicializaSerial(8));
  ASSERT_TRUE(QFile::link(this->Pasta() + "/nada", this->Pasta() + "/COM9"));
  EXPECT_FALSE(this->Driver.InicializaSerial(9));
  // Reading a port not open gives nothing and asks nothing.
  this->Emulado.Abastecer("01", 1, 1);
  EXPECT_FALSE(this->Ler().Existe());
  EXPECT_EQ(this->Emulado.Pedidos(), 0);
  EXPECT_EQ(this->Emulado.NaFila(), 1);
}

TYPED_TEST(ContratoConcentrador, SilencioERespostaDanificada) {
  ASSERT_TRUE(this->Driver.InicializaSerial(7));
  this->Emulado.Abastecer("02", 3, 12);
  this->Emulado.Silenciar(true);
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(this->Ler().Existe());
  EXPECT_LT(t.elapsed(), 1000);
  // What was not answered is still waiting.
  EXPECT_EQ(this->Emulado.NaFila(), 1);
  this->Emulado.Silenciar(false);
  // A damaged answer is asked again and read whole.
  this->Emulado.Danificar(1);
  const TAbastecimentoLido l = this->Ler();
  EXPECT_TRUE(l.Existe());
  EXPECT_EQ(l.Codigo, "02");
  EXPECT_EQ(this->Emulado.Repeticoes(), 1);
  EXPECT_EQ(this->Emulado.Danificadas(), 1);
}

}  // namespace
