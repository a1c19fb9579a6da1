// The union's dismissals on the landscape listing: 50,000 rows laid out and
// exported to PDF with the listing's own columns, the note under the rows
// that have one and its closing count and total, next to the floor in the
// same run: the same rows, notes and closing line drawn bare in the same
// columns on the same pages (bench/piso_pdf.h). Goals: within 1.5x, no
// statement of its own (the rows are read before the list is laid out).
#include <QLabel>

#include "bench_servidor.h"
#include "piso_pdf.h"
#include "printing/regras/saida_relatorio.h"
#include "reports/generico05.h"
#include "schema/generico_db.h"
#include "tabelas/regras/listagem_tabela.h"

namespace {

const int kLinhas = TamanhoBench(50000, 200);
QString g_pasta;

void HomologacoesParaPdf(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select * from sindicatohomologacao order by recno"));
  q.Open();
  TGenerico05& g = CriarGenerico05();
  g.Limpar();
  g.TamanhoFonte = 8;
  g.TituloPrincipal->setText(QStringLiteral("Acompanhamento Homologação"));
  const TListagemPaisagem listagem = ListagemPaisagem(QStringLiteral("SindicatoHomologacao"), nullptr);
  int n = 0;
  for (const TColunaPaisagem& c : listagem.Colunas)
    g.DefinirColuna(++n, c.Titulo, c.Largura, c.Campo, c.Alinhamento == 'R' ? Qt::AlignRight : Qt::AlignLeft);
  g.DbTexto->setToolTip(listagem.Detalhe);
  TGenerico01::Soma total;
  total.Rotulo = TextoTotalPaisagem(q.RecordCount(), SomaCampoRelatorio(q, QStringLiteral("valor")));
  total.ColunaRotulo = 9;
  g.Somas.push_back(total);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  const QString pdf = g_pasta + QStringLiteral("/paisagem.pdf");
  const QString piso = g_pasta + QStringLiteral("/piso.pdf");
  TPisoLista desenho = PisoDaLista(g);
  desenho.Abaixo = [campo = listagem.Detalhe](const TConsulta& linha) { return TextoCampoRelatorio(linha, campo); };
  desenho.Fechamento = total.Rotulo;
  desenho.ColunaFechamento = total.ColunaRotulo;
  for (auto _ : state) RodadaListaPdf(state, g, q, pdf, piso, desenho, 1.5);
}

BENCHMARK(HomologacoesParaPdf)->Iterations(VezesBench(2))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_listagem_paisagem"), g_pasta,
                                    [&](TFormProceda& p) {
                                      modulo = std::make_unique<TGenericoDb>();
                                      modulo->CriaSindicatoHomologacao();
                                      p.VarnelRede.Executar(
                                          QStringLiteral("insert into sindicatohomologacao (sede,trabalhador,funcao,"
                                                         "situacao,empresa,tipo,data,local,atendente,valor,observacao) "
                                                         "select 'CENTRO',concat('TRABALHADOR ',seq),'PEDREIRO',"
                                                         "'HOMOLOGADO','CONSTRUTORA EXEMPLO','DEMISSAO',"
                                                         "'2026-01-01' + interval seq mod 300 day,'SEDE','ANA',"
                                                         "seq * 1.25,if(seq mod 10=0,'acordo em audiência','') "
                                                         "from seq_1_to_%1")
                                              .arg(kLinhas));
                                    });
}
