// The schema data module: its registry entries and its creation passes.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, CriacaoDoGrupoDeRedeCriaATabelaDoMesDoLog) {
  Conectar();
  TGenericoDb modulo;
  // Every table in the order of the creation runs, "lg" second.
  ASSERT_GE(RegistroTabelas().Quantidade(), 447);
  EXPECT_EQ(RegistroTabelas().Entrada(0).Chave, QStringLiteral("loc\\configgrl"));
  EXPECT_EQ(RegistroTabelas().Entrada(1).Chave, QStringLiteral("lg"));
  EXPECT_EQ(RegistroTabelas().Entrada(446).Chave, QStringLiteral("tmp\\resumorevenda"));

  Proceda->DataDisplay.Text = QStringLiteral("15/03/2026");
  modulo.CriaTodosArquivos();
  EXPECT_EQ(Valor("select group_concat(column_name order by ordinal_position) from information_schema.columns "
                  "where table_schema='" + Nome() + "' and table_name='lg032026'"),
            QStringLiteral("sistema,data,usuario,operacao,detalhe,empresa"));

  // The query routine's repair finds the same declaration under "lg".
  Proceda->DataDisplay.Text = QStringLiteral("01/04/2026");
  Proceda->RecriarTabela(QStringLiteral("lg"), nullptr);
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() +
                  "' and table_name in ('lg032026','lg042026')"),
            QStringLiteral("2"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
