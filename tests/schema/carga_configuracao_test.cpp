// The terminal and company configuration loaders: derived settings from the
// stored rows, the single-company rule and this machine's scratch grid table.
#include "support/teste.h"

#include <QRegularExpression>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/dinheiro_venda.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

class TesteCarga : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_modulo = std::make_unique<TGenericoDb>();
    const QString local = Proceda->VarnelLocal.Database, rede = Proceda->VarnelRede.Database;
    // The configuration tables, with the columns these tests store.
    Sql("create table if not exists configgrl (recno int auto_increment primary key, PortaFiscal varchar(5), "
        "temporeplicacao varchar(5), NumeroCaixa varchar(3), EmpresaLocal varchar(15), configuracaolocal text, "
        "ImpressoraFiscal varchar(40), BalancaBaudrate varchar(20), otm varchar(5), kelvarlogin varchar(20))",
        local);
    Sql("insert into configgrl (PortaFiscal) values ('')", local);
    Sql("create table if not exists configgeral (recno int auto_increment primary key, Decimais varchar(2), "
        "DescontoMaximo varchar(10), NotaFiscalQtdeItens varchar(5), NomePrecoRevenda varchar(20), "
        "Empresa varchar(60), EnderecoEmpresa1 varchar(60), EnderecoEmpresa2 varchar(60), configuracao text)",
        rede);
    Sql("insert into configgeral (Decimais) values ('')", rede);
    Sql("create table if not exists configmelvora (recno int auto_increment primary key, "
        "MelvoraQtdeMaximaItens varchar(10))",
        rede);
    Sql("insert into configmelvora (MelvoraQtdeMaximaItens) values ('')", rede);
    m_modulo->CriaEmpresa();
    m_modulo->CriaIpSincronia();
  }
  void TearDown() override {
    m_modulo.reset();
    TesteComBanco::TearDown();
  }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }
  void Rede(const QString& sql) { Sql(sql, Proceda->VarnelRede.Database); }

  std::unique_ptr<TGenericoDb> m_modulo;
};

TEST_F(TesteCarga, ValoresDerivadosDasLinhasGuardadas) {
  Local("insert into ipsincronia (ipdatabase,ipservidor,login,senha) values ('remota','10.0.0.9','rep','x')");
  const struct {
    const char *porta, *tempo, *decimais;
    double descontoUsuario;
    const char *descontoEmpresa, *itens, *melvora, *baud;
    const char *nomePorta;
    int intervalo;
    const char *decimaisHub, *mascara;
    double desconto;
    int itensNota, melvoraMaximo, baudrate;
  } casos[] = {
      {"-1", "", "2", 0, "10", "0", "50", "3 - cbr9600", "Emul", 60000, "2", "#,##0.00", 10, 1, 100000, 3},
      {"2", "30", "3", 15, "10", "", "250000", "", "COM2", 30000, "3", "#,##0.000", 15, 1, 250000, 0},
      // One decimal: the mask stays as the previous load left it.
      {"", "0", "1", 0, "", "7", "", "5", "COM", 60000, "1", "#,##0.000", 0, 7, 100000, 5},
      // No decimals stored: the hub keeps its number, the mask has none.
      {"11", "-4", "", 0, "2,5", "12", "100001", "", "COM11", 60000, "1", "#,##0", 2.5, 12, 100001, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nomePorta);
    Local(QString("update configgrl set PortaFiscal='%1',temporeplicacao='%2',BalancaBaudrate='%3'")
              .arg(c.porta, c.tempo, c.baud));
    Rede(QString("update configgeral set Decimais='%1',DescontoMaximo='%2',NotaFiscalQtdeItens='%3'")
             .arg(c.decimais, c.descontoEmpresa, c.itens));
    Rede(QString("update configmelvora set MelvoraQtdeMaximaItens='%1'").arg(c.melvora));
    DescontoPercentualUsuario = c.descontoUsuario;
    m_modulo->SetConfiguracaoGlobal();
    EXPECT_EQ(PortaFiscalNome, c.nomePorta);
    EXPECT_EQ(Proceda->TempoReplicacao.interval(), c.intervalo);
    EXPECT_EQ(Proceda->Decimais.Text, c.decimaisHub);
    EXPECT_EQ(Proceda->DisplayFinanceiro.Text, c.mascara);
    EXPECT_DOUBLE_EQ(DescontoMaximo, c.desconto);
    EXPECT_EQ(NotaFiscalQtdeItens, c.itensNota);
    EXPECT_EQ(MelvoraQtdeMaximaItens, c.melvoraMaximo);
    EXPECT_EQ(BalancaBaudrate, c.baudrate);
  }
  DescontoPercentualUsuario = 0;
  // A replicating terminal: its remote server, and it works as a single machine.
  EXPECT_EQ(ReplicacaoAtiva, "1");
  EXPECT_TRUE(Proceda->ReplicacaoLigada);
  EXPECT_EQ(Variaveis->ReplicacaoHostName, "10.0.0.9");
  EXPECT_EQ(Proceda->TipoMicro.Text, "UNICO");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// The loaders fill typed settings read through one accessor, and the login's
// user is a session value; the older names are the same values.
TEST_F(TesteCarga, AjustesEUsuarioSaoValoresTipados) {
  Local("update configgrl set PortaFiscal='3'");
  Rede("update configgeral set DescontoMaximo='10'");
  Proceda->ApelidoUsuario.Text = "ANA";
  Proceda->EmpresaPadrao.Text = "LOJA";
  Proceda->ListaDireitos = QStringList{"caixa"};
  m_modulo->SetConfiguracaoGlobal();
  const TConfiguracao& c = Configuracao();
  EXPECT_EQ(c.Terminal.PortaFiscalNome, "COM3");
  EXPECT_EQ(&c.Terminal.PortaFiscalNome, &PortaFiscalNome);
  EXPECT_DOUBLE_EQ(c.Empresa.DescontoMaximo, 10);
  EXPECT_EQ(&c.Empresa.DescontoMaximo, &DescontoMaximo);
  EXPECT_EQ(Sessao().ApelidoUsuario, "ANA");
  EXPECT_EQ(Sessao().EmpresaPadrao, "LOJA");
  EXPECT_TRUE(Sessao().TemDireito("caixa"));
  EXPECT_TRUE(Proceda->TemDireito("caixa"));
  // The user's own limit wins over the company's.
  Sessao().DescontoPercentualUsuario = 12;
  EXPECT_DOUBLE_EQ(DescontoPercentualUsuario, 12);
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_DOUBLE_EQ(c.Empresa.DescontoMaximo, 12);
  Sessao().DescontoPercentualUsuario = 0;
}

TEST_F(TesteCarga, OpcoesRotulosEFixos) {
  Local("update configgrl set configuracaolocal='Gaveta {ExisteGaveta} [T]\\nTablet {caixatablet} [F]\\n"
        "Mensageiro {quorelativo} [F]', otm='#', kelvarlogin=''");
  Rede("update configgeral set configuracao='{ConverterDolar} [T]\\n{desativarservicoopcional} [T]\\n"
       "{confirmaexclusao} [F]\\n{melvebaixafichatecnica} [T]', Empresa='Loja Matriz', EnderecoEmpresa1='Mensagem', EnderecoEmpresa2='Dados'");
  Rede("insert into empresa (descricao,empresanomecompleto,vendamensagem,vendadados) values "
       "('FILIAL','Filial Completa','','Dados da Filial')");
  Proceda->EmpresaPadrao.Text = "FILIAL";
  Proceda->VersaoEspecial.Text = "";
  m_modulo->SetConfiguracaoGlobal();

  EXPECT_EQ(Proceda->ListaConfigLocal, QStringList({"existegaveta"}));
  EXPECT_TRUE(ExisteGaveta);
  EXPECT_FALSE(Proceda->QuorelAtivo);
  EXPECT_TRUE(ConverterDolar);
  EXPECT_FALSE(ServicoOpcionalAtivo);
  EXPECT_FALSE(ConfirmaExclusao);
  // The raw-material write-off under the key the configuration window writes.
  EXPECT_TRUE(MelvoraBaixaFichaTecnica);
  EXPECT_TRUE(SemConferenciaGrandeTotal);
  EXPECT_EQ(Proceda->FuncionarioVirtual.Text, "KELVAR");
  EXPECT_EQ(NomePrecoRevenda, "R$ Revenda");
  EXPECT_EQ(NomePrecoPromocaoRevenda, "R$ Prom Revenda");
  // The hub's price choice reads the same names.
  EXPECT_EQ(ConfigDinheiro().NomesPreco[2], "R$ Revenda");
  EXPECT_EQ(NomePreco(4), "R$ Prom Revenda");
  EXPECT_EQ(TituloGrade1, "Descrição 1 - configure");
  EXPECT_EQ(NomeNif, "NIF");
  // The default company's own name and data line; its blank message keeps
  // the configured one.
  EXPECT_EQ(Proceda->NomeEmpresa.Text, "Filial Completa");
  EXPECT_EQ(Proceda->EnderecoEmpresa1.Text, "Dados da Filial");
  EXPECT_EQ(Proceda->EnderecoEmpresa2.Text, "Mensagem");
  EXPECT_EQ(TiposSaidaEstoque, "01568AUPL");
  EXPECT_EQ(TabelasCarga.front(), ' ');
  EXPECT_EQ(Proceda->CampoSenhaLiberacao.Text, "Supervisor");
  // No fiscal printer outside the PAF edition.
  EXPECT_EQ(ConexaoFormaPagamento, &Proceda->VarnelRede);
  EXPECT_EQ(Proceda->TabelasSemReplicacao, TFormProceda::ListaTabelasSemReplicacao(false));
  EXPECT_EQ(ReplicacaoAtiva, "0");
  EXPECT_EQ(ChaveEadPublica.size(), 256);
  EXPECT_EQ(ChaveEadPrivada.size(), 256);
  EXPECT_TRUE(QRegularExpression("^[A-Z]{3}[0-9]{7}$").match(LaudoPaf).hasMatch());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// The extra customer fields' labels a new installation is seeded with name
// no field (the customer account hides those fields); a label the shop gave
// is kept.
TEST_F(TesteCarga, RotulosExtrasSemeadosNaoNomeiamCampo) {
  m_modulo->CriaConfigIntegrax(nullptr);
  for (const auto& [guardado1, guardado2, lido1, lido2] :
       {std::tuple{"Extra1 Configure", "Extra2 Configure", "", ""}, std::tuple{"Convênio", "Extra2 Configure", "Convênio", ""},
        std::tuple{"Extra1 Configure ", "Matrícula", "", "Matrícula"}}) {
    SCOPED_TRACE(guardado1);
    Rede(QStringLiteral("update configintegrax set ClienteExtra1='%1',ClienteExtra2='%2'").arg(guardado1, guardado2));
    m_modulo->SetConfiguracaoGlobal();
    EXPECT_EQ(ClienteExtra1, QString::fromUtf8(lido1));
    EXPECT_EQ(ClienteExtra2, QString::fromUtf8(lido2));
  }
  ClienteExtra1.clear();
  ClienteExtra2.clear();
}

TEST_F(TesteCarga, EmpresaLocalSoValeComVariasEmpresas) {
  Local("update configgrl set EmpresaLocal='LOJA2'");
  Proceda->EmpresaPadrao.Text = "MATRIZ";
  Proceda->MultiEmpresa.Text = "S";
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_EQ(Proceda->EmpresaPadrao.Text, "LOJA2");

  // A single company: the terminal's leftover choice is blanked in its own
  // row and the default company stays.
  Proceda->EmpresaPadrao.Text = "MATRIZ";
  Proceda->MultiEmpresa.Text = "N";
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_EQ(Proceda->EmpresaPadrao.Text, "MATRIZ");
  EXPECT_EQ(Valor("select concat('[',empresalocal,']') from configgrl", Proceda->VarnelLocal.Database), "[]");
}

TEST_F(TesteCarga, TabelaDeGradeDaMaquinaRefeitaQuandoVazia) {
  m_modulo->CriaGradeMovimento();
  Local("update configgrl set NumeroCaixa='A1'");
  const QString tmp = Proceda->TmpRede.Database;
  const auto colunas = [&] {
    return Valor("select count(*) from information_schema.columns where table_schema='" + tmp +
                 "' and table_name='grademovimentoa1'");
  };
  const QString doModelo = Valor("select count(*) from information_schema.columns where table_schema='" +
                                 Proceda->VarnelRede.Database + "' and table_name='grademovimento'");
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_EQ(colunas(), doModelo);
  EXPECT_EQ(Valor("select count(*) from information_schema.statistics where table_schema='" + tmp +
                  "' and table_name='grademovimentoa1' and index_name='id_venid_gra'"),
            "2");
  EXPECT_EQ(Valor("select group_concat(column_name) from information_schema.statistics where table_schema='" + tmp +
                  "' and table_name='grademovimentoa1' and index_name='PRIMARY'"),
            "recno");

  // A table with rows is kept as it is, an empty one is made again.
  Sql("alter table grademovimentoa1 add antiga int", tmp);
  Sql("insert into grademovimentoa1 (antiga) values (1)", tmp);
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_EQ(Valor("select count(*) from grademovimentoa1", tmp), "1");
  Sql("delete from grademovimentoa1", tmp);
  m_modulo->SetConfiguracaoGlobal();
  EXPECT_EQ(colunas(), doModelo);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
