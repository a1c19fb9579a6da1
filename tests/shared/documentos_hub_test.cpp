// The hub's shared lookups: the IBGE code of a city, the access key of an
// issued NF-e, the module position and the first-access notice.
#include "support/teste.h"

#include "shared/proceda.h"

namespace {

class DocumentosHub : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
  }
};

TEST_F(DocumentosHub, CodigoMunicipioProcuraSoNoEstadoEGuardaACidadeComoDigitada) {
  Sql("create table cidade (recno int auto_increment primary key, cidade varchar(30), cidadecodigo varchar(10))",
      Nome());
  Sql("insert into cidade (cidade,cidadecodigo) values ('SALVADOR','2927408'),('SALVADOR','4399999'),"
      "('D''ÁVILA \"X\"','2900001'),('SÃO PAULO','3550308')",
      Nome());
  const struct {
    const char *uf, *cidade, *antes, *codigo;
  } casos[] = {
      {"BA", "SALVADOR", "", "2927408"},
      {"RS", "SALVADOR", "", "4399999"},
      {"BA", "D'ÁVILA \"X\"", "", "2900001"},
      {"BA", "SÃO PAULO", "x", ""},  // another state's city: empty
      {"XX", "SALVADOR", "antes", "antes"},  // no such state: left as given
      {"ba", "SALVADOR", "antes", "antes"},
  };
  for (const auto& c : casos) {
    QString codigo = QString::fromUtf8(c.antes);
    Proceda->CodigoMunicipio(QString::fromLatin1(c.uf), QString::fromUtf8(c.cidade), codigo);
    EXPECT_EQ(codigo, QString::fromUtf8(c.codigo)) << c.uf << " " << c.cidade;
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  Sql("drop table cidade", Nome());
  QString codigo = QStringLiteral("x");
  Proceda->CodigoMunicipio("BA", "SALVADOR", codigo);
  EXPECT_TRUE(Roteiro.Mostrou("Erro ao gerar comando"));
}

TEST_F(DocumentosHub, ChaveDanfePeloNumeroOuPelaNota) {
  Sql("create table danfe (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
      "notafiscal varchar(10), danfe varchar(150), autorizacao varchar(30))",
      Nome());
  Sql("insert into danfe (empresa,numero,notafiscal,danfe,autorizacao) values "
      "('MATRIZ','VN-00000010/26','0000123','35260100000000000000550010000001231000001230','135260000000001'),"
      "('MATRIZ','NE-00000002/26','000456','35260100000000000000550010000004561000004560','abc1'),"
      "('FILIAL','VN-00000011/26','00789','29260100000000000000550010000007891000007890','2')",
      Nome());
  const struct {
    const char *empresa, *numero, *nota, *chave;
  } casos[] = {
      {"MATRIZ", "VN-00000010/26", "", "35260100000000000000550010000001231000001230(135260000000001)"},
      {"MATRIZ", "VN-00000099/26", "456", "35260100000000000000550010000004561000004560(ABC1)"},
      {"MATRIZ", "", "00123", "35260100000000000000550010000001231000001230(135260000000001)"},
      {"FILIAL", "", "789", "29260100000000000000550010000007891000007890(2)"},
      {"MATRIZ", "VN-00000011/26", "789", ""},  // another company's invoice
  };
  for (const auto& c : casos) {
    QString chave = QStringLiteral("velha");
    ChaveDanfe(c.empresa, c.numero, c.nota, chave);
    EXPECT_EQ(chave, QString::fromLatin1(c.chave)) << c.numero << " " << c.nota;
  }
}

TEST_F(DocumentosHub, IndiceModuloIgnoraCaixaDigitosEBarras) {
  ASSERT_GT(Proceda->CatalogoModulos.size(), 3);
  for (int i : {0, 3}) {
    const QString nome = Proceda->CatalogoModulos[i].first;
    EXPECT_EQ(Proceda->IndiceModulo(nome), i);
    EXPECT_EQ(Proceda->IndiceModulo(nome.left(2).toLower() + "2/0" + nome.mid(2).toLower() + "1"), i);
  }
  EXPECT_EQ(Proceda->IndiceModulo("NENHUM MODULO"), 23);
}

TEST_F(DocumentosHub, AvisoDoPrimeiroAcesso) {
  TFormProceda::AvisoSistema("Modulo", "Outro");
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  TFormProceda::AvisoSistema("Modulo", "Primeiro");
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  const MensagemMostrada& m = Roteiro.Mensagens()[0];
  EXPECT_TRUE(m.Texto.startsWith("  Bem Vindo ao Modulo da Varnel Software Company , este é seu primeiro acesso"));
  EXPECT_TRUE(m.Texto.endsWith("sobre aquilo que deseja saber explicações."));
  EXPECT_EQ(m.Titulo, "Atenção !!!");
  EXPECT_EQ(m.Tipo, "ERRO");
  EXPECT_EQ(m.Cor, CorMensagem::Amarelo);
}

}  // namespace
