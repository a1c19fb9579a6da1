// The editable record set of the register screens: steps in order, refusals,
// text rules and checks, the save by record number with bound values and the
// new row's number from the connection.
#include "support/teste.h"

#include "shared/proceda.h"
#include "shared/registro_editavel.h"

namespace {

class RegistroEditavel : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Rede(QStringLiteral("create table produto (recno int auto_increment primary key, nome varchar(40), "
                        "preco double(16,4), dia date)"));
    Rede(QStringLiteral("insert into produto (nome,preco) values ('A',1),('B',2)"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(RegistroEditavel, PassosEmOrdemERecusas) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  QStringList passos;
  bool aceitar = false;
  r.AntesInserir = [&] { passos << "antes inserir"; return aceitar; };
  r.DepoisInserir = [&] { passos << "depois inserir"; };
  r.AntesEditar = [&] { passos << "antes editar"; return aceitar; };
  r.DepoisEditar = [&] { passos << "depois editar"; };
  r.AntesGravar = [&] { passos << "antes gravar"; return aceitar; };
  r.DepoisGravar = [&] { passos << "depois gravar"; };
  r.DepoisCancelar = [&] { passos << "depois cancelar"; };
  r.DepoisRolar = [&] { passos << "rolar"; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  EXPECT_EQ(r.Quantidade(), 2);

  // Refused steps leave the set browsing.
  EXPECT_FALSE(r.Inserir());
  EXPECT_FALSE(r.DefinirValor(QStringLiteral("nome"), QStringLiteral("X")));
  EXPECT_EQ(r.Estado(), TRegistroEditavel::TEstado::Navegacao);

  aceitar = true;
  ASSERT_TRUE(r.Editar());
  r.DefinirValor(QStringLiteral("NOME"), QStringLiteral("Z"));
  aceitar = false;
  EXPECT_FALSE(r.Gravar());
  EXPECT_TRUE(r.Editando());
  r.Cancelar();
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("A"));
  EXPECT_EQ(ValorRede(QStringLiteral("select nome from produto where recno=1")), QStringLiteral("A"));
  EXPECT_EQ(passos, (QStringList{"rolar", "antes inserir", "antes editar", "antes editar", "depois editar",
                                 "antes gravar", "depois cancelar"}));
}

TEST_F(RegistroEditavel, RegraDeTextoEVerificacao) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.RegraTexto[QStringLiteral("nome")] = [&](const QString& t) { r.DefinirValor(QStringLiteral("nome"), t.toUpper()); };
  r.Verificacao[QStringLiteral("preco")] = [&] { return r.Numero(QStringLiteral("preco")) >= 0; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  r.DefinirTexto(QStringLiteral("nome"), QStringLiteral("caixa"));
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("CAIXA"));
  EXPECT_TRUE(r.DefinirValor(QStringLiteral("preco"), 5.5));
  EXPECT_FALSE(r.DefinirValor(QStringLiteral("preco"), -1.0));
  EXPECT_DOUBLE_EQ(r.Numero(QStringLiteral("preco")), 5.5);
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(nome,'|',preco) from produto where recno=1")),
            QStringLiteral("CAIXA|5.5000"));
  EXPECT_EQ(ValorRede(QStringLiteral("select nome from produto where recno=2")), QStringLiteral("B"));
}

TEST_F(RegistroEditavel, TextoComAspasVaiComoValor) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  const QString nome = QStringLiteral("O'Brien \\ \"x\"; drop table produto");
  ASSERT_TRUE(r.Inserir());
  r.DefinirValor(QStringLiteral("nome"), nome);
  r.DefinirValor(QStringLiteral("dia"), QDate(2026, 3, 4));
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select nome from produto where dia='2026-03-04'")), nome);
  ASSERT_TRUE(r.IrPara(1));
  r.DefinirValor(QStringLiteral("nome"), nome);
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from produto where nome=") + TextoSql(nome)), QStringLiteral("2"));
}

TEST_F(RegistroEditavel, NovaLinhaTemONumeroDaConexao) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  qint64 noPasso = 0;
  r.DepoisGravar = [&] {
    // Another workstation inserts right after this one.
    Rede(QStringLiteral("insert into produto (nome) values ('outro')"));
    noPasso = r.Recno();
  };
  ASSERT_TRUE(r.Inserir());
  r.DefinirValor(QStringLiteral("nome"), QStringLiteral("meu"));
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(noPasso, 3);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("meu"));
  EXPECT_EQ(ValorRede(QStringLiteral("select max(recno) from produto")), QStringLiteral("4"));
}

TEST_F(RegistroEditavel, ExcluiPelaLinhaAtual) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  bool deixar = false;
  r.AntesExcluir = [&] { return deixar; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  r.Ultimo();
  EXPECT_FALSE(r.Excluir());
  deixar = true;
  ASSERT_TRUE(r.Excluir());
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(nome) from produto")), QStringLiteral("A"));
  EXPECT_EQ(r.Quantidade(), 1);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("A"));
}

}  // namespace
