// The optical store on the real display, from an empty folder: the owner
// switches the optical module on, opens the optical register from its
// panel, registers a doctor in the window "Médico" (Alt+M) opens over it,
// opens the customer's account over it ("Incluir" on the customers), and
// types a prescription for the shop's customer: its doctor chosen by F3 in
// the doctors' search, which opens over the register too, saved. Every step waits for its window, checks it is the
// active one, wholly on the screen, and reads what it stored.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class OticaReal : public RoteiroLoja {};

TEST_F(OticaReal, ReceitaComMedico) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // "Geral Rede": "Todos os Módulos", "Módulos do Menu Principal", its
  // eighth option starting with E, "Exibir o módulo Ótica no menu
  // principal".
  Passo(QStringLiteral("módulo da ótica"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivelotica}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // "Cadastro de medições óticas" (the panel's third tile): the customers'
  // list has the keys.
  Passo(QStringLiteral("cadastro ótico"));
  AbrirNoModuloLigado(2);
  const QString otica = QStringLiteral("Ótica - Cadastro de médições");
  ASSERT_TRUE(JanelaAtiva(otica));

  // "Médico" (Alt+M): the doctors' window over the register, with the
  // keys; Insert, the name, "Salvar" (Alt+S); Esc gives the keys back.
  Passo(QStringLiteral("médico"));
  Teclas(QStringLiteral("Alt+M"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Doutor*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("DR OLHO BOM"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from dentista where nome='DR OLHO BOM'"), QStringLiteral("1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Doutor*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Doutor*")));
  ASSERT_TRUE(JanelaAtiva(otica));

  // "Incluir" (Insert) on the customers' list: the customer's account over
  // the register, nothing over it, with the keys; Esc back.
  Passo(QStringLiteral("conta do cliente"));
  Teclas(QStringLiteral("Insert"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Vida do Cliente*")));
  ASSERT_TRUE(NadaPorCima(QStringLiteral("*Vida do Cliente*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Vida do Cliente*")));
  ASSERT_TRUE(JanelaAtiva(otica));

  // From the customers (the new shop's one) Enter walks the row's four
  // columns and then out of the list, onto the prescriptions' page: Insert
  // a new prescription of today, Enter to its doctor, F3: the doctors'
  // search over the register, the name and Enter chooses; "Salvar" (Alt+S).
  Passo(QStringLiteral("receita"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Insert"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Tabela de Médicos")));
  DigitarEnter(QStringLiteral("DR OLHO"));
  ASSERT_TRUE(JanelaAtiva(otica));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',d.nome,o.data=curdate(),c.fantasia) from otica o "
                                          "join dentista d on d.recno=o.medico join cliente c on c.recno=o.cliente"),
                           QStringLiteral("DR OLHO BOM|1|CLIENTE PADRAO")));
  ASSERT_TRUE(JanelaAtiva(otica));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(otica));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
