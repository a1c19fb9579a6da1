// The reads and writes of the management charts: each chart reads the
// documents of the period with grouped statements (headers, items and
// products joined once per source table, archived tables first) and gives
// the rows of the work table `grafico` in the order they are drawn; the rows
// are written to the scratch database in one transaction.
//
// Values reach the SQL quoted (EscaparSql) or as numbers; table names come
// from this code. A source table that does not exist holds no documents.
// Throws ErroBanco.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "reports/regras/graficos_estoque.h"

class TConexao;

// Which of `tabelas` (lower case) the database of `conexao` holds, asked in
// one statement (a chart reads no rows of a table that was never made).
QSet<QString> TabelasExistentesGrafico(TConexao& conexao, const QStringList& tabelas);

// A header table and its item table.
struct FonteGrafico {
  QString Cabecalho, Itens;
};

struct ResultadoGrafico {
  std::vector<RegrasGraficos::LinhaGrafico> Linhas;  // in the order they are written
  double TotalDocumentos = 0;                        // the sum of the headers' totals
};

class TGraficosDados {
public:
  TGraficosDados(TConexao& rede, TConexao& tmp) : m_rede(rede), m_tmp(tmp) {}

  // Told the number of each source pass as it starts (the window's gauge).
  std::function<void(int passo)> AoPassar;

  // movihst/dethst, oshst/osdethst, venda/vendadet, os/osdet; with the
  // production orders producao/produtos and prodhst/prodthst after them.
  static std::vector<FonteGrafico> Fontes(bool comProducao = false);

  // --- the charts of the "Estoque" page --------------------------------------
  // Documents and their totals per day of the month ("01".."31", days without
  // a document left out).
  ResultadoGrafico Dia(const RegrasGraficos::FiltroGrafico& filtro);
  // Item totals of products still registered per month name, documents per
  // month, and the row "Descontos".
  ResultadoGrafico MesAno(const RegrasGraficos::FiltroGrafico& filtro);
  // Document totals per month name, in the order the months first occur.
  ResultadoGrafico MesLinear(const RegrasGraficos::FiltroGrafico& filtro);
  // Entries against exits per company (its first 7 characters).
  ResultadoGrafico Comparativo(const RegrasGraficos::FiltroGrafico& filtro);
  // The share pies, cut to `pedacos` slices and "Aglutinados".
  ResultadoGrafico Grupo(const RegrasGraficos::FiltroGrafico& filtro, int pedacos);
  ResultadoGrafico SubGrupo(const RegrasGraficos::FiltroGrafico& filtro, int pedacos);
  ResultadoGrafico Atividade(const RegrasGraficos::FiltroGrafico& filtro, int pedacos);
  // Document totals per medium of the customer over the ticked kinds of
  // "Dados a Processar" (sales, orders, service orders, dental treatments);
  // no company or seller condition.
  ResultadoGrafico Midia(const QDate& inicio, const QDate& fim, const QStringList& marcados);
  // Item totals and quantities per seller (first 30 characters, case
  // ignored), ranked by quantity; with `clienteDiario` only the first
  // document of a customer, seller and day counts, each item as 1 (the
  // customer, seller and day of each are left in the scratch table `texto`).
  ResultadoGrafico MelhorVendedor(const RegrasGraficos::FiltroGrafico& filtro, int pedacos, bool clienteDiario);

  // --- the best-seller pie window --------------------------------------------
  // Sums per seller of sales ("1") in the period: "total" the document
  // totals, "produto" the item totals but the service charge "TXSERVICO",
  // "ambos" both; sellers in the order first met; Saldo counts the results.
  ResultadoGrafico MelhorVendedorPeriodo(const QDate& inicio, const QDate& fim, const QString& modo,
                                         const QStringList& empresas);

  // --- the work tables (scratch database) ---------------------------------------
  // Empties `tabela` and writes the rows, in one transaction.
  void Gravar(const std::vector<RegrasGraficos::LinhaGrafico>& linhas, const QString& tabela = QStringLiteral("grafico"));
  std::vector<RegrasGraficos::LinhaGrafico> Ler(const QString& ordem, const QString& tabela = QStringLiteral("grafico"));
  void Limpar(const QString& tabela = QStringLiteral("grafico"));
  // An empty table of the layout of `grafico` (keys kept), and its removal.
  void CriarCopiaGrafico(const QString& nome);
  void Descartar(const QString& nome);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
  // Each source that exists (with its item table, when asked), the gauge
  // told its pass; which exist is asked once for all of them.
  void cadaFonte(const std::vector<FonteGrafico>& fontes, bool comItens,
                 const std::function<void(const FonteGrafico&)>& ler);
  void passar(int passo) {
    if (AoPassar) AoPassar(passo);
  }
  // The grouped pie of item labels (`rotulo` an SQL expression over h, i;
  // NULL leaves the item out, or names it `semRotulo`).
  ResultadoGrafico pizzaItens(const RegrasGraficos::FiltroGrafico& filtro, const std::vector<FonteGrafico>& fontes,
                              const QString& rotulo, const QString& semRotulo, bool descontos);
};
