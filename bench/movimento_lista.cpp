// The movement form's document list over 50,000 sale headers and 300,000
// lines: the kind opened without and with "Mostrar 10 Registros", a
// date-range filter, and scrolling 100 rows (each row's header, items and
// ledger rows read; the ledger a page of rows at a time), next to the floor
// measured in the same run: the same list statement read bare, and one bare
// items query per scrolled row. Goal: within 2x of the floor; no query per
// painted cell (a row's NF-e status is read once and kept).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

const int kDocumentos = TamanhoBench(50000, 500);
constexpr int kLinhasPorDocumento = 6;
const int kRolagem = TamanhoBench(100, 2);
const int kVezes = VezesBench(3);

QString numero(int i) { return QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0')); }

void Povoar() {
  TConexao& c = FormProceda->VarnelRede;
  for (int inicio = 1; inicio <= kDocumentos; inicio += 1000) {
    QStringList cabecalhos, linhas;
    for (int i = inicio; i < inicio + 1000 && i <= kDocumentos; ++i) {
      const QDate data = QDate(2024, 1, 1).addDays(i % 700);
      cabecalhos << QStringLiteral("('LOJA','%1','01','CLIENTE %2','%3','1',%4,'','E')")
                        .arg(numero(i))
                        .arg(i % 997)
                        .arg(data.toString(Qt::ISODate))
                        .arg(i % 500 + 10);
      for (int l = 0; l < kLinhasPorDocumento; ++l)
        linhas << QStringLiteral("('LOJA','%1','01','P%2','PRODUTO %2',1,10,10,'UN')").arg(numero(i)).arg(l);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,maquina,cliente,data,tipo,total,nf,tiponota) values ") +
               cabecalhos.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into vendadet (empresa,numero,maquina,codigo,descricao,qtde,precovenda,total,"
                              "unidade) values ") +
               linhas.join(QLatin1Char(',')));
  }
}

// Statements the hub's connection has sent so far, this reading included.
qint64 Enviadas() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("show session status like 'Questions'"));
  q.Open();
  return q.Fields(1).AsInteger();
}

double Piso(const QString& sqlLista, const QString& sqlItens, int linhas) {
  TConexao& c = FormProceda->VarnelRede;
  return MedirSegundos([&] {
    if (!sqlLista.isEmpty()) {
      TConsulta lista(&c);
      lista.SetSQL(sqlLista);
      lista.Open();
      for (lista.First(); !lista.Eof(); lista.Next()) (void)lista.Fields(0).AsInteger();
    }
    for (int i = 0; i < linhas; ++i) {
      TConsulta itens(&c);
      itens.SetSQL(sqlItens.arg(numero(kDocumentos - i)));
      itens.Open();
    }
  });
}

void ListaDeDocumentos(benchmark::State& state) {
  Povoar();
  auto* janela = new TEstoqueSaida;
  janela->resize(1280, 760);
  const QString itens = QStringLiteral(
      "select * from vendadet where empresa='LOJA' and numero='%1' and (maquina='01' or maquina='' or maquina is "
      "null)  order by Recno");
  // Each step in turns with its floor, kVezes rounds. `preparar` runs
  // untimed before each round (the scrolling starts on a list just read,
  // nothing kept from the round before).
  const auto medir = [](const std::function<void()>& nosso, const std::function<void()>& piso,
                        const std::function<void()>& preparar = {}) {
    TParPiso p;
    for (int i = 0; i < kVezes; ++i) {
      if (preparar) preparar();
      p.Medir(nosso, piso);
    }
    return p;
  };
  for (auto _ : state) {
    janela->EscolherTipo(QStringLiteral("Venda"));
    const TParPiso sem10 = medir([&] { janela->DefineNota(); }, [&] { Piso(janela->SqlLista, itens, 1); });
    const int linhasSem10 = janela->DbgVenda->rowCount();
    janela->Ck10->setChecked(true);
    const TParPiso com10 = medir([&] { janela->FiltroSigaClick(nullptr); }, [&] { Piso(janela->SqlLista, itens, 1); });
    janela->Ck10->setChecked(false);
    janela->InicioFiltro->setText(QStringLiteral("01/03/2025"));
    janela->FimFiltro->setText(QStringLiteral("30/04/2025"));
    const TParPiso datas = medir([&] { janela->FiltroSigaClick(nullptr); }, [&] { Piso(janela->SqlLista, itens, 1); });
    const int linhasDatas = janela->DbgVenda->rowCount();
    janela->InicioFiltro->clear();
    janela->FimFiltro->clear();
    janela->FiltroSigaClick(nullptr);
    const TParPiso rolar = medir(
        [&] {
          for (int l = 0; l < kRolagem; ++l) janela->SelecionarDocumento(l);
        },
        [&] { Piso(QString(), itens, kRolagem); }, [&] { janela->FiltroSigaClick(nullptr); });
    // Statements per scrolled row: its items, and the instalments of a page
    // of rows once for the page.
    janela->FiltroSigaClick(nullptr);
    const qint64 antes = Enviadas();
    for (int l = 0; l < kRolagem; ++l) janela->SelecionarDocumento(l);
    const double porLinha = double(Enviadas() - antes - 1) / kRolagem;
    const double nosso = sem10.Caminho() + com10.Caminho() + datas.Caminho() + rolar.Caminho();
    const double piso = sem10.Piso() + com10.Piso() + datas.Piso() + rolar.Piso();
    state.SetIterationTime(nosso);
    state.counters["linhas_sem10"] = linhasSem10;
    state.counters["linhas_datas"] = linhasDatas;
    sem10.Relatar(state, "sem10_");
    com10.Relatar(state, "com10_");
    datas.Relatar(state, "datas_");
    rolar.Relatar(state, "rolar100_");
    state.counters["consultas_por_linha"] = porLinha;
    state.counters["x_piso_total"] = piso > 0 ? nosso / piso : 0;
  }
  delete janela;
}

BENCHMARK(ListaDeDocumentos)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_movimento_lista"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    // A user who sees every sale of every date and operator: the whole list.
    QStringList direitos = {"vendaver", "vendaretroativo", "vendahistorico", "movimentooutrosver",
                            "movimentovendedorloginver", "VendaIncluir", "vendaalterar"};
    for (QString& d : direitos) d = d.toLower();
    std::sort(direitos.begin(), direitos.end());
    p.ListaDireitos = direitos;
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
    modulo->CriaRecPag();
    modulo->CriaDanfe();
    modulo->CriaValidade();
    modulo->CriaVendedor();
    modulo->CriaCliente();
  });
}
