// The register editor's single-table tools: the curricula's e-mail list
// written to txt/<name>.txt by keys, the profile base's completion shares on
// its filter page, and a supplier's price captured into the products in one
// write.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include "schema/generico_db.h"
#include "tabelas/regras/ferramentas_tabelas.h"
#include "tabelas/telas/editor_teste.h"

namespace {

// Drives three single-table tools of the register editor through its real window against a test
// database, after checking the text rules behind them without any window. Each window case creates
// its tables and rows first, opens the entry by name, then clicks or types and compares captions,
// messages, files or SQL results. The scripted answers and recorded messages go through Roteiro,
// so an answer has to be queued before the click that asks for it.
class UtilidadesEditor : public TesteEditorTabelas {
protected:
  void Direitos(QStringList direitos) {
    direitos.sort();
    Proceda->ListaDireitos = direitos;
  }
  // A file that cannot be opened reads as a marker text, so a list never written is told apart
  // from one written empty.
  QByteArray Ler(const QString& nome) {
    QFile f(Pasta() + "/txt/" + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
  }
};

TEST(RegrasUtilidades, NomesEnderecosEPercentuais) {
  // The extension is added only when it is not there yet, and leading blanks are kept.
  EXPECT_EQ(ArquivoListaEmail("clientes"), "clientes.txt");
  EXPECT_EQ(ArquivoListaEmail("lista.txt"), "lista.txt");
  EXPECT_EQ(ArquivoListaEmail("  vagas"), "  vagas.txt");
  // Every address ends with its own semicolon, so the texts of several rows can be joined as they
  // are; a blank address adds nothing.
  EXPECT_EQ(EmailsDaLinha("a@x", ""), "a@x;");
  EXPECT_EQ(EmailsDaLinha("a@x", "b@y"), "a@x;b@y;");
  EXPECT_EQ(EmailsDaLinha(" ", ""), "");
  EXPECT_EQ(PercentualConclusao(1, 4), "25,00");
  EXPECT_EQ(PercentualConclusao(2, 3), "66,67");
  // Zero out of zero gives 0,00 instead of a division by zero.
  EXPECT_EQ(PercentualConclusao(0, 0), "0,00");
  // The whole statement is compared, blanks included: an empty filter leaves two spaces and brings
  // its own "where", while a filter that has one is continued with "and".
  EXPECT_EQ(SqlConclusao(""), "select count(perfilbase.recno) from perfilbase  where  tipo='info'");
  EXPECT_EQ(SqlConclusao(" where modulo like '%Caixa%'", "regranegocio"),
            "select count(perfilbase.recno) from perfilbase where modulo like '%Caixa%' and  tipo='info' and "
            "regranegocio<>''");
}

TEST_F(UtilidadesEditor, ListaEmailDosCurriculos) {
  CriarDoPublicador({&TGenericoDb::Criacurriculo});
  Sql("insert into curriculo (nome,datahora,emailprincipal,emailsecundario) values "
      "('ANA','2026-12-03 08:00:00','a@x',''),('BIA','2026-12-02 08:00:00','',''),"
      "('CAU','2026-12-01 08:00:00','b@y','c@z')",
      Nome());
  TTabelasAdmin* t = AbrirEntrada("EditarCurriculo");
  ASSERT_EQ(t->Linhas(), 3);
  ASSERT_FALSE(t->ListaEmail->isHidden());
  // The cursor is put on the middle row so that the later check can tell it was kept; a grid with
  // no current column (-1) falls back to column 0.
  t->Grid1->setCurrentCell(1, t->Grid1->currentColumn() < 0 ? 0 : t->Grid1->currentColumn());
  t->ListaEmail->click();
  ASSERT_TRUE(t->PnListaEmail->isVisible());
  ASSERT_EQ(Focado(), t->NomeLista);
  // No name: refused, nothing written.
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você deve colocar um nome da Lista que será Gerada !!!"));
  EXPECT_EQ(Ler("clientes.txt"), "<sem arquivo>");
  Digitar("Clientes");
  // The typed capital is lowered in the field itself, which is why the file is clientes.txt.
  EXPECT_EQ(t->NomeLista->text(), "clientes");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo [clientes.txt] Gerado na Pasta [" + Pasta() + "/txt] !!!"))
      << Roteiro.Textos().toStdString();
  // All three rows are exported, not just the current one: BIA has no address and leaves no stray
  // semicolon, CAU gives two.
  EXPECT_EQ(Ler("clientes.txt"), "a@x;b@y;c@z;");
  EXPECT_FALSE(t->PnListaEmail->isVisible());
  EXPECT_EQ(t->Grid1->currentRow(), 1);
  EXPECT_EQ(Focado(), t->Grid1);
  // Again, rewritten whole; Esc leaves the panel.
  t->ListaEmail->click();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnListaEmail->isVisible());
}

TEST_F(UtilidadesEditor, ConclusaoDoPerfilBase) {
  TGenericoDb db;
  db.CriaPerfilBase();
  db.CriaPerfilGrupo();
  // Four rows are "info"; the "tela" row has its texts filled in and would raise the shares if it
  // were counted.
  Sql("insert into perfilbase (tipo,modulo,descricao,scriptdebug,manualoperacao) values "
      "('info','Caixa','A','passo 1','ler'),('info','Caixa','B','',''),('info','Estoque','C','',''),"
      "('info','Estoque','D',NULL,'ler'),('tela','Caixa','E','x','x')",
      Nome());
  Direitos({"corvexbaseperfilalterar"});
  TTabelasAdmin* t = AbrirEntrada("EditarPerfilBase");
  t->FiltroClick();
  ASSERT_NE(t->BtCalcularConclusao, nullptr);
  const auto caixa = [t](const char* nome) { return t->PgFiltro->findChild<QCheckBox*>(nome)->text(); };
  t->BtCalcularConclusao->click();
  // Only A has a script, 1 of 4: the empty texts of B and C and the NULL of D all count as not
  // done.
  EXPECT_EQ(caixa("CkScriptDebug"), "Script Debug concluído = 25,00 %");
  // A and D are filled, 2 of 4.
  EXPECT_EQ(caixa("CkManualOperacao"), "Manual de Operação concluído = 50,00 %");
  EXPECT_EQ(caixa("CkRegraNegocio"), "Regra Negócio concluída = 0,00 %");
  EXPECT_EQ(caixa("CkManualInstalacao"), "Manual Instalação concluída = 0,00 %");
  // Under a filter: its info rows only; none at all gives 0,00 %.
  FiltroTabela = " where modulo like '%Caixa%'";
  t->BtCalcularConclusao->click();
  // The filter leaves A and B, and A alone has a script: 1 of 2.
  EXPECT_EQ(caixa("CkScriptDebug"), "Script Debug concluído = 50,00 %");
  FiltroTabela = " where modulo='NENHUM'";
  t->BtCalcularConclusao->click();
  EXPECT_EQ(caixa("CkScriptDebug"), "Script Debug concluído = 0,00 %");
  FiltroTabela.clear();
}

TEST_F(UtilidadesEditor, CapturaDePrecoParaOEstoque) {
  TGenericoDb db;
  db.CriaEstoque();
  Sql("create table precos (recno int auto_increment primary key, empresa varchar(15), codigo varchar(20), "
      "descricao varchar(60), precovenda double)",
      Nome());
  // P1 is already in stock with an old description and price and P2 is not, so the two captures
  // take both the update and the insert.
  Sql("insert into estoque (empresa,codigo,descricao,precovenda) values ('1','P1','PAO ANTIGO',1.00)", Nome());
  Sql("insert into precos (empresa,codigo,descricao,precovenda) values ('1','P1','PAO FRANCES',1.50),"
      "('1','P2','LEITE',4.25)",
      Nome());
  TTabelasAdmin* t = AbrirEntrada("EditarPrecos");
  ASSERT_EQ(t->Linhas(), 2);
  ASSERT_FALSE(t->BtCaptura->isHidden());
  // NAO: nothing moves.
  t->Grid1->setCurrentCell(0, 0);
  t->BtCaptura->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja capturar este registro ?"));
  EXPECT_EQ(V("select count(*) from precos"), "2");
  // The existing product is updated, the other appended; each price goes.
  for (int i = 0; i < 2; ++i) {
    Roteiro.Responder("SIM");
    // Row 0 both times: a captured price leaves the grid, so P2 has moved to the top by the second
    // pass.
    t->Grid1->setCurrentCell(0, 0);
    t->BtCaptura->click();
  }
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Produto Capturado para Cadastro de Estoque !!!")) << Roteiro.Textos().toStdString();
  // The cast gives the double two fixed decimals (1.5 reads 1.50), and the ordering keeps the
  // joined text stable.
  EXPECT_EQ(V("select group_concat(concat(codigo,'=',descricao,':',cast(precovenda as decimal(10,2))) order by codigo) "
              "from estoque where codigo in ('P1','P2')"),
            "P1=PAO FRANCES:1.50,P2=LEITE:4.25");
  EXPECT_EQ(V("select count(*) from precos"), "0");
  EXPECT_EQ(t->Linhas(), 0);
  // With the grid empty, the click reports that there is nothing to capture.
  t->BtCaptura->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem dados para Capturar !!!"));
}

}  // namespace
