// Document tax totals: the rules over hand-computed lines, and the data
// routine over a document in the database.
#include "schema/calculo_icms.h"

#include <functional>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// The base line: T=1000, P=18, PST=18, margin 0,40, CST "10", product registered.
LinhaIcms linhaBase() {
  // Every case in the table starts from this line and changes only what it tests. Left as it is,
  // it gives own ICMS of 1000 * 18% = 180, an ST base of 1000 * 1.4 = 1400 and an ST value of 1400
  // * 18% = 252.
  LinhaIcms l;
  l.Tipo = "1";
  l.Situacao = "10";
  l.Total = 1000;
  l.Icms = 18;
  l.IcmsSt = 18;
  l.Mva = 0.4;
  l.ProdutoExiste = true;
  return l;
}

// One row of the table: preparar edits a fresh line, document and options in place, and the five
// numbers are the totals expected afterwards, in the order own base, own value, ST base, ST value,
// IPI.
struct CasoIcms {
  const char* nome;
  std::function<void(LinhaIcms&, DocumentoIcms&, OpcoesIcms&)> preparar;
  double base, valor, baseSt, valorSt, ipi;
};

// Each case runs a single line through CalcularTotaisIcms, so a wrong total points at one rule. A
// withheld ICMS option (IcmsRetido) takes the own ICMS off the ST value: 252 - 180 = 72.
TEST(CalculoIcms, TotaisDeUmaLinhaCalculadosAMao) {
  const CasoIcms casos[] = {
      {"opcoes desligadas", [](LinhaIcms&, DocumentoIcms&, OpcoesIcms&) {}, 1000, 180, 1400, 252, 0},
      {"icms retido", [](LinhaIcms&, DocumentoIcms&, OpcoesIcms& o) { o.IcmsRetido = true; }, 1000, 180, 1400, 72, 0},
      {"reducao de 20% com CST 20",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         // 1000 less 20% is 800, and 18% of that is 144.
         l.ReducaoBase = 20;
         l.Situacao = "020";
         // A zero ST rate leaves the ST base at 0 too, although the line still has its 0.4 margin.
         // The cases about own ICMS use this to keep ST out of their totals.
         l.IcmsSt = 0;
       },
       800, 144, 0, 0, 0},
      {"base fixa 50 numa linha de 500",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         l.Total = 500;
         // The fixed base takes the place of the line's total: 18% of 50 is 9, not 18% of 500.
         l.BaseFixa = 50;
         l.IcmsSt = 0;
         l.Situacao = "000";
       },
       50, 9, 0, 0, 0},
      {"margem do estado quando a da linha e 0",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms&) {
         // The state's margin is a fallback, used here because the line's own is 0. It gives the
         // same 1400 and 252 as the base line.
         l.Mva = 0;
         d.MargemEstado = 0.4;
       },
       1000, 180, 1400, 252, 0},
      {"sem margem nenhuma a base ST e o valor", [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) { l.Mva = 0; }, 1000,
       180, 1000, 180, 0},
      {"CST 40 sem reducao nao tem ICMS proprio",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         // This code alone removes the own ICMS; the next case keeps it by adding a base
         // reduction, so both fields decide together.
         l.Situacao = "040";
         l.IcmsSt = 0;
       },
       0, 0, 0, 0, 0},
      {"CST 40 com reducao tem",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         l.Situacao = "040";
         l.IcmsSt = 0;
         l.ReducaoBase = 20;
       },
       800, 144, 0, 0, 0},
      {"linha R nao conta", [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) { l.Tipo = "R"; }, 0, 0, 0, 0, 0},
      {"base negativa termina 0 com seu valor",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         // The line alone would give -100 and -18. Base and value are both brought up to 0, so
         // neither is left negative without the other.
         l.Total = -100;
         l.IcmsSt = 0;
       },
       0, 0, 0, 0, 0},
      {"produto sem cadastro nao tem ICMS proprio",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) { l.ProdutoExiste = false; }, 0, 0, 1400, 252, 0},
      {"reducao ST sem retido: taxa sobre a base reduzida",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) { l.ReducaoSt = 10; }, 1000, 180, 1260, 226.8, 0},
      {"reducao ST com retido: ICMS proprio maior que ST nao soma",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms& o) {
         // The ST base is 1000 * 50% = 500 and its tax 500 * 12% = 60. Taking off the own 180
         // would give -120, so the line adds 0 to the ST value while its ST base still counts.
         l.ReducaoSt = 50;
         l.IcmsSt = 12;
         l.Mva = 0;
         o.IcmsRetido = true;
       },
       1000, 180, 500, 0, 0},
      {"retido sem reducao nunca soma negativo",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms& o) {
         // The same floor without a reduction: 1000 * 10% = 100 is less than the own 180.
         l.IcmsSt = 10;
         l.Mva = 0;
         o.IcmsRetido = true;
       },
       1000, 180, 1000, 0, 0},
      {"frete na base",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms& o) {
         // Freight raises base and value alike: 1050 * 18% = 189.
         l.Frete = 50;
         l.IcmsSt = 0;
         o.BaseComFrete = true;
       },
       1050, 189, 0, 0, 0},
      {"IPI na base de pessoa fisica",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms& o) {
         // Here the IPI raises only the base, to 1100; the value stays at 18% of 1000. The
         // acrescimo and freight cases differ, since there the value follows the base.
         l.Ipi = 100;
         l.IcmsSt = 0;
         d.PessoaFisica = true;
         o.BaseComIpi = true;
       },
       1100, 180, 0, 0, 100},
      {"IPI de pessoa juridica so no total de IPI",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms& o) {
         // PessoaFisica keeps its default, so BaseComIpi alone does not bring the IPI into the
         // base.
         l.Ipi = 100;
         l.IcmsSt = 0;
         o.BaseComIpi = true;
       },
       1000, 180, 0, 0, 100},
      {"IPI de bem de consumo entra na base",
       [](LinhaIcms& l, DocumentoIcms&, OpcoesIcms&) {
         // For a type 2 line of consumption goods the IPI enters the base with neither BaseComIpi
         // nor PessoaFisica set.
         l.Tipo = "2";
         l.TipoProduto = "Consumo";
         l.Ipi = 100;
         l.IcmsSt = 0;
       },
       1100, 180, 0, 0, 100},
      {"IPI de compra que nao e consumo fica fora da base",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms& o) {
         // Both switches that let the IPI in for a type 1 line are on, and still have no effect on
         // a type 2 line of other goods.
         l.Tipo = "2";
         l.TipoProduto = "Revenda";
         l.Ipi = 100;
         l.IcmsSt = 0;
         d.PessoaFisica = true;
         o.BaseComIpi = true;
       },
       1000, 180, 0, 0, 100},
      {"acrescimo na base pela parte da linha",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms& o) {
         l.IcmsSt = 0;
         // The line carries its share of the surcharge by total: 200 * 1000 / 2000 = 100, so the
         // base is 1100 and the value 198.
         d.AcrescimoTotal = 200;
         d.SomaTotais = 2000;
         o.BaseComAcrescimo = true;
       },
       1100, 198, 0, 0, 0},
      {"valor de importacao",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms&) {
         l.IcmsSt = 0;
         l.Situacao = "000";
         // The line's share is 100 * 1000 / 1000 = 100. The sum of 1100 is then divided by 1 -
         // 0.18, because the tax is part of its own base: about 1341.46, with 241.46 of tax.
         d.ValorImportacao = 100;
         d.SomaTotais = 1000;
       },
       1100 * 100.0 / 82, 1100 * 18.0 / 82, 0, 0, 0},
      {"importacao alternativa de fornecedor estrangeiro",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms& o) {
         l.IcmsSt = 0;
         l.Mva = 0;
         // PIS, COFINS and customs expense are added whole and the document's freight by the
         // line's share: 1000 + 10 + 20 + 30 + 100 = 1160, then divided by 0.82 as in the case
         // before.
         l.Pis = 10;
         l.Cofins = 20;
         l.DespesaAduaneira = 30;
         d.FornecedorEstrangeiro = true;
         d.FreteDocumento = 100;
         d.SomaTotais = 1000;
         o.ImportacaoAlternativa = true;
       },
       1160 * 100.0 / 82, 1160 * 18.0 / 82, 0, 0, 0},
      {"importacao com linhas somando 0 nao divide",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms&) {
         l.IcmsSt = 0;
         d.ValorImportacao = 100;
         // The share of the import value is divided by this sum. At 0 the line yields no own ICMS
         // at all, rather than an infinity or NaN that would spread to the totals.
         d.SomaTotais = 0;
       },
       0, 0, 0, 0, 0},
      {"importacao com aliquota de 100% nao divide",
       [](LinhaIcms& l, DocumentoIcms& d, OpcoesIcms&) {
         l.IcmsSt = 0;
         // At this rate the divisor 1 - rate is 0, so the line again counts nothing.
         l.Icms = 100;
         d.ValorImportacao = 100;
         d.SomaTotais = 1000;
       },
       0, 0, 0, 0, 0},
  };
  for (const CasoIcms& c : casos) {
    LinhaIcms linha = linhaBase();
    // Document and options are built anew for each case, so a switch set by one never reaches the
    // next.
    DocumentoIcms documento;
    OpcoesIcms opcoes;
    c.preparar(linha, documento, opcoes);
    const TotaisIcms t = CalcularTotaisIcms({linha}, documento, opcoes);
    EXPECT_NEAR(t.BaseIcms, c.base, 1e-9) << c.nome;
    EXPECT_NEAR(t.ValorIcms, c.valor, 1e-9) << c.nome;
    EXPECT_NEAR(t.BaseIcmsSt, c.baseSt, 1e-9) << c.nome;
    EXPECT_NEAR(t.ValorIcmsSt, c.valorSt, 1e-9) << c.nome;
    EXPECT_NEAR(t.ValorIpi, c.ipi, 1e-9) << c.nome;
  }
}

TEST(CalculoIcms, ValorStArredondadoSoNosPassosDaRegra) {
  // Without reduction the ST value is not rounded, the ST base to 4 places.
  LinhaIcms l = linhaBase();
  // The fifth decimal tells the two roundings apart: the base becomes 10.0001, while a value taken
  // from that rounded base would be off by about 5e-6, far beyond the 1e-12 allowed.
  l.Total = 10.00007;
  l.Mva = 0;
  l.Icms = 0;
  TotaisIcms t = CalcularTotaisIcms({l}, {}, {});
  EXPECT_DOUBLE_EQ(t.BaseIcmsSt, 10.0001);
  EXPECT_NEAR(t.ValorIcmsSt, 10.00007 * 0.18, 1e-12);
  // With a reduction the running ST value is rounded to 2 places.
  l.ReducaoSt = 10;
  // Each line gives 10.00007 * 0.9 * 18% = 1.62001134. Two of them would sum to 3.2400227
  // unrounded, so exactly 3.24 shows the rounding.
  t = CalcularTotaisIcms({l, l}, {}, {});
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 3.24);
}

TEST(CalculoIcms, FormulaPersonalizadaDescontaIcmsProprioSemFicarNegativo) {
  OpcoesIcms o;
  o.IcmsRetido = true;
  TotaisIcms t;
  t.BaseIcms = 1000;
  t.ValorIcms = 180;
  t.BaseIcmsSt = 1400;
  t.ValorIcmsSt = 252;
  // The deduction changes t in place and is not idempotent: the first call leaves 252 - 180 = 72,
  // and the second would reach -108 and stops at 0.
  DescontarIcmsDaFormula(t, o, 0.4, "060");
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 72);
  DescontarIcmsDaFormula(t, o, 0.4, "060");
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 0);
  t.ValorIcmsSt = 252;
  DescontarIcmsDaFormula(t, o, 0, "060");    // no margin on the first line
  DescontarIcmsDaFormula(t, o, 0.4, "010");  // the last line's ST not charged before
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 252);
}

// ---------------------------------------------------------------------------

class CalculoIcmsNoBanco : public TesteComBanco {
 protected:
  // The connection comes before the module's table creation, and the tables before the rows. Each
  // test therefore starts with the same company, customers and products.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEmpresa();
    modulo->CriaEstoque();
    modulo->CriaCliente();
    modulo->CriaFornec();
    modulo->CriaEstado();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaImpostoFormula();
    Sql("insert into empresa (descricao) values ('LOJA')", Nome());
    // An update touches existing rows only, so it relies on CriaEstado having put SP in the table.
    Sql("update estado set mva=0.4 where codigo='SP'", Nome());
    // The doubled quote stores D'ANA, a name that also checks how CalcularIcms quotes the customer
    // in its query.
    Sql("insert into cliente (fantasia,cpf,uf) values ('D''ANA','',''),('JOAO','123','SP')", Nome());
    Sql("insert into estoque (empresa,codigo,BaseCalculoIcmsFixa) values ('LOJA','P1',0),('LOJA','P2',50)", Nome());
  }
  // Takes one or more parenthesised rows, comma separated, with values in the column order below.
  void Linha(const QString& valores) {
    Sql("insert into vendadet (empresa,numero,codigo,tipo,sittrib,total,icms,icmssubstituicao,mva,natureza) values " +
            valores,
        Nome());
  }
  std::unique_ptr<TGenericoDb> modulo;
};

TEST_F(CalculoIcmsNoBanco, DocumentoLidoComOpcoesDaEmpresa) {
  Linha(
      "('LOJA','VN-1','P1','1','010',1000,18,18,0.4,'5102'),"
      "('LOJA','VN-1','P2','1','000',500,18,0,0,'5102'),"
      "('LOJA','VN-1','P1','R','000',9999,18,18,0.4,'5102'),"
      "('LOJA','VN-2','P1','1','000',7777,18,18,0.4,'5102')");
  // P1 gives 1000 and P2 its fixed 50, so 1050, with 180 + 9 = 189 of tax. The R line and the VN-2
  // line must not count.
  TotaisIcms t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-1", "0", "0");
  EXPECT_TRUE(t.Calculado);
  EXPECT_DOUBLE_EQ(t.BaseIcms, 1050);
  EXPECT_DOUBLE_EQ(t.ValorIcms, 189);
  EXPECT_DOUBLE_EQ(t.BaseIcmsSt, 1400);
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 252);
  // The call also leaves its totals in globals, which must agree with the returned struct.
  EXPECT_DOUBLE_EQ(TotalValorIcmsSt, 252);

  // The option is read again on each call. Only P1's own 180 comes off the ST value, giving 72; P2
  // charges no ST, so its 9 is not deducted.
  Sql("update empresa set calcularicmsretido='T'", Nome());
  t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-1", "0", "0");
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 72);
  EXPECT_DOUBLE_EQ(TotalValorIcmsSt, 72);
  EXPECT_DOUBLE_EQ(TotalBaseIcms, 1050);

  // One line by its record number; the customer's state gives the margin.
  Sql("update vendadet set mva=0", Nome());
  // The lowest record number is the first P1 line, so P2's 50 drops out of the base.
  const QString recno = Valor("select min(recno) from vendadet", Nome());
  t = modulo->CalcularIcms("vendadet", "JOAO", "LOJA", "VN-1", "0", "0", recno);
  EXPECT_DOUBLE_EQ(t.BaseIcms, 1000);
  EXPECT_DOUBLE_EQ(t.BaseIcmsSt, 1400);
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 72);

  // Nothing read: every total 0.
  t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-9", "0", "0");
  EXPECT_DOUBLE_EQ(t.BaseIcms + t.ValorIcms + t.BaseIcmsSt + t.ValorIcmsSt + t.ValorIpi, 0);
  // The globals must be cleared as well, or a caller would see the 1000 of the previous document.
  EXPECT_DOUBLE_EQ(TotalBaseIcms, 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// The lines' products come in one read, each as a read of it alone finds
// it (the first of two rows, a code in another case); a code that read
// leaves unanswered (none there, one equal to another but for its trailing
// blank) is read alone.
TEST_F(CalculoIcmsNoBanco, ProdutosDasLinhasNumaLeitura) {
  // This second P2 row, with a fixed base of 99, must lose to the one from SetUp with 50.
  Sql("insert into estoque (empresa,codigo,BaseCalculoIcmsFixa,tipoproduto) values ('LOJA','P3',0,'Consumo'),"
      "('LOJA','P2',99,'')",
      Nome());
  Sql("insert into vendadet (empresa,numero,codigo,tipo,sittrib,total,icms,vlipi) values "
      "('LOJA','VN-3','P1','1','000',100,10,0),"    // base 100
      "('LOJA','VN-3','p2','1','000',80,10,0),"     // the first P2: fixed base 50
      "('LOJA','VN-3','P3','2','000',200,10,7),"    // consumption goods: 200 and the IPI
      "('LOJA','VN-3','P9','1','000',1000,10,0),"   // no product: no own ICMS
      "('LOJA','VN-3','P1 ','1','000',10,10,0)",    // base 10
      Nome());
  // Reset right before the call, so that the inserts above are not counted.
  SondaDoBanco() = SondaBanco{};
  // Reading each of the five lines' products alone would take 8 commands instead of 6.
  const TotaisIcms t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-3", "0", "0");
  // The customer, the company's options, the lines, the products, then P9
  // and "P1 " alone.
  EXPECT_EQ(SondaDoBanco().Comandos, 6);
  SondaDoBanco() = SondaBanco{};
  // 100 + 50 + 207 + 0 + 10 = 367. The tax is 10 + 5 + 20 + 0 + 1 = 36, as P3's IPI enters the
  // base but not the value.
  EXPECT_DOUBLE_EQ(t.BaseIcms, 367);
  EXPECT_DOUBLE_EQ(t.ValorIcms, 36);
  EXPECT_DOUBLE_EQ(t.ValorIpi, 7);
}

TEST_F(CalculoIcmsNoBanco, FormulaPersonalizadaPorCfop) {
  Sql("update empresa set usarformulapersonalizadaicm='T'", Nome());
  Linha("('LOJA','VN-1','P1','1','000',1000,18,0,0,'5102'),('LOJA','VN-1','P1','1','000',500,12,0,0,'')");
  // No formula for the first line's CFOP: nothing, and the support staff find why.
  QStringList eventos;
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) { eventos << operacao + detalhe; };
  TotaisIcms t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-1", "0", "0");
  // A missing formula still counts as calculated, with zero totals; only the missing nature
  // further down returns false.
  EXPECT_TRUE(t.Calculado);
  EXPECT_DOUBLE_EQ(t.BaseIcms + t.ValorIcms, 0);
  EXPECT_TRUE(eventos.join(' ').contains("5102")) << eventos.join(' ').toStdString();

  // The first line's formula serves the second line too.
  Sql("insert into impostoformula (cfop,baseicms,valoricms,baseicmsst,valoricmsst) values "
      "('5102','total','total*icms/100','total*2','')",
      Nome());
  t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-1", "0", "0");
  // The formula runs per line with that line's own total and rate: 1000 + 500 = 1500, 180 + 60 =
  // 240, and an ST base of 2000 + 1000 = 3000.
  EXPECT_DOUBLE_EQ(t.BaseIcms, 1500);
  EXPECT_DOUBLE_EQ(t.ValorIcms, 240);
  EXPECT_DOUBLE_EQ(t.BaseIcmsSt, 3000);
  EXPECT_DOUBLE_EQ(t.ValorIcmsSt, 0);
  EXPECT_DOUBLE_EQ(t.ValorIpi, 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // A first line without its nature: the user is told and nothing is computed.
  Proceda->ApelidoUsuario.Text = "ANA";
  // Only the first line matches this total, and a blank counts as no nature.
  Sql("update vendadet set natureza=' ' where total=1000", Nome());
  t = modulo->CalcularIcms("vendadet", "D'ANA", "LOJA", "VN-1", "0", "0");
  EXPECT_FALSE(t.Calculado);
  // The 1500 of the previous call must not survive a refused calculation.
  EXPECT_DOUBLE_EQ(TotalBaseIcms, 0);
  // One message for the document, not one per line. The assert also stops the test before front()
  // is called on an empty list.
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_TRUE(Roteiro.Mostrou("ANA , o sistema está configurado para usar a fórmula personalizado"));
  EXPECT_EQ(Roteiro.Mensagens().front().Tipo, "ERRO");
}

}  // namespace
