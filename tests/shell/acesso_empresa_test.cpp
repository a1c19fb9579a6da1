// The companies a user may see: the condition text, the lists and scratch
// table after a login, and the company choice that answers at once.
#include <QComboBox>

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

}  // namespace
