// The stock transfer between companies on the private server: the capture
// by keys and filters, the suggestion's rows, the space bar, a quantity
// above the origin's balance refused, the posting of the entry and exit
// documents cross-numbered with the balances moved, nothing written when no
// row goes or when a statement fails half-way; on the two screens.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "exchange/telas/transferencia_empresas.h"
#include "schema/generico_db.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// Drives the transfer window by keys and clicks and compares the grid, the messages and the tables
// with figures worked out from a small catalogue. SetUp fixes the clock and enters products whose
// balances and minimums lead to different suggestions. A test opens the window with Abrir, fills
// the grid with Capturar and posts through SigaTransfere, which takes the rows marked "S". Rows
// are found by product code, because their position depends on the capture and the sorting, and
// the window belongs to the test, which deletes it at the end.
class Transferencia : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaEmpresa();
    db.CriaContador();
    db.CriaVenda();
    db.CriaVendaDet();
    db.CriaEstoque();
    db.CriaGrupo();
    db.CriaSubGrupo();
    db.CriaFornec();
    for (const char* t : {"empresa", "estoque", "grupo", "subgrupo", "fornec", "venda", "vendadet"})
      Rede(QStringLiteral("delete from ") + QLatin1String(t));
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->NumeroCaixa.Text = "A1";
    Proceda->MultiEmpresa.Text = "S";
    // The clock is fixed before AcertarDataHora takes the time from it, so the documents can be
    // compared down to the second.
    RelogioServidor() = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15)); };
    Proceda->AcertarDataHora();
    Proceda->RegistraLog("Teste", QString());
    Rede("insert into empresa (descricao) values ('MATRIZ'),('FILIAL')");
    Rede("insert into grupo (descricao) values ('BEBIDAS'),('LIMPEZA')");
    Rede("insert into fornec (fantasia) values ('ACME'),('BETA')");
    // code, company, balance, minimum, cost, group, supplier, active, weight
    Produto("P1", "MATRIZ", 3, 0, 2.5, "BEBIDAS", "ACME", "S", 2);
    Produto("P1", "FILIAL", 4, 10, 2.5, "BEBIDAS", "ACME", "S", 2);
    // Lacking 8 with 50 at the origin, the branch gets the full 8, and the 42 left are well above
    // the minimum of 5.
    Produto("P2", "MATRIZ", 50, 5, 10.1, "LIMPEZA", "BETA", "S", 1);
    Produto("P2", "FILIAL", 0, 8, 10.1, "LIMPEZA", "BETA", "S", 1);
    Produto("P3", "MATRIZ", 3, 5, 1, "BEBIDAS", "ACME", "S", 1);  // would fall below its minimum
    Produto("P3", "FILIAL", 4, 10, 1, "BEBIDAS", "ACME", "S", 1);
    Produto("P4", "MATRIZ", 9, 0, 1, "BEBIDAS", "ACME", "S", 1);  // missing at the branch
  }
  void TearDown() override {
    // The clock is a global hook, and left in place it would go on giving the fixed time to other
    // tests.
    RelogioServidor() = nullptr;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Proceda->ValorSql(sql); }
  void Produto(const char* codigo, const char* empresa, double saldo, double minimo, double custo, const char* grupo,
               const char* fornecedor, const char* ativo, double peso) {
    // The first arg call fills %1 and %2 together, and %1 stands in two places, the code and the
    // description. The later calls fill the lowest marker left, so their order must follow the
    // numbering. Numbers are written with a decimal point, as SQL needs.
    Rede(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo,minimo,precocusto,grupo,"
                        "fornecedor,ativo,peso,tipoproduto) values ('%1','%2','PRODUTO %1','UN',%3,%4,%5,'%6','%7',"
                        "'%8',%9,'Produto')")
             .arg(codigo, empresa)
             .arg(saldo)
             .arg(minimo)
             .arg(custo)
             .arg(grupo, fornecedor, ativo)
             .arg(peso));
  }
  double Saldo(const char* codigo, const char* empresa) {
    return V(QStringLiteral("select saldo from estoque where codigo='%1' and empresa='%2'").arg(codigo, empresa))
        .replace(',', '.')
        .toDouble();
  }
  TTransferenciaEmpresas* Abrir() {
    auto* t = new TTransferenciaEmpresas;
    t->Abrir();
    // Key events go by the focus widget, and there is one just while a window of the application
    // is active.
    QApplication::setActiveWindow(t);
    return t;
  }
  // The capture walked: "Capturar", both companies, "Siga".
  void Capturar(TTransferenciaEmpresas* t, const QString& origem, const QString& destino) {
    // The capture may already be open: this click must then keep the ticks a test has changed,
    // since two tests clear groups before calling this.
    t->CapturarTransfere->click();
    EXPECT_EQ(QApplication::focusWidget(), t->CkGrupo);
    t->CbCapOrigem->setCurrentIndex(t->CbCapOrigem->findText(origem));
    t->CbCapDestino->setCurrentIndex(t->CbCapDestino->findText(destino));
    // The button is pressed with the space bar, as a user without a mouse would do it, so it needs
    // the focus first.
    t->SigaCap->setFocus();
    TeclaTeste(t->SigaCap, Qt::Key_Space, " ");
  }
  int Linha(TTransferenciaEmpresas* t, const QString& codigo) {
    for (int r = 0; r < t->DbgOrigem->rowCount(); ++r)
      if (t->DbgOrigem->item(r, TTransferenciaEmpresas::cCodigo)->text() == codigo) return r;
    // The tests use -1 as proof that a product was not suggested.
    return -1;
  }
};

TEST_F(Transferencia, SugestaoEPostagemPeloTeclado) {
  TTransferenciaEmpresas* t = Abrir();
  // The capture's refusals.
  t->CapturarTransfere->click();
  // The refusals come one at a time, in the order origin, destination, then both the same, so each
  // click follows the mending of the one before.
  t->SigaCap->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina a Empresa Origem para capturar !!!"));
  t->CbCapOrigem->setCurrentIndex(t->CbCapOrigem->findText("MATRIZ"));
  t->SigaCap->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina a Empresa Destino para capturar !!!"));
  t->CbCapDestino->setCurrentIndex(t->CbCapDestino->findText("MATRIZ"));
  t->SigaCap->click();
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("ANA, Empresa Origem não pode ser igual a Destino !!!")));
  t->SaidaCap->click();

  Capturar(t, "MATRIZ", "FILIAL");
  EXPECT_FALSE(t->PnEmpCap->isVisible());
  // P1, P2 and P3. P4 has no record at the branch, so there is nothing there to compare its
  // balance with.
  ASSERT_EQ(t->DbgOrigem->rowCount(), 3) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha(t, "P4"), -1);
  const int p1 = Linha(t, "P1"), p3 = Linha(t, "P3");
  EXPECT_EQ(t->DbgOrigem->item(p1, TTransferenciaEmpresas::cSugestao)->text(), "3,00");
  EXPECT_EQ(t->DbgOrigem->item(p1, TTransferenciaEmpresas::cTransfere)->text(), "S");
  // P3 also lacks 6 and is offered the 3 in stock, but the origin must keep 5: available is 3 - 5
  // = -2, so the row comes marked "N" and in red.
  EXPECT_EQ(t->DbgOrigem->item(p3, TTransferenciaEmpresas::cSugestao)->text(), "3,00");
  EXPECT_EQ(t->DbgOrigem->item(p3, TTransferenciaEmpresas::cTransfere)->text(), "N");
  EXPECT_EQ(t->DbgOrigem->item(p3, TTransferenciaEmpresas::cDisponivel)->text(), "-2,00");
  EXPECT_EQ(t->DbgOrigem->item(p3, TTransferenciaEmpresas::cCodigo)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(t->CbOrigem->currentText(), "MATRIZ");
  EXPECT_EQ(t->CbDestino->currentText(), "FILIAL");
  // The weight counts the rows marked "S", so the 3 of P3 are left out.
  EXPECT_EQ(t->EdPeso->text(), "14");  // 3 x 2 + 8 x 1

  // A quantity above the origin's balance is refused and kept as it was.
  const int p2 = Linha(t, "P2");
  t->DbgOrigem->setFocus();
  t->DbgOrigem->setCurrentCell(p2, TTransferenciaEmpresas::cSugestao);
  // F2 opens the cell's editor, which takes the focus; that is how the editor is found. 51 is one
  // more than the 50 that the origin has.
  TeclaTeste(t->DbgOrigem, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  qobject_cast<QLineEdit*>(editor)->clear();
  DigitarTeste(editor, "51");
  TeclaTeste(editor, Qt::Key_Return, "\r");
  QApplication::processEvents();  // the grid takes the typed value after the key
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("ANA, o saldo sugerido não pode ser maior que o disponivel na Origem !!!")));
  EXPECT_EQ(t->DbgOrigem->item(p2, TTransferenciaEmpresas::cSugestao)->text(), "8,00");
  // Space switches P2 off and on again.
  t->DbgOrigem->setFocus();
  t->DbgOrigem->setCurrentCell(p2, TTransferenciaEmpresas::cDescricao);
  TeclaTeste(t->DbgOrigem, Qt::Key_Space, " ");
  EXPECT_EQ(t->DbgOrigem->item(p2, TTransferenciaEmpresas::cTransfere)->text(), "N");
  // Without the 8 x 1 of P2, 14 falls to 6.
  EXPECT_EQ(t->EdPeso->text(), "6");
  TeclaTeste(t->DbgOrigem, Qt::Key_Space, " ");
  EXPECT_EQ(t->DbgOrigem->item(p2, TTransferenciaEmpresas::cTransfere)->text(), "S");

  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/transferencia-empresas.png");
  // Older messages are dropped, so the success looked for comes from this posting.
  Roteiro.Limpar();
  t->SigaTransfere->setFocus();
  TeclaTeste(t->SigaTransfere, Qt::Key_Space, " ");
  ASSERT_TRUE(Roteiro.Mostrou("Transferência efetivada com Sucesso")) << Roteiro.Textos().toStdString();
  // The entry, type 4, belongs to the destination and the exit, type 5, to the origin. Each keeps
  // the other's number in placa, which the two checks below read from both sides.
  const QString ei = V("select numero from venda where tipo='4' and empresa='FILIAL'");
  const QString si = V("select numero from venda where tipo='5' and empresa='MATRIZ'");
  ASSERT_FALSE(ei.isEmpty());
  ASSERT_FALSE(si.isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("[" + ei + "] [" + si + "] !!!"));
  EXPECT_EQ(V("select placa from venda where numero='" + ei + "' and empresa='FILIAL'"), si);
  EXPECT_EQ(V("select placa from venda where numero='" + si + "' and empresa='MATRIZ'"), ei);
  EXPECT_EQ(V("select concat(cliente,'|',vendedor,'|',operador,'|',data) from venda where tipo='4'"),
            "AJUSTE DE ESTOQUE|Varnel|ANA|2026-12-14");
  EXPECT_EQ(V("select observacao from venda where tipo='4'"),
            "Transferido de [" + si + "] em 14/12/2026 10:30:15");
  EXPECT_EQ(V("select observacao from venda where tipo='5'"),
            "Transferido Para [" + ei + "] em 14/12/2026 10:30:15");
  // Total: 3 x 2,50 + 8 x 10,10, both documents, their lines adding up.
  EXPECT_EQ(V("select group_concat(format(total,2) order by tipo) from venda"), "88.30,88.30");
  EXPECT_EQ(V("select format(sum(total),2) from vendadet where tipo='4'"), "88.30");
  EXPECT_EQ(V("select count(*) from vendadet where tipo='5' and empresa='MATRIZ'"), "2");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='P3'"), "0");
  // The balances move by what was suggested: P1 from 3 to 0 and from 4 to 7, P2 from 50 to 42 and
  // from 0 to 8. P3, marked "N", keeps its 3.
  EXPECT_DOUBLE_EQ(Saldo("P1", "MATRIZ"), 0);
  EXPECT_DOUBLE_EQ(Saldo("P1", "FILIAL"), 7);
  EXPECT_DOUBLE_EQ(Saldo("P2", "MATRIZ"), 42);
  EXPECT_DOUBLE_EQ(Saldo("P2", "FILIAL"), 8);
  EXPECT_DOUBLE_EQ(Saldo("P3", "MATRIZ"), 3);
  // A posted suggestion leaves the grid, so a second press has no rows to send again.
  EXPECT_EQ(t->DbgOrigem->rowCount(), 0);
  delete t;
}

// Every group ticked (as the capture opens) is those groups: a product with
// no group, or with one the register does not hold, is not suggested; none
// ticked filters nothing. A click on a column's title orders the rows by it,
// a second click the other way.
TEST_F(Transferencia, TodosOsGruposMarcadosEOrdemPeloTitulo) {
  // Both products lack 5 and have 40 to spare, so nothing but the group can keep them out: P5 has
  // none, and the group of P6 is not registered.
  Produto("P5", "MATRIZ", 40, 0, 1, "", "ACME", "S", 1);
  Produto("P5", "FILIAL", 0, 5, 1, "", "ACME", "S", 1);
  Produto("P6", "MATRIZ", 40, 0, 1, "SUMIDO", "ACME", "S", 1);
  Produto("P6", "FILIAL", 0, 5, 1, "SUMIDO", "ACME", "S", 1);
  TTransferenciaEmpresas* t = Abrir();
  Capturar(t, "MATRIZ", "FILIAL");
  EXPECT_EQ(t->DbgOrigem->rowCount(), 3);
  EXPECT_EQ(Linha(t, "P5"), -1);
  EXPECT_EQ(Linha(t, "P6"), -1);
  t->CapturarTransfere->click();
  t->TodosClick(t->CkGrupo, false);
  Capturar(t, "MATRIZ", "FILIAL");
  // With no group ticked the three from before are joined by P5 and P6.
  EXPECT_EQ(t->DbgOrigem->rowCount(), 5);
  EXPECT_GE(Linha(t, "P5"), 0);
  const auto coluna = [t](int c) {
    QStringList r;
    for (int i = 0; i < t->DbgOrigem->rowCount(); ++i) r << t->DbgOrigem->item(i, c)->text();
    return r;
  };
  // The header's signal is emitted directly in place of a mouse click.
  emit t->DbgOrigem->horizontalHeader()->sectionClicked(TTransferenciaEmpresas::cCusto);
  // The order is by value. As text, "10,10" would come before "2,50".
  EXPECT_EQ(coluna(TTransferenciaEmpresas::cCusto), QStringList({"1,00", "1,00", "1,00", "2,50", "10,10"}));
  emit t->DbgOrigem->horizontalHeader()->sectionClicked(TTransferenciaEmpresas::cCodigo);
  // Another column starts again in ascending order, whatever the last one had.
  EXPECT_EQ(coluna(TTransferenciaEmpresas::cCodigo), QStringList({"P1", "P2", "P3", "P5", "P6"}));
  emit t->DbgOrigem->horizontalHeader()->sectionClicked(TTransferenciaEmpresas::cCodigo);
  EXPECT_EQ(coluna(TTransferenciaEmpresas::cCodigo), QStringList({"P6", "P5", "P3", "P2", "P1"}));
  // The rows still carry their own values: the suggestion edited is the row's.
  EXPECT_EQ(t->Linhas().front().Codigo, "P6");
  delete t;
}

TEST_F(Transferencia, NadaParaTransferirOuFalhaNoMeioNaoGravaNada) {
  TTransferenciaEmpresas* t = Abrir();
  // Only the group of P3 (marked "N"): nothing goes, nothing is written.
  t->CapturarTransfere->click();
  t->TodosClick(t->CkGrupo, false);
  // With BEBIDAS alone the grid holds P1 and P3; P2 is in the other group.
  t->CkGrupo->item(0)->setCheckState(Qt::Checked);  // BEBIDAS
  Capturar(t, "MATRIZ", "FILIAL");
  ASSERT_EQ(t->DbgOrigem->rowCount(), 2);
  const int p1 = Linha(t, "P1");
  t->DbgOrigem->setCurrentCell(p1, TTransferenciaEmpresas::cDescricao);
  t->DbgOrigem->setFocus();
  // P1 is switched off and P3 came marked "N", so no row is left to go.
  TeclaTeste(t->DbgOrigem, Qt::Key_Space, " ");
  t->SigaTransfere->click();
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("ANA, não existe nada a ser transferido para [FILIAL] !!!")));
  EXPECT_EQ(V("select count(*) from venda"), "0");

  // A statement failing half-way (the second product's balance) leaves
  // neither document and no balance moved.
  TeclaTeste(t->DbgOrigem, Qt::Key_Space, " ");
  const int p3 = Linha(t, "P3");
  t->DbgOrigem->setCurrentCell(p3, TTransferenciaEmpresas::cDescricao);
  // The user may mark P3 in spite of its minimum: the "N" is a suggestion and not a prohibition.
  TeclaTeste(t->DbgOrigem, Qt::Key_Space, " ");
  // The trigger refuses an update of P3 alone. The statements for P1 can succeed, so there is work
  // already done that has to be undone.
  Rede("create trigger falha_saldo before update on estoque for each row begin if new.codigo='P3' then "
       "signal sqlstate '45000' set message_text='saldo travado'; end if; end");
  Roteiro.Limpar();
  t->SigaTransfere->click();
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("A transferência não foi gravada"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
  // P1 is the row to watch: its own update was not refused, yet both its balances must read as
  // before.
  EXPECT_DOUBLE_EQ(Saldo("P1", "MATRIZ"), 3);
  EXPECT_DOUBLE_EQ(Saldo("P1", "FILIAL"), 4);
  EXPECT_EQ(t->DbgOrigem->rowCount(), 2);  // the suggestion stays for another try
  delete t;
}

}  // namespace
