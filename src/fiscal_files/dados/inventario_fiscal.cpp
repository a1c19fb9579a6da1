#include "fiscal_files/dados/inventario_fiscal.h"

#include "platform/banco.h"
#include "platform/leitura_linhas.h"

QString SelecaoInventarioFiscal(TConexao& conexao, const QString& filtro, const QDate& data,
                                const SaldosInventarioFiscal& saldos, const QString& condicao) {
  // Assets never enter the inventory, not even among the rows whose units
  // the recount converts by.
  const QString produtos = (filtro.isEmpty() ? QStringLiteral(" where ") : filtro + QStringLiteral(" and ")) +
                           QStringLiteral("coalesce(estoque.tipoproduto,'')<>'Patrimonio'");
  // The recounted balance as the stock table's `saldo` (double(16,4)) keeps
  // it: its whole part and its fraction rounded to four decimals, as the
  // server stores a double in such a column, and written with them.
  const QString soma = saldos ? QStringLiteral("coalesce(s.ssaldo,0)") : QStringLiteral("coalesce(estoque.saldo,0)");
  QString sql = QStringLiteral("select * from (select estoque.codigo,estoque.descricao,estoque.unidade,estoque.empresa,"
                               "cast(floor(%1)+round((%1-floor(%1))*10000)/10000 as decimal(16,4)) as saldo,"
                               "coalesce(if(coalesce(estoque.precocusto,0)=0 and estoque.customedio>0,"
                               "estoque.customedio,estoque.precocusto),0) as precocusto,estoque.recno from estoque")
                    .arg(soma);
  if (saldos)
    sql += QStringLiteral(" left join (") + saldos(data, produtos, conexao) +
           QStringLiteral(") s on s.scodigo=estoque.codigo and s.sempresa=estoque.empresa");
  // Services carry no stock.
  return sql + produtos + QStringLiteral(" and coalesce(estoque.tipoproduto,'')<>'Serviço') i where saldo<>0") +
         condicao + QStringLiteral(" order by codigo,recno");
}

namespace {
std::vector<ItemInventarioFiscal> lerInventarioFiscal(TConexao& conexao, const QString& sql) {
  std::vector<ItemInventarioFiscal> itens;
  TLeituraLinhas q(conexao, sql);
  const int codigo = q.Coluna("codigo"), descricao = q.Coluna("descricao"), unidade = q.Coluna("unidade"),
            saldo = q.Coluna("saldo"), custo = q.Coluna("precocusto");
  for (; !q.Eof(); q.Next())
    itens.push_back({q.Texto(codigo), q.Texto(descricao), q.Texto(unidade), q.Numero(saldo), q.Numero(custo)});
  return itens;
}
}  // namespace

std::future<std::vector<ItemInventarioFiscal>> AdiantarInventarioFiscal(const TConexao& origem, const QString& nome,
                                                                        const QString& sql) {
  TConexao& irma = ConexaoIrma(origem, nome);
  return std::async(std::launch::async, [&irma, sql] { return lerInventarioFiscal(irma, sql); });
}
