/*
 * Gathers the figures of one period into a single `TEstatisticasVelocidade`, reading through
 * `rede` and writing only the ranking through `tmp`. The grouped counts run through `contar`,
 * mostly on SQL text assembled by `porChave` and `nasDuasTabelas`, while the mean times come from
 * one select read row by row and folded twice by `medias`. The ranking runs no select of its own:
 * it joins four of the counts by person, so those lists must be filled before it.
 */
#include "crm/dados/velocidade_dados.h"

#include <algorithm>

#include <QMap>

#include "crm/dados/consultas_crm.h"
#include "platform/banco.h"
#include "shared/rotinas_texto.h"

namespace VelocidadeDados {

namespace {

// Calendar seconds of a moment as the system counts durations: 30-day
// months and 365-day years.
QString segundos(const char* c) {
  // Every %1 takes the same SQL expression. The result means something only as a difference of two
  // moments: 05/03 10:00:00 to 06/03 10:02:00 gives 86400 + 120 = 86520.
  return QStringLiteral("(second(%1)+minute(%1)*60+hour(%1)*3600+day(%1)*86400+month(%1)*2592000+"
                        "year(%1)*31536000)")
      .arg(QLatin1String(c));
}

// Binds only the bounds the text names, because the counts of the current state (not acknowledged,
// not seen, pending) have no period.
void periodo(TConsulta& q, const QDateTime& inicio, const QDateTime& fim) {
  if (q.SQL().contains(QLatin1String(":ini"))) q.ParamByName(QStringLiteral("ini")) = inicio;
  if (q.SQL().contains(QLatin1String(":fim"))) q.ParamByName(QStringLiteral("fim")) = fim;
}

// A grouped count: key, count (and score), most first; positions 1, 2, 3...
std::vector<TContagemVelocidade> contar(TConexao& c, const QString& sql, const QDateTime& inicio, const QDateTime& fim,
                                        bool capitalizar = false) {
  TConsulta q(&c);
  q.SetSQL(sql);
  periodo(q, inicio, fim);
  q.Open();
  std::vector<TContagemVelocidade> r;
  for (; !q.Eof(); q.Next()) {
    TContagemVelocidade v;
    v.Chave = q.Fields(0).AsString();
    if (capitalizar) v.Chave = RotinasTexto::PrimeiraMaiuscula(v.Chave);
    v.Qtde = int(q.Fields(1).AsInteger());
    // Only the select of concluded activities brings a third column; the other counts keep the
    // score at 0.
    if (q.FieldCount() > 2) v.Pontuacao = int(q.Fields(2).AsInteger());
    // Taken before the row is added, so the first gets 1. Equal counts still get different
    // numbers, in the order of the select.
    v.Numero = int(r.size()) + 1;
    r.push_back(v);
  }
  return r;
}

// Both texts go in with one `arg` call, so nothing inside `origem` is taken for a place marker.
// The key as second order keeps ties in a fixed sequence.
QString porChave(const char* chave, const QString& origem) {
  return QStringLiteral("select %1,count(*) as qtde from (%2) b group by %1 order by qtde desc,%1")
      .arg(QLatin1String(chave), origem);
}

// It has to be `union all`: with one column selected, a plain `union` would fold a person's rows
// into one and the count would be lost.
QString nasDuasTabelas(const char* colunas, const QString& condicao) {
  return QStringLiteral("select %1 from concluid where %2 union all select %1 from atendcli where %2")
      .arg(QLatin1String(colunas), condicao);
}

// `chave` picks the field to group by. `Duracao` holds the sum while grouping and becomes the mean
// in the copy: 300 and 601 seconds give 901 / 2 = 450. The map yields its keys in order and the
// sort is stable, so equal means stay in key order.
std::vector<TTempoMedio> medias(const std::vector<TAtendimentoMedido>& medidos, QString TAtendimentoMedido::*chave) {
  QMap<QString, TTempoMedio> grupos;
  for (const TAtendimentoMedido& a : medidos) {
    TTempoMedio& g = grupos[a.*chave];
    g.Chave = a.*chave;
    g.Aberto += a.Aberto;
    ++g.Qtde;
    g.Duracao += a.Duracao;
  }
  std::vector<TTempoMedio> r;
  for (TTempoMedio g : grupos) {
    g.Duracao = g.Qtde > 0 ? g.Duracao / g.Qtde : 0;
    r.push_back(g);
  }
  std::stable_sort(r.begin(), r.end(), [](const TTempoMedio& a, const TTempoMedio& b) { return a.Duracao > b.Duracao; });
  return r;
}

}  // namespace

// Created activities and activities per name are taken by `inicio`, concluded ones by
// `retornocliente`. The points are reduced to one row per activity name before the join, so a name
// registered twice cannot double the count.
TEstatisticasVelocidade Calcular(TConexao& rede, TConexao& tmp, const QDateTime& inicio, const QDateTime& fim,
                                 const QDateTime& agora) {
  TEstatisticasVelocidade e;
  // Half a condition: each use ends its text with the column name right before it. A null name
  // does not satisfy it either, so such rows drop out.
  const QString naoFabricante = QStringLiteral(" not like 'KELVAR%'");
  e.NaoCiente = contar(rede, porChave("atendente", QStringLiteral("select atendente from andamat where ciente is null")),
                       inicio, fim);
  // Not seen: no moment of reading, null or the empty text older rows keep.
  e.NaoVisto = contar(
      rede, porChave("atendente", QStringLiteral("select atendente from andamat where (lido='' or lido is null)")),
      inicio, fim);
  e.Pendente = contar(rede, porChave("responsavel", QStringLiteral("select responsavel from atendcli")), inicio, fim);
  e.Criacao = contar(rede,
                     porChave("atendente", nasDuasTabelas("atendente", QStringLiteral("inicio>=:ini and inicio<=:fim "
                                                                                      "and atendente") +
                                                                           naoFabricante)),
                     inicio, fim);
  // Ends on the column name so that either test can follow. The split is by the responsible,
  // though the rows are grouped by activity name.
  const QString c2 = QStringLiteral("inicio>=:ini and inicio<=:fim and responsavel");
  e.Atividades = contar(rede, porChave("resumoproblema", nasDuasTabelas("resumoproblema", c2 + naoFabricante)), inicio,
                        fim, true);
  e.AtividadesKelvar = contar(
      rede, porChave("resumoproblema", nasDuasTabelas("resumoproblema", c2 + QStringLiteral(" like 'KELVAR%'"))), inicio,
      fim, true);
  // A concluded activity scores its name's points (none: 0).
  e.Conclusao = contar(
      rede,
      QStringLiteral("select c.responsavel,count(*) as qtde,sum(coalesce(i.pontuacao,0)) as pontuacao from concluid c "
                     "left join (select nomeatividade,max(pontuacao) as pontuacao from icatividade where pontuacao is "
                     "not null group by nomeatividade) i on i.nomeatividade=c.resumoproblema where "
                     "c.retornocliente>=:ini and c.retornocliente<=:fim and c.responsavel") +
          naoFabricante + QStringLiteral(" group by c.responsavel order by qtde desc,c.responsavel"),
      inicio, fim);

  // Mean time: the period's archived activities and every open one, the
  // maker's accounts and "Informativo" left out; an activity without the
  // client's answer is measured up to now. An archived activity whose
  // measure is not above 0 keeps its stored total (none: 0).
  {
    const QString retorno = QStringLiteral("coalesce(retornocliente,:agora)");
    const QString diferenca =
        QStringLiteral("%1-%2").arg(segundos("coalesce(retornocliente,:agora)"), segundos("inicio"));
    // An archived row whose answer equals its start measures 0 and takes its stored total, say
    // 900; without a total it stays 0 and the select's limit drops it.
    const QString medida = QStringLiteral("case when %1>0 then %1 else coalesce(total,0) end").arg(diferenca);
    // The reading loop takes these columns by position, 0 to 7, so both halves of the union and
    // the loop must keep this order.
    const QString colunas = QStringLiteral("numero,cliente,empresa,responsavel,%1 as aberto,inicio,%2 as retorno,%3 as "
                                           "duracao");
    const QString filtro = QStringLiteral("responsavel") + naoFabricante +
                           QStringLiteral(" and resumoproblema<>'Informativo' and empresa is not null and empresa<>'' "
                                          "and empresa<>'0'");
    TConsulta q(&rede);
    // The outer select lets `duracao` be filtered by its name. 120 seconds is left out and 121
    // kept. Rows of `atendcli` carry no period condition, and count as open only while
    // `retornocliente` is null.
    q.SetSQL(QStringLiteral("select * from (select %1 from concluid where inicio>=:ini and inicio<=:fim and %2 union all "
                            "select %3 from atendcli where %2) m where duracao>%4 order by duracao desc,numero")
                 .arg(colunas.arg(QStringLiteral("0"), retorno, medida), filtro,
                      colunas.arg(QStringLiteral("(retornocliente is null)"), retorno, diferenca))
                 .arg(kRespostaImediata));
    periodo(q, inicio, fim);
    q.ParamByName(QStringLiteral("agora")) = agora;
    q.Open();
    qint64 soma = 0;
    for (; !q.Eof(); q.Next()) {
      TAtendimentoMedido a;
      a.Numero = q.Fields(0).AsString();
      a.Cliente = q.Fields(1).AsString();
      a.Empresa = q.Fields(2).AsString();
      a.Responsavel = q.Fields(3).AsString();
      a.Aberto = int(q.Fields(4).AsInteger());
      // Only shown: read as the wall clock says them.
      a.Inicio = ConsultasCrm::MomentoDeParede(q.Fields(5));
      a.Retorno = ConsultasCrm::MomentoDeParede(q.Fields(6));
      a.Duracao = q.Fields(7).AsInteger();
      soma += a.Duracao;
      e.Atendimentos.push_back(a);
    }
    // With no measured row `Media` stays without a value, which also avoids dividing by zero.
    if (!e.Atendimentos.empty()) e.Media = soma / qint64(e.Atendimentos.size());
    e.PorEmpresa = medias(e.Atendimentos, &TAtendimentoMedido::Empresa);
    e.PorResponsavel = medias(e.Atendimentos, &TAtendimentoMedido::Responsavel);
  }

  // The ranking: score per day of the period.
  e.Dias = int(inicio.date().daysTo(fim.date()));
  QMap<QString, TRankingVelocidade> pessoas;
  // Names in order of first appearance, which later decides between equal scores.
  QStringList ordem;
  const auto figura = [&](const std::vector<TContagemVelocidade>& lista, int TRankingVelocidade::*campo) {
    for (const TContagemVelocidade& c : lista) {
      if (c.Chave.trimmed().isEmpty()) continue;
      if (!pessoas.contains(c.Chave)) ordem << c.Chave;
      TRankingVelocidade& p = pessoas[c.Chave];
      p.Apelido = c.Chave;
      p.*campo = c.Qtde;
      // The other lists carry a score of 0, and the pending one is applied after this, so without
      // the test it would wipe the points.
      if (campo == &TRankingVelocidade::Concluido) p.Pontuacao = c.Pontuacao;
    }
  };
  figura(e.Criacao, &TRankingVelocidade::Criacao);
  figura(e.NaoCiente, &TRankingVelocidade::NaoCiente);
  figura(e.Conclusao, &TRankingVelocidade::Concluido);
  figura(e.Pendente, &TRankingVelocidade::Pendente);
  // `Dias` is a difference of dates: 01/03 to 31/03 gives 30, and 45 points then score 1.5. A
  // period within one day gives 0 and leaves the ranking empty.
  if (e.Dias > 0) {
    for (const QString& nome : ordem) {
      TRankingVelocidade p = pessoas[nome];
      p.MediaGeral = double(p.Pontuacao) / e.Dias;
      // Whoever has no points stays out, even with pending or created activities.
      if (p.MediaGeral != 0) e.Ranking.push_back(p);
    }
  }
  std::stable_sort(e.Ranking.begin(), e.Ranking.end(),
                   [](const TRankingVelocidade& a, const TRankingVelocidade& b) { return a.MediaGeral > b.MediaGeral; });
  double somaMedias = 0;
  for (size_t i = 0; i < e.Ranking.size(); ++i) {
    e.Ranking[i].Posicao = int(i) + 1;
    somaMedias += e.Ranking[i].MediaGeral;
  }
  if (!e.Ranking.empty()) e.MediaRanking = somaMedias / double(e.Ranking.size());

  // The workstation's ranking table holds this run only: its rows in one
  // insert.
  TTransacao transacao(tmp);
  // Runs for an empty ranking too, so the previous run's rows do not remain.
  tmp.Executar(QStringLiteral("delete from velocidade"));
  if (!e.Ranking.empty()) {
    QStringList linhas;
    for (const TRankingVelocidade& p : e.Ranking) {
      QStringList valores;
      // Same order as the column list of the insert below.
      for (const QVariant& v : {QVariant(p.Apelido), QVariant(p.Posicao), QVariant(p.Pendente), QVariant(p.Concluido),
                                QVariant(p.NaoCiente), QVariant(p.Criacao), QVariant(p.Pontuacao), QVariant(p.MediaGeral)})
        valores << LiteralSql(v);
      linhas << QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    tmp.Executar(QStringLiteral("insert into velocidade (Apelido,Posicao,Pendente,Concluido,naociente,Criacao,Pontuacao,"
                                "MediaGeral) values ") +
                 linhas.join(QLatin1Char(',')));
  }
  transacao.Confirmar();
  return e;
}

}  // namespace VelocidadeDados
