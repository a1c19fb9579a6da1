// The companies a user may see: the condition text, the lists and scratch
// table after a login, and the company choice that answers at once.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include "shell/acesso_empresa.h"
#include "usuarios_teste.h"

namespace {

TEST(FiltroEmpresas, TextoDaCondicao) {
  const struct {
    QStringList empresas;
    const char* filtro;
  } casos[] = {
      {{}, ""},
      {{"LOJA"}, "(Empresa='LOJA')"},
      {{"A", "B"}, "(Empresa='A' or Empresa='B')"},
      {{"MATRIZ", "FILIAL 1", "FILIAL 2"}, "(Empresa='MATRIZ' or Empresa='FILIAL 1' or Empresa='FILIAL 2')"},
      {{"D'OESTE"}, "(Empresa='D\\'OESTE')"},
  };
  for (const auto& c : casos) EXPECT_EQ(MontarFiltroEmpresas(c.empresas), QString::fromLatin1(c.filtro));
}

class Empresas : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    Db->CriaEmpresa();
    Db->CriaVisiEmp();
    Sql(QStringLiteral("delete from empresa"), Nome());
    Sql(QStringLiteral("insert into empresa (descricao) values ('MATRIZ'),('FILIAL')"), Nome());
    Sql(QStringLiteral("insert into visiemp (apelido,descricao) values ('ANA','MATRIZ'),('ANA','FECHADA')"), Nome());
  }
  QString Visiveis() {
    return Valor(QStringLiteral("select group_concat(descricao order by descricao) from empresav"),
                 Nome() + QStringLiteral("tmp"));
  }
};

TEST_F(Empresas, ListasDoUsuario) {
  Proceda->ApelidoUsuario.Text = QStringLiteral("BIA");  // no rows: every company
  Db->EmpresaAcesso();
  EXPECT_EQ(Proceda->EmpresaGrupo, QStringList({"FILIAL", "MATRIZ"}));
  EXPECT_EQ(Proceda->EmpresaVisivel, QStringList({"FILIAL", "MATRIZ"}));
  EXPECT_EQ(FiltroEmpresasVisiveis, QStringLiteral("(Empresa='FILIAL' or Empresa='MATRIZ')"));
  EXPECT_EQ(Visiveis(), QStringLiteral("FILIAL,MATRIZ"));

  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");  // her rows, even a company no longer there
  Db->EmpresaAcesso();
  QStringList visiveis = Proceda->EmpresaVisivel;
  visiveis.sort();
  EXPECT_EQ(visiveis, QStringList({"FECHADA", "MATRIZ"}));
  EXPECT_EQ(Visiveis(), QStringLiteral("FECHADA,MATRIZ"));

  // With one visible company the choice answers at once.
  Sql(QStringLiteral("delete from visiemp where descricao='FECHADA'"), Nome());
  Db->EmpresaAcesso();
  TFrmEscolherEmpresa::RoteiroExibir = [](TFrmEscolherEmpresa&) { ADD_FAILURE() << "shown"; };
  TFrmEscolherEmpresa escolha;
  QString escolhida;
  EXPECT_EQ(escolha.AtivarEmpresa(QString(), QStringLiteral("FILIAL"), escolhida), QStringLiteral("MATRIZ"));
  EXPECT_EQ(escolhida, QStringLiteral("MATRIZ"));
  TFrmEscolherEmpresa::RoteiroExibir = nullptr;
}

// Moving a document: the window only lets a company be chosen whose stock
// has every item of the document (Enter confirms, Esc leaves); it moves no
// stock itself.
TEST_F(Empresas, EscolhaDeEmpresaDoDocumento) {
  Db->CriaEstoque();
  Db->CriaVendaDet();
  Db->EmpresaAcesso();
  Sql(QStringLiteral("insert into estoque (empresa,codigo,saldo) values ('MATRIZ','A',5),('MATRIZ','B',5),"
                     "('FILIAL','A',5)"),
      Nome());
  Sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,tipo) values ('MATRIZ','VN1','A',1,'1'),"
                     "('MATRIZ','VN1','B',2,'1')"),
      Nome());
  struct Caso {
    QString empresaDeB;  // where product B is registered besides MATRIZ
    int tecla;
    QString escolhida;
    bool recusa;
  };
  const Caso casos[] = {
      {QString(), Qt::Key_Return, QString(), true},
      {QStringLiteral("FILIAL"), Qt::Key_Return, QStringLiteral("FILIAL"), false},
      {QStringLiteral("FILIAL"), Qt::Key_Escape, QString(), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    if (!c.empresaDeB.isEmpty())
      Sql(QStringLiteral("insert ignore into estoque (recno,empresa,codigo,saldo) values (99,'FILIAL','B',5)"), Nome());
    Roteiro.Limpar();
    TFrmEscolherEmpresa::RoteiroExibir = [&c](TFrmEscolherEmpresa& j) {
      QKeyEvent tecla(QEvent::KeyPress, c.tecla, Qt::NoModifier);
      QCoreApplication::sendEvent(&j, &tecla);
    };
    TFrmEscolherEmpresa escolha;
    QString escolhida;
    EXPECT_EQ(escolha.AtivarEmpresa(QStringLiteral("MATRIZ"), QStringLiteral("FILIAL"), escolhida,
                                    QStringLiteral("VENDA"), QStringLiteral("VN1")),
              c.escolhida);
    EXPECT_EQ(Roteiro.Mostrou(QStringLiteral("não foi encontrado o ítem [B] na empresa [FILIAL]")), c.recusa);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from estoque where saldo<>5"), Nome()), "0");
  }
  TFrmEscolherEmpresa::RoteiroExibir = nullptr;
}

}  // namespace
