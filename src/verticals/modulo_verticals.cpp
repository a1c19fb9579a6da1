#include "verticals/modulo_verticals.h"

#include <QApplication>

#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "verticals/telas/cad_otica.h"
#include "shared/vizinhos.h"
#include "verticals/telas/farmacia_popular.h"
#include "verticals/telas/filme_inatividade.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/mirel_receita_retida.h"
#include "verticals/telas/oficina_pendente.h"
#include "verticals/telas/professor.h"
#include "verticals/telas/rel_import_farmacia.h"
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

// The pharmacy programme's authoriser, created for each call.
bool verticalsFarmacia(const QStringList& a) {
  if (!FormProceda) return false;
  // The company's programme settings are read as the window is made: a read
  // that fails is told, not carried up to the menu.
  try {
    TformFarmacia farmacia;
    farmacia.ExecutarAcao(a.value(0), a.value(1));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// The course window: the open one, or a new one.
bool verticalsProfessor(const QStringList& a) {
  if (!FormProceda) return false;
  TProfessor* professor = Professor ? Professor : new TProfessor;
  professor->Mostrar(a.value(0), a.value(1), a.value(2), a.value(3));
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
    // Asked from a register (the customer's dentist link), it opens over
    // that window; from the main menu it is a window of its own.
    QWidget* dona = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (dona && dona->objectName() == QLatin1String("TMenuPrincipal")) dona = nullptr;
    AbrirTabelaDentista(dona);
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
  definir(QStringLiteral("TformFarmacia.ExecutarAcao"), verticalsFarmacia);
  // The pending orders' list of the service-order screen, which takes the
  // number chosen.
  definir(QStringLiteral("TOficinaPendente"), [](const QStringList&) {
    if (!FormProceda) return false;
    auto* pendentes = new TOficinaPendente(OficinaServico);
    ExecutarModal(*pendentes);
    return true;
  });
  // The retained prescriptions of the pharmacy edition.
  definir(QStringLiteral("TMirelReceitaRetida"), [](const QStringList&) {
    if (!FormProceda) return false;
    auto* receitas = new TMirelReceitaRetida;
    ExecutarModal(*receitas);
    return true;
  });
  definir(QStringLiteral("TProfessor.Mostrar"), verticalsProfessor);
  definir(QStringLiteral("TProfessor"), verticalsProfessor);
  // The window-film shop's service window has nothing to edit here.
  definir(QStringLiteral("TSolvetraServico.Editar"), [](const QStringList&) { return true; });
  // The hub's inactivity timer plays the mascot film.
  Vizinhos().FilmeInatividade = MostrarFilmeInatividade;
  definir(QStringLiteral("TRelImportFarmacia"), [](const QStringList&) {
    if (!FormProceda) return false;
    TRelImportFarmacia importacao;
    ExecutarModal(importacao);
    return true;
  });
  // The register creates the authoriser when the company takes part; it reads
  // its settings at each call.
  definir(QStringLiteral("TformFarmacia"), [](const QStringList&) { return FormProceda != nullptr; });
}
