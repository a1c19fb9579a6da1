#include "shared/dados/municipio.h"

#include "platform/banco.h"
#include "shared/regras/municipio.h"

bool LerCodigoMunicipio(TConexao& rede, const QString& uf, const QString& cidade, QString& codigo) {
  const QString estado = CodigoEstadoIbge(uf);
  if (estado.isEmpty()) return false;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cidade, cidadecodigo from cidade where cidadecodigo like :estado and cidade=:cidade"));
  q.ParamByName(QStringLiteral("estado")) = estado + QLatin1Char('%');
  q.ParamByName(QStringLiteral("cidade")) = cidade;
  q.Open();
  codigo = q.Eof() ? QString() : q.FieldByName(QStringLiteral("cidadecodigo")).AsString();
  return true;
}
