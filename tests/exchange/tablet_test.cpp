// The field-sales tablets end to end: the tablet emulator leaves its request
// files in the tablets' folder of a loopback FTP server, the tablet window
// polls it and answers, and the emulator fetches the answers, read back by
// an independent reader.
#include <QApplication>
#include <QDir>
#include <QThread>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>
#include <QProcess>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "exchange/dados/tablet_dados.h"
#include "exchange/telas/frm_tablet.h"
#include "platform/dispositivos_restaurante.h"
#include "platform/tablet_emulado.h"
#include "platform/transferencia.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"
#include "support/leitor_tablet.h"
#include "support/sem_internet.h"
#include "support/servidor_ftp.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// Plays both ends of the tablets' file exchange: a test leaves request files through the emulator,
// runs a poll by calling AnalisaPocket itself, fetches the answer over the emulator's own
// connection and then checks the tables. SetUp fills the session's values and the settings before
// it calls Servidor, because the server, the window and the emulator are built from them. A test
// may call Servidor again to change the server's permissions; the folder and the database stay as
// they were, so counts go on from the earlier steps. The later tests turn to the window's timers,
// its creation and the keyboard focus, and the last runs the command-line tablet without this
// fixture.
class Tablet : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    // Pointers to members let one loop run the creators, which share a signature and take a null
    // argument here.
    for (auto cria : {&TGenericoDb::CriaCliente, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaOsDet, &TGenericoDb::CriaAtendCli, &TGenericoDb::CriaIcAtividade,
                      &TGenericoDb::CriaAndamAT, &TGenericoDb::CriaContador, &TGenericoDb::CriaCliPot,
                      &TGenericoDb::CriaIndica, &TGenericoDb::CriaCiente, &TGenericoDb::CriaAtividad})
      (db.*cria)(nullptr);
    // Emptied so that the counts and the "nothing found" answers below start from zero. The
    // counter table is created above but not emptied, so the tests check a document number's
    // prefix, such as "VN-", and not its digits.
    for (const char* t : {"cliente", "estoque", "vendedor", "venda", "vendadet", "os", "osdet", "atendcli", "clipot",
                          "indica", "ciente", "atividad"})
      Rede(QStringLiteral("delete from ") + QLatin1String(t));
    // The messages expected below begin with this user name, as in "ANA, ...", and LOJA01 is the
    // company expected on a customer whose request names none.
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->EmpresaPadrao.Text = "LOJA01";
    Proceda->DataDisplay.Text = "14/12/2026";
    Proceda->DataHoraDisplay.Text = "14/12/2026 10:00:00";
    Configuracao().Empresa.PastaUsoTablet = "tablet";
    // The folder must exist before Servidor runs: it is the /tablet that the emulator is given,
    // seen from the server's root.
    QDir().mkpath(Pasta() + "/ftp/tablet");
    Servidor("elradfmw");
  }
  void TearDown() override {
    // The window and the emulator go before the server they talk to. QPointer turns null if the
    // window has already been destroyed, and deleting null does nothing, so this also holds when
    // Servidor stopped before making one.
    delete m_janela.data();
    m_tablet.reset();
    m_ftp.reset();
    // The settings object outlives the test, so the folder is taken out again for whoever runs
    // next.
    Configuracao().Empresa.PastaUsoTablet.clear();
    TesteComBanco::TearDown();
  }
  // The server (again) with these permissions, a new window and a new tablet.
  void Servidor(const QString& permissoes) {
    delete m_janela.data();
    // Reset first, since assigning straight from make_unique would start the new server while the
    // old one was still running on the same folder.
    m_ftp.reset();
    m_ftp = std::make_unique<ServidorFtpTeste>(Pasta() + "/ftp", "tablet", "segredo", permissoes);
    // A fatal assertion leaves just this function, which has to return void for that; the test
    // that called it goes on.
    ASSERT_FALSE(m_ftp->Endereco().isEmpty());
    // The address is asked of the server just started, and has to be in place before the window
    // below is created.
    Proceda->ServidorTablet = m_ftp->Endereco();
    Proceda->UsuarioTablet = "tablet";
    Proceda->SenhaTablet = "segredo";
    m_janela = new TFrmTablet;
    ASSERT_TRUE(m_janela->FormCreate());
    // The emulator gets its own FTP connection, apart from the window's, so what it lists and
    // fetches is what the server really holds.
    m_tablet = std::make_unique<TTabletEmulado>(std::make_unique<TTransferenciaFtp>(), "/tablet");
    ASSERT_TRUE(m_tablet->Conectar(m_ftp->Endereco(), "tablet", "segredo"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The answer read back, after at most `polls` polls.
  ArquivoTabletLido Resposta(const QString& nome, int polls = 2) {
    // Polls before it looks, so a call with polls = 1 says that the answer is there after at most
    // one more poll. One poll can answer several requests, which is why tests that leave a batch
    // give 2 for the first answer and 1 for the following ones. Without an answer the failure is
    // recorded and an empty result returned: use Linhas.value(0), or assert the size before
    // indexing.
    for (int i = 0; i < polls; ++i) {
      m_janela->AnalisaPocket();
      if (const auto bytes = m_tablet->Buscar(nome)) return LerArquivoTablet(*bytes);
    }
    ADD_FAILURE() << "no answer " << nome.toStdString();
    return {};
  }
  // Asks the server for a fresh listing. A request that has gone from it was consumed; one still
  // there is waiting or could not be deleted.
  bool NoServidor(const QString& nome) { return m_tablet->Arquivos().contains(nome); }

  std::unique_ptr<ServidorFtpTeste> m_ftp;
  std::unique_ptr<TTabletEmulado> m_tablet;
  QPointer<TFrmTablet> m_janela;
};

TEST_F(Tablet, CargaDeClientesEmLinhasDeLarguraFixa) {
  // Three customers for three cases: a complete one, a name of two letters that must be skipped,
  // and a name with an apostrophe and an ampersand.
  Rede("insert into cliente (fantasia,foneresidencial,fonecomercial,email,limitecredito) values "
       "('JOSE DA SILVA','3333-4444','9999-8888','jose@x.com',1500),('AB','1','','',0),"
       "('D''AVILA & CIA','','','',0)");
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcc", "7"));
  const ArquivoTabletLido r = Resposta("tbrcc7.txt");
  EXPECT_TRUE(r.TodasComCrLf);
  ASSERT_EQ(r.Linhas.size(), 2);  // the 2-letter name left out
  // The apostrophe is dropped and the ampersand becomes a space, so "D'AVILA & CIA" ends with
  // three spaces between its words. The row is expected first although it was inserted last.
  EXPECT_EQ(CampoTabletLido(r.Linhas[0], 1, 60), QString("DAVILA   CIA").leftJustified(60));
  const QString& jose = r.Linhas[1];
  EXPECT_EQ(CampoTabletLido(jose, 1, 60), QString("JOSE DA SILVA").leftJustified(60));
  // Columns count from 1 and include both ends: 61 to 85 is 25 characters. The two telephones with
  // their comma take 19 of them and the rest is blank.
  EXPECT_EQ(CampoTabletLido(jose, 61, 85), QString("3333-4444,9999-8888").leftJustified(25));
  EXPECT_EQ(CampoTabletLido(jose, 86, 125), QString("jose@x.com").leftJustified(40));
  // The limit of 1500 is written with a dot for thousands and a decimal comma, left-aligned in its
  // 10 columns.
  EXPECT_EQ(CampoTabletLido(jose, 126, 135), QString("1.500,00").leftJustified(10));
  EXPECT_FALSE(NoServidor("tbpcc7.txt"));
  EXPECT_TRUE(m_janela->MeStatus->toPlainText().contains("  CaixaCargaCliente [7]"));
  // The window as the shop sees it (VARNEL_CAPTURAS: the folder of the pictures).
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS")) {
    m_janela->show();
    m_janela->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/tablet.png");
  }
}

TEST_F(Tablet, CargasDeProdutosFuncionariosTabelasEConfiguracao) {
  // P1 alone may be sent. Each of the others fails one condition: P2 is inactive, P3 has no price,
  // P4 belongs to another company.
  Rede("insert into estoque (codigo,empresa,codigofornecedor,descricao,unidade,saldo,precovenda,ativo) values "
       "('P1','LOJA01','','PARAFUSO','UNID',12,1234.5,'S'),('P2','LOJA01','','INATIVO','UN',1,5,'N'),"
       "('P3','LOJA01','','SEM PRECO','UN',1,0,'S'),('P4','LOJA02','','OUTRA LOJA','UN',1,3,'S')");
  ASSERT_TRUE(m_tablet->PedirProdutos("4", "LOJA01"));
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcf", "3"));
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcg", "2"));
  ASSERT_TRUE(m_tablet->PedirCarga("tbpca", "1"));
  const ArquivoTabletLido p = Resposta("tbrcp4.txt");
  ASSERT_EQ(p.Linhas.size(), 1);
  EXPECT_EQ(CampoTabletLido(p.Linhas[0], 1, 22), QString("P1").leftJustified(22));
  // The unit has three columns, so "UNID" is cut to "UNI".
  EXPECT_EQ(CampoTabletLido(p.Linhas[0], 114, 116), "UNI");
  // Unlike the customers' limit, this price is right-aligned with a decimal point and no thousands
  // mark: 1234.5 fills 9 columns as two blanks and "1234.50".
  EXPECT_EQ(CampoTabletLido(p.Linhas[0], 123, 131), "  1234.50");
  EXPECT_FALSE(NoServidor("tbpcp4.txt"));

  // No employee with a tablet password: the error under the name written.
  const ArquivoTabletLido f = Resposta("tbecf3.txt", 1);
  EXPECT_EQ(TagTabletLida(f.Linhas.value(0), "erro"),
            "nao foi encontrado funcionários cadastrados com senha de acesso ao tablet definida, verifique !!!");
  const ArquivoTabletLido c = Resposta("tbrcg2.txt", 1);
  ASSERT_EQ(c.Linhas.size(), 9);
  // The tag's name is cut out of the line itself and must close it again: for "<abc>nao</abc>" the
  // first '>' is at 4, mid(1, 3) gives "abc", and the line must end in ">nao</abc>". The nine
  // options can so be checked without listing their names.
  for (const QString& l : c.Linhas) EXPECT_TRUE(l.endsWith(">nao</" + l.mid(1, l.indexOf('>') - 1) + ">")) << l.toStdString();
  EXPECT_EQ(TagTabletLida(Resposta("tbrca1.txt", 1).Linhas.value(0), "erro"), "[tabela de atividade vazia]");
  Rede("insert into ciente (descricao) values ('RADIO'),('JORNAL')");
  Rede("insert into indica (indicacao) values ('D''AVILA')");
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcm", "1"));
  ASSERT_TRUE(m_tablet->PedirCarga("tbpci", "1"));
  const ArquivoTabletLido midia = Resposta("tbrcm1.txt", 1);
  // Inserted as RADIO, JORNAL and expected the other way round: the answer is in alphabetical
  // order.
  EXPECT_EQ(midia.Linhas, (QStringList{"<midia>JORNAL</midia>", "<midia>RADIO</midia>"}));
  // In a tagged answer the apostrophe survives, whereas the fixed-width customer line drops it.
  EXPECT_EQ(TagTabletLida(Resposta("tbrci1.txt", 1).Linhas.value(0), "nome"), "D'AVILA");

  // Another company that has no product: the error answer.
  ASSERT_TRUE(m_tablet->PedirProdutos("5", "LOJA09"));
  EXPECT_EQ(TagTabletLida(Resposta("tbrcp5.txt", 1).Linhas.value(0), "erro"),
            "não foi encontrado dados para a empresa [LOJA09] verifique !!!");
}

TEST_F(Tablet, VendaUmaVezMesmoSemOServidorApagar) {
  // The products carry no commission of their own, so the seller's 3.33 % applies to the whole
  // sale.
  Rede("insert into estoque (codigo,empresa,descricao,unidade,precovenda,ativo,comissaoproduto) values "
       "('P1','LOJA01','PARAFUSO','UN',10.5,'S',0),('P2','LOJA01','PORCA','UN',4,'S',0)");
  Rede("insert into vendedor (nome,percentual) values ('CARLOS',3.33)");
  // Quantities come as typed on the tablet, with a decimal comma. The total expected is 2 x 10,50
  // + 1,5 x 4,00 = 27,00, and the customer's apostrophe has to get through the SQL unharmed.
  const QList<TTabletEmulado::Item> itens = {{"P1", "2", "D'AVILA", "CARLOS", "LOJA01", "TABLET"},
                                             {"P2", "1,5", "D'AVILA", "CARLOS", "LOJA01", "TABLET"}};
  ASSERT_TRUE(m_tablet->Documento("tbpgv", "9", itens));
  const ArquivoTabletLido r = Resposta("tbrgv9.txt");
  ASSERT_EQ(r.Linhas.size(), 1);
  const QString numero = r.Linhas[0];
  EXPECT_TRUE(numero.startsWith("VN-")) << numero.toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(V("select concat(numero,'|',tipo,'|',cast(total as double),'|',cast(vlcomissao as double),'|',cliente,"
              "'|',vendedor) from venda"),
            numero + "|1|27|0.899|D'AVILA|CARLOS");  // 3.33 % of 27,00 = 0,8991
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + numero + "' and tipo='1'"), "2");
  // The sale also leaves one service record, whose text ends with the document's number and a
  // closing parenthesis.
  EXPECT_EQ(V("select count(*) from atendcli where problema like '%" + numero + ")'"), "1");
  EXPECT_FALSE(NoServidor("tbpgv9.txt"));

  // A write that fails leaves nothing and answers nothing: the request waits,
  // and the poll that ended early leaves the watchdog on.
  Rede("rename table vendadet to vendadetguardada");
  ASSERT_TRUE(m_tablet->Documento("tbpgv", "11", itens));
  m_janela->AnalisaPocket();
  EXPECT_TRUE(NoServidor("tbpgv11.txt"));
  EXPECT_FALSE(m_tablet->Buscar("tbrgv11.txt"));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_TRUE(m_janela->ReativaTimer->isActive());
  Rede("rename table vendadetguardada to vendadet");
  // The same waiting request is answered by a single poll once the table is back; the tablet does
  // not send it again.
  EXPECT_TRUE(Resposta("tbrgv11.txt", 1).Linhas.value(0).startsWith("VN-"));
  EXPECT_EQ(V("select count(*) from venda"), "2");

  // A server that refuses every DELE: the request stays, the sale is made once.
  Servidor("elrafmw");
  ASSERT_TRUE(m_tablet->Documento("tbpgv", "10", itens));
  // The request stays in view of three polls, so a sale made at each would bring the count to 5;
  // it must stop at 3, and the service records with it.
  for (int i = 0; i < 3; ++i) m_janela->AnalisaPocket();
  EXPECT_TRUE(NoServidor("tbpgv10.txt"));
  EXPECT_EQ(V("select count(*) from venda"), "3");
  EXPECT_EQ(V("select count(*) from atendcli"), "3");
  // Fetched directly, because Resposta would run another poll first. The answer must still carry
  // the number of the one sale made for this request.
  const auto resposta = m_tablet->Buscar("tbrgv10.txt");
  ASSERT_TRUE(resposta);
  EXPECT_EQ(LerArquivoTablet(*resposta).Linhas.value(0),
            V("select max(numero) from venda"));
}

TEST_F(Tablet, OrcamentoESaidaInterna) {
  // Product and seller have different commissions, 10 and 5 %, so the amount tells which was used:
  // 3 x 10,00 = 30,00 gives 3,00 by the product and would give 1,50 by the seller.
  Rede("insert into estoque (codigo,empresa,codigofornecedor,descricao,unidade,precovenda,ativo,comissaoproduto) "
       "values ('P1','LOJA01','REF1','PARAFUSO','UN',10,'S',10)");
  Rede("insert into vendedor (nome,percentual) values ('CARLOS',5)");
  // The quotation names the product by its supplier's reference, the internal exit by its own
  // code; both must find the same product.
  ASSERT_TRUE(m_tablet->Documento("cxpgo", "3", {{"REF1", "3", "ZE", "CARLOS", "LOJA01", "OP"}}));
  ASSERT_TRUE(m_tablet->Documento("tbpgs", "4", {{"P1", "1", "ZE", "CARLOS", "LOJA01", "OP"}}));
  // The answer keeps the first two letters of the request's name: cxpgo3 is answered in cxrgo3, as
  // tbpgs4 is in tbrgs4.
  const QString orcamento = Resposta("cxrgo3.txt").Linhas.value(0);
  EXPECT_TRUE(orcamento.startsWith("OR-"));
  // The product pays its own commission: the item carries it and the seller,
  // the header none.
  EXPECT_EQ(V("select concat(tipo,'|',cast(total as double),'|',cast(comissao as double)) from os"), "3|30|0");
  EXPECT_EQ(V("select concat(tipo,'|',vendedor,'|',cast(vlcomissao as double),'|',codigofornecedor) from osdet"),
            "3|CARLOS|3|REF1");
  EXPECT_TRUE(m_tablet->Buscar("cxtgo3.txt"));  // the progress marker under the name written
  const QString saida = Resposta("tbrgs4.txt").Linhas.value(0);
  EXPECT_TRUE(saida.startsWith("SI-"));
  EXPECT_EQ(V("select tipo from venda where numero='" + saida + "'"), "5");
  // A header's total brought back to the sum of its items.
  Rede("update venda set total=0");
  RepetirEscrita([&](EscritaRede& e) { TTabletDados::SomaProdutos(e, saida); });
  EXPECT_EQ(V("select cast(total as double) from venda where numero='" + saida + "'"), "10");
}

TEST_F(Tablet, ClientesPotenciaisEConsultaDeSaldo) {
  // This customer holds the CNPJ that the first request brings, so MARIA must be refused although
  // her name is new.
  Rede("insert into cliente (fantasia,cgc) values ('JA EXISTE','11.222.333/0001-81')");
  Rede("insert into estoque (codigo,empresa,codigofornecedor,descricao,unidade,saldo,precovenda,ativo) values "
       "('P1','LOJA01','REF1','PARAFUSO','UN',7,1234.5,'S')");
  ASSERT_TRUE(m_tablet->IncluirCadastro("tbpincl", "1", {{"nome", "MARIA"}, {"cnpj", "11.222.333/0001-81"}}));
  // The fields do not land in columns of the same name: "nome" goes to fantasia, "razaosocial" to
  // nome and "midia" to ciente, as the select further down shows.
  ASSERT_TRUE(m_tablet->IncluirCadastro("tbpincl", "2", {{"nome", "D'AVILA"}, {"razaosocial", "D'AVILA LTDA"},
                                                          {"email", "d@x.com"}, {"midia", "RADIO"}}));
  ASSERT_TRUE(m_tablet->IncluirCadastro("tbpincp", "3", {{"nome", "PEDRO"}, {"email", "p@x"}, {"telefone", "1"}}));
  ASSERT_TRUE(m_tablet->ConsultarSaldo("4", "LOJA01", "REF1"));
  ASSERT_TRUE(m_tablet->ConsultarSaldo("5", "LOJA01", "NADA"));
  // An empty request (a copy that never arrived whole) creates nobody and waits.
  ASSERT_TRUE(m_tablet->Deixar("tbpincl6.txt", QByteArray()));

  EXPECT_EQ(TagTabletLida(Resposta("tbrincl1.txt").Linhas.value(0), "erro"),
            ",CNPJ = 11.222.333/0001-81 ja existe !!!,[MARIA] cliente ja existe !!!");
  EXPECT_EQ(TagTabletLida(Resposta("tbrincl2.txt", 1).Linhas.value(0), "sucesso"), "cliente D'AVILA incluido ");
  EXPECT_EQ(V("select concat(empresa,'|',nome,'|',email,'|',ciente) from cliente where fantasia='D''AVILA'"),
            "LOJA01|D'AVILA LTDA|d@x.com|RADIO");
  EXPECT_EQ(TagTabletLida(Resposta("tbrincp3.txt", 1).Linhas.value(0), "sucesso"),
            "cliente potencial PEDRO incluido ");
  EXPECT_EQ(V("select count(*) from clipot where fantasia='PEDRO'"), "1");
  const QString saldo = Resposta("tbrps4.txt", 1).Linhas.value(0);
  // Asked for by reference REF1, the product comes back under its own code.
  EXPECT_EQ(CampoTabletLido(saldo, 1, 11), QString("P1").leftJustified(11));
  EXPECT_EQ(CampoTabletLido(saldo, 101, 110), QString("1.234,50").leftJustified(10));
  // A product not found is answered under tbeps, not tbrps, and in plain text without a tag.
  EXPECT_EQ(Resposta("tbeps5.txt", 1).Linhas.value(0), " [NADA] empresa [LOJA01] nao encontrado");
  // JA EXISTE and D'AVILA. MARIA was refused, PEDRO went to clipot and the empty request made
  // nobody.
  EXPECT_EQ(V("select count(*) from cliente"), "2");
  EXPECT_TRUE(NoServidor("tbpincl6.txt"));
  EXPECT_FALSE(m_tablet->Buscar("tbrincl6.txt"));
}

TEST_F(Tablet, SemInternetCadaVarreduraAvisaERegistra) {
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcc", "7"));
  // Cut after the request was left. The emulator's connection is not affected, so it can still
  // list the folder at the end and show that the request waits.
  DesligarInternetTeste(*Proceda);
  for (int i = 0; i < 2; ++i) m_janela->AnalisaPocket();
  int avisos = 0;
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    if (m.Texto == "ANA, você não está conectado a internet !!!") {
      ++avisos;
      EXPECT_EQ(m.Contagem, 5);
    }
  EXPECT_EQ(avisos, 2);
  // The log table is chosen by the computer's real date, not by the session's fixed one. The \n is
  // a true line break inside the pattern: the message must be the last line of the detail, and
  // there it comes without the user's name.
  EXPECT_EQ(V("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
              " where Operacao like 'Tablet mensagem' and Detalhe like '%\nvocê não está conectado a internet !!!'"),
            "2");
  EXPECT_TRUE(NoServidor("tbpcc7.txt"));
  EXPECT_FALSE(m_tablet->Buscar("tbrcc7.txt"));
}

// The tablets' folder missing on the server: the first poll makes it and
// the tablets' requests are answered there; a server that refuses to make
// it is told once, not at every poll.
TEST_F(Tablet, PastaQueFaltaNoServidorECriadaOuDitaUmaVez) {
  // Removed behind the server's back, with the window and the emulator already connected, so the
  // poll has to cope with a folder that disappears while in use.
  ASSERT_TRUE(QDir(Pasta() + "/ftp/tablet").removeRecursively());
  m_janela->AnalisaPocket();
  EXPECT_TRUE(QFileInfo(Pasta() + "/ftp/tablet").isDir());
  Rede("insert into cliente (fantasia) values ('JOSE DA SILVA')");
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcc", "7"));
  EXPECT_EQ(Resposta("tbrcc7.txt").Linhas.size(), 1);
  EXPECT_FALSE(NoServidor("tbpcc7.txt"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  ASSERT_TRUE(QDir(Pasta() + "/ftp/tablet").removeRecursively());
  // Without the "m" the server refuses to make folders. The new window has told nobody yet, and
  // its creation and the emulator's login must succeed even with the folder missing.
  Servidor("elradfw");  // no folder may be made
  // Messages from the set-up are dropped, so what is counted comes from the three polls.
  Roteiro.Limpar();
  for (int i = 0; i < 3; ++i) m_janela->AnalisaPocket();
  int avisos = 0;
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    if (m.Texto.startsWith("ANA, a pasta dos tablets [/tablet] não pôde ser lida nem criada no servidor FTP [" +
                           m_ftp->Endereco() + "]"))
      ++avisos;
  EXPECT_EQ(avisos, 1) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFileInfo::exists(Pasta() + "/ftp/tablet"));
}

TEST_F(Tablet, VarreduraEVigiaNuncaSeSobrepoem) {
  // A poll running: the watchdog puts the timer back, the tick does nothing.
  ASSERT_TRUE(m_tablet->PedirCarga("tbpcc", "7"));
  // Raised by hand to stand for a poll that has not returned.
  m_janela->Executando = true;
  // With this entry in the local settings the watchdog starts the polling timer; at the end of the
  // test the list is emptied and the timer must stay off.
  Proceda->ListaConfigLocal = QStringList{"caixatablet"};
  // Left on as an interrupted sale would leave it; the watchdog has to clear it.
  m_janela->VendaEmAndamento = true;
  m_janela->ReativaTimerTimer();
  EXPECT_TRUE(m_janela->TimerTablet->isActive());
  EXPECT_FALSE(m_janela->VendaEmAndamento);
  m_janela->TimerTabletTimer();
  EXPECT_TRUE(NoServidor("tbpcc7.txt"));
  // Lowered by hand, since there was no real poll to do it on ending.
  m_janela->Executando = false;
  // A whole poll: idle timers again.
  m_janela->AnalisaPocket();
  EXPECT_TRUE(m_janela->TimerTablet->isActive());
  // A poll that reaches its end switches the watchdog off, in contrast with the failed sale above,
  // where it stays on.
  EXPECT_FALSE(m_janela->ReativaTimer->isActive());
  EXPECT_FALSE(NoServidor("tbpcc7.txt"));
  Proceda->ListaConfigLocal.clear();
  m_janela->ReativaTimerTimer();
  EXPECT_FALSE(m_janela->TimerTablet->isActive());
}

TEST_F(Tablet, CriadaPelaCargaUmaSoVezELiberadaNoLogin) {
  // CriarFrmTablet and LiberarFrmTablet work through these hooks. They are global, so the end of
  // the test sets them back to null.
  CriacaoFrmTablet() = [] { TFrmTablet::Criar(); };
  LiberacaoFrmTablet() = [] { TFrmTablet::Liberar(); };
  CriarFrmTablet();
  TFrmTablet* primeira = TFrmTablet::Instancia();
  ASSERT_TRUE(primeira);
  CriarFrmTablet();
  EXPECT_EQ(TFrmTablet::Instancia(), primeira);
  LiberarFrmTablet();
  // The instance is forgotten at once, even though the window may be destroyed later; the
  // fixture's own m_janela is not the shared instance and does not count here.
  EXPECT_FALSE(TFrmTablet::Instancia());
  // Deferred deletions wait for an event loop, which a test does not run, so they are carried out
  // here by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Without a folder: the message, and no window.
  Configuracao().Empresa.PastaUsoTablet.clear();
  CriarFrmTablet();
  EXPECT_FALSE(TFrmTablet::Instancia());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi configurado a pasta de acesso a internet não será possível ativar o "
                              "gerenciador de tablet !!!"));
  CriacaoFrmTablet() = nullptr;
  LiberacaoFrmTablet() = nullptr;
}

// The tablets' watcher made at the login (or when the settings are saved)
// comes up in the screen's bottom left corner, frame and all, without taking
// the keys from the window the user types in; a window opened over that one
// and closed hands the keys back to it, not to the watcher nor to nothing.
TEST_F(Tablet, VigiaNaoTomaAsTeclasPeloTeclado) {
  CriacaoFrmTablet() = [] { TFrmTablet::Criar(); };
  QWidget menu;
  auto* campo = new QLineEdit(&menu);
  menu.show();
  menu.activateWindow();
  campo->setFocus();
  // The window system activates windows in its own time. Going on before the field has the focus
  // would leave nothing to lose and prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == campo; }));
  CriarFrmTablet();
  TFrmTablet* vigia = TFrmTablet::Instancia();
  ASSERT_TRUE(vigia && vigia->isVisible());
  // Waits up to two seconds for the menu to be active, then sends the key to whatever widget has
  // the focus and looks for the letter in the menu's field. A key that went elsewhere is missing
  // there. The calls use different letters, so an earlier one cannot pass for a new one.
  const auto teclasNoMenu = [&](const QString& letra) {
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &menu; }, 2000))
      return ::testing::AssertionFailure() << "active: " << (QApplication::activeWindow() ? "another window" : "none");
    TeclaTeste(QApplication::focusWidget(), letra.at(0).unicode(), letra);
    return campo->text().endsWith(letra) ? ::testing::AssertionSuccess()
                                         : ::testing::AssertionFailure() << campo->text().toStdString();
  };
  EXPECT_TRUE(teclasNoMenu(QStringLiteral("a")));
  const QRect tela = vigia->screen()->availableGeometry();
  // The frame's geometry includes the title bar and borders, and the available area leaves out the
  // system's bars, so no part of the window may be hidden.
  EXPECT_TRUE(tela.contains(vigia->frameGeometry())) << vigia->frameGeometry().x() << "," << vigia->frameGeometry().y();
  // A window over the menu (its own keys while open), closed: freed, or
  // only hidden.
  for (const bool apagada : {true, false}) {
    SCOPED_TRACE(apagada ? "freed" : "hidden");
    // A child of the menu but, through Qt::Window, a window of its own that takes the activation
    // from it.
    auto* sobre = new QWidget(&menu, Qt::Window);
    sobre->setAttribute(Qt::WA_DeleteOnClose, apagada);
    auto* seu = new QLineEdit(sobre);
    sobre->show();
    sobre->activateWindow();
    seu->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == seu; }));
    sobre->close();
    EXPECT_TRUE(teclasNoMenu(apagada ? QStringLiteral("b") : QStringLiteral("c")));
    // In the second round closing just hides the window, so it is deleted here; in the first Qt
    // deletes it after the close.
    if (!apagada) delete sobre;
  }
  TFrmTablet::Liberar();
  CriacaoFrmTablet() = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tablet for runs by hand: its request left in the tablets' folder (a
// folder standing for the FTP server), the answer the workstation leaves
// printed as it came; a wrong command line says how to call it.
TEST(TabletPorLinhaDeComando, PedidoDeixadoERespostaImpressa) {
  QTemporaryDir raiz;
  ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("tablet")));
  QProcess tablet;
  // The arguments are the server, user, password, folder, tablet number, operation and request
  // prefix; prefix and number together give the name tbpcc7.txt.
  tablet.start(QStringLiteral(VARNEL_TABLET), {QStringLiteral("file://") + raiz.path(), QStringLiteral("u"),
                                               QStringLiteral("s"), QStringLiteral("/tablet"), QStringLiteral("7"),
                                               QStringLiteral("carga"), QStringLiteral("tbpcc")});
  ASSERT_TRUE(tablet.waitForStarted());
  const QString pedido = raiz.filePath(QStringLiteral("tablet/tbpcc7.txt"));
  // Waits at most 200 x 50 ms = 10 seconds for the request to appear.
  for (int i = 0; i < 200 && !QFile::exists(pedido); ++i) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(pedido)) << tablet.readAllStandardError().constData();
  QFile resposta(raiz.filePath(QStringLiteral("tablet/tbrcc7.txt")));
  ASSERT_TRUE(resposta.open(QIODevice::WriteOnly));
  // The test plays the workstation here. The bytes must come out on standard output unchanged,
  // line ends included.
  resposta.write("JOSE DA SILVA\r\nMARIA\r\n");
  resposta.close();
  ASSERT_TRUE(tablet.waitForFinished(20000));
  EXPECT_EQ(tablet.exitCode(), 0) << tablet.readAllStandardError().constData();
  EXPECT_EQ(tablet.readAllStandardOutput(), QByteArray("JOSE DA SILVA\r\nMARIA\r\n"));

  QProcess errado;
  errado.start(QStringLiteral(VARNEL_TABLET), {QStringLiteral("file://") + raiz.path()});
  ASSERT_TRUE(errado.waitForFinished(10000));
  EXPECT_EQ(errado.exitCode(), 2);
  EXPECT_TRUE(errado.readAllStandardError().startsWith("usage: varnel-tablet"));
}

}  // namespace
