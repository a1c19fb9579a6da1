// The back office on the real display, from an empty folder: the shop's
// data kept by "Backup" and brought back by "Restaurar BackUp" from the
// utilities, by keys: a city registered before the copy stays, one
// registered after it is gone once the program, ended by the restore, is
// started again. The accounts' column list previewed, saved as PDF and sent
// by e-mail to the shop's own mail server (a loopback one with no login),
// each read back.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

#include "roteiros_reais/roteiro_loja.h"
#include "support/servidor_ftp.h"
#include "support/servidor_smtp_teste.h"

namespace {

class EscritorioReal : public RoteiroLoja {
protected:
  // The main menu's icon strip (below the panel of a module): the first
  // module's panel (Tab into it), Down past its rows onto the strip's first
  // picture, then `direitas` Rights to the picture and Enter. The pictures:
  // the phones, "Ponto Eletrônico", "Quorell", the phone book, the visits'
  // agenda, the course, "Tessara", ...
  void AbrirNaFaixa(int direitas) {
    ASSERT_TRUE(MenuAtivo());
    VoltarALista();
    Teclas(QStringLiteral("Home"));
    Teclas(QStringLiteral("Tab"));
    for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("Down"));
    for (int i = 0; i < direitas; ++i) Teclas(QStringLiteral("Right"));
    Teclas(QStringLiteral("Return"));
  }
};

TEST_F(EscritorioReal, CopiaERestauroPeloTeclado) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("cidade antes da cópia"));
  CidadeRegistrada(QStringLiteral("CAMPINAS"), QStringLiteral("3509502"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("cópia"));
  CopiaDoDia(QStringLiteral("cidade"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("cidade depois da cópia"));
  CidadeRegistrada(QStringLiteral("JUNDIAI"), QStringLiteral("3525904"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("restauro"));
  RestaurarCopiaDoDia();
  ASSERT_FALSE(HasFatalFailure());

  // Started again: the city of before the copy is there, the later one gone.
  Passo(QStringLiteral("de volta"));
  ASSERT_TRUE(IniciarPrograma());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Acesso ao Varnel*"), 90000));
  DigitarEnter(QStringLiteral("ANA"));
  DigitarEnter(QStringLiteral("SEGREDO"));
  ASSERT_TRUE(ResponderAte(
      [&] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QString::fromLatin1(kMenu)); },
      QStringLiteral("the main menu")));
  ASSERT_TRUE(MenuAtivo());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(cidade order by cidade) from cidade where cidade in "
                                          "('CAMPINAS','JUNDIAI')"),
                           QStringLiteral("CAMPINAS")));
}

// The shop's mail server on "Email" (its address and port, no account);
// the shop's account at the bank typed in Financeiro, "Conta corrente",
// whose "Preview" (Alt+P) lists the active accounts in columns, saved by
// "PDF" (Alt+P) and read back; "E-mail" (Alt+E) opens the composer on the
// list, the recipient, subject and reply address typed along its Tabs,
// " Enviar" (Alt+E): the server holds the message, sent without a login.
TEST_F(EscritorioReal, ListagemEmPdfEPorEmail) {
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("simples"))) << smtp.Erros().toStdString();
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("servidor de e-mail"));
  const QString porta = QString::number(smtp.Porta);
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  CamposDaPagina(QStringLiteral("Email"), {{1, QStringLiteral("127.0.0.1")}, {4, porta}});
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',servidor,emailporta) from configgeral"),
                     QStringLiteral("127.0.0.1|") + porta);
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("conta no banco"));
  ContaBancaria();
  ASSERT_FALSE(HasFatalFailure());

  // The window lists the active accounts: the one typed.
  Passo(QStringLiteral("listagem das contas"));
  const QStringList conta{QStringLiteral("ITAU LOJA"), QString::fromUtf8("ITAÚ"), QStringLiteral("12345-7"),
                          QStringLiteral("0057")};
  AbrirNoModulo(Modulo::Financeiro, QStringList(11, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Conta Corrente*")));
  Teclas(QStringLiteral("Alt+P"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório"), 60000));
  Teclas(QStringLiteral("Alt+P"));
  DigitarEnter(QStringLiteral("contas"));
  ASSERT_TRUE(EsperarArquivo(QStringLiteral("pdf/contas.pdf")));
  const QString pdf = TextoDoPdfDoPrograma(QStringLiteral("pdf/contas.pdf"));
  for (const QString& trecho : QStringList{QStringLiteral("Nome da Conta"), QStringLiteral("Nome do Banco"),
                                           QStringLiteral("Número da Conta"), QStringLiteral("Agência")} +
                                   conta)
    EXPECT_TRUE(pdf.contains(trecho)) << trecho.toStdString() << "\n" << pdf.toStdString();

  Passo(QStringLiteral("e-mail da listagem"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório")));
  Teclas(QStringLiteral("Alt+E"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Enviar E-mail")));
  Digitar(QStringLiteral("contador@escritorio.test"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("Contas da loja"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Ctrl+A"));
  Digitar(QStringLiteral("ana@loja.test"));
  Teclas(QStringLiteral("Alt+E"));
  ASSERT_TRUE(Esperar([&] { return !smtp.Mensagem(1).isEmpty(); }, QStringLiteral("the message at the server")))
      << smtp.Erros().toStdString();
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m[QStringLiteral("rcpt_tos")].toArray().toVariantList(), QVariantList{"contador@escritorio.test"});
  EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Contas da loja"));
  EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), QStringLiteral("ana@loja.test"));
  EXPECT_FALSE(m[QStringLiteral("autenticado")].toBool());
  QString html;
  for (const QJsonValue& v : m[QStringLiteral("partes")].toArray())
    if (v.toObject()[QStringLiteral("tipo")] == QStringLiteral("text/html"))
      html = v.toObject()[QStringLiteral("texto")].toString();
  for (const QString& trecho : conta) EXPECT_TRUE(html.contains(trecho)) << trecho.toStdString() << "\n" << html.toStdString();
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Enviar E-mail")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Conta Corrente*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Conta Corrente*")));
  ASSERT_TRUE(MenuAtivo());
}

// The organizer ("Tessara" on the icon strip), maximised with the keys on
// its tree: Insert opens the inclusion, its fields typed along their Tabs
// (the client, past "Privado" to the contact, the priority; the subject and
// the activity's name each drop their table's list, the entry typed and
// Enter chooses it and goes on to the next field; the relation, the
// deadline, past the value to the description, the responsible), Alt+S
// writes it; the tree walked to it (the sector, its
// responsible, the activity), Shift+Tab from the tree to its progress grid:
// on the entry's "Ciente" Enter opens the reminder, Alt+S acknowledges it;
// on "Conclusão" Enter opens the conclusion, the solution typed, two Tabs to
// "Retorno ao Cliente", Space stamps it, Alt+S: the activity is archived
// and out of the tree's count. Esc closes the organizer.
TEST_F(EscritorioReal, OrganizadorPeloTeclado) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("organizador"));
  AbrirNaFaixa(6);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral(" 0 Atividade(s)*"), 60000));

  Passo(QStringLiteral("atividade incluida"));
  const QString prazo = Hoje().addDays(2).toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("1800");
  Teclas(QStringLiteral("Insert"));
  Digitar(QStringLiteral("PADARIA SOL"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("JOSE"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("N"));
  Teclas(QStringLiteral("Tab"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
  const unsigned long assuntos = Tela.JanelaAtiva().Id;
  DigitarEnter(QStringLiteral("ASSUNTOS INTERNOS"));
  ASSERT_TRUE(Esperar([&] { return Tela.JanelaAtiva().Id != assuntos; }, QStringLiteral("the subjects' list to close")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
  DigitarEnter(QString::fromUtf8("ATA DE REUNIÃO"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral(" 0 Atividade(s)*")));
  Teclas(QStringLiteral("Tab"));
  Digitar(prazo);
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("Trocar a senha do caixa"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("A"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(
      QStringLiteral("select concat_ws('|',numero,cliente,contato,prioridade,assunto,resumoproblema,"
                     "date_format(PrazoConclusao,'%d%m%Y%H%i'),responsavel,problema) from atendcli"),
      QStringLiteral("AT-00000001/%1|PADARIA SOL|JOSE|NORMAL|ASSUNTOS INTERNOS|%2|%3|ANA|Trocar a senha do caixa")
          .arg(Hoje().toString(QStringLiteral("yy")), QString::fromUtf8("ATA DE REUNIÃO"), prazo)));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral(" 1 Atividade(s)*")));

  Passo(QStringLiteral("ciente"));
  for (const char* k : {"Down", "Right", "Down", "Down", "Right", "Down"}) Teclas(QString::fromLatin1(k));
  Teclas(QStringLiteral("Shift+Tab"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Alt+S"));
  // The responsible's entry (the creator's is concluded as it is made):
  // acknowledged, its reminder at the deadline.
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),date_format(max(alerta),'%d%m%Y%H%i')) from "
                                          "andamat where atendente='ANA' and fim is null and ciente is not null"),
                           QStringLiteral("1|") + prazo));

  Passo(QStringLiteral("conclusao"));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Return"));
  Digitar(QStringLiteral("Senha trocada"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',solucao,fim is not null,retornocliente is not null) "
                                          "from concluid where cliente='PADARIA SOL'"),
                           QStringLiteral("Senha trocada|1|1")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from atendcli"), QStringLiteral("0")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral(" 0 Atividade(s)*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Atividade(s)*")));
  ASSERT_TRUE(MenuAtivo());
}

// The messenger between two users: ANA registers BIA (with her password),
// changes user (Esc on the module list, "Sim"), BIA logs in; "Quorell" on
// the icon strip gives her panel the keys, Down to Ana, Enter opens their
// chat, the message typed and sent with Enter waits for Ana on the server.
// Esc closes the chat.
TEST_F(EscritorioReal, MensagemEntreDuasUsuarias) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("funcionaria"));
  FuncionariaDoCaixa();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("troca de usuaria"));
  VoltarALista();
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
  Teclas(QStringLiteral("Alt+S"));
  Entrar(QStringLiteral("BIA"), QStringLiteral("1234"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("mensageiro"));
  AbrirNaFaixa(2);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Quorel")));
  Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ana")));
  DigitarEnter(QStringLiteral("Chegou o pedido?"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',usuarioorigem,usuariodestino,assunto) from conversa"),
                           QStringLiteral("BIA|Ana|Chegou o pedido?")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Ana")));
}

// The visits' agenda with a prospect: "Tabela de cliente potencial" (the
// Tables' panel's second tile), Insert, the trade name and the legal name
// (Enter after each), Alt+S. "Agenda de visita" on the icon strip opens on
// the user's row of the week: Right to Tuesday, Enter opens "Dados da
// Marcação" on the client, Tab to the prospect, the start of its name, Tab
// to the start, Home, the moment typed; Alt+G refuses it without the
// observation ("Atenção", Enter leaves the keys on it), typed; Alt+G books
// it under the prospect's whole name. Esc closes the agenda. Back in the prospects, "Converte
// Cliente" (Alt+C), "Sim": the prospect is a customer.
TEST_F(EscritorioReal, VisitaAClientePotencialConvertido) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("cliente potencial"));
  AbrirNoModulo(Modulo::Tabelas, {QStringLiteral("Right")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Potencia*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("BAR DO ZE"));
  DigitarEnter(QStringLiteral("ZE BEBIDAS LTDA"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,nome) from clipot"),
                           QStringLiteral("BAR DO ZE|ZE BEBIDAS LTDA")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Potencia*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Potencia*")));

  Passo(QStringLiteral("visita marcada"));
  const QString inicio = Hoje().addDays(1).toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("0930");
  AbrirNaFaixa(4);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Agenda de Visita")));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("BAR DO"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Home"));
  Digitar(inicio);
  // Refused without the observation, whose page the notice leaves open
  // with the keys on it.
  Teclas(QStringLiteral("Alt+G"));
  ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Atenção")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Agenda de Visita")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from agenda")), QStringLiteral("0"));
  Digitar(QStringLiteral("Levar o cardapio"));
  Teclas(QStringLiteral("Alt+G"));
  ASSERT_TRUE(EsperarValor(
      QStringLiteral("select concat_ws('|',vendedor,fantasia,date_format(datainicio,'%d%m%Y%H%i'),observacao) from "
                     "agenda"),
      QStringLiteral("ANA|BAR DO ZE|%1|Levar o cardapio").arg(inicio)));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Agenda de Visita")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Agenda de Visita")));
  // The keys back on the strip's picture once the main window has them: Up
  // to the panel above it, whence the walk back to the module list goes.
  ASSERT_TRUE(MenuAtivo());
  Teclas(QStringLiteral("Up"));

  Passo(QStringLiteral("convertido em cliente"));
  AbrirNoModulo(Modulo::Tabelas, {QStringLiteral("Right")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Potencia*")));
  Teclas(QStringLiteral("Alt+C"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,nome) from cliente where fantasia='BAR DO ZE'"),
                           QStringLiteral("BAR DO ZE|ZE BEBIDAS LTDA")));
}

// The time clock: BIA registered (see NovaFuncionaria) with the clock on
// ("Ponto Eletrônico" page, two Ctrl+Tabs from "Operacional": "S", her
// pocket password, today's four times along the week's grid).
// "Ponto Eletrônico" on the icon strip, her name (the first letter picks
// it), Enter, her password, Enter: the punch waits on its "&Siga" (Space
// records it, the window closes). Twice: the entry and the exit of the
// morning. Again, Ctrl+Tab to "Acesso Completo", her name over the logged
// user's, Enter, three Tabs to "Montar" (Space loads her month), Alt+I
// previews the timesheet, Alt+P saves it as PDF: today's line holds the
// planned times and the punches as stored. Esc closes the preview, back
// on the time clock; Esc closes it.
TEST_F(EscritorioReal, PontoComFolhaImpressa) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("funcionaria do ponto"));
  const QDate hoje = Hoje();
  NovaFuncionaria();
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Ctrl+Tab"));
  Digitar(QStringLiteral("S"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("4321"));
  Teclas(QStringLiteral("Tab"));
  for (int i = 0; i < 4 * (hoje.dayOfWeek() - 1); ++i) Teclas(QStringLiteral("Tab"));
  const QStringList horarios{QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("13:00"),
                             QStringLiteral("18:00")};
  for (const QString& h : horarios) {
    Digitar(QString(h).remove(QLatin1Char(':')));
    Teclas(QStringLiteral("Tab"));
  }
  Teclas(QStringLiteral("Alt+S"));
  static const char* const kDias[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
  const QString dia = QString::fromLatin1(kDias[hoje.dayOfWeek() - 1]);
  ASSERT_TRUE(EsperarValor(
      QStringLiteral("select concat_ws('|',registrapontoeletronico,senha,left(%1entradaturnoum,5),left(%1saidaturnoum,5),"
                     "left(%1entradaturnodois,5),left(%1saidaturnodois,5)) from vendedor where apelido='BIA'")
          .arg(dia),
      QStringLiteral("S|4321|") + horarios.join(QLatin1Char('|'))));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));

  const QString linhaDeHoje = QStringLiteral("from ponto where usuario='BIA' and data='%1'")
                                  .arg(hoje.toString(QStringLiteral("yyyy-MM-dd")));
  for (const char* coluna : {"entradaturnoum", "saidaturnoum"}) {
    Passo(QString::fromLatin1(coluna));
    AbrirNaFaixa(1);
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Ponto Eletrônico"), 60000));
    Digitar(QStringLiteral("B"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("4321"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select %1 is not null ").arg(QString::fromLatin1(coluna)) + linhaDeHoje,
                             QStringLiteral("1")));
    ASSERT_TRUE(JanelaFechada(QString::fromUtf8("Ponto Eletrônico")));
    ASSERT_TRUE(MenuAtivo());
    Teclas(QStringLiteral("Up"));
  }
  // The month was built from her week, today's row planned from it.
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',left(entradaprevistaturnoum,5),left(saidaprevistaturnoum,5),"
                                 "left(entradaprevistaturnodois,5),left(saidaprevistaturnodois,5),entradaturnodois is null) ") +
                  linhaDeHoje),
            horarios.join(QLatin1Char('|')) + QStringLiteral("|1"));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from ponto where usuario='BIA'")), QString::number(hoje.daysInMonth()));

  Passo(QStringLiteral("folha de ponto"));
  AbrirNaFaixa(1);
  ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Ponto Eletrônico"), 60000));
  Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Ctrl+A"));
  DigitarEnter(QStringLiteral("BIA"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Alt+I"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório"), 60000));
  Teclas(QStringLiteral("Alt+P"));
  DigitarEnter(QStringLiteral("ponto"));
  ASSERT_TRUE(EsperarArquivo(QStringLiteral("pdf/ponto.pdf")));
  // The page in its columns: the day's line holds its times.
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), PastaDoPrograma() + QStringLiteral("/pdf/ponto.pdf"), QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(pdf.contains(QStringLiteral("Horas Trabalhadas de BIA M%1s/Ano=%2")
                               .arg(QChar(0xea), hoje.toString(QStringLiteral("MM/yyyy")))))
      << pdf.toStdString();
  const QStringList batidas =
      Valor(QStringLiteral("select concat_ws('|',left(entradaturnoum,5),left(saidaturnoum,5)) ") + linhaDeHoje)
          .split(QLatin1Char('|'));
  const QStringList linhas = pdf.split(QLatin1Char('\n'));
  const QRegularExpression doDia(QStringLiteral("^\\s*%1\\s").arg(hoje.toString(QStringLiteral("dd/MM/yyyy"))));
  const auto linha =
      std::find_if(linhas.begin(), linhas.end(), [&](const QString& l) { return doDia.match(l).hasMatch(); });
  ASSERT_NE(linha, linhas.end()) << pdf.toStdString();
  for (const QString& trecho : horarios + batidas)
    EXPECT_TRUE(linha->contains(trecho)) << trecho.toStdString() << "\n" << linha->toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("Ass: BIA"))) << pdf.toStdString();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Ponto Eletrônico")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QString::fromUtf8("Ponto Eletrônico")));
  ASSERT_TRUE(MenuAtivo());
}

// Charts with a drill-down on a sale made by keys (see VendaNoMovimento),
// paid in two boletos (see PagarAPrazo).
// Reports, "Gráficos": "Distribuíção de Entradas" (Down twice), three Tabs
// to the due dates' period, from today to 90 days on, Alt+S draws the pie
// of the result centres and gives the keys to it; Right picks the slice,
// Enter opens it into its plans, again into its titles (the pie and the
// grid): the sale's two instalments. Esc leaves the chart, Esc the window.
TEST_F(EscritorioReal, GraficoComExtratificacao) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  VendaNoMovimento(true);
  ASSERT_FALSE(HasFatalFailure());
  PagarAPrazo(QStringLiteral("Lançar Recebimentos*"), QStringLiteral("2"), QStringLiteral("BOLETO"),
              QStringLiteral("PADARIA SOL"));
  ASSERT_FALSE(HasFatalFailure());
  const QString titulos = QStringLiteral("select group_concat(recno order by recno) from recpag where cliente='PADARIA SOL' "
                                         "and custoprincipal='VENDAS' and custosecundario='VENDA DE PRODUTOS'");
  const QString recnos = Valor(titulos);
  ASSERT_EQ(recnos.count(QLatin1Char(',')), 1) << recnos.toStdString();
  const QString total = Valor(QStringLiteral("select round(sum(valorprevisto)) from recpag where cliente='PADARIA SOL'"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
  FecharMovimento();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("grafico das entradas"));
  const QString graficos = QString::fromUtf8("Análise de Resultados por Gráficos");
  AbrirNoModulo(Modulo::Relatorios, {QStringLiteral("Right")});
  ASSERT_TRUE(JanelaAtiva(graficos, 60000));
  Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Down"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Home"));
  Digitar(Hoje().toString(QStringLiteral("ddMMyyyy")));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Home"));
  Digitar(Hoje().addDays(90).toString(QStringLiteral("ddMMyyyy")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(graficos));
  // The drilled pie and its grid live in the work table of the machine's
  // own database.
  const QString extrate = NomeDoBanco() + QStringLiteral("tmp.extrate");
  Passo(QStringLiteral("planos do centro"));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(
      QStringLiteral("select group_concat(concat(custosecundario,'=',round(saldo))) from ") + extrate,
      QStringLiteral("VENDA DE PRODUTOS=") + total));
  Passo(QStringLiteral("titulos do plano"));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(registro order by registro) from ") + extrate, recnos));
  EXPECT_EQ(Valor(QStringLiteral("select round(sum(saldo)) from ") + extrate), total);
  ASSERT_TRUE(JanelaAtiva(graficos));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(graficos));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(graficos));
  ASSERT_TRUE(MenuAtivo());
}

// Archiving: the day's sale (see VendaNoMovimento) sent to the history
// (see ArquivarPeriodo, the day as the period): the sale and its line are in
// the history, no longer live; brought back the same way.
TEST_F(EscritorioReal, VendaArquivadaETrazidaDeVolta) {
  LojaNovaComVenda();
  ASSERT_FALSE(HasFatalFailure());
  const QString onde = QStringLiteral(
      "select concat_ws('|',(select count(*) from venda where cliente='PADARIA SOL'),(select count(*) from vendadet d "
      "join venda v on v.numero=d.numero where v.cliente='PADARIA SOL'),(select count(*) from movihst where "
      "cliente='PADARIA SOL'),(select count(*) from dethst where codigo='00001'))");
  ASSERT_EQ(Valor(onde), QStringLiteral("1|1|0|0"));
  for (const auto& [volta, esperado] : QList<std::pair<bool, QString>>{{false, QStringLiteral("0|0|1|1")},
                                                                       {true, QStringLiteral("1|1|0|0")}}) {
    ArquivarPeriodo(volta, Hoje(), Hoje());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Valor(onde), esperado);
  }
}

// A tablet's load of customers over the shop's FTP server (a loopback one
// with an account for the tablets, see ContaDosTablets), its folder there
// beforehand: the machine set to answer the tablets (see TabletNaMaquina),
// the menu keeps the keys; a customer registered by them (see ClienteNovo);
// the tablet's load holds her (see CargaDoTablet).
TEST_F(EscritorioReal, CargaDeClientesParaOTablet) {
  QTemporaryDir raiz;
  ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("tablet")));
  ServidorFtpTeste ftp(raiz.path(), QStringLiteral("tablet"), QStringLiteral("segredo"));
  ASSERT_FALSE(ftp.Endereco().isEmpty());
  ContaDosTablets(ftp.Endereco());
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  TabletNaMaquina();
  ASSERT_FALSE(HasFatalFailure());
  ClienteNovo(QStringLiteral("Padaria Sol"));
  ASSERT_FALSE(HasFatalFailure());
  CargaDoTablet(ftp.Endereco(), QStringLiteral("PADARIA SOL"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(QFile::exists(raiz.filePath(QStringLiteral("tablet/tbpcc7.txt"))));
}

// A branch's movement merged once at the head office, each shop a program
// folder and database of its own on the same server, the package carried
// by the shops' FTP server (a loopback one) and the exchange program each
// installation keeps in its program folder. The branch (an empty folder)
// sells (see VendaNoMovimento), then becomes "LOJA01" of a group: its
// companies in "Relação de empresas do grupo" (its own first, which takes
// its rows), the exchange on "Internet e FTP"; Utilities, "Transferir dados
// via internet", "Enviar Movimento para Matriz" (the page's third button),
// the day as the period: the package reaches the server. The head office
// (an empty folder) is "MATRIZ" of the same group with the branch beside
// it; "Receber dados das Filiais" (the second button), the day, the
// branches' list (LOJA01 ticked), Enter: the program fetches the package
// and merges it by its keys, the sale, its line and its customer once. The
// same package put back on the server is refused as merged already (after
// a new login: in the session of the first merge the exchange window did
// not open again from its tile); the branch's next package of the day
// (sent again after a new login) replaces what the first brought: nothing
// doubled.
TEST_F(EscritorioReal, PacoteDaFilialIncorporadoUmaVez) {
  QTemporaryDir raiz;
  ServidorFtpTeste ftp(raiz.path(), QStringLiteral("troca"), QStringLiteral("segredo"));
  ASSERT_FALSE(ftp.Endereco().isEmpty());
  const QString pacote = raiz.filePath(QStringLiteral("LOJA01.zip"));

  Passo(QStringLiteral("filial"));
  ASSERT_TRUE(MudarDeLoja(QStringLiteral("fl")));
  OndaraNaPasta();
  LojaNovaComVenda();
  ASSERT_FALSE(HasFatalFailure());
  const QString copia = raiz.filePath(QStringLiteral("primeiro.zip"));
  FilialEnviaODia(ftp.Endereco(), raiz.path(), copia);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Valor(QStringLiteral("select group_concat(empresa) from venda where cliente='PADARIA SOL'")),
            QStringLiteral("LOJA01"));

  Passo(QStringLiteral("matriz"));
  ASSERT_TRUE(MudarDeLoja(QString()));
  OndaraNaPasta();
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  MatrizDoGrupoRecebeODia(ftp.Endereco(), pacote);
  ASSERT_FALSE(HasFatalFailure());
  const QString naMatriz = QString::fromLatin1(kDaFilialNaMatriz);

  Passo(QStringLiteral("o mesmo pacote outra vez"));
  ASSERT_TRUE(QFile::copy(copia, pacote));
  ASSERT_TRUE(MudarDeLoja(QString()));
  Reabrir(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ReceberDasFiliais(QStringLiteral("foi incorporado e n%o ser%"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(naMatriz), QStringLiteral("1|00001=2.000|1|1"));

  Passo(QStringLiteral("a filial envia de novo"));
  ASSERT_TRUE(MudarDeLoja(QStringLiteral("fl")));
  Reabrir(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  EnviarMovimento();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Esperar([&] { return QFileInfo(pacote).size() > 0; }, QStringLiteral("the package at the server"), 60000));

  Passo(QStringLiteral("a matriz recebe de novo"));
  ASSERT_TRUE(MudarDeLoja(QString()));
  Reabrir(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ReceberDasFiliais(QStringLiteral("Captura Internet conclu%da com Sucesso"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(naMatriz), QStringLiteral("1|00001=2.000|1|2"));
}

// Reports, "Gráficos" (the panel's second tile) and "Gerar Sped Fiscal"
// (its third): each window opens with the keys and Esc closes it, the main
// menu has the keys again.
TEST_F(EscritorioReal, GraficosESpedFechamComEsc) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& [direitas, titulo] : QList<QPair<int, QString>>{
           {1, QString::fromUtf8("Análise de Resultados por Gráficos")}, {2, QStringLiteral("*Sped*")}}) {
    Passo(titulo);
    AbrirNoModulo(Modulo::Relatorios, QStringList(direitas, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(titulo, 60000));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(titulo));
    ASSERT_TRUE(MenuAtivo());
  }
}

// The function's list of «Tabela de funcionário e vendedor» by its arrows
// (see FuncaoPelasSetas): first on the row the window opens on (the
// supervisor, ANA, with no function: the list's first entry chosen, two on
// is "GARÇOM"), then, the window opened again, on another row made current
// behind it by Down (the sample waiter, "GARÇOM": two on is "REVENDEDOR").
// Each takes the entry highlighted, the others keep theirs.
TEST_F(EscritorioReal, FuncaoPelasSetasDaLista) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  const QString funcoes =
      QStringLiteral("select group_concat(concat(apelido,'=',ifnull(tipo,'')) order by recno) from vendedor");
  ASSERT_EQ(Valor(funcoes), QString::fromUtf8("JOAO DA SILVA=VENDEDOR,JOAO DA SILVA Garçom=GARÇOM,ANA="));
  ASSERT_EQ(Valor(QStringLiteral("select group_concat(descricao order by descricao) from funcao")),
            QString::fromUtf8("COMPRADOR,FUNCIONÁRIO,GARÇOM,MÃO DE OBRA,REVENDEDOR,VENDEDOR"));
  const std::pair<int, const char*> casos[] = {
      {0, "JOAO DA SILVA=VENDEDOR,JOAO DA SILVA Garçom=GARÇOM,ANA=GARÇOM"},
      {2, "JOAO DA SILVA=VENDEDOR,JOAO DA SILVA Garçom=REVENDEDOR,ANA=GARÇOM"}};
  for (const auto& [linhasAbaixo, esperadas] : casos) {
    Passo(QStringLiteral("funcao %1 linhas abaixo").arg(linhasAbaixo));
    FuncaoPelasSetas(linhasAbaixo, funcoes, QString::fromUtf8(esperadas));
    ASSERT_FALSE(HasFatalFailure());
  }
}

}  // namespace
