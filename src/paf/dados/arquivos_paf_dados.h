// What the PAF files and reports of the fiscal menu read from the database:
// the issuer, the stock snapshot, the compositions of manufactured
// products, the DAVs and their items, the payments of the PAF cash copy,
// the nozzles and fuellings, and the pump interventions. Each row's
// integrity mark comes from the server, in the same select, comparing the
// row's stored digest with the digest of its columns. Throws ErroBanco.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "paf/regras/registros_paf.h"

class TConexao;

// How the rows are marked: `Verificar` false (the terminal switched the
// integrity features off) marks none; `IdentificacaoFiscal` is the
// terminal's identification the stock snapshot's digests include.
struct TVerificacaoPaf {
  bool Verificar = true;
  QString IdentificacaoFiscal;
};

// An SQL expression, 1 when the row of `tabela` (named `alias` in the
// query) fails its digest; "0" when nothing is verified.
QString AlteradoSqlPaf(const QString& tabela, const QString& alias, const TVerificacaoPaf& v);
// An SQL expression: the CPF or CNPJ of the customer named `cliente` (an
// SQL column), its CNPJ when that holds a digit other than 0 (a CNPJ kept
// as an empty mask, blanks and punctuation, is none), else its CPF.
QString DocumentoClienteSqlPaf(const QString& cliente);

// The establishment: the default company's row of `empresa` with several
// companies, else the company configuration; empty fields when unreadable.
TEmitentePaf LerEmitentePaf(TConexao& conexao, bool multiEmpresa, const QString& empresa);

// The active products of the stock snapshot (not the service charge and
// cover pseudo-products), of `empresa` when it is set, by code, handed one
// by one to `produto` as the server streams them (a snapshot of any size is
// read a row at a time; `produto` sends nothing on the connection, which
// is busy until the last row); the products read. Only the `codigos` or
// else the `descricoes` given, when any is. Their taxation (the
// indicators, price, ICMS flags and rate) only with `tributacao`: the
// stock file writes none of it.
int ProdutosPaf(TConexao& conexao, const QString& empresa, const TVerificacaoPaf& v,
                const std::function<void(const TProdutoPaf&)>& produto, const QStringList& codigos = {},
                const QStringList& descricoes = {}, bool tributacao = true);
// The latest emission of the day's documents printed on the printer, in
// `tabela` ("venda" or "os"); invalid when there is none.
QDateTime UltimaEmissaoPaf(TConexao& conexao, const QString& tabela, const QDate& dia);

// The raw materials of each manufactured product, by product (of `empresa`
// only when it is set).
QList<TComposicaoPaf> ComposicoesPaf(TConexao& conexao, const QString& empresa);

// The DAVs of a period (quotes, V documents and service orders) by their
// ordering key, and their items, numbered from 1 within each DAV.
struct TDavsEmitidosPaf {
  QList<TDavPaf> Davs;
  QList<TItemDavPaf> Itens;
};
TDavsEmitidosPaf DavsEmitidosPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa,
                                 const TVerificacaoPaf& v);
// The printed report's quotes numbered "DAV..." and the service documents.
void DavsRelatorioPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, QList<TDavRelatorioPaf>& orcamentos,
                      QList<TDavRelatorioPaf>& os);

// The payments of a period summed per day, means and document kind (of
// `empresa` only when it is set).
QList<TPagamentoPaf> PagamentosPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa);

// Every nozzle with its tank's fuel, by name.
QList<TBicoPaf> BicosPaf(TConexao& conexao);
// Every sale fuelling (of `empresa` only when it is set), by date, handed
// one by one to `abastecimento` as ProdutosPaf hands the products; the
// fuellings read.
int AbastecimentosPaf(TConexao& conexao, const QString& empresa, const TVerificacaoPaf& v,
                      const std::function<void(const TAbastecimentoPaf&)>& abastecimento);

// The pump interventions from the start day's midnight to the end day's
// last second (of `empresa` only when it is set).
QList<TIntervencaoPaf> IntervencoesPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa);
