#include "payment/telas/cx_fecha_caixa_operador.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "payment/dados/fechamento_operador_dados.h"
#include "payment/telas/dialogo_movimento_caixa.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/teclas_adiante.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

TCxFechaCaixaOperador::TCxFechaCaixaOperador(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CxFechaCaixaOperador"));
  setWindowTitle(QStringLiteral(" Fechar Caixa Operador"));
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnFechamento = new QFrame(this);
  PnFechamento->setObjectName(QStringLiteral("PnFechamento"));
  fora->addWidget(PnFechamento);
  auto* grade = new QGridLayout(PnFechamento);
  LbTitulo = new QLabel(QStringLiteral("Fechamento de Caixa Operador"), PnFechamento);
  LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
  LbTitulo->setAlignment(Qt::AlignCenter);
  PintarTituloCaixa(LbTitulo);
  const QColor solida = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  grade->addWidget(LbTitulo, 0, 0, 1, 2);
  auto rotulo = [&](const QString& texto, int linha) {
    auto* l = new QLabel(texto, PnFechamento);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, solida);
    l->setPalette(p);
    grade->addWidget(l, linha, 0);
  };
  rotulo(QStringLiteral("Data"), 1);
  FechamentoData = new QLineEdit(PnFechamento);
  FechamentoData->setObjectName(QStringLiteral("FechamentoData"));
  FechamentoData->setInputMask(QStringLiteral("99/99/9999"));
  FechamentoData->setMaximumWidth(120);
  grade->addWidget(FechamentoData, 1, 1);
  rotulo(QStringLiteral(" Caixa"), 2);
  FechamentoCaixa = new QLineEdit(PnFechamento);
  FechamentoCaixa->setObjectName(QStringLiteral("FechamentoCaixa"));
  FechamentoCaixa->setMaximumWidth(60);
  grade->addWidget(FechamentoCaixa, 2, 1);
  rotulo(QStringLiteral("Usuário Específico"), 3);
  FechamentoOperador = new QComboBox(PnFechamento);
  FechamentoOperador->setObjectName(QStringLiteral("FechamentoOperador"));
  FechamentoOperador->setMinimumWidth(260);
  grade->addWidget(FechamentoOperador, 3, 1);
  GFechamento = new QProgressBar(PnFechamento);
  GFechamento->setObjectName(QStringLiteral("GFechamento"));
  GFechamento->setValue(0);
  grade->addWidget(GFechamento, 4, 0, 1, 2);
  grade->addLayout(BotoesSigaSair(PnFechamento, BtSiga, BtSair), 5, 0, 1, 2);
  for (QWidget* w : {static_cast<QWidget*>(FechamentoData), static_cast<QWidget*>(FechamentoCaixa),
                     static_cast<QWidget*>(FechamentoOperador)})
    w->installEventFilter(this);
  connect(BtSiga, &QPushButton::clicked, this, &TCxFechaCaixaOperador::FechamentoSigaClick);
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
  MostrarModal = [this] { ExecutarModal(*this); };
}

TCxFechaCaixaOperador::~TCxFechaCaixaOperador() = default;

void TCxFechaCaixaOperador::executar() {
  TFormProceda& h = AtalhosHub::hub();
  adjustSize();
  if (const QScreen* tela = QApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  FechamentoData->setText(h.DataDisplay.Text);
  FechamentoCaixa->setText(h.NumeroCaixa.Text);
  h.PreencheCombo(FechamentoOperador, h.VarnelRede, QStringLiteral("vendedor"), QStringLiteral("Apelido"),
                  QStringLiteral("direitosenha is not null and direitosenha<>'' and (demissao is null or demissao=0)"),
                  true);
  FechamentoOperador->setCurrentIndex(FechamentoOperador->findText(h.ApelidoUsuario.Text));
  TFormProceda::FocaControle(FechamentoData);
  if (MostrarModal) MostrarModal();
}

bool TCxFechaCaixaOperador::eventFilter(QObject* objeto, QEvent* evento) {
  auto* edit = qobject_cast<QLineEdit*>(objeto);
  if (edit && evento->type() == QEvent::FocusIn) {
    edit->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    SelecionarAoAssentar(edit);
  } else if (edit && evento->type() == QEvent::FocusOut) {
    edit->setStyleSheet(QString());
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (FormProceda && objeto != FechamentoCaixa) ReiniciarTimer(FormProceda->TempoFilme);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      if (objeto == FechamentoOperador)
        FechamentoSigaClick();
      else
        focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TCxFechaCaixaOperador::FechamentoSigaClick() {
  TFormProceda& h = AtalhosHub::hub();
  const QDate data = QDate::fromString(FechamentoData->text(), QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", data inválida !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(FechamentoData);
    return;
  }
  TFechamentoOperador f;
  f.Empresa = h.EmpresaPadrao.Text;
  f.Data = data;
  f.Operador = FechamentoOperador->currentText();
  f.NumeroCaixa = FechamentoCaixa->text().trimmed();
  ResultadoFechamentoOperador r;
  try {
    r = ApurarCaixaOperador(f, [this](int linha, int linhas) {
      GFechamento->setMaximum(linhas);
      GFechamento->setValue(linha);
    });
  } catch (const ErroBanco& erro) {
    GFechamento->setValue(0);
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível fechar o caixa: ") + erro.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(FechamentoData);
    return;
  }
  if (r != ResultadoFechamentoOperador::Apurado) {
    MostrarMensagem(AtalhosHub::apelido() + (r == ResultadoFechamentoOperador::JaFechado
                                                 ? QStringLiteral(", Caixa ja foi fechado !!!")
                                                 : QStringLiteral(", não existem lançamentos para as especificações "
                                                                  "definidas verifique !!!")),
                    kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(FechamentoData);
    return;
  }
  // 6. The operator's open closings on the closing screen.
  GFechamento->setValue(0);
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TCxFechaCaixaSupervidor.EditarCaixaOperador"), {f.Operador});
  PnFechamento->hide();
  accept();
}
