// The rules that turn a movement's lines into NF-e items: kinds, prices and
// discounts, freight shares, the ICMS paths of the two regimes, the import
// base, PIS/COFINS defaults, duplicate numbers and the note's totals.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_criacao_regras.h"

namespace {

// Runs the functions of NfeCriacao on values filled in by hand and compares the results with
// figures worked out beforehand. The item tests share one path: a TLinhaNfe and a TContextoNfe go
// in, and PreencherProduto or CalcularImpostos writes to a TDetCollectionItem and adds to a
// TSomasNfe. An empty QString from CalcularImpostos or ProblemaDaLinha means the line was
// accepted; otherwise it holds the message. PreencherTotais takes such sums, here set by hand,
// together with the header's figures. Item and sums are new for each case, so no amount carries
// over.
double realCriacaoTeste(const TMoeda& m) { return m.Real(); }

// One unit priced at the line's total, so price times quantity equals the total and neither a
// discount nor a surcharge arises. Tests override single fields afterwards.
NfeCriacao::TLinhaNfe linhaCriacaoTeste(const char* sittrib, double icms, double total) {
  NfeCriacao::TLinhaNfe l;
  l.Codigo = QStringLiteral("P1");
  l.SitTrib = QLatin1String(sittrib);
  l.Icms = icms;
  l.Total = total;
  l.Qtde = 1;
  l.PrecoVenda = total;
  return l;
}

}  // namespace

TEST(NfeCriacaoRegras, TiposDeDocumentoERegime) {
  EXPECT_TRUE(NfeCriacao::DocumentoDeEntrada(QStringLiteral("DV000001")));
  EXPECT_TRUE(NfeCriacao::DocumentoDeEntrada(QStringLiteral("CP-00000001/26")));
  EXPECT_FALSE(NfeCriacao::DocumentoDeEntrada(QStringLiteral("VN000123")));
  EXPECT_TRUE(NfeCriacao::DocumentoComDeclaracao(QStringLiteral("EI0001")));
  EXPECT_FALSE(NfeCriacao::DocumentoComDeclaracao(QStringLiteral("DF0001")));
  EXPECT_EQ(NfeCriacao::CrtDoCodigo(QStringLiteral("1")), TpcnCRT::crtSimplesNacional);
  EXPECT_EQ(NfeCriacao::CrtDoCodigo(QStringLiteral("2")), TpcnCRT::crtSimplesExcessoReceita);
  // A code with no constant of its own in this test, "4", falls to the normal regime instead of
  // failing.
  EXPECT_EQ(NfeCriacao::CrtDoCodigo(QStringLiteral("4")), TpcnCRT::crtRegimeNormal);
  // An empty country name counts as domestic, so a customer registered without a country is not
  // treated as foreign.
  EXPECT_FALSE(NfeCriacao::DestinatarioNoExterior(QString()));
  EXPECT_FALSE(NfeCriacao::DestinatarioNoExterior(QStringLiteral("BRASIL")));
  EXPECT_TRUE(NfeCriacao::DestinatarioNoExterior(QStringLiteral("ARGENTINA")));
  EXPECT_TRUE(NfeCriacao::CfopDeCombustivel(5656));
  EXPECT_FALSE(NfeCriacao::CfopDeCombustivel(5102));
  // The first CFOP wins when it is filled in; otherwise the second is used. The dot is dropped
  // before the conversion, so "5.102" becomes 5102.
  EXPECT_EQ(NfeCriacao::CfopDaLinha(QString(), QStringLiteral("5.102")), 5102);
  EXPECT_EQ(NfeCriacao::CfopDaLinha(QStringLiteral("6102"), QStringLiteral("5102")), 6102);
  // The two-digit "00" is accepted as it stands, while a code cut short at five digits is refused.
  EXPECT_TRUE(NfeCriacao::NcmValido(QStringLiteral("00")));
  EXPECT_FALSE(NfeCriacao::NcmValido(QStringLiteral("84713")));
}

TEST(NfeCriacaoRegras, DuplicatasEFrete) {
  // The number is what follows the dash. Without a dash the result is the first four characters,
  // hence "VN00".
  EXPECT_EQ(NfeCriacao::NumeroDuplicata(QStringLiteral("VN000123-F02")), QStringLiteral("F02"));
  EXPECT_EQ(NfeCriacao::NumeroDuplicata(QStringLiteral("VN000123")), QStringLiteral("VN00"));
  // The shares are in cents and the last one takes the remainder, so they add up to the freight:
  // 10 - 2 x 3.33 = 3.34. In the next case 0.05 / 2 gives 0.02 first and leaves 0.03.
  EXPECT_EQ(NfeCriacao::RatearFrete(10, 3), (QList<double>{3.33, 3.33, 3.34}));
  EXPECT_EQ(NfeCriacao::RatearFrete(0.05, 2), (QList<double>{0.02, 0.03}));
  // No lines means an empty list, not a division by zero.
  EXPECT_TRUE(NfeCriacao::RatearFrete(5, 0).isEmpty());
}

TEST(NfeCriacaoRegras, ProdutoComDescontoEAcrescimo) {
  // Row by row: 10 x 3 = 30 against a total of 27 leaves a discount of 3; equal amounts leave
  // none; a surcharge of 10 is a percentage and goes into the unit price, 20 x 1.10 = 22; an
  // import value makes the unit price the total over the quantity, 130 / 2 = 65.
  struct Caso {
    double preco, qtde, total, acrescimo, importacao;
    double vDesc, vUnCom, vProd;
  } casos[] = {
      {10, 3, 27, 0, 0, 3, 10, 30},
      {10, 3, 30, 0, 0, 0, 10, 30},
      {20, 2, 44, 10, 0, 0, 22, 44},
      {50, 2, 130, 0, 30, 0, 65, 130},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    NfeCriacao::TLinhaNfe l;
    l.PrecoVenda = c.preco;
    l.Qtde = c.qtde;
    l.Total = c.total;
    l.Acrescimo = c.acrescimo;
    l.ValorImportacao = c.importacao;
    l.Detalhada = QStringLiteral("DESCRICAO LONGA");
    TDetCollectionItem item;
    NfeCriacao::TSomasNfe s;
    NfeCriacao::PreencherProduto(item, l, NfeCriacao::TContextoNfe{}, s);
    EXPECT_DOUBLE_EQ(realCriacaoTeste(item.Prod.vDesc), c.vDesc);
    EXPECT_DOUBLE_EQ(item.Prod.vUnCom, c.vUnCom);
    EXPECT_DOUBLE_EQ(realCriacaoTeste(item.Prod.vProd), c.vProd);
    // The discount is also added to the note's sums; with a new TSomasNfe the sum equals the
    // item's own discount.
    EXPECT_DOUBLE_EQ(s.Descontos, c.vDesc);
    EXPECT_EQ(item.Prod.xProd, QStringLiteral("DESCRICAO LONGA"));
  }
}

TEST(NfeCriacaoRegras, IcmsPorSituacao) {
  // For "010" the substitution base is 100 x 1.40 = 140 and its tax 140 x 18% = 25.20; with retido
  // the own ICMS comes off, 25.20 - 18 = 7.20. A reduction of 33.33 leaves a base of 66.67. The
  // Simples line "0101" has no base or tax but a credit of 200 x 2.5% = 5, and "0102" has no
  // credit.
  struct Caso {
    const char* sittrib;
    double icms, st, mva, reducao, total;
    bool retido;
    double vBC, vICMS, vBCST, vICMSST, pMVAST, vCred;
  } casos[] = {
      {"010", 18, 18, 0.40, 0, 100, false, 100, 18, 140, 25.20, 40, 0},
      {"010", 18, 18, 0.40, 0, 100, true, 100, 18, 140, 7.20, 40, 0},
      {"020", 18, 0, 0, 33.33, 100, false, 66.67, 12.0006, 0, 0, 0, 0},
      {"0101", 2.5, 0, 0, 0, 200, false, 0, 0, 0, 0, 0, 5},
      {"0102", 0, 0, 0, 0, 200, false, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.sittrib) + (c.retido ? " retido" : ""));
    NfeCriacao::TLinhaNfe l = linhaCriacaoTeste(c.sittrib, c.icms, c.total);
    l.IcmsSubstituicao = c.st;
    // The line keeps the margin as a fraction, 0.40, while pMVAST on the item is a percentage, 40.
    l.Mva = c.mva;
    l.ReducaoBase = c.reducao;
    NfeCriacao::TContextoNfe ctx;
    ctx.Numero = QStringLiteral("VN000001");
    // Four characters are an origin digit plus a CSOSN, three an origin digit plus a CST. The
    // regime has to agree with that length, or CalcularImpostos returns a message instead of
    // computing.
    ctx.Crt = QString::fromLatin1(c.sittrib).size() == 4 ? TpcnCRT::crtSimplesNacional : TpcnCRT::crtRegimeNormal;
    ctx.IcmsRetido = c.retido;
    ctx.TotalLinhas = c.total;
    TDetCollectionItem item;
    NfeCriacao::TSomasNfe s;
    EXPECT_EQ(NfeCriacao::CalcularImpostos(item, l, ctx, nullptr, s), QString());
    const TICMS& i = item.Imposto.ICMS;
    // The tolerance is half of the fourth decimal place, because the reduced-base case expects
    // 66.67 x 18% = 12.0006 and not a figure rounded to cents.
    EXPECT_NEAR(realCriacaoTeste(i.vBC), c.vBC, 0.00005);
    EXPECT_NEAR(realCriacaoTeste(i.vICMS), c.vICMS, 0.00005);
    EXPECT_NEAR(realCriacaoTeste(i.vBCST), c.vBCST, 0.00005);
    EXPECT_NEAR(realCriacaoTeste(i.vICMSST), c.vICMSST, 0.00005);
    EXPECT_NEAR(realCriacaoTeste(i.pMVAST), c.pMVAST, 0.00005);
    EXPECT_NEAR(realCriacaoTeste(i.vCredICMSSN), c.vCred, 0.00005);
  }
  // The Simples item: CSOSN 101, origin 0; PIS and COFINS without code: 99.
  NfeCriacao::TLinhaNfe l = linhaCriacaoTeste("0101", 2.5, 200);
  NfeCriacao::TContextoNfe ctx;
  ctx.Crt = TpcnCRT::crtSimplesNacional;
  TDetCollectionItem item;
  NfeCriacao::TSomasNfe s;
  NfeCriacao::CalcularImpostos(item, l, ctx, nullptr, s);
  EXPECT_EQ(item.Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn101);
  EXPECT_EQ(item.Imposto.ICMS.orig, TpcnOrigemMercadoria::oeNacional);
  EXPECT_EQ(item.Imposto.PIS.CST, TpcnCstPis::pis99);
  EXPECT_EQ(item.Imposto.COFINS.CST, TpcnCstCofins::cof99);
  EXPECT_DOUBLE_EQ(s.PrimeiraAliquota, 2.5);
}

TEST(NfeCriacaoRegras, RegimeDoEmitenteConfereComOCodigo) {
  // A Simples code under the normal regime must ask for CRT 1, and a three-digit code under
  // Simples must ask for CRT 3. An empty trecho marks the pair that is accepted.
  struct Caso {
    const char* sittrib;
    TpcnCRT crt;
    const char* trecho;
  } casos[] = {
      {"0101", TpcnCRT::crtRegimeNormal, "deve ser 1"},
      {"000", TpcnCRT::crtSimplesNacional, "deve ser 3"},
      {"000", TpcnCRT::crtRegimeNormal, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sittrib);
    NfeCriacao::TContextoNfe ctx;
    ctx.Crt = c.crt;
    TDetCollectionItem item;
    NfeCriacao::TSomasNfe s;
    const QString r = NfeCriacao::CalcularImpostos(item, linhaCriacaoTeste(c.sittrib, 18, 100), ctx, nullptr, s);
    // Looks at the first character: the empty string is the case where no message may come back.
    if (*c.trecho)
      EXPECT_TRUE(r.contains(QLatin1String(c.trecho))) << r.toStdString();
    else
      EXPECT_TRUE(r.isEmpty());
  }
}

TEST(NfeCriacaoRegras, ImportacaoDoExteriorIncluiOsTributosNaBase) {
  // The base is grossed up so that it contains PIS, COFINS and the ICMS itself: (1000 + 16.50 +
  // 76) / (1 - 0.18) = 1332.32, and 18% of that is 239.82.
  NfeCriacao::TLinhaNfe l = linhaCriacaoTeste("000", 18, 1000);
  l.PisCst = QStringLiteral("50");
  l.TipoCalculoPis = QStringLiteral("Percentual");
  l.PisVbc = 1000;
  l.PisPpis = 1.65;
  l.PisVpis = 16.50;
  l.CofCst = QStringLiteral("50");
  // Written in capitals here and in mixed case for PIS: the calculation type is compared without
  // regard to case, as both values reach the sums.
  l.TipoCalculoCofins = QStringLiteral("PERCENTUAL");
  l.CofVbc = 1000;
  l.CofPcofins = 7.6;
  l.CofVcofins = 76;
  NfeCriacao::TContextoNfe ctx;
  ctx.Numero = QStringLiteral("CP-00000001/26");
  ctx.Exterior = true;
  // The line makes up the whole of both totals, so it takes the full import share.
  ctx.TotalLinhas = 1000;
  ctx.SomaTotaisTodas = 1000;
  // ProblemaDaLinha looks for values the calculation could not work with, so it is asked before
  // CalcularImpostos.
  EXPECT_EQ(NfeCriacao::ProblemaDaLinha(l, ctx), QString());
  TDetCollectionItem item;
  NfeCriacao::TSomasNfe s;
  ASSERT_EQ(NfeCriacao::CalcularImpostos(item, l, ctx, nullptr, s), QString());
  EXPECT_DOUBLE_EQ(realCriacaoTeste(item.Imposto.ICMS.vBC), 1332.32);
  EXPECT_DOUBLE_EQ(realCriacaoTeste(item.Imposto.ICMS.vICMS), 239.82);
  EXPECT_EQ(item.Imposto.PIS.CST, TpcnCstPis::pis50);
  EXPECT_DOUBLE_EQ(s.Pis + s.Cofins, 92.5);
  // Nothing to share the import over, or a rate of 100: the line is refused
  // by name.
  ctx.TotalLinhas = 0;
  EXPECT_TRUE(NfeCriacao::ProblemaDaLinha(l, ctx).contains(QLatin1String("[P1]")));
  ctx.TotalLinhas = 1000;
  // A rate of 100 would make the divisor 1 - 1.00 zero.
  l.Icms = 100;
  EXPECT_TRUE(NfeCriacao::ProblemaDaLinha(l, ctx).contains(QLatin1String("100%")));
  // The rate is put back first, so that the missing quantity is the one problem left to report.
  l.Icms = 18;
  l.Qtde = 0;
  EXPECT_TRUE(NfeCriacao::ProblemaDaLinha(l, ctx).contains(QLatin1String("sem quantidade")));
}

TEST(NfeCriacaoRegras, AcrescimoRateadoPeloTotalDosItens) {
  // A surcharge of 30 over items of 100 and 200: 10 and 20 in their bases.
  NfeCriacao::TContextoNfe ctx;
  ctx.Numero = QStringLiteral("VN000001");
  ctx.BaseComAcrescimo = true;
  ctx.AcrescimoTotal = 30;
  // CalcularImpostos sees one line at a time, so the divisor of the share has to be the sum over
  // the whole note: 30 x 100 / 300 = 10 and 30 x 200 / 300 = 20.
  ctx.TotalLinhas = 300;
  double bases = 0;
  for (double total : {100.0, 200.0}) {
    TDetCollectionItem item;
    NfeCriacao::TSomasNfe s;
    NfeCriacao::CalcularImpostos(item, linhaCriacaoTeste("000", 10, total), ctx, nullptr, s);
    EXPECT_DOUBLE_EQ(realCriacaoTeste(item.Imposto.ICMS.vBC), total * 1.1);
    bases += item.Imposto.ICMS.vBC.Real();
  }
  // 110 + 220: the shares add up to the surcharge, with nothing lost between the items.
  EXPECT_DOUBLE_EQ(bases, 330);
}

TEST(NfeCriacaoRegras, TotaisDaNota) {
  NfeCriacao::TContextoNfe ctx;
  ctx.Numero = QStringLiteral("VN000001");
  NfeCriacao::TSomasNfe s;
  s.Produtos = 30;
  s.Descontos = 3;
  s.BaseIcms = 27;
  s.ValorIcms = 4.86;
  NfeCriacao::TTotaisEntrada e;
  e.CodigoCrt = QStringLiteral("3");
  e.Documento.BaseIcms = 27;
  e.Documento.ValorIcms = 4.86;
  // The header's total already has the discount taken off, 30 - 3. The note's value is therefore
  // 27 + 10 of freight = 37, without subtracting vDesc again.
  e.TotalCabecalho = 27;
  e.Frete = 10;
  TICMSTot t;
  NfeCriacao::PreencherTotais(t, e, ctx, s);
  EXPECT_DOUBLE_EQ(t.vProd.Real(), 30);
  EXPECT_DOUBLE_EQ(t.vDesc.Real(), 3);
  EXPECT_DOUBLE_EQ(t.vBC.Real(), 27);
  EXPECT_DOUBLE_EQ(t.vNF.Real(), 37);
  // Freight carried by the lines is already in the header's total.
  e.FreteDasLinhas = true;
  // The same t is filled a second time: its fields are set, not added to, or vNF would grow from
  // 37.
  NfeCriacao::PreencherTotais(t, e, ctx, s);
  EXPECT_DOUBLE_EQ(t.vNF.Real(), 27);
  // A Simples note with the credit: no own ICMS in the totals.
  e.CodigoCrt = QStringLiteral("1");
  // A new record, because t still holds the base and tax of the normal regime.
  TICMSTot simples;
  NfeCriacao::PreencherTotais(simples, e, ctx, s);
  EXPECT_TRUE(simples.vBC.Zero());
  EXPECT_TRUE(simples.vICMS.Zero());
}

TEST(NfeCriacaoRegras, FraseDoCreditoDoSimples) {
  // Amount and rate are printed the Brazilian way with two decimals: 1234.5 becomes 1.234,50.
  const QString so = NfeCriacao::ObservacaoCreditoSimples(QString(), 1234.5, 2.5);
  EXPECT_EQ(so, QStringLiteral("Documento emitido por ME ou EPP optante pelo simples nacional, permite o aproveitamento de "
                               "crédito do icms no valor de R$1.234,50 correspondente a aliquota de 2,50 nos termos do "
                               "artigo 23 da lei complementar 123/06"));
  const QString com = NfeCriacao::ObservacaoCreditoSimples(QStringLiteral("PEDIDO 12"), 5, 2.5);
  // An existing observation stays in front, parted from the sentence by "\n\r" in that order.
  EXPECT_TRUE(com.startsWith(QStringLiteral("PEDIDO 12\n\rDocumento emitido")));
  // Text that already has the sentence comes back unchanged, even with other figures, so running
  // it again does not repeat the sentence and the first amounts stay.
  EXPECT_EQ(NfeCriacao::ObservacaoCreditoSimples(com, 9, 9), com);
}

TEST(NfeCriacaoRegras, SituacaoPisCofinsDaLinhaComoGravada) {
  // An untaxed line (07) has no rates and no values: its situation goes as
  // stored, not the taxed default; a taxed one (01) keeps its values.
  struct Caso {
    const char* cst;
    const char* calculo;
    double aliquota;
    TpcnCstPis pis;
    TpcnCstCofins cofins;
    double valores;
  } casos[] = {
      {"07", "", 0, TpcnCstPis::pis07, TpcnCstCofins::cof07, 0},
      {"07", "PERCENTUAL", 0, TpcnCstPis::pis07, TpcnCstCofins::cof07, 0},
      {"01", "PERCENTUAL", 1, TpcnCstPis::pis01, TpcnCstCofins::cof01, 2},
  };
  // The second case shows that a zero rate keeps 07 even with a calculation type filled in.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    NfeCriacao::TLinhaNfe l = linhaCriacaoTeste("000", 18, 100);
    l.PisCst = l.CofCst = QString::fromLatin1(c.cst);
    l.TipoCalculoPis = l.TipoCalculoCofins = QString::fromLatin1(c.calculo);
    l.PisVbc = l.CofVbc = 100;
    l.PisPpis = l.CofPcofins = c.aliquota;
    // The base is 100, so the tax equals the rate. In the taxed case PIS and COFINS give 1 each,
    // which makes the expected 2.
    l.PisVpis = l.CofVcofins = c.aliquota;
    NfeCriacao::TContextoNfe ctx;
    TDetCollectionItem item;
    NfeCriacao::TSomasNfe s;
    ASSERT_EQ(NfeCriacao::CalcularImpostos(item, l, ctx, nullptr, s), QString());
    EXPECT_EQ(item.Imposto.PIS.CST, c.pis);
    EXPECT_EQ(item.Imposto.COFINS.CST, c.cofins);
    EXPECT_DOUBLE_EQ(s.Pis + s.Cofins, c.valores);
  }
}

TEST(NfeCriacaoRegras, PaisDoDestinatario) {
  // "BRASIL" is 1058 even when the country table keeps no code for it.
  EXPECT_FALSE(NfeCriacao::DestinatarioNoExterior(QStringLiteral("Brasil")));
  EXPECT_EQ(NfeCriacao::CodigoPaisDoDestinatario(QStringLiteral("BRASIL"), 0), 1058);
  EXPECT_EQ(NfeCriacao::CodigoPaisDoDestinatario(QStringLiteral("Brasil"), std::nullopt), 1058);
  // No country name at all is taken as Brazil, in line with DestinatarioNoExterior.
  EXPECT_EQ(NfeCriacao::CodigoPaisDoDestinatario(QString(), std::nullopt), 1058);
  EXPECT_EQ(NfeCriacao::CodigoPaisDoDestinatario(QStringLiteral("ARGENTINA"), 639), 639);
  // For a foreign country a stored 0 means that the code is missing. The result is then empty, not
  // 0, so it cannot pass for a real code.
  EXPECT_EQ(NfeCriacao::CodigoPaisDoDestinatario(QStringLiteral("ARGENTINA"), 0), std::nullopt);
}

TEST(NfeCriacaoRegras, FaltasDasPartesNumaMensagem) {
  // Fills in a complete domestic note. Each block starts from a new one and spoils a few fields,
  // so the expected list names just those.
  const auto preencher = [](TNFe& n) {
    n.Emit.CNPJCPF = QStringLiteral("11222333000181");
    n.Emit.IE = QStringLiteral("110042490114");
    n.Emit.EnderEmit.UF = QStringLiteral("SP");
    n.Emit.EnderEmit.cMun = 3550308;
    n.Emit.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    n.Dest.CNPJCPF = QStringLiteral("11444777000161");
    n.Dest.EnderDest.UF = QStringLiteral("SP");
    n.Dest.EnderDest.cMun = 3509502;
    n.Dest.EnderDest.xMun = QStringLiteral("CAMPINAS");
    n.Dest.EnderDest.cPais = 1058;
    n.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
  };
  {
    TNFe n;
    preencher(n);
    EXPECT_EQ(NfeCriacao::FaltasDasPartes(n), QStringList());
  }
  {
    // The cities without code (or with one of another state), the
    // customer without CNPJ: all named at once.
    TNFe n;
    preencher(n);
    n.Emit.EnderEmit.cMun = 0;
    // IBGE city codes start with the state's two digits: this one has 29, while SP is 35, so it
    // counts as missing although it is a real city.
    n.Dest.EnderDest.cMun = 2927408;  // Salvador, BA
    n.Dest.CNPJCPF.clear();
    // The comparison includes the order: the issuer's faults first, then the customer's document,
    // then his city.
    EXPECT_EQ(NfeCriacao::FaltasDasPartes(n),
              (QStringList{"Código IBGE da cidade do emitente (SAO PAULO)", "CNPJ ou CPF do destinatário",
                           "Código IBGE da cidade do destinatário (CAMPINAS)"}));
  }
  {
    // The issuer's registration and state; a foreign customer needs only
    // his country's code.
    TNFe n;
    preencher(n);
    n.Emit.IE.clear();
    // With an unknown state there is one message, for the state itself; the city code 3550308 is
    // not reported as belonging elsewhere.
    n.Emit.EnderEmit.UF = QStringLiteral("XX");
    n.Dest.EnderDest.cPais = 0;
    n.Dest.EnderDest.xPais = QStringLiteral("ARGENTINA");
    // Document and city code are emptied as well, to show that neither is asked of a customer
    // abroad.
    n.Dest.CNPJCPF.clear();
    n.Dest.EnderDest.cMun = 0;
    EXPECT_EQ(NfeCriacao::FaltasDasPartes(n),
              (QStringList{"Inscrição Estadual do emitente", "UF do emitente (XX)",
                           "Código do país do destinatário (ARGENTINA)"}));
  }
}
