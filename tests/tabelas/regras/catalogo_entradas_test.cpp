// Every register table's entry: the buttons a user is offered by rights,
// type and module, the mode it runs with, the site's tables on the site's
// connection; the pictures' and the grid's rules.
#include <gtest/gtest.h>

#include <QSet>

#include "tabelas/regras/catalogo_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/figuras_tabela.h"
#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/regras/paginas_tabelas.h"

namespace {

TEST(CatalogoEntradas, BotoesPorDireitoTipoEModulo) {
  const QSet<QString> todos = {"excluirunidade", "incluirunidade", "imprimirunidade", "alterarunidade",
                               "tiposervicoincluir", "tiposervicoimprimir", "tiposervicoalterar", "precoincluir",
                               "precoimprimir", "precoalterar", "pelmorabugsexcluir", "pelmorabugsincluir",
                               "pelmorabugsimprimir", "pelmorabugsalterar", "aeiexcluircliente", "aeialterarcliente",
                               "cprimprimirsaldo"};
  const struct {
    const char* entrada;
    QSet<QString> direitos;
    bool supervisor;
    const char* modulo;
    const char* botoes;  // Excluir, Incluir, Preview, Alterar
  } casos[] = {
      {"EditarUnidade", {}, true, "TALCOR", "0000"},
      {"EditarUnidade", todos, false, "ESTOQUE", "1111"},
      {"EditarUnidade", {"incluirunidade", "alterarunidade"}, false, "ESTOQUE", "0101"},
      {"EditarTipoSer", todos, false, "ESTOQUE", "0111"},
      {"EditarPreco", todos, false, "ESTOQUE", "0111"},
      // The title tables never preview, whoever asks.
      {"EditarTitulo01", {}, false, "ESTOQUE", "1101"},
      {"EditarTitulo03", {}, true, "TALCOR", "1101"},
      // Holidays and priorities follow the user's type.
      {"EditarFeriado", todos, false, "ESTOQUE", "0000"},
      {"EditarFeriado", {}, true, "ESTOQUE", "1101"},
      {"EditarPrioridade", {}, false, "ESTOQUE", "0100"},
      // The publisher's lists change only in the publisher's module.
      {"EditarBugs", todos, false, "ESTOQUE", "0010"},
      {"EditarBugs", todos, false, "talcor", "1111"},
      {"EditarBugs", {}, false, "TALCOR", "0000"},
      {"EditarNewTech", {}, true, "ESTOQUE", "0000"},
      {"EditarContat", todos, false, "ESTOQUE", "1001"},
      {"EditarLigacaoPerdida", todos, true, "TALCOR", "0000"},
      {"EditarSaldo", todos, true, "TALCOR", "0010"},
      {"EditarCivil", {}, false, "ESTOQUE", "1111"},
  };
  for (const auto& c : casos) {
    const TEntradaTabela* e = EntradaDoEditor(c.entrada);
    ASSERT_NE(e, nullptr) << c.entrada;
    const auto tem = [&c](const QString& d) { return c.direitos.contains(d); };
    const TBotoesEntrada b = BotoesDaEntrada(*e, tem, c.supervisor, c.modulo);
    const QString obtido = QString("%1%2%3%4").arg(int(b.Excluir)).arg(int(b.Incluir)).arg(int(b.Imprimir)).arg(int(b.Alterar));
    EXPECT_EQ(obtido, c.botoes) << c.entrada << " " << c.modulo;
  }
}

TEST(CatalogoEntradas, ModoTabelaETitulo) {
  const struct {
    const char* entrada;
    const char* argumento;
    const char* modo;
    const char* tabela;
    const char* titulo;
  } casos[] = {
      {"EditarUnidade", "M", "M", "unidade", "Unidade de Estoque"},
      {"EditarUnidade", "", "", "unidade", "Unidade de Estoque"},
      {"EditarTitulo05", "", "M", "titulo05", "Titulo 05"},
      {"EditarExtra2", "Cor", "M", "extra2", ""},
      {"EditarPromocao", "M", "", "promocao", "Tabela de Promoção de Locação"},
      {"EditarDentalMotivo", "3", "", "motivo", "Motivo da Consulta"},
      {"EditarAta", "12", "12", "ata", "Ata de Reunião"},
      {"EditarExameSaude", "", "", "examesa", "Exame Complementar"},
      {"EditarCurriculo", "M", "", "curriculo", "Cadatro de Curriculo"},
      {"EditarPagina_Principal", "", "", "pagina_principal", "Pagina Principal - Talcor Vendrel"},
  };
  for (const auto& c : casos) {
    const TEntradaTabela* e = EntradaDoEditor(c.entrada);
    ASSERT_NE(e, nullptr) << c.entrada;
    EXPECT_EQ(ModoDaEntrada(*e, c.argumento), c.modo) << c.entrada;
    EXPECT_STREQ(e->Tabela, c.tabela);
    EXPECT_EQ(QString::fromUtf8(e->Titulo), QString::fromUtf8(c.titulo)) << c.entrada;
  }
  // The caller's caption is the title of the free classifications and the
  // bank balance.
  for (const char* n : {"EditarExtra1", "EditarExtra2", "EditarExtra3", "EditarSaldo"})
    EXPECT_TRUE(EntradaDoEditor(n)->TituloComArgumento) << n;
  // The symbol tables pick a picture on a double click; the mail is not one.
  for (const char* n : {"EditarDentalMotivo", "EditarDentalAnomalia", "EditarDentalProcedimento",
                        "EditarDentalRegiaoPeriapical", "EditarDentalOutros", "EditarDentalOrgaoDentario",
                        "EditarDentalAlteracaoPeriodonto"}) {
    EXPECT_TRUE(EntradaDoEditor(n)->SimboloDental) << n;
    EXPECT_TRUE(TabelaDeSimboloDental(EntradaDoEditor(n)->Tabela)) << n;
  }
  EXPECT_FALSE(EntradaDoEditor("EditarDentalConvenio")->SimboloDental);
}

// Every entry: a user holding every key, a supervisor in the publisher's
// module, is offered exactly the buttons the entry does not close; the
// site's tables are read on the site's connection.
TEST(CatalogoEntradas, CadaEntradaDoCatalogo) {
  EXPECT_GE(EntradasTabelas().size(), 165u);
  const auto todos = [](const QString&) { return true; };
  for (const TEntradaTabela& e : EntradasTabelas()) {
    SCOPED_TRACE(e.Entrada);
    EXPECT_TRUE(QString::fromLatin1(e.Entrada).startsWith("Editar"));
    const TBotoesEntrada b = BotoesDaEntrada(e, todos, true, kModuloDoPublicador);
    EXPECT_EQ(b.Excluir, *e.Excluir != 0);
    EXPECT_EQ(b.Incluir, *e.Incluir != 0);
    EXPECT_EQ(b.Imprimir, *e.Imprimir != 0);
    EXPECT_EQ(b.Alterar, *e.Alterar != 0);
    EXPECT_NE(ConsultaDaTabela(e.Tabela), nullptr);
  }
  for (const char* t : {"util", "homologada", "capa", "emfoco", "equipe", "compatibilidades", "textotopo", "familia",
                        "contatos", "telasistema", "versao", "beta", "bugs", "album", "manual",
                        "perguntas_frequentes", "sugestaocliente", "newtech", "pagina_principal", "revendaimpressos",
                        "modulos", "conteudo", "configuracoes"})
    EXPECT_EQ(ConsultaDaTabela(t)->Conexao, ConexaoConsulta::Remota) << t;
  // Every filter page filters a table of the data module.
  for (const TPaginaFiltro& p : PaginasFiltro()) EXPECT_NE(ConsultaDaTabela(p.Tabela), nullptr) << p.Tabela;
  EXPECT_EQ(ConsultaDaTabela("saldo")->Conexao, ConexaoConsulta::Tmp);
  EXPECT_EQ(ConsultaDaTabela("sincronia")->Conexao, ConexaoConsulta::Local);
  // The largest complementary pages: every slot in its row, in order.
  const struct {
    const char* entrada;
    size_t campos;
  } paginas[] = {{"EditarSint60A", 21}, {"EditarCurriculo", 39}, {"EditarCertificacaoTecnico", 49}};
  for (const auto& p : paginas) {
    const TPaginasEntrada* pg = PaginasDaEntrada(p.entrada);
    ASSERT_NE(pg, nullptr);
    EXPECT_EQ(pg->Complementares.size(), p.campos) << p.entrada;
    EXPECT_TRUE(pg->ComplementoAtivo) << p.entrada;
    for (size_t i = 1; i < pg->Complementares.size(); ++i)
      EXPECT_LT(pg->Complementares[i - 1].first, pg->Complementares[i].first) << p.entrada;
  }
  EXPECT_EQ(PaginasDaEntrada("EditarModulos")->Sites, 2);
  EXPECT_TRUE(PaginasDaEntrada("EditarBugs")->PaginasDireita);
  EXPECT_EQ(PaginasDaEntrada("EditarBugs")->Percentual, 50);
}

TEST(FigurasTabela, BitmapsZoomECores) {
  for (const char* n : {"foto.bmp", "FOTO.BMP", "foto.Bmp", "a.bmp.jpg"}) EXPECT_TRUE(EhBitmap(n)) << n;
  for (const char* n : {"foto.jpg", "bmp/foto.jpeg", "fotobmp"}) EXPECT_FALSE(EhBitmap(n)) << n;
  EXPECT_EQ(NomeFiguraRapida(7), "007");
  // The chooser speaks of a dental symbol only for the dental tables, and
  // offers PNG files too.
  EXPECT_EQ(TituloEscolhaFigura("Grupo"), "Escolha a Figura do Registro");
  EXPECT_EQ(TituloEscolhaFigura("PROCEDE"), "Escolha o Símbolo que será associado a Ocorrência Dentária");
  EXPECT_TRUE(FiltroEscolhaFigura().startsWith("Imagens (*.png "));
  EXPECT_EQ(NomeFiguraRapida(123), "123");
  EXPECT_TRUE(TabelaDeImagemRapida("GRUPO"));
  EXPECT_FALSE(TabelaDeImagemRapida("subgrupo"));
  EXPECT_EQ(GlifoDoZoom("para cima"), "paracima.bmp");
  EXPECT_EQ(GlifoDoZoom("reduzir para baixo"), "parabaixo.bmp");
  EXPECT_EQ(GlifoDoZoom("expandir"), "paraesquerda.bmp");
  EXPECT_EQ(GlifoDoZoom("retrair"), "paradireita.bmp");
  EXPECT_EQ(GlifoDoZoom("aumentar"), "");

  const auto cor = [](int linha, bool selecionada, bool leitura, const char* tabela, const char* coluna, double saldo,
                      double valor) {
    TCelulaTabela c;
    c.Linha = linha;
    c.SelecionadaComFoco = selecionada;
    c.SomenteLeitura = leitura;
    c.Tabela = tabela;
    c.Coluna = coluna;
    c.SaldoDaLinha = saldo;
    c.Valor = valor;
    const TCorCelula r = CoresDaCelula(c);
    return std::pair{r.Fundo, r.Texto};
  };
  const int nada = -1;
  // Rows, the current cell, read-only cells (grey also when current).
  EXPECT_EQ(cor(0, false, false, "unidade", "descricao", 0, 0), std::pair(nada, nada));
  EXPECT_EQ(cor(1, false, false, "unidade", "descricao", 0, 0), std::pair(kCorLinhaPar, nada));
  EXPECT_EQ(cor(1, true, false, "unidade", "descricao", 0, 0), std::pair(kCorSelecionada, kCorPreta));
  EXPECT_EQ(cor(0, true, true, "unidade", "descricao", 0, 0), std::pair(kCorSomenteLeitura, kCorPreta));
  // Balances: a row at exactly 0 all green; -0,001 its balance red, the others default.
  EXPECT_EQ(cor(0, false, false, "saldo", "clienteconta", 0, 0), std::pair(nada, kCorVerde));
  EXPECT_EQ(cor(0, false, false, "SALDO", "saldo", 0, 0), std::pair(nada, kCorVerde));
  EXPECT_EQ(cor(0, false, false, "saldo", "SALDO", -0.001, -0.001), std::pair(nada, kCorVermelha));
  EXPECT_EQ(cor(0, false, false, "saldo", "clienteconta", -0.001, 0), std::pair(nada, nada));
  EXPECT_EQ(cor(0, false, false, "saldo", "saldorealizado", -5, 10), std::pair(nada, kCorVerde));
  EXPECT_EQ(cor(1, true, false, "saldo", "SALDO", -3, -3), std::pair(kCorSelecionada, kCorPreta));
}

}  // namespace
