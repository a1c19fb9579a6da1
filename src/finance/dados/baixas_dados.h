// Writes of the ledger's settlement runs, each one business write: the batch
// settlement by filter, the settlement of marked titles by one cheque and a
// difference posted from a title; and the scratch rows the boleto form and
// the cheque copy read. Values are bound; failures throw ErroBanco after the
// write was undone.
#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "finance/regras/baixas.h"
#include "finance/regras/titulo.h"

class TConexao;

class TBaixasDados {
public:
  // `rede`: the network database; `tmp`: this station's scratch database.
  TBaixasDados(TConexao& rede, TConexao& tmp) : m_rede(rede), m_tmp(tmp) {}

  // --- batch settlement -----------------------------------------------------------
  struct TResultadoMultipla {
    int Baixados = 0;
    QString Registro;  // the run as the event log keeps it
  };
  // Settles every open title the filter selects, in one transaction; a title
  // settled meanwhile by another station is left alone and not counted.
  TResultadoMultipla BaixarPorFiltro(const RegrasBaixa::TFiltroBaixa& filtro,
                                     const RegrasBaixa::TCompletarBaixa& completar, const QString& usuario,
                                     const QDateTime& agora);

  // --- one cheque for several titles -------------------------------------------------
  struct TPedidoCheque {
    QString Empresa, Favorecido, TipoTela, Principal, Secundario, Forma, NumeroCheque, Conta, Documentos, Usuario;
    QString Documento;  // the payment row's document ("DC-...-D")
    QDate Pagamento, Hoje;
    QDateTime Agora;
    double Total = 0;
    bool Conciliado = false;
    std::vector<qint64> Marcas;
  };
  // The kind of the payment row for the listing kind.
  static QString TipoPagamentoCheque(const QString& tipoTela);
  // Writes the payment row and settles every marked title still stored, in
  // one transaction; the record numbers written or changed, the payment row
  // first.
  std::vector<qint64> BaixarComCheque(const TPedidoCheque& pedido);

  // --- difference ------------------------------------------------------------------
  // Posts a difference in one transaction. `gravar`: the title being edited,
  // already checked and carrying its new flags, saved in the same write
  // (`inclusao`: appended); without it the stored title `recno` gets "D"
  // in its flags and, when the posting asks, becomes "DISTRIBUIDOR". Then
  // the difference rows. Returns the title's record number.
  qint64 LancarDiferenca(const TTitulo* gravar, bool inclusao, qint64 recno,
                         const RegrasBaixa::TLancamentoDiferenca& lancamento, const QString& usuario,
                         const QDateTime& agora);

  // --- scratch rows ------------------------------------------------------------------
  // Empties `boleto` and writes one row per title, with the payer block of
  // its customer (each customer read once, all in one query).
  // `progresso` hears the number of rows prepared so far.
  int GravarBoletos(const std::vector<TTitulo>& titulos, const std::function<void(int)>& progresso = {});
  // Empties `recpagtp` and writes the cheque-copy rows of the titles.
  void GravarCopiaCheque(const std::vector<TTitulo>& titulos);
  // Ties every title of a document and party to a service order.
  void VincularOrdemServico(const QString& documento, const QString& cliente, const QString& numero);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
};
