// The hold a register keeps on a document of another station while it sells
// it (a counter pre-sale, a quote or DAV, a pre-order, a service order), so
// that two registers never sell the same document: the hold is taken in one
// conditional write, released with the sale (recorded or abandoned) and by a
// register that reopens after ending abnormally. And what the recording of
// the sale does to the documents it sold. Throws ErroBanco.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "platform/banco.h"
#include "shared/carimbo_fiscal.h"

class TCapturaDados {
public:
  explicit TCapturaDados(TConexao& conexao) : m_conexao(conexao) {}

  // Takes the document for the terminal: empty when it is this terminal's
  // now (or was already), otherwise the terminal that holds it.
  QString Reservar(const QString& tabela, const QString& empresa, const QString& numero, const QString& maquina);
  // The terminal that holds the document (empty: none).
  QString Dono(const QString& tabela, const QString& empresa, const QString& numero);
  // Every document the terminal holds goes back to the others.
  void Liberar(const QString& maquina);
  // A condition on a document query of `tabela` (its rows named by the
  // table's own columns): the documents no other terminal holds.
  static QString LivresPara(const QString& tabela, const QString& maquina);

private:
  TConexao& m_conexao;
};

// What a sale brought in from other stations and what its recording does to
// them: quotes and pre-orders that leave their tables, service orders
// marked done with the receivables moved into the payment memo, and the
// terminal's holds released.
struct TCapturasDaVenda {
  QString Empresa;
  QStringList OrcamentosApagar;   // os + osdet, by number
  QStringList PrePedidosApagar;   // venda header, by number
  QStringList OrdensServico;      // os marked "OK", by number
  QList<qint64> RecebiveisApagar; // recpag rows listed in the memo
  bool Reservou = false;          // the terminal holds documents
  bool Vazio() const {
    return OrcamentosApagar.isEmpty() && PrePedidosApagar.isEmpty() && OrdensServico.isEmpty() &&
           RecebiveisApagar.isEmpty();
  }
  QString ParaTexto() const;
  static TCapturasDaVenda DeTexto(const QString& texto);
};

// Inside the write that consumes the sale (its recording, or the quote it
// became): the documents completed and the holds of the terminal released,
// each statement through `executar` (with the fiscal rows it changes).
using ExecutarCaptura = std::function<void(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores,
                                           const TCarimboFiscal& carimbo)>;
void ConcluirCapturas(const ExecutarCaptura& executar, const TCapturasDaVenda& c, const QString& maquina);
