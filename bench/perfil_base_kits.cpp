// The register editor on its two largest entries: the profile base
// filtered to 20,000 of its 50,000 rows with the tree built from them, and
// the raw-material kits over 60,000 lines (one row per company and
// product, the current product's lines beside it); each next to the same
// statements read bare in the same run (the floor).
#include <QApplication>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/telas/tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

int perfis() { return TamanhoBench(50000, 500); }
int linhasKit() { return TamanhoBench(60000, 600); }

const QString kFiltroPerfil = QStringLiteral(" where tipo like 'Info%'");
const QString kOrdemPerfil = QStringLiteral(" order by tipo,versaoresumida,modulo,id_grupo,descricao");

double lerBench(TFormProceda& p, const QStringList& sqls) {
  return MedirSegundos([&] {
    for (const QString& sql : sqls) {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(sql);
      q.Open();
    }
  });
}

// The window's path against its floor, a few rounds; the rows it showed.
void medirJanela(benchmark::State& state, const std::function<double(int* linhas)>& janela,
                 const QStringList& piso) {
  TFormProceda& p = *FormProceda;
  for (auto _ : state) {
    TParPiso par;
    int linhas = 0;
    for (int i = 0; i < VezesBench(3); ++i) {
      const double s = lerBench(p, piso);
      par.Adicionar(janela(&linhas), s);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["linhas"] = linhas;
  }
}

void PerfilBaseFiltrado(benchmark::State& state) {
  medirJanela(
      state,
      [](int* linhas) {
        auto* t = new TTabelasAdmin;
        t->Editar(*EntradaDoEditor(QStringLiteral("EditarPerfilBase")), QString());
        const double s = MedirSegundos([&] {
          TConsultaTabela& q = *t->Consulta();
          FiltroTabela = kFiltroPerfil;
          q.Sql = QStringLiteral("select * from perfilbase") + kFiltroPerfil + kOrdemPerfil;
          q.Abrir(QString(), true);
          t->MontaArvore(QStringLiteral("perfilbase"), FiltroTabela);
          t->repaint();
          QApplication::processEvents();
        });
        *linhas = t->Linhas();
        t->close();
        return s;
      },
      {QStringLiteral("select * from perfilbase") + kFiltroPerfil + kOrdemPerfil,
       QStringLiteral("select recno,tipo,modulo,id_grupo,descricao,versaoresumida from perfilbase") + kFiltroPerfil +
           kOrdemPerfil,
       QStringLiteral("select recno,descricao from perfilgrupo")});
}

void KitPrimaInteiro(benchmark::State& state) {
  medirJanela(
      state,
      [](int* linhas) {
        return MedirSegundos([&] {
          auto* t = new TTabelasAdmin;
          t->Editar(*EntradaDoEditor(QStringLiteral("EditarKitPrima")), QString());
          t->repaint();
          QApplication::processEvents();
          *linhas = t->Linhas();
          t->close();
        });
      },
      {QStringLiteral("select * from kitprima group by empresa,codigoproduto order by codigoproduto"),
       QStringLiteral("select * from kitprima where codigoproduto='P00000'")});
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
    for (const char* t : {"perfilbase", "perfilgrupo", "kitprima"}) p.VarnelRede.Executar(QStringLiteral("delete from ") + t);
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
