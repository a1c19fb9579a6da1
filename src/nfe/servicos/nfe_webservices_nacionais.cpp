// The national services and the events: the DPEC declaration and its
// lookup, the event batches (correction letters in their older request and
// events of any type), the query of the notes issued to the company and
// their download; and the container's event operation.
#include <QFileInfo>

#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_webservices.h"

namespace {

const QString kNacionaisCrLf = QStringLiteral("\r\n");

// The n-th element of that name in the text, as the reader gives it (its
// opening tag and content, without the closing tag).
QString nacionaisGrupo(const QString& xml, const QString& elemento, int n) {
  // A new reader for each call, so every search starts from the whole text.
  TLeitor leitor;
  leitor.DefinirArquivo(xml);
  return leitor.ExtrairGrupo(1, elemento, {}, n);
}

// The i-th event of the request with the j-th answer of the result (both
// from 1), as the document the authority keeps: the event, its signature and
// the answer under one root. The root is written "procEventoNFe", the name
// the published schemas give it (procCCeNFe, procEventoCancNFe and
// procConfRecebtoNFe), so the file validates against them.
QString nacionaisProcEvento(const QString& dadosMsg, const QString& resultado, int i, int j) {
  // The evento, Signature and retEvento tags are written here by hand, and only their inner groups
  // are copied from the request and the answer. Each closing tag is added because the extracted
  // group comes without it.
  auto linha = [](const QString& texto) { return texto + kNacionaisCrLf; };
  return linha(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")) +
         linha(QStringLiteral("<procEventoNFe versao=\"1.00\" xmlns=\"") + NamespaceNFe() + QStringLiteral("\">")) +
         linha(QStringLiteral("<evento versao=\"1.00\">")) +
         linha(nacionaisGrupo(dadosMsg, QStringLiteral("infEvento"), i) + QStringLiteral("</infEvento>")) +
         linha(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")) +
         linha(nacionaisGrupo(dadosMsg, QStringLiteral("SignedInfo"), i) + QStringLiteral("</SignedInfo>")) +
         linha(nacionaisGrupo(dadosMsg, QStringLiteral("SignatureValue"), i) + QStringLiteral("</SignatureValue>")) +
         linha(nacionaisGrupo(dadosMsg, QStringLiteral("KeyInfo"), i) + QStringLiteral("</KeyInfo>")) +
         linha(QStringLiteral("</Signature>")) + linha(QStringLiteral("</evento>")) +
         linha(QStringLiteral("<retEvento versao=\"1.00\">")) +
         linha(nacionaisGrupo(resultado, QStringLiteral("infEvento"), j) + QStringLiteral("</infEvento>")) +
         linha(QStringLiteral("</retEvento>")) + linha(QStringLiteral("</procEventoNFe>"));
}

// The batch as written, every event signed on its own: the head up to the
// first event, the signed events, and the batch's closing tag.
QString nacionaisAssinarEventos(const QString& xml, const std::function<QString(const QString&)>& assinar) {
  // The space after the name requires an opening tag with attributes and keeps longer names that
  // begin the same way from matching.
  const QString marca = QStringLiteral("<evento ");
  const QString fim = QStringLiteral("</evento>");
  const int inicio = int(xml.indexOf(marca));
  // Without events there is nothing to sign, and the text goes back unchanged.
  if (inicio < 0) return xml;
  QString resto = xml.mid(inicio);
  QString eventos;
  // Each turn signs the text up to and including the next closing tag, then goes on with the rest.
  // For two events A and B, the first turn signs A and leaves B with the batch's end, the second
  // signs B, and the third finds no closing tag and stops.
  for (int corte = int(resto.indexOf(fim)); corte >= 0; corte = int(resto.indexOf(fim))) {
    eventos += assinar(resto.left(corte + fim.size()));
    resto = resto.mid(corte + fim.size());
  }
  // What follows the last event is dropped and the closing tag written anew, so anything else
  // placed after the events would be lost.
  return xml.left(inicio) + eventos + QStringLiteral("</envEvento>");
}

}  // namespace

// --- DPEC --------------------------------------------------------------------------

const TServicoWS& TNFeEnvDPEC::Servico() const {
  // Unlike the other services here, the two DPEC ones are declared with the flag before the
  // service code set to true.
  static const TServicoWS s{QStringLiteral("SCERecepcaoRFB"), QStringLiteral("1.01"), QStringLiteral("/sceRecepcaoDPEC"),
                            QStringLiteral("sceRecepcaoDPECResult"), true, svEnvDPEC, TStatusNFe::snEnvDPEC};
  return s;
}

// Builds and signs the declaration from the notes in the container: one head for the issuer and
// one summary per note with its key, recipient and totals.
void TNFeEnvDPEC::CarregarMsgEntrada() {
  TNotasFiscais& notas = VnlNFe.NotasFiscais;
  // Comes first because the loop below takes each note's key from its Id and its totals from the
  // note.
  notas.GerarNFe();
  if (Configuracoes.Geral.Salvar) notas.SalvarArquivos({}, false);
  TEnvDPEC pedido;
  // Guards Items(0) for an empty container. The head is filled from the first note alone, so the
  // notes of one declaration must share the same issuer.
  if (notas.Count() > 0) {
    const TEmit& emitente = notas.Items(0).NFe.Emit;
    pedido.infDPEC.ID = emitente.CNPJCPF;
    TideDec& dec = pedido.infDPEC.IdeDec;
    dec.cUF = Configuracoes.WebServices.UFCodigo();
    dec.tpAmb = Configuracoes.WebServices.Ambiente();
    dec.verProc = QStringLiteral("0.4.0a");
    dec.CNPJ = emitente.CNPJCPF;
    dec.IE = emitente.IE;
  }
  for (int i = 0; i < notas.Count(); ++i) {
    const TNFe& nfe = notas.Items(i).NFe;
    TresNFeCollectionItem& res = pedido.infDPEC.resNFe.Add();
    // Strips the prefix from a copy of the Id, so "NFe3512" is declared as "3512" and the note
    // keeps its own Id.
    res.chNFe = QString(nfe.infNFe.ID).remove(QStringLiteral("NFe"));
    res.CNPJCPF = nfe.Dest.CNPJCPF;
    res.UF = nfe.Dest.EnderDest.UF;
    res.vNF = nfe.Total.ICMSTot.vNF;
    res.vICMS = nfe.Total.ICMSTot.vICMS;
    res.vST = nfe.Total.ICMSTot.vST;
  }
  pedido.GerarXml();
  DadosMsg.clear();
  Mensagem.clear();
  // The declaration is removed after signing, from the signed text. DadosMsg is also what Executar
  // later places inside procDPEC, where a second XML declaration would make the document
  // malformed.
  DadosMsg = SemDeclaracao(Assinar(pedido.Gerador.ArquivoFormatoXML()));
}

// Sends the declaration, keeps the registration number and date from the answer and, when it was
// registered, builds the document that joins request and answer.
bool TNFeEnvDPEC::Executar() {
  TWebServicesBase::Executar();
  // The DPEC folder is used only with file saving switched on; otherwise the folder passed on is
  // empty.
  const QString pasta = Configuracoes.Arquivos.Salvar ? Configuracoes.Arquivos.GetPathDPEC() : QString();
  Postar(Carimbo() + QStringLiteral("-env-dpec.xml"), pasta);
  TRetDPEC r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) + Linha(QStringLiteral("ID : "), r.Id) +
          Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.xMotivo) +
          Linha(QStringLiteral("Data Registro : "), Data(r.dhRegDPEC)) + Linha(QStringLiteral("nRegDPEC : "), r.nRegDPEC) +
          QStringLiteral("ChaveNFe : ") + r.chNFE);
  Id = r.Id;
  verAplic = r.verAplic;
  cStat = r.cStat;
  tpAmb = r.tpAmb;
  xMotivo = r.xMotivo;
  dhRegDPEC = r.dhRegDPEC;
  nRegDPEC = r.nRegDPEC;
  chNFe = r.chNFE;
  Mensagem = xMotivo;
  GravarRetorno(Carimbo() + QStringLiteral("-ret-dpec.xml"), Resultado, pasta);
  // Only a registered declaration (124) gets the joined document. After a refusal XMLProcDPEC is
  // not updated, so the result has to be checked before it is used.
  if (cStat == 124) {
    XMLProcDPEC = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + kNacionaisCrLf + QStringLiteral("<procDPEC>") +
                  kNacionaisCrLf + DadosMsg + kNacionaisCrLf + Resultado + kNacionaisCrLf + QStringLiteral("</procDPEC>") +
                  kNacionaisCrLf;
    GravarRetorno(Carimbo() + QStringLiteral("-procdpec.xml"), XMLProcDPEC);
  }
  return cStat == 124;
}

const TServicoWS& TNFeConsultaDPEC::Servico() const {
  static const TServicoWS s{QStringLiteral("SCEConsultaRFB"), QStringLiteral("1.01"), QStringLiteral("/sceConsultaDPEC"),
                            QStringLiteral("sceConsultaDPECResult"), true, svConsultaDPEC, TStatusNFe::snConsultaDPEC};
  return s;
}

// Asks by registration number and note key. The caller sets nRegDPEC and chNFe before Executar.
void TNFeConsultaDPEC::CarregarMsgEntrada() {
  TConsDPEC pedido;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.verAplic = QStringLiteral("2.0.0.0");
  pedido.nRegDPEC = nRegDPEC;
  pedido.chNFe = chNFe;
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

// Reads the same answer twice: the DPEC reader gives the registration's data, then the lookup's
// own head replaces the status fields.
bool TNFeConsultaDPEC::Executar() {
  TWebServicesBase::Executar();
  Postar(Carimbo() + QStringLiteral("-cons-dpec.xml"));
  GravarRetorno(Carimbo() + QStringLiteral("-sit-dpec.xml"), Resultado);
  TRetDPEC r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  // The lookup's own status (125 when found) heads retConsDPEC; the
  // registration it found follows with the status it had then (124), which
  // is all the DPEC reader sees.
  TLeitor consulta;
  consulta.DefinirArquivo(Resultado);
  // Without a retConsDPEC element the values of the DPEC reader stand, and with them its status.
  if (!consulta.ExtrairGrupo(1, QStringLiteral("retConsDPEC")).isEmpty()) {
    bool ok = false;
    r.tpAmb = StrToTpAmb(ok, consulta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("tpAmb")).Texto());
    r.verAplic = consulta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("verAplic")).Texto();
    // Replaced before the summary and the members are filled, so both show the lookup's status. If
    // the registration's 124 stayed in place, a successful lookup would return false below.
    r.cStat = int(consulta.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("cStat")).Inteiro());
    r.xMotivo = consulta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xMotivo")).Texto();
  }
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) + Linha(QStringLiteral("ID : "), r.Id) +
          Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.xMotivo) +
          Linha(QStringLiteral("Data Registro : "), Data(r.dhRegDPEC)) + Linha(QStringLiteral("nRegDPEC : "), r.nRegDPEC) +
          QStringLiteral("ChaveNFe : ") + r.chNFE);
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  tpAmb = r.tpAmb;
  // The answer overwrites the two search fields, so set both again before another lookup with the
  // same object.
  nRegDPEC = r.nRegDPEC;
  chNFe = r.chNFE;
  dhRegDPEC = r.dhRegDPEC;
  Mensagem = xMotivo;
  return cStat == 125;
}

// --- correction letters ------------------------------------------------------------------

TNFeCartaCorrecao::TNFeCartaCorrecao(TVnlNFe& vnlNFe, vnlCCeNFe::TCCeNFe& cce) : TWebServicesBase(vnlNFe), CCeNFe(cce) {}

const TServicoWS& TNFeCartaCorrecao::Servico() const {
  static const TServicoWS s{QStringLiteral("RecepcaoEvento"), QStringLiteral("1.00"), {},
                            QStringLiteral("nfeRecepcaoEventoResult"), false, svCartaCorrecao, TStatusNFe::snCartaCorrecao};
  return s;
}

// Builds the request in a separate batch, so the caller's letters are only read, apart from the Id
// written back at the end. Each event is signed on its own, and the whole is validated before it
// is sent.
void TNFeCartaCorrecao::CarregarMsgEntrada() {
  vnlCCeNFe::TCCeNFe cce;
  cce.schema = TpcnSchema::TsPL006;
  cce.idLote = idLote;
  for (int i = 0; i < CCeNFe.Evento.Count(); ++i) {
    const vnlCCeNFe::TInfEvento& origem = CCeNFe.Evento.Items(i).InfEvento;
    vnlCCeNFe::TInfEvento& e = cce.Evento.Add().InfEvento;
    e.cOrgao = origem.cOrgao;
    // The environment comes from the configuration and not from the caller's event, so all events
    // of a batch go to the same one.
    e.tpAmb = Configuracoes.WebServices.Ambiente();
    e.CNPJ = origem.CNPJ;
    e.chNFe = origem.chNFe;
    e.dhEvento = origem.dhEvento;
    e.tpEvento = origem.tpEvento;
    e.nSeqEvento = origem.nSeqEvento;
    e.verEvento = origem.verEvento;
    e.detEvento.versao = origem.detEvento.versao;
    e.detEvento.descEvento = origem.detEvento.descEvento;
    e.detEvento.xCorrecao = origem.detEvento.xCorrecao;
    e.detEvento.SetxCondUso(origem.detEvento.xCondUso());
  }
  cce.GerarXml();
  DadosMsg.clear();
  Mensagem.clear();
  // The signing function is passed in because the helper is a free function and Assinar belongs to
  // this object.
  DadosMsg = nacionaisAssinarEventos(cce.Gerador.ArquivoFormatoXML(), [this](const QString& e) { return Assinar(e); });
  // Validation runs on the signed text, so the signatures are checked along with the data. The
  // declaration is removed only afterwards.
  Validar(DadosMsg, QStringLiteral("Falha na validação dos dados da carta de correção ") + kNacionaisCrLf);
  // The loop above copies no Id, so it is taken from the generated batch, and the caller's events
  // then carry the Id that was sent. The double bound keeps both lists in range.
  for (int i = 0; i < CCeNFe.Evento.Count() && i < cce.Evento.Count(); ++i)
    CCeNFe.Evento.Items(i).InfEvento.Id = cce.Evento.Items(i).InfEvento.Id;
  DadosMsg = SemDeclaracao(DadosMsg);
}

// Sends the letters and, when the batch is accepted, pairs each one with its answer and files the
// joined document. idLote must be set first, since it numbers the batch and names the files.
bool TNFeCartaCorrecao::Executar() {
  CCeNFe.idLote = idLote;
  // The old answer goes before the request, so callers find a null pointer and not the result of
  // an earlier batch until a new answer is being read.
  RetCCeNFe.reset();
  TWebServicesBase::Executar();
  const QString pasta = Configuracoes.Arquivos.Salvar ? Configuracoes.Arquivos.GetPathCCe() : QString();
  const QString lote = QString::number(idLote);
  Postar(lote + QStringLiteral("-ped-cce.xml"), pasta);
  ArquivoEnvio = lote + QStringLiteral("-ped-cce.xml");
  RetCCeNFe = std::make_unique<vnlRetCCeNFe::TRetCCeNFe>();
  vnlRetCCeNFe::TRetCCeNFe& r = *RetCCeNFe;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) + Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
          Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.xMotivo) + QStringLiteral("Recebimento : ") +
          (r.retEvento.Count() > 0 ? Data(r.retEvento.Items(0).RetInfEvento.dhRegEvento) : QString()));
  // This is the status of the batch. Each letter has a status of its own inside RetCCeNFe.
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  Mensagem = xMotivo;
  tpAmb = r.tpAmb;
  // 128 means the event batch was processed; 135 and 136 mean an event was registered, linked to
  // its note or not.
  const bool resultado = cStat == 128 || cStat == 135 || cStat == 136;
  // Comes before the refusal check below, so the answer to a refused batch is kept as well.
  GravarRetorno(lote + QStringLiteral("-cce.xml"), Resultado, pasta);
  ArquivoRetorno = lote + QStringLiteral("-cce.xml");
  if (!resultado) return false;
  for (int i = 0; i < CCeNFe.Evento.Count(); ++i) {
    const QString chave = CCeNFe.Evento.Items(i).InfEvento.chNFe;
    for (int j = 0; j < r.retEvento.Count(); ++j) {
      EventoComum::TDadosRetEvento& resposta = r.retEvento.Items(j).RetInfEvento;
      // Request and answer are matched by note key, because the answers need not follow the order
      // of the events.
      if (resposta.chNFe != chave) continue;
      // The helper counts from 1 and these loops from 0. The first letter answered in third place
      // has i = 0 and j = 2, and is built from event 1 and answer 3.
      resposta.XML = nacionaisProcEvento(DadosMsg, Resultado, i + 1, j + 1);
      // Named after the note's key, so a later letter for the same note writes to the same name.
      GravarRetorno(chave + QStringLiteral("-ProcEventoNFe.xml"), resposta.XML, pasta);
      // The first answer with the key is taken and the search ends there.
      break;
    }
  }
  return true;
}

// --- events --------------------------------------------------------------------------------

TNFeEnvEvento::TNFeEnvEvento(TVnlNFe& vnlNFe, vnlEnvEventoNFe::TEventoNFe& evento)
    : TWebServicesBase(vnlNFe), EventoNFe(evento) {}

// Chooses between two services that differ only in their service code. One request goes to one
// address, so correction letters and cancellations must not share a batch with manifestations.
const TServicoWS& TNFeEnvEvento::Servico() const {
  static const TServicoWS estado{QStringLiteral("RecepcaoEvento"), QStringLiteral("1.00"), {},
                                 QStringLiteral("nfeRecepcaoEventoResult"), false, svEvento, TStatusNFe::snEvento};
  static const TServicoWS nacional{QStringLiteral("RecepcaoEvento"), QStringLiteral("1.00"), {},
                                   QStringLiteral("nfeRecepcaoEventoResult"), false, svEventoAN, TStatusNFe::snEvento};
  // The state serves correction letters and cancellations; the recipient's
  // manifestations go to the national service. The first event decides.
  if (EventoNFe.Evento.Count() == 0) return estado;
  // Read only after the empty case has returned, because Items(0) needs at least one event.
  const TpcnTpEvento tipo = EventoNFe.Evento.Items(0).InfEvento.tpEvento;
  return tipo == TpcnTpEvento::teCCe || tipo == TpcnTpEvento::teCancelamento ? estado : nacional;
}

// Works like the correction letter request, but for several event types: the common fields are
// copied for each event and the details according to its type.
void TNFeEnvEvento::CarregarMsgEntrada() {
  vnlEnvEventoNFe::TEventoNFe lote;
  lote.schema = TpcnSchema::TsPL006;
  lote.idLote = idLote;
  for (int i = 0; i < EventoNFe.Evento.Count(); ++i) {
    const vnlEnvEventoNFe::TInfEvento& origem = EventoNFe.Evento.Items(i).InfEvento;
    vnlEnvEventoNFe::TInfEvento& e = lote.Evento.Add().InfEvento;
    e.tpAmb = Configuracoes.WebServices.Ambiente();
    e.CNPJ = origem.CNPJ;
    e.SetcOrgao(origem.cOrgao());
    e.chNFe = origem.chNFe;
    e.dhEvento = origem.dhEvento;
    e.tpEvento = origem.tpEvento;
    e.nSeqEvento = origem.nSeqEvento;
    // Only the details that belong to the type are copied, so a justification left in a correction
    // letter's event does not reach the request. A new type with details of its own needs a case
    // here, or it is sent without them.
    switch (origem.tpEvento) {
      case TpcnTpEvento::teCCe:
        e.detEvento.xCorrecao = origem.detEvento.xCorrecao;
        e.detEvento.SetxCondUso(origem.detEvento.xCondUso());
        break;
      case TpcnTpEvento::teCancelamento:
        // A cancellation names the protocol that authorised the note as well as the reason for
        // cancelling.
        e.detEvento.nProt = origem.detEvento.nProt;
        e.detEvento.xJust = origem.detEvento.xJust;
        break;
      // Of the manifestations, this one carries a justification; the others fall to the default
      // and send none.
      case TpcnTpEvento::teManifDestOperNaoRealizada: e.detEvento.xJust = origem.detEvento.xJust; break;
      default: break;
    }
  }
  lote.GerarXml();
  DadosMsg.clear();
  Mensagem.clear();
  DadosMsg = nacionaisAssinarEventos(lote.Gerador.ArquivoFormatoXML(), [this](const QString& e) { return Assinar(e); });
  // Checks the signed batch while it still has its declaration, which is removed at the end.
  Validar(DadosMsg, QStringLiteral("Falha na validação dos dados do Envio de Evento ") + kNacionaisCrLf);
  // Ids go back to the caller's events by position. This works because the loop above added
  // exactly one event for each of the caller's, in the same order.
  for (int i = 0; i < EventoNFe.Evento.Count() && i < lote.Evento.Count(); ++i)
    EventoNFe.Evento.Items(i).InfEvento.Id = lote.Evento.Items(i).InfEvento.Id;
  DadosMsg = SemDeclaracao(DadosMsg);
}

// Sends the batch, reads the answer and stores the joined document of each answered event in its
// XML field. True speaks for the batch: whether a given event was registered is read from its own
// answer in RetEventoNFe.
bool TNFeEnvEvento::Executar() {
  EventoNFe.idLote = idLote;
  RetEventoNFe.reset();
  TWebServicesBase::Executar();
  // The folder is that of the manifestations for every event type sent through here, cancellations
  // and correction letters included.
  const QString pasta = Configuracoes.Arquivos.Salvar ? Configuracoes.Arquivos.GetPathMDe() : QString();
  const QString lote = QString::number(idLote);
  Postar(lote + QStringLiteral("-ped-evento.xml"), pasta);
  ArquivoEnvio = lote + QStringLiteral("-ped-evento.xml");
  RetEventoNFe = std::make_unique<vnlRetEnvEventoNFe::TRetEventoNFe>();
  vnlRetEnvEventoNFe::TRetEventoNFe& r = *RetEventoNFe;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  QString resumo = Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) +
                   Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
                   Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
                   Linha(QStringLiteral("Status Descrição : "), r.xMotivo);
  // The receipt line is added only when the answer has an event, since the date comes from the
  // first one. A batch refused as a whole may have none.
  if (r.retEvento.Count() > 0)
    resumo += QStringLiteral("Recebimento : ") + Data(r.retEvento.Items(0).RetInfEvento.dhRegEvento);
  Resumir(resumo);
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  Mensagem = xMotivo;
  tpAmb = r.tpAmb;
  const bool resultado = cStat == 128 || cStat == 135 || cStat == 136;
  GravarRetorno(lote + QStringLiteral("-eve.xml"), Resultado, pasta);
  ArquivoRetorno = lote + QStringLiteral("-eve.xml");
  // A refused batch has no joined documents, but its answer is already saved and its reason is in
  // Mensagem.
  if (!resultado) return false;
  for (int i = 0; i < EventoNFe.Evento.Count(); ++i) {
    const QString chave = EventoNFe.Evento.Items(i).InfEvento.chNFe;
    for (int j = 0; j < r.retEvento.Count(); ++j) {
      vnlRetEnvEventoNFe::TRetInfEvento& resposta = r.retEvento.Items(j).RetInfEvento;
      // An event whose key is missing from the answer passes through the inner loop without a
      // match and gets no document.
      if (resposta.chNFe != chave) continue;
      // DadosMsg must still be the text that was sent, because the event and its signature are cut
      // out of it.
      resposta.XML = nacionaisProcEvento(DadosMsg, Resultado, i + 1, j + 1);
      GravarRetorno(chave + QStringLiteral("-ProcEventoNFe.xml"), resposta.XML, pasta);
      break;
    }
  }
  return true;
}

// Sets the batch number and runs the events already in the container. mensagem is written only on
// failure, so after a success it keeps whatever the caller had in it.
bool TWebServices::EnvEvento(int idLote, QString& mensagem) {
  EnvioEvento.idLote = idLote;
  if (EnvioEvento.Executar()) return true;
  mensagem = EnvioEvento.Mensagem;
  return false;
}

// --- notes issued to the company -------------------------------------------------------------

TNFeConsNFeDest::TNFeConsNFeDest(TVnlNFe& vnlNFe)
    : TWebServicesBase(vnlNFe), RetConsNFeDest(std::make_unique<TRetConsNFeDest>()) {}

const TServicoWS& TNFeConsNFeDest::Servico() const {
  static const TServicoWS s{QStringLiteral("NfeConsultaDest"), QStringLiteral("1.01"), QStringLiteral("/nfeConsultaNFDest"),
                            QStringLiteral("nfeConsultaNFDestResult"), false, svConsNFeDest, TStatusNFe::snConsNFeDest};
  return s;
}

// The filters and ultNSU are set by the caller before Executar. ultNSU is the point the search
// continues from.
void TNFeConsNFeDest::CarregarMsgEntrada() {
  TConsNFeDest pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.CNPJ = CNPJ;
  pedido.indNFe = indNFe;
  pedido.indEmi = indEmi;
  pedido.ultNSU = ultNSU;
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

// Fetches one page of the notes issued to the company. The answer's ultNSU stays in RetConsNFeDest
// and is not copied to this object, so to continue, the caller moves it over and runs again while
// indCont announces more.
bool TNFeConsNFeDest::Executar() {
  TWebServicesBase::Executar();
  // Replaced before the request, so an attempt that fails leaves an empty answer and not the
  // previous page. The constructor creates one too, so the pointer is set even before the first
  // query.
  RetConsNFeDest = std::make_unique<TRetConsNFeDest>();
  TRetConsNFeDest& r = *RetConsNFeDest;
  // Covers reading and saving as well as sending, so a failure in any of these steps is reported
  // under the same heading with its own text at the end. The base call above stays outside.
  try {
    Postar(Carimbo() + QStringLiteral("-con-nfe-dest.xml"));
    r.Leitor.DefinirArquivo(Resultado);
    r.LerXml();
    VnlNFe.SetStatus(TStatusNFe::snOcioso);
    Resumir(Linha(QStringLiteral("Versão : "), r.versao) + Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) +
            Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
            Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
            Linha(QStringLiteral("Status Descrição : "), r.xMotivo) +
            Linha(QStringLiteral("Recebimento : "), Data(r.dhResp)) +
            Linha(QStringLiteral("Ind. Continuação : "), IndicadorContinuacaoToStr(r.indCont)) +
            Linha(QStringLiteral("Último NSU : "), r.ultNSU));
    GravarRetorno(Carimbo() + QStringLiteral("-nfe-dest.xml"), Resultado);
  } catch (const std::exception& e) {
    Falhar(QStringLiteral("WebService Consulta NF-e Destinadas:") + kNacionaisCrLf +
           QStringLiteral("- Inativo ou Inoperante tente novamente.") + kNacionaisCrLf + QStringLiteral("- ") +
           QString::fromUtf8(e.what()));
  }
  // 138 means documents were found. An answer that found none also returns false, so cStat is
  // needed to tell it from a refusal.
  return r.cStat == 138;
}

// --- download ------------------------------------------------------------------------------

TNFeDownloadNFe::TNFeDownloadNFe(TVnlNFe& vnlNFe, vnlDownloadNFe::TDownloadNFe& download)
    : TWebServicesBase(vnlNFe), DownloadNFe(download) {}

const TServicoWS& TNFeDownloadNFe::Servico() const {
  // The download has no status of its own.
  static const TServicoWS s{QStringLiteral("NfeDownloadNF"), QStringLiteral("1.00"), QStringLiteral("/nfeDownloadNF"),
                            QStringLiteral("nfeDownloadNFResult"), false, svDownloadNFe, TStatusNFe::snStatusServico};
  return s;
}

// Copies the company's CNPJ and the wanted keys from the container into a new request, one entry
// per key and in the same order.
void TNFeDownloadNFe::CarregarMsgEntrada() {
  vnlDownloadNFe::TDownloadNFe pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.CNPJ = DownloadNFe.CNPJ;
  for (int i = 0; i < DownloadNFe.Chaves.Count(); ++i) pedido.Chaves.Add().chNFe = DownloadNFe.Chaves.Items(i).chNFe;
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

// Requests the notes by key and writes each one delivered to its own file. The result follows the
// status of the request, so true does not mean that every note came: each has its own status in
// RetDownloadNFe.
bool TNFeDownloadNFe::Executar() {
  TWebServicesBase::Executar();
  RetDownloadNFe = std::make_unique<TRetDownloadNFe>();
  TRetDownloadNFe& r = *RetDownloadNFe;
  // Declared outside the try block because it is returned after it.
  bool resultado = false;
  try {
    Postar(Carimbo() + QStringLiteral("-ped-down-nfe.xml"));
    r.Leitor.DefinirArquivo(Resultado);
    r.LerXml();
    VnlNFe.SetStatus(TStatusNFe::snOcioso);
    Resumir(Linha(QStringLiteral("Versão : "), r.versao) + Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) +
            Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
            Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
            Linha(QStringLiteral("Status Descrição : "), r.xMotivo) +
            Linha(QStringLiteral("Recebimento : "), Data(r.dhResp)));
    // 139 means the download request was processed.
    resultado = r.cStat == 139;
    GravarRetorno(Carimbo() + QStringLiteral("-down-nfe.xml"), Resultado);
    // Each note made available is kept, saving on or not.
    for (int i = 0; i < r.retNFe.Count(); ++i) {
      const TRetNFeCollectionItem& nota = r.retNFe.Items(i);
      // Notes with any other status were not made available and are passed over, without stopping
      // the rest. With statuses 140, 217 and 140, the first and third are written.
      if (nota.cStat != 140) continue;
      // Overwritten for each note kept, so after several it names the last one. With none kept it
      // holds its earlier value.
      ArquivoRetorno = nota.chNFe + QStringLiteral("-nfe.xml");
      Configuracoes.Geral.GravarArquivo(ArquivoRetorno, nota.procNFe);
    }
  } catch (const std::exception& e) {
    Falhar(QStringLiteral("WebService Download de NF-e:") + kNacionaisCrLf +
           QStringLiteral("- Inativo ou Inoperante tente novamente.") + kNacionaisCrLf + QStringLiteral("- ") +
           QString::fromUtf8(e.what()));
  }
  return resultado;
}
