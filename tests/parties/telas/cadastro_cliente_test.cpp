// The customer register driven offscreen end to end: a new customer from
// another module, create, edit with its question, the rename cascade, the
// search, the filter, the 100-row cap, the delete refused while a sale names
// the customer, the second clone refused, the postcode (the window out of
// sight meanwhile); the toolbar's pictures; the field aids (pick lists,
// caption editors, F3, Enter through the pages, the protected fields, the
// change log, the suggested code, the clipboard picture), the contacts and
// the module pages; and its picture.
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "parties/tabelas_cliente.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/cadastro_cliente.h"
#include "parties/telas/editor_tabela.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

class CadastroClienteTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDoCadastro();
    // The schema module stays up: the register's tables, the event log and
    // the next customer code come from it.
    Db = std::make_unique<TGenericoDb>();
    Db->CriaContat();
    Db->CriaEstado();
    Db->CriaCivil();
    Db->CriaVendedor();
    Db->CriaLocFormaPag(Db.get());
    ExecutaSqlSemReplicacao(QStringLiteral("delete from vendedor"));
    QStringList direitos{"aeiincluircliente", "aeiexcluircliente", "aeialterarcliente", "clientealterarcampos",
                         "aeiclientevercodigo", "movimentovendedorloginver", "civilver"};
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
    Vizinhos().PesquisaCombo = nullptr;
    Vizinhos().PesquisaF3 = nullptr;
    TEditorTabela::RoteiroExibir = nullptr;
    if (Variaveis) Variaveis->NomeModulo = QStringLiteral("ESTOQUE");
    Db.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The event log's details of an operation this month.
  QString Log(const QString& operacao) {
    return V("select group_concat(detalhe separator '|') from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
             " where operacao='" + operacao + "'");
  }
  void Digitar(const char* coluna, const QString& texto, TCadastroCliente* janela = nullptr) {
    QLineEdit* e = (janela ? janela : Tela)->Campo(QLatin1String(coluna));
    ASSERT_TRUE(e) << coluna;
    e->setText(texto);
    emit e->textEdited(texto);
  }
  void Novo(const QString& fantasia) {
    Tela->IncluirClick();
    Digitar("fantasia", fantasia);
    ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  }
  std::unique_ptr<TGenericoDb> Db;
  TCadastroCliente* Tela = nullptr;
};

TEST_F(CadastroClienteTela, NomeDesconhecidoAbreUmaLinhaNovaEDevolveONome) {
  Tela->EditarCliente("joao da silva", "LOJA2", "", "3322-1100");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Inserindo);
  EXPECT_EQ(Tela->Campo("fantasia")->text(), "JOAO DA SILVA");
  EXPECT_EQ(Tela->Campo("nome")->text(), "JOAO DA SILVA");
  EXPECT_EQ(Tela->Campo("tipocli")->text(), "BOM");
  EXPECT_EQ(Tela->TextoCampo("contribuinte"), "T");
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
  EXPECT_EQ(Tela->windowTitle(), "1 Cliente(s)");
  Novo("BETO");
  EXPECT_EQ(Tela->Status->text(), "Gravado");
  EXPECT_EQ(V("select count(*) from cliente"), "2");
  // The title counts each customer saved new into the list.
  EXPECT_EQ(Tela->windowTitle(), "2 Cliente(s)");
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
  Sql("create table clidesc (recno int auto_increment primary key, nome varchar(40))", Nome());
  Sql("insert into clidesc (nome) values ('V')", Nome());
  Roteiro.Responder("SIM");
  Digitar("fantasia", "RENATO");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível alterar o nome fantasia de [ROBERTO] para [RENATO], nada foi gravado"));
  EXPECT_EQ(V("select count(*) from cliente where fantasia='ROBERTO'"), "1");
  EXPECT_EQ(V("select count(*) from recpag where cliente='ROBERTO'"), "1");
  Sql("drop table clidesc", Nome());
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
  EXPECT_EQ(Tela->windowTitle(), "1 Cliente(s)");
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
  qobject_cast<QComboBox*>(Tela->Controle("preco"))->setCurrentIndex(0);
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

  // While a postcode is looked up and answered the window is out of sight;
  // then it is back in its place. (Every later message is answered "NAO".)
  const QPoint lugar = Tela->pos();
  auto topo = std::make_shared<int>(0);
  TCadastroCliente* tela = Tela;
  DefinirRoteiroMensagens([topo, tela](const MensagemMostrada& m) {
    if (!m.Texto.contains(QStringLiteral("não encontrei o CEP"))) return QStringLiteral("SIM");  // edit the row
    *topo = tela->pos().y();
    return QStringLiteral("NAO");
  });
  Tela->ClienteCEPSetText("99999-998");
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
  EXPECT_EQ(*topo, 50000);
  EXPECT_EQ(Tela->pos(), lugar);
}

// The toolbar takes the shared toolbar pictures; the one under the mouse
// shows its highlighted picture and every other its normal one.
TEST_F(CadastroClienteTela, FigurasDaBarraSobOMouse) {
  const auto antes = Vizinhos().BotoesGeral;
  auto pedidas = std::make_shared<QStringList>();
  Vizinhos().BotoesGeral = [pedidas](const QString& nome) {
    *pedidas << nome;
    QPixmap f(20, 20);
    f.fill(nome.endsWith('1') ? Qt::green : Qt::red);
    return f;
  };
  delete Tela;
  Tela = new TCadastroCliente;
  for (const char* nome : {"Im32Incluir0", "Im32Gravar0", "Im32Cancelar0", "Im32Excluir0", "Im32Busca0",
                           "Im32FiltroOff0", "Im32FiltroOn0", "Im32Clonar0", "Im32Refresh0", "ImAtividade0",
                           "Im32sair0"})
    EXPECT_TRUE(pedidas->contains(nome)) << nome;
  const auto cor = [](QToolButton* b) { return b->icon().pixmap(QSize(20, 20)).toImage().pixelColor(10, 10); };
  QEvent entra(QEvent::Enter), sai(QEvent::Leave);
  QApplication::sendEvent(Tela->BtGravar, &entra);
  EXPECT_EQ(cor(Tela->BtGravar), QColor(Qt::green));
  QApplication::sendEvent(Tela->BtSaida, &entra);
  EXPECT_EQ(cor(Tela->BtGravar), QColor(Qt::red));
  EXPECT_EQ(cor(Tela->BtSaida), QColor(Qt::green));
  QApplication::sendEvent(Tela->BtSaida, &sai);
  EXPECT_EQ(cor(Tela->BtSaida), QColor(Qt::red));
  Vizinhos().BotoesGeral = antes;
}

TEST_F(CadastroClienteTela, ListasDosCamposEditoresDosRotulosEF3) {
  Sql("insert into cliente (fantasia,nome) values ('ANA','ANA SILVA')", Nome());
  std::vector<ArgumentosPesquisaCombo> listas;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { listas.push_back(a); };
  Tela->EditarCliente();
  // Entering a field drops the values of its table under it; the choice
  // moves on to the next field.
  ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->Campo("tipocli")));
  ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->Campo("vendedor")));
  ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->Campo("uf")));
  EXPECT_FALSE(Tela->Ajudas->AbrirLista(Tela->Campo("numero")));
  ASSERT_EQ(listas.size(), 3u);
  EXPECT_EQ(listas[0].Tabela + "." + listas[0].Coluna, "tipocli.tipo");
  EXPECT_EQ(listas[0].ProximoControle, Tela->Campo("vendedor"));
  EXPECT_TRUE(listas[1].Condicao.contains("union select distinct fantasia from revenda"));
  EXPECT_EQ(listas[1].ProximoControle, Tela->Campo("foneresidencial"));
  EXPECT_EQ(listas[2].Tabela + "." + listas[2].Coluna, "estado.codigo");
  EXPECT_EQ(listas[2].Altura, 5 * Tela->Campo("uf")->height());
  // What the list writes edits the browsed row after the question; the
  // state's name follows its code.
  Roteiro.Responder("SIM");
  qobject_cast<QLineEdit*>(listas[2].ControleDestino)->setText("RJ");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Editando);
  EXPECT_TRUE(Tela->CampoDigitado("uf"));
  EXPECT_EQ(Tela->TextoCampo("estado"), "RIO DE JANEIRO");

  // A caption opens its table's editor: a value added there is chosen.
  int editores = 0;
  TEditorTabela::RoteiroExibir = [&](TEditorTabela& e) {
    ++editores;
    e.IncluirClick();
    e.DefinirCelula(e.Linhas() - 1, "descricao", "UNIAO ESTAVEL");
    e.EscolherClick();
  };
  EXPECT_EQ(Tela->Rotulo("civil")->toolTip(), "Click aqui para Editar a Tabela de Estado Civil");
  Tela->Ajudas->ClicarRotulo(Tela->Rotulo("civil"));
  EXPECT_EQ(editores, 1);
  EXPECT_EQ(V("select count(*) from civil where descricao='UNIAO ESTAVEL'"), "1");
  EXPECT_EQ(Tela->TextoCampo("civil"), "UNIAO ESTAVEL");
  // Without the table's right nothing opens.
  Tela->Ajudas->ClicarRotulo(Tela->Rotulo("logradouro"));
  EXPECT_EQ(editores, 1);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"));
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(uf,'/',estado,'/',civil) from cliente"), "RJ/RIO DE JANEIRO/UNIAO ESTAVEL");

  // F3 on the grid's activity column: the search window's choice.
  ArgumentosPesquisaF3 f3;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    f3 = a;
    qobject_cast<QLineEdit*>(a.ControleDestino)->setText("comercio");
  };
  Tela->DbgCliente->setCurrentCell(0, 4);
  Roteiro.Responder("SIM");
  EXPECT_TRUE(Tela->Tecla(Tela->DbgCliente, Qt::Key_F3));
  EXPECT_EQ(f3.Tabela + "/" + f3.Titulo, "atividad/Tabela de Atividade");
  EXPECT_EQ(Tela->TextoCampo("atividade"), "COMERCIO");
}

// The dentist's register opens from its field by F3, as from its caption,
// and only with the right to see it.
TEST_F(CadastroClienteTela, F3NoDentistaAbreOsDentistas) {
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList&) {
    chamadas << entrada;
    return true;
  };
  Tela->EditarCliente();
  QWidget* dentista = Tela->Controle("dentista");
  ASSERT_TRUE(dentista);
  const auto f3 = [&] {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(dentista->focusProxy() ? dentista->focusProxy() : dentista, &tecla);
  };
  f3();
  EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join(",").toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você não tem direito a ver a tabela de dentista !!!"));
  QStringList direitos = Proceda->ListaDireitos;
  direitos << "dentistaver";
  direitos.sort();
  Proceda->ListaDireitos = direitos;
  f3();
  EXPECT_EQ(chamadas, QStringList{"TTabelaDentista.EditarDentista"});
  // F3 elsewhere on the page opens nothing.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(Tela->Campo("carteiraplano"), &tecla);
  EXPECT_EQ(chamadas.size(), 1);
  Vizinhos().ChamarModulo = nullptr;
}

// The register ended while the dentists' window it opened is still its own:
// its base's end deletes that window, and the list's refill on the dentists'
// window's end reaches nothing of the half-ended register.
TEST_F(CadastroClienteTela, FechadoComOsDentistasAbertos) {
  QPointer<QWidget> dentistas;
  Vizinhos().ChamarModulo = [&](const QString&, const QStringList&) {
    dentistas = new QWidget(Tela->window(), Qt::Window);
    dentistas->setObjectName(QStringLiteral("TTabelaDentista"));
    return true;
  };
  QStringList direitos = Proceda->ListaDireitos;
  direitos << "dentistaver";
  direitos.sort();
  Proceda->ListaDireitos = direitos;
  Tela->EditarCliente();
  QWidget* dentista = Tela->Controle("dentista");
  ASSERT_TRUE(dentista);
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(dentista->focusProxy() ? dentista->focusProxy() : dentista, &tecla);
  Vizinhos().ChamarModulo = nullptr;
  ASSERT_TRUE(dentistas);
  ASSERT_EQ(Tela->window(), Tela);
  Roteiro.Limpar();
  delete Tela;
  Tela = nullptr;
  EXPECT_TRUE(dentistas.isNull());
  EXPECT_EQ(CadastroCliente, nullptr);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(CadastroClienteTela, EnterEntreCamposCamposProtegidosERegistroDasAlteracoes) {
  Tela->EditarCliente();
  Novo("ANA");
  // Without the right, fantasia and credit limit of a stored customer
  // refuse every key.
  Proceda->ListaDireitos.removeAll("clientealterarcampos");
  Roteiro.Responder("SIM");
  Digitar("fantasia", "ANAX");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você não direito de Alterar este campo !!!"));
  EXPECT_EQ(Tela->Campo("fantasia")->text(), "ANA");
  Digitar("limitecredito", "9");
  EXPECT_EQ(Tela->Campo("limitecredito")->text(), "");
  Digitar("apelido", "ze");
  EXPECT_TRUE(Tela->Tecla(Tela->Campo("multa"), 0, "."));
  EXPECT_EQ(Tela->Campo("multa")->text(), ",");
  Digitar("multa", "2,5");
  // Enter goes the way of the pages, and past the employer's postcode saves.
  Tela->Tecla(Tela->Campo("zona"), Qt::Key_Return);
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgEndereco);
  Tela->Tecla(Tela->Campo("fonecobranca"), Qt::Key_Return);
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgCondicoes);
  Tela->Tecla(Tela->Campo("tabelapreco"), Qt::Key_Return);
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgAnalise);
  Tela->Tecla(Tela->Campo("cepcomercial"), Qt::Key_Return);
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Navegando);
  EXPECT_EQ(Tela->Status->text(), "Gravado");
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgComplementar);
  EXPECT_EQ(V("select concat(fantasia,'/',apelido,'/',multa) from cliente"), "ANA/ZE/2.50");
  // Each changed field is a line of the event.
  const QString log = Log("Alteração Arquivo");
  EXPECT_TRUE(log.contains("Campo [apelido] () ==>  (ZE)")) << log.toStdString();
  EXPECT_TRUE(log.contains("Campo [multa] () ==>  (2,5)")) << log.toStdString();
  EXPECT_FALSE(log.contains("Campo [fantasia]")) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Alteração Cliente (Registro=%1)").arg(Tela->Atual().Recno)));
  // In the grid Enter walks the columns; past the last it opens the page.
  Tela->Pagina->setCurrentWidget(Tela->PgInternet);
  Tela->DbgCliente->setCurrentCell(0, 3);
  Tela->Tecla(Tela->DbgCliente, Qt::Key_Return);
  EXPECT_EQ(Tela->DbgCliente->currentColumn(), 4);
  Tela->Tecla(Tela->DbgCliente, Qt::Key_Return);
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgComplementar);
}

// Two stations on one customer, each window holding the row as it read it:
// a save writes the fields its window changed, so the other station's field
// stays; a field both changed is told to the second, nothing written, and
// its next save keeps what it typed.
TEST_F(CadastroClienteTela, DuasEstacoesGravamOMesmoClienteSemDesfazerAOutra) {
  Tela->EditarCliente();
  Novo("ANA");
  auto* outra = new TCadastroCliente;
  outra->EditarCliente("ANA");
  Roteiro.Responder("SIM");
  Digitar("foneresidencial", "3322-1100");
  Roteiro.Responder("SIM");
  Digitar("fax", "3322-9900", outra);
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(outra->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(foneresidencial,'/',fax) from cliente"), "3322-1100/3322-9900");
  EXPECT_EQ(outra->Status->text(), "Gravado");
  // Both change the fax; the window that read it before the other's save
  // is told which field and what is stored now.
  Roteiro.Responder("SIM");
  Digitar("fax", "1111-0000", outra);
  ASSERT_TRUE(outra->GravarClick()) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  Digitar("fax", "2222-0000");
  Digitar("apelido", "ANINHA");
  Roteiro.Limpar();
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o registro foi alterado em outra estação enquanto você o editava: fax [1111-0000]"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(foneresidencial,'/',fax,'/',coalesce(apelido,'')) from cliente"), "3322-1100/1111-0000/");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroCliente::Estado::Editando);
  EXPECT_EQ(Tela->Campo("fax")->text(), "2222-0000");
  // Saved again, deliberately: what was typed is written.
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(foneresidencial,'/',fax,'/',apelido) from cliente"), "3322-1100/2222-0000/ANINHA");
  delete outra;
}

TEST_F(CadastroClienteTela, CodigoSugeridoRegrasDosCamposEFotoColada) {
  Sql("insert into cliente (fantasia,nome,codigo) values ('ANA','ANA','0000000012')", Nome());
  Proceda->ListaConfigRede = QStringList{"sugiracodigocliente"};
  delete Tela;
  Tela = new TCadastroCliente;
  Tela->EditarCliente();
  Tela->IncluirClick();
  EXPECT_EQ(Tela->Campo("codigo")->text(), "0000000013");
  Digitar("fantasia", "bia");
  // A code in use is refused as it is typed; digits are padded.
  Digitar("codigo", "12");
  EXPECT_FALSE(Tela->CampoDigitado("codigo"));
  EXPECT_TRUE(Roteiro.Mostrou("Código já Cadastrado !!!"));
  EXPECT_EQ(Tela->Campo("codigo")->text(), "0000000013");
  Digitar("codigo", "7");
  EXPECT_TRUE(Tela->CampoDigitado("codigo"));
  EXPECT_EQ(Tela->Campo("codigo")->text(), "0000000007");
  Digitar("nascimento", "31/02/1990");
  EXPECT_TRUE(Tela->CampoDigitado("nascimento"));
  EXPECT_TRUE(Roteiro.Mostrou("Data Invalida !!!"));
  EXPECT_EQ(Tela->Campo("nascimento")->text(), "");
  Digitar("vencimento", "32");
  EXPECT_FALSE(Tela->CampoDigitado("vencimento"));
  EXPECT_EQ(Tela->Campo("vencimento")->text(), "");
  // The picture on the clipboard becomes the photo of the row, saved.
  QImage img(30, 30, QImage::Format_RGB32);
  img.fill(Qt::blue);
  QApplication::clipboard()->setImage(img);
  ASSERT_TRUE(Tela->AdicionarImagemClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(codigo,'/',hex(left(foto,2))) from cliente where fantasia='BIA'"), "0000000007/FFD8");
}

TEST_F(CadastroClienteTela, ContatosEPaginasDosModulos) {
  Sql("insert into cliente (fantasia,nome) values ('ANA','ANA SILVA')", Nome());
  Sql("insert into vendedor (nome,cliente,tipo,admissao) values ('JOAO','ANA','MOTORISTA','2020-03-01'),"
      "('LIA','ANA','CAIXA',null),('OUTRO','BETO','X',null)",
      Nome());
  Tela->EditarCliente();
  // The contacts page makes the toolbar act on the contacts.
  Tela->Pagina->setCurrentWidget(Tela->PgContatos);
  EXPECT_EQ(Tela->TabelaAtual(), TCadastroCliente::Tabela::Contatos);
  Tela->IncluirClick();
  ASSERT_EQ(Tela->Contatos().size(), 1u);
  EXPECT_EQ(Tela->Contatos()[0].Valor("msg"), "N");
  Tela->DefinirContato("msg", "X");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, campo só pode ser (S=Sim) ou (N=Não) !!!"));
  Tela->DefinirContato("msg", "s");
  Tela->DefinirContato("contato", "jose");
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    if (a.Resultado) *a.Resultado = "VENDAS";
  };
  Tela->DbgContat->setCurrentCell(0, 2);
  EXPECT_TRUE(Tela->Tecla(Tela->DbgContat, Qt::Key_F3));
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(fantasia,'/',contato,'/',msg,'/',setor) from contat"), "ANA/JOSE/S/VENDAS");
  // A customer with contacts is not deleted; the contact goes after its question.
  Tela->Pagina->setCurrentWidget(Tela->PgComplementar);
  Tela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, exclua primeiro o arquivo de contatos !!!"));
  Tela->Pagina->setCurrentWidget(Tela->PgContatos);
  Roteiro.Responder("SIM");
  Tela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja excluir este contato (JOSE) ?"));
  EXPECT_EQ(V("select count(*) from contat"), "0");

  // The health module lists the customer's employees on the third page.
  ASSERT_TRUE(Variaveis);
  delete Tela;
  Variaveis->NomeModulo = "SAUDE";
  Tela = new TCadastroCliente;
  Tela->EditarCliente();
  EXPECT_EQ(Tela->Pagina->indexOf(Tela->PgFuncionario), 2);
  Tela->Pagina->setCurrentWidget(Tela->PgFuncionario);
  EXPECT_EQ(Tela->Pagina->tabText(2), "Funcionário = 2");
  EXPECT_EQ(Tela->DbgFuncionario->item(0, 7)->text(), "01/03/20");
  EXPECT_FALSE(Tela->Pagina->isTabVisible(Tela->Pagina->indexOf(Tela->PgMelvora)));
  EXPECT_EQ(Tela->Rotulo("clientedesde")->text(), "Data Contrato");

  // The restaurant's page comes first, repeats fields, and its customers
  // skip the mandatory fields of a Brazilian customer.
  delete Tela;
  Variaveis->NomeModulo = "MELVORA";
  Proceda->ListaConfigRede = QStringList{"clientecpfobriga"};
  Tela = new TCadastroCliente;
  Tela->EditarCliente();
  EXPECT_EQ(Tela->Pagina->currentWidget(), Tela->PgMelvora);
  Tela->IncluirClick();
  Digitar("fantasia", "CAIO");
  QLineEdit* enderecoMelvora = nullptr;
  for (auto* e : Tela->PgMelvora->findChildren<QLineEdit*>())
    if (e->objectName() == "endereco") enderecoMelvora = e;
  ASSERT_TRUE(enderecoMelvora);
  enderecoMelvora->setText("RUA A");
  EXPECT_EQ(Tela->Campo("endereco")->text(), "RUA A");
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select endereco from cliente where fantasia='CAIO'"), "RUA A");
}

TEST_F(CadastroClienteTela, Retrato) {
  Sql("insert into cliente (fantasia,nome,apelido,atividade,cidade,uf,foneresidencial,cpf,tipocli,vendedor,codigo,"
      "nascimento,zona,ciente) values "
      "('ANA','ANA SILVA','ANINHA','COMERCIO','CAMPINAS','SP','(19) 3322-1100','111.444.777-35','BOM','BRUNO',"
      "'0000000001','1980-05-12','CENTRO','JORNAL'),"
      "('BETO','ROBERTO LIMA','BETO','SERVICOS','SAO PAULO','SP','(11) 3222-4455','','OTIMO','CARLA','0000000002',"
      "null,'NORTE',''),"
      "('CARLA','CARLA DIAS','CARLA','INDUSTRIA','SANTOS','SP','(13) 3211-0099','','BOM','BRUNO','0000000003',null,"
      "'',''),"
      "('DAVI','DAVI COSTA ME','DAVI','COMERCIO','CAMPINAS','SP','(19) 3251-7788','','REGULAR','','0000000004',null,"
      "'','')",
      Nome());
  Proceda->ListaDireitos << "clienteveratividadetipocli";
  Proceda->ListaDireitos.sort();
  // The toolbar's pictures are the program folder's glyphs here.
  const auto antes = Vizinhos().BotoesGeral;
  Vizinhos().BotoesGeral = [](const QString& nome) {
    static const QMap<QString, QString> glifos{
        {"Im32Incluir", "incluir"}, {"Im32Gravar", "gravar"},     {"Im32Cancelar", "cancelar"},
        {"Im32Excluir", "excluir"}, {"Im32Busca", "busca"},       {"Im32FiltroOff", "filtroof"},
        {"Im32FiltroOn", "filtroon"}, {"Im32Clonar", "clone"},    {"Im32Refresh", "refresh"},
        {"ImAtividade", "modulo"},  {"Im32sair", "saida"}};
    return FiguraBmp(glifos.value(nome.left(nome.size() - 1)) + ".bmp");
  };
  delete Tela;
  Tela = new TCadastroCliente;
  Vizinhos().BotoesGeral = antes;
  Tela->EditarCliente();
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO");
  if (!destino.isEmpty()) Tela->grab().save(destino);
  EXPECT_EQ(Tela->DbgCliente->rowCount(), 4);
}

}  // namespace
