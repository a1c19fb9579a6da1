// The master/detail report form: its report `PrGenerico02` prints a section
// per master row with its detail rows, the section sum and the final sums
// (see `TRelatorioSecoes`); the form's labels are the report's own.
#pragma once

#include <QPointer>
#include <QWidget>

#include "reports/relatorio_secoes.h"

class TGenerico02 : public QWidget {
  Q_OBJECT
public:
  explicit TGenerico02(QWidget* parent = nullptr);

  TRelatorioSecoes* PrGenerico02;
  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
  QLabel* TituloTerciario;
  QLabel* MasterLabel;
  QLabel* MasterDb;
};

// Created on demand by `CriarGenerico02()` and kept.
extern QPointer<TGenerico02> Generico02;
TGenerico02& CriarGenerico02();
