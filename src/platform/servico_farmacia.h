// The pharmacy programme's web service (`ServicoSolicitacaoWS`): its message
// classes, each with its properties in the service's order, and the client
// of its five operations over SOAP 1.1 (remote-procedure style, SOAP
// encoding, UTF-8) on HTTPS. Every operation takes the message as `in0` and
// the pharmacy's credentials as `in1`.
//
// A call that gets no answer (no connection, a refused certificate, a time-out)
// raises ErroTransporteSoap (platform/transporte_soap.h); a SOAP fault or an
// answer that is not the operation's raises ErroServicoFarmacia. Refusals of
// the programme come back in the answers' codes and messages.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

class ErroServicoFarmacia : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Each class lists its properties to a visitor in the wire's order:
// `v("name", member)` for text (QString), number (double), whole number
// (int), date-time (QDateTime, null: nil) and the arrays (QList of a class).
struct MedicamentoDTO {
  static constexpr const char* Classe = "MedicamentoDTO";
  QString coCodigoBarra, dsUnidApresentacao, inAutorizacaoEstorno, inAutorizacaoMedicamento;
  double qtAutorizada = 0, qtDevolvida = 0, qtEstornada = 0, qtPrescrita = 0, qtSolicitada = 0;
  QString statusTransacao;
  double vlPrecoSubsidiadoMS = 0, vlPrecoSubsidiadoPaciente = 0, vlPrecoSubsidiadoPacientePosEstorno = 0,
         vlPrecoVenda = 0, vlrSubsidiadoMSPosEstorno = 0, vlrTotalVendaPosEstorno = 0;
  template <class V>
  void Visitar(V& v) {
    v("coCodigoBarra", coCodigoBarra);
    v("dsUnidApresentacao", dsUnidApresentacao);
    v("inAutorizacaoEstorno", inAutorizacaoEstorno);
    v("inAutorizacaoMedicamento", inAutorizacaoMedicamento);
    v("qtAutorizada", qtAutorizada);
    v("qtDevolvida", qtDevolvida);
    v("qtEstornada", qtEstornada);
    v("qtPrescrita", qtPrescrita);
    v("qtSolicitada", qtSolicitada);
    v("statusTransacao", statusTransacao);
    v("vlPrecoSubsidiadoMS", vlPrecoSubsidiadoMS);
    v("vlPrecoSubsidiadoPaciente", vlPrecoSubsidiadoPaciente);
    v("vlPrecoSubsidiadoPacientePosEstorno", vlPrecoSubsidiadoPacientePosEstorno);
    v("vlPrecoVenda", vlPrecoVenda);
    v("vlrSubsidiadoMSPosEstorno", vlrSubsidiadoMSPosEstorno);
    v("vlrTotalVendaPosEstorno", vlrTotalVendaPosEstorno);
  }
};
using ArrayOfMedicamentoDTO = QList<MedicamentoDTO>;

struct SolicitacaoDTO {
  static constexpr const char* Classe = "SolicitacaoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString coSolicitacaoFarmacia, dnaEstacao;
  QDateTime dtEmissaoReceita;
  QString nuCnpj, nuCpf, nuCrm, sgUfCrm;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("coSolicitacaoFarmacia", coSolicitacaoFarmacia);
    v("dnaEstacao", dnaEstacao);
    v("dtEmissaoReceita", dtEmissaoReceita);
    v("nuCnpj", nuCnpj);
    v("nuCpf", nuCpf);
    v("nuCrm", nuCrm);
    v("sgUfCrm", sgUfCrm);
  }
};

struct UsuarioDTO {
  static constexpr const char* Classe = "UsuarioDTO";
  QString senhaFarmacia, senhaVendedor, usuarioFarmacia, usuarioVendedor;
  template <class V>
  void Visitar(V& v) {
    v("senhaFarmacia", senhaFarmacia);
    v("senhaVendedor", senhaVendedor);
    v("usuarioFarmacia", usuarioFarmacia);
    v("usuarioVendedor", usuarioVendedor);
  }
};
// The credentials every operation takes; adds nothing to UsuarioDTO.
struct UsuarioFarmaciaDTO : UsuarioDTO {
  static constexpr const char* Classe = "UsuarioFarmaciaDTO";
};

struct AutorizacaoDTO {
  static constexpr const char* Classe = "AutorizacaoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString coSolicitacaoFarmacia, descMensagemErro, inAutorizacaoSolicitacao, noPessoa, nuAutorizacao;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("coSolicitacaoFarmacia", coSolicitacaoFarmacia);
    v("descMensagemErro", descMensagemErro);
    v("inAutorizacaoSolicitacao", inAutorizacaoSolicitacao);
    v("noPessoa", noPessoa);
    v("nuAutorizacao", nuAutorizacao);
  }
};

struct ConfirmacaoDTO {
  static constexpr const char* Classe = "ConfirmacaoDTO";
  QString coSolicitacaoFarmacia, descMensagem, nuAutorizacao, nuCupomFiscal;
  template <class V>
  void Visitar(V& v) {
    v("coSolicitacaoFarmacia", coSolicitacaoFarmacia);
    v("descMensagem", descMensagem);
    v("nuAutorizacao", nuAutorizacao);
    v("nuCupomFiscal", nuCupomFiscal);
  }
};

struct ConfirmacaoAutorizacaoDTO {
  static constexpr const char* Classe = "ConfirmacaoAutorizacaoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString coSolicitacaoFarmacia, descMensagemErro, inAutorizacaoSolicitacao, noPessoa, nuAutorizacao, nuCupomFiscal,
      statusConfirmacao;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("coSolicitacaoFarmacia", coSolicitacaoFarmacia);
    v("descMensagemErro", descMensagemErro);
    v("inAutorizacaoSolicitacao", inAutorizacaoSolicitacao);
    v("noPessoa", noPessoa);
    v("nuAutorizacao", nuAutorizacao);
    v("nuCupomFiscal", nuCupomFiscal);
    v("statusConfirmacao", statusConfirmacao);
  }
};

struct RecebimentoDTO {
  static constexpr const char* Classe = "RecebimentoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString nuAutorizacao, nuCupomFiscal;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("nuAutorizacao", nuAutorizacao);
    v("nuCupomFiscal", nuCupomFiscal);
  }
};

struct ConfirmacaoRecebimentoDTO {
  static constexpr const char* Classe = "ConfirmacaoRecebimentoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  // `cupomVinculado`: the linked receipt, each line ended by "@".
  QString codigoRetorno, cupomVinculado, mensagemRetorno, nuAutorizacao, statusRecebimento;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("codigoRetorno", codigoRetorno);
    v("cupomVinculado", cupomVinculado);
    v("mensagemRetorno", mensagemRetorno);
    v("nuAutorizacao", nuAutorizacao);
    v("statusRecebimento", statusRecebimento);
  }
};

struct PesquisaDTO {
  static constexpr const char* Classe = "PesquisaDTO";
  QDateTime dataFim, dataInicio;
  QString nuCnpj, nuCnpjMatriz;
  int numeroPagina = 0;
  QString statusTransacao;
  template <class V>
  void Visitar(V& v) {
    v("dataFim", dataFim);
    v("dataInicio", dataInicio);
    v("nuCnpj", nuCnpj);
    v("nuCnpjMatriz", nuCnpjMatriz);
    v("numeroPagina", numeroPagina);
    v("statusTransacao", statusTransacao);
  }
};

struct ItemPesquisaDTO {
  static constexpr const char* Classe = "ItemPesquisaDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString coSolicitacaoFarmacia;
  QDateTime dtAutorizacao, dtRecebimento, dtSolicitacao;
  QString nuAutorizacao, nuCpf, nuCrm, nuCupomFiscal, sgUfCrm;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("coSolicitacaoFarmacia", coSolicitacaoFarmacia);
    v("dtAutorizacao", dtAutorizacao);
    v("dtRecebimento", dtRecebimento);
    v("dtSolicitacao", dtSolicitacao);
    v("nuAutorizacao", nuAutorizacao);
    v("nuCpf", nuCpf);
    v("nuCrm", nuCrm);
    v("nuCupomFiscal", nuCupomFiscal);
    v("sgUfCrm", sgUfCrm);
  }
};
using ArrayOfItemPesquisaDTO = QList<ItemPesquisaDTO>;

struct RetornoPesquisaDTO {
  static constexpr const char* Classe = "RetornoPesquisaDTO";
  ArrayOfItemPesquisaDTO arrItemPesquisaDTO;
  QString codigoRetorno;
  QDateTime dataFim, dataInicio;
  QString mensagemRetorno, nuCnpj, nuCnpjMatriz;
  int numeroPagina = 0, quantidadePaginas = 0;
  QString statusTransacao;
  int totalTransacoes = 0, totalTransacoesPagina = 0;
  template <class V>
  void Visitar(V& v) {
    v("arrItemPesquisaDTO", arrItemPesquisaDTO);
    v("codigoRetorno", codigoRetorno);
    v("dataFim", dataFim);
    v("dataInicio", dataInicio);
    v("mensagemRetorno", mensagemRetorno);
    v("nuCnpj", nuCnpj);
    v("nuCnpjMatriz", nuCnpjMatriz);
    v("numeroPagina", numeroPagina);
    v("quantidadePaginas", quantidadePaginas);
    v("statusTransacao", statusTransacao);
    v("totalTransacoes", totalTransacoes);
    v("totalTransacoesPagina", totalTransacoesPagina);
  }
};

struct EstornoDTO {
  static constexpr const char* Classe = "EstornoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString nuAutorizacao, nuCnpj;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("nuAutorizacao", nuAutorizacao);
    v("nuCnpj", nuCnpj);
  }
};

struct ConfirmacaoEstornoDTO {
  static constexpr const char* Classe = "ConfirmacaoEstornoDTO";
  ArrayOfMedicamentoDTO arrMedicamentoDTO;
  QString descMensagemErro, inSituacaoEstorno, nuEstorno;
  template <class V>
  void Visitar(V& v) {
    v("arrMedicamentoDTO", arrMedicamentoDTO);
    v("descMensagemErro", descMensagemErro);
    v("inSituacaoEstorno", inSituacaoEstorno);
    v("nuEstorno", nuEstorno);
  }
};

// The names registered in the service's namespace, every message class and
// the two arrays ("ArrayOfMedicamentoDTO", "ArrayOfItemPesquisaDTO").
const QStringList& ClassesServicoFarmacia();

// Where the service is: HTTPS on port 9443 of the programme's host, the
// production or the homologation path.
inline const QString kCaminhoFarmaciaProducao = QStringLiteral("/farmaciapopular/services/ServicoSolicitacaoWS");
inline const QString kCaminhoFarmaciaHomologacao = QStringLiteral("/farmaciahomologa/services/ServicoSolicitacaoWS");
struct TEnderecoFarmacia {
  QString Host;          // the programme's server; "host:port" names another port than 9443
  QString EspacoNomes;   // the service's namespace URI
  QString ArquivoCA;     // the CA of the server's certificate (PEM); empty: the system's
  bool Homologacao = false;
  int TempoConexaoMs = 15000;
  int TempoRespostaMs = 60000;
  // "https://host:9443/farmaciapopular/services/ServicoSolicitacaoWS".
  QString Url() const;
};
// True when the company's environment setting, lower-cased and trimmed, is
// "homologação".
bool AmbienteHomologacao(const QString& ambiente);

class ServicoSolicitacaoWS {
public:
  explicit ServicoSolicitacaoWS(TEnderecoFarmacia endereco) : m_endereco(std::move(endereco)) {}
  AutorizacaoDTO executarSolicitacao(const SolicitacaoDTO& in0, const UsuarioFarmaciaDTO& in1);
  ConfirmacaoAutorizacaoDTO confirmarAutorizacao(const ConfirmacaoDTO& in0, const UsuarioFarmaciaDTO& in1);
  ConfirmacaoRecebimentoDTO confirmarRecebimento(const RecebimentoDTO& in0, const UsuarioFarmaciaDTO& in1);
  RetornoPesquisaDTO pesquisarAutorizacoes(const PesquisaDTO& in0, const UsuarioFarmaciaDTO& in1);
  ConfirmacaoEstornoDTO executarEstorno(const EstornoDTO& in0, const UsuarioFarmaciaDTO& in1);
  const TEnderecoFarmacia& Endereco() const { return m_endereco; }

private:
  TEnderecoFarmacia m_endereco;
};

// The success codes of the answers: "00S"/"01S" (request), "00A"/"01A"
// (confirmation), "00R"/"01R" (receipt); a refund succeeded when its number
// holds a digit.
bool SolicitacaoAutorizada(const QString& codigo);
bool AutorizacaoConfirmada(const QString& codigo);
bool RecebimentoConfirmado(const QString& codigo);
bool EstornoRealizado(const QString& nuEstorno);
