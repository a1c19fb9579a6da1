#include "shell/pesquisa_combo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/teclas_adiante.h"
#include "shell/controle_texto.h"
#include "shell/pesquisa_sql.h"

// A key handed to a window as the window system hands it (its shortcuts
// first, then the focused widget): QtGui's own entry for synthetic keys.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {
QPointer<TF3ComboSql> g_aberta;

// The key the list gave back, typed again at the window of its field, as the
// window system types it there: the window's shortcuts and buttons' keys
// take it, else the field's window gets it (without its text, so that no
// field types it). The field's window has the keys again at once, as the
// closed list's owner (a window manager hands them back the same way).
void RepassarTecla(QWidget* campo, int tecla, Qt::KeyboardModifiers mod, const QString& texto) {
  if (!campo || !campo->isVisible()) return;
  QWidget* janela = campo->window();
  if (QApplication::activeWindow() != janela) {
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
  }
  if (QApplication::focusWidget() != campo) campo->setFocus();
  if (QApplication::activeWindow() == janela && janela->windowHandle()) {
    qt_handleKeyEvent(janela->windowHandle(), QEvent::KeyPress, tecla, mod, texto, false, 1);
    qt_handleKeyEvent(janela->windowHandle(), QEvent::KeyRelease, tecla, mod, texto, false, 1);
    return;
  }
  QKeyEvent pressao(QEvent::KeyPress, tecla, mod);
  QApplication::sendEvent(campo, &pressao);
}
}  // namespace

TF3ComboSql* TF3ComboSql::Aberta() { return g_aberta; }

class TF3ComboSql::TEmUso {
public:
  explicit TEmUso(TF3ComboSql& lista) : m_lista(lista) { ++m_lista.m_emUso; }
  ~TEmUso() {
    if (--m_lista.m_emUso == 0 && m_lista.m_apagar) m_lista.deleteLater();
  }
  TEmUso(const TEmUso&) = delete;
  TEmUso& operator=(const TEmUso&) = delete;

private:
  TF3ComboSql& m_lista;
};

TF3ComboSql::TF3ComboSql() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("F3ComboSql"));
  Barra = new QLabel(this);
  Barra->setObjectName(QStringLiteral("Barra"));
  Barra->setAutoFillBackground(true);
  Busca = new QLineEdit(Barra);
  Busca->setObjectName(QStringLiteral("Busca"));
  Busca->installEventFilter(this);
  Fechar = new QPushButton(QStringLiteral("X"), Barra);
  Fechar->setObjectName(QStringLiteral("Fechar"));
  Fechar->setFlat(true);
  connect(Fechar, &QPushButton::clicked, this, &TF3ComboSql::Fecha);
  Lista = new QTableWidget(this);
  Lista->setObjectName(QStringLiteral("Lista"));
  PrepararGradeLista(Lista);
  Lista->horizontalHeader()->hide();
  Lista->horizontalHeader()->setStretchLastSection(true);
  Lista->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: #FFFF00; color: black; }"));
  Lista->installEventFilter(this);
  Lista->setMouseTracking(true);
  // A click on an item picks it, as in any drop-down list.
  connect(Lista, &QTableWidget::cellClicked, this, [this](int linha, int) {
    const TEmUso uso(*this);
    Lista->setCurrentCell(linha, 0);
    EscolherLinha();
  });
}

TF3ComboSql::~TF3ComboSql() { m_consulta.Close(); }

int TF3ComboSql::LinhaAtual() const { return Lista->currentRow(); }

void TF3ComboSql::VerTabelaCombo(const ArgumentosPesquisaCombo& argumentos) {
  const TEmUso uso(*this);
  // Only one list at a time: an open one goes first.
  if (g_aberta && g_aberta != this) g_aberta->Fecha();
  g_aberta = this;
  // The keys typed from now on wait for the list to have the keys, and are
  // then its own, in the order typed.
  ListaAbrindo(this);
  m_args = argumentos;
  m_args.Tabela = m_args.Tabela.toLower();
  // Named by its table for the window manager's list (it shows no frame).
  setWindowTitle(QStringLiteral("Lista de ") + m_args.Tabela);
  m_tinhaValor = false;
  m_retorno = m_args.ControleRetorno;
  m_proximo = m_args.ProximoControle;
  m_destino = m_args.ControleDestino;
  // The list belongs to its field: hidden with it (another tab shown, the
  // window closed), it goes away. The watch starts once the event that
  // opened the list is done: a list opened from the field's own focus-in
  // would otherwise be put before the filter that opened it, which Qt
  // then calls again with the same event, opening list after list.
  if (m_destino)
    QTimer::singleShot(0, this, [this] {
      if (m_destino && !m_fechando) m_destino->installEventFilter(this);
    });
  if (m_args.TamanhoFonte > 0) {
    QFont f = font();
    f.setPointSize(m_args.TamanhoFonte);
    Busca->setFont(f);
    Lista->setFont(f);
  }
  m_conexao = ConexaoDoBanco(m_args.Banco);
  abrir(ComandoAberturaCombo(m_args.Tabela, m_args.Coluna, m_args.Condicao, m_args.Distinto));
  const QString atual = m_args.CampoDestino ? *m_args.CampoDestino : TextoDoControle(m_destino);
  Busca->setText(atual);
  if (!atual.isEmpty()) {
    for (int i = 0; i < Lista->rowCount(); ++i)
      if (Lista->item(i, 0) && Lista->item(i, 0)->text() == atual) {
        Lista->setCurrentCell(i, 0);
        break;
      }
    m_tinhaValor = true;
  }
  QString entrada;
  if (m_args.ConfereCampo && !atual.trimmed().isEmpty()) {
    abrir(ComandoDigitacaoCombo(m_args.Tabela, m_args.Coluna, m_args.Condicao, m_args.Distinto, atual.trimmed(),
                                false));
    for (int i = 0; i < Lista->rowCount() && entrada.isEmpty(); ++i)
      if (Lista->item(i, 0) && Lista->item(i, 0)->text().compare(atual.trimmed(), Qt::CaseInsensitive) == 0)
        entrada = Lista->item(i, 0)->text();
    if (entrada.isEmpty() && Lista->rowCount() == 1 && Lista->item(0, 0)) entrada = Lista->item(0, 0)->text();
    if (!entrada.isEmpty()) return escolherValor(entrada);
  }
  const QRect pedido(m_args.Esquerda, m_args.Topo, std::max(120, m_args.Largura), std::max(80, m_args.Altura));
  const QScreen* tela = QGuiApplication::screenAt(pedido.topLeft());
  if (!tela) tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : pedido;
  setGeometry(LugarDaLista(pedido, area, m_destino ? m_destino->mapToGlobal(QPoint(0, 0)).y() : area.bottom() + 1));
  prenderNaDona();
  show();
  if (m_args.ConfereCampo && !atual.trimmed().isEmpty() && Lista->rowCount() == 0) recusarDigitado();
}

QRect LugarDaLista(const QRect& pedido, const QRect& area, int topoDoCampo) {
  QRect r = pedido;
  if (r.bottom() > area.bottom()) r.moveBottom(std::min(area.bottom(), topoDoCampo - 1));
  if (r.top() < area.top()) r.moveTop(area.top());
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.left() < area.left()) r.moveLeft(area.left());
  return r;
}

void TF3ComboSql::prenderNaDona() {
  // The list is a window of its own, owned by the window of its field (or
  // the modal window at the front): a window manager keeps it above its
  // owner, and a modal owner does not block it, so the keys and the mouse
  // of a real screen reach it (Qt drops them on a window a modal one
  // blocks, even when it has the focus).
  QWidget* dona = m_destino ? m_destino->window() : nullptr;
  if (!dona) dona = QApplication::activeModalWidget();
  if (!dona) dona = QApplication::activeWindow();
  if (dona == this) dona = nullptr;
  m_dona = dona;
  if (!dona || !dona->windowHandle()) return;
  if (dona->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint);
  winId();
  if (windowHandle()) windowHandle()->setTransientParent(dona->windowHandle());
}

void TF3ComboSql::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  const int alturaBarra = 26;
  Barra->setGeometry(0, 0, width(), alturaBarra);
  Fechar->setGeometry(width() - 15 - 20, 3, 20, 20);
  Busca->setGeometry(2, 2, Fechar->x() - 2 - 10, alturaBarra - 4);
  Lista->setGeometry(0, alturaBarra, width(), height() - alturaBarra);
  QPalette p = Barra->palette();
  p.setColor(QPalette::Window, Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkBlue));
  Barra->setPalette(p);
  activateWindow();
  Busca->setFocus();
  // The field's value is offered selected: a word typed replaces it.
  Busca->selectAll();
}

void TF3ComboSql::abrir(const QString& sql) {
  if (FormProceda) FormProceda->AbreQuery(m_consulta, m_conexao, sql, true);
  Lista->clear();
  Lista->setColumnCount(1);
  Lista->setRowCount(m_consulta.Active() ? m_consulta.RecordCount() : 0);
  int linha = 0;
  for (m_consulta.First(); m_consulta.Active() && !m_consulta.Eof(); m_consulta.Next(), ++linha)
    Lista->setItem(linha, 0, new QTableWidgetItem(m_consulta.Fields(0).AsString()));
  m_consulta.First();
  if (Lista->rowCount() > 0) Lista->setCurrentCell(0, 0);
  // An empty list says how its table is filled (a new shop's districts).
  Busca->setPlaceholderText(Lista->rowCount() == 0 && Busca->text().isEmpty()
                                ? QStringLiteral("nenhum item: (F3) pesquisa e cadastra")
                                : QString());
}

void TF3ComboSql::TeclaBusca(int tecla, const QString& texto) {
  const TEmUso uso(*this);
  ReiniciarTempoFilme();
  if (tecla == Qt::Key_Escape) return Fecha();
  if (tecla == Qt::Key_F3) return pesquisarF3();
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Down) {
    Lista->setFocus();
    return;
  }
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (tecla == Qt::Key_Backspace) {
    if (!Busca->text().isEmpty()) return;
    abrir(ComandoDigitacaoCombo(m_args.Tabela, m_args.Coluna, m_args.Condicao, m_args.Distinto, QString(), true));
    return;
  }
  if (!enter && texto.isEmpty()) return;
  // The text the key leaves in the search field: typed over the selection
  // (the value the field held, offered selected) or at the cursor.
  QString padrao = Busca->text();
  if (!enter) {
    const int inicio = Busca->hasSelectedText() ? Busca->selectionStart() : Busca->cursorPosition();
    const int tamanho = Busca->hasSelectedText() ? int(Busca->selectedText().size()) : 0;
    padrao.replace(inicio, tamanho, texto);
  }
  if (enter) m_retorno = nullptr;
  if (!padrao.isEmpty() || !enter)
    abrir(ComandoDigitacaoCombo(m_args.Tabela, m_args.Coluna, m_args.Condicao, m_args.Distinto, padrao, false));
  if (!enter) return;

  if (!Busca->text().isEmpty()) {
    if (m_args.SoDaLista) {
      if (Lista->rowCount() > 0 && Lista->currentItem()) {
        escolherValor(Lista->currentItem()->text());
        return;
      }
      // A value the table does not hold is refused; the target keeps what
      // it held and the list stays open to choose or leave with Esc.
      recusarDigitado();
      return;
    }
    // The typed text itself, into a control only.
    if (m_destino) {
      DefinirTextoControle(m_destino, Busca->text());
      m_retorno = nullptr;
    }
    fecharLista();
    return;
  }
  // Nothing typed in an empty field on a list of a single entry (a new
  // shop's only city): Enter takes the entry the list shows chosen.
  if (!m_tinhaValor && Lista->rowCount() == 1 && Lista->item(0, 0)) {
    escolherValor(Lista->item(0, 0)->text());
    return;
  }
  if (m_tinhaValor) limparDestino();
  fecharLista();
}

void TF3ComboSql::pesquisarF3() {
  // F3: the search window on the same table, writing into the same target;
  // a choice moves on as a choice in the list does.
  ArgumentosPesquisaF3 a;
  a.Tabela = m_args.Tabela;
  a.Banco = m_args.Banco;
  a.Coluna1 = m_args.Coluna;
  a.Parte1 = 100;
  a.Largura = 300;
  a.Titulo = QStringLiteral("Relação de ") + m_args.Tabela;
  a.ColunaRetorno = m_args.Coluna;
  a.Condicao = m_args.Condicao.contains(QLatin1String("union"), Qt::CaseInsensitive) ? QString() : m_args.Condicao;
  a.ControleDestino = m_destino;
  a.CampoDestino = m_destino ? nullptr : m_args.CampoDestino;
  a.RotuloEditor = m_args.RotuloEditor;
  a.DireitoEditor = m_args.DireitoEditor;
  QString escolhido;
  a.Resultado = &escolhido;
  QPointer<QWidget> retorno = m_retorno, proximo = m_proximo, destino = m_destino;
  const QString antes = destino ? TextoDoControle(destino) : QString();
  m_retorno = nullptr;
  m_proximo = nullptr;
  fecharLista();
  if (FormProceda) FormProceda->PesquisaF3(a);
  // A value chosen there (also one the table's editor registered and handed
  // to the field) moves on.
  if (escolhido.isEmpty() && destino && TextoDoControle(destino) != antes) escolhido = TextoDoControle(destino);
  if (!escolhido.isEmpty() && proximo)
    TFormProceda::FocaControle(proximo);
  else if (retorno)
    TFormProceda::FocaControle(retorno);
}

void TF3ComboSql::recusarDigitado() {
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  m_avisando = true;
  MostrarMensagem(apelido + QStringLiteral(", [") + Busca->text() +
                      QStringLiteral("] não está cadastrado, escolha um item da relação, cadastre-o pela pesquisa "
                                     "(F3) ou tecle (Esc) !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  m_avisando = false;
  // The keys typed after the answer are the list's again.
  ListaAbrindo(this);
  // Nothing was chosen: Esc from here leaves the user on the field.
  m_retorno = m_args.ControleRetorno;
  abrir(ComandoAberturaCombo(m_args.Tabela, m_args.Coluna, m_args.Condicao, m_args.Distinto));
  raise();
  activateWindow();
  Busca->selectAll();
  Busca->setFocus();
}

void TF3ComboSql::EscolherLinha() {
  const TEmUso uso(*this);
  if (Lista->rowCount() == 0 || !Lista->currentItem()) return;
  escolherValor(Lista->currentItem()->text());
}

void TF3ComboSql::escolherValor(const QString& valor) {
  Busca->setText(valor);
  if (m_args.CampoDestino) {
    if (*m_args.CampoDestino != valor) {
      *m_args.CampoDestino = valor;
      m_retorno = nullptr;
    }
  } else if (m_destino) {
    DefinirTextoControle(m_destino, valor);
    m_retorno = nullptr;
  }
  fecharLista();
}

void TF3ComboSql::limparDestino() {
  if (m_args.CampoDestino)
    m_args.CampoDestino->clear();
  else if (m_destino)
    DefinirTextoControle(m_destino, QString());
  m_retorno = nullptr;
}

void TF3ComboSql::Fecha() {
  const TEmUso uso(*this);
  fecharLista();
}

// Runs inside one of the list's routines (TEmUso), whose end deletes it.
void TF3ComboSql::fecharLista() {
  if (m_fechando) return;
  m_fechando = true;
  m_apagar = true;
  if (m_retorno) {
    TFormProceda::FocaControle(m_retorno);
  } else if (m_proximo) {
    m_proximo->setProperty(kListaAoChegar, true);
    TFormProceda::FocaControle(m_proximo);
  }
  m_consulta.Close();
  if (g_aberta == this) g_aberta = nullptr;
  QPointer<QWidget> dona = m_dona;
  close();
  // The keys go back to the window of the field, also where no window
  // manager hands the activation back.
  if (dona && dona != this && dona->isVisible() && !QApplication::activeWindow()) dona->activateWindow();
  // The keys typed ahead and not yet read wait for the field's window.
  ListaFechada(this, dona);
}

void TF3ComboSql::closeEvent(QCloseEvent* evento) {
  QWidget::closeEvent(evento);
  // Closed from outside too (a test's end closing every window): the list
  // is over, and deleted when none of its routines is running.
  m_fechando = true;
  m_apagar = true;
  if (g_aberta == this) g_aberta = nullptr;
  if (m_destino) m_destino->removeEventFilter(this);
  ListaFechada(this, m_dona);
  if (m_emUso == 0) deleteLater();
}

void TF3ComboSql::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    m_ativada = true;
    // The keys typed while it opened are read now, in order.
    ListaAtiva(this);
  } else if (m_ativada && !m_fechando && !m_avisando) {
    // A click elsewhere: the list goes away without a choice.
    QTimer::singleShot(0, this, [this] {
      if (!m_avisando && !isActiveWindow()) Fecha();
    });
  }
}

bool TF3ComboSql::eventFilter(QObject* objeto, QEvent* evento) {
  const TEmUso uso(*this);
  if (objeto == m_destino && objeto != Busca && objeto != Lista) {
    if (evento->type() == QEvent::Hide && !m_fechando) QTimer::singleShot(0, this, [this] { Fecha(); });
    // Keys still reaching the field once its list is open (typed before a
    // window manager handed the list the keys) are the list's: they go to
    // its search as if typed there, not into the field.
    if (evento->type() == QEvent::KeyPress && !m_fechando && isVisible()) {
      const auto* k = static_cast<QKeyEvent*>(evento);
      QKeyEvent repasse(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
      QCoreApplication::sendEvent(Busca, &repasse);
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  if (evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Alt with a letter or a digit is a key of the field's window (its
    // save, its pages), never a search; so are Ctrl+Tab, Ctrl+Shift+Tab,
    // Ctrl+PageDown and Ctrl+PageUp (its pages): the list closes without a
    // choice, the focus back on its field, and the window takes the key.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool teclaDaJanela =
        (mods == Qt::AltModifier && k->key() < Qt::Key_Escape) ||
        (mods == Qt::ControlModifier && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                                         k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown));
    if ((objeto == Busca || objeto == Lista) && teclaDaJanela && m_destino) {
      const QPointer<QWidget> campo = m_destino;
      m_retorno = campo;
      m_proximo = nullptr;
      const int tecla = k->key();
      const Qt::KeyboardModifiers mod = k->modifiers();
      const QString texto = k->text();
      Fecha();
      RepassarTecla(campo, tecla, mod, texto);
      return true;
    }
    // A function key other than F3 belongs to the window under the list
    // (F7 confirming a payment): the list closes as with Esc and the key
    // goes on to the field the window has the focus on.
    if ((objeto == Busca || objeto == Lista) && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12 &&
        k->key() != Qt::Key_F3) {
      const QPointer<QWidget> dona = m_dona;
      const int tecla = k->key();
      const Qt::KeyboardModifiers modificadores = k->modifiers();
      Fecha();
      if (dona && dona->isVisible()) {
        // The window has the keys again at once, as after an Alt key.
        if (QApplication::activeWindow() != dona) {
          dona->activateWindow();
          QApplication::setActiveWindow(dona);
        }
        QWidget* alvo = dona->focusWidget() ? dona->focusWidget() : dona.data();
        QKeyEvent repassada(QEvent::KeyPress, tecla, modificadores);
        QCoreApplication::sendEvent(alvo, &repassada);
      }
      return true;
    }
    if (objeto == Busca) {
      const int tecla = k->key();
      TeclaBusca(tecla, k->text());
      if (m_fechando) return true;
      const bool edita = tecla == Qt::Key_Backspace || (!k->text().isEmpty() && tecla != Qt::Key_Return &&
                                                         tecla != Qt::Key_Enter && tecla != Qt::Key_Escape &&
                                                         tecla != Qt::Key_Tab);
      return !edita;
    }
    if (objeto == Lista) {
      ReiniciarTempoFilme();
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return EscolherLinha(), true;
      if (k->key() == Qt::Key_Escape) return Fecha(), true;
      if (k->key() == Qt::Key_F3) return pesquisarF3(), true;
      if (k->key() == Qt::Key_Up && Lista->currentRow() <= 0) return Busca->setFocus(), true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void RegistrarPesquisaCombo() {
  Vizinhos().PesquisaCombo = [](const ArgumentosPesquisaCombo& argumentos) {
    (new TF3ComboSql)->VerTabelaCombo(argumentos);
  };
}
