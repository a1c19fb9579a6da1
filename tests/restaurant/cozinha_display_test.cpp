// The kitchen display: the rows fed from the open tables' items (minutes
// and delay, colours, a deleted or removed item cancelled, notes with a
// quote, an item without an entry time), one row per item whoever feeds,
// the purge, the subgroup, and a cook concluding a dish by keys on the
// screens every window must fit (docs/cozinha-display.png).
#include "melvora_teste.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include "restaurant/regras/cozinha_regras.h"
#include "restaurant/telas/vr_display_cozinha.h"
#include "shared/display_varnel.h"
#include "shared/mensagem.h"
#include "shell/teclado_teste.h"
#include "support/painel_mensageiro_teste.h"

namespace {

using RegrasCozinhaDisplay::TCorCozinha;

const QDateTime kAgora(QDate(2025, 3, 14), QTime(12, 39, 30));

class CozinhaDisplay : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Db->CriaCozinha();
  }
  void TearDown() override {
    delete VrDisplayCozinha.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteMelvora::TearDown();
  }
  // An item ordered on a table at a time of the day.
  void PedirAs(const QString& mesa, const QString& codigo, const QTime& hora, const QString& obs = QString()) {
    Melvora->Relogio = [hora] { return QDateTime(QDate(2025, 3, 14), hora); };
    ASSERT_TRUE(Pedir(mesa, codigo, "1", obs));
  }
  TVrDisplayCozinha* Display(const QString& subgrupo = QString()) {
    auto* d = new TVrDisplayCozinha;
    d->Relogio = [] { return kAgora; };
    d->SubGrupo = subgrupo;
    d->resize(1024, 700);
    d->CicloTimer();
    return d;
  }
  // The row of a dish: "duracao|atraso|obs" and its colour.
  const TLinhaCozinha* Linha(TVrDisplayCozinha* d, const QString& descricao) {
    for (const TLinhaCozinha& l : d->Linhas())
      if (l.Descricao == descricao) return &l;
    return nullptr;
  }
  QString Valores(TVrDisplayCozinha* d, const QString& descricao) {
    const TLinhaCozinha* l = Linha(d, descricao);
    if (!l) return "-";
    return QString("%1|%2|%3").arg(l->Duracao ? QString::number(*l->Duracao) : "null",
                                   l->Atraso ? QString::number(*l->Atraso) : "null", l->Obs);
  }
  // Every cell of the grid as it is drawn: text, colours and font.
  static QStringList Grade(const TVrDisplayCozinha* d) {
    QStringList celulas;
    for (int r = 0; r < d->DbgCozinha->rowCount(); ++r)
      for (int c = 0; c < d->DbgCozinha->columnCount(); ++c) {
        const QTableWidgetItem* i = d->DbgCozinha->item(r, c);
        celulas << (i ? QString("%1|%2|%3|%4|%5|%6")
                            .arg(i->text(), i->background().color().name(), i->foreground().color().name())
                            .arg(i->background().style())
                            .arg(i->font().italic())
                            .arg(i->font().strikeOut())
                      : QString("-"));
      }
    return celulas;
  }
  TCorCozinha Cor(TVrDisplayCozinha* d, const QString& descricao) {
    const TLinhaCozinha* l = Linha(d, descricao);
    return RegrasCozinhaDisplay::CorCozinha(l->Saida.isValid(), l->Obs, l->Atraso, l->Duracao, l->TempoPreparo);
  }
};

TEST_F(CozinhaDisplay, MinutosCoresECancelados) {
  Produto("10", "BIFE", 30, "tempopreparo=10");
  Produto("11", "FRANGO", 30, "tempopreparo=10");
  Produto("12", "LASANHA", 30, "tempopreparo=20");
  Produto("13", "PEIXE", 30, "tempopreparo=15");
  Produto("14", "SOPA", 30, "tempopreparo=15");
  Produto("15", "REFRIGERANTE", 5);
  PedirAs("005", "10", QTime(12, 30, 0), "D'AGUA");
  PedirAs("005", "11", QTime(12, 28, 30));
  PedirAs("006", "12", QTime(12, 20, 30));
  PedirAs("006", "13", QTime(12, 35, 0));
  PedirAs("006", "14", QTime(12, 35, 0));
  PedirAs("006", "15", QTime(12, 35, 0));
  Rede("update vendadet set inicioservico=null where codigo='14'");
  // An item without its own waiter shows the sale's.
  Rede("update vendadet set vendedor='' where codigo='11'");
  Rede("update venda set vendedor='MARIA' where numero=(select numerovenda from mesas where mesa='005')");
  TVrDisplayCozinha* d = Display();
  EXPECT_EQ(Valores(d, "BIFE"), "9|-1|D'AGUA");
  EXPECT_EQ(Cor(d, "BIFE"), TCorCozinha::NoPrazo);
  EXPECT_EQ(Valores(d, "FRANGO"), "11|1|");
  EXPECT_EQ(Cor(d, "FRANGO"), TCorCozinha::Atrasado);
  EXPECT_EQ(Valores(d, "LASANHA"), "19|-1|");
  EXPECT_EQ(Cor(d, "LASANHA"), TCorCozinha::QuasePrazo);
  EXPECT_EQ(Valores(d, "SOPA"), "null|null|");
  EXPECT_EQ(V("select count(*) from cozinha where entrada is null"), "1");
  EXPECT_EQ(Valores(d, "REFRIGERANTE"), "-");
  EXPECT_EQ(V("select garcom from cozinha where descricao='BIFE'"), "JOAO");
  EXPECT_EQ(V("select garcom from cozinha where descricao='FRANGO'"), "MARIA");
  // The most delayed first among those in preparation.
  EXPECT_EQ(d->Linhas().front().Descricao, "FRANGO");
  // The grid shows them, in colour.
  EXPECT_EQ(d->DbgCozinha->rowCount(), 5);
  EXPECT_EQ(d->DbgCozinha->item(0, 2)->text(), "FRANGO");
  EXPECT_EQ(d->DbgCozinha->item(0, 4)->text(), "14/03 - 12:28");
  EXPECT_EQ(d->DbgCozinha->item(0, 0)->background().color(), QColor(Qt::red));

  // A deleted item and a removed one: "Cancelado", -9999, orange; a second
  // display feeding adds no row twice.
  Rede("delete from vendadet where codigo='13'");
  Rede("update vendadet set tipo='R' where codigo='12'");
  TVrDisplayCozinha* outro = Display();
  d->CicloTimer();
  EXPECT_EQ(Valores(d, "PEIXE"), "4|-9999|Cancelado");
  EXPECT_EQ(Valores(d, "LASANHA"), "19|-9999|Cancelado");
  EXPECT_EQ(Cor(d, "PEIXE"), TCorCozinha::Cancelado);
  int peixe = -1;
  for (int r = 0; r < d->DbgCozinha->rowCount(); ++r)
    if (d->DbgCozinha->item(r, 2)->text() == "PEIXE") peixe = r;
  ASSERT_GE(peixe, 0);
  EXPECT_TRUE(d->DbgCozinha->item(peixe, 2)->font().strikeOut());
  EXPECT_EQ(d->DbgCozinha->item(peixe, 0)->background().color(), QColor(255, 128, 0));
  EXPECT_EQ(V("select count(*) from cozinha"), "5");
  EXPECT_EQ(V("select count(distinct recnovendadet) from cozinha"), "5");
  delete outro;
}

// A table made before the key: its repeated rows go (the first stays) and
// the key comes, so two displays never add one dish twice.
TEST_F(CozinhaDisplay, ChaveDeUmaTabelaAntiga) {
  Rede("alter table cozinha drop index recnovendadet");
  Rede("insert into cozinha (recnovendadet,descricao) values (7,'PRIMEIRA'),(7,'REPETIDA'),(8,'OUTRA')");
  Db->CriaCozinha();
  EXPECT_EQ(V("select group_concat(descricao order by recno) from cozinha"), "PRIMEIRA,OUTRA");
  EXPECT_EQ(V("select non_unique from information_schema.statistics where table_schema=database() and "
              "table_name='cozinha' and index_name='recnovendadet'"),
            "0");
}

TEST_F(CozinhaDisplay, ConclusaoPurgaESubgrupo) {
  Produto("10", "BIFE", 30, "tempopreparo=10,subgrupo='GRELHA'");
  Produto("11", "SALADA", 30, "tempopreparo=5,subgrupo='FRIOS'");
  PedirAs("005", "10", QTime(12, 30, 0));
  PedirAs("005", "11", QTime(12, 30, 0));
  // Dishes concluded three days ago and yesterday.
  Rede("insert into cozinha (recnovendadet,mesa,descricao,entrada,saida,tempopreparo) values "
       "(9001,'009','ANTIGO','2025-03-11 12:00:00','2025-03-11 12:10:00',10),"
       "(9002,'009','ONTEM','2025-03-13 12:00:00','2025-03-13 12:10:00',10)");
  // A display of the grill adds only its dishes, and shows every row.
  TVrDisplayCozinha* d = Display("GRELHA");
  EXPECT_EQ(Valores(d, "ANTIGO"), "-");
  EXPECT_NE(Valores(d, "ONTEM"), "-");
  EXPECT_NE(Valores(d, "BIFE"), "-");
  EXPECT_EQ(Valores(d, "SALADA"), "-");
  // Concluding: the question, then the row and the item stamped.
  d->DbgCozinha->setCurrentCell(0, 0);
  ASSERT_EQ(d->Linhas().front().Descricao, "BIFE");
  Roteiro.Responder("NAO");
  d->BtConcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Confirma conclusão de [ BIFE ] Mesa [ 005 ] ?"));
  EXPECT_EQ(V("select count(*) from cozinha where saida is not null"), "1");
  Roteiro.Responder("SIM");
  d->DbgCozinha->setCurrentCell(0, 0);
  d->BtConcluirClick();
  EXPECT_EQ(V("select saida from cozinha where descricao='BIFE'"), "14/03/2025 12:39:30");
  EXPECT_EQ(V("select terminoservico from vendadet where codigo='10'"), "14/03/2025 12:39:30");
  // Its minutes stay as they were at the conclusion.
  d->Relogio = [] { return kAgora.addSecs(600); };
  d->CicloTimer();
  EXPECT_EQ(Valores(d, "BIFE"), "9|-1|");
  EXPECT_EQ(Cor(d, "BIFE"), TCorCozinha::Concluido);
  // The grid the cycles changed in place shows what a display opened now
  // shows: the concluded dish's colours and times, the others' minutes, and
  // no row of one that is gone.
  const auto comoNovo = [&] {
    auto* novo = Display("GRELHA");
    novo->Relogio = d->Relogio;
    novo->CicloTimer();
    const QStringList esperada = Grade(novo);
    delete novo;
    return esperada;
  };
  EXPECT_EQ(Grade(d), comoNovo());
  Rede("delete from cozinha where descricao='ONTEM'");
  d->CicloTimer();
  EXPECT_EQ(d->DbgCozinha->rowCount(), 1);
  EXPECT_EQ(Grade(d), comoNovo());
  Rede("insert into cozinha (recnovendadet,mesa,descricao,entrada,saida,tempopreparo) values "
       "(9003,'008','OUTRO','2025-03-14 12:00:00',null,10)");
  d->CicloTimer();
  EXPECT_EQ(d->DbgCozinha->rowCount(), 2);
  EXPECT_EQ(Grade(d), comoNovo());
}

TEST_F(CozinhaDisplay, ConcluirPeloTeclado) {
  Produto("10", "BIFE", 30, "tempopreparo=10");
  Produto("11", "FRANGO", 30, "tempopreparo=10");
  PedirAs("005", "10", QTime(12, 38, 0));
  PedirAs("007", "11", QTime(12, 30, 0));
  auto* d = new TVrDisplayCozinha;
  d->Relogio = [] { return kAgora; };
  d->showMaximized();
  // Maximised, as the window manager does it.
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  d->setGeometry(tela);
  d->CicloTimer();
  Ativar(d);
  EXPECT_TRUE(tela.contains(d->frameGeometry())) << tela.width() << "x" << tela.height();
  EXPECT_GE(d->BtConcluir->mapTo(d, QPoint(0, 0)).x() + d->BtConcluir->width(), 0);
  EXPECT_LE(d->BtConcluir->mapTo(d, QPoint(0, 0)).x() + d->BtConcluir->width(), d->width());
  // The columns share the grid's width.
  int soma = 0;
  for (int c = 0; c < 9; ++c) soma += d->DbgCozinha->columnWidth(c);
  EXPECT_LE(soma, d->DbgCozinha->viewport()->width());
  // The entry time and the minutes' titles are whole in their columns on
  // the screens every window must fit (the bare offscreen one is smaller).
  if (tela.width() >= 1024) {
    const QFontMetrics letra(d->DbgCozinha->font());
    EXPECT_LE(letra.horizontalAdvance(d->DbgCozinha->item(0, 4)->text()), d->DbgCozinha->columnWidth(4));
    const QFontMetrics titulo(d->DbgCozinha->horizontalHeader()->font());
    EXPECT_LE(titulo.horizontalAdvance(QString::fromUtf8("Duração (min)")), d->DbgCozinha->columnWidth(6));
  }
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
    d->grab().save(captura + "/cozinha-display.png");
  EXPECT_EQ(NomeFocado(), "DbgCozinha");
  // The second row (BIFE, on time), then Tab to the button and Enter; the
  // question, standing on "Sim", answered with Enter.
  Tecla(Qt::Key_Down);
  ASSERT_EQ(d->DbgCozinha->currentRow(), 1);
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "BtConcluir");
  DefinirRoteiroMensagens({});
  QString pergunta;
  // The box, once it is on the screen.
  std::function<void()> responder;
  int tentativas = 0;
  responder = [&] {
    QPointer<TDisplayVarnel> caixa = DisplayVarnel;
    if (!caixa || !caixa->isVisible()) {
      if (++tentativas < 100) QTimer::singleShot(10, responder);
      return;
    }
    Ativar(caixa);
    for (const QLabel* l : caixa->findChildren<QLabel*>())
      if (l->text().contains("Confirma conclusão de [ BIFE ] Mesa [ 005 ] ?")) pergunta = l->text();
    // The box's own focus takes the keys (a modal box is the active window).
    if (caixa->focusWidget()) {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
      QApplication::sendEvent(caixa->focusWidget(), &enter);
    }
  };
  QTimer::singleShot(0, responder);
  Tecla(Qt::Key_Return, "\r");
  EXPECT_FALSE(pergunta.isEmpty());
  EXPECT_EQ(V("select count(*) from cozinha where saida is not null and descricao='BIFE'"), "1");
  EXPECT_EQ(V("select count(*) from cozinha where saida is not null"), "1");
  EXPECT_EQ(NomeFocado(), "DbgCozinha");
}

// The messenger's panel is put away (hidden, not minimised: the window
// manager would take the main window it belongs to down with it) while the
// display is open; closed, the panel is back and the keys are with the
// window the display was opened from.
TEST_F(CozinhaDisplay, PainelDoMensageiroGuardadoEnquantoAberto) {
  TPainelMensageiroTeste painel;
  QWidget menu;
  menu.setObjectName(QStringLiteral("menu"));
  menu.setGeometry(10, 10, 300, 200);
  Ativar(&menu);
  auto* d = new TVrDisplayCozinha;
  d->Relogio = [] { return kAgora; };
  d->show();
  Ativar(d);
  EXPECT_FALSE(painel.isVisible());
  EXPECT_FALSE(painel.isMinimized());
  d->close();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(painel.isVisible());
  EXPECT_FALSE(painel.isMinimized());
  EXPECT_EQ(QApplication::activeWindow(), &menu);
}

}  // namespace
