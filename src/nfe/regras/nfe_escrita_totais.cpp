// The closing groups of the note: totals, transport, billing, additional
// information, export, purchase and sugar-cane supply.
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Tells whether a group of amounts is worth writing. Zero and negative amounts both count as
// absent: DezMilesimos of 0, -500 and 0 give false, while a single 1 among them gives true.
bool algumPositivoTotais(std::initializer_list<TMoeda> valores) {
  for (const TMoeda& v : valores)
    if (v.DezMilesimos > 0) return true;
  return false;
}

// These limits only trigger alerts. The loops that use them still write every item, so a list that
// is too long is reported but not cut.
constexpr int kMaximoReboques = 5;
constexpr int kMaximoDuplicatas = 120;
constexpr int kMaximoObservacoes = 10;
constexpr int kMaximoFornecimentosDia = 31;
constexpr int kMaximoDeducoes = 10;

}  // namespace

// The ICMS totals are always written. The two calls after it decide for themselves whether their
// group appears, so a note without services or withheld taxes has only ICMSTot inside total.
void TNFeW::GerarTotal() {
  Gerador.GerarGrupo(QStringLiteral("total"), QStringLiteral("W01"));
  GerarICMSTot();
  GerarISSQNtot();
  GerarRetTrib();
  Gerador.GerarGrupo(QStringLiteral("/total"));
}

void TNFeW::GerarICMSTot() {
  const TICMSTot& t = NFe.Total.ICMSTot;
  // Fixes the type, the lengths and the occurrence for the whole group. The occurrence is 1 here,
  // so each total is passed as required, unlike in ISSQNtot and retTrib, where it is 0.
  auto valor = [this](const char* id, const char* tag, const TMoeda& v, const char* descricao) {
    Campo(TpcnFormatoCampo::fcDecimal2, id, tag, 1, 15, 1, v, descricao);
  };
  Gerador.GerarGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
  valor("W03", "vBC", t.vBC, "Valor da BC do ICMS");
  valor("W04", "vICMS", t.vICMS, "Valor do ICMS");
  valor("W05", "vBCST", t.vBCST, "Valor da BC do ICMS ST");
  valor("W06", "vST", t.vST, "Valor TOTAL Icms substituição Tributária");
  valor("W07", "vProd", t.vProd, "Valor Total Bruto dos Produtos ou Serviços");
  valor("W08", "vFrete", t.vFrete, "Valor Total do Frete");
  valor("W09", "vSeg", t.vSeg, "Valor Total do Seguro");
  valor("W10", "vDesc", t.vDesc, "Valor do desconto");
  valor("W11", "vII", t.vII, "Valor do Imposto de Importação");
  valor("W12", "vIPI", t.vIPI, "Valor do Imposto sobre Produtos Industrializados");
  valor("W13", "vPIS", t.vPIS, "Valor do PIS");
  valor("W14", "vCOFINS", t.vCOFINS, "Valor do COFINS");
  valor("W15", "vOutro", t.vOutro, "Outras Despesas Acessórias");
  valor("W16", "vNF", t.vNF, "Valor Total da NF-e");
  Gerador.GerarGrupo(QStringLiteral("/ICMSTot"));
}

void TNFeW::GerarISSQNtot() {
  const TISSQNtot& t = NFe.Total.ISSQNtot;
  // One positive amount is enough to open the group. The values are taken from the model as they
  // are; nothing here adds up the items.
  if (!algumPositivoTotais({t.vServ, t.vBC, t.vISS, t.vPIS, t.vCOFINS})) return;
  auto valor = [this](const char* id, const char* tag, const TMoeda& v, const char* descricao) {
    Campo(TpcnFormatoCampo::fcDecimal2, id, tag, 1, 15, 0, v, descricao);
  };
  Gerador.GerarGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W17"));
  valor("W18", "vServ", t.vServ,
        "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  valor("W19", "vBC", t.vBC, "Valor da BC do ICMS");
  valor("W20", "vISS", t.vISS, "Valor do Imposto sobre Serviço");
  valor("W21", "vPIS", t.vPIS, "Valor do PIS");
  valor("W22", "vCOFINS", t.vCOFINS, "Valor do COFINS");
  Gerador.GerarGrupo(QStringLiteral("/ISSQNtot"));
}

void TNFeW::GerarRetTrib() {
  const TretTrib& t = NFe.Total.retTrib;
  // The bases count as well as the withheld amounts: a note with only vBCIRRF filled still gets
  // the group. The other six amounts are then passed on too, as optional fields.
  if (!algumPositivoTotais({t.vRetPIS, t.vRetCOFINS, t.vRetCSLL, t.vBCIRRF, t.vIRRF, t.vBCRetPrev, t.vRetPrev}))
    return;
  auto valor = [this](const char* id, const char* tag, const TMoeda& v, const char* descricao) {
    Campo(TpcnFormatoCampo::fcDecimal2, id, tag, 1, 15, 0, v, descricao);
  };
  Gerador.GerarGrupo(QStringLiteral("retTrib"), QStringLiteral("W23"));
  valor("W24", "vRetPIS", t.vRetPIS, "Valor Retido do PIS");
  valor("W25", "vRetCOFINS", t.vRetCOFINS, "Valor Retido do COFINS");
  valor("W26", "vRetCSLL", t.vRetCSLL, "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
  valor("W27", "vBCIRRF", t.vBCIRRF, "Base de Cálculo do IRRF");
  valor("W28", "vIRRF", t.vIRRF, "Valor do Imposto de Renda Retido na Fonte");
  valor("W29", "vBCRetPrev", t.vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social");
  valor("W30", "vRetPrev", t.vRetPrev, "Valor da Retenção da Previdência Social");
  Gerador.GerarGrupo(QStringLiteral("/retTrib"));
}

// The group is written even when there is no carrier, because the freight mode is required. Each
// part called below leaves itself out when it has no data, and the order of the calls is the order
// of the elements in the XML.
void TNFeW::GerarTransp() {
  using F = TpcnFormatoCampo;
  const TTransp& t = NFe.Transp;
  Gerador.GerarGrupo(QStringLiteral("transp"), QStringLiteral("X01"));
  Campo(F::fcTexto, "X02", "modFrete", 1, 1, 1, ModFreteToStr(t.modFrete), "Modalidade do Frete");
  GerarTranspTransporta();
  GerarTranspRetTransp();
  GerarTranspVeicTransp();
  GerarTranspReboque();
  // The wagon and the ferry belong between the trailers and the volumes, as their IDs X25a and
  // X25b show, so they cannot be gathered with modFrete above.
  Campo(F::fcTexto, "X25a", "vagao", 1, 20, 0, t.vagao, "Identificação do vagão");
  Campo(F::fcTexto, "X25b", "balsa", 1, 20, 0, t.balsa, "Identificação da balsa");
  GerarTranspVol();
  Gerador.GerarGrupo(QStringLiteral("/transp"));
}

void TNFeW::GerarTranspTransporta() {
  using F = TpcnFormatoCampo;
  const TTransporta& t = NFe.Transp.Transporta;
  bool algum = false;
  // Walks over pointers so that the six texts are not copied. One that is not blank after trimming
  // is enough to write the carrier.
  for (const QString* v : {&t.CNPJCPF, &t.xNome, &t.IE, &t.xEnder, &t.xMun, &t.UF})
    algum = algum || !v->trimmed().isEmpty();
  if (!algum) return;
  Gerador.GerarGrupo(QStringLiteral("transporta"), QStringLiteral("X03"));
  // A carrier known only by name or address has no document field at all. When there is one,
  // Brazil's country code is passed as a constant, as no country is read from the model here.
  if (!t.CNPJCPF.trimmed().isEmpty())
    Gerador.GerarCampoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, 1058);
  Campo(F::fcTexto, "X06", "xNome", 1, 60, 0, t.xNome, "Razão Social ou Nome");
  // Blanks around the word are tolerated here, unlike for the recipient, but the field is then
  // written from the text as it stands in the model.
  const bool isento = t.IE.trimmed() == QLatin1String("ISENTO");
  Campo(F::fcTexto, "X07", "IE", 2, 14, 0, isento ? t.IE : SomenteNumeros(t.IE), "Inscrição Estadual");
  // The carrier's registration is checked against the carrier's own UF, which may be blank even
  // when a number is given.
  if (Opcoes.ValidarInscricoes && !isento && !t.IE.isEmpty() && !InscricaoValida(t.IE, t.UF))
    Alerta("X07", "IE", "Inscrição Estadual", "Conteúdo inválido");
  Campo(F::fcTexto, "X08", "xEnder", 1, 60, 0, t.xEnder, "Endereço Completo");
  Campo(F::fcTexto, "X09", "xMun", 1, 60, 0, t.xMun, "Nome do Município");
  // A blank UF is skipped altogether, so it raises no alert; only a filled one is checked.
  if (!t.UF.trimmed().isEmpty()) {
    Campo(F::fcTexto, "X10", "UF", 1, 2, 0, t.UF, "Sigla da UF");
    if (!ValidarUF(t.UF)) Alerta("X10", "UF", "Sigla da UF", "Conteúdo inválido");
  }
  Gerador.GerarGrupo(QStringLiteral("/transporta"));
}

void TNFeW::GerarTranspRetTransp() {
  using F = TpcnFormatoCampo;
  const TretTransp& r = NFe.Transp.retTransp;
  // The group is left out only when all three tests find nothing. A municipality code alone, say
  // 3550308, brings it in, and then all six fields are passed as required, the zero amounts
  // included.
  if (!algumPositivoTotais({r.vServ, r.vBCRet, r.pICMSRet, r.vICMSRet}) && r.CFOP.trimmed().isEmpty() &&
      r.cMunFG <= 0)
    return;
  Gerador.GerarGrupo(QStringLiteral("retTransp"), QStringLiteral("X11"));
  Campo(F::fcDecimal2, "X12", "vServ", 1, 15, 1, r.vServ,
        "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  Campo(F::fcDecimal2, "X13", "vBCRet", 1, 15, 1, r.vBCRet, "BC da Retenção do ICMS");
  Campo(F::fcDecimal2, "X14", "pICMSRet", 1, 5, 1, r.pICMSRet, "Alíquota da Retenção");
  Campo(F::fcDecimal2, "X15", "vICMSRet", 1, 15, 1, r.vICMSRet, "Valor do ICMS Retido");
  // Dots typed in the CFOP are dropped first, so "5.353" fits the four characters as 5353.
  Campo(F::fcNumerico, "X16", "CFOP", 4, 4, 1, SomenteNumeros(r.CFOP), "CFOP");
  // The code goes in as text with a length of exactly seven. A group opened by an amount alone,
  // with cMunFG at 0, passes the single character 0 here.
  Campo(F::fcTexto, "X17", "cMunFG", 7, 7, 1, QString::number(r.cMunFG), "Código do Município FG");
  if (!ValidarCodigoMunicipio(r.cMunFG)) Alerta("X17", "cMunFG", "Código do Município FG", "Conteúdo inválido");
  Gerador.GerarGrupo(QStringLiteral("/retTransp"));
}

namespace {

// The vehicle or a trailer: plate, UF and the carrier's register.
void gerarVeiculoTotais(TGerador& g, const TVeiculo& v, const char* grupo, const char* ids[4]) {
  using F = TpcnFormatoCampo;
  // The IDs are taken by position: the group, the plate, the UF and the register. The parameter is
  // really a pointer, so the compiler does not check that the caller's array has four entries.
  g.GerarGrupo(QString::fromLatin1(grupo), QString::fromLatin1(ids[0]));
  g.GerarCampo(F::fcTexto, QString::fromLatin1(ids[1]), QStringLiteral("placa"), 6, 7, 1, v.placa,
               QStringLiteral("Placa do Veículo"));
  g.GerarCampo(F::fcTexto, QString::fromLatin1(ids[2]), QStringLiteral("UF"), 2, 2, 1, v.UF, QStringLiteral("Sigla da UF"));
  // The check also runs on a blank UF, so a vehicle given by its plate alone is passed to it,
  // unlike a carrier without a UF.
  if (!ValidarUF(v.UF))
    g.RegistrarAlerta(QString::fromLatin1(ids[2]), QStringLiteral("UF"), QStringLiteral("Sigla da UF"),
                      QStringLiteral("Conteúdo inválido"));
  g.GerarCampo(F::fcTexto, QString::fromLatin1(ids[3]), QStringLiteral("RNTC"), 1, 20, 0, v.RNTC,
               QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)"));
  g.GerarGrupo(QStringLiteral("/") + QString::fromLatin1(grupo));
}

}  // namespace

void TNFeW::GerarTranspVeicTransp() {
  const TveicTransp& v = NFe.Transp.veicTransp;
  // The vehicle is left out only when plate, UF and register are all blank. With just one of them
  // filled, the plate and the UF are still passed as required fields.
  if (v.placa.trimmed().isEmpty() && v.UF.trimmed().isEmpty() && v.RNTC.trimmed().isEmpty()) return;
  const char* ids[4] = {"X18", "X19", "X20", "X21"};
  gerarVeiculoTotais(Gerador, v, "veicTransp", ids);
}

void TNFeW::GerarTranspReboque() {
  const TreboqueCollection& reboques = NFe.Transp.Reboque;
  // Six trailers give one alert and six groups. Entries are not tested for being blank, as the
  // vehicle is above, so an empty item in the collection still produces a group.
  if (reboques.Count() > kMaximoReboques) AlertaMaximo("X22", "reboque", "Reboque", kMaximoReboques);
  const char* ids[4] = {"X22", "X23", "X24", "X25"};
  for (int i = 0; i < reboques.Count(); ++i) gerarVeiculoTotais(Gerador, reboques.Items(i), "reboque", ids);
}

void TNFeW::GerarTranspVol() {
  using F = TpcnFormatoCampo;
  const TVolCollection& volumes = NFe.Transp.Vol;
  // Each item becomes a group even when its fields are all empty, and there is no limit on their
  // number here.
  for (int i = 0; i < volumes.Count(); ++i) {
    const TVolCollectionItem& v = volumes.Items(i);
    Gerador.GerarGrupo(QStringLiteral("vol"), QStringLiteral("X26"));
    Campo(F::fcInteiro, "X27", "qVol", 1, 15, 0, v.qVol, "Quantidade de volumes transportados");
    Campo(F::fcTexto, "X28", "esp", 1, 60, 0, v.esp, "Espécie dos volumes transportados");
    Campo(F::fcTexto, "X29", "marca", 1, 60, 0, v.marca, "Marca dos volumes transportados");
    Campo(F::fcTexto, "X30", "nVol", 1, 60, 0, v.nVol, "Numeração dos volumes transportados");
    Campo(F::fcDecimal3, "X31", "pesoL", 1, 15, 0, v.pesoL, "Peso Líquido (em kg)");
    Campo(F::fcDecimal3, "X32", "pesoB", 1, 15, 0, v.pesoB, "Peso Bruto (em kg)");
    // The seals are nested in their volume, so this has to run before the group is closed. The
    // index is passed on so that the method can find the same volume again.
    GerarTranspVolLacres(i);
    Gerador.GerarGrupo(QStringLiteral("/vol"));
  }
}

// The caller must pass a valid position in Transp.Vol, as the index is used without a check. A
// volume without seals writes nothing.
void TNFeW::GerarTranspVolLacres(int vol) {
  const TLacresCollection& lacres = NFe.Transp.Vol.Items(vol).Lacres;
  for (int i = 0; i < lacres.Count(); ++i) {
    Gerador.GerarGrupo(QStringLiteral("lacres"), QStringLiteral("X33"));
    Campo(TpcnFormatoCampo::fcTexto, "X34", "nLacre", 1, 60, 1, lacres.Items(i).nLacre, "Número dos Lacres");
    Gerador.GerarGrupo(QStringLiteral("/lacres"));
  }
}

void TNFeW::GerarCobr() {
  const TCobr& c = NFe.Cobr;
  // An invoice exists if it has a number or at least one positive amount. The result is used
  // twice: to decide on the whole group and, below, on the fat part.
  const bool fatura = !c.Fat.nFat.trimmed().isEmpty() || algumPositivoTotais({c.Fat.vOrig, c.Fat.vDesc, c.Fat.vLiq});
  if (!fatura && c.Dup.Count() == 0) return;
  Gerador.GerarGrupo(QStringLiteral("cobr"), QStringLiteral("Y01"));
  // A note may have instalments without an invoice, in which case cobr holds only dup groups.
  if (fatura) GerarCobrFat();
  GerarCobrDup();
  Gerador.GerarGrupo(QStringLiteral("/cobr"));
}

// Writes the group without testing for content, so it relies on GerarCobr to call it only when
// there is an invoice. All its fields are optional, because any one of the four may have been the
// reason for the call.
void TNFeW::GerarCobrFat() {
  using F = TpcnFormatoCampo;
  const TFat& f = NFe.Cobr.Fat;
  Gerador.GerarGrupo(QStringLiteral("fat"), QStringLiteral("Y02"));
  Campo(F::fcTexto, "Y03", "nFat", 1, 60, 0, f.nFat, "Número da fatura");
  Campo(F::fcDecimal2, "Y04", "vOrig", 1, 15, 0, f.vOrig, "Valor Original da Fatura");
  Campo(F::fcDecimal2, "Y05", "vDesc", 1, 15, 0, f.vDesc, "Valor do desconto");
  Campo(F::fcDecimal2, "Y06", "vLiq", 1, 15, 0, f.vLiq, "Valor Líquido da Fatura");
  Gerador.GerarGrupo(QStringLiteral("/fat"));
}

void TNFeW::GerarCobrDup() {
  using F = TpcnFormatoCampo;
  const TDupCollection& dups = NFe.Cobr.Dup;
  for (int i = 0; i < dups.Count(); ++i) {
    const TDupCollectionItem& d = dups.Items(i);
    Gerador.GerarGrupo(QStringLiteral("dup"), QStringLiteral("Y07"));
    Campo(F::fcTexto, "Y08", "nDup", 1, 60, 0, d.nDup, "Número da duplicata");
    Campo(F::fcData, "Y09", "dVenc", 10, 10, 0, d.dVenc, "Data de vencimento");
    Campo(F::fcDecimal2, "Y10", "vDup", 1, 15, 0, d.vDup, "Valor da duplicata");
    Gerador.GerarGrupo(QStringLiteral("/dup"));
  }
  // The limit is tested after the loop, so this alert comes after those of the items themselves.
  // With 121 instalments, all 121 have been written by then.
  if (dups.Count() > kMaximoDuplicatas) AlertaMaximo("Y07", "dup", "Numero do item", kMaximoDuplicatas);
}

void TNFeW::GerarInfAdic() {
  using F = TpcnFormatoCampo;
  const TInfAdic& a = NFe.InfAdic;
  // Any one of the five sources opens the group, so a single observation or process reference is
  // enough without any free text.
  if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty() && a.obsCont.Count() == 0 &&
      a.obsFisco.Count() == 0 && a.procRef.Count() == 0)
    return;
  Gerador.GerarGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
  Campo(F::fcTexto, "Z02", "infAdFisco", 1, 2000, 0, a.infAdFisco, "Informações adicionais de interesse do Fisco");
  Campo(F::fcTexto, "Z03", "infCpl", 1, 5000, 0, a.infCpl, "Informações complementares de interesse do contribuinte");
  GerarInfAdicObsCont();
  GerarInfAdicObsFisco();
  GerarInfAdicProcRef();
  Gerador.GerarGrupo(QStringLiteral("/infAdic"));
}

namespace {

// Holds what differs between the taxpayer's and the tax office's observations, so that one
// function can write both. The two callers fill it by position, so a change in the order of the
// fields must be repeated there.
struct TObservacaoEscrita {
  const char* grupo;
  const char* idGrupo;
  // Appears only in the alert about too many items, and is read as UTF-8 because of its accents.
  const char* descricaoGrupo;
  // Used only for alerts about xCampo, which is an attribute and so has no GerarCampo call of its
  // own.
  const char* idCampo;
  const char* idTexto;
  bool aparar;  // the attribute holds the trimmed xCampo
};

// The observations of one kind, each with its field name as the xCampo
// attribute (escaped by the generator like every attribute).
void gerarObservacoesEscrita(TGerador& g, const TColecaoNFe<TObservacao>& obs,
                             const TObservacaoEscrita& d) {
  // A free function has no access to the writer's AlertaMaximo, so the alert is registered on the
  // generator directly. The items beyond the tenth are still written.
  if (obs.Count() > kMaximoObservacoes)
    g.RegistrarAlerta(QString::fromLatin1(d.idGrupo), QString::fromLatin1(d.grupo), QString::fromUtf8(d.descricaoGrupo),
                      QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(kMaximoObservacoes));
  for (int i = 0; i < obs.Count(); ++i) {
    const TObservacao& o = obs.Items(i);
    // With " Pedido " as the name, the taxpayer's group carries it with its blanks and the tax
    // office's group carries "Pedido".
    g.GerarGrupo(QString::fromLatin1(d.grupo), QString::fromLatin1(d.idGrupo), true,
                 {{QStringLiteral("xCampo"), d.aparar ? o.xCampo.trimmed() : o.xCampo}});
    const QString campo = o.xCampo.trimmed();
    // The length is measured on the trimmed name for both kinds, even where the attribute keeps
    // its blanks. Twenty characters pass and 21 raise the alert; the observation is written either
    // way.
    if (campo.size() > 20 || campo.isEmpty())
      g.RegistrarAlerta(QString::fromLatin1(d.idCampo), QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                        campo.isEmpty() ? QStringLiteral("Nenhum valor informado")
                                        : QStringLiteral("Tamanho maior que o máximo permitido"));
    g.GerarCampo(TpcnFormatoCampo::fcTexto, QString::fromLatin1(d.idTexto), QStringLiteral("xTexto"), 1, 60, 1,
                 o.xTexto, QStringLiteral("Conteúdo do Campo"));
    g.GerarGrupo(QStringLiteral("/") + QString::fromLatin1(d.grupo));
  }
}

}  // namespace

void TNFeW::GerarInfAdicObsCont() {
  gerarObservacoesEscrita(Gerador, NFe.InfAdic.obsCont,
                          {"obsCont", "Z04", "Observações de interesse do contribuite", "ZO5", "Z06", false});
}

void TNFeW::GerarInfAdicObsFisco() {
  gerarObservacoesEscrita(Gerador, NFe.InfAdic.obsFisco,
                          {"obsFisco", "Z07", "Observações de interesse do fisco", "ZO8", "Z09", true});
}

void TNFeW::GerarInfAdicProcRef() {
  using F = TpcnFormatoCampo;
  const TprocRefCollection& refs = NFe.InfAdic.procRef;
  // The references have no limit here, and both fields are passed as required for each one.
  for (int i = 0; i < refs.Count(); ++i) {
    Gerador.GerarGrupo(QStringLiteral("procRef"), QStringLiteral("Z10"));
    Campo(F::fcTexto, "Z11", "nProc", 1, 60, 1, refs.Items(i).nProc, "Identificador do processo ou ato concessório");
    Campo(F::fcTexto, "Z12", "indProc", 1, 1, 1, IndProcToStr(refs.Items(i).indProc), "Indicador da origem do processo");
    Gerador.GerarGrupo(QStringLiteral("/procRef"));
  }
}

void TNFeW::GerarExporta() {
  using F = TpcnFormatoCampo;
  const TExporta& e = NFe.exporta;
  // Either field opens the group, and both are then required. With only the place filled in, the
  // blank UF is still written and checked.
  if (e.UFembarq.trimmed().isEmpty() && e.xLocEmbarq.trimmed().isEmpty()) return;
  Gerador.GerarGrupo(QStringLiteral("exporta"), QStringLiteral("ZA01"));
  Campo(F::fcTexto, "ZA02", "UFEmbarq", 2, 2, 1, e.UFembarq, "Sigla da UF onde ocorrerá o embarque dos produtos");
  if (!ValidarUF(e.UFembarq))
    Alerta("ZA02", "UFEmbarq", "Sigla da UF onde ocorrerá o embarque dos produtos", "Conteúdo inválido");
  Campo(F::fcTexto, "ZA03", "xLocEmbarq", 1, 60, 1, e.xLocEmbarq, "Local onde ocorrerá o embarque dos produtos");
  Gerador.GerarGrupo(QStringLiteral("/exporta"));
}

void TNFeW::GerarCompra() {
  using F = TpcnFormatoCampo;
  const TCompra& c = NFe.compra;
  // All three fields are optional, so this test is what prevents an empty group.
  if (c.xNEmp.trimmed().isEmpty() && c.xPed.trimmed().isEmpty() && c.xCont.trimmed().isEmpty()) return;
  Gerador.GerarGrupo(QStringLiteral("compra"), QStringLiteral("ZB01"));
  Campo(F::fcTexto, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp, "Nota de Empenho");
  Campo(F::fcTexto, "ZB03", "xPed", 1, 60, 0, c.xPed, "Pedido");
  Campo(F::fcTexto, "ZB04", "xCont", 1, 60, 0, c.xCont, "Contrato");
  Gerador.GerarGrupo(QStringLiteral("/compra"));
}

void TNFeW::GerarCana() {
  using F = TpcnFormatoCampo;
  const TCana& c = NFe.cana;
  // The totals and amounts play no part in this test: a supply with only qTotMes or vFor filled is
  // not written. Once the group is open, those values are passed as required, even when they are
  // zero.
  if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.fordia.Count() == 0 && c.deduc.Count() == 0)
    return;
  Gerador.GerarGrupo(QStringLiteral("cana"), QStringLiteral("ZC01"));
  Campo(F::fcTexto, "ZC02", "safra", 4, 9, 0, c.safra, "Identificação da safra");
  Campo(F::fcTexto, "ZC03", "ref", 4, 9, 0, c.ref, "Mês e ano de referência");
  // The daily supplies come before the monthly totals, and the deductions between those totals and
  // the final amounts. The totals are taken from the model and are not compared with the items.
  GerarCanaForDia();
  Campo(F::fcDecimal10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes, "Quantidade Total do Mês");
  Campo(F::fcDecimal10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt, "Quantidade Total Anterior");
  Campo(F::fcDecimal10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer, "Quantidade Total Geral");
  GerarCanaDeduc();
  Campo(F::fcDecimal2, "ZC13", "vFor", 1, 15, 1, c.vFor, "Valor dos Fornecimentos");
  Campo(F::fcDecimal2, "ZC14", "vTotDed", 1, 15, 1, c.vTotDed, "Valor Total da Dedução");
  Campo(F::fcDecimal2, "ZC15", "vLiqFor", 1, 15, 1, c.vLiqFor, "Valor Líquido dos Fornecimentos");
  Gerador.GerarGrupo(QStringLiteral("/cana"));
}

void TNFeW::GerarCanaForDia() {
  const auto& dias = NFe.cana.fordia;
  // The alert comes once, before the groups, and does not stop the loop: with 32 entries all 32
  // are written.
  if (dias.Count() > kMaximoFornecimentosDia)
    AlertaMaximo("ZC04", "forDia", "Grupo de Fornecimento diário de cana", kMaximoFornecimentosDia);
  for (int i = 0; i < dias.Count(); ++i) {
    // The day is an attribute of the group rather than a field, so only the quantity goes through
    // Campo.
    Gerador.GerarGrupo(QStringLiteral("forDia"), QStringLiteral("ZC04"), true,
                       {{QStringLiteral("dia"), QString::number(dias.Items(i).dia)}});
    Campo(TpcnFormatoCampo::fcDecimal10, "ZC06", "qtde", 11, 21, 1, dias.Items(i).qtde, "Quantidade");
    Gerador.GerarGrupo(QStringLiteral("/forDia"));
  }
}

void TNFeW::GerarCanaDeduc() {
  const auto& deducoes = NFe.cana.deduc;
  // An eleventh deduction raises the alert and is still written. Their sum is not worked out here;
  // GerarCana writes vTotDed from the model.
  if (deducoes.Count() > kMaximoDeducoes)
    AlertaMaximo("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições", kMaximoDeducoes);
  for (int i = 0; i < deducoes.Count(); ++i) {
    Gerador.GerarGrupo(QStringLiteral("deduc"), QStringLiteral("ZC10"));
    Campo(TpcnFormatoCampo::fcTexto, "ZC11", "xDed", 1, 60, 1, deducoes.Items(i).xDed, "Descrição da Dedução");
    Campo(TpcnFormatoCampo::fcDecimal2, "ZC12", "vDed", 1, 15, 1, deducoes.Items(i).vDed, "Valor da Dedução");
    Gerador.GerarGrupo(QStringLiteral("/deduc"));
  }
}
