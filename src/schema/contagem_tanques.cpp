// Fuel tank recount: the occupancy of every tank, this terminal's
// day-by-day tank movements (`movtanque`) and the fuel products' balances,
// from the fuellings and fuel documents (`moviment`, `movdet`) and the pump
// closings (`encerra`).
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QMap>
#include <QProgressBar>

#include "schema/contagem_estoque.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// One tank's day in `movtanque`.
struct DiaTanque {
  // Filled only when a pump closing opens the day; days built from documents leave it empty.
  QString material;
  // There is no field for the book balance: it is worked out as entrada minus saida when the row
  // is written.
  double entrada = 0, saida = 0, saldoFisico = 0;
};

// An invalid date is written as the bare word NULL, not as a quoted text.
QString dataSql(const QDate& data) { return data.isValid() ? TextoSql(data.toString(Qt::ISODate)) : QStringLiteral("NULL"); }

}  // namespace

// Rebuilds the occupancy from zero, then the days in movtanque, and last adds the occupancy to the
// balances of the table named by alvo. That last step adds and does not set, so the balances must
// have been recounted just before, as the full recount does with ContagemNova; a second call on
// the same balances would count the fuel twice.
void TGenericoDb::ContagemLumeNegroNova(const QString& alvo, const QString&, const QString&) {
  TFormProceda& p = *FormProceda;
  TConexao& c = ConexaoDaContagem();
  // A temporary table can be seen only on the connection that created it, so every statement that
  // uses it has to go through this same connection.
  auto executar = [&](const QString& sql) { return ExecutaSqlSemReplicacao(sql, &c); };
  const QSet<QString> presentes =
      TabelasPresentes(c, {QStringLiteral("moviment"), QStringLiteral("movdet"), QStringLiteral("tanque"),
                           QStringLiteral("encerra"), QStringLiteral("bomba")});
  // All five tables are needed. This test and the next one return before anything is written, so a
  // base without fuel documents keeps its occupancy and its days as they were.
  for (const char* t : {"moviment", "movdet", "tanque", "encerra", "bomba"})
    if (!presentes.contains(QLatin1String(t))) return;
  TConsulta q;
  if (!p.AbreQuery(q, &c, QStringLiteral("select recno from moviment limit 0,1"), false) || q.Eof()) return;

  p.MontaPaineis();
  // Remembers whether this run opened the panel; one that was already showing stays open at the
  // end.
  const bool abriu = p.PnContagemEstoque->isHidden();
  if (abriu) p.AbreContagemEstoque(QStringLiteral("LUME"), 0, 0);
  LegendaContagem(QStringLiteral("Contando Lume Negro"));

  // A delete that fails is taken to mean that the local table does not exist yet, and it is
  // created.
  if (!ExecutaSqlLocal(QStringLiteral("delete from movtanque"))) CriaLocMovTanque(nullptr);
  executar(QStringLiteral("update tanque set ocupacao=0"));
  // A number found in the company column is a nature of operation.
  executar(QStringLiteral("update moviment set empresa='' where empresa is null"));
  // The copy has to come before the next statement, which blanks the column it reads. The
  // comparison with 0 is numeric: a company of '5102' moves to natureza, while 'ABC' converts to 0
  // and stays where it is.
  executar(QStringLiteral("update moviment set natureza=empresa where empresa>0"));
  executar(QStringLiteral("update moviment set empresa='' where empresa>0"));
  // Goes before the sums because the occupancy reads every line of movdet, with or without a
  // document.
  executar(QStringLiteral("delete from movdet where numero='' or numero is null"));
  PassoContagem();

  // The documents without item lines count by themselves.
  const QString semItens = p.NomeTabelaTmp();
  // Documents with lines are left out because their litres are counted from movdet; taking both
  // would count them twice. The match needs the number and the company together.
  executar(QStringLiteral("create temporary table %1 engine=MyISAM select m.tanque,m.empresa,m.numero,m.tipo,m.data,"
                          "coalesce(m.totallitros,0) as totallitros from moviment m where not exists (select 1 "
                          "from movdet d where d.numero=m.numero and d.empresa=m.empresa)")
               .arg(semItens));
  // Document totals: the sums of their lines, net of discount and addition
  // (only where recomputed, so that a second run never nets them twice).
  executar(QStringLiteral("update moviment set total=coalesce(total,0),totallitros=coalesce(totallitros,0),"
                          "descontototal=coalesce(descontototal,0),acrescimototal=coalesce(acrescimototal,0) where "
                          "total is null or totallitros is null or descontototal is null or acrescimototal is null"));
  // The inner join leaves documents without lines with the totals they had. Lines of 100 and 50
  // with a discount of 10 and an addition of 5 give 145. The nulls were zeroed above because a
  // single NULL would make the whole result NULL.
  executar(QStringLiteral("update moviment m inner join (select numero,empresa,sum(coalesce(total,0)) as t,"
                          "sum(coalesce(totallitros,0)) as l from movdet group by numero,empresa) d on "
                          "d.numero=m.numero and d.empresa=m.empresa set m.totallitros=d.l,"
                          "m.total=d.t-m.descontototal+m.acrescimototal"));
  PassoContagem();

  // Occupancy: entries (kind 2) in, exits (kind 1) out, each document once.
  executar(QStringLiteral("update tanque t inner join (select tanque,sum(l) as l from (select tanque,case tipo when "
                          "'2' then totallitros when '1' then -totallitros else 0 end as l from %1 union all select "
                          "tanque,case tipo when '2' then coalesce(totallitros,0) when '1' then "
                          "-coalesce(totallitros,0) else 0 end from movdet) x group by tanque) s on t.nome=s.tanque "
                          "set t.ocupacao=t.ocupacao+s.l")
               .arg(semItens));
  PassoContagem();

  // Days of every tank: entries of documents without lines and entry lines,
  // exits of the fuellings.
  QMap<QPair<QString, QDate>, DiaTanque> dias;
  // Exits come from the document alone, lines or not: its litres were just replaced by the sum of
  // its lines, so adding movdet here would double them. This is why the query must run after the
  // totals.
  if (p.AbreQuery(q, &c,
                  QStringLiteral("select tanque,data,sum(e),sum(s) from (select tanque,data,totallitros as e,0 as s "
                                 "from %1 where tipo='2' union all select tanque,data,coalesce(totallitros,0),0 from "
                                 "movdet where tipo='2' union all select tanque,data,0,coalesce(totallitros,0) from "
                                 "moviment where tipo='1') x group by tanque,data")
                      .arg(semItens),
                  false))
    for (; !q.Eof(); q.Next()) {
      // The first access creates the day with zeros, and rows whose dates read as the same day add
      // up in it.
      DiaTanque& d = dias[{q.Fields(0).AsString(), q.Fields(1).AsDate()}];
      d.entrada += q.Fields(2).AsFloat();
      d.saida += q.Fields(3).AsFloat();
    }
  // The connection is shared and outlives this method, so the table would otherwise remain on it.
  executar(QStringLiteral("drop temporary table if exists ") + semItens);

  // Pump closings, in date order, give the day's physical balance.
  executar(QStringLiteral("update encerra inner join bomba on encerra.bomba=bomba.nome set encerra.tanque=bomba.tanque"));
  // Depends on the statement before it, which gives each closing the tank of its pump.
  executar(QStringLiteral("update encerra inner join tanque on encerra.tanque=tanque.nome set encerra.material=tanque.material"));
  if (p.AbreQuery(q, &c,
                  QStringLiteral("select tanque,data,material,coalesce(iniciolitros,0),coalesce(fimlitros,0),"
                                 "coalesce(fimlitrosreal,0) from encerra order by data,recno"),
                  false)) {
    // A maximum of 0 would turn the bar into a busy indicator, so an empty result still gets 1.
    p.ProgressoContagem->setMaximum(qMax(1, q.RecordCount()));
    for (; !q.Eof(); q.Next()) {
      const QPair<QString, QDate> chave{q.Fields(0).AsString(), q.Fields(1).AsDate()};
      const double inicio = q.Fields(3).AsFloat(), fimReal = q.Fields(5).AsFloat();
      auto dia = dias.find(chave);
      if (dia != dias.end()) {
        // Assigned, not summed: with several closings for one tank and day, the last by recno
        // stands. With 5000 litres in, a start of 1000 and a real end of 900, the result is 4900.
        dia->saldoFisico = fimReal - inicio + dia->entrada;
      } else {
        // No document touched this tank on this day, so the row is built from the closing alone.
        DiaTanque novo;
        novo.material = q.Fields(2).AsString();
        novo.entrada = inicio;
        novo.saida = q.Fields(4).AsFloat();
        novo.saldoFisico = fimReal - inicio;
        dias.insert(chave, novo);
      }
      p.ProgressoContagem->setValue(q.RecNo());
    }
  }
  QStringList linhas;
  // Writes the pending rows in one insert and empties the list for the next batch. An insert
  // without rows would be invalid SQL, hence the early return.
  auto gravarDias = [&] {
    if (linhas.isEmpty()) return;
    ExecutaSqlLocal(QStringLiteral("insert into movtanque (nome,data,material,entrada,saida,saldo,saldofisico) values ") +
                    linhas.join(QLatin1Char(',')));
    linhas.clear();
  };
  // The map is ordered by tank and then by date, so the rows are written in that order.
  for (auto d = dias.cbegin(); d != dias.cend(); ++d) {
    // The balance is that day's alone, with nothing carried from the day before: 5000 in and 1200
    // out give 3800. All values go in one arg call, so a tank name containing %1 is not taken for
    // a place marker.
    linhas << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7)")
                  .arg(TextoSql(d.key().first), dataSql(d.key().second), TextoSql(d->material),
                       RotinasNumero::NumeroSql(d->entrada), RotinasNumero::NumeroSql(d->saida),
                       RotinasNumero::NumeroSql(d->entrada - d->saida), RotinasNumero::NumeroSql(d->saldoFisico));
    if (linhas.size() >= 500) gravarDias();
  }
  // Writes what the last full batch left over: 1200 days go as 500, 500 and 200.
  gravarDias();
  PassoContagem();

  // Each fuel product holds what its tanks hold (a tank without a company
  // adds to the product of every company).
  executar(QStringLiteral("update %1 e inner join (select empresa,codigo,sum(ocupacao) as o from tanque where "
                          "trim(coalesce(codigo,''))<>'' and trim(coalesce(empresa,''))<>'' group by empresa,codigo) t "
                          "on e.empresa=t.empresa and e.codigo=t.codigo set e.saldo=coalesce(e.saldo,0)+t.o")
               .arg(alvo));
  // Joined by code alone, and added to what the update above gave, so a product can receive from
  // both kinds of tank.
  executar(QStringLiteral("update %1 e inner join (select codigo,sum(ocupacao) as o from tanque where "
                          "trim(coalesce(codigo,''))<>'' and trim(coalesce(empresa,''))='' group by codigo) t on "
                          "e.codigo=t.codigo set e.saldo=coalesce(e.saldo,0)+t.o")
               .arg(alvo));
  if (abriu) p.close();
  // Must stay last: the two updates above sum ocupacao, which this statement overwrites with the
  // product's balance.
  executar(QStringLiteral("update tanque inner join estoque on tanque.codigo=estoque.codigo and "
                          "tanque.empresa=estoque.empresa set tanque.ocupacao=estoque.saldo"));
}
