// Opening a document by its code: instalment suffixes, tagged references,
// case-sensitive kinds, the company condition, and the chosen entry reaching
// its module.
#include <QApplication>
#include <QMenu>

#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/acesso_modulo.h"
#include "shell/modulos_pendentes.h"
#include "support/teste.h"

namespace {

// Follows a document code from text to module. ModulosDoDocumento looks the code up through
// TLocalizadorDocumento and returns entries with a label and a record number; TVrAcessoModulo
// shows them as menu actions, and EntrarModulo passes the chosen one to its module, where
// Modulos() records the call. The tables get distinct record numbers, so the number found tells
// which row answered.
class Acesso : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The modules' entries, as the program sets them at start-up.
    m_vizinhos = Vizinhos();
    // Vizinhos() is shared by the whole process, so its former state is saved before this
    // replacement and put back in TearDown; otherwise later tests would call through this lambda.
    Vizinhos().ChamarModulo = [](const QString& e, const QStringList& a) { return Modulos().Chamar(e, a); };
    for (const char* s : {
             "create table venda (recno int auto_increment primary key, numero varchar(20), empresa varchar(15))",
             "create table os (recno int auto_increment primary key, numero varchar(20), empresa varchar(15))",
             "create table recpag (recno int auto_increment primary key, documento varchar(30))",
             "insert into venda (recno,numero,empresa) values (10,'VN-00000123/12','MATRIZ'),"
             "(11,'PV-00000007/26','MATRIZ')",
             "insert into os (recno,numero,empresa) values (20,'OS-00000005/26','MATRIZ')",
             "insert into recpag (recno,documento) values (77,'VN-00000123/12-F03')"})
      Sql(QString::fromLatin1(s), Nome());
  }
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    TesteComBanco::TearDown();
  }
  ServicosVizinhos m_vizinhos;
  QStringList Rotulos(const QString& codigo, const QString& empresa = QString(), qint64* recno = nullptr) {
    TLocalizadorDocumento l(Proceda->VarnelRede);
    QStringList r;
    for (const EntradaAcesso& e : ModulosDoDocumento(codigo, empresa, QString(), l)) {
      r << e.Rotulo;
      // Keeps the number of the last entry and leaves the caller's value alone when there is none,
      // which is why the loop below resets recno to 0 for each case.
      if (recno) *recno = e.Recno;
    }
    return r;
  }
};

TEST_F(Acesso, CodigosEEntradas) {
  // "VN-00000123/12-F03" loses its instalment suffix and finds sale 10, although recpag row 77
  // holds that full text. With a tag, the number in brackets is the record number in recpag:
  // "FIN=[77] 5" gives 77 and ignores the rest. Tags are accepted in small letters, unlike
  // document kinds. An OS code offers three modules for the same record 20.
  struct {
    const char* codigo;
    const char* empresa;
    QStringList rotulos;
    qint64 recno;
  } const casos[] = {
      {"VN-00000123/12-F03", "", {"Movimento"}, 10},
      {"VN-00000123/12", "MATRIZ", {"Movimento"}, 10},
      {"VN-00000123/12", "FILIAL", {}, 0},  // another company's sale is not offered
      {"PV-00000007/26", "", {"Movimento"}, 11},
      {"fin=[77]", "", {"Financeiro"}, 77},
      {"COB=[77]", "", {"Financeiro"}, 77},
      {"FIN=[77] 5", "", {"Financeiro"}, 77},
      {"FIN=[78]", "", {}, 0},
      {"vn-00000123/12", "", {}, 0},  // kinds are case-sensitive
      {"OS-00000005/26", "", {"Solvetra", "Ordem de Serviço", "Oficina"}, 20},
      {"texto qualquer", "", {}, 0},
  };
  for (const auto& c : casos) {
    qint64 recno = 0;
    EXPECT_EQ(Rotulos(QString::fromUtf8(c.codigo), QString::fromLatin1(c.empresa), &recno), c.rotulos) << c.codigo;
    EXPECT_EQ(recno, c.recno) << c.codigo;
  }
}

TEST_F(Acesso, MenuAbreOModuloOuAvisa) {
  QWidget chamador;
  chamador.show();
  Modulos().LimparChamadas();
  auto* j = new TVrAcessoModulo;
  j->VerificarModulos("VN-00000123/12-F03", "", 10, 10, &chamador);
  // ASSERT stops the test here, because first() on an empty list is not allowed.
  ASSERT_EQ(j->ModuloVinculado->actions().size(), 1);
  QAction* movimento = j->ModuloVinculado->actions().first();
  EXPECT_EQ(movimento->text(), "Movimento");
  j->EntrarModulo(movimento);
  ASSERT_FALSE(Modulos().Chamadas().empty());
  EXPECT_EQ(Modulos().Chamadas().back().Entrada, "TEstoqueSaida.EditarDocumento");
  // The module receives the record number as text, followed by the label, so one entry can tell
  // which menu item opened it.
  EXPECT_EQ(Modulos().Chamadas().back().Argumentos, (QStringList{"10", "Movimento"}));
  Modulos().FecharPendentes();

  // Nothing found: the message names the code without its instalment.
  auto* k = new TVrAcessoModulo;
  k->VerificarModulos("VN-00000999/12-F01", "", 10, 10, nullptr);
  // k can still be read after the failed search, since deferred deletions wait for the flush at
  // the end of the test.
  EXPECT_TRUE(k->ModuloVinculado->actions().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA não foi encontrado nenhum documento relacionado a [VN-00000999/12] !!!"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
