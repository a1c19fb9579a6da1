// The configuration tables: the terminal's row in the local database, the
// company's and each module's row in the network database, their seeds, the
// carry-over of the older settings tables and the upkeep of the company's
// option text and print types.
#include <QApplication>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/localizar.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"

namespace {

// The lower-cased names of this list also decide which wider columns CriaLocConfigGrL copies from
// the older local tables, so renaming or removing an entry stops that setting from being carried
// over. The seed spells some names in another case, qtdecolunas for QtdeColunas, which works
// because MySQL ignores case in column names. ConfiguracaoLocal is not a single setting but the
// whole option text, one option per line.
const ColunaDeclarada kConfigGrl[] = {
    {"Recno", "Int", ""},
    {"VersaoVarnelCaixa", "varchar", "15"},
    {"VersaoTalcorErp", "varchar", "15"},
    {"VersaoVarnel", "varchar", "15"},
    {"VersaoLumeNegroPAF", "varchar", "15"},
    {"VersaoMelvoraPAF", "varchar", "15"},
    {"MelvoraSubGrupoTela", "varchar", "30"},
    {"VersaoFrenteDeCaixaPAF", "varchar", "15"},
    {"VersaoOficinaPAF", "varchar", "15"},
    {"VersaoOticaPAF", "varchar", "15"},
    {"VersaoVarnelErp", "varchar", "15"},
    {"VersaoVarnelFi", "varchar", "15"},
    {"VersaoMirel", "varchar", "15"},
    {"VersaoSped", "varchar", "15"},
    {"VersaoSpedPisCofins", "varchar", "15"},
    {"VersaoSintegra", "varchar", "15"},
    {"VersaoNfe", "varchar", "15"},
    {"VersaoNfes", "varchar", "15"},
    {"VersaoMigrador", "varchar", "15"},
    {"VersaoSindicato", "varchar", "15"},
    {"VersaoQuorell", "varchar", "15"},
    {"VersaoKelvar", "varchar", "15"},
    {"VersaoRevenda", "varchar", "15"},
    {"VersaoTessara", "varchar", "15"},
    {"VersaoCinelor", "varchar", "15"},
    {"VersaoOrvisel", "varchar", "15"},
    {"VersaoBens", "varchar", "15"},
    {"VersaoSolvetra", "varchar", "15"},
    {"VersaoIntegrax", "varchar", "15"},
    {"VersaoRelato", "varchar", "15"},
    {"VersaoGrafico", "varchar", "15"},
    {"VersaoLumeNegro", "varchar", "15"},
    {"VersaoFrenteDeCaixa", "varchar", "15"},
    {"VersaoEstoque", "varchar", "15"},
    {"VersaoPonto", "varchar", "15"},
    {"VersaoCobranca", "varchar", "15"},
    {"VersaoDentalvarnel", "varchar", "15"},
    {"concentradorporta", "varchar", "5"},
    {"concentradormodelo", "varchar", "30"},
    {"VersaoOficina", "varchar", "15"},
    {"VersaoTelemarketing", "varchar", "15"},
    {"VersaoOtica", "varchar", "15"},
    {"VersaoBrevil", "varchar", "15"},
    {"VersaoEstoqueErp", "varchar", "15"},
    {"VersaoVarnelLite", "varchar", "15"},
    {"VersaoProducao", "varchar", "15"},
    {"VersaoMelvora", "varchar", "15"},
    {"MelvoraMesaFixa", "varchar", "4"},
    {"MelvoraSetor", "varchar", "20"},
    {"MelvoraPerfil", "varchar", "20"},
    {"MicroTerminal", "varchar", "20"},
    {"MicroTerminalTimeOut", "int", ""},
    {"MicroTerminalQtde", "int", ""},
    {"RefreshMesa", "int", ""},
    {"TempoEntrega", "int", ""},
    {"PreContaPapel", "varchar", "60"},
    {"MelvoraBalcaoPapel", "varchar", "60"},
    {"MelvoraFastFoodPapel", "varchar", "60"},
    {"MelvoraViasDelivery", "int", ""},
    {"MotoBoyPadrao", "varchar", "40"},
    {"ImpressoraPadraoPreConta", "varchar", "150"},
    {"ImpressoraPadraoLocal", "varchar", "150"},
    {"FormaPagamentoAssinatura", "varchar", "30"},
    {"portaimpressoramp4000", "varchar", "5"},
    {"MesaPadrao", "varchar", "3"},
    {"CodigoPesagemAutomatico", "varchar", "11"},
    {"DataInformacao", "date", ""},
    {"ConfiguracaoLocal", "LongBlob", ""},
    {"KelvarLogin", "varchar", "15"},
    {"KelvarSenha", "varchar", "20"},
    {"ImpressoraFiscal", "varchar", "30"},
    {"PortaFiscal", "int", ""},
    {"Fiscal01", "varchar", "48"},
    {"Fiscal02", "varchar", "48"},
    {"Fiscal03", "varchar", "48"},
    {"MetodoAproximacao", "char", "1"},
    {"IdentificacaoFiscal", "varchar", "100"},
    {"PafVendaPad", "varchar", "1"},
    {"FormaPagamentoTroca", "varchar", "30"},
    {"FormaPagamentoValeTroco", "varchar", "30"},
    {"codigosangria", "varchar", "5"},
    {"codigosuprimento", "varchar", "5"},
    {"caminhoxmlcliente", "varchar", "100"},
    {"caminhoxmlvenda", "varchar", "100"},
    {"otm", "varchar", "1"},
    {"ModeloDAV", "varchar", "30"},
    {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"Marca_Ecf", "varchar", "30"},
    {"Tipo_Ecf", "varchar", "10"},
    {"ExecBotao1", "varchar", "240"},
    {"ExecBotao2", "varchar", "240"},
    {"ExecBotao3", "varchar", "240"},
    {"ExecBotao4", "varchar", "240"},
    {"ExecBotao5", "varchar", "240"},
    {"HintBotao1", "varchar", "40"},
    {"HintBotao2", "varchar", "40"},
    {"HintBotao3", "varchar", "40"},
    {"HintBotao4", "varchar", "40"},
    {"HintBotao5", "varchar", "40"},
    {"EmpresaLocal", "varchar", "15"},
    {"UsuarioProvedor", "varchar", "25"},
    {"SenhaProvedor", "varchar", "25"},
    {"EnderecoFTP", "varchar", "55"},
    {"UsuarioFTP", "varchar", "25"},
    {"SenhaFTP", "varchar", "25"},
    {"MatrizFTP", "varchar", "25"},
    {"FilialFTP", "varchar", "25"},
    {"CaixaForma2", "varchar", "30"},
    {"CaixaForma3", "varchar", "30"},
    {"CaixaForma4", "varchar", "30"},
    {"TituloCaixa", "varchar", "25"},
    {"NumeroCaixa", "varchar", "2"},
    {"CaixaPapel", "varchar", "60"},
    {"CaixaCliente", "varchar", "40"},
    {"CaixaVendedor", "varchar", "40"},
    {"Caixaviasvenda", "int", ""},
    {"UltimaVenda", "varchar", "14"},
    {"PagamentoExcessao", "varchar", "30"},
    {"TipoPrecoAplicar", "varchar", "6"},
    {"ContaSangria", "varchar", "20"},
    {"PerLiberacaoLimiteCredito", "double", "14,4"},
    {"ultimacarga", "datetime", ""},
    {"FormaPagamentoComprovante", "varchar", "200"},
    {"FormaPagamentoDias", "varchar", "200"},
    {"FormaPagamentoSenha", "varchar", "200"},
    {"OrdemImpressao", "varchar", "20"},
    {"OrdemProdutos", "varchar", "20"},
    {"FormaPagamentoPessoaFisica", "varchar", "200"},
    {"ObsOrcamento", "blob", ""},
    {"BalcaoPapel", "varchar", "60"},
    {"TituloBalcao", "varchar", "25"},
    {"BalcaoVendedor", "varchar", "40"},
    {"BalcaoCliente", "varchar", "40"},
    {"ExpedicaoPapel", "varchar", "15"},
    {"TituloExpedicao", "varchar", "25"},
    {"CodigoFilizola", "varchar", "2"},
    {"CodigoToledo", "varchar", "2"},
    {"Balanca", "varchar", "30"},
    {"BalancaBaudrate", "varchar", "15"},
    {"BalancaStopbits", "varchar", "10"},
    {"BalancaDatabits", "varchar", "10"},
    {"BalancaParity", "varchar", "10"},
    {"PortaBalanca", "int", ""},
    {"LeitorSerial", "varchar", "30"},
    {"LeitorBaudrate", "varchar", "15"},
    {"LeitorStopbits", "varchar", "10"},
    {"LeitorDatabits", "varchar", "10"},
    {"LeitorParity", "varchar", "10"},
    {"LeitorPorta", "varchar", "10"},
    {"RevendaNome", "varchar", "30"},
    {"RevendaFone", "varchar", "30"},
    {"RevendaContato", "varchar", "30"},
    {"RevendaEmail", "varchar", "100"},
    {"RevendaHomePage", "varchar", "100"},
    {"EtqColuna", "int", ""},
    {"EtqAltura", "int", ""},
    {"EtqComprimento", "int", ""},
    {"EtqDistLat", "int", ""},
    {"EtqDistAlt", "int", ""},
    {"EtqTopo", "int", ""},
    {"EtqMargem", "int", ""},
    {"EtqFontePreco", "int", ""},
    {"EtqFonte", "int", ""},
    {"EtqAlturaPapel", "double", "12,4"},
    {"EtqLarguraPapel", "double", "12,4"},
    {"TipoTef", "varchar", "20"},
    {"ViaTef", "int", ""},
    {"DuracaoTelaInatividade", "int", ""},
    {"Ipsitef", "varchar", "20"},
    {"codigoloja", "varchar", "20"},
    {"numeroterminal", "varchar", "20"},
    {"ImpressoraNotaFiscal", "varchar", "150"},
    {"PortaTessara", "varchar", "5"},
    {"BackupProgramado", "Time", ""},
    {"UltimoBackup", "DateTime", ""},
    {"PagamentoForma", "varchar", "30"},
    {"PagamentoPrincipal", "varchar", "30"},
    {"PagamentoSecundario", "varchar", "30"},
    {"temporeplicacao", "int", ""},
    {"tipoeancodbarra", "varchar", "40"},
    {"QtdeColunas", "int", ""},
    {"TopoBarra", "int", ""},
    {"LeftBarra", "int", ""},
    {"AlturaBarra", "int", ""},
    {"ComprimentoBarra", "int", ""},
    {"DistanciaBarras", "int", ""},
    {"AlturaEtiqueta", "int", ""},
    {"DistanciaLinhas", "int", ""},
    {"AlturaRodape", "int", ""},
    {"AlturaPapelBarra", "double", "10,4"},
    {"ImprimeNomeBarra", "char", "1"},
    {"ImprimeDesc2Linhas", "char", "1"},
    {"ImprimePreco", "char", "1"},
    {"ImprimePrecoacima", "char", "1"},
    {"ImprimePrecoabaixo", "char", "1"},
    {"ImpressoraBarra", "varchar", "25"},
    {"ImprimePrecoDireitaBarra", "char", "1"},
    {"PontoBiometrico", "varchar", "30"},
};

// These names also filter what CriaConfigGeral takes from configgr: a value there without a column
// of the same name here is left behind. TipoImpressao holds a list with one print type per line,
// which VerificaTiposImpressaoMovimento fills. The four ajuste columns are text although they hold
// positions and lengths, so an unset one shows as an empty string and not as zero.
const ColunaDeclarada kConfigGeral[] = {
    {"Recno", "Int", ""},
    {"Configuracao", "LongBlob", ""},
    {"pastaprojeto", "varchar", "100"},
    {"pastaata", "varchar", "100"},
    {"pastaatendimento", "varchar", "100"},
    {"pastawordtipo", "char", "1"},
    {"VendaMemo", "blob", ""},
    {"VendaClientePadrao", "varchar", "60"},
    {"DescontoMaximo", "double", "10,4"},
    {"TituloVenda", "varchar", "25"},
    {"TituloCompra", "varchar", "25"},
    {"TituloOrcamento", "varchar", "25"},
    {"TituloOrdemServico", "varchar", "25"},
    {"TituloEntInterna", "varchar", "25"},
    {"TituloSaiInterna", "varchar", "25"},
    {"TituloPedido", "varchar", "25"},
    {"TituloDevCliente", "varchar", "25"},
    {"TituloDevFornecedor", "varchar", "25"},
    {"NfesRps", "text", ""},
    {"PerINSS", "double", "16,4"},
    {"PerPIS", "double", "16,4"},
    {"PerCOFINS", "double", "16,4"},
    {"PerCSLL", "double", "16,4"},
    {"PerIrrf", "double", "16,4"},
    {"IssPadrao", "double", "10,4"},
    {"NotaFiscalQtdeItens", "int", ""},
    {"Obs1", "varchar", "50"},
    {"Obs2", "varchar", "50"},
    {"Obs3", "varchar", "50"},
    {"Obs4", "varchar", "50"},
    {"Obs5", "varchar", "50"},
    {"Obs6", "varchar", "50"},
    {"LucroMinimoVenda", "double", "16,4"},
    {"TituloGrade1", "varchar", "30"},
    {"TituloGrade2", "varchar", "30"},
    {"NomePrecoVenda", "varchar", "30"},
    {"NomePrecoRevenda", "varchar", "30"},
    {"NomePrecoPromocao", "varchar", "30"},
    {"NomePrecoPromocaoRevenda", "varchar", "30"},
    {"NomeExtra1", "varchar", "10"},
    {"NomeExtra2", "varchar", "10"},
    {"NomeExtra3", "varchar", "10"},
    {"CompraMensagem", "varchar", "90"},
    {"CompraDados", "varchar", "90"},
    {"CstIpi", "varchar", "4"},
    {"CstPis", "varchar", "4"},
    {"CstCofins", "varchar", "4"},
    {"ServicoFuncionario", "varchar", "20"},
    {"ClientePadrao", "varchar", "60"},
    {"DescartarDigitos", "int", ""},
    {"ServicoMemo", "blob", ""},
    {"FantasiaEmpresa", "varchar", "60"},
    {"CnpjEmpresa", "varchar", "30"},
    {"InscricaoEstadualEmpresa", "varchar", "30"},
    {"InscricaoMunicipal", "varchar", "20"},
    {"Atividade", "varchar", "20"},
    {"RazaoSocial", "varchar", "35"},
    {"SiglaEstado", "varchar", "2"},
    {"FaxEstado", "varchar", "20"},
    {"Endereco", "varchar", "34"},
    {"Numero", "varchar", "5"},
    {"Complemento", "varchar", "22"},
    {"Bairro", "varchar", "15"},
    {"Cep", "varchar", "10"},
    {"Contato", "varchar", "28"},
    {"Telefone", "varchar", "20"},
    {"FormulaCalculo", "blob", ""},
    {"FormulaCalculoPro", "text", ""},
    {"FormulaCalculoProRev", "text", ""},
    {"Natureza", "varchar", "40"},
    {"CodigoConvenio", "varchar", "1"},
    {"CodigoNatureza", "varchar", "1"},
    {"CodigoArquivo", "varchar", "1"},
    {"Conta", "varchar", "60"},
    {"Senha", "varchar", "60"},
    {"Servidor", "varchar", "60"},
    {"emailporta", "varchar", "10"},
    {"emailprotocolossl", "varchar", "30"},
    {"Livre1", "varchar", "130"},
    {"Rodape1", "varchar", "100"},
    {"Rodape2", "varchar", "100"},
    {"DiasValidade", "Int", ""},
    {"TipoClinica", "varchar", "50"},
    {"EnderecoServidorLoginRede", "varchar", "100"},
    {"AtividadeBloqueio", "varchar", "20"},
    {"PontoSerial", "LongBlob", ""},
    {"VidaExibirTipoCliente", "varchar", "10"},
    {"PercentualMenorPreco", "double", "10,4"},
    {"Empresa", "varchar", "50"},
    {"CidadeEmpresa", "varchar", "40"},
    {"EnderecoEmpresa1", "varchar", "90"},
    {"EnderecoEmpresa2", "varchar", "90"},
    {"EstadoEmpresa", "varchar", "40"},
    {"Decimais", "int", ""},
    {"FormatoData", "varchar", "10"},
    {"Logomarca", "LongBlob", ""},
    {"logodefinida", "varchar", "1"},
    {"UnidadeInteira", "varchar", "50"},
    {"CaminhoFotoEstoque", "varchar", "40"},
    {"CodigoCnae", "varchar", "7"},
    {"OrcamentoMemo", "blob", ""},
    {"PrePedidoMemo", "blob", ""},
    {"PedidoMemo", "blob", ""},
    {"TipoImpressao", "blob", ""},
    {"TipoConversao", "blob", ""},
    {"TipoOrdenacao", "varchar", "80"},
    {"atividadenfeipibaseicms", "blob", ""},
    {"percentualdevolucaoconsignacao", "double", "10,4"},
    {"ajustecodigoposicao", "varchar", "3"},
    {"ajustecodigocomprimento", "varchar", "3"},
    {"ajusteqtdeposicao", "varchar", "3"},
    {"ajusteqtdecomprimento", "varchar", "3"},
};

// CriaConfigSped turns the carry-over off, so nothing in this table comes from configgr, even
// where a column name would match.
const ColunaDeclarada kConfigSped[] = {
    {"Recno", "Int", ""},
    {"suframa", "varchar", "12"},
    {"SpedContadorNome", "varchar", "60"},
    {"SpedContadorCnpj", "varchar", "20"},
    {"SpedContadorCpf", "varchar", "14"},
    {"SpedContadorCrc", "varchar", "20"},
    {"SpedContadorCidade", "varchar", "30"},
    {"SpedContadorCidadeCodigo", "varchar", "10"},
    {"SpedContadorCep", "varchar", "12"},
    {"SpedContadorEndereco", "varchar", "60"},
    {"SpedContadorNum", "varchar", "10"},
    {"SpedContadorComplemento", "varchar", "60"},
    {"SpedContadorBairro", "varchar", "60"},
    {"SpedContadorEmail", "varchar", "100"},
    {"SpedContadorFone", "varchar", "15"},
    {"SpedContadorFax", "varchar", "15"},
    {"SpedCodigoReceitaIcms", "varchar", "30"},
    {"SpedDiaVencimentoIcms", "varchar", "2"},
};

// The seed sets MetodoCalculoPercentual alone. The other columns keep the table's own default
// until configgr supplies a value or a user enters one.
const ColunaDeclarada kConfigKelvar[] = {
    {"Recno", "Int", ""},
    {"SindicatoLogoTop", "LongBlob", ""},
    {"SindicatoLogoBot", "LongBlob", ""},
    {"ExtratoEmpresa", "varchar", "15"},
    {"ExtratoContaDeposito", "varchar", "20"},
    {"ExtratoContaSaque", "varchar", "20"},
    {"ExtratoCustoPrincipal", "varchar", "30"},
    {"ExtratoCustoSecundario", "varchar", "30"},
    {"AjusteCustoSecundario", "varchar", "30"},
    {"AjusteCustoPrincipal", "varchar", "30"},
    {"AjusteContaCorrente", "varchar", "20"},
    {"AjusteFormaPagamento", "varchar", "30"},
    {"MetodoCalculoPercentual", "char", "1"},
    {"CobEndereco", "varchar", "90"},
    {"CobCidadeEstado", "varchar", "60"},
    {"CobCep", "varchar", "20"},
    {"CobMensagemCarta", "varchar", "120"},
    {"Cobemail", "varchar", "120"},
    {"Cobtelefone", "varchar", "80"},
    {"CobEncargos", "double", "12,4"},
    {"FtpUsuario", "varchar", "50"},
    {"FTPSenha", "varchar", "50"},
    {"Pop3Servidor", "varchar", "50"},
    {"Pop3Conta", "varchar", "50"},
    {"Pop3Senha", "varchar", "50"},
    {"Pop3Email", "varchar", "100"},
    {"Pop3Porta", "varchar", "10"},
    {"SmtpServidor", "varchar", "50"},
    {"SmtpConta", "varchar", "50"},
    {"SmtpSenha", "varchar", "50"},
    {"SmtpTipoLogin", "varchar", "30"},
    {"SmtpPorta", "varchar", "10"},
    {"BoletoValor", "double", "16,4"},
    {"empresaatendimentoavulso", "varchar", "15"},
    {"validadesalariominimo", "date", ""},
    {"ValorSalarioMinimo", "double", "16,4"},
    {"ProjetoAlertaOcorrencia", "Int", ""},
    {"ConversaoFidelidade", "double", "16,4"},
    {"FormaPagamentoFidelidade", "varchar", "30"},
    {"PosVendaDias1", "int", ""},
    {"PosVendaDias2", "int", ""},
    {"PosVendaDias3", "int", ""},
    {"PosVendaDias4", "int", ""},
    {"PosVendaDias5", "int", ""},
    {"PosVendaDias6", "int", ""},
    {"SolvetraPagamentoCliente", "varchar", "60"},
    {"SolvetraServicoMemo", "blob", ""},
    {"SolvetraOrcamentoMemo", "blob", ""},
    {"CentralPastaRede", "varchar", "100"},
};

// The three contracts are not fully parallel: Contrato1TipoCabecalho has no counterpart for
// contracts 2 and 3, so code that builds column names from the contract number must treat that one
// apart. The defaults ending in P and in R form two sets in the same way, with HistoricodefaultC
// standing outside both.
const ColunaDeclarada kConfigIntegrax[] = {
    {"Recno", "Int", ""},
    {"CprNfeServicoCodigoServico", "varchar", "11"},
    {"BaixaCentroResultadoTarifa", "varchar", "30"},
    {"BaixaPlanoContaTarifa", "varchar", "30"},
    {"BaixaCentroResultadoJuros", "varchar", "30"},
    {"BaixaPlanoContaJuros", "varchar", "30"},
    {"CustoPrincipaldefaultP", "varchar", "30"},
    {"CustoSecundariodefaultP", "varchar", "30"},
    {"FormaPagamentodefaultP", "varchar", "30"},
    {"HistoricodefaultC", "varchar", "90"},
    {"HistoricodefaultP", "varchar", "90"},
    {"ContaClientedefaultP", "varchar", "20"},
    {"ClientedefaultP", "varchar", "60"},
    {"LancamentodefaultP", "varchar", "15"},
    {"CustoPrincipaldefaultR", "varchar", "30"},
    {"CustoSecundariodefaultR", "varchar", "30"},
    {"FormaPagamentodefaultR", "varchar", "30"},
    {"HistoricodefaultR", "varchar", "90"},
    {"ContaClientedefaultR", "varchar", "20"},
    {"ClientedefaultR", "varchar", "60"},
    {"LancamentodefaultR", "varchar", "15"},
    {"ComissaoPrincipal", "varchar", "30"},
    {"ComissaoSecundario", "varchar", "30"},
    {"ComissaoForma", "varchar", "30"},
    {"ComissaoConta", "varchar", "20"},
    {"ComissaoLancamento", "varchar", "15"},
    {"AngolaNif", "varchar", "20"},
    {"ClienteExtra1", "varchar", "20"},
    {"ClienteExtra2", "varchar", "20"},
    {"Parcela1", "int", ""},
    {"Parcela2", "int", ""},
    {"Parcela3", "int", ""},
    {"Parcela4", "int", ""},
    {"Parcela5", "int", ""},
    {"Parcela6", "int", ""},
    {"VendaFormaPagamento", "varchar", "30"},
    {"VendaContaCliente", "varchar", "20"},
    {"VendaCustoPrincipal", "varchar", "30"},
    {"VendaCustoSecundario", "varchar", "30"},
    {"VendaVendedor", "varchar", "40"},
    {"CompraFormaPagamento", "varchar", "30"},
    {"CompraContaCliente", "varchar", "20"},
    {"CompraCustoPrincipal", "varchar", "30"},
    {"CompraCustoSecundario", "varchar", "30"},
    {"CompraVendedor", "varchar", "40"},
    {"MultaAtraso", "double", "12,4"},
    {"JurosMora", "double", "12,4"},
    {"DiasAtrasoBloqueio", "int", ""},
    {"CartaoPrincipal", "varchar", "30"},
    {"CartaoSecundario", "varchar", "30"},
    {"ModeloContrato1", "LongBlob", ""},
    {"LogoContrato1", "LongBlob", ""},
    {"Contrato1Nome", "varchar", "20"},
    {"Contrato1TipoCabecalho", "varchar", "1"},
    {"ModeloContrato2", "LongBlob", ""},
    {"LogoContrato2", "LongBlob", ""},
    {"Contrato2Nome", "varchar", "20"},
    {"ModeloContrato3", "LongBlob", ""},
    {"LogoContrato3", "LongBlob", ""},
    {"Contrato3Nome", "varchar", "20"},
};

// The list is short, but it still filters the carry-over: out of a whole configgr row, only values
// under these names, recno excepted, reach configmelvora.
const ColunaDeclarada kConfigMelvora[] = {
    {"Recno", "Int", ""},
    {"melvoraqtdelinhastopo", "Int", ""},
    {"melvoraqtdelinhasrodape", "Int", ""},
    {"melvoratemposempedido", "Int", ""},
    {"melvoraqtdemaximaitens", "Int", ""},
};

const ColunaDeclarada kConfigLumeNegro[] = {
    {"Recno", "Int", ""},
    {"lumebombatimer", "Int", ""},
};

// The titles are numbered with two digits, Titulo01 to Titulo12. Code that forms the name from a
// number has to pad it, since there is no Titulo1.
const ColunaDeclarada kConfigProducao[] = {
    {"Recno", "Int", ""},
    {"Titulo01", "varchar", "25"},
    {"Titulo02", "varchar", "25"},
    {"Titulo03", "varchar", "25"},
    {"Titulo04", "varchar", "25"},
    {"Titulo05", "varchar", "25"},
    {"Titulo06", "varchar", "25"},
    {"Titulo07", "varchar", "25"},
    {"Titulo08", "varchar", "25"},
    {"Titulo09", "varchar", "25"},
    {"Titulo10", "varchar", "25"},
    {"Titulo11", "varchar", "25"},
    {"Titulo12", "varchar", "25"},
    {"ObservacaoProducao", "blob", ""},
    {"ObservacaoOrcamentoProducao", "blob", ""},
    {"TipoServicoPadraoProducao", "varchar", "20"},
    {"TempoEntregaPadraoProducao", "int", ""},
    {"PagamentoClienteProducao", "varchar", "60"},
    {"PagamentoPrincipalProducao", "varchar", "30"},
    {"PagamentoSecundarioProducao", "varchar", "30"},
    {"PagamentoFormaProducao", "varchar", "30"},
};

// The NomeLabel columns hold the captions themselves, so their widths limit the wording: a caption
// for NomeLabelPlaca has 20 characters, one for NomeLabelChassi 30. The logo and print types have
// names ending in Oficina, which keeps them apart from the Logomarca and TipoImpressao of
// configgeral when values are matched by name.
const ColunaDeclarada kConfigOficina[] = {
    {"Recno", "Int", ""},
    {"TipoImpressaoOficina", "blob", ""},
    {"LogomarcaOficina", "LongBlob", ""},
    {"NumeroOrcamentoInicial", "int", ""},
    {"NumeroOsInicial", "int", ""},
    {"tempoprevisaoconclusao", "double", "16,4"},
    {"OrcamentoTitulo", "varchar", "20"},
    {"ServicoTitulo", "varchar", "20"},
    {"NomeLabelPlaca", "varchar", "20"},
    {"NomeLabelMarca", "varchar", "30"},
    {"NomeLabelModelo", "varchar", "20"},
    {"NomeLabelAno", "varchar", "20"},
    {"NomeLabelCor", "varchar", "20"},
    {"NomeLabelChassi", "varchar", "30"},
    {"NomeLabelDescricao", "varchar", "30"},
    {"TipoOficina", "varchar", "20"},
};

const ColunaDeclarada kConfigTablet[] = {
    {"Recno", "Int", ""},
    {"pastausotablet", "varchar", "100"},
    {"conexaoutilizada", "varchar", "15"},
    {"Tabletemailrelatorio", "varchar", "100"},
};

// The lower-case column names of a declaration.
template <size_t N>
QSet<QString> nomesColunas(const ColunaDeclarada (&colunas)[N]) {
  // The array is taken by reference, so its length comes from the type and a new column needs no
  // count adjusted. Lower case matters because the callers lower the field names of the old tables
  // before they look them up here; a set in the declared spelling would miss PortaBalanca when
  // asked for portabalanca.
  QSet<QString> nomes;
  for (const ColunaDeclarada& c : colunas) nomes.insert(QString::fromLatin1(c.nome).toLower());
  return nomes;
}

// How a seed row is written.
enum class Semente { MostraERegistra, SoRegistra, SemReplicacao };

// The first two modes both go through ExecutaSql and differ only in its third argument, true for
// MostraERegistra and false for SoRegistra. The result is whatever the chosen call reports.
bool semear(const QString& sql, Semente modo) {
  switch (modo) {
    case Semente::MostraERegistra: return ExecutaSql(sql, nullptr, true, true);
    case Semente::SoRegistra: return ExecutaSql(sql, nullptr, false, true);
    // Leaves the switch for the final return, which gives the function a result on every path.
    // With no default label a compiler can warn about a mode added to Semente but not handled
    // here; until it is handled, that mode would also be written without replication.
    case Semente::SemReplicacao: break;
  }
  return ExecutaSqlSemReplicacao(sql);
}

// The values of the older single settings table `configgr` carried into a
// new table that has the same columns: every non-empty value of its first
// row. True when a row was read.
bool carregarConfigGr(const QString& tabela, const QSet<QString>& colunas) {
  TFormProceda& p = *FormProceda;
  TConsulta antiga;
  // A query that cannot be opened and one that gives no row both end in false, so a database with
  // no configgr, or with an emptied one, simply keeps the seed values. The || must stay in this
  // order, since Eof has a meaning only once the query is open.
  if (!p.AbreQueryAviso(antiga, &p.VarnelRede, QStringLiteral("select * from configgr limit 0,1"), false) ||
      antiga.Eof())
    return false;
  for (int i = 0; i < antiga.FieldCount(); ++i) {
    // Old and new tables may spell the same column in different case, so the comparison is made in
    // lower case on both sides. The lowered name also goes into the update below.
    const QString nome = antiga.FieldInfo(i).Nome.toLower();
    // The new row keeps its own record number.
    if (nome == QLatin1String("recno") || !colunas.contains(nome)) continue;
    const TCampo campo = antiga.Fields(i);
    // Skipping null and empty values protects the seed written just before. If configgr has no
    // value for decimais, the seeded 2 stays in configgeral; if it has 3, the 3 replaces it.
    if (campo.IsNull() || campo.AsString().isEmpty()) continue;
    // There is no where clause because the table holds just the row that was seeded a moment ago;
    // used on a table with more rows, this would overwrite the column in all of them. The three
    // values go into one arg call, which fills the places in a single pass, so a setting that
    // itself contains %1 or %2 is not expanded.
    ExecutaSqlSemReplicacao(QStringLiteral("update %1 set %2=%3").arg(tabela, nome, LiteralSql(campo.Value())));
  }
  // True even when every value was empty or had no matching column. The caller takes it as the
  // sign that configgr had a row to empty.
  return true;
}

// Declaration of a network configuration table: structure, then, only when
// empty, the seed row and (for the tables that take them) the values of
// `configgr`, which the module tables then empty.
template <size_t N>
void declararConfigRede(const QString& tabela, const ColunaDeclarada (&colunas)[N], const QString& semente,
                        Semente modo, bool carregaAntiga, bool esvaziaAntiga) {
  TFormProceda& p = *FormProceda;
  // Runs on every call, before the check for rows, so a table that already has its settings still
  // gets its structure declared. The check also needs the table to exist.
  DeclararTabela(QStringLiteral("Rede"), tabela, colunas);
  // This is what makes the method repeatable: once the settings row exists, neither the seed nor
  // configgr can overwrite what users have changed since. Emptying a settings table by hand
  // therefore brings the seed back on the next call.
  if (!p.ConsultaVazia(tabela, QStringLiteral("recno"), QString())) return;
  // The seed has to come first, because the carry-over only updates and would find no row to write
  // to.
  semear(semente, modo);
  // The && chain carries order as well as conditions: configgr is read only if the table takes old
  // values, and emptied only if a row was read and the caller asked for it. configgeral passes
  // false for the last one and leaves the row in place. A table declared after configgr has been
  // emptied finds nothing to carry and keeps its seed, so configgeral has to be declared before a
  // module table empties it.
  if (carregaAntiga && carregarConfigGr(tabela, nomesColunas(colunas)) && esvaziaAntiga)
    ExecutaSql(QStringLiteral("delete from configgr"), nullptr, false, true);
}

// Builds a one-row insert from name and value pairs, which keeps each value beside its column
// where two long parallel lists could drift apart. The pairs decimais with 2 and DiasValidade with
// 30 give the column list decimais,DiasValidade and the values in that same order.
QString textoSemente(std::initializer_list<std::pair<const char*, QString>> valores, const QString& tabela) {
  QStringList nomes, literais;
  // Both lists grow by one in each turn, so the nth literal belongs to the nth name. A column
  // given twice would appear twice in the statement, which the database rejects.
  for (const auto& [nome, valor] : valores) {
    // Names go into the statement as they are, without quoting, so they must be plain column names
    // from the code and not text from a user or a table.
    nomes << QLatin1String(nome);
    // Every value is written as a text literal, numbers included, and the database converts it to
    // the column's type.
    literais << TextoSql(valor);
  }
  // A single arg call with three texts, so a percent sign in a seed value, or in the currency or
  // city text of configgeral, is not taken for a place to fill.
  return QStringLiteral("insert into %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QLatin1Char(',')),
                                                                 literais.join(QLatin1Char(',')));
}

// The older local settings tables carried into the terminal's row, in order.
const char* const kConfigLocalAntigas[] = {"configl", "confestl", "configcx"};

}  // namespace

void TGenericoDb::declararConfiguracao() {
  Declarar(QStringLiteral("loc\\configgrl"), &TGenericoDb::CriaLocConfigGrL);
  Declarar(QStringLiteral("configgeral"), &TGenericoDb::CriaConfigGeral);
  Declarar(QStringLiteral("configsped"), &TGenericoDb::CriaConfigSped);
  Declarar(QStringLiteral("configkelvar"), &TGenericoDb::CriaConfigKelvar);
  Declarar(QStringLiteral("configintegrax"), &TGenericoDb::CriaConfigIntegrax);
  Declarar(QStringLiteral("configmelvora"), &TGenericoDb::CriaConfigMelvora);
  Declarar(QStringLiteral("configlumenegro"), &TGenericoDb::CriaConfigLumeNegro);
  Declarar(QStringLiteral("configproducao"), &TGenericoDb::CriaConfigProducao);
  Declarar(QStringLiteral("configoficina"), &TGenericoDb::CriaConfigOficina);
  Declarar(QStringLiteral("configtablet"), &TGenericoDb::CriaConfigTablet);
  Declarar(QStringLiteral("migratxt"), &TGenericoDb::CriaMigraTxt);
}

// ---------------------------------------------------------------------------
// The terminal's row

void TGenericoDb::CriaLocConfigGrL(QObject*) {
  TFormProceda& p = *FormProceda;
  const QString tabela = QStringLiteral("configgrl");
  // Declared on every run, so columns added to kConfigGrl are there before the seed and the
  // carry-over below write to them.
  DeclararTabela(QStringLiteral("Local"), tabela, kConfigGrl);
  // Only an empty table is seeded, so a terminal's own settings survive later runs. The scale's
  // serial settings are stored as a number and a name in one text, and have to fit their columns:
  // 0 - paNone is exactly the ten characters of BalancaParity, so a longer entry there needs a
  // wider column first. The label sizes, paper and titles are starting values that the older
  // tables further down may still replace.
  if (p.TabelaVazia(tabela, QStringLiteral("Local"), QStringLiteral("Recno")))
    ExecutaSqlLocal(textoSemente({{"EtqColuna", "3"},
                                  {"EtqAltura", "80"},
                                  {"EtqComprimento", "250"},
                                  {"EtqDistLat", "15"},
                                  {"EtqDistAlt", "10"},
                                  {"EtqTopo", "5"},
                                  {"EtqMargem", "60"},
                                  {"qtdecolunas", "3"},
                                  {"topobarra", "12"},
                                  {"leftbarra", "10"},
                                  {"alturabarra", "43"},
                                  {"comprimentobarra", "250"},
                                  {"distanciabarras", "15"},
                                  {"alturaetiqueta", "94"},
                                  {"distancialinhas", "0"},
                                  {"PortaBalanca", "2"},
                                  {"BalancaBaudrate", "3 - br9600"},
                                  {"BalancaStopBits", "0 - sb10"},
                                  {"BalancaDatabits", "4 - da8"},
                                  {"BalancaParity", "0 - paNone"},
                                  {"portafiscal", "1"},
                                  {"balcaopapel", "A4"},
                                  {"caixapapel", "A4"},
                                  {"expedicaopapel", "A4"},
                                  {"viatef", "2"},
                                  {"titulocaixa", "Nota de Venda"},
                                  {"titulobalcao", QStringLiteral("Nota de Balcão")},
                                  {"tituloexpedicao", QStringLiteral("Nota de Expedição")},
                                  {"ordemprodutos", QStringLiteral("CRONOLÓGICA")},
                                  {"ordemimpressao", QStringLiteral("CRONOLÓGICA")},
                                  {"caixacliente", QStringLiteral("CLIENTE PADRAO")},
                                  {"motoboypadrao", kGarcomDeExemplo},
                                  {"modelodav", "A4 - jato de tinta e laser"},
                                  {"metodoaproximacao", "T"}},
                                 tabela));
  // Must come before the carry-over: that part reads configuracaolocal and changes only option
  // lines already in the text. It adds none, so an old option with no line of its own would be
  // dropped with its table.
  VerificaConfiguracaoLocalNova();

  // The older local settings tables: one-character columns are options of
  // the option text, wider ones columns of the row; each table is dropped
  // once carried over. A failure stops here and leaves the rest for the next
  // run. Nothing to carry when the run's catalogue shows none of them.
  if (std::all_of(std::begin(kConfigLocalAntigas), std::end(kConfigLocalAntigas), [&p](const char* antiga) {
        return p.SabidamenteAusente(QStringLiteral("Local"), QLatin1String(antiga));
      }))
    return;
  // Used as the filter for the wider columns: an old column that configgrl does not have is passed
  // over, where an update naming it would fail and stop the whole carry-over.
  const QSet<QString> colunas = nomesColunas(kConfigGrl);
  // The option text is split into lines so that each option can be found and changed on its own.
  // MemoApoio belongs to the form and is shared, so whatever it held before is lost here.
  p.MemoApoio = LinhasDoTexto(
      p.ValorSqlSeguro(QStringLiteral("select configuracaolocal from configgrl limit 0,1"), &p.VarnelLocal));
  // A separate copy to work on. The loop changes these lines without touching MemoApoio, and
  // nothing that reuses MemoApoio meanwhile can disturb them.
  QStringList opcoes = p.MemoApoio;
  // opcoes lives outside the loop, so the options found in configl are still there when configcx
  // is saved. For the wider columns the later table wins: if configl and configcx both hold a
  // titulocaixa, the one from configcx stays, which makes the order of the list significant.
  for (const char* nomeAntiga : kConfigLocalAntigas) {
    const QString antiga = QLatin1String(nomeAntiga);
    // This test only rules out tables the catalogue is sure about. One that is not known to be
    // absent is still tried, and the query below settles it.
    if (p.SabidamenteAusente(QStringLiteral("Local"), antiga)) continue;
    TConsulta q;
    // A table that cannot be opened is passed over with continue, while a failed write further
    // down returns. One missing table therefore does not keep the others from being carried.
    if (!p.AbreQueryAviso(q, &p.VarnelLocal, QStringLiteral("select * from %1 limit 0,1").arg(antiga), false))
      continue;
    // An empty table skips the copying but not what follows the loop, so it is dropped as well and
    // not looked at again on later runs.
    if (!q.Eof())
      for (int i = 0; i < q.FieldCount(); ++i) {
        const QString nome = q.FieldInfo(i).Nome.toLower();
        const TCampo campo = q.Fields(i);
        const QString valor = campo.AsString();
        // An empty old value says nothing, so the seed or the option's present mark stays as it
        // is.
        if (valor.isEmpty()) continue;
        // The width decides before the name does: a one-character column goes to the option text
        // even when configgrl has a column of that name, and never reaches the row.
        if (q.FieldInfo(i).Tamanho == 1) {
          // Options are found by their column name in braces. The braces keep a short name from
          // matching inside a longer one: {otm} is not found in a line that holds {otmx}.
          const QString chave = QLatin1Char('{') + nome + QLatin1Char('}');
          for (QString& linha : opcoes) {
            if (!linha.contains(chave, Qt::CaseInsensitive)) continue;
            // The mark to replace is [T] if the line has one, otherwise [F]. For an old column abc
            // holding T, a line with {abc} and [F] ends up with [T]. The value is one character
            // wide, so old and new marks both take three characters and the rest of the line keeps
            // its place.
            const QString marca = linha.contains(QLatin1String("[T]")) ? QStringLiteral("[T]") : QStringLiteral("[F]");
            linha.replace(linha.indexOf(marca), 3, QLatin1Char('[') + valor + QLatin1Char(']'));
            // Only the first line with the key is changed; a second line with the same key would
            // keep its mark.
            break;
          }
        } else if (nome != QLatin1String("recno") && colunas.contains(nome)) {
          // Returning here leaves the old table undropped, so the next run reads it again from the
          // start. Columns already copied are then written once more with the same values, which
          // does no harm.
          if (!ExecutaSqlLocal(QStringLiteral("update configgrl set %1=%2").arg(nome, LiteralSql(campo.Value()))))
            return;
        }
      }
    // The query is closed before its table is dropped, since a result still open on the table
    // could hold it and make the drop fail.
    q.Close();
    // The order guards the data: the options so far are saved first, and the || makes the drop run
    // only if that worked. If the drop fails, the method stops as well, and the next run finds the
    // table still there. Saving inside the loop, and not once at the end, means that every dropped
    // table already has its options stored.
    if (!ExecutaSqlLocal(QStringLiteral("update configgrl set configuracaolocal=") +
                         TextoSql(opcoes.join(QStringLiteral("\r\n")))) ||
        !ExecutaSqlLocal(QStringLiteral("drop table ") + antiga))
      return;
  }
}

// ---------------------------------------------------------------------------
// The network configuration tables

void TGenericoDb::CriaConfigGeral(QObject*) {
  TFormProceda& p = *FormProceda;
  // The currency text becomes part of the price names, so with R$ the sale price is seeded as R$
  // Venda. The name is fixed at that moment; a later change of currency does not alter a row that
  // already exists.
  const QString moeda = p.Moeda.Text;
  // The last two arguments take the values of configgr but leave its row in place, so a module
  // table declared afterwards can still read it. The seed puts the code at position 1 with length
  // 14 and the quantity at position 15 with length 6: the first ends at 14, the second starts
  // right behind it and ends at 20.
  declararConfigRede(QStringLiteral("configgeral"), kConfigGeral,
                     textoSemente({{"decimais", "2"},
                                   {"cidadeempresa", p.CidadePadrao.Text},
                                   {"formatodata", "dd/mm/yyyy"},
                                   {"ajustecodigoposicao", "1"},
                                   {"ajustecodigocomprimento", "14"},
                                   {"ajusteqtdeposicao", "15"},
                                   {"ajusteqtdecomprimento", "6"},
                                   {"nomeprecovenda", moeda + QStringLiteral(" Venda")},
                                   {"nomeprecorevenda", moeda + QStringLiteral(" Revenda")},
                                   {"nomeprecopromocao", moeda + QStringLiteral(" Promoção")},
                                   {"nomeprecopromocaorevenda", moeda + QStringLiteral(" Prom Revenda")},
                                   {"nomeextra1", "Extra 1"},
                                   {"nomeextra2", "Extra 2"},
                                   {"nomeextra3", "Extra 3"},
                                   {"titulovenda", "Nota de Venda"},
                                   {"titulocompra", "Nota de Compra"},
                                   {"tituloorcamento", QStringLiteral("Orçamento")},
                                   {"tituloordemservico", QStringLiteral("Ordem de Serviço")},
                                   {"tituloentinterna", "Entrada Interna"},
                                   {"titulosaiinterna", QStringLiteral("Saída Interna")},
                                   {"titulopedido", "Pedido de Cliente"},
                                   {"titulodevcliente", QStringLiteral("Devolução do Cliente")},
                                   {"titulodevfornecedor", QStringLiteral("Devolução pro Fornecedor")},
                                   {"DiasValidade", "30"}},
                                  QStringLiteral("configgeral")),
                     Semente::MostraERegistra, true, false);
  // Stands outside the check for an empty table, so it runs for old and new rows alike, and only
  // once the row is sure to have been tried.
  VerificaConfiguracaoRedeNova();
  QString posicao;
  LocalizarCampos(QStringLiteral("configgeral"), p.VarnelRede, QString(), QString(),
                  QStringLiteral("ajustecodigoposicao"), QString(), posicao);
  // Gives a row without a code position the same four values as the seed. Only the first is
  // tested, but all four are written together, because positions and lengths make sense as a set;
  // lengths entered without a position are replaced too. A row that has a position is left alone,
  // whatever the other three hold.
  if (posicao.isEmpty())
    ExecutaSqlSemReplicacao(QStringLiteral("update configgeral set ajustecodigoposicao='1',ajustecodigocomprimento="
                                           "'14',ajusteqtdeposicao='15',ajusteqtdecomprimento='6'"));
}

void TGenericoDb::CriaConfigSped(QObject*) {
  // The one configuration table here seeded without replication. The seed names five columns and
  // leaves the others to the table's defaults; its main effect is that the row exists for later
  // updates to write to.
  declararConfigRede(QStringLiteral("configsped"), kConfigSped,
                     QStringLiteral("insert into configsped (SpedContadorNome,SpedContadorCnpj,SpedContadorCpf,"
                                    "SpedContadorCrc,SpedContadorCidade)  VALUES ('','','','','')"),
                     Semente::SemReplicacao, false, false);
}

void TGenericoDb::CriaConfigKelvar(QObject*) {
  // P is only a starting value. If configgr has a MetodoCalculoPercentual it replaces the P, and
  // configgr is then emptied, so its values are taken over once.
  declararConfigRede(QStringLiteral("configkelvar"), kConfigKelvar,
                     QStringLiteral("insert into configkelvar (MetodoCalculoPercentual)  VALUES ('P')"),
                     Semente::MostraERegistra, true, true);
}

void TGenericoDb::CriaConfigIntegrax(QObject*) {
  // The seeded captions tell the user that the two extra client fields still need a name, and a
  // non-empty value from configgr replaces them. With 16 characters they fit the 20 of their
  // columns.
  declararConfigRede(QStringLiteral("configintegrax"), kConfigIntegrax,
                     QStringLiteral("insert into configintegrax (ClienteExtra1,clienteextra2,angolanif) VALUES "
                                    "('Extra1 Configure','Extra2 Configure','NIF')"),
                     Semente::MostraERegistra, true, true);
}

void TGenericoDb::CriaConfigMelvora(QObject*) {
  // The limit of 100000 items applies until configgr or a user supplies another. The seed is a
  // text literal for an Int column, and the database converts it.
  declararConfigRede(QStringLiteral("configmelvora"), kConfigMelvora,
                     QStringLiteral("insert into configmelvora (melvoraqtdemaximaitens) VALUES ('100000')"),
                     Semente::SoRegistra, true, true);
}

void TGenericoDb::CriaConfigLumeNegro(QObject*) {
  // Takes nothing from configgr and does not empty it either, so it may be declared before or
  // after the tables that do.
  declararConfigRede(QStringLiteral("configlumenegro"), kConfigLumeNegro,
                     QStringLiteral("insert into configlumenegro (lumebombatimer) VALUES ('5')"), Semente::SoRegistra,
                     false, false);
}

void TGenericoDb::CriaConfigProducao(QObject*) {
  // The twelve names and twelve values have to stay in step, as this statement is written out by
  // hand and not built from pairs. The text is cut across source lines inside 'Titulo 08', so the
  // space at the end of that piece belongs to the value and must not be trimmed.
  declararConfigRede(QStringLiteral("configproducao"), kConfigProducao,
                     QStringLiteral("insert into configproducao (titulo01,titulo02,titulo03,titulo04,titulo05,titulo06,"
                                    "titulo07,titulo08,titulo09,titulo10,titulo11,titulo12) VALUES ('Titulo 01',"
                                    "'Titulo 02','Titulo 03','Titulo 04','Titulo 05','Titulo 06','Titulo 07','Titulo "
                                    "08','Titulo 09','Titulo 10','Titulo 11','Titulo 12')"),
                     Semente::MostraERegistra, true, true);
}

void TGenericoDb::CriaConfigOficina(QObject*) {
  // Names and values are matched by position: tipooficina, the eighth name, receives VEICULO, the
  // eighth value. Insert a new caption at the same place in both lists. Values from configgr then
  // replace the seeded captions wherever they are not empty.
  declararConfigRede(QStringLiteral("configoficina"), kConfigOficina,
                     QStringLiteral("insert into configoficina (NomeLabelPlaca,NomeLabelMarca,NomeLabelModelo,"
                                    "NomeLabelAno,NomeLabelCor,NomeLabelChassi,NomeLabelDescricao,tipooficina,"
                                    "OrcamentoTitulo,servicotitulo)  VALUES ('Placa','Marca','Modelo','Ano','Cor',"
                                    "'Chassi','Descrição','VEICULO','Orçamento','Nota de Serviço')"),
                     Semente::MostraERegistra, true, true);
}

void TGenericoDb::CriaConfigTablet(QObject*) {
  // No carry-over here. The seed is there so that the table has its one row, which the settings
  // are then written to by update.
  declararConfigRede(QStringLiteral("configtablet"), kConfigTablet,
                     QStringLiteral("insert into configtablet (pastausotablet) VALUES ('')"), Semente::SoRegistra,
                     false, false);
}

// ---------------------------------------------------------------------------
// Option texts, print types and the organizer adjustment

void TGenericoDb::VerificaConfiguracaoRedeNova() { FormProceda->VerificaConfiguracaoRedeNova(); }
// Like the method above, this only passes the call on to the form, so the declaration methods can
// reach the check through their own class.
void TGenericoDb::VerificaConfiguracaoLocalNova() { FormProceda->VerificaConfiguracaoLocalNova(); }

void TGenericoDb::VerificaTiposImpressaoMovimento() {
  TFormProceda& p = *FormProceda;
  // The result tells whether a notice was put up, and it is needed at the end to know whether
  // there is one to clear. A return added in between would have to clear it as well.
  const bool aviso = MostrarEtapaOpcoes(QStringLiteral("Verificando tipos de impressão no Movimento de Estoque"),
                                        QStringLiteral("Verificando tipos de impressão no Movimento de Estoque"));
  // Cleared first, so that after the call GravaImpressao is filled only if this run wrote the
  // list. A list that was already there, a failed query or a failed update all leave it empty.
  GravaImpressao.clear();
  TConsulta q;
  const bool lida = p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select TipoImpressao from configgeral limit 0,1"),
                                true);
  // Only an existing row whose list is empty is filled.
  if (lida && !q.Eof() && q.Fields(0).AsString().isEmpty()) {
    // TotalImpressao is a callback that may not be set, and calling it unset would be an error;
    // without it the list is simply empty.
    QStringList tipos = TotalImpressao ? TotalImpressao() : QStringList();
    // Sorted before it is joined, so the stored text and GravaImpressao have the same order,
    // whatever order the callback gave.
    tipos.sort();
    // An empty list is not written. The field stays empty and the next call tries again, perhaps
    // with the callback set by then. With the types B and A the stored text is A, a line break and
    // B. GravaImpressao takes the list only when the update succeeded.
    if (!tipos.isEmpty() &&
        ExecutaSqlSemReplicacao(QStringLiteral("update configgeral set TipoImpressao=") +
                                TextoSql(tipos.join(QStringLiteral("\r\n")))))
      GravaImpressao = tipos;
  }
  // Called only for a notice that this method put up, so another one on screen is not wiped.
  if (aviso) p.Aviso(QString());
}

void TGenericoDb::AjustandoTessara() {
  TFormProceda& p = *FormProceda;
  // Qt keeps override cursors on a stack, so this call needs its restore at the end. A return
  // added in between would leave the wait cursor on for the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p.setWindowTitle(QStringLiteral("Ajustando Tessara"));
  // The inner join limits the update to requests whose responsavel is found as an apelido in
  // senhagr; the others keep the values they have.
  ExecutaSqlSemReplicacao(
      QStringLiteral("update atendcli inner join senhagr on atendcli.responsavel=senhagr.apelido set "
                     "atendcli.empresa=senhagr.setor,atendcli.setor=senhagr.setor"));
  // A start year before 1900 stands for a date that was never really entered, such as 1899-12-30,
  // and the deadline takes its place. A null inicio is not touched, because year(null)<1900 is not
  // true.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "update atendcli set inicio=prazoconclusao,previsaoconclusao=prazoconclusao where year(inicio)<1900"));
  // With no rows in andamat there is nothing to mark or delete, so both statements are skipped.
  if (!p.ConsultaVazia(QStringLiteral("andamat"), QStringLiteral("recno"), QString())) {
    // First half of a mark and sweep: each andamat row whose numero still exists in atendcli gets
    // checado 1. It has to run before the delete, which would otherwise remove valid rows that had
    // not been marked yet.
    ExecutaSqlSemReplicacao(QStringLiteral(
        "update andamat inner join atendcli on andamat.numero=atendcli.numero set andamat.checado='1'"));
    // Second half: what is still unmarked has no request in atendcli and goes. Null and empty text
    // both count as unmarked, since comparing null with '' is never true in SQL. A row that
    // already had a value in checado stays, with or without a match.
    ExecutaSqlSemReplicacao(QStringLiteral("delete from andamat where checado is null or checado=''"));
  }
  QApplication::restoreOverrideCursor();
}
