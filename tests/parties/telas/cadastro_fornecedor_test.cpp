// The supplier register driven offscreen end to end: create with its
// participant code, the CNPJ typed and saved, edit with its question, the
// rename of the trade name, the search and the filter, the delete refused
// while a purchase names the supplier; contacts and ratings; the inclusion
// mode of another module.
#include "support/teste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "parties/tabelas_pessoas.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/cadastro_fornecedor.h"
#include "parties/telas/editor_tabela.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/celula_em_edicao.h"

namespace {

class CadastroFornecedorTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    QStringList direitos{"fornecedorver", "aeiincluirfornec", "aeialterarfornec", "aeiexcluirfornec"};
    direitos.sort();
    Proceda->ListaDireitos = direitos;
    Proceda->ApelidoUsuario.Text = "JO";
    Proceda->GlobalPais.Text = "BRASIL";
    Proceda->MultiEmpresa.Text = "N";
    Proceda->EstadoEmpresa.Text = "SÃO PAULO";
    ConfirmaExclusao = false;
    Tela = new TCadastroFornecedor;
  }
  void TearDown() override {
    delete Tela.data();
    Vizinhos().PesquisaCombo = nullptr;
    Vizinhos().PesquisaF3 = nullptr;
    TEditorTabela::RoteiroExibir = nullptr;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Digitar(const char* coluna, const QString& texto, TCadastroFornecedor* janela = nullptr) {
    QLineEdit* e = (janela ? janela : Tela.data())->Campo(QLatin1String(coluna));
    ASSERT_TRUE(e) << coluna;
    e->setText(texto);
    emit e->textEdited(texto);
  }
  QPointer<TCadastroFornecedor> Tela;
};

TEST_F(CadastroFornecedorTela, CriaEditaRenomeiaPesquisaFiltraEExclusaoRecusada) {
  for (int i = 1; i <= 5; ++i)
    Sql(QString("insert into cliente (fantasia,codigoparticipante) values ('C%1','%1')").arg(i), Nome());
  Sql("insert into fornec (fantasia,nome,codigoparticipante,estado) values ('ZETA','ZETA LTDA','3','SÃO PAULO')",
      Nome());
  Tela->EditarFornecedor();
  EXPECT_EQ(Tela->windowTitle(), "1 Fornecedore(s)");
  Tela->IncluirClick();
  EXPECT_EQ(Tela->Campo("tipocli")->text(), "BOM");
  EXPECT_EQ(Tela->Campo("estado")->text(), "SÃO PAULO");
  // Its code too, before any save (the city's list moves on to it).
  EXPECT_EQ(Tela->Campo("uf")->text(), "SP");
  Digitar("fantasia", "ACME");
  Digitar("cgc", "11.222.333/0001-82");
  EXPECT_FALSE(Tela->CgcValidate());
  EXPECT_TRUE(Roteiro.Mostrou("JO, Dígito Verificador do CNPJ Incorreto. Verifique !!!"));
  EXPECT_EQ(Tela->Campo("cgc")->text(), "");
  Digitar("cgc", "11.222.333/0001-82");  // saved without leaving the box
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("Dígito Verificador do CGC Incorreto. Verifique !!!"));
  Digitar("cgc", "11.222.333/0001-81");
  EXPECT_TRUE(Tela->CgcValidate());
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(fantasia,'/',nome,'/',uf,'/',codigoparticipante,'/',tipocli) from fornec where "
              "fantasia='ACME'"),
            "ACME/ACME/SP/6/BOM");
  EXPECT_EQ(Tela->Status->text(), "Gravado");
  // The title counts the new supplier with the others listed.
  EXPECT_EQ(Tela->windowTitle(), "2 Fornecedore(s)");
  // A second supplier with the same trade name is refused.
  Tela->IncluirClick();
  Digitar("fantasia", "ACME");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("JO, fornecedor já cadastrado, verifique !!!"));
  Tela->CancelarClick();

  // Editing asks first; the new trade name goes to the purchases.
  Sql("insert into venda (numero,cliente,tipo) values ('CP1','ACME','2')", Nome());
  Tela->PesquisarClick();
  Tela->EdPesquisa->setText("ac");
  Tela->SigaPesquisarClick();
  ASSERT_EQ(Tela->Atual().Valor("fantasia"), "ACME");
  Digitar("contato", "MARIA");  // answered "NAO": nothing changes
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroFornecedor::Estado::Navegando);
  EXPECT_EQ(Tela->Campo("contato")->text(), "");
  Roteiro.Responder("SIM");
  Digitar("fantasia", "ACME SA");
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroFornecedor::Estado::Editando);
  ASSERT_TRUE(Tela->GravarClick());
  EXPECT_EQ(V("select cliente from venda"), "ACME SA");

  // The filter by name and state; cancelled, every supplier again.
  Tela->FiltroOffClick();
  Tela->CampoFiltro("EdNome")->setText("ac");
  Tela->CampoFiltro("EdUf")->setText("sp");
  Tela->SigaFiltroClick();
  EXPECT_EQ(Tela->Linhas().size(), 1u);
  EXPECT_EQ(Tela->FiltroDescricao, "(Nome=AC)(UF=SP)");
  EXPECT_FALSE(Tela->FiltroOn->isHidden());
  Tela->CancelaFiltroClick();
  EXPECT_EQ(Tela->Linhas().size(), 2u);
  EXPECT_EQ(Tela->windowTitle(), "2 Fornecedores");

  // A purchase names ACME SA: the delete is refused; ZETA goes.
  Tela->PesquisarClick();
  Tela->EdPesquisa->setText("ACME");
  Tela->SigaPesquisarClick();
  Tela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Este Registro está sendo Utilizado em Movimento de Estoque ?"));
  EXPECT_EQ(V("select count(*) from fornec"), "2");
  Tela->PesquisarClick();
  Tela->EdPesquisa->setText("ZE");
  Tela->SigaPesquisarClick();
  Tela->ExcluirClick();
  EXPECT_EQ(V("select fantasia from fornec"), "ACME SA");
}

// Two stations on one supplier: each save writes the fields its window
// changed, so the other's stays; a field both changed is refused to the
// second, told with what is stored, nothing written.
TEST_F(CadastroFornecedorTela, DuasEstacoesGravamOMesmoFornecedorSemDesfazerAOutra) {
  Sql("insert into fornec (fantasia,nome,estado) values ('ZETA','ZETA LTDA','SÃO PAULO')", Nome());
  Tela->EditarFornecedor();
  QPointer<TCadastroFornecedor> outra = new TCadastroFornecedor;
  outra->EditarFornecedor();
  Roteiro.Responder("SIM");
  Digitar("contato", "MARIA");
  Roteiro.Responder("SIM");
  Digitar("fax", "3322-9900", outra);
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(outra->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(contato,'/',fax) from fornec"), "MARIA/3322-9900");
  // Both change the fax: the window that read it before the other's save
  // is told.
  Roteiro.Responder("SIM");
  Digitar("fax", "1111-0000", outra);
  ASSERT_TRUE(outra->GravarClick()) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  Digitar("fax", "2222-0000");
  Roteiro.Limpar();
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("o registro foi alterado em outra estação enquanto você o editava: fax [1111-0000]"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(contato,'/',fax) from fornec"), "MARIA/1111-0000");
  delete outra.data();
}

TEST_F(CadastroFornecedorTela, ContatosAvaliacoesEModoInclusao) {
  Tela->EditarFornecedor();
  Tela->IncluirClick();
  Digitar("fantasia", "ACME");
  ASSERT_TRUE(Tela->GravarClick());
  // Contacts: the toolbar acts on the selected tab's list.
  Tela->Pagina->setCurrentWidget(Tela->DbgContato);
  EXPECT_EQ(Tela->ListaAtiva(), TCadastroFornecedor::Ativo::Contatos);
  Tela->IncluirClick();
  Tela->DefinirDetalhe("contato", "ZECA");
  Tela->DefinirDetalhe("telefone", "3322-1100");
  ASSERT_TRUE(Tela->GravarClick());
  EXPECT_EQ(V("select concat(contato,'/',telefone,'/',registro=(select recno from fornec)) from forneccontato"),
            "ZECA/3322-1100/1");
  // Ratings: checked before the save; who and when filled on insert.
  Tela->Pagina->setCurrentWidget(Tela->DbgAvaliacao);
  Tela->IncluirClick();
  EXPECT_EQ(Tela->Detalhes().back().Valor("registroquem"), "JO");
  Tela->DefinirDetalhe("ocorrenciaquem", "BIA");
  Tela->DefinirDetalhe("ocorrenciaquando", "01/02/2024 10:30");
  Tela->DefinirDetalhe("descricao", "Entrega atrasada");
  Tela->DefinirDetalhe("pontuacao", "0");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("JO , a pontuação não pode ser menor ou igual a zero."));
  Tela->DefinirDetalhe("pontuacao", "4");
  ASSERT_TRUE(Tela->GravarClick());
  EXPECT_EQ(V("select concat(ocorrenciaquem,'/',pontuacao,'/',registroquem) from fornecavaliacao"), "BIA/4/JO");
  Tela->ExcluirClick();
  EXPECT_EQ(V("select count(*) from fornecavaliacao"), "0");
  EXPECT_EQ(V("select count(*) from fornec"), "1");

  // Another module's unknown supplier: a new one of that name, saved and closed.
  auto* outra = new TCadastroFornecedor;
  QPointer<TCadastroFornecedor> guarda(outra);
  outra->EditarFornecedor("LOJA1", "BETA");
  EXPECT_EQ(outra->windowTitle(), "Inclusão de Fornecedor");
  EXPECT_EQ(outra->EstadoAtual(), TCadastroFornecedor::Estado::Inserindo);
  ASSERT_TRUE(outra->GravarClick());
  EXPECT_EQ(V("select concat(fantasia,'/',nome,'/',empresa,'/',tipocli) from fornec where fantasia='BETA'"),
            "BETA/BETA/LOJA1/BOM");
  EXPECT_TRUE(guarda.isNull() || guarda->isHidden());
}

// The register ended while a changed field has the keys (a wrong CNPJ, CPF
// or participant code, a trade name with no legal name, a state): its base's
// end takes the keys away, and the field's leaving reaches nothing of the
// half-ended register (no check, no message). The sanitized build checks the
// type of every call: a handler that reached it was a report there.
TEST_F(CadastroFornecedorTela, FechadoComUmCampoAlteradoNasTeclas) {
  struct Caso {
    const char* Coluna;
    const char* Texto;
  };
  for (const Caso& c : {Caso{"cgc", "11.222.333/0001-82"}, Caso{"cpf", "111.444.777-30"},
                        Caso{"codigoparticipante", "X"}, Caso{"fantasia", "ACME"}, Caso{"uf", "ZZ"}}) {
    SCOPED_TRACE(c.Coluna);
    auto* janela = new TCadastroFornecedor;
    const QPointer<TCadastroFornecedor> guarda(janela);
    janela->EditarFornecedor();
    janela->IncluirClick();
    janela->show();
    QApplication::setActiveWindow(janela);
    QLineEdit* e = janela->Campo(QLatin1String(c.Coluna));
    ASSERT_TRUE(e);
    e->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), e);
    e->setText(QString::fromLatin1(c.Texto));
    e->setModified(true);
    Roteiro.Limpar();
    delete janela;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  }
  EXPECT_EQ(V("select count(*) from fornec"), "0");
}

// The register ended while a new contact's cell is being typed: the grid
// commits the text as its base's end takes the keys away, and the change
// reaches nothing of the half-ended register (nothing kept, nothing asked).
TEST_F(CadastroFornecedorTela, FechadoComUmaCelulaDeContatoEmEdicao) {
  Tela->EditarFornecedor();
  Tela->IncluirClick();
  Digitar("fantasia", "ACME");
  ASSERT_TRUE(Tela->GravarClick());
  Tela->Pagina->setCurrentWidget(Tela->DbgContato);
  Tela->IncluirClick();
  QTableWidget* contatos = Tela->DbgContato;
  const int linha = contatos->currentRow();
  ASSERT_GE(linha, 0);
  Roteiro.Limpar();
  EXPECT_TRUE(EncerrarComCelulaEmEdicao(Tela.data(), contatos, contatos->model()->index(linha, 0), "ZECA"));
  EXPECT_TRUE(Tela.isNull());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from forneccontato"), "0");
}

TEST_F(CadastroFornecedorTela, ListasEditoresF3EstadoERegistroDasAlteracoes) {
  TGenericoDb db;
  db.CriaAtividad();
  db.CriaPais();
  Sql("insert into atividad (atividade) values ('COMERCIO')", Nome());
  Sql("insert into fornec (fantasia,nome,codigoparticipante,estado,uf,atividade) values "
      "('ZETA','ZETA LTDA','3','SÃO PAULO','SP','COMERCIO')",
      Nome());
  std::vector<ArgumentosPesquisaCombo> listas;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { listas.push_back(a); };
  Proceda->ListaDireitos << "paisver";
  Proceda->ListaDireitos.sort();
  Tela->EditarFornecedor();
  // District, activity, city, street type and country drop their lists.
  for (const char* c : {"bairro", "atividade", "cidade", "logradouro", "pais"})
    ASSERT_TRUE(Tela->Ajudas->AbrirLista(Tela->Campo(c))) << c;
  ASSERT_EQ(listas.size(), 5u);
  EXPECT_EQ(listas[0].ProximoControle, Tela->Campo("numero"));
  EXPECT_EQ(listas[1].Tabela + "." + listas[1].Coluna, "atividad.atividade");
  EXPECT_EQ(listas[1].Altura, 9 * Tela->Campo("atividade")->height());
  EXPECT_EQ(listas[1].ProximoControle, Tela->Campo("foneresidencial"));
  EXPECT_EQ(listas[2].ProximoControle, Tela->Campo("uf"));
  EXPECT_EQ(listas[4].ProximoControle, Tela->Campo("cidade"));
  // The country's caption opens its table; the value chosen is the supplier's.
  TEditorTabela::RoteiroExibir = [](TEditorTabela& e) {
    for (int i = 0; i < e.Linhas(); ++i)
      if (e.Celula(i, "pais") == "JAPÃO") e.Grade->setCurrentCell(i, 0);
    e.EscolherClick();
  };
  EXPECT_EQ(Tela->Rotulo("pais")->toolTip(), "Click aqui para editar a tabela de país");
  Roteiro.Responder("SIM");
  Tela->Ajudas->ClicarRotulo(Tela->Rotulo("pais"));
  EXPECT_EQ(Tela->Campo("pais")->text(), "JAPÃO");
  // F3 in the activity box: the activities' search window.
  ArgumentosPesquisaF3 f3;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) { f3 = a; };
  EXPECT_TRUE(Tela->Tecla(Tela->Campo("atividade"), Qt::Key_F3));
  EXPECT_EQ(f3.Tabela + "/" + f3.Titulo, "atividad/Tabela de Atividades");
  // A state's name gives its code and saves the supplier.
  Digitar("estado", "RIO DE JANEIRO");
  Tela->Campo("estado")->setModified(true);
  emit Tela->Campo("estado")->editingFinished();
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroFornecedor::Estado::Navegando);
  EXPECT_EQ(V("select concat(uf,'/',estado,'/',pais) from fornec"), "RJ/RIO DE JANEIRO/JAPÃO");
  // Each changed field is a line of the event.
  const QString log = V("select group_concat(detalhe separator '|') from " +
                        TFormProceda::TabelaLogDoMes(QDate::currentDate()) + " where operacao='Alteração Arquivo'");
  EXPECT_TRUE(log.contains("Campo [pais] () ==>  (JAPÃO)")) << log.toStdString();
  EXPECT_TRUE(log.contains("Campo [uf] (SP) ==>  (RJ)")) << log.toStdString();
  EXPECT_TRUE(log.contains("Alteração Fornec (Registro=")) << log.toStdString();
}

TEST_F(CadastroFornecedorTela, Retrato) {
  Sql("insert into fornec (fantasia,nome,contato,fundacao,desconto,cgc,estado,uf) values "
      "('ACME','ACME COMERCIO LTDA','MARIA','2001-03-05',2.5,'11.222.333/0001-81','SÃO PAULO','SP'),"
      "('BETA','BETA DISTRIBUIDORA SA','JOSE','1998-10-20',0,'','MINAS GERAIS','MG'),"
      "('ZETA','ZETA INDUSTRIA LTDA','ANA','2010-01-15',5,'','PARANÁ','PR')",
      Nome());
  Tela->EditarFornecedor();
  Tela->resize(900, 680);
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO_FORNECEDOR");
  if (!destino.isEmpty()) Tela->grab().save(destino);
  EXPECT_EQ(Tela->DbgFornec->rowCount(), 3);
}

}  // namespace
