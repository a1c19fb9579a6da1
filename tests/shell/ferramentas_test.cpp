// The SQL console and the price-check station.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/busca_produto.h"
#include "shell/form_sql.h"
#include "shell/modulos_pendentes.h"
#include "support/teste.h"

namespace {

// Drives the SQL console and the price-check station through their own handlers, on a test
// database, and judges them by their widgets, the tables, the messages shown and the month's log
// table. The fixture connects, fills the session fields and creates the log before a window is
// built. The console tests count log rows by a piece of their text, while the station tests look
// products up by code or click through to the fiscal menu. User, company, edition and recorded
// module calls are shared state, so each test sets what it depends on before building its window.
class Ferramentas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The station finds the products of this company only: code 791, kept under OUTRA, must come
    // back as not found.
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Proceda->DataBase.Text = Proceda->DataDisplay.Text;
    Db = std::make_unique<TGenericoDb>();
    Db->CriaLog();
  }
  void TearDown() override {
    // The object goes before the base fixture takes down what it was built on, and the global
    // pointer is cleared so that later code cannot follow it to a destroyed object.
    Db.reset();
    GenericoDb = nullptr;
    TesteComBanco::TearDown();
  }
  std::unique_ptr<TGenericoDb> Db;
  // Counts this month's console entries whose detail contains the text. Matching by instr keeps %
  // and _ as plain characters, which like would read as wildcards.
  int Eventos(const QString& trecho) {
    return Valor(QStringLiteral("select count(*) from ") + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
                     QStringLiteral(" where operacao='Comando Sql' and instr(detalhe,") + TextoSql(trecho) +
                     QStringLiteral(")>0"),
                 Nome())
        .toInt();
  }
};

TEST_F(Ferramentas, ConsoleSqlRodaRegistraEGuardaHistorico) {
  TFormSql janela;
  janela.show();
  // The machine kind has to be in place before FormShow is called, since the choice of pages is
  // checked right after it.
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  janela.FormShow();
  // On a single machine the network page is not offered.
  EXPECT_FALSE(janela.Paginas->isTabVisible(0));
  EXPECT_EQ(janela.Paginas->currentIndex(), 1);

  janela.SqlLocal->setPlainText("create table nota (texto varchar(20))");
  janela.ComandoSqlClick();
  janela.SqlLocal->setPlainText("select * from nota");
  janela.ComandoSqlClick();
  // No table falta is ever created, so this statement reaches the server and fails there.
  janela.SqlLocal->setPlainText("insert into falta values (1)");
  janela.ComandoSqlClick();
  janela.SqlLocal->clear();
  janela.ComandoSqlClick();

  const QString historico = janela.Historico->toPlainText();
  EXPECT_TRUE(historico.contains("(Local)create table nota (texto varchar(20)) [ok]"));
  EXPECT_TRUE(historico.contains("(Local)select * from nota [ok]"));
  EXPECT_TRUE(historico.contains("[ erro ]"));
  EXPECT_EQ(historico.count('\n'), 2);  // three lines: the empty statement adds none
  EXPECT_TRUE(Roteiro.Mostrou("falta"));
  EXPECT_EQ(Valor("select count(*) from nota", Nome()), "0");
  // Every attempt is logged with its page, the empty one too; the failure with the server's text.
  EXPECT_EQ(Eventos("[Local] create table nota"), 1);
  EXPECT_EQ(Eventos("[Local] insert into falta"), 1);
  // A word of the server's own error text, in English; it counts 1 because only the failed insert
  // carries it.
  EXPECT_EQ(Eventos("exist"), 1);
  // Three statements and the empty one make 4 entries, against three lines in the history.
  EXPECT_EQ(Eventos("[Local]"), 4);
}

TEST_F(Ferramentas, ConsultaDePreco) {
  Sql("create table estoque (recno int auto_increment primary key, empresa varchar(15), codigofornecedor varchar(20), "
      "descricao varchar(60), precovenda double, precopromocao double, grupo varchar(30))",
      Nome());
  // Left without rows, so neither product found has a group picture and FiguraGrupo stays hidden.
  Sql("create table grupo (recno int auto_increment primary key, descricao varchar(30), jpeg longblob)", Nome());
  // A promotion price of 0 means none: 789 shows its sale price, 1234.5 as R$ 1.234,50, while 790
  // shows 18,90 in red instead of 20.
  Sql("insert into estoque (empresa,codigofornecedor,descricao,precovenda,precopromocao,grupo) values "
      "('LOJA','789','CAFE 500G',1234.5,0,'BEBIDAS'),('LOJA','790','ARROZ',20,18.9,'GRAOS'),"
      "('OUTRA','791','FEIJAO',9,0,'')",
      Nome());
  // Created with new because the window deletes itself on the exit word; a local one would be
  // destroyed twice.
  TBuscaProduto* j = new TBuscaProduto;
  j->show();
  struct {
    const char* codigo;
    const char* legenda;
    const char* valor;
    bool vermelho;
  } const casos[] = {
      {"789", " Preço de Venda = ", "R$ 1.234,50", false},
      {"790", " Preço de Promoção = ", "R$ 18,90", true},
  };
  for (const auto& c : casos) {
    j->Escolha->setText(QString::fromLatin1(c.codigo));
    j->EscolhaKeyPress(Qt::Key_Return);
    EXPECT_EQ(j->LegendaPreco->text(), QString::fromUtf8(c.legenda));
    EXPECT_EQ(j->ValorPreco->text(), QString::fromUtf8(c.valor));
    EXPECT_EQ(j->ValorPreco->styleSheet().contains("red"), c.vermelho);
    EXPECT_TRUE(j->Escolha->text().isEmpty());
    EXPECT_TRUE(j->FiguraGrupo->isHidden());
  }
  // Another company's product, or a quote typed, is not found.
  for (const char* codigo : {"791", "7' or '1'='1"}) {
    // Pasted raw into a query, the second code would close the literal and add a condition true
    // for every row, so some product would appear.
    j->Escolha->setText(QString::fromLatin1(codigo));
    j->EscolhaKeyPress(Qt::Key_Return);
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith("Produto não encontrado")) << codigo;
  }
  // The two failed searches leave the last product found on display; the timer's handler is called
  // by hand rather than waited for.
  EXPECT_EQ(j->Descricao->text(), "ARROZ");  // until the cleaning timer
  j->LimpezaTimer();
  EXPECT_TRUE(j->Descricao->text().isEmpty());
  EXPECT_EQ(j->Limpeza.interval(), 150000);

  // Outside the PAF-ECF edition the fiscal menu's picture stays hidden.
  EXPECT_TRUE(j->MenuFiscal->isHidden());
  EXPECT_EQ(j->MenuFiscal->toolTip(), "Menu fiscal PAF");

  // The exit word closes without a release.
  QPointer<TBuscaProduto> vivo(j);
  j->Escolha->setText(QString::fromLatin1(kPalavraSaidaBusca).toUpper());
  j->EscolhaKeyPress(Qt::Key_Return);
  // A deferred delete waits for the event loop, which the test does not run. Without this flush
  // the pointer would still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST_F(Ferramentas, ConsultaDePrecoAbreOMenuFiscal) {
  // Set before the window is built, as the fiscal picture's visibility is checked as soon as it is
  // shown.
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  Modulos().LimparChamadas();
  TBuscaProduto j;
  j.show();
  ASSERT_TRUE(j.MenuFiscal->isVisible());
  EXPECT_FALSE(j.MenuFiscal->pixmap().isNull() && j.MenuFiscal->text().isEmpty());
  QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  // sendEvent delivers the press at once, so the call is already recorded on the next line.
  QApplication::sendEvent(j.MenuFiscal, &clique);
  ASSERT_FALSE(Modulos().Chamadas().empty());
  EXPECT_EQ(Modulos().Chamadas().back().Entrada, "TMenuFiscalPAF.Executar");
  EXPECT_EQ(Modulos().Chamadas().back().Argumentos, QStringList{"x"});
  Modulos().FecharPendentes();
  // The fiscal menu it opened closes with "Esc".
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TMenuFiscalPAF") && w->isVisible()) w->close();
}

}  // namespace
