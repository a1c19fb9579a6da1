// What the start-up and structure benchmarks share: a database server of
// the benchmark's own for the program to find (as a server named by the
// environment), the floor of a structure's creation (every CREATE DATABASE
// and CREATE TABLE a step sent, recorded as it runs and sent again bare on
// one connection) and the structure check's reads of a database, bare.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "bench_servidor.h"
#include "platform/leitura_linhas.h"
#include "platform/servidor_privado.h"
#include "platform/sonda_banco.h"
#include "shared/mensagem.h"

// Starts the benchmark's server in `pasta` (the test run's shared one in its
// run) and names it to the program (VARNEL_DB_SOCKET) and to the
// benchmark's own connections; every question the program asks is answered
// "NAO" and every other message printed; the server's logs go where
// VARNEL_BENCH_LOG_GERAL and VARNEL_BENCH_LOG_LENTO say. False, having said
// why, when it does not start.
inline bool IniciarServidorDoBench(ServidorPrivado& servidor) {
  DefinirRoteiroMensagens([](const MensagemMostrada& m) {
    if (!m.Titulo.startsWith(QStringLiteral("Responda")))
      fprintf(stderr, "%s: %s\n", qPrintable(m.Titulo), qPrintable(m.Texto));
    return QStringLiteral("NAO");
  });
  QString erro;
  if (!servidor.Iniciar(&erro)) {
    fprintf(stderr, "%s\n", qPrintable(erro));
    return false;
  }
  DefinirServidorLocal(servidor.Endereco());
  qputenv("VARNEL_DB_SOCKET", servidor.Socket().toLocal8Bit());
  qunsetenv("VARNEL_DB_PORT");
  if (ServidorProprioBench()) RegistrosDoServidorBench();
  return true;
}

// A CREATE a step sent: its connection's database (where a CREATE TABLE
// goes) and its text.
struct TCriacao {
  QString Banco;
  QByteArray Sql;
};

inline bool EhCriacaoDeTabela(const QByteArray& sql) { return sql.trimmed().left(12).toLower() == "create table"; }

// Runs `passo` recording its CREATE TABLE statements (each with its
// database); a recording already under way (TComandosDoPasso) goes on.
inline std::vector<TCriacao> GravarCriacoes(const std::function<void()>& passo) {
  std::vector<TCriacao> criacoes;
  const auto anterior = SondaDoBanco().AoEnviar;
  SondaDoBanco().AoEnviar = [&](const TConexao& c, const QByteArray& sql) {
    if (anterior) anterior(c, sql);
    if (EhCriacaoDeTabela(sql)) criacoes.push_back({c.Database, sql});
  };
  passo();
  SondaDoBanco().AoEnviar = anterior;
  return criacoes;
}

// The tables of `criacoes` created bare on `c`, each database created before
// its first table (as the program's own databases are made on first use) and
// entered when the next table is another database's; the statements sent.
inline int EnviarCriacoes(TConexao& c, const std::vector<TCriacao>& criacoes) {
  int enviados = 0;
  QStringList feitos;
  QString atual;
  for (const TCriacao& k : criacoes) {
    if (k.Banco != atual) {
      if (!feitos.contains(k.Banco)) {
        c.Executar(QStringLiteral("create database if not exists `") + k.Banco +
                   QStringLiteral("` character set latin1"));
        feitos << k.Banco;
        ++enviados;
      }
      c.Executar(QStringLiteral("use `") + k.Banco + QLatin1Char('`'));
      ++enviados;
      atual = k.Banco;
    }
    try {
      c.ExecutarLatin1(k.Sql);
    } catch (const ErroBanco&) {
    }
    ++enviados;
  }
  return enviados;
}

// The structure check's necessary reads of one database, bare: its columns
// and keys from the catalogue, then every table asked in one statement
// whether it holds rows (a declaration seeds an empty one) and, when keyed
// by its record number alone, whether it holds a record number 0 (which the
// check repairs). 3 statements; with `motores`, a fourth reads the tables'
// engines (for the tables declared with an engine of their own, or made
// afresh when empty). `comLinhas` receives the tables that hold rows (in
// lower case).
inline void LerCatalogoBare(TConexao& c, const QString& banco, bool motores = false,
                            QSet<QString>* comLinhas = nullptr) {
  // The rows walked as the client keeps them.
  const auto ler = [&](const QString& sql, const std::function<void(TLeituraLinhas&)>& linha = {}) {
    TLeituraLinhas q(c, sql);
    for (; !q.Eof(); q.Next())
      if (linha) linha(q);
  };
  std::map<QString, QStringList> colunas, primarias;
  ler(QStringLiteral("select table_name, column_name, data_type, character_maximum_length, extra from "
                     "information_schema.columns where table_schema=") +
          TextoSql(banco) + QStringLiteral(" order by table_name, ordinal_position"),
      [&](TLeituraLinhas& q) {
        // The hidden record number is not the table's own.
        QStringList& lista = colunas[q.Texto(0)];
        if (!QLatin1StringView(q.Bytes(4)).contains(QLatin1String("INVISIBLE"), Qt::CaseInsensitive))
          lista << q.Texto(1).toLower();
      });
  ler(QStringLiteral("select table_name, index_name, column_name from information_schema.statistics where "
                     "table_schema=") +
          TextoSql(banco) + QStringLiteral(" order by table_name, index_name, seq_in_index"),
      [&](TLeituraLinhas& q) {
        if (q.Bytes(1) == QByteArrayView("PRIMARY")) primarias[q.Texto(0)] << q.Texto(2).toLower();
      });
  QStringList partes;
  for (const auto& [tabela, lista] : colunas) {
    const QString t = QLatin1Char('`') + banco + QStringLiteral("`.`") + tabela + QLatin1Char('`');
    const bool chave =
        primarias[tabela] == QStringList{QStringLiteral("recno")} && lista.contains(QStringLiteral("recno"));
    partes << QStringLiteral("(select ") + TextoSql(tabela) +
                  (chave ? QStringLiteral(",exists(select 1 from ") + t + QStringLiteral(" where recno=0)")
                         : QStringLiteral(",0")) +
                  QStringLiteral(" from ") + t + QStringLiteral(" limit 1)");
  }
  if (!partes.isEmpty())
    ler(partes.join(QStringLiteral(" union all ")), [comLinhas](TLeituraLinhas& q) {
      if (comLinhas) comLinhas->insert(q.Texto(0).toLower());
    });
  if (motores)
    ler(QStringLiteral("select table_name, engine, row_format, create_options from information_schema.tables where "
                       "table_schema=") +
            TextoSql(banco),
        [](TLeituraLinhas& q) { q.Texto(1); });
}
