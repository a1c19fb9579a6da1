// The stock listings by group (types 11 and 33) and the tax listing (type 29)
// over 10,000 products in 300 groups: the work tables filled, the report laid
// out and its preview opened, next to the floor, the necessary work of the
// listing written bare in the same run, in turns with it: the listing's product
// query read (and the tax codes, for the tax listing: 1 and 2 statements), the
// products put in their sections in memory with the sections' sums, every
// printed field formatted, the lines broken into pages by their height (no
// column of these listings wraps its text) and the first page drawn at the
// preview's size; and the work tables the report engine reads its rows from, as
// the listing writes them: emptied, filled in one transaction (the products'
// lines and, by group, the sections' sums, each table in one statement) and
// read back in the report's order. Goals: within 1.5x, and the floor's
// statements plus 1 (the server's longest statement read once, for the fills'
// length). The second figure (`antes_`) is the floor before: without the work
// tables, and every printed field measured.
#include "bench_servidor.h"
#include "piso_estoque.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "stock/telas/estoque_impressao.h"

#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <map>

namespace {

const int kProdutosListagem = TamanhoBench(10000, 1000);
const QString kSqlListagem = QStringLiteral("select * from estoque order by Codigo");

void PrepararListagens(TFormProceda& p) {
  p.MultiEmpresa.Text = QStringLiteral("N");
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  db->CriaEstoque();
  db->CriaTributo();
  db->CriaTmpMoviment();
  db->CriaTmpMoviTot();
  db->CriaTmpVendaDet();
  db->CriaTmpEmpresaV();
  p.VarnelRede.Executar(QStringLiteral("insert into tributo (codigo,descricao,icms,CodigoFiscal) values ('T18','T',18,'F')"));
  for (int lote = 0; lote < kProdutosListagem / 1000; ++lote) {
    QStringList v;
    for (int i = 0; i < 1000; ++i) {
      const int n = lote * 1000 + i;
      v << QStringLiteral("('LOJA','%1','PRODUTO %1','UN','Grupo %2','Sub %3','T18',%4,10,5,4,1)")
               .arg(n, 6, 10, QLatin1Char('0')).arg(n % 300).arg(n % 150).arg(n % 7);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,Grupo,SubGrupo,Tributaria,"
                                         "Saldo,PrecoVenda,PrecoCusto,CustoMedio,Peso) values ") + v.join(QLatin1Char(',')));
  }
}

// The work tables `tabelas` emptied and filled by `insercoes` in one
// transaction.
void gravarTrabalho(TConexao& c, const std::vector<QByteArray>& insercoes,
                    const QString& tabelas = QStringLiteral("moviment")) {
  for (const QString& t : tabelas.split(QLatin1Char(','))) c.Executar(QStringLiteral("truncate table ") + t);
  c.Executar(QStringLiteral("start transaction"));
  for (const QByteArray& sql : insercoes) c.ExecutarLatin1(sql);
  c.Executar(QStringLiteral("commit"));
}

// The floor: the listing's necessary work bare (see above).
// `antes`: the floor before, without the work tables and with every printed
// field measured in the report's letters (a second figure).
void pisoListagem(TConexao& c, TConexao& local, int tipo, bool antes = false) {
  TConsulta q(&c);
  q.SetSQL(kSqlListagem);
  q.Open();
  const auto campo = [&q](const char* nome) {
    const QStringList nomes = q.FieldNames();
    for (int i = 0; i < nomes.size(); ++i)
      if (nomes[i].compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  const auto numero = [](double v) { return QString::number(v, 'f', 2); };
  std::vector<QStringList> linhas;  // each printed line's fields
  if (tipo == 29) {
    TConsulta t(&c);
    t.SetSQL(QStringLiteral("select codigo,icms,CodigoFiscal from tributo"));
    t.Open();
    QHash<QString, QString> icms;
    for (; !t.Eof(); t.Next()) icms.insert(t.Fields(0).AsString(), t.Fields(1).AsString());
    const int k = campo("Codigo"), d = campo("Descricao"), tr = campo("Tributaria"), ic = campo("Icms"),
              cf = campo("ClassificacaoFiscal"), n = campo("Ncm"), v = campo("PrecoVenda");
    QByteArray produtos("insert into moviment (Codigo,Descricao,PrecoVenda,TotalVenda,Unidade,Grupo,Nome) values ");
    for (q.First(); !q.Eof(); q.Next()) {
      const QString proprio = q.Fields(ic).AsString();
      linhas.push_back({q.Fields(k).AsString(), q.Fields(d).AsString(),
                        proprio.isEmpty() ? icms.value(q.Fields(tr).AsString()) : proprio, q.Fields(tr).AsString(),
                        q.Fields(cf).AsString(), q.Fields(n).AsString()});
      const QStringList& l = linhas.back();
      if (!antes) {
        produtos += produtos.endsWith(' ') ? "(" : ",(";
        AnexarTextoSql(produtos, l[0]);
        produtos += ',';
        AnexarTextoSql(produtos, l[1]);
        produtos += ',';
        AnexarLiteralSql(produtos, q.Fields(v).AsFloat());
        produtos += ',';
        AnexarLiteralSql(produtos, l[2].toDouble());
        for (int i = 3; i < 6; ++i) {
          produtos += ',';
          AnexarTextoSql(produtos, l[i]);
        }
        produtos += ')';
      }
    }
    if (!antes) {
      gravarTrabalho(local, {produtos});
      TConsulta lidas(&local);
      lidas.SetSQL(
          QStringLiteral("select Codigo,Descricao,TotalVenda,Unidade,Grupo,Nome from moviment order by Recno"));
      lidas.Open();
      benchmark::DoNotOptimize(lidas.RecordCount());
    }
  } else {
    // The sections in alphabetical order, each with its products by code
    // and its sums; the listing's sums at the end.
    struct Secao {
      QString Nome;
      std::vector<QStringList> Produtos;
      double Saldo = 0, Venda = 0, Medio = 0, Custo = 0;
    };
    std::map<QString, Secao> secoes;
    const int k = campo("Codigo"), d = campo("Descricao"), g = campo(tipo == 33 ? "SubGrupo" : "Grupo"),
              sa = campo("Saldo"), v = campo("PrecoVenda"), m = campo("CustoMedio"), cu = campo("PrecoCusto");
    QByteArray produtos(tipo == 33 ? "insert into moviment (Grupo,Codigo,Descricao,Saldo,PrecoVenda,PrecoCustoMedio,"
                                     "PrecoCusto,TotalVenda,ValorSaida,QtdeSaida) values "
                                   : "insert into moviment (Grupo,Codigo,Descricao,Saldo,PrecoVenda,PrecoCustoMedio,"
                                     "PrecoCusto,TotalVenda) values ");
    const int pe = campo("Peso");
    for (q.First(); !q.Eof(); q.Next()) {
      const QString chave = q.Fields(g).AsString().trimmed();
      if (chave.isEmpty() && tipo == 11) continue;
      Secao& s = secoes[chave.toUpper()];
      if (s.Nome.isEmpty()) s.Nome = chave;
      const double saldo = q.Fields(sa).AsFloat(), venda = q.Fields(v).AsFloat(), medio = q.Fields(m).AsFloat(),
                   custo = q.Fields(cu).AsFloat();
      s.Saldo += saldo;
      s.Venda += saldo * venda;
      s.Medio += saldo * medio;
      s.Custo += saldo * custo;
      s.Produtos.push_back({q.Fields(k).AsString(), q.Fields(d).AsString(), numero(saldo), numero(venda), numero(medio),
                            numero(custo), numero(tipo == 33 ? custo * saldo : venda * saldo)});
      if (!antes) {
        produtos += produtos.endsWith(' ') ? "(" : ",(";
        AnexarTextoSql(produtos, chave);
        for (const QString& t : {s.Produtos.back()[0], s.Produtos.back()[1]}) {
          produtos += ',';
          AnexarTextoSql(produtos, t);
        }
        std::vector<double> valores{saldo, venda, medio, custo, venda * saldo};
        if (tipo == 33) valores.insert(valores.end(), {custo * saldo, q.Fields(pe).AsFloat()});
        for (double x : valores) {
          produtos += ',';
          AnexarLiteralSql(produtos, x);
        }
        produtos += ')';
      }
    }
    QByteArray somas("insert into movitot (Descricao,Saldo,QtdeEntrada,QtdeSaida,SaldoHistorico,Peso) values ");
    double saldo = 0, venda = 0, medio = 0, custo = 0;
    for (auto& [chave, s] : secoes) {
      linhas.push_back({s.Nome});
      linhas.insert(linhas.end(), s.Produtos.begin(), s.Produtos.end());
      saldo += s.Saldo;
      venda += s.Venda;
      medio += s.Medio;
      custo += s.Custo;
      if (!antes) {
        somas += somas.endsWith(' ') ? "(" : ",(";
        AnexarTextoSql(somas, s.Nome);
        for (double x : {s.Saldo, s.Medio, s.Venda, s.Custo, double(s.Produtos.size())}) {
          somas += ',';
          AnexarLiteralSql(somas, x);
        }
        somas += ')';
      }
    }
    if (!antes) {
      gravarTrabalho(local, {produtos, somas}, QStringLiteral("moviment,movitot"));
      for (const char* leitura :
           {"select * from movitot order by Descricao",
            "select m.Codigo,m.Descricao,m.Saldo,m.PrecoVenda,m.PrecoCustoMedio,m.PrecoCusto,m.TotalVenda,t.Descricao "
            "as secao_relatorio from moviment m join movitot t on m.Grupo=t.Descricao order by t.Descricao,m.codigo"}) {
        TConsulta lidas(&local);
        lidas.SetSQL(QLatin1String(leitura));
        lidas.Open();
        benchmark::DoNotOptimize(lidas.RecordCount());
      }
    }
    linhas.push_back({numero(saldo), numero(venda), numero(medio), numero(venda - medio), numero(custo)});
  }
  // The lines broken into pages by their height (no column of these
  // listings wraps its text), the first page drawn in the report's letters.
  QFont letra;
  letra.setPointSize(8);
  const QFontMetrics medida(letra);
  if (antes) {
    int largura = 0;
    for (const QStringList& l : linhas)
      for (const QString& t : l) largura = std::max(largura, medida.horizontalAdvance(t));
    benchmark::DoNotOptimize(largura);
  }
  QImage pagina(794, 1123, QImage::Format_RGB32);
  pagina.fill(Qt::white);
  QPainter pintor(&pagina);
  pintor.setFont(letra);
  const int altura = medida.height() + 2, porPagina = (1123 - 160) / altura;
  benchmark::DoNotOptimize((int(linhas.size()) + porPagina - 1) / porPagina);
  for (int i = 0; i < std::min(porPagina, int(linhas.size())); ++i) {
    int x = 20;
    for (const QString& t : linhas[size_t(i)]) {
      pintor.drawText(x, 120 + i * altura, t);
      x += 100;
    }
  }
}

void Listagem(benchmark::State& state) {
  const int tipo = int(state.range(0));
  TRelatorio* mostrado = nullptr;
  RelatorioMostrado() = [&mostrado](TRelatorio& r) { mostrado = &r; };
  TConexao bare, bareLocal;
  bare.CopiarDe(FormProceda->VarnelRede);
  bare.Connect();
  // The work tables are the station's, in its work database.
  bareLocal.CopiarDe(FormProceda->Tmp);
  bareLocal.Connect();
  TParComandos par(FormProceda->VarnelRede);
  TParPiso anterior;
  for (auto _ : state) {
    mostrado = nullptr;
    TEstoqueImpressao janela;
    janela.Preparar(kSqlListagem, QString(), QStringLiteral("Codigo"));
    janela.CbTipoListagem->setCurrentRow(tipo - 1);
    double caminho = 0;
    par.Medir(
        [&] {
          caminho = MedirSegundos([&] {
            try {
              janela.BtSigaClick();
            } catch (const EAbort&) {
            }
            // The report the listing handed to the preview, laid out.
            if (mostrado) benchmark::DoNotOptimize(mostrado->Paginas().Quantidade());
          });
        },
        [&] { pisoListagem(bare, bareLocal, tipo); });
    delete PreImprimeNovo.data();
    anterior.Adicionar(caminho, MedirSegundos([&] { pisoListagem(bare, bareLocal, tipo, true); }));
    state.SetIterationTime(par.Par().Caminho());
  }
  par.Relatar(state, 1.5, par.ComandosPiso() + 1);
  anterior.Relatar(state, "antes_");
  RelatorioMostrado() = nullptr;
}

BENCHMARK(Listagem)->Arg(11)->Arg(33)->Arg(29)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchlistagens"), pasta, PrepararListagens);
}
