// The writes of the restaurant's table sales, each inside the business write
// it is given (EscritaRede): an item ordered from a terminal into a table's
// sale or a delivery order, the sale's total, the stock an item takes, the
// terminal pre-bill's service charge and table state, the cancellation
// documents and their cash marker rows. Values are bound; a state a write
// depends on (a free table, an emptied header) is checked in the statement
// that changes it, and a table another device took meanwhile throws a
// conflict (1213) so that the whole write runs again. Failures throw
// ErroBanco; nothing here shows a window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class EscritaRede;
class TConexao;
class TConsulta;

// Who writes, where and when: the hub's company, the logged user, the cash
// desk, the workstation's default customer and the server's clock.
struct TContextoMelvora {
  QString Empresa, Operador, Maquina, ClientePadrao;
  QDateTime Agora;
  // The multi-company flag ("S"): a terminal item's stock is then the
  // product of the hub's company.
  bool MultiEmpresa = false;
  QDate Hoje() const { return Agora.date(); }
  // "dd/mm/yyyy hh:mm:ss", as the stamps carry it.
  QString DataHora() const;
};

// One item ordered from a terminal (or a flavour of the hall's pizza).
struct TPedidoTerminal {
  QString Garcom, Mesa, Produto, Quantidade, Observacao, Empresa, Maquina;
  double Preco = 0;
  // The highest-flavour-price option and the hall's pizza value (delivery).
  bool MaiorValorPizza = false;
  double ValorPizza = 0;
};

struct TItemLancado {
  bool Lancado = false;
  qint64 Recno = 0;
  QString Numero;
};

// What the terminal pre-bill wrote: the 3-digit table, the sale, its total.
struct TPreContaGravada {
  QString Mesa, Numero;
  double Taxa = 0, Total = 0;
};

class TVendaMesaDados {
public:
  // `numerar` draws the next number of a kind ("VN", "PD", "CV") for a
  // company on the write's connection; empty means it could not.
  TVendaMesaDados(EscritaRede& escrita, const TContextoMelvora& contexto,
                  std::function<QString(const QString& empresa, const QString& tipo)> numerar);

  // --- terminal orders ----------------------------------------------------------
  // Posts the item: the table's sale found, reused or opened, the table
  // occupied, the item appended, the sale's total and the product's stock
  // moved (a delivery order "PD-..." only gets its item). Nothing is
  // written when the table or the product is not found (`Lancado` false).
  TItemLancado LancarVendaTerminal(const TPedidoTerminal& p);
  // The sale's total from its items not removed, less its discount.
  void SomaTotalTerminal(const QString& numero, const QString& empresa);

  // --- the hall ------------------------------------------------------------------
  // `SomaTotal`: with the discount text exactly "0" the discount and its
  // percentage are cleared; otherwise a discount of 0 (or empty) keeps the
  // stored one. Returns the total stored.
  double SomaTotal(const QString& numero, const QString& empresa, const QString& desconto);
  // The sale's total from its items not removed (the discount not taken
  // off), as an item removal leaves it. Returns the sum.
  double TotalSemRemovidos(const QString& numero, const QString& empresa);
  // Moves a product's balance by an item's quantity (a sale; negative gives
  // it back); services never move.
  void MoverEstoque(const QString& codigo, const QString& empresa, double qtde);
  // The event log row inside the write.
  void Log(const QString& operacao, const QString& detalhe);

  // --- the terminal pre-bill ----------------------------------------------------------
  // The service charge (unless `semServico`), the totals and the table put
  // in pre-bill state ("C").
  TPreContaGravada CriarPreContaTerminal(const QString& mesa, bool semServico);
  // The waiter of a table (3 digits) of the hub's company.
  QString GarcomDaMesa(const QString& mesa);

  // --- cancellations --------------------------------------------------------------------
  // The cancellation sale of one item: a new "CV" number, the cash marker
  // row, the header and the item copy carrying the cancelled quantity and
  // its share of the item's total. Returns the number (empty when the item
  // or the sale is gone).
  QString CancelaVendaNovo(const QString& numeroVenda, qint64 recnoItem, double qtde);
  // The copy of an item into the run's whole-sale removal document
  // (`numeroCv`, drawn here when empty).
  void CancelaVendaDetalhe(QString& numeroCv, qint64 recnoItem);
  // The header of a removed sale under the run's number (drawn when empty),
  // with the fiscal printer's identity; returns the log detail of the
  // removal.
  QString CabecalhoVendaExcluida(QString& numeroCv, qint64 recnoVenda, const QString& motivo,
                                 const std::vector<std::pair<QString, QString>>& identidadeEcf);
  // The exit document an item generated for its raw materials (its `placa`
  // holds the item's record number in parentheses), given back and deleted.
  void ExcluirVendasGeradas(qint64 recnoItem);
  // The cash marker row of an item taken out of a fast-food sale.
  void MarcadorFastFood(const QString& cliente, double qtde, const QString& descricao);

  // A statement with bound values inside the write.
  quint64 Executar(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {});
  TConsulta Abrir(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {});

private:
  EscritaRede& m_escrita;
  TContextoMelvora m_ctx;
  std::function<QString(const QString&, const QString&)> m_numerar;
  QString numero(const QString& empresa, const QString& tipo);
  qint64 inserir(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& campos);
};
