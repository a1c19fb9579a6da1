// The prospect register's panels on the test server: the filter's birthday
// ranges and kinds of person select what they say (a name with an
// apostrophe too), the cancel, the listing's third title, the e-mail list
// file, and the e-mail to a prospect reaching the loopback SMTP server.
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "crm/telas/clipot_paineis.h"
#include "exchange/modulo_exchange.h"
#include "exchange/telas/form_internet.h"
#include "platform/cliente_smtp.h"
#include "platform/dispositivos_restaurante.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/servidor_smtp_teste.h"
#include "support/teste.h"

namespace {

// Drives the prospect panels without the register that normally hosts them. A callback in the
// fixture plays the register's part: the panels hand it a condition, the values to bind and a mode
// letter, and it runs the query and keeps the names found for the tests to compare. Listing and
// e-mail list are then checked against the filter last applied. The two e-mail tests need answers
// given from timers, because the call under test returns after its windows are dealt with.
class PaineisClipot : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaCliPot();
    // Expected results name every matching row, so a row left by an earlier run would break them.
    Rede("delete from clipot");
    // The dates sit on the edges of the ranges tested: 02/03 and 03/03, 05/01 and 06/01. The cgc
    // is null, empty or filled, because both null and empty must count as a natural person.
    Rede("insert into clipot (fantasia,aniversario,cgc,email,cidade) values "
         "('FEV','28/02',null,'fev@x',''),('MARCO','02/03','','',''),('MARCO3','03/03','1','m3@x',''),"
         "('NATAL','25/12','11','n@x',''),('ANO','05/01','','',''),('JAN6','06/01','','',''),"
         "('D''AVILA','10/04','','d@x','RIO')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    m_janela = std::make_unique<QWidget>();
    m_janela->resize(900, 600);
    p = new TPaineisClientePotencial(m_janela.get());
    p->MontaPrincipal = [this](const QString& condicao, const QMap<QString, QVariant>& valores, const QString& modo) {
      TConsulta q(&Proceda->VarnelRede);
      // The condition is glued on as it comes, so it must be empty or begin with a space. Mode "i"
      // is cut at 100 rows, other modes are not.
      q.SetSQL("select fantasia from clipot" + condicao + " order by fantasia" + (modo == "i" ? " limit 0,100" : ""));
      // Values are bound by name, so the apostrophe of D'AV never becomes part of the SQL text
      // here.
      for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
      q.Open();
      Lista.clear();
      for (q.First(); !q.Eof(); q.Next()) Lista << q.Fields(0).AsString();
      Modo = modo;
    };
  }
  void TearDown() override {
    // The window, parent of the panels, goes first, while the connection their callback queries is
    // still up.
    m_janela.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  // Lista is refilled by the callback during SigaFiltroClick, so it is current when joined. The
  // name edit is not touched and keeps what a test typed before.
  QString Filtrar(const char* inicio, const char* fim, const char* pessoa = "") {
    p->FiltroClick();
    p->InicioFiltro->setText(QLatin1String(inicio));
    p->FimFiltro->setText(QLatin1String(fim));
    p->FtTipoPessoa->setCurrentText(QString::fromUtf8(pessoa));
    p->SigaFiltroClick();
    return Lista.join(",");
  }
  std::unique_ptr<QWidget> m_janela;
  TPaineisClientePotencial* p = nullptr;
  QStringList Lista;
  QString Modo;
};

TEST_F(PaineisClipot, AniversariosEPessoaSelecionamOQueDizem) {
  // Compared as text, "28/02" comes after "02/03" and the range would be empty; it has to follow
  // month, then day.
  EXPECT_EQ(Filtrar("28/02", "02/03"), "FEV,MARCO");
  EXPECT_EQ(Modo, "f");
  // A range that starts later in the year than it ends runs over New Year: 25/12 and 05/01 are in,
  // 06/01 is out.
  EXPECT_EQ(Filtrar("25/12", "05/01"), "ANO,NATAL");
  EXPECT_EQ(Filtrar("10/03", "20/04"), "D'AVILA");
  EXPECT_EQ(Filtrar("  /  ", "  /  ", "Física"), "ANO,D'AVILA,FEV,JAN6,MARCO");
  EXPECT_EQ(Filtrar("  /  ", "  /  ", "Juridica"), "MARCO3,NATAL");
  // A name with an apostrophe filters.
  p->FiltroClick();
  // The previous filter chose "Juridica", which would drop D'AVILA for its empty cgc.
  p->FtTipoPessoa->setCurrentIndex(0);
  p->EdNomeCliente->setText("D'AV");
  p->SigaFiltroClick();
  EXPECT_EQ(Lista.join(","), "D'AVILA");
  EXPECT_EQ(p->Descricao, "(Nome=D'AV)");
  EXPECT_TRUE(p->Condicao.startsWith(" where "));
  // The listing's third title names the filter and the count.
  p->SigaImprimirClick();
  ASSERT_TRUE(Generico01);
  EXPECT_EQ(Generico01->TituloTerciario->text(), "(Nome=D'AV), Total de Clientes 1");
  EXPECT_EQ(Generico01->TituloPrincipal->text(), "Cadastro de Clientes Potenciais Sintético");
  // Cancel: everything again, the first 100, and "Todo o Arquivo".
  p->CancelaFiltroClick();
  EXPECT_EQ(Lista.size(), 7);
  // Seven rows fit under the limit, so the mode letter is what shows that the limited list was
  // asked for.
  EXPECT_EQ(Modo, "i");
  p->SigaImprimirClick();
  EXPECT_EQ(Generico01->TituloTerciario->text(), "Todo o Arquivo, Total de Clientes 7");
  // Every edit empty: no condition.
  p->FiltroClick();
  p->EdNomeCliente->clear();
  p->SigaFiltroClick();
  EXPECT_TRUE(p->Condicao.isEmpty());
  EXPECT_EQ(Lista.size(), 7);
}

TEST_F(PaineisClipot, ListaDeEmailDoQueSeVe) {
  Filtrar("25/12", "05/01");
  p->ListaEmailClick();
  p->NomeLista->setText("clientes");
  p->SigaListaEmailClick();
  QFile f(Proceda->PastaPrograma() + "/txt/clientes.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The filter finds ANO and NATAL, but ANO has no address and is left out. The bytes are compared
  // whole, so nothing may follow the semicolon.
  EXPECT_EQ(QString::fromLatin1(f.readAll()), "NATAL<n@x>;");
  EXPECT_FALSE(p->PnListaEmail->isVisible());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo [clientes.txt] Gerado na Pasta ["));
}

TEST_F(PaineisClipot, EmailAoClienteChegaAoServidor) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaConfigGeral, &TGenericoDb::CriaCliente, &TGenericoDb::CriaVendedor,
                    &TGenericoDb::CriaContat, &TGenericoDb::CriaRevenda, &TGenericoDb::CriaFornec,
                    &TGenericoDb::CriaIndica, &TGenericoDb::CriaAmigos, &TGenericoDb::CriaEmail,
                    &TGenericoDb::CriaEmpresa})
    (db.*cria)(nullptr);
  // What the exchange module's registration sets for the whole program (the
  // neighbours' services, the tablet window's hooks) goes back as it was:
  // left behind, the tablet window came up in the next test of the program.
  struct Devolver {
    // The copies are taken when the object is built, so it must stand before
    // RegistrarModuloExchange. Its destructor also runs when an ASSERT leaves the test early.
    ServicosVizinhos Vizinhos_ = Vizinhos();
    std::function<void()> Criacao = CriacaoFrmTablet(), Liberacao = LiberacaoFrmTablet();
    ~Devolver() {
      Vizinhos() = Vizinhos_;
      CriacaoFrmTablet() = Criacao;
      LiberacaoFrmTablet() = Liberacao;
    }
  } devolver;
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("simples"), QStringLiteral("loja"), QStringLiteral("s3nha")));
  Rede(QStringLiteral("update configgeral set servidor='127.0.0.1',emailporta='%1',conta='loja',senha='s3nha',"
                      "emailprotocolossl='Não usar'")
           .arg(smtp.Porta));
  Proceda->EmailAssinatura.Text = QStringLiteral("loja@varnel.test");
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  QMap<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloExchange([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) {
    chamadas << e;
    // The contains test comes first because indexing an unknown name would add an empty function,
    // and calling that throws.
    return entradas.contains(e) && entradas[e](a);
  };
  QString status, assunto;
  bool assuntoFixo = true;
  // The note window, then the composer, each answered while it is up.
  QTimer nota;
  nota.setInterval(20);
  QObject::connect(&nota, &QTimer::timeout, [&] {
    if (Proceda->PnObservacao && Proceda->PnObservacao->isVisible()) {
      Proceda->MemoDescricao->setPlainText(QStringLiteral("Podemos marcar a visita?"));
      Proceda->MemoObservacaoSiga->click();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = qobject_cast<TFormInternet*>(w);
      if (!f || !f->isVisible() || !status.isEmpty()) continue;
      // The wait below runs an event loop; a timer still ticking would enter this handler again
      // while the composer is visible and status still empty.
      nota.stop();
      assunto = f->Assunto->text();
      assuntoFixo = !f->Assunto->isEnabled();
      const int i = f->ListaDestino->findText(QStringLiteral("n@x"), Qt::MatchContains);
      f->ListaDestino->setCurrentIndex(i);
      f->ListaDestinoChange(i);
      QEventLoop laco;
      // Connected before sending, so that the end of a quick session is not missed.
      QObject::connect(f->Cliente(), &TClienteSmtp::SessaoEncerrada, &laco, &QEventLoop::quit);
      QTimer::singleShot(30000, &laco, &QEventLoop::quit);
      f->BtEnviarClick();
      // A quit sent before exec is lost, so a session already over would otherwise wait out the 30
      // seconds.
      if (f->Cliente()->Ocupado()) laco.exec();
      status = f->Status->text();
      if (f->isVisible()) f->close();
    }
  });
  nota.start();
  p->BtEmailClick(QStringLiteral("NATAL"), QStringLiteral("n@x"));
  nota.stop();
  EXPECT_EQ(chamadas, QStringList{"TFormInternet.CriarEmail"});
  EXPECT_EQ(assunto, "(Retorno) NATAL");
  EXPECT_TRUE(assuntoFixo);
  EXPECT_EQ(status, "Envio completado !") << Roteiro.Textos().toStdString();
  const QJsonObject m = smtp.Mensagem(1);
  ASSERT_FALSE(m.isEmpty()) << smtp.Erros().toStdString();
  EXPECT_EQ(m["rcpt_tos"].toArray().toVariantList(), (QVariantList{"n@x"}));
  EXPECT_EQ(m["subject"].toString(), "(Retorno) NATAL");
}

TEST_F(PaineisClipot, MensagemVaziaNaoAbreOEmail) {
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList&) {
    chamadas << e;
    return true;
  };
  // Queued before the call and fired by the event loop that runs while the note window is up, with
  // its text left empty.
  QTimer::singleShot(0, [&] { Proceda->MemoObservacaoSiga->click(); });
  p->BtEmailClick(QStringLiteral("NATAL"), QStringLiteral("n@x"));
  // The lambda refers to the local chamadas, so it must not outlive this test.
  Vizinhos().ChamarModulo = nullptr;
  EXPECT_TRUE(chamadas.isEmpty());
}

}  // namespace
