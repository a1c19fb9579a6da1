// The postal codes' portrait listing (the register editor's "Cep" rows,
// 50,000 of them, the grid's columns): laid out and exported to PDF, next
// to the floor in the same run: the same rows drawn bare in the same columns
// on the same pages (bench/piso_pdf.h). Goals: within 1.5x, no statement of
// its own (the rows are read before the list is laid out), under 20 s.
#include <QLabel>

#include "bench_servidor.h"
#include "piso_pdf.h"
#include "printing/regras/saida_relatorio.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"

namespace {

const int kLinhas = TamanhoBench(50000, 200);
QString g_pasta;

void CepParaPdf(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select * from cep order by cep"));
  q.Open();
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = 8;
  g.TituloPrincipal->setText(QStringLiteral("Tabela de Cep"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  const struct {
    const char* titulo;
    int largura;
    const char* campo;
  } colunas[] = {{"Cep", 60, "cep"},           {"Tipo", 60, "TipoLogradouro"}, {"Uf", 24, "Uf"},
                 {"Cidade", 180, "Cidade"},    {"Bairro", 180, "Bairro"},      {"Logradouro", 220, "Logradouro"}};
  int n = 0;
  for (const auto& c : colunas)
    g.DefinirColuna(++n, QString::fromUtf8(c.titulo), c.largura, QString::fromLatin1(c.campo));
  const TDadosDaLista dados(*g.PrGenerico01, q);
  const QString pdf = g_pasta + QStringLiteral("/cep.pdf");
  const QString piso = g_pasta + QStringLiteral("/piso.pdf");
  TPisoLista desenho = PisoDaLista(g);
  for (auto _ : state)
    state.counters["abaixo_de_20s"] = RodadaListaPdf(state, g, q, pdf, piso, desenho, 1.5) < 20 ? 1 : 0;
}

BENCHMARK(CepParaPdf)->Iterations(VezesBench(2))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_listagem_cep"), g_pasta, [&](TFormProceda& p) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaCep();
    p.VarnelRede.Executar(QStringLiteral("delete from cep"));
    p.VarnelRede.Executar(QStringLiteral("insert into cep (cep,tipologradouro,uf,cidade,bairro,logradouro) "
                                         "select lpad(seq,8,'0'),'RUA','SP',concat('SÃO JOSÉ DOS CAMPOS ',seq mod 97),"
                                         "concat('JARDIM D''ÁVILA ',seq mod 311),concat('ALAMEDA DOS ANJOS ',seq) "
                                         "from seq_1_to_%1")
                              .arg(kLinhas));
  });
}
