// The register data module over a test's own database: its queries read
// and written through their events, the values a new row starts with, the
// minutes' numbers, the key kept when an edit begins, the detail lists, the
// company columns, and the rights read from the window that shows a query.
#include <algorithm>

#include <QSet>

#include "platform/aplicacao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"
#include "tabelas/dados/numero_ata.h"
#include "tabelas/telas/tabela.h"

namespace {

// A window that offers the buttons given and keeps what the module shows.
class JanelaDeTeste : public TJanelaConsulta {
public:
  QSet<Botao> Botoes;
  QString Paineis[4];
  int Cancelamentos = 0, FocosTexto = 0;
  bool Oferecido(Botao b) const override { return Botoes.contains(b); }
  void MostrarStatus(int painel, const QString& texto) override { Paineis[painel] = texto; }
  void CancelarClick() override { ++Cancelamentos; }
  void Recusar(TConsultaTabela&, const QString&, const QString& mensagem, const QString& tipo) override {
    MostrarMensagem(mensagem, kAtencao, tipo);
  }
  TConsultaTabela* ConsultaDaGrade() const override { return nullptr; }
  TConsultaTabela* ConsultaAuxiliar() const override { return nullptr; }
  bool AuxiliarVisivel() const override { return false; }
  void FocarTextoPrincipal() override { ++FocosTexto; }
  void ColorirAuxiliar(int, int) override {}
};

class TabelaDados : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Janela.Botoes = {JanelaDeTeste::Botao::Incluir, JanelaDeTeste::Botao::Alterar, JanelaDeTeste::Botao::IncluirAux};
  }
  // The query of a name on the test's window, read.
  TConsultaTabela& Aberta(const char* nome) {
    TConsultaTabela& q = TabelaGarantida().Consulta(QLatin1String(nome));
    q.Janela = &Janela;
    EXPECT_TRUE(q.Abrir());
    return q;
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  JanelaDeTeste Janela;
};

TEST_F(TabelaDados, InclusaoAlteracaoEDireitos) {
  TGenericoDb().CriaUnidade();
  Sql("delete from unidade", Nome());
  TConsultaTabela& q = Aberta("Unidade");
  q.Inserir();
  EXPECT_EQ(Janela.Paineis[0], "Inclusão");
  q.DefinirTexto("descricao", "cx");
  q.DefinirTexto("relacao", "12");
  q.Gravar();
  EXPECT_EQ(V("select concat_ws('|',descricao,round(relacao)) from unidade"), "CX|12");  // the field's rule: capitals
  EXPECT_EQ(q.Estado(), EstadoConsulta::Navegando);
  EXPECT_EQ(q.Texto("descricao"), "CX");
  q.DefinirTexto("relacao", "6");
  EXPECT_EQ(Janela.Paineis[0], "Alteração");
  q.Cancelar();
  EXPECT_EQ(Janela.Paineis[0], "");
  EXPECT_EQ(q.Texto("relacao"), "12");

  // Without the buttons: a new row refused silently, an edit with the message.
  Janela.Botoes.clear();
  EXPECT_THROW(q.Inserir(), EAbort);
  EXPECT_EQ(q.Quantidade(), 1);
  EXPECT_THROW(q.DefinirTexto("relacao", "6"), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA você não tem direito a alterar este arquivo, operação abortada !!!"));
  EXPECT_EQ(Janela.Cancelamentos, 1);
  EXPECT_EQ(q.Estado(), EstadoConsulta::Navegando);
}

// Another station changes the row this window read: a save writes only the
// columns typed here, so the other's change to another column stays; a
// column both changed is refused with the field and what is stored now,
// nothing written and the row still in edit, and the next save writes what
// was typed; the same value typed by both is no clash; a row the other
// removed refuses the save.
TEST_F(TabelaDados, OutraEstacaoNaMesmaLinha) {
  TGenericoDb().CriaUnidade();
  Sql("delete from unidade", Nome());
  Sql("insert into unidade (descricao,relacao) values ('UN',1)", Nome());
  TConsultaTabela& q = Aberta("Unidade");
  const QString linha = QStringLiteral("select concat_ws('|',descricao,round(relacao)) from unidade");
  const auto outra = [this](const char* sql) { Sql(QString::fromLatin1(sql), Nome()); };

  outra("update unidade set relacao=5");
  q.DefinirTexto("descricao", "CX");
  q.Gravar();
  EXPECT_EQ(V(linha), "CX|5");

  outra("update unidade set descricao='PC'");
  q.DefinirTexto("descricao", "KG");
  try {
    q.Gravar();
    ADD_FAILURE() << "a clash saved";
  } catch (const ErroBanco& e) {
    EXPECT_EQ(e.Mensagem, "o registro foi alterado em outra estação enquanto você o editava: descricao [PC]");
  }
  EXPECT_EQ(V(linha), "PC|5");
  EXPECT_EQ(q.Estado(), EstadoConsulta::Editando);
  EXPECT_EQ(q.Texto("descricao"), "KG");
  q.Gravar();
  EXPECT_EQ(V(linha), "KG|5");

  outra("update unidade set relacao=7");
  q.DefinirTexto("relacao", "7");
  q.Gravar();
  EXPECT_EQ(V(linha), "KG|7");

  outra("delete from unidade");
  q.DefinirTexto("descricao", "LT");
  EXPECT_THROW(q.Gravar(), ErroBanco);
  EXPECT_EQ(V("select count(*) from unidade"), "0");
  q.Cancelar();
}

// The rights are the window's that shows the query, not the newest one's.
TEST_F(TabelaDados, DireitosDaJanelaDaConsulta) {
  TGenericoDb db;
  db.CriaGrupo();
  db.CriaUnidade();
  Sql("insert into grupo (descricao) values ('BEBIDAS')", Nome());
  Sql("insert into unidade (descricao) values ('UN')", Nome());
  TConsultaTabela& grupo = Aberta("Grupo");
  JanelaDeTeste outra;  // opened later, without the right to change
  TConsultaTabela& unidade = Aberta("Unidade");
  unidade.Janela = &outra;
  grupo.DefinirTexto("descricao", "REFRIGERANTES");
  EXPECT_EQ(grupo.Estado(), EstadoConsulta::Editando);
  EXPECT_THROW(unidade.DefinirTexto("descricao", "CX"), EAbort);
  TabelaGarantida().EsquecerJanela(&outra);
  EXPECT_EQ(unidade.Janela, nullptr);
  grupo.Cancelar();
}

TEST_F(TabelaDados, ValorAnteriorDoGrupo) {
  TGenericoDb().CriaGrupo();
  Sql("insert into grupo (descricao) values ('BEBIDAS')", Nome());
  TConsultaTabela& q = Aberta("Grupo");
  TTabela& t = TabelaGarantida();
  q.DefinirTexto("descricao", "REFRIGERANTES");
  EXPECT_EQ(t.ValorAnterior, "BEBIDAS");
  q.Cancelar();
  EXPECT_EQ(t.ValorAnterior, "");
  q.DefinirTexto("descricao", "REFRIGERANTES");
  q.Gravar();
  EXPECT_EQ(t.ValorAnterior, "BEBIDAS");  // kept after the save
  EXPECT_EQ(V("select descricao from grupo"), "REFRIGERANTES");
  q.Inserir();
  EXPECT_EQ(t.ValorAnterior, "");
}

TEST_F(TabelaDados, RateioComecaNoQueFaltaDaConta) {
  TGenericoDb db;
  db.CriaRateio();
  db.CriaCcustop();
  db.CriaCcustos();
  // The account and the centres the saved row names.
  Sql("insert into ccustos (descricao) values ('LUZ')", Nome());
  Sql("insert into ccustop (descricao) values ('LOJA')", Nome());
  Sql("insert into rateio (secundario,empresarateio,percentual) values ('LUZ','MATRIZ',60)", Nome());
  TConsultaTabela& q = Aberta("Rateio");
  TTabela& t = TabelaGarantida();
  t.UltimosValores.RateioConta = "LUZ";
  t.UltimosValores.RateioEmpresa = "MATRIZ";
  q.Inserir();
  EXPECT_EQ(q.Texto("secundario") + "|" + q.Texto("empresarateio") + "|" + q.Texto("percentual"), "LUZ|MATRIZ|40");
  q.DefinirTexto("principalratiar", "LOJA");
  q.DefinirTexto("secundarioratiar", "LUZ");
  q.Gravar();
  EXPECT_EQ(t.UltimosValores.RateioConta, "LUZ");
  // The account wholly apportioned: a new one at 100 %.
  q.Inserir();
  EXPECT_EQ(q.Texto("secundario") + "|" + q.Texto("empresarateio") + "|" + q.Texto("percentual"), "||100");
  q.Cancelar();
}

TEST_F(TabelaDados, AtaNumeradaPeloContador) {
  TGenericoDb db;
  db.CriaAta();
  db.CriaContador();
  for (int i = 0; i < 7; ++i) Sql("insert into ata (numero) values ('x')", Nome());
  // An empty counter goes on after the highest record number (the server's
  // own, which a cluster's nodes space out).
  const int maior = V("select max(recno) from ata").toInt();
  const auto numero = [&](int n) {
    return QString::number(n).rightJustified(3, '0') + "/" +
           QString::number(QDate::currentDate().year() % 100).rightJustified(2, '0');
  };
  TConsultaTabela& q = Aberta("Ata");
  EXPECT_THROW(q.Inserir(), EAbort);  // the rule ends there, the row pending
  EXPECT_EQ(q.Estado(), EstadoConsulta::Inserindo);
  EXPECT_EQ(q.Texto("numero"), numero(maior + 1));
  EXPECT_EQ(Janela.FocosTexto, 1);
  q.DefinirTexto("descricao", "Pauta");
  q.Gravar();
  EXPECT_EQ(V("select numero from ata where descricao='Pauta'"), numero(maior + 1));
  // Saved, the next minutes go on after the number given or the highest
  // record number, whichever is higher (on a cluster the saved row's record
  // number may lie past the number it was given).
  EXPECT_THROW(q.Inserir(), EAbort);
  EXPECT_EQ(q.Texto("numero"), numero(std::max(maior + 1, V("select max(recno) from ata").toInt()) + 1));
  q.Cancelar();

  // Two terminals at once never get the same number.
  TConexao outra;
  outra.CopiarDe(Proceda->VarnelRede);
  const qint64 a = ProximaSequenciaAta(Proceda->VarnelRede), b = ProximaSequenciaAta(outra);
  EXPECT_NE(a, b);
  EXPECT_GT(std::min(a, b), 9);
}

TEST_F(TabelaDados, DetalheSegueALinhaDoMestre) {
  TGenericoDb db;
  db.CriaCcustop();
  db.CriaPriSec();
  Sql("delete from ccustop", Nome());
  Sql("insert into ccustop (descricao) values ('AGUA'),('D''AGUA')", Nome());
  Sql("insert into prisec (principal,secundario) values ('D''AGUA','LUZ'),('D''AGUA','GAS'),('AGUA','X')", Nome());
  TConsultaTabela& q = Aberta("ccustop");
  TConsultaTabela* contas = TabelaGarantida().Criada("AuxPrisec");
  ASSERT_NE(contas, nullptr);
  EXPECT_EQ(contas->Quantidade(), 1);
  ASSERT_TRUE(q.IrPara(1));  // a quote in the key reads its accounts
  EXPECT_EQ(contas->Quantidade(), 2);
  contas->Inserir();
  EXPECT_EQ(contas->Texto("principal"), "D'AGUA");
  contas->DefinirTexto("secundario", "AR");
  contas->Gravar();
  EXPECT_EQ(V("select count(*) from prisec where principal='D''AGUA'"), "3");
}

// The union's programmes follow the health-and-safety row moved to (they
// were read on leaving a row, so they showed the row left).
TEST_F(TabelaDados, ProgramasDoDsstDaLinhaAtual) {
  TGenericoDb db;
  db.CriaSindicatoDsst();
  db.CriaSindicatoDsstPrg();
  Sql("insert into sindicatodsst (recno) values (1),(2)", Nome());
  Sql("insert into sindicatodsstprg (dsst,programa) values (2,'PPRA'),(2,'PCMSO'),(1,'CIPA')", Nome());
  TConsultaTabela& dsst = Aberta("SindicatoDsst");
  TConsultaTabela& programas = TabelaGarantida().Consulta("SindicatoDstPrg");
  EXPECT_EQ(programas.Quantidade(), 1);
  ASSERT_TRUE(dsst.IrPara(1));
  EXPECT_EQ(programas.Quantidade(), 2);
  programas.Janela = &Janela;
  programas.Inserir();
  EXPECT_EQ(programas.Texto("dsst"), "2");
  programas.Cancelar();
}

// The rules a module registers run in the module's events: a save check
// refuses, a calculated column is filled from its row.
TEST_F(TabelaDados, RegrasRegistradasPorConsulta) {
  TGenericoDb db;
  db.CriaSetor();
  Sql("delete from setor", Nome());
  Sql("insert into setor (descricao,id_responsavel) values ('VENDAS',7)", Nome());
  TTabela& t = TabelaGarantida();
  t.Regras("Setor").Calcular = [](TConsultaTabela& q) {
    q.DefinirCalculado("responsavel", "N" + q.Texto("id_responsavel"));
  };
  t.Regras("Setor").AntesGravar.push_back([](TConsultaTabela& q) {
    if (q.Texto("descricao") == "Vetado") {
      MostrarMensagem("sem descrição", kAtencao, "OK");
      throw EAbort{};
    }
  });
  TConsultaTabela& setor = Aberta("Setor");
  EXPECT_EQ(setor.Texto("responsavel"), "N7");
  setor.DefinirTexto("descricao", "vetado");
  EXPECT_THROW(setor.Gravar(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("sem descrição"));
  EXPECT_EQ(setor.Estado(), EstadoConsulta::Editando);
  setor.DefinirTexto("id_responsavel", "9");
  EXPECT_EQ(setor.Texto("responsavel"), "N9");
  setor.Cancelar();
}

TEST_F(TabelaDados, ColunasDeEmpresa) {
  TGenericoDb().CriaKit();
  for (const char* varias : {"N", "S"}) {
    SCOPED_TRACE(varias);
    Proceda->MultiEmpresa.Text = QLatin1String(varias);
    delete Tabela;
    TConsultaTabela& kit = Aberta("Kit");
    EXPECT_EQ(kit.Campo("empresa")->Visivel, QLatin1String(varias) == "S");
    // The calculated product description beside the product.
    ASSERT_NE(kit.Campo("descricaoproduto"), nullptr);
    EXPECT_TRUE(kit.Campo("descricaoproduto")->Calculado);
    EXPECT_EQ(kit.IndiceCampo("descricaoproduto"), kit.IndiceCampo("CODIGOPRODUTO") + 1);
  }
}

}  // namespace
