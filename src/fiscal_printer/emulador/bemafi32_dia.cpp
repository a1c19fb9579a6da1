// The Bematech library stand-in: the fiscal day, cash withdrawal and supply,
// authentication and the Sintegra reports of the last reduction.
#include <QDate>
#include <cstring>

#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/bemafi32_interno.h"
#include "fiscal_printer/emulador/ecf_emulada.h"

using namespace Bemafi32Interno;

namespace {

// An optional amount: empty is none (0).
qint64 valorOpcional(const char* texto) { return QByteArray(texto).trimmed().isEmpty() ? 0 : valor(texto); }

// A report of the last reduction written to the reply file.
int relatorio(const char* nome, QStringList (*montar)(const TEcfEmulada&)) {
  registrar(nome, {});
  const int r = consulta(nome);
  if (r != 1) return r;
  return memoriaEmArquivo(montar(EcfEmulada()));
}

QStringList mestreBematech(const TEcfEmulada& e) {
  return RelatorioMestre(e, {"Reinicio de Operação", 28, 28, 50});
}

}  // namespace

int Bematech_FI_AberturaDoDia(const char* v, const char* forma) {
  registrar("AberturaDoDia", {v, forma});
  const qint64 quanto = valorOpcional(v);
  if (quanto < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AberturaDoDia(quanto, QString::fromLatin1(forma).trimmed()));
}

int Bematech_FI_Sangria(const char* v) {
  registrar("Sangria", {v});
  return FachadaEcf::Sangria(v, codigo);
}

int Bematech_FI_Suprimento(const char* v, const char* forma) {
  registrar("Suprimento", {v, forma});
  return FachadaEcf::Suprimento(v, forma, codigo);
}

int Bematech_FI_Autenticacao() {
  registrar("Autenticacao", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Autenticar());
}

int Bematech_FI_EstornoNaoFiscalVinculadoMFD(const char* cpf, const char* nome, const char* endereco) {
  registrar("EstornoNaoFiscalVinculadoMFD", {cpf, nome, endereco});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().EstornarVinculado());
}

int Bematech_FI_RelatorioTipo60Analitico() { return relatorio("RelatorioTipo60Analitico", RelatorioAnalitico); }
int Bematech_FI_RelatorioTipo60Mestre() { return relatorio("RelatorioTipo60Mestre", mestreBematech); }
int Bematech_FI_MapaResumoMFD() { return relatorio("MapaResumoMFD", RelatorioMapaResumo); }
