// What is sold, paid and issued: document headers, archived service-order
// lines, transit lines, cash rows, NF-e records, payment methods, printed
// form kinds, pharmacy and fuel tables.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// venda
const ColunaDeclarada kVenda[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"id_Cliente", "int", ""}, {"Cliente", "varchar", "60"}, {"Data", "date", ""}, {"Vendedor", "varchar", "40"},
    {"Total", "double", "16,4"}, {"Tipo", "varchar", "1"}, {"DescontoTotal", "double", "14,4"},
    {"AcrescimoTotal", "double", "14,4"}, {"NF", "varchar", "25"}, {"RPS", "varchar", "10"},
    {"Observacao", "blob", ""}, {"Comissao", "double", "6,2"}, {"VlComissao", "double", "12,4"},
    {"Placa", "varchar", "25"}, {"Frete", "double", "14,4"}, {"IcmsFrete", "double", "10,4"},
    {"CupomFiscal", "varchar", "10"}, {"Serie", "varchar", "5"}, {"modelo", "varchar", "2"},
    {"Natureza", "varchar", "5"}, {"operador", "varchar", "40"}, {"emissao", "datetime", ""},
    {"destinatario", "varchar", "60"}, {"TipoNota", "varchar", "1"}, {"Protocolo", "varchar", "60"},
    {"Danfe", "varchar", "150"}, {"LoteRecibo", "int", ""}, {"Importacao", "double", "16,4"},
    {"ValorFidelidade", "double", "16,4"}, {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"}, {"mf_adicional", "varchar", "1"}, {"Modelo_Ecf", "varchar", "20"},
    {"ccf_cvc_cbp", "varchar", "20"}, {"coo", "varchar", "10"}, {"coopreconta", "varchar", "8"},
    {"cerpreconta", "varchar", "8"}, {"md5", "varchar", "255"},
};

// osdethst
const ColunaDeclarada kOsDetHst[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"Descricao", "varchar", "80"}, {"PrecoVenda", "double", "16,4"},
    {"Reducaoicmssubstituicao", "double", "16,4"}, {"CodigoFornecedor", "varchar", "22"},
    {"ICMS", "double", "16,4"}, {"IcmsSubstituicao", "double", "16,4"}, {"Mva", "double", "16,7"},
    {"LucroPresumido", "double", "16,4"}, {"IPI", "double", "16,4"}, {"VLIPI", "double", "16,4"},
    {"ipicst", "varchar", "4"}, {"Qtde", "double", "16,4"}, {"Desconto", "double", "16,4"},
    {"VlDesconto", "double", "16,4"}, {"Acrescimo", "double", "16,4"}, {"VlAcrescimo", "double", "16,4"},
    {"Total", "double", "16,4"}, {"SitTrib", "varchar", "4"}, {"Unidade", "varchar", "3"},
    {"Vendedor", "varchar", "40"}, {"Comissao", "double", "16,4"}, {"VlComissao", "double", "16,4"},
    {"Detalhada", "blob", ""}, {"Tipo", "varchar", "1"}, {"Converte", "varchar", "1"},
    {"InicioServico", "DateTime", ""}, {"TerminoServico", "DateTime", ""}, {"Altura", "double", "16,4"},
    {"Largura", "double", "16,4"}, {"MetroQuadrado", "double", "12,4"}, {"PrecoUnitario", "double", "12,4"},
    {"Lote", "varchar", "10"}, {"Data", "date", ""}, {"Natureza", "varchar", "5"},
    {"EmpresaBaixa", "varchar", "15"}, {"ClassificacaoFiscal", "varchar", "10"}, {"ReducaoBase", "double", "16,4"},
    {"Iss", "double", "16,4"}, {"Contagem", "varchar", "1"}, {"valorfrete", "double", "16,4"},
    {"despesaaduaneira", "double", "16,4"}, {"valorImportacao", "double", "16,4"}, {"totalizador", "varchar", "7"},
    {"indicador_cancelado", "varchar", "1"}, {"qtd_cancelado", "double", "10,2"},
    {"valor_cancelado", "double", "10,2"}, {"canc_acres_item", "double", "10,2"},
    {"indic_arrend_truc", "varchar", "1"}, {"indic_producao", "varchar", "1"}, {"mesaorigem", "varchar", "4"},
    {"md5", "varchar", "255"}, {"piscst", "varchar", "4"}, {"tipodecalculopis", "varchar", "15"},
    {"pisvbc", "double", "16,4"}, {"pisppis", "double", "16,4"}, {"pisvpis", "double", "16,4"},
    {"pisvaliqprod", "double", "16,4"}, {"tipodecalculopisst", "varchar", "15"}, {"pisstvbc", "double", "16,4"},
    {"pisstppis", "double", "16,4"}, {"pisstvaliqprod", "double", "16,4"}, {"pisstvpis", "double", "16,4"},
    {"tipodecalculocofins", "varchar", "15"}, {"cofcst", "varchar", "4"}, {"cofvbc", "double", "16,4"},
    {"cofpcofins", "double", "16,4"}, {"cofvcofins", "double", "16,4"}, {"cofvaliqprod", "double", "16,4"},
    {"tipodecalculocofinsst", "varchar", "15"}, {"cofstvbc", "double", "16,4"}, {"cofstpcofins", "double", "16,4"},
    {"cofstvcofins", "double", "16,4"}, {"cofstvaliqprod", "double", "16,4"}, {"vl_pis_ret", "double", "16,4"},
    {"vl_cofins_ret", "double", "16,4"}, {"nat_bc_cred", "varchar", "2"}, {"pis_nat_retencao", "varchar", "2"},
    {"cofins_nat_retencao", "varchar", "2"},
};

// ittrans
const ColunaDeclarada kItTrans[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"}, {"Descricao", "varchar", "70"}, {"PrecoVenda", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"}, {"ICMS", "double", "16,4"}, {"Qtde", "double", "16,4"},
    {"Total", "double", "16,4"}, {"Tipo", "varchar", "1"}, {"Unidade", "varchar", "3"},
    {"Desconto", "double", "16,4"}, {"VlDesconto", "double", "16,4"}, {"Acrescimo", "double", "16,4"},
    {"VlAcrescimo", "double", "16,4"}, {"SitTrib", "varchar", "4"}, {"Comissao", "double", "16,4"},
    {"VlComissao", "double", "16,4"}, {"Vendedor", "varchar", "40"}, {"Checado", "varchar", "2"},
    {"TipoProduto", "varchar", "1"}, {"TipoPreco", "varchar", "1"}, {"EmpresaBaixa", "varchar", "15"},
    {"FormaPagamento", "varchar", "30"}, {"ClassificacaoFiscal", "varchar", "10"},
    {"BaseReducao", "double", "16,4"}, {"Detalhada", "blob", ""}, {"IPI", "double", "16,4"},
    {"VLIPI", "double", "16,4"}, {"ipicst", "varchar", "4"},
};

// caixa
const ColunaDeclarada kCaixa[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"DataEmissao", "date", ""},
    {"DataHoraEmissao", "datetime", ""}, {"Cliente", "varchar", "60"}, {"FormaPagamento", "varchar", "100"},
    {"Documento", "varchar", "20"}, {"NumeroDocumento", "varchar", "30"}, {"Valor", "double", "16,4"},
    {"Vendedor", "varchar", "40"}, {"Desconto", "double", "16,4"}, {"Operador", "varchar", "40"},
    {"NumeroCaixa", "varchar", "2"},
};

// danfe
const ColunaDeclarada kDanfe[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Maquina", "varchar", "2"}, {"cliente", "varchar", "60"},
    {"NotaFiscal", "varchar", "10"}, {"Danfe", "varchar", "150"}, {"xmlx", "longblob", ""},
    {"Numero", "varchar", "20"}, {"ambiente", "varchar", "20"}, {"autorizacao", "varchar", "20"},
    {"nRegDPEC", "varchar", "70"}, {"DhRegDPEC", "varchar", "20"},
};

// danfecc
const ColunaDeclarada kDanfecc[] = {
    {"Recno", "Int", ""}, {"danfe", "varchar", "150"}, {"Correcao", "varchar", "1000"}, {"nSeqEvento", "Int", ""},
    {"xmlResp", "longblob", ""},
};

// nfeconhecimento
const ColunaDeclarada kNfeConhecimento[] = {
    {"Recno", "Int", ""}, {"numero", "varchar", "15"}, {"empresa", "varchar", "15"}, {"mesemis", "varchar", "7"},
    {"tipo", "varchar", "20"}, {"chvacesso", "varchar", "50"}, {"uf", "varchar", "2"}, {"cnpj", "varchar", "18"},
    {"modelo", "varchar", "10"}, {"serie", "varchar", "5"}, {"numeronf", "varchar", "10"},
    {"inscestadual", "varchar", "20"}, {"numecf", "varchar", "3"}, {"numcoo", "varchar", "9"},
};

// mirelreceita
const ColunaDeclarada kMirelReceita[] = {
    {"Recno", "Int", ""}, {"empresa", "varchar", "15"}, {"numero", "varchar", "15"}, {"maquina", "varchar", "2"},
    {"medico", "varchar", "60"}, {"dataprescricao", "date", ""}, {"registro", "varchar", "30"},
    {"tiporeceita", "varchar", "60"}, {"tipouso", "varchar", "40"}, {"conselho", "varchar", "40"},
    {"conselhouf", "varchar", "2"},
};

// farmaciapopular
const ColunaDeclarada kFarmaciaPopular[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"CodigoSolicitaFarmacia", "varchar", "20"}, {"CodigoAutSus", "varchar", "20"},
    {"CodigoCanSus", "varchar", "20"}, {"Maquina", "varchar", "2"}, {"CpfCli", "varchar", "11"},
    {"crm", "varchar", "15"}, {"crmuf", "varchar", "2"}, {"DataReceita", "datetime", ""},
    {"DataSolicitacao", "date", ""}, {"DataConfirmacao", "date", ""}, {"vendedor", "varchar", "40"},
    {"CodigoFornecedor", "varchar", "22"}, {"unidade", "varchar", "3"}, {"Descricao", "varchar", "80"},
    {"QtdePrescrita", "double", "16,4"}, {"QtdeSolicitada", "double", "16,4"}, {"QtdeAutorizada", "double", "16,4"},
    {"QtdeDevolvida", "double", "16,4"}, {"PrecoVenda", "double", "16,4"}, {"VLPaciente", "double", "16,4"},
    {"VLSus", "double", "16,4"}, {"Status", "varchar", "40"}, {"cupomfiscal", "varchar", "40"},
    {"Ambiente", "varchar", "20"}, {"mensagem", "blob", ""}, {"vinccupom", "blob", ""},
};

// impressaotipo
const ColunaDeclarada kImpressaoTipo[] = {
    {"Recno", "int", ""}, {"Modulo", "varchar", "30"}, {"versao", "varchar", "5"},
    {"versaocompleta", "varchar", "15"}, {"NomeResumido", "varchar", "15"}, {"tituloformulario", "varchar", "50"},
    {"nomeformulario", "varchar", "50"}, {"ativo", "varchar", "1"}, {"descricao", "text", ""},
};

// formapag
const ColunaDeclarada kLocFormaPag[] = {
    {"Recno", "Int", ""}, {"Descricao", "varchar", "30"}, {"Administracao", "double", "6,2"},
    {"desconto", "double", "6,2"}, {"acrescimo", "double", "6,2"}, {"Tarifa", "double", "8,2"}, {"Dias", "int", ""},
    {"ClienteConta", "varchar", "20"}, {"CodigoFormaPagamento", "varchar", "20"},
    {"TefRedeCartao", "varchar", "20"}, {"MaxDias", "int", ""}, {"PercentualPreco", "double", "16,2"},
    {"valorcontemplado", "double", "16,2"}, {"qtdediv", "int", ""}, {"Avista", "varchar", "1"},
    {"Promocao", "varchar", "1"}, {"Revenda", "varchar", "1"}, {"PromocaoRevenda", "varchar", "1"},
    {"ExibirInternet", "varchar", "1"}, {"pagarsoweb", "varchar", "1"}, {"comissao", "double", "16,2"},
    {"Per01", "double", "16,4"}, {"val01", "double", "16,4"}, {"Per02", "double", "16,4"},
    {"val02", "double", "16,4"}, {"Per03", "double", "16,4"}, {"val03", "double", "16,4"},
    {"Per04", "double", "16,4"}, {"val04", "double", "16,4"}, {"Per05", "double", "16,4"},
    {"val05", "double", "16,4"}, {"Per06", "double", "16,4"}, {"val06", "double", "16,4"},
    {"Per07", "double", "16,4"}, {"val07", "double", "16,4"}, {"Per08", "double", "16,4"},
    {"val08", "double", "16,4"}, {"Per09", "double", "16,4"}, {"val09", "double", "16,4"},
    {"Per10", "double", "16,4"}, {"val10", "double", "16,4"}, {"Per11", "double", "16,4"},
    {"val11", "double", "16,4"}, {"Per12", "double", "16,4"}, {"val12", "double", "16,4"}, {"p1", "int", ""},
    {"p2", "int", ""}, {"p3", "int", ""}, {"p4", "int", ""}, {"p5", "int", ""}, {"p6", "int", ""},
};

// movdet
const ColunaDeclarada kMovDet[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"}, {"Codigo", "varchar", "11"},
    {"Maquina", "varchar", "2"}, {"Tipo", "varchar", "1"}, {"Tanque", "varchar", "10"}, {"Bomba", "varchar", "2"},
    {"InicioLitros", "double", "14,4"}, {"FimLitros", "double", "14,4"}, {"Data", "Date", ""},
    {"TotalLitros", "double", "14,4"}, {"Total", "double", "14,4"}, {"Qtde", "double", "16,4"},
    {"valorfrete", "double", "16,4"}, {"Natureza", "varchar", "5"}, {"SitTrib", "varchar", "4"},
    {"ICMS", "double", "16,4"}, {"IPI", "double", "16,4"}, {"VlDesconto", "double", "16,4"},
    {"ReducaoBase", "double", "16,4"}, {"IcmsSubstituicao", "double", "16,7"},
    {"Reducaoicmssubstituicao", "double", "16,4"}, {"Mva", "double", "16,7"}, {"VLIPI", "double", "16,4"},
    {"ipicst", "varchar", "4"}, {"piscst", "varchar", "4"}, {"tipodecalculopis", "varchar", "15"},
    {"pisvbc", "double", "16,4"}, {"pisppis", "double", "16,4"}, {"pisvpis", "double", "16,4"},
    {"pisvaliqprod", "double", "16,4"}, {"tipodecalculopisst", "varchar", "15"}, {"pisstvbc", "double", "16,4"},
    {"pisstppis", "double", "16,4"}, {"pisstvaliqprod", "double", "16,4"}, {"pisstvpis", "double", "16,4"},
    {"tipodecalculocofins", "varchar", "15"}, {"cofcst", "varchar", "4"}, {"cofvbc", "double", "16,4"},
    {"cofpcofins", "double", "16,4"}, {"cofvcofins", "double", "16,4"}, {"cofvaliqprod", "double", "16,4"},
    {"tipodecalculocofinsst", "varchar", "15"}, {"cofstvbc", "double", "16,4"}, {"cofstpcofins", "double", "16,4"},
    {"cofstvcofins", "double", "16,4"}, {"cofstvaliqprod", "double", "16,4"}, {"vl_pis_ret", "double", "16,4"},
    {"vl_cofins_ret", "double", "16,4"}, {"nat_bc_cred", "varchar", "2"}, {"pis_nat_retencao", "varchar", "2"},
    {"cofins_nat_retencao", "varchar", "2"},
};

// bomba
const ColunaDeclarada kBomba[] = {
    {"Recno", "Int", ""}, {"Nome", "varchar", "2"}, {"Tanque", "varchar", "10"}, {"Data", "dateTime", ""},
    {"SitTrib", "varchar", "4"}, {"EncerranteInicial", "double", "12,4"}, {"EncerranteFinal", "double", "12,4"},
    {"MarcaLitros", "double", "12,4"}, {"Preco", "double", "12,4"}, {"Status", "varchar", "1"},
    {"imagem", "int", ""}, {"BombaMecanica", "varchar", "2"}, {"serie", "varchar", "100"},
    {"fabricante", "varchar", "60"}, {"modelo", "varchar", "100"}, {"tipo_medicao", "varchar", "1"},
    {"num_lacre", "varchar", "20"}, {"dt_aplicacao", "date", ""}, {"md5", "varchar", "255"},
};

// tanque
const ColunaDeclarada kTanque[] = {
    {"Recno", "Int", ""}, {"Nome", "varchar", "10"}, {"Material", "varchar", "20"}, {"CorNome", "int", ""},
    {"Data", "DateTime", ""}, {"Capacidade", "double", "12,4"}, {"Ocupacao", "double", "12,4"},
    {"Minimo", "double", "12,4"}, {"IcmsVenda", "double", "12,4"}, {"IcmsCompra", "double", "12,4"},
    {"IcmsSubstituicao", "double", "12,4"}, {"MargemLucroPresumido", "double", "12,4"},
    {"Empresa", "varchar", "15"}, {"Codigo", "varchar", "11"},
};


// The payment methods of a new table: description, card fee and days.
const struct {
  const char* descricao;
  const char* administracao;
  const char* dias;
} kFormasPagamento[] = {
    {"DINHEIRO", "0", "0"}, {"VISA", "3.5", "30"},   {"REDESHOP", "2.2", "2"}, {"CREDICARD", "4", "30"},
    {"AMERICAN", "3", "30"}, {"MASTER DINNER", "4", "30"}, {"BOLETO", "0", "0"}, {"TROCA", "0", "0"},
    {"CHEQUE", "0", "0"},   {"TICKET ELETRONICO", "0", "0"},
};

}  // namespace

void TGenericoDb::declararMovimento() {
  Declarar(QStringLiteral("venda"), &TGenericoDb::CriaVenda);
  Declarar(QStringLiteral("osdethst"), &TGenericoDb::CriaOsDetHst);
  Declarar(QStringLiteral("ittrans"), &TGenericoDb::CriaItTrans);
  Declarar(QStringLiteral("caixa"), &TGenericoDb::CriaCaixa);
  Declarar(QStringLiteral("danfe"), &TGenericoDb::CriaDanfe);
  Declarar(QStringLiteral("danfecc"), &TGenericoDb::CriaDanfecc);
  Declarar(QStringLiteral("nfeconhecimento"), &TGenericoDb::CriaNfeConhecimento);
  Declarar(QStringLiteral("mirelreceita"), &TGenericoDb::CriaMirelReceita);
  Declarar(QStringLiteral("farmaciapopular"), &TGenericoDb::CriaFarmaciaPopular);
  Declarar(QStringLiteral("impressaotipo"), &TGenericoDb::CriaImpressaoTipo);
  Declarar(QStringLiteral("loc\\formapag"), &TGenericoDb::CriaLocFormaPag);
  Declarar(QStringLiteral("movdet"), &TGenericoDb::CriaMovDet);
  Declarar(QStringLiteral("bomba"), &TGenericoDb::CriaBomba);
  Declarar(QStringLiteral("tanque"), &TGenericoDb::CriaTanque);
}

void TGenericoDb::CriaVenda(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  const QString t = QStringLiteral("venda");
  DeclararTabela(classe, t, kVenda);
  IndiceTabela(classe, t, "EmpNum", "Empresa,Numero");
  IndiceTabela(classe, t, "EmpNF", "Empresa,NF");
  // The cash reports read a period's sales by date.
  IndiceTabela(classe, t, "Data", "Data");
  // The restaurant finds an emptied sale header by its empty plate.
  IndiceTabela(classe, t, "Placa", "Placa");
  // The emptied restaurant headers of kind "1" a table takes over.
  IndiceTabela(classe, t, "TipoPlaca", "Tipo,Placa");
  // The delivery list reads the open orders by kind and state, and a new
  // order the customer's last sales.
  IndiceTabela(classe, t, "TipoNF", "Tipo,NF");
  IndiceTabela(classe, t, "ClienteData", "Cliente,Data");
  // A document without an issue time takes the time of its cash row, whose
  // document begins with the 14-character document number.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "update venda inner join caixa on venda.numero=substring(caixa.documento,1,14) and "
      "venda.empresa=caixa.empresa set venda.emissao=caixa.datahoraemissao where venda.emissao is null"));
}

void TGenericoDb::CriaOsDetHst(QObject*) {
  const QString t = QStringLiteral("osdethst");
  DeclararTabela(kRede, t, kOsDetHst);
  IndiceTabela(kRede, t, "NumEmp", "Numero,Empresa");
  IndiceTabela(kRede, t, "CodEmp", "Codigo,Empresa");
  IndiceTabela(kRede, t, "Data", "Data");
  // The engine does not compare numeric precision; the widening runs where
  // the table lives, so a workstation fixes the server's table too.
  AlargarDouble(kRede, QStringLiteral("osdethst"), "mva");
  AlargarDouble(kRede, QStringLiteral("osdethst"), "IcmsSubstituicao");
}

void TGenericoDb::CriaItTrans(QObject*) { DeclararTabela(kRede, QStringLiteral("ittrans"), kItTrans); }

void TGenericoDb::CriaCaixa(QObject*) {
  const QString t = QStringLiteral("caixa");
  DeclararTabela(kRede, t, kCaixa);
  IndiceTabela(kRede, t, "CaixaEmpDoc", "Empresa,Documento");
  IndiceTabela(kRede, t, "CaixaData", "DataEmissao");
  // The cash browser's order (newest date first, ties by record number)
  // read straight from the index: the 50 newest rows are the index's first.
  IndiceTabela(kRede, t, "CaixaRecentes", "DataEmissao desc,recno");
}

void TGenericoDb::CriaDanfe(QObject*) {
  const QString t = QStringLiteral("danfe");
  DeclararTabela(kRede, t, kDanfe);
  ExecutaSqlSemReplicacao(QStringLiteral("update danfe set ambiente='Producao' where ambiente is null"));
  IndiceTabela(kRede, t, "NotaFiscal", "empresa,NotaFiscal");
  IndiceTabela(kRede, t, "Danfe", "empresa,Danfe");
  IndiceTabela(kRede, t, "numero", "empresa,numero");
}

void TGenericoDb::CriaDanfecc(QObject*) {
  const QString t = QStringLiteral("danfecc");
  DeclararTabela(kRede, t, kDanfecc);
  IndiceTabela(kRede, t, "Danfecc", "Danfe");
}

void TGenericoDb::CriaNfeConhecimento(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  const QString t = QStringLiteral("nfeconhecimento");
  DeclararTabela(classe, t, kNfeConhecimento);
  IndiceTabela(classe, t, "NumEmp", "Numero,Empresa");
}

void TGenericoDb::CriaMirelReceita(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  const QString t = QStringLiteral("mirelreceita");
  DeclararTabela(classe, t, kMirelReceita);
  IndiceTabela(classe, t, "EmpNum", "empresa,numero");
  IndiceTabela(classe, t, "EmpNf", "empresa,registro");
}

void TGenericoDb::CriaFarmaciaPopular(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  const QString t = QStringLiteral("farmaciapopular");
  DeclararTabela(classe, t, kFarmaciaPopular);
  IndiceTabela(classe, t, "CodEmp", "CodigoSolicitaFarmacia,Empresa");
  IndiceTabela(classe, t, "ForMaq", "codigofornecedor,maquina");
  IndiceTabela(classe, t, "DatSus", "codigoautsus,datasolicitacao");
  IndiceTabela(classe, t, "numDat", "numero,dataconfirmacao");
}

// Read by the configuration window and the workshop through the network
// connection, so it is declared in the network database.
void TGenericoDb::CriaImpressaoTipo(QObject*) {
  DeclararTabela(kRede, QStringLiteral("impressaotipo"), kImpressaoTipo);
}

void TGenericoDb::CriaLocFormaPag(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  const QString t = QStringLiteral("formapag");
  DeclararTabela(classe, t, kLocFormaPag);
  IndiceTabela(classe, t, "Descricao", "Primary");
  // The ten methods go into the table just declared, in whichever database.
  if (!FormProceda->TabelaVazia(t, classe, QStringLiteral("descricao"))) return;
  TConexao* conexao = FormProceda->ConexaoDaClasse(classe);
  for (const auto& f : kFormasPagamento)
    ExecutaSqlSemReplicacao(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) VALUES ('%1',%2,0,%3)")
                                .arg(QLatin1String(f.descricao), QLatin1String(f.administracao), QLatin1String(f.dias)),
                            conexao);
}

void TGenericoDb::CriaMovDet(QObject*) {
  const QString t = QStringLiteral("movdet");
  DeclararTabela(kRede, t, kMovDet);
  IndiceTabela(kRede, t, "LmEmpNum", "Empresa,Numero");
  // Normalising and widening run on the network database, where the table
  // lives (also from a workstation).
  ExecutaSqlSemReplicacao(QStringLiteral("update movdet set tipo='2' where tipo='' or tipo is null"));
  ExecutaSqlSemReplicacao(QStringLiteral(
      "update movdet inner join tanque on movdet.tanque=tanque.nome and movdet.empresa=tanque.empresa set "
      "movdet.codigo=tanque.codigo"));
  AlargarDouble(kRede, QStringLiteral("movdet"), "mva");
  AlargarDouble(kRede, QStringLiteral("movdet"), "IcmsSubstituicao");
}

void TGenericoDb::CriaBomba(QObject*) { DeclararTabela(kRede, QStringLiteral("bomba"), kBomba); }

void TGenericoDb::CriaTanque(QObject*) {
  const QString t = QStringLiteral("tanque");
  DeclararTabela(kRede, t, kTanque);
  IndiceTabela(kRede, t, "nome", "nome");
}
