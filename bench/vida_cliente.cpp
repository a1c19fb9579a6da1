// The customer account screen's name search and credit analysis for one
// customer among 50,000 customers and 500,000 `recpag` rows, each next to
// its necessary floor written bare, call by call in turns, with the
// statements of both:
// - PesquisaPorNome: the customers whose trade name begins so, and the six
//   columns of each that the customer list shows. Floor: the same indexed
//   select, those columns of each row read: 1 statement. Goals: within
//   1.5x, 1 statement.
// - AnalisaCredito: the customer's open titles and the credit analysis over
//   them. Floor: the same select of the titles by the customer and kind
//   index, each title's columns read and its value and due date analysed:
//   1 statement. Goals: within 1.5x, 1 statement.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "parties/dados/vida_cliente_dados.h"
#include "parties/regras/vida_cliente_regras.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "bench_servidor.h"
#include "par_comandos.h"

namespace {

const int kClientes = TamanhoBench(50000, 500);
const int kTitulos = TamanhoBench(500000, 5000);
const int kRepeticoes = VezesBench(400);

void Preparar(TConexao& c) {
  QStringList colunas;
  for (const QString& n : TVidaClienteDados::ColunasCliente().split(QLatin1Char(',')))
    if (n != QLatin1String("fantasia") && n != QLatin1String("nome"))
      colunas << n + QStringLiteral(" varchar(60)");
  c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                            "nome varchar(60), ") +
             colunas.join(QLatin1Char(',')) + QStringLiteral(", key (fantasia), key (nome)) engine=InnoDB"));
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,limitecredito,diasjuros) select "
                            "concat('CLIENTE ',lpad(seq,6,'0')),concat('RAZAO ',lpad(seq,6,'0')),'500','5' from "
                            "seq_1_to_%1")
                 .arg(kClientes));
  c.Executar(QStringLiteral(
      "create table recpag (recno int auto_increment primary key, empresa varchar(15), anexado varchar(5), cliente "
      "varchar(60), clienteconta varchar(20), nf varchar(10), historico blob, documento varchar(20), datadocumento "
      "date, formapagamento varchar(30), datavencimento date, valorprevisto double, valorreal double, tipo "
      "varchar(1), numerodocumento varchar(30), datahoraatualizado datetime, operador varchar(40), datapagamento "
      "date, custoprincipal varchar(40), custosecundario varchar(40), tipolancamento varchar(15), valororiginal "
      "double, key ClienteTipo (cliente,tipo), key (documento)) engine=InnoDB"));
  // Ten titles per customer over every kind.
  c.Executar(QStringLiteral("insert into recpag (cliente,tipo,documento,datavencimento,valorprevisto) select "
                            "concat('CLIENTE ',lpad(1 + seq mod %1,6,'0')),char(48 + seq mod 10),concat('VN-',seq),"
                            "date_sub('2024-03-20', interval seq mod 60 day),100 from seq_1_to_%2")
                 .arg(kClientes)
                 .arg(kTitulos));
}

// `antes`, when given, is the routine as it was before: measured in the
// same turns, its median is reported beside the routine's.
void Medir(benchmark::State& state, const std::function<void(TConexao&)>& rotina,
           const std::function<void(TConexao&)>& piso, const std::function<void(TConexao&)>& antes = {}) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  TConexao conexao;
  if (!ServidorComBanco(state, servidor, conexao, QStringLiteral("bench_vida"))) return;
  Preparar(conexao);
  for (auto _ : state) {
    TParComandos par(conexao);
    std::vector<double> anteriores;
    for (int i = 0; i < kRepeticoes; ++i) {
      par.Medir([&] { rotina(conexao); }, [&] { piso(conexao); });
      if (antes) anteriores.push_back(MedirSegundos([&] { antes(conexao); }));
    }
    state.SetIterationTime(par.Caminho() * kRepeticoes);
    par.Relatar(state, 1.5, 1);
    if (antes) {
      state.counters["antes_ms"] = Mediana(anteriores) * 1e3;
      state.counters["razao_antes"] = par.Piso() > 0 ? Mediana(anteriores) / par.Piso() : 0;
    }
  }
  PararServidorBench(servidor);
}

// The search as the screen runs it: the rows found, and the six columns of
// each that the customer list shows. Before, every row was read whole.
void PesquisaPorNome(benchmark::State& state) {
  const auto pesquisar = [](TConexao& c) {
    return TVidaClienteDados(c).Pesquisar(QStringLiteral("cliente"), QStringLiteral("Fantasia"),
                                          QStringLiteral("CLIENTE 0123"), QString(), 0);
  };
  Medir(
      state,
      [pesquisar](TConexao& c) {
        const TListaClientes lista = pesquisar(c);
        for (size_t i = 0; i < lista.size(); ++i)
          for (const char* coluna : {"fantasia", "nome", "identidade", "cpf", "cgc", "codigo"})
            benchmark::DoNotOptimize(lista.Valor(i, QLatin1String(coluna)));
      },
      [](TConexao& c) {
        TConsulta q(&c);
        q.SetSQL(QStringLiteral("select ") + TVidaClienteDados::ColunasCliente() +
                 QStringLiteral(" from cliente where Fantasia like 'CLIENTE 0123%'"));
        q.Open();
        // fantasia, nome, identidade, cpf, cgc, codigo
        for (; !q.Eof(); q.Next())
          for (int coluna : {3, 2, 25, 6, 9, 32}) benchmark::DoNotOptimize(q.Fields(coluna).AsString());
      },
      [pesquisar](TConexao& c) {
        const TListaClientes lista = pesquisar(c);
        for (size_t i = 0; i < lista.size(); ++i) benchmark::DoNotOptimize(lista.Cliente(i));
      });
}

void AnalisaCredito(benchmark::State& state) {
  const QString cliente = QStringLiteral("CLIENTE 012345");
  Medir(
      state,
      [cliente](TConexao& c) {
        const auto titulos = TVidaClienteDados(c).TitulosAbertos(cliente, QString());
        QList<RegrasVida::TTituloAberto> abertos;
        for (const TTituloVida& t : titulos) abertos.push_back({t.Valor, t.Vencimento});
        benchmark::DoNotOptimize(RegrasVida::AnalisarCredito(abertos, QDate(2024, 3, 20), 2, 0.1, 5, 500));
      },
      [cliente](TConexao& c) {
        TConsulta q(&c);
        q.SetSQL(QStringLiteral("select recno,empresa,anexado,cliente,clienteconta,nf,historico,documento,"
                                "datadocumento,formapagamento,datavencimento,valorprevisto,valorreal,tipo,"
                                "numerodocumento,datahoraatualizado,operador,datapagamento,custoprincipal,"
                                "custosecundario,tipolancamento,valororiginal from recpag where Cliente='") +
                 cliente + QStringLiteral("' and (Tipo='8' or Tipo='2') order by DataVencimento,recno"));
        q.Open();
        QList<RegrasVida::TTituloAberto> abertos;
        std::vector<QStringList> titulos;
        for (; !q.Eof(); q.Next()) {
          QStringList t;
          for (int i = 0; i < q.FieldCount(); ++i) t << q.Fields(i).AsString();
          titulos.push_back(t);
          abertos.push_back({q.Fields(11).AsFloat(), q.Fields(10).AsDate()});
        }
        benchmark::DoNotOptimize(RegrasVida::AnalisarCredito(abertos, QDate(2024, 3, 20), 2, 0.1, 5, 500));
      });
}

BENCHMARK(PesquisaPorNome)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AnalisaCredito)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
