// The stock adjustment worksheet's reads and writes: the worksheet table
// `ajuste` of this workstation's local database (rows typed, scanned,
// captured from the product register or imported from a count file), the
// products it looks up on the network database, and the posting that turns
// the worksheet into internal entry and exit documents and brings every
// touched grid cell to the quantity typed for it. Values are bound; failures
// throw ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/banco.h"
#include "stock/regras/ajuste_estoque.h"
#include "stock/regras/saldo_estoque.h"

class EscritaRede;

// A product as the worksheet reads it.
struct TProdutoAjuste {
  qint64 Recno = 0;
  QString Codigo, CodigoFornecedor, Descricao, Unidade, Ativo;
  double Saldo = 0, PrecoVenda = 0;
  bool Inativo() const { return Ativo == QStringLiteral("N"); }
};

// A worksheet row.
struct TLinhaAjuste {
  qint64 Recno = 0;
  QString Empresa, Codigo, Descricao, CodigoFornecedor, Unidade;
  double SaldoDesejado = 0, SaldoAtual = 0, SaldoDiferenca = 0, Valor = 0;
};

// The filters of a capture from the product register; all empty: every
// product (of the company, when one is given).
struct TFiltroCapturaAjuste {
  QString Grupo, SubGrupo, Descricao, Fornecedor;
  bool Vazio() const { return Grupo.isEmpty() && SubGrupo.isEmpty() && Descricao.isEmpty() && Fornecedor.isEmpty(); }
  // The condition as the user is asked about it (" fornecedor='X' and ...").
  QString Texto() const;
};

class TAjusteDados {
public:
  TAjusteDados(TConexao& local, TConexao& rede) : m_local(local), m_rede(rede) {}

  // --- products (network) ---------------------------------------------------
  // By `coluna` ("codigo" or "codigofornecedor") and company.
  std::optional<TProdutoAjuste> Produto(const QString& empresa, const QString& coluna, const QString& valor);
  // True when the product (record number) has a size/colour grid.
  bool TemGrade(qint64 recnoProduto);

  // --- the worksheet (local) -------------------------------------------------
  std::vector<TLinhaAjuste> Linhas(const QString& condicao = QString());
  // Writes a row as it stands (no check: scans and imports write so).
  void Inserir(const TLinhaAjuste& linha);
  // The highest row number (0 when empty).
  qint64 UltimoItem();
  // The record number of the first row (by code) of that company and code,
  // 0 when none.
  qint64 PrimeiraLinha(const QString& empresa, const QString& codigo);
  // One unit counted on the page of scans: the row of that code (else of that
  // factory code) counts one more; otherwise the product of the company
  // (by code, else by factory code) gets a row of one unit above its
  // balance. False when the product does not exist.
  bool Escanear(const QString& empresa, const QString& texto);
  // Appends the products of the register the filter selects (active
  // products of type "Produto"); an empty filter first empties the
  // worksheet. Returns the rows written.
  int Capturar(const TFiltroCapturaAjuste& filtro, const QString& empresa, bool multiEmpresa);
  void Limpar();

  // --- the count file ----------------------------------------------------------
  // The positions of the company settings (first row of `configgeral`).
  TPosicoesContagem Posicoes();
  // Writes one row per counted line found by code (else by factory code) in
  // the company; `naoEncontrado` is told each code found neither way.
  // Returns the rows written.
  int Importar(const QStringList& linhas, const QString& empresa, const TPosicoesContagem& posicoes,
               const std::function<void(const QString& codigo)>& naoEncontrado);

  // --- listings ------------------------------------------------------------------
  // The rows of a listing ordered by code, limited to the item range when
  // its ends are given (empty: open).
  TConsulta Listagem(TListagemAjuste listagem, const QString& inicio, const QString& fim);

private:
  TConexao& m_local;
  TConexao& m_rede;
};

// What the posting needs besides the worksheet.
struct TParametrosAjuste {
  QString Operador, Terminal;
  // The terminal's staging table of grid rows, "<database>.<table>".
  QString TabelaTerminal;
  QDate Data;
  ListasTipoEstoque Listas;
};

// The documents a posting wrote (empty numbers: not written).
struct TResultadoAjuste {
  QString Entrada, Saida, GradeEntrada, GradeSaida;
};

// Posts the worksheet rows inside the business write: the placeholder
// parties when missing; one internal entry document (type "4", kind "EI")
// for the rows above zero and one internal exit (type "5", kind "SI") for
// those below, every product's balance moved by what its lines moved (one
// relative statement; a service never moves); the terminal's staged grid
// rows of each posted product moved under its line; then grid entry ("I",
// "GE") and exit ("M", "GS") lines that bring every touched cell to the
// quantity typed for it. The staged rows of every worksheet product leave
// the staging table. The statements are as few as the rows allow, the same
// number for a long worksheet as for a short one. The caller confirms the
// write and then empties the worksheet.
TResultadoAjuste PostarAjuste(EscritaRede& escrita, const std::vector<TLinhaAjuste>& linhas,
                              const TParametrosAjuste& parametros);
