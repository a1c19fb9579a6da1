/*
 * Shows a pie of sellers for a period in a window of its own and hands a printed version to the
 * preview. Gerar computes the rows, writes them to a temporary table and reads them back for the
 * chart; the table's name stays in NomeTabela as long as the window is open. ImprimirClick builds
 * the report from that table and the window's titles, and closeEvent discards the table. Database
 * errors are logged and do not stop the window from showing or closing.
 */
#include "reports/telas/grafico_melhor_vendedor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/dados/graficos_dados.h"
#include "reports/telas/grafico_desenho.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

using namespace RegrasGraficos;

// Set by the constructor, and turns null by itself when the window is deleted, which happens on
// closing.
QPointer<TGraficoMelhorVendedor> GraficoMelhorVendedor;

namespace {

QPushButton* botaoMelhorVendedor(QWidget* pai, const char* nome, const QString& texto, const char* figura) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setFlat(true);
  const QPixmap p = FiguraBmp(QString::fromLatin1(figura));
  // Without a picture the button keeps its text alone.
  if (!p.isNull()) b->setIcon(QIcon(p));
  return b;
}

// Used by both the window and the printed page, so the two draw the same pie: `CustoPrincipal`
// labels a slice and `Entrada` sizes it.
DesenhoEstoque desenhoMelhorVendedor() {
  DesenhoEstoque d;
  d.Series = {{QStringLiteral("Series1"), true, QStringLiteral("Centro de Resultado"), QStringLiteral("CustoPrincipal"),
               QStringLiteral("Entrada")}};
  d.Ordem = QStringLiteral("order by recno");
  return d;
}

QDate dataMelhorVendedor(const QString& texto) {
  QDate d;
  RotinasValidacao::LeData(texto, &d);
  return d;
}

}  // namespace

TGraficoMelhorVendedor::TGraficoMelhorVendedor(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TGraficoMelhorVendedor"));
  // The window deletes itself on closing, so it must be created with `new` and not be used after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" Melhor Vendedor"));
  GraficoMelhorVendedor = this;
  auto* raiz = new QHBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  Grafico1 = new QChart;
  Grafico1->setObjectName(QStringLiteral("Grafico1"));
  AparenciaGrafico(Grafico1);
  Grafico1View = new QChartView(Grafico1, this);
  Grafico1View->setToolTip(QStringLiteral("Duplo Click Extratifica"));
  Grafico1View->setRenderHint(QPainter::Antialiasing);
  // Keeps a click on the chart from taking the focus away from TeclaSaida.
  Grafico1View->setFocusPolicy(Qt::NoFocus);
  raiz->addWidget(Grafico1View, 1);
  auto* coluna = new QVBoxLayout;
  Imprimir = botaoMelhorVendedor(this, "Imprimir", QStringLiteral("&Preview"), "preview.bmp");
  Calcular = botaoMelhorVendedor(this, "Calcular", QStringLiteral("&Total"), "maquina.bmp");
  SaidaGrafico1 = botaoMelhorVendedor(this, "SaidaGrafico1", QStringLiteral("Esc"), "saida.bmp");
  for (QPushButton* b : {Imprimir, Calcular, SaidaGrafico1}) coluna->addWidget(b);
  // The edit that keeps the focus to catch Esc, out of sight.
  TeclaSaida = new QLineEdit(this);
  TeclaSaida->setObjectName(QStringLiteral("TeclaSaida"));
  // One pixel instead of hidden, because a hidden widget cannot hold the focus.
  TeclaSaida->setFixedSize(1, 1);
  TeclaSaida->installEventFilter(this);
  coluna->addWidget(TeclaSaida);
  coluna->addStretch(1);
  raiz->addLayout(coluna);
  connect(Imprimir, &QPushButton::clicked, this, &TGraficoMelhorVendedor::ImprimirClick);
  connect(Calcular, &QPushButton::clicked, this, &TGraficoMelhorVendedor::CalcularClick);
  connect(SaidaGrafico1, &QPushButton::clicked, this, &TGraficoMelhorVendedor::SaidaGrafico1Click);
  resize(760, 520);
}

TGraficoMelhorVendedor::~TGraficoMelhorVendedor() = default;

void TGraficoMelhorVendedor::Gerar(const QString& inicio, const QString& fim, const QString& modo,
                                   QProgressBar* progresso, QProgressBar* etapa, QListWidget* empresas) {
  // Three slots from the start, so the indexes below are valid. A mode that matches none of the
  // three leaves the first one empty, and the chart title skips it.
  Titulo = QStringList{QString(), QString(), QString()};
  if (modo == QLatin1String("ambos")) Titulo[0] = QStringLiteral("Melhor Vendedor no total e produto");
  if (modo == QLatin1String("total")) Titulo[0] = QStringLiteral("Melhor Vendedor no total");
  if (modo == QLatin1String("produto")) Titulo[0] = QStringLiteral("Melhor Vendedor no produto");
  QStringList marcadas;
  if (empresas)
    for (int i = 0; i < empresas->count(); ++i)
      if (empresas->item(i)->checkState() == Qt::Checked) {
        // The query gets the names as listed, while the title gets them capitalised, each in its
        // own brackets. Without a list, or with nothing ticked, `marcadas` stays empty.
        marcadas << empresas->item(i)->text();
        Titulo[1] += QLatin1Char('(') + RotinasTexto::PrimeiraMaiuscula(empresas->item(i)->text()) + QLatin1Char(')');
      }
  Titulo[2] = QStringLiteral("Período de ") + inicio + QStringLiteral(" até ") + fim;
  if (etapa) etapa->setMaximum(4);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TGraficosDados d(FormProceda->VarnelRede, FormProceda->Tmp);
    // Called with the number of the step reached, out of 4; the finer bar goes back to 0 at that
    // moment. Either bar may be null.
    d.AoPassar = [etapa, progresso](int p) {
      if (etapa) etapa->setValue(p);
      if (progresso) progresso->setValue(0);
    };
    TGenericoDb().CriaTmpGrafico();
    // The name is stored before the table is created and filled, so closeEvent can discard the
    // table even when a later step throws.
    NomeTabela = FormProceda->NomeTabelaTmp();
    d.CriarCopiaGrafico(NomeTabela);
    const ResultadoGrafico r = d.MelhorVendedorPeriodo(dataMelhorVendedor(inicio), dataMelhorVendedor(fim), modo, marcadas);
    d.Gravar(r.Linhas, NomeTabela);
    // Reads the rows back in `recno` order, the same reading the printed report does. After an
    // error in this block, `Linhas` keeps what it held before, and the chart is drawn from that.
    Linhas = d.Ler(QStringLiteral("order by recno"), NomeTabela);
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Melhor Vendedor"), e.Mensagem);
  }
  // Reached after a logged database error too, so the wait cursor does not stay on.
  QApplication::restoreOverrideCursor();
  DesenharGrafico(Grafico1, desenhoMelhorVendedor(), Linhas, Titulo, true);
  Grafico1->legend()->setVisible(true);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  show();
  raise();
  activateWindow();
  TeclaSaida->setFocus();
}

void TGraficoMelhorVendedor::ImprimirClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* impressao = new TGraficoMelhorVendedorImpressao(*this, this);
  QApplication::restoreOverrideCursor();
  // The report's ownership is given away here, so `impressao` must not use its RLReport1
  // afterwards.
  EntregarRelatorio(impressao, std::move(impressao->RLReport1), QString());
}

void TGraficoMelhorVendedor::CalcularClick() {
  if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
}

void TGraficoMelhorVendedor::SaidaGrafico1Click() { close(); }

bool TGraficoMelhorVendedor::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == TeclaSaida && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    // Returning true ends the event here, so the same Esc does not go on to the edit or to
    // keyPressEvent.
    SaidaGrafico1Click();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TGraficoMelhorVendedor::keyPressEvent(QKeyEvent* evento) {
  // Catches Esc when the focus is on a button, which passes the key up to the window.
  if (evento->key() == Qt::Key_Escape) {
    SaidaGrafico1Click();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TGraficoMelhorVendedor::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  TeclaSaida->setFocus();
}

void TGraficoMelhorVendedor::closeEvent(QCloseEvent* evento) {
  // An empty name means there is no table to discard. Clearing it afterwards keeps a second close
  // event from discarding again.
  if (!NomeTabela.isEmpty() && FormProceda) {
    try {
      TGraficosDados(FormProceda->VarnelRede, FormProceda->Tmp).Descartar(NomeTabela);
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Melhor Vendedor"), e.Mensagem);
    }
    NomeTabela.clear();
  }
  QWidget::closeEvent(evento);
}

TGraficoMelhorVendedorImpressao::TGraficoMelhorVendedorImpressao(const TGraficoMelhorVendedor& origem, QWidget* parent)
    : QWidget(parent), RLReport1(std::make_unique<TRelatorioGrafico>()) {
  setObjectName(QStringLiteral("TGraficoMelhorVendedorImpressao"));
  // This widget only carries the report and is not meant to appear inside its parent window.
  hide();
  RLReport1->setObjectName(QStringLiteral("RLReport1"));
  RLReport1->Desenho = desenhoMelhorVendedor();
  RLReport1->Titulo = origem.Titulo;
  // The window's rows serve as the fallback: if the reading below throws, the assignment does not
  // take place and this copy is printed.
  RLReport1->Linhas = origem.Linhas;
  if (!origem.NomeTabela.isEmpty() && FormProceda) {
    try {
      RLReport1->Linhas =
          TGraficosDados(FormProceda->VarnelRede, FormProceda->Tmp).Ler(QStringLiteral("order by recno"), origem.NomeTabela);
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Melhor Vendedor"), e.Mensagem);
    }
  }
  // `Somas` is left empty, so the summary line follows these columns: "Total" under the seller,
  // then the sums of `Entrada` and `Percentual`. The last column ends at 550 + 140 = 690, inside
  // the red rules that end at 726.
  RLReport1->Colunas = {{QStringLiteral("Vendedor"), QStringLiteral("CustoPrincipal"), 10, 315, false},
                        {QStringLiteral("Total"), QStringLiteral("Entrada"), 340, 176, true},
                        {QStringLiteral("Percentual"), QStringLiteral("Percentual"), 550, 140, true}};
}

TGraficoMelhorVendedorImpressao::~TGraficoMelhorVendedorImpressao() = default;
