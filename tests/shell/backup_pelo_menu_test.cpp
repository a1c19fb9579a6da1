// Backup and restore as the user walks them from the main menu: "Backup"
// archives the offered tables into the day's folder, "Restaurar" lists the
// archives of a chosen folder and, after its questions, loads them back,
// leaves "restaura.txt" and ends the program (docs/backup.png).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "platform/aplicacao.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/despacho_modulos.h"
#include "shell/modulos_pendentes.h"
#include "support/fotografia.h"
#include "support/leitor_zip.h"
#include "support/teste.h"
#include "schema/generico_db.h"
#include "support/servidor_remoto.h"
#include "tabelas/dados/backup_tabelas.h"
#include "tabelas/telas/backup_arq.h"
#include "teclado_teste.h"

namespace {

class BackupPeloMenu : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Modulos();  // the modules' windows in place of their stand-ins
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    RelogioServidor() = [] { return QDateTime(QDate(2024, 1, 5), QTime(18, 30)); };
    Sql("create table if not exists configgrl (recno int auto_increment primary key, ultimobackup datetime)", Nome());
    if (V("select count(*) from configgrl") == "0") Sql("insert into configgrl (ultimobackup) values (null)", Nome());
    Sql("create table if not exists cliente (recno int auto_increment primary key, codigo varchar(10), "
        "nome varchar(60), limite decimal(15,2), foto blob) default charset=latin1",
        Nome());
    Sql("delete from cliente", Nome());
    Sql("insert into cliente (codigo,nome,limite,foto) values ('1','JOÃO D''ÁVILA',1234.56,x'00ff27'),"
        "('2',NULL,0.01,NULL)",
        Nome());
    Sql("create table if not exists recpag (recno int auto_increment primary key, documento varchar(20), "
        "valor decimal(15,2))",
        Nome());
    Sql("delete from recpag", Nome());
    Sql("insert into recpag (documento,valor) values ('A-1',100.10),('A-2',99.90)", Nome());
    Sql("create table if not exists estoque (recno int auto_increment primary key, codigo varchar(20))", Nome());
    Sql("delete from estoque", Nome());
    DefinirAcaoEncerrar([this](int codigo) { encerrou << codigo; });
    despacho.Controle = [](const QString&) -> QWidget* { return nullptr; };
  }
  void TearDown() override {
    RelogioServidor() = nullptr;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Dia() const { return Pasta() + "/backup/20240105"; }
  // The menu's button clicked; `passo` walks the window once it is up.
  void PeloMenu(const QString& botao, const std::function<void(TBackupArq&)>& passo) {
    bool percorreu = false;
    QTimer::singleShot(0, [&] {
      auto* j = qobject_cast<TBackupArq*>(QApplication::activeModalWidget());
      ASSERT_NE(j, nullptr);
      Ativar(j);
      const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
      EXPECT_LE(j->frameGeometry().height(), tela.height());
      EXPECT_LE(j->frameGeometry().width(), tela.width());
      EXPECT_TRUE(tela.contains(j->frameGeometry())) << j->frameGeometry().x() << "," << j->frameGeometry().y();
      for (QWidget* w : std::initializer_list<QWidget*>{j->Box, j->Marcar, j->Diretorio, j->ListaArquivo, j->Siga, j->Esc})
        EXPECT_TRUE(j->rect().contains(QRect(w->mapTo(j, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
      passo(*j);
      percorreu = true;
      if (j->isVisible()) j->Esc->click();
    });
    ASSERT_TRUE(despacho.Clicar(botao));
    ASSERT_TRUE(percorreu) << Roteiro.Textos().toStdString();
  }
  // Tab until the control has the keys.
  static void IrPara(QWidget* alvo) {
    for (int i = 0; i < 20 && Focado() != alvo; ++i) Tecla(Qt::Key_Tab);
    ASSERT_EQ(Focado(), alvo);
  }
  static QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }
  QList<int> encerrou;
  TDespachoModulos despacho;
};

TEST_F(BackupPeloMenu, BackupERestauroPeloTeclado) {
  PeloMenu("BtMenuBackup", [this](TBackupArq& j) {
    EXPECT_EQ(j.windowTitle(), "Backup de Arquivos");
    EXPECT_EQ(j.PastaEscolhida(), Dia() + "/");
    const QStringList itens = Itens(j.Box);
    EXPECT_TRUE(itens.contains("Ger - Cliente")) << itens.join('|').toStdString();
    EXPECT_TRUE(itens.contains("Ger - Configuração Local Todos os Módulos"));
    EXPECT_FALSE(itens.contains("Est - Estoque"));  // empty: not offered
    EXPECT_EQ(j.LbSelecione->text(), "Selecione os Arquivos Total = " + QString::number(itens.size()));
    EXPECT_EQ(j.Marcar->text(), "Desmarcar Tudo");
    EXPECT_TRUE(j.Reparar->isVisibleTo(&j));
    EXPECT_EQ(Focado(), j.Box);
    FotografarJanela(&j, "backup.png");
    // Everything unticked, nothing runs; then all ticked again.
    IrPara(j.Marcar);
    Tecla(Qt::Key_Space, " ");
    EXPECT_EQ(j.Marcar->text(), "Marcar Tudo");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe arquivos selecionados, impossível continuar, operação não concluída !!!"));
    EXPECT_TRUE(j.isVisible());
    Tecla(Qt::Key_Space, " ");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_FALSE(j.isVisible());
  });
  for (const QString t : {"cliente", "recpag", "configgrl"}) {
    const QMap<QString, QByteArray> zip = LerZip(Dia() + "/" + t + ".zip");
    EXPECT_EQ(zip.keys(), QStringList{t + ".sql"}) << t.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(Dia() + "/estoque.zip"));
  EXPECT_EQ(V("select date_format(ultimobackup,'%Y-%m-%d %H:%i') from configgrl"), "2024-01-05 18:30");
  EXPECT_EQ(Proceda->DataHoraUltimoBackup.Text, "05/01/2024 18:30:00");

  // The automatic backup of the logout runs at once and replaces the day's archives.
  Sql("insert into recpag (documento,valor) values ('NOVO',1.00)", Nome());
  Vizinhos().BackupGenerico(3, Pasta());
  EXPECT_TRUE(LerZip(Dia() + "/recpag.zip").first().contains("'NOVO'"));

  // The restore: the day's folder chosen in the folder list, every archive ticked.
  Sql("delete from cliente", Nome());
  Sql("update recpag set valor=0", Nome());
  PeloMenu("BtMenuRestaura", [this](TBackupArq& j) {
    EXPECT_EQ(j.windowTitle(), "Restaurar BackUp");
    EXPECT_EQ(j.PastaEscolhida(), Pasta() + "/backup/");
    EXPECT_EQ(j.Box->count(), 0);
    EXPECT_FALSE(j.Reparar->isVisibleTo(&j));
    IrPara(j.Diretorio);
    for (int i = 0; i < 5 && j.Diretorio->currentItem()->text() != "20240105"; ++i) Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(j.PastaEscolhida(), Dia() + "/");
    EXPECT_EQ(j.LbDiretorio->text(), Dia() + "/");
    const QStringList itens = Itens(j.Box);
    EXPECT_TRUE(itens.contains("Ger - Cliente")) << itens.join('|').toStdString();
    EXPECT_EQ(j.ListaArquivo->rowCount(), itens.size());
    EXPECT_EQ(j.ListaArquivo->horizontalHeaderItem(2)->text(), "Tamanho");
    EXPECT_TRUE(j.ListaArquivo->item(0, 2)->text().endsWith(" Kb"));
    EXPECT_EQ(j.Marcar->text(), "Marcar Tudo");
    IrPara(j.Marcar);
    Tecla(Qt::Key_Space, " ");
    // NAO to the danger question: nothing changes and the window stays.
    Roteiro.Responder("NAO");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Você está realizando uma operação Considerada Perigosa, pois os dados do Back-up"));
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(V("select count(*) from cliente"), "0");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "/restaura.txt"));
    // SIM to both questions: the tables come back and the program ends.
    Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Para Realizar a Restauração será necessário seguir os passos abaixo:"));
    EXPECT_TRUE(Roteiro.Mostrou("ANA O Sistema será Desligado agora, depois pode reativa-lo !!! Tecle (Enter)."));
    EXPECT_FALSE(j.isVisible());
  });
  EXPECT_EQ(encerrou, QList<int>{0});
  EXPECT_TRUE(QFileInfo::exists(Pasta() + "/restaura.txt"));
  EXPECT_EQ(V("select group_concat(concat(codigo,'|',ifnull(nome,'<n>'),'|',limite,'|',ifnull(hex(foto),'<n>')) "
              "order by recno separator '#') from cliente"),
            QString::fromUtf8("1|JOÃO D'ÁVILA|1234.56|00FF27#2|<n>|0.01|<n>"));
  EXPECT_EQ(V("select group_concat(valor order by recno) from recpag"), "100.10,99.90,1.00");
}

TEST_F(BackupPeloMenu, EstacaoSoAsLocaisEPastaComDoisArquivos) {
  // A workstation is offered only its own local tables.
  Proceda->IpLocal.Text = "10.0.0.2";
  Proceda->IpServidor.Text = "10.0.0.1";
  const QString tipo = Proceda->TipoUsuario.Text;
  Proceda->TipoUsuario.Text = "VENDEDOR";
  PeloMenu("BtMenuBackup", [](TBackupArq& j) {
    EXPECT_EQ(Itens(j.Box), QStringList{"Ger - Configuração Local Todos os Módulos"});
  });
  // Its supervisor backs up the network database from there as well.
  Proceda->TipoUsuario.Text = "SUPERVISOR";
  PeloMenu("BtMenuBackup", [](TBackupArq& j) {
    const QStringList itens = Itens(j.Box);
    EXPECT_GT(itens.size(), 1) << itens.join('|').toStdString();
    EXPECT_TRUE(itens.contains("Ger - Configuração Local Todos os Módulos")) << itens.join('|').toStdString();
  });
  Proceda->TipoUsuario.Text = tipo;
  // A folder holding a stock and a month-log archive offers those two.
  Proceda->IpLocal.Text = Proceda->IpServidor.Text = "10.0.0.1";
  QDir().mkpath(Pasta() + "/outra");
  for (const QString nome : {"estoque.zip", "lg012024.zip", "leiame.zip"}) {
    QFile f(Pasta() + "/outra/" + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  PeloMenu("BtMenuRestaura", [this](TBackupArq& j) {
    j.MudarPasta(Pasta() + "/outra");
    const QStringList itens = Itens(j.Box);
    ASSERT_EQ(itens.size(), 2) << itens.join('|').toStdString();
    EXPECT_TRUE(itens[1].contains("Log de Atividades Mês/Ano 01/2024")) << itens[1].toStdString();
    EXPECT_EQ(j.ListaArquivo->rowCount(), 3);
    // Nothing ticked, then no folder: each stops with its message.
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe arquivos selecionados"));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
  });
  EXPECT_TRUE(encerrou.isEmpty());
}

// The capture of a remote company's archives: the folder list starts at the
// drive's root with the company folder in the folder line; after the danger
// question each ticked table comes back from its archive and then from its
// second one ([first seven letters] + "1.zip"), and the program goes on.
TEST_F(BackupPeloMenu, CapturaDeEmpresaRemotaComSegundoArquivo) {
  const QString emp = Pasta() + "/Emp", depois = Pasta() + "/depois";
  TConexao c;
  c.Database = Nome();
  const TAcessoFerramentas acesso = TAcessoFerramentas::DaConexao(c);
  QString erro;
  for (const QString t : {"cliente", "recpag"})
    ASSERT_TRUE(CopiarTabela(acesso, t, emp, Pasta() + "/tmp/copia", &erro)) << erro.toStdString();
  Sql("insert into cliente (codigo,nome,limite) values ('3','FILIAL',7.00)", Nome());
  ASSERT_TRUE(CopiarTabela(acesso, "cliente", depois, Pasta() + "/tmp/copia", &erro)) << erro.toStdString();
  ASSERT_TRUE(QFile::copy(depois + "/cliente.zip", emp + "/cliente1.zip"));
  // The shop's own rows, which the company's replace (an empty table is not offered).
  Sql("delete from cliente where codigo<>'1'", Nome());
  Sql("update cliente set nome='LOCAL'", Nome());
  Sql("update recpag set valor=0", Nome());

  bool percorreu = false;
  QTimer::singleShot(0, [&] {
    auto* j = qobject_cast<TBackupArq*>(QApplication::activeModalWidget());
    ASSERT_NE(j, nullptr);
    Ativar(j);
    EXPECT_EQ(j->windowTitle(), "Capturar Dados de Empresa Remota");
    EXPECT_EQ(j->LbDiretorio->text(), emp + "/");
    EXPECT_TRUE(QDir(j->PastaEscolhida()).isRoot()) << j->PastaEscolhida().toStdString();
    EXPECT_EQ(j->Marcar->text(), "Desmarcar Tudo");
    j->MudarPasta(emp);
    EXPECT_EQ(j->ListaArquivo->rowCount(), 3);
    // Only the two tables the company sent.
    IrPara(j->Marcar);
    Tecla(Qt::Key_Space, " ");
    for (int i = 0; i < j->Box->count(); ++i)
      if (j->Box->item(i)->text() == "Ger - Cliente" || j->Box->item(i)->text() == "Fin - Recpag")
        j->Box->item(i)->setCheckState(Qt::Checked);
    Roteiro.Responder("NAO");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Você está realizando uma operação Considerada Perigosa, pois os dados da "
                                "Empresa Remota vão sobrepor"));
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(V("select group_concat(nome) from cliente"), "LOCAL");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_FALSE(j->isVisible());
    percorreu = true;
  });
  Vizinhos().BackupGenerico(4, Pasta());
  ASSERT_TRUE(percorreu) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Não foi possível capturar")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(codigo,'|',ifnull(nome,'<n>')) order by recno separator '#') from cliente"),
            QString::fromUtf8("1|JOÃO D'ÁVILA#2|<n>#3|FILIAL"));
  EXPECT_EQ(V("select group_concat(valor order by recno) from recpag"), "100.10,99.90");
  EXPECT_TRUE(encerrou.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Pasta() + "/restaura.txt"));
}

// A right click on the window's parts opens the help on the part's own
// topic; the lists answer for their inner viewport.
TEST_F(BackupPeloMenu, AjudaPeloBotaoDireito) {
  const ServicosVizinhos antes = Vizinhos();
  QStringList ajudas;
  Vizinhos().MontaHelp = [&](const QString& topico) { ajudas << topico; };
  PeloMenu("BtMenuBackup", [](TBackupArq& j) {
    for (QWidget* w : std::initializer_list<QWidget*>{&j, j.LbSelecione, j.Box->viewport(), j.Siga, j.Esc, j.LbDrive}) {
      QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(w, &direito);
    }
    EXPECT_TRUE(j.isVisible());
  });
  Vizinhos() = antes;
  EXPECT_EQ(ajudas, (QStringList{"TBackupArq", "LbSelecione", "Box", "Siga", "Esc", "LbDrive"}));
}

// Every table of the catalogue the program declares, filled with centavos,
// accents and apostrophes, NULLs, blobs and dates, backed up and restored
// into a fresh database: every row of every table equal.
TEST_F(BackupPeloMenu, CatalogoInteiroIdaEVolta) {
  TGenericoDb db;
  for (const TLinhaBackup& l : CatalogoBackup())
    if (!l.Site) {
      try {
        db.ExecutaDeclaracao(l.Tabela, nullptr);
      } catch (const ErroBanco&) {
      }
    }
  TConexao rede;
  rede.Database = Nome();
  QStringList tabelas;
  for (const TLinhaBackup& l : CatalogoBackup())
    if (!l.Site && TabelaPresente(rede, l.Tabela) && !tabelas.contains(l.Tabela)) tabelas << l.Tabela;
  ASSERT_GT(tabelas.size(), 150) << tabelas.join(' ').toStdString();
  const QString texto = QString::fromUtf8("AÇÃO D'ÁVILA \"X\" \\ çé");
  for (const QString& t : tabelas) {
    TConsulta c(&rede);
    c.SetSQL("select column_name,data_type,ifnull(character_maximum_length,0),extra from information_schema.columns "
             "where table_schema=database() and table_name=" + TextoSql(t) + " order by ordinal_position");
    c.Open();
    QStringList colunas, valores;
    for (; !c.Eof(); c.Next()) {
      const QString nome = c.Fields(0).AsString(), tipo = c.Fields(1).AsString().toLower();
      if (c.Fields(3).AsString().contains("auto_increment")) continue;
      QString v;
      if (tipo.contains("char") || tipo.contains("text"))
        v = TextoSql(texto.left(int(c.Fields(2).AsString().toLongLong())));
      else if (tipo.contains("blob") || tipo.contains("binary"))
        v = "x'00ff27225c0d0a'";
      else if (tipo == "decimal" || tipo == "double" || tipo == "float")
        v = "0.01";
      else if (tipo.contains("int"))
        v = "7";
      else if (tipo == "date")
        v = "'2024-02-29'";
      else if (tipo == "datetime" || tipo == "timestamp")
        v = "'2024-01-05 10:11:12'";
      else if (tipo == "time")
        v = "'10:11:12'";
      else if (tipo == "year")
        v = "2024";
      else
        continue;
      colunas << "`" + nome + "`";
      valores << v;
    }
    if (colunas.isEmpty()) continue;
    rede.Executar("delete from `" + t + "`");
    rede.Executar("insert into `" + t + "` (" + colunas.join(',') + ") values (" + valores.join(',') + ")");
    // A second row: the columns left to their defaults and NULLs.
    try {
      rede.Executar("insert into `" + t + "` () values ()");
    } catch (const ErroBanco&) {
    }
  }
  TBancosBackup bancos{&rede, &rede, nullptr};
  std::vector<TLinhaBackup> linhas;
  for (const QString& t : tabelas) linhas.push_back(LerLinhaBackup("(Tabela)   [" + t.toUpper() + "]      @R"));
  const QString destino = Pasta() + "/backup/inteiro", trabalho = Pasta() + "/tmp/copia";
  const TResultadoBackup ida = ExecutarBackup(bancos, linhas, destino, trabalho, false);
  ASSERT_TRUE(ida.Erros.isEmpty()) << ida.Erros.join('\n').toStdString();
  ASSERT_EQ(ida.Feitas.size(), tabelas.size());
  const QString novo = Nome() + "tmp";
  Sql("drop database if exists `" + novo + "`");
  Sql("create database `" + novo + "`");
  TConexao fresca;
  fresca.Database = novo;
  const TResultadoBackup volta = ExecutarRestauro({&fresca, &fresca, nullptr}, linhas, destino, trabalho);
  ASSERT_TRUE(volta.Erros.isEmpty()) << volta.Erros.join('\n').toStdString();
  for (const QString& t : tabelas) {
    const auto checksum = [&t](const QString& banco) {
      TConexao c;
      c.Database = banco;
      TConsulta q(&c);
      q.SetSQL("checksum table `" + t + "`");
      q.Open();
      return q.Fields(1).AsString();
    };
    EXPECT_EQ(checksum(novo), checksum(Nome())) << t.toStdString();
    EXPECT_EQ(LerValorRemoto("select count(*) from `" + t + "`", novo), LerValorRemoto("select count(*) from `" + t + "`", Nome()))
        << t.toStdString();
  }
}

// A central server elsewhere (another port, a password): the window reaches
// it with the program's connection settings only, both ways.
TEST_F(BackupPeloMenu, ServidorCentralPelasConfiguracoes) {
  QTemporaryDir pasta;
  QString erro;
  const ServidorRemoto remoto = IniciarServidorRemoto(pasta.path(), &erro);
  ASSERT_TRUE(remoto) << erro.toStdString();
  ExecutarNoServidor(*remoto, "create database central");
  ExecutarNoServidor(*remoto,
                     "create table cliente (recno int auto_increment primary key, nome varchar(60)) default charset=latin1",
                     "central");
  ExecutarNoServidor(*remoto, "insert into cliente (nome) values ('CENTRAL D''ÁVILA')", "central");
  for (TConexao* c : {&Proceda->VarnelRede, &Proceda->VarnelLocal}) {
    c->Disconnect();
    c->HostName = QStringLiteral("127.0.0.1:%1").arg(remoto->Porta());
    c->UsarServidorLocal = false;
    c->Password = remoto->SenhaRoot();
    c->Database = "central";
  }
  Vizinhos().BackupGenerico(3, Pasta());
  ASSERT_TRUE(QFileInfo::exists(Dia() + "/cliente.zip")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(LerZip(Dia() + "/cliente.zip").first().contains("CENTRAL D\\'"));
  EXPECT_FALSE(QFileInfo::exists(Dia() + "/recpag.zip"));  // this machine's own server is not read
  ExecutarNoServidor(*remoto, "delete from cliente", "central");
  PeloMenu("BtMenuRestaura", [this](TBackupArq& j) {
    j.MudarPasta(Dia());
    ASSERT_EQ(Itens(j.Box), QStringList{"Ger - Cliente"});
    j.Marcar->click();
    Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    j.Siga->click();
  });
  EXPECT_EQ(encerrou, QList<int>{0});
  EXPECT_EQ(ValorNoServidor(*remoto, "select nome from cliente", "central"), QString::fromUtf8("CENTRAL D'ÁVILA"));
  EXPECT_EQ(V("select count(*) from cliente"), "2");
}

// A workstation of a central server that runs no program of ours: its
// supervisor's backup holds the shop's tables of the central database and
// its restore, on the same machine, offers and loads them back there (the
// workstation's own table into its own database), row for row as they were
// backed up; another user of the workstation restores only the
// workstation's own tables, as its backup holds.
TEST_F(BackupPeloMenu, EstacaoDoCentralCopiaERestauraAsTabelasDaLoja) {
  QTemporaryDir pasta;
  QString erro;
  const ServidorRemoto remoto = IniciarServidorRemoto(pasta.path(), &erro);
  ASSERT_TRUE(remoto) << erro.toStdString();
  ExecutarNoServidor(*remoto, "create database central");
  for (const char* t : {"cliente (recno int auto_increment primary key, nome varchar(60), limite decimal(15,2), "
                        "foto blob) default charset=latin1",
                        "recpag (recno int auto_increment primary key, documento varchar(20), valor decimal(15,2))"})
    ExecutarNoServidor(*remoto, QStringLiteral("create table ") + QLatin1String(t), "central");
  ExecutarNoServidor(*remoto, "insert into cliente (nome,limite,foto) values ('CENTRAL D''ÁVILA',10.01,x'00ff'),"
                              "(NULL,0.00,NULL),('ZÉ',99999.99,x'27')", "central");
  ExecutarNoServidor(*remoto, "insert into recpag (documento,valor) values ('R-1',0.10),('R-2',1234.56)", "central");
  TConexao& rede = Proceda->VarnelRede;
  rede.Disconnect();
  rede.HostName = QStringLiteral("127.0.0.1:%1").arg(remoto->Porta());
  rede.UsarServidorLocal = false;
  rede.Password = remoto->SenhaRoot();
  rede.Database = "central";
  Proceda->IpLocal.Text = "10.0.0.2";
  Proceda->IpServidor.Text = rede.HostName;
  // Every row of a central table, each column as stored (NULL told apart).
  const auto central = [&](const char* tabela) {
    const QString colunas = QLatin1String(tabela) == QLatin1String("cliente")
                                ? QStringLiteral("recno,ifnull(nome,'<n>'),ifnull(limite,'<n>'),ifnull(hex(foto),'<n>')")
                                : QStringLiteral("recno,ifnull(documento,'<n>'),ifnull(valor,'<n>')");
    return ValorNoServidor(*remoto,
                           QStringLiteral("select group_concat(concat_ws('|',%1) order by recno separator '#') from %2")
                               .arg(colunas, QLatin1String(tabela)),
                           "central");
  };
  const QString clientes = central("cliente"), titulos = central("recpag");
  ASSERT_FALSE(clientes.isEmpty());
  const QString tipo = Proceda->TipoUsuario.Text;
  Proceda->TipoUsuario.Text = "SUPERVISOR";
  PeloMenu("BtMenuBackup", [](TBackupArq& j) {
    const QStringList itens = Itens(j.Box);
    EXPECT_TRUE(itens.contains("Ger - Cliente")) << itens.join('|').toStdString();
    EXPECT_TRUE(itens.contains("Ger - Configuração Local Todos os Módulos")) << itens.join('|').toStdString();
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_FALSE(j.isVisible());
  });
  for (const char* t : {"cliente", "recpag", "configgrl"})
    EXPECT_TRUE(QFileInfo::exists(Dia() + "/" + t + ".zip")) << t << Roteiro.Textos().toStdString();
  // The shop works on: rows changed, removed and added on the central server.
  ExecutarNoServidor(*remoto, "update cliente set limite=0, nome='OUTRO' where recno=1", "central");
  ExecutarNoServidor(*remoto, "delete from cliente where recno=3", "central");
  ExecutarNoServidor(*remoto, "insert into recpag (documento,valor) values ('DEPOIS',5.00)", "central");
  // Another user of the workstation restores only its own table, as its
  // backup holds only that one.
  Proceda->TipoUsuario.Text = "VENDEDOR";
  PeloMenu("BtMenuRestaura", [this](TBackupArq& j) {
    j.MudarPasta(Dia());
    EXPECT_EQ(Itens(j.Box), QStringList{"Ger - Configuração Local Todos os Módulos"});
  });
  Proceda->TipoUsuario.Text = "SUPERVISOR";
  PeloMenu("BtMenuRestaura", [this](TBackupArq& j) {
    j.MudarPasta(Dia());
    const QStringList itens = Itens(j.Box);
    EXPECT_TRUE(itens.contains("Ger - Cliente")) << itens.join('|').toStdString();
    EXPECT_TRUE(itens.contains("Ger - Configuração Local Todos os Módulos")) << itens.join('|').toStdString();
    j.Marcar->click();
    Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    j.Siga->click();
  });
  Proceda->TipoUsuario.Text = tipo;
  EXPECT_EQ(encerrou, QList<int>{0}) << Roteiro.Textos().toStdString();
  EXPECT_EQ(central("cliente"), clientes);
  EXPECT_EQ(central("recpag"), titulos);
  // The workstation's own database kept its own rows, untouched by the
  // central's.
  EXPECT_EQ(V("select count(*) from cliente"), "2");
}

}  // namespace
