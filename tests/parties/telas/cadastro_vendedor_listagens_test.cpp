// The employee register's tools over the list, driven offscreen by keys:
// the filter panel (name and status, birthday ranges over the year's end,
// cancel), the order by column title, the listings and the e-mail list file.
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "parties/tabelas_pessoas.h"
#include "parties/regras/vendedor_regras.h"
#include "parties/telas/cadastro_vendedor.h"
#include "platform/impressora_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"

namespace {

// Works the list of the register over four seeded people, whose dates, salaries and addresses give
// every expected name, count and total below. Keys go to whatever control has the focus in the
// window, so each focus change decides where the next key lands. Listings are caught by the
// RelatorioMostrado hook, which reads the report object at the moment it would be shown and copies
// values into locals of the test. TearDown therefore drops the hook before it destroys the
// windows.
class ListagensVendedor : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    Proceda->ListaDireitos = QStringList{"vendedoralterar", "vendedorincluir"};
    Proceda->ApelidoUsuario.Text = "JO";
    Proceda->TipoUsuario.Text = "NORMAL";
    Proceda->NomeEmpresa.Text = "LOJA MODELO";
    // Each row has a part to play: Bruno (31/12) and Carla (02/01) stand on either side of the
    // year's end, Carla has no e-mail and no salary, and Anibal shares the "An" of Ana but is
    // dismissed. Changing a value here changes the results expected below.
    Sql("insert into vendedor (nome,apelido,sexo,tipo,email,aniversario,admissao,demissao,salario) values "
        "('Ana Lima','ANA','F','CAIXA','ana@x.com','1990-03-25','2020-01-10',null,1800),"
        "('Bruno','BRUNO','M','CAIXA','b@y.com','1985-12-31','2021-05-02',null,1500),"
        "('Carla','CARLA','F','GERENTE','','1992-01-02','2019-03-01',null,0),"
        "('Anibal','ANIBAL','M','CAIXA','an@z.com','1970-06-10','2010-01-01','2022-02-01',900)",
        Nome());
    Tela = new TCadastroVendedor;
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    delete PreImprimeNovo.data();
    delete Tela.data();
    TesteComBanco::TearDown();
  }
  // Column 1 holds the name. Rows come in the order shown, so comparing the result checks the
  // sorting as well as the filter.
  QStringList Nomes() const {
    QStringList r;
    for (int i = 0; i < Tela->DbgVendedor->rowCount(); ++i) r << Tela->DbgVendedor->item(i, 1)->text();
    return r;
  }
  // A key to the control with the focus, as the user types it.
  void Tecla(int tecla, const QString& texto = {}) {
    QWidget* alvo = Tela->focusWidget();
    // A failed ASSERT leaves just this helper, not the test that called it; it keeps TeclaTeste
    // from receiving a null control.
    ASSERT_TRUE(alvo);
    TeclaTeste(alvo, tecla, texto);
  }
  void Digitar(const QString& texto) { DigitarTeste(Tela->focusWidget(), texto); }
  // The window as it is, into the folder VARNEL_CAPTURA names (when set).
  void Capturar(const char* nome) {
    const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
    // The filter test passes here at two widths with the same file name; saving at 1366 alone
    // keeps one picture from replacing the other.
    if (pasta.isEmpty() || Tela->width() != 1366) return;
    Tela->show();
    QApplication::processEvents();
    Tela->grab().save(pasta + "/" + QLatin1String(nome));
  }
  // Dates are typed as day and month without a year: "1003" is 10 March. The panel is cleared
  // first so that an earlier range or name does not narrow the new one.
  void Aniversario(const QString& de, const QString& ate) {
    Tela->FiltroClick();
    Tela->BtFiltrarLimparClick();
    for (auto [caixa, texto] : {std::pair{Tela->AniversarioInicio, de}, {Tela->AniversarioFim, ate}}) {
      caixa->setFocus();
      // Typing starts at the cursor, so Home makes the digits fill the box from its first
      // position.
      Tecla(Qt::Key_Home);
      Digitar(texto);
    }
    Tela->BtFiltrarSiga->setFocus();
    Tecla(Qt::Key_Space, " ");
  }
  QPointer<TCadastroVendedor> Tela;
};

// The clock page's weekly schedule, every day's four times, inside the
// window on both screens (the window itself within the screen's height).
TEST_F(ListagensVendedor, HorarioDaSemanaVisivelNasDuasTelas) {
  Tela->EditarFuncionario();
  Tela->show();
  QWidget* ponto = Tela->findChild<QWidget*>(QStringLiteral("PgPontoEletronico"));
  ASSERT_TRUE(ponto);
  for (QSize tamanho : {QSize(1024, 768 - 40), QSize(1366, 768 - 40)}) {
    SCOPED_TRACE(tamanho.width());
    Tela->resize(tamanho);
    QApplication::processEvents();
    // A window cannot be resized below its minimum size. If the pages needed more height it would
    // stay taller than asked, and this line would catch it.
    EXPECT_LE(Tela->height(), 768 - 40);
    // The page chosen (from the first one) is brought into view.
    Tela->PgVendedor->setCurrentIndex(0);
    QApplication::processEvents();
    Tela->PgVendedor->setCurrentWidget(ponto);
    QApplication::processEvents();
    for (const QString& c : RegrasVendedor::ColunasHorario()) {
      QLineEdit* e = Tela->Campo(c);
      ASSERT_TRUE(e) << c.toStdString();
      // isVisible() stays true for a field that is clipped or scrolled out of sight, so its
      // rectangle is also mapped to the window's coordinates and must lie inside them.
      const QRect naJanela(e->mapTo(Tela, QPoint(0, 0)), e->size());
      EXPECT_TRUE(e->isVisible()) << c.toStdString();
      EXPECT_TRUE(Tela->rect().contains(naJanela)) << c.toStdString() << " at " << naJanela.y();
    }
  }
}

TEST_F(ListagensVendedor, FiltroPorTeclasEmDuasTelas) {
  Tela->EditarFuncionario();
  EXPECT_EQ(Nomes(), QStringList({"Ana Lima", "Bruno", "Carla"}));  // without the dismissed
  for (QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    // The second size starts from what the first left behind: panel closed, no condition and the
    // focus on the list. Each turn must end that way.
    Tela->resize(tamanho);
    // The filter panel: a name and only the active people.
    Tela->FiltroOff->click();
    ASSERT_TRUE(Tela->PnFiltroVendedor->isVisible());
    EXPECT_TRUE(QRect(QPoint(), Tela->size()).contains(Tela->PnFiltroVendedor->geometry()));
    EXPECT_EQ(Tela->focusWidget(), Tela->EdFtNome);
    EXPECT_FALSE(Tela->FiltroOff->isEnabled());
    Digitar("An");
    Capturar("vendedor-filtro.png");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Tela->focusWidget(), Tela->EdFtApelido);
    Tela->CkAtivo->setChecked(true);
    Tela->CkDemitido->setFocus();
    // Space toggles the box, so it is pressed just when the box is ticked; otherwise it would turn
    // the dismissed back on.
    if (Tela->CkDemitido->isChecked()) Tecla(Qt::Key_Space, " ");
    Tela->BtFiltrarSiga->setFocus();
    Tecla(Qt::Key_Space, " ");
    EXPECT_FALSE(Tela->PnFiltroVendedor->isVisible());
    // The typed name is not part of the condition, which carries the parameter :f1 in its place.
    EXPECT_EQ(Tela->FiltroCondicao, "Nome like concat(:f1,'%') and (demissao is null or demissao=' ')");
    EXPECT_EQ(Tela->FiltroDescricao, "(Nome=An)(Ativos)");
    // "An" also begins Anibal, so it is the status part of the condition that leaves him out.
    EXPECT_EQ(Nomes(), QStringList({"Ana Lima"}));
    EXPECT_TRUE(Tela->FiltroOn->isVisibleTo(Tela));
    EXPECT_FALSE(Tela->FiltroOff->isVisibleTo(Tela));
    EXPECT_EQ(Tela->windowTitle(), "1 Funcionário(s)");
    // Both status boxes and nothing else: no condition, the whole list again.
    Tela->FiltroOn->click();
    Tela->BtFiltrarLimparClick();
    EXPECT_TRUE(Tela->CkAtivo->isChecked() && Tela->CkDemitido->isChecked());
    Tela->BtFiltrarSiga->setFocus();
    Tecla(Qt::Key_Space, " ");
    EXPECT_EQ(Tela->FiltroCondicao, "");
    EXPECT_TRUE(Tela->FiltroOff->isVisibleTo(Tela));
    // Four, against three when the register opened: an empty condition brings in the dismissed
    // Anibal, whom the opening list leaves out.
    EXPECT_EQ(Nomes().size(), 4);
    // Esc closes the panel.
    Tela->FiltroOff->click();
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Tela->PnFiltroVendedor->isVisible());
    EXPECT_EQ(Tela->focusWidget(), Tela->DbgVendedor);
  }
}

TEST_F(ListagensVendedor, AniversariosCancelamentoEOrdem) {
  Tela->EditarFuncionario();
  // From 10/03 to 20/04, which takes in Ana's 25/03. Birth years play no part.
  Aniversario("1003", "2004");
  EXPECT_EQ(Nomes(), QStringList({"Ana Lima"}));
  // The start falls later in the year than the end, so the range wraps: from 25/12 to the year's
  // end, plus its beginning up to 05/01. That takes Bruno (31/12) and Carla (02/01) and leaves out
  // Ana (25/03) and Anibal (10/06).
  Aniversario("2512", "0501");
  EXPECT_EQ(Nomes(), QStringList({"Bruno", "Carla"}));
  EXPECT_EQ(Tela->FiltroDescricao, "(Aniversário>=25/12)(Aniversario<=05/01)");
  // Only the dismissed.
  Tela->FiltroOff->click();
  Tela->BtFiltrarLimparClick();
  // Clearing ticked both status boxes, so unticking this one leaves the dismissed alone.
  Tela->CkAtivo->setChecked(false);
  Tela->BtFiltrarSigaClick();
  EXPECT_EQ(Nomes(), QStringList({"Anibal"}));
  // Cancel: everybody, the dismissed too.
  Tela->FiltroOff->click();
  Tela->BtFiltrarCancelarClick();
  EXPECT_EQ(Nomes().size(), 4);
  EXPECT_EQ(Tela->windowTitle(), "4 Funcionários");
  // A click on a column title orders by it.
  Tela->DbgVendedorTitleClick(5);  // Apelido
  EXPECT_EQ(Tela->CampoOrdem, "apelido");
  EXPECT_EQ(Nomes(), QStringList({"Ana Lima", "Anibal", "Bruno", "Carla"}));
  // The analytic listing shows the whole file and the number listed.
  QString terciario;
  int linhas = 0;
  RelatorioMostrado() = [&](TRelatorio&) {
    terciario = ImpGenerico03->TituloTerciario->text();
    // -1 tells a report without a data set from one that has no rows.
    linhas = ImpGenerico03->Dados ? ImpGenerico03->Dados->RecordCount() : -1;
  };
  Tela->ImprimirClick();
  EXPECT_EQ(Tela->focusWidget(), Tela->CbTipoListagem);
  Tela->SigaImprimirClick();
  // The cancel above left no condition, hence the whole file, with the dismissed counted among the
  // 4.
  EXPECT_EQ(terciario, "(Todo o Arquivo) (Total de Vendedores 4)");
  EXPECT_EQ(linhas, 4);
}

TEST_F(ListagensVendedor, SinteticaSoMostraSalarioAoSupervisor) {
  Tela->EditarFuncionario();
  QStringList titulos;
  RelatorioMostrado() = [&](TRelatorio&) {
    // The hook serves two printings in a row; without this the columns of the first would remain
    // in the second list.
    titulos.clear();
    for (const auto& c : Generico01->Colunas()) titulos << c.Titulo;
  };
  Tela->ImprimirClick();
  Tela->CbTipoListagem->setCurrentIndex(1);
  Tela->SigaImprimirClick();
  EXPECT_FALSE(titulos.contains("Salário")) << titulos.join(',').toStdString();
  // Shows that the columns were really collected: with an empty list, the absence of the salary
  // would pass for the wrong reason.
  EXPECT_TRUE(titulos.contains("Telefone"));
  // The user type is read at each printing, so the same open window gains the salary column
  // without being opened again.
  Proceda->TipoUsuario.Text = "SUPERVISOR";
  Tela->SigaImprimirClick();
  EXPECT_TRUE(titulos.contains("Salário"));
  EXPECT_EQ(Generico01->TituloTerciario->text(), "(demissao is null or demissao=' ')");
  // The expenses: each person's monthly total, summed.
  Tela->CbTipoListagem->setCurrentIndex(2);
  double total = 0;
  RelatorioMostrado() = [&](TRelatorio&) { total = Generico01->PrGenerico01->Soma("total"); };
  Tela->SigaImprimirClick();
  EXPECT_EQ(Generico01->TituloPrincipal->text(), "Despesas com Funcionarios");
  // 1800 for Ana, 1500 for Bruno and 0 for Carla. Anibal's 900 is not in it, because the opening
  // list holds just those not dismissed.
  EXPECT_DOUBLE_EQ(total, 3300);
}

TEST_F(ListagensVendedor, ListaDeEmail) {
  Tela->EditarFuncionario();
  Tela->ListaEmail->click();
  EXPECT_EQ(Tela->focusWidget(), Tela->NomeLista);
  // An empty name is refused.
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(Roteiro.Mostrou("JO, você deve colocar um nome da Lista que será Gerada !!!"));
  EXPECT_TRUE(Tela->PnListaEmail->isVisible());
  Digitar("LISTA");
  EXPECT_EQ(Tela->NomeLista->text(), "lista");
  Tecla(Qt::Key_Return);
  QFile f(Pasta() + "/txt/lista.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
  // Carla is left out for having no address and Anibal because the opening list does not hold him.
  // Each entry ends in ";", the last one too.
  EXPECT_EQ(f.readAll(), "Ana Lima<ana@x.com>;Bruno<b@y.com>;");
  EXPECT_TRUE(Roteiro.Mostrou("JO, Arquivo [lista.txt] Gerado na Pasta [" + Proceda->PastaPrograma() + "/txt] !!!"));
  EXPECT_FALSE(Tela->PnListaEmail->isVisible());
}

}  // namespace
