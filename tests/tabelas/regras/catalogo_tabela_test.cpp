// The register data module's catalogue and the rules of its events,
// without a database or a display: the queries and their bindings, the
// values a new row starts with, the detail lists, the pick lists and the
// F3 conditions the keyboard builds.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "tabelas/regras/catalogo_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/f3_tabelas.h"

namespace {

using E = EventoConsulta;
using M = Manipulador;

// Holds the register catalogue to exact counts, bindings and statements, so that a changed row
// shows up as a failed number or text. Queries are found by their own name or by their table, and
// the entries, column titles, detail statements and pick lists are then checked through them. What
// would come from the clock, the user or the database is passed in through contexts, source lists
// and lambdas. The F3 rules at the end are looked up by table and column, or chosen by a flag.
TEST(CatalogoTabela, ConsultasConexoesEEventos) {
  const auto& catalogo = CatalogoTabela();
  ASSERT_EQ(catalogo.size(), 207u);
  QSet<QString> nomes;
  int porConexao[4] = {};
  int padrao = 0, calculadas = 0;
  // The bindings of Unidade serve as the common set; the count below tells how many queries share
  // them exactly, so changing this one query would upset that number.
  const TEventosConsulta comum = ConsultaDoCatalogo("Unidade")->Eventos;
  for (const TConsultaCatalogo& c : catalogo) {
    // Lower-casing before the insert means that the set reaches 207 only if no two names differ by
    // case alone, which a lookup that ignores case depends on.
    nomes.insert(c.Nome.toLower());
    // The connection's enum value is the index, so the array needs one place for each kind. The
    // four totals, 173 + 3 + 2 + 29, add up to the 207 queries.
    ++porConexao[int(c.Conexao)];
    padrao += c.Eventos == comum;
    calculadas += c.Evento(E::OnCalcFields) == M::CalcFieldGenerico;
  }
  EXPECT_EQ(nomes.size(), 207);
  EXPECT_EQ(porConexao[int(ConexaoConsulta::Rede)], 173);
  EXPECT_EQ(porConexao[int(ConexaoConsulta::Tmp)], 3);
  EXPECT_EQ(porConexao[int(ConexaoConsulta::Local)], 2);
  EXPECT_EQ(porConexao[int(ConexaoConsulta::Remota)], 29);
  EXPECT_EQ(padrao, 152);
  EXPECT_EQ(calculadas, 32);
  EXPECT_EQ(comum[size_t(E::BeforePost)], M::AntesGravar);
  EXPECT_EQ(comum[size_t(E::AfterScroll)], M::Nenhum);

  // Bindings of their own.
  const auto eventos = [](const char* nome) { return ConsultaDoCatalogo(nome)->Eventos; };
  TEventosConsulta prisec{};
  // Starting from no handler at all and comparing the whole array also catches a binding that
  // should not be there, which single checks would miss. The fill avoids relying on Nenhum being
  // the zero value.
  prisec.fill(M::Nenhum);
  prisec[size_t(E::BeforeInsert)] = M::AuxAntesIncluir;
  prisec[size_t(E::AfterInsert)] = M::AuxDepoisIncluir;
  prisec[size_t(E::OnCalcFields)] = M::CalcFieldGenerico;
  EXPECT_EQ(eventos("AuxPrisec"), prisec);
  // Inserting is stopped before it starts, so no handler is bound for after it.
  EXPECT_EQ(eventos("AgnHst")[size_t(E::BeforeInsert)], M::AborteInclusao);
  EXPECT_EQ(eventos("AgnHst")[size_t(E::AfterCancel)], M::Cancel);
  EXPECT_EQ(eventos("AgnHst")[size_t(E::AfterInsert)], M::Nenhum);
  EXPECT_EQ(eventos("AuxkitPrima")[size_t(E::AfterDelete)], M::AuxkitPrimaAfterDelete);
  EXPECT_EQ(eventos("AuxkitPrima")[size_t(E::AfterPost)], M::Gravado);
  EXPECT_EQ(eventos("AuxkitPrima")[size_t(E::BeforeDelete)], M::Nenhum);
  EXPECT_EQ(eventos("AuxSetorAtividade")[size_t(E::AfterPost)], M::ScrollAux);
  EXPECT_EQ(eventos("AuxSetorAtividade")[size_t(E::BeforePost)], M::AntesGravar);
  EXPECT_EQ(eventos("Kit")[size_t(E::BeforeInsert)], M::Nenhum);
  EXPECT_EQ(eventos("Kit")[size_t(E::AfterScroll)], M::AfterScroll);
  EXPECT_EQ(eventos("Vendedor")[size_t(E::BeforeCancel)], M::Scroll);
  EXPECT_EQ(eventos("usuario")[size_t(E::BeforeEdit)], M::AntesEditar);
  EXPECT_EQ(eventos("usuario")[size_t(E::AfterEdit)], M::Nenhum);
  TEventosConsulta nenhum{};
  nenhum.fill(M::Nenhum);
  for (const char* n : {"ImpTab", "Saldo", "Contatos", "CaseSucesso"}) EXPECT_EQ(eventos(n), nenhum) << n;

  // Tables, statements, connections.
  EXPECT_EQ(ConsultaDoCatalogo("cep")->Sql(), "select * from cep order by cep limit 0,50");
  EXPECT_EQ(ConsultaDoCatalogo("Correio")->Sql(), "select * from correio where quemconfirmou='' order by datahoracriacao");
  // A query's name and its table may differ, which is why there is one lookup by query name and
  // another by table name.
  EXPECT_EQ(ConsultaDoCatalogo("CurriculoSituacaoX")->Tabela, "curriculosituacao");
  // The prefix goes directly before the table name, so it has to bring its own dot.
  EXPECT_EQ(ConsultaDoCatalogo("NewTech")->Sql("site."), "select * from site.newtech order by datahora desc");
  EXPECT_TRUE(ConsultaDoCatalogo("SincroniaSrv")->SomenteLeitura);
  EXPECT_EQ(ConsultaDaTabela("kitprima")->Nome, "KitPrima");
  EXPECT_EQ(ConsultaDaTabela("icatividade")->Nome, "IcAtividade");
  EXPECT_EQ(ConsultaDoCatalogo("nada"), nullptr);
}

// The entries open the catalogue's queries; an entry names a statement only
// where it is not its query's own.
TEST(CatalogoTabela, EntradasLigadasAsConsultas) {
  for (const TEntradaTabela& e : EntradasTabelas()) {
    const TConsultaCatalogo* c = ConsultaDaTabela(QString::fromLatin1(e.Tabela));
    ASSERT_NE(c, nullptr) << e.Entrada;
    if (*e.Sql) {
      // Whitespace is collapsed on both sides, so an entry that repeats its query's statement with
      // other spacing fails too.
      EXPECT_NE(QString::fromLatin1(e.Sql).simplified(), c->Sql().simplified()) << e.Entrada;
    }
  }
}

// The nozzles' editor names every column in words, the concentrator's
// number and the measure's two values among them.
TEST(CatalogoTabela, ColunasDosBicosComTitulos) {
  const std::vector<TCampoCatalogo> campos = CamposDaConsulta(QStringLiteral("bomba"));
  QHash<QString, QString> titulos;
  for (const TCampoCatalogo& c : campos) {
    EXPECT_FALSE(c.Calculado) << c.Campo.toStdString();
    titulos.insert(c.Campo, c.Rotulo);
  }
  for (const char* coluna : {"nome", "tanque", "data", "sittrib", "encerranteinicial", "encerrantefinal", "marcalitros",
                             "preco", "status", "imagem", "bombamecanica", "serie", "fabricante", "modelo",
                             "tipo_medicao", "num_lacre", "dt_aplicacao", "md5"}) {
    // A column missing from the catalogue also gives an empty title here, so the next check covers
    // both a lost column and a lost title.
    const QString t = titulos.value(QString::fromLatin1(coluna));
    EXPECT_FALSE(t.isEmpty()) << coluna;
    // A column named by a word is its own title ("Data"); the others are said.
    const bool palavra = QStringList{"data", "fabricante", "modelo"}.contains(QString::fromLatin1(coluna));
    if (!palavra) {
      // Only case is ignored: a title that merely capitalises the column's name fails.
      EXPECT_NE(t.toLower(), QString::fromLatin1(coluna)) << coluna;
    }
  }
  EXPECT_EQ(titulos.value("bombamecanica"), "Nº do Bico no Concentrador");
  EXPECT_EQ(titulos.value("tipo_medicao"), "Medição (0=Analógica 1=Digital)");
  EXPECT_EQ(titulos.value("sittrib"), "Situação Tributária");
}

TEST(CatalogoTabela, ValoresDeUmaLinhaNova) {
  // The text clock says 10:30 and Relogio says 9:00, so the expected values show which of them a
  // table uses: the promotion's dates follow Relogio, the mail's creation time follows Agora.
  TContextoInsercao c;
  c.Agora = "14/12/2026 10:30:00";
  c.Hoje = "14/12/2026";
  c.Relogio = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
  c.Usuario = "ANA";
  c.Ultimos.RateioConta = "LUZ";
  c.Ultimos.RateioEmpresa = "MATRIZ";
  double apportioned = 60;
  // The variable is captured by reference, so setting it to 100 further down changes the answer
  // without building the context again.
  c.RateioDaConta = [&](const QString& conta) { return conta == "LUZ" ? apportioned : 0.0; };
  c.ListaTipoPreco = {"", "1 - Varejo", "2 - Atacado"};
  const auto valores = [&c](const char* consulta) {
    QStringList v;
    for (const auto& [campo, valor] : ValoresAoInserir(consulta, c)) v << campo + "=" + valor.toString();
    return v.join('|');
  };
  // With 60 percent of LUZ already apportioned, the new row keeps the last account and company and
  // offers the remaining 100 - 60 = 40.
  EXPECT_EQ(valores("Rateio"), "secundario=LUZ|empresarateio=MATRIZ|percentual=40");
  apportioned = 100;
  // Once the account reaches 100 nothing is left to share, so account and company start blank and
  // the percentage starts again at 100.
  EXPECT_EQ(valores("rateio"), "secundario=|empresarateio=|percentual=100");
  // The list's first entry is blank; the kit takes the one after it.
  EXPECT_EQ(valores("Kit"), "KITCODIGO=|DESCRICAO=|empresa=|tipopreco=1 - Varejo");
  // The end lies 30 days after the start, which carries 14 December over into 13 January of the
  // next year, at the same time of day.
  EXPECT_EQ(valores("Promocao"),
            "feriado=N|ativo=N|vesperaferiado=N|iniciopromocao=14/12/2026 09:00:00|fimpromocao=13/01/2027 09:00:00|"
            "periododiarioinicio=00:00:00|periododiariofim=23:59:59");
  EXPECT_EQ(valores("Correio"), "usuario=ANA|datahoracriacao=14/12/2026 10:30:00|quemconfirmou=");
  EXPECT_EQ(valores("ccustos"), "empresa=|TIPOX=A|ativo=S");
  EXPECT_EQ(valores("Mesas"), "SITUACAO=L|FUMANTE=N|precopromocao=N|CobrarServicos=S|SemComissaoTmp=N");
  EXPECT_EQ(valores("KitPrima"), "");  // no kit saved yet
  EXPECT_EQ(valores("Unidade"), "");

  // The number is padded to at least three digits and the year cut to its last two; a longer
  // number such as 1234 is kept whole.
  EXPECT_EQ(NumeroAta(8, 2026), "008/26");
  EXPECT_EQ(NumeroAta(1234, 2030), "1234/30");
  EXPECT_EQ(ColunaValorAnterior("grupo"), "DESCRICAO");
  EXPECT_EQ(ColunaValorAnterior("Setor"), "descricao");
  EXPECT_EQ(ColunaValorAnterior("PerfilBase"), "");
}

TEST(CatalogoTabela, DetalhesEListas) {
  const TDetalheCatalogo* contas = DetalheDoMestre("ccustop");
  ASSERT_NE(contas, nullptr);
  EXPECT_EQ(contas->Detalhe, "AuxPrisec");
  // The master's value enters the statement quoted, a quote in it escaped.
  EXPECT_EQ(SqlDoDetalhe(*contas, [](const QString&) { return QStringLiteral("D'AGUA"); }, false),
            "select * from prisec where principal='D\\'AGUA'");
  // Answers B for the company and P1 for whatever other column is asked, so the two statements
  // below differ only through the flag that adds the company condition.
  const auto kit = [](const QString& c) { return c == "EMPRESA" ? QStringLiteral("B") : QStringLiteral("P1"); };
  EXPECT_EQ(SqlDoDetalhe(*DetalheDoMestre("KitPrima"), kit, false), "select * from kitprima where codigoproduto='P1'");
  EXPECT_EQ(SqlDoDetalhe(*DetalheDoMestre("KitPrima"), kit, true),
            "select * from kitprima where empresa='B' and codigoproduto='P1'");
  EXPECT_EQ(DetalheDoMestre("Unidade"), nullptr);

  TFontesPickup fontes;
  fontes.NomesPreco = {"Varejo", "Atacado", "Promoção", "Promoção Atacado"};
  fontes.Modulos = {"ESTOQUE", "", "CONTAS A PAGAR"};
  // The number comes from the name's position in the source, starting at 1, after a blank first
  // entry. Reordering the names would therefore change what a number stands for.
  EXPECT_EQ(ListaDoCampo("Kit", "TIPOPRECO", fontes),
            QStringList({"", "1 - Varejo", "2 - Atacado", "3 - Promoção", "4 - Promoção Atacado"}));
  // The empty module is dropped, the others are put in title case, and two fixed entries follow
  // the source's own.
  EXPECT_EQ(ListaDoCampo("PerfilBase", "modulo", fontes), QStringList({"Estoque", "Contas A Pagar", "Website", "Geral"}));
  EXPECT_TRUE(ListaDoCampo("NewTech", "modulo", fontes).contains("Todos"));
  EXPECT_EQ(ListaDoCampo("Categoria", "diasemana", fontes).size(), 8);
  EXPECT_TRUE(ListaDoCampo("Unidade", "descricao", fontes).isEmpty());
  // The price type has to come right after the company. If both were missing, -1 minus -1 would
  // give 0 and the check would still fail.
  EXPECT_EQ(OrdemDaConsulta("kit").indexOf("tipopreco") - OrdemDaConsulta("kit").indexOf("empresa"), 1);
}

// The conditions are compared to the last space. The kinds after Serviço bring their own leading
// space, which gives the double space after "or" and the one after the bracket when Serviço is not
// chosen. With no kind and no company the result is empty, without a bare "where"; with a company
// alone there are no brackets.
TEST(CatalogoTabela, BuscasF3DoTeclado) {
  // A product kit's line: the kinds the options show, then the company.
  const struct {
    bool servico, produto, materia, locacao;
    const char* empresa;
    const char* condicao;
  } casos[] = {
      {true, true, false, false, "X", " where (tipoproduto='Serviço' or  tipoproduto='produto') and empresa='X'"},
      {false, false, false, false, "", ""},
      {false, false, false, false, "X", " where empresa='X'"},
      {false, false, true, true, "", " where ( tipoproduto='matéria prima' or  tipoproduto='locação')"},
      {true, false, false, false, "D'A", " where (tipoproduto='Serviço') and empresa='D\\'A'"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CondicaoF3Kit(c.servico, c.produto, c.materia, c.locacao, c.empresa), c.condicao) << c.condicao;
  EXPECT_STREQ(RegraF3Kit(true).Busca, "procede");
  EXPECT_STREQ(RegraF3Kit(false).Busca, "Estoque");

  // A sector's responsible: the employee's number into its own column.
  const TRegraF3* responsavel = RegraF3("setor", "responsavel");
  ASSERT_NE(responsavel, nullptr);
  // The value read from the chosen row is its recno, and it is written to id_responsavel, not to
  // the column where F3 was pressed.
  EXPECT_STREQ(responsavel->Retorno, "recno");
  EXPECT_STREQ(responsavel->Destino, "id_responsavel");
  EXPECT_STREQ(RegraF3("Departamento", "substituto")->Destino, "id_substituto");
  // The raw materials of a kit line: of its write-off company with several.
  EXPECT_STREQ(RegraF3("AuxkitPrima", "codigo", false)->Titulo, "Relação de Matéria Prima");
  // The last argument selects between two rules for the same table and column, told apart here by
  // their titles.
  EXPECT_STREQ(RegraF3("AuxkitPrima", "codigo", true)->Titulo, "Relação de Matéria Prima, Produto e serviços");
  EXPECT_TRUE(RegraF3("sindicatoviagem", "funcionario")->SemEditar);
  EXPECT_TRUE(RegraF3("vidro", "carro")->ProximaColuna);
  // The flag chooses the table searched: prisec when true, ccustos when false.
  EXPECT_STREQ(RegraF3Rateio(true).Busca, "prisec");
  EXPECT_STREQ(RegraF3Rateio(false).Busca, "ccustos");
}

}  // namespace
