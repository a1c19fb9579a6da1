// Reads and writes of the dispatch station: the register sales and dispatch
// documents (`venda`/`vendadet` of type "E") on the network database, the
// station's item list (`itbalcao` rows of type "E") on the local database
// and the serial work table `serialtmp` on the scratch database.
//
// Each business write (a capture, an abandon, a conclusion, a serial
// recording) is one network transaction with its replication held until the
// commit; a failure throws ErroBanco and leaves the network rows as they
// were. Values are bound.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/banco.h"

class TNucleoDados;

// A row of the station's item list.
struct TItemExpedicao {
  qint64 Recno = 0;
  QString Numero, Empresa, Codigo, CodigoFornecedor, Descricao, Detalhada, Unidade, ClassificacaoFiscal, Checado;
  double Qtde = 0, Altura = 0, PrecoVenda = 0, Total = 0;
};

// A sale or dispatch document found by the capture's number look-up.
struct TVendaExpedicao {
  QString Numero, Empresa, Cliente, Placa, Tipo;
  double Total = 0;
  QString Vendedor;
};

// What a conclusion recorded.
struct TConclusaoExpedicao {
  double TotalEntregue = 0;  // delivered quantities recorded, exchange items excepted
  QString NumeroVenda;       // the register sale found (empty: none)
  bool CabecalhoAchado = false;
};

// A serial typed at the panel, to be recorded.
struct TSerialExpedicao {
  qint64 Recno = 0;
  QString Serial, Codigo, Empresa, Numero, Lancado;
};

class TExpedicaoDados {
 public:
  explicit TExpedicaoDados(TNucleoDados& nucleo) : m_n(nucleo) {}

  // --- the station's item list (local) ------------------------------------------
  std::vector<TItemExpedicao> Itens();
  void GravarEntregue(qint64 recno, double altura, bool completo);
  void GravarCodigoFornecedor(qint64 recno, const QString& codigo);
  void LimparItens();
  // True when a group, a subgroup or a product has a picture.
  bool HaFotos();
  // The picture of a product: its own (stored, else its file), else its
  // subgroup's, else its group's; empty when none.
  QByteArray FotoProduto(const QString& empresa, const QString& codigo);
  // The storage place of a product (`estoque.localizacao`).
  QString Localizacao(const QString& empresa, const QString& codigo);

  // --- capture ----------------------------------------------------------------------
  // A pending dispatch document (not "OK") of the company whose number
  // begins so.
  std::optional<TVendaExpedicao> Pendente(const QString& empresa, const QString& inicio);
  // A row of the company not yet dispatched ("OK") by `placa`, then by
  // `numero`.
  std::optional<TVendaExpedicao> PorPlacaOuNumero(const QString& empresa, const QString& texto);
  // The row of that company and number.
  std::optional<TVendaExpedicao> Documento(const QString& empresa, const QString& numero);
  // The rows the capture list offers: the company's register sales not yet
  // under dispatch (the 50 latest), or the pending dispatch documents.
  std::vector<TVendaExpedicao> Candidatas(const QString& empresa, bool soRomaneio);
  // The capture dialog's second list: custody documents, or the company's
  // register sales whose `placa` names a sale or a quote.
  std::vector<TVendaExpedicao> ListaCaptura(const QString& empresa, bool custodia);

  // Loads a dispatch document left in custody into the item list (nothing
  // is written on the network).
  void ReabrirCustodia(const QString& empresa, const QString& numero);
  // A new dispatch of the sale: its header and lines (unless a dispatch
  // document already stands under that reference), the sale's `placa`
  // pointing to it, the items in the local list; the dispatch number.
  QString NovaExpedicao(const QString& empresa, const QString& numeroVenda, const QString& referencia,
                        const QString& usuario, const QString& operador, const QDate& data);
  // Abandons the unfinished dispatch of a sale: when nothing of it was
  // delivered, its document goes and the sale's `placa` returns to its own
  // number. True when it was deleted.
  bool Abandonar(const QString& empresa, const QString& numeroVenda);

  // --- conclusion ----------------------------------------------------------------
  // Mode "Expedição" (complete) or "Custódia" (goods left).
  TConclusaoExpedicao Concluir(const QString& modo, const QString& numero, const QString& empresa,
                               const QString& vendedor, const QDate& data, const std::vector<TItemExpedicao>& itens);

  // --- serials ------------------------------------------------------------------------
  // The serials already sold under the number for the product, put in the
  // work table marked "*".
  void PreCarregarSeriais(const QString& empresa, const QString& numero, const QString& codigo);
  std::vector<TSerialExpedicao> Seriais();
  // Bought under that serial (any serial when empty).
  bool SerialDeCompra(const QString& codigo, const QString& serial);
  bool SerialEmEstoque(const QString& codigo, const QString& serial);
  void AdicionarSerial(const TSerialExpedicao& s);
  void ExcluirSerial(qint64 recno);
  void LimparSeriais();
  // Records the typed serials (sold, or back to stock for a return "DV") and
  // adds one delivered unit per serial to the item; the item's delivered
  // quantity after it.
  double GravarSeriais(const TItemExpedicao& item);
  // The number of the first `venda` row whose `placa` is the given one.
  QString NumeroPorPlaca(const QString& placa, const QString& empresa);

 private:
  TNucleoDados& m_n;
  std::vector<TVendaExpedicao> vendas(TConsulta& q);
  void inserirItemLocal(const TItemExpedicao& i);
};
