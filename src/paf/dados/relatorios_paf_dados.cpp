/*
 * Each report runs its query, turns the rows into text lines and passes them to one helper that
 * adds the title and the closing line. The two restaurant reports start from the same list of open
 * tables and run a further query for each table. Nothing is kept between calls.
 */
#include "paf/dados/relatorios_paf_dados.h"

#include <QLocale>

#include "platform/banco.h"

namespace {

// The locale is fixed, so the system's settings do not change the reports: 1234.5 gives 1.234,50.
QString moedaPaf(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

QString campoPaf(const TConsulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// A report's lines: its title between blank lines when it has rows, the
// rows, and the closing line of asterisks between blank lines.
QStringList relatorioPaf(const QString& titulo, bool temLinhas, const QStringList& linhas) {
  // `temLinhas` is passed apart from `linhas` because a report can have a title and no rows. When
  // it is false, only the closing line between its blank lines comes out.
  QStringList r;
  if (temLinhas) r << QStringLiteral(" ") << titulo << QStringLiteral(" ");
  return r << linhas << QStringLiteral(" ") << QStringLiteral("**********************************************")
           << QStringLiteral(" ");
}

// The tables with a sale open, in table order.
TConsulta mesasAbertasPaf(TConexao& conexao) {
  // Returned already open and on its first row, so callers test Eof at once and must not open it
  // again.
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select * from mesas where numerovenda<>'' and numerovenda is not null order by mesa"));
  q.Open();
  return q;
}

}  // namespace

QStringList SeriesRegistradasPaf(TConexao& conexao, const QString& empresa) {
  TConsulta q(&conexao);
  q.SetSQL(empresa.isEmpty() ? QStringLiteral("select numeroserie from impfiscal order by recno")
                             : QStringLiteral("select numeroserie from impfiscal where empresa=:empresa order by recno"));
  // Bound only when the SQL names it; with an empty company the statement has no such parameter.
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << campoPaf(q, "numeroserie");
  return r;
}

QStringList LinhasTransferenciaMesasPaf(TConexao& conexao) {
  TConsulta mesas = mesasAbertasPaf(conexao);
  // Taken before the loop, which ends with Eof true. It tells whether a table is open, not whether
  // an item was moved, so the title can stand over an empty list.
  const bool temLinhas = !mesas.Eof();
  QStringList r;
  for (; !mesas.Eof(); mesas.Next()) {
    TConsulta itens(&conexao);
    itens.SetSQL(QStringLiteral("select * from vendadet where numero=:numero and mesaorigem<>'' and mesaorigem is not "
                                "null order by recno"));
    // The destination is the table that now holds the sale, and the origin is stored in the item.
    // Each moved item gives two lines.
    itens.ParamByName(QStringLiteral("numero")) = campoPaf(mesas, "numerovenda");
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
      r << QStringLiteral("Mesa Origem:") + campoPaf(itens, "mesaorigem") + QStringLiteral("   Mesa Destino:") +
               campoPaf(mesas, "mesa");
      r << QStringLiteral("Codigo:") + campoPaf(itens, "codigo") + QStringLiteral("   Qtde:") +
               campoPaf(itens, "qtde") + QStringLiteral("   Total:") +
               moedaPaf(itens.FieldByName(QStringLiteral("total")).AsFloat());
    }
  }
  return relatorioPaf(QStringLiteral("         TRANSFERENCIA ENTRE MESAS            "), temLinhas, r);
}

QStringList LinhasMesasAbertasPaf(TConexao& conexao) {
  TConsulta mesas = mesasAbertasPaf(conexao);
  const bool temLinhas = !mesas.Eof();
  QStringList r;
  for (; !mesas.Eof(); mesas.Next()) {
    TConsulta venda(&conexao);
    venda.SetSQL(QStringLiteral("select total from venda where numero=:numero limit 0,1"));
    venda.ParamByName(QStringLiteral("numero")) = campoPaf(mesas, "numerovenda");
    venda.Open();
    // A table whose sale is not found is still listed, with 0,00.
    const double total = venda.Eof() ? 0 : venda.FieldByName(QStringLiteral("total")).AsFloat();
    r << QStringLiteral("Mesa:") + campoPaf(mesas, "mesa") + QStringLiteral(" Abertura:") + campoPaf(mesas, "abertura") +
             QStringLiteral(" Valor:") + moedaPaf(total);
  }
  return relatorioPaf(QStringLiteral("                MESAS EM ABERTO               "), temLinhas, r);
}

QStringList LinhasAbastecimentosPendentesPaf(TConexao& conexao) {
  TConsulta q(&conexao);
  // The pump and tank are looked up by subqueries limited to one row, so a fuelling without either
  // stays in the report and a repeated name does not double it. A null `tipo` fails the `<>` test,
  // so those rows are left out.
  q.SetSQL(QStringLiteral(
      "select m.*,(select b.bombamecanica from bomba b where b.nome=m.bomba limit 0,1) as bombamecanica,"
      "(select t.Material from tanque t where t.nome=m.tanque limit 0,1) as material from moviment m where "
      "(m.cupom='' or m.cupom is null) and m.tipo<>'2' order by m.recno"));
  q.Open();
  const bool temLinhas = !q.Eof();
  QStringList r;
  // `bomba` is printed as the nozzle (Bico) and is also the key that finds the mechanical pump.
  // The litres go through the money format just for its two decimals and comma; the EI and EF
  // readings are printed as stored.
  for (; !q.Eof(); q.Next())
    r << QStringLiteral("Tanque=") + campoPaf(q, "tanque") + QStringLiteral(" Bomba=") + campoPaf(q, "bombamecanica") +
             QStringLiteral(" Bico=") + campoPaf(q, "bomba") + QStringLiteral(" EI=") + campoPaf(q, "iniciolitros") +
             QStringLiteral(" EF=") + campoPaf(q, "fimlitros") + QStringLiteral(" VP=") +
             moedaPaf(q.FieldByName(QStringLiteral("totallitros")).AsFloat()) + QStringLiteral(" litros ") +
             campoPaf(q, "material") + QLatin1Char(' ') +
             q.FieldByName(QStringLiteral("emissao")).AsDateTime().toString(QStringLiteral("hh:mm:ss")) +
             QStringLiteral("Hrs");
  return relatorioPaf(QStringLiteral("           ABASTECIMENTOS PENDENTES           "), temLinhas, r);
}
