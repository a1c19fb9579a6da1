/*
 * Shows a list of certificates and returns the one picked. Rows are added in the order of the
 * list, and Escolhido uses the current row's position as an index into the dialog's own copy, so
 * the two must keep the same order. EscolherCertificado wraps the whole run: build, show, read the
 * choice.
 */
#include "nfe/telas/seletor_certificado.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormSeletorCertificado::TFormSeletorCertificado(const QList<TCertificadoInfo>& certificados, const QString& titulo,
                                                 const QString& texto, QWidget* parent)
    : QDialog(parent), m_certificados(certificados), m_lista(new QTreeWidget(this)) {
  setWindowTitle(titulo);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(texto, this));
  m_lista->setRootIsDecorated(false);
  m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
  m_lista->setHeaderLabels({QStringLiteral("Emitido para"), QStringLiteral("Emitido por"),
                            QStringLiteral("Validade"), QStringLiteral("Número de série")});
  // Columns follow the header labels above. The expiry is shown in local time, so the day can
  // differ from the stored one: 01:00 UTC on the 10th reads as the 9th at UTC-3.
  for (const TCertificadoInfo& c : certificados)
    new QTreeWidgetItem(m_lista, {c.NomeTitular, c.NomeEmissor, c.ValidoAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")),
                                  c.NumeroSerie});
  m_lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Preselects the first row, so Ok has a choice to return from the start.
  if (m_lista->topLevelItemCount() > 0) m_lista->setCurrentItem(m_lista->topLevelItem(0));
  layout->addWidget(m_lista);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // With an empty list there is nothing to accept, which leaves cancelling as the way out.
  botoes->button(QDialogButtonBox::Ok)->setEnabled(!certificados.isEmpty());
  botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_lista, &QTreeWidget::itemActivated, this, &QDialog::accept);
  layout->addWidget(botoes);
  resize(720, 320);
}

std::optional<TCertificadoInfo> TFormSeletorCertificado::Escolhido() const {
  // Gives -1 when no row is current, which the range check below turns into no choice.
  const int i = m_lista->indexOfTopLevelItem(m_lista->currentItem());
  // The preselected row stays current after a cancel, so the dialog's result has to be tested as
  // well as the index.
  if (result() != QDialog::Accepted || i < 0 || i >= m_certificados.size()) return std::nullopt;
  return m_certificados.at(i);
}

std::optional<TCertificadoInfo> EscolherCertificado(const QList<TCertificadoInfo>& certificados, const QString& titulo,
                                                    const QString& texto) {
  // Over the window that asked, modal to it: the keys go back to it after.
  TFormSeletorCertificado dialogo(certificados, titulo, texto, QApplication::activeWindow());
  dialogo.setWindowModality(Qt::WindowModal);
  dialogo.exec();
  return dialogo.Escolhido();
}
