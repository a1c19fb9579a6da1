// Shared set-up of the login, release and password tests: a connected hub,
// the schema module, the user, presence and event tables, and helpers to add
// users and count event rows.
#pragma once

#include <QDate>
#include <memory>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/senha_segura.h"
#include "support/teste.h"

class TesteUsuarios : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    Db->CriaVendedor();
    Db->CriaUsuario();
    Db->CriaLog();
    Variaveis->NomeModulo = QStringLiteral("VARNEL FISCAL");
  }
  void TearDown() override {
    Db.reset();
    GenericoDb = nullptr;
    TesteComBanco::TearDown();
  }

  // A user row; the stored password is written as given.
  void Usuario(const QString& apelido, const QString& senha, const QString& tipo = QStringLiteral("NORMAL"),
               const QString& direitos = QString(), double limite = 0, const QString& algoritimo = QString(),
               const QString& demissao = QString()) {
    Sql(QStringLiteral("insert into vendedor (apelido,nome,tipousuario,direitosenha,direitos,descontopercentual,"
                       "algoritimo,demissao) values (") +
            TextoSql(apelido) + QLatin1Char(',') + TextoSql(apelido) + QLatin1Char(',') + TextoSql(tipo) +
            QLatin1Char(',') + TextoSql(senha) + QLatin1Char(',') + TextoSql(direitos) + QLatin1Char(',') +
            QString::number(limite) + QLatin1Char(',') + TextoSql(algoritimo) + QLatin1Char(',') +
            (demissao.isEmpty() ? QStringLiteral("null") : TextoSql(demissao)) + QLatin1Char(')'),
        Nome());
  }
  QString SenhaGuardada(const QString& apelido) {
    return Valor(QStringLiteral("select direitosenha from vendedor where apelido=") + TextoSql(apelido), Nome());
  }
  // Event rows of an operation whose detail holds `trecho`.
  int Eventos(const QString& operacao, const QString& trecho) {
    const QString tabela =
        TFormProceda::TabelaLogDoMes(QDate::fromString(Proceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")));
    return Valor(QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where operacao=") +
                     TextoSql(operacao) + QStringLiteral(" and instr(detalhe,") + TextoSql(trecho) +
                     QStringLiteral(")>0"),
                 Nome())
        .toInt();
  }

  std::unique_ptr<TGenericoDb> Db;
};
