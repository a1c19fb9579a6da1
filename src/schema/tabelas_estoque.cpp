// The product register and the stock that hangs on it: products, extra bar
// codes, price tables, balance history, size/colour grids, kits, raw
// materials and serial numbers. All in the network database.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// estoque
const ColunaDeclarada kEstoque[] = {
    {"Recno", "Int", ""}, {"Codigo", "varchar", "11"}, {"Descricao", "varchar", "80"},
    {"CodigoFornecedor", "varchar", "22"}, {"Detalhada", "blob", ""}, {"Empresa", "varchar", "15"},
    {"minimo", "double", "16,4"}, {"Saldo", "double", "16,4"}, {"Unidade", "varchar", "3"},
    {"Fornecedor", "varchar", "60"}, {"Grupo", "varchar", "30"}, {"SubGrupo", "varchar", "30"},
    {"Localizacao", "varchar", "15"}, {"PrecoCompra", "double", "16,4"}, {"PrecoVenda", "double", "16,4"},
    {"CobrarIcms", "char", "1"}, {"CobrarIcmsSubstituicao", "char", "1"}, {"TributarApenasSaida", "char", "1"},
    {"Tributaria", "varchar", "4"}, {"Natureza", "varchar", "5"}, {"NaturezaEntrada", "varchar", "5"},
    {"Atualizado", "date", ""}, {"Validade", "date", ""}, {"EstoqueExtra1", "varchar", "70"},
    {"EstoqueExtra2", "varchar", "70"}, {"EstoqueExtra3", "varchar", "70"}, {"CodBarra", "int", ""},
    {"PrecoCusto", "double", "16,4"}, {"CustoMedio", "double", "16,4"}, {"IPI", "double", "16,4"},
    {"codigoIpi", "varchar", "2"}, {"MargemLucro", "double", "16,4"}, {"MargemLucroRevenda", "double", "16,4"},
    {"TipoProduto", "varchar", "15"}, {"Embalagem", "varchar", "15"}, {"ComissaoProduto", "double", "16,4"},
    {"ComissaoValorProduto", "double", "16,4"}, {"Observacao", "varchar", "70"}, {"PrecoRevenda", "double", "16,4"},
    {"PrecoPromocao", "double", "16,4"}, {"PrecoPromocaoRevenda", "double", "16,4"}, {"Area", "double", "16,4"},
    {"Peso", "double", "16,4"}, {"PesoLiquido", "double", "16,4"}, {"CustoOperacional", "double", "16,4"},
    {"CustoFrete", "double", "16,4"}, {"CreditoIcms", "double", "16,4"}, {"Mva", "double", "16,7"},
    {"DebitoIcms", "double", "16,4"}, {"Impostos", "double", "16,4"}, {"ValorAdicional", "double", "16,4"},
    {"Pesavel", "varchar", "1"}, {"Ativo", "varchar", "1"}, {"EmpresaBaixa", "varchar", "15"},
    {"PrecoMinimo", "double", "16,4"}, {"ClassificacaoFiscal", "varchar", "10"},
    {"PrecoCustoAntigo", "double", "16,4"}, {"PrecoVendaAntigo", "double", "16,4"},
    {"ReducaoBase", "double", "16,4"}, {"Reducaoicmssubstituicao", "double", "16,4"},
    {"BaseCalculoIcmsFixa", "double", "16,4"}, {"Icms", "double", "16,4"}, {"Iss", "double", "16,4"},
    {"Pis", "double", "16,4"}, {"Cofins", "double", "16,4"}, {"DescricaoEtiqueta", "varchar", "40"},
    {"CodigoImpFiscal", "varchar", "3"}, {"FotoProduto", "LongBlob", ""}, {"LocalFotoProduto", "varchar", "150"},
    {"PromocaoInicio", "DateTime", ""}, {"PromocaoFim", "DateTime", ""}, {"CodigoServico", "varchar", "5"},
    {"Pontuacao", "double", "16,4"}, {"sngpc", "char", "1"}, {"CodigoAbcFarma", "varchar", "11"},
    {"codigodcb", "varchar", "16"}, {"indicacao", "text", ""}, {"codimgtablet", "varchar", "3"},
    {"imgtablet", "LongBlob", ""}, {"ImpressoraMelvora", "varchar", "50"},
    {"ImpressoraMelvoraRede", "varchar", "50"}, {"TempoPreparo", "Int", ""},
    {"ImpressoraMelvoraPapel", "varchar", "60"}, {"imfast", "int", ""}, {"Categoria", "varchar", "15"},
    {"TituloOriginal", "varchar", "80"}, {"Pais", "varchar", "30"}, {"Idioma", "varchar", "30"},
    {"AnoProducao", "Int", ""}, {"Midia", "varchar", "10"}, {"Duracao", "Int", ""}, {"Resumo", "blob", ""},
    {"Atores", "varchar", "120"}, {"Legenda", "varchar", "10"}, {"InicioPromocao", "DateTime", ""},
    {"flash", "varchar", "255"}, {"Descritiva", "Blob", ""}, {"Ncm", "varchar", "15"},
    {"CodigoFabricanteImportacao", "varchar", "60"}, {"md5", "varchar", "255"}, {"indic_producao", "varchar", "1"},
    {"indic_arredondamento", "varchar", "1"}, {"CodigoAnterior", "varchar", "11"},
    {"PisGeneroItem", "varchar", "2"}, {"COFCST", "varchar", "4"}, {"PISCST", "varchar", "4"},
    {"COFCSTCompra", "varchar", "4"}, {"PISCSTCompra", "varchar", "4"}, {"codigoanp", "varchar", "22"},
    {"codexipi", "varchar", "3"},
};

// estoquereferencia
const ColunaDeclarada kEstoqueReferencia[] = {
    {"Recno", "int", ""}, {"id_estoque", "int", ""}, {"CodigoBarra", "varchar", "22"},
};

// estoquepreco
const ColunaDeclarada kEstoquePreco[] = {
    {"Recno", "int", ""}, {"TabelaCodigo", "int", ""}, {"Codigo", "varchar", "11"}, {"descricao", "varchar", "15"},
    {"Preco", "double", "16,4"},
};

// saldohst
const ColunaDeclarada kSaldoHst[] = {
    {"Recno", "Int", ""}, {"Codigo", "varchar", "11"}, {"Descricao", "varchar", "80"}, {"Empresa", "varchar", "15"},
    {"Unidade", "varchar", "3"}, {"Saldo", "double", "16,4"},
};

// grade
const ColunaDeclarada kGrade[] = {
    {"Recno", "int", ""}, {"id_estoque", "int", ""}, {"id_GradeDesc1", "int", ""}, {"id_GradeDesc2", "int", ""},
    {"CodigoFornecedor", "varchar", "22"},
};

// gradedesc1
const ColunaDeclarada kGradeDesc1[] = {
    {"Recno", "int", ""}, {"GradeDesc1", "varchar", "30"},
};

// gradedesc2
const ColunaDeclarada kGradeDesc2[] = {
    {"Recno", "int", ""}, {"GradeDesc2", "varchar", "30"},
};

// kit
const ColunaDeclarada kKit[] = {
    {"Recno", "Int", ""}, {"KitCodigo", "varchar", "10"}, {"CodigoProduto", "varchar", "60"},
    {"KitQtde", "Int", ""}, {"TipoPreco", "varchar", "30"}, {"Descricao", "varchar", "30"},
    {"Valor", "double", "16,4"}, {"Empresa", "varchar", "15"}, {"Sequencia", "varchar", "10"},
    {"imfast", "integer", ""}, {"codimgtablet", "varchar", "3"}, {"imgtablet", "LongBlob", ""},
};

// kitprima
const ColunaDeclarada kKitPrima[] = {
    {"Recno", "INT", ""}, {"Empresa", "varchar", "15"}, {"CodigoProduto", "varchar", "11"},
    {"Codigo", "varchar", "11"}, {"Qtde", "double", "16,4"}, {"EmpresaBaixa", "varchar", "15"},
    {"PrecoCusto", "double", "16,4"}, {"PerdaPercentual", "double", "10,4"},
};

// matprima
const ColunaDeclarada kMatPrima[] = {
    {"Recno", "INT", ""}, {"Sequencia", "varchar", "6"}, {"Item", "varchar", "6"}, {"Tipo", "varchar", "1"},
    {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"CodigoRelacao", "varchar", "11"}, {"Codigo", "varchar", "11"}, {"Data", "date", ""},
    {"Descricao", "varchar", "80"}, {"Unidade", "varchar", "3"}, {"Qtde", "double", "16,4"},
    {"QtdeUnitaria", "double", "16,4"}, {"PrecoVenda", "double", "16,4"}, {"PrecoUnitario", "double", "16,4"},
    {"Altura", "double", "16,4"}, {"Largura", "double", "16,4"}, {"MetroQuadrado", "double", "12,4"},
    {"Observacao", "blob", ""}, {"Total", "double", "16,4"}, {"EmpresaBaixa", "varchar", "15"},
    {"DataConclusao", "DateTime", ""}, {"Vendedor", "varchar", "40"}, {"Operador", "varchar", "40"},
    {"Datahoraalteracao", "DateTime", ""}, {"Contagem", "varchar", "1"}, {"PerdaPercentual", "double", "10,4"},
};

// serie
const ColunaDeclarada kSerie[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"CodigoBarra", "varchar", "22"},
};

// seriecp
const ColunaDeclarada kSerieCp[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"CodigoBarra", "varchar", "22"}, {"Contagem", "varchar", "1"},
};

}  // namespace

// Pairs each table name with the member function that builds it. This function only hands over
// method pointers and calls none of the builders itself. Each Cria method spells its table name
// again in its own body, so renaming a table means changing both places. The builders take the
// same unnamed QObject* and ignore it; the shared signature is what lets them all pass through the
// same Declarar call.
void TGenericoDb::declararEstoque() {
  Declarar(QStringLiteral("estoque"), &TGenericoDb::CriaEstoque);
  Declarar(QStringLiteral("estoquereferencia"), &TGenericoDb::CriaEstoqueReferencia);
  Declarar(QStringLiteral("estoquepreco"), &TGenericoDb::CriaEstoquePreco);
  Declarar(QStringLiteral("saldohst"), &TGenericoDb::CriaSaldoHst);
  Declarar(QStringLiteral("grade"), &TGenericoDb::CriaGrade);
  Declarar(QStringLiteral("gradedesc1"), &TGenericoDb::CriaGradeDesc1);
  Declarar(QStringLiteral("gradedesc2"), &TGenericoDb::CriaGradeDesc2);
  Declarar(QStringLiteral("kit"), &TGenericoDb::CriaKit);
  Declarar(QStringLiteral("kitprima"), &TGenericoDb::CriaKitPrima);
  Declarar(QStringLiteral("matprima"), &TGenericoDb::CriaMatPrima);
  Declarar(QStringLiteral("serie"), &TGenericoDb::CriaSerie);
  Declarar(QStringLiteral("seriecp"), &TGenericoDb::CriaSerieCp);
  Declarar(QStringLiteral("serievn"), &TGenericoDb::CriaSerieVn);
}

// Brings the product table to its declared shape first, then corrects or seeds its rows. Which of
// the two happens depends on whether the table already holds products: existing rows get their
// Ativo flag filled in, while an empty table receives one starting row.
void TGenericoDb::CriaEstoque(QObject*) {
  const QString t = QStringLiteral("estoque");
  // The columns must be in place before the indexes below, because each index names columns from
  // kEstoque.
  DeclararTabela(kRede, t, kEstoque);
  // The product code comes first and the company second, so the index serves a search for a code
  // within one company and also a search by code alone. A search by company alone gains nothing
  // from it, since Empresa is not the leading column. The next two indexes follow the same pattern
  // for description and supplier code.
  IndiceTabela(kRede, t, "codigoEmp", "codigo,Empresa");
  IndiceTabela(kRede, t, "DescricaoEmp", "Descricao,Empresa");
  IndiceTabela(kRede, t, "CodigoFornecedorEmp", "CodigoFornecedor,Empresa");
  // The engine does not compare numeric precision: an older four-decimal
  // margin is widened here, on the network database where the table lives.
  AlargarDouble(kRede, QStringLiteral("estoque"), "mva");
  // FormProceda is dereferenced without a test, so the object it points to has to exist before
  // this method runs.
  TFormProceda& p = *FormProceda;
  // The test is whether the table has rows, not whether it has just been created. A table whose
  // products have all been deleted therefore takes the seeding path again on the next run, and
  // 00001 comes back.
  if (!p.ConsultaVazia(t, QStringLiteral("recno"), QString())) {
    // Null and the empty string are tested separately because in SQL a null never compares equal
    // to ''. A row with Ativo 'N' matches neither condition, so a product that was switched off
    // stays off; only rows with no answer become 'S'. Repeating the statement changes nothing
    // further.
    ExecutaSqlSemReplicacao(QStringLiteral("update estoque set Ativo='S' where (Ativo is null) or (Ativo='')"));
    // Leaving here keeps the test product out of a register that already has products. The insert
    // below sets Ativo itself, so the path for an empty table has no need of the update.
    return;
  }
  // A new database gets one test product, of no company: an empty one, as
  // the products made in the window carry (the register looks them up by
  // company, which never matches a null).
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into estoque (codigo,descricao,detalhada,precovenda,tipoproduto,unidade,Ativo,Pesavel,empresa) "
      "VALUES ('00001','Teste de Produto','Teste de Produto',10,'Produto','UND','S','N','')"));
}

// Lets one product have several bar codes: each row holds one code and the number of its product
// in id_estoque. With two extra codes, a product has two rows here carrying the same id_estoque.
void TGenericoDb::CriaEstoqueReferencia(QObject*) {
  const QString t = QStringLiteral("estoquereferencia");
  DeclararTabela(kRede, t, kEstoqueReferencia);
  // The two indexes cover the two directions of the link: this one goes from a product to its
  // extra codes, the next from a code that was read to its product.
  IndiceTabela(kRede, t, "refestoque", "id_estoque");
  IndiceTabela(kRede, t, "codigobarra", "codigobarra");
}

// Holds one price per row for a product within a price table. There is no company column here,
// unlike in estoque, so the rows cannot be told apart by company.
void TGenericoDb::CriaEstoquePreco(QObject*) {
  const QString t = QStringLiteral("estoquepreco");
  DeclararTabela(kRede, t, kEstoquePreco);
  // The price table leads the index, so finding product 00001 in table 2 goes straight to the row,
  // and listing the whole of table 2 uses it too. A search by product code across all price tables
  // does not have that help.
  IndiceTabela(kRede, t, "TabelaCodigo", "TabelaCodigo,codigo");
}

// Rows repeat the description and unit beside the balance, so a stored balance can be shown
// without reading the product register, and it keeps the text it was written with even if the
// product is renamed.
void TGenericoDb::CriaSaldoHst(QObject*) {
  const QString t = QStringLiteral("saldohst");
  DeclararTabela(kRede, t, kSaldoHst);
  IndiceTabela(kRede, t, "codigoEmp", "codigo,Empresa");
}

// A row joins one product with one entry from each of the two description lists, and has its own
// supplier code. A product with three entries of the first list and four of the second can need up
// to twelve rows.
void TGenericoDb::CriaGrade(QObject*) {
  const QString t = QStringLiteral("grade");
  DeclararTabela(kRede, t, kGrade);
  // Serves the step from a product to all its combinations; the index below finds a single
  // combination from its supplier code.
  IndiceTabela(kRede, t, "id_estoque", "id_estoque");
  IndiceTabela(kRede, t, "CodigoFornecedor", "CodigoFornecedor");
}

// This list and gradedesc2 are numbered separately, so the same Recno may stand for unrelated
// descriptions in the two. An id from grade has meaning only together with the column it came
// from.
void TGenericoDb::CriaGradeDesc1(QObject*) {
  const QString t = QStringLiteral("gradedesc1");
  DeclararTabela(kRede, t, kGradeDesc1);
  IndiceTabela(kRede, t, "GradeDesc1", "GradeDesc1");
}

void TGenericoDb::CriaGradeDesc2(QObject*) {
  const QString t = QStringLiteral("gradedesc2");
  DeclararTabela(kRede, t, kGradeDesc2);
  // Table, column and index share one name apart from case, so a rename has to touch the three
  // uses here as well as the column in kGradeDesc2.
  IndiceTabela(kRede, t, "GradeDesc2", "GradeDesc2");
}

// Each row names one product and its quantity under a kit code, so a kit of three products takes
// three rows with the same KitCodigo.
void TGenericoDb::CriaKit(QObject*) {
  const QString t = QStringLiteral("kit");
  DeclararTabela(kRede, t, kKit);
  // The index brings the rows of one kit together by code. Empresa is not part of it, so a query
  // limited to one company filters on that column afterwards.
  IndiceTabela(kRede, t, "kitcodigo", "KitCodigo");
}

// The one table of this group that is declared with no index of its own here, which is why its
// name is not kept in a local variable.
void TGenericoDb::CriaKitPrima(QObject*) { DeclararTabela(kRede, QStringLiteral("kitprima"), kKitPrima); }

// Besides declaring the table, this method alters its rows each time it runs, so anything that
// writes to matprima has to respect the two statements at its end.
void TGenericoDb::CriaMatPrima(QObject*) {
  const QString t = QStringLiteral("matprima");
  DeclararTabela(kRede, t, kMatPrima);
  IndiceTabela(kRede, t, "empnum", "Empresa,Numero");
  IndiceTabela(kRede, t, "CodEmp", "Codigo,Empresa");
  // Rows whose Numero is an empty string do not outlast the next run. A null Numero does not match
  // the comparison, so those rows stay.
  ExecutaSqlSemReplicacao(QStringLiteral("delete from matprima where Numero=''"));
  // Moves type '2' to 'Z' and leaves the other types alone. After the first pass no '2' remains,
  // so a later run only affects rows written with '2' since then; code that reads this table has
  // to look for 'Z'.
  ExecutaSqlSemReplicacao(QStringLiteral("update matprima Set Tipo='Z' where Tipo='2'"));
}

void TGenericoDb::CriaSerie(QObject*) {
  const QString t = QStringLiteral("serie");
  DeclararTabela(kRede, t, kSerie);
  IndiceTabela(kRede, t, "Recno", "Primary");
  // Despite the order suggested by the index name, the product code leads and the company follows.
  IndiceTabela(kRede, t, "empcodse", "codigo,empresa");
  // Allows a serial entry to be found from its bar code within a company. The two sibling tables
  // below are declared without this index.
  IndiceTabela(kRede, t, "empcodbarse", "codigobarra,empresa");
}

// Its columns are those of serie plus Contagem, which is why it has an array of its own.
void TGenericoDb::CriaSerieCp(QObject*) {
  const QString t = QStringLiteral("seriecp");
  DeclararTabela(kRede, t, kSerieCp);
  IndiceTabela(kRede, t, "Recno", "Primary");
  IndiceTabela(kRede, t, "empcodcp", "codigo,empresa");
}

// Because the array is shared with seriecp, a column added to kSerieCp appears in both tables. A
// column meant for only one of them needs a separate array.
void TGenericoDb::CriaSerieVn(QObject*) {
  const QString t = QStringLiteral("serievn");
  // The same columns as the serial numbers bought.
  DeclararTabela(kRede, t, kSerieCp);
  IndiceTabela(kRede, t, "Recno", "Primary");
  IndiceTabela(kRede, t, "empcodvn", "codigo,empresa");
}
