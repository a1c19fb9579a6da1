// The pre-bill as a management report on the emulated fiscal printer, with
// the printer's counters stored on the sale.
#include "fiscal_printer/dia_fiscal_teste.h"

#include "restaurant/melv_arq.h"
#include "restaurant/telas/melvora_preconta.h"

namespace {

class PreContaFiscal : public TesteDiaFiscal {};

TEST_F(PreContaFiscal, RelatorioGerencialEContadores) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"), QDateTime(QDate(2025, 3, 14), QTime(13, 0)));
  // The tables must exist before the insert and the order below; the loop calls each creator
  // through a member pointer, all with a null argument.
  for (auto cria : {&TGenericoDb::CriaEstoque, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                    &TGenericoDb::CriaMesas, &TGenericoDb::CriaContador, &TGenericoDb::CriaTributo,
                    &TGenericoDb::CriaVendedor, &TGenericoDb::CriaKitPrima, &TGenericoDb::CriaConfigMelvora})
    (db.get()->*cria)(nullptr);
  Sql("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,unidade,tributaria) values "
      "('LOJA','R1','REFRIGERANTE',5,'Produto',100,'UN','01')",
      Nome());
  TMelvoraDb melvora(*Proceda);
  // Two units at the stock price of 5 give the 5,00 and 10,00 expected on the tape.
  ASSERT_TRUE(melvora.LancarVendaTerminal("JOAO", "005", "R1", "2", QString(), QString(), "01", 0));
  Proceda->ListaConfigLocal = QStringList{"precontafiscal"};
  TEcfEmulada& e = EcfEmulada();
  // Only the difference counts: the report counter is read before printing and must rise by
  // exactly one.
  const int relatorios = e.Grg();
  {
    TMelvoraPreconta f;
    ASSERT_TRUE(f.ImprimirPreContaGenerica("005", QString(), "ANA", QString(), QString(), QString(), QString(),
                                           QString(), QString()))
        << Roteiro.Textos().toStdString();
  }
  EXPECT_EQ(e.Grg(), relatorios + 1);
  EXPECT_FALSE(e.RelatorioAberto());
  EXPECT_TRUE(e.Fita().contains("             Conferencia de Mesa                "))
      << e.Fita().join('\n').toStdString();
  EXPECT_TRUE(e.Fita().contains("2    REFRIGERANTE             5,00         10,00"));
  const QString numero = V("select numerovenda from mesas where mesa='005'");
  // In SQL, concat_ws skips nulls, so a counter left null loses its separator and cannot match the
  // two joined by "|".
  EXPECT_EQ(V("select concat_ws('|',coopreconta,cerpreconta) from venda where numero='" + numero + "'"),
            camada->RetornaInformacao("coofinal") + "|" + camada->RetornaInformacao("cer"));
  // Without this check, an empty counter on both the sale and the printer would still compare
  // equal.
  EXPECT_FALSE(camada->RetornaInformacao("coofinal").isEmpty());
  // Printing also changes the table's own row, whose situation must now be C.
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "C");
}

}  // namespace
