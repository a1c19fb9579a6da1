// The potential-client register's rules: the save checks in their order,
// the birthday and the caption.
#include "crm/regras/cliente_potencial.h"

#include <gtest/gtest.h>

namespace RCP = RegrasClientePotencial;

namespace {

// A record that passes every check when no option is on. The cases change one column of it at a
// time, so a refusal can only come from that column.
RCP::TCampos valido() {
  return {{"Fantasia", "PADARIA SOL"}, {"Nome", "PADARIA SOL LTDA"}, {"Email", ""}};
}

TEST(ClientePotencialRegras, ConferenciasNaOrdem) {
  QStringList opcoes;
  bool emailValido = true;
  RCP::TContextoGravacao c;
  c.Usuario = "ANA";
  // Both callbacks, and conferir below, capture by reference. Changing opcoes, emailValido or a
  // field of c later in the test therefore affects the next call without rebuilding the context.
  c.Opcao = [&opcoes](const QString& o) { return opcoes.contains(o); };
  c.EmailValido = [&emailValido](const QString&) { return emailValido; };
  const auto conferir = [&](const RCP::TCampos& campos) { return RCP::ConferirGravacao(campos, c); };
  EXPECT_FALSE(conferir(valido()));

  // Number 0 means the record is accepted. An option name switches on a single mandatory-field
  // rule for that row, and a null message means that only the refusal's number is compared.
  const struct {
    const char* coluna;
    const char* valor;
    const char* opcao;
    int numero;
    const char* mensagem;
  } casos[] = {
      {"CPF", "111.444.777-35", "", 0, ""},
      {"CPF", "111.444.777-36", "", 25, "ANA, Dígito Verificador do CPF Incorreto. Verifique !!!"},
      {"CPF", "   .   .   -  ", "", 0, ""},  // the bare mask is no number
      {"CGC", "11.222.333/0001-81", "", 0, ""},
      {"CGC", "11222333/0001-82", "", 26, "ANADígito Verificador do CNPJ Incorreto. Verifique !!!"},
      {"Nome", "", "", 6, "ANA, Razão Social do Cliente não pode Ficar em Branco. Verifique."},
      {"Fantasia", "", "", 13, "ANA, Nome Fantasia  do Cliente não pode Ficar em branco. Verifique !!!"},
      {"Cep", "", "clipotcepobriga", 8, "ANA, CEP não pode ficar em Branco."},
      {"Endereco", "", "clipotoenderecobriga", 15,
       "ANA, Endereço não pode ficar em Branco, você pode definir na configuração se este campo deve ser Obrigatório !!!"},
      {"Ciente", "", "clipotindicacaoobriga", 22, nullptr},  // the referral's own check comes first
      {"PlanoSaude", "", "clipotconvenioobriga", 1, "ANA, o Plano de Saúde deve ser Preenchido. Verifique !!!"},
      {"Email", "", "clipotemailobriga", 12,
       "ANA, Email não pode ficar em branco, você pode definir na configuração se este campo deve ser Obrigatório !!!"},
      // An apostrophe is a name like any other.
      {"Fantasia", "D'ÁVILA", "", 0, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.coluna) + "=" + k.valor);
    opcoes = k.opcao[0] ? QStringList{QString::fromLatin1(k.opcao)} : QStringList{};
    RCP::TCampos campos = valido();
    // The column is overwritten when valido() already has it and added otherwise, so "Nome" with
    // an empty value tests a blank name while "CPF" adds a new field.
    campos[QString::fromLatin1(k.coluna)] = QString::fromUtf8(k.valor);
    const auto r = conferir(campos);
    if (k.numero == 0) {
      EXPECT_FALSE(r) << r->Mensagem.toStdString();
      continue;
    }
    // ASSERT and not EXPECT, because the lines below dereference the result and an empty optional
    // must stop the test first.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Numero, k.numero);
    if (k.mensagem) {
      EXPECT_EQ(r->Mensagem, QString::fromUtf8(k.mensagem));
    }
  }
  opcoes.clear();
  // The legal name equal to the trade name only with a CNPJ and the option.
  RCP::TCampos igual = valido();
  // Three conditions have to meet before equal names are refused with number 7. They are added one
  // by one: equal names pass, equal names with a CNPJ still pass, and only the option turns them
  // into a refusal.
  igual["Nome"] = "PADARIA SOL";
  EXPECT_FALSE(conferir(igual));
  igual["CGC"] = "11222333/0001-81";
  EXPECT_FALSE(conferir(igual));
  opcoes = {"clipotrazaosocialobriga"};
  ASSERT_TRUE(conferir(igual));
  EXPECT_EQ(conferir(igual)->Numero, 7);
  EXPECT_TRUE(conferir(igual)->NaGrade);
  opcoes.clear();
  // Duplication reaches the rules as a flag already worked out by the caller; the fields
  // themselves stay those of the valid record.
  c.FantasiaDuplicada = true;
  ASSERT_TRUE(conferir(valido()));
  EXPECT_EQ(conferir(valido())->Mensagem, "ANA, Existe cliente com esse nome Fantasia, impossível duplicar !!!");
  c.FantasiaDuplicada = false;
  RCP::TCampos comEmail = valido();
  comEmail["Email"] = "errado";
  emailValido = false;
  ASSERT_TRUE(conferir(comEmail));
  EXPECT_EQ(conferir(comEmail)->Numero, 11);
  // This refusal carries a number but no text, so a caller must test the optional or the number
  // and not take an empty message for success.
  EXPECT_TRUE(conferir(comEmail)->Mensagem.isEmpty());
  // With several companies in use the record must name one of the user's own: a foreign one gives
  // 3, a blank one 2, and "matriz" matches "MATRIZ" because case is ignored.
  c.MultiEmpresa = true;
  c.EmpresasDoUsuario = {"MATRIZ"};
  RCP::TCampos empresa = valido();
  empresa["Empresa"] = "FILIAL";
  EXPECT_EQ(conferir(empresa)->Numero, 3);
  empresa["Empresa"] = "";
  EXPECT_EQ(conferir(empresa)->Numero, 2);
  empresa["Empresa"] = "matriz";
  // The address check has been failing since the e-mail case; it passes again here so that the
  // company alone decides the final result.
  emailValido = true;
  EXPECT_FALSE(conferir(empresa));
}

TEST(ClientePotencialRegras, AniversarioELegenda) {
  EXPECT_EQ(RCP::Aniversario(QDate(1990, 3, 7)), "07/03");
  // An invalid date gives an empty text, so a client without a birth date gets no day and month.
  EXPECT_EQ(RCP::Aniversario(QDate()), "");
  // The caption shows the count it is given, 1234, even when the notice says only 100 are
  // displayed. The second argument adds the notice and the third changes clients into patients.
  EXPECT_EQ(RCP::Legenda(1234, true, false), "1234 Cliente(s) Potencial(is) Mostrado apenas 100 - use Filtro");
  EXPECT_EQ(RCP::Legenda(12, false, false), "12 Cliente(s) Potencial(is)");
  EXPECT_EQ(RCP::Legenda(5, true, true), "5 Paciente(s) Potencial(is) Mostrado apenas 100 - use Filtro");
  EXPECT_EQ(RCP::Legenda(5, false, true), "5 Pacientes(s) Potencial(is)");
}

}  // namespace
