// The kitchen on a private database server of its own: 300 products with
// preparation times, 60 open tables of 15 items each. Each row reports the
// statements its step sent (the server's count around it) beside its
// floor's; goals within 1.5x and the statements of `kComandosCiclo` and
// `kComandosGrupo`.
// 1. One kitchen display cycle after the first (its rows refreshed, the
//    cancelled ones looked for, the purge, the grid shown) against the
//    floor: one bare select of the same items joined with their products,
//    one of `cozinha`, and the cycle's own writes sent again bare in their
//    transaction (the rows it feeds, marks and purges are what it must
//    write).
// 2. The hall's run of a table of 20 items on 3 file printers against one
//    bare select of the same rows, the same writes sent again bare and the
//    same bytes handed as one job each to file printers of their own (the
//    file replaced whole, as every file printer takes a job).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>

#include "bench_servidor.h"
#include "salao_bench.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "platform/impressora_sistema.h"
#include "platform/sonda_banco.h"
#include "restaurant/melv_arq.h"
#include "restaurant/telas/form_restaurante.h"
#include "restaurant/telas/vr_display_cozinha.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/dados/configuracao.h"
#include "tabelas_venda_bench.h"

namespace {

QString g_pastaCozinha;
TGenericoDb* g_dbCozinha = nullptr;
const QDateTime kAgoraCozinha(QDate(2025, 3, 14), QTime(13, 0, 0));

int mesasCozinha() { return TamanhoBench(60, 4); }
constexpr int kItensPorMesa = 15;

void criarTabelasCozinha() {
  TFormProceda& p = *FormProceda;
  g_dbCozinha = new TGenericoDb;
  CriarTabelasVendaBench(*g_dbCozinha, QStringLiteral("(caixacliente) values ('CONSUMIDOR')"));
  g_dbCozinha->CriaVenda();
  g_dbCozinha->CriaVendaDet();
  g_dbCozinha->CriaMesas();
  g_dbCozinha->CriaCozinha();
  InserirProdutosBench(300);
  p.VarnelRede.Executar(QStringLiteral("update estoque set tempopreparo=5+recno%25,"
                                       "impressoramelvora=elt(1+recno%3,'COZINHA','BAR','CHAPA')"));
  QStringList itens;
  for (int m = 1; m <= mesasCozinha(); ++m) {
    const QString numero = QStringLiteral("VN-%1/25").arg(m, 8, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='F',numerovenda='%1',empresa='LOJA' where mesa='%2'")
                              .arg(numero)
                              .arg(m, 3, 10, QLatin1Char('0')));
    p.VarnelRede.Executar(
        QStringLiteral("insert into venda (numero,tipo,empresa,vendedor) values ('%1','1','LOJA','JOAO')").arg(numero));
    for (int k = 0; k < kItensPorMesa; ++k)
      itens << QStringLiteral("('LOJA','%1','%2','PRODUTO %2',1,'1','2025-03-14 12:%3:00','PRODUTO %2 { S/SAL }')")
                   .arg(numero)
                   .arg(1 + (m * 7 + k * 13) % 300, 6, 10, QLatin1Char('0'))
                   .arg(k * 3 % 60, 2, 10, QLatin1Char('0'));
  }
  p.VarnelRede.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,qtde,tipo,inicioservico,"
                                       "detalhada) values ") +
                        itens.join(QLatin1Char(',')));
}

// The statements a step sends, and those of them that write.
QList<QByteArray> escritasDe(const QList<QByteArray>& enviados) {
  QList<QByteArray> escritas;
  for (const QByteArray& sql : enviados) {
    const QByteArray t = sql.trimmed().toLower();
    if (!t.startsWith("select") && !t.startsWith("show")) escritas << sql;
  }
  return escritas;
}

// The statements a cycle and a run may send: the floor's (the cycle's 2
// reads and the feed's writes in one transaction: 9; the run's items read
// and its marks written: 4) and, for the run, the sale's waiter and the
// table's sector read for the slips' heading.
constexpr int kComandosCiclo = 9, kComandosGrupo = 6;

void CicloDoDisplay(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto* display = new TVrDisplayCozinha;
  display->Relogio = [] { return kAgoraCozinha; };
  display->resize(1366, 700);
  display->CicloTimer();  // the first cycle adds the rows
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  std::vector<double> dadosMs, comandos, comandosPiso;
  for (auto _ : state) {
    QList<QByteArray> enviados;
    SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados.append(sql); };
    const TPassoContado passo = MedirContando(p.VarnelRede, [&] { display->CicloTimer(); });
    const double nosso = passo.Segundos;
    comandos.push_back(passo.Comandos);
    SondaDoBanco().AoEnviar = nullptr;
    const QList<QByteArray> escritas = escritasDe(enviados);
    if (qEnvironmentVariableIsSet("VARNEL_BENCH_COMANDOS"))
      for (const QByteArray& sql : enviados) fprintf(stderr, "SQL %s\n", sql.left(150).constData());
    double piso = 0;
    comandosPiso.push_back(MedirContando(p.VarnelRede, [&] { piso = MedirSegundos([&] {
      TConsulta itens(&bare);
      itens.SetSQL(QStringLiteral(
          "select m.mesa,d.recno,d.qtde,d.descricao,d.detalhada,d.inicioservico,d.vendedor,e.tempopreparo from mesas m "
          "join vendadet d on d.numero=m.numerovenda and d.empresa=m.empresa join estoque e on e.codigo=d.codigo and "
          "e.empresa=d.empresa where m.numerovenda<>'' and e.tempopreparo>0"));
      itens.Open();
      TConsulta cozinha(&bare);
      cozinha.SetSQL(QStringLiteral("select * from cozinha order by saida,atraso desc,mesa,recno"));
      cozinha.Open();
      for (const QByteArray& sql : escritas) {
        try {
          bare.ExecutarLatin1(sql);
        } catch (const ErroBanco&) {
        }
      }
    }); }).Comandos);
    par.Adicionar(nosso, piso);
    // The database part of the cycle alone (feeding, purge, rows read).
    dadosMs.push_back(MedirSegundos([&] {
      RepetirEscrita([&](EscritaRede& e) {
        DadosCozinha::Alimentar(e, QString(), kAgoraCozinha);
        DadosCozinha::Purgar(e, kAgoraCozinha.date());
      });
      DadosCozinha::Linhas(p.VarnelRede);
    }));
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, kComandosCiclo, Mediana(comandos), Mediana(comandosPiso));
  state.counters["dados_ms"] = Mediana(dadosMs) * 1000;
  state.SetLabel(QStringLiteral("%1 linhas na cozinha").arg(display->Linhas().size()).toStdString());
  delete display;
}

void GrupoDoSalao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QString pasta = g_pastaCozinha + QStringLiteral("/impressoras");
  QDir().mkpath(pasta);
  SistemaImpressao::DefinirPasta(pasta);
  SistemaImpressao::ProgramaLp() = pasta + QStringLiteral("/sem-lp");
  SistemaImpressao::ProgramaLpstat() = pasta + QStringLiteral("/sem-lpstat");
  {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    for (const char* nome : {"COZINHA", "BAR", "CHAPA"})
      ini.setValue(QStringLiteral("impressoras/") + QLatin1String(nome), QString::fromLatin1(nome).toLower() + ".prn");
    ini.setValue(QStringLiteral("windows/device"), QStringLiteral("COZINHA,ARQUIVO,cozinha.prn"));
  }
  ImpressoraDesenho().Reiniciar();
  p.ListarImpressoras();
  // Table 100: 20 items on the three printers.
  const QString numero = QStringLiteral("VN-00009999/25");
  p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='F',numerovenda='%1',empresa='LOJA' where mesa='100'")
                            .arg(numero));
  QStringList itens;
  for (int k = 0; k < 20; ++k)
    itens << QStringLiteral("('LOJA','%1','%2','PRODUTO %2',1,'1','JOAO','PRODUTO %2 { BEM PASSADO }')")
                 .arg(numero)
                 .arg(1 + k * 11 % 300, 6, 10, QLatin1Char('0'));
  p.VarnelRede.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,qtde,tipo,vendedor,"
                                       "detalhada) values ") +
                        itens.join(QLatin1Char(',')));
  IFormRestaurante salao;
  TMelvoraDb db(p);
  db.DefinirForm(&salao);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  std::vector<double> rawMs, comandos, comandosPiso;
  const QStringList arquivos = {pasta + "/bar.prn", pasta + "/chapa.prn", pasta + "/cozinha.prn"};
  for (auto _ : state) {
    p.VarnelRede.Executar(QStringLiteral("update vendadet set converte='' where numero='%1'").arg(numero));
    for (const QString& a : arquivos) {
      QFile::remove(a);
      QFile::remove(a + QStringLiteral(".piso"));
    }
    QList<QByteArray> enviados;
    SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados.append(sql); };
    const TPassoContado passo = MedirContando(
        p.VarnelRede, [&] { db.CriaGrupoImpressaoSalao(QStringLiteral("Salao"), QStringLiteral("100"), numero); });
    const double nosso = passo.Segundos;
    comandos.push_back(passo.Comandos);
    SondaDoBanco().AoEnviar = nullptr;
    const QList<QByteArray> escritas = escritasDe(enviados);
    if (qEnvironmentVariableIsSet("VARNEL_BENCH_COMANDOS"))
      for (const QByteArray& sql : enviados) fprintf(stderr, "SQL %s\n", sql.left(150).constData());
    QList<QByteArray> bytes;
    for (const QString& a : arquivos) {
      QFile f(a);
      bytes << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    p.VarnelRede.Executar(QStringLiteral("update vendadet set converte='' where numero='%1'").arg(numero));
    double piso = 0;
    comandosPiso.push_back(MedirContando(p.VarnelRede, [&] { piso = MedirSegundos([&] {
      TConsulta q(&bare);
      q.SetSQL(QStringLiteral("select d.recno,d.codigo,d.descricao,d.qtde,d.detalhada,d.vendedor,e.impressoramelvora,"
                              "e.impressoramelvorarede,e.impressoramelvorapapel from vendadet d join estoque e on "
                              "e.codigo=d.codigo and e.empresa=d.empresa where d.numero='") +
               numero + QStringLiteral("'"));
      q.Open();
      for (const QByteArray& sql : escritas) bare.ExecutarLatin1(sql);
      for (int i = 0; i < arquivos.size(); ++i)
        SistemaImpressao::EnviarRaw({QStringLiteral("PISO"), QStringLiteral("ARQUIVO"), arquivos[i] + QStringLiteral(".piso")},
                                    bytes[i]);
    }); }).Comandos);
    par.Adicionar(nosso, piso);
    // The platform's own part: the same bytes as raw jobs on the same printers.
    const QStringList nomes = {QStringLiteral("BAR"), QStringLiteral("CHAPA"), QStringLiteral("COZINHA")};
    rawMs.push_back(MedirSegundos([&] {
      TRAWPrinter raw;
      for (int i = 0; i < nomes.size(); ++i) {
        raw.PrinterName = nomes[i];
        if (raw.BeginDoc()) {
          raw.WriteBuffer(bytes[i].constData(), int(bytes[i].size()));
          raw.EndDoc();
        }
      }
    }));
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, kComandosGrupo, Mediana(comandos), Mediana(comandosPiso));
  state.counters["jobs_raw_ms"] = Mediana(rawMs) * 1000;
  qint64 tamanho = 0;
  for (const QString& a : arquivos) tamanho += QFileInfo(a).size();
  state.SetLabel(QStringLiteral("%1 bytes em 3 impressoras").arg(tamanho).toStdString());
}

BENCHMARK(CicloDoDisplay)->Iterations(VezesBench(15))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GrupoDoSalao)->Iterations(VezesBench(15))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchcozinha"), g_pastaCozinha, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QStringLiteral("14/03/2025");
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasCozinha();
  });
}
