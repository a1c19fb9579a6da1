// The employee, seller and user register driven offscreen end to end:
// create, the refusals of a save, the code and the clock times typed, the
// rename over the documents, the delete refused while a sale names the
// person; the rights tree (a double click, "Direito a Tudo", the write
// before a row change), the password kept as a salted hash, the profile
// copy and the remote-password test.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "parties/tabelas_pessoas.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/cadastro_vendedor.h"
#include "parties/telas/editor_tabela.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shared/senha_segura.h"
#include "shell/teclado_teste.h"
#include "support/teclas_teste.h"

namespace {

const QStringList kCatalogo{"[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}#T",
                            "[Todos]<Geral>(Vendedor)|Incluir!{vendedorincluir}", "",
                            "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}#F"};

class CadastroVendedorTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    QStringList direitos{"vendedorincluir", "vendedoralterar", "vendedorexcluir", "utilitariodireitos",
                         "vendedorcomplementover", "vendedorcomplementoalterar", "vendedoroperacionalver",
                         "vendedoroperacionalalterar", "vendedorsalariover", "vendedorpontoeletronicover",
                         "vendedorinternetver"};
    direitos.sort();
    Proceda->ListaDireitos = direitos;
    Proceda->ApelidoUsuario.Text = "JO";
    Proceda->TipoUsuario.Text = "SUPERVISOR";
    Proceda->GlobalPais.Text = "BRASIL";
    Proceda->MultiEmpresa.Text = "N";
    Proceda->EstadoEmpresa.Text = "SP";
    Proceda->SenhaBase = kCatalogo;
    ConfirmaExclusao = false;
    Tela = new TCadastroVendedor;
  }
  void TearDown() override {
    delete Tela.data();
    Vizinhos().PesquisaCombo = nullptr;
    Vizinhos().PesquisaF3 = nullptr;
    TEditorTabela::RoteiroExibir = nullptr;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Digitar(const char* coluna, const QString& texto) {
    QLineEdit* e = Tela->Campo(QLatin1String(coluna));
    ASSERT_TRUE(e) << coluna;
    e->setText(texto);
    emit e->textEdited(texto);
  }
  bool Nova(const QString& nome, const QString& apelido, const QString& tipo = "VENDEDOR") {
    Tela->IncluirClick();
    Digitar("nome", nome);
    Digitar("apelido", apelido);
    Digitar("sexo", "f");
    Digitar("tipo", tipo);
    return Tela->SalvarClick();
  }
  int LinhaDe(const QString& nome, const char* coluna = "nome") {
    for (int i = 0; i < int(Tela->Linhas().size()); ++i)
      if (Tela->Linhas()[size_t(i)].Valor(QLatin1String(coluna)) == nome) return i;
    return -1;
  }
  QPointer<TCadastroVendedor> Tela;
};

TEST_F(CadastroVendedorTela, CriaRecusaCodigoHorarioRenomeiaEExclusao) {
  Tela->EditarFuncionario();
  EXPECT_EQ(Tela->windowTitle(), "0 Funcionário(s)");
  ASSERT_TRUE(Nova("Ana", "Ana")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(nome,'/',apelido,'/',sexo,'/',estado) from vendedor"), "Ana/Ana/F/SP");
  EXPECT_EQ(Tela->Status->text(), "Gravado");
  // The title counts the people listed, the new one with them.
  EXPECT_EQ(Tela->windowTitle(), "1 Funcionário(s)");
  // Without a function, or without sexo, the save is refused.
  EXPECT_FALSE(Nova("Bia", "Bia", ""));
  EXPECT_TRUE(Roteiro.Mostrou("JO, Defina a função !!!"));
  Digitar("tipo", "CAIXA");
  Digitar("sexo", "");
  EXPECT_FALSE(Tela->SalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou(", o Sexo deve ser (M=Masculino ou F=Feminino). Verifique !!!"));
  Digitar("sexo", "m");
  // The same nickname as another person is refused, whatever its case.
  Digitar("apelido", "ana");
  EXPECT_FALSE(Tela->SalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou("JO, já existe funcionário com este apelido !!!"));
  Digitar("apelido", "Bia");
  ASSERT_TRUE(Tela->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select sexo from vendedor where nome='Bia'"), "M");
  EXPECT_EQ(Tela->windowTitle(), "2 Funcionário(s)");

  // The code: "7" is stored "0007"; another person's code is refused.
  Tela->IrParaLinha(LinhaDe("Ana"));
  Roteiro.Responder("SIM");  // the edit question
  Tela->CodigoSetText("7");
  EXPECT_EQ(Tela->Campo("codigo")->text(), "0007");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select codigo from vendedor where nome='Ana'"), "0007");
  Tela->IrParaLinha(LinhaDe("Bia"));
  Tela->AlterarClick();
  Tela->CodigoSetText("7");
  EXPECT_TRUE(Roteiro.Mostrou("Código já Cadastrado !!!"));
  EXPECT_EQ(Tela->Campo("codigo")->text(), "");
  // Clock times: 00:30 is kept empty, 25:10 refused.
  Tela->HorarioSetText("segentradaturnoum", "00:30");
  EXPECT_EQ(Tela->Campo("segentradaturnoum")->text().remove(':').trimmed(), "");
  Tela->HorarioSetText("segsaidaturnoum", "25:10");
  EXPECT_TRUE(Roteiro.Mostrou("Horário Invalido !!!"));
  Tela->HorarioSetText("tersaidaturnodois", "18:15");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select concat(ifnull(segentradaturnoum,'-'),'/',ifnull(segsaidaturnoum,'-'),'/',tersaidaturnodois) "
              "from vendedor where nome='Bia'"),
            "-/-/18:15:00");

  // Renaming Ana carries the name into the sales that name her.
  Sql("insert into venda (numero,vendedor) values ('VN-00000001/24','Ana')", Nome());
  Tela->IrParaLinha(LinhaDe("Ana"));
  Tela->AlterarClick();
  Digitar("nome", "Ana Lima");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select vendedor from venda"), "Ana Lima");
  // Changing only the nickname renames nothing; the name and the nickname
  // (the login) are kept as typed.
  Tela->AlterarClick();
  Digitar("apelido", "ANA LIMA");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select vendedor from venda"), "Ana Lima");
  EXPECT_EQ(V("select concat(nome,'/',apelido) from vendedor where apelido='ANA LIMA'"), "Ana Lima/ANA LIMA");

  // A sale names Ana Lima: her delete is refused; Bia goes.
  Tela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Movimento de Estoque [VN-00000001/24]"));
  EXPECT_EQ(V("select count(*) from vendedor"), "2");
  Tela->IrParaLinha(LinhaDe("Bia"));
  Tela->ExcluirClick();
  EXPECT_EQ(V("select nome from vendedor"), "Ana Lima");
  EXPECT_EQ(Tela->Linhas().size(), 1u);
  EXPECT_EQ(Tela->windowTitle(), "1 Funcionário(s)");

  // Opening by name: an unknown name is a new person of that name, modal.
  auto* outra = new TCadastroVendedor;
  outra->EditarFuncionario("Carlos Souza");
  EXPECT_EQ(outra->EstadoAtual(), TCadastroVendedor::Estado::Inserindo);
  EXPECT_EQ(outra->Campo("nome")->text(), "Carlos Souza");
  EXPECT_TRUE(outra->isModal());
  // Saved, the window opened on one person keeps its task's title: no count.
  const QString titulo = outra->windowTitle();
  for (const auto& [coluna, texto] : {std::pair{"apelido", "Carlos"}, {"sexo", "m"}, {"tipo", "VENDEDOR"}}) {
    outra->Campo(QLatin1String(coluna))->setText(QLatin1String(texto));
    emit outra->Campo(QLatin1String(coluna))->textEdited(QLatin1String(texto));
  }
  ASSERT_TRUE(outra->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(outra->windowTitle(), titulo);
  delete outra;
}

// The clock's password typed at a normal pace into a person's shown row:
// the edit question comes as the field is entered, and every key then goes
// into the field.
TEST_F(CadastroVendedorTela, SenhaDoPontoDigitadaInteira) {
  Tela->EditarFuncionario();
  ASSERT_TRUE(Nova("Ana", "Ana")) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Tela->EstadoAtual(), TCadastroVendedor::Estado::Navegando);
  Tela->show();
  QApplication::setActiveWindow(Tela);
  Tela->PgVendedor->setCurrentWidget(Tela->findChild<QWidget*>(QStringLiteral("PgPontoEletronico")));
  QLineEdit* senha = Tela->Campo("senha");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  senha->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroVendedor::Estado::Editando) << Roteiro.Textos().toStdString();
  DigitarTeste(senha, QStringLiteral("7391"));
  EXPECT_EQ(senha->text(), "7391");
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

// A person being registered sees the rights at once, every one off; one
// granted before the first save is saved with her, and leaving the page and
// coming back keeps it.
TEST_F(CadastroVendedorTela, DireitosDeQuemEstaSendoIncluido) {
  Tela->EditarFuncionario();
  Tela->IncluirClick();
  Digitar("nome", "Bia");
  Digitar("apelido", "Bia");
  Digitar("sexo", "f");
  Digitar("tipo", "CAIXA");
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroVendedor::Estado::Inserindo);
  EXPECT_FALSE(Roteiro.Mostrou("esse funcionário ainda não tem nenhum direito definido"));
  ASSERT_GT(Tela->TreeDir->topLevelItemCount(), 0);
  QTreeWidgetItem* incluir = Tela->NoDoTexto("Incluir");
  ASSERT_TRUE(incluir);
  EXPECT_EQ(incluir->data(0, Qt::UserRole + 1).toInt(), 1);
  Tela->TreeDirDblClick(incluir);
  EXPECT_EQ(incluir->data(0, Qt::UserRole + 1).toInt(), 2);
  Tela->PgVendedor->setCurrentIndex(0);
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  incluir = Tela->NoDoTexto("Incluir");
  ASSERT_TRUE(incluir);
  EXPECT_EQ(incluir->data(0, Qt::UserRole + 1).toInt(), 2);
  ASSERT_TRUE(Tela->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select direitos from vendedor where apelido='Bia'"),
            "[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[F]\r\n"
            "[Todos]<Geral>(Vendedor)|Incluir!{vendedorincluir}[T]\r\n"
            "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}[F]");
  // A new person after her starts from every right off again.
  Tela->IncluirClick();
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  incluir = Tela->NoDoTexto("Incluir");
  ASSERT_TRUE(incluir);
  EXPECT_EQ(incluir->data(0, Qt::UserRole + 1).toInt(), 1);
}

TEST_F(CadastroVendedorTela, DireitosSenhaECopiaDePerfil) {
  Tela->EditarFuncionario();
  ASSERT_TRUE(Nova("Ana", "Ana"));
  ASSERT_TRUE(Nova("Ana", "Ana2"));  // a namesake
  // A password typed shows in capitals, as the login reads it, and is
  // stored as the salted hash of that.
  Tela->IrParaLinha(LinhaDe("Ana", "apelido"));
  Tela->AlterarClick();
  Tela->EditSenha->setText("segredo");
  emit Tela->EditSenha->textEdited("segredo");
  EXPECT_EQ(Tela->EditSenha->text(), "SEGREDO");
  ASSERT_TRUE(Tela->SalvarClick());
  const QString guardada = V("select direitosenha from vendedor where apelido='Ana'");
  EXPECT_TRUE(EhHashModerno(guardada)) << guardada.toStdString();
  EXPECT_EQ(ConferirSenha(guardada, "SEGREDO", AceitaSenha::TodasAntigas), FormaSenha::Moderna);
  EXPECT_EQ(ConferirSenha(guardada, guardada, AceitaSenha::TodasAntigas), FormaSenha::Nenhuma);
  // Saved again with the box untouched, the password stays.
  Tela->AlterarClick();
  Digitar("cidade", "Campinas");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select direitosenha from vendedor where apelido='Ana'"), guardada);

  // "Direito a Tudo": every catalogue line without its "#" part, granted;
  // written by record number, so the namesake gains nothing.
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  EXPECT_TRUE(Roteiro.Mostrou("esse funcionário ainda não tem nenhum direito definido"));
  Tela->DireitoTotalClick();
  EXPECT_EQ(V("select direitos from vendedor where apelido='Ana'"),
            "[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[T]\r\n"
            "[Todos]<Geral>(Vendedor)|Incluir!{vendedorincluir}[T]\r\n"
            "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}[T]");
  EXPECT_EQ(V("select ifnull(direitos,'') from vendedor where apelido='Ana2'"), "");
  // The tree: a double click on the granted sub-item "Excluir" revokes it;
  // moving to another person writes it without a question.
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  ASSERT_GT(Tela->TreeDir->topLevelItemCount(), 0);
  QTreeWidgetItem* excluir = Tela->NoDoTexto("Excluir");
  ASSERT_TRUE(excluir);
  Tela->TreeDirClick(excluir);
  EXPECT_EQ(Tela->DireitoSelecionado, "{vendedorexcluir}[T]");
  EXPECT_EQ(Tela->EdFiltroDireito->text(), "<Geral>(Vendedor)|Excluir!");
  Tela->TreeDirDblClick(excluir);
  EXPECT_TRUE(Tela->DireitosAlterados);
  EXPECT_EQ(excluir->data(0, Qt::UserRole + 1).toInt(), 1);
  Tela->TreeDirDblClick(Tela->NoDoTexto("Geral"));  // a subgroup: nothing changes
  // "Direito Localizar": the first right holding the words typed, in any
  // case, opened down to it and shown; again, the next one, then from the
  // top again.
  Tela->TreeDir->collapseAll();
  Tela->TreeDir->setCurrentItem(Tela->TreeDir->topLevelItem(0));
  const auto localizar = [&](const QString& texto) {
    Tela->EdBusca->setText(texto);
    Tela->BtLocalizarClick();
    QTreeWidgetItem* no = Tela->TreeDir->currentItem();
    if (!no) return QString();
    for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
      EXPECT_TRUE(pai->isExpanded()) << pai->text(0).toStdString();
    return no->text(0);
  };
  EXPECT_EQ(localizar("juros"), "Libera Juros e Multa");
  EXPECT_EQ(localizar("CLUIR"), "Excluir");
  EXPECT_EQ(localizar("CLUIR"), "Incluir");
  EXPECT_EQ(localizar("CLUIR"), "Excluir");
  // Words of the right and of a branch above it: the "Excluir" of "Vendedor".
  EXPECT_EQ(localizar("vendedor excluir"), "Excluir");
  ASSERT_NE(Tela->TreeDir->currentItem()->parent(), nullptr);
  EXPECT_EQ(Tela->TreeDir->currentItem()->parent()->text(0), "Vendedor");
  EXPECT_FALSE(Roteiro.Mostrou("não foi encontrado nenhum direito"));
  Tela->IrParaLinha(LinhaDe("Ana2", "apelido"));
  EXPECT_FALSE(Tela->DireitosAlterados);
  EXPECT_EQ(V("select direitos like '%{vendedorexcluir}[F]%' and direitos like '%{vendedorincluir}[T]%' from "
              "vendedor where apelido='Ana'"),
            "1");
  // The rights filter lists the people holding a right.
  Tela->IrParaLinha(LinhaDe("Ana", "apelido"));
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireito);
  Tela->TreeDirClick(Tela->NoDoTexto("Incluir"));
  Tela->BtFiltrarClick();
  EXPECT_EQ(Tela->windowTitle(), "1 Funcionários");

  // A profile model keeps no password.
  Tela->AlterarClick();
  Tela->DbTipoUsuario->setCurrentText("MODELO");
  ASSERT_TRUE(Tela->SalvarClick());
  EXPECT_EQ(V("select concat(tipousuario,'/',ifnull(direitosenha,'')) from vendedor where apelido='Ana'"), "MODELO/");

  // Profile copy: an unknown nickname is refused; a known one is copied.
  Tela->EditarFuncionario();
  Tela->IrParaLinha(LinhaDe("Ana2", "apelido"));
  ASSERT_EQ(Tela->Atual().Valor("apelido"), "Ana2");
  Tela->CopiarPerfilClick();
  Tela->EdCliente->setText("Ninguem");
  Roteiro.Responder("SIM");
  Tela->SigaCopiarClick();
  EXPECT_TRUE(Roteiro.Mostrou("não existe usuário com o apelido [Ninguem]"));
  EXPECT_EQ(V("select ifnull(direitos,'') from vendedor where apelido='Ana2'"), "");
  Tela->EdCliente->setText("Ana");
  Tela->SigaCopiarClick();  // answered "NAO"
  EXPECT_TRUE(Roteiro.Mostrou("JO, Operação não efetivada, cancelada pelo usuário  !!!"));
  Roteiro.Responder("SIM");
  Tela->SigaCopiarClick();
  EXPECT_EQ(V("select direitos from vendedor where apelido='Ana2'"),
            V("select direitos from vendedor where apelido='Ana'"));
  // "Criar direito a tudo" keeps the "#" part of the lines.
  Tela->CriarDireitoTudoClick();
  EXPECT_TRUE(V("select direitos from vendedor where apelido='Ana2'").contains("{vendedorexcluir}#T[T]"));
  // The supervisor's raw text, by record number.
  Tela->PgVendedor->setCurrentWidget(Tela->PgDireitoEspecial);
  Tela->MemoDireito->setPlainText("[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[F]");
  Tela->Button1Click();
  EXPECT_EQ(V("select direitos from vendedor where apelido='Ana2'"),
            "[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[F]");

  // The remote password of a formula.
  Tela->AlterarClick();
  Digitar("algoritimo", "(A+B*C*D)");
  ASSERT_TRUE(Tela->SalvarClick());
  Tela->Sorteio = [] { return 12345; };
  Tela->TestarFormulaClick();
  EXPECT_EQ(Tela->LbNumero->text(), "12345");
  EXPECT_EQ(Tela->Transformado->text(), "(1+2*3*4)");
  EXPECT_EQ(Tela->LbSenhaCalculo->text(), "25");
}

TEST_F(CadastroVendedorTela, ListasEditoresF3EnterERegistroDasAlteracoes) {
  // The schema module stays up for the register tables and the event log.
  TGenericoDb db;
  db.CriaFuncao();
  db.CriaProfissao();
  db.CriaSetor();
  Sql("insert into setor (descricao) values ('VENDAS'),('ESTOQUE')", Nome());
  std::vector<ArgumentosPesquisaCombo> listas;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { listas.push_back(a); };
  Proceda->ListaDireitos << "tessaraorganizerfuncaover";
  Proceda->ListaDireitos.sort();
  Proceda->MultiEmpresa.Text = "S";
  Proceda->EmpresaVisivel = QStringList{"LOJA1"};
  Proceda->EmpresaPadrao.Text = "LOJA1";
  Tela->EditarFuncionario();
  // The sectors are the table's (its three seeded ones and the two added),
  // read again when their list drops.
  EXPECT_EQ(Tela->CbSetor->count(), 5);
  ASSERT_TRUE(Nova("Ana", "Ana"));
  // The state, function and profession boxes drop their tables' lists.
  for (const char* c : {"estado", "tipo", "profissao"}) ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->Campo(c))) << c;
  ASSERT_EQ(listas.size(), 3u);
  EXPECT_EQ(listas[0].Tabela + "." + listas[0].Coluna, "estado.descricao");
  EXPECT_EQ(listas[0].ProximoControle, Tela->Campo("zona"));
  EXPECT_EQ(listas[1].Tabela + "." + listas[1].Coluna, "funcao.descricao");
  EXPECT_EQ(listas[1].ProximoControle, Tela->Campo("salario"));
  EXPECT_EQ(listas[1].Altura, 8 * Tela->Campo("tipo")->height());
  EXPECT_EQ(listas[2].ProximoControle, Tela->CbSetor);
  // The profile copy lists the users with rights and a password.
  Tela->CopiarPerfilClick();
  ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->EdCliente));
  EXPECT_EQ(listas.back().Tabela + "." + listas.back().Coluna, "vendedor.apelido");
  EXPECT_TRUE(listas.back().Condicao.contains("(direitosenha is not null and direitosenha<>'')"));
  Tela->SaidaCopiarClick();

  // The function's caption opens its table; the value chosen there is the person's.
  TEditorTabela::RoteiroExibir = [](TEditorTabela& e) {
    e.IncluirClick();
    e.DefinirCelula(e.Linhas() - 1, "descricao", "GERENTE");
    e.EscolherClick();
  };
  EXPECT_EQ(Tela->Rotulo("tipo")->toolTip(), "Click aqui para Editar a Tabela de Função");
  Roteiro.Responder("SIM");
  Tela->Ajudas->ClicarRotulo(Tela->Rotulo("tipo"));
  EXPECT_EQ(Tela->Campo("tipo")->text(), "GERENTE");
  EXPECT_EQ(V("select count(*) from funcao where descricao='GERENTE'"), "1");
  // Without the profession's right nothing opens.
  Tela->Ajudas->ClicarRotulo(Tela->Rotulo("profissao"));
  EXPECT_TRUE(Roteiro.Mostrou("JO, você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"));
  // F3 on the company column: the group's companies.
  ArgumentosPesquisaF3 f3;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    f3 = a;
    qobject_cast<QLineEdit*>(a.ControleDestino)->setText("LOJA1");
  };
  Tela->DbgVendedor->setCurrentCell(0, 0);
  EXPECT_TRUE(Tela->Tecla(Tela->DbgVendedor, Qt::Key_F3));
  EXPECT_EQ(f3.Tabela + "/" + f3.Banco + "/" + f3.Titulo, "EmpresaV/Tmp/Empresas do Grupo");
  // The commission takes "." as its comma; Enter moves to the next box.
  Tela->Campo("percentual")->clear();
  EXPECT_TRUE(Tela->Tecla(Tela->Campo("percentual"), 0, "."));
  Digitar("percentual", "2,5");
  EXPECT_TRUE(Tela->Tecla(Tela->Campo("percentual"), Qt::Key_Return));
  ASSERT_TRUE(Tela->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(tipo,'/',empresa,'/',percentual) from vendedor"), "GERENTE/LOJA1/2.50");
  // Each changed field is a line of the event.
  const QString log = V("select group_concat(detalhe separator '|') from " +
                        TFormProceda::TabelaLogDoMes(QDate::currentDate()) + " where operacao='Alteração Arquivo'");
  EXPECT_TRUE(log.contains("Campo [tipo] (VENDEDOR) ==>  (GERENTE)")) << log.toStdString();
  EXPECT_TRUE(log.contains("Alteração Vendedor (Registro=")) << log.toStdString();
}

// Ctrl+Tab from a field above the tabs (the name) changes the tab and
// takes the new tab's first field; Ctrl+Shift+Tab goes back.
TEST_F(CadastroVendedorTela, CtrlTabTrocaAbaDeQualquerCampo) {
  Tela->EditarFuncionario();
  ASSERT_TRUE(Nova("ana", "ana"));
  Ativar(Tela);
  Tela->Campo("nome")->setFocus();
  const int antes = Tela->PgVendedor->currentIndex();
  TeclaTeste(Tela->Campo("nome"), Qt::Key_Tab, QString(), Qt::ControlModifier);
  EXPECT_EQ(Tela->PgVendedor->currentIndex(), antes + 1);
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  EXPECT_TRUE(Tela->PgVendedor->currentWidget()->isAncestorOf(foco)) << foco->objectName().toStdString();
  Tela->Campo("apelido")->setFocus();
  TeclaTeste(Tela->Campo("apelido"), Qt::Key_Backtab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Tela->PgVendedor->currentIndex(), antes);
}

TEST_F(CadastroVendedorTela, Retrato) {
  Sql("insert into vendedor (nome,apelido,codigo,sexo,tipo,percentual,foneresidencial,salario,direitosenha,demissao) "
      "values ('Ana Lima','Ana','0001','F','VENDEDOR',2.5,'(19) 3322-1100',1800,'x',null),"
      "('Bruno Dias','Bruno','0002','M','CAIXA',0,'(19) 3322-1200',1500,'',null),"
      "('Carla Souza','Carla','0003','F','REVENDA',5,'(11) 98877-6655',0,'',null)",
      Nome());
  Tela->EditarFuncionario();
  Tela->resize(1000, 700);
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO_VENDEDOR");
  if (!destino.isEmpty()) Tela->grab().save(destino);
  EXPECT_EQ(Tela->DbgVendedor->rowCount(), 3);
}

}  // namespace
