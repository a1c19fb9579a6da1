// The cash reports over a month of 20,000 cash rows and 10,000 sales with
// 40,000 items: the closing with "Mostre Todas as Vendas" and "Mostre os
// Produtos e Serviços" on, and the sales statement, each until its pages are
// laid out, next to the floor measured in the same run (the three selects of
// the period read bare: cash rows, sales, items). Goal: within 3x of the
// floor, with statements that do not grow with the rows. Each figure starts
// once the server has purged what the previous one deleted.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include <QThread>

#include "bench_servidor.h"
#include "payment/dados/relatorios_caixa_dados.h"
#include "payment/telas/caixa_geral_relatorio.h"
#include "platform/impressora_relatorio.h"
#include "schema/generico_db.h"
#include "shared/vizinhos.h"

namespace {

constexpr int kCaixa = 20000, kVendas = 10000, kItensPorVenda = 4;
const int kVezes = VezesBench(5);

QString diaRelCaixaBench(int i, int total) {
  return QDate(2024, 3, 1).addDays(i * 30 / total).toString(Qt::ISODate);
}

void Povoar() {
  TConexao& c = FormProceda->VarnelRede;
  const char* formas[] = {"DINHEIRO", "CHEQUE", "CARTAO", "( - ) SANGRIA", "( + ) REFORCO"};
  for (int inicio = 0; inicio < kCaixa; inicio += 2000) {
    QStringList v;
    for (int i = inicio; i < inicio + 2000; ++i) {
      const char* forma = formas[i % 5];
      const bool movimento = forma[0] == '(';
      v << QStringLiteral("('LOJA','%1','%2 12:00:00','%3','%4','D%5','%6',%7,'%8','ANA','01')")
               .arg(diaRelCaixaBench(i, kCaixa), diaRelCaixaBench(i, kCaixa),
                    movimento ? QStringLiteral("Integrax") : QStringLiteral("MARIA"), QLatin1String(forma))
               .arg(i, 6, 10, QLatin1Char('0'))
               .arg(QString::number(i))
               .arg(movimento && forma[2] == '-' ? -(i % 50 + 1) : i % 300 + 1)
               .arg(movimento ? QStringLiteral("DINHEIRO") : QStringLiteral("VENDEDOR%1").arg(i % 7));
    }
    c.Executar(QStringLiteral("insert into caixa (Empresa,DataEmissao,DataHoraEmissao,Cliente,FormaPagamento,"
                              "Documento,NumeroDocumento,Valor,Vendedor,Operador,NumeroCaixa) values ") +
               v.join(QLatin1Char(',')));
  }
  for (int inicio = 0; inicio < kVendas; inicio += 1000) {
    QStringList v, itens;
    for (int i = inicio; i < inicio + 1000; ++i) {
      const QString numero = QStringLiteral("VN-%1/24").arg(i, 8, 10, QLatin1Char('0'));
      v << QStringLiteral("('LOJA','%1','%2','%3','MARIA','JOAO','ANA',100,%4,'01')")
               .arg(numero, i % 20 == 0 ? QStringLiteral("C") : QStringLiteral("1"), diaRelCaixaBench(i, kVendas))
               .arg(i % 3 == 0 ? 5 : 0);
      for (int k = 0; k < kItensPorVenda; ++k)
        itens << QStringLiteral("('LOJA','%1','1','P%2','PRODUTO %2',1,25,0,25,'01')").arg(numero).arg((i + k) % 500);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,tipo,data,cliente,vendedor,operador,total,"
                              "descontototal,maquina) values ") +
               v.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,"
                              "vldesconto,total,maquina) values ") +
               itens.join(QLatin1Char(',')));
  }
  QStringList produtos;
  for (int p = 0; p < 500; ++p)
    produtos << QStringLiteral("('LOJA','P%1','%2','MOINHO')")
                    .arg(p)
                    .arg(p % 10 == 0 ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,tipoproduto,fornecedor) values ") +
             produtos.join(QLatin1Char(',')));
}

void Piso() {
  for (const char* sql : {"select * from caixa where DataEmissao>='2024-03-01' and DataEmissao<='2024-03-31'",
                          "select * from venda where data>='2024-03-01' and data<='2024-03-31'",
                          "select d.* from vendadet d join venda v on v.numero=d.numero and v.empresa=d.empresa "
                          "where v.data>='2024-03-01' and v.data<='2024-03-31'"}) {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QString::fromLatin1(sql));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) (void)q.Fields(0).AsString();
  }
}

// Waits (at most a few seconds) until the server has purged the rows a
// report deleted: that work runs in the server's background after the
// report, and would otherwise fall on whatever is measured next.
void EsperarPurga() {
  for (int i = 0; i < 100; ++i) {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select count from information_schema.innodb_metrics where name='trx_rseg_history_len'"));
    q.Open();
    if (q.Eof() || q.Fields(0).AsInteger() < 100) return;
    QThread::msleep(50);
  }
}

// The rows the last closing left in `fimdia`, to write them again alone.
std::vector<RelatorioCaixa::TLinhaFimDia> LinhasFimDia() {
  TConsulta q(&FormProceda->Tmp);
  q.SetSQL(QStringLiteral("select * from fimdia order by recno"));
  return LerFimDia(q);
}

// Statements the server ran (this benchmark's server serves no one else).
qint64 Comandos() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("show global status like 'Questions'"));
  q.Open();
  return q.Eof() ? 0 : q.Fields(1).AsInteger();
}

void RelatoriosDeCaixa(benchmark::State& state) {
  TGenericoDb db;
  db.CriaCaixa();
  db.CriaVenda();
  db.CriaVendaDet();
  db.CriaOs();
  db.CriaOsDet();
  db.CriaRecPag();
  db.CriaEstoque();
  db.CriaTmpFimDia();
  Povoar();
  // The preview lays the pages out, as it does before showing them (the
  // rows alone are measured too, the preview doing nothing).
  bool paginas = true;
  TRelatorio::Visualizador() = [&paginas](TRelatorio& r) {
    if (paginas) r.Prepare();
  };
  Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                       const QString&) { return true; };
  TCaixaGeralRelatorio dialogo;
  dialogo.FormCreate();
  dialogo.CkOperador->setChecked(true);
  dialogo.DataInicioSangria->setText(QStringLiteral("01/03/2024"));
  dialogo.DataFimSangria->setText(QStringLiteral("31/03/2024"));
  dialogo.CkVendas->setChecked(true);
  dialogo.CkProdutos->setChecked(true);
  // Each figure in turns with the floor, kVezes rounds.
  struct Medida {
    TParPiso Par;
    qint64 Comandos = 0;
  };
  const auto medir = [&](const std::function<void()>& nosso) {
    Medida m;
    for (int i = 0; i < kVezes; ++i) {
      EsperarPurga();
      const qint64 antes = Comandos();
      const double n = MedirSegundos(nosso);
      m.Comandos = Comandos() - antes - 1;
      EsperarPurga();
      m.Par.Adicionar(n, MedirSegundos(Piso));
    }
    return m;
  };
  for (auto _ : state) {
    paginas = false;
    const Medida soLinhas = medir([&] { dialogo.SangriaSigaClick(); });
    paginas = true;
    const Medida fechamento = medir([&] { dialogo.SangriaSigaClick(); });
    // The closing's rows written alone (emptying the table first), as the
    // report writes them: the part no layout or read can save.
    const std::vector<RelatorioCaixa::TLinhaFimDia> linhas = LinhasFimDia();
    const Medida gravacao = medir([&] {
      FormProceda->LimparTabela(QStringLiteral("fimdia"), QStringLiteral("tmp"));
      GravarFimDia(FormProceda->Tmp, linhas);
    });
    state.counters["linhas_fimdia"] = double(linhas.size());
    gravacao.Par.Relatar(state, "gravacao_fimdia_");
    dialogo.CkDemonstrativoVenda->setChecked(true);
    const Medida demonstrativo = medir([&] { dialogo.SangriaSigaClick(); });
    state.SetIterationTime(fechamento.Par.Caminho() + demonstrativo.Par.Caminho());
    fechamento.Par.Relatar(state, "fechamento_");
    state.counters["comandos_fechamento"] = double(fechamento.Comandos);
    soLinhas.Par.Relatar(state, "fechamento_linhas_");
    demonstrativo.Par.Relatar(state, "demonstrativo_");
    state.counters["comandos_demonstrativo"] = double(demonstrativo.Comandos);
  }
}

BENCHMARK(RelatoriosDeCaixa)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorios_caixa"), pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QStringLiteral("01/03/2024");
  });
}
