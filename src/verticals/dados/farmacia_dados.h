// Reads and writes of the pharmacy programme: the company's and the
// seller's programme settings, the sale being keyed on the terminal (local
// `itbalcao` and `cfbalcao`), and the request rows of `farmaciapopular`
// (network). Each phase writes its rows in one write; a write that depends
// on a row's state says so in its statement. Throws ErroBanco.
#pragma once

#include <QList>
#include <QString>

#include "verticals/regras/farmacia_regras.h"

class TConexao;

struct TEmpresaFarmacia {
  QString Usuario, Senha, Ambiente, Cnpj, Pagamento;
  // Where the programme's service is (installation settings).
  QString Host, EspacoNomes, ArquivoCA;
};

struct TItemVendaFarmacia {
  QString CodigoFornecedor, Descricao, Unidade;
  double Total = 0;
};

// The request's rows found by its code, terminal and company.
struct TChaveSolicitacao {
  QString Empresa, Maquina, Codigo;
};

class TFarmaciaDados {
public:
  // `formas`: the payment forms' database.
  TFarmaciaDados(TConexao& rede, TConexao& local, TConexao& formas) : m_rede(rede), m_local(local), m_formas(formas) {}

  TEmpresaFarmacia LerEmpresa(const QString& empresa);
  // The seller's CPF (digits) and programme password.
  void LerVendedor(const QString& apelido, QString& cpf, QString& senha);
  // The sale being keyed: its items not deleted, its seller and customer.
  QList<TItemVendaFarmacia> ItensVenda();
  void CabecalhoVenda(QString& vendedor, QString& cliente);
  QString CpfCliente(const QString& fantasia);
  // The code of the payment method on the terminal.
  QString CodigoFormaPagamento(const QString& descricao);

  // The terminal's requests not yet attached to a sale, "Aberto" or
  // "Pré-Autorizado", in request code order.
  QList<TLinhaFarmacia> Pendentes(const QString& empresa, const QString& maquina);
  QList<TLinhaFarmacia> DaSolicitacao(const TChaveSolicitacao& chave);
  // The rows of a sale on the terminal in a state.
  QList<TLinhaFarmacia> DaVenda(const QString& empresa, const QString& maquina, const QString& numero,
                                const QString& status);
  // The company's requests, one row per sale, highest codes first (`limite`
  // 0: all), narrowed by the filter's boxes that are filled.
  struct TFiltro {
    QString Autorizacao, Cpf, Barra;
    QDate Data;
  };
  QList<TLinhaFarmacia> Lista(const QString& empresa, const TFiltro& filtro, int limite);

  // "ABRIR": a new request of the sale's items, its code the next one of the
  // company and terminal, read in the same write; returns the code.
  QString AbrirSolicitacao(const QString& empresa, const QString& maquina, const QDate& data, const QString& vendedor,
                           const QString& cpf, const QString& ambiente, const QList<TItemVendaFarmacia>& itens);
  // The last request code of the company and terminal ("" when none).
  QString UltimoCodigo(const QString& empresa, const QString& maquina);
  // What the user typed on a row: only while its request is "Aberto".
  bool GravarDigitacao(const TLinhaFarmacia& linha);
  // The returned quantity of a row not cancelled.
  bool GravarDevolvida(qint64 recno, double quantidade);
  // Phase 1: every row of the request still without authorisation becomes
  // "Pré-Autorizado" with the authorisation digits and "BALCÃO".
  int GravarPreAutorizacao(const TChaveSolicitacao& chave, const QString& historico, const QString& autorizacao);
  // Phase 2: history, confirmation date, coupon, "Aguardando Fechamento",
  // and each medicine's authorised quantity and values by barcode.
  struct TValoresMedicamento {
    QString Barra;
    double Autorizada = 0, Paciente = 0, Sus = 0;
  };
  int GravarConfirmacao(const TChaveSolicitacao& chave, const QString& cpf, const QString& historico, const QDate& data,
                        const QString& cupom, const QList<TValoresMedicamento>& valores);
  // Phase 3: history, the linked receipt, "Venda Fechada".
  int GravarRecebimento(const TChaveSolicitacao& chave, const QString& historico, const QString& vinculado);
  // The refund: history, refund number, "Cancelado".
  int GravarEstorno(const TChaveSolicitacao& chave, const QString& historico, const QString& estorno);
  // The terminal's "Aberto" rows given up.
  void ExcluirAbertos(const QString& empresa, const QString& maquina);
  // The payment of the sale on the terminal: the programme's method as the
  // second form with its part, the rest as cash.
  void DividirPagamento(const QString& forma, const TDivisaoFarmacia& divisao);

private:
  QList<TLinhaFarmacia> ler(const QString& sql, const QList<QPair<QString, QVariant>>& valores);
  // A phase's update of the request's rows: history appended, one column
  // (a name from code) and the state set, under a further condition.
  int gravarFase(const TChaveSolicitacao& chave, const QString& historico, const char* coluna, const QString& valor,
                 const QString& status, const QString& condicao, const QString& estadoCondicao);
  TConexao& m_rede;
  TConexao& m_local;
  TConexao& m_formas;
};
