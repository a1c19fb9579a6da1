// The register editor on its two largest entries, each next to its floor,
// the necessary work written bare in the same run, in turns with it:
// - the profile base filtered to 20,000 of its 50,000 rows with the tree
//   built from them: the filtered rows read in the tree's order and the
//   groups' names (2 statements), the rows shown in a grid beside a tree of
//   their type, version, module, group and description, both painted once;
//   goals: within 1.5x, and 2 statements;
// - the raw-material kits over 60,000 lines (one row per company and
//   product, the current product's lines beside it): the window made, the
//   two reads (2 statements: the lines joined to their products' cost and
//   description) shown in two grids, painted once; goals: within 1.5x, and
//   3 statements (the editor reads its lines as the table it writes back,
//   and their products once for the calculated columns).
#include <QApplication>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/generico_db.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/telas/tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

int perfis() { return TamanhoBench(50000, 500); }
int linhasKit() { return TamanhoBench(60000, 600); }

const QString kFiltroPerfil = QStringLiteral(" where tipo like 'Info%'");
const QString kOrdemPerfil = QStringLiteral(" order by tipo,versaoresumida,modulo,id_grupo,descricao");

// The column of a query's field by its name (-1: none).
int colunaPiso(const TConsulta& q, const char* nome) {
  const QStringList nomes = q.FieldNames();
  for (int i = 0; i < nomes.size(); ++i)
    if (nomes[i].compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The floor's window: a tree or a second grid beside a grid, of the
// editor's size.
struct TJanelaPiso {
  QSplitter janela;
  QTreeWidget* arvore = new QTreeWidget(&janela);
  QTableView* grade = new QTableView(&janela);
  QTableView* auxiliar = new QTableView(&janela);
  TModeloPiso modelo, modeloAuxiliar;
  TJanelaPiso(const QSize& tamanho, bool comArvore) {
    janela.resize(tamanho);
    arvore->setVisible(comArvore);
    auxiliar->setVisible(!comArvore);
    grade->setModel(&modelo);
    auxiliar->setModel(&modeloAuxiliar);
  }
};

// The window's path against its floor, a few rounds; the rows it showed.
// `janela` answers the seconds of its timed part and counts its statements.
void medirJanela(benchmark::State& state, const std::function<double(int* linhas, double* comandos)>& janela,
                 const std::function<double(int* linhas)>& piso, double metaComandos) {
  TFormProceda& p = *FormProceda;
  // Once first, untimed: the window's size for the floor's, the caches warm.
  int linhasAntes = 0;
  double comandosAntes = 0;
  janela(&linhasAntes, &comandosAntes);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto _ : state) {
    TParComandos par(p.VarnelRede);
    int linhas = 0, linhasPiso = 0;
    for (int i = 0; i < VezesBench(3); ++i) {
      double s = 0, comandos = 0;
      const double comandosPiso = ComandosDaEtapa(p.VarnelRede, [&] { s = piso(&linhasPiso); });
      const double c = janela(&linhas, &comandos);
      par.Adicionar(c, s, comandos, comandosPiso);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (linhas != linhasPiso) state.SkipWithError("the floor showed other rows");
    state.SetIterationTime(par.Par().Caminho());
    par.Relatar(state, 1.5, metaComandos);
    state.counters["linhas"] = linhas;
  }
}

QSize g_tamanhoJanela;

void PerfilBaseFiltrado(benchmark::State& state) {
  TConexao bare;
  bare.CopiarDe(FormProceda->VarnelRede);
  bare.Connect();
  TJanelaPiso piso(g_tamanhoJanela, true);
  medirJanela(
      state,
      [](int* linhas, double* comandos) {
        auto* t = new TTabelasAdmin;
        t->Editar(*EntradaDoEditor(QStringLiteral("EditarPerfilBase")), QString());
        double s = 0;
        *comandos = ComandosDaEtapa(FormProceda->VarnelRede, [&] {
          TConsultaTabela& q = *t->Consulta();
          FiltroTabela = kFiltroPerfil;
          q.Sql = QStringLiteral("select * from perfilbase") + kFiltroPerfil + kOrdemPerfil;
          q.Abrir(QString(), true);
          t->MontaArvore(QStringLiteral("perfilbase"), FiltroTabela);
          t->repaint();
          QApplication::processEvents();
        }, &s);
        *linhas = t->Linhas();
        g_tamanhoJanela = t->size();
        t->close();
        return s;
      },
      [&](int* linhas) {
        piso.janela.resize(g_tamanhoJanela);
        return MedirSegundos([&] {
          TConsulta q(&bare);
          q.SetSQL(QStringLiteral("select * from perfilbase") + kFiltroPerfil + kOrdemPerfil);
          q.Open();
          TConsulta g(&bare);
          g.SetSQL(QStringLiteral("select recno,descricao from perfilgrupo"));
          g.Open();
          QHash<QString, QString> grupos;
          for (; !g.Eof(); g.Next()) grupos.insert(g.Fields(0).AsString(), g.Fields(1).AsString());
          piso.modelo.Definir(&q);
          // The tree: a node at each change of type, version, module and
          // group, a leaf a row.
          piso.arvore->clear();
          const int colunas[] = {colunaPiso(q, "tipo"), colunaPiso(q, "versaoresumida"), colunaPiso(q, "modulo"),
                                 colunaPiso(q, "id_grupo")};
          const int descricao = colunaPiso(q, "descricao"), recno = colunaPiso(q, "recno");
          QTreeWidgetItem* nos[4] = {};
          QString chaves[4];
          for (q.First(); !q.Eof(); q.Next()) {
            for (int n = 0; n < 4; ++n) {
              QString chave = q.Fields(colunas[n]).AsString();
              if (n == 3) chave = grupos.value(chave);
              if (nos[n] && chave == chaves[n] && (n == 0 || nos[n]->parent() == nos[n - 1])) continue;
              nos[n] = n == 0 ? new QTreeWidgetItem(piso.arvore) : new QTreeWidgetItem(nos[n - 1]);
              nos[n]->setText(0, chave);
              chaves[n] = chave;
              for (int m = n + 1; m < 4; ++m) nos[m] = nullptr;
            }
            new QTreeWidgetItem(nos[3], {q.Fields(descricao).AsString() + QStringLiteral(" #") +
                                         q.Fields(recno).AsString()});
          }
          PintarPiso(piso.janela);
          *linhas = piso.modelo.rowCount();
          piso.modelo.Definir(nullptr);
        });
      },
      2);
}

void KitPrimaInteiro(benchmark::State& state) {
  TConexao bare;
  bare.CopiarDe(FormProceda->VarnelRede);
  bare.Connect();
  medirJanela(
      state,
      [](int* linhas, double* comandos) {
        double s = 0;
        *comandos = ComandosDaEtapa(FormProceda->VarnelRede, [&] {
          auto* t = new TTabelasAdmin;
          t->Editar(*EntradaDoEditor(QStringLiteral("EditarKitPrima")), QString());
          t->repaint();
          QApplication::processEvents();
          *linhas = t->Linhas();
          g_tamanhoJanela = t->size();
          t->close();
        }, &s);
        return s;
      },
      [&](int* linhas) {
        return MedirSegundos([&] {
          TJanelaPiso piso(g_tamanhoJanela, false);
          TConsulta q(&bare);
          q.SetSQL(QStringLiteral("select * from kitprima group by empresa,codigoproduto order by codigoproduto"));
          q.Open();
          piso.modelo.Definir(&q);
          TConsulta itens(&bare);
          // The lines of the first row's product (of every company, as the
          // window lists them) with their products' cost and description.
          itens.SetSQL(QStringLiteral("select k.*,e.descricao,e.precocusto,e.precocompra,e.precovenda from kitprima k "
                                      "left join estoque e on e.empresa=if(trim(coalesce(k.empresabaixa,''))='',"
                                      "k.empresa,k.empresabaixa) and e.codigo=k.codigo where k.codigoproduto=") +
                       TextoSql(q.Fields(colunaPiso(q, "codigoproduto")).AsString()));
          itens.Open();
          piso.modeloAuxiliar.Definir(&itens);
          PintarPiso(piso.janela);
          *linhas = piso.modelo.rowCount();
          piso.modelo.Definir(nullptr);
          piso.modeloAuxiliar.Definir(nullptr);
        });
      },
      3);
}

BENCHMARK(PerfilBaseFiltrado)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KitPrimaInteiro)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Rows written a thousand at a time.
void inserirEmLotes(TFormProceda& p, const QString& inicio, int total, const std::function<QString(int)>& linha) {
  for (int lote = 0; lote < total; lote += 1000) {
    QStringList valores;
    for (int n = lote; n < std::min(total, lote + 1000); ++n) valores << linha(n);
    p.VarnelRede.Executar(inicio + valores.join(QLatin1Char(',')));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_perfil_base_kits"), pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.ListaDireitos = {"corvexbaseperfilalterar", "receitaalterar"};
    TGenericoDb db;
    db.CriaPerfilBase();
    db.CriaPerfilGrupo();
    db.CriaKitPrima();
    db.CriaEstoque();
    for (const char* t : {"perfilbase", "perfilgrupo", "kitprima", "estoque"})
      p.VarnelRede.Executar(QStringLiteral("delete from ") + t);
    // The raw materials, in both companies.
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,precocusto,precovenda) "
                                         "select e.e,concat('M',seq),concat('MATERIA ',seq),'UN',seq mod 3,2 from "
                                         "seq_0_to_9 join (select 'MATRIZ' e union all select 'FILIAL') e"));
    p.VarnelRede.Executar(QStringLiteral("insert into perfilgrupo (recno,descricao) values (1,'VENDAS'),(2,'ESTOQUE')"));
    // Two of five rows are "Info": the filter keeps 20,000 of 50,000.
    static const char* const tipos[] = {"Info", "Bug", "Info", "Site", "Desenvolvimento"};
    inserirEmLotes(p, QStringLiteral("insert into perfilbase (tipo,versaoresumida,modulo,id_grupo,descricao) values "),
                   perfis(), [](int n) {
                     return QStringLiteral("('%1','4.%2','Modulo %3',%4,'Perfil %5')")
                         .arg(QLatin1String(tipos[n % 5]))
                         .arg(n % 7)
                         .arg(n % 13)
                         .arg(1 + n % 2)
                         .arg(n);
                   });
    // Ten raw materials for each product of two companies.
    inserirEmLotes(p, QStringLiteral("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa) values "),
                   linhasKit(), [](int n) {
                     return QStringLiteral("('%1','P%2','M%3',1,'%1')")
                         .arg(n % 2 ? QStringLiteral("MATRIZ") : QStringLiteral("FILIAL"))
                         .arg(n / 20, 5, 10, QLatin1Char('0'))
                         .arg(n % 10);
                   });
    new TTabela(&p);
  });
}
