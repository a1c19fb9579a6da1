/*
 * Builds a small entry dialog with a read-only drawer field, an amount, a payment form and a
 * purpose, and steers it from the keyboard. The constructor creates the fields and routes their
 * events through one event filter, which highlights the focused field, opens the payment form list
 * and turns Enter into "next field" or "confirm". Confirming by key or by button ends in the same
 * BtSigaClick. The free functions at the end supply the button row, the title colours and the
 * right-click help, and they tolerate a missing FormProceda or Variaveis.
 */
#include "payment/telas/dialogo_movimento_caixa.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

TDialogoMovimentoCaixa::TDialogoMovimentoCaixa(const TNomes& nomes, QWidget* parent)
    : QDialog(parent), m_condicaoFormas(nomes.CondicaoFormas) {
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnReceber = new QFrame(this);
  PnReceber->setObjectName(QStringLiteral("PnReceber"));
  fora->addWidget(PnReceber);
  auto* grade = new QGridLayout(PnReceber);
  LbTitulo = new QLabel(nomes.Titulo, PnReceber);
  PintarTituloCaixa(LbTitulo);
  grade->addWidget(LbTitulo, 0, 0, 1, 2);
  // Creation order matters: it gives the tab order that focusNextChild follows when Enter is
  // pressed. The field's name becomes its object name, which the right-click help passes on as its
  // topic.
  const auto campo = [&](const char* nome, const char* rotulo, int linha) {
    auto* l = new QLabel(QString::fromUtf8(rotulo), PnReceber);
    l->setObjectName(QStringLiteral("Lb") + QString::fromLatin1(nome));
    auto* e = new QLineEdit(PnReceber);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    grade->addWidget(l, linha, 0);
    grade->addWidget(e, linha, 1);
    return e;
  };
  EdCaixa = campo("EdCaixa", " Caixa", 1);
  EdCaixa->setReadOnly(true);
  // Only shown: the keys start on the amount.
  EdCaixa->setFocusPolicy(Qt::NoFocus);
  EdCaixa->setMaximumWidth(60);
  EdValor = campo(nomes.Valor, " Valor", 2);
  EdValor->setText(QStringLiteral("0,00"));
  // An amount is digits with thousands points and a decimal comma (a sign
  // only to be told it is refused): letters never get in.
  EdValor->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]*)?")), EdValor));
  EdForma = campo(nomes.Forma, " Forma de Pagamento", 3);
  EdFinalidade = campo(nomes.Finalidade, " Finalidade", 4);
  EdFinalidade->setMinimumWidth(320);
  // Fills BtSiga and BtSair by reference, so the connections below must come after it.
  grade->addLayout(BotoesSigaSair(PnReceber, BtSiga, BtSair), 5, 0, 1, 2);
  // findChildren takes a snapshot, so a control created after this call would get no help.
  LigarAjudaDosControles(PnReceber->findChildren<QWidget*>());
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(BtSiga); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
}

void TDialogoMovimentoCaixa::focar(QWidget* controle) { TFormProceda::FocaControle(controle); }

// Returning true swallows the event; focus events fall through to the base so the field still
// handles them itself.
bool TDialogoMovimentoCaixa::eventFilter(QObject* objeto, QEvent* evento) {
  auto* edit = qobject_cast<QLineEdit*>(objeto);
  if (!edit) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusIn) {
    if (!edit->isReadOnly()) edit->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    edit->selectAll();
    // Reaching a field makes Siga usable again if it had been disabled.
    BtSiga->setEnabled(true);
    if (edit == EdForma && !edit->isReadOnly() && FormProceda &&
        ListaAoChegar(edit, static_cast<QFocusEvent*>(evento))) {
      ArgumentosPesquisaCombo a;
      a.Tabela = QStringLiteral("formapag");
      a.Banco = FormProceda->BancoFormas();
      a.Coluna = QStringLiteral("descricao");
      a.Condicao = m_condicaoFormas;
      // The list opens flush under the field, in screen coordinates: a field at y 400 with height
      // 24 gives Topo 424.
      const QPoint canto = edit->mapToGlobal(QPoint(0, edit->height()));
      a.Topo = canto.y();
      a.Esquerda = canto.x();
      a.Largura = edit->width();
      a.Altura = 150;
      a.ControleDestino = edit;
      a.ProximoControle = EdFinalidade;
      FormProceda->PesquisaCombo(a);
    }
  } else if (evento->type() == QEvent::FocusOut) {
    if (!edit->isReadOnly()) edit->setStyleSheet(QString());
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Runs before the Enter and point branches return, so those keys restart the timer too.
    if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      // With the purpose fixed (the drawer's opening) the amount is all
      // there is to type: Enter on it confirms.
      if (edit == EdFinalidade || (edit == EdValor && EdFinalidade->isReadOnly()))
        BtSigaClick(BtSiga);
      else
        focusNextChild();
      // Keeps Enter from reaching QDialog, which would otherwise click its default button.
      return true;
    }
    // The numeric keypad's point serves as the decimal comma: "12" becomes "12,". In the amount,
    // insert() obeys the validator, so a second point, giving "12,,", is refused.
    if (tecla->text() == QLatin1String(".")) {
      edit->insert(QStringLiteral(","));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// The layout is returned without a parent; the caller must add it to another layout, which then
// owns it. The buttons belong to pai.
QHBoxLayout* BotoesSigaSair(QWidget* pai, QPushButton*& siga, QPushButton*& sair) {
  auto* botoes = new QHBoxLayout;
  siga = new QPushButton(QStringLiteral("Siga"), pai);
  siga->setObjectName(QStringLiteral("BtSiga"));
  siga->setToolTip(QStringLiteral("Executar"));
  sair = new QPushButton(QStringLiteral("Sair"), pai);
  sair->setObjectName(QStringLiteral("BtSair"));
  sair->setToolTip(QStringLiteral("saída"));
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  siga->setIcon(QIcon(pasta + QStringLiteral("/bmp/siga.bmp")));
  sair->setIcon(QIcon(pasta + QStringLiteral("/bmp/saida.bmp")));
  botoes->addStretch();
  botoes->addWidget(siga);
  botoes->addWidget(sair);
  return botoes;
}

void PintarTituloCaixa(QLabel* titulo) {
  const bool lumeNegro = Variaveis && QString(Variaveis->SistemaAtivo) == QLatin1String("Lume Negro");
  QPalette cores = titulo->palette();
  cores.setColor(QPalette::Window, Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57));
  cores.setColor(QPalette::WindowText, lumeNegro ? Qt::black : Qt::white);
  // Without this the label would not paint the Window colour set above.
  titulo->setAutoFillBackground(true);
  titulo->setPalette(cores);
  QFont fonte = titulo->font();
  // Relative to the current size, so call it once per label: 9 points become 13, and a second call
  // would give 17.
  fonte.setPointSize(fonte.pointSize() + 4);
  fonte.setBold(true);
  titulo->setFont(fonte);
}

void LigarAjudaDosControles(const QList<QWidget*>& controles) {
  for (QWidget* w : controles) {
    if (w->objectName().isEmpty()) continue;
    // Replaces the standard context menu, including a line edit's copy and paste entries.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // With w as context the connection ends with the widget. A second call on the same control
    // would connect it twice and ask for help twice per click.
    QObject::connect(w, &QWidget::customContextMenuRequested, w, [w] {
      if (FormProceda) FormProceda->ChamaAjuda(w->objectName());
    });
  }
}
