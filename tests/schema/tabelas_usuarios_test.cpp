// The users of the older per-module password tables folded into `senhagr`.
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "support/teste.h"

namespace {

class SenhasAntigas : public TesteComBanco {
 protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_modulo = std::make_unique<TGenericoDb>();
    m_modulo->CriaUsuario();
  }
  void CriarSenhaCx() {
    Sql("create table senhacx (apelido varchar(40), nome varchar(50), tipousuario varchar(10), senha varchar(40), "
        "setor varchar(30), feriasinicio varchar(10), feriasfim varchar(10), biblia char(1), liberajuros char(1), "
        "agendaver char(1), semcatalogo char(1))",
        Nome());
  }
  bool Existe(const char* tabela) {
    return Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='%1' and "
                                "table_name='%2'")
                     .arg(Nome(), QLatin1String(tabela))) == QLatin1String("1");
  }
  QString Usuario(const char* apelido, const char* colunas) {
    return Valor(
        QStringLiteral("select concat_ws('|',%1) from senhagr where apelido='%2'")
            .arg(QLatin1String(colunas), QString::fromUtf8(apelido).replace(QLatin1Char('\''), QStringLiteral("''"))),
        Nome());
  }
  std::unique_ptr<TGenericoDb> m_modulo;
};

TEST_F(SenhasAntigas, UsuariosConvertidosEATabelaAntigaApagada) {
  Variaveis->NomeModulo = QStringLiteral("frente de caixa");
  m_modulo->CriaSenhaGr();  // senhagr before its first user
  CriarSenhaCx();
  Sql("insert into senhagr (apelido,nome,senha,setor) values ('JOAO','Joao Antigo','antiga','VENDAS')", Nome());
  Sql("insert into senhacx values "
      "('JOAO','Joao Novo','T','nova','','05/01/2024','','T','T','F','T'),"
      "('D''AVILA','Ana D''Avila','U','x1','CAIXA','','','F','T','T','F')",
      Nome());
  ASSERT_TRUE(Existe("usuario"));
  m_modulo->CriaSenhaGr();

  EXPECT_FALSE(Existe("senhacx"));
  EXPECT_FALSE(Existe("usuario"));
  EXPECT_EQ(Valor("select count(*) from senhagr", Nome()), QStringLiteral("2"));
  // An existing user keeps its row, name and password; an empty sector
  // leaves its sector alone.
  EXPECT_EQ(Usuario("JOAO", "nome,senha,setor,feriasinicio,isnull(feriasfim)"),
            QStringLiteral("Joao Antigo|antiga|VENDAS|2024-01-05|1"));
  EXPECT_EQ(Usuario("D'AVILA", "nome,tipousuario,senha,setor"), QStringLiteral("Ana D'Avila|U|x1|CAIXA"));
  // Rights come from the catalogue lines with the old flags; a right the
  // catalogue does not know is left out.
  EXPECT_EQ(Usuario("JOAO", "direitos"),
            QStringLiteral("[Todos]<Geral>(Biblia){biblia}[T]\r\n"
                           "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}[T]\r\n"
                           "[Todos]<Geral>(Agenda)|Ver!{agendaver}[F]\r\n"));
  EXPECT_TRUE(Usuario("D'AVILA", "direitos").contains(QLatin1String("{agendaver}[T]")));
  EXPECT_EQ(Valor("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
                      " where detalhe like '%senhacx Variavel semcatalogo%'",
                  Nome()),
            QStringLiteral("2"));
}

TEST_F(SenhasAntigas, TabelaAntigaFicaEnquantoHouverUsuarioNaoConvertido) {
  Variaveis->NomeModulo = QStringLiteral("FRENTE DE CAIXA");
  m_modulo->CriaSenhaGr();
  CriarSenhaCx();
  Sql("insert into senhacx (apelido,nome,senha) values ('MARIA','Maria','m1'),('PEDRO','Pedro','p1')", Nome());
  // The server refuses one of the users.
  Sql("create trigger recusa before insert on senhagr for each row "
      "begin if new.apelido='PEDRO' then signal sqlstate '45000'; end if; end",
      Nome());
  m_modulo->CriaSenhaGr();
  EXPECT_TRUE(Existe("senhacx"));
  EXPECT_EQ(Valor("select group_concat(apelido) from senhagr", Nome()), QStringLiteral("MARIA"));

  // Once the row can be converted the next start finishes the job without a
  // second row for the users already there.
  Sql("drop trigger recusa", Nome());
  m_modulo->CriaSenhaGr();
  EXPECT_FALSE(Existe("senhacx"));
  EXPECT_EQ(Valor("select group_concat(concat(apelido,':',senha) order by apelido) from senhagr", Nome()),
            QStringLiteral("MARIA:m1,PEDRO:p1"));
}

TEST_F(SenhasAntigas, SemTabelaDoModuloNadaMuda) {
  struct {
    const char* modulo;
    bool apagaTabela;
    bool apagaSessoes;
  } const casos[] = {
      {"RESTAURANTE", false, false},    // no old table for this module
      {"FRENTE DE CAIXA", true, true},  // an empty old table
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modulo);
    Variaveis->NomeModulo = QLatin1String(c.modulo);
    m_modulo->CriaUsuario();
    Sql("drop table if exists senhacx", Nome());
    CriarSenhaCx();
    m_modulo->CriaSenhaGr();
    EXPECT_EQ(!Existe("senhacx"), c.apagaTabela);
    EXPECT_EQ(!Existe("usuario"), c.apagaSessoes);
    EXPECT_EQ(Valor("select count(*) from senhagr", Nome()), QStringLiteral("0"));
  }
}

}  // namespace
