// The time clock on the private server: punches walked by keys (each saved
// by its "&Siga", the night shift's morning punch in yesterday's row, a
// fifth punch refused in silence), the days built once however many
// workstations build them, the upgrade that merges repeated days, the
// corrections with their messages and log, and the timesheet read back from
// its PDF; on the two screens.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <thread>

#include "exchange/dados/ponto_dados.h"
#include "exchange/telas/ponto_eletronico.h"
#include "platform/impressora_desenho.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/proceda.h"
#include "support/impressora_arquivo.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

class Ponto : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaVendedor, &TGenericoDb::CriaPonto, &TGenericoDb::CriaPontoOco})
      (db.*cria)(nullptr);
    Rede("delete from vendedor");
    Rede("delete from ponto");
    Proceda->ApelidoUsuario.Text = "GERENTE";
    // Monday to Friday 08:00-12:00 and 13:00-18:00.
    QStringList colunas, valores;
    for (const char* d : {"Seg", "Ter", "Qua", "Qui", "Sex"}) {
      colunas << QString(d) + "Entradaturnoum" << QString(d) + "Saidaturnoum" << QString(d) + "Entradaturnodois"
              << QString(d) + "Saidaturnodois";
      valores << "'08:00'" << "'12:00'" << "'13:00'" << "'18:00'";
    }
    Rede("insert into vendedor (apelido,senha,registrapontoeletronico," + colunas.join(',') +
         ") values ('JOAO','1234','S'," + valores.join(',') + ")");
    Rede("insert into vendedor (apelido,senha,registrapontoeletronico,SegEntradaturnoum,SegSaidaturnoum,"
         "TerEntradaturnoum,TerSaidaturnoum) values ('VIGIA','77','S','22:00','06:00','22:00','06:00')");
    Rede("insert into vendedor (apelido,senha,registrapontoeletronico,demissao) values ('SAIU','1','S','2020-01-01')");
    Relogio(QDateTime(QDate(2026, 12, 14), QTime(8, 5)));
    Proceda->RegistraLog("Teste", QString());
  }
  void TearDown() override {
    if (TPontoEletronico* p = TPontoEletronico::Aberta()) delete p;
    RelogioServidor() = nullptr;
    Sessao().ListaDireitos.clear();
    RelatorioMostrado() = nullptr;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Proceda->ValorSql(sql); }
  // The server's clock, and the day the program works on as a program
  // started that day has it (the day its event rows are filed under).
  void Relogio(const QDateTime& agora) {
    RelogioServidor() = [agora] { return agora; };
    Proceda->AcertarDataHora();
    Proceda->DataBase.Text = agora.date().toString("dd/MM/yyyy");
  }
  void Direitos(const QStringList& chaves) {
    Sessao().ListaDireitos = chaves;
    std::sort(Sessao().ListaDireitos.begin(), Sessao().ListaDireitos.end());
  }
  TPontoEletronico* Abrir() {
    auto* p = new TPontoEletronico;
    p->Abrir();
    QApplication::setActiveWindow(p);
    return p;
  }
  // One punch walked by keys: the name picked, the password typed, Enter,
  // then the slot's "&Siga" by the space bar. Returns the slot enabled (-1: none).
  int Bater(const QString& nome, const QString& senha, bool confirmar = true) {
    TPontoEletronico* p = Abrir();
    p->CbNome->setFocus();
    p->CbNome->setCurrentIndex(p->CbNome->findText(nome));
    TeclaTeste(p->CbNome, Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::focusWidget(), p->SenhaAcesso);
    DigitarTeste(p->SenhaAcesso, senha);
    TeclaTeste(p->SenhaAcesso, Qt::Key_Return, "\r");
    int slot = -1;
    for (int s = 0; s < 4; ++s)
      if (p->Siga[size_t(s)]->isEnabled()) slot = s;
    if (slot == 0 && qEnvironmentVariableIsSet("VARNEL_CAPTURAS"))
      p->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/ponto-registro.png");
    if (slot >= 0 && confirmar) {
      EXPECT_EQ(QApplication::focusWidget(), p->Siga[size_t(slot)]);
      TeclaTeste(p->Siga[size_t(slot)], Qt::Key_Space, " ");
      EXPECT_FALSE(p->isVisible());
    }
    delete p;
    return slot;
  }
  QString Batida(const QString& nome, const QString& data, const char* coluna) {
    // (the helper lower-cases the statement: no format letters)
    return V(QStringLiteral("select left(%1,5) from ponto where usuario='%2' and data='%3'")
                 .arg(coluna, nome, data));
  }
};

TEST_F(Ponto, QuatroBatidasPeloTeclado) {
  // The dismissed employee is not offered.
  {
    TPontoEletronico* p = Abrir();
    EXPECT_EQ(p->CbNome->findText("SAIU"), -1);
    EXPECT_EQ(p->CbNome->count(), 2);
    EXPECT_EQ(p->Pg->currentWidget(), p->PgRegistro);
    delete p;
  }
  const struct {
    int hora, minuto;
    const char* coluna;
  } batidas[] = {{8, 5, "entradaturnoum"}, {12, 0, "saidaturnoum"}, {13, 10, "entradaturnodois"}, {18, 0, "saidaturnodois"}};
  int slot = 0;
  for (const auto& b : batidas) {
    Relogio(QDateTime(QDate(2026, 12, 14), QTime(b.hora, b.minuto, 42)));
    EXPECT_EQ(Bater("JOAO", "1234"), slot++);
    EXPECT_EQ(Batida("JOAO", "2026-12-14", b.coluna), QTime(b.hora, b.minuto).toString("hh:mm"));
  }
  // The month was built: one row a day, planned from the schedule.
  EXPECT_EQ(V("select count(*) from ponto where usuario='JOAO'"), "31");
  EXPECT_EQ(Batida("JOAO", "2026-12-19", "entradaprevistaturnoum"), "00:00");  // Saturday: nothing planned
  // All four punched: nothing recorded, no message, back to the name.
  Relogio(QDateTime(QDate(2026, 12, 14), QTime(18, 30)));
  TPontoEletronico* p = Abrir();
  p->CbNome->setCurrentIndex(p->CbNome->findText("JOAO"));
  p->CbNomeExit();
  DigitarTeste(p->SenhaAcesso, "1234");
  TeclaTeste(p->SenhaAcesso, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), p->CbNome);
  for (QPushButton* b : p->Siga) EXPECT_FALSE(b->isEnabled());
  // A wrong and an empty password.
  p->SenhaAcesso->clear();
  TeclaTeste(p->SenhaAcesso, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("Senha em Branco !!!"));
  DigitarTeste(p->SenhaAcesso, "999");
  TeclaTeste(p->SenhaAcesso, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("Senha Incorreta para [JOAO] !!!"));
  EXPECT_EQ(QApplication::focusWidget(), p->SenhaAcesso);

  // The day's figures on the administration page.
  Proceda->ApelidoUsuario.Text = "JOAO";
  p->Pg->setCurrentWidget(p->PgAdministracao);
  p->CbFuncionario->setCurrentText("JOAO");
  p->CbFuncionarioChange();
  ASSERT_EQ(p->DbgPonto->rowCount(), 31);
  QTableWidget* g = p->DbgPonto;
  EXPECT_EQ(g->item(13, TPontoEletronico::cpData)->text(), "14/12/2026");
  EXPECT_EQ(g->item(13, TPontoEletronico::cpDia)->text(), "Seg");
  EXPECT_EQ(g->item(13, TPontoEletronico::cpPrevisto)->text(), "09:00");
  EXPECT_EQ(g->item(13, TPontoEletronico::cpRealizado)->text(), "08:45");
  EXPECT_EQ(g->item(13, TPontoEletronico::cpSaldo)->text(), "-00:15");
  EXPECT_EQ(g->item(13, TPontoEletronico::cpSaldo)->background().color(), QColor(255, 0, 0));
  // Days after today: no balance.
  EXPECT_EQ(g->item(14, TPontoEletronico::cpSaldo)->text(), "");
  // The window fits the screen.
  const QRect tela = p->screen()->availableGeometry();
  EXPECT_LE(p->width(), tela.width());
  EXPECT_LE(p->height(), tela.height());
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS"))
    p->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/ponto-administracao.png");
  delete p;
}

TEST_F(Ponto, TurnoDaNoiteFechaOntem) {
  Relogio(QDateTime(QDate(2026, 12, 14), QTime(22, 0)));
  EXPECT_EQ(Bater("VIGIA", "77"), 0);
  Relogio(QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
  EXPECT_EQ(Bater("VIGIA", "77"), 1);
  EXPECT_EQ(Batida("VIGIA", "2026-12-14", "saidaturnoum"), "06:00");
  EXPECT_EQ(Batida("VIGIA", "2026-12-15", "entradaturnoum"), "");
  const auto dia = TPontoDados(Proceda->VarnelRede).Dia("VIGIA", QDate(2026, 12, 14));
  ASSERT_TRUE(dia);
  EXPECT_EQ(MinutosPrevistos(*dia), 480);
  EXPECT_EQ(MinutosRealizados(*dia), 480);
}

TEST_F(Ponto, UmDiaPorFuncionarioMesmoEmDoisMicros) {
  // Two workstations build the same month at once: the key keeps one row a day.
  TConexao outro;
  outro.HostName = Proceda->VarnelRede.HostName;
  outro.Port = Proceda->VarnelRede.Port;
  outro.UsarServidorLocal = Proceda->VarnelRede.UsarServidorLocal;
  outro.User = Proceda->VarnelRede.User;
  outro.Password = Proceda->VarnelRede.Password;
  outro.Database = Proceda->VarnelRede.Database;
  std::thread segundo([&outro] {
    for (int d = 1; d <= 31; ++d)
      outro.Executar(QStringLiteral("insert ignore into ponto (usuario,data,entradaprevistaturnoum,"
                                    "saidaprevistaturnoum) values ('JOAO','2026-12-%1','08:00','12:00')")
                         .arg(d, 2, 10, QLatin1Char('0')));
  });
  TPontoDados(Proceda->VarnelRede).MontarDias("JOAO", QDate(2026, 12, 1), QDate(2026, 12, 31), QDate(2026, 11, 30));
  segundo.join();
  EXPECT_EQ(V("select count(*) from ponto where usuario='JOAO'"), "31");
  EXPECT_EQ(V("select count(*) from (select data from ponto group by usuario,data having count(*)>1) r"), "0");
  // An employee not on the time clock gets days without planned times.
  Rede("insert into vendedor (apelido,registrapontoeletronico,segentradaturnoum) values ('AVULSO','N','08:00')");
  TPontoDados(Proceda->VarnelRede).MontarDias("AVULSO", QDate(2026, 12, 1), QDate(2026, 12, 3), QDate(2026, 11, 30));
  EXPECT_EQ(V("select count(*) from ponto where usuario='AVULSO' and entradaprevistaturnoum is null"), "3");

  // The upgrade of a table that held repeated days merges them, punches
  // and corrections kept.
  Rede("alter table ponto drop index usuariodata, add index usuariodata (usuario,data)");
  Rede("delete from ponto");
  Rede("insert into ponto (usuario,data,entradaprevistaturnoum,entradaturnoum) values ('ANA','2026-12-01','08:00','08:01')");
  Rede("insert into ponto (usuario,data,saidaturnoum,correcaosaidaturnoum,motivo) values "
       "('ANA','2026-12-01','12:00','12:05','Dentista')");
  Rede("insert into ponto (usuario,data) values ('ANA','2026-12-02')");
  TGenericoDb().CriaPonto(nullptr);
  EXPECT_EQ(V("select count(*) from ponto"), "2");
  EXPECT_EQ(V("select concat_ws('|',left(entradaturnoum,5),left(saidaturnoum,5),left(correcaosaidaturnoum,5),motivo) "
              "from ponto where data='2026-12-01'"),
            "08:01|12:00|12:05|Dentista");
  EXPECT_EQ(V("select non_unique from information_schema.statistics where table_schema=database() and "
              "table_name='ponto' and index_name='usuariodata' limit 1"),
            "0");
}

TEST_F(Ponto, CorrecoesEFolhaImpressa) {
  Direitos({"pontoeletronicoadministracao", "pontoeletronicoadministracaoalterar", "pontoeletronicoocorrenciaver"});
  Proceda->MemoPontoSerial = QStringList{"OUTRA-MAQUINA"};
  Relogio(QDateTime(QDate(2026, 12, 31), QTime(19, 0)));
  // An unlisted workstation only reviews.
  TPontoEletronico* p = Abrir();
  EXPECT_TRUE(Roteiro.Mostrou("GERENTE, Este Micro não está Cadastrado para Lançamento de Ponto !!!"));
  EXPECT_EQ(p->Pg->currentWidget(), p->PgAdministracao);
  // "Montar": the employee and a period are asked for, then the month is built.
  p->CbFuncionario->setCurrentText("");
  p->BtMontarFolhaPonto->click();
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("Nome não pode ficar em branco !!!")));
  p->CbFuncionario->setCurrentText("JOAO");
  p->DataInicio->setText("31/12/2026");
  p->BtMontarFolhaPonto->click();
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("a data fim não pode ser menor ou igual a data início !!!")));
  EXPECT_EQ(V("select count(*) from ponto"), "0");
  p->DataInicio->setText("01/12/2026");
  p->BtMontarFolhaPonto->click();
  EXPECT_EQ(V("select count(*) from ponto where usuario='JOAO'"), "31");
  // The punches of the 14th, as four "&Siga" left them.
  Rede("update ponto set entradaturnoum='08:00',saidaturnoum='12:00',entradaturnodois='13:00',saidaturnodois='17:00' "
       "where usuario='JOAO' and data='2026-12-14'");
  p->CbFuncionarioChange();
  ASSERT_EQ(p->DbgAjustado->rowCount(), 31);
  QTableWidget* g = p->DbgAjustado;
  g->setFocus();
  g->setCurrentCell(13, TPontoEletronico::caCorrecao0 + 3);
  const auto digitar = [&](int coluna, const QString& texto) {
    g->setCurrentCell(13, coluna);
    TeclaTeste(g, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, g);
    qobject_cast<QLineEdit*>(editor)->clear();
    DigitarTeste(editor, texto);
    TeclaTeste(editor, Qt::Key_Return, "\r");
    QApplication::processEvents();  // the grid takes the typed value after the key
  };
  digitar(TPontoEletronico::caCorrecao0 + 3, "18:00");
  const struct {
    const char *motivo, *detalhe, *mensagem;
  } recusas[] = {
      {"", "", "GERENTE, Ocorrência não pode ficar em Branco !!!"},
      {"Praia", "", "GERENTE, Ocorrência incorreta !!!"},
      {"Dentista", "", "GERENTE, Detalhe da Ocorrência não pode ficar em branco !!!"},
  };
  for (const auto& r : recusas) {
    Roteiro.Limpar();
    if (*r.motivo) digitar(TPontoEletronico::caMotivo, r.motivo);
    p->Gravar->click();
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(r.mensagem))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Batida("JOAO", "2026-12-14", "correcaosaidaturnodois"), "");
  }
  p->EdOcorrencia->setFocus();
  DigitarTeste(p->EdOcorrencia, "Hora extra combinada");
  Roteiro.Limpar();
  p->Gravar->click();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Batida("JOAO", "2026-12-14", "correcaosaidaturnodois"), "18:00");
  EXPECT_EQ(V("select concat(motivo,'|',ocorrencia,'|',usuarioocorrencia) from ponto where data='2026-12-14'"),
            "Dentista|Hora extra combinada|GERENTE");
  // (the detail is a binary column: read with the statement as written)
  EXPECT_EQ(Valor("select count(*) from " + TNucleoDados::TabelaLogDoMes(QDate(2026, 12, 31)) +
                      " where operacao like 'Ponto Ocorr%' and detalhe like '%rio = JOAO'",
                  Nome()),
            "1");
  EXPECT_EQ(p->QtAjuste->text(), "1");
  EXPECT_EQ(p->PerAJuste->text(), "3 %");
  EXPECT_EQ(p->DbgPonto->item(13, TPontoEletronico::cpRealizado)->text(), "09:00");

  // The timesheet: the corrected exit printed, the three totals, the signature.
  PrepararImpressoraArquivo(Pasta());
  QString texto;
  RelatorioMostrado() = [&](TRelatorio& r) {
    const QString pdf = Pasta() + "/folha-ponto.pdf";
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QProcess pt;
    pt.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(pt.waitForFinished(30000));
    texto = QString::fromUtf8(pt.readAllStandardOutput());
  };
  p->Imprimir->click();
  RestaurarImpressoras();
  ASSERT_FALSE(texto.isEmpty()) << Roteiro.Textos().toStdString();
  for (const char* trecho : {"Horas Trabalhadas de JOAO Mês/Ano=12/2026", "Sai.Re(2)", "Total Hr", "Ocorrência",
                             "Horas Devidas = ", "Horas Trabalhadas = ", "Saldo = ", "Ass: JOAO",
                             "Hora extra"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
  // The line of the 14th: recorded 17:00 gone, corrected 18:00 printed.
  const QStringList linhas = texto.split('\n');
  const auto dia14 = std::find_if(linhas.begin(), linhas.end(), [](const QString& l) { return l.contains("14/12/2026"); });
  ASSERT_NE(dia14, linhas.end()) << texto.toStdString();
  EXPECT_TRUE(dia14->contains("18:00")) << dia14->toStdString();
  EXPECT_FALSE(dia14->contains("17:00")) << dia14->toStdString();
  EXPECT_TRUE(dia14->contains("09:00")) << dia14->toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Saldo = ") + p->LbDebito->text().trimmed())) << texto.toStdString();
  delete p;
}

// The administration page walked by keys as the clerk does it: Ctrl+Tab
// from the name to "Acesso Completo", the employee typed over the logged
// user, Enter, three Tabs to "Montar" (Space loads the month), Alt+I
// previews the timesheet of that employee; the window fits the screen.
TEST_F(Ponto, FolhaPeloTeclado) {
  Direitos({"pontoeletronicoadministracao", "pontoeletronicoadministracaoalterar"});
  Relogio(QDateTime(QDate(2026, 12, 14), QTime(8, 5)));
  ASSERT_EQ(Bater("JOAO", "1234"), 0);
  TPontoEletronico* p = Abrir();
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(p->Pg->currentWidget(), p->PgAdministracao);
  ASSERT_EQ(QApplication::focusWidget(), p->CbFuncionario);
  TeclaTeste(p->CbFuncionario, Qt::Key_A, QString(), Qt::ControlModifier);
  DigitarTeste(p->CbFuncionario, "JOAO");
  TeclaTeste(p->CbFuncionario, Qt::Key_Return, "\r");
  for (int i = 0; i < 3; ++i) TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), p->BtMontarFolhaPonto);
  TeclaTeste(p->BtMontarFolhaPonto, Qt::Key_Space, " ");
  ASSERT_EQ(p->DbgPonto->rowCount(), 31);
  QString titulo;
  RelatorioMostrado() = [&](TRelatorio&) { titulo = p->UltimoRelatorio()->TituloPrincipal->text(); };
  TeclaTeste(QApplication::focusWidget(), Qt::Key_I, QString(), Qt::AltModifier);
  // A button's key clicks it a moment later, as its pressed look ends.
  QElapsedTimer espera;
  espera.start();
  while (titulo.isEmpty() && espera.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(titulo, QString::fromUtf8("Horas Trabalhadas de JOAO Mês/Ano=12/2026"));
  const QRect tela = p->screen()->availableGeometry();
  EXPECT_TRUE(tela.contains(p->frameGeometry())) << tela.width() << "x" << tela.height();
  // Esc on the preview goes back to the time clock, which stays open.
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  const QPointer<TPontoEletronico> ponto = p;
  TeclaTeste(PreImprimeNovo, Qt::Key_Escape);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(PreImprimeNovo && PreImprimeNovo->isVisible());
  ASSERT_TRUE(ponto);
  EXPECT_TRUE(ponto->isVisible());
  delete ponto.data();
}

}  // namespace
