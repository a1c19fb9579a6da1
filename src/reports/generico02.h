// The master/detail report form: its report `PrGenerico02` prints, for each
// master row, a boxed master line (`MasterLabel`, `MasterDb` and the
// optional second value `MasterComplementoLabel`/`MasterComplemento`), the
// column captions and the master's detail rows when it has any, and the
// partial sums; the grand sums after the last master (see
// `TRelatorioSecoes`, whose boxed layout it uses). The form's labels are the
// report's own.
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
  QLabel* MasterComplementoLabel;
  TCelulaLista* MasterComplemento;
  QLabel* Lbx;
  TCelulaLista* Mbx;
  TCelulaLista* MbDetalhada;
  QWidget* TotalizadorParcial;
  TCelulaLista* SomaParcial1;
  TCelulaLista* SomaParcial2;
  TCelulaLista* SomaParcial3;
  TCelulaLista* SomaParcial4;
  TCelulaLista* SomaParcial5;
  QLabel* SomaParcialLabel1;
  QLabel* SomaParcialLabel2;
  QLabel* SomaParcialLabel3;
  QLabel* SomaParcialLabel4;
  QWidget* Totalizador;
  TCelulaLista* Soma1;
  TCelulaLista* Soma2;
  TCelulaLista* Soma3;
  QLabel* SomaLabel1;
  QLabel* SomaLabel2;
  QLabel* SomaLabel3;
  QWidget* QrRodape;
  // Column n (from 1): caption over cell (the report's own).
  QLabel* Lb(int n) { return PrGenerico02->Lb(n); }
  TCelulaLista* Db(int n) { return PrGenerico02->Db(n); }
};

// Created on demand by `CriarGenerico02()` and kept.
extern QPointer<TGenerico02> Generico02;
TGenerico02& CriarGenerico02();
