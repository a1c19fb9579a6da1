// Reads and writes of what a filled service order does next: the
// whole-order discount shared over its product lines, the lines the ICMS
// totals and the fiscal coupon read, the single payment, the boleto rows of
// its instalments, the work tables an invoice of it prints from; and the
// retained prescriptions of the pharmacy edition. Values are bound, table
// and column names come from the code; failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "verticals/regras/totais_os.h"

class EscritaRede;
class TConexao;
class TRotinasMovimento;

class TOficinaTotaisDados {
public:
  explicit TOficinaTotaisDados(TConexao& conexao) : m_conexao(conexao) {}

  // The lines of an order as the ICMS totals read them (the tax situation's
  // base reduction looked up by its description; removed lines aside).
  std::vector<RegrasTotaisOs::LinhaIcms> LinhasIcms(const QString& empresa, const QString& numero);
  // Some line of the order whose product is not a service (or is not
  // registered): the coupon has something to sell.
  bool TemLinhaNaoServico(const QString& empresa, const QString& numero);
  // The order already has receivable or received instalments in `recpag`.
  bool TemParcelas(const QString& empresa, const QString& numero);
  // The counter's value in column `coluna` of `contador` (0 when none).
  qint64 Contador(const QString& coluna);

  // The customers of `clientes` registered in `cliente`, by their name.
  QStringList ClientesCadastrados(const QStringList& clientes);

private:
  TConexao& m_conexao;
};

// The writes of a filled order, inside the caller's business write.
class TEscritaTotaisOs {
public:
  explicit TEscritaTotaisOs(TRotinasMovimento& rotinas) : m_rotinas(rotinas) {}

  enum class Rateio { Feito, SemDesconto, SemBase };
  // Shares the order's whole discount over its product lines priced above
  // zero (RegrasTotaisOs::RatearDesconto): the lines' discounts replaced by
  // their shares, the discount moved from the header into the lines (the
  // header's discount 0, so the total counts it once) and the order's total
  // stored again. The header row is locked first; nothing is written when
  // the order has no discount or no line can take it.
  Rateio RatearDesconto(const QString& empresa, const QString& numero, bool soDaEmpresa);

  // Refuses (ErroBanco " já existem pagamentos associados.") when the order
  // already has receivable or received instalments in `recpag`, its header
  // row locked first so two terminals cannot both pass.
  void RecusarSegundoPagamento(const QString& empresa, const QString& numero);

  // The order's conclusion stamped with `quando` when it has none and it has
  // instalments in `recpag` (both tested in the statement); `sempre` stamps
  // it whatever it held. Returns whether the row changed.
  bool CarimbarConclusao(const QString& empresa, const QString& numero, const QDateTime& quando, bool sempre);

  // The number of the coupon that closed for the order's payment, written
  // with the payment's instalments, its fiscal stamp with it.
  void GravarCupom(const QString& empresa, const QString& numero, const QString& cupom);

private:
  TRotinasMovimento& m_rotinas;
};

// The print work tables of an invoice of the order, on this station's
// scratch database: `detalhe` and `servico` emptied and filled by the kind
// (RegrasTotaisOs::DestinoDaLinha), with the special discount's line when
// there is one. A failed statement throws and the preparation stops.
struct TNotaPreparada {
  double DescontoEspecial = 0;  // the order's discount plus the lines' Σ VLDESCONTO × QTDE
  int LinhasDetalhe = 0, LinhasServico = 0;
};
TNotaPreparada PrepararTabelasNota(TConexao& rede, TConexao& tmp, RegrasTotaisOs::TipoNotaOs tipo,
                                   const QString& empresa, const QString& numero, const QString& moeda, int decimais);

// The retained prescriptions (`mirelreceita`).
class TReceitaRetidaDados {
public:
  explicit TReceitaRetidaDados(TConexao& conexao) : m_conexao(conexao) {}
  struct Venda {
    QString Nf, CupomFiscal;
  };
  // The sale or order of that number (of the company, when given).
  std::optional<Venda> VendaDoNumero(const QString& numero, const QString& empresa);

private:
  TConexao& m_conexao;
};
