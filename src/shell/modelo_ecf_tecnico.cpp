/*
 * Lets a technician pick the fiscal printer model once a supervisor's release is given. Definir
 * runs the whole sequence: it asks for the release, shows the dialog modally, hands the model back
 * through its reference argument and logs the choice. The dialog accepts either an empty model or
 * one the catalogue knows. It does not save the setting, so the caller has to do that with the
 * returned text.
 */
#include "shell/modelo_ecf_tecnico.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fiscal_printer/catalogo_ecf.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TModeloEcfTecnico::TModeloEcfTecnico(const QString& atual, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ModeloEcfTecnico"));
  setWindowTitle(QStringLiteral("Modelo da Impressora Fiscal - Técnico"));
  auto* raiz = new QVBoxLayout(this);
  auto* explica = new QLabel(QStringLiteral("Escolha o modelo da impressora fiscal ligada a este micro. Depois "
                                            "grave a configuração para que o modelo passe a valer."),
                             this);
  explica->setWordWrap(true);
  raiz->addWidget(explica);
  auto* f = new QFormLayout;
  CbModeloEcf = new QComboBox(this);
  CbModeloEcf->setObjectName(QStringLiteral("CbModeloEcf"));
  // The box is editable, so it can hold text that is not in the list; BtGravarClick checks it
  // against the catalogue. NoInsert keeps Enter from adding typed text as a new item.
  CbModeloEcf->setEditable(true);
  CbModeloEcf->setInsertPolicy(QComboBox::NoInsert);
  CbModeloEcf->addItem(QString());
  for (const TModeloEcf& m : CatalogoEcf()) CbModeloEcf->addItem(QLatin1String(m.Nome));
  // In an editable box this sets the text even when no item matches, so a current model missing
  // from the catalogue is still shown.
  CbModeloEcf->setCurrentText(atual);
  f->addRow(QStringLiteral("Modelo da Impressora Fiscal"), CbModeloEcf);
  raiz->addLayout(f);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  BtGravar = new QPushButton(QStringLiteral("&Gravar"), this);
  BtGravar->setObjectName(QStringLiteral("BtGravar"));
  // Enter in the model's box saves.
  BtGravar->setDefault(true);
  BtSaida = new QPushButton(QStringLiteral("Esc - Saída"), this);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  botoes->addWidget(BtGravar);
  botoes->addWidget(BtSaida);
  raiz->addLayout(botoes);
  connect(BtGravar, &QPushButton::clicked, this, &TModeloEcfTecnico::BtGravarClick);
  connect(BtSaida, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, sizeHint().height());
  CbModeloEcf->setFocus();
}

// Trimming makes a box holding only spaces count as no model.
QString TModeloEcfTecnico::Modelo() const { return CbModeloEcf->currentText().trimmed(); }

void TModeloEcfTecnico::BtGravarClick() {
  const QString modelo = Modelo();
  // An empty model skips the lookup because it is a valid choice. On a refusal the dialog stays
  // open with the typed text intact.
  if (!modelo.isEmpty() && !ModeloDoCatalogo(modelo)) {
    MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) +
                        QStringLiteral(", modelo de impressora fiscal não encontrado na relação [") + modelo +
                        QStringLiteral("] !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    CbModeloEcf->setFocus();
    return;
  }
  accept();
}

// `modelo` is written only after the dialog is accepted; a denied release or a cancel returns
// false and leaves the caller's value untouched.
bool TModeloEcfTecnico::Definir(const QString& atual, QString& modelo, QWidget* parent) {
  if (!PedirLiberacao(QStringLiteral("Modelo da Impressora Fiscal"), QStringLiteral("SUPERVISOR"),
                      QStringLiteral("Definição do modelo da impressora fiscal pelo técnico"), true, 0x00FFFF, 0,
                      QString()))
    return false;
  TModeloEcfTecnico janela(atual, parent);
  if (ExecutarModal(janela) != QDialog::Accepted) return false;
  modelo = janela.Modelo();
  // An empty choice is logged too, and shows as [].
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Impressora Fiscal"),
                             QStringLiteral("Modelo da impressora fiscal definido pelo técnico: [") + modelo +
                                 QLatin1Char(']'));
  return true;
}
