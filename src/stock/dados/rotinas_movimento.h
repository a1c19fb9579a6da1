// The movement and stock routines that many screens call to write and remove
// movement documents (`venda`/`vendadet` and their kin): headers and item
// rows, the balance they move, their size/colour grid rows and serials, the
// cancelled-sale copies, and the raw-material exits of a sale's technical
// sheets. Every write runs inside the business write given (one
// transaction on the network database, replication held until it commits);
// values are bound, table and column names are the program's own; a
// failure throws ErroBanco and the caller's write rolls back whole. Balances
// change only by relative statements on the server.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/banco.h"
#include "shared/carimbo_fiscal.h"
#include "stock/regras/saldo_estoque.h"

class EscritaRede;

// A header row to write (`GravaCabecalhoMovimento`).
struct TCabecalhoGravacao {
  QString Tabela = QStringLiteral("venda");
  QString Empresa, Maquina, Placa, Cliente, Operador, Tipo, Especie, Vendedor, Serie, Modelo, Observacao, CupomFiscal;
  double DescontoTotal = 0, Total = 0, Comissao = 0, VlComissao = 0, Frete = 0;
};

// An item row to write. Absent values leave the column to its default.
struct TItemGravacao {
  QString Codigo, Tipo, Descricao, CodigoFornecedor, Detalhada, ClassificacaoFiscal, SitTrib, Unidade, Vendedor,
      Totalizador, IndicadorCancelado, IndicArredondamento, IndicProducao;
  double PrecoVenda = 0, Total = 0, Icms = 0, ReducaoBase = 0, Qtde = 0, Desconto = 0, Acrescimo = 0, VlDesconto = 0,
         VlAcrescimo = 0, QtdCancelado = 0, ValorCancelado = 0, CancAcresItem = 0, Iss = 0, Comissao = 0,
         VlComissao = 0;
  // Only the first character is stored; empty: the column is not written.
  QString Converte;
};

// A new row: its number (headers) and the record number the server gave it.
struct TLinhaGravada {
  QString Numero;
  qint64 Recno = 0;
};

// A product row as the sale-time check reads it.
struct TProdutoSaldo {
  qint64 Recno = 0;
  QString Codigo, Empresa, Descricao, TipoProduto, Ativo;
  double Saldo = 0;
  bool Servico() const { return TipoProduto == QStringLiteral("Serviço"); }
};

// A raw material short of stock for the quantity asked.
struct TFaltaMateriaPrima {
  QString Descricao, Empresa;
  double Pedido = 0, Saldo = 0;
};

// A product by record number, or by company and code (`coluna` "codigo"
// or "codigofornecedor").
std::optional<TProdutoSaldo> LerProdutoSaldo(TConexao& conexao, const QString& recno, const QString& empresa,
                                             const QString& coluna, const QString& valor);
// The code of the first item of a document (`tabelaItens` rows of `numero`
// in `empresa`) whose product `destino` lacks; empty when every one is there.
QString ItemAusenteNaEmpresa(TConexao& conexao, const QString& tabelaItens, const QString& empresa,
                             const QString& numero, const QString& destino);
// The raw materials of a product's sheet whose balance is below what
// selling `quantidade` units takes (services never lack).
std::vector<TFaltaMateriaPrima> FaltasMateriaPrima(TConexao& conexao, const QString& empresa, const QString& codigo,
                                                   double quantidade);

class TRotinasMovimento {
public:
  // `hoje` is the working date the rows carry; `maquina` the terminal.
  TRotinasMovimento(EscritaRede& escrita, const QDate& hoje, const QString& maquina,
                    ListasTipoEstoque listas = {});

  TConexao& Conexao();

  // --- balance ----------------------------------------------------------------
  // Moves a product's balance by `qtde` in the direction of the document
  // type (reversed with `estorno`). With a record number that row moves
  // whatever its product type; otherwise the rows whose `coluna` is `valor`
  // (and of the company, when given) move unless the first found is a
  // service. Returns the rows changed.
  quint64 AtualizaSaldo(const QString& recno, const QString& empresa, const QString& coluna, const QString& valor,
                        double qtde, const QString& tipo, bool estorno);
  // AtualizaSaldo by `coluna` for a caller that already read the first row
  // found (`tipoProduto` its product type): no read of its own.
  quint64 AtualizaSaldoLido(const QString& tipoProduto, const QString& empresa, const QString& coluna,
                            const QString& valor, double qtde, const QString& tipo, bool estorno);
  // `saldo = saldo + delta` on one product row.
  void MoverSaldo(qint64 recnoProduto, double delta);
  // LerProdutoSaldo inside the write.
  std::optional<TProdutoSaldo> Produto(const QString& recno, const QString& empresa, const QString& coluna,
                                       const QString& valor);
  // One internal exit document (type "5") per item of the sale header that
  // has a technical sheet, taking the raw materials out of stock; returns
  // the exit documents written.
  std::vector<TLinhaGravada> BaixaMateriaPrima(const QString& tabela, qint64 recnoCabecalho, const QString& operador);

  // --- documents ---------------------------------------------------------------
  // A posted document moved from one company to another: the stock effect
  // of every item (`tabelaItens` rows of the document in `antiga`) undone in
  // the old company and applied in the new one, then the header's company
  // changed while it is still the old one. Throws ErroBanco when an item's
  // product is missing from the new company or the header moved meanwhile.
  void MoverEmpresaDocumento(const QString& tabela, const QString& tabelaItens, qint64 recno, const QString& numero,
                             const QString& antiga, const QString& nova);
  // The header with a new number of its kind from the document counter.
  TLinhaGravada GravaCabecalho(const TCabecalhoGravacao& c);
  // One item row. With `filtrarTextos` the descriptions are cleaned as the
  // movement documents store them; with `moverEstoque` the balance of the
  // company's product moves by the item's type, after the insert.
  TLinhaGravada GravaItem(const QString& tabela, const QString& empresa, const QString& numero, const TItemGravacao& i,
                          bool filtrarTextos, bool moverEstoque);
  // The columns and values of an item row as GravaItem writes them.
  std::vector<std::pair<QString, QVariant>> CamposItem(const QString& empresa, const QString& numero,
                                                       const TItemGravacao& i, bool filtrarTextos) const;
  // A row of any columns; returns the record number it got. Rows of a
  // fiscal table are stamped as they go in.
  qint64 Inserir(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& campos);
  // Several rows in one statement, in order (a column a row does not give
  // takes its default); returns the record number of the first. With
  // `tamanhoMaximo` the rows go in as few statements as keep under that
  // many characters each (shared/regras/lotes_sql.h), still in order.
  qint64 InserirVarios(const QString& tabela, const std::vector<std::vector<std::pair<QString, QVariant>>>& linhas,
                       qsizetype tamanhoMaximo = 0);
  // The same in one statement, the rows' digests taking the joined row's
  // values as given (ExpressaoDigestoDaLinha with a join: an item's sale
  // header, just written), not read per row.
  qint64 InserirVarios(const QString& tabela, const std::vector<std::vector<std::pair<QString, QVariant>>>& linhas,
                       const std::vector<std::pair<QString, QVariant>>& juncao);
  // One row as Inserir writes it, given back as the table stores it (its
  // record number, the columns' defaults, the values as kept) by the insert
  // itself: nothing is read again. Queued for replication as Inserir's.
  // `alemDaLinha`, when given, are more columns after the row's own (scalar
  // subqueries, written with their literals), left out of the statement the
  // remote server runs. They see the write's earlier statements; whether
  // they see the row itself is the server's choice (a count does, an
  // index's maximum is read before the row goes in), so they should not
  // depend on it.
  TConsulta InserirDevolvendo(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& campos,
                              const QString& alemDaLinha = QString());

  // Copies an item into the cancelled sale, drawing that sale's number
  // (`numeroCancelada`, counter kind "CV") when it is still empty.
  void GravaItemCancelado(const QString& tabela, qint64 recno, QString& numeroCancelada, const QString& empresaPadrao);
  // Reverses one item of a cancelled document: balance back, the item copied
  // into the cancelled sale, its serial back in stock; then its grid rows
  // and the item itself go. Without `guardarCancelado` no copy is kept (a
  // reversed sale that goes back to the register's screen).
  void EstornaItem(const QString& tabela, qint64 recno, QString& numeroCancelada, const QString& empresaPadrao,
                   bool guardarCancelado = true);
  // Archives a header as a cancelled sale (type "C") and deletes it; quotes
  // and DAVs stay. Returns false when nothing was archived.
  bool ExcluirMovimento(const QString& tabela, qint64 recno, const QString& motivo, const QString& numeroCancelada,
                        const QString& operador);
  // The exit document a sale item generated (its `placa` holds the item's
  // record number in parentheses): balance given back, items and header gone.
  void ExcluirVendasGeradas(const QString& referencia, const QString& empresaPadrao);
  // A stock movement document: grid rows gone, balance reversed by type,
  // items and header deleted. False when it had no item.
  bool ExcluirMovimentacao(const QString& empresa, const QString& numero);
  // A return document: the goods it put back taken out again, grid rows,
  // items and header deleted. False when it had no item.
  bool ExcluirDevolucao(const QString& empresa, const QString& numero, const QString& numeroVenda);

  // A statement with bound values inside the write; returns the rows it
  // changed. The fiscal rows `carimbo` names are stamped right after it.
  quint64 Executar(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {},
                   const TCarimboFiscal& carimbo = {});
  // The record number the last insert of the write generated (0: none).
  qint64 UltimoId() const;

  // The event log inside the write (rolled back with it).
  void Log(const QString& operacao, const QString& detalhe);

private:
  EscritaRede& m_escrita;
  QDate m_hoje;
  QString m_maquina;
  ListasTipoEstoque m_listas;
  TConsulta abrir(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {});
  // The insert of `linhas` (not empty), its values written as literals:
  // its head ("insert into t (...) values ") and each row's tuple;
  // `comDigesto` when the rows carry their fiscal digest from it.
  QString comandoInsercao(const QString& tabela, const std::vector<std::vector<std::pair<QString, QVariant>>>& linhas,
                          const std::vector<std::pair<QString, QVariant>>* juncao, bool& comDigesto,
                          QStringList* tuplas = nullptr) const;
  QVariant data() const;
  qint64 inserirVarios(const QString& tabela, const std::vector<std::vector<std::pair<QString, QVariant>>>& linhas,
                       const std::vector<std::pair<QString, QVariant>>* juncao, qsizetype tamanhoMaximo);
  void excluirGrade(const QString& numero, const QString& codigo, const QString& empresa);
  bool excluirDocumento(const QString& empresa, const QString& numero,
                        const std::function<void(const TConsulta& item)>& estoque);
};
