// The person's rules: typed codes and clock times, the kinds, the save
// checks in order (CPF only for BRASIL, sexo, function, nickname), the
// rights lines (a double click, everything granted) and the remote password.
#include <gtest/gtest.h>

#include "parties/regras/vendedor_regras.h"

using namespace RegrasVendedor;

namespace {

TLinhaCadastro Pessoa() {
  TLinhaCadastro v;
  v.Recno = 7;
  v.Definir("nome", "ana lima");
  v.Definir("apelido", "ana");
  v.Definir("sexo", "f");
  v.Definir("tipo", "VENDEDOR");
  return v;
}

std::optional<QString> Nenhum(const QString&, const QString&, qint64) { return std::nullopt; }

TEST(RegrasVendedor, CodigoEHorariosDigitados) {
  EXPECT_EQ(CodigoPadronizado("7"), "0007");
  EXPECT_EQ(CodigoPadronizado(" 42 "), "0042");
  EXPECT_EQ(CodigoPadronizado(""), "");
  EXPECT_EQ(CodigoPadronizado("12345"), "12345");
  struct Caso {
    const char* digitado;
    std::optional<QString> guardado;
  };
  const Caso casos[] = {{"00:30", QString()}, {"25:10", std::nullopt}, {"08:05", QString("08:05")},
                        {"  :  ", QString()},  {"12:61", std::nullopt}, {"07:30", QString("07:30")}};
  for (const Caso& c : casos) EXPECT_EQ(HorarioDigitado(c.digitado), c.guardado) << c.digitado;
  EXPECT_EQ(DataDigitada("00/00/0000"), QString());
  EXPECT_EQ(DataDigitada("31/02/2024"), std::nullopt);
  EXPECT_EQ(DataDigitada("05/03/2024"), QString("05/03/2024"));
}

TEST(RegrasVendedor, TiposDePessoaETotalMensal) {
  TLinhaCadastro v;
  EXPECT_EQ(TipoPessoa(v), TTipoPessoa::Revenda);
  v.Definir("salario", "1500.5");
  EXPECT_EQ(TipoPessoa(v), TTipoPessoa::Funcionario);
  v.Definir("direitosenha", "$argon2id$...");
  EXPECT_EQ(TipoPessoa(v), TTipoPessoa::FuncionarioUsuario);
  v.Definir("demissao", "01/02/2024");
  EXPECT_EQ(TipoPessoa(v), TTipoPessoa::Desativado);
  EXPECT_EQ(LegendaTipo(TTipoPessoa::Desativado), " Desativado / Demitido");
  v.Definir("fgts", "1.000,25");
  v.Definir("inss", "");
  EXPECT_DOUBLE_EQ(TotalMensal(v), 2500.75);
}

TEST(RegrasVendedor, GravacaoNaOrdem) {
  TOpcoesVendedor brasil;
  {
    TLinhaCadastro v = Pessoa();
    EXPECT_FALSE(ChecarGravacao(v, brasil, Nenhum, "JO"));
    // The name and the nickname (the login) as typed.
    EXPECT_EQ(v.Valor("nome"), "ana lima");
    EXPECT_EQ(v.Valor("apelido"), "ana");
    EXPECT_EQ(v.Valor("sexo"), "F");
    v.Definir("nome", " JOAO DA SILVA ");
    v.Definir("apelido", "JOAO DA SILVA");
    EXPECT_FALSE(ChecarGravacao(v, brasil, Nenhum, "JO"));
    EXPECT_EQ(v.Valor("nome"), "JOAO DA SILVA");
    EXPECT_EQ(v.Valor("apelido"), "JOAO DA SILVA");
  }
  struct Caso {
    const char *campo, *valor, *campoRecusado, *trecho;
  };
  const Caso casos[] = {
      {"sexo", "", "sexo", ", o Sexo deve ser (M=Masculino ou F=Feminino)"},
      {"sexo", "X", "sexo", ", o Sexo deve ser"},
      {"tipo", "", "tipo", ", Defina a função !!!"},
      {"nome", "", "nome", ", o Nome do Funcionário não pode ficar em branco"},
      {"apelido", " ", "apelido", ", o apelido não pode ficar em branco"},
      {"cpf", "529.982.247-24", "cpf", ", dígito verificador do CPF incorreto. Verifique !!!"},
  };
  for (const Caso& c : casos) {
    TLinhaCadastro v = Pessoa();
    v.Definir(c.campo, c.valor);
    const auto r = ChecarGravacao(v, brasil, Nenhum, "JO");
    ASSERT_TRUE(r) << c.campo << "=" << c.valor;
    EXPECT_EQ(r->Campo, c.campoRecusado);
    EXPECT_TRUE(r->Texto.startsWith("JO")) << r->Texto.toStdString();
    EXPECT_TRUE(r->Texto.contains(QString::fromUtf8(c.trecho))) << r->Texto.toStdString();
  }
  // The CPF check digits only in Brazil; a lower-case m is stored "M".
  TLinhaCadastro v = Pessoa();
  v.Definir("cpf", "529.982.247-25");
  v.Definir("sexo", "m");
  EXPECT_FALSE(ChecarGravacao(v, brasil, Nenhum, "JO"));
  EXPECT_EQ(v.Valor("sexo"), "M");
  TOpcoesVendedor angola;
  angola.Pais = "ANGOLA";
  v.Definir("cpf", "529.982.247-24");
  EXPECT_FALSE(ChecarGravacao(v, angola, Nenhum, "JO"));
}

TEST(RegrasVendedor, ApelidoDeQualquerOutroEModeloSemSenha) {
  const TOutroCom outro = [](const QString& coluna, const QString& valor, qint64 exceto) -> std::optional<QString> {
    // The server compares the nickname whatever its case.
    if (coluna == "apelido" && valor.compare("Ana", Qt::CaseInsensitive) == 0 && exceto != 1)
      return QString("Ana Souza");
    if (coluna == "cpf" && exceto != 1) return QString("Ana Souza");
    return std::nullopt;
  };
  TLinhaCadastro v = Pessoa();
  auto r = ChecarGravacao(v, {}, outro, "JO");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "JO, já existe funcionário com este apelido !!!");
  v = Pessoa();
  v.Definir("apelido", "Bia");
  v.Definir("cpf", "529.982.247-25");
  r = ChecarGravacao(v, {}, outro, "JO");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "JO, CPF de Número [ 529.982.247-25 ] já existe para o Vendedor [ Ana Souza ] impossível "
                      "duplicar !!!");
  EXPECT_EQ(r->Tipo, "ERRO");
  v = Pessoa();
  v.Definir("tipousuario", "MODELO");
  v.Definir("direitosenha", "qualquer");
  EXPECT_FALSE(ChecarGravacao(v, {}, Nenhum, "JO"));
  EXPECT_EQ(v.Valor("direitosenha"), "");
  // Options: a mandatory code, a date required by its option.
  TOpcoesVendedor o;
  o.Ligadas << "vendedorobrigacodigo" << "vendedorobrigaadmissao";
  v = Pessoa();
  EXPECT_EQ(ChecarGravacao(v, o, Nenhum, "JO")->Campo, "codigo");
  v.Definir("codigo", "3");
  EXPECT_EQ(ChecarGravacao(v, o, Nenhum, "JO")->Texto, "JO, Obrigatório preencher data de admisão !!!");
  v.Definir("admissao", "02/01/2024");
  EXPECT_FALSE(ChecarGravacao(v, o, Nenhum, "JO"));
  EXPECT_EQ(v.Valor("codigo"), "0003");
}

TEST(RegrasVendedor, DireitosDuploCliqueETudo) {
  const QStringList catalogo{"[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}#T",
                             "", "[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}",
                             "[Todos]<Geral>(Vendedor)|Incluir!{vendedorincluir}#F"};
  const QStringList tudo = DireitosDoCatalogo(catalogo, true, true);
  ASSERT_EQ(tudo.size(), 3);
  EXPECT_EQ(tudo[0], "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}[T]");
  EXPECT_EQ(DireitosDoCatalogo(catalogo, false, false)[2], "[Todos]<Geral>(Vendedor)|Incluir!{vendedorincluir}#F[F]");
  // The tree's list tags each line with its node; a double click on the
  // granted sub-item "Excluir" revokes that line only.
  QStringList direitos = tudo;
  const QString linhaNo = tudo[1] + "{6}";
  EXPECT_EQ(LinhaDoNo({tudo[0] + "{4}", linhaNo}, 6), 1);
  EXPECT_EQ(LinhaDoNo({tudo[0] + "{4}"}, 6), -1);
  EXPECT_EQ(AlternarDireito(direitos, linhaNo, "Excluir"), 1);
  EXPECT_EQ(direitos[1], "[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[F]");
  EXPECT_EQ(direitos[0], tudo[0]);
  EXPECT_EQ(direitos[2], tudo[2]);
  EXPECT_EQ(AlternarDireito(direitos, linhaNo, "Excluir"), 2);
  EXPECT_EQ(direitos[1], tudo[1]);
  // A group or subgroup node changes nothing.
  EXPECT_FALSE(AlternarDireito(direitos, linhaNo, "Geral"));
  EXPECT_FALSE(AlternarDireito(direitos, linhaNo, "Todos"));
  EXPECT_EQ(direitos, tudo);
  const TSelecaoDireito s = SelecaoDaLinha(linhaNo);
  EXPECT_EQ(s.Direito, "{vendedorexcluir}[T]");
  EXPECT_EQ(s.Caminho, "<Geral>(Vendedor)|Excluir!");
}

TEST(RegrasVendedor, SenhaRemota) {
  TSenhaRemota r = CalcularSenhaRemota("(A+B*C*D)", "12345");
  EXPECT_EQ(r.Transformado, "(1+2*3*4)");
  EXPECT_EQ(r.Senha, 25);
  EXPECT_EQ(CalcularSenhaRemota("(A+B+C+D+E*10)*2", "11111").Senha, 28);
  EXPECT_EQ(CalcularSenhaRemota("A/B", "12345").Senha, 0);  // not whole
  EXPECT_EQ(CalcularSenhaRemota("A+A", "91111").Senha, 18);
  EXPECT_EQ(CalcularSenhaRemota("a+B", "12345").Senha, 0);  // letters in capitals only
  int i = 0;
  const int sorteados[] = {123, 10234, 98765};
  EXPECT_EQ(NumeroSenhaRemota([&] { return sorteados[i++]; }), "98765");
}

}  // namespace
