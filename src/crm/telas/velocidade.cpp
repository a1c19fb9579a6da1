/*
 * Builds the statistics window and turns one computed result into pies, bar charts and grids. The
 * constructor lays out empty controls; the first show fills in a default period; nothing is
 * calculated until SigaGraficoClick has checked both dates and called VelocidadeDados::Calcular.
 * Its answer stays in Resultado, which feeds the charts and grids and is read again whenever
 * another responsible is selected, so changing the selection costs no query. A double click on an
 * activity hands its number to the organizer window. Small helpers at the top create the widgets
 * and redraw them, replacing the earlier contents on each run.
 */
#include "crm/telas/velocidade.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "crm/telas/mensageiro.h"
#include "crm/telas/organizador.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

using AtalhosHub::hub;

// A QPointer turns null by itself when the window is destroyed. This matters because the window
// deletes itself on close, and a plain pointer would be left dangling.
QPointer<TVrVelocidade> VrVelocidade;

namespace {

// Used both to parse the two period fields and to print the times in the activity grid. It must
// keep the same shape as the input mask set in the constructor, otherwise typed text would no
// longer parse.
const QString kFormato = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// Gives the view a chart of its own, which the view then owns. The object starts without series;
// pizza, barras or the medias lambda add them after a calculation.
QChartView* grafico(QWidget* pai, const char* nome) {
  auto* v = new QChartView(new QChart, pai);
  v->setObjectName(QLatin1String(nome));
  v->setRenderHint(QPainter::Antialiasing);
  v->chart()->legend()->setAlignment(Qt::AlignRight);
  return v;
}

// The number of titles fixes the number of columns, so the text lists given to linha must follow
// the same order. Single selection of whole rows lets the handlers identify a record by the
// current row alone.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setObjectName(QLatin1String(nome));
  g->setHorizontalHeaderLabels(titulos);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  return g;
}

// Row r must already exist, because setItem cannot place a cell outside the table; callers size or
// extend the grid first. The table takes ownership of the items. The text is forced to black so
// that it stays readable on these light backgrounds under a dark palette.
void linha(QTableWidget* g, int r, const QStringList& textos, const QColor& fundo) {
  for (int c = 0; c < textos.size(); ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    item->setBackground(fundo);
    item->setForeground(Qt::black);
    g->setItem(r, c, item);
  }
}

// Even rows light yellow.
QColor zebra(int r) { return (r + 1) % 2 == 0 ? QColor(0xFF, 0xFF, 0x9D) : QColor(Qt::white); }

QString duracao(qint64 s) { return RotinasData::DuracaoTexto(s); }

// removeAllSeries deletes the previous pie, so repeated runs do not add up. The new series belongs
// to the chart once added. Each Chave becomes a slice label and Qtde its size.
void pizza(QChartView* v, const std::vector<TContagemVelocidade>& dados, const QString& titulo) {
  QChart* c = v->chart();
  c->removeAllSeries();
  auto* s = new QPieSeries;
  for (const TContagemVelocidade& d : dados) s->append(d.Chave, d.Qtde);
  c->addSeries(s);
  c->setTitle(titulo);
}

// Draws one bar set with one bar per entry. Names and values are filled in the same loop, so
// category i always labels bar i; SigaGraficoClick relies on that order when it replaces ranking
// values afterwards.
void barras(QChartView* v, const std::vector<TContagemVelocidade>& dados, const QString& titulo) {
  QChart* c = v->chart();
  c->removeAllSeries();
  // Removing the series leaves the axes in the chart. Without this loop each run would stack
  // another category axis under the bars.
  for (QAbstractAxis* a : c->axes()) c->removeAxis(a);
  auto* s = new QBarSeries;
  QStringList nomes;
  auto* conjunto = new QBarSet(titulo);
  for (const TContagemVelocidade& d : dados) {
    *conjunto << d.Qtde;
    nomes << d.Chave;
  }
  s->append(conjunto);
  c->addSeries(s);
  c->legend()->hide();
  auto* x = new QBarCategoryAxis;
  x->append(nomes);
  c->addAxis(x, Qt::AlignBottom);
  // The series must already be in the chart, and so must the axis, before they can be attached.
  s->attachAxis(x);
  c->setTitle(titulo);
}

// Sum shown in the chart titles: entries of 3 and 4 give "= 7", and an empty list gives 0.
int total(const std::vector<TContagemVelocidade>& dados) {
  int t = 0;
  for (const TContagemVelocidade& d : dados) t += d.Qtde;
  return t;
}

}  // namespace

// Only creates and connects controls; dates are filled in later by FormShow, so constructing the
// window reads no statistics.
TVrVelocidade::TVrVelocidade(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TVrVelocidade"));
  setWindowTitle(QStringLiteral(" Statistica de Atividades da Varnel"));
  // Closing destroys the window together with Resultado, and VrVelocidade then becomes null.
  setAttribute(Qt::WA_DeleteOnClose);
  VrVelocidade = this;
  TFormProceda::TipoVideo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* icones = new QHBoxLayout;
  // Takes the member pointer by reference, so the same lambda creates a labelled field and stores
  // it in GraficoInicio or GraficoFim.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo) {
    icones->addWidget(new QLabel(rotulo, this));
    e = new QLineEdit(this);
    e->setObjectName(QLatin1String(nome));
    // The mask accepts digits only but does not check that they form a real date; SigaGraficoClick
    // does that by parsing the text.
    e->setInputMask(QStringLiteral("99/99/9999 99:99:99"));
    e->setFixedWidth(150);
    icones->addWidget(e);
  };
  campo(GraficoInicio, "GraficoInicio", QStringLiteral("Data Hora Começo"));
  campo(GraficoFim, "GraficoFim", QStringLiteral("Data Hora Fim"));
  SigaGrafico = new QPushButton(QStringLiteral("&Siga"), this);
  SigaGrafico->setObjectName(QStringLiteral("SigaGrafico"));
  SigaGrafico->setToolTip(QStringLiteral("Executar"));
  Saida = new QPushButton(QStringLiteral("&Esc"), this);
  Saida->setObjectName(QStringLiteral("Saida"));
  const QString bmp = hub().PastaPrograma() + QStringLiteral("/bmp/");
  SigaGrafico->setIcon(QIcon(QPixmap(bmp + QStringLiteral("siga.bmp"))));
  Saida->setIcon(QIcon(QPixmap(bmp + QStringLiteral("saida.bmp"))));
  icones->addWidget(SigaGrafico);
  icones->addWidget(Saida);
  icones->addStretch();
  layout->addLayout(icones);
  connect(SigaGrafico, &QPushButton::clicked, this, &TVrVelocidade::SigaGraficoClick);
  connect(Saida, &QPushButton::clicked, this, &QWidget::close);

  Pagina = new QTabWidget(this);
  Pagina->setObjectName(QStringLiteral("Pagina"));
  layout->addWidget(Pagina, 1);

  // "Tempo Médio"
  auto* tempo = new QWidget(Pagina);
  auto* tl = new QGridLayout(tempo);
  GraficoTempoMedio = grafico(tempo, "GraficoTempoMedio");
  PnMedia = new QLabel(QStringLiteral("Média da Empresa"), tempo);
  PnMedia->setObjectName(QStringLiteral("PnMedia"));
  DbgMedia = grade(tempo, "DbgMedia", {QStringLiteral("Empresa"), QStringLiteral("Aberto"), QStringLiteral("Qtde"),
                                       QStringLiteral("Duração")});
  auto* media = new QVBoxLayout;
  media->addWidget(PnMedia);
  media->addWidget(DbgMedia, 1);
  tl->addWidget(GraficoTempoMedio, 0, 0);
  tl->addLayout(media, 0, 1);
  auto* funcionario = new QVBoxLayout;
  funcionario->addWidget(new QLabel(QStringLiteral("Total por Responsável"), tempo));
  DbgFuncionario = grade(tempo, "DbgFuncionario", {QStringLiteral("Responsável"), QStringLiteral("Aberto"),
                                                   QStringLiteral("Quantidade"), QStringLiteral("Duração")});
  funcionario->addWidget(DbgFuncionario, 1);
  tl->addLayout(funcionario, 1, 0);
  ChResponsavel = grafico(tempo, "ChResponsavel");
  tl->addWidget(ChResponsavel, 1, 1);
  DbgAtendimento = grade(tempo, "DbgAtendimento",
                         {QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("Aberto"),
                          QStringLiteral("Duração"), QStringLiteral("Abertura"), QStringLiteral("Fechamento")});
  // Spans both columns, under the per-responsible grid whose current row decides what is listed
  // here.
  tl->addWidget(DbgAtendimento, 2, 0, 1, 2);
  Pagina->addTab(tempo, QStringLiteral("Tempo Médio"));
  // The lambda drops the signal's row and column arguments; the handler asks the grid for its
  // current row instead, which also lets SigaGraficoClick call it directly.
  connect(DbgFuncionario, &QTableWidget::currentCellChanged, this, [this] { MediaAtendimentoAfterScroll(); });
  connect(DbgAtendimento, &QTableWidget::cellDoubleClicked, this, [this] { DbgAtendimentoDblClick(); });

  // "Atividades"
  auto* atividades = new QWidget(Pagina);
  auto* al = new QHBoxLayout(atividades);
  GraficoKelvar = grafico(atividades, "GraficoKelvar");
  GraficoAtividade = grafico(atividades, "GraficoAtividade");
  al->addWidget(GraficoKelvar);
  al->addWidget(GraficoAtividade);
  Pagina->addTab(atividades, QStringLiteral("Atividades"));

  // "Situação do Atendimento"
  auto* situacao = new QWidget(Pagina);
  auto* sl = new QGridLayout(situacao);
  GraficoPendente = grafico(situacao, "GraficoPendente");
  GraficoNaoCiente = grafico(situacao, "GraficoNaoCiente");
  GraficoNaoVisto = grafico(situacao, "GraficoNaoVisto");
  GraficoConclusao = grafico(situacao, "GraficoConclusao");
  GraficoCriacao = grafico(situacao, "GraficoCriacao");
  // The page uses six grid columns so that three charts of two columns fit above two charts of
  // three columns.
  sl->addWidget(GraficoPendente, 0, 0, 1, 2);
  sl->addWidget(GraficoNaoCiente, 0, 2, 1, 2);
  sl->addWidget(GraficoNaoVisto, 0, 4, 1, 2);
  sl->addWidget(GraficoConclusao, 1, 0, 1, 3);
  sl->addWidget(GraficoCriacao, 1, 3, 1, 3);
  Pagina->addTab(situacao, QStringLiteral("Situação do Atendimento"));

  // "Médias e Ranking"
  auto* ranking = new QWidget(Pagina);
  auto* rl = new QVBoxLayout(ranking);
  GraficoMedia = grafico(ranking, "GraficoMedia");
  DbgVelocidade = grade(ranking, "DbgVelocidade",
                        {QStringLiteral("Posição"), QStringLiteral("Responsável"), QStringLiteral("Criação"),
                         QStringLiteral("Não Ciente"), QStringLiteral("Pendente"), QStringLiteral("Concluído"),
                         QStringLiteral("Pontuação"), QStringLiteral("Média Concluído")});
  rl->addWidget(GraficoMedia, 1);
  rl->addWidget(DbgVelocidade, 1);
  Pagina->addTab(ranking, QStringLiteral("Médias e Ranking"));

  // Key presses go to the grid that has the focus, so the window watches the grids themselves to
  // catch them before the grid handles them.
  for (QTableWidget* g : {DbgMedia, DbgFuncionario, DbgAtendimento, DbgVelocidade}) g->installEventFilter(this);
}

// Show events can come again, for instance when the window is restored after being minimised. The
// flag keeps FormShow to the first one, so a period already typed is not overwritten. It is set
// before the call so that a show event raised inside FormShow does not run it twice.
void TVrVelocidade::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!m_mostrado) {
    m_mostrado = true;
    FormShow();
  }
}

// Proposes the period from the start of the current month up to the hub's clock. A clock at 15/03
// 10:20:30 gives 01/03 00:00:01 to 15/03 10:20:30 of that year.
void TVrVelocidade::FormShow() {
  Pagina->setCurrentIndex(0);
  const QDateTime agora = QDateTime::fromString(hub().DataHoraDisplay.Text, kFormato);
  // If the hub's text does not parse, the month comes from the system date, while the end field
  // below receives the hub's text as it stands.
  const QDate hoje = agora.isValid() ? agora.date() : QDate::currentDate();
  GraficoInicio->setText(QStringLiteral("01/") + RotinasData::MesDoisDigitos(hoje) + QLatin1Char('/') +
                         RotinasData::AnoQuatroDigitos(hoje) + QStringLiteral(" 00:00:01"));
  GraficoFim->setText(agora.isValid() ? agora.toString(kFormato) : hub().DataHoraDisplay.Text);
  setWindowState(Qt::WindowMaximized);
  TFormProceda::FocaControle(GraficoInicio);
}

// Handles keys pressed in the four grids. Any key restarts the hub's TempoFilme; Escape also
// closes the window and is swallowed by returning true, so the grid does not process it as well.
// Other events continue to the normal handling.
bool TVrVelocidade::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    hub().TempoFilme.stop();
    hub().TempoFilme.start();
    if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// Validates the period, computes everything in one call and then redraws all pages from Resultado.
// Each rejected date puts the focus back on its field and leaves the earlier results on screen.
void TVrVelocidade::SigaGraficoClick() {
  const QDateTime ini = QDateTime::fromString(GraficoInicio->text(), kFormato);
  const QDateTime fim = QDateTime::fromString(GraficoFim->text(), kFormato);
  const QString apelido = hub().ApelidoUsuario.Text;
  if (!ini.isValid()) {
    MostrarMensagem(apelido + QStringLiteral(", Data Hora Começo inválida !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(GraficoInicio);
    return;
  }
  // Equal start and end are accepted; only an end before the start is refused.
  if (!fim.isValid() || fim < ini) {
    MostrarMensagem(apelido + QStringLiteral(", Data Hora Fim inválida !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(GraficoFim);
    return;
  }
  const QDateTime agora = AgoraDoHub();
  // Override cursors are stacked, so this call needs exactly one restore on each way out: one in
  // the catch block and one at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  hub().Aviso(QStringLiteral("Calculando Tempo Médio"));
  try {
    // If Calcular throws, the assignment does not happen. Resultado then still matches the charts
    // and grids on screen, and selecting a responsible keeps working on the old data.
    Resultado = VelocidadeDados::Calcular(hub().VarnelRede, hub().Tmp, ini, fim, agora);
  } catch (const ErroBanco& e) {
    // The notice and the wait cursor are cleared before the message box opens, otherwise the user
    // would answer it under a busy cursor.
    hub().Aviso(QString());
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelido + QStringLiteral(", as estatísticas não puderam ser lidas: ") + e.Mensagem, kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  // The first ten characters are the date part dd/MM/yyyy, so the titles show the period without
  // its times.
  const QString de = GraficoInicio->text().left(10) + QStringLiteral(" até ") + GraficoFim->text().left(10);
  const TEstatisticasVelocidade& r = Resultado;
  pizza(GraficoNaoCiente, r.NaoCiente, QStringLiteral("Não Ciente = %1").arg(total(r.NaoCiente)));
  pizza(GraficoNaoVisto, r.NaoVisto, QStringLiteral("Não Visto = %1").arg(total(r.NaoVisto)));
  barras(GraficoPendente, r.Pendente, QStringLiteral("Pendente = %1").arg(total(r.Pendente)));
  barras(GraficoConclusao, r.Conclusao, QStringLiteral("Concluído de ") + de + QStringLiteral(" = %1").arg(total(r.Conclusao)));
  barras(GraficoCriacao, r.Criacao, QStringLiteral("Criação de ") + de + QStringLiteral(" = %1").arg(total(r.Criacao)));
  pizza(GraficoAtividade, r.Atividades, QStringLiteral("Atividades de ") + de + QStringLiteral(" = %1").arg(total(r.Atividades)));
  pizza(GraficoKelvar, r.AtividadesKelvar,
        QStringLiteral("Kelvar de ") + de + QStringLiteral(" = %1").arg(total(r.AtividadesKelvar)));

  // Mean time.
  const QString media = r.Media ? duracao(*r.Media) : QString();
  PnMedia->setText(QStringLiteral("Média da Empresa = ") + media);
  // Fills a grid and its pie from the same list, one row and one slice per entry. The slice size
  // is the raw duration, whereas the grid shows it as text.
  const auto medias = [](QTableWidget* g, QChartView* v, const std::vector<TTempoMedio>& lista, const QString& titulo) {
    // Dropping to zero rows first discards the old cells before the new size is set.
    g->setRowCount(0);
    g->setRowCount(int(lista.size()));
    QChart* c = v->chart();
    c->removeAllSeries();
    auto* s = new QPieSeries;
    for (int i = 0; i < int(lista.size()); ++i) {
      const TTempoMedio& t = lista[size_t(i)];
      linha(g, i, {t.Chave, QString::number(t.Aberto), QString::number(t.Qtde), duracao(t.Duracao)}, zebra(i));
      s->append(t.Chave, double(t.Duracao));
    }
    c->addSeries(s);
    c->setTitle(titulo);
  };
  medias(DbgMedia, GraficoTempoMedio, r.PorEmpresa,
         QStringLiteral("Tempo Médio de ") + de + QStringLiteral(" Média Geral = ") + media);
  medias(DbgFuncionario, ChResponsavel, r.PorResponsavel, QString());
  DestacarTituloGrade(DbgMedia, 0xA00000, 0xFFFFFF, 0);
  DestacarTituloGrade(DbgFuncionario, 0xA00000, 0xFFFFFF, 0);
  if (DbgFuncionario->rowCount()) DbgFuncionario->setCurrentCell(0, 0);
  // Called explicitly because selecting a cell only signals when the current cell changes, and an
  // empty grid selects none. The activity list is thus refreshed for the new Resultado in every
  // case.
  MediaAtendimentoAfterScroll();

  // Ranking.
  DbgVelocidade->setRowCount(0);
  DbgVelocidade->setRowCount(int(r.Ranking.size()));
  std::vector<TContagemVelocidade> barrasRanking;
  for (int i = 0; i < int(r.Ranking.size()); ++i) {
    const TRankingVelocidade& p = r.Ranking[size_t(i)];
    // The logged user's row orange.
    const QColor fundo = p.Apelido.compare(apelido, Qt::CaseInsensitive) == 0 ? QColor(255, 128, 0) : QColor(Qt::white);
    linha(DbgVelocidade, i,
          {QString::number(p.Posicao), p.Apelido, QString::number(p.Criacao), QString::number(p.NaoCiente),
           QString::number(p.Pendente), QString::number(p.Concluido), QString::number(p.Pontuacao),
           RotinasNumero::TextoAgrupado(p.MediaGeral, 2, 18)},
          fundo);
    // The count type holds whole numbers, so a mean of 7.85 goes in as 7 here; the loop after the
    // chart is drawn puts the full value back.
    barrasRanking.push_back({p.Apelido, p.Posicao, int(p.MediaGeral), p.Pontuacao});
  }
  barras(GraficoMedia, barrasRanking,
         r.MediaRanking ? QStringLiteral("Ranking Melhor Técnico de ") + de + QStringLiteral(" Média Geral = ") +
                              RotinasNumero::TextoAgrupado(*r.MediaRanking, 2, 18)
                        : QString());
  // The bars carry the score per day, not its whole part.
  if (auto* s = GraficoMedia->chart()->series().isEmpty()
                    ? nullptr
                    : qobject_cast<QBarSeries*>(GraficoMedia->chart()->series().first());
      s && !s->barSets().isEmpty())
    for (int i = 0; i < int(r.Ranking.size()); ++i) s->barSets().first()->replace(i, r.Ranking[size_t(i)].MediaGeral);
  DestacarTituloGrade(DbgVelocidade, 0xA00000, 0xFFFFFF, 0);
  hub().Aviso(QString());
  QApplication::restoreOverrideCursor();
}

// Filters the activities kept in Resultado by the name in the first column of the current row,
// without reading the database. With no current row the name is empty, and only activities with an
// empty Responsavel match.
void TVrVelocidade::MediaAtendimentoAfterScroll() {
  const int r = DbgFuncionario->currentRow();
  const QString responsavel = r >= 0 && DbgFuncionario->item(r, 0) ? DbgFuncionario->item(r, 0)->text() : QString();
  DbgAtendimento->setRowCount(0);
  int i = 0;
  // The number of matches is not known beforehand, so rows are inserted one by one. The counter i
  // advances only on a match, which keeps rows and stripes continuous.
  for (const TAtendimentoMedido& a : Resultado.Atendimentos) {
    if (a.Responsavel != responsavel) continue;
    DbgAtendimento->insertRow(i);
    linha(DbgAtendimento, i,
          {a.Numero, a.Cliente, QString::number(a.Aberto), duracao(a.Duracao), a.Inicio.toString(kFormato),
           a.Retorno.toString(kFormato)},
          zebra(i));
    ++i;
  }
  DestacarTituloGrade(DbgAtendimento, 0xA00000, 0xFFFFFF, 0);
}

// Opens the organizer on the chosen activity, taking the number from column 0 and the open mark
// from column 2. Changing the column order of DbgAtendimento means changing these indexes too.
void TVrVelocidade::DbgAtendimentoDblClick() {
  const int r = DbgAtendimento->currentRow();
  if (r < 0 || !DbgAtendimento->item(r, 0)) return;
  TTessaraOrganizerGestaoAtividade* o = AbrirOrganizador();
  o->FtNumero->setText(DbgAtendimento->item(r, 0)->text());
  o->MostraTela();
  // Aberto was written to the cell as a number, so "1" is the open state and any other text takes
  // the second branch.
  const bool aberto = DbgAtendimento->item(r, 2)->text() == QLatin1String("1");
  if (aberto) {
    o->BtConcluido->show();
    // In both branches the handler that runs belongs to the button just hidden, while the other
    // button is shown.
    o->BtAtendimento->hide();
    o->BtAtendimentoClick();
  } else {
    o->BtAtendimento->show();
    o->BtConcluido->hide();
    o->BtConcluidoClick();
  }
}
