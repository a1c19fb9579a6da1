// Reads and writes of a movement document's billing: the products its
// lines price by formula, the freight payable, the item-discount sum, the
// consigned lines billed into another document, the boleto rows of its
// ledger rows, its cancellation (cancelled record, kept copy, renumbered
// ledger rows) and the document discount spread over its lines. Values are
// bound; table names come from the program; writes go through the writer
// given (the caller's transaction). Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "stock/dados/consulta_dados.h"
#include "stock/regras/faturamento_movimento.h"

// A ledger payable for a document's freight.
struct TFretePagar {
  QString Empresa, Documento, Fornecedor, Conta, Forma, Cheque, Principal, Secundario, Historico;
  QDate Vencimento, Pagamento;  // an invalid payment date: still to pay
  bool Conciliado = false;
  double Valor = 0;
};

// A product of a document line with what its formulas read.
struct TProdutoFormula {
  QString Codigo, Empresa;
  RegrasFormulaPreco::TValoresPreco Valores;
  double PrecoVendaAntigo = 0;
};

// A ledger row as the boleto screen takes it.
struct TTituloParaBoleto {
  qint64 Recno = 0;
  QDate DataDocumento, DataVencimento;
  QString NumeroDocumento, Documento, Nf, Cliente, ClienteConta, Complemento;
  double ValorPrevisto = 0;
};

class TFaturamentoDados {
public:
  TFaturamentoDados(TConexao& conexao, EscritorSql escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  // --- prices -------------------------------------------------------------
  // The products of the document's lines (lines whose product is missing left out).
  QList<TProdutoFormula> ProdutosDasLinhas(const QString& tabelaItens, const QString& empresa, const QString& numero);
  void GravarPrecos(const TProdutoFormula& p, const RegrasFaturamento::TPrecosFormula& precos);

  // --- payment --------------------------------------------------------------
  void LancarFrete(const TFretePagar& f);
  // Sum of `vldesconto` of the document's lines not removed.
  double DescontoItens(const QString& tabelaItens, const QString& empresa, const QString& numero);

  // --- boletos --------------------------------------------------------------
  std::optional<TTituloParaBoleto> LinhaDoTitulo(qint64 recno);
  // The party by trade name in `cliente`, else in `revenda`.
  std::optional<RegrasFaturamento::TSacado> Sacado(const QString& fantasia);
  // The marked ledger rows of the scratch table `marca` (its connection).
  static QSet<qint64> Marcas(TConexao& tmp);
  // Empties the scratch `boleto` and writes the rows there.
  static void GravarBoletos(TConexao& tmp, const QList<TTituloParaBoleto>& linhas);

  // --- a generic statement inside the write ----------------------------------
  void Executar(const QString& sql, const QMap<QString, QVariant>& valores, const TCarimboFiscal& carimbo = {});
  TConsulta Abrir(const QString& sql, const QMap<QString, QVariant>& valores) {
    return AbrirConsulta(m_conexao, sql, valores);
  }

private:
  TConexao& m_conexao;
  EscritorSql m_escrever;
};
