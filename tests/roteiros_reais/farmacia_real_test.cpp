// The pharmacy on the real display, from an empty folder: the owner
// switches the pharmacy module ("Mirel") on and imports the medicines' price
// list (ABCFarma's text file, as the shop receives it in the program's
// folder) from its panel: the file chosen in the file window by its name, a
// medicine the shop has not registered yet comes in with its barcode and
// its price at the default rate. Every step waits for its window, checks it
// is the active one, wholly on the screen, and reads what it stored.
#include <QFile>

#include "roteiros_reais/roteiro_loja.h"
#include "support/abcfarma_teste.h"

namespace {

class FarmaciaReal : public RoteiroLoja {};

TEST_F(FarmaciaReal, TabelaDePrecosDosMedicamentos) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // "Geral Rede": "Todos os Módulos", "Módulos do Menu Principal", its
  // sixth option starting with E, "Exibir o módulo Mirel no menu
  // principal".
  Passo(QStringLiteral("módulo da farmácia"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivelmirel}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // The list the shop received: one medicine, price A 12,00, cost 6,00,
  // price B 11,50 in the 19 % group (the window's default rate).
  {
    QFile f(PastaDoPrograma() + QStringLiteral("/abcfarma.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LinhaAbcFarmaTeste(QStringLiteral("555"), QStringLiteral("AMOXICILINA"), QStringLiteral("7896004700014"),
                               {{400, "00000001200"}, {411, "00000000600"}, {422, "00000001150"}})
                .toLatin1() +
            "\r\n");
  }

  // "Importar arquivo de preço de medicamentos" (the panel's second tile):
  // "Siga" (Alt+S) opens the file window on the program's folder; the
  // file's name and Enter import it; "Sucesso" confirmed, Esc leaves.
  Passo(QStringLiteral("importação"));
  AbrirNoModuloLigado(1);
  const QString importacao = QStringLiteral("Importção dados ABCFarma");
  ASSERT_TRUE(JanelaAtiva(importacao));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Selecione o TXT a importar")));
  ASSERT_TRUE(NadaPorCima(QStringLiteral("Selecione o TXT a importar")));
  DigitarEnter(QStringLiteral("abcfarma.txt"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',descricao,unidade,format(precovenda,2),estoqueextra1) "
                                          "from estoque where codigofornecedor='7896004700014'"),
                           QStringLiteral("AMOXICILINA 500MG CX 20 COMP|UND|11.50|555")));
  ASSERT_TRUE(JanelaAtiva(importacao));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(importacao));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
