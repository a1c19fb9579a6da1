// Document tables: movement item lines, service orders and DAVs with their
// lines, the archive copies, grid quantities of item lines, counter sales
// waiting at the register, envelopes, service types and the stock transfer
// suggestion list.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

// 80 columns, in declared order.
const ColunaDeclarada kVendaDet[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"PrecoVenda", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"},
    {"ICMS", "double", "16,4"},
    {"IcmsSubstituicao", "double", "16,7"},
    {"Reducaoicmssubstituicao", "double", "16,4"},
    {"Mva", "double", "16,7"},
    {"LucroPresumido", "double", "16,4"},
    {"IPI", "double", "16,4"},
    {"VLIPI", "double", "16,4"},
    {"ipicst", "varchar", "4"},
    {"Qtde", "double", "16,4"},
    {"Desconto", "double", "16,4"},
    {"VlDesconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"SitTrib", "varchar", "4"},
    {"Unidade", "varchar", "3"},
    {"Vendedor", "varchar", "40"},
    {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"},
    {"Detalhada", "blob", ""},
    {"Tipo", "varchar", "1"},
    {"Converte", "varchar", "1"},
    {"Lote", "varchar", "10"},
    {"Data", "date", ""},
    {"Natureza", "varchar", "5"},
    {"EmpresaBaixa", "varchar", "15"},
    {"ClassificacaoFiscal", "varchar", "10"},
    {"ReducaoBase", "double", "16,4"},
    {"prazo", "datetime", ""},
    {"Contagem", "varchar", "1"},
    {"Iss", "double", "16,4"},
    {"InicioServico", "DateTime", ""},
    {"TerminoServico", "DateTime", ""},
    {"valorfrete", "double", "16,4"},
    {"despesaaduaneira", "double", "16,4"},
    {"valorImportacao", "double", "16,4"},
    {"totalizador", "varchar", "7"},
    {"indicador_cancelado", "varchar", "1"},
    {"qtd_cancelado", "double", "10,2"},
    {"valor_cancelado", "double", "10,2"},
    {"canc_acres_item", "double", "10,2"},
    {"indic_arrend_truc", "varchar", "1"},
    {"indic_producao", "varchar", "1"},
    {"mesaorigem", "varchar", "4"},
    {"md5", "varchar", "255"},
    {"piscst", "varchar", "4"},
    {"tipodecalculopis", "varchar", "15"},
    {"pisvbc", "double", "16,4"},
    {"pisppis", "double", "16,4"},
    {"pisvpis", "double", "16,4"},
    {"pisvaliqprod", "double", "16,4"},
    {"tipodecalculopisst", "varchar", "15"},
    {"pisstvbc", "double", "16,4"},
    {"pisstppis", "double", "16,4"},
    {"pisstvaliqprod", "double", "16,4"},
    {"pisstvpis", "double", "16,4"},
    {"tipodecalculocofins", "varchar", "15"},
    {"cofcst", "varchar", "4"},
    {"cofvbc", "double", "16,4"},
    {"cofpcofins", "double", "16,4"},
    {"cofvcofins", "double", "16,4"},
    {"cofvaliqprod", "double", "16,4"},
    {"tipodecalculocofinsst", "varchar", "15"},
    {"cofstvbc", "double", "16,4"},
    {"cofstpcofins", "double", "16,4"},
    {"cofstvcofins", "double", "16,4"},
    {"cofstvaliqprod", "double", "16,4"},
    {"vl_pis_ret", "double", "16,4"},
    {"vl_cofins_ret", "double", "16,4"},
    {"nat_bc_cred", "varchar", "2"},
    {"pis_nat_retencao", "varchar", "2"},
    {"cofins_nat_retencao", "varchar", "2"},
};

// 83 columns, in declared order.
const ColunaDeclarada kOsDet[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"PrecoVenda", "double", "16,4"},
    {"Reducaoicmssubstituicao", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"},
    {"ICMS", "double", "16,4"},
    {"IcmsSubstituicao", "double", "16,7"},
    {"Mva", "double", "16,7"},
    {"LucroPresumido", "double", "16,4"},
    {"IPI", "double", "16,4"},
    {"VLIPI", "double", "16,4"},
    {"ipicst", "varchar", "4"},
    {"Qtde", "double", "16,4"},
    {"Desconto", "double", "16,4"},
    {"VlDesconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"SitTrib", "varchar", "4"},
    {"Unidade", "varchar", "3"},
    {"Vendedor", "varchar", "40"},
    {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"},
    {"Detalhada", "blob", ""},
    {"Tipo", "varchar", "1"},
    {"Converte", "varchar", "1"},
    {"InicioServico", "DateTime", ""},
    {"TerminoServico", "DateTime", ""},
    {"Altura", "double", "16,4"},
    {"Largura", "double", "16,4"},
    {"MetroQuadrado", "double", "12,4"},
    {"PrecoUnitario", "double", "12,4"},
    {"Lote", "varchar", "10"},
    {"Data", "date", ""},
    {"Natureza", "varchar", "5"},
    {"EmpresaBaixa", "varchar", "15"},
    {"ClassificacaoFiscal", "varchar", "10"},
    {"ReducaoBase", "double", "16,4"},
    {"Iss", "double", "16,4"},
    {"Contagem", "varchar", "1"},
    {"valorfrete", "double", "16,4"},
    {"despesaaduaneira", "double", "16,4"},
    {"valorImportacao", "double", "16,4"},
    {"totalizador", "varchar", "7"},
    {"indicador_cancelado", "varchar", "1"},
    {"qtd_cancelado", "double", "10,2"},
    {"valor_cancelado", "double", "10,2"},
    {"canc_acres_item", "double", "10,2"},
    {"indic_arrend_truc", "varchar", "1"},
    {"indic_producao", "varchar", "1"},
    {"mesaorigem", "varchar", "4"},
    {"md5", "varchar", "255"},
    {"piscst", "varchar", "4"},
    {"tipodecalculopis", "varchar", "15"},
    {"pisvbc", "double", "16,4"},
    {"pisppis", "double", "16,4"},
    {"pisvpis", "double", "16,4"},
    {"pisvaliqprod", "double", "16,4"},
    {"tipodecalculopisst", "varchar", "15"},
    {"pisstvbc", "double", "16,4"},
    {"pisstppis", "double", "16,4"},
    {"pisstvaliqprod", "double", "16,4"},
    {"pisstvpis", "double", "16,4"},
    {"tipodecalculocofins", "varchar", "15"},
    {"cofcst", "varchar", "4"},
    {"cofvbc", "double", "16,4"},
    {"cofpcofins", "double", "16,4"},
    {"cofvcofins", "double", "16,4"},
    {"cofvaliqprod", "double", "16,4"},
    {"tipodecalculocofinsst", "varchar", "15"},
    {"cofstvbc", "double", "16,4"},
    {"cofstpcofins", "double", "16,4"},
    {"cofstvcofins", "double", "16,4"},
    {"cofstvaliqprod", "double", "16,4"},
    {"vl_pis_ret", "double", "16,4"},
    {"vl_cofins_ret", "double", "16,4"},
    {"nat_bc_cred", "varchar", "2"},
    {"pis_nat_retencao", "varchar", "2"},
    {"cofins_nat_retencao", "varchar", "2"},
};

// 48 columns, in declared order.
const ColunaDeclarada kOs[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"NumeroPAF", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"Data", "date", ""},
    {"Vendedor", "varchar", "40"},
    {"Total", "double", "16,4"},
    {"Tipo", "varchar", "1"},
    {"DescontoTotal", "double", "14,4"},
    {"AcrescimoTotal", "double", "14,4"},
    {"NF", "varchar", "25"},
    {"RPS", "varchar", "10"},
    {"Observacao", "blob", ""},
    {"Comissao", "double", "6,2"},
    {"VlComissao", "double", "12,4"},
    {"Placa", "varchar", "25"},
    {"Frete", "double", "14,4"},
    {"IcmsFrete", "double", "10,4"},
    {"PrevisaoServico", "DateTime", ""},
    {"ConclusaoServico", "DateTime", ""},
    {"CupomFiscal", "varchar", "10"},
    {"DefeitoReclamado", "varchar", "50"},
    {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"},
    {"Natureza", "varchar", "5"},
    {"TipoServico", "varchar", "20"},
    {"Operador", "varchar", "40"},
    {"Destinatario", "varchar", "60"},
    {"Km", "int", ""},
    {"Emissao", "datetime", ""},
    {"TipoNota", "varchar", "1"},
    {"Protocolo", "varchar", "60"},
    {"Danfe", "varchar", "150"},
    {"LoteRecibo", "int", ""},
    {"Importacao", "double", "16,4"},
    {"ValorFidelidade", "double", "16,4"},
    {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"ccf_cvc_cbp", "varchar", "20"},
    {"coo", "varchar", "10"},
    {"coopreconta", "varchar", "8"},
    {"cerpreconta", "varchar", "8"},
    {"md5", "varchar", "255"},
};

// 48 columns, in declared order.
const ColunaDeclarada kOsHst[] = {
    {"Recno", "int", ""},
    {"Numero", "varchar", "20"},
    {"NumeroPAF", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"Data", "date", ""},
    {"Vendedor", "varchar", "40"},
    {"Total", "double", "16,4"},
    {"Tipo", "varchar", "1"},
    {"Empresa", "varchar", "15"},
    {"DescontoTotal", "double", "14,4"},
    {"AcrescimoTotal", "double", "14,4"},
    {"NF", "varchar", "25"},
    {"RPS", "varchar", "10"},
    {"Observacao", "blob", ""},
    {"Comissao", "double", "6,2"},
    {"VlComissao", "double", "12,4"},
    {"Placa", "varchar", "25"},
    {"Frete", "double", "14,4"},
    {"IcmsFrete", "double", "10,4"},
    {"PrevisaoServico", "DateTime", ""},
    {"ConclusaoServico", "DateTime", ""},
    {"CupomFiscal", "varchar", "10"},
    {"DefeitoReclamado", "varchar", "50"},
    {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"},
    {"Natureza", "varchar", "5"},
    {"TipoServico", "varchar", "20"},
    {"Operador", "varchar", "40"},
    {"Destinatario", "varchar", "60"},
    {"Km", "int", ""},
    {"Emissao", "datetime", ""},
    {"TipoNota", "varchar", "1"},
    {"Protocolo", "varchar", "60"},
    {"Danfe", "varchar", "150"},
    {"LoteRecibo", "int", ""},
    {"Importacao", "double", "16,4"},
    {"ValorFidelidade", "double", "16,4"},
    {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"ccf_cvc_cbp", "varchar", "20"},
    {"coo", "varchar", "10"},
    {"coopreconta", "varchar", "8"},
    {"cerpreconta", "varchar", "8"},
    {"md5", "varchar", "255"},
};

// 42 columns, in declared order.
const ColunaDeclarada kMoviHst[] = {
    {"Recno", "int", ""},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"Data", "date", ""},
    {"Vendedor", "varchar", "40"},
    {"Total", "double", "16,4"},
    {"Tipo", "varchar", "1"},
    {"Empresa", "varchar", "15"},
    {"DescontoTotal", "double", "14,4"},
    {"AcrescimoTotal", "double", "14,4"},
    {"NF", "varchar", "25"},
    {"RPS", "varchar", "10"},
    {"Observacao", "blob", ""},
    {"Comissao", "double", "6,2"},
    {"VlComissao", "double", "12,4"},
    {"Placa", "varchar", "25"},
    {"Frete", "double", "14,4"},
    {"IcmsFrete", "double", "10,4"},
    {"CupomFiscal", "varchar", "10"},
    {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"},
    {"Natureza", "varchar", "5"},
    {"Operador", "varchar", "40"},
    {"Destinatario", "varchar", "60"},
    {"Emissao", "datetime", ""},
    {"TipoNota", "varchar", "1"},
    {"Protocolo", "varchar", "60"},
    {"Danfe", "varchar", "150"},
    {"LoteRecibo", "int", ""},
    {"Importacao", "double", "16,4"},
    {"ValorFidelidade", "double", "16,4"},
    {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"ccf_cvc_cbp", "varchar", "20"},
    {"coo", "varchar", "10"},
    {"coopreconta", "varchar", "8"},
    {"cerpreconta", "varchar", "8"},
    {"md5", "varchar", "255"},
};

// 9 columns, in declared order.
const ColunaDeclarada kGradeMovimento[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"id_vendadet", "varchar", "20"},
    {"id_grade", "int", ""},
    {"tipo", "varchar", "1"},
    {"qtde", "double", "10,4"},
};

// 42 columns, in declared order.
const ColunaDeclarada kTransito[] = {
    {"Recno", "int", ""},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Cliente", "varchar", "60"},
    {"Data", "date", ""},
    {"Vendedor", "varchar", "40"},
    {"Total", "double", "16,4"},
    {"Origem", "varchar", "1"},
    {"Empresa", "varchar", "15"},
    {"Forma2", "varchar", "30"},
    {"Forma3", "varchar", "30"},
    {"Forma4", "varchar", "30"},
    {"Pagamento1", "double", "16,4"},
    {"Pagamento2", "double", "16,4"},
    {"Pagamento3", "double", "16,4"},
    {"Pagamento4", "double", "16,4"},
    {"Data2", "date", ""},
    {"Data3", "date", ""},
    {"Data4", "date", ""},
    {"Q2", "int", ""},
    {"Q3", "int", ""},
    {"Q4", "int", ""},
    {"Banco", "varchar", "15"},
    {"Agencia", "varchar", "15"},
    {"NumeroCheque", "int", ""},
    {"NumeroCartao", "varchar", "30"},
    {"DescontoTotal", "double", "16,4"},
    {"Observacoes", "varchar", "80"},
    {"TipoVenda", "varchar", "20"},
    {"Desconto", "double", "16,4"},
    {"FormaPagamento", "blob", ""},
    {"P1", "int", ""},
    {"P2", "int", ""},
    {"P3", "int", ""},
    {"P4", "int", ""},
    {"P5", "int", ""},
    {"P6", "int", ""},
    {"P7", "int", ""},
    {"P8", "int", ""},
    {"P9", "int", ""},
    {"P10", "int", ""},
    {"CupomFiscal", "varchar", "10"},
};

// 5 columns, in declared order.
const ColunaDeclarada kEnvelope[] = {
    {"Recno", "int", ""},
    {"Numero", "int", ""},
    {"Usado", "varchar", "1"},
    {"NumeroOrcamento", "varchar", "15"},
    {"NumeroVenda", "varchar", "15"},
};

// 2 columns, in declared order.
// The documents of other stations a register holds while it sells them,
// one row per document (the key names its table, company and number).
const ColunaDeclarada kCapturaCaixa[] = {
    {"Chave", "varchar", "60"},
    {"Tabela", "varchar", "10"},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
};

// The seeds of CriaTipoSer must fit these 20 characters; the longest, MANUTENÇÃO, has ten.
const ColunaDeclarada kTipoSer[] = {
    {"Recno", "Int", ""},
    {"Descricao", "Varchar", "20"},
};

// 15 columns, in declared order.
const ColunaDeclarada kTransfere[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "11"},
    {"transfere", "char", "1"},
    {"Descricao", "varchar", "80"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Unidade", "varchar", "3"},
    {"Fornecedor", "varchar", "60"},
    {"PrecoCusto", "double", "16,4"},
    {"minimoOrigem", "double", "16,4"},
    {"SaldoOrigem", "double", "16,4"},
    {"DisponivelOrigem", "double", "16,4"},
    {"minimoDestino", "double", "16,4"},
    {"SaldoDestino", "double", "16,4"},
    {"sugestao", "double", "16,4"},
    {"Peso", "double", "16,4"},
};

}  // namespace

// Pairs each document table with the member that declares it, under its lower-case name. Some of
// these members do more than declare: vendadet, movihst and grademovimento also correct stored
// rows, and grademovimento may drop its table first. Running one again must therefore stay
// harmless, which their conditions on null values and empty tables see to.
void TGenericoDb::declararDocumentos() {
  Declarar(QStringLiteral("vendadet"), &TGenericoDb::CriaVendaDet);
  Declarar(QStringLiteral("osdet"), &TGenericoDb::CriaOsDet);
  Declarar(QStringLiteral("os"), &TGenericoDb::CriaOs);
  Declarar(QStringLiteral("oshst"), &TGenericoDb::CriaOsHst);
  Declarar(QStringLiteral("movihst"), &TGenericoDb::CriaMoviHst);
  // The one table here without a column array of its own: its layout is worked out from kVendaDet.
  Declarar(QStringLiteral("dethst"), &TGenericoDb::CriaDetHst);
  Declarar(QStringLiteral("grademovimento"), &TGenericoDb::CriaGradeMovimento);
  Declarar(QStringLiteral("transito"), &TGenericoDb::CriaTransito);
  Declarar(QStringLiteral("capturacaixa"), &TGenericoDb::CriaCapturaCaixa);
  Declarar(QStringLiteral("envelope"), &TGenericoDb::CriaEnvelope);
  Declarar(QStringLiteral("tiposer"), &TGenericoDb::CriaTipoSer);
  Declarar(QStringLiteral("transfere"), &TGenericoDb::CriaTransfere);
}

// Runs in two parts. The first declares the item lines and their indexes in the class of the
// context. The second carries tax situations over from a local copy, and it leaves early in the
// usual case where there is no copy. Work meant for every run has to stand before those returns.
void TGenericoDb::CriaVendaDet(QObject* contexto) {
  // Worked out once and used for the table, its indexes and the widening, so that all of them land
  // in the same database.
  const QString classe = ClassePorContexto(contexto);
  DeclararTabela(classe, QStringLiteral("vendadet"), kVendaDet);
  // The number leads, so this index serves a search by number alone as well as one by number and
  // company. A search by company alone gains nothing from it.
  FormProceda->CriarIndice(classe, QStringLiteral("vendadet"), QStringLiteral("NumEmp"), QStringLiteral("Numero,Empresa"));
  // Finds the lines of one product, across companies or within one, without knowing their
  // documents.
  FormProceda->CriarIndice(classe, QStringLiteral("vendadet"), QStringLiteral("CodEmp"), QStringLiteral("Codigo,Empresa"));
  // Archiving reads a period's lines by date.
  FormProceda->CriarIndice(classe, QStringLiteral("vendadet"), QStringLiteral("Data"), QStringLiteral("Data"));
  // The products and quantities of chosen documents read from the index
  // alone (the label counts from a period's purchases).
  FormProceda->CriarIndice(classe, QStringLiteral("vendadet"), QStringLiteral("NumEmpCod"),
                           QStringLiteral("Numero,Empresa,Codigo,Qtde"));
  // Has to follow the declaration, since the columns must exist before they can be altered. The
  // three tables of item lines, vendadet, osdet and dethst, each make this call.
  AlargarColunasImposto(classe, QStringLiteral("vendadet"));
  // The PIS and COFINS situations kept in an old local copy of the lines
  // are brought back once, and the copy dropped. Without the copy (the
  // run's catalogue knows, or the server is asked quietly) there is nothing
  // to bring back.
  bool conhecida = false;
  // Gives two answers: the result says whether the copy is there, and conhecida, filled by the
  // call, says whether that result can be relied on. It stands in a statement of its own so that
  // conhecida is set before the condition below reads it.
  const bool copia = FormProceda->EstruturaConhecida(QStringLiteral("Local"), QStringLiteral("vendadetcp"), conhecida);
  // With a known answer the server is not asked: copy absent returns at once, copy present goes
  // on. With an unknown one the query decides, and its limit of 0 reads no row; it merely shows
  // whether the table can be selected from.
  if (conhecida ? !copia
                : !FormProceda->TabelaExiste(FormProceda->VarnelLocal,
                                             QStringLiteral("select recno from vendadetcp limit 0")))
    return;
  // An empty copy has nothing to give back, so the updates are skipped. The return comes before
  // the drop, so an empty copy stays in place and is met again on the next run.
  if (FormProceda->TabelaVazia(QStringLiteral("vendadetcp"), QStringLiteral("Local"), QStringLiteral("recno"))) return;
  // The inner join changes just the lines whose number occurs in the copy; the others keep their
  // situations. These statements go to the local database whatever classe is, because that is
  // where the copy lives.
  ExecutaSqlLocal(QStringLiteral("update vendadet inner join vendadetcp on vendadet.numero=vendadetcp.numero set "
                                 "vendadet.piscst=vendadetcp.piscst,vendadet.cofcst=vendadetcp.cofcst"));
  // Comes after the copying because a null in the copy is carried over too; cleared beforehand,
  // such nulls would come back. It covers the whole table, including lines that the copy never
  // held, so that later comparisons with an empty text find them.
  ExecutaSqlLocal(QStringLiteral("update vendadet set piscst='' where piscst is null"));
  ExecutaSqlLocal(QStringLiteral("update vendadet set cofcst='' where cofcst is null"));
  // Must stay last, as the update above joins with this table. Once it is gone the checks above
  // return early, which is what makes the carrying over happen a single time.
  ExecutaSqlLocal(QStringLiteral("drop table vendadetcp"));
}

// The service order counterpart of CriaVendaDet, without the covering index and without the step
// that brings tax situations back.
void TGenericoDb::CriaOsDet(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  // The layout is that of the movement lines with Altura, Largura, MetroQuadrado and PrecoUnitario
  // added and prazo left out: 80 + 4 - 1 = 83 columns. The arrays are separate, so a tax column
  // added to one has to be added to the other by hand.
  DeclararTabela(classe, QStringLiteral("osdet"), kOsDet);
  FormProceda->CriarIndice(classe, QStringLiteral("osdet"), QStringLiteral("NumEmp"), QStringLiteral("Numero,Empresa"));
  // Same two keys as vendadet, with the same leading columns, so a query by number or by product
  // can be written alike for both tables.
  FormProceda->CriarIndice(classe, QStringLiteral("osdet"), QStringLiteral("CodEmp"), QStringLiteral("Codigo,Empresa"));
  // Archiving reads a period's lines by date.
  FormProceda->CriarIndice(classe, QStringLiteral("osdet"), QStringLiteral("Data"), QStringLiteral("Data"));
  // Uses the same class as the declaration; a different one would alter the table of another
  // database.
  AlargarColunasImposto(classe, QStringLiteral("osdet"));
}

// Declares the order headers in the class of the context, like their lines in CriaOsDet. Both need
// the same context, otherwise headers and lines would end up in different databases.
void TGenericoDb::CriaOs(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  DeclararTabela(classe, QStringLiteral("os"), kOs);
  // Here the company leads, the reverse of NumEmp in the line tables. A search by number alone
  // cannot use this index, which is why Numero has one of its own below.
  FormProceda->CriarIndice(classe, QStringLiteral("os"), QStringLiteral("empnum"), QStringLiteral("Empresa,Numero"));
  // Finds an order from its invoice number within a company. NF is a text of 25 characters, so it
  // has to be compared as text for the index to help.
  FormProceda->CriarIndice(classe, QStringLiteral("os"), QStringLiteral("EmpNF"), QStringLiteral("Empresa,NF"));
  // A line's write moves the total of the headers of its number (of every
  // company unless each keeps its own): found by key, not by a walk through
  // every order that locks them all.
  FormProceda->CriarIndice(classe, QStringLiteral("os"), QStringLiteral("Numero"), QStringLiteral("Numero"));
  // Archiving reads a period's orders by date.
  FormProceda->CriarIndice(classe, QStringLiteral("os"), QStringLiteral("Data"), QStringLiteral("Data"));
}

// The archive of orders is declared in kRede without regard to the context, while the live orders
// follow it. Moving orders between the two can therefore mean crossing from one database to
// another.
void TGenericoDb::CriaOsHst(QObject*) {
  // Holds the same 48 columns as os in another order: Empresa is second there and eleventh here.
  // Rows copied between the two must name their columns; copied by position, the company would
  // land in Numero and the following values would shift as well.
  DeclararTabela(kRede, QStringLiteral("oshst"), kOsHst);
  // An archived order is found by the same pairs as a live one, company with number and company
  // with invoice.
  FormProceda->CriarIndice(kRede, QStringLiteral("oshst"), QStringLiteral("EmpNum"), QStringLiteral("Empresa,Numero"));
  FormProceda->CriarIndice(kRede, QStringLiteral("oshst"), QStringLiteral("EmpNF"), QStringLiteral("Empresa,NF"));
  // Brought back by a period of dates.
  FormProceda->CriarIndice(kRede, QStringLiteral("oshst"), QStringLiteral("Data"), QStringLiteral("Data"));
}

// Besides declaring the archive of movement headers, this fills in emission times in venda, the
// live table, from caixa, so both must exist when it runs. The join compares the number with
// characters 1 to 14 of the cash document, so whatever follows them is ignored, and asks for the
// same company. The null condition protects times already set, and headers without a cash row stay
// null and are tried again next time.
void TGenericoDb::CriaMoviHst(QObject*) {
  // Compared with the archive of orders, six columns are absent: NumeroPAF, PrevisaoServico,
  // ConclusaoServico, DefeitoReclamado, TipoServico and Km. That gives 48 - 6 = 42.
  DeclararTabela(kRede, QStringLiteral("movihst"), kMoviHst);
  FormProceda->CriarIndice(kRede, QStringLiteral("movihst"), QStringLiteral("EmpNum"), QStringLiteral("Empresa,Numero"));
  // Serves searches by invoice number, which EmpNum can narrow no further than to the company.
  FormProceda->CriarIndice(kRede, QStringLiteral("movihst"), QStringLiteral("EmpNF"), QStringLiteral("Empresa,NF"));
  // Brought back by a period of dates.
  FormProceda->CriarIndice(kRede, QStringLiteral("movihst"), QStringLiteral("Data"), QStringLiteral("Data"));
  // Movement headers without an emission time take it from their cash row,
  // whose document text begins with the 14-character document number.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "update venda inner join caixa on venda.numero=substring(caixa.documento,1,14) and venda.empresa=caixa.empresa "
      "set venda.emissao=caixa.datahoraemissao where venda.emissao is null"));
}

// The layout is derived from kVendaDet instead of being written out again, so a column added to
// the movement lines reaches their archive too. Moving Empresa behind Detalhada takes it from 2nd
// place to 28th: Numero becomes the 2nd column and Detalhada the 27th, while Tipo remains the
// 29th.
void TGenericoDb::CriaDetHst(QObject*) {
  // The archive of item lines keeps the company after the detail text.
  const auto colunas = ColunasDerivadas(kVendaDet, {{"Empresa", "Detalhada"}});
  // The derived columns are a container made at run time, so pointer and length are passed apart,
  // where the fixed arrays are passed whole. Both come from the same named object, which lives
  // until the method ends.
  DeclararTabela(kRede, QStringLiteral("dethst"), colunas.data(), colunas.size());
  // The company's new place in the layout does not matter to the indexes, which name their
  // columns. They repeat the NumEmp, CodEmp and Data keys of vendadet, so searches by document,
  // product or period work alike on live and archived lines.
  FormProceda->CriarIndice(kRede, QStringLiteral("dethst"), QStringLiteral("NumEmp"), QStringLiteral("Numero,Empresa"));
  FormProceda->CriarIndice(kRede, QStringLiteral("dethst"), QStringLiteral("CodEmp"), QStringLiteral("Codigo,Empresa"));
  FormProceda->CriarIndice(kRede, QStringLiteral("dethst"), QStringLiteral("Data"), QStringLiteral("Data"));
  // The archived lines need the same widening as the live ones, so that a rate moved from one to
  // the other keeps its digits.
  AlargarColunasImposto(kRede, QStringLiteral("dethst"));
}

// Works in a fixed order: look whether the table is empty, drop it if it is empty and differs from
// the declaration, declare it with its keys, then complete old rows. The conditions before the
// drop are tested from left to right, so a table found to hold rows is never dropped, and the
// engine is told of the drop just when the statement succeeded. The last update copies company,
// number, station and product from the item line into rows whose number is still null; rows
// already completed are left alone.
void TGenericoDb::CriaGradeMovimento(QObject*) {
  TFormProceda& p = *FormProceda;
  // Used by the checks, the declaration and the keys, but the drop and the update spell the table
  // out in their text. A change of name has to be made in those places as well.
  const QString tabela = QStringLiteral("grademovimento");
  // The balance of a cell sums its rows (`id_grade`).
  const QList<QPair<QString, QString>> indices{{QStringLiteral("id_venid_gra"), QStringLiteral("id_vendadet,id_grade")},
                                               {QStringLiteral("id_grade"), QStringLiteral("id_grade")}};
  // An empty table is always made afresh with the declared layout; one that
  // has it already (the columns in their order, the keys, the engine) would
  // be made again as it is.
  const bool vazia = p.ConsultaVazia(tabela, QStringLiteral("recno"), QString());
  // The engine must not take the dropped table for one still there.
  if (vazia && !ComoSeriaDeclarada(kRede, tabela, kGradeMovimento, indices) &&
      ExecutaSqlSemReplicacao(QStringLiteral("drop table grademovimento")))
    p.TabelaApagada(p.VarnelRede, tabela);
  // The keys are declared before anything reads the table, so that a table
  // made afresh takes them in its creation.
  DeclararTabela(kRede, tabela, kGradeMovimento);
  // Walks the same list that was compared with the existing table above, so the comparison and the
  // creation cannot drift apart. The second key is not covered by the first: that one begins with
  // id_vendadet and is no help when only id_grade is given.
  for (const auto& [nome, colunas] : indices) p.CriarIndice(kRede, tabela, nome, colunas);
  // A table found empty has no rows to complete.
  if (!vazia && !p.ConsultaVazia(tabela, QStringLiteral("recno"), QString()))
    ExecutaSqlSemReplicacao(QStringLiteral(
        "update grademovimento inner join vendadet on vendadet.recno=grademovimento.id_vendadet set "
        "grademovimento.empresa=vendadet.empresa,grademovimento.numero=vendadet.numero,"
        "grademovimento.maquina=vendadet.maquina,grademovimento.codigo=vendadet.codigo where grademovimento.numero "
        "is null"));
}

// A waiting sale keeps its payments in numbered columns of one row: Pagamento1 to Pagamento4, with
// Forma, Data and Q from 2 to 4. A fifth payment would need new columns, not another row.
void TGenericoDb::CriaTransito(QObject*) { DeclararTabela(kRede, QStringLiteral("transito"), kTransito); }

// This table has no Recno, unlike the others declared here; its rows are known by Chave.
void TGenericoDb::CriaCapturaCaixa(QObject*) {
  DeclararTabela(kRede, QStringLiteral("capturacaixa"), kCapturaCaixa);
  // As primary key, Chave allows one row per document, so a second insert for a document already
  // held is refused by the server. Its 60 characters leave room for the parts it names: 10 for the
  // table, 15 for the company and 20 for the number make 45, with 15 left for separators.
  FormProceda->CriarIndice(kRede, QStringLiteral("capturacaixa"), QStringLiteral("Chave"), QStringLiteral("Primary"));
  // Finds the rows of one station without reading those of the others.
  FormProceda->CriarIndice(kRede, QStringLiteral("capturacaixa"), QStringLiteral("Maquina"), QStringLiteral("Maquina"));
}

// Declares the layout alone, with no seed and no index requested here. Numero is an integer, while
// NumeroOrcamento and NumeroVenda are texts of 15 characters.
void TGenericoDb::CriaEnvelope(QObject*) { DeclararTabela(kRede, QStringLiteral("envelope"), kEnvelope); }

// The key is declared before the rows are seeded, so that the seeds already enter under its rule.
void TGenericoDb::CriaTipoSer(QObject*) {
  DeclararTabela(kRede, QStringLiteral("tiposer"), kTipoSer);
  // The description itself is the primary key, although the table has a Recno. Two service types
  // can therefore not share a text, and changing a description changes the key of its row.
  FormProceda->CriarIndice(kRede, QStringLiteral("tiposer"), QStringLiteral("Descricao"), QStringLiteral("Primary"));
  // Takes whole statements, one per row, where SemearTabela takes a prefix and a list of values.
  // The texts stand inside SQL quotes, so a new one with an apostrophe would have to double it.
  SemearSeVazia(QStringLiteral("tiposer"), QStringLiteral("descricao"),
                {QStringLiteral("insert into tiposer (descricao) VALUES ('GARANTIA')"),
                 QStringLiteral("insert into tiposer (descricao) VALUES ('CONTRATO')"),
                 QStringLiteral("insert into tiposer (descricao) VALUES ('REVISÃO')"),
                 QStringLiteral("insert into tiposer (descricao) VALUES ('MANUTENÇÃO')")});
}

// A row sets the origin's minimum, balance and available stock beside the destination's minimum
// and balance for one product. No column names the two companies, so the list has a meaning only
// for the pair it was filled for.
void TGenericoDb::CriaTransfere(QObject*) { DeclararTabela(kRede, QStringLiteral("transfere"), kTransfere); }
