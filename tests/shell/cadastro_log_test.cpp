// The activity-log viewer: the month tables a period reads, the criteria
// bound as typed, a December–January range gathered from both years, the
// sort by a title and the printed list's description.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>

#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "shared/proceda.h"
#include "shell/cadastro_log.h"
#include "shell/log_atividades.h"
#include "support/teste.h"

namespace {

// Only day-first text in exactly this shape is read, so "03/03/2014 00:01" is 3 March at one
// minute past midnight; a text that does not fit gives an invalid QDateTime.
QDateTime dh(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), "dd/MM/yyyy hh:mm"); }

// A table's name is "lg", the month in two digits and the year in four, and the list runs from the
// oldest month to the newest: 15/12/2025 to 10/01/2026 gives lg122025, then lg012026.
TEST(LogAtividades, MesesDoPeriodo) {
  struct {
    const char *inicio, *fim;
    QStringList tabelas;
  } const casos[] = {
      {"03/03/2014 00:01", "20/03/2014 23:59", {"lg032014"}},
      {"15/12/2025 00:01", "10/01/2026 23:59", {"lg122025", "lg012026"}},
      // An end at 00:00 of a month's first day does not read that month.
      {"10/01/2026 00:00", "01/02/2026 00:00", {"lg012026"}},
      {"10/11/2025 00:00", "01/02/2026 00:01", {"lg112025", "lg122025", "lg012026", "lg022026"}},
  };
  for (const auto& c : casos) EXPECT_EQ(TabelasLogDoPeriodo(dh(c.inicio), dh(c.fim)), c.tabelas) << c.inicio;
}

TEST(LogAtividades, DescricaoECondicao) {
  // A filter left as built has no criterion, so both texts come out empty rather than as a bare
  // "and" or an empty pair of parentheses.
  FiltroLog f;
  EXPECT_EQ(DescricaoFiltroLog(f), "");
  EXPECT_EQ(CondicaoFiltroLog(f), "");
  f.Operacao = "Exclusão";
  f.Texto = "D'ÁGUA";
  f.Inicio = dh("01/12/2025 00:01");
  EXPECT_EQ(DescricaoFiltroLog(f), "(Operação=Exclusão)(Texto=D'ÁGUA)(Data>=01/12/2025 00:01)");
  // The description carries the values, the condition only placeholders, so the quote in D'ÁGUA
  // never becomes part of the SQL text. No end was set, hence no upper limit on Data in either.
  EXPECT_EQ(CondicaoFiltroLog(f), "Operacao like :operacao and Detalhe like :texto and Data>=:inicio");
}

class Log : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->MultiEmpresa.Text = QStringLiteral("S");
    // The parenthesis is left open here: each "create table" below closes it, with or without the
    // company column.
    const char* colunas =
        " (Sistema varchar(20), Data datetime, Usuario varchar(40), Operacao varchar(30), Detalhe blob";
    for (const char* t : {"lg122025", "lg012026"})
      Sql(QString::fromLatin1("create table %1%2, empresa varchar(15))").arg(t, colunas), Nome());
    // An older month without the company column.
    Sql(QString::fromLatin1("create table lg112025%1)").arg(colunas), Nome());
    // Values go in by position, five here and six in the newer tables, so they must follow the
    // column order above.
    Sql("insert into lg112025 values ('Integrax','2025-11-20 10:00','JOAO','Exclusão','Cliente antigo')", Nome());
    // The third row is in a month the tests read but before the 15th, which shows that the period
    // also filters inside a table.
    Sql("insert into lg122025 values ('Integrax','2025-12-30 09:00','ANA','Exclusão','Cliente D''ÁGUA','MATRIZ'),"
        "('Frente de Caixa','2025-12-31 18:00','JOAO','Inclusão','Venda 100%','FILIAL'),"
        "('Integrax','2025-12-01 08:00','ANA','Exclusão','Fora do período','MATRIZ')",
        Nome());
    Sql("insert into lg012026 values ('Integrax','2026-01-02 11:00','ERRO','ERRO','Falhou','MATRIZ'),"
        "('Integrax','2026-01-05 12:00','ANA','Exclusão','Produto 10','MATRIZ')",
        Nome());
    // The hook counts the previews shown. It holds this fixture's address, so TearDown must clear
    // it before the fixture goes.
    RelatorioMostrado() = [this](TRelatorio&) { ++previas; };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    delete PreImprimeNovo.data();
    if (Janela) Janela->close();
    // Windows waiting for deletion are destroyed here, before the base class takes down what SetUp
    // prepared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteComBanco::TearDown();
  }
  // Sets all five criteria on each call, so nothing typed for an earlier case carries over; the
  // user is blank unless given.
  void Filtrar(const QString& operacao, const QString& texto, const char* inicio, const char* fim,
               const QString& usuario = QString()) {
    Janela->CbOperacao->setEditText(operacao);
    Janela->EdTexto->setText(texto);
    Janela->EdUsuario->setText(usuario);
    Janela->EdInicio->setText(QString::fromLatin1(inicio));
    Janela->EdFim->setText(QString::fromLatin1(fim));
    ASSERT_TRUE(Janela->SigaFiltroLogClick()) << Roteiro.Textos().toStdString();
  }
  // Reads a column by its name from top to bottom, so comparing the result checks the order of the
  // rows as well as their content.
  QStringList Coluna(const QString& campo) {
    QStringList c;
    for (int i = 0; i < Janela->Linhas(); ++i) c << Janela->Celula(i, campo);
    return c;
  }

  // Built with the fixture, before SetUp connects to the database. The QPointer turns null if the
  // window is deleted, which TearDown checks before closing it.
  QPointer<TCadastroLog> Janela = new TCadastroLog;
  int previas = 0;
};

TEST_F(Log, IntervaloDezembroJaneiroCriteriosEImpressao) {
  Janela->EditarLog();
  // The month's operations follow the fixed ones.
  EXPECT_GE(Janela->CbOperacao->findText("Tempo Relatório"), 1);

  Filtrar("", "", "15/12/2025 00:01", "10/01/2026 23:59");
  EXPECT_EQ(Janela->TabelasLidas(), (QStringList{"lg122025", "lg012026"}));
  // Three rows of December and two of January make five; the one of 1 December is before the
  // period, so four remain.
  EXPECT_EQ(Janela->windowTitle(), "4 Evento(s)");
  // Newest first.
  EXPECT_EQ(Coluna("data"), (QStringList{"05/01/26 12:00:00", "02/01/26 11:00:00", "31/12/25 18:00:00",
                                         "30/12/25 09:00:00"}));

  // Criteria combine with "and"; a typed quote or percent sign is matched as typed.
  struct {
    // A part of the word is enough ("Exclus"). A lone "%" taken as a wildcard would bring all four
    // rows instead of one. JOAO's only "Exclusão" is in November, so the last case finds nothing.
    const char *operacao, *texto, *usuario;
    QStringList detalhes;
  } const casos[] = {
      {"Exclus", "", "", {"Produto 10", "Cliente D'ÁGUA"}},
      {"", "D'ÁGUA", "", {"Cliente D'ÁGUA"}},
      {"", "100%", "", {"Venda 100%"}},
      {"", "%", "", {"Venda 100%"}},
      {"Exclusão", "", "JO", {}},
  };
  for (const auto& c : casos) {
    Filtrar(QString::fromUtf8(c.operacao), QString::fromUtf8(c.texto), "15/12/2025 00:01", "10/01/2026 23:59",
            QString::fromUtf8(c.usuario));
    QStringList detalhes;
    for (int i = 0; i < Janela->Linhas(); ++i) {
      // The detail box follows the current row, so each row is made current before its text is
      // read.
      Janela->DbgLog->setCurrentCell(i, 0);
      detalhes << Janela->Detalhe->toPlainText();
    }
    EXPECT_EQ(detalhes, c.detalhes) << c.operacao << "|" << c.texto;
  }
  EXPECT_EQ(Janela->windowTitle(), "0 Evento(s)");

  // An older month without the company gives its rows an empty company.
  Filtrar("", "", "01/11/2025 00:00", "30/11/2025 23:59");
  EXPECT_EQ(Coluna("usuario"), QStringList{"JOAO"});
  // A list with one empty text, not an empty list: the row is there and only its company is blank.
  EXPECT_EQ(Coluna("empresa"), QStringList{""});

  // Sorting by a title.
  Filtrar("", "", "15/12/2025 00:01", "10/01/2026 23:59");
  Janela->TituloClick(3);
  // By date the users stood as ANA, ERRO, JOAO, ANA; the title puts them in ascending order.
  EXPECT_EQ(Coluna("usuario"), (QStringList{"ANA", "ANA", "ERRO", "JOAO"}));

  // The printed list names its criteria.
  Janela->ImprimirClick();
  EXPECT_EQ(previas, 1);
  // The report puts its own parentheses around the filter's description, which already has one
  // pair for each criterion.
  EXPECT_EQ(Generico01->TituloTerciario->text(), "((Data>=15/12/2025 00:01)(Data<=10/01/2026 23:59))");
  // The first preview is removed before the second print.
  delete PreImprimeNovo.data();
  Janela->CancelarFiltroClick();
  Janela->ImprimirClick();
  EXPECT_EQ(Generico01->TituloTerciario->text(), "(Todo o Arquivo)");
}

TEST_F(Log, DataIlegivelNaoFiltra) {
  Janela->EditarLog();
  Janela->EdInicio->setText("99/99/2025 00:01");
  // Day and month 99 make no date: the filter is refused as a whole and the grid stays without
  // rows.
  EXPECT_FALSE(Janela->SigaFiltroLogClick());
  EXPECT_EQ(Janela->Linhas(), 0);
}

// With VARNEL_CAPTURA naming a folder, the window is saved there as a picture.
TEST_F(Log, Captura) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  Janela->EditarLog();
  Filtrar("", "", "15/12/2025 00:01", "10/01/2026 23:59");
  Janela->DbgLog->setCurrentCell(1, 0);
  QApplication::processEvents();
  Janela->PnFiltro->hide();  // the first painting's advice opened it
  QApplication::processEvents();
  EXPECT_TRUE(Janela->grab().save(pasta + QStringLiteral("/log-atividades.png")));
}

}  // namespace
