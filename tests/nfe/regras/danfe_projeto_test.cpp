// What a DANFE report project is fed: the data connections of a note, the
// parameter "wISSQN" and the adjustments of the project's components.
#include <gtest/gtest.h>

#include "nfe/nota_teste.h"
#include "nfe/regras/danfe_projeto.h"
#include "nfe/servicos/nfe_excecao.h"

namespace {

// Builds a note, passes it with a TConfiguracaoProjetoDanfe to the functions that prepare a report
// project, and checks the plain data they return, so nothing has to be printed.
// ConexoesProjetoDanfe gives named tables whose cells are read by row and column;
// AjustesProjetoDanfe gives a list of component, property and value. Both results describe the
// note at the time of the call, so after changing the note or the configuration the tests call
// them again.
void notaProjeto(TNFe& n) {
  nota_teste::MontarNota(n, 2);
  n.infNFe.ID = QStringLiteral("NFe35120311222333000181550010000001231123456786");
  n.procNFe.cStat = 100;
  n.procNFe.nProt = QStringLiteral("135120000000001");
}

// The reference points into the vector passed in and is valid while that vector is unchanged. An
// unknown name throws with the name as its text, which fails the test instead of reading through a
// null pointer.
const TConexaoProjeto& conexao(const std::vector<TConexaoProjeto>& c, const char* nome) {
  const TConexaoProjeto* r = ProcurarConexaoProjeto(c, QLatin1String(nome));
  if (!r) throw std::runtime_error(nome);
  return *r;
}

TEST(DanfeProjeto, ConexoesDaNotaComSuasColunasELinhas) {
  TNFe n;
  notaProjeto(n);
  n.Cobr.Fat.nFat.clear();
  n.Dest.EnderDest.xMun = QStringLiteral("São João d'Aliança");
  n.Det.Items(0).Prod.qCom = TMoeda::DeReal(2);
  n.Det.Items(0).Prod.vUnCom = 50;
  n.Det.Items(0).Prod.vDesc = TMoeda::DeReal(10);
  n.Det.Items(0).Prod.xProd = QStringLiteral("PRODUTO; COM DUAS PARTES");
  TConfiguracaoProjetoDanfe c;
  c.ImprimirDescPorc = true;
  std::vector<TConexaoProjeto> cx = ConexoesProjetoDanfe(n, c);
  // Connections without rows are counted too: a table with nothing to show is present and empty,
  // as the invoice and delivery tables below are.
  EXPECT_EQ(cx.size(), 15u);
  // Term payment with two duplicates and no invoice number: no invoice row.
  EXPECT_TRUE(conexao(cx, "CustomFaturaCXN").Linhas.empty());
  const TConexaoProjeto& dup = conexao(cx, "CustomDuplicatasCXN");
  ASSERT_EQ(dup.Linhas.size(), 2u);
  EXPECT_EQ(dup.Valor(1, QStringLiteral("NDup")).toString(), QStringLiteral("123/2"));
  EXPECT_EQ(dup.Valor(0, QStringLiteral("DVenc")).toString(), QStringLiteral("14/04/2012"));
  const TConexaoProjeto& prod = conexao(cx, "CustomDadosProdutosCXN");
  // With ImprimirDescPorc the discount is shown as a share of the gross value: 10 of 2 x 50 is
  // 10%. The item without a discount shows plain "0,00", with no percent sign.
  EXPECT_EQ(prod.Valor(0, QStringLiteral("vDesc")).toString(), QStringLiteral("10,00%"));
  EXPECT_EQ(prod.Valor(1, QStringLiteral("vDesc")).toString(), QStringLiteral("0,00"));
  // A semicolon in the product's name becomes a line break in the cell.
  EXPECT_EQ(prod.Valor(0, QStringLiteral("XProd")).toString(), QStringLiteral("PRODUTO\nCOM DUAS PARTES"));
  // Just the two digits of the CST, without the origin in front.
  EXPECT_EQ(prod.Valor(0, QStringLiteral("CST")).toString(), QStringLiteral("00"));
  // Names go through the same clean-up as NormalizarTextoProjeto: capitals, no accents, no
  // apostrophe.
  EXPECT_EQ(conexao(cx, "CustomDestinatarioCXN").Valor(0, QStringLiteral("XMun")).toString(),
            QStringLiteral("SAO JOAO DALIANCA"));
  EXPECT_EQ(conexao(cx, "CustomEmitenteCXN").Valor(0, QStringLiteral("CEP")).toString(), QStringLiteral("01001-000"));
  EXPECT_EQ(conexao(cx, "CustomIdentificacaoCXN").Valor(0, QStringLiteral("NNF")).toString(),
            QStringLiteral("000.000.123"));
  EXPECT_TRUE(conexao(cx, "CustomLocalEntregaCXN").Linhas.empty());
  const TConexaoProjeto& par = conexao(cx, "CustomParametrosCXN");
  // The column's heading follows the same option as its values, so the two agree.
  EXPECT_EQ(par.Valor(0, QStringLiteral("Desconto")).toString(), QStringLiteral("DESC %"));
  EXPECT_EQ(par.Valor(0, QStringLiteral("Mensagem0")).toString(), QStringLiteral("NFe sem Valor Fiscal - HOMOLOGAÇÃO"));
  EXPECT_EQ(par.Valor(0, QStringLiteral("Contigencia_Descricao")).toString(),
            QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"));
  // The configuration gives no system name, so the default constant is printed.
  EXPECT_EQ(par.Valor(0, QStringLiteral("Sistema")).toString(), QString::fromUtf8(kSistemaDanfePadrao));
  EXPECT_EQ(ParametroISSQNProjeto(n), QStringLiteral("N"));
  // The parameter turns from "N" to "S" once the note has an ISS amount.
  n.Total.ISSQNtot.vISS = TMoeda::DeReal(5);
  EXPECT_EQ(ParametroISSQNProjeto(n), QStringLiteral("S"));

  // Cash without duplicates: one invoice row saying so.
  n.Cobr.Dup.Clear();
  n.Ide.indPag = TpcnIndicadorPagamento::ipVista;
  // Assigning cx ends the references dup, prod and par taken above; from here on tables have to be
  // looked up again.
  cx = ConexoesProjetoDanfe(n, c);
  EXPECT_EQ(conexao(cx, "CustomFaturaCXN").Valor(0, QStringLiteral("Pagamento")).toString(),
            QStringLiteral("PAGAMENTO À VISTA"));
}

TEST(DanfeProjeto, ProtocoloDpecObrigatorio) {
  TNFe n;
  notaProjeto(n);
  n.Ide.tpEmis = TpcnTipoEmissao::teDPEC;
  TConfiguracaoProjetoDanfe c;
  try {
    ConexoesProjetoDanfe(n, c);
    // Reached when no exception came, which is the failure here: a DPEC note without its
    // registration number must not yield any data.
    FAIL();
  } catch (const EVnlNFeException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Protocolo de Registro no DPEC não informado."));
  }
  c.ProtocoloNFe = QStringLiteral("335120000000009");
  const std::vector<TConexaoProjeto> cx = ConexoesProjetoDanfe(n, c);
  const TConexaoProjeto& par = conexao(cx, "CustomParametrosCXN");
  EXPECT_EQ(par.Valor(0, QStringLiteral("Contigencia_Descricao")).toString(), QStringLiteral("NÚMERO DE REGISTRO DPEC"));
  // The number from the configuration is printed, not the nProt that notaProjeto put in the note.
  EXPECT_EQ(par.Valor(0, QStringLiteral("Contigencia_Valor")).toString(), QStringLiteral("335120000000009"));
  // The contingency identifier is a text of 36 characters.
  EXPECT_EQ(par.Valor(0, QStringLiteral("Contigencia_ID")).toString().size(), 36);
  EXPECT_TRUE(conexao(cx, "CustomInformacoesAdicionaisCXN")
                  .Valor(0, QStringLiteral("OBS"))
                  .toString()
                  .contains(QStringLiteral("DPEC REGULARMENTE RECEBIDA")));
}

TEST(DanfeProjeto, TextosNormalizadosEMascaras) {
  // Besides accents, the full stop and the apostrophe are dropped, while the hyphen in
  // "EMBU-GUACU" stays.
  const std::pair<const char*, const char*> textos[] = {{"São João d'Aliança", "SAO JOAO DALIANCA"},
                                                        {"Ribeirão Pires", "RIBEIRAO PIRES"},
                                                        {"Sta. Bárbara d'Oeste", "STA BARBARA DOESTE"},
                                                        {"Embu-Guaçu", "EMBU-GUACU"}};
  for (const auto& [de, para] : textos)
    EXPECT_EQ(NormalizarTextoProjeto(QString::fromUtf8(de)), QString::fromUtf8(para)) << de;
  // No decimals means no separator either. In the other two masks the "#" signs after the comma
  // are as many as the decimals, two for 2 and three for 3.
  EXPECT_EQ(MascaraCasasProjeto(0), QStringLiteral("#0"));
  EXPECT_EQ(MascaraCasasProjeto(2), QStringLiteral("#,##0.00"));
  EXPECT_EQ(MascaraCasasProjeto(3), QStringLiteral("#,###0.000"));
}

TEST(DanfeProjeto, AjustesDosComponentes) {
  TNFe n;
  notaProjeto(n);
  TConfiguracaoProjetoDanfe c;
  c.CasasQCom = 3;
  c.MascaraVUnCom = QStringLiteral("#0.0###");
  // Returns the first match, or an invalid QVariant when the list has none. That keeps "no
  // adjustment made" apart from an adjustment whose value is false, which is why some checks use
  // isValid().
  auto valor = [](const std::vector<TAjusteProjeto>& a, const char* componente, const char* propriedade,
                  const char* pagina = nullptr) {
    for (const TAjusteProjeto& x : a)
      if (x.Componente == QLatin1String(componente) && x.Propriedade == QLatin1String(propriedade) &&
          (!pagina || x.Pagina == QLatin1String(pagina)))
        return x.Valor;
    return QVariant();
  };
  std::vector<TAjusteProjeto> a = AjustesProjetoDanfe(n, c);
  // The quantity's mask is built from CasasQCom = 3; the unit value's mask, given as text in the
  // configuration, goes through as written.
  EXPECT_EQ(valor(a, "CustomDadosProdutosCXQCom", "FormatoExibicao").toString(), QStringLiteral("#,###0.000"));
  EXPECT_EQ(valor(a, "CustomDadosProdutosCXVUnCom", "FormatoExibicao").toString(), QStringLiteral("#0.0###"));
  EXPECT_TRUE(valor(a, "BarCode_Contigencia", "Ocultar").toBool());
  EXPECT_TRUE(valor(a, "Bitmap1", "Ocultar").toBool());
  // The note has an invoice number here, so the project's own setting is left alone.
  EXPECT_FALSE(valor(a, "Fatura_nFat", "Ocultar").isValid());
  // 0.8 divided by 2.54, the centimetres in an inch.
  EXPECT_DOUBLE_EQ(valor(a, "DataText1", "MargemInferior").toDouble(), 0.8 / 2.54);
  EXPECT_FALSE(valor(a, "DataText4", "AlturaFonte", "GlobalDANFE").isValid());

  // Several conditions change together, and each check below looks at a different component. The
  // list is built anew, so adjustments from the first call do not linger.
  n.Emit.CRT = TpcnCRT::crtSimplesNacional;
  n.Ide.tpEmis = TpcnTipoEmissao::teFSDA;
  n.Cobr.Fat.nFat.clear();
  c.TamanhoFonte_RazaoSocial = 14;
  c.ImprimirTotalLiquido = true;
  a = AjustesProjetoDanfe(n, c);
  EXPECT_EQ(valor(a, "Text1", "Texto").toString(), QStringLiteral("CSOSN"));
  EXPECT_TRUE(valor(a, "DataText_DANFE1", "Ocultar").toBool());
  // In the FS-DA case the contingency bar code is no longer hidden; no adjustment is made for it
  // at all.
  EXPECT_FALSE(valor(a, "BarCode_Contigencia", "Ocultar").isValid());
  EXPECT_TRUE(valor(a, "Fatura_vLiq", "Ocultar").toBool());
  // The page is given as well, so a component of the same name on another page cannot satisfy the
  // check.
  EXPECT_EQ(valor(a, "DataText4", "AlturaFonte", "GlobalDANFE").toInt(), 14);
  EXPECT_EQ(valor(a, "Text_vTotal", "Texto").toString(), QStringLiteral("V.LÍQUIDO"));
}

}  // namespace
