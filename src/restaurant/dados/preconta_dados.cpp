#include "restaurant/dados/preconta_dados.h"

#include <QVariant>
#include <utility>

#include "platform/banco.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "shared/escrita_rede.h"

namespace DadosPreConta {

namespace {

// A table of the company, or of every company (a table kept without one).
const char* const kMesaDaEmpresa = " and (empresa=:e or empresa='' or empresa is null)";

using ValoresPreConta = std::vector<std::pair<QString, QVariant>>;

TConsulta abrirPreConta(TConexao& c, const QString& sql, const ValoresPreConta& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

quint64 executarPreConta(EscritaRede& w, const QString& sql, const ValoresPreConta& valores) {
  TConsulta q(&w.Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return w.Executar(q);
}

QString textoPreConta(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}

double numeroPreConta(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsFloat() : 0;
}

double somaPreConta(TConexao& rede, const QString& condicao, const QString& empresa, const QString& numero) {
  return numeroPreConta(abrirPreConta(rede,
                                      QStringLiteral("select coalesce(sum(total),0) as soma from vendadet where "
                                                     "numero=:n and ") +
                                          condicao,
                                      {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}}),
                        "soma");
}

}  // namespace

TMesa LerMesa(TConexao& rede, const QString& empresa, const QString& mesa) {
  const TConsulta q = abrirPreConta(rede,
                                    QStringLiteral("select numerovenda,situacao from mesas where mesa=:m") +
                                        QLatin1String(kMesaDaEmpresa) + QStringLiteral(" limit 0,1"),
                                    {{QStringLiteral("e"), empresa}, {QStringLiteral("m"), mesa}});
  TMesa m;
  m.Achada = !q.IsEmpty();
  m.NumeroVenda = textoPreConta(q, "numerovenda").trimmed();
  m.Situacao = textoPreConta(q, "situacao").trimmed();
  return m;
}

TVenda LerVenda(TConexao& rede, const QString& empresa, const QString& numero) {
  const TConsulta q = abrirPreConta(
      rede,
      QStringLiteral("select recno,data,descontototal,frete,total,serie,vendedor,maquina,cliente,observacao,icmsfrete "
                     "from venda where empresa=:e and numero=:n limit 0,1"),
      {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  TVenda v;
  if (q.IsEmpty()) return v;
  v.Achada = true;
  v.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  v.Data = q.FieldByName(QStringLiteral("data")).AsDate();
  v.Vendedor = textoPreConta(q, "vendedor");
  v.Maquina = textoPreConta(q, "maquina");
  v.Serie = textoPreConta(q, "serie");
  v.Cliente = textoPreConta(q, "cliente");
  v.Observacao = textoPreConta(q, "observacao");
  v.DescontoTotal = numeroPreConta(q, "descontototal");
  v.Frete = numeroPreConta(q, "frete");
  v.Total = numeroPreConta(q, "total");
  v.IcmsFrete = numeroPreConta(q, "icmsfrete");
  return v;
}

bool TemItens(TConexao& rede, const QString& empresa, const QString& numero) {
  return !abrirPreConta(rede, QStringLiteral("select recno from vendadet where empresa=:e and numero=:n limit 0,1"),
                        {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}})
              .IsEmpty();
}

double TotalServico(TConexao& rede, const QString& empresa, const QString& numero) {
  return somaPreConta(rede, QStringLiteral("empresa=:e and codigo='TXSERVICO'"), empresa, numero);
}

double BaseDesconto(TConexao& rede, const QString& empresa, const QString& numero) {
  return somaPreConta(rede,
                      QStringLiteral("(empresa=:e or empresa is null) and coalesce(tipo,'')<>'R' and "
                                     "coalesce(codigo,'')<>'TXSERVICO'"),
                      empresa, numero);
}

std::vector<RegrasPreConta::TItemConta> Itens(TConexao& rede, const QString& empresa, const QString& numero) {
  TConsulta q =
      abrirPreConta(rede,
                    QStringLiteral("select d.codigo,d.descricao,d.mesaorigem,d.precovenda,d.total,d.qtde,d.lote,d.tipo,"
                                   "(select e.subgrupo from estoque e where e.codigo=d.codigo limit 0,1) as subgrupo "
                                   "from vendadet d where d.empresa=:e and d.numero=:n order by d.recno"),
                    {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  std::vector<RegrasPreConta::TItemConta> r;
  for (; !q.Eof(); q.Next())
    r.push_back({textoPreConta(q, "codigo"), textoPreConta(q, "descricao"), textoPreConta(q, "mesaorigem").trimmed(),
                 textoPreConta(q, "lote").trimmed(), textoPreConta(q, "tipo").trimmed(), textoPreConta(q, "subgrupo"),
                 numeroPreConta(q, "precovenda"), numeroPreConta(q, "total"), numeroPreConta(q, "qtde")});
  return r;
}

QString CodigoCliente(TConexao& rede, const QString& fantasia) {
  if (fantasia.trimmed().isEmpty()) return {};
  try {
    return textoPreConta(abrirPreConta(rede, QStringLiteral("select codigo from cliente where fantasia=:f limit 0,1"),
                                       {{QStringLiteral("f"), fantasia.trimmed()}}),
                         "codigo")
        .trimmed();
  } catch (const ErroBanco&) {
    return {};
  }
}

bool MarcarPreConta(EscritaRede& w, const QString& empresa, const QString& mesa, bool soAberta) {
  return executarPreConta(w,
                          QStringLiteral("update mesas set situacao='C' where mesa=:m") +
                              QLatin1String(kMesaDaEmpresa) +
                              (soAberta ? QStringLiteral(" and coalesce(situacao,'')<>'C'") : QString()),
                          {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), empresa}}) > 0;
}

bool ReverterPreConta(EscritaRede& w, const QString& empresa, const QString& mesa, const QString& numero) {
  if (executarPreConta(w,
                       QStringLiteral("update mesas set situacao='F' where mesa=:m and situacao='C'") +
                           QLatin1String(kMesaDaEmpresa),
                       {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), empresa}}) == 0)
    return false;
  executarPreConta(w, QStringLiteral("delete from vendadet where numero=:n and codigo='TXSERVICO'"),
                   {{QStringLiteral("n"), numero}});
  SomaTotal(w, empresa, numero);
  return true;
}

void GravarDesconto(EscritaRede& w, qint64 recnoVenda, const QString& serie, double desconto) {
  executarPreConta(w, QStringLiteral("update venda set serie=:s,descontototal=:d where recno=:r"),
                   {{QStringLiteral("s"), serie}, {QStringLiteral("d"), desconto}, {QStringLiteral("r"), recnoVenda}});
}

void GravarPessoas(EscritaRede& w, qint64 recnoVenda, qint64 pessoas) {
  executarPreConta(w, QStringLiteral("update venda set frete=:f where recno=:r"),
                   {{QStringLiteral("f"), pessoas}, {QStringLiteral("r"), recnoVenda}});
}

void SomaTotal(EscritaRede& w, const QString& empresa, const QString& numero) {
  TVendaMesaDados(w, TContextoMelvora{}, nullptr).SomaTotalTerminal(numero, empresa);
}

void CarimbarSaida(EscritaRede& w, qint64 recnoVenda, const QString& observacao, const std::optional<qint64>& minutos) {
  ValoresPreConta valores = {{QStringLiteral("o"), observacao}, {QStringLiteral("r"), recnoVenda}};
  if (minutos) valores.emplace_back(QStringLiteral("m"), *minutos);
  executarPreConta(w,
                   QStringLiteral("update venda set observacao=:o") +
                       (minutos ? QStringLiteral(",icmsfrete=:m") : QString()) + QStringLiteral(" where recno=:r"),
                   valores);
}

void GravarContadoresFiscais(EscritaRede& w, const QString& numero, const QString& coo, const QString& cer) {
  executarPreConta(w, QStringLiteral("update venda set coopreconta=:c,cerpreconta=:g where numero=:n"),
                   {{QStringLiteral("c"), coo}, {QStringLiteral("g"), cer}, {QStringLiteral("n"), numero}});
}

}  // namespace DadosPreConta
