// The settings of the running program, as two typed structures: what the
// terminal's configuration row (`configgrl`, local database) says and what
// the company configuration (`configgeral` and the module tables, network
// database) says. The loaders (TGenericoDb::SetConfiguracaoGlobal, which runs
// SetConfiguracaoLocal) fill them after each login and whenever the
// configuration window closes; everything else reads them through
// `Configuracao()`, never keeping copies.
//
// The older global names remain as references into the structures, so every
// caller written against them keeps working while it moves to the accessor.
#pragma once

#include <QString>

class TConexao;

struct ConfiguracaoTerminal {
  int ViaTef = 0;
  QString TipoTef, ConcentradorModelo, ConcentradorPorta;
  bool NumeracaoMultiEmpresa = false, ObrigatorioLancarSerial = false, ReceberMensagemExisteBoleto = false;
  // The installation's signing key pair for the fiscal files (256 upper-case
  // hex digits each) and the number of its certification report.
  QString ChaveEadPublica, ChaveEadPrivada, LaudoPaf;
  // "1" when this terminal replicates its statements to a remote server.
  QString ReplicacaoAtiva = QStringLiteral("0");
  QString FormaPagamentoValeTroco, LeitorPorta, MelvoraPerfil, MicroTerminal, MicroTerminalTimeOut;
  int MicroTerminalQtde = 0;
  QString ImpressoraPadraoLocal, ImpressoraPadraoPreConta, PreContaPapel;
  QString CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico;
  int PortaBalanca = 0, BalancaPorta = 0, BalancaBaudrate = 0, BalancaDataBits = 0, BalancaParity = 0;
  QString Balanca, MetodoAproximacao;
  bool PagamentoFormaDefinida = false;
  QString TituloCaixa, CaixaPapel, CaixaForma2, CaixaForma3, CaixaForma4;
  // The fiscal printer's port: "-1" is the emulator ("Emul"), n is "COMn".
  QString PortaFiscal, PortaFiscalNome;
  QString Fiscal01, Fiscal02, Fiscal03, Fiscal04, FormaPagamentoTroca;
  // The fiscal printer model; empty: no fiscal printer (only set in the PAF edition).
  QString ImpressoraFiscal;
  // Where the payment forms are read: the network database, or the local one
  // with a fiscal printer.
  TConexao* ConexaoFormaPagamento = nullptr;
  bool AlertaSaldoNegativo = false, ApagaOrcamentoCapturado = false, PagamentoPrecoPercentual = false,
      DisplayTorreGertec = false, UsoTouchScreen = false, ComissaoProduto = false, BackupAutomatico = false,
      ImprimeAmarelo = false, ExisteGaveta = false, ImprimeNumVenCupom = false;
  // The active module is an auxiliary one (fiscal files, reports, charts, Kelvar).
  bool ModuloAuxiliar = false;
};

struct ConfiguracaoEmpresa {
  // Movement type codes that add to stock, take from it, or leave it alone.
  QString TiposEntradaEstoque, TiposSaidaEstoque, TiposSemEstoque;
  // Tables reloaded from the replication server in a data load (blank-delimited).
  QString TabelasCarga;
  bool VerificarSerieImpressora = false;
  double PercentualDevolucaoConsignacao = 0, PercentualMenorPreco = 0, DescontoMaximo = 0, LucroMinimoVenda = 0,
      BoletoValor = 0;
  QString TipoClinica, UnidadeInteira, TipoOrdenacao, TipoImpressao, TipoConversao, Natureza;
  QString FormulaCalculo, FormulaCalculoPro, FormulaCalculoProRev;
  QString ServicoMemo, PedidoMemo, OrcamentoMemo, PrePedidoMemo, VendaMemo;
  int DescartarDigitos = 0, NotaFiscalQtdeItens = 1, DiasAtrasoBloqueio = 0, MelvoraQtdeMaximaItens = 100000;
  QString ClientePadrao, VendaClientePadrao, AtividadeBloqueio;
  QString Obs1, Obs2, Obs3, Obs4, Obs5, Obs6;
  QString CnpjConfiguracao;
  QString TituloVenda, TituloCompra, TituloGrade1, TituloGrade2, TituloOrcamento, TituloEntInterna, TituloPedido,
      TituloSaiInterna, TituloDevCliente, TituloDevFornecedor, TituloOrdemServico;
  QString IssPadrao, NomeExtra1, NomeExtra2, NomeExtra3;
  // Labels of the four price tiers.
  QString NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda, NomePrecoPromocaoRevenda;
  QString FormaPagamentoFidelidade;
  QString CartaoPrincipal, CartaoSecundario, NomeNif, ClienteExtra1, ClienteExtra2;
  QString VendaCustoPrincipal, VendaCustoSecundario, VendaFormaPagamento, VendaContaCliente, VendaVendedor;
  QString CompraCustoPrincipal, CompraCustoSecundario, CompraFormaPagamento, CompraContaCliente, CompraVendedor;
  // Instalment days of a credit sale.
  QString Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6;
  QString MultaAtraso, PastaUsoTablet;
  bool MelvoraBaixaFichaTecnica = false, CfopObrigatorio = false, ProducaoAlteraCustoEstoque = false,
      MelvoraCustoAutomatico = false;
  bool TerminalImpAutomatica = false, ServicoOpcionalAtivo = true, NotaFiscalUnificada = false;
  // Required fields of a receivable (R) and of a payable (P).
  bool PrincipalObrigaR = false, SecundarioObrigaR = false, ClienteObrigatorioR = false,
      NumeroChequeObrigatorioR = false, DocumentoObrigatorioR = false, DataDocumentoObrigatorioR = false,
      HistoricoObrigatorioR = false, FormaObrigatorioR = false, ContaObrigatorioR = false;
  bool ClienteObrigatorioP = false, NumeroChequeObrigatorioP = false, DocumentoObrigatorioP = false,
      DataDocumentoObrigatorioP = false, HistoricoObrigatorioP = false, FormaObrigatorioP = false,
      ContaObrigatorioP = false, PrincipalObrigaP = false, SecundarioObrigaP = false;
  bool ExibirSaldo = false, ExibirFornecedor = false, ExibirPrecoCusto = false, ExibirPrecoRevenda = false,
      ExibirPrecoPromocaoRevenda = false;
  bool CompraAlteraEstoqueFornecedor = false, MovimentoExigirLote = false, ConfirmaExclusao = false,
      ConfirmaExclusaoComSenha = false, NumeracaoAutomatica = false, ObrigatorioLancarDiferenca = false,
      MudaDiaUtil = false, SaidaInternaPrecoCusto = false, SaidaInternaPrecoVenda = false,
      PedidoImprimeEmissao = false, EstoqueGrupoObrigatorio = false, EstoqueSubGrupoObrigatorio = false,
      AbateDescontoComissao = false, UltimoPrecoVenda = false, ClienteVendaObrigaCadastro = false,
      VisivelDestinatario = false, NotaFiscalComFantasia = false, NotaFiscalCodigoBarra = false,
      EstoqueAvisoSaldo = false, EstoqueNegativo = false, UsoNaturezaProduto = false,
      EstoqueAvisoAbaixoMinimo = false, MetodoCalculoCustoMedio = false, ReferenciaRodape = false,
      CustoMudaValor = false, CompraMudaValor = false;
  // On: the dollar conversion table is not used for selling.
  bool ConverterDolar = false;
  // On: sales do not use ICMS tax substitution.
  bool EstoqueIcmsSubstituicao = false;
  bool VisivelPrecoVenda = false, VisivelPrecoCompra = false, VisivelPrecoCusto = false,
      VisivelPrecoRevenda = false, VisivelPrecoPromocao = false, VisivelPrecoPromocaoRevenda = false;
  bool OsAlterarInicioServico = false, OsAlterarFimServico = false, ExisteSerie = false;
  // The fiscal printer layer skips its check of the stored grand total.
  bool SemConferenciaGrandeTotal = false;
};

struct TConfiguracao {
  ConfiguracaoTerminal Terminal;
  ConfiguracaoEmpresa Empresa;
};

// The settings in force (one per program).
TConfiguracao& Configuracao();

// --- the older names of the terminal settings ---------------------------
extern int &ViaTef;
extern QString &TipoTef, &ConcentradorModelo, &ConcentradorPorta;
extern bool &NumeracaoMultiEmpresa, &ObrigatorioLancarSerial, &ReceberMensagemExisteBoleto;
extern QString &ChaveEadPublica, &ChaveEadPrivada, &LaudoPaf;
extern QString &ReplicacaoAtiva;
extern QString &FormaPagamentoValeTroco, &LeitorPorta, &MelvoraPerfil, &MicroTerminal, &MicroTerminalTimeOut;
extern int &MicroTerminalQtde;
extern QString &ImpressoraPadraoLocal, &ImpressoraPadraoPreConta, &PreContaPapel;
extern QString &CodigoFilizola, &CodigoToledo, &CodigoPesagemAutomatico;
extern int &PortaBalanca, &BalancaPorta, &BalancaBaudrate, &BalancaDataBits, &BalancaParity;
extern QString &Balanca, &MetodoAproximacao;
extern bool &PagamentoFormaDefinida;
extern QString &TituloCaixa, &CaixaPapel, &CaixaForma2, &CaixaForma3, &CaixaForma4;
extern QString &PortaFiscal, &PortaFiscalNome;
extern QString &Fiscal01, &Fiscal02, &Fiscal03, &Fiscal04, &FormaPagamentoTroca;
extern QString &ImpressoraFiscal;
extern TConexao*& ConexaoFormaPagamento;
extern bool &AlertaSaldoNegativo, &ApagaOrcamentoCapturado, &PagamentoPrecoPercentual, &DisplayTorreGertec,
    &UsoTouchScreen, &ComissaoProduto, &BackupAutomatico, &ImprimeAmarelo, &ExisteGaveta, &ImprimeNumVenCupom;
extern bool &ModuloAuxiliar;

// --- the older names of the company settings ----------------------------
extern QString &TiposEntradaEstoque, &TiposSaidaEstoque, &TiposSemEstoque;
extern QString &TabelasCarga;
extern bool &VerificarSerieImpressora;
extern double &PercentualDevolucaoConsignacao, &PercentualMenorPreco, &DescontoMaximo, &LucroMinimoVenda,
    &BoletoValor;
extern QString &TipoClinica, &UnidadeInteira, &TipoOrdenacao, &TipoImpressao, &TipoConversao, &Natureza;
extern QString &FormulaCalculo, &FormulaCalculoPro, &FormulaCalculoProRev;
extern QString &ServicoMemo, &PedidoMemo, &OrcamentoMemo, &PrePedidoMemo, &VendaMemo;
extern int &DescartarDigitos, &NotaFiscalQtdeItens, &DiasAtrasoBloqueio, &MelvoraQtdeMaximaItens;
extern QString &ClientePadrao, &VendaClientePadrao, &AtividadeBloqueio;
extern QString &Obs1, &Obs2, &Obs3, &Obs4, &Obs5, &Obs6;
extern QString &CnpjConfiguracao;
extern QString &TituloVenda, &TituloCompra, &TituloGrade1, &TituloGrade2, &TituloOrcamento, &TituloEntInterna,
    &TituloPedido, &TituloSaiInterna, &TituloDevCliente, &TituloDevFornecedor, &TituloOrdemServico;
extern QString &IssPadrao, &NomeExtra1, &NomeExtra2, &NomeExtra3;
extern QString &NomePrecoVenda, &NomePrecoPromocao, &NomePrecoRevenda, &NomePrecoPromocaoRevenda;
extern QString &FormaPagamentoFidelidade;
extern QString &CartaoPrincipal, &CartaoSecundario, &NomeNif, &ClienteExtra1, &ClienteExtra2;
extern QString &VendaCustoPrincipal, &VendaCustoSecundario, &VendaFormaPagamento, &VendaContaCliente,
    &VendaVendedor;
extern QString &CompraCustoPrincipal, &CompraCustoSecundario, &CompraFormaPagamento, &CompraContaCliente,
    &CompraVendedor;
extern QString &Parcela1, &Parcela2, &Parcela3, &Parcela4, &Parcela5, &Parcela6;
extern QString &MultaAtraso, &PastaUsoTablet;
extern bool &MelvoraBaixaFichaTecnica, &CfopObrigatorio, &ProducaoAlteraCustoEstoque, &MelvoraCustoAutomatico;
extern bool &TerminalImpAutomatica, &ServicoOpcionalAtivo, &NotaFiscalUnificada;
extern bool &PrincipalObrigaR, &SecundarioObrigaR, &ClienteObrigatorioR, &NumeroChequeObrigatorioR,
    &DocumentoObrigatorioR, &DataDocumentoObrigatorioR, &HistoricoObrigatorioR, &FormaObrigatorioR,
    &ContaObrigatorioR;
extern bool &ClienteObrigatorioP, &NumeroChequeObrigatorioP, &DocumentoObrigatorioP, &DataDocumentoObrigatorioP,
    &HistoricoObrigatorioP, &FormaObrigatorioP, &ContaObrigatorioP, &PrincipalObrigaP, &SecundarioObrigaP;
extern bool &ExibirSaldo, &ExibirFornecedor, &ExibirPrecoCusto, &ExibirPrecoRevenda, &ExibirPrecoPromocaoRevenda;
extern bool &CompraAlteraEstoqueFornecedor, &MovimentoExigirLote, &ConfirmaExclusao, &ConfirmaExclusaoComSenha,
    &NumeracaoAutomatica, &ObrigatorioLancarDiferenca, &MudaDiaUtil, &SaidaInternaPrecoCusto,
    &SaidaInternaPrecoVenda, &PedidoImprimeEmissao, &EstoqueGrupoObrigatorio, &EstoqueSubGrupoObrigatorio,
    &AbateDescontoComissao, &UltimoPrecoVenda, &ClienteVendaObrigaCadastro, &VisivelDestinatario,
    &NotaFiscalComFantasia, &NotaFiscalCodigoBarra, &EstoqueAvisoSaldo, &EstoqueNegativo, &UsoNaturezaProduto,
    &EstoqueAvisoAbaixoMinimo, &MetodoCalculoCustoMedio, &ReferenciaRodape, &CustoMudaValor, &CompraMudaValor;
extern bool &ConverterDolar;
extern bool &EstoqueIcmsSubstituicao;
extern bool &VisivelPrecoVenda, &VisivelPrecoCompra, &VisivelPrecoCusto, &VisivelPrecoRevenda,
    &VisivelPrecoPromocao, &VisivelPrecoPromocaoRevenda;
extern bool &OsAlterarInicioServico, &OsAlterarFimServico, &ExisteSerie;
extern bool &SemConferenciaGrandeTotal;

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
