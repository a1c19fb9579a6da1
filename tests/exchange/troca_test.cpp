// The branch and head-office exchange end to end: the branch's window packs
// its movement and the real exchange program uploads it to a loopback FTP
// server; the head office's window has the program fetch it and merges it,
// exactly once.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUuid>

#include "exchange/dados/pacote_filial.h"
#include "exchange/dados/recepcao_matriz.h"
#include "exchange/telas/autoria.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "platform/arquivos.h"
#include "platform/impressora_sistema.h"
#include "platform/sonda_banco.h"
#include "support/leitor_pacote_troca.h"
#include "support/servidor_ftp.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

const QStringList kTabelasTroca{"venda", "vendadet", "recpag", "cliente", "caixa", "os", "osdet",
                                "apurado", "apuradodet", "estoque", "fornec"};

class TrocaFilial : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaRecPag,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet,
                      &TGenericoDb::CriaApurado, &TGenericoDb::CriaApuradoDet, &TGenericoDb::CriaEstoque,
                      &TGenericoDb::CriaFornec, &TGenericoDb::CriaPacoteRecebido})
      (db.*cria)(nullptr);
    for (const QString& t : kTabelasTroca) Rede("delete from " + t);
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->FilialFTP.Text = "LOJA01";
    Proceda->MatrizFtp.Text = "MATRIZ";
    Proceda->UsuarioFtp.Text = "troca";
    Proceda->SenhaFTP.Text = "segredo";
    Proceda->DataBase.Text = "31/03/2026";
    QDir().mkpath(Pasta() + "/ftp");
    m_ftp = std::make_unique<ServidorFtpTeste>(Pasta() + "/ftp", "troca", "segredo");
    ASSERT_FALSE(m_ftp->Endereco().isEmpty());
    Proceda->EnderecoFtp.Text = m_ftp->Endereco();
    QFile::link(QStringLiteral(VARNEL_ONDARA), Pasta() + "/ondara");
    m_iniciar = TAutoria::IniciarOndara();
    // The program runs to its end before the window goes on (the marker
    // wait then finds the marker gone at once).
    TAutoria::IniciarOndara() = [this](const QString& programa, const QStringList& argumentos) {
      Iniciados << argumentos;
      if (argumentos.value(0) == kModoMatrizReceber) ListaDeFiliais = ListaLocal();
      QProcess p;
      p.start(programa, argumentos);
      p.waitForFinished(20000);
      SaidaOndara += QString::fromUtf8(p.readAllStandardError());
      return true;
    };
  }
  void TearDown() override {
    TAutoria::IniciarOndara() = m_iniciar;
    m_ftp.reset();
    try {
      Sql("drop database if exists `" + Filial() + "`");
    } catch (...) {
    }
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Filial() const { return Nome() + "fl"; }

  // A branch's database beside the head office's, with the same tables.
  void CriarFilial() {
    Sql("create database `" + Filial() + "`");
    for (const QString& t : kTabelasTroca)
      Sql("create table `" + Filial() + "`." + t + " like `" + Nome() + "`." + t);
  }
  // LOJA01's March, its February, a dateless sale and another company's.
  void MovimentoDaFilial(const QString& banco) {
    const auto s = [&](const QString& sql) { Sql(sql, banco); };
    s("insert into venda (Numero,Empresa,Data,Tipo) values ('100','LOJA01','2026-03-10','1'),"
      "('101','LOJA01',null,'1'),('102','LOJA01','2026-02-10','1'),('200','LOJA02','2026-03-10','1'),"
      "('103','LOJA01','2026-03-31','2')");
    s("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data,Descricao) values "
      "('100','LOJA01','P1',3,'UN','1','2026-03-10','CANETA'),('103','LOJA01','P1',5,'UN','2','2026-03-31','CANETA'),"
      "('101','LOJA01','P1',1,'UN','1',null,'CANETA'),('102','LOJA01','P1',9,'UN','1','2026-02-10','CANETA'),"
      "('200','LOJA02','P1',4,'UN','1','2026-03-10','CANETA')");
    s("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "
      "('NF1','2026-03-05','CLI','LOJA01',null,'1/1'),('NF2','2026-03-06','CLI','LOJA01','2026-03-20','1/1'),"
      "('NF3','2026-03-07','CLI','LOJA01',null,'1/1'),('NF4','2026-03-08','CLI','LOJA01',null,'1/3'),"
      "('NF4','2026-03-08','CLI','LOJA01',null,'2/3'),('NF4','2026-03-08','CLI','LOJA01',null,'3/3'),"
      "('NF9','2026-01-05','CLI','LOJA01',null,'1/1')");
    s("insert into cliente (Fantasia,Empresa) values ('ANA','LOJA01'),(null,'LOJA01'),('BIA','LOJA02')");
    s("insert into caixa (Empresa,DataEmissao,Documento) values ('LOJA01','2026-03-10','C1'),"
      "('LOJA01','2026-04-01','C2')");
  }
  // The package of the branch's database, as the branch's window writes it.
  QString PacoteDaFilial(const QString& nome) {
    TConexao c;
    c.Database = Filial();
    TPacoteFilial pacote(c);
    pacote.Montar("LOJA01", "01/03/2026", "31/03/2026", "lg032026");
    TManifestoPacote m{"LOJA01", kModoFilialEnviar, "01/03/2026", "31/03/2026", nome, {}};
    const QString arquivo = Pasta() + "/" + nome + ".zip";
    QString erro;
    EXPECT_TRUE(pacote.Gravar(arquivo, m, &erro)) << erro.toStdString();
    return arquivo;
  }

  // The window opened in a mode and made the active one, as its caller opens it.
  TAutoria* Abrir(const QString& modo) {
    auto* a = new TAutoria;
    a->Abrir(modo);
    QApplication::setActiveWindow(a);
    QApplication::processEvents();
    return a;
  }
  // Keys as the user types them, to whatever holds the focus.
  void Tecla(int tecla, const QString& texto = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TeclaTeste(QApplication::focusWidget(), tecla, texto);
  }
  void Digitar(const QString& texto) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    DigitarTeste(QApplication::focusWidget(), texto);
  }
  // "Receber dados da Matriz" by the keys, for March 2026.
  void ReceberDaMatriz() {
    Roteiro.Limpar();
    auto* a = Abrir("FILIAL");
    TFormProceda::FocaControle(a->BtFilialReceberMatriz);
    Tecla(Qt::Key_Space, " ");
    Periodo(a, "01032026", "31032026");
  }
  void Periodo(TAutoria* a, const QString& inicio, const QString& fim) {
    EXPECT_EQ(QApplication::focusWidget(), a->Inicio);
    Digitar(inicio);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a->Fim);
    Digitar(fim);
    Tecla(Qt::Key_Return);
  }

  std::unique_ptr<ServidorFtpTeste> m_ftp;
  std::function<bool(const QString&, const QStringList&)> m_iniciar;
  QList<QStringList> Iniciados;
  QString SaidaOndara;
  QString ListaDeFiliais;
  // The branches of the reception's work list, in the local database.
  QString ListaLocal() {
    TConsulta lista(&Proceda->VarnelLocal);
    lista.SetSQL("select coalesce(group_concat(Descricao order by recno),'') from empresaftp");
    lista.Open();
    return lista.Fields(0).AsString();
  }
};

TEST_F(TrocaFilial, FilialEnviaOMovimentoDoPeriodo) {
  MovimentoDaFilial(Nome());
  // A number standing twice: its lines go once.
  Rede("insert into venda (Numero,Empresa,Data,Tipo) values ('100','LOJA01','2026-03-11','1')");
  // A title without a document date, one of another month paid in this one,
  // and a cash row without a date: all of them go.
  Rede("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "
       "('NF8',null,'CLI','LOJA01',null,'1/1'),('NF7','2026-01-05','CLI','LOJA01','2026-03-15','1/1')");
  Rede("insert into caixa (Empresa,DataEmissao,Documento) values ('LOJA01',null,'C3')");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    QDir(Pasta() + "/ftp").removeRecursively();
    QDir().mkpath(Pasta() + "/ftp");
    Iniciados.clear();
    auto* a = Abrir("FILIAL");
    EXPECT_FALSE(a->PgOndara->isTabVisible(0));
    EXPECT_EQ(QApplication::focusWidget(), a->BtFilialEnviarMatriz);
    EXPECT_LE(a->width(), tamanho.width());
    Tecla(Qt::Key_Space, " ");
    ASSERT_TRUE(a->PnPeriodo->isVisible());
    EXPECT_EQ(a->Inicio->text(), "31/03/2026");
    Periodo(a, "01032026", "31032026");
    ASSERT_EQ(Iniciados.size(), 1) << SaidaOndara.toStdString();
    EXPECT_EQ(Iniciados[0], (QStringList{"FILIAL-ENVIAR-MATRIZ", m_ftp->Endereco(), "troca", "segredo",
                                         Pasta() + "/internet/enviar/", "LOJA01.zip", "NAO"}));
    EXPECT_TRUE(SaidaOndara.isEmpty()) << SaidaOndara.toStdString();
  }
  // Read on the server by a reader of its own.
  const PacoteLido p = LerPacoteTroca(Pasta() + "/ftp/LOJA01.zip");
  ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
  EXPECT_EQ(p.Ordem, (QStringList{"ftpcliente", "ftpvenda", "ftpapurado", "ftpapuradodet", "ftpvendadet", "ftpos",
                                  "ftposdet", "ftprecpag", "ftpcaixa", "manifesto.txt"}));
  EXPECT_EQ(p.Manifesto.value("remetente"), "LOJA01");
  EXPECT_EQ(p.Manifesto.value("inicio"), "01/03/2026");
  const MembroPacoteLido& venda = p.Membros["ftpvenda"];
  QStringList numeros = venda.Coluna("Numero");
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"100", "100", "101", "103"}));
  QStringList linhas = p.Membros["ftpvendadet"].Coluna("Numero");
  linhas.sort();
  EXPECT_EQ(linhas, (QStringList{"100", "101", "103"}));
  EXPECT_EQ(p.Membros["ftpcliente"].Linhas.size(), 2);  // the own company's, whatever the period
  QStringList caixa = p.Membros["ftpcaixa"].Coluna("Documento");
  caixa.sort();
  EXPECT_EQ(caixa, (QStringList{"C1", "C3"}));
  QStringList titulos = p.Membros["ftprecpag"].Coluna("Documento");
  titulos.sort();
  // NF9 is out of the period
  EXPECT_EQ(titulos, (QStringList{"NF1", "NF2", "NF3", "NF4", "NF4", "NF4", "NF7", "NF8"}));
}

TEST_F(TrocaFilial, FaltaDeConfiguracaoESemVendas) {
  auto* a = Abrir("FILIAL");
  Proceda->SenhaFTP.Text.clear();
  Tecla(Qt::Key_Space, " ");
  EXPECT_TRUE(Roteiro.Mostrou("É necessário Configurar os Dados referentes a Conexão com a Internet"));
  EXPECT_FALSE(a->PnPeriodo->isVisible());
  EXPECT_TRUE(a->PnOndara->isVisible());
  a->close();

  // No sales in the period: asked; "NAO" writes nothing and starts nothing.
  Proceda->SenhaFTP.Text = "segredo";
  a = Abrir("FILIAL");
  Tecla(Qt::Key_Space, " ");
  Roteiro.Responder("NAO");
  Periodo(a, "01032026", "31032026");
  EXPECT_TRUE(Roteiro.Mostrou("Não existe Movimento no Arquivo de Vendas"));
  EXPECT_TRUE(Iniciados.isEmpty());
  EXPECT_TRUE(QDir(Pasta() + "/internet/enviar").isEmpty());

  // The capture mode: its page alone, no connection choice.
  a = Abrir("LOCAL");
  EXPECT_EQ(a->windowTitle(), "Capturar Dados");
  EXPECT_TRUE(a->Velox->isHidden());
  EXPECT_EQ(a->PgOndara->currentIndex(), 2);
  EXPECT_FALSE(a->PgOndara->isTabVisible(0));
  EXPECT_FALSE(a->PgOndara->isTabVisible(1));
  a->close();
}

// The window's modal run ended at once (as a script answers it): off the
// screen when the entry returns, its deletion asked. A close that reaches it
// then (the program closing its windows) lets the loop run as it takes the
// notice down, where the window goes: nothing of it runs after, and nothing
// keeps its address.
TEST_F(TrocaFilial, FechadaDepoisDoModal) {
  DefinirRoteiroModal([](QDialog&) { return 0; });
  auto* a = new TAutoria;
  const QPointer<TAutoria> janela(a);
  EXPECT_EQ(Autoria, a);
  EXPECT_FALSE(a->MostraOndara("FILIAL"));
  DefinirRoteiroModal(nullptr);
  ASSERT_TRUE(janela);
  EXPECT_FALSE(janela->isVisible());
  janela->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
  EXPECT_EQ(Autoria, nullptr);
}

TEST_F(TrocaFilial, MatrizRecebeUmaVezSo) {
  CriarFilial();
  MovimentoDaFilial(Filial());
  const QString primeiro = PacoteDaFilial("pacote-1");
  // The head office: the product at 10, an old copy of sale 100 and a sale
  // of its own for the branch, the titles NF2 open and NF3 settled, an old customer.
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',10)");
  Rede("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('100','LOJA01','2026-03-10','1','VELHA'),"
       "('150','LOJA01','2026-03-11','1','MATRIZ')");
  Rede("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "
       "('NF2','2026-03-06','CLI','LOJA01',null,'1/1'),('NF3','2026-03-07','CLI','LOJA01','2026-03-09','MATRIZ')");
  Rede("insert into cliente (Fantasia,Empresa) values ('VELHO','LOJA01')");
  // The event log of the month the hub writes in.
  Proceda->DataBase.Text = QDate::currentDate().toString("dd/MM/yyyy");
  const QString lg = TNucleoDados::TabelaLogDoMes(QDate::currentDate());
  TGenericoDb().CriaTmpEmpresaV(nullptr);
  Sql("insert into empresav (Descricao) values ('MATRIZ'),('LOJA01')", Nome() + "tmp");

  const auto receber = [&](const QString& pacote) {
    QFile::copy(pacote, Pasta() + "/ftp/LOJA01.zip");
    Roteiro.Limpar();
    auto* a = Abrir("MATRIZ");
    EXPECT_FALSE(a->PgOndara->isTabVisible(1));
    TFormProceda::FocaControle(a->BtMatrizReceberFilial);
    Tecla(Qt::Key_Space, " ");
    Periodo(a, "01032026", "31032026");
    EXPECT_EQ(QApplication::focusWidget(), a->BoxFilial);
    EXPECT_EQ(a->BoxFilial->count(), 1);
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(Pasta() + "/ftp/LOJA01.zip"));  // fetched and taken off the server
    EXPECT_FALSE(QFile::exists(Pasta() + "/internet/recebido/LOJA01.zip"));
  };
  receber(primeiro);
  EXPECT_TRUE(Roteiro.Mostrou("Captura Internet concluída com Sucesso Duracao = ")) << Roteiro.Textos().toStdString();
  // The work list held the branch while the program fetched, and is used up.
  EXPECT_EQ(ListaDeFiliais, "LOJA01");
  EXPECT_EQ(ListaLocal(), "");
  EXPECT_EQ(V("select group_concat(Numero order by Numero) from venda where Empresa='LOJA01'"), "100,103,150");
  EXPECT_EQ(V("select count(*) from venda where Observacao='VELHA'"), "0");
  EXPECT_EQ(V("select group_concat(concat(Numero,':',round(Qtde)) order by Numero) from vendadet"), "100:3,103:5");
  EXPECT_EQ(V("select round(Saldo) from estoque"), "12");
  EXPECT_EQ(V("select group_concat(concat(Documento,'/',Historico,'/',coalesce(DataPagamento,'-')) order by "
              "Documento,Historico) from recpag"),
            "NF1/1/1/-,NF2/1/1/2026-03-20,NF3/MATRIZ/2026-03-09,NF4/1/3/-,NF4/2/3/-,NF4/3/3/-");
  EXPECT_EQ(V("select group_concat(Fantasia) from cliente"), "ANA");
  EXPECT_EQ(V("select count(*) from caixa where Documento='C1'"), "1");
  EXPECT_EQ(V("select count(*) from " + lg + " where operacao='Capturar Internet' and detalhe like "
              "'%Captura da Empresa=LOJA01 Início=01/03/2026 Fim=31/03/2026 Arquivo [Venda] ( Duração=%'"),
            "1");

  // The same package again: refused, nothing moves.
  receber(primeiro);
  EXPECT_TRUE(Roteiro.Mostrou("já foi incorporado")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("com Sucesso"));
  EXPECT_EQ(V("select round(Saldo) from estoque"), "12");
  EXPECT_EQ(V("select count(*) from " + lg + " where operacao='Capturar Internet' and detalhe like "
              "'%já foi incorporado%'"),
            "1");

  // A new package of the period: each document once, the balance unmoved.
  receber(PacoteDaFilial("pacote-2"));
  EXPECT_TRUE(Roteiro.Mostrou("com Sucesso"));
  EXPECT_EQ(V("select count(*) from venda"), "3");
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  EXPECT_EQ(V("select round(Saldo) from estoque"), "12");
  EXPECT_EQ(V("select count(*) from recpag"), "6");
}

TEST_F(TrocaFilial, MatrizEnviaOsGruposEscolhidos) {
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',1),('P1','LOJA02','UN',2)");
  Rede("insert into venda (Numero,Empresa,Data,Tipo) values ('1','LOJA01','2026-03-01','2'),"
       "('2','LOJA02','2026-03-31','4'),('3','LOJA01','2026-04-01','2')");
  Rede("insert into vendadet (Numero,Empresa,Codigo,Qtde,Data) values ('1','LOJA01','P1',1,'2026-03-01'),"
       "('3','LOJA01','P1',1,'2026-04-01')");
  Rede("insert into recpag (Documento,DataDocumento,DataVencimento,DataPagamento,Empresa) values "
       "('A','2026-01-01','2026-01-10','2026-03-15','LOJA01'),('B','2026-01-01','2026-01-10',null,'LOJA01'),"
       "('C','2026-03-31',null,null,'LOJA02')");
  Proceda->DataBase.Text = QDate::currentDate().toString("dd/MM/yyyy");
  auto* a = Abrir("MATRIZ");
  Tecla(Qt::Key_Space, " ");  // "Enviar Arquivos para Filial", focused at opening
  Periodo(a, "01032026", "31032026");
  ASSERT_EQ(QApplication::focusWidget(), a->BoxFilial);
  EXPECT_EQ(a->windowTitle(), "Escolha os Arquivos");
  ASSERT_EQ(a->BoxFilial->count(), 10);
  EXPECT_EQ(a->BoxFilial->item(1)->checkState(), Qt::Checked);  // "Estoque" alone
  // "Movimento de Estoque" (5th) and "Movimento Financeiro" (8th) ticked by keys.
  for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Space, " ");
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Space, " ");
  Tecla(Qt::Key_Return);
  ASSERT_EQ(Iniciados.size(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Iniciados[0].mid(4), (QStringList{Pasta() + "/internet/enviar/", "LOJA01.zip", "NAO"}));
  const PacoteLido p = LerPacoteTroca(Pasta() + "/ftp/LOJA01.zip");
  ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
  EXPECT_EQ(p.Ordem, (QStringList{"ftpestoque", "ftpvenda", "ftpvendadet", "ftprecpag", "manifesto.txt"}));
  EXPECT_EQ(p.Manifesto.value("modo"), "MATRIZ-ENVIAR-FILIAL");
  EXPECT_EQ(p.Membros["ftpestoque"].Linhas.size(), 2);  // every company's
  EXPECT_EQ(p.Membros["ftpvenda"].Coluna("Numero"), (QStringList{"1", "2"}));
  EXPECT_EQ(p.Membros["ftpvendadet"].Coluna("Numero"), QStringList{"1"});
  EXPECT_EQ(p.Membros["ftprecpag"].Coluna("Documento"), (QStringList{"A", "C"}));
  EXPECT_EQ(V("select count(*) from " + TNucleoDados::TabelaLogDoMes(QDate::currentDate()) +
              " where operacao='Matriz Enviar' and detalhe like '%Enviando Início=01/03/2026 Fim=31/03/2026 "
              "Arquivos FTP [RecPag][Estoque][Moviemento de Estoque]'"),
            "1");
}

TEST_F(TrocaFilial, FilialRecebeAMatriz) {
  // The head office's package: every company's products, LOJA01's three
  // instalments of one key, a purchase and a sale "1" of LOJA01.
  CriarFilial();
  const auto m = [&](const QString& sql) { Sql(sql, Filial()); };
  m("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',7),('P1','LOJA02','UN',2)");
  m("insert into recpag (Documento,Cliente,Historico,Empresa,DataDocumento) values "
    "('NF4','CLI','PARCELA','LOJA01','2026-03-08'),('NF4','CLI','PARCELA','LOJA01','2026-03-08'),"
    "('NF4','CLI','PARCELA','LOJA01','2026-03-08'),('NF5','CLI','X','LOJA02','2026-03-08')");
  m("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('7','LOJA01','2026-03-02','2','MATRIZ'),"
    "('1','LOJA01','2026-03-02','1','MATRIZ')");
  m("insert into vendadet (Numero,Empresa,Codigo,Qtde,Data) values ('7','LOJA01','P1',4,'2026-03-02'),"
    "('1','LOJA01','P1',1,'2026-03-02')");
  {
    TConexao c;
    c.Database = Filial();
    TPacoteFilial pacote(c);
    pacote.MontarMatriz({"estoque", "recpag", "venda", "vendadet"}, "01/03/2026", "31/03/2026");
    QString erro;
    ASSERT_TRUE(pacote.Gravar(Pasta() + "/ftp/MATRIZ.zip",
                              {"MATRIZ", kModoMatrizEnviar, "01/03/2026", "31/03/2026", "pacote-m", {}}, &erro));
  }
  // The branch: a product of its own the head office lacks, another
  // company's product, an old instalment and its own sale "1".
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P9','LOJA01','UN',1),('P5','LOJA02','UN',5)");
  Rede("insert into recpag (Documento,Cliente,Historico,Empresa) values ('NF4','CLI','PARCELA','LOJA01')");
  Rede("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('1','LOJA01','2026-03-02','1','FILIAL')");
  Proceda->DataBase.Text = QDate::currentDate().toString("dd/MM/yyyy");
  const QString lg = TNucleoDados::TabelaLogDoMes(QDate::currentDate());
  const auto receber = [&] { ReceberDaMatriz(); };
  receber();
  ASSERT_TRUE(Roteiro.Mostrou("Sucesso na Recepção dos Arquivos Vindo da Matriz !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Iniciados.last().mid(4), (QStringList{Pasta() + "/internet/recebido/", "matriz.zip", "NAO"}));
  EXPECT_FALSE(ArquivoSemCaixa(Pasta() + "/internet/recebido", "sucesso.db").isEmpty());
  EXPECT_EQ(V("select group_concat(concat(Codigo,Empresa,round(Saldo)) order by Empresa,Codigo) from estoque"),
            "P1LOJA017,P5LOJA025");
  EXPECT_EQ(V("select count(*) from recpag where Documento='NF4'"), "3");
  EXPECT_EQ(V("select count(*) from recpag where Empresa='LOJA02'"), "0");
  EXPECT_EQ(V("select group_concat(concat(Numero,Observacao) order by Numero) from venda"), "1FILIAL,7MATRIZ");
  EXPECT_EQ(V("select group_concat(Numero) from vendadet"), "7");
  EXPECT_EQ(V("select count(*) from " + lg + " where operacao='Filial Receber' and detalhe like "
              "'%Filial Recebido FTP Início=01/03/2026 Fim=31/03/2026 Arquivos=[Estoque][Financeiro]"
              "[Compra, Entrada Interna, Saída Interna]'"),
            "1");
  // The package stays on the server for the other branches: once here.
  receber();
  EXPECT_TRUE(Roteiro.Mostrou("já foi incorporado")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "3");
  // No package on the server: told, nothing changes.
  QFile::remove(Pasta() + "/ftp/MATRIZ.zip");
  receber();
  EXPECT_TRUE(Roteiro.Mostrou("Operação mal Sucedida, Tente Outra Vez. O pacote [matriz.zip] não veio do FTP [" +
                              Proceda->EnderecoFtp.Text + "] para a pasta [" + Pasta() + "/internet/recebido/]"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "3");
}

// The round with the guide's settings, over the loopback FTP server and the
// exchange program: the head office ("Nome da Empresa Filial" and "Nome da
// Empresa Matriz" both MATRIZ) sends its package under its own name, and
// the branch (LOJA01, its head office MATRIZ) fetches it by that name and
// merges it once; fetched again, nothing is merged twice.
TEST_F(TrocaFilial, RodadaDaMatrizParaAFilialComOsDadosDoGuia) {
  CriarFilial();
  // The branch keeps the packages it merged, as every installation does.
  Sql("create table `" + Filial() + "`.pacoterecebido like `" + Nome() + "`.pacoterecebido");
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',7),('P1','LOJA02','UN',2)");
  Rede("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('7','LOJA01','2026-03-02','2','MATRIZ')");
  Rede("insert into vendadet (Numero,Empresa,Codigo,Qtde,Data) values ('7','LOJA01','P1',4,'2026-03-02')");
  Rede("insert into recpag (Documento,Cliente,Historico,Empresa,DataDocumento) values "
       "('NF4','CLI','PARCELA','LOJA01','2026-03-08')");
  Proceda->DataBase.Text = QDate::currentDate().toString("dd/MM/yyyy");
  // The head office.
  Proceda->FilialFTP.Text = "MATRIZ";
  Proceda->MatrizFtp.Text = "MATRIZ";
  auto* a = Abrir("MATRIZ");
  Tecla(Qt::Key_Space, " ");  // "Enviar Arquivos para Filial"
  Periodo(a, "01032026", "31032026");
  ASSERT_EQ(QApplication::focusWidget(), a->BoxFilial);
  for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Space, " ");  // "Movimento de Estoque"
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Space, " ");  // "Movimento Financeiro"
  Tecla(Qt::Key_Return);
  ASSERT_EQ(Iniciados.size(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Iniciados[0].mid(4), (QStringList{Pasta() + "/internet/enviar/", "MATRIZ.zip", "NAO"}));
  ASSERT_TRUE(QFileInfo::exists(Pasta() + "/ftp/MATRIZ.zip")) << SaidaOndara.toStdString();

  // The branch, on its own database: a product of its own and another
  // company's.
  TConexao& rede = Proceda->VarnelRede;
  rede.Disconnect();
  rede.Database = Filial();
  const auto f = [&](const QString& sql) { return Valor(sql, Filial()); };
  Sql("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P9','LOJA01','UN',1),('P5','LOJA02','UN',5)",
      Filial());
  Proceda->FilialFTP.Text = "LOJA01";
  Proceda->MatrizFtp.Text = "MATRIZ";
  const auto receber = [&] { ReceberDaMatriz(); };
  receber();
  EXPECT_TRUE(Roteiro.Mostrou("Sucesso na Recepção dos Arquivos Vindo da Matriz !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Iniciados.last().mid(4), (QStringList{Pasta() + "/internet/recebido/", "matriz.zip", "NAO"}));
  const auto conferir = [&] {
    EXPECT_EQ(f("select group_concat(concat(Codigo,Empresa,round(Saldo)) order by Empresa,Codigo) from estoque"),
              "P1LOJA017,P5LOJA025");
    EXPECT_EQ(f("select count(*) from recpag where Documento='NF4' and Empresa='LOJA01'"), "1");
    EXPECT_EQ(f("select group_concat(concat(Numero,Observacao)) from venda"), "7MATRIZ");
    EXPECT_EQ(f("select group_concat(concat(Numero,round(Qtde))) from vendadet"), "74");
  };
  conferir();
  receber();
  EXPECT_TRUE(Roteiro.Mostrou("já foi incorporado")) << Roteiro.Textos().toStdString();
  conferir();
  rede.Disconnect();
  rede.Database = Nome();
}

TEST_F(TrocaFilial, EsperaPeloProgramaTemLimite) {
  TGenericoDb().CriaTmpEmpresaV(nullptr);
  Sql("insert into empresav (Descricao) values ('LOJA01')", Nome() + "tmp");
  // A program that never ends its work: the marker stays.
  TAutoria::IniciarOndara() = [this](const QString&, const QStringList& argumentos) {
    Iniciados << argumentos;
    return true;
  };
  const int limite = TAutoria::TempoLimiteMarcadorSegundos();
  TAutoria::TempoLimiteMarcadorSegundos() = 0;
  auto* a = Abrir("MATRIZ");
  TFormProceda::FocaControle(a->BtMatrizReceberFilial);
  Tecla(Qt::Key_Space, " ");
  Periodo(a, "01032026", "31032026");
  Tecla(Qt::Key_Return);
  TAutoria::TempoLimiteMarcadorSegundos() = limite;
  ASSERT_EQ(Iniciados.size(), 1);
  EXPECT_EQ(Iniciados[0].mid(4), (QStringList{Pasta() + "/internet/recebido/", "pravelo.zip", "NAO"}));
  EXPECT_TRUE(Roteiro.Mostrou("O programa de transferência não terminou em 0 minutos")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Captura Internet concluída"));
  EXPECT_FALSE(QFile::exists(Pasta() + "/internet/recebido/pravelo.db"));
}

TEST_F(TrocaFilial, TabelaRecebidaSemColunaNaoApagaNada) {
  CriarFilial();
  MovimentoDaFilial(Filial());
  Sql("alter table `" + Filial() + "`.cliente drop column Fantasia");
  const QString pacote = PacoteDaFilial("pacote-c");
  Rede("insert into cliente (Fantasia,Empresa) values ('VELHO','LOJA01')");
  const TResultadoRecepcao r =
      ReceberPacoteFilial({pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"});
  EXPECT_EQ(r.Situacao, TResultadoRecepcao::Estado::Recebido);
  ASSERT_EQ(r.Falhas.size(), 1);
  EXPECT_TRUE(r.Falhas[0].contains("ftpcliente")) << r.Falhas[0].toStdString();
  EXPECT_EQ(V("select group_concat(Fantasia) from cliente"), "VELHO");
  EXPECT_EQ(V("select count(*) from venda"), "2");

  // A package whose member does not match its manifest is refused whole.
  {
    QFile f(pacote);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    b[b.size() / 3] = char(b[b.size() / 3] ^ 0x55);
    f.seek(0);
    f.write(b);
  }
  EXPECT_EQ(ReceberPacoteFilial({pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"}).Situacao,
            TResultadoRecepcao::Estado::Recusado);
}

TEST_F(TrocaFilial, FalhaNoMeioNaoDeixaMetade) {
  CriarFilial();
  MovimentoDaFilial(Filial());
  const QString pacote = PacoteDaFilial("pacote-f");
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',10)");
  // The lines' insert fails after the cash rows, titles, customers and
  // sales went in: all of it is undone and the package is not recorded.
  Rede("create trigger trocafalha before insert on vendadet for each row "
       "signal sqlstate '45000' set message_text='disco cheio'");
  const TPedidoRecepcao pedido{pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"};
  EXPECT_THROW(ReceberPacoteFilial(pedido), ErroBanco);
  for (const char* t : {"caixa", "recpag", "cliente", "venda", "vendadet", "pacoterecebido"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_EQ(V("select round(Saldo) from estoque"), "10");
  // Run again once mended: merged whole, once.
  Rede("drop trigger trocafalha");
  EXPECT_EQ(ReceberPacoteFilial(pedido).Situacao, TResultadoRecepcao::Estado::Recebido);
  EXPECT_EQ(ReceberPacoteFilial(pedido).Situacao, TResultadoRecepcao::Estado::JaRecebido);
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  EXPECT_EQ(V("select round(Saldo) from estoque"), "12");
}

// The package of a month and its merge send the same few statements
// whatever the month holds: a month and one four times its size, each
// packed at the branch and merged on the head office's older copy, store
// the rules' rows and send as many statements.
// The fixed part: products matched by their code as the server compares it
// ("p1" is P1), a line in another unit converted, a unit without
// conversion and a product not registered moving nothing, the replaced
// sale's line back on the balance; titles told apart by letter case both
// kept, the settled title of the head office kept, the open one replaced;
// a cash count replacing the head office's with its lines.
TEST_F(TrocaFilial, MesclaDoMesEmComandosQueNaoCrescem) {
  CriarFilial();
  TGenericoDb db;
  db.CriaUnidade(nullptr);
  Rede("update unidade set Relacao=12 where descricao='CX'");
  std::vector<qint64> comandos, comandosPacote;
  for (const int n : {1, 4}) {
    SCOPED_TRACE(n);
    for (const QString& t : kTabelasTroca) {
      Rede("delete from " + t);
      Sql("delete from " + t, Filial());
    }
    Rede("delete from pacoterecebido");
    const auto f = [&](const QString& sql) { Sql(sql, Filial()); };
    QStringList vendas, linhas, titulos, clientes;
    for (int i = 0; i < 10 * n; ++i) {
      vendas << QString("('V%1','LOJA01','2026-03-%2','1')").arg(i).arg(1 + i % 28);
      for (int j = 0; j < 2; ++j)
        linhas << QString("('V%1','LOJA01','B%2',1,'UN','1','2026-03-%3')").arg(i).arg((2 * i + j) % 7).arg(1 + i % 28);
      titulos << QString("('T%1','2026-03-%2','C%1','LOJA01',null,'1/1')").arg(i).arg(1 + i % 28);
    }
    for (int i = 0; i < 5 * n; ++i) clientes << QString("('CLIENTE %1','LOJA01')").arg(i);
    f("insert into venda (Numero,Empresa,Data,Tipo) values ('E1','LOJA01','2026-03-10','1')," + vendas.join(','));
    f("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data) values "
      "('E1','LOJA01','P1',1,'UN','1','2026-03-10'),('E1','LOJA01','p1',2,'UN','1','2026-03-10'),"
      "('E1','LOJA01','P2',1,'CX','1','2026-03-10'),('E1','LOJA01','P3',1,'PC','1','2026-03-10'),"
      "('E1','LOJA01','NAOHA',1,'UN','1','2026-03-10')," + linhas.join(','));
    f("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "
      "('NF5','2026-03-05','CLI','LOJA01',null,'1/2'),('nf5','2026-03-05','CLI','LOJA01',null,'2/2'),"
      "('PAGO1','2026-03-06','CLI','LOJA01',null,'FILIAL'),('ABERTO1','2026-03-07','CLI','LOJA01',null,'FILIAL')," +
      titulos.join(','));
    f("insert into cliente (Fantasia,Empresa) values ('ANA','LOJA01')," + clientes.join(','));
    f("insert into apurado (Operador,Data,NumeroCaixa,Empresa) values ('ANA','2026-03-10','1','LOJA01')");
    f("insert into apuradodet (Operador,Data,NumeroCaixa,Empresa,FormaPagamento) values "
      "('ANA','2026-03-10','1','LOJA01','DINHEIRO'),('ANA','2026-03-10','1','LOJA01','CARTAO')");
    const qint64 antesDoPacote = SondaDoBanco().Comandos;
    const QString pacote = PacoteDaFilial(QString("pacote-%1").arg(n));
    comandosPacote.push_back(SondaDoBanco().Comandos - antesDoPacote);
    // The head office: the products at 100, an old copy of E1 selling 5 of
    // P1, PAGO1 settled and ABERTO1 open, an old count of three lines.
    Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',100),"
         "('P2','LOJA01','UN',100),('P3','LOJA01','UN',100),('B0','LOJA01','UN',100),('B1','LOJA01','UN',100),"
         "('B2','LOJA01','UN',100),('B3','LOJA01','UN',100),('B4','LOJA01','UN',100),('B5','LOJA01','UN',100),"
         "('B6','LOJA01','UN',100)");
    Rede("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('E1','LOJA01','2026-03-10','1','VELHA')");
    Rede("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo) values ('E1','LOJA01','P1',5,'UN','1')");
    Rede("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "
         "('PAGO1','2026-03-06','CLI','LOJA01','2026-03-09','MATRIZ'),"
         "('ABERTO1','2026-03-07','CLI','LOJA01',null,'MATRIZ')");
    Rede("insert into apurado (Operador,Data,NumeroCaixa,Empresa) values ('ANA','2026-03-10','1','LOJA01')");
    Rede("insert into apuradodet (Operador,Data,NumeroCaixa,Empresa,FormaPagamento) values "
         "('ANA','2026-03-10','1','LOJA01','A'),('ANA','2026-03-10','1','LOJA01','B'),"
         "('ANA','2026-03-10','1','LOJA01','C')");

    const qint64 antes = SondaDoBanco().Comandos;
    const TResultadoRecepcao r = ReceberPacoteFilial({pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"});
    comandos.push_back(SondaDoBanco().Comandos - antes);
    ASSERT_EQ(r.Situacao, TResultadoRecepcao::Estado::Recebido) << r.Motivo.toStdString();
    EXPECT_TRUE(r.Falhas.isEmpty()) << r.Falhas.join('\n').toStdString();
    EXPECT_EQ(V("select group_concat(concat(Codigo,'=',round(Saldo)) order by Codigo) from estoque where Codigo "
                "like 'P%'"),
              "P1=102,P2=88,P3=100");
    EXPECT_EQ(V("select round(sum(Saldo)) from estoque where Codigo like 'B%'"), QString::number(700 - 20 * n));
    EXPECT_EQ(V("select count(*) from estoque"), "10");
    EXPECT_EQ(V("select count(*) from venda"), QString::number(1 + 10 * n));
    EXPECT_EQ(V("select count(*) from venda where Observacao='VELHA'"), "0");
    EXPECT_EQ(V("select count(*) from vendadet"), QString::number(5 + 20 * n));
    EXPECT_EQ(V("select group_concat(concat(Documento,'/',Historico) order by binary Documento,Historico) from recpag "
                "where Documento not like 'T%'"),
              "ABERTO1/FILIAL,NF5/1/2,PAGO1/MATRIZ,nf5/2/2");
    EXPECT_EQ(V("select count(*) from recpag"), QString::number(4 + 10 * n));
    EXPECT_EQ(V("select count(*) from cliente"), QString::number(1 + 5 * n));
    EXPECT_EQ(V("select count(*) from apurado"), "1");
    EXPECT_EQ(V("select group_concat(FormaPagamento order by FormaPagamento) from apuradodet"), "CARTAO,DINHEIRO");
    // Again: refused, nothing moves.
    EXPECT_EQ(ReceberPacoteFilial({pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"}).Situacao,
              TResultadoRecepcao::Estado::JaRecebido);
    EXPECT_EQ(V("select round(Saldo) from estoque where Codigo='P1'"), "102");
    EXPECT_EQ(V("select count(*) from recpag"), QString::number(4 + 10 * n));
  }
  ASSERT_EQ(comandos.size(), 2u);
  EXPECT_EQ(comandos[0], comandos[1]);
  EXPECT_LE(comandos[1], 26);
  // The branch's package: a select a member, its columns and tables read once.
  EXPECT_EQ(comandosPacote[0], comandosPacote[1]);
  EXPECT_LE(comandosPacote[1], 12);
}

// With replication on, the merge's statements are queued for the remote
// server whole: each within what the queue keeps, the customers of a
// package of some hundred kilobytes split over several inserts.
TEST_F(TrocaFilial, MesclaReplicadaEmComandosQueAFilaGuardaInteiros) {
  CriarFilial();
  QStringList clientes;
  for (int i = 0; i < 300; ++i) clientes << QString("('%1 %2','LOJA01')").arg(QString(200, 'X')).arg(i);
  Sql("insert into cliente (Fantasia,Empresa) values " + clientes.join(','), Filial());
  Sql("insert into venda (Numero,Empresa,Data,Tipo) values ('1','LOJA01','2026-03-10','1')", Filial());
  const QString pacote = PacoteDaFilial("pacote-r");
  TGenericoDb().CriaSincronia(nullptr);
  Proceda->ReplicacaoLigada = true;
  const TResultadoRecepcao r = ReceberPacoteFilial({pacote, "LOJA01", "01/03/2026", "31/03/2026", "lg032026"});
  Proceda->ReplicacaoLigada = false;
  ASSERT_EQ(r.Situacao, TResultadoRecepcao::Estado::Recebido) << r.Motivo.toStdString();
  EXPECT_EQ(V("select count(*) from cliente"), "300");
  // The queue, in the hub's local database.
  const auto local = [&](const QString& sql) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(sql);
    q.Open();
    return q.Fields(0).AsString();
  };
  EXPECT_GT(local("select count(*) from sincronia where arquivo='cliente' and conteudospesquisacomando like 'insert%'")
                .toInt(),
            1);
  EXPECT_EQ(local("select count(*) from sincronia where length(conteudospesquisacomando)>=65535"), "0");
  EXPECT_EQ(local("select count(*) from sincronia where conteudospesquisacomando like 'insert%' and "
                  "conteudospesquisacomando not like '%)'"),
            "0");
}

// The capture from local packages by keys: a company chosen, the period,
// items ticked with their checks, each package merged once and deleted.
TEST_F(TrocaFilial, CapturaLocalPeloTeclado) {
  CriarFilial();
  const auto f = [&](const QString& sql) { Sql(sql, Filial()); };
  f("insert into cliente (Fantasia,Empresa) values ('ANA','LOJA01'),(null,'LOJA01'),('BIA','LOJA02')");
  f("insert into recpag (Documento,DataDocumento,Cliente,Empresa,ValorReal,Historico) values "
    "('NF1','2026-03-05','CLI','LOJA01',0,'1/1'),('NF2','2026-03-06','CLI','LOJA01',0,'NOVO'),"
    "('NF3','2026-03-07','CLI','LOJA01',0,'NOVO'),('NF4','2026-03-08','CLI','LOJA01',0,'PARC'),"
    "('NF4','2026-03-08','CLI','LOJA01',0,'PARC')");
  f("insert into venda (Numero,Empresa,Data,Tipo) values ('103','LOJA01','2026-03-31','2'),"
    "('104','LOJA01','2026-03-10','1')");
  f("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data) values "
    "('103','LOJA01','P1',7,'UN','2','2026-03-31'),('104','LOJA01','P1',3,'UN','1','2026-03-10')");
  f("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P7','LOJA02','UN',1)");
  const QString local = Pasta() + "/internet/local/";
  QDir().mkpath(local);
  // The packages of the company, as they lie in the local folder.
  const auto pacotes = [&] {
    TConexao c;
    c.Database = Filial();
    for (const QString t : {"cliente", "recpag", "venda", "vendadet", "estoque"}) {
      TPacoteFilial p(c);
      p.MontarMatriz({t}, "01/03/2026", "31/03/2026");
      QString erro;
      ASSERT_TRUE(p.Gravar(local + (t == "cliente" ? "Cliente" : t) + ".zip",
                           {"LOJA01", "CAPTURA", "01/03/2026", "31/03/2026", QUuid::createUuid().toString(), {}}, &erro))
          << erro.toStdString();
    }
  };
  pacotes();
  // The head office: P1 at 10 counting an old copy of purchase 103 (5),
  // NF2 open and NF3 settled, an old customer of the company.
  Rede("insert into estoque (Codigo,Empresa,Unidade,Saldo) values ('P1','LOJA01','UN',10)");
  Rede("insert into venda (Numero,Empresa,Data,Tipo,Observacao) values ('103','LOJA01','2026-03-31','2','VELHA')");
  Rede("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data) values "
       "('103','LOJA01','P1',5,'UN','2','2026-03-31')");
  Rede("insert into recpag (Documento,DataDocumento,Cliente,Empresa,ValorReal,Historico) values "
       "('NF2','2026-03-06','CLI','LOJA01',0,'VELHO'),('NF3','2026-03-07','CLI','LOJA01',50,'PAGO')");
  Rede("insert into cliente (Fantasia,Empresa) values ('VELHO','LOJA01'),('OUTRA','LOJA02')");
  TGenericoDb().CriaEmpresa(nullptr);
  Rede("insert into empresa (Descricao) values ('LOJA01'),('LOJA02')");
  Proceda->MultiEmpresa.Text = "S";
  Proceda->DataBase.Text = QDate::currentDate().toString("dd/MM/yyyy");
  const QString lg = TNucleoDados::TabelaLogDoMes(QDate::currentDate());

  const auto capturar = [&](bool marcarTudo) {
    Roteiro.Limpar();
    auto* a = Abrir("LOCAL");
    const QRect tela = a->screen()->availableGeometry();
    EXPECT_LE(a->frameGeometry().height(), tela.height());
    EXPECT_LE(a->frameGeometry().width(), tela.width());
    EXPECT_EQ(QApplication::focusWidget(), a->CbEmpresaWinchester);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(a->CbEmpresaWinchester->currentText(), "LOJA01");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a->InicioWinchester);
    Digitar("01032026");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a->FimWinchester);
    Digitar("31032026");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a->CbCaptura);
    const auto marcar = [&](const QString& item) {
      const int linha = a->CbCaptura->row(a->CbCaptura->findItems(item, Qt::MatchExactly).value(0));
      ASSERT_GE(linha, 0) << item.toStdString();
      while (a->CbCaptura->currentRow() < linha) Tecla(Qt::Key_Down);
      while (a->CbCaptura->currentRow() > linha) Tecla(Qt::Key_Up);
      Tecla(Qt::Key_Space, " ");
    };
    if (marcarTudo) {
      // Without the package, and two kinds of movement: told, unticked.
      marcar("Fornecedor");
      EXPECT_TRUE(Roteiro.Mostrou("Não foi encontrado o Arquivo [" + Pasta() + "/internet/local/fornec.zip não será "
                                  "possível capturar !!!")) << Roteiro.Textos().toStdString();
      marcar("Movimento de Estoque");
      marcar("Movimento de Estoque ( Entrada Interna + Compra )");
      EXPECT_TRUE(Roteiro.Mostrou("escolha apenas (1)"));
      for (int i = 0; i < a->CbCaptura->count(); ++i) EXPECT_EQ(a->CbCaptura->item(i)->checkState(), Qt::Unchecked);
      marcar("Movimento de Estoque ( Entrada Interna + Compra )");
      marcar("Cadastro de Estoque");
    }
    marcar("Cliente");
    marcar("Movimento Financeiro");
    if (!marcarTudo) marcar("Movimento de Estoque ( Entrada Interna + Compra )");
    if (marcarTudo && !qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
      a->grab().save(QDir(qEnvironmentVariable("VARNEL_CAPTURA")).filePath("captura-local.png"));
    Tecla(Qt::Key_Return);
  };
  capturar(true);
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo Estoque da empresa [LOJA01] está vazio !!!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Captura concluída com Sucesso Duracao = ")) << Roteiro.Textos().toStdString();
  const auto conferir = [&] {
    EXPECT_EQ(V("select group_concat(Fantasia order by Fantasia) from cliente"), "ANA,OUTRA");
    EXPECT_EQ(V("select group_concat(concat(Documento,'/',Historico) order by Documento,Historico) from recpag"),
              "NF1/1/1,NF2/NOVO,NF3/PAGO,NF4/PARC,NF4/PARC");
    EXPECT_EQ(V("select group_concat(concat(Numero,coalesce(Observacao,''))) from venda"), "103");
    EXPECT_EQ(V("select group_concat(concat(Numero,':',round(Qtde))) from vendadet"), "103:7");
    EXPECT_EQ(V("select group_concat(concat(Codigo,round(Saldo)) order by Codigo) from estoque"), "P112");
  };
  conferir();
  EXPECT_TRUE(QDir(local).isEmpty()) << QDir(local).entryList(QDir::Files).join(' ').toStdString();
  EXPECT_EQ(V("select count(*) from " + lg + " where operacao='Capturar HD' and detalhe like "
              "'%Captura da Empresa=LOJA01 Início=01/03/2026 Fim=31/03/2026 Arquivo [Clientes] ( Duração=%'"),
            "1");

  // Packages put back: refused, nothing moves; new packages: each row once.
  QDir(Pasta() + "/copia").removeRecursively();
  pacotes();
  QDir().mkpath(Pasta() + "/copia");
  for (const QString& n : QDir(local).entryList(QDir::Files)) QFile::copy(local + n, Pasta() + "/copia/" + n);
  capturar(false);
  EXPECT_TRUE(Roteiro.Mostrou("com Sucesso")) << Roteiro.Textos().toStdString();
  conferir();
  for (const QString& n : QDir(Pasta() + "/copia").entryList(QDir::Files)) QFile::copy(Pasta() + "/copia/" + n, local + n);
  capturar(false);
  EXPECT_TRUE(Roteiro.Mostrou("já foi capturado")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("com Sucesso"));
  conferir();
}

}  // namespace
