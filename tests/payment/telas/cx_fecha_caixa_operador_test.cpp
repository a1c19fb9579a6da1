// The operator's blind closing walked by keys: the day's drawer rows summed
// per line (withdrawals apart, exchanges never), the opening time, a second
// run that keeps what was counted, and the refusals that write nothing.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>

#include "payment/modulo_payment.h"
#include "payment/telas/cx_fecha_caixa_operador.h"
#include "payment/telas/cx_fecha_caixa_supervidor.h"
#include "payment/teste_pagamento.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Drives the operator's closing dialog with key events and reads the result back from the apurado
// and apuradodet tables. Caixa inserts drawer rows, Fechar types the day and operator, and the
// last Enter starts the closing. The dialog then hands over through Vizinhos().ChamarModulo to the
// entries the payment module registered in SetUp, and the modal script notes what the supervisor's
// screen lists before rejecting it. The screen's filter, the module hook and the modal script
// outlive a single test, so SetUp sets them and TearDown clears them.
class FechaCaixaOperador : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("18:00:00"));
    TGenericoDb db;
    db.CriaApurado();
    db.CriaApuradoDet();
    db.CriaCaixa();
    db.CriaVendedor();
    // The filter is static, so one left by an earlier test would narrow the list counted here.
    TCxFechaCaixaSupervidor::Filtro().clear();
    RegistrarModuloPayment([this](const QString& e, std::function<bool(const QStringList&)> f) { m_entradas[e] = f; });
    // The contains test comes first because operator[] would insert an empty function for an
    // unknown name, and calling that throws.
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      return m_entradas.contains(e) && m_entradas[e](a);
    };
    // The closing screen opened by the hand-over: its list is read, then closed.
    DefinirRoteiroModal([this](QDialog& d) {
      // Other dialogs are rejected without being recorded, so Listadas stays -1 if the closing
      // screen never opens.
      if (auto* s = qobject_cast<TCxFechaCaixaSupervidor*>(&d)) {
        Listadas = s->DbgApurado->rowCount();
        FiltroDaTela = TCxFechaCaixaSupervidor::Filtro();
      }
      return int(QDialog::Rejected);
    });
    // SEM has an empty direitosenha and is the one Fechar expects to be missing from the operator
    // list. The doubled quote stores D'ARC.
    Sql("insert into vendedor (apelido,direitosenha) values ('ANA','x'),('BETO','x'),('D''ARC','x'),('SEM','')",
        Nome());
  }
  void TearDown() override {
    // Both hooks hold lambdas that captured this fixture; left in place, they would point to a
    // destroyed object.
    DefinirRoteiroModal(nullptr);
    Vizinhos().ChamarModulo = nullptr;
    TCxFechaCaixaSupervidor::Filtro().clear();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // Values are bound as parameters, so an operator such as D'ARC needs no escaping. By default a
  // row falls at 09:00 on 2024-03-01, with no seller.
  void Caixa(const QString& operador, const QString& forma, double valor, const QString& vendedor = QString(),
             const QString& hora = QStringLiteral("09:00:00"), const QString& dia = QStringLiteral("2024-03-01")) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("insert into caixa (Empresa,DataEmissao,DataHoraEmissao,FormaPagamento,Valor,Vendedor,Operador,"
             "NumeroCaixa) values ('MATRIZ',:d,:h,:f,:v,:ve,:o,'01')");
    q.ParamByName("d") = QDate::fromString(dia, "yyyy-MM-dd");
    q.ParamByName("h") = QDateTime::fromString(dia + " " + hora, "yyyy-MM-dd hh:mm:ss");
    q.ParamByName("f") = forma;
    q.ParamByName("v") = valor;
    q.ParamByName("ve") = vendedor;
    q.ParamByName("o") = operador;
    q.ExecSQL();
  }
  static void Tecla(int tecla, const QString& texto = QString()) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    // The press may have moved the focus, as Enter does, so the release goes to the widget focused
    // now, or to the first one if none is.
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &solta);
  }
  // The dialog shown as the utilities window opens it, the day, register and
  // operator typed and chosen by keys, and Enter on the operator.
  void Fechar(const QString& data, const QString& operador, int largura = 1366, int altura = 768) {
    TCxFechaCaixaOperador d;
    // The steps run inside the MostrarModal hook, which has to be set before executar is called.
    d.MostrarModal = [&] {
      d.show();
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      QApplication::processEvents();
      EXPECT_LE(d.width(), largura);
      EXPECT_LE(d.height(), altura);
      EXPECT_EQ(QApplication::focusWidget(), d.FechamentoData);
      EXPECT_EQ(d.FechamentoData->text(), Proceda->DataDisplay.Text);
      EXPECT_EQ(d.FechamentoCaixa->text(), "01");
      EXPECT_EQ(d.FechamentoOperador->currentText(), "ANA");
      EXPECT_EQ(d.FechamentoOperador->findText("SEM"), -1);
      // The field starts with a day already in it: End and ten Backspaces remove the ten
      // characters of dd/mm/yyyy. Only the digits are then typed, 01032024, and the field must
      // show 01/03/2024 with its slashes.
      Tecla(Qt::Key_End);
      for (int i = 0; i < 10; ++i) Tecla(Qt::Key_Backspace);
      const QString digitos = QString(data).remove('/');
      for (const QChar c : digitos) Tecla(Qt::Key_0 + c.digitValue(), QString(c));
      EXPECT_EQ(d.FechamentoData->text(), data);
      Tecla(Qt::Key_Return, "\r");
      EXPECT_EQ(QApplication::focusWidget(), d.FechamentoCaixa);
      Tecla(Qt::Key_Return, "\r");
      EXPECT_EQ(QApplication::focusWidget(), d.FechamentoOperador);
      d.FechamentoOperador->setCurrentIndex(d.FechamentoOperador->findText(operador));
      // A picture is saved only when the environment variable names a folder; the checks do not
      // depend on it.
      const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
      if (!pasta.isEmpty() && operador == "ANA") d.grab().save(pasta + "/fechamento-caixa-operador.png");
      Tecla(Qt::Key_Return, "\r");
    };
    d.executar();
  }
  // Casting to double drops the trailing zeros of the decimal columns, so 80.0000 reads as 80.
  // concat_ws skips nulls, so a null column shortens the result instead of leaving an empty place.
  QString Linha(const QString& forma, const QString& colunas = "ValorSistema,QtdeSistema") {
    QStringList c = colunas.split(',');
    for (QString& x : c) x = "cast(" + x + " as double)";
    return V("select concat_ws('|'," + c.join(',') + ") from apuradodet where Operador='ANA' and FormaPagamento='" +
             forma + "'");
  }
  QMap<QString, std::function<bool(const QStringList&)>> m_entradas;
  int Listadas = -1;
  QString FiltroDaTela;
};

TEST_F(FechaCaixaOperador, SomaPorGrupoEEntregaAoFechamento) {
  // The stored form has a leading space that the closing's line must lose, and its 08:00 hour
  // becomes the expected Abertura.
  Caixa("ANA", " CAIXA INICIAL", 100, "", "08:00:00");
  Caixa("ANA", "DINHEIRO", 50);
  Caixa("ANA", "DINHEIRO", 30);
  Caixa("ANA", "( + ) Suprimento", 20);
  Caixa("ANA", "( - ) Pagamento", -10);
  Caixa("ANA", "( - ) Retirada", -40, "SANGRIA");
  // The exchange must get no line and stay out of the balance, which would otherwise be 249
  // instead of 150.
  Caixa("ANA", "( # ) Troca de Mercadoria", 99);
  // Another operator's row and, below, another day's row: neither may reach ANA's 80 in DINHEIRO.
  Caixa("BETO", "DINHEIRO", 7);
  Caixa("ANA", "DINHEIRO", 5, "", "09:00:00", "2024-03-02");
  Fechar("01/03/2024", "ANA");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("CAIXA INICIAL"), "100|1");
  EXPECT_EQ(Linha("DINHEIRO"), "80|2");
  EXPECT_EQ(Linha("( + ) ENTRADAS"), "20|1");
  EXPECT_EQ(Linha("( - ) RETIRADAS"), "-10|1");
  EXPECT_EQ(Linha("( - ) SANGRIA"), "-40|1");
  EXPECT_EQ(V("select count(*) from apuradodet where FormaPagamento like '%Troca%'"), "0");
  EXPECT_EQ(V("select count(*) from apuradodet"), "5");
  // The system balance is 100 + 80 + 20 - 10 - 40 = 150, the sum of the five lines above.
  EXPECT_EQ(V("select concat_ws('|',Empresa,NumeroCaixa,cast(SaldoSistema as double),cast(ApuradoValor as double),"
              "Abertura) from apurado"),
            "MATRIZ|01|150|40|2024-03-01 08:00:00");
  // The closing screen got the operator's open closings.
  EXPECT_EQ(Listadas, 1);
  EXPECT_EQ(FiltroDaTela, "Operador='ANA' and (fechamento is null or fechamento='')");

  // She counts on the closing screen; a second run rebuilds the system
  // figures and keeps hers (a line she left alone goes and comes back).
  Sql("update apuradodet set ValorOperadora=70,QtdeOperadora=2 where FormaPagamento='DINHEIRO'", Nome());
  Sql("update apuradodet set ValorOperadora=30,QtdeOperadora=1 where FormaPagamento='( - ) SANGRIA'", Nome());
  Fechar("01/03/2024", "ANA");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // The difference is system less counted: 80 - 70 = 10 in value and 2 - 2 = 0 in quantity.
  EXPECT_EQ(Linha("DINHEIRO", "ValorSistema,QtdeSistema,ValorOperadora,ValorDiferenca,QtdeDiferenca"),
            "80|2|70|10|0");
  // A withdrawal is compared without its sign: 40 - 30 = 10, although the system's value is stored
  // as -40.
  EXPECT_EQ(Linha("( - ) SANGRIA", "ValorSistema,ValorOperadora,ValorDiferenca"), "-40|30|10");
  EXPECT_EQ(Linha("CAIXA INICIAL"), "100|1");
  EXPECT_EQ(V("select count(*) from apuradodet"), "5");
  // Still one heading with 150: the second run must neither add a heading nor sum the drawer
  // twice.
  EXPECT_EQ(V("select concat_ws('|',count(*),cast(sum(SaldoSistema) as double)) from apurado"), "1|150");
}

// Typed at speed: Enter on the day and the register's number right after
// it, before the register field has selected its text (a split at each
// point): every digit keeps its place.
TEST_F(FechaCaixaOperador, CaixaDigitadoAdiante) {
  const QList<std::pair<int, QString>> teclas{{Qt::Key_Return, "\r"}, {Qt::Key_0, "0"}, {Qt::Key_2, "2"}};
  // The posted events are delivered just before the key at index corte: after Enter for 1, after
  // the 0 for 2. With 3 no index matches, so all the keys arrive before any posted event.
  for (int corte = 1; corte <= teclas.size(); ++corte) {
    SCOPED_TRACE(corte);
    TCxFechaCaixaOperador d;
    d.MostrarModal = [&] {
      d.show();
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), d.FechamentoData);
      for (int i = 0; i < teclas.size(); ++i) {
        if (i == corte) QCoreApplication::sendPostedEvents();
        Tecla(teclas[i].first, teclas[i].second);
      }
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), d.FechamentoCaixa);
      // The typed digits must replace the 01 already there and keep their order.
      EXPECT_EQ(d.FechamentoCaixa->text(), "02");
    };
    d.executar();
  }
}

TEST_F(FechaCaixaOperador, SemAberturaERecusas) {
  Caixa("D'ARC", "DINHEIRO", 12);
  Fechar("01/03/2024", "D'ARC");
  // With no CAIXA INICIAL row the opening time stays null; coalesce makes it visible, since
  // concat_ws would skip it.
  EXPECT_EQ(V("select concat_ws('|',cast(SaldoSistema as double),cast(ApuradoValor as double),"
              "coalesce(Abertura,'vazia')) from apurado"), "12|0|vazia");
  // The name is placed inside SQL text, so its apostrophe must arrive escaped.
  EXPECT_EQ(FiltroDaTela, "Operador='D\\'ARC' and (fechamento is null or fechamento='')");

  // No rows for the day: told, nothing written.
  Fechar("02/03/2024", "ANA");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem lançamentos para as especificações definidas verifique !!!"))
      << Roteiro.Textos().toStdString();

  // A closing marked as closed: told, nothing changes.
  Roteiro.Limpar();
  Caixa("D'ARC", "DINHEIRO", 8);
  Sql("update apurado set Fechamento='2024-03-01 19:00:00'", Nome());
  Fechar("01/03/2024", "D'ARC");
  // The message addresses ANA although D'ARC is the operator chosen, so the name in it is not
  // taken from the operator field.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Caixa ja foi fechado !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',cast(ValorSistema as double),QtdeSistema) from apuradodet"), "12|1");
  EXPECT_EQ(V("select count(*) from apurado"), "1");
}

}  // namespace
