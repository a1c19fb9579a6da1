#include "shared/dados/configuracao.h"

#include "shared/rotinas_numero.h"

TConfiguracao& Configuracao() {
  static TConfiguracao configuracao;
  return configuracao;
}

int& ViaTef = Configuracao().Terminal.ViaTef;
QString& TipoTef = Configuracao().Terminal.TipoTef;
QString& ConcentradorModelo = Configuracao().Terminal.ConcentradorModelo;
QString& ConcentradorPorta = Configuracao().Terminal.ConcentradorPorta;
bool& NumeracaoMultiEmpresa = Configuracao().Terminal.NumeracaoMultiEmpresa;
bool& ObrigatorioLancarSerial = Configuracao().Terminal.ObrigatorioLancarSerial;
bool& ReceberMensagemExisteBoleto = Configuracao().Terminal.ReceberMensagemExisteBoleto;
QString& ChaveEadPublica = Configuracao().Terminal.ChaveEadPublica;
QString& ChaveEadPrivada = Configuracao().Terminal.ChaveEadPrivada;
QString& LaudoPaf = Configuracao().Terminal.LaudoPaf;
QString& ReplicacaoAtiva = Configuracao().Terminal.ReplicacaoAtiva;
QString& FormaPagamentoValeTroco = Configuracao().Terminal.FormaPagamentoValeTroco;
QString& LeitorPorta = Configuracao().Terminal.LeitorPorta;
QString& MelvoraPerfil = Configuracao().Terminal.MelvoraPerfil;
QString& MicroTerminal = Configuracao().Terminal.MicroTerminal;
QString& MicroTerminalTimeOut = Configuracao().Terminal.MicroTerminalTimeOut;
int& MicroTerminalQtde = Configuracao().Terminal.MicroTerminalQtde;
QString& ImpressoraPadraoLocal = Configuracao().Terminal.ImpressoraPadraoLocal;
QString& ImpressoraPadraoPreConta = Configuracao().Terminal.ImpressoraPadraoPreConta;
QString& PreContaPapel = Configuracao().Terminal.PreContaPapel;
QString& CodigoFilizola = Configuracao().Terminal.CodigoFilizola;
QString& CodigoToledo = Configuracao().Terminal.CodigoToledo;
QString& CodigoPesagemAutomatico = Configuracao().Terminal.CodigoPesagemAutomatico;
int& PortaBalanca = Configuracao().Terminal.PortaBalanca;
int& BalancaPorta = Configuracao().Terminal.BalancaPorta;
int& BalancaBaudrate = Configuracao().Terminal.BalancaBaudrate;
int& BalancaDataBits = Configuracao().Terminal.BalancaDataBits;
int& BalancaParity = Configuracao().Terminal.BalancaParity;
QString& Balanca = Configuracao().Terminal.Balanca;
QString& MetodoAproximacao = Configuracao().Terminal.MetodoAproximacao;
bool& PagamentoFormaDefinida = Configuracao().Terminal.PagamentoFormaDefinida;
QString& TituloCaixa = Configuracao().Terminal.TituloCaixa;
QString& CaixaPapel = Configuracao().Terminal.CaixaPapel;
QString& CaixaForma2 = Configuracao().Terminal.CaixaForma2;
QString& CaixaForma3 = Configuracao().Terminal.CaixaForma3;
QString& CaixaForma4 = Configuracao().Terminal.CaixaForma4;
QString& PortaFiscal = Configuracao().Terminal.PortaFiscal;
QString& PortaFiscalNome = Configuracao().Terminal.PortaFiscalNome;
QString& Fiscal01 = Configuracao().Terminal.Fiscal01;
QString& Fiscal02 = Configuracao().Terminal.Fiscal02;
QString& Fiscal03 = Configuracao().Terminal.Fiscal03;
QString& Fiscal04 = Configuracao().Terminal.Fiscal04;
QString& FormaPagamentoTroca = Configuracao().Terminal.FormaPagamentoTroca;
QString& ImpressoraFiscal = Configuracao().Terminal.ImpressoraFiscal;
TConexao*& ConexaoFormaPagamento = Configuracao().Terminal.ConexaoFormaPagamento;
bool& AlertaSaldoNegativo = Configuracao().Terminal.AlertaSaldoNegativo;
bool& ApagaOrcamentoCapturado = Configuracao().Terminal.ApagaOrcamentoCapturado;
bool& PagamentoPrecoPercentual = Configuracao().Terminal.PagamentoPrecoPercentual;
bool& DisplayTorreGertec = Configuracao().Terminal.DisplayTorreGertec;
bool& UsoTouchScreen = Configuracao().Terminal.UsoTouchScreen;
bool& ComissaoProduto = Configuracao().Terminal.ComissaoProduto;
bool& BackupAutomatico = Configuracao().Terminal.BackupAutomatico;
bool& ImprimeAmarelo = Configuracao().Terminal.ImprimeAmarelo;
bool& ExisteGaveta = Configuracao().Terminal.ExisteGaveta;
bool& ImprimeNumVenCupom = Configuracao().Terminal.ImprimeNumVenCupom;
bool& ModuloAuxiliar = Configuracao().Terminal.ModuloAuxiliar;

QString& TiposEntradaEstoque = Configuracao().Empresa.TiposEntradaEstoque;
QString& TiposSaidaEstoque = Configuracao().Empresa.TiposSaidaEstoque;
QString& TiposSemEstoque = Configuracao().Empresa.TiposSemEstoque;
QString& TabelasCarga = Configuracao().Empresa.TabelasCarga;
bool& VerificarSerieImpressora = Configuracao().Empresa.VerificarSerieImpressora;
double& PercentualDevolucaoConsignacao = Configuracao().Empresa.PercentualDevolucaoConsignacao;
double& PercentualMenorPreco = Configuracao().Empresa.PercentualMenorPreco;
double& DescontoMaximo = Configuracao().Empresa.DescontoMaximo;
double& LucroMinimoVenda = Configuracao().Empresa.LucroMinimoVenda;
double& BoletoValor = Configuracao().Empresa.BoletoValor;
QString& TipoClinica = Configuracao().Empresa.TipoClinica;
QString& UnidadeInteira = Configuracao().Empresa.UnidadeInteira;
QString& TipoOrdenacao = Configuracao().Empresa.TipoOrdenacao;
QString& TipoImpressao = Configuracao().Empresa.TipoImpressao;
QString& TipoConversao = Configuracao().Empresa.TipoConversao;
QString& Natureza = Configuracao().Empresa.Natureza;
QString& FormulaCalculo = Configuracao().Empresa.FormulaCalculo;
QString& FormulaCalculoPro = Configuracao().Empresa.FormulaCalculoPro;
QString& FormulaCalculoProRev = Configuracao().Empresa.FormulaCalculoProRev;
QString& ServicoMemo = Configuracao().Empresa.ServicoMemo;
QString& PedidoMemo = Configuracao().Empresa.PedidoMemo;
QString& OrcamentoMemo = Configuracao().Empresa.OrcamentoMemo;
QString& PrePedidoMemo = Configuracao().Empresa.PrePedidoMemo;
QString& VendaMemo = Configuracao().Empresa.VendaMemo;
int& DescartarDigitos = Configuracao().Empresa.DescartarDigitos;
int& NotaFiscalQtdeItens = Configuracao().Empresa.NotaFiscalQtdeItens;
int& DiasAtrasoBloqueio = Configuracao().Empresa.DiasAtrasoBloqueio;
int& MelvoraQtdeMaximaItens = Configuracao().Empresa.MelvoraQtdeMaximaItens;
QString& ClientePadrao = Configuracao().Empresa.ClientePadrao;
QString& VendaClientePadrao = Configuracao().Empresa.VendaClientePadrao;
QString& AtividadeBloqueio = Configuracao().Empresa.AtividadeBloqueio;
QString& Obs1 = Configuracao().Empresa.Obs1;
QString& Obs2 = Configuracao().Empresa.Obs2;
QString& Obs3 = Configuracao().Empresa.Obs3;
QString& Obs4 = Configuracao().Empresa.Obs4;
QString& Obs5 = Configuracao().Empresa.Obs5;
QString& Obs6 = Configuracao().Empresa.Obs6;
QString& CnpjConfiguracao = Configuracao().Empresa.CnpjConfiguracao;
QString& TituloVenda = Configuracao().Empresa.TituloVenda;
QString& TituloCompra = Configuracao().Empresa.TituloCompra;
QString& TituloGrade1 = Configuracao().Empresa.TituloGrade1;
QString& TituloGrade2 = Configuracao().Empresa.TituloGrade2;
QString& TituloOrcamento = Configuracao().Empresa.TituloOrcamento;
QString& TituloEntInterna = Configuracao().Empresa.TituloEntInterna;
QString& TituloPedido = Configuracao().Empresa.TituloPedido;
QString& TituloSaiInterna = Configuracao().Empresa.TituloSaiInterna;
QString& TituloDevCliente = Configuracao().Empresa.TituloDevCliente;
QString& TituloDevFornecedor = Configuracao().Empresa.TituloDevFornecedor;
QString& TituloOrdemServico = Configuracao().Empresa.TituloOrdemServico;
QString& IssPadrao = Configuracao().Empresa.IssPadrao;
QString& NomeExtra1 = Configuracao().Empresa.NomeExtra1;
QString& NomeExtra2 = Configuracao().Empresa.NomeExtra2;
QString& NomeExtra3 = Configuracao().Empresa.NomeExtra3;
QString& NomePrecoVenda = Configuracao().Empresa.NomePrecoVenda;
QString& NomePrecoPromocao = Configuracao().Empresa.NomePrecoPromocao;
QString& NomePrecoRevenda = Configuracao().Empresa.NomePrecoRevenda;
QString& NomePrecoPromocaoRevenda = Configuracao().Empresa.NomePrecoPromocaoRevenda;
QString& FormaPagamentoFidelidade = Configuracao().Empresa.FormaPagamentoFidelidade;
QString& CartaoPrincipal = Configuracao().Empresa.CartaoPrincipal;
QString& CartaoSecundario = Configuracao().Empresa.CartaoSecundario;
QString& NomeNif = Configuracao().Empresa.NomeNif;
QString& ClienteExtra1 = Configuracao().Empresa.ClienteExtra1;
QString& ClienteExtra2 = Configuracao().Empresa.ClienteExtra2;
QString& VendaCustoPrincipal = Configuracao().Empresa.VendaCustoPrincipal;
QString& VendaCustoSecundario = Configuracao().Empresa.VendaCustoSecundario;
QString& VendaFormaPagamento = Configuracao().Empresa.VendaFormaPagamento;
QString& VendaContaCliente = Configuracao().Empresa.VendaContaCliente;
QString& VendaVendedor = Configuracao().Empresa.VendaVendedor;
QString& CompraCustoPrincipal = Configuracao().Empresa.CompraCustoPrincipal;
QString& CompraCustoSecundario = Configuracao().Empresa.CompraCustoSecundario;
QString& CompraFormaPagamento = Configuracao().Empresa.CompraFormaPagamento;
QString& CompraContaCliente = Configuracao().Empresa.CompraContaCliente;
QString& CompraVendedor = Configuracao().Empresa.CompraVendedor;
QString& Parcela1 = Configuracao().Empresa.Parcela1;
QString& Parcela2 = Configuracao().Empresa.Parcela2;
QString& Parcela3 = Configuracao().Empresa.Parcela3;
QString& Parcela4 = Configuracao().Empresa.Parcela4;
QString& Parcela5 = Configuracao().Empresa.Parcela5;
QString& Parcela6 = Configuracao().Empresa.Parcela6;
QString& MultaAtraso = Configuracao().Empresa.MultaAtraso;
QString& PastaUsoTablet = Configuracao().Empresa.PastaUsoTablet;
bool& MelvoraBaixaFichaTecnica = Configuracao().Empresa.MelvoraBaixaFichaTecnica;
bool& CfopObrigatorio = Configuracao().Empresa.CfopObrigatorio;
bool& ProducaoAlteraCustoEstoque = Configuracao().Empresa.ProducaoAlteraCustoEstoque;
bool& MelvoraCustoAutomatico = Configuracao().Empresa.MelvoraCustoAutomatico;
bool& TerminalImpAutomatica = Configuracao().Empresa.TerminalImpAutomatica;
bool& ServicoOpcionalAtivo = Configuracao().Empresa.ServicoOpcionalAtivo;
bool& NotaFiscalUnificada = Configuracao().Empresa.NotaFiscalUnificada;
bool& PrincipalObrigaR = Configuracao().Empresa.PrincipalObrigaR;
bool& SecundarioObrigaR = Configuracao().Empresa.SecundarioObrigaR;
bool& ClienteObrigatorioR = Configuracao().Empresa.ClienteObrigatorioR;
bool& NumeroChequeObrigatorioR = Configuracao().Empresa.NumeroChequeObrigatorioR;
bool& DocumentoObrigatorioR = Configuracao().Empresa.DocumentoObrigatorioR;
bool& DataDocumentoObrigatorioR = Configuracao().Empresa.DataDocumentoObrigatorioR;
bool& HistoricoObrigatorioR = Configuracao().Empresa.HistoricoObrigatorioR;
bool& FormaObrigatorioR = Configuracao().Empresa.FormaObrigatorioR;
bool& ContaObrigatorioR = Configuracao().Empresa.ContaObrigatorioR;
bool& ClienteObrigatorioP = Configuracao().Empresa.ClienteObrigatorioP;
bool& NumeroChequeObrigatorioP = Configuracao().Empresa.NumeroChequeObrigatorioP;
bool& DocumentoObrigatorioP = Configuracao().Empresa.DocumentoObrigatorioP;
bool& DataDocumentoObrigatorioP = Configuracao().Empresa.DataDocumentoObrigatorioP;
bool& HistoricoObrigatorioP = Configuracao().Empresa.HistoricoObrigatorioP;
bool& FormaObrigatorioP = Configuracao().Empresa.FormaObrigatorioP;
bool& ContaObrigatorioP = Configuracao().Empresa.ContaObrigatorioP;
bool& PrincipalObrigaP = Configuracao().Empresa.PrincipalObrigaP;
bool& SecundarioObrigaP = Configuracao().Empresa.SecundarioObrigaP;
bool& ExibirSaldo = Configuracao().Empresa.ExibirSaldo;
bool& ExibirFornecedor = Configuracao().Empresa.ExibirFornecedor;
bool& ExibirPrecoCusto = Configuracao().Empresa.ExibirPrecoCusto;
bool& ExibirPrecoRevenda = Configuracao().Empresa.ExibirPrecoRevenda;
bool& ExibirPrecoPromocaoRevenda = Configuracao().Empresa.ExibirPrecoPromocaoRevenda;
bool& CompraAlteraEstoqueFornecedor = Configuracao().Empresa.CompraAlteraEstoqueFornecedor;
bool& MovimentoExigirLote = Configuracao().Empresa.MovimentoExigirLote;
bool& ConfirmaExclusao = Configuracao().Empresa.ConfirmaExclusao;
bool& ConfirmaExclusaoComSenha = Configuracao().Empresa.ConfirmaExclusaoComSenha;
bool& NumeracaoAutomatica = Configuracao().Empresa.NumeracaoAutomatica;
bool& ObrigatorioLancarDiferenca = Configuracao().Empresa.ObrigatorioLancarDiferenca;
bool& MudaDiaUtil = Configuracao().Empresa.MudaDiaUtil;
bool& SaidaInternaPrecoCusto = Configuracao().Empresa.SaidaInternaPrecoCusto;
bool& SaidaInternaPrecoVenda = Configuracao().Empresa.SaidaInternaPrecoVenda;
bool& PedidoImprimeEmissao = Configuracao().Empresa.PedidoImprimeEmissao;
bool& EstoqueGrupoObrigatorio = Configuracao().Empresa.EstoqueGrupoObrigatorio;
bool& EstoqueSubGrupoObrigatorio = Configuracao().Empresa.EstoqueSubGrupoObrigatorio;
bool& AbateDescontoComissao = Configuracao().Empresa.AbateDescontoComissao;
bool& UltimoPrecoVenda = Configuracao().Empresa.UltimoPrecoVenda;
bool& ClienteVendaObrigaCadastro = Configuracao().Empresa.ClienteVendaObrigaCadastro;
bool& VisivelDestinatario = Configuracao().Empresa.VisivelDestinatario;
bool& NotaFiscalComFantasia = Configuracao().Empresa.NotaFiscalComFantasia;
bool& NotaFiscalCodigoBarra = Configuracao().Empresa.NotaFiscalCodigoBarra;
bool& EstoqueAvisoSaldo = Configuracao().Empresa.EstoqueAvisoSaldo;
bool& EstoqueNegativo = Configuracao().Empresa.EstoqueNegativo;
bool& UsoNaturezaProduto = Configuracao().Empresa.UsoNaturezaProduto;
bool& EstoqueAvisoAbaixoMinimo = Configuracao().Empresa.EstoqueAvisoAbaixoMinimo;
bool& MetodoCalculoCustoMedio = Configuracao().Empresa.MetodoCalculoCustoMedio;
bool& ReferenciaRodape = Configuracao().Empresa.ReferenciaRodape;
bool& CustoMudaValor = Configuracao().Empresa.CustoMudaValor;
bool& CompraMudaValor = Configuracao().Empresa.CompraMudaValor;
bool& ConverterDolar = Configuracao().Empresa.ConverterDolar;
bool& EstoqueIcmsSubstituicao = Configuracao().Empresa.EstoqueIcmsSubstituicao;
bool& VisivelPrecoVenda = Configuracao().Empresa.VisivelPrecoVenda;
bool& VisivelPrecoCompra = Configuracao().Empresa.VisivelPrecoCompra;
bool& VisivelPrecoCusto = Configuracao().Empresa.VisivelPrecoCusto;
bool& VisivelPrecoRevenda = Configuracao().Empresa.VisivelPrecoRevenda;
bool& VisivelPrecoPromocao = Configuracao().Empresa.VisivelPrecoPromocao;
bool& VisivelPrecoPromocaoRevenda = Configuracao().Empresa.VisivelPrecoPromocaoRevenda;
bool& OsAlterarInicioServico = Configuracao().Empresa.OsAlterarInicioServico;
bool& OsAlterarFimServico = Configuracao().Empresa.OsAlterarFimServico;
bool& ExisteSerie = Configuracao().Empresa.ExisteSerie;
bool& SemConferenciaGrandeTotal = Configuracao().Empresa.SemConferenciaGrandeTotal;

namespace {

int inteiroConfig(const QString& texto) { return int(RotinasNumero::TextoParaInteiro(texto)); }

}  // namespace

QString NomePortaFiscal(const QString& porta) {
  return porta == QLatin1String("-1") ? QStringLiteral("Emul") : QStringLiteral("COM") + porta;
}

QString MascaraFinanceira(const QString& decimais, const QString& atual) {
  switch (inteiroConfig(decimais)) {
    case 0:
      return QStringLiteral("#,##0");
    case 2:
      return QStringLiteral("#,##0.00");
    case 3:
      return QStringLiteral("#,##0.000");
    case 4:
      return QStringLiteral("#,##0.0000");
    default:
      return atual;
  }
}

double DescontoEmVigor(double doUsuario, double daEmpresa) { return doUsuario > 0 ? doUsuario : daEmpresa; }

int IntervaloReplicacao(const QString& segundos) {
  const double s = RotinasNumero::NumeroOuPadrao(segundos, QStringLiteral("60"));
  return int((s > 0 ? s : 60) * 1000);
}

int PrimeiroDigito(const QString& texto) { return inteiroConfig(texto.left(1)); }
