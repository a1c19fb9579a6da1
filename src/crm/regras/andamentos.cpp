/*
 * Composes the texts written into activities and their progress entries, and decides permissions,
 * reminder refusals and grid colours. The text functions share `Assinatura` for the line saying
 * who wrote and when, with the moment passed in already formatted. The permission tests compare
 * people through `MesmoUsuario`, and a refusal is returned as text, empty meaning allowed.
 */
#include "crm/regras/andamentos.h"

#include "crm/regras/organizador.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace RegrasAndamento {

using RegrasOrganizador::MesmoUsuario;

QString Assinatura(const QString& marca, const QString& apelido, const QString& agora) {
  return marca + apelido + QStringLiteral(" - ") + agora + QLatin1Char(')');
}

QString TextoEncaminhado(const QString& assinatura, bool responsavel, const QString& texto) {
  return assinatura + kCrLf +
         (responsavel ? QStringLiteral("<- Responsável Atenção -> ") : QStringLiteral("<- Novo Andamento -> ")) +
         kCrLf + texto;
}

QString TextoReaberto(const QString& antigo, const QString& acrescimo) {
  return antigo + kCrLf + QStringLiteral(" --------------------------------------------") + kCrLf + acrescimo;
}

QString TextoComentado(const QString& antigo, const QString& apelido, const QString& agora, const QString& texto) {
  const QString comentario = Assinatura(QStringLiteral(" <- Comentário -> "), apelido, agora) + kCrLf + texto;
  // An empty entry takes the comment alone, so it does not begin with a blank line.
  return antigo.isEmpty() ? comentario : antigo + kCrLf + comentario;
}

QString Complemento(const QString& apelido, const QString& agora, const QString& texto) {
  return kCrLf + Assinatura(QStringLiteral(" <- Complemento -> "), apelido, agora) + kCrLf + texto;
}

QString TextoAcompanhamento(const QString& descricao, const QString& andamento) {
  return QStringLiteral("  Descrição da Atividade  \n") + descricao + QStringLiteral("\n------------------------------------\n") +
         andamento;
}

QString MarcaCaptura(const QString& apelido) { return QStringLiteral("<- Capturado por ") + apelido + QStringLiteral(" ->"); }

QString NotaPagamento(const QString& documento, double valor, const QString& apelido) {
  // Trimmed so that a single space separates "R$" from the amount.
  return QStringLiteral("Pagamento ") + documento + QStringLiteral(" R$ ") +
         RotinasNumero::TextoAgrupado(valor, 2, 15).trimmed() + QStringLiteral("  Usuário:") + apelido;
}

QString MarcaRetorno(const QString& apelido) {
  return kCrLf + QStringLiteral("[ Retorno Cliente = ") + apelido + QLatin1Char(']');
}

bool PodeExcluirEntrada(bool direito, const QString& eu, const QString& criador, const QString& responsavel,
                        bool entradaAberta) {
  // The right is enough even for a closed entry; without it, both the person and the open entry
  // are required.
  return direito || (CriadorOuResponsavel(eu, criador, responsavel) && entradaAberta);
}

bool PodeEncaminhar(const QString& eu, const QString& criador, const QString& responsavel, bool entradaAberta) {
  // The open entry limits only the creator; the responsible may forward a closed one as well.
  return (MesmoUsuario(eu, criador) && entradaAberta) || MesmoUsuario(eu, responsavel);
}

bool CriadorOuResponsavel(const QString& eu, const QString& criador, const QString& responsavel) {
  return MesmoUsuario(eu, criador) || MesmoUsuario(eu, responsavel);
}

bool PodeRetornar(const QString& eu, const QString& criador, const QString& responsavel, bool supervisor) {
  return supervisor || CriadorOuResponsavel(eu, criador, responsavel);
}

QString RecusaNomeAtividade(const QString& eu, const QString& criador, const QString& responsavel, bool arquivo,
                            bool direito) {
  // Tested before the right, so in the archive the creator and the responsible are refused even
  // when they hold it.
  if (arquivo && CriadorOuResponsavel(eu, criador, responsavel))
    return QStringLiteral(", registros concluídos não podem ser alterados !!!");
  if (!direito)
    return QStringLiteral(", esse campo só pode ser alterado pelo Criador, Responsável ou com direitos especiais !!!");
  return QString();
}

bool EntradaDeCriacao(const QString& atendente, const QString& criador, const QDateTime& inicio,
                      const QDateTime& lido, const QDateTime& ciente, const QDateTime& fim) {
  // The comparisons chain all four moments together: an entry read one second after it began is no
  // longer a creation entry.
  return MesmoUsuario(atendente, criador) && fim == ciente && lido == inicio && ciente == lido;
}

QDate LerDataRetorno(const QString& texto) {
  QDate d;
  const QString t = texto.trimmed();
  // Outer blanks are already trimmed, so a remaining space or a colon means more than a date was
  // typed: "05/03/2025 10:00" gives an invalid date.
  if (t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char(':')) || !RotinasValidacao::LeData(t, &d)) return {};
  return d;
}

QString RecusaAlerta(const QDateTime& alerta, const QDateTime& agora, const QDateTime& prazoEntrada,
                     const QDateTime& prazoAtividade) {
  if (!alerta.isValid()) return QStringLiteral(" data hora do alerta não pode ficar em branco !!!");
  // An alert at exactly the current moment passes.
  if (agora > alerta)
    return QStringLiteral(" data hora do alerta do andamento não pode ser menor que a data hora atual !!!");
  // A valid entry deadline replaces the activity's, which is then not looked at. At 10:00, with a
  // deadline of 12:00, an alert for 13:00 is refused; had the deadline been 09:00, already past,
  // it would be accepted.
  if (prazoEntrada.isValid()) {
    if (agora < prazoEntrada && alerta > prazoEntrada)
      return QStringLiteral(" data hora do alerta do andamento não pode ser maior que o prazo do andamento !!!");
  } else if (prazoAtividade.isValid() && agora < prazoAtividade && alerta > prazoAtividade) {
    return QStringLiteral(" data hora do alerta não pode ser maior que o prazo para solução da atividade !!!");
  }
  return {};
}

TCorCelula CorAndamento(const TEntradaCor& e, bool colunaResponsavel, const QString& criador,
                        const QString& responsavel, const QString& eu, const QString& seguidor) {
  const QColor branco(Qt::white), preto(Qt::black), amarelo(255, 255, 0), vermelho(255, 0, 0), verde(0, 128, 0),
      marrom(128, 0, 0), marinho(0, 0, 128), laranja(255, 128, 0);
  const bool meu = MesmoUsuario(e.Atendente, eu);
  // Later lines win here: the user's own unseen entry is black on yellow even when concluded.
  if (!colunaResponsavel) {
    TCorCelula c{branco, preto};
    if (!e.Visto) c.Texto = vermelho;
    if (e.Concluido) c.Texto = verde;
    if (meu && !e.Visto) c = {amarelo, preto};
    return c;
  }
  // Comes before the responsible's test, so someone who is both creator and responsible shows the
  // creator's figure once the entry is concluded and the responsible's until then.
  if (e.Atendente == criador && e.Concluido) return {branco, preto, FiguraAndamento::Criador};
  if (e.Atendente == responsavel) return {marrom, branco, FiguraAndamento::Responsavel};
  if (e.Atendente == criador) return {branco, preto, FiguraAndamento::Criador};
  // For anyone else the last match wins: unseen is maroon, concluded green even if unseen, seen
  // but not concluded orange. The last test stands above all states, so the user's own entries and
  // those of `seguidor` end in navy.
  TCorCelula c{branco, preto};
  if (!e.Visto) c = {marrom, branco};
  if (e.Concluido) c = {verde, branco};
  if (meu && !e.Visto) c = {amarelo, preto};
  if (meu && e.Visto) c = {marinho, branco};
  if (e.Visto && !e.Concluido) c = {laranja, branco};
  // An empty `seguidor` means no follow-up filter and must not match an entry without an
  // addressee.
  if ((!seguidor.isEmpty() && e.Atendente == seguidor) || meu) c = {marinho, branco};
  return c;
}

}  // namespace RegrasAndamento
