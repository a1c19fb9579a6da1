// The rules by which the issuing screen reads a movement's document number,
// recipient and CFOP.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_emissao_regras.h"

// Each row sends one number through three separate functions, so the table, the import flag and
// the supplier flag are fixed together. VNOS1 goes to "os" although OS is not at its start, while
// VN-00000001/26 stays in "venda". CP, DF and CC set both flags, EI and FR the supplier flag
// alone, and an empty number falls back to "venda" with neither.
TEST(NfeEmissaoRegras, DocumentoDecideTabelasImportacaoEDestinatario) {
  struct Caso {
    const char* numero;
    const char* tabela;
    bool importacao;
    bool fornecedor;
  } casos[] = {
      {"OS000123", "os", false, false}, {"VNOS1", "os", false, false},    {"VN-00000001/26", "venda", false, false},
      {"CP000010", "venda", true, true}, {"DF000010", "venda", true, true}, {"CC000010", "venda", true, true},
      {"EI000010", "venda", false, true}, {"FR000010", "venda", false, true}, {"", "venda", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    const QString n = QString::fromLatin1(c.numero);
    EXPECT_EQ(NfeEmissao::TabelaDoDocumento(n), QLatin1String(c.tabela));
    EXPECT_EQ(NfeEmissao::DocumentoDeImportacao(n), c.importacao);
    EXPECT_EQ(NfeEmissao::DestinatarioFornecedor(n), c.fornecedor);
  }
}

// ClienteBase trims the outer blanks and turns the first "&" into "%", leaving later ones alone:
// "A&B&C" becomes "A%B&C". A name without "&" comes back unchanged.
TEST(NfeEmissaoRegras, ClienteBaseCfopEVolumes) {
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral(" A&B COMERCIO ")), QStringLiteral("A%B COMERCIO"));
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral("A&B&C")), QStringLiteral("A%B&C"));
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral("MERCADINHO")), QStringLiteral("MERCADINHO"));
  EXPECT_TRUE(NfeEmissao::CfopDeExportacao(QStringLiteral("7101")));
  EXPECT_FALSE(NfeEmissao::CfopDeExportacao(QStringLiteral("5102")));
  // The fraction is cut off, not rounded: 2.9 gives 2 and 0.4 gives 0, so a small quantity can end
  // as zero volumes.
  EXPECT_EQ(NfeEmissao::QuantidadeVolumes(2.9), 2);
  EXPECT_EQ(NfeEmissao::QuantidadeVolumes(0.4), 0);
}

TEST(NfeEmissaoRegras, CasasDecimaisFormaDeEmissaoEVencimento) {
  // A null company name selects the "monoempresa" section; a filled name is itself the section
  // name.
  EXPECT_EQ(NfeEmissao::SecaoEmpresa(QString()), QStringLiteral("monoempresa"));
  EXPECT_EQ(NfeEmissao::SecaoEmpresa(QStringLiteral("LOJA 2")), QStringLiteral("LOJA 2"));
  // The two decimal counts have different floors: a quantity may go down to 0 places, so -1
  // becomes 0, while a unit value keeps at least 2, so 1 becomes 2. Counts above the floor pass as
  // they are.
  EXPECT_EQ(NfeEmissao::CasasQuantidade(-1), 0);
  EXPECT_EQ(NfeEmissao::CasasQuantidade(3), 3);
  EXPECT_EQ(NfeEmissao::CasasValorUnitario(1), 2);
  EXPECT_EQ(NfeEmissao::CasasValorUnitario(4), 4);
  // Of the five list positions 0 to 4, just 1 and 2 are refused. Reordering the list on the screen
  // would change which forms these numbers refuse.
  for (int item = 0; item < 5; ++item) EXPECT_EQ(NfeEmissao::FormaEmissaoRecusada(item), item == 1 || item == 2);
  // A fixed moment keeps the result independent of the clock. Nine days ahead is near and eleven
  // is not, so the limit lies between them; a date 35 days past and an invalid date also count as
  // near.
  const QDateTime agora(QDate(2026, 12, 13), QTime(15, 0));
  EXPECT_TRUE(NfeEmissao::VencimentoProximo(agora, agora.addDays(9)));
  EXPECT_TRUE(NfeEmissao::VencimentoProximo(agora, agora.addDays(-35)));
  EXPECT_TRUE(NfeEmissao::VencimentoProximo(agora, QDateTime()));
  EXPECT_FALSE(NfeEmissao::VencimentoProximo(agora, agora.addDays(11)));
}

TEST(NfeEmissaoRegras, PerguntasDoCodigoTributario) {
  struct Caso {
    const char *icms, *st, *situacao, *cfop, *tipo;
    bool retido;
    // An empty list means that no question may be asked, since the sizes are compared first.
    QStringList comeco;  // the start of each question, in order
  } casos[] = {
      {"18", "", "000", "1102", "1", false, {", você está utilizando o código [1102] que não é utilizado para documentos de saída"}},
      {"18", "", "000", "5102", "1", false, {}},
      {"18", "", "000", "5102", "0", false, {", você está utilizando o código [5102] que não é utilizado para documentos de Entrada"}},
      {"18", "", "000", "", "0", false, {}},
      {"0", "", "060", "5405", "1", false, {" , o produto P1 está utilizando o CST 060 que não usa aliquota"}},
      {"", "", "060", "5405", "1", false, {}},
      {"18", "", "0102", "5102", "1", true, {}},
      {"18", "12", "010", "5102", "1", true, {", o percentual do ICMS está maior que a do ICMS-ST"}},
      {"18", "12", "010", "5102", "1", false, {}},
      {"12", "18", "010", "5102", "1", true, {}},
      {"18", "12", "030", "2102", "1", true,
       {", você está utilizando o código [2102]", ", o percentual do ICMS", " , o produto P1 está utilizando o CST 030"}},
  };
  // Tipo "1" rejects CFOP 1102 and tipo "0" rejects 5102, but an empty CFOP raises nothing. For
  // CST 060 a rate of "0" is questioned and an empty one is not, so the text being filled matters,
  // not its value. ICMS 18 over ST 12 is questioned when retido is true. The last row raises all
  // three, in the order CFOP, percentage, CST.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + c.cfop);
    const auto p = NfeEmissao::PerguntasCodigoTributario(c.icms, c.st, c.situacao, "P1", c.cfop, c.tipo, c.retido);
    // The loop indexes comeco by the position in p, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(p.size(), c.comeco.size());
    for (int i = 0; i < p.size(); ++i) {
      EXPECT_TRUE(p[i].Texto.startsWith(c.comeco[i])) << p[i].Texto.toStdString();
      // The leading blank tells the CST question apart: it alone asks for the focus on the list,
      // while the CFOP and percentage questions start directly with the comma.
      EXPECT_EQ(p[i].FocarLista, p[i].Texto.startsWith(" , o produto"));
    }
  }
}

TEST(NfeEmissaoRegras, RespostaStatusDoEnvioEArquivoDeBackup) {
  // The batch's reason comes first in the text, yet the status follows the one inside protNFe.
  const auto lote = NfeEmissao::AnalisarResposta(
      "<xMotivo>Lote processado</xMotivo><protNFe><xMotivo>Autorizado o uso da NF-e</xMotivo></protNFe>");
  EXPECT_EQ(lote.Status, "Autorizado");
  EXPECT_EQ(NfeEmissao::AnalisarResposta("<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>").Status,
            "Cancelada");
  // Without a protNFe the first xMotivo is taken and "outra" is ignored. A refusal has status "0".
  const auto rejeicao = NfeEmissao::AnalisarResposta("<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base "
                                                     "de dados da SEFAZ</xMotivo><xMotivo>outra</xMotivo>");
  EXPECT_EQ(rejeicao.Status, "0");
  EXPECT_EQ(rejeicao.Motivo, "Rejeicao: NF-e nao consta na base de dados da SEFAZ");
  EXPECT_TRUE(NfeEmissao::AnalisarResposta("<retConsSitNFe/>").Motivo.isEmpty());
  // A processed batch whose note was refused: the note's reason, not the batch's.
  const auto recusada = NfeEmissao::AnalisarResposta(
      "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><protNFe><infProt><cStat>610</cStat><xMotivo>Rejeição: "
      "Total da NF difere</xMotivo></infProt></protNFe>");
  EXPECT_EQ(recusada.Status, "0");
  EXPECT_EQ(recusada.Motivo, "Rejeição: Total da NF difere");

  // A reason that is not recognised leaves the status to forma: 3 gives DPEC, 4 gives FSDA even
  // with an empty reason, and 0 gives the pending status.
  struct Envio {
    const char* motivo;
    int forma;
    const char* status;
  } envios[] = {{"Autorizado o uso da NF-e", 0, "Autorizado"}, {"Rejeicao: duplicidade", 3, "DPEC"},
                {"", 4, "FSDA"}, {"Cancelamento de NF-e homologado", 0, "Cancelada"},
                {"Lote em processamento", 0, "Pendente Autorização"}};
  for (const auto& e : envios) EXPECT_EQ(NfeEmissao::StatusDoEnvio(e.motivo, e.forma), QString::fromUtf8(e.status));
  EXPECT_EQ(NfeEmissao::NumeroNotaOitoDigitos("123"), "00000123");
  // The slash is dropped and just the part before it is padded: "123/AB" becomes "00000123" plus
  // "AB". A number that already has eight digits stays the same.
  EXPECT_EQ(NfeEmissao::NumeroNotaRecarga("123/AB"), "00000123AB");
  EXPECT_EQ(NfeEmissao::NumeroNotaRecarga("00000042"), "00000042");

  struct Arquivo {
    QStringList linhas;
    const char *status, *ambiente;
  } arquivos[] = {
      {{"<nfeProc><NFe><ide><tpAmb>2</tpAmb></ide></NFe><protNFe><cStat>110</cStat></protNFe></nfeProc>"},
       "Denegada", "Homologação"},
      {{"<tpAmb>1</tpAmb>", "<cStat>100</cStat>", "<cStat>204</cStat>"}, "Pendente Autorização", "Produção"},
      {{"<CSTAT>101</CSTAT>", "<tpAmb>9</tpAmb>"}, "Cancelada", ""},
      {{"<cStat>102</cStat>"}, "Inutilizada", ""},
      {{"<nfeProc/>"}, "", ""},
  };
  for (const auto& a : arquivos) {
    // Tag names match in any case, as CSTAT shows. A 204 after a 100 leaves the file pending
    // instead of authorised, an environment of 9 gives an empty name, and a file without cStat has
    // an empty status.
    const auto s = NfeEmissao::StatusDoArquivo(a.linhas);
    EXPECT_EQ(s.Autorizacao, QString::fromUtf8(a.status));
    EXPECT_EQ(s.Ambiente, QString::fromUtf8(a.ambiente));
  }
}

TEST(NfeEmissaoRegras, MovimentoDoXmlIconesEFiltroDaLista) {
  // The fragment never closes dest, so the fields must be found in text that is not well-formed
  // XML. The CNPJ comes back with its mask and selects column "cgc", tpNF 1 means not an entry,
  // and cNF 00000123 is shortened to its last six digits.
  const auto cnpj = NfeEmissao::MovimentoDoXml(
      "<ide><cNF>00000123</cNF><tpNF>1</tpNF></ide><dest><CNPJ>11444777000161</CNPJ>");
  EXPECT_EQ(cnpj.Coluna, "cgc");
  EXPECT_EQ(cnpj.Documento, "11444777/0001-61");
  EXPECT_FALSE(cnpj.Entrada);
  EXPECT_EQ(cnpj.Nf, "000123");
  const auto cpf = NfeEmissao::MovimentoDoXml("<tpNF>0</tpNF><dest><CPF>12345678909</CPF>");
  EXPECT_EQ(cpf.Coluna, "cpf");
  EXPECT_EQ(cpf.Documento, "123.456.789-09");
  EXPECT_TRUE(cpf.Entrada);

  using I = NfeEmissao::TIconeNfe;
  // Denegada and Inutilizada have no icon of their own here and share the pending one.
  const std::pair<const char*, I> icones[] = {
      {"Autorizado", I::Emitida},  {"Pendente Autorização", I::Pendente}, {"DPEC", I::Contingencia},
      {"FSDA", I::Contingencia},   {"Cancelada", I::Cancelada},           {"Denegada", I::Pendente},
      {"Inutilizada", I::Pendente}};
  for (const auto& [status, icone] : icones) EXPECT_EQ(NfeEmissao::IconeDoStatus(QString::fromUtf8(status)), icone);

  // The first three arguments are the criteria and the last three the row; an empty criterion lets
  // any row pass. The status compares with case, so "autorizado" misses "Autorizado" though
  // "Cancel" finds "Cancelada", while the name ignores case: "AN" finds "ana maria".
  EXPECT_TRUE(NfeEmissao::LinhaNoFiltro("Cancel", "", "", "Cancelada", "E1", "ANA"));
  EXPECT_FALSE(NfeEmissao::LinhaNoFiltro("Cancel", "", "", "Autorizado", "E1", "ANA"));
  EXPECT_FALSE(NfeEmissao::LinhaNoFiltro("autorizado", "", "", "Autorizado", "E1", "ANA"));
  EXPECT_TRUE(NfeEmissao::LinhaNoFiltro("", "E1", "AN", "Denegada", "E1", "ana maria"));
  EXPECT_FALSE(NfeEmissao::LinhaNoFiltro("", "E2", "", "Autorizado", "E1", "ANA"));
  // The contingency statuses DPEC and FSDA mark the movement as issued just as an authorisation
  // does.
  for (const char* s : {"Autorizado", "DPEC", "FSDA"}) EXPECT_TRUE(NfeEmissao::MarcaMovimentoEmitido(s));
  for (const char* s : {"Pendente Autorização", "Cancelada", "Denegada", ""}) {
    EXPECT_FALSE(NfeEmissao::MarcaMovimentoEmitido(QString::fromUtf8(s)));
  }
  // Printing without a question is a separate rule from marking as issued: Cancelada passes here
  // and fails above.
  EXPECT_TRUE(NfeEmissao::ImprimeSemPerguntar("Cancelada"));
  EXPECT_FALSE(NfeEmissao::ImprimeSemPerguntar("Pendente Autorização"));
  EXPECT_FALSE(NfeEmissao::ImprimeSemPerguntar(""));
}
