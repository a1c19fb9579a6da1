// The visit agenda's week board and the potential-client list, each next to
// its necessary floor written bare, in turns, with the statements of both:
// - MontarAgenda: a week of 500 visits of 40 sellers built into the board's
//   rows. Floor: the board's rows read by one grouped select (each seller
//   and time of day, the last booked of a slot, each day's client with its
//   confirmation and end, the idle sellers' empty rows) into the same lines:
//   1 statement. Goals: within 1.5x, 1 statement, under 2 s.
// - AbrirPotenciais: the prospect list of 50,000 rows opened with its count.
//   Floor: the first hundred rows whole and the count, each row kept by
//   column name, the grid's cells filled, the first row's fields shown and
//   its visits read and listed: 3 statements. Goals: within 1.5x, 3
//   statements.
#include <memory>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "bench_servidor.h"
#include "crm/dados/agenda_visita_dados.h"
#include "crm/telas/cliente_potencial.h"
#include "par_comandos.h"
#include "schema/generico_db.h"

namespace {

const int kVisitas = TamanhoBench(500, 50);
const int kVendedores = TamanhoBench(40, 4);
const int kPotenciais = TamanhoBench(50000, 500);
const QDate kSegunda(2027, 1, 4);

// The board's necessary work, bare: its rows by one grouped select, read
// into the board's lines.
std::vector<TLinhaQuadro> PisoQuadro(TConexao& c) {
  QString colunas = QStringLiteral("a.vendedor,time_format(a.datainicio,'%H:%i:%s'),min(a.datainicio) as datainicio,"
                                   "min(a.recno)");
  QString vazias = QStringLiteral("null,null,null");
  for (const char* coluna : {"fantasia", "datahoraconfirmado", "datafim"})
    for (int d = 0; d < 7; ++d) {
      const bool cliente = coluna[0] == 'f';
      colunas += QString::fromLatin1(cliente ? ",coalesce(max(case when weekday(a.datainicio)=%1 then a.%2 end),'')"
                                             : ",max(case when weekday(a.datainicio)=%1 then a.%2 end)")
                     .arg(d)
                     .arg(QLatin1String(coluna));
      vazias += cliente ? QStringLiteral(",''") : QStringLiteral(",null");
    }
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select ") + colunas +
           QStringLiteral(" from agenda a join (select max(recno) as ultimo from agenda where datainicio>='2027-01-04' "
                          "and datainicio<'2027-01-11' group by vendedor,datainicio) u on a.recno=u.ultimo group by "
                          "a.vendedor,time_format(a.datainicio,'%H:%i:%s') union all select nome,") +
           vazias +
           QStringLiteral(" from vendedor where (exibiragendavisita<>'N' or exibiragendavisita is null) and (demissao='' "
                          "or demissao is null) and nome not in (select vendedor from agenda where "
                          "datainicio>='2027-01-04' and datainicio<'2027-01-11' and vendedor is not null) group by nome "
                          "order by 1,datainicio"));
  q.Open();
  std::vector<TLinhaQuadro> linhas(size_t(q.RecordCount()));
  size_t i = 0;
  for (q.First(); !q.Eof(); q.Next(), ++i) {
    TLinhaQuadro& l = linhas[i];
    l.Vendedor = q.Fields(0).AsString();
    l.Hora = q.Fields(1).AsString();
    l.Inicio = q.Fields(2).AsDateTime();
    l.Recno = q.Fields(3).AsInteger();
    for (size_t d = 0; d < 7; ++d) {
      l.Clientes[d] = q.Fields(4 + int(d)).AsString();
      l.Confirmados[d] = !q.Fields(11 + int(d)).IsNull();
      l.Concluidos[d] = !q.Fields(18 + int(d)).IsNull();
    }
  }
  return linhas;
}

void MontarAgenda(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TAgendaVisitaDados dados(p.VarnelRede);
  TParComandos par(p.VarnelRede);
  size_t quantas = 0, quantasPiso = 0;
  for (auto _ : state) {
    par.Medir([&] { quantas = dados.MontarQuadro({kSegunda, {}, {}, false}).size(); },
              [&] { quantasPiso = PisoQuadro(p.VarnelRede).size(); });
    state.SetIterationTime(par.Caminho());
  }
  if (quantas != quantasPiso) state.SkipWithError("the floor's board is not the path's");
  par.Relatar(state, 1.5, 1);
  state.counters["linhas"] = double(quantas);
}

// The list's necessary work, bare: the first hundred rows whole and the
// count, each row by column name, the grid's cells, the first row's fields
// and its visits.
struct TPisoPotenciais {
  QTableWidget Grade{0, 12}, Visitas{0, 5};
  std::vector<std::unique_ptr<QLineEdit>> Campos;
  QPlainTextEdit Historico, Observacao;
  std::vector<QMap<QString, QString>> Lista;
  void Abrir(TConexao& c) {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select * from clipot order by Inclusao,recno limit 100"));
    q.Open();
    TConsulta n(&c);
    n.SetSQL(QStringLiteral("select count(*) from clipot"));
    n.Open();
    const QStringList nomes = q.FieldNames();
    Lista.assign(size_t(q.RecordCount()), {});
    size_t i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i)
      for (int col = 0; col < nomes.size(); ++col) Lista[i].insert(nomes[col], q.Fields(col).AsString());
    static const char* const colunas[] = {"Inclusao", "Contato", "Fantasia", "Nome", "Apelido", "FoneComercial",
                                          "Celular", "Vendedor", "Cidade", "TipoCli", "Situacao", "Empresa"};
    Grade.setRowCount(int(Lista.size()));
    for (int r = 0; r < int(Lista.size()); ++r)
      for (int k = 0; k < 12; ++k) {
        auto* item = new QTableWidgetItem(Lista[size_t(r)].value(QLatin1String(colunas[k])));
        if (k < 2) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
        Grade.setItem(r, k, item);
      }
    Grade.setCurrentCell(0, 2);
    if (Lista.empty()) return;
    if (Campos.size() < size_t(nomes.size()))
      for (int col = int(Campos.size()); col < nomes.size(); ++col) Campos.push_back(std::make_unique<QLineEdit>());
    for (int col = 0; col < nomes.size(); ++col) Campos[size_t(col)]->setText(Lista[0].value(nomes[col]));
    Historico.setPlainText(Lista[0].value(QStringLiteral("Historico")));
    TConsulta v(&c);
    v.SetSQL(QStringLiteral("select * from agenda where Fantasia=") + TextoSql(Lista[0].value(QStringLiteral("Fantasia"))) +
             QStringLiteral(" order by DataInicio,recno"));
    v.Open();
    Visitas.setRowCount(v.RecordCount());
    for (int r = 0; !v.Eof(); v.Next(), ++r)
      for (int k = 0; k < 5; ++k) Visitas.setItem(r, k, new QTableWidgetItem(v.Fields(k + 1).AsString()));
    Observacao.setPlainText(QString());
  }
};

void AbrirPotenciais(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto janela = std::make_unique<TClientePotencial>();
  TPisoPotenciais piso;
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    par.Medir([&] { janela->MontaPrincipal(QLatin1Char('i')); }, [&] { piso.Abrir(p.VarnelRede); });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 3);
  state.counters["linhas"] = double(janela->Lista.size());
}

BENCHMARK(MontarAgenda)->Iterations(VezesBench(15))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPotenciais)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_agenda_visita"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaAgenda();
    modulo->CriaVendedor();
    modulo->CriaCliPot();
    TConexao& c = p.VarnelRede;
    c.Executar(QStringLiteral("delete from vendedor"));
    for (int v = 0; v < kVendedores; ++v)
      c.Executar(QStringLiteral("insert into vendedor (nome,apelido,setor) values ('VENDEDOR %1','V%1','VENDAS')").arg(v));
    // A few idle sellers.
    c.Executar(QStringLiteral("insert into vendedor (nome,apelido,setor) values ('OCIOSO 1','O1','VENDAS'),"
                              "('OCIOSO 2','O2','VENDAS')"));
    // The visits spread over the week, Monday to Saturday, 08:00 to 17:00;
    // a few confirmed and done.
    QStringList visitas;
    for (int i = 0; i < kVisitas; ++i) {
      const QDateTime inicio(kSegunda.addDays(i % 6), QTime(8 + (i / 6) % 10, (i % 2) * 30));
      const QString momento = inicio.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
      visitas << QStringLiteral("('VENDEDOR %1','CLIENTE %2','%3',%4,%5)")
                     .arg(i % kVendedores)
                     .arg(i)
                     .arg(momento)
                     .arg(i % 3 ? QStringLiteral("null") : QLatin1Char('\'') + momento + QLatin1Char('\''))
                     .arg(i % 5 ? QStringLiteral("null") : QLatin1Char('\'') + momento + QLatin1Char('\''));
    }
    c.Executar(QStringLiteral("insert into agenda (vendedor,fantasia,datainicio,datahoraconfirmado,datafim) values ") +
               visitas.join(QLatin1Char(',')));
    for (int lote = 0; lote < kPotenciais; lote += 1000) {
      QStringList linhas;
      for (int i = lote; i < qMin(kPotenciais, lote + 1000); ++i)
        linhas << QStringLiteral("('POTENCIAL %1','RAZAO %1','2026-01-01' + interval %1 minute,'RUA %1','CIDADE')").arg(i);
      c.Executar(QStringLiteral("insert into clipot (fantasia,nome,inclusao,endereco,cidade) values ") +
                 linhas.join(QLatin1Char(',')));
    }
    // The first prospect has some visits.
    c.Executar(QStringLiteral("insert into agenda (vendedor,fantasia,datainicio,contato) select 'VENDEDOR 1',"
                              "'POTENCIAL 0','2026-02-01' + interval seq day,'JOSE' from seq_1_to_%1")
                   .arg(TamanhoBench(8, 2)));
  });
}
