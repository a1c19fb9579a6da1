#include "verticals/modulo_verticals.h"

#include "shared/proceda.h"
#include "verticals/telas/cad_otica.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/oficina_servico.h"
#include "verticals/telas/tabela_dentista.h"

namespace {

// The service-order screen: created when it is not open, brought to the
// front when it is.
bool verticalsAbrirOficina(const QStringList& a) {
  if (!FormProceda) return false;
  if (OficinaServico) {
    OficinaServico->showMaximized();
    OficinaServico->raise();
    OficinaServico->activateWindow();
    return true;
  }
  (new TOficinaServico)->FormaAtende(a.value(0, QStringLiteral("N")));
  return true;
}

// The vehicle register from the menu: the rights the menu read ("S"/"N":
// include, delete, print, change) and the company.
bool verticalsVeiculos(const QStringList& a, const QString& empresa) {
  if (!FormProceda) return false;
  auto* lista = new TListaVeiculos;
  const auto sim = [&a](int i) { return a.value(i) == QLatin1String("S"); };
  if (a.size() >= 4) lista->AplicarDireitos(sim(0), sim(1), sim(2), sim(3));
  lista->MostraVeiculo(QString(), QString(), false, FormProceda->OpcaoAtiva(QStringLiteral("CaracteresEspeciais")),
                       empresa.isEmpty() ? FormProceda->EmpresaPadrao.Text : empresa);
  return true;
}

}  // namespace

void RegistrarModuloVerticals(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir) {
  definir(QStringLiteral("TOficinaServico.FormaAtende"), verticalsAbrirOficina);
  definir(QStringLiteral("TOficinaServico"), verticalsAbrirOficina);
  definir(QStringLiteral("TListaVeiculos.MostraVeiculo"),
          [](const QStringList& a) { return verticalsVeiculos(a, a.value(5)); });
  definir(QStringLiteral("TListaVeiculos"), [](const QStringList& a) { return verticalsVeiculos(a, QString()); });
  // The dentist register (also the optical store's doctors).
  const auto dentistas = [](const QStringList&) {
    if (!FormProceda) return false;
    AbrirTabelaDentista();
    return true;
  };
  definir(QStringLiteral("TTabelaDentista.EditarDentista"), dentistas);
  definir(QStringLiteral("TTabelaDentista"), dentistas);
  // The optical register: customers and their eyeglass prescriptions.
  const auto otica = [](const QStringList&) {
    if (!FormProceda) return false;
    AbrirCadOtica();
    return true;
  };
  definir(QStringLiteral("TCadOtica.Editar"), otica);
  definir(QStringLiteral("TCadOtica"), otica);
}
