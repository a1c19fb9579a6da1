// Stock recounts on a shop's volume: 50,000 products, 1,000,000 movement
// lines (`vendadet`) and 200,000 archived lines (`dethst`), and a best
// seller with 50,000 lines of its own, on a private database server of its
// own.
//
// - RecontagemDeUmProduto: `ContagemCodigo` of one product whose balance
//   is off, what a sale screen waits on, next to the floor: the necessary
//   work written bare (its row read with every source's counted lines picked
//   by the product's index, those another company's documents draw from it
//   among them, each in its unit's relation, and whether it has batches; the
//   balance written by the row's key; the log's event row: 3 statements);
//   goal within 1.5x and 3 statements a call. Beside it its statements
//   replayed bare, the floor's select without other companies' lines, units
//   or batches, one bare indexed sum of the product's sold lines, and the
//   statements per call of the path and the floor. The floor and the path
//   must leave the same balances. Apart, as a second figure
//   (`outra_unidade_`): products with a line in a box of 12, whose sales'
//   sums the recount reads a second time to convert (4 statements) and the
//   floor's one read converts.
// - RecontagemComMuitasLinhas: the same recount of a best seller, a product
//   with 50,000 lines, against the floor's form for it (each source summed
//   apart: the union form copies every line first), the union form beside
//   it; goal within 1.5x and 3 statements.
// - ContagemCompleta: the whole maintenance run of the stock-count window,
//   next to its statements replayed bare.
//
//   build/bin/bench_recontagem
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "bench_servidor.h"
#include "platform/servidor_privado.h"
#include "schema/generico_db.h"
#include "schema/regras_estoque.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

const int kProdutos = TamanhoBench(50000, 500);
const int kLinhas = TamanhoBench(1000000, 10000);
const int kLinhasHistorico = TamanhoBench(200000, 2000);
const int kChamadas = TamanhoBench(200, 2);
// A best seller: one product with as many lines as a shop's year of it.
const int kLinhasQuente = TamanhoBench(50000, 500);
const QString kQuente = QStringLiteral("QUENTE");
// Products with a line in another unit (a box), recounted apart.
const int kOutraUnidade = TamanhoBench(20, 2);

struct Ambiente {
  QTemporaryDir base;
  std::unique_ptr<ServidorPrivado> servidor;
  TVariaveis variaveis;
  std::unique_ptr<TFormProceda> proceda;
  std::unique_ptr<TGenericoDb> modulo;
};
Ambiente* g = nullptr;

void sql(const QString& texto) { g->proceda->VarnelRede.Executar(texto); }

qint64 comandosNoServidor() {
  TConsulta q(&g->proceda->VarnelRede);
  q.SetSQL(QStringLiteral("show global status like 'Questions'"));
  q.Open();
  return q.Fields(1).AsInteger();
}

QString codigo(int i) { return QStringLiteral("%1").arg(1 + (i * 7919) % kProdutos, 6, 10, QLatin1Char('0')); }

void carregar() {
  g->modulo->CriaTodosArquivos();
  g->modulo->CriaTodosArquivosLocais();
  for (const char* t : {"estoque", "venda", "vendadet", "movihst", "dethst"})
    sql(QStringLiteral("delete from ") + QLatin1String(t));
  sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,saldo,tipoproduto,precovenda) select "
                     "'MATRIZ',lpad(seq,6,'0'),concat('Produto ',seq),'UN',0,'Produto',1.5 from seq_1_to_%1")
          .arg(kProdutos));
  // Ten lines a document; one line in five a purchase, the others sales.
  sql(QStringLiteral("insert into venda (empresa,numero,tipo,data) select 'MATRIZ',concat('VN-',lpad(seq,8,'0'),'/26'),"
                     "'1','2026-01-01' + interval (seq mod 300) day from seq_1_to_%1")
          .arg(kLinhas / 10));
  sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,precovenda) select 'MATRIZ',"
                     "concat('VN-',lpad(1+(seq div 10),8,'0'),'/26'),lpad(1+(seq*7919) mod %2,6,'0'),if(seq mod 5=0,'2',"
                     "'1'),1+(seq mod 3),'UN','2026-01-01',1.5 from seq_0_to_%1")
          .arg(kLinhas - 1)
          .arg(kProdutos));
  sql(QStringLiteral("insert into movihst (empresa,numero,tipo,data) select 'MATRIZ',concat('VH-',lpad(seq,8,'0'),'/25'),"
                     "'1','2025-01-01' from seq_1_to_%1")
          .arg(kLinhasHistorico / 10));
  sql(QStringLiteral("insert into dethst (empresa,numero,codigo,tipo,qtde,unidade,data,precovenda) select 'MATRIZ',"
                     "concat('VH-',lpad(1+(seq div 10),8,'0'),'/25'),lpad(1+(seq*104729) mod %2,6,'0'),if(seq mod 4=0,"
                     "'2','1'),1,'UN','2025-01-01',1.5 from seq_0_to_%1")
          .arg(kLinhasHistorico - 1)
          .arg(kProdutos));
  sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,saldo,tipoproduto,precovenda) values "
                     "('MATRIZ','QUENTE','Produto quente','UN',0,'Produto',1.5)"));
  sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,precovenda) select 'MATRIZ',"
                     "concat('VQ-',lpad(1+(seq div 10),8,'0'),'/26'),'QUENTE',if(seq mod 5=0,'2','1'),1+(seq mod 3),'UN',"
                     "'2026-01-01',1.5 from seq_0_to_%1")
          .arg(kLinhasQuente - 1));
  // Products of their own with one line each in a box of 12, which their
  // recount converts by the unit's relation.
  sql(QStringLiteral("insert into unidade (descricao,relacao,unidade) values ('CX',12,'UN')"));
  QStringList caixas;
  for (int i = 0; i < kOutraUnidade; ++i)
    caixas << QStringLiteral("('MATRIZ','VC-%1/26',%2,'2',1,'CX','2026-01-01',18)")
                  .arg(i)
                  .arg(TextoSql(codigo(kChamadas + 1 + i)));
  sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,precovenda) values ") +
      caixas.join(QLatin1Char(',')));
  sql(QStringLiteral("analyze table estoque,vendadet,dethst"));
}

// Puts the balances of the round's products off by one (untimed), so that
// each recount, the path's or the floor's, writes its row.
// `de`, `quantos`: the round's products (those with a line in another unit
// follow the others).
QString codigosDaRodada(int de = 0, int quantos = kChamadas) {
  QStringList codigos;
  for (int i = de; i < de + quantos; ++i) codigos << TextoSql(codigo(i));
  return QLatin1Char('(') + codigos.join(QLatin1Char(',')) + QLatin1Char(')');
}
void desacertar(int de = 0, int quantos = kChamadas) {
  sql(QStringLiteral("update estoque set saldo=saldo+1 where empresa='MATRIZ' and codigo in ") +
      codigosDaRodada(de, quantos));
}
// The round's products' balances, to see the floor and the path agree.
QString saldosDaRodada(int de = 0, int quantos = kChamadas) {
  TConsulta q(&g->proceda->VarnelRede);
  q.SetSQL(QStringLiteral("select group_concat(saldo order by codigo) from estoque where empresa='MATRIZ' and codigo "
                          "in ") +
           codigosDaRodada(de, quantos));
  q.Open();
  return q.Fields(0).AsString();
}

// The necessary work of one product's recount written bare: one select of
// its row with the balance its lines make (each source's counted kinds
// picked through the product and company index: the lines of the company,
// and those another company's document draws from it; a line in another
// unit by the unit's relation; whether it has batch rows), the balance
// written by the row's key, and the event row of the log. The select in
// one of two forms, the cheaper one depending on how many lines the
// product has: `Uniao`, every source's lines in one union and the units'
// relations looked up once for all of them (a product with few lines), or
// `PorFonte`, each source summed apart with its relation (the server copies
// every line into the union first: a product with many lines). `Simples`:
// the select without other companies' lines, units or batches (a reference
// figure).
struct PisoRecontagem {
  enum Forma { Uniao, PorFonte, Simples };
  QString leituras[3], escrita, log;
  // `tabelaLog`: the month's event table the program writes.
  explicit PisoRecontagem(const QString& tabelaLog) {
    const QString sem = QString::fromLatin1(kTiposSemEstoquePadrao);
    const QString somam = TiposSql(&EfeitoNaRecontagem, 1, sem), saem = TiposSql(&EfeitoNaRecontagem, -1, sem);
    const QString servicoSai = TiposSql(&EfeitoNaRecontagemServico, -1, sem);
    // A source's lines: the company each moves, whether it converts by its
    // unit's relation, its signed quantity, the table and the lines picked.
    struct Fonte {
      QString empresa, conv, q, tabela, onde;
    };
    std::vector<Fonte> fontes;
    QStringList partes;
    for (const char* t : {"vendadet", "dethst", "produtos", "prodthst"}) {
      partes << QStringLiteral("(select coalesce(sum(if(tipo in (%1),-qtde,qtde)),0) from %2 where codigo=e.codigo and "
                               "empresa=e.empresa and tipo in (%3,%4))")
                    .arg(saem, QLatin1String(t), somam, saem);
      // A sale drawing another company's stock moves that company's, in its
      // own unit; unfinished production adds nothing yet.
      const QString outra = QStringLiteral("d.tipo in (%1) and coalesce(d.empresabaixa,'')<>''").arg(saem);
      QString onde = QStringLiteral("d.codigo=@codigo and (d.empresa='MATRIZ' or d.empresabaixa='MATRIZ') and d.tipo in "
                                    "(%1,%2)")
                         .arg(somam, saem);
      if (t[0] == 'p') onde += QStringLiteral(" and (d.tipo in (%1) or d.dataconclusao is not null)").arg(saem);
      fontes.push_back({QStringLiteral("if(%1,d.empresabaixa,d.empresa)").arg(outra), QStringLiteral("not(%1)").arg(outra),
                        QStringLiteral("if(d.tipo in (%1),-d.qtde,d.qtde)").arg(saem), QLatin1String(t), onde});
    }
    for (const char* t : {"osdet", "osdethst", "matprima", "matphst"}) {
      partes << QStringLiteral("-(select coalesce(sum(qtde),0) from %1 where codigo=e.codigo and empresa=e.empresa "
                               "and tipo in (%2))")
                    .arg(QLatin1String(t), servicoSai);
      const bool servico = t[0] == 'o';
      fontes.push_back({QStringLiteral("d.empresa"), QLatin1String(servico ? "1" : "0"),
                        QLatin1String(servico ? "-if(d.metroquadrado>0,d.metroquadrado*d.qtde,d.qtde)" : "-d.qtde"),
                        QLatin1String(t),
                        QStringLiteral("d.codigo=@codigo and d.empresa='MATRIZ' and d.tipo in (%1)").arg(servicoSai)});
    }
    const QString lotes = QStringLiteral("exists(select 1 from validade where codigo=@codigo and empresa='MATRIZ')");
    const auto fator = [](const QString& unidade, const QString& conv) {
      return QStringLiteral("case when %1=e.unidade then 1 when %2 then coalesce((select max(relacao) from unidade "
                            "where descricao=%1 and unidade=e.unidade),0) else 0 end")
          .arg(unidade, conv);
    };
    QStringList linhas, somas;
    for (const Fonte& f : fontes) {
      linhas << QStringLiteral("select %1 e,d.unidade u,%2 c,%3 q from %4 d where %5")
                    .arg(f.empresa, f.conv, f.q, f.tabela, f.onde);
      somas << QStringLiteral("coalesce((select sum(%1*%2) from %3 d where %4 and %5=e.empresa),0)")
                   .arg(f.q, fator(QStringLiteral("d.unidade"), f.conv), f.tabela, f.onde, f.empresa);
    }
    leituras[Uniao] = QStringLiteral("select e.recno,e.saldo,coalesce(sum(l.q*%1),0),%2 from estoque e left join (")
                          .arg(fator(QStringLiteral("l.u"), QStringLiteral("l.c")), lotes) +
                      linhas.join(QStringLiteral(" union all ")) +
                      QStringLiteral(") l on l.e=e.empresa where e.codigo=@codigo and e.empresa='MATRIZ' group by "
                                     "e.recno,e.saldo,e.unidade,e.empresa");
    leituras[PorFonte] = QStringLiteral("select e.recno,e.saldo,") + somas.join(QLatin1Char('+')) +
                         QLatin1Char(',') + lotes +
                         QStringLiteral(" from estoque e where e.codigo=@codigo and e.empresa='MATRIZ'");
    leituras[Simples] = QStringLiteral("select recno,saldo,") + partes.join(QLatin1Char('+')) +
                        QStringLiteral(" from estoque e where codigo=@codigo and empresa='MATRIZ'");
    escrita = QStringLiteral("update estoque set saldo=%1 where recno=%2");
    log = QStringLiteral("insert into ") + tabelaLog +
          QStringLiteral(" (Sistema,Data,Usuario,Operacao,Detalhe,Empresa) values ('Bench',now(),'BENCH',"
                         "'Contagem De Produto','código:%1 MATRIZ cadastro=%2 saldo depois=%3','MATRIZ')");
  }
  void Recontar(TConexao& c, const QString& cod, Forma forma = Uniao) const {
    TConsulta q(&c);
    q.SetSQL(QString(leituras[forma]).replace(QLatin1String("@codigo"), TextoSql(cod)));
    q.Open();
    const QString recno = q.Fields(0).AsString(), antes = q.Fields(1).AsString(), depois = q.Fields(2).AsString();
    c.Executar(escrita.arg(depois, recno));
    c.Executar(log.arg(cod, antes, depois));
  }
};

// The floor on the month's event table the program writes.
PisoRecontagem pisoDoBanco() {
  TConsulta lg(&g->proceda->VarnelRede);
  lg.SetSQL(QStringLiteral("select max(table_name) from information_schema.tables where table_schema=database() and "
                           "table_name regexp '^lg[0-9]{6}$'"));
  lg.Open();
  return PisoRecontagem(lg.Fields(0).AsString());
}

void RecontagemDeUmProduto(benchmark::State& state) {
  TFormProceda& p = *g->proceda;
  g->modulo->ContagemCodigo(codigo(kChamadas), QStringLiteral("MATRIZ"), false, false);  // warm connection
  const PisoRecontagem piso = pisoDoBanco();
  // The floor on the recount's own connection: one session and one server
  // thread for both.
  TConexao& bare = p.VarnelRede;
  TParPiso necessario, reproducao, somaBare, simples, outraUnidade;
  double comandos = 0, comandosPiso = 0, comandosOutra = 0;
  for (auto _ : state) {
    // One bare sum of each product's sold lines, for reference.
    const double soma = MedirSegundos([&] {
      for (int i = 0; i < kChamadas; ++i) {
        TConsulta q(&bare);
        q.SetSQL(QStringLiteral("select sum(qtde) from vendadet where codigo=:c and empresa=:e"));
        q.ParamByName(QStringLiteral("c")) = codigo(i);
        q.ParamByName(QStringLiteral("e")) = QStringLiteral("MATRIZ");
        q.Open();
      }
    });
    // The floor: the necessary work written bare.
    desacertar();
    qint64 antes = comandosNoServidor();
    const double bareSegundos = MedirSegundos([&] {
      for (int i = 0; i < kChamadas; ++i) piso.Recontar(bare, codigo(i));
    });
    comandosPiso = double(comandosNoServidor() - antes - 1) / kChamadas;
    const QString saldosDoPiso = saldosDaRodada();
    // The floor's select without other companies' lines, units or batches.
    desacertar();
    const double simplesSegundos = MedirSegundos([&] {
      for (int i = 0; i < kChamadas; ++i) piso.Recontar(bare, codigo(i), PisoRecontagem::Simples);
    });
    // The recounts, recorded (their statements replayed bare are the second
    // figure).
    desacertar();
    TComandosDoPasso gravados;
    antes = comandosNoServidor();
    double recontagem = 0;
    gravados.Gravar([&] {
      recontagem = MedirSegundos([&] {
        for (int i = 0; i < kChamadas; ++i) g->modulo->ContagemCodigo(codigo(i), QStringLiteral("MATRIZ"), false, false);
      });
    });
    comandos = double(comandosNoServidor() - antes - 1) / kChamadas;
    if (saldosDaRodada() != saldosDoPiso) state.SkipWithError("the floor and the recount wrote other balances");
    desacertar();
    // The products with a line in a box: the floor's one read converts it,
    // the recount reads again to convert it.
    const int de = kChamadas + 1;
    desacertar(de, kOutraUnidade);
    const double pisoOutra = MedirSegundos([&] {
      for (int i = de; i < de + kOutraUnidade; ++i) piso.Recontar(bare, codigo(i));
    });
    const QString saldosOutraDoPiso = saldosDaRodada(de, kOutraUnidade);
    desacertar(de, kOutraUnidade);
    antes = comandosNoServidor();
    const double recontagemOutra = MedirSegundos([&] {
      for (int i = de; i < de + kOutraUnidade; ++i)
        g->modulo->ContagemCodigo(codigo(i), QStringLiteral("MATRIZ"), false, false);
    });
    comandosOutra = double(comandosNoServidor() - antes - 1) / kOutraUnidade;
    if (saldosDaRodada(de, kOutraUnidade) != saldosOutraDoPiso)
      state.SkipWithError("the floor and the recount wrote other balances in another unit");
    desacertar(de, kOutraUnidade);
    outraUnidade.Adicionar(recontagemOutra, pisoOutra);
    reproducao.Adicionar(recontagem, gravados.Reproduzir());
    necessario.Adicionar(recontagem, bareSegundos);
    somaBare.Adicionar(recontagem, soma);
    simples.Adicionar(recontagem, simplesSegundos);
    state.SetIterationTime(recontagem / kChamadas);
    if (recontagem / kChamadas > 0.05) state.SkipWithError("a one-product recount took more than 50 ms");
  }
  // Per call: against the necessary floor ("x_piso"), the statements
  // replayed ("reproducao_x_piso"), the floor's simpler select
  // ("simples_x_piso") and one bare indexed sum ("soma_x_piso").
  necessario.Relatar(state, std::string(), kChamadas);
  reproducao.Relatar(state, "reproducao_", kChamadas);
  simples.Relatar(state, "simples_", kChamadas);
  somaBare.Relatar(state, "soma_", kChamadas);
  outraUnidade.Relatar(state, "outra_unidade_", kOutraUnidade);
  state.counters["outra_unidade_comandos"] = comandosOutra;
  RelatarMetas(state, 1.5, 3, comandos, comandosPiso);
}

// The best seller's recount against the floor's form for it (each source
// summed apart), with the union form beside it ("uniao_x_piso").
void RecontagemComMuitasLinhas(benchmark::State& state) {
  TConexao& bare = g->proceda->VarnelRede;
  const PisoRecontagem piso = pisoDoBanco();
  const QString desacerto = QStringLiteral("update estoque set saldo=saldo+1 where empresa='MATRIZ' and codigo='QUENTE'");
  auto saldo = [&] {
    return g->proceda->ValorSql(QStringLiteral("select saldo from estoque where empresa='MATRIZ' and codigo='QUENTE'"));
  };
  TParPiso necessario, uniao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    sql(desacerto);
    qint64 antes = comandosNoServidor();
    const double porFonte = MedirSegundos([&] { piso.Recontar(bare, kQuente, PisoRecontagem::PorFonte); });
    comandosPiso = double(comandosNoServidor() - antes - 1);
    const QString saldoDoPiso = saldo();
    sql(desacerto);
    const double emUniao = MedirSegundos([&] { piso.Recontar(bare, kQuente, PisoRecontagem::Uniao); });
    if (saldo() != saldoDoPiso) state.SkipWithError("the floor's two forms wrote other balances");
    sql(desacerto);
    antes = comandosNoServidor();
    const double recontagem =
        MedirSegundos([&] { g->modulo->ContagemCodigo(kQuente, QStringLiteral("MATRIZ"), false, false); });
    comandos = double(comandosNoServidor() - antes - 1);
    if (saldo() != saldoDoPiso) state.SkipWithError("the floor and the recount wrote other balances");
    necessario.Adicionar(recontagem, porFonte);
    uniao.Adicionar(recontagem, emUniao);
    state.SetIterationTime(recontagem);
  }
  necessario.Relatar(state);
  uniao.Relatar(state, "uniao_");
  RelatarMetas(state, 1.5, 3, comandos, comandosPiso);
  state.SetLabel(QStringLiteral("%1 linhas").arg(kLinhasQuente).toStdString());
}

void ContagemCompleta(benchmark::State& state) {
  TParPiso par;
  for (auto _ : state) {
    // The floor: the run's statements replayed bare.
    TComandosDoPasso gravados;
    double run = 0;
    gravados.Gravar([&] { run = MedirSegundos([&] { g->modulo->ContagemEstoque(); }); });
    par.Adicionar(run, gravados.Reproduzir());
    state.SetIterationTime(run);
    TConsulta q(&g->proceda->VarnelRede);
    q.SetSQL(QStringLiteral("select count(*) from vendadet"));
    q.Open();
    state.counters["linhas_depois"] = double(q.Fields(0).AsInteger());
    state.counters["comandos"] = gravados.Quantos();
  }
  par.Relatar(state);
}

BENCHMARK(RecontagemDeUmProduto)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RecontagemComMuitasLinhas)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ContagemCompleta)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DefinirRoteiroMensagens([](const MensagemMostrada& m) {
    fprintf(stderr, "%s: %s\n", qPrintable(m.Titulo), qPrintable(m.Texto));
    return QStringLiteral("NAO");
  });
  Ambiente ambiente;
  g = &ambiente;
  ambiente.servidor = std::make_unique<ServidorPrivado>(PastaServidorBench(ambiente.base.path() + QStringLiteral("/servidor")));
  ambiente.servidor->OpcoesExtras << QStringLiteral("--innodb-flush-log-at-trx-commit=0")
                                  << QStringLiteral("--skip-log-bin");
  QString erro;
  if (!ambiente.servidor->Iniciar(&erro)) {
    fprintf(stderr, "%s\n", qPrintable(erro));
    return 1;
  }
  DefinirServidorLocal(ambiente.servidor->Endereco());
  RegistrosDoServidorBench();
  qputenv("VARNEL_DB_SOCKET", ambiente.servidor->Socket().toLocal8Bit());
  qputenv("VARNEL_DB_PORT", QByteArray::number(ambiente.servidor->Porta()));
  const QString nome = NomeBancoBench(QStringLiteral("benchrecontagem"));
  DescartarBancoBench(nome + QStringLiteral("tmp"));
  const QString pasta = ambiente.base.path() + QLatin1Char('/') + nome;
  QDir().mkpath(pasta);
  Variaveis = &ambiente.variaveis;
  ambiente.proceda = std::make_unique<TFormProceda>(pasta);
  ambiente.proceda->FormCreate();
  ambiente.proceda->ApelidoUsuario.Text = QStringLiteral("BENCH");
  ambiente.modulo = std::make_unique<TGenericoDb>();
  carregar();

  const int rc = RodarBenchmarks(argc, argv);
  ambiente.modulo.reset();
  ambiente.proceda.reset();
  PararServidorBench(*ambiente.servidor);
  return rc;
}
