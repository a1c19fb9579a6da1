// Reads and writes of the service-order tables (`os`, `osdet`) and of what a
// service order touches: products, serials, the customer's overdue
// receivables, vehicles, invoice numbers already used, the receivables of a
// document. Reads take the connection; writes run inside the caller's
// business write (`TRotinasMovimento`), balances only by relative
// statements. Values are bound or escaped, table and column names come from
// the code. Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "platform/banco.h"

class TRotinasMovimento;

class TOficinaDados {
public:
  explicit TOficinaDados(TConexao& conexao) : m_conexao(conexao) {}

  // --- statements the module's datasets open -------------------------------
  static QString SqlCabecalho(const QString& empresa, const QString& numero);
  // The lines of a document (and of its terminal, when given) in the order
  // of a column of `osdet` (a name that is no column orders by "recno").
  static QString SqlLinhas(const QString& empresa, const QString& numero, const QString& maquina,
                           const QString& ordem);

  // --- products -------------------------------------------------------------
  // Opens `estoque` on the company's product whose `coluna` ("codigo",
  // "descricao", "codigofornecedor" or "recno") is the value; false when none.
  bool AbrirProduto(TConsulta& estoque, const QString& coluna, const QString& valor, const QString& empresa);
  // A line of the document with the code, removed lines aside.
  bool CodigoLancado(const QString& empresa, const QString& numero, const QString& codigo);

  // --- serials --------------------------------------------------------------
  // Bought (`seriecp`); in stock (`serie`): its product code; of the product.
  bool SerialComprado(const QString& codigoBarra);
  std::optional<QString> ProdutoDoSerial(const QString& empresa, const QString& codigoBarra);
  bool SerialDisponivel(const QString& empresa, const QString& codigo, const QString& codigoBarra);
  bool ProdutoComSerial(const QString& empresa, const QString& codigo);

  // --- header ---------------------------------------------------------------
  // A receivable ("2") of the customer due before the day.
  bool TituloVencido(const QString& cliente, const QDate& hoje);
  bool VeiculoExiste(const QString& placa);
  std::optional<QDate> VencimentoContrato(const QString& placa);
  // The number of another document of the company with that invoice number.
  std::optional<QString> DocumentoComNota(const QString& empresa, const QString& nf, qint64 recnoExcluido);
  // Sums of `vldesconto` and `total` of the document's lines.
  struct Somas {
    double VlDesconto = 0, Total = 0;
  };
  Somas SomasDoDocumento(const QString& empresa, const QString& numero);
  // Opens the document's receivables and payables ("2" or "4"), by the
  // number shown and, when filled, the invoice number; from `recpag`, else
  // from the archive `hstconta`. Returns the table they came from (empty:
  // nothing to look for, `consulta` opened empty).
  QString AbrirRecebimentos(TConsulta& consulta, const QString& empresa, const QString& cliente,
                            const QString& numeroMostrado, const QString& nf);

  // --- plates -----------------------------------------------------------------
  // The number of a document of the plate without conclusion; none when all
  // are concluded.
  std::optional<QString> DocumentoAbertoDaPlaca(const QString& placa);
  // The largest plate that is a whole number (plates with any other
  // character count as 0), one statement; 0 when there is none.
  qint64 MaiorPlacaNumerica();
  // The owner of a registered plate.
  std::optional<QString> DonoDaPlaca(const QString& placa);
  // A registered plate's record, other than `recnoExcluido`.
  std::optional<qint64> OutroVeiculoComPlaca(const QString& placa, qint64 recnoExcluido);
  // The document of a plate (the first found).
  std::optional<QString> DocumentoDaPlaca(const QString& placa);

private:
  TConexao& m_conexao;
};

// The product of a service-order line as a write reads it.
struct TProdutoLinhaOs {
  qint64 Recno = 0;
  QString Unidade, TipoProduto, PisCst, CofCst;
  double Saldo = 0;
  // Its lines count in the document's total (it is no raw material).
  bool NoTotal = false;
};

// The writes of the module, inside the caller's business write.
class TEscritaOficina {
public:
  using Campos = std::vector<std::pair<QString, QVariant>>;
  explicit TEscritaOficina(TRotinasMovimento& rotinas) : m_rotinas(rotinas) {}

  // Inserts the row (record number 0; returns the new one) or updates the
  // columns given of row `recno` of `os`, `osdet` or `veiculos`.
  qint64 Gravar(const QString& tabela, qint64 recno, const Campos& campos);
  // Deletes a row of `os`, `osdet`, `recpag` or `hstconta`.
  void Excluir(const QString& tabela, qint64 recno);
  // Keeps a removed line, out of the totals.
  void MarcarRemovida(qint64 recnoLinha);
  // The document's total (the live lines whose product is no raw material,
  // less the discount, plus the surcharge) and its commission (the stored
  // header percentage of it) stored with the discount and surcharge: on
  // every header with that number, or only the company's. Returns the total.
  double Totalizar(const QString& empresa, const QString& numero, double desconto, double acrescimo,
                   bool soDaEmpresa);
  // The product of a line's company and code as a write reads it (the
  // first one, as the line's other statements find it), its row held until
  // the write ends with `travar`; none when it is not registered.
  std::optional<TProdutoLinhaOs> ProdutoDaLinha(const QString& codigo, const QString& empresa, bool travar);
  // Line `recnoLinha` as stored now, held to the write's end: what it adds
  // to its document's total (0 for a removed or raw-material line), its
  // kind, product, unit and quantity. Nothing for a deleted line.
  struct TLinhaGuardada {
    double Parcela = 0, Qtde = 0;
    QString Tipo, Codigo, Unidade;
  };
  std::optional<TLinhaGuardada> LinhaGuardada(qint64 recnoLinha);
  // The same, from the line as stored (`Linha`) and its product as the
  // write read it (`ProdutoDaLinha`; none when it is not registered): no
  // statement.
  static double ParcelaDaLinha(const TConsulta& linha, const std::optional<TProdutoLinhaOs>& produto);
  // The same total kept after one line was written or deleted, without
  // summing the document's other lines: the stored total moves by
  // `variacao` (what the line adds now less what it added before the write)
  // and by the change of discount and surcharge; the commission follows.
  void TotalizarLinha(const QString& empresa, const QString& numero, double variacao, double desconto,
                      double acrescimo, bool soDaEmpresa);
  // Line `recnoLinha` of `osdet` whole, as the write holds it now.
  TConsulta Linha(qint64 recnoLinha);
  void InserirVeiculo(const QString& placa, const QString& cliente);
  // A new header row. With `placaSemAberto` the row is written only while
  // no document of its plate lacks a conclusion, checked in the insert's
  // own statement; returns its record number, 0 when it was refused.
  qint64 InserirCabecalho(const Campos& campos, bool placaSemAberto);

  // The plate of document `recnoOs` changed to `nova` (the customer of the
  // document is `cliente`). The vehicle of the old plate is renamed when the
  // new plate is not registered; a new plate registered to another
  // customer refuses the whole change in the statements themselves.
  enum class TrocaPlaca { Feita, OutroCliente };
  TrocaPlaca TrocarPlacaDoDocumento(qint64 recnoOs, const QString& antiga, const QString& nova, const QString& cliente);
  // A renamed plate carried into the documents and, where the fuel
  // movements table exists, into the fuel movements.
  void RenomearPlaca(const QString& antiga, const QString& nova);
  // A vehicle row written (inserted with record number 0) only while no
  // other row holds its plate; returns its record number, 0 when refused.
  qint64 GravarVeiculo(qint64 recno, const Campos& campos, const QString& placa);

private:
  TRotinasMovimento& m_rotinas;
};
