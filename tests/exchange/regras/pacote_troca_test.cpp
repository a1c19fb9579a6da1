#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/regras/pacote_troca.h"

TEST(PacoteTroca, MembroIdaEVolta) {
  TTabelaPacote t{QStringLiteral("ftpvenda"), {QStringLiteral("Numero"), QStringLiteral("Obs"), QStringLiteral("Data")}, {}};
  t.Linhas.push_back({QByteArray("1"), QByteArray("a\tb\\c\r\nd"), std::nullopt});
  t.Linhas.push_back({QByteArray(""), QByteArray("\\N"), QByteArray("2026-03-01")});
  const QByteArray bytes = CodificarTabelaPacote(t);
  EXPECT_EQ(bytes, QByteArray("Numero\tObs\tData\n1\ta\\tb\\\\c\\r\\nd\t\\N\n\t\\\\N\t2026-03-01\n"));
  TTabelaPacote lida;
  QString erro;
  ASSERT_TRUE(LerTabelaPacote(t.Nome, bytes, &lida, &erro)) << erro.toStdString();
  EXPECT_EQ(lida.Colunas, t.Colunas);
  EXPECT_EQ(lida.Linhas, t.Linhas);
  // An empty text and a null stay apart; a torn row or a bad escape is refused.
  for (const char* ruim : {"A\tB\n1\n", "A\n\\x\n", "A\n\\"}) {
    EXPECT_FALSE(LerTabelaPacote(QStringLiteral("ftpx"), QByteArray(ruim), &lida, &erro)) << ruim;
    EXPECT_TRUE(erro.startsWith("ftpx")) << erro.toStdString();
  }
}

TEST(PacoteTroca, Manifesto) {
  TManifestoPacote m{QStringLiteral("LOJA01"), QString::fromLatin1(kModoFilialEnviar), QStringLiteral("01/03/2026"),
                     QStringLiteral("31/03/2026"), QStringLiteral("id-1"), {}};
  m.Membros << TMembroManifesto{QStringLiteral("ftpvenda"), 3, DigestoMembro("x")};
  TManifestoPacote lido;
  QString erro;
  ASSERT_TRUE(LerManifesto(CodificarManifesto(m), &lido, &erro));
  EXPECT_EQ(lido.Remetente, "LOJA01");
  EXPECT_EQ(lido.Fim, "31/03/2026");
  ASSERT_EQ(lido.Membros.size(), 1);
  EXPECT_EQ(lido.Membros[0].Linhas, 3);
  EXPECT_EQ(lido.Membros[0].Digesto, "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881");
  EXPECT_FALSE(LerManifesto("remetente=X\n", &lido, &erro));  // no package id
  EXPECT_FALSE(LerManifesto("pacote=1\nmembro=ftpvenda tres abc\n", &lido, &erro));
}

TEST(PacoteTroca, TabelasDaFilialNaOrdemDoPacote) {
  QStringList ordem;
  for (const TTabelaFilial& t : TabelasPacoteFilial()) ordem << NomeMembroPacote(t.Origem);
  EXPECT_EQ(ordem, (QStringList{"ftpcliente", "ftpvenda", "ftpapurado", "ftpapuradodet", "ftpvendadet", "ftpos",
                                "ftposdet", "ftprecpag", "ftpcaixa"}));
  EXPECT_EQ(ColunasLinhaPacote().size(), 30);
}

TEST(PacoteTroca, RegrasDaJanela) {
  EXPECT_EQ(DataDoPeriodo("01/03/2026"), QDate(2026, 3, 1));
  EXPECT_FALSE(DataDoPeriodo("  /  /    "));
  EXPECT_FALSE(DataDoPeriodo("31/02/2026"));
  TConfiguracaoTroca c{"ftp.loja", "u", "s", "LOJA01", "MATRIZ"};
  EXPECT_TRUE(ConfiguracaoTrocaCompleta(c));
  for (QString TConfiguracaoTroca::*campo : {&TConfiguracaoTroca::Endereco, &TConfiguracaoTroca::Usuario,
                                            &TConfiguracaoTroca::Senha, &TConfiguracaoTroca::Filial,
                                            &TConfiguracaoTroca::Matriz}) {
    TConfiguracaoTroca falta = c;
    falta.*campo = QStringLiteral(" ");
    EXPECT_FALSE(ConfiguracaoTrocaCompleta(falta));
  }
  EXPECT_EQ(ArgumentosOndara(kModoFilialEnviar, c, "/p/internet/enviar/", "LOJA01.zip", false),
            (QStringList{"FILIAL-ENVIAR-MATRIZ", "ftp.loja", "u", "s", "/p/internet/enviar/", "LOJA01.zip", "NAO"}));
  EXPECT_EQ(ArgumentosOndara(kModoMatrizReceber, c, "r/", "pravelo.zip", true).last(), "SIM");

  struct Caso {
    QStringList empresas;
    QStringList filiais;
  };
  for (const Caso& k : {Caso{{"LOJA01", "LOJA02", "MATRIZ"}, {"LOJA01", "LOJA02"}}, Caso{{"MATRIZ"}, {"MATRIZ"}},
                        Caso{{}, {""}}})
    EXPECT_EQ(FiliaisDaRecepcao(k.empresas, "MATRIZ"), k.filiais);
  EXPECT_EQ(GruposEnvioMatriz().size(), 10);
  EXPECT_EQ(GruposEnvioMatriz().value(1), "Estoque");

  // Every entry of the list sends its tables; the archive holds each once.
  QStringList enviadas;
  for (const QString& item : GruposEnvioMatriz()) {
    const auto g = std::find_if(GruposPacoteMatriz().begin(), GruposPacoteMatriz().end(),
                                [&](const TGrupoMatriz& x) { return x.Item == item; });
    ASSERT_NE(g, GruposPacoteMatriz().end()) << item.toStdString();
    enviadas << g->Tabelas;
  }
  enviadas.sort();
  QStringList ordem = OrdemPacoteMatriz();
  ordem.sort();
  EXPECT_EQ(enviadas, ordem);

  EXPECT_EQ(DocumentoLimpo("  A'B%C;D\"E\\F`G  "), "ABCDEFG");
  for (const auto& [data, pago] : std::vector<std::pair<QString, bool>>{
           {"2026-03-10", true}, {"", false}, {"0000-00-00", false}, {"00/00/0000", false}})
    EXPECT_EQ(TituloPago(data), pago) << data.toStdString();
}
