// A whole month of 2013 at a shop of Bahia, profile A, in one file: an
// invoiced purchase and sale, a consumer note, coupons on two printers with
// their reductions Z, the apuration and the inventory recounted at the end
// of the month. Besides the layout checker, the file's own sums are checked
// against each other and against the stored reductions.
#include <QRegularExpression>
#include <map>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/dados/sped_banco_teste.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"

namespace {

class SpedMesInteiro : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    CriarIcmsStTemp();
  }
};

qint64 CentavosMes(const QString& v) {
  QString t = v;
  return qRound64(t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
}

TEST_F(SpedMesInteiro, ArquivoDoMesFechaComSeusTotais) {
  MesInteiro();

  TExecucaoSped execucao;
  execucao.Inicio = QDate(2013, 5, 1);
  execucao.Fim = QDate(2013, 5, 31);
  execucao.Tipos = QStringLiteral("12");
  execucao.EmpresaPadrao = QStringLiteral("LOJA");
  const QStringList l = GerarSped(execucao, [](TPreenchimentoSpedDados& d, TVnlSPEDFiscal& sped) {
    sped.IniciaGeracao();
    d.PreencherBlocoC();
    d.PreencherCuponsFiscais();
    d.PreencherNotasConsumidor();
    d.PreencherBloco1();
    d.PreencherBlocoE(false, false, false);
    d.PreencherBlocoH(QDate(2013, 5, 31), [](const QString& tabela, const QDate& data, TConexao& c) {
      TGenericoDb().ContagemNova(tabela, data.toString(Qt::ISODate), QString(), QString(), QStringLiteral("FISCAL"), &c);
    });
  });
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(Campo(Registros(l, "0000").value(0), 1), "006");

  // The debits of E110 are the ICMS of the output documents' C190, of the
  // consumer notes' C390 and of the printers' C490; the credits that of the
  // input documents' C190.
  qint64 saidas = 0, entradas = 0, notas = 0, cupons = 0;
  QString operacao;
  for (const QString& linha : l) {
    const QString reg = Campo(linha, 0);
    if (reg == QLatin1String("C100")) operacao = Campo(linha, 1);
    if (reg == QLatin1String("C190")) (operacao == QLatin1String("1") ? saidas : entradas) += CentavosMes(Campo(linha, 6));
    if (reg == QLatin1String("C390")) notas += CentavosMes(Campo(linha, 6));
    if (reg == QLatin1String("C490")) cupons += CentavosMes(Campo(linha, 6));
  }
  EXPECT_EQ(saidas, 720);
  EXPECT_EQ(notas, 180);
  EXPECT_EQ(cupons, 1620);
  const QString e110 = Registros(l, "E110").value(0);
  EXPECT_EQ(CentavosMes(Campo(e110, 1)), saidas + notas + cupons);
  EXPECT_EQ(CentavosMes(Campo(e110, 5)), entradas);
  EXPECT_EQ(CentavosMes(Campo(e110, 12)), saidas + notas + cupons - entradas);

  // Each reduction as stored, and its printer's coupons adding up to its
  // taxed total on a day without discounts or cancellations.
  const QStringList c405 = Registros(l, "C405");
  ASSERT_EQ(c405.size(), 2);
  EXPECT_EQ(c405[0].section('|', 3, 6), "001|000025|001234|123456,78");
  EXPECT_EQ(c405[1].section('|', 3, 6), "001|000007|000080|123456,78");
  std::vector<qint64> porReducao;
  for (const QString& linha : l) {
    if (Campo(linha, 0) == QLatin1String("C405")) porReducao.push_back(0);
    if (Campo(linha, 0) == QLatin1String("C490")) porReducao.back() += CentavosMes(Campo(linha, 4));
  }
  EXPECT_EQ(porReducao, (std::vector<qint64>{5000, 4000}));

  // The consumer note is a C350 and not a C100.
  EXPECT_EQ(Registros(l, "C350").size(), 1);
  EXPECT_EQ(Registros(l, "C100").size(), 2);
  // Bahia: the coupons summed by item and rate.
  EXPECT_EQ(Registros(l, "C495").size(), 1);

  // The inventory at the end of the month: bought 10 and 5, sold 2 and 3
  // coupons of A, one note of B.
  EXPECT_EQ(Registros(l, "H010").filter(QRegularExpression("^\\|H010\\|A\\|")).value(0).section('|', 4, 4), "5,000");
  EXPECT_EQ(Registros(l, "H010").filter(QRegularExpression("^\\|H010\\|B\\|")).value(0).section('|', 4, 4), "4,000");

  // Block 9 counts every register as the file holds it.
  std::map<QString, int> porRegistro;
  for (const QString& linha : l) ++porRegistro[Campo(linha, 0)];
  for (const QString& e : Registros(l, "9900"))
    EXPECT_EQ(Campo(e, 2).toInt(), porRegistro[Campo(e, 1)]) << e.toStdString();
  EXPECT_EQ(Registros(l, "9900").size(), qsizetype(porRegistro.size()));
  EXPECT_EQ(Campo(Registros(l, "9999").value(0), 1).toInt(), l.size());
}

}  // namespace
