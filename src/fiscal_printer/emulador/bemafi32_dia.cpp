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

// "#,##0.00" of centavos.
QString moeda(qint64 v) {
  QString inteiro = QString::number(qAbs(v) / 100);
  for (int i = int(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  return (v < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + zeros(qAbs(v) % 100, 2);
}

// A report line: the label filled with points, the value from column 28
// (from `coluna` when given).
QString linha(const QString& rotulo, const QString& valor, int coluna = 28) {
  return (rotulo.leftJustified(coluna - 2, QLatin1Char('.'), true) + QLatin1Char(':')) + valor;
}

// The last reduction of the fiscal memory; null when there is none.
const TReducaoEcf* ultimaReducao(const QList<TReducaoEcf>& memoria) {
  return memoria.isEmpty() ? nullptr : &memoria.last();
}

QString dataEmissao(const TReducaoEcf* z) {
  return z ? z->DataMovimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("00/00/00");
}

// A report of the last reduction written to the reply file.
int relatorio(const char* nome, QStringList (*montar)(const TEcfEmulada&, const TReducaoEcf*)) {
  registrar(nome, {});
  const int r = consulta(nome);
  if (r != 1) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  return memoriaEmArquivo(montar(e, ultimaReducao(memoria)));
}

QStringList analitico(const TEcfEmulada& e, const TReducaoEcf* z) {
  QStringList l{QStringLiteral("Relatório Tipo 60 Analítico"), linha(QStringLiteral("Data de emissão"), dataEmissao(z)),
                linha(QStringLiteral("Número de série"), e.NumeroFabricacao)};
  qint64 iss = 0;
  QMap<QString, qint64> icms;
  if (z) {
    for (auto t = z->Totais.cbegin(); t != z->Totais.cend(); ++t) {
      if (t.key().startsWith(QLatin1Char('S')))
        iss += t.value();
      else if (t.key().startsWith(QLatin1Char('T')))
        icms[t.key().mid(1)] += t.value();
    }
  }
  for (auto t = icms.cbegin(); t != icms.cend(); ++t) l << linha(t.key(), moeda(t.value()));
  const auto total = [&](const char* chave) { return z ? z->Totais.value(QLatin1String(chave), 0) : 0; };
  l << linha(QStringLiteral("I"), moeda(total("II"))) << linha(QStringLiteral("F"), moeda(total("FF")))
    << linha(QStringLiteral("N"), moeda(total("NN"))) << linha(QStringLiteral("ISS"), moeda(iss))
    << linha(QStringLiteral("Cancelamentos"), moeda(z ? z->Cancelamentos : 0))
    << linha(QStringLiteral("Descontos"), moeda(z ? z->Descontos : 0));
  return l;
}

QStringList mestre(const TEcfEmulada& e, const TReducaoEcf* z) {
  return {QStringLiteral("Relatório Tipo 60 Mestre"),
          linha(QStringLiteral("Data de emissão"), dataEmissao(z)),
          linha(QStringLiteral("Número de série"), e.NumeroFabricacao),
          linha(QStringLiteral("Totalizador geral"), moeda(z ? z->GrandeTotal : e.GrandeTotal())),
          linha(QStringLiteral("Venda Bruta"), moeda(z ? z->VendaBruta : 0)),
          linha(QStringLiteral("Contador de reduções"), zeros(z ? z->Crz : 0, 4)),
          linha(QStringLiteral("Reinicio de Operação"), zeros(z ? z->Cro : e.Cro(), 4)),
          linha(QStringLiteral("COO inicial"), zeros(z ? z->CooInicial : 0, 6)),
          linha(QStringLiteral("COO final"), zeros(z ? z->CooFinal : 0, 6)),
          linha(QStringLiteral("Número do equipamento"), zeros(e.NumeroUsuario.toLongLong(), 3), 50)};
}

QStringList mapaResumo(const TEcfEmulada& e, const TReducaoEcf* z) {
  QStringList l{QStringLiteral("Mapa Resumo MFD"), linha(QStringLiteral("Data do movimento"), dataEmissao(z)),
                linha(QStringLiteral("Número de série"), e.NumeroFabricacao),
                linha(QStringLiteral("CRZ"), zeros(z ? z->Crz : 0, 4)),
                linha(QStringLiteral("CRO"), zeros(z ? z->Cro : e.Cro(), 4)),
                linha(QStringLiteral("COO inicial"), zeros(z ? z->CooInicial : 0, 6)),
                linha(QStringLiteral("COO final"), zeros(z ? z->CooFinal : 0, 6)),
                linha(QStringLiteral("Venda bruta"), moeda(z ? z->VendaBruta : 0)),
                linha(QStringLiteral("Cancelamentos"), moeda(z ? z->Cancelamentos : 0)),
                linha(QStringLiteral("Descontos"), moeda(z ? z->Descontos : 0))};
  if (z)
    for (auto t = z->Totais.cbegin(); t != z->Totais.cend(); ++t) l << linha(t.key(), moeda(t.value()));
  l << linha(QStringLiteral("Grande total"), moeda(z ? z->GrandeTotal : e.GrandeTotal()));
  return l;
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
  const qint64 quanto = valor(v);
  if (quanto <= 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Sangria(quanto));
}

int Bematech_FI_Suprimento(const char* v, const char* forma) {
  registrar("Suprimento", {v, forma});
  const qint64 quanto = valor(v);
  if (quanto <= 0 || std::strlen(forma) > 16) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Suprimento(quanto, QString::fromLatin1(forma).trimmed()));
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

int Bematech_FI_RelatorioTipo60Analitico() { return relatorio("RelatorioTipo60Analitico", analitico); }
int Bematech_FI_RelatorioTipo60Mestre() { return relatorio("RelatorioTipo60Mestre", mestre); }
int Bematech_FI_MapaResumoMFD() { return relatorio("MapaResumoMFD", mapaResumo); }
