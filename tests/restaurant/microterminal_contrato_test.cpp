// One contract for every micro-terminal family, each driver over its own
// emulator: an item ordered on table 005 is one sale line of the waiter with
// the quantity typed; a missing table, a table in pre-bill and an unknown
// product post nothing and show the family's text; an idle table takes the
// order and is active again; two terminals ordering for one free table in
// the same moment make one sale.
#include "melvora_teste.h"

#include <QSettings>

#include "platform/microterminal_emulado.h"
#include "platform/pmtg.h"
#include "restaurant/telas/microterminal_gertec.h"
#include "restaurant/telas/microterminal_rodiri.h"
#include "restaurant/telas/microterminal_tr100.h"

namespace {

// TR100: the order line typed whole, answered in one tick.
struct FamiliaTr100 {
  static constexpr const char* Garcom = "ANA";  // the user logged in at the workstation
  static inline const QString SemMesa = "Mesa nao Existe ", PreConta = "Em Pre-Conta    ",
                              SemProduto = "Produto inexiste";
  TTr100Emulado Emulador{2};
  QPointer<TMicroterminalTr100> Driver;
  void Iniciar(const QString& pasta, qint64*) {
    ASSERT_TRUE(Emulador.GravarCf100(pasta));
    Driver = new TMicroterminalTr100;
    Driver->Timer1->stop();
    Driver->showMinimized();
  }
  ~FamiliaTr100() { delete Driver.data(); }
  void Tick() {
    Driver->Timer1Timer();
    Emulador.Processar();
  }
  void Preparar(int t, const QByteArray& mesa, const QByteArray& produto, const QByteArray& qtde) {
    Emulador.Teclar(t, mesa + ";" + produto + ":" + qtde);
  }
  void Confirmar(int t) { Emulador.Teclar(t, "\r"); }
  void Concluir(int) { Tick(); }
  QStringList Textos(int t) { return Emulador.Respostas(t); }
};

// Rodiri over TCP (and over RS-485 below): password, table, product,
// quantity, note, "S". The clock moves a second a tick, so that the RS-485
// terminals' held messages pass.
template <class Driver_, bool Serial>
struct FamiliaRodiriBase {
  static constexpr const char* Garcom = "JOAO";
  TRodiriEmulado Emulador{Serial};
  QPointer<TROdiriTcpIp> Driver;
  qint64* Agora = nullptr;
  void Iniciar(const QString& pasta, qint64* agora) {
    MicroTerminalQtde = 1;
    ASSERT_TRUE(Emulador.GravarWTechLpt(pasta));
    Agora = agora;
    Driver = new Driver_;
    Driver->TimerLancamento->stop();
    Driver->Relogio = [agora] { return *agora; };
    Emulador.Processar();
  }
  ~FamiliaRodiriBase() {
    delete Driver.data();
    MicroTerminalQtde = 0;
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      *Agora += 1000;
      Driver->TimerLancamentoTimer();
      Emulador.Processar();
    }
  }
  void Digitar(int t, const QByteArray& teclas) {
    Emulador.Teclar(t, teclas);
    Tick(3 * int(teclas.size()) + 10);
  }
  void Preparar(int t, const QByteArray& mesa, const QByteArray& produto, const QByteArray& qtde) {
    if (Driver->Sessao[size_t(t)].NomeGarcom.isEmpty()) Digitar(t, "1234567890");
    Digitar(t, mesa + "\r");
    if (Driver->Sessao[size_t(t)].Estado != 5) return;  // refused: back at the table
    Digitar(t, produto + "\r" + qtde + "\r\r");
  }
  void Confirmar(int t) {
    if (Driver->Sessao[size_t(t)].Estado == 11) Emulador.Teclar(t, "S");
  }
  void Concluir(int t) {
    Tick(3);
    if (Driver->Sessao[size_t(t)].Estado == 5) Digitar(t, ".\r");  // leaves the table
  }
  QStringList Textos(int t) { return Emulador.Escritos(t); }
};

struct FamiliaRodiri : FamiliaRodiriBase<TROdiriTcpIp, false> {
  static inline const QString SemMesa = "Mesa Incorreta !!!! ", PreConta = "Mesa em Pre-Conta !!!! ",
                              SemProduto = "Produto nao Existe !!!! ";
};

struct FamiliaRodiri485 : FamiliaRodiriBase<TMicroTerminal485, true> {
  static inline const QString SemMesa = "Mesa Incorreta !!!! ", PreConta = "Mesa em Pre-Conta !!!! ",
                              SemProduto = "Produto nao Encontrato !!!! ";
};

// Gertec: password, table, product, quantity, "." ends the order.
struct FamiliaGertec {
  static constexpr const char* Garcom = "JOAO";
  static inline const QString SemMesa = "Mesa nao existe!    ", PreConta = "Mesa em Pre-conta!  ",
                              SemProduto = "Prod. nao cadastrado";
  TGertecEmulado Emulador;
  QPointer<TMicroTerminalGertec> Driver;
  qint64* Agora = nullptr;
  QMap<int, QStringList> Vistos;
  void Iniciar(const QString& pasta, qint64* agora) {
    QSettings pmtg(pasta + "/PMTG.ini", QSettings::IniFormat);
    pmtg.setValue("Servidor/Endereco", "127.0.0.1:0");
    pmtg.sync();
    Agora = agora;
    Driver = new TMicroTerminalGertec;
    Driver->TimerServidor->stop();
    Driver->Relogio = [agora] { return *agora; };
    ASSERT_TRUE(Emulador.Conectar(0, PortaPMTG()));
    ASSERT_TRUE(Emulador.Conectar(1, PortaPMTG()));
  }
  ~FamiliaGertec() { delete Driver.data(); }
  void Tick() {
    Driver->TimerServidorTimer();
    Emulador.Processar();
    for (int t : {0, 1}) Vistos[t] << Emulador.Visor(t).section('\n', 0, 0);
  }
  void Teclar(int t, const QByteArray& teclas) {
    Emulador.Teclar(t, teclas);
    Tick();
  }
  void Passar() {
    *Agora += 1000;
    Tick();
  }
  void Preparar(int t, const QByteArray& mesa, const QByteArray& produto, const QByteArray&) {
    Teclar(t, "\x1b");  // back to the password, wherever the dialogue was
    Teclar(t, "1234567890\r");
    Teclar(t, mesa + "\r");
    const int estado = Driver->Terminais[size_t(t)].Estado;
    if (estado == 3) Teclar(t, "0\r");
    if (estado != 4) return;
    Teclar(t, produto + "\r");
    if (Driver->Terminais[size_t(t)].Estado != 7) Passar();
  }
  void Confirmar(int t) {
    if (Driver->Terminais[size_t(t)].Estado == 7) Emulador.Teclar(t, "2\r");
  }
  void Concluir(int t) {
    Tick();
    Passar();
    if (Driver->Terminais[size_t(t)].Estado == 4) Teclar(t, ".\r");
  }
  QStringList Textos(int t) { return Vistos.value(t); }
};

template <class Familia>
class Contrato : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    MelvoraDb = Melvora.get();
    Db->CriaObsCoz();
    Db->CriaTermPreConta();
    Rede("insert into vendedor (nome,senha) values ('JOAO','1234567890')");
    Produto("0123", "PICANHA", 50);
    Rede("update mesas set situacao='C' where mesa='009'");
    Rede("update mesas set situacao='D' where mesa='010'");
    F = std::make_unique<Familia>();
    F->Iniciar(Pasta(), &Agora);
  }
  void TearDown() override {
    F.reset();
    MelvoraDb = nullptr;
    TesteMelvora::TearDown();
  }
  void Pedir(int t, const QByteArray& mesa, const QByteArray& produto) {
    F->Preparar(t, mesa, produto, "2");
    F->Confirmar(t);
    F->Concluir(t);
  }
  qint64 Agora = 1000;
  std::unique_ptr<Familia> F;
};

using Familias = ::testing::Types<FamiliaTr100, FamiliaRodiri, FamiliaRodiri485, FamiliaGertec>;
TYPED_TEST_SUITE(Contrato, Familias);

TYPED_TEST(Contrato, PedidoRecusasEUmaVendaPorMesa) {
  this->Pedir(0, "5", "123");
  EXPECT_EQ(this->V("select concat_ws('|',d.codigo,d.qtde,d.vendedor,v.placa) from vendadet d join venda v on "
                    "v.numero=d.numero"),
            QString("0123|2.0000|%1|Mesa 005").arg(TypeParam::Garcom));

  const struct {
    QByteArray Mesa, Produto;
    QString Texto;
  } recusas[] = {{"500", "123", TypeParam::SemMesa},
                 {"9", "123", TypeParam::PreConta},
                 {"6", "999", TypeParam::SemProduto}};
  for (const auto& r : recusas) {
    this->Pedir(0, r.Mesa, r.Produto);
    EXPECT_TRUE(this->F->Textos(0).contains(r.Texto)) << r.Mesa.constData() << " " << this->F->Textos(0).join('|').toStdString();
  }
  EXPECT_EQ(this->V("select count(*) from vendadet"), "1");
  EXPECT_EQ(this->V("select situacao from mesas where mesa='006'"), "L");

  // The idle table 010 takes the order like an open one and is active again.
  this->Pedir(0, "10", "123");
  EXPECT_EQ(this->V("select concat_ws('|',m.situacao,d.codigo,d.qtde) from mesas m join vendadet d on "
                    "d.numero=m.numerovenda where m.mesa='010'"),
            "F|0123|2.0000")
      << this->F->Textos(0).join('|').toStdString();

  // Two terminals on the free table 007 in the same tick.
  this->F->Preparar(0, "7", "123", "2");
  this->F->Preparar(1, "7", "123", "2");
  this->F->Confirmar(0);
  this->F->Confirmar(1);
  this->F->Concluir(0);
  this->F->Concluir(1);
  EXPECT_EQ(this->V("select count(*) from venda where placa='Mesa 007'"), "1");
  EXPECT_EQ(this->V("select count(*) from vendadet d join mesas m on m.numerovenda=d.numero where m.mesa='007'"), "2");
  EXPECT_TRUE(this->Roteiro.Mensagens().empty()) << this->Roteiro.Textos().toStdString();
}

}  // namespace
