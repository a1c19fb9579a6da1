// The supplier register's outputs driven offscreen: the mailing labels laid
// out from the workstation's settings (seven suppliers three across, the
// last row's spare slots empty), the analytic listing and the e-mail list
// file, also written from the contacts tab.
#include "support/teste.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "parties/tabelas_pessoas.h"
#include "parties/telas/cadastro_fornecedor.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/impgenerico03.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"

namespace {

// Gives each test a fresh database with seven suppliers, fixed label settings and its own register
// window. RelatorioMostrado is the hook through which a test inspects a report: it is set before
// the click that produces the report, and the values checked later are copied out inside it.
class ListagensFornecedor : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    TGenericoDb db;
    db.CriaLocConfigGrL();
    db.CriaTmpEtiqueta();
    // Kept in alphabetical order; the other supplier test reaches the same order by calling
    // sort().
    Proceda->ListaDireitos = QStringList{"aeialterarfornec", "aeiexcluirfornec", "aeiincluirfornec", "fornecedorver"};
    Proceda->ApelidoUsuario.Text = "JO";
    Proceda->MultiEmpresa.Text = "N";
    ConfirmaExclusao = false;
    // Only suppliers 1 and 2 get an e-mail address; the other five store an empty one, which the
    // e-mail list test relies on.
    for (int i = 1; i <= 7; ++i)
      Sql(QString("insert into fornec (fantasia,nome,endereco,bairro,cidade,uf,cep,email) values "
                  "('F%1','Fornecedor %1','Rua %1','Centro','Campinas','SP','13010-00%1','%2')")
              .arg(i)
              .arg(i <= 2 ? QString("f%1@x.com").arg(i) : QString()),
          Nome());
    // The update has no where clause and would silently change nothing on an empty table, so the
    // label test first asserts that configgrl holds one row.
    ExecutaSqlLocal(QStringLiteral("update configgrl set EtqColuna=3,EtqMargem=10,EtqComprimento=250,"
                                            "EtqDistLat=12,EtqAltura=96,EtqDistAlt=4,EtqTopo=20,"
                                            "EtqAlturaPapel=279.4,EtqLarguraPapel=215.9"),
                             true);
    Tela = new TCadastroFornecedor;
  }
  void TearDown() override {
    // The hook's lambda captures locals of the test body by reference, and these are gone by now;
    // it is cleared before the windows are deleted.
    RelatorioMostrado() = nullptr;
    delete PreImprimeNovo.data();
    delete Tela.data();
    TesteComBanco::TearDown();
  }
  QString Tmp(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->Tmp); }
  QPointer<TCadastroFornecedor> Tela;
};

TEST_F(ListagensFornecedor, MalaDiretaTresPorLinha) {
  ASSERT_EQ(Proceda->ValorSql("select count(*) from configgrl", &Proceda->VarnelLocal), "1");
  Tela->EditarFornecedor();
  ASSERT_EQ(Tela->Linhas().size(), 7u);
  int colunas = 0, linhas = 0;
  QRect terceira;
  QSizeF papel;
  // An ASSERT in here leaves only the lambda, not the test; the zeros set above then make the
  // later expectations fail.
  RelatorioMostrado() = [&](TRelatorio& r) {
    auto* m = qobject_cast<TMalaDireta*>(&r);
    ASSERT_TRUE(m);
    colunas = m->Colunas;
    terceira = m->Etiquetas[2];
    // -1 tells a missing dataset from an empty one.
    linhas = m->Etiqueta ? m->Etiqueta->RecordCount() : -1;
    papel = m->TamanhoPapel.size(QPageSize::Millimeter);
  };
  for (QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    Tela->resize(tamanho);
    Tela->BotaoMalaDireta->click();
    ASSERT_TRUE(Tela->PnMalaDireta->isVisible());
    EXPECT_TRUE(QRect(QPoint(), Tela->size()).contains(Tela->PnMalaDireta->geometry()));
    EXPECT_EQ(Tela->GaugeMalaDireta->value(), 0);
    EXPECT_EQ(Tela->focusWidget(), Tela->GerarMalaDireta);
    const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
    // The picture is taken only when the environment variable names a folder.
    if (!pasta.isEmpty() && tamanho.width() == 1366) {
      Tela->show();
      QApplication::processEvents();
      Tela->grab().save(pasta + "/fornecedor-mala-direta.png");
    }
    // Space presses the button that has the focus, so generation is driven from the keyboard.
    TeclaTeste(Tela->focusWidget(), Qt::Key_Space, " ");
    EXPECT_FALSE(Tela->PnMalaDireta->isVisible());
  }
  EXPECT_EQ(colunas, 3);
  EXPECT_EQ(linhas, 3);
  // Left edge is the margin plus two steps of width and lateral gap: 10 + 2 * 262 = 534.
  EXPECT_EQ(terceira, QRect(10 + 2 * (250 + 12), 0, 250, 96));
  EXPECT_NEAR(papel.height(), 279.4, 0.1);
  // Labels were generated twice, once per window size; three rows rather than six show that each
  // run replaces the previous one's.
  EXPECT_EQ(Tmp("select count(*) from etiqueta"), "3");
  // Seven labels fill rows of 3, 3 and 1, so only the last row lacks a third label.
  EXPECT_EQ(Tmp("select count(*) from etiqueta where Etiqueta3=''"), "1");
  // Descending order brings the row starting with supplier 7 first. Nothing follows the bar
  // because its second slot is an empty string; a NULL there would make the whole concat NULL.
  EXPECT_EQ(Tmp("select concat(Etiqueta1,'|',Etiqueta2) from etiqueta order by Etiqueta1 desc limit 1"),
            "Fornecedor 7\rRua 7\rCentro\rCampinas - SP\rCep:13010-007|");
  // Esc closes the panel.
  Tela->BotaoMalaDireta->click();
  TeclaTeste(Tela->focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Tela->PnMalaDireta->isVisible());
}

TEST_F(ListagensFornecedor, ListagemAnaliticaEListaDeEmail) {
  Tela->EditarFornecedor();
  QString terciario;
  int linhas = 0;
  RelatorioMostrado() = [&](TRelatorio&) {
    terciario = ImpGenerico03->TituloTerciario->text();
    linhas = ImpGenerico03->Dados ? ImpGenerico03->Dados->RecordCount() : -1;
  };
  Tela->Imprimir->click();
  EXPECT_EQ(terciario, "(Todo o Arquivo) (Total de Fornecedores 7)");
  EXPECT_EQ(linhas, 7);
  // The e-mail list, started from the contacts tab, still lists the suppliers.
  Tela->Pagina->setCurrentIndex(2);
  // Confirms that the contacts list is the active one, otherwise the export below would not prove
  // it ignores the selected tab.
  ASSERT_EQ(Tela->ListaAtiva(), TCadastroFornecedor::Ativo::Contatos);
  Tela->ListaEmail->click();
  EXPECT_EQ(Tela->focusWidget(), Tela->NomeLista);
  DigitarTeste(Tela->NomeLista, "forn");
  TeclaTeste(Tela->NomeLista, Qt::Key_Return, "\r");
  QFile f(Proceda->PastaPrograma() + "/txt/forn.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
  // Entries are trade name and address, each closed by a semicolon with no line break; the five
  // suppliers without an address are skipped.
  EXPECT_EQ(f.readAll(), "F1<f1@x.com>;F2<f2@x.com>;");
  EXPECT_FALSE(Tela->PnListaEmail->isVisible());
}

}  // namespace
