// The back office on the real display, from an empty folder: the shop's
// data kept by "Backup" and brought back by "Restaurar BackUp" from the
// utilities, by keys: a city registered before the copy stays, one
// registered after it is gone once the program, ended by the restore, is
// started again.
#include <QDate>

#include "roteiros_reais/roteiro_loja.h"

namespace {

class EscritorioReal : public RoteiroLoja {
protected:
  // A new city registered, its window closed (Esc).
  void CidadeRegistrada(const QString& cidade, const QString& codigo) {
    NovaCidade(cidade, codigo);
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cidades*")));
  }

  // Until `fim` holds: each box over the program answered "Sim" (Alt+S)
  // where it asks, and taken with Enter where it tells.
  ::testing::AssertionResult ResponderAte(const std::function<bool()>& fim, const QString& oQue) {
    return Esperar(
        [&] {
          if (fim()) return true;
          const QString titulo = Tela.JanelaAtiva().Titulo;
          if (TTelaVirtual::TituloCasa(titulo, QStringLiteral("Responda-me*")) ||
              TTelaVirtual::TituloCasa(titulo, QStringLiteral("Operação Perigosa*")))
            Teclas(QStringLiteral("Alt+S"));
          else if (TTelaVirtual::TituloCasa(titulo, QStringLiteral("Atenção*"))) {
            Teclas(QStringLiteral("Alt+S"));
            if (!fim() && TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QStringLiteral("Atenção*")))
              Teclas(QStringLiteral("Return"));
          }
          return fim();
        },
        oQue, 90000);
  }
};

TEST_F(EscritorioReal, CopiaERestauroPeloTeclado) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("cidade antes da cópia"));
  CidadeRegistrada(QStringLiteral("CAMPINAS"), QStringLiteral("3509502"));
  ASSERT_FALSE(HasFatalFailure());

  // Utilities, "Backup" (the ninth tile): every table with rows ticked,
  // Alt+S copies them into the day's folder under backup/.
  Passo(QStringLiteral("cópia"));
  AbrirNoModulo(Modulo::Utilitarios, QStringList(8, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Backup de Arquivos")));
  Teclas(QStringLiteral("Alt+S"));
  const QString dia = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  ASSERT_TRUE(EsperarArquivo(QStringLiteral("backup/%1/cidade.zip").arg(dia), 60000));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Backup de Arquivos"), 60000));
  ASSERT_TRUE(MenuAtivo());

  Passo(QStringLiteral("cidade depois da cópia"));
  CidadeRegistrada(QStringLiteral("JUNDIAI"), QStringLiteral("3525904"));
  ASSERT_FALSE(HasFatalFailure());

  // Utilities, "Restaurar BackUp" (the tenth tile): Tab from the archives'
  // list past "Marcar Tudo" and the drive to the folders, the day's folder
  // (under ".."), Enter lists its archives; back to "Marcar Tudo", Space
  // ticks them; Alt+S, both questions "Sim", the notices taken: the program
  // ends.
  Passo(QStringLiteral("restauro"));
  AbrirNoModulo(Modulo::Utilitarios, QStringList(9, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurar BackUp")));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Home"));
  Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Return"));
  for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Shift+Tab"));
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Operação Perigosa")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "... seguir os passos abaixo ..."
  const unsigned long passos = Tela.JanelaAtiva().Id;
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(Esperar(
      [&] {
        const TJanelaX j = Tela.JanelaAtiva();
        return !Programa.Vivo() || (j.Id != passos && TTelaVirtual::TituloCasa(j.Titulo, QStringLiteral("Atenção")));
      },
      QStringLiteral("the notice that the program ends"), 120000));
  if (Programa.Vivo()) Teclas(QStringLiteral("Return"));  // "O Sistema será Desligado agora ..."
  ASSERT_TRUE(Esperar([&] { return !Programa.Vivo(); }, QStringLiteral("the program ended by the restore"), 60000));

  // Started again: the city of before the copy is there, the later one gone.
  Passo(QStringLiteral("de volta"));
  ASSERT_TRUE(IniciarPrograma());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Acesso ao Varnel*"), 90000));
  DigitarEnter(QStringLiteral("ANA"));
  DigitarEnter(QStringLiteral("SEGREDO"));
  ASSERT_TRUE(ResponderAte(
      [&] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QString::fromLatin1(kMenu)); },
      QStringLiteral("the main menu")));
  ASSERT_TRUE(MenuAtivo());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(cidade order by cidade) from cidade where cidade in "
                                          "('CAMPINAS','JUNDIAI')"),
                           QStringLiteral("CAMPINAS")));
}

}  // namespace
