// The consumer notes of a profile A file: which documents become a C350,
// their items with the line discount, their lines by tax situation and the
// ICMS they debit. The file goes through the layout checker.
#include <QRegularExpression>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/dados/sped_banco_teste.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"

namespace {

class NotasConsumidorSped : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    CriarIcmsStTemp();
  }
};

TEST_F(NotasConsumidorSped, NotaComItensELinhasPorSituacao) {
  Rede("update cliente set empresa='LOJA'");
  Documento("VN-1", "1", "MARIA", "000123", "5102", 36);
  Rede("update venda set serie='D1' where numero='VN-1'");
  Linha("VN-1", "A", 3, 30, 18, "000", "5.102", 2);
  Linha("VN-1", "B", 1, 6, 18, "060");
  // Not consumer notes: one issued electronically, a coupon, one without a
  // printed number, an invoice of series 1.
  Documento("VN-3", "1", "MARIA", "000125", "5102", 10);
  Documento("VN-4", "1", "MARIA", "000126", "5102", 10);
  Documento("VN-5", "1", "MARIA", "", "5102", 10);
  Rede("update venda set serie='02' where numero in ('VN-3','VN-4','VN-5')");
  Rede("update venda set tiponota='E' where numero='VN-3'");
  Rede("update venda set cupomfiscal='77' where numero='VN-4'");
  Documento("VN-6", "1", "MARIA", "000127", "5102", 10);
  Linha("VN-6", "A", 1, 10, 18);

  TExecucaoSped execucao;
  execucao.Inicio = QDate(2012, 6, 1);
  execucao.Fim = QDate(2012, 6, 30);
  execucao.Tipos = QStringLiteral("1");
  execucao.EmpresaPadrao = QStringLiteral("LOJA");
  const QStringList l = GerarSped(execucao, [](TPreenchimentoSpedDados& d, TVnlSPEDFiscal& sped) {
    sped.IniciaGeracao();
    d.PreencherBlocoC();
    d.PreencherNotasConsumidor();
    ApurarComObrigacao(d);
  });
  // The others stay C100 documents; the note is not written twice.
  QStringList notasC100;
  for (const QString& c100 : Registros(l, "C100")) notasC100 << Campo(c100, 7);
  EXPECT_EQ(notasC100, (QStringList{"000125", "000126", "000127"}));
  EXPECT_EQ(Registros(l, "C350"), QStringList{"|C350|02||000123|10062012|11144477735|36,00|36,00|6,00|0,00|0,00||"});
  const QStringList itens = Registros(l, "C370");
  ASSERT_EQ(itens.size(), 2);
  // Three units with 2,00 off each: 6,00 of discount.
  EXPECT_EQ(itens[0].section('|', 2, 4), "001|A|3,000");
  EXPECT_EQ(itens[0].section('|', 6), "30,00|6,00|");
  EXPECT_EQ(itens[1].section('|', 2, 3), "002|B");
  // The item's products are in block 0.
  EXPECT_EQ(Registros(l, "0200").filter(QRegularExpression("^\\|0200\\|[AB]\\|")).size(), 2);
  // A situation without ICMS (060) has neither base nor ICMS.
  EXPECT_EQ(Registros(l, "C390"), (QStringList{"|C390|000|5102|18,00|30,00|30,00|5,40|0,00||",
                                               "|C390|060|5102|18,00|6,00|0,00|0,00|0,00||"}));
  EXPECT_EQ(Campo(Registros(l, "E110").value(0), 1), "7,20");
}

}  // namespace
