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

// A database's tables as declared, as a careful hand holds its declarations
// to compare them with the catalogue: each table's columns in order (name,
// type, size and digits, as the catalogue tells them) and its indexes (name,
// columns and whether unique, in the catalogue's order). Read once from the
// catalogue of databases just made from the declarations.
struct TTabelaDeclaradaBare {
  std::vector<QByteArray> Colunas;
  std::vector<QByteArray> Indices;
};
using TDeclaradasBare = std::map<QByteArray, TTabelaDeclaradaBare>;

// The catalogue's queries of a database's columns and indexes, with what the
// comparison with its declarations needs; `UnirCamposBare` joins a row's
// fields after the table's name into one text (a column's, or with `indice`
// an index entry's).
inline QString ColunasDoCatalogoBare(const QString& banco) {
  return QStringLiteral(
             "select table_name, column_name, data_type, character_maximum_length, extra, "
             "numeric_precision, numeric_scale from information_schema.columns where table_schema=") +
         TextoSql(banco) + QStringLiteral(" order by table_name, ordinal_position");
}
inline QString IndicesDoCatalogoBare(const QString& banco) {
  return QStringLiteral(
             "select table_name, index_name, column_name, non_unique from information_schema.statistics "
             "where table_schema=") +
         TextoSql(banco) + QStringLiteral(" order by table_name, index_name, seq_in_index");
}
inline void UnirCamposBare(const TLeituraLinhas& q, bool indice, QByteArray& unidas) {
  unidas.clear();
  for (int i = 1; i <= (indice ? 3 : 6); ++i) {
    unidas += q.Bytes(i);
    unidas += '\x1f';
  }
}

// The declarations of `banco`'s tables (see TTabelaDeclaradaBare).
inline TDeclaradasBare LerDeclaradasBare(TConexao& c, const QString& banco) {
  TDeclaradasBare r;
  QByteArray unidas;
  for (TLeituraLinhas q(c, ColunasDoCatalogoBare(banco)); !q.Eof(); q.Next()) {
    UnirCamposBare(q, false, unidas);
    r[q.Bytes(0).toByteArray()].Colunas.push_back(unidas);
  }
  for (TLeituraLinhas q(c, IndicesDoCatalogoBare(banco)); !q.Eof(); q.Next()) {
    UnirCamposBare(q, true, unidas);
    r[q.Bytes(0).toByteArray()].Indices.push_back(unidas);
  }
  return r;
}

// The structure check's necessary work on one database, bare: its columns
// and keys read from the catalogue and compared with `declaradas`, field by
// field, and every table with the number of its declared columns and
// indexes (`diferencas` counts the tables that differ or are not declared:
// none on a current database); then every table asked in one statement
// whether it holds rows (a declaration seeds an empty one) and, when keyed
// by its record number alone, whether it holds a record number 0 (which the
// check repairs). 3 statements; with `motores`, a fourth reads the tables'
// engines (for the tables declared with an engine of their own, or made
// afresh when empty). `comLinhas` receives the tables that hold rows (in
// lower case).
inline void LerCatalogoBare(TConexao& c, const QString& banco, const TDeclaradasBare& declaradas, int& diferencas,
                            bool motores = false, QSet<QString>* comLinhas = nullptr) {
  std::map<QString, QStringList> colunas, primarias;
  // The declared table of the rows' run, looked up when the name changes;
  // the table's position in its list, and whether it still matches.
  QByteArray nome, unidas;
  const TTabelaDeclaradaBare* declarada = nullptr;
  size_t posicao = 0;
  bool igual = true;
  int diferentes = 0;
  const auto fimDaTabela = [&](bool indices) {
    if (declarada && (!igual || posicao != (indices ? declarada->Indices.size() : declarada->Colunas.size())))
      ++diferentes;
    declarada = nullptr;
  };
  const auto linhaDeclarada = [&](const TLeituraLinhas& q, bool indices) {
    if (q.Bytes(0) != nome) {
      fimDaTabela(indices);
      nome = q.Bytes(0).toByteArray();
      const auto d = declaradas.find(nome);
      declarada = d == declaradas.end() ? nullptr : &d->second;
      posicao = 0;
      igual = true;
      if (!declarada) ++diferentes;
    }
    if (!declarada) return;
    UnirCamposBare(q, indices, unidas);
    const std::vector<QByteArray>& lista = indices ? declarada->Indices : declarada->Colunas;
    if (posicao >= lista.size() || lista[posicao] != unidas) igual = false;
    ++posicao;
  };
  for (TLeituraLinhas q(c, ColunasDoCatalogoBare(banco)); !q.Eof(); q.Next()) {
    // The hidden record number is not the table's own.
    QStringList& lista = colunas[q.Texto(0)];
    if (!QLatin1StringView(q.Bytes(4)).contains(QLatin1String("INVISIBLE"), Qt::CaseInsensitive))
      lista << q.Texto(1).toLower();
    linhaDeclarada(q, false);
  }
  fimDaTabela(false);
  nome.clear();
  for (TLeituraLinhas q(c, IndicesDoCatalogoBare(banco)); !q.Eof(); q.Next()) {
    if (q.Bytes(1) == QByteArrayView("PRIMARY")) primarias[q.Texto(0)] << q.Texto(2).toLower();
    linhaDeclarada(q, true);
  }
  fimDaTabela(true);
  diferencas = diferentes;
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
  const auto ler = [&](const QString& sql, const std::function<void(TLeituraLinhas&)>& linha) {
    for (TLeituraLinhas q(c, sql); !q.Eof(); q.Next()) linha(q);
  };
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
