// The nozzle closings: the opening from the latest closing before the day
// (else the day's first fuelling), every calibration of the day in the
// implied reading but not in the litres sold, the differences, the real
// reading reaching the nozzle only when saved, the same nozzle, attendant
// and day refused (also on edit), a day without fuellings saved unworked.
#include "fuel/lume_teste.h"

#include <QGuiApplication>
#include <QProcess>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "fuel/dados/encerrante_dados.h"
#include "fuel/telas/encerrante.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shell/teclado_teste.h"
#include "support/conferencia_impressa.h"

namespace {

class Encerramentos : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    Db->CriaAfere();
    Db->CriaEncerra();
    for (const char* s :
         {"insert into moviment (numero,tipo,bomba,data,funcionario,iniciolitros,fimlitros,totallitros,total,precolitro) "
          "values ('VN-1','1','01','2026-12-10','JOAO',1000,1040,40,220,5.5),"
          "('VN-2','1','01','2026-12-10','JOAO',1040,1100,60,330,5.5),"
          "('VN-3','1','01','2026-12-10','MARIA',1100,1110,10,55,5.5),"
          "('VN-4','2','01','2026-12-10','JOAO',0,5000,5000,1,1)",
          "insert into afere (empresa,bomba,data,litros) values ('','01','2026-12-10 08:00:00',20),"
          "('','01','2026-12-10 14:30:00',5),('','01','2026-12-11 00:00:00',7),('','02','2026-12-10 09:00:00',9)"})
      Local(QString::fromUtf8(s));
  }
  void TearDown() override {
    delete Encerrante.data();
    // The listing's preview, which stays on top, goes with the test.
    delete PreImprimeNovo.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteLume::TearDown();
  }
  TEncerranteDados Dados() { return TEncerranteDados(Proceda->VarnelRede); }
  static TEncerra Fechamento(const char* funcionario, double real, QDate dia = QDate(2026, 12, 10)) {
    TEncerra e;
    e.Bomba = QStringLiteral("01");
    e.Funcionario = QString::fromLatin1(funcionario);
    e.Data = dia;
    e.FimLitrosReal = real;
    return e;
  }
  const QDateTime agora{QDate(2026, 12, 10), QTime(22, 0)};
};

TEST_F(Encerramentos, CalculaGravaERecusaDuplicado) {
  TEncerranteDados d = Dados();
  const auto marca = [&] { return V("select cast(marcalitros as double) from bomba where nome='01'"); };
  // The first closing: the opening is the day's first start reading; both
  // calibrations of the day in the implied reading, not in the litres.
  TEncerra e = Fechamento("JOAO", 1130);
  EXPECT_EQ(d.Gravar(e, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Gravado);
  EXPECT_GT(e.Recno, 0);
  EXPECT_EQ(V("select concat_ws('|',cast(iniciolitros as double),cast(fimlitros as double),cast(totallitros as double),"
              "cast(totalvalor as double),cast(totallitrosreal as double),cast(totalvalorreal as double),"
              "cast(diferencalitros as double),cast(diferencavalor as double),atualizadoquem,atualizadodatahora) "
              "from encerra"),
            "1000|1125|100|550|100|550|5|27.5|ANA|2026-12-10 22:00:00");
  EXPECT_EQ(marca(), "1130");
  // Another attendant the same day is another closing; the same one is refused.
  TEncerra maria = Fechamento("MARIA", 0);
  EXPECT_EQ(d.Gravar(maria, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Gravado);
  EXPECT_EQ(marca(), "1130");  // a reading of 0 leaves the nozzle alone
  TEncerra outro = Fechamento("JOAO", 1200);
  EXPECT_EQ(d.Gravar(outro, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Duplicado);
  EXPECT_EQ(outro.Recno, 0);
  maria.Funcionario = QStringLiteral("JOAO");  // edited into the same combination
  EXPECT_EQ(d.Gravar(maria, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Duplicado);
  EXPECT_EQ(V("select count(*) from encerra where funcionario='JOAO'"), "1");
  EXPECT_EQ(marca(), "1130");
  // The next day opens at the latest earlier real reading.
  Local("insert into moviment (numero,tipo,bomba,data,funcionario,iniciolitros,fimlitros,totallitros,total,precolitro) "
        "values ('VN-5','1','01','2026-12-11','JOAO',1130,1150,20,120,6)");
  TEncerra dia11 = Fechamento("JOAO", 1160, QDate(2026, 12, 11));
  EXPECT_EQ(d.Gravar(dia11, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Gravado);
  EXPECT_DOUBLE_EQ(dia11.Conta.InicioLitros, 1130);
  EXPECT_DOUBLE_EQ(dia11.Conta.FimLitros, 1157);
  EXPECT_DOUBLE_EQ(dia11.Conta.TotalLitros, 20);
  EXPECT_DOUBLE_EQ(dia11.Conta.DiferencaLitros, 3);
  EXPECT_DOUBLE_EQ(dia11.Conta.DiferencaValor, 18);
  // Edited in place; the listing reads it back.
  dia11.FimLitrosReal = 1157;
  EXPECT_EQ(d.Gravar(dia11, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::Gravado);
  const auto lidos = d.Listar(QStringLiteral("where data=:d"), {{QStringLiteral("d"), QDate(2026, 12, 11)}});
  ASSERT_EQ(lidos.size(), 1u);
  EXPECT_DOUBLE_EQ(lidos[0].Conta.DiferencaLitros, 0);
  EXPECT_EQ(marca(), "1157");
}

TEST_F(Encerramentos, SemAbastecimentoBicoEFalha) {
  TEncerranteDados d = Dados();
  // The nozzle's fuellings that day are others': named, nothing saved.
  Local("insert into moviment (numero,tipo,bomba,data,funcionario,iniciolitros,fimlitros,totallitros,total,precolitro) "
        "values ('VN-6','1','01','2026-12-10','',1110,1115,5,27.5,5.5)");
  TEncerra outro = Fechamento("PEDRO", 1200);
  EXPECT_EQ(d.Gravar(outro, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::AbastecimentoDeOutro);
  EXPECT_EQ(d.Detalhe(),
            ", Não foi encontrado nenhuma Saída de Combustivel com essas Características. O bico [01] tem neste dia "
            "abastecimentos de: sem funcionário (1 abastecimento(s), 5,000 L), JOAO (2 abastecimento(s), 100,000 L), "
            "MARIA (1 abastecimento(s), 10,000 L). O encerrante não foi gravado: informe o funcionário de cada um.");
  EXPECT_EQ(V("select count(*) from encerra"), "0");
  EXPECT_EQ(outro.Recno, 0);
  // A day without any fuelling of the nozzle: saved unworked.
  TEncerra vazio = Fechamento("PEDRO", 900, QDate(2026, 12, 9));
  vazio.Conta.InicioLitros = 77;
  EXPECT_EQ(d.Gravar(vazio, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::SemAbastecimento);
  EXPECT_EQ(V("select concat_ws('|',cast(iniciolitros as double),atualizadoquem) from encerra"), "77|ANA");
  // After a closing, a day the totalizer moved with no fuelling: the
  // movement is the difference, valued at the nozzle's price, and said.
  TEncerra seguinte = Fechamento("PEDRO", 930, QDate(2026, 12, 12));
  EXPECT_EQ(d.Gravar(seguinte, QStringLiteral("ANA"), agora),
            TEncerranteDados::Resultado::EncerranteSemAbastecimento);
  EXPECT_DOUBLE_EQ(seguinte.Conta.InicioLitros, 900);
  EXPECT_DOUBLE_EQ(seguinte.Conta.FimLitros, 900);
  EXPECT_DOUBLE_EQ(seguinte.Conta.TotalLitros, 0);
  EXPECT_DOUBLE_EQ(seguinte.Conta.DiferencaLitros, 30);
  EXPECT_NEAR(seguinte.Conta.DiferencaValor, 30 * 5.4999, 1e-9);
  EXPECT_TRUE(d.Detalhe().contains("andou 30,000 litros desde o último fechamento")) << d.Detalhe().toStdString();
  d.Excluir(seguinte.Recno);
  TEncerra semBico = Fechamento("JOAO", 1);
  semBico.Bomba.clear();
  EXPECT_EQ(d.Gravar(semBico, QStringLiteral("ANA"), agora), TEncerranteDados::Resultado::BicoVazio);
  EXPECT_EQ(d.ConferirBico(QStringLiteral("09")).Erro, " Nome do Bico não existe !!!");
  EXPECT_EQ(d.ConferirBico(QStringLiteral("01")).Material, "GASOLINA");
  Local("update bomba set tanque='T9' where nome='02'");
  EXPECT_EQ(d.ConferirBico(QStringLiteral("02")).Erro, " Tanque [T9] associado ao Bico não existe !!!");
  // A failed statement fails the whole save: the nozzle keeps its reading.
  const QString marca = V("select cast(marcalitros as double) from bomba where nome='01'");
  Local("alter table encerra drop column material");
  TEncerra falha = Fechamento("JOAO", 1500);
  EXPECT_THROW(d.Gravar(falha, QStringLiteral("ANA"), agora), ErroBanco);
  EXPECT_EQ(V("select cast(marcalitros as double) from bomba where nome='01'"), marca);
  d.Excluir(vazio.Recno);
  EXPECT_EQ(V("select count(*) from encerra"), "0");
}

TEST_F(Encerramentos, EncerrantePeloTeclado) {
  Proceda->ListaDireitos = QStringList{"encerranteexcluir", "encerranteimprimir", "encerranteincluir"};
  AbrirEncerrante();
  TEncerrante* t = Encerrante;
  ASSERT_NE(t, nullptr);
  Ativar(t);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(t->frameGeometry())) << tela.width() << "x" << tela.height();
  EXPECT_TRUE(t->windowTitle().startsWith(" Encerrante de Bomba Data >= "));
  t->DbgEncerra->setFocus();
  ASSERT_EQ(NomeFocado(), "DbgEncerra");
  ASSERT_TRUE(t->BtIns->isEnabled());
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->DbgEncerra->rowCount(), 1);
  for (const char* campo : {"01", "10/12/26", "joao", "1130"}) DigitarEnter(QString::fromLatin1(campo));
  // A computed column refuses typing; Alt+S there types nothing and saves
  // (the cell then shows the opening reading worked out).
  Digitar("9");
  EXPECT_TRUE(Roteiro.Mostrou("ANA os Campos em Cinza não podem ser Alterados !!!")) << Roteiro.Textos().toStdString();
  Roteiro.Limpar();
  Tecla(Qt::Key_S, "s", Qt::AltModifier);
  EXPECT_FALSE(Roteiro.Mostrou("os Campos em Cinza")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->DbgEncerra->item(0, t->DbgEncerra->currentColumn())->text(), "1000,000");
  EXPECT_FALSE(t->Editando()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',bomba,data,funcionario,cast(diferencalitros as double),tanque,material) from encerra"),
            "01|2026-12-10|JOAO|5|T1|GASOLINA");
  EXPECT_EQ(t->DbgEncerra->item(0, 8)->text(), "5,000");
  EXPECT_EQ(t->EdtQuem->text(), "ANA");
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/encerrante.png");
  // The same nozzle, attendant and day again: refused, nothing written.
  Tecla(Qt::Key_Insert);
  for (const char* campo : {"01", "10/12/26", "JOAO"}) DigitarEnter(QString::fromLatin1(campo));
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, já existe um registro com essas carcteristicas (Bomba, Funcionario e Data)"));
  EXPECT_EQ(V("select count(*) from encerra"), "1");
  // An unknown nozzle is cleared.
  t->CancelarClick();
  Tecla(Qt::Key_Insert);
  DigitarEnter("77");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Nome do Bico não existe !!!"));
  EXPECT_TRUE(t->DbgEncerra->item(t->DbgEncerra->rowCount() - 1, 0)->text().isEmpty());
  t->CancelarClick();
  // The filter: by nozzle and start day; a nozzle without closings shows none.
  t->FiltroOnClick();
  t->EdtDataInicial->setText("10/12/2026");
  t->EdtBomba->setText("02");
  t->FiltroSigaClick();
  EXPECT_EQ(t->DbgEncerra->rowCount(), 0);
  EXPECT_TRUE(t->BtFiltroAtivo->isVisibleTo(t));
  t->FiltroOnClick();
  t->EdtBomba->setText("01");
  t->FiltroSigaClick();
  EXPECT_EQ(t->DbgEncerra->rowCount(), 1);
  t->FiltroCancelaClick();
  EXPECT_FALSE(t->BtFiltroAtivo->isVisibleTo(t));
}

}  // namespace

namespace {

// The closings' listing read back from its PDF: the title, the widest
// attendant and the largest figures the columns hold, the sums.
TEST_F(Encerramentos, ListagemImpressa) {
  const QString funcionario = QString(QStringLiteral("ATENDENTE ")).leftJustified(40, QLatin1Char('W'));
  Local("insert into encerra (bomba,data,funcionario,iniciolitros,fimlitros,totallitros,totalvalor,fimlitrosreal,"
        "totallitrosreal,totalvalorreal,diferencalitros,diferencavalor) values "
        "('01','2026-12-10','" + funcionario + "',9876543.21,9999999.99,123456.78,987654.32,9999999.99,123456.78,"
        "987654.32,-12345.678,-98765.43),"
        "('02','2026-12-11','JOAO',1000,1100,100,550,1105,105,577.5,5,27.5)");
  Proceda->ListaDireitos = QStringList{"encerranteimprimir"};
  AbrirEncerrante();
  TEncerrante* t = Encerrante;
  ASSERT_NE(t, nullptr);
  t->FiltroOnClick();
  t->EdtDataInicial->setText("01/12/2026");
  t->FiltroSigaClick();
  ASSERT_EQ(t->DbgEncerra->rowCount(), 2);
  QStringList falhas{QStringLiteral("não impresso")};
  QString texto;
  RelatorioMostrado() = [&](TRelatorio& r) {
    const QString pdf = Proceda->PastaPrograma() + QStringLiteral("/encerrantes.pdf");
    falhas = TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), pdf, {}, {funcionario});
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    texto = QString::fromUtf8(p.readAllStandardOutput());
  };
  t->ImprimirClick();
  RelatorioMostrado() = nullptr;
  EXPECT_TRUE(texto.contains("Encerramento de Bombas")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Total...:")) << texto.toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString() << texto.toStdString();
}

}  // namespace
