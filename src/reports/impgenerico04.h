// The master/detail report on letter paper with a heading of up to three
// label/field pairs per master row (`MLb01`-`MLb03` over `MDb01`-`MDb03`,
// the field named in the value's hint, each at the left edge and width the
// caller gives; the second and third print only with a field), the detail
// rows of that row in the columns `Lb01`-`Lb10`/`Db01`-`Db10` at their
// captions' places, and the summary sum `SomaLabel1`/`Soma1` (an expression
// of sums over the master rows). The collection's analytic list prints
// each title with its customer's contacts under it.
#pragma once

#include <QPointer>

#include "reports/relatorio_secoes.h"

class TImpGenerico04 : public TRelatorioSecoes {
  Q_OBJECT
public:
  explicit TImpGenerico04(QWidget* parent = nullptr);

  // Master pair n (1 to 3): caption over the field named in the value's hint.
  QLabel* MLb(int n);
  QLabel* MDb(int n);
  // The pair's caption and field, at the places it already has.
  void DefinirMestre(int n, const QString& rotulo, const QString& campo);
  // The same with the caption's and the value's left edges and widths.
  void DefinirMestre(int n, const QString& rotulo, int esquerdaRotulo, int larguraRotulo, const QString& campo,
                     int esquerdaCampo, int larguraCampo);
  // The summary line: its caption and expression ("SUM(RecPag.ValorPrevisto)").
  void DefinirSoma(const QString& rotulo, const QString& expressao);
  // Clears the master pairs as well (back to their first places).
  void LimparMestre();

protected:
  std::vector<ParMestre> ParesMestre(const QString& chave) const override;

private:
  QLabel* m_mestre[3][2] = {};
};

// Created on demand by `CriarImpGenerico04()` and kept (the preview may
// still show its pages after the caller returned).
extern QPointer<TImpGenerico04> ImpGenerico04;
TImpGenerico04& CriarImpGenerico04();
