// A test whose hub has its local database apart from the network one
// (BancoLocal(), dropped at the end), so that each table is seen where its
// class puts it.
#pragma once

#include "support/teste.h"

#include <QStringList>

#include "shared/proceda.h"

class TesteComBancoLocal : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    BancoLocalAParte();
  }
  // "name type" of each visible column of a table, in order.
  QStringList Colunas(const QString& banco, const char* tabela) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("select lower(column_name), column_type from information_schema.columns where "
                            "table_schema=:b and table_name=:t and extra not like '%INVISIBLE%' "
                            "order by ordinal_position"));
    q.ParamByName(QStringLiteral("b")) = banco;
    q.ParamByName(QStringLiteral("t")) = QString::fromLatin1(tabela);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString() + QLatin1Char(' ') + q.Fields(1).AsString();
    return r;
  }
  // Each key of a table as name(columns), in name order.
  QString Chaves(const QString& banco, const char* tabela) {
    return Valor(QStringLiteral("select group_concat(k order by k separator ';') from (select concat(lower(index_name),"
                                "'(',group_concat(lower(column_name) order by seq_in_index),')') k from "
                                "information_schema.statistics where table_schema='%1' and table_name='%2' "
                                "group by index_name) c")
                     .arg(banco, QLatin1String(tabela)));
  }
};
