// Tables that hold nothing that has to last: the sale being keyed at this
// terminal and the e-mail kept on it (local database), and the work tables
// of reports, prints and calculations (scratch database).
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// itbalcao
const ColunaDeclarada kLocItBalcao[] = {
    {"Recno", "Int", ""}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"}, {"Codigo", "varchar", "11"},
    {"CodigoFornecedor", "varchar", "22"}, {"Descricao", "varchar", "70"}, {"PrecoVenda", "double", "16,4"},
    {"ICMS", "double", "16,4"}, {"SitTrib", "varchar", "4"}, {"Unidade", "varchar", "3"},
    {"Qtde", "double", "16,4"}, {"Total", "double", "16,4"}, {"Tipo", "varchar", "1"}, {"Checado", "varchar", "2"},
    {"Desconto", "double", "16,4"}, {"VlDesconto", "double", "16,4"}, {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"}, {"Comissao", "double", "16,4"}, {"VlComissao", "double", "16,4"},
    {"Ipi", "double", "16,4"}, {"Vendedor", "varchar", "40"}, {"TipoProduto", "varchar", "1"},
    {"Imprimiu", "varchar", "1"}, {"Altura", "double", "16,4"}, {"Largura", "double", "16,4"},
    {"MetroQuadrado", "double", "16,4"}, {"PrecoUnitario", "double", "16,4"}, {"InicioServico", "DateTime", ""},
    {"FimServico", "DateTime", ""}, {"TipoPreco", "varchar", "1"}, {"Tanque", "varchar", "10"},
    {"Bico", "varchar", "2"}, {"EmpresaBaixa", "varchar", "15"}, {"FormaPagamento", "varchar", "30"},
    {"Empresa", "varchar", "15"}, {"ClassificacaoFiscal", "varchar", "10"}, {"ReducaoBase", "double", "16,4"},
    {"Detalhada", "blob", ""}, {"numero_item", "varchar", "4"}, {"totalizador", "varchar", "7"},
    {"indicador_cancelado", "varchar", "1"}, {"qtd_cancelado", "double", "10,2"},
    {"valor_cancelado", "double", "10,2"}, {"canc_acres_item", "double", "10,2"},
    {"indic_arrend_truc", "varchar", "1"}, {"indic_producao", "varchar", "1"}, {"mesaorigem", "varchar", "4"},
};

// icemlv
const ColunaDeclarada kIcEmLv[] = {
    {"Recno", "int", ""}, {"Origem", "varchar", "70"}, {"Email", "varchar", "100"}, {"Nome", "varchar", "60"},
    {"Assunto", "varchar", "60"}, {"Data", "date", ""}, {"Recebido", "datetime", ""}, {"Enviar", "datetime", ""},
    {"Conteudo", "blob", ""}, {"Texto", "blob", ""}, {"alocado", "varchar", "20"},
};

// venda
const ColunaDeclarada kTmpVenda[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Cliente", "varchar", "60"}, {"Data", "date", ""}, {"Vendedor", "varchar", "40"}, {"Total", "double", "16,4"},
    {"Tipo", "varchar", "1"}, {"DescontoTotal", "double", "14,4"}, {"AcrescimoTotal", "double", "14,4"},
    {"NF", "varchar", "25"}, {"Observacao", "blob", ""}, {"Comissao", "double", "6,2"},
    {"VlComissao", "double", "12,4"}, {"Placa", "varchar", "25"}, {"Frete", "double", "14,4"},
    {"IcmsFrete", "double", "10,4"}, {"CupomFiscal", "varchar", "10"}, {"Serie", "varchar", "5"},
    {"modelo", "varchar", "2"}, {"Natureza", "varchar", "5"}, {"Destinatario", "varchar", "60"},
    {"operador", "varchar", "40"}, {"emissao", "datetime", ""}, {"NumeroFabricacao", "varchar", "20"},
    {"importacao", "double", "14,4"},
};

// vendadet
const ColunaDeclarada kTmpVendaDet[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"Descricao", "varchar", "80"}, {"PrecoVenda", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"}, {"ICMS", "double", "16,4"}, {"IcmsSubstituicao", "double", "16,4"},
    {"Mva", "double", "16,7"}, {"LucroPresumido", "double", "16,4"}, {"IPI", "double", "16,4"},
    {"VLIPI", "double", "16,4"}, {"ipicst", "varchar", "4"}, {"Qtde", "double", "16,4"},
    {"Desconto", "double", "16,4"}, {"VlDesconto", "double", "16,4"}, {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"}, {"Total", "double", "16,4"}, {"SitTrib", "varchar", "4"},
    {"Unidade", "varchar", "3"}, {"Vendedor", "varchar", "40"}, {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"}, {"Detalhada", "blob", ""}, {"Tipo", "varchar", "1"},
    {"Converte", "varchar", "1"}, {"Lote", "varchar", "10"}, {"Data", "date", ""}, {"Cliente", "varchar", "50"},
    {"Titulo", "varchar", "30"}, {"Telefone", "varchar", "20"}, {"Situacao", "varchar", "20"},
    {"Natureza", "varchar", "5"}, {"ReducaoBase", "double", "16,4"}, {"ClassificacaoFiscal", "varchar", "10"},
    {"FotoProduto", "LongBlob", ""}, {"LocalFotoProduto", "varchar", "150"},
};

// detalhe
const ColunaDeclarada kTmpDetalhe[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"PrecoVenda", "double", "16,4"}, {"PrecoUnitario", "double", "16,4"},
    {"ICMS", "double", "16,4"}, {"IPI", "double", "16,4"}, {"VLIPI", "double", "16,4"}, {"ipicst", "varchar", "4"},
    {"Qtde", "double", "16,4"}, {"Desconto", "double", "16,4"}, {"VlDesconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"}, {"mva", "double", "16,7"}, {"Total", "double", "16,4"},
    {"SitTrib", "varchar", "4"}, {"Unidade", "varchar", "3"}, {"ClassificacaoFiscal", "varchar", "15"},
    {"Detalhada", "blob", ""}, {"Descricao", "varchar", "80"}, {"CodigoFornecedor", "varchar", "22"},
    {"ReducaoBase", "double", "16,4"}, {"Lote", "varchar", "10"}, {"Local", "varchar", "15"},
    {"Fantasia", "varchar", "70"}, {"extra1", "varchar", "70"}, {"extra2", "varchar", "70"},
    {"extra3", "varchar", "70"}, {"gradedesc1", "varchar", "70"}, {"gradedesc2", "varchar", "70"},
    {"grupo", "varchar", "70"},
};

// boleto
const ColunaDeclarada kTmpBoleto[] = {
    {"Recno", "int", ""}, {"DataDocumento", "date", ""}, {"DataVencimento", "Date", ""},
    {"ValorPrevisto", "double", "16,4"}, {"Documento", "varchar", "20"}, {"Complemento", "blob", ""},
    {"Instrucao", "blob", ""}, {"ClienteConta", "varchar", "20"}, {"Cliente", "varchar", "60"},
    {"NumeroDocumento", "varchar", "30"}, {"nf", "varchar", "10"},
};

// saldo
const ColunaDeclarada kTmpSaldo[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"NomeBanco", "varchar", "25"},
    {"NumeroConta", "varchar", "20"}, {"MesAno", "varchar", "7"}, {"ClienteConta", "varchar", "20"},
    {"ContaMesAno", "varchar", "40"}, {"Entrada", "double", "16,2"}, {"Saida", "double", "16,2"},
    {"EntradaConciliada", "double", "16,2"}, {"SaidaConciliada", "double", "16,2"},
    {"EntradaNaoConciliada", "double", "16,2"}, {"SaidaNaoConciliada", "double", "16,2"},
    {"Processado", "varchar", "1"}, {"Saldo", "double", "16,2"}, {"SaldoNaoConciliado", "double", "16,2"},
    {"SaldoRealComLimite", "double", "16,2"}, {"SaldoFuturoComLimite", "double", "16,2"},
    {"SaldoRealComLastro", "double", "16,2"}, {"SaldoFuturoComLastro", "double", "16,2"},
    {"SaldoRealizado", "double", "16,2"}, {"Recebervencido", "double", "16,2"}, {"Pagarvencido", "double", "16,2"},
    {"DiasUsandoLimite", "Int", ""}, {"limite", "double", "16,2"}, {"lastro", "double", "16,2"},
};

// imptab
const ColunaDeclarada kTmpImpTab[] = {
    {"Recno", "Int", ""}, {"CustoSecundario1", "varchar", "35"}, {"CustoSecundario2", "varchar", "35"},
    {"CustoSecundario3", "varchar", "35"}, {"CustoSecundario4", "varchar", "35"}, {"varstring1", "varchar", "60"},
    {"varstring2", "varchar", "60"}, {"varstring3", "varchar", "60"}, {"varstring4", "varchar", "60"},
    {"Vardouble1", "double", "16,4"}, {"Vardouble2", "double", "16,4"}, {"Vardouble3", "double", "16,4"},
    {"Vardouble4", "double", "16,4"},
};

// geral
const ColunaDeclarada kTmpGeral[] = {
    {"Recno", "INT", ""}, {"Codigo", "varchar", "60"}, {"Produto", "varchar", "60"}, {"Produzir", "double", "16,4"},
    {"SaldoEstoque", "double", "16,4"}, {"Documento", "varchar", "12"}, {"NotaFiscal", "varchar", "10"},
    {"Cliente", "varchar", "60"}, {"Vendedor", "varchar", "40"}, {"Data", "Date", ""},
    {"Acrescimo", "double", "16,4"}, {"Descontos", "double", "16,4"}, {"Total", "double", "16,4"},
    {"Placa", "varchar", "20"}, {"ValorServicos", "double", "16,4"}, {"ValorProdutos", "double", "16,4"},
};

// totmes
const ColunaDeclarada kTmpTotMes[] = {
    {"Recno", "INT", ""}, {"Codigo", "varchar", "12"}, {"Descricao", "varchar", "60"}, {"Empresa", "varchar", "15"},
    {"D01", "double", "16,4"}, {"Q01", "double", "16,4"}, {"T01", "double", "16,4"}, {"D02", "double", "16,4"},
    {"Q02", "double", "16,4"}, {"T02", "double", "16,4"}, {"D03", "double", "16,4"}, {"Q03", "double", "16,4"},
    {"T03", "double", "16,4"}, {"D04", "double", "16,4"}, {"Q04", "double", "16,4"}, {"T04", "double", "16,4"},
    {"D05", "double", "16,4"}, {"Q05", "double", "16,4"}, {"T05", "double", "16,4"}, {"D06", "double", "16,4"},
    {"Q06", "double", "16,4"}, {"T06", "double", "16,4"}, {"D07", "double", "16,4"}, {"Q07", "double", "16,4"},
    {"T07", "double", "16,4"}, {"D08", "double", "16,4"}, {"Q08", "double", "16,4"}, {"T08", "double", "16,4"},
    {"D09", "double", "16,4"}, {"Q09", "double", "16,4"}, {"T09", "double", "16,4"}, {"D10", "double", "16,4"},
    {"Q10", "double", "16,4"}, {"T10", "double", "16,4"}, {"D11", "double", "16,4"}, {"Q11", "double", "16,4"},
    {"T11", "double", "16,4"}, {"D12", "double", "16,4"}, {"Q12", "double", "16,4"}, {"T12", "double", "16,4"},
    {"D13", "double", "16,4"}, {"Q13", "double", "16,4"}, {"T13", "double", "16,4"}, {"D14", "double", "16,4"},
    {"Q14", "double", "16,4"}, {"T14", "double", "16,4"}, {"D15", "double", "16,4"}, {"Q15", "double", "16,4"},
    {"T15", "double", "16,4"}, {"D16", "double", "16,4"}, {"Q16", "double", "16,4"}, {"T16", "double", "16,4"},
    {"D17", "double", "16,4"}, {"Q17", "double", "16,4"}, {"T17", "double", "16,4"}, {"D18", "double", "16,4"},
    {"Q18", "double", "16,4"}, {"T18", "double", "16,4"}, {"D19", "double", "16,4"}, {"Q19", "double", "16,4"},
    {"T19", "double", "16,4"}, {"D20", "double", "16,4"}, {"Q20", "double", "16,4"}, {"T20", "double", "16,4"},
    {"D21", "double", "16,4"}, {"Q21", "double", "16,4"}, {"T21", "double", "16,4"}, {"D22", "double", "16,4"},
    {"Q22", "double", "16,4"}, {"T22", "double", "16,4"}, {"D23", "double", "16,4"}, {"Q23", "double", "16,4"},
    {"T23", "double", "16,4"}, {"D24", "double", "16,4"}, {"Q24", "double", "16,4"}, {"T24", "double", "16,4"},
    {"D25", "double", "16,4"}, {"Q25", "double", "16,4"}, {"T25", "double", "16,4"}, {"D26", "double", "16,4"},
    {"Q26", "double", "16,4"}, {"T26", "double", "16,4"}, {"D27", "double", "16,4"}, {"Q27", "double", "16,4"},
    {"T27", "double", "16,4"}, {"D28", "double", "16,4"}, {"Q28", "double", "16,4"}, {"T28", "double", "16,4"},
    {"D29", "double", "16,4"}, {"Q29", "double", "16,4"}, {"T29", "double", "16,4"}, {"D30", "double", "16,4"},
    {"Q30", "double", "16,4"}, {"T30", "double", "16,4"}, {"D31", "double", "16,4"}, {"Q31", "double", "16,4"},
    {"T31", "double", "16,4"}, {"QtdeTotal", "double", "16,4"},
};

// precos
const ColunaDeclarada kTmpPrecos[] = {
    {"NomeDisplay", "varchar", "30"}, {"Venda01", "double", "16,4"}, {"Venda02", "double", "16,4"},
    {"Venda03", "double", "16,4"}, {"Venda04", "double", "16,4"}, {"Venda05", "double", "16,4"},
    {"Venda06", "double", "16,4"}, {"Venda07", "double", "16,4"}, {"Venda08", "double", "16,4"},
    {"Venda09", "double", "16,4"}, {"Venda10", "double", "16,4"}, {"Adesao01", "double", "16,4"},
    {"Adesao02", "double", "16,4"}, {"Adesao03", "double", "16,4"}, {"Adesao04", "double", "16,4"},
    {"Adesao05", "double", "16,4"}, {"Adesao06", "double", "16,4"}, {"Adesao07", "double", "16,4"},
    {"Adesao08", "double", "16,4"}, {"Adesao09", "double", "16,4"}, {"Adesao10", "double", "16,4"},
};

// buscaajuda
const ColunaDeclarada kTmpBuscaAjuda[] = {
    {"Recno", "Int", ""}, {"Tipo", "varchar", "30"}, {"DataHora", "datetime", ""}, {"Registro", "Int", ""},
    {"Titulo", "varchar", "100"}, {"Audio", "varchar", "200"}, {"Imagem", "varchar", "200"},
};

// precocontrato
const ColunaDeclarada kTmpPrecoContrato[] = {
    {"tipo", "varchar", "20"}, {"Pr01", "double", "16,4"}, {"Pr02", "double", "16,4"}, {"Pr03", "double", "16,4"},
    {"Pr04", "double", "16,4"}, {"Pr05", "double", "16,4"}, {"Pr06", "double", "16,4"}, {"Pr07", "double", "16,4"},
    {"Pr08", "double", "16,4"}, {"Pr09", "double", "16,4"}, {"Pr10", "double", "16,4"},
};

// printtmp
const ColunaDeclarada kTmpPrintTmp[] = {
    {"Recno", "int", ""}, {"EmpresaNomeCompleto", "varchar", "50"}, {"TituloVenda", "varchar", "25"},
    {"VendaMensagem", "varchar", "90"}, {"VendaDados", "varchar", "90"}, {"Logomarca", "LongBlob", ""},
};

// totpri
const ColunaDeclarada kRptTotPri[] = {
    {"Recno", "int", ""}, {"CustoPrincipal", "varchar", "30"}, {"ValorPrevisto", "double", "16,4"},
    {"ValorReal", "double", "16,4"}, {"Master", "varchar", "10"}, {"Codigo", "varchar", "15"},
};

// master
const ColunaDeclarada kRptMaster[] = {
    {"Recno", "int", ""}, {"Master", "varchar", "10"}, {"Codigo", "varchar", "15"},
    {"ValorPrevisto", "double", "16,4"}, {"ValorReal", "double", "16,4"},
};

// fimdia
const ColunaDeclarada kTmpFimDia[] = {
    {"Recno", "int", ""}, {"Tipo", "varchar", "1"}, {"Forma", "varchar", "80"}, {"FormaDelivery", "text", ""},
    {"Valor", "double", "16,4"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Cliente", "varchar", "60"}, {"Vendedor", "varchar", "40"}, {"Data", "date", ""},
    {"DescontoTotal", "double", "16,4"}, {"Total", "double", "16,4"}, {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"}, {"Fornecedor", "varchar", "60"}, {"Detalhada", "blob", ""},
    {"PrecoVenda", "double", "16,4"}, {"Qtde", "double", "16,4"}, {"VlDesconto", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"}, {"TotalProdutos", "double", "16,4"}, {"TotalServicos", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"}, {"CupomFiscal", "varchar", "8"}, {"Empresa", "varchar", "20"},
    {"Unidade", "varchar", "3"}, {"Desconto", "double", "16,4"}, {"Acrescimo", "double", "16,4"},
    {"Totalizador", "varchar", "200"}, {"Operador", "varchar", "40"}, {"Mesa", "varchar", "20"},
};

// empresav
const ColunaDeclarada kTmpEmpresaV[] = {
    {"Recno", "Int", ""}, {"Descricao", "varchar", "15"},
};

// sintegra
const ColunaDeclarada kTmpSintegra[] = {
    {"Recno", "Int", ""}, {"Tipo", "varchar", "2"}, {"Data", "date", ""}, {"CGC", "varchar", "14"},
};

}  // namespace

void TGenericoDb::declararTrabalho() {
  Declarar(QStringLiteral("loc\\itbalcao"), &TGenericoDb::CriaLocItBalcao);
  Declarar(QStringLiteral("icemlv"), &TGenericoDb::CriaIcEmLv);
  Declarar(QStringLiteral("tmp\\venda"), &TGenericoDb::CriaTmpVenda);
  Declarar(QStringLiteral("tmp\\vendadet"), &TGenericoDb::CriaTmpVendaDet);
  Declarar(QStringLiteral("tmp\\detalhe"), &TGenericoDb::CriaTmpDetalhe);
  Declarar(QStringLiteral("tmp\\boleto"), &TGenericoDb::CriaTmpBoleto);
  Declarar(QStringLiteral("tmp\\saldo"), &TGenericoDb::CriaTmpSaldo);
  Declarar(QStringLiteral("tmp\\imptab"), &TGenericoDb::CriaTmpImpTab);
  Declarar(QStringLiteral("tmp\\geral"), &TGenericoDb::CriaTmpGeral);
  Declarar(QStringLiteral("tmp\\totmes"), &TGenericoDb::CriaTmpTotMes);
  Declarar(QStringLiteral("tmp\\precos"), &TGenericoDb::CriaTmpPrecos);
  Declarar(QStringLiteral("tmp\\buscaajuda"), &TGenericoDb::CriaTmpBuscaAjuda);
  Declarar(QStringLiteral("tmp\\precocontrato"), &TGenericoDb::CriaTmpPrecoContrato);
  Declarar(QStringLiteral("tmp\\printtmp"), &TGenericoDb::CriaTmpPrintTmp);
  Declarar(QStringLiteral("tmp\\totpri"), &TGenericoDb::CriaRptTotPri);
  Declarar(QStringLiteral("tmp\\master"), &TGenericoDb::CriaRptMaster);
  Declarar(QStringLiteral("tmp\\fimdia"), &TGenericoDb::CriaTmpFimDia);
  Declarar(QStringLiteral("tmp\\empresav"), &TGenericoDb::CriaTmpEmpresaV);
  Declarar(QStringLiteral("tmp\\sintegra"), &TGenericoDb::CriaTmpSintegra);
}

void TGenericoDb::CriaLocItBalcao(QObject*) {
  DeclararTabela(kLocal, QStringLiteral("itbalcao"), kLocItBalcao);
  // One row per item keyed, each statement durable on its own: a sale cut
  // off by the program's end or a power cut comes back whole; the closing's
  // pending record and the recorded sale stay in InnoDB.
  MotorSemSincronia(kLocal, QStringLiteral("itbalcao"));
}

void TGenericoDb::CriaIcEmLv(QObject*) { DeclararTabela(kLocal, QStringLiteral("icemlv"), kIcEmLv); }

void TGenericoDb::CriaTmpVenda(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("venda"), kTmpVenda);
  // The Sintegra file reads each printer's day of the period's copy.
  IndiceTabela(kTmp, "venda", "Data", "Data");
}

void TGenericoDb::CriaTmpVendaDet(QObject*) {
  const QString t = QStringLiteral("vendadet");
  DeclararTabela(kTmp, t, kTmpVendaDet);
  IndiceTabela(kTmp, t, "NumEmp", "Numero,Empresa");
  // The engine does not compare numeric precision.
  AlargarDouble(kTmp, QStringLiteral("vendadet"), "mva");
  AlargarDouble(kTmp, QStringLiteral("vendadet"), "IcmsSubstituicao");
}

void TGenericoDb::CriaTmpDetalhe(QObject*) {
  DeclararTabela(kTmp, QStringLiteral("detalhe"), kTmpDetalhe);
  AlargarDouble(kTmp, QStringLiteral("detalhe"), "mva");
}

void TGenericoDb::CriaTmpBoleto(QObject*) { DeclararTabela(kTmp, QStringLiteral("boleto"), kTmpBoleto); }

void TGenericoDb::CriaTmpSaldo(QObject*) { DeclararTabela(kTmp, QStringLiteral("saldo"), kTmpSaldo); }

void TGenericoDb::CriaTmpImpTab(QObject*) { DeclararTabela(kTmp, QStringLiteral("imptab"), kTmpImpTab); }

void TGenericoDb::CriaTmpGeral(QObject*) { DeclararTabela(kTmp, QStringLiteral("geral"), kTmpGeral); }

void TGenericoDb::CriaTmpTotMes(QObject*) { DeclararTabela(kTmp, QStringLiteral("totmes"), kTmpTotMes); }

// The price and help work tables are only kept with an Internet connection.
void TGenericoDb::CriaTmpPrecos(QObject*) {
  if (internetLigada()) DeclararTabela(kTmp, QStringLiteral("precos"), kTmpPrecos);
}

void TGenericoDb::CriaTmpBuscaAjuda(QObject*) {
  if (internetLigada()) DeclararTabela(kTmp, QStringLiteral("buscaajuda"), kTmpBuscaAjuda);
}

void TGenericoDb::CriaTmpPrecoContrato(QObject*) {
  if (internetLigada()) DeclararTabela(kTmp, QStringLiteral("precocontrato"), kTmpPrecoContrato);
}

void TGenericoDb::CriaTmpPrintTmp(QObject*) {
  const QString t = QStringLiteral("printtmp");
  DeclararTabela(kTmp, t, kTmpPrintTmp);
  // The print updates the one heading row, so there always is one.
  if (FormProceda->TabelaVazia(t, kTmp, QStringLiteral("recno")))
    FormProceda->ExecutaSqlTmp(
        QStringLiteral("insert into printtmp (EmpresaNomeCompleto,Logomarca,TituloVenda) VALUES ('','','')"));
}

void TGenericoDb::CriaRptTotPri(QObject*) {
  const QString t = QStringLiteral("totpri");
  DeclararTabela(kTmp, t, kRptTotPri);
  IndiceTabela(kTmp, t, "CustoPrincipal", "CustoPrincipal");
}

void TGenericoDb::CriaRptMaster(QObject*) {
  const QString t = QStringLiteral("master");
  DeclararTabela(kTmp, t, kRptMaster);
  IndiceTabela(kTmp, t, "Master", "Master");
}

void TGenericoDb::CriaTmpFimDia(QObject*) {
  const QString t = QStringLiteral("fimdia");
  DeclararTabela(kTmp, t, kTmpFimDia);
  IndiceTabela(kTmp, t, "Forma", "Tipo,Forma");
  // The rows of the cash reports, written anew from the ledger at each one.
  MotorDeTrabalho(kTmp, t);
}

void TGenericoDb::CriaTmpEmpresaV(QObject*) {
  const QString t = QStringLiteral("empresav");
  DeclararTabela(kTmp, t, kTmpEmpresaV);
  IndiceTabela(kTmp, t, "Descricao", "Primary");
}

// The tax number is kept as its 14 digits of text (a number column clips it).
void TGenericoDb::CriaTmpSintegra(QObject*) {
  const QString t = QStringLiteral("sintegra");
  DeclararTabela(kTmp, t, kTmpSintegra);
  IndiceTabela(kTmp, t, "TipoData", "Tipo,Data");
}
