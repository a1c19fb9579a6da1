// The movement form's document list over 50,000 sale headers and 300,000
// lines: the kind opened without and with "Mostrar 10 Registros", a
// date-range filter, and scrolling 100 rows (each row's header, items and
// ledger rows read; the ledger a page of rows at a time), next to the floor
// measured in the same run: the necessary statements written bare and read
// whole: the list's one select of the headers of the kind, as many as the
// screen lists (the same statement the screen builds: one select, the
// columns the list shows), on opening the kind with the items of the
// document it selects, and one items select per scrolled row, with the
// header's texts that differ from the row before shown and, once for each
// page of 50 rows, the page's instalments read. Goals: within
// 1.5x; 3 statements opening the kind (the ledger rows of the selected
// document beside the floor's two), one a filter; a scrolled row its items
// select,
// and the instalments of a page of rows once for the page (at most 1.1 a
// row); no query per painted cell (a row's NF-e status is read once and
// kept).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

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

// The instalments of the documents `de`..`ate` (by their number), read in
// one statement as the list reads a page's: each document's by its customer
// and number, and its customer's open account of its total.
void lerParcelasBare(TConexao& c, int de, int ate) {
  QStringList busca;
  for (int i = de; i <= ate; ++i)
    busca << QStringLiteral("(%1,'CLIENTE %2','LOJA','01','%3%',%4)")
                 .arg(i - de)
                 .arg(i % 997)
                 .arg(numero(i))
                 .arg(i % 500 + 10);
  TConsulta q(&c);
  // Each of the two kinds by its own join, as the server plans each by an index.
  const QString daConta = QStringLiteral(
      " from busca inner join recpag r on r.cliente=busca.c and (r.maquina=busca.m or r.maquina is null) and "
      "r.empresa=busca.e and r.tipo in (2,4,8) and ");
  q.SetSQL(QStringLiteral("with busca (k,c,e,m,n,total) as (values %1) select busca.k,0 as o,r.*%2r.documento like "
                          "busca.n union all select busca.k,1,r.*%2r.documento='C.CLIENTE' and r.valorprevisto="
                          "busca.total order by 1,2,documento")
               .arg(busca.join(QLatin1Char(',')), daConta));
  q.Open();
}

// The header's texts that differ from the document before, shown.
struct CabecalhoBare {
  QLineEdit Cliente, Data, Total;
  void Mostrar(int i) {
    const auto mostrar = [](QLineEdit& e, const QString& t) {
      if (e.text() != t) e.setText(t);
    };
    mostrar(Cliente, QStringLiteral("CLIENTE %1").arg(i % 997));
    mostrar(Data, QDate(2024, 1, 1).addDays(i % 700).toString(QStringLiteral("dd/MM/yyyy")));
    mostrar(Total, QString::number(double(i % 500 + 10), 'f', 2));
  }
};

// `cabecalho`: for each scrolled row, the header shown and, a page of 50
// rows at a time, the page's instalments read.
double Piso(const QString& sqlLista, const QString& sqlItens, int linhas, CabecalhoBare* cabecalho = nullptr) {
  TConexao& c = FormProceda->VarnelRede;
  return MedirSegundos([&] {
    if (!sqlLista.isEmpty()) {
      TConsulta lista(&c);
      lista.SetSQL(sqlLista);
      lista.Open();
      for (lista.First(); !lista.Eof(); lista.Next()) (void)lista.Fields(0).AsInteger();
    }
    for (int i = 0; i < linhas; ++i) {
      const int documento = kDocumentos - i;
      if (cabecalho && i % 50 == 0) lerParcelasBare(c, std::max(1, documento - 49), documento);
      TConsulta itens(&c);
      itens.SetSQL(sqlItens.arg(numero(documento)));
      itens.Open();
      if (cabecalho) cabecalho->Mostrar(documento);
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
  // Each step in turns with its floor, kVezes rounds, and the statements the
  // step and its floor sent (the last round's). `preparar` runs untimed
  // before each round (the scrolling starts on a list just read, nothing
  // kept from the round before).
  TConexao& rede = FormProceda->VarnelRede;
  struct Medida {
    TParPiso Par;
    double Comandos = 0, ComandosPiso = 0;
  };
  const auto medir = [&](const std::function<void()>& nosso, const std::function<void()>& piso,
                         const std::function<void()>& preparar = {}, int vezes = kVezes) {
    Medida m;
    for (int i = 0; i < vezes; ++i) {
      if (preparar) preparar();
      // The step first: the floor reads the list statement the step built.
      qint64 antes = ComandosRecebidos(rede);
      const double n = MedirSegundos(nosso);
      m.Comandos = double(ComandosRecebidos(rede) - antes - 1);
      antes = ComandosRecebidos(rede);
      const double p = MedirSegundos(piso);
      m.ComandosPiso = double(ComandosRecebidos(rede) - antes - 1);
      m.Par.Adicionar(n, p);
    }
    return m;
  };
  CabecalhoBare cabecalho;
  for (auto _ : state) {
    janela->EscolherTipo(QStringLiteral("Venda"));
    const Medida sem10 = medir([&] { janela->DefineNota(); }, [&] { Piso(janela->SqlLista, itens, 1); });
    const int linhasSem10 = janela->DbgVenda->rowCount();
    janela->Ck10->setChecked(true);
    // Ten rows take about a millisecond: more rounds, for a median the
    // machine's load does not move.
    const Medida com10 =
        medir([&] { janela->FiltroSigaClick(nullptr); }, [&] { Piso(janela->SqlLista, itens, 0); }, {}, VezesBench(21));
    janela->Ck10->setChecked(false);
    janela->InicioFiltro->setText(QStringLiteral("01/03/2025"));
    janela->FimFiltro->setText(QStringLiteral("30/04/2025"));
    const Medida datas = medir([&] { janela->FiltroSigaClick(nullptr); }, [&] { Piso(janela->SqlLista, itens, 0); });
    const int linhasDatas = janela->DbgVenda->rowCount();
    janela->InicioFiltro->clear();
    janela->FimFiltro->clear();
    janela->FiltroSigaClick(nullptr);
    const Medida rolar = medir(
        [&] {
          for (int l = 0; l < kRolagem; ++l) janela->SelecionarDocumento(l);
        },
        [&] { Piso(QString(), itens, kRolagem, &cabecalho); }, [&] { janela->FiltroSigaClick(nullptr); });
    const double nosso = sem10.Par.Caminho() + com10.Par.Caminho() + datas.Par.Caminho() + rolar.Par.Caminho();
    const double piso = sem10.Par.Piso() + com10.Par.Piso() + datas.Par.Piso() + rolar.Par.Piso();
    state.SetIterationTime(nosso);
    state.counters["linhas_sem10"] = linhasSem10;
    state.counters["linhas_datas"] = linhasDatas;
    // Opening the kind: beside the floor's two, the ledger rows of the
    // document it selects; a filter lists the documents only.
    for (const auto& [prefixo, m, meta] : {std::tuple<const char*, const Medida*, double>{"sem10_", &sem10, 3},
                                           {"com10_", &com10, 1}, {"datas_", &datas, 1}}) {
      m->Par.Relatar(state, prefixo);
      RelatarMetas(state, 1.5, meta, m->Comandos, m->ComandosPiso, prefixo);
    }
    rolar.Par.Relatar(state, "rolar100_");
    RelatarMetas(state, 1.5, 1.1, rolar.Comandos / kRolagem, rolar.ComandosPiso / kRolagem, "rolar100_");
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
