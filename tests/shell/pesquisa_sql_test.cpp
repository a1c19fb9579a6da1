// The statements of the search-and-pick window, the drop-down list and the
// help window.
#include <gtest/gtest.h>

#include "shell/pesquisa_sql.h"

namespace {

// Decodes the literals as UTF-8, so accented text such as D'ÁVILA is compared as characters, not
// bytes.
QString qPesquisa(const char* t) { return QString::fromUtf8(t); }

// Each row pairs one set of arguments with the exact text expected back, spaces included. A blank
// second or third column must give an empty statement for it, as in the first row, where only S1
// is filled.
TEST(PesquisaSql, ComandosDaPesquisa) {
  const struct {
    // x goes in as the fifth argument and k as the condition. In the second row x joins the list,
    // S1 and S3 but stays out of S2; in the third row, with c3 blank, x is dropped everywhere.
    const char *c1, *c2, *c3, *x, *k, *lista, *s1, *s2, *s3;
  } casos[] = {
      {"Descricao", "", "", "", "", "Descricao", "select Descricao from cidade order by Descricao limit 0,50", "", ""},
      {"Fantasia", "RazaoSocial", "Estado", "recno", " where Demissao='' or Demissao is null",
       "Fantasia,RazaoSocial,Estado,recno",
       "select Fantasia,RazaoSocial,Estado,recno from cidade where Demissao='' or Demissao is null order by Fantasia limit 0,50",
       "select Fantasia,RazaoSocial,Estado from cidade where Demissao='' or Demissao is null order by RazaoSocial",
       "select Fantasia,RazaoSocial,Estado,recno from cidade where Demissao='' or Demissao is null order by Estado"},
      // A condition with its own order keeps it; S1 keeps the limit.
      {"Nome", "Cidade", "", "recno", "where ativo='S' order by recno desc", "Nome,Cidade",
       "select Nome,Cidade from cidade where ativo='S' order by recno desc limit 0,50",
       "select Nome,Cidade from cidade where ativo='S' order by recno desc", ""},
      // A group by keeps S3 without an order.
      {"A", "B", "C", "", "group by A", "A,B,C", "select A,B,C from cidade group by A order by A limit 0,50",
       "select A,B,C from cidade group by A order by B", "select A,B,C from cidade group by A"},
  };
  for (const auto& c : casos) {
    // The table goes in as "Cidade" and must come out in lower case in every statement, while
    // column names keep their case.
    const ComandosPesquisaF3 r = MontarComandosF3(qPesquisa("Cidade"), qPesquisa(c.c1), qPesquisa(c.c2), qPesquisa(c.c3), qPesquisa(c.x), qPesquisa(c.k));
    EXPECT_EQ(r.Lista, qPesquisa(c.lista));
    EXPECT_EQ(r.S1, qPesquisa(c.s1));
    EXPECT_EQ(r.S2, qPesquisa(c.s2));
    EXPECT_EQ(r.S3, qPesquisa(c.s3));
  }
}

// The column a pick returns is read from the row chosen: one not listed
// joins every select list (and is hidden in the grid).
TEST(PesquisaSql, ColunaDeRetornoNaLista) {
  // The seventh argument is the return column. The fifth is blank here, so recno can only have
  // come from the seventh.
  ComandosPesquisaF3 r = MontarComandosF3(qPesquisa("dentista"), qPesquisa("Nome"), QString(), QString(), QString(),
                                          QString(), qPesquisa("recno"));
  EXPECT_EQ(r.Lista, qPesquisa("Nome,recno"));
  EXPECT_EQ(r.S1, qPesquisa("select Nome,recno from dentista order by Nome limit 0,50"));
  // The return column and the fifth argument are the same name in different case. The list must
  // hold it once, in the fifth argument's spelling.
  r = MontarComandosF3(qPesquisa("cliente"), qPesquisa("Fantasia"), qPesquisa("Cidade"), qPesquisa("Estado"),
                       qPesquisa("recno"), QString(), qPesquisa("RECNO"));
  EXPECT_EQ(r.Lista, qPesquisa("Fantasia,Cidade,Estado,recno"));
  // S2 leaves the fifth argument out, so here the return column has to be added, and it appears as
  // it was passed: RECNO.
  EXPECT_EQ(r.S2, qPesquisa("select Fantasia,Cidade,Estado,RECNO from cliente order by Cidade"));
  // A listed return column is not listed twice.
  r = MontarComandosF3(qPesquisa("vendedor"), qPesquisa("Nome"), QString(), QString(), QString(), QString(),
                       qPesquisa("nome"));
  EXPECT_EQ(r.Lista, qPesquisa("Nome"));
  // A return column is hidden only when it has a name and that name, compared without regard to
  // case, is not among the columns shown. Hiding a shown one would take it from the user's view.
  EXPECT_TRUE(RetornoOcultoF3(qPesquisa("recno"), {qPesquisa("Nome")}));
  EXPECT_FALSE(RetornoOcultoF3(qPesquisa("NOME"), {qPesquisa("Nome")}));
  EXPECT_FALSE(RetornoOcultoF3(QString(), {qPesquisa("Nome")}));
}

TEST(PesquisaSql, DigitacaoNaPesquisa) {
  // Typed text becomes a prefix match on the searched column: JO gives like 'JO%'. The next call,
  // with no text and the last flag true, has no like at all.
  EXPECT_EQ(ComandoDigitacaoF3(qPesquisa("Nome"), qPesquisa("cliente"), QString(), qPesquisa("Nome"), qPesquisa("JO"), false),
            qPesquisa("select Nome from cliente where Nome like 'JO%' Order by Nome limit 0,50"));
  EXPECT_EQ(ComandoDigitacaoF3(qPesquisa("Nome"), qPesquisa("cliente"), QString(), qPesquisa("Nome"), QString(), true),
            qPesquisa("select Nome from cliente Order by Nome limit 0,50"));
  // The condition's terms stay together and its own order gives way.
  EXPECT_EQ(ComandoDigitacaoF3(qPesquisa("Nome"), qPesquisa("vendedor"), qPesquisa(" where Demissao='' or Demissao is null order by recno"),
                               qPesquisa("Nome"), qPesquisa("A"), false),
            qPesquisa("select Nome from vendedor where (Demissao='' or Demissao is null) and Nome like 'A%' Order by Nome limit 0,50"));
  // Typed quotes, backslashes and wildcards are escaped, never pasted.
  EXPECT_EQ(PadraoComecaCom(qPesquisa("D'ÁVILA")), qPesquisa("'D\\'ÁVILA%'"));
  // A wildcard needs two backslashes in the statement: the SQL string literal uses up one, and
  // like reads the other as its escape. The final % stays bare because it is the prefix match
  // itself.
  EXPECT_EQ(PadraoComecaCom(qPesquisa("50%_")), qPesquisa("'50\\\\%\\\\_%'"));
  EXPECT_EQ(PadraoContem(qPesquisa("a'b")), qPesquisa("'%a\\'b%'"));
}

TEST(PesquisaSql, ListaSuspensa) {
  // Opening the list allows 100 rows; the single-table typing statements below stop at 50.
  EXPECT_EQ(ComandoAberturaCombo(qPesquisa("Estado"), qPesquisa("descricao"), QString(), false),
            qPesquisa("select descricao from estado order by descricao limit 0,100"));
  EXPECT_EQ(ComandoAberturaCombo(qPesquisa("vendedor"), qPesquisa("apelido"), qPesquisa(" where x=1 order by apelido desc"), true),
            qPesquisa("select  distinct apelido from vendedor where x=1 order by apelido desc limit 0,100"));
  // A whole union passed as the condition replaces the built select. Each half holds like '%', the
  // spot where typed text goes.
  const QString uniao = qPesquisa(
      "select distinct nome as fantasia from vendedor where (Demissao=0 or Demissao is null) and nome like '%' union "
      "select distinct fantasia from revenda where (Demissao=0 or Demissao is null) and nome like '%' order by fantasia");
  EXPECT_EQ(ComandoAberturaCombo(qPesquisa("vendedor"), qPesquisa("fantasia"), uniao, false), uniao + qPesquisa(" limit 0,100"));
  QString esperado = uniao;
  esperado.replace(qPesquisa("like '%'"), qPesquisa("like 'JO%'"));
  // Typing JO must change both halves, or the unchanged one would go on listing names that don't
  // match. Unlike the opening statement, this one gets no limit.
  EXPECT_EQ(ComandoDigitacaoCombo(qPesquisa("vendedor"), qPesquisa("fantasia"), uniao, false, qPesquisa("JO"), false), esperado);
  EXPECT_EQ(ComandoDigitacaoCombo(qPesquisa("vendedor"), qPesquisa("fantasia"), uniao, false, QString(), true), uniao);
  // A typed apostrophe is escaped in both spots; neither is left matching every row.
  esperado = uniao;
  esperado.replace(qPesquisa("like '%'"), qPesquisa("like 'D\\'%'"));
  EXPECT_EQ(ComandoDigitacaoCombo(qPesquisa("vendedor"), qPesquisa("fantasia"), uniao, false, qPesquisa("D'"), false), esperado);
  EXPECT_EQ(ComandoDigitacaoCombo(qPesquisa("estado"), qPesquisa("descricao"), QString(), false, qPesquisa("S"), false),
            qPesquisa("select descricao from estado where descricao like 'S%' Order by descricao limit 0,50"));
  // With the last flag true and no text, the condition stands alone with no like added. The double
  // space before distinct is part of the expected text.
  EXPECT_EQ(ComandoDigitacaoCombo(qPesquisa("estado"), qPesquisa("descricao"), qPesquisa("where pais='BR'"), true, QString(), true),
            qPesquisa("select  distinct descricao from estado where pais='BR' Order by descricao limit 0,50"));
}

TEST(PesquisaSql, TopicosDaAjuda) {
  // The parentheses matter because and binds tighter than or: without them, every ESTOQUE topic
  // would come back whatever its context.
  EXPECT_EQ(ComandoTopicoAjuda(qPesquisa("BtGravar"), qPesquisa("ESTOQUE")),
            qPesquisa("select * from dicas where Contexto='BtGravar' and (Modulo='GERAL' or Modulo='ESTOQUE') order by topico"));
  EXPECT_EQ(ComandoTopicoAjuda(qPesquisa("X"), qPesquisa("LUME NEGRO")),
            qPesquisa("select * from dicas where Contexto='X' and (Modulo='GERAL' or Modulo='LUME NEGRO' or "
              "Modulo='FRENTE DE CAIXA') order by topico"));
  // Without a context the terms are all joined by or, so no parentheses are needed.
  EXPECT_EQ(ComandoTopicosModulo(qPesquisa("LUME NEGRO")),
            qPesquisa("select * from dicas where Modulo='LUME NEGRO' or Modulo='FRENTE DE CAIXA' or Modulo='GERAL' order by topico"));
  EXPECT_EQ(ComandoTopicoAjuda(qPesquisa("a'b"), qPesquisa("ESTOQUE")).count(qPesquisa("\\'")), 1);
}

}  // namespace
