// Reads and writes of the boleto issue screen: the work rows (scratch table
// `boleto`), the collecting account (`conta`), the payer (`cliente`, then
// `revenda`) and the bank (`banco`); the bank number given to a title and
// the batch number of a day's remittance file, each in one transaction.
// Values go bound. Throws ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TNucleoDados;

struct TLinhaBoleto {
  qint64 Recno = 0;
  QDate DataDocumento, DataVencimento;
  double ValorPrevisto = 0;
  QString Documento, ClienteConta, Cliente, NumeroDocumento, Nf;
};

struct TContaBoleto {
  QString ClienteConta, NomeBanco, Agencia, NumeroConta, Tipo, CodigoCedente, DigitoCodigoCedente, NomeCedente,
      TipoInscricao, CpfCnpj, Carteira, Convenio, NossoNumero, CarteiraProtesto, ConvenioProtesto,
      NossoNumeroProtesto, Especie, Aceite, Cip, DiasProtesto, SacadorAvalista, EmpresaAvalista, TipoConta;
  double JurosMora = 0, Multa = 0;
  int NumeroLote = 0;
};

// A payer found among the customers (`Cliente`) or the resellers.
struct TPagadorBoleto {
  bool Achado = false, Cliente = false;
  QString Nome, Numero, Extra2, Fantasia, Cpf, Cgc, Endereco, Bairro, Uf, Cep, Cidade;
};

struct TBancoBoleto {
  QString Codigo, Descricao, Instrucao, EmitirLocal;
};

class TBoletoDados {
public:
  explicit TBoletoDados(TNucleoDados& nucleo) : m_nucleo(nucleo) {}

  // Distinct accounts of the work rows (an empty account counts as one).
  int ContasDaSelecao();
  // "[" + Documento + "]" of every row whose bank number holds anything but
  // digits (ISENTO passes).
  QStringList DocumentosComLetras();
  int LinhasSemConta();
  // The work rows in `Documento` order.
  std::vector<TLinhaBoleto> Linhas();
  std::optional<TContaBoleto> Conta(const QString& clienteConta);
  TPagadorBoleto Pagador(const QString& fantasia);
  // The bank whose description is the text, ignoring case.
  std::optional<TBancoBoleto> BancoPorDescricao(const QString& descricao);
  std::vector<TBancoBoleto> Bancos();
  // Stores the instruction text and the place-of-payment flag of a bank.
  void GravarBanco(const TBancoBoleto& banco);

  // The account's next bank number (the protest counter for a protest
  // payer), in one transaction: the account row locked and advanced and the
  // receivable `Documento` given the number where it has none; then the work
  // row. A number given is never given again.
  QString DarNossoNumero(const QString& clienteConta, bool protesto, const TLinhaBoleto& linha);

  // The account's next batch number: `escrever` writes the file with it,
  // and the number is committed only once it returned.
  int GravarLote(const QString& clienteConta, const std::function<void(int numeroLote)>& escrever);

private:
  TNucleoDados& m_nucleo;
};
