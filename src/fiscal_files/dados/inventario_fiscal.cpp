#include "fiscal_files/dados/inventario_fiscal.h"

#include "platform/banco.h"

void MontarInventarioFiscal(TConexao& privada, const QString& tabela, const QString& filtro, const QDate& data,
                            const RecontagemInventarioFiscal& recontagem, ColunasInventarioFiscal colunas) {
  const auto executar = [&](const QString& sql) { privada.Executar(sql); };
  const bool totais = colunas == ColunasInventarioFiscal::ComTotais;
  executar(QStringLiteral("drop temporary table if exists ") + tabela);
  // The index the recount joins by is made with the table (adding it
  // afterwards would copy the table again).
  executar(QStringLiteral("create temporary table %1 (index codigoEmpx (codigo,empresa)) select ").arg(tabela) +
           (totais ? QStringLiteral("codigo,codigofornecedor,descricao,unidade,saldo,empresa,precocompra,precocusto,"
                                    "customedio as precocustomedio,precovenda,tipoproduto,saldo as TotalCompra,saldo as "
                                    "TotalCusto,saldo as TotalCustoMedio,saldo as TotalVenda,saldo as "
                                    "BaseIcmsSubstituicao,ClassificacaoFiscal as aliquota,ClassificacaoFiscal as "
                                    "AliquotaSub,fornecedor as nome")
                   : QStringLiteral("codigo,descricao,unidade,saldo,empresa,precocusto,customedio as precocustomedio,"
                                    "tipoproduto")) +
           QStringLiteral(" from estoque") + filtro);
  executar(QStringLiteral("delete from %1 where tipoproduto='Patrimonio'").arg(tabela));
  // A null average cost reads as 0 in the totals (the cost below takes it
  // only when positive, which a null is not).
  if (totais) executar(QStringLiteral("update %1 set precocustomedio=0 where precocustomedio is null").arg(tabela));
  executar(QStringLiteral("update %1 set precocusto=precocustomedio where coalesce(precocusto,0)=0 and "
                          "precocustomedio>0").arg(tabela));
  if (totais)
    executar(QStringLiteral("update %1 set AliquotaSub='',aliquota='',nome='',BaseIcmsSubstituicao=0").arg(tabela));
  if (recontagem) recontagem(tabela, data, privada);
  executar(QStringLiteral("delete from %1 where saldo=0 or saldo is null").arg(tabela));
  executar(QStringLiteral("delete from %1 where tipoproduto='Serviço'").arg(tabela));
  if (totais)
    executar(QStringLiteral("update %1 set TotalCompra=precocompra*saldo,TotalCusto=precocusto*saldo,"
                            "TotalCustoMedio=precocustomedio*saldo,TotalVenda=precovenda*saldo").arg(tabela));
}
