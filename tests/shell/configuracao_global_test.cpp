// The configuration window driven offscreen: opening, navigation, field
// checks, saving, the option trees and closing.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "schema/carga_configuracao.h"
#include "shell/configuracao_global.h"
#include "shell/modulos_pendentes.h"
#include "configuracao_teste.h"

namespace {

TEST_F(ConfiguracaoGeral, AberturaMantemUmaLinhaENavegacao) {
  // A second row is put in the shop's table and in the terminal's; opening the window must leave
  // one in each.
  Sql(QStringLiteral("insert into configgeral (empresa) values ('SEGUNDA')"), Nome());
  ExecutaSqlLocal(QStringLiteral("insert into configgrl (titulocaixa) values ('SEGUNDA')"));
  TConfiguracaoGlobal j;
  j.MontaTela();
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from configgeral"), Nome()), QStringLiteral("1"));
  EXPECT_EQ(Local(QStringLiteral("select count(*) from configgrl")), QStringLiteral("1"));
  EXPECT_EQ(j.PaginaAtiva(), QStringLiteral("PgGeralRede"));
  j.treeChange(QStringLiteral("Sped, Sintegra e DMS"));
  EXPECT_EQ(j.PaginaAtiva(), QStringLiteral("PgSpedSintegraeDMS"));
  // Two nodes lead to this one page, and its title names both whichever of them was chosen.
  j.treeChange(QStringLiteral("Lume Negro"));
  EXPECT_EQ(j.PaginaAtiva(), QStringLiteral("PgFrentedeCaixa"));
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Frente de Caixa + Lume Negro"));
  j.treeChange(QStringLiteral("Frente de Caixa"));
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Frente de Caixa + Lume Negro"));
  // The title is not always the node's text: "Geral Rede" shows as "Geral da Rede".
  j.treeChange(QStringLiteral("Geral Rede"));
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Geral da Rede"));
  j.treeChange(QStringLiteral("Oficina"));
  EXPECT_EQ(j.TituloPagina->text(), QStringLiteral("Serviços [ Oficina ]"));
  // A search without result is told to the user by name, with the text searched in brackets.
  j.EdBusca->setText(QStringLiteral("nada parecido"));
  j.BtLocalizarClick();
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("ANA, não foi encontrado nenhuma configuração com o texto parecido com [nada parecido] !!!")));
}

TEST_F(ConfiguracaoGeral, CamposGravacaoEBalanca) {
  // The port ends up as the third character of the scale's line: 3 gives "053...", as 1 would give
  // "051...".
  PortaBalanca = 3;
  TConfiguracaoGlobal j;
  j.MontaTela();
  // Inactivity below 60 s is refused, 0 accepted.
  Digitar(j, QStringLiteral("DbDuracaoTelaInatividade"), QStringLiteral("30"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, O Valor mínimo é 60 segundos !!!")));
  // The refused 30 does not stay in the field, which goes back to the value held in the window's
  // row.
  EXPECT_EQ(j.findChild<QLineEdit*>(QStringLiteral("DbDuracaoTelaInatividade"))->text(),
            TConfiguracaoGlobal::Valor(j.ConfigGrL, QStringLiteral("DuracaoTelaInatividade")));
  Digitar(j, QStringLiteral("DbDuracaoTelaInatividade"), QStringLiteral("0"));
  // The table number is stored with three digits, so 12 is read back below as "012".
  Digitar(j, QStringLiteral("DbMesaPadrao"), QStringLiteral("12"));
  Digitar(j, QStringLiteral("DbDecimais"), QStringLiteral("3"));
  j.findChild<QComboBox*>(QStringLiteral("DbBalanca"))->setCurrentText(QStringLiteral("Filizola BPS15"));
  // One save writes to both tables: the default table and the scale to the terminal's configgrl,
  // the decimals to the shop's configgeral.
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  EXPECT_EQ(Local(QStringLiteral("select mesapadrao from configgrl")), QStringLiteral("012"));
  EXPECT_EQ(Local(QStringLiteral("select balanca from configgrl")), QStringLiteral("Filizola BPS15"));
  EXPECT_EQ(Valor(QStringLiteral("select decimais from configgeral"), Nome()), QStringLiteral("3"));
  // The log keeps the column with its old and new values, and a single entry for the change.
  EXPECT_EQ(Eventos(QStringLiteral("Alteração Arquivo"), QStringLiteral("Campo [decimais] (2) ==>  (3)")), 1);
  QFile f(Pasta() + QStringLiteral("/Sclpars0.sys"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The scale's file is one line closed by CR and LF; it is compared byte by byte, line end
  // included.
  EXPECT_EQ(f.readAll(), QByteArray("053096000000.000.000.0000000\r\n"));
}

// Another station changed the configuration since the window read it: a
// change of another option stays; one
// of the same option is told with what is stored, nothing written nor
// logged and never "Alterações Gravadas", and the next save writes what was
// typed. The same on the shop's row and on the terminal's own.
TEST_F(ConfiguracaoGeral, OutraEstacaoMudouAConfiguracao) {
  // concat_ws leaves out nulls, so a null name is turned into "-" to keep the two parts of the
  // text in place.
  const QString rede = QStringLiteral("select concat_ws('|',coalesce(empresa,'-'),decimais) from configgeral");
  const QString terminal = QStringLiteral("select concat_ws('|',coalesce(titulocaixa,'-'),mesapadrao) from configgrl");
  // The cases run in this order on the same database and build on each other: the "OUTRA" expected
  // in the second is what the first one stored, and its old value 4 is the other station's.
  const struct {
    const char* caso;
    const char* outra;     // the other station's statement
    bool local;            // on the terminal's row
    const char* controle;
    const char* digitado;
    const char* choque;    // empty when none
    const char* gravada;   // the row after the first save
    const char* segunda;   // and after the next (the first refused)
    const char* logado;    // the change logged by the save that wrote
  } casos[] = {
      {"another option", "update configgeral set empresa='OUTRA'", false, "DbDecimais", "3", "", "OUTRA|3", nullptr,
       "Campo [decimais] (2) ==>  (3)"},
      {"the same option", "update configgeral set decimais=4", false, "DbDecimais", "5", "decimais [4]", "OUTRA|4",
       "OUTRA|5", "Campo [decimais] (4) ==>  (5)"},
      {"another option of the terminal", "update configgrl set titulocaixa='OUTRO'", true, "DbMesaPadrao", "12", "",
       "OUTRO|012", nullptr, "Campo [mesapadrao] () ==>  (012)"},
      {"the same option of the terminal", "update configgrl set mesapadrao='005'", true, "DbMesaPadrao", "7",
       "mesapadrao [005]", "OUTRO|005", "OUTRO|007", "Campo [mesapadrao] (005) ==>  (007)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new window for each case reads the row as it is now. It must be filled before the other
    // station's statement runs, or there would be no difference to notice.
    TConfiguracaoGlobal j;
    j.MontaTela();
    // Messages of the case before are dropped, as an earlier "Alterações Gravadas" would satisfy
    // the check at the end.
    Roteiro.Limpar();
    if (c.local)
      ExecutaSqlLocal(QString::fromUtf8(c.outra), true);
    else
      Sql(QString::fromUtf8(c.outra), Nome());
    // Reads the stored row again at each call, from the terminal's table or the shop's.
    const auto linha = [&] { return c.local ? Local(terminal) : Valor(rede, Nome()); };
    Digitar(j, QString::fromLatin1(c.controle), QString::fromLatin1(c.digitado));
    j.GravarConfigClick();
    EXPECT_EQ(linha(), QString::fromUtf8(c.gravada));
    // An empty text starts with its closing zero, so this block runs only for the cases that
    // expect a clash.
    if (*c.choque) {
      EXPECT_TRUE(Roteiro.Mostrou(
          QStringLiteral("ANA, o registro foi alterado em outra estação enquanto você o editava: ") +
          QString::fromUtf8(c.choque)))
          << Roteiro.Textos().toStdString();
      EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
      // The entry looked for already has the other station's value as the old one, (4) ==> (5). It
      // must be absent after the refusal and appear once after the save that writes.
      EXPECT_EQ(Eventos(QStringLiteral("Alteração Arquivo"), QString::fromUtf8(c.logado)), 0);
      // Nothing is typed again: the refused save has kept the 5 in the window and taken the stored
      // 4 as its new starting point, so this one passes.
      j.GravarConfigClick();
      EXPECT_EQ(linha(), QString::fromUtf8(c.segunda));
    }
    // Reached by both kinds of case, after the first save where there was no clash and after the
    // second where there was.
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!"))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Eventos(QStringLiteral("Alteração Arquivo"), QString::fromUtf8(c.logado)), 1);
  }

  // The NF-e activities shown on their page and not changed there keep
  // another station's change, and show it once saved; changed there too,
  // the clash is told.
  TConfiguracaoGlobal j;
  j.MontaTela();
  // The page is opened before the other station writes, so its list holds the activities as they
  // were until then.
  j.treeChange(QStringLiteral("Nota Fiscal Eletrônica"));
  const QString atividades = QStringLiteral("select atividadenfeipibaseicms from configgeral");
  Sql(QStringLiteral("update configgeral set atividadenfeipibaseicms='PESCA'"), Nome());
  Roteiro.Limpar();
  Digitar(j, QStringLiteral("DbDecimais"), QStringLiteral("6"));
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  EXPECT_EQ(Valor(atividades, Nome()), QStringLiteral("PESCA"));
  // The list was not touched here, yet after the save it shows the other station's activity: it is
  // filled again from the stored row.
  ASSERT_EQ(j.ListaAtividades->count(), 1);
  EXPECT_EQ(j.ListaAtividades->item(0)->text(), QStringLiteral("PESCA"));
  // The window now knows PESCA, so this second change from outside clashes with the one made on
  // the list just below.
  Sql(QStringLiteral("update configgeral set atividadenfeipibaseicms='AGRICULTURA'"), Nome());
  Roteiro.Limpar();
  j.CbAtividadesChange(QStringLiteral("INDUSTRIA"));
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
      "ANA, o registro foi alterado em outra estação enquanto você o editava: atividadenfeipibaseicms [AGRICULTURA]")))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  EXPECT_EQ(Valor(atividades, Nome()), QStringLiteral("AGRICULTURA"));
  j.GravarConfigClick();
  // The second save writes the window's whole list, one activity to a line, over AGRICULTURA; the
  // two lists are not merged.
  EXPECT_EQ(Valor(atividades, Nome()), QStringLiteral("PESCA\r\nINDUSTRIA"));
}

TEST_F(ConfiguracaoGeral, PaisECodigoDeServico) {
  Sql(QStringLiteral("update configgeral set nomeprecovenda='R$ Venda',nomeprecorevenda='Atacado'"), Nome());
  // Product 5 has a service code and a tax rate, so its type is the only thing left to refuse.
  Sql(QStringLiteral("insert into estoque (codigo,tipoproduto,iss,codigoservico) values ('5','Produto',2,'0107')"),
      Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  // A service code whose product is no service refuses the save.
  Digitar(j, QStringLiteral("DbCprNfeServicoCodigoServico"), QStringLiteral("5"));
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, o tipo de [5] está como [Produto] mas deve ser do tipo [Serviço]")));
  // The refusal also brings forward the page that holds the field at fault.
  EXPECT_EQ(j.PaginaAtiva(), QStringLiteral("PgNotaFiscalEletronicadeServico"));
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  // Only the product is corrected. The code stays typed, and the next save looks the product up
  // again.
  Sql(QStringLiteral("update estoque set tipoproduto='Serviço'"), Nome());
  j.NomePais->setCurrentText(QStringLiteral("ANGOLA"));
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  // The currency at the start of a price name follows the country, "R$ Venda" to "Kz Venda";
  // "Atacado" carries no currency and stays as it was.
  EXPECT_EQ(Valor(QStringLiteral("select nomeprecovenda from configgeral"), Nome()), QStringLiteral("Kz Venda"));
  EXPECT_EQ(Valor(QStringLiteral("select nomeprecorevenda from configgeral"), Nome()), QStringLiteral("Atacado"));
  // The currency held in memory for the program changes with the save, without reopening the
  // window.
  EXPECT_EQ(Proceda->Moeda.Text, QStringLiteral("Kz"));
  EXPECT_EQ(Valor(QStringLiteral("select cprnfeservicocodigoservico from configintegrax"), Nome()), QStringLiteral("5"));

  // The automatic-login password is stored in its coded form, once.
  j.SenhaKelvar->setText(QStringLiteral("segredo"));
  j.GravarConfigClick();
  const QString codificada = TFormProceda::CodificaSenha(QStringLiteral("segredo"), 20);
  EXPECT_EQ(Local(QStringLiteral("select kelvarsenha from configgrl")), codificada);
  // After the save the field holds the coded text. The next save must recognise it as already
  // coded, or it would be coded a second time and no longer match.
  EXPECT_EQ(j.SenhaKelvar->text(), codificada);
  j.GravarConfigClick();
  EXPECT_EQ(Local(QStringLiteral("select kelvarsenha from configgrl")), codificada);
}

TEST_F(ConfiguracaoGeral, HistoricoPadraoSegueOsBotoes) {
  // Each column starts in a different state: payments blank, receipts PRINCIPAL, commissions
  // SECUNDARIO.
  Sql(QStringLiteral("update configintegrax set historicodefaultp='',historicodefaultr='PRINCIPAL',"
                     "historicodefaultc='SECUNDARIO'"),
      Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Financeiro"));
  // The buttons are reached through pointers, so the test stops here if the page did not create
  // them.
  ASSERT_NE(j.HistoricoPagar.Principal, nullptr);
  j.HistoricoPagar.Principal->setChecked(true);
  j.HistoricoReceber.Secundario->setChecked(true);
  // No commission button selected: the stored default stays.
  j.GravarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
  // Payments go from blank to PRINCIPAL, receipts from PRINCIPAL to SECUNDARIO, and commissions
  // keep their SECUNDARIO untouched.
  EXPECT_EQ(Valor(QStringLiteral("select concat(historicodefaultp,'/',historicodefaultr,'/',historicodefaultc) "
                                 "from configintegrax"),
                  Nome()),
            QStringLiteral("PRINCIPAL/SECUNDARIO/SECUNDARIO"));
  // The blank button leaves the column as stored.
  j.HistoricoPagar.Nenhum->setChecked(true);
  // Posts this one row directly, without the checks and the message of the full save.
  EXPECT_TRUE(j.Postar(j.ConfigIntegrax));
  EXPECT_EQ(Valor(QStringLiteral("select historicodefaultp from configintegrax"), Nome()), QStringLiteral("PRINCIPAL"));
}

TEST_F(ConfiguracaoGeral, DeleteApagaOBackupProgramado) {
  ExecutaSqlLocal(QStringLiteral("update configgrl set backupprogramado='22:30'"));
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Micro Local"));
  auto* e = j.findChild<QLineEdit*>(QStringLiteral("DbBackupProgramado"));
  ASSERT_NE(e, nullptr);
  // The key alone erases the schedule: no save is called before the table is read.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(e, &tecla);
  // The coalesce tells a null from an empty text: "vazio" comes back only if the column was set to
  // null.
  EXPECT_EQ(Local(QStringLiteral("select coalesce(backupprogramado,'vazio') from configgrl")), QStringLiteral("vazio"));
  EXPECT_TRUE(e->text().isEmpty());
}

TEST_F(ConfiguracaoGeral, FechaAoPerderAAtivacao) {
  // A value that is only in memory. Closing must read the stored one over it, so a 9 still there
  // at the end would mean no reload.
  Proceda->Decimais.Text = QStringLiteral("9");
  auto* j = new TConfiguracaoGlobal;
  // The window is on the heap because it deletes itself on closing; the guard turns null then,
  // while j would be left dangling.
  QPointer<TConfiguracaoGlobal> guarda(j);
  j->setAttribute(Qt::WA_DeleteOnClose);
  j->MontaTela();
  j->show();
  j->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(j->isActiveWindow());
  // Several rounds of events are run because a change of activation can post further events, and
  // the window's decision to close may come in a later round.
  auto ativar = [](QWidget* w) {
    w->show();
    w->activateWindow();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  // Its own helpers (a dialog, a tool window such as the drop-down list) keep it open.
  QDialog dialogo;
  ativar(&dialogo);
  EXPECT_TRUE(guarda && guarda->isVisible());
  dialogo.hide();
  // The tool flag is what tells this window from the plain one further down, which does close the
  // configuration.
  QWidget lista(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  ativar(&lista);
  EXPECT_TRUE(guarda && guarda->isVisible());
  lista.hide();
  // The configuration is made active again first, so that the next window really takes the
  // activation from it.
  ativar(j);
  ASSERT_TRUE(guarda && guarda->isActiveWindow());
  // Another window of the program (a layout designer, say) closes it, and
  // closing reloads the configuration.
  QWidget outra;
  ativar(&outra);
  // Closing only posts the deletion; sending it by hand destroys the window now, before the guard
  // is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull());
  EXPECT_NE(Proceda->Decimais.Text, QStringLiteral("9"));
}

TEST_F(ConfiguracaoGeral, OpcaoTrocadaPorDuploClique) {
  const QString texto = QStringLiteral(
      "[Tablet]<Geral>(Mobile + Tablet)|Faço venda!{caixatablet}[F]\r\n"
      "[Tablet]<Geral>(Mobile + Tablet)|Gráficos!{tabletgrafico}[T]\r\n"
      "[Caixa]<Cupom>(Imprime logo d'água){imprimelogo}[F]");
  // The option text has an apostrophe (d'água), so it goes through TextoSql to become a valid SQL
  // literal.
  Sql(QStringLiteral("update configgeral set configuracao=") + TextoSql(texto), Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  ASSERT_NE(j.TreeDirRede, nullptr);
  // A group node changes nothing; a detail node switches its own line at once.
  j.TreeDirRedeDblClick(No(j.TreeDirRede, QStringLiteral("Geral")));
  EXPECT_EQ(Valor(QStringLiteral("select configuracao from configgeral"), Nome()), texto);
  j.TreeDirRedeDblClick(No(j.TreeDirRede, QStringLiteral("Faço venda")));
  // The second switch works on the text the first one left; both changes must be there in the end,
  // and "tabletgrafico", never clicked, must keep its T.
  j.TreeDirRedeDblClick(No(j.TreeDirRede, QStringLiteral("Imprime logo d'água")));
  const QString gravado = Valor(QStringLiteral("select configuracao from configgeral"), Nome());
  EXPECT_TRUE(gravado.contains(QStringLiteral("{caixatablet}[T]")));
  EXPECT_TRUE(gravado.contains(QStringLiteral("{tabletgrafico}[T]")));
  EXPECT_TRUE(gravado.contains(QStringLiteral("{imprimelogo}[T]")));
  // The item's picture number is kept in this role; 2 is the one of an option switched on, so the
  // tree shows the change at once.
  EXPECT_EQ(No(j.TreeDirRede, QStringLiteral("Faço venda"))->data(0, Qt::UserRole + 1).toInt(), 2);
  // Saving the page afterwards keeps what the tree stored.
  j.GravarConfigClick();
  // The tree writes straight to the table, so the save must not put back the text read when the
  // window opened.
  EXPECT_EQ(Valor(QStringLiteral("select configuracao from configgeral"), Nome()), gravado);

  // The workstation tree: a second row goes when the tree is built.
  ExecutaSqlLocal(QStringLiteral("insert into configgrl (titulocaixa) values ('SEGUNDA')"));
  // There is no "where": both rows get the option, so it survives whichever of them is removed.
  ExecutaSqlLocal(QStringLiteral("update configgrl set configuracaolocal='[Caixa]<Gaveta>(Abre gaveta){abregaveta}[F]'"));
  j.treeChange(QStringLiteral("Micro Local"));
  EXPECT_EQ(Local(QStringLiteral("select count(*) from configgrl")), QStringLiteral("1"));
  j.TreeDirLocalDblClick(No(j.TreeDirLocal, QStringLiteral("Abre gaveta")));
  EXPECT_EQ(Local(QStringLiteral("select configuracaolocal from configgrl")),
            QStringLiteral("[Caixa]<Gaveta>(Abre gaveta){abregaveta}[T]"));
}

// On either tree, "Localizar" finds an option of the page on view and gives
// it the keys, and Enter on it switches it with the keys left on the tree,
// ready for the next one.
TEST_F(ConfiguracaoGeral, OpcaoLocalizadaETrocadaPorEnter) {
  Sql(QStringLiteral("update configgeral set configuracao=") +
          TextoSql(QStringLiteral("[Caixa]<Cupom>(Imprime logo d'água){imprimelogo}[F]")),
      Nome());
  ExecutaSqlLocal(QStringLiteral("update configgrl set configuracaolocal='[Caixa]<Gaveta>(Abre gaveta){abregaveta}[F]'"));
  TConfiguracaoGlobal j;
  j.MontaTela();
  // The window has to be shown and active, or no widget in it could hold the focus that is checked
  // below.
  j.show();
  QApplication::setActiveWindow(&j);
  const struct {
    const char* pagina;
    // A pointer to member lets the same steps run on either tree; it is resolved for each case
    // after the page has been chosen.
    QTreeWidget* TConfiguracaoGlobal::*arvore;
    const char *busca, *opcao, *sql, *ligada;
    bool local;
  } casos[] = {
      {"Geral Rede", &TConfiguracaoGlobal::TreeDirRede, "logo d", "Imprime logo d'água",
       "select configuracao from configgeral", "{imprimelogo}[T]", false},
      {"Micro Local", &TConfiguracaoGlobal::TreeDirLocal, "gaveta", "Abre gaveta",
       "select configuracaolocal from configgrl", "{abregaveta}[T]", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pagina);
    j.treeChange(QString::fromUtf8(c.pagina));
    QTreeWidget* arvore = j.*c.arvore;
    ASSERT_NE(arvore, nullptr);
    j.EdBusca->setFocus();
    // A part of the option's text is enough: "logo d" finds "Imprime logo d'água", "gaveta" finds
    // "Abre gaveta".
    j.EdBusca->setText(QString::fromUtf8(c.busca));
    QKeyEvent busca(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(j.EdBusca, &busca);
    EXPECT_EQ(j.PaginaAtiva(), QString::fromUtf8(c.local ? "PgMicroLocal" : "PgGeralRede"));
    // The option found becomes the current item, the one that Enter acts on.
    ASSERT_NE(arvore->currentItem(), nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(arvore->currentItem()->text(0), QString::fromUtf8(c.opcao));
    ASSERT_EQ(QApplication::focusWidget(), arvore);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(arvore, &enter);
    EXPECT_EQ(QApplication::focusWidget(), arvore);
    const QString gravado = c.local ? Local(QString::fromLatin1(c.sql)) : Valor(QString::fromLatin1(c.sql), Nome());
    // Both options start as [F], so the [T] in the stored text can only come from the Enter.
    EXPECT_TRUE(gravado.contains(QString::fromUtf8(c.ligada))) << gravado.toStdString();
  }
}

TEST_F(ConfiguracaoGeral, ConsultaAoSairDoCampo) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  // A loose field, not one of the window's own: the check needs only the hint, which gives the
  // table, the column, the condition and the column to return.
  QLineEdit centro;
  centro.setToolTip(QStringLiteral("(vendedor)[nome]{Demissao='' or Demissao is null}/nome/"));
  Usuario(QStringLiteral("BIA"), QString());
  // Doubled quotes are SQL's way to write one. The name with an apostrophe shows that the typed
  // text is quoted properly when it is looked up.
  Sql(QStringLiteral("update vendedor set nome='BIA D''ÁVILA'"), Nome());
  centro.setText(QStringLiteral("BIA D'ÁVILA"));
  EXPECT_TRUE(j.SaidaDbEdit(&centro));
  centro.clear();
  EXPECT_TRUE(j.SaidaDbEdit(&centro));  // empty is accepted
  centro.setText(QStringLiteral("NINGUEM"));
  EXPECT_FALSE(j.SaidaDbEdit(&centro));
  // The refusal names the content that was not found.
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Conteúdo Inexistente [NINGUEM] !!!")));
}

TEST_F(ConfiguracaoGeral, NumeroDaMaquinaCarimbado) {
  Sql(QStringLiteral("create table venda (recno int auto_increment primary key, maquina varchar(2))"), Nome());
  // The three states a sale can be in: blank, null and already marked by another machine.
  Sql(QStringLiteral("insert into venda (maquina) values (''),(null),('A1')"), Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Micro Local"));
  j.DbMaquina->setCurrentText(QStringLiteral("B3"));
  // The handler is called directly with the new number, after the box shows it.
  j.DbMaquinaChange(QStringLiteral("B3"));
  // The blank and the null sale take B3 and A1 is kept. group_concat skips nulls, so a sale left
  // unmarked would shorten the list.
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(maquina order by recno) from venda"), Nome()),
            QStringLiteral("B3,B3,A1"));
  // The number also reaches the terminal's row held by the window.
  EXPECT_EQ(TConfiguracaoGlobal::Valor(j.ConfigGrL, QStringLiteral("NumeroCaixa")), QStringLiteral("B3"));
  // The tables this installation does not have are passed over in silence.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(ConfiguracaoGeral, AbertaPeloMenuEFechadaRecarrega) {
  RegistrarConfiguracaoGlobal();
  Proceda->Decimais.Text = QStringLiteral("2");
  bool rodou = false;
  // The steps run while the menu's call has the window open, in place of a user. They capture
  // local variables by reference, so the hook is cleared right after the call.
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    rodou = true;
    j.treeChange(QStringLiteral("Variavéis Globais"));
    Digitar(j, QStringLiteral("DbDecimais"), QStringLiteral("4"));
    j.GravarConfigClick();
  };
  Modulos().Chamar(QStringLiteral("TConfiguracaoGlobal.MontaTela"));
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  // Without this check, a window that never opened would be seen only in the decimals.
  EXPECT_TRUE(rodou);
  // Closing reloaded the configuration of the whole program.
  EXPECT_EQ(Proceda->Decimais.Text, QStringLiteral("4"));
}

}  // namespace

namespace {

// With VARNEL_CAPTURA naming a folder, the window is saved there as a picture.
TEST_F(ConfiguracaoGeral, Captura) {
  // Without the variable the test is skipped, not failed, as it only produces a picture.
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.show();
  j.tree->setCurrentItem(j.tree->topLevelItem(0));
  // The tree is opened to its second level, and its second module if there is one, so that the
  // picture shows options and not only closed nodes.
  j.TreeDirRede->expandToDepth(1);
  if (j.TreeDirRede->topLevelItemCount() > 1) j.TreeDirRede->topLevelItem(1)->setExpanded(true);
  QApplication::processEvents();
  EXPECT_TRUE(j.grab().save(pasta + QStringLiteral("/configuracao-global.png")));
}

}  // namespace
