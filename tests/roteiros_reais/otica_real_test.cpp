// The optical store on the real display, from an empty folder: the owner
// switches the optical module on, opens the optical register from its
// panel, registers a doctor in the window "Médico" (Alt+M) opens over it,
// opens the customer's account over it ("Incluir" on the customers), and
// types a prescription for the shop's customer: its doctor chosen by F3 in
// the doctors' search, which opens over the register too, its measures as
// long as their fields hold, saved and printed on the shop's printer; the
// optical register, with no fiscal printer model, refused and told. Every
// step waits for its window, checks it is the active one, wholly on the
// screen, and reads what it stored and printed.
#include <QFileInfo>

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

  // The shop's file printer, the default (the prescription prints there).
  Passo(QStringLiteral("impressora"));
  ContasDaLoja(QStringLiteral("LASER"), QStringLiteral("laser.txt"));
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
  // The manager is told it belongs to the register, over which it keeps it
  // also when the register is activated under it; the keys back to it.
  EXPECT_TRUE(PertenceA(QStringLiteral("*Vida do Cliente*"), otica, false));
  EXPECT_TRUE(SobreODonoAtivado(QStringLiteral("*Vida do Cliente*"), otica));
  Tela.Ativar(Tela.JanelaComTitulo(QStringLiteral("*Vida do Cliente*")).Id);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Vida do Cliente*")));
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

  // The measures, each as long as its field holds (14 characters): from
  // the doctor Enter walks on to the prescription's notes and the panel
  // "Receita", row by row; "Salvar" (Alt+S).
  Passo(QStringLiteral("medidas"));
  QStringList medidas;
  for (int i = 0; i < 28; ++i) medidas << QStringLiteral("-%1,75 +0,25XY").arg(10 + i);
  Teclas(QStringLiteral("Return"));
  DigitarEnter(QStringLiteral("LENTES ANTIRREFLEXO"));
  for (const QString& m : medidas) DigitarEnter(m);
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',obs,olhodirlongeesferico,olhoesqpertoadicao) from otica"),
                           QStringLiteral("LENTES ANTIRREFLEXO|%1|%2").arg(medidas.first(), medidas.last())));
  ASSERT_TRUE(JanelaAtiva(otica));

  // The prescription printed: "Preview" (Alt+P), the panel's first item
  // "Histórico de Medições Oculares", Enter shows it in the report's
  // preview; "Imprimir" (Alt+P) prints it on the shop's printer, whose file
  // is read back: the customer, the doctor and every measure whole; Esc
  // closes the preview.
  Passo(QStringLiteral("receita impressa"));
  Teclas(QStringLiteral("Alt+P"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Talcor®")));
  Teclas(QStringLiteral("Alt+P"));
  QString impresso;
  ASSERT_TRUE(Esperar(
      [&] {
        if (!QFileInfo::exists(PastaDoPrograma() + QStringLiteral("/laser.txt.pdf"))) return false;
        impresso = TextoDoPdfDoPrograma(QStringLiteral("laser.txt.pdf"));
        return impresso.contains(QStringLiteral("DR OLHO BOM"));
      },
      QStringLiteral("the prescription printed on laser.txt.pdf")));
  for (const QString& trecho : QStringList{QStringLiteral("Histórico de medições oculares"),
                                           QStringLiteral("CLIENTE PADRAO"), QStringLiteral("LENTES ANTIRREFLEXO")} +
                                   medidas)
    EXPECT_TRUE(impresso.contains(trecho)) << trecho.toStdString() << "\n" << impresso.toStdString();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Talcor®")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Talcor®")));
  ASSERT_TRUE(JanelaAtiva(otica));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(otica));
  ASSERT_TRUE(MenuAtivo());

  // "Venda de caixa ótica" (the panel's first tile) on the machine with its
  // number but no fiscal printer model: the register says so and does not
  // open, so no sale of it goes without its coupon; the keys are the
  // menu's again.
  Passo(QStringLiteral("caixa sem impressora"));
  NumeroDoCaixa(QStringLiteral("07"));
  ASSERT_FALSE(HasFatalFailure());
  AbrirNoModuloLigado(0);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "nenhuma impressora fiscal está configurada: ..."
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Atenção")));
  ASSERT_TRUE(MenuAtivo());
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda")), QStringLiteral("0"));
}

}  // namespace
