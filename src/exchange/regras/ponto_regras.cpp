#include "exchange/regras/ponto_regras.h"

#include <QTime>

#include "shared/rotinas_data.h"

const std::array<const char*, 4> kColunasBatida = {"entradaturnoum", "saidaturnoum", "entradaturnodois",
                                                   "saidaturnodois"};
const std::array<const char*, 4> kColunasPrevista = {"entradaprevistaturnoum", "saidaprevistaturnoum",
                                                     "entradaprevistaturnodois", "saidaprevistaturnodois"};
const std::array<const char*, 4> kColunasCorrecao = {"correcaoentradaturnoum", "correcaosaidaturnoum",
                                                     "correcaoentradaturnodois", "correcaosaidaturnodois"};

bool TDiaPonto::TemPrevisto() const {
  for (const QString& p : Prevista)
    if (!p.isEmpty()) return true;
  return false;
}

bool TDiaPonto::Corrigido() const {
  for (const QString& c : Correcao)
    if (!c.isEmpty()) return true;
  return false;
}

int MinutosDoHorario(const QString& hhmm) { return hhmm.trimmed().isEmpty() ? 0 : RotinasData::HoraEmMinutos(hhmm); }

QString HorarioDosMinutos(int minutos) { return RotinasData::MinutosParaHora(minutos); }

namespace {

// exit - entry, across midnight when `noturno`.
int intervalo(const QString& entrada, const QString& saida, bool noturno) {
  const int e = MinutosDoHorario(entrada), s = MinutosDoHorario(saida);
  return noturno ? s + 1440 - e : s - e;
}

}  // namespace

int MinutosPrevistos(const TDiaPonto& dia) {
  int total = 0;
  for (int t = 0; t < 2; ++t) {
    const QString& e = dia.Prevista[size_t(2 * t)];
    const QString& s = dia.Prevista[size_t(2 * t + 1)];
    if (e.isEmpty() || s.isEmpty()) continue;
    total += intervalo(e, s, MinutosDoHorario(e) > MinutosDoHorario(s));
  }
  return total;
}

int MinutosRealizados(const TDiaPonto& dia) {
  int total = 0;
  for (int t = 0; t < 2; ++t) {
    const QString e = dia.Efetiva(2 * t), s = dia.Efetiva(2 * t + 1);
    if (e.isEmpty() || s.isEmpty()) continue;
    total += intervalo(e, s, MinutosDoHorario(s) < MinutosDoHorario(e));
  }
  return total;
}

bool TurnoNoturnoAberto(const TDiaPonto& ontem) {
  for (int t = 0; t < 2; ++t) {
    const QString& e = ontem.Prevista[size_t(2 * t)];
    const QString& s = ontem.Prevista[size_t(2 * t + 1)];
    if (e.isEmpty() || s.isEmpty() || MinutosDoHorario(e) <= MinutosDoHorario(s)) continue;
    if (ontem.Batida[size_t(2 * t + 1)].isEmpty()) return true;
  }
  return false;
}

std::optional<int> ProximaBatida(const TDiaPonto& dia) {
  for (int s = 0; s < 4; ++s)
    if (dia.Batida[size_t(s)].isEmpty() && !dia.Prevista[size_t(s)].isEmpty()) return s;
  return std::nullopt;
}

QString DiaSemanaCurto(const QDate& data) {
  static const char* const nomes[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
  return data.isValid() ? QString::fromUtf8(nomes[data.dayOfWeek() - 1]) : QString();
}

QString PrefixoAgenda(const QDate& data) {
  static const char* const nomes[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
  return QString::fromLatin1(nomes[data.dayOfWeek() - 1]);
}

TFigurasDiaPonto FigurasDia(const TDiaPonto& dia, const QDate& hoje) {
  TFigurasDiaPonto f;
  f.Dia = DiaSemanaCurto(dia.Data);
  f.MinutosPrevistos = MinutosPrevistos(dia);
  f.MinutosRealizados = MinutosRealizados(dia);
  if (f.MinutosPrevistos != 0) f.Previsto = HorarioDosMinutos(f.MinutosPrevistos);
  if (f.MinutosRealizados != 0) f.Realizado = HorarioDosMinutos(f.MinutosRealizados);
  f.Conta = dia.Data.isValid() && dia.Data <= hoje;
  if (f.Conta && (!f.Previsto.isEmpty() || !f.Realizado.isEmpty()))
    f.Saldo = HorarioDosMinutos(f.MinutosRealizados - f.MinutosPrevistos);
  return f;
}

void TMesPonto::Tomar(const TDiaPonto& dia, const TFigurasDiaPonto& figuras) {
  if (!figuras.Conta) return;
  const size_t d = size_t(dia.Data.day());
  Previstos[d] = figuras.MinutosPrevistos;
  // A day whose corrections brought it to nothing counts nothing (not what
  // an earlier reading of the row left).
  Realizados[d] = figuras.MinutosRealizados;
  if (!figuras.Saldo.isEmpty()) Saldos[d] = figuras.Saldo;
}

int DiasTotalizados(const QString& mesAno, const QDate& hoje) {
  const int mes = mesAno.left(2).toInt(), ano = mesAno.mid(3, 4).toInt();
  if (mes == hoje.month()) return hoje.day();
  const QDate primeiro(ano > 0 ? ano : hoje.year(), mes >= 1 && mes <= 12 ? mes : 1, 1);
  return primeiro.daysInMonth();
}

TTotaisPonto TMesPonto::Totais(const QString& mesAno, const QDate& hoje) const {
  TTotaisPonto t;
  const int k = std::min(DiasTotalizados(mesAno, hoje), 31);
  for (int d = 1; d <= k; ++d) {
    t.MinutosPrevistos += Previstos[size_t(d)];
    t.MinutosRealizados += Realizados[size_t(d)];
  }
  t.Previsto = QLatin1Char(' ') + HorarioDosMinutos(t.MinutosPrevistos);
  t.Realizado = QLatin1Char(' ') + HorarioDosMinutos(t.MinutosRealizados);
  const QString diferenca = QLatin1Char(' ') + HorarioDosMinutos(t.MinutosRealizados - t.MinutosPrevistos);
  if (t.MinutosPrevistos - t.MinutosRealizados > 0) {
    t.Debito = diferenca;
    t.Credito = QStringLiteral(" ");
  } else {
    t.Credito = diferenca;
    t.Debito = QStringLiteral(" ");
  }
  return t;
}

TAjustesPonto AjustesPonto(const std::vector<TDiaPonto>& periodo, const QDate& hoje) {
  TAjustesPonto a;
  int corrigidos = 0;
  bool algumChegou = false;
  for (const TDiaPonto& d : periodo) {
    if (d.Corrigido()) ++corrigidos;
    if (d.Data <= hoje) algumChegou = true;
  }
  if (!algumChegou || periodo.empty()) return a;
  a.Quantidade = QString::number(corrigidos);
  a.Percentual = QString::number(corrigidos * 100 / int(periodo.size())) + QStringLiteral(" %");
  return a;
}

std::optional<QString> HoraCerta(const QString& texto) {
  bool numero = false;
  const int hora = texto.left(2).trimmed().toInt(&numero);
  if (!numero || hora == 0) {
    // An empty mask ("  :  ") or hour 00 clears the field.
    if (texto.left(2).trimmed().isEmpty() || (numero && hora == 0)) return QString();
    return std::nullopt;
  }
  const QString t = texto.trimmed();
  if (t == QLatin1String("24:00")) return t;
  const QTime tempo = QTime::fromString(t, QStringLiteral("hh:mm"));
  if (!tempo.isValid()) return std::nullopt;
  return tempo.toString(QStringLiteral("hh:mm"));
}

std::optional<int> PrevistoIncompleto(const TDiaPonto& dia) {
  for (int t = 0; t < 2; ++t)
    if (!dia.Prevista[size_t(2 * t)].isEmpty() && dia.Prevista[size_t(2 * t + 1)].isEmpty()) return 2 * t + 1;
  return std::nullopt;
}

TCheckCorrecao ConferirCorrecao(const TDiaPonto& dia, const QStringList& motivos, const QString& usuario) {
  TCheckCorrecao c;
  const auto recusar = [&](const char* texto, const char* coluna) {
    c.Resultado = TCheckCorrecao::Recusada;
    c.Mensagem = usuario + QString::fromUtf8(texto);
    c.Coluna = QString::fromLatin1(coluna);
    return c;
  };
  if (dia.Motivo.trimmed().isEmpty()) return recusar(", Ocorrência não pode ficar em Branco !!!", "motivo");
  if (!motivos.contains(dia.Motivo.trimmed(), Qt::CaseInsensitive))
    return recusar(", Ocorrência incorreta !!!", "motivo");
  if (dia.Ocorrencia.trimmed().isEmpty())
    return recusar(", Detalhe da Ocorrência não pode ficar em branco !!!", "ocorrencia");
  if (!dia.Corrigido()) {
    c.Resultado = TCheckCorrecao::Pergunta;
    c.Mensagem = usuario + QStringLiteral(", não foi definido nenhum horário, confirma ?");
    c.Coluna = QString::fromLatin1(kColunasCorrecao[0]);
  }
  return c;
}
