// The ledger screen's outputs driven offscreen: the colours of its grid, the
// F3 party lookup of a commission, boletos of the listed or marked titles,
// the service order of a title, the cheque of a single marked title and the
// difference panel opened by a save.
#include "support/teste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>

#include "finance/cpr_arquivos.h"
#include "finance/telas/cpr_cheque.h"
#include "finance/telas/cpr_contas.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Each test seeds titles straight into recpag, opens the ledger screen for one kind of account and
// drives its handlers and key events, then checks the grid, the tables or the calls it made. Calls
// to neighbouring modules and the F3 lookups are replaced by recorders, so a test sees what the
// screen asked for without another window opening. Rede and V work on the test's database, T on
// the station's scratch database, which holds the marks and the work rows for boletos and cheque
// copies. A title inserted after the screen is open needs RefreshClick before its row can be
// found.
class CprContasSaidas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaCliente,
                      &TGenericoDb::CriaConta, &TGenericoDb::CriaCcustop, &TGenericoDb::CriaCcustos,
                      &TGenericoDb::CriaPriSec, &TGenericoDb::CriaRateio, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaFornec, &TGenericoDb::CriaConfigIntegrax, &TGenericoDb::CriaTmpMarca,
                      &TGenericoDb::CriaTmpArqDistr, &TGenericoDb::CriaRecPagEco, &TGenericoDb::CriaContador,
                      &TGenericoDb::CriaTmpEmpresaV, &TGenericoDb::CriaTmpBoleto, &TGenericoDb::CriaTmpRecPagTp, &TGenericoDb::CriaVenda,
                      &TGenericoDb::CriaOs})
      (db.*cria)(nullptr);
    // These four tables are not in the creator list above, so they are made here with just a few
    // columns.
    for (const char* t : {"revenda (recno int auto_increment primary key, fantasia varchar(60), demissao varchar(10))",
                          "atividad (recno int auto_increment primary key, atividade varchar(40))",
                          "indica (recno int auto_increment primary key, indicacao varchar(60))",
                          "formapag (recno int auto_increment primary key, descricao varchar(30), "
                          "administracao double)"})
      Rede(QStringLiteral("create table if not exists ") + QString::fromLatin1(t));
    // With the register emptied first, JOAO and MARIA are the only customers; NINGUEM, used by the
    // boleto test, has no row here. MARIA's cgc is stored without dots so that the boleto text can
    // show it being formatted.
    Rede("delete from cliente");
    Rede("insert into fornec (fantasia) values ('FORNEC')");
    Rede("insert into cliente (fantasia,nome,cgc,endereco,numero,bairro,cidade,uf,cep) values "
         "('JOAO','JOAO DA SILVA','','RUA B','5','CENTRO','SOROCABA','SP','18000-000'),"
         "('MARIA','MARIA','11222333/0001-44','RUA C','9','VILA','ITU','SP','13300-000')");
    Proceda->ListaDireitos = QStringList{"cprverpagar", "cprverreceber", "cprvercomissaopagar", "cpralterarpagar",
                                         "cpralterarreceber", "cpralterarcomissaopagar", "cprincluirreceber",
                                         "financeirobaixamultipla"};
    Proceda->ListaDireitos.sort();
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->MultiEmpresa.Text = "N";
    Proceda->NumeroCaixa.Text = "1";
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    Proceda->Juros.Text = "0";
    // The hooks outlive the fixture, so the previous ones are kept and put back in TearDown.
    // Otherwise a later test could call a lambda holding a fixture that is gone.
    m_modulo = Vizinhos().ChamarModulo;
    m_busca = Vizinhos().PesquisaF3;
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      // The arguments are joined by commas, so an empty last one leaves a trailing comma, as in
      // "TEstoqueSaida.MontaTelaEspecial(OS-00000007/26,)".
      Chamadas << entrada + "(" + argumentos.join(',') + ")";
      if (entrada == "TBoletoBancario") {
        // Counted during the call, so the figure is what the boleto window would find on opening,
        // not what is left after the click ends.
        Boletos = T("select count(*) from boleto");
        // The list stays shown behind the boleto window.
        ListaEscondidaNoBoleto = CprContas && (CprContas->isMinimized() || !CprContas->isVisible());
      }
      return true;
    };
    Vizinhos().PesquisaF3 = [this](const ArgumentosPesquisaF3& a) { Buscas << a.Tabela + "|" + a.Condicao; };
  }
  void TearDown() override {
    // The screen goes first, while the hooks and the database it was opened with are still in
    // place; the base TearDown comes last.
    if (CprContas) delete CprContas;
    Vizinhos().ChamarModulo = m_modulo;
    Vizinhos().PesquisaF3 = m_busca;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A value of this station's scratch database.
  QString T(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->Tmp); }
  // Inserts an unpaid title and returns its recno, read back as the highest in the table. The due
  // date is today plus dias, so -3 is three days overdue. Documents run DOC1, DOC2 and so on
  // within a test, and extra becomes the auxiliary document.
  qint64 Titulo(const char* tipo, const char* cliente, double valor, int dias, const char* extra = "") {
    Rede(QStringLiteral("insert into recpag (Tipo,Cliente,ValorPrevisto,ValorReal,DataDocumento,DataVencimento,"
                        "TipoLancamento,Conciliado,ClienteConta,Operador,Documento,DocumentoAuxiliar,Empresa) values "
                        "('%1','%2',%3,0,curdate(),curdate()+interval %4 day,'NORMAL','NÃO','CAIXA','ANA','DOC%5',"
                        "'%6','MATRIZ')")
             .arg(QString::fromLatin1(tipo), QString::fromLatin1(cliente))
             .arg(valor)
             .arg(dias)
             .arg(++m_documentos)
             .arg(QString::fromLatin1(extra)));
    return V("select max(recno) from recpag").toLongLong();
  }
  // A failed opening is only recorded here and the test goes on, which is why callers assert the
  // returned pointer before using it.
  TCprContas* Abrir(const char* item) {
    EXPECT_TRUE(EntradaCbTipoContaChange({QString::fromUtf8(item)})) << item;
    return CprContas;
  }
  // Finds the grid row by recno, or -1 when the title is not listed. Tests ask again each time
  // instead of assuming that rows follow the order of insertion.
  int Linha(qint64 recno) {
    for (int i = 0; i < int(CprContas->Linhas().size()); ++i)
      if (CprContas->Linhas()[size_t(i)].Titulo.Recno == recno) return i;
    return -1;
  }
  // The colours of the expected amount's cell (never read-only).
  QTableWidgetItem* Celula(int linha) {
    // The column is looked up by field name, so moving columns does no harm. item() gives null
    // outside the grid and Texto and Fundo dereference it, so linha must be a listed row.
    return CprContas->DbgRecPag->item(linha, int(CprContas->Colunas().indexOf("VALORPREVISTO")));
  }
  QColor Texto(int linha) { return Celula(linha)->foreground().color(); }
  QColor Fundo(int linha) { return Celula(linha)->background().color(); }

  std::unique_ptr<TGenericoDb> m_generico;
  int m_documentos = 0;
  QStringList Chamadas, Buscas;
  QString Boletos;
  // Starts as true so that the boleto test fails if the boleto window is never called.
  bool ListaEscondidaNoBoleto = true;
  // The types are taken from the hooks themselves, so the saved copies follow any change of
  // signature.
  decltype(Vizinhos().ChamarModulo) m_modulo;
  decltype(Vizinhos().PesquisaF3) m_busca;
};

TEST_F(CprContasSaidas, CoresDaGradeEMarcas) {
  // One payable per colour: due today is blue, three days past is red, 31 days ahead is green and
  // tomorrow is black. The day on which green begins is not pinned down, as nothing between 1 and
  // 31 days is tried.
  const qint64 hoje = Titulo("1", "FORNEC", 10, 0), vencido = Titulo("1", "FORNEC", 10, -3),
               longe = Titulo("1", "FORNEC", 10, 31), amanha = Titulo("1", "FORNEC", 10, 1);
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  EXPECT_EQ(Texto(Linha(hoje)), QColor(0, 0, 0xFF));
  EXPECT_EQ(Texto(Linha(vencido)), QColor(0xFF, 0, 0));
  EXPECT_EQ(Texto(Linha(longe)), QColor(0, 0x80, 0));
  EXPECT_EQ(Texto(Linha(amanha)), QColor(Qt::black));
  // A marked payable: cyan with black text.
  ASSERT_TRUE(t->Posicionar(Linha(amanha)));
  t->DuploClick("CLIENTE");
  EXPECT_EQ(Fundo(Linha(amanha)), QColor(0, 0xFF, 0xFF));
  EXPECT_EQ(Texto(Linha(amanha)), QColor(Qt::black));
  delete CprContas;
  // A marked receivable: light yellow.
  const qint64 r = Titulo("2", "JOAO", 10, -2);
  Abrir("Receber");
  // This mark is written to the scratch table behind the screen's back, unlike the double click
  // above, so the listing is refreshed before the colour is read.
  TMarcasDados(Proceda->Tmp).Marcar(r);
  CprContas->RefreshClick();
  EXPECT_EQ(Fundo(Linha(r)), QColor(0xFF, 0xFF, 0x9D));
}

TEST_F(CprContasSaidas, F3DaComissaoAbreRevendas) {
  Titulo("5", "REVENDA A", 10, 0);
  TCprContas* t = Abrir("Comiss Pagar");
  ASSERT_TRUE(t);
  t->DbgRecPag->setCurrentCell(0, int(t->Colunas().indexOf("CLIENTE")));
  // Both keys are sent on the same cell, so Buscas[0] belongs to F3 and Buscas[1] to F4.
  for (const int tecla : {Qt::Key_F3, Qt::Key_F4}) {
    QKeyEvent f(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(t->DbgRecPag, &f);
  }
  ASSERT_EQ(Buscas.size(), 2) << Buscas.join('\n').toStdString();
  EXPECT_EQ(Buscas[0], "Revenda| where Demissao='' or Demissao is null");
  // MATRIZ is the company that Titulo writes on its titles.
  EXPECT_EQ(Buscas[1], "Vendedor| where (Demissao='' or Demissao is null) and (empresa='MATRIZ')");
}

TEST_F(CprContasSaidas, BoletosDosListadosOuDosMarcados) {
  const qint64 a = Titulo("2", "JOAO", 10, 5);
  Titulo("2", "MARIA", 20, 6);
  Titulo("2", "NINGUEM", 30, 7);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  // Nothing is marked, so all three listed titles get a boleto, NINGUEM's included although that
  // customer is not registered.
  t->BtBoletoClick();
  EXPECT_EQ(Boletos, "3");
  // The gauge went through the three rows and is gone; the listing is back.
  EXPECT_EQ(t->Evolucao->value(), 3);
  EXPECT_EQ(t->Evolucao->maximum(), 3);
  EXPECT_TRUE(t->PnEvolucao->isHidden());
  EXPECT_TRUE(t->PnGrade->isEnabled());
  EXPECT_TRUE(Chamadas.contains("TBoletoBancario(S)")) << Chamadas.join('\n').toStdString();
  EXPECT_FALSE(ListaEscondidaNoBoleto);
  EXPECT_EQ(T("select complemento from boleto where cliente='MARIA'"),
            "MARIA  CNPJ:11.222.333/0001-44\r\nRUA C,9 VILA\r\nITU - SP - Cep:13300-000");
  ASSERT_TRUE(t->Posicionar(Linha(a)));
  t->DuploClick("CLIENTE");
  t->BtBoletoClick();
  // One and not four: the rows of the first run are gone, and the mark narrows the run to JOAO's
  // title.
  EXPECT_EQ(Boletos, "1");
  // Multiplying by 1e0 makes the amount a double, so it reads 10 whatever decimals the column has.
  EXPECT_EQ(T("select concat(cliente,'|',valorprevisto*1e0) from boleto"), "JOAO|10");
}

TEST_F(CprContasSaidas, OrdemDeServicoExistenteAbreSemPerguntar) {
  Titulo("2", "JOAO", 10, 5, "OS-00000007/26");
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  // The title already carries an order number in its auxiliary document, so that order is opened
  // directly and no message appears.
  t->BtNfeServicoClick();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Chamadas.contains("TEstoqueSaida.MontaTelaEspecial(OS-00000007/26,)")) << Chamadas.join('\n').toStdString();
  // Without a configured service the order is refused.
  Titulo("2", "JOAO", 15, 6);
  t->RefreshClick();
  ASSERT_TRUE(t->Posicionar(Linha(V("select max(recno) from recpag").toLongLong())));
  t->BtNfeServicoClick();
  EXPECT_TRUE(Roteiro.Mostrou("não foi configurado qual o código do serviço"));
}

TEST_F(CprContasSaidas, ChequeDeUmTituloMarcadoEDiferencaPeloPainel) {
  const qint64 marcado = Titulo("1", "FORNEC", 80, 2);
  Titulo("1", "FORNEC", 30, 3);
  Rede(QStringLiteral("update recpag set numerodocumento='55' where recno=%1").arg(marcado));
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  TMarcasDados(Proceda->Tmp).Marcar(marcado);
  // Puts the cursor on the unmarked row: with two titles listed, row 1 if the marked one is row 0,
  // otherwise row 0.
  ASSERT_TRUE(t->Posicionar(Linha(marcado) == 0 ? 1 : 0));
  // The one marked title gets the cheque, whatever the current row.
  QString valor;
  // The cheque window is modal and holds ChequeClick until it closes, so the timer is set
  // beforehand and fires inside its event loop, reading the amount and closing the window. If the
  // window never opens, valor stays empty and the check fails.
  QTimer::singleShot(0, [&] {
    if (FrmCprCheque) valor = FrmCprCheque->ValorCheque->text();
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  t->ChequeClick();
  EXPECT_EQ(valor, "* 80,00 *") << Roteiro.Textos().toStdString();

  // A save whose paid amount differs from the expected one opens the
  // difference panel; its run posts the payable.
  ASSERT_TRUE(t->Posicionar(Linha(marcado)));
  ASSERT_TRUE(t->Digitar("DATAPAGAMENTO", QDate::currentDate().toString("dd/MM/yyyy")));
  ASSERT_TRUE(t->Digitar("VALORREAL", "70"));
  // The answer is prepared before the save, because the question comes up inside GravarClick.
  Roteiro.Responder("SIM");
  // The save returns false here because the 10 between 80 expected and 70 paid is still to be
  // settled in the panel.
  EXPECT_FALSE(t->GravarClick());
  ASSERT_TRUE(t->Pndiferenca->isVisibleTo(t));
  // Only saves a picture when the variable names a file; the checks that follow are the same
  // either way.
  if (const QString retrato = qEnvironmentVariable("VARNEL_RETRATO_DIFERENCA"); !retrato.isEmpty()) {
    t->resize(1366, 700);
    t->Diferenca();
    t->grab().save(retrato);
  }
  EXPECT_TRUE(t->DfPagar->isChecked());
  EXPECT_FALSE(t->DfReceber->isEnabled());
  t->DfDataVencimento->setText(QDate::currentDate().addDays(10).toString("dd/MM/yyyy"));
  // Enter in the due date runs the posting.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(t->DfDataVencimento, &enter);
  EXPECT_FALSE(t->Pndiferenca->isVisibleTo(t));
  // The paid title turns from type 1 to 3 with the 70 really paid, and the remaining 80 - 70 = 10
  // is posted as a new type 1 title whose document ends in -D.
  EXPECT_EQ(V(QStringLiteral("select concat(tipo,'|',valorreal*1e0,'|',anexado) from recpag where recno=%1").arg(marcado)),
            "3|70|D");
  EXPECT_EQ(V("select concat(tipo,'|',valorprevisto*1e0) from recpag where documento like '%-D'"), "1|10");
  // Esc while editing keeps the edit; while browsing it closes the screen.
  QPointer<TCprContas> tela = t;
  ASSERT_TRUE(t->Digitar("HISTORICO", "PENDENTE"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(t, &esc);
  // Deferred deletions wait for the event loop, so they are forced here. Without this, tela would
  // still be set even if Esc had closed the screen, and the check would prove nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(tela);
  EXPECT_TRUE(CprArquivos->Editando);
  // Saving ends the edit, so the same Esc now closes the screen and tela becomes null.
  ASSERT_TRUE(t->GravarClick());
  QCoreApplication::sendEvent(t, &esc);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(tela);
}

TEST_F(CprContasSaidas, TeclasDoFiltroEDoRodape) {
  const qint64 r = Titulo("2", "JOAO", 10, 3);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  // A point in the value range is the decimal comma.
  for (const QString& c : {QStringLiteral("1"), QStringLiteral("."), QStringLiteral("5")}) {
    // The event carries text but no key code, so the field has to act on the typed character
    // itself.
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, c);
    QCoreApplication::sendEvent(t->MenorValor, &k);
  }
  EXPECT_EQ(t->MenorValor->text(), "1,5");
  // Enter on the entry type saves the pending edit.
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  ASSERT_TRUE(t->Digitar("HISTORICO", "PELO RODAPE"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(t->ELancamento, &enter);
  EXPECT_FALSE(CprArquivos->Editando);
  EXPECT_EQ(V(QStringLiteral("select historico from recpag where recno=%1").arg(r)), "PELO RODAPE");
}

TEST_F(CprContasSaidas, CopiaDeChequeDosMarcados) {
  const qint64 a = Titulo("1", "FORNEC", 80, 2);
  Titulo("1", "FORNEC", 30, 3);
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  // An ASSERT inside the lambda leaves only the lambda, not the test. The item is chosen by its
  // exact text, so its place in the list does not matter.
  const auto escolher = [&] {
    const auto itens = t->CbTipoListagem->findItems("Cópia de Cheque", Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    t->CbTipoListagem->setCurrentItem(itens[0]);
    t->Gancho("imprimirClick");
  };
  // First run with nothing marked: it is refused with a message that addresses the user by the
  // nickname set in SetUp.
  escolher();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, marque com duplo click os registros que quer emitir cópia de cheque."));
  ASSERT_TRUE(t->Posicionar(Linha(a)));
  t->DuploClick("CLIENTE");
  escolher();
  // Only the marked title of 80 reaches the work table; the one of 30 stays out.
  EXPECT_EQ(T("select concat(count(*),'|',max(valorprevisto)*1e0,'|',max(cliente)) from recpagtp"), "1|80|FORNEC");
}

}  // namespace
