// The organizer's test fixture: the private server with the organizer's
// tables, the users, the server's clock at 05/03/2025 10:00:00 and the
// options the catalogue sets; activities put in as the window writes them.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

#include "crm/modulo_crm.h"
#include "crm/telas/organizador.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

// Gives each organizer test a seeded database, a fixed clock and an opened window to act on. SetUp
// builds the tables, users and options, pins the time seen by the hub's connection and replaces
// the shared drop-down list hook, which TearDown puts back. A test then adds rows with Atividade
// or Rede, opens the window with Abrir, works on it directly or through PreencherInclusao, and
// checks the outcome with V, Arvore and No. Options and rows that the window should find when it
// opens go in before Abrir.
class Organizador : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_db = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaAtendCli, &TGenericoDb::CriaConcluid, &TGenericoDb::CriaAndamAT,
                      &TGenericoDb::CriaAndamHS, &TGenericoDb::CriaContador, &TGenericoDb::CriaIcAtividade,
                      &TGenericoDb::CriaAssunto, &TGenericoDb::CriaPriori, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaCliPot, &TGenericoDb::CriaRevenda,
                      &TGenericoDb::CriaFornec, &TGenericoDb::CriaCliCont, &TGenericoDb::CriaSincronia})
      ((*m_db).*cria)(nullptr);
    // The table is emptied first because tests compare the window's whole user list, so a row left
    // in it would show up there.
    Rede("delete from vendedor");
    // SEMSETOR has an empty sector: it is still listed but is refused as responsible. FERIAS is
    // away from 1 to 10 March, a span that covers the pinned 5 March, while SAIU was dismissed
    // before it.
    Rede("insert into vendedor (apelido,setor,direitosenha,demissao,feriasinicio,feriasfim) values "
         "('ANA','SUPORTE','x',null,null,null),('BETO','SUPORTE','x',null,null,null),"
         "('CARLA','VENDAS','x',null,null,null),('DUDA','VENDAS','x',null,null,null),"
         "('EVA','FINANCEIRO','x',null,null,null),('SEMSETOR','','x',null,null,null),"
         "('KELVAR1','SUPORTE','x',null,null,null),('SAIU','VENDAS','x','2024-01-01',null,null),"
         "('SEMSENHA','VENDAS',null,null,null,null),('FERIAS','VENDAS','x',null,'2025-03-01','2025-03-10')");
    // The two terms drive both deadline cases: 3 days from the pinned clock gives 08/03/2025 10:00
    // in a locked field, and 0 leaves the field empty and editable.
    Rede("insert into icatividade (nomeatividade,prazo,visivel) values ('VISITA TECNICA',3,'S'),('LIGACAO',0,'S')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // An empty user type keeps the privacy rules in force; a test that needs to see everything
    // sets SUPERVISOR itself.
    Proceda->TipoUsuario.Text = QString();
    Proceda->EmpresaPadrao.Text = QStringLiteral("MATRIZ");
    // The server's clock, which the hub reads "now" from, stands at
    // 05/03/2025 10:00:00 for the hub's connection.
    TConexao& rede = Proceda->VarnelRede;
    const qint64 segundos = QDateTime(QDate(2025, 3, 5), QTime(10, 0)).toSecsSinceEpoch();
    // MySQL's timestamp variable belongs to one session, so it is set again at each connect,
    // including after a test kills the connection. The capture copies the earlier hook before the
    // assignment replaces it, and that hook runs once the clock is already pinned.
    rede.AfterConnect = [&rede, segundos, original = rede.AfterConnect] {
      rede.Executar(QStringLiteral("set timestamp=%1").arg(segundos));
      if (original) original();
    };
    // Conectar ran before the hook existed, so the connection is dropped and made again for the
    // hook to take effect.
    rede.Disconnect();
    rede.Garantir();
    EXPECT_EQ(Proceda->DataHoraDisplay.Text, "05/03/2025 10:00:00");
    // The organizer's options as the catalogue sets them.
    Proceda->ListaConfigRede = {"tessaraassuntoespecificovisivel", "tessaracontatovisivel",
                                "tessaraprazovisivel",          "tessaraprioridadevisivel",
                                "tessararelacionadovisivel",    "tessarasolucaovisivel",
                                "tessaravalorvisivel"};
    Proceda->ListaConfigRede.sort();
    // The drop-down lists stand for tables that hold what is typed: a
    // field's text they are given to check is taken and the focus moves on.
    m_listas = Vizinhos().PesquisaCombo;
    Vizinhos().PesquisaCombo = [](const ArgumentosPesquisaCombo& a) {
      const auto* campo = qobject_cast<const QLineEdit*>(a.ControleDestino);
      // A request that only opens a list, or one for a blank field, does nothing here, so the
      // focus stays where it was.
      if (a.ConfereCampo && a.ProximoControle && campo && !campo->text().trimmed().isEmpty())
        TFormProceda::FocaControle(a.ProximoControle);
    };
  }
  void TearDown() override {
    Vizinhos().PesquisaCombo = m_listas;
    // The window may never have been opened, or may have deleted itself on close, hence the test.
    // It goes before the database helper and the base teardown.
    if (TessaraOrganizerGestaoAtividade) delete TessaraOrganizerGestaoAtividade.data();
    m_db.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Opcao(const char* chave) {
    Proceda->ListaConfigRede << QString::fromLatin1(chave);
    Proceda->ListaConfigRede.sort();
  }
  // An open activity with an entry for its responsible, opened `segundos` ago.
  void Atividade(const QString& numero, const QString& cliente, const QString& responsavel, const QString& setor,
                 const QString& criador = QStringLiteral("BETO"), const QString& privado = QStringLiteral("F"),
                 qint64 segundos = 60, const QString& prazo = QStringLiteral("null")) {
    // The start is counted back from the pinned time: 93784 seconds gives 2025-03-04 07:56:56,
    // shown in the tree as 01d 02h 03m 04s. `prazo` is inserted as raw SQL, so a date must bring
    // its own quotes. Only the client's name has its quotes doubled.
    Rede(QStringLiteral("insert into atendcli (Numero,Cliente,Responsavel,setor,Atendente,Privado,Inicio,"
                        "PrazoConclusao) values ('%1','%2','%3','%4','%5','%6','2025-03-05 10:00:00' - interval "
                        "%7 second,%8)")
             .arg(numero, QString(cliente).replace("'", "''"), responsavel, setor, criador, privado)
             .arg(segundos)
             .arg(prazo));
    // Lido is left unset, so the entry counts as unseen. Its start stays at 09:00 whatever
    // `segundos` says.
    Rede(QStringLiteral("insert into andamat (Numero,Atendente,Inicio,Andamento) values ('%1','%2',"
                        "'2025-03-05 09:00:00','<- Responsável Atenção -> ')")
             .arg(numero, responsavel));
  }
  TTessaraOrganizerGestaoAtividade* Abrir() {
    std::map<QString, std::function<bool(const QStringList&)>> entradas;
    // The window is opened through the entry the module registers, so the registration is
    // exercised too; `at` throws if that name is absent.
    RegistrarModuloCrm([&entradas](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
    EXPECT_TRUE(entradas.at("TTessaraOrganizerGestaoAtividade.MostraTela")({"0", ""}));
    return TessaraOrganizerGestaoAtividade;
  }
  // The texts of the tree, one line each, indented two blanks a level.
  static QString Arvore(const TTessaraOrganizerGestaoAtividade* o) {
    QStringList linhas;
    std::function<void(QTreeWidgetItem*, int)> ver = [&](QTreeWidgetItem* n, int nivel) {
      linhas << QString(nivel * 2, QLatin1Char(' ')) + n->text(0);
      for (int i = 0; i < n->childCount(); ++i) ver(n->child(i), nivel + 1);
    };
    for (int i = 0; i < o->TreeAtividade->topLevelItemCount(); ++i) ver(o->TreeAtividade->topLevelItem(i), 0);
    return linhas.join(QLatin1Char('\n'));
  }
  static QTreeWidgetItem* No(const TTessaraOrganizerGestaoAtividade* o, const QString& inicio) {
    // Matches by prefix at any depth. A late activity has two nodes, under "Atrasado" and under
    // its responsible, and just one of them is returned.
    const auto achados = o->TreeAtividade->findItems(inicio, Qt::MatchStartsWith | Qt::MatchRecursive);
    return achados.isEmpty() ? nullptr : achados.first();
  }
  // The inclusion panel filled as the user does; "&Siga" left to the caller.
  void PreencherInclusao(TTessaraOrganizerGestaoAtividade* o, const QString& cliente) {
    o->IncluirClick();
    o->IncluirCliente->setText(cliente);
    // A failed assertion leaves only this helper, and the calling test goes on with a half-filled
    // panel.
    ASSERT_TRUE(o->IncluirClienteExit()) << Roteiro.Textos().toStdString();
    o->IncluirContato->setText(QStringLiteral("JOSE"));
    o->IncluirPrioridade->setCurrentText(QStringLiteral("NORMAL"));
    o->IncluirAssunto->setText(QStringLiteral("ASSUNTOS INTERNOS"));
    o->IncluirProblema->setText(QStringLiteral("LIGACAO"));
    // Must follow the activity's name: setting that to LIGACAO empties the deadline, which would
    // wipe a date written earlier.
    o->IncluirPrazo->setText(QStringLiteral("07/03/2025 18:00"));
    // The semicolon is deliberate input: the stored text is expected without it, as "Troca de
    // senha urgente".
    o->IncluirDescricao->setPlainText(QStringLiteral("Troca de senha; urgente"));
    o->IncluirResponsavel->setCurrentText(QStringLiteral("BETO"));
  }
  std::unique_ptr<TGenericoDb> m_db;
  std::function<void(const ArgumentosPesquisaCombo&)> m_listas;
};
