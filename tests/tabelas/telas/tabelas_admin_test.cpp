// The register-table editor over the data module's queries: the modes of
// an entry, the window's width by its columns, removing with and without
// the question, the rights refusing an edit or an insert, F3, the pick
// lists, the title sort, the mail stamps, the panels' drag and the
// neighbours' way in.
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/vizinhos.h"
#include "tabelas/modulo_tabelas.h"
#include "tabelas/telas/editor_teste.h"
#include "tabelas/telas/tabela.h"
#include "support/impressora_arquivo.h"

namespace {

// The available area leaves out space the desktop reserves, such as a task bar, so the widths and
// heights expected below are fractions of this and not of the full screen.
QRect areaDaTela() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class EditorDeTabelas : public TesteEditorTabelas {
protected:
  // The base runs first because the table is created and emptied in the database it sets up. An
  // empty unidade is what lets the tests count on "0 Registro(s)" and on their own rows alone.
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    TGenericoDb().CriaUnidade();
    Sql("delete from unidade", Nome());
    // Kept before a test replaces PesquisaF3 or MontaHelp, since Vizinhos() hands out the one
    // shared set of hooks.
    m_vizinhos = Vizinhos();
  }
  void TearDown() override {
    // The hooks the tests install refer to their local variables, so they must not outlive the
    // test. The shared set goes back before the base tears down.
    Vizinhos() = m_vizinhos;
    ConfirmaExclusao = false;
    TesteEditorTabelas::TearDown();
  }
  // A window bound to a query by hand, its buttons as given.
  TTabelasAdmin* Definir(const char* consulta, bool incluir, bool alterar, bool arvore = false) {
    // Incluir is given through its visibility and Alterar through its enabled state;
    // ModosDaChamada checks the other half of each pair. The buttons are set before the query is
    // bound, and the window has no parent, so the test closes it.
    auto* t = new TTabelasAdmin;
    t->Geral();
    t->Incluir->setVisible(incluir);
    t->Alterar->setEnabled(alterar);
    t->DefineTabela(Tabela->Consulta(QLatin1String(consulta)), QLatin1String(consulta), QString(), QString(), arvore);
    Ativar(t);
    return t;
  }
  // Windows already closed are skipped, so after a modal call, whose dialog the script has closed,
  // this gives nullptr.
  TTabelasAdmin* Aberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TTabelasAdmin*>(w); t && t->isVisible()) return t;
    return nullptr;
  }
  // The search window replaced: its arguments kept, `escolha` picked.
  ArgumentosPesquisaF3 Buscar(const QString& escolha) {
    // Filled by the hook while the key is handled, and left with its default values when the
    // editor refuses before searching. The hook refers to this local, so it serves this one F3;
    // another search goes through Buscar again.
    ArgumentosPesquisaF3 pedido;
    Vizinhos().PesquisaF3 = [&pedido, escolha](const ArgumentosPesquisaF3& a) {
      pedido = a;
      if (a.Resultado) *a.Resultado = escolha;
    };
    Tecla(Qt::Key_F3);
    return pedido;
  }
  ServicosVizinhos m_vizinhos;
};

TEST_F(EditorDeTabelas, ModosDaChamada) {
  Proceda->ListaDireitos = {"alterarunidade"};
  // The blank mode and a number such as "25" open a plain window, the others a modal one. "0" and
  // "X" also keep the rows the caller left in the query, and their caption carries no count.
  const struct {
    const char* modo;
    bool modal;
    const char* legenda;
  } casos[] = {{"", false, " Unidade de Estoque - 0 Registro(s)"},
               {"25", false, " Unidade de Estoque - 0 Registro(s)"},
               {"M", true, " Unidade de Estoque - 0 Registro(s)"},
               {"0", true, " Unidade de Estoque"},
               {"X", true, " Unidade de Estoque"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // Each starting value is the opposite of what is expected or, like -1, impossible, so a pass
    // in which conferir never ran cannot succeed.
    bool modal = false;
    QString legenda;
    int linhas = -1;
    bool incluir = true, alterar = false;
    const auto conferir = [&](TTabelasAdmin& t) {
      legenda = t.windowTitle();
      linhas = t.Linhas();
      incluir = t.Incluir->isEnabled();
      alterar = !t.Alterar->isHidden();
    };
    // Stands in for the modal loop: the dialog is checked while open and closed here, since Editar
    // returns only when it ends.
    DefinirRoteiroModal([&](QDialog& d) {
      modal = true;
      conferir(static_cast<TTabelasAdmin&>(d));
      d.close();
      return 0;
    });
    // The rows the caller left in the query: one, since removed from the
    // table; reopened, the table is empty.
    Sql("insert into unidade (descricao) values ('UN')", Nome());
    TConsultaTabela& q = TabelaGarantida().Consulta("Unidade");
    q.Sql.clear();
    q.Abrir();
    // Removed behind the query's back: the query still holds one row while the table has none, so
    // the count shown tells whether the editor read again (0) or kept the caller's rows (1).
    Sql("delete from unidade", Nome());
    (new TTabelasAdmin)->Editar(*EntradaDoEditor("EditarUnidade"), QLatin1String(c.modo));
    // Only the modes that are not modal leave a window open at this point; the modal ones were
    // checked by the script.
    if (TTabelasAdmin* t = Aberto()) {
      conferir(*t);
      t->close();
    }
    // No event loop runs between the passes, so deletions put off by a close are carried out here,
    // before the next pass looks for a window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modal, c.modal);
    EXPECT_EQ(legenda, QLatin1String(c.legenda));
    // The expected count follows from the caption: one ending in "Registro(s)" belongs to a query
    // read again, with 0 rows, and the plain one to the row kept.
    EXPECT_EQ(linhas, QByteArray(c.legenda).endsWith("Registro(s)") ? 0 : 1);
    EXPECT_FALSE(incluir);  // hidden by the rights, so disabled
    EXPECT_TRUE(alterar);   // enabled by the rights, so shown
  }
}

TEST_F(EditorDeTabelas, LarguraPelasColunas) {
  TGenericoDb db;
  db.CriaGradeDesc1();
  db.CriaSint60A();
  db.CriaTmpSaldo(nullptr);
  const QRect tela = areaDaTela();
  // Narrow columns: just wide enough for the filter button.
  auto* t = new TTabelasAdmin;
  t->Geral();
  t->Filtro->show();
  t->DefineTabela(Tabela->Consulta("GradeDesc1"), "Grade", QString());
  // The button's right edge plus 15: a button at 600 that is 80 wide would give a window of 695.
  EXPECT_EQ(t->width(), t->Filtro->x() + t->Filtro->width() + 15);
  // Multiplied before dividing, in whole numbers: a height of 768 gives 46080 / 100 = 460.
  EXPECT_EQ(t->height(), tela.height() * 60 / 100);
  t->close();
  // Very wide ones: the screen's width less 30.
  t = Definir("Sint60A", false, false);
  EXPECT_EQ(t->width(), tela.width() - 30);
  t->close();
  // The bank balance: 90 % of the screen, also beside the tree.
  t = Definir("Saldo", false, false, true);
  // On a screen 1366 wide this is 122940 / 100 = 1229, and the tree shown beside the grid does not
  // change it.
  EXPECT_EQ(t->width(), tela.width() * 90 / 100);
  EXPECT_FALSE(t->TreeGeral->isHidden());
}

TEST_F(EditorDeTabelas, ExcluirPerguntaSoComAOpcao) {
  Proceda->ListaDireitos = {"excluirunidade"};
  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarUnidade"));
  ASSERT_TRUE(t->Excluir->isEnabled());
  // With no row there is nothing to ask about or refuse, so no message may appear.
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir" on the empty table
  EXPECT_TRUE(Roteiro.Textos().isEmpty()) << Roteiro.Textos().toStdString();
  t->close();

  Sql("insert into unidade (descricao) values ('UN'),('CX')", Nome());
  ConfirmaExclusao = true;
  t = Abrir(*EntradaDoEditor("EditarUnidade"));
  // The answer is queued before the key, because the question is put and answered while the key is
  // being handled.
  Roteiro.Responder("NAO");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja excluir este registro ?"));
  EXPECT_EQ(V("select count(*) from unidade"), "2");
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);
  // CX goes although it was inserted second, so this also fixes which row is current when the
  // window opens: the one whose description sorts first.
  EXPECT_EQ(V("select group_concat(descricao) from unidade"), "UN");
  EXPECT_EQ(t->windowTitle(), " Unidade de Estoque - 1 Registro(s)");
}

// No rights are granted here, so the test relies on the fixture starting without them. Typing is
// refused with a message; for Insert only the unchanged row count and state are checked.
TEST_F(EditorDeTabelas, SemDireitoNadaMuda) {
  Sql("insert into unidade (descricao) values ('UN')", Nome());
  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarUnidade"));
  ASSERT_EQ(Focado(), t->Grid1);
  Digitar("X");
  EXPECT_TRUE(Roteiro.Mostrou("ANA você não tem direito a alterar este arquivo, operação abortada !!!"));
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
  EXPECT_EQ(t->Celula(0, "descricao"), "UN");
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->Linhas(), 1);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
}

// Status bar, new row by Insert, Up drops it; the page fields' colours.
TEST_F(EditorDeTabelas, StatusEColoresDosCampos) {
  Proceda->ListaDireitos = {"alterarunidade", "incluirunidade"};
  Sql("insert into unidade (descricao) values ('UN')", Nome());
  TTabelasAdmin* t = Abrir(*EntradaDoEditor("EditarUnidade"));
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->PainelStatus[0]->text(), "Inclusão");
  EXPECT_EQ(t->Linhas(), 2);
  Tecla(Qt::Key_Up);
  EXPECT_EQ(t->Linhas(), 1);
  EXPECT_EQ(t->PainelStatus[0]->text(), "");
  t->Grid1->setCurrentCell(0, t->ColunaDe("descricao"));
  Digitar("cx");
  Tecla(Qt::Key_Return);
  // Enter ends the cell's editor but does not save the row, so the status still shows the edit.
  EXPECT_EQ(t->PainelStatus[0]->text(), "Alteração");

  t->CorEntrada(t->DbMemo);
  EXPECT_EQ(t->DbMemo->palette().color(QPalette::Base), CorDoValor(8454143));
  t->DbMemo->setReadOnly(true);
  // The same field is coloured twice, before and after it becomes read-only, so the two values
  // differ by that state alone.
  t->CorEntrada(t->DbMemo);
  EXPECT_EQ(t->DbMemo->palette().color(QPalette::Base), CorDoValor(13158600));
}

TEST_F(EditorDeTabelas, F3GuardaORecnoDoResponsavel) {
  TGenericoDb db;
  db.CriaSetor();
  db.CriaVendedor();
  // Both tables are emptied so that the one name and the one sector below are the only rows the
  // queries without a condition can find.
  for (const char* t : {"vendedor", "setor"}) Sql(QStringLiteral("delete from ") + t, Nome());  // no seeds
  Sql("insert into vendedor (apelido,direitosenha) values ('BIA','x')", Nome());
  // Read back rather than assumed to be 1, because the server goes on numbering after rows that
  // were deleted.
  const QString bia = V("select recno from vendedor where apelido='BIA'");
  Sql("insert into setor (descricao) values ('VENDAS')", Nome());
  TTabelasAdmin* t = Definir("Setor", false, true);
  t->Grid1->setCurrentCell(0, t->ColunaDe("responsavel"));
  // The cell picked on is the name shown, but the search returns the record number, which goes to
  // id_responsavel. The row is only in edit until it is saved below.
  const ArgumentosPesquisaF3 a = Buscar(bia);
  EXPECT_EQ(a.Tabela, "vendedor");
  EXPECT_EQ(a.ColunaRetorno, "recno");
  EXPECT_EQ(a.Titulo, "Relação de Funcionários");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Editando);
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(V("select id_responsavel from setor"), bia);
}

TEST_F(EditorDeTabelas, KitPeloTipoDePrecoEPelasOpcoes) {
  // Forms the text of the price kind on a new row: number 1 and this name give "1 - Varejo".
  NomePrecoVenda = "Varejo";
  TGenericoDb().CriaKit();
  Sql("delete from kit", Nome());
  for (const char* varias : {"N", "S"}) {
    SCOPED_TRACE(varias);
    Proceda->MultiEmpresa.Text = QLatin1String(varias);
    // The module settles its company columns when it is created, so it has to be rebuilt after
    // MultiEmpresa changes.
    delete Tabela;
    TTabelasAdmin* t = Definir("Kit", true, true);
    // The company column, shown only with several companies, stands before this one and moves it
    // from 6 to 7.
    EXPECT_EQ(t->ColunaDe("tipopreco"), QLatin1String(varias) == "S" ? 7 : 6);
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "tipopreco"), "1 - Varejo");
    // Up drops the new row unsaved, so the table is still empty for the next pass and for the
    // insert after the loop.
    Tecla(Qt::Key_Up);
    t->close();
  }
  // Several companies: the kit's company first, then its products of the
  // kinds the options show.
  Sql("insert into kit (kitcodigo) values ('K1')", Nome());
  Proceda->ListaConfigRede = {"kitexibirproduto", "kitexibirservico"};
  TTabelasAdmin* t = Definir("Kit", false, true);
  t->Grid1->setCurrentCell(0, t->ColunaDe("CODIGOPRODUTO"));
  // The kit has no company yet, so the search is refused and the cursor sent to the company
  // column; the arguments returned are of no use here.
  Buscar("X");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina primeiro qual a empresa !!!"));
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("empresa"));
  Sql("update kit set empresa='X'", Nome());
  // The company was written straight to the table, so the window must read the row again before
  // the next F3.
  t->RefreshClick();
  t->Grid1->setCurrentCell(0, t->ColunaDe("CODIGOPRODUTO"));
  const ArgumentosPesquisaF3 a = Buscar("00010");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Editando) << Roteiro.Textos().toStdString();
  // One kind comes from each option. The parentheses matter: "and" binds tighter than "or" in SQL,
  // so without them the company would limit only the second kind.
  EXPECT_EQ(a.Condicao, " where (tipoproduto='Serviço' or  tipoproduto='produto') and empresa='X'");
  EXPECT_EQ(t->Celula(0, "CODIGOPRODUTO"), "00010");
}

TEST_F(EditorDeTabelas, OrdemPeloTitulo) {
  TGenericoDb db;
  db.CriaSetor();
  db.CriaKit();
  Sql("delete from setor", Nome());
  // The two orders differ on purpose: by description A comes first, by id_responsavel B does, so
  // the first row tells which one was used.
  Sql("insert into setor (descricao,id_responsavel) values ('B',1),('A',2),('C',3)", Nome());
  TTabelasAdmin* t = Definir("Setor", false, true);
  const int descricao = t->ColunaDe("descricao");
  emit t->Grid1->horizontalHeader()->sectionClicked(descricao);
  EXPECT_EQ(OrdemTabela, "descricao");
  EXPECT_EQ(ColunaOrdenada, descricao);
  EXPECT_EQ(t->Celula(0, "descricao"), "A");
  // A calculated column by the record number it shows.
  emit t->Grid1->horizontalHeader()->sectionClicked(t->ColunaDe("responsavel"));
  EXPECT_EQ(OrdemTabela, "id_responsavel");
  EXPECT_EQ(t->Celula(0, "descricao"), "B");
  // Editing: the question, and "NAO" keeps what was typed.
  t->Grid1->setCurrentCell(0, descricao);
  Digitar("Z");
  Tecla(Qt::Key_Return);
  Roteiro.Responder("NAO");
  emit t->Grid1->horizontalHeader()->sectionClicked(descricao);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Atenção. você click no barra de títulos [descricao] para ordenar"));
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Editando);
  EXPECT_EQ(OrdemTabela, "id_responsavel");
  Tecla(Qt::Key_Escape);
  t->close();

  // Without its record number the column is not sorted.
  t = Definir("Kit", false, false);
  // Taken after the second window is bound, so that only the click on the title could change it.
  const QString antes = OrdemTabela;
  const int coluna = ColunaOrdenada;
  emit t->Grid1->horizontalHeader()->sectionClicked(t->ColunaDe("descricaoproduto"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esta celula não permite ordenação !!!"));
  EXPECT_EQ(OrdemTabela, antes);
  EXPECT_EQ(ColunaOrdenada, coluna);
}

TEST_F(EditorDeTabelas, CorreioCarimbaEAjudaEArraste) {
  TGenericoDb().CriaCorreio();
  Sql("insert into correio (usuario,quemconfirmou) values ('ANA','')", Nome());
  Proceda->DataHoraDisplay.Text = "14/12/2026 10:30:00";
  TTabelasAdmin* t = Definir("Correio", false, true);
  ASSERT_EQ(t->Linhas(), 1);
  t->Grid1->setCurrentCell(0, t->ColunaDe("datahoraenvio"));
  // The stamp is the text of DataHoraDisplay, fixed above, so the cell can be compared with an
  // exact value.
  t->Grid1DblClick();
  EXPECT_EQ(t->Celula(0, "datahoraenvio"), "14/12/2026 10:30:00");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Editando);
  t->CancelarClick();

  // The right button on a button: help on its topic.
  QString topico;
  Vizinhos().MontaHelp = [&topico](const QString& t) { topico = t; };
  // sendEvent handles the event before returning and does not take it over, so it can live on the
  // stack and topico is already filled on the next line.
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  QApplication::sendEvent(t->Refresh, &direito);
  EXPECT_EQ(topico, "Refresh");

  // The clone panel dragged by its caption.
  t->PnClonar->show();
  const QPoint antes = t->PnClonar->pos();
  // The local point stays at (1,1) and only the global one moves, so the drag has to be worked out
  // from global positions.
  const auto mouse = [&](QEvent::Type tipo, QPoint global) {
    QMouseEvent e(tipo, QPointF(1, 1), QPointF(global), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t->LbClonar, &e);
  };
  mouse(QEvent::MouseButtonPress, {100, 100});
  mouse(QEvent::MouseMove, {130, 110});
  mouse(QEvent::MouseButtonRelease, {140, 120});
  // From (100,100) to the release at (140,120) is (40,20). The last move alone would give (30,10),
  // so the release position counts too.
  EXPECT_EQ(t->PnClonar->pos(), antes + QPoint(40, 20));
}

// The terminals' pre-bill printers are picked from the program's own
// printers, the ones every other list of printers offers.
TEST_F(EditorDeTabelas, ImpressorasDoProgramaNaPreContaDosTerminais) {
  PrepararImpressoraArquivo(Pasta());
  {
    // The inner block ends the life of the settings object, which writes the entry to the file
    // before the editor reads the printers.
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/CAIXA"), QStringLiteral("caixa.prn"));
  }
  // A destructor puts the printers back even when an ASSERT leaves the test early.
  struct TRestaura {
    ~TRestaura() { RestaurarImpressoras(); }
  } restaura;
  TGenericoDb().CriaTermPreConta();
  TTabelasAdmin* t = AbrirEntrada("EditarTermPreConta");
  const TCampoTabela* impressora = t->Consulta() ? t->Consulta()->Campo(QStringLiteral("impressora")) : nullptr;
  ASSERT_NE(impressora, nullptr);
  // CAIXA is the entry added above; Laser is not added by this test and has to come from the
  // printers already set up.
  EXPECT_EQ(impressora->Lista, (QStringList{QStringLiteral("CAIXA"), QStringLiteral("Laser")}));
}

// The neighbours open the editor on their own statement, for that call.
TEST_F(EditorDeTabelas, VizinhosAbremOEditor) {
  TGenericoDb().CriaGradeMovimento();
  Sql("insert into grademovimento (codigo,empresa) values ('001','LOJA'),('001','LOJA'),('002','LOJA')", Nome());
  QString legenda;
  int linhas = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    legenda = d.windowTitle();
    linhas = static_cast<TTabelasAdmin&>(d).Linhas();
    d.close();
    return 0;
  });
  // The statement keeps two of the three rows, and the last argument replaces the usual title in
  // the caption. Mode "M" makes the window modal, so the script above can read it.
  AbrirTabelasAdmin("EditarGradeMovimento", "M", "select * from grademovimento where codigo='001'", "CAMISA 001");
  EXPECT_EQ(legenda, " CAMISA 001 - 2 Registro(s)");
  EXPECT_EQ(linhas, 2);
  // The caller's statement must not stay in the shared query, or a later opening would still be
  // limited to code 001.
  EXPECT_EQ(TabelaGarantida().Consulta("GradeMovimento").Sql, "");
  // A name with no entry in the editor ends in a message that repeats the name.
  AbrirTabelasAdmin("EditarNada", "M", QString(), QString());
  EXPECT_TRUE(Roteiro.Mostrou("TTabelasAdmin.EditarNada não está disponível nesta instalação !!!"));
}

}  // namespace
