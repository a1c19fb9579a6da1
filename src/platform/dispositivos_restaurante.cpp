#include "platform/dispositivos_restaurante.h"

namespace {

struct Estado {
  QStringList chamadas;
};

Estado& estado() {
  static Estado e;
  return e;
}

void anotar(const QString& dispositivo, const char* operacao) {
  estado().chamadas << dispositivo + QLatin1Char('.') + QLatin1String(operacao);
}

}  // namespace

QStringList& ChamadasDispositivos() { return estado().chamadas; }

std::function<bool()>& RodadaPocket() {
  static std::function<bool()> f;
  return f;
}

std::function<bool()>& RodadaAndroid() {
  static std::function<bool()> f;
  return f;
}

bool ProcessarArquivosPocket() {
  anotar(QStringLiteral("Pocket"), "ProcessarArquivos");
  return RodadaPocket() ? RodadaPocket()() : true;
}

bool ProcessarArquivosAndroid() {
  anotar(QStringLiteral("Android"), "ProcessarArquivos");
  return RodadaAndroid() ? RodadaAndroid()() : true;
}

std::function<void()>& CriacaoFrmTablet() {
  static std::function<void()> f;
  return f;
}

std::function<void()>& LiberacaoFrmTablet() {
  static std::function<void()> f;
  return f;
}

void CriarFrmTablet() {
  anotar(QStringLiteral("FrmTablet"), "Criar");
  if (CriacaoFrmTablet()) CriacaoFrmTablet()();
}

void LiberarFrmTablet() {
  anotar(QStringLiteral("FrmTablet"), "Liberar");
  if (LiberacaoFrmTablet()) LiberacaoFrmTablet()();
}

void ReiniciarDispositivos() { estado() = Estado(); }
