#include "shell/menu_principal.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shared/proceda.h"
#include "shell/marketing.h"

TMenuPrincipal* MenuPrincipal = nullptr;

TMenuPrincipal::TMenuPrincipal(QWidget* parent) : QWidget(parent) {
  MenuPrincipal = this;
  setObjectName(QStringLiteral("MenuPrincipal"));
  auto* layout = new QVBoxLayout(this);
  m_situacao = new QLabel(this);
  m_situacao->setWordWrap(true);
  layout->addWidget(m_situacao, 1);
  SistemaOperacional = new QLabel(this);
  SistemaOperacional->setObjectName(QStringLiteral("SistemaOperacional"));
  layout->addWidget(SistemaOperacional);
  resize(560, 180);
}

TMenuPrincipal::~TMenuPrincipal() {
  if (MenuPrincipal == this) MenuPrincipal = nullptr;
}

void TMenuPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (m_mostrado) return;
  m_mostrado = true;
  setWindowTitle(QStringLiteral("Varnel Fiscal PAF - Versão ") + VersaoExecutavel);
  QString texto = QStringLiteral("Sistema iniciado.");
  if (FormProceda && FormProceda->VarnelRede.Connected())
    texto += QStringLiteral("\nBanco de dados \"%1\" (%2), %3.")
                 .arg(FormProceda->VarnelRede.Database, FormProceda->TipoMicro.Text, FormProceda->DataDisplay.Text);
  texto += QStringLiteral("\nA seguir: a entrada do usuário (login).");
  m_situacao->setText(texto);
  delete Marketing;
}

void TMenuPrincipal::Restaurar() {
  hide();
  showNormal();
  raise();
  activateWindow();
}
