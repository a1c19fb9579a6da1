// The messenger and the service-desk statistics:
// - 20 users polling (each one's panel pass and chat read) against 50,000
//   delivered messages in `conversahst` and a few hundred unread, next to
//   one bare indexed select of the user's unread rows; goal within 3x;
// - the statistics of a month over 5,000 archived activities, next to the
//   statements they sent replayed by a bare client; goal within 3x, under 3 s.
// Reports both medians, their ratio and the range of the rounds' ratios.
#include "bench_servidor.h"

#include "crm/dados/mensageiro_dados.h"
#include "crm/dados/velocidade_dados.h"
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

void PollMensageiro(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParPiso par;
  for (auto _ : state) {
    const double caminho = MedirSegundos([&] {
      for (int u = 1; u <= kUsuarios; ++u) {
        const QString usuario = QStringLiteral("USUARIO%1").arg(u);
        MensageiroDados::LerPainel(p.VarnelRede, usuario);
        MensageiroDados::NaoLidas(p.VarnelRede, usuario, QStringLiteral("USUARIO1"));
      }
    });
    const double piso = MedirSegundos([&] {
      for (int u = 1; u <= kUsuarios; ++u)
        for (int vez = 0; vez < 2; ++vez) {
          TConsulta q(&p.VarnelRede);
          q.SetSQL(QStringLiteral("select recno,usuarioorigem from conversa where usuariodestino='USUARIO%1' and "
                                  "datahorarecebido is null")
                       .arg(u));
          q.Open();
        }
    });
    par.Adicionar(caminho / kUsuarios, piso / kUsuarios);
    state.SetIterationTime(caminho / kUsuarios);
  }
  par.Relatar(state);
}

void EstatisticaMes(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QDateTime agora = QDateTime::currentDateTime();
  const QDateTime inicio = agora.addDays(-30);
  TParPiso par;
  for (auto _ : state) {
    // The floor: the very statements the statistics sent (the grouped
    // selects and the ranking's rewrite), replayed by a bare client.
    TComandosDoPasso comandos;
    double caminho = 0;
    comandos.Gravar(
        [&] { caminho = MedirSegundos([&] { VelocidadeDados::Calcular(p.VarnelRede, p.Tmp, inicio, agora, agora); }); });
    const double piso = comandos.Reproduzir();
    par.Adicionar(caminho, piso);
    state.SetIterationTime(caminho);
    state.counters["comandos"] = comandos.Quantos();
  }
  par.Relatar(state);
}

BENCHMARK(PollMensageiro)->Iterations(VezesBench(10))->UseManualTime()->Unit(benchmark::kMillisecond);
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
