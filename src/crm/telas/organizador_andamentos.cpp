// The organizer at work: the forwarding panel ("Encaminhar") and the
// comments panel, the activity's fields with their guards and "Salvar", the
// progress grid's double-click with the conclusion and reminder panels, the
// archive on demand and the deletes.
#include <QSet>
#include <functional>
#include <tuple>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "crm/telas/organizador.h"
#include "platform/aplicacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/texto_like.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RO = RegrasOrganizador;
namespace RA = RegrasAndamento;

namespace {

// The progress grid's columns.
enum ColunaGradeAndamento { cgResponsavel = 0, cgInicio, cgVisto, cgCiente, cgConclusao, cgAlerta, cgPrazo };

// The 9s take digits, while the slashes and the colon stay in the field: an untouched field reads
// back as its separators and not as an empty string.
const QString kMascaraPrazoAndamentos = QStringLiteral("99/99/9999 99:99");

// A refusal: the message, then the focus on the control named.
void recusarAndamento(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("ERRO")) {
  MostrarMensagem(texto, kAtencao, tipo);
  // `foco` may be null, and then the message stands alone. The focus is set after the message has
  // been answered, so the user lands on the control to correct.
  if (foco) TFormProceda::FocaControle(foco);
}

// Yes is the exact answer "SIM"; whatever else the box returns counts as no, so a deletion needs
// an explicit consent.
bool perguntaAndamento(const QString& texto) {
  return MostrarMensagem(texto, QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM");
}

// An invalid moment gives an empty string. Seconds are dropped, so texts made here compare to the
// minute.
QString momentoAndamentos(const QDateTime& v) {
  return v.isValid() ? v.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
}

// A typed date-time of a masked field; invalid when empty or not a moment.
QDateTime lerMomentoAndamentos(const QString& texto) {
  // The mask's separators and blanks are taken out first: "// :" leaves nothing and yields an
  // invalid moment without reaching LerPrazo. A partly filled field still goes to LerPrazo.
  if (texto.trimmed().remove(QLatin1Char('/')).remove(QLatin1Char(':')).trimmed().isEmpty()) return {};
  return RO::LerPrazo(texto);
}

void marcarListaAndamentos(QListWidget* lista, Qt::CheckState estado) {
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(estado);
}

// The texts come in the list's order. With nothing ticked the result is an empty list, which
// SigaNovoAndamentoClick takes as no choice made.
QStringList marcadosAndamentos(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) r << lista->item(i)->text();
  return r;
}

}  // namespace

// --- creation ----------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::criarAndamentos() {
  // Forwarding panel.
  QVBoxLayout* l = nullptr;
  // painelFlutuante hands the new panel's layout back through `l`. The variable is used again for
  // the comments panel, so a control added to `l` belongs to the panel created last.
  PnEncaminhar = painelFlutuante("PnEncaminhar", "  Encaminhar", l);
  LinhaResponsavelEncaminhar = new QWidget(PnEncaminhar);
  auto* lr = new QHBoxLayout(LinhaResponsavelEncaminhar);
  lr->setContentsMargins(0, 0, 0, 0);
  lr->addWidget(new QLabel(QStringLiteral("Responsável"), LinhaResponsavelEncaminhar));
  EncaminharResponsavel = new QComboBox(LinhaResponsavelEncaminhar);
  EncaminharResponsavel->setObjectName(QStringLiteral("EncaminharResponsavel"));
  // Not editable, so its text is an entry of the list, or empty at index -1.
  // SigaNovoAndamentoClick relies on that to tell whether a responsible was chosen.
  EncaminharResponsavel->setEditable(false);
  lr->addWidget(EncaminharResponsavel, 1);
  l->addWidget(LinhaResponsavelEncaminhar);
  l->addWidget(new QLabel(QStringLiteral("Descreva"), PnEncaminhar));
  EncaminharTexto = new QPlainTextEdit(PnEncaminhar);
  EncaminharTexto->setObjectName(QStringLiteral("EncaminharTexto"));
  // Tab leaves the field instead of typing a tab character, so the panel can be worked from the
  // keyboard.
  EncaminharTexto->setTabChangesFocus(true);
  EncaminharTexto->setMinimumSize(420, 90);
  l->addWidget(EncaminharTexto);
  PgEnvolvidos = new QTabWidget(PnEncaminhar);
  PgEnvolvidos->setObjectName(QStringLiteral("PgEnvolvidos"));
  EnvolvidosNome = new QListWidget(PgEnvolvidos);
  EnvolvidosNome->setObjectName(QStringLiteral("EnvolvidosNome"));
  EnvolvidosSetor = new QListWidget(PgEnvolvidos);
  EnvolvidosSetor->setObjectName(QStringLiteral("EnvolvidosSetor"));
  PgEnvolvidos->addTab(EnvolvidosNome, QStringLiteral("Por Nome"));
  PgEnvolvidos->addTab(EnvolvidosSetor, QStringLiteral("Por Setor"));
  PgEnvolvidos->setMaximumHeight(150);
  l->addWidget(PgEnvolvidos);
  auto* lb = new QHBoxLayout;
  EnvolvidosTodos = botao(PnEncaminhar, "EnvolvidosTodos", "Todos");
  EnvolvidosNenhum = botao(PnEncaminhar, "EnvolvidosNenhum", "Nenhum");
  MarcarAndamentoEnvolvido = botao(PnEncaminhar, "MarcarAndamentoEnvolvido", "Envolvidos");
  for (QToolButton* b : {EnvolvidosTodos, EnvolvidosNenhum, MarcarAndamentoEnvolvido}) lb->addWidget(b);
  lb->addStretch();
  l->addLayout(lb);
  auto* lp = new QHBoxLayout;
  lp->addWidget(new QLabel(QStringLiteral("  Novo Prazo :"), PnEncaminhar));
  EdNovoPrazoEncaminhar = new QLineEdit(PnEncaminhar);
  EdNovoPrazoEncaminhar->setObjectName(QStringLiteral("EdNovoPrazoEncaminhar"));
  EdNovoPrazoEncaminhar->setInputMask(kMascaraPrazoAndamentos);
  lp->addWidget(EdNovoPrazoEncaminhar);
  ImPrazoEncaminhar = botao(PnEncaminhar, "ImPrazoEncaminhar", "...", "Calendário");
  lp->addWidget(ImPrazoEncaminhar);
  lp->addStretch();
  SigaNovoAndamento = botao(PnEncaminhar, "SigaNovoAndamento", "&Siga");
  SaidaEncaminhar = botao(PnEncaminhar, "SaidaEncaminhar", "Esc");
  lp->addWidget(SigaNovoAndamento);
  lp->addWidget(SaidaEncaminhar);
  l->addLayout(lp);
  connect(SigaNovoAndamento, &QToolButton::clicked, this, [this] { SigaNovoAndamentoClick(); });
  connect(SaidaEncaminhar, &QToolButton::clicked, this, [this] { SaidaEncaminharClick(); });
  connect(MarcarAndamentoEnvolvido, &QToolButton::clicked, this, [this] { MarcarAndamentoEnvolvidoClick(); });
  connect(EnvolvidosTodos, &QToolButton::clicked, this, [this] { marcarEnvolvidos(Qt::Checked); });
  connect(EnvolvidosNenhum, &QToolButton::clicked, this, [this] { marcarEnvolvidos(Qt::Unchecked); });
  // The calendar gets the panel's lower right corner, in the coordinates of the panel's parent;
  // the vertical position is passed before the horizontal one.
  connect(ImPrazoEncaminhar, &QToolButton::clicked, this, [this] {
    const QPoint p = PnEncaminhar->geometry().bottomRight();
    AbrirCalendario(EdNovoPrazoEncaminhar, nullptr, p.y(), p.x());
  });
  // These three buttons are not created here, so the pages that hold them must be built before
  // this method runs. The same goes for the text fields that get the event filter at its end.
  connect(BtAcompanhamento, &QToolButton::clicked, this, [this] { BtNovoAcompanhamentoClick(); });
  connect(Responsabilizar, &QToolButton::clicked, this, [this] { BtEncaminharClick(); });
  connect(ExcluirAndamento, &QToolButton::clicked, this, [this] { BtExcluirClick(); });

  // Comments panel.
  PnAndamento = painelFlutuante("PnAndamento", "  Comentários", l);
  LbAndamento = new QLabel(PnAndamento);
  LbAndamento->setObjectName(QStringLiteral("LbAndamento"));
  l->addWidget(LbAndamento);
  LinhaNovoPrazo = new QWidget(PnAndamento);
  auto* ln = new QHBoxLayout(LinhaNovoPrazo);
  ln->setContentsMargins(0, 0, 0, 0);
  ln->addWidget(new QLabel(QStringLiteral("  Novo Prazo :"), LinhaNovoPrazo));
  EdNovoPrazo = new QLineEdit(LinhaNovoPrazo);
  EdNovoPrazo->setObjectName(QStringLiteral("EdNovoPrazo"));
  EdNovoPrazo->setInputMask(kMascaraPrazoAndamentos);
  ln->addWidget(EdNovoPrazo);
  ImNovoPrazo = botao(LinhaNovoPrazo, "ImNovoPrazo", "...", "Calendário");
  ln->addWidget(ImNovoPrazo);
  ln->addStretch();
  l->addWidget(LinhaNovoPrazo);
  MemoAndamento = new QPlainTextEdit(PnAndamento);
  MemoAndamento->setObjectName(QStringLiteral("MemoAndamento"));
  MemoAndamento->setTabChangesFocus(true);
  MemoAndamento->setMinimumSize(420, 120);
  l->addWidget(MemoAndamento);
  auto* lc = new QHBoxLayout;
  lc->addStretch();
  SigaAndamento = botao(PnAndamento, "SigaAndamento", "&Siga");
  SaidaAndamento = botao(PnAndamento, "SaidaAndamento", "Esc");
  lc->addWidget(SigaAndamento);
  lc->addWidget(SaidaAndamento);
  l->addLayout(lc);
  connect(SigaAndamento, &QToolButton::clicked, this, [this] { SigaAndamentoClick(); });
  connect(SaidaAndamento, &QToolButton::clicked, this, [this] { SaidaAndamentoClick(); });
  connect(ImNovoPrazo, &QToolButton::clicked, this, [this] {
    // The button sits inside a row inside a panel, so its lower edge is translated to the window's
    // coordinates before the calendar is placed.
    const QPoint p = ImNovoPrazo->mapTo(this, QPoint(0, ImNovoPrazo->height()));
    AbrirCalendario(EdNovoPrazo, nullptr, p.y() + 10, p.x() + EdNovoPrazo->x());
  });
  // The filter goes on the viewport because a QPlainTextEdit is a scroll area: mouse events reach
  // its viewport and not the edit itself.
  for (QPlainTextEdit* w : {DbProblema, DbProblemaResumo, DbAcompanhamentoRich, DbSituacao})
    w->viewport()->installEventFilter(this);
}

// Builds the conclusion and the reminder panel, then wires the activity's own fields. Like
// criarAndamentos it uses the grid, the tool buttons and the fields of the pages, so it must run
// after they exist.
void TTessaraOrganizerGestaoAtividade::criarPaineisConclusao() {
  QVBoxLayout* l = nullptr;
  PnConclusao = painelFlutuante("PnConclusao", "  Conclusão", l);
  LbConclusaoAtividade = new QLabel(QStringLiteral("Conclusão"), PnConclusao);
  LbConclusaoAtividade->setObjectName(QStringLiteral("LbConclusaoAtividade"));
  l->addWidget(LbConclusaoAtividade);
  DadosConclusao = new QPlainTextEdit(PnConclusao);
  DadosConclusao->setObjectName(QStringLiteral("DadosConclusao"));
  DadosConclusao->setTabChangesFocus(true);
  DadosConclusao->setMinimumSize(420, 120);
  l->addWidget(DadosConclusao);
  auto* lf = new QHBoxLayout;
  lf->addWidget(new QLabel(QStringLiteral("Concluído"), PnConclusao));
  ConclusaoFim = new QLineEdit(PnConclusao);
  ConclusaoFim->setObjectName(QStringLiteral("ConclusaoFim"));
  // Read-only: the two moments of this panel are filled by code, from the activity in memory. The
  // event filter installed below still sees the mouse and keys on them.
  ConclusaoFim->setReadOnly(true);
  lf->addWidget(ConclusaoFim);
  lf->addWidget(new QLabel(QStringLiteral("Retorno ao Cliente"), PnConclusao));
  ConclusaoRetorno = new QLineEdit(PnConclusao);
  ConclusaoRetorno->setObjectName(QStringLiteral("ConclusaoRetorno"));
  ConclusaoRetorno->setReadOnly(true);
  lf->addWidget(ConclusaoRetorno);
  SigaConclusao = botao(PnConclusao, "SigaConclusao", "&Siga");
  SaidaConclusao = botao(PnConclusao, "SaidaConclusao", "Esc");
  lf->addWidget(SigaConclusao);
  lf->addWidget(SaidaConclusao);
  l->addLayout(lf);
  connect(SigaConclusao, &QToolButton::clicked, this, [this] { SigaConclusaoClick(); });
  connect(SaidaConclusao, &QToolButton::clicked, this, [this] { SaidaConclusaoClick(); });
  ConclusaoFim->installEventFilter(this);
  ConclusaoRetorno->installEventFilter(this);

  PnPrimeiroLembrete = painelFlutuante("PnPrimeiroLembrete", "  Alerta", l);
  PnDisplayAlerta = new QLabel(QStringLiteral("Definição do Alerta"), PnPrimeiroLembrete);
  PnDisplayAlerta->setObjectName(QStringLiteral("PnDisplayAlerta"));
  l->addWidget(PnDisplayAlerta);
  auto* g = new QGridLayout;
  LbAlerta = new QLabel(QStringLiteral("Prazo"), PnPrimeiroLembrete);
  LbAlerta->setObjectName(QStringLiteral("LbAlerta"));
  EdPrazoAtividade = new QLineEdit(PnPrimeiroLembrete);
  EdPrazoAtividade->setObjectName(QStringLiteral("EdPrazoAtividade"));
  EdPrazoAtividade->setReadOnly(true);
  // The deadline is shown for reference, so neither Tab nor a click stops on it.
  EdPrazoAtividade->setFocusPolicy(Qt::NoFocus);
  AlertaData = new QLineEdit(PnPrimeiroLembrete);
  AlertaData->setObjectName(QStringLiteral("AlertaData"));
  AlertaData->setInputMask(kMascaraPrazoAndamentos);
  Image1 = botao(PnPrimeiroLembrete, "Image1", "...", "Calendário");
  g->addWidget(LbAlerta, 0, 0);
  g->addWidget(EdPrazoAtividade, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Alerte-me na data"), PnPrimeiroLembrete), 1, 0);
  g->addWidget(AlertaData, 1, 1);
  g->addWidget(Image1, 1, 2);
  l->addLayout(g);
  auto* la = new QHBoxLayout;
  la->addStretch();
  SigaPrevisaoAlerta = botao(PnPrimeiroLembrete, "SigaPrevisaoAlerta", "&Siga");
  SaidaPrevisaoAlerta = botao(PnPrimeiroLembrete, "SaidaPrevisaoAlerta", "Esc");
  // Starts disabled and is switched on when the grid's double-click has prepared a reminder;
  // SaidaPrevisaoAlertaClick switches it off again.
  SigaPrevisaoAlerta->setEnabled(false);
  la->addWidget(SigaPrevisaoAlerta);
  la->addWidget(SaidaPrevisaoAlerta);
  l->addLayout(la);
  connect(SigaPrevisaoAlerta, &QToolButton::clicked, this, [this] { SigaPrevisaoAlertaClick(); });
  connect(SaidaPrevisaoAlerta, &QToolButton::clicked, this, [this] { SaidaPrevisaoAlertaClick(); });
  connect(Image1, &QToolButton::clicked, this, [this] {
    const QPoint p = Image1->mapTo(this, QPoint(0, Image1->height()));
    AbrirCalendario(AlertaData, nullptr, p.y() + 10, p.x() + PnPrimeiroLembrete->x());
  });
  AlertaData->installEventFilter(this);
  // The row of the signal is not passed on: the handler takes the entry from the grid's current
  // row through entradaAtual.
  connect(DbgAcompanhamento, &QTableWidget::cellDoubleClicked, this,
          [this](int, int coluna) { DbgAcompanhamentoDblClick(coluna); });
  connect(Gravar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(CancelarAtividade, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(ExcluirAtividade, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  Gravar->setEnabled(true);
  CancelarAtividade->setEnabled(true);
  // The fields typed into, each under its guard; the rest stay grey.
  for (QLineEdit* e : {DbCliente, DbContato, DbTotal, DbEmpresa, DbVersao, DbPrioridade, DbPrazo, DbRetorno, DbFim,
                       DbResumoProblema, DbSistema, DbAssunto, DbPerfil}) {
    e->setReadOnly(false);
    // A default palette takes away the grey a field was given while it could not be typed into.
    e->setPalette(QPalette());
    // editingFinished comes on Enter and on leaving the field, whether or not the text changed.
    // CampoAtividadeDigitado therefore compares the text with the activity before it checks a
    // right.
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e] { CampoAtividadeDigitado(e); });
  }
  DbSolucao->setReadOnly(false);
  // textChanged also fires when code fills the field. m_preenchendo keeps such a filling from
  // being taken for typing and marking the activity as edited.
  connect(DbSolucao, &QPlainTextEdit::textChanged, this, [this] {
    if (m_preenchendo || !AtividadeAtual) return;
    AtividadeAtual->Solucao = DbSolucao->toPlainText();
    EmEdicao = true;
  });
  for (QLineEdit* e : {DbFim, DbRetorno, DbResumoProblema, DbCliente}) e->installEventFilter(this);
  // The deadline's calendar, the creator's only.
  if (auto* grade = qobject_cast<QGridLayout*>(DbPrazo->parentWidget()->layout())) {
    // The button goes to the deadline's own row, at column 4, wherever the page placed that field.
    // When the parent's layout is not a grid, no button is created here and Image12 stays as it
    // was.
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    grade->getItemPosition(grade->indexOf(DbPrazo), &linha, &coluna, &linhas, &colunas);
    Image12 = botao(DbPrazo->parentWidget(), "Image12", "...", "Calendário");
    grade->addWidget(Image12, linha, 4);
    connect(Image12, &QToolButton::clicked, this, [this] { Image12Click(); });
  }
  // Reached from the keyboard too.
  BtAcompanhamento->setText(QStringLiteral("Ac&ompanhamento"));
  Responsabilizar->setText(QStringLiteral("Responsabili&zar"));
}

// --- helpers --------------------------------------------------------------------------------

TAutorAndamento TTessaraOrganizerGestaoAtividade::autor() const { return {apelido(), agora(), agoraTexto()}; }

// The grid's row is the index into Andamentos, so the two must keep the same order. The pointer
// leads into that vector and dies when the entries are read again or cleared: callers that still
// need the entry afterwards copy its Recno first. Null without a current row.
const TAndamento* TTessaraOrganizerGestaoAtividade::entradaAtual() const {
  const int l = DbgAcompanhamento->currentRow();
  return l >= 0 && l < int(Andamentos.size()) ? &Andamentos[size_t(l)] : nullptr;
}

// Replaces the activity in memory by what the table holds, which is also how CancelarClick undoes
// typing. References into AtividadeAtual and pointers from entradaAtual must not be used after
// this call.
void TTessaraOrganizerGestaoAtividade::recarregar(qint64 recnoEntrada) {
  if (!AtividadeAtual) return;
  const QString numero = AtividadeAtual->Numero;
  try {
    // The activity can come back empty when its number is no longer in these tables. A read that
    // fails throws before the assignment, so the copy in memory stays.
    AtividadeAtual = dados().Atividade(Tabelas, numero);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
  }
  EmEdicao = false;
  // The cursor stays on the column it was on (the list is made again).
  const int coluna = std::max(0, DbgAcompanhamento->currentColumn());
  // The column was taken above because these calls fill the grid again. The activity is shown
  // before its entries.
  mostrarAtividade();
  MontaAndamento();
  if (PgInferior->currentWidget() == PgPagamento) Debitos();
  // The activity is gone from the table, so there is no entry to go back to and the tree takes the
  // focus.
  if (!AtividadeAtual) {
    TFormProceda::FocaControle(TreeAtividade);
    return;
  }
  // Zero means no particular entry is wanted, and the cursor stays where filling the grid left it.
  // Otherwise the entry is looked up by its record number, since its row may have moved.
  if (recnoEntrada > 0) {
    for (int i = 0; i < int(Andamentos.size()); ++i)
      if (Andamentos[size_t(i)].Recno == recnoEntrada) {
        DbgAcompanhamento->setCurrentCell(i, coluna);
        return;
      }
    // The entry asked for is no longer among those read.
    TFormProceda::FocaControle(TreeAtividade);
  }
}

// Without an activity or a current entry the missing part goes in as an empty string, so the field
// is filled anew in those cases too instead of keeping the text of the entry before.
void TTessaraOrganizerGestaoAtividade::MontaAndamentoRich() {
  const TAndamento* e = entradaAtual();
  DbAcompanhamentoRich->setPlainText(
      RA::TextoAcompanhamento(AtividadeAtual ? AtividadeAtual->Problema : QString(), e ? e->Andamento : QString()));
}

void TTessaraOrganizerGestaoAtividade::MontaAcompanhamento() {
  MemoAcompanhamento->clear();
  if (!AtividadeAtual) return;
  // A copy is sorted by record number. Sorting Andamentos itself would break its match with the
  // grid's rows, on which entradaAtual depends.
  std::vector<TAndamento> todas = Andamentos;
  std::sort(todas.begin(), todas.end(), [](const TAndamento& a, const TAndamento& b) { return a.Recno < b.Recno; });
  QStringList textos;
  for (const TAndamento& e : todas) textos << e.Andamento;
  MemoAcompanhamento->setPlainText(textos.join(QLatin1Char('\n')));
}

// --- forwarding -------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::marcarEnvolvidos(Qt::CheckState estado) {
  marcarListaAndamentos(PgEnvolvidos->currentWidget() == EnvolvidosSetor ? EnvolvidosSetor : EnvolvidosNome, estado);
}

void TTessaraOrganizerGestaoAtividade::BtNovoAcompanhamentoClick() {
  // Follow-up uses the same panel as forwarding, with the row of the responsible hidden. That
  // hidden row is the whole difference: SigaNovoAndamentoClick reads it to know which of the two
  // it is writing. Neither is offered on the archive.
  if (!AtividadeAtual || arquivoAberto()) return;
  EdNovoPrazoEncaminhar->clear();
  EncaminharTexto->clear();
  LinhaResponsavelEncaminhar->hide();
  EncaminharResponsavel->setCurrentIndex(-1);
  marcarEnvolvidos(Qt::Unchecked);
  PgEnvolvidos->setCurrentWidget(EnvolvidosNome);
  marcarListaAndamentos(EnvolvidosSetor, Qt::Unchecked);
  PnEncaminhar->adjustSize();
  TFormProceda::CentralizaPainel(PnEncaminhar, EncaminharTexto, width(), height(), true);
  PnEncaminhar->raise();
}

void TTessaraOrganizerGestaoAtividade::BtEncaminharClick() {
  if (!AtividadeAtual || arquivoAberto()) return;
  // The creator and the responsible may pass the activity on. Anyone else gets the panel without
  // that row, which turns it into a plain follow-up.
  LinhaResponsavelEncaminhar->setVisible(
      RA::CriadorOuResponsavel(apelido(), AtividadeAtual->Atendente, AtividadeAtual->Responsavel));
  EncaminharTexto->clear();
  EncaminharResponsavel->setCurrentIndex(-1);
  PgEnvolvidos->setCurrentWidget(EnvolvidosNome);
  marcarListaAndamentos(EnvolvidosSetor, Qt::Unchecked);
  PnEncaminhar->adjustSize();
  // isHidden asks for the row's own state. isVisible would be false while the panel around it is
  // still closed, and the focus would then go to the text even for a user who may choose a
  // responsible.
  QWidget* foco = LinhaResponsavelEncaminhar->isHidden() ? static_cast<QWidget*>(EncaminharTexto)
                                                         : static_cast<QWidget*>(EncaminharResponsavel);
  TFormProceda::CentralizaPainel(PnEncaminhar, foco, width(), height(), true);
  PnEncaminhar->raise();
  marcarListaAndamentos(EnvolvidosNome, Qt::Unchecked);
}

// Ticks the users who already have an entry in the activity, leaving out the current user. The
// entries are read again first, so that people added meanwhile are included.
void TTessaraOrganizerGestaoAtividade::MarcarAndamentoEnvolvidoClick() {
  marcarListaAndamentos(EnvolvidosNome, Qt::Unchecked);
  MontaAndamento();
  for (const TAndamento& e : Andamentos) {
    if (e.Atendente.toUpper().contains(QLatin1String("KELVAR")) || RO::MesmoUsuario(e.Atendente, apelido())) continue;
    // MatchFixedString ignores case. A user with several entries is ticked again to no effect, and
    // one who is not in the list finds no item.
    for (QListWidgetItem* i : EnvolvidosNome->findItems(e.Atendente, Qt::MatchFixedString))
      i->setCheckState(Qt::Checked);
  }
}

void TTessaraOrganizerGestaoAtividade::SaidaEncaminharClick() {
  PnEncaminhar->hide();
  TFormProceda::FocaControle(DbgAcompanhamento);
}

void TTessaraOrganizerGestaoAtividade::SigaNovoAndamentoClick() {
  // Checks the panel in the order responsible, followers, text, then writes the entries in one
  // call and reads the activity again. A refusal returns with the panel open and what was typed
  // still in it.
  if (!AtividadeAtual) return;
  const QString eu = apelido();
  const bool encaminha = !LinhaResponsavelEncaminhar->isHidden();
  if (encaminha && EncaminharResponsavel->currentText().isEmpty())
    return recusarAndamento(eu + QStringLiteral(", defina o Responsável !!!"), EncaminharResponsavel,
                            QStringLiteral("Ok"));
  const bool porSetor = PgEnvolvidos->currentWidget() == EnvolvidosSetor;
  // The page in view decides what is asked for. By sector at least one sector must be ticked, even
  // when forwarding. By name a ticked user is needed for a follow-up, while a forwarding may go to
  // the responsible alone.
  if ((porSetor && marcadosAndamentos(EnvolvidosSetor).isEmpty()) ||
      (!porSetor && !encaminha && marcadosAndamentos(EnvolvidosNome).isEmpty()))
    return recusarAndamento(eu + QStringLiteral(", defina o Acompanhamento !!!"),
                            porSetor ? EnvolvidosSetor : EnvolvidosNome, QStringLiteral("Ok"));
  if (EncaminharTexto->toPlainText().trimmed().isEmpty())
    return recusarAndamento(eu + QStringLiteral(", defina o Descrição do Andamento !!!"), EncaminharTexto,
                            QStringLiteral("Ok"));
  // The ticked sectors tick their users first.
  if (porSetor) {
    // Ticks left on the name page are dropped, so that the followers come from the chosen sectors
    // and not from an earlier choice by name.
    marcarListaAndamentos(EnvolvidosNome, Qt::Unchecked);
    try {
      for (const QString& apelidoSetor : dados().ApelidosDosSetores(marcadosAndamentos(EnvolvidosSetor)))
        for (QListWidgetItem* i : EnvolvidosNome->findItems(apelidoSetor, Qt::MatchExactly))
          i->setCheckState(Qt::Checked);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
    // From here on the choice is one by name. Should the write fail, the panel shows the users
    // found for the sectors, and a second "Siga" works with those ticks.
    PgEnvolvidos->setCurrentWidget(EnvolvidosNome);
  }
  TEncaminhamento e;
  e.Numero = AtividadeAtual->Numero;
  e.ResponsavelAtual = AtividadeAtual->Responsavel;
  e.AtividadeConcluida = AtividadeAtual->Fim.isValid();
  // An empty responsible tells the write that this is a follow-up and not a change of hands.
  e.Responsavel = encaminha ? EncaminharResponsavel->currentText() : QString();
  e.Texto = EncaminharTexto->toPlainText();
  // An untouched deadline gives an invalid moment.
  e.Prazo = lerMomentoAndamentos(EdNovoPrazoEncaminhar->text());
  e.Seguidores = marcadosAndamentos(EnvolvidosNome);
  // The comparison ignores case, as user names do in MesmoUsuario's place elsewhere on the panel:
  // the current user may have ticked their own name.
  e.AutorSeguidor = e.Seguidores.contains(eu, Qt::CaseInsensitive);
  try {
    // When the write fails, the return below keeps the panel open with its text and ticks, so the
    // user can try again.
    GravarEncaminhamento(e, autor());
  } catch (const ErroBanco& erro) {
    return recusarAndamento(eu + QStringLiteral(", não foi possível gravar o andamento, nada foi gravado: ") +
                                erro.Mensagem,
                            EncaminharTexto);
  }
  const TAndamento* atual = entradaAtual();
  // The record number is handed over by value, because the entry `atual` points to is replaced
  // during the reload.
  recarregar(atual ? atual->Recno : 0);
  PnEncaminhar->hide();
  TFormProceda::FocaControle(TreeAtividade);
}

// --- comments -----------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::abrirComentarios(bool complemento) {
  // Opens one panel for two uses: with `complemento` the text is added to the activity's
  // description, without it the text is a comment on the current entry. The use is carried by the
  // panel's label until SigaAndamentoClick reads it.
  if (!AtividadeAtual) return;
  const QString eu = apelido();
  if (complemento) {
    // A concluded activity takes no addition to its description, and an open one takes it from its
    // creator or its responsible. Comments on an entry are not bound by these two checks.
    if (AtividadeAtual->Fim.isValid())
      return recusarAndamento(eu + QStringLiteral(", Esse Atendimento já foi Concluído não é possível Alterar !!!"),
                              TreeAtividade);
    if (!RA::CriadorOuResponsavel(eu, AtividadeAtual->Atendente, AtividadeAtual->Responsavel))
      return recusarAndamento(
          eu + QStringLiteral(", Só quem pode alterar a descrição dessa atividade é o Criador ou o Responsável !!!"),
          TreeAtividade);
    // This text must not contain "Comentários", or SigaAndamentoClick would write the addition as
    // a comment on an entry.
    LbAndamento->setText(QStringLiteral("Complemento Atividade"));
    LinhaNovoPrazo->setVisible(RO::MesmoUsuario(eu, AtividadeAtual->Responsavel));
  } else {
    const TAndamento* e = entradaAtual();
    if (!e) return;
    // The word "Comentários" is what SigaAndamentoClick looks for, so changing this label changes
    // where the text is written.
    LbAndamento->setText(QStringLiteral("Comentários para ") + e->Atendente);
    // On the deadline column the creator may give a new deadline; from the other columns it is the
    // responsible who sees the field.
    LinhaNovoPrazo->setVisible(DbgAcompanhamento->currentColumn() == cgPrazo
                                   ? RO::MesmoUsuario(eu, AtividadeAtual->Atendente)
                                   : RO::MesmoUsuario(eu, AtividadeAtual->Responsavel));
  }
  MemoAndamento->clear();
  PnAndamento->adjustSize();
  TFormProceda::CentralizaPainel(PnAndamento, MemoAndamento, width(), height(), true);
  PnAndamento->raise();
}

void TTessaraOrganizerGestaoAtividade::DbProblemaDblClick() { abrirComentarios(true); }

void TTessaraOrganizerGestaoAtividade::DbAndamentoDblClick() { abrirComentarios(false); }

void TTessaraOrganizerGestaoAtividade::SigaAndamentoClick() {
  if (!AtividadeAtual) return;
  PnAndamento->hide();
  const QString texto = MemoAndamento->toPlainText();
  // The label set by abrirComentarios tells the two uses apart.
  const bool complemento = !LbAndamento->text().contains(QStringLiteral("Comentários"));
  const TAndamento* e = entradaAtual();
  // Kept as a number because the reload below replaces the entries. Zero stands for no current
  // entry.
  const qint64 recno = e ? e->Recno : 0;
  try {
    if (complemento) {
      hub().Aviso(QStringLiteral("Gravando Registro"));
      GravarComplemento(Tabelas, AtividadeAtual->Numero, texto, autor());
      hub().Aviso(QString());
    } else if (e) {
      // With the row hidden the user has no say in the deadline, so whatever the field still holds
      // is ignored and an invalid moment goes to the write.
      const QDateTime prazo = LinhaNovoPrazo->isHidden() ? QDateTime() : lerMomentoAndamentos(EdNovoPrazo->text());
      GravarComentario(Tabelas, AtividadeAtual->Numero, recno, texto, prazo, autor());
    }
  } catch (const ErroBanco& erro) {
    // The exception skipped the line that clears the hub's notice, so it is cleared here before
    // the message.
    hub().Aviso(QString());
    recusarAndamento(apelido() + QStringLiteral(", não foi possível gravar o comentário, nada foi gravado: ") +
                         erro.Mensagem,
                     DbgAcompanhamento);
  }
  // Runs after a failed write too, so the grid shows what the table really holds.
  recarregar(recno);
  TFormProceda::FocaControle(DbgAcompanhamento);
}

// This exit also closes the print panel and makes its button usable again, whichever of the two
// was open.
void TTessaraOrganizerGestaoAtividade::SaidaAndamentoClick() {
  PnAndamento->hide();
  if (PnImprimir) PnImprimir->hide();
  SigaImprimir->setEnabled(true);
  TFormProceda::FocaControle(DbgAcompanhamento);
}

// --- the record --------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::lerCamposAtividade() {
  if (!AtividadeAtual) return;
  // The solution is the one field copied here. The others reach the activity through
  // CampoAtividadeDigitado as each is left.
  AtividadeAtual->Solucao = DbSolucao->toPlainText();
}

// The open tables can be changed freely as far as this rule goes; the archive needs the right
// "tessaraalterarconcluido". The refusal is shown here, so callers simply return on false.
bool TTessaraOrganizerGestaoAtividade::podeAlterar() {
  if (!arquivoAberto() || hub().TemDireito(QStringLiteral("tessaraalterarconcluido"))) return true;
  recusarAndamento(apelido() + QStringLiteral(" Atendimentos Concluídos não podem ser alterados !!!"), TreeAtividade,
                   QStringLiteral("OK"));
  return false;
}

bool TTessaraOrganizerGestaoAtividade::GravarClick() {
  // Writes the activity held in memory, not the texts of the fields: what a guard undid or has not
  // yet accepted is not saved.
  if (!AtividadeAtual || !podeAlterar()) return false;
  TFormProceda& p = hub();
  lerCamposAtividade();
  // A copy is needed, because aposGravar empties or rereads AtividadeAtual while it still uses
  // this value.
  const TAtividade a = *AtividadeAtual;
  p.Aviso(QStringLiteral("Gravando Registro"));
  // An open activity with a return date is announced as going to the archive. What was actually
  // done comes back in `r`, and aposGravar goes by that.
  if (!arquivoAberto() && a.RetornoCliente.isValid()) p.Aviso(QStringLiteral("Arquivando em Concluídos"));
  ResultadoGravacao r = ResultadoGravacao::Regravada;
  try {
    r = GravarAtividade(Tabelas, a, autor());
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    recusarAndamento(apelido() + QStringLiteral(", não foi possível gravar a atividade, nada foi gravado: ") +
                         e.Mensagem,
                     TreeAtividade);
    return false;
  }
  p.Aviso(QString());
  aposGravar(a, r);
  TFormProceda::FocaControle(TreeAtividade);
  return true;
}

void TTessaraOrganizerGestaoAtividade::aposGravar(const TAtividade& a, ResultadoGravacao r) {
  // `a` must be the caller's copy and not a reference into AtividadeAtual, which is emptied or
  // replaced below.
  EmEdicao = false;
  if (r == ResultadoGravacao::Arquivada) {
    // Gone from the open tables: its nodes leave the tree, and the counts
    // of the nodes above them and of the caption go down with them.
    m_preenchendo = true;
    // m_preenchendo is up during the removal, because deleting the current node makes the tree
    // choose another one by itself.
    tirarDaArvore(a.Numero);
    m_preenchendo = false;
    // No activity is current any more: the entries and the grid are emptied with it and both sets
    // of pages are hidden, so nothing of the archived activity can still be edited.
    AtividadeAtual.reset();
    Andamentos.clear();
    preencherAndamentos();
    PgEsquerda->hide();
    PgInferior->hide();
    return;
  }
  // An activity already returned, or a filter by follower, leaves the condition as it is.
  if (!a.RetornoCliente.isValid() && !CondicaoFiltro.contains(QString::number(a.Recno)) &&
      FtAcompanhamento->currentText().isEmpty()) {
    // The activity is added to the filter by its record number, so it stays in the tree when the
    // filter runs again, even if the saved values no longer match. An empty condition becomes a
    // "where" of its own; one that has a "where" gets an "or".
    const QString recno = LiteralSql(QString::number(a.Recno));
    CondicaoFiltro += CondicaoFiltro.contains(QLatin1String("where"))
                          ? QStringLiteral(" or atendcli.recno=") + recno
                          : QStringLiteral(" where atendcli.recno=") + recno;
  }
  const TAndamento* e = entradaAtual();
  recarregar(e ? e->Recno : 0);
}

void TTessaraOrganizerGestaoAtividade::tirarDaArvore(const QString& numero) {
  // Nodes are collected first and deleted afterwards, since deleting during the walk would shift
  // the child positions the recursion counts on.
  if (numero.isEmpty()) return;
  std::vector<QTreeWidgetItem*> folhas;
  // A std::function, because the lambda has to call itself.
  std::function<void(QTreeWidgetItem*)> procurar = [&](QTreeWidgetItem* no) {
    for (int i = 0; i < no->childCount(); ++i) procurar(no->child(i));
    // Comparing childless nodes alone keeps sectors and groups from being removed for their text.
    if (no->childCount() == 0 && RO::NumeroDoNo(no->text(0)) == numero) folhas.push_back(no);
  };
  for (int i = 0; i < TreeAtividade->topLevelItemCount(); ++i) procurar(TreeAtividade->topLevelItem(i));
  // An activity that is not in the tree was not counted, so the counts and the caption stay.
  if (folhas.empty()) return;
  // The activity counts once in its sector, once in each node it is under.
  QSet<QTreeWidgetItem*> setores;
  for (QTreeWidgetItem* folha : folhas) {
    if (QTreeWidgetItem* grupo = folha->parent()) {
      grupo->setText(0, RO::TextoComUmaMenos(grupo->text(0)));
      // A sector is counted down when it has a parent of its own, which leaves the root out. The
      // set holds it once: with the activity under two of its groups showing 3 and 2 and the
      // sector showing 4, the groups go to 2 and 1 and the sector to 3.
      if (QTreeWidgetItem* setor = grupo->parent(); setor && setor->parent()) setores.insert(setor);
    }
    // Deleting a QTreeWidgetItem also takes it out of its parent.
    delete folha;
  }
  for (QTreeWidgetItem* setor : setores) setor->setText(0, RO::TextoComUmaMenos(setor->text(0)));
  // The caption counts activities and not nodes, so it goes down by one however many nodes were
  // removed.
  m_totalArvore = std::max(0, m_totalArvore - 1);
  setWindowTitle(RO::LegendaJanela(m_totalArvore, LegendaFiltro));
}

void TTessaraOrganizerGestaoAtividade::CancelarClick() {
  // Undoes by reading again: the table's values replace the typed ones, and the cursor goes back
  // to the same entry.
  if (!AtividadeAtual) return;
  const TAndamento* e = entradaAtual();
  recarregar(e ? e->Recno : 0);
}

void TTessaraOrganizerGestaoAtividade::CampoAtividadeDigitado(QLineEdit* campo) {
  // Finds the field by its pointer. An unchanged text ends without effect; a refused one is put
  // back or cleared; an accepted one goes into the activity in memory and sets EmEdicao. Writing
  // is left to GravarClick, except that clearing the conclusion date acts at once.
  if (m_preenchendo || !AtividadeAtual) return;
  // A reference into AtividadeAtual: it must not be used after recarregar, which is why the branch
  // that calls it returns right away.
  TAtividade& a = *AtividadeAtual;
  const QString eu = apelido();
  const QString texto = campo->text();
  const bool supervisor = hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  // A typed value that must be one of a lookup table's (a failed read
  // refuses it).
  const auto cadastrado = [this](QStringList (TAtividadesDados::*lista)(), const QString& valor) {
    try {
      TAtividadesDados d = dados();
      // Case is ignored in the look-up, and the value is kept as the user typed it.
      return (d.*lista)().contains(valor, Qt::CaseInsensitive);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
    return false;
  };
  // Creator or supervisor.
  const std::pair<QLineEdit*, QString*> doCriador[] = {{DbCliente, &a.Cliente}, {DbContato, &a.Contato},
                                                       {DbVersao, &a.Versao},   {DbEmpresa, &a.Empresa},
                                                       {DbPrioridade, &a.Prioridade}};
  // These five share one rule, so each field is paired with the member it edits. When the text is
  // unchanged the loop runs out and no later branch applies to the field.
  for (const auto& [c, valor] : doCriador) {
    if (c != campo || texto == *valor) continue;
    // The old value is put back in the field before the message, so the screen and the activity
    // agree again.
    if (!RO::MesmoUsuario(eu, a.Atendente) && !supervisor) {
      campo->setText(*valor);
      return recusarAndamento(eu + QStringLiteral(", esse campo só pode ser alterado por [") + a.Atendente +
                                  QStringLiteral("] ou por um Supervisor !!!"),
                              campo, QStringLiteral("OK"));
    }
    // A priority must be one of the table's.
    if (c == DbPrioridade && !texto.isEmpty()) {
      // An unknown priority is cleared in both places instead of going back to the old one. An
      // empty priority passes without a look-up.
      if (!cadastrado(&TAtividadesDados::Prioridades, texto)) {
        campo->clear();
        *valor = QString();
        EmEdicao = true;
        return recusarAndamento(QStringLiteral("Tipo de Prioridade não Cadastrado !!!"), campo, QStringLiteral("OK"));
      }
    }
    *valor = texto;
    EmEdicao = true;
    return;
  }
  if (campo == DbResumoProblema) {
    if (texto == a.ResumoProblema) return;
    const QString recusa = RA::RecusaNomeAtividade(eu, a.Atendente, a.Responsavel, arquivoAberto(),
                                                   hub().TemDireito(QStringLiteral("tessaraalteraratividade")));
    // An empty text from RecusaNomeAtividade means the change is allowed; otherwise it is the rest
    // of the sentence that begins with the user's name.
    if (!recusa.isEmpty()) {
      campo->setText(a.ResumoProblema);
      return recusarAndamento(eu + recusa, campo, QStringLiteral("OK"));
    }
    // The name is stored before the profile is looked up, so nothing that happens there takes it
    // back.
    a.ResumoProblema = texto;
    EmEdicao = true;
    // The client's profile, as its page shows it; without one the new name
    // stands all the same.
    std::optional<QString> perfil;
    try {
      perfil = dados().PerfilDoCliente(a.Cliente);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
    if (perfil)
      MemoPerfil->setPlainText(*perfil);
    else
      recusarAndamento(QStringLiteral("Cliente não tem Perfil, Informe a Gerente !!!"), campo);
    return;
  }
  if (campo == DbSistema) {
    // Kept in capitals; a system must be one of the versions' short names.
    const QString sistema = RotinasTexto::TextoMaiusculo(texto);
    // The capitals are shown before the comparison: typing the same system in small letters
    // corrects the field and then counts as no change.
    if (sistema != texto) {
      m_preenchendo = true;
      campo->setText(sistema);
      m_preenchendo = false;
    }
    if (sistema == a.Sistema) return;
    // As with the priority, an unknown system empties the field and the value, while an empty one
    // is accepted.
    if (!sistema.isEmpty() && !cadastrado(&TAtividadesDados::Sistemas, sistema)) {
      campo->clear();
      a.Sistema = QString();
      EmEdicao = true;
      return recusarAndamento(QStringLiteral("Código do Sistema não Encontrado !!!"), campo, QStringLiteral("Ok"));
    }
    a.Sistema = sistema;
    EmEdicao = true;
    return;
  }
  // The specific subject and the profile: each under its right.
  const std::tuple<QLineEdit*, QString*, const char*, const char*> comDireito[] = {
      {DbAssunto, &a.Assunto, "tessaraalterarassunto", ", você não tem direito a alterar assunto !!!"},
      {DbPerfil, &a.Perfil, "tessaraalterarperfil", ", você não tem direito a alterar perfil !!!"}};
  // Both fields follow one pattern: the right is asked for when the text differs, and without it
  // the old value returns to the field.
  for (const auto& [c, valor, direito, recusa] : comDireito) {
    if (c != campo || texto == *valor) continue;
    if (!hub().TemDireito(QString::fromLatin1(direito))) {
      campo->setText(*valor);
      // The message holds accented letters and is read as UTF-8; the names of the rights are plain
      // Latin letters.
      return recusarAndamento(eu + QString::fromUtf8(recusa), campo, QStringLiteral("OK"));
    }
    *valor = texto;
    EmEdicao = true;
    return;
  }
  if (campo == DbTotal) {
    const double valor = RotinasNumero::TextoParaValor(texto);
    // qFuzzyCompare compares relative to the size of its arguments and is no use next to zero,
    // hence the 1 added to both: 0 and 0 are compared as 1 and 1, while 0 and 10 become 1 and 11
    // and differ.
    if (qFuzzyCompare(valor + 1, a.Total + 1)) return;
    if (!RO::MesmoUsuario(eu, a.Atendente) && !supervisor) {
      // The old total goes back in the field's own format, with two decimals.
      campo->setText(RotinasNumero::TextoAgrupado(a.Total, 2, 14).trimmed());
      return recusarAndamento(eu + QStringLiteral(", esse campo só pode ser alterado por [") + a.Atendente +
                                  QStringLiteral("] ou por um Supervisor !!!"),
                              campo, QStringLiteral("OK"));
    }
    a.Total = valor;
    EmEdicao = true;
    return;
  }
  if (campo == DbPrazo) {
    const QDateTime prazo = lerMomentoAndamentos(texto);
    if (prazo == a.PrazoConclusao) return;
    // The right is checked before the date, so a user without it gets that message whatever was
    // typed.
    if (!hub().TemDireito(QStringLiteral("tessaraalterarprazo"))) {
      campo->setText(momentoAndamentos(a.PrazoConclusao));
      return recusarAndamento(eu + QStringLiteral(", você não tem direito a alterar este campo !!!"), campo,
                              QStringLiteral("OK"));
    }
    if (!texto.trimmed().isEmpty() && !prazo.isValid()) {
      campo->setText(momentoAndamentos(a.PrazoConclusao));
      return recusarAndamento(QStringLiteral("Data Invalida !!!"), campo, QStringLiteral("OK"));
    }
    a.PrazoConclusao = prazo;
    EmEdicao = true;
    return;
  }
  if (campo == DbFim) {
    // Compared as shown, to the minute. A stored moment with seconds would otherwise seem changed
    // when the user just passes through the field.
    if (texto.trimmed() == momentoAndamentos(a.Fim).trimmed()) return;
    // Something in the day's two places means a date was typed, and a conclusion cannot be typed
    // in: it comes from the grid or from the double-click. Clearing the field is the one change
    // accepted, and not in the archive.
    if (!texto.left(2).trimmed().isEmpty() || arquivoAberto()) {
      campo->setText(momentoAndamentos(a.Fim));
      return recusarAndamento(eu + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"), campo,
                              QStringLiteral("OK"));
    }
    // Cleared: the activity opens again.
    try {
      // Written straight to the table, without waiting for "Salvar".
      ReabrirAtividade(a.Recno);
    } catch (const ErroBanco& e) {
      recusarAndamento(eu + QStringLiteral(", não foi possível reabrir a atividade: ") + e.Mensagem, campo);
    }
    // Reads the activity again after success and failure alike: after a failure this brings the
    // conclusion date back to the field. Other changes not yet saved are replaced by the table's
    // values.
    recarregar();
    return;
  }
  if (campo == DbRetorno) {
    if (texto.trimmed() == momentoAndamentos(a.RetornoCliente).trimmed()) return;
    // A blank in the first place is taken as the date having been deleted. Without a return date,
    // saving no longer sends the activity to the archive.
    if (texto.startsWith(QLatin1Char(' ')) || texto.trimmed().isEmpty()) {
      campo->clear();
      a.RetornoCliente = {};
      EmEdicao = true;
      return;
    }
    const QDate d = RA::LerDataRetorno(texto);
    if (!d.isValid()) {
      campo->clear();
      a.RetornoCliente = {};
      return recusarAndamento(QStringLiteral("Data Invalida !!!"), campo, QStringLiteral("OK"));
    }
    // A typed return has no time of day, so it is stored at midnight.
    a.RetornoCliente = QDateTime(d, QTime(0, 0));
    EmEdicao = true;
    // With the check switched off the date stands as typed, without the three conditions below.
    if (!ValidarRetorno) return;
    // Takes the return back from the activity and the field before showing the reason. The
    // conditions below are tested with the date already in place, so each refusal has to go
    // through here.
    const auto desfazer = [&](const QString& mensagem, QWidget* foco) {
      a.RetornoCliente = {};
      m_preenchendo = true;
      campo->clear();
      m_preenchendo = false;
      recusarAndamento(mensagem, foco, QStringLiteral("Ok"));
    };
    // A return date makes the next save archive the activity. So three things are asked for first,
    // in this order: a user entitled to it, a solution, and a conclusion date.
    if (!RA::PodeRetornar(eu, a.Atendente, a.Responsavel, supervisor))
      return desfazer(QStringLiteral("A Baixa da Atividade só pode ser feita pelo Criador ou Responsável da "
                                     "pendência ou pelo SUPERVISOR !!!"),
                      TreeAtividade);
    // The solution's page is brought to the front before the message, so the focus can go to a
    // field in view.
    if (a.Solucao.trimmed().isEmpty()) {
      PgEsquerda->setCurrentWidget(DbSolucao);
      return desfazer(QStringLiteral("O Campo de Solução deve ser Preenchido antes da Baixa da Atividade !!!"),
                      DbSolucao);
    }
    if (!a.Fim.isValid()) {
      PgEsquerda->setCurrentIndex(PgEsquerda->count() - 1);
      return desfazer(QStringLiteral("Não é possível Retornar ao cliente sem ter concluído a Atividade !!!"), DbFim);
    }
  }
}

// --- the progress grid's double-click ------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::DbgAcompanhamentoDblClick(int coluna) {
  // The column chooses the action: responsible and deadline open the comments; alert and
  // acknowledgement open the reminder on one's own entry; conclusion concludes. On another user's
  // entry these lead to the comments instead.
  if (!AtividadeAtual) return;
  const TAndamento* e = entradaAtual();
  if (!e) return;
  TAtividade& a = *AtividadeAtual;
  const QString eu = apelido();
  // The entry's own deadline counts before the activity's.
  const QDateTime prazo = e->Prazo.isValid() ? e->Prazo : a.PrazoConclusao;
  EdPrazoAtividade->setText(momentoAndamentos(prazo));
  // The entry made together with the activity cannot be changed from the grid, whichever column
  // was clicked.
  if (RA::EntradaDeCriacao(e->Atendente, a.Atendente, e->Inicio, e->Lido, e->Ciente, e->Fim))
    return recusarAndamento(eu + QStringLiteral(" não é possível alterar um lançamento original da criação da "
                                                "Atividade !!!"),
                            DbgAcompanhamento);
  if (coluna == cgResponsavel || coluna == cgPrazo) {
    // abrirComentarios clears the text but not the new deadline, so the date of an earlier use is
    // removed here.
    EdNovoPrazo->clear();
    return DbAndamentoDblClick();
  }
  const bool meu = RO::MesmoUsuario(e->Atendente, eu);
  const auto prepararAlerta = [&](const QString& titulo) {
    PnDisplayAlerta->setText(titulo);
    const QDateTime agoraMomento = agora();
    // A date without time alerts at 00:01.
    QDateTime limite = prazo;
    if (limite.isValid() && limite.time() == QTime(0, 0)) limite.setTime(QTime(0, 1));
    AlertaData->setText(momentoAndamentos(limite));
    // A deadline on the 10th without a time becomes the 10th at 00:01. Opened on the 10th at 08:00
    // it counts as expired, and the suggested alert is three days on: the 13th at 08:00. Before
    // the deadline, the deadline itself is suggested.
    if (agoraMomento > limite) {
      LbAlerta->setText(QStringLiteral("Prazo Vencido"));
      LbAlerta->setStyleSheet(QStringLiteral("color:#FF0000"));
      AlertaData->setText(momentoAndamentos(agoraMomento.addDays(3)));
    } else {
      LbAlerta->setText(QStringLiteral("Prazo"));
      LbAlerta->setStyleSheet(QStringLiteral("color:#004000"));
    }
    SigaPrevisaoAlerta->setEnabled(true);
    PnPrimeiroLembrete->adjustSize();
    TFormProceda::CentralizaPainel(PnPrimeiroLembrete, AlertaData, width(), height(), true);
    PnPrimeiroLembrete->raise();
  };
  if (coluna == cgAlerta) {
    if (!meu) return DbAndamentoDblClick();
    return prepararAlerta(QStringLiteral("Definição do Alerta"));
  }
  if (coluna == cgCiente) {
    if (!meu) return DbAndamentoDblClick();
    // An own entry that is already acknowledged does nothing here; its alert is changed from the
    // alert column.
    if (!e->Ciente.isValid()) prepararAlerta(QStringLiteral("Data Hora do Primeiro Alerta"));
    return;
  }
  // The columns for start and seen have no action.
  if (coluna != cgConclusao) return;
  // An entry must be acknowledged before it is concluded. The cursor is moved to that column, so
  // the next double-click gives the acknowledgement step. This comes before the question of whose
  // entry it is.
  if (!e->Ciente.isValid()) {
    recusarAndamento(eu + QStringLiteral(" só pode dar conclusão depois de dar Ciente !!!"), DbgAcompanhamento);
    DbgAcompanhamento->setCurrentCell(DbgAcompanhamento->currentRow(), cgCiente);
    return;
  }
  if (!meu) return DbAndamentoDblClick();
  if (!RO::MesmoUsuario(eu, a.Responsavel)) {
    // Not the responsible: one's own entry is concluded at once, the
    // activity saved with it.
    if (!podeAlterar()) return;
    // The number outlives the entry: aposGravar reads the entries again, and `e` must not be used
    // after it.
    const qint64 recno = e->Recno;
    lerCamposAtividade();
    // A copy, since `a` refers to the activity that aposGravar replaces.
    const TAtividade copia = a;
    try {
      // The write is evaluated first. If it throws, aposGravar is not entered and the activity in
      // memory stays. The `false` marks an entry concluded by someone other than the responsible;
      // the conclusion panel passes `true`.
      aposGravar(copia, GravarConclusao(Tabelas, recno, false, copia, autor()));
    } catch (const ErroBanco& erro) {
      return recusarAndamento(eu + QStringLiteral(", não foi possível concluir o andamento, nada foi gravado: ") +
                                  erro.Mensagem,
                              DbgAcompanhamento);
    }
    // Returns at once when the activity was archived, because AtividadeAtual is then empty.
    recarregar(recno);
    return;
  }
  DadosConclusao->clear();
  ValidarRetorno = false;
  if (e->Fim.isValid()) {
    // The responsible's conclusion is completed in the panel. The label also carries the mode:
    // SigaConclusaoClick demands a solution when it contains "Conclusão", and a reactivation does
    // not.
    LbConclusaoAtividade->setText(QStringLiteral("Reativação da Atividade ") + a.Numero);
    DadosConclusao->setPlainText(a.Solucao.trimmed());
  } else {
    LbConclusaoAtividade->setText(QStringLiteral("Conclusão da Atividade ") + a.Numero);
    // The moment goes into the activity in memory when the panel opens; the table is written by
    // SigaConclusaoClick.
    a.Fim = agora();
    // With this option the return is given together with the conclusion, so confirming the panel
    // also archives an open activity.
    if (hub().OpcaoAtiva(QStringLiteral("tessarasolucaodataretorno"))) a.RetornoCliente = agora();
    EmEdicao = true;
  }
  ConclusaoFim->setText(momentoAndamentos(a.Fim));
  ConclusaoRetorno->setText(momentoAndamentos(a.RetornoCliente));
  DbFim->setText(momentoAndamentos(a.Fim));
  DbRetorno->setText(momentoAndamentos(a.RetornoCliente));
  PnConclusao->adjustSize();
  TFormProceda::CentralizaPainel(PnConclusao, DadosConclusao, width(), height(), true);
  PnConclusao->raise();
  if (!e->Fim.isValid()) ValidarRetorno = true;
}

void TTessaraOrganizerGestaoAtividade::SigaConclusaoClick() {
  if (!AtividadeAtual) return;
  // Confirms the panel: the solution goes into the activity, and the stamps and the activity are
  // written together. A refusal or a failed write leaves the panel open.
  const TAndamento* e = entradaAtual();
  if (!e) return;
  TAtividade& a = *AtividadeAtual;
  // An empty solution is refused when the responsible concludes their own entry, and accepted for
  // a reactivation.
  if (e->Atendente == a.Responsavel && DadosConclusao->toPlainText().trimmed().isEmpty() &&
      LbConclusaoAtividade->text().contains(QStringLiteral("Conclusão")))
    return recusarAndamento(apelido() + QStringLiteral(" necessário preencher solução da atividade !!!"),
                            DadosConclusao);
  if (!podeAlterar()) return;
  const qint64 recno = e->Recno;
  // The edit separates lines with a single line feed, while the stored text uses kCrLf, so the
  // text is split and joined again before it is written.
  a.Solucao = DadosConclusao->toPlainText().split(QLatin1Char('\n')).join(RA::kCrLf);
  // Without the flag, filling the field would run its textChanged handler, which copies the
  // field's text back into a.Solucao and so loses the line ends just set.
  m_preenchendo = true;
  DbSolucao->setPlainText(a.Solucao);
  m_preenchendo = false;
  const TAtividade copia = a;
  // The stamps, the save and the archive of a returned activity: one write.
  hub().Aviso(QStringLiteral("Gravando Registro"));
  ResultadoGravacao r = ResultadoGravacao::Regravada;
  try {
    r = GravarConclusao(Tabelas, recno, true, copia, autor());
  } catch (const ErroBanco& erro) {
    hub().Aviso(QString());
    return recusarAndamento(apelido() + QStringLiteral(", não foi possível concluir a atividade, nada foi gravado: ") +
                                erro.Mensagem,
                            DadosConclusao);
  }
  hub().Aviso(QString());
  aposGravar(copia, r);
  // After an archive there is no activity to read. Otherwise the cursor goes back to the entry
  // concluded.
  if (AtividadeAtual) recarregar(recno);
  SaidaConclusaoClick();
}

void TTessaraOrganizerGestaoAtividade::SaidaConclusaoClick() {
  // After an archive the grid's page is hidden and cannot take the focus, so the tree gets it.
  PnConclusao->hide();
  TFormProceda::FocaControle(AtividadeAtual ? static_cast<QWidget*>(DbgAcompanhamento)
                                            : static_cast<QWidget*>(TreeAtividade));
}

bool TTessaraOrganizerGestaoAtividade::DbConcluidoDblClick() {
  // An activity already concluded is left alone, without a message.
  if (!AtividadeAtual || AtividadeAtual->Fim.isValid()) return false;
  TAtividade& a = *AtividadeAtual;
  // The conclusion is set first and checked afterwards; `recusar` takes it back from the activity
  // and the field.
  a.Fim = agora();
  const auto recusar = [&](const QString& texto, QWidget* foco) {
    a.Fim = {};
    DbFim->clear();
    recusarAndamento(texto, foco, QStringLiteral("Ok"));
    return false;
  };
  if (DbSolucao->toPlainText().trimmed().isEmpty())
    return recusar(QStringLiteral("Não é possível concluir uma Atividade sem a descrição da Solução  !!!"), DbSolucao);
  if (a.Total > 0) {
    // An activity with a value needs at least one receivable whose document begins with its
    // number. A query that fails leaves this false, so the conclusion is refused rather than let
    // through unchecked.
    bool pago = false;
    try {
      pago = hub().ValorSql(QStringLiteral("select count(*) from recpag where documento like ") +
                            LiteralSql(EscaparLike(a.Numero) + QLatin1Char('%'))) != QLatin1String("0");
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
    if (!pago)
      return recusar(QStringLiteral("é necessário lançar o Pagamento antes de concluir a Atividade  !!!"), DbTotal);
  }
  // The conclusion is in memory from here on and reaches the table with the next save.
  EmEdicao = true;
  DbFim->setText(momentoAndamentos(a.Fim));
  return true;
}

void TTessaraOrganizerGestaoAtividade::DbRetornoClienteDblClick(bool doPainel) {
  // Without the option the double-click has no effect. With it, the return needs an entitled user
  // and a concluded activity, whichever field was clicked.
  if (!AtividadeAtual || !hub().OpcaoAtiva(QStringLiteral("tessarasolucaovisivel"))) return;
  TAtividade& a = *AtividadeAtual;
  const QString eu = apelido();
  if (!RA::PodeRetornar(eu, a.Atendente, a.Responsavel, hub().TipoUsuario.Text == QLatin1String("SUPERVISOR"))) {
    PgInferior->setCurrentIndex(0);
    return recusarAndamento(
        eu + QStringLiteral(", só é possível dar Retorno ao Cliente o Responsável, Criador ou Supervisor !!!"),
        DbgAcompanhamento);
  }
  if (!a.Fim.isValid())
    return recusarAndamento(eu + QStringLiteral(", Não é possível dar Retorno ao Cliente sem Concluir Primeiro !!!"),
                            DbFim);
  // From the conclusion panel the solution is still being typed and enters the activity in
  // SigaConclusaoClick, so it is not asked for here.
  if (doPainel) {
    ValidarRetorno = false;
    a.RetornoCliente = agora();
  } else {
    if (a.Solucao.trimmed().isEmpty()) {
      PgEsquerda->setCurrentWidget(DbSolucao);
      return recusarAndamento(QStringLiteral("O Campo de Solução deve ser Preenchido antes da Baixa da Atividade !!!"),
                              DbSolucao, QStringLiteral("Ok"));
    }
    a.RetornoCliente = agora();
    // Outside the panel, the return also leaves its mark at the end of the activity's description.
    a.Problema += RA::MarcaRetorno(eu);
  }
  EmEdicao = true;
  DbRetorno->setText(momentoAndamentos(a.RetornoCliente));
  ConclusaoRetorno->setText(momentoAndamentos(a.RetornoCliente));
}

// --- deletes ------------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::ExcluirClick() {
  const QString eu = apelido();
  QTreeWidgetItem* no = TreeAtividade->currentItem();
  // The node in focus must be an activity, known by the prefix in its text. With a sector or a
  // group in focus the pages may still show an activity, and it must not be deleted from there.
  if (!no || !(no->text(0).contains(QLatin1String("AT-")) || no->text(0).contains(QLatin1String("TX-"))) ||
      !AtividadeAtual)
    return recusarAndamento(eu + QStringLiteral(", Você precisar focar primeiro a Atividade que quer Excluir !!!"),
                            TreeAtividade);
  const QString recusa =
      eu + QStringLiteral(", Não é possível excluir atendimento enquanto houver andamento associado. Verifique !!!");
  // The entries in memory are checked before the user is asked. The delete itself may still answer
  // false, which gives the same refusal.
  if (!Andamentos.empty()) return recusarAndamento(recusa, DbgAcompanhamento);
  const TAtividade a = *AtividadeAtual;
  if (!perguntaAndamento(eu + QStringLiteral(", Deseja Excluir [") + a.Numero + QStringLiteral("] [") + a.Cliente +
                         QStringLiteral("] ?")))
    return;
  try {
    // The `::` is needed: inside the class, ExcluirAtividade is the tool button and not the
    // function that deletes.
    if (!::ExcluirAtividade(Tabelas, a.Recno, a.Numero)) return recusarAndamento(recusa, DbgAcompanhamento);
  } catch (const ErroBanco& e) {
    return recusarAndamento(eu + QStringLiteral(", não foi possível excluir a atividade: ") + e.Mensagem, TreeAtividade);
  }
  // The neighbour is found before the node is deleted: the one below, or the one above when the
  // last was removed.
  QTreeWidgetItem* proximo = TreeAtividade->itemBelow(no);
  if (!proximo) proximo = TreeAtividade->itemAbove(no);
  m_preenchendo = true;
  delete no;
  m_preenchendo = false;
  AtividadeAtual.reset();
  if (proximo) TreeAtividade->setCurrentItem(proximo);
  // Called outright, so the pages are brought up to date even when no node is left to move to.
  TreeAtividadeChange();
}

void TTessaraOrganizerGestaoAtividade::BtExcluirClick() {
  const TAndamento* e = entradaAtual();
  if (!e || !AtividadeAtual) return;
  if (!perguntaAndamento(apelido() + QStringLiteral(", Deseja Excluir este o acompanhamento de [") + e->Atendente +
                         QStringLiteral("] Acompanhamento ?")))
    return;
  try {
    ::ExcluirAndamento(Tabelas, e->Recno);
  } catch (const ErroBanco& erro) {
    return recusarAndamento(apelido() + QStringLiteral(", não foi possível excluir o andamento: ") + erro.Mensagem,
                            DbgAcompanhamento);
  }
  // The entry is gone, so no record number is given to return to.
  recarregar();
}

// --- reminders and the deadline picture ------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::SigaPrevisaoAlertaClick() {
  const TAndamento* e = entradaAtual();
  if (!e || !AtividadeAtual) return;
  const QDateTime alerta = lerMomentoAndamentos(AlertaData->text());
  // An empty text means the alert is accepted; otherwise the panel stays open with the focus on
  // the date. The entry's and the activity's deadlines both go into the check.
  const QString recusa = RA::RecusaAlerta(alerta, agora(), e->Prazo, AtividadeAtual->PrazoConclusao);
  if (!recusa.isEmpty()) return recusarAndamento(apelido() + recusa, AlertaData, QStringLiteral("OK"));
  PnPrimeiroLembrete->hide();
  // Taken before the reload, which replaces the entry `e` points to.
  const qint64 recno = e->Recno;
  try {
    GravarAlerta(Tabelas, recno, alerta, agora());
  } catch (const ErroBanco& erro) {
    recusarAndamento(apelido() + QStringLiteral(", não foi possível gravar o alerta: ") + erro.Mensagem,
                     DbgAcompanhamento);
  }
  // Also after a failed write, so the grid shows the alert as stored.
  recarregar(recno);
  SaidaPrevisaoAlertaClick();
}

void TTessaraOrganizerGestaoAtividade::SaidaPrevisaoAlertaClick() {
  // Disabled until the next double-click prepares the panel with a date for its own entry.
  SigaPrevisaoAlerta->setEnabled(false);
  PnPrimeiroLembrete->hide();
  TFormProceda::FocaControle(DbgAcompanhamento);
}

void TTessaraOrganizerGestaoAtividade::Image12Click() {
  if (!AtividadeAtual) return;
  // The calendar is the creator's alone. The right to change the deadline is a second condition,
  // checked by CampoAtividadeDigitado.
  if (!RO::MesmoUsuario(apelido(), AtividadeAtual->Atendente))
    return recusarAndamento(apelido() + QStringLiteral(" só quem pode alterar o prazo é o criador [") +
                                AtividadeAtual->Atendente + QStringLiteral("] !!!"),
                            DbgAcompanhamento);
  const QPoint p = Image12->mapTo(this, QPoint(0, Image12->y()));
  AbrirCalendario(DbPrazo, nullptr, p.y() + 10, p.x());
  // A text set by code does not emit editingFinished, so the guard is called here to check the new
  // deadline and take it into the activity.
  CampoAtividadeDigitado(DbPrazo);
}

RA::TCorCelula TTessaraOrganizerGestaoAtividade::CorCelulaAndamento(int linha, int coluna) const {
  // A row outside the entries, or no current activity, gives the default colours. The grid may ask
  // while its rows and Andamentos are out of step.
  if (linha < 0 || linha >= int(Andamentos.size()) || !AtividadeAtual) return {};
  const TAndamento& e = Andamentos[size_t(linha)];
  // The rule gets plain facts about the entry: whose it is, and whether it was seen and concluded.
  // The user named in the follower filter is passed along with the current one.
  RA::TEntradaCor c{e.Atendente, e.Lido.isValid(), e.Fim.isValid()};
  return RA::CorAndamento(c, coluna == cgResponsavel, AtividadeAtual->Atendente, AtividadeAtual->Responsavel,
                          apelido(), FtAcompanhamento->currentText());
}
