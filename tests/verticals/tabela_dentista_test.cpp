// The dentist register on the private server: the generation of free slots
// (starts, chairs, booked rows counted, a changed schedule, twice the same,
// a failure leaving nothing, two stations at once), the rename reaching the
// treatment and agenda tables in one write, the delete refused while the
// agenda names the dentist; and the window walked by keys (a dentist typed
// with his schedule, the agenda generated and shown, the checks before a
// generation and before a save).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <atomic>
#include <thread>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/teclado_teste.h"
#include "shared/dados/relogio_data_hora.h"
#include "support/teste.h"
#include "verticals/dados/dentista_dados.h"
#include "support/mesmo_servidor.h"
#include "verticals/telas/tabela_dentista.h"

using namespace AgendaDentista;

namespace {

// Monday 14/12/2026 and the Sunday before it.
const QDate kSegunda(2026, 12, 14);

void dentistaFoto(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo))); }
}

class TabelaDentistaTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    TGenericoDb m;
    for (auto cria : {&TGenericoDb::CriaDentista, &TGenericoDb::CriaEspDente, &TGenericoDb::CriaRadiog,
                      &TGenericoDb::CriaRadiogDT, &TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca,
                      &TGenericoDb::CriaQuarta, &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta,
                      &TGenericoDb::CriaSabado, &TGenericoDb::CriaDomingo, &TGenericoDb::CriaEstado})
      (m.*cria)(nullptr);
    Rede("delete from dentista");
    Rede("insert into dentista (nome,cro) values ('DR HOUSE','123')");
  }
  void TearDown() override {
    delete TabelaDentista.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  std::string V(const QString& sql) { return Valor(sql, Nome()).toStdString(); }
  TDentistasDados Dados() { return TDentistasDados(Proceda->VarnelRede); }
  TResultadoGeracao Gerar(const TSemana& s, const QDate& inicio, const QDate& fim) {
    return Dados().Gerar(QStringLiteral("DR HOUSE"), s, inicio, fim, QStringLiteral("ANA"),
                         QDateTime(kSegunda, QTime(7, 0)));
  }
  // The starts of a day's table, "hh:mm" each row, in order.
  QString Linhas(const QString& tabela) {
    return QString::fromStdString(V("select group_concat(date_format(data,'%H:%i') order by data,recno) from " + tabela));
  }
};

TEST_F(TabelaDentistaTeste, GeraHorariosLivresPorCadeira) {
  TSemana s{};
  s[0][0] = {480, 720, 30, 2};  // Monday 08:00-12:00, every 30, 2 chairs
  TResultadoGeracao r = Gerar(s, kSegunda, kSegunda);
  EXPECT_EQ(r.Criadas, 18);
  EXPECT_EQ(V("select count(*) from segunda"), "18");
  EXPECT_EQ(V("select count(distinct data) from segunda"), "9");
  EXPECT_EQ(V("select concat(min(date_format(data,'%H:%i')),'-',max(date_format(data,'%H:%i'))) from segunda"),
            "08:00-12:00");
  EXPECT_EQ(V("select concat_ws('|',quemgerou,date_format(datahoragerou,'%d/%m/%Y %H:%i'),"
              "ifnull(datahoraconfirmado,'nulo'),ifnull(paciente,'livre')) from segunda limit 1"),
            "ANA|14/12/2026 07:00|nulo|livre");
  // Twice the same period: the same rows.
  r = Gerar(s, kSegunda, kSegunda);
  EXPECT_EQ(r.Excluidas, 18);
  EXPECT_EQ(V("select count(*) from segunda"), "18");

  // A slot with one booked row of 2 chairs gets one free row; with 3 booked
  // rows none; booked rows at starts the schedule dropped are kept.
  Rede("update segunda set paciente='MARIA' where data='2026-12-14 08:00:00' limit 1");
  Rede("insert into segunda (dentista,data,paciente) values ('DR HOUSE','2026-12-14 08:30:00','A'),"
       "('DR HOUSE','2026-12-14 08:30:00','B'),('DR HOUSE','2026-12-14 08:30:00','C')");
  Rede("delete from segunda where data='2026-12-14 08:30:00' and paciente is null");
  s[0][0] = {480, 550, 30, 2};  // 08:00-09:10 now: 08:00, 08:30, 09:00
  Gerar(s, kSegunda, kSegunda);
  EXPECT_EQ(Linhas("segunda"), "08:00,08:00,08:30,08:30,08:30,09:00,09:00");
  EXPECT_EQ(V("select count(*) from segunda where paciente is null or paciente=''"), "3");
  s[0][0] = {540, 600, 60, 1};  // 09:00-10:00 every hour, one chair
  Gerar(s, kSegunda, kSegunda);
  EXPECT_EQ(Linhas("segunda"), "08:00,08:30,08:30,08:30,09:00,10:00");

  // An end date before the start deletes and creates nothing.
  r = Gerar(s, kSegunda, kSegunda.addDays(-1));
  EXPECT_EQ(r.Excluidas + r.Criadas, 0);
  EXPECT_EQ(V("select count(*) from segunda"), "6");

  // A week: each day in its own table, only the days with hours.
  s[6][2] = {1140, 1200, 30, 1};  // Sunday night 19:00-20:00
  s[2][1] = {840, 840, 15, 3};    // Wednesday 14:00 only, 3 chairs
  Gerar(s, kSegunda.addDays(-1), kSegunda.addDays(5));
  EXPECT_EQ(Linhas("domingo"), "19:00,19:30,20:00");
  EXPECT_EQ(V("select date_format(data,'%Y-%m-%d') from domingo limit 1"), "2026-12-13");
  EXPECT_EQ(Linhas("quarta"), "14:00,14:00,14:00");
  EXPECT_EQ(V("select count(*) from terca"), "0");
}

// A quarter costs the statements of a week: the dentist's row held, each
// weekday table's free rows deleted, the starts' rows counted in one read,
// each weekday table's new rows in one insert.
TEST_F(TabelaDentistaTeste, TrimestreNosComandosDeUmaSemana) {
  TSemana s{};
  for (int d = 0; d < 6; ++d) s[size_t(d)][0] = {480, 600, 30, 2};  // Monday to Saturday 08:00-10:00
  const auto comandos = [&](int dias) {
    SondaDoBanco() = SondaBanco{};
    const TResultadoGeracao r = Gerar(s, kSegunda, kSegunda.addDays(dias - 1));
    EXPECT_EQ(r.Criadas, dias / 7 * 6 * 5 * 2);
    return SondaDoBanco().Comandos;
  };
  EXPECT_EQ(comandos(7), 17);  // begin, the lock, 7 deletes, the counts, 6 inserts, commit
  EXPECT_EQ(comandos(91), 17);
  EXPECT_EQ(V("select count(*) from sexta"), "130");
  EXPECT_EQ(Linhas("sabado").left(29), "08:00,08:00,08:30,08:30,09:00");
}

TEST_F(TabelaDentistaTeste, GeracaoQueFalhaNaoDeixaNada) {
  TSemana s{};
  s[0][0] = {480, 540, 30, 1};
  s[4][0] = {480, 540, 30, 1};  // Friday's table will refuse its rows
  Gerar(s, kSegunda, kSegunda);
  Rede("alter table sexta drop column quemgerou");
  EXPECT_THROW(Gerar(s, kSegunda, kSegunda.addDays(4)), ErroBanco);
  // Monday's free rows are still those of the first generation.
  EXPECT_EQ(V("select count(*) from segunda"), "3");
  EXPECT_EQ(V("select group_concat(distinct date_format(datahoragerou,'%H:%i')) from segunda"), "07:00");
}

// Another station generating the same dentist holds his row; this one
// waits, then counts the rows the other created: no slot passes its chairs.
TEST_F(TabelaDentistaTeste, DuasEstacoesNaoPassamDasCadeiras) {
  TConexao outro, vigia;
  outro.Database = Nome();
  AbrirNoMesmoServidor(outro, Proceda->VarnelRede);
  AbrirNoMesmoServidor(vigia, Proceda->VarnelRede);
  outro.Executar("start transaction");
  outro.Executar("select recno from dentista where nome='DR HOUSE' for update");
  outro.Executar("insert into segunda (dentista,data,paciente) values ('DR HOUSE','2026-12-14 08:00:00','JOSE'),"
                 "('DR HOUSE','2026-12-14 08:00:00','RITA')");
  std::atomic<bool> desistir{false};
  std::thread confirmar([&] {
    const QString aqui = "select 1 from information_schema.processlist where db='" + Nome() +
                         "' and command='Query' and id<>connection_id() and info like '%for update%'";
    while (!desistir && vigia.Executar(aqui) == 0) {
    }
    outro.Executar("commit");
  });
  TSemana s{};
  s[0][0] = {480, 510, 30, 2};
  try {
    Gerar(s, kSegunda, kSegunda);
  } catch (const ErroBanco& e) {
    ADD_FAILURE() << e.Mensagem.toStdString();
    desistir = true;
  }
  confirmar.join();
  EXPECT_EQ(Linhas("segunda"), "08:00,08:00,08:30,08:30");
  EXPECT_EQ(V("select count(*) from segunda where paciente is null"), "2");
}

TEST_F(TabelaDentistaTeste, RenomeiaEExcluiComAgenda) {
  for (const QString& t : QStringList{"radiog", "radiogdt"} + TabelasAgenda())
    Rede("insert into " + t + " (dentista) values ('DR HOUSE'),('OUTRO')");
  TDentistasDados d = Dados();
  std::vector<TDentista> lista = d.Listar();
  ASSERT_EQ(lista.size(), 1u);
  TDentista h = lista[0];
  EXPECT_TRUE(TDentistasDados::TabelasRenomeadas("DR HOUSE", "DR HOUSE").isEmpty());
  EXPECT_TRUE(TDentistasDados::TabelasRenomeadas("", "DR HOUSE").isEmpty());
  QStringList avisos;
  // The same name: nothing told, nothing renamed.
  d.Gravar(h, QStringLiteral("DR HOUSE"), [&](const QString& a) { avisos << a; });
  EXPECT_TRUE(avisos.isEmpty());
  h.Campos[QStringLiteral("Nome")] = QStringLiteral("DR WILSON");
  d.Gravar(h, QStringLiteral("DR HOUSE"), [&](const QString& a) { avisos << a; });
  EXPECT_EQ(avisos, (QStringList{"Alterando Nome do Dentistas nos Agendamentos, Aguarde...", ""}));
  for (const QString& t : QStringList{"radiog", "radiogdt"} + TabelasAgenda())
    EXPECT_EQ(V("select group_concat(dentista order by dentista) from " + t), "DR WILSON,OUTRO") << t.toStdString();
  // Free rows only still name him: not deleted.
  EXPECT_FALSE(d.Excluir(h.Recno));
  EXPECT_EQ(V("select count(*) from dentista"), "1");
  for (const QString& t : TabelasAgenda()) Rede("delete from " + t + " where dentista='DR WILSON'");
  EXPECT_TRUE(d.Excluir(h.Recno));
  EXPECT_EQ(V("select count(*) from dentista"), "0");

  // A rename that fails half-way leaves every table as it was.
  Rede("insert into dentista (nome) values ('DR A')");
  Rede("insert into radiog (dentista) values ('DR A')");
  Rede("alter table domingo drop column dentista");
  TDentista a = d.Listar()[0];
  a.Campos[QStringLiteral("Nome")] = QStringLiteral("DR B");
  EXPECT_THROW(d.Gravar(a, QStringLiteral("DR A")), ErroBanco);
  EXPECT_EQ(V("select group_concat(nome) from dentista"), "DR A");
  EXPECT_EQ(V("select count(*) from radiog where dentista='DR A'"), "1");
}

// Two stations on one dentist: the other saves a change first, then this
// one saves what it typed from the dentist as it read him. A column only the
// other changed keeps its change; one both changed is told with what is
// stored, nothing written, and the next save writes what was typed; the
// value the other already stored is no clash; a dentist removed meanwhile
// refuses the save.
TEST_F(TabelaDentistaTeste, DuasEstacoesNoMesmoDentista) {
  const struct {
    const char* caso;
    const char* outra;       // the other station's statement
    const char* coluna;      // typed here
    const char* valor;
    const char* choque;      // the message, empty when none
    const char* gravado;     // cro|phone after this station's first save
    const char* segunda;     // and after its second (the first refused)
  } casos[] = {
      {"other column", "update dentista set ResidencialTelefone='3333-0000'", "CRO", "456", "", "456|3333-0000", nullptr},
      {"same column", "update dentista set cro='789'", "CRO", "456",
       "o registro foi alterado em outra estação enquanto você o editava: cro [789]", "789|", "456|"},
      {"same value", "update dentista set cro='456'", "CRO", "456", "", "456|", nullptr},
      {"removed", "delete from dentista", "CRO", "456",
       "o registro foi excluído em outra estação enquanto você o editava", "", nullptr},
  };
  TDentistasDados d = Dados();
  const std::string linha = "select concat(cro,'|',ifnull(ResidencialTelefone,'')) from dentista";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Rede("delete from dentista");
    Rede("insert into dentista (nome,cro) values ('DR HOUSE','123')");
    const TDentista lido = d.Listar().at(0);
    std::vector<std::pair<QString, QVariant>> lidos = TDentistasDados::Colunas(lido);
    TDentista h = lido;
    h.Campos[QString::fromLatin1(c.coluna)] = QString::fromLatin1(c.valor);
    TConexao outra;
    outra.Database = Nome();
    AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
    outra.Executar(QString::fromLatin1(c.outra));
    try {
      d.Gravar(h, lido.Nome(), {}, &lidos);
      EXPECT_STREQ(c.choque, "");
    } catch (const ErroBanco& e) {
      EXPECT_EQ(e.Mensagem, QString::fromUtf8(c.choque));
    }
    EXPECT_EQ(V(QString::fromStdString(linha)), c.gravado);
    if (c.segunda) {
      d.Gravar(h, lido.Nome(), {}, &lidos);
      EXPECT_EQ(V(QString::fromStdString(linha)), c.segunda);
    }
  }
}

// The register opened on two dentists: caption, rights, the delete guard,
// the checks before a generation told on the schedule page.
TEST_F(TabelaDentistaTeste, JanelaDireitosEChecagens) {
  Proceda->ListaDireitos = QStringList{};
  new TTabelaDentista;
  TabelaDentista->EditarDentista();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você não tem Direito a Ver a Tabela de Dentistas !!!"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(TabelaDentista.isNull());

  Rede("insert into dentista (nome,SegManIni,SegManFim,SegManInt,SegManCad,DomNoiIni,DomNoiFim,DomNoiInt,DomNoiCad) "
       "values ('DR ZECA','08:00','09:00',30,0,'19:00','20:00',30,0)");
  Proceda->ListaDireitos = QStringList{"doutorexcluir", "doutorver"};
  auto* t = new TTabelaDentista;
  t->EditarDentista();
  EXPECT_EQ(t->windowTitle(), "2 Doutores");
  EXPECT_FALSE(t->BtIncluir->isVisible());
  EXPECT_FALSE(t->BtAlterar->isVisible());
  EXPECT_TRUE(t->BtExcluir->isVisible());
  // Without the right to change, typing is refused.
  t->Campos.at("Identidade")->setFocus();
  Ativar(t);
  t->Campos.at("Identidade")->setFocus();
  Digitar("X");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Você não tem Direito a Alterar este arquivo, operação Abortada !!!"));
  EXPECT_EQ(t->EstadoDentista(), TTabelaDentista::Estado::Navegacao);
  // Sunday night's message wins over Monday morning's; nothing deleted.
  Rede("insert into segunda (dentista,data) values ('DR ZECA','2026-12-14 08:00:00')");
  t->DbgDentista->setCurrentCell(1, 0);
  t->MontarClick();
  t->EdInicio->setText("14/12/2026");
  t->EdFim->setText("20/12/2026");
  Roteiro.Limpar();
  t->SigaMontagemClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA Quantidade de Cadeiras de Domingo Noite não pode ser igual a Zero."))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Paginas->currentIndex(), 1);
  EXPECT_FALSE(t->PnMontar->isVisible());
  EXPECT_EQ(V("select count(*) from segunda"), "1");
  // Interval 0 with chairs: the interval message.
  Rede("update dentista set SegManCad=1,SegManInt=0,DomNoiIni=null,DomNoiFim=null where nome='DR ZECA'");
  t->EditarDentista();
  t->DbgDentista->setCurrentCell(1, 0);
  t->MontarClick();
  Roteiro.Limpar();
  t->SigaMontagemClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Intervalo tem que ser maior que zero pois existe Horário Definido !!!"));
  EXPECT_EQ(V("select count(*) from segunda"), "1");
  // The delete asks, then the agenda refuses it.
  Roteiro.Responder("SIM");
  t->BtExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir, Pois existem dados em Marcação de Agenda"));
  EXPECT_EQ(t->windowTitle(), "2 Doutores");
  // An end date before the start: success, nothing changed.
  Rede("update dentista set SegManInt=30 where nome='DR ZECA'");
  t->EditarDentista();
  t->DbgDentista->setCurrentCell(1, 0);
  t->MontarClick();
  t->EdInicio->setText("15/12/2026");
  t->EdFim->setText("14/12/2026");
  Roteiro.Limpar();
  t->SigaMontagemClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Geração de Agenda realizada com Sucesso !!!"));
  EXPECT_TRUE(t->PnMontar->isVisible());
  EXPECT_EQ(V("select count(*) from segunda"), "1");
}

// A dentist typed by keys with his Monday morning, a wrong CPF refused and
// mended, saved, the agenda generated from its panel and shown on its tab
// (run at 1024x768 and 1366x768).
TEST_F(TabelaDentistaTeste, DentistaPeloTeclado) {
  Rede("insert into espdente (descricao) values ('ORTODONTIA')");
  Proceda->ListaDireitos = QStringList{"dentistaalterar", "dentistaexcluir", "dentistaincluir", "dentistaver"};
  // The shop's day is a Monday, whatever the machine's date (the hub reads
  // the server's clock again as the road goes on).
  RelogioServidor() = [] { return QDateTime(kSegunda, QTime(10, 0)); };
  struct Devolver {
    ~Devolver() { RelogioServidor() = nullptr; }
  } devolver;
  Proceda->DataDisplay.Text = QStringLiteral("14/12/2026");
  auto* t = new TTabelaDentista;
  t->EditarDentista();
  Ativar(t);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(t->frameGeometry())) << tela.width() << "x" << tela.height();
  EXPECT_EQ(t->windowTitle(), "1 Doutor");
  ASSERT_EQ(NomeFocado(), "DbgDentista");
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->Status(), "Inclusão");
  DigitarEnter("dra. lúcia");
  DigitarEnter("SP-4567");
  DigitarEnter("ORTODONTIA");
  ASSERT_EQ(NomeFocado(), "Nascimento");
  DigitarEnter("01021980");
  // Up to the CPF by its label's field: Identidade, CPF.
  t->Campos.at("Identidade")->setFocus();
  DigitarEnter("12345");
  ASSERT_EQ(NomeFocado(), "Cpf");
  DigitarEnter("11144477736");
  // The schedule (Ctrl+Tab to its page, the keys on its first field):
  // Monday morning 08:00-09:00, every 30, 2 chairs.
  Tecla(Qt::Key_Tab, "\t", Qt::ControlModifier);
  ASSERT_EQ(t->Paginas->currentIndex(), 1);
  ASSERT_EQ(NomeFocado(), "SegManIni");
  DigitarEnter("0800");
  ASSERT_EQ(NomeFocado(), "SegManFim");
  DigitarEnter("0730");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, A Hora Fim não Pose ser menor ou igual a Inicial !!!"));
  t->Campos.at("SegManFim")->setFocus();
  t->Campos.at("SegManFim")->selectAll();
  DigitarEnter("0900");
  Tecla(Qt::Key_A, "a", Qt::ControlModifier);
  DigitarEnter("30");
  DigitarEnter("2");
  // The e-mail's Enter saves: the wrong CPF is refused first.
  t->Paginas->setCurrentIndex(0);
  t->Campos.at("email")->setFocus();
  Roteiro.Limpar();
  DigitarEnter("lucia@clinica.com.br");
  EXPECT_TRUE(Roteiro.Mostrou("Dígito Verificador do CPF Incorreto. Verifique !!!")) << Roteiro.Textos().toStdString();
  ASSERT_EQ(NomeFocado(), "Cpf");
  t->Campos.at("Cpf")->selectAll();
  Digitar("11144477735");
  t->Campos.at("email")->setFocus();
  Roteiro.Limpar();
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',nome,cro,especialidade,cpf,email,nascimento,SegManIni,SegManFim,SegManInt,"
              "SegManCad) from dentista where nome like 'DRA%'"),
            "DRA. LÚCIA|SP-4567|ORTODONTIA|111.444.777-35|lucia@clinica.com.br|1980-02-01|08:00:00|09:00:00|30|2");
  EXPECT_EQ(t->windowTitle(), "2 Doutores");
  dentistaFoto(t, QStringLiteral("dentistas.png"));
  // The agenda of today, by its panel: Enter generates.
  ASSERT_EQ(t->DbgDentista->item(t->DbgDentista->currentRow(), 0)->text(), "DRA. LÚCIA");
  t->MontarClick();
  ASSERT_EQ(NomeFocado(), "EdInicio");
  EXPECT_EQ(t->EdInicio->text(), "14/12/2026");
  EXPECT_EQ(t->LbDentista->text(), "Dentista: DRA. LÚCIA");
  dentistaFoto(t, QStringLiteral("agenda-montagem.png"));
  Roteiro.Limpar();
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Geração de Agenda realizada com Sucesso !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(date_format(data,'%H:%i') order by data) from segunda where dentista='DRA. LÚCIA'"),
            "08:00,08:00,08:30,08:30,09:00,09:00");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnMontar->isVisible());
  t->Paginas->setCurrentIndex(2);
  t->Semana->setCurrentIndex(0);
  EXPECT_EQ(t->GradesAgenda[0]->rowCount(), 6);
  EXPECT_EQ(t->GradesAgenda[0]->item(0, 0)->text(), "14/12/26 08:00");
  EXPECT_EQ(t->GradesAgenda[0]->item(0, 2)->text(), "ANA");
  // A row deleted from its tab: its "Excluir", or Delete on the grid.
  t->GradesAgenda[0]->setCurrentCell(5, 0);
  Roteiro.Responder("SIM");
  t->ExcluirAgendaClick();
  EXPECT_EQ(t->GradesAgenda[0]->rowCount(), 5);
  t->GradesAgenda[0]->setFocus();
  t->GradesAgenda[0]->setCurrentCell(0, 0);
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_Delete);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Excluir este Registro ?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->GradesAgenda[0]->rowCount(), 4);
  EXPECT_EQ(V("select group_concat(date_format(data,'%H:%i') order by data) from segunda where dentista='DRA. LÚCIA'"),
            "08:00,08:30,08:30,09:00");
  // Search by the beginning of the name, case ignored.
  t->DbgDentista->setFocus();
  t->BtPesquisarClick();
  DigitarEnter("dr h");
  EXPECT_EQ(t->DbgDentista->item(t->DbgDentista->currentRow(), 0)->text(), "DR HOUSE");
  EXPECT_FALSE(t->PnPesquisa->isVisible());
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(TabelaDentista.isNull() || !TabelaDentista->isVisible());
}

}  // namespace
