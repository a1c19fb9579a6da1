// Work tables of the tmp database used by the sale, payment and cash screens
// and by the ledger, collection and bank statement: each screen empties its
// table and fills it again, so nothing here is seeded.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Each entry gives a column's name, its type and its size as text. A size of 16,4 reads as sixteen
// digits with four of them decimals, so the largest amount has twelve digits before the point.
// Double is binary floating point: 0.10 plus 0.20 need not equal 0.30 exactly, so round amounts
// before comparing them. DaTaVencimento is spelled with a capital T here and in three more arrays
// below, while the indexes and kFluxo write DataVencimento.
const ColunaDeclarada kPagarTmp[] = {
    {"Recno", "Int", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorOriginal", "double", "16,4"},
    {"ValorPrevisto", "double", "16,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "16,4"},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "20"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"Historico", "blob", ""},
    {"Conciliado", "varchar", "3"},
    {"CustoSecundario", "varchar", "30"},
    {"CustoPrincipal", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"taxacartao", "double", "16,4"},
    {"nf", "varchar", "10"},
};

// Unidade holds five characters here, against three in the other arrays of this group that have
// it, and Descricao holds 100 against 70 or 80. A service line copied into itcupom or fpagar may
// therefore not fit, and must be shortened by the code that copies it.
const ColunaDeclarada kServico[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "11"},
    {"PrecoVenda", "double", "16,4"},
    {"Qtde", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"iss", "double", "16,4"},
    {"Descricao", "varchar", "100"},
    {"Unidade", "varchar", "5"},
    {"Detalhada", "blob", ""},
};

// qtde is an Int, unlike the Qtde columns of the neighbouring tables, which are doubles with four
// decimals. A count of 3 fits, but 2.5 cannot be kept. Numero and Maquina have the same widths as
// in itcupom, so a row can carry the same pair of values to refer to a coupon.
const ColunaDeclarada kSerialTmp[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Unidade", "varchar", "3"},
    {"lancado", "varchar", "1"},
    {"qtde", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"registro", "Int", ""},
};

// Desconto, Acrescimo and Comissao each have a twin starting with Vl. They are plain separate
// columns, and nothing in the declaration derives one from the other, so code that changes one
// side has to write the twin too. The same goes for Total, which does not follow PrecoVenda or
// Qtde by itself.
const ColunaDeclarada kItCupom[] = {
    {"Recno", "Int", ""},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Descricao", "varchar", "70"},
    {"PrecoVenda", "double", "16,4"},
    {"ICMS", "double", "16,4"},
    {"SitTrib", "varchar", "4"},
    {"Unidade", "varchar", "3"},
    {"UnidadeTransicao", "varchar", "3"},
    {"Qtde", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"Tipo", "varchar", "1"},
    {"Desconto", "double", "16,4"},
    {"VlDesconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"},
    {"Relacao", "double", "16,4"},
    {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"},
    {"Vendedor", "varchar", "40"},
    {"TipoProduto", "varchar", "1"},
};

// One row shape has room both for a payment form with money in and out and for an item with its
// code, price and quantity. No column says which of the two a row is, so a reader has to tell from
// the columns that were filled.
const ColunaDeclarada kFPagar[] = {
    {"Recno", "Int", ""},
    {"FormaPagamento", "varchar", "30"},
    {"Entrada", "double", "16,4"},
    {"Saida", "double", "16,4"},
    {"Codigo", "varchar", "11"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Descricao", "varchar", "80"},
    {"PrecoVenda", "double", "16,4"},
    {"Qtde", "double", "16,4"},
    {"Unidade", "varchar", "3"},
};

// A wide row that serves several listings: a single title with its due and payment dates, totals
// by month or by day with balances, and amounts split by days late. The late ranges meet without
// overlapping: 7 days belongs to Ate7, 8 and 15 to De8a15, 16 to De16a30 and 31 to Maisde30.
// PrincipalSecundario has 60 characters, exactly the two 30-character custo columns end to end; a
// separator between two full names would not fit.
const ColunaDeclarada kReceTmp[] = {
    {"Recno", "int", ""},
    {"Tipo", "varchar", "1"},
    {"CustoSecundario", "varchar", "30"},
    {"CustoPrincipal", "varchar", "30"},
    {"PrincipalSecundario", "varchar", "60"},
    {"Historico", "blob", ""},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "20"},
    {"DataDocumento", "date", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "16,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "16,4"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"AnoMes", "varchar", "7"},
    {"Data", "date", ""},
    {"EntradaPrevista", "double", "16,4"},
    {"EntradaRealizada", "double", "16,4"},
    {"SaidaPrevista", "double", "16,4"},
    {"SaidaRealizada", "double", "16,4"},
    {"SaldoPrevisto", "double", "16,4"},
    {"SaldoData", "double", "16,4"},
    {"SaldoAcumulado", "double", "16,4"},
    {"MesAno", "varchar", "7"},
    {"Conciliado", "varchar", "3"},
    {"DiasAtraso", "int", ""},
    {"Multa", "double", "16,4"},
    {"Empresa", "varchar", "15"},
    {"Ate7", "double", "16,4"},
    {"De8a15", "double", "16,4"},
    {"De16a30", "double", "16,4"},
    {"Maisde30", "double", "16,4"},
    {"AVencer", "double", "16,4"},
    {"nf", "varchar", "10"},
    {"Codigo", "varchar", "10"},
};

// A row describes one document with its customer, seller, cost, profit and payment totals. Lucro,
// Total and the two payment totals are stored figures, so whoever fills the table computes them,
// and changing CustoMedio or Descontos later leaves them as they were.
const ColunaDeclarada kSangria[] = {
    {"Recno", "int", ""},
    {"Documento", "varchar", "20"},
    {"NotaFiscal", "varchar", "10"},
    {"Cliente", "varchar", "60"},
    {"Vendedor", "varchar", "40"},
    {"Data", "date", ""},
    {"Acrescimo", "double", "16,4"},
    {"Qtde", "double", "16,4"},
    {"Unidade", "varchar", "3"},
    {"Descontos", "double", "16,4"},
    {"CustoMedio", "double", "16,4"},
    {"Lucro", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"Descricao", "varchar", "80"},
    {"CupomFiscal", "varchar", "10"},
    {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"},
    {"TotalPagamentosPrevisto", "double", "16,4"},
    {"TotalPagamentosRealizado", "double", "16,4"},
    {"Area", "double", "16,4"},
    {"Peso", "double", "16,4"},
};

// The numbered column groups are not uniform. EmpTotAn exists for 1 to 3, EmpTotPe for 1 to 7, and
// EmpTotCp, EmpTotVn and EmpTotSd for 1 to 8. Code that builds a column name from a number must
// respect these limits: EmpTotAn4 and EmpTotPe8 are not columns. SaldoAntes is text among numeric
// columns, so it sorts as text, with 10 before 9, and needs converting before any arithmetic.
const ColunaDeclarada kMoviTot[] = {
    {"Recno", "int", ""},
    {"Numero", "varchar", "20"},
    {"CupomFiscal", "varchar", "10"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Descricao", "varchar", "70"},
    {"Data", "date", ""},
    {"QtdeEntrada", "double", "16,4"},
    {"ValorEntrada", "double", "16,4"},
    {"QtdeSaida", "double", "16,4"},
    {"ValorSaida", "double", "16,4"},
    {"DescontoEntrada", "double", "16,4"},
    {"DescontoSaida", "double", "16,4"},
    {"DescontoTotEntrada", "double", "16,4"},
    {"DescontoTotSaida", "double", "16,4"},
    {"SaldoHistorico", "double", "16,4"},
    {"Minimo", "double", "16,4"},
    {"Saldo", "double", "16,4"},
    {"Perda", "double", "16,4"},
    {"SaldoAntes", "varchar", "30"},
    {"Peso", "double", "16,4"},
    {"Grupo", "varchar", "30"},
    {"EmpTotAn1", "double", "16,4"},
    {"EmpTotCp1", "double", "16,4"},
    {"EmpTotVn1", "double", "16,4"},
    {"EmpTotPe1", "double", "16,4"},
    {"EmpTotSd1", "double", "16,4"},
    {"EmpTotAn2", "double", "16,4"},
    {"EmpTotCp2", "double", "16,4"},
    {"EmpTotVn2", "double", "16,4"},
    {"EmpTotPe2", "double", "16,4"},
    {"EmpTotSd2", "double", "16,4"},
    {"EmpTotAn3", "double", "16,4"},
    {"EmpTotCp3", "double", "16,4"},
    {"EmpTotVn3", "double", "16,4"},
    {"EmpTotPe3", "double", "16,4"},
    {"EmpTotSd3", "double", "16,4"},
    {"EmpTotCp4", "double", "16,4"},
    {"EmpTotVn4", "double", "16,4"},
    {"EmpTotPe4", "double", "16,4"},
    {"EmpTotSd4", "double", "16,4"},
    {"EmpTotCp5", "double", "16,4"},
    {"EmpTotVn5", "double", "16,4"},
    {"EmpTotPe5", "double", "16,4"},
    {"EmpTotSd5", "double", "16,4"},
    {"EmpTotCp6", "double", "16,4"},
    {"EmpTotVn6", "double", "16,4"},
    {"EmpTotPe6", "double", "16,4"},
    {"EmpTotSd6", "double", "16,4"},
    {"EmpTotCp7", "double", "16,4"},
    {"EmpTotVn7", "double", "16,4"},
    {"EmpTotPe7", "double", "16,4"},
    {"EmpTotSd7", "double", "16,4"},
    {"EmpTotCp8", "double", "16,4"},
    {"EmpTotVn8", "double", "16,4"},
    {"EmpTotSd8", "double", "16,4"},
    {"Total", "double", "16,4"},
};

// Fifteen quantity columns, VN to CC, have a counterpart ending in P, such as CC with CCP.
// Orcamento breaks the pattern: its counterpart is ORP, so adding a P to the name does not work
// for it. In the numbered groups, EmpAn stops at 3, while Empresa, EmpCp, EmpVn, EmpPe and EmpSd
// run to 8; this differs from movitot, which has no EmpTotPe8. CodigoFornecedor takes 60
// characters here but 22 in movitot, so a long value does not fit when carried over.
const ColunaDeclarada kMovimentTmp[] = {
    {"Recno", "int", ""},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Empresa", "varchar", "15"},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "70"},
    {"Data", "date", ""},
    {"Documento", "varchar", "20"},
    {"CodigoFornecedor", "varchar", "60"},
    {"NF", "varchar", "25"},
    {"QtdeEntrada", "double", "16,4"},
    {"ValorEntrada", "double", "16,4"},
    {"QtdeSaida", "double", "16,4"},
    {"ValorSaida", "double", "16,4"},
    {"Desconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"Saldo", "double", "16,4"},
    {"Perda", "double", "16,4"},
    {"QtdeRelacionada", "double", "16,4"},
    {"PrecoCompra", "double", "16,4"},
    {"TotalCompra", "double", "16,4"},
    {"PrecoCusto", "double", "16,4"},
    {"TotalCusto", "double", "16,4"},
    {"PrecoCustoMedio", "double", "16,4"},
    {"TotalCustoMedio", "double", "16,4"},
    {"PrecoVenda", "double", "16,4"},
    {"TotalVenda", "double", "16,4"},
    {"Unidade", "varchar", "3"},
    {"Nome", "varchar", "60"},
    {"Lucro", "double", "16,4"},
    {"LucroPer", "double", "16,4"},
    {"VN", "double", "16,4"},
    {"Orcamento", "double", "16,4"},
    {"PF", "double", "16,4"},
    {"CP", "double", "16,4"},
    {"OS", "double", "16,4"},
    {"PD", "double", "16,4"},
    {"EI", "double", "16,4"},
    {"SI", "double", "16,4"},
    {"DC", "double", "16,4"},
    {"DF", "double", "16,4"},
    {"VC", "double", "16,4"},
    {"DV", "double", "16,4"},
    {"PP", "double", "16,4"},
    {"EX", "double", "16,4"},
    {"CC", "double", "16,4"},
    {"CCP", "double", "16,4"},
    {"VNP", "double", "16,4"},
    {"ORP", "double", "16,4"},
    {"PFP", "double", "16,4"},
    {"CPP", "double", "16,4"},
    {"OSP", "double", "16,4"},
    {"PDP", "double", "16,4"},
    {"EIP", "double", "16,4"},
    {"SIP", "double", "16,4"},
    {"DCP", "double", "16,4"},
    {"DFP", "double", "16,4"},
    {"VCP", "double", "16,4"},
    {"DVP", "double", "16,4"},
    {"PPP", "double", "16,4"},
    {"EXP", "double", "16,4"},
    {"Grupo", "varchar", "30"},
    {"Empresa1", "varchar", "15"},
    {"EmpAn1", "double", "16,4"},
    {"EmpCp1", "double", "16,4"},
    {"EmpVn1", "double", "16,4"},
    {"EmpPe1", "double", "16,4"},
    {"EmpSd1", "double", "16,4"},
    {"Empresa2", "varchar", "15"},
    {"EmpAn2", "double", "16,4"},
    {"EmpCp2", "double", "16,4"},
    {"EmpVn2", "double", "16,4"},
    {"EmpPe2", "double", "16,4"},
    {"EmpSd2", "double", "16,4"},
    {"Empresa3", "varchar", "15"},
    {"EmpAn3", "double", "16,4"},
    {"EmpCp3", "double", "16,4"},
    {"EmpVn3", "double", "16,4"},
    {"EmpPe3", "double", "16,4"},
    {"EmpSd3", "double", "16,4"},
    {"Empresa4", "varchar", "15"},
    {"EmpCp4", "double", "16,4"},
    {"EmpVn4", "double", "16,4"},
    {"EmpPe4", "double", "16,4"},
    {"EmpSd4", "double", "16,4"},
    {"Empresa5", "varchar", "15"},
    {"EmpCp5", "double", "16,4"},
    {"EmpVn5", "double", "16,4"},
    {"EmpPe5", "double", "16,4"},
    {"EmpSd5", "double", "16,4"},
    {"Empresa6", "varchar", "15"},
    {"EmpCp6", "double", "16,4"},
    {"EmpVn6", "double", "16,4"},
    {"EmpPe6", "double", "16,4"},
    {"EmpSd6", "double", "16,4"},
    {"Empresa7", "varchar", "15"},
    {"EmpCp7", "double", "16,4"},
    {"EmpVn7", "double", "16,4"},
    {"EmpPe7", "double", "16,4"},
    {"EmpSd7", "double", "16,4"},
    {"Empresa8", "varchar", "15"},
    {"EmpCp8", "double", "16,4"},
    {"EmpVn8", "double", "16,4"},
    {"EmpPe8", "double", "16,4"},
    {"EmpSd8", "double", "16,4"},
    {"Natureza", "varchar", "15"},
    {"Cliente", "varchar", "60"},
    {"CGC", "varchar", "30"},
    {"UF", "varchar", "2"},
    {"InscricaoEstadual", "varchar", "30"},
    {"BaseIcms", "double", "16,4"},
    {"Icms", "double", "16,4"},
    {"BaseIcmsSubstituicao", "double", "16,4"},
    {"IcmsSubstituicao", "double", "16,4"},
    {"Isento", "double", "16,4"},
    {"Aliquota", "varchar", "10"},
    {"AliquotaSub", "varchar", "10"},
    {"Tipo", "varchar", "10"},
    {"SitTrib", "varchar", "4"},
    {"TipoMovimento", "varchar", "1"},
    {"Modelo", "varchar", "2"},
    {"Importacao", "double", "16,4"},
    {"TipoProduto", "varchar", "15"},
};

// Amounts are 14,4 here, two digits fewer than the 16,4 of recetmp and pagartmp: at most ten
// digits before the point instead of twelve. Documento goes the other way, with 30 characters
// against 20 in those tables. Check both when moving rows between them.
const ColunaDeclarada kRecPagTp[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Tipo", "varchar", "1"},
    {"CustoSecundario", "varchar", "30"},
    {"CustoPrincipal", "varchar", "30"},
    {"Historico", "blob", ""},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "30"},
    {"DataDocumento", "date", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "14,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "14,4"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"Conciliado", "varchar", "3"},
    {"Telefone", "varchar", "40"},
    {"Endereco", "varchar", "250"},
    {"Ate7", "double", "14,4"},
    {"De8a15", "double", "14,4"},
    {"De16a30", "double", "14,4"},
    {"Maisde30", "double", "14,4"},
    {"AVencer", "double", "14,4"},
    {"nf", "varchar", "10"},
    // The printed listings' party document and late charges.
    {"CpfCnpj", "varchar", "20"},
    {"DiasAtraso", "int", ""},
    {"Corrigido", "double", "14,4"},
};

// The one table of this group without a Recno column: a row is nothing but the text itself, so
// rows can be told apart by Marca alone.
const ColunaDeclarada kMarca[] = {
    {"Marca", "varchar", "200"},
};

// Valor and ValorSemEncargos are stored side by side, so the charges of an instalment are their
// difference: 105.00 and 100.00 mean charges of 5.00. Code that changes the charges has to rewrite
// Valor, since nothing here recomputes it.
const ColunaDeclarada kParcela[] = {
    {"Recno", "int", ""},
    {"Documento", "varchar", "20"},
    {"Vencimento", "date", ""},
    {"Valor", "double", "16,4"},
    {"ValorSemEncargos", "double", "16,4"},
    {"Cheque", "varchar", "10"},
    {"Banco", "varchar", "20"},
};

// The eighteen columns have the same names and order as the first eighteen of recpagtp, but not
// the same widths. The two custo columns hold 40 characters here and 30 there, while Documento
// holds 20 here and 30 there, so a copy can overflow in either direction.
const ColunaDeclarada kArqDistr[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Tipo", "varchar", "1"},
    {"CustoSecundario", "varchar", "40"},
    {"CustoPrincipal", "varchar", "40"},
    {"Historico", "blob", ""},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "20"},
    {"DataDocumento", "date", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "14,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "14,4"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"Conciliado", "varchar", "3"},
};

// CustoPrincipal comes before CustoSecundario, the reverse of pagartmp, recetmp, recpagtp and
// arqdistr. Copy rows by column name, because a copy by position would swap the two. Historico is
// limited to 70 characters, whereas those four tables keep it as a blob, so long text must be cut
// on the way in.
const ColunaDeclarada kExtrat[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Data", "date", ""},
    {"CustoPrincipal", "varchar", "30"},
    {"CustoSecundario", "varchar", "30"},
    {"Historico", "varchar", "70"},
    {"NumeroDocumento", "varchar", "30"},
    {"Entrada", "double", "16,4"},
    {"Saida", "double", "16,4"},
    {"Valor", "double", "16,4"},
    {"Conciliado", "varchar", "3"},
    {"Saldo", "double", "16,4"},
};

// Historico takes 90 characters, more than the 70 of extrat but still bounded, unlike the blob of
// the title tables. Money in and money out have separate columns and there is no balance column,
// so a running balance has to be worked out by the reader.
const ColunaDeclarada kFluxo[] = {
    {"Recno", "int", ""},
    {"Documento", "varchar", "20"},
    {"FormaPagamento", "varchar", "30"},
    {"DataVencimento", "date", ""},
    {"DataPagamento", "date", ""},
    {"Historico", "varchar", "90"},
    {"Entrada", "double", "16,4"},
    {"Saida", "double", "16,4"},
    {"PreDatado", "double", "16,4"},
};

// AnoMes and MesAno both have seven characters, enough for a four-digit year, a separator and a
// two-digit month. The order matters because text sorts from the left: written year first, 2024/11
// comes before 2025/02, but month first, 02/2025 comes before 11/2024. The index is on AnoMes, so
// sort by that one and keep MesAno for display.
const ColunaDeclarada kCustos[] = {
    {"Recno", "int", ""},
    {"CustoPrincipal", "varchar", "30"},
    {"CustoSecundario", "varchar", "30"},
    {"PrincipalSecundario", "varchar", "60"},
    {"AnoMes", "varchar", "7"},
    {"MesAno", "varchar", "7"},
    {"ValorPrevisto", "double", "16,4"},
    {"ValorReal", "double", "16,4"},
    {"Conciliado", "varchar", "3"},
    {"Data", "date", ""},
    {"Pagar", "double", "16,4"},
    {"Pago", "double", "16,4"},
    {"Receber", "double", "16,4"},
    {"Recebido", "double", "16,4"},
    {"Acumulado", "double", "16,4"},
    {"Multa", "double", "16,4"},
};

// Amounts carry a date here, which totexec lacks; totexec in turn has ValorReal and Posicao. Custo
// is 30 characters in both, as wide as the custo columns of custos, so a name moves between the
// three without being cut.
const ColunaDeclarada kPreExec[] = {
    {"Recno", "Int", ""},
    {"Custo", "varchar", "30"},
    {"Data", "date", ""},
    {"Valor", "double", "16,4"},
};

// Posicao is stored rather than derived from the amounts, so it has to be written again whenever
// Valor or ValorReal changes the ranking it stands for.
const ColunaDeclarada kTotExec[] = {
    {"Recno", "Int", ""},
    {"Custo", "varchar", "30"},
    {"ValorReal", "double", "16,4"},
    {"Valor", "double", "16,4"},
    {"Posicao", "int", ""},
};

}  // namespace

// Pairs a key with the address of the method that declares the table. The key is the prefix tmp,
// one backslash (doubled in the source as an escape) and the same table name the method passes to
// DeclararTabela; keep the two names equal when renaming. A new table needs its column array, its
// method and a line here. Without the line, the method is reached just by a direct call, as with
// CriaConfigVb.
void TGenericoDb::declararTmpVendas() {
  Declarar(QStringLiteral("tmp\\pagartmp"), &TGenericoDb::CriaTmpPagarTmp);
  Declarar(QStringLiteral("tmp\\servico"), &TGenericoDb::CriaTmpServico);
  Declarar(QStringLiteral("tmp\\serialtmp"), &TGenericoDb::CriaTmpSerialTmp);
  Declarar(QStringLiteral("tmp\\itcupom"), &TGenericoDb::CriaTmpItCupom);
  Declarar(QStringLiteral("tmp\\fpagar"), &TGenericoDb::CriaTmpFPagar);
  Declarar(QStringLiteral("tmp\\recetmp"), &TGenericoDb::CriaTmpReceTmp);
  Declarar(QStringLiteral("tmp\\sangria"), &TGenericoDb::CriaTmpSangria);
  Declarar(QStringLiteral("tmp\\movitot"), &TGenericoDb::CriaTmpMoviTot);
  Declarar(QStringLiteral("tmp\\moviment"), &TGenericoDb::CriaTmpMoviment);
  Declarar(QStringLiteral("tmp\\recpagtp"), &TGenericoDb::CriaTmpRecPagTp);
  Declarar(QStringLiteral("tmp\\marca"), &TGenericoDb::CriaTmpMarca);
  Declarar(QStringLiteral("tmp\\parcela"), &TGenericoDb::CriaTmpParcela);
  Declarar(QStringLiteral("tmp\\arqdistr"), &TGenericoDb::CriaTmpArqDistr);
  Declarar(QStringLiteral("tmp\\extrat"), &TGenericoDb::CriaTmpExtrat);
  Declarar(QStringLiteral("tmp\\fluxo"), &TGenericoDb::CriaTmpFluxo);
  Declarar(QStringLiteral("tmp\\custos"), &TGenericoDb::CriaTmpCustos);
  Declarar(QStringLiteral("tmp\\preexec"), &TGenericoDb::CriaTmpPreExec);
  Declarar(QStringLiteral("tmp\\totexec"), &TGenericoDb::CriaTmpTotExec);
}

// The QObject pointer is unnamed because no method here uses it, but it must stay: the methods
// share one signature so that Declarar can take a pointer to any of them. DeclararTabela gets no
// column count and the arrays have no end marker, so the size has to come from the array's type.
// Pass the array itself, never a pointer to its first element.
void TGenericoDb::CriaTmpPagarTmp(QObject*) { DeclararTabela(kTmp, QStringLiteral("pagartmp"), kPagarTmp); }
void TGenericoDb::CriaTmpServico(QObject*) { DeclararTabela(kTmp, QStringLiteral("servico"), kServico); }
void TGenericoDb::CriaTmpSerialTmp(QObject*) { DeclararTabela(kTmp, QStringLiteral("serialtmp"), kSerialTmp); }
// Declared without an index, so nothing here speeds up a search by Numero and Maquina. That
// matters little while the table holds the lines of a few coupons, but it would count if many were
// loaded together.
void TGenericoDb::CriaTmpItCupom(QObject*) { DeclararTabela(kTmp, QStringLiteral("itcupom"), kItCupom); }
void TGenericoDb::CriaTmpFPagar(QObject*) { DeclararTabela(kTmp, QStringLiteral("fpagar"), kFPagar); }

// The table is declared before its indexes, since an index can name just columns that exist. In
// these calls the third argument is the index name and the fourth its column list, comma separated
// and in sort order.
void TGenericoDb::CriaTmpReceTmp(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("recetmp"), kReceTmp);
  IndiceTabela(kTmp, "recetmp", "PrincipalSecundario", "PrincipalSecundario");
  IndiceTabela(kTmp, "recetmp", "AnoMes", "AnoMes");
  IndiceTabela(kTmp, "recetmp", "Data", "Data");
  // Rows come out by Data and, within one day, by Cliente: Ana and Bruno on the 10th follow Carla
  // on the 9th. Such an index cannot find a customer without a date, which is why Cliente has an
  // index of its own.
  IndiceTabela(kTmp, "recetmp", "DataCliente", "Data,Cliente");
  IndiceTabela(kTmp, "recetmp", "Cliente", "Cliente");
  // Despite its name, this index uses the due date and not the Data column that DataCliente uses.
  // The column was declared as DaTaVencimento, so the match relies on column names being compared
  // without regard to case.
  IndiceTabela(kTmp, "recetmp", "ClienteData", "Cliente,DataVencimento");
  // Covers CustoPrincipal alone. The index of nearly the same name in custos goes on to
  // CustoSecundario, so a listing moved here from there loses the order inside each main custo.
  IndiceTabela(kTmp, "recetmp", "Custoprincipal", "CustoPrincipal");
  IndiceTabela(kTmp, "recetmp", "ValorPrevisto", "ValorPrevisto");
}

// The index lets the rows of one Documento be found without reading the whole table. Documento is
// text, so numbers without leading zeros come out with 10 before 9.
void TGenericoDb::CriaTmpSangria(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("sangria"), kSangria);
  IndiceTabela(kTmp, "sangria", "Documento", "Documento");
}

// The three indexes match three ways to list or look up totals: by Codigo, by Grupo or by
// Descricao. They are separate, so reading by Grupo promises no order of codes inside a group,
// unlike the GrupoCodigo index of moviment.
void TGenericoDb::CriaTmpMoviTot(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("movitot"), kMoviTot);
  IndiceTabela(kTmp, "movitot", "Codigo", "Codigo");
  IndiceTabela(kTmp, "movitot", "Grupo", "Grupo");
  IndiceTabela(kTmp, "movitot", "Descricao", "Descricao");
}

// Aliquota and NF, which take part in the GrupoSintegra index, are text. A rate written 18 in one
// row and 18,00 in another falls into two groups, so the code that fills the table must use one
// spelling throughout.
void TGenericoDb::CriaTmpMoviment(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("moviment"), kMovimentTmp);
  IndiceTabela(kTmp, "moviment", "Codigo", "Codigo");
  IndiceTabela(kTmp, "moviment", "Documento", "Documento");
  // The grouped stock listings read one section at a time, by code.
  IndiceTabela(kTmp, "moviment", "GrupoCodigo", "Grupo,Codigo");
  // The supplier column leads although the index name ends in Codigo: rows are gathered by
  // CodigoFornecedor and then ordered by Codigo. A search by Codigo alone uses the first index
  // instead.
  IndiceTabela(kTmp, "moviment", "FornecedorCodigo", "CodigoFornecedor,Codigo");
  // The Sintegra record-50 groups: one invoice, participant, CFOP and rate.
  IndiceTabela(kTmp, "moviment", "GrupoSintegra", "NF,CGC,Natureza,Aliquota");
}

void TGenericoDb::CriaTmpRecPagTp(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("recpagtp"), kRecPagTp);
  IndiceTabela(kTmp, "recpagtp", "Cliente", "Cliente");
  // CliData sorts a customer's titles by due date, not by DataDocumento or DataPagamento, so a
  // listing in payment order gets no help from it beyond finding the customer.
  IndiceTabela(kTmp, "recpagtp", "CliData", "Cliente,DataVencimento");
}

void TGenericoDb::CriaTmpMarca(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("marca"), kMarca);
  // The argument order differs when the last word is Primary: the third argument is then the
  // column, here the sole one of the table. The calls for fluxo, preexec and totexec that end in
  // Primary have the same form.
  IndiceTabela(kTmp, "marca", "marca", "Primary");
}

void TGenericoDb::CriaTmpParcela(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("parcela"), kParcela);
  // Instalments are read in order of due date. Vencimento is a date column, so the order is by
  // calendar and does not depend on how dates are shown on screen.
  IndiceTabela(kTmp, "parcela", "Vencimento", "Vencimento");
}

void TGenericoDb::CriaTmpArqDistr(QObject*) { DeclararTabela(kTmp, QStringLiteral("arqdistr"), kArqDistr); }
// No index is declared for extrat, and it alone in this group gets a MotorDeTrabalho call. That
// call names the table, so it stays after the declaration.
void TGenericoDb::CriaTmpExtrat(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("extrat"), kExtrat);
  // The lines of a bank statement, written anew from the ledger at each one.
  MotorDeTrabalho(kTmp, QStringLiteral("extrat"));
}

void TGenericoDb::CriaTmpFluxo(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("fluxo"), kFluxo);
  IndiceTabela(kTmp, "fluxo", "Recno", "Primary");
  // The index is written in lower case while the column is declared as Documento; as with
  // DaTaVencimento, this counts on names being matched without regard to case.
  IndiceTabela(kTmp, "fluxo", "documento", "documento");
}

void TGenericoDb::CriaTmpCustos(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("custos"), kCustos);
  // The index name mentions one column, but the index has two: rows are grouped by CustoPrincipal
  // and, inside it, ordered by CustoSecundario. Dropping the second column would leave the
  // secondary custos of a group in no set order.
  IndiceTabela(kTmp, "custos", "CustoPrincipal", "CustoPrincipal,CustoSecundario");
  IndiceTabela(kTmp, "custos", "PrincipalSecundario", "PrincipalSecundario");
  IndiceTabela(kTmp, "custos", "Data", "Data");
  IndiceTabela(kTmp, "custos", "AnoMes", "AnoMes");
}

void TGenericoDb::CriaTmpPreExec(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("preexec"), kPreExec);
  IndiceTabela(kTmp, "preexec", "Custo", "Primary");
  // Valor is a numeric column, so this index orders amounts by size, with 9.00 before 10.00. It
  // allows equal amounts in several rows, and their order among themselves is not defined.
  IndiceTabela(kTmp, "preexec", "Valor", "Valor");
}

void TGenericoDb::CriaTmpTotExec(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("totexec"), kTotExec);
  IndiceTabela(kTmp, "totexec", "Custo", "Primary");
  IndiceTabela(kTmp, "totexec", "Valor", "Valor");
  // Posicao is an int, so position 2 comes before 10, which would not hold for text. Reading by
  // this index gives the stored ranking, while the Valor index above gives the order by amount;
  // the two agree just as long as the positions were assigned from the current amounts.
  IndiceTabela(kTmp, "totexec", "Posicao", "Posicao");
}
