// Reads of the customer account screen: the customer searches, the open
// titles and their sums, the overdue checks of the selection, the paid
// history, contacts, credits, loyalty bonus, payment forms and accounts.
// Values always go bound; table and column names come only from the
// constants of the callers (`cliente` or `clipot`, the search columns).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "parties/regras/cliente_regras.h"
#include "parties/regras/vida_cliente_regras.h"
#include "platform/banco.h"

// One ledger title as the account screen holds it.
struct TTituloVida {
  qint64 Recno = 0;
  QString Empresa, Anexado, Cliente, Conta, Nf, Historico, Documento, Forma, Tipo, Referencia, Operador;
  QString CustoPrincipal, CustoSecundario, TipoLancamento;
  QDate Emissao, Vencimento, Pagamento;
  double Valor = 0, ValorReal = 0, ValorOriginal = 0;
};

// A payment form (`formapag`, by `descricao`).
struct TFormaPagVida {
  QString Descricao, Conta;
  int Dias = 0;
  double Administracao = 0;
  int QtdeDiv = 0;
  QList<int> Parcelas;  // p1 .. p6
};

// One row of a listed page (paid history, contacts, credits, loyalty): the
// values of the statement's columns, in order.
using TLinhaPagina = QStringList;

class TVidaClienteDados {
public:
  explicit TVidaClienteDados(TConexao& conexao) : m_conexao(conexao) {}

  // The 37 customer columns the screen selects, comma separated.
  static const QString& ColunasCliente();
  // `tabela` is "cliente" or "clipot"; `coluna` a constant of the caller.
  // Rows whose column starts with `prefixo`, in `ordem` (a column or empty),
  // at most `limite` rows (0: all).
  std::vector<RegrasCliente::TCliente> Pesquisar(const QString& tabela, const QString& coluna, const QString& prefixo,
                                                 const QString& ordem, int limite);
  // The first row whose column equals the value.
  std::optional<RegrasCliente::TCliente> Igual(const QString& tabela, const QString& coluna, const QString& valor);
  std::vector<RegrasCliente::TCliente> Primeiros(const QString& tabela, int limite);
  // Customers with a title to receive whose document starts with `prefixo`.
  std::vector<RegrasCliente::TCliente> PorDocumentoFinanceiro(const QString& prefixo);

  // The customer's titles of kind 2 or 8 (document filter: prefix, may be
  // empty), by due date.
  std::vector<TTituloVida> TitulosAbertos(const QString& fantasia, const QString& documento);
  // The same titles' due dates and values (the balance mode).
  QList<RegrasVida::TTituloAberto> Saldo(const QString& fantasia, const QString& documento);
  std::optional<TTituloVida> Titulo(qint64 recno);

  bool TemFundosPerdidos(const QString& fantasia);
  bool TemVencidosAntes(const QString& fantasia, const QDate& data);

  // Received titles (kind 4): with `ordem` empty the 50 newest payments
  // with a value received; with a column, every received title by it.
  std::vector<TTituloVida> Pagos(const QString& fantasia, const QString& ordem);
  // contato, cargo, aniversario, telefone, bairro.
  std::vector<TLinhaPagina> Contatos(const QString& fantasia);
  // data, motivo, valor.
  std::vector<TLinhaPagina> Creditos(const QString& fantasia);
  // empresa, numero, dataprocessado, valorbonus, dataconverssao,
  // valorutilizado, numeroutilizado; open bonus or used bonus.
  std::vector<TLinhaPagina> Fidelidade(const QString& fantasia, bool disponivel);
  double BonusUtilizado(const QString& fantasia);

  std::optional<TFormaPagVida> FormaPagamento(const QString& descricao);
  QStringList DescricoesFormas();
  bool ContaExiste(const QString& conta);

  static TTituloVida DaLinha(const TConsulta& c);

private:
  TConexao& m_conexao;
  std::vector<RegrasCliente::TCliente> clientes(TConsulta& q);
  std::vector<TLinhaPagina> linhas(TConsulta& q);
};
