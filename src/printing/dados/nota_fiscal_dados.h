// Reads and writes of the product invoice print forms: the layout row, the
// invoice row of `impnf`, the item and service lines of the work tables, the
// page list of the products-and-services invoice. Failures throw ErroBanco.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "printing/regras/layout_nota_fiscal.h"

class TConexao;
class TConsulta;

// The first row of `confignf` (no row: an empty layout).
TLayoutNotaFiscal LerLayoutNotaFiscal(TConexao& local);
// The first row of the service invoice layout `configns`, read the same way.
TLayoutNotaFiscal LerLayoutNotaServico(TConexao& local);

// The bill layout row (`configdp`; no row: every place 0).
TLayoutNotaFiscal LerLayoutFatura(TConexao& local);
// The rows of `impdup` in their order, by lower-case column (NULL columns
// left out).
std::vector<QMap<QString, QString>> LerLinhasImpDup(TConexao& local);

// The invoice row of `impnf`, by lower-case column name (dates as
// dd/mm/yyyy; no row: empty).
QMap<QString, QString> LerLinhaImpNF(TConexao& local);
// The service invoice row of `impnfs`, the same way.
QMap<QString, QString> LerLinhaImpNFS(TConexao& local);
// The current row of a query the same way (NULL columns left out).
QMap<QString, QString> LinhaDaConsultaNota(const TConsulta& q);

// An item or service line with the record it came from.
struct TLinhaTrabalhoNota {
  int Recno = 0;
  TItemNota Item;
};
// The lines of `detalhe` or `tstnf` (`descricaoDe` names the description
// column: "DETALHADA" or "Descricao"), in the order the table returns them.
std::vector<TLinhaTrabalhoNota> LerItensTrabalhoNota(TConexao& conexao, const QString& tabela,
                                                     const QString& descricaoDe);
// The lines of `servico`.
std::vector<TLinhaTrabalhoNota> LerServicosNota(TConexao& tmp);
// Empties a work table (`tabela` a name of the program's own) and writes
// its rows, in one transaction; each row by column name, bound.
void GravarLinhasNota(TConexao& conexao, const QString& tabela, const std::vector<QMap<QString, QVariant>>& linhas);
// What a service invoice print reads: the product invoice layout (its font),
// its own layout (`configns` or `confignsf`), the invoice row of `impnfs`
// and the lines of `detalhe` (a test print: the sample lines of `tstnf`).
struct TLeituraNotaServico {
  TLayoutNotaFiscal Fonte, Layout;
  QMap<QString, QString> ImpNFS;
  std::vector<TLinhaTrabalhoNota> Linhas;
};
TLeituraNotaServico LerNotaServico(TConexao& local, TConexao& tmp, const QString& tabelaLayout, bool teste);
// Removes placed lines from a work table.
void ConsumirLinhasNota(TConexao& tmp, const QString& tabela, const std::vector<int>& recnos);

// The page list of the products-and-services invoice, a scratch table of its
// own (`paginanf`): emptied, then one row per page label.
void GravarPaginasNota(TConexao& tmp, const QStringList& rotulos);
