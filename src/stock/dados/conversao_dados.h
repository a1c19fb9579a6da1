// Converting a movement document into another kind: the new header and its
// lines, the stock they move, the source's titles carried to the new number,
// the budget's remainder, the costs a purchase leaves, the supplier order a
// new service order needs and the source's disposal; a consigned sale
// becomes a sale or an order in place or as a copy. Everything runs inside
// the business write of the routines given: a refusal returns without
// confirming (the caller rolls all of it back), a failure throws ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "stock/dados/movimento_dados.h"

class TRotinasMovimento;

// Who converts, with which options, and the routines of other parts the
// conversion calls.
struct TContextoConversao {
  QString Usuario, Maquina;
  QDate Hoje;
  QString DataHora;  // the date and time written into observations
  bool EstoqueNegativo = false, NumeracaoSimilar = false, PedidoFornecedorAutomatico = false, CustoMudaValor = false,
       CustoMedioPonderado = false, CompraAlteraFornecedor = false, MultiEmpresa = false;
  // The next number of a counter kind for a company and document table.
  std::function<QString(const QString& empresa, const QString& prefixo, const QString& tabela)> ProximoNumero;
  // The retained ST the company counts in a document's total (0 when the
  // company does not count it); throws ErroBanco when the calculation is refused.
  std::function<double(const QString& tabelaItens, const TCabecalhoMovimento&)> IcmsRetido;
  // Landed unit cost of a purchase line (0: none).
  std::function<double(const TCabecalhoMovimento&, const TItemCompra&, const TProdutoCusto&, double,
                       std::optional<double> relacao)>
      CustoItem;
  std::function<void(const QString& empresa, const QString& codigo, const QString& custo)> CustoKit;
};

struct TPedidoConversao {
  qint64 Recno = 0;
  QString Tabela;   // the source header table
  QString Legenda;  // the source kind's caption
  QString Caminho;
  bool ManterOrcamento = false;
  bool ManterPrePedidoVisivel = false, ManterPrePedido = false;
  bool ManterPedidoFornecedorVisivel = false, ManterPedidoFornecedor = false;
};

// A message for the user; `ComUsuario`: it follows the user's name.
struct TMensagemConversao {
  QString Texto, Titulo = QStringLiteral("Atenção"), Tipo = QStringLiteral("ERRO");
  bool ComUsuario = true;
};

struct TResultadoConversao {
  bool Concluida = false;
  std::optional<TMensagemConversao> Recusa;  // nothing may be kept
  QString NumeroOrigem, NovoNumero, NumeroPedidoFornecedor;
  QString Sucesso;            // the success message, empty for none
  QStringList SemSaldo;       // lines left out for want of stock (their descriptions)
  bool PrePedidoForcado = false;  // "keep" was switched off: the pré-pedido has an invoice
};

class TConversaoDados {
public:
  TConversaoDados(TRotinasMovimento& rotinas, TContextoConversao contexto);

  TResultadoConversao Converter(const TPedidoConversao& pedido);
  // The total of a document's lines with its taxes, surcharge, discount and freight.
  double CalcularTotalConversao(const QString& tabelaItens, const QString& empresa, const QString& numero,
                                const QString& cliente, double acrescimo, double desconto, double frete);

private:
  TRotinasMovimento& m_rot;
  TContextoConversao m_ctx;
  TResultadoConversao converterConsignacao(const TPedidoConversao& pedido, const QString& tipo,
                                           const QString& prefixo);
  void atualizarCustoCompra(const TConsulta& cabecalho, const QString& tabela, qint64 recnoOrigem,
                            const TConsulta& linha, double qtde);
  void carregarTitulos(const QString& origem, const QString& empresa, const QString& novo, const QString& nfOrigem);
};
