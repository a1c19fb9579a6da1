// The cash movement browser: the 50 newest rows without the restaurant's
// cancellation records, the filter with typed texts bound, edits refused to
// a non-supervisor, a supervisor's edit, new row and deletion, the payment
// form panel and the archive.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "payment/telas/apuracao_caixa.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "payment/teste_pagamento.h"

namespace {

class ApuracaoCaixaTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("10:00:00"));
    TGenericoDb db;
    db.CriaCaixa();
    db.CriaCaixaHst();
    Sql("create table formapag (recno int auto_increment primary key, descricao varchar(30))", Nome());
    Sql("insert into formapag (descricao) values ('DINHEIRO'),('CHEQUE')", Nome());
    // 60 rows over 60 days, operators by turns, and the newest a cancellation.
    const char* operadores[] = {"MARIA", "MARCOS", "ANA", "D'AVILA"};
    QStringList valores;
    for (int i = 0; i < 60; ++i)
      valores << QStringLiteral("('MATRIZ','D%1','%2','%3',%4,'%5','01',date_add('2024-01-01',interval %1 day))")
                     .arg(i)
                     .arg(i == 10 ? "( - ) PAGAMENTO FRETE" : i == 11 ? "( + ) TROCO" : "DINHEIRO")
                     .arg(i == 10 ? "CHEQUE" : "JOAO")
                     .arg(i + 1)
                     .arg(QString::fromLatin1(operadores[i % 4]).replace("'", "''"));
    valores << "('MATRIZ','CV(VN-1)','X-BURGER','JOAO',1,'ANA','01','2024-12-31')";
    Sql("insert into caixa (Empresa,Documento,FormaPagamento,Vendedor,Valor,Operador,NumeroCaixa,DataEmissao) values " +
            valores.join(','),
        Nome());
    TApuracaoCaixa::Filtro().clear();
  }
  void TearDown() override {
    TApuracaoCaixa::Filtro().clear();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  static void Tecla(QWidget* w, int tecla, const QString& texto = QString()) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &aperta);
  }
  static void Digitar(const QString& texto) {
    for (const QChar c : texto) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr);
      Tecla(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
    }
  }
  // Opens the browser and runs `passos` while it is shown at 1024x768.
  void Abrir(TApuracaoCaixa& t, const std::function<void()>& passos) {
    t.MostrarModal = [&] {
      t.resize(1024, 768);
      t.show();
      t.activateWindow();
      QApplication::setActiveWindow(&t);
      t.Grid1->setFocus();
      passos();
      t.close();
    };
    t.EditarCaixa("Caixa");
  }
  int Coluna(TApuracaoCaixa& t, const QString& titulo) {
    for (int c = 0; c < t.Grid1->model()->columnCount(); ++c)
      if (t.Grid1->model()->headerData(c, Qt::Horizontal).toString() == titulo) return c;
    return -1;
  }
};

TEST_F(ApuracaoCaixaTela, UltimosCinquentaEFiltro) {
  TApuracaoCaixa t;
  Abrir(t, [&] {
    ASSERT_EQ(t.Quantidade(), 50);
    EXPECT_EQ(t.windowTitle(), "Movimento de Caixa - últimos 50 lançamentos - 50 Itens");
    EXPECT_EQ(t.Texto(0, "documento"), "D59");
    for (int i = 0; i < t.Quantidade(); ++i) EXPECT_FALSE(t.Texto(i, "documento").startsWith("CV(")) << i;
    // The payment-form panel follows the row.
    const auto forma = [&](const char* documento) {
      for (int i = 0; i < t.Quantidade(); ++i)
        if (t.Texto(i, "documento") == documento) t.Grid1->setCurrentIndex(t.Grid1->model()->index(i, 1));
      return t.PnForma->isVisibleTo(&t) ? t.LbForma->text() + t.CbForma->currentText() : QString();
    };
    EXPECT_EQ(forma("D10"), " Forma Retirada:CHEQUE");
    EXPECT_EQ(forma("D11"), " Forma Entrada:JOAO");
    EXPECT_EQ(forma("D12"), "");

    // Operators beginning with MAR, every row of the table.
    t.FiltroClick();
    t.FtOperador->setText("MAR");
    t.FtDataEmissao->setText("00/00/0000");
    t.SigaFiltroClick();
    EXPECT_EQ(t.Quantidade(), 30);
    EXPECT_EQ(t.windowTitle(), "Movimento de Caixa - 30 Itens");
    EXPECT_TRUE(t.FiltroOn->isVisibleTo(&t));
    for (int i = 0; i < t.Quantidade(); ++i) EXPECT_TRUE(t.Texto(i, "operador").startsWith("MAR")) << i;
    t.FtOperador->setText("D'AVILA");
    t.SigaFiltroClick();
    EXPECT_EQ(t.Quantidade(), 15);
    // Sorting keeps the filter; "Cancelar" lists every row, the cancellation too.
    t.TituloClick(Coluna(t, "Valor"));
    EXPECT_EQ(t.Quantidade(), 15);
    EXPECT_EQ(t.Texto(0, "valor").toDouble(), 4);
    t.CancelaFiltroClick();
    EXPECT_EQ(t.Quantidade(), 61);
  });
}

// The opening's list holds at most 50 rows: it reads them in one statement,
// which also tells how many there are (no count of the whole table), with
// the payment forms of the panel's list; the rows are the newest, in the
// screen's order, whether the table holds more rows than that or fewer.
TEST_F(ApuracaoCaixaTela, AberturaLeAsLinhasNumComando) {
  for (const int restantes : {60, 3}) {
    SCOPED_TRACE(restantes);
    if (restantes < 60)
      Sql(QStringLiteral("delete from caixa where Documento not like 'CV(%' and Valor>") + QString::number(restantes),
          Nome());
    TConsulta esperadas(&Proceda->VarnelRede);
    esperadas.SetSQL("select Documento from caixa where Documento not like 'CV(%' order by DataEmissao desc,recno "
                     "limit 0,50");
    esperadas.Open();
    TApuracaoCaixa t;
    SondaDoBanco() = SondaBanco{};
    qint64 comandos = -1;
    Abrir(t, [&] {
      comandos = SondaDoBanco().Comandos;
      ASSERT_EQ(t.Quantidade(), esperadas.RecordCount());
      int i = 0;
      for (esperadas.First(); !esperadas.Eof(); esperadas.Next(), ++i)
        EXPECT_EQ(t.Texto(i, "documento"), esperadas.Fields(0).AsString()) << i;
      EXPECT_EQ(SondaDoBanco().Comandos, comandos);
    });
    EXPECT_EQ(comandos, 2);
  }
}

// The opening's order (newest date first, ties by record number) is an
// index's own, for the live table and the archive, on a database made before
// that index too (the structure check adds it): the server reads the 50 rows
// through it, never sorting the whole table (of a size where sorting it
// would cost more than the index: tens of thousands of rows).
TEST_F(ApuracaoCaixaTela, AberturaLidaPeloIndice) {
  for (const char* tabela : {"caixa", "caixahst"}) {
    SCOPED_TRACE(tabela);
    Sql(QStringLiteral("insert into %1 (Empresa,Documento,FormaPagamento,Valor,DataEmissao) select 'MATRIZ',"
                       "concat('E',seq),'DINHEIRO',1,date_add('2020-01-01',interval seq div 40 day) from "
                       "seq_1_to_20000").arg(tabela),
        Nome());
    // The server's statistics of the table as they stand (kept up to date
    // in the background on a live server).
    Sql(QStringLiteral("analyze table %1").arg(tabela), Nome());
    Sql(QStringLiteral("alter table %1 drop index CaixaRecentes").arg(tabela), Nome());
    Proceda->EstruturaViva.Limpar();
    TGenericoDb db;
    QString(tabela) == "caixa" ? db.CriaCaixa() : db.CriaCaixaHst();
    TApuracaoCaixa t;
    QByteArray lista;
    SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
      if (sql.startsWith("select * from " + QByteArray(tabela) + " ")) lista = sql;
    };
    t.MostrarModal = [] {};
    t.EditarCaixa(tabela);
    SondaDoBanco().AoEnviar = nullptr;
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(V(QStringLiteral("select count(*) from information_schema.statistics where table_schema=database() "
                               "and table_name='%1' and index_name='CaixaRecentes'").arg(tabela)), "2");
    TConsulta plano(&Proceda->VarnelRede);
    plano.SetSQL(QStringLiteral("explain ") + QString::fromLatin1(lista));
    plano.Open();
    EXPECT_EQ(plano.FieldByName("key").AsString(), "CaixaRecentes") << lista.toStdString();
    EXPECT_FALSE(plano.FieldByName("Extra").AsString().contains("filesort")) << lista.toStdString();
  }
}

TEST_F(ApuracaoCaixaTela, SoSupervisorAltera) {
  TApuracaoCaixa t;
  Abrir(t, [&] {
    EXPECT_FALSE(t.Incluir->isVisibleTo(&t));
    const int valor = Coluna(t, "Valor");
    t.Grid1->setCurrentIndex(t.Grid1->model()->index(0, valor));
    Digitar("99");
    Tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
    EXPECT_EQ(t.Texto(0, "valor").toDouble(), 99);
    t.Grid1->setCurrentIndex(t.Grid1->model()->index(1, valor));
    EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a Alterar este arquivo !!!"));
    EXPECT_EQ(t.Texto(0, "valor").toDouble(), 60);
    // The insert key does nothing either.
    Tecla(t.Grid1, Qt::Key_Insert);
    EXPECT_EQ(t.Quantidade(), 50);
  });
  EXPECT_EQ(V("select valor from caixa where documento='D59'"), "60");
}

TEST_F(ApuracaoCaixaTela, SupervisorCorrigeIncluiEExclui) {
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  TApuracaoCaixa t;
  Abrir(t, [&] {
    const int valor = Coluna(t, "Valor");
    const int ultima = t.Grid1->model()->columnCount() - 1;
    t.Grid1->setCurrentIndex(t.Grid1->model()->index(0, valor));
    Digitar("12.5");
    Tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
    // Enter in the last column saves the row and goes back to the first.
    t.Grid1->setCurrentIndex(t.Grid1->model()->index(0, ultima));
    Tecla(t.Grid1, Qt::Key_Return, "\r");
    EXPECT_EQ(t.Grid1->currentIndex().column(), 0);
    EXPECT_EQ(V("select valor from caixa where documento='D59'"), "12,5");
    // A withdrawal's payment form through the combo.
    for (int i = 0; i < t.Quantidade(); ++i)
      if (t.Texto(i, "documento") == "D10") t.Grid1->setCurrentIndex(t.Grid1->model()->index(i, 0));
    t.CbForma->setCurrentText("DINHEIRO");
    emit t.CbForma->textActivated("DINHEIRO");
    t.GravarClick();
    EXPECT_EQ(V("select vendedor from caixa where documento='D10'"), "DINHEIRO");
    // A new row by the insert key; the up arrow drops it, Ins again types it.
    Tecla(t.Grid1, Qt::Key_Insert);
    EXPECT_EQ(t.Quantidade(), 51);
    Tecla(t.Grid1, Qt::Key_Up);
    EXPECT_EQ(t.Quantidade(), 50);
    t.Incluir->click();
    Digitar("NOVO1");
    Tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
    t.GravarClick();
    EXPECT_EQ(V("select count(*) from caixa where documento='NOVO1'"), "1");
    // Deleting asks first.
    t.Grid1->setCurrentIndex(t.Grid1->model()->index(0, 0));
    const QString documento = t.Texto(0, "documento");
    Roteiro.Responder("SIM");
    t.ExcluirClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Excluir este Registro ?"));
    EXPECT_EQ(V("select count(*) from caixa where documento='" + documento + "'"), "0");
    // The archive.
    Sql("insert into caixahst (Empresa,Documento,FormaPagamento,Valor) values ('MATRIZ','H1','DINHEIRO',5)", Nome());
    t.Historico->click();
    EXPECT_EQ(t.Quantidade(), 1);
    EXPECT_TRUE(t.Ativo->isVisibleTo(&t));
    t.Ativo->click();
    EXPECT_EQ(t.Quantidade(), 50);
  });
}

}  // namespace
