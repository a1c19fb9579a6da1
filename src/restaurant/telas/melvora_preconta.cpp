/*
 * Turns a table's sale into a pre-bill: it takes the people and the discount, marks the table, and
 * prints or shows the account. Executar prepares the fields and runs the dialog, whose keys, focus
 * and mouse all pass through eventFilter. EdMesaPrecontaExit loads the sale number, record and
 * discount base that the later steps rely on. PreContaSigaClick loads them again, stores
 * everything in one write and calls ImprimirPreContaGenerica, which stamps the exit, reads the
 * sale back and chooses the output. That method also serves callers with no window open, provided
 * LerConfiguracao ran first.
 */
#include "restaurant/telas/melvora_preconta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/impressora_desenho.h"
#include "restaurant/dados/preconta_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/preconta_regras.h"
#include "restaurant/telas/caixa_melvora.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/produto_venda.h"

// Becomes null by itself when the instance it points to is destroyed.
QPointer<TMelvoraPreconta> MelvoraPreconta;

using namespace RegrasPreConta;

namespace {

const QString kAlertaPreConta = QStringLiteral("Alerta");
const QString kLaser = QStringLiteral("Laser ou Deskjet");

QLineEdit* campoPreConta(QWidget* pai, const char* nome, const QString& texto, int y, int largura) {
  auto* e = new QLineEdit(texto, pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setGeometry(150, y, largura, 30);
  e->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  e->setAlignment(Qt::AlignRight);
  return e;
}

// The labels lie over the session's gradient, so they take its letter colour, or white when the
// session gives none.
QLabel* rotuloPreConta(QWidget* pai, const QString& texto, int y) {
  auto* l = new QLabel(texto, pai);
  l->setGeometry(16, y, 130, 30);
  l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Vizinhos().CorLetraDegradee ? Vizinhos().CorLetraDegradee() : QColor(Qt::white));
  l->setPalette(p);
  return l;
}

// The hexadecimal colour below is in blue, green, red order: 80 is the blue and the two FF are
// green and red, which QColor takes the other way round.
void pintarCampo(QWidget* w, bool entrando) {
  QPalette p = w->palette();
  // Light yellow ($0080FFFF) while the field has the keys.
  p.setColor(QPalette::Base, entrando ? QColor(0xFF, 0xFF, 0x80) : QApplication::palette().color(QPalette::Base));
  w->setPalette(p);
}

// One write of the pre-bill, run again whole on a conflict: `passo` writes
// and says whether to commit. False, the user told `falha` and the
// server's text, when it failed (nothing written).
bool gravarPreConta(const std::function<bool(EscritaRede&)>& passo, const QString& falha) {
  // `passo` may run more than once, so it must set its results afresh on each run and keep no
  // leftovers from the one before. When it returns false the write is given up, yet this function
  // still returns true: true means no database error, and the caller keeps its own flag to know
  // whether something was written.
  try {
    RepetirEscrita([&](EscritaRede& w) {
      if (!passo(w)) w.Desistir();
    });
    return true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + falha + QStringLiteral("\n") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
}

// The notice shown while a pre-bill prints, hidden however it ends.
struct TAvisoPreConta {
  // Tied to the object's life, so each return of the printing method takes the notice away.
  TAvisoPreConta() {
    if (Vizinhos().Aviso) Vizinhos().Aviso(QStringLiteral("Imprimindo Pré-Conta"));
  }
  ~TAvisoPreConta() {
    if (Vizinhos().Aviso) Vizinhos().Aviso(QString());
  }
};

}  // namespace

TMelvoraPreconta::TMelvoraPreconta(QWidget* pai) : QDialog(pai) {
  PrepararCaixaMelvora(*this, QStringLiteral("MelvoraPreconta"), QStringLiteral("Pré conta"));
  // An instance made just for printing also takes the pointer when it is free, and gives it up
  // when it is destroyed.
  if (!MelvoraPreconta) MelvoraPreconta = this;

  PnPreConta = new QFrame(this);
  PnPreConta->setObjectName(QStringLiteral("PnPreConta"));
  PnPreConta->setGeometry(0, 0, 360, 230);
  ImPreConta = new QLabel(PnPreConta);
  ImPreConta->setObjectName(QStringLiteral("ImPreConta"));
  ImPreConta->setGeometry(PnPreConta->rect());
  ImPreConta->setScaledContents(true);
  LbMesa = rotuloPreConta(PnPreConta, QStringLiteral("Mesa"), 16);
  EdMesaPreconta = campoPreConta(PnPreConta, "EdMesaPreconta", QStringLiteral("001"), 16, 90);
  LbOcupantes = rotuloPreConta(PnPreConta, QStringLiteral("Ocupantes"), 52);
  DbOcupantes = campoPreConta(PnPreConta, "DbOcupantes", QString(), 52, 90);
  LbDescontoPreConta = rotuloPreConta(PnPreConta, QStringLiteral("Desconto %"), 88);
  EdDescontoPreConta = campoPreConta(PnPreConta, "EdDescontoPreConta", QStringLiteral("0,00"), 88, 120);
  LbDescontoReal = rotuloPreConta(PnPreConta, QStringLiteral("Desconto R$"), 124);
  EdDescontoReal = campoPreConta(PnPreConta, "EdDescontoReal", QStringLiteral("0,00"), 124, 120);
  // Hidden until LerConfiguracao shows or hides all the discount fields according to the station's
  // option.
  LbDescontoReal->hide();
  EdDescontoReal->hide();
  CkTela = new QCheckBox(QStringLiteral("&Tela"), PnPreConta);
  CkTela->setObjectName(QStringLiteral("CkTela"));
  CkTela->setGeometry(16, 172, 120, 30);
  CkTela->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  PreContaSiga = new TBotaoImagem(QStringLiteral("Im32Siga"), QStringLiteral("Siga"),
                                  QStringLiteral("Executar Alt + S"), PnPreConta);
  PreContaSiga->setObjectName(QStringLiteral("PreContaSiga"));
  PreContaSiga->setGeometry(200, 164, 70, 58);
  PreContaSaida =
      new TBotaoImagem(QStringLiteral("Im32sair"), QStringLiteral("Saída"), QStringLiteral("Saída"), PnPreConta);
  PreContaSaida->setObjectName(QStringLiteral("PreContaSaida"));
  PreContaSaida->setGeometry(280, 164, 70, 58);
  // Without focus of their own, the buttons leave the keys in the field when clicked. The field
  // gets no FocusOut then, which is why PreContaSigaClick checks the table itself.
  for (QWidget* b : {static_cast<QWidget*>(PreContaSiga), static_cast<QWidget*>(PreContaSaida)})
    b->setFocusPolicy(Qt::NoFocus);
  setTabOrder(EdMesaPreconta, DbOcupantes);
  setTabOrder(DbOcupantes, EdDescontoPreConta);
  setTabOrder(EdDescontoPreConta, EdDescontoReal);
  setTabOrder(EdDescontoReal, CkTela);

  connect(PreContaSiga, &QToolButton::clicked, this, [this] { PreContaSigaClick(); });
  connect(PreContaSaida, &QToolButton::clicked, this, [this] { PreContaSaidaClick(); });
  connect(DbOcupantes, &QLineEdit::textChanged, this, [this] { DbOcupantesChange(); });
  connect(EdDescontoPreConta, &QLineEdit::textChanged, this, [this] { EdDescontoPreContaChange(); });
  // The filter sits on the dialog and on its widgets, so the Alt keys, Enter and Esc work
  // whichever of them has the focus.
  installEventFilter(this);
  for (QWidget* w :
       {static_cast<QWidget*>(EdMesaPreconta), static_cast<QWidget*>(DbOcupantes),
        static_cast<QWidget*>(EdDescontoPreConta), static_cast<QWidget*>(EdDescontoReal), static_cast<QWidget*>(CkTela),
        static_cast<QWidget*>(PnPreConta), static_cast<QWidget*>(ImPreConta), static_cast<QWidget*>(PreContaSiga),
        static_cast<QWidget*>(PreContaSaida)}) {
    w->installEventFilter(this);
    // With tracking on, moves arrive without a button pressed, which the highlighting of the two
    // buttons needs.
    w->setMouseTracking(true);
  }
}

TMelvoraPreconta::~TMelvoraPreconta() = default;

// Returned by reference, so assigning to it replaces the clock for all instances. The default one
// reads the session's date and time, and falls back to the computer's clock when there is no
// session or its text does not parse.
std::function<QDateTime()>& TMelvoraPreconta::Relogio() {
  static std::function<QDateTime()> relogio = [] {
    if (FormProceda) {
      FormProceda->AcertarDataHora();
      const QDateTime d =
          QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
      if (d.isValid()) return d;
    }
    return QDateTime::currentDateTime();
  };
  return relogio;
}

QString TMelvoraPreconta::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// ---------------------------------------------------------------------------
// Opening

void TMelvoraPreconta::LerConfiguracao() {
  TFormProceda& p = *FormProceda;
  // One option governs both discounts, percentage and amount, with their labels. teclaEnter skips
  // the fields hidden here.
  const bool desconto = p.EhConfigLocal(QStringLiteral("precontadesconto"));
  for (QWidget* w : {static_cast<QWidget*>(LbDescontoPreConta), static_cast<QWidget*>(EdDescontoPreConta),
                     static_cast<QWidget*>(LbDescontoReal), static_cast<QWidget*>(EdDescontoReal)})
    w->setVisible(desconto);
  MaiorValorPizza = p.OpcaoAtiva(QStringLiteral("maiorvalorpizza"));
  PreContaAgruparItens = p.OpcaoAtiva(QStringLiteral("precontaagruparitens"));
  MensagemServicoOpcional = p.OpcaoAtiva(QStringLiteral("mensagemservicoopcional"));
  ImprimePermanencia = p.OpcaoAtiva(QStringLiteral("imprimepermanencia"));
  TConsulta q(&p.VarnelRede);
  // When the query fails or the table has no row, the blank line counts keep the values they had.
  if (p.AbreQuery(q, &p.VarnelRede,
                  QStringLiteral("select melvoraqtdelinhastopo,melvoraqtdelinhasrodape from configmelvora limit 0,1"),
                  false) &&
      !q.Eof()) {
    LinhasTopo = int(TFormProceda::TextoParaInteiro(q.Fields(0).AsString()));
    LinhasRodape = int(TFormProceda::TextoParaInteiro(q.Fields(1).AsString()));
  }
}

// The unnamed parameters are not used; the sale number is read from the table when the table field
// is left.
void TMelvoraPreconta::Executar(const QString& mesa, const QString& pessoas, const QString& cliente, const QString&,
                                const QString& empresa, const QString&, const QString&) {
  TFormProceda::TipoVideo(this);
  ResetarBotao();
  ImPreConta->setPixmap(Vizinhos().DegradeePadrao ? Vizinhos().DegradeePadrao() : QPixmap());
  LerConfiguracao();
  NomeCliente = cliente;
  m_empresa = empresa;
  EdMesaPreconta->setText(mesa);
  // Writing zero here does not empty the amount field, because EdDescontoPreContaChange reacts to
  // values above zero.
  EdDescontoPreConta->setText(QStringLiteral("0,00"));
  EdDescontoReal->setText(QStringLiteral("0,00"));
  DbOcupantes->setText(pessoas);
  setFixedSize(PnPreConta->size());
  // Needs the fixed size set just before: on a 1024 x 768 screen the centre is (511, 383), and the
  // 360 x 230 window goes to (331, 268).
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->geometry().center() - QPoint(width() / 2, height() / 2));
  EdMesaPreconta->setFocus();
  ExecutarModal(*this);
}

// ---------------------------------------------------------------------------
// The table

bool TMelvoraPreconta::recusarMesa(const QString& texto) {
  // Returns false so a check can tell the user, put the focus back and fail in one statement.
  MostrarMensagem(apelido() + texto, kAtencao, QStringLiteral("ERRO"));
  TFormProceda::FocaControle(EdMesaPreconta);
  return false;
}

// Checks the typed table and loads its sale into the members. False means the dialog must not go
// on: the table is missing, has no sale or no items, or could not be read.
bool TMelvoraPreconta::EdMesaPrecontaExit() {
  pintarCampo(EdMesaPreconta, false);
  const QString mesa = MesaDigitada(EdMesaPreconta->text());
  EdMesaPreconta->setText(mesa);
  // "000" stands for no table typed: the focus goes back without a message.
  if (mesa == QLatin1String("000")) {
    TFormProceda::FocaControle(EdMesaPreconta);
    return false;
  }
  TFormProceda& p = *FormProceda;
  try {
    const DadosPreConta::TMesa m = DadosPreConta::LerMesa(p.VarnelRede, m_empresa, mesa);
    if (!m.Achada)
      return recusarMesa(QStringLiteral(", Mesa [") + mesa +
                         QStringLiteral("] não Existe ou não está disponível em tela. Verifique !!!"));
    if (m.NumeroVenda.isEmpty())
      return recusarMesa(QStringLiteral(", Mesa [") + mesa +
                         QStringLiteral("] não tem Venda Associada. Verifique !!!"));
    m_numero = m.NumeroVenda;
    const DadosPreConta::TVenda v = DadosPreConta::LerVenda(p.VarnelRede, m_empresa, m_numero);
    // Once the record is set, a change of DbOcupantes writes straight to this sale; that is why
    // the signal is blocked while the stored number is shown.
    m_recno = v.Recno;
    m_data = v.Data.toString(QStringLiteral("dd/MM/yyyy"));
    m_vendedor = v.Vendedor;
    m_maquina = v.Maquina;
    // The base against which VerificarDescontoReal weighs the amount typed.
    m_base = DadosPreConta::BaseDesconto(p.VarnelRede, m_empresa, m_numero);
    {
      // The people stored are shown, not written again.
      const QSignalBlocker quieto(DbOcupantes);
      DbOcupantes->setText(TFormProceda::TextoGeral(v.Frete));
    }
    if (m_primeira) {
      // The discount stored shows in the first table the dialog loads.
      if (v.DescontoTotal > 0 && TFormProceda::TextoParaValor(EdDescontoReal->text()) == 0)
        EdDescontoReal->setText(TFormProceda::TextoAgrupado(v.DescontoTotal, 2, 18));
      // The percentage is set after the amount on purpose. A stored percentage above zero fires
      // EdDescontoPreContaChange, which empties the amount, so with both stored the percentage is
      // the one left in the dialog. A value already typed in either field is not overwritten.
      const double serie = TFormProceda::TextoParaValor(v.Serie);
      if (serie > 0 && TFormProceda::TextoParaValor(EdDescontoPreConta->text()) == 0)
        EdDescontoPreConta->setText(TFormProceda::TextoAgrupado(serie, 2, 18));
      // Later tables keep the discount that is in the fields instead of loading their own.
      m_primeira = false;
    }
    if (!DadosPreConta::TemItens(p.VarnelRede, m_empresa, m_numero))
      return recusarMesa(QStringLiteral(", Mesa [") + mesa + QStringLiteral("] não tem Itens Lançados. Verifique !!!"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    return recusarMesa(QStringLiteral(", não foi possível ler a Mesa [") + mesa + QStringLiteral("] ") + e.Mensagem);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Fields

void TMelvoraPreconta::DbOcupantesChange() {
  // Before a sale is loaded there is no row to write.
  if (m_recno == 0) return;
  // Runs at each change of the text: typing 12 writes 1 and then 12. The column `frete` holds the
  // number of people, and the text passes through TextoParaInteiro, so just an integer enters the
  // statement.
  ExecutaSql(QStringLiteral("update venda set frete=") +
             QString::number(TFormProceda::TextoParaInteiro(DbOcupantes->text())) + QStringLiteral(" where recno=") +
             QString::number(m_recno));
}

void TMelvoraPreconta::EdDescontoPreContaChange() {
  // Percentage and amount exclude each other. Zero is let through, so resetting the percentage to
  // "0,00" from the amount field does not wipe the amount just typed.
  if (TFormProceda::TextoParaValor(EdDescontoPreConta->text()) > 0) EdDescontoReal->clear();
}

bool TMelvoraPreconta::VerificarDescontoReal() {
  const double valor = TFormProceda::TextoParaValor(EdDescontoReal->text());
  // `campo` is the text left in the field. An empty `texto` refuses without a message, as used
  // when the release was denied.
  const auto recusar = [this](const QString& texto, const QString& campo) {
    EdDescontoReal->setText(campo);
    if (!texto.isEmpty()) MostrarMensagem(apelido() + texto, kAlertaPreConta, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(EdDescontoReal);
    return false;
  };
  // The rule compares the amount with the table's base and the configured maximum. True lets Enter
  // go on to the check box; a refused amount is reset to zero.
  switch (VerificaValorDesconto(valor, m_base, DescontoMaximo)) {
    case TValorDesconto::Negativo:
      return recusar(QStringLiteral(", não são permitidos valores negativos !!!"), QStringLiteral("0,00"));
    case TValorDesconto::AcimaDoTotal:
      return recusar(QStringLiteral(", não pode dara desconto maior que 100 % !!!"), QStringLiteral("0,00"));
    case TValorDesconto::PedeLiberacao:
      if (!PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("melvoradesconto"),
                          QStringLiteral("Desconto no Total Melvora superior ao Configurado o Cliente(a) ") +
                              NomeCliente + QStringLiteral(" Desconto de R$ ") + EdDescontoReal->text() +
                              QStringLiteral("% sobre Total Venda:") + TFormProceda::TextoAgrupado(m_base, 2, 18),
                          false, CorMensagem::Vermelho, valor, QString()))
        return recusar(QString(), TFormProceda::TextoSimples(0, TFormProceda::DecimaisConfigurados()));
      return true;
    case TValorDesconto::Aceito:
      return true;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Keys and mouse

bool TMelvoraPreconta::teclaEnter(QObject* objeto) {
  // Goes to the first field of the list that is not hidden, so with discounts switched off Enter
  // jumps from the people straight to the check box.
  const auto proximo = [](std::initializer_list<QWidget*> campos) {
    for (QWidget* w : campos)
      if (!w->isHidden()) {
        w->setFocus();
        return;
      }
  };
  if (objeto == EdMesaPreconta) {
    // The focus moves on when the table was loaded; otherwise EdMesaPrecontaExit has already put
    // it back.
    if (EdMesaPrecontaExit()) proximo({DbOcupantes, EdDescontoPreConta, CkTela});
  } else if (objeto == DbOcupantes) {
    proximo({EdDescontoPreConta, CkTela});
  } else if (objeto == EdDescontoPreConta) {
    proximo({EdDescontoReal, CkTela});
  } else if (objeto == EdDescontoReal) {
    if (VerificarDescontoReal()) CkTela->setFocus();
  } else if (objeto == CkTela) {
    PreContaSigaClick();
  }
  // Enter is consumed for whichever object had it, so QDialog does not react to it as well.
  return true;
}

bool TMelvoraPreconta::eventFilter(QObject* objeto, QEvent* evento) {
  // Null for the buttons, the check box, the panel and the dialog itself, which lets the cases
  // below act on the entry fields alone.
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  switch (evento->type()) {
    case QEvent::ShortcutOverride: {
      // Alt+S and Alt+T are the dialog's own, whatever has the keys.
      const auto* k = static_cast<QKeyEvent*>(evento);
      // Accepting the override makes Qt deliver the keys as an ordinary KeyPress, handled below.
      // Without it the "&Tela" mnemonic would take Alt+T as a shortcut.
      if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_S || k->key() == Qt::Key_T)) {
        evento->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(evento);
      if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_S) {
        PreContaSigaClick();
        return true;
      }
      if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_T) {
        CkTela->toggle();
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return teclaEnter(objeto);
      if (k->key() == Qt::Key_Escape) {
        close();
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      if (campo) pintarCampo(campo, true);
      break;
    case QEvent::FocusOut: {
      if (!campo) break;
      pintarCampo(campo, false);
      const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
      // Left by the user (the keys move on by Enter themselves).
      const bool pelaPessoa =
          razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason;
      // Focus moved by code carries another reason, so a table checked on Enter is not checked a
      // second time here. The return to the field waits for the event loop, because the present
      // focus change is still under way, and it is dropped if the field is gone by then.
      if (campo == EdMesaPreconta && pelaPessoa && !EdMesaPrecontaExit())
        QTimer::singleShot(0, EdMesaPreconta, [e = EdMesaPreconta] { e->setFocus(); });
      // The other half of the exclusion: an amount above zero resets the percentage when the field
      // is left.
      if (campo == EdDescontoReal && TFormProceda::TextoParaValor(EdDescontoReal->text()) > 0)
        EdDescontoPreConta->setText(QStringLiteral("0,00"));
      break;
    }
    case QEvent::MouseButtonPress:
      if (campo) AbrirTeclado(campo, 0, 0, QString(), QStringLiteral("N"));
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
      // Called for whatever lies under the mouse, so that moving over the panel takes the
      // highlight off a button just left.
      BotaoMove(qobject_cast<QWidget*>(objeto));
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TMelvoraPreconta::BotaoMove(QWidget* sobMouse) { MoverSobreBotoes({PreContaSiga, PreContaSaida}, sobMouse); }

void TMelvoraPreconta::ResetarBotao() {
  PreContaSiga->Normal();
  PreContaSaida->Normal();
}

void TMelvoraPreconta::PreContaSaidaClick() { close(); }

// ---------------------------------------------------------------------------
// Confirming

void TMelvoraPreconta::reverter(const QString& mesa) {
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja reverter a Pré-Conta [") + mesa +
                          QStringLiteral("] e tornar a mesa ativa outra vez ?"),
                      kAtencao, QStringLiteral("?")) == QLatin1String("SIM")) {
    gravarPreConta(
        [&](EscritaRede& w) {
          DadosPreConta::ReverterPreConta(w, m_empresa, mesa, m_numero);
          return true;
        },
        QStringLiteral(", não foi possível reverter a Pré-Conta, nada foi alterado !!!"));
  }
  TFormProceda::FocaControle(EdMesaPreconta);
}

void TMelvoraPreconta::PreContaSigaClick() {
  // Read again even when Enter already did so: the button and Alt+S get here without leaving the
  // table field, and the table may have changed since.
  if (!EdMesaPrecontaExit()) return;
  TFormProceda& p = *FormProceda;
  const QString mesa = EdMesaPreconta->text();
  const bool tela = CkTela->isChecked();
  try {
    // A table already in pre-bill is offered its reversal instead of a second confirmation.
    // Showing on the screen skips this question.
    if (!tela && DadosPreConta::LerMesa(p.VarnelRede, p.EmpresaPadrao.Text, mesa).Situacao == QLatin1String("C")) {
      reverter(mesa);
      return;
    }
  } catch (const ErroBanco& e) {
    // A failed read is just logged, since MarcarPreConta tests the state again inside the write.
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  const double percentual = TFormProceda::TextoParaValor(EdDescontoPreConta->text());
  const QString serie = EdDescontoPreConta->text().trimmed();
  // A percentage wins over an amount: with 10 and 25,00 in the fields the amount counts as 0, and
  // its field is reset next.
  const double valor = percentual != 0 ? 0 : TFormProceda::TextoParaValor(EdDescontoReal->text());
  if (percentual != 0) EdDescontoReal->setText(QStringLiteral("0,00"));
  const qint64 pessoas = TFormProceda::TextoParaInteiro(DbOcupantes->text());
  bool outraEstacao = false;
  // Discount, people, service charge and state: one write. The state first,
  // checked in its statement: a second station confirming the same table
  // waits here and then finds it done.
  const bool gravou = gravarPreConta(
      [&](EscritaRede& w) {
        // Assigned on each run, so a repeated write does not keep the answer of the run before. On
        // the screen a mark that did not take is no conflict and the write goes on.
        outraEstacao = !DadosPreConta::MarcarPreConta(w, m_empresa, mesa, !tela) && !tela;
        if (outraEstacao) return false;
        // The base is read again on the write's own connection, not taken from m_base, so items
        // launched since the table was loaded count in the discount.
        const double base = DadosPreConta::BaseDesconto(w.Conexao(), m_empresa, m_numero);
        // Both forms are stored, the missing one derived from the base: with a base of 200 and
        // "10" typed, the text is kept as typed and the amount is DescontoDoPercentual(200, 10).
        // With neither given, an empty text and 0 clear a discount stored earlier.
        if (percentual != 0)
          DadosPreConta::GravarDesconto(w, m_recno, serie, DescontoDoPercentual(base, percentual));
        else if (valor > 0)
          DadosPreConta::GravarDesconto(w, m_recno, TFormProceda::TextoAgrupado(PercentualDoValor(base, valor), 2, 18),
                                        valor);
        else
          DadosPreConta::GravarDesconto(w, m_recno, QString(), 0);
        DadosPreConta::GravarPessoas(w, m_recno, pessoas);
        // The total is summed before the service charge is launched and once more after it, so
        // that the stored total takes the charge in.
        DadosPreConta::SomaTotal(w, m_empresa, m_numero);
        LancaTaxaServicoMesa(mesa, m_numero, m_empresa, QString(), m_data, m_vendedor, m_maquina);
        DadosPreConta::SomaTotal(w, m_empresa, m_numero);
        return true;
      },
      QStringLiteral(", não foi possível gravar a Pré-Conta, nada foi alterado !!!"));
  // gravarPreConta has already told the user the reason, so just the focus is restored.
  if (!gravou) {
    TFormProceda::FocaControle(EdMesaPreconta);
    return;
  }
  // The write ended without an error but was given up, because the table was already marked; the
  // user gets the same question as above.
  if (outraEstacao) {
    reverter(mesa);
    return;
  }
  // The fiscal option is enough without a paper model, since the fiscal report does not use one.
  if (!PreContaPapel.trimmed().isEmpty() || p.EhConfigLocal(QStringLiteral("precontafiscal")))
    ImprimirPreContaGenerica(mesa, m_numero, p.ApelidoUsuario.Text, QString(), DbOcupantes->text(), QString(),
                             QString(), QString(), PreContaPapel);
  else
    MostrarMensagem(apelido() + QStringLiteral("  foi solicitada a Pré-Conta porém não foi configurado a impressora "
                                               "onde deve ser impressa !!!"),
                    kAtencao, QStringLiteral("OK"));
  TFormProceda::FocaControle(EdMesaPreconta);
}

// ---------------------------------------------------------------------------
// Printing

bool TMelvoraPreconta::ImprimirPreContaGenerica(const QString& mesa, const QString& numero, const QString& operador,
                                                const QString& modo, const QString& pessoas, const QString& mesaDestino,
                                                const QString& linhasCliente, const QString& impressora,
                                                const QString& papel) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  Fiscal01 = p.ValorSqlSeguro(QStringLiteral("select fiscal01 from configgrl limit 0,1"), &p.VarnelLocal).trimmed();
  const QString empresa = p.EmpresaPadrao.Text;
  TPreConta c;
  try {
    c.Numero = numero.trimmed();
    // A caller may leave the number blank, and the table's current sale is then used. If that read
    // fails the number stays empty and the method returns false below.
    if (c.Numero.isEmpty()) c.Numero = DadosPreConta::LerMesa(p.VarnelRede, empresa, mesa).NumeroVenda;
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  if (c.Numero.isEmpty()) return false;
  // Lives until the method returns, so the notice covers both the write and the printing.
  const TAvisoPreConta aviso;
  // Taken once, so the exit stamp, the minutes at the table and the printed date and hour agree
  // with each other.
  const QDateTime agora = Relogio()();
  DadosPreConta::TVenda v;
  try {
    if (!DadosPreConta::TemItens(p.VarnelRede, empresa, c.Numero)) {
      MostrarMensagem(QStringLiteral("não foi encontrada venda de [") + empresa + QLatin1Char(' ') + c.Numero +
                          QStringLiteral("], Pré conta não impressa !!!"),
                      kAlertaPreConta, QStringLiteral("ERRO"));
      return false;
    }
    // A terminal's pre-bill totals the sale in the data module's terminal
    // datasets, inside this same write.
    const bool terminal = modo == QLatin1String("P") && MelvoraDb;
    // Opened before the write starts, because SomaTotalTerminal inside it works on these datasets.
    if (terminal) MelvoraDb->AbrirVendaPocket(c.Numero);
    // The total, the people, the table's state and the exit stamp (told
    // when it fails; the pre-bill still prints what is stored).
    gravarPreConta(
        [&](EscritaRede& w) {
          if (terminal)
            MelvoraDb->SomaTotalTerminal();
          else
            DadosPreConta::SomaTotal(w, empresa, c.Numero);
          // Read on the write's connection: the exit stamp and the minutes are both worked out
          // from the note the sale has at this point.
          const DadosPreConta::TVenda antes = DadosPreConta::LerVenda(w.Conexao(), empresa, c.Numero);
          if (antes.Achada) {
            // A blank number of people keeps the stored one, as happens when PreContaDaTroca
            // calls.
            if (!pessoas.trimmed().isEmpty())
              DadosPreConta::GravarPessoas(w, antes.Recno, TFormProceda::TextoParaInteiro(pessoas));
            DadosPreConta::CarimbarSaida(w, antes.Recno, ComCarimboSaida(antes.Observacao, agora),
                                         MinutosNaMesa(antes.Observacao, agora));
          }
          // The result is not looked at: after PreContaSigaClick the table is normally marked
          // already, and printing goes on either way.
          DadosPreConta::MarcarPreConta(w, empresa, mesa, false);
          return true;
        },
        QStringLiteral(", não foi possível gravar a Pré-Conta da Mesa [") + mesa + QStringLiteral("] !!!"));
    // Read back after the write, so the account shows the total, the people and the minutes as
    // stored, also when the write failed.
    v = DadosPreConta::LerVenda(p.VarnelRede, empresa, c.Numero);
    c.Linhas = LinhasDaConta(DadosPreConta::Itens(p.VarnelRede, empresa, c.Numero),
                             p.VersaoEspecial.Text == QLatin1String("PAF"), PreContaAgruparItens);
    c.LinhasCliente = linhasCliente == QLatin1String("S");
    if (c.LinhasCliente) c.CodigoCliente = DadosPreConta::CodigoCliente(p.VarnelRede, v.Cliente);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ler a venda [") + c.Numero +
                        QStringLiteral("], Pré conta não impressa !!!\n") + e.Mensagem,
                    kAlertaPreConta, QStringLiteral("ERRO"));
    return false;
  }
  // From here on the name is the sale's own customer, not the one Executar was given.
  NomeCliente = v.Cliente;
  c.Empresa = p.NomeEmpresa.Text;
  c.Endereco1 = p.EnderecoEmpresa1.Text;
  c.Endereco2 = p.EnderecoEmpresa2.Text;
  c.Mesa = mesa;
  c.MesaDestino = mesaDestino.trimmed();
  c.Operador = operador;
  c.Garcom = v.Vendedor;
  c.Cliente = v.Cliente;
  c.Data = agora.toString(QStringLiteral("dd/MM/yyyy"));
  c.Hora = agora.toString(QStringLiteral("hh:mm"));
  c.Desconto = v.DescontoTotal;
  c.Total = v.Total;
  // Two columns of the sale carry other values here: `frete` the number of people and `icmsfrete`
  // the minutes at the table.
  c.Pessoas = v.Frete;
  c.Minutos = v.IcmsFrete;
  c.Decimais = TFormProceda::DecimaisConfigurados();
  c.ServicoOpcional = MensagemServicoOpcional;
  c.Permanencia = ImprimePermanencia;
  c.MaiorValorPizza = MaiorValorPizza;
  c.Fiscal01 = Fiscal01;
  c.Fiscal02 = Fiscal02;
  c.Fiscal03 = Fiscal03;
  c.LinhasTopo = LinhasTopo;
  c.LinhasRodape = LinhasRodape;

  // Needs the station's option, a fiscal printer object and a configured model together; lacking
  // one of them, the pre-bill goes to an ordinary output.
  const bool fiscal = p.EhConfigLocal(QStringLiteral("precontafiscal")) && GrImpFiscal &&
                      !IdentidadeEcf().ImpressoraFiscal.trimmed().isEmpty();
  const bool naTela = CkTela->isChecked() || modo == QLatin1String("S");
  // The order sets the priority: the screen wins over the fiscal printer, which wins over the
  // paper model. What is left is a raw printer, whose layout comes from the model's name.
  if (naTela)
    mostrarTexto(TextoPreConta(c), mesa);
  else if (fiscal)
    imprimirGerencial(TextoPreConta(c), c.Numero);
  else if (papel == kLaser)
    ImprimirMemoComCanvas(p.MemoApoio = TextoPreConta(c));
  else
    imprimirRaw(LayoutDoNome(papel), c, impressora, papel);
  // True means the account was handed to an output; print errors are told by the output routines
  // and do not change the result.
  return true;
}

void TMelvoraPreconta::mostrarTexto(const QStringList& linhas, const QString& mesa) {
  TFormProceda& p = *FormProceda;
  p.MemoApoio.clear();
  // Eleven blanks in front of each line form the left margin on the screen.
  for (const QString& l : linhas) p.MemoApoio << QString(11, QLatin1Char(' ')) + l;
  // The memo is a local object, so it exists just until this method returns.
  QPlainTextEdit memo(this);
  memo.hide();
  memo.setPlainText(p.MemoApoio.join(QLatin1Char('\n')));
  if (Vizinhos().MostrarMemo)
    Vizinhos().MostrarMemo(&memo, QString(), QString(), QStringLiteral("Pré-conta Mesa = ") + mesa);
}

void TMelvoraPreconta::imprimirGerencial(const QStringList& linhas, const QString& numero) {
  TFormProceda& p = *FormProceda;
  // The report call takes no text, so the lines are left in the session's shared memo before it.
  p.MemoApoio = linhas;
  try {
    // An EAbort ends the method before the counters are read, so none are stored for a report that
    // was broken off.
    GrImpFiscal->ImprimirRelatorioGerencial();
  } catch (const EAbort&) {
    return;
  }
  // Read after printing, so that they belong to the report just issued.
  const QString coo = GrImpFiscal->RetornaInformacao(QStringLiteral("coofinal")).trimmed();
  const QString cer = GrImpFiscal->RetornaInformacao(QStringLiteral("cer")).trimmed();
  gravarPreConta(
      [&](EscritaRede& w) {
        DadosPreConta::GravarContadoresFiscais(w, numero, coo, cer);
        return true;
      },
      QStringLiteral(", a Pré-Conta foi impressa mas os contadores não foram gravados !!!"));
}

void TMelvoraPreconta::imprimirRaw(TLayout layout, const TPreConta& conta, const QString& impressora,
                                   const QString& papel) {
  TFormProceda& p = *FormProceda;
  TRAWPrinter& raw = p.PrintDos;
  // The printer given by the caller comes first, then the pre-bill's default. With both blank the
  // raw printer keeps the one it already has.
  const QString nome = !impressora.trimmed().isEmpty() ? impressora.trimmed() : ImpressoraPadraoPreConta.trimmed();
  if (!nome.isEmpty()) {
    // A name that fails the check falls back to the default printer instead of stopping the
    // pre-bill.
    if (p.VerificarImpressora(nome, QStringLiteral("S")))
      raw.PrinterName = nome;
    else
      raw.SetDefaultPrinter();
  }
  // Tested before a document is opened, so an unknown model leaves no empty job behind.
  if (layout == TLayout::Nenhum) {
    MostrarMensagem(apelido() + QStringLiteral(", o modelo de Pré-Conta [") + papel +
                        QStringLiteral("] não é conhecido, a Pré-Conta não foi impressa !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (layout == TLayout::Termica) {
    // Drawn on the printer through the thermal routine, its own blank lines
    // first.
    p.MemoApoio = LinhasLayout(layout, conta);
    ImprimirTermica(ModeloTermico(papel));
    return;
  }
  // The error text is read before Abort, which comes last in this routine, so the message and the
  // log both show the cause of the failure.
  const auto falhou = [&] {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir a Pré-Conta na impressora [") +
                        raw.PrinterName + QStringLiteral("] ") + raw.UltimoErro(),
                    kAtencao, QStringLiteral("ERRO"));
    p.RegistraLog(QStringLiteral("Melvora"), QStringLiteral("Pré-Conta não impressa [") + raw.PrinterName +
                                                 QStringLiteral("] ") + raw.UltimoErro());
    raw.Abort();
  };
  if (!raw.BeginDoc()) return falhou();
  // The configured blank lines at the top go out ahead of the layout's own lines.
  for (const QString& l : LinhasEmBranco(LinhasTopo) + LinhasLayout(layout, conta)) raw.WriteLn(l);
  if (!raw.EndDoc()) falhou();
}

bool ImprimirMemoComCanvas(const QStringList& linhas) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  impressora.DefinirIndice(-1);
  const auto falhou = [&impressora] {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível imprimir: ") + impressora.UltimoErro(),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  };
  if (!impressora.BeginDoc()) return falhou();
  const QFont fonte(QStringLiteral("Lucida Console"), 12);
  // Measured on the printer's device, not the screen's, so the line height is in the units the
  // page is drawn in.
  const QFontMetrics medida(fonte, impressora.Canvas().device());
  // The step from line to line is the height of "Tg", a capital and a descender, plus 5: a
  // measured 60 gives 65.
  impressora.DesenharLinhas(linhas, fonte, 30, 50, medida.boundingRect(QStringLiteral("Tg")).height() + 5);
  if (!impressora.EndDoc()) return falhou();
  return true;
}

// Prints the pre-bill after a change of table. `origem` is the table that is looked up and marked,
// `destino` just goes onto the account. Returns false without printing when there is no session,
// the option is off or the terminal has no paper model.
bool TMelvoraPreconta::PreContaDaTroca(const QString& origem, const QString& numero, const QString& destino) {
  if (!FormProceda || !FormProceda->OpcaoAtiva(QStringLiteral("ImprimaPrecontaTrocaMesa")) ||
      Configuracao().Terminal.PreContaPapel.isEmpty())
    return false;
  // A local instance that is never shown: its check box stays unticked, so the account goes to a
  // printer and not to the screen. LerConfiguracao has to come first, because it loads the blank
  // lines and the options that Executar would otherwise have read.
  TMelvoraPreconta impressao;
  impressao.LerConfiguracao();
  return impressao.ImprimirPreContaGenerica(origem, numero, FormProceda->ApelidoUsuario.Text, QString(), QString(),
                                            destino, QString(), QString(), Configuracao().Terminal.PreContaPapel);
}
