// The fixture of the visit agenda and the potential-client register: the
// private server with their tables, the sellers, the server's clock on
// Sunday 15/06/2025 10:00:00 (the hub's "now") and every right.
#pragma once

#include <QDateTime>
#include <map>
#include <memory>

#include "crm/modulo_crm.h"
#include "crm/telas/agenda_visita.h"
#include "crm/telas/cliente_potencial.h"
#include "crm/telas/organizador.h"
#include "schema/generico_db.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/proceda.h"
#include "support/teste.h"

// Prepares the database, the logged user and a fixed clock for the tests derived from it, then
// undoes the user-visible session changes. SetUp works in a strict order: the base connection, the
// tables, the rows, the user and rights, and last a forced reconnect that brings the fixed time
// into effect. Tests then seed and read rows through Rede and V, and start a module entry by name
// through Entrada.
class AgendaVisitaTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_db = std::make_unique<TGenericoDb>();
    // Each creator is a pointer to a member function called on m_db, and the tables must exist
    // before the rows below are written.
    for (auto cria :
         {&TGenericoDb::CriaAgenda, &TGenericoDb::CriaAtendCli, &TGenericoDb::CriaConcluid, &TGenericoDb::CriaAndamAT,
          &TGenericoDb::CriaAndamHS, &TGenericoDb::CriaContador, &TGenericoDb::CriaIcAtividade,
          &TGenericoDb::CriaVendedor, &TGenericoDb::CriaCliente, &TGenericoDb::CriaCliPot, &TGenericoDb::CriaRevenda,
          &TGenericoDb::CriaCliStdBy, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaVenda, &TGenericoDb::CriaOs,
          &TGenericoDb::CriaCliCont, &TGenericoDb::CriaCep, &TGenericoDb::CriaEstado, &TGenericoDb::CriaPais,
          &TGenericoDb::CriaTipoCli, &TGenericoDb::CriaSituacao, &TGenericoDb::CriaIndica, &TGenericoDb::CriaCiente,
          &TGenericoDb::CriaAtividad, &TGenericoDb::CriaConvenio, &TGenericoDb::CriaSincronia,
          &TGenericoDb::CriaTmpRelMkt, &TGenericoDb::CriaTmpTotalMkt})
      ((*m_db).*cria)(nullptr);
    Rede("delete from vendedor");
    // Three sellers have no dismissal date, in two sectors; SAIU left on 2024-01-01, before the
    // fixed clock, so a test can tell current sellers from dismissed ones.
    Rede("insert into vendedor (nome,apelido,setor,empresa,direitosenha,demissao,tipo) values "
         "('ANA PAULA','ANA','VENDAS','MATRIZ','x',null,null),('BETO SILVA','BETO','SUPORTE','MATRIZ','x',null,null),"
         "('CARLA DIAS','CARLA','VENDAS','MATRIZ','x',null,null),('SAIU','SAIU','VENDAS','MATRIZ','x','2024-01-01',null)");
    Rede("insert into revenda (fantasia,empresa,demissao) values ('REVENDA NORTE','FILIAL',null)");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NomeUsuarioCompleto.Text = QStringLiteral("ANA PAULA");
    Proceda->TipoUsuario.Text = QString();
    Proceda->EmpresaPadrao.Text = QStringLiteral("MATRIZ");
    m_direitos = Sessao().ListaDireitos;
    Sessao().ListaDireitos = {"agendavisitaalteradoc",   "agendavisitaalterar",       "agendavisitaexcluir",
                              "agendavisitaincluir",     "agendavisitaver",           "clientepotencialalterar",
                              "clientepotencialconverter", "clientepotencialexcluir", "clientepotencialimprimir",
                              "clientepotencialincluir", "movimentovendedorloginver"};
    Sessao().ListaDireitos.sort();
    // The server's clock, which the hub reads "now" from.
    TConexao& rede = Proceda->VarnelRede;
    // The date is read in the process's local zone: under UTC it gives 1749981600, and the server
    // shows 10:00 only if its session zone agrees.
    const qint64 segundos = QDateTime(QDate(2025, 6, 15), QTime(10, 0)).toSecsSinceEpoch();
    // The timestamp belongs to one server session, so it is set again on each connect. It goes
    // before the earlier handler, which is kept and still runs, so that anything it reads from the
    // server's clock is already fixed.
    rede.AfterConnect = [&rede, segundos, original = rede.AfterConnect] {
      rede.Executar(QStringLiteral("set timestamp=%1").arg(segundos));
      if (original) original();
    };
    // The connection was opened before the handler was in place; only a new one runs it.
    rede.Disconnect();
    rede.Garantir();
    EXPECT_EQ(Proceda->DataHoraDisplay.Text, "15/06/2025 10:00:00");
  }
  void TearDown() override {
    // Forms a test left open go first, while the connection and m_db still exist.
    if (AgendaVisita) delete AgendaVisita.data();
    if (ClientePotencial) delete ClientePotencial.data();
    if (TessaraOrganizerGestaoAtividade) delete TessaraOrganizerGestaoAtividade.data();
    m_db.reset();
    Sessao().ListaDireitos = m_direitos;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  bool Entrada(const char* nome, const QStringList& argumentos) {
    std::map<QString, std::function<bool(const QStringList&)>> entradas;
    // Registration fills a map local to this call; an unknown name makes at() throw, which fails
    // the test instead of passing silently.
    RegistrarModuloCrm([&entradas](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
    return entradas.at(QString::fromLatin1(nome))(argumentos);
  }
  std::unique_ptr<TGenericoDb> m_db;
  QStringList m_direitos;
};
