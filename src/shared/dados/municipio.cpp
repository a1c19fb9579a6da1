#include "shared/dados/municipio.h"

#include "platform/banco.h"
#include "shared/regras/municipio.h"
#include "shared/rotinas_texto.h"

bool LerCodigoMunicipio(TConexao& rede, const QString& uf, const QString& cidade, QString& codigo) {
  const QString estado = CodigoEstadoIbge(uf);
  if (estado.isEmpty()) return false;
  // The state's cities (a few hundred), compared in capitals without
  // accents: "São Paulo" typed in one window finds "SAO PAULO" of the table.
  const auto chave = [](const QString& nome) { return RotinasTexto::TirarAcento(nome.trimmed().toUpper()); };
  const QString procurada = chave(cidade);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cidade, cidadecodigo from cidade where cidadecodigo like :estado order by recno"));
  q.ParamByName(QStringLiteral("estado")) = estado + QLatin1Char('%');
  q.Open();
  codigo.clear();
  for (; !q.Eof(); q.Next())
    if (chave(q.FieldByName(QStringLiteral("cidade")).AsString()) == procurada) {
      codigo = q.FieldByName(QStringLiteral("cidadecodigo")).AsString();
      break;
    }
  return true;
}
