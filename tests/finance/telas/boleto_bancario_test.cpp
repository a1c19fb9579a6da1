// The boleto issue screen on the private server, offscreen: the refusal of
// two accounts, the laser run numbering its rows (account, work rows and
// receivables), its checks and the preview of one page per row, and the
// day's remittance batch written and checked by the independent reading of
// the bank layout, with its refusals and a writer that fails; the batch
// comes back as the bank's return and settles its titles.
#include <QDate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include "finance/dados/baixa_retorno_dados.h"
#include "finance/telas/boleto_bancario.h"
#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/cnab240_conferencia.h"
#include "support/cnab400_conferencia.h"
#include "support/cnab_retorno.h"
#include "support/impressora_arquivo.h"
#include "support/teste.h"

namespace {

// Each test runs against tables that SetUp creates and fills. Rede and V work on the server
// connection, which holds accounts, banks, clients and receivables, while Tmp and T work on the
// connection of the work table boleto, which the window lists and prints.
class BoletoBancarioTela : public TesteComImpressoraArquivo {
protected:
  // The base fixture goes first. The tables have to exist and hold their banks and clients before
  // a test opens a window.
  void SetUp() override {
    TesteComImpressoraArquivo::SetUp();
    m_generico = std::make_unique<TGenericoDb>();
    m_generico->CriaConta();
    m_generico->CriaBanco();
    m_generico->CriaRecPag();
    m_generico->CriaCliente();
    m_generico->CriaTmpBoleto();
    Rede("create table if not exists revenda (recno int auto_increment primary key, RazaoSocial varchar(60), "
         "numero varchar(10), fantasia varchar(60), cpf varchar(20), cgc varchar(20), endereco varchar(60), "
         "bairro varchar(30), uf varchar(2), estado varchar(40), cep varchar(12), cidade varchar(30))");
    // Emptying the table first leaves exactly the nine banks inserted below, so a lookup by name
    // or code has one possible answer.
    Rede("delete from banco");
    Rede("insert into banco (codigo,descricao,instrucao,emitirlocal,instrucaotop) values "
         "('237','Bradesco','Não receber após 30 dias','F',0),('033','Santander','','F',0),"
         "('341','Itau','','F',0),('356','Real','','F',0),('104','Caixa','','F',0),('275','Banco Real','','F',0),"
         "('399','HSBC','','F',0),('409','Unibanco','','F',0),('001','Banco do Brasil','','F',0)");
    // PADARIA is complete, with accents and a quote to be cleaned. SEMCEP has an empty cep and
    // PROTESTO has extra2 set to 's'; ParadasDaPreparacao relies on these two to stop the run.
    Rede("insert into cliente (fantasia,nome,numero,extra2,cpf,cgc,endereco,bairro,uf,cep,cidade) values "
         "('PADARIA','Padaria D''Ávila Ltda','12','','','12.345.678/0001-95','Rua das Acácias','Centro','SP',"
         "'01310-100','São Paulo'),('SEMCEP','Sem Cep','1','','123.456.789-09','','Rua A','B','SP','','C'),"
         "('PROTESTO','Em Protesto','1','s','123.456.789-09','','Rua A','B','SP','01000-000','C')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The working day: the window reads it again from the server's clock.
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  }
  // The window is deleted while the tables and the base fixture still exist. A window that has
  // already deleted itself leaves m_tela null, and the delete is skipped.
  void TearDown() override {
    if (m_tela) delete m_tela.data();
    m_generico.reset();
    TesteComImpressoraArquivo::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  void Tmp(const QString& sql) { Proceda->Tmp.Executar(sql); }
  QString V(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelRede); }
  QString T(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->Tmp); }
  // Inserts an account whose last number given is 41, so a laser run starts at 42, and whose batch
  // number is 0. A non-empty extra is put as it stands into the SET of an update, so it must be a
  // valid list of SQL assignments and overrides the defaults above it.
  void Conta(const char* nome, const char* banco, const char* extra = "") {
    Rede(QStringLiteral("insert into conta (clienteconta,nomebanco,agencia,numeroconta,carteira,convenio,nossonumero,"
                        "jurosmora,multa,nomecedente,tipoinscricao,cpfcnpj,especie,numerolote,codigocedente) values "
                        "('%1','%2','1234-5','7654321-0','09','1234','41',3,0,'Loja Modelo','J',"
                        "'11.222.333/0001-81','2',0,'1234567')")
             .arg(QString::fromLatin1(nome), QString::fromLatin1(banco)));
    if (*extra) Rede(QStringLiteral("update conta set %1 where clienteconta='%2'").arg(extra, nome));
  }
  // Inserts a work row and its receivable, tied by documento. The given numero goes to the work
  // row alone; the receivable starts with an empty numerodocumento, which shows later whether a
  // run wrote to it. The due date is counted in days from the server's current date, and dias may
  // be negative.
  void Linha(const char* documento, const char* conta, double valor, const char* numero = "",
             const char* cliente = "PADARIA", int dias = 30) {
    Tmp(QStringLiteral("insert into boleto (datadocumento,datavencimento,valorprevisto,documento,clienteconta,cliente,"
                       "numerodocumento,nf) values (curdate(),curdate() + interval %1 day,%2,'%3','%4','%5',"
                       "'%6','')")
            .arg(dias)
            .arg(valor)
            .arg(QString::fromLatin1(documento), QString::fromLatin1(conta), QString::fromLatin1(cliente),
                 QString::fromLatin1(numero)));
    Rede(QStringLiteral("insert into recpag (tipo,documento,valorprevisto,numerodocumento) values ('2','%1',%2,'')")
             .arg(QString::fromLatin1(documento))
             .arg(valor));
  }
  // CkLote is shown or hidden here, before the window appears, so a test decides for itself
  // whether the batch option is offered. m_tela follows the window opened last.
  TBoletoBancario* Abrir(bool lote = false) {
    m_tela = new TBoletoBancario;
    m_tela->CkLote->setVisible(lote);
    m_tela->show();
    return m_tela;
  }
  // A click, unlike setChecked, also emits clicked, so whatever the window does in answer to the
  // user runs too. It toggles: a second call on the same box would clear it.
  void Marcar(QCheckBox* c) {
    c->click();
  }
  // The name is made of the prefix and of today's day, month and two-digit year, with nothing from
  // the account. Two banks sharing a prefix therefore meet in the same file on the same day.
  QString Lote(const char* prefixo) {
    return Proceda->PastaPrograma() + QStringLiteral("/txt/") + QString::fromLatin1(prefixo) +
           QDate::currentDate().toString(QStringLiteral("ddMMyy")) + QStringLiteral(".rem");
  }

  std::unique_ptr<TGenericoDb> m_generico;
  // A QPointer because the window can delete itself when it closes; it then reads as null instead
  // of dangling.
  QPointer<TBoletoBancario> m_tela;
};

TEST_F(BoletoBancarioTela, DuasContasRecusadasEATelaSeFechaSozinha) {
  Conta("BRADESCO", "Bradesco");
  Conta("SANTANDER", "Santander");
  Linha("DOC-A", "BRADESCO", 10);
  Linha("DOC-B", "SANTANDER", 10);
  // Opening is enough to trigger the refusal, since the two rows name different accounts. The
  // local QPointer notices if the window goes away during the wait.
  QPointer<TBoletoBancario> t = Abrir();
  EXPECT_TRUE(Roteiro.Mostrou("existe mais de uma conta bancária na seleção de boletos"));
  EXPECT_TRUE(t->TimerSaida.isActive());
  EXPECT_EQ(t->TimerSaida.interval(), 500);
  // The exit timer needs events to be processed, so the loop pumps them until the window is gone.
  // Three seconds is ample for a 500 ms timer and keeps a failure from hanging the test; a window
  // that is hidden but not deleted also passes.
  QElapsedTimer relogio;
  relogio.start();
  while (t && relogio.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(!t || !t->isVisible());
}

// Opened from another window (the receivables), the boleto window is its
// own window over that one, modal, and the asker is active again after it.
TEST_F(BoletoBancarioTela, AbertaSobreAJanelaQuePediu) {
  Conta("BRADESCO", "BRADESCO");
  Linha("DOC-A", "BRADESCO", 100.00);
  QWidget quemPediu;
  quemPediu.show();
  // Nothing passes quemPediu to the entry function, so it has to be the active window for the
  // boleto window to find it as its parent.
  QApplication::setActiveWindow(&quemPediu);
  QWidget* dono = nullptr;
  bool janelaPropria = false;
  bool modal = false;
  // Queued before the call because EntradaBoletoBancario does not return while its modal window is
  // open. The lambda runs inside that window's event loop, notes what it needs and closes it,
  // which lets the call return; the locals captured by reference are still alive then.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<TBoletoBancario*>(w); b && b->isVisible()) {
        // Read now, before close, since the window may no longer exist once the entry function has
        // returned.
        dono = b->parentWidget();
        janelaPropria = b->isWindow();
        modal = b->isModal();
        b->close();
      }
  });
  EXPECT_TRUE(EntradaBoletoBancario({QStringLiteral("S")}));
  EXPECT_EQ(dono, &quemPediu);
  EXPECT_TRUE(janelaPropria);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(quemPediu.isVisible());
}

TEST_F(BoletoBancarioTela, LaserNumeraAsLinhasEmOrdemEPreveUmaPaginaPorLinha) {
  Conta("BRADESCO", "BRADESCO");
  // DOC-B is inserted before DOC-A on purpose: the numbers must follow the document order, not the
  // insertion order. DOC-C and DOC-D arrive already numbered and must keep what they have.
  Linha("DOC-B", "BRADESCO", 300.00);
  Linha("DOC-A", "BRADESCO", 100.00);
  Linha("DOC-C", "BRADESCO", 50.00, "000123");
  Linha("DOC-D", "BRADESCO", 20.00, "2");
  TBoletoBancario* t = Abrir();
  ASSERT_TRUE(t->BancoAtual());
  EXPECT_EQ(t->BancoAtual()->Codigo, "237");  // found ignoring case
  Marcar(t->CkBoletoLazer);
  EXPECT_THROW(t->MontaBoletoLazer(), EAbort);  // the preview ends the run
  // The account stood at 41 and two rows needed a number, so it ends at 43. The two rows already
  // numbered use up nothing.
  EXPECT_EQ(V("select nossonumero from conta where clienteconta='BRADESCO'"), "43");
  EXPECT_EQ(T("select group_concat(numerodocumento order by documento) from boleto"), "42,43,000123,2");
  // Just the receivables of the rows numbered in this run are written. DOC-C and DOC-D had their
  // numbers in the work table alone, so their receivables stay empty.
  EXPECT_EQ(V("select group_concat(numerodocumento order by documento) from recpag"), "42,43,,");
  const TRLTituloList& ts = t->RLBRemessa1.Titulos;
  ASSERT_EQ(ts.Count(), 4);
  // The titles follow the document order, and the number is brought to seven digits: 42 becomes
  // 0000042, and 000123 becomes 0000123.
  EXPECT_EQ(ts.Items(0)->NossoNumero, "0000042");
  EXPECT_EQ(ts.Items(2)->NossoNumero, "0000123");
  EXPECT_EQ(ts.Items(3)->Cedente.DigitoCodigoCedente, "3");
  const TRLBTitulo& b = *ts.Items(1);
  // The account's agencia is stored as 1234-5; the part before the hyphen is the code and the part
  // after it the digit.
  EXPECT_EQ(b.Cedente.ContaBancaria.CodigoAgencia, "1234");
  EXPECT_EQ(b.Cedente.ContaBancaria.DigitoAgencia, "5");
  EXPECT_EQ(b.Sacado.Nome, "Padaria DAvila Ltda");  // without accents nor quotes
  // PADARIA has an empty cpf and a filled cgc, which makes the payer a company.
  EXPECT_EQ(b.Sacado.TipoInscricao, tiPessoaJuridica);
  // This is DOC-B, worth 300,00, on an account with jurosmora 3. Three percent is 9,00 a month,
  // and over thirty days that is 0,30 a day.
  EXPECT_EQ(b.ValorMoraJuros, TMoedaBoleto(0.30));
  // The bank's own instruction comes first and keeps its accents, unlike the payer's name; the
  // daily interest line is added after it.
  EXPECT_EQ(b.Instrucoes, (QStringList{"Não receber após 30 dias", "Mora diária 0,30"}));
  // EAbort ended the run but not the preview, which stays open. The printing is then driven from
  // its own buttons, as a user would do.
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  PreImprimeNovo->ImprimirPreImpressao->click();
  ASSERT_TRUE(PreImprimeNovo->EscolherImpressora->isVisible());
  // Four titles must give four pages; the count is checked here on the panel and again below in
  // the printed file.
  EXPECT_EQ(PreImprimeNovo->EscolherImpressora->Todas->text(), QStringLiteral("Todas as 4 páginas"));
  PreImprimeNovo->EscolherImpressora->SigaImpressao->click();
  QProcess pdfinfo;
  // The external program pdfinfo counts the pages of the file the printer double wrote. It must be
  // installed: without it the output is empty and the expectation below fails.
  pdfinfo.start(QStringLiteral("pdfinfo"), {Pasta() + QStringLiteral("/laser.prn.pdf")});
  pdfinfo.waitForFinished(60000);
  EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages: +4\\n")));
}

TEST_F(BoletoBancarioTela, ParadasDaPreparacao) {
  // Each case describes the second row of a run: its number, account and client, and the message
  // that must stop it.
  struct Caso {
    const char *numero, *conta, *cliente, *mensagem;
    // The account's number after the stop. With 12-3 the first row brings its own number 7, so the
    // account stays at 41. In the other cases the first row takes 42 before the second one fails,
    // and that number stays spent.
    const char* nossoNumeroFinal;
  } casos[] = {
      {"12-3", "BRADESCO", "PADARIA", "verifique -> [DOC-A] !!!", "41"},
      {"", "SUMIDA", "PADARIA", "ANA, não é possível imprimir Boleto para a conta [SUMIDA] pois ela não foi "
                                "encontrada na Tabela de Conta Corrente !!!", "42"},
      {"", "BRADESCO", "SEMCEP", "Cliente SEMCEP está sem CEP impossível continuar", "42"},
      {"", "BRADESCO", "NINGUEM", "Revenda  está sem CPF ou CNPJ impossível continuar", "42"},
      {"", "BRADESCO", "PROTESTO", "ANA, não é possível imprimir Boleto para a conta [BRADESCO] pois o código da "
                                   "Carteira Protesto na Tabela de Conta Corrente está em Branco !!!", "42"},
  };
  // One account serves all the cases. SUMIDA is never created, NINGUEM has no client row, and the
  // protest carteira is left unset by Conta, which is what the last case complains about.
  Conta("BRADESCO", "Bradesco");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Tmp("delete from boleto");
    // A first row that gets its number; the second stops the run.
    Linha("DOC-0", "BRADESCO", 10.0, c.numero[0] ? "7" : "");
    Linha("DOC-A", c.conta, 10.0, c.numero, c.cliente);
    // Puts the account back to 41, because most cases advance it; without this the expected final
    // numbers would depend on the order of the cases.
    Rede("update conta set nossonumero='41'");
    QPointer<TBoletoBancario> t = Abrir();
    Marcar(t->CkBoletoLazer);
    // A stop in the preparation returns false, whereas a run that reaches the preview throws
    // EAbort.
    EXPECT_FALSE(t->MontaBoletoLazer());
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select nossonumero from conta where clienteconta='BRADESCO'"), c.nossoNumeroFinal);
    EXPECT_TRUE(!t || !t->isVisible());
    // The stopped window may be hidden without being deleted. It is removed here so that the next
    // case starts with a window of its own.
    if (t) delete t.data();
  }
}

TEST_F(BoletoBancarioTela, LoteDoDiaConfereComOLayoutDoBanco) {
  Conta("SANTANDER", "Santander", "carteira='101'");
  // The rows come already numbered, as a laser run would leave them, so the batch can be written
  // without one.
  Linha("DOC-1", "SANTANDER", 100.00, "42");
  Linha("DOC-2", "SANTANDER", 50.25, "43");
  TBoletoBancario* t = Abrir(true);
  Marcar(t->CkLote);
  // The handler is called directly, so the test does not depend on the state of the button.
  t->SigaBoletoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo de Lote Gerado com Sucesso na Pasta " + Lote("LT")))
      << Roteiro.Textos().toStdString();
  QFile f(Lote("LT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string arquivo = f.readAll().toStdString();
  // Conferir returns the departures from the layout, so an empty list means the file conforms.
  // faltas.front() is evaluated just when the expectation fails, which is why it never touches an
  // empty list.
  const auto faltas = conferencia_cnab400::Conferir(arquivo, "033");
  EXPECT_TRUE(faltas.empty()) << faltas.front();
  const auto ls = conferencia_cnab400::linhas(arquivo);
  // Four lines: the header, one line for each of the two titles and the trailer.
  ASSERT_EQ(ls.size(), 4u);
  // The trailer opens with record type 9, the count 000002 and the total in cents on thirteen
  // digits: 100,00 plus 50,25 is 150,25, written 0000000015025.
  EXPECT_EQ(conferencia_cnab400::campo(ls[3], 1, 20), "9000002" "0000000015025");
  EXPECT_EQ(conferencia_cnab400::campo(ls[1], 174, 179), "999999");
  // The document is right-aligned and filled with zeros up to ten places, so the five characters
  // of DOC-1 get five zeros in front.
  EXPECT_EQ(conferencia_cnab400::campo(ls[1], 111, 120), "00000DOC-1");
  // The account's batch number goes from 0 to 1 once the file is written.
  EXPECT_EQ(V("select numerolote from conta where clienteconta='SANTANDER'"), "1");

  // Itaú shares the day's file name: refused.
  Tmp("delete from boleto");
  Conta("ITAU", "Itau");
  Linha("DOC-3", "ITAU", 10, "44");
  t = Abrir(true);
  Marcar(t->CkLote);
  t->SigaBoletoClick();
  // The account and the bank are new, but the Santander file written above has the same prefix and
  // date, so the name is already taken and the second batch is not written.
  EXPECT_TRUE(Roteiro.Mostrou("Já foi gerado Lote com a data de hoje [ " + Lote("LT") +
                              " ] não é possível Gerar dois lotes por dia !!!"));
  // Banks without a batch.
  for (const char* banco : {"Caixa", "Banco Real", "HSBC", "Unibanco"}) {
    Tmp("delete from boleto");
    // The ITAU account is pointed at another bank instead of creating one account per bank. Banco
    // Real is a bank row apart from Real, whose batch name appears in
    // LoteQueNaoSeGravaNaoGastaONumero.
    Rede("update conta set nomebanco='" + QString::fromLatin1(banco) + "' where clienteconta='ITAU'");
    Linha("DOC-9", "ITAU", 10, "44");
    t = Abrir(true);
    Marcar(t->CkLote);
    t->SigaBoletoClick();
    EXPECT_TRUE(Roteiro.Mostrou("Esta versão não contempla Arquivo de Lote do Banco [ ")) << banco;
    // The opening of the message is the same for the four banks, so the end of the latest message
    // is what ties the refusal to the bank of this pass.
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.endsWith(QString::fromLatin1(banco) + " ] !!!")) << banco;
  }
}

TEST_F(BoletoBancarioTela, LotesDosBancosDoBrasilRuralBradescoEItau) {
  // A file left by another test on the same day would make the screen refuse the batch. With the
  // folder gone as well, the run has to create it again.
  QDir(Proceda->PastaPrograma() + QStringLiteral("/txt")).removeRecursively();
  Rede("insert into banco (codigo,descricao,instrucao,emitirlocal,instrucaotop) values ('453','Rural','','F',0)");
  struct Caso {
    const char* conta;
    const char* banco;
    // SQL assignments that replace the account's defaults where the bank's layout asks for
    // something else.
    const char* extra;
    const char* prefixo;
    const char* layout;  // the checker's bank; "240": FEBRABAN's CNAB 240
    // In the 400-position files, four lines are header, two titles and trailer. In the CNAB 240
    // file, each title takes two segments and the file and the batch have a header and a trailer
    // each: 2 + 4 + 2 makes 8.
    size_t linhas;
  } casos[] = {
      {"BB", "Banco do Brasil", "codigocedente='123456700170190000',convenio='1234567',carteira='17'", "CBB", "240", 8},
      {"RURAL", "Rural", "carteira='0912345',empresaavalista='11222333000181',diasprotesto='5'", "LOTE", "453", 4},
      {"BRADESCO", "Bradesco", "", "CB", "237", 4},
      {"ITAU", "Itau", "carteira='175',numeroconta='54321-0'", "LT", "341", 4},  // five places
  };
  // Keeps counting across the banks, from DOC-11 to DOC-18, because the receivables are not
  // cleared between passes and a repeated document would be ambiguous.
  int documento = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.prefixo);
    Tmp("delete from boleto");
    Conta(c.conta, c.banco, c.extra);
    // The byte array behind constData is a temporary that lives until the end of this statement,
    // long enough for Linha, which builds its own strings from it.
    Linha(QStringLiteral("DOC-%1").arg(++documento).toLatin1().constData(), c.conta, 100.00, "42");
    Linha(QStringLiteral("DOC-%1").arg(++documento).toLatin1().constData(), c.conta, 50.25, "43");
    TBoletoBancario* t = Abrir(true);
    Marcar(t->CkLote);
    t->SigaBoletoClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo de Lote Gerado com Sucesso na Pasta " + Lote(c.prefixo)))
        << Roteiro.Textos().toStdString();
    QFile f(Lote(c.prefixo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string arquivo = f.readAll().toStdString();
    // The 240 file has its own checker, which needs no bank code; the others are checked against
    // the layout of the bank named in the case. The line splitter below serves both kinds.
    const auto faltas = std::string(c.layout) == "240" ? conferencia_cnab240::Conferir(arquivo)
                                                       : conferencia_cnab400::Conferir(arquivo, c.layout);
    EXPECT_TRUE(faltas.empty()) << faltas.front();
    EXPECT_EQ(conferencia_cnab400::linhas(arquivo).size(), c.linhas);
  }
}

TEST_F(BoletoBancarioTela, LoteQueNaoSeGravaNaoGastaONumero) {
  Conta("REAL", "Real");
  Linha("DOC-1", "REAL", 100.00, "42");
  // "txt" is a file: the batch file cannot be written.
  QDir(Proceda->PastaPrograma() + QStringLiteral("/txt")).removeRecursively();
  // Opening for writing creates an empty plain file called txt. The folder had to be removed
  // first, since a file cannot take the name of an existing folder.
  QFile txt(Proceda->PastaPrograma() + QStringLiteral("/txt"));
  ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
  txt.close();
  TBoletoBancario* t = Abrir(true);
  Marcar(t->CkLote);
  t->SigaBoletoClick();
  EXPECT_TRUE(Roteiro.Mostrou("Não foi possível gravar o arquivo remessa")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Lote("BcoReal")));
  // The number is not advanced when the file fails, so the next successful batch gets the number
  // this one would have had.
  EXPECT_EQ(V("select numerolote from conta where clienteconta='REAL'"), "0");
}

TEST_F(BoletoBancarioTela, CoresDaListaEOpcoesExclusivas) {
  Conta("BRADESCO", "Bradesco");
  // Due yesterday, today and tomorrow: overdue is red, due today black and still to come dark
  // green. The middle row fixes the limit, as a title is not overdue on its own due date.
  Linha("DOC-1", "BRADESCO", 1, "", "PADARIA", -1);
  Linha("DOC-2", "BRADESCO", 1, "", "PADARIA", 0);
  Linha("DOC-3", "BRADESCO", 1, "", "PADARIA", 1);
  TBoletoBancario* t = Abrir(true);
  EXPECT_EQ(t->DbgRecPag->item(0, 0)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(t->DbgRecPag->item(1, 0)->foreground().color(), QColor(Qt::black));
  EXPECT_EQ(t->DbgRecPag->item(2, 0)->foreground().color(), QColor(Qt::darkGreen));
  Marcar(t->CkBoletoLazer);
  // Choosing the batch must clear the laser option, and further down choosing laser must clear the
  // pre-printed one and hide its list of banks.
  Marcar(t->CkLote);
  EXPECT_FALSE(t->CkBoletoLazer->isChecked());
  Marcar(t->CkBoletoMatricial);
  EXPECT_TRUE(t->CbBancoMatricial->isVisible());
  Marcar(t->CkBoletoLazer);
  EXPECT_FALSE(t->CkBoletoMatricial->isChecked());
  EXPECT_FALSE(t->CbBancoMatricial->isVisible());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(t, &esc);
  // No event loop runs here, so a deletion the window asked for on closing would stay pending.
  // Flushing the deferred deletes carries it out, and m_tela turning null proves that Escape
  // destroyed the window and did not merely hide it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(m_tela);
}

// Receivables numbered by a laser run, the day's batch written through the
// screen, and the bank's return of that batch read by the settlement:
// liquidations (one with interest and a tariff), an unknown number, another
// value, a title settled before and a refusal. A second reading settles and
// posts nothing.
TEST_F(BoletoBancarioTela, LoteVoltaPeloRetornoDoBancoEBaixaOsTitulos) {
  m_generico->CriaContador();
  Rede("insert into banco (codigo,descricao,instrucao,emitirlocal,instrucaotop) values ('453','Rural','','F',0)");
  struct Caso {
    const char *conta, *banco, *extra, *prefixo, *codigo;
    // Tells the settlement which bank's rules to read the return with; codigo, next to it, picks
    // the columns of the batch and the layout of the return.
    RegrasRetorno::Banco leitor;
    // The carteira as the return file carries it, which is not always the account's: for Itaú the
    // account has 175 and the return I.
    const char* carteiraRetorno;
  } casos[] = {
      {"BB", "Banco do Brasil", "codigocedente='123456700170190000',convenio='1234567',carteira='17'", "CBB", "001",
       RegrasRetorno::Banco::Brasil, "17"},
      {"BRADESCO", "Bradesco", "", "CB", "237", RegrasRetorno::Banco::Bradesco, "09"},
      {"ITAU", "Itau", "carteira='175',numeroconta='54321-0'", "LT", "341", RegrasRetorno::Banco::Itau, "I"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    QDir(Proceda->PastaPrograma() + QStringLiteral("/txt")).removeRecursively();
    Tmp("delete from boleto");
    // The receivables are cleared for each bank, so the counts and the grouped results below speak
    // of this bank alone.
    Rede("delete from recpag");
    Conta(c.conta, c.banco, c.extra);
    // The five values must differ: the value in cents is the key by which each title is found
    // again in the batch file.
    const double valores[] = {100.00, 50.25, 80.00, 40.00, 60.00};
    for (int i = 0; i < 5; ++i) Linha(QStringLiteral("DOC-%1").arg(i).toLatin1().constData(), c.conta, valores[i]);
    // The receivables are paid into the account.
    Rede(QStringLiteral("update recpag set clienteconta='%1',empresa='LOJA'").arg(QString::fromLatin1(c.conta)));
    // The first window numbers the rows. They get 42 to 46 in document order, and the numbers are
    // written to both the work rows and the receivables.
    Marcar(Abrir()->CkBoletoLazer);
    EXPECT_THROW(m_tela->MontaBoletoLazer(), EAbort);
    // The preview window outlives the run, so it is hidden before the batch window opens.
    if (PreImprimeNovo) PreImprimeNovo->hide();
    delete m_tela.data();
    // A second window is opened on the same rows, which now carry their numbers; the batch is
    // written from what the laser run left.
    Marcar(Abrir(true)->CkLote);
    m_tela->SigaBoletoClick();
    QFile f(Lote(c.prefixo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
    // The nosso número and value of each title, as the file carries them.
    std::map<std::int64_t, std::string> numeroDoValor;
    for (const std::string& l : conferencia_cnab400::linhas(f.readAll().toStdString())) {
      // Positions are counted from 1 and include both ends, as in the bank's manuals.
      const auto campo = [&](int de, int ate) { return conferencia_cnab400::campo(l, de, ate); };
      // The CNAB 240 file spreads a title over segments, and P is the one with both the number and
      // the value; in the other two layouts the record of type 1 has both. stoll drops the leading
      // zeros of the value, so 100,00 is found under the key 10000.
      if (std::string(c.codigo) == "001" && campo(14, 14) == "P")
        numeroDoValor[std::stoll(campo(86, 100))] = campo(45, 54);
      else if (std::string(c.codigo) == "237" && campo(1, 1) == "1")
        numeroDoValor[std::stoll(campo(127, 139))] = campo(71, 81);
      else if (std::string(c.codigo) == "341" && campo(1, 1) == "1")
        numeroDoValor[std::stoll(campo(127, 139))] = campo(63, 70);
    }
    // Five keys mean that each title was found with its own value; a missing title or a misread
    // value field would leave fewer.
    ASSERT_EQ(numeroDoValor.size(), 5u);
    // The number without its leading zeros, the form in which the report and the query below show
    // it.
    const auto chave = [&](std::int64_t centavos) {
      return QString::number(std::stoll(numeroDoValor.at(centavos)));
    };
    // The laser run gave the receivable the number the file carries.
    EXPECT_EQ(chave(10000), V("select numerodocumento+0 from recpag where documento='DOC-0'"));
    // The fourth title was settled at the counter before the return came.
    Rede("update recpag set tipo='4',valorreal=valorprevisto where documento='DOC-3'");
    // Finds a title by its value in the batch and gives it an outcome and an amount paid, which
    // may differ from that value. A value not in the batch, such as 0, yields the number 999999,
    // which no receivable has.
    const auto titulo = [&](std::int64_t centavos, const char* ocorrencia, std::int64_t pago) {
      retorno_cnab::Titulo240 t;
      t.NossoNumero = numeroDoValor.count(centavos) ? numeroDoValor.at(centavos) : "999999";
      t.Ocorrencia = ocorrencia;
      t.DataOcorrencia = "050127";
      t.DataCredito = "060127";
      t.Carteira = c.carteiraRetorno;
      t.Centavos = pago;
      return t;
    };
    // In order: DOC-0 and DOC-1 paid in full, the unknown number, DOC-2 paid one cent short, DOC-3
    // already settled and DOC-4 refused with 03. The first two are the ones to be settled.
    std::vector<retorno_cnab::Titulo240> retorno{titulo(10000, "06", 10000), titulo(5025, "06", 5025),
                                                 titulo(0, "06", 1000), titulo(8000, "06", 7999),
                                                 titulo(4000, "06", 4000), titulo(6000, "03", 6000)};
    retorno[0].Juros = 310;
    retorno[0].Tarifa = 250;
    QStringList linhas;
    const retorno_cnab::Arquivo arquivo{c.codigo, "LOJA MODELO", "060127", 9};
    if (std::string(c.codigo) == "001") {
      for (const auto& l : retorno_cnab::Retorno240(arquivo, retorno)) linhas << QString::fromStdString(l);
    } else {
      // The writer of the 400-position return takes plain Titulo records, so the list is converted
      // element by element.
      const std::vector<retorno_cnab::Titulo> titulos(retorno.begin(), retorno.end());
      for (const auto& l : retorno_cnab::Retorno(arquivo, titulos)) linhas << QString::fromStdString(l);
    }
    TBaixaRetornoDados::TPedido pedido;
    pedido.Banco = c.leitor;
    pedido.Linhas = linhas;
    pedido.NomeArquivo = QStringLiteral("retorno.ret");
    pedido.Conta = QString::fromLatin1(c.conta);
    // Cost centres and accounts for the rows the settlement adds by itself: the bank's tariff and
    // the interest received.
    pedido.TarifaCentro = QStringLiteral("BANCO");
    pedido.TarifaPlano = QStringLiteral("TARIFAS");
    pedido.JurosCentro = QStringLiteral("RECEITAS");
    pedido.JurosPlano = QStringLiteral("JUROS");
    pedido.Usuario = QStringLiteral("ANA");
    // Fixed to the credit date written in the return, so the result does not depend on the day the
    // test runs.
    pedido.Hoje = QDate(2027, 1, 6);
    pedido.Agora = QDateTime(pedido.Hoje, QTime(9, 0));
    const int antes = V("select count(*) from recpag").toInt();
    const auto r = TBaixaRetornoDados(Proceda->VarnelRede).Baixar(pedido);
    EXPECT_EQ(r.Baixados, 2);
    // Multiplying by 1e0 turns the decimal into a floating number, which prints 100 and not
    // 100.00. ifnull gives the open titles a 0, because concat_ws skips a null and the group would
    // lose a field.
    EXPECT_EQ(V("select group_concat(concat_ws(':',documento,tipo,ifnull(valorreal,0)*1e0) order by documento) "
                "from recpag where documento like 'DOC-%'")
                  .toStdString(),
              "DOC-0:4:100,DOC-1:4:50.25,DOC-2:2:0,DOC-3:4:40,DOC-4:2:0");
    EXPECT_EQ(V("select conciliado from recpag where documento='DOC-0'"), "SIM");
    // Banco do Brasil's return also posts the bank's tariff.
    const bool brasil = c.leitor == RegrasRetorno::Banco::Brasil;
    // DOC-0 stays at 100, and its interest of 3,10 goes to a row of type 4 of its own. The tariff
    // of 2,50 makes a row of type 3 for Banco do Brasil alone. The added rows have documents
    // starting with DC.
    EXPECT_EQ(V("select group_concat(concat_ws(':',tipo,valorreal*1e0,clienteconta,documento like 'DC%') order by "
                "tipo) from recpag where documento not like 'DOC-%'"),
              (brasil ? QStringLiteral("3:2.5:%1:1,").arg(c.conta) : QString()) +
                  QStringLiteral("4:3.1:%1:1").arg(c.conta));
    const QString texto = r.Relatorio.join('\n');
    // One fragment for each of five outcomes: two titles found, an unknown number, a value that
    // differs and a title settled earlier.
    for (const QString& esperado : {QStringLiteral(" Localizado ") + chave(10000), QStringLiteral(" Localizado ") + chave(5025),
                                    QStringLiteral(" Nao encontrado 999999"), QStringLiteral(" Valor Previsto 79,99<>80,00"),
                                    QStringLiteral(" ja baixado ") + chave(4000)})
      EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    const int depois = V("select count(*) from recpag").toInt();
    EXPECT_EQ(depois, antes + (brasil ? 2 : 1));
    // The same request again. What the first reading settled must now be recognised as settled, so
    // the interest and the tariff are not posted twice.
    const auto segunda = TBaixaRetornoDados(Proceda->VarnelRede).Baixar(pedido);
    EXPECT_EQ(segunda.Baixados, 0);
    EXPECT_EQ(V("select count(*) from recpag").toInt(), depois);
    // contains on a string list matches a whole line, so this is stricter than the search in the
    // joined text above.
    EXPECT_TRUE(segunda.Relatorio.contains(QStringLiteral(" ja baixado ") + chave(10000)));
    // Removes the batch window before the next bank opens its own.
    delete m_tela.data();
  }
}

}  // namespace
