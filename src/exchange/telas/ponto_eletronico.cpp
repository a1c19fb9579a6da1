/*
 * Runs a time clock with two pages: one where an employee punches, one where a period's days are
 * reviewed, corrected and printed. A punch goes through CbNomeExit, SenhaAcessoEnter,
 * RegistraAgora and SigaClick; the pending slot and time wait in members and reach the database
 * only in the last step. The review page loads a period into m_dias, as stored, and m_ajustados,
 * as being edited, and draws both grids from them. FormShow must run after the constructor, as it
 * fills the lists, the period and the rights. Database failures are caught where they occur, most
 * of them shown as a message.
 */
#include "exchange/telas/ponto_eletronico.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/dados/ponto_dados.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// The constructor sets it and destruction of the window clears it, as QPointer does for any
// QObject. A null value therefore means that no time clock window exists.
QPointer<TPontoEletronico> pontoAberto;

const QColor kAzulClaro(223, 238, 255), kPrata(192, 192, 192), kAqua(0, 255, 255), kAmareloClaro(255, 255, 164),
    kVermelho(255, 0, 0), kAzul(0, 0, 255);

// A read-only cell loses its editable flag and turns silver with black text. An editable one keeps
// the default look, and preencherGrades later relies on that flag to choose which cells get the
// alternate row tint.
QTableWidgetItem* celula(const QString& texto, bool editavel) {
  auto* i = new QTableWidgetItem(texto);
  i->setTextAlignment(Qt::AlignCenter);
  if (!editavel) {
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    i->setBackground(kPrata);
    i->setForeground(Qt::black);
  }
  return i;
}

// A single click only selects a cell. Typing, a double click or the platform's edit key opens the
// editor, so a value is not changed by moving through the grid.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setObjectName(QString::fromLatin1(nome));
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                     QAbstractItemView::EditKeyPressed);
  g->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section{background-color:navy;color:white;}"));
  g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  return g;
}

// With a mask the separators belong to the text: an untouched "99/9999" field reads as "/", not as
// an empty string. Test such a field by parsing it, not with isEmpty().
QLineEdit* edicao(QWidget* pai, const QString& nome, bool leitura, const QString& mascara = QString()) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setReadOnly(leitura);
  if (!mascara.isEmpty()) e->setInputMask(mascara);
  return e;
}

// Text that is not a full day, month and year gives an invalid QDate, so a half-typed or blank
// masked field can be detected with isValid(). Callers have to make that check before using the
// date.
QDate dataDoTexto(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

TPontoEletronico::TPontoEletronico(QWidget* pai) : QDialog(pai) {
  pontoAberto = this;
  setObjectName(QStringLiteral("PontoEletronico"));
  setWindowTitle(QStringLiteral("Ponto Eletrônico"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  if (FormProceda) FormProceda->UsuarioLiberadorSenha.Text.clear();

  auto* raiz = new QVBoxLayout(this);
  Pg = new QTabWidget(this);
  Pg->setObjectName(QStringLiteral("Pg"));
  raiz->addWidget(Pg);

  // --- registration page ----------------------------------------------------------------------
  PgRegistro = new QWidget;
  PgRegistro->setObjectName(QStringLiteral("PgRegistro"));
  auto* lr = new QGridLayout(PgRegistro);
  lr->addWidget(new QLabel(QStringLiteral("Funcionário:")), 0, 0);
  CbNome = new QComboBox(PgRegistro);
  CbNome->setObjectName(QStringLiteral("CbNome"));
  lr->addWidget(CbNome, 0, 1, 1, 3);
  lr->addWidget(new QLabel(QStringLiteral("Senha:")), 1, 0);
  SenhaAcesso = edicao(PgRegistro, QStringLiteral("SenhaAcesso"), false);
  SenhaAcesso->setEchoMode(QLineEdit::Password);
  // Shown as "#", typed in capitals.
  SenhaAcesso->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
  // textEdited comes only from the user's typing, not from setText, so writing the capitals back
  // does not call this handler again.
  connect(SenhaAcesso, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) SenhaAcesso->setText(t.toUpper());
  });
  lr->addWidget(SenhaAcesso, 1, 1);
  DataRegistro = new QLabel(PgRegistro);
  DataRegistro->setObjectName(QStringLiteral("DataRegistro"));
  DataRegistro->setMinimumWidth(90);
  lr->addWidget(DataRegistro, 1, 2, 1, 2);
  Foto = new QLabel(PgRegistro);
  Foto->setObjectName(QStringLiteral("Foto"));
  Foto->setFixedSize(120, 150);
  Foto->setScaledContents(true);
  lr->addWidget(Foto, 0, 4, 4, 1);
  static const char* const nomesSiga[] = {"SigaEntradaManha", "SigaSaidaManha", "SigaEntradaTarde", "SigaSaidaTarde"};
  for (int t = 0; t < 2; ++t) {
    auto* grupo = new QGroupBox(t == 0 ? QStringLiteral(" Manhã ") : QStringLiteral(" Tarde "), PgRegistro);
    grupo->setObjectName(t == 0 ? QStringLiteral("GbManha") : QStringLiteral("GbTarde"));
    auto* lg = new QGridLayout(grupo);
    for (int k = 0; k < 2; ++k) {
      // The slot number runs through the day: 0 and 1 are the morning's entry and exit, 2 and 3
      // the afternoon's. For t = 1 and k = 0 it is 2, the afternoon entry. The same number indexes
      // the boxes, the buttons, the database column names and the arrays of TDiaPonto, so their
      // orders must stay equal.
      const int s = 2 * t + k;
      lg->addWidget(new QLabel(k == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída")), 0, k * 2);
      EdBatida[size_t(s)] = edicao(grupo, QString::fromLatin1(kColunasBatida[size_t(s)]), true);
      lg->addWidget(EdBatida[size_t(s)], 1, k * 2);
      lg->addWidget(new QLabel(QStringLiteral("Previsto")), 2, k * 2);
      EdPrevista[size_t(s)] = edicao(grupo, QString::fromLatin1(kColunasPrevista[size_t(s)]), true);
      lg->addWidget(EdPrevista[size_t(s)], 3, k * 2);
      Siga[size_t(s)] = new QPushButton(QStringLiteral("&Siga"), grupo);
      Siga[size_t(s)]->setObjectName(QString::fromLatin1(nomesSiga[s]));
      // The buttons stay off until RegistraAgora has settled which slot takes the next punch, and
      // then just that slot's button is turned on.
      Siga[size_t(s)]->setEnabled(false);
      connect(Siga[size_t(s)], &QPushButton::clicked, this, [this] { SigaClick(); });
      lg->addWidget(Siga[size_t(s)], 1, k * 2 + 1);
    }
    lr->addWidget(grupo, 2 + t, 0, 1, 4);
  }
  SaidaRegistro = new QPushButton(QStringLiteral("Esc"), PgRegistro);
  SaidaRegistro->setObjectName(QStringLiteral("SaidaRegistro"));
  connect(SaidaRegistro, &QPushButton::clicked, this, &QDialog::reject);
  lr->addWidget(SaidaRegistro, 4, 3);
  Pg->addTab(PgRegistro, QStringLiteral("Registro de Ponto"));

  // --- administration page --------------------------------------------------------------------
  PgAdministracao = new QWidget;
  PgAdministracao->setObjectName(QStringLiteral("PgAdministracao"));
  auto* la = new QVBoxLayout(PgAdministracao);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new QLabel(QStringLiteral("Funcionário:")));
  CbFuncionario = new QComboBox(PgAdministracao);
  CbFuncionario->setObjectName(QStringLiteral("CbFuncionario"));
  CbFuncionario->setEditable(true);
  CbFuncionario->setMinimumWidth(180);
  topo->addWidget(CbFuncionario);
  topo->addWidget(new QLabel(QStringLiteral("Mês / Ano")));
  DataPonto = edicao(PgAdministracao, QStringLiteral("DataPonto"), false, QStringLiteral("99/9999"));
  topo->addWidget(DataPonto);
  topo->addWidget(new QLabel(QStringLiteral("Início")));
  DataInicio = edicao(PgAdministracao, QStringLiteral("DataInicio"), false, QStringLiteral("99/99/9999"));
  topo->addWidget(DataInicio);
  topo->addWidget(new QLabel(QStringLiteral("Fim")));
  DataFim = edicao(PgAdministracao, QStringLiteral("DataFim"), false, QStringLiteral("99/99/9999"));
  topo->addWidget(DataFim);
  BtMontarFolhaPonto = new QPushButton(QStringLiteral("Montar"), PgAdministracao);
  BtMontarFolhaPonto->setObjectName(QStringLiteral("BtMontarFolhaPonto"));
  BtMontarFolhaPonto->setToolTip(QStringLiteral("Montar Folha de Ponto"));
  connect(BtMontarFolhaPonto, &QPushButton::clicked, this, [this] { BtMontarFolhaPontoClick(); });
  topo->addWidget(BtMontarFolhaPonto);
  topo->addStretch();
  la->addLayout(topo);

  DbgPonto = grade(PgAdministracao, "DbgPonto",
                   {QStringLiteral("Dia"), QStringLiteral("Data"), QStringLiteral("Ent.Prev 1"),
                    QStringLiteral("Saí.Prev 1"), QStringLiteral("Ent.Prev 2"), QStringLiteral("Saí.Prev 2"),
                    QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"),
                    QStringLiteral("Saída 2"), QStringLiteral("Prev."), QStringLiteral("Real"), QStringLiteral("Saldo")});
  // cellChanged is emitted for changes made by the program as well as by the user. The handlers
  // tell them apart by m_preenchendo, so code that sets cells of these grids must raise that flag
  // first.
  connect(DbgPonto, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { previstoEditado(l, c); });
  la->addWidget(DbgPonto, 3);

  auto* resumo = new QHBoxLayout;
  const auto figura = [&](const QString& rotulo, const char* nome) {
    resumo->addWidget(new QLabel(rotulo));
    auto* l = new QLabel(PgAdministracao);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(60);
    resumo->addWidget(l);
    return l;
  };
  LbPrevisto = figura(QStringLiteral("Previsto"), "LbPrevisto");
  LbRealizado = figura(QStringLiteral("Realizado"), "LbRealizado");
  LbCredito = figura(QStringLiteral("Crédito"), "LbCredito");
  LbDebito = figura(QStringLiteral("Débito"), "LbDebito");
  QtAjuste = figura(QStringLiteral("Ajustes"), "QtAjuste");
  PerAJuste = figura(QString(), "PerAJuste");
  resumo->addStretch();
  la->addLayout(resumo);

  DbgAjustado = grade(PgAdministracao, "DbgAjustado",
                      {QStringLiteral("Dia"), QStringLiteral("Data"), QStringLiteral("Entrada 1"),
                       QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"), QStringLiteral("Saída 2"),
                       QStringLiteral("Motivo Ocorrência [ F3 ]")});
  connect(DbgAjustado, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { correcaoEditada(l, c); });
  // Moving to another row has to refresh the occurrence boxes below the grid, since they show and
  // edit the current row only.
  connect(DbgAjustado, &QTableWidget::currentCellChanged, this, [this] { linhaAjusteMudou(); });
  DbgAjustado->installEventFilter(this);
  la->addWidget(DbgAjustado, 2);
  auto* detalhe = new QHBoxLayout;
  detalhe->addWidget(new QLabel(QStringLiteral(" Detalhe Ocorrência :")));
  EdOcorrencia = edicao(PgAdministracao, QStringLiteral("EdOcorrencia"), false);
  EdOcorrencia->setMaxLength(100);
  // The typed detail goes to the working copy of the current row, not to m_dias, so GravarClick
  // can see the difference and CancelarClick can undo it. With no current row the typing is not
  // kept anywhere.
  connect(EdOcorrencia, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int l = DbgAjustado->currentRow();
    if (l >= 0 && l < int(m_ajustados.size())) m_ajustados[size_t(l)].Ocorrencia = t;
  });
  detalhe->addWidget(EdOcorrencia, 3);
  detalhe->addWidget(new QLabel(QStringLiteral(" Usuário Ocorrência :")));
  EdUsuarioOcorrencia = edicao(PgAdministracao, QStringLiteral("EdUsuarioOcorrencia"), true);
  detalhe->addWidget(EdUsuarioOcorrencia, 1);
  la->addLayout(detalhe);

  auto* botoes = new QHBoxLayout;
  const auto botao = [&](const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, PgAdministracao);
    b->setObjectName(QString::fromLatin1(nome));
    botoes->addWidget(b);
    return b;
  };
  // Alt+I: the grids keep Tab among their cells, the timesheet is a key away.
  Imprimir = botao(QStringLiteral("&Imprimir"), "Imprimir");
  Gravar = botao(QStringLiteral("&Salvar"), "Gravar");
  Ocorrencia = botao(QStringLiteral("Ocorrência"), "Ocorrencia");
  Cancelar = botao(QStringLiteral("Cance&Lar"), "Cancelar");
  SaidaAdministracao = botao(QStringLiteral("Esc"), "SaidaAdministracao");
  botoes->addStretch();
  la->addLayout(botoes);
  connect(Imprimir, &QPushButton::clicked, this, [this] { PreviewClick(true); });
  connect(Gravar, &QPushButton::clicked, this, [this] { GravarClick(); });
  connect(Ocorrencia, &QPushButton::clicked, this, [this] { OcorrenciaClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
  connect(SaidaAdministracao, &QPushButton::clicked, this, &QDialog::reject);
  Pg->addTab(PgAdministracao, QStringLiteral("Acesso Completo"));
  // Connected after both addTab calls, because adding the first page already emits currentChanged.
  // PgChange would otherwise run during construction, before FormShow has set the period and the
  // employee.
  connect(Pg, &QTabWidget::currentChanged, this, [this] { PgChange(); });

  // DbgAjustado is not in the list because it got the filter when it was made.
  for (QWidget* w : std::initializer_list<QWidget*>{CbNome, SenhaAcesso, CbFuncionario, DataPonto, DataInicio, DataFim,
                                                   DbgPonto, EdOcorrencia})
    w->installEventFilter(this);
}

TPontoEletronico::~TPontoEletronico() = default;

TPontoEletronico* TPontoEletronico::Aberta() { return pontoAberto; }

// Gives null when nothing was printed yet or when the report's form has been destroyed since,
// because m_relatorio is a guarded pointer.
TGenerico01* TPontoEletronico::UltimoRelatorio() const { return qobject_cast<TGenerico01*>(m_relatorio.data()); }

// Keeps to one window: when one exists it is brought to the front and the call returns at once.
// Otherwise it blocks until the new dialog ends. The dialog deletes itself on closing, so the
// pointer is tested again before close().
void TPontoEletronico::Mostrar() {
  if (TPontoEletronico* p = Aberta()) {
    p->raise();
    p->activateWindow();
    return;
  }
  QPointer<TPontoEletronico> p = new TPontoEletronico(FormProceda);
  p->Abrir();
  p->setModal(true);
  ExecutarModal(*p);
  if (p) p->close();
}

void TPontoEletronico::Abrir() {
  FormShow();
  if (!isVisible()) show();
}

// AcertarDataHora has to run before DataDisplay is read. When the main window is missing or its
// text does not parse as a date, the workstation's own date is used, so the result is a valid date
// in every case.
QDate TPontoEletronico::hoje() const {
  if (FormProceda) FormProceda->AcertarDataHora();
  const QDate d = FormProceda ? dataDoTexto(FormProceda->DataDisplay.Text) : QDate();
  return d.isValid() ? d : QDate::currentDate();
}

QString TPontoEletronico::usuarioLogado() const { return apelido(); }

// Without a main window there is no one to ask, and the right counts as refused.
bool TPontoEletronico::direito(const char* chave) const {
  return FormProceda && FormProceda->TemDireito(QString::fromLatin1(chave));
}

void TPontoEletronico::FormShow() {
  TPontoDados dados(FormProceda->VarnelRede);
  QStringList nomes;
  try {
    // When this read fails the user is told and both lists stay empty; the window still opens.
    nomes = dados.Funcionarios();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
  }
  CbNome->clear();
  CbFuncionario->clear();
  CbNome->addItems(nomes);
  CbFuncionario->addItems(nomes);
  // findText gives -1 for a user who is not in the list, which leaves the box without a selection.
  // The focus choice at the end of FormShow depends on that.
  CbNome->setCurrentIndex(CbNome->findText(usuarioLogado()));

  // The workstation check: an unlisted workstation reviews only.
  const QStringList& seriais = FormProceda->MemoPontoSerial;
  const QString lista = seriais.join(QLatin1Char('\n'));
  // A blank list sets no restriction, so any workstation may register punches then.
  const bool registrada = lista.trimmed().isEmpty() || lista.contains(FormProceda->InfoMaquina.Text);
  if (!registrada) {
    MostrarMensagem(usuarioLogado() + QStringLiteral(", Este Micro não está Cadastrado para Lançamento de Ponto !!!"),
                    kAtencao, QStringLiteral("OK"));
    // Hiding the page or changing to the other one can already run PgChange through its signal. On
    // a new window the period fields are still blank at that moment, which carregarPeriodo takes
    // as no period and shows empty grids. The explicit PgChange further down loads the real one.
    Pg->setTabVisible(0, false);
    Pg->setCurrentWidget(PgAdministracao);
  } else {
    Pg->setCurrentWidget(PgRegistro);
  }

  const QDate d = hoje();
  // The period starts as the whole current month. On 15/02/2024 the fields become "02/2024",
  // "01/02/2024" and "29/02/2024"; the last day comes from daysInMonth, so leap years are covered.
  DataPonto->setText(d.toString(QStringLiteral("MM/yyyy")));
  DataInicio->setText(QStringLiteral("01/") + DataPonto->text());
  DataFim->setText(QDate(d.year(), d.month(), d.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));

  // Rights: planned times, corrections, the occurrence register.
  Ocorrencia->setEnabled(direito("pontoeletronicoocorrenciaver"));
  const bool administra = direito("pontoeletronicoadministracao");
  // Writing the occurrence detail needs both rights, administration and alteration. The silver
  // background set next survives focus changes because the event filter restyles only boxes that
  // are not read-only.
  EdOcorrencia->setReadOnly(!administra || !direito("pontoeletronicoadministracaoalterar"));
  EdOcorrencia->setStyleSheet(EdOcorrencia->isReadOnly() ? QStringLiteral("background:silver") : QString());
  if (!administra) {
    // Such a user sees only his own timesheet.
    CbFuncionario->setEditable(false);
    // Puts any other choice back to the user's own name. setCurrentIndex emits the signal once
    // more, but by then the index already matches and the chain ends. For a user missing from the
    // list the index is -1, no name.
    connect(CbFuncionario, &QComboBox::currentIndexChanged, this, [this] {
      const int i = CbFuncionario->findText(usuarioLogado());
      if (CbFuncionario->currentIndex() != i) CbFuncionario->setCurrentIndex(i);
    });
  }
  // The name was set by the program, so no focus change has triggered this step. Calling it here
  // shows the photo and clears the punch boxes for the preselected employee.
  if (CbNome->currentIndex() >= 0) CbNomeExit();
  CbFuncionario->setCurrentIndex(CbFuncionario->findText(usuarioLogado()));
  // Only an editable box takes free text. For a user without the administration right the box was
  // made non-editable above, so a name that is not in the list stays empty and no days are loaded.
  if (CbFuncionario->currentIndex() < 0) CbFuncionario->setEditText(usuarioLogado());
  // Called directly because setCurrentWidget emits nothing when the page was already the current
  // one. It must come after the dates and the employee are set, as it may load the period.
  PgChange();
  if (Pg->currentWidget() == PgRegistro) {
    if (CbNome->currentIndex() >= 0)
      SenhaAcesso->setFocus();
    else
      CbNome->setFocus();
  }
}

// The review page takes nine tenths of the free screen area and is centred: on 1920 x 1040 it
// becomes 1728 x 936, placed 96 and 52 in from the corner. Each entry to that page also reloads
// the period, so corrections typed but not saved give way to the stored ones.
void TPontoEletronico::PgChange() {
  const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  if (Pg->currentWidget() == PgAdministracao) {
    resize(tela.width() * 9 / 10, tela.height() * 9 / 10);
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + (tela.height() - height()) / 2);
    carregarPeriodo();
  } else {
    adjustSize();
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + (tela.height() - height()) / 2);
  }
}

// --- punching ----------------------------------------------------------------------------------

void TPontoEletronico::CbNomeExit() {
  // The previous employee's day, pending slot and buttons go first, before any early return.
  // Otherwise a Siga left enabled could still store a time on the day of the person chosen before.
  m_diaRegistro.reset();
  m_slotPendente = -1;
  for (QPushButton* b : Siga) b->setEnabled(false);
  Foto->clear();
  if (CbNome->currentText().isEmpty()) return;
  // Only the photo depends on this read. When it fails nothing is shown to the user, the picture
  // stays blank and the punch boxes are still redrawn.
  try {
    TPontoDados dados(FormProceda->VarnelRede);
    if (const auto f = dados.Funcionario(CbNome->currentText())) {
      QPixmap foto;
      if (!f->Foto.isEmpty() && foto.loadFromData(f->Foto)) Foto->setPixmap(foto);
    }
  } catch (const ErroBanco&) {
  }
  mostrarRegistro();
}

// Shows the loaded day with the time about to be stored laid over its slot on yellow, so what is
// pending can be told from what is saved. A pending slot of -1 matches no box, and without a
// loaded day all the boxes are blank.
void TPontoEletronico::mostrarRegistro() {
  for (int s = 0; s < 4; ++s) {
    const QString batida = m_diaRegistro ? m_diaRegistro->Batida[size_t(s)] : QString();
    EdBatida[size_t(s)]->setText(s == m_slotPendente ? m_horaPendente : batida);
    EdPrevista[size_t(s)]->setText(m_diaRegistro ? m_diaRegistro->Prevista[size_t(s)] : QString());
    EdBatida[size_t(s)]->setStyleSheet(s == m_slotPendente ? QStringLiteral("background:rgb(255,255,128)") : QString());
  }
  DataRegistro->setText(m_diaRegistro ? m_diaRegistro->Data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TPontoEletronico::SenhaAcessoEnter() {
  const QString nome = CbNome->currentText();
  const QString senha = SenhaAcesso->text().trimmed().toUpper();
  // Refusing a blank entry here also means that an employee whose stored password is blank cannot
  // be matched by it.
  if (senha.isEmpty()) {
    MostrarMensagem(QStringLiteral("Senha em Branco !!!"), kAtencao, QStringLiteral("OK"));
    SenhaAcesso->setFocus();
    return;
  }
  std::optional<TFuncionarioPonto> f;
  try {
    f = TPontoDados(FormProceda->VarnelRede).Funcionario(nome);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // The name must exist, and the typed text must match one of two stored values: Senha, compared
  // in capitals without outer spaces, or DireitoSenha, compared after CodificaSenha. An empty
  // DireitoSenha is not tried. An unknown name gets the same message as a wrong password.
  const bool aceita = f && (senha == f->Senha.trimmed().toUpper() ||
                            (!f->DireitoSenha.isEmpty() && TFormProceda::CodificaSenha(senha, 20) == f->DireitoSenha));
  if (!aceita) {
    MostrarMensagem(QStringLiteral("Senha Incorreta para [") + nome + QStringLiteral("] !!!"), kAtencao,
                    QStringLiteral("OK"));
    SenhaAcesso->setFocus();
    return;
  }
  RegistraAgora();
}

// Finds the day the punch belongs to and prepares the punch, but writes no time: the time is kept
// in m_horaPendente until SigaClick stores it. What it may write is the employee's day rows,
// through MontarDias.
void TPontoEletronico::RegistraAgora() {
  const QString nome = CbNome->currentText();
  const QDate dia = hoje();
  TPontoDados dados(FormProceda->VarnelRede);
  try {
    // Yesterday is looked at first, because a night shift ends on the following date. If the row
    // of 15/03 is judged still open by TurnoNoturnoAberto, a punch on 16/03 goes to the row of
    // 15/03, and today's row is neither read nor made.
    std::optional<TDiaPonto> linha = dados.Dia(nome, dia.addDays(-1));
    if (!linha || !TurnoNoturnoAberto(*linha)) {
      linha = dados.Dia(nome, dia);
      // Today's row may be missing or have no planned times. The rows are then made for the review
      // page's period, or for today in place of a bound that does not parse, and the day is read
      // again, since the copy held here is out of date.
      if (!linha || !linha->TemPrevisto()) {
        const QDate inicio = dataDoTexto(DataInicio->text()), fim = dataDoTexto(DataFim->text());
        dados.MontarDias(nome, inicio.isValid() ? inicio : dia, fim.isValid() ? fim : dia, dia);
        linha = dados.Dia(nome, dia);
      }
    }
    if (!linha) {
      MostrarMensagem(QStringLiteral("não existe registro de ponto para [") + nome + QStringLiteral("] Data [ ") +
                          dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ] !!!"),
                      kAtencao, QStringLiteral("OK"));
      CbNome->setFocus();
      return;
    }
    m_diaRegistro = linha;
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // Cleared before the next slot is asked for, so that a day with none left shows no pending time
  // from an earlier attempt.
  m_slotPendente = -1;
  const std::optional<int> slot = ProximaBatida(*m_diaRegistro);
  if (slot) {
    // The punch: the time of day of the server's clock, seconds dropped.
    const QString dataHora = FormProceda->DataHoraDisplay.Text;
    // Takes the blank and the five characters after it: from "15/03/2024 08:05:37" it cuts "
    // 08:05", which is trimmed to "08:05". hoje() above has already called AcertarDataHora by the
    // time this text is read.
    m_horaPendente = dataHora.mid(dataHora.indexOf(QLatin1Char(' ')), 6).trimmed();
    m_slotPendente = *slot;
  }
  mostrarRegistro();
  // With no slot left to punch, the day is only shown and the focus goes back to the name for the
  // next employee.
  if (!slot) {
    CbNome->setFocus();
    return;
  }
  Siga[size_t(*slot)]->setEnabled(true);
  Siga[size_t(*slot)]->setFocus();
}

// Stores the prepared punch. It works on a copy of the day, so a refusal or a failure leaves the
// loaded day and the pending slot as they were and the button can be pressed again.
void TPontoEletronico::SigaClick() {
  if (!m_diaRegistro || m_slotPendente < 0) return;
  TDiaPonto d = *m_diaRegistro;
  d.Batida[size_t(m_slotPendente)] = m_horaPendente;
  if (const auto falta = PrevistoIncompleto(d)) {
    MostrarMensagem(QStringLiteral("Horário não pode ficar em Branco !!!"), kAtencao, QStringLiteral("OK"));
    return;
  }
  try {
    // GravarBatida answers false when another workstation filled this slot after the day was read
    // here. The window then stays open and this time is not stored.
    if (!TPontoDados(FormProceda->VarnelRede).GravarBatida(d.Recno, m_slotPendente, m_horaPendente)) {
      MostrarMensagem(QStringLiteral("Este horário já foi registrado por outro micro !!!"), kAtencao,
                      QStringLiteral("OK"));
      return;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // After a successful write the window closes, so each punch starts again with a name and a
  // password.
  m_slotPendente = -1;
  accept();
}

// --- administration ----------------------------------------------------------------------------

void TPontoEletronico::carregarPeriodo() {
  // The figures are blanked first, so a period that fails to load or is not valid does not leave
  // the previous employee's totals on the screen.
  LbPrevisto->clear();
  LbRealizado->clear();
  LbCredito->clear();
  LbDebito->clear();
  QtAjuste->setText(QStringLiteral("0"));
  PerAJuste->setText(QStringLiteral("0%"));
  const QDate inicio = dataDoTexto(DataInicio->text()), fim = dataDoTexto(DataFim->text());
  // Emptied before the checks: with an unreadable date, no name or a database error, the grids
  // below are drawn with no rows instead of keeping old ones.
  m_dias.clear();
  if (inicio.isValid() && fim.isValid() && !CbFuncionario->currentText().isEmpty()) {
    try {
      m_dias = TPontoDados(FormProceda->VarnelRede).Periodo(CbFuncionario->currentText(), inicio, fim);
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    }
  }
  // From here on m_dias, m_ajustados and m_previstoPendente hold one entry per grid row, at the
  // row's own index. The other methods index all of them with one row number, so they must be
  // resized together.
  m_ajustados = m_dias;
  m_previstoPendente.assign(m_dias.size(), false);
  preencherGrades();
  PreviewClick(false);
}

void TPontoEletronico::preencherGrades() {
  // Placing items emits cellChanged for each of them. While this flag is up the edit handlers
  // return at once; without it, drawing the grid would be taken for typing and written to the
  // database.
  m_preenchendo = true;
  const QDate d0 = hoje();
  const bool alteraPrevisto = direito("pontoeletronicoalterarprevisto");
  const bool alteraCorrecao = direito("pontoeletronicoadministracaoalterar");
  DbgPonto->setRowCount(int(m_dias.size()));
  DbgAjustado->setRowCount(int(m_ajustados.size()));
  for (int l = 0; l < int(m_dias.size()); ++l) {
    const TDiaPonto& d = m_dias[size_t(l)];
    const TFigurasDiaPonto f = FigurasDia(d, d0);
    const QString data = d.Data.toString(QStringLiteral("dd/MM/yyyy"));
    DbgPonto->setItem(l, cpDia, celula(f.Dia, false));
    DbgPonto->setItem(l, cpData, celula(data, false));
    for (int s = 0; s < 4; ++s) {
      auto* p = celula(d.Prevista[size_t(s)], alteraPrevisto);
      DbgPonto->setItem(l, cpPrevista0 + s, p);
      // Corrected punches are shown as they count.
      DbgPonto->setItem(l, cpBatida0 + s, celula(d.Batida[size_t(s)], false));
    }
    auto* prev = celula(f.Previsto, false);
    auto* real = celula(f.Realizado, false);
    auto* saldo = celula(f.Saldo, false);
    // The figures are coloured only on days that have a balance. A minus sign in the text marks a
    // debit, shown white on red.
    if (!f.Saldo.isEmpty()) {
      prev->setBackground(kAqua);
      real->setBackground(kAmareloClaro);
      if (f.Saldo.contains(QLatin1Char('-'))) {
        saldo->setBackground(kVermelho);
        saldo->setForeground(Qt::white);
      }
    }
    DbgPonto->setItem(l, cpPrevisto, prev);
    DbgPonto->setItem(l, cpRealizado, real);
    DbgPonto->setItem(l, cpSaldo, saldo);
    // Sunday comes first: its text turns blue in the columns before the totals, and those cells do
    // not get the row tint. In other cases, editable cells of every second row turn light blue,
    // while read-only ones stay silver.
    for (int c = 0; c < cpTotal; ++c) {
      QTableWidgetItem* i = DbgPonto->item(l, c);
      if (d.Data.dayOfWeek() == Qt::Sunday && c < cpPrevisto)
        i->setForeground(kAzul);
      else if (l % 2 == 1 && (i->flags() & Qt::ItemIsEditable))
        i->setBackground(kAzulClaro);
    }
    // Corrections are drawn from the working copy, so what was typed in other rows and not yet
    // saved survives a redraw. Only carregarPeriodo and CancelarClick put the stored values back.
    const TDiaPonto& a = m_ajustados[size_t(l)];
    DbgAjustado->setItem(l, caDia, celula(f.Dia, false));
    DbgAjustado->setItem(l, caData, celula(data, false));
    for (int s = 0; s < 4; ++s) DbgAjustado->setItem(l, caCorrecao0 + s, celula(a.Correcao[size_t(s)], alteraCorrecao));
    DbgAjustado->setItem(l, caMotivo, celula(a.Motivo, alteraCorrecao));
  }
  m_preenchendo = false;
  // Tomar adds the days up, so the month starts from a new object; reusing the old one would count
  // every day again at each redraw.
  m_mes = TMesPonto();
  for (const TDiaPonto& d : m_dias) m_mes.Tomar(d, FigurasDia(d, d0));
  mostrarTotais();
  // The current row may be the same as before while its contents changed, and then no row-change
  // signal comes. The boxes are therefore refreshed directly.
  linhaAjusteMudou();
}

// Reads m_mes, so it must follow the loop in preencherGrades that fills it.
void TPontoEletronico::mostrarTotais() {
  const TTotaisPonto t = m_mes.Totais(DataPonto->text(), hoje());
  LbPrevisto->setText(t.Previsto);
  LbRealizado->setText(t.Realizado);
  LbCredito->setText(t.Credito);
  LbDebito->setText(t.Debito);
}

void TPontoEletronico::CbFuncionarioChange() { carregarPeriodo(); }

void TPontoEletronico::BtMontarFolhaPontoClick() {
  const QString nome = CbFuncionario->currentText().trimmed();
  if (nome.isEmpty()) {
    MostrarMensagem(QStringLiteral("Nome não pode ficar em branco !!!"), kAtencao, QStringLiteral("OK"));
    CbFuncionario->setFocus();
    return;
  }
  const QDate inicio = dataDoTexto(DataInicio->text()), fim = dataDoTexto(DataFim->text());
  // The start must lie before the end: 01/03/2024 to 01/03/2024 is refused, 01/03/2024 to
  // 02/03/2024 is accepted.
  if (!inicio.isValid() || !fim.isValid() || inicio >= fim) {
    MostrarMensagem(QStringLiteral("a data fim não pode ser menor ou igual a data início !!!"), kAtencao,
                    QStringLiteral("OK"));
    DataInicio->setFocus();
    return;
  }
  try {
    // The notice stays until it is replaced by an empty one, so the success path and the failure
    // path both clear it.
    FormProceda->Aviso(QStringLiteral("Montando Arquivo de Ponto Eletrônico"));
    TPontoDados(FormProceda->VarnelRede).MontarDias(nome, inicio, fim, hoje());
    FormProceda->Aviso(QString());
  } catch (const ErroBanco& e) {
    FormProceda->Aviso(QString());
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  carregarPeriodo();
}

// Replaces the cell's text with the form HoraCerta gives it, or blanks it after a message when it
// is no valid time. setText emits cellChanged, so the flag is raised to keep the edit handler from
// entering itself.
void TPontoEletronico::acertarHora(QTableWidgetItem* item) {
  const std::optional<QString> hora = HoraCerta(item->text());
  m_preenchendo = true;
  if (!hora) MostrarMensagem(QStringLiteral("Horário Invalido !!!"), kAtencao, QStringLiteral("OK"));
  item->setText(hora.value_or(QString()));
  m_preenchendo = false;
}

// Unlike corrections, planned times are saved as soon as a cell changes. Only the four planned
// columns, from cpPrevista0 on, are accepted; the row check guards the vectors indexed below.
void TPontoEletronico::previstoEditado(int linha, int coluna) {
  if (m_preenchendo || linha < 0 || linha >= int(m_dias.size())) return;
  if (coluna < cpPrevista0 || coluna >= cpPrevista0 + 4) return;
  QTableWidgetItem* item = DbgPonto->item(linha, coluna);
  acertarHora(item);
  m_previstoPendente[size_t(linha)] = true;
  gravarPrevistos(linha);
}

bool TPontoEletronico::gravarPrevistos(int linha) {
  TDiaPonto d = m_dias[size_t(linha)];
  // All four times are read back from the grid, because an incomplete row refused earlier has its
  // typed values only there, not in m_dias.
  for (int s = 0; s < 4; ++s) d.Prevista[size_t(s)] = DbgPonto->item(linha, cpPrevista0 + s)->text();
  if (const auto falta = PrevistoIncompleto(d)) {
    // The row stays pending until its exit is typed (or Cance&Lar).
    MostrarMensagem(QStringLiteral("Horário não pode ficar em Branco !!!"), kAtencao, QStringLiteral("OK"));
    // PrevistoIncompleto returns the slot that still lacks a time. For slot 1 the cursor goes to
    // cpPrevista0 + 1, the morning exit.
    DbgPonto->setCurrentCell(linha, cpPrevista0 + *falta);
    return false;
  }
  try {
    TPontoDados(FormProceda->VarnelRede).GravarPrevistos(d.Recno, d.Prevista);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return false;
  }
  // Both copies take the new times, but only after the database accepted them. If just one were
  // changed, the stored day and the working day would differ in fields the user never touched as a
  // correction.
  m_dias[size_t(linha)].Prevista = d.Prevista;
  m_ajustados[size_t(linha)].Prevista = d.Prevista;
  m_previstoPendente[size_t(linha)] = false;
  // The redraw replaces the row's items, so the column is remembered and the cursor put back where
  // the user was typing.
  const int atual = DbgPonto->currentColumn();
  preencherGrades();
  DbgPonto->setCurrentCell(linha, atual);
  return true;
}

// Only changes the working copy; the database waits for GravarClick. The reason is taken as typed
// and checked on saving, while a time is put in order at once, so the text copied into Correcao is
// either accepted by HoraCerta or empty.
void TPontoEletronico::correcaoEditada(int linha, int coluna) {
  if (m_preenchendo || linha < 0 || linha >= int(m_ajustados.size())) return;
  QTableWidgetItem* item = DbgAjustado->item(linha, coluna);
  TDiaPonto& a = m_ajustados[size_t(linha)];
  if (coluna == caMotivo) {
    a.Motivo = item->text();
    return;
  }
  if (coluna < caCorrecao0 || coluna >= caCorrecao0 + 4) return;
  acertarHora(item);
  a.Correcao[size_t(coluna - caCorrecao0)] = item->text();
}

// setText does not emit textEdited, so filling the box for a new row does not write the text back
// into m_ajustados. An empty grid or no current row blanks both boxes.
void TPontoEletronico::linhaAjusteMudou() {
  const int l = DbgAjustado->currentRow();
  const bool ok = l >= 0 && l < int(m_ajustados.size());
  EdOcorrencia->setText(ok ? m_ajustados[size_t(l)].Ocorrencia : QString());
  EdUsuarioOcorrencia->setText(ok ? m_ajustados[size_t(l)].UsuarioOcorrencia : QString());
}

// Saves the current row only; corrections typed in other rows stay pending. The row goes through
// ConferirCorrecao, a question where one is asked, the write, and last the update of both copies.
void TPontoEletronico::GravarClick() {
  const int l = DbgAjustado->currentRow();
  if (l < 0 || l >= int(m_ajustados.size())) return;
  const TDiaPonto& a = m_ajustados[size_t(l)];
  const TDiaPonto& d = m_dias[size_t(l)];
  if (a.Correcao == d.Correcao && a.Motivo == d.Motivo && a.Ocorrencia == d.Ocorrencia) return;  // nothing typed
  QStringList motivos;
  try {
    motivos = TPontoDados(FormProceda->VarnelRede).Motivos();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  const TCheckCorrecao check = ConferirCorrecao(a, motivos, usuarioLogado());
  // Leads the user to the field the check complained about: the detail box, the reason column, or
  // the first correction column for any other answer.
  const auto irPara = [&] {
    if (check.Coluna == QLatin1String("ocorrencia")) {
      EdOcorrencia->setFocus();
      return;
    }
    DbgAjustado->setFocus();
    DbgAjustado->setCurrentCell(l, check.Coluna == QLatin1String("motivo") ? int(caMotivo) : int(caCorrecao0));
  };
  if (check.Resultado == TCheckCorrecao::Recusada) {
    MostrarMensagem(check.Mensagem, kAtencao, QStringLiteral("OK"));
    irPara();
    return;
  }
  // A question lets the correction through only on the answer "SIM". Any other result stores
  // nothing and keeps the typed values for further editing.
  if (check.Resultado == TCheckCorrecao::Pergunta &&
      MostrarMensagem(check.Mensagem, kAtencao, QStringLiteral("?")) != QLatin1String("SIM")) {
    irPara();
    return;
  }
  try {
    TPontoDados(FormProceda->VarnelRede).GravarCorrecao(a, usuarioLogado());
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // The rows are brought up to date in memory without reading the period again. The user name is
  // cut to 15 characters and the reason trimmed, in both copies alike; as they then agree, a
  // second save without new typing ends at the comparison above.
  m_ajustados[size_t(l)].UsuarioOcorrencia = usuarioLogado().left(15);
  m_ajustados[size_t(l)].Motivo = a.Motivo.trimmed();
  m_dias[size_t(l)].Correcao = a.Correcao;
  m_dias[size_t(l)].Motivo = m_ajustados[size_t(l)].Motivo;
  m_dias[size_t(l)].Ocorrencia = a.Ocorrencia;
  m_dias[size_t(l)].UsuarioOcorrencia = m_ajustados[size_t(l)].UsuarioOcorrencia;
  preencherGrades();
  DbgAjustado->setCurrentCell(l, caMotivo);
  // The saved correction changed m_dias, from which the adjustment count and percentage are worked
  // out, so they are computed again without printing.
  PreviewClick(false);
}

void TPontoEletronico::CancelarClick() {
  // The pending edits go; the rows come back as stored.
  m_ajustados = m_dias;
  m_previstoPendente.assign(m_dias.size(), false);
  // Covers all rows, not just the current one. The redraw also puts the occurrence boxes back,
  // through linhaAjusteMudou.
  preencherGrades();
}

void TPontoEletronico::OcorrenciaClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // ChamarModulo is an optional hook: where none is set, the button does nothing.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarPontoOco"), {});
  QApplication::restoreOverrideCursor();
}

// Lets the user pick a reason from the occurrence table and puts it in the current row. The choice
// is only a pending edit and still needs GravarClick. An empty result leaves the old reason alone.
void TPontoEletronico::MotivoF3() {
  const int l = DbgAjustado->currentRow();
  if (l < 0 || l >= int(m_ajustados.size()) || !direito("pontoeletronicoadministracaoalterar")) return;
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("pontooco");
  a.Coluna1 = QStringLiteral("Descricao");
  a.Titulo = QStringLiteral("Tabela de Ocorrências");
  a.ColunaRetorno = QStringLiteral("Descricao");
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  if (escolhido.isEmpty()) return;
  m_ajustados[size_t(l)].Motivo = escolhido;
  // m_ajustados already has the new reason, so the cell is set with the edit handler held back.
  m_preenchendo = true;
  DbgAjustado->item(l, caMotivo)->setText(escolhido);
  m_preenchendo = false;
}

// --- timesheet and adjustment figures -----------------------------------------------------------

void TPontoEletronico::PreviewClick(bool imprimir) {
  // The adjustment figures are refreshed in both uses. With imprimir false the method ends there;
  // otherwise it builds the timesheet and opens its preview.
  const QDate d0 = hoje();
  const TAjustesPonto a = AjustesPonto(m_dias, d0);
  QtAjuste->setText(a.Quantidade);
  PerAJuste->setText(a.Percentual);
  if (!imprimir) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString nome = CbFuncionario->currentText();
  // The timesheet is built in a temporary table, so corrections can overwrite punches without
  // touching the rows of ponto. Such a table exists only for the connection that created it, so
  // the updates and the report's query must all use rede.
  const QString tabela = FormProceda->NomeTabelaTmp();
  TConexao& rede = FormProceda->VarnelRede;
  try {
    TConsulta criar(&rede);
    criar.SetSQL(QStringLiteral(
                     "create temporary table %1 select data,entradaprevistaturnoum,entradaturnoum,"
                     "saidaprevistaturnoum,recno,saidaturnoum,correcaoentradaturnoum,correcaoentradaturnodois,"
                     "correcaosaidaturnoum,correcaosaidaturnodois,entradaprevistaturnodois,entradaturnodois,"
                     "saidaprevistaturnodois,saidaturnodois,ocorrencia,0 as trab,0 as devida,0 as saldo,"
                     "cast('' as char(10)) as imptrab,cast('' as char(10)) as impsaldo from ponto where usuario=:u and "
                     "data>=:i and data<=:f order by data")
                     .arg(tabela));
    criar.ParamByName(QStringLiteral("u")) = nome;
    criar.ParamByName(QStringLiteral("i")) = dataDoTexto(DataInicio->text());
    criar.ParamByName(QStringLiteral("f")) = dataDoTexto(DataFim->text());
    criar.ExecSQL();
    // A correction replaces its punch on the timesheet.
    for (size_t s = 0; s < 4; ++s)
      rede.Executar(QStringLiteral("update %1 set %2=%3 where %3 is not null")
                        .arg(tabela, QString::fromLatin1(kColunasBatida[s]), QString::fromLatin1(kColunasCorrecao[s])));
    for (const TDiaPonto& d : m_dias) {
      // Days to come keep the blank worked time and balance they got when the table was created.
      if (d.Data > d0) continue;
      // m_mes keeps its minutes and balances by day of the month: 05/03/2024 reads entry 5.
      // preencherGrades has filled it from the same m_dias.
      const size_t dia = size_t(d.Data.day());
      TConsulta u(&rede);
      u.SetSQL(QStringLiteral("update %1 set imptrab=:t,impsaldo=:s where data=:d").arg(tabela));
      const QString trab = HorarioDosMinutos(m_mes.Realizados[dia]);
      // A day with no work prints as blank rather than "00:00".
      u.ParamByName(QStringLiteral("t")) = trab == QLatin1String("00:00") ? QString() : trab;
      u.ParamByName(QStringLiteral("s")) = m_mes.Saldos[dia];
      u.ParamByName(QStringLiteral("d")) = d.Data;
      u.ExecSQL();
    }
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // Being static, the query is kept from one printing to the next, so it is closed before its
  // connection and SQL are set again.
  static TConsulta impPonto;
  impPonto.Close();
  impPonto.Connection = &rede;
  // The times are turned into text without seconds, 08:05:00 becoming "08:05". Each alias keeps
  // the column's own name because the report's columns refer to the fields by these names.
  impPonto.SetSQL(QStringLiteral("select data,date_format(entradaprevistaturnoum,'%H:%i') as entradaprevistaturnoum,"
                                 "date_format(entradaturnoum,'%H:%i') as entradaturnoum,"
                                 "date_format(saidaprevistaturnoum,'%H:%i') as saidaprevistaturnoum,"
                                 "date_format(saidaturnoum,'%H:%i') as saidaturnoum,"
                                 "date_format(entradaprevistaturnodois,'%H:%i') as entradaprevistaturnodois,"
                                 "date_format(entradaturnodois,'%H:%i') as entradaturnodois,"
                                 "date_format(saidaprevistaturnodois,'%H:%i') as saidaprevistaturnodois,"
                                 "date_format(saidaturnodois,'%H:%i') as saidaturnodois,imptrab,impsaldo,ocorrencia,"
                                 "devida from ") +
                  tabela + QStringLiteral(" order by data"));
  try {
    impPonto.Open();
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  TFormProceda& p = *FormProceda;
  TGenerico01& g = CriarGenerico01();
  m_relatorio = &g;
  g.Limpar();
  g.TamanhoFonte = 8;
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->setText(QStringLiteral("Pv=Previsto Re=Real (1)=Turno"));
  // The masked text "03/2024" gives "03" from its first two characters and "2024" from the four
  // after the slash.
  g.TituloPrincipal->setText(QStringLiteral("Horas Trabalhadas de ") + nome + QStringLiteral(" Mês/Ano=") +
                             DataPonto->text().left(2) + QLatin1Char('/') + DataPonto->text().mid(3, 4));
  struct Coluna {
    const char* titulo;
    int largura;
    const char* campo;
    bool centro;
  };
  static const Coluna colunas[] = {
      // A date is never cut: its column is as wide as "00/00/0000".
      {"Data", 72, "data", false},
      {"Ent.Pv(1)", 50, "entradaprevistaturnoum", false},
      {"Ent.Re(1)", 50, "entradaturnoum", false},
      {"Sai.Pv(1)", 50, "saidaprevistaturnoum", false},
      {"Sai.Re(1)", 50, "saidaturnoum", false},
      {"Ent.Pv(2)", 50, "entradaprevistaturnodois", true},
      {"Ent.Re(2)", 50, "entradaturnodois", true},
      {"Sai.Pv(2)", 50, "saidaprevistaturnodois", false},
      {"Sai.Re(2)", 50, "saidaturnodois", true},
      {"Total Hr", 50, "imptrab", true},
      {"Saldo", 50, "impsaldo", true},
      {"Ocorrência", 118, "ocorrencia", false},
  };
  int n = 0;
  for (const Coluna& c : colunas) {
    // Columns are numbered from 1, so n is raised before use; Db(n) below then means the column
    // just defined.
    g.DefinirColuna(++n, QString::fromUtf8(c.titulo), c.largura, QString::fromLatin1(c.campo),
                    c.centro ? Qt::AlignHCenter : Qt::AlignLeft);
    // The planned times in italic grey.
    if (QByteArray(c.titulo).contains(".Pv")) {
      QFont f = g.Db(n)->font();
      f.setItalic(true);
      g.Db(n)->setFont(f);
      g.Db(n)->setStyleSheet(QStringLiteral("color:rgb(128,128,128)"));
    }
  }
  // The sheet shows a single balance: the credit if there is one, else the debit.
  const QString saldo = LbCredito->text().trimmed().isEmpty() ? LbDebito->text() : LbCredito->text();
  g.Somas.push_back({QStringLiteral("Horas Devidas = ") + LbPrevisto->text(), 50, QString(), 0, 0});
  g.Somas.push_back({QStringLiteral("Horas Trabalhadas = ") + LbRealizado->text(), 250, QString(), 0, 0});
  g.Somas.push_back({QStringLiteral("Saldo = ") + saldo, 450, QString(), 0, 0});
  g.Rodape = QStringLiteral("Ass: ") + nome + QStringLiteral("__________________           Ass: Gerente ______________________");
  FocoAposImpressao = DbgPonto;
  QApplication::restoreOverrideCursor();
  const TDadosDaLista dadosLista(*g.PrGenerico01, impPonto);
  // The preview closes the template's form with it, not the time clock.
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

// --- keys ----------------------------------------------------------------------------------------

bool TPontoEletronico::eventFilter(QObject* objeto, QEvent* evento) {
  // Leaving the name box loads the chosen employee's photo and drops the state of the one before.
  if (evento->type() == QEvent::FocusOut && objeto == CbNome) CbNomeExit();
  // Going back to the name gives up a prepared punch: the slot is cleared and the buttons are
  // turned off, so the password has to be entered again.
  if (evento->type() == QEvent::FocusIn && objeto == CbNome) {
    m_slotPendente = -1;
    for (QPushButton* b : Siga) b->setEnabled(false);
  }
  // The box being typed in is yellow and loses the colour on leaving. Read-only boxes are skipped,
  // which keeps the silver of a locked occurrence detail.
  if (evento->type() == QEvent::FocusIn)
    if (auto* w = qobject_cast<QLineEdit*>(objeto); w && !w->isReadOnly())
      w->setStyleSheet(QStringLiteral("background:rgb(255,255,128)"));
  if (evento->type() == QEvent::FocusOut)
    if (auto* w = qobject_cast<QLineEdit*>(objeto); w && !w->isReadOnly()) w->setStyleSheet(QString());
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  ReiniciarTempoFilme();
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  // Ctrl+Tab (Ctrl+Shift+Tab back) turns the page from any field: the name
  // box would take it as a letter of its search.
  if ((tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) &&
      (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
    // Shift with Tab usually arrives as Backtab, but may also come as Tab with the Shift modifier;
    // both turn the pages backwards.
    VirarPaginaPeloTeclado(Pg, tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier));
    return true;
  }
  // The filter sees only keys sent to the watched widgets themselves. While a grid cell is being
  // edited they go to its editor, so Esc there ends the edit and not the window.
  if (tecla->key() == Qt::Key_Escape && objeto != DataInicio && objeto != DataFim) {
    reject();
    return true;
  }
  // Enter is consumed here and in the next cases; passed on, it would reach the dialog, which
  // answers Enter by pressing its default button.
  if (enter && objeto == CbNome) {
    SenhaAcesso->setFocus();
    return true;
  }
  if (enter && objeto == SenhaAcesso) {
    SenhaAcessoEnter();
    return true;
  }
  if (enter && objeto == CbFuncionario) {
    DataPonto->setFocus();
    return true;
  }
  if (objeto == DbgAjustado && tecla->key() == Qt::Key_F3 && DbgAjustado->currentColumn() == caMotivo) {
    MotivoF3();
    return true;
  }
  // Rows are never deleted from the window.
  if ((objeto == DbgAjustado || objeto == DbgPonto) && tecla->key() == Qt::Key_Delete &&
      (tecla->modifiers() & Qt::ControlModifier))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

// Takes Esc from the widgets that have no event filter, such as the buttons and the read-only
// punch boxes.
void TPontoEletronico::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(evento);
}
