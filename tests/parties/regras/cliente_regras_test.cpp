// Rules of the customer row: the save checks and their order, the CPF and
// CNPJ check digits, price tier, due day and code, the delete labels, the
// rename cascade's steps, and the list filter, birthday terms and caption.
#include <gtest/gtest.h>

#include "parties/regras/cliente_regras.h"

using namespace RegrasCliente;

namespace {

// The smallest row that passes the check; tests spoil one field at a time, so a refusal can only
// come from that field. Record 7 is what the duplicate lookups receive as the record to leave out.
TCliente Valido() {
  TCliente c;
  c.Recno = 7;
  c.Definir("fantasia", "ANA");
  c.Definir("nome", "ANA SILVA");
  c.Definir("pais", "BRASIL");
  return c;
}

// Runs the save check with "ANA" as the name that opens the messages and a fixed answer to any
// question. An empty result means the row is accepted. The row is taken by reference because the
// check also rewrites it: cgc, preco and aniversario are read back afterwards. The default lookups
// are empty, so no duplicate is ever found unless a test supplies one.
std::optional<TRecusa> Checar(TCliente& c, const TOpcoesCliente& o = {}, TConsultasCliente q = {},
                              QString resposta = "NAO") {
  return ChecarGravacao(c, o, q, "ANA", [&](const TRecusa&) { return resposta; });
}

}  // namespace

TEST(RegrasCliente, NovoClienteTemOsPadroes) {
  // The values are given by position, so a field added in the middle of TPadroesNovo would
  // silently shift the ones after it.
  TPadroesNovo p{"SP", "CAMPINAS", "LOJA1", "BRASIL", "3322-1100", "JOAO", QDate(2026, 3, 5)};
  const TCliente c = NovoCliente(p);
  EXPECT_EQ(c.Valor("tipocli"), "BOM");
  EXPECT_EQ(c.Valor("contribuinte"), "T");
  // The single name JOAO fills both the trade name and the legal name.
  EXPECT_EQ(c.Valor("fantasia"), "JOAO");
  EXPECT_EQ(c.Valor("nome"), "JOAO");
  EXPECT_EQ(c.Valor("estado"), "SP");
  EXPECT_EQ(c.Valor("cidade"), "CAMPINAS");
  EXPECT_EQ(c.Valor("empresa"), "LOJA1");
  EXPECT_EQ(c.Valor("foneresidencial"), "3322-1100");
  EXPECT_EQ(c.Valor("clientedesde"), "05/03/2026");
}

TEST(RegrasCliente, RazaoSocialAntesDaFantasia) {
  TCliente c = Valido();
  // Both names are blank at once, so the field of the refusal shows which is tested first. Filling
  // in only nome then uncovers the second check.
  c.Definir("fantasia", "");
  c.Definir("nome", "");
  auto r = Checar(c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Campo, "nome");
  EXPECT_TRUE(r->Texto.contains("Razão Social do cliente não pode ficar em branco")) << r->Texto.toStdString();
  c.Definir("nome", "X");
  r = Checar(c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA, nome fantasia do cliente não pode ficar em branco. Verifique !!!");
}

TEST(RegrasCliente, TabelaDeCpf) {
  // The last two digits are computed from the first nine. For 111.444.777 the weights 10 down to 2
  // sum to 162, remainder 8 by 11, digit 11-8=3; the weights 11 down to 2, with that 3 included,
  // sum to 204, remainder 6, digit 5: hence 35. All zeros satisfy the same sums and are accepted,
  // as is a blank CPF.
  struct Caso { const char* cpf; bool aceito; } casos[] = {
      {"111.444.777-35", true}, {"111.444.777-36", false}, {"000.000.000-00", true}, {"", true},
      {"529.982.247-25", true}, {"529.982.247-52", false}};
  for (const Caso& k : casos) {
    TCliente c = Valido();
    c.Definir("cpf", k.cpf);
    const auto r = Checar(c);
    EXPECT_EQ(!r.has_value(), k.aceito) << k.cpf;
    if (!k.aceito) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->Texto, "ANA, Dígito Verificador do CPF Incorreto. Verifique !!!");
      EXPECT_EQ(r->Pagina, "Dados Complementares");
    }
  }
  // A CPF of another customer: refused, or asked with the option on.
  TConsultasCliente q;
  q.FantasiaDeOutro = [](const QString& col, const QString&, qint64 exceto) -> std::optional<QString> {
    // The lookup must be told the row's own record number, or a customer saved again would collide
    // with itself.
    EXPECT_EQ(exceto, 7);
    if (col == "cpf") return QString("BETO");
    return std::nullopt;
  };
  TCliente c = Valido();
  c.Definir("cpf", "111.444.777-35");
  auto r = Checar(c, {}, q);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA, CPF de Número [ 111.444.777-35 ] já existe para o Cliente [ BETO ] impossível duplicar !!!");
  TOpcoesCliente o;
  o.Ligadas << "clientepermitecpfigual";
  EXPECT_TRUE(Checar(c, o, q, "NAO"));
  EXPECT_FALSE(Checar(c, o, q, "SIM"));
}

TEST(RegrasCliente, CnpjSemDigitosGravaVazioEErradoRecusa) {
  TCliente c = Valido();
  // What an input mask leaves when nothing was typed. It counts as blank, and the check empties
  // the field so that the punctuation is not stored.
  c.Definir("cgc", "  /    -  ");
  EXPECT_FALSE(Checar(c));
  EXPECT_EQ(c.Valor("cgc"), "");
  c.Definir("cgc", "11222333/0001-81");
  EXPECT_FALSE(Checar(c));
  c.Definir("cgc", "11222333/0001-82");
  const auto r = Checar(c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA, Dígito Verificador do CNPJ Incorreto. Verifique !!!");
}

TEST(RegrasCliente, ObrigatoriosDoBrasil) {
  TOpcoesCliente o;
  o.Ligadas << "ClienteCpfObriga";
  TCliente c = Valido();
  auto r = Checar(c, o);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Texto.startsWith("ANA, CPF não pode ficar em branco"));
  // The list is replaced, not extended: the CPF requirement is off from here on, which is why a
  // CNPJ alone is enough below.
  o.Ligadas = QStringList{"ClienteCnpjObriga"};
  r = Checar(c, o);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Texto.startsWith("ANA, CNPJ não pode ficar em Branco"));
  c.Definir("cgc", "11222333/0001-81");
  EXPECT_FALSE(Checar(c, o));
  // Another country: only the country check of that step applies.
  TCliente estrangeiro = Valido();
  estrangeiro.Definir("pais", "ARGENTINA");
  o.Ligadas = QStringList{"ClienteCpfObriga", "ClienteEnderecoObriga"};
  EXPECT_FALSE(Checar(estrangeiro, o));
  // The restaurant page skips the whole step.
  TCliente semCpf = Valido();
  // The options still require a CPF and this row has none, so only the page flag can explain the
  // pass.
  o.PaginaMelvora = true;
  EXPECT_FALSE(Checar(semCpf, o));
}

TEST(RegrasCliente, InscricaoEstadualConferidaComAUf) {
  // A Brazilian customer's registration against its UF: refused on its
  // field, or on the UF when there is none; blank and ISENTO kept.
  const struct {
    // A null campo marks a row that must be accepted; otherwise it names the field the refusal has
    // to point to. A blank country is treated as Brazil: the RJ case has none and is still
    // refused.
    const char *ie, *uf, *pais, *campo;
  } casos[] = {{"110.042.490.114", "SP", "BRASIL", nullptr}, {"ISENTO", "", "BRASIL", nullptr},
               {"", "MG", "", nullptr},                      {"123", "", "ARGENTINA", nullptr},
               {"110.042.490.115", "SP", "BRASIL", "inscricaoestadual"},
               {"110.042.490.114", "RJ", "", "inscricaoestadual"},
               {"110.042.490.114", "", "BRASIL", "uf"}};
  for (const auto& caso : casos) {
    TCliente c = Valido();
    c.Definir("inscricaoestadual", caso.ie);
    c.Definir("uf", caso.uf);
    c.Definir("pais", caso.pais);
    const auto r = Checar(c);
    if (!caso.campo) {
      // Reading r inside the message is fine, because the streamed part is evaluated only when the
      // expectation fails, that is, when r holds a refusal.
      EXPECT_FALSE(r) << caso.ie << " " << caso.uf << ": " << r->Texto.toStdString();
      continue;
    }
    ASSERT_TRUE(r) << caso.ie << " " << caso.uf;
    EXPECT_TRUE(r->Texto.startsWith(QStringLiteral("ANA, ")) && r->Texto.contains(QStringLiteral("Inscrição Estadual [") + caso.ie + "]"))
        << r->Texto.toStdString();
    EXPECT_EQ(r->Campo, caso.campo);
    EXPECT_EQ(r->Pagina, QString::fromUtf8(QByteArray(caso.campo) == "uf" ? "Endereço" : "Dados Complementares"));
  }
  // An installation outside Brazil has no state registration to check.
  TOpcoesCliente angola;
  angola.PaisInstalacao = "ANGOLA";
  TCliente c = Valido();
  // The customer's own country is still BRASIL, so the pass comes from the country of the
  // installation.
  c.Definir("inscricaoestadual", "12345");
  EXPECT_FALSE(Checar(c, angola));
}

TEST(RegrasCliente, FantasiaRepetidaExcluiOProprioRecno) {
  TConsultasCliente q;
  // Every record except 9 is told that BETO is taken. The row is refused as record 7 and accepted
  // as record 9, the owner of the name.
  q.FantasiaDeOutro = [](const QString& col, const QString& v, qint64 exceto) -> std::optional<QString> {
    if (col == "fantasia" && v == "BETO" && exceto != 9) return QString("BETO");
    return std::nullopt;
  };
  TCliente c = Valido();
  c.Definir("fantasia", "BETO");
  const auto r = Checar(c, {}, q);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA, Existe cliente com esse nome fantasia !!!");
  c.Recno = 9;
  EXPECT_FALSE(Checar(c, {}, q));
}

TEST(RegrasCliente, PrecoVencimentoECodigo) {
  // The third value is what the check leaves in the field: "0" is accepted but turned into blank,
  // while "3" is kept. It is not compared for refused prices.
  for (auto [preco, aceito, gravado] :
       {std::tuple{"0", true, ""}, {"", true, ""}, {"3", true, "3"}, {"5", false, ""}, {"x", false, ""}}) {
    TCliente c = Valido();
    c.Definir("preco", preco);
    const auto r = Checar(c);
    EXPECT_EQ(!r, aceito) << preco;
    if (aceito) EXPECT_EQ(c.Valor("preco"), gravado);
    else EXPECT_EQ(r->Texto, "ANA, Tipo de Preço do Cliente só pode ser (0,1,2,3 ou 4) !!!");
  }
  // Days 1 and 31 are the accepted ends, 0 and 32 lie just outside, and blank means no due day.
  for (auto [dia, aceito] : {std::pair{"0", false}, {"32", false}, {"x", false}, {"", true}, {"1", true}, {"31", true}}) {
    TCliente c = Valido();
    c.Definir("vencimento", dia);
    const auto r = Checar(c);
    EXPECT_EQ(!r, aceito) << dia;
    if (r) {
      EXPECT_EQ(r->Tipo, "ERRO");
    }
  }
  // A code made of digits is filled with zeros on the left to ten places, after punctuation is
  // dropped: "12/3" becomes 123 and then 0000000123. Once it holds a letter it is only put in
  // upper case, keeping its dash, and a blank code stays blank.
  EXPECT_EQ(NormalizarCodigo("12"), "0000000012");
  EXPECT_EQ(NormalizarCodigo("12/3"), "0000000123");
  EXPECT_EQ(NormalizarCodigo("ab-1"), "AB-1");
  EXPECT_EQ(NormalizarCodigo(""), "");
  TCliente c = Valido();
  // The birthday is derived during the check: 1990-07-04 gives "04/07", the day and month text
  // that the birthday filter compares.
  c.Definir("nascimento", "1990-07-04");
  EXPECT_FALSE(Checar(c));
  EXPECT_EQ(c.Valor("aniversario"), "04/07");
}

TEST(RegrasCliente, RotulosDosTitulosQueImpedemExclusao) {
  EXPECT_EQ(RotulosTitulos({"4"}), "(Contas Recebidas)");
  // Repeated types give one label each, and the labels are joined with no separator.
  EXPECT_EQ(RotulosTitulos({"1", "2", "1", "2"}), "(Contas a Pagar)(Contas a Receber)");
  EXPECT_EQ(RotulosTitulos({"8"}), "(Títulos Perdidos)");
  // Types without a label add nothing, so the result may be empty even though titles were passed
  // in.
  EXPECT_EQ(RotulosTitulos({"7", "9"}), "");
}

TEST(RegrasCliente, PassosDaCascata) {
  // The steps are addressed by position below. A step added or moved shifts these indexes and both
  // totals, so they must be changed together. Passing true gives four more steps, 20 instead of
  // 16.
  const auto& passos = PassosCascata(false);
  ASSERT_EQ(passos.size(), 16u);
  EXPECT_EQ(passos[0].Atualizacoes[0].SoTipos, (QStringList{"2", "4", "8"}));
  EXPECT_EQ(passos[2].Atualizacoes[0].ExcetoTipos, (QStringList{"2", "9", "4", "8"}));
  EXPECT_TRUE(passos[11].Guarda.isEmpty());  // the head-office column always
  EXPECT_EQ(PassosCascata(true).size(), 20u);
  EXPECT_EQ(PassosCascata(true).back().Aviso, "[ Varnel 4 / 6 ] Aguarde um Instante !!!");
}

TEST(RegrasCliente, FiltroAnaESilva) {
  TFiltroCliente f;
  f.Fantasia = "ANA";
  f.Razao = "SILVA";
  const TClausula c = MontarFiltro(f);
  // Each filled field adds a term with the next placeholder, f1, then f2. In SQL "and" binds
  // tighter than "or", so the last part brings in the pending clone rows whatever the filter says.
  EXPECT_EQ(c.Sql, "Fantasia like concat(:f1,'%') and nome like concat(:f2,'%') or (fantasia='" + kClonePendente + "')");
  EXPECT_EQ(c.Valores.value("f1").toString(), "ANA");
  EXPECT_EQ(c.Valores.value("f2").toString(), "SILVA");
  EXPECT_EQ(c.Descricao, "(Nome=ANA)(Nome=SILVA)");
}

TEST(RegrasCliente, FiltroCasosDeBorda) {
  TFiltroCliente codigo;
  codigo.Codigo = "12";
  // The wildcard stands only in front, so "12" matches the end of a code and finds 0000000012
  // without the zeros being typed.
  EXPECT_TRUE(MontarFiltro(codigo).Sql.startsWith("Codigo like concat('%',:f1)"));
  TFiltroCliente fone;
  fone.Telefone = "3322";
  // One placeholder serves both phone columns, so the typed text is bound once.
  EXPECT_TRUE(MontarFiltro(fone).Sql.startsWith(
      "(FoneComercial like concat('%',:f1,'%') or FoneResidencial like concat('%',:f1,'%'))"));
  EXPECT_EQ(MontarFiltro(fone).Descricao, "(FoneCom=3322)");
  TFiltroCliente ambos;
  ambos.PessoaFisica = ambos.PessoaJuridica = true;
  // Asking for both kinds of person restricts nothing, so no clause is built at all, not even the
  // part for pending clones.
  EXPECT_TRUE(MontarFiltro(ambos).Vazia());
  TFiltroCliente apostrofo;
  apostrofo.Fantasia = "D'ARC";
  const TClausula a = MontarFiltro(apostrofo);
  // The typed text appears only among the bound values, so its apostrophe cannot end a string
  // inside the SQL.
  EXPECT_FALSE(a.Sql.contains("D'ARC"));
  EXPECT_EQ(a.Valores.value("f1").toString(), "D'ARC");
  TFiltroCliente datas;
  datas.DataInicio = "01/02/2026";
  datas.Uf = "SP";
  const TClausula d = MontarFiltro(datas);
  // The order of the terms is fixed by the builder, not by the order of assignment: the UF comes
  // first though it was set last. The date is bound as 2026-02-01, while the description keeps it
  // as typed.
  EXPECT_TRUE(d.Sql.startsWith("UF=:f1 and ClienteDesde>=:f2"));
  EXPECT_EQ(d.Valores.value("f2").toString(), "2026-02-01");
  EXPECT_EQ(d.Descricao, "(UF=SP)(Desde>=01/02/2026)");
}

TEST(RegrasCliente, TermosDeAniversario) {
  // Each month is walked up to day 31 without asking how long it is. From 28/02 that gives 29, 30
  // and 31/02 before 01/03; the impossible days match no real birthday, and 29/02 is covered in
  // any year.
  EXPECT_EQ(TermosAniversario("28/02", "02/03"),
            "Aniversario='28/02' or Aniversario='29/02' or Aniversario='30/02' or Aniversario='31/02' or "
            "Aniversario='01/03' or Aniversario='02/03'");
  // Over the year end the months wrap.
  const QString virada = TermosAniversario("30/12", "01/01");
  EXPECT_EQ(virada, "Aniversario='30/12' or Aniversario='31/12' or Aniversario='01/01'");
  // A half-typed date gives no terms rather than a wrong range.
  EXPECT_EQ(TermosAniversario("5 /02", "10/02"), "");
  TFiltroCliente f;
  f.AniversarioInicio = "28/02";
  f.AniversarioFim = "01/03";
  EXPECT_TRUE(MontarFiltro(f).Sql.startsWith("(Aniversario='28/02' or"));
  f.Fantasia = "A";
  // The brackets keep the chain of "or" together; without them a birthday would match even when
  // the name does not.
  EXPECT_TRUE(MontarFiltro(f).Sql.contains("'%') and (Aniversario='28/02'"));
}

TEST(RegrasCliente, OrdemETitulo) {
  EXPECT_EQ(ColunasDoRotulo("Fone comer/residencial"), "fonecomercial,foneresidencial");
  EXPECT_EQ(ColunasDoRotulo("Contato"), "indicacao");
  EXPECT_EQ(TituloLista(100, false), "100 Cliente(s)");
  // The limit is 100 rows: a count of exactly 100 has no notice and 101 has it. With the second
  // argument true the notice is gone whatever the count.
  EXPECT_EQ(TituloLista(101, false), "101 Cliente(s) Mostrado apenas 100 - Use Filtro");
  EXPECT_EQ(TituloLista(5000, true), "5000 Cliente(s)");
}

namespace {

TEST(RegrasCliente, ContatoChecadoNaOrdem) {
  TLinhaCadastro c = NovoContato("ANA");
  EXPECT_EQ(c.Valor("fantasia"), "ANA");
  EXPECT_EQ(c.Valor("msg"), "N");
  bool emailOk = true;
  // The row and emailOk are captured by reference, so each call sees the changes made just before
  // it.
  const auto checar = [&] { return ChecarContato(c, "ANA", [&](const QString&) { return emailOk; }); };
  // The flag first, then the e-mail (its check speaks for itself), then the name.
  c.Definir("msg", "X");
  emailOk = false;
  auto r = checar();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA, campo só pode ser (S=Sim) ou (N=Não) !!!");
  EXPECT_EQ(r->Campo, "msg");
  // A lower-case "s" passes the flag check, which lets the next refusal come from the e-mail.
  c.Definir("msg", "s");
  r = checar();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Campo, "email");
  EXPECT_TRUE(r->Texto.isEmpty());
  emailOk = true;
  r = checar();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "ANA nome do contato nao pode ficar em branco !!!");
  c.Definir("contato", "JOSE");
  EXPECT_FALSE(checar());
}

TEST(RegrasCliente, LinhasDaAlteracao) {
  const QStringList colunas{"fantasia", "apelido", "cidade"};
  const QMap<QString, QString> antes{{"fantasia", "ANA"}, {"apelido", ""}, {"cidade", "SANTOS"}};
  QMap<QString, QString> depois = antes;
  // With nothing changed there are no lines at all, not even the closing one with the record
  // number.
  EXPECT_TRUE(LinhasAlteracao(colunas, antes, depois, "cliente", 12).isEmpty());
  depois["apelido"] = "ANINHA";
  depois["cidade"] = "CAMPINAS";
  // A column missing from the list is left out of the result even though its value changed.
  depois["outra"] = "fora da lista";
  EXPECT_EQ(LinhasAlteracao(colunas, antes, depois, "cliente", 12),
            (QStringList{"Campo [apelido] () ==>  (ANINHA)", "Campo [cidade] (SANTOS) ==>  (CAMPINAS)",
                         "Alteração Cliente (Registro=12)"}));
}

// What a save writes and what it would undo: the row as the window read
// it, as it is stored now, and as the window would write it.
TEST(RegrasCliente, ColunasMudadasEChoquesComOutraEstacao) {
  const QStringList colunas{"fantasia", "fax", "foneresidencial", "apelido"};
  const QMap<QString, QString> lido{{"fantasia", "ANA"}, {"fax", ""}, {"foneresidencial", ""}, {"apelido", "A"}};
  // gravado is the row as stored now and depois the row about to be written; lido, shared by all
  // cases, is what the window first read.
  struct Caso {
    const char* nome;
    QMap<QString, QString> gravado, depois;
    QStringList mudadas, choques;
  };
  const Caso casos[] = {
      {"nada mudou", lido, lido, {}, {}},
      // The other station's fax is not among what this save writes.
      {"campos diferentes", {{"fantasia", "ANA"}, {"fax", "9900"}, {"foneresidencial", ""}, {"apelido", "A"}},
       {{"fantasia", "ANA"}, {"fax", ""}, {"foneresidencial", "1100"}, {"apelido", "A"}},
       {"foneresidencial"}, {}},
      // Both wrote the same text: nothing is undone.
      {"mesmo valor", {{"fantasia", "ANA"}, {"fax", "9900"}, {"foneresidencial", ""}, {"apelido", "A"}},
       {{"fantasia", "ANA"}, {"fax", "9900"}, {"foneresidencial", ""}, {"apelido", "A"}}, {"fax"}, {}},
      {"mesmo campo", {{"fantasia", "ANA"}, {"fax", "9900"}, {"foneresidencial", ""}, {"apelido", "B"}},
       {{"fantasia", "ANA"}, {"fax", "1111"}, {"foneresidencial", ""}, {"apelido", "C"}}, {"fax", "apelido"},
       {"fax", "apelido"}},
      // Emptied by the other station while this one changed it.
      {"esvaziado", {{"fantasia", "ANA"}, {"fax", ""}, {"foneresidencial", ""}, {"apelido", ""}},
       {{"fantasia", "ANA"}, {"fax", ""}, {"foneresidencial", ""}, {"apelido", "Z"}}, {"apelido"}, {"apelido"}},
  };
  for (const Caso& c : casos) {
    // The changed columns come from lido and depois alone; the stored row plays no part until the
    // clash test.
    const QStringList mudadas = ColunasMudadas(colunas, lido, c.depois);
    EXPECT_EQ(mudadas, c.mudadas) << c.nome;
    // A column clashes when this save changes it and the stored value differs from both the one
    // read and the one to be written. In "mesmo campo" fax was blank, is stored as 9900 and would
    // become 1111, so it clashes; in "mesmo valor" both sides hold 9900, so it does not.
    EXPECT_EQ(ColunasEmChoque(mudadas, lido, c.gravado, c.depois), c.choques) << c.nome;
  }
  // The message shows the stored values, and a column emptied by the other station appears as
  // empty brackets.
  EXPECT_EQ(TextoChoque({"fax", "apelido"}, {{"fax", "9900"}, {"apelido", ""}}),
            "o registro foi alterado em outra estação enquanto você o editava: fax [9900], apelido []");
}

}  // namespace
