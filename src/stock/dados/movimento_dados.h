// Reads and writes of movement document headers and what depends on them
// (items, instalments and their occurrences, cash rows, product costs).
// Every statement carries its values as bound parameters; writes go through
// the writer given (the caller's transaction, which queues them for
// replication at commit) or straight to the connection. Failures throw
// ErroBanco.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/regras/tipos_movimento.h"

struct TCabecalhoMovimento {
  qint64 Recno = 0;
  QString Empresa, Numero, Operador, Maquina, Cliente, Destinatario, Vendedor, Natureza, Nf, Serie, Placa, CupomFiscal, Tipo,
      Observacao;
  QDate Data;
  double Comissao = 0, VlComissao = 0, Frete = 0, IcmsFrete = 0, Total = 0, DescontoTotal = 0, Importacao = 0,
         AcrescimoTotal = 0;
};

struct TParcelaMovimento {
  qint64 Recno = 0;
  QString Documento, Nf, Cliente, Empresa;
  double ValorPrevisto = 0;
  // The ledger code and dates the grid shows and paints by.
  QString Tipo{};
  QDate Vencimento{}, Pagamento{};
};

struct TItemCompra {
  QString Codigo, Empresa, Unidade;
  double Qtde = 0, PrecoVenda = 0, Mva = 0;
  QDate Data;
  double Total = 0, Ipi = 0, Icms = 0, IcmsSubstituicao = 0, VlDesconto = 0, VlAcrescimo = 0;
};

struct TProdutoCusto {
  qint64 Recno = 0;
  QString Unidade;
  double PrecoCompra = 0, PrecoCusto = 0, CustoMedio = 0, Saldo = 0, PrecoCustoAntigo = 0;
  QDate Atualizado;
  double Pis = 0, Cofins = 0;
};

class TMovimentoDados {
public:
  using Escritor = EscritorRede;
  explicit TMovimentoDados(TConexao& conexao, Escritor escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  std::optional<TCabecalhoMovimento> Ler(const QString& tabela, qint64 recno);
  // The header in the current row of a reading of a header table's columns
  // (throws ErroBanco when one is missing).
  static TCabecalhoMovimento Cabecalho(const TConsulta& q);
  // Inserts a header and returns the record number the server gave it.
  qint64 Inserir(const QString& tabela, const TCabecalhoMovimento& c);
  // Whose the total of a header written is: the screen's, worked from the
  // lines as it read them (`DaTela`), or the write's, from the lines it
  // holds (`DaEscrita`).
  enum class TotalDoCabecalho { DaTela, DaEscrita };
  // Writes the columns of `c` that differ from `guardado`, the row as the
  // screen last read or wrote it (every column without one, or when it is
  // another row's): a column another station changed meanwhile is kept
  // unless this screen changed it too. The write's total is written always;
  // the screen's only when it changed, and then only while the row still
  // holds `guardado`'s total: false when it holds another or is gone, and
  // nothing is written.
  //
  // `totalDasSomas`: the write's total was worked from sums kept from an
  // earlier post, with the total the header held then: written only while
  // the row still holds it (the row held to the write's end); false when it
  // holds another (another station's post came between) or is gone, and
  // nothing is written.
  bool Atualizar(const QString& tabela, const TCabecalhoMovimento& c, const TCabecalhoMovimento* guardado,
                 TotalDoCabecalho total, std::optional<double> totalDasSomas = std::nullopt);
  void GravarTotal(const QString& tabela, qint64 recno, double total);

  // Record number of a header of the company and number (0 when none).
  qint64 RecnoDoNumero(const QString& tabela, const QString& empresa, const QString& numero);
  bool VendedorExiste(const QString& nome);
  bool NaturezaExiste(const QString& codigo);
  bool EmpresaDoGrupo(TConexao& tmp, const QString& descricao);
  // The issued invoice of the company with that `notafiscal`: {notafiscal, numero}.
  std::optional<std::pair<QString, QString>> DanfeDaNota(const QString& empresa, const QString& nota8);

  // Sums of the live item lines of a document (company or none).
  SomasItens Somas(const QString& tabelaItens, const QString& empresa, const QString& numero);
  // The same with the total its header (`recnoCabecalho` of
  // `tabelaCabecalho`) holds as the sums are read, in one statement (none
  // when the header has no row).
  struct SomasComTotal {
    SomasItens Somas;
    std::optional<double> TotalCabecalho;
  };
  SomasComTotal SomasEOTotal(const QString& tabelaItens, const QString& empresa, const QString& numero,
                             const QString& tabelaCabecalho, qint64 recnoCabecalho);
  // One line's share of those sums (none when they leave it out: another
  // company's or removed), with the total its header holds now: a line
  // added to sums kept from before costs one row whatever the document's
  // length. `cabecalho` is false when the header has no row.
  struct ParteDaLinha {
    SomasItens Parte;
    double TotalCabecalho = 0;
    bool Cabecalho = false;
  };
  ParteDaLinha SomasDaLinha(const QString& tabelaItens, qint64 recnoLinha, const QString& empresa,
                            const QString& tabelaCabecalho, qint64 recnoCabecalho);
  // The same share as the answer of the line's own insert
  // (`TItensDados::InserirDevolvendo`): the columns it asks for, the record
  // number first, for a document of `empresa`, and the share read from them.
  static QString ColunasDaParte(const QString& empresa);
  static SomasItens ParteDaResposta(const TConsulta& resposta);

  void VendedorDoCaixa(const QString& vendedor, const QString& numero, const QString& empresa, bool multiEmpresa);
  // Open instalments (record number, amount read, new amount) given their
  // new amounts, each only while still open with the amount read: false
  // when one was not (paid or changed meanwhile); the caller undoes the rest.
  bool AjustarParcelas(const QList<QPair<qint64, QPair<double, double>>>& parcelas);
  QList<TParcelaMovimento> Parcelas(const QString& sql, const QMap<QString, QVariant>& valores);
  // The same with each row's rank, the integer column `ordem_busca`.
  QList<QPair<int, TParcelaMovimento>> ParcelasClassificadas(const QString& sql, const QMap<QString, QVariant>& valores);
  // The rows that the readings of several documents find, in one statement:
  // `condicoes` are the readings in rank order, written over a document's
  // values as columns of `busca` ("busca.c" for the value "c"); `valores`
  // holds each document's values. The answer holds each document's rows with
  // the rank of the reading that found them (a row found by two readings
  // comes once for each), by rank and then by `ordem` (a column name).
  QList<QList<QPair<int, TParcelaMovimento>>> ParcelasDeVarios(const QStringList& condicoes,
                                                      const QList<QMap<QString, QVariant>>& valores,
                                                      const QString& ordem);
  void GravarParcela(const TParcelaMovimento& p, const QString& operador, const QDateTime& quando);
  void DocumentoDasOcorrencias(const QString& antigo, const QString& novo);
  void EmpresaDasOcorrencias(const QString& documento, const QString& empresaAntiga, const QString& nova);
  // Items follow the header's date (and company in a multi-company installation).
  void ItensSeguemCabecalho(const QString& tabelaItens, const TCabecalhoMovimento& c, bool multiEmpresa,
                            const QString& empresaAnterior);

  QList<TItemCompra> ItensCompra(const QString& empresa, const QString& numero);
  std::optional<TProdutoCusto> ProdutoCusto(const QString& codigo, const QString& empresa);
  std::optional<double> RelacaoUnidade(const QString& unidade);
  void GravarCusto(const TProdutoCusto& p);

  static QString TabelaSegura(const QString& tabela);

private:
  TConexao& m_conexao;
  Escritor m_escrever;
  // " for update" for the sums read by a write (with an `escrever`).
  QString lidasNaEscrita() const;
  // The fiscal rows `carimbo` names are stamped right after the statement.
  // Returns the rows the statement changed.
  quint64 escrever(TConsulta& q, const TCarimboFiscal& carimbo = {});
  TConsulta abrir(const QString& sql, const QMap<QString, QVariant>& valores);
};
