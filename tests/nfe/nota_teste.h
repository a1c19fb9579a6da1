// A complete, valid note for tests: the issuer 11222333000181 in São Paulo,
// a recipient, n items cycling three tax situations (ICMS 00 with IPI by
// rate and PIS/COFINS 99 by rate; ICMS 10 with the state owed the
// substitution, PIS/COFINS 01; ICMS 41 with the substitution retained
// before, IPI not taxed, PIS/COFINS 07), a carrier with one volume, an
// invoice in two instalments, and totals summed from the items with the
// program's rounding, so that vProd, vBC, vICMS and vNF are the items' sums
// to the centavo.
#pragma once

#include "nfe/regras/nfe_modelo.h"
#include "shared/rotinas_numero.h"

namespace nota_teste {

inline TMoeda Centavos(double valor) { return TMoeda::DeReal(RotinasNumero::Arredondar(2, valor)); }

// Adds the whole ten-thousandths, so that long sums gather no floating point error.
inline TMoeda Soma(TMoeda a, TMoeda b) { return TMoeda::DeDezMilesimos(a.DezMilesimos + b.DezMilesimos); }

// Identification, issuer and recipient.
inline void PreencherPartes(TNFe& nfe) {
  TIde& ide = nfe.Ide;
  // State 35, the municipality 3550308, which begins with the same 35, and the UF "SP" of the
  // issuer belong together; change one and the others must follow.
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
  ide.indPag = TpcnIndicadorPagamento::ipPrazo;
  ide.modelo = 55;
  ide.serie = 1;
  ide.nNF = 123;
  // The instalments count their due dates from this same day, written again in
  // PreencherTransporteECobranca; both must change together.
  ide.dEmi = QDateTime(QDate(2012, 3, 15), QTime(0, 0));
  ide.tpNF = TpcnTipoNFe::tnSaida;
  ide.cMunFG = 3550308;
  ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
  ide.verProc = QStringLiteral("Varnel 1.0");

  TEmit& e = nfe.Emit;
  e.CNPJCPF = QStringLiteral("11222333000181");
  e.xNome = QStringLiteral("VARNEL COMERCIO DE UTILIDADES LTDA");
  e.xFant = QStringLiteral("VARNEL");
  e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
  e.EnderEmit.nro = QStringLiteral("45");
  e.EnderEmit.xBairro = QStringLiteral("CENTRO");
  e.EnderEmit.cMun = 3550308;
  e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
  e.EnderEmit.UF = QStringLiteral("SP");
  // The postcode is a number, so 01001-000 loses its leading zero.
  e.EnderEmit.CEP = 1001000;
  e.EnderEmit.cPais = 1058;
  e.EnderEmit.xPais = QStringLiteral("BRASIL");
  e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
  e.IE = QStringLiteral("110.042.490.114");
  e.CRT = TpcnCRT::crtRegimeNormal;

  TDest& d = nfe.Dest;
  d.CNPJCPF = QStringLiteral("11444777000161");
  d.xNome = QStringLiteral("MERCADO BOM PRECO LTDA");
  d.EnderDest.xLgr = QStringLiteral("AVENIDA PAULISTA");
  d.EnderDest.nro = QStringLiteral("1000");
  d.EnderDest.xCpl = QStringLiteral("LOJA 2");
  d.EnderDest.xBairro = QStringLiteral("BELA VISTA");
  d.EnderDest.cMun = 3550308;
  d.EnderDest.xMun = QStringLiteral("SAO PAULO");
  d.EnderDest.UF = QStringLiteral("SP");
  d.EnderDest.CEP = 1310100;
  d.EnderDest.cPais = 1058;
  d.EnderDest.xPais = QStringLiteral("BRASIL");
  d.IE = QStringLiteral("ISENTO");
  d.Email = QStringLiteral("compras@bompreco.com.br");
}

// One item of the note; `n` counts from 1 and chooses its tax situation.
inline void PreencherItem(TDetCollectionItem& item, int n) {
  TProd& p = item.Prod;
  p.nItem = n;
  // Padded to four digits: item 1 is P0001.
  p.cProd = QStringLiteral("P%1").arg(n, 4, 10, QLatin1Char('0'));
  p.xProd = QStringLiteral("PRODUTO DE TESTE %1").arg(n);
  p.NCM = QStringLiteral("84713012");
  p.CFOP = QStringLiteral("5102");
  p.uCom = p.uTrib = QStringLiteral("UN");
  // The quantity runs from 1 to 5 and starts again at item 6, while the unit price grows by 0.17
  // with each item. Item 2 is 2 x 10.69 = 21.38.
  const double quantidade = 1 + (n - 1) % 5;
  const double unitario = 10.35 + n * 0.17;
  p.qCom = p.qTrib = TMoeda::DeReal(quantidade);
  p.vUnCom = p.vUnTrib = unitario;
  p.vProd = Centavos(quantidade * unitario);

  TImposto& imp = item.Imposto;
  TICMS& icms = imp.ICMS;
  const double valor = p.vProd.Real();
  // Items 1, 4, 7 take the first case, 2, 5, 8 the second and 3, 6, 9 the third, so a note needs
  // at least three items to show all the situations.
  switch ((n - 1) % 3) {
    case 0: {
      icms.CST = TpcnCSTIcms::cst00;
      icms.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
      icms.vBC = p.vProd;
      icms.pICMS = TMoeda::DeReal(18);
      // Item 1 is worth 10.52: ICMS 1.8936 becomes 1.89 and IPI 1.052 becomes 1.05.
      icms.vICMS = Centavos(valor * 0.18);
      imp.IPI.CST = TpcnCstIpi::ipi50;
      imp.IPI.vBC = p.vProd;
      imp.IPI.pIPI = TMoeda::DeReal(10);
      imp.IPI.vIPI = Centavos(valor * 0.10);
      imp.PIS.CST = TpcnCstPis::pis99;
      imp.COFINS.CST = TpcnCstCofins::cof99;
      break;
    }
    case 1: {
      icms.CST = TpcnCSTIcms::cst10;
      icms.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
      icms.vBC = p.vProd;
      icms.pICMS = TMoeda::DeReal(18);
      icms.vICMS = Centavos(valor * 0.18);
      icms.modBCST = TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
      icms.pMVAST = TMoeda::DeReal(40);
      icms.vBCST = Centavos(valor * 1.4);
      icms.pICMSST = TMoeda::DeReal(18);
      // Worked from amounts already rounded, as they stand in the note. For item 2 the base is
      // 21.38 x 1.4 = 29.93; 18% of it is 5.3874, less its own ICMS of 3.85, which leaves 1.54.
      icms.vICMSST = Centavos(icms.vBCST.Real() * 0.18 - icms.vICMS.Real());
      icms.pBCOp = TMoeda::DeReal(100);
      icms.UFST = QStringLiteral("SP");
      imp.PIS.CST = TpcnCstPis::pis01;
      imp.COFINS.CST = TpcnCstCofins::cof01;
      break;
    }
    default: {
      icms.CST = TpcnCSTIcms::cst41;
      // Tax retained earlier has fields of its own, which SomarTotais does not read; this item
      // adds nothing to vBCST or vST.
      icms.vBCSTRet = TMoeda::DeReal(10);
      icms.vICMSSTRet = TMoeda::DeReal(1.8);
      imp.IPI.CST = TpcnCstIpi::ipi53;
      imp.PIS.CST = TpcnCstPis::pis07;
      imp.COFINS.CST = TpcnCstCofins::cof07;
      break;
    }
  }
  // Runs after the switch because it depends on the situation chosen there. Situation 07 keeps its
  // base, rate and value unset; item 1 gets PIS 0.17 and COFINS 0.80.
  if (imp.PIS.CST != TpcnCstPis::pis07) {
    imp.PIS.vBC = imp.COFINS.vBC = p.vProd;
    imp.PIS.pPIS = TMoeda::DeReal(1.65);
    imp.PIS.vPIS = Centavos(valor * 0.0165);
    imp.COFINS.pCOFINS = TMoeda::DeReal(7.6);
    imp.COFINS.vCOFINS = Centavos(valor * 0.076);
  }
}

// The totals from the items.
inline void SomarTotais(TNFe& nfe) {
  // Summed in a fresh object that replaces the old total at the end, so calling this again does
  // not count the items twice.
  TICMSTot t;
  for (int i = 0; i < nfe.Det.Count(); ++i) {
    const TDetCollectionItem& item = nfe.Det.Items(i);
    const TICMS& icms = item.Imposto.ICMS;
    t.vProd = Soma(t.vProd, item.Prod.vProd);
    t.vBC = Soma(t.vBC, icms.vBC);
    t.vICMS = Soma(t.vICMS, icms.vICMS);
    t.vBCST = Soma(t.vBCST, icms.vBCST);
    t.vST = Soma(t.vST, icms.vICMSST);
    t.vIPI = Soma(t.vIPI, item.Imposto.IPI.vIPI);
    t.vPIS = Soma(t.vPIS, item.Imposto.PIS.vPIS);
    t.vCOFINS = Soma(t.vCOFINS, item.Imposto.COFINS.vCOFINS);
  }
  // ICMS, PIS and COFINS are already within the price and are not added; substitution and IPI come
  // on top. Three items give 64.48 + 1.54 + 1.05 = 67.07.
  t.vNF = Soma(Soma(t.vProd, t.vST), t.vIPI);
  nfe.Total.ICMSTot = t;
}

// The carrier, the invoice and its two instalments (the second takes what
// the halving leaves over).
inline void PreencherTransporteECobranca(TNFe& nfe) {
  TTransp& tr = nfe.Transp;
  tr.modFrete = TpcnModalidadeFrete::mfContaEmitente;
  tr.Transporta.CNPJCPF = QStringLiteral("11222333000262");
  tr.Transporta.xNome = QStringLiteral("TRANSPORTADORA RAPIDA LTDA");
  tr.Transporta.IE = QStringLiteral("ISENTO");
  tr.Transporta.xEnder = QStringLiteral("RUA DO PORTO, 10");
  tr.Transporta.xMun = QStringLiteral("SANTOS");
  tr.Transporta.UF = QStringLiteral("SP");
  TVolCollectionItem& vol = tr.Vol.Add();
  // Counts the items, which must therefore be in the note already.
  vol.qVol = nfe.Det.Count();
  vol.esp = QStringLiteral("CAIXA");
  vol.pesoL = TMoeda::DeReal(12.5);
  vol.pesoB = TMoeda::DeReal(13.25);

  // Read from the totals, so SomarTotais has to run first.
  const TMoeda total = nfe.Total.ICMSTot.vNF;
  nfe.Cobr.Fat.nFat = QStringLiteral("123");
  nfe.Cobr.Fat.vOrig = nfe.Cobr.Fat.vLiq = total;
  const TMoeda metade = Centavos(total.Real() / 2);
  for (int parcela = 1; parcela <= 2; ++parcela) {
    TDupCollectionItem& dup = nfe.Cobr.Dup.Add();
    dup.nDup = QStringLiteral("123/%1").arg(parcela);
    // 30 and 60 days after issue: 14 April and 14 May 2012.
    dup.dVenc = QDateTime(QDate(2012, 3, 15).addDays(30 * parcela), QTime(0, 0));
    // The second instalment is the total less the first, so the two add up to 67.07 whichever way
    // 33.535 was rounded.
    dup.vDup = parcela == 1 ? metade : TMoeda::DeDezMilesimos(total.DezMilesimos - metade.DezMilesimos);
  }
}

// The whole note of `itens` items.
inline void MontarNota(TNFe& nfe, int itens) {
  // The order matters: the totals read the items, and the transport and billing read both. The
  // note should come in empty, since items, volumes and instalments are appended to what is there.
  PreencherPartes(nfe);
  for (int n = 1; n <= itens; ++n) PreencherItem(nfe.Det.Add(), n);
  SomarTotais(nfe);
  PreencherTransporteECobranca(nfe);
}

}  // namespace nota_teste
