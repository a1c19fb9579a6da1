// The JSON text the emulated printer saves its state in reads back whole.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "fiscal_printer/emulador/escrita_json.h"

TEST(EscritaJson, TextosNumerosListasEObjetosVoltamIguais) {
  const QString dificil = QStringLiteral("Aspas \" barra \\ tab\t linha\n São Paulo €");
  TObjetoJson dentro;
  dentro.insert(QStringLiteral("k"), QStringLiteral("v"));
  TObjetoJson o;
  o.insert(QStringLiteral("texto"), dificil);
  o.insert(QStringLiteral("vazio"), QString());
  o.insert(QStringLiteral("n"), -42);
  o.insert(QStringLiteral("sim"), true);
  o.insert(QStringLiteral("lista"), QStringList{dificil, QString()});
  o.insert(QStringLiteral("objeto"), dentro);
  o.insert(QStringLiteral("objetos"), QList<TObjetoJson>{dentro, TObjetoJson()});

  QJsonParseError erro{};
  const QJsonObject lido = QJsonDocument::fromJson(o.Texto(), &erro).object();
  ASSERT_EQ(erro.error, QJsonParseError::NoError) << o.Texto().constData();
  EXPECT_EQ(lido.value(QStringLiteral("texto")).toString(), dificil);
  EXPECT_EQ(lido.value(QStringLiteral("vazio")).toString(), QString());
  EXPECT_EQ(lido.value(QStringLiteral("n")).toInt(), -42);
  EXPECT_TRUE(lido.value(QStringLiteral("sim")).toBool());
  EXPECT_EQ(lido.value(QStringLiteral("lista")).toArray().at(0).toString(), dificil);
  EXPECT_EQ(lido.value(QStringLiteral("objeto")).toObject().value(QStringLiteral("k")).toString(), QStringLiteral("v"));
  EXPECT_EQ(lido.value(QStringLiteral("objetos")).toArray().size(), 2);
  EXPECT_TRUE(lido.value(QStringLiteral("objetos")).toArray().at(1).toObject().isEmpty());
}
