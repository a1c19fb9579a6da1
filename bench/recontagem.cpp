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
// - ContagemCompleta: the whole maintenance run of the stock-count window on
//   a round's repairs (lines without their date or of another kind, balances
//   off, lines of a document that is gone), next to the floor: the counters'
//   read, the products' flags, the passes over the lines and the balances
//   written bare, the run's other statements (the counters' write, lookups,
//   events) as it sends them; goal within 1.5x and 60 statements. Beside it
//   its statements replayed bare. The floor and the run must leave the same
//   lines and balances.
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
#include "schema/contagem_estoque.h"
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

// The month's event table the program writes.
QString tabelaDoLog() {
  TConsulta lg(&g->proceda->VarnelRede);
  lg.SetSQL(QStringLiteral("select max(table_name) from information_schema.tables where table_schema=database() and "
                           "table_name regexp '^lg[0-9]{6}$'"));
  lg.Open();
  return lg.Fields(0).AsString();
}
PisoRecontagem pisoDoBanco() { return PisoRecontagem(tabelaDoLog()); }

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

// The line tables the whole run repairs, each with its document's table
// (`matprima` also matched on the item), the first four taking its date.
struct ParDeLinhas {
  const char *linhas, *cabecalho;
  bool item;
};
const ParDeLinhas kParesDeLinhas[] = {{"vendadet", "venda", false},
                                      {"dethst", "movihst", false},
                                      {"osdet", "os", false},
                                      {"osdethst", "oshst", false},
                                      {"matprima", "produtos", true}};

// The tables holding the documents whose highest numbers the counters
// follow.
const char* const kTabelasNumeradas[] = {"venda",  "movihst", "os",       "oshst", "producao", "prodhst",
                                         "radiog", "selecao", "atendcli", "danfe", "transito"};

// The passes over the lines and the balances of the whole maintenance run
// written bare: the highest number of every kind of document in one read
// (each table grouped by kind); every product's flags, production marks and
// rounded prices in one pass; each line's kind from its document and from
// its number's prefix, then its document's date and the lost mark, writing
// only the lines that change; each table's lost lines read, logged in one
// insert and removed; every balance written by one update from each source's
// lines summed straight from its table (another company's draws and other
// units as the one-product floor counts them), and the batches' likewise.
// The run's other statements (the counters' write, the lookup tables, the
// log's events, the documents' and serials' repairs: none touching a line
// table, each one statement of a tenth of a second at most) are sent as the
// run sends them.
struct PisoContagemCompleta {
  QString log;
  QSet<QString> numeradas;
  explicit PisoContagemCompleta(const QString& tabelaLog) : log(tabelaLog) {
    QStringList nomes;
    for (const char* t : kTabelasNumeradas) nomes << QLatin1String(t);
    numeradas = TabelasPresentes(g->proceda->VarnelRede, nomes);
  }

  // A statement of the run the floor writes bare (left out of the replay).
  static bool EscritoAqui(const QByteArray& sql) {
    const QByteArray t = sql.trimmed().toLower();
    for (const ParDeLinhas& p : kParesDeLinhas)
      for (const QByteArray& inicio : {QByteArray("update "), QByteArray("delete from "),
                                       QByteArray("select codigo,empresa,numero,qtde,precovenda from ")})
        if (t.startsWith(inicio + p.linhas + ' ')) return true;
    for (const char* inicio : {"update estoque set ativo=if(", "update estoque set cobraricms=if(",
                               "update estoque set indic_arredondamento=if(", "select (select numero from "})
      if (t.startsWith(inicio)) return true;
    return (t.startsWith("insert into lg") && t.contains("'fragmento'")) || t.startsWith("create temporary table") ||
           t.startsWith("drop temporary table") || t.startsWith("update estoque e left join") ||
           t.startsWith("update validade v ");
  }

  // Sends the bare passes on `c`; the statements sent.
  int Executar(TConexao& c) const {
    int n = 0;
    const auto sql = [&](const QString& texto) {
      c.Executar(texto);
      ++n;
    };
    QStringList maiores;
    for (const char* t : kTabelasNumeradas) {
      const QString nome = QLatin1String(t);
      if (!numeradas.contains(nome)) continue;
      const QString de = nome == QLatin1String("danfe")
                             ? QStringLiteral(
                                   "max(notafiscal) from danfe where (autorizacao='Autorizado' or "
                                   "autorizacao='Pendente Autorização') and ambiente='Produção'")
                             : QStringLiteral("max(numero) from ") + nome;
      const bool porTipo = nome != QLatin1String("selecao") && nome != QLatin1String("atendcli") &&
                           nome != QLatin1String("danfe") && nome != QLatin1String("transito");
      maiores << QStringLiteral("select '%1',%2,%3%4")
                     .arg(nome, porTipo ? QStringLiteral("tipo") : QStringLiteral("''"), de,
                          porTipo ? QStringLiteral(" group by tipo") : QString());
      if (nome == QLatin1String("os"))
        maiores << QStringLiteral("select 'dav','',max(numero) from os where numero like 'DAV%' and tipo='3'");
      if (nome == QLatin1String("transito")) maiores.last() += QStringLiteral(" where numero like 'PV%'");
    }
    {
      TConsulta q(&c);
      q.SetSQL(maiores.join(QStringLiteral(" union all ")));
      q.Open();
      ++n;
      for (; !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.Fields(2).AsString());
    }
    sql(QStringLiteral(
        "update estoque set Ativo=if(coalesce(Ativo,'')='','S',Ativo),peso=coalesce(peso,0),CobrarIcms=if(coalesce("
        "CobrarIcms,'')='','F',CobrarIcms),TributarApenasSaida=if(coalesce(TributarApenasSaida,'')='','F',"
        "TributarApenasSaida),CobrarIcmsSubstituicao=if(coalesce(CobrarIcmsSubstituicao,'')='','F',"
        "CobrarIcmsSubstituicao),Tributaria=if(CobrarIcms='T' and coalesce(Tributaria,'')='','000',Tributaria),"
        "indic_arredondamento=if(indic_producao is null,'T',indic_arredondamento),indic_producao=coalesce("
        "indic_producao,'T'),precovenda=round(precovenda,6),precopromocao=round(precopromocao,6),precorevenda=round("
        "precorevenda,6),precopromocaorevenda=round(precopromocaorevenda,6)"));
    sql(
        QStringLiteral("update vendadet l inner join venda h on h.numero=l.numero and h.empresa=l.empresa set "
                       "l.tipo=h.tipo where l.tipo<>'R' and l.tipo<>'X' and not(binary l.tipo<=>binary h.tipo)"));
    sql(QStringLiteral("update osdet set tipo='0' where numero like 'OS%' and tipo<>'R' and tipo<>'0'"));
    sql(
        QStringLiteral("update vendadet set tipo=case when numero like 'VN%' then '1' when numero like 'CP%' then '2' "
                       "when numero like 'EI%' then '4' else '5' end where tipo<>'R' and ((numero like 'VN%' and tipo "
                       "not in ('7','X','1')) or (numero like 'CP%' and tipo<>'2') or (numero like 'EI%' and "
                       "tipo<>'4') or (numero like 'SI%' and tipo<>'5'))"));
    const QString marca = QStringLiteral("if(h.recno is null,'1',' ')");
    for (const ParDeLinhas& p : kParesDeLinhas) {
      const QString l = QLatin1String(p.linhas), h = QLatin1String(p.cabecalho);
      const QString junta = QStringLiteral("h.numero=l.numero and h.empresa=l.empresa") +
                            (p.item ? QStringLiteral(" and h.item=l.item") : QString());
      sql(p.item ? QStringLiteral("update %1 l left join %2 h on %3 set l.contagem=%4 where not(binary l.contagem<=>"
                                  "binary %4)")
                       .arg(l, h, junta, marca)
                 : QStringLiteral("update %1 l left join %2 h on %3 set l.data=h.data,l.contagem=%4 where "
                                  "not(l.data<=>h.data) or not(binary l.contagem<=>binary %4)")
                       .arg(l, h, junta, marca));
    }
    for (const ParDeLinhas& p : kParesDeLinhas) {
      const QString l = QLatin1String(p.linhas);
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("select codigo,empresa,numero,qtde,precovenda from %1 where contagem='1'").arg(l));
      q.Open();
      ++n;
      QStringList eventos;
      for (; !q.Eof(); q.Next())
        eventos << QStringLiteral("('Bench',now(),'BENCH','Fragmento',%1,%2)")
                       .arg(TextoSql(QStringLiteral("Cod:%1  Empresa:%2   Numero:%3  Qtde:%4  Valor Unitario:%5")
                                         .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                              q.Fields(3).AsString(), q.Fields(4).AsString())),
                            TextoSql(q.Fields(1).AsString()));
      if (eventos.isEmpty()) continue;
      sql(QStringLiteral("insert into %1 (Sistema,Data,Usuario,Operacao,Detalhe,Empresa) values ").arg(log) +
          eventos.join(QLatin1Char(',')));
      sql(QStringLiteral("delete from %1 where contagem='1'").arg(l));
    }
    sql(QStringLiteral("update estoque e left join (") + somas() +
        QStringLiteral(") s on s.codigo=e.codigo and s.empresa=e.empresa set e.saldo=if(e.tipoproduto='Serviço',0,"
                       "coalesce(s.saldo,0))"));
    sql(QStringLiteral("update validade v left join (") + lotes() +
        QStringLiteral(
            ") b on b.codigo=v.codigo and b.empresa=v.empresa and b.lote=v.lote set v.saldo=coalesce(b.q,0)"));
    return n;
  }

 private:
  // Each source's counted lines up to the run's limit date: the movements'
  // (another company's draw lowering that company, in its unit) and the
  // services' and raw materials' (lowering only).
  struct Fonte {
    QString tabela, empresa, conv, q, onde;
    bool lotes;
  };
  static std::vector<Fonte> fontes() {
    const QString sem = QString::fromLatin1(kTiposSemEstoquePadrao);
    const QString somam = TiposSql(&EfeitoNaRecontagem, 1, sem), saem = TiposSql(&EfeitoNaRecontagem, -1, sem);
    const QString servicoSai = TiposSql(&EfeitoNaRecontagemServico, -1, sem);
    const QString limite = QStringLiteral(" and d.data<='9999-12-30'");
    std::vector<Fonte> r;
    for (const char* t : {"vendadet", "dethst", "produtos", "prodthst"}) {
      const QString outra = QStringLiteral("(d.tipo in (%1) and trim(coalesce(d.empresabaixa,''))<>'')").arg(saem);
      QString onde = QStringLiteral("d.tipo in (%1,%2)").arg(somam, saem) + limite;
      if (t[0] == 'p') onde += QStringLiteral(" and (d.tipo in (%1) or d.dataconclusao is not null)").arg(saem);
      r.push_back({QLatin1String(t), QStringLiteral("if(%1,d.empresabaixa,d.empresa)").arg(outra),
                   QStringLiteral("not %1").arg(outra), QStringLiteral("if(d.tipo in (%1),-d.qtde,d.qtde)").arg(saem),
                   onde, true});
    }
    for (const char* t : {"osdet", "osdethst", "matprima", "matphst"}) {
      const bool servico = t[0] == 'o';
      r.push_back({QLatin1String(t), QStringLiteral("d.empresa"), QLatin1String(servico ? "1" : "0"),
                   QLatin1String(servico ? "-if(d.metroquadrado>0,d.metroquadrado*d.qtde,d.qtde)" : "-d.qtde"),
                   QStringLiteral("d.tipo in (%1)").arg(servicoSai) + limite, false});
    }
    return r;
  }
  // Every product's balance: each source's lines summed by code, company,
  // unit and conversion, each sum by its unit's relation to the product's.
  static QString somas() {
    QStringList partes;
    for (const Fonte& f : fontes())
      partes << QStringLiteral(
                    "select d.codigo as codigo,%1 as empresa,d.unidade as unidade,%2 as conv,sum(%3) as q from %4 d "
                    "where %5 group by 1,2,3,4")
                    .arg(f.empresa, f.conv, f.q, f.tabela, f.onde);
    return QStringLiteral(
               "select l.codigo,l.empresa,sum(l.q*case when l.unidade=p.unidade then 1 when l.conv then "
               "coalesce((select max(u.relacao) from unidade u where u.descricao=l.unidade and "
               "u.unidade=p.unidade),0) else 0 end) as saldo from (") +
           partes.join(QStringLiteral(" union all ")) +
           QStringLiteral(
               ") l inner join (select codigo,empresa,unidade from estoque) "
               "p on p.codigo=l.codigo and p.empresa=l.empresa group by l.codigo,l.empresa");
  }
  // Every batch's balance: the movements' lines of its batch, in the
  // document's company.
  static QString lotes() {
    QStringList partes;
    for (const Fonte& f : fontes())
      if (f.lotes)
        partes << QStringLiteral(
                      "select d.codigo as codigo,d.empresa as empresa,d.lote as lote,sum(%1) as q from %2 d "
                      "where %3 and d.lote<>'' group by 1,2,3")
                      .arg(f.q, f.tabela, f.onde);
    return QStringLiteral("select codigo,empresa,lote,sum(q) as q from (") +
           partes.join(QStringLiteral(" union all ")) + QStringLiteral(") b group by 1,2,3");
  }
};

// What a round repairs (untimed, the same before the run and before the
// floor): one line in 97 without its date and of another kind, one balance
// in 50 off, and 1,000 lines of a document that is gone.
void estragar() {
  sql(QStringLiteral("update vendadet set data=null,tipo='2' where recno mod 97=0 and numero like 'VN%'"));
  sql(QStringLiteral("update dethst set data=null where recno mod 97=0"));
  sql(QStringLiteral("update estoque set saldo=saldo+1 where recno mod 50=0"));
  sql(
      QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,precovenda) select 'MATRIZ',"
                     "concat('VP-',seq),'000001','1',1,'UN','2026-01-01',1.5 from seq_1_to_1000"));
}
// The state both leave: every line's kind, date and mark, every balance.
QString estadoDepois() {
  TConsulta q(&g->proceda->VarnelRede);
  q.SetSQL(
      QStringLiteral("select concat((select count(*) from vendadet),':',(select sum(crc32(concat_ws(':',recno,tipo,"
                     "data,contagem))) from vendadet),':',(select sum(crc32(concat_ws(':',recno,tipo,data,contagem)))"
                     " from dethst),':',(select sum(crc32(concat(recno,':',saldo))) from estoque))"));
  q.Open();
  return q.Fields(0).AsString();
}

// The whole maintenance run of the stock-count window on a round's repairs,
// against the floor above ("x_piso") and its own statements replayed
// ("reproducao_x_piso"); goal within 1.5x. The round's first run, untimed,
// removes the lines the other benchmarks left without a document.
void ContagemCompleta(benchmark::State& state) {
  g->modulo->ContagemEstoque();
  const PisoContagemCompleta piso(tabelaDoLog());
  TParPiso necessario, reproducao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    estragar();
    TComandosDoPasso gravados;
    double run = 0;
    gravados.Gravar([&] { run = MedirSegundos([&] { g->modulo->ContagemEstoque(); }); });
    const QString depoisDoRun = estadoDepois();
    comandos = gravados.Quantos();
    // The floor: the run's other statements as it sends them, then the bare
    // passes, on the same session.
    estragar();
    int enviados = 0;
    const double outros = gravados.Reproduzir([&](const QByteArray& sql) {
      if (PisoContagemCompleta::EscritoAqui(sql)) return QByteArray();
      ++enviados;
      return sql;
    });
    int bare = 0;
    const double passes = MedirSegundos([&] { bare = piso.Executar(g->proceda->VarnelRede); });
    comandosPiso = enviados + bare;
    if (estadoDepois() != depoisDoRun) state.SkipWithError("the floor and the run left other lines or balances");
    // The run's statements replayed, on the state the run found.
    estragar();
    const double replay = gravados.Reproduzir();
    necessario.Adicionar(run, outros + passes);
    reproducao.Adicionar(run, replay);
    state.SetIterationTime(run);
    state.counters["linhas_depois"] =
        double(g->proceda->ValorSql(QStringLiteral("select count(*) from vendadet")).toInt());
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  RelatarMetas(state, 1.5, 60, comandos, comandosPiso);
}

BENCHMARK(RecontagemDeUmProduto)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RecontagemComMuitasLinhas)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ContagemCompleta)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstalarEstiloVarnel();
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
