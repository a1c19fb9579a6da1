// The counter's quotes and DAV in `os` (header, `Tipo` "3") and `osdet`
// (lines), and the removal of a captured document from the server. Writing
// a quote is one business write: the header and every line of the local
// `itbalcao`, or nothing. Removing a captured quote or pre-sale is one
// business write too, and it says whether the document was still there.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/banco.h"

struct TOrcamentoBalcao {
  QString Numero, Empresa, Maquina, Cliente, Operador, Vendedor;
  QDate Data;
  double Desconto = 0, Total = 0, Comissao = 0, VlComissao = 0;
  // `ComissaoProduto`: each line keeps its commission and the seller.
  bool ComissaoProduto = false;
  // `metodoaproximacao` "T": the line totals are cut, not taken as stored.
  bool Truncar = false;
  // The order of the counter's item lines (`ClausulaOrdemItens`: "codigo",
  // "descricao"...; empty, the order they were keyed in): the document's
  // lines follow it, as the counter shows them.
  QString OrdemItens;
};

// A document a counter can capture: a quote or DAV of `os`, or a pre-sale
// of `transito` (origin "B").
struct TDocumentoCaptura {
  qint64 Recno = 0;
  QString Numero, Empresa, Cliente, Vendedor, Observacao;
  QDate Data;
  double Total = 0, Desconto = 0;
};

class TOrcamentoBalcaoDados {
public:
  TOrcamentoBalcaoDados(TConexao& local, TConexao& rede) : m_local(local), m_rede(rede) {}

  // The header and one `osdet` row per local item line, in the order
  // `OrdemItens` gives them. Throws ErroBanco (nothing written) when a statement fails.
  void Gravar(const TOrcamentoBalcao& o);

  // True when `os` holds the number for the company.
  bool Existe(const QString& empresa, const QString& numero);

  // The seller's commission percentage (`vendedor.percentual`), when the
  // seller exists for the company.
  bool PercentualVendedor(const QString& empresa, const QString& nome, double& percentual);

  // The quotes waiting (`Tipo` "3"), by record number: the company's only
  // on a multi-company installation. The pre-sales of the counters (origin
  // "B"), by number, the same way.
  std::vector<TDocumentoCaptura> Orcamentos(const QString& empresa, bool multiEmpresa);
  std::vector<TDocumentoCaptura> PreVendas(const QString& empresa, bool multiEmpresa);
  // A document of `os` (any kind) or of `transito` by company and number.
  std::optional<TDocumentoCaptura> Orcamento(const QString& empresa, const QString& numero);
  std::optional<TDocumentoCaptura> PreVenda(const QString& empresa, const QString& numero);

  // Removes a captured quote (its lines and its header row) when it is
  // still there; false when another station took it first (nothing
  // removed). Throws ErroBanco (nothing removed) on failure.
  bool ExcluirOrcamento(qint64 recno, const QString& numero, const QString& empresa);
  // The same for a captured counter pre-sale in `transito`/`ittrans`.
  bool ExcluirPreVenda(qint64 recno, const QString& numero);

  // Test seams: run before each line is written (its position from 1) and
  // before a captured document is removed.
  static inline std::function<void(int)> AntesDoItem;
  static inline std::function<void()> AntesDeExcluir;

private:
  TConexao& m_local;
  TConexao& m_rede;
};
