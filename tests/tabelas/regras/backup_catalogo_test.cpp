// The backup catalogue and which tables a machine is offered.
#include <gtest/gtest.h>

#include <QSet>

#include "tabelas/regras/backup_catalogo.h"

namespace {

// Checks the backup catalogue with values held in memory: its rows, the rule that limits a machine
// to its local tables, and the monthly log rows that can be added to it. The helper reduces rows
// to their table names in row order, so one joined string checks both content and order. Which
// tables are present is passed in as a predicate, answered here from a fixed set or a constant.
QStringList tabelas(const std::vector<TLinhaBackup>& v) {
  QStringList l;
  for (const TLinhaBackup& x : v) l << x.Tabela;
  return l;
}

TEST(BackupCatalogo, LinhasDoCatalogo) {
  const std::vector<TLinhaBackup> c = CatalogoBackup();
  ASSERT_EQ(c.size(), 293u);
  QStringList locais, sites;
  for (const TLinhaBackup& l : c) {
    ASSERT_FALSE(l.Tabela.isEmpty()) << l.Descricao.toStdString();
    if (l.Escopo == QLatin1Char('L')) locais << l.Tabela;
    if (l.Site) sites << l.Tabela;
  }
  EXPECT_EQ(locais.join(' '), "ajuste configcarne confignf confignsf configns configdp configgrl");
  EXPECT_EQ(sites.join(' '), "modulo novidade topico util versao homologada");
  // The closing bracket in the filter keeps the CONFIGNFS row from matching too. The row has to
  // exist, because first() may not be called on an empty list.
  const TLinhaBackup nf = LerLinhaBackup(LinhasCatalogoBackup().filter("[CONFIGNF]").first());
  EXPECT_EQ(nf.Descricao, "Est - Configuração de Nota Fiscal Produtos");
  EXPECT_TRUE(LinhasCatalogoBackup().filter("[CONFIGNF]").first().endsWith("<C>"));
  const TLinhaBackup cli = LerLinhaBackup(LinhasCatalogoBackup().filter("[CLIENTE]").first());
  EXPECT_EQ(cli.Descricao, "Ger - Cliente");
  EXPECT_EQ(cli.Escopo, QLatin1Char('R'));
}

TEST(BackupCatalogo, EstacaoSoRecebeAsTabelasLocais) {
  // The answer is true only for two different, known addresses; equal addresses or an empty second
  // one give false.
  EXPECT_TRUE(SoTabelasLocais("192.168.0.5", "192.168.0.1"));
  EXPECT_FALSE(SoTabelasLocais("192.168.0.1", "192.168.0.1"));
  EXPECT_FALSE(SoTabelasLocais("192.168.0.5", ""));
  // A supervisor at a workstation backs up the network database as well.
  EXPECT_FALSE(SoTabelasLocais("192.168.0.5", "192.168.0.1", true));
  const auto todas = [](const TLinhaBackup&) { return true; };
  EXPECT_EQ(tabelas(LinhasOferecidas(CatalogoBackup(), true, todas)).join(' '),
            "ajuste configcarne confignf confignsf configns configdp configgrl");
  EXPECT_EQ(LinhasOferecidas(CatalogoBackup(), false, todas).size(), 293u);
}

TEST(BackupCatalogo, PastaComEstoqueELogOfereceDuasLinhas) {
  const QSet<QString> zips = {"estoque", "lg012024"};
  std::vector<TLinhaBackup> linhas = CatalogoBackup();
  const QDate referencia(2024, 3, 10);  // 31 and 62 days back: February and January 2024
  for (const TLinhaBackup& l : LinhasLogMensal(referencia, [&](const QString& t) { return zips.contains(t); }))
    linhas.push_back(l);
  // The log rows were appended after the catalogue and the filter keeps row order, so estoque
  // comes first. lg022024 is not in the set, so February adds no row.
  const auto v = LinhasOferecidas(linhas, false, [&](const TLinhaBackup& l) { return zips.contains(l.Tabela); });
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Tabela, "estoque");
  EXPECT_EQ(v[1].Tabela, "lg012024");
  EXPECT_EQ(v[1].Descricao, "Ger - Log de Atividades Mês/Ano 01/2024");
  // The 31 steps reach back about two and a half years, one month each.
  QStringList meses;
  // Refusing each name still records it, so this lists what is asked for. A 31-day step is never
  // shorter than a month, so no month comes up twice; the last request lies 30 x 31 = 930 days
  // back, on 23 August 2021.
  LinhasLogMensal(referencia, [&](const QString& t) { meses << t; return false; });
  EXPECT_EQ(meses.size(), 31);
  EXPECT_EQ(meses.removeDuplicates(), 0);
  EXPECT_EQ(meses.first(), "lg032024");
  EXPECT_EQ(meses.last(), "lg082021");  // 930 days back
}

}  // namespace
