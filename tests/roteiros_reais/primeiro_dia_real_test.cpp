// The owner's first day on the real display, from an empty folder: the
// configuration (the workshop module switched on in the option tree, the
// company's identity and state, the machine's number, the fiscal printer's
// model released by the supervisor), the tax code the printer prints, the
// payment forms in the printer's forms, the customer who buys on credit
// up to her limit.
// Every step waits for its window, checks it is the active one, wholly on
// the screen, and reads back what it stored.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class PrimeiroDiaReal : public RoteiroLoja {};

TEST_F(PrimeiroDiaReal, DaPastaVaziaAPrimeiraVenda) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // Utilities, Configuration: the company's identity on "Sped, Sintegra e
  // DMS", its state by its code alone; back on the page list, on "Geral
  // Rede" the option "Exibir o módulo Oficina no menu principal" ("Todos os
  // Módulos", the first node; its node starting with M, "Módulos do Menu
  // Principal"; its ninth option starting with E);
  // one Salvar keeps both, the state's name following its code.
  Passo(QStringLiteral("módulo e empresa"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  CamposDaPagina(QStringLiteral("Sped, Sintegra e DMS"), {{1, "11.222.333/0001-81"},
                                                          {4, "ANA MODAS LTDA"},
                                                          {5, "LOJA DA ANA"},
                                                          {10, "SAO PAULO"},
                                                          {12, "SP"}});
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeeeee")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',instr(configuracao,'{varnelfiscalvisiveloficina}[T]')>0,"
                                    "cnpjempresa,razaosocial,fantasiaempresa,cidadeempresa,siglaestado) from configgeral"),
                     QStringLiteral("1|11.222.333/0001-81|ANA MODAS LTDA|LOJA DA ANA|SAO PAULO|SP"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select estadoempresa from configgeral"), QString::fromUtf8("SÃO PAULO")));
  // The main window's title carries the company's name.
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("*LOJA DA ANA*")));

  Passo(QStringLiteral("número do caixa"));
  NumeroDoCaixa(QStringLiteral("07"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("modelo da impressora"));
  ModeloDaImpressora();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tributo da impressora"));
  TributoDaImpressora();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("formas de pagamento"));
  FormasNaImpressora({{"DINHEIRO", "Dinheiro", ""}, {"VISA", "Cartao", "REDECARD"}});
  ASSERT_FALSE(HasFatalFailure());

  // Tables, "Tabela de cliente": Insert, the trade name (the legal name
  // takes it, selected); "Condições Comerciais" by Ctrl+Tab twice, its
  // first field the credit limit; Alt+S.
  Passo(QStringLiteral("cliente com limite"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("Maria Oliveira"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  DigitarEnter(QStringLiteral("500,00"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,nome,format(limitecredito,2)) from cliente "
                                          "where fantasia<>'CLIENTE PADRAO'"),
                           QStringLiteral("MARIA OLIVEIRA|MARIA OLIVEIRA|500.00")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
