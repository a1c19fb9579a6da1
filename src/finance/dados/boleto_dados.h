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

// Where the pre-printed boleto prints its seven fields (pixels, 96 per inch,
// from the top left of the band): top and left of each.
struct TPosicoesBoleto {
  static constexpr int kCampos = 7;
  // Column stems in `banco` ("LocalPagamento" + "top"/"left").
  static const char* const Campos[kCampos];
  int Top[kCampos] = {}, Left[kCampos] = {};
  QString EmitirLocal = QStringLiteral("F");
  // The layout a bank gets when it was never laid out.
  static TPosicoesBoleto Padrao();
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

  // The pre-printed positions of a bank (never laid out: all zero).
  TPosicoesBoleto Posicoes(const QString& codigo);
  // Stores the positions and the place-of-payment flag, stamped now.
  void GravarPosicoes(const QString& codigo, const TPosicoesBoleto& posicoes);
  // "Valor único": the sum of all rows written into the first, the others
  // deleted. False with fewer than two rows.
  bool UnirValores();
  // The rows as the pre-printed boleto prints them: due date, document date
  // (dd/mm/yyyy), document, value (#,##0.00), instructions, payer block.
  std::vector<QStringList> LinhasPreImpressas();
  // The designer's sample: the work table emptied and one sample row due
  // `hoje`.
  void PrepararExemplo(const QDate& hoje);
  // The instruction text of every work row (bound, so any text prints).
  void GravarInstrucoes(const QString& texto);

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
