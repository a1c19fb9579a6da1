// A whole month of 2013 at a shop of Bahia, profile A, in one file: an
// invoiced purchase and sale and a consumer note typed into the movement
// document, sales on credit split at the payment window, the shop's own
// NF-e issued (one cancelled) at the issuing screen against an emulated
// authority, coupons recorded by the register on two emulated printers with
// each day's reduction Z captured into `sint60a`, the apuration and the
// inventory recounted at the end of the month. Besides the layout checker,
// the file's own sums are checked against each other, against the notes and
// instalments as stored, against the captured reductions and against the
// printers' fiscal memory.
#include <QProcess>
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
  // The month's file as the window writes it, its coupon sums and inventory
  // read ahead while blocks C, 1 and E are worked out, and the same file with
  // them read in turn.
  bool adiantar = true;
  const auto gerar = [&](TPreenchimentoSpedDados& d, TVnlSPEDFiscal& sped) {
    const SaldosInventarioSped saldos = [](const QDate& data, const QString& filtro, TConexao& c) {
      return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &c);
    };
    if (adiantar) d.AdiantarInventario(QDate(2013, 5, 31), saldos);
    sped.IniciaGeracao();
    if (adiantar) d.AdiantarCuponsFiscais();
    d.PreencherBlocoC();
    d.PreencherCuponsFiscais();
    d.PreencherNotasConsumidor();
    d.PreencherBloco1();
    // The month leaves ICMS to pay: its obligation, as the window offers it.
    EXPECT_FALSE(ApurarComObrigacao(d).Conferem());
    d.PreencherBlocoH(QDate(2013, 5, 31), saldos);
  };
  TExecucaoSped emTurno = execucao;
  const QStringList l = GerarSped(execucao, gerar);
  adiantar = false;
  Proceda->VarnelLocal.Executar(QStringLiteral("delete from icmssttemp"));
  EXPECT_EQ(GerarSped(emTurno, gerar), l);
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(Campo(Registros(l, "0000").value(0), 1), "007");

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
  // 18 % of the invoiced sale's 40,00 and of the NF-e sale's 20,00.
  EXPECT_EQ(saidas, 720 + 360);
  EXPECT_EQ(notas, 180);
  EXPECT_EQ(cupons, 850 + 680 + 255);
  const QString e110 = Registros(l, "E110").value(0);
  EXPECT_EQ(CentavosMes(Campo(e110, 1)), saidas + notas + cupons);
  EXPECT_EQ(CentavosMes(Campo(e110, 5)), entradas);
  EXPECT_EQ(CentavosMes(Campo(e110, 12)), saidas + notas + cupons - entradas);

  // Each reduction as the printer's fiscal memory keeps it (CRO, CRZ, COO
  // and grand total), under its printer's serial.
  QStringList memoria;
  for (int n = 0; n < 2; ++n) {
    const TEcfEmulada& e = Ecf->Estado(n);
    for (const TReducaoEcf& z : e.MemoriaFiscal())
      memoria << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(e.NumeroFabricacao, z.DataMovimento.toString("ddMMyyyy"))
                     .arg(z.Cro, 3, 10, QLatin1Char('0'))
                     .arg(z.Crz, 6, 10, QLatin1Char('0'))
                     .arg(z.CooFinal, 6, 10, QLatin1Char('0'))
                     .arg(QString::number(double(z.GrandeTotal) / 100, 'f', 2).replace('.', ','));
  }
  QStringList doArquivo;
  QString serie, dia;
  std::map<QString, qint64> porReducao;
  for (const QString& linha : l) {
    if (Campo(linha, 0) == QLatin1String("C400")) serie = Campo(linha, 3);
    if (Campo(linha, 0) == QLatin1String("C405")) {
      dia = Campo(linha, 1);
      doArquivo << serie + "|" + dia + "|" + linha.section('|', 3, 6);
    }
    if (Campo(linha, 0) == QLatin1String("C490")) porReducao[serie + "|" + dia] += CentavosMes(Campo(linha, 4));
  }
  memoria.sort();
  doArquivo.sort();
  EXPECT_EQ(doArquivo.size(), 3);
  EXPECT_EQ(doArquivo, memoria);
  // On these days without discounts or cancellations a printer's coupons
  // add up to its reduction's taxed total as captured.
  ASSERT_EQ(porReducao.size(), 3u);
  for (const auto& [chave, centavos] : porReducao) {
    const QString capturado = ValorRede(
        "select round(imp17*100) from sint60a where numerofabricacao='" + chave.section('|', 0, 0) +
        "' and datamovimento='" + QDate::fromString(chave.section('|', 1, 1), "ddMMyyyy").toString(Qt::ISODate) + "'");
    EXPECT_EQ(capturado.toLongLong(), centavos) << chave.toStdString();
  }

  // The consumer note is a C350 and not a C100.
  EXPECT_EQ(Registros(l, "C350").size(), 1);
  EXPECT_EQ(Registros(l, "C100").size(), 4);

  // The own NF-e on credit: its model, stored key and number, no items, its
  // analytic line; on credit as its two instalments, like the invoiced sale.
  const QString nf = ValorRede("select nf from venda where numero='" + VendaNfe + "'");
  const QStringList nfe = DoDocumento(l, ChaveNfe, 8);
  ASSERT_EQ(nfe.size(), 2) << nfe.join('\n').toStdString();
  EXPECT_EQ(nfe[0].section('|', 2, 13), "1|0|" + Campo(nfe[0], 3) + "|55|00|1|" + nf + "|" +
                                            ChaveNfe + "|07052013|07052013|20,00|1");
  EXPECT_EQ(nfe[1], "|C190|000|5102|18,00|20,00|20,00|3,60|0,00|0,00|0,00|0,00||");
  EXPECT_EQ(ValorRede("select count(*) from recpag where tipo='2' and documento like '" + VendaNfe + "%'"), "2");
  EXPECT_EQ(ValorRede("select format(sum(valorprevisto),2) from recpag where documento like '" + VendaNfe + "%'"),
            "20.00");
  // The note carries the same instalments.
  EXPECT_EQ(ValorRede("select (length(xmlx)-length(replace(xmlx,'<dup>','')))/5 from danfe where numero='" + VendaNfe +
                      "'"),
            "2");
  for (const QString& linha : Registros(l, "C100")) {
    if (Campo(linha, 1) == "1" && Campo(linha, 4) == "01") {
      EXPECT_EQ(Campo(linha, 12), "1") << linha.toStdString();  // the invoiced sale's IND_PGTO
    }
  }
  // The cancelled note: the authority's cancellation stored under the
  // cancelled record, which goes with its number and key alone.
  EXPECT_EQ(ValorRede("select concat(numero,' ',autorizacao) from danfe where danfe like '" + ChaveCancelada + "%'"),
            VendaCancelada + " Cancelada");
  const QString nfCancelada = ValorRede("select nf from venda where numero='" + VendaCancelada + "'");
  EXPECT_EQ(DoDocumento(l, ChaveCancelada, 8), QStringList{"|C100|1|0||55|02|1|" + nfCancelada + "|" +
                                                  ChaveCancelada + QString(21, QLatin1Char('|'))});
  // Bahia: the coupons summed by item and rate.
  EXPECT_EQ(Registros(l, "C495").size(), 1);

  // The inventory at the end of the month: bought 10 and 5, sold 2 and 4
  // coupons of A (the cancelled note's 1 back in stock), one consumer note
  // and two on the NF-e of B.
  EXPECT_EQ(Registros(l, "H010").filter(QRegularExpression("^\\|H010\\|A\\|")).value(0).section('|', 4, 4), "4,000");
  EXPECT_EQ(Registros(l, "H010").filter(QRegularExpression("^\\|H010\\|B\\|")).value(0).section('|', 4, 4), "2,000");

  // Every item's inventory quantity is its balance on the day, as the
  // documents and the register moved it.
  for (const QString& h : Registros(l, "H010")) {
    const QString saldo = ValorRede("select replace(format(saldo,3),',','') from estoque where empresa='LOJA' and codigo='" +
                                    Campo(h, 1) + "'");
    EXPECT_EQ(Campo(h, 3), QString(saldo).replace('.', ',')) << h.toStdString();
  }

  // Block 9 counts every register as the file holds it: each 9900 what
  // grep -c counts, 9999 what wc -l counts (one shell runs them all).
  const QStringList e9900 = Registros(l, "9900");
  QStringList codigos;
  for (const QString& e : e9900) codigos << Campo(e, 1);
  QProcess sh;
  sh.start(QStringLiteral("sh"), QStringList{"-c", "f=\"$1\"; shift; for r in \"$@\"; do grep -c \"^|$r|\" \"$f\"; done; "
                                                   "wc -l < \"$f\"",
                                             "sh", Pasta() + "/txt/SpedFiscal.txt"} +
                                     codigos);
  ASSERT_TRUE(sh.waitForFinished(30000));
  const QStringList contagens = QString::fromLatin1(sh.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(contagens.size(), e9900.size() + 1);
  for (qsizetype i = 0; i < e9900.size(); ++i)
    EXPECT_EQ(Campo(e9900[i], 2).toInt(), contagens[i].trimmed().toInt()) << e9900[i].toStdString();
  std::map<QString, int> porRegistro;
  for (const QString& linha : l) ++porRegistro[Campo(linha, 0)];
  EXPECT_EQ(e9900.size(), qsizetype(porRegistro.size()));
  EXPECT_EQ(Campo(Registros(l, "9999").value(0), 1).toInt(), contagens.last().trimmed().toInt());
}

}  // namespace
