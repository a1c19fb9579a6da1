// Data written by older versions brought to the current form: the ledger
// titles' type codes, null companies and five-digit document numbers. Every
// statement touches only rows still in the old form, so a second run
// changes nothing.
#include <QApplication>
#include <QDate>

#include <QSet>
#include <optional>

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Paid and unpaid titles (the two overlap: a payment date with a value of 0
// is both, so the order of the steps decides).
// Paid, written so that the index on kind and payment reads only the paid
// titles of a kind (the same titles as "DataPagamento is not null or
// valorreal>0").
const QString kPagoMigracao =
    QStringLiteral("(DataPagamento is not null or (DataPagamento is null and valorreal>0))");
const QString kAbertoMigracao = QStringLiteral("(DataPagamento is null or valorreal=0 or valorreal is null)");

// Movement tables in their order, with the column of the row's year.
struct TabelaNumeracao {
  const char* tabela;
  const char* colunaAno;  // "" no year step; "hoje": today's year
  bool placa, empresa;
};
const TabelaNumeracao kTabelasNumeracao[] = {
    {"venda", "data", true, true},        {"vendadet", "data", false, true},   {"os", "data", true, true},
    {"osdet", "data", false, true},       {"mesas", "", false, false},         {"movihst", "data", true, true},
    {"oshst", "data", true, true},        {"osdethst", "data", false, true},   {"dethst", "data", false, true},
    {"produtos", "data", false, true},    {"producao", "data", true, true},    {"prodhst", "data", true, true},
    {"prodthst", "data", false, true},    {"matprima", "data", false, true},   {"seriecp", "", false, true},
    {"ittrans", "hoje", false, false},    {"atendcli", "inicio", false, true}, {"concluid", "inicio", false, true},
    {"andamat", "inicio", false, false},  {"andamhs", "inicio", false, false}, {"software", "data", false, false},
    {"moviment", "data", false, true},    {"movdet", "data", false, true},     {"radiog", "data", false, true},
    {"radioghst", "data", false, true},   {"fotorad", "data", false, true},    {"fotoradhst", "data", false, true},
    {"radiogdt", "", false, false},       {"radiogdthst", "", false, false},   {"processo", "", false, true},
};
// Ledger and cash tables, with the column of the document's year.
const char* const kTabelasDocumento[][2] = {{"bordero", "dataemissao"}, {"hstcobra", "datadocumento"},
                                            {"ocorreu", ""},            {"recpag", "datadocumento"},
                                            {"caixa", "dataemissao"},   {"hstconta", "datadocumento"}};

// Widens "VN-12345/10" to "VN-00012345/10" in a column.
QString alargar(const QString& tabela, const QString& coluna, int resto) {
  return QStringLiteral("update %1 set %2 = concat(substring(%2,1,3),'000',substring(%2,4,%3)) "
                        "where substring(%2,9,1)='/'")
      .arg(tabela, coluna)
      .arg(resto);
}

// Fills a blank year from the year of a date column (rows without a date
// keep their number) or from a given year; what follows the year (an
// instalment "-F02") stays.
QString completarAno(const QString& tabela, const QString& coluna, const QString& colunaAno, const QString& ano) {
  const QString condicao = QStringLiteral(" where substring(%1,12,1)='/' and substring(%1,13,1)=' '").arg(coluna);
  if (!ano.isEmpty())
    return QStringLiteral("update %1 set %2 = concat(substring(%2,1,12),'%3',substring(%2,14))").arg(tabela, coluna, ano) +
           condicao;
  return QStringLiteral("update %1 set %2 = concat(substring(%2,1,12),substring(year(%3),3,2),substring(%2,14))")
             .arg(tabela, coluna, colunaAno) +
         condicao + QStringLiteral(" and ") + colunaAno + QStringLiteral(" is not null");
}

}  // namespace

void TGenericoDb::Translacao() {
  TFormProceda& p = *FormProceda;
  // Each step: the new kind and the titles it takes. Tipo holds one
  // character: compared as text, the index on kind and payment answers
  // whether a step has anything to change without reading the rows, so a
  // ledger already normalised costs a few index reads.
  const QString passos[][2] = {
      {QStringLiteral("3"), kPagoMigracao + QStringLiteral(" and Tipo in ('1','A')")},
      {QStringLiteral("1"), kAbertoMigracao + QStringLiteral(" and Tipo in ('3','C')")},
      {QStringLiteral("1"), QStringLiteral("Tipo='K'")},
      {QStringLiteral("4"), kPagoMigracao + QStringLiteral(" and Tipo in ('2','B')")},
      {QStringLiteral("2"), kAbertoMigracao + QStringLiteral(" and Tipo in ('4','D')")},
      {QStringLiteral("3"), QStringLiteral("Tipo='Z'")},
      {QStringLiteral("6"), kPagoMigracao + QStringLiteral(" and Tipo in ('5','X')")},
      {QStringLiteral("5"), kAbertoMigracao + QStringLiteral(" and Tipo in ('6','Y')")},
      {QStringLiteral("4"), kPagoMigracao + QStringLiteral(" and Tipo='8'")},
  };
  // A ledger already normalised (every close of the ledger window) has
  // nothing for any step: one read asks them all, and only a ledger with
  // titles in an older form goes through the steps, each asked again after
  // the one before it ran.
  try {
    QStringList perguntas;
    for (const auto& passo : passos)
      perguntas << QStringLiteral("exists(select 1 from recpag where ") + passo[1] + QLatin1Char(')');
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select greatest(") + perguntas.join(QLatin1Char(',')) + QLatin1Char(')'));
    q.Open();
    if (!q.Eof() && q.Fields(0).AsInteger() == 0) return;
  } catch (const ErroBanco&) {
    // The statement itself logs what fails; the steps run as ever.
  }
  int passo = 0;
  for (const auto& [tipo, condicao] : passos) {
    p.Aviso(QStringLiteral("Transferindo lançamentos financeiro, Aguarde  %1/9").arg(++passo));
    bool haTitulos = true;
    try {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select 1 from recpag where ") + condicao + QStringLiteral(" limit 1"));
      q.Open();
      haTitulos = !q.Eof();
    } catch (const ErroBanco&) {
      // The statement itself logs what fails.
    }
    if (haTitulos) ExecutaSql(QStringLiteral("update recpag Set Tipo='") + tipo + QStringLiteral("' where ") + condicao);
  }
  p.Aviso(QString());
}

void TGenericoDb::AjustarEmpresa() {
  TFormProceda& p = *FormProceda;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const QString titulo = p.windowTitle();
  for (const char* t : {"Venda", "VendaDet", "Os", "OsDet", "RecPag", "Estoque"}) {
    p.setWindowTitle(QStringLiteral("Ajustando Empresa [") + QLatin1String(t) + QLatin1Char(']'));
    ExecutaSqlSemReplicacao(QStringLiteral("update ") + QString::fromLatin1(t).toLower() +
                            QStringLiteral(" set empresa='' where empresa is null"));
  }
  p.setWindowTitle(titulo);
  QApplication::restoreOverrideCursor();
}

void TGenericoDb::AjustarNumero() {
  TFormProceda& p = *FormProceda;
  // Which of the tables the local database has, asked of the catalogue at
  // once; should that fail, each table is asked alone.
  std::optional<QSet<QString>> existentes;
  {
    QStringList nomes{TextoSql(QStringLiteral("agenda"))};
    for (const TabelaNumeracao& t : kTabelasNumeracao) nomes << TextoSql(QLatin1String(t.tabela));
    for (const auto& d : kTabelasDocumento) nomes << TextoSql(QLatin1String(d[0]));
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select lower(table_name) from information_schema.tables where table_schema=database() "
                            "and table_name in (") +
             nomes.join(QLatin1Char(',')) + QLatin1Char(')'));
    try {
      q.Open();
      QSet<QString> lidas;
      for (; !q.Eof(); q.Next()) lidas.insert(q.Fields(0).AsString());
      existentes = std::move(lidas);
    } catch (const ErroBanco&) {
    }
  }
  // Which of them hold rows, asked of all at once (each the first row of its
  // column): the steps below only widen and complete what is there, so the
  // answers hold through them. Should that fail, each table is asked alone.
  std::optional<QSet<QString>> comLinhas;
  if (existentes) {
    QStringList partes;
    const auto perguntar = [&partes, &existentes](const QString& tabela, const QString& coluna) {
      if (existentes->contains(tabela))
        partes << QStringLiteral("(select ") + TextoSql(tabela) + QStringLiteral(",") + coluna +
                      QStringLiteral(" from ") + tabela + QStringLiteral(" limit 1)");
    };
    perguntar(QStringLiteral("agenda"), QStringLiteral("vendagerada"));
    for (const TabelaNumeracao& t : kTabelasNumeracao)
      perguntar(QLatin1String(t.tabela),
                QLatin1String(t.tabela) == QLatin1String("mesas") ? QStringLiteral("NumeroVenda") : QStringLiteral("numero"));
    for (const auto& d : kTabelasDocumento) perguntar(QLatin1String(d[0]), QStringLiteral("documento"));
    QSet<QString> lidas;
    if (!partes.isEmpty()) {
      TConsulta q(&p.VarnelLocal);
      q.SetSQL(partes.join(QStringLiteral(" union all ")));
      try {
        for (q.Open(); !q.Eof(); q.Next()) lidas.insert(q.Fields(0).AsString());
        comLinhas = std::move(lidas);
      } catch (const ErroBanco&) {
      }
    } else {
      comLinhas = std::move(lidas);
    }
  }
  // A table takes part when the local database has it and it holds rows.
  const auto participa = [&p, &existentes, &comLinhas](const QString& tabela, const QString& coluna) {
    if (comLinhas) return comLinhas->contains(tabela.toLower());
    if (existentes) {
      if (!existentes->contains(tabela.toLower())) return false;
    } else {
      TConsulta q(&p.VarnelLocal);
      q.SetSQL(QStringLiteral("select count(*) from information_schema.tables where table_schema=database() and "
                              "table_name=:tabela"));
      q.ParamByName(QStringLiteral("tabela")) = tabela;
      try {
        q.Open();
        if (q.Fields(0).AsString().toInt() == 0) return false;
      } catch (const ErroBanco&) {
        return false;
      }
    }
    return !p.TabelaVazia(tabela, QStringLiteral("Local"), coluna);
  };
  const QString ano = QDate::currentDate().toString(QStringLiteral("yy"));

  if (participa(QStringLiteral("agenda"), QStringLiteral("vendagerada")))
    ExecutaSqlLocal(alargar(QStringLiteral("agenda"), QStringLiteral("vendagerada"), 9));

  for (const TabelaNumeracao& t : kTabelasNumeracao) {
    const QString tabela = QLatin1String(t.tabela);
    const bool mesas = tabela == QLatin1String("mesas");
    const QString coluna = mesas ? QStringLiteral("NumeroVenda") : QStringLiteral("numero");
    if (!participa(tabela, coluna)) continue;
    p.Aviso(QStringLiteral("Ajustando Numeração [") + tabela + QLatin1Char(']'));
    ExecutaSqlLocal(alargar(tabela, coluna, 9));
    if (!mesas) {
      const QString colunaAno = QLatin1String(t.colunaAno);
      if (colunaAno == QLatin1String("hoje"))
        ExecutaSqlLocal(completarAno(tabela, coluna, QString(), ano));
      else if (!colunaAno.isEmpty())
        ExecutaSqlLocal(completarAno(tabela, coluna, colunaAno, QString()));
      if (t.placa) {
        ExecutaSqlLocal(alargar(tabela, QStringLiteral("placa"), 9));
        ExecutaSqlLocal(completarAno(tabela, QStringLiteral("placa"), QStringLiteral("data"), QString()));
      }
      if (t.empresa) {
        p.Aviso(QStringLiteral("Ajustando Empresa Nula [") + tabela + QLatin1Char(']'));
        ExecutaSqlLocal(QStringLiteral("update ") + tabela + QStringLiteral(" set empresa='' where empresa is null"));
      }
    }
    p.Aviso(QString());
  }

  for (const auto& d : kTabelasDocumento) {
    const QString tabela = QLatin1String(d[0]);
    if (!participa(tabela, QStringLiteral("documento"))) continue;
    p.Aviso(QStringLiteral("Ajustando Numeração [") + tabela + QLatin1Char(']'));
    ExecutaSqlLocal(alargar(tabela, QStringLiteral("documento"), 15));
    if (*d[1]) ExecutaSqlLocal(completarAno(tabela, QStringLiteral("documento"), QLatin1String(d[1]), QString()));
    p.Aviso(QString());
  }
}
