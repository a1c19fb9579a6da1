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

QStringList THandheldDados::NomesClientes() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select fantasia from cliente order by fantasia"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

std::vector<THandheldDados::TGarcomCarga> THandheldDados::GarconsCarga(const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select nome,senha from vendedor where ") +
           (empresa ? QStringLiteral("empresa=:e and ") : QString()) +
           QStringLiteral("senha<>'' and tipo='GARÇOM' and (demissao is null or demissao='') order by nome"));
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  std::vector<TGarcomCarga> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsString(), q.Fields(1).AsString()});
  return r;
}

void THandheldDados::ProdutosCarga(bool tablet, const std::optional<QString>& empresa,
                                   const std::function<void(const TProdutoCarga&)>& cada) {
  TConsulta q(&m_rede);
  const QString filtro = (empresa ? QStringLiteral("empresa=:e and ") : QString()) +
                         QStringLiteral("(tipoproduto='Produto' or tipoproduto='Serviço') and codigo<>'TXSERVICO' and "
                                        "precovenda>0 and ");
  if (tablet)
    q.SetSQL(QStringLiteral("select codigo,CodigoFornecedor,descricao,unidade,precovenda,codimgtablet,imgtablet from "
                            "estoque where ") +
             filtro + QStringLiteral("ativo<>'N' order by codigo"));
  else
    q.SetSQL(QStringLiteral("select distinct codigo,CodigoFornecedor,descricao,unidade,precovenda from estoque where ") +
             filtro + QStringLiteral("ativo='S' order by codigo"));
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.Open();
  TProdutoCarga p;
  for (; !q.Eof(); q.Next()) {
    p.Codigo = q.Fields(0).AsString();
    p.CodigoFornecedor = q.Fields(1).AsString();
    p.Descricao = q.Fields(2).AsString();
    p.Unidade = q.Fields(3).AsString();
    p.Preco = q.Fields(4).AsFloat();
    if (tablet) {
      p.CodImg = q.Fields(5).AsString();
      p.Imagem = q.Fields(6).AsBytes();
    }
    cada(p);
  }
}

std::vector<THandheldDados::TGrupoCarga> THandheldDados::GruposCarga() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select descricao,codimgtablet,imgtablet from grupo where codimgtablet<>'' order by "
                          "codimgtablet"));
  q.Open();
  std::vector<TGrupoCarga> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsBytes()});
  return r;
}

std::vector<THandheldDados::TKitCarga> THandheldDados::KitsCarga() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select KitCodigo,descricao,CodigoProduto,codimgtablet,KitQtde,Valor,imgtablet from kit "
                          "order by kitcodigo,codigoproduto"));
  q.Open();
  std::vector<TKitCarga> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                 q.Fields(4).AsString(), q.Fields(5).AsFloat(), q.Fields(6).AsBytes()});
  return r;
}

std::optional<THandheldDados::TSaldoCarga> THandheldDados::SaldoProduto(const QString& codigo,
                                                                       const std::optional<QString>& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select codigo,descricao,unidade,saldo,precovenda from estoque where ") +
           (empresa ? QStringLiteral("empresa=:e and ") : QString()) + QStringLiteral("codigo=:c limit 0,1"));
  if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TSaldoCarga{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsFloat(),
                     q.Fields(4).AsFloat()};
}
