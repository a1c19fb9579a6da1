// A counter pre-sale of 50 lines captured at the register in the PAF
// edition on the emulated printer (no waits), every line posted and sold on
// the coupon, next to its floor in the same run, in turns. The path's figure
// leaves out what the emulated printer spent on its commands (the device's
// time, not the program's).
//
// The floor is the necessary work written bare: the pre-sale's lines read
// with their products in one statement, the pre-sale reserved for this
// register (one insert keyed by the document), the event row of the
// capture, the tax codes of the lines read (the printer sells each line at
// its code's rate), the terminal's last sale forgotten as the coupon opens
// (only the last coupon may be cancelled, and not once another opened), the
// lines' item rows, each of its pre-sale line's values, written in one
// multi-row insert before the printer sells any (a coupon cannot be taken
// back) and each row marked sold once the printer took its line; 6
// statements and one a line; the rows checked after each round against the
// capture's, column by column; and the 50
// lines drawn into a grid of the register's columns, each alone as the
// screen follows it down (bench/piso_venda.h). Goals: within 1.5x of that
// floor, and the floor's statements a line plus, per capture: the look for
// a pending pre-sale, the list the capture window opens, and the sale's
// header row written and read back as stored (the pre-sale's values need
// not fit the header's columns as they are); 4 statements, 0.08 a line.
// The reservation's owner is read only when the reservation found the
// document taken. Each figure of statements is the median of the rounds (the
// server's clock, read once a second, falls in some rounds).
//
// Second figure: the same 50 codes keyed into the entry field
// ("digitacao_"), the capture no slower than 1.2 times the keying and
// sending no more statements a line than the keying.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>
#include <QSet>

#include "bench_servidor.h"
#include "ecf_bench.h"
#include "piso_venda.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "pos/caixa_db.h"
#include "pos/regras/captura_caixa.h"
#include "pos/regras/caixa_regras.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_capturar.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "tabelas_venda_bench.h"

namespace {

const int kProdutosCaptura = TamanhoBench(5000, 50);
constexpr int kLinhasCaptura = 50;
QString g_pastaCaptura;
TGenericoDb* g_dbCaptura = nullptr;
std::unique_ptr<TGrImpFiscal> g_camadaCaptura;

void criarTabelasCaptura() {
  g_dbCaptura = new TGenericoDb;
  TGenericoDb& d = *g_dbCaptura;
  CriarTabelasVendaBench(d, QStringLiteral("(caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
  d.CriaGradeMovimento();
  d.CriaGrade();
  d.CriaEstoqueReferencia();
  d.CriaImpFiscal();
  d.CriaCaixa();
  d.CriaSint60A();
  d.CriaTransito();
  d.CriaItTrans();
  d.CriaCapturaCaixa();
  InserirProdutosBench(kProdutosCaptura);
}

// The codes of the sale: spread over the catalogue.
QStringList codigosCaptura() {
  QStringList c;
  for (int i = 0; i < kLinhasCaptura; ++i) c << QStringLiteral("%1").arg(1 + i * 97 % kProdutosCaptura, 6, 10, QLatin1Char('0'));
  return c;
}

void preVendaCaptura(const QStringList& codigos) {
  TFormProceda& p = *FormProceda;
  p.VarnelRede.Executar(QStringLiteral("delete from transito"));
  p.VarnelRede.Executar(QStringLiteral("delete from ittrans"));
  p.VarnelRede.Executar(QStringLiteral("delete from capturacaixa"));
  QStringList linhas;
  for (const QString& c : codigos)
    linhas << QStringLiteral("('LOJA','PV0000000001','%1','PRODUTO %1',2,1,2,'C','01','UN','P')").arg(c);
  p.VarnelRede.Executar(QStringLiteral("insert into ittrans (empresa,numero,codigo,descricao,precovenda,qtde,total,"
                                       "tipo,sittrib,unidade,tipoproduto) values ") +
                        linhas.join(QLatin1Char(',')));
  p.VarnelRede.Executar(QStringLiteral("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data) "
                                       "values ('LOJA','PV0000000001','03','CONSUMIDOR','JOAO',100,curdate())"));
}

// The floor's statements (see above), on the hub's connections; the rows
// it wrote are taken out afterwards, not timed.
void pisoCaptura(const QStringList& codigos) {
  TFormProceda& p = *FormProceda;
  TConsulta linhas(&p.VarnelRede);
  linhas.SetSQL(QStringLiteral("select t.*,e.saldo,e.tipoproduto as tipo_estoque from ittrans t left join estoque e "
                               "on e.codigo=t.codigo and e.empresa=t.empresa where t.empresa='LOJA' and "
                               "t.numero='PV0000000001' order by t.recno"));
  linhas.Open();
  p.VarnelRede.Executar(QStringLiteral("insert ignore into capturacaixa (Chave,Tabela,Empresa,Numero,Maquina) values "
                                       "('transito/LOJA/PV0000000001','transito','LOJA','PV0000000001','01')"));
  p.RegistraLog(QStringLiteral("Capturar Balcão"), QStringLiteral("ORÇAMENTO NÚMERO = PV0000000001"));
  QByteArray tributos = "select * from tributo where codigo in (";
  QSet<QString> codigosTributo;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const QString c = linhas.FieldByName(QStringLiteral("sittrib")).AsString();
    if (codigosTributo.contains(c)) continue;
    if (!codigosTributo.isEmpty()) tributos += ',';
    AnexarTextoSql(tributos, c);
    codigosTributo.insert(c);
  }
  p.VarnelLocal.ExecutarLatin1(tributos + ')');
  p.VarnelLocal.ExecutarLatin1("update configgrl set ultimavenda=''");
  // Each line as the pre-sale holds it (its own columns, its base
  // reduction, its discount and addition cut to centavos, its kind as a
  // register's line) and as a posted line works it out: its addition as a
  // percentage of its price, its total (a scale label's as given) and its
  // commission's value.
  const int decimais = TFormProceda::DecimaisConfigurados();
  const ModoTotal modo = ModoTotalDoCaixa(MetodoAproximacao, true);
  QByteArray itens =
      "insert into itbalcao (numero,codigo,codigofornecedor,descricao,detalhada,unidade,icms,precovenda,"
      "classificacaofiscal,qtde,sittrib,comissao,vendedor,tipoproduto,empresabaixa,formapagamento,"
      "empresa,reducaobase,vldesconto,vlacrescimo,desconto,tipo,acrescimo,total,vlcomissao,imprimiu) "
      "values ";
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const auto numero = [&linhas](const char* c) { return linhas.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    itens += itens.endsWith(')') ? ",(" : "(";
    for (const char* c : {"numero", "codigo", "codigofornecedor", "descricao", "detalhada", "unidade", "icms",
                          "precovenda", "classificacaofiscal", "qtde", "sittrib", "comissao", "vendedor", "tipoproduto",
                          "empresabaixa", "formapagamento", "empresa"})
      itens += LiteralSql(linhas.FieldByName(QString::fromLatin1(c)).Value()).toLatin1() + ',';
    const double desconto = CapturaCaixa::Cortar2(numero("vldesconto")),
                 acrescimo = CapturaCaixa::Cortar2(numero("vlacrescimo")), preco = numero("precovenda");
    for (const double v : {numero("basereducao"), desconto, acrescimo, CapturaCaixa::Cortar2(numero("desconto"))}) {
      AnexarLiteralSql(itens, v);
      itens += ',';
    }
    AnexarTextoSql(itens, CapturaCaixa::TipoItemDoTransito(linhas.FieldByName(QStringLiteral("tipo")).AsString()));
    const Percentual sobreOPreco = PercentualAcrescimo(acrescimo, preco);
    const double total =
        ComecaComPrefixoBalanca(linhas.FieldByName(QStringLiteral("codigo")).AsString(), CodigoFilizola, CodigoToledo)
            ? numero("total")
            : TotalItemCaixa(numero("qtde"), preco, desconto, acrescimo, modo, decimais);
    for (const double v : {sobreOPreco.Ok ? sobreOPreco.Valor : numero("acrescimo"), total,
                           RotinasNumero::Arredondar(decimais, numero("comissao") * total / 100)}) {
      itens += ',';
      AnexarLiteralSql(itens, v);
    }
    itens += ",'')";
  }
  p.VarnelLocal.ExecutarLatin1(itens);
  const qint64 primeiro = qint64(p.VarnelLocal.LastInsertId());
  for (int i = 0; i < codigos.size(); ++i)
    p.VarnelLocal.ExecutarLatin1(QByteArrayLiteral("update itbalcao set imprimiu='*' where recno=") +
                                 QByteArray::number(primeiro + i));
}

void CapturaDePreVenda(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QString modelo = QStringLiteral("Bematech - MP4000 TH FI");
  VerificarSerieEcf = false;
  TEcfEmulada& e = EcfDoBenchmark(modelo, g_pastaCaptura);
  if (!e.Conectada()) e.Conectar(QStringLiteral("Emul"));
  ImpressoraFiscal = modelo;
  p.VersaoEspecial.Text = QStringLiteral("PAF");
  g_camadaCaptura = std::make_unique<TGrImpFiscal>();
  GrImpFiscal = g_camadaCaptura.get();
  g_camadaCaptura->InicializaImpressora();
  EsperaItemCupomMs = EsperaDataHoraMs = 0;
  TBalcao* caixa = TBalcao::Abrir();
  if (!caixa) {
    state.SkipWithError("the register did not open");
    return;
  }
  const QStringList codigos = codigosCaptura();
  const auto limpar = [&] {
    caixa->LimparDados();
    EcfEmulada().Zerar();
    EcfEmulada().DefinirModelo(ImpressoraFiscal);
  };
  const auto lancados = [&] {
    return p.ValorSql(QStringLiteral("select count(*) from itbalcao"), &p.VarnelLocal).toInt();
  };
  // The floor's grid, of the register's columns.
  TGradePiso grade(*caixa->DbgVenda);
  TParPiso par, digitacao;
  std::vector<double> comandosCaptura, comandosDigitacao, comandosPiso;
  double impressora = 0;
  for (auto _ : state) {
    state.PauseTiming();
    limpar();
    preVendaCaptura(codigos);
    // Unattended: the capture window captures the pre-sale as it opens.
    caixa->CapIntegraCupom->setText(QStringLiteral("1"));
    state.ResumeTiming();
    double captura = 0;
    const double emuladorAntes = EcfEmulada().SegundosEmComandos;
    comandosCaptura.push_back(ComandosDaEtapa(p.VarnelRede, [&] { caixa->CapturarBalcaoClick(); }, &captura) /
                              kLinhasCaptura);
    impressora = EcfEmulada().SegundosEmComandos - emuladorAntes;
    captura -= impressora;
    state.PauseTiming();
    caixa->CapIntegraCupom->setText(QStringLiteral("0"));
    if (lancados() != kLinhasCaptura) {
      state.SkipWithError("not every line was captured");
      break;
    }
    // The lines the capture wrote, for the floor's to be checked against.
    const QStringList linhasCapturadas = LinhasDosItens(p.VarnelLocal);
    limpar();
    double digitada = 0;
    comandosDigitacao.push_back(ComandosDaEtapa(
                                    p.VarnelRede, [&] {
                                      for (const QString& c : codigos) caixa->LancarTexto(c);
                                    },
                                    &digitada) /
                                kLinhasCaptura);
    if (lancados() != kLinhasCaptura) {
      state.SkipWithError("not every code was keyed");
      break;
    }
    limpar();
    p.VarnelRede.Executar(QStringLiteral("delete from capturacaixa"));
    double piso = 0;
    comandosPiso.push_back(ComandosDaEtapa(p.VarnelRede, [&] { pisoCaptura(codigos); }, &piso) / kLinhasCaptura);
    if (lancados() != kLinhasCaptura) {
      state.SkipWithError("the floor did not write every line");
      break;
    }
    if (!MesmasLinhas(LinhasDosItens(p.VarnelLocal), linhasCapturadas, "item")) {
      state.SkipWithError("the floor wrote other lines than the capture's");
      break;
    }
    piso += grade.Desenhar(kLinhasCaptura);
    p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
    p.VarnelRede.Executar(QStringLiteral("delete from capturacaixa"));
    state.ResumeTiming();
    par.Adicionar(captura, piso);
    digitacao.Adicionar(captura, digitada);
    state.SetIterationTime(captura);
  }
  par.Relatar(state);
  const double comandosDoPiso = Mediana(comandosPiso);
  RelatarMetas(state, 1.5, comandosDoPiso + 4.0 / kLinhasCaptura, Mediana(comandosCaptura), comandosDoPiso);
  // The capture against the same codes keyed: within 1.2x, and no more
  // statements a line than keying them sends.
  digitacao.Relatar(state, "digitacao_");
  const double comandosDaDigitacao = Mediana(comandosDigitacao);
  RelatarMetas(state, 1.2, comandosDaDigitacao, Mediana(comandosCaptura), comandosDaDigitacao, "digitacao_");
  state.counters["comandos_digitacao_por_linha"] = comandosDaDigitacao;
  state.counters["ms_impressora"] = impressora * 1000;
  delete caixa;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  GrImpFiscal = nullptr;
  g_camadaCaptura.reset();
  ImpressoraFiscal.clear();
}

BENCHMARK(CapturaDePreVenda)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchcaptura"), g_pastaCaptura, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.DesligadoAnormal.Text = QStringLiteral("N");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    ConverterDolar = true;
    criarTabelasCaptura();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
