// The tank register: a rename reaching the four tables that name the tank
// in one write, a name another tank has refused, the product and company
// checks, a tank deleted with its closings, a closing without tanks refused;
// and the window walked by keys (a new tank typed, a tank renamed).
#include "fuel/lume_teste.h"

#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

#include "fuel/dados/tanques_dados.h"
#include "fuel/telas/tabelas_lume.h"
#include "shell/teclado_teste.h"

namespace {

class Tanques : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    for (const char* s : {"insert into moviment (numero,tanque) values ('VN-1','T1')",
                          "insert into movdet (numero,tanque,tipo) values ('CP-1','T1','2')",
                          "insert into encerratanque (tanque,data,totallitrosinformado) values ('T1',curdate(),4990),"
                          "('T1',curdate()-interval 1 day,5010),('T2',curdate(),100)"})
      Local(QString::fromLatin1(s));
  }
  void TearDown() override {
    delete TabelasLume.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteLume::TearDown();
  }
  // Where the tank is named, table by table.
  QString Nomes() {
    return V("select concat_ws('|',(select group_concat(distinct tanque) from moviment),(select group_concat(distinct "
             "tanque order by tanque) from bomba),(select group_concat(distinct tanque order by tanque) from "
             "encerratanque),(select group_concat(distinct tanque) from movdet))");
  }
  TTanquesDados Dados() { return TTanquesDados(Proceda->VarnelRede, Proceda->VarnelLocal); }
};

TEST_F(Tanques, RenomeiaConfereEExclui) {
  TTanquesDados d = Dados();
  std::vector<TTanque> tanques = d.Tanques(QStringLiteral("nome"));
  ASSERT_EQ(tanques.size(), 2u);
  TTanque t1 = tanques[0];
  EXPECT_EQ(t1.Nome, "T1");
  EXPECT_TRUE(d.NomeExiste("T2", t1.Recno));
  EXPECT_FALSE(d.NomeExiste("T1", t1.Recno));
  // Renamed: the four tables follow, each step told.
  QStringList avisos;
  t1.Nome = QStringLiteral("T3");
  d.Gravar(t1, QStringLiteral("T1"), [&](const QString& a) { avisos << a; });
  EXPECT_EQ(Nomes(), "T3|T2,T3|T2,T3|T3");
  EXPECT_EQ(avisos.size(), 5);
  EXPECT_TRUE(avisos.last().isEmpty());
  // The checks before a save.
  TTanque novo;
  novo.Nome = QStringLiteral("T4");
  EXPECT_EQ(d.Conferir(novo, false)->Texto, "Código do produto não pode ficar em Branco");
  novo.Codigo = QStringLiteral("999");
  EXPECT_EQ(d.Conferir(novo, false)->Coluna, "codigo");
  novo.Codigo = QStringLiteral("200");
  EXPECT_FALSE(d.Conferir(novo, false).has_value());
  EXPECT_EQ(d.Conferir(novo, true)->Texto, "Empresa não pode ficar em Branco");
  novo.Empresa = QStringLiteral("OUTRA");
  EXPECT_EQ(d.Conferir(novo, true)->Texto, "Empresa não Cadastrada na Tabela de Empresas, Verifique !!!");
  // A tank goes with its closings.
  d.Excluir(t1.Recno);
  EXPECT_EQ(V("select group_concat(tanque) from encerratanque"), "T2");
  EXPECT_EQ(V("select count(*) from tanque"), "1");
  // A failed rename leaves every table as it was.
  Local("alter table movdet drop column tanque");
  TTanque t2 = d.Tanques()[0];
  t2.Nome = QStringLiteral("T5");
  EXPECT_THROW(d.Gravar(t2, QStringLiteral("T2")), ErroBanco);
  EXPECT_EQ(V("select group_concat(nome) from tanque"), "T2");
  EXPECT_EQ(V("select group_concat(distinct tanque) from bomba where tanque<>'T3'"), "T2");
}

TEST_F(Tanques, JanelaFechamentosEMedidor) {
  Proceda->ListaDireitos = QStringList{"tanquealterar", "tanqueexcluir", "tanqueexcluirfechamento", "tanqueimprimir",
                                      "tanqueincluir", "tanqueincluirfechamento"};
  Local("update tanque set ocupacao=12000 where nome='T2'");
  auto* t = new TTabelasLume;
  t->Editartanque();
  EXPECT_EQ(t->windowTitle(), "Tanque de Armazenamento - 2 Itens");
  EXPECT_TRUE(t->DbgTabela->isColumnHidden(5));
  EXPECT_EQ(t->DbgFechamento->rowCount(), 2);
  EXPECT_EQ(t->DbgFechamento->item(0, 1)->text(), "4.990,00");
  EXPECT_EQ(t->Medidor->value(), 5000);
  // The level above the capacity: a full bar.
  t->DbgTabela->setCurrentCell(1, 0);
  EXPECT_EQ(t->Medidor->value(), t->Medidor->maximum());
  // A closing without a date is refused; with one it is saved.
  t->IncluirFechamentoClick();
  const int linha = t->DbgFechamento->rowCount() - 1;
  t->DbgFechamento->item(linha, 0)->setText("");
  t->SalvarFechamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, data incorreta !!!"));
  t->DbgFechamento->item(linha, 0)->setText("01/02/2026");
  t->DbgFechamento->item(linha, 1)->setText("55,5");
  t->SalvarFechamentoClick();
  EXPECT_EQ(V("select concat(cast(totallitrosinformado as double)) from encerratanque where data='2026-02-01'"), "55.5");
  // Without tanks a closing is refused.
  Local("delete from tanque");
  t->Editartanque();
  Roteiro.Limpar();
  t->IncluirFechamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, é necessário Cadastrar o Tanque Primeiro !!!"));
}

// A new tank typed, and tank T1 renamed T2-style, by keys (run at
// 1024x768 and 1366x768).
TEST_F(Tanques, TanquesPeloTeclado) {
  Proceda->ListaDireitos = QStringList{"tanquealterar", "tanqueincluir"};
  Proceda->Altura.Text = QStringLiteral("120");  // below the main menu
  auto* t = new TTabelasLume;
  t->Editartanque();
  Ativar(t);
  // The window fits the screen below the menu, with room left for the title
  // a window manager adds.
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(t->frameGeometry())) << tela.width() << "x" << tela.height();
  EXPECT_LE(t->frameGeometry().bottom() + 30, tela.bottom()) << t->frameGeometry().bottom();
  t->DbgTabela->setFocus();
  ASSERT_EQ(NomeFocado(), "DbgTabela");
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->Status(), "Inclusão");
  for (const char* campo : {"t9", "etanol", "8000", "1500", "300"}) DigitarEnter(QString::fromLatin1(campo));
  // The last column: the product code, and the row saved.
  DigitarEnter("100");
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',nome,material,cast(capacidade as double),cast(ocupacao as double),cast(minimo as double),codigo) from tanque where nome='T9'"),
            "T9|ETANOL|8000|1500|300|100");
  EXPECT_EQ(t->windowTitle(), "Tanque de Armazenamento - 3 Itens");
  // T1 renamed: the name typed over, Enter through to the last column.
  t->DbgTabela->setCurrentCell(0, 0);
  t->DbgTabela->setFocus();
  DigitarEnter("T7");
  EXPECT_EQ(t->Status(), "Alteração");
  for (int i = 0; i < 5; ++i) Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(Nomes(), "T7|T2,T7|T2,T7|T7");
  // A name another tank has.
  t->DbgTabela->setCurrentCell(0, 0);
  DigitarEnter("T2");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Já existe um tanque com esse nome verifique !!!"));
  EXPECT_EQ(t->DbgTabela->item(0, 0)->text(), "T7");
  Tecla(Qt::Key_Escape);
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA")) {
    t->resize(t->width(), t->height());
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/tanques.png");
  }
}

}  // namespace
