// The label report: the rows of the slot table `codbarra` printed one label
// band each on the layout of the workstation's label type ("Genérica",
// "Vários Preços" or a "JetForm" sheet), with the band between label rows
// and the page footer, paged over the report's paper. Barcodes are drawn by
// the program's own encoders; a code the symbology cannot carry prints as
// its text without bars.
#pragma once

#include <QMap>
#include <QString>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "stock/regras/etiquetas_layout.h"

class TImpCodigoBarra : public TRelatorio {
  Q_OBJECT
public:
  TImpCodigoBarra(RegrasEtiquetas::TFolhaEtiqueta folha, std::vector<QMap<QString, QString>> linhas,
                  QWidget* parent = nullptr);

  RegrasEtiquetas::TFolhaEtiqueta Folha;
  // The slot rows by lower-case column name.
  std::vector<QMap<QString, QString>> Linhas;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

  // One label band with its top-left corner at `origem` (report units); a
  // code or price that does not fit its box is added to `naoImpressos`.
  static void PintarBanda(QPainter& pintor, const RegrasEtiquetas::TFolhaEtiqueta& folha,
                          const QMap<QString, QString>& linha, const QPointF& origem,
                          QStringList* naoImpressos = nullptr);

private:
  struct TBandaPosta {
    int Linha = -1;  // -1: the band between label rows
    int Y = 0;
  };
  std::vector<std::vector<TBandaPosta>> m_paginas;
};
