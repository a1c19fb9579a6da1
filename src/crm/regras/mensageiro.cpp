/*
 * Holds the messenger's small decisions as functions that depend only on their arguments and fixed
 * tables: presence, nickname tests, texts, alert situations and postponement choices. One table
 * serves both the list of postponement choices and their conversion to seconds, so the texts of
 * the two cannot drift apart.
 */
#include "crm/regras/mensageiro.h"

namespace RegrasMensageiro {

// Stamps are whole seconds: older than 60.48 s is 61 s or more.
QDateTime LimitePresenca(const QDateTime& agora) { return agora.addSecs(-60); }

// Only "F", in either case and with outer spaces ignored, selects the woman's icon; a blank or
// other value gets the general one. Offline, the sex is not looked at.
int IconePresenca(bool online, const QString& sexo) {
  if (!online) return kIconeOffLine;
  return sexo.trimmed().toUpper() == QLatin1String("F") ? kIconeOnLineMulher : kIconeOnLine;
}

bool ContaDoFabricante(const QString& apelido) {
  const QString a = apelido.trimmed().toUpper();
  return a == kContaReservada || a.left(6) == QLatin1String("KELVAR");
}

bool ReplicaNoTerminal(const QString& tipoMicro) { return tipoMicro.trimmed().toUpper() == QLatin1String("ESTACAO"); }

QString NomeVertical(const QString& nome) {
  QStringList letras;
  for (const QChar c : nome) letras << QString(c);
  return letras.join(QLatin1Char('\n'));
}

QString CabecalhoMensagem(const QString& nome, const QString& quando) {
  return QLatin1Char(' ') + nome + QStringLiteral(" [ Escreve em ") + quando + QStringLiteral(" ]");
}

// The list is built on the first call and kept, so the returned reference stays valid for later
// use.
const std::vector<TSituacaoAlerta>& SituacoesAlerta() {
  static const std::vector<TSituacaoAlerta> s = {
      {kNaoVisto, QStringLiteral(" Não Visto"), QStringLiteral("datahoracriacao")},
      {kNaoCiente, QStringLiteral(" Não Ciente"), QStringLiteral("datahoracriacao")},
      {kAtrasado, QStringLiteral(" Atrasado"), QStringLiteral("datahoraaviso")},
      {kPendenteConclusao, QStringLiteral(" Pendente Conclusão"), QStringLiteral("datahoraaviso")},
      {kAndamentoAlerta, QStringLiteral(" Alerta"), QStringLiteral("datahoraaviso")},
  };
  return s;
}

namespace {
struct Escolha {
  const char* texto;
  int segundos;
  bool oferecida;
};
// An entry marked false is left out of the list offered but still converts: "25 minutos" gives
// 1500.
constexpr Escolha kEscolhas[] = {
    {"5 minutos", 300, true},   {"10 minutos", 600, true},  {"15 minutos", 900, true},
    {"20 minutos", 1200, true}, {"25 minutos", 1500, false}, {"30 minutos", 1800, true},
    {"1 hora", 3600, true},     {"2 horas", 7200, true},    {"4 horas", 14400, true},
    {"6 horas", 21600, true},   {"1 dia", 86400, true},     {"2 dias", 172800, true},
    {"3 dias", 259200, true},   {"1 semana", 604800, true},
};
}  // namespace

QStringList EscolhasRemarcar() {
  QStringList l;
  for (const Escolha& e : kEscolhas)
    if (e.oferecida) l << QString::fromUtf8(e.texto);
  return l;
}

// The text must match exactly; 0 means an unknown choice, as no entry has that value.
int SegundosRemarcar(const QString& escolha) {
  for (const Escolha& e : kEscolhas)
    if (escolha == QString::fromUtf8(e.texto)) return e.segundos;
  return 0;
}

// Works by exclusion: of the situations listed above only kAndamentoAlerta passes, but so does a
// text that is not in that list.
bool RemarcarOferecido(const QString& situacao) {
  return situacao != kAtrasado && situacao != kPendenteConclusao && situacao != kNaoCiente && situacao != kNaoVisto;
}

}  // namespace RegrasMensageiro
