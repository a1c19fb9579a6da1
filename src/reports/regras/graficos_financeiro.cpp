/*
 * Builds the conditions, totals and chart layouts of the financial charts. MontarFiltroCpr turns
 * the window's choices into a FiltroCpr: a " where " text with named placeholders, the values to
 * bind to them, and the title; ComColuna can then narrow it by one more column, and
 * FiltroEmpresaCpr builds a lighter one. SomarSaldo adds titles to a LinhaGrafico, after which
 * CortarPizzaCpr prepares the rows for a pie and OrdenarMeses for a line by month.
 * DesenhoFinanceiro names the columns to draw, which are the ones those steps fill. Condition and
 * bound values belong together and must travel as a pair.
 */
#include "reports/regras/graficos_financeiro.h"

#include <algorithm>
#include <cmath>

#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace RegrasGraficos {

namespace {

// The list shows the entries in this order, as ItensFinanceiro does not sort them.
// TipoFinanceiroDoItem compares the texts exactly, so a changed spelling changes the key as well.
const std::pair<const char*, TipoFinanceiro> kItensFinanceiro[] = {
    {"Comparativo Anual", TipoFinanceiro::ComparativoAnual},
    {"Comparativo de Saldo Líquido entre Empresas", TipoFinanceiro::ComparativoEmpresas},
    {"Distribuíção de Entradas", TipoFinanceiro::Entradas},
    {"Distribuíção de Saídas", TipoFinanceiro::Saidas},
    {"Multiplos Gráficos Lineares", TipoFinanceiro::Multiplos},
    {"Previsão de Lucro", TipoFinanceiro::PrevisaoLucro},
    {"Saldo Líquido", TipoFinanceiro::SaldoLiquido},
    {"Total de receitas e despesas diário", TipoFinanceiro::Diario},
};

const char* const kSemDistribuidor = "TipoLancamento<>'DISTRIBUIDOR'";

// The condition's clauses and its bound values.
class MontagemCpr {
public:
  QStringList Clausulas;
  std::vector<std::pair<QString, QString>> Parametros;
  // The number of values stored so far makes the name, so the first is p0 and the next p1. Names
  // stay unique because values are only ever added. They are bound by name, so it does not matter
  // which of two values in one expression is stored first.
  QString Valor(const QString& v) {
    const QString nome = QStringLiteral("p") + QString::number(Parametros.size());
    Parametros.emplace_back(nome, v);
    return QLatin1Char(':') + nome;
  }
  QString Data(const QString& digitada) {
    QDate d;
    RotinasValidacao::LeData(digitada, &d);
    // A date that cannot be read is bound as an empty text; the clause stays in the condition.
    return Valor(d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString());
  }
  void Tipos(const char* tipos) {
    Clausulas << QString::fromLatin1(tipos) + QStringLiteral(" and ") + QString::fromLatin1(kSemDistribuidor);
  }
  void Periodo(const char* coluna, const PeriodoCpr& p) {
    const QString c = QString::fromLatin1(coluna);
    Clausulas << c + QStringLiteral(">=") + Data(p.Inicio) + QStringLiteral(" and ") + c + QStringLiteral("<=") +
                     Data(p.Fim);
  }
};

}  // namespace

QStringList ItensFinanceiro() {
  QStringList r;
  for (const auto& [t, tipo] : kItensFinanceiro) r << QString::fromUtf8(t);
  return r;
}

TipoFinanceiro TipoFinanceiroDoItem(const QString& item) {
  for (const auto& [t, tipo] : kItensFinanceiro)
    if (item == QString::fromUtf8(t)) return tipo;
  return TipoFinanceiro::Nenhum;
}

QString ItemFinanceiro(TipoFinanceiro tipo) {
  for (const auto& [t, k] : kItensFinanceiro)
    if (k == tipo) return QString::fromUtf8(t);
  return {};
}

// Only the first character of the start date counts: "  /  /    " is not a period, and an end date
// alone does not make one.
bool PeriodoCpr::Dado() const { return !Inicio.isEmpty() && Inicio.at(0).isDigit(); }

FiltroCpr MontarFiltroCpr(const EntradaCpr& e, const QString& empresasGrafico) {
  FiltroCpr f;
  f.EmpresasGrafico = empresasGrafico;
  MontagemCpr m;
  const TipoFinanceiro k = e.Tipo;
  // With one centre or plan chosen, the kinds are left to the `alvo` step below, which picks them
  // according to the periods given; the general lists for the two distributions are then skipped.
  const bool umAlvo = e.Alvo == AlvoFinanceiro::UmCentro || e.Alvo == AlvoFinanceiro::UmPlano;
  // Kinds are compared as the one-character texts they are: a number would
  // have the server convert every title's kind before comparing it.
  if (k == TipoFinanceiro::ComparativoAnual) m.Tipos("tipo in ('1','2','3','4','5','6')");
  if (k == TipoFinanceiro::Saidas && !umAlvo) m.Tipos("tipo in ('1','3','5','6')");
  if (k == TipoFinanceiro::Entradas && !umAlvo) m.Tipos("tipo in ('2','4')");
  // Each period given narrows the titles; the title names the last one, and
  // the month charts group on its column.
  const auto periodo = [&](const PeriodoCpr& p, const char* coluna, const char* campo, const char* nome) {
    if (!p.Dado()) return;
    f.CampoDataGrafico = QString::fromLatin1(campo);
    m.Periodo(coluna, p);
    f.TituloGrafico = QLatin1Char('(') + QString::fromUtf8(nome) + QStringLiteral(">=") + p.Inicio + QStringLiteral(")(") +
                      QString::fromUtf8(nome) + QStringLiteral("<=") + p.Fim + QLatin1Char(')');
  };
  // The order of these three calls is the precedence: each given period adds its clause, but the
  // title and CampoDataGrafico are overwritten. With due and payment dates both given, both narrow
  // the titles and the chart groups on datapagamento.
  periodo(e.Vencimento, "DataVencimento", "datavencimento", "Vencimento");
  periodo(e.Emissao, "DataDocumento", "datadocumento", "Emissão");
  periodo(e.Pagamento, "DataPagamento", "datapagamento", "Pagamento");
  f.PeriodoPagamento = e.Pagamento.Dado();
  if (e.AlvoVisivel) {
    if (e.Alvo == AlvoFinanceiro::TodosCentros) f.TituloGrafico += QStringLiteral("(Centro de Resultado)");
    if (e.Alvo == AlvoFinanceiro::TodosPlanos) f.TituloGrafico += QStringLiteral("(Plano de Contas)");
  }
  // A centre or a plan narrows the two distributions only (a name left in a
  // hidden edit of another kind is ignored).
  const bool vencimentoOuEmissao = e.Vencimento.Dado() || e.Emissao.Dado();
  const auto alvo = [&](const QString& nome, const char* coluna, const char* titulo) {
    if (!Distribuicao(k) || nome.trimmed().isEmpty()) return;
    f.TituloGrafico += QLatin1Char('(') + QString::fromUtf8(titulo) + QLatin1Char('=') + nome + QLatin1Char(')');
    // Kinds 1, 2 and 5 are the open ones in SomarSaldo. They are let in only with a due or issue
    // period: exits of one centre by payment date alone use kinds 3 and 6, by due date 1, 3, 5 and
    // 6.
    const char* tipos = k == TipoFinanceiro::Saidas
                            ? (vencimentoOuEmissao ? "tipo in ('1','3','5','6')" : "tipo in ('3','6')")
                            : (vencimentoOuEmissao ? "tipo in ('2','4')" : "tipo in ('4')");
    m.Clausulas << QString::fromLatin1(tipos) + QStringLiteral(" and ") + QString::fromLatin1(coluna) +
                       QLatin1Char('=') + m.Valor(nome) + QStringLiteral(" and ") + QString::fromLatin1(kSemDistribuidor);
  };
  alvo(e.Centro, "CustoPrincipal", "Centro de Resultado");
  alvo(e.Plano, "CustoSecundario", "Plano de Contas");
  // The title is assigned here, not extended, so the period and target texts are dropped. This has
  // to stay after those steps and before the companies, whose text is still appended.
  if (k == TipoFinanceiro::PrevisaoLucro) {
    f.TituloGrafico = QStringLiteral("(Previsão de Lucro)");
    m.Tipos("tipo in ('1','2','3','4','5','6')");
  }
  if (k == TipoFinanceiro::SaldoLiquido || k == TipoFinanceiro::ComparativoEmpresas) {
    f.TituloGrafico = QStringLiteral("(Saldo Líquido)");
    m.Tipos(vencimentoOuEmissao ? "tipo in ('1','2','3','4','5','6')"
                                : "tipo in ('3','4','6')");
  }
  if (e.EmpresasVisiveis) {
    QStringList empresas;
    int marcadas = 0;
    QString unica;
    for (const auto& emp : e.Empresas)
      if (emp.Marcada) {
        ++marcadas;
        unica = emp.Nome;
        empresas << QStringLiteral("Empresa=") + m.Valor(emp.Nome);
      }
    if (!empresas.isEmpty()) m.Clausulas << QLatin1Char('(') + empresas.join(QStringLiteral(" or ")) + QLatin1Char(')');
    // With three companies, two ticked give "(Emp:Varias)" and three "(Emp:Todas)"; one of three
    // adds nothing to the title and leaves EmpresasGrafico at "Varias". When the list holds a
    // single company and it is ticked, the title shows its name and EmpresasGrafico says "Todas".
    if (!f.TituloGrafico.contains(QStringLiteral("Emp:"))) {
      f.EmpresasGrafico = QStringLiteral("Varias");
      const int todas = int(e.Empresas.size());
      if (marcadas > 1 && marcadas < todas) f.TituloGrafico += QStringLiteral("(Emp:Varias)");
      if (marcadas == todas && todas > 0) {
        f.TituloGrafico += todas == 1 ? QStringLiteral("(Emp:") + unica + QLatin1Char(')') : QStringLiteral("(Emp:Todas)");
        f.EmpresasGrafico = QStringLiteral("Todas");
      }
    }
  }
  // With a payment period only titles settled by a positive amount count.
  if (k != TipoFinanceiro::PrevisaoLucro && f.PeriodoPagamento) m.Clausulas << QStringLiteral("ValorReal>0");
  // Either empty or starting with " where ": ComColuna tests for exactly this to choose its
  // joining word.
  f.Condicao = m.Clausulas.isEmpty() ? QString() : QStringLiteral(" where ") + m.Clausulas.join(QStringLiteral(" and "));
  f.Parametros = std::move(m.Parametros);
  return f;
}

// Works on its own copy and returns it, so one base filter can serve several columns. Numbering
// goes on from the values already there: with p0 and p1 present it adds " and " + coluna + "=:p2".
// `coluna` goes into the SQL text as it is, so it must be a column name and not typed text;
// `valor` is bound.
FiltroCpr ComColuna(FiltroCpr f, const QString& coluna, const QString& valor) {
  const QString nome = QStringLiteral("p") + QString::number(f.Parametros.size());
  f.Parametros.emplace_back(nome, valor);
  f.Condicao += (f.Condicao.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + coluna +
                QStringLiteral("=:") + nome;
  return f;
}

// Sets neither title nor grouping column. All the given periods apply together. The centre narrows
// only when a distribution runs over all centres, and then to settled kinds: 3 and 6 for exits, 4
// for entries.
FiltroCpr FiltroEmpresaCpr(const EntradaCpr& e, const QString& centro) {
  FiltroCpr f;
  MontagemCpr m;
  if (e.Pagamento.Dado()) m.Periodo("DataPagamento", e.Pagamento);
  if (e.Vencimento.Dado()) m.Periodo("DataVencimento", e.Vencimento);
  if (e.Emissao.Dado()) m.Periodo("DataDocumento", e.Emissao);
  if (e.EmpresasVisiveis) {
    QStringList empresas;
    for (const auto& emp : e.Empresas)
      if (emp.Marcada) empresas << QStringLiteral("Empresa=") + m.Valor(emp.Nome);
    if (!empresas.isEmpty()) m.Clausulas << QLatin1Char('(') + empresas.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  if (e.Alvo == AlvoFinanceiro::TodosCentros && Distribuicao(e.Tipo))
    m.Clausulas << QStringLiteral("CustoPrincipal=") + m.Valor(centro) +
                       (e.Tipo == TipoFinanceiro::Saidas ? QStringLiteral(" and tipo in ('3','6') and ")
                                                         : QStringLiteral(" and tipo in ('4') and ")) +
                       QString::fromLatin1(kSemDistribuidor);
  f.Condicao = m.Clausulas.isEmpty() ? QString() : QStringLiteral(" where ") + m.Clausulas.join(QStringLiteral(" and "));
  f.Parametros = std::move(m.Parametros);
  return f;
}

// Open kinds (1, 2, 5) count with the expected amount, settled ones (3, 4, 6) with the real one,
// and `soLiquidados` skips the open ones. Kind 2 expected at 100, kind 3 paid at 30 and kind 6
// paid at 10 give ReceitaBruta 100, Despesas 30, Comissoes 10 and ReceitaLiquida 60. A kind that
// is not a number reads as 0 and adds nothing.
void SomarSaldo(LinhaGrafico& l, const QString& tipo, double previsto, double real, bool soLiquidados) {
  const int t = tipo.trimmed().toInt();
  const bool aberto = t == 1 || t == 2 || t == 5;
  if (aberto && soLiquidados) return;
  const double v = aberto ? previsto : real;
  if (t == 2 || t == 4) l.ReceitaBruta += v;
  if (t == 1 || t == 3) l.Despesas += v;
  if (t == 5 || t == 6) l.Comissoes += v;
  // Worked out again from the three totals on each call, so it stays right whatever order the
  // titles come in.
  l.ReceitaLiquida = l.ReceitaBruta - l.Despesas - l.Comissoes;
}

double TotalCpr(const std::vector<LinhaGrafico>& linhas, bool saidas) {
  double s = 0;
  for (const auto& l : linhas) s += saidas ? l.Saida : l.Entrada;
  return s;
}

// Exits 60, 25, 10 and 5 with 2 slices keep 60 and 25 and merge the others into 15, with
// Percentual1 15 and Percentual 85. A count of 0 or less merges every row. When the merged sum is
// not above 0, the cut rows are dropped without a replacement.
std::vector<LinhaGrafico> CortarPizzaCpr(std::vector<LinhaGrafico> linhas, bool saidas, bool porPlano, int pedacos) {
  // Taken before the cut, so that the shares of the kept rows and of the merged one refer to the
  // same whole.
  const double total = TotalCpr(linhas, saidas);
  const auto partes = [&](LinhaGrafico& l) {
    l.Percentual1 = Participacao(saidas ? l.Saida : l.Entrada, total);
    l.Percentual = 100 - l.Percentual1;
  };
  for (auto& l : linhas) partes(l);
  // Percentual is the complement of the share, so ascending order puts the largest slice first.
  // With a zero total every row has 100 and the order stays as it was.
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const LinhaGrafico& a, const LinhaGrafico& b) { return a.Percentual < b.Percentual; });
  double outros = 0;
  for (size_t i = size_t(std::max(0, pedacos)); i < linhas.size(); ++i) outros += saidas ? linhas[i].Saida : linhas[i].Entrada;
  if (linhas.size() > size_t(std::max(0, pedacos))) linhas.resize(size_t(std::max(0, pedacos)));
  if (outros > 0) {
    LinhaGrafico a;
    (porPlano ? a.CustoSecundario : a.CustoPrincipal) = QString::fromUtf8(kAglutinados);
    (saidas ? a.Saida : a.Entrada) = outros;
    partes(a);
    linhas.push_back(a);
  }
  return linhas;
}

// "3/2026" becomes "03/2026"; a text whose slash is not its second character comes back unchanged.
QString MesAnoDoisDigitos(const QString& mesAno) {
  return mesAno.indexOf(QLatin1Char('/')) == 1 ? QLatin1Char('0') + mesAno : mesAno;
}

// Year times 100 plus month sorts across years: "12/2025" gives 202512 and "01/2026" gives 202601,
// where comparing the texts would put January first. A missing or unreadable part counts as 0.
int ChaveMesAno(const QString& mesAno) {
  const QStringList p = mesAno.split(QLatin1Char('/'));
  return p.value(1).toInt() * 100 + p.value(0).toInt();
}

void OrdenarMeses(std::vector<LinhaGrafico>& linhas) {
  for (auto& l : linhas) l.MesAno = MesAnoDoisDigitos(l.MesAno);
  std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaGrafico& a, const LinhaGrafico& b) {
    return ChaveMesAno(a.MesAno) < ChaveMesAno(b.MesAno);
  });
  double entrada = 0, saida = 0;
  for (const auto& l : linhas) {
    entrada += l.Entrada;
    saida += l.Saida;
  }
  // The average runs over the rows present, so a month without a row does not lower it: Entrada
  // 100 and 300 give 200. Every row gets the same average, which makes the "Média" series a level
  // line. Month becomes the row's position from 1, not the calendar month.
  const double n = double(linhas.size());
  int posicao = 0;
  for (auto& l : linhas) {
    l.MediaEntrada = n > 0 ? entrada / n : 0;
    l.MediaSaida = n > 0 ? saida / n : 0;
    l.Month = ++posicao;
  }
}

// The fields of each series are given by position: name, pie, title, label column, value column
// and, where present, line. Kinds not handled in the switch give no series but keep the default
// order.
DesenhoEstoque DesenhoFinanceiro(TipoFinanceiro tipo, AlvoFinanceiro alvo) {
  DesenhoEstoque d;
  d.Ordem = QStringLiteral("order by recno");
  const auto quatroBarras = [&d](const char* rotulo) {
    const QString r = QString::fromLatin1(rotulo);
    d.Series = {{QStringLiteral("Series8"), false, QStringLiteral("Receita Bruta"), r, QStringLiteral("ReceitaBruta")},
                {QStringLiteral("Series9"), false, QStringLiteral("Despesas"), r, QStringLiteral("Despesas")},
                {QStringLiteral("Series10"), false, QStringLiteral("Comissões Pagas"), r, QStringLiteral("Comissoes")},
                {QStringLiteral("Series11"), false, QStringLiteral("Receita Líquida"), r,
                 QStringLiteral("ReceitaLiquida")}};
  };
  switch (tipo) {
    case TipoFinanceiro::SaldoLiquido: quatroBarras("MesAno"); break;
    case TipoFinanceiro::ComparativoEmpresas:
    case TipoFinanceiro::PrevisaoLucro: quatroBarras("Empresa"); break;
    case TipoFinanceiro::ComparativoAnual: quatroBarras("CustoPrincipal"); break;
    case TipoFinanceiro::Diario:
      d.Series = {{QStringLiteral("Series8"), false, QStringLiteral("Despesas"), QStringLiteral("MesAno"),
                   QStringLiteral("Despesas")}};
      break;
    case TipoFinanceiro::Entradas:
    case TipoFinanceiro::Saidas: {
      const bool saidas = tipo == TipoFinanceiro::Saidas;
      const QString valor = saidas ? QStringLiteral("Saida") : QStringLiteral("Entrada");
      // Over all centres or all plans the chart is a pie, read by ascending Percentual so the
      // largest slice comes first, as CortarPizzaCpr sorts. Otherwise it is two lines by month,
      // whose average column OrdenarMeses fills.
      if (alvo == AlvoFinanceiro::TodosCentros || alvo == AlvoFinanceiro::TodosPlanos) {
        d.Series = {{QStringLiteral("Series1"), true, QString(),
                     alvo == AlvoFinanceiro::TodosCentros ? QStringLiteral("CustoPrincipal") : QStringLiteral("CustoSecundario"),
                     valor}};
        d.Ordem = QStringLiteral("order by Percentual,recno");
      } else {
        d.Series = {{QStringLiteral("Series2"), false, saidas ? QStringLiteral("Saídas") : QStringLiteral("Entradas"),
                     QStringLiteral("MesAno"), valor, true},
                    {QStringLiteral("Series5"), false, QStringLiteral("Média"), QStringLiteral("MesAno"),
                     saidas ? QStringLiteral("MediaSaida") : QStringLiteral("MediaEntrada"), true}};
      }
      break;
    }
    default: break;
  }
  return d;
}

QString ValorTitulo(double v, const QString& moeda, int decimais) {
  return moeda + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(v, decimais, 10);
}

// Drops the decimals instead of rounding: 1000 over 3 months gives 333, and 800 over 3 gives 266.
// No months give 0.
double MediaInteira(double total, int meses) { return meses > 0 ? std::trunc(total / meses) : 0; }

// The best month as a multiple of the average: months 100 and 300 with average 200 give 1.5. The
// search starts at 0, so an empty list gives 0 and the result is never negative.
double Variacao(const std::vector<double>& meses, double media) {
  if (media == 0) return 0;
  double v = 0;
  for (double m : meses) v = std::max(v, m / media);
  return v;
}

QString TituloVariacao(const QString& rotulo, double media, double variacao) {
  return rotulo + QStringLiteral(" - Media Grafico : [") + RotinasNumero::TextoGeral(media) + QStringLiteral("] - Variação Grafico : [") +
         RotinasNumero::TextoGeral(variacao) + QLatin1Char(']');
}

// Month 3 of 2026 gives "Marco 2026"; a month outside 1 to 12 gives the year alone. The names are
// read as Latin-1, so an accented name saved as UTF-8 would come out garbled.
QString RotuloMesAno(int mes, int ano) {
  static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Marco",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  return mes >= 1 && mes <= 12 ? QString::fromLatin1(kMeses[mes - 1]) + QLatin1Char(' ') + QString::number(ano)
                               : QString::number(ano);
}

}  // namespace RegrasGraficos
