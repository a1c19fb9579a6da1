#include "restaurant/dados/handheld_dados.h"

#include "platform/banco.h"

QStringList THandheldDados::Dispositivos() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select pocket from pocketof where modulo='Melvora' order by recno"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next())
    if (const QString d = q.Fields(0).AsString().trimmed(); !d.isEmpty()) r << d;
  return r;
}

QStringList THandheldDados::TerminaisPreConta() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select ipterminal from termpreconta order by recno"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) {
    QString digitos;
    for (QChar c : q.Fields(0).AsString())
      if (c.isDigit()) digitos += c;
    if (!digitos.isEmpty()) r << digitos;
  }
  return r;
}

TMesaHandheld THandheldDados::Mesa(const QString& mesa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select coalesce(situacao,''),coalesce(numerovenda,''),coalesce(empresa,''),"
                          "coalesce(garcompadrao,'') from mesas where mesa=:m order by recno limit 0,1"));
  q.ParamByName(QStringLiteral("m")) = mesa;
  q.Open();
  TMesaHandheld m;
  if (q.Eof()) return m;
  m.Existe = true;
  m.Situacao = q.Fields(0).AsString().trimmed();
  m.NumeroVenda = q.Fields(1).AsString().trimmed();
  m.Empresa = q.Fields(2).AsString().trimmed();
  m.GarcomPadrao = q.Fields(3).AsString().trimmed();
  return m;
}

std::optional<TItemHandheld> THandheldDados::PrimeiroItem(const QString& numero, const QString& codigo) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno,qtde,descricao from vendadet where numero=:n and coalesce(tipo,'')<>'R' and "
                          "codigo=:c order by recno limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TItemHandheld{q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsString()};
}

QString THandheldDados::ClienteDaVenda(const QString& numero, const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select cliente from venda where numero=:n") +
           (empresa ? QStringLiteral(" and empresa=:e") : QString()) + QStringLiteral(" limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

std::optional<double> THandheldDados::TotalDaVenda(const QString& numero) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select total from venda where numero=:n limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsFloat();
}

bool THandheldDados::ProdutoExiste(const QString& codigo, const std::optional<QString>& empresa) {
  for (const char* coluna : {"codigo", "codigofornecedor"}) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select recno from estoque where %1=:c").arg(QLatin1String(coluna)) +
             (empresa ? QStringLiteral(" and empresa=:e") : QString()) + QStringLiteral(" limit 0,1"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
    q.Open();
    if (!q.Eof()) return true;
  }
  return false;
}

double THandheldDados::TotalItens(const QString& numero, const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select coalesce(sum(total),0) from vendadet where numero=:n and coalesce(tipo,'')<>'R' and "
                          "codigo<>'TXSERVICO'") +
           (empresa ? QStringLiteral(" and empresa=:e") : QString()));
  q.ParamByName(QStringLiteral("n")) = numero;
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  return q.Fields(0).AsFloat();
}

QString THandheldDados::NumeroDaMesa(const QString& mesa, const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select coalesce(numerovenda,'') from mesas where mesa=:m") +
           (empresa ? QStringLiteral(" and coalesce(empresa,'')=:e") : QString()) +
           QStringLiteral(" order by recno limit 0,1"));
  q.ParamByName(QStringLiteral("m")) = mesa;
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

std::vector<THandheldDados::TLinhaTotal> THandheldDados::ItensDaVenda(const QString& numero,
                                                                     const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select descricao,qtde,total from vendadet where numero=:n and coalesce(tipo,'')<>'R'") +
           (empresa ? QStringLiteral(" and empresa=:e") : QString()) + QStringLiteral(" order by descricao,recno"));
  q.ParamByName(QStringLiteral("n")) = numero;
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  std::vector<TLinhaTotal> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()});
  return r;
}
