// The settings of the running program: what the terminal's configuration row
// (`configgrl`, local database) and the company configuration (`configgeral`
// and the module tables, network database) say, loaded by
// TGenericoDb::SetConfiguracaoGlobal (which runs SetConfiguracaoLocal) after
// each login and whenever the configuration window closes. Modules read these
// globals directly and never keep copies; every load rewrites them.
#pragma once

#include "shared/proceda.h"  // DescontoPercentualUsuario

#include <QString>
#include <functional>

class TConexao;

// --- terminal (configgrl) -------------------------------------------------
extern int ViaTef;
extern QString TipoTef, ConcentradorModelo, ConcentradorPorta;
extern bool NumeracaoMultiEmpresa, ObrigatorioLancarSerial, ReceberMensagemExisteBoleto;
// The installation's signing key pair for the fiscal files (256 upper-case
// hex digits each) and the number of its certification report.
extern QString ChaveEadPublica, ChaveEadPrivada, LaudoPaf;
// "1" when this terminal replicates its statements to a remote server.
extern QString ReplicacaoAtiva;
extern QString FormaPagamentoValeTroco, LeitorPorta, MelvoraPerfil, MicroTerminal, MicroTerminalTimeOut;
extern int MicroTerminalQtde;
extern QString ImpressoraPadraoLocal, ImpressoraPadraoPreConta, PreContaPapel;
extern QString CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico;
extern int PortaBalanca, BalancaPorta, BalancaBaudrate, BalancaDataBits, BalancaParity;
extern QString Balanca, MetodoAproximacao;
extern bool PagamentoFormaDefinida;
extern QString TituloCaixa, CaixaPapel, CaixaForma2, CaixaForma3, CaixaForma4;
// The fiscal printer's port: "-1" is the emulator ("Emul"), n is "COMn".
extern QString PortaFiscal, PortaFiscalNome;
extern QString Fiscal01, Fiscal02, Fiscal03, Fiscal04, FormaPagamentoTroca;
// The fiscal printer model; empty: no fiscal printer (only set in the PAF edition).
extern QString ImpressoraFiscal;
// Where the payment forms are read: the network database, or the local one
// with a fiscal printer.
extern TConexao* ConexaoFormaPagamento;
extern bool AlertaSaldoNegativo, ApagaOrcamentoCapturado, PagamentoPrecoPercentual, DisplayTorreGertec,
    UsoTouchScreen, ComissaoProduto, BackupAutomatico, ImprimeAmarelo, ExisteGaveta, ImprimeNumVenCupom;
// The active module is an auxiliary one (fiscal files, reports, charts, Kelvar).
extern bool ModuloAuxiliar;

// --- company (configgeral and the module tables) --------------------------
// Movement type codes that add to stock, take from it, or leave it alone.
extern QString TiposEntradaEstoque, TiposSaidaEstoque, TiposSemEstoque;
// Tables reloaded from the replication server in a data load (blank-delimited).
extern QString TabelasCarga;
extern bool VerificarSerieImpressora;
extern double PercentualDevolucaoConsignacao, PercentualMenorPreco, DescontoMaximo, LucroMinimoVenda, BoletoValor;
extern QString TipoClinica, UnidadeInteira, TipoOrdenacao, TipoImpressao, TipoConversao, Natureza;
extern QString FormulaCalculo, FormulaCalculoPro, FormulaCalculoProRev;
extern QString ServicoMemo, PedidoMemo, OrcamentoMemo, PrePedidoMemo, VendaMemo;
extern int DescartarDigitos, NotaFiscalQtdeItens, DiasAtrasoBloqueio, MelvoraQtdeMaximaItens;
extern QString ClientePadrao, VendaClientePadrao, AtividadeBloqueio;
extern QString Obs1, Obs2, Obs3, Obs4, Obs5, Obs6;
extern QString CnpjConfiguracao;
extern QString TituloVenda, TituloCompra, TituloGrade1, TituloGrade2, TituloOrcamento, TituloEntInterna,
    TituloPedido, TituloSaiInterna, TituloDevCliente, TituloDevFornecedor, TituloOrdemServico;
extern QString IssPadrao, NomeExtra1, NomeExtra2, NomeExtra3;
// Labels of the four price tiers.
extern QString NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda, NomePrecoPromocaoRevenda;
extern QString FormaPagamentoFidelidade;
extern QString CartaoPrincipal, CartaoSecundario, NomeNif, ClienteExtra1, ClienteExtra2;
extern QString VendaCustoPrincipal, VendaCustoSecundario, VendaFormaPagamento, VendaContaCliente, VendaVendedor;
extern QString CompraCustoPrincipal, CompraCustoSecundario, CompraFormaPagamento, CompraContaCliente,
    CompraVendedor;
// Instalment days of a credit sale.
extern QString Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6;
extern QString MultaAtraso, PastaUsoTablet;
extern bool MelvoraBaixaFichaTecnica, CfopObrigatorio, ProducaoAlteraCustoEstoque, MelvoraCustoAutomatico;
extern bool TerminalImpAutomatica, ServicoOpcionalAtivo, NotaFiscalUnificada;
// Required fields of a receivable (R) and of a payable (P).
extern bool PrincipalObrigaR, SecundarioObrigaR, ClienteObrigatorioR, NumeroChequeObrigatorioR,
    DocumentoObrigatorioR, DataDocumentoObrigatorioR, HistoricoObrigatorioR, FormaObrigatorioR, ContaObrigatorioR;
extern bool ClienteObrigatorioP, NumeroChequeObrigatorioP, DocumentoObrigatorioP, DataDocumentoObrigatorioP,
    HistoricoObrigatorioP, FormaObrigatorioP, ContaObrigatorioP, PrincipalObrigaP, SecundarioObrigaP;
extern bool ExibirSaldo, ExibirFornecedor, ExibirPrecoCusto, ExibirPrecoRevenda, ExibirPrecoPromocaoRevenda;
extern bool CompraAlteraEstoqueFornecedor, MovimentoExigirLote, ConfirmaExclusao, ConfirmaExclusaoComSenha,
    NumeracaoAutomatica, ObrigatorioLancarDiferenca, MudaDiaUtil, SaidaInternaPrecoCusto, SaidaInternaPrecoVenda,
    PedidoImprimeEmissao, EstoqueGrupoObrigatorio, EstoqueSubGrupoObrigatorio, AbateDescontoComissao,
    UltimoPrecoVenda, ClienteVendaObrigaCadastro, VisivelDestinatario, NotaFiscalComFantasia,
    NotaFiscalCodigoBarra, EstoqueAvisoSaldo, EstoqueNegativo, UsoNaturezaProduto, EstoqueAvisoAbaixoMinimo,
    MetodoCalculoCustoMedio, ReferenciaRodape, CustoMudaValor, CompraMudaValor;
// On: the dollar conversion table is not used for selling.
extern bool ConverterDolar;
// On: sales do not use ICMS tax substitution.
extern bool EstoqueIcmsSubstituicao;
extern bool VisivelPrecoVenda, VisivelPrecoCompra, VisivelPrecoCusto, VisivelPrecoRevenda, VisivelPrecoPromocao,
    VisivelPrecoPromocaoRevenda;
extern bool OsAlterarInicioServico, OsAlterarFimServico, ExisteSerie;
// The fiscal printer layer skips its check of the stored grand total.
extern bool SemConferenciaGrandeTotal;

// The logged user's own maximum discount percentage (set by the login).

// --- derived values -------------------------------------------------------
// "Emul" for "-1", else "COM" + the port.
QString NomePortaFiscal(const QString& porta);
// The money display mask for a number of decimals (0, 2, 3, 4); any other
// number keeps `atual`.
QString MascaraFinanceira(const QString& decimais, const QString& atual);
// The discount limit in force: the user's own when positive, else the company's.
double DescontoEmVigor(double doUsuario, double daEmpresa);
// The replication interval in ms: the seconds when positive, else 60.
int IntervaloReplicacao(const QString& segundos);
// A serial-port setting: the number of its first character ("3 - cbr9600" is 3).
int PrimeiroDigito(const QString& texto);

// --- devices the loader starts ---------------------------------------------
// Frees and creates the fiscal printer layer and initialises the printer of
// `ImpressoraFiscal` (set by that layer when it is linked in).
extern std::function<void()> RecriarImpressoraFiscal;
