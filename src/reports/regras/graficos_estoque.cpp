/*
 * Turns the choices made for a stock chart into a query condition, and its rows into slices and
 * series. MontarFiltro gathers dates, seller, companies and document kinds into a FiltroGrafico,
 * whose Condicao writes them as SQL. The rows are LinhaGrafico values: LinhaDoRotulo finds or adds
 * them by label, the percentage functions fill their shares, and CortarPorEntrada or AglutinarApos
 * merges the smaller ones. DesenhoDoTipo names the columns to draw, which ValorDaColuna and
 * TextoDaColuna read back from a row. Shares must be worked out before a cut, as the cuts leave
 * the shares of the rows they keep untouched.
 */
#include "reports/regras/graficos_estoque.h"

#include <algorithm>

#include "platform/banco.h"
#include "shared/rotinas_numero.h"

namespace RegrasGraficos {

const char* const kDescontos = "Descontos";
const char* const kAglutinados = "Aglutinados";
const char* const kEmBranco = "Em Branco";
const char* const kSemProduto = "Produto não Encontrado";
const char* const kSemInformacao = "SEM INFORMAÇÃO";

namespace {

struct ItemTipoGrafico {
  const char* texto;
  TipoEstoque tipo;
};

// The texts are both what the list shows and the key TipoDoItem looks for, compared exactly with
// accents and capitals. Each kind stands here once, so ItemDoTipo and TipoDoItem undo each other;
// Nenhum has no entry and gives an empty text.
const ItemTipoGrafico kItensGrafico[] = {
    {"Comparativo entre Entrada e Saída", TipoEstoque::Comparativo},
    {"Comparativo entre mês a mês linear", TipoEstoque::MesLinear},
    {"Melhor Vendedor", TipoEstoque::MelhorVendedor},
    {"Movimento no Ano por Mês", TipoEstoque::MesAno},
    {"Movimento por Dia", TipoEstoque::Dia},
    {"Movimento por Mídia", TipoEstoque::Midia},
    {"Venda / Pedido / O.S. por Atividade do Cliente", TipoEstoque::Atividade},
    {"Venda / Pedido / Ordem Serviço / Ordem Produção", TipoEstoque::Grupo},
};

// An invalid date becomes the SQL word null. A comparison with null is never true, so a condition
// built with it selects no rows.
QString dataSqlGrafico(const QDate& d) {
  return d.isValid() ? QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')
                     : QStringLiteral("null");
}

double somaGrafico(const std::vector<LinhaGrafico>& linhas, double LinhaGrafico::*campo) {
  double s = 0;
  for (const auto& l : linhas) s += l.*campo;
  return s;
}

// The merged row carries its share of Saldo in Percentual1 and the complement in Percentual: a
// Saldo of 25 in a sum of 100 gives 25 and 75. Over a zero sum they are 0 and 100.
LinhaGrafico aglutinadosGrafico(double entrada, double saldo, double somaSaldo) {
  LinhaGrafico a;
  a.CustoPrincipal = QString::fromUtf8(kAglutinados);
  a.Entrada = entrada;
  a.Saldo = saldo;
  a.Percentual = 100 - Participacao(saldo, somaSaldo);
  a.Percentual1 = 100 - a.Percentual;
  return a;
}

}  // namespace

QStringList ItensEstoque() {
  QStringList l;
  for (const auto& i : kItensGrafico) l << QString::fromUtf8(i.texto);
  l.sort();
  return l;
}

TipoEstoque TipoDoItem(const QString& item) {
  for (const auto& i : kItensGrafico)
    if (item == QString::fromUtf8(i.texto)) return i.tipo;
  return TipoEstoque::Nenhum;
}

QString ItemDoTipo(TipoEstoque tipo) {
  for (const auto& i : kItensGrafico)
    if (i.tipo == tipo) return QString::fromUtf8(i.texto);
  return QString();
}

OpcoesEstoque OpcoesDoTipo(TipoEstoque tipo) {
  OpcoesEstoque o;
  switch (tipo) {
    case TipoEstoque::Grupo: o.Alvo = o.Foco = true; break;
    case TipoEstoque::MesAno:
    case TipoEstoque::Dia:
    case TipoEstoque::Comparativo: o.Foco = true; break;
    case TipoEstoque::MelhorVendedor: o.ClienteDiario = o.Filtro = true; break;
    case TipoEstoque::Atividade: o.Filtro = true; break;
    case TipoEstoque::Midia: o.Dados = true; break;
    case TipoEstoque::MesLinear: o.Filtro = o.Dados = true; break;
    case TipoEstoque::Nenhum: break;
  }
  return o;
}

// Ticks come back as these texts, and MontarFiltro matches them by name to find their codes, so a
// text changed here must be changed in its table too.
QStringList ItensDados() {
  return {QStringLiteral("Venda"), QStringLiteral("Ordem de Serviço"), QStringLiteral("Pedido de Cliente"),
          QStringLiteral("Tratamento")};
}

// The result is at least 1, also for "-2", which gives 1000. AglutinarApos depends on a count that
// is not negative.
int QtdePedacos(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok && n > 0 ? n : 1000;
}

QString FiltroGrafico::Condicao(const QString& prefixo) const {
  QStringList partes;
  const QString tipo = prefixo + QStringLiteral("tipo");
  // Listed kinds take precedence: SemOrcamentoEPedido is looked at only when Tipos is empty.
  if (!Tipos.isEmpty()) {
    QStringList t;
    for (const QString& c : Tipos) t << tipo + QLatin1Char('=') + TextoSql(c);
    // Every list joined by "or" goes in brackets, because "and" binds tighter in SQL and the parts
    // are joined by "and" at the end; without them one kind would escape the date range.
    partes << QStringLiteral("((") + t.join(QStringLiteral(" or ")) + QStringLiteral("))");
  } else if (SemOrcamentoEPedido) {
    partes << QStringLiteral("((") + tipo + QStringLiteral("<>'9' and ") + tipo + QStringLiteral("<>'3'))");
  }
  partes << prefixo + QStringLiteral("Data>=") + dataSqlGrafico(Inicio) + QStringLiteral(" and ") + prefixo +
                QStringLiteral("Data<=") + dataSqlGrafico(Fim);
  if (!Vendedor.isEmpty()) partes << prefixo + QStringLiteral("Vendedor=") + TextoSql(Vendedor);
  if (!Empresas.isEmpty()) {
    QStringList e;
    for (const QString& c : Empresas) e << prefixo + QStringLiteral("Empresa=") + TextoSql(c);
    partes << QLatin1Char('(') + e.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  if (!TiposDados.isEmpty()) {
    QStringList t;
    // The codes are written without quotes, so TiposDados must hold plain numbers, as the table in
    // MontarFiltro supplies. With the prefix "h." the codes 1 and 0 give "(h.Tipo=1 or h.Tipo=0)".
    for (const QString& c : TiposDados) t << prefixo + QStringLiteral("Tipo=") + c;
    partes << QLatin1Char('(') + t.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  return partes.join(QStringLiteral(" and "));
}

FiltroGrafico MontarFiltro(const EntradaFiltro& e) {
  FiltroGrafico f;
  f.Inicio = e.Inicio;
  f.Fim = e.Fim;
  switch (e.Tipo) {
    case TipoEstoque::Grupo:
    case TipoEstoque::Atividade:
    case TipoEstoque::MesAno:
    case TipoEstoque::MelhorVendedor:
    case TipoEstoque::Dia:
      f.Tipos = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("6")};
      f.TituloGrafico = QStringLiteral("(Venda + Pedido + O.S. + O.P.)");
      break;
    case TipoEstoque::Comparativo: f.SemOrcamentoEPedido = true; break;
    // MesLinear and Midia get no fixed kinds here; theirs come from the ticked data further down.
    default: break;
  }
  if (!e.Vendedor.isEmpty()) {
    f.Vendedor = e.Vendedor;
    f.TituloGrafico += QStringLiteral("(Vendedor=") + e.Vendedor + QLatin1Char(')');
  }
  // With three companies, two ticked add "(Emp:Varias)" to the title, three "(Emp:Todas)" and one
  // its name. None ticked leaves both title and condition without companies.
  if (e.EmpresasVisiveis) {
    for (const auto& m : e.Empresas)
      if (m.Marcada) f.Empresas << m.Nome;
    const int n = f.Empresas.size(), total = int(e.Empresas.size());
    if (n > 1 && n < total) f.TituloGrafico += QStringLiteral("(Emp:Varias)");
    if (n > 0 && n == total) f.TituloGrafico += QStringLiteral("(Emp:Todas)");
    if (n == 1) f.TituloGrafico += QStringLiteral("(Emp:") + f.Empresas.first() + QLatin1Char(')');
  }
  if (e.DadosVisiveis) {
    const std::pair<const char*, const char*> dados[] = {{"Venda", "1"}, {"Ordem de Serviço", "0"}, {"Pedido de Cliente", "6"}};
    QStringList c;
    // The codes follow the order of the table, not that of the ticks. CondicaoGrafico repeats them
    // without a column prefix, while Condicao builds its own prefixed list from TiposDados.
    for (const auto& [nome, codigo] : dados)
      if (e.DadosMarcados.contains(QString::fromUtf8(nome))) {
        f.TiposDados << QString::fromLatin1(codigo);
        c << QStringLiteral("Tipo=") + QString::fromLatin1(codigo);
      }
    if (!c.isEmpty()) f.CondicaoGrafico = QLatin1Char('(') + c.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  return f;
}

double Participacao(double parte, double soma) { return soma == 0 ? 0 : parte * 100 / soma; }

QString ChaveRotulo(const QString& rotulo, int largura) {
  // The cut comes before the trimming, so a blank that the cut leaves at the end goes too. Labels
  // that differ only after the 30th character share one key.
  QString k = rotulo.left(largura);
  while (k.endsWith(QLatin1Char(' '))) k.chop(1);
  return k.toUpper();
}

// The returned reference is valid only until the next row is added, since push_back may move the
// rows. A new row keeps the spelling of the first label seen: after "Ana ", a search for "ANA"
// returns that same row.
LinhaGrafico& LinhaDoRotulo(std::vector<LinhaGrafico>& linhas, const QString& rotulo) {
  const QString chave = ChaveRotulo(rotulo);
  for (auto& l : linhas)
    if (ChaveRotulo(l.CustoPrincipal) == chave) return l;
  linhas.push_back({});
  linhas.back().CustoPrincipal = rotulo.left(30);
  return linhas.back();
}

void PercentuaisDeValor(std::vector<LinhaGrafico>& linhas) {
  const double s = somaGrafico(linhas, &LinhaGrafico::Entrada);
  for (auto& l : linhas) l.Percentual = Participacao(l.Entrada, s);
}

// With Saldo 20 in a sum of 80, Percentual1 is 25 and Percentual 75. As Percentual is the
// complement, sorting by it in ascending order puts the largest share first.
void PercentuaisDeQuantidade(std::vector<LinhaGrafico>& linhas) {
  const double s = somaGrafico(linhas, &LinhaGrafico::Saldo);
  for (auto& l : linhas) {
    l.Percentual1 = Participacao(l.Saldo, s);
    l.Percentual = 100 - l.Percentual1;
  }
}

// With 2 slices and Entrada 50, 30, 15 and 4 plus "Descontos" 5, the rows 50, 30 and "Descontos"
// stay and the merged row gets 19. So the result may have two rows more than `pedacos`. Rows with
// equal Entrada keep their order. When the merged Entrada is not above 0 those rows disappear,
// their Saldo included.
std::vector<LinhaGrafico> CortarPorEntrada(std::vector<LinhaGrafico> linhas, int pedacos) {
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const LinhaGrafico& a, const LinhaGrafico& b) { return a.Entrada > b.Entrada; });
  const double somaSaldo = somaGrafico(linhas, &LinhaGrafico::Saldo);
  const QString descontos = QString::fromUtf8(kDescontos);
  std::vector<LinhaGrafico> ficam;
  double entrada = 0, saldo = 0;
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (int(i) < pedacos || linhas[i].CustoPrincipal == descontos) {
      ficam.push_back(linhas[i]);
    } else {
      entrada += linhas[i].Entrada;
      saldo += linhas[i].Saldo;
    }
  }
  if (entrada > 0) ficam.push_back(aglutinadosGrafico(entrada, saldo, somaSaldo));
  return ficam;
}

// Does not sort: the caller's order decides which rows survive, and "Descontos" gets no special
// treatment. `pedacos` must not be negative, as the conversion to size_t would turn it into a huge
// size for resize.
std::vector<LinhaGrafico> AglutinarApos(std::vector<LinhaGrafico> linhas, int pedacos) {
  const double somaSaldo = somaGrafico(linhas, &LinhaGrafico::Saldo);
  double entrada = 0, saldo = 0;
  if (int(linhas.size()) > pedacos) {
    for (size_t i = size_t(pedacos); i < linhas.size(); ++i) {
      entrada += linhas[i].Entrada;
      saldo += linhas[i].Saldo;
    }
    linhas.resize(size_t(pedacos));
  }
  if (entrada > 0) linhas.push_back(aglutinadosGrafico(entrada, saldo, somaSaldo));
  return linhas;
}

// The length test is needed because contains looks for a substring: an empty text or "01" would
// otherwise pass as a kind.
bool TipoSaida(const QString& tipo) { return tipo.size() == 1 && QStringLiteral("0156").contains(tipo); }
bool TipoEntrada(const QString& tipo) { return tipo.size() == 1 && QStringLiteral("247").contains(tipo); }

// The column names given here must be ones that ValorDaColuna or TextoDaColuna knows. `valor`
// changes the columns of Dia, Comparativo and MesAno only, and `porGrupos` only the order of
// Grupo. Nenhum gives no series and an empty order.
DesenhoEstoque DesenhoDoTipo(TipoEstoque tipo, bool valor, bool porGrupos) {
  const auto pizza = [](const char* rotulo, const char* v) {
    return SerieEstoque{QStringLiteral("Series1"), true, QStringLiteral(" Serie 1"), QString::fromLatin1(rotulo),
                        QString::fromLatin1(v)};
  };
  const auto barras = [](const char* nome, const char* titulo, const char* rotulo, const char* v) {
    return SerieEstoque{QString::fromLatin1(nome), false, QString::fromUtf8(titulo), QString::fromLatin1(rotulo),
                        QString::fromLatin1(v)};
  };
  DesenhoEstoque d;
  switch (tipo) {
    case TipoEstoque::Dia:
      d.Series = {valor ? barras("Series8", "Valor", "MesAno", "ReceitaBruta") : barras("Series8", "Qtde", "MesAno", "Entrada")};
      d.Ordem = QStringLiteral("order by MesAno");
      break;
    case TipoEstoque::Comparativo:
      d.Series = {barras("Series8", "Saída", "MesAno", valor ? "Saida" : "MediaSaida"),
                  barras("Series9", "Entrada", "MesAno", valor ? "Entrada" : "MediaEntrada")};
      d.Ordem = QStringLiteral("order by MesAno");
      break;
    case TipoEstoque::MesAno:
      d.Series = {pizza("CustoPrincipal", valor ? "Entrada" : "Saldo")};
      d.Ordem = QStringLiteral("order by CustoPrincipal");
      break;
    case TipoEstoque::MesLinear:
      d.Series = {barras("Series8", "Receita Bruta", "CustoPrincipal", "Entrada")};
      d.Ordem = QStringLiteral("order by recno");
      break;
    case TipoEstoque::Midia:
      d.Series = {pizza("indicacao", "Entrada")};
      d.Ordem = QStringLiteral("order by Percentual");
      break;
    case TipoEstoque::Grupo:
      d.Series = {pizza("CustoPrincipal", "Entrada")};
      d.Ordem = porGrupos ? QStringLiteral("order by Entrada desc") : QStringLiteral("order by recno");
      break;
    case TipoEstoque::Atividade:
    case TipoEstoque::MelhorVendedor:
      d.Series = {pizza("CustoPrincipal", "Entrada")};
      d.Ordem = QStringLiteral("order by recno");
      break;
    case TipoEstoque::Nenhum: break;
  }
  return d;
}

// A name that is not in the table gives 0 without any sign, so a misspelt column draws as an empty
// series. Text columns are read through TextoDaColuna.
double ValorDaColuna(const LinhaGrafico& l, const QString& coluna) {
  const QString c = coluna.toLower();
  const std::pair<const char*, double LinhaGrafico::*> campos[] = {
      {"entrada", &LinhaGrafico::Entrada},         {"saida", &LinhaGrafico::Saida},
      {"month", &LinhaGrafico::Month},             {"percentual", &LinhaGrafico::Percentual},
      {"percentual1", &LinhaGrafico::Percentual1}, {"exclui", &LinhaGrafico::Exclui},
      {"saldo", &LinhaGrafico::Saldo},             {"mediaentrada", &LinhaGrafico::MediaEntrada},
      {"mediasaida", &LinhaGrafico::MediaSaida},   {"receitabruta", &LinhaGrafico::ReceitaBruta},
      {"despesas", &LinhaGrafico::Despesas},       {"comissoes", &LinhaGrafico::Comissoes},
      {"receitaliquida", &LinhaGrafico::ReceitaLiquida}};
  for (const auto& [nome, campo] : campos)
    if (c == QLatin1String(nome)) return l.*campo;
  return 0;
}

QString TextoDaColuna(const LinhaGrafico& l, const QString& coluna) {
  const QString c = coluna.toLower();
  if (c == QLatin1String("mesano")) return l.MesAno;
  if (c == QLatin1String("indicacao")) return l.Indicacao;
  if (c == QLatin1String("empresa")) return l.Empresa;
  if (c == QLatin1String("custosecundario")) return l.CustoSecundario;
  // CustoPrincipal is also the answer for any name not tested above.
  return l.CustoPrincipal;
}

QString SubTitulo(const QDate& inicio, const QDate& fim, bool comTotal, const QString& moeda, double total,
                  int decimais) {
  QString s = QStringLiteral("(De ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") +
              fim.toString(QStringLiteral("dd/MM/yyyy"));
  if (comTotal)
    s += QStringLiteral(" Total ") + moeda + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(total, decimais, 10);
  // The bracket is closed last so that the total falls inside it. An invalid date prints as
  // nothing between the words.
  return s + QLatin1Char(')');
}

}  // namespace RegrasGraficos
