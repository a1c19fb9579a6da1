// The activity organizer over 30 users in 6 sectors, 5,000 open activities
// with 25,000 progress entries and 200,000 archived activities:
// - the tree rebuilt after a filter (a user who is no supervisor, "Não
//   Concluído"), next to one bare select of the same filtered rows and one
//   grouped count sent in the same run (the floor); goal within 3x, under 1 s;
// - an activity opened (its progress list with the seen mark), next to its
//   entries' select and the seen-mark update sent bare; goal within 2x, under
//   100 ms.
// Reports both medians, their ratio and the range of the rounds' ratios.
#include "bench_servidor.h"

#include <QCheckBox>

#include "crm/dados/atividades_dados.h"
#include "crm/telas/organizador.h"
#include "schema/generico_db.h"

namespace {

constexpr int kAbertasOrganizador = 5000;
constexpr int kEntradasOrganizador = 25000;
constexpr int kArquivadasOrganizador = 200000;
const QString kNumeroAberto = QStringLiteral("AT-00000006/25");  // USUARIO1 has an entry in it

void PrepararOrganizador(TConexao& c) {
  c.Executar(QStringLiteral("delete from vendedor"));
  c.Executar(QStringLiteral("insert into vendedor (apelido,setor,direitosenha) select concat('USUARIO',seq),"
                            "concat('SETOR',seq mod 6),'x' from seq_1_to_30"));
  const QString colunas = QStringLiteral(
      "(Numero,Cliente,Responsavel,setor,Atendente,Privado,Inicio,PrazoConclusao,resumoproblema,problema) select "
      "concat('AT-',lpad(seq,8,'0'),'/25'),concat('CLIENTE ',seq mod 700),concat('USUARIO',1+seq mod 30),"
      "concat('SETOR',(1+seq mod 30) mod 6),concat('USUARIO',1+(seq*7) mod 30),if(seq mod 10=0,'T','F'),"
      "now()-interval seq minute,now()+interval cast(seq mod 50 as signed)-20 day,'LIGACAO','Verificar o caixa' from seq_");
  c.Executar(QStringLiteral("insert into atendcli ") + colunas + QStringLiteral("1_to_%1").arg(kAbertasOrganizador));
  c.Executar(QStringLiteral("insert into concluid ") + colunas +
             QStringLiteral("%1_to_%2").arg(kAbertasOrganizador + 1).arg(kAbertasOrganizador + kArquivadasOrganizador));
  c.Executar(QStringLiteral("insert into andamat (Numero,Atendente,Inicio,Andamento) select "
                            "concat('AT-',lpad(1+(seq-1) div 5,8,'0'),'/25'),concat('USUARIO',1+seq mod 30),"
                            "now()-interval seq minute,'<- Acompanhe -> ' from seq_1_to_%1")
                 .arg(kEntradasOrganizador));
  c.Executar(QStringLiteral("analyze table atendcli, andamat, concluid"));
}

void ArvoreOrganizador(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto* o = new TTessaraOrganizerGestaoAtividade;
  o->CkNaoConcluido->setChecked(true);
  o->BtFiltroSigaClick();
  const QString cauda = QStringLiteral(" from atendcli ") + o->CondicaoFiltro;
  TParPiso par;
  int linhas = 0;
  for (auto _ : state) {
    const double tela = MedirSegundos([&] { o->MontaTree(); });
    const double piso = MedirSegundos([&] {
      for (const QString& sql :
           {QStringLiteral("select distinct atendcli.setor,atendcli.recno,atendcli.fim,responsavel,atendcli.numero,"
                           "atendcli.inicio,privado,prazoconclusao,resumoproblema,cliente") + cauda,
            QStringLiteral("select atendcli.setor,responsavel,count(*)") + cauda +
                QStringLiteral(" group by atendcli.setor,responsavel")}) {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(sql);
        q.Open();
        linhas = std::max(linhas, q.RecordCount());
      }
    });
    par.Adicionar(tela, piso);
    state.SetIterationTime(tela);
  }
  par.Relatar(state);
  state.counters["linhas"] = linhas;
  delete o;
}

void AberturaAtividade(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto* o = new TTessaraOrganizerGestaoAtividade;
  o->AtividadeAtual = TAtividadesDados(p.VarnelRede).Atividade(RegrasOrganizador::kTabelasAbertas, kNumeroAberto);
  const auto desmarcar = [&p] {
    p.VarnelRede.Executar(QStringLiteral("update andamat set Lido=null,Andamento='<- Acompanhe -> ' where Numero=") +
                          TextoSql(kNumeroAberto));
  };
  TParPiso par;
  for (auto _ : state) {
    desmarcar();
    const double tela = MedirSegundos([&] { o->MontaAndamento(); });
    desmarcar();
    const double piso = MedirSegundos([&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select recno,atendente,inicio,lido,ciente,fim,prazo,alerta,andamento from andamat "
                              "where Numero=:n order by Lido,recno"));
      q.ParamByName(QStringLiteral("n")) = kNumeroAberto;
      q.Open();
      q.Locate(QStringLiteral("atendente"), QStringLiteral("USUARIO1"));
      p.VarnelRede.Executar(QStringLiteral("update andamat set Lido=now(),Andamento=concat(Andamento,'\\r\\n',"
                                           "'-- Visto --> USUARIO1') where recno=%1 and Lido is null")
                                .arg(q.FieldByName(QStringLiteral("recno")).AsInteger()));
    });
    par.Adicionar(tela, piso);
    state.SetIterationTime(tela);
  }
  par.Relatar(state);
  state.counters["marcadas"] =
      p.ValorSql(QStringLiteral("select count(*) from andamat where Lido is not null")).toInt();
  delete o;
}

BENCHMARK(ArvoreOrganizador)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AberturaAtividade)->Iterations(VezesBench(20))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_organizador"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("USUARIO1");
    p.TipoUsuario.Text = QString();
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaAtendCli, &TGenericoDb::CriaConcluid, &TGenericoDb::CriaAndamAT,
                      &TGenericoDb::CriaAndamHS, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaIcAtividade,
                      &TGenericoDb::CriaAssunto, &TGenericoDb::CriaPriori})
      ((*modulo).*cria)(nullptr);
    PrepararOrganizador(p.VarnelRede);
  });
}
