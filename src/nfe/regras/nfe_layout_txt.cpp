#include "nfe/regras/nfe_layout_txt.h"

#include <QStringList>

namespace {

// One row per record: the group's field ID in angle brackets, the record
// name and, for each field, "|" + tag + the placeholder mark.
const char16_t* const kLayoutTxt200[] = {
    u"<B01> NOTA FISCAL|1",
    u"<B01> A|2.00|^id^",
    u"<B01> B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|hSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨|dhCont¨|xJust¨",
    u"<B12a> B13|refNFe¨",
    u"<B14> B14|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨",
    u"<B20a> B20a|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨",
    u"<B20d> B20d|CNPJ¨",
    u"<B20e> B20e|CPF¨",
    u"<B20i> B20i|refCTe¨",
    u"<B20j> B20j|mod¨|nECF¨|nCOO¨",
    u"<C01> C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨",
    u"<C01> C02|CNPJ¨",
    u"<C01> C02a|CPF¨",
    u"<C05> C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<D01> D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨",
    u"<E01> E|XNome¨|IE¨|ISUF¨|EMAIL¨",
    u"<E01> E02|CNPJ¨",
    u"<E01> E03|CPF¨",
    u"<E05> E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<F01> F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<F01> F02|CNPJ¨",
    u"<F01> F02a|CPF¨",
    u"<G01> G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<G01> G02|CNPJ¨",
    u"<G01> G02a|CPF¨",
    u"<H01> H|NItem¨|InfAdProd¨",
    u"<I01> I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨",
    u"<I18> I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|CExportador¨",
    u"<I25> I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨",
    u"<J01> J|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
    u"<K01> K|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨",
    u"<L00> L|TpArma¨|NSerie¨|NCano¨|Descr¨",
    u"<L01> L01|CProdANP¨|CODIF¨|QTemp¨|UFCons¨",
    u"<L105> L105|QBCProd¨|VAliqProd¨|VCIDE¨",
    u"<L109> L109|VBCICMS¨|VICMS¨|VBCICMSST¨|VICMSST¨",
    u"<L114> L114|VBCICMSSTDest¨|VICMSSTDest¨",
    u"<L117> L117|VBCICMSSTCons¨|VICMSSTCons¨|UFCons¨",
    u"<M01> M",
    u"<N01> N",
    u"<N02> N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N03> N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N04> N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N05> N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N06> N06|Orig¨|CST¨",
    u"<N07> N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N08> N08|Orig¨|CST¨|VBCSTRet¨|VICMSSTRet¨",
    u"<N09> N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N10> N10|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N10a> N10a|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|pBCOp¨|UFST¨",
    u"<N10b> N10b|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨",
    u"<N10c> N10c|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨",
    u"<N10d> N10d|Orig¨|CSOSN¨",
    u"<N10e> N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<N10f> N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨",
    u"<N10g> N10g|Orig¨|CSOSN¨|modBCST¨|vBCSTRet¨|vICMSSTRet¨",
    u"<N10h> N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<O01> O|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨",
    u"<O07> O07|CST¨|VIPI¨",
    u"<O07> O10|VBC¨|PIPI¨",
    u"<O07> O11|QUnid¨|VUnid¨",
    u"<O08> O08|CST¨",
    u"<P01> P|VBC¨|VDespAdu¨|VII¨|VIOF¨",
    u"<Q01> Q",
    u"<Q02> Q02|CST¨|VBC¨|PPIS¨|VPIS¨",
    u"<Q03> Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<Q04> Q04|CST¨",
    u"<Q05> Q05|CST¨|VPIS¨",
    u"<Q05> Q07|VBC¨|PPIS¨",
    u"<Q05> Q10|QBCProd¨|VAliqProd¨",
    u"<R01> R|VPIS¨",
    u"<R01> R02|VBC¨|PPIS¨",
    u"<R01> R04|QBCProd¨|VAliqProd¨",
    u"<S01> S",
    u"<S02> S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨",
    u"<S03> S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨",
    u"<S04> S04|CST¨",
    u"<S05> S05|CST¨|VCOFINS¨",
    u"<S05> S07|VBC¨|PCOFINS¨",
    u"<S05> S09|QBCProd¨|VAliqProd¨",
    u"<T01> T|VCOFINS¨",
    u"<T01> T02|VBC¨|PCOFINS¨",
    u"<T01> T04|QBCProd¨|VAliqProd¨",
    u"<U01> U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|CSitTrib¨",
    u"<W01> W",
    u"<W02> W02|VBC¨|VICMS¨|VBCST¨|VST¨|VProd¨|VFrete¨|VSeg¨|VDesc¨|VII¨|VIPI¨|VPIS¨|VCOFINS¨|VOutro¨|VNF¨",
    u"<W17> W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨",
    u"<W23> W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨",
    u"<X01> X|ModFrete¨",
    u"<X03> X03|XNome¨|IE¨|XEnder¨|UF¨|XMun¨",
    u"<X03> X04|CNPJ¨",
    u"<X03> X05|CPF¨",
    u"<X11> X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨",
    u"<X18> X18|Placa¨|UF¨|RNTC¨",
    u"<X22> X22|Placa¨|UF¨|RNTC¨",
    u"<X26> X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨",
    u"<X33> X33|NLacre¨",
    u"<Y01> Y",
    u"<Y02> Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨",
    u"<Y07> Y07|NDup¨|DVenc¨|VDup¨",
    u"<Z01> Z|InfAdFisco¨|InfCpl¨",
    u"<Z04> Z04|XCampo¨|XTexto¨",
    u"<Z07> Z07|XCampo¨|XTexto¨",
    u"<Z10> Z10|NProc¨|IndProc¨",
    u"<ZA01> ZA|UFEmbarq¨|XLocEmbarq¨",
    u"<ZB01> ZB|XNEmp¨|XPed¨|XCont¨",
};

// The older layout: the same rows in the same order, less the records it
// does not have and with its own fields where they differ.
const char16_t* const kAusentesTxt110[] = {
    u"<B20a>B20a",
    u"<B20d>B20d",
    u"<B20e>B20e",
    u"<B20i>B20i",
    u"<B20j>B20j",
    u"<F01>F02",
    u"<F01>F02a",
    u"<G01>G02",
    u"<G01>G02a",
    u"<N10a>N10a",
    u"<N10b>N10b",
    u"<N10c>N10c",
    u"<N10d>N10d",
    u"<N10e>N10e",
    u"<N10f>N10f",
    u"<N10g>N10g",
    u"<N10h>N10h",
    u"<Z07>Z07",
};
const char16_t* const kDiferentesTxt110[] = {
    u"<B01> A|1.10|^id^",
    u"<B01> B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨",
    u"<C01> C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨",
    u"<E01> E|XNome¨|IE¨|ISUF¨",
    u"<F01> F|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<G01> G|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<I01> I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|Genero¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|VFrete¨|VSeg¨|VDesc¨",
    u"<J01> J|TpOp¨|Chassi¨|CCor¨|XCor¨|Pot¨|CM3¨|PesoL¨|PesoB¨|NSerie¨|TpComb¨|NMotor¨|CMKG¨|Dist¨|RENAVAM¨|AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨",
    u"<L01> L01|CProdANP¨|CODIF¨|QTemp¨",
    u"<N08> N08|Orig¨|CST¨|VBCST¨|VICMSST¨",
    u"<N10> N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<U01> U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨",
};

// The group ID and record name of a row ("<B01>B").
QString chaveLinhaTxt(const QString& linha) {
  return linha.section(QLatin1Char(' '), 0, 0) + linha.section(QLatin1Char(' '), 1).section(QLatin1Char('|'), 0, 0);
}

QStringList linhasTxt110() {
  QStringList ausentes, diferentes;
  for (const char16_t* l : kAusentesTxt110) ausentes << chaveLinhaTxt(QString::fromUtf16(l));
  for (const char16_t* l : kDiferentesTxt110) diferentes << QString::fromUtf16(l);
  QStringList r;
  for (const char16_t* l : kLayoutTxt200) {
    const QString linha = QString::fromUtf16(l);
    const QString chave = chaveLinhaTxt(linha);
    if (ausentes.contains(chave)) continue;
    QString propria = linha;
    for (const QString& d : diferentes)
      if (chaveLinhaTxt(d) == chave) propria = d;
    r << propria;
  }
  return r;
}

QString juntarLayoutTxt(const QStringList& linhas) {
  QString r;
  for (const QString& l : linhas) r += l.toUpper() + QLatin1Char('\n');
  return r;
}

}  // namespace

QString ObterLayoutTXT(const QString& versao) {
  if (versao == QLatin1String("2.00")) {
    QStringList linhas;
    for (const char16_t* l : kLayoutTxt200) linhas << QString::fromUtf16(l);
    return juntarLayoutTxt(linhas);
  }
  if (versao == QLatin1String("1.10")) return juntarLayoutTxt(linhasTxt110());
  return {};
}
