// The messenger between workstations on the run's server: ANA types to BIA
// by keys, BIA's panel (in this program or in a second instance on a folder
// of its own) notifies the message and her chat shows it and moves it to the
// history; presence, the list's pictures and the worker pass on
// the GUI thread; the reads that move only what they showed; a failed send
// that keeps the text.
#include "mensageiro_teste.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <map>

#include "crm/regras/mensageiro.h"
#include "crm/telas/mensageiro.h"
#include "platform/sistema_windows.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/pty_teste.h"

namespace {

const char* const kPastaDaBia = "VARNEL_MENSAGEIRO_PASTA_BIA";

QString UmaLinha(QString texto) { return texto.replace(QLatin1Char('\n'), QLatin1Char('|')); }

// BIA's workstation: a second program on a folder of its own over the same
// network database, with the server's clock of ANA's. She logs in, her panel
// runs its passes on its own timer until the notice comes; she clicks it and
// reads the chat. What the notice and the chat showed go to the output.
TEST(MensageiroOutraEstacao, BiaRecebe) {
  if (qEnvironmentVariableIsEmpty(kPastaDaBia)) GTEST_SKIP() << "runs only as the child of the test below";
  DefinirServidorLocal(ServidorDeTeste());
  TVariaveis variaveis;
  Variaveis = &variaveis;
  {
    TFormProceda proceda(qEnvironmentVariable(kPastaDaBia));
    TConexao& rede = proceda.VarnelRede;
    const qint64 segundos = QDateTime(QDate(2025, 3, 5), QTime(10, 0)).toSecsSinceEpoch();
    rede.AfterConnect = [&rede, segundos, original = rede.AfterConnect] {
      rede.Executar(QStringLiteral("set timestamp=%1").arg(segundos));
      if (original) original();
    };
    proceda.FormCreate();
    proceda.ApelidoUsuario.Text = QStringLiteral("BIA");
    proceda.QuorelAtivo = true;
    proceda.TipoMicro.Text = QStringLiteral("UNICO");
    QStringList sons;
    OuvinteSom() = [&sons](const QString& arquivo) { sons << QFileInfo(arquivo).fileName(); };
    LigarMensageiro();
    auto* painel = new TQuorellUsuario;
    // The pass every half second instead of every 30 (the test's only change).
    painel->TempoMensagem.setInterval(500);
    painel->show();
    std::printf("PRONTA\n");
    std::fflush(stdout);
    TQuorelDisplay* aviso = nullptr;
    const bool chegou = EsperarAte(
        [&aviso] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TQuorelDisplay*>(w); d && d->isVisible()) aviso = d;
          return aviso != nullptr;
        },
        60000);
    // She clicks it once it has slid in.
    if (chegou && EsperarAte([&aviso] { return aviso->height() == 200; }, 10000)) {
      std::printf("AVISO=%s\n", qPrintable(UmaLinha(aviso->MemoDisplay->toPlainText())));
      const QPointF meio(aviso->width() / 2.0, aviso->height() / 2.0);
      QMouseEvent clique(QEvent::MouseButtonPress, meio, aviso->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
      QApplication::sendEvent(aviso, &clique);
      if (EsperarAte([] { return QuorelDialogo && QuorelDialogo->isVisible(); }, 10000)) {
        std::printf("TITULO=%s\n", qPrintable(QuorelDialogo->windowTitle()));
        std::printf("CONVERSA=%s\n", qPrintable(UmaLinha(QuorelDialogo->rich->toPlainText())));
      }
    }
    std::printf("SONS=%s\n", qPrintable(sons.join(QLatin1Char(','))));
    std::fflush(stdout);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TQuorelDialogo*>(w) || qobject_cast<TQuorelDisplay*>(w)) delete w;
    delete painel;
    OuvinteSom() = nullptr;
  }
  Variaveis = nullptr;
}

// Two program instances on one server: ANA, in this one, chooses Bia on her
// panel and types to her by keys; BIA's program, on its own folder, is
// notified within its pass, and the chat opened from the notice shows the
// message, which leaves `conversa` for `conversahst` stamped as received.
TEST_F(Mensageiro, DuasInstanciasDoPrograma) {
  QTemporaryDir outra;
  ASSERT_TRUE(outra.isValid());
  const QString pastaBia = outra.path() + QLatin1Char('/') + Nome();
  ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), Pasta(), pastaBia}), 0);
  QProcess bia;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kPastaDaBia), pastaBia);
  bia.setProcessEnvironment(env);
  bia.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=MensageiroOutraEstacao.*")});
  ASSERT_TRUE(bia.waitForStarted());
  QByteArray lida;
  while (!lida.contains("PRONTA") && bia.waitForReadyRead(60000)) lida += bia.readAllStandardOutput();
  ASSERT_TRUE(lida.contains("PRONTA")) << lida.constData();

  // ANA's panel: Bia chosen by the arrows, Enter opens the chat.
  TQuorellUsuario* painel = Painel("ANA");
  Ativar(painel);
  painel->Tree->setFocus();
  for (int i = 0; i < painel->Tree->topLevelItemCount() && NomeFocado() == "Tree"; ++i) {
    if (painel->Tree->currentItem() && painel->Tree->currentItem()->text(0) == "Bia") break;
    Tecla(Qt::Key_Down);
  }
  ASSERT_EQ(painel->Tree->currentItem()->text(0), "Bia");
  Tecla(Qt::Key_Return, "\r");
  QPointer<TQuorelDialogo> ana = QuorelDialogo;
  ASSERT_NE(ana, nullptr);
  Ativar(ana);
  EXPECT_EQ(ana->windowTitle(), "Bia");
  EXPECT_EQ(NomeFocado(), "MemoDigitacao");
  DigitarEnter("Oi Bia, chegou o pedido?");
  Tecla(Qt::Key_Escape);

  ASSERT_TRUE(bia.waitForFinished(90000)) << lida.constData();
  const QString saida = QString::fromLocal8Bit(lida + bia.readAllStandardOutput());
  const auto campo = [&saida](const char* nome) {
    for (const QString& l : saida.split(QLatin1Char('\n')))
      if (l.startsWith(QLatin1String(nome) + QLatin1Char('='))) return l.section(QLatin1Char('='), 1);
    return QStringLiteral("?");
  };
  EXPECT_EQ(campo("AVISO"), "|Mensagem|de|Ana") << saida.toStdString();
  EXPECT_EQ(campo("TITULO"), "Ana");
  EXPECT_TRUE(campo("CONVERSA").contains(" Ana [ Escreve em 05/03/2025 10:00:00 ]|Oi Bia, chegou o pedido?"))
      << saida.toStdString();
  // The arrival sound with each notice (the panel notices again at every
  // pass while the message is unread, however slow the machine makes the
  // click), then the chat's sound once, as it reads it.
  const QStringList sons = campo("SONS").split(QLatin1Char(','));
  EXPECT_EQ(sons.value(0), "som1.wav") << saida.toStdString();
  EXPECT_EQ(sons.count("som2.wav"), 1) << saida.toStdString();
  EXPECT_EQ(sons.count("som1.wav") + 1, sons.size()) << saida.toStdString();
  EXPECT_EQ(V("select count(*) from conversa"), "0");
  EXPECT_EQ(V("select concat_ws('|',usuarioorigem,usuariodestino,datahorarecebido,assunto) from conversahst"),
            "ANA|Bia|2025-03-05 10:00:00|Oi Bia, chegou o pedido?");
}

// ANA types to BIA by keys; BIA's panel notifies it within its pass and the
// chat opened from the notice shows it, stamps it and moves it.
// The panel stands against the screen's right edge, wholly on the screen
// with its frame, once its width settled with its contents (it is wider than
// it is first made).
TEST_F(Mensageiro, PainelInteiroNaBordaDaTela) {
  TQuorellUsuario* painel = Painel("ANA");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect moldura = painel->frameGeometry();
  EXPECT_EQ(moldura.right(), tela.right()) << moldura.x() << "+" << moldura.width() << " on " << tela.width();
  EXPECT_GE(moldura.left(), tela.left());
  EXPECT_LE(moldura.bottom(), tela.bottom());
}

TEST_F(Mensageiro, ConversaPeloTeclado) {
  QPointer<TQuorelDialogo> ana = AbrirConversa("BIA");
  ASSERT_NE(ana, nullptr);
  Ativar(ana);
  EXPECT_EQ(ana->windowTitle(), "Bia");
  EXPECT_EQ(NomeFocado(), "MemoDigitacao");
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(ana->frameGeometry())) << tela.width() << "x" << tela.height();
  Digitar("   ");
  Tecla(Qt::Key_Return, "\r");  // only blanks: nothing sent
  EXPECT_EQ(V("select count(*) from conversa"), "0");
  ana->MemoDigitacao->clear();
  DigitarEnter("Oi Bia, it's ok?");
  EXPECT_EQ(V("select concat_ws('|',usuarioorigem,usuariodestino,datahoraenviado,assunto,"
              "coalesce(datahorarecebido,'-')) from conversa"),
            "ANA|Bia|2025-03-05 10:00:00|Oi Bia, it's ok?|-");
  EXPECT_TRUE(ana->MemoDigitacao->toPlainText().isEmpty());
  EXPECT_TRUE(ana->rich->toPlainText().contains(" Ana [ Escreve em 05/03/2025 10:00:00 ]\nOi Bia, it's ok?"));
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_MENSAGEIRO");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(ana && ana->isVisible());

  // BIA's workstation: her panel's pass finds the message.
  TQuorellUsuario* painel = Painel("BIA");
  EXPECT_EQ(Lista(painel), QStringList({"Ana:3", "Beto:2", "Kelvar1:2"}));
  TQuorelDisplay* aviso = Notificacao();
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->MemoDisplay->toPlainText(), "\nMensagem\nde\nAna");
  aviso->TimerEntradaX();
  EXPECT_EQ(aviso->height(), 200);
  EXPECT_EQ(m_sons, QStringList({"som1.wav"}));
  aviso->Abrir();
  TQuorelDialogo* bia = QuorelDialogo;
  ASSERT_NE(bia, nullptr);
  EXPECT_EQ(bia->windowTitle(), "Ana");
  EXPECT_TRUE(bia->rich->toPlainText().contains(" Ana [ Escreve em 05/03/2025 10:00:00 ]\nOi Bia, it's ok?"));
  EXPECT_EQ(m_sons, QStringList({"som1.wav", "som2.wav"}));
  EXPECT_EQ(V("select count(*) from conversa"), "0");
  EXPECT_EQ(V("select concat_ws('|',usuarioorigem,usuariodestino,datahorarecebido,assunto) from conversahst"),
            "ANA|Bia|2025-03-05 10:00:00|Oi Bia, it's ok?");
  // A second click brings the same window back.
  EXPECT_EQ(AbrirConversa("Ana"), bia);
  if (!foto.isEmpty()) {
    painel->move(tela.width() - painel->width(), 0);
    bia->grab().save(foto);
  }
  // The next pass: nothing unread, no notice.
  aviso->close();
  painel->MontaX();
  EXPECT_EQ(Lista(painel), QStringList({"Ana:5", "Beto:2", "Kelvar1:2"}));
}

// Shown at login the panel leaves the keys on the main window; asked for
// from the menu's "Quorell" it takes them on its list: Down to a user,
// Enter opens the chat, Enter sends what is typed.
TEST_F(Mensageiro, PainelPedidoTomaOTeclado) {
  TQuorellUsuario* painel = Painel("ANA");
  QWidget menu;
  menu.setObjectName(QStringLiteral("menu"));
  Ativar(&menu);
  ASSERT_EQ(QApplication::activeWindow(), &menu);
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloCrm([&entradas](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  ASSERT_TRUE(entradas.at("QuorellUsuario.Restaurar")({}));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), painel);
  ASSERT_EQ(Focado(), painel->Tree) << NomeFocado().toStdString();
  for (int i = 0; i < 5 && !(painel->Tree->currentItem() && painel->Tree->currentItem()->text(0) == "Bia"); ++i)
    Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return, "\r");
  ASSERT_NE(QuorelDialogo, nullptr);
  EXPECT_EQ(QuorelDialogo->windowTitle(), "Bia");
  EXPECT_EQ(NomeFocado(), "MemoDigitacao");
  DigitarEnter("Pelo teclado");
  EXPECT_EQ(V("select concat_ws('|',usuarioorigem,usuariodestino,assunto) from conversa"), "ANA|Bia|Pelo teclado");
  // Esc closes the chat and the keys go back to the window in use, not to
  // the panel they came through.
  Tecla(Qt::Key_Escape);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &menu);
}

// A chat opened from a notice while the user works elsewhere: Esc gives the
// keys back to that window; closed by itself without them, it takes none.
TEST_F(Mensageiro, ConversaFechadaDevolveAsTeclas) {
  Painel("ANA");
  QWidget menu, outra;
  menu.setObjectName(QStringLiteral("menu"));
  outra.setObjectName(QStringLiteral("outra"));
  Ativar(&menu);
  QPointer<TQuorelDialogo> d = AbrirConversa("BIA");
  ASSERT_NE(d, nullptr);
  Ativar(d);
  Tecla(Qt::Key_Escape);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(d && d->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &menu);

  d = AbrirConversa("BIA");
  ASSERT_NE(d, nullptr);
  Ativar(&outra);
  d->close();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &outra);
}

// Beside the window in use, never over it nor with its keys: the panel is
// not kept above every window (the one the user works in is raised over
// it), and a request to activate it, as the window manager's when the
// window that had the keys closes, leaves them where they are; asked for
// from the menus it takes them (above), and once it lost them it takes
// none again.
TEST_F(Mensageiro, PainelNuncaSobreAJanelaEmUsoNemComAsTeclas) {
  TQuorellUsuario* painel = Painel("ANA");
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(painel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QWidget menu;
  menu.setObjectName(QStringLiteral("menu"));
  menu.setGeometry(10, 10, 300, 200);
  Ativar(&menu);
  ASSERT_TRUE(painel->isVisible());
  painel->activateWindow();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &menu);
  painel->AceitarTeclas();
  painel->activateWindow();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), painel);
  Ativar(&menu);
  painel->activateWindow();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &menu);
}

// The panel stays where the program put it: a drag or a resize by the
// window manager is undone.
TEST_F(Mensageiro, PainelNaoSeMoveNemMudaDeTamanho) {
  TQuorellUsuario* painel = Painel("ANA");
  ASSERT_TRUE(painel->isVisible());
  // Its place once its frame came (the frame is part of what stays on the screen).
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QRect lugar = painel->geometry();
  ASSERT_NE(painel->windowHandle(), nullptr);
  painel->windowHandle()->setPosition(lugar.topLeft() - QPoint(200, 0));
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(painel->geometry(), lugar);
  painel->windowHandle()->resize(lugar.width() + 150, lugar.height() / 2);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(painel->geometry(), lugar);
}

// Its contents growing after it is shown (the layout widens it) keep it
// against the screen's right edge, wholly on the screen.
TEST_F(Mensageiro, PainelQueCresceFicaNaBordaDaTela) {
  TQuorellUsuario* painel = Painel("ANA");
  ASSERT_TRUE(painel->isVisible());
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const int largura = painel->width();
  const int borda = painel->screen()->availableGeometry().right();
  // Frame included.
  ASSERT_EQ(painel->frameGeometry().right(), borda);
  painel->PnNome->setFixedWidth(largura);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_GT(painel->width(), largura);
  EXPECT_EQ(painel->frameGeometry().right(), borda);
}

// Three unread rows oldest first under red headers; a row arriving between
// the read and the receipt stays unread; a send that fails keeps the text.
TEST_F(Mensageiro, LeituraMoveSoOQueMostrou) {
  Rede("insert into conversa (usuarioorigem,usuariodestino,datahoraenviado,assunto) values "
       "('BIA','ANA','2025-03-05 09:58:00','segunda'),('BIA','ANA','2025-03-05 09:57:00','primeira'),"
       "('BIA','ANA','2025-03-05 09:59:00','terceira'),('BETO','ANA','2025-03-05 09:00:00','do beto')");
  Proceda->ApelidoUsuario.Text = "ANA";
  const auto lidas = MensageiroDados::NaoLidas(Proceda->VarnelRede, "ANA", "Bia");
  ASSERT_EQ(lidas.size(), 3u);
  EXPECT_EQ(lidas[0].Assunto, "primeira");
  EXPECT_EQ(lidas[2].Assunto, "terceira");
  Rede("insert into conversa (usuarioorigem,usuariodestino,datahoraenviado,assunto) values "
       "('BIA','ANA','2025-03-05 09:59:30','no meio')");
  QList<qint64> recnos;
  for (const auto& m : lidas) recnos << m.Recno;
  EXPECT_EQ(MensageiroDados::Receber(recnos, QDateTime(QDate(2025, 3, 5), QTime(10, 0)), false), 3);
  EXPECT_EQ(V("select group_concat(assunto order by recno) from conversa"), "do beto,no meio");
  EXPECT_EQ(V("select count(*) from conversa where datahorarecebido is not null"), "0");
  EXPECT_EQ(V("select group_concat(assunto order by recno) from conversahst"), "primeira,segunda,terceira");

  // The window: the row left shown under a red header, then moved.
  TQuorelDialogo* d = AbrirConversa("bia");
  QTextCursor c(d->rich->document());
  EXPECT_EQ(d->rich->document()->firstBlock().text(), " Bia [ Escreve em 05/03/2025 09:59:30 ]");
  c.setPosition(3);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
  EXPECT_TRUE(c.charFormat().fontWeight() == QFont::Bold);
  EXPECT_EQ(V("select group_concat(assunto order by recno) from conversa"), "do beto");
  EXPECT_EQ(m_sons, QStringList({"som2.wav"}));
  d->LeituraTimer();  // nothing new: no sound
  EXPECT_EQ(m_sons.size(), 1);

  // A send the server refuses: the user is told and the text stays.
  Rede("rename table conversa to conversa_fora");
  d->MemoDigitacao->setPlainText("it's \"mine\"");
  d->BtEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a mensagem não foi entregue a Bia")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(d->MemoDigitacao->toPlainText(), "it's \"mine\"");
  Rede("rename table conversa_fora to conversa");
  d->BtEnviarClick();
  EXPECT_EQ(V("select assunto from conversa where usuariodestino='Bia'"), "it's \"mine\"");
}

// Presence: a stamp 61 s older than the clock is cleared (off line), 60 s
// stays; women on line get their own picture; the logged user and nobody
// else is left out. In thread mode the list changes on the GUI thread and
// the notice crosses over through the hub's timer.
TEST_F(Mensageiro, PresencaEPassoNaThread) {
  Rede("delete from usuario");
  Rede("insert into usuario (usuario,dataatividade,sexo) values ('ANA','2025-03-05 10:00:00','F'),"
       "('BIA','2025-03-05 09:58:59','F'),('CARLA','2025-03-05 09:59:00','F'),('BETO','2025-03-05 09:59:30','M'),"
       "('DUDA',null,'F')");
  TQuorellUsuario* painel = Painel("ANA");
  EXPECT_EQ(Lista(painel), QStringList({"Beto:1", "Carla:5", "Bia:2", "Duda:2"}));
  EXPECT_EQ(V("select coalesce(dataatividade,'-') from usuario where usuario='BIA'"), "-");
  EXPECT_EQ(V("select dataatividade from usuario where usuario='CARLA'"), "05/03/2025 09:59:00");
  EXPECT_EQ(painel->PnNome->toPlainText(), "A\nn\na");
  EXPECT_TRUE(painel->TempoMensagem.isActive());

  Rede("insert into conversa (usuarioorigem,usuariodestino,datahoraenviado,assunto) values "
       "('DUDA','ANA','2025-03-05 09:00:00','oi')");
  painel->QuorelThread = true;
  painel->Image1Click();
  EXPECT_TRUE(painel->PassoEmCurso());
  painel->Image1Click();  // a second ask while the pass runs is dropped
  for (int i = 0; i < 500 && painel->PassoEmCurso(); ++i) {
    QThread::msleep(10);
    QCoreApplication::processEvents();
  }
  ASSERT_FALSE(painel->PassoEmCurso());
  EXPECT_EQ(painel->ThreadDaArvore, QThread::currentThread());
  EXPECT_EQ(Lista(painel), QStringList({"Beto:1", "Carla:5", "Bia:2", "Duda:3"}));
  EXPECT_EQ(Proceda->UsuarioMensagemQuorel.Text, "Duda");
  EXPECT_TRUE(Proceda->TimerQuorel.isActive());
  EXPECT_EQ(Notificacao(), nullptr);
  Proceda->TimerQuorelTimer();
  ASSERT_NE(Notificacao(), nullptr);
  EXPECT_EQ(Notificacao()->Remetente, "Duda");

  // The login's close takes the open chats with it.
  QPointer<TQuorelDialogo> beto = AbrirConversa("Beto");
  painel->close();
  EXPECT_FALSE(beto && beto->isVisible());
}

// The broadcast lists: on line pre-ticked, off line not, never the maker's
// accounts; an empty text goes to every ticked user.
TEST_F(Mensageiro, Distribuir) {
  Proceda->ApelidoUsuario.Text = "ANA";
  Rede("insert into usuario (usuario,dataatividade) values ('KELVARAPP',null),('Kelvar2','2025-03-05 10:00:00')");
  TQuorelDialogo* d = AbrirConversa("Bia");
  d->BtDistribuirClick();
  ASSERT_TRUE(d->PnDistribuir->isVisible());
  const auto itens = [](QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? "+" : "");
    return r;
  };
  EXPECT_EQ(itens(d->CbOnLine), QStringList({"Bia+"}));
  EXPECT_EQ(itens(d->CbOffLine), QStringList({"Beto"}));
  EXPECT_EQ(d->BtMarcarOnLine->text(), "Desmarcar Todos");
  d->BtMarcarOffLineClick();
  EXPECT_EQ(itens(d->CbOffLine), QStringList({"Beto+"}));
  EXPECT_EQ(d->BtMarcarOffLine->text(), "Desmarcar Todos");
  d->BtDistribuirEnviarClick();
  EXPECT_FALSE(d->PnDistribuir->isVisible());
  EXPECT_EQ(V("select group_concat(concat(usuariodestino,'[',assunto,']') order by recno) from conversa"),
            "Bia[],Beto[]");

  // A message from a maker's account closes its chat 30 s after it showed.
  Rede("insert into conversa (usuarioorigem,usuariodestino,datahoraenviado,assunto) values "
       "('kelVAR2','ANA','2025-03-05 09:00:00','suporte')");
  QPointer<TQuorelDialogo> suporte = AbrirConversa("Kelvar2");
  EXPECT_TRUE(suporte->TempoKelvar.isActive());
  EXPECT_EQ(suporte->TempoKelvar.interval(), 30000);
  suporte->TempoKelvarTimer();
  EXPECT_FALSE(suporte && suporte->isVisible());
}

}  // namespace
