/*
 * Turns each of the five operations into one blocking-style exchange: the typed message and the
 * credentials are written into a SOAP body, posted to the configured address, and the answer is
 * checked and read back into a typed result. The public methods differ only in their types and
 * operation name; a shared template does the work and keeps no state between calls. Answers are
 * handed back without judging their codes, so callers apply the success predicates at the end
 * themselves.
 */
#include "platform/servico_farmacia.h"

#include <QRegularExpression>

#include "platform/servico_farmacia_valores.h"
#include "platform/transporte_soap.h"

namespace servico_farmacia {

// Blank text gives a null date-time, and text that neither format can parse gives an invalid one,
// so callers must test the result.
QDateTime LerDataHora(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
  if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
  return d;
}

}  // namespace servico_farmacia

namespace {

// One operation: the message as `in0`, the credentials as `in1`; the answer
// is the single part of "<operation>Response".
template <class Resposta, class Mensagem>
Resposta servicoFarmaciaChamar(const TEnderecoFarmacia& endereco, const QString& operacao, const Mensagem& in0,
                               const UsuarioFarmaciaDTO& in1) {
  using namespace servico_farmacia;
  const QByteArray corpo = EscreverChamadaRpc(endereco.EspacoNomes, operacao,
                                              {{QStringLiteral("in0"), ParaValor(in0)}, {QStringLiteral("in1"), ParaValor(in1)}});
  TPedidoSoap pedido;
  pedido.Url = endereco.Url();
  pedido.SoapAction = QString();
  pedido.ArquivoCA = endereco.ArquivoCA;
  pedido.TempoConexaoMs = endereco.TempoConexaoMs;
  pedido.TempoRespostaMs = endereco.TempoRespostaMs;
  const QByteArray resposta = PostarSoap(pedido, corpo);
  TChamadaSoap chamada;
  QString erro;
  // The checks run from general to specific: unreadable answer, then SOAP fault, then wrong
  // operation. A fault tested later would be reported as an unexpected answer and lose its text.
  if (!LerChamadaRpc(resposta, chamada, erro)) throw ErroServicoFarmacia(erro.toStdString());
  if (chamada.Falha) throw ErroServicoFarmacia(("Falha SOAP: " + chamada.TextoFalha).toStdString());
  // A call to "executarEstorno" accepts only "executarEstornoResponse". The empty test also guards
  // the front() call below.
  if (chamada.Operacao != operacao + QLatin1String("Response") || chamada.Partes.empty())
    throw ErroServicoFarmacia(("Resposta inesperada do serviço: " + chamada.Operacao).toStdString());
  Resposta r;
  DeValor(chamada.Partes.front().Valor, r);
  return r;
}

// Surrounding spaces are ignored but case counts: " 00S " matches "00S", while "00s" does not.
bool servicoFarmaciaCodigo(const QString& codigo, const char* a, const char* b) {
  const QString c = codigo.trimmed();
  return c == QLatin1String(a) || c == QLatin1String(b);
}

}  // namespace

// Built on the first call and shared afterwards. The array names are spelled out because their
// types are QList aliases with no Classe of their own.
const QStringList& ClassesServicoFarmacia() {
  static const QStringList classes = {
      MedicamentoDTO::Classe,    SolicitacaoDTO::Classe,          UsuarioDTO::Classe,
      UsuarioFarmaciaDTO::Classe, AutorizacaoDTO::Classe,         ConfirmacaoDTO::Classe,
      ConfirmacaoAutorizacaoDTO::Classe, RecebimentoDTO::Classe,  ConfirmacaoRecebimentoDTO::Classe,
      PesquisaDTO::Classe,       ItemPesquisaDTO::Classe,         RetornoPesquisaDTO::Classe,
      EstornoDTO::Classe,        ConfirmacaoEstornoDTO::Classe,   QStringLiteral("ArrayOfMedicamentoDTO"),
      QStringLiteral("ArrayOfItemPesquisaDTO")};
  return classes;
}

QString TEnderecoFarmacia::Url() const {
  QString host = Host.trimmed();
  // The default port is added only when no colon is present: "srv" becomes "srv:9443", while
  // "srv:8443" stays as it is.
  if (!host.contains(QLatin1Char(':'))) host += QStringLiteral(":9443");
  return QStringLiteral("https://") + host + (Homologacao ? kCaminhoFarmaciaHomologacao : kCaminhoFarmaciaProducao);
}

// The accents matter: "HOMOLOGAÇÃO" matches after lower-casing, but "homologacao" gives false.
bool AmbienteHomologacao(const QString& ambiente) {
  return ambiente.trimmed().toLower() == QStringLiteral("homologação");
}

AutorizacaoDTO ServicoSolicitacaoWS::executarSolicitacao(const SolicitacaoDTO& in0, const UsuarioFarmaciaDTO& in1) {
  return servicoFarmaciaChamar<AutorizacaoDTO>(m_endereco, QStringLiteral("executarSolicitacao"), in0, in1);
}

ConfirmacaoAutorizacaoDTO ServicoSolicitacaoWS::confirmarAutorizacao(const ConfirmacaoDTO& in0,
                                                                     const UsuarioFarmaciaDTO& in1) {
  return servicoFarmaciaChamar<ConfirmacaoAutorizacaoDTO>(m_endereco, QStringLiteral("confirmarAutorizacao"), in0, in1);
}

ConfirmacaoRecebimentoDTO ServicoSolicitacaoWS::confirmarRecebimento(const RecebimentoDTO& in0,
                                                                     const UsuarioFarmaciaDTO& in1) {
  return servicoFarmaciaChamar<ConfirmacaoRecebimentoDTO>(m_endereco, QStringLiteral("confirmarRecebimento"), in0, in1);
}

// Sends one request for the page given in in0.numeroPagina; a caller wanting further pages must
// call again.
RetornoPesquisaDTO ServicoSolicitacaoWS::pesquisarAutorizacoes(const PesquisaDTO& in0, const UsuarioFarmaciaDTO& in1) {
  return servicoFarmaciaChamar<RetornoPesquisaDTO>(m_endereco, QStringLiteral("pesquisarAutorizacoes"), in0, in1);
}

ConfirmacaoEstornoDTO ServicoSolicitacaoWS::executarEstorno(const EstornoDTO& in0, const UsuarioFarmaciaDTO& in1) {
  return servicoFarmaciaChamar<ConfirmacaoEstornoDTO>(m_endereco, QStringLiteral("executarEstorno"), in0, in1);
}

bool SolicitacaoAutorizada(const QString& codigo) { return servicoFarmaciaCodigo(codigo, "00S", "01S"); }
bool AutorizacaoConfirmada(const QString& codigo) { return servicoFarmaciaCodigo(codigo, "00A", "01A"); }
bool RecebimentoConfirmado(const QString& codigo) { return servicoFarmaciaCodigo(codigo, "00R", "01R"); }
// One digit anywhere is enough, so "0" counts as success, while empty text or a message without
// digits does not.
bool EstornoRealizado(const QString& nuEstorno) {
  static const QRegularExpression digito(QStringLiteral("\\d"));
  return nuEstorno.contains(digito);
}
