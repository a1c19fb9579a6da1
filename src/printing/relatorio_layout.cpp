/*
 * Manages the life of the report's picture folder, made for the first picture saved and removed
 * together with the report.
 */
#include "printing/relatorio_layout.h"

#include <QPixmap>
#include <QTemporaryDir>

TRelatorioLayout::TRelatorioLayout(QWidget* parent) : TRelatorio(parent) {}

TRelatorioLayout::~TRelatorioLayout() = default;

QString TRelatorioLayout::ArquivoFigura(const QString& nome, const QPixmap& figura) {
  if (figura.isNull()) return QString();
  if (!m_pastaFiguras) m_pastaFiguras = std::make_unique<QTemporaryDir>();
  // Reusing a name overwrites the earlier picture.
  const QString arquivo = m_pastaFiguras->filePath(nome + QStringLiteral(".png"));
  return figura.save(arquivo) ? arquivo : QString();
}
