// The month of May 2013 of a shop on a benchmark's private server, shared
// by the fiscal-file benchmarks: 5,000 products, a quarter of them bought
// in April (the month ends with their stock), two fiscal printers with a
// reduction Z a day, 2,000 invoices of five lines (sales and purchases) and
// the coupons loaded on demand, two lines each.
#pragma once

#include <benchmark/benchmark.h>

#include <mysql.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "fiscal_files/telas/tabelas_sped.h"
#include "bench_servidor.h"
#include "platform/banco.h"
#include "platform/sonda_banco.h"
#include "schema/regras_estoque.h"
#include "shared/proceda.h"

// The month's products and invoices are today's times `g_vezesSped`.
inline int g_vezesSped = 1;
inline int produtosSped() { return TamanhoBench(5000, 50) * g_vezesSped; }
inline int notasSped() { return TamanhoBench(2000, 20) * g_vezesSped; }
inline QString g_pastaSped;
inline int g_cuponsCarregados = 0;

inline void sqlSped(const QString& texto) { FormProceda->VarnelRede.Executar(texto); }

// The peak resident memory since the last reset (VmHWM), in MB.
inline double picoMemoriaMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// Starts the peak over from the memory in use now.
inline void zerarPicoMemoria() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

inline void criarBaseSped() {
  CriarTabelasLidasPeloSped();
  for (const char* t : {"configgeral", "configsped", "empresa", "cidade", "pais", "cliente", "fornec", "estoque",
                        "unidade", "natureza", "tanque", "estado", "impfiscal", "sint60a", "venda", "vendadet"})
    sqlSped(QStringLiteral("delete from ") + QLatin1String(t));
  sqlSped(QStringLiteral(
      "insert into configgeral (RazaoSocial,FantasiaEmpresa,CnpjEmpresa,InscricaoEstadualEmpresa,CidadeEmpresa,"
      "SiglaEstado,Endereco,Numero,Bairro,Cep,Telefone) values ('LOJA DE TESTE LTDA','LOJA','11.222.333/0001-81',"
      "'12345663','SALVADOR','BA','RUA A','10','CENTRO','40000-000','(71) 3333-4444')"));
  sqlSped(QStringLiteral("insert into configsped (SpedContadorNome,SpedContadorCpf,SpedContadorCrc,"
                         "SpedContadorCidadeCodigo) values ('CONTADOR','111.444.777-35','BA-1234','2927408')"));
  sqlSped(QStringLiteral("insert into empresa (Descricao,RazaoSocial,CNPJ,SiglaEstado,InscricaoEstadual,Cidade) values "
                         "('LOJA','LOJA DE TESTE LTDA','11222333000181','BA','12345663','SALVADOR')"));
  sqlSped(QStringLiteral("insert into cidade (cidade,cidadecodigo) values ('SALVADOR','2927408')"));
  sqlSped(QStringLiteral("insert into pais (pais,codigo) values ('BRASIL','1058')"));
  sqlSped(QStringLiteral("insert into unidade (descricao) values ('UN')"));
  sqlSped(QStringLiteral("insert into natureza (codigo,descricao) values ('5102','VENDA'),('1102','COMPRA')"));
  sqlSped(QStringLiteral("insert into cliente (fantasia,empresa,cpf,uf,cidade,endereco,numero,bairro,pais) values "
                         "('MARIA','LOJA','111.444.777-35','BA','SALVADOR','RUA B','5','BARRA','BRASIL')"));
  sqlSped(QStringLiteral("insert into fornec (fantasia,empresa,cgc,inscricaoestadual,uf,cidade,pais,endereco) values "
                         "('DISTRIBUIDORA','LOJA','60746948000112','12345663','BA','SALVADOR','BRASIL','RODOVIA 1')"));
  sqlSped(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,icms,ncm,tipoproduto,saldo,precocusto) "
                         "select 'LOJA',lpad(seq,5,'0'),concat('PRODUTO ',seq),'UN',18,'22021000','Produto',100,2 "
                         "from seq_1_to_%1")
              .arg(produtosSped()));
  // The stock bought before the month: one purchase of April with 40 of
  // every fourth product, so that the inventory at the month's end has
  // positive balances (H005/H010, record 74) beside those the sales took
  // below zero.
  sqlSped(QStringLiteral("insert into venda (empresa,numero,tipo,cliente,nf,serie,natureza,total,data) values ('LOJA',"
                         "'NF-ESTOQUE','2','DISTRIBUIDORA','900000','1','1102',%1,'2013-04-30')")
              .arg(produtosSped() / 4 * 80));
  sqlSped(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,unidade) select "
                         "'LOJA','NF-ESTOQUE',lpad(seq,5,'0'),40,80,18,'000','2','2013-04-30','UN' from "
                         "seq_4_to_%1_step_4")
              .arg(produtosSped()));
  sqlSped(QStringLiteral("insert into impfiscal (empresa,numeroserie,numerofabricacao,modelo_ecf,numero_usuario) values "
                         "('LOJA','S1','BE0001','IF 500','1'),('LOJA','S2','BE0002','IF 500','2')"));
  // A reduction a day on each printer.
  sqlSped(QStringLiteral("insert into sint60a (empresa,numeroserie,datamovimento,contadorreinicio,contadorz,ultimocupom,"
                         "vendabruta,totalizadorgeral,imp18,impisento) select 'LOJA',if(seq mod 2,'S1','S2'),"
                         "'2013-05-01' + interval (seq div 2) day,1,1+(seq div 2),500*(1+(seq div 2)),1000,"
                         "100000+1000*seq,900,100 from seq_0_to_61 where seq div 2<31"));
  // Invoices: half sales to a customer, half purchases from the supplier,
  // five lines each.
  sqlSped(QStringLiteral("insert into venda (empresa,numero,tipo,cliente,nf,serie,natureza,total,data) select 'LOJA',"
                         "concat('NF-',lpad(seq,6,'0')),if(seq mod 2,'1','2'),if(seq mod 2,'MARIA','DISTRIBUIDORA'),"
                         "seq,'1',if(seq mod 2,'5102','1102'),50,'2013-05-01' + interval (seq mod 31) day from "
                         "seq_1_to_%1")
              .arg(notasSped()));
  sqlSped(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,unidade) select "
                         "'LOJA',concat('NF-',lpad(1+(seq div 5),6,'0')),lpad(1+(seq*7919) mod %2,5,'0'),1,10,18,'000',"
                         "if((1+(seq div 5)) mod 2,'1','2'),'2013-05-01' + interval ((1+(seq div 5)) mod 31) day,'UN' "
                         "from seq_0_to_%1")
              .arg(notasSped() * 5 - 1)
              .arg(produtosSped()));
}

// Coupons `de` to `ate` (exclusive), two lines each, over the month and the
// two printers.
inline void carregarCuponsSped(int de, int ate) {
  if (ate <= de) return;
  sqlSped(QStringLiteral("insert into venda (empresa,numero,tipo,cliente,cupomfiscal,numerofabricacao,natureza,total,"
                         "data) select 'LOJA',concat('CF-',lpad(seq,6,'0')),'1','MARIA',seq,if(seq mod 2,'BE0001',"
                         "'BE0002'),'',20,'2013-05-01' + interval (seq mod 31) day from seq_%1_to_%2")
              .arg(de)
              .arg(ate - 1));
  sqlSped(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,unidade) select "
                         "'LOJA',concat('CF-',lpad(seq div 2,6,'0')),lpad(1+(seq*104729) mod %3,5,'0'),1,10,"
                         "if(seq mod 2,18,0),if(seq mod 2,'000','040'),'1','2013-05-01' + interval ((seq div 2) mod 31) "
                         "day,'UN' from seq_%1_to_%2")
              .arg(2 * de)
              .arg(2 * ate - 1)
              .arg(produtosSped()));
  sqlSped(QStringLiteral("analyze table venda,vendadet"));
  g_cuponsCarregados = ate;
}

// The month at `vezes` today's products and invoices with `cupons`
// coupons: the base made again when its products and invoices change.
inline void mesSped(int vezes, int cupons) {
  if (g_cuponsCarregados == 0 || vezes != g_vezesSped) {
    g_vezesSped = vezes;
    g_cuponsCarregados = 0;
    criarBaseSped();
  }
  carregarCuponsSped(g_cuponsCarregados, cupons);
}

// The sizes a month's file is measured at: 15,000 and 30,000 coupons, then
// 30,000 with four times the products and invoices; one round each.
inline void TamanhosDoMesSped(benchmark::internal::Benchmark* b) {
  b->Args({TamanhoBench(15000, 40), 1})
      ->Args({TamanhoBench(30000, 80), 1})
      ->Args({TamanhoBench(30000, 80), 4})
      ->Iterations(VezesBench(1))
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

// The inventory at the month's end as a careful hand reads it, each
// product's balance from the lines of the documents with an invoice or a
// coupon (the fiscal recount): the sales' and service orders' lines of the
// kinds that move stock (a sale drawing another company's stock moves that
// company's, in its own unit), summed by product, company and unit, each sum
// by its unit's relation, and then each product found by its index (joined
// the other way round, the server scans the sums for each product: twice
// the time); its active goods only. `empresa` keeps one company's rows (SQL
// text, or empty), `saldo` the balances the file takes.
inline QByteArray InventarioFiscalPiso(const char* empresa, const char* saldo) {
  const QString sem = QString::fromLatin1(kTiposSemEstoquePadrao);
  const QString somam = TiposSql(&EfeitoNaRecontagem, 1, sem), saem = TiposSql(&EfeitoNaRecontagem, -1, sem);
  const QString servicos = TiposSql(&EfeitoNaRecontagemServico, -1, sem);
  const QString outra = QStringLiteral("d.tipo in (%1) and coalesce(d.empresabaixa,'')<>''").arg(saem);
  const QString fiscal = QStringLiteral("exists (select 1 from %1 h where h.numero=d.numero and h.empresa=d.empresa and "
                                        "(h.nf<>'' or h.cupomfiscal<>''))");
  const QString sql =
      QStringLiteral("select e.codigo,e.descricao,e.unidade,e.precocusto,sum(l.q*case when l.u=e.unidade then 1 when "
                     "l.c then coalesce((select max(relacao) from unidade where descricao=l.u and unidade=e.unidade),0) "
                     "else 0 end) as q from (select d.codigo as k,if(%1,d.empresabaixa,d.empresa) as e,d.unidade as u,"
                     "not(%1) as c,sum(if(d.tipo in (%2),-d.qtde,d.qtde)) as q from vendadet d where d.tipo in (%3,%2) "
                     "and d.data<='2013-05-31' and %4 group by 1,2,3,4 union all select d.codigo,d.empresa,d.unidade,1,"
                     "sum(-if(d.metroquadrado>0,d.metroquadrado*d.qtde,d.qtde)) from osdet d where d.tipo in (%5) and "
                     "d.data<='2013-05-31' and %6 group by 1,2,3) l straight_join estoque e on e.codigo=l.k and "
                     "e.empresa=l.e where %7coalesce(e.ativo,'')<>'N' and coalesce(e.tipoproduto,'') not in "
                     "('Patrimonio','Serviço') group by e.recno,e.codigo,e.descricao,e.unidade,e.precocusto having q%8 "
                     "order by e.codigo")
          .arg(outra, saem, somam, fiscal.arg(QLatin1String("venda")), servicos, fiscal.arg(QLatin1String("os")),
               *empresa ? QLatin1String(empresa) + QStringLiteral(" and ") : QString(), QLatin1String(saldo));
  return sql.toUtf8();
}

// The floors: the selects a careful hand sends for each file, by the bare
// client (`mysql_real_query`, `mysql_use_result`), only the columns the
// file's records take, each row streamed field by field to a file as the
// server sends it (the record's fields, in about the bytes the file takes).
// Left out of both, as a few rows that cost the same at every size: the
// company, its accountant and the documents' two participants.
//
// The SPED file: the company's products; the month's invoices (coupons are
// no C100) and their lines; the reductions Z; the coupons' sales summed by
// printer, day, situation and rate (C490) and by item and rate (C495); the
// inventory at the month's end, each product's balance from the lines of
// documents with an invoice or a coupon (the fiscal recount), only those
// with stock (H010): 7 statements.
inline const std::vector<QByteArray> kPisoSped = {
    "select codigo,codigofornecedor,descricao,unidade,ncm,codexipi,tipoproduto,codigoanp,icms,basecalculoicmsfixa from "
    "estoque where empresa='LOJA'",
    "select numero,cliente,tipo,nf,serie,natureza,data,total,acrescimototal,importacao,frete,cupomfiscal from venda "
    "where data between '2013-05-01' and '2013-05-31' and empresa='LOJA' and nf<>''",
    "select d.numero,d.codigo,d.tipo,d.unidade,d.natureza,d.sittrib,d.qtde,d.total,d.icms,d.ipi,d.vlipi,d.vldesconto,"
    "d.reducaobase,d.icmssubstituicao,d.mva,d.pisvpis,d.cofvcofins,d.piscst,d.cofcst from vendadet d inner join venda "
    "h on h.numero=d.numero and h.empresa=d.empresa where h.data between '2013-05-01' and '2013-05-31' and "
    "h.empresa='LOJA' and h.nf<>''",
    "select * from sint60a where datamovimento between '2013-05-01' and '2013-05-31'",
    "select h.numerofabricacao,d.data,d.sittrib,d.icms,sum(d.total) from vendadet d inner join venda h on "
    "h.numero=d.numero and h.empresa=d.empresa where h.data between '2013-05-01' and '2013-05-31' and "
    "h.empresa='LOJA' and h.cupomfiscal<>'' group by h.numerofabricacao,d.data,d.sittrib,d.icms",
    "select d.codigo,d.icms,sum(d.total),sum(d.qtde),sum(d.vldesconto),sum(d.vlacrescimo) from vendadet d inner join "
    "venda h on h.numero=d.numero and h.empresa=d.empresa where h.data between '2013-05-01' and '2013-05-31' and "
    "h.empresa='LOJA' and h.cupomfiscal<>'' group by d.codigo,d.icms",
    InventarioFiscalPiso("e.empresa='LOJA'", ">0")};

// The Sintegra file: every product (record 75 describes them, record 50 and
// 54 take their tax data); the month's documents, coupons too (records 60D,
// 60I and 60R take each coupon's lines), and all their lines; the
// reductions Z (60M, 60A); the inventory at the month's end (74, and 75 for
// what the documents did not describe), every product with a balance: 5
// statements.
inline const std::vector<QByteArray> kPisoSintegra = {
    "select empresa,codigo,descricao,unidade,icms,tipoproduto,classificacaofiscal,tributaria,basecalculoicmsfixa,"
    "tributarapenassaida from estoque",
    "select recno,numero,empresa,cliente,tipo,nf,serie,natureza,data,total,acrescimototal,descontototal,importacao,"
    "cupomfiscal,numerofabricacao,observacao from venda where data between '2013-05-01' and '2013-05-31'",
    "select d.numero,d.empresa,d.codigo,d.descricao,d.precovenda,d.icms,d.qtde,d.total,d.unidade,d.tipo,d.ipi,d.vlipi,"
    "d.vldesconto,d.vlacrescimo,d.icmssubstituicao,d.mva,d.natureza,d.sittrib,d.reducaobase from vendadet d inner "
    "join venda h on h.numero=d.numero and h.empresa=d.empresa where h.data between '2013-05-01' and '2013-05-31'",
    "select * from sint60a where datamovimento between '2013-05-01' and '2013-05-31'",
    InventarioFiscalPiso("", "<>0")};

// One round of a floor: its seconds; `falhou` set when a statement failed
// (a floor that did not do its work would flatter the path).
inline double pisoSped(const std::vector<QByteArray>& selects, bool& falhou) {
  return MedirSegundos([&] {
    FILE* f = fopen(qPrintable(g_pastaSped + QStringLiteral("/piso.txt")), "wb");
    MYSQL* m = FormProceda->VarnelRede.Handle();
    for (const QByteArray& sql : selects) {
      if (mysql_real_query(m, sql.constData(), sql.size()) != 0) {
        fprintf(stderr, "floor: %s\n", mysql_error(m));
        falhou = true;
        continue;
      }
      MYSQL_RES* r = mysql_use_result(m);
      if (!r) continue;
      const unsigned campos = mysql_num_fields(r);
      while (MYSQL_ROW linha = mysql_fetch_row(r)) {
        const unsigned long* tamanhos = mysql_fetch_lengths(r);
        for (unsigned i = 0; i < campos; ++i) {
          fputc('|', f);
          if (linha[i]) fwrite(linha[i], 1, tamanhos[i], f);
        }
        fputs("|\r\n", f);
      }
      mysql_free_result(r);
    }
    fclose(f);
  });
}

// With VARNEL_COMANDOS=1, the statements of a file that took longest, each
// with the time from its sending to the next statement's (the server's
// answer and the program's work on its rows), printed on stderr.
class TempoDosComandos {
public:
  TempoDosComandos() {
    if (!qEnvironmentVariableIsSet("VARNEL_COMANDOS")) return;
    m_relogio.start();
    SondaDoBanco().AoEnviar = [this](const TConexao&, const QByteArray& sql) {
      fechar();
      m_comandos.push_back({sql.left(160), m_relogio.nsecsElapsed()});
    };
  }
  ~TempoDosComandos() { SondaDoBanco().AoEnviar = nullptr; }
  void Relatar() {
    if (!m_relogio.isValid()) return;
    SondaDoBanco().AoEnviar = nullptr;
    fechar();
    std::sort(m_tempos.begin(), m_tempos.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < std::min<size_t>(15, m_tempos.size()); ++i)
      fprintf(stderr, "%8.1f ms  %s\n", double(m_tempos[i].second) / 1e6, m_tempos[i].first.constData());
  }

private:
  void fechar() {
    if (m_comandos.empty()) return;
    m_tempos.emplace_back(m_comandos.back().first, m_relogio.nsecsElapsed() - m_comandos.back().second);
    m_comandos.pop_back();
  }
  QElapsedTimer m_relogio;
  std::vector<std::pair<QByteArray, qint64>> m_comandos, m_tempos;
};

// A month's file next to its floor `selectsPiso`, in turns (three rounds;
// one in the test run): the medians, their ratio and the range of the
// rounds' own ratios (TParPiso), the statements sent beside the floor's,
// the inventory's stage apart (timed by `gerar`), the highest peak memory of the generation and the lines of the
// file `arquivo` (in the benchmark's folder) as the run's counters, with
// the goals: within 1.5x the floor and `metaComandos` statements whatever
// the month's size. Returns the median time of the file.
inline double MedirArquivoDoMes(benchmark::State& state, const std::function<double(double& inventario)>& gerar,
                                const QString& arquivo, const std::vector<QByteArray>& selectsPiso,
                                int metaComandos) {
  TParPiso par;
  std::vector<double> inventarios;
  double antes = 0, pico = 0;
  qint64 comandos = 0;
  for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
    bool falhou = false;
    const double piso = pisoSped(selectsPiso, falhou);
    if (falhou) state.SkipWithError("a statement of the floor failed");
    double inventario = 0;
    zerarPicoMemoria();
    antes = picoMemoriaMb();
    // The statements the server received for the file (every connection),
    // less the one that reads the count.
    const qint64 recebidos = ComandosRecebidos(FormProceda->VarnelRede);
    TempoDosComandos tempos;
    par.Adicionar(gerar(inventario), piso);
    tempos.Relatar();
    comandos = ComandosRecebidos(FormProceda->VarnelRede) - recebidos - 1;
    pico = std::max(pico, picoMemoriaMb());
    inventarios.push_back(inventario);
  }
  state.SetIterationTime(par.Caminho());
  par.Relatar(state);
  RelatarMetas(state, 1.5, metaComandos, double(comandos), double(selectsPiso.size()));
  state.counters["inventario_ms"] = Mediana(inventarios) * 1000;
  state.counters["memoria_inicio_mb"] = antes;
  state.counters["pico_memoria_mb"] = pico;
  const QString caminho = g_pastaSped + QLatin1Char('/') + arquivo;
  QFile f(caminho);
  state.counters["linhas"] = f.open(QIODevice::ReadOnly) ? double(f.readAll().count('\n')) : 0;
  // VARNEL_BENCH_ARQUIVOS names a folder that keeps each size's file, to
  // compare two builds' files byte for byte.
  if (const QString guardar = qEnvironmentVariable("VARNEL_BENCH_ARQUIVOS"); !guardar.isEmpty()) {
    QDir().mkpath(guardar);
    const QString copia = guardar + QStringLiteral("/%1-%2x-%3").arg(g_cuponsCarregados).arg(g_vezesSped).arg(arquivo);
    QFile::remove(copia);
    QFile::copy(caminho, copia);
  }
  return par.Caminho();
}
