// The restaurant hall's table map and a table's sale opened, on a private
// database server of its own: 100 tables (30 open, 10 in pre-bill, 60 free)
// and 300,000 sale headers (10 of them emptied restaurant headers waiting to
// be reused). Each row reports the statements its step sent (the server's
// count around it) beside its floor's.
// - MapaQuieto: the map's quiet rebuild (the refresh timer's) against the
//   necessary work bare in the same run: the map's select by a bare
//   connection and a list of as many captioned icons kept, each caption set
//   only when it changed, painted (1 statement). Goals: within 1.5x, 1
//   statement.
// - AbrirVendaDaMesa: a free table's sale opened (`CriaVenda`, the first 10
//   on an emptied header, the others on a new number) against the necessary
//   work bare, committed as the path's is (and put back after it, outside
//   its measure): in one transaction the table's row read and held for the
//   sale's defaults with the first emptied header that has no line of its
//   date beside it; that header claimed while its plate is empty and read
//   for the screen, or, none left, a number drawn from the counter (its
//   value the statement's answer) and the header written while the number
//   is unused, given back by its insert; the table claimed while it is free
//   (6 statements for a new number). Goals: within 1.5x, 6 statements (a
//   header taken over is read for the screen, a seventh). Second figures:
//   the same statements replayed bare (`reproducao_`), and the floor before
//   (`sem_conferir_`): the first emptied header claimed whatever its lines,
//   the header written unguarded, nothing read for the sale or the screen.
//   The emptied header found by an index on its plate (the row's label names
//   the one the server takes).
// - MesasDoFastFood: the fast-food panel's table list on its "Mesas" page
//   (`MontaMesaFast`, the refresh timer's quiet rebuild) against the same
//   necessary work over the panel's list. Goals: within 1.5x, 1 statement.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>

#include "bench_servidor.h"
#include "fast_mesas_bench.h"
#include "medida_bench.h"
#include "salao_bench.h"
#include "platform/sonda_banco.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/restaurante.h"
#include "schema/generico_db.h"
#include "tabelas_venda_bench.h"

namespace {

constexpr int kVendasSalao = 300000;
constexpr int kAbertasSalao = 30;
constexpr int kContaSalao = 10;
constexpr int kVaziasSalao = 10;
QString g_pastaSalao;

void criarTabelasSalao() {
  TFormProceda& p = *FormProceda;
  auto* db = new TGenericoDb;
  CriarTabelasVendaBench(*db, QStringLiteral("(caixacliente,motoboypadrao) values ('CONSUMIDOR','JOAO')"));
  db->CriaVenda();
  db->CriaVendaDet();
  db->CriaMesas();
  db->CriaCaixa();
  db->CriaContador();
  db->CriaKitPrima();
  db->CriaTributo();
  db->CriaConfigMelvora();
  db->CriaLocFormaPag(nullptr);
  // Closed sales of earlier days, the emptied headers, the open tables'.
  for (int inicio = 1; inicio <= kVendasSalao; inicio += 5000) {
    QStringList linhas;
    for (int i = inicio; i < inicio + 5000 && i <= kVendasSalao; ++i) {
      const int ultimas = kVendasSalao - i;  // 0 for the last header
      const bool vazia = ultimas >= kAbertasSalao + kContaSalao && ultimas < kAbertasSalao + kContaSalao + kVaziasSalao;
      linhas << QStringLiteral("('VN-%1/25','1','LOJA','%2','2025-01-%3',%4)")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(vazia ? QString() : QStringLiteral("Mesa %1").arg(i % 100 + 1, 3, 10, QLatin1Char('0')))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(vazia ? 0 : 50);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,empresa,placa,data,total) values ") +
                          linhas.join(QLatin1Char(',')));
  }
  // Tables 001..030 open, 031..040 in pre-bill, on the last headers.
  for (int m = 1; m <= kAbertasSalao + kContaSalao; ++m)
    p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='%1',numerovenda='VN-%2/25',garcom='JOAO',"
                                         "ultimopedido=now() where mesa='%3'")
                              .arg(m <= kAbertasSalao ? QStringLiteral("F") : QStringLiteral("C"))
                              .arg(kVendasSalao - (kAbertasSalao + kContaSalao) + m, 8, 10, QLatin1Char('0'))
                              .arg(m, 3, 10, QLatin1Char('0')));
  p.VarnelRede.Executar(QStringLiteral("update contador set venda=%1").arg(kVendasSalao + 1000));
  p.VarnelRede.Executar(QStringLiteral("update configmelvora set melvoratemposempedido=60"));
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set refreshmesa=0"));
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{QStringLiteral("qtdepessoasobrigatorio")};
}

TRestaurante& salaoBench() {
  if (!Restaurante) TRestaurante::AbrirMesas();
  return *Restaurante;
}

// The necessary work of the quiet rebuild, bare: the map's select by a bare
// connection and `lista`'s captioned icons kept, a caption set only when it
// changed (an icon more or less when the rows are), painted.
double pisoDoMapa(TConexao& bare, QListWidget& lista, const QIcon& icone) {
  const RegrasSalao::TFiltroMesas filtro{QStringLiteral("LOJA"), QString(), QString()};
  return MedirSegundos([&] {
    TConsulta q(&bare);
    q.SetSQL(DadosSalao::SqlMapa(filtro, false));
    q.Open();
    int i = 0;
    for (; !q.Eof(); q.Next(), ++i) {
      const QString mesa = q.Fields(2).AsString();
      if (i >= lista.count())
        lista.addItem(new QListWidgetItem(icone, mesa));
      else if (lista.item(i)->text() != mesa)
        lista.item(i)->setText(mesa);
    }
    while (lista.count() > i) delete lista.takeItem(lista.count() - 1);
    PintarPendentesBench();
  });
}

void MapaQuieto(benchmark::State& state) {
  TRestaurante& salao = salaoBench();
  salao.show();
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  // The floor's list is on the screen as the hall's map is.
  QListWidget lista;
  lista.setViewMode(QListView::IconMode);
  lista.setIconSize(QSize(40, 40));
  lista.resize(salao.Arvore->size());
  JanelaDoPisoBench(lista);
  lista.show();
  ExigirPisoNaTela(lista, "list");
  QPixmap figura(40, 40);
  figura.fill(Qt::green);
  const QIcon icone(figura);
  TParPiso par;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    EsvaziarEventosBench();
    const TPassoContado nosso = MedirContando(FormProceda->VarnelRede, [&] {
      salao.MontaMesa(&salao.TempoRefresh);
      PintarPendentesBench();
    });
    EsvaziarEventosBench();
    double piso = 0;
    comandosPiso.push_back(MedirContando(FormProceda->VarnelRede, [&] { piso = pisoDoMapa(bare, lista, icone); }).Comandos);
    par.Adicionar(nosso.Segundos, piso);
    comandos.push_back(nosso.Comandos);
    state.SetIterationTime(nosso.Segundos);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 1, Mediana(comandos), Mediana(comandosPiso));
  state.SetLabel(QStringLiteral("%1 mesas no mapa").arg(salao.Arvore->count()).toStdString());
}

// The necessary work of a free table's sale opened, bare: the table's row
// read and held (the sale takes its default waiter, customer and pre-bill
// from it) with the first emptied header beside it, one with no line of its
// date (a header with lines would bring them to the new sale: joined to its
// lines and kept where none joined, the form the server plans most
// cheaply); that header claimed while its plate is still empty and read for
// the screen, or, none left, a number drawn and the header written while
// the number is unused (the counter turns over), given back by its insert;
// the table claimed while it is free (6 statements for a new number).
// `Conferido` false: the floor before, the first emptied header claimed by
// one update whatever its lines, the header written unguarded and nothing
// read for the sale or the screen (a second figure).
constexpr int kComandosPisoAbrirVenda = 6;
// A table's name as the map keeps it: its number in three digits.
QString nomeDaMesa(int mesa) { return QStringLiteral("%1").arg(mesa, 3, 10, QLatin1Char('0')); }

// The number of the header written (none when an emptied one was claimed).
QString pisoAbrirVenda(TConexao& bare, int mesa, bool conferido) {
  const QString m = nomeDaMesa(mesa);
  const QString placa = TextoSql(QStringLiteral("Mesa ") + m);
  const QString colunas =
      QStringLiteral("placa=%1,cliente='CONSUMIDOR',frete=2,operador='BENCH',data=curdate()").arg(placa);
  bare.Executar(QStringLiteral("start transaction"));
  QString venda, numero, mesaDaVenda = QStringLiteral("mesa=") + TextoSql(m);
  bool tomado = false;  // an emptied header claimed
  if (conferido) {
    TConsulta tabela(&bare);
    tabela.SetSQL(QStringLiteral("select recno,garcompadrao,cliente,precopromocao,cobrarservicos,(select v.recno from "
                                 "venda v left join vendadet d on d.numero=v.numero and d.empresa=v.empresa and "
                                 "d.data=v.data where v.tipo='1' and (v.placa='' or v.placa is null) and coalesce("
                                 "v.empresa,'')='LOJA' and d.recno is null order by v.recno limit 1) from mesas where "
                                 "mesa=%1 and (empresa='LOJA' or empresa='' or empresa is null) limit 0,1 for update")
                      .arg(TextoSql(m)));
    tabela.Open();
    mesaDaVenda = QStringLiteral("recno=") + tabela.Fields(0).AsString();
    if (!tabela.Fields(5).IsNull() &&
        bare.Executar(QStringLiteral("update venda set %1 where recno=%2 and (placa='' or placa is null)")
                          .arg(colunas, tabela.Fields(5).AsString())) == 1) {
      tomado = true;
      TConsulta tomada(&bare);
      tomada.SetSQL(QStringLiteral("select * from venda where recno=") + tabela.Fields(5).AsString());
      tomada.Open();
      numero = tomada.FieldByName(QStringLiteral("numero")).AsString();
    }
  } else {
    // (The header claimed unread: the table takes no number, as the floor
    // before wrote it.)
    tomado = bare.Executar(QStringLiteral("update venda set %1 where tipo='1' and (placa='' or placa is null) and "
                                          "coalesce(empresa,'')='LOJA' order by recno limit 1")
                               .arg(colunas)) == 1;
  }
  if (!tomado) {
    bare.Executar(QStringLiteral("update contador set Venda=last_insert_id(coalesce(Venda,0)+1),anoatual='26'"));
    venda = numero = QStringLiteral("VP-%1/26").arg(bare.LastInsertId(), 8, 10, QLatin1Char('0'));
    const QString valores = QStringLiteral("'LOJA','BENCH','1',curdate(),%1,%2,'CONSUMIDOR','',2,'01','Entrada'")
                                .arg(TextoSql(venda), placa);
    const QString insercao = QStringLiteral(
        "insert into venda (empresa,operador,tipo,data,numero,placa,cliente,vendedor,frete,maquina,"
        "observacao) ");
    if (conferido) {
      TConsulta escrita(&bare);
      escrita.SetSQL(insercao + QStringLiteral("select ") + valores +
                     QStringLiteral(" from dual where not exists(select 1 from venda where numero=%1 and "
                                    "empresa='LOJA') returning *")
                         .arg(TextoSql(venda)));
      escrita.Open();
    } else {
      bare.Executar(insercao + QStringLiteral("values (") + valores + QLatin1Char(')'));
    }
  }
  bare.Executar(QStringLiteral("update mesas set situacao='F',numerovenda=%1,abertura=now(),garcom='' where %2 and "
                               "coalesce(numerovenda,'')=''")
                    .arg(TextoSql(numero), mesaDaVenda));
  bare.Executar(QStringLiteral("commit"));
  return venda;
}

// The rows the floor's commit changes, kept before it and put back after it
// (outside its measure), so that the path finds the table and the emptied
// headers as the floor did; a header the floor wrote is removed.
void guardarParaOPiso(TConexao& bare, int mesa) {
  const QString m = TextoSql(nomeDaMesa(mesa));
  for (const char* t : {"mesas", "venda"}) {
    bare.Executar(QStringLiteral("create temporary table if not exists piso_%1 like %1").arg(QLatin1String(t)));
    bare.Executar(QStringLiteral("delete from piso_%1").arg(QLatin1String(t)));
  }
  bare.Executar(QStringLiteral("insert into piso_mesas select * from mesas where mesa=") + m);
  bare.Executar(
      QStringLiteral("insert into piso_venda select * from venda where tipo='1' and (placa='' or placa is "
                     "null) and coalesce(empresa,'')='LOJA'"));
}
void desfazerOPiso(TConexao& bare, int mesa, const QString& vendaNova) {
  const QString m = TextoSql(nomeDaMesa(mesa));
  bare.Executar(QStringLiteral("start transaction"));
  bare.Executar(QStringLiteral("delete from mesas where mesa=") + m);
  bare.Executar(QStringLiteral("insert into mesas select * from piso_mesas"));
  if (vendaNova.isEmpty()) {
    bare.Executar(QStringLiteral("delete v from venda v inner join piso_venda g on v.recno=g.recno"));
    bare.Executar(QStringLiteral("insert into venda select * from piso_venda"));
  } else {
    // By the company-and-number index: the untimed undo no longer walks every header.
    bare.Executar(QStringLiteral("delete from venda where empresa='LOJA' and numero=%1 and operador='BENCH'")
                      .arg(TextoSql(vendaNova)));
  }
  bare.Executar(QStringLiteral("commit"));
}

void AbrirVendaDaMesa(benchmark::State& state) {
  TRestaurante& salao = salaoBench();
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  int mesa = kAbertasSalao + kContaSalao;
  TParPiso par, reproducao, anterior;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    salao.SetaMesaPerifericaNovo(nomeDaMesa(++mesa));
    salao.DefinirDbPessoas(QStringLiteral("2"));
    // The floor first (committed, then put back), on the table the path
    // opens next.
    double piso = 0, semConferir = 0;
    QString vendaDoPiso;
    guardarParaOPiso(bare, mesa);
    comandosPiso.push_back(MedirContando(FormProceda->VarnelRede, [&] {
                             piso = MedirSegundos([&] { vendaDoPiso = pisoAbrirVenda(bare, mesa, true); });
                           }).Comandos);
    desfazerOPiso(bare, mesa, vendaDoPiso);
    guardarParaOPiso(bare, mesa);
    semConferir = MedirSegundos([&] { vendaDoPiso = pisoAbrirVenda(bare, mesa, false); });
    desfazerOPiso(bare, mesa, vendaDoPiso);
    QList<QByteArray> gravados;
    SondaDoBanco().AoEnviar = [&gravados](const TConexao&, const QByteArray& sql) { gravados.append(sql); };
    QString numeroVenda;
    const TPassoContado nosso = MedirContando(FormProceda->VarnelRede, [&] { numeroVenda = salao.CriaVenda(); });
    SondaDoBanco().AoEnviar = nullptr;
    while (!gravados.isEmpty() && gravados.last().startsWith("show global status")) gravados.removeLast();
    while (!gravados.isEmpty() && gravados.first().startsWith("show global status")) gravados.removeFirst();
    if (numeroVenda.isEmpty()) state.SkipWithError("a mesa não abriu");
    const double replay = MedirSegundos([&] {
      for (const QByteArray& sql : gravados) {
        try {
          bare.ExecutarLatin1(sql.trimmed().toLower() == "commit" ? QByteArray("rollback") : sql);
        } catch (const ErroBanco&) {
        }
      }
    });
    par.Adicionar(nosso.Segundos, piso);
    reproducao.Adicionar(nosso.Segundos, replay);
    anterior.Adicionar(nosso.Segundos, semConferir);
    comandos.push_back(nosso.Comandos);
    state.SetIterationTime(nosso.Segundos);
  }
  par.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  anterior.Relatar(state, "sem_conferir_");
  RelatarMetas(state, 1.5, kComandosPisoAbrirVenda, Mediana(comandos), Mediana(comandosPiso));
  // The emptied header's search goes by the index on kind and plate.
  TConsulta plano(&bare);
  plano.SetSQL(
      QStringLiteral("explain select recno,numero,empresa,data from venda where tipo='1' and (placa='' or placa is null) "
                     "and coalesce(empresa,'')='LOJA' order by recno"));
  plano.Open();
  const QString indice = plano.FieldByName(QStringLiteral("key")).AsString();
  state.SetLabel(QStringLiteral("cabeçalho vazio pelo índice %1").arg(indice).toStdString());
}

void MesasDoFastFood(benchmark::State& state) {
  TRestaurante& salao = FastNaPaginaMesas(state);
  salao.show();
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  // The floor's list is on the screen as the panel's is, at its size.
  QListWidget lista;
  const QIcon icone = ListaDoPiso(lista, *salao.MesasFast);
  TParPiso par;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    // One turn: the floor, then the path.
    EsvaziarEventosBench();
    double piso = 0;
    comandosPiso.push_back(MedirContando(FormProceda->VarnelRede, [&] { piso = pisoDoMapa(bare, lista, icone); }).Comandos);
    EsvaziarEventosBench();
    const TPassoContado nosso = MedirContando(FormProceda->VarnelRede, [&] {
      salao.MontaMesaFast(&salao.TempoRefresh);
      PintarPendentesBench();
    });
    par.Adicionar(nosso.Segundos, piso);
    comandos.push_back(nosso.Comandos);
    state.SetIterationTime(nosso.Segundos);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 1, Mediana(comandos), Mediana(comandosPiso));
  if (lista.count() != salao.MesasFast->count()) state.SkipWithError("listas de tamanhos diferentes");
  state.SetLabel(QStringLiteral("%1 mesas na lista").arg(salao.MesasFast->count()).toStdString());
}

BENCHMARK(MapaQuieto)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirVendaDaMesa)->Iterations(VezesBench(40))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MesasDoFastFood)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchsalao"), g_pastaSalao, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Commits that do not wait for the disk, for ours and the floor alike.
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasSalao();
  });
}
