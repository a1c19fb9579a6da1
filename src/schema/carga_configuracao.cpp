// The terminal and company configuration loaders of the schema data module.
#include "schema/carga_configuracao.h"

#include <QFileInfo>

#include <algorithm>

#include "platform/dispositivos_restaurante.h"
#include "schema/generico_db.h"
#include "shared/dinheiro_venda.h"
#include "shared/localizar.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// --- terminal ---------------------------------------------------------------
int ViaTef = 0;
QString TipoTef, ConcentradorModelo, ConcentradorPorta;
bool NumeracaoMultiEmpresa = false, ObrigatorioLancarSerial = false, ReceberMensagemExisteBoleto = false;
QString ChaveEadPublica, ChaveEadPrivada, LaudoPaf;
QString ReplicacaoAtiva = QStringLiteral("0");
QString FormaPagamentoValeTroco, LeitorPorta, MelvoraPerfil, MicroTerminal, MicroTerminalTimeOut;
int MicroTerminalQtde = 0;
QString ImpressoraPadraoLocal, ImpressoraPadraoPreConta, PreContaPapel;
QString CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico;
int PortaBalanca = 0, BalancaPorta = 0, BalancaBaudrate = 0, BalancaDataBits = 0, BalancaParity = 0;
QString Balanca, MetodoAproximacao;
bool PagamentoFormaDefinida = false;
QString TituloCaixa, CaixaPapel, CaixaForma2, CaixaForma3, CaixaForma4;
QString PortaFiscal, PortaFiscalNome;
QString Fiscal01, Fiscal02, Fiscal03, Fiscal04, FormaPagamentoTroca;
QString ImpressoraFiscal;
TConexao* ConexaoFormaPagamento = nullptr;
bool AlertaSaldoNegativo = false, ApagaOrcamentoCapturado = false, PagamentoPrecoPercentual = false,
     DisplayTorreGertec = false, UsoTouchScreen = false, ComissaoProduto = false, BackupAutomatico = false,
     ImprimeAmarelo = false, ExisteGaveta = false, ImprimeNumVenCupom = false;
bool ModuloAuxiliar = false;

// --- company ----------------------------------------------------------------
QString TiposEntradaEstoque, TiposSaidaEstoque, TiposSemEstoque, TabelasCarga;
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
QString NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda, NomePrecoPromocaoRevenda;
QString FormaPagamentoFidelidade;
QString CartaoPrincipal, CartaoSecundario, NomeNif, ClienteExtra1, ClienteExtra2;
QString VendaCustoPrincipal, VendaCustoSecundario, VendaFormaPagamento, VendaContaCliente, VendaVendedor;
QString CompraCustoPrincipal, CompraCustoSecundario, CompraFormaPagamento, CompraContaCliente, CompraVendedor;
QString Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6;
QString MultaAtraso, PastaUsoTablet;
bool MelvoraBaixaFichaTecnica = false, CfopObrigatorio = false, ProducaoAlteraCustoEstoque = false,
     MelvoraCustoAutomatico = false;
bool TerminalImpAutomatica = false, ServicoOpcionalAtivo = true, NotaFiscalUnificada = false;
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
bool ConverterDolar = false, EstoqueIcmsSubstituicao = false;
bool VisivelPrecoVenda = false, VisivelPrecoCompra = false, VisivelPrecoCusto = false, VisivelPrecoRevenda = false,
     VisivelPrecoPromocao = false, VisivelPrecoPromocaoRevenda = false;
bool OsAlterarInicioServico = false, OsAlterarFimServico = false, ExisteSerie = false;
bool SemConferenciaGrandeTotal = false;

std::function<void()> RecriarImpressoraFiscal;

namespace {

using N = RotinasNumero;

// The installation's signing key pair and certification report number.
// An RSA pair: the modulus (public) and the private exponent; the public
// exponent is 65537.
const char kChaveEadPublica[] =
    "C7E6FAB9634478BAD983A46310657D94811F5330A0AE0270C2BA0E18301F1E10"
    "DF1597A1492C810B2FF66D0361814FC74D4DD5674C5B634F592D4D50403FA605"
    "05DDE80254791BFB96A0405877521A3F8088C39777DAA88130C12A89BF6A9097"
    "7DBBBEA405A622AC0AED08E831CB9C5955D7B9C4B62B39BFA17EEB8E18A35513";
const char kChaveEadPrivada[] =
    "9CCFD28AAF163D66C5CE809BBD76FFE608CC5BE3DF87E11E3782E01F955033B3"
    "A46C39C029B8A199F70BE6442AAED7B84E29EA67D7FC30914431475ED6A79741"
    "21B707DF6F00D4C9ABB312C5A0F6E20A34680C44882F344C287042A9C28F2C49"
    "1D3B914064E2A1F9654B21FA3453D0C990F0021F9A1B09C121E059547264A5A1";
const char kLaudoPaf[] = "VRN0460001";

// The text of a column of the open row; empty when the query is on no row
// or the table has no such column.
QString campo(const TConsulta& q, const char* nome) {
  if (!q.Active() || q.Eof()) return QString();
  const auto f = q.FindField(QLatin1String(nome));
  return f ? f->AsString() : QString();
}

// Text settings read as stored, in order.
struct TextoGuardado {
  QString* alvo;
  const char* coluna;
};
void lerComoGuardado(const TConsulta& q, std::initializer_list<TextoGuardado> lista) {
  for (const TextoGuardado& t : lista) *t.alvo = campo(q, t.coluna);
}

int inteiro(const QString& texto) { return int(N::TextoParaInteiro(texto)); }

bool rede(const char* chave) { return FormProceda->OpcaoAtiva(QLatin1String(chave)); }
bool local(const char* chave) { return FormProceda->EhConfigLocal(QLatin1String(chave)); }

// A configured label, or the currency symbol followed by the tier's name.
QString rotuloPreco(const QString& configurado, const char* tier) {
  return configurado.isEmpty() ? FormProceda->Moeda.Text + QLatin1String(tier) : configurado;
}

// A number in the money format with the configured decimals.
QString formatado(const QString& texto) {
  return N::TextoAgrupado(N::TextoParaValor(texto), N::DecimaisConfigurados(), 15);
}

}  // namespace

QString NomePortaFiscal(const QString& porta) {
  return porta == QLatin1String("-1") ? QStringLiteral("Emul") : QStringLiteral("COM") + porta;
}

QString MascaraFinanceira(const QString& decimais, const QString& atual) {
  switch (inteiro(decimais)) {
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
  const double s = N::NumeroOuPadrao(segundos, QStringLiteral("60"));
  return int((s > 0 ? s : 60) * 1000);
}

int PrimeiroDigito(const QString& texto) { return inteiro(texto.left(1)); }

// ---------------------------------------------------------------------------
// Terminal

void TGenericoDb::SetConfiguracaoLocal() {
  TFormProceda& p = *FormProceda;
  p.ListarImpressoras();

  TConsulta q(&p.VarnelLocal);
  p.AbreQuery(q, &p.VarnelLocal, QStringLiteral("select * from configgrl limit 0,1"), false);
  const auto c = [&](const char* nome) { return campo(q, nome); };

  ViaTef = inteiro(c("viatef"));
  lerComoGuardado(q, {
      {&TipoTef, "TipoTef"},
      {&ConcentradorModelo, "ConcentradorModelo"},
      {&ConcentradorPorta, "ConcentradorPorta"},
  });
  NumeracaoMultiEmpresa = rede("numeracaomultiempresa");
  p.NumeracaoPorEmpresa = NumeracaoMultiEmpresa;
  ObrigatorioLancarSerial = rede("obrigatoriolancarserial");
  ReceberMensagemExisteBoleto = rede("recebermensagemexisteboleto");
  ChaveEadPublica = QLatin1String(kChaveEadPublica);
  ChaveEadPrivada = QLatin1String(kChaveEadPrivada);
  LaudoPaf = QLatin1String(kLaudoPaf);

  // Replication: this terminal works on its own server and sends its
  // statements to the remote one.
  // Only a remote address actually read counts: a table that cannot be
  // read does not switch replication on.
  ReplicacaoAtiva = QStringLiteral("0");
  TConsulta endereco(&p.VarnelLocal);
  if (p.AbreQuery(endereco, &p.VarnelLocal, QStringLiteral("select recno from ipsincronia limit 0,1"), false) &&
      !endereco.Eof()) {
    ReplicacaoAtiva = QStringLiteral("1");
    p.TipoMicro.Text = QStringLiteral("UNICO");
    p.VarnelRede.HostName = p.VarnelLocal.HostName;
    p.VarnelRede.Password = p.VarnelLocal.Password;
    QString primeiro;
    LocalizarCampos(QStringLiteral("ipsincronia"), p.VarnelLocal, QString(), QString(),
                    QStringLiteral("ipdatabase,ipservidor,login,senha"), QString(), primeiro);
    if (Variaveis) {
      Variaveis->ReplicacaoDataBaseRemota = CampoRetorno1;
      Variaveis->ReplicacaoHostName = CampoRetorno2;
      Variaveis->ReplicacaoUser = CampoRetorno3;
      Variaveis->ReplicacaPassword = CampoRetorno4;
    }
    p.TempoReplicacao.setInterval(IntervaloReplicacao(c("temporeplicacao")));
  }
  p.ReplicacaoLigada = ReplicacaoAtiva == QLatin1String("1");

  // The date of the latest sale.
  if (Variaveis) {
    const qint64 ultima = UltimoValor(QStringLiteral("venda"), QStringLiteral("Rede"));
    QString data;
    if (ultima > 0) {
      QString primeiro;
      LocalizarCampos(QStringLiteral("venda"), p.VarnelRede, QStringLiteral("recno"), QString::number(ultima),
                      QStringLiteral("data"), QString(), primeiro);
      data = CampoRetorno1;
    }
    Variaveis->UltimaDataVenda = data.isEmpty() ? p.DataDisplay.Text : data;
  }

  lerComoGuardado(q, {
      {&FormaPagamentoValeTroco, "FormaPagamentoValeTroco"},
      {&LeitorPorta, "leitorporta"},
      {&MelvoraPerfil, "MelvoraPerfil"},
      {&MicroTerminal, "MicroTerminal"},
      {&MicroTerminalTimeOut, "MicroTerminalTimeOut"},
  });
  MicroTerminalQtde = inteiro(c("MicroTerminalQtde"));
  ImpressoraPadraoLocal = RotinasTexto::TiraEspacos(c("ImpressoraPadraoLocal"));
  ImpressoraPadraoPreConta = RotinasTexto::TiraEspacos(c("ImpressoraPadraoPreConta"));
  PreContaPapel = RotinasTexto::TiraEspacos(c("precontapapel"));
  p.FuncionarioVirtual.Text = RotinasTexto::TextoOuPadrao(c("kelvarlogin"), QStringLiteral("KELVAR"));
  lerComoGuardado(q, {
      {&CodigoFilizola, "CodigoFilizola"},
      {&CodigoToledo, "CodigoToledo"},
      {&CodigoPesagemAutomatico, "codigopesagemautomatico"},
  });
  p.NumeroCaixa.Text = c("NumeroCaixa");

  p.TempoFilme.setInterval(inteiro(c("DuracaoTelaInatividade")) * 1000);
  // No duration: the inactivity film never runs.
  if (p.TempoFilme.interval() <= 0) p.TempoFilme.stop();
  PortaBalanca = inteiro(c("PortaBalanca"));
  Balanca = c("Balanca");
  BalancaPorta = PortaBalanca;
  BalancaBaudrate = PrimeiroDigito(c("BalancaBaudrate"));
  BalancaDataBits = PrimeiroDigito(c("BalancaDataBits"));
  BalancaParity = PrimeiroDigito(c("BalancaParity"));
  MetodoAproximacao = c("metodoaproximacao");
  PagamentoFormaDefinida = !c("pagamentoforma").isEmpty();

  // The default company: a single-company installation keeps its own and
  // forgets a terminal's leftover choice.
  const QString empresaLocal = c("EmpresaLocal");
  if (p.MultiEmpresa.Text == QLatin1String("N")) {
    if (!empresaLocal.isEmpty()) ExecutaSqlLocal(QStringLiteral("update configgrl set empresalocal=''"), true);
  } else {
    p.EmpresaPadrao.Text = empresaLocal;
  }

  p.ImpressoraNotaFiscal.Text = c("impressoranotafiscal");
  lerComoGuardado(q, {
      {&TituloCaixa, "TituloCaixa"},
      {&CaixaPapel, "CaixaPapel"},
      {&CaixaForma2, "CaixaForma2"},
      {&CaixaForma3, "CaixaForma3"},
      {&CaixaForma4, "CaixaForma4"},
  });
  p.MatrizFtp.Text = c("MatrizFTP").left(8);
  p.FilialFTP.Text = c("FilialFTP").left(8);
  p.EnderecoFtp.Text = c("EnderecoFTP");
  p.UsuarioFtp.Text = c("UsuarioFTP");
  p.SenhaFTP.Text = c("SenhaFTP");
  PortaFiscal = c("PortaFiscal");
  PortaFiscalNome = NomePortaFiscal(PortaFiscal);
  lerComoGuardado(q, {
      {&Fiscal01, "Fiscal01"},
      {&Fiscal02, "Fiscal02"},
      {&Fiscal03, "Fiscal03"},
  });
  Fiscal04.clear();
  FormaPagamentoTroca = c("FormaPagamentoTroca");

  // The fiscal printer, in the PAF edition only.
  ConexaoFormaPagamento = &p.VarnelRede;
  if (p.VersaoEspecial.Text == QLatin1String("PAF")) {
    ImpressoraFiscal = c("ImpressoraFiscal");
    if (!ImpressoraFiscal.isEmpty()) {
      ConexaoFormaPagamento = &p.VarnelLocal;
      if (RecriarImpressoraFiscal) RecriarImpressoraFiscal();
    }
  }

  // The terminal's options that are on.
  const QString opcoesLocais = c("configuracaolocal");
  p.MemoApoio = LinhasDoTexto(opcoesLocais);
  p.ListaConfigLocal = ChavesLigadas(opcoesLocais);
  q.Close();

  // The messenger: on unless switched off here (or by the marker file).
  if (!opcoesLocais.contains(QLatin1String("quorelativo"), Qt::CaseInsensitive)) {
    p.QuorelAtivo = true;
  } else {
    p.QuorelAtivo = local("quorelativo");
    if (p.QuorelAtivo && QFileInfo::exists(p.PastaPrograma() + QStringLiteral("/noqo.ini"))) p.QuorelAtivo = false;
  }
  const QString modulo = Variaveis ? Variaveis->NomeModulo : QString();
  if (modulo == QLatin1String("RELATO") || modulo == QLatin1String("GRAFICO")) p.QuorelAtivo = false;

  AlertaSaldoNegativo = local("alertasaldonegativo");
  ApagaOrcamentoCapturado = !local("convorcsemapagar");
  PagamentoPrecoPercentual = local("pagamentoprecopercentual");
  DisplayTorreGertec = local("displaytorregertec");
  UsoTouchScreen = local("usotouchscreen");
  ComissaoProduto = local("comissaoproduto");
  BackupAutomatico = local("backupautomatico");
  ImprimeAmarelo = local("imprimeamarelo");
  ExisteGaveta = local("existegaveta");
  ImprimeNumVenCupom = local("imprimenumvencupom");

  if ((!ModuloAuxiliar || modulo == QLatin1String("KELVAR")) && local("caixatablet")) CriarFrmTablet();
  p.TabelasSemReplicacao = TFormProceda::ListaTabelasSemReplicacao(!ImpressoraFiscal.isEmpty());

  p.RegistrarCapicom();
}

// ---------------------------------------------------------------------------
// Company

void TGenericoDb::SetConfiguracaoGlobal() {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Fazendo Carga de Configuração"));

  const QString modulo = Variaveis ? Variaveis->NomeModulo.toLower() : QString();
  ModuloAuxiliar = !modulo.isEmpty() &&
                   QStringLiteral("sped,sintegra,spedpiscofins,relato,grafico,kelvar").contains(modulo);
  OsAlterarInicioServico = p.TemDireito(QStringLiteral("osalterarinicioservico"));
  OsAlterarFimServico = p.TemDireito(QStringLiteral("osalterarfimservico"));
  VerificarSerieImpressora = true;
  TiposEntradaEstoque = QStringLiteral("247BCF");
  TiposSaidaEstoque = QStringLiteral("01568AUPL");
  TiposSemEstoque = QStringLiteral("39DEGSNRTXVYK");
  TabelasCarga = QStringLiteral(
      " estoque grupo subgrupo kit kitprima grade gradedesc1 gradedesc2 grademovimento extra1 extra2 extra3 "
      "configgeral configsped configoficina configkelvar configproducao configintegrax empresa estado vendedor "
      "icatividade visiemp vendedoratividade vendedorrotina cliente tipocli contat fornec contador ");
  // The database server's own accounts are not the program's business: the
  // configuration load never reads or writes them.
  p.CampoSenhaLiberacao.Text = QStringLiteral("Supervisor");

  TConsulta q(&p.VarnelRede);
  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configgeral limit 0,1"), false);
  const auto c = [&](const char* nome) { return campo(q, nome); };

  p.MemoPontoSerial = LinhasDoTexto(c("PontoSerial"));
  PercentualDevolucaoConsignacao = N::TextoParaValor(c("percentualdevolucaoconsignacao"));
  const QString decimais = c("Decimais");
  if (!decimais.isEmpty()) p.Decimais.Text = decimais;
  TipoClinica = c("TipoClinica");
  p.CnpjEmpresa.Text = c("cnpjempresa");
  p.NomeEmpresa.Text = c("Empresa");
  p.EnderecoEmpresa1.Text = c("EnderecoEmpresa2");
  p.EnderecoEmpresa2.Text = c("EnderecoEmpresa1");
  // The default company's own name and note lines win when it has them.
  {
    QString primeiro;
    LocalizarCampos(QStringLiteral("empresa"), p.VarnelRede, QStringLiteral("descricao"), p.EmpresaPadrao.Text,
                    QStringLiteral("recno,empresanomecompleto,vendamensagem,vendadados"), QString(), primeiro);
    if (!primeiro.isEmpty()) {
      p.NomeEmpresa.Text = RotinasTexto::TextoOuPadrao(CampoRetorno2, p.NomeEmpresa.Text);
      p.EnderecoEmpresa1.Text = RotinasTexto::TextoOuPadrao(CampoRetorno4, p.EnderecoEmpresa1.Text);
      p.EnderecoEmpresa2.Text = RotinasTexto::TextoOuPadrao(CampoRetorno3, p.EnderecoEmpresa2.Text);
    }
  }
  p.FormatoData.Text = c("FormatoData");
  p.EstadoEmpresa.Text = c("EstadoEmpresa");
  p.CidadePadrao.Text = c("CidadeEmpresa");
  p.DisplayFinanceiro.Text = MascaraFinanceira(decimais, p.DisplayFinanceiro.Text);
  lerComoGuardado(q, {
      {&UnidadeInteira, "UnidadeInteira"},
      {&TipoOrdenacao, "TipoOrdenacao"},
      {&TipoImpressao, "TipoImpressao"},
      {&TipoConversao, "TipoConversao"},
  });
  PercentualMenorPreco = N::TextoParaValor(c("PercentualMenorPreco"));
  lerComoGuardado(q, {
      {&Natureza, "Natureza"},
      {&FormulaCalculo, "FormulaCalculo"},
      {&FormulaCalculoPro, "FormulaCalculoPro"},
      {&FormulaCalculoProRev, "FormulaCalculoProRev"},
      {&ServicoMemo, "ServicoMemo"},
      {&PedidoMemo, "PedidoMemo"},
      {&OrcamentoMemo, "OrcamentoMemo"},
      {&PrePedidoMemo, "PrePedidoMemo"},
  });
  DescartarDigitos = inteiro(c("DescartarDigitos"));
  NotaFiscalQtdeItens = std::max(1, inteiro(c("NotaFiscalQtdeItens")));
  lerComoGuardado(q, {
      {&ClientePadrao, "ClientePadrao"},
      {&VendaClientePadrao, "VendaClientePadrao"},
      {&VendaMemo, "VendaMemo"},
      {&AtividadeBloqueio, "AtividadeBloqueio"},
      {&Obs1, "Obs1"},
      {&Obs2, "Obs2"},
      {&Obs3, "Obs3"},
      {&Obs4, "Obs4"},
      {&Obs5, "Obs5"},
      {&Obs6, "Obs6"},
  });
  DescontoMaximo = DescontoEmVigor(DescontoPercentualUsuario, N::TextoParaValor(c("DescontoMaximo")));
  lerComoGuardado(q, {
      {&CnpjConfiguracao, "CnpjEmpresa"},
      {&TituloVenda, "TituloVenda"},
      {&TituloCompra, "TiTuloCompra"},
  });
  TituloGrade1 = RotinasTexto::TextoOuPadrao(c("TiTuloGrade1"), QStringLiteral("Descrição 1 - configure"));
  TituloGrade2 = RotinasTexto::TextoOuPadrao(c("TiTuloGrade2"), QStringLiteral("Descrição 2 - configure"));
  lerComoGuardado(q, {
      {&TituloOrcamento, "TituloOrcamento"},
      {&TituloEntInterna, "TituloEntInterna"},
      {&TituloPedido, "TituloPedido"},
      {&TituloSaiInterna, "TituloSaiInterna"},
      {&TituloDevCliente, "TituloDevCliente"},
      {&TituloDevFornecedor, "TituloDevFornecedor"},
      {&TituloOrdemServico, "TituloOrdemServico"},
  });
  LucroMinimoVenda = N::TextoParaValor(c("lucrominimovenda"));
  IssPadrao = formatado(c("IssPadrao"));
  p.ExibirTipoCliente.Text = c("VidaExibirTipoCliente");
  lerComoGuardado(q, {
      {&NomeExtra1, "NomeExtra1"},
      {&NomeExtra2, "NomeExtra2"},
      {&NomeExtra3, "NomeExtra3"},
  });
  NomePrecoVenda = rotuloPreco(c("NomePrecoVenda"), " Venda");
  NomePrecoPromocao = rotuloPreco(c("NomePrecoPromocao"), " Promoção");
  NomePrecoRevenda = rotuloPreco(c("NomePrecoRevenda"), " Revenda");
  NomePrecoPromocaoRevenda = rotuloPreco(c("NomePrecoPromocaoRevenda"), " Prom Revenda");

  // The installation's options that are on.
  const QString opcoes = c("configuracao");
  p.MemoApoio = LinhasDoTexto(opcoes);
  p.ListaConfigRede = ChavesLigadas(opcoes);
  q.Close();
  MelvoraBaixaFichaTecnica = rede("melvorbaixafichatecnica");
  CfopObrigatorio = rede("cfopobrigatorio");

  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configkelvar limit 0,1"), false);
  FormaPagamentoFidelidade = c("formapagamentofidelidade");
  BoletoValor = N::TextoParaValor(c("BoletoValor"));
  q.Close();

  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configintegrax limit 0,1"), false);
  CartaoPrincipal = c("CartaoPrincipal");
  CartaoSecundario = c("CartaoSecundario");
  // What the hub's sale-screen money routines read.
  ConfigDinheiro() = {{NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda, NomePrecoPromocaoRevenda},
                      FormaPagamentoFidelidade,
                      CartaoPrincipal,
                      CartaoSecundario};
  NomeNif = RotinasTexto::TextoOuPadrao(c("AngolaNif"), QStringLiteral("NIF"));
  lerComoGuardado(q, {
      {&ClienteExtra1, "ClienteExtra1"},
      {&ClienteExtra2, "ClienteExtra2"},
      {&VendaCustoPrincipal, "VendaCustoPrincipal"},
      {&VendaCustoSecundario, "VendaCustoSecundario"},
      {&VendaFormaPagamento, "VendaFormaPagamento"},
      {&VendaContaCliente, "VendaContaCliente"},
      {&VendaVendedor, "VendaVendedor"},
      {&CompraCustoPrincipal, "CompraCustoPrincipal"},
      {&CompraCustoSecundario, "CompraCustoSecundario"},
      {&CompraFormaPagamento, "CompraFormaPagamento"},
      {&CompraContaCliente, "CompraContaCliente"},
      {&CompraVendedor, "CompraVendedor"},
      {&Parcela1, "Parcela1"},
      {&Parcela2, "Parcela2"},
      {&Parcela3, "Parcela3"},
      {&Parcela4, "Parcela4"},
      {&Parcela5, "Parcela5"},
      {&Parcela6, "Parcela6"},
  });
  MultaAtraso = formatado(c("MultaAtraso"));
  p.Juros.Text = formatado(c("JurosMora"));
  DiasAtrasoBloqueio = inteiro(c("DiasAtrasoBloqueio"));
  q.Close();

  QString valor;
  LocalizarCampos(QStringLiteral("configmelvora"), p.VarnelRede, QString(), QString(),
                  QStringLiteral("MelvoraQtdeMaximaItens"), QString(), valor);
  MelvoraQtdeMaximaItens = std::max(100000, inteiro(valor));
  LocalizarCampos(QStringLiteral("configtablet"), p.VarnelRede, QString(), QString(), QStringLiteral("pastausotablet"),
                  QString(), valor);
  PastaUsoTablet = CampoRetorno1;

  ProducaoAlteraCustoEstoque = rede("producaoalteracustoestoque");
  MelvoraCustoAutomatico = rede("melvoracustoautomatico");
  ExisteSerie = !p.ConsultaVazia(QStringLiteral("serie"), QStringLiteral("recno"), QString());

  SetConfiguracaoLocal();

  TerminalImpAutomatica = rede("terminalimpautomatica");
  ServicoOpcionalAtivo = !rede("desativarservicoopcional");
  NotaFiscalUnificada = rede("notafiscalunificada");
  const struct {
    bool* alvo;
    const char* chave;
  } flags[] = {
      {&PrincipalObrigaR, "principalobrigar"},
      {&SecundarioObrigaR, "secundarioobrigar"},
      {&ClienteObrigatorioR, "clienteobrigatorior"},
      {&NumeroChequeObrigatorioR, "numerochequeobrigatorior"},
      {&DocumentoObrigatorioR, "documentoobrigatorior"},
      {&DataDocumentoObrigatorioR, "datadocumentoobrigatorior"},
      {&HistoricoObrigatorioR, "historicoobrigatorior"},
      {&FormaObrigatorioR, "formaobrigatorior"},
      {&ContaObrigatorioR, "contaobrigatorior"},
      {&ClienteObrigatorioP, "clienteobrigatoriop"},
      {&NumeroChequeObrigatorioP, "numerochequeobrigatoriop"},
      {&DocumentoObrigatorioP, "documentoobrigatoriop"},
      {&DataDocumentoObrigatorioP, "datadocumentoobrigatoriop"},
      {&HistoricoObrigatorioP, "historicoobrigatoriop"},
      {&FormaObrigatorioP, "formaobrigatoriop"},
      {&ContaObrigatorioP, "contaobrigatoriop"},
      {&PrincipalObrigaP, "principalobrigap"},
      {&SecundarioObrigaP, "secundarioobrigap"},
      {&ExibirSaldo, "exibirsaldo"},
      {&ExibirFornecedor, "exibirfornecedor"},
      {&ExibirPrecoCusto, "exibirprecocusto"},
      {&ExibirPrecoRevenda, "exibirprecorevenda"},
      {&ExibirPrecoPromocaoRevenda, "exibirprecopromocaorevenda"},
      {&CompraAlteraEstoqueFornecedor, "compraalteraestoquefornecedor"},
      {&MovimentoExigirLote, "movimentoexigirlote"},
      {&ConfirmaExclusao, "confirmaexclusao"},
      {&ConfirmaExclusaoComSenha, "confirmaexclusaocomsenha"},
      {&NumeracaoAutomatica, "numeracaoautomatica"},
      {&ObrigatorioLancarDiferenca, "obrigatoriolancardiferenca"},
      {&MudaDiaUtil, "mudadiautil"},
      {&SaidaInternaPrecoCusto, "saidainternaprecocusto"},
      {&SaidaInternaPrecoVenda, "saidainternaprecovenda"},
      {&PedidoImprimeEmissao, "pedidoimprimeemissao"},
      {&EstoqueGrupoObrigatorio, "estoquegrupoobrigatorio"},
      {&EstoqueSubGrupoObrigatorio, "estoquesubgrupoobrigatorio"},
      {&AbateDescontoComissao, "abatedescontocomissao"},
      {&UltimoPrecoVenda, "ultimoprecovenda"},
      {&ClienteVendaObrigaCadastro, "clientevendaobrigacadastro"},
      {&ConverterDolar, "converterdolar"},
      {&VisivelDestinatario, "visiveldestinatario"},
      {&NotaFiscalComFantasia, "notafiscalcomfantasia"},
      {&NotaFiscalCodigoBarra, "notafiscalcodigobarra"},
      {&EstoqueAvisoSaldo, "estoqueavisosaldo"},
      {&EstoqueNegativo, "estoquenegativo"},
      {&UsoNaturezaProduto, "usonaturezaproduto"},
      {&EstoqueAvisoAbaixoMinimo, "estoqueavisoabaixominimo"},
      {&MetodoCalculoCustoMedio, "metodocalculocustomedio"},
      {&ReferenciaRodape, "referenciarodape"},
      {&EstoqueIcmsSubstituicao, "estoqueicmssubstituicao"},
      {&CustoMudaValor, "customudavalor"},
      {&CompraMudaValor, "compramudavalor"},
      {&VisivelPrecoVenda, "visivelprecovenda"},
      {&VisivelPrecoCompra, "visivelprecocompra"},
      {&VisivelPrecoCusto, "visivelprecocusto"},
      {&VisivelPrecoRevenda, "visivelprecorevenda"},
      {&VisivelPrecoPromocao, "visivelprecopromocao"},
      {&VisivelPrecoPromocaoRevenda, "visivelprecopromocaorevenda"},
  };
  for (const auto& f : flags) *f.alvo = rede(f.chave);
  SemConferenciaGrandeTotal =
      p.ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &p.VarnelLocal) == QLatin1String("#");

  // This machine's scratch grid table keeps the structure of its model: an
  // empty one is made again, one that holds rows is left alone.
  if (!p.NumeroCaixa.Text.isEmpty()) {
    const QString tabela = QStringLiteral("grademovimento") + p.NumeroCaixa.Text;
    const QString nome = p.TmpRede.Database + QLatin1Char('.') + tabela;
    // On the scratch database's own connection, so that a missing scratch
    // database is made first.
    const auto criar = [&] {
      ExecutaSqlSemReplicacao(QStringLiteral("create table ") + nome + QStringLiteral(" select * from ") +
                                  p.VarnelRede.Database + QStringLiteral(".grademovimento limit 0,0"),
                              &p.TmpRede, true);
      p.CriarIndice(QStringLiteral("Tmp"), tabela, QStringLiteral("id_venid_gra"),
                    QStringLiteral("id_vendadet,id_grade"), &p.TmpRede);
    };
    if (!p.TabelaExiste(p.TmpRede, QStringLiteral("select recno from ") + nome + QStringLiteral(" limit 0,1"))) {
      criar();
    } else if (p.ConsultaVazia(nome, QStringLiteral("recno"), QString(), QStringLiteral("tmp"))) {
      ExecutaSqlSemReplicacao(QStringLiteral("drop table ") + nome, &p.TmpRede, false);
      criar();
    }
  }

  p.Aviso(QString());
}
