/*
 * Supplies the `estoque` column list and the statements built on it, decides how a product listing
 * opens, and colours its cells. Colunas feeds ListaColunas, which SqlPadrao and the replacement
 * statement in Abertura share, so both return the same columns. Abertura picks the statement and a
 * title kind from the row count, and TituloAbertura turns that kind into the caption. CorCelula
 * stands apart and depends only on the cell passed in.
 */
#include "stock/regras/cadastro_estoque.h"

namespace RegrasCadastroEstoque {

const QStringList& Colunas() {
  // Built on the first call and kept, so the returned reference stays valid. The literals join
  // into one text: each piece but the last must end in a comma, or two names would merge, and
  // blanks would stay in the names because split does not trim.
  static const QStringList c = QStringLiteral(
      "customedio,ipi,margemlucro,comissaoproduto,observacao,precovenda,recno,precopromocao,precopromocaorevenda,"
      "precorevenda,tipoproduto,peso,custooperacional,custofrete,creditoicms,TributarApenasSaida,pesoliquido,"
      "indicacao,PromocaoFim,debitoicms,impostos,margemlucrorevenda,cobraricmssubstituicao,valoradicional,"
      "comissaovalorproduto,precominimo,impressoramelvora,classificacaofiscal,categoria,reducaobase,embalagem,"
      "pontuacao,naturezaentrada,codigodcb,codexipi,imfast,precocompra,atualizado,fornecedor,grupo,subgrupo,"
      "cobraricms,tributaria,detalhada,validade,estoqueextra1,estoqueextra2,estoqueextra3,codbarra,precocusto,"
      "indic_arredondamento,indic_producao,area,cofcst,piscst,CodigoFabricanteImportacao,empresa,empresabaixa,"
      "codigo,descricao,codigofornecedor,minimo,pesavel,ativo,saldo,localizacao,unidade,titulooriginal,pais,"
      "idioma,anoproducao,midia,duracao,atores,Reducaoicmssubstituicao,sngpc,codigoabcfarma,PromocaoInicio,"
      "codigoanp,legenda,precocustoantigo,precovendaantigo,basecalculoicmsfixa,icms,pis,cofins,codigoimpfiscal,"
      "descricaoetiqueta,natureza,impressoramelvorarede,tempopreparo,resumo,descritiva,impressoramelvorapapel,"
      "mva,ncm,iss,codigoipi,codigoservico,codigoanterior,pisgeneroitem,cofcstcompra,piscstcompra")
                                   .split(QLatin1Char(','));
  return c;
}

QString ListaColunas() { return Colunas().join(QLatin1Char(',')); }

QString SqlPadrao() {
  return QStringLiteral("select ") + ListaColunas() + QStringLiteral(" from estoque order by codigo,empresa limit 0,100");
}

TAbertura Abertura(int contagem, const QString& sqlAbertura) {
  // Up to 100 rows the given statement runs unchanged.
  if (contagem < 101) return {sqlAbertura, TAbertura::Titulo::Linhas};
  // From 101 rows on, a statement containing "limit" in any letter case gives way to the 100 most
  // recently updated products. SqlPadrao contains it, so a count of 250 replaces it; a statement
  // without it is kept and titled as specific.
  if (sqlAbertura.contains(QLatin1String("limit"), Qt::CaseInsensitive))
    return {QStringLiteral("select ") + ListaColunas() +
                QStringLiteral(" from estoque order by atualizado desc limit 0,100"),
            TAbertura::Titulo::Ultimos};
  return {sqlAbertura, TAbertura::Titulo::Especifico};
}

// `contagem` shows only in the Ultimos caption and `linhas` only in the plain one; the specific
// caption shows neither.
QString TituloAbertura(const TAbertura& a, int contagem, int linhas) {
  switch (a.Tipo) {
    case TAbertura::Titulo::Ultimos:
      return kTitulo + QString::number(contagem) + QStringLiteral(" Registro(s) Mostrado últimos 100 - Use Filtro");
    case TAbertura::Titulo::Especifico:
      return kTitulo + QStringLiteral("Registro Específico");
    case TAbertura::Titulo::Linhas:
      break;
  }
  return kTitulo + QString::number(linhas) + QStringLiteral(" Registro(s)");
}

TCor CorCelula(const TCelula& c) {
  // Later rules overwrite earlier ones, so the order of the steps is the priority.
  TCor cor;
  // 1, 2.
  if (c.Linha % 2 == 0) cor.Fundo = 0xDFEFFF;
  // Replaces the stripe of even rows but leaves the text colour alone.
  if (c.SomenteLeitura || c.ColunaSaldo) cor.Fundo = 0xC0C0C0;
  // 3. The kind of product.
  const struct {
    const char* tipo;
    unsigned fundo, texto;
  } tipos[] = {{"Serviço", 0x8A8AFF, 0xFFFFFF},  {"Locação", 0xFFA87D, 0x000000},
               {"Matéria Prima", 0x95FF95, 0x000000}, {"Patrimônio", 0x800080, 0xFFFFFF},
               {"Consumo", 0x00FFFF, 0x000000}};
  // fromUtf8 is needed for the accented names. A match replaces background and text, even on a
  // read-only cell; an unlisted type keeps the colours so far.
  for (const auto& t : tipos)
    if (c.TipoProduto == QString::fromUtf8(t.tipo)) cor = {t.fundo, t.texto};
  // 4. Inactive.
  if (c.Ativo != QLatin1String("S")) cor = {0xFFFF80, 0x000000};
  // 5. The balance.
  if (c.ColunaSaldo) {
    // With minimum 5, a balance of 3 stops at this colour, while -2 goes on to the next line,
    // which must come second to win. A balance equal to the minimum changes nothing.
    if (c.Minimo > c.Saldo) cor = {0xFFFFFF, 0xFF0000};
    if (c.Saldo < 0) cor = {0xFF0000, 0xFFFFFF};
  }
  // 6.
  if (c.SelecionadaComFoco) cor = {0xFFFF00, 0x000000};
  // Focus was applied last, so a focused cell hides even the negative balance colours.
  return cor;
}

}  // namespace RegrasCadastroEstoque
