/*
 * Copies the register's settings out of the hub into plain structures, one function for each
 * source. Terminal options, network options and rights are asked of the hub key by key; the
 * remaining settings come as text from one row of configgrl in the local database. The results are
 * snapshots: a setting changed later shows only after the functions are called again.
 */
#include "pos/caixa_configuracao.h"

#include "shared/proceda.h"

TOpcoesTerminalCaixa LerOpcoesTerminalCaixa(const TFormProceda& p, bool grupoCaixa) {
  // The key text has to match the stored option's name, while the member on the left is only where
  // the answer goes; renaming one does not rename the other.
  auto o = [&p](const char* chave) { return p.EhConfigLocal(QString::fromUtf8(chave)); };
  TOpcoesTerminalCaixa t;
  t.caixaexigeconfirmacao = o("caixaexigeconfirmacao");
  t.caixaimprimetroco = o("caixaimprimetroco");
  t.caixadescontototalvisivel = o("caixadescontototalvisivel");
  t.caixaexpedicaofiscal = o("caixaexpedicaofiscal");
  t.caixanumeroenvelopeobriga = o("caixanumeroenvelopeobriga");
  t.CaixaOperadorVendedor = o("CaixaOperadorVendedor");
  t.PromocaoDesconto = o("PromocaoDesconto");
  t.CaixaPedeCodFab = o("CaixaPedeCodFab");
  t.BalcaoVerOrcamentoCapturar = o("BalcaoVerOrcamentoCapturar");
  t.convorcsemapagarprepedido = o("convorcsemapagarprepedido");
  t.GrPagamentoPrecoPercentual = o("GrPagamentoPrecoPercentual");
  t.ExibirLimite = o("ExibirLimite");
  t.escreveobs = o("escreveobs");
  t.FormaPagamentoObrigatorio = o("FormaPagamentoObrigatorio");
  t.LancarAutomatico = o("LancarAutomatico");
  t.ImprimeDadosClienteMI = o("ImprimeDadosClienteMI");
  t.UsarMetroCubico = o("UsarMetroCubico");
  t.Delivery = o("Delivery");
  t.ImprimirDelivery = o("ImprimirDelivery");
  t.PagamentoDesconto = o("PagamentoDesconto");
  t.CapturarPrePedidoVisivel = o("CapturarPrePedidoVisivel");
  t.capturarorcamento = o("capturarorcamento");
  t.EnviarPagamentosAvista = o("EnviarPagamentosAvista");
  t.MouseVisivel = o("MouseVisivel");
  t.CalculadoraVisivel = o("CalculadoraVisivel");
  t.CaixaEmitirOrcamento = o("CaixaEmitirOrcamento");
  t.CapturarOrdemServicoVisivel = o("CapturarOrdemServicoVisivel");
  // For the other modules these two members keep the defaults of TOpcoesTerminalCaixa, whatever
  // the terminal has configured.
  if (grupoCaixa) {
    t.PerguntaImprimeSimples = o("PerguntaImprimeSimples");
    t.CaixaAlternaPreco = o("CaixaAlternaPreco");
  }
  t.FiguraRandomica = o("FiguraRandomica");
  t.mostrefotoproduto = o("mostrefotoproduto");
  t.integrarcupomtxt = o("integrarcupomtxt");
  t.displaytorregertec = o("displaytorregertec");
  return t;
}

// These keys go through OpcaoAtiva, not the EhConfigLocal used for the terminal options, so an
// option moved between the two groups needs its call changed too.
TOpcoesRedeCaixa LerOpcoesRedeCaixa(TFormProceda& p) {
  TOpcoesRedeCaixa r;
  r.caixavendasemserial = p.OpcaoAtiva(QStringLiteral("caixavendasemserial"));
  r.caixausarvendedorcliente = p.OpcaoAtiva(QStringLiteral("caixausarvendedorcliente"));
  r.caixabalcaovendedorclientefixo = p.OpcaoAtiva(QStringLiteral("caixabalcaovendedorclientefixo"));
  r.caixavendaexibirempresa = p.OpcaoAtiva(QStringLiteral("caixavendaexibirempresa"));
  return r;
}

// Rights are looked up by name for the user the hub holds at this moment, so they have to be read
// again when another user takes over.
TDireitosCaixa LerDireitosCaixa(TFormProceda& p) {
  TDireitosCaixa d;
  d.AutorizaPagamentoPessoaFisica = p.TemDireito(QStringLiteral("AutorizaPagamentoPessoaFisica"));
  d.CaixaAbortarVenda = p.TemDireito(QStringLiteral("CaixaAbortarVenda"));
  d.CaixaExcluirItem = p.TemDireito(QStringLiteral("CaixaExcluirItem"));
  return d;
}

TAjustesTerminalCaixa LerAjustesTerminalCaixa(TFormProceda& p) {
  TAjustesTerminalCaixa a;
  TConsulta q(&p.VarnelLocal, QStringLiteral("ConfigFree"));
  // The || matters: Eof is asked only once the query has opened. Either way out returns the
  // structure with its defaults.
  if (!p.AbreQuery(q, &p.VarnelLocal, QStringLiteral("select * from configgrl limit 0,1"), false) || q.Eof())
    return a;
  // A column that the local table lacks reads as an empty string, so a terminal with an older
  // configgrl still opens. The caller cannot tell a missing column from an empty one.
  auto c = [&q](const char* coluna) {
    const auto campo = q.FindField(QString::fromUtf8(coluna));
    return campo ? campo->AsString() : QString();
  };
  a.LeitorPorta = c("LeitorPorta");
  a.LeitorBaudrate = c("LeitorBaudrate");
  a.LeitorDataBits = c("LeitorDatabits");
  a.LeitorStopBits = c("LeitorStopbits");
  a.LeitorSerial = c("LeitorSerial");
  a.OrdemProdutos = c("OrdemProdutos");
  a.TipoPrecoAplicar = c("TipoPrecoAplicar");
  a.PagamentoExcessao = c("PagamentoExcessao");
  a.FormaPagamentoComprovante = c("FormaPagamentoComprovante");
  a.PerLiberacaoLimiteCredito = c("PerLiberacaoLimiteCredito");
  a.FormaPagamentoDias = c("FormaPagamentoDias");
  a.FormaPagamentoSenha = c("FormaPagamentoSenha");
  a.FormaPagamentoPessoaFisica = c("FormaPagamentoPessoaFisica");
  a.UltimaVenda = c("UltimaVenda");
  a.CaixaCliente = c("CaixaCliente");
  a.CaixaVendedor = c("CaixaVendedor");
  a.PafVendaPad = c("PafVendaPad");
  a.Balanca = c("Balanca");
  a.CodigoPesagemAutomatico = c("CodigoPesagemAutomatico");
  a.CaixaPapel = c("CaixaPapel");
  a.PortaFiscal = c("PortaFiscal");
  return a;
}
