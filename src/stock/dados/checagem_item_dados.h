// What the checks of a document line read before it is saved (registers of
// tax codes, units, sellers, lots and serials, the product's cost row, the
// customer's last sale, quantities already returned), and the rows the
// serial, lot, seller and supplier-code rules of a line read and write.
// Values travel bound; writes go through the writer given (the caller's
// transaction) or straight to the connection. Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "schema/credito_cliente.h"
#include "shared/escrita_rede.h"

// The product row the checks and the purchase cost of a line read.
struct TProdutoChecado {
  qint64 Recno = 0;
  QString Codigo, Descricao, Detalhada, Unidade, TipoProduto, CobrarIcmsSubstituicao;
  double ComissaoProduto = 0, ComissaoValorProduto = 0, PrecoMinimo = 0, CustoMedio = 0, PrecoCompra = 0,
         PrecoCusto = 0, PrecoCustoAntigo = 0, Saldo = 0, Pis = 0, Cofins = 0;
  QDate Atualizado;
  // PIS and COFINS tax situations of sales and of purchases.
  QString PisCst, CofCst, PisCstCompra, CofCstCompra;
  // The line's unit row read with the product: its own unit and relation.
  bool UnidadeAchada = false;
  QString UnidadeRelacionada;
  double Relacao = 0;
  // Whether the product has size/colour cells (nullopt: not read).
  std::optional<bool> TemGrade;
  // Read with the product when asked (`TJuntoDoProduto`); nullopt: not read.
  // The company's options asked for, in their order, each on when its
  // column holds "T" (all off for a company without a row).
  std::optional<QList<bool>> OpcoesEmpresa;
  // The register row of the customer asked for.
  std::optional<CadastroCredito> Cliente;
  bool Servico() const { return TipoProduto == QStringLiteral("Serviço"); }
  bool SemPisCofins(bool compra) const {
    return compra ? PisCstCompra.trimmed().isEmpty() && CofCstCompra.trimmed().isEmpty()
                  : PisCst.trimmed().isEmpty() && CofCst.trimmed().isEmpty();
  }
};

// What a line's checks read with its product, in the same statement, for
// the steps after them: the options of the product's company (its `empresa`
// columns, by name) and the register row of a customer (by trade name).
struct TJuntoDoProduto {
  QStringList OpcoesEmpresa;
  std::optional<QString> Cliente;
};

// A row of `seriecp` or `serievn`.
struct TSerieLinha {
  qint64 Recno = 0;
  QString Empresa, Numero, Codigo, CodigoBarra, Maquina;
};

// A row of `validade`.
struct TLoteLinha {
  qint64 Recno = 0;
  QString Empresa, Codigo, Lote, NumeroSerie;
  QDate Validade;
  double Saldo = 0;
};

class TChecagemItemDados {
public:
  // Runs a statement and answers the rows it changed.
  using Escritor = EscritorRede;
  explicit TChecagemItemDados(TConexao& conexao, Escritor escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  // --- registers -----------------------------------------------------------
  // The product, with the row of the line's unit when one is named, with
  // `comGrade` whether it has size/colour cells and with what `junto` asks
  // for (one reading; a database whose registers or columns do not answer
  // them has the product read alone, and what they would answer unread).
  std::optional<TProdutoChecado> Produto(const QString& codigo, const QString& empresa,
                                         const QString& unidadeLinha = QString(), bool comGrade = false,
                                         const TJuntoDoProduto& junto = {});
  bool DescricaoExiste(const QString& descricao, const QString& empresa);
  bool IpiExiste(const QString& codigo);
  bool TributoExiste(const QString& codigo);
  // A `vendedor` name or a `revenda` trade name.
  bool VendedorOuRevenda(const QString& nome);
  // The state of a supplier (`fornec`) or customer by trade name.
  QString EstadoDaParte(bool fornecedor, const QString& fantasia);
  struct EstadoSt {
    double Mva = 0, IcmsCompra = 0;
  };
  std::optional<EstadoSt> Estado(const QString& descricao);

  // --- the document ----------------------------------------------------------
  // The customer's newest sale: total and number.
  std::optional<std::pair<double, QString>> UltimaVenda(const QString& cliente);
  // The quantity of the first line of the return `numero` that returns the
  // line `recno`.
  std::optional<double> QtdeDevolvida(const QString& recno, const QString& numero);
  // Sum of `total` of the other live lines of a document.
  double SomaOutrasLinhas(const QString& tabela, const QString& numero, const QString& empresa, qint64 recno);
  // The header total a removal leaves: the live lines' total, IPI, freight
  // and substitution.
  double SomaLinhasVivas(const QString& tabela, const QString& numero, const QString& empresa);
  // Marks a line removed; false when it was marked already.
  bool MarcarRemovida(const QString& tabela, qint64 recno);
  void Converte(qint64 recnoLinha, const QString& marca);

  // --- lots ------------------------------------------------------------------
  // A lot of the product expiring today or later.
  bool LoteValido(const QString& empresa, const QString& codigo, const QDate& hoje);
  void GravarLote(TLoteLinha& lote);

  // --- serials ---------------------------------------------------------------
  bool SerieDoProduto(const QString& empresa, const QString& codigo);
  bool EmpresaExiste(const QString& descricao);
  // A `seriecp` row with the serial (of the company, when one is given).
  std::optional<TSerieLinha> SerieComprada(const QString& codigoBarra, const QString& empresa = QString());
  // Whether `serie` holds the serial (of the company, of the product, when given).
  bool EmEstoque(const QString& codigoBarra, const QString& empresa = QString(), const QString& codigo = QString());
  void EntrarEstoque(const QString& empresa, const QString& codigo, const QString& codigoBarra,
                     const QString& numero);
  // Out of `serie`: of the company and entry number when given, else in every company.
  void SairEstoque(const QString& codigo, const QString& codigoBarra, const QString& empresa = QString(),
                   const QString& numero = QString());
  // The serial rows of a line (`tabela` "seriecp" or "serievn").
  QList<TSerieLinha> SeriesDaLinha(const QString& tabela, const QString& empresa, const QString& numero,
                                   const QString& maquina, const QString& codigo);
  qint64 InserirSerie(const QString& tabela, const TSerieLinha& s);
  void ExcluirSerieLinha(const QString& tabela, qint64 recno);

  // --- sellers, supplier codes ---------------------------------------------------
  // Dismissed (a `demissao` date) or not; nullopt when the name is none.
  std::optional<bool> VendedorDemitido(const QString& nome);
  std::optional<bool> RevendaDesativada(const QString& fantasia);
  std::optional<double> ComissaoDoVendedor(const QString& nome, const QString& codigo, const QString& empresa);
  struct ProdutoFornecedor {
    QString Codigo, Descricao, Ativo, TipoProduto;
    double Saldo = 0;
  };
  std::optional<ProdutoFornecedor> ProdutoPorFornecedor(const QString& empresa, const QString& codigoFornecedor);
  std::optional<ProdutoFornecedor> ProdutoPorCodigo(const QString& empresa, const QString& codigo);
  bool SeriesCompradasVazias();
  // A line of the document with that supplier code.
  bool LinhaComFornecedor(const QString& empresa, const QString& numero, const QString& codigoFornecedor);
  // The lines of the consigned sale with that supplier code.
  struct LinhaConsignada {
    QString Codigo, Descricao, Detalhada, Unidade;
    double PrecoVenda = 0, Qtde = 0;
  };
  QList<LinhaConsignada> LinhasConsignadas(const QString& empresa, const QString& numero,
                                           const QString& codigoFornecedor);
  // The cost a purchase line leaves on its product: the average (when it
  // changes), the cost before kept (with the day, when given), the cost.
  void GravarCustoCompra(qint64 recnoProduto, double custo, std::optional<double> custoMedio,
                         std::optional<QDate> antigoEm);
  // The product's minimum price follows its cost.
  void PrecoMinimo(qint64 recnoProduto, double precoMinimo);

private:
  TConexao& m_conexao;
  Escritor m_escrever;
  TConsulta abrir(const QString& sql, const QMap<QString, QVariant>& valores);
  quint64 executar(const QString& sql, const QMap<QString, QVariant>& valores, const TCarimboFiscal& carimbo = {});
};
