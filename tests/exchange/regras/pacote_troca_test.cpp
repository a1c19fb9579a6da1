/*
 * Checks the rules for exchanging data packages between a branch and the head office, from the
 * bytes of a package to the choices made in the window. A table and a manifest are coded to text
 * and read back, with damaged input refused through a false return. Other tests hold the order of
 * the tables, the arguments of the transfer program and the check that decides which ticked items
 * can be captured. Expected texts and lists are compared exactly, so rewording a message or
 * reordering a table fails here. The tests share no state, and the check of package files takes a
 * callback instead of reading the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/regras/pacote_troca.h"

TEST(PacoteTroca, MembroIdaEVolta) {
  TTabelaPacote t{QStringLiteral("ftpvenda"), {QStringLiteral("Numero"), QStringLiteral("Obs"), QStringLiteral("Data")}, {}};
  // A null is written as \N, while tab, backslash, carriage return and line feed become
  // two-character escapes, so a raw tab or line feed can only be a separator.
  t.Linhas.push_back({QByteArray("1"), QByteArray("a\tb\\c\r\nd"), std::nullopt});
  // The hard pair: an empty text is written as nothing between tabs, and a real text \N has its
  // backslash doubled, so neither reads back as null.
  t.Linhas.push_back({QByteArray(""), QByteArray("\\N"), QByteArray("2026-03-01")});
  const QByteArray bytes = CodificarTabelaPacote(t);
  // The bytes are checked before they are read back; a mistake made alike by writer and reader
  // would survive the round trip alone.
  EXPECT_EQ(bytes, QByteArray("Numero\tObs\tData\n1\ta\\tb\\\\c\\r\\nd\t\\N\n\t\\\\N\t2026-03-01\n"));
  TTabelaPacote lida;
  QString erro;
  ASSERT_TRUE(LerTabelaPacote(t.Nome, bytes, &lida, &erro)) << erro.toStdString();
  EXPECT_EQ(lida.Colunas, t.Colunas);
  EXPECT_EQ(lida.Linhas, t.Linhas);
  // An empty text and a null stay apart; a torn row or a bad escape is refused.
  for (const char* ruim : {"A\tB\n1\n", "A\n\\x\n", "A\n\\"}) {
    // In order: one value under two columns, an unknown escape, and a backslash with nothing after
    // it.
    EXPECT_FALSE(LerTabelaPacote(QStringLiteral("ftpx"), QByteArray(ruim), &lida, &erro)) << ruim;
    // The table name is not in the bytes; the reader gets it as an argument and starts the error
    // with it, which tells which member was bad.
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
  // The literal pins the digest's algorithm and its lower-case hex form, which a round trip would
  // not notice if changed.
  EXPECT_EQ(lido.Membros[0].Digesto, "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881");
  EXPECT_FALSE(LerManifesto("remetente=X\n", &lido, &erro));  // no package id
  // The package id is present here, so the refusal comes from the member line, whose row count is
  // a word.
  EXPECT_FALSE(LerManifesto("pacote=1\nmembro=ftpvenda tres abc\n", &lido, &erro));
}

TEST(PacoteTroca, TabelasDaFilialNaOrdemDoPacote) {
  QStringList ordem;
  for (const TTabelaFilial& t : TabelasPacoteFilial()) ordem << NomeMembroPacote(t.Origem);
  // Each header table comes before its detail table, for example ftpos before ftposdet.
  EXPECT_EQ(ordem, (QStringList{"ftpcliente", "ftpvenda", "ftpapurado", "ftpapuradodet", "ftpvendadet", "ftpos",
                                "ftposdet", "ftprecpag", "ftpcaixa"}));
  EXPECT_EQ(ColunasLinhaPacote().size(), 30);
}

TEST(PacoteTroca, RegrasDaJanela) {
  EXPECT_EQ(DataDoPeriodo("01/03/2026"), QDate(2026, 3, 1));
  EXPECT_FALSE(DataDoPeriodo("  /  /    "));
  // A day that does not exist gives no date instead of rolling over into March.
  EXPECT_FALSE(DataDoPeriodo("31/02/2026"));
  TConfiguracaoTroca c{"ftp.loja", "u", "s", "LOJA01", "MATRIZ"};
  EXPECT_TRUE(ConfiguracaoTrocaCompleta(c));
  // Blanks one field at a time in a fresh copy, which proves that each is required by itself and
  // that a single space counts as empty. A new required field has to be added to this list to be
  // covered.
  for (QString TConfiguracaoTroca::*campo : {&TConfiguracaoTroca::Endereco, &TConfiguracaoTroca::Usuario,
                                            &TConfiguracaoTroca::Senha, &TConfiguracaoTroca::Filial,
                                            &TConfiguracaoTroca::Matriz}) {
    TConfiguracaoTroca falta = c;
    falta.*campo = QStringLiteral(" ");
    EXPECT_FALSE(ConfiguracaoTrocaCompleta(falta));
  }
  // The program receives these by position: mode, address, user, password, folder, file and a
  // final SIM or NAO taken from the flag.
  EXPECT_EQ(ArgumentosOndara(kModoFilialEnviar, c, "/p/internet/enviar/", "LOJA01.zip", false),
            (QStringList{"FILIAL-ENVIAR-MATRIZ", "ftp.loja", "u", "s", "/p/internet/enviar/", "LOJA01.zip", "NAO"}));
  EXPECT_EQ(ArgumentosOndara(kModoMatrizReceber, c, "r/", "pravelo.zip", true).last(), "SIM");

  struct Caso {
    QStringList empresas;
    QStringList filiais;
  };
  // The head office is left out when there are branches but kept when it stands alone. No
  // companies at all still yields one empty name, so a loop over the result runs once.
  for (const Caso& k : {Caso{{"LOJA01", "LOJA02", "MATRIZ"}, {"LOJA01", "LOJA02"}}, Caso{{"MATRIZ"}, {"MATRIZ"}},
                        Caso{{}, {""}}})
    EXPECT_EQ(FiliaisDaRecepcao(k.empresas, "MATRIZ"), k.filiais);
  EXPECT_EQ(GruposEnvioMatriz().size(), 10);
  EXPECT_EQ(GruposEnvioMatriz().value(1), "Estoque");

  // Every entry of the list sends its tables; the archive holds each once.
  QStringList enviadas;
  for (const QString& item : GruposEnvioMatriz()) {
    // Begin and end come from separate calls, so GruposPacoteMatriz must return a reference to one
    // lasting container. The assertion below stops the test before an end iterator is
    // dereferenced.
    const auto g = std::find_if(GruposPacoteMatriz().begin(), GruposPacoteMatriz().end(),
                                [&](const TGrupoMatriz& x) { return x.Item == item; });
    ASSERT_NE(g, GruposPacoteMatriz().end()) << item.toStdString();
    enviadas << g->Tabelas;
  }
  // Sorting removes the order from the comparison but keeps duplicates, so a table listed in two
  // groups would still fail.
  enviadas.sort();
  QStringList ordem = OrdemPacoteMatriz();
  ordem.sort();
  EXPECT_EQ(enviadas, ordem);

  EXPECT_EQ(DocumentoLimpo("  A'B%C;D\"E\\F`G  "), "ABCDEFG");
  // A title is paid when it has a real payment date; zero dates in either layout count as empty.
  for (const auto& [data, pago] : std::vector<std::pair<QString, bool>>{
           {"2026-03-10", true}, {"", false}, {"0000-00-00", false}, {"00/00/0000", false}})
    EXPECT_EQ(TituloPago(data), pago) << data.toStdString();
}

TEST(PacoteTroca, ChecagemDaCaptura) {
  const QString pasta = QStringLiteral("/p/internet/local/");
  const auto falta = [&](const char* pacote) {
    return QStringLiteral("Não foi encontrado o Arquivo [") + pasta + QString::fromLatin1(pacote) +
           QStringLiteral(" não será possível capturar !!!");
  };
  const QString estoque = "Cadastro de Estoque", precos = "Produtos com Alterações Cadastrais",
                geral = "Movimento de Estoque", compras = "Movimento de Estoque ( Entrada Interna + Compra )";
  struct Caso {
    QStringList marcados, presentes, mensagens, ficam;
  };
  // Messages follow the order of the capture, not of the ticks: the log is ticked before the cash,
  // yet the missing apuradodet.zip is reported first. One missing package is enough to drop an
  // item, even with apurado.zip present.
  const Caso casos[] = {
      // The register holds the changed products: the second goes, either order.
      {{precos, estoque}, {"estoque.zip", "precos.zip"},
       {"Não tem sentido capturar [Cadastro de Estoque] e [Produtos com Alteração] pois o segunda já está contido no "
        "Primeiro !!!"},
       {estoque}},
      // A movement item without its two packages: a message for each, both movement items off.
      {{compras, "Cliente"}, {"cliente.zip"}, {falta("venda.zip"), falta("vendadet.zip")}, {"Cliente"}},
      {{geral, compras}, {"venda.zip", "vendadet.zip"},
       {"Não é possível ter marcado dois tipos de captura de Movimento escolha apenas (1) !!!"}, {}},
      // The log's package is the month of the period's start; cash and its lines both needed.
      {{"Log de Atividades", "Apuração de Caixa"}, {"apurado.zip"}, {falta("apuradodet.zip"), falta("lg032026.zip")}, {}},
      {{"Movimento Financeiro", geral}, {"recpag.zip", "venda.zip", "vendadet.zip"}, {}, {"Movimento Financeiro", geral}},
  };
  for (const Caso& c : casos) {
    // The callback gets the bare file name; the folder is used just for the messages.
    const TChecagemCaptura r = ChecarCaptura(c.marcados, pasta, TabelaLogCaptura("15/03/2026"),
                                             [&](const QString& p) { return c.presentes.contains(p); });
    EXPECT_EQ(r.Mensagens, c.mensagens) << c.marcados.join('|').toStdString();
    EXPECT_EQ(r.Marcados, c.ficam) << c.marcados.join('|').toStdString();
  }
  // Day and month need two digits; otherwise there is no log table name.
  EXPECT_EQ(TabelaLogCaptura("3/3/2026"), "");
  const TItemCaptura& log = *ItemCaptura("Log de Atividades");
  EXPECT_EQ(PacotesDoItem(log, "lg032026"), QStringList{"lg032026"});
  EXPECT_EQ(AvisoDoItem(log, "lg032026"), "Incorporando Log [lg032026]");
  EXPECT_EQ(VazioDoItem(log, "lg032026", "LOJA01"), "Arquivo lg032026 da empresa [LOJA01] está vazio !!!");
  // The month's table name matters to the log item alone here: the customer item ignores it and
  // prints its own label.
  EXPECT_EQ(VazioDoItem(*ItemCaptura("Cliente"), "lg032026", "LOJA01"), "Arquivo Clientes da empresa [LOJA01] está vazio !!!");
  EXPECT_EQ(VazioDoItem(*ItemCaptura(geral), "lg032026", "LOJA01"), "");
  EXPECT_EQ(OrdemCaptura().size(), ItensCaptura().size());
}
