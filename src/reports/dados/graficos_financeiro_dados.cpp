/*
 * Turns grouped sums of the ledger tables into chart rows, drill-down slices and cost-centre
 * averages. The reads that take a FiltroCpr hand cadaTabela a lambda, which builds the statement
 * for one table, appends the filter's condition, binds its parameters and adds the result to rows
 * shared by both tables. A label found in both tables therefore ends as one row, and sorting waits
 * until the second table is done. Diario and CalculaVariacaoMedia query recpag directly. Reads of
 * the ledger go through m_rede; extrate and variacaomedia are rewritten through m_tmp inside a
 * transaction.
 */
#include "reports/dados/graficos_financeiro_dados.h"

#include "reports/dados/graficos_dados.h"

#include <QHash>
#include <algorithm>
#include <map>

#include "platform/banco.h"

using namespace RegrasGraficos;

namespace {

// The order counts: rows keep the place where their label is first met, so labels of recpag come
// ahead of those found in hstconta alone.
const char* const kTabelasLedger[] = {"recpag", "hstconta"};

// Call it between SetSQL and Open, with the filter whose Condicao went into the text. Condicao is
// pasted straight after the table name, so it has to bring its own leading blank and "where".
void vincularCpr(TConsulta& q, const FiltroCpr& f) {
  for (const auto& [nome, valor] : f.Parametros) q.ParamByName(nome) = valor;
}

// The rows by the label they are kept under (case and trailing blanks
// ignored, as the work table's key finds them), in the order first met.
class LinhasPorChave {
public:
  std::vector<LinhaGrafico> Linhas;
  // Finds the row of the label or appends one. `nova` runs just on the append, so the row shows
  // the spelling met first. The reference holds until the next call, since a growing vector may
  // move its rows.
  LinhaGrafico& De(const QString& chave, const std::function<void(LinhaGrafico&)>& nova) {
    const QString k = ChaveRotulo(chave, 60);
    const auto it = m_indice.constFind(k);
    if (it != m_indice.cend()) return Linhas[size_t(*it)];
    // The size before the append is the position of the new row. A position stays valid when the
    // vector reallocates, where a pointer would not.
    m_indice.insert(k, int(Linhas.size()));
    Linhas.emplace_back();
    nova(Linhas.back());
    return Linhas.back();
  }

private:
  // Folded label to position in Linhas; rows are not removed or reordered while labels are still
  // being looked up.
  QHash<QString, int> m_indice;
};

// Pads with a zero on the left: 3 gives "03", 12 stays "12". Month keys from both tables must have
// this same form to meet on one row.
QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The column a chart groups on: one of the three date columns.
QString campoData(const FiltroCpr& f) {
  // The result is pasted into SQL as a column name and cannot be bound, so just the known names
  // pass. Any other text, an empty one included, falls back to the due date.
  const QString c = f.CampoDataGrafico.toLower();
  if (c == QLatin1String("datadocumento") || c == QLatin1String("datapagamento")) return c;
  return QStringLiteral("datavencimento");
}

}  // namespace

// Asks once which tables exist, then calls `ler` for those in list order. The pass is told for a
// missing table too, so the gauge still counts 1, 2.
void TGraficosFinanceiroDados::cadaTabela(const std::function<void(const QString&)>& ler) {
  QStringList nomes;
  for (const char* t : kTabelasLedger) nomes << QString::fromLatin1(t);
  const QSet<QString> existem = TabelasExistentesGrafico(m_rede, nomes);
  int passo = 0;
  for (const QString& t : nomes) {
    passar(++passo);
    if (existem.contains(t)) ler(t);
  }
}

// `saidas` chooses the column that receives the sums and filters nothing; which titles are read is
// up to the condition.
std::vector<LinhaGrafico> TGraficosFinanceiroDados::PorCentro(const FiltroCpr& f, bool saidas) {
  LinhasPorChave r;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    // Grouping by tipo as well, though it is not selected, returns a centre once per kind, so
    // settled or forecast is chosen for each kind by itself. With a payment period, a kind settled
    // at 80 of 100 and another settled at 0 of 50 add 80 + 50 = 130; without one, 100 + 50 = 150.
    q.SetSQL(QStringLiteral("select custoprincipal,sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao +
             QStringLiteral(" group by custoprincipal,tipo"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString centro = q.Fields(0).AsString();
      const double previsto = q.Fields(1).AsFloat(), real = q.Fields(2).AsFloat();
      LinhaGrafico& l = r.De(centro, [&](LinhaGrafico& n) { n.CustoPrincipal = centro; });
      (saidas ? l.Saida : l.Entrada) += f.PeriodoPagamento && real > 0 ? real : previsto;
    }
  });
  return r.Linhas;
}

// Unlike PorCentro, the choice between settled and forecast falls once per plan and table, over
// all kinds together. A plan with 0 settled of 40 in recpag and 70 settled of 60 in hstconta gives
// 40 + 70 = 110.
std::vector<LinhaGrafico> TGraficosFinanceiroDados::PorPlano(const FiltroCpr& f, bool saidas) {
  LinhasPorChave r;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select custosecundario,sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao +
             QStringLiteral(" group by custosecundario"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString plano = q.Fields(0).AsString();
      LinhaGrafico& l = r.De(plano, [&](LinhaGrafico& n) { n.CustoSecundario = plano; });
      (saidas ? l.Saida : l.Entrada) += ValorTitulos(q.Fields(2).AsFloat(), q.Fields(1).AsFloat());
    }
  });
  return r.Linhas;
}

std::vector<LinhaGrafico> TGraficosFinanceiroDados::MesAMes(const FiltroCpr& f, bool saidas) {
  LinhasPorChave r;
  const QString c = campoData(f);
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select month(") + c + QStringLiteral("),year(") + c +
             QStringLiteral("),sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao + QStringLiteral(" group by year(") +
             c + QStringLiteral("),month(") + c + QLatin1Char(')'));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      // Gives keys such as "03/2011", so equal months of different years stay apart.
      const QString mesAno = doisDigitos(int(q.Fields(0).AsInteger())) + QLatin1Char('/') + q.Fields(1).AsString();
      LinhaGrafico& l = r.De(mesAno, [&](LinhaGrafico& n) { n.MesAno = mesAno; });
      (saidas ? l.Saida : l.Entrada) += ValorTitulos(q.Fields(3).AsFloat(), q.Fields(2).AsFloat());
    }
  });
  // Has to follow both tables: the statements have no order by, and a month may get part of its
  // sum from each table.
  OrdenarMeses(r.Linhas);
  return r.Linhas;
}

// The statement returns a month once per kind, and SomarSaldo gets the kind with the sums, so
// several results build up one row.
std::vector<LinhaGrafico> TGraficosFinanceiroDados::SaldoLiquido(const FiltroCpr& f) {
  LinhasPorChave r;
  const QString c = campoData(f);
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select tipo,month(") + c + QStringLiteral("),year(") + c +
             QStringLiteral("),sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao +
             QStringLiteral(" group by tipo,year(") + c + QStringLiteral("),month(") + c + QLatin1Char(')'));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString mes = doisDigitos(int(q.Fields(1).AsInteger()));
      const QString mesAno = mes + QLatin1Char('/') + q.Fields(2).AsString();
      LinhaGrafico& l = r.De(mesAno, [&](LinhaGrafico& n) {
        n.MesAno = mesAno;
        // The bare month goes in Empresa beside the full month and year in MesAno.
        n.Empresa = mes;
      });
      SomarSaldo(l, q.Fields(0).AsString(), q.Fields(3).AsFloat(), q.Fields(4).AsFloat());
    }
  });
  // Compares by ChaveMesAno because the plain text would put "01/2012" before "12/2011".
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(), [](const LinhaGrafico& a, const LinhaGrafico& b) {
    return ChaveMesAno(a.MesAno) < ChaveMesAno(b.MesAno);
  });
  return r.Linhas;
}

// The rows are not sorted here; they stay in the order the companies are first met.
std::vector<LinhaGrafico> TGraficosFinanceiroDados::SaldoEmpresas(const FiltroCpr& f) {
  LinhasPorChave r;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select tipo,empresa,sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao +
             QStringLiteral(" group by tipo,empresa"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString empresa = q.Fields(1).AsString();
      LinhaGrafico& l = r.De(empresa, [&](LinhaGrafico& n) { n.Empresa = empresa; });
      SomarSaldo(l, q.Fields(0).AsString(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat());
    }
  });
  return r.Linhas;
}

std::vector<LinhaGrafico> TGraficosFinanceiroDados::Anual(const FiltroCpr& f) {
  LinhasPorChave r;
  const QString c = campoData(f);
  const bool todas = f.EmpresasGrafico == QLatin1String("Todas");
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    // For "Todas" a constant stands in the company's column, so the field numbers below hold in
    // both forms. Leaving empresa out of the grouping then sums a year over all the companies
    // admitted.
    q.SetSQL(QStringLiteral("select tipo,") + (todas ? QStringLiteral("'Todas'") : QStringLiteral("empresa")) +
             QStringLiteral(",year(") + c + QStringLiteral("),sum(valorprevisto),sum(valorreal) from ") + t + f.Condicao +
             QStringLiteral(" group by tipo,") + (todas ? QString() : QStringLiteral("empresa,")) + QStringLiteral("year(") +
             c + QLatin1Char(')'));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString empresa = q.Fields(1).AsString(), ano = q.Fields(2).AsString();
      // The separator keeps company and year distinct inside one key, so each company has a row
      // per year.
      LinhaGrafico& l = r.De(empresa + QLatin1Char('\x1f') + ano, [&](LinhaGrafico& n) {
        n.Empresa = empresa;
        n.MesAno = ano;
        // The label drawn: "(2011)" for all companies together, or the company's name, a blank and
        // "(2011)".
        n.CustoPrincipal = (todas ? QString() : empresa + QLatin1Char(' ')) + QLatin1Char('(') + ano + QLatin1Char(')');
      });
      SomarSaldo(l, q.Fields(0).AsString(), q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), true);
    }
  });
  // Years compare as text, which agrees with their number while they have four digits.
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(), [](const LinhaGrafico& a, const LinhaGrafico& b) {
    return std::pair(a.Empresa, a.MesAno) < std::pair(b.Empresa, b.MesAno);
  });
  return r.Linhas;
}

std::vector<LinhaGrafico> TGraficosFinanceiroDados::Previsao(const FiltroCpr& f) {
  LinhasPorChave r;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    // Grouped by month without the year, so January 2011 and January 2012 share a row. Column 5,
    // the earliest due date, sets the order: titles due from November 2011 to February 2012 come
    // as 11, 12, 01, 02. This chart ignores CampoDataGrafico.
    q.SetSQL(QStringLiteral("select tipo,month(datavencimento),sum(valorprevisto),sum(valorreal),min(datavencimento) "
                            "from ") +
             t + f.Condicao + QStringLiteral(" group by tipo,month(datavencimento) order by 5,1"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString mes = doisDigitos(int(q.Fields(1).AsInteger()));
      LinhaGrafico& l = r.De(mes, [&](LinhaGrafico& n) { n.Empresa = mes; });
      SomarSaldo(l, q.Fields(0).AsString(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat());
    }
  });
  return r.Linhas;
}

std::vector<LinhaGrafico> TGraficosFinanceiroDados::Diario(const QDate& inicio, const QDate& fim) {
  std::vector<LinhaGrafico> r;
  passar(1);
  TConsulta q(&m_rede);
  // Both ends of the period count. Grouping by day number adds the 5th of one month to the 5th of
  // another when the period spans several. A null tipolancamento fails the <> test, so those
  // titles stay out.
  q.SetSQL(QStringLiteral(
      "select day(datapagamento),sum(valorreal) from recpag where datapagamento>=:inicio and datapagamento<=:fim "
      "and tipo in ('3','6') and tipolancamento<>'DISTRIBUIDOR' group by day(datapagamento) order by 1"));
  q.ParamByName(QStringLiteral("inicio")) = inicio.toString(QStringLiteral("yyyy-MM-dd"));
  q.ParamByName(QStringLiteral("fim")) = fim.toString(QStringLiteral("yyyy-MM-dd"));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    LinhaGrafico l;
    l.MesAno = doisDigitos(int(q.Fields(0).AsInteger()));
    l.Month = double(q.Fields(0).AsInteger());
    l.Despesas = q.Fields(1).AsFloat();
    r.push_back(l);
  }
  return r;
}

std::vector<LinhaExtrato> TGraficosFinanceiroDados::Extratificar(const FiltroCpr& f, bool porTitulo) {
  std::vector<LinhaExtrato> r;
  QHash<QString, size_t> indice;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    // Both forms return the same columns, so one loop serves them. The difference is where the
    // forecast steps in: titles settled 100 of 100 and 0 of 50 give 100 from the plan's sums, but
    // 100 + 50 = 150 title by title.
    q.SetSQL(porTitulo ? QStringLiteral("select custosecundario,valorreal,valorprevisto from ") + t + f.Condicao
                       : QStringLiteral("select custosecundario,sum(valorreal),sum(valorprevisto) from ") + t + f.Condicao +
                             QStringLiteral(" group by custosecundario"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString plano = q.Fields(0).AsString();
      // The width of 90 matches the cut GravarExtrato applies to the label.
      const QString k = ChaveRotulo(plano, 90);
      if (!indice.contains(k)) {
        indice.insert(k, r.size());
        // Registro stays empty because a slice may gather many titles.
        r.push_back({plano, 0, QString()});
      }
      r[indice.value(k)].Saldo += ValorTitulos(q.Fields(1).AsFloat(), q.Fields(2).AsFloat());
    }
  });
  return r;
}

std::vector<LinhaExtrato> TGraficosFinanceiroDados::Historico(const FiltroCpr& f) {
  std::vector<LinhaExtrato> r;
  cadaTabela([&](const QString& t) {
    TConsulta q(&m_rede);
    // The sort works inside one table: the titles of recpag come first, then those of hstconta,
    // each list from the smallest settled value and then the smallest forecast.
    q.SetSQL(QStringLiteral("select recno,historico,valorreal,valorprevisto from ") + t + f.Condicao +
             QStringLiteral(" order by valorreal,valorprevisto"));
    vincularCpr(q, f);
    q.Open();
    for (; !q.Eof(); q.Next())
      r.push_back({q.Fields(1).AsString(), ValorTitulos(q.Fields(2).AsFloat(), q.Fields(3).AsFloat()),
                   q.Fields(0).AsString()});
  });
  return r;
}

// Emptying and refilling are confirmed together. An empty list skips the loop and leaves the table
// empty.
void TGraficosFinanceiroDados::GravarExtrato(const std::vector<LinhaExtrato>& linhas) {
  TTransacao t(m_tmp);
  m_tmp.Executar(QStringLiteral("delete from extrate"));
  // Limits the length of a statement: 1200 rows go out as 500, 500 and 200.
  constexpr size_t kPorInsert = 500;
  for (size_t inicio = 0; inicio < linhas.size(); inicio += kPorInsert) {
    QByteArray sql = QByteArrayLiteral("insert into extrate (CustoSecundario,Saldo,Registro) values ");
    for (size_t i = inicio; i < std::min(linhas.size(), inicio + kPorInsert); ++i) {
      // Compared with the start of the batch, not with 0, since each batch opens its own list of
      // values.
      if (i > inicio) sql += ',';
      sql += '(';
      AnexarTextoSql(sql, linhas[i].Rotulo.left(90));
      sql += ',';
      AnexarLiteralSql(sql, linhas[i].Saldo);
      sql += ',';
      AnexarTextoSql(sql, linhas[i].Registro.left(10));
      sql += ')';
    }
    m_tmp.ExecutarLatin1(sql);
  }
  t.Confirmar();
}

// `ordem` is pasted as SQL text, so it must be a complete "order by" clause or empty.
std::vector<LinhaExtrato> TGraficosFinanceiroDados::LerExtrato(const QString& ordem) {
  TConsulta q(&m_tmp);
  q.SetSQL(QStringLiteral("select CustoSecundario,Saldo,Registro from extrate ") + ordem);
  q.Open();
  std::vector<LinhaExtrato> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsString()});
  return r;
}

std::vector<LinhaVariacao> TGraficosFinanceiroDados::CalculaVariacaoMedia(ModoVariacao modo, const QString& centro,
                                                                           const QDate& inicio, const QDate& fim) {
  // The pairs of the mode: a centre's own pairs, one per centre, or one per plan.
  TConsulta pares(&m_rede);
  // The condition for one exact pair, used as it stands by `Um`; the other modes replace it with a
  // test on a single column.
  QString porCentro = QStringLiteral("custoprincipal=:principal and custosecundario=:secundario");
  if (modo == ModoVariacao::Um) {
    pares.SetSQL(QStringLiteral("select principal,secundario from prisec where principal=:centro order by secundario"));
    pares.ParamByName(QStringLiteral("centro")) = centro;
  } else if (modo == ModoVariacao::TodosPrincipais) {
    // min(secundario) just fills the second column with one plan as a sample; the sums of this
    // mode do not test it.
    pares.SetSQL(QStringLiteral("select principal,min(secundario) from prisec group by principal order by principal"));
    porCentro = QStringLiteral("custoprincipal=:principal");
  } else {
    pares.SetSQL(QStringLiteral("select min(principal),secundario from prisec group by secundario order by secundario"));
    porCentro = QStringLiteral("custosecundario=:secundario");
  }
  passar(1);
  pares.Open();
  std::vector<LinhaVariacao> r;
  for (; !pares.Eof(); pares.Next()) {
    LinhaVariacao l;
    l.Principal = pares.Fields(0).AsString();
    l.Secundario = pares.Fields(1).AsString();
    if (l.Principal.trimmed().isEmpty() && modo != ModoVariacao::TodosSecundarios) continue;
    // The paid payables of the pair per month of the year (equal months of
    // different years as one), and its settled total of every kind.
    TConsulta q(&m_rede);
    // The later year names a merged month: January 2010 and January 2011 become one entry under
    // 2011, counted once in TotaldeMes. Order is by month number, so a period from November to
    // February lists 1, 2, 11, 12.
    q.SetSQL(QStringLiteral("select month(datapagamento),max(year(datapagamento)),sum(valorreal) from recpag where ") +
             porCentro +
             QStringLiteral(" and tipo='3' and datapagamento between :inicio and :fim group by month(datapagamento) "
                            "order by 1"));
    // Both names are bound in every mode, although porCentro may mention just one, so this relies
    // on ParamByName accepting a name the statement lacks.
    q.ParamByName(QStringLiteral("principal")) = l.Principal;
    q.ParamByName(QStringLiteral("secundario")) = l.Secundario;
    q.ParamByName(QStringLiteral("inicio")) = inicio.toString(QStringLiteral("yyyy-MM-dd"));
    q.ParamByName(QStringLiteral("fim")) = fim.toString(QStringLiteral("yyyy-MM-dd"));
    q.Open();
    std::vector<double> valores;
    for (; !q.Eof(); q.Next()) {
      l.Meses.push_back({RotuloMesAno(int(q.Fields(0).AsInteger()), int(q.Fields(1).AsInteger())), q.Fields(2).AsFloat()});
      valores.push_back(q.Fields(2).AsFloat());
    }
    l.TotaldeMes = int(l.Meses.size());
    // Leaves the pair out before the average, which would otherwise divide by zero months.
    if (l.TotaldeMes == 0) continue;
    // The query object is reused with new text, so the parameters are bound again. Without the
    // test on tipo, this total can exceed the sum of the months above.
    q.SetSQL(QStringLiteral("select sum(valorreal) from recpag where ") + porCentro +
             QStringLiteral(" and datapagamento between :inicio and :fim"));
    q.ParamByName(QStringLiteral("principal")) = l.Principal;
    q.ParamByName(QStringLiteral("secundario")) = l.Secundario;
    q.ParamByName(QStringLiteral("inicio")) = inicio.toString(QStringLiteral("yyyy-MM-dd"));
    q.ParamByName(QStringLiteral("fim")) = fim.toString(QStringLiteral("yyyy-MM-dd"));
    q.Open();
    // A sum without group by returns exactly one row, so no Eof test is needed.
    l.ValorReal = q.Fields(0).AsFloat();
    l.TotalMedia = MediaInteira(l.ValorReal, l.TotaldeMes);
    l.Variacao = RegrasGraficos::Variacao(valores, l.TotalMedia);
    r.push_back(std::move(l));
  }
  // Equal variations keep the order of the prisec query.
  std::stable_sort(r.begin(), r.end(), [](const LinhaVariacao& a, const LinhaVariacao& b) { return a.Variacao > b.Variacao; });
  passar(2);
  // Opened after the ledger has been read, so an error in those reads leaves the previous contents
  // of variacaomedia in place.
  TTransacao t(m_tmp);
  m_tmp.Executar(QStringLiteral("delete from variacaomedia"));
  for (const auto& l : r) {
    QByteArray sql = QByteArrayLiteral(
        "insert into variacaomedia (principal,secundario,TotalMedia,variacao,TotaldeMes,valorreal) values (");
    AnexarTextoSql(sql, l.Principal);
    sql += ',';
    AnexarTextoSql(sql, l.Secundario);
    // The order must match the column list of the insert. TotaldeMes is converted because the
    // braced list needs a single type. The months themselves are not stored; they go back just in
    // the returned rows.
    for (double v : {l.TotalMedia, l.Variacao, double(l.TotaldeMes), l.ValorReal}) {
      sql += ',';
      AnexarLiteralSql(sql, v);
    }
    sql += ')';
    m_tmp.ExecutarLatin1(sql);
  }
  t.Confirmar();
  return r;
}
