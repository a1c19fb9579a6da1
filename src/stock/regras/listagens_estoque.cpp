/*
 * Builds the texts, column layouts and SQL pieces of the stock listings; nothing here runs a
 * statement or keeps state between calls. MontarRotulos settles the price captions first, and the
 * catalogue texts and column titles are then built from that one set. A type number picks a layout
 * in LayoutDoTipo, which gives each computed column a name of the form FormulaN. FormulasDoLayout
 * reads the expressions back in that numbering and SqlComFormulas writes them into the select list
 * under the same names, so the three must keep one order. The remaining functions narrow a product
 * statement or format single values.
 */
#include "stock/regras/listagens_estoque.h"

#include "platform/banco.h"

namespace ListagensEstoque {

namespace {

// Removes every "&", not just the first, and then the outer blanks, so "&Venda " becomes "Venda".
// A name made only of these characters comes out empty, which MontarRotulos treats as not
// configured.
QString limparRotuloListagem(const QString& s) { return QString(s).remove(QLatin1Char('&')).trimmed(); }

}  // namespace

// Only the four price names are cleaned and given a fallback. The three extra captions are copied
// as they come, so an empty one stays empty and leaves a gap in the listing texts and an untitled
// column in the layouts.
Rotulos MontarRotulos(const QString& moeda, const QString& venda, const QString& promocao, const QString& revenda,
                      const QString& promRevenda, const QString& extra1, const QString& extra2, const QString& extra3) {
  Rotulos r;
  // Must be set before the first call of the lambda below, which reads r.Moeda through its
  // reference capture when it builds a fallback caption.
  r.Moeda = moeda.isEmpty() ? QStringLiteral("R$") : moeda;
  // The emptiness test comes after the cleaning, so a name of "&" or of blanks also falls back:
  // with currency "R$" and tier "Promoção" the caption is "R$ Promoção". The tier goes through
  // fromUtf8 because it may hold accented letters.
  auto preco = [&](const QString& nome, const char* padrao) {
    const QString limpo = limparRotuloListagem(nome);
    return limpo.isEmpty() ? r.Moeda + QLatin1Char(' ') + QString::fromUtf8(padrao) : limpo;
  };
  r.Venda = preco(venda, "Venda");
  r.Promocao = preco(promocao, "Promoção");
  r.Revenda = preco(revenda, "Revenda");
  r.PromRevenda = preco(promRevenda, "Prom Revenda");
  r.Extra1 = extra1;
  r.Extra2 = extra2;
  r.Extra3 = extra3;
  return r;
}

// Each entry must open with "Tipo " and two digits, because TipoDoTexto takes the sixth and
// seventh characters as the type number: "Tipo 02 ..." gives 2. The number in the text, not the
// position in the list, is what leads to a layout, so the two-digit form matters for types below
// 10.
QStringList TextosListagens(const Rotulos& r) {
  const QString V = r.Venda, P = r.Promocao, R = r.Revenda, PR = r.PromRevenda, E1 = r.Extra1, E2 = r.Extra2,
                E3 = r.Extra3, C = r.Custo(), CM = r.CustoMedio(), CP = r.Compra();
  // Opens a parenthesis that each entry using it has to close at its own end.
  const QString base = QStringLiteral("( Código + Cód Fab + Descrição + ");
  return {
      QStringLiteral("Tipo 01 ( Listagem Analítica com os Principais Campos do Estoque )"),
      "Tipo 02 " + base + "Und + " + C + " + " + V + " + " + R + " + Margem % )",
      "Tipo 03 " + base + "Und + Saldo + Peso + Peso x Qtde )",
      QStringLiteral("Tipo 04 ( Grupo + Código + Cód Fab + Descrição + Espaço para Colocar saldo da Contagem )"),
      "Tipo 05 " + base + "Und + Saldo + Estoque Mínimo + " + V + " + " + PR + " )",
      "Tipo 06 " + base + "Und + Saldo + " + C + " + Custo Médio + Custo Médio x Saldo )",
      "Tipo 07 " + base + E1 + " + Und + Grupo + " + V + " )",
      "Tipo 08 " + base + P + " + " + V + " + Saldo + " + E1 + " + " + E2 + " + " + E3 + " )",
      "Tipo 09 " + base + E1 + " + " + E2 + " + " + E3 + " + Localização + Und + Saldo + " + V + " )",
      "Tipo 10 " + base + "Und + Saldo + Estoque Mínimo + " + R + " + " + PR + " )",
      "Tipo 11 [Quebra por Grupo] ( Código + Descrição + Saldo + " + V + " + " + CM + " + " + C + " + Inventário )",
      "Tipo 12 [Quebra por Sub Grupo] ( Código + Descrição + Saldo + " + V + " + " + CM + " + " + C + " + Inventário )",
      "Tipo 13 " + base + "Und + " + V + " + " + P + " + " + R + " + " + PR + " )",
      "Tipo 14 " + base + "Grupo + Sub Grupo + " + E1 + " + " + V + " )",
      "Tipo 15 " + base + "Sub Grupo + " + E1 + " + " + V + " )",
      "Tipo 16 " + base + "Grupo + Sub Grupo + " + E1 + " + " + P + " )",
      "Tipo 17 " + base + "Sub Grupo + " + E1 + " + " + P + " )",
      "Tipo 18 " + base + "Grupo + Sub Grupo + " + E1 + " + " + R + " )",
      "Tipo 19 " + base + "Sub Grupo + " + E1 + " + " + R + " )",
      "Tipo 20 " + base + "Grupo + Sub Grupo + " + E1 + " + " + PR + " )",
      "Tipo 21 " + base + "Sub Grupo + " + E1 + " + " + PR + " )",
      "Tipo 22 [Quebra por Fornecedor] ( Código + Descrição + Saldo + Unidade + " + C + " + " + V + " )",
      "Tipo 23 [Quebra de Página por Grupo] ( Código + Descrição + " + V + " )",
      "Tipo 24 [por Grupo] ( Código + Descrição + " + V + " )",
      "Tipo 25 ( Código + Descrição + Aliquota + % Icms +" + V + " )",
      QStringLiteral("Tipo 26 ( Código + Cód Fab + Descrição + Und + Saldo )"),
      "Tipo 27 ( Código + Descrição + " + V + " + " + R + " + " + C + " + " + CM + " )",
      QStringLiteral("Tipo 28 ( Listagem Para Contagem de Estoque Mensal )"),
      QStringLiteral("Tipo 29 ( Código + Descrição + Aliquota + % Icms + Código Fiscal + NCM )"),
      "Tipo 30 [por Grupo] ( Código + Descrição + Und " + C + "  " + V + " " + P + " % Icms + Cod Fiscal )",
      QStringLiteral("Tipo 31 (Código + Descrição + Preço Compra + Seriais Disponiveis)"),
      "Tipo 32 " + base + "Und + Saldo + " + CP + " + " + C + " + " + V + " )",
      "Tipo 33 [Quebra por Sub Grupo] ( Código + Descrição + Saldo + " + V + " + " + CM + " + " + C + " + " + C +
          " * Saldo )",
      "Tipo 34 ( Código + Descrição + Fornecedor + " + E1 + " + Unidade + " + V + " )",
      "Tipo 35 ( Código + Descrição + " + E1 + " + " + E2 + " + " + E3 + " + Saldo + " + V + " )",
      "Tipo 36 ( Código + Descrição + Fornecedor + " + E1 + " + Unidade + Saldo + " + C + " + " + V + " )",
      "Tipo 37 [Quebra por Sub Grupo] ( Código + Descrição + Peso + " + C + " " + V + " + " + R + " + Saldo )",
      "Tipo 38 " + base + "Saldo + Estoque Mínimo + " + CP + " " + E1 + " )",
      "Tipo 39 " + base + "Und + Saldo + " + CP + " + " + C + " + " + V + " % Lucro )",
      "Tipo 40 (Código + Descrição + " + CP + " + Saldo)",
      "Tipo 41 " + base + "Und + Saldo + " + V + " + Imagem Produto)",
      "Tipo 42 " + base + "Und + " + V + " + % Icms)",
      "Tipo 43 [Quebra por Unidade] ( Código + Descrição + Saldo + " + V + " + " + CM + " + " + C + " + Inventário )",
  };
}

// Both keywords are searched as lowercase text, so the statement is expected to write them that
// way. For company "C", "select * from estoque order by codigo" gets " where empresa='C' " in
// front of "order"; with a where already present the same place receives " and empresa='C' ".
QString SqlComEmpresa(const QString& sql, const QString& empresa) {
  if (empresa.isEmpty()) return sql;
  // The quotes are added here around the escaped text, so the caller passes the bare company code.
  const QString literal = QLatin1Char('\'') + EscaparSql(empresa) + QLatin1Char('\'');
  // The blanks at both ends keep the condition apart from the text before it and from the "order"
  // that may follow.
  const QString condicao = sql.contains(QLatin1String("where")) ? QStringLiteral(" and empresa=") + literal + " "
                                                                 : QStringLiteral(" where empresa=") + literal + " ";
  const qsizetype p = sql.indexOf(QLatin1String("order"));
  if (p < 0) return sql + condicao;
  return sql.left(p) + condicao + sql.mid(p);
}

// The number given to each expression is its position in the list plus one, so the list has to
// arrive in the order of FormulasDoLayout for the layout's field names to find their columns. With
// "Peso*Saldo" alone, "select codigo from estoque" becomes "select codigo, (Peso*Saldo) as
// Formula1 from estoque". The parentheses keep each expression whole.
QString SqlComFormulas(const QString& sql, const QStringList& formulas) {
  if (formulas.isEmpty()) return sql;
  QString colunas;
  for (int i = 0; i < formulas.size(); ++i)
    colunas += QStringLiteral(", (%1) as Formula%2").arg(formulas[i]).arg(i + 1);
  // Inserting just before the first " from " puts the new columns at the end of the select list.
  // The search ignores case but needs a blank on both sides; when nothing matches, the statement
  // goes back without the computed columns.
  const qsizetype p = sql.indexOf(QLatin1String(" from "), 0, Qt::CaseInsensitive);
  if (p < 0) return sql;
  return sql.left(p) + colunas + sql.mid(p);
}

QString TituloOrdenado(const QString& filtro, const QString& campoOrdem) {
  return filtro.isEmpty() ? QStringLiteral("Todo o Arquivo Ordenado por ") + campoOrdem
                          : filtro + QStringLiteral(" Ordenado por ") + campoOrdem;
}

// These types have no entry in LayoutDoTipo, and TipoColunas excludes them through this function,
// so a type moved into or out of this list needs its layout case changed along with it.
bool TipoAgrupado(int tipo) {
  switch (tipo) {
    case 11: case 12: case 22: case 23: case 24: case 30: case 33: case 37: case 43: return true;
    default: return false;
  }
}

// Has to accept exactly the types that have a case in LayoutDoTipo. Types 1 and 28 are neither
// column lists nor grouped, hence the lower bound of 2 and the separate test for 28; a type above
// 43 would need the upper bound raised.
bool TipoColunas(int tipo) { return tipo >= 2 && tipo <= 43 && tipo != 28 && !TipoAgrupado(tipo); }

// Works in three passes: the first switch sets title, source and columns, the second sets the
// totals, and the loops at the end give the formulas their field names. The naming has to come
// last because it needs the finished column list.
LayoutColunas LayoutDoTipo(int tipo, const Rotulos& r) {
  auto txt = [](const QString& t, const QString& c) { return Coluna{t, c, {}, false, false}; };
  auto num = [](const QString& t, const QString& c) { return Coluna{t, c, {}, true, false}; };
  // Leaves the field empty on purpose; the numbering loop near the end fills it with the name of
  // the computed column.
  auto form = [](const QString& t, const QString& f) { return Coluna{t, {}, f, true, false}; };
  // Column building blocks shared by the cases below. Changing a caption or field here changes
  // every layout that uses the block; a type that needs another caption builds its own column in
  // its case.
  const Coluna K = txt(QStringLiteral("Código"), QStringLiteral("Codigo"));
  const Coluna F = txt(QStringLiteral("Cód Fábrica"), QStringLiteral("CodigoFornecedor"));
  const Coluna D = txt(QStringLiteral("Descrição do Produto"), QStringLiteral("Descricao"));
  const Coluna Dc = txt(QStringLiteral("Descrição"), QStringLiteral("Descricao"));
  const Coluna U = txt(QStringLiteral("Und"), QStringLiteral("Unidade"));
  const Coluna S = num(QStringLiteral("Saldo"), QStringLiteral("Saldo"));
  const Coluna Grupo = txt(QStringLiteral("Grupo"), QStringLiteral("Grupo"));
  const Coluna Sub = txt(QStringLiteral("SubGrupo"), QStringLiteral("SubGrupo"));
  const Coluna E1 = txt(r.Extra1, QStringLiteral("EstoqueExtra1"));
  const Coluna E2 = txt(r.Extra2, QStringLiteral("EstoqueExtra2"));
  const Coluna E3 = txt(r.Extra3, QStringLiteral("EstoqueExtra3"));
  const Coluna Venda = num(r.Venda, QStringLiteral("PrecoVenda"));
  const Coluna Promo = num(r.Promocao, QStringLiteral("PrecoPromocao"));
  const Coluna Rev = num(r.Revenda, QStringLiteral("PrecoRevenda"));
  const Coluna PRev = num(r.PromRevenda, QStringLiteral("PrecoPromocaoRevenda"));
  const Coluna Custo = num(r.Custo(), QStringLiteral("PrecoCusto"));
  const Coluna Compra = num(r.Compra(), QStringLiteral("PrecoCompra"));
  const Coluna Forn = txt(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"));
  const QString tabela = QStringLiteral("Tabela de Preço");
  const QString porCompra = QStringLiteral("Listagem de Produtos por Preço de Compra");
  // A type without a case keeps this default layout, whose empty title and empty column list tell
  // the caller that there is nothing to print.
  LayoutColunas l;
  switch (tipo) {
    // The margin is taken over the cost: cost 10 and price 15 give ((15/10)-1)*100 = 50. The test
    // for a positive cost avoids a division by zero and yields 0 instead.
    case 2: l = {QStringLiteral("Margem de Lucro por Produto"), Fonte::Produtos,
                 {K, F, D, U, Custo, Venda, Rev,
                  form(QStringLiteral("Margem %"), QStringLiteral("if(PrecoCusto>0,((PrecoVenda/PrecoCusto)-1)*100,0)"))}, {}}; break;
    // The difference is minimum less balance, so it is positive when stock is short: minimum 10
    // and balance 4 give 6.
    case 3: l = {QStringLiteral("Listagem de Peso x Saldo"), Fonte::Produtos,
                 {K, F, D, U, S, form(QStringLiteral("MIN-SLD"), QStringLiteral("minimo-saldo")),
                  form(QStringLiteral("Peso x Qtde"), QStringLiteral("Peso*Saldo")), num(QStringLiteral("Peso"), QStringLiteral("Peso"))}, {}}; break;
    // The counting column reads the Documento field of the work rows, so whatever is to appear
    // under "Saldo Contagem" must be held there.
    case 4: l = {QStringLiteral("Lista de Estoque para Contagem"), Fonte::Moviment,
                 {Grupo, K, txt(QStringLiteral("Código Fab"), QStringLiteral("CodigoFornecedor")), D,
                  txt(QStringLiteral("Saldo Contagem"), QStringLiteral("Documento"))}, {}}; break;
    case 5: l = {QStringLiteral("Listagem Sintética de Estoque"), Fonte::Produtos,
                 {K, F, D, U, S, num(QStringLiteral("Mínimo"), QStringLiteral("Minimo")), Venda, Promo}, {}}; break;
    case 6: l = {QStringLiteral("Listagem de Produtos por Preço de Custo"), Fonte::Produtos,
                 {K, F, D, U, S, Custo, num(QStringLiteral("Custo Méd"), QStringLiteral("CustoMedio")),
                  form(QStringLiteral("C.méd x Saldo"), QStringLiteral("CustoMedio*Saldo"))}, {}}; break;
    case 7: l = {tabela, Fonte::Produtos, {K, F, D, E1, U, Grupo, Venda}, {}}; break;
    case 8: l = {QStringLiteral("Tabela de Preço com Promoção"), Fonte::Produtos, {K, F, Dc, Promo, Venda, S, E1, E2, E3}, {}}; break;
    case 9: l = {tabela, Fonte::Produtos,
                 {K, F, Dc, E1, E2, E3, txt(QStringLiteral("Local"), QStringLiteral("Localizacao")), U, S, Venda}, {}}; break;
    case 10: l = {QStringLiteral("Tabela de Preço de Revenda"), Fonte::Produtos,
                  {K, F, D, U, S, num(QStringLiteral("Mínimo"), QStringLiteral("Minimo")), Rev, PRev}, {}}; break;
    case 13: l = {tabela, Fonte::Produtos, {K, F, D, U, Venda, Promo, Rev, PRev}, {}}; break;
    // The even types 14 to 20 share one layout and differ only in the last price column; the odd
    // types 15 to 21 below repeat the scheme without the group column.
    case 14: case 16: case 18: case 20: {
      const Coluna ultima = tipo == 14 ? Venda : tipo == 16 ? Promo : tipo == 18 ? Rev : PRev;
      l = {tabela, Fonte::Produtos, {K, F, D, Grupo, Sub, E1, ultima}, {}};
      break;
    }
    case 15: case 17: case 19: case 21: {
      const Coluna ultima = tipo == 15 ? Venda : tipo == 17 ? Promo : tipo == 19 ? Rev : PRev;
      l = {tabela, Fonte::Produtos, {K, F, D, Sub, E1, ultima}, {}};
      break;
    }
    // Rows of this source carry tax data in fields with other names: the ICMS rate is read from
    // TotalVenda and the tax code from Unidade, which is centred.
    case 25: l = {QStringLiteral("Lista de Produtos com Tributação e Valor"), Fonte::Moviment,
                  {K, D, num(QStringLiteral("Icms"), QStringLiteral("TotalVenda")),
                   Coluna{QStringLiteral("Cod.Fis"), QStringLiteral("Unidade"), {}, false, true},
                   num(QStringLiteral("Preço Venda"), QStringLiteral("PrecoVenda"))}, {}}; break;
    case 26: l = {QStringLiteral("Listagem de Saldo"), Fonte::Produtos, {K, F, D, U, S}, {}}; break;
    case 27: l = {QStringLiteral("Listagem de Custos de Estoque"), Fonte::Produtos,
                  {K, D, Venda, Rev, Custo, num(r.CustoMedio(), QStringLiteral("CustoMedio"))}, {}}; break;
    case 29: l = {QStringLiteral("Lista de Produtos com Tributação"), Fonte::Moviment,
                  {K, D, num(QStringLiteral("Icms"), QStringLiteral("TotalVenda")),
                   Coluna{QStringLiteral("Código Tributário"), QStringLiteral("Unidade"), {}, false, true},
                   Coluna{QStringLiteral("Classificação Fiscal"), QStringLiteral("Grupo"), {}, false, true},
                   // The work table keeps the NCM in `Nome` (it has no `InscricaoEstadual`).
                   txt(QStringLiteral("NCM"), QStringLiteral("Nome"))}, {}}; break;
    // Here Qtde holds the balance and PrecoVenda the purchase price, despite the field name. The
    // last value names the field printed below each row, which is the one difference in columns
    // from type 40.
    case 31: l = {QStringLiteral("Listagem de Produtos com Serial disponível"), Fonte::VendaDet,
                  {K, D, num(QStringLiteral("Saldo"), QStringLiteral("Qtde")), num(r.Compra(), QStringLiteral("PrecoVenda")),
                   num(r.Moeda + QStringLiteral(" Total"), QStringLiteral("Total"))}, QStringLiteral("Detalhada")}; break;
    case 32: l = {porCompra, Fonte::Produtos, {K, F, D, U, S, Compra, Custo, Venda}, {}}; break;
    case 34: l = {tabela, Fonte::Produtos, {K, D, Forn, E1, txt(QStringLiteral("Und"), QStringLiteral("Unidade")), Venda}, {}}; break;
    case 35: l = {tabela, Fonte::Produtos, {K, Dc, E1, E2, E3, S, Venda}, {}}; break;
    case 36: l = {tabela, Fonte::Produtos, {K, D, Forn, E1, U, S, Custo, Venda}, {}}; break;
    case 38: l = {tabela, Fonte::Produtos,
                  {K, txt(QStringLiteral("Cód Fab"), QStringLiteral("CodigoFornecedor")), Dc, S,
                   num(QStringLiteral("Est Mínimo"), QStringLiteral("Minimo")), Compra, E1}, {}}; break;
    // This margin is taken over the selling price, unlike that of type 2: cost 10 and price 15
    // give (15-10)/15*100, about 33.3, where type 2 shows 50. A price of zero yields 0 rather than
    // a division by zero.
    case 39: l = {porCompra, Fonte::Produtos,
                  {K, F, D, U, S, Compra, Custo, Venda,
                   form(QStringLiteral("Margem"), QStringLiteral("if(precovenda=0,0,(PrecoVenda-precocusto)/precovenda*100)"))}, {}}; break;
    case 40: l = {QStringLiteral("Listagem de Produtos"), Fonte::VendaDet,
                  {K, D, num(QStringLiteral("Saldo"), QStringLiteral("Qtde")), num(r.Compra(), QStringLiteral("PrecoVenda")),
                   num(r.Moeda + QStringLiteral(" Total"), QStringLiteral("Total"))}, {}}; break;
    // The balance is read from Total here, whereas types 31 and 40 read it from Qtde of the same
    // source.
    case 41: l = {QStringLiteral("Listagem de Saldo"), Fonte::VendaDet,
                  {K, F, D, U, num(QStringLiteral("Saldo"), QStringLiteral("Total")), Venda}, {}}; break;
    case 42: l = {QStringLiteral("Listagem com Aliquota de Icms"), Fonte::Produtos,
                  {K, F, D, U, Venda, num(QStringLiteral("Aliquota Icms"), QStringLiteral("Icms"))}, {}}; break;
    default: break;
  }
  // The totals: a field, or an expression over the row, each under its column.
  auto campo = [](int coluna, const char* c) { return TotalColuna{coluna, QString::fromLatin1(c), {}}; };
  auto expressao = [](int coluna, const char* f) { return TotalColuna{coluna, {}, QString::fromLatin1(f)}; };
  // The first number of each entry is a position, counted from 1, in the column list set above.
  // Inserting or moving a column there means renumbering the sums here; in type 36, for example,
  // the balance is column 6, cost 7 and selling price 8.
  switch (tipo) {
    case 3: l.Totais = {campo(5, "Saldo"), expressao(6, "minimo-saldo"), expressao(7, "Peso*saldo")}; break;
    case 5: l.Totais = {campo(5, "Saldo"), expressao(7, "PrecoVenda*Saldo")}; break;
    case 6: l.Totais = {campo(5, "Saldo"), expressao(6, "PrecoCusto*Saldo"), expressao(8, "CustoMedio*Saldo")}; break;
    // These sums add the unit prices themselves, not the prices multiplied by the balance.
    case 27:
      l.Totais = {campo(3, "PrecoVenda"), campo(4, "PrecoRevenda"), campo(5, "PrecoCusto"), campo(6, "CustoMedio")};
      break;
    case 32: case 39:
      l.Totais = {campo(5, "Saldo"), expressao(6, "PrecoCompra*saldo"), expressao(7, "PrecoCusto*saldo"),
                  expressao(8, "PrecoVenda*saldo")};
      break;
    case 36:
      l.Totais = {campo(6, "Saldo"), expressao(7, "PrecoCusto*saldo"), expressao(8, "PrecoVenda*saldo")};
      break;
    case 31: case 40: l.Totais = {campo(5, "Total")}; break;
    default: break;
  }
  // Runs before the special case below, which replaces this caption for two types. A layout
  // without sums keeps an empty caption.
  if (!l.Totais.empty()) l.RotuloTotais = QStringLiteral("Total...:");
  // The serial and product lists put their caption over the purchase price,
  // beside the sum of the last column.
  if (tipo == 31 || tipo == 40) {
    l.RotuloTotais = QStringLiteral("Total ..:");
    l.ColunaRotulo = 4;
  }
  // Formula columns read the computed column of the statement; a sum of a
  // column's own expression reads that column, any other expression a
  // computed column of its own after them.
  int n = 0;
  // The counter runs on into the totals loop, so the columns' formulas take the first numbers and
  // the totals continue after them.
  for (Coluna& c : l.Colunas)
    if (!c.Formula.isEmpty()) c.Campo = QStringLiteral("Formula%1").arg(++n);
  // In type 6 the only column formula, CustoMedio*Saldo, is Formula1. The sum of PrecoCusto*Saldo
  // matches no column and becomes Formula2, while the sum under column 8 matches and reads
  // Formula1 again. Sums of plain fields are skipped, since they already have their field.
  for (TotalColuna& t : l.Totais) {
    if (t.Formula.isEmpty()) continue;
    // The whole expression text is compared without regard to case, so "Peso*saldo" finds the
    // column "Peso*Saldo"; a different spacing or order of factors would count as another
    // expression.
    for (const Coluna& c : l.Colunas)
      if (c.Formula.compare(t.Formula, Qt::CaseInsensitive) == 0) t.Campo = c.Campo;
    if (t.Campo.isEmpty()) t.Campo = QStringLiteral("Formula%1").arg(++n);
  }
  return l;
}

// Relies on the numbering made by LayoutDoTipo. A sum's expression is added only when its name is
// the next free number, which leaves out sums that reuse a column. For type 6 the list holds one
// entry after the columns, so Formula2 is added, and the later Formula1 is not Formula3 and is
// passed over.
QStringList FormulasDoLayout(const LayoutColunas& layout) {
  QStringList formulas;
  for (const Coluna& c : layout.Colunas)
    if (!c.Formula.isEmpty()) formulas << c.Formula;
  for (const TotalColuna& t : layout.Totais)
    if (!t.Formula.isEmpty() && t.Campo == QStringLiteral("Formula%1").arg(formulas.size() + 1)) formulas << t.Formula;
  return formulas;
}

// Each entry ends in a blank, so the result does too: serial A1 without an expiry and B2 with
// expiry V give "(A1) (B2 V) ". An empty list gives an empty text.
QString ListaSeriais(const std::vector<std::pair<QString, QString>>& seriaisValidades) {
  QString s;
  for (const auto& [serie, validade] : seriaisValidades)
    s += validade.isEmpty() ? "(" + serie + ") " : "(" + serie + " " + validade + ") ";
  return s;
}

// A rate of "0" is not blank and therefore wins over the tax code's rate. The product's own rate
// is returned without outer blanks, the other exactly as given.
QString AliquotaProduto(const QString& icmsProprio, const QString& icmsDoCodigo) {
  return icmsProprio.trimmed().isEmpty() ? icmsDoCodigo : icmsProprio.trimmed();
}

// Everything before the "where" is dropped, including any computed columns, and the rest is
// attached to a select on estoque alone, so the condition may use only columns of that table. The
// sort column is used only when no lowercase "where" is found; an order clause in the given
// statement is then dropped in favour of it.
QString SqlFotos(const QString& sqlProdutos, const QString& campoOrdem) {
  const QString base = QStringLiteral("select recno,empresa,fotoproduto,precovenda,localfotoproduto,codigo,descricao,"
                                      "unidade,codigofornecedor,saldo from estoque ");
  const qsizetype p = sqlProdutos.indexOf(QLatin1String("where"));
  return p >= 0 ? base + sqlProdutos.mid(p) : base + QStringLiteral("order by ") + campoOrdem;
}

}  // namespace ListagensEstoque
