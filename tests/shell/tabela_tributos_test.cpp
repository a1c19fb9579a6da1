// The register-table editor on the tax situations ("Tabela de Tributos"):
// opened from the main menu and typed by keys, the buttons the user's
// rights offer, the grid's keys and the modes of its entries.
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shell/pesquisa_f3.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

TTabelasAdmin* EditorAberto() { return qobject_cast<TTabelasAdmin*>(Modulos().Aberta("TTabelasAdmin")); }

class TabelaTributos : public LojaComCaixa {};

// The owner opens "Tabela de Tributos" from the menu and types her
// printer's code over a situation; then a code of her own inserted, changed
// and removed again, all by keys.
TEST_F(TabelaTributos, CodigosPeloMenu) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  TTabelasAdmin* t = CadastrarTributo(menu, SufixoTela());
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Incluir->isVisible() && t->Excluir->isVisible() && t->Alterar->isVisible());
  EXPECT_FALSE(t->Imprimir->isVisible());
  const int semeadas = t->Linhas();

  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Inserindo);
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("Codigo"));
  for (const char* valor : {"01", "tributado 12%", "0", "1200", "12"}) DigitarEnter(valor);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(L("select concat_ws('|',codigo,descricao,format(reducao,2),codigofiscal,format(icms,2)) from tributo "
              "where codigo='01'"),
            "01|TRIBUTADO 12|0.00|1200|12.00");  // the description in capitals, without signs
  // The new row stays current, the cursor back on its second column.
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "Codigo"), "01");
  EXPECT_EQ(t->Grid1->currentColumn(), 1);
  EXPECT_EQ(t->Linhas(), semeadas + 1);

  // A change posted by leaving the row.
  Tecla(Qt::Key_End);
  Digitar("12,5");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(L("select format(icms,2) from tributo where codigo='01'"), "12.50") << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);

  // Removed after the question, from its row.
  Tecla(Qt::Key_Down);
  ASSERT_EQ(t->Celula(t->Grid1->currentRow(), "Codigo"), "01");
  ConfirmaExclusao = true;
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir"
  ConfirmaExclusao = false;
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja excluir este registro ?"));
  EXPECT_EQ(L("select count(*) from tributo where codigo='01'"), "0");
  EXPECT_EQ(t->Linhas(), semeadas);

  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(EditorAberto(), nullptr);
}

// The editor on the hub alone, the table on the network database.
class EditorTabelas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("BIA");
    TGenericoDb db;
    db.CriaTributo();
    db.CriaSpedF100();
    db.CriaGradeDesc1();
    db.CriaMaquina();
    db.CriaBomba();
    db.CriaTanque();
    db.CriaFuncao();
    db.CriaCcustop();
    db.CriaCcustos();
    db.CriaPriSec();
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TTabelasAdmin*>(w)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteComBanco::TearDown();
  }
  TTabelasAdmin* Abrir(const QString& entrada, const QStringList& argumentos = {}) {
    Modulos().Chamar("TTabelasAdmin." + entrada, argumentos, ModoAbertura::Nova);
    TTabelasAdmin* t = EditorAberto();
    if (t) Ativar(t);
    return t;
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

// A user without a right gets the grid but not the button, nor its key.
TEST_F(EditorTabelas, DireitosOferecemOsBotoes) {
  const struct {
    QStringList direitos;
    bool excluir, incluir, alterar;
  } casos[] = {
      {{}, false, false, false},
      {{"tributoincluir"}, false, true, false},
      {{"tributoalterar"}, false, false, true},
      {{"tributoalterar", "tributoexcluir", "tributoincluir"}, true, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.direitos.join(',').toStdString());
    Proceda->ListaDireitos = c.direitos;
    TTabelasAdmin* t = Abrir("EditarTributo");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle().section(" - ", 0, 0), " Situação Tributária");
    EXPECT_EQ(t->Excluir->isVisible(), c.excluir);
    EXPECT_EQ(t->Incluir->isVisible(), c.incluir);
    EXPECT_EQ(t->Alterar->isVisible(), c.alterar);
    const int linhas = t->Linhas();
    ASSERT_GT(linhas, 0);
    ASSERT_EQ(Focado(), t->Grid1);
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(t->Linhas(), linhas + (c.incluir ? 1 : 0));
    if (c.incluir) Tecla(Qt::Key_Up);  // the empty new row is dropped
    EXPECT_EQ(t->Linhas(), linhas);
    // Typing over a description changes it only with the right.
    t->Grid1->setCurrentCell(0, t->ColunaDe("Descricao"));
    const QString antes = t->Celula(0, "Descricao");
    Digitar("X");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(t->Celula(0, "Descricao") == "X", c.alterar);
    EXPECT_EQ(t->EstadoAtual() == TTabelasAdmin::Estado::Editando, c.alterar);
    // Ctrl+Del never removes a row.
    Tecla(Qt::Key_Delete, QString(), Qt::ControlModifier);
    EXPECT_EQ(t->Linhas(), linhas);
    // Esc cancels a pending change; with none it closes the window.
    if (c.alterar) {
      Tecla(Qt::Key_Escape);
      EXPECT_EQ(t->Celula(0, "Descricao"), antes);
      EXPECT_EQ(EditorAberto(), t);
    }
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditorAberto(), nullptr);
  }
  EXPECT_EQ(V("select count(*) from tributo where descricao='X'"), "0");
}

// The mode of the call: modal or not, the table reopened (its row count in
// the caption) or not.
TEST_F(EditorTabelas, ModoDaChamada) {
  const struct {
    const char* entrada;
    QStringList argumentos;
    bool modal, contagem;
  } casos[] = {
      {"EditarTributo", {}, false, true},
      {"EditarTributo", {"M"}, true, true},
      {"EditarTributo", {"X"}, true, false},
      {"EditarTributo", {"2"}, false, true},
      {"EditarGradeDesc1", {}, true, true},  // always modal
      {"EditarMaquina", {"M"}, false, true},  // takes no mode
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + "(" + c.argumentos.join(',').toStdString() + ")");
    bool modal = false;
    QString legenda;
    DefinirRoteiroModal([&](QDialog& d) {
      modal = true;
      legenda = d.windowTitle();
      d.close();
      return 0;
    });
    Modulos().Chamar(QStringLiteral("TTabelasAdmin.") + c.entrada, c.argumentos, ModoAbertura::Nova);
    if (TTabelasAdmin* t = EditorAberto()) {
      legenda = t->windowTitle();
      t->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modal, c.modal);
    EXPECT_EQ(legenda.endsWith("Registro(s)"), c.contagem) << legenda.toStdString();
  }
}

// Enter walks the columns and posts on the last; a number is refused with a
// message naming its column; a memo page edits its hidden column.
TEST_F(EditorTabelas, TeclasDaGradeEPaginaDeMemo) {
  Proceda->ListaDireitos = {"spedf100alterar", "spedf100incluir", "tributoincluir"};  // sorted, as the login keeps them
  TTabelasAdmin* t = Abrir("EditarTributo");
  ASSERT_NE(t, nullptr);
  Tecla(Qt::Key_Insert);
  DigitarEnter("T1");
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  DigitarEnter("doze");
  EXPECT_TRUE(Roteiro.Mostrou("BIA, o valor [doze] não serve para a coluna [icms] !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Inserindo);
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("ICMS"));
  Digitar("12");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(V("select concat_ws('|',codigo,format(icms,2)) from tributo where codigo='T1'"), "T1|12.00");
  EXPECT_EQ(t->Grid1->currentColumn(), 1);
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  t = Abrir("EditarSpedF100");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Pg->isVisible());
  ASSERT_EQ(t->Pg->currentWidget(), t->PgMemo);
  EXPECT_EQ(t->Pg->tabText(t->Pg->currentIndex()), "Descrição detalhada");
  EXPECT_TRUE(t->Grid1->isColumnHidden(t->ColunaDe("desc_doc_oper")));
  Tecla(Qt::Key_Insert);
  Digitar("1");
  Tecla(Qt::Key_Tab);
  t->DbMemo->setFocus();
  Digitar("Aluguel");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select desc_doc_oper from spedf100"), "Aluguel");
}

// A pump's counters on "Dados Complementares", its tank by F3 (a double
// click is F3 too); a function's duties as formatted text beside the grid.
TEST_F(EditorTabelas, PaginasEBuscaF3) {
  Proceda->ListaDireitos = {"bicoalterar", "bicoincluir", "tessaraorganizerfuncaoalterar",
                            "tessaraorganizerfuncaoatividadeincluir"};  // sorted, as the login keeps them
  Sql("insert into tanque (nome) values ('GASOLINA'),('DIESEL')", Nome());
  RegistrarPesquisaF3();
  TTabelasAdmin* t = Abrir("EditarBomba");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->Pg->currentWidget(), t->PgComplemento);
  EXPECT_TRUE(t->Grid1->isColumnHidden(t->ColunaDe("EncerranteInicial")));
  EXPECT_FALSE(t->Pn[1]->isHidden());
  EXPECT_TRUE(t->Pn[3]->isHidden());  // nothing in slots 31 to 40
  Tecla(Qt::Key_Insert);
  DigitarEnter("1");
  ASSERT_EQ(t->Grid1->currentColumn(), t->ColunaDe("Tanque"));
  int buscas = 0;
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& busca) {
    ++buscas;
    Ativar(&busca);
    EXPECT_EQ(busca.Titulo->text().trimmed(), "Relação de Tanques");
    Digitar("DIE");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  };
  Tecla(Qt::Key_F3);
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "Tanque"), "DIESEL");
  // A search closed without a choice leaves the value.
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& busca) {
    ++buscas;
    Ativar(&busca);
    Tecla(Qt::Key_Escape);
  };
  emit t->Grid1->cellDoubleClicked(t->Grid1->currentRow(), t->ColunaDe("Tanque"));
  TF3AjudaSql::RoteiroExibir = nullptr;
  EXPECT_EQ(buscas, 2);
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "Tanque"), "DIESEL");
  // Its price and how it measures, which a nozzle must have.
  for (const auto& [coluna, valor] : {std::pair{"Preco", "5,99"}, {"tipo_medicao", "1"}}) {
    t->Grid1->setCurrentCell(t->Grid1->currentRow(), t->ColunaDe(coluna));
    DigitarEnter(valor);
  }
  // Insert in a page field adds no row; Enter walks the fields.
  Tecla(Qt::Key_D, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), t->Db[0]) << NomeFocado().toStdString();
  Tecla(Qt::Key_Insert);
  DigitarEnter("1200,5");
  DigitarEnter("1300");
  EXPECT_EQ(Focado(), t->Db[2]) << NomeFocado().toStdString();
  t->Db[11]->setFocus();
  Digitar("gilbarco");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',nome,tanque,round(encerranteinicial,1),round(encerrantefinal),fabricante) "
              "from bomba"),
            "01|DIESEL|1200.5|1300|gilbarco");  // the nozzle's name in two digits
  EXPECT_EQ(t->Linhas(), 1);
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  t = Abrir("EditarFuncao");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PnGrid1->orientation(), Qt::Horizontal);  // the pages beside the grid
  ASSERT_EQ(t->Pg->currentWidget(), t->PgWord[0]);
  EXPECT_EQ(t->Pg->tabText(t->Pg->currentIndex()), "Responsabilidade");
  EXPECT_TRUE(t->Incluir->isVisible());  // either of its two rights
  Tecla(Qt::Key_Insert);
  Digitar("CAIXA");
  // Entering the text posts the new row first.
  t->DbWord[0]->setFocus();
  EXPECT_EQ(V("select count(*) from funcao where descricao='CAIXA'"), "1");
  t->DbWord[0]->setFontWeight(QFont::Bold);
  Digitar("Fechar o caixa");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString texto = V("select responsabilidade from funcao where descricao='CAIXA'");
  EXPECT_TRUE(texto.contains("Fechar o caixa") && texto.contains("font-weight:700")) << texto.toStdString();
}

// A result centre's accounts in the auxiliary grid: a new line, its account
// by F3, Enter on the last column posting it and starting the next, Up
// dropping that empty one; a line removed after the question.
TEST_F(EditorTabelas, LinhasDeDetalhe) {
  Proceda->ListaDireitos = {"cpralterarprisec", "cprexcluirprisec", "cprincluirprisec"};
  for (const char* t : {"ccustop", "ccustos", "prisec"}) Sql(QStringLiteral("delete from ") + t, Nome());  // no seeds
  Sql("insert into ccustop (descricao,tipox,ativo) values ('VENDAS','A','S'),('COMPRAS','A','S')", Nome());
  Sql("insert into ccustos (descricao,tipox,ativo) values ('LUZ','D','S'),('ALUGUEL','D','N')", Nome());
  Sql("insert into prisec (principal,secundario) values ('COMPRAS','ALUGUEL')", Nome());
  RegistrarPesquisaF3();
  TTabelasAdmin* t = Abrir("EditarCustoPrincipal");
  ASSERT_NE(t, nullptr);
  TGradeAuxiliar* aux = t->PgQuery;
  ASSERT_EQ(t->Pg->currentWidget(), aux);
  EXPECT_EQ(t->Pg->tabText(t->Pg->currentIndex()), "Plano de Contas");
  ASSERT_EQ(t->Celula(0, "descricao"), "COMPRAS");
  EXPECT_EQ(aux->Linhas(), 1);
  // The master's key is not repeated on its lines; the others fit their texts.
  EXPECT_TRUE(aux->DbgQuery->isColumnHidden(aux->ColunaDe("principal")));
  ASSERT_FALSE(aux->DbgQuery->isColumnHidden(aux->ColunaDe("secundario")));
  EXPECT_GE(aux->DbgQuery->columnWidth(aux->ColunaDe("secundario")),
            aux->DbgQuery->fontMetrics().horizontalAdvance(QStringLiteral("ALUGUEL")));
  Tecla(Qt::Key_Down);
  ASSERT_EQ(t->Celula(t->Grid1->currentRow(), "descricao"), "VENDAS");
  EXPECT_EQ(aux->Linhas(), 0);
  aux->DbgQuery->setFocus();
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(aux->EstadoAtual(), TGradeAuxiliar::Estado::Inserindo);
  ASSERT_EQ(aux->DbgQuery->currentColumn(), aux->ColunaDe("Secundario"));
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& busca) {
    Ativar(&busca);
    EXPECT_EQ(busca.Titulo->text().trimmed(), "Plano de Contas");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // the one active account
  };
  Tecla(Qt::Key_F3);
  TF3AjudaSql::RoteiroExibir = nullptr;
  EXPECT_EQ(aux->Celula(aux->DbgQuery->currentRow(), "Secundario"), "LUZ");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(V("select concat_ws('|',principal,secundario) from prisec where principal='VENDAS'"), "VENDAS|LUZ");
  EXPECT_EQ(aux->EstadoAtual(), TGradeAuxiliar::Estado::Inserindo);  // the next line started
  Tecla(Qt::Key_Up);
  EXPECT_EQ(aux->Linhas(), 1);
  Roteiro.Responder("SIM");
  aux->BtExcluirAux->click();
  EXPECT_TRUE(Roteiro.Mostrou("BIA, deseja excluir este registro ?"));
  EXPECT_EQ(V("select count(*) from prisec where principal='VENDAS'"), "0");
  aux->BtExcluirAux->click();
  EXPECT_TRUE(Roteiro.Mostrou("BIA, arquivo vazio !!!"));
  EXPECT_EQ(V("select count(*) from prisec"), "1");

  // A renamed centre keeps its accounts (the tables this database lacks
  // have nothing to follow).
  Proceda->ListaDireitos = {"cpralterarcprincipal", "cpralterarprisec", "cprexcluircprincipal"};
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  t = Abrir("EditarCustoPrincipal");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->Celula(0, "descricao"), "COMPRAS");
  t->Grid1->setCurrentCell(0, t->ColunaDe("descricao"));
  DigitarEnter("compras gerais");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select concat_ws('|',principal,secundario) from prisec"), "COMPRAS GERAIS|ALUGUEL")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->PgQuery->Linhas(), 1);
  // Nor can it go while it has them.
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir"
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Registro Usado em Centro de Resultado x Plano de Contas !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from ccustop where descricao='COMPRAS GERAIS'"), "1");
}

// A price table and its items: the heading typed in the grid, the items in
// the auxiliary grid with each product checked; the table removed with them.
TEST_F(EditorTabelas, TabelaDePrecosComItens) {
  Proceda->ListaDireitos = {"estoquemultiploalterar", "estoquemultiploexcluir", "estoquemultiploincluir"};
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaEstoquePreco();
  Sql("insert into estoque (codigo,descricao) values ('00010','CAMISETA')", Nome());
  TTabelasAdmin* t = Abrir("EditarEstoquePreco");
  ASSERT_NE(t, nullptr);
  TGradeAuxiliar* itens = t->PgQuery;
  ASSERT_EQ(t->Pg->currentWidget(), itens);
  EXPECT_EQ(t->Pg->tabText(t->Pg->currentIndex()), "Itens relacionados");
  Tecla(Qt::Key_Insert);
  DigitarEnter("1");
  Tecla(Qt::Key_Return);  // no product on the heading
  DigitarEnter("ATACADO");
  Tecla(Qt::Key_Return);  // the price starts at 0; the last column posts
  EXPECT_EQ(V("select concat_ws('|',tabelacodigo,descricao,round(preco)) from estoquepreco"), "1|Atacado|0")
      << Roteiro.Textos().toStdString();

  itens->DbgQuery->setFocus();
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(itens->DbgQuery->currentColumn(), itens->ColunaDe("Codigo"));
  for (const char* valor : {"999", "Camiseta", "10"}) DigitarEnter(valor);
  EXPECT_TRUE(Roteiro.Mostrou("BIA, código de produto não encontrado, verifique !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(itens->EstadoAtual(), TGradeAuxiliar::Estado::Inserindo);
  ASSERT_EQ(itens->DbgQuery->currentColumn(), itens->ColunaDe("Codigo"));
  Digitar("00010");
  itens->BtSalvarAux->click();
  EXPECT_EQ(V("select concat_ws('|',codigo,round(preco)) from estoquepreco where tabelacodigo=1 and codigo<>''"),
            "00010|10");

  t->Grid1->setFocus();
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir"
  EXPECT_EQ(V("select count(*) from estoquepreco"), "0");
}

}  // namespace
