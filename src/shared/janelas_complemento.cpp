/*
 * Lets the user add text to a column of one record. Ativar loads the stored text into a hidden
 * editor, shows the dialog and reports whether the addition was stored; BtSigaClick hands both
 * texts to ComplementarRegistro, which runs the updates, and then closes the window. Keys typed in
 * the editor and mouse moves over the buttons arrive through the event filter. A database error
 * (ErroBanco) is logged and becomes an empty text or a false answer, so callers see no exception
 * from it.
 */
#include "shared/janelas_complemento.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// The latest window built: the constructor sets it, and the destructor clears it unless a newer
// window has taken its place.
TFrmComplementarMemo* FrmComplementarMemo = nullptr;

namespace {

// A statement on the network database; a failure is logged and shown.
// Gives the rows changed, or -1 on failure.
qint64 executarRede(const QString& sql) {
  // -1 stands apart from 0, a statement that ran and changed no row. The blanking update below
  // accepts 0, since a column that is already '' may count as unchanged, and stops only on -1.
  try {
    return qint64(FormProceda->VarnelRede.Executar(sql));
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Executa Sql Rede"), sql + QStringLiteral(" ") + e.Mensagem);
    MostrarMensagem(e.Mensagem, QStringLiteral("Erro"), QStringLiteral("ERRO"));
    return -1;
  }
}

}  // namespace

QString LerTextoRegistro(const QString& tabela, const QString& coluna, const QString& registro) {
  if (!FormProceda) return QString();
  TConsulta q(&FormProceda->VarnelRede);
  // Table and column names cannot be bound as parameters, so they are joined into the text and
  // must come from the program, not from typed input; the record number is bound.
  q.SetSQL(QStringLiteral("select ") + coluna + QStringLiteral(" from ") + tabela +
           QStringLiteral(" where recno=:registro limit 1"));
  q.ParamByName(QStringLiteral("registro")) = registro;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Localizar Campos"), q.TextoFinal() + QStringLiteral(" ") + e.Mensagem);
    return QString();
  }
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

bool ComplementarRegistro(const QString& tabela, const QString& coluna, const QString& registro,
                          const QString& textoAtual, const QString& complemento) {
  // `textoAtual` only decides whether the column is set to '' first; the server makes the addition
  // on the stored value. The complement is trimmed for this test alone and stored as typed.
  if (!FormProceda || complemento.trimmed().isEmpty()) return false;
  const QString onde = QStringLiteral(" where recno=") + TextoSql(registro);
  // An empty or null column gets '' first, so the concatenation below does
  // not meet a null.
  if (textoAtual.trimmed().isEmpty() &&
      executarRede(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + coluna + QStringLiteral("=''") +
                   onde) < 0)
    return false;
  const QString acrescimo = QStringLiteral("\r\n[ ") + FormProceda->DataHoraDisplay.Text + QStringLiteral(" - ") +
                            FormProceda->ApelidoUsuario.Text + QStringLiteral(" ] ") + complemento;
  // The complement always changes the row, so no row changed means no record.
  return executarRede(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + coluna + QStringLiteral("=concat(") +
                      coluna + QStringLiteral(",") + TextoSql(acrescimo) + QStringLiteral(")") + onde) > 0;
}

TFrmComplementarMemo::TFrmComplementarMemo(QWidget* pai) : QDialog(pai) {
  // The window deletes itself when closed, so it must be created with new and not used after
  // Ativar returns.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Complementar observação livre"));
  FrmComplementarMemo = this;

  PnGeral = new QFrame(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  PnGeral->setGeometry(0, 0, 520, 300);
  ImFundo = new QLabel(PnGeral);
  ImFundo->setGeometry(PnGeral->rect());
  ImFundo->setScaledContents(true);
  MemoDestino = new QPlainTextEdit(PnGeral);
  MemoDestino->setObjectName(QStringLiteral("MemoDestino"));
  MemoDestino->setFont(QFont(QStringLiteral("Arial"), 10));
  MemoDestino->setGeometry(10, 10, 500, 220);
  BtSiga = new TBotaoImagem(QStringLiteral("Im32Siga"), QStringLiteral("Siga"), QStringLiteral("Executa função Alt + S"),
                            PnGeral);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSiga->setGeometry(360, 236, 70, 58);
  BtSaida = new TBotaoImagem(QStringLiteral("Im32sair"), QStringLiteral("Saída"), QStringLiteral("Saída"), PnGeral);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  BtSaida->setGeometry(440, 236, 70, 58);
  // The stored text, kept out of sight.
  MemoOrigem = new QPlainTextEdit(this);
  MemoOrigem->setObjectName(QStringLiteral("MemoOrigem"));
  MemoOrigem->hide();

  connect(BtSiga, &QToolButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSaida, &QToolButton::clicked, this, [this] { BtSaidaClick(); });
  // The editor would otherwise get the keys first; the filter lets Esc and Alt+S be recognised
  // before it.
  MemoDestino->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(PnGeral), static_cast<QWidget*>(BtSiga), static_cast<QWidget*>(BtSaida),
                     static_cast<QWidget*>(ImFundo)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  FormCreate();
}

TFrmComplementarMemo::~TFrmComplementarMemo() {
  if (FrmComplementarMemo == this) FrmComplementarMemo = nullptr;
}

void TFrmComplementarMemo::FormCreate() {
  TFormProceda::TipoVideo(this);
  resize(PnGeral->size());
  ImFundo->setPixmap(Vizinhos().DegradeePadrao());
  BtSiga->Normal();
  BtSaida->Normal();
}

void TFrmComplementarMemo::Carregar(const QString& tabela, const QString& coluna, const QString& registro) {
  // A window loaded again must not report the answer given for the earlier record.
  m_confirmado = false;
  m_tabela = tabela;
  m_coluna = coluna;
  m_registro = registro;
  MemoOrigem->setPlainText(LerTextoRegistro(tabela, coluna, registro));
}

bool TFrmComplementarMemo::Ativar(const QString& tabela, const QString& coluna, const QString& registro) {
  Carregar(tabela, coluna, registro);
  // The window frees itself on close; the answer is kept here first.
  bool confirmado = false;
  // The signal comes while the window still exists; once exec returns its members may be gone, so
  // only the local is read. The reference stays valid because exec keeps this function running
  // until then.
  connect(this, &QDialog::finished, this, [this, &confirmado] { confirmado = m_confirmado; });
  exec();
  return confirmado;
}

void TFrmComplementarMemo::BtSigaClick() {
  const QString complemento = MemoDestino->toPlainText();
  // The answer has to be in m_confirmado before close, which makes the dialog emit finished and
  // Ativar copy it. A blank text or a failed update closes the window just the same, unconfirmed.
  if (!complemento.trimmed().isEmpty())
    m_confirmado = ComplementarRegistro(m_tabela, m_coluna, m_registro, MemoOrigem->toPlainText(), complemento);
  close();
}

void TFrmComplementarMemo::BtSaidaClick() { close(); }

bool TFrmComplementarMemo::KeyPress(int tecla) {
  // Comes before the test, so a key that is not taken restarts the inactivity timer too.
  ReiniciarTempoFilme();
  if (tecla != Qt::Key_Escape) return false;
  close();
  return true;
}

bool TFrmComplementarMemo::keydown(int tecla, Qt::KeyboardModifiers modificadores) {
  if (tecla != Qt::Key_S || !(modificadores & Qt::AltModifier)) return false;
  BtSigaClick();
  return true;
}

void TFrmComplementarMemo::BotaoMove(QWidget* sobMouse) { MoverSobreBotoes({BtSiga, BtSaida}, sobMouse); }

void TFrmComplementarMemo::ResetaBotao() {
  BtSiga->Normal();
  BtSaida->Normal();
}

bool TFrmComplementarMemo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == MemoDestino && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (keydown(k->key(), k->modifiers()) || KeyPress(k->key())) return true;
  } else if (objeto != MemoDestino && (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter)) {
    // The panel or the background passed here matches neither button, so both go back to normal
    // when the mouse leaves them.
    BotaoMove(qobject_cast<QWidget*>(objeto));
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFrmComplementarMemo::keyPressEvent(QKeyEvent* evento) {
  // Handles Esc when the focus is outside the editor, for instance on a button.
  if (!KeyPress(evento->key())) QDialog::keyPressEvent(evento);
}
