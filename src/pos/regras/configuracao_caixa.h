// The register's settings as one value, read once when the register opens
// (pos/caixa_configuracao.h reads it): the terminal options, the
// terminal's own settings row, the network options and the logged user's
// rights the register tests while it is open.
#pragma once

#include <QString>

struct TOpcoesTerminalCaixa {
  bool caixaexigeconfirmacao = false, caixaimprimetroco = false, caixadescontototalvisivel = false,
       caixaexpedicaofiscal = false, caixanumeroenvelopeobriga = false, CaixaOperadorVendedor = false,
       PromocaoDesconto = false, CaixaPedeCodFab = false, BalcaoVerOrcamentoCapturar = false,
       convorcsemapagarprepedido = false, GrPagamentoPrecoPercentual = false, ExibirLimite = false,
       escreveobs = false, FormaPagamentoObrigatorio = false, LancarAutomatico = false,
       ImprimeDadosClienteMI = false, UsarMetroCubico = false, Delivery = false, ImprimirDelivery = false,
       PagamentoDesconto = false, CapturarPrePedidoVisivel = false, capturarorcamento = false,
       EnviarPagamentosAvista = false, MouseVisivel = false, CalculadoraVisivel = false,
       CaixaEmitirOrcamento = false, CapturarOrdemServicoVisivel = false, PerguntaImprimeSimples = false,
       CaixaAlternaPreco = false, FiguraRandomica = false, mostrefotoproduto = false, integrarcupomtxt = false,
       displaytorregertec = false;
};

// Columns of the terminal's `configgrl` row; NULL reads as empty.
struct TAjustesTerminalCaixa {
  QString LeitorPorta, LeitorBaudrate, LeitorDataBits, LeitorStopBits, LeitorSerial, OrdemProdutos,
      TipoPrecoAplicar, PagamentoExcessao, FormaPagamentoComprovante, PerLiberacaoLimiteCredito,
      FormaPagamentoDias, FormaPagamentoSenha, FormaPagamentoPessoaFisica, UltimaVenda, CaixaCliente,
      CaixaVendedor, PafVendaPad, Balanca, CodigoPesagemAutomatico, CaixaPapel, PortaFiscal;
};

struct TOpcoesRedeCaixa {
  bool caixavendasemserial = false, caixausarvendedorcliente = false, caixabalcaovendedorclientefixo = false,
       caixavendaexibirempresa = false;
};

struct TDireitosCaixa {
  bool AutorizaPagamentoPessoaFisica = false, CaixaAbortarVenda = false, CaixaExcluirItem = false;
};

struct TConfiguracaoCaixa {
  TOpcoesTerminalCaixa Terminal;
  TAjustesTerminalCaixa Ajustes;
  TOpcoesRedeCaixa Rede;
  // Read only when the opening was not refused.
  TDireitosCaixa Direitos;
};
