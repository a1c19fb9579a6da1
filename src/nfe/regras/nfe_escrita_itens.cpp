// The items of the note: one det per item with its product, the import
// declarations, the new vehicle, medicines, weapons and fuel.
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The limits in this file trigger an alert after the loop and never cut the output. 990 items pass
// without one; with 991 all are written and the alert follows.
constexpr int kMaximoItensNFe = 990;
constexpr int kMaximoDeclaracoesItem = 100;
constexpr int kMaximoAdicoesDeclaracao = 100;

}  // namespace

// Opens a det for each item and fills it in a fixed order: product, taxes, then the additional
// text. An empty collection writes nothing.
void TNFeW::GerarDet() {
  const TDetCollection& itens = NFe.Det;
  for (int i = 0; i < itens.Count(); ++i) {
    // The number comes from the item itself, not from the loop index, so gaps or repeats in
    // Prod.nItem go into the attribute as they are.
    const QString nItem = QString::number(itens.Items(i).Prod.nItem);
    Gerador.GerarGrupo(QStringLiteral("det"), QStringLiteral("H01"), true, {{QStringLiteral("nItem"), nItem}});
    GerarDetProd(i);
    GerarDetImposto(i);
    // infAdProd belongs directly to det, but the groups of the product and its taxes have been
    // written since det was opened. The level ID is therefore set to that of det by hand before
    // the field.
    Gerador.IDNivel = QStringLiteral("H01");
    Campo(TpcnFormatoCampo::fcTexto, "V01", "infAdProd", 1, 500, 0, itens.Items(i).infAdProd,
          "Informações adicionais do Produto");
    Gerador.GerarGrupo(QStringLiteral("/det"));
  }
  if (itens.Count() > kMaximoItensNFe) AlertaMaximo("H02", "nItem", "Numero do item", kMaximoItensNFe);
}

void TNFeW::GerarDetProd(int i) {
  using F = TpcnFormatoCampo;
  const TProd& p = NFe.Det.Items(i).Prod;
  const bool atual = Versao() >= 2.0;
  // Unit prices have ten decimals from version 2.0 on and four before it. It applies to both
  // vUnCom and vUnTrib.
  const F unitario = atual ? F::fcDecimal10 : F::fcDecimal4;
  Gerador.GerarGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
  Campo(F::fcTexto, "I02", "cProd", 1, 60, 1, p.cProd, "Código do produto ou serviço");
  // The minimum size of 0 with occurrence 1 means the tag is required while an empty barcode is
  // within range. cEANTrib follows the same rule.
  Campo(F::fcTexto, "I03", "cEAN", 0, 14, 1, p.cEAN, "Código de Barra do Item");
  Campo(F::fcTexto, "I04", "xProd", 1, 120, 1, p.xProd, "Descrição do Produto ou Serviço");
  // The NCM code becomes mandatory with version 2.0; before that it is optional.
  Campo(F::fcTexto, "I05", "NCM", 2, 8, atual ? 1 : 0, p.NCM, "Código NCM");
  Campo(F::fcTexto, "I06", "EXTIPI", 2, 3, 0, p.EXTIPI, "EX_TIPI");
  // The code goes through SomenteNumeros before the exact size of four is applied.
  // GerarDetImpostoII looks at the first character of the raw text instead, so the two do not see
  // the same string.
  Campo(F::fcNumerico, "I08", "CFOP", 4, 4, 1, SomenteNumeros(p.CFOP), "CFOP");
  Campo(F::fcTexto, "I09", "uCom", 1, 6, 1, p.uCom, "Unidade Comercial");
  Campo(F::fcDecimal4, "I10", "qCom", 0, 15, 1, p.qCom, "Quantidade Comercial");
  Campo(unitario, "I10a", "vUnCom", 0, 21, 1, p.vUnCom, "Valor Unitário de Comercialização");
  Campo(F::fcDecimal2, "I11", "vProd", 0, 15, 1, p.vProd, "Valor Total Bruto dos Produtos ou Serviços");
  Campo(F::fcTexto, "I12", "cEANTrib", 0, 14, 1, p.cEANTrib, "Código de Barra do Item Tributação");
  Campo(F::fcTexto, "I13", "uTrib", 1, 6, 1, p.uTrib, "Unidade Tributável");
  Campo(F::fcDecimal4, "I14", "qTrib", 0, 15, 1, p.qTrib, "Quantidade Tributável");
  Campo(unitario, "I14a", "vUnTrib", 0, 21, 1, p.vUnTrib, "Valor unitário de Tributação");
  // The four amounts from here to vOutro have occurrence 0, unlike the quantities and prices
  // above.
  Campo(F::fcDecimal2, "I15", "vFrete", 0, 15, 0, p.vFrete, "Valor Total do Frete");
  Campo(F::fcDecimal2, "I16", "vSeg", 0, 15, 0, p.vSeg, "Valor Total do Seguro");
  Campo(F::fcDecimal2, "I17", "vDesc", 0, 15, 0, p.vDesc, "Valor do desconto");
  Campo(F::fcDecimal2, "I17a", "vOutro", 0, 15, 0, p.vOutro, "Outras Despesas Acessórias");
  if (atual)
    Campo(F::fcTexto, "I17b", "indTot", 1, 1, 1, IndTotToStr(p.IndTot), "Indicador de soma no total da NFe");
  // The import declarations are written between indTot and the order fields, so the call cannot be
  // grouped with the other detail calls further down.
  GerarDetProdDI(i);
  Campo(F::fcTexto, "I30", "xPed", 1, 15, 0, p.xPed, "Pedido");
  // Zero means that there is no order item. The test is needed because the padded number is never
  // an empty text, so occurrence 0 alone would not leave the field out. The padding to six digits
  // meets the fixed size of the field.
  if (p.nItemPed != 0)
    Campo(F::fcTexto, "I31", "nItemPed", 6, 6, 0, NumeroComZeros(p.nItemPed, 6),
          "Item do Pedido de Compra da DI – adição");
  // These calls need no condition: the vehicle and fuel writers return when their key field is
  // blank, and the other two loop over collections that may be empty.
  GerarDetProdVeicProd(i);
  GerarDetProdMed(i);
  GerarDetProdArma(i);
  GerarDetProdComb(i);
  Gerador.GerarGrupo(QStringLiteral("/prod"));
}

// Writes one DI group per declaration of the item, each with its additions nested inside. The
// limit is checked per item, not over the whole note.
void TNFeW::GerarDetProdDI(int i) {
  using F = TpcnFormatoCampo;
  const TDICollection& declaracoes = NFe.Det.Items(i).Prod.DI;
  for (int j = 0; j < declaracoes.Count(); ++j) {
    const TDICollectionItem& di = declaracoes.Items(j);
    Gerador.GerarGrupo(QStringLiteral("DI"), QStringLiteral("I18"));
    Campo(F::fcTexto, "I19", "nDI", 1, 12, 1, di.nDi, "Numero do Documento de Importação DI/DSI/DA");
    Campo(F::fcData, "I20", "dDI", 10, 10, 1, di.dDi, "Data de registro da DI/DSI/DA");
    Campo(F::fcTexto, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb, "Local de Desembaraço");
    Campo(F::fcTexto, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb, "Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
    // The state has been written by now; an invalid one is reported but not removed.
    if (!ValidarUF(di.UFDesemb))
      Alerta("I22", "UFDesemb", "Sigla da UF onde ocorreu o Desembaraço Aduaneiro", "Conteúdo inválido");
    Campo(F::fcData, "I23", "dDesemb", 10, 10, 1, di.dDesemb, "Data do Desembaraço Aduaneiro");
    Campo(F::fcTexto, "I24", "cExportador", 1, 60, 1, di.cExportador, "Código do exportador");
    // The additions must be written before the closing tag below, and both indices are passed on
    // because they are looked up again from NFe.
    GerarDetProdDIadi(i, j);
    Gerador.GerarGrupo(QStringLiteral("/DI"));
  }
  if (declaracoes.Count() > kMaximoDeclaracoesItem)
    AlertaMaximo("I18", "DI", "Numero do item", kMaximoDeclaracoesItem);
}

// Here di is the position of the declaration within the item, not its number.
void TNFeW::GerarDetProdDIadi(int i, int di) {
  using F = TpcnFormatoCampo;
  const TAdiCollection& adicoes = NFe.Det.Items(i).Prod.DI.Items(di).adi;
  for (int j = 0; j < adicoes.Count(); ++j) {
    const TAdiCollectionItem& a = adicoes.Items(j);
    Gerador.GerarGrupo(QStringLiteral("adi"), QStringLiteral("I25"));
    Campo(F::fcInteiro, "I26", "nAdicao", 1, 3, 1, a.nAdicao, "Numero da Adição");
    Campo(F::fcInteiro, "I27", "nSeqAdic", 1, 3, 1, a.nSeqAdi, "Numero seqüencial do item dentro da adição");
    Campo(F::fcTexto, "I28", "cFabricante", 1, 60, 1, a.cFabricante, "Fabricante");
    // The only optional field of an addition; the others are required.
    Campo(F::fcDecimal2, "I29", "vDescDI", 0, 15, 0, a.vDescDI, "Valor do desconto do item da DI – adição");
    Gerador.GerarGrupo(QStringLiteral("/adi"));
  }
  // Counts the additions of this declaration alone, so two declarations with 60 each raise no
  // alert.
  if (adicoes.Count() > kMaximoAdicoesDeclaracao)
    AlertaMaximo("I25", "adi", "Numero do item", kMaximoAdicoesDeclaracao);
}

void TNFeW::GerarDetProdVeicProd(int i) {
  using F = TpcnFormatoCampo;
  const TveicProd& v = NFe.Det.Items(i).Prod.veicProd;
  // The chassis number decides whether the item is a vehicle. If it is empty or just spaces, the
  // group is left out whatever else the record holds.
  if (v.chassi.trimmed().isEmpty()) return;
  const bool atual = Versao() >= 2.0;
  Gerador.GerarGrupo(QStringLiteral("veicProd"), QStringLiteral("J01"));
  Campo(F::fcTexto, "J02", "tpOp", 1, 1, 1, TpOPToStr(v.tpOP), "Tipo da operação");
  Campo(F::fcTexto, "J03", "chassi", 17, 17, 1, v.chassi, "Número do chassi");
  Campo(F::fcTexto, "J04", "cCor", 4, 4, 1, v.cCor, "Cor do Veículo");
  Campo(F::fcTexto, "J05", "xCor", 1, 40, 1, v.xCor, "Descrição da Cor");
  Campo(F::fcTexto, "J06", "pot", 4, 4, 1, v.pot, "Potência Motor");
  // The layouts share the ID, the size and the source member, and only the tag differs: CM3 before
  // version 2.0, cilin from then on. The traction capacity below changes from CMKG to CMT in the
  // same way.
  Campo(F::fcTexto, "J07", atual ? "cilin" : "CM3", 4, 4, 1, v.Cilin, "Cilindradas");
  Campo(F::fcTexto, "J08", "pesoL", 0, 9, 1, v.pesoL, "Peso Líquido (em kg)");
  Campo(F::fcTexto, "J09", "pesoB", 0, 9, 1, v.pesoB, "Peso Bruto (em kg)");
  Campo(F::fcTexto, "J10", "nSerie", 0, 9, 1, v.nSerie, "Número de série");
  Campo(F::fcTexto, "J11", "tpComb", 2, 2, 1, v.tpComb, "Tipo de combustível");
  Campo(F::fcTexto, "J12", "nMotor", 0, 21, 1, v.nMotor, "Número de Motor");
  Campo(F::fcTexto, "J13", atual ? "CMT" : "CMKG", 9, 9, 1, v.CMT, "Capacidade Máxima de Tração");
  Campo(F::fcTexto, "J14", "dist", 0, 4, 1, v.dist, "Distância entre os eixos");
  Campo(F::fcInteiro, "J16", "anoMod", 0, 4, 1, v.anoMod, "Ano do Modelo de Fabricação");
  Campo(F::fcInteiro, "J17", "anoFab", 0, 4, 1, v.anoFab, "Ano de Fabricação");
  Campo(F::fcTexto, "J18", "tpPint", 0, 1, 1, v.tpPint, "Tipo de Pintura");
  Campo(F::fcInteiro, "J19", "tpVeic", 0, 2, 1, v.tpVeic, "Tipo de Veículo");
  Campo(F::fcInteiro, "J20", "espVeic", 0, 1, 1, v.espVeic, "Espécie de veículo");
  Campo(F::fcTexto, "J21", "VIN", 0, 1, 1, v.VIN, "Condição do VIN");
  Campo(F::fcTexto, "J22", "condVeic", 0, 1, 1, CondVeicToStr(v.condVeic), "Condições do Veículo");
  Campo(F::fcTexto, "J23", "cMod", 0, 6, 1, v.cMod, "Modelo do Veículo");
  // These three fields belong to the layout from 2.0 on and are required there.
  if (atual) {
    Campo(F::fcTexto, "J24", "cCorDENATRAN", 0, 2, 1, v.cCorDENATRAN, "Código da Cor DENATRAN");
    Campo(F::fcInteiro, "J25", "lota", 1, 3, 1, v.lota, "Indicador de lotação");
    Campo(F::fcInteiro, "J26", "tpRest", 1, 1, 1, v.tpRest, "Restrição");
  }
  Gerador.GerarGrupo(QStringLiteral("/veicProd"));
}

// Each batch becomes its own med group, and no limit on their number is checked here.
void TNFeW::GerarDetProdMed(int i) {
  using F = TpcnFormatoCampo;
  const TmedCollection& lotes = NFe.Det.Items(i).Prod.med;
  for (int j = 0; j < lotes.Count(); ++j) {
    const TmedCollectionItem& m = lotes.Items(j);
    Gerador.GerarGrupo(QStringLiteral("med"), QStringLiteral("K01"));
    Campo(F::fcTexto, "K02", "nLote", 1, 20, 1, m.nLote, "Número do Lote do medicamento");
    // The batch quantity has three decimals, unlike the four used for the item's quantities in
    // GerarDetProd.
    Campo(F::fcDecimal3, "K03", "qLote", 0, 11, 1, m.qLote, "Quantidade de produto no Lote do medicamento");
    Campo(F::fcData, "K04", "dFab", 10, 10, 1, m.dFab, "Data de fabricação");
    Campo(F::fcData, "K05", "dVal", 10, 10, 1, m.dVal, "Data de validade");
    Campo(F::fcDecimal2, "K06", "vPMC", 0, 15, 1, m.vPMC, "Preço Máximo ao Consumidor");
    Gerador.GerarGrupo(QStringLiteral("/med"));
  }
}

// Each weapon gets its own arma group, since the serial numbers of weapon and barrel identify a
// single piece.
void TNFeW::GerarDetProdArma(int i) {
  using F = TpcnFormatoCampo;
  const TarmaCollection& armas = NFe.Det.Items(i).Prod.arma;
  for (int j = 0; j < armas.Count(); ++j) {
    const TarmaCollectionItem& a = armas.Items(j);
    Gerador.GerarGrupo(QStringLiteral("arma"), QStringLiteral("L00"));
    Campo(F::fcTexto, "L02", "tpArma", 1, 1, 1, TpArmaToStr(a.tpArma), "Indicador do tipo de arma de fogo");
    Campo(F::fcTexto, "L03", "nSerie", 1, 9, 1, a.nSerie, "Número de série");
    Campo(F::fcTexto, "L04", "nCano", 1, 9, 1, a.nCano, "Numero de série do cano");
    Campo(F::fcTexto, "L05", "descr", 1, 256, 1, a.descr, "Descrição completa");
    Gerador.GerarGrupo(QStringLiteral("/arma"));
  }
}

void TNFeW::GerarDetProdComb(int i) {
  using F = TpcnFormatoCampo;
  const TComb& c = NFe.Det.Items(i).Prod.comb;
  // The ANP product code marks the item as fuel; without a positive one the whole group is
  // skipped, even if other fuel data is filled.
  if (c.cProdANP <= 0) return;
  Gerador.GerarGrupo(QStringLiteral("comb"), QStringLiteral("L01"));
  Campo(F::fcInteiro, "L102", "cProdANP", 9, 9, 1, c.cProdANP, "Código do produto ANP");
  // The field is passed as required, so the test around it is what makes it optional. The same
  // goes for qTemp below.
  if (!c.CODIF.trimmed().isEmpty())
    Campo(F::fcNumerico, "L103", "CODIF", 0, 21, 1, c.CODIF, "Código de autorização / registro do CODIF");
  if (!c.qTemp.Zero())
    Campo(F::fcDecimal4, "L104", "qTemp", 1, 16, 1, c.qTemp,
          "Quantidade de combustível faturada à temperatura ambiente.");
  // True as soon as one of the eight amounts of the three ICMS groups is positive.
  const bool valoresICMS = c.ICMS.vBCICMS.DezMilesimos > 0 || c.ICMS.vICMS.DezMilesimos > 0 ||
                           c.ICMS.vBCICMSST.DezMilesimos > 0 || c.ICMS.vICMSST.DezMilesimos > 0 ||
                           c.ICMSInter.vBCICMSSTDest.DezMilesimos > 0 || c.ICMSInter.vICMSSTDest.DezMilesimos > 0 ||
                           c.ICMSCons.vBCICMSSTCons.DezMilesimos > 0 || c.ICMSCons.vICMSSTCons.DezMilesimos > 0;
  // The older layout with its separate ICMS groups is used only below 2.0 and only if there are
  // amounts for it; otherwise UFCons stands directly in comb. The order differs too: CIDE comes
  // first here and after UFCons in the other branch. The state also has two sources: c.UFcons in
  // the other branch, and the UFcons of the ICMSCons record in this one.
  if (Versao() < 2.0 && valoresICMS) {
    GerarDetProdCombCIDE(i);
    GerarDetProdCombICMS(i);
    GerarDetProdCombICMSInter(i);
    GerarDetProdCombICMSCons(i);
  } else {
    Campo(F::fcTexto, "L120", "UFCons", 2, 2, 1, c.UFcons, "Sigla da UF de consumo");
    if (!ValidarUF(c.UFcons)) Alerta("L120", "UFcons", "Sigla da UF de consumo", "Conteúdo inválido");
    GerarDetProdCombCIDE(i);
  }
  Gerador.GerarGrupo(QStringLiteral("/comb"));
}

void TNFeW::GerarDetProdCombCIDE(int i) {
  using F = TpcnFormatoCampo;
  const TCIDE& c = NFe.Det.Items(i).Prod.comb.CIDE;
  // One positive amount is enough to write the group, and its three fields are then all required.
  // Both branches of GerarDetProdComb call this function, so the test is made here and not by
  // them.
  if (c.qBCProd.DezMilesimos <= 0 && c.vAliqProd.DezMilesimos <= 0 && c.vCIDE.DezMilesimos <= 0) return;
  Gerador.GerarGrupo(QStringLiteral("CIDE"), QStringLiteral("L105"));
  Campo(F::fcDecimal4, "L106", "qBCProd", 1, 16, 1, c.qBCProd, "BC da CIDE");
  Campo(F::fcDecimal4, "L107", "vAliqProd", 1, 15, 1, c.vAliqProd, "Valor da alíquota (em reais)");
  Campo(F::fcDecimal2, "L108", "vCIDE", 1, 15, 1, c.vCIDE, "Valor da CIDE");
  Gerador.GerarGrupo(QStringLiteral("/CIDE"));
}

// Has no test of its own because the caller has already found a positive amount. That amount may
// belong to another group: with only vICMSSTDest set, ICMSComb still comes out, with its four
// values at zero.
void TNFeW::GerarDetProdCombICMS(int i) {
  using F = TpcnFormatoCampo;
  const TICMSComb& c = NFe.Det.Items(i).Prod.comb.ICMS;
  Gerador.GerarGrupo(QStringLiteral("ICMSComb"), QStringLiteral("L109"));
  Campo(F::fcDecimal2, "L110", "vBCICMS", 1, 15, 1, c.vBCICMS, "BC do ICMS");
  Campo(F::fcDecimal2, "L111", "vICMS", 1, 15, 1, c.vICMS, "Valor do ICMS");
  Campo(F::fcDecimal2, "L112", "vBCICMSST", 1, 15, 1, c.vBCICMSST, "BC do ICMS ST retido");
  Campo(F::fcDecimal2, "L113", "vICMSST", 1, 15, 1, c.vICMSST, "Valor do ICMS Substituição Tributaria");
  Gerador.GerarGrupo(QStringLiteral("/ICMSComb"));
}

void TNFeW::GerarDetProdCombICMSInter(int i) {
  using F = TpcnFormatoCampo;
  const TICMSInter& c = NFe.Det.Items(i).Prod.comb.ICMSInter;
  // The destination group depends on its own two amounts, so it can be missing although ICMSComb
  // was written.
  if (c.vBCICMSSTDest.DezMilesimos <= 0 && c.vICMSSTDest.DezMilesimos <= 0) return;
  Gerador.GerarGrupo(QStringLiteral("ICMSInter"), QStringLiteral("L114"));
  Campo(F::fcDecimal2, "L115", "vBCICMSSTDest", 1, 15, 1, c.vBCICMSSTDest, "BC do ICMS ST da UF de destino");
  Campo(F::fcDecimal2, "L116", "vICMSSTDest", 1, 15, 1, c.vICMSSTDest,
        "Valor do ICMS Substituição Tributaria da UF de Destino");
  Gerador.GerarGrupo(QStringLiteral("/ICMSInter"));
}

void TNFeW::GerarDetProdCombICMSCons(int i) {
  using F = TpcnFormatoCampo;
  const TICMSCons& c = NFe.Det.Items(i).Prod.comb.ICMSCons;
  // A filled state is enough here, even with both amounts at zero, so the consumption state is not
  // lost when the tax was positive in another group.
  if (c.vBCICMSSTCons.DezMilesimos <= 0 && c.vICMSSTCons.DezMilesimos <= 0 && c.UFcons.trimmed().isEmpty()) return;
  Gerador.GerarGrupo(QStringLiteral("ICMSCons"), QStringLiteral("L117"));
  Campo(F::fcDecimal2, "L118", "vBCICMSSTCons", 1, 15, 1, c.vBCICMSSTCons, "Valor do ICMS ST da UF de consumo");
  Campo(F::fcDecimal2, "L119", "vICMSSTCons", 1, 15, 1, c.vICMSSTCons,
        "Valor do ICMS Substituição Tributaria da UF de Consumo");
  Campo(F::fcTexto, "L120", "UFCons", 2, 2, 1, c.UFcons, "Sigla da UF de consumo");
  if (!ValidarUF(c.UFcons)) Alerta("L120", "UFcons", "Sigla da UF de consumo", "Conteúdo inválido");
  Gerador.GerarGrupo(QStringLiteral("/ICMSCons"));
}
