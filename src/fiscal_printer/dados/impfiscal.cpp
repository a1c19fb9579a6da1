/*
 * Looks printers up in `impfiscal` by one number or the other, and adds new ones. The insert does
 * no lookup of its own, and takes its own route instead of the connection the lookups use.
 */
#include "fiscal_printer/dados/impfiscal.h"

#include "platform/banco.h"
#include "shared/dados/nucleo.h"

// A column name cannot be a bound parameter, so `coluna` is joined into the text and must be a
// constant of this code; only `valor` is bound.
bool TImpFiscal::existe(const QString& coluna, const QString& valor) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from impfiscal where ") + coluna + QStringLiteral("=:valor limit 0,1"));
  q.ParamByName(QStringLiteral("valor")) = valor;
  q.Open();
  return !q.Eof();
}

bool TImpFiscal::ExisteSerie(const QString& numeroSerie) { return existe(QStringLiteral("numeroserie"), numeroSerie); }

bool TImpFiscal::ExisteFabricacao(const QString& numeroFabricacao) {
  return existe(QStringLiteral("numerofabricacao"), numeroFabricacao);
}

bool InserirImpFiscal(const TLinhaImpFiscal& l) {
  // Same order as the column list below: a field moved here alone would land in another column.
  QStringList valores;
  for (const QString* v : {&l.Empresa, &l.NumeroSerie, &l.NumeroFabricacao, &l.MfAdicional, &l.ModeloEcf,
                           &l.NumeroUsuario, &l.ContadorReinicio, &l.GT})
    valores << TextoSql(*v);
  return ExecutaSql(QStringLiteral("insert into impfiscal(empresa,numeroserie,numerofabricacao,mf_adicional,"
                                   "modelo_ecf,numero_usuario,contadorreinicio,gt) values(") +
                        valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                    nullptr, false, true);
}
