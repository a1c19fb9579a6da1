// The cash reports of a period, as plain rules over the rows read: the
// closing ("Fechamento de Caixa": totals by payment text and by seller, the
// sales and paid service orders with their items, the drawer summary), the
// sales statement ("Demonstrativo de Vendas": seven sections of fixed-width
// text lines) and the receipts detail ("Recebimento Detalhado no Caixa":
// the cash rows grouped by the payment form their money belongs to). Each
// builds the work rows its printout reads; nothing here reads or writes a
// table.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace RelatorioCaixa {

// --- texts of the fixed-width lines ----------------------------------------
// N(v, p): "." thousands, "," decimals, `decimais` decimals, at most p
// significant digits (the exponent form beyond them).
QString N(double valor, int precisao, int decimais);
// R(t, w): blanks before t up to w characters; L(t, w): blanks after. Never cut.
QString R(const QString& texto, int largura);
QString L(const QString& texto, int largura);
// Z(n): six digits with leading zeros.
QString Z(int n);
// A section title: "-- " + text + " " and dashes up to 79 characters.
QString TituloSecao(const QString& texto);

// The register filter of a document: empty accepts all; otherwise the two
// characters at positions 13 and 14 of the number (after the "/" of
// "VN-00000001/24") or the machine must equal it.
bool DoCaixa(const QString& numero, const QString& maquina, const QString& caixa);
// The key under which two grouping texts are the same line (the database's
// comparison: case and trailing blanks do not count).
QString ChaveGrupo(const QString& texto);

// --- rows read -------------------------------------------------------------
struct TCaixaLida {
  QString Empresa, Documento, NumeroDocumento, Operador, NumeroCaixa, FormaPagamento, Vendedor, Cliente;
  double Valor = 0, Desconto = 0;
  QDate DataEmissao;
};

struct TItemLido {
  QString Numero, Maquina, Tipo, Empresa, Codigo, Descricao, CodigoFornecedor;
  double Qtde = 0, PrecoVenda = 0, VlDesconto = 0, VlAcrescimo = 0, Total = 0, LucroPresumido = 0;
  // The product's type and manufacturer (empty when the product is gone).
  QString TipoProduto, Fornecedor;
};

// A sale (`venda`) or a service order (`os`) of the period with its items.
struct TDocumentoLido {
  QString Numero, Maquina, Tipo, Cliente, CupomFiscal, Vendedor, Empresa, Placa, Observacao;
  QDate Data;
  double DescontoTotal = 0, Total = 0;
  std::vector<TItemLido> Itens;
};

struct TTituloLido {
  QString Empresa, Documento, Anexado, Maquina, Tipo, FormaPagamento, Cliente;
  QDate DataDocumento, DataVencimento;
  double ValorPrevisto = 0;
};

// One work row (`fimdia`).
struct TLinhaFimDia {
  QString Tipo, Forma;
  double Valor = 0;
  QString Numero, Cliente, Vendedor, CupomFiscal, Codigo, Descricao, CodigoFornecedor, Fornecedor, Totalizador;
  QDate Data;
  double DescontoTotal = 0, Total = 0, PrecoVenda = 0, Qtde = 0, VlDesconto = 0, VlAcrescimo = 0,
         TotalProdutos = 0;
};

// Row progress of a pass: (row reached, rows of the pass).
using TAvanco = std::function<void(int linha, int total)>;

// --- the closing -------------------------------------------------------------
struct TFiltroFechamento {
  QString Empresa, Usuario, Caixa;
  // The active module ("Expedição" lists dispatch documents).
  QString Modulo;
  bool MostrarVendas = false, MostrarProdutos = false;
};

struct TResumoFechamento {
  double EmCaixa = 0, Servicos = 0, Vendedor = 0, ItensVendidos = 0, ItensTrocados = 0, Vendas = 0, Descontos = 0,
         Saidas = 0, Entradas = 0;
};

// The rows are built in the order the printout reads them within a code.
class TFechamentoCaixa {
public:
  explicit TFechamentoCaixa(TFiltroFechamento filtro);
  // Both passes over the cash rows: "C" by payment text (the last one
  // touched re-coded "D") and "E" by seller (the last one re-coded "F").
  void Caixa(const std::vector<TCaixaLida>& linhas, const TAvanco& avanco = {});
  // A sale of types "1", "7" or "E" with its items (read when the sales are listed).
  void Venda(const TDocumentoLido& venda);
  // A paid service order with its items (read when the items are listed).
  void OrdemServico(const TDocumentoLido& os);

  const std::vector<TLinhaFimDia>& Linhas() const { return m_linhas; }
  const TResumoFechamento& Resumo() const { return m_resumo; }

private:
  TLinhaFimDia& total(const QString& tipo, const QString& forma, double valor, std::vector<int>& indice);
  bool passaUsuarioCaixa(const TCaixaLida& c) const;
  TLinhaFimDia& linhaItem(const TDocumentoLido& d, const TItemLido& item, bool comTotal);
  TFiltroFechamento m_filtro;
  TResumoFechamento m_resumo;
  std::vector<TLinhaFimDia> m_linhas;
  int m_ultima = -1;
};

// --- the sales statement -------------------------------------------------------
struct TFiltroDemonstrativo {
  QString Empresa, Caixa;
  QString Moeda = QStringLiteral("R$");
  int Decimais = 2;
};
// The lines of the seven sections, in the order they are written (3, 2, 7,
// 6, 5, 4, 1); printed ordered by section and grouping text. The cash rows
// are those of the user's filter; the sales (by date) and titles are the
// period's. `etapa` tells the stage (1, 2, 3, 4, 6).
std::vector<TLinhaFimDia> DemonstrativoVenda(const std::vector<TCaixaLida>& caixa,
                                             const std::vector<TDocumentoLido>& vendas,
                                             const std::vector<TTituloLido>& titulos, const TFiltroDemonstrativo& f,
                                             const std::function<void(int etapa)>& etapa = {});

// --- the receipts detail -------------------------------------------------------
struct TGrupoRecebimento {
  QString Descricao;
  double ValorEntrada = 0;
};
struct TLinhaRecebimento {
  QString Descricao;
  QDate Data;
  QString Nome, Grupo;
  double ValorSaida = 0, Desconto = 0;
};
struct TRecebimentos {
  std::vector<TGrupoRecebimento> Grupos;
  std::vector<TLinhaRecebimento> Linhas;
};
// Receipts under their payment text, entries and withdrawals under the
// payment form in their `Vendedor`; other movements ("( # )") are left out.
TRecebimentos RecebimentoDetalhado(const std::vector<TCaixaLida>& caixa, const TAvanco& avanco = {});
// The subtitle: "(data>=…)(data<=…)(Empresa=…)(Caixa=…)(Usuário=…)", each
// piece only when given.
QString FiltroRecebimento(const QString& empresa, const QString& usuario, const QString& caixa,
                          const QString& inicio, const QString& fim);

}  // namespace RelatorioCaixa
