// A page that keeps nothing painted on it, with the stored pages' size and
// units (platform/folha_relatorio.h); defined beside them.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <memory>

class QPaintEngine;

// A page of a report's size (and units) that keeps nothing painted on it: a
// page's painting is run on it to measure what it places, as cheaply as
// painting can be.
class TFolhaConferencia : public QPaintDevice {
public:
  explicit TFolhaConferencia(QSize tamanho);
  ~TFolhaConferencia() override;
  QPaintEngine* paintEngine() const override;

protected:
  int metric(PaintDeviceMetric m) const override;

private:
  QSize m_tamanho;
  std::unique_ptr<QPaintEngine> m_motor;
};

// The metrics of a page of `tamanho` report units (96 to the inch) on a
// device that only takes paint commands (32 bits, one pixel a unit).
int MetricaFolhaConferencia(QSize tamanho, QPaintDevice::PaintDeviceMetric m);
