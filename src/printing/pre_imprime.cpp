#include "printing/pre_imprime.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

QPointer<TPreImprime> PreImprime;
QPointer<TPreImprimeFast> PreImprimeFast;
QString TituloPrincipal, TituloSecundario, TituloTerciario, Operador, VersaoSistema, LogoTipo;

TPreImprime::TPreImprime(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PreImprime"));
  PnProgresso = new QWidget(this);
  PnProgresso->setObjectName(QStringLiteral("PnProgresso"));
  ProgressoPreview = new QProgressBar(PnProgresso);
  ProgressoPreview->setObjectName(QStringLiteral("ProgressoPreview"));
  auto* painel = new QVBoxLayout(PnProgresso);
  painel->addWidget(ProgressoPreview);
  auto* corpo = new QVBoxLayout(this);
  corpo->addWidget(PnProgresso);
  PnProgresso->hide();
}

void TPreImprime::FormOrigem(QWidget* form, TRelatorio* relatorio) {
  Origem = form;
  Relatorio = relatorio;
}

TPreImprimeFast::TPreImprimeFast(QWidget* parent) : QDialog(parent), frxReport1(new TModeloRelatorio) {
  setObjectName(QStringLiteral("PreImprimeFast"));
}

TPreImprimeFast::~TPreImprimeFast() { delete frxReport1; }

QString TPreImprimeFast::ValorUsuario(const QString& conjunto) {
  const struct {
    const char* nome;
    const QString* valor;
  } conjuntos[] = {{"TituloPrincipal", &TituloPrincipal}, {"TituloSecundario", &TituloSecundario},
                   {"TituloTerciario", &TituloTerciario}, {"Operador", &Operador},
                   {"versaosistema", &VersaoSistema},     {"LogoTipo", &LogoTipo}};
  for (const auto& c : conjuntos)
    if (conjunto == QLatin1String(c.nome)) return *c.valor;
  return {};
}

int TPreImprimeFast::ShowModal() {
  setWindowTitle(TituloPrincipal);
  if (!layout()) {
    auto* corpo = new QVBoxLayout(this);
    for (const QString* t : {&TituloPrincipal, &TituloSecundario, &TituloTerciario})
      if (!t->isEmpty()) corpo->addWidget(new QLabel(*t, this));
    if (frxReport1) corpo->addWidget(new QLabel(QFileInfo(frxReport1->Arquivo).fileName(), this));
  }
  return ExecutarModal(*this);
}

namespace {

void executarModelo(const QString& arquivo, const QMap<QString, QString>& valores) {
  // A new window for each run, freed afterwards also when the run fails.
  PreImprimeFast = new TPreImprimeFast;
  TituloPrincipal = valores.value(QStringLiteral("TituloPrincipal"));
  TituloSecundario = valores.value(QStringLiteral("TituloSecundario"));
  TituloTerciario = valores.value(QStringLiteral("TituloTerciario"));
  Operador = valores.value(QStringLiteral("Operador"));
  VersaoSistema = valores.value(QStringLiteral("versaosistema"));
  LogoTipo = valores.value(QStringLiteral("LogoTipo"));
  try {
    PreImprimeFast->frxReport1->Valores = valores;
    PreImprimeFast->frxReport1->LoadFromFile(arquivo, false);
    PreImprimeFast->ShowModal();
  } catch (...) {
  }
  if (PreImprimeFast) {
    delete PreImprimeFast->frxReport1;
    PreImprimeFast->frxReport1 = nullptr;
    PreImprimeFast->close();
    delete PreImprimeFast.data();
  }
}

}  // namespace

void RegistrarJanelasImpressao() {
  ServicosVizinhos& v = Vizinhos();
  v.AbrirPreImprime = [] {
    if (!PreImprime) PreImprime = new TPreImprime(FormProceda);
  };
  v.PreImprimeFormOrigem = [](QWidget* form, TRelatorio* relatorio) {
    if (!PreImprime) PreImprime = new TPreImprime(FormProceda);
    PreImprime->FormOrigem(form, relatorio);
    PreImprime->PnProgresso->show();
    PreImprime->ProgressoPreview->setValue(0);
  };
  v.ExecutarModeloRelatorio = executarModelo;
}
