// Batch authorisation: the batch, the polling of its result, the single
// receipt query and the container's batch operation.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <thread>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_repasse.h"
#include "nfe/servicos/nfe_webservices.h"

namespace {

const QString kLoteCrLf = QStringLiteral("\r\n");

// The note's key: its Id without the first "NFe" (any case).
QString loteChaveDaNota(NotaFiscal& nota) {
  // Works on a copy of the Id, so the note keeps its prefix. An Id of "NFe3512" gives "3512", and
  // an Id without the prefix comes back whole.
  QString id = nota.NFe.infNFe.ID;
  const int pos = id.indexOf(QLatin1String("NFe"), 0, Qt::CaseInsensitive);
  if (pos >= 0) id.remove(pos, 3);
  return id;
}

// The protNFe element of the answer for a key, whole.
QString loteProtocolo(const QString& resultado, const QString& chave) {
  // The lazy ".*?" ends each match at its own closing tag, and the dot has to cross line breaks
  // because a protocol may span several lines. With a greedy match, two protocols would come back
  // as one block and the first key would receive both.
  const QRegularExpression re(QStringLiteral("<protNFe[ >].*?</protNFe>"), QRegularExpression::DotMatchesEverythingOption);
  for (auto it = re.globalMatch(resultado); it.hasNext();) {
    const QString p = it.next().captured(0);
    if (p.contains(QStringLiteral("<chNFe>") + chave + QStringLiteral("</chNFe>"))) return p;
  }
  return {};
}

// The result service, polled or queried once.
const TServicoWS& loteServicoRecibo() {
  // Built on the first call and shared by the polling and the single query, so a change here
  // alters both.
  static const TServicoWS s{QStringLiteral("NfeRetRecepcao2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeRetRecepcao2Result"), false, svRetRecepcao, TStatusNFe::snRetRecepcao};
  return s;
}

// The query of a receipt, without declaration.
QString loteConsultaRecibo(const TConfiguracoes& conf, const QString& nRec) {
  TConsReciNFe pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = conf.WebServices.Ambiente();
  pedido.nRec = nRec;
  pedido.GerarXml();
  return TWebServicesBase::SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

}  // namespace

// --- the batch ------------------------------------------------------------------

TNFeRecepcao::TNFeRecepcao(TVnlNFe& vnlNFe, TNotasFiscais& notas) : TWebServicesBase(vnlNFe), NotasFiscais(notas) {}

// The description is a function static, so the returned reference stays valid after the call.
const TServicoWS& TNFeRecepcao::Servico() const {
  static const TServicoWS s{QStringLiteral("NfeRecepcao2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeRecepcaoLote2Result"), false, svRecepcao, TStatusNFe::snRecepcao};
  return s;
}

// Builds the enviNFe message from the notes in the container. Each note's XML is cut down to its
// NFe element, so declarations or wrappers around it do not end up inside the batch. The opening
// mark is "<NFe" without ">", which keeps the element's attributes.
void TNFeRecepcao::CarregarMsgEntrada() {
  QString notas;
  for (int i = 0; i < NotasFiscais.Count(); ++i)
    notas += QStringLiteral("<NFe") +
             TextoEntreMarcas(NotasFiscais.Items(i).GerarXml(), QStringLiteral("<NFe"), QStringLiteral("</NFe>")) +
             QStringLiteral("</NFe>");
  DadosMsg = QStringLiteral("<enviNFe xmlns=\"") + NamespaceNFe() + QStringLiteral("\" versao=\"2.00\"><idLote>") + GetLote() +
             QStringLiteral("</idLote>") + notas + QStringLiteral("</enviNFe>");
  // The limit is 512000 and is itself accepted. The reported size is a whole division, so a length
  // of 614400 is shown as 600 Kbytes.
  if (DadosMsg.size() > 500 * 1024) {
    const QString texto = QStringLiteral("ERRO: Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                          QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes");
    Falhar(texto);
  }
}

// Sends the batch and keeps the answer's fields for Envia, which reads nRec after an accepted
// batch, or cStat and Mensagem after a refused one. No note is authorised at this point: the
// answer only carries a receipt, and the notes' results come from polling with it.
bool TNFeRecepcao::Executar() {
  TWebServicesBase::Executar();
  Postar(GetLote() + QStringLiteral("-env-lot.xml"));
  TretEnvNFe r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(ResumoRetorno(r) + Linha(QStringLiteral("Recibo : "), r.infRec.nRec) + Linha(QStringLiteral("Recebimento : "), Data(r.infRec.dhRecbto)) +
          Linha(QStringLiteral("Tempo Médio : "), QString::number(r.infRec.tMed)));
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  dhRecbto = r.infRec.dhRecbto;
  tMed = r.infRec.tMed;
  cUF = r.cUF;
  nRec = r.infRec.nRec;
  Mensagem = xMotivo;
  // Saved before the status decides the result, so a refused batch leaves its answer on file too.
  GravarRetorno(GetLote() + QStringLiteral("-rec.xml"), Resultado);
  // Only 103, batch received, counts as success, since polling needs the receipt that comes with
  // it.
  return cStat == 103;
}

// --- the polling -----------------------------------------------------------------

TNFeRetRecepcao::TNFeRetRecepcao(TVnlNFe& vnlNFe, TNotasFiscais& notas)
    : TWebServicesBase(vnlNFe), NotasFiscais(notas),
      Esperar([](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

const TServicoWS& TNFeRetRecepcao::Servico() const { return loteServicoRecibo(); }

void TNFeRetRecepcao::CarregarMsgEntrada() { DadosMsg = loteConsultaRecibo(Configuracoes, nRec); }

// Makes one query and returns whether the batch is still being processed (105), not whether it
// succeeded. False therefore covers both a finished batch and a failure, and Executar tells them
// apart by cStat.
bool TNFeRetRecepcao::Consultar() {
  // A new answer object for each query, so protocols read by an earlier poll cannot mix with those
  // of this one.
  RetConsReciNFe = std::make_unique<TRetConsReciNFe>();
  Postar(nRec + QStringLiteral("-ped-rec.xml"));
  GravarRetorno(nRec + QStringLiteral("-pro-rec.xml"), Resultado);
  TRetConsReciNFe& r = *RetConsReciNFe;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) + Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
          Linha(QStringLiteral("Recibo : "), r.nRec) + Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.xMotivo) + Linha(QStringLiteral("UF : "), CodigoParaUF(r.cUF)) +
          Linha(QStringLiteral("cMsg : "), QString::number(r.cMsg)) + Linha(QStringLiteral("xMsg : "), r.xMsg));
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  cUF = r.cUF;
  xMotivo = r.xMotivo;
  Mensagem = xMotivo;
  cMsg = r.cMsg;
  xMsg = r.xMsg;
  // Once the batch is processed (104), its own reason says nothing about the notes, so the first
  // note's reason replaces it. cStat keeps 104 here because Executar still has to test it.
  if (cStat == 104 && r.ProtNFe.Count() > 0) {
    xMotivo = r.ProtNFe.Items(0).xMotivo;
    Mensagem = xMotivo;
  }
  return cStat == 105;
}

// Polls until the status is no longer 105 or the tries run out, then passes the protocols to the
// notes. nRec must be set beforehand, as Envia does. On success it returns true when at least one
// note was confirmed, so Envia checks the whole batch for itself.
bool TNFeRetRecepcao::Executar() {
  TWebServicesBase::Executar();
  const TWebServicesConf& ws = Configuracoes.WebServices;
  VnlNFe.SetStatus(TStatusNFe::snRetRecepcao);
  // The first wait comes before any query, to give the authority time to process the batch.
  Esperar(ws.AguardarConsultaRet);
  unsigned contador = 1000;
  bool emProcessamento = Consultar();
  while (emProcessamento) {
    // Without a configured interval the wait grows by a second each round: 1000 ms, 2000 ms, 3000
    // ms and so on.
    Esperar(ws.IntervaloTentativas() > 0 ? ws.IntervaloTentativas() : contador);
    // The counter also limits the tries. With Tentativas at 3 it lets 1000, 2000 and 3000 through
    // and stops at 4000, which makes four queries counting the one before the loop.
    if (contador > unsigned(ws.Tentativas()) * 1000) break;
    contador += 1000;
    emProcessamento = Consultar();
  }
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  // Anything but 104 ends here, including a batch still at 105 when the tries ran out. The notes
  // are left untouched and Mensagem holds the last reason received.
  if (cStat != 104) return false;
  const bool confirmou = GravarProtocolos();
  if (RetConsReciNFe->ProtNFe.Count() > 0) {
    const TProtNFeCollectionItem& p = RetConsReciNFe->ProtNFe.Items(0);
    chNFe = p.chNFe;
    nProt = p.nProt;
    // From here cStat is the first note's status, for example 100, and no longer the batch's 104.
    cStat = p.cStat;
  }
  return confirmou;
}

// Hands each protocol to the note with the same key, writes the files of the confirmed notes and
// gathers the reasons of the others. It reads RetConsReciNFe and the raw Resultado of the last
// query, so it must follow a Consultar that ended in 104.
bool TNFeRetRecepcao::GravarProtocolos() {
  TRetConsReciNFe& r = *RetConsReciNFe;
  for (int j = 0; j < r.ProtNFe.Count(); ++j) {
    const TProtNFeCollectionItem& p = r.ProtNFe.Items(j);
    for (int i = 0; i < NotasFiscais.Count(); ++i) {
      NotaFiscal& nota = NotasFiscais.Items(i);
      // Paired by key and not by position, so the answer may list the notes in any order.
      if (loteChaveDaNota(nota) != p.chNFe) continue;
      // Written for refusals as well, so a note that was confirmed earlier loses the mark when
      // this answer refuses it.
      nota.Confirmada = p.cStat == 100;
      nota.Mensagem = p.xMotivo;
      TProcNFe& proc = nota.NFe.procNFe;
      proc.tpAmb = p.tpAmb;
      proc.verAplic = p.verAplic;
      proc.chNFe = p.chNFe;
      proc.dhRecbto = p.dhRecbto;
      proc.nProt = p.nProt;
      proc.digVal = p.digVal;
      proc.cStat = p.cStat;
      proc.xMotivo = p.xMotivo;
      // The note with its protocol, over the note's file.
      if (nota.Confirmada && (Configuracoes.Geral.Salvar || !nota.NomeArquivo.isEmpty())) {
        // Cut from the raw answer instead of being rebuilt from the fields read, so the protocol
        // is stored as the authority sent it.
        const QString protocolo = loteProtocolo(Resultado, p.chNFe);
        const QString nfe = TextoEntreMarcas(nota.TextoXML, QStringLiteral("<NFe"), QStringLiteral("</NFe>"));
        // If either half is missing nothing is written, and an existing file keeps its content.
        if (!protocolo.isEmpty() && !nfe.isEmpty()) {
          const QString proc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"") + NamespaceNFe() +
                               QStringLiteral("\" versao=\"2.00\"><NFe") + nfe + QStringLiteral("</NFe>") + protocolo +
                               QStringLiteral("</nfeProc>");
          // A note that came from a file is written back over it. Otherwise the name is built from
          // the key in the general save folder.
          const QString destino = !nota.NomeArquivo.isEmpty()
                                      ? nota.NomeArquivo
                                      : Configuracoes.Geral.GetPathSalvar() + p.chNFe + QStringLiteral("-nfe.xml");
          QFile f(destino);
          if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Falhar(QStringLiteral("Erro ao salvar .") + f.errorString());
          // UTF-8 to agree with the encoding named in the declaration above.
          f.write(proc.toUtf8());
        }
      }
      if (Configuracoes.Arquivos.Salvar) {
        // The date picks the folder: the note's issue date or today's, as configured. The two
        // differ when a note is sent on a later day than it was issued.
        const QDate data = Configuracoes.Arquivos.EmissaoPathNFe ? nota.NFe.Ide.dEmi.date() : QDate::currentDate();
        nota.SalvarXml(IncluiBarraFinal(Configuracoes.Arquivos.GetPathNFe(data)) + p.chNFe + QStringLiteral("-nfe.xml"));
      }
      break;
    }
  }
  // This second pass covers every note in the container, so a note that got no protocol in the
  // answer is also checked.
  bool algumaConfirmada = false;
  QString naoConfirmadas;
  for (int i = 0; i < NotasFiscais.Count(); ++i) {
    NotaFiscal& nota = NotasFiscais.Items(i);
    if (nota.Confirmada)
      algumaConfirmada = true;
    else
      naoConfirmadas += QString::number(nota.NFe.Ide.nNF) + QStringLiteral("->") + nota.Mensagem + kLoteCrLf;
  }
  // Envia searches this text for "duplicidade", so the reason of any unconfirmed note can raise
  // that flag, not just the first one's. When all are confirmed, Mensagem stays as Consultar left
  // it.
  if (!naoConfirmadas.isEmpty()) Mensagem = QStringLiteral("Nota(s) não confirmadas:") + kLoteCrLf + naoConfirmadas;
  return algumaConfirmada;
}

// --- one receipt ---------------------------------------------------------------------

TNFeRecibo::TNFeRecibo(TVnlNFe& vnlNFe) : TWebServicesBase(vnlNFe) {}

const TServicoWS& TNFeRecibo::Servico() const { return loteServicoRecibo(); }

void TNFeRecibo::CarregarMsgEntrada() { DadosMsg = loteConsultaRecibo(Configuracoes, nRec); }

// Queries the receipt once, without waiting or repeating, and does not touch the notes. A batch
// still in processing returns false, and the caller may ask again with the same nRec.
bool TNFeRecibo::Executar() {
  // Dropped before the request, so the answer to an earlier receipt is not taken for this one's
  // while no new answer has been read.
  RetConsReciNFe.reset();
  TWebServicesBase::Executar();
  Postar(nRec + QStringLiteral("-ped-rec.xml"));
  GravarRetorno(nRec + QStringLiteral("-pro-rec.xml"), Resultado);
  RetConsReciNFe = std::make_unique<TRetConsReciNFe>();
  TRetConsReciNFe& r = *RetConsReciNFe;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  // The description shown is the first note's reason, empty without protocols, while Mensagem
  // below receives the batch's own.
  Resumir(Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) + Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
          Linha(QStringLiteral("Recibo : "), r.nRec) + Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.ProtNFe.Count() > 0 ? r.ProtNFe.Items(0).xMotivo : QString()) +
          Linha(QStringLiteral("UF : "), CodigoParaUF(r.cUF)));
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  xMsg = r.xMsg;
  cMsg = r.cMsg;
  Mensagem = r.xMotivo;
  return cStat == 104;
}

// --- the container ------------------------------------------------------------------------

TWebServices::TWebServices(TVnlNFe& vnlNFe)
    : TWebServicesBase(vnlNFe), StatusServico(vnlNFe), Recepcao(vnlNFe, vnlNFe.NotasFiscais),
      RetRecepcao(vnlNFe, vnlNFe.NotasFiscais), Recibo(vnlNFe), ConsultaNota(vnlNFe), Cancelamento(vnlNFe),
      Inutilizacao(vnlNFe), ConsultaCadastro(vnlNFe), EnvDPEC(vnlNFe), ConsultaDPEC(vnlNFe),
      CartaCorrecao(vnlNFe, vnlNFe.CartaCorrecao.CCeNFe), EnvioEvento(vnlNFe, vnlNFe.EnvEvento.EventoNFe),
      ConsNFeDest(vnlNFe), DownloadNFe(vnlNFe, vnlNFe.Download.DownloadNFe) {}

// Runs the whole authorisation: sends the batch, polls with its receipt, then checks every note.
// The error list of the hand-over object also steers the flow, since polling starts only while it
// is empty.
bool TWebServices::Envia(const QString& lote) {
  TRepasseNFe& repasse = RepasseNFe();
  Recepcao.Lote = lote;
  // Must come before sending: an error left from an earlier batch would keep this one from being
  // polled.
  repasse.LimparErros();
  // A new batch starts without the duplicate flag of the last one.
  repasse.DefinirDuplicidade(QString());
  try {
    if (!Recepcao.Executar()) {
      // A refused batch: the authority's code and reason reach the screen.
      const QString motivo = QString::number(Recepcao.cStat) + QStringLiteral(" - ") + Recepcao.Mensagem;
      if (VnlNFe.OnGerarLog) VnlNFe.OnGerarLog(Recepcao.Mensagem);
      repasse.AdicionarErro(motivo);
    }
  } catch (const std::exception&) {
    repasse.AdicionarErro(QStringLiteral("Não foi possível conectar ao servidor da sefaz !!!"));
  }
  if (repasse.NfeErroZ().isEmpty()) {
    // The receipt links the two steps, and the polling request is built from this member, so it is
    // copied before Executar.
    RetRecepcao.nRec = Recepcao.nRec;
    if (!RetRecepcao.Executar()) {
      repasse.LimparErros();
      repasse.AdicionarErro(RetRecepcao.Mensagem);
      if (VnlNFe.OnGerarLog) VnlNFe.OnGerarLog(RetRecepcao.Mensagem);
    }
    if (RetRecepcao.Mensagem.toLower().contains(QLatin1String("duplicidade"))) repasse.DefinirDuplicidade(QStringLiteral("S"));
  }
  // The batch went through only when every note in it came back authorised:
  // an authority down or silent, a refused batch or a rejected note is a
  // failure the caller sees, with its reason in the hand-over list.
  bool todasAutorizadas = VnlNFe.NotasFiscais.Count() > 0;
  // Starting from Count() > 0 makes an empty container a failure. Without it, a loop over no notes
  // would report success.
  for (int i = 0; i < VnlNFe.NotasFiscais.Count(); ++i) todasAutorizadas = todasAutorizadas && VnlNFe.NotasFiscais.Items(i).Confirmada;
  // Covers a partly authorised batch. With one of three notes confirmed, the polling returns true
  // and adds no error, so the reason is added here and the list is not left empty on a failure.
  if (!todasAutorizadas && repasse.NfeErroZ().isEmpty()) {
    const QString motivo = !RetRecepcao.Mensagem.isEmpty() ? RetRecepcao.Mensagem : Recepcao.Mensagem;
    repasse.AdicionarErro(motivo.isEmpty() ? QStringLiteral("A NF-e não foi autorizada pela sefaz.") : motivo);
  }
  return todasAutorizadas && repasse.NfeErroZ().isEmpty();
}
