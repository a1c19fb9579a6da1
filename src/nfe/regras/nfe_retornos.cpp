/*
 * Each LerXml reads an answer whose text its `Leitor` already holds: it selects the answer's main
 * group, copies the fields from it and then goes on to nested or repeated groups. The reader's
 * current group is shared state that all the helpers read from, so the order of selections and
 * reads matters. The result is false when the main group is absent or when anything raises. True
 * means only that the answer was read; whether the authority accepted the request is told by
 * `cStat`.
 */
#include "nfe/regras/nfe_retornos.h"

#include "nfe/regras/nfe_texto.h"

namespace {

// Field reads from the reader's current group.
QString textoRet(const TLeitor& l, const char* tag) {
  return l.LerCampo(TpcnFormatoCampo::fcTexto, QString::fromLatin1(tag)).Texto();
}
// The reader's integer is narrowed to int, which is wide enough for the longest codes read here,
// such as the eight-digit CEP.
int inteiroRet(const TLeitor& l, const char* tag) {
  return int(l.LerCampo(TpcnFormatoCampo::fcInteiro, QString::fromLatin1(tag)).Inteiro());
}
QDateTime dataHoraRet(const TLeitor& l, const char* tag) {
  return l.LerCampo(TpcnFormatoCampo::fcDataHora, QString::fromLatin1(tag)).DataHora();
}
// Keeps the date part and drops the time.
QDate dataRet(const TLeitor& l, const char* tag) {
  return l.LerCampo(TpcnFormatoCampo::fcData, QString::fromLatin1(tag)).DataHora().date();
}
// A code that is not listed reads as the first value (production for tpAmb).
TpcnTipoAmbiente ambienteRet(const TLeitor& l) {
  bool ok = false;
  return StrToTpAmb(ok, textoRet(l, "tpAmb"));
}
TpcnTipoNFe tipoNFRet(const TLeitor& l) {
  bool ok = false;
  return StrToTpNF(ok, textoRet(l, "tpNF"));
}

// Runs a read, turning any error into false.
template <class F>
bool lerSemErroRet(F&& ler) {
  // Fields assigned before the error keep their new values, so an object whose read gave false may
  // be half filled.
  try {
    return ler();
  } catch (...) {
    return false;
  }
}

// The header most answers share, in the order read.
void lerCabecalhoRet(const TLeitor& l, TRetornoNFe& r) {
  // Reads from whatever group is current, so the caller selects the group first. The same function
  // fills the cancellation nested in a note status answer.
  r.tpAmb = ambienteRet(l);
  r.verAplic = textoRet(l, "verAplic");
  r.cStat = inteiroRet(l, "cStat");
  r.xMotivo = textoRet(l, "xMotivo");
  r.cUF = inteiroRet(l, "cUF");
}

// The eight values of an authorisation protocol.
template <class P>
void lerProtocoloRet(const TLeitor& l, P& p) {
  // A template because batch items and the status answer's protocol need only share these member
  // names, not a type.
  p.tpAmb = ambienteRet(l);
  p.verAplic = textoRet(l, "verAplic");
  p.chNFe = textoRet(l, "chNFe");
  p.dhRecbto = dataHoraRet(l, "dhRecbto");
  p.nProt = textoRet(l, "nProt");
  p.digVal = textoRet(l, "digVal");
  p.cStat = inteiroRet(l, "cStat");
  p.xMotivo = textoRet(l, "xMotivo");
}

// The national answers' header, from the root named `raiz`.
void lerCabecalhoNacionalRet(const TLeitor& l, TRetornoNacionalNFe& r, const QString& raiz) {
  // The root's name stands before the attribute's, so the search is for the root's own version and
  // not one on an element inside it.
  r.versao = l.LerAtributo(raiz + QStringLiteral(" versao="));
  r.tpAmb = ambienteRet(l);
  r.verAplic = textoRet(l, "verAplic");
  r.cStat = inteiroRet(l, "cStat");
  r.xMotivo = textoRet(l, "xMotivo");
  r.dhResp = dataHoraRet(l, "dhResp");
}

// More than a test: the extracted group becomes the one that later field reads use. Occurrences
// count from 1, and the loops below stop at the first number that is not found. Roots are selected
// at level 1, repeated groups below them at 2 and groups inside such an item at 3.
bool temGrupoRet(TLeitor& l, const char* grupo, int nivel = 1, int ocorrencia = 1) {
  return !l.ExtrairGrupo(nivel, QString::fromLatin1(grupo), {}, ocorrencia).isEmpty();
}

}  // namespace

bool TRetConsStatServ::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "retConsStatServ")) return false;
    lerCabecalhoRet(Leitor, *this);
    dhRecbto = dataHoraRet(Leitor, "dhRecbto");
    tMed = inteiroRet(Leitor, "tMed");
    dhRetorno = dataHoraRet(Leitor, "dhRetorno");
    xObs = textoRet(Leitor, "xObs");
    return true;
  });
}

bool TretEnvNFe::LerXml() {
  return lerSemErroRet([this] {
    // The tag tested is "retEnviNFe", which is spelled differently from the class.
    if (!temGrupoRet(Leitor, "retEnviNFe")) return false;
    lerCabecalhoRet(Leitor, *this);
    infRec.nRec = textoRet(Leitor, "nRec");
    infRec.dhRecbto = dataHoraRet(Leitor, "dhRecbto");
    infRec.tMed = inteiroRet(Leitor, "tMed");
    return true;
  });
}

// After a true result the protocol list holds at least one entry. Add appends to what the list
// has, so one object serves one answer.
bool TRetConsReciNFe::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "retConsReciNFe")) return false;
    // The batch's fields are the first occurrences in the whole answer.
    Leitor.DefinirGrupo(Leitor.Arquivo());
    // These reads must come before the loop below, which moves the reader into one protocol after
    // another.
    tpAmb = ambienteRet(Leitor);
    verAplic = textoRet(Leitor, "verAplic");
    nRec = textoRet(Leitor, "nRec");
    cStat = inteiroRet(Leitor, "cStat");
    xMotivo = textoRet(Leitor, "xMotivo");
    cUF = inteiroRet(Leitor, "cUF");
    cMsg = inteiroRet(Leitor, "cMsg");
    xMsg = textoRet(Leitor, "xMsg");
    bool algum = false;
    // Protocols are looked for only when the batch's own `cStat` is 104.
    if (cStat == 104)
      for (int n = 1; temGrupoRet(Leitor, "infProt", 1, n); ++n) {
        lerProtocoloRet(Leitor, ProtNFe.Add());
        algum = true;
      }
    // A blank entry stands in when there were no protocols, so callers can look at the first one
    // without checking the count.
    if (!algum) ProtNFe.Add();
    return true;
  });
}

bool TRetCancNFe::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "infCanc")) return false;
    lerCabecalhoRet(Leitor, *this);
    // Key, date and protocol are taken only with status 101. Otherwise they keep the values they
    // had before the read.
    if (cStat == 101) {
      chNFE = textoRet(Leitor, "chNFe");
      dhRecbto = dataHoraRet(Leitor, "dhRecbto");
      nProt = textoRet(Leitor, "nProt");
    }
    return true;
  });
}

bool TRetConsSitNFe::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "retConsSitNFe")) return false;
    lerCabecalhoRet(Leitor, *this);
    // Read while the root group is still current, since the selections below move the reader away
    // from it.
    chNfe = textoRet(Leitor, "chNFe");
    if (cStat == 100 || cStat == 101) {
      // The outer group is tried first and the inner one only if it is absent. Whichever is found
      // becomes current and supplies the protocol's fields.
      if (temGrupoRet(Leitor, "protNFe") || temGrupoRet(Leitor, "infProt")) lerProtocoloRet(Leitor, protNFe);
    }
    // With status 101 both parts can be filled: the authorisation above and the cancellation here.
    // The cancellation's header is read again from its own group and does not overwrite this
    // object's.
    if (cStat == 101 && temGrupoRet(Leitor, "infCanc")) {
      TRetCancNFe& c = retCancNFe;
      lerCabecalhoRet(Leitor, c);
      c.chNFE = textoRet(Leitor, "chNFe");
      c.dhRecbto = dataHoraRet(Leitor, "dhRecbto");
      c.nProt = textoRet(Leitor, "nProt");
    }
    // A new collection replaces that of an earlier read. It is made even when no event follows, so
    // the pointer is set after a true result.
    procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
    for (int n = 1; temGrupoRet(Leitor, "procEventoNFe", 1, n); ++n) {
      vnlRetEnvEventoNFe::TRetEventoNFe& evento = procEventoNFe->Add().RetEventoNFe;
      // Each event has a reader of its own and gets the text of its group as if it were a whole
      // answer, so parsing it does not move this reader. Its result is not looked at: an event
      // that could not be read still stays in the list.
      evento.Leitor.DefinirArquivo(Leitor.GrupoCompleto());
      evento.LerXml();
    }
    return true;
  });
}

bool TRetInutNFe::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "infInut")) return false;
    lerCabecalhoRet(Leitor, *this);
    // Unlike the cancellation, these fields are read whatever the status is.
    ano = inteiroRet(Leitor, "ano");
    CNPJ = textoRet(Leitor, "CNPJ");
    Modelo = inteiroRet(Leitor, "mod");
    Serie = inteiroRet(Leitor, "serie");
    nNFIni = inteiroRet(Leitor, "nNFIni");
    nNFFin = inteiroRet(Leitor, "nNFFin");
    dhRecbto = dataHoraRet(Leitor, "dhRecbto");
    nProt = textoRet(Leitor, "nProt");
    return true;
  });
}

bool TRetConsCad::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "infCons")) return false;
    // The query's own data must be read before the loop, because the taxpayer entries repeat the
    // tags UF, IE, CNPJ and CPF.
    verAplic = textoRet(Leitor, "verAplic");
    cStat = inteiroRet(Leitor, "cStat");
    xMotivo = textoRet(Leitor, "xMotivo");
    UF = textoRet(Leitor, "UF");
    IE = textoRet(Leitor, "IE");
    CNPJ = textoRet(Leitor, "CNPJ");
    CPF = textoRet(Leitor, "CPF");
    dhCons = dataHoraRet(Leitor, "dhCons");
    cUF = inteiroRet(Leitor, "cUF");
    bool algum = false;
    // Every occurrence is one registration, so a taxpayer with several gives several entries.
    for (int n = 1; temGrupoRet(Leitor, "infCad", 2, n); ++n) {
      TInfCadCollectionItem& i = InfCad.Add();
      algum = true;
      i.IE = textoRet(Leitor, "IE");
      i.CNPJ = textoRet(Leitor, "CNPJ");
      i.CPF = textoRet(Leitor, "CPF");
      i.UF = textoRet(Leitor, "UF");
      i.cSit = inteiroRet(Leitor, "cSit");
      i.indCredNFe = inteiroRet(Leitor, "indCredNFe");
      i.indCredCTe = inteiroRet(Leitor, "indCredCTe");
      i.xNome = textoRet(Leitor, "xNome");
      i.xFant = textoRet(Leitor, "xFant");
      i.xRegApur = textoRet(Leitor, "xRegApur");
      i.CNAE = inteiroRet(Leitor, "CNAE");
      i.dIniAtiv = dataRet(Leitor, "dIniAtiv");
      i.dUltSit = dataRet(Leitor, "dUltSit");
      i.dBaixa = dataRet(Leitor, "dBaixa");
      i.IEUnica = textoRet(Leitor, "IEUnica");
      i.IEAtual = textoRet(Leitor, "IEAtual");
      i.xLgr = textoRet(Leitor, "xLgr");
      i.nro = textoRet(Leitor, "nro");
      i.xCpl = textoRet(Leitor, "xCpl");
      i.xBairro = textoRet(Leitor, "xBairro");
      i.cMun = inteiroRet(Leitor, "cMun");
      i.xMun = textoRet(Leitor, "xMun");
      i.CEP = inteiroRet(Leitor, "CEP");
    }
    // As with the batch protocols, a blank entry keeps the list from being empty after a true
    // result.
    if (!algum) InfCad.Add();
    return true;
  });
}

bool TRetDPEC::LerXml() {
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "infDPECReg")) return false;
    Id = Leitor.LerAtributo(QStringLiteral("infDPECReg Id="));
    tpAmb = ambienteRet(Leitor);
    verAplic = textoRet(Leitor, "verAplic");
    cStat = inteiroRet(Leitor, "cStat");
    xMotivo = textoRet(Leitor, "xMotivo");
    // The registration's date, number and note key are taken only with status 124.
    if (cStat == 124) {
      dhRegDPEC = dataHoraRet(Leitor, "dhRegDPEC");
      nRegDPEC = textoRet(Leitor, "nRegDPEC");
      chNFE = textoRet(Leitor, "chNFe");
    }
    return true;
  });
}

// The summary's NSU: the authority sends it as an attribute of the summary
// (`<resNFe NSU="41">`); an element of that name is read as well.
static QString nsuRet(const TLeitor& l) {
  // Works on the current group, so the summary must be selected before the call. An attribute that
  // is present but empty falls back to the element too.
  const QString atributo = l.LerAtributo(QStringLiteral("NSU="));
  return atributo.isEmpty() ? textoRet(l, "NSU") : atributo;
}

bool TRetConsNFeDest::LerXml() {
  // Stored before the guarded read, so the raw answer is at hand even when the result is false.
  XML = Leitor.Arquivo();
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "retConsNFeDest")) return false;
    // Shared by the code conversions below and not looked at afterwards: an unlisted code takes
    // whatever value its converter returns and does not stop the read.
    bool ok = false;
    lerCabecalhoNacionalRet(Leitor, *this, QStringLiteral("retConsNFeDest"));
    indCont = StrToIndicadorContinuacao(ok, textoRet(Leitor, "indCont"));
    ultNSU = textoRet(Leitor, "ultNSU");
    for (int n = 1; temGrupoRet(Leitor, "ret", 2, n); ++n) {
      // An item is added for each group found, even when it holds neither of the two summaries.
      // The parts that are absent keep their defaults.
      TRetCollectionItem& item = ret.Add();
      if (temGrupoRet(Leitor, "resNFe", 3)) {
        TresNFe& r = item.resNFe;
        r.NSU = nsuRet(Leitor);
        r.chNFe = textoRet(Leitor, "chNFe");
        r.CNPJCPF = textoRet(Leitor, "CNPJ");
        // Company and person share one field: the CPF is read only when there is no CNPJ.
        if (r.CNPJCPF.isEmpty()) r.CNPJCPF = textoRet(Leitor, "CPF");
        r.xNome = textoRet(Leitor, "xNome");
        r.IE = textoRet(Leitor, "IE");
        r.dEmi = dataRet(Leitor, "dEmi");
        r.tpNF = tipoNFRet(Leitor);
        r.vNF = Leitor.LerCampo(TpcnFormatoCampo::fcDecimal2, QStringLiteral("vNF")).Moeda();
        r.digVal = textoRet(Leitor, "digVal");
        r.dhRecbto = dataHoraRet(Leitor, "dhRecbto");
        r.cSitNFe = StrToSituacaoNFe(ok, textoRet(Leitor, "cSitNFe"));
        r.cSitConf = StrToSituacaoManifDest(ok, textoRet(Leitor, "cSitConf"));
      }
      // Selected at level 3 like the note summary, so both are looked for inside the same item and
      // not one within the other.
      if (temGrupoRet(Leitor, "resCCe", 3)) {
        TresCCe& c = item.resCCe;
        c.NSU = nsuRet(Leitor);
        c.chNFe = textoRet(Leitor, "chNFe");
        c.dhEvento = dataHoraRet(Leitor, "dhEvento");
        c.tpEvento = StrToTpEvento(ok, textoRet(Leitor, "tpEvento"));
        // The field is a single byte and holds 0 to 255.
        c.nSeqEvento = quint8(inteiroRet(Leitor, "nSeqEvento"));
        c.descEvento = textoRet(Leitor, "descEvento");
        c.xCorrecao = textoRet(Leitor, "xCorrecao");
        c.tpNF = tipoNFRet(Leitor);
        c.dhRecbto = dataHoraRet(Leitor, "dhRecbto");
      }
    }
    return true;
  });
}

bool TRetDownloadNFe::LerXml() {
  XML = Leitor.Arquivo();
  return lerSemErroRet([this] {
    if (!temGrupoRet(Leitor, "retDownloadNFe")) return false;
    lerCabecalhoNacionalRet(Leitor, *this, QStringLiteral("retDownloadNFe"));
    bool algum = false;
    for (int n = 1; temGrupoRet(Leitor, "retNFe", 2, n); ++n) {
      TRetNFeCollectionItem& item = retNFe.Add();
      algum = true;
      item.chNFe = textoRet(Leitor, "chNFe");
      item.cStat = inteiroRet(Leitor, "cStat");
      item.xMotivo = textoRet(Leitor, "xMotivo");
      // The declaration is put in front so that the note's content can be saved as a document of
      // its own. The text is therefore never empty, and it is the item's `cStat`, not this field,
      // that tells whether a note came.
      item.procNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") +
                     ConteudoDaTag(Leitor.GrupoCompleto(), QStringLiteral("procNFe"));
    }
    // An answer without notes still leaves one blank entry to read.
    if (!algum) retNFe.Add();
    return true;
  });
}
