#include "reports/generico02.h"

QPointer<TGenerico02> Generico02;

TGenerico02& CriarGenerico02() {
  if (!Generico02) Generico02 = new TGenerico02;
  return *Generico02;
}

TGenerico02::TGenerico02(QWidget* parent)
    : QWidget(parent),
      PrGenerico02(new TRelatorioSecoes(this)),
      Imagem(PrGenerico02->Imagem),
      TituloPrincipal(PrGenerico02->TituloPrincipal),
      TituloSecundario(PrGenerico02->TituloSecundario),
      TituloTerciario(PrGenerico02->TituloTerciario),
      MasterLabel(PrGenerico02->MasterLabel),
      MasterDb(PrGenerico02->MasterDb) {
  setObjectName(QStringLiteral("Generico02"));
  PrGenerico02->setObjectName(QStringLiteral("PrGenerico02"));
  hide();
}
