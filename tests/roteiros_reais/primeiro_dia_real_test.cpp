// The owner's first day on the real display, from an empty folder: the
// configuration (the workshop module switched on in the option tree, the
// company's identity and state, the machine's number, the fiscal printer's
// model released by the supervisor), the tax code the printer prints, the
// payment forms in the printer's forms, the customer who buys on credit
// up to her limit, a product typed into the list's cells at a person's
// pace, and the cashier with her password and the register's rights found
// by their words. Every step waits for its window (a drop-down list too,
// as a person sees it drop before typing), checks it is the active one,
// wholly on the screen, and reads back what it stored.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class PrimeiroDiaReal : public RoteiroLoja {};

TEST_F(PrimeiroDiaReal, LojaMontadaPeloTeclado) {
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

  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}, {"VISA", "Cartao", "REDECARD"}});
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

  // A new product, its prices and its tax situation typed (see
  // NovoProduto); Alt+S saves.
  Passo(QStringLiteral("produto"));
  NovoProduto(QStringLiteral("00010"), QStringLiteral("CAMISETA BASICA"), QStringLiteral("20,00"), QStringLiteral("39,90"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,descricao,unidade,tipoproduto,tributaria,"
                                          "codigoimpfiscal,format(precocompra,2),format(precovenda,2)) from estoque "
                                          "where descricao='CAMISETA BASICA'"),
                           QStringLiteral("00010|CAMISETA BASICA|UND|Produto|000|T18|20.00|39.90")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MenuAtivo());

  // Tables, "Tabela de funcionário e vendedor": Insert, her name, her
  // nickname (her login), the code left empty, her sex; Ctrl+Tab to
  // "Operacional", whose function list drops on its first field (the
  // function typed is chosen). Ctrl+Tab on to "Direitos de uso no sistema":
  // her password; "Direito Localizar" finds a right by its words and those
  // of its branches ("caixa ver": first the menu's module "Caixa", then,
  // searching again from it, the register's own "Ver" six finds on); Tab on
  // to the tree, Enter grants the right found. Alt+S saves her with them.
  Passo(QStringLiteral("funcionária e direitos"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(4, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("Beatriz Souza"));
  DigitarEnter(QStringLiteral("BIA"));
  Teclas(QStringLiteral("Return"));
  DigitarEnter(QStringLiteral("F"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de funcao")));
  DigitarEnter(QString::fromUtf8("FUNCIONÁRIO"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  for (int i = 0; i < 5; ++i) Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("1234"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
  DigitarEnter(QStringLiteral("caixa ver"));
  const auto concederAchado = [this] {
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Return"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Shift+Tab"));
  };
  concederAchado();
  for (int i = 0; i < 6; ++i) Teclas(QStringLiteral("Return"));
  concederAchado();
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,apelido,sexo,tipo,tipousuario,direitosenha<>'') "
                                          "from vendedor where apelido='BIA'"),
                           QString::fromUtf8("Beatriz Souza|BIA|F|FUNCIONÁRIO|NORMAL|1")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',(length(direitos)-length(replace(direitos,'[T]',''))) div 3,"
                                          "instr(direitos,'{varnelfiscalvisivelcaixa}[T]')>0,instr(direitos,"
                                          "'{caixaver}[T]')>0) from vendedor where apelido='BIA'"),
                           QStringLiteral("2|1|1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
