/*
 * Keeps one hidden form whose labels, cells and bands are aliases of widgets that its report
 * creates. The constructor builds the report and copies its pointers, so a caller that sets a
 * caption on the form changes what the report prints. CriarGenerico02 hands out the same form on
 * each call until it is destroyed.
 */
#include "reports/generico02.h"

#include "shared/proceda.h"

QPointer<TGenerico02> Generico02;

TGenerico02& CriarGenerico02() {
  // QPointer turns null when the form is destroyed, so the next call builds a new one instead of
  // following a dangling pointer.
  if (!Generico02) Generico02 = new TGenerico02;
  return *Generico02;
}

// PrGenerico02 is declared before the members that read through it, so it is initialised first;
// moving its declaration below them would read an unset pointer.
TGenerico02::TGenerico02(QWidget* parent)
    : QWidget(parent),
      PrGenerico02(new TRelatorioSecoes(this)),
      Imagem(PrGenerico02->Imagem),
      TituloPrincipal(PrGenerico02->TituloPrincipal),
      TituloSecundario(PrGenerico02->TituloSecundario),
      TituloTerciario(PrGenerico02->TituloTerciario),
      MasterLabel(PrGenerico02->MasterLabel),
      MasterDb(PrGenerico02->MasterDb),
      MasterComplementoLabel(PrGenerico02->MasterComplementoLabel),
      MasterComplemento(PrGenerico02->MasterComplemento),
      Lbx(PrGenerico02->Lbx),
      Mbx(PrGenerico02->Mbx),
      MbDetalhada(PrGenerico02->MbDetalhada),
      TotalizadorParcial(PrGenerico02->TotalizadorParcial),
      SomaParcial1(PrGenerico02->SomaParcial(1)),
      SomaParcial2(PrGenerico02->SomaParcial(2)),
      SomaParcial3(PrGenerico02->SomaParcial(3)),
      SomaParcial4(PrGenerico02->SomaParcial(4)),
      SomaParcial5(PrGenerico02->SomaParcial(5)),
      SomaParcialLabel1(PrGenerico02->SomaParcialLabel(1)),
      SomaParcialLabel2(PrGenerico02->SomaParcialLabel(2)),
      SomaParcialLabel3(PrGenerico02->SomaParcialLabel(3)),
      SomaParcialLabel4(PrGenerico02->SomaParcialLabel(4)),
      Totalizador(PrGenerico02->Totalizador),
      Soma1(PrGenerico02->SomaGeral(1)),
      Soma2(PrGenerico02->SomaGeral(2)),
      Soma3(PrGenerico02->SomaGeral(3)),
      SomaLabel1(PrGenerico02->SomaLabel(1)),
      SomaLabel2(PrGenerico02->SomaLabel(2)),
      SomaLabel3(PrGenerico02->SomaLabel(3)),
      QrRodape(PrGenerico02->QrRodape) {
  setObjectName(QStringLiteral("Generico02"));
  PrGenerico02->setObjectName(QStringLiteral("PrGenerico02"));
  PrGenerico02->MestreEmCaixa = true;
  // The page: A4 when the network asks for it, else the same size as a paper of its own.
  const bool a4 = FormProceda && FormProceda->OpcaoAtiva(QStringLiteral("usarpapela4"));
  PrGenerico02->TamanhoPapel =
      a4 ? QPageSize(QPageSize::A4) : QPageSize(QSizeF(210, 297), QPageSize::Millimeter, QStringLiteral("Generico"));
  MasterLabel->setText(QStringLiteral("Grupo:"));
  hide();
}
