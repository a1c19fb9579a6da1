#include "pos/dados/consultas_venda.h"

namespace ConsultaVenda {

TConsulta Abrir(TConexao& c, const QString& sql, const Valores& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

void Executar(TConexao& c, const QString& sql, const Valores& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.ExecSQL();
}

QString Texto(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsString() : QString();
}

double Numero(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsFloat() : 0.0;
}

}  // namespace ConsultaVenda
