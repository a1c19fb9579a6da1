// The simplest layout designers (bill, payment booklet): one plain area
// without bands, zoom or paper list holding the field labels directly, and
// the paper's height and width typed into two edits bound to the layout
// row. The labels move and widen with the designers' drag mechanism; a
// typed paper size lives in the edited row and is stored by the next save.
#pragma once

#include <QSize>
#include <functional>
#include <vector>

#include "printing/telas/desenho_layout.h"

class QLineEdit;
class TRelatorio;

class TDesenhoSimples : public TDesenhoLayout {
  Q_OBJECT
public:
  ~TDesenhoSimples() override;

  QLineEdit *EdPapelAlt = nullptr, *EdPapelLargura = nullptr;

  // Load: every label from its three columns (NULL gives 0) and the paper
  // edits from the row.
  void AssimilaCFDP();
  // Save: the places of every label and `Atualizado`, with the paper as typed.
  void GravaConfig() override;

protected:
  // `unidade` is the paper's unit as the edits' captions show it ("mm", "pxs").
  TDesenhoSimples(const QString& nome, const QString& titulo, const QString& tabela, std::vector<TCampoLayout> campos,
                  const QSize& area, const QString& unidade, QWidget* parent);
  void Socorro(QWidget* componente) override;
  const std::vector<TCampoLayout>& Campos() const { return m_campos; }
  // The test print: `preparar` writes the sample and opens the report (a
  // database failure is told and nothing prints), then the report is shown
  // in the mode given and the focus comes back to the designer.
  void ImpressaoDeTeste(const std::function<void()>& preparar, TRelatorio& relatorio, const QString& modo);

private:
  std::vector<TCampoLayout> m_campos;
  QSize m_area;
};
