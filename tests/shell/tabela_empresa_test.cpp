// The companies of the group driven offscreen: the first company and its
// question, a new company adopting the rows without one, the rename carried
// into the business tables, the refused names, the search, the delete
// refused while a document uses the company, the pages by the keys and the
// pharmacy page's list of payment forms.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/empresas_grupo.h"
#include "shell/tabela_empresa.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

class TabelaEmpresas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    Db->CriaEmpresa();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->ListaDireitos = {"empresaalterar", "empresaexcluir", "empresaincluir"};
    for (const char* s : {
             "create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20))",
             "create table vendadet (recno int auto_increment primary key, empresa varchar(15), "
             "empresabaixa varchar(15))",
             "create table estoque (recno int auto_increment primary key, empresa varchar(15), "
             "empresabaixa varchar(15))",
             "create table cliente (recno int auto_increment primary key, empresa varchar(15))",
             "create table visiemp (recno int auto_increment primary key, descricao varchar(15), apelido varchar(40))",
             "create table configgrl (recno int auto_increment primary key, empresalocal varchar(15))",
             "insert into configgrl (empresalocal) values ('MATRIZ')",
             // Rows typed before the group had companies.
             "insert into cliente (empresa) values (null),('')",
             "insert into estoque (empresa,empresabaixa) values ('','')"})
      Sql(QString::fromUtf8(s), Nome());
  }
  void TearDown() override {
    if (Janela) Janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Db.reset();
    GenericoDb = nullptr;
    TesteComBanco::TearDown();
  }
  TTabelaEmpresa* Abrir() {
    Janela = new TTabelaEmpresa;
    Janela->show();
    QApplication::processEvents();
    return Janela;
  }
  bool Incluir(const QString& nome, const QString& fantasia = QString()) {
    Janela->Incluir->click();
    Janela->DefinirCampo(QStringLiteral("descricao"), nome);
    if (!fantasia.isEmpty()) Janela->DefinirCampo(QStringLiteral("fantasia"), fantasia);
    return Janela->GravarClick();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }

  std::unique_ptr<TGenericoDb> Db;
  QPointer<TTabelaEmpresa> Janela;
};

TEST_F(TabelaEmpresas, CriarRenomearLocalizarEExcluir) {
  Abrir();
  EXPECT_EQ(Janela->windowTitle(), " Tabela de Empresas do Grupo ( Total = 0 )");

  // The first company asks the multi-company question; "NAO" stores nothing.
  Roteiro.Responder("NAO");
  EXPECT_FALSE(Incluir("MATRIZ"));
  EXPECT_TRUE(Roteiro.Mostrou("Tabela de Multi-Empresa"));
  EXPECT_EQ(V("select count(*) from empresa"), "0");

  Roteiro.Responder("SIM");
  ASSERT_TRUE(Incluir("  MATRIZ ", "LOJA CENTRO")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(descricao,'|',fantasia) from empresa"), "MATRIZ|LOJA CENTRO");
  // The rows without a company now belong to it.
  EXPECT_EQ(V("select count(*) from cliente where empresa='MATRIZ'"), "2");
  EXPECT_EQ(V("select empresa from estoque"), "MATRIZ");
  EXPECT_EQ(Janela->Status->text(), "Gravado");

  ASSERT_TRUE(Incluir("FILIAL"));
  EXPECT_EQ(Janela->windowTitle(), " Tabela de Empresas do Grupo ( Total = 2 )");

  // Refused names: an apostrophe, another company's name.
  struct {
    const char* nome;
    const char* mensagem;
  } const recusas[] = {{"D'AGUA", "não é permitido Apóstrofo"}, {"MATRIZ", "nome de Empresa já existe"}};
  for (const auto& r : recusas) {
    EXPECT_FALSE(Incluir(QString::fromUtf8(r.nome))) << r.nome;
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith(QStringLiteral("ANA, ")));
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(r.mensagem))) << r.nome;
    Janela->CancelarClick();
  }
  EXPECT_EQ(V("select count(*) from empresa"), "2");

  // A rename reaches every table that stores the company.
  Sql("insert into venda (empresa,numero) values ('FILIAL','VN-00000001/26'),('MATRIZ','VN-00000002/26')", Nome());
  Sql("insert into vendadet (empresa,empresabaixa) values ('FILIAL','FILIAL'),('MATRIZ','FILIAL')", Nome());
  Sql("insert into visiemp (descricao,apelido) values ('FILIAL','ANA'),('MATRIZ','ANA')", Nome());
  Janela->Localizar->setText("FIL");
  Janela->LocalizarEmpresa("FIL");
  ASSERT_EQ(Janela->Campo("descricao"), "FILIAL");
  Janela->DefinirCampo("descricao", "CENTRO");
  ASSERT_TRUE(Janela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(empresa order by recno) from venda"), "CENTRO,MATRIZ");
  EXPECT_EQ(V("select group_concat(concat(empresa,'/',empresabaixa) order by recno) from vendadet"),
            "CENTRO/CENTRO,MATRIZ/CENTRO");
  EXPECT_EQ(V("select group_concat(descricao order by recno) from visiemp"), "CENTRO,MATRIZ");
  EXPECT_EQ(V("select count(*) from cliente where empresa='MATRIZ'"), "2");

  // Deleting a company a sale uses is refused and leaves everything as it was.
  Janela->LocalizarEmpresa("CEN");
  Roteiro.Responder("SIM");
  Janela->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Empresa utilizada no Arquivo de Movimentação de Estoque"));
  EXPECT_EQ(V("select count(*) from empresa where descricao='CENTRO'"), "1");

  // Once unused it goes.
  Sql("delete from venda where empresa='CENTRO'", Nome());
  Janela->LocalizarEmpresa("CEN");
  Roteiro.Responder("SIM");
  Janela->ExcluirClick();
  EXPECT_EQ(V("select count(*) from empresa where descricao='CENTRO'"), "0");
  EXPECT_EQ(Janela->Linhas(), 1);

  // Closing with a company left: the installation keeps companies.
  Janela->close();
  EXPECT_EQ(Proceda->MultiEmpresa.Text, "S");
}

// A cell of the grid takes no more characters than its column stores: the
// company's name stops at 15 as it is typed (it was cut when saved, with no
// word), the trade name at 60; the row saved holds what the cell shows.
TEST_F(TabelaEmpresas, CelulasDaGradeParamNoTamanhoDaColuna) {
  Abrir();
  Roteiro.Responder("SIM");
  Janela->Incluir->click();
  const struct {
    int coluna;
    QString digitado, fica;
  } casos[] = {{0, QStringLiteral("FARMACIA POPULAR X"), QStringLiteral("FARMACIA POPULA")},
               {1, QString(61, QLatin1Char('F')), QString(60, QLatin1Char('F'))},
               {3, QStringLiteral("11.222.333/0001-81"), QStringLiteral("11.222.333/0001-81")}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.coluna);
    QTableWidget* g = Janela->DbgEmpresa;
    g->setCurrentCell(g->currentRow(), c.coluna);
    g->editItem(g->item(g->currentRow(), c.coluna));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    DigitarTeste(editor, c.digitado);
    EXPECT_EQ(editor->text(), c.fica);
    TeclaTeste(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->item(g->currentRow(), c.coluna)->text(), c.fica);
  }
  ASSERT_TRUE(Janela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',descricao,length(fantasia),cnpj) from empresa"),
            "FARMACIA POPULA|60|11.222.333/0001-81");
}

// A company's state registration is checked against its state when the row
// is saved: refused with its message, the focus on it and the row as it
// was; the right number stored as typed.
// From the companies' grid Ctrl+Shift+Tab and Ctrl+Tab show the previous
// and the next page, the keys on the page's first field (the grid's own Tab
// walks its cells and wraps).
TEST_F(TabelaEmpresas, PaginasPeloTecladoDaGrade) {
  Abrir();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(Incluir("MATRIZ")) << Roteiro.Textos().toStdString();
  const auto tecla = [&](Qt::KeyboardModifiers mod) {
    Janela->DbgEmpresa->setFocus();
    QKeyEvent k(QEvent::KeyPress, (mod & Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab, mod);
    QApplication::sendEvent(Janela->DbgEmpresa, &k);
  };
  Janela->Paginas->setCurrentIndex(0);
  tecla(Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Janela->Paginas->tabText(Janela->Paginas->currentIndex()), QStringLiteral("Mirel Farmácia"));
  ASSERT_TRUE(Janela->focusWidget());
  EXPECT_EQ(Janela->focusWidget()->objectName(), QStringLiteral("farmaciausuario"));
  tecla(Qt::ControlModifier);
  EXPECT_EQ(Janela->Paginas->currentIndex(), 0);
  EXPECT_TRUE(Janela->Paginas->currentWidget()->isAncestorOf(Janela->focusWidget()));
  // Tab alone stays the grid's.
  Janela->DbgEmpresa->setFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(Janela->DbgEmpresa, &tab);
  EXPECT_EQ(Janela->Paginas->currentIndex(), 0);
}

// The programme's payment form on the pharmacy page: the keys arriving on
// the field drop the forms' list once, under the field, handing the keys on
// to the next field; the window only coming back to the front (as when the
// list closes) drops nothing.
TEST_F(TabelaEmpresas, FormaDaFarmaciaNaListaUmaVez) {
  Abrir();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(Incluir("MATRIZ")) << Roteiro.Textos().toStdString();
  struct Restaurar {
    ServicosVizinhos Antes = Vizinhos();
    ~Restaurar() { Vizinhos() = Antes; }
  } restaurar;
  QList<ArgumentosPesquisaCombo> listas;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { listas << a; };
  auto* pagamento = Janela->findChild<QLineEdit*>(QStringLiteral("farmaciapagamento"));
  ASSERT_NE(pagamento, nullptr);
  Janela->Paginas->setCurrentWidget(Janela->Paginas->widget(Janela->Paginas->count() - 1));
  QApplication::setActiveWindow(Janela);
  QApplication::processEvents();
  const struct {
    Qt::FocusReason razao;
    qsizetype listas;
  } casos[] = {{Qt::TabFocusReason, 1}, {Qt::ActiveWindowFocusReason, 1}, {Qt::PopupFocusReason, 1},
               {Qt::BacktabFocusReason, 2}};
  for (const auto& c : casos) {
    QFocusEvent entrada(QEvent::FocusIn, c.razao);
    QApplication::sendEvent(pagamento, &entrada);
    EXPECT_EQ(listas.size(), c.listas) << int(c.razao);
  }
  ASSERT_FALSE(listas.isEmpty());
  const ArgumentosPesquisaCombo& a = listas.first();
  EXPECT_EQ(a.Tabela, QStringLiteral("formapag"));
  EXPECT_EQ(a.ControleDestino, pagamento);
  // The next field the keys reach, the programme's host.
  ASSERT_NE(a.ProximoControle, nullptr);
  EXPECT_EQ(a.ProximoControle->objectName(), QStringLiteral("farmaciahost"));
  EXPECT_EQ(QPoint(a.Esquerda, a.Topo), pagamento->mapToGlobal(QPoint(0, pagamento->height())));
  EXPECT_GE(a.Largura, pagamento->width());
}

TEST_F(TabelaEmpresas, InscricaoEstadualConferidaComOEstado) {
  Abrir();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(Incluir("MATRIZ")) << Roteiro.Textos().toStdString();
  const auto guardado = [&] { return V("select concat_ws('|',inscricaoestadual,siglaestado) from empresa"); };
  const QString antes = guardado();
  Janela->DefinirCampo("siglaestado", "SP");
  Janela->DefinirCampo("inscricaoestadual", "110.042.490.115");
  Roteiro.Limpar();
  EXPECT_FALSE(Janela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Inscrição Estadual [110.042.490.115] inválida para o estado SP"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Janela->focusWidget(), Janela->findChild<QLineEdit*>("inscricaoestadual"));
  EXPECT_EQ(guardado(), antes);
  Janela->DefinirCampo("inscricaoestadual", "110.042.490.114");
  ASSERT_TRUE(Janela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(guardado(), "110.042.490.114|SP");
}

TEST_F(TabelaEmpresas, SemDireitoDeAlterarSoInclui) {
  Sql("insert into empresa (descricao) values ('MATRIZ')", Nome());
  Proceda->ListaDireitos = {"empresaincluir"};
  Abrir();
  EXPECT_TRUE(Janela->Excluir->isHidden());
  Janela->DefinirCampo("descricao", "OUTRA");
  EXPECT_FALSE(Janela->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("Você não tem Direito a Alterar esta Tabela"));
  EXPECT_EQ(V("select descricao from empresa"), "MATRIZ");
  EXPECT_TRUE(Incluir("FILIAL"));
  EXPECT_EQ(V("select count(*) from empresa"), "2");
}

TEST_F(TabelaEmpresas, UltimaEmpresaExcluidaVoltaAEmpresaUnica) {
  Sql("insert into empresa (descricao) values ('MATRIZ')", Nome());
  Proceda->EmpresaPadrao.Text = "MATRIZ";
  Abrir();
  Roteiro.Responder("SIM");
  Janela->ExcluirClick();
  EXPECT_EQ(V("select count(*) from empresa"), "0");
  Janela->close();
  EXPECT_EQ(Proceda->MultiEmpresa.Text, "N");
  EXPECT_EQ(Proceda->EmpresaPadrao.Text, "");
  EXPECT_EQ(V("select empresalocal from configgrl"), "");
}

// With VARNEL_CAPTURA naming a folder, the window is saved there as a picture.
TEST_F(TabelaEmpresas, Captura) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  Sql("insert into empresa (descricao,fantasia,razaosocial,cnpj,cga,cidade,siglaestado) values "
      "('MATRIZ','LOJA CENTRO','COMERCIO VARNEL LTDA','11.222.333/0001-81','123.456.789','BELO HORIZONTE','MG'),"
      "('FILIAL','LOJA SAVASSI','COMERCIO VARNEL LTDA','11.222.333/0002-62','123.456.790','BELO HORIZONTE','MG')",
      Nome());
  Abrir();
  Janela->Paginas->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_TRUE(Janela->grab().save(pasta + QStringLiteral("/empresas.png")));
}

}  // namespace
