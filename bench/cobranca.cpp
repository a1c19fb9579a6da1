// The collection screen created and opened over 200,000 `recpag` titles and
// 5,000 contacts (a tenth of them on titles already settled, so the
// archive moves them): the archive of the creation, the count, total and
// ageing, and the listing of the customers whose return is due today; next
// to the same statements sent bare (the floor), in turns over three rounds
// from the same contacts. Reports the medians, their ratio and the rounds'
// range; the goal is within 2x of the floor.
#include "bench_servidor.h"

#include "finance/cobranca_arquivos.h"
#include "finance/dados/cobranca_dados.h"
#include "finance/regras/cobranca.h"
#include "finance/telas/cobranca.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"

namespace {

const int kTitulosCobranca = TamanhoBench(200000, 2000);
const int kContatosCobranca = TamanhoBench(5000, 50);
const int kClientesCobranca = TamanhoBench(2000, 20);

void PrepararCobranca(TConexao& c) {
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,multa,juros,diasjuros) select "
                            "concat('CLIENTE ',seq),concat('CLIENTE ',seq,' LTDA'),seq mod 3,(seq mod 5)/10,0 "
                            "from seq_1_to_%1")
                 .arg(kClientesCobranca));
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,Historico) select 'LOJA', elt(1 + seq mod 4,'1','2','4','2'), "
                 "concat('CLIENTE ',1 + seq mod %2), concat('DC-',seq), curdate() - interval 400 day, "
                 "curdate() - interval seq mod 400 day, 10 + seq mod 900, 0, 'NORMAL', 'NÃO', 'MENSALIDADE' "
                 "from seq_1_to_%1")
                 .arg(kTitulosCobranca)
                 .arg(kClientesCobranca));
  // Contacts: every tenth on a settled title ("DC-n" with n mod 4 = 2 is
  // kind 4); a return scheduled today for one customer in twenty.
  c.Executar(QStringLiteral(
                 "create table ocorreubase select Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                 "Ocorrencia,Observacao,Operador from ocorreu limit 0"));
  c.Executar(QStringLiteral(
                 "insert into ocorreubase (Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                 "Ocorrencia,Operador) select 'LOJA', concat('DC-', if(seq mod 10 = 0, 4 * seq + 2, 4 * seq + 1)), "
                 "now() - interval seq minute, 'FULANO', if(seq mod 20 = 5, concat(curdate(),' 15:00:00'), null), "
                 "concat('CLIENTE ',1 + (4 * seq + 1) mod %2), 'LIGACAO', 'ANA' from seq_1_to_%1")
                 .arg(kContatosCobranca)
                 .arg(kClientesCobranca));
}

void RestaurarContatos(TConexao& c) {
  c.Executar(QStringLiteral("delete from ocorreu"));
  c.Executar(QStringLiteral("delete from ocorreuhst"));
  c.Executar(QStringLiteral("insert into ocorreu (Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                            "Ocorrencia,Observacao,Operador) select * from ocorreubase"));
}

void AberturaCobranca(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  const QDate hoje = QDate::currentDate();
  RegrasCobranca::TFiltroCobranca f;
  f.DataRetorno = hoje.toString(QStringLiteral("dd/MM/yyyy"));
  const RegrasCobranca::TSelecao s = RegrasCobranca::MontarSelecao(f, hoje);
  for (auto _ : state) {
    int linhas = 0, arquivados = 0;
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      // Each side starts from the same contacts.
      RestaurarContatos(c);
      // The floor: the archive, the summary and the listing, bare.
      const double piso = MedirSegundos([&] {
        c.Executar(QStringLiteral("start transaction"));
        c.Executar(QStringLiteral(
            "insert into ocorreuhst (Empresa,Documento,DataHoraContato,Contato,Cliente,Ocorrencia,Observacao,Operador) "
            "select o.empresa,o.documento,o.datahoracontato,o.contato,o.cliente,o.ocorrencia,o.observacao,o.operador "
            "from ocorreu o left join recpag r on r.documento=o.documento and r.tipo='2' where r.recno is null"));
        c.Executar(QStringLiteral("delete o from ocorreu o left join recpag r on r.documento=o.documento and "
                                  "r.tipo='2' where r.recno is null"));
        c.Executar(QStringLiteral("commit"));
        for (const QString& sql :
             {QStringLiteral("select count(*),sum(valorprevisto) from (select distinct recpag.recno,"
                             "recpag.valorprevisto,recpag.datavencimento ") +
                  s.Cauda() + QStringLiteral(") t"),
              TCobrancaDados::SqlListagem(s, QStringLiteral("recpag.Cliente"))}) {
          TConsulta q(&c);
          q.SetSQL(sql);
          q.Open();
        }
      });
      RestaurarContatos(c);
      const double tela = MedirSegundos([&] {
        auto* t = new TCobranca;
        t->EditarCobranca(QString());
        linhas = int(t->Linhas().size());
        delete t;
      });
      arquivados = p.ValorSql(QStringLiteral("select count(*) from ocorreuhst"), &c).toInt();
      par.Adicionar(tela, piso);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["linhas"] = linhas;
    state.counters["arquivados"] = arquivados;
  }
}

BENCHMARK(AberturaCobranca)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_cobranca"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaRecPag();
    modulo->CriaCliente();
    modulo->CriaOcorreu();
    modulo->CriaOcorreuHst();
    modulo->CriaTabOco();
    modulo->CriaConfigKelvar();
    modulo->CriaTmpMarca();
    modulo->CriaTmpParcela();
    modulo->CriaTmpEmpresaV();
    PrepararCobranca(p.VarnelRede);
  });
}
