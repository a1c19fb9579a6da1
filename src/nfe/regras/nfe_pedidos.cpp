/*
 * Builds the XML text of the request messages, from the status query and the cancellation to the
 * DPEC messages. Each GerarXml picks the form its schema allows, opens the root through
 * abrirPedido, writes the fields in a fixed order into its own Gerador and closes the groups it
 * opened. Alerts do not stop the writing: the text is completed even when the result is false, so
 * the result has to be looked at before the text is used. A schema without a form returns false
 * earlier, before Gerador is touched, so it still holds whatever an earlier call left.
 */
#include "nfe/regras/nfe_pedidos.h"

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// One form of a message: the version the layout table gives for the
// schema, the version written and whether the XML declaration comes first.
struct TFormaPedido {
  // Only compared with the table's answer, never written. It may differ from the version written:
  // consNFeDest is found under 2.00 and goes out as 1.01.
  const char* versaoTabela;
  const char* versao;
  // TinutNFe also reads this flag to decide whether the year enters its Id, so changing it there
  // changes more than the first line of the XML.
  bool declaracao;
};

// The form of a request under its schema, or null when the message has none.
template <std::size_t N>
const TFormaPedido* formaDoPedido(TpcnSchema schema, TLeiaute leiaute, const TFormaPedido (&formas)[N]) {
  // The result points into the caller's array, which must outlive its use; the callers keep theirs
  // static. N is deduced, so a new form needs only a new row, and the first row with an equal
  // version text wins.
  QString versao;
  VersaoLeiaute(schema, leiaute, versao);
  for (const TFormaPedido& f : formas)
    if (versao == QLatin1String(f.versaoTabela)) return &f;
  return nullptr;
}

// Clears the output, writes the declaration when the form asks for it and
// opens the root with the namespace and the version (the version first when
// asked).
void abrirPedido(TGerador& g, const TFormaPedido& forma, const QString& raiz, bool versaoPrimeiro = false,
                 const QString& id = {}) {
  // The generator lives as long as the request object, so a repeated GerarXml has to start from an
  // empty output or the second message would follow the first.
  g.LimparXml();
  if (forma.declaracao)
    g.GerarGrupo(QStringLiteral("?xml"), {}, false,
                 {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("encoding"), QStringLiteral("UTF-8")}});
  const TAtributoXml ns{QStringLiteral("xmlns"), NamespaceNFe()};
  const TAtributoXml versao{QStringLiteral("versao"), QLatin1String(forma.versao)};
  // The root stays open on return. The caller must close it with "/" and the same name after its
  // last field.
  g.GerarGrupo(raiz, id, true, versaoPrimeiro ? QList<TAtributoXml>{versao, ns} : QList<TAtributoXml>{ns, versao});
}

// A required field of a request.
void campoPedido(TGerador& g, TpcnFormatoCampo tipo, const char* id, const char* tag, int min, int max,
                 const TValorCampo& valor, const char* descricao) {
  // Descriptions carry accents and are read as UTF-8; ids and tags are plain ASCII, for which
  // Latin-1 is enough.
  g.GerarCampo(tipo, QString::fromLatin1(id), QString::fromLatin1(tag), min, max, 1, valor,
               QString::fromUtf8(descricao));
}

// Used for rules that campoPedido's length limits cannot express, such as check digits or the
// order of two numbers. It is called beside the field and does not keep it from being written.
void alertaPedido(TGerador& g, const char* id, const char* tag, const char* descricao, const char* mensagem) {
  g.RegistrarAlerta(QString::fromLatin1(id), QString::fromLatin1(tag), QString::fromUtf8(descricao),
                    QString::fromUtf8(mensagem));
}

void campoAmbiente(TGerador& g, const char* id, TpcnTipoAmbiente tpAmb) {
  campoPedido(g, TpcnFormatoCampo::fcTexto, id, "tpAmb", 1, 1, TpAmbToStr(tpAmb), "Identificação do Ambiente");
}

void campoServico(TGerador& g, const char* id, const char* servico) {
  // Minimum and maximum are both the length of the service name, 6 for "STATUS". The count is in
  // bytes, which equals the characters only while the names stay ASCII.
  const int n = int(qstrlen(servico));
  campoPedido(g, TpcnFormatoCampo::fcTexto, id, "xServ", n, n, QString::fromLatin1(servico), "Descrição do serviço");
}

// The checks never let an error out of a request: a value that does not
// read as a number fails.
bool cnpjValidoPedido(const QString& cnpj) {
  // Only ErroConversao is turned into a failed check; an exception of another type would still
  // leave GerarXml.
  try {
    return ValidarCNPJ(cnpj);
  } catch (const ErroConversao&) {
    return false;
  }
}

bool ieValidaPedido(const QString& ie, const QString& uf) {
  try {
    return ValidarIE(ie, uf, true);
  } catch (const ErroConversao&) {
    return false;
  }
}

constexpr const char* kDescricaoUF = "Código do UF (Unidade da Federação)";

}  // namespace

bool TConsStatServ::GerarXml() {
  static const TFormaPedido formas[] = {{"2.00", "2.00", false}, {"1.07", "1.07", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsStatServ, formas);
  // This exit raises no alert, so an empty alert list alone does not prove that a message was
  // written; the return value does.
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("consStatServ"));
  campoAmbiente(Gerador, "FP03", tpAmb);
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "FP04", "cUF", 2, 2, cUF, kDescricaoUF);
  campoServico(Gerador, "FP05", "STATUS");
  Gerador.GerarGrupo(QStringLiteral("/consStatServ"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TcancNFe::GerarXml() {
  static const TFormaPedido formas[] = {{"2.00", "2.00", false}, {"1.07", "1.07", true}};
  const TFormaPedido* forma = formaDoPedido(Schema, TLeiaute::CancNFe, formas);
  if (!forma) return false;
  // One digits-only copy serves the Id, the chNFe field and the key check, so the three cannot
  // disagree when the key was typed with blanks or a prefix. The member itself stays as given.
  const QString chave = SomenteNumeros(chNFe);
  abrirPedido(Gerador, *forma, QStringLiteral("cancNFe"));
  Gerador.GerarGrupo(QStringLiteral("infCanc"), {}, true, {{QStringLiteral("Id"), QStringLiteral("ID") + chave}});
  campoAmbiente(Gerador, "CP05", tpAmb);
  campoServico(Gerador, "CP06", "CANCELAR");
  campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "CP07", "chNFe", 44, 44, chave, "Chave da NFe");
  // The prefix is put back because the digits were stripped of it above and the check is given the
  // key in its "NFe" form.
  if (!ValidarChave(QStringLiteral("NFe") + chave)) alertaPedido(Gerador, "CP07", "chNFe", "", "Chave de NFe inválida");
  campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "CP08", "nProt", 15, 15, SomenteNumeros(nProt),
              "Numero do protocolo");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "CP09", "xJust", 15, 255, xJust, "Justificativa");
  Gerador.GerarGrupo(QStringLiteral("/infCanc"));
  Gerador.GerarGrupo(QStringLiteral("/cancNFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TConsSitNFe::GerarXml() {
  // The newer form hangs on 2.01, not on the 2.00 of the neighbouring messages: a schema whose
  // table entry for this layout is 2.00 would get no form.
  static const TFormaPedido formas[] = {{"2.01", "2.01", false}, {"1.07", "1.07", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsSitNFe, formas);
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("consSitNFe"));
  campoAmbiente(Gerador, "EP03", tpAmb);
  campoServico(Gerador, "EP04", "CONSULTAR");
  campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "EP05", "chNFe", 44, 44, chNFe, "Chave da NFe");
  Gerador.GerarGrupo(QStringLiteral("/consSitNFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TinutNFe::GerarXml() {
  static const TFormaPedido formas[] = {{"2.00", "2.00", false}, {"1.07", "1.07", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::InutNFe, formas);
  if (!forma) return false;
  // The form without the XML declaration, 2.00, is the one whose Id carries the year.
  const bool comAno = !forma->declaracao;
  // The Id must repeat the values of the fields below, in this order and with these widths. With
  // the year it has 2 + 2 + 2 + 14 + 2 + 3 + 9 + 9 = 43 characters, so a CNPJ with digits missing
  // makes it shorter and raises the alert after the group is opened. It is kept in m_id, which is
  // renewed only when a form was found.
  m_id = QStringLiteral("ID") + NumeroComZeros(cUF, 2) + (comAno ? NumeroComZeros(ano, 2) : QString()) +
         SomenteNumeros(CNPJ) + NumeroComZeros(modelo, 2) + NumeroComZeros(serie, 3) + NumeroComZeros(nNFIni, 9) +
         NumeroComZeros(nNFFin, 9);
  abrirPedido(Gerador, *forma, QStringLiteral("inutNFe"));
  Gerador.GerarGrupo(QStringLiteral("infInut"), {}, true, {{QStringLiteral("Id"), m_id}});
  if (m_id.size() < (comAno ? 43 : 39)) alertaPedido(Gerador, "DP04", "ID", "", "ID de inutilização inválido");
  campoAmbiente(Gerador, "DP05", tpAmb);
  campoServico(Gerador, "DP06", "INUTILIZAR");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP07", "cUF", 2, 2, cUF, kDescricaoUF);
  // The field's own limits cover just the two digits; this adds whether the code is one of a
  // state.
  if (!ValidarCodigoUF(cUF)) alertaPedido(Gerador, "DP07", "cUF", kDescricaoUF, "Conteúdo inválido");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP08", "ano", 2, 2, ano, "Ano");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "DP09", "CNPJ", 14, 14, SomenteNumeros(CNPJ), "CNPJ(MF)");
  if (!cnpjValidoPedido(CNPJ)) alertaPedido(Gerador, "DP09", "CNPJ", "CNPJ(MF)", "Conteúdo inválido");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP10", "mod", 2, 2, modelo, "Modelo");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP11", "serie", 1, 3, serie, "Série do Documento Fiscal");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP12", "nNFIni", 1, 9, nNFIni, "Numero inicial");
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "DP13", "nNFFin", 1, 9, nNFFin, "Numero final");
  // Equal numbers are accepted and void one single number.
  if (nNFFin < nNFIni)
    alertaPedido(Gerador, "DP13", "nNFFin", "Numero final", "O numero final não pode ser menor que o inicial");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "CP14", "xJust", 15, 255, xJust, "Justificativa");
  Gerador.GerarGrupo(QStringLiteral("/infInut"));
  Gerador.GerarGrupo(QStringLiteral("/inutNFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TConsReciNFe::GerarXml() {
  // The older form of this message is 1.10, not 1.07, so the rows cannot be shared with the other
  // requests.
  static const TFormaPedido formas[] = {{"2.00", "2.00", false}, {"1.10", "1.10", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsReciNFe, formas);
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("consReciNFe"));
  campoAmbiente(Gerador, "BP03", tpAmb);
  campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "BP04", "nRec", 15, 15, nRec, "Numero do recibo");
  Gerador.GerarGrupo(QStringLiteral("/consReciNFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TConsCad::GerarXml() {
  static const TFormaPedido formas[] = {{"2.00", "2.00", false}, {"1.01", "1.01", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsCad, formas);
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("ConsCad"));
  Gerador.GerarGrupo(QStringLiteral("infCons"));
  campoServico(Gerador, "GP04", "CONS-CAD");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "GP05", "UF", 2, 2, UF, "Sigla da UF");
  // At most one identification goes out, and the order decides which: a filled IE hides the CNPJ
  // and the CPF, and a filled CNPJ hides the CPF. Callers wanting a search by CPF must leave the
  // other two empty.
  if (!IE.isEmpty())
    campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "GP06", "IE", 2, 14, IE, "Inscrição Estadual");
  else if (!CNPJ.isEmpty())
    Gerador.GerarCampoCNPJCPF(QStringLiteral("GP07"), QStringLiteral("CNPJ"), CNPJ);
  else if (!CPF.isEmpty())
    Gerador.GerarCampoCNPJCPF(QStringLiteral("GP08"), QStringLiteral("CPF"), CPF);
  Gerador.GerarGrupo(QStringLiteral("/infCons"));
  Gerador.GerarGrupo(QStringLiteral("/ConsCad"));
  return Gerador.ListaDeAlertas.isEmpty();
}

// Makes a deep copy: every item is created anew through Add and assigned by value, so the two
// collections share no items afterwards. References taken earlier to this collection's items
// become invalid at Clear.
TresNFeCollection& TresNFeCollection::operator=(const TresNFeCollection& outra) {
  // Without this test, assigning a collection to itself would clear the source before it is
  // copied.
  if (this == &outra) return *this;
  Clear();
  for (int i = 0; i < outra.Count(); ++i) Add() = outra.Items(i);
  return *this;
}

bool TEnvDPEC::GerarXml() {
  static const TFormaPedido formas[] = {{"1.01", "1.01", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::EnvDPEC, formas);
  if (!forma) return false;
  // A reference, not a copy: the CNPJ and IE are reduced to digits in the request itself and stay
  // so after the call. An IE of "12.345-6" becomes "123456", and the checks below work on that
  // form.
  TideDec& dec = infDPEC.IdeDec;
  dec.CNPJ = SomenteNumeros(dec.CNPJ);
  dec.IE = SomenteNumeros(dec.IE);
  abrirPedido(Gerador, *forma, QStringLiteral("envDPEC"), true);
  // The Id is "DPEC" plus the digits of infDPEC.ID; the signature's URI below is made from the
  // same digits, so the two have to change together.
  Gerador.GerarGrupo(QStringLiteral("infDPEC"), {}, true,
                     {{QStringLiteral("Id"), QStringLiteral("DPEC") + SomenteNumeros(infDPEC.ID)}});
  Gerador.GerarGrupo(QStringLiteral("ideDec"));
  campoPedido(Gerador, TpcnFormatoCampo::fcInteiro, "AP06", "cUF", 2, 2, dec.cUF, kDescricaoUF);
  if (!ValidarCodigoUF(dec.cUF)) alertaPedido(Gerador, "AP06", "cUF", kDescricaoUF, "Conteúdo inválido");
  campoAmbiente(Gerador, "AP07", dec.tpAmb);
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "AP08", "verProc", 1, 20, dec.verProc,
              "Versão do Processo de emissão da NF-e");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "AP09", "CNPJ", 14, 14, dec.CNPJ, "CNPJ(MF)");
  if (!cnpjValidoPedido(dec.CNPJ)) alertaPedido(Gerador, "AP09", "CNPJ", "CNPJ(MF)", "Conteúdo inválido");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "AP10", "IE", 2, 14, dec.IE, "Inscrição Estadual");
  // The IE is checked only when the option asks for it and digits are left after the cleaning. The
  // state comes from the declarant's cUF, so a wrong cUF can also make this check fail.
  if (Opcoes.ValidarInscricao && !dec.IE.isEmpty() && !ieValidaPedido(dec.IE, CodigoParaUF(dec.cUF)))
    alertaPedido(Gerador, "AP10", "IE", "Inscrição Estadual", "Conteúdo inválido");
  Gerador.GerarGrupo(QStringLiteral("/ideDec"));
  // One resNFe group for each note, in the order of the collection; an empty collection writes
  // none and raises no alert here.
  for (int i = 0; i < infDPEC.resNFe.Count(); ++i) {
    TresNFeCollectionItem& item = infDPEC.resNFe.Items(i);
    // Changed in the item itself, like the declarant's CNPJ, whereas the key below is cleaned only
    // for the output.
    item.CNPJCPF = SomenteNumeros(item.CNPJCPF);
    Gerador.GerarGrupo(QStringLiteral("resNFe"));
    campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "AP12", "chNFe", 44, 44, SomenteNumeros(item.chNFe),
                "Chave da NFe");
    Gerador.GerarCampoCNPJCPF(QStringLiteral("AP13"), QStringLiteral("AP14"), item.CNPJCPF);
    campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "AP15", "UF", 2, 2, item.UF, "Sigla da UF");
    campoPedido(Gerador, TpcnFormatoCampo::fcDecimal2, "AP16", "vNF", 1, 15, item.vNF, "Valor Total da NF-e");
    campoPedido(Gerador, TpcnFormatoCampo::fcDecimal2, "AP17", "vICMS", 1, 15, item.vICMS, "Valor do ICMS");
    campoPedido(Gerador, TpcnFormatoCampo::fcDecimal2, "AP18", "vST", 1, 15, item.vST,
                "Valor TOTAL Icms substituição Tributária");
    Gerador.GerarGrupo(QStringLiteral("/resNFe"));
  }
  Gerador.GerarGrupo(QStringLiteral("/infDPEC"));
  // The option is weighed against the values already in the signature. One holding only some of
  // its three values is written under taSempre alone, since it counts neither as complete nor as
  // empty.
  const bool assinar = signature.Gerar(Opcoes.GerarTagAssinatura);
  if (assinar) {
    // The URI must be set before signature.GerarXml, which builds the block in the signature's own
    // generator. The indentation option is copied so that both texts are laid out alike, and the
    // finished block is then added between the end of infDPEC and the end of the root.
    signature.URI = SomenteNumeros(infDPEC.ID);
    signature.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
    signature.GerarXml();
    Gerador.GerarTexto(signature.Gerador.ArquivoFormatoXML());
  }
  Gerador.GerarGrupo(QStringLiteral("/envDPEC"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TConsDPEC::GerarXml() {
  static const TFormaPedido formas[] = {{"1.01", "1.01", true}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsDPEC, formas);
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("consDPEC"), true);
  campoAmbiente(Gerador, "BP03", tpAmb);
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "BP04", "verAplic", 1, 20, verAplic, "Versão do aplicativo");
  // A text of blanks counts as not filled. The trimming serves this test only; the value is
  // written as it was given.
  const bool comChave = !chNFe.trimmed().isEmpty();
  const bool comRegistro = !nRegDPEC.trimmed().isEmpty();
  if (comChave) campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "BP05", "chNFe", 44, 44, chNFe, "Chave da NFe");
  if (comRegistro)
    campoPedido(Gerador, TpcnFormatoCampo::fcNumerico, "BP06", "nRegDPEC", 15, 15, nRegDPEC,
                "Número de registro do DPEC");
  Gerador.GerarGrupo(QStringLiteral("/consDPEC"));
  // Raised once the message is closed: with both fields filled the XML holds both and the result
  // is false. With neither, no alert is raised here.
  if (comChave && comRegistro)
    alertaPedido(Gerador, "BP05/BP06", "chNFe/nRegDPEC", "Chave da NFe/Número de registro do DPEC",
                 "Somente um campo deve ser preenchido");
  return Gerador.ListaDeAlertas.isEmpty();
}

bool TConsNFeDest::GerarXml() {
  // The only message here whose table version and written version differ: the schema is recognised
  // by 2.00 and the root says 1.01. There is no older form, so other schemas return false.
  static const TFormaPedido formas[] = {{"2.00", "1.01", false}};
  const TFormaPedido* forma = formaDoPedido(schema, TLeiaute::ConsNFeDest, formas);
  if (!forma) return false;
  abrirPedido(Gerador, *forma, QStringLiteral("consNFeDest"));
  campoAmbiente(Gerador, "IP03", tpAmb);
  campoServico(Gerador, "IP04", "CONSULTAR NFE DEST");
  // The same digits-only text is written and checked; the CNPJ member keeps its punctuation.
  const QString cnpj = SomenteNumeros(CNPJ);
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "IP05", "CNPJ", 14, 14, cnpj, "CNPJ(MF)");
  if (!cnpjValidoPedido(cnpj)) alertaPedido(Gerador, "IP05", "CNPJ", "CNPJ(MF)", "Conteúdo inválido");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "IP06", "indNFe", 1, 1, IndicadorNFeToStr(indNFe),
              "Indicador de NF-e consultada");
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "IP07", "indEmi", 1, 1, IndicadorEmissorToStr(indEmi),
              "Indicador do Emissor da NF-e");
  // The field needs at least one character, so a first query with no number yet sends "0".
  campoPedido(Gerador, TpcnFormatoCampo::fcTexto, "IP08", "ultNSU", 1, 15,
              ultNSU.isEmpty() ? QStringLiteral("0") : ultNSU, "Último NSU recebido pela Empresa");
  Gerador.GerarGrupo(QStringLiteral("/consNFeDest"));
  return Gerador.ListaDeAlertas.isEmpty();
}
