// The writes of the fuel sale screen on the network database, each one
// business write (one transaction, replication held until it commits): an
// item launched as a sale document (a fuelling of a nozzle, or a shop
// product joining the nozzle's pending sale or opening one), and a pending
// sale or one of its lines deleted with everything the launch moved given
// back. The nozzle, tank and stock counters move by statements relative to
// the stored values; the states a write depends on (the nozzle not
// disabled, the tank holding the litres, the sale still pending) are read
// under lock or checked by the statement itself inside the write.
//
// A refusal is a plain result with its text (after the user's nickname);
// a database failure throws ErroBanco and nothing of the write remains.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/banco.h"

// The product columns a launched line takes.
struct TProdutoLume {
  QString Descricao, CodigoFornecedor, Detalhada, ClassificacaoFiscal, Tributaria, Unidade, IndicArredondamento,
      IndicProducao, PisCst, CofinsCst, TipoProduto;
  double PrecoVenda = 0, Icms = 0;
};

// What the screen launches (`LancarItemLume`) and who and where.
struct TPedidoItemLume {
  QString Bico;   // the nozzle of a fuelling; for a product, the nozzle on screen
  QString Tipo;   // "bomba", "manual" or "produto"
  double Qtde = 0, Valor = 0;
  QString Codigo;  // the stock product
  // The pending sale selected on screen (products join it).
  QString NumeroVenda;
  // A kit's component: quantity and price given are kept on a selected sale too.
  bool PrecoDado = false;
  QString Empresa, Maquina, Cliente, Vendedor, Operador, Cupom;
  // The logged user's full name: the attendant of a fuelling when the
  // screen names no seller (the closings look fuellings up by attendant).
  QString OperadorNome;
  QDate Data;
  QDateTime Emissao;
  QString ModeloImpressora, MetodoAproximacao;
  // The fiscal printer's identity (empty without a printer).
  QString NumeroFabricacao, NumeroUsuario, MfAdicional, ModeloEcf;
  // The product as the screen has just read it: the launch does not read
  // it again (unset: read inside the write).
  std::optional<TProdutoLume> Produto;
  // A product joining a pending sale that the screen holds: the line comes
  // back as stored, with the sale's total and lines as the write leaves
  // them (`TResultadoItemLume::Linha`), so that nothing is read again.
  bool DevolverLinha = false;
};

struct TResultadoItemLume {
  bool Lancado = false;
  QString Recusa;  // the text after the nickname, when refused
  QString Numero;  // the sale the item went to
  qint64 RecnoItem = 0;
  double Qtde = 0, Preco = 0, Total = 0;
  // With `DevolverLinha`, on a pending sale: the line as the table stores
  // it, and the sale's total, how many lines it has and its highest line
  // record number, read inside the write after the line.
  std::optional<TConsulta> Linha;
  double TotalVenda = 0;
  qint64 LinhasVenda = 0, UltimoRecno = 0;
};

// The PIS and COFINS columns of a sale line from the product's two tax
// situations and the line's quantity, price and total (the stock module's
// rule, set by the fuel module at start-up; unset: none written).
using TColunasPisCofinsLume = std::function<std::vector<std::pair<QString, QVariant>>(
    const QString& situacaoPis, const QString& situacaoCofins, double qtde, double preco, double total)>;

// The product columns of the current row of a read of `estoque` (a column
// the read lacks stays empty); none at the end of the rows.
std::optional<TProdutoLume> ProdutoLumeDaConsulta(const TConsulta& q);

// The attendant a fuelling is recorded under: the seller the screen names,
// else the logged user (full name, else nickname).
QString AtendenteLume(const TPedidoItemLume& pedido);

class TLancamentoLume {
public:
  static TColunasPisCofinsLume PisCofins;

  // Launches one item; throws ErroBanco (nothing written) on a failure.
  static TResultadoItemLume Lancar(const TPedidoItemLume& pedido);

  // A line of a pending sale deleted: the stock given back; its fuelling
  // (a line not of a product) also gives its litres back to the nozzle's
  // totalizers and to the tank and its forecourt row goes; the sale's total
  // follows. False when the sale is no longer pending or the line is gone.
  static bool ExcluirItem(const QString& empresa, const QString& numero, qint64 recnoItem, const QString& operador);
  // A pending sale deleted with every line as above.
  static bool ExcluirVenda(const QString& empresa, const QString& numero, const QString& operador);
};
