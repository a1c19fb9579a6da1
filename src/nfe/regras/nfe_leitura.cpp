#include "nfe/regras/nfe_leitura.h"

#include <utility>
#include <stdexcept>

#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

using FL = TpcnFormatoCampo;

// A coded field through its reading conversion; a code it does not list
// gives the first listed value.
template <class E>
E codigoLeitura(E (*conversao)(bool&, const QString&), const QString& texto) {
  bool ok = false;
  return conversao(ok, texto);
}

}  // namespace

TNFeR::TNFeR(TNFe& nfe) : NFe(nfe) {}

bool TNFeR::LerXml() {
  const QString texto = Leitor.Arquivo();
  // The Id: the access key between the quotes after "Id=".
  const int id = PosicaoAPartir(QStringLiteral("Id="), texto, 6);
  if (id == 0) throw std::runtime_error("Não encontrei inicio do URI: Id=");
  const int aspaInicial = PosicaoAPartir(QStringLiteral("\""), texto, id + 2);
  if (aspaInicial == 0) throw std::runtime_error("Não encontrei inicio do URI: aspas inicial");
  const int aspaFinal = PosicaoAPartir(QStringLiteral("\""), texto, aspaInicial + 1);
  if (aspaFinal == 0) throw std::runtime_error("Não encontrei inicio do URI: aspas final");

  const QString minusculo = texto.toLower();
  const qsizetype inf = minusculo.indexOf(QLatin1String("infnfe"));
  const qsizetype versao = minusculo.indexOf(QLatin1String("versao=\""), inf < 0 ? 0 : inf);
  QString numero = versao < 0 ? QString() : minusculo.mid(versao + 8, 4).trimmed().remove(QLatin1Char('"'));
  bool ok = false;
  const double v = numero.toDouble(&ok);
  if (!ok) throw ErroConversao("'" + numero.toStdString() + "' is not a valid floating point value");
  NFe.infNFe.DefinirVersao(v);
  NFe.infNFe.ID = texto.mid(aspaInicial, aspaFinal - aspaInicial - 1).toUpper().remove(QLatin1String("NFE"));

  LerIdentificacao();
  LerPartes();
  LerItens();
  LerTotais();
  LerTransporte();
  LerCobrancaEInformacoes();
  LerAssinaturaEProtocolo();
  return true;
}

void TNFeR::LerIdentificacao() {
  TLeitor& l = Leitor;
  TIde& ide = NFe.Ide;
  if (l.ExtrairGrupo(1, QStringLiteral("ide")).isEmpty()) return;
  auto texto = [&l](const char* tag) { return l.LerCampo(FL::fcTexto, QString::fromLatin1(tag)).Texto(); };
  auto inteiro = [&l](const char* tag) { return int(l.LerCampo(FL::fcInteiro, QString::fromLatin1(tag)).Inteiro()); };
  auto data = [&l](FL tipo, const char* tag) { return l.LerCampo(tipo, QString::fromLatin1(tag)).DataHora(); };
  ide.cUF = inteiro("cUF");
  ide.cNF = inteiro("cNF");
  ide.natOp = texto("natOp");
  ide.indPag = codigoLeitura(StrToIndPag, texto("indPag"));
  ide.modelo = inteiro("mod");
  ide.serie = inteiro("serie");
  ide.nNF = inteiro("nNF");
  ide.dEmi = data(FL::fcData, "dEmi");
  ide.dSaiEnt = data(FL::fcData, "dSaiEnt");
  ide.hSaiEnt = data(FL::fcHora, "hSaiEnt");
  ide.tpNF = codigoLeitura(StrToTpNF, texto("tpNF"));
  ide.cMunFG = inteiro("cMunFG");
  ide.tpImp = codigoLeitura(StrToTpImp, texto("tpImp"));
  ide.tpEmis = codigoLeitura(StrToTpEmis, texto("tpEmis"));
  ide.cDV = inteiro("cDV");
  ide.tpAmb = codigoLeitura(StrToTpAmb, texto("tpAmb"));
  ide.finNFe = codigoLeitura(StrToFinNFe, texto("finNFe"));
  ide.procEmi = codigoLeitura(StrToProcEmi, texto("procEmi"));
  ide.verProc = texto("verProc");
  ide.dhCont = data(FL::fcDataHora, "dhCont");
  ide.xJust = texto("xJust");

  for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("NFref"), {}, n).isEmpty(); ++n) {
    TNFrefCollectionItem& r = ide.NFref.Add();
    r.refNFe = l.LerCampo(FL::fcNumerico, QStringLiteral("refNFe")).Texto();
    if (!texto("refNF").trimmed().isEmpty()) {
      r.RefNF.cUF = inteiro("cUF");
      r.RefNF.AAMM = l.LerCampo(FL::fcNumerico, QStringLiteral("AAMM")).Texto();
      r.RefNF.CNPJ = l.LerCampo(FL::fcNumerico, QStringLiteral("CNPJ")).Texto();
      r.RefNF.modelo = inteiro("mod");
      r.RefNF.serie = inteiro("serie");
      r.RefNF.nNF = inteiro("nNF");
    }
    if (!texto("refNFP").trimmed().isEmpty()) {
      r.RefNFP.cUF = inteiro("cUF");
      r.RefNFP.AAMM = l.LerCampo(FL::fcNumerico, QStringLiteral("AAMM")).Texto();
      r.RefNFP.CNPJCPF = l.LerCampoCNPJCPF();
      r.RefNFP.IE = l.LerCampo(FL::fcNumerico, QStringLiteral("IE")).Texto();
      r.RefNFP.modelo = QString::number(inteiro("mod"));
      r.RefNFP.serie = inteiro("serie");
      r.RefNFP.nNF = inteiro("nNF");
    }
    r.refCTe = l.LerCampo(FL::fcNumerico, QStringLiteral("refCTe")).Texto();
    r.RefECF.modelo = codigoLeitura(StrToECFModRef, texto("mod"));
    r.RefECF.nECF = texto("nECF");
    r.RefECF.nCOO = texto("nCOO");
  }
}

namespace {

// The street address of an issuer, recipient or place, from the current group.
void lerLogradouroLeitura(const TLeitor& l, TLogradouro& a) {
  a.xLgr = l.LerCampo(FL::fcTexto, QStringLiteral("xLgr")).Texto();
  a.nro = l.LerCampo(FL::fcTexto, QStringLiteral("nro")).Texto();
  a.xCpl = l.LerCampo(FL::fcTexto, QStringLiteral("xCpl")).Texto();
  a.xBairro = l.LerCampo(FL::fcTexto, QStringLiteral("xBairro")).Texto();
  a.cMun = int(l.LerCampo(FL::fcInteiro, QStringLiteral("cMun")).Inteiro());
  a.xMun = l.LerCampo(FL::fcTexto, QStringLiteral("xMun")).Texto();
  a.UF = l.LerCampo(FL::fcTexto, QStringLiteral("UF")).Texto();
}

void lerEnderecoLeitura(const TLeitor& l, TEndereco& a) {
  lerLogradouroLeitura(l, a);
  a.CEP = int(l.LerCampo(FL::fcInteiro, QStringLiteral("CEP")).Inteiro());
  a.cPais = int(l.LerCampo(FL::fcInteiro, QStringLiteral("cPais")).Inteiro());
  a.xPais = l.LerCampo(FL::fcTexto, QStringLiteral("xPais")).Texto();
  a.fone = l.LerCampo(FL::fcTexto, QStringLiteral("fone")).Texto();
}

TMoeda moedaLeitura(const TLeitor& l, const char* tag) {
  return TMoeda::DeReal(l.LerCampo(FL::fcDecimal4, QString::fromLatin1(tag)).Real());
}

QString textoLeitura(const TLeitor& l, const char* tag) {
  return l.LerCampo(FL::fcTexto, QString::fromLatin1(tag)).Texto();
}

int inteiroLeitura(const TLeitor& l, const char* tag) {
  return int(l.LerCampo(FL::fcInteiro, QString::fromLatin1(tag)).Inteiro());
}

QDateTime dataLeitura(const TLeitor& l, const char* tag) {
  return l.LerCampo(FL::fcData, QString::fromLatin1(tag)).DataHora();
}

}  // namespace

void TNFeR::LerPartes() {
  TLeitor& l = Leitor;
  if (!l.ExtrairGrupo(1, QStringLiteral("emit")).isEmpty()) {
    TEmit& e = NFe.Emit;
    e.CNPJCPF = l.LerCampoCNPJCPF();
    e.xNome = textoLeitura(l, "xNome");
    e.xFant = textoLeitura(l, "xFant");
    e.IE = textoLeitura(l, "IE");
    e.IEST = textoLeitura(l, "IEST");
    e.IM = textoLeitura(l, "IM");
    e.CNAE = textoLeitura(l, "CNAE");
    e.CRT = codigoLeitura(StrToCRT, textoLeitura(l, "CRT"));
    if (!l.ExtrairGrupo(2, QStringLiteral("enderEmit")).isEmpty()) lerEnderecoLeitura(l, e.EnderEmit);
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("avulsa")).isEmpty()) {
    TAvulsa& a = NFe.Avulsa;
    a.CNPJ = textoLeitura(l, "CNPJ");
    a.xOrgao = textoLeitura(l, "xOrgao");
    a.matr = textoLeitura(l, "matr");
    a.xAgente = textoLeitura(l, "xAgente");
    a.fone = textoLeitura(l, "fone");
    a.UF = textoLeitura(l, "UF");
    a.nDAR = textoLeitura(l, "nDAR");
    a.dEmi = dataLeitura(l, "dEmi");
    a.vDAR = moedaLeitura(l, "vDAR");
    a.repEmi = textoLeitura(l, "repEmi");
    a.dPag = dataLeitura(l, "dPag");
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("dest")).isEmpty()) {
    TDest& d = NFe.Dest;
    d.CNPJCPF = l.LerCampoCNPJCPF();
    d.xNome = textoLeitura(l, "xNome");
    d.IE = textoLeitura(l, "IE");
    d.ISUF = textoLeitura(l, "ISUF");
    d.Email = textoLeitura(l, "email");
    if (!l.ExtrairGrupo(2, QStringLiteral("enderDest")).isEmpty()) lerEnderecoLeitura(l, d.EnderDest);
  }
  for (auto [grupo, local] : {std::pair{"retirada", &NFe.Retirada}, std::pair{"entrega", &NFe.Entrega}}) {
    if (l.ExtrairGrupo(1, QString::fromLatin1(grupo)).isEmpty()) continue;
    local->CNPJCPF = l.LerCampoCNPJCPF();
    lerLogradouroLeitura(l, *local);
  }
}

void TNFeR::LerItens() {
  // Each item is found by its place among the det elements and numbered by
  // it, whatever its nItem attribute says.
  for (int n = 1; !Leitor.ExtrairGrupo(1, QStringLiteral("det"), {}, n).isEmpty(); ++n) LerItem(n);
}

void TNFeR::LerItem(int ordem) {
  TLeitor& l = Leitor;
  // The attribute must still read as a number.
  const QString atributo = l.LerAtributo(QStringLiteral("nItem"));
  bool ok = false;
  atributo.toInt(&ok);
  if (!ok) throw ErroConversao("'" + atributo.toStdString() + "' is not a valid integer value");
  TDetCollectionItem& item = NFe.Det.Add();
  TProd& p = item.Prod;
  p.nItem = ordem;
  item.infAdProd = textoLeitura(l, "infAdProd");
  if (!l.ExtrairGrupo(2, QStringLiteral("prod")).isEmpty()) {
    p.cProd = textoLeitura(l, "cProd");
    p.cEAN = textoLeitura(l, "cEAN");
    p.xProd = textoLeitura(l, "xProd");
    p.NCM = textoLeitura(l, "NCM");
    p.EXTIPI = textoLeitura(l, "EXTIPI");
    p.CFOP = l.LerCampo(FL::fcNumerico, QStringLiteral("CFOP")).Texto();
    p.uCom = textoLeitura(l, "uCom");
    p.qCom = moedaLeitura(l, "qCom");
    p.vUnCom = l.LerCampo(FL::fcDecimal10, QStringLiteral("vUnCom")).Real();
    p.vProd = moedaLeitura(l, "vProd");
    p.cEANTrib = textoLeitura(l, "cEANTrib");
    p.uTrib = textoLeitura(l, "uTrib");
    p.qTrib = moedaLeitura(l, "qTrib");
    p.vUnTrib = l.LerCampo(FL::fcDecimal10, QStringLiteral("vUnTrib")).Real();
    p.vFrete = moedaLeitura(l, "vFrete");
    p.vSeg = moedaLeitura(l, "vSeg");
    p.vDesc = moedaLeitura(l, "vDesc");
    p.vOutro = moedaLeitura(l, "vOutro");
    const double indTot = l.LerCampo(FL::fcDecimal2, QStringLiteral("indTot")).Real();
    p.IndTot = indTot == 1 ? TpcnIndicadorTotal::itSomaTotalNFe : TpcnIndicadorTotal::itNaoSomaTotalNFe;
    p.xPed = textoLeitura(l, "xPed");
    p.nItemPed = inteiroLeitura(l, "nItemPed");

    for (int n = 1; !l.ExtrairGrupo(3, QStringLiteral("DI"), {}, n).isEmpty(); ++n) {
      TDICollectionItem& di = p.DI.Add();
      di.nDi = textoLeitura(l, "nDI");
      di.dDi = dataLeitura(l, "dDI");
      di.xLocDesemb = textoLeitura(l, "xLocDesemb");
      di.UFDesemb = textoLeitura(l, "UFDesemb");
      di.dDesemb = dataLeitura(l, "dDesemb");
      di.cExportador = textoLeitura(l, "cExportador");
      for (int a = 1; !l.ExtrairGrupo(4, QStringLiteral("adi"), {}, a).isEmpty(); ++a) {
        TAdiCollectionItem& adi = di.adi.Add();
        adi.nAdicao = inteiroLeitura(l, "nAdicao");
        adi.nSeqAdi = inteiroLeitura(l, "nSeqAdic");
        adi.cFabricante = textoLeitura(l, "cFabricante");
        adi.vDescDI = moedaLeitura(l, "vDescDI");
      }
    }
    if (!l.ExtrairGrupo(3, QStringLiteral("veicProd")).isEmpty()) {
      TveicProd& v = p.veicProd;
      v.tpOP = codigoLeitura(StrToTpOP, textoLeitura(l, "tpOp"));
      v.chassi = textoLeitura(l, "chassi");
      v.cCor = textoLeitura(l, "cCor");
      v.xCor = textoLeitura(l, "xCor");
      v.pot = textoLeitura(l, "pot");
      v.Cilin = textoLeitura(l, "cilin");
      v.pesoL = textoLeitura(l, "pesoL");
      v.pesoB = textoLeitura(l, "pesoB");
      v.nSerie = textoLeitura(l, "nSerie");
      v.tpComb = textoLeitura(l, "tpComb");
      v.nMotor = textoLeitura(l, "nMotor");
      v.CMT = textoLeitura(l, "CMT");
      v.dist = textoLeitura(l, "dist");
      v.anoMod = inteiroLeitura(l, "anoMod");
      v.anoFab = inteiroLeitura(l, "anoFab");
      v.tpPint = textoLeitura(l, "tpPint");
      v.tpVeic = inteiroLeitura(l, "tpVeic");
      v.espVeic = inteiroLeitura(l, "espVeic");
      v.VIN = textoLeitura(l, "VIN");
      v.condVeic = codigoLeitura(StrToCondVeic, textoLeitura(l, "condVeic"));
      v.cMod = textoLeitura(l, "cMod");
      v.cCorDENATRAN = textoLeitura(l, "cCorDENATRAN");
      v.lota = inteiroLeitura(l, "lota");
      v.tpRest = inteiroLeitura(l, "tpRest");
    }
    for (int n = 1; !l.ExtrairGrupo(3, QStringLiteral("med"), {}, n).isEmpty(); ++n) {
      TmedCollectionItem& m = p.med.Add();
      m.nLote = textoLeitura(l, "nLote");
      m.qLote = moedaLeitura(l, "qLote");
      m.dFab = dataLeitura(l, "dFab");
      m.dVal = dataLeitura(l, "dVal");
      m.vPMC = moedaLeitura(l, "vPMC");
    }
    for (int n = 1; !l.ExtrairGrupo(3, QStringLiteral("arma"), {}, n).isEmpty(); ++n) {
      TarmaCollectionItem& a = p.arma.Add();
      a.tpArma = codigoLeitura(StrToTpArma, textoLeitura(l, "tpArma"));
      a.nSerie = textoLeitura(l, "nSerie");
      a.nCano = textoLeitura(l, "nCano");
      a.descr = textoLeitura(l, "descr");
    }
    if (!l.ExtrairGrupo(3, QStringLiteral("comb")).isEmpty()) {
      TComb& c = p.comb;
      c.cProdANP = inteiroLeitura(l, "cProdANP");
      c.CODIF = l.LerCampo(FL::fcNumerico, QStringLiteral("CODIF")).Texto();
      c.qTemp = moedaLeitura(l, "qTemp");
      c.UFcons = textoLeitura(l, "UFCons");
      c.ICMSCons.UFcons = c.UFcons;
      if (!l.ExtrairGrupo(4, QStringLiteral("CIDE")).isEmpty()) {
        c.CIDE.qBCProd = moedaLeitura(l, "qBCprod");
        c.CIDE.vAliqProd = moedaLeitura(l, "vAliqProd");
        c.CIDE.vCIDE = moedaLeitura(l, "vCIDE");
      }
      if (!l.ExtrairGrupo(4, QStringLiteral("ICMSComb")).isEmpty()) {
        c.ICMS.vBCICMS = moedaLeitura(l, "vBCICMS");
        c.ICMS.vICMS = moedaLeitura(l, "vICMS");
        c.ICMS.vBCICMSST = moedaLeitura(l, "vBCICMSST");
        c.ICMS.vICMSST = moedaLeitura(l, "vICMSST");
      }
      if (!l.ExtrairGrupo(4, QStringLiteral("ICMSInter")).isEmpty()) {
        c.ICMSInter.vBCICMSSTDest = moedaLeitura(l, "vBCICMSSTDest");
        c.ICMSInter.vICMSSTDest = moedaLeitura(l, "vICMSSTDest");
      }
      if (!l.ExtrairGrupo(4, QStringLiteral("ICMSCons")).isEmpty()) {
        c.ICMSCons.vBCICMSSTCons = moedaLeitura(l, "vBCICMSSTCons");
        c.ICMSCons.vICMSSTCons = moedaLeitura(l, "vICMSSTCons");
        c.ICMSCons.UFcons = textoLeitura(l, "UFCons");
      }
    }
  }
  if (!l.ExtrairGrupo(2, QStringLiteral("imposto")).isEmpty()) LerImpostos();
}

void TNFeR::LerImpostos() {
  // Each tax is read from its outer group; the variant inside it is known
  // from the codes and values read, never from its name.
  TLeitor& l = Leitor;
  TImposto& imp = NFe.Det.Items(NFe.Det.Count() - 1).Imposto;
  if (!l.ExtrairGrupo(3, QStringLiteral("ICMS")).isEmpty()) {
    TICMS& c = imp.ICMS;
    c.orig = codigoLeitura(StrToOrig, textoLeitura(l, "orig"));
    c.CST = codigoLeitura(StrToCSTICMS, textoLeitura(l, "CST"));
    c.CSOSN = codigoLeitura(StrToCSOSNIcms, QString::number(inteiroLeitura(l, "CSOSN")));
    c.modBC = codigoLeitura(StrToModBC, textoLeitura(l, "modBC"));
    c.pRedBC = moedaLeitura(l, "pRedBC");
    c.vBC = moedaLeitura(l, "vBC");
    c.pICMS = moedaLeitura(l, "pICMS");
    c.vICMS = moedaLeitura(l, "vICMS");
    c.modBCST = codigoLeitura(StrToModBCST, textoLeitura(l, "modBCST"));
    c.pMVAST = moedaLeitura(l, "pMVAST");
    c.pRedBCST = moedaLeitura(l, "pRedBCST");
    c.vBCST = moedaLeitura(l, "vBCST");
    c.pICMSST = moedaLeitura(l, "pICMSST");
    c.vICMSST = moedaLeitura(l, "vICMSST");
    c.UFST = textoLeitura(l, "UFST");
    c.pBCOp = moedaLeitura(l, "pBCOp");
    c.vBCSTRet = moedaLeitura(l, "vBCSTRet");
    c.vICMSSTRet = moedaLeitura(l, "vICMSSTRet");
    c.motDesICMS = codigoLeitura(StrToMotDesICMS, textoLeitura(l, "motDesICMS"));
    c.pCredSN = moedaLeitura(l, "pCredSN");
    c.vCredICMSSN = moedaLeitura(l, "vCredICMSSN");
    c.vBCSTDest = moedaLeitura(l, "vBCSTDest");
    c.vICMSSTDest = moedaLeitura(l, "vICMSSTDest");
    // The partition and repass groups carry the codes of ordinary ones.
    if (c.CST == TpcnCSTIcms::cst10 && !c.UFST.isEmpty()) c.CST = TpcnCSTIcms::cstPart10;
    else if (c.CST == TpcnCSTIcms::cst90 && !c.UFST.isEmpty()) c.CST = TpcnCSTIcms::cstPart90;
    else if (c.CST == TpcnCSTIcms::cst41 && (c.vBCSTRet.DezMilesimos > 0 || c.vICMSSTRet.DezMilesimos > 0 ||
                                              c.vBCSTDest.DezMilesimos > 0 || c.vICMSSTDest.DezMilesimos > 0))
      c.CST = TpcnCSTIcms::cstRep41;
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("IPI")).isEmpty()) {
    TIPI& c = imp.IPI;
    c.clEnq = textoLeitura(l, "clEnq");
    c.CNPJProd = textoLeitura(l, "CNPJProd");
    c.cSelo = textoLeitura(l, "cSelo");
    c.qSelo = inteiroLeitura(l, "qSelo");
    c.cEnq = textoLeitura(l, "cEnq");
    c.CST = NFe.Ide.tpNF == TpcnTipoNFe::tnEntrada ? TpcnCstIpi::ipi53 : TpcnCstIpi::ipi03;
    if (!l.ExtrairGrupo(4, QStringLiteral("IPITrib")).isEmpty()) {
      c.CST = codigoLeitura(StrToCSTIPI, textoLeitura(l, "CST"));
      c.vBC = moedaLeitura(l, "vBC");
      c.qUnid = moedaLeitura(l, "qUnid");
      c.vUnid = moedaLeitura(l, "vUnid");
      c.pIPI = moedaLeitura(l, "pIPI");
      c.vIPI = moedaLeitura(l, "vIPI");
    }
    if (!l.ExtrairGrupo(4, QStringLiteral("IPINT")).isEmpty()) c.CST = codigoLeitura(StrToCSTIPI, textoLeitura(l, "CST"));
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("II")).isEmpty()) {
    imp.II.vBc = moedaLeitura(l, "vBC");
    imp.II.vDespAdu = moedaLeitura(l, "vDespAdu");
    imp.II.vII = moedaLeitura(l, "vII");
    imp.II.vIOF = moedaLeitura(l, "vIOF");
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("PIS")).isEmpty()) {
    TPIS& c = imp.PIS;
    c.CST = codigoLeitura(StrToCSTPIS, textoLeitura(l, "CST"));
    c.vBC = moedaLeitura(l, "vBC");
    c.pPIS = moedaLeitura(l, "pPIS");
    c.vPIS = moedaLeitura(l, "vPIS");
    c.qBCProd = moedaLeitura(l, "qBCProd");
    c.vAliqProd = moedaLeitura(l, "vAliqProd");
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("PISST")).isEmpty()) {
    TPISST& c = imp.PISST;
    c.vBc = moedaLeitura(l, "vBC");
    c.pPis = moedaLeitura(l, "pPIS");
    c.qBCProd = moedaLeitura(l, "qBCProd");
    c.vAliqProd = moedaLeitura(l, "vAliqProd");
    c.vPIS = moedaLeitura(l, "vPIS");
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("COFINS")).isEmpty()) {
    TCOFINS& c = imp.COFINS;
    c.CST = codigoLeitura(StrToCSTCOFINS, textoLeitura(l, "CST"));
    c.vBC = moedaLeitura(l, "vBC");
    c.pCOFINS = moedaLeitura(l, "pCOFINS");
    c.qBCProd = moedaLeitura(l, "qBCProd");
    c.vAliqProd = moedaLeitura(l, "vAliqProd");
    c.vCOFINS = moedaLeitura(l, "vCOFINS");
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("COFINSST")).isEmpty()) {
    TCOFINSST& c = imp.COFINSST;
    c.vBC = moedaLeitura(l, "vBC");
    c.pCOFINS = moedaLeitura(l, "pCOFINS");
    c.qBCProd = moedaLeitura(l, "qBCProd");
    c.vAliqProd = moedaLeitura(l, "vAliqProd");
    c.vCOFINS = moedaLeitura(l, "vCOFINS");
  }
  if (!l.ExtrairGrupo(3, QStringLiteral("ISSQN")).isEmpty()) {
    TISSQN& c = imp.ISSQN;
    c.vBC = moedaLeitura(l, "vBC");
    c.vAliq = moedaLeitura(l, "vAliq");
    c.vISSQN = moedaLeitura(l, "vISSQN");
    c.cMunFG = inteiroLeitura(l, "cMunFG");
    c.cListServ = inteiroLeitura(l, "cListServ");
    c.cSitTrib = codigoLeitura(StrToISSQNcSitTrib, textoLeitura(l, "cSitTrib"));
  }
}

void TNFeR::LerTotais() {
  TLeitor& l = Leitor;
  if (l.ExtrairGrupo(1, QStringLiteral("total")).isEmpty()) return;
  if (!l.ExtrairGrupo(2, QStringLiteral("ICMSTot")).isEmpty()) {
    TICMSTot& t = NFe.Total.ICMSTot;
    t.vBC = moedaLeitura(l, "vBC");
    t.vICMS = moedaLeitura(l, "vICMS");
    t.vBCST = moedaLeitura(l, "vBCST");
    t.vST = moedaLeitura(l, "vST");
    t.vProd = moedaLeitura(l, "vProd");
    t.vFrete = moedaLeitura(l, "vFrete");
    t.vSeg = moedaLeitura(l, "vSeg");
    t.vDesc = moedaLeitura(l, "vDesc");
    t.vII = moedaLeitura(l, "vII");
    t.vIPI = moedaLeitura(l, "vIPI");
    t.vPIS = moedaLeitura(l, "vPIS");
    t.vCOFINS = moedaLeitura(l, "vCOFINS");
    t.vOutro = moedaLeitura(l, "vOutro");
    t.vNF = moedaLeitura(l, "vNF");
  }
  if (!l.ExtrairGrupo(2, QStringLiteral("ISSQNtot")).isEmpty()) {
    TISSQNtot& t = NFe.Total.ISSQNtot;
    t.vServ = moedaLeitura(l, "vServ");
    t.vBC = moedaLeitura(l, "vBC");
    t.vISS = moedaLeitura(l, "vISS");
    t.vPIS = moedaLeitura(l, "vPIS");
    t.vCOFINS = moedaLeitura(l, "vCOFINS");
  }
  if (!l.ExtrairGrupo(2, QStringLiteral("retTrib")).isEmpty()) {
    TretTrib& t = NFe.Total.retTrib;
    t.vRetPIS = moedaLeitura(l, "vRetPIS");
    t.vRetCOFINS = moedaLeitura(l, "vRetCOFINS");
    t.vRetCSLL = moedaLeitura(l, "vRetCSLL");
    t.vBCIRRF = moedaLeitura(l, "vBCIRRF");
    t.vIRRF = moedaLeitura(l, "vIRRF");
    t.vBCRetPrev = moedaLeitura(l, "vBCRetPrev");
    t.vRetPrev = moedaLeitura(l, "vRetPrev");
  }
}

void TNFeR::LerTransporte() {
  TLeitor& l = Leitor;
  if (l.ExtrairGrupo(1, QStringLiteral("transp")).isEmpty()) return;
  TTransp& t = NFe.Transp;
  t.modFrete = codigoLeitura(StrToModFrete, textoLeitura(l, "modFrete"));
  t.vagao = textoLeitura(l, "vagao");
  t.balsa = textoLeitura(l, "balsa");
  if (!l.ExtrairGrupo(2, QStringLiteral("transporta")).isEmpty()) {
    TTransporta& c = t.Transporta;
    c.CNPJCPF = l.LerCampoCNPJCPF();
    c.xNome = textoLeitura(l, "xNome");
    c.IE = textoLeitura(l, "IE");
    c.xEnder = textoLeitura(l, "xEnder");
    c.xMun = textoLeitura(l, "xMun");
    c.UF = textoLeitura(l, "UF");
  }
  if (!l.ExtrairGrupo(2, QStringLiteral("retTransp")).isEmpty()) {
    TretTransp& r = t.retTransp;
    r.vServ = moedaLeitura(l, "vServ");
    r.vBCRet = moedaLeitura(l, "vBCRet");
    r.pICMSRet = moedaLeitura(l, "pICMSRet");
    r.vICMSRet = moedaLeitura(l, "vICMSRet");
    r.CFOP = l.LerCampo(FL::fcNumerico, QStringLiteral("CFOP")).Texto();
    const QString municipio = textoLeitura(l, "cMunFG");
    bool ok = false;
    r.cMunFG = municipio.toInt(&ok);
    if (!ok) throw ErroConversao("'" + municipio.toStdString() + "' is not a valid integer value");
  }
  auto veiculo = [&l](TVeiculo& v) {
    v.placa = textoLeitura(l, "placa");
    v.UF = textoLeitura(l, "UF");
    v.RNTC = textoLeitura(l, "RNTC");
  };
  if (!l.ExtrairGrupo(2, QStringLiteral("veicTransp")).isEmpty()) veiculo(t.veicTransp);
  for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("reboque"), {}, n).isEmpty(); ++n) veiculo(t.Reboque.Add());
  for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("vol"), {}, n).isEmpty(); ++n) {
    TVolCollectionItem& v = t.Vol.Add();
    v.qVol = inteiroLeitura(l, "qVol");
    v.esp = textoLeitura(l, "esp");
    v.marca = textoLeitura(l, "marca");
    v.nVol = textoLeitura(l, "nVol");
    v.pesoL = moedaLeitura(l, "pesoL");
    v.pesoB = moedaLeitura(l, "pesoB");
    for (int k = 1; !l.ExtrairGrupo(3, QStringLiteral("lacres"), {}, k).isEmpty(); ++k)
      v.Lacres.Add().nLacre = textoLeitura(l, "nLacre");
  }
}

void TNFeR::LerCobrancaEInformacoes() {
  TLeitor& l = Leitor;
  if (!l.ExtrairGrupo(1, QStringLiteral("cobr")).isEmpty()) {
    if (!l.ExtrairGrupo(1, QStringLiteral("fat")).isEmpty()) {
      TFat& f = NFe.Cobr.Fat;
      f.nFat = textoLeitura(l, "nFat");
      f.vOrig = moedaLeitura(l, "vOrig");
      f.vDesc = moedaLeitura(l, "vDesc");
      f.vLiq = moedaLeitura(l, "vLiq");
    }
    for (int n = 1; !l.ExtrairGrupo(1, QStringLiteral("dup"), {}, n).isEmpty(); ++n) {
      TDupCollectionItem& d = NFe.Cobr.Dup.Add();
      d.nDup = textoLeitura(l, "nDup");
      d.dVenc = dataLeitura(l, "dVenc");
      d.vDup = moedaLeitura(l, "vDup");
    }
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("infAdic")).isEmpty()) {
    TInfAdic& a = NFe.InfAdic;
    a.infAdFisco = textoLeitura(l, "infAdFisco");
    a.infCpl = textoLeitura(l, "infCpl");
    for (auto [grupo, colecao] : {std::pair{"obsCont", &a.obsCont}, std::pair{"obsFisco", &a.obsFisco}}) {
      for (int n = 1; !l.ExtrairGrupo(2, QString::fromLatin1(grupo), {}, n).isEmpty(); ++n) {
        TObservacao& o = colecao->Add();
        o.xCampo = l.LerAtributo(QStringLiteral("xCampo"));
        o.xTexto = textoLeitura(l, "xTexto");
      }
    }
    for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("procRef"), {}, n).isEmpty(); ++n) {
      TprocRefCollectionItem& r = a.procRef.Add();
      r.nProc = textoLeitura(l, "nProc");
      r.indProc = codigoLeitura(StrToIndProc, textoLeitura(l, "indProc"));
    }
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("exporta")).isEmpty()) {
    NFe.exporta.UFembarq = textoLeitura(l, "UFEmbarq");
    NFe.exporta.xLocEmbarq = textoLeitura(l, "xLocEmbarq");
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("compra")).isEmpty()) {
    NFe.compra.xNEmp = textoLeitura(l, "xNEmp");
    NFe.compra.xPed = textoLeitura(l, "xPed");
    NFe.compra.xCont = textoLeitura(l, "xCont");
  }
  if (!l.ExtrairGrupo(1, QStringLiteral("cana")).isEmpty()) {
    TCana& c = NFe.cana;
    c.safra = textoLeitura(l, "safra");
    c.ref = textoLeitura(l, "ref");
    c.qTotMes = l.LerCampo(FL::fcDecimal10, QStringLiteral("qTotMes")).Real();
    c.qTotAnt = l.LerCampo(FL::fcDecimal10, QStringLiteral("qTotAnt")).Real();
    c.qTotGer = l.LerCampo(FL::fcDecimal10, QStringLiteral("qTotGer")).Real();
    c.vFor = moedaLeitura(l, "vFor");
    c.vTotDed = moedaLeitura(l, "vTotDed");
    c.vLiqFor = moedaLeitura(l, "vLiqFor");
    for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("forDia"), {}, n).isEmpty(); ++n) {
      TForDiaCollectionItem& f = c.fordia.Add();
      f.dia = l.LerAtributo(QStringLiteral("dia")).toInt();
      f.qtde = moedaLeitura(l, "qtde");
    }
    for (int n = 1; !l.ExtrairGrupo(2, QStringLiteral("deduc"), {}, n).isEmpty(); ++n) {
      TDeducCollectionItem& d = c.deduc.Add();
      d.xDed = textoLeitura(l, "xDed");
      d.vDed = moedaLeitura(l, "vDed");
    }
  }
}

void TNFeR::LerAssinaturaEProtocolo() {
  TLeitor& l = Leitor;
  l.DefinirGrupo(l.Arquivo());
  TSignature& s = NFe.signature;
  s.URI = l.LerAtributo(QStringLiteral("Reference URI="));
  s.DigestValue = textoLeitura(l, "DigestValue");
  s.SignatureValue = textoLeitura(l, "SignatureValue");
  s.X509Certificate = textoLeitura(l, "X509Certificate");
  if (l.ExtrairGrupo(1, QStringLiteral("protNFe")).isEmpty()) return;
  TProcNFe& p = NFe.procNFe;
  p.tpAmb = codigoLeitura(StrToTpAmb, textoLeitura(l, "tpAmb"));
  p.verAplic = textoLeitura(l, "verAplic");
  p.chNFe = textoLeitura(l, "chNFe");
  p.dhRecbto = l.LerCampo(FL::fcDataHora, QStringLiteral("dhRecbto")).DataHora();
  p.nProt = textoLeitura(l, "nProt");
  p.digVal = textoLeitura(l, "digVal");
  p.cStat = inteiroLeitura(l, "cStat");
  p.xMotivo = textoLeitura(l, "xMotivo");
}
