/*
 * Drives the writing of a whole NF-e and writes its identification group with the referenced
 * documents. GerarXml settles the access key first and stores it in the model, because the
 * identification fields are read from there; the groups, the signature and the protocol envelope
 * follow. Values pass from the model through Campo into the shared generator, which gathers both
 * the output and the alerts. A failed check adds an alert and the writing goes on, so callers must
 * look at the result of GerarXml before using the XML.
 */
#include "nfe/regras/nfe_escrita.h"

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_layout_txt.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Takes 30 December 1899, day zero of the OLE date count, and anything before it as no date, even
// though QDateTime calls such a value valid.
bool dataDefinidaEscrita(const QDateTime& d) { return d.isValid() && d.date() > QDate(1899, 12, 30); }

}  // namespace

TNFeW::TNFeW(TNFe& nfe) : NFe(nfe) {
  Gerador.TagsForaDoNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
}

double TNFeW::Versao() const { return NFe.infNFe.Versao(); }

// IDs and tags are read as Latin-1 and must stay plain ASCII; descriptions are read as UTF-8
// because they hold accents. Zero in `ocorrencias` marks an optional field.
void TNFeW::Campo(TpcnFormatoCampo tipo, const char* id, const char* tag, int min, int max, int ocorrencias,
                  const TValorCampo& valor, const char* descricao) {
  Gerador.GerarCampo(tipo, QLatin1StringView(id), QLatin1StringView(tag), min, max, ocorrencias, valor,
                     QUtf8StringView(descricao));
}

void TNFeW::Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem) {
  Gerador.RegistrarAlerta(QString::fromLatin1(id), QString::fromLatin1(tag), QString::fromUtf8(descricao),
                          QString::fromUtf8(mensagem));
}

bool TNFeW::GerarXml() {
  const bool atual = Versao() >= 2.0;
  TIde& ide = NFe.Ide;

  // The access key; a valid Id already in the model wins.
  QString chave;
  bool montou;
  // The 2.00 key carries the emission form and a numeric code of 8 digits; the older key has no
  // emission form and a code of 9, so both come to 44 digits.
  if (atual) {
    schema = TpcnSchema::TsPL006;
    montou = MontarChaveAcesso(chave, ide.cUF, ide.cNF, NFe.Emit.CNPJCPF, ide.dEmi.date(),
                               TpEmisToStr(ide.tpEmis).toInt(), ide.nNF, ide.serie, ide.modelo);
  } else {
    schema = TpcnSchema::TsPL005c;
    montou = MontarChaveAcessoV1(chave, ide.cUF, ide.cNF, NFe.Emit.CNPJCPF, ide.dEmi.date(), ide.nNF, ide.serie,
                                 ide.modelo);
  }
  // This alert makes the result false even when a valid Id of the model is then used in place of
  // the key that failed.
  if (!montou) Alerta("A01", "infNFe", "Chave da NFe", "Erro ao gerar a chave da NFe!");
  const QString doModelo = NFe.infNFe.ID.trimmed();
  // The prefix is taken off in any case and put back once, so an accepted Id beginning "nfe" or
  // "NFE" comes out with the exact "NFe".
  const QString id = !doModelo.isEmpty() && ValidarChave(doModelo)
                         ? QStringLiteral("NFe") + doModelo.toUpper().remove(QLatin1String("NFE"))
                         : chave;
  NFe.infNFe.ID = id;
  // Both are read back from the final Id, which may be the model's own and differ from the fields.
  // This has to come before GerarIde, or the group would contradict the key.
  ide.cDV = UltimoDigito(id);
  ide.cNF = ExtrairCodigoNumerico(id, Versao());

  Gerador.LayoutArquivoTXT.clear();
  if (Opcoes.GerarTXTSimultaneamente) {
    QString versaoTxt;
    VersaoLeiaute(schema, TLeiaute::NFeTXT, versaoTxt);
    // The TXT version follows from `schema`, so the schema must be set by now; without the option
    // the layout stays empty.
    Gerador.LayoutArquivoTXT = ObterLayoutTXT(versaoTxt).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  Gerador.LimparXml();
  Gerador.ArquivoFormatoTXT.clear();

  const bool comProtocolo = !NFe.procNFe.nProt.isEmpty();
  if (comProtocolo) {
    Gerador.GerarGrupo(QStringLiteral("?xml"), {}, false,
                       {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("encoding"), QStringLiteral("UTF-8")}});
    Gerador.GerarGrupo(QStringLiteral("nfeProc"), {}, true,
                       {{QStringLiteral("versao"), QStringLiteral("2.00")}, {QStringLiteral("xmlns"), NamespaceNFe()}});
  }
  Gerador.GerarGrupo(QStringLiteral("NFe"), {}, true, {{QStringLiteral("xmlns"), NamespaceNFe()}});
  Gerador.GerarGrupo(QStringLiteral("infNFe"), {}, true,
                     {{QStringLiteral("versao"), QString::number(Versao(), 'f', 2)}, {QStringLiteral("Id"), id}});
  // The layout defines these groups as an ordered sequence, so changing the order of the calls
  // makes the document fail the schema.
  GerarIde();
  GerarEmit();
  GerarAvulsa();
  GerarDest();
  GerarRetirada();
  GerarEntrega();
  GerarDet();
  GerarTotal();
  GerarTransp();
  GerarCobr();
  GerarInfAdic();
  GerarExporta();
  GerarCompra();
  GerarCana();
  Gerador.GerarGrupo(QStringLiteral("/infNFe"));

  TSignature& assinatura = NFe.signature;
  const bool assinar = assinatura.Gerar(Opcoes.GerarTagAssinatura);
  if (assinar) {
    // The signature refers to the key without its "NFe" prefix here, hence the cut of three
    // characters. It is built in a generator of its own, which needs the same indentation setting,
    // and its text is added after infNFe closes because the two are siblings inside NFe.
    assinatura.URI = id.mid(3);
    assinatura.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
    assinatura.GerarXml();
    Gerador.GerarTexto(assinatura.Gerador.ArquivoFormatoXML());
  }
  Gerador.GerarGrupo(QStringLiteral("/NFe"));

  if (comProtocolo) {
    GerarGrupoProtNFe(Gerador, ValoresProtNFe(NFe.procNFe));
    Gerador.GerarGrupo(QStringLiteral("/nfeProc"));
  }
  Gerador.FinalizarTXT(id);
  return Gerador.ListaDeAlertas.isEmpty();
}

// ---------------------------------------------------------------------------
// Identification

void TNFeW::GerarIde() {
  using F = TpcnFormatoCampo;
  const TIde& ide = NFe.Ide;
  const bool atual = Versao() >= 2.0;
  Gerador.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
  Campo(F::fcInteiro, "B02", "cUF", 2, 2, 1, ide.cUF, "Código do UF (Unidade da Federação)");
  if (!ValidarCodigoUF(ide.cUF)) Alerta("B02", "cUF", "Código do UF (Unidade da Federação)", "Conteúdo inválido");
  // Written as text to keep the zeros: code 1234 gives "00001234" in layout 2.00 and "000001234"
  // in the older one.
  const int tamanhoCNF = atual ? 8 : 9;
  Campo(F::fcTexto, "B03", "cNF", tamanhoCNF, tamanhoCNF, 1, NumeroComZeros(ide.cNF, tamanhoCNF),
        "Número da Nota Fiscal Eletrônica");
  Campo(F::fcTexto, "B04", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação");
  Campo(F::fcTexto, "B05", "indPag", 1, 1, 1, IndPagToStr(ide.indPag), "Indicador da forma de pagamento");
  Campo(F::fcInteiro, "B06", "mod", 2, 2, 1, ide.modelo, "Modelo");
  Campo(F::fcInteiro, "B07", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal");
  Campo(F::fcInteiro, "B08", "nNF", 1, 9, 1, ide.nNF, "Número do Documento Fiscal");
  Campo(F::fcData, "B09", "dEmi", 10, 10, 1, ide.dEmi, "Data de emissão");
  Campo(F::fcData, "B10", "dSaiEnt", 10, 10, 0, ide.dSaiEnt, "Data de saída ou entrada da mercadoria/produto");
  // The time is written only beside a real date; day zero counts as none.
  if (dataDefinidaEscrita(ide.dSaiEnt))
    Campo(F::fcHora, "B10a", "hSaiEnt", 8, 8, 0, ide.hSaiEnt, "Hora de saída ou entrada da mercadoria/produto");
  Campo(F::fcTexto, "B11", "tpNF", 1, 1, 1, TpNFToStr(ide.tpNF), "Tipo do Documento Fiscal");
  Campo(F::fcInteiro, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, "Código do Município FG");
  if (!ValidarCodigoMunicipio(ide.cMunFG)) Alerta("B12", "cMunFG", "Código do Município FG", "Conteúdo inválido");
  GerarNFref();
  // GerarNFref opens groups with IDs of their own, such as B12a, so the level is set back to the
  // identification group for the fields below.
  Gerador.IDNivel = QStringLiteral("B01");
  Campo(F::fcTexto, "B21", "tpImp", 1, 1, 1, TpImpToStr(ide.tpImp), "Formato de Impressão do DANFE");
  Campo(F::fcTexto, "B22", "tpEmis", 1, 1, 1, TpEmisToStr(ide.tpEmis), "Forma de Emissão da NF-e");
  Campo(F::fcInteiro, "B23", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador");
  Campo(F::fcTexto, "B24", "tpAmb", 1, 1, 1, TpAmbToStr(ide.tpAmb), "Identificação do Ambiente");
  Campo(F::fcTexto, "B25", "finNFe", 1, 1, 1, FinNFeToStr(ide.finNFe), "Finalidade de emissão da NFe");
  Campo(F::fcTexto, "B26", "procEmi", 1, 1, 1, ProcEmiToStr(ide.procEmi), "Processo de emissão da NF-e");
  Campo(F::fcTexto, "B27", "verProc", 1, 20, 1, ide.verProc, "Versão do Processo de emissão da NF-e");
  if (dataDefinidaEscrita(ide.dhCont))
    Campo(F::fcTexto, "B28", "dhCont", 19, 19, 0, ide.dhCont.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")),
          "Data e Hora de entrada em contingencia");
  Campo(F::fcTexto, "B29", "xJust", 1, 256, 0, ide.xJust, "Justificativa de entrada em contingencia");
  Gerador.GerarGrupo(QStringLiteral("/ide"));
}

// Each kind of reference is tested on its own, by a number above zero or a text that is not empty.
// An entry with two kinds filled would write both into one NFref, where the layout allows one, so
// fill just one per entry.
void TNFeW::GerarNFref() {
  using F = TpcnFormatoCampo;
  const TNFrefCollection& refs = NFe.Ide.NFref;
  // A key of a note or of a CT-e: its digits, checked as an access key.
  auto chave = [this](const char* id, const char* tag, const QString& valor, const char* descricao) {
    // Reducing to digits lets a key with a prefix or spaces through; "NFe" is then added only for
    // the check, for a CT-e key as well.
    const QString digitos = SomenteNumeros(valor);
    Campo(F::fcNumerico, id, tag, 44, 44, 1, digitos, descricao);
    if (!ValidarChave(QStringLiteral("NFe") + digitos)) Alerta(id, tag, descricao, "Conteúdo inválido");
  };
  for (int i = 0; i < refs.Count(); ++i) {
    const TNFrefCollectionItem& r = refs.Items(i);
    Gerador.GerarGrupo(QStringLiteral("NFref"), QStringLiteral("B12a"));
    if (!r.refNFe.isEmpty()) chave("B13", "refNFe", r.refNFe, "Chave de acesso das NF-e referenciadas");
    if (r.RefNF.nNF > 0) GerarRefNF(i);
    if (r.RefNFP.nNF > 0) GerarRefNFP(i);
    if (!r.refCTe.isEmpty()) chave("B20i", "refCTe", r.refCTe, "Chave de acesso do CT-e referenciado");
    if (!r.RefECF.nCOO.isEmpty()) GerarRefECF(i);
    Gerador.GerarGrupo(QStringLiteral("/NFref"));
  }
}

// Shared by GerarRefNF and GerarRefNFP, which differ only in the field IDs. AAMM is year then
// month: March 2011 is "1103".
void TNFeW::UFeAnoMes(const char* idUF, const char* idAnoMes, int cUF, const QString& AAMM) {
  Campo(TpcnFormatoCampo::fcInteiro, idUF, "cUF", 2, 2, 1, cUF, "Código do UF (Unidade da Federação)");
  if (!ValidarCodigoUF(cUF)) Alerta(idUF, "cUF", "Código do UF (Unidade da Federação)", "Conteúdo inválido");
  Campo(TpcnFormatoCampo::fcNumerico, idAnoMes, "AAMM", 4, 4, 1, AAMM, "Ano e Mês");
  if (!ValidarAnoMes(AAMM)) Alerta(idAnoMes, "AAMM", "Ano e Mês", "Periodo inválido");
}

void TNFeW::GerarRefNF(int i) {
  using F = TpcnFormatoCampo;
  const TRefNF& r = NFe.Ide.NFref.Items(i).RefNF;
  Gerador.GerarGrupo(QStringLiteral("refNF"), QStringLiteral("B14"));
  UFeAnoMes("B15", "B16", r.cUF, r.AAMM);
  // This reference holds a CNPJ only, so both ID arguments are the same and the home country code
  // is fixed.
  Gerador.GerarCampoCNPJCPF(QStringLiteral("B17"), QStringLiteral("B17"), r.CNPJ, 1058);
  Campo(F::fcInteiro, "B18", "mod", 2, 2, 1, r.modelo, "Modelo");
  if (!ValidarModeloReferenciado(r.modelo)) Alerta("B18", "mod", "Modelo", "Modelo de documento inválido");
  Campo(F::fcInteiro, "B19", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal");
  Campo(F::fcInteiro, "B20", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal");
  Gerador.GerarGrupo(QStringLiteral("/refNF"));
}

void TNFeW::GerarRefNFP(int i) {
  using F = TpcnFormatoCampo;
  const TRefNFP& r = NFe.Ide.NFref.Items(i).RefNFP;
  Gerador.GerarGrupo(QStringLiteral("refNFP"), QStringLiteral("B20a"));
  UFeAnoMes("B20b", "B20c", r.cUF, r.AAMM);
  // A producer may have a CNPJ or a CPF, each with its own ID; the country is taken from the
  // issuer's address.
  Gerador.GerarCampoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), r.CNPJCPF, NFe.Emit.EnderEmit.cPais);
  Campo(F::fcTexto, "B20f", "IE", 1, 14, 1, r.IE, "Inscrição Estadual");
  Campo(F::fcInteiro, "B20f", "mod", 2, 2, 1, r.modelo.trimmed().toInt(), "Modelo");
  Campo(F::fcInteiro, "B20g", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal");
  Campo(F::fcInteiro, "B20h", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal");
  Gerador.GerarGrupo(QStringLiteral("/refNFP"));
}

void TNFeW::GerarRefECF(int i) {
  using F = TpcnFormatoCampo;
  const TRefECF& r = NFe.Ide.NFref.Items(i).RefECF;
  Gerador.GerarGrupo(QStringLiteral("refECF"), QStringLiteral("B20j"));
  Campo(F::fcTexto, "B20k", "mod", 2, 2, 1, ECFModRefToStr(r.modelo), "Modelo");
  Campo(F::fcInteiro, "B20l", "nECF", 3, 3, 1, r.nECF.trimmed().toInt(), "Número de ordem seqüencial do ECF");
  // The text becomes a number, "000123" giving 123; text that is not a number gives 0 and is still
  // written.
  Campo(F::fcInteiro, "B20m", "nCOO", 6, 6, 1, r.nCOO.trimmed().toInt(),
        "Número do Contador de Ordem de Operação - COO");
  Gerador.GerarGrupo(QStringLiteral("/refECF"));
}


// Receives only the limit, so the caller does the counting; nothing is cut or stopped here.
void TNFeW::AlertaMaximo(const char* id, const char* tag, const char* descricao, int maximo) {
  Gerador.RegistrarAlerta(QString::fromLatin1(id), QString::fromLatin1(tag), QString::fromUtf8(descricao),
                          QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
                              QString::number(maximo));
}
