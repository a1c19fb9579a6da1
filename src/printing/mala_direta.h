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
  // The label paper in millimetres; empty keeps the printer's paper.
  void DefinirPapel(const QSizeF& milimetros);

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
