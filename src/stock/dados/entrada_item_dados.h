// The lookups an item line and a document header make while they are typed:
// the product by code or description, kits, the dollar rate, the last price
// charged to a party, state and tax-code rates, customers, suppliers,
// resellers and potential clients, ledger titles, sellers, invoice numbers
// already used, and the company of a stored header. Every value is bound;
// failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/banco.h"
#include "stock/dados/movimento_dados.h"
#include "stock/regras/linha_movimento.h"

// The product row the fill reads.
struct TProdutoMovimento {
  qint64 Recno = 0;
  QString Codigo, CodigoFornecedor, Descricao, Detalhada, Observacao, Ativo, TipoProduto, ClassificacaoFiscal, Natureza,
      NaturezaEntrada, Unidade, Tributaria, Fornecedor, CobraIcms;
  double Saldo = 0, Minimo = 0, PrecoVenda = 0, PrecoCusto = 0, CustoMedio = 0, PrecoCompra = 0, PrecoRevenda = 0,
         PrecoPromocao = 0, PrecoPromocaoRevenda = 0, ReducaoBase = 0, Ipi = 0, Iss = 0, ComissaoProduto = 0, Icms = 0,
         Mva = 0;
  bool Servico() const { return TipoProduto == QStringLiteral("Serviço"); }
  // Read with the product for a customer (`PrecoLido`): the company of the
  // row, the customer, his table's price of the product (none: null) and
  // the promotion's period, what the customer's price is taken from.
  bool PrecoLido = false;
  QString EmpresaLida, ClienteLido;
  std::optional<double> PrecoTabelaCliente;
  QDateTime PromocaoInicio, PromocaoFim;
};

struct TClienteParte {
  QString Preco, LimiteCredito, Estado, Zona, Vendedor, Historico, Empresa;
};

struct TVendedorParte {
  QString Nome;
  bool Demitido = false;
  double Percentual = 0;
};

struct TDocumentoEntrada {
  qint64 Recno = 0;
  QString Numero, NotaFiscal;
};

class TEntradaItemDados {
 public:
  explicit TEntradaItemDados(TConexao& conexao) : m_conexao(conexao) {}

  // --- products --------------------------------------------------------------
  // With `cliente` the product's row comes with what the customer's price
  // is taken from (TProdutoMovimento::PrecoLido; not when that cannot be
  // read, a table missing).
  std::optional<TProdutoMovimento> ProdutoPorCodigo(const QString& codigo, const QString& empresa,
                                                    const std::optional<QString>& cliente = std::nullopt);
  std::optional<TProdutoMovimento> ProdutoPorDescricao(const QString& descricao, const QString& empresa);
  bool DescricaoExiste(const QString& descricao, const QString& empresa);
  bool KitExiste(const QString& codigo, const QString& empresa);
  std::optional<double> Dolar(const QDate& data);
  // The price of the product in the newest document of the party holding
  // it, in one read: of the documents of one day the one stored last, of
  // its lines of the product the first (a day holds many documents, and
  // the date alone left the server to pick among them).
  std::optional<double> UltimoPreco(const QString& cliente, const QString& codigo);
  // A live line of the document with the product.
  bool ItemLancado(const QString& tabela, const QString& empresa, const QString& numero, const QString& codigo);
  // The quantity of a consigned line (by its record number).
  std::optional<double> QtdeConsignada(const QString& recno);

  // --- taxes -------------------------------------------------------------------
  std::optional<RegrasLinha::EstadoIcms> Estado(const QString& descricao);
  // The tax code's rate and reduction.
  struct Tributo {
    double Icms = 0, Reducao = 0;
  };
  std::optional<Tributo> TributoDe(const QString& codigo);

  // --- parties --------------------------------------------------------------------
  std::optional<TClienteParte> Cliente(const QString& fantasia);
  // The customer and the rates of his state in one read (the state absent:
  // nullopt); a state table that cannot be read leaves it to a read apart.
  struct ClienteEstado {
    TClienteParte Cliente;
    std::optional<RegrasLinha::EstadoIcms> Estado;
  };
  std::optional<ClienteEstado> ClienteComEstado(const QString& fantasia);
  std::optional<QString> EstadoFornecedor(const QString& fantasia);
  bool Revenda(const QString& fantasia);
  // The seller of a potential client; nullopt when the name is none (or the
  // table is missing).
  std::optional<QString> VendedorPotencial(const QString& fantasia);
  // Due dates of the open receivables and bad debts of a party.
  QList<QDate> VencimentosEmAberto(const QString& cliente);
  bool FundosPerdidos(const QString& cliente);

  // --- sellers and header -------------------------------------------------------------
  std::optional<TVendedorParte> Vendedor(const QString& nome);
  // The electronic invoice of the company with that eight-digit number.
  std::optional<TDocumentoEntrada> Danfe(const QString& empresa, const QString& notaFiscal);
  // A `venda` header with the number, else an `os` one.
  std::optional<TDocumentoEntrada> DocumentoComNota(const QString& empresa, const QString& nf);
  QString EmpresaDoCabecalho(const QString& tabela, qint64 recno);
  // The `venda` header with the number (a consigned sale being returned).
  std::optional<TCabecalhoMovimento> VendaPorNumero(const QString& numero);

 private:
  TConexao& m_conexao;
  std::optional<TProdutoMovimento> produto(const QString& coluna, const QString& valor, const QString& empresa);
  // The product under `condicao` (with "empresa" its company), with the
  // customer's price when `cliente` is given.
  std::optional<TProdutoMovimento> produtoOnde(const QString& condicao, const QMap<QString, QVariant>& valores,
                                               const QString& empresa, const std::optional<QString>& cliente);
};
