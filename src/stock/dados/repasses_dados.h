// What the movement form's serial and lot panels and its hand-offs read and
// write: the greatest serial bought, the lot rows searched or of a line, the
// party's address number, the NF-e row of a document and the invoice number
// it restores, the size/colour rows of a line, and the dispatch document.
// Values travel bound; writes go through the writer given (the caller's
// transaction) or straight to the connection. Failures throw ErroBanco.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/dados/checagem_item_dados.h"

class TRepassesDados {
public:
  // Runs a statement and answers the rows it changed.
  using Escritor = EscritorRede;
  explicit TRepassesDados(TConexao& conexao, Escritor escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  // The greatest `codigobarra` of `seriecp` in text order; nullopt when none.
  std::optional<QString> MaiorSerial();

  // --- lots --------------------------------------------------------------------
  // The search of the lot panel: each criterion only when filled (the
  // company equal, the others beginning with the text), sorted by one of
  // the table's columns.
  struct FiltroLotes {
    QString Empresa, Codigo, NumeroSerie, Lote;
  };
  QList<TLoteLinha> Lotes(const FiltroLotes& filtro, const QString& ordem);
  // The rows of one lot of a product.
  QList<TLoteLinha> LotesDaLinha(const QString& empresa, const QString& codigo, const QString& lote);
  void ExcluirLote(qint64 recno);
  // The columns the lot rows may be sorted by.
  static bool ColunaDeLote(const QString& coluna);

  // --- hand-offs ---------------------------------------------------------------
  // The `numero` of the address of a supplier (`fornec`) or customer by trade
  // name; nullopt when the party is not registered.
  std::optional<QString> NumeroEndereco(bool fornecedor, const QString& fantasia);
  // The `notafiscal` of the document's NF-e row; nullopt when none.
  std::optional<QString> NotaDoDanfe(const QString& empresa, const QString& numero);
  // The invoice number put back on the document's row (`os` or `venda`).
  void RestaurarNf(const QString& tabela, qint64 recno, const QString& nf);
  // Whether the line has size/colour rows.
  bool TemGrade(const QString& empresa, const QString& numero, const QString& codigo);

  // The dispatch of a document: the "EX" header copied from the document's
  // row (`tabela`, `recno`), its lines from `tabelaItens`, and the document
  // marked with the dispatch number. False, with nothing written, when the
  // document was already dispatched (its `placa` holds an "EX" number).
  bool Expedir(const QString& numeroExpedicao, const QString& tabela, const QString& tabelaItens, qint64 recno,
               const QString& empresa, const QString& numero, bool multiEmpresa);

private:
  TConexao& m_conexao;
  Escritor m_escrever;
  TConsulta abrir(const QString& sql, const QMap<QString, QVariant>& valores);
  quint64 executar(const QString& sql, const QMap<QString, QVariant>& valores, const TCarimboFiscal& carimbo = {});
};
