// A test whose hub has its local database apart from the network one
// (BancoLocal(), dropped at the end), so that each table is seen where its
// class puts it.
#pragma once

#include "support/teste.h"

#include "shared/proceda.h"

class TesteComBancoLocal : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Sql(QStringLiteral("create database if not exists `%1`").arg(BancoLocal()));
    Proceda->VarnelLocal.Disconnect();
    Proceda->VarnelLocal.Database = BancoLocal();
  }
  void TearDown() override {
    TesteComBanco::TearDown();
    Sql(QStringLiteral("drop database if exists `%1`").arg(BancoLocal()));
  }
  QString BancoLocal() const { return Nome() + QStringLiteral("loc"); }
};
