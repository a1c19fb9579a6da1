// The workshop on the real display, from an empty folder: the owner
// switches the workshop module on and gives the machine its number; then a
// new service order by keys: its state from its list, the customer chosen
// in the customers' window, the car's plate registered on the way in the
// vehicles' window, a part typed by its code. Every step waits for its
// window, checks it is the active one, wholly on the screen, and reads what
// it stored.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class OficinaReal : public RoteiroLoja {};

TEST_F(OficinaReal, OrdemDeServico) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // "Geral Rede": "Todos os Módulos", "Módulos do Menu Principal", its
  // ninth option starting with E, "Exibir o módulo Oficina no menu
  // principal".
  Passo(QStringLiteral("módulo da oficina"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisiveloficina}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("número do caixa"));
  NumeroDoCaixa(QStringLiteral("07"));
  ASSERT_FALSE(HasFatalFailure());

  // "Abertura de O.S." (the panel's first tile): Alt+N a new order, whose
  // state's list drops ("MANUTENÇÃO" chosen), then the customer.
  Passo(QStringLiteral("ordem nova"));
  AbrirNoModuloLigado(0);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de tiposer")));
  DigitarEnter(QStringLiteral("MANUT"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  // F3: the customers' window; the name and Enter list, Enter shows the
  // account, Enter again chooses it, and the keys are on the plate.
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Vida do Cliente*")));
  DigitarEnter(QStringLiteral("CLIENTE PADRAO"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  // The plate the register lacks: "Sim", and its row typed in the
  // vehicles' window (make, year, model, colour), Enter on to its end.
  Passo(QStringLiteral("veículo"));
  DigitarEnter(QStringLiteral("QWE1234"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));  // "[Placa=QWE1234] não encontrado deseja criar ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nenhum Item Cadastrado")));  // the vehicles' window, empty
  for (const char* v : {"FIAT", "2020", "UNO", "PRATA"}) DigitarEnter(QString::fromLatin1(v));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',placa,marca,ano,modelo,cor,cliente) from veiculos"),
                           QStringLiteral("QWE1234|FIAT|2020|UNO|PRATA|CLIENTE PADRAO")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',left(numero,11),placa,cliente) from os"),
                           QStringLiteral("OS-00000001|QWE1234|CLIENTE PADRAO")));

  // Insert: a new line, the cursor on its code; the shop's product by its
  // code, Enter on through the quantity.
  Passo(QStringLiteral("peça"));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("00001"));
  DigitarEnter(QStringLiteral("2"));
  // The new shop's product has no stock: the notice is confirmed; Enter
  // walks the line's other cells until it is saved.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Saldo do Produto Ficará Negativo = -2"
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  const QString linhas = QStringLiteral("select count(*) from osdet");
  for (int i = 0; i < 10 && Valor(linhas) == QLatin1String("0"); ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,cast(qtde as double),format(precovenda,2)) "
                                          "from osdet"),
                           QStringLiteral("00001|2|10.00")));
}

}  // namespace
