// The tax authority's web services: one object per service, each building
// its request, posting it in a SOAP envelope over HTTPS with the company's
// certificate, cutting its result out of the answer, reading it, keeping
// request and answer as texts (and as files when saving), reporting its
// progress through the component's status, and turning failures into
// EVnlNFeException with fixed texts. TWebServices holds one object of each
// and is what the component's services interface runs.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "nfe/regras/nfe_retornos.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_enderecos.h"

// Shows a service's summary when Visualizar is set (the program's windows
// set a modal box; without one nothing is shown).
void DefinirVisualizadorNFe(std::function<void(const QString&)> visualizador);

// The constants of one exchange.
struct TServicoWS {
  QString Nome;       // last part of the service namespace
  QString Versao;     // versaoDados
  QString Acao;       // added to the namespace for the SOAPAction
  QString Resultado;  // the result element
  bool Soap11 = false;
  TServicoNFe Endereco = svStatusServico;
  TStatusNFe Status = TStatusNFe::snOcioso;
};

class TWebServicesBase {
public:
  explicit TWebServicesBase(TVnlNFe& vnlNFe);
  virtual ~TWebServicesBase() = default;
  TWebServicesBase(const TWebServicesBase&) = delete;
  TWebServicesBase& operator=(const TWebServicesBase&) = delete;

  // The base prepares the request (message and address) and is false.
  virtual bool Executar();

  QString DadosMsg;
  QString RespostaWS;
  QString Resultado;
  QString Mensagem;
  QString URL;
  TConfiguracoes& Configuracoes;
  TVnlNFe& VnlNFe;
  QString ArquivoEnvio;
  QString ArquivoRetorno;

  // The whole envelope around DadosMsg, as posted (before the line ends).
  QString Envelope() const;
  // Drops the XML declarations.
  static QString SemDeclaracao(QString xml);

protected:
  virtual const TServicoWS& Servico() const;
  virtual void CarregarMsgEntrada() {}
  // The state code of the header and of the address.
  virtual int CodigoUF() const;
  void CarregarURL();

  // Status, request file, post, decoding and the cut of Resultado; the
  // status goes back to idle whatever happens.
  void Postar(const QString& arquivoEnvio, const QString& pastaCopia = {});
  // Writes an answer file (when saving) and its copy (when filing).
  void GravarRetorno(const QString& arquivo, const QString& texto, const QString& pastaCopia = {});
  void GravarEnvio(const QString& arquivo, const QString& texto, const QString& pastaCopia = {});
  // Shows (Visualizar) and logs the summary.
  void Resumir(const QString& resumo);
  [[noreturn]] void Falhar(const QString& mensagem);
  // Signs the text with the company's certificate.
  QString Assinar(const QString& xml);
  // Checks against the schema; else logs and raises `texto` + the reason.
  void Validar(const QString& xml, const QString& texto);
  // Lines of "Nome : valor" ended by CR LF.
  static QString Linha(const QString& rotulo, const QString& valor);
  static QString Data(const QDateTime& d);
  QString Ambiente(TpcnTipoAmbiente a) const;
  // The summary's first lines: environment, application, status code,
  // reason and state.
  QString ResumoRetorno(const TRetornoNFe& r) const;
  static QString Carimbo();
};

// --- batch authorisation ------------------------------------------------------

class TNFeRecepcao : public TWebServicesBase {
public:
  TNFeRecepcao(TVnlNFe& vnlNFe, TNotasFiscais& notas);
  bool Executar() override;
  QString GetLote() const { return Lote.trimmed(); }

  QString Lote;
  QString nRec;
  TNotasFiscais& NotasFiscais;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  int cUF = 0;
  QString xMotivo;
  QDateTime dhRecbto;
  int tMed = 0;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

class TNFeRetRecepcao : public TWebServicesBase {
public:
  TNFeRetRecepcao(TVnlNFe& vnlNFe, TNotasFiscais& notas);
  bool Executar() override;

  QString nRec;
  QString nProt;
  QString chNFe;
  TNotasFiscais& NotasFiscais;
  std::unique_ptr<TRetConsReciNFe> RetConsReciNFe;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  int cUF = 0;
  QString xMotivo;
  int cMsg = 0;
  QString xMsg;
  // The waits of the polling (milliseconds); tests replace it.
  std::function<void(unsigned)> Esperar;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;

private:
  bool Consultar();
  bool GravarProtocolos();
};

class TNFeRecibo : public TWebServicesBase {
public:
  explicit TNFeRecibo(TVnlNFe& vnlNFe);
  bool Executar() override;

  QString nRec;
  std::unique_ptr<TRetConsReciNFe> RetConsReciNFe;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QString xMsg;
  int cMsg = 0;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// --- single requests ------------------------------------------------------------

class TNFeStatusServico : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;

  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  int tMed = 0;
  QDateTime dhRetorno;
  QString xObs;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

class TNFeInutilizacao : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;
  // Keeps the justification as typed (the request escapes it once): a
  // blank one, or one of fewer than 15 typed characters, is logged and
  // raised.
  void SetJustificativa(const QString& texto);
  const QString& xJust() const { return m_xJust; }

  int modelo = 0;
  int serie = 0;
  QString CNPJ;
  int ano = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  QString ID;
  QString nProt;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  QString XMLProcInutNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;

private:
  QString m_xJust;
};

class TNFeConsultaCadastro : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;

  QString UF;
  QString IE;
  QString CNPJ;
  QString CPF;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhCons;
  std::unique_ptr<TRetConsCad> RetConsCad;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
  // The queried state's code, not the settings'.
  int CodigoUF() const override;
};

class TNFeConsulta : public TWebServicesBase {
public:
  explicit TNFeConsulta(TVnlNFe& vnlNFe);
  bool Executar() override;

  QString chNFe;
  QString nProt;
  QDateTime dhRecbto;
  QString xMotivo;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  int cUF = 0;
  TProcNFe protNFe;
  TRetCancNFe retCancNFe;
  // The note's events as the answer carried them, each with its answer;
  // made anew by every query.
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;

private:
  // The note file rewritten as nfeProc from itself and the answer file.
  void GravarProcNFe(const QString& arquivoNota, const QString& destino);
};

class TNFeCancelamento : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;

  QString chNFe;
  // The authorisation protocol in; the cancellation's out.
  QString nProt;
  QString xJust;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  QString XMLProcCancNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// --- national services ------------------------------------------------------------

// The declaration of the notes issued in DPEC contingency (SOAP 1.1).
class TNFeEnvDPEC : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;

  QString Id;
  QString verAplic;
  int cStat = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString xMotivo;
  QDateTime dhRegDPEC;
  QString nRegDPEC;
  QString chNFe;
  QString XMLProcDPEC;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

class TNFeConsultaDPEC : public TWebServicesBase {
public:
  using TWebServicesBase::TWebServicesBase;
  bool Executar() override;

  // One of the two, in; both replaced by the answer's.
  QString nRegDPEC;
  QString chNFe;
  QString verAplic;
  int cStat = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString xMotivo;
  QDateTime dhRegDPEC;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// A batch of correction letters in the older request form.
class TNFeCartaCorrecao : public TWebServicesBase {
public:
  TNFeCartaCorrecao(TVnlNFe& vnlNFe, vnlCCeNFe::TCCeNFe& cce);
  bool Executar() override;

  int idLote = 0;
  vnlCCeNFe::TCCeNFe& CCeNFe;
  int cStat = 0;
  QString xMotivo;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  // The last answer, with the processed events in its entries' XML.
  std::unique_ptr<vnlRetCCeNFe::TRetCCeNFe> RetCCeNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// A batch of events of any type: correction letters and cancellations go
// to the state, the recipient's manifestations to the national service.
class TNFeEnvEvento : public TWebServicesBase {
public:
  TNFeEnvEvento(TVnlNFe& vnlNFe, vnlEnvEventoNFe::TEventoNFe& evento);
  bool Executar() override;

  int idLote = 0;
  vnlEnvEventoNFe::TEventoNFe& EventoNFe;
  int cStat = 0;
  QString xMotivo;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  std::unique_ptr<vnlRetEnvEventoNFe::TRetEventoNFe> RetEventoNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// The notes issued to the company as recipient, from the national service.
class TNFeConsNFeDest : public TWebServicesBase {
public:
  explicit TNFeConsNFeDest(TVnlNFe& vnlNFe);
  bool Executar() override;

  QString CNPJ;
  TpcnIndicadorEmissor indEmi = TpcnIndicadorEmissor::ieTodos;
  TpcnIndicadorNFe indNFe = TpcnIndicadorNFe::inTodas;
  QString ultNSU;
  std::unique_ptr<TRetConsNFeDest> RetConsNFeDest;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// Authorised notes by key from the national service; each one made
// available is written into the save folder as "<key>-nfe.xml".
class TNFeDownloadNFe : public TWebServicesBase {
public:
  TNFeDownloadNFe(TVnlNFe& vnlNFe, vnlDownloadNFe::TDownloadNFe& download);
  bool Executar() override;

  vnlDownloadNFe::TDownloadNFe& DownloadNFe;
  std::unique_ptr<TRetDownloadNFe> RetDownloadNFe;

protected:
  const TServicoWS& Servico() const override;
  void CarregarMsgEntrada() override;
};

// The services container the component holds.
class TWebServices : public TWebServicesBase, public TServicosNFe {
public:
  explicit TWebServices(TVnlNFe& vnlNFe);

  TNFeStatusServico StatusServico;
  TNFeRecepcao Recepcao;
  TNFeRetRecepcao RetRecepcao;
  TNFeRecibo Recibo;
  // Named apart from the interface's Consulta, which runs it.
  TNFeConsulta ConsultaNota;
  TNFeCancelamento Cancelamento;
  TNFeInutilizacao Inutilizacao;
  TNFeConsultaCadastro ConsultaCadastro;
  TNFeEnvDPEC EnvDPEC;
  TNFeConsultaDPEC ConsultaDPEC;
  TNFeCartaCorrecao CartaCorrecao;
  // Named apart from the interface's EnvEvento, which runs it.
  TNFeEnvEvento EnvioEvento;
  TNFeConsNFeDest ConsNFeDest;
  TNFeDownloadNFe DownloadNFe;

  // Sends the component's notes as one batch and polls its result; always
  // true: the outcome is in the notes and in the hand-over values.
  bool Envia(const QString& lote) override;
  // Queries one note by its key (TNFeConsulta).
  bool Consulta(const QString& chNFe) override;
  // Sends the component's event batch (TNFeEnvEvento) under that number;
  // false with the service's message.
  bool EnvEvento(int idLote, QString& mensagem) override;
  // Voids the numbers from `nNFIni` to `nNFFin`; raises when the CNPJ is
  // not valid or the authority does not accept it.
  void Inutiliza(const QString& CNPJ, const QString& justificativa, int ano, int modelo, int serie, int nNFIni,
                 int nNFFin);
};
