// Input checks: taxpayer numbers, dates, values, integers, e-mail addresses
// and forbidden characters, with the messages users read.
#include "support/teste.h"

#include <QLineEdit>

#include "platform/aplicacao.h"
#include "shared/proceda.h"

namespace {

// Feeds tables of sample input to the static checks of TFormProceda and compares both the verdict
// and the message that Roteiro recorded. The CPF and CNPJ checks only return an answer, the
// character and e-mail checks also leave a message, and the VerificaData family returns nothing
// and throws EAbort on refusal. The fixture runs the base set-up and then sets the user's
// nickname, which opens the expected messages. Messages pile up during a test, so the loops
// compare counts before and after a call and then read the newest one.
class Validacao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  // Needs at least one recorded message, since back() on an empty list is undefined. The loops
  // with message tables therefore ASSERT the count before they call it.
  const MensagemMostrada& Ultima() const { return Roteiro.Mensagens().back(); }
};

// Each number goes through both checks, so a valid CPF must also fail as a CNPJ. For
// 123.456.789-09 the weighted sums are 210 and 255: 210 mod 11 is 1, giving digit 0, and 255 mod
// 11 is 2, giving digit 9. The same number ending in 00 is refused.
TEST_F(Validacao, CpfECnpjComESemSeparadores) {
  const struct {
    const char* numero;
    bool cpf, cnpj;
  } casos[] = {
      {"123.456.789-09", true, false}, {"12345678909", true, false},  {"123.456.789-00", false, false},
      {"529.982.247-25", true, false}, {"111.111.111-11", true, false},  // equal digits pass, as documented
      {"11.222.333/0001-81", false, true}, {"11222333000181", false, true}, {"11.222.333/0001-82", false, false},
      {"00000000000000", true, true},  // zeros have check digits 00 under both weights
      {"", false, false}, {"00", true, true},
  };
  for (const auto& c : casos) {
    const QString n = QString::fromLatin1(c.numero);
    EXPECT_EQ(TFormProceda::ValidaCpf(n), c.cpf) << c.numero;
    EXPECT_EQ(TFormProceda::ValidaCnpj(n), c.cnpj) << c.numero;
  }
  // Refused numbers leave no message either, so a caller that wants the user told must show its
  // own.
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(Validacao, CaracteresProibidosNomeiamOUltimo) {
  // Here true means that a forbidden character was found, the reverse of ValidaCpf and
  // ValidarEmail, where true means accepted.
  EXPECT_FALSE(TFormProceda::CaracterEspecial(QStringLiteral("JOSE DA SILVA")));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  for (const char* t : {"D'AVILA", "A\"B", "A/B", "A\\B", "A`B"}) {
    EXPECT_TRUE(TFormProceda::CaracterEspecial(QString::fromLatin1(t))) << t;
    EXPECT_EQ(Ultima().Texto,
              QStringLiteral("ANA não são permitidos Caracteres Especiais (\"\\/`) , Por Favor Verifique !!!"));
    EXPECT_EQ(Ultima().Cor, CorMensagem::Vermelho);
  }
  // Both characters of the set occur in the text. The message names "$", which comes last in the
  // text but first in the set, so the order of the text decides. This check warns in yellow,
  // CaracterEspecial in red.
  EXPECT_TRUE(TFormProceda::ValidarCaracteres(QStringLiteral("a#b$c"), QStringLiteral("$#")));
  EXPECT_EQ(Ultima().Texto, QStringLiteral("ANA não é permitido usar [ $ ] por favor verifique !!!"));
  EXPECT_EQ(Ultima().Cor, CorMensagem::Amarelo);
  EXPECT_FALSE(TFormProceda::ValidarCaracteres(QStringLiteral("abc"), QStringLiteral("$#")));
}

TEST_F(Validacao, Email) {
  // A null message marks input that must pass silently; an empty address is one of them.
  // "JOÃO.loja.com" is reported with a small "ã", so the text is lowered before its characters are
  // tested, and although it also lacks the "@" it gives one message only.
  const struct {
    const char* email;
    bool aceito;
    const char* mensagem;
  } casos[] = {
      {"", true, nullptr},
      {"ana@loja.com.br", true, nullptr},
      {"ANA@LOJA.COM", true, nullptr},
      {"ana@loja.com;bia@loja.com", false, "ANA não é permitido usar [ ; ] por favor verifique !!!"},
      {"ana silva@loja.com", false, "ANA não é permitido usar [   ] por favor verifique !!!"},
      {"joão@loja.com", false, "ANA não é permitido usar [ ã ] por favor verifique !!!"},
      {"JOÃO.loja.com", false, "ANA não é permitido usar [ ã ] por favor verifique !!!"},  // before the "@" test
      {"ana.loja.com", false, "ANA, o email está com o formato incorreto, Verifique."},
  };
  for (const auto& c : casos) {
    const size_t antes = Roteiro.Mensagens().size();
    EXPECT_EQ(TFormProceda::ValidarEmail(QString::fromUtf8(c.email)), c.aceito) << c.email;
    if (!c.mensagem) {
      EXPECT_EQ(Roteiro.Mensagens().size(), antes) << c.email;
      continue;
    }
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << c.email;
    EXPECT_EQ(Ultima().Texto, QString::fromUtf8(c.mensagem));
  }
  // "x" has no "@", yet it is accepted when the first argument is this "Cliente Potencial=" text.
  EXPECT_TRUE(TFormProceda::ValidaEmail(QStringLiteral("Cliente Potencial=ANA"), QStringLiteral("x"),
                                        QStringLiteral("S")));
}

TEST_F(Validacao, VerificaDataValorEInteiro) {
  enum Tipo { Data, Valor, Inteiro };
  const QString msgData = QStringLiteral("ANA Vencimento está Incorreta, por favor Verifique.");
  const QString msgValor = QStringLiteral(
      "ANA Vencimento está Incorreto, o Valor Padrão deve ser do tipo [312875,34] sem pontos e virgula apenas nos "
      "centavos, por favor Verifique.");
  const QString msgInteiro = QStringLiteral("ANA Vencimento está Incorreto, o Valor deve ser maior que zero, Verifique.");
  // The rows sit on the limits: 29 February passes in 2024 and fails in 2023, a blank date mask
  // counts as no date, a value takes a decimal comma but no thousands point, and integers end at
  // 9223372036854775807, the largest signed 64-bit number.
  const struct {
    Tipo tipo;
    const char* texto;
    bool aceito;
  } casos[] = {
      {Data, "29/02/24", true},   {Data, "29/02/2024", true}, {Data, "29/02/2023", false},
      {Data, "31/04/2024", false}, {Data, "  /  /    ", false}, {Data, "", false},
      {Valor, "312875,34", true}, {Valor, "-5", true},         {Valor, "0,5", true},
      {Valor, "312.875,34", false}, {Valor, "12a", false},     {Valor, "", false},
      {Inteiro, "0", true},       {Inteiro, "-3", true},       {Inteiro, "9223372036854775807", true},
      {Inteiro, "9223372036854775808", false}, {Inteiro, "1,5", false}, {Inteiro, "", false},
  };
  QWidget janela;
  // The window owns the field and deletes it at the end of the test, so it needs no delete here.
  auto* edit = new QLineEdit(&janela);
  for (const auto& c : casos) {
    const QString t = QString::fromLatin1(c.texto);
    const QString campo = QStringLiteral("Vencimento");
    const size_t antes = Roteiro.Mensagens().size();
    // Wrapping the choice in a lambda lets EXPECT_NO_THROW and EXPECT_THROW run the very same
    // call.
    auto chamar = [&] {
      switch (c.tipo) {
        case Data: TFormProceda::VerificaData(t, campo, edit); break;
        case Valor: TFormProceda::VerificaValor(t, campo, edit); break;
        case Inteiro: TFormProceda::VerificaInteiro(t, campo, edit); break;
      }
    };
    if (c.aceito) {
      EXPECT_NO_THROW(chamar()) << c.texto;
      EXPECT_EQ(Roteiro.Mensagens().size(), antes) << c.texto;
      continue;
    }
    EXPECT_THROW(chamar(), EAbort) << c.texto;
    // A refusal must do both things, throw and leave exactly one message.
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << c.texto;
    EXPECT_EQ(Ultima().Texto, c.tipo == Data ? msgData : c.tipo == Valor ? msgValor : msgInteiro);
    EXPECT_EQ(Ultima().Titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(Ultima().Cor, CorMensagem::Vermelho);
  }
  // Without a control the date check still ends the operation.
  EXPECT_THROW(TFormProceda::VerificaData(QStringLiteral("31/04/2024"), QStringLiteral("Data"), nullptr), EAbort);
  EXPECT_EQ(Ultima().Texto, QStringLiteral("ANA Data está Incorreta, por favor Verifique."));
}

}  // namespace
