// The customer register driven offscreen end to end: a new customer from
// another module, create, edit with its question, the rename cascade, the
// search, the filter, the 100-row cap, the delete refused while a sale names
// the customer, the second clone refused, the postcode; and its picture.
#include "support/teste.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QLineEdit>
#include <QTableWidget>

#include "parties/telas/cadastro_cliente.h"
#include "parties/tabelas_cliente.h"
#include "shared/proceda.h"

namespace {

class CadastroClienteTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDoCadastro();
    QStringList direitos{"aeiincluircliente", "aeiexcluircliente", "aeialterarcliente", "clientealterarcampos",
                         "aeiclientevercodigo", "movimentovendedorloginver"};
    direitos.sort();
    Proceda->ListaDireitos = direitos;
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->EstadoEmpresa.Text = "SP";
    Proceda->CidadePadrao.Text = "CAMPINAS";
    Proceda->GlobalPais.Text = "BRASIL";
    Proceda->MultiEmpresa.Text = "N";
    Tela = new TCadastroCliente;
  }
  void TearDown() override {
    if (CadastroCliente) delete CadastroCliente;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Digitar(const char* coluna, const QString& texto) {
    QLineEdit* e = Tela->Campo(QLatin1String(coluna));
    ASSERT_TRUE(e) << coluna;
    e->setText(texto);
    emit e->textEdited(texto);
  }
  void Novo(const QString& fantasia) {
    Tela->IncluirClick();
    Digitar("fantasia", fantasia);
    ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  }
  TCadastroCliente* Tela = nullptr;
};

TEST_F(CadastroClienteTela, NomeDesconhecidoAbreUmaLinhaNovaEDevolveONome) {
  Tela->EditarCliente("joao da silva", "LOJA2", "", "3322-1100");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Inserindo);
  EXPECT_EQ(Tela->Campo("fantasia")->text(), "JOAO DA SILVA");
  EXPECT_EQ(Tela->Campo("nome")->text(), "JOAO DA SILVA");
  EXPECT_EQ(Tela->Campo("tipocli")->text(), "BOM");
  EXPECT_EQ(Tela->Campo("contribuinte")->text(), "T");
  EXPECT_EQ(Tela->Campo("foneresidencial")->text(), "3322-1100");
  EXPECT_EQ(Tela->Campo("estado")->text(), "SP");
  EXPECT_EQ(Tela->Campo("cidade")->text(), "CAMPINAS");
  EXPECT_EQ(Tela->windowTitle(), "Inclusão de Clientes");
  EXPECT_TRUE(Tela->GravarClick());
  EXPECT_EQ(Proceda->NomeCliente.Text, "JOAO DA SILVA");
  EXPECT_EQ(V("select concat(empresa,'/',tipocli,'/',contribuinte) from cliente"), "LOJA2/BOM/T");
  // An existing name opens that one row.
  auto* outra = new TCadastroCliente;
  outra->EditarCliente("JOAO DA SILVA");
  EXPECT_EQ(outra->Linhas().size(), 1u);
  EXPECT_EQ(outra->windowTitle(), " Edição de Cliente Específico");
}

TEST_F(CadastroClienteTela, CriaEditaRenomeiaPesquisaEExclusaoRecusada) {
  Tela->EditarCliente();
  Novo("ANA");
  Novo("BETO");
  EXPECT_EQ(Tela->Status->text(), "Gravado");
  EXPECT_EQ(V("select count(*) from cliente"), "2");
  Sql("insert into recpag (cliente,tipo) values ('BETO','2'),('BETO','1')", Nome());
  // Editing asks first; "NAO" leaves the row as it was.
  Digitar("apelido", "X");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Navegando);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Realmente alterar este Arquivo ?"));
  Roteiro.Responder("SIM");
  Digitar("fantasia", "ROBERTO");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Editando);
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from recpag where cliente='ROBERTO'"), "2");
  EXPECT_EQ(V("select count(*) from recpag where cliente='BETO' and tipo='1'"), "1");
  // A table that cannot take the new name: nothing is written, and the user is told.
  Sql("create table vendedor (recno int auto_increment primary key, nome varchar(40))", Nome());
  Sql("insert into vendedor (nome) values ('V')", Nome());
  Roteiro.Responder("SIM");
  Digitar("fantasia", "RENATO");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível alterar o nome fantasia de [ROBERTO] para [RENATO], nada foi gravado"));
  EXPECT_EQ(V("select count(*) from cliente where fantasia='ROBERTO'"), "1");
  EXPECT_EQ(V("select count(*) from recpag where cliente='ROBERTO'"), "1");
  Sql("drop table vendedor", Nome());
  Tela->CancelarClick();
  // Search by name moves the list.
  Tela->PesquisarClick();
  Tela->EdCliente->setText("an");
  Tela->SigaPesquisarClick();
  EXPECT_EQ(Tela->Atual().Valor("fantasia"), "ANA");
  Tela->BcCpf->setText("111.444.777-35");
  Tela->SigaPesquisarClick();
  EXPECT_TRUE(Roteiro.Mostrou("não foi localizado nada parecido"));
  EXPECT_EQ(Tela->Atual().Valor("fantasia"), "ANA");
  // A sale names ANA: the delete is refused.
  Sql("insert into venda (cliente,numero,tipo) values ('ANA','000777','1')", Nome());
  Tela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Impossível excluir. Registro usado em movimentação de estoque [000777 !!!"));
  EXPECT_EQ(V("select count(*) from cliente where fantasia='ANA'"), "1");
  Sql("delete from venda", Nome());
  Tela->ExcluirClick();
  EXPECT_EQ(V("select count(*) from cliente where fantasia='ANA'"), "0");
}

TEST_F(CadastroClienteTela, ChecagensNaOrdemECpf) {
  Tela->EditarCliente();
  Tela->IncluirClick();
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("Razão Social do cliente não pode ficar em branco"));
  Digitar("fantasia", "CARLA");
  Digitar("cpf", "111.444.777-36");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Dígito Verificador do CPF Incorreto. Verifique !!!"));
  EXPECT_EQ(Tela->Pagina->tabText(Tela->Pagina->currentIndex()), "Dados Complementares");
  Digitar("cpf", "111.444.777-35");
  Digitar("preco", "0");
  EXPECT_TRUE(Tela->GravarClick());
  EXPECT_EQ(V("select concat(cpf,'/',ifnull(preco,'nulo')) from cliente"), "111.444.777-35/");
}

TEST_F(CadastroClienteTela, FiltroLimiteEClone) {
  for (int i = 0; i < 101; ++i)
    Sql(QString("insert into cliente (fantasia,nome) values ('C%1','X')").arg(i, 3, 10, QChar('0')), Nome());
  Tela->EditarCliente();
  EXPECT_EQ(Tela->DbgCliente->rowCount(), 100);
  EXPECT_EQ(Tela->windowTitle(), "101 Cliente(s) Mostrado apenas 100 - Use Filtro");
  Tela->FiltroOffClick();
  Tela->CampoFiltro("EdNomeCliente")->setText("C01");
  Tela->SigaFiltroClick();
  EXPECT_EQ(Tela->DbgCliente->rowCount(), 10);
  EXPECT_EQ(Tela->FiltroDescricao, "(Nome=C01)");
  EXPECT_TRUE(Tela->FiltroOn->isVisibleTo(Tela));
  Tela->CancelaFiltroClick();
  EXPECT_EQ(Tela->DbgCliente->rowCount(), 101);
  Roteiro.Responder("SIM");
  Tela->BtClienteClonarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Clone Gerado com Sucesso !!!"));
  EXPECT_EQ(Tela->Atual().Valor("fantasia"), "CLONE ALTERE AQUI O NOME FANTASIA");
  Tela->BtClienteClonarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Existe um Clone gerado pendente de alteração no nome Fantasia"));
  EXPECT_EQ(V("select count(*) from cliente where fantasia='CLONE ALTERE AQUI O NOME FANTASIA'"), "1");
  EXPECT_EQ(Tela->Atual().Valor("fantasia"), "CLONE ALTERE AQUI O NOME FANTASIA");
}

TEST_F(CadastroClienteTela, CepPreencheEnderecoEFoto) {
  Sql("insert into cep (cep,bairro,tipologradouro,logradouro,uf,cidade) values "
      "('13010-000','CENTRO','RUA','RUA DAS FLORES','SP','CAMPINAS')",
      Nome());
  Tela->EditarCliente();
  Tela->IncluirClick();
  Digitar("fantasia", "DORA");
  Tela->ClienteCEPSetText("13010-000");
  EXPECT_EQ(Tela->Campo("endereco")->text(), "RUA DAS FLORES");
  EXPECT_EQ(Tela->Campo("bairro")->text(), "CENTRO");
  EXPECT_EQ(V("select count(*) from bairro where bairro='CENTRO'"), "1");
  Tela->ClienteCEPSetText("99999-999");
  EXPECT_TRUE(Roteiro.Mostrou("não encontrei o CEP [99999-999]"));
  EXPECT_EQ(Tela->Campo("cep")->text(), "99999-999");
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(Qt::red);
  const QString arquivo = Pasta() + "/foto.Bmp";
  ASSERT_TRUE(img.save(arquivo, "BMP"));
  EXPECT_TRUE(Tela->CapturarFotoClick(arquivo));
  EXPECT_TRUE(V("select hex(left(foto,2)) from cliente where fantasia='DORA'") == "FFD8");
}

TEST_F(CadastroClienteTela, Retrato) {
  Sql("insert into cliente (fantasia,nome,apelido,atividade,cidade,uf) values "
      "('ANA','ANA SILVA','ANINHA','COMERCIO','CAMPINAS','SP'),('BETO','ROBERTO LIMA','BETO','SERVICOS','SAO PAULO','SP'),"
      "('CARLA','CARLA DIAS','CARLA','INDUSTRIA','SANTOS','SP')",
      Nome());
  Tela->EditarCliente();
  Tela->resize(900, 640);
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO");
  if (!destino.isEmpty()) Tela->grab().save(destino);
  EXPECT_EQ(Tela->DbgCliente->rowCount(), 3);
}

}  // namespace
