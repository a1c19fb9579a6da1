// Reads and writes of the ledger screen: the listing (count, total and
// rows, with the late charges of each row), the customers' late-charge
// rates, the marks of this station, the entry defaults and a title's
// delete. Conditions come from the screen's rules (escaped there); values
// of single lookups go bound. Throws ErroBanco.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "finance/regras/contas_tela.h"
#include "finance/regras/titulo.h"
#include "platform/banco.h"

struct TPadroesCpr;

// One listed title with its late charges.
struct TLinhaConta {
  TTitulo Titulo;
  RegrasTitulo::TAtraso Atraso;
};

// The three statements of one listing.
struct TSqlListagem {
  QString Contagem, Total, Linhas;
};

class TContasDados {
public:
  explicit TContasDados(TConexao& rede) : m_rede(rede) {}

  // The statements of a listing: `tabela` "recpag" or "hstconta", `cauda`
  // the join + " where " + kind condition + filter condition; `ordem` the
  // order expression; `agrupar` puts the marked titles first (no direction,
  // no limit).
  static TSqlListagem MontarSql(const QString& tabela, const QString& codigo, const QString& cauda,
                                const QString& ordem, bool decrescente, bool primeiros50, bool agrupar);

  int Contar(const QString& sql);
  double Somar(const QString& sql);
  // The rows with their late charges (the rates of the listed customers
  // read in one statement, once per customer).
  // `filtrado`: the listing is filtered, and the customers' own rates count
  // (RegrasContas::AtrasoListado).
  std::vector<TLinhaConta> Linhas(const QString& sql, const QDate& hoje, double multaEmpresa, double jurosEmpresa,
                                  bool filtrado);

  // A customer's rates, read once per customer until `EsquecerTaxas`;
  // nothing for a party that is not a customer.
  std::optional<RegrasContas::TTaxas> TaxasCliente(const QString& fantasia);
  void EsquecerTaxas() { m_taxas.clear(); }
  int LeiturasDeTaxas() const { return m_leituras; }

  // Trade names of the customers whose legal name begins with the text.
  QStringList FantasiasPorRazao(const QString& inicio);
  // A "DISTRIBUIDOR" row with this auxiliary document exists.
  bool ExisteDistribuidor(const QString& documentoAuxiliar);
  // The entry defaults of table `configintegrax` (an empty entry type is
  // "NORMAL").
  TPadroesCpr Padroes();
  // Table `rateio` holds rows.
  bool RateioComLinhas();
  // Deletes the title (one statement, queued for replication on commit).
  void Excluir(qint64 recno);
  // Marks: `anexado` of the title ("Z" or empty).
  void Anexar(qint64 recno, bool marcar);
  // Clears the mark flag of the given titles (this station's marks).
  void DesanexarTitulos(const std::vector<qint64>& recnos);

private:
  void LerTaxas(const QStringList& nomes);
  TConexao& m_rede;
  QHash<QString, std::optional<RegrasContas::TTaxas>> m_taxas;
  int m_leituras = 0;
};

// The marks of this station: scratch table `marca` (column `marca` = the
// title's recno).
class TMarcasDados {
public:
  explicit TMarcasDados(TConexao& tmp) : m_tmp(tmp) {}
  void Limpar();
  std::vector<qint64> Lista();
  bool Marcado(qint64 recno);
  void Marcar(qint64 recno);
  void Desmarcar(qint64 recno);

private:
  TConexao& m_tmp;
};
