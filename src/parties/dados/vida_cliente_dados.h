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
#include <memory>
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

// The rows of a customer search as the server sent them. A value is read
// from its row only when asked: a search lists many customers and shows a
// few columns of each, and only the customer taken is read whole.
class TListaClientes {
public:
  TListaClientes() = default;
  explicit TListaClientes(TConsulta&& consulta);

  size_t size() const { return m_linhas; }
  bool empty() const { return m_linhas == 0; }
  // A column of the screen's customer query (any case); empty when null.
  QString Valor(size_t linha, const QString& coluna) const;
  // The whole row as the register's customer.
  RegrasCliente::TCliente Cliente(size_t linha) const;

  class Linha {
  public:
    QString Valor(const QString& coluna) const { return m_lista->Valor(m_linha, coluna); }
    RegrasCliente::TCliente Cliente() const { return m_lista->Cliente(m_linha); }

  private:
    friend class TListaClientes;
    Linha(const TListaClientes* lista, size_t linha) : m_lista(lista), m_linha(linha) {}
    const TListaClientes* m_lista;
    size_t m_linha;
  };
  Linha operator[](size_t linha) const { return Linha(this, linha); }
  Linha front() const { return Linha(this, 0); }

private:
  int indice(const QString& coluna) const;
  std::shared_ptr<TConsulta> m_consulta;
  size_t m_linhas = 0;
  bool m_ordemPadrao = false;  // the columns in the order of `ColunasCliente`
};

class TVidaClienteDados {
public:
  explicit TVidaClienteDados(TConexao& conexao) : m_conexao(conexao) {}

  // The 37 customer columns the screen selects, comma separated.
  static const QString& ColunasCliente();
  // `tabela` is "cliente" or "clipot"; `coluna` a constant of the caller.
  // Rows whose column starts with `prefixo`, in `ordem` (a column or empty),
  // at most `limite` rows (0: all).
  TListaClientes Pesquisar(const QString& tabela, const QString& coluna, const QString& prefixo, const QString& ordem,
                           int limite);
  // The first row whose column equals the value (an empty list when none).
  TListaClientes Igual(const QString& tabela, const QString& coluna, const QString& valor);
  TListaClientes Primeiros(const QString& tabela, int limite);
  // Customers with a title to receive whose document starts with `prefixo`.
  TListaClientes PorDocumentoFinanceiro(const QString& prefixo);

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
  TListaClientes clientes(TConsulta& q);
  std::vector<TLinhaPagina> linhas(TConsulta& q);
};
