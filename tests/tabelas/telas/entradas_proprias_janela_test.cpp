// The entries that do more than bind their table, and the editor's tools:
// a union record opened by its number, the organizer's activities under a
// function with their guarded description, the profile base's hundred
// rows and tree, the curricula's follow-up note, the detail grid entered
// with a kit row pending, a guarded formatted-text page, the zoom of the
// page area, the tablet picture from a file, the organizer's activity of a
// record; all by keys on the two screens.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/janelas_previa_rica.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "tabelas/modulo_tabelas.h"
#include "tabelas/telas/editor_teste.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "tabelas/telas/tabela.h"

namespace {

class EntradasProprias : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    if (TelaPequena()) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
    m_escolha = TTabelasAdmin::EscolheFigura;
    m_chamar = Vizinhos().ChamarModulo;
    // The modules' entries: the editor's own, the others recorded.
    RegistrarModuloTabelas([this](const QString& e, std::function<bool(const QStringList&)> f) { m_entradas[e] = f; });
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      if (m_entradas.contains(e)) return m_entradas[e](a);
      Chamadas << e + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
      return true;
    };
    Proceda->DataHoraDisplay.Text = QStringLiteral("14/12/2026 10:30:00");
  }
  void TearDown() override {
    TTabelasAdmin::EscolheFigura = m_escolha;
    Vizinhos().ChamarModulo = m_chamar;
    TesteEditorTabelas::TearDown();
  }
  // The result centre "LOJA" with the given chart accounts, its window open
  // with the rights given.
  TTabelasAdmin* CentroLoja(const QStringList& contas, const QStringList& direitos) {
    TGenericoDb db;
    db.CriaCcustop();
    db.CriaPriSec();
    Sql("delete from ccustop", Nome());
    Sql("delete from prisec", Nome());
    Sql("insert into ccustop (descricao,tipox,ativo) values ('LOJA','A','S')", Nome());
    for (const QString& c : contas)
      Sql(QStringLiteral("insert into prisec (principal,secundario) values ('LOJA','%1')").arg(c), Nome());
    Direitos(direitos);
    return Entrada("EditarCustoPrincipal");
  }
  // The window's detail page in front, the keys on its grid: the detail
  // rows (null when the grid has none, or did not take the keys).
  TConsultaTabela* NaGradeDeDetalhe(TTabelasAdmin* t) {
    t->Pg->setCurrentWidget(t->PgQuery);
    t->PgQuery->DbgQuery->setFocus();
    QCoreApplication::processEvents();
    return Focado() == t->PgQuery->DbgQuery ? t->PgQuery->Consulta() : nullptr;
  }
  // The user's rights (kept sorted, as the login keeps them).
  void Direitos(QStringList direitos) {
    direitos.sort();
    Proceda->ListaDireitos = direitos;
  }
  TTabelasAdmin* Entrada(const char* nome, const QString& argumento = QString(), const QStringList& outros = {}) {
    auto* t = new TTabelasAdmin;
    t->Editar(*EntradaDoEditor(QLatin1String(nome)), argumento, QString(), QString(), outros);
    Ativar(t);
    return t;
  }
  // Kept as a picture when VARNEL_CAPTURA names a folder (on the large screen).
  static void Capturar(QWidget* janela, const QString& nome) {
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty() && QGuiApplication::primaryScreen()->availableGeometry().width() >= 1366)
      janela->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
  }
  QString Figura(const QString& nome, const char* formato) {
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(QColor(10, 120, 200));
    const QString caminho = QDir(Pasta()).filePath(nome);
    EXPECT_TRUE(imagem.save(caminho, formato));
    return caminho;
  }
  QStringList Chamadas;
  QMap<QString, std::function<bool(const QStringList&)>> m_entradas;
  std::function<QString(QWidget*)> m_escolha;
  std::function<bool(const QString&, const QStringList&)> m_chamar;
};

TEST_F(EntradasProprias, RegistroDoSindicatoPeloNumero) {
  TGenericoDb().CriaSindicatoComunicacao();
  Sql("insert into sindicatocomunicacao (recno,assunto) values (5,'ACORDO'),(7,'REAJUSTE'),(9,'FERIAS')", Nome());
  struct Visto {
    bool modal = false;
    int linhas = -1;
    QString recno, titulo;
  } visto;
  DefinirRoteiroModal([&visto](QDialog& d) {
    auto& t = static_cast<TTabelasAdmin&>(d);
    visto = {d.isModal() || true, t.Linhas(), t.Celula(0, "recno"), t.windowTitle()};
    d.close();
    return 0;
  });
  // The document opener: that record alone, modally, then the whole table again.
  EditarDocumento(QStringLiteral("sindicatocomunicacao"), QStringLiteral("7"), nullptr);
  EXPECT_EQ(visto.linhas, 1);
  EXPECT_EQ(visto.recno, "7");
  EXPECT_EQ(visto.titulo, " Comunicação - 1 Registro(s)");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Tabela->Consulta("SindicatoComunicacao").Sql.contains("recno"));
  // A record number that is no number reads no record.
  visto = {};
  EditarDocumento(QStringLiteral("sindicatocomunicacao"), QStringLiteral("7' or '1'='1"), nullptr);
  EXPECT_EQ(visto.linhas, 0);
  // "X": modal with the bare title.
  visto = {};
  (new TTabelasAdmin)->Editar(*EntradaDoEditor("EditarSindicatoComunicacao"), "X", QString(), QString(), {"9"});
  EXPECT_EQ(visto.titulo, " Comunicação");
  EXPECT_EQ(visto.linhas, 1);
  EXPECT_EQ(visto.recno, "9");
  DefinirRoteiroModal(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Without a mode: every record, non-modal.
  TTabelasAdmin* t = Entrada("EditarSindicatoComunicacao", QString(), {"7"});
  EXPECT_EQ(t->Linhas(), 3);
  EXPECT_TRUE(t->isVisible());
}

TEST_F(EntradasProprias, DescricaoDaAtividadePeloDireito) {
  TGenericoDb db;
  db.CriaFuncao();
  db.CriaFuncaoAtividade();
  db.CriaIcAtividade();
  for (const char* tabela : {"funcao", "icatividade", "funcaoatividade"}) Sql(QStringLiteral("delete from ") + tabela, Nome());
  Sql("insert into funcao (recno,descricao) values (1,'SUPORTE')", Nome());
  Sql("insert into icatividade (recno,nomeatividade,descricaoatividade) values (5,'INSTALAR','antes')", Nome());
  Sql("insert into funcaoatividade (recno,id_funcao,id_atividade) values (1,1,5)", Nome());
  for (const bool comDireito : {false, true}) {
    SCOPED_TRACE(comDireito);
    QStringList direitos = {"tessaraorganizerfuncaoalterar", "tessaraorganizerfuncaoatividadealterar"};
    if (comDireito) direitos << "tessaraatividadedescricaoalterar";
    Direitos(direitos);
    TTabelasAdmin* t = Entrada("EditarTessaraOrganizerFuncao");
    ASSERT_EQ(t->Pg->currentWidget(), t->PgWord[0]);
    t->Pg->setCurrentWidget(t->PgQuery);
    EXPECT_EQ(t->Pg->tabText(t->Pg->indexOf(t->PgQuery)), "Atividades");
    EXPECT_EQ(t->PgQuery->PgAux->tabText(0), "Descrição");
    EXPECT_EQ(t->PgQuery->PgAux->tabText(1), "Procedimento Operacional");
    t->PgQuery->PgAux->setCurrentIndex(0);
    ASSERT_EQ(t->PgQuery->MemoAux1->toPlainText(), "antes");
    EXPECT_EQ(t->PgQuery->MemoAux1->isReadOnly(), !comDireito);
    t->PgQuery->MemoAux1->setFocus();
    t->PgQuery->MemoAux1->moveCursor(QTextCursor::End);
    Digitar(" e depois");
    Capturar(t, QStringLiteral("funcoes-atividades"));
    t->Grid1->setFocus();  // leaving the page writes it
    QCoreApplication::processEvents();
    EXPECT_EQ(V("select descricaoatividade from icatividade where recno=5"), comDireito ? "antes e depois" : "antes")
        << Roteiro.Textos().toStdString();
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(EntradasProprias, PerfilBaseCemLinhasEArvore) {
  TGenericoDb db;
  db.CriaPerfilBase();
  db.CriaPerfilGrupo();
  Sql("insert into perfilgrupo (recno,descricao) values (3,'VENDAS')", Nome());
  QStringList linhas;
  for (int i = 1; i <= 150; ++i)
    linhas << QStringLiteral("(%1,'Info','4.50','%2',3,'Tela %3')")
                  .arg(i)
                  .arg(i == 1 ? QString() : QStringLiteral("Estoque"))
                  .arg(i, 3, 10, QLatin1Char('0'));
  Sql("insert into perfilbase (recno,tipo,versaoresumida,modulo,id_grupo,descricao) values " + linhas.join(','), Nome());
  Sql("update perfilbase set scriptdebug='guardado' where recno=2", Nome());
  Direitos({"corvexbaseperfilalterar", "corvexbaseperfilincluir"});
  TTabelasAdmin* t = Entrada("EditarPerfilBase");
  EXPECT_EQ(t->Linhas(), 100);
  EXPECT_FALSE(t->TreeGeral->isHidden());
  EXPECT_FALSE(t->BtTessara->isHidden());
  EXPECT_EQ(t->Pg->currentWidget(), t->PgComplemento);
  EXPECT_TRUE(t->Db[0]->isReadOnly());  // without the course rights
  EXPECT_TRUE(t->Db[11]->isReadOnly());
  EXPECT_FALSE(t->Db[1]->isReadOnly());
  ASSERT_EQ(t->ApoioTree.size(), 100);
  EXPECT_TRUE(t->ApoioTree.first().contains("(vazio)")) << t->ApoioTree.first().toStdString();
  // Type, version, module: the row without a module under "vazio".
  QTreeWidgetItem* versao = t->TreeGeral->topLevelItem(0)->child(0);
  ASSERT_NE(versao, nullptr);
  EXPECT_EQ(versao->child(0)->text(0), "vazio");
  // A leaf moves the grid to its row.
  QTreeWidgetItem* folha = versao->child(1)->child(0)->child(4);
  ASSERT_NE(folha, nullptr);
  EXPECT_EQ(folha->text(0), "Tela 006 #6");
  t->TreeGeral->setFocus();
  t->TreeGeral->setCurrentItem(folha);
  EXPECT_EQ(Tabela->Consulta("PerfilBase").Texto("recno"), "6");
  Capturar(t, QStringLiteral("perfil-base-arvore"));

  // The script page is guarded: typing is refused, the stored text stays.
  Tabela->Consulta("PerfilBase").Localizar("recno", "2");
  t->Pg->setCurrentWidget(t->PgWord[0]);
  t->DbWord[0]->setFocus();
  Digitar("x");
  EXPECT_TRUE(Roteiro.Mostrou("você não tem direito a alterar esse conteúdo")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->DbWord[0]->toPlainText(), "guardado");
  EXPECT_EQ(V("select scriptdebug from perfilbase where recno=2"), "guardado");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);

  // The organizer: a row without a number tells so; a saved one opens its activity.
  Roteiro.Limpar();
  t->Grid1->setFocus();
  t->IncluirClick();
  t->BtTessaraClick();
  EXPECT_TRUE(Roteiro.Mostrou("é necessário gravar o registro com conteúdo para acessar o tessara"));
  EXPECT_TRUE(Chamadas.isEmpty());
}

// The tree of a filter whose rows the grid already holds in the tree's
// order is built from them, without reading the rows again; with the grid
// in another order the tree's rows are read in its own, and the tree is the
// same.
TEST_F(EntradasProprias, PerfilBaseArvoreDasLinhasDaGrade) {
  TGenericoDb db;
  db.CriaPerfilBase();
  db.CriaPerfilGrupo();
  Sql("insert into perfilgrupo (recno,descricao) values (3,'VENDAS'),(4,'CAIXA')", Nome());
  Sql("insert into perfilbase (recno,tipo,versaoresumida,modulo,id_grupo,descricao) values "
      "(1,'Info','4.50','Estoque',3,'Tela B'),(2,'Info','4.50',null,4,'Tela A'),(3,'Bug','4.50','Estoque',3,'Erro'),"
      "(4,'Info','4.49','Caixa',null,'Tela C'),(5,'Info','4.50','Estoque',4,'Tela D')",
      Nome());
  Direitos({"corvexbaseperfilalterar"});
  TTabelasAdmin* t = Entrada("EditarPerfilBase");
  TConsultaTabela& q = *t->Consulta();
  const QString filtro = QStringLiteral(" where tipo like 'Info%'");
  int leituras = 0;
  SondaDoBanco().AoEnviar = [&leituras](const TConexao&, const QByteArray& sql) {
    if (sql.contains("from perfilbase")) ++leituras;
  };
  q.Sql = "select * from perfilbase" + filtro + " order by tipo,versaoresumida,modulo,id_grupo,descricao";
  ASSERT_TRUE(q.Abrir(QString(), true));
  t->MontaArvore("perfilbase", filtro);
  EXPECT_EQ(leituras, 1);  // the grid's own
  const QStringList daGrade = t->ApoioTree;
  ASSERT_EQ(daGrade.size(), 4);
  q.Sql = "select * from perfilbase" + filtro + " order by recno desc";
  ASSERT_TRUE(q.Abrir(QString(), true));
  t->MontaArvore("perfilbase", filtro);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(leituras, 3);
  EXPECT_EQ(t->ApoioTree, daGrade);
  EXPECT_EQ(t->TreeGeral->topLevelItemCount(), 1);
  EXPECT_TRUE(daGrade.first().contains("<4.49>(Caixa)|vazio!&Tela C #4")) << daGrade.first().toStdString();
}

TEST_F(EntradasProprias, OrganizadorDaComunicacao) {
  TGenericoDb().CriaSindicatoComunicacao();
  TGenericoDb().CriaAtendCli();
  Sql("insert into sindicatocomunicacao (recno,assunto) values (7,'REAJUSTE')", Nome());
  TTabelasAdmin* t = Entrada("EditarSindicatoComunicacao");
  ASSERT_FALSE(t->BtTessara->isHidden());
  t->BtTessara->click();
  EXPECT_EQ(Chamadas, QStringList{"TTessaraOrganizerGestaoAtividade.IncluirAtividade(Com=7[7],REAJUSTE)"});
}

TEST_F(EntradasProprias, NotaDoCurriculoEscEDetalhe) {
  CriarDoPublicador({&TGenericoDb::Criacurriculo});
  Sql("insert into curriculo (nome,datahora,talcorandamento) values ('ANA','2026-12-01 08:00:00','antes')", Nome());
  Direitos({"pelmoracurriculoalterar"});
  TTabelasAdmin* t = Entrada("EditarCurriculo");
  ASSERT_EQ(t->Linhas(), 1);
  ASSERT_TRUE(t->IncrementarAlteracao);
  t->IncrementarAlteracao();
  ASSERT_TRUE(t->PnObs->isVisible());
  ASSERT_EQ(Focado(), t->DbObs);
  Digitar("ligou");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(t->PnObs->isVisible());
  EXPECT_EQ(V("select replace(talcorandamento,'\\r\\n','|') from curriculo"), "14/12/2026 10:30:00 ANA - ligou|antes")
      << Roteiro.Textos().toStdString();
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Esc while a row is being changed keeps the window.
  TGenericoDb db;
  db.CriaKitPrima();
  db.CriaEstoque();
  // The kit's product is registered (a kit's save checks it).
  Sql("insert into estoque (codigo,descricao,unidade) values ('P1','PAO','UN')", Nome());
  Direitos({"receitaincluir", "receitaalterar"});
  t = Entrada("EditarKitPrima", QStringLiteral("Melvora"));
  EXPECT_EQ(t->windowTitle(), " Tabela de Índice técnico de produção - 0 Registro(s)");
  EXPECT_EQ(t->TiposListagem, QStringList({"Receita única", "Receita Listagem"}));
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Inserindo);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(t->isVisible());
  // Entering the detail grid writes the kit typed first.
  Tecla(Qt::Key_Insert);
  t->Grid1->setCurrentCell(0, t->ColunaDe("codigoproduto"));
  DigitarEnter("P1");
  ASSERT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Inserindo);
  t->Pg->setCurrentWidget(t->PgQuery);
  t->PgQuery->DbgQuery->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(V("select count(*) from kitprima where codigoproduto='P1'"), "1") << Roteiro.Textos().toStdString();
}

// The result centres and their chart accounts: a new centre shows none of
// the accounts of the one before; a row appended to the list and left
// empty is not saved; the list's buttons take the keys; the caption's count
// follows the centre saved.
TEST_F(EntradasProprias, CentroDeResultadoEContasDoPlano) {
  TTabelasAdmin* t = CentroLoja({"LUZ"}, {"cprincluircprincipal", "cpralterarcprincipal"});
  EXPECT_TRUE(t->windowTitle().endsWith(" - 1 Registro(s)")) << t->windowTitle().toStdString();
  TConsultaTabela* contas = t->PgQuery->Consulta();
  ASSERT_NE(contas, nullptr);
  EXPECT_EQ(contas->Quantidade(), 1);
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(contas->Quantidade(), 0);
  t->Grid1->setCurrentCell(t->Grid1->rowCount() - 1, t->ColunaDe("descricao"));
  DigitarEnter("FABRICA");
  ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from ccustop"), "2");
  EXPECT_TRUE(t->windowTitle().endsWith(" - 2 Registro(s)")) << t->windowTitle().toStdString();
  EXPECT_EQ(contas->Quantidade(), 0);
  t->Pg->setCurrentWidget(t->PgQuery);
  EXPECT_EQ(t->PgQuery->BtIncluirAux->focusPolicy(), Qt::StrongFocus);
  t->PgQuery->BtIncluirAuxClick();
  EXPECT_TRUE(t->PgQuery->BtSalvarAuxClick());
  EXPECT_EQ(V("select count(*) from prisec"), "1");
  EXPECT_EQ(contas->Quantidade(), 0);
}

// The detail grid works by keys: Insert there appends a detail row and
// never a main one, the typed text goes into it, and the save button, once
// it has the keys, is pressed with the space bar.
TEST_F(EntradasProprias, GradeDeDetalhePorTeclas) {
  TTabelasAdmin* t =
      CentroLoja({}, {"cprincluircprincipal", "cpralterarcprincipal", "cprincluirprisec", "cpralterarprisec"});
  TConsultaTabela* contas = NaGradeDeDetalhe(t);
  ASSERT_NE(contas, nullptr);
  ASSERT_TRUE(t->PgQuery->BtIncluirAux->isEnabled());
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
  EXPECT_EQ(t->Consulta()->Quantidade(), 1);
  ASSERT_EQ(contas->Estado(), EstadoConsulta::Inserindo);
  Digitar("AGUA");
  // Insert again, the cell's editor still open: the row typed is posted and
  // another detail row begins.
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
  EXPECT_EQ(V("select count(*) from prisec where secundario='AGUA'"), "1") << Roteiro.Textos().toStdString();
  ASSERT_EQ(contas->Estado(), EstadoConsulta::Inserindo);
  Digitar("LUZ");
  t->PgQuery->BtSalvarAux->setFocus();
  QCoreApplication::processEvents();
  Tecla(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(V("select group_concat(secundario order by secundario) from prisec where principal='LOJA'"), "AGUA,LUZ") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from ccustop"), "1");
}

// Without the right to add to the detail table, Insert in the detail grid
// tells the user so, and no row begins there nor in the main grid.
TEST_F(EntradasProprias, InsertNaGradeDeDetalheSemDireito) {
  TTabelasAdmin* t = CentroLoja({"AGUA"}, {"cprincluircprincipal", "cpralterarcprincipal", "cpralterarprisec"});
  TConsultaTabela* contas = NaGradeDeDetalhe(t);
  ASSERT_NE(contas, nullptr);
  ASSERT_FALSE(t->PgQuery->BtIncluirAux->isEnabled());
  Tecla(Qt::Key_Insert);
  EXPECT_TRUE(Roteiro.Mostrou("você não tem direito a incluir nessa tabela")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(contas->Estado(), EstadoConsulta::Navegando);
  EXPECT_EQ(contas->Quantidade(), 1);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
  EXPECT_EQ(V("select count(*) from prisec"), "1");
}

TEST_F(EntradasProprias, AmpliarPaginaDeTexto) {
  CriarDoPublicador({&TGenericoDb::CriaCurso});
  Sql("insert into curso (titulo) values ('CAIXA')", Nome());
  TTabelasAdmin* t = Entrada("EditarCurso");
  ASSERT_EQ(t->Pg->currentWidget(), t->PgWord[0]);
  auto* zoom = t->PgWord[0]->findChild<QToolButton*>("BtWordZoom1");
  ASSERT_EQ(zoom->toolTip(), "expandir");
  const auto parte = [t] { return t->PnGrid1->sizes().value(1); };
  zoom->click();
  EXPECT_EQ(zoom->toolTip(), "retrair");
  EXPECT_NEAR(parte(), t->width() * 70 / 100, 12);
  zoom->click();
  EXPECT_EQ(zoom->toolTip(), "expandir");
  EXPECT_NEAR(parte(), t->width() * 60 / 100, 12);
}

// A formatted-text page is a page with its rulers; the font's size typed
// in its box changes the selected text, which is stored as typed.
TEST_F(EntradasProprias, TamanhoDaFonteNaPaginaDeTexto) {
  CriarDoPublicador({&TGenericoDb::CriaCurso});
  Sql("insert into curso (titulo,script) values ('CAIXA','Abrir o caixa')", Nome());
  Direitos({"corvextreinamentoalterar"});
  TTabelasAdmin* t = Entrada("EditarCurso");
  ASSERT_EQ(t->Pg->currentWidget(), t->PgWord[0]);
  QWidget* acima = t->PgWord[0]->findChild<QWidget*>("ReguaHorizontal");
  QWidget* lado = t->PgWord[0]->findChild<QWidget*>("ReguaVertical");
  ASSERT_TRUE(acima && lado);
  EXPECT_TRUE(acima->isVisible() && lado->isVisible());
  EXPECT_LE(acima->geometry().bottom(), t->DbWord[0]->geometry().top());
  EXPECT_LE(lado->geometry().right(), t->DbWord[0]->geometry().left());
  t->DbWord[0]->setFocus();
  t->DbWord[0]->selectAll();
  auto* tamanho = t->PgWord[0]->findChild<QComboBox*>("CbTamanho1");
  ASSERT_TRUE(tamanho);
  // A click in the box (it takes no Tab) and the size typed over it.
  tamanho->lineEdit()->setFocus(Qt::MouseFocusReason);
  tamanho->lineEdit()->selectAll();
  DigitarEnter("14");
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), t->DbWord[0]);
  t->Grid1->setFocus();
  ASSERT_TRUE(t->GravarClick());
  EXPECT_EQ(V("select instr(script,'font-size:14pt')>0 from curso"), "1") << Roteiro.Textos().toStdString();
  // The cursor in that text shows its size in the box.
  t->DbWord[0]->moveCursor(QTextCursor::Start);
  t->DbWord[0]->moveCursor(QTextCursor::Right);
  EXPECT_EQ(tamanho->currentText(), "14");
  Capturar(t, QStringLiteral("pagina-de-texto"));
}

// The DSST record's pages: the four memos, the second text, the letter and
// the programme, "Laudo" in front.
TEST_F(EntradasProprias, PaginasDaDsst) {
  CriarDoPublicador({&TGenericoDb::CriaSindicatoDsst});
  Sql("insert into sindicatodsst (sede,trabalhador) values ('CENTRO','ANA')", Nome());
  TTabelasAdmin* t = Entrada("EditarSindicatoDsst");
  QStringList vistas;
  for (int i = 0; i < t->Pg->count(); ++i)
    if (t->Pg->isTabVisible(i)) vistas << t->Pg->tabText(i);
  ASSERT_GE(vistas.size(), 7) << vistas.join('|').toStdString();
  EXPECT_EQ(vistas.mid(0, 4).join('|'), "Laudo|Solicitação|Posição da Empresa|Parecer");
  EXPECT_EQ(t->Pg->indexOf(t->PgWord[0]), 8);
  EXPECT_LT(t->Pg->indexOf(t->PgWord[1]), t->Pg->indexOf(t->PgWord[0]));
  EXPECT_LT(t->Pg->indexOf(t->PgWord[0]), t->Pg->indexOf(t->PgQuery));
  EXPECT_EQ(t->Pg->tabText(t->Pg->currentIndex()), "Laudo");
}

TEST_F(EntradasProprias, FiguraEPreviaDaPaginaDeTexto) {
  CriarDoPublicador({&TGenericoDb::CriaCurso});
  Sql("insert into curso (titulo,script) values ('CAIXA','Abrir o caixa')", Nome());
  Direitos({"corvextreinamentoalterar"});
  const QString jpg = Figura("tela.jpg", "JPG");
  TTabelasAdmin::EscolheFigura = [jpg](QWidget*) { return jpg; };
  TTabelasAdmin* t = Entrada("EditarCurso");
  ASSERT_EQ(t->Pg->currentWidget(), t->PgWord[0]);
  // "Adicionar imagem": the picture goes into the text at the cursor.
  t->DbWord[0]->setFocus();
  t->DbWord[0]->moveCursor(QTextCursor::End);
  t->PgWord[0]->findChild<QToolButton*>("BtWordFoto1")->click();
  t->Grid1->setFocus();
  ASSERT_TRUE(t->GravarClick());
  EXPECT_EQ(V("select instr(script,'data:image/jpeg;base64,')>0 from curso"), "1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select instr(script,'Abrir o caixa')>0 from curso"), "1");
  // "Previsualizar impressão" and "Imprimir agora": the page's text in the preview.
  int paginas = 0;
  DefinirRoteiroModal([&paginas](QDialog& d) {
    if (auto* previa = dynamic_cast<TPreviewZizWord*>(&d)) paginas = previa->WPPreview1->PageCount();
    d.close();
    return 0;
  });
  for (const char* botao : {"BtWordPreview1", "BtWordImprimir1"}) {
    paginas = 0;
    t->PgWord[0]->findChild<QToolButton*>(botao)->click();
    EXPECT_EQ(paginas, 1) << botao;
  }
  DefinirRoteiroModal(nullptr);
}

TEST_F(EntradasProprias, FotoDoTabletDeArquivo) {
  TGenericoDb db;
  db.CriaGrupo();
  db.CriaKit();
  db.CriaEstoque();
  Sql("insert into grupo (descricao) values ('BEBIDAS')", Nome());
  // The kit's product is registered (a kit's save checks it).
  Sql("insert into estoque (codigo,descricao,unidade) values ('P1','COMBO','UN')", Nome());
  Sql("insert into kit (kitcodigo,descricao,codigoproduto,kitqtde) values ('K1','COMBO','P1',1)", Nome());
  Direitos({"grupoalterar", "alterarkit", "melvorakitalterar"});
  const QString bmp = Figura("foto.BMP", "BMP"), jpg = Figura("foto.jpg", "JPG");
  // The user's clipboard is left as it was.
  QGuiApplication::clipboard()->setText(QStringLiteral("copiado"));
  const struct {
    const char* entrada;
    const char* argumento;
    const char* tabela;
  } casos[] = {{"EditarGrupo", "", "grupo"}, {"EditarKit", "Melvora", "kit"}};
  for (const auto& c : casos)
    for (const QString& arquivo : {bmp, jpg}) {
      SCOPED_TRACE(std::string(c.tabela) + " " + arquivo.toStdString());
      Sql(QStringLiteral("update %1 set imgtablet=null").arg(c.tabela), Nome());
      TTabelasAdmin::EscolheFigura = [arquivo](QWidget*) { return arquivo; };
      TTabelasAdmin* t = Entrada(c.entrada, c.argumento);
      t->Pg->setCurrentWidget(t->PgTablet);
      auto* capturar = t->PgTablet->findChild<QToolButton*>("CapturarFoto1");
      ASSERT_NE(capturar, nullptr);
      capturar->click();
      EXPECT_EQ(V(QStringLiteral("select hex(left(imgtablet,3)) from %1").arg(c.tabela)), "FFD8FF")
          << Roteiro.Textos().toStdString();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "copiado");
      t->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EntradasProprias, AtividadeFiltradaKitESemFiltro) {
  TGenericoDb db;
  db.CriaIcAtividade();
  db.CriaKitPrima();
  Sql("delete from icatividade", Nome());
  Sql("insert into icatividade (nomeatividade,responsavel) values ('INSTALAR','ANA'),('INSTALAR REDE','BIA'),"
      "('VISITAR','ANA')",
      Nome());
  // A lookup's value opens the activities already filtered, modally.
  int linhas = -1;
  DefinirRoteiroModal([&linhas](QDialog& d) {
    linhas = static_cast<TTabelasAdmin&>(d).Linhas();
    d.close();
    return 0;
  });
  (new TTabelasAdmin)->Editar(*EntradaDoEditor("EditarIcAtividade"), "INSTALAR", QString(), QString(), {"M", "0"});
  DefinirRoteiroModal(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(linhas, 2);
  // A responsible alone, non-modal; "Cancelar" of the filter shows them all,
  // the caption counted by the server.
  TTabelasAdmin* t = Entrada("EditarIcAtividade", QString(), {QString(), "ANA"});
  EXPECT_EQ(t->Linhas(), 2);
  t->BtCancelarClick();
  EXPECT_EQ(t->Linhas(), 3);
  EXPECT_EQ(t->windowTitle(), "Tabela de Icatividade - 3 Registro(s)");
  EXPECT_TRUE(FiltroTabela.isEmpty());
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // One sector's activities: "Cancelar" shows the sector's rows again and
  // the caption counts them, not every activity of the table.
  Sql("update icatividade set setor=if(nomeatividade='VISITAR','VENDAS','SUPORTE')", Nome());
  t = Entrada("EditarTessaraOrganizerAtividadeSetor", "SUPORTE");
  EXPECT_EQ(t->Linhas(), 2);
  t->BtCancelarClick();
  EXPECT_EQ(t->Linhas(), 2);
  EXPECT_EQ(t->windowTitle(), "Tabela de Atividadesetor - 2 Registro(s)");
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The kit's filter: typing in one field empties the others.
  t = Entrada("EditarKitPrima");
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_TRUE(t->PnFiltrar->isVisible());
  ASSERT_EQ(NomeFocado(), "FtKitPrimaCodigo");
  DigitarEnter("P1");
  ASSERT_EQ(NomeFocado(), "FtKitPrimaDescricao");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(NomeFocado(), "FtKitPrimaGrupo");
  Digitar("BEB");
  const auto texto = [t](const char* campo) { return t->PnFiltrar->findChild<QLineEdit*>(campo)->text(); };
  EXPECT_EQ(texto("FtKitPrimaCodigo"), "");
  EXPECT_EQ(texto("FtKitPrimaGrupo"), "BEB");
  // Esc with the panel open closes the panel, not the window.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_TRUE(t->isVisible());
}

}  // namespace
