/*
 * Fills the plan of a printed chart (captions, work-table fields, sums, series and row order)
 * without reading rows or drawing. Both the ledger and the stock builder start from the default
 * plan and overwrite it kind by kind, so whatever a kind leaves alone keeps its default caption,
 * place and sum. The small helpers change one column or sum by its index, and a later call wins
 * over an earlier one, which makes their order matter. The year-on-year pass is separate: it works
 * on rows already read and sorted.
 */
#include "reports/regras/graficos_impressao.h"

namespace RegrasGraficos {

namespace {

// The six cells between the column rules (66, 205, 395, 518, 632) of the
// 716-pixel band.
constexpr int kCelulas[6][2] = {{2, 62}, {68, 135}, {207, 186}, {397, 119}, {520, 110}, {634, 82}};

// Replaces the caption and the field and switches the column on, but keeps its place and width. An
// empty field leaves the column active with its caption alone, so a column is hidden by setting
// Ativa to false with no later call for it.
void coluna(ImpressaoGrafico& i, int n, const QString& titulo, const QString& campo) {
  i.Colunas[size_t(n)].Titulo = titulo;
  i.Colunas[size_t(n)].Campo = campo;
  i.Colunas[size_t(n)].Ativa = true;
}

// An empty field switches the sum off, unlike in coluna; its place stays as it was.
void soma(ImpressaoGrafico& i, int n, const QString& campo) {
  i.Somas[size_t(n)].Campo = campo;
  i.Somas[size_t(n)].Ativa = !campo.isEmpty();
}

// Indexes into Somas, in the order ImpressaoPadrao fills them. Sum n stands under column n + 1, so
// Soma1 (2) is under column 3.
enum { Total1, Total2, Soma1, Soma2, QrPercentual };

// The series name and the two fields are converted from Latin-1 and must be plain ASCII; an
// accented caption comes in as a QString.
SerieEstoque barra(const char* nome, const QString& titulo, const char* rotulo, const char* valor) {
  return SerieEstoque{QString::fromLatin1(nome), false, titulo, QString::fromLatin1(rotulo), QString::fromLatin1(valor)};
}
SerieEstoque pizza(const char* rotulo, const char* valor, const QString& titulo = QString()) {
  return SerieEstoque{QStringLiteral("Series6"), true, titulo, QString::fromLatin1(rotulo), QString::fromLatin1(valor)};
}

// The four balance bars over a label column.
std::vector<SerieEstoque> quatroBarras(const char* rotulo, const char* quarta) {
  // The fourth caption varies between the kinds, but its amount is read from ReceitaLiquida either
  // way.
  return {barra("Series12", QStringLiteral("Receita Bruta"), rotulo, "ReceitaBruta"),
          barra("Series13", QStringLiteral("Despesas"), rotulo, "Despesas"),
          barra("Series14", QStringLiteral("Comissões Pagas"), rotulo, "Comissoes"),
          barra("Series15", QString::fromUtf8(quarta), rotulo, "ReceitaLiquida")};
}

// A list of one label, its amount, its quantity (or nothing) and its share:
// the media, group, activity and seller prints.
void listaDePizza(ImpressaoGrafico& i, bool comQtde) {
  // Columns 0 and 2 give up their room: column 1 now runs from 68 to 410, column 3 from 420 to 530
  // and column 4 from 534 to 630, just before column 5 at 634. The callers set their captions
  // afterwards and must not call coluna for 0 or 2, which would switch them on again.
  i.Separadores = false;
  i.Colunas[0].Ativa = false;
  i.Colunas[2].Ativa = false;
  i.Colunas[1].Largura = 342;
  i.Colunas[3].Esquerda = 420;
  i.Colunas[3].Largura = 110;
  if (comQtde) {
    i.Colunas[4].Esquerda = 534;
    i.Colunas[4].Largura = 96;
    coluna(i, 4, QStringLiteral("Qtde"), QStringLiteral("Saldo"));
  } else {
    i.Colunas[4].Ativa = false;
  }
  // The amount and, when asked for, the quantity are summed; the default sums of the other cells
  // would stand under columns that are gone or hold a share.
  soma(i, Total1, QString());
  soma(i, Total2, QString());
  soma(i, Soma1, QStringLiteral("Entrada"));
  soma(i, Soma2, comQtde ? QStringLiteral("Saldo") : QString());
  soma(i, QrPercentual, QString());
  // The sums still have the default places (397 and 520), so they are moved under the columns
  // placed above.
  i.Somas[Soma1].Esquerda = i.Colunas[3].Esquerda;
  i.Somas[Soma1].Largura = i.Colunas[3].Largura;
  i.Somas[Soma2].Esquerda = i.Colunas[4].Esquerda;
  i.Somas[Soma2].Largura = i.Colunas[4].Largura;
}

}  // namespace

// The base the two builders below start from; they change fields and captions and mostly rely on
// the places set here.
ImpressaoGrafico ImpressaoPadrao() {
  ImpressaoGrafico i;
  const char* const titulos[] = {"Mês / Ano", "Custo Principal", "Custo Secundário", "Entradas", "Saídas", "%"};
  const char* const campos[] = {"MesAno", "CustoPrincipal", "CustoSecundario", "Entrada", "Saida", "Percentual1"};
  for (int n = 0; n < 6; ++n) {
    i.Colunas[size_t(n)] = {QString::fromUtf8(titulos[n]), QString::fromLatin1(campos[n]), kCelulas[n][0], kCelulas[n][1],
                            true};
  }
  const char* const somas[] = {"ReceitaBruta", "Despesas", "Entrada", "Saida", "Percentual1"};
  // Sum n takes the cell of column n + 1, as the first column holds a label. The first two sums
  // are already ReceitaBruta and Despesas, the fields the balance kinds show in columns 1 and 2.
  for (int n = 0; n < 5; ++n)
    i.Somas[size_t(n)] = {QString::fromLatin1(somas[n]), kCelulas[n + 1][0], kCelulas[n + 1][1], true};
  i.Ordem = QStringLiteral("order by recno");
  return i;
}

// The row order is the one of the screen chart, so the print lists its rows as the screen reads
// them; columns and series are set here for the kinds that differ from the default.
ImpressaoGrafico ImpressaoFinanceira(TipoFinanceiro tipo, AlvoFinanceiro alvo, const QString& moeda) {
  ImpressaoGrafico i = ImpressaoPadrao();
  const DesenhoEstoque tela = DesenhoFinanceiro(tipo, alvo);
  i.Ordem = tela.Ordem;
  // The balance table: a label column and four amounts. Total1 and Total2 are not set because the
  // default plan already sums ReceitaBruta and Despesas; the other two sums move from Entrada and
  // Saida to the fields shown above them.
  const auto balanco = [&i](const char* primeira, const char* campo, const char* despesas, const char* quarta) {
    coluna(i, 0, QString::fromUtf8(primeira), QString::fromLatin1(campo));
    coluna(i, 1, QStringLiteral("Receita Bruta"), QStringLiteral("ReceitaBruta"));
    coluna(i, 2, QString::fromUtf8(despesas), QStringLiteral("Despesas"));
    coluna(i, 3, QStringLiteral("Comissões Pagas"), QStringLiteral("Comissoes"));
    coluna(i, 4, QString::fromUtf8(quarta), QStringLiteral("ReceitaLiquida"));
    coluna(i, 5, QStringLiteral(" "), QString());
    soma(i, Soma1, QStringLiteral("Comissoes"));
    soma(i, Soma2, QStringLiteral("ReceitaLiquida"));
  };
  switch (tipo) {
    case TipoFinanceiro::SaldoLiquido:
      balanco("Mês / Ano", "MesAno", "Despesas Diversas", "Saldo Líquido");
      i.Desenho.Series = quatroBarras("MesAno", "Saldo Líquido");
      break;
    case TipoFinanceiro::ComparativoEmpresas:
      balanco("Empresa", "Empresa", "Despesas Diversas", "Saldo Líquido");
      i.Desenho.Series = quatroBarras("Empresa", "Saldo Líquido");
      break;
    case TipoFinanceiro::ComparativoAnual:
      balanco("Mês / Ano", "CustoPrincipal", "Despesas", "Receita Líquida");
      // Has to follow balanco, which blanks column 5. PercentualAnual fills this field.
      coluna(i, 5, QStringLiteral("%"), QStringLiteral("Percentual1"));
      i.Desenho.Series = quatroBarras("CustoPrincipal", "Receita Líquida");
      break;
    case TipoFinanceiro::PrevisaoLucro:
      // The month's label is read from the Empresa field, in the list and under the bars alike.
      balanco("Mês", "Empresa", "Despesas", "Receita Líquida");
      i.Desenho.Series = quatroBarras("Empresa", "Receita Líquida");
      break;
    case TipoFinanceiro::Diario:
      coluna(i, 0, QStringLiteral("Dia"), QStringLiteral("MesAno"));
      coluna(i, 1, QStringLiteral("Despesas ") + moeda, QStringLiteral("Despesas"));
      // Blank caption and field: the cells stay active but show nothing, and the sums under them
      // are switched off below.
      for (int n = 2; n < 6; ++n) coluna(i, n, QString(), QString());
      soma(i, Total1, QStringLiteral("Despesas"));
      for (int n : {Total2, Soma1, Soma2, QrPercentual}) soma(i, n, QString());
      i.Desenho.Series = {barra("Series12", QStringLiteral("Despesas"), "MesAno", "Despesas")};
      break;
    case TipoFinanceiro::Entradas:
    case TipoFinanceiro::Saidas: {
      const bool saidas = tipo == TipoFinanceiro::Saidas;
      // Over all centres or all plans the chart is a pie, labelled by the column that names the
      // centre or the plan. For a single one it is two series over the months, the amount and its
      // average. The list keeps the default columns in both cases.
      if (alvo == AlvoFinanceiro::TodosCentros || alvo == AlvoFinanceiro::TodosPlanos) {
        i.Desenho.Series = {pizza(alvo == AlvoFinanceiro::TodosCentros ? "CustoPrincipal" : "CustoSecundario",
                                  saidas ? "Saida" : "Entrada")};
      } else {
        i.Desenho.Series = {SerieEstoque{QStringLiteral("Series3"), false, saidas ? QStringLiteral("Saídas") : QStringLiteral("Entrada"),
                                         QStringLiteral("MesAno"), saidas ? QStringLiteral("Saida") : QStringLiteral("Entrada"), true},
                            SerieEstoque{QStringLiteral("Series4"), false, QStringLiteral("Média"), QStringLiteral("MesAno"),
                                         saidas ? QStringLiteral("MediaSaida") : QStringLiteral("MediaEntrada"), true}};
      }
      break;
    }
    // The remaining kinds keep the default columns and get no series.
    default: break;
  }
  return i;
}

// In the month, day and company charts `valor` picks what is drawn, while the list shows both
// amount and quantity. `porGrupos` changes just the caption of the group list.
ImpressaoGrafico ImpressaoEstoque(TipoEstoque tipo, bool valor, bool porGrupos, const QString& moeda) {
  ImpressaoGrafico i = ImpressaoPadrao();
  const QString valorMoeda = QStringLiteral("Valor ") + moeda;
  switch (tipo) {
    case TipoEstoque::Midia:
      // Comes before the coluna calls, since it moves the columns they fill.
      listaDePizza(i, false);
      coluna(i, 1, QStringLiteral("Mídia"), QStringLiteral("indicacao"));
      coluna(i, 3, QStringLiteral("Total"), QStringLiteral("Entrada"));
      coluna(i, 5, QStringLiteral("%"), QStringLiteral("Percentual"));
      i.Desenho.Series = {pizza("indicacao", "Entrada")};
      i.Ordem = QStringLiteral("order by Entrada desc");
      break;
    case TipoEstoque::Grupo:
    case TipoEstoque::Atividade:
    case TipoEstoque::MelhorVendedor:
      listaDePizza(i, true);
      coluna(i, 1,
             tipo == TipoEstoque::Atividade        ? QStringLiteral("Atividade")
             : tipo == TipoEstoque::MelhorVendedor ? QStringLiteral("Vendedor")
             : porGrupos                           ? QStringLiteral("Grupo")
                                                   : QStringLiteral("Sub Grupo"),
             QStringLiteral("CustoPrincipal"));
      coluna(i, 3, QStringLiteral("Vendas/Pedidos/O.S."), QStringLiteral("Entrada"));
      coluna(i, 5, QStringLiteral("%"), QStringLiteral("Percentual1"));
      i.Desenho.Series = {pizza("CustoPrincipal", "Entrada")};
      // Sellers are listed by amount, the largest first; in the other two lists recno settles rows
      // with the same Percentual.
      i.Ordem = tipo == TipoEstoque::MelhorVendedor ? QStringLiteral("order by Entrada desc")
                                                    : QStringLiteral("order by Percentual,recno");
      break;
    case TipoEstoque::MesAno:
      // The month stands in column 1 here, so the first column is hidden and the rest start one
      // place to the right.
      i.Colunas[0].Ativa = false;
      i.Colunas[0].Titulo.clear();
      coluna(i, 1, QStringLiteral("Mês"), QStringLiteral("CustoPrincipal"));
      coluna(i, 2, QStringLiteral("Qtde"), QStringLiteral("Saldo"));
      coluna(i, 3, valorMoeda, QStringLiteral("Entrada"));
      coluna(i, 4, QString(), QString());
      coluna(i, 5, QStringLiteral("%"), QStringLiteral("Percentual"));
      soma(i, Total1, QString());
      soma(i, Total2, QStringLiteral("Saldo"));
      soma(i, Soma1, QStringLiteral("Entrada"));
      soma(i, Soma2, QString());
      // The share is summed from Percentual, the field of column 5 here, and not from the default
      // Percentual1.
      soma(i, QrPercentual, QStringLiteral("Percentual"));
      i.Desenho.Series = {valor ? pizza("CustoPrincipal", "Entrada", QStringLiteral("Receita Bruta"))
                                : pizza("CustoPrincipal", "Saldo", QStringLiteral("Qtde"))};
      i.Ordem = QStringLiteral("order by CustoPrincipal");
      break;
    case TipoEstoque::Dia:
      coluna(i, 0, QStringLiteral("Dia"), QStringLiteral("MesAno"));
      // For the days Entrada holds the quantity and ReceitaBruta the amount; in the month chart
      // above Entrada is the amount and Saldo the quantity.
      coluna(i, 1, QStringLiteral("Qtde"), QStringLiteral("Entrada"));
      coluna(i, 2, valorMoeda, QStringLiteral("ReceitaBruta"));
      for (int n = 3; n < 6; ++n) coluna(i, n, QString(), QString());
      soma(i, Total1, QStringLiteral("Entrada"));
      soma(i, Total2, QStringLiteral("ReceitaBruta"));
      for (int n : {Soma1, Soma2, QrPercentual}) soma(i, n, QString());
      i.Desenho.Series = {valor ? barra("Series12", QStringLiteral("Receita Bruta"), "MesAno", "ReceitaBruta")
                                : barra("Series12", QStringLiteral("Qtde"), "MesAno", "Entrada")};
      i.Ordem = QStringLiteral("order by MesAno");
      break;
    case TipoEstoque::Comparativo:
      coluna(i, 0, QStringLiteral("Empresa"), QStringLiteral("MesAno"));
      coluna(i, 1, QStringLiteral("Entrada ") + moeda, QStringLiteral("Entrada"));
      coluna(i, 2, QStringLiteral("Saida ") + moeda, QStringLiteral("Saida"));
      // The two average fields carry quantities in this kind, which is why the chart below falls
      // back on them when `valor` is off.
      coluna(i, 3, QStringLiteral("Entrada Qtde"), QStringLiteral("MediaEntrada"));
      coluna(i, 4, QStringLiteral("Saída Qtde"), QStringLiteral("MediaSaida"));
      coluna(i, 5, QString(), QString());
      soma(i, Total1, QStringLiteral("Entrada"));
      soma(i, Total2, QStringLiteral("Saida"));
      soma(i, Soma1, QStringLiteral("MediaEntrada"));
      soma(i, Soma2, QStringLiteral("MediaSaida"));
      soma(i, QrPercentual, QString());
      i.Desenho.Series = {barra("Series12", QStringLiteral("Saída"), "MesAno", valor ? "Saida" : "MediaSaida"),
                          barra("Series13", QStringLiteral("Entrada"), "MesAno", valor ? "Entrada" : "MediaEntrada")};
      i.Ordem = QStringLiteral("order by MesAno");
      break;
    case TipoEstoque::MesLinear:
    case TipoEstoque::Nenhum: break;  // the form's own columns, an empty chart
  }
  return i;
}

// Works by exclusion: the label columns are named, in lower case, and whatever else has a name
// counts as an amount. "MesAno" gives false, "Saldo" true, an empty name false. A new label column
// has to be added here.
bool ColunaDeValor(const QString& campo) {
  const QString c = campo.toLower();
  return !c.isEmpty() && c != QLatin1String("mesano") && c != QLatin1String("custoprincipal") &&
         c != QLatin1String("custosecundario") && c != QLatin1String("empresa") && c != QLatin1String("indicacao");
}

// Compares each row with the one right above it, so the rows must come grouped by company and in
// year order. Net revenue of 200 and then 250 gives 25; 200 and then 150 gives -25.
void PercentualAnual(std::vector<LinhaGrafico>& linhas) {
  for (size_t n = 0; n < linhas.size(); ++n) {
    LinhaGrafico& l = linhas[n];
    // Null on the first row and where the company changes. The test for a base above 0 below also
    // prevents a division by zero.
    const LinhaGrafico* antes = n > 0 && linhas[n - 1].Empresa == l.Empresa ? &linhas[n - 1] : nullptr;
    l.Percentual1 = antes && antes->ReceitaLiquida > 0
                        ? (l.ReceitaLiquida - antes->ReceitaLiquida) * 100 / antes->ReceitaLiquida
                        : 0;
  }
}

}  // namespace RegrasGraficos
