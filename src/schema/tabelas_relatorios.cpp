// Work tables of the tmp database that reports, charts, the Sintegra report,
// barcode and address labels, kits, the glass shop and the week agenda build
// before they show, print or post them. Each screen empties its table before
// filling it.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// MesAno takes seven characters, exactly enough for a value such as 03/2024. The size 16,4 used
// for the amounts means sixteen digits in all with four after the point, so the largest value is
// 999999999999.9999.
const ColunaDeclarada kTmpGrafico[] = {
    {"recno", "int", ""}, {"MesAno", "varchar", "7"}, {"Empresa", "varchar", "15"},
    {"Entrada", "double", "16,4"}, {"Saida", "double", "16,4"}, {"Month", "double", "16,4"},
    {"Data", "Date", ""}, {"CustoPrincipal", "varchar", "30"}, {"Indicacao", "varchar", "60"},
    {"CustoSecundario", "varchar", "30"}, {"Percentual", "double", "16,4"}, {"Percentual1", "double", "16,4"},
    {"Exclui", "double", "16,4"}, {"Saldo", "double", "16,4"}, {"MediaEntrada", "double", "16,4"},
    {"MediaSaida", "double", "16,4"}, {"ReceitaBruta", "double", "16,4"}, {"Despesas", "double", "16,4"},
    {"Comissoes", "double", "16,4"}, {"ReceitaLiquida", "double", "16,4"},
};

// CustoSecundario has 90 characters here, 30 in `grafico` and 255 in `variacaomedia`. Text copied
// between these tables has to fit the narrower one. Both this column and Saldo are also named in
// the index calls of CriaTmpExtrate, so renaming either means changing that method too.
const ColunaDeclarada kTmpExtrate[] = {
    {"recno", "int", ""}, {"MesAno", "varchar", "7"}, {"Entrada", "double", "16,4"},
    {"Saida", "double", "16,4"}, {"Mes", "double", "16,4"}, {"CustoPrincipal", "varchar", "30"},
    {"CustoSecundario", "varchar", "90"}, {"Saldo", "double", "16,4"}, {"MediaEntrada", "double", "16,4"},
    {"MediaSaida", "double", "16,4"}, {"Registro", "varchar", "10"},
};

// The rows of the cost-centre line charts, by the variation of their average.
const ColunaDeclarada kTmpVariacaoMedia[] = {
    {"recno", "int", ""}, {"principal", "varchar", "255"}, {"secundario", "varchar", "255"},
    {"TotalMedia", "double", "16,4"}, {"variacao", "double", "16,4"}, {"TotaldeMes", "double", "16,4"},
    {"valorreal", "double", "16,4"},
};

// Two general text columns of 200 characters each; a longer line has to be split or shortened
// before it is written.
const ColunaDeclarada kTmpTexto[] = {
    {"Dados1", "varchar", "200"}, {"Dados2", "varchar", "200"},
};

// Due date, payment date and Data are three separate columns, and DiasAtraso is a stored whole
// number, not one the database works out. Whoever fills the row must set it, just as it must set
// Corrigido and TotalPagar. Vendedor has 40 characters here and 60 in `totanali`, so a seller's
// name can be carried into the totals without being cut.
const ColunaDeclarada kTmpAnalitic[] = {
    {"Recno", "int", ""}, {"Codigo", "varchar", "11"}, {"Vendedor", "varchar", "40"},
    {"Documento", "varchar", "30"}, {"Referente", "varchar", "40"}, {"DataVencimento", "date", ""},
    {"Apagar", "double", "16,4"}, {"DataPagamento", "date", ""}, {"Pago", "double", "16,4"},
    {"Data", "date", ""}, {"Comissao", "double", "16,4"}, {"Cliente", "varchar", "60"},
    {"Contato", "varchar", "20"}, {"Fone", "varchar", "30"}, {"Desconto", "double", "16,4"},
    {"NotaFiscal", "varchar", "10"}, {"CupomFiscal", "varchar", "10"}, {"Placa", "varchar", "25"},
    {"Historico", "varchar", "120"}, {"DiasAtraso", "int", ""}, {"Corrigido", "double", "16,4"},
    {"Servicos", "double", "16,4"}, {"ComissaoServico", "double", "16,4"},
    {"ApagarServico", "double", "16,4"}, {"TotalPagar", "double", "16,4"},
};

// Tipo is a single character beside the seller, which leaves room for several rows for the same
// seller, one for each type. The amounts are plain stored totals that the filling code has to add
// up.
const ColunaDeclarada kTmpTotAnali[] = {
    {"Recno", "Int", ""}, {"Vendedor", "varchar", "60"}, {"Tipo", "varchar", "1"}, {"Pago", "double", "16,4"},
    {"Apagar", "double", "16,4"}, {"Vendas", "double", "16,4"}, {"Desconto", "double", "16,4"},
    {"Servicos", "double", "16,4"}, {"Comissao", "double", "16,4"},
};

// One row spreads a year over twelve columns, JanAtu to DezAtu, with Total, Qtde, Saldo and
// MediaAtu stored beside them. Code that picks a month's column has to use these Portuguese
// abbreviations: February is FevAtu and December is DezAtu. Codigo and Descricao are indexed in
// CriaRptGiro.
const ColunaDeclarada kRptGiro[] = {
    {"Recno", "int", ""}, {"Codigo", "varchar", "11"}, {"CodigoFornecedor", "varchar", "22"},
    {"Unidade", "varchar", "3"}, {"Descricao", "varchar", "80"}, {"UltimoCusto", "double", "16,4"},
    {"PrecoVenda", "double", "16,4"}, {"JanAtu", "double", "16,4"}, {"FevAtu", "double", "16,4"},
    {"MarAtu", "double", "16,4"}, {"AbrAtu", "double", "16,4"}, {"MaiAtu", "double", "16,4"},
    {"JunAtu", "double", "16,4"}, {"JulAtu", "double", "16,4"}, {"AgoAtu", "double", "16,4"},
    {"SetAtu", "double", "16,4"}, {"OutAtu", "double", "16,4"}, {"NovAtu", "double", "16,4"},
    {"DezAtu", "double", "16,4"}, {"Total", "double", "16,4"}, {"Qtde", "double", "16,4"},
    {"Saldo", "double", "16,4"}, {"MediaAtu", "double", "16,4"}, {"aprovado", "varchar", "1"},
};

// Profit and percentage are ordinary columns, so a row whose costs are changed later keeps its old
// LucroReal and LucroPercentual until they are written again. PrevisaoServico and ConclusaoServico
// hold a time of day as well as a date, while Data holds the date alone; comparing them directly
// brings midnight into play.
const ColunaDeclarada kTmpSangriaOf[] = {
    {"Recno", "int", ""}, {"Documento", "varchar", "15"}, {"NotaFiscal", "varchar", "10"},
    {"Cliente", "varchar", "60"}, {"Vendedor", "varchar", "40"}, {"Data", "date", ""},
    {"Acrescimo", "double", "16,4"}, {"Descontos", "double", "16,4"}, {"Total", "double", "16,4"},
    {"Placa", "varchar", "25"}, {"ValorServicos", "double", "16,4"}, {"ValorProdutos", "double", "16,4"},
    {"CustosServicos", "double", "16,4"}, {"CustosProdutos", "double", "16,4"},
    {"LucroReal", "double", "16,4"}, {"LucroPercentual", "double", "16,4"},
    {"ValorMateriaPrima", "double", "16,4"}, {"PrevisaoServico", "DateTime", ""},
    {"ConclusaoServico", "DateTime", ""},
};

// A salary grid: one row for each nivel and fifteen amount columns across. The column number
// always has two digits, so a name built from a counter needs the leading zero, with 7 giving
// grupo07 and not grupo7. A sixteenth group needs a new column here, and nivel cannot exceed two
// characters.
const ColunaDeclarada kTmpTabelaSalario[] = {
    {"Recno", "int", ""}, {"nivel", "varchar", "2"}, {"grupo01", "double", "16,4"},
    {"grupo02", "double", "16,4"}, {"grupo03", "double", "16,4"}, {"grupo04", "double", "16,4"},
    {"grupo05", "double", "16,4"}, {"grupo06", "double", "16,4"}, {"grupo07", "double", "16,4"},
    {"grupo08", "double", "16,4"}, {"grupo09", "double", "16,4"}, {"grupo10", "double", "16,4"},
    {"grupo11", "double", "16,4"}, {"grupo12", "double", "16,4"}, {"grupo13", "double", "16,4"},
    {"grupo14", "double", "16,4"}, {"grupo15", "double", "16,4"},
};

// The document number has 15 characters and the invoice number, NF, has 25, so they are not
// interchangeable in width. Lote and NumeroSerie are kept as text, which preserves leading zeros.
const ColunaDeclarada kTmpEntSint[] = {
    {"Recno", "Int", ""}, {"Documento", "varchar", "15"}, {"Data", "date", ""},
    {"Desconto", "double", "16,4"}, {"Tipo", "varchar", "20"}, {"NumeroSerie", "varchar", "22"},
    {"Fornecedor", "varchar", "60"}, {"Total", "double", "16,4"}, {"NF", "varchar", "25"},
    {"Lote", "varchar", "20"},
};

// The first and last numbers of a range are text of six characters. Leading zeros survive, but
// text compares character by character: 99 sorts after 100, while 000099 sorts before 000100, so
// pad them before ordering or taking a lowest and highest. Amounts here use 14,4, which allows ten
// digits before the point, two fewer than 16,4.
const ColunaDeclarada kTmpSint61[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Emissao", "date", ""},
    {"NumeroInicial", "varchar", "6"}, {"NumeroFinal", "varchar", "6"}, {"Total", "double", "14,4"},
    {"Base", "double", "14,4"}, {"ValorImposto", "double", "14,4"}, {"Isencao", "double", "14,4"},
    {"Outras", "double", "14,4"}, {"Aliquota", "double", "14,4"},
};

// The product counterpart of `sint61`: Empresa and Emissao have the same types in both tables,
// while the number range gives way to a product code, quantity and value. The code has 14
// characters, wider than the 11 of Codigo in `giro`.
const ColunaDeclarada kTmpSint61R[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Emissao", "date", ""},
    {"CodigoProduto", "varchar", "14"}, {"QtdeProduto", "double", "14,4"}, {"ValorProduto", "double", "14,4"},
    {"Base", "double", "14,4"}, {"Aliquota", "double", "14,4"},
};

// Each label position repeats the same group of columns in one row. The position is a digit in
// names such as Cod2 and Fab2 but a capital letter in FantasiaB, extra1B and grupoB; the small
// letter in Preco2a marks a further price of label 2, not a position. The groups are not equal:
// positions 1 to 4 have extra3, grupo and both gradeDesc columns, 5 and 6 lack those, and 7 also
// lacks the a, b and c prices. Code that loops over positions must allow for this. With seven
// labels a row, ten labels need two rows, seven and three.
const ColunaDeclarada kTmpCodBarra[] = {
    {"Cod1", "varchar", "22"}, {"Descricao1", "varchar", "70"}, {"Preco1", "double", "16,4"},
    {"Preco1a", "double", "16,4"}, {"Preco1b", "double", "16,4"}, {"Preco1c", "double", "16,4"},
    {"Fab1", "varchar", "22"}, {"Local1", "varchar", "15"}, {"FantasiaA", "varchar", "70"},
    {"extra1A", "varchar", "70"}, {"extra2A", "varchar", "70"}, {"extra3A", "varchar", "70"},
    {"grupoA", "varchar", "70"}, {"gradeDesc1A", "varchar", "70"}, {"gradeDesc2A", "varchar", "70"},
    {"Cod2", "varchar", "22"}, {"Descricao2", "varchar", "70"}, {"Preco2", "double", "16,4"},
    {"Preco2a", "double", "16,4"}, {"Preco2b", "double", "16,4"}, {"Preco2c", "double", "16,4"},
    {"Fab2", "varchar", "22"}, {"Local2", "varchar", "15"}, {"FantasiaB", "varchar", "70"},
    {"extra1B", "varchar", "70"}, {"extra2B", "varchar", "70"}, {"extra3B", "varchar", "70"},
    {"grupoB", "varchar", "70"}, {"gradeDesc1B", "varchar", "70"}, {"gradeDesc2B", "varchar", "70"},
    {"Cod3", "varchar", "22"}, {"Descricao3", "varchar", "70"}, {"Preco3", "double", "16,4"},
    {"Preco3a", "double", "16,4"}, {"Preco3b", "double", "16,4"}, {"Preco3c", "double", "16,4"},
    {"Fab3", "varchar", "22"}, {"Local3", "varchar", "15"}, {"FantasiaC", "varchar", "70"},
    {"extra1C", "varchar", "70"}, {"extra2C", "varchar", "70"}, {"extra3C", "varchar", "70"},
    {"grupoC", "varchar", "70"}, {"gradeDesc1C", "varchar", "70"}, {"gradeDesc2C", "varchar", "70"},
    {"Cod4", "varchar", "22"}, {"Descricao4", "varchar", "70"}, {"Preco4", "double", "16,4"},
    {"Preco4a", "double", "16,4"}, {"Preco4b", "double", "16,4"}, {"Preco4c", "double", "16,4"},
    {"Fab4", "varchar", "22"}, {"Local4", "varchar", "15"}, {"FantasiaD", "varchar", "70"},
    {"extra1D", "varchar", "70"}, {"extra2D", "varchar", "70"}, {"extra3D", "varchar", "70"},
    {"grupoD", "varchar", "70"}, {"gradeDesc1D", "varchar", "70"}, {"gradeDesc2D", "varchar", "70"},
    {"Cod5", "varchar", "22"}, {"Descricao5", "varchar", "70"}, {"Preco5", "double", "16,4"},
    {"Preco5a", "double", "16,4"}, {"Preco5b", "double", "16,4"}, {"Preco5c", "double", "16,4"},
    {"Fab5", "varchar", "22"}, {"Local5", "varchar", "15"}, {"FantasiaE", "varchar", "70"},
    {"extra1E", "varchar", "70"}, {"extra2E", "varchar", "70"}, {"Cod6", "varchar", "22"},
    {"Descricao6", "varchar", "70"}, {"Preco6", "double", "16,4"}, {"Preco6a", "double", "16,4"},
    {"Preco6b", "double", "16,4"}, {"Preco6c", "double", "16,4"}, {"Fab6", "varchar", "22"},
    {"Local6", "varchar", "15"}, {"FantasiaF", "varchar", "70"}, {"extra1F", "varchar", "70"},
    {"extra2F", "varchar", "70"}, {"Cod7", "varchar", "22"}, {"Descricao7", "varchar", "70"},
    {"Preco7", "double", "16,4"}, {"Fab7", "varchar", "22"}, {"Local7", "varchar", "15"},
    {"FantasiaG", "varchar", "70"}, {"extra1G", "varchar", "70"}, {"extra2G", "varchar", "70"},
};

// Up to six labels share a row, each as one blob rather than as separate name and address columns.
// A blob is stored as bytes, so the database does no character set conversion on it; writer and
// reader have to agree on the encoding.
const ColunaDeclarada kTmpEtiqueta[] = {
    {"Tipo", "varchar", "10"}, {"Etiqueta1", "blob", ""}, {"Etiqueta2", "blob", ""},
    {"Etiqueta3", "blob", ""}, {"Etiqueta4", "blob", ""}, {"Etiqueta5", "blob", ""},
    {"Etiqueta6", "blob", ""},
};

// KitCodigo is limited to 10 characters and Descricao to 30, much shorter than the 80 allowed for
// descriptions in `giro` and `Vidro`.
const ColunaDeclarada kTmpKitTmp[] = {
    {"Recno", "Int", ""}, {"KitCodigo", "varchar", "10"}, {"Descricao", "varchar", "30"},
    {"Valor", "double", "16,4"},
};

// The column is `carro` here and `Carro` in the index call of CriaTmpKitFilme; a rename has to
// cover both spellings.
const ColunaDeclarada kTmpKitFilme[] = {
    {"Recno", "Int", ""}, {"carro", "varchar", "60"},
};

// Measures, unit price and total are all stored values. Changing Altura or Largura in a row does
// not change Base or Total, so the filling code has to work them out again and write them
// together.
const ColunaDeclarada kTmpVidro[] = {
    {"Recno", "int", ""}, {"Qtde", "double", "16,4"}, {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"}, {"Altura", "double", "16,4"}, {"Largura", "double", "16,4"},
    {"Cortar", "double", "16,4"}, {"Cobrar", "double", "16,4"}, {"Unitario", "double", "16,4"},
    {"Base", "double", "16,4"}, {"Total", "double", "16,4"},
};

// The weekday is stored as text beside its date, and 20 characters hold a name such as
// Segunda-feira, which takes 13. The text is not derived from Data by the database, so both must
// be written together.
const ColunaDeclarada kTmpDiaSemana[] = {
    {"Recno", "Int", ""}, {"Data", "date", ""}, {"DiaSemana", "Varchar", "20"},
};

// Day and hour are separate columns, so putting the agenda in order takes Data first and then
// Hora; Hora alone would mix the days. Data has the same type as in `diasemana`, which allows the
// two tables to be matched by date.
const ColunaDeclarada kTmpAgendaSemana[] = {
    {"Recno", "Int", ""}, {"Data", "date", ""}, {"Hora", "time", ""}, {"Confirmado", "Varchar", "1"},
    {"Livre", "blob", ""},
};

// Simbolo is binary, so it can carry an image, while Desenho is a single fixed character. Amounts
// use 14,4 here, not the 16,4 of most tables above.
const ColunaDeclarada kTmpRadioTmp[] = {
    {"Recno", "Int", ""}, {"Ocorrencia", "Varchar", "60"}, {"Dentes", "Varchar", "200"},
    {"Simbolo", "blob", ""}, {"Desenho", "Char", "1"}, {"Descontos", "double", "14,4"},
    {"Total", "double", "14,4"},
};

}  // namespace

// Registers the work tables under a tmp prefix. The doubled backslash is C++ escaping, so the name
// at run time holds one, as in tmp\grafico. The methods below pass the bare name and give the
// database separately through kClasseTmp. The prefix is what tells a work table apart from a table
// of the same name in another database, so it belongs in this list and not in the methods.
void TGenericoDb::declararRelatorios() {
  Declarar(QStringLiteral("tmp\\grafico"), &TGenericoDb::CriaTmpGrafico);
  Declarar(QStringLiteral("tmp\\extrate"), &TGenericoDb::CriaTmpExtrate);
  Declarar(QStringLiteral("tmp\\variacaomedia"), &TGenericoDb::CriaTmpVariacaoMedia);
  Declarar(QStringLiteral("tmp\\texto"), &TGenericoDb::CriaTmpTexto);
  Declarar(QStringLiteral("tmp\\analitic"), &TGenericoDb::CriaTmpAnalitic);
  Declarar(QStringLiteral("tmp\\totanali"), &TGenericoDb::CriaTmpTotAnali);
  // This entry points to CriaRptGiro, whose name does not follow the CriaTmp pattern, though it
  // declares its table in the tmp database like the others.
  Declarar(QStringLiteral("tmp\\giro"), &TGenericoDb::CriaRptGiro);
  Declarar(QStringLiteral("tmp\\sangriaof"), &TGenericoDb::CriaTmpSangriaOf);
  Declarar(QStringLiteral("tmp\\tabelasalario"), &TGenericoDb::CriaTmpTabelaSalario);
  Declarar(QStringLiteral("tmp\\entsint"), &TGenericoDb::CriaTmpEntSint);
  Declarar(QStringLiteral("tmp\\sint61"), &TGenericoDb::CriaTmpSint61);
  Declarar(QStringLiteral("tmp\\sint61r"), &TGenericoDb::CriaTmpSint61R);
  Declarar(QStringLiteral("tmp\\codbarra"), &TGenericoDb::CriaTmpCodBarra);
  Declarar(QStringLiteral("tmp\\etiqueta"), &TGenericoDb::CriaTmpEtiqueta);
  Declarar(QStringLiteral("tmp\\kittmp"), &TGenericoDb::CriaTmpKitTmp);
  Declarar(QStringLiteral("tmp\\kitfilme"), &TGenericoDb::CriaTmpKitFilme);
  Declarar(QStringLiteral("tmp\\vidro"), &TGenericoDb::CriaTmpVidro);
  Declarar(QStringLiteral("tmp\\diasemana"), &TGenericoDb::CriaTmpDiaSemana);
  Declarar(QStringLiteral("tmp\\agendasemana"), &TGenericoDb::CriaTmpAgendaSemana);
  Declarar(QStringLiteral("tmp\\radiotmp"), &TGenericoDb::CriaTmpRadioTmp);
}

void TGenericoDb::CriaTmpGrafico(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("grafico"), kTmpGrafico); }
// The table is declared before its indexes because both index calls refer to it by name. Keep that
// order when adding another index.
void TGenericoDb::CriaTmpExtrate(QObject*) {
  DeclararTabela(kClasseTmp, QStringLiteral("extrate"), kTmpExtrate);
  // The third argument is the column and the fourth the name of the key, as the calls that pass
  // `Primary` show. Here the two are the same word.
  IndiceTabela(kClasseTmp, QStringLiteral("extrate"), "CustoSecundario", "CustoSecundario");
  IndiceTabela(kClasseTmp, QStringLiteral("extrate"), "Saldo", "Saldo");
}

// No index is declared, although the rows are meant to be shown by variation; a query that needs
// that order has to ask for it.
void TGenericoDb::CriaTmpVariacaoMedia(QObject*) {
  DeclararTabela(kClasseTmp, QStringLiteral("variacaomedia"), kTmpVariacaoMedia);
}

// No record number: the hidden key of the structure engine keys it.
void TGenericoDb::CriaTmpTexto(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("texto"), kTmpTexto); }
void TGenericoDb::CriaTmpAnalitic(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("analitic"), kTmpAnalitic); }
// The record-number key stays the only primary key: the declared one on
// `Vendedor` is not added beside it.
void TGenericoDb::CriaTmpTotAnali(QObject*) {
  // Recno comes from the column array, so the key on the record number is already settled when the
  // next line names another one.
  DeclararTabela(kClasseTmp, QStringLiteral("totanali"), kTmpTotAnali);
  // Since Vendedor does not become the primary key, it is not forced to be unique: one seller can
  // have two rows with different Tipo values. Code that looks up a seller must therefore expect
  // more than one row.
  IndiceTabela(kClasseTmp, QStringLiteral("totanali"), "Vendedor", "Primary");
}

void TGenericoDb::CriaRptGiro(QObject*) {
  DeclararTabela(kClasseTmp, QStringLiteral("giro"), kRptGiro);
  // Two independent indexes, one for the code and one for the description. The second is written
  // in lower case against the column `Descricao`, again relying on names being matched without
  // regard to case.
  IndiceTabela(kClasseTmp, QStringLiteral("giro"), "Codigo", "Codigo");
  IndiceTabela(kClasseTmp, QStringLiteral("giro"), "descricao", "descricao");
}

void TGenericoDb::CriaTmpSangriaOf(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("sangriaof"), kTmpSangriaOf); }
void TGenericoDb::CriaTmpTabelaSalario(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("tabelasalario"), kTmpTabelaSalario); }
void TGenericoDb::CriaTmpEntSint(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("entsint"), kTmpEntSint); }
// `sint61` and `sint61r` are declared by separate methods, and neither calls the other. A process
// that needs both tables must have both declared.
void TGenericoDb::CriaTmpSint61(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("sint61"), kTmpSint61); }
void TGenericoDb::CriaTmpSint61R(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("sint61r"), kTmpSint61R); }
// Seven labels side by side, without a record number.
void TGenericoDb::CriaTmpCodBarra(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("codbarra"), kTmpCodBarra); }
// No record number.
void TGenericoDb::CriaTmpEtiqueta(QObject*) {
  // The declaration comes first because the engine call below refers to this table by name.
  DeclararTabela(kClasseTmp, QStringLiteral("etiqueta"), kTmpEtiqueta);
  // The mailing labels of a print, written anew from the customers at each one.
  MotorDeTrabalho(kClasseTmp, QStringLiteral("etiqueta"));
}
void TGenericoDb::CriaTmpKitTmp(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("kittmp"), kTmpKitTmp); }
// The record-number key stays the only primary key (see `totanali`).
void TGenericoDb::CriaTmpKitFilme(QObject*) {
  // As with `totanali`, the table is declared with its record number before the key on the car is
  // named.
  DeclararTabela(kClasseTmp, QStringLiteral("kitfilme"), kTmpKitFilme);
  // The same car text may appear in several rows, because this column is not made the primary key.
  // Removing duplicates is left to the code that fills or reads the table.
  IndiceTabela(kClasseTmp, QStringLiteral("kitfilme"), "Carro", "Primary");
}

// Declared without the progress label and gauges; the network database holds
// a glass register of the same name.
void TGenericoDb::CriaTmpVidro(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("Vidro"), kTmpVidro); }
void TGenericoDb::CriaTmpDiaSemana(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("diasemana"), kTmpDiaSemana); }
// The agenda's days and its hours are declared apart, here and in CriaTmpDiaSemana, with no
// foreign key between them; emptying one table does not empty the other.
void TGenericoDb::CriaTmpAgendaSemana(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("agendasemana"), kTmpAgendaSemana); }
void TGenericoDb::CriaTmpRadioTmp(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("radiotmp"), kTmpRadioTmp); }
