// A 100-line workshop invoice from the print click to its prepared pages:
// the checks, the one write, the page estimate over the wrapped descriptions
// and the two passes of the products form. The floor: one prepare of the
// same filled work tables in the same run (the form's own layout: a print
// whose drawing is the program's; goal within 1.5x), 3 statements (the
// layout, the invoice row, the lines). The click's budget is 20: the
// floor's 3, the checks (the same number on another document, the reprint
// mark, the counter, the customer: 4), the document's titles (1), the one
// write (its bounds, the counter, the document's number and nature, its
// titles' number, the reprint mark: 6), the station's last values (1), the
// six instalment slots (1) and the invoice row written (its bounds,
// emptied, written: 4).
#include "bench_servidor.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_fiscal.h"
#include "printing/telas/nota_fiscal_venda.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"

namespace {

QString g_pastaNota;

void prepararNota(TFormProceda& p) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocImpNF, &TGenericoDb::CriaLocDadosNF,
                    &TGenericoDb::CriaTmpDetalhe, &TGenericoDb::CriaTmpServico})
    (db.*cria)(&p);
  for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaVenda, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaOcorreu,
                    &TGenericoDb::CriaCliente, &TGenericoDb::CriaFornec, &TGenericoDb::CriaNatureza,
                    &TGenericoDb::CriaTranspor, &TGenericoDb::CriaNFImp, &TGenericoDb::CriaContador})
    (db.*cria)(nullptr);
  p.VarnelRede.Executar(QStringLiteral("insert into cliente (nome,fantasia,cgc) values "
                                       "('OFICINA CLIENTE LTDA','OFICINA','11.222.333/0001-81')"));
  p.VarnelRede.Executar(QStringLiteral("insert into os (numero,empresa,tipo,cliente,total,nf) values "
                                       "('OS-00000001/26','E1','0','OFICINA',1000,'')"));
  for (int i = 1; i <= 100; ++i)
    p.Tmp.Executar(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,total) values "
                                  "('P%1','PECA DE REPOSICAO NUMERO %1 PARA MOTOR DIESEL COM JUNTA E PARAFUSOS "
                                  "DE FIXACAO','UN',1,10,10)")
                       .arg(i));
  NotaFiscalQtdeItens = 30;
}

void NotaOficina(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  // The pages prepared: the work ends before the preview window.
  RelatorioMostrado() = [](TRelatorio&) { throw EAbort{}; };
  TParPiso par;
  int paginas = 0;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    p.VarnelRede.Executar(QStringLiteral("update os set nf=''"));
    p.VarnelRede.Executar(QStringLiteral("delete from nfimp"));
    p.VarnelRede.Executar(QStringLiteral("delete from contador"));
    p.VarnelRede.Executar(QStringLiteral("insert into contador (NumNotaFiscal) values (123)"));
    auto* janela = new TNotaFiscalVenda;
    janela->Abrir(QStringLiteral("000124"), QStringLiteral("E1"), QStringLiteral("OS-00000001/26"),
                  QStringLiteral("5102"), 0, 0, 0, 0, 0, 0, QStringLiteral("Oficina Servico Produto"));
    qint64 antes = ComandosRecebidos(p.VarnelRede);
    const double clique = MedirSegundos([&] { janela->PreviewFiscalClick(QStringLiteral("V")); });
    comandos = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    antes = ComandosRecebidos(p.VarnelRede);
    const double piso = MedirSegundos([&] {
      TQrNotaFiscal nota;
      nota.Monta();
      nota.Prepare();
      paginas = nota.Paginas().Quantidade();
    });
    comandosPiso = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    delete janela;
    par.Adicionar(clique, piso);
    state.SetIterationTime(clique);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 20, comandos, comandosPiso);
  state.counters["paginas"] = paginas;
  RelatorioMostrado() = nullptr;
}

BENCHMARK(NotaOficina)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_nota_fiscal_venda"), g_pastaNota, prepararNota);
}
