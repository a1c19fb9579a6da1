// Reads and writes of the collection of overdue receivables: the archive of
// the contacts of titles no longer open, the count, total and ageing of a
// selection, the customer block, the contact log, the instalment work table
// and the renegotiation of a debt in one transaction. Conditions come from
// the collection rules (escaped there); values go bound. Throws ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "finance/regras/cobranca.h"
#include "finance/regras/titulo.h"

class TConexao;

// One contact with a customer (a row of `ocorreu`).
struct TOcorrencia {
  qint64 Recno = 0;  // 0 while it is being added
  QString Empresa, Documento, Contato, Cliente, Ocorrencia, Observacao, Operador;
  QDateTime Contatado, Retornar;
};

// What the collection reads of a customer.
struct TClienteCobranca {
  QString Fantasia, Nome, Endereco, Bairro, Cep, Cidade, Uf, FoneResidencial, FoneComercial, Fax, Cpf, Cgc,
      Inscricao, Vendedor, Historico, Logradouro, Numero;
  double Juros = 0, Multa = 0;
};

// The collection settings (table `configkelvar`).
struct TConfigCobranca {
  QString CidadeEstado, Endereco, Cep, Telefone, Email, MensagemCarta;
  double Encargos = 0;
};

struct TResumoCobranca {
  int Quantidade = 0;
  double Total = 0;
  std::array<double, 4> Faixas{};
};

// One row of the instalment register `bordero`.
struct TLinhaBordero {
  QString Empresa, Cliente, Documento, Plano, Ocorrencia;
  QDate Emissao, Vencimento, Pagamento;
  double Principal = 0, Negociado = 0, Parcela = 0, SemEncargos = 0;
};

// A renegotiation: the titles it replaces, the titles and register rows it
// writes, and the history the archive rows take.
struct TRenegociacao {
  std::vector<qint64> Antigos;
  std::vector<TTitulo> Novos;
  std::vector<TLinhaBordero> Registro;
  QString HistoricoArquivo;
  QDate Hoje;
};

class TCobrancaDados {
public:
  // `rede`: network database; `tmp`: this station's scratch database.
  TCobrancaDados(TConexao& rede, TConexao& tmp) : m_rede(rede), m_tmp(tmp) {}

  // Moves the contacts whose document is no longer an open receivable to
  // `ocorreuhst`, in one transaction of two joined statements; the number
  // of contacts moved.
  int Translacao();

  // The count, total and ageing buckets of a selection on day `hoje`, each
  // title counted once whatever the joins, in one statement.
  TResumoCobranca Resumo(const RegrasCobranca::TSelecao& s, const QDate& hoje);
  // The statement of the listing.
  static QString SqlListagem(const RegrasCobranca::TSelecao& s, const QString& ordem);

  TConfigCobranca Configuracao();
  std::optional<TClienteCobranca> Cliente(const QString& fantasia);
  // The seller's phones (`vendedor` by name, else `revenda` by trade name).
  QString TelefoneVendedor(const QString& vendedor);
  // The creditor of a composition form: legal name, address and CNPJ of the
  // company register row `descricao`; empty texts when there is none.
  QStringList Credor(const QString& empresa);
  // Whether an activity of the organizer exists for the customer.
  bool TemAtendimento(const QString& cliente);

  // The contact log of a customer, newest first.
  std::vector<TOcorrencia> Ocorrencias(const QString& cliente);
  bool OcorrenciaCadastrada(const QString& ocorrencia);
  // Adds or changes a contact (one transaction); its record number.
  qint64 GravarOcorrencia(const TOcorrencia& o);
  void ExcluirOcorrencia(qint64 recno);
  // The history of a listed title, while it is still open; false when the
  // title is no longer open.
  bool GravarHistorico(qint64 recno, const QString& historico);

  // Empties the scratch table `parcela` and writes the plan (or a letter's
  // rows) in order.
  void GravarParcelas(const std::vector<RegrasCobranca::TParcela>& parcelas);

  // Writes the new titles and register rows, archives the replaced titles in
  // `hstcobra` and deletes them, all in one transaction. A replaced title
  // that is no longer open (settled or deleted meanwhile) fails the whole
  // write.
  void Efetivar(const TRenegociacao& r);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
};
