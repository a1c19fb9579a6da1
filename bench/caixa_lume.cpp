// The fuel sale screen on a private database server of its own: 16 nozzles
// on the emulated pump concentrator (a pseudo-terminal bound to "COM4") and
// 50,000 sales of nozzle 01, all but 20 paid (each paid one with its
// receivable; the cash rows a payment also leaves are looked up too). Each
// row prints the statements its step sent (the server's count around it)
// beside its floor's; every goal is within 1.5x.
// - TickOcioso: the idle poll (one read per nozzle, nothing waiting) next to
//   its floor, one bare select on `bomba` and the 16 reads through the
//   library (1 statement; goal 1 statement, under 100 ms).
// - Lancamento: a fuelling launched as one business write next to the
//   necessary work bare (`pisoLancamento`: 11 statements); goal 12 (the
//   number drawn looked for among the sales), under 200 ms.
// - VendasDoBico: the pending sales of nozzle 01 next to the necessary work
//   bare (`pisoVendasDoBico`: 4 statements); goal 5 (the pending ones read
//   again by record number into the list held), under 300 ms.
// - ItensNaTela: shop products typed at the fuel sale screen (offscreen,
//   the code in the entry and Enter, then the event loop's turns that paint
//   it), 40 lines joining one pending sale of a nozzle, against the
//   necessary work written bare: the product found by the code typed and
//   its zero paddings with whether a tank holds it, the terminal's scratch
//   items of it summed for the stock check, then in one transaction the
//   line written, the sale's total raised and the product's stock moved (7
//   statements), the line drawn into a grid of the screen's columns and
//   size, the total into a label, the sale's total into its line of a list
//   as the screen's nozzle list and the code's entry cleared for the next
//   one (what the screen shows changed at every item, each drawn bare). Per
//   item: the time, the part waiting on the server, the program's own (the
//   rest; goal under 1 ms beside the floor's own), the statements (goal 7,
//   the floor's: the sale's total and lines, against which the lines held
//   are checked, come back with the line written), and line 40 over line 1
//   (goal within 1.2x).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstring>

#include "bench_servidor.h"
#include "lume_bench.h"
#include "salao_bench.h"
#include "fuel/dados/bicos_lume.h"
#include "fuel/dados/lancamento_lume.h"
#include "fuel/dados/lume_cx_db.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/telas/lume_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "platform/concentrador.h"
#include "platform/concentrador_emulado.h"
#include "schema/generico_db.h"
#include "platform/sonda_banco.h"
#include "shared/escrita_rede.h"

namespace {

constexpr int kBicos = 16;
constexpr int kVendas = 50000;
constexpr int kPendentes = 20;
constexpr int kProdutosLoja = 2000;
constexpr int kLinhasLume = 40;
QString g_pasta;
TConcentradorEmulado* g_emulado = nullptr;
QTemporaryDir* g_portas = nullptr;

void criarTabelas() {
  TFormProceda& p = *FormProceda;
  CriarTabelasLumeBench();
  TConexao& c = p.VarnelRede;
  QStringList bicos;
  for (int i = 1; i <= kBicos; ++i)
    bicos << QStringLiteral("('%1','T1',5.5,0,1000,0,'L','%2')").arg(i, 2, 10, QLatin1Char('0')).arg(i + 10);
  c.Executar(QStringLiteral("insert into bomba (nome,tanque,preco,encerranteinicial,encerrantefinal,marcalitros,status,"
                            "bombamecanica) values ") +
             bicos.join(QLatin1Char(',')));
  // 50,000 sales of nozzle 01 in batches; the paid ones with a coupon and
  // a receivable of their number.
  for (int inicio = 0; inicio < kVendas; inicio += 5000) {
    QStringList vendas, titulos;
    for (int i = inicio; i < inicio + 5000; ++i) {
      const QString numero = QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0'));
      const bool pendente = i >= kVendas - kPendentes;
      vendas << QStringLiteral("('LOJA','%1',curdate(),'1','Bico 01',55,'%2')").arg(numero, pendente ? QString() : QStringLiteral("000001"));
      if (!pendente) titulos << QStringLiteral("('%1-F01','4','LOJA',55)").arg(numero);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,data,tipo,placa,total,cupomfiscal) values ") +
               vendas.join(QLatin1Char(',')));
    if (!titulos.isEmpty())
      c.Executar(QStringLiteral("insert into recpag (documento,tipo,empresa,valorprevisto) values ") +
                 titulos.join(QLatin1Char(',')));
  }
  // What the sale screen reads: the scratch sale, the settings, the seller,
  // kits, tax codes, and 2,000 shop products (0001..).
  QObject contexto;
  TGenericoDb& d = GenericoLumeBench();
  for (auto cria : {&TGenericoDb::CriaLocCfBalcao, &TGenericoDb::CriaLocItBalcao, &TGenericoDb::CriaLocConfigGrL,
                    &TGenericoDb::CriaLocTributo, &TGenericoDb::CriaGrupo, &TGenericoDb::CriaSubGrupo,
                    &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp, &TGenericoDb::CriaEstado,
                    &TGenericoDb::CriaCliente, &TGenericoDb::CriaUnidade, &TGenericoDb::CriaTmpSerialTmp,
                    &TGenericoDb::CriaTmpPagarTmp})
    (d.*cria)(nullptr);
  d.CriaLocFormaPag(&contexto);
  for (auto cria : {&TGenericoDb::CriaKit, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaConfigLumeNegro,
                    &TGenericoDb::CriaTribpiscofins, &TGenericoDb::CriaMovDet, &TGenericoDb::CriaCaixaPaf})
    (d.*cria)(nullptr);
  p.VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
  p.VarnelLocal.Executar(QStringLiteral("insert into configgrl (caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
  c.Executar(QStringLiteral("insert into vendedor (empresa,nome,percentual) values ('LOJA','JOAO',0)"));
  QStringList produtos;
  for (int i = 1; i <= kProdutosLoja; ++i)
    produtos << QStringLiteral("('LOJA','%1','PRODUTO %1',%2,'UN',1000000,'S','Produto')")
                    .arg(i, 4, 10, QLatin1Char('0'))
                    .arg(1 + (i % 900) / 100.0);
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,unidade,saldo,ativo,tipoproduto) "
                            "values ") +
             produtos.join(QLatin1Char(',')));
  g_portas = new QTemporaryDir;
  g_emulado = new TConcentradorEmulado;
  qputenv("VARNEL_PORTAS_SERIAIS", g_portas->path().toLocal8Bit());
  g_emulado->LigarPorta(g_portas->path(), 4);
}

void TickOcioso(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TBicosLume bicos(p.VarnelRede);
  const TLancarAbastecimento nada = [](const QString&, double, double, const QString&) { return TResultadoItemLume{}; };
  TParPiso par;
  int ticks = 0;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    const TPassoContado tick = MedirContando(p.VarnelRede, [&] {
      if (!CapturarAbastecimentos(bicos, 4, nada).Comunicou) state.SkipWithError("the concentrator did not answer");
    });
    state.PauseTiming();
    const TPassoContado piso = MedirContando(p.VarnelRede, [&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select count(*) from bomba where status<>'D' or status is null"));
      q.Open();
      InicializaSerial(4);
      unsigned char registro[kTamanhoAbastecimento];
      for (int i = 0; i < kBicos; ++i) LeAbastecimento(registro);
      FechaSerial();
    });
    state.ResumeTiming();
    state.SetIterationTime(tick.Segundos);
    par.Adicionar(tick.Segundos, piso.Segundos);
    comandos.push_back(tick.Comandos);
    comandosPiso.push_back(piso.Comandos);
    ++ticks;
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 1, Mediana(comandos), Mediana(comandosPiso));
  state.counters["leituras_por_tick"] = double(g_emulado->Pedidos()) / double(2 * ticks);
}

// The necessary work of a fuelling launched, bare: the product read, then in
// one transaction the nozzle read under lock, the tank's litres taken while
// it holds them, the sale's number drawn from the counter (its value the
// statement's own answer), the header written with its total, the nozzle's
// totalizers moved, the stock moved, the line and the forecourt row
// written: 11 statements.
constexpr int kComandosPisoLancamento = 11;
void pisoLancamento(TConexao& c, const QString& numero) {
  const QString e = TextoSql(FormProceda->EmpresaPadrao.Text), num = TextoSql(numero);
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select precovenda,descricao,codigofornecedor,detalhada,classificacaofiscal,icms,tributaria,"
                          "unidade,piscst,cofcst,tipoproduto from estoque where codigo='100' and empresa=") +
           e + QStringLiteral(" limit 0,1"));
  q.Open();
  c.Executar(QStringLiteral("start transaction"));
  q.SetSQL(QStringLiteral("select status,tanque,encerrantefinal,preco,sittrib from bomba where nome='03' for update"));
  q.Open();
  c.Executar(QStringLiteral("update tanque set ocupacao=ocupacao-10.5 where nome='T1' and ocupacao-10.5>=0"));
  c.Executar(QStringLiteral("update contador set Venda=last_insert_id(coalesce(Venda,0)+1),anoatual='25'"));
  c.Executar(QStringLiteral("insert into venda (numero,empresa,maquina,modelo,cliente,data,tipo,placa,operador,total,"
                            "vendedor) values (") +
             num + QLatin1Char(',') + e + QStringLiteral(",'01','2D','CONSUMIDOR',curdate(),'1','Bico 03','BENCH',57.75,"
                                                        "'JOAO')"));
  c.Executar(QStringLiteral("update bomba set status='A',EncerranteInicial=EncerranteFinal,MarcaLitros=MarcaLitros+10.5,"
                            "EncerranteFinal=EncerranteFinal+10.5 where nome='03'"));
  c.Executar(QStringLiteral("update estoque set saldo=saldo-10.5 where codigo='100' and empresa=") + e);
  c.Executar(QStringLiteral("insert into vendadet (numero,empresa,maquina,data,codigo,tipo,descricao,precovenda,total,"
                            "qtde) values (") +
             num + QLatin1Char(',') + e + QStringLiteral(",'01',curdate(),'100','1','GASOLINA',5.5,57.75,10.5)"));
  c.Executar(QStringLiteral("insert into moviment (numero,empresa,maquina,statusabastecimento,data,tipo,bomba,tanque,"
                            "precolitro,total,totallitros) values (") +
             num + QLatin1Char(',') + e + QStringLiteral(",'01','PENDENTE',curdate(),'1','03','T1',5.5,57.75,10.5)"));
  c.Executar(QStringLiteral("commit"));
}

void Lancamento(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  std::vector<double> comandos, comandosPiso;
  int n = 0;
  for (auto _ : state) {
    const TPassoContado lancamento = MedirContando(p.VarnelRede, [&] {
      if (!TLancamentoLume::Lancar(PedidoLumeBench()).Lancado) state.SkipWithError("the launch was refused");
    });
    state.PauseTiming();
    const QString numero = QStringLiteral("VN-9%1/25").arg(++n, 7, 10, QLatin1Char('0'));
    const TPassoContado piso = MedirContando(p.VarnelRede, [&] { pisoLancamento(bare, numero); });
    state.ResumeTiming();
    state.SetIterationTime(lancamento.Segundos);
    par.Adicionar(lancamento.Segundos, piso.Segundos);
    comandos.push_back(lancamento.Comandos);
    comandosPiso.push_back(piso.Comandos);
  }
  par.Relatar(state);
  // Beyond the floor: the number drawn looked for among the sales (one
  // typed or brought in before may hold it).
  RelatarMetas(state, 1.5, kComandosPisoLancamento + 1, Mediana(comandos), Mediana(comandosPiso));
}

class TelaBench : public TTelaLumeCx {
public:
  QString Avisar(const QString&, const QString&, const QString&, int) override { return QStringLiteral("NAO"); }
  QString ValorDigitado() const override { return {}; }
  bool PainelItemAberto() const override { return false; }
  bool LancandoKit() const override { return false; }
  bool SaldoDisponivel(const QString&, qint64, double) override { return true; }
  void SomaTotal() override {}
  void HabilitarItens() override {}
  void FocarQuantidadeDoItem() override {}
  void MostrarQuantidade(const QString&) override {}
  void MostrarVendaPendente(const QString&, const QString&, const QString&, double) override {}
  void MostrarTotal(double) override {}
  void UltimaVenda(const QString&) override {}
  bool PedirLiberacao(const QString&, const QString&, const QString&) override { return false; }
  bool QuantidadeInteira(const QString&, const QString&, const QString&) override { return true; }
  void MargemDoGrupo(const QString&, const QString&, double) override {}
  void PisCofinsDoItem(qint64) override {}
  QString ProximoNumero(const QString&, const QString&, const QString&) override { return {}; }
};

// The necessary work of the nozzle's pending sales, bare: its sales without
// a coupon read, the receivables and cash rows of their numbers looked up
// in one statement by the numbers' prefixes (what the index serves), and
// the first pending sale's lines and header read: 4 statements.
constexpr int kComandosPisoVendasDoBico = 4;
void pisoVendasDoBico(TConexao& c) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select recno,numero from venda where tipo=1 and data>='2010-05-01' and placa='Bico 01' and "
                          "(cupomfiscal='' or cupomfiscal is null) order by recno"));
  q.Open();
  QStringList numeros, recnos, prefixos;
  for (; !q.Eof(); q.Next()) {
    recnos << q.Fields(0).AsString();
    numeros << q.Fields(1).AsString();
    prefixos << QStringLiteral("documento like ") + TextoSql(numeros.last() + QLatin1Char('%'));
  }
  q.SetSQL(QStringLiteral("select documento from recpag where ") + prefixos.join(QStringLiteral(" or ")) +
           QStringLiteral(" union all select documento from caixa where ") + prefixos.join(QStringLiteral(" or ")));
  q.Open();
  QSet<QString> pagas;
  for (; !q.Eof(); q.Next())
    for (const QString& n : numeros)
      if (q.Fields(0).AsString().startsWith(n)) pagas.insert(n);
  int primeira = 0;
  while (primeira < numeros.size() && pagas.contains(numeros[primeira])) ++primeira;
  const QString numero = primeira < numeros.size() ? numeros[primeira] : QString();
  q.SetSQL(QStringLiteral("select * from vendadet where numero=") + TextoSql(numero) +
           QStringLiteral(" and empresa='LOJA' order by recno"));
  q.Open();
  q.SetSQL(QStringLiteral("select * from venda where recno=") + (primeira < recnos.size() ? recnos[primeira] : QStringLiteral("0")));
  q.Open();
}

void VendasDoBico(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TelaBench tela;
  TLumeCxDb db(p.VarnelRede, p.VarnelLocal, p.Tmp, tela);
  db.Ajustes.EmpresaPadrao = p.EmpresaPadrao.Text;
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    const TPassoContado monta = MedirContando(p.VarnelRede, [&] { db.AbrirVendasDoBico(QStringLiteral("01")); });
    if (db.VendaBico.Quantidade() != kPendentes) state.SkipWithError("not the pending sales");
    state.PauseTiming();
    const TPassoContado piso = MedirContando(p.VarnelRede, [&] { pisoVendasDoBico(bare); });
    state.ResumeTiming();
    state.SetIterationTime(monta.Segundos);
    par.Adicionar(monta.Segundos, piso.Segundos);
    comandos.push_back(monta.Comandos);
    comandosPiso.push_back(piso.Comandos);
  }
  par.Relatar(state);
  // Beyond the floor: the pending ones read again by their record numbers
  // into the list the screen holds.
  RelatarMetas(state, 1.5, kComandosPisoVendasDoBico + 1, Mediana(comandos), Mediana(comandosPiso));
}

// What the floor draws an item on: the line's grid, the total's label, the
// nozzle list (the sale's line, its total in the last column) and the
// code's entry, each shown beside the screen.
struct TTelaPisoLume {
  TGradeTelaPiso Grade, Lista;
  QLabel Total;
  QLineEdit Entrada;
};

// The necessary work of one shop product joining sale `numero`, bare: the
// product found as the screen must find it, by the code typed and its zero
// paddings in one read, with whether a tank holds it (a fuel is sold by its
// nozzle only); the terminal's scratch items of that product summed on its
// own database (the balance must cover them too); then in one transaction
// the line written, the sale's total raised and the product's stock moved
// (7 statements); the entry cleared, the sale's new total into its list
// line and the line drawn into the grid with the total beside it. The line
// written is taken out and the stock given back afterwards, not timed.
constexpr int kComandosPisoItemNaTela = 7;
double PisoItemNaTela(TConexao& bare, TConexao& bareLocal, const QString& numero, const QString& codigo,
                      TTelaPisoLume& tela, double* noServidor) {
  const QString e = QStringLiteral("'LOJA'"), num = TextoSql(numero);
  QStringList codigos;
  for (const QString& c : CodigosComZeros(codigo)) codigos << TextoSql(c);
  const double servidor = SondaDoBanco().Segundos;
  const double s = MedirSegundos([&] {
    TConsulta q(&bare);
    q.SetSQL(QStringLiteral("select e.*,exists(select 1 from tanque t where t.codigo=e.codigo) as combustivel from "
                            "estoque e where e.codigo in (") +
             codigos.join(QLatin1Char(',')) + QStringLiteral(") and e.empresa=") + e);
    q.Open();
    const double preco = q.FieldByName(QStringLiteral("precovenda")).AsFloat();
    TConsulta rascunho(&bareLocal);
    rascunho.SetSQL(
        QStringLiteral("select coalesce(sum(case when tipo<>'D' and imprimiu<>'E' then qtde else 0 end),0)-"
                       "coalesce(sum(case when tipo='D' then qtde else 0 end),0) from itbalcao where codigo=") +
        TextoSql(codigo));
    rascunho.Open();
    bare.Executar(QStringLiteral("start transaction"));
    bare.Executar(QStringLiteral("insert into vendadet (numero,empresa,maquina,data,codigo,tipo,descricao,precovenda,"
                                 "total,qtde,unidade) values (") +
                  num + QLatin1Char(',') + e + QStringLiteral(",'01',curdate(),") + TextoSql(codigo) +
                  QStringLiteral(",'1','PRODUTO',2.5,2.5,1,'UN')"));
    bare.Executar(QStringLiteral("update venda set total=total+2.5 where numero=") + num + QStringLiteral(" and empresa=") +
                  e);
    bare.Executar(QStringLiteral("update estoque set saldo=saldo-1 where codigo=") + TextoSql(codigo) +
                  QStringLiteral(" and empresa=") + e);
    bare.Executar(QStringLiteral("commit"));
    const double valor = preco * (tela.Grade.rowCount() + 1);
    tela.Entrada.clear();
    tela.Lista.item(0, 3)->setText(QString::number(valor, 'f', 2));
    DesenharLinhaTela(tela.Grade, tela.Grade.rowCount(), &tela.Total, valor, false);
  });
  if (noServidor) *noServidor = SondaDoBanco().Segundos - servidor;
  bare.Executar(QStringLiteral("delete from vendadet where numero=") + num + QStringLiteral(" and descricao='PRODUTO'"));
  bare.Executar(QStringLiteral("update venda set total=total-2.5 where numero=") + num +
                QStringLiteral(" and empresa=") + e);
  bare.Executar(QStringLiteral("update estoque set saldo=saldo+1 where codigo=") + TextoSql(codigo) +
                QStringLiteral(" and empresa=") + e);
  return s;
}

// Shop products typed at the screen, each a line of a nozzle's pending sale.
void ItensNaTela(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  GanchosDaCaixaLume().SaldoInicial = [] {};
  auto* tela = new TLumeCaixa;
  tela->FormaAtende(QStringLiteral("CAIXA"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TLumeCaixa* t = LumeCaixa.data();
  if (!t) {
    state.SkipWithError("the fuel sale screen did not open");
    return;
  }
  t->resize(1366, 768);
  t->show();
  QCoreApplication::processEvents();
  TConexao bare, bareLocal;
  p.CopiarConexaoRede(bare);
  bareLocal.CopiarDe(p.VarnelLocal);
  bareLocal.Connect();
  TTelaPisoLume piso;
  piso.Total.resize(t->TotalDisplay->size());
  piso.Total.setFont(t->TotalDisplay->font());
  piso.Entrada.resize(t->DEntrada->size());
  piso.Entrada.setFont(t->DEntrada->font());
  JanelaDoPisoBench(piso.Entrada);
  piso.Entrada.show();
  ExigirPisoNaTela(piso.Entrada, "entry");
  PrepararGradeTela(piso.Lista, *t->DbgBicos);
  piso.Lista.setRowCount(1);
  for (int c = 0; c < piso.Lista.columnCount(); ++c)
    piso.Lista.setItem(0, c, new QTableWidgetItem(QStringLiteral("0,00")));
  PrepararGradeTela(piso.Grade, *t->DbgLume, &piso.Total);
  std::vector<double> proprio, pisoProprio, cpu, comandos, comandosPiso, primeiras, ultimas;
  TParPiso par;
  int serie = 0;
  for (auto _ : state) {
    // A nozzle of its own each round (05..): its one pending sale the one
    // the lines join.
    ++serie;
    const QString bico = QStringLiteral("%1").arg(4 + serie, 2, 10, QLatin1Char('0'));
    t->EdBico->setText(bico);
    t->MontaVendaLume(bico);
    t->PnNumeroVenda->clear();
    piso.Grade.setRowCount(0);
    double n = 0;
    for (int i = 0; i < kLinhasLume; ++i) {
      const QString codigo = QStringLiteral("%1").arg(1 + (serie * 97 + i * 37) % kProdutosLoja, 4, 10, QLatin1Char('0'));
      t->DEntrada->setText(codigo);
      QList<QByteArray> enviados;
      EsvaziarEventosBench();
      qint64 antes = ComandosRecebidos(p.VarnelRede);
      SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados.append(sql); };
      const double servidor = SondaDoBanco().Segundos;
      const double cpuAntes = SegundosCpuDaThread();
      const double s = MedirSegundos([&] {
        QChar enter(QLatin1Char('\r'));
        t->DEntradaKeyPress(enter);
        PintarPendentesBench();
      });
      cpu.push_back(SegundosCpuDaThread() - cpuAntes);
      const double noServidor = SondaDoBanco().Segundos - servidor;
      SondaDoBanco().AoEnviar = nullptr;
      comandos.push_back(double(ComandosRecebidos(p.VarnelRede) - antes - 1));
      if (qEnvironmentVariableIsSet("VARNEL_BENCH_COMANDOS"))
        for (const QByteArray& sql : enviados) fprintf(stderr, "SQL %s\n", sql.left(2000).constData());
      double pisoNoServidor = 0;
      piso.Entrada.setText(codigo);
      EsvaziarEventosBench();
      antes = ComandosRecebidos(p.VarnelRede);
      const double f = PisoItemNaTela(bare, bareLocal, t->NumeroVenda(), codigo, piso, &pisoNoServidor);
      // The floor's own statements, less the three that take its line out.
      comandosPiso.push_back(double(ComandosRecebidos(p.VarnelRede) - antes - 1 - 3));
      par.Adicionar(s, f);
      proprio.push_back(s - noServidor);
      pisoProprio.push_back(f - pisoNoServidor);
      if (i == 0) primeiras.push_back(s);
      if (i == kLinhasLume - 1) ultimas.push_back(s);
      n += s;
    }
    const QString linhas = p.ValorSql(QStringLiteral("select count(*) from vendadet where numero=") + TextoSql(t->NumeroVenda()));
    if (linhas != QString::number(kLinhasLume) || t->DbgLume->rowCount() != kLinhasLume) {
      state.SkipWithError("not every line was posted and shown");
      break;
    }
    state.SetIterationTime(n);
  }
  par.Relatar(state);
  state.counters["ms_proprio"] = Mediana(proprio) * 1000;
  state.counters["piso_ms_proprio"] = Mediana(pisoProprio) * 1000;
  state.counters["meta_ms_proprio_alem_do_piso"] = 1;
  state.counters["cpu_ms"] = Mediana(cpu) * 1000;
  RelatarMetas(state, 1.5, kComandosPisoItemNaTela, Mediana(comandos), Mediana(comandosPiso));
  state.counters["linha40_sobre_linha1"] = Mediana(primeiras) > 0 ? Mediana(ultimas) / Mediana(primeiras) : 0;
  delete t;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(TickOcioso)->Iterations(VezesBench(20))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Lancamento)->Iterations(VezesBench(50))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VendasDoBico)->Iterations(VezesBench(20))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ItensNaTela)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int rc = RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchlume"), g_pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarTabelas();
  });
  // The folder of the concentrator's serial port goes with the run.
  delete g_portas;
  g_portas = nullptr;
  return rc;
}
