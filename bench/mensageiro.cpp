// The messenger and the service-desk statistics, each next to its necessary
// floor written bare, in turns, with the statements of both:
// - PollMensageiro: 20 users polling against 50,000 delivered messages in
//   `conversahst` and a few hundred unread, each one's panel pass (the other
//   users and the sender of the first unread message) and chat read (the
//   unread messages from the open chat's partner). Floor: those three
//   selects bare, their rows read into plain lists: 3 statements a user.
//   Goals: within 1.5x, 3 statements a user.
// - EstatisticaMes: the statistics of a month over 5,000 archived
//   activities. Floor: each figure's grouped select (the entries not seen
//   and not acknowledged per user, the pending per responsible, the
//   creations, the activities by name apart from the maker's and the
//   maker's, the conclusions with their scores), the measured activities
//   read whole with their means per company and responsible, and the
//   ranking rewritten in one transaction with one insert:
//   12 statements. Goals: within 1.5x, 12 statements, under 3 s. Beside it
//   the statistics' own statements replayed bare ("reproducao_").
#include "bench_servidor.h"

#include "crm/dados/mensageiro_dados.h"
#include "crm/dados/velocidade_dados.h"
#include "par_comandos.h"
#include "schema/generico_db.h"

namespace {

constexpr int kUsuarios = 20;

void Preparar(TConexao& c) {
  const int historico = TamanhoBench(50000, 500), arquivadas = TamanhoBench(5000, 100);
  c.Executar(QStringLiteral("insert into usuario (usuario,dataatividade,sexo) select concat('USUARIO',seq),"
                            "if(seq mod 2=0,now(),null),if(seq mod 3=0,'F','M') from seq_1_to_%1")
                 .arg(kUsuarios));
  c.Executar(QStringLiteral("insert into conversahst (usuarioorigem,usuariodestino,DataHoraEnviado,DataHoraRecebido,"
                            "assunto) select concat('USUARIO',1+seq mod %1),concat('USUARIO',1+(seq*7) mod %1),"
                            "now()-interval seq minute,now()-interval seq minute,'mensagem lida' from seq_1_to_%2")
                 .arg(kUsuarios)
                 .arg(historico));
  c.Executar(QStringLiteral("insert into conversa (usuarioorigem,usuariodestino,DataHoraEnviado,assunto) select "
                            "concat('USUARIO',1+seq mod %1),concat('USUARIO',1+(seq*3) mod %1),now()-interval seq "
                            "second,'nova' from seq_1_to_300")
                 .arg(kUsuarios));
  c.Executar(QStringLiteral("insert into concluid (Numero,Empresa,Cliente,Responsavel,Atendente,ResumoProblema,Inicio,"
                            "RetornoCliente) select concat('AT-',lpad(seq,8,'0'),'/25'),concat('EMPRESA',seq mod 5),"
                            "concat('CLIENTE ',seq mod 300),concat('USUARIO',1+seq mod %1),concat('USUARIO',1+(seq*7) "
                            "mod %1),if(seq mod 4=0,'LIGACAO','VISITA TECNICA'),now()-interval seq mod 25 day,"
                            "now()-interval seq mod 25 day+interval 100+seq mod 9000 second from seq_1_to_%2")
                 .arg(kUsuarios)
                 .arg(arquivadas));
  c.Executar(QStringLiteral("insert into icatividade (nomeatividade,pontuacao) values ('VISITA TECNICA',9),"
                            "('LIGACAO',1)"));
  c.Executar(QStringLiteral("analyze table conversa, conversahst, concluid"));
}

// A user's poll, bare: the other users, the first unread message's sender,
// the unread messages from USUARIO1; each row's columns into a list.
void PisoPoll(TConexao& c, const QString& usuario) {
  struct Linha {
    QString a, b, d;
    QDateTime e;
  };
  std::vector<Linha> usuarios, lidas;
  QString remetente;
  const QString sqls[] = {
      QStringLiteral("select usuario,dataatividade,sexo from usuario where usuario<>'%1' order by dataatividade desc,"
                     "usuario"),
      QStringLiteral("select recno,usuarioorigem from conversa where usuariodestino='%1' and datahorarecebido is null "
                     "limit 0,1"),
      QStringLiteral("select recno,usuarioorigem,assunto,datahoraenviado from conversa where usuariodestino='%1' and "
                     "usuarioorigem='USUARIO1' and datahorarecebido is null order by datahoraenviado,recno")};
  for (int i = 0; i < 3; ++i) {
    TConsulta q(&c);
    q.SetSQL(sqls[i].arg(usuario));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      if (i == 0) usuarios.push_back({q.Fields(0).AsString(), q.Fields(2).AsString(), q.Fields(1).AsString(), {}});
      if (i == 1) remetente = q.Fields(1).AsString();
      if (i == 2)
        lidas.push_back({q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(0).AsString(), q.Fields(3).AsDateTime()});
    }
  }
  benchmark::DoNotOptimize(usuarios.size() + lidas.size() + size_t(remetente.size()));
}

void PollMensageiro(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  // The floor on the hub's connection too: a statement's round trip is the
  // same on every connection, save for the server thread's place on a
  // shared machine.
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    par.Medir(
        [&] {
          for (int u = 1; u <= kUsuarios; ++u) {
            const QString usuario = QStringLiteral("USUARIO%1").arg(u);
            MensageiroDados::LerPainel(p.VarnelRede, usuario);
            MensageiroDados::NaoLidas(p.VarnelRede, usuario, QStringLiteral("USUARIO1"));
          }
        },
        [&] {
          for (int u = 1; u <= kUsuarios; ++u) PisoPoll(p.VarnelRede, QStringLiteral("USUARIO%1").arg(u));
        },
        kUsuarios);
    state.SetIterationTime(par.Caminho() / kUsuarios);
  }
  par.Relatar(state, 1.5, 3, std::string(), kUsuarios);
}

// The statistics' necessary work, bare: each figure's grouped select, the
// measured activities, the ranking's rows (as the statistics make them)
// written in one insert in one transaction.
void PisoEstatistica(TConexao& rede, TConexao& tmp, const QDateTime& inicio, const QDateTime& fim,
                     const QDateTime& agora, const std::vector<TRankingVelocidade>& ranking) {
  const QString ini = TextoSql(inicio.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  const QString ate = TextoSql(fim.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  const QString ja = TextoSql(agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  const QString periodo = QStringLiteral("inicio>=%1 and inicio<=%2").arg(ini, ate);
  const auto duas = [](const QString& coluna, const QString& condicao) {
    return QStringLiteral("select %1 from concluid where %2 union all select %1 from atendcli where %2").arg(coluna, condicao);
  };
  const auto grupo = [](const QString& chave, const QString& origem) {
    return QStringLiteral("select %1,count(*) as qtde from (%2) b group by %1 order by qtde desc,%1").arg(chave, origem);
  };
  const QString segundos = QStringLiteral(
      "(second(%1)+minute(%1)*60+hour(%1)*3600+day(%1)*86400+month(%1)*2592000+year(%1)*31536000)");
  const QString diferenca = segundos.arg(QStringLiteral("coalesce(retornocliente,%1)").arg(ja)) + QLatin1Char('-') +
                            segundos.arg(QStringLiteral("inicio"));
  const QString filtro = QStringLiteral("responsavel not like 'KELVAR%' and resumoproblema<>'Informativo' and empresa "
                                        "is not null and empresa<>'' and empresa<>'0'");
  const QString colunas = QStringLiteral("numero,cliente,empresa,responsavel,%1 as aberto,inicio,coalesce(retornocliente,%2) "
                                         "as retorno,%3 as duracao");
  const QString selects[] = {
      grupo(QStringLiteral("atendente"), QStringLiteral("select atendente from andamat where ciente is null")),
      grupo(QStringLiteral("atendente"), QStringLiteral("select atendente from andamat where (lido='' or lido is null)")),
      grupo(QStringLiteral("responsavel"), QStringLiteral("select responsavel from atendcli")),
      grupo(QStringLiteral("atendente"), duas(QStringLiteral("atendente"), periodo + " and atendente not like 'KELVAR%'")),
      grupo(QStringLiteral("resumoproblema"),
            duas(QStringLiteral("resumoproblema"), periodo + " and responsavel not like 'KELVAR%'")),
      grupo(QStringLiteral("resumoproblema"), duas(QStringLiteral("resumoproblema"), periodo + " and responsavel like 'KELVAR%'")),
      QStringLiteral("select c.responsavel,count(*) as qtde,sum(coalesce(i.pontuacao,0)) as pontuacao from concluid c "
                     "left join (select nomeatividade,max(pontuacao) as pontuacao from icatividade where pontuacao is "
                     "not null group by nomeatividade) i on i.nomeatividade=c.resumoproblema where c.retornocliente>=%1 "
                     "and c.retornocliente<=%2 and c.responsavel not like 'KELVAR%' group by c.responsavel order by "
                     "qtde desc,c.responsavel")
          .arg(ini, ate),
      QStringLiteral("select * from (select %1 from concluid where %2 and %3 union all select %4 from atendcli where %3) "
                     "m where duracao>%5 order by duracao desc,numero")
          .arg(colunas.arg(QStringLiteral("0"), ja, QStringLiteral("case when %1>0 then %1 else coalesce(total,0) end").arg(diferenca)),
               periodo, filtro, colunas.arg(QStringLiteral("(retornocliente is null)"), ja, diferenca))
          .arg(VelocidadeDados::kRespostaImediata)};
  size_t linhas = 0;
  for (const QString& sql : selects) {
    TConsulta q(&rede);
    q.SetSQL(sql);
    q.Open();
    if (&sql != &selects[std::size(selects) - 1]) {
      for (; !q.Eof(); q.Next()) linhas += size_t(q.Fields(0).AsString().size() + q.Fields(1).AsInteger());
      continue;
    }
    // The measured activities read whole, their means per company and
    // per responsible made.
    struct Medida {
      QString Numero, Cliente, Empresa, Responsavel;
      qint64 Aberto, Duracao;
      QByteArray Inicio, Retorno;
    };
    std::vector<Medida> medidas;
    std::map<QString, std::pair<qint64, int>> porEmpresa, porResponsavel;
    for (; !q.Eof(); q.Next()) {
      medidas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                         q.Fields(4).AsInteger(), q.Fields(7).AsInteger(), q.Fields(5).AsBytes(), q.Fields(6).AsBytes()});
      for (auto* g : {&porEmpresa[medidas.back().Empresa], &porResponsavel[medidas.back().Responsavel]}) {
        g->first += medidas.back().Duracao;
        ++g->second;
      }
    }
    linhas += medidas.size() + porEmpresa.size() + porResponsavel.size();
  }
  benchmark::DoNotOptimize(linhas);
  QStringList valores;
  for (const TRankingVelocidade& r : ranking)
    valores << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7,%8)")
                   .arg(TextoSql(r.Apelido))
                   .arg(r.Posicao)
                   .arg(r.Pendente)
                   .arg(r.Concluido)
                   .arg(r.NaoCiente)
                   .arg(r.Criacao)
                   .arg(r.Pontuacao)
                   .arg(r.MediaGeral, 0, 'g', 17);
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from velocidade"));
  if (!valores.isEmpty())
    tmp.Executar(QStringLiteral("insert into velocidade (Apelido,Posicao,Pendente,Concluido,naociente,Criacao,Pontuacao,"
                                "MediaGeral) values ") +
                 valores.join(QLatin1Char(',')));
  t.Confirmar();
}

void EstatisticaMes(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QDateTime agora = QDateTime::currentDateTime();
  const QDateTime inicio = agora.addDays(-30);
  TConexao &rede = p.VarnelRede, &tmp = p.Tmp;
  const std::vector<TRankingVelocidade> ranking = VelocidadeDados::Calcular(p.VarnelRede, p.Tmp, inicio, agora, agora).Ranking;
  TParComandos par(p.VarnelRede);
  TParPiso reproducao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    const double piso =
        par.contar([&] { PisoEstatistica(rede, tmp, inicio, agora, agora, ranking); }, comandosPiso, 1);
    TComandosDoPasso gravados;
    double caminho = 0;
    gravados.Gravar([&] {
      caminho = par.contar([&] { VelocidadeDados::Calcular(p.VarnelRede, p.Tmp, inicio, agora, agora); }, comandos, 1);
    });
    par.Adicionar(caminho, piso, comandos, comandosPiso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    state.SetIterationTime(caminho);
  }
  par.Relatar(state, 1.5, 12);
  reproducao.Relatar(state, "reproducao_");
  state.counters["ranking"] = double(ranking.size());
}

BENCHMARK(PollMensageiro)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EstatisticaMes)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_mensageiro"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("USUARIO1");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaAtendCli, &TGenericoDb::CriaConcluid, &TGenericoDb::CriaAndamAT,
                      &TGenericoDb::CriaIcAtividade, &TGenericoDb::CriaUsuario, &TGenericoDb::CriaConversa,
                      &TGenericoDb::CriaConversaHst, &TGenericoDb::CriaTmpVelocidade})
      ((*modulo).*cria)(nullptr);
    Preparar(p.VarnelRede);
  });
}
