// The layouts of the printed forms: one default row while the table is
// empty, a user's layout kept on every later run.
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

struct Layout {
  TGenericoDb::Declaracao declaracao;
  const char* tabela;
  const char* coluna;    // a column the user changes
  const char* padrao;    // its default
  const char* conferir;  // further defaults, as "a|b|c" of the columns below
  const char* colunas;
};

const Layout kLayouts[] = {
    {&TGenericoDb::CriaLocConfigNF, "confignf", "NumLeft", "663", "Arial|8|793|1122|6|F|T|T|1|672|0|56",
     "fonteletra,fontesize,papellargura,round(papelalt),qtdefaturas,imprimeservico,imprimedocumentonfiscal,"
     "imprimeobservacaosuperior,isnull(atualizado),aliqissleft,aliqisstop,bicleft"},
    {&TGenericoDb::CriaLocConfigNSF, "confignsf", "NumLeft", "640",
     "N/Fatura Serviço:|A Favor de:|Procedência:|Destino:|Dados Bancários:|Banco:|Transporte|577|100|1|1|1|1|1",
     "obs1,obs2,obs3,obs4,obs5,obs6,nomeservico,numtop,numwidth,isnull(qtdefaturas),isnull(jurosatraso),"
     "isnull(atualizado),isnull(irrfnomeleft),isnull(numrodwidth)"},
    {&TGenericoDb::CriaLocConfigDp, "configdp", "ExtLeft", "140", "213|153|373|560",
     "papellargura,round(papelalt),exttop,extwidth"},
    // The booklet: 88 columns; coupon 3's customer starts at 14, under coupon 1's, coupon 4's value ends the list.
    {&TGenericoDb::CriaLocConfigCarne, "configcarne", "cli1Left", "14", "450|213|14|204|586|316|133|1",
     "round(papelalt),papellargura,cli3left,cli3top,val4left,val4top,val4width,atualizado=curdate()"},
};

TEST_F(TesteComBanco, LayoutPadraoGravadoUmaVezEMantidoQuandoAlterado) {
  Conectar();
  TGenericoDb modulo;
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.tabela);
    const QString tabela = QLatin1String(l.tabela);
    const QString coluna = QLatin1String(l.coluna);
    (modulo.*l.declaracao)(Proceda.get());
    EXPECT_EQ(Valor("select count(*) from " + tabela, Nome()), QStringLiteral("1"));
    EXPECT_EQ(Valor("select " + coluna + " from " + tabela, Nome()), QLatin1String(l.padrao));
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',%1) from %2").arg(QLatin1String(l.colunas), tabela), Nome()),
              QString::fromUtf8(l.conferir));

    // The user's layout survives the next run.
    Sql("update " + tabela + " set " + coluna + "=99", Nome());
    (modulo.*l.declaracao)(Proceda.get());
    EXPECT_EQ(Valor("select count(*) from " + tabela, Nome()), QStringLiteral("1"));
    EXPECT_EQ(Valor("select " + coluna + " from " + tabela, Nome()), QStringLiteral("99"));

    // A deleted layout comes back with its defaults.
    Sql("delete from " + tabela, Nome());
    (modulo.*l.declaracao)(Proceda.get());
    EXPECT_EQ(Valor("select count(*) from " + tabela, Nome()), QStringLiteral("1"));
    EXPECT_EQ(Valor("select " + coluna + " from " + tabela, Nome()), QLatin1String(l.padrao));
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteComBanco, DadosDaNotaGuardamUmaLinhaEmBranco) {
  Conectar();
  TGenericoDb modulo;
  modulo.CriaLocDadosNF(Proceda.get());
  Sql("update dadosnf set natureza='VENDA'", Nome());
  modulo.CriaLocDadosNF(Proceda.get());
  EXPECT_EQ(Valor("select concat(count(*),natureza) from dadosnf", Nome()), QStringLiteral("1VENDA"));
  Sql("delete from dadosnf", Nome());
  modulo.CriaLocDadosNF(Proceda.get());
  EXPECT_EQ(Valor("select count(*) from dadosnf where coalesce(natureza,numeronotafiscal,cfop,valortotal,"
                  "transnome,obs1,obs6cab) is null",
                  Nome()),
            QStringLiteral("1"));
  EXPECT_EQ(Valor("select count(*) from dadosnf", Nome()), QStringLiteral("1"));
}

}  // namespace
