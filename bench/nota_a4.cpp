// The A4 simple note of a document of 300 lines: the lines with their
// products (one read), the work table written, and the note laid out, next
// to the floor: the same lines read and the note laid out from them once, on
// the same server in the same run (the lines read by the document's key with
// their products: 1 statement). Goals: within 1.5x; 5 statements (the lines,
// their products' weights and groups, the note's work table and the
// invoice's `detalhe` emptied, as the print leaves them, and the work rows
// written in one statement; the rows printed are the ones written, put in the
// table's order without reading them back).
#include <QStringList>

#include "bench_servidor.h"
#include "platform/banco.h"
#include "printing/dados/nota_a4_dados.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/regras/nota_a4.h"
#include "printing/telas/nota_simples_a4.h"
#include "schema/generico_db.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/itens_dados.h"

namespace {

constexpr int kItensNotaA4 = 300;
const QString kNumeroNotaA4 = QStringLiteral("VN-00000001/26");

void PrepararNotaA4(TFormProceda& p) {
  TGenericoDb db;
  db.CriaVendaDet();
  db.CriaEstoque();
  db.CriaTmpVendaDet();
  db.CriaTmpDetalhe();
  QStringList itens, produtos;
  for (int i = 0; i < kItensNotaA4; ++i) {
    const QString codigo = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
    itens << QStringLiteral("('LOJA','%1','%2','PRODUTO %2','Produto %2 de linha','UN',%3,10.5,%4,'%5','')")
                 .arg(kNumeroNotaA4, codigo)
                 .arg(1 + i % 7)
                 .arg(10.5 * (1 + i % 7))
                 .arg(QChar(QLatin1Char('A' + i % 5)));
    produtos << QStringLiteral("('LOJA','%1','PRODUTO %1',0.5,10.5,'G1')").arg(codigo);
  }
  p.VarnelRede.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,detalhada,unidade,qtde,"
                                       "precovenda,total,lote,tipo) values ") +
                        itens.join(QLatin1Char(',')));
  p.VarnelRede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,peso,precovenda,grupo) values ") +
                        produtos.join(QLatin1Char(',')));
}

QStringList linhaBenchA4(const QString& codigo, const QString& detalhada, const QString& lote, double qtde,
                         double preco, double total) {
  return {QString(), codigo, QString(), detalhada, QString(), lote, QStringLiteral("UN"),
          RotinasNumero::TextoGeral(qtde), QStringLiteral("0,00"), RotinasNumero::TextoAgrupado(preco, 2, 15),
          QStringLiteral("0,00"), QStringLiteral("0,00"), RotinasNumero::TextoAgrupado(total, 2, 15)};
}

int desenharBenchA4(const std::vector<QStringList>& linhas) {
  TNotaSimplesA4 nota;
  nota.DefinirItens(linhas);
  nota.Prepare();
  return nota.Paginas().Quantidade();
}

// The floor: the note's lines read and drawn bare; its pages.
int pisoLerEDesenhar() {
  TFormProceda& p = *FormProceda;
  std::vector<QStringList> linhas;
  for (const TItemMovimento& i :
       TItensDados(p.VarnelRede).Listar(QStringLiteral("vendadet"), QStringLiteral("LOJA"), kNumeroNotaA4))
    linhas.push_back(linhaBenchA4(i.Codigo, i.Detalhada, i.Lote, i.Qtde, i.PrecoVenda, i.Total));
  return desenharBenchA4(linhas);
}

void NotaSimplesA4(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParPiso par;
  int paginas = 0, paginasPiso = 0;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    qint64 antes = 0;
    par.Medir([&] {
      antes = ComandosRecebidos(p.VarnelRede);
      const QList<TItemMovimento> itens =
          TItensDados(p.VarnelRede).Listar(QStringLiteral("vendadet"), QStringLiteral("LOJA"), kNumeroNotaA4);
      std::vector<TextoMovimento::Item> produtos;
      for (const TItemMovimento& i : itens) {
        TextoMovimento::Item t;
        t.Tipo = i.Tipo;
        t.Empresa = i.Empresa;
        t.Codigo = i.Codigo;
        produtos.push_back(t);
      }
      TextoMovimentoDados::CompletarProdutos(p.VarnelRede, produtos);
      std::vector<NotaA4Regras::Item> linhas;
      for (int k = 0; k < itens.size(); ++k) {
        const TItemMovimento& i = itens.at(k);
        NotaA4Regras::Item a;
        a.Tipo = i.Tipo;
        a.Codigo = i.Codigo;
        a.Descricao = i.Descricao;
        a.Detalhada = i.Detalhada;
        a.Unidade = i.Unidade;
        a.Lote = i.Lote;
        a.Qtde = i.Qtde;
        a.PrecoVenda = i.PrecoVenda;
        a.Total = i.Total;
        a.Produto = produtos[size_t(k)].Produto;
        a.Peso = produtos[size_t(k)].Peso;
        linhas.push_back(a);
      }
      const NotaA4Regras::Resultado r =
          NotaA4Regras::MontarLinhas(linhas, {QStringLiteral("Nota Simples A4"), QStringLiteral("Venda")});
      std::vector<QStringList> impressas;
      for (const NotaA4Regras::Linha& l : NotaA4Dados::GravarTrabalho(p.Tmp, r.Linhas, false, true, {}))
        impressas.push_back(linhaBenchA4(l.Codigo, l.Detalhada, l.Lote, l.Qtde, l.PrecoVenda, l.Total));
      paginas = desenharBenchA4(impressas);
      comandos = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    }, [&] {
      antes = ComandosRecebidos(p.VarnelRede);
      paginasPiso = pisoLerEDesenhar();
      comandosPiso = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["paginas"] = paginas;
  state.counters["paginas_piso"] = paginasPiso;
  RelatarMetas(state, 1.5, 5, comandos, comandosPiso);
}

BENCHMARK(NotaSimplesA4)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchnotaa4"), pasta, PrepararNotaA4);
}
