/*
 * Reads the contract settings row and one customer row; a missing settings row gives empty
 * settings, a missing customer gives nothing.
 */
#include "printing/dados/contrato_dados.h"

#include "platform/banco.h"

TConfigContrato LerConfigContrato(TConexao& rede) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select modelocontrato3,modelocontrato2,modelocontrato1,logocontrato1,logocontrato2,"
                          "logocontrato3,contrato1tipocabecalho from configintegrax limit 0,1"));
  q.Open();
  TConfigContrato c;
  if (q.Eof()) return c;
  for (int i = 0; i < 3; ++i) {
    // The select lists the texts from 3 down to 1 but the logos from 1 up: for i = 0 the text is
    // field 2 and the logo field 3.
    c.Modelo[size_t(i)] = q.Fields(2 - i).AsString();
    if (!q.Fields(3 + i).IsNull()) c.Logo[size_t(i)] = q.Fields(3 + i).Value().toByteArray();
  }
  c.TipoCabecalho = q.Fields(6).AsString();
  return c;
}

std::optional<QMap<QString, QString>> LerClientePorFantasia(TConexao& rede, const QString& fantasia) {
  TConsulta q(&rede);
  if (fantasia.isEmpty()) {
    // Without an order by, the server decides which row is first.
    q.SetSQL(QStringLiteral("select * from cliente limit 0,1"));
  } else {
    q.SetSQL(QStringLiteral("select * from cliente where fantasia=:f limit 0,1"));
    q.ParamByName(QStringLiteral("f")) = fantasia;
  }
  q.Open();
  if (q.Eof()) return std::nullopt;
  QMap<QString, QString> r;
  for (int i = 0; i < q.FieldCount(); ++i) r.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).AsString());
  return r;
}
