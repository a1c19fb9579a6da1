// The collection screen opened over 200,000 `recpag` titles and 5,000
// contacts (a tenth of them on titles already settled, so the archive moves
// them), listing the customers whose return is due today, next to its
// necessary floor written bare, in turns over three rounds from the same
// contacts, with the statements of both. Floor: the archive of the contacts
// of titles no longer open (the last contact read, the copy and the delete
// bounded by it, in one transaction), the marks cleared, the collection
// settings and the companies read, the count, total and ageing, the
// listing, its customers' rates, the current customer's block and contacts
// and the marks, and the listing drawn into a grid of the screen's columns
// with its colours, the contacts into theirs: 14 statements. Goals: within
// 1.5x, 14 statements.
#include <QHash>
#include <QTableWidget>
#include <array>
#include <memory>

#include "bench_servidor.h"
#include "par_comandos.h"

#include "finance/cobranca_arquivos.h"
#include "finance/dados/cobranca_dados.h"
#include "finance/regras/cobranca.h"
#include "finance/telas/cobranca.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"

namespace {

// These three sizes hang together: the contacts name documents up to 4 * kContatosCobranca + 2, so
// the titles must reach that number. At full size that is 20,002 of 200,000, at the small one 202
// of 2,000; past it a contact would have no title and be archived.
const int kTitulosCobranca = TamanhoBench(200000, 2000);
const int kContatosCobranca = TamanhoBench(5000, 50);
const int kClientesCobranca = TamanhoBench(2000, 20);

// Fills tables that must already exist. Every value derives from seq, so each run builds the same
// rows, save for the dates, which count back from today.
void PrepararCobranca(TConexao& c) {
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,multa,juros,diasjuros) select "
                            "concat('CLIENTE ',seq),concat('CLIENTE ',seq,' LTDA'),seq mod 3,(seq mod 5)/10,0 "
                            "from seq_1_to_%1")
                 .arg(kClientesCobranca));
  // The kind goes round in fours: seq 1 gives '2', seq 2 '4', seq 3 '2' and seq 4 '1', so half of
  // the titles are of kind 2. Due dates run from today to 399 days back, which fills every colour
  // band of the listing.
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,Historico) select 'LOJA', elt(1 + seq mod 4,'1','2','4','2'), "
                 "concat('CLIENTE ',1 + seq mod %2), concat('DC-',seq), curdate() - interval 400 day, "
                 "curdate() - interval seq mod 400 day, 10 + seq mod 900, 0, 'NORMAL', 'NÃO', 'MENSALIDADE' "
                 "from seq_1_to_%1")
                 .arg(kTitulosCobranca)
                 .arg(kClientesCobranca));
  // Contacts: every tenth on a settled title ("DC-n" with n mod 4 = 2 is
  // kind 4); a return scheduled today for one customer in twenty.
  c.Executar(QStringLiteral(
                 "create table ocorreubase select Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                 "Ocorrencia,Observacao,Operador from ocorreu limit 0"));
  // Seq 10 names DC-42 (42 mod 4 = 2, kind 4) and is archived; seq 5 names DC-21 (kind 2) and
  // stays. The returns due today fall on seq mod 20 = 5, never a multiple of ten, so the archive
  // takes none of them away from the listing.
  c.Executar(QStringLiteral(
                 "insert into ocorreubase (Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                 "Ocorrencia,Operador) select 'LOJA', concat('DC-', if(seq mod 10 = 0, 4 * seq + 2, 4 * seq + 1)), "
                 "now() - interval seq minute, 'FULANO', if(seq mod 20 = 5, concat(curdate(),' 15:00:00'), null), "
                 "concat('CLIENTE ',1 + (4 * seq + 1) mod %2), 'LIGACAO', 'ANA' from seq_1_to_%1")
                 .arg(kContatosCobranca)
                 .arg(kClientesCobranca));
}

// Puts the contacts back as prepared and empties the history, so a count of ocorreuhst afterwards
// is that of one run alone. The "select *" relies on ocorreubase having its columns in the order
// listed here; recno is left out, so the rows take new numbers.
void RestaurarContatos(TConexao& c) {
  c.Executar(QStringLiteral("delete from ocorreu"));
  c.Executar(QStringLiteral("delete from ocorreuhst"));
  c.Executar(QStringLiteral("insert into ocorreu (Empresa,Documento,DataHoraContato,Contato,DataHoraRetornar,Cliente,"
                            "Ocorrencia,Observacao,Operador) select * from ocorreubase"));
}

// A column's place by its name, whatever the case.
int colunaCobranca(const QStringList& nomes, const char* nome) {
  for (int i = 0; i < nomes.size(); ++i)
    if (nomes[i].compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return i;
  // The callers pass the result on as a field index unchecked, so the name must be among the
  // columns selected.
  return -1;
}

// The screen's necessary work, bare.
void PisoCobranca(TConexao& c, TConexao& tmp, const RegrasCobranca::TSelecao& s, const QDate& hoje,
                  QTableWidget& grade, QTableWidget& contatos) {
  // Hands back the open query, owned by the caller; a call whose result is dropped still sends its
  // statement.
  const auto ler = [&c](const QString& sql) {
    auto q = std::make_unique<TConsulta>(&c);
    q->SetSQL(sql);
    q->Open();
    return q;
  };
  // The highest number is fixed before the copy, so a contact added between the copy and the
  // delete is left for the next archive instead of being deleted uncopied.
  const QString ate = ler(QStringLiteral("select max(recno) from ocorreu"))->Fields(0).AsString();
  c.Executar(QStringLiteral("start transaction"));
  c.Executar(QStringLiteral(
                 "insert into ocorreuhst (Empresa,Documento,DataHoraContato,Contato,Cliente,Ocorrencia,Observacao,"
                 "Operador) select o.empresa,o.documento,o.datahoracontato,o.contato,o.cliente,o.ocorrencia,"
                 "o.observacao,o.operador from ocorreu o left join recpag r on r.documento=o.documento and r.tipo='2' "
                 "where r.recno is null and o.recno<=") +
             ate + QStringLiteral(" order by o.recno"));
  // Same join and same bound as the copy, which has to come first: the rows deleted are those just
  // written to the history.
  c.Executar(QStringLiteral("delete o from ocorreu o left join recpag r on r.documento=o.documento and r.tipo='2' "
                            "where r.recno is null and o.recno<=") +
             ate);
  c.Executar(QStringLiteral("commit"));
  tmp.Executar(QStringLiteral("delete from marca"));
  ler(QStringLiteral("select * from configkelvar limit 0,1"));
  TConsulta empresas(&tmp);
  empresas.SetSQL(QStringLiteral("select descricao from empresav order by recno"));
  empresas.Open();
  // The conditions name recpag, but the sums run over the derived table t, hence the renaming. The
  // loop takes each condition by value because replace() changes it in place.
  const std::array<QString, 4> faixas = RegrasCobranca::CondicoesFaixas(hoje);
  QString resumo = QStringLiteral("select count(*),sum(valorprevisto)");
  for (QString f : faixas)
    resumo += QStringLiteral(",sum(case when ") + f.replace(QStringLiteral("recpag.datavencimento"), QStringLiteral("t.datavencimento")) +
              QStringLiteral(" then valorprevisto else 0 end)");
  // The distinct on recno keeps a title from being counted and summed twice should the selection's
  // joins repeat it, as with two contacts on one document.
  ler(resumo + QStringLiteral(" from (select distinct recpag.recno,recpag.valorprevisto,recpag.datavencimento ") +
      s.Cauda() + QStringLiteral(") t"));
  auto linhas = ler(TCobrancaDados::SqlListagem(s, QStringLiteral("recpag.Cliente")));
  QStringList clientes;
  const int cliente = colunaCobranca(linhas->FieldNames(), "cliente");
  for (; !linhas->Eof(); linhas->Next())
    if (!clientes.contains(linhas->Fields(cliente).AsString())) clientes << TextoSql(linhas->Fields(cliente).AsString());
  // The listing must have at least one row: an empty list would leave "in ()", which the server
  // rejects.
  auto taxas = ler(QStringLiteral("select fantasia,juros,multa,diasjuros from cliente where fantasia in (") +
                   clientes.join(QLatin1Char(',')) + QLatin1Char(')'));
  // Keyed in upper case so that a title finds its customer whatever the case of either name; a
  // customer not found counts as a fine of 0.
  QHash<QString, double> multas;
  for (; !taxas->Eof(); taxas->Next()) multas.insert(taxas->Fields(0).AsString().toUpper(), taxas->Fields(2).AsFloat());
  // The listing drawn, a row's colour by its days late.
  const QStringList nomes = linhas->FieldNames();
  // The first four are drawn as text; the due date and the value, at 4 and 5, are read apart
  // because the days late and the value with the fine are worked out from them.
  const int colunas[] = {cliente, colunaCobranca(nomes, "documento"), colunaCobranca(nomes, "numerodocumento"),
                         colunaCobranca(nomes, "datadocumento"), colunaCobranca(nomes, "datavencimento"),
                         colunaCobranca(nomes, "valorprevisto")};
  grade.clear();
  grade.setColumnCount(8);
  grade.setRowCount(linhas->RecordCount());
  int r = 0;
  // The loop that gathered the customers left the query at its end, so it goes back to the first
  // row.
  for (linhas->First(); !linhas->Eof(); linhas->Next(), ++r) {
    const QDate vencimento = linhas->Fields(colunas[4]).AsDate();
    // Positive once overdue: due 95 days ago gives 95.
    const qint64 dias = vencimento.daysTo(hoje);
    const double valor = linhas->Fields(colunas[5]).AsFloat();
    QStringList v;
    for (int k = 0; k < 4; ++k) v << linhas->Fields(colunas[k]).AsString();
    // The last column adds the fine as a percentage: 100.00 with a fine of 2 shows 102.00.
    v << vencimento.toString(QStringLiteral("dd/MM/yy")) << QString::number(valor, 'f', 2) << QString::number(dias)
      << QString::number(valor * (1 + multas.value(linhas->Fields(cliente).AsString().toUpper()) / 100), 'f', 2);
    // The limits are exclusive: 91 days is black, 90 red, 61 red and 60 white.
    const QColor fundo = dias > 90 ? QColor(Qt::black) : dias > 60 ? QColor(Qt::red) : QColor(Qt::white);
    for (int k = 0; k < 8; ++k) {
      auto* item = new QTableWidgetItem(v[k]);
      item->setBackground(fundo);
      // The grid owns the item from here on and deletes it when cleared or replaced, so the rounds
      // can share one grid.
      grade.setItem(r, k, item);
    }
  }
  grade.setCurrentCell(0, 0);
  linhas->First();
  const QString atual = linhas->Eof() ? QString() : linhas->Fields(cliente).AsString();
  ler(QStringLiteral("select * from cliente where fantasia=") + TextoSql(atual) + QStringLiteral(" limit 1"));
  // Latest contact first, with recno settling contacts of the same moment.
  auto ocorrencias = ler(QStringLiteral("select * from ocorreu where cliente=") + TextoSql(atual) +
                         QStringLiteral(" order by datahoracontato desc,recno desc"));
  contatos.setRowCount(ocorrencias->RecordCount());
  // Fields start at k + 1, leaving out the first column of the table.
  for (r = 0; !ocorrencias->Eof(); ocorrencias->Next(), ++r)
    for (int k = 0; k < 6; ++k) contatos.setItem(r, k, new QTableWidgetItem(ocorrencias->Fields(k + 1).AsString()));
  TConsulta marcas(&tmp);
  marcas.SetSQL(QStringLiteral("select marca from marca"));
  marcas.Open();
}

// Each round restores the contacts, runs the floor, restores them again and opens the real screen;
// only the two runs go through contar, so the restoring stays out of the times and the statements.
void AberturaCobranca(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  const QDate hoje = QDate::currentDate();
  RegrasCobranca::TFiltroCobranca f;
  f.DataRetorno = hoje.toString(QStringLiteral("dd/MM/yyyy"));
  // One selection and one date serve the floor in every round.
  const RegrasCobranca::TSelecao s = RegrasCobranca::MontarSelecao(f, hoje);
  QTableWidget grade, contatos(0, 6);
  for (auto _ : state) {
    int linhas = 0, arquivados = 0;
    TParComandos par(c);
    double comandos = 0, comandosPiso = 0;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      // Each side starts from the same contacts.
      RestaurarContatos(c);
      const double piso = par.contar([&] { PisoCobranca(c, p.Tmp, s, hoje, grade, contatos); }, comandosPiso, 1);
      // The floor has just archived its contacts; without this the screen would find none to move
      // and look faster than it is.
      RestaurarContatos(c);
      const double tela = par.contar(
          [&] {
            // Building and destroying the screen are part of its measured time.
            auto* t = new TCobranca;
            t->EditarCobranca(QString());
            linhas = int(t->Linhas().size());
            delete t;
          },
          comandos, 1);
      // Read outside the measured part. At full size the fixture has 500 contacts on titles of
      // kind 4.
      arquivados = p.ValorSql(QStringLiteral("select count(*) from ocorreuhst"), &c).toInt();
      par.Adicionar(tela, piso, comandos, comandosPiso);
    }
    // Compares the row counts of the last round, not the rows themselves.
    if (grade.rowCount() != linhas) state.SkipWithError("the floor listed other rows");
    state.SetIterationTime(par.Caminho());
    par.Relatar(state, 1.5, 14);
    state.counters["linhas"] = linhas;
    state.counters["arquivados"] = arquivados;
  }
}

// One iteration, since the rounds are repeated inside it.
BENCHMARK(AberturaCobranca)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  // Declared outside the preparation so that the module lives until the benchmarks have run.
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_cobranca"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaRecPag();
    modulo->CriaCliente();
    modulo->CriaOcorreu();
    modulo->CriaOcorreuHst();
    modulo->CriaTabOco();
    modulo->CriaConfigKelvar();
    modulo->CriaTmpMarca();
    modulo->CriaTmpParcela();
    modulo->CriaTmpEmpresaV();
    // Comes after the tables are created: it inserts into them and copies the columns of ocorreu.
    PrepararCobranca(p.VarnelRede);
  });
}
