// What item entry at the hall reads of the network database: the product a
// typed code or a scale label names, the ICMS rate of its tax code, a
// waiter's commission and the waiters the waiter panel lists. Failures
// throw ErroBanco; nothing here shows a window. The item's write is the
// data module's (one business write).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/entrada_salao.h"

class TConexao;

// A product row as item entry reads it, with what the item's save takes of
// it (its stock check, kitchen printers and taxes) read in the same statement.
struct TProdutoEntrada {
  qint64 Recno = 0;
  QString Codigo, CodigoFornecedor, Descricao, Unidade, Detalhada, Tributaria, Empresa, EmpresaBaixa, Observacao,
      Pesavel, TipoProduto;
  double PrecoVenda = 0, PrecoPromocao = 0, Minimo = 0, Saldo = 0;
  TProdutoDoItemSalao DoItem;
};

class TEntradaSalaoDados {
 public:
  explicit TEntradaSalaoDados(TConexao& rede) : m_rede(rede) {}

  // The product one lookup names for the company (none when it names none).
  std::optional<TProdutoEntrada> Produto(const RegrasSalao::TBuscaProduto& busca, const QString& empresa);
  // The first lookup that names a product, with the code that found it.
  std::optional<TProdutoEntrada> PrimeiroProduto(const std::vector<RegrasSalao::TBuscaProduto>& buscas,
                                                 const QString& empresa, QString* codigoAchado = nullptr);
  // The ICMS rate of a tax code (its reduction taken off); 0 when the code
  // is not in `tributo`.
  double AliquotaIcms(const QString& tributaria);
  // A waiter's commission percentage (0 when not registered).
  double PercentualGarcom(const QString& nome);
  // The waiter panel's names: the company's (or shared) waiters not
  // dismissed, by name; with `qualquerTipo` every employee not dismissed.
  QStringList Garcons(const QString& empresa, bool qualquerTipo);

 private:
  TConexao& m_rede;
};
