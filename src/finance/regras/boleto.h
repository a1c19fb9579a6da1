// Boletos in memory: the title (`TRLBTitulo`) with its assignor, payer,
// account and bank, the owning title list, the remittance driver, the field
// fitter `FormatarCampo` and the bank classes, one per bank code, reached
// only by their name "TRLBanco" + the three-digit code.
//
// Every refusal is raised as `ErroBoleto` carrying the Portuguese message the
// user reads. Nothing here touches a window or the database.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class ErroBoleto : public std::runtime_error {
public:
  explicit ErroBoleto(const QString& texto) : std::runtime_error(texto.toStdString()) {}
  QString Texto() const { return QString::fromUtf8(what()); }
};

// A text that a digit rule reads holds something else than digits.
class ErroConversaoBoleto : public ErroBoleto {
public:
  explicit ErroConversaoBoleto(const QString& texto)
      : ErroBoleto(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto)) {}
};

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
// The printed nosso número of banks 001 and 453.
enum TLayoutNN { lnN11, lnN16, lnN17, lnC7_N10, lnC4_N7, lnC6_N5 };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };
enum TEspecieDocumento {
  edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
  edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
  edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao, edFatura,
  edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao, edNotaCreditoIndustrial,
  edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural, edNotaSeguro, edOutros,
  edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico, edWarrant
};
enum TTipoOcorrencia {
  toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
  toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto, toRemessaAlterarVencimento,
  toRemessaProtestar, toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros,
  toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias,
  toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
  toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
  toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
  toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
  toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
  toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
  toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
  toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
  toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
  toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
  toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado, toRetornoAlteracaoDadosNovaEntrada,
  toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar, toRetornoProtestado,
  toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
  toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
  toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
  toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
  toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
  toRetornoJurosDispensados, toRetornoManutencaoTituloVencido, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
  toRetornoTipoCobrancaAlterado, toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto,
  toRetornoDebitoCustasAntecipadas, toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital,
  toRetornoProtestoOuSustacaoEstornado, toRetornoDebitoTarifas, toRetornoAcertoDepositaria,
  toRetornoOutrasOcorrencias
};

// Files and peers read these kinds by their ordinals.
static_assert(tiOutro == 2 && adNao == 1 && ebBancoNaoReemite == 3 && lnC6_N5 == 5 && laOutro == 2 && tmOutro == 4);
static_assert(edDuplicataMercantil == 9 && edOutros == 25 && edRecibo == 27 && edWarrant == 30);
static_assert(toRemessaOutrasOcorrencias == 13 && toRetornoRegistroConfirmado == 14 && toRetornoTituloEmSer == 30 &&
              toRetornoDadosAlterados == 40 && toRetornoDebitoEmConta == 50 &&
              toRetornoRecebimentoInstrucaoAlterarTipoCobranca == 60 && toRetornoOutrasOcorrencias == 70);

// Money of the boletos: fixed point with four decimals.
class TMoedaBoleto {
public:
  TMoedaBoleto() = default;
  TMoedaBoleto(double valor);  // NOLINT: amounts are written as plain numbers
  double Valor() const { return double(m_decimos) / 10000.0; }
  // The amount in whole centavos, rounded once with the hub's rounding.
  std::int64_t Centavos() const;
  bool Zero() const { return m_decimos == 0; }
  bool operator==(const TMoedaBoleto&) const = default;

private:
  std::int64_t m_decimos = 0;  // ten-thousandths
};

// Fits a value into a fixed-width field: the text in capitals and trimmed,
// accented capitals folded to their letters and every sign outside the
// allowed set blanked; then cut or filled to `largura` on the right
// (`esquerda`) or on the left. A fill that is not a digit or a letter is a
// blank.
QString FormatarCampo(const QString& texto, int largura, bool esquerda, QChar preenchimento);
// N(n) and A(n) of the record layouts.
inline QString CampoN(const QString& texto, int largura) {
  return FormatarCampo(texto, largura, false, QLatin1Char('0'));
}
inline QString CampoA(const QString& texto, int largura) {
  return FormatarCampo(texto, largura, true, QLatin1Char(' '));
}

struct TrlEndereco {
  QString Rua, Numero, Complemento, Bairro, Cidade, EMail;
  QString Estado;  // at most 2 characters
  QString CEP;     // at most 8 characters
  void Assign(const TrlEndereco& origem);
};

class TRLBanco {
public:
  // Three digits; "000" (or 0, 00) clears the code.
  void SetCodigo(const QString& codigo);
  QString Codigo() const { return m_codigo; }
  // `Modulo11` of the code with base 9; empty without a code.
  QString Digito() const;
  // The name the bank's class gives; reading it also fetches the logo index.
  QString Nome();
  int ImagemBanco() const { return m_imagem; }
  void Assign(const TRLBanco& origem) { SetCodigo(origem.Codigo()); }

private:
  QString m_codigo;
  int m_imagem = 0;
};

struct TRLContaBancaria {
  TRLBanco Banco;
  QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, Convenio, Tipo, NomeCliente;
  void Assign(const TRLContaBancaria& origem);
};

struct TrlPessoa {
  TTipoInscricao TipoInscricao = tiPessoaFisica;
  QString NumeroCPFCGC, Nome, SacadorAvalista, SacadorNovo;
  TrlEndereco Endereco;
  TRLContaBancaria ContaBancaria;
  // Everything but the guarantor texts.
  void Assign(const TrlPessoa& origem);
};

struct TrlCedente : TrlPessoa {
  QString CodigoCedente, DigitoCodigoCedente;
  void Assign(const TrlCedente& origem);
};

class TRLBTitulo {
public:
  TRLBTitulo();
  ~TRLBTitulo();
  TRLBTitulo(const TRLBTitulo&) = delete;
  TRLBTitulo& operator=(const TRLBTitulo&) = delete;

  bool PrintDialog = true;
  TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
  QString OcorrenciaOriginal, DescricaoOcorrenciaOriginal, MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  TrlCedente Cedente;
  TrlPessoa Sacado;
  QString SeuNumero, NossoNumero, ValorDocumentoVarnel, NumeroDocumento, AceiteNovo, VarnelSacador,
      VarnelDiasProtesto, Cip, Carteira;
  TAceiteDocumento AceiteDocumento = adNao;
  TEspecieDocumento EspecieDocumento = edRecibo;
  // Null: not set.
  QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento,
      DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
  QString Referencia;
  TMoedaBoleto ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, PercentualMoraJuros,
      ValorMoraJuros, ValorMulta, PercentualMulta, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
  QStringList Instrucoes;
  TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
  TLayoutNN LayoutNN = lnN11;
  // The company picture file the page prints (not owned).
  QString ImagemEmpresa;
  QString Versao = QStringLiteral("1.1.1");

  void SetInstrucoes(const QStringList& linhas) { Instrucoes = linhas; }
  // Copies what a remittance copy carries: not `AceiteNovo`, `Cip`,
  // `PercentualMulta`, `LayoutNN`, `Versao` nor the pages.
  void Assign(const TRLBTitulo& origem);
  // The nosso-número digit, by the bank class of the title's bank.
  QString CalcularDigitoNossoNumero() const;
  // The bank of the title: the assignor's account's.
  const TRLBanco& Banco() const { return Cedente.ContaBancaria.Banco; }

  // The laser pages prepared for the title (the page forms, the last one's
  // index being `Paginas.size() - 1`). Both operations are defined with the
  // page (finance/telas/layout_boleto.cpp): a page for the title's current
  // data appended to the chain, and the preview of the chain.
  std::vector<std::unique_ptr<QObject>> Paginas;
  void AdicionarPagina();
  void Imprimir();
};

class TRLTituloList {
public:
  int Count() const { return int(m_itens.size()); }
  TRLBTitulo* Items(int i) const { return m_itens.at(size_t(i)).get(); }
  // A new title holding a copy of `titulo` (`Assign`), appended.
  TRLBTitulo* AdicionarCopia(const TRLBTitulo& titulo);
  void Clear() { m_itens.clear(); }

private:
  std::vector<std::unique_ptr<TRLBTitulo>> m_itens;
};

class TRLBRemessa {
public:
  QString NomeArquivo;
  int NumeroArquivo = 0;
  QDate DataArquivo;
  TLayoutArquivo LayoutArquivo = laCNAB400;
  TTipoMovimento TipoMovimento = tmRetorno;
  TRLTituloList Titulos;
  // Writes the file through the bank class of the first title: the lines
  // the bank gives, each followed by CR LF, saved when the bank says so.
  bool GerarRemessa();
};

// The barcode of a title (44 digits).
struct TRLCobCodBar {
  QString Codigo;
};

// ---------------------------------------------------------------------------
// Bank classes

// What one bank publishes. An instance holds no data; each operation reads
// only its arguments.
class TRLBancoClasse {
public:
  virtual ~TRLBancoClasse() = default;
  // Whether the class publishes an operation of this name.
  virtual bool Publica(const QString& operacao) const;
  virtual QString GetNomeBanco() const = 0;
  virtual int GetImagem() const = 0;
  virtual QString CalcularDigitoNossoNumero(const TRLBTitulo& titulo) const = 0;
  virtual QString GetCampoLivreCodigoBarra(const TRLBTitulo& titulo) const = 0;
  // The printed agency/assignor code, nosso número, portfolio and document
  // kind; the caller prepares them and the bank replaces those it formats.
  virtual void FormatarBoleto(const TRLBTitulo& titulo, QString& agenciaCodigo, QString& nossoNumero,
                              QString& carteira, QString& especie) const = 0;
  // The remittance lines; true when they are to be saved.
  virtual bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const;
  virtual bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const;
};

using FabricaClasseBanco = std::function<std::unique_ptr<TRLBancoClasse>()>;
// Registers a class under its name ("TRLBanco237").
void RegistrarClasseBanco(const QString& nome, FabricaClasseBanco fabrica);
// An instance of the named class; null when none is registered.
std::unique_ptr<TRLBancoClasse> CriarClasseBanco(const QString& nome);
// The class of a bank code publishing `operacao`: without a class the error
// `semClasse`, without the operation `semOperacao` (each with "%s" for the
// three-digit code).
std::unique_ptr<TRLBancoClasse> ClasseBanco(const QString& codigoBanco, const QString& operacao,
                                            const char* semClasse, const char* semOperacao);
// The bank class of a title's bank publishing `operacao`: without a class
// the error `semClasse`, without the operation `semOperacao` (each with
// "%s" for the three-digit code).
std::unique_ptr<TRLBancoClasse> ClasseBancoDoTitulo(const TRLBTitulo& titulo, const QString& operacao,
                                                    const char* semClasse, const char* semOperacao);

// Messages of a missing bank class or operation.
namespace MensagemBanco {
inline constexpr const char* BoletosIndisponiveis = "Os boletos para o banco %s não estão disponíveis";
}  // namespace MensagemBanco

// The ten banks' classes (defined in boleto_bancos.cpp); the registry calls
// it once before its first lookup.
void RegistrarBancosBoleto();
