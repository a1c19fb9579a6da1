// The phone and contact book: the typed search
// reopening the customers by prefix beyond the first 50 and only moving in
// the employees, the friends' rename rule, their deletion with its log
// event, and the window walked by keys.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include "crm/telas/agenda_telefones.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/teclado_teste.h"
#include "support/teste.h"

namespace {

class AgendaTelefones : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaCliente, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaContat,
                      &TGenericoDb::CriaRevenda, &TGenericoDb::CriaCliPot, &TGenericoDb::CriaFornec,
                      &TGenericoDb::CriaIndica, &TGenericoDb::CriaAmigos})
      (db.*cria)(nullptr);
    for (const char* t : {"cliente", "vendedor", "fornec", "amigos"}) Rede(QStringLiteral("delete from %1").arg(t));
    QStringList clientes;
    for (int i = 0; i < 60; ++i) clientes << QStringLiteral("('AAA%1','A','21%1')").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 55; ++i) clientes << QStringLiteral("('SILVA %1','S','22%1')").arg(i, 2, 10, QLatin1Char('0'));
    Rede("insert into cliente (fantasia,nome,fonecomercial) values " + clientes.join(","));
    Rede("insert into vendedor (nome,apelido) values ('ANA PAULA','ANA'),('BRUNO','BRU'),('SILVIO','SIL')");
    Rede("insert into amigos (nome,email) values ('CARLOS','c@x')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->TipoUsuario.Text = QStringLiteral("NORMAL");
    Proceda->ListaDireitos = {"aeialterarcliente", "aeialterarfornec", "aeivercliente",
                              "empresaver",        "fornecedorver",    "vendedoralterar"};
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(AgendaTelefones, PesquisaReabrePorPrefixoOuSoMove) {
  TAgenda a;
  a.Preparar();
  EXPECT_EQ(a.Tipo(), "cliente");
  EXPECT_EQ(a.Linhas().size(), 50u);
  a.Pesquisar("sil");
  EXPECT_EQ(a.Linhas().size(), 55u);
  for (const auto& l : a.Linhas()) EXPECT_TRUE(l.Valor("fantasia").startsWith("SILVA"));
  EXPECT_EQ(a.D[0]->text(), "2200");
  // A blank adds nothing.
  a.Pesquisar("sil ");
  EXPECT_EQ(a.Linhas().size(), 55u);
  a.AbrirTipo("vendedor");
  EXPECT_EQ(a.windowTitle(), "  Funcionários");
  EXPECT_EQ(a.Linhas().size(), 3u);
  a.Pesquisar("SIL");
  EXPECT_EQ(a.Linhas().size(), 3u);
  EXPECT_EQ(a.LinhaAtual(), 2);
  EXPECT_FALSE(a.D[2]->isVisibleTo(&a));
  // Friends only can be included and deleted.
  EXPECT_FALSE(a.BtIncluir->isVisibleTo(&a));
  a.AbrirTipo("amigo");
  EXPECT_TRUE(a.BtIncluir->isVisibleTo(&a));
}

TEST_F(AgendaTelefones, ParceirosIncluiRenomeiaEExclui) {
  TAgenda a;
  a.Preparar();
  Rede("update amigos set nascimento='1980-05-17'");
  a.AbrirTipo("amigo");
  ASSERT_EQ(a.Linhas().size(), 1u);
  // Every column by its lower-case name, a date as the book shows it, an
  // empty one empty, the record number kept.
  EXPECT_EQ(a.Linhas()[0].Valor("NASCIMENTO"), "17/05/1980");
  EXPECT_EQ(a.Linhas()[0].Valor("email"), "c@x");
  EXPECT_TRUE(a.Linhas()[0].Campos.contains("nascimento"));
  EXPECT_EQ(a.Linhas()[0].Recno, V("select recno from amigos").toLongLong());
  // A non-supervisor cannot rename a friend.
  a.DbgLista->item(0, 0)->setText("CARLOS S");
  EXPECT_TRUE(Roteiro.Mostrou("Só quem pode alterar o nome é o supervisor !!!"));
  EXPECT_EQ(a.DbgLista->item(0, 0)->text(), "CARLOS");
  a.SalvarClick();
  EXPECT_EQ(V("select nome from amigos"), "CARLOS");
  // A new friend with a name is stored.
  a.IncluirClick();
  a.DbgLista->item(1, 0)->setText("d'ana");
  a.D[5]->setText("d@x");
  a.SalvarClick();
  EXPECT_EQ(V("select concat(nome,'|',email) from amigos where email='d@x'"), "DANA|d@x");
  // A supervisor renames, only the row that still holds the old name.
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  a.AbrirTipo("amigo");
  a.DbgLista->setCurrentCell(0, 0);
  a.DbgLista->item(0, 0)->setText("CARLOS SOUZA");
  a.SalvarClick();
  EXPECT_EQ(V("select group_concat(nome order by nome) from amigos"), "CARLOS SOUZA,DANA");
  // Deleting asks; only "SIM" deletes, with its log event.
  a.AbrirTipo("amigo");
  Roteiro.Responder("NAO");
  a.ExcluirClick();
  EXPECT_EQ(V("select count(*) from amigos"), "2");
  Roteiro.Responder("SIM");
  a.ExcluirClick();
  EXPECT_EQ(V("select count(*) from amigos"), "1");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Excluir [CARLOS SOUZA] ?"));
}

TEST_F(AgendaTelefones, PeloTeclado) {
  TAgenda a;
  a.Preparar();
  Ativar(&a);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() >= 1024) { EXPECT_TRUE(tela.contains(a.frameGeometry())) << a.frameGeometry().y(); }
  a.NomePesquisa->setFocus();
  Digitar("sil");
  EXPECT_EQ(a.Linhas().size(), 55u);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(NomeFocado(), "DbgLista");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(NomeFocado(), "NomePesquisa");
  // Screenshots for the documentation, when asked (the folder in VARNEL_CAPTURAS).
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS") && tela.width() == 1366)
    a.grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/agenda-telefones.png");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(a.isVisible());
}

}  // namespace
