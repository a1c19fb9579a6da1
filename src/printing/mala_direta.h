// The mailing-label report (`TMalaDireta`): one band per row of the scratch
// table `etiqueta`, holding up to six labels (`ETIQUETA1` ... `ETIQUETA6`)
// side by side, under a top-margin band and with a gap band between label
// rows. The caller lays it out (band heights, each label's place, the labels
// printed across and, when the labels have paper of their own, its size)
// before the preview.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <array>

#include "platform/impressora_relatorio.h"
#include "printing/regras/mala_direta_regras.h"

class TConsulta;

class TMalaDireta : public TRelatorio {
  Q_OBJECT
public:
  explicit TMalaDireta(QWidget* parent = nullptr);

  // The label rows ("Select * from etiqueta"), walked from the first.
  TConsulta* Etiqueta = nullptr;
  // Report pixels (96 per inch).
  int MargemSuperior = 0, AlturaBanda = 0, EntreLinhas = 0;
  int Colunas = 1;  // labels printed across, 1 to 6
  std::array<QRect, 6> Etiquetas;  // place of label k inside the band
  // The label paper in millimetres; empty gives the sheet of the design,
  // 215.9 x 279.4 mm.
  void DefinirPapel(const QSizeF& milimetros);
  // Shapes the sheet from the label settings: paper, top margin, band and
  // gap heights, labels across and each label's place.
  void AplicarConfiguracao(const RegrasMalaDireta::TLayoutMalaDireta& layout);

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  int LinhasPorFolha() const { return m_porFolha; }

private:
  int m_porFolha = 1, m_linhas = 0;
  double m_escala = 1;
};

// Created on demand by `CriarMalaDireta()` and kept (a preview may still
// show its pages after the caller returned).
extern QPointer<TMalaDireta> MalaDireta;
TMalaDireta& CriarMalaDireta();

class QWidget;
// Previews the label rows the caller wrote into the scratch table
// `etiqueta`, shaped by the workstation's label settings; false, after
// telling the user, when the settings or the rows cannot be read.
bool MostrarMalaDireta(QWidget* chamador);
