// A central server the program did not start: a stock server on loopback
// whose table names are case-sensitive (as on any Linux server), prepared
// through the data-location window by its administrator. The workstation's
// start-up then runs on it to the login with no message, and a table that
// goes missing is created once.
#include "support/teste.h"

#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>

#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "schema/generico_db.h"
#include "shared/integridade_registro.h"
#include "shared/proceda.h"
#include "shared/dados/configuracao.h"
#include "shared/variaveis.h"
#include "finance/telas/cpr_contas.h"
#include "shell/configuracao_mysql.h"
#include "pos/gravacao_venda.h"
#include "restaurant/melv_arq.h"
#include "shell/inicio.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/dados/backup_tabelas.h"
#include "tabelas/regras/arquivamento.h"
#include "support/servidor_remoto.h"

namespace {

const QString kAdminCentral = QStringLiteral("admcentral");
const QString kSenhaAdminCentral = QStringLiteral("Adm'n 7%central");

// The program's start and the version upgrade of its main window, as a
// user's start reaches the login, with no message on the way.
void PartidaAteOLogin(TInicioPrograma& inicio, const QString& versao, RoteiroDeTeste& roteiro) {
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto) << roteiro.Textos().toStdString();
  ASSERT_NE(FormProceda, nullptr);
  FormProceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  ASSERT_TRUE(GenericoDb->AtualizaVersao(QStringLiteral("VarnelPAF"), versao, QStringLiteral("configgrl"),
                                         QStringLiteral("VersaoVarnelFi"), QStringLiteral("configversao"),
                                         QStringLiteral("VersaoVarnelFi"), 400))
      << roteiro.Textos().toStdString();
  EXPECT_TRUE(roteiro.Mensagens().empty()) << roteiro.Textos().toStdString();
}

class ServidorCentral : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    m_fora = std::make_unique<ForaDoServidorDeTeste>();
    DefinirAcaoEncerrar([this](int) { ++Encerramentos; });
    m_central = std::make_unique<ServidorPrivado>(m_base->path() + QStringLiteral("/central/") + Nome());
    m_central->OpcoesExtras << QStringLiteral("--lower-case-table-names=0")
                            << QStringLiteral("--innodb-flush-log-at-trx-commit=0")
                            << QStringLiteral("--innodb-doublewrite=0")
                            << QStringLiteral("--innodb-buffer-pool-size=32M");
    m_central->Rede = true;
    m_central->PortaRede = 0;
    m_central->EnderecoEscuta = QStringLiteral("127.0.0.1");
    QString erro;
    ASSERT_TRUE(m_central->Iniciar(&erro)) << erro.toStdString();
    ExecutarNoServidor(*m_central, QStringLiteral("create user %1@'127.0.0.1' identified by %2")
                                       .arg(TextoSql(kAdminCentral), TextoSql(kSenhaAdminCentral)));
    ExecutarNoServidor(*m_central,
                       QStringLiteral("grant all on *.* to %1@'127.0.0.1' with grant option").arg(TextoSql(kAdminCentral)));
  }
  void TearDown() override {
    Proceda.reset();
    if (m_central) m_central->Parar();
    ServidorPrivado(Pasta() + QStringLiteral("/mysql")).Parar();
    m_fora.reset();
    TesteComBanco::TearDown();
  }
  QString NoCentral(const QString& sql, const QString& banco = QString()) {
    return ValorNoServidor(*m_central, sql, banco);
  }
  QString Endereco() const { return QStringLiteral("127.0.0.1:%1").arg(m_central->Porta()); }
  // The data-location window, as a workstation of the central server whose
  // administrator prepares it; then the workstation's start to the login.
  void EstacaoPreparadaEIniciada(TInicioPrograma& inicio) {
    auto* j = new TConfiguracaoMySql;
    j->Preparar();
    j->UsaRede->setCurrentText(QStringLiteral("Sim"));
    j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
    j->IpServidor->setText(Endereco());
    j->loginBd->setText(Nome() + QStringLiteral("l"));
    j->SenhaBD->setText(QStringLiteral("s3nh@ da rede"));
    j->loginAdmin->setText(kAdminCentral);
    j->SenhaAdmin->setText(kSenhaAdminCentral);
    Roteiro.Responder(QStringLiteral("SIM"));
    j->GravarRedeClick();
    delete j;
    ASSERT_EQ(Encerramentos, 1) << Roteiro.Textos().toStdString();
    Proceda.reset();
    Roteiro.Limpar();
    PartidaAteOLogin(inicio, QStringLiteral("4.60.000-9"), Roteiro);
    if (HasFatalFailure()) return;
    ASSERT_EQ(FormProceda->TipoMicro.Text, QStringLiteral("ESTACAO"));
  }

  // «Contas a Receber» opened by a user with its right: no message, and its
  // list of payment forms holds `forma` and the seeded "DINHEIRO".
  void ContasAReceberListam(const QString& forma) {
    TFormProceda& p = *FormProceda;
    p.ListaDireitos = QStringList{QStringLiteral("cprverreceber")};
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Roteiro.Limpar();
    ASSERT_TRUE(EntradaCbTipoContaChange({QStringLiteral("Receber")})) << Roteiro.Textos().toStdString();
    ASSERT_NE(CprContas, nullptr);
    EXPECT_GE(CprContas->EdForma->findText(forma), 0);
    EXPECT_GE(CprContas->EdForma->findText(QStringLiteral("DINHEIRO")), 0);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    delete CprContas;
  }

  std::unique_ptr<ForaDoServidorDeTeste> m_fora;
  std::unique_ptr<ServidorPrivado> m_central;
  int Encerramentos = 0;
};

TEST_F(ServidorCentral, EstacaoPreparaOServidorEPartidaChegaAoLoginSemAviso) {
  ASSERT_EQ(NoCentral(QStringLiteral("select @@lower_case_table_names")), QStringLiteral("0"));
  const QString login = Nome() + QStringLiteral("l"), senha = QStringLiteral("s3nh@ da rede");

  // The window, as a workstation of the central server; the administrator
  // is typed once.
  {
    auto* j = new TConfiguracaoMySql;
    j->Preparar();
    j->UsaRede->setCurrentText(QStringLiteral("Sim"));
    j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
    EXPECT_FALSE(j->LinhaAdmin->isHidden());
    j->IpServidor->setText(Endereco());
    j->loginBd->setText(login);
    j->SenhaBD->setText(senha);
    // A wrong administrator password: told, nothing written.
    j->loginAdmin->setText(kAdminCentral);
    j->SenhaAdmin->setText(QStringLiteral("errada"));
    j->GravarRedeClick();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não consegui preparar o servidor [") + Endereco()))
        << Roteiro.Textos().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pasta() + QStringLiteral("/varnel.ini")));
    EXPECT_EQ(NoCentral(QStringLiteral("select count(*) from information_schema.schemata where schema_name like %1")
                            .arg(TextoSql(Nome() + QLatin1Char('%')))),
              QStringLiteral("0"));
    j->SenhaAdmin->setText(kSenhaAdminCentral);
    Roteiro.Responder(QStringLiteral("SIM"));
    j->GravarRedeClick();
    EXPECT_EQ(Encerramentos, 1) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(j->SenhaAdmin->text().isEmpty());
    delete j;
  }
  EXPECT_EQ(NoCentral(QStringLiteral("select group_concat(concat(schema_name,':',default_character_set_name) order by "
                                     "schema_name) from information_schema.schemata where schema_name like %1")
                          .arg(TextoSql(Nome() + QLatin1Char('%')))),
            Nome() + QStringLiteral(":latin1,") + Nome() + QStringLiteral("tmp:latin1"));
  // Nothing of the administrator's password is kept in the program folder.
  for (QDirIterator it(Pasta(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString arquivo = it.next();
    if (arquivo.contains(QStringLiteral("/mysql/"))) continue;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    EXPECT_FALSE(conteudo.contains(kSenhaAdminCentral.toLatin1())) << arquivo.toStdString();
    EXPECT_FALSE(conteudo.contains(TFormProceda::CodificaTexto(kSenhaAdminCentral).toLatin1())) << arquivo.toStdString();
    EXPECT_FALSE(conteudo.contains(kAdminCentral.toLatin1())) << arquivo.toStdString();
  }

  // The workstation starts on the central server and takes its upgrade:
  // every table created, no message on the way.
  Proceda.reset();
  Roteiro.Limpar();
  {
    TInicioPrograma inicio(Pasta());
    PartidaAteOLogin(inicio, QStringLiteral("4.60.000-9"), Roteiro);
    if (HasFatalFailure()) return;
    EXPECT_EQ(FormProceda->TipoMicro.Text, QStringLiteral("ESTACAO"));
    EXPECT_EQ(FormProceda->VarnelRede.User, login);
    // The companies table it made is empty: a single company, so that the
    // first session saves what asks for a company; and the seeded product
    // carries the empty company the register looks its products up with.
    EXPECT_EQ(FormProceda->MultiEmpresa.Text, QStringLiteral("N"));
    EXPECT_EQ(NoCentral(QStringLiteral("select concat(codigo,':',coalesce(empresa,'NULL')) from estoque"), Nome()),
              QStringLiteral("00001:"));

    const QString lg = TFormProceda::TabelaLogDoMes(QDate::currentDate());
    EXPECT_GT(NoCentral(QStringLiteral("select count(*) from information_schema.tables where table_schema=%1")
                            .arg(TextoSql(Nome())))
                  .toInt(),
              50);
    // Every table of the central server has a primary key, the event log's too.
    EXPECT_EQ(NoCentral(QStringLiteral("select group_concat(t.table_name) from information_schema.tables t where "
                                       "t.table_schema in (%1,%2) and not exists (select 1 from "
                                       "information_schema.statistics s where s.table_schema=t.table_schema and "
                                       "s.table_name=t.table_name and s.index_name='PRIMARY')")
                            .arg(TextoSql(Nome()), TextoSql(Nome() + QStringLiteral("tmp")))),
              QString());
    // Nothing created twice, nothing failed to create.
    EXPECT_EQ(NoCentral(QStringLiteral("select count(*) from %1 where Detalhe like '%already exists%' or Detalhe like "
                                       "'%Não foi Possível%'")
                            .arg(lg),
                        Nome()),
              QStringLiteral("0"))
        << NoCentral(QStringLiteral("select group_concat(left(Detalhe,300) separator '\\n') from %1").arg(lg), Nome())
               .toStdString();
  }

  // A table gone from the central server is created once by the next
  // start-up (a new version), with its seed rows, and no message.
  ExecutarNoServidor(*m_central, QStringLiteral("drop table tributo"), Nome());
  const QString lg = TFormProceda::TabelaLogDoMes(QDate::currentDate());
  Proceda.reset();
  Roteiro.Limpar();
  TInicioPrograma inicio(Pasta());
  PartidaAteOLogin(inicio, QStringLiteral("4.60.001-0"), Roteiro);
  if (HasFatalFailure()) return;
  TFormProceda& p = *FormProceda;
  EXPECT_GT(NoCentral(QStringLiteral("select count(*) from tributo"), Nome()).toInt(), 0);

  // The workstation's own copy gone: its first use rebuilds it once, with
  // one line in the central event log, and the query goes on.
  p.VarnelLocal.Executar(QStringLiteral("drop table tributo"));
  const int antes = NoCentral(QStringLiteral("select count(*) from %1").arg(lg), Nome()).toInt();
  TConsulta q;
  EXPECT_TRUE(p.AbreQuery(q, &p.VarnelLocal, QStringLiteral("select * from tributo"), true))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(NoCentral(QStringLiteral("select count(*) from %1 where recno>%2").arg(lg).arg(antes), Nome()),
            QStringLiteral("1"))
      << NoCentral(QStringLiteral("select group_concat(left(Detalhe,300) separator '\\n') from %1 where recno>%2")
                       .arg(lg)
                       .arg(antes),
                   Nome())
             .toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// The payment forms of a workstation outside the PAF edition are the
// shop's, on the central server: its upgrade gives the central database its
// table of forms with the ten seeded, and the receivables window lists them
// from there with no message.
TEST_F(ServidorCentral, ContasAReceberDaEstacaoLeAsFormasDoServidor) {
  TInicioPrograma inicio(Pasta());
  EstacaoPreparadaEIniciada(inicio);
  if (HasFatalFailure()) return;
  TFormProceda& p = *FormProceda;
  EXPECT_EQ(NoCentral(QStringLiteral("select group_concat(descricao order by descricao) from formapag"), Nome()),
            QStringLiteral("AMERICAN,BOLETO,CHEQUE,CREDICARD,DINHEIRO,MASTER DINNER,REDESHOP,TICKET ELETRONICO,"
                           "TROCA,VISA"));
  GenericoDb->SetConfiguracaoGlobal();
  EXPECT_EQ(&p.ConexaoFormas(), &p.VarnelRede);
  EXPECT_EQ(p.BancoFormas(), QStringLiteral("VarnelRede"));
  // A form the shop added on the server, which the workstation's own copy
  // does not hold.
  ExecutarNoServidor(*m_central, QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) values "
                                                "('PIX DA LOJA',0,0,0)"),
                     Nome());
  ContasAReceberListam(QStringLiteral("PIX DA LOJA"));
}

// In the PAF edition with a fiscal printer the payment forms are the
// workstation's own: with the central server's table gone, the receivables
// window opens with no message and lists the workstation's forms.
TEST_F(ServidorCentral, ContasAReceberDoPafComImpressoraLeAsFormasDaEstacao) {
  TInicioPrograma inicio(Pasta());
  EstacaoPreparadaEIniciada(inicio);
  if (HasFatalFailure()) return;
  TFormProceda& p = *FormProceda;
  GenericoDb->SetConfiguracaoGlobal();
  // As the terminal's configuration sets them with a fiscal printer (for
  // this test alone).
  struct ComImpressora {
    explicit ComImpressora(TConexao& local) {
      ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
      ConexaoFormaPagamento = &local;
    }
    ~ComImpressora() {
      ImpressoraFiscal.clear();
      ConexaoFormaPagamento = nullptr;
    }
  } impressora(p.VarnelLocal);
  ASSERT_TRUE(ExecutaSqlLocal(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) values "
                                             "('PIX DO CAIXA',0,0,0)")));
  ExecutarNoServidor(*m_central, QStringLiteral("drop table formapag"), Nome());
  ContasAReceberListam(QStringLiteral("PIX DO CAIXA"));
}

// A month of real movement on the central server, sent to history and
// brought back: three register sales a workstation recorded (each its
// header, its lines and its fiscal stamps) leave the live tables for the
// history ones whole, and come back as they were, row for row, every
// column but the record number; a sale of another month stays where it is.
TEST_F(ServidorCentral, MesDeMovimentoVaiAoHistoricoEVoltaIgual) {
  TInicioPrograma inicio(Pasta());
  EstacaoPreparadaEIniciada(inicio);
  if (HasFatalFailure()) return;
  TFormProceda& p = *FormProceda;
  p.NumeroCaixa.Text = QStringLiteral("01");
  p.EmpresaPadrao.Text = QStringLiteral("01");
  p.MultiEmpresa.Text = QStringLiteral("N");
  p.CupomFiscal.Text = QStringLiteral("000001");
  p.VarnelRede.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,saldo,tipoproduto) values "
                                       "('7','01','PRODUTO 7',100,'Produto')"));
  for (int venda = 1; venda <= 3; ++venda) {
    p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
    for (int item = 1; item <= venda; ++item)
      p.VarnelLocal.Executar(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,"
                                            "total,tipo,empresa,imprimiu) values ('7','PRODUTO 7','PRODUTO 7','UN',"
                                            "%1.25,1,%1.25,'C','01','*')")
                                 .arg(item));
    // Each sale its number, as the register draws it.
    p.LastBuy.Text = QStringLiteral("VN-01%1/26").arg(venda, 6, 10, QLatin1Char('0'));
    TVendaGravar v = VendaDaSessao();
    v.Cliente = QStringLiteral("CONSUMIDOR");
    ASSERT_TRUE(GravarVenda(v)) << Roteiro.Textos().toStdString();
  }
  const QDate hoje = QDate::currentDate();
  const QDate inicioMes(hoje.year(), hoje.month(), 1), fimMes = inicioMes.addMonths(1).addDays(-1);
  // The first sale made the month before: its header and its line dated there.
  for (const char* tabela : {"venda", "vendadet"})
    p.VarnelRede.Executar(QStringLiteral("update %1 set data=%2 where numero='VN-01000001/26'")
                              .arg(QLatin1String(tabela), TextoSql(inicioMes.addDays(-1).toString(Qt::ISODate))));
  // Every row of a table, every column but the record number, in one text.
  const auto linhas = [&](const QString& tabela) {
    TConsulta colunas(&p.VarnelRede);
    colunas.SetSQL(QStringLiteral("select group_concat(concat('ifnull(`',column_name,'`,''<n>'')') order by "
                                  "ordinal_position) from information_schema.columns where table_schema=%1 and "
                                  "table_name=%2 and column_name<>'recno'")
                       .arg(TextoSql(Nome()), TextoSql(tabela)));
    colunas.Open();
    return NoCentral(QStringLiteral("select group_concat(concat_ws('|',%1) order by 1 separator '\n') from %2")
                         .arg(colunas.Fields(0).AsString(), tabela),
                     Nome());
  };
  const QString vendas = linhas(QStringLiteral("venda")), itens = linhas(QStringLiteral("vendadet"));
  ASSERT_EQ(NoCentral(QStringLiteral("select count(*) from vendadet"), Nome()), QStringLiteral("6"));
  const auto mover = [&](bool trazer) {
    return ArquivarPorFatias(inicioMes, fimMes, [trazer](const QDate& de, const QDate& ate) {
      return PlanoArquivamento(PaginaArquivo::Estoque, trazer, {QStringLiteral("Venda")}, de, ate, QString());
    }, nullptr);
  };
  const TResultadoArquivo ida = mover(false);
  ASSERT_TRUE(ida.Erro.isEmpty()) << ida.Erro.toStdString();
  EXPECT_EQ(NoCentral(QStringLiteral("select concat((select count(*) from venda),'/',(select count(*) from movihst),"
                                     "'/',(select count(*) from dethst))"),
                      Nome()),
            QStringLiteral("1/2/5"));
  const TResultadoArquivo volta = mover(true);
  ASSERT_TRUE(volta.Erro.isEmpty()) << volta.Erro.toStdString();
  EXPECT_EQ(NoCentral(QStringLiteral("select concat((select count(*) from movihst),'/',(select count(*) from dethst))"),
                      Nome()),
            QStringLiteral("0/0"));
  EXPECT_EQ(linhas(QStringLiteral("venda")), vendas);
  EXPECT_EQ(linhas(QStringLiteral("vendadet")), itens);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A workstation of a Galera cluster, driven by scripts/galera_cluster.sh
// (never by the test run): step 1 prepares the node named by
// VARNEL_GALERA_NO through the window with the administrator, starts the
// program on it and records a 3-item sale; step 2 starts the program on
// another node. The program folder (VARNEL_GALERA_PASTA) is kept between
// the steps, so both use the same databases. Step 3 is one of several
// workstations selling at once, each on its node and with its folder:
// register VARNEL_GALERA_CAIXA records VARNEL_GALERA_VENDAS 3-item sales of
// the same products, each under a number drawn from the shop's counter
// before the sale is recorded, as the register draws it, and after each
// sale a restaurant order on a table of its own (unless
// VARNEL_GALERA_PEDIDOS=0: the order opens the table's sale, its number
// drawn inside the order's write); it prints how many were refused, how many met a
// conflict (each of them refused before writes ran again), how many
// conflicts were run again, how many sales were recorded again after a lost
// connection, how many message boxes a recorded sale showed, and what it
// left on the cluster: recorded sales missing or stored twice, refused ones
// stored, and rows of its sales or of the stock without a stamp that
// verifies (it sells as the PAF edition), and the orders refused, and
// those lost or stored beyond the ones posted; each refused sale's or order's message
// follows ("RECUSA="). With
// VARNEL_GALERA_NO_MORTO set a node dies during the run: a sale may then
// be refused only for its lost connection, and its message says so.
// Step 4 records VARNEL_GALERA_TITULOS paid titles of 2024 on its node, in
// writes of 10,000, and sends them to history slice by slice, printing the
// slices, the rows moved and the time. Step 5 prepares the server named by
// VARNEL_GALERA_NO (the proxy) VARNEL_GALERA_PREPARACOES times through the
// window, each with a new login the administrator grants there, and prints
// how many set-ups were refused. Step 6 backs up the shop's network tables
// into VARNEL_GALERA_BACKUP through the program's own backup (each table
// dumped in one transaction and zipped), step 7 restores that folder through
// the server named; each prints the tables, those that failed and the time.
TEST_F(TesteComBanco, DISABLED_EstacaoDeUmClusterGalera) {
  const QString no = qEnvironmentVariable("VARNEL_GALERA_NO"), pasta = qEnvironmentVariable("VARNEL_GALERA_PASTA");
  const bool primeiro = qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("1");
  const bool vendas = qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("3");
  const bool arquivo = qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("4");
  const bool copia = qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("6");
  const bool restauro = qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("7");
  ASSERT_FALSE(no.isEmpty() || pasta.isEmpty());
  ASSERT_TRUE(QDir().mkpath(pasta));
  ForaDoServidorDeTeste fora;
  int encerramentos = 0;
  DefinirAcaoEncerrar([&](int) { ++encerramentos; });
  if (qEnvironmentVariable("VARNEL_GALERA_PASSO") == QLatin1String("5")) {
    const int vezes = qMax(1, qEnvironmentVariableIntValue("VARNEL_GALERA_PREPARACOES"));
    const QString sufixo = QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
    int recusadas = 0;
    for (int n = 1; n <= vezes; ++n) {
      Proceda = std::make_unique<TFormProceda>(pasta);
      Roteiro.Limpar();
      const int antes = encerramentos;
      auto* j = new TConfiguracaoMySql;
      j->Preparar();
      j->UsaRede->setCurrentText(QStringLiteral("Sim"));
      j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
      j->IpServidor->setText(no);
      j->loginBd->setText(QStringLiteral("prep%1n%2").arg(sufixo).arg(n));
      j->SenhaBD->setText(QStringLiteral("senha da loja"));
      j->loginAdmin->setText(qEnvironmentVariable("VARNEL_GALERA_ADMIN"));
      j->SenhaAdmin->setText(qEnvironmentVariable("VARNEL_GALERA_SENHA_ADMIN"));
      Roteiro.Responder(QStringLiteral("SIM"));
      j->GravarRedeClick();
      delete j;
      if (encerramentos == antes) {
        ++recusadas;
        // The server's own words close the message.
        std::printf("RECUSA=%s\n", qPrintable(Roteiro.Textos().simplified().right(300)));
      }
      Proceda.reset();
    }
    std::printf("PREPARACOES=%d RECUSADAS=%d\n", vezes, recusadas);
    std::fflush(stdout);
    EXPECT_EQ(recusadas, 0);
    return;
  }
  Proceda = std::make_unique<TFormProceda>(pasta);
  {
    auto* j = new TConfiguracaoMySql;
    j->Preparar();
    j->UsaRede->setCurrentText(QStringLiteral("Sim"));
    j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
    j->IpServidor->setText(no);
    j->loginBd->setText(QStringLiteral("varnelloja"));
    j->SenhaBD->setText(QStringLiteral("senha da loja"));
    if (primeiro) {
      j->loginAdmin->setText(qEnvironmentVariable("VARNEL_GALERA_ADMIN"));
      j->SenhaAdmin->setText(qEnvironmentVariable("VARNEL_GALERA_SENHA_ADMIN"));
    }
    Roteiro.Responder(QStringLiteral("SIM"));
    j->GravarRedeClick();
    EXPECT_EQ(encerramentos, 1) << Roteiro.Textos().toStdString();
    delete j;
  }
  Proceda.reset();
  Roteiro.Limpar();
  {
    TInicioPrograma inicio(pasta);
    PartidaAteOLogin(inicio, QStringLiteral("4.60.000-9"), Roteiro);
    if (HasFatalFailure()) return;
    TFormProceda& p = *FormProceda;
    if (primeiro) {
      p.NumeroCaixa.Text = QStringLiteral("01");
      p.EmpresaPadrao.Text = QStringLiteral("01");
      p.MultiEmpresa.Text = QStringLiteral("N");
      p.LastBuy.Text = QStringLiteral("VN-00000001/26");
      p.CupomFiscal.Text = QStringLiteral("000001");
      for (int i = 1; i <= 3; ++i) {
        p.VarnelRede.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,saldo,tipoproduto) values "
                                             "('%1','01','PRODUTO %1',10,'Produto')")
                                  .arg(i));
        p.VarnelLocal.Executar(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,"
                                              "total,tipo,empresa,imprimiu) values ('%1','PRODUTO %1','PRODUTO %1','UN',"
                                              "%1.5,1,%1.5,'C','01','*')")
                                   .arg(i));
      }
      TVendaGravar venda = VendaDaSessao();
      venda.Cliente = QStringLiteral("CONSUMIDOR");
      ASSERT_TRUE(GravarVenda(venda)) << Roteiro.Textos().toStdString();
    }
    if (vendas) {
      const QString caixa = qEnvironmentVariable("VARNEL_GALERA_CAIXA");
      p.NumeroCaixa.Text = caixa;
      p.EmpresaPadrao.Text = QStringLiteral("01");
      p.MultiEmpresa.Text = QStringLiteral("N");
      // The PAF edition: every row a sale writes carries its fiscal stamp.
      p.VersaoEspecial.Text = QStringLiteral("PAF");
      int repetidas = 0, quedas = 0, recusadas = 0, comConflito = 0, caixasEmGravadas = 0, recusasSemMotivo = 0;
      QStringList gravadas, naoGravadas;
      const bool noMorto = !qEnvironmentVariable("VARNEL_GALERA_NO_MORTO").isEmpty();
      p.AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
        if (operacao != QLatin1String("Escrita Repetida")) return;
        ++repetidas;
        // A sale recorded again on a new connection after the node it was on died.
        if (detalhe.contains(QStringLiteral("conexão perdida"))) ++quedas;
      };
      const int total = qMax(1, qEnvironmentVariableIntValue("VARNEL_GALERA_VENDAS"));
      // The register's own tables of the hall ("0101".. for register 01), one
      // a sale, each first order opening its table's sale (past the 99th
      // sale the orders go to the tables again, into their open sales).
      const bool pedidos = qEnvironmentVariable("VARNEL_GALERA_PEDIDOS") != QLatin1String("0");
      const int mesas = qMin(total, 99);
      const auto mesa = [&caixa, mesas](int n) {
        return caixa.right(2) + QStringLiteral("%1").arg((n - 1) % mesas + 1, 2, 10, QLatin1Char('0'));
      };
      std::unique_ptr<TMelvoraDb> melvora;
      int pedidosRecusados = 0;
      QMap<QString, int> pedidosLancados;  // the orders posted on each table
      if (pedidos) {
        TGenericoDb().CriaMesas();
        QStringList livres;
        for (int n = 1; n <= mesas; ++n) livres << QStringLiteral("(%1,'L','01','N','N')").arg(TextoSql(mesa(n)));
        p.VarnelRede.Executar(QStringLiteral("insert into mesas (mesa,situacao,empresa,CobrarServicos,fumante) values ") +
                              livres.join(QLatin1Char(',')));
        melvora = std::make_unique<TMelvoraDb>(p);
      }
      QElapsedTimer relogio;
      relogio.start();
      for (int n = 1; n <= total; ++n) {
        p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
        for (int i = 1; i <= 3; ++i)
          p.VarnelLocal.Executar(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,"
                                                "qtde,total,tipo,empresa,imprimiu) values ('%1','PRODUTO %1',"
                                                "'PRODUTO %1','UN',%1.5,1,%1.5,'C','01','*')")
                                     .arg(i));
        const int antes = repetidas;
        Roteiro.Limpar();
        // The sale's number, drawn before its write as the register does.
        QString numero;
        try {
          numero = p.ProximoNumero(p.EmpresaPadrao.Text, QStringLiteral("VN"), QStringLiteral("Venda"));
        } catch (const EAbort&) {
        }
        bool gravou = false;
        if (!numero.isEmpty()) {
          p.LastBuy.Text = numero;
          TVendaGravar venda = VendaDaSessao();
          venda.Cliente = QStringLiteral("CONSUMIDOR");
          gravou = GravarVenda(venda);
          (gravou ? gravadas : naoGravadas) << numero;
        }
        if (!gravou) {
          ++recusadas;
          const QString texto = Roteiro.Textos().simplified();
          // Refused only for a connection lost (the node died), and told so.
          if (!noMorto || !texto.contains(QStringLiteral("conex"), Qt::CaseInsensitive)) ++recusasSemMotivo;
          std::printf("RECUSA=%s\n", qPrintable(texto.left(300)));
        } else if (!Roteiro.Mensagens().empty()) {
          ++caixasEmGravadas;
          std::printf("CAIXA_EM_GRAVADA=%s\n", qPrintable(Roteiro.Textos().simplified().left(300)));
        }
        // Without the retry the first conflict refused the sale.
        if (repetidas > antes) ++comConflito;
        if (!melvora) continue;
        Roteiro.Limpar();
        const bool lancou = melvora->LancarVendaTerminal(QStringLiteral("GARCOM") + caixa, mesa(n),
                                                         QString::number(1 + n % 3), QStringLiteral("1"), QString(),
                                                         QStringLiteral("01"), caixa, 0);
        pedidosLancados[mesa(n)] += lancou;
        if (!lancou) {
          ++pedidosRecusados;
          const QString texto = Roteiro.Textos().simplified();
          if (!noMorto || !texto.contains(QStringLiteral("conex"), Qt::CaseInsensitive)) ++recusasSemMotivo;
          std::printf("RECUSA=pedido %s: %s\n", qPrintable(mesa(n)), qPrintable(texto.left(300)));
        } else if (!Roteiro.Mensagens().empty()) {
          ++caixasEmGravadas;
          std::printf("CAIXA_EM_GRAVADA=pedido %s: %s\n", qPrintable(mesa(n)), qPrintable(Roteiro.Textos().simplified().left(300)));
        }
      }
      const double segundos = relogio.elapsed() / 1000.0;
      // What the register left on the cluster: each sale it recorded stored
      // once, none it was told was refused, and every row of its sales (and
      // the stock rows they moved) with a stamp that verifies.
      const auto lista = [](const QStringList& textos) {
        QStringList l{QStringLiteral("''")};
        for (const QString& t : textos) l << TextoSql(t);
        return l.join(QLatin1Char(','));
      };
      const QString minhas = lista(gravadas + naoGravadas);
      QMap<QString, int> vezes;
      {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select numero,count(*) from venda where numero in (%1) group by numero").arg(minhas));
        q.Open();
        for (; !q.Eof(); q.Next()) vezes[q.Fields(0).AsString()] = q.Fields(1).AsInteger();
      }
      // Each table's sale holds one item for each order posted on it: fewer
      // is an order lost, more an order stored twice or a refused one stored.
      int pedidosFaltam = 0, pedidosAMais = 0;
      if (melvora) {
        QMap<QString, int> itens;
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select m.mesa,count(d.recno) from mesas m join vendadet d on d.numero=m.numerovenda "
                                "where m.mesa in (%1) group by m.mesa")
                     .arg(lista(pedidosLancados.keys())));
        q.Open();
        for (; !q.Eof(); q.Next()) itens[q.Fields(0).AsString()] = q.Fields(1).AsInteger();
        for (auto it = pedidosLancados.cbegin(); it != pedidosLancados.cend(); ++it) {
          pedidosFaltam += qMax(0, it.value() - itens.value(it.key()));
          pedidosAMais += qMax(0, itens.value(it.key()) - it.value());
        }
      }
      int faltam = 0, duplicadas = 0, recusadasGravadas = 0, carimbosInvalidos = 0;
      for (const QString& n : gravadas) {
        faltam += vezes.value(n) == 0;
        duplicadas += vezes.value(n) > 1;
      }
      for (const QString& n : naoGravadas) recusadasGravadas += vezes.value(n) > 0;
      {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select 'venda',recno from venda where numero in (%1) union all select "
                                "'vendadet',recno from vendadet where numero in (%1) union all select "
                                "'estoque',recno from estoque where empresa='01'")
                     .arg(minhas));
        q.Open();
        for (; !q.Eof(); q.Next()) {
          QString marcador = QStringLiteral("x");
          VerificaIntegridadeRegistro(q.Fields(0).AsString(), QString(), q.Fields(1).AsInteger(), marcador);
          carimbosInvalidos += !marcador.isEmpty();
        }
      }
      std::printf("CAIXA=%s NO=%s VENDAS=%d RECUSADAS=%d COM_CONFLITO=%d CONFLITOS_REPETIDOS=%d "
                  "CONEXOES_PERDIDAS=%d CAIXAS_EM_GRAVADAS=%d FALTAM=%d DUPLICADAS=%d RECUSADAS_GRAVADAS=%d "
                  "CARIMBOS_INVALIDOS=%d PEDIDOS=%d PEDIDOS_RECUSADOS=%d PEDIDOS_FALTAM=%d PEDIDOS_A_MAIS=%d "
                  "SEGUNDOS=%.1f\n",
                  qPrintable(caixa), qPrintable(no), total, recusadas, comConflito, repetidas, quedas,
                  caixasEmGravadas, faltam, duplicadas, recusadasGravadas, carimbosInvalidos,
                  melvora ? total : 0, pedidosRecusados, pedidosFaltam, pedidosAMais, segundos);
      std::fflush(stdout);
      p.AoRegistrarEvento = {};
      EXPECT_EQ(recusasSemMotivo, 0);
      EXPECT_EQ(caixasEmGravadas, 0);
      EXPECT_EQ(faltam + duplicadas + recusadasGravadas + carimbosInvalidos, 0);
      EXPECT_EQ(pedidosFaltam + pedidosAMais, 0);
    }
    if (arquivo) {
      const int titulos = qMax(1, qEnvironmentVariableIntValue("VARNEL_GALERA_TITULOS"));
      for (int de = 1; de <= titulos; de += 10000)
        p.VarnelRede.Executar(QStringLiteral("insert into recpag (documento,tipo,datapagamento,valorreal,empresa) "
                                             "select concat('G',seq),3,date_add('2024-01-01',interval seq mod 366 day),"
                                             "seq/100,'01' from seq_%1_to_%2")
                                  .arg(de)
                                  .arg(qMin(titulos, de + 9999)));
      int repetidas = 0;
      p.AoRegistrarEvento = [&](const QString& operacao, const QString&) {
        if (operacao == QLatin1String("Escrita Repetida")) ++repetidas;
      };
      QElapsedTimer relogio;
      relogio.start();
      const TResultadoArquivo r = ArquivarPorFatias(
          QDate(2024, 1, 1), QDate(2024, 12, 31),
          [](const QDate& de, const QDate& ate) {
            return PlanoArquivamento(PaginaArquivo::Financeiro, false, {QStringLiteral("Contas Pagas")}, de, ate,
                                     QString());
          },
          nullptr);
      std::printf("ARQUIVO NO=%s TITULOS=%d FATIAS=%d MOVIDAS=%d LINHAS=%llu CONFLITOS_REPETIDOS=%d SEGUNDOS=%.1f "
                  "ERRO=%s\n",
                  qPrintable(no), titulos, r.Fatias, r.Movidas, static_cast<unsigned long long>(r.Linhas), repetidas,
                  relogio.elapsed() / 1000.0, qPrintable(r.Erro));
      std::fflush(stdout);
      p.AoRegistrarEvento = {};
      EXPECT_TRUE(r.Erro.isEmpty()) << r.Erro.toStdString();
      EXPECT_EQ(r.Linhas, quint64(titulos));
    }
    if (copia || restauro) {
      const QString destino = qEnvironmentVariable("VARNEL_GALERA_BACKUP");
      ASSERT_FALSE(destino.isEmpty());
      // The network database's tables, as a supervisor's backup offers them
      // (the workstation's own tables are not the cluster's).
      const TBancosBackup bancos{&p.VarnelRede, &p.VarnelLocal, nullptr};
      std::vector<TLinhaBackup> linhas = copia ? OfertaDeBackup(bancos, false, QDate::currentDate())
                                               : OfertaDeRestauro(destino, false, QDate::currentDate());
      std::erase_if(linhas, [](const TLinhaBackup& l) { return l.Escopo != QLatin1Char('R') || l.Site; });
      ASSERT_FALSE(linhas.empty());
      QElapsedTimer relogio;
      relogio.start();
      const QString trabalho = pasta + QStringLiteral("/tmp/copia");
      const TResultadoBackup r = copia ? ExecutarBackup(bancos, linhas, destino, trabalho, false)
                                       : ExecutarRestauro(bancos, linhas, destino, trabalho);
      std::printf("%s NO=%s TABELAS=%d FEITAS=%d FALHAS=%d SEGUNDOS=%.1f\n", copia ? "BACKUP" : "RESTAURO",
                  qPrintable(no), int(linhas.size()), int(r.Feitas.size()), int(r.Erros.size()),
                  relogio.elapsed() / 1000.0);
      for (const QString& e : r.Erros) std::printf("FALHA=%s\n", qPrintable(e.simplified().left(300)));
      std::fflush(stdout);
      EXPECT_TRUE(r.Erros.isEmpty());
      EXPECT_EQ(r.Feitas.size(), qsizetype(linhas.size()));
    }
  }
  Proceda.reset();
  ServidorPrivado(pasta + QStringLiteral("/mysql")).Parar();
}

}  // namespace
