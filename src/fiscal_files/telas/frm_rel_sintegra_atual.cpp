/*
 * Shows the Sintegra window, gathers its choices into an OpcoesSintegra and runs TGeradorSintegra
 * with them. A click on BtSiga and the menu entry EntradaGerarSintegra both end in GerarSintegra;
 * the automatic run first fills the same widgets from its arguments, so both read and check the
 * choices in one way. The text is written to a working file in the program folder and copied to
 * the txt folder only after the generator succeeds. CarregaEmpresas has to run first, because it
 * decides which company widgets are in use and the later checks go by that.
 */
#include "fiscal_files/telas/frm_rel_sintegra_atual.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "fiscal_files/dados/gerador_sintegra.h"
#include "platform/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/regras/campo_fixo.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// The window deletes itself when closed, and QPointer then turns null, so the next opening builds
// a new window instead of using a dangling pointer.
QPointer<TFrmRelSintegraAtual> FrmRelSintegraAtual;

namespace {

// The options of the list, in its order.
const char* const kOpcoesSintegra[] = {
    "Gerar Inventário ( Tipo 74 )", "Minha empresa é Normal", "Não Gerar ( Tipo 50 saída )", "Não Gerar ( Tipo 51 )",
    "Não Gerar ( Tipo 53 )",        "Não Gerar ( Tipo 54 )",  "Não Gerar ( Tipo 60 )",       "Não Gerar ( Tipo 60 D )",
    "Não Gerar ( Tipo 60 I )",      "Não Gerar ( Tipo 60 R )", "Não Gerar ( Tipo 61 )",      "Não Gerar ( Tipo 70 )",
    "Não Gerar ( Tipo 71 )",        "Não Gerar ( Tipo 75 )",  "Não incluir serviços"};

QLineEdit* dataSintegra(const QString& nome, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  // With this mask an empty edit still returns its slashes, "//", so code that tests for an empty
  // date has to strip them first.
  e->setInputMask(QStringLiteral("99/99/9999;_"));
  e->setFixedWidth(100);
  return e;
}

QListWidget* listaSintegra(const QString& nome, QWidget* pai) {
  auto* l = new QListWidget(pai);
  l->setObjectName(nome);
  return l;
}

void itemSintegra(QListWidget* lista, const QString& texto) {
  auto* item = new QListWidgetItem(texto, lista);
  // The item joins the list through its constructor. The check state has to be set explicitly,
  // since Qt draws no check box for an item that has none.
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

// Exact, case-sensitive comparison of the caption; the first match wins and null means the list
// has no such item.
QListWidgetItem* achadoSintegra(const QListWidget* lista, const QString& texto) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->text() == texto) return lista->item(i);
  return nullptr;
}

QDate dataDoTextoSintegra(const QString& texto) {
  // Gives an invalid date for an empty edit ("//") and for an impossible day such as 31/02/2024;
  // callers test isValid.
  return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A filled date edit is valid; the hub's message otherwise (false).
bool dataConfereSintegra(QLineEdit* edit, const QString& campo) {
  // An empty date passes here on purpose of the check's scope, which is only what was typed; a
  // caller that needs a date tests it separately.
  if (edit->text().startsWith(QLatin1Char(' ')) || edit->text().remove(QLatin1Char('/')).trimmed().isEmpty()) return true;
  try {
    RotinasValidacao::VerificaData(edit->text(), campo, edit);
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

}  // namespace

TFrmRelSintegraAtual::TFrmRelSintegraAtual(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TFrmRelSintegraAtual"));
  // This suits a window created with new; EntradaGerarSintegra, which keeps the form on the stack,
  // switches it off.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral(" Varnel Sintegra"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnGeral = new QWidget(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  raiz->addWidget(PnGeral);
  auto* geral = new QVBoxLayout(PnGeral);

  // Title strip and commands.
  PnMenutopo = new QWidget(PnGeral);
  PnMenutopo->setObjectName(QStringLiteral("PnMenutopo"));
  auto* topo = new QHBoxLayout(PnMenutopo);
  topo->setContentsMargins(0, 0, 0, 0);
  ImTitulo = new QLabel(QStringLiteral("Sintegra"), PnMenutopo);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  QFont titulo = ImTitulo->font();
  titulo.setBold(true);
  titulo.setPointSize(titulo.pointSize() + 4);
  ImTitulo->setFont(titulo);
  BtSiga = new QPushButton(QStringLiteral("&Siga"), PnMenutopo);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSair = new QPushButton(QStringLiteral("S&air"), PnMenutopo);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  topo->addWidget(ImTitulo, 1);
  topo->addWidget(BtSiga);
  topo->addWidget(BtSair);
  geral->addWidget(PnMenutopo);

  // Company.
  PnEmpresaEspecial = new QWidget(PnGeral);
  PnEmpresaEspecial->setObjectName(QStringLiteral("PnEmpresaEspecial"));
  auto* empresa = new QHBoxLayout(PnEmpresaEspecial);
  empresa->setContentsMargins(0, 0, 0, 0);
  LbEmpresaTxt = new QLabel(QStringLiteral("&Empresa"), PnEmpresaEspecial);
  CbEmpresaTxt = new QComboBox(PnEmpresaEspecial);
  CbEmpresaTxt->setObjectName(QStringLiteral("CbEmpresaTxt"));
  CbEmpresaTxt->setMinimumWidth(260);
  LbEmpresaTxt->setBuddy(CbEmpresaTxt);
  empresa->addWidget(LbEmpresaTxt);
  empresa->addWidget(CbEmpresaTxt, 1);
  geral->addWidget(PnEmpresaEspecial);

  // Period, inventory date and the type-60 editor.
  auto* linhaDatas = new QHBoxLayout;
  PeriodoEspecial = new QGroupBox(QStringLiteral(" Período a Analisar "), PnGeral);
  PeriodoEspecial->setObjectName(QStringLiteral("PeriodoEspecial"));
  auto* periodo = new QHBoxLayout(PeriodoEspecial);
  InicioEspecial = dataSintegra(QStringLiteral("InicioEspecial"), PeriodoEspecial);
  FimEspecial = dataSintegra(QStringLiteral("FimEspecial"), PeriodoEspecial);
  Image14 = new QLabel(QStringLiteral("..."), PeriodoEspecial);
  Image15 = new QLabel(QStringLiteral("..."), PeriodoEspecial);
  for (QLabel* img : {Image14, Image15}) {
    img->setToolTip(QStringLiteral("Calendário"));
    img->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on these two into a
    // click.
    img->installEventFilter(this);
  }
  Image14->setObjectName(QStringLiteral("Image14"));
  Image15->setObjectName(QStringLiteral("Image15"));
  auto* lbInicio = new QLabel(QStringLiteral("&Início"), PeriodoEspecial);
  lbInicio->setBuddy(InicioEspecial);
  auto* lbFim = new QLabel(QStringLiteral("&Fim"), PeriodoEspecial);
  lbFim->setBuddy(FimEspecial);
  periodo->addWidget(lbInicio);
  periodo->addWidget(InicioEspecial);
  periodo->addWidget(Image14);
  periodo->addSpacing(8);
  periodo->addWidget(lbFim);
  periodo->addWidget(FimEspecial);
  periodo->addWidget(Image15);
  linhaDatas->addWidget(PeriodoEspecial);
  Panel6 = new QWidget(PnGeral);
  Panel6->setObjectName(QStringLiteral("Panel6"));
  auto* inventario = new QVBoxLayout(Panel6);
  Label23 = new QLabel(QStringLiteral(" Data In&ventário"), Panel6);
  DataInventario = dataSintegra(QStringLiteral("DataInventario"), Panel6);
  Label23->setBuddy(DataInventario);
  inventario->addWidget(Label23);
  inventario->addWidget(DataInventario);
  linhaDatas->addWidget(Panel6);
  Tipo60A = new QPushButton(QStringLiteral("Sintegra Arquivo &60"), PnGeral);
  Tipo60A->setObjectName(QStringLiteral("Tipo60A"));
  Tipo60A->setToolTip(QStringLiteral("Sintegra Tipo 60A"));
  linhaDatas->addWidget(Tipo60A, 0, Qt::AlignBottom);
  linhaDatas->addStretch(1);
  geral->addLayout(linhaDatas);

  // Operational companies and options side by side.
  auto* listas = new QGridLayout;
  LbEmpresaGerencial = new QLabel(QStringLiteral("Empresa Gerencial"), PnGeral);
  CkEmpresaGerencial = listaSintegra(QStringLiteral("CkEmpresaGerencial"), PnGeral);
  LbEmpresaGerencial->setBuddy(CkEmpresaGerencial);
  Label3 = new QLabel(QStringLiteral("&Opção"), PnGeral);
  CkSintegraOpcao = listaSintegra(QStringLiteral("CkSintegraOpcao"), PnGeral);
  CkSintegraOpcao->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Label3->setBuddy(CkSintegraOpcao);
  for (const char* o : kOpcoesSintegra) itemSintegra(CkSintegraOpcao, QString::fromUtf8(o));
  // The width hint is computed from the items and their font, so this line has to follow both
  // setFont and the loop that fills the list.
  CkSintegraOpcao->setMinimumWidth(CkSintegraOpcao->sizeHintForColumn(0) + 30);
  listas->addWidget(Label3, 0, 0);
  listas->addWidget(CkSintegraOpcao, 1, 0);
  listas->addWidget(LbEmpresaGerencial, 0, 1);
  listas->addWidget(CkEmpresaGerencial, 1, 1);
  listas->setColumnStretch(0, 3);
  listas->setColumnStretch(1, 2);
  geral->addLayout(listas, 3);

  // Validation messages.
  PnMemoValidacao = new QWidget(PnGeral);
  PnMemoValidacao->setObjectName(QStringLiteral("PnMemoValidacao"));
  auto* memo = new QVBoxLayout(PnMemoValidacao);
  memo->setContentsMargins(0, 0, 0, 0);
  PnStatus = new QLabel(QStringLiteral("Resultado da Validação do Sintegra"), PnMemoValidacao);
  PnStatus->setObjectName(QStringLiteral("PnStatus"));
  MemoSintegra = new QPlainTextEdit(PnMemoValidacao);
  MemoSintegra->setObjectName(QStringLiteral("MemoSintegra"));
  MemoSintegra->setReadOnly(true);
  memo->addWidget(PnStatus);
  memo->addWidget(MemoSintegra, 1);
  geral->addWidget(PnMemoValidacao, 2);

  // Progress.
  PnVersao = new QWidget(PnGeral);
  PnVersao->setObjectName(QStringLiteral("PnVersao"));
  auto* versao = new QHBoxLayout(PnVersao);
  versao->setContentsMargins(0, 0, 0, 0);
  Etapa = new QProgressBar(PnVersao);
  Etapa->setObjectName(QStringLiteral("Etapa"));
  Progresso = new QProgressBar(PnVersao);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Duracao = new QLabel(QStringLiteral("00:00"), PnVersao);
  Duracao->setObjectName(QStringLiteral("Duracao"));
  Duracao->setToolTip(QStringLiteral("Duração do Último Relatório"));
  QtdeReg = new QLabel(QStringLiteral("0"), PnVersao);
  QtdeReg->setObjectName(QStringLiteral("QtdeReg"));
  QtdeReg->setMinimumWidth(60);
  versao->addWidget(Etapa, 1);
  versao->addWidget(Progresso, 1);
  versao->addWidget(Duracao);
  versao->addWidget(QtdeReg);
  geral->addWidget(PnVersao);

  // Off the visible panel: the inventory recount's period and companies.
  InicioMovimento = dataSintegra(QStringLiteral("InicioMovimento"), this);
  FimMovimento = dataSintegra(QStringLiteral("FimMovimento"), this);
  CbEmpresaEstoque = listaSintegra(QStringLiteral("CbEmpresaEstoque"), this);
  // These widgets are children of the window but in no layout; left unhidden they would be drawn
  // over its top left corner when the window is shown.
  for (QWidget* w : std::initializer_list<QWidget*>{InicioMovimento, FimMovimento, CbEmpresaEstoque}) w->hide();

  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  connect(Tipo60A, &QPushButton::clicked, this, [this] { Tipo60AClick(); });
  // The calls form a chain, each starting from the widget the previous one ended with; a widget
  // added to the sequence has to be linked on both sides.
  setTabOrder(CbEmpresaTxt, InicioEspecial);
  setTabOrder(InicioEspecial, FimEspecial);
  setTabOrder(FimEspecial, DataInventario);
  setTabOrder(DataInventario, CkSintegraOpcao);
  setTabOrder(CkSintegraOpcao, CkEmpresaGerencial);
  setTabOrder(CkEmpresaGerencial, BtSiga);
  setTabOrder(BtSiga, BtSair);
  resize(547, 545);
}

// Prepares the window for a new report: the period runs from the first of the month to the hub's
// displayed date, or to the system date when that text is not a date. With 15/03/2024 the edits
// get 01/03/2024 and 15/03/2024. The inventory date and the ticked options are left as they are.
void TFrmRelSintegraAtual::FormShow() {
  TFormProceda& p = hub();
  setWindowTitle(QStringLiteral("Varnel Sintegra - ") + QStringLiteral(VARNEL_VERSION));
  const QDate hoje = dataDoTextoSintegra(p.DataDisplay.Text).isValid() ? dataDoTextoSintegra(p.DataDisplay.Text)
                                                                       : QDate::currentDate();
  InicioEspecial->setText(QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
  FimEspecial->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
  CarregaEmpresas();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    // The window grows to its size hint but not past the screen, with 27 pixels of height kept
    // free.
    resize(std::min(std::max(width(), sizeHint().width()), area.width()),
           std::min(std::max(height(), sizeHint().height()), area.height() - 27));
    // Centres the window in the area left: on a screen with 1040 usable pixels, a height of 800
    // gives a top offset of 106. The lower bound of 0 keeps the top edge on the screen when the
    // window's minimum height exceeds that area.
    move(area.left() + (area.width() - width()) / 2, area.top() + std::max(0, (area.height() - height() - 27) / 2));
  }
  InicioEspecial->setFocus();
}

// Shows the company widgets only for a multi-company installation and reloads their lists.
// Reloading drops the selection and every company tick, so ticks have to be set afterwards. If the
// query fails, the lists stay empty and GerarSintegra then stops, asking for the company.
void TFrmRelSintegraAtual::CarregaEmpresas() {
  TFormProceda& p = hub();
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  for (QWidget* w : std::initializer_list<QWidget*>{PnEmpresaEspecial, CkEmpresaGerencial, LbEmpresaGerencial})
    w->setVisible(multi);
  if (!multi) return;
  CbEmpresaTxt->clear();
  CbEmpresaEstoque->clear();
  CkEmpresaGerencial->clear();
  TConsulta q(&p.VarnelRede);
  if (!p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select descricao from empresa order by descricao"), false)) return;
  for (; !q.Eof(); q.Next()) {
    const QString d = q.Fields(0).AsString();
    CbEmpresaTxt->addItem(d);
    itemSintegra(CbEmpresaEstoque, d);
    itemSintegra(CkEmpresaGerencial, d);
  }
  // A combo box selects the first item added to it; clearing the selection makes the user choose a
  // company instead of reporting on the first by accident.
  CbEmpresaTxt->setCurrentIndex(-1);
}

void TFrmRelSintegraAtual::MostraEtapa(const QString& texto) {
  setWindowTitle(texto);
  // Lets the window repaint during long work. User input is held back until later, so a second
  // click on BtSiga cannot start another run inside this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The caption is the key: a text changed in kOpcoesSintegra but not in the calls that ask for it
// makes this return false without any message, and the option would count as not ticked.
bool TFrmRelSintegraAtual::Opcao(const QString& texto) const {
  const QListWidgetItem* i = achadoSintegra(CkSintegraOpcao, texto);
  return i && i->checkState() == Qt::Checked;
}

void TFrmRelSintegraAtual::MarcarOpcao(const QString& texto, bool marcado) {
  // An unknown caption is ignored.
  if (QListWidgetItem* i = achadoSintegra(CkSintegraOpcao, texto)) i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Since `automatico` is false here, GerarSintegra takes the dates, the company and the options
// from the widgets and leaves the matching arguments unused. The timer restarts at each click, so
// the duration shown does not include an earlier run that stopped halfway.
void TFrmRelSintegraAtual::BtSigaClick() {
  m_inicio.start();
  GerarSintegra(true, false, dataDoTextoSintegra(InicioEspecial->text()), dataDoTextoSintegra(FimEspecial->text()),
                dataDoTextoSintegra(DataInventario->text()), true, CbEmpresaTxt->currentText(), QString());
}

void TFrmRelSintegraAtual::Image14Click() { AbrirCalendario(InicioEspecial, nullptr, PeriodoEspecial->y() + 40, Image14->x()); }
void TFrmRelSintegraAtual::Image15Click() { AbrirCalendario(FimEspecial, nullptr, PeriodoEspecial->y() + 40, Image15->x()); }

void TFrmRelSintegraAtual::Tipo60AClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The type-60 editor is reached through a function that may not be set, and the button then does
  // nothing.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarSint60A"), {});
  QApplication::restoreOverrideCursor();
}

bool TFrmRelSintegraAtual::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == Image14) Image14Click();
    if (objeto == Image15) Image15Click();
    // Returning true ends the event here; events of other kinds or objects go on to the base
    // class.
    if (objeto == Image14 || objeto == Image15) return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TFrmRelSintegraAtual::keyPressEvent(QKeyEvent* evento) {
  // Only a plain Escape leaves, through the same handler as BtSair; with a modifier the key is
  // handled as usual.
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    BtSairClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool TFrmRelSintegraAtual::validarPeriodo() {
  // The second date is checked only when the first one passes, so one message appears at a time.
  // Empty dates pass and are caught by the validity test in GerarSintegra.
  return dataConfereSintegra(InicioEspecial, QStringLiteral("a data de Início ")) &&
         dataConfereSintegra(FimEspecial, QStringLiteral("a data do Fim"));
}

// Returns true only when the finished file is in the txt folder. The order is: fill the widgets
// (automatic run), check them, copy them into `op`, generate the working file, deliver it. Failed
// checks and the errors caught below show a message and return false, in the automatic run too;
// only the success message is limited to the manual one.
bool TFrmRelSintegraAtual::GerarSintegra(bool marcarInventario, bool automatico, const QDate& inicio, const QDate& fim,
                                         const QDate& dataInventario, bool empresaNormal, const QString& empresa,
                                         const QString& arquivo) {
  TFormProceda& p = hub();
  // BtSigaClick has already started the timer; an automatic run starts it here.
  if (!m_inicio.isValid()) m_inicio.start();
  OpcoesSintegra op;
  if (automatico) {
    p.Aviso(QStringLiteral("Gerando arquivo aguarde..."));
    // Comes before any company is ticked, because loading the lists clears the ticks.
    CarregaEmpresas();
    InicioEspecial->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    FimEspecial->setText(fim.toString(QStringLiteral("dd/MM/yyyy")));
    if (marcarInventario) {
      DataInventario->setText(dataInventario.toString(QStringLiteral("dd/MM/yyyy")));
      MarcarOpcao(QStringLiteral("Gerar Inventário ( Tipo 74 )"));
    }
    // isHidden tells whether the widget itself was hidden by CarregaEmpresas. isVisible would be
    // false for every widget of the automatic run, whose window is not shown, and the company
    // would be skipped.
    if (!CkEmpresaGerencial->isHidden()) {
      // The match ignores case. A company not found gives index -1 and an empty text, which the
      // check for a missing company below turns into a refusal.
      CbEmpresaTxt->setCurrentIndex(CbEmpresaTxt->findText(empresa.toUpper(), Qt::MatchFixedString));
      if (QListWidgetItem* i = achadoSintegra(CkEmpresaGerencial, CbEmpresaTxt->currentText()))
        i->setCheckState(Qt::Checked);
    }
    if (empresaNormal) MarcarOpcao(QStringLiteral("Minha empresa é Normal"));
  }
  const QString escolhida = CbEmpresaTxt->currentText().trimmed();
  // Common exit of the failed checks: clears the notice, moves the focus when a widget is given,
  // shows the message and gives false for the caller to return.
  const auto pararCom = [&](const QString& texto, QWidget* foco) {
    p.Aviso(QString());
    if (foco) foco->setFocus();
    MostrarMensagem(apelido() + texto, QStringLiteral("Falta de Dados !!!"), QStringLiteral("OK"), 0,
                    CorMensagem::Amarelo);
    return false;
  };
  // In a single-company installation both widgets are hidden, so this check and the next are
  // skipped and the company name stays empty.
  if (!PnEmpresaEspecial->isHidden() && escolhida.isEmpty())
    return pararCom(QStringLiteral(", é necessário definir a Empresa !!!"), CbEmpresaTxt);
  if (!CkEmpresaGerencial->isHidden()) {
    const QListWidgetItem* i = achadoSintegra(CkEmpresaGerencial, escolhida);
    // The company that issues the file has to be among the ticked ones as well: choosing one
    // company and ticking only another stops here.
    if (!i || i->checkState() != Qt::Checked)
      return pararCom(QStringLiteral(", a empresa [%1] não está marcada em Empresa Operacional !!!").arg(escolhida),
                      CkEmpresaGerencial);
  }
  op.Inventario = Opcao(QStringLiteral("Gerar Inventário ( Tipo 74 )"));
  // Two tests are needed: this one reports a mistyped date but lets an empty one through, and the
  // next one refuses the empty date.
  if (op.Inventario && !dataConfereSintegra(DataInventario, QStringLiteral("a data do Inventário"))) return false;
  if (op.Inventario && !dataDoTextoSintegra(DataInventario->text()).isValid())
    return pararCom(QStringLiteral(", informe a data do Inventário !!!"), DataInventario);
  if (!validarPeriodo()) return false;
  op.Inicio = dataDoTextoSintegra(InicioEspecial->text());
  op.Fim = dataDoTextoSintegra(FimEspecial->text());
  // Equal dates are accepted, giving a period of one day; a start after the end is refused with
  // the same message as a missing date.
  if (!op.Inicio.isValid() || !op.Fim.isValid() || op.Inicio > op.Fim)
    return pararCom(QStringLiteral(", informe o período a analisar !!!"), InicioEspecial);
  op.DataInventario = dataDoTextoSintegra(DataInventario->text());
  op.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  op.Empresa = op.MultiEmpresa ? escolhida : QString();
  for (int i = 0; i < CkEmpresaGerencial->count(); ++i)
    if (!CkEmpresaGerencial->isHidden() && CkEmpresaGerencial->item(i)->checkState() == Qt::Checked)
      op.EmpresasOperacionais << CkEmpresaGerencial->item(i)->text();
  // Most of these options are negative: a tick sets the flag that leaves the record type out, so
  // an untouched list generates them.
  op.EmpresaNormal = Opcao(QStringLiteral("Minha empresa é Normal"));
  op.NaoSaida50 = Opcao(QStringLiteral("Não Gerar ( Tipo 50 saída )"));
  op.Nao51 = Opcao(QStringLiteral("Não Gerar ( Tipo 51 )"));
  op.Nao53 = Opcao(QStringLiteral("Não Gerar ( Tipo 53 )"));
  op.Nao54 = Opcao(QStringLiteral("Não Gerar ( Tipo 54 )"));
  op.Nao60 = Opcao(QStringLiteral("Não Gerar ( Tipo 60 )"));
  op.Nao60D = Opcao(QStringLiteral("Não Gerar ( Tipo 60 D )"));
  op.Nao60I = Opcao(QStringLiteral("Não Gerar ( Tipo 60 I )"));
  op.Nao60R = Opcao(QStringLiteral("Não Gerar ( Tipo 60 R )"));
  op.Nao61 = Opcao(QStringLiteral("Não Gerar ( Tipo 61 )"));
  op.Nao70 = Opcao(QStringLiteral("Não Gerar ( Tipo 70 )"));
  op.Nao71 = Opcao(QStringLiteral("Não Gerar ( Tipo 71 )"));
  op.Nao75 = Opcao(QStringLiteral("Não Gerar ( Tipo 75 )"));
  op.SemServicos = Opcao(QStringLiteral("Não incluir serviços"));
  op.ZerosEsquerda = p.OpcaoAtiva(QStringLiteral("SintegraZeroEsquerda"));
  // An automatic run keeps the value that OpcoesSintegra starts with.
  if (!automatico) op.SimplesNacional = p.OpcaoAtiva(QStringLiteral("empresasimplesnacional"), escolhida);
  QStringList empresas = op.EmpresasOperacionais;
  // With several companies the check above ensures at least one is ticked, so this mainly serves
  // the single-company case, where the list is empty and the hub's default company is looked up.
  if (empresas.isEmpty()) empresas << (op.MultiEmpresa ? escolhida : p.EmpresaPadrao.Text.trimmed());
  for (const QString& e : empresas)
    if (p.OpcaoAtiva(QStringLiteral("calcularicmsretido"), e)) op.EmpresasIcmsRetido.insert(e);
  InicioMovimento->setText(QStringLiteral("01/01/0001"));
  FimMovimento->setText(DataInventario->text());

  MostraEtapa(QStringLiteral("Gerando Arquivo Sintegra"));
  MemoSintegra->clear();
  Etapa->setRange(0, 20);
  Etapa->setValue(0);
  const QString pasta = p.PastaPrograma();
  // With the company "LOJA" both names are LOJA.txt, but this one lies in the program folder and
  // the delivered one in its txt folder, so a run that fails leaves the delivered file alone. An
  // automatic run takes the delivered name from its argument instead.
  const QString trabalho = pasta + QLatin1Char('/') + (escolhida.isEmpty() ? QStringLiteral("SINTEGRA.TXT") : escolhida + QStringLiteral(".txt"));
  const QString saida = automatico ? arquivo : escolhida.isEmpty() ? QStringLiteral("sintegra.txt") : escolhida + QStringLiteral(".txt");
  TGeradorSintegra gerador(p.VarnelRede, p.Tmp, op);
  // The database work that needs the rest of the program is handed to the generator as functions;
  // they have to be set before Gerar is called.
  gerador.CalcularIcms = [](const QString& tabela, const QString& parte, const QString& emp, const QString& numero,
                            double acrescimo, double importacao, TConexao& conexao) {
    TGenericoDb db;
    // QString::number writes a point whatever the locale, so 0.5 is passed as "0.5000".
    return db.CalcularIcms(tabela, parte, emp, numero, QString::number(acrescimo, 'f', 4),
                           QString::number(importacao, 'f', 4), QString(), &conexao);
  };
  gerador.PrepararLinhasDeTrabalho = [&p] { PrepararTabelasSintegra(p.Tmp); };
  gerador.Saldos = [](const QDate& data, const QString& filtro, TConexao& conexao) {
    return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &conexao);
  };
  gerador.AoMudarEtapa = [this](const QString& t) {
    PnStatus->setText(t);
    // Each change of stage advances the bar by one of its 20 steps; further stages leave it full.
    Etapa->setValue(std::min(Etapa->maximum(), Etapa->value() + 1));
    Progresso->setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  gerador.AoProgredir = [this](int posicao, int maximo) {
    // Repainting on every record would slow the run, so only each 200th position and the last one
    // get through: with 1050 records, the updates come at 200, 400 and so on to 1000, then at
    // 1050.
    if (posicao % 200 != 0 && posicao != maximo) return;
    // The range stretches when the position passes the announced maximum, since QProgressBar
    // ignores a value outside its range.
    Progresso->setRange(0, std::max(maximo, posicao));
    Progresso->setValue(posicao);
    QtdeReg->setText(QString::number(posicao));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  bool feito = false;
  try {
    // A record 10 without its three codes makes a file the authority
    // refuses: the settings are named and nothing is written.
    gerador.LerEmpresa();
    // Needs the company data that LerEmpresa has just read. Gerar has not run at this point, so
    // stopping here leaves no partial file to remove.
    const QStringList faltas = CamposSintegra::FaltasRegistro10(gerador.Empresa, op.MultiEmpresa);
    if (!faltas.isEmpty()) {
      const QString onde = op.MultiEmpresa
                               ? QStringLiteral("na Tabela de Empresas, empresa [%1]").arg(escolhida)
                               : QStringLiteral("na Configuração, página \"Sped, Sintegra e DMS\"");
      MemoSintegra->appendPlainText(QStringLiteral("Registro 10 sem: ") + faltas.join(QStringLiteral(", ")));
      return pararCom(QStringLiteral(", o registro 10 do Sintegra precisa dos códigos de convênio (1, 2 ou 3), natureza "
                                     "das operações (1, 2 ou 3) e finalidade do arquivo (1, 2, 3 ou 5): defina ") +
                          onde + QStringLiteral(" [") + faltas.join(QStringLiteral("], [")) +
                          QStringLiteral("]. O arquivo não foi gerado."),
                      nullptr);
    }
    feito = gerador.Gerar(trabalho);
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    // Gerar may have stopped in the middle of writing, so the incomplete working file is removed
    // before the message is shown.
    QFile::remove(trabalho);
    MostrarMensagem(e.Mensagem, QStringLiteral("ERRO"), QStringLiteral("OK"));
    return false;
  } catch (const ErroCampoFixo& e) {
    // A number wider than its field: the working file goes, the file of
    // the txt folder stays as it was.
    p.Aviso(QString());
    QFile::remove(trabalho);
    MemoSintegra->appendPlainText(e.Mensagem());
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem(), QStringLiteral("ERRO"), QStringLiteral("OK"));
    return false;
  }
  // Shown before the result is tested, so the generator's remarks can also be read when it
  // produced no file.
  for (const QString& l : gerador.Memo) MemoSintegra->appendPlainText(l);
  p.Aviso(QString());
  // A run of 95 seconds is shown as 01:35.
  Duracao->setText(QTime(0, 0).addMSecs(int(m_inicio.elapsed())).toString(QStringLiteral("mm:ss")));
  // Makes the timer invalid, so that a later call which does not start it itself begins again from
  // zero.
  m_inicio.invalidate();
  setWindowTitle(QStringLiteral("Varnel Sintegra - ") + QStringLiteral(VARNEL_VERSION));
  // The inventory applies to one run: the option is unticked afterwards and has to be ticked again
  // for the next file.
  if (op.Inventario) MarcarOpcao(QStringLiteral("Gerar Inventário ( Tipo 74 )"), false);
  if (!feito) {
    QFile::remove(trabalho);
    return false;
  }
  // Delivered in one step: a failed copy keeps the earlier file.
  QDir().mkpath(pasta + QStringLiteral("/txt"));
  const QString destino = pasta + QStringLiteral("/txt/") + saida;
  // The working file is removed only after a successful copy; when the copy fails it stays in the
  // program folder.
  if (!CopiarArquivoInteiro(trabalho, destino)) {
    MostrarMensagem(TextoFalhaGravacao(destino), QStringLiteral("ERRO"), QStringLiteral("OK"));
    return false;
  }
  QFile::remove(trabalho);
  // The fiscal menu's file is done only once signed: the menu tells then.
  if (!automatico)
    MostrarMensagem(QStringLiteral("Arquivo (") + saida + QStringLiteral(") Gerado no Diretório (") + pasta +
                        QStringLiteral("/txt)"),
                    QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  return true;
}

// Drops the work table before it is created again, so no rows of an earlier run enter the new
// file; "if exists" covers the first run, when there is none.
void PrepararTabelasSintegra(TConexao& tmp) {
  tmp.Executar(QStringLiteral("drop table if exists vendadet"));
  TGenericoDb().CriaTmpVendaDet();
}

// Opens the window or brings forward the one already open. FormShow runs in both cases, so calling
// this again resets the period and, with several companies, the company selection and ticks.
// Returns false when the hub form does not exist.
bool EntradaMostrarSintegra(const QStringList&) {
  if (!FormProceda) return false;
  if (!FrmRelSintegraAtual) FrmRelSintegraAtual = new TFrmRelSintegraAtual;
  FrmRelSintegraAtual->show();
  FrmRelSintegraAtual->FormShow();
  FrmRelSintegraAtual->raise();
  FrmRelSintegraAtual->activateWindow();
  return true;
}

// Runs the report without showing the window, on a form of its own, so the choices in a window the
// user has open are not touched.
bool EntradaGerarSintegra(const QStringList& a) {
  if (!FormProceda) return false;
  TFrmRelSintegraAtual tela;
  // The form is a local variable; deletion on close would free an object that the end of this
  // function destroys anyway.
  tela.setAttribute(Qt::WA_DeleteOnClose, false);
  // Start, end and inventory dates, the company (the default one when
  // empty) and the output file name, as the fiscal menu hands them.
  const QDate inicio = dataDoTextoSintegra(a.value(0)), fim = dataDoTextoSintegra(a.value(1));
  // Only an empty argument falls back to the end of the period. A text that is not a date stays
  // invalid, leaves the inventory edit empty and makes GerarSintegra refuse the run.
  const QDate inventario = a.value(2).isEmpty() ? fim : dataDoTextoSintegra(a.value(2));
  const QString empresa = a.value(3).trimmed().isEmpty() ? hub().EmpresaPadrao.Text : a.value(3);
  // The inventory and the "Normal" company option are always ticked in this run.
  return tela.GerarSintegra(true, true, inicio, fim, inventario, true, empresa, a.value(4));
}
