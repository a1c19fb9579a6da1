/*
 * Builds the text that follows the table name in an activity query, together with a title and a
 * legend describing the same filter. The panel's fields are first collected as a list of
 * conditions; then the follow-up options may produce a join that carries its own "where". The last
 * step adds the privacy condition if the join does not already hold one, and puts join, conditions
 * and row limit together in that order. Typed values go in as escaped literals, so the helpers
 * that quote them have to stay in the path of a new criterion.
 */
#include "crm/regras/filtro_atividades.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/texto_like.h"

namespace FiltroAtividades {

namespace {

// Blanks alone do not count, but a value that counts is used untrimmed, so its outer spaces reach
// the condition and the descriptions.
bool textoConta(const QString& v) { return !v.trimmed().isEmpty(); }

// 'v%' and '%v%': the typed text read literally by LIKE.
QString comecaCom(const QString& v) {
  // The LIKE escaping runs first, so that whatever it adds is escaped in turn for the SQL literal.
  // The closing % is appended after both and stays a wildcard.
  return QLatin1Char('\'') + EscaparSql(EscaparLike(v)) + QStringLiteral("%'");
}
QString contem(const QString& v) { return QStringLiteral("'%") + EscaparSql(EscaparLike(v)) + QStringLiteral("%'"); }

// The first moment of the day typed, or of the day after it; null for a
// text that is no date (nothing matches it).
QString inicioDoDia(const QString& v, int diasDepois) {
  // The "null" is returned unquoted: a comparison with it is never true in SQL, so an unreadable
  // date empties the list instead of dropping the criterion.
  QDate d;
  if (!RotinasValidacao::LeData(v.trimmed(), &d)) return QStringLiteral("null");
  return LiteralSql(QDateTime(d.addDays(diasDepois), QTime(0, 0)));
}

}  // namespace

// Looks at the day alone. A text with a day above 0 that is still no date counts here and ends as
// a comparison with null.
bool DataConta(const QString& data) { return RotinasNumero::TextoParaInteiro(data.left(2)) > 0; }

TFiltroMontado Montar(const TFiltro& f, const TContexto& x) {
  TFiltroMontado r;
  const QString& t = x.TabelaAtividade;
  const QString& a = x.TabelaAndamento;
  const QString u = TextoSql(x.Usuario);
  QStringList condicoes;
  // Title, condition and legend are added together, so the descriptions keep step with the SQL.
  // The arguments are built before the test of conta, so the expressions passed in also run for
  // blank fields.
  const auto peca = [&](bool conta, const QString& titulo, const QString& condicao, const QString& legenda) {
    if (!conta) return;
    r.Titulo += titulo;
    condicoes << condicao;
    r.Legenda += legenda;
  };
  const auto texto = [&](const QString& v, const char* titulo, const QString& condicao, const char* legenda) {
    peca(textoConta(v), QStringLiteral(" (") + QString::fromUtf8(titulo) + QLatin1Char('=') + v + QLatin1Char(')'),
         condicao, QLatin1Char('[') + QString::fromUtf8(legenda) + QStringLiteral(" = ") + v + QLatin1Char(']'));
  };
  // An end date is compared with "<" against the start of the following day: "10/03/2024" gives a
  // limit of 11/03/2024 00:00, which takes in the whole of the 10th whatever the time stored.
  const auto data = [&](const QString& v, const char* titulo, const char* legenda, const QString& coluna, bool fim) {
    peca(DataConta(v), QStringLiteral(" (") + QString::fromUtf8(titulo) + v + QLatin1Char(')'),
         coluna + (fim ? QStringLiteral("<") : QStringLiteral(">=")) + inicioDoDia(v, fim ? 1 : 0),
         QLatin1Char('[') + QString::fromUtf8(legenda) + v + QLatin1Char(']'));
  };

  texto(f.Recno, "Recno", t + QStringLiteral(".Recno=") + TextoSql(f.Recno), "Recno");
  texto(f.Cliente, "Cliente", QStringLiteral("Cliente like ") + comecaCom(f.Cliente), "Cliente");
  texto(f.Contato, "Contato", QStringLiteral("Contato like ") + comecaCom(f.Contato), "Contato");
  texto(f.Documento, "Documento", QStringLiteral("objeto like ") + comecaCom(f.Documento), "Documento");
  texto(f.Prioridade, "Prioridade", QStringLiteral("prioridade like ") + comecaCom(f.Prioridade), "Prioridade");
  texto(f.Versao, "Versão", QStringLiteral("Versao=") + TextoSql(f.Versao), "Versão");
  texto(f.Numero, "Número", t + QStringLiteral(".Numero like ") + contem(f.Numero), "Número");
  texto(f.Criador, "Criador", t + QStringLiteral(".Atendente like ") + comecaCom(f.Criador), "Criador");
  // This is a minimum: the typed text is converted to a number and back to SQL form before the
  // comparison, while the descriptions show it as typed.
  peca(textoConta(f.Avisos), QStringLiteral(" (Avisos=") + f.Avisos + QLatin1Char(')'),
       t + QStringLiteral(".cobradokelvar>=") +
           TextoSql(RotinasNumero::NumeroSql(RotinasNumero::TextoParaValor(f.Avisos))),
       QStringLiteral("[Avisos >= ") + f.Avisos + QLatin1Char(']'));
  texto(f.Responsavel, "Responsável", QStringLiteral("Responsavel like ") + comecaCom(f.Responsavel), "Responsável");
  texto(f.Atividade, "Atividade", QStringLiteral("ResumoProblema like ") + comecaCom(f.Atividade), "Atividade");
  texto(f.Assunto, "Assunto", QStringLiteral("Assunto like ") + comecaCom(f.Assunto), "Assunto");
  texto(f.Sistema, "Sistema", QStringLiteral("Sistema like ") + comecaCom(f.Sistema), "Sistema");
  data(f.InicioAbertura, "Abertura>=", "Abertura >= ", t + QStringLiteral(".Inicio"), false);
  data(f.FimAbertura, "Abertura<=", "Abertura <= ", t + QStringLiteral(".Inicio"), true);
  data(f.InicioConclusao, "Conclusão>=", "Conclusão >= ", t + QStringLiteral(".fim"), false);
  data(f.FimConclusao, "Conclusão<=", "Conclusão <= ", t + QStringLiteral(".fim"), true);
  texto(f.Setor, "Setor", t + QStringLiteral(".setor like ") + comecaCom(f.Setor), "Setor");
  texto(f.Empresa, "Empresa", t + QStringLiteral(".empresa like ") + comecaCom(f.Empresa), "Empresa");
  // The deadline is compared with the moment given in the context, not with the clock, so the same
  // input always gives the same text.
  peca(f.Atraso, QStringLiteral(" (Atrasado)"), QStringLiteral("prazoconclusao<") + LiteralSql(x.Agora),
       QStringLiteral("[Atrasado]"));
  peca(f.NaoConcluido, QStringLiteral(" (Não Concluído)"),
       QStringLiteral("(%1.fim='' or %1.fim is null)").arg(t), QStringLiteral("[Não Concluído]"));

  // The follow-up join.
  const bool arquivo = t == QLatin1String("concluid");
  // The two-argument arg replaces both markers in one pass, so a "%1" inside the user's name is
  // not taken for a marker. The outer brackets keep the "or" terms together when other conditions
  // follow with "and".
  const QString privacidade = QStringLiteral(
                                  "(Privado is null or Privado='' or Privado='F' or (Privado='T' and (%1.Atendente=%2 "
                                  "or Responsavel=%2)))")
                                  .arg(t, u);
  // Adds the follow-up entry's own person to those who may see a private activity. It names the
  // follow-up table, so it can stand only in a statement that joins it.
  const QString privacidadeSeguidor =
      QStringLiteral(
          "(Privado is null or Privado='' or Privado='F' or (Privado='T' and (%1.Atendente=%3 or Responsavel=%3 or "
          "%2.Atendente=%3)))")
          .arg(t, a, u);
  // The join states its own privacy (the addressee sees the entry's
  // activity): the plain one is not repeated after it.
  bool juncaoPrivada = false;
  using O = Acompanhamento;
  if (textoConta(f.Seguidor)) {
    const QString p = TextoSql(f.Seguidor);
    // The join matches the person alone; the link between entry and activity by numero is part of
    // the "where" that each branch adds. A branch that uses this text must therefore supply that
    // link.
    const QString entrada = QStringLiteral(" inner join %1 on %1.atendente=%2 where ").arg(a, p);
    // For a supervisor, ".fim is null" gives "(atendcli.numero=andamat.numero and andamat.fim is
    // null)" after the join. For others the privacy condition follows and juncaoPrivada is set,
    // which keeps the final step from adding the plain one.
    const auto cabeca = [&](const char* estado) {
      QString j = entrada + QStringLiteral("(%1.numero=%2.numero and %2").arg(t, a) + QLatin1String(estado) +
                  QLatin1Char(')');
      if (!x.Supervisor) {
        j += QStringLiteral(" and ") + privacidadeSeguidor;
        juncaoPrivada = true;
      }
      return j;
    };
    const auto legenda = [&](const char* texto) {
      r.Legenda += QLatin1Char('[') + QString::fromUtf8(texto) + QStringLiteral(" = ") + f.Seguidor + QLatin1Char(']');
    };
    // The three tests for open states apply only outside the archive table. With "concluid" they
    // match no branch, so Juncao stays empty.
    if (!arquivo && f.Opcao == O::NaoConcluido) {
      r.Juncao = cabeca(".fim is null");
      legenda("Acompanhamento não concluído");
    } else if (!arquivo && f.Opcao == O::NaoVisto) {
      r.Juncao = cabeca(".lido is null");
      legenda("Acompanhamento não visto");
    } else if (!arquivo && f.Opcao == O::NaoCiente) {
      r.Juncao = cabeca(".ciente is null");
      legenda("Acompanhamento não ciente");
    } else if (f.Opcao == O::Concluido) {
      r.Juncao = cabeca(".fim is not null");
      legenda("Acompanhamento concluído");
    } else if (f.Opcao == O::PendenteConclusao) {
      // Pending conclusion means that the activity has a client return and the entry was read but
      // not finished. An unfinished entry may hold either null or an empty text in fim, hence both
      // tests.
      r.Juncao = entrada +
                 QStringLiteral("%1.retornocliente is not null and %1.retornocliente<>'' and %1.numero=%2.numero and "
                                "%2.lido is not null and (%2.fim is null or %2.fim='')")
                     .arg(t, a);
      if (!x.Supervisor) {
        r.Juncao += QStringLiteral(" and ") + privacidade;
        juncaoPrivada = true;
      }
      legenda("Acompanhamento Pendente Concluir");
    } else if (f.Opcao == O::Nenhum) {
      r.Juncao = entrada + QStringLiteral("(%1.numero=%2.numero) and ").arg(t, a) + privacidadeSeguidor;
      juncaoPrivada = true;
      legenda("Acompanhamento Pendente Concluir");
      legenda("Responsável ");
    }
    // The alert range filters every follow-up join.
    if (!r.Juncao.isEmpty()) {
      // Appends with "and", which relies on the join already having its "where"; that is why an
      // empty Juncao is skipped. The alert range has no effect without a follow-up person.
      const auto alerta = [&](const QString& v, const char* operador) {
        if (!DataConta(v)) return;
        r.Juncao += QStringLiteral(" and %1.alerta%2").arg(a, QLatin1String(operador)) + RotinasData::DataHoraSql(v);
        r.Legenda += QStringLiteral("[Alerta%1").arg(QLatin1String(operador)) + v + QLatin1Char(']');
        r.Titulo += QStringLiteral(" (Alerta%1").arg(QLatin1String(operador)) + v + QLatin1Char(')');
      };
      alerta(f.InicioAlerta, ">=");
      alerta(f.FimAlerta, "<=");
    }
  } else if (!arquivo) {
    // Without a follow-up person the join links by numero only, so an entry of anyone in the
    // wanted state is enough. An activity with several such entries yields one joined row for
    // each.
    const QString entrada = QStringLiteral(" inner join %1 on %1.numero=%2.numero where ").arg(a, t);
    const auto estado = [&](const char* titulo, const char* coluna, const char* legenda) {
      r.Titulo += QString::fromUtf8(titulo);
      const QString c = a + QLatin1String(coluna);
      r.Juncao = entrada + (x.Supervisor ? c : QLatin1Char('(') + c + QLatin1Char(')'));
      r.Legenda += QString::fromUtf8(legenda);
    };
    switch (f.Opcao) {
      case O::NaoVisto: estado(" (Não Visto)", ".lido is null", "[Não visto]"); break;
      case O::Concluido: estado(" (Concluído)", ".fim is not null", "[Concluído]"); break;
      case O::NaoCiente: estado(" (Não Ciente)", ".ciente is null", "[Não Ciente]"); break;
      case O::PendenteConclusao:
        r.Juncao = entrada + QStringLiteral("%1.retornocliente is not null and %1.retornocliente<>'' and "
                                            "%1.numero=%2.numero and %2.lido is not null and (%2.fim is null or "
                                            "%2.fim='')")
                                 .arg(t, a);
        r.Legenda += QStringLiteral("[Pendente Concluir]");
        break;
      // These options add no join when no follow-up person is given. The separate NaoConcluido
      // flag of the panel tests the activity's own fim and has already been handled above.
      case O::NaoConcluido:
      case O::Nenhum: break;
    }
  }

  // Joins made without a follow-up person hold no privacy condition, so it is added here for them
  // as well as for plain filters. A user who is not a supervisor therefore gets a condition even
  // from an empty panel.
  if (!x.Supervisor && !juncaoPrivada) condicoes.prepend(privacidade);
  const QString c = condicoes.join(QStringLiteral(" and "));
  const QString limite = f.Exibir50 ? QStringLiteral(" limit 0,50") : QString();
  // The join already contains "where", so the conditions continue it with "and"; a second "where"
  // would break the statement. For a supervisor with Cliente "ABC" and Exibir50 the plain case
  // gives " where Cliente like 'ABC%' limit 0,50". With neither join nor conditions Condicao stays
  // empty, and the limit is dropped too.
  if (!r.Juncao.isEmpty())
    r.Condicao = r.Juncao + (c.isEmpty() ? QString() : QStringLiteral(" and ") + c) + limite;
  else if (!c.isEmpty())
    r.Condicao = QStringLiteral(" where ") + c + limite;
  return r;
}

}  // namespace FiltroAtividades
