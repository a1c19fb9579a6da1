// Posting a stock adjustment worksheet of 5,000 rows (half above, half below
// the system balance; 200 grid products with 10 staged cells each) as one
// write, next to the floor, the necessary work written bare in the same run
// on connections of its own: the worksheet read; in one transaction the
// entry and exit headers, the 5,000 lines in multi-row inserts as long as
// the server's packet allows, the staged cell rows put under their
// products' lines by one insert-select, every product's balance moved by
// one update joined to the lines, the touched cells' balances (with their
// products' description and unit) read in one grouped select, the cells'
// adjustment header and lines (their record numbers read back in one select
// for their grid rows, which are written in one insert), the staging rows
// deleted; then the worksheet emptied. Goals: within 1.5x, and the floor's
// statements plus 11: each of the three headers' number drawn from the
// counter and checked unused (two statements) and its event row; one read
// before writing (the staging rows, the placeholder parties, the packet
// size); the server's clock read for the event rows (once a second).
#include <memory>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/regras/lotes_sql.h"
#include "stock/dados/ajuste_dados.h"

namespace {

constexpr int kLinhas = 5000, kProdutosGrade = 200, kCelulas = 10;

QString codigoBench(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }

// The products, their grid cells, the worksheet and the staged cell rows.
void Preparar(TFormProceda& p) {
  TConexao& rede = p.VarnelRede;
  TConexao& local = p.VarnelLocal;
  // The placeholder parties stay from the first posting on, as in a shop.
  for (const char* t : {"estoque", "grade", "grademovimento", "venda", "vendadet"})
    rede.Executar(QStringLiteral("delete from ") + QLatin1String(t));
  local.Executar(QStringLiteral("delete from ajuste"));
  rede.Executar(QStringLiteral("delete from ") + p.TmpRede.Database + QStringLiteral(".grademovimento01"));
  QStringList produtos, linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const QString c = codigoBench(i);
    produtos << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10,2,'Produto','S')").arg(c);
    const int diferenca = i % 2 == 0 ? kCelulas : -kCelulas;
    linhas << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10,%2,%3,%4)")
                  .arg(c)
                  .arg(10 + diferenca)
                  .arg(diferenca)
                  .arg(2 * diferenca);
  }
  rede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,saldo,precovenda,tipoproduto,"
                               "ativo) values ") +
                produtos.join(QLatin1Char(',')));
  local.Executar(QStringLiteral("insert into ajuste (empresa,codigo,descricao,unidade,saldoatual,saldodesejado,"
                                "saldodiferenca,valor) values ") +
                 linhas.join(QLatin1Char(',')));
  QStringList staged;
  for (int i = 0; i < kProdutosGrade; ++i) {
    const QString c = codigoBench(i);
    rede.Executar(QStringLiteral("insert into grade (id_estoque) select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1' union all select recno from estoque "
                                 "where codigo='%1' union all select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1'")
                      .arg(c));
    rede.Executar(QStringLiteral("insert into grade (id_estoque) select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1' union all select recno from estoque "
                                 "where codigo='%1' union all select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1'")
                      .arg(c));
    TConsulta celulas(&rede);
    celulas.SetSQL(QStringLiteral("select g.recno from grade g join estoque e on e.recno=g.id_estoque where e.codigo='%1'")
                       .arg(c));
    celulas.Open();
    for (celulas.First(); !celulas.Eof(); celulas.Next())
      staged << QStringLiteral("('%1',%2,'%3',1,'LOJA','%1','%1','01')")
                    .arg(c, celulas.Fields(0).AsString(), i % 2 == 0 ? QStringLiteral("4") : QStringLiteral("5"));
  }
  rede.Executar(QStringLiteral("insert into ") + p.TmpRede.Database +
                QStringLiteral(".grademovimento01 (id_vendadet,id_grade,tipo,qtde,empresa,codigo,numero,maquina) values ") +
                staged.join(QLatin1Char(',')));
}

double Postar(TFormProceda& p) {
  TParametrosAjuste parametros;
  parametros.Operador = QStringLiteral("ANA");
  parametros.Terminal = QStringLiteral("01");
  parametros.TabelaTerminal = p.TmpRede.Database + QStringLiteral(".grademovimento01");
  parametros.Data = QDate::currentDate();
  TAjusteDados dados(p.VarnelLocal, p.VarnelRede);
  return MedirSegundos([&] {
    const std::vector<TLinhaAjuste> linhas = dados.Linhas();
    EscritaRede escrita;
    PostarAjuste(escrita, linhas, parametros);
    escrita.Confirmar();
    dados.Limpar();
  });
}

// The floor: the posting's necessary work bare, on `c` (the worksheet read
// from and emptied on `local`); statements of many rows keep under the
// size the server's packet allows (`lote`), as the path's do.
double Piso(TConexao& c, TConexao& local, const QString& staging, qsizetype lote) {
  const QString hoje = QDate::currentDate().toString(Qt::ISODate);
  return MedirSegundos([&] {
    TConsulta planilha(&local);
    planilha.SetSQL(QStringLiteral("select empresa,codigo,descricao,unidade,codigofornecedor,saldodiferenca from ajuste "
                                   "order by codigo,recno"));
    planilha.Open();
    TTransacao t(c);
    for (const char* tipo : {"4", "5"})
      c.Executar(QStringLiteral("insert into venda (numero,data,empresa,maquina,cliente,operador,tipo,vendedor) values "
                                "('P%1','%2','LOJA','01','AJUSTE DE ESTOQUE','ANA','%1','VARNEL')")
                     .arg(QLatin1String(tipo), hoje));
    QStringList linhas;
    for (const bool entrada : {true, false})
      for (planilha.First(); !planilha.Eof(); planilha.Next()) {
        const double diferenca = planilha.Fields(5).AsFloat();
        if (entrada ? diferenca <= 0 : diferenca >= 0) continue;
        const QString tipo = entrada ? QStringLiteral("4") : QStringLiteral("5");
        const QString descricao = TextoSql(planilha.Fields(2).AsString());
        linhas << QStringLiteral("('%1',%2,'P%1','01',%3,%4,%5,%4,'%6',%7,%8)")
                      .arg(tipo, TextoSql(planilha.Fields(0).AsString()), TextoSql(planilha.Fields(1).AsString()),
                           descricao, TextoSql(planilha.Fields(3).AsString()), hoje,
                           QString::number(entrada ? diferenca : -diferenca), TextoSql(planilha.Fields(4).AsString()));
      }
    const QString cabeca = QStringLiteral("insert into vendadet (tipo,empresa,numero,maquina,codigo,descricao,unidade,"
                                          "detalhada,data,qtde,codigofornecedor) values ");
    for (const auto& [de, ate] : LotesSql(size_t(linhas.size()), lote - cabeca.size(),
                                          [&](size_t i) { return linhas[qsizetype(i)].size() + 1; }))
      c.Executar(cabeca + linhas.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')));
    // The staged cells under their products' lines.
    c.Executar(QStringLiteral("insert into grademovimento (empresa,numero,maquina,codigo,id_vendadet,id_grade,tipo,qtde) "
                              "select s.empresa,d.numero,'01',s.codigo,d.recno,s.id_grade,s.tipo,s.qtde from ") +
               staging +
               QStringLiteral(" s join vendadet d on d.numero in ('P4','P5') and d.empresa=s.empresa and "
                              "d.codigo=s.codigo order by s.recno"));
    c.Executar(QStringLiteral("update estoque e join vendadet d on d.empresa=e.empresa and d.codigo=e.codigo and "
                              "d.numero in ('P4','P5') set e.saldo=coalesce(e.saldo,0)+if(d.tipo='4',d.qtde,-d.qtde) "
                              "where e.tipoproduto<>'Serviço'"));
    // Each touched cell ends at the quantity typed for it.
    TConsulta saldos(&c);
    saldos.SetSQL(QStringLiteral("select g.id_grade,g.empresa,g.codigo,s.qtde,sum(if(locate(g.tipo,'0158AP6MU')=0,"
                                 "g.qtde,-g.qtde)),e.descricao,e.unidade from grademovimento g join ") +
                  staging +
                  QStringLiteral(" s on s.id_grade=g.id_grade join estoque e on e.empresa=s.empresa and "
                                 "e.codigo=s.codigo group by g.id_grade order by s.recno"));
    saldos.Open();
    QStringList celulas;
    std::vector<std::pair<QString, QString>> grade;  // cell, product code
    for (; !saldos.Eof(); saldos.Next()) {
      const qint64 acerto = qint64(saldos.Fields(3).AsFloat()) - qint64(saldos.Fields(4).AsFloat());
      if (acerto <= 0) continue;  // the bench's cells all end above: entries
      celulas << QStringLiteral("('I','LOJA','PG','01',%1,%2,%3,%2,'%4',%5)")
                     .arg(TextoSql(saldos.Fields(2).AsString()), TextoSql(saldos.Fields(5).AsString()),
                          TextoSql(saldos.Fields(6).AsString()), hoje)
                     .arg(acerto);
      grade.emplace_back(saldos.Fields(0).AsString(), saldos.Fields(2).AsString());
    }
    if (!celulas.isEmpty()) {
      c.Executar(QStringLiteral("insert into venda (numero,data,empresa,maquina,cliente,operador,tipo,vendedor) values "
                                "('PG','%1','LOJA','01','AJUSTE DE ESTOQUE','ANA','I','VARNEL')")
                     .arg(hoje));
      c.Executar(QStringLiteral("insert into vendadet (tipo,empresa,numero,maquina,codigo,descricao,unidade,detalhada,"
                                "data,qtde) values ") +
                 celulas.join(QLatin1Char(',')));
      TConsulta novas(&c);
      novas.SetSQL(QStringLiteral("select recno,qtde from vendadet where numero='PG' and empresa='LOJA' order by recno"));
      novas.Open();
      QStringList linhasGrade;
      for (size_t k = 0; k < grade.size() && !novas.Eof(); ++k, novas.Next())
        linhasGrade << QStringLiteral("('LOJA','PG','01','%1',%2,%3,'I',%4)")
                           .arg(grade[k].second, novas.Fields(0).AsString(), grade[k].first, novas.Fields(1).AsString());
      c.Executar(QStringLiteral("insert into grademovimento (empresa,numero,maquina,codigo,id_vendadet,id_grade,tipo,"
                                "qtde) values ") +
                 linhasGrade.join(QLatin1Char(',')));
    }
    c.Executar(QStringLiteral("delete from ") + staging);
    t.Confirmar();
    local.Executar(QStringLiteral("delete from ajuste"));
  });
}

// What the posting left: the products' balances and the cells' balances.
QString Resultado(TConexao& c) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select (select sum(saldo*(1+codigo mod 7)) from estoque),(select sum(if(locate(tipo,"
                          "'0158AP6MU')=0,qtde,-qtde)*(1+codigo mod 7)) from grademovimento),(select count(*) from "
                          "vendadet)"));
  q.Open();
  return q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString() + QLatin1Char('|') + q.Fields(2).AsString();
}

void PostarPlanilha(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare, bareLocal;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  bareLocal.CopiarDe(p.VarnelLocal);
  bareLocal.Connect();
  const QString staging = p.TmpRede.Database + QStringLiteral(".grademovimento01");
  TConsulta pacote(&bare);
  pacote.SetSQL(QStringLiteral("select @@max_allowed_packet"));
  pacote.Open();
  const qsizetype lote = TamanhoLoteSql(pacote.Fields(0).AsInteger());
  for (auto _ : state) {
    // Posting and floor in turns, each from the same sheet.
    TParComandos par(p.VarnelRede);
    QString doPiso, doCaminho;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      Preparar(p);
      double piso = 0, caminho = 0;
      const double comandosPiso = ComandosDaEtapa(p.VarnelRede, [&] { piso = Piso(bare, bareLocal, staging, lote); });
      doPiso = Resultado(p.VarnelRede);
      Preparar(p);
      const double comandos = ComandosDaEtapa(p.VarnelRede, [&] { caminho = Postar(p); });
      doCaminho = Resultado(p.VarnelRede);
      par.Adicionar(caminho, piso, comandos, comandosPiso);
    }
    if (doPiso != doCaminho)
      state.SkipWithError(("the floor left other balances: " + doPiso + " against " + doCaminho).toStdString().c_str());
    state.SetIterationTime(par.Par().Caminho());
    par.Relatar(state, 1.5, par.ComandosPiso() + 11);
  }
}

BENCHMARK(PostarPlanilha)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_ajuste_estoque"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
    modulo->CriaGrade();
    modulo->CriaGradeMovimento();
    modulo->CriaCliente();
    modulo->CriaFornec();
    modulo->CriaVendedor();
    modulo->CriaLocAjuste();
    p.VarnelRede.Executar(QStringLiteral("create database if not exists ") + p.TmpRede.Database);
    p.VarnelRede.Executar(QStringLiteral("create table if not exists ") + p.TmpRede.Database +
                          QStringLiteral(".grademovimento01 like grademovimento"));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
