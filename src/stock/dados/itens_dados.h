// Reads and writes of the item lines of movement documents and of what a
// line moves: the product's balance and lot (always by a relative change on
// the server, never by writing back a balance read earlier), the stock of
// serials, the product row of a purchase, and the rows a document deletion
// removes. Values travel as bound parameters; writes go through the writer
// given (the caller's transaction) or straight to the connection. Failures
// throw ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

struct TItemMovimento {
  qint64 Recno = 0;
  QString Tipo, Numero, Empresa, EmpresaBaixa, Maquina, Codigo, CodigoFornecedor, Descricao, Detalhada, Lote, Unidade,
      Vendedor, SitTrib, IpiCst;
  // In a consignment return: the record number of the consigned line it returns.
  QString ClassificacaoFiscal;
  double Qtde = 0, PrecoVenda = 0, Desconto = 0, VlDesconto = 0, Acrescimo = 0, Ipi = 0, VlIpi = 0, Total = 0,
         Comissao = 0, VlComissao = 0, VlAcrescimo = 0, LucroPresumido = 0, Iss = 0;
  // ICMS of the line; `ReducaoBase` also carries, in a consigned sale, the
  // quantity still with the customer.
  double Icms = 0, IcmsSubstituicao = 0, Mva = 0, ReducaoBase = 0;
  QString Natureza;
  // Added to the line total after its rounding (kept in `venda` lines only).
  double ValorImportacao = 0;
  QDate Data;
  QDateTime InicioServico, TerminoServico;
  // The company whose stock the line moves.
  QString EmpresaEstoque() const { return EmpresaBaixa.trimmed().isEmpty() ? Empresa : EmpresaBaixa; }
};

// The product row a line moves.
struct TProdutoLinha {
  qint64 Recno = 0;
  QString Unidade, TipoProduto, Descricao;
  double Saldo = 0, ComissaoProduto = 0, Iss = 0, PrecoVenda = 0, MargemLucro = 0, PrecoCusto = 0, PrecoCustoAntigo = 0;
  QDate Atualizado;
  bool Servico() const { return TipoProduto == QStringLiteral("Serviço"); }
};

class TItensDados {
public:
  using Escritor = EscritorRede;
  explicit TItensDados(TConexao& conexao, Escritor escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  // --- lines -------------------------------------------------------------
  std::optional<TItemMovimento> Ler(const QString& tabela, qint64 recno);
  // Lines of a document (removed lines included), first to last.
  QList<TItemMovimento> Listar(const QString& tabela, const QString& empresa, const QString& numero);
  qint64 Inserir(const QString& tabela, const TItemMovimento& item);
  // The same insert in `escrita`, answered with `colunas` of the row as
  // stored (`EscritaRede::ExecutarDevolvendo`: no answer in the fiscal
  // edition); returns the record number the server gave it.
  qint64 InserirDevolvendo(const QString& tabela, const TItemMovimento& item, EscritaRede& escrita,
                           const QString& colunas, std::optional<TConsulta>& linha);
  void Atualizar(const QString& tabela, const TItemMovimento& item);
  void Excluir(const QString& tabela, qint64 recno);
  // Sum of `vlipi` of the live lines of a document (its company or none).
  double SomaIpi(const QString& tabela, const QString& numero, const QString& empresa);
  // Highest item number of a document's lines, and the first line's number.
  double MaiorItem(const QString& tabela, const QString& numero, const QString& empresa);
  double PrimeiroItem(const QString& tabela, const QString& numero, const QString& empresa);

  // --- product, unit, lot, serial ----------------------------------------
  std::optional<TProdutoLinha> Produto(const QString& codigo, const QString& empresa);
  std::optional<double> Relacao(const QString& unidade);
  // saldo = saldo + delta, on the server.
  void MoverSaldo(qint64 recnoProduto, double delta);
  // Whether `validade` holds no row at all.
  bool ValidadeVazia();
  bool LoteExiste(const QString& empresa, const QString& codigo, const QString& lote);
  void CriarLote(const QString& empresa, const QString& codigo, const QString& lote);
  // Sets, adds or subtracts a lot's balance (`operacao` "/", "+" or "-");
  // false when the lot has no row.
  bool MoverLote(const QString& operacao, const QString& empresa, const QString& codigo, const QString& lote,
                 double valor);
  // Expiry date of a lot; null when the lot has none (or no row).
  QDate ValidadeDoLote(const QString& empresa, const QString& codigo, const QString& lote);
  void ExcluirSerie(const QString& empresa, const QString& codigoBarra);
  // A serial given back: into `serie`, when it was bought and is not in
  // stock, with the number given or (none given) the purchase's number.
  void DevolverSerie(const QString& empresa, const QString& codigo, const QString& serial,
                     const QString& numero = QString());
  // A bought serial leaving with its entry line: out of `serie` and of the
  // entry's `seriecp` rows (of the company only when one is given).
  void RetirarSerieComprada(const QString& empresa, const QString& numero, const QString& codigo,
                            const QString& serial);
  // Whether serials were typed for a line (`serievn` or `seriecp` rows of
  // its company, number and code).
  bool TemSeriais(const QString& tabela, const QString& empresa, const QString& numero, const QString& codigo);
  // Product row of an entry: supplier (every company or the access
  // condition's), and the fields given.
  void FornecedorDoProduto(const QString& codigo, const QString& fornecedor, const QDate& hoje,
                           const QStringList& empresasAcesso);
  // The product row's fields an entry line changes; unset ones stay.
  struct ProdutoEntrada {
    std::optional<QDate> Validade, Atualizado;
    std::optional<double> Ipi, PrecoCompra, PrecoCusto, PrecoCustoAntigo;
  };
  void AtualizarProdutoEntrada(qint64 recno, const ProdutoEntrada& campos);

  // --- people and prices ---------------------------------------------------
  QString PrecoDoCliente(const QString& fantasia);
  double PercentualVendedor(const QString& nome);

  // --- what a document deletion removes -----------------------------------
  // A `venda` header of the company with that number exists.
  bool VendaExiste(const QString& empresa, const QString& numero);
  // Number of a `venda` header whose `placa` is that number (empty: none).
  QString VendaComPlaca(const QString& numero);
  // A line of the return document `numero` (company) that returns the line `recno`.
  bool LinhaDevolvida(const QString& empresa, const QString& numero, qint64 recno);
  // Whether `kitprima` holds a row (false too when the table is missing).
  bool TemFichaTecnica();
  // A `venda` header of the company whose `placa` is the given one, other than `recno`.
  bool OutraVendaComPlaca(const QString& empresa, const QString& placa, qint64 recno);
  void ExcluirParcela(qint64 recno);
  void ExcluirParcelasDoDocumento(const QString& cliente, const QString& numero);
  void ExcluirGrade(const QString& numero, const QString& codigo, const QString& empresa);
  void ExcluirCaixa(const QString& empresa, const QString& numero);
  void ExcluirCabecalho(const QString& tabela, qint64 recno);
  // Service type and km of a service order header.
  std::pair<QString, QString> ServicoDaOs(qint64 recno);

private:
  TConexao& m_conexao;
  Escritor m_escrever;
  // The fiscal rows `carimbo` names are stamped right after the statement.
  void escrever(TConsulta& q, const TCarimboFiscal& carimbo = {});
  TConsulta abrir(const QString& sql, const QMap<QString, QVariant>& valores);
  TConsulta comando(const QString& sql, const QMap<QString, QVariant>& valores);
  // A line's insert, its values bound.
  TConsulta insercao(const QString& tabela, const TItemMovimento& item);
};
