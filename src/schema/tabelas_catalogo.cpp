// Catalogue, production and tax tables: units and product classification,
// batches, quotations, commissions and prices, the ICMS situation codes of
// the network and the local database, operation natures and ICMS formulas,
// invoice support, production orders with their archives, and the
// companies each user may see.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

// The one column list here without a `Recno`: the number is the whole row.
const ColunaDeclarada kNfImp[] = {
    {"Numero", "varchar", "30"},
};

// 5 columns, in declared order.
const ColunaDeclarada kUnidade[] = {
    {"Recno", "Int", ""},
    {"descricao", "varchar", "3"},
    {"Relacao", "double", "10,4"},
    {"Unidade", "varchar", "3"},
    {"descricaoUnidade", "varchar", "30"},
};

// 7 columns, in declared order.
const ColunaDeclarada kGrupo[] = {
    {"Recno", "Int", ""},
    {"descricao", "varchar", "30"},
    {"JPEG", "LongBlob", ""},
    {"MargemLucro", "double", "16,4"},
    {"imfast", "integer", ""},
    {"codimgtablet", "varchar", "3"},
    {"imgtablet", "LongBlob", ""},
};

// 3 columns, in declared order.
const ColunaDeclarada kSubGrupo[] = {
    {"Recno", "Int", ""},
    {"descricao", "varchar", "30"},
    {"JPEG", "LongBlob", ""},
};

// 3 columns, in declared order.
const ColunaDeclarada kGruSub[] = {
    {"Recno", "Int", ""},
    {"grupo", "varchar", "30"},
    {"subgrupo", "varchar", "30"},
};

// 2 columns, in declared order.
const ColunaDeclarada kExtra[] = {
    {"Recno", "Int", ""},
    {"Descricao", "varchar", "70"},
};

// 7 columns, in declared order.
const ColunaDeclarada kValidade[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Codigo", "varchar", "11"},
    {"NumeroSerie", "varchar", "22"},
    {"Lote", "varchar", "10"},
    {"Validade", "date", ""},
    {"Saldo", "double", "16,4"},
};

// 12 columns, in declared order.
const ColunaDeclarada kCotacao[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "11"},
    {"Fornecedor", "varchar", "60"},
    {"Data", "date", ""},
    {"Peso", "double", "16,4"},
    {"PrecoVenda", "double", "16,4"},
    {"Nota", "varchar", "10"},
    {"Tamanho", "varchar", "10"},
    {"PrecoTonelada", "double", "16,4"},
    {"Qtde", "double", "16,4"},
    {"CustoLiquido", "double", "16,4"},
    {"CustoBruto", "double", "16,4"},
};

// 6 columns, in declared order.
const ColunaDeclarada kVendedorCom[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Codigo", "varchar", "11"},
    {"Nome", "varchar", "40"},
    {"ComPer", "double", "5,2"},
    {"ComVal", "double", "10,2"},
};

// 4 columns, in declared order.
const ColunaDeclarada kEscVendedor[] = {
    {"Recno", "Int", ""},
    {"Vendedor", "varchar", "40"},
    {"Data", "date", ""},
    {"qtde", "Int", ""},
};

// 4 columns, in declared order.
const ColunaDeclarada kMargem[] = {
    {"Recno", "Int", ""},
    {"MargemInicio", "double", "16,4"},
    {"MargemFim", "double", "16,4"},
    {"Comissao", "double", "16,4"},
};

// 5 columns, in declared order; `ClientePreco` above 0 fixes the
// customer's price on the forecourt.
const ColunaDeclarada kPreco[] = {
    {"Recno", "Int", ""},
    {"Cliente", "varchar", "60"},
    {"Preco", "double", "14,4"},
    {"Desconto", "double", "14,4"},
    {"ClientePreco", "Int", ""},
};

// 6 columns, in declared order.
const ColunaDeclarada kTributo[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "4"},
    {"Descricao", "varchar", "70"},
    {"Reducao", "double", "10,4"},
    {"CodigoFiscal", "varchar", "5"},
    {"ICMS", "double", "10,4"},
};

// 4 columns, in declared order.
const ColunaDeclarada kNatureza[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "5"},
    {"Descricao", "varchar", "100"},
    {"contanaliticacontabil", "varchar", "20"},
};

// 7 columns, in declared order.
const ColunaDeclarada kImpostoFormula[] = {
    {"Recno", "Int", ""},
    {"empresa", "varchar", "15"},
    {"cfop", "varchar", "6"},
    {"baseicms", "varchar", "255"},
    {"valoricms", "varchar", "255"},
    {"baseicmsst", "varchar", "255"},
    {"valoricmsst", "varchar", "255"},
};

// 9 columns, in declared order.
const ColunaDeclarada kTranspor[] = {
    {"Recno", "Int", ""},
    {"Nome", "varchar", "60"},
    {"Placa", "varchar", "15"},
    {"Endereco", "varchar", "50"},
    {"Municipio", "varchar", "30"},
    {"UF", "varchar", "2"},
    {"InscricaoEstadual", "varchar", "20"},
    {"CNPJ", "varchar", "20"},
    {"UF2", "varchar", "2"},
};

// 43 columns, in declared order.
const ColunaDeclarada kProducao[] = {
    {"Recno", "INT", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Titulo", "varchar", "60"},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"Data", "date", ""},
    {"PrazoEntrega", "date", ""},
    {"Conclusao", "datetime", ""},
    {"Vendedor", "varchar", "40"},
    {"Comissao", "double", "16,4"},
    {"AcrescimoTotal", "double", "16,4"},
    {"DescontoTotal", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"NF", "varchar", "25"},
    {"RPS", "varchar", "10"},
    {"Observacao", "blob", ""},
    {"Ocorrencia", "varchar", "40"},
    {"Responsavel", "varchar", "20"},
    {"Destino", "varchar", "20"},
    {"Tipo", "varchar", "1"},
    {"VlComissao", "double", "12,4"},
    {"Frete", "double", "14,4"},
    {"Placa", "varchar", "25"},
    {"IcmsFrete", "double", "10,4"},
    {"CupomFiscal", "varchar", "10"},
    {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"},
    {"Natureza", "varchar", "5"},
    {"SitTrib", "varchar", "4"},
    {"Operador", "varchar", "40"},
    {"Destinatario", "varchar", "60"},
    {"Emissao", "datetime", ""},
    {"TipoNota", "varchar", "1"},
    {"DataHoraAtualizado", "datetime", ""},
    {"OperadorAtualizado", "varchar", "40"},
    {"OrcamentoOrigem", "varchar", "15"},
    {"Protocolo", "varchar", "60"},
    {"Danfe", "varchar", "150"},
    {"LoteRecibo", "int", ""},
    {"Importacao", "double", "16,4"},
    {"ValorFidelidade", "double", "16,4"},
};

// 58 columns, in declared order.
const ColunaDeclarada kProdutos[] = {
    {"Recno", "INT", ""},
    {"Item", "varchar", "6"},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Tipo", "varchar", "1"},
    {"Data", "date", ""},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"Detalhada", "blob", ""},
    {"Unidade", "varchar", "3"},
    {"Qtde", "double", "16,4"},
    {"QtdeUn", "double", "16,4"},
    {"Altura", "double", "16,4"},
    {"Largura", "double", "16,4"},
    {"DataEntrega", "DateTime", ""},
    {"DataConclusao", "DateTime", ""},
    {"ProducaoHora", "double", "16,4"},
    {"Ipi", "double", "16,4"},
    {"Icms", "double", "16,4"},
    {"Iss", "double", "16,4"},
    {"PrecoVenda", "double", "16,4"},
    {"PrecoCusto", "double", "16,4"},
    {"Desconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"Caracteristica01", "varchar", "20"},
    {"Caracteristica02", "varchar", "20"},
    {"Caracteristica03", "varchar", "20"},
    {"Caracteristica04", "varchar", "20"},
    {"Caracteristica05", "varchar", "20"},
    {"Caracteristica06", "varchar", "20"},
    {"Caracteristica07", "varchar", "20"},
    {"Caracteristica08", "varchar", "20"},
    {"Caracteristica09", "varchar", "20"},
    {"Caracteristica10", "varchar", "20"},
    {"Caracteristica11", "varchar", "20"},
    {"Caracteristica12", "varchar", "20"},
    {"Marca", "varchar", "1"},
    {"Vendedor", "varchar", "40"},
    {"CodigoFornecedor", "varchar", "22"},
    {"VLIPI", "double", "16,4"},
    {"ipicst", "varchar", "4"},
    {"VlDesconto", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"},
    {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"},
    {"IcmsSubstituicao", "double", "16,7"},
    {"Mva", "double", "16,7"},
    {"LucroPresumido", "double", "16,4"},
    {"Lote", "varchar", "10"},
    {"Natureza", "varchar", "5"},
    {"SitTrib", "varchar", "4"},
    {"EmpresaBaixa", "varchar", "15"},
    {"ReducaoBase", "double", "16,4"},
    {"FotoProduto", "LongBlob", ""},
    {"CaminhoFoto", "varchar", "150"},
    {"ClassificacaoFiscal", "varchar", "10"},
};

// 28 columns, in declared order.
const ColunaDeclarada kMatPHst[] = {
    {"Recno", "INT", ""},
    {"Sequencia", "varchar", "6"},
    {"Item", "varchar", "6"},
    {"Tipo", "varchar", "1"},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"CodigoRelacao", "varchar", "11"},
    {"Codigo", "varchar", "11"},
    {"Data", "date", ""},
    {"Descricao", "varchar", "80"},
    {"Unidade", "varchar", "3"},
    {"Qtde", "double", "16,4"},
    {"QtdeUnitaria", "double", "16,4"},
    {"PrecoVenda", "double", "16,4"},
    {"PrecoUnitario", "double", "16,4"},
    {"Altura", "double", "16,4"},
    {"Largura", "double", "16,4"},
    {"MetroQuadrado", "double", "12,4"},
    {"Observacao", "blob", ""},
    {"Total", "double", "16,4"},
    {"DataConclusao", "DateTime", ""},
    {"EmpresaBaixa", "varchar", "15"},
    {"Vendedor", "varchar", "40"},
    {"Operador", "varchar", "40"},
    {"Datahoraalteracao", "DateTime", ""},
    {"Contagem", "varchar", "1"},
    {"PerdaPercentual", "double", "10,4"},
};

// 14 columns, in declared order.
const ColunaDeclarada kProcHst[] = {
    {"Recno", "INT", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"Atividade", "varchar", "30"},
    {"MaquinaOperacao", "varchar", "30"},
    {"Operador", "varchar", "20"},
    {"Previsao", "datetime", ""},
    {"Inicio", "datetime", ""},
    {"Fim", "datetime", ""},
    {"Observacao", "blob", ""},
    {"Qtde", "double", "16,4"},
    {"Custo", "double", "16,4"},
};

// 3 columns, in declared order.
const ColunaDeclarada kVisiEmp[] = {
    {"Recno", "Int", ""},
    {"Descricao", "varchar", "15"},
    {"Apelido", "varchar", "40"},
};


// The ICMS situation codes offered for products (origin digit and CST).
const char* const kTributos[][2] = {
    {"000", "Nacional - Tributada Integralmente"},
    {"010", "Nacional - Tributada e Cobrança de Icms por Substituição"},
    {"020", "Nacional - Redução de Base de Cálculo"},
    {"030", "Nacional - Isenta e Cobrança de Icms por Substituição"},
    {"040", "Nacional - Isenta ou não Tributada"},
    {"050", "Nacional - com suspensão ou diferimento"},
    {"060", "Nacional - Icms Cobrando antes por Substituição"},
    {"070", "Nacional - Redução de Base cálculo e Icms por Substituição"},
    {"090", "Nacional - Outras"},
    {"100", "Importação Direta - Tributada Integralmente"},
    {"110", "Importação Direta - Tributada e Cobrança de Icms por Substituição"},
    {"120", "Importação Direta - Redução de Base de Cálculo"},
    {"130", "Importação Direta - Isenta e Cobrança de Icms por Substituição"},
    {"140", "Importação Direta - Isenta ou não Tributada"},
    {"150", "Importação Direta - com suspensão ou diferimento"},
    {"160", "Importação Direta - Icms Cobrando antes por Substituição"},
    {"170", "Importação Direta - Redução de Base cálculo e Icms por Substituição"},
    {"190", "Importação Direta - Outras"},
    {"200", "Imp. Adq. Interno - Tributada Integralmente"},
    {"210", "Imp. Adq. Interno - Tributada e Cobrança de Icms por Substituição"},
    {"220", "Imp. Adq. Interno - Redução de Base de Cálculo"},
    {"230", "Imp. Adq. Interno - Isenta e Cobrança de Icms por Substituição"},
    {"240", "Imp. Adq. Interno - Isenta ou não Tributada"},
    {"250", "Imp. Adq. Interno - com suspensão ou diferimento"},
    {"260", "Imp. Adq. Interno - Icms Cobrando antes por Substituição"},
    {"270", "Imp. Adq. Interno - Redução de Base cálculo e Icms por Substituição"},
};

// Builds one insert per entry of kTributos, 26 in all, starting with code 000. CriaTributo and
// CriaLocTributo both take their seeds from here, so the network and the local table start with
// the same codes. The inserts name just the code and the description; the rates and `CodigoFiscal`
// are left to the database's default.
QStringList insercoesTributo() {
  QStringList r;
  // The descriptions hold accented letters in UTF-8 and need fromUtf8, since fromLatin1 would turn
  // each accented letter into two characters; the codes are plain digits, where both give the same
  // text. A new description has to fit the 70 characters of kTributo's `Descricao`: the longest
  // ones now, codes 170 and 270, take 67.
  for (const auto& t : kTributos)
    r << QStringLiteral("insert into tributo (Codigo,descricao) VALUES (%1,%2)")
             .arg(TextoSql(QString::fromLatin1(t[0])), TextoSql(QString::fromUtf8(t[1])));
  return r;
}

// Starting operation natures, as code and description. With its point a code such as "5.102" takes
// exactly the five characters of kNatureza's `Codigo`. The longest description, that of 1.121, has
// 80 of the 100 characters allowed.
const char* const kNaturezas[][2] = {
    {"1.121", "COMPRA PARA COMERCIALIZAÇÃO, EM VENDA À ORDEM, JÁ RECEBIDA DO VENDEDOR REMETENTE"},
    {"2.126", "COMPRA PARA UTILIZAÇÃO NA PRESTAÇÃO DE SERVIÇO"},
    {"3.202", "DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA"},
    {"5.102", "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"},
    {"5.120", "VENDA DE MERCADORIA ADQUIRIDA NAO INDUSTRIAL"},
};

// The production type renumbering ('2' becomes 'Z', '0' becomes '3'), in
// one pass, on the connection of the declaration's class.
void renumerarTipos(const QString& tabela, TConexao* conexao) {
  // The `where` is what makes the two-way `if` correct: the else branch gives '3' to whatever is
  // not '2', so without the filter a row of type '1' would become '3' too. Running it again
  // changes nothing, because neither 'Z' nor '3' meets the filter.
  ExecutaSqlSemReplicacao(
      QStringLiteral("update %1 Set Tipo=if(Tipo='2','Z','3') where Tipo='2' or Tipo='0'").arg(tabela), conexao);
}

}  // namespace

// Hands Declarar a table name and the method that declares that table. The name is written again
// inside the method, or in the call to criaExtra, so renaming a table means changing both places.
void TGenericoDb::declararCatalogo() {
  Declarar(QStringLiteral("unidade"), &TGenericoDb::CriaUnidade);
  Declarar(QStringLiteral("grupo"), &TGenericoDb::CriaGrupo);
  Declarar(QStringLiteral("subgrupo"), &TGenericoDb::CriaSubGrupo);
  Declarar(QStringLiteral("grusub"), &TGenericoDb::CriaGruSub);
  Declarar(QStringLiteral("extra1"), &TGenericoDb::CriaExtra1);
  Declarar(QStringLiteral("extra2"), &TGenericoDb::CriaExtra2);
  Declarar(QStringLiteral("extra3"), &TGenericoDb::CriaExtra3);
  Declarar(QStringLiteral("validade"), &TGenericoDb::CriaValidade);
  Declarar(QStringLiteral("cotacao"), &TGenericoDb::CriaCotacao);
  Declarar(QStringLiteral("vendedorcom"), &TGenericoDb::CriaVendedorCom);
  Declarar(QStringLiteral("escvendedor"), &TGenericoDb::CriaEscVendedor);
  Declarar(QStringLiteral("margem"), &TGenericoDb::CriaMargem);
  Declarar(QStringLiteral("preco"), &TGenericoDb::CriaPreco);
  Declarar(QStringLiteral("tributo"), &TGenericoDb::CriaTributo);
  // The doubled backslash is one character in the name, loc\tributo. The prefix keeps this entry
  // apart from the network's `tributo` above, although both methods declare a table called
  // `tributo`.
  Declarar(QStringLiteral("loc\\tributo"), &TGenericoDb::CriaLocTributo);
  Declarar(QStringLiteral("natureza"), &TGenericoDb::CriaNatureza);
  Declarar(QStringLiteral("impostoformula"), &TGenericoDb::CriaImpostoFormula);
  Declarar(QStringLiteral("nfimp"), &TGenericoDb::CriaNFImp);
  Declarar(QStringLiteral("transpor"), &TGenericoDb::CriaTranspor);
  Declarar(QStringLiteral("producao"), &TGenericoDb::CriaProducao);
  Declarar(QStringLiteral("produtos"), &TGenericoDb::CriaProdutos);
  // One letter separates two archives: `prodhst` has the columns of `producao`, the orders, while
  // `prodthst` on the next line has those of `produtos`, their items.
  Declarar(QStringLiteral("prodhst"), &TGenericoDb::CriaProdHst);
  Declarar(QStringLiteral("prodthst"), &TGenericoDb::CriaProdtHst);
  Declarar(QStringLiteral("matphst"), &TGenericoDb::CriaMatPHst);
  Declarar(QStringLiteral("prochst"), &TGenericoDb::CriaProcHst);
  Declarar(QStringLiteral("visiemp"), &TGenericoDb::CriaVisiEmp);
}

// Declares the units table and offers it six starting units. The seeding comes last, since its
// inserts need the table and its columns.
void TGenericoDb::CriaUnidade(QObject*) {
  DeclararTabela(kRede, QStringLiteral("unidade"), kUnidade);
  QStringList sementes;
  // Each unit starts with relation 0 and a single space as its related unit. The text goes
  // straight between the quotes without TextoSql, which works because none of these six literals
  // contains a quote. A new one has to fit the three characters of `descricao`, which "TON" and
  // "UND" already fill.
  for (const char* u : {"L", "G", "KG", "CX", "TON", "UND"})
    sementes << QStringLiteral("insert into unidade (descricao,Relacao,Unidade) VALUES ('%1',0,' ')").arg(QLatin1String(u));
  // The six statements are built on each call, whatever the table holds; nothing in this method
  // looks at its rows first.
  SemearSeVazia(QStringLiteral("unidade"), QStringLiteral("descricao"), sementes);
}

// Groups are indexed by their description, the text by which `grusub` refers to them.
void TGenericoDb::CriaGrupo(QObject*) {
  DeclararTabela(kRede, QStringLiteral("grupo"), kGrupo);
  IndiceTabela(kRede, QStringLiteral("grupo"), "Descricao", "Descricao");
}

// A subgroup row does not say which group it belongs to; that link is kept in `grusub`, so one
// subgroup can stand under several groups.
void TGenericoDb::CriaSubGrupo(QObject*) {
  DeclararTabela(kRede, QStringLiteral("subgrupo"), kSubGrupo);
  IndiceTabela(kRede, QStringLiteral("subgrupo"), "Descricao", "Descricao");
}

// Pairs groups with subgroups by their text, not by `Recno`. Both columns are 30 characters wide,
// like the descriptions they repeat, so a wider description or a renamed group has to be carried
// over to this table as well.
void TGenericoDb::CriaGruSub(QObject*) { DeclararTabela(kRede, QStringLiteral("grusub"), kGruSub); }

// The shared body of the three extra tables. They use the one list kExtra, so a column added there
// reaches all three, and the table name is the sole difference between them.
void TGenericoDb::criaExtra(const QString& tabela) {
  DeclararTabela(kRede, tabela, kExtra);
  IndiceTabela(kRede, tabela, "Descricao", "Descricao");
}
// The context argument has no name because it is not used: these tables are declared in the
// network class whoever asks for them.
void TGenericoDb::CriaExtra1(QObject*) { criaExtra(QStringLiteral("extra1")); }
void TGenericoDb::CriaExtra2(QObject*) { criaExtra(QStringLiteral("extra2")); }
void TGenericoDb::CriaExtra3(QObject*) { criaExtra(QStringLiteral("extra3")); }

// The index runs over company, code and batch in that order. It therefore also serves a search by
// company alone or by company and code, but not one by batch alone. `NumeroSerie` is not part of
// it.
void TGenericoDb::CriaValidade(QObject*) {
  DeclararTabela(kRede, QStringLiteral("validade"), kValidade);
  IndiceTabela(kRede, QStringLiteral("validade"), "EmpNumeroCodigo", "Empresa,Codigo,Lote");
}

// Two separate one-column indexes: `codrec` covers the record number and `codigo` the product
// code. A search that gives both has no combined index to use.
void TGenericoDb::CriaCotacao(QObject*) {
  DeclararTabela(kRede, QStringLiteral("cotacao"), kCotacao);
  IndiceTabela(kRede, QStringLiteral("cotacao"), "codrec", "recno");
  IndiceTabela(kRede, QStringLiteral("cotacao"), "codigo", "codigo");
}

// This table and the next three have neither an index nor starting rows here, so a single call
// each is enough.
void TGenericoDb::CriaVendedorCom(QObject*) { DeclararTabela(kRede, QStringLiteral("vendedorcom"), kVendedorCom); }
void TGenericoDb::CriaEscVendedor(QObject*) { DeclararTabela(kRede, QStringLiteral("escvendedor"), kEscVendedor); }
// A row ties one range, from `MargemInicio` to `MargemFim`, to one commission. The declaration
// neither orders the ranges nor checks whether two of them overlap.
void TGenericoDb::CriaMargem(QObject*) { DeclararTabela(kRede, QStringLiteral("margem"), kMargem); }
void TGenericoDb::CriaPreco(QObject*) { DeclararTabela(kRede, QStringLiteral("preco"), kPreco); }

// `Codigo` has four characters, enough for an origin digit with a CST ("060") or with a CSOSN
// ("0102"), the two forms lerSituacaoIcms tells apart by length. The seeds are all of the
// three-character kind.
void TGenericoDb::CriaTributo(QObject*) {
  DeclararTabela(kRede, QStringLiteral("tributo"), kTributo);
  SemearSeVazia(QStringLiteral("tributo"), QStringLiteral("codigo"), insercoesTributo());
}

// The local twin of CriaTributo, with the same columns and the same seeds. The class name and the
// seeding method differ together: change one without the other and the rows would be meant for a
// different database than the table just declared.
void TGenericoDb::CriaLocTributo(QObject*) {
  DeclararTabela(QStringLiteral("Local"), QStringLiteral("tributo"), kTributo);
  SemearLocalSeVazia(QStringLiteral("tributo"), QStringLiteral("Codigo"), insercoesTributo());
}

// The seeds fill code and description; `contanaliticacontabil` is left to the database's default.
void TGenericoDb::CriaNatureza(QObject*) {
  DeclararTabela(QStringLiteral("rede"), QStringLiteral("natureza"), kNatureza);
  IndiceTabela(kRede, QStringLiteral("natureza"), "Codigo", "Primary");
  IndiceTabela(kRede, QStringLiteral("natureza"), "Descricao", "Descricao");
  QStringList sementes;
  // Passing both values to one arg call fills the two markers in a single pass. With two chained
  // calls, a marker-like "%2" inside the first value would be replaced by the second.
  for (const auto& n : kNaturezas)
    sementes << QStringLiteral("insert into natureza (Codigo,Descricao) VALUES (%1,%2)")
                    .arg(TextoSql(QString::fromLatin1(n[0])), TextoSql(QString::fromUtf8(n[1])));
  // The column is written `codigo` here and `Codigo` in the inserts; MySQL ignores case in column
  // names, so both mean the same one.
  SemearSeVazia(QStringLiteral("natureza"), QStringLiteral("codigo"), sementes);
}

// Here the context matters: ClassePorContexto turns it into the class, so the formulas can be
// declared in a class other than the network's. The columns are the same in either case.
void TGenericoDb::CriaImpostoFormula(QObject* contexto) {
  DeclararTabela(ClassePorContexto(contexto), QStringLiteral("impostoformula"), kImpostoFormula);
}

void TGenericoDb::CriaNFImp(QObject*) {
  DeclararTabela(kRede, QStringLiteral("nfimp"), kNfImp);
  IndiceTabela(kRede, QStringLiteral("nfimp"), "Numero", "Primary");
}

void TGenericoDb::CriaTranspor(QObject*) {
  DeclararTabela(kRede, QStringLiteral("transpor"), kTranspor);
  IndiceTabela(kRede, QStringLiteral("transpor"), "Nome", "Primary");
}

// Declares the production orders in the context's class, then tidies the rows already there. Class
// and connection come from the same context, so the two statements run on the database whose table
// was just declared; FormProceda has to exist before this is called. The statements come after the
// declaration because they need the table and its `Numero` and `Tipo` columns.
void TGenericoDb::CriaProducao(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  TConexao* conexao = FormProceda->ConexaoDaClasse(classe);
  DeclararTabela(classe, QStringLiteral("producao"), kProducao);
  IndiceTabela(classe, QStringLiteral("producao"), "EmpNum", "Empresa,Numero");
  // Both tests are needed: in SQL a null is not equal to '', so the first one alone would leave
  // the null rows behind.
  ExecutaSqlSemReplicacao(QStringLiteral("delete from producao where Numero='' or Numero is null"), conexao);
  // Coming after the delete, the renumbering does not touch rows that are about to go.
  renumerarTipos(QStringLiteral("producao"), conexao);
}

// The items of the production orders, handled like `producao`: class and connection from one
// context, table first, then indexes, then the statements on existing rows. The order number leads
// one index and the product code the other, so an order's items and a product's orders can both be
// found without reading the whole table.
void TGenericoDb::CriaProdutos(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  TConexao* conexao = FormProceda->ConexaoDaClasse(classe);
  DeclararTabela(classe, QStringLiteral("produtos"), kProdutos);
  IndiceTabela(classe, QStringLiteral("produtos"), "empnum", "Empresa,Numero");
  IndiceTabela(classe, QStringLiteral("produtos"), "CodEmp", "Codigo,Empresa");
  ExecutaSqlSemReplicacao(QStringLiteral("delete from produtos where Numero=''"), conexao);
  renumerarTipos(QStringLiteral("produtos"), conexao);
  // CriaProdtHst makes the same call for the archive. Both tables come from kProdutos, so a change
  // to the tax columns of one has to be made to the other, or archived items would no longer
  // match.
  AlargarColunasImposto(classe, QStringLiteral("produtos"));
}

// The archive of `producao`, declared from the same list, so an order can be moved column by
// column and a new column reaches both tables. Unlike `producao` it stays in the network class
// whatever the context, and existing rows are neither deleted nor renumbered.
void TGenericoDb::CriaProdHst(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prodhst"), kProducao);
  IndiceTabela(kRede, QStringLiteral("prodhst"), "EmpNum", "Empresa,Numero");
}

// The archive of `produtos`, with that table's columns and the same two index column lists. It too
// is fixed to the network class and leaves its rows as they are.
void TGenericoDb::CriaProdtHst(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prodthst"), kProdutos);
  IndiceTabela(kRede, QStringLiteral("prodthst"), "EmpNum", "Empresa,Numero");
  IndiceTabela(kRede, QStringLiteral("prodthst"), "CodEmp", "Codigo,Empresa");
  AlargarColunasImposto(kRede, QStringLiteral("prodthst"));
}

// Materials can be found by order, through company and number, or by their own `Codigo`.
// `CodigoRelacao`, the second code in the row, is in neither index.
void TGenericoDb::CriaMatPHst(QObject*) {
  DeclararTabela(kRede, QStringLiteral("matphst"), kMatPHst);
  IndiceTabela(kRede, QStringLiteral("matphst"), "EmpNum", "Empresa,Numero");
  IndiceTabela(kRede, QStringLiteral("matphst"), "CodEmp", "Codigo,Empresa");
}

// Unlike `matphst`, which has the same `Empresa` and `Numero` columns, this table gets no index
// here.
void TGenericoDb::CriaProcHst(QObject*) { DeclararTabela(kRede, QStringLiteral("prochst"), kProcHst); }

// One row links a company to a user. `Descricao` has the 15 characters of the `Empresa` columns in
// the other tables, so a company name fits both. The two indexes serve the two directions: the
// companies of a user, by `Apelido`, and the users of a company, by `Descricao`.
void TGenericoDb::CriaVisiEmp(QObject*) {
  DeclararTabela(kRede, QStringLiteral("visiemp"), kVisiEmp);
  IndiceTabela(kRede, QStringLiteral("visiemp"), "Descricao", "Descricao");
  IndiceTabela(kRede, QStringLiteral("visiemp"), "Apelido", "Apelido");
}
