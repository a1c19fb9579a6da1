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
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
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
  PeloMenu("BtMenuBackup", [](TBackupArq& j) {
    EXPECT_EQ(Itens(j.Box), QStringList{"Ger - Configuração Local Todos os Módulos"});
  });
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

}  // namespace
