// The single-choice dialog of the personal store's certificates, set as the
// certificate selector of the NF-e settings when the module registers.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/certificados.h"

class QTreeWidget;

class TFormSeletorCertificado : public QDialog {
  Q_OBJECT
public:
  TFormSeletorCertificado(const QList<TCertificadoInfo>& certificados, const QString& titulo, const QString& texto,
                          QWidget* parent = nullptr);
  // The chosen certificate once the dialog was accepted.
  std::optional<TCertificadoInfo> Escolhido() const;
  QTreeWidget* Lista() const { return m_lista; }

private:
  QList<TCertificadoInfo> m_certificados;
  QTreeWidget* m_lista;
};

// Shows the dialog modally; nothing when cancelled.
std::optional<TCertificadoInfo> EscolherCertificado(const QList<TCertificadoInfo>& certificados, const QString& titulo,
                                                    const QString& texto);
