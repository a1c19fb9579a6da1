// The configuration window walked by keys on the two screens every window
// must fit: values typed on two pages stay until Salvar and are all stored
// by it.
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QStackedWidget>
#include <QTabWidget>

#include "configuracao_teste.h"
#include "shell/configuracao_global_regras.h"
#include "support/primeiro_dia.h"

namespace {

class ConfiguracaoTela : public ConfiguracaoGeral {
protected:
  void SetUp() override {
    ConfiguracaoGeral::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  // The navigation tree takes the focus back (Shift+Tab) and walks down to a node.
  static void IrParaNo(TConfiguracaoGlobal& j, const QString& no) {
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte(no);
    ASSERT_EQ(j.TituloPagina->text(), LegendaDaPagina(no));
  }
  // The focus walks (Tab) from the tree to a field of the page shown.
  static QLineEdit* Campo(TConfiguracaoGlobal& j, const QString& pagina, const QString& nome) {
    auto* e = j.Pagina(pagina)->findChild<QLineEdit*>(nome);
    EXPECT_NE(e, nullptr) << nome.toStdString();
    if (e) TeclaAte(e);
    return e;
  }
};

// The restaurant's times, typed on the Melvora page, are kept while the
// tree walks down to "Vendas" past the tablet page (which shares their
// table); the discount typed there is taken by Salvar pressed by its key
// with the focus still in it; a module never set up (no row) stops nothing.
TEST_F(ConfiguracaoTela, DuasPaginasGravadasNumSalvar) {
  // The pages walked past read their own tables.
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  // The Melvora page's default waiter, checked on leaving his field: a new
  // terminal names the sample waiter the new user table holds.
  Db->CriaVendedor();
  Sql(QStringLiteral("delete from configkelvar"), Nome());
  Sql(QStringLiteral("update configmelvora set melvoratemposempedido=null"), Nome());
  {
    TConfiguracaoGlobal j;
    j.MontaTela();
    Ativar(&j);
    ConferirNaTela(&j);
    IrParaNo(j, QStringLiteral("Melvora"));
    const QLineEdit* garcom = j.Pagina(QStringLiteral("PgMelvora"))->findChild<QLineEdit*>(QStringLiteral("Dbmotoboypadrao"));
    ASSERT_NE(garcom, nullptr);
    EXPECT_EQ(garcom->text(), QStringLiteral("JOAO DA SILVA Garçom"));
    ASSERT_NE(Campo(j, QStringLiteral("PgMelvora"), QStringLiteral("Dbmelvoratemposempedido")), nullptr);
    ::Digitar(QStringLiteral("25"));
    IrParaNo(j, QStringLiteral("Vendas"));
    ASSERT_NE(Campo(j, QStringLiteral("PgVendas"), QStringLiteral("Dbdescontomaximo")), nullptr);
    ::Digitar(QStringLiteral("7,5"));
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!"))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
    j.close();
  }
  EXPECT_EQ(Valor(QStringLiteral("select melvoratemposempedido from configmelvora"), Nome()), QStringLiteral("25"));
  EXPECT_EQ(Valor(QStringLiteral("select descontomaximo=7.5 from configgeral"), Nome()), QStringLiteral("1"));
  // Opened again, the window shows what was stored.
  TConfiguracaoGlobal k;
  k.MontaTela();
  k.treeChange(QStringLiteral("Melvora"));
  EXPECT_EQ(k.Pagina(QStringLiteral("PgMelvora"))->findChild<QLineEdit*>(QStringLiteral("Dbmelvoratemposempedido"))->text(),
            QStringLiteral("25"));
  k.treeChange(QStringLiteral("Vendas"));
  EXPECT_EQ(k.Pagina(QStringLiteral("PgVendas"))->findChild<QLineEdit*>(QStringLiteral("Dbdescontomaximo"))->text(),
            QStringLiteral("7,5"));
}

// The company's state registration on the tax files' page: a number that
// is not one of SP is refused by Salvar with its message, the focus back on
// it and nothing stored; typed right, it is stored as typed, mask and all.
TEST_F(ConfiguracaoTela, InscricaoEstadualDaEmpresaConferidaAoSalvar) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  Sql(QStringLiteral("update configgeral set inscricaoestadualempresa='',siglaestado=''"), Nome());
  const QString pagina = QStringLiteral("PgSpedSintegraeDMS");
  const auto guardado = [&] {
    return Valor(QStringLiteral("select concat_ws('|',inscricaoestadualempresa,siglaestado) from configgeral"), Nome());
  };
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  IrParaNo(j, QStringLiteral("Sped, Sintegra e DMS"));
  QLineEdit* ie = Campo(j, pagina, QStringLiteral("DbInscricaoEstadualEmpresa"));
  ASSERT_NE(ie, nullptr);
  ::Digitar(QStringLiteral("110.042.490.115"));
  ASSERT_NE(Campo(j, pagina, QStringLiteral("DbSiglaEstado")), nullptr);
  ::Digitar(QStringLiteral("sp"));
  Roteiro.Limpar();
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Inscrição Estadual [110.042.490.115] inválida para o estado SP")))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Focado(), ie) << NomeFocado().toStdString();
  EXPECT_EQ(guardado(), QStringLiteral("|"));
  // Corrected over the typed text: stored.
  Tecla(Qt::Key_End);
  Tecla(Qt::Key_Home, QString(), Qt::ShiftModifier);
  ::Digitar(QStringLiteral("110.042.490.114"));
  Roteiro.Limpar();
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(guardado(), QStringLiteral("110.042.490.114|SP"));
  j.close();
}

// The company's state typed by its code on the tax files' page gives its
// name, which the movement lines read for their ICMS; a code typed over
// another gives the new state's name.
TEST_F(ConfiguracaoTela, SiglaDoEstadoDaONomeDoEstadoDaEmpresa) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  Db->CriaEstado();
  Sql(QStringLiteral("update configgeral set inscricaoestadualempresa='',siglaestado='',estadoempresa=''"), Nome());
  const auto guardado = [&] {
    return Valor(QStringLiteral("select concat_ws('|',siglaestado,estadoempresa) from configgeral"), Nome());
  };
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  for (const auto& [sigla, esperado] : {std::pair{"sp", "SP|SÃO PAULO"}, std::pair{"RJ", "RJ|RIO DE JANEIRO"}}) {
    SCOPED_TRACE(sigla);
    IrParaNo(j, QStringLiteral("Sped, Sintegra e DMS"));
    ASSERT_NE(Campo(j, QStringLiteral("PgSpedSintegraeDMS"), QStringLiteral("DbSiglaEstado")), nullptr);
    Tecla(Qt::Key_End);
    Tecla(Qt::Key_Home, QString(), Qt::ShiftModifier);
    ::Digitar(QString::fromUtf8(sigla));
    Roteiro.Limpar();
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!"))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(guardado(), QString::fromUtf8(esperado));
  }
  j.close();
}

// By keys between the page list and a page: Tab from the list lands on the
// page's first field, Shift+Tab from there goes straight back; Salvar by
// its key, from a field deep in the page, gives the keys back to the list:
// the next page's name typed there picks it, the field keeps its text.
TEST_F(ConfiguracaoTela, TabEShiftTabEntreAListaEAPagina) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  for (const char* no : {"Pagamento", "Sped, Sintegra e DMS", "Variavéis Globais", "Vendas"}) {
    SCOPED_TRACE(no);
    IrParaNo(j, QString::fromUtf8(no));
    Tecla(Qt::Key_Tab);
    QWidget* primeiro = Focado();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_TRUE(j.PgConfig->currentWidget()->isAncestorOf(primeiro)) << NomeFocado().toStdString();
    EXPECT_FALSE(primeiro->inherits("QAbstractScrollArea") && !primeiro->inherits("QAbstractItemView") &&
                 !primeiro->inherits("QPlainTextEdit"))
        << NomeFocado().toStdString();
    Tecla(Qt::Key_Tab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(Focado(), j.tree) << NomeFocado().toStdString();
  }
  IrParaNo(j, QStringLiteral("Vendas"));
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Tab);
  QWidget* campo = Focado();
  ASSERT_TRUE(campo && j.PgConfig->currentWidget()->isAncestorOf(campo)) << NomeFocado().toStdString();
  const auto texto = [campo] {
    auto* e = qobject_cast<QLineEdit*>(campo);
    return e ? e->text() : QString();
  };
  const QString antes = texto();
  Roteiro.Limpar();
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Focado(), j.tree) << NomeFocado().toStdString();
  ::Digitar(QStringLiteral("Pagamento"));
  EXPECT_EQ(j.TituloPagina->text(), LegendaDaPagina(QStringLiteral("Pagamento")));
  EXPECT_EQ(texto(), antes);
  j.close();
}

// Ctrl+Tab from a field of a page with tabs (the restaurant's) turns every
// tab in turn, the keys on the new tab's first field, and comes round to
// the first; Ctrl+Shift+Tab turns back.
TEST_F(ConfiguracaoTela, CtrlTabPorTodasAsAbasDaPagina) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  Db->CriaVendedor();
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  IrParaNo(j, QStringLiteral("Melvora"));
  auto* abas = j.Pagina(QStringLiteral("PgMelvora"))->findChild<QTabWidget*>(QStringLiteral("PgMelvora1"));
  ASSERT_NE(abas, nullptr);
  ASSERT_GT(abas->count(), 2);
  Tecla(Qt::Key_Tab);
  ASSERT_TRUE(abas->isAncestorOf(Focado())) << NomeFocado().toStdString();
  for (int i = 1; i <= abas->count(); ++i) {
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    EXPECT_EQ(abas->currentIndex(), i % abas->count()) << i << " " << NomeFocado().toStdString();
    EXPECT_TRUE(abas->currentWidget()->isAncestorOf(Focado())) << i << " " << NomeFocado().toStdString();
  }
  Tecla(Qt::Key_Backtab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(abas->currentIndex(), abas->count() - 1);
  EXPECT_TRUE(abas->currentWidget()->isAncestorOf(Focado())) << NomeFocado().toStdString();
  j.close();
}

// In the page list the letters of a page's name join into a word at a
// user's pace (a second apart), however long the window took over each page
// it passed (on a slow machine "Geral Rede" ended on "Email"); typed further
// apart, or after an arrow, each letter searches on its own.
TEST_F(ConfiguracaoTela, NomeDaPaginaDigitadoNumaJanelaLenta) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
  const int intervalo = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(100);
  // Each key's time as the keyboard gave it; the window gets to it later
  // than the interval after the one before.
  ulong tempo = 1000;
  const auto digitar = [&](const QString& texto, ulong entreTeclas) {
    tempo += 5000;  // a pause before each word
    for (const QChar c : texto) {
      tempo += entreTeclas;
      // A capital comes after Shift, pressed on its own as a keyboard sends it.
      if (c.isUpper()) {
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        shift.setTimestamp(tempo);
        QApplication::sendEvent(j.tree, &shift);
      }
      QKeyEvent e(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
      e.setTimestamp(tempo);
      QApplication::sendEvent(j.tree, &e);
      QThread::msleep(150);
    }
  };
  digitar(QStringLiteral("Geral Rede"), 30);
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Geral da Rede"));
  digitar(QStringLiteral("Cl"), 30);
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Cliente"));
  digitar(QStringLiteral("Impressoras"), 1000);
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Impressoras"));
  digitar(QStringLiteral("Ge"), 3000);
  EXPECT_TRUE(j.TituloPagina->text().startsWith(QLatin1Char('E'))) << j.TituloPagina->text().toStdString();
  digitar(QStringLiteral("G"), 30);
  Tecla(Qt::Key_Down);
  digitar(QStringLiteral("e"), 30);
  EXPECT_TRUE(j.TituloPagina->text().startsWith(QLatin1Char('E'))) << j.TituloPagina->text().toStdString();
  QApplication::setKeyboardInputInterval(intervalo);
  j.close();
}

// In the option tree a letter typed moves to the next node shown whose
// caption starts with it (its accent and case aside), from the current one
// on and round to the top; the same letter again goes on to the one after;
// a letter no node shown starts with leaves the current node where it is.
// Letters typed at once, one after the other or after an arrow key, each
// find their own node: they never join into a word.
TEST_F(ConfiguracaoTela, LetraNaArvoreDeOpcoes) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  Sql(QStringLiteral("update configgeral set configuracao=") +
          TextoSql(QStringLiteral("[Caixa]<Cupom>(Imprime logo){imprimelogo}[F]\r\n"
                                  "[Estoque]<Geral>(Mostra saldo){mostrasaldo}[F]\r\n"
                                  "[Todos os Módulos]<Geral>(Mostra tudo){mostratudo}[F]\r\n"
                                  "[Todos os Módulos]<Módulos do Menu Principal>(Exibir o módulo Lume Negro no menu "
                                  "principal){visivellume}[F]\r\n"
                                  "[Todos os Módulos]<Módulos do Menu Principal>(Exibir o módulo Oficina no menu "
                                  "principal){visiveloficina}[F]\r\n"
                                  "[Ótica]<Geral>(Receita){receita}[F]")),
      Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  Ativar(&j);
  TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
  DescerAte(QStringLiteral("Geral Rede"));
  TeclaAte(j.TreeDirRede);
  Tecla(Qt::Key_Home);
  const auto atual = [&] { return j.TreeDirRede->currentItem() ? j.TreeDirRede->currentItem()->text(0) : QString(); };
  // The keys of each step typed at once ("→" opens the node).
  for (const auto& [teclas, esperado] : std::initializer_list<std::pair<const char*, const char*>>{
           {"t", "Todos os Módulos"},
           {"c", "Caixa"},
           {"E", "Estoque"},
           {"o", "Ótica"},
           {"T→m", "Módulos do Menu Principal"},
           {"g", "Geral"},
           {"z", "Geral"},
           {"M→e", "Exibir o módulo Lume Negro no menu principal"},
           {"e", "Exibir o módulo Oficina no menu principal"},
           {"e", "Estoque"},
           {"mee", "Exibir o módulo Oficina no menu principal"}}) {
    SCOPED_TRACE(teclas);
    for (const QChar c : QString::fromUtf8(teclas)) {
      if (c == QChar(0x2192))
        Tecla(Qt::Key_Right);
      else
        TeclaDe(c);
    }
    EXPECT_EQ(atual(), QString::fromUtf8(esperado));
  }
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(Valor(QStringLiteral("select configuracao from configgeral"), Nome()).contains(QStringLiteral("{visiveloficina}[T]")));
  j.close();
}

}  // namespace
