/*
 * Builds a frameless modal form for a quick activity and writes what was typed as one organizer
 * record. The constructor lays out the fields and puts one event filter on the three text fields,
 * which handles their focus colour, the pick list of responsibles and the Enter key.
 * SigaInclusaoClick checks the fields, gathers them with the hub's user and clock, and writes them
 * inside one try block. After a successful write the text fields are emptied and the form stays
 * open; after a failure they keep what was typed.
 */
#include "crm/telas/megafone.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "crm/dados/atividades_dados.h"
#include "crm/telas/mensageiro.h"
#include "platform/aplicacao.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::hub;

// Points to the form created last. The constructor fills it, and as a QPointer it turns null when
// that form is destroyed.
QPointer<TVarnelMegafone> VarnelMegafone;

TVarnelMegafone::TVarnelMegafone(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TVarnelMegafone"));
  setWindowTitle(QStringLiteral("Inclusão de Atividade"));
  // With this attribute the form is destroyed once exec() ends, so a caller may not read it
  // afterwards, not even UltimoNumero.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  VarnelMegafone = this;
  TFormProceda::TipoVideo(this);
  setMouseTracking(true);

  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  auto* painel = new QFrame(this);
  painel->setObjectName(QStringLiteral("PnInclusao"));
  painel->setFrameShape(QFrame::Panel);
  painel->setFrameShadow(QFrame::Sunken);
  fora->addWidget(painel);
  auto* layout = new QVBoxLayout(painel);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* titulo = new QFrame(painel);
  titulo->setObjectName(QStringLiteral("PanelInclusao"));
  titulo->setStyleSheet(QStringLiteral("QFrame#PanelInclusao{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
                                       "stop:0 #000080,stop:1 #8080FF)} QLabel{color:white;font:bold}"));
  auto* tl = new QHBoxLayout(titulo);
  tl->setContentsMargins(4, 2, 4, 2);
  tl->addWidget(new QLabel(QStringLiteral("Inclusão de Atividade"), titulo), 1);
  BtFechar = new QPushButton(QStringLiteral("X"), titulo);
  BtFechar->setObjectName(QStringLiteral("BtFechar"));
  BtFechar->setFocusPolicy(Qt::NoFocus);
  tl->addWidget(BtFechar);
  layout->addWidget(titulo);

  const auto rotulo = [&](const QString& texto) {
    auto* l = new QLabel(texto, painel);
    // 6160384 = $5E0000: dark blue as the system writes colours.
    l->setStyleSheet(QStringLiteral("color:white;background:#00005E"));
    layout->addWidget(l);
  };
  rotulo(QStringLiteral("Título da Atividade"));
  TituloAtividade = new QLineEdit(painel);
  TituloAtividade->setObjectName(QStringLiteral("TituloAtividade"));
  TituloAtividade->setMaxLength(60);
  layout->addWidget(TituloAtividade);
  rotulo(QStringLiteral("Responsável"));
  IncluirResponsavel = new QLineEdit(painel);
  IncluirResponsavel->setObjectName(QStringLiteral("IncluirResponsavel"));
  IncluirResponsavel->setMaxLength(40);
  layout->addWidget(IncluirResponsavel);
  rotulo(QStringLiteral("Descrição"));
  IncluirDescricaoProblema = new QPlainTextEdit(painel);
  IncluirDescricaoProblema->setObjectName(QStringLiteral("IncluirDescricaoProblema"));
  IncluirDescricaoProblema->setTabChangesFocus(true);
  layout->addWidget(IncluirDescricaoProblema, 1);
  CkPrivado = new QCheckBox(QStringLiteral("Privado - Apenas envolvidos"), painel);
  CkPrivado->setObjectName(QStringLiteral("CkPrivado"));
  CkPrivado->setFocusPolicy(Qt::ClickFocus);
  layout->addWidget(CkPrivado);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  SigaInclusao = new QPushButton(QStringLiteral("&Siga"), painel);
  SigaInclusao->setObjectName(QStringLiteral("SigaInclusao"));
  SigaInclusao->setToolTip(QStringLiteral("Filtrar"));
  SaidaInclusao = new QPushButton(QStringLiteral("Esc"), painel);
  SaidaInclusao->setObjectName(QStringLiteral("SaidaInclusao"));
  SaidaInclusao->setToolTip(QStringLiteral("Sair de Filtro"));
  // QDialog lets Enter press an auto-default button. With the property off, neither of these two
  // can become that button, so Enter does not register or leave by itself.
  SigaInclusao->setAutoDefault(false);
  SaidaInclusao->setAutoDefault(false);
  const QString bmp = hub().PastaPrograma() + QStringLiteral("/bmp/");
  SigaInclusao->setIcon(QIcon(QPixmap(bmp + QStringLiteral("siga.bmp"))));
  SaidaInclusao->setIcon(QIcon(QPixmap(bmp + QStringLiteral("saida.bmp"))));
  botoes->addWidget(SigaInclusao);
  botoes->addWidget(SaidaInclusao);
  layout->addLayout(botoes);
  connect(SigaInclusao, &QPushButton::clicked, this, [this] { SigaInclusaoClick(); });
  connect(SaidaInclusao, &QPushButton::clicked, this, &QDialog::reject);

  for (QWidget* w : std::initializer_list<QWidget*>{TituloAtividade, IncluirResponsavel, IncluirDescricaoProblema}) {
    w->installEventFilter(this);
    // Without tracking, moves reach a widget only while a mouse button is held, and the filter
    // could not restart the hub's timers on a plain move.
    w->setMouseTracking(true);
  }
  resize(492, 269);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
}

// The cast to QWidget cannot give null here, because the constructor installs this filter on
// widgets only. Cases that break out of the switch go on to the normal handling, so the field
// still receives its event.
bool TVarnelMegafone::eventFilter(QObject* o, QEvent* e) {
  auto* campo = qobject_cast<QWidget*>(o);
  switch (e->type()) {
    case QEvent::FocusIn:
      campo->setStyleSheet(QStringLiteral("background:#FFFF80"));
      // Focus that returns from a popup is left out; otherwise closing a popup over the field
      // would bring the list up again. The list offers the nicknames of the seller table, without
      // those that start with the prefix in the condition.
      if (o == IncluirResponsavel && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        ArgumentosPesquisaCombo a;
        a.Tabela = QStringLiteral("vendedor");
        a.Banco = QStringLiteral("varnelrede");
        a.Coluna = QStringLiteral("apelido");
        a.Condicao = QStringLiteral(" where apelido not like 'KELVAR%'");
        a.SoDaLista = false;
        a.TamanhoFonte = IncluirResponsavel->font().pointSize();
        ListaSobCampo(a, IncluirResponsavel, 10);
        a.ProximoControle = IncluirDescricaoProblema;
        hub().PesquisaCombo(a);
      }
      break;
    case QEvent::FocusOut:
      campo->setStyleSheet(QString());
      break;
    case QEvent::KeyPress: {
      const int tecla = static_cast<QKeyEvent*>(e)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter never adds a line: it goes to the next field.
        focusNextChild();
        return true;
      }
      break;
    }
    case QEvent::MouseMove:
      // The handler ignores its argument, which is why null can be passed. If it ever reads the
      // event, this call has to pass the real one.
      mouseMoveEvent(nullptr);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

// Restarts the countdown of both hub timers, so that their time counts from the last mouse move
// and not from when they were first started.
void TVarnelMegafone::mouseMoveEvent(QMouseEvent*) {
  for (QTimer* t : {&hub().TimerSaidaQuorellAlerta, &hub().TempoFilme}) {
    t->stop();
    t->start();
  }
}

bool TVarnelMegafone::SigaInclusaoClick() {
  TFormProceda& p = hub();
  const QString apelido = p.ApelidoUsuario.Text;
  // Shows the refusal, puts the cursor in the field at fault and returns false, so that each check
  // can return its result directly. The checks run in field order and stop at the first empty one.
  const auto recusar = [&](const QString& texto, QWidget* campo) {
    MostrarMensagem(apelido + texto, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    TFormProceda::FocaControle(campo);
    return false;
  };
  if (TituloAtividade->text().isEmpty())
    return recusar(QStringLiteral(", Título da atividade não pode ficar em branco !!!"), TituloAtividade);
  if (IncluirResponsavel->text().isEmpty())
    return recusar(QStringLiteral(", Responsável não pode Ficar em Branco !!!"), IncluirResponsavel);
  if (IncluirDescricaoProblema->toPlainText().isEmpty())
    return recusar(QStringLiteral(", Descrição não pode ficar em Branco !!!"), IncluirDescricaoProblema);

  TNovaAtividade n;
  n.Privado = CkPrivado->isChecked();
  n.Criador = apelido;
  n.SetorCriador = p.EmpresaPadrao.Text;
  // The record has no title of its own here: the typed title goes into Cliente, while Assunto and
  // Atividade both get a fixed text.
  n.Cliente = TituloAtividade->text();
  n.Contato = apelido.left(40);
  n.Assunto = QStringLiteral("Fast job");
  n.Prioridade = QStringLiteral("Urgente");
  n.Responsavel = IncluirResponsavel->text();
  n.Atividade = QStringLiteral("Fast job");
  n.Descricao = IncluirDescricaoProblema->toPlainText();
  n.Observacao = n.Descricao;
  // One reading of the clock serves both fields, so the deadline is exactly the moment of
  // creation.
  n.Agora = AgoraDoHub();
  n.Prazo = n.Agora;
  n.ReplicarPrazo = p.OpcaoAtiva(QStringLiteral("tessarareplicarprazo"));
  try {
    // This lookup queries the database too, so it stands inside the try: if it fails, nothing has
    // been written yet and the user gets the same message.
    n.SetorResponsavel = TAtividadesDados(p.VarnelRede).SetorDoUsuario(n.Responsavel);
    // The number is passed as a function, so it is drawn when the write calls it and not before.
    // If the write throws, the assignment does not happen and UltimoNumero keeps the previous
    // number.
    UltimoNumero = GravarNovaAtividade(
        n, [&p] { return p.ProximoNumero(QString(), QStringLiteral("AT"), QStringLiteral("Concluid")); });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar a atividade, nada foi gravado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  } catch (const EAbort&) {
    return false;
  }
  // Reached only after a successful write. The private tick is not reset and applies to the next
  // activity as well.
  TituloAtividade->clear();
  IncluirResponsavel->clear();
  IncluirDescricaoProblema->clear();
  MostrarMensagem(apelido + QStringLiteral(", Atividade Registrada !!!"), kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  TFormProceda::FocaControle(TituloAtividade);
  return true;
}
