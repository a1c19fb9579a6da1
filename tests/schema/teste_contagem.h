// A test on its own databases with the hub connected, a logged user and the
// schema data module, for the recount tests.
#pragma once

#include "support/teste.h"

#include <QDate>
#include <memory>

#include "schema/generico_db.h"
#include "shared/proceda.h"

#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

class TesteComModulo : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    db = std::make_unique<TGenericoDb>();
    db->PrimeiroParametro.clear();
  }
  // Declares tables through their declarations.
  void Declarar(std::initializer_list<TGenericoDb::Declaracao> declaracoes) {
    for (TGenericoDb::Declaracao d : declaracoes) (db.get()->*d)(nullptr);
  }
  void S(const char* sql) { Sql(QString::fromUtf8(sql), Nome()); }
  QString V(const char* sql) { return Valor(QString::fromUtf8(sql), Nome()); }
  // The event table of this month.
  QString Log() const {
    return TFormProceda::TabelaLogDoMes(QDate::fromString(Proceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")));
  }
  std::unique_ptr<TGenericoDb> db;
};
