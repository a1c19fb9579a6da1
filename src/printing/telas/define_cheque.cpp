/*
 * Lets the user drag sample texts over a drawing of a cheque and stores their places for each
 * bank. `AbrirDefineCheque` creates the window, the constructor loads the banks, and `Preparar`
 * selects one before the window runs modally. `AssimilaBanco` moves the labels to the selected
 * bank's places, the event filter drags them, and `GravaBanco` turns them back into columns. The
 * combo box and `m_bancos` share one order, so the combo index finds the bank. `m_alterado` links
 * dragging, saving, preview and the question on closing.
 */
#include "printing/telas/define_cheque.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "printing/cheque_impressao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TDefineCheque> DefineCheque;

namespace {

// Width in pixels of the edge zone. On the 89-pixel `Valor` label, a press at x = 86 or beyond
// narrows it; further left it drags the label.
constexpr int kBordaCheque = 3;

QString iconeCheque(const char* arquivo) {
  return FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(arquivo) : QString();
}

}  // namespace

TDefineCheque::TDefineCheque(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  // Closing destroys the window, which also clears the global `DefineCheque` pointer, so the next
  // opening builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TDefineCheque"));
  setWindowTitle(QStringLiteral("Configuração de Impressão de Cheque"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 6, 6, 6);

  auto* barra = new QHBoxLayout;
  const auto botao = [this, barra](const char* nome, const QString& texto, const QString& dica, const char* icone) {
    auto* b = new QPushButton(QIcon(iconeCheque(icone)), texto, this);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // A click does not move the keyboard focus to the button; just the Tab key does.
    b->setFocusPolicy(Qt::TabFocus);
    barra->addWidget(b);
    return b;
  };
  Gravar = botao("Gravar", QStringLiteral("&Salvar"), QStringLiteral("Gravar Configuração"), "gravar.bmp");
  Imprimir = botao("Imprimir", QStringLiteral("&Preview"), QStringLiteral("Pré Impressão na Tela"), "preview.bmp");
  Sair = botao("Sair", QStringLiteral("Esc"), QStringLiteral("Saída"), "saida.bmp");
  Help = botao("Help", QStringLiteral("F1 Help"), QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"),
               "novo.bmp");
  // A right click does not raise `clicked`, so it is caught in the event filter.
  Help->installEventFilter(this);
  LbAtualizado = new QLabel(QStringLiteral("Atualizado em "), this);
  LbAtualizado->setObjectName(QStringLiteral("LbAtualizado"));
  barra->addWidget(LbAtualizado);
  barra->addStretch(1);
  barra->addWidget(new QLabel(QStringLiteral("Coordenadas"), this));
  Coordenadas = new QLabel(this);
  Coordenadas->setObjectName(QStringLiteral("Coordenadas"));
  Coordenadas->setFrameShape(QFrame::Panel);
  Coordenadas->setFrameShadow(QFrame::Sunken);
  Coordenadas->setFixedWidth(110);
  barra->addWidget(Coordenadas);
  raiz->addLayout(barra);

  auto* linha = new QHBoxLayout;
  auto* rotuloBanco = new QLabel(QStringLiteral("Nome do Banco"), this);
  NomeBanco = new QComboBox(this);
  NomeBanco->setObjectName(QStringLiteral("NomeBanco"));
  NomeBanco->setMinimumContentsLength(30);
  NomeBanco->installEventFilter(this);
  rotuloBanco->setBuddy(NomeBanco);
  linha->addWidget(rotuloBanco);
  linha->addWidget(NomeBanco);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::Panel);
  Status->setFrameShadow(QFrame::Sunken);
  Status->setTextFormat(Qt::PlainText);
  linha->addWidget(Status, 1);
  raiz->addLayout(linha);

  // The cheque.
  ModeloCheque = new QFrame(this);
  ModeloCheque->setObjectName(QStringLiteral("ModeloCheque"));
  ModeloCheque->setFixedSize(710, 257);
  ModeloCheque->setFrameShape(QFrame::Box);
  ModeloCheque->setAutoFillBackground(true);
  QPalette amarelo = ModeloCheque->palette();
  amarelo.setColor(QPalette::Window, QColor(255, 255, 210));
  ModeloCheque->setPalette(amarelo);
  // Without tracking, move events arrive just while a button is held, and the cursor and
  // coordinates would not follow a hovering pointer.
  ModeloCheque->setMouseTracking(true);
  ModeloCheque->installEventFilter(this);
  raiz->addWidget(ModeloCheque, 0, Qt::AlignHCenter);

  QFont fonte(QStringLiteral("Arial"));
  fonte.setBold(true);
  fonte.setPixelSize(12);
  // Each sample text is a child of the cheque frame. This makes its position relative to the
  // cheque, which is what gets stored, and it is how the event filter tells these labels from the
  // window's other ones. The hint is repeated in a property for the status line.
  const auto texto = [&](const char* nome, const char* legenda, int largura, const char* dica) {
    auto* l = new QLabel(QString::fromUtf8(legenda), ModeloCheque);
    l->setObjectName(QLatin1String(nome));
    l->setFont(fonte);
    l->setToolTip(QString::fromUtf8(dica));
    l->setProperty("dica", QString::fromUtf8(dica));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    l->setPalette(p);
    l->resize(largura, 14);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    m_textos.push_back(l);
    return l;
  };
  Valor = texto("Valor", "# 195.548,52 #", 89, "Valor do Cheque");
  Extenso1 = texto("Extenso1", "CENTO E NOVENTA E CINCO MIL QUINHENTOS E QUARENTA E OITO REAIS E CINQUENTA", 496,
                   "Valor do Cheque");
  Extenso2 = texto("Extenso2", "E DOIS CENTAVOS #########", 496, "Valor do Cheque");
  Nominal = texto("Nominal", "COMERCIAL MODELO DE ALIMENTOS LTDA", 572, "Nominal");
  Cidade = texto("Cidade", "SALVADOR", 141, "Cidade");
  Dia = texto("Dia", "14", 25, "Dia do Cheque");
  Mes = texto("Mes", "Fevereiro", 59, "Mês do Cheque");
  Ano = texto("Ano", "2000", 39, "Ano do Cheque");

  connect(Gravar, &QPushButton::clicked, this, &TDefineCheque::GravaBanco);
  connect(Imprimir, &QPushButton::clicked, this, &TDefineCheque::ImprimirClick);
  connect(Sair, &QPushButton::clicked, this, &QWidget::close);
  connect(Help, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
  });
  connect(NomeBanco, &QComboBox::currentIndexChanged, this, [this] { AssimilaBanco(); });

  adjustSize();
  // The size is frozen after the layout has computed it, and the centring below relies on this
  // final size.
  setFixedSize(size());
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Fills the list without placing the labels; that waits for `Preparar`, which knows the account.
  carregarBancos();
  QApplication::restoreOverrideCursor();
}

TDefineCheque::~TDefineCheque() = default;

void TDefineCheque::carregarBancos() {
  try {
    m_bancos = LerBancosCheque(FormProceda->VarnelRede);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler os bancos: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  // Clearing and filling the combo box changes its current index. Unblocked, that would run
  // `AssimilaBanco`, which can write to the database, while the list is still being built.
  const QSignalBlocker bloqueio(NomeBanco);
  NomeBanco->clear();
  for (const TBancoCheque& b : m_bancos) NomeBanco->addItem(b.Descricao);
}

// Gives null when no bank is selected. The pointer leads into `m_bancos`, so it must not be kept
// across a reload of the list.
const TBancoCheque* TDefineCheque::BancoAtual() const {
  const int i = NomeBanco->currentIndex();
  return i >= 0 && size_t(i) < m_bancos.size() ? &m_bancos[size_t(i)] : nullptr;
}

bool TDefineCheque::Preparar(const QString& conta) {
  // The first bank is the starting choice, or none (-1) when the list is empty. It also stands
  // when the account is blank, has no bank, or its lookup fails.
  int indice = m_bancos.empty() ? -1 : 0;
  if (!conta.trimmed().isEmpty()) {
    std::optional<QString> banco;
    try {
      banco = BancoDaConta(FormProceda->VarnelRede, conta.trimmed());
    } catch (const ErroBanco& e) {
      // A failed lookup is logged without a message to the user, and the window still opens on the
      // starting choice.
      FormProceda->RegistraLog(QStringLiteral("ERRO"), e.Mensagem);
    }
    if (banco) {
      int achado = -1;
      for (size_t i = 0; i < m_bancos.size(); ++i)
        if (m_bancos[i].Descricao.trimmed().compare(*banco, Qt::CaseInsensitive) == 0) {
          achado = int(i);
          break;
        }
      if (achado < 0) {
        MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o nome do banco [") + *banco +
                            QStringLiteral("] associado a Conta [") + conta +
                            QStringLiteral("] não Existe. Verifique na Tabela de Conta Corrente."),
                        kAtencao, QStringLiteral("OK"));
        // Set before closing so that `closeEvent` skips its question about saving. The false
        // result then keeps the caller from running the window.
        m_fechando = true;
        close();
        return false;
      }
      indice = achado;
    }
  }
  {
    // Setting an unchanged index emits no signal, while a changed one would. Blocking it and
    // calling `AssimilaBanco` directly loads the bank exactly once in both cases.
    const QSignalBlocker bloqueio(NomeBanco);
    NomeBanco->setCurrentIndex(indice);
  }
  AssimilaBanco();
  return true;
}

void TDefineCheque::MostraConfiguracaoCheque(const QString& conta) {
  if (!Preparar(conta)) return;
  ExecutarJanelaModal(this);
}

void TDefineCheque::AssimilaBanco() {
  // The changed flag stays: a question on closing saves what is shown then.
  TBancoCheque* banco = const_cast<TBancoCheque*>(BancoAtual());
  // With no bank the labels stay where they are and the date is cleared.
  if (!banco) {
    mostrarAtualizado();
    return;
  }
  const TPadraoCheque padrao = AplicarPadraoCheque(banco->Colunas);
  if (padrao.Alterou) {
    // Stored at once, leaving the stamp of the last save as it is.
    try {
      GravarPosicoesCheque(banco->Recno, padrao.Colunas, false);
      // The copy in memory changes just after the database has accepted the new columns, so a
      // failed write leaves the two equal.
      banco->Colunas = padrao.Colunas;
    } catch (const ErroBanco& e) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar as posições padrão: ") +
                          e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
    }
  }
  // Uses the completed columns even when storing them failed, so the labels still get usable
  // places on the screen.
  const TPosicoesCheque p = PosicoesDasColunas(padrao.Colunas);
  const std::pair<QLabel*, QPoint> lugares[] = {{Valor, p.Valor},   {Extenso1, p.Extenso}, {Extenso2, p.Extenso2},
                                               {Nominal, p.Nominal}, {Cidade, p.Cidade},   {Dia, p.Dia},
                                               {Mes, p.Mes},       {Ano, p.Ano}};
  for (const auto& [rotulo, ponto] : lugares) rotulo->move(ponto);
  mostrarAtualizado();
}

TPosicoesCheque TDefineCheque::Posicoes() const {
  // The values fill the structure by position, so their order must follow the order of its fields.
  // Label widths are not part of it: narrowing a label changes the screen and not the stored
  // layout.
  return {Valor->pos(), Extenso1->pos(), Extenso2->pos(), Nominal->pos(),
          Cidade->pos(), Dia->pos(),     Mes->pos(),      Ano->pos()};
}

void TDefineCheque::mostrarAtualizado() {
  const TBancoCheque* b = BancoAtual();
  // A bank without a valid date shows the caption alone.
  LbAtualizado->setText(QStringLiteral("Atualizado em ") +
                        (b && b->Atualizado.isValid() ? b->Atualizado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                      : QString()));
}

void TDefineCheque::GravaBanco() {
  TBancoCheque* banco = const_cast<TBancoCheque*>(BancoAtual());
  if (!banco) return;
  const TColunasCheque colunas = ColunasDasPosicoes(Posicoes());
  try {
    // The order matters: if the write throws, the stamp, the columns and the changed flag all keep
    // their old values, and the layout still counts as unsaved.
    banco->Atualizado = GravarPosicoesCheque(banco->Recno, colunas, true);
    banco->Colunas = colunas;
    m_alterado = false;
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar a configuração: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  mostrarAtualizado();
}

void TDefineCheque::ImprimirClick() {
  GravaBanco();
  const TBancoCheque* banco = BancoAtual();
  // After the save above, a flag still set means that the write failed. Stopping here avoids a
  // preview of places that were not stored.
  if (!banco || m_alterado) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TChequeImpressao cheque;
  cheque.Valor->setText(Valor->text());
  cheque.ValorExtenso = {Extenso1->text(), Extenso2->text()};
  cheque.Nominal->setText(Nominal->text());
  cheque.Cidade->setText(Cidade->text());
  cheque.Dia->setText(Dia->text());
  cheque.Mes->setText(Mes->text());
  cheque.Ano->setText(Ano->text());
  // Places the texts from the saved columns instead of the labels, so the preview shows what a
  // later print would read.
  cheque.Posicionar(PosicoesDasColunas(banco->Colunas));
  // The normal cursor returns before the preview opens, as the user works in that window. `cheque`
  // is local, so it must not be used after this method ends.
  QApplication::restoreOverrideCursor();
  FormProceda->PrepararRelatorio(this, &cheque, nullptr, nullptr, nullptr, QStringLiteral("VNF"));
}

bool TDefineCheque::eventFilter(QObject* objeto, QEvent* evento) {
  auto* rotulo = qobject_cast<QLabel*>(objeto);
  // True just for the sample texts on the cheque; labels such as `Status` have another parent.
  const bool texto = rotulo && rotulo->parentWidget() == ModeloCheque;
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::RightButton && (objeto == ModeloCheque || objeto == Help)) {
        if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
        return true;
      }
      if (m->button() != Qt::LeftButton) break;
      if (texto) {
        m_alterado = true;
        m_arrastado = rotulo;
        m_estreitando = m->position().toPoint().x() >= rotulo->width() - kBordaCheque;
        // Screen coordinates are used because the label moves under the pointer, which would shift
        // coordinates relative to the label.
        m_pega = m->globalPosition().toPoint();
        return true;
      }
      // A click on the bare cheque also marks the layout as changed, so closing will ask.
      if (objeto == ModeloCheque) m_alterado = true;
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(evento);
      ReiniciarTempoFilme();
      if (m_arrastado && (m->buttons() & Qt::LeftButton)) {
        const QPoint global = m->globalPosition().toPoint();
        if (m_estreitando) {
          // Narrowed one pixel a move while the pointer is left of the edge.
          const int borda = m_arrastado->mapToGlobal(QPoint(m_arrastado->width(), 0)).x();
          if (global.x() < borda - kBordaCheque) m_arrastado->resize(m_arrastado->width() - 1, m_arrastado->height());
        } else {
          // Moves by the distance since the last event and then takes the new point as the start.
          // From (500, 300) to (504, 298), a label at (100, 40) goes to (104, 38). Without the
          // update below, earlier distances would be added again.
          m_arrastado->move(m_arrastado->pos() + (global - m_pega));
          m_pega = global;
        }
        Coordenadas->setText(QStringLiteral("( %1 , %2 )").arg(m_arrastado->x()).arg(m_arrastado->y()));
        return true;
      }
      // Reached when nothing is being dragged: shows which action a press would start and where
      // the label is.
      if (texto) {
        const int x = m->position().toPoint().x();
        rotulo->setCursor(x >= rotulo->width() - kBordaCheque ? Qt::SplitHCursor : Qt::ArrowCursor);
        Status->setText(QStringLiteral("Em Foco -> ") + rotulo->property("dica").toString());
        Coordenadas->setText(QStringLiteral("( %1 , %2 )").arg(rotulo->x()).arg(rotulo->y()));
      } else if (objeto == ModeloCheque) {
        const int y = m->position().toPoint().y();
        ModeloCheque->setCursor(y >= ModeloCheque->height() - kBordaCheque ? Qt::SplitVCursor : Qt::ArrowCursor);
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (m_arrastado) {
        m_arrastado = nullptr;
        return true;
      }
      break;
    case QEvent::KeyPress:
      // Escape pressed in the bank list is handled here, before the combo box sees it;
      // `keyPressEvent` covers the key when it reaches the window itself.
      if (objeto == NomeBanco && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        close();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TDefineCheque::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TDefineCheque::closeEvent(QCloseEvent* evento) {
  // The flag is set before the question, so another close request while the message is open does
  // not ask a second time. Selecting another bank does not reset `m_alterado`, and "SIM" saves the
  // places for the bank selected at that moment.
  if (!m_fechando) {
    m_fechando = true;
    if (m_alterado &&
        MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", O Lay-Out foi Alterado deseja grava-lo ?"), kResponda,
                        QStringLiteral("?")) == QLatin1String("SIM"))
      GravaBanco();
  }
  QApplication::restoreOverrideCursor();
  evento->accept();
}

bool AbrirDefineCheque(const QStringList& argumentos) {
  if (!FormProceda) return false;
  // A window already open is just brought forward; the account in the arguments is not applied to
  // it.
  if (DefineCheque) {
    DefineCheque->raise();
    DefineCheque->activateWindow();
    return true;
  }
  DefineCheque = new TDefineCheque;
  // `value(0)` gives an empty text when there is no argument, which opens the window on the first
  // bank.
  DefineCheque->MostraConfiguracaoCheque(argumentos.value(0));
  return true;
}
