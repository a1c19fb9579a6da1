// Option strings: reading keys and values, the merge with a catalogue, the
// catalogues themselves and the hub's tests of options and rights.
#include <algorithm>

#include "support/teste.h"

#include "platform/sonda_banco.h"
#include "shared/catalogos.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"

namespace {

QString linhas(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* x : l) r << QString::fromUtf8(x);
  return r.join(QStringLiteral("\r\n"));
}

TEST(StringDeOpcoes, ChavesEValores) {
  const QString texto = linhas({"[Todos os Módulos]<Geral>(Confirmação){ConfirmaExclusao}[F]",
                                "[Todos]<Geral>(Recibo)[T]{recibobaixafinanceiro}",  // "[T]" anywhere
                                "",
                                "linha sem chave [T]",
                                "[Todos]<Geral>(Vida){liberajuros}[F]"});
  EXPECT_EQ(ChavesLigadas(texto), QStringList{QStringLiteral("recibobaixafinanceiro")});
  EXPECT_EQ(ChavesDoTexto(texto), (QStringList{QStringLiteral("confirmaexclusao"),
                                               QStringLiteral("recibobaixafinanceiro"), QStringLiteral("liberajuros")}));
  EXPECT_EQ(LinhaGuardadaDeOpcao(QStringLiteral("[M]<G>(Nota/Movimento){k}/T\\")),
            QStringLiteral("[M]<G>(Nota/Movimento){k}[T]"));
  EXPECT_EQ(LinhaGuardadaDeDireito(QStringLiteral("[M]<G>(F){a}#T"), false), QStringLiteral("[M]<G>(F){a}[T]"));
  EXPECT_EQ(LinhaGuardadaDeDireito(QStringLiteral("[M]<G>(F){a}#F"), true), QStringLiteral("[M]<G>(F){a}[T]"));
  EXPECT_EQ(LinhaGuardadaDeDireito(QStringLiteral("[M]<G>(F){a}"), false), QStringLiteral("[M]<G>(F){a}[F]"));
}

TEST(StringDeOpcoes, MesclaComOCatalogo) {
  const QStringList catalogo = {QStringLiteral("[M]<G>(A){alfa}/T\\"), QString(),
                                QStringLiteral("[M]<G>(B){Beta}/F\\"), QStringLiteral("[M]<G>(C){gama}/T\\")};
  struct Caso {
    const char* nome;
    QString guardado, esperado;
    bool mudou;
  } casos[] = {
      {"chave que falta entra com o padrao", linhas({"[M]<G>(A){alfa}[T]", "[M]<G>(B){beta}[F]"}),
       linhas({"[M]<G>(A){alfa}[T]", "[M]<G>(B){beta}[F]", "[M]<G>(C){gama}[T]"}), true},
      {"duas obsoletas seguidas saem", linhas({"[M]<G>(A){alfa}[T]", "[X]{velha1}[T]", "[X]{velha2}[F]",
                                               "[M]<G>(B){beta}[F]", "[M]<G>(C){gama}[T]"}),
       linhas({"[M]<G>(A){alfa}[T]", "[M]<G>(B){beta}[F]", "[M]<G>(C){gama}[T]"}), true},
      {"o [F] do usuario e a caixa da chave ficam",
       linhas({"[M]<G>(A){ALFA}[F]", "[M]<G>(B){beta}[T]", "[M]<G>(C){Gama}[F]"}),
       linhas({"[M]<G>(A){ALFA}[F]", "[M]<G>(B){beta}[T]", "[M]<G>(C){Gama}[F]"}), false},
      {"string vazia recebe o catalogo", QString(),
       linhas({"[M]<G>(A){alfa}[T]", "[M]<G>(B){Beta}[F]", "[M]<G>(C){gama}[T]"}), true},
  };
  for (const auto& c : casos) {
    const MesclaOpcoes m = MesclarOpcoes(c.guardado, catalogo);
    EXPECT_EQ(m.Texto, c.esperado) << c.nome;
    EXPECT_EQ(m.Mudou, c.mudou) << c.nome;
  }
  // Rights: a new right takes its marker, a supervisor every right on.
  const QStringList direitos = {QStringLiteral("[T]<G>(V){ver}#T"), QStringLiteral("[T]<G>(X){excluir}")};
  EXPECT_EQ(MesclarDireitos(QString(), direitos, false).Texto, linhas({"[T]<G>(V){ver}[T]", "[T]<G>(X){excluir}[F]"}));
  EXPECT_EQ(MesclarDireitos(QString(), direitos, true).Texto, linhas({"[T]<G>(V){ver}[T]", "[T]<G>(X){excluir}[T]"}));
}

TEST(Catalogos, TamanhosPadroesEEntradasConhecidas) {
  struct Caso {
    const QStringList& catalogo;
    int entradas, modulos, ligadas, desligadas;
    const char* ligado;
    const char* desligado;
  } casos[] = {
      {CatalogoConfigRede(), 377, 15, 173, 204, "/T\\", "/F\\"},
      {CatalogoConfigLocal(), 97, 7, 42, 55, "/T\\", "/F\\"},
      {CatalogoDireitos(), 1485, 24, 213, 62, "#T", "#F"},
  };
  for (const auto& c : casos) {
    int entradas = 0, ligadas = 0, desligadas = 0;
    QSet<QString> modulos;
    for (const QString& l : c.catalogo) {
      if (l.trimmed().isEmpty()) continue;
      ++entradas;
      EXPECT_FALSE(ChaveDaLinha(l).isEmpty()) << l.toStdString();
      modulos.insert(l.mid(1, l.indexOf(QLatin1Char(']')) - 1));
      ligadas += l.endsWith(QLatin1String(c.ligado));
      desligadas += l.endsWith(QLatin1String(c.desligado));
    }
    EXPECT_EQ(entradas, c.entradas);
    EXPECT_EQ(modulos.size(), c.modulos);
    EXPECT_EQ(ligadas, c.ligadas);
    EXPECT_EQ(desligadas, c.desligadas);
  }
  const auto tem = [](const QStringList& c, const char* linha) { return c.contains(QString::fromUtf8(linha)); };
  EXPECT_TRUE(tem(CatalogoConfigRede(),
                  "[Todos os Módulos]<Geral>(Quando for Excluir algo peça-me confirmação){confirmaexclusao}/T\\"));
  EXPECT_TRUE(tem(CatalogoConfigRede(),
                  "[Todos os Módulos]<Geral>(Usar numeração do multi-empresa para controlar numeração de nota "
                  "fiscal e Movimento.){numeracaomultiempresa}/F\\"));
  EXPECT_TRUE(tem(CatalogoConfigLocal(),
                  "[Financeiro]<Todos>(Na Primeira Abertura os primeiro 50 registros sem ordem){financeirorecarrega50}/T\\"));
  EXPECT_TRUE(tem(CatalogoDireitos(), "[Todos]<Geral>(Vida do Cliente)|Libera Juros e Multa!{liberajuros}"));
  EXPECT_TRUE(tem(CatalogoDireitos(), "[Todos]<Recibo>(Baixa no Financeiro){recibobaixafinanceiro}"));
  // Each module of the main menu is both an option of the installation and
  // a right of the user, so a window can switch it on.
  for (const char* modulo : {"caixa", "estoque", "financeiro", "cobranca", "lumenegro", "mirel", "melvora", "otica",
                             "oficina", "piscofins"}) {
    const QString chave = QStringLiteral("varnelfiscalvisivel") + QLatin1String(modulo);
    for (const QStringList* c : {&CatalogoConfigRede(), &CatalogoDireitos()})
      EXPECT_EQ(std::count_if(c->cbegin(), c->cend(), [&](const QString& l) { return ChaveDaLinha(l) == chave; }), 1)
          << modulo;
  }
  EXPECT_EQ(ChaveDaLinha(CatalogoDireitos().first()), QStringLiteral("biblia"));
  EXPECT_EQ(ChaveDaLinha(CatalogoConfigLocal().last()), QStringLiteral("caixatablet"));
}

TEST_F(TesteComBanco, OpcoesEDireitosDoHub) {
  Conectar();
  Proceda->ListaConfigRede = ChavesLigadas(QStringLiteral("{numeracaomultiempresa}[T]\r\n{confirmaexclusao}[F]"));
  Proceda->ListaConfigLocal = ChavesLigadas(QStringLiteral("{BackupAutomatico}[T]"));
  Proceda->ListaDireitos = ChavesLigadas(QStringLiteral("{vendaver}[T]\r\n{vendaexcluir}[F]"));
  Proceda->ApelidoUsuario.Text = QStringLiteral("MARIA");
  EXPECT_TRUE(Proceda->OpcaoAtiva(QStringLiteral("NumeracaoMultiEmpresa")));
  EXPECT_FALSE(Proceda->OpcaoAtiva(QStringLiteral("confirmaexclusao")));
  EXPECT_TRUE(Proceda->EhConfigLocal(QStringLiteral("backupautomatico")));
  EXPECT_TRUE(Proceda->TemDireito(QStringLiteral("VendaVer"), true));
  EXPECT_FALSE(Proceda->TemDireito(QStringLiteral("vendaexcluir")));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  EXPECT_FALSE(Proceda->TemDireito(QStringLiteral("vendaexcluir"), true));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto,
            QStringLiteral("MARIA você não tem direito a usar essa função, consulte o administrador de direitos do "
                           "sistema."));
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, QStringLiteral("Atenção"));

  // Per-company options are "T"/"F" columns of the company's row.
  Sql(QStringLiteral("create table empresa (descricao varchar(15), estoquenegativo varchar(1))"), Nome());
  Sql(QStringLiteral("insert into empresa values ('LOJA1','T'),('LOJA''2','F')"), Nome());
  EXPECT_TRUE(Proceda->OpcaoAtiva(QStringLiteral("estoquenegativo"), QStringLiteral("LOJA1")));
  EXPECT_FALSE(Proceda->OpcaoAtiva(QStringLiteral("estoquenegativo"), QStringLiteral("LOJA'2")));
  EXPECT_FALSE(Proceda->OpcaoAtiva(QStringLiteral("estoquenegativo"), QStringLiteral("OUTRA")));
  EXPECT_FALSE(Proceda->OpcaoAtiva(QStringLiteral("semcoluna"), QStringLiteral("LOJA1")));
  EXPECT_FALSE(Proceda->OpcaoAtiva(QStringLiteral("1 or 1=1 --"), QStringLiteral("LOJA1")));
  // Several at once answer as each alone, a company's in one read of its
  // row; a key that is no column or no name is off by itself.
  Sql(QStringLiteral("alter table empresa add column baixaautomatica varchar(3)"), Nome());
  Sql(QStringLiteral("update empresa set baixaautomatica=' T ' where descricao='LOJA''2'"), Nome());
  const struct {
    QStringList chaves;
    QString empresa;
    QList<bool> esperadas;
    qint64 comandos;
  } casos[] = {
      {{"estoquenegativo", "baixaautomatica"}, "LOJA1", {true, false}, 1},
      {{"baixaautomatica", "estoquenegativo"}, "LOJA'2", {true, false}, 1},
      {{"estoquenegativo", "1 or 1=1 --", "baixaautomatica"}, "LOJA1", {true, false, false}, 1},
      {{"baixaautomatica", "semcoluna", "estoquenegativo"}, "LOJA'2", {true, false, false}, 4},
      {{"estoquenegativo"}, "OUTRA", {false}, 1},
      {{"1 or 1=1 --"}, "LOJA1", {false}, 0},
      {{"NumeracaoMultiEmpresa", "confirmaexclusao"}, "", {true, false}, 0},
  };
  for (const auto& c : casos) {
    SondaDoBanco() = SondaBanco{};
    EXPECT_EQ(Proceda->OpcoesAtivas(c.chaves, c.empresa), c.esperadas) << c.chaves.join(',').toStdString();
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos) << c.chaves.join(',').toStdString();
    for (qsizetype i = 0; i < c.chaves.size(); ++i)
      EXPECT_EQ(Proceda->OpcaoAtiva(c.chaves[i], c.empresa), c.esperadas[i]) << c.chaves[i].toStdString();
  }
  SondaDoBanco() = SondaBanco{};

  Proceda->EmpresaVisivel = {QStringLiteral("LOJA1"), QStringLiteral("LOJA3")};
  EXPECT_TRUE(Proceda->FiltrarEmpresa(QStringLiteral("loja1")));
  EXPECT_FALSE(Proceda->FiltrarEmpresa(QStringLiteral("LOJA")));
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

TEST_F(TesteComBanco, MesclaDaStringDoTerminalGravaSoQuandoMuda) {
  Conectar();
  const QString local = Proceda->VarnelLocal.Database;
  Sql(QStringLiteral("create table configgrl (configuracaolocal longblob)"), local);
  Sql(QStringLiteral("create table gravacoes (n int)"), local);
  Sql(QStringLiteral("insert into gravacoes values (0)"), local);
  Sql(QStringLiteral("create trigger conta before update on configgrl for each row update gravacoes set n=n+1"), local);
  // A user's "[F]" on a key whose default is on, and an obsolete key.
  Sql(QStringLiteral("insert into configgrl values ('{BACKUPAUTOMATICO}[F]\r\n{chaveantiga}[T]')"), local);
  Proceda->VerificaConfiguracaoLocalNova();
  const QString guardado = Valor(QStringLiteral("select configuracaolocal from configgrl"), local);
  EXPECT_TRUE(guardado.startsWith(QStringLiteral("{BACKUPAUTOMATICO}[F]\r\n")));
  EXPECT_FALSE(guardado.contains(QStringLiteral("chaveantiga")));
  EXPECT_EQ(ChavesDoTexto(guardado).size(), 97);
  EXPECT_TRUE(guardado.contains(QString::fromUtf8("[Tela Principal]<Menu Multi Linhas>(Exibir o Menu principal em "
                                                  "multiplas Linhas){menumultilinha}[T]")));
  EXPECT_EQ(Valor(QStringLiteral("select n from gravacoes"), local), QStringLiteral("1"));
  // Nothing to change: nothing written.
  Proceda->VerificaConfiguracaoLocalNova();
  EXPECT_EQ(Valor(QStringLiteral("select n from gravacoes"), local), QStringLiteral("1"));
  EXPECT_EQ(Valor(QStringLiteral("select configuracaolocal from configgrl"), local), guardado);

  // A string that cannot be read is left alone without a word.
  Sql(QStringLiteral("alter table configgrl change configuracaolocal opcoes longblob"), local);
  Proceda->VerificaConfiguracaoLocalNova();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select opcoes from configgrl"), local), guardado);
}

TEST_F(TesteComBanco, MesclaDaStringDaEmpresa) {
  Conectar();
  Proceda->ConfigBase = {QStringLiteral("  [M]<G>(A){alfa}/T\\  "), QStringLiteral("[M]<G>(B/C){beta}/F\\")};
  Sql(QStringLiteral("create table configgeral (recno int, configuracao longblob)"), Nome());
  struct Caso {
    const char* nome;
    const char* guardado;
    const char* esperado;
  } casos[] = {
      {"valor do usuario fica, linha nova aparada", "{ALFA}[F]", "{ALFA}[F]\r\n[M]<G>(B/C){beta}[F]"},
      {"primeira chave repetida refaz pelos padroes", "{alfa}[F]\r\n{beta}[T]\r\n{Alfa}[F]",
       "[M]<G>(A){alfa}[T]\r\n[M]<G>(B/C){beta}[F]"},
  };
  for (const auto& c : casos) {
    Sql(QStringLiteral("delete from configgeral"), Nome());
    Sql(QStringLiteral("insert into configgeral values (1,'%1')").arg(QLatin1String(c.guardado)), Nome());
    Proceda->VerificaConfiguracaoRedeNova();
    EXPECT_EQ(Valor(QStringLiteral("select configuracao from configgeral"), Nome()), QLatin1String(c.esperado))
        << c.nome;
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // A text that cannot be read is never replaced by the defaults.
  Sql(QStringLiteral("alter table configgeral change configuracao opcoes longblob"), Nome());
  Sql(QStringLiteral("update configgeral set opcoes='{alfa}[F]'"), Nome());
  Proceda->VerificaConfiguracaoRedeNova();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Unknown column 'configuracao'")));
  EXPECT_EQ(Valor(QStringLiteral("select opcoes from configgeral"), Nome()), QStringLiteral("{alfa}[F]"));
}

TEST_F(TesteComBanco, CarregaOpcoesDeColunasDeUmCaractere) {
  Conectar();
  Sql(QStringLiteral("create table senhaest (apelido varchar(40), vendaver varchar(1), vendaexcluir varchar(1))"),
      Proceda->VarnelLocal.Database);
  Sql(QStringLiteral("insert into senhaest values ('ANA','T','F'),('BIA','F','T')"), Proceda->VarnelLocal.Database);
  Proceda->CarregaOpcoes(QStringLiteral("senhaest"), QStringLiteral("where apelido='ANA'"));
  EXPECT_EQ(Proceda->MemoApoio, (QStringList{QStringLiteral("vendaver[T]"), QStringLiteral("vendaexcluir[F]")}));
}

}  // namespace
