/*
 * Turns users, counts, dates and typed fields into the lists, node texts, picture numbers and
 * refusals of an activity tree and its inclusion form. Some texts are read back later: TextoSetor
 * writes the count that TextoComUmaMenos parses, and TextoAtividade writes the number that
 * NumeroDoNo cuts out, so a format must change on both sides at once. The current day or time
 * comes in as an argument, and no function keeps state between calls beyond constant patterns.
 * LerPrazo both parses a deadline and serves ChecarInclusao as its validity test.
 */
#include "crm/regras/organizador.h"

#include <QRegularExpression>
#include <algorithm>

#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

namespace RegrasOrganizador {

bool ModuloSoftwareHouse(const QString& nomeModulo) { return nomeModulo.toUpper() == kModuloSoftwareHouse; }

bool EmFerias(const QDate& hoje, const QDate& inicio, const QDate& fim) {
  // A missing date becomes 1 January of year 1. With no start and an end of 10/03/2025, 05/03/2025
  // is vacation; with a start and no end, today is already past the end. Both limits are
  // inclusive.
  const auto lida = [](const QDate& d) { return d.isValid() ? d : QDate(1, 1, 1); };
  return !(hoje > lida(fim)) && !(hoje < lida(inicio));
}

TListasUsuarios ListasDeUsuarios(const std::vector<TUsuario>& usuarios, const QDate& hoje, const QString& logado) {
  TListasUsuarios l;
  for (const TUsuario& u : usuarios) {
    const QString setor = u.Setor.trimmed();
    if (!setor.isEmpty() && !l.Setores.contains(setor)) l.Setores << setor;
    // A user on vacation is left out here, but the sector above was already taken, so a sector
    // whose users are all away still appears.
    if (!EmFerias(hoje, u.FeriasInicio, u.FeriasFim) && !l.Listados.contains(u.Apelido)) l.Listados << u.Apelido;
  }
  l.Setores.sort();
  l.Listados.sort();
  l.Seguidores = l.Listados;
  // The logged user may be on vacation and so absent from Listados; this puts the name back, and
  // the sort below moves it from the end to its place.
  if (!logado.isEmpty() && !l.Seguidores.contains(logado)) l.Seguidores << logado;
  l.Seguidores.sort();
  l.Responsaveis = l.Seguidores;
  return l;
}

QString Duracao(const QDateTime& de, const QDateTime& ate) {
  if (!de.isValid() || !ate.isValid()) return {};
  return RotinasData::DuracaoTexto(RotinasData::SegundosData(ate) - RotinasData::SegundosData(de));
}

QString TextoSetor(const QString& setor, int quantidade) {
  return setor + QStringLiteral(" ( ") + QString::number(quantidade) + QStringLiteral(" )");
}

QString TextoAtrasado(int quantidade) { return TextoSetor(QStringLiteral("Atrasado"), quantidade); }

QString TextoResponsavel(const QString& responsavel, int quantidade) {
  return TextoSetor(RotinasTexto::PrimeiraMaiuscula(responsavel), quantidade);
}

QString TextoComUmaMenos(const QString& texto) {
  // The first group is greedy and the pattern is tied to the end, so just the last count is taken:
  // "Loja ( 2 ) ( 3 )" splits into "Loja ( 2 )" and 3, and becomes "Loja ( 2 ) ( 2 )".
  static const QRegularExpression contagem(QStringLiteral("^(.*) \\( (\\d+) \\)$"));
  const QRegularExpressionMatch m = contagem.match(texto);
  if (!m.hasMatch()) return texto;
  return TextoSetor(m.captured(1), std::max(0, m.captured(2).toInt() - 1));
}

QString TextoAtividade(const QString& numero, const QString& cliente, const QDateTime& inicio,
                       const QDateTime& agora) {
  return numero + QStringLiteral(" - ") + RotinasTexto::PrimeiraMaiuscula(cliente) + QStringLiteral(" ( ") +
         Duracao(inicio, agora) + QStringLiteral(" )");
}

int ImagemAtividade(bool privada, bool concluida, bool sobAtrasado, bool vencida) {
  if (privada) return kImagemPrivada;
  if (concluida) return kImagemConcluida;
  return sobAtrasado || vencida ? kImagemAtrasada : kImagemEmDia;
}

QString NumeroDoNo(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1String("AT-"));
  if (p < 0 || texto.contains(QLatin1String("TX-"))) return {};
  // Fourteen is the length of "AT-00000043/25": 3 for the prefix, 8 digits, the slash and 2 more.
  // A longer number format would be cut here.
  return texto.mid(p, 14);
}

QString LegendaJanela(int quantidade, const QString& legenda) {
  return QLatin1Char(' ') + QString::number(quantidade) + QStringLiteral(" Atividade(s) ") + legenda;
}

QString LinhaVisto(const QString& apelido, const QString& agora) {
  return QStringLiteral("-- Visto --> ") + apelido + QStringLiteral(" - ") + agora + QLatin1Char(')');
}

bool MesmoUsuario(const QString& a, const QString& b) {
  return RotinasTexto::TextoMaiusculo(a) == RotinasTexto::TextoMaiusculo(b);
}

QDateTime PrazoDaAtividade(int dias, const QDateTime& agora) { return dias > 0 ? agora.addDays(dias) : QDateTime(); }

QDateTime LerPrazo(const QString& texto) {
  QDate d;
  const QString t = texto.trimmed();
  if (!RotinasValidacao::LeData(t.section(QLatin1Char(' '), 0, 0), &d)) return {};
  // Anchored at the start alone, so text after the time is ignored. Without seconds the third
  // group is empty and toInt gives 0.
  static const QRegularExpression hora(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?"));
  const QRegularExpressionMatch m = hora.match(t.section(QLatin1Char(' '), 1).trimmed());
  // An hour out of range, such as 25:10, makes the QTime invalid and ends as 00:00, just like a
  // missing one; it does not refuse the field.
  const QTime h = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QTime();
  return QDateTime(d, h.isValid() ? h : QTime(0, 0));
}

// The order of the tests decides which message the user sees first. A row that is not shown is not
// asked for, while description and responsible have no switch and are required in every case.
TRecusa ChecarInclusao(const TCamposInclusao& c, const TLinhasInclusao& l) {
  using C = CampoInclusao;
  const auto vazio = [](const QString& v) { return v.trimmed().isEmpty(); };
  const auto branco = [](C campo, const char* nome) {
    return TRecusa{campo, QStringLiteral(", ") + QString::fromUtf8(nome) + QStringLiteral(" não pode ficar em branco !!!")};
  };
  if (l.Contato && vazio(c.Contato)) return branco(C::Contato, "Nome do Contato");
  if (l.Prioridade && vazio(c.Prioridade)) return branco(C::Prioridade, "Prioridade");
  if (l.Assunto && vazio(c.Assunto)) return branco(C::Assunto, "Assunto");
  if (l.Valor && l.Sistema && vazio(c.Sistema)) return branco(C::Sistema, "Sistema");
  // One digit is enough, so a field holding just separators, such as " . ", counts as blank
  // although it is not empty.
  if (l.Valor && l.Versao && !c.Versao.contains(QRegularExpression(QStringLiteral("\\d"))))
    return branco(C::Versao, "Versão");
  if (l.Atividade && vazio(c.Atividade)) return branco(C::Atividade, "Atividade");
  if (l.Valor && l.Perfil && vazio(c.Perfil)) return branco(C::Perfil, "Perfil");
  if (l.Prazo && !LerPrazo(c.Prazo).isValid())
    return {C::Prazo, QStringLiteral(" a data do Prazo está Incorreta, por favor Verifique.")};
  if (vazio(c.Descricao)) return branco(C::Descricao, "Descrição da Atividade");
  if (vazio(c.Responsavel)) return branco(C::Responsavel, "Responsável");
  return {};
}

}  // namespace RegrasOrganizador
