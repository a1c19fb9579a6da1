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

// Fills the shared settings structs and the main form's fields from configuration rows in two
// databases. SetConfiguracaoGlobal reads the company tables over the network connection, and
// partway through it calls SetConfiguracaoLocal, which reads the terminal's own row from the local
// connection. That order matters both ways: the terminal load uses company options and the module
// flag set before it, and the rest of the company load uses the terminal number it sets. Small
// helpers turn a column into text, a number, a label or an option flag, and a column that cannot
// be read simply becomes empty text. The function object declared here is the hook through which
// the terminal load restarts the fiscal printer.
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
  // No open row, no such column and an empty value all come back as the same empty text. The
  // loaders rely on this: they do not test whether their main queries opened, and an unreadable
  // table ends up as empty texts and the defaults chosen for them.
  if (!q.Active() || q.Eof()) return QString();
  const auto f = q.FindField(QLatin1String(nome));
  return f ? f->AsString() : QString();
}

// Text settings read as stored, in order.
struct TextoGuardado {
  // A borrowed pointer to the setting to write. It points into the structs returned by
  // Configuracao(), so nothing here frees it.
  QString* alvo;
  const char* coluna;
};
void lerComoGuardado(const TConsulta& q, std::initializer_list<TextoGuardado> lista) {
  // Each target is overwritten even when its column is empty, so a reload never leaves an earlier
  // value in place.
  for (const TextoGuardado& t : lista) *t.alvo = campo(q, t.coluna);
}

int inteiro(const QString& texto) { return int(N::TextoParaInteiro(texto)); }

// Asks about a network option by its key. Within one load the first call comes after
// ListaConfigRede has been filled from configgeral; the local() twin is likewise first called
// after ListaConfigLocal is filled.
bool rede(const char* chave) { return FormProceda->OpcaoAtiva(QLatin1String(chave)); }
bool local(const char* chave) { return FormProceda->EhConfigLocal(QLatin1String(chave)); }

// A configured label, or the currency symbol followed by the tier's name.
QString rotuloPreco(const QString& configurado, const char* tier) {
  // The tier brings its own leading space: with the currency symbol "R$" and the tier " Venda" an
  // empty setting gives "R$ Venda". A label made only of spaces is not empty and is used as
  // stored.
  return configurado.isEmpty() ? FormProceda->Moeda.Text + QLatin1String(tier) : configurado;
}

// A number in the money format with the configured decimals.
QString formatado(const QString& texto) {
  // The stored text is parsed and written out again, so the result is still text for display.
  // Settings needed for arithmetic, such as LucroMinimoVenda, go through TextoParaValor alone
  // instead.
  return N::TextoAgrupado(N::TextoParaValor(texto), N::DecimaisConfigurados(), 15);
}

}  // namespace

// ---------------------------------------------------------------------------
// Terminal

void TGenericoDb::SetConfiguracaoLocal() {
  // Runs from the middle of SetConfiguracaoGlobal and depends on what that has already set: the
  // network options behind the rede() calls below, and ModuloAuxiliar, which decides on the tablet
  // window near the end.
  TFormProceda& p = *FormProceda;
  ConfiguracaoTerminal& t = Configuracao().Terminal;
  p.ListarImpressoras();

  TConsulta q(&p.VarnelLocal);
  p.AbreQuery(q, &p.VarnelLocal, QStringLiteral("select * from configgrl limit 0,1"), false);
  // Reads the terminal's row for as long as q stays open. Once q is closed further down, every
  // call would give empty text, so new settings from this row have to be read before that point.
  const auto c = [&](const char* nome) { return campo(q, nome); };

  t.ViaTef = inteiro(c("viatef"));
  lerComoGuardado(q, {
      {&t.TipoTef, "TipoTef"},
      {&t.ConcentradorModelo, "ConcentradorModelo"},
      {&t.ConcentradorPorta, "ConcentradorPorta"},
  });
  t.NumeracaoMultiEmpresa = rede("numeracaomultiempresa");
  p.NumeracaoPorEmpresa = t.NumeracaoMultiEmpresa;
  t.ObrigatorioLancarSerial = rede("obrigatoriolancarserial");
  t.ReceberMensagemExisteBoleto = rede("recebermensagemexisteboleto");
  t.ChaveEadPublica = QLatin1String(kChaveEadPublica);
  t.ChaveEadPrivada = QLatin1String(kChaveEadPrivada);
  t.LaudoPaf = QLatin1String(kLaudoPaf);

  // Replication: this terminal works on its own server and sends its
  // statements to the remote one.
  // Only a remote address actually read counts: a table that cannot be
  // read does not switch replication on.
  t.ReplicacaoAtiva = QStringLiteral("0");
  // A second query object, because q must stay on the terminal's row: temporeplicacao is still
  // read from it inside this block, and many more columns after it.
  TConsulta endereco(&p.VarnelLocal);
  if (p.AbreQuery(endereco, &p.VarnelLocal, QStringLiteral("select recno from ipsincronia limit 0,1"), false) &&
      !endereco.Eof()) {
    t.ReplicacaoAtiva = QStringLiteral("1");
    p.TipoMicro.Text = QStringLiteral("UNICO");
    // From here on VarnelRede names the terminal's own server, so the later network reads of this
    // load are aimed there. Only the host and the password are taken over; database, port and user
    // are not touched here.
    p.VarnelRede.HostName = p.VarnelLocal.HostName;
    p.VarnelRede.Password = p.VarnelLocal.Password;
    QString primeiro;
    // The columns come back in the shared CampoRetorno variables in the order of the list:
    // ipdatabase in 1, ipservidor in 2, login in 3 and senha in 4. The next LocalizarCampos call
    // reuses those variables, so they are copied out at once, and reordering the list means
    // reordering the copies.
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
  // Worked out whether or not an address was found, so a reload that finds none turns the flag off
  // again.
  p.ReplicacaoLigada = t.ReplicacaoAtiva == QLatin1String("1");

  // The date of the latest sale.
  if (Variaveis) {
    // The value is used as the record number of the latest sale, whose date is then looked up.
    // Zero or less means there is no sale to look up.
    const qint64 ultima = UltimoValor(QStringLiteral("venda"), QStringLiteral("Rede"));
    QString data;
    if (ultima > 0) {
      QString primeiro;
      LocalizarCampos(QStringLiteral("venda"), p.VarnelRede, QStringLiteral("recno"), QString::number(ultima),
                      QStringLiteral("data"), QString(), primeiro);
      data = CampoRetorno1;
    }
    // The displayed date stands in both when there is no sale and when the sale found has no date.
    Variaveis->UltimaDataVenda = data.isEmpty() ? p.DataDisplay.Text : data;
  }

  lerComoGuardado(q, {
      {&t.FormaPagamentoValeTroco, "FormaPagamentoValeTroco"},
      {&t.LeitorPorta, "leitorporta"},
      {&t.MelvoraPerfil, "MelvoraPerfil"},
      {&t.MicroTerminal, "MicroTerminal"},
      {&t.MicroTerminalTimeOut, "MicroTerminalTimeOut"},
  });
  t.MicroTerminalQtde = inteiro(c("MicroTerminalQtde"));
  t.ImpressoraPadraoLocal = RotinasTexto::TiraEspacos(c("ImpressoraPadraoLocal"));
  t.ImpressoraPadraoPreConta = RotinasTexto::TiraEspacos(c("ImpressoraPadraoPreConta"));
  t.PreContaPapel = RotinasTexto::TiraEspacos(c("precontapapel"));
  p.FuncionarioVirtual.Text = RotinasTexto::TextoOuPadrao(c("kelvarlogin"), QStringLiteral("KELVAR"));
  lerComoGuardado(q, {
      {&t.CodigoFilizola, "CodigoFilizola"},
      {&t.CodigoToledo, "CodigoToledo"},
      {&t.CodigoPesagemAutomatico, "codigopesagemautomatico"},
  });
  p.NumeroCaixa.Text = c("NumeroCaixa");

  // The column holds seconds and the timer takes milliseconds, so "300" becomes 300000. An empty
  // column gives 0, and a Qt timer with interval 0 fires on every pass of the event loop, which is
  // why the next step stops it. Nothing here starts the timer.
  p.TempoFilme.setInterval(inteiro(c("DuracaoTelaInatividade")) * 1000);
  // No duration: the inactivity film never runs.
  if (p.TempoFilme.interval() <= 0) p.TempoFilme.stop();
  t.PortaBalanca = inteiro(c("PortaBalanca"));
  t.Balanca = c("Balanca");
  t.BalancaPorta = t.PortaBalanca;
  t.BalancaBaudrate = PrimeiroDigito(c("BalancaBaudrate"));
  t.BalancaDataBits = PrimeiroDigito(c("BalancaDataBits"));
  t.BalancaParity = PrimeiroDigito(c("BalancaParity"));
  t.MetodoAproximacao = c("metodoaproximacao");
  // Only the presence of a value counts, not what it says: a stored "0" also makes this true.
  t.PagamentoFormaDefinida = !c("pagamentoforma").isEmpty();

  // The default company: a single-company installation keeps its own and
  // forgets a terminal's leftover choice.
  const QString empresaLocal = c("EmpresaLocal");
  // Only the exact text "N" means a single company; any other value, even an empty one, takes the
  // second branch. The update is sent only when there is a choice to clear, so an ordinary load
  // writes nothing, and EmpresaPadrao keeps its value in that case.
  if (p.MultiEmpresa.Text == QLatin1String("N")) {
    if (!empresaLocal.isEmpty()) ExecutaSqlLocal(QStringLiteral("update configgrl set empresalocal=''"), true);
  } else {
    p.EmpresaPadrao.Text = empresaLocal;
  }

  p.ImpressoraNotaFiscal.Text = c("impressoranotafiscal");
  lerComoGuardado(q, {
      {&t.TituloCaixa, "TituloCaixa"},
      {&t.CaixaPapel, "CaixaPapel"},
      {&t.CaixaForma2, "CaixaForma2"},
      {&t.CaixaForma3, "CaixaForma3"},
      {&t.CaixaForma4, "CaixaForma4"},
  });
  // Cut to the first eight characters, so "MATRIZ00123" is kept as "MATRIZ00".
  p.MatrizFtp.Text = c("MatrizFTP").left(8);
  p.FilialFTP.Text = c("FilialFTP").left(8);
  p.EnderecoFtp.Text = c("EnderecoFTP");
  p.UsuarioFtp.Text = c("UsuarioFTP");
  p.SenhaFTP.Text = c("SenhaFTP");
  t.PortaFiscal = c("PortaFiscal");
  t.PortaFiscalNome = NomePortaFiscal(t.PortaFiscal);
  lerComoGuardado(q, {
      {&t.Fiscal01, "Fiscal01"},
      {&t.Fiscal02, "Fiscal02"},
      {&t.Fiscal03, "Fiscal03"},
  });
  // Not read from the row; it is emptied on every load so that nothing set since the last one
  // survives.
  t.Fiscal04.clear();
  t.FormaPagamentoTroca = c("FormaPagamentoTroca");

  // The fiscal printer, in the PAF edition only.
  t.ConexaoFormaPagamento = &p.VarnelRede;
  // Payment forms are read over the network connection unless this is the PAF edition with a
  // printer configured, which moves them to the local one. The setting holds only a pointer to a
  // connection that belongs to the form. ImpressoraFiscal and the port are already stored when the
  // printer hook runs, because the hook initialises the printer from them. The hook is tested
  // first since calling an empty std::function throws.
  if (p.VersaoEspecial.Text == QLatin1String("PAF")) {
    t.ImpressoraFiscal = c("ImpressoraFiscal");
    if (!t.ImpressoraFiscal.isEmpty()) {
      t.ConexaoFormaPagamento = &p.VarnelLocal;
      if (RecriarImpressoraFiscal) RecriarImpressoraFiscal();
    }
  }

  // The terminal's options that are on.
  const QString opcoesLocais = c("configuracaolocal");
  // MemoApoio is shared by both loaders: SetConfiguracaoGlobal has just put the company's options
  // in it, and from here it holds the terminal's.
  p.MemoApoio = LinhasDoTexto(opcoesLocais);
  p.ListaConfigLocal = ChavesLigadas(opcoesLocais);
  q.Close();

  // The messenger: on unless switched off here (or by the marker file).
  if (!opcoesLocais.contains(QLatin1String("quorelativo"), Qt::CaseInsensitive)) {
    p.QuorelAtivo = true;
  } else {
    // Reached only when the key appears in the stored text. Absent, the messenger is on; present
    // but off, it is off; present and on, it stays on unless the marker file exists in the program
    // folder.
    p.QuorelAtivo = local("quorelativo");
    if (p.QuorelAtivo && QFileInfo::exists(p.PastaPrograma() + QStringLiteral("/noqo.ini"))) p.QuorelAtivo = false;
  }
  // Compared in upper case in this function, while SetConfiguracaoGlobal lower-cases the same name
  // before its own test. Without Variaveis the name is empty and matches no module.
  const QString modulo = Variaveis ? Variaveis->NomeModulo : QString();
  if (modulo == QLatin1String("RELATO") || modulo == QLatin1String("GRAFICO")) p.QuorelAtivo = false;

  t.AlertaSaldoNegativo = local("alertasaldonegativo");
  // The key is worded the other way round from the setting: with convorcsemapagar absent or off,
  // the captured quote is deleted.
  t.ApagaOrcamentoCapturado = !local("convorcsemapagar");
  t.PagamentoPrecoPercentual = local("pagamentoprecopercentual");
  t.DisplayTorreGertec = local("displaytorregertec");
  t.UsoTouchScreen = local("usotouchscreen");
  t.ComissaoProduto = local("comissaoproduto");
  t.BackupAutomatico = local("backupautomatico");
  t.ImprimeAmarelo = local("imprimeamarelo");
  t.ExisteGaveta = local("existegaveta");
  t.ImprimeNumVenCupom = local("imprimenumvencupom");

  // ModuloAuxiliar is also true for KELVAR, so that module needs its own exception. With
  // caixatablet on, the main program and KELVAR create the tablet window, while RELATO or SPED do
  // not.
  if ((!t.ModuloAuxiliar || modulo == QLatin1String("KELVAR")) && local("caixatablet")) CriarFrmTablet();
  p.TabelasSemReplicacao = TFormProceda::ListaTabelasSemReplicacao(!t.ImpressoraFiscal.isEmpty());

  p.RegistrarCapicom();
}

// ---------------------------------------------------------------------------
// Company

void TGenericoDb::SetConfiguracaoGlobal() {
  TFormProceda& p = *FormProceda;
  ConfiguracaoTerminal& t = Configuracao().Terminal;
  ConfiguracaoEmpresa& e = Configuracao().Empresa;
  // Stays on show during the whole load and is cleared by the empty notice at the very end, so a
  // return added in between would leave it standing.
  p.Aviso(QStringLiteral("Fazendo Carga de Configuração"));

  const QString modulo = Variaveis ? Variaveis->NomeModulo.toLower() : QString();
  // This is a substring search in one long text, so the empty name is ruled out first: every text
  // contains the empty one, and a program without a module name would count as auxiliary.
  // Fragments match as well, for example "sped" inside "spedpiscofins".
  t.ModuloAuxiliar = !modulo.isEmpty() &&
                   QStringLiteral("sped,sintegra,spedpiscofins,relato,grafico,kelvar").contains(modulo);
  e.OsAlterarInicioServico = p.TemDireito(QStringLiteral("osalterarinicioservico"));
  e.OsAlterarFimServico = p.TemDireito(QStringLiteral("osalterarfimservico"));
  e.VerificarSerieImpressora = true;
  // Each character is one movement kind, and no character stands in more than one of these three
  // lists. The stock recount takes its non-counting kinds from the third and falls back to its own
  // default while that is empty, so a change there alters the recounted balances.
  e.TiposEntradaEstoque = QStringLiteral("247BCF");
  e.TiposSaidaEstoque = QStringLiteral("01568AUPL");
  e.TiposSemEstoque = QStringLiteral("39DEGSNRTXVYK");
  // Every name has a space on both sides, the first and the last included, so a search for " grade
  // " finds that table and not gradedesc1. Keep the spaces at the joins between the string pieces
  // when adding a table.
  e.TabelasCarga = QStringLiteral(
      " estoque grupo subgrupo kit kitprima grade gradedesc1 gradedesc2 grademovimento extra1 extra2 extra3 "
      "configgeral configsped configoficina configkelvar configproducao configintegrax empresa estado vendedor "
      "icatividade visiemp vendedoratividade vendedorrotina cliente tipocli contat fornec contador ");
  // The database server's own accounts are not the program's business: the
  // configuration load never reads or writes them.
  p.CampoSenhaLiberacao.Text = QStringLiteral("Supervisor");

  TConsulta q(&p.VarnelRede);
  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configgeral limit 0,1"), false);
  // Holds q by reference, so the same lambda reads whichever table q has open: configgeral first,
  // then configkelvar, then configintegrax. A setting read in the wrong section finds no such
  // column and silently becomes empty.
  const auto c = [&](const char* nome) { return campo(q, nome); };

  p.MemoPontoSerial = LinhasDoTexto(c("PontoSerial"));
  e.PercentualDevolucaoConsignacao = N::TextoParaValor(c("percentualdevolucaoconsignacao"));
  const QString decimais = c("Decimais");
  // An empty column leaves the number of decimals already in use instead of blanking it.
  if (!decimais.isEmpty()) p.Decimais.Text = decimais;
  e.TipoClinica = c("TipoClinica");
  p.CnpjEmpresa.Text = c("cnpjempresa");
  // The name the shop gave its company: the one typed for the printed
  // headings, else its trade name or its legal name (an older
  // installation's placeholder counts as none).
  p.NomeEmpresa.Text = c("Empresa").trimmed();
  if (p.NomeEmpresa.Text == QLatin1String("Configure Nome da Sua Empresa")) p.NomeEmpresa.Text.clear();
  // Each fallback runs only while the name is still empty. As every candidate is trimmed, one made
  // of spaces alone falls through to the next.
  if (p.NomeEmpresa.Text.isEmpty()) p.NomeEmpresa.Text = c("fantasiaempresa").trimmed();
  if (p.NomeEmpresa.Text.isEmpty()) p.NomeEmpresa.Text = c("RazaoSocial").trimmed();
  // The two lines are crossed: the first takes the second column and the second takes the first.
  // The default company's own lines below replace them in the same sense, vendadados for the first
  // and vendamensagem for the second.
  p.EnderecoEmpresa1.Text = c("EnderecoEmpresa2");
  p.EnderecoEmpresa2.Text = c("EnderecoEmpresa1");
  // The default company's own name and note lines win when it has them.
  {
    QString primeiro;
    LocalizarCampos(QStringLiteral("empresa"), p.VarnelRede, QStringLiteral("descricao"), p.EmpresaPadrao.Text,
                    QStringLiteral("recno,empresanomecompleto,vendamensagem,vendadados"), QString(), primeiro);
    // recno leads the column list, so a value here means the company's row was found, even if its
    // name and note lines are blank. Each blank one then keeps the general value set above.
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
      {&e.UnidadeInteira, "UnidadeInteira"},
      {&e.TipoOrdenacao, "TipoOrdenacao"},
      {&e.TipoImpressao, "TipoImpressao"},
      {&e.TipoConversao, "TipoConversao"},
  });
  e.PercentualMenorPreco = N::TextoParaValor(c("PercentualMenorPreco"));
  lerComoGuardado(q, {
      {&e.Natureza, "Natureza"},
      {&e.FormulaCalculo, "FormulaCalculo"},
      {&e.FormulaCalculoPro, "FormulaCalculoPro"},
      {&e.FormulaCalculoProRev, "FormulaCalculoProRev"},
      {&e.ServicoMemo, "ServicoMemo"},
      {&e.PedidoMemo, "PedidoMemo"},
      {&e.OrcamentoMemo, "OrcamentoMemo"},
      {&e.PrePedidoMemo, "PrePedidoMemo"},
  });
  e.DescartarDigitos = inteiro(c("DescartarDigitos"));
  // At least one item per note: an empty or zero setting gives 1, and "12" stays 12.
  e.NotaFiscalQtdeItens = std::max(1, inteiro(c("NotaFiscalQtdeItens")));
  lerComoGuardado(q, {
      {&e.ClientePadrao, "ClientePadrao"},
      {&e.VendaClientePadrao, "VendaClientePadrao"},
      {&e.VendaMemo, "VendaMemo"},
      {&e.AtividadeBloqueio, "AtividadeBloqueio"},
      {&e.Obs1, "Obs1"},
      {&e.Obs2, "Obs2"},
      {&e.Obs3, "Obs3"},
      {&e.Obs4, "Obs4"},
      {&e.Obs5, "Obs5"},
      {&e.Obs6, "Obs6"},
  });
  // The user's own limit wins over the company's.
  e.DescontoMaximo = LimiteDesconto(Sessao(), N::TextoParaValor(c("DescontoMaximo")));
  lerComoGuardado(q, {
      {&e.CnpjConfiguracao, "CnpjEmpresa"},
      {&e.TituloVenda, "TituloVenda"},
      {&e.TituloCompra, "TiTuloCompra"},
  });
  e.TituloGrade1 = RotinasTexto::TextoOuPadrao(c("TiTuloGrade1"), QStringLiteral("Descrição 1 - configure"));
  e.TituloGrade2 = RotinasTexto::TextoOuPadrao(c("TiTuloGrade2"), QStringLiteral("Descrição 2 - configure"));
  lerComoGuardado(q, {
      {&e.TituloOrcamento, "TituloOrcamento"},
      {&e.TituloEntInterna, "TituloEntInterna"},
      {&e.TituloPedido, "TituloPedido"},
      {&e.TituloSaiInterna, "TituloSaiInterna"},
      {&e.TituloDevCliente, "TituloDevCliente"},
      {&e.TituloDevFornecedor, "TituloDevFornecedor"},
      {&e.TituloOrdemServico, "TituloOrdemServico"},
  });
  e.LucroMinimoVenda = N::TextoParaValor(c("lucrominimovenda"));
  e.IssPadrao = formatado(c("IssPadrao"));
  p.ExibirTipoCliente.Text = c("VidaExibirTipoCliente");
  lerComoGuardado(q, {
      {&e.NomeExtra1, "NomeExtra1"},
      {&e.NomeExtra2, "NomeExtra2"},
      {&e.NomeExtra3, "NomeExtra3"},
  });
  e.NomePrecoVenda = rotuloPreco(c("NomePrecoVenda"), " Venda");
  e.NomePrecoPromocao = rotuloPreco(c("NomePrecoPromocao"), " Promoção");
  e.NomePrecoRevenda = rotuloPreco(c("NomePrecoRevenda"), " Revenda");
  e.NomePrecoPromocaoRevenda = rotuloPreco(c("NomePrecoPromocaoRevenda"), " Prom Revenda");

  // The installation's options that are on.
  const QString opcoes = c("configuracao");
  p.MemoApoio = LinhasDoTexto(opcoes);
  // Has to be set before the first rede() call below and before SetConfiguracaoLocal, which asks
  // for network options as its first settings are read.
  p.ListaConfigRede = ChavesLigadas(opcoes);
  q.Close();
  e.MelvoraBaixaFichaTecnica = rede("melvebaixafichatecnica");
  e.CfopObrigatorio = rede("cfopobrigatorio");

  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configkelvar limit 0,1"), false);
  e.FormaPagamentoFidelidade = c("formapagamentofidelidade");
  e.BoletoValor = N::TextoParaValor(c("BoletoValor"));
  q.Close();

  p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select * from configintegrax limit 0,1"), false);
  // The two card settings complete what ConfigDinheiro() is given next, by position: the four
  // price labels, the loyalty payment form and the cards. All of them must be loaded before that
  // assignment, which is why it waits for the third table.
  e.CartaoPrincipal = c("CartaoPrincipal");
  e.CartaoSecundario = c("CartaoSecundario");
  // What the hub's sale-screen money routines read.
  ConfigDinheiro() = {{e.NomePrecoVenda, e.NomePrecoPromocao, e.NomePrecoRevenda, e.NomePrecoPromocaoRevenda},
                      e.FormaPagamentoFidelidade,
                      e.CartaoPrincipal,
                      e.CartaoSecundario};
  e.NomeNif = RotinasTexto::TextoOuPadrao(c("AngolaNif"), QStringLiteral("NIF"));
  lerComoGuardado(q, {
      {&e.ClienteExtra1, "ClienteExtra1"},
      {&e.ClienteExtra2, "ClienteExtra2"},
      {&e.VendaCustoPrincipal, "VendaCustoPrincipal"},
      {&e.VendaCustoSecundario, "VendaCustoSecundario"},
      {&e.VendaFormaPagamento, "VendaFormaPagamento"},
      {&e.VendaContaCliente, "VendaContaCliente"},
      {&e.VendaVendedor, "VendaVendedor"},
      {&e.CompraCustoPrincipal, "CompraCustoPrincipal"},
      {&e.CompraCustoSecundario, "CompraCustoSecundario"},
      {&e.CompraFormaPagamento, "CompraFormaPagamento"},
      {&e.CompraContaCliente, "CompraContaCliente"},
      {&e.CompraVendedor, "CompraVendedor"},
      {&e.Parcela1, "Parcela1"},
      {&e.Parcela2, "Parcela2"},
      {&e.Parcela3, "Parcela3"},
      {&e.Parcela4, "Parcela4"},
      {&e.Parcela5, "Parcela5"},
      {&e.Parcela6, "Parcela6"},
  });
  // The labels a new installation is given until the shop names its extra
  // customer fields ("Extra1 Configure") name none: those fields are not
  // shown under them.
  for (const auto& [rotulo, semente] : {std::pair{&e.ClienteExtra1, "Extra1 Configure"},
                                        std::pair{&e.ClienteExtra2, "Extra2 Configure"}})
    if (rotulo->trimmed() == QLatin1String(semente)) rotulo->clear();
  e.MultaAtraso = formatado(c("MultaAtraso"));
  p.Juros.Text = formatado(c("JurosMora"));
  e.DiasAtrasoBloqueio = inteiro(c("DiasAtrasoBloqueio"));
  q.Close();

  QString valor;
  LocalizarCampos(QStringLiteral("configmelvora"), p.VarnelRede, QString(), QString(),
                  QStringLiteral("MelvoraQtdeMaximaItens"), QString(), valor);
  // The stored number counts only above 100000: "500" or an empty setting gives 100000, and
  // "250000" is kept. It is used before the next lookup, which writes to the same variable.
  e.MelvoraQtdeMaximaItens = std::max(100000, inteiro(valor));
  LocalizarCampos(QStringLiteral("configtablet"), p.VarnelRede, QString(), QString(), QStringLiteral("pastausotablet"),
                  QString(), valor);
  e.PastaUsoTablet = CampoRetorno1;

  e.ProducaoAlteraCustoEstoque = rede("producaoalteracustoestoque");
  e.MelvoraCustoAutomatico = rede("melvoracustoautomatico");
  e.ExisteSerie = !p.ConsultaVazia(QStringLiteral("serie"), QStringLiteral("recno"), QString());

  // Placed here because both sides depend on it. The options and ModuloAuxiliar it needs are
  // ready, and NumeroCaixa, which it reads from the terminal's row, names the scratch table built
  // below.
  SetConfiguracaoLocal();

  e.TerminalImpAutomatica = rede("terminalimpautomatica");
  // The stored option switches the feature off, so the answer is turned round: without the key the
  // optional service is active.
  e.ServicoOpcionalAtivo = !rede("desativarservicoopcional");
  e.NotaFiscalUnificada = rede("notafiscalunificada");
  // Pairs each setting with its option key. The loop after it writes every target on each load, so
  // an option that has been switched off goes back to false. A new flag needs only its own row,
  // with a pointer into the shared settings.
  const struct {
    bool* alvo;
    const char* chave;
  } flags[] = {
      {&e.PrincipalObrigaR, "principalobrigar"},
      {&e.SecundarioObrigaR, "secundarioobrigar"},
      {&e.ClienteObrigatorioR, "clienteobrigatorior"},
      {&e.NumeroChequeObrigatorioR, "numerochequeobrigatorior"},
      {&e.DocumentoObrigatorioR, "documentoobrigatorior"},
      {&e.DataDocumentoObrigatorioR, "datadocumentoobrigatorior"},
      {&e.HistoricoObrigatorioR, "historicoobrigatorior"},
      {&e.FormaObrigatorioR, "formaobrigatorior"},
      {&e.ContaObrigatorioR, "contaobrigatorior"},
      {&e.ClienteObrigatorioP, "clienteobrigatoriop"},
      {&e.NumeroChequeObrigatorioP, "numerochequeobrigatoriop"},
      {&e.DocumentoObrigatorioP, "documentoobrigatoriop"},
      {&e.DataDocumentoObrigatorioP, "datadocumentoobrigatoriop"},
      {&e.HistoricoObrigatorioP, "historicoobrigatoriop"},
      {&e.FormaObrigatorioP, "formaobrigatoriop"},
      {&e.ContaObrigatorioP, "contaobrigatoriop"},
      {&e.PrincipalObrigaP, "principalobrigap"},
      {&e.SecundarioObrigaP, "secundarioobrigap"},
      {&e.ExibirSaldo, "exibirsaldo"},
      {&e.ExibirFornecedor, "exibirfornecedor"},
      {&e.ExibirPrecoCusto, "exibirprecocusto"},
      {&e.ExibirPrecoRevenda, "exibirprecorevenda"},
      {&e.ExibirPrecoPromocaoRevenda, "exibirprecopromocaorevenda"},
      {&e.CompraAlteraEstoqueFornecedor, "compraalteraestoquefornecedor"},
      {&e.MovimentoExigirLote, "movimentoexigirlote"},
      {&e.ConfirmaExclusao, "confirmaexclusao"},
      {&e.ConfirmaExclusaoComSenha, "confirmaexclusaocomsenha"},
      {&e.NumeracaoAutomatica, "numeracaoautomatica"},
      {&e.ObrigatorioLancarDiferenca, "obrigatoriolancardiferenca"},
      {&e.MudaDiaUtil, "mudadiautil"},
      {&e.SaidaInternaPrecoCusto, "saidainternaprecocusto"},
      {&e.SaidaInternaPrecoVenda, "saidainternaprecovenda"},
      {&e.PedidoImprimeEmissao, "pedidoimprimeemissao"},
      {&e.EstoqueGrupoObrigatorio, "estoquegrupoobrigatorio"},
      {&e.EstoqueSubGrupoObrigatorio, "estoquesubgrupoobrigatorio"},
      {&e.AbateDescontoComissao, "abatedescontocomissao"},
      {&e.UltimoPrecoVenda, "ultimoprecovenda"},
      {&e.ClienteVendaObrigaCadastro, "clientevendaobrigacadastro"},
      {&e.ConverterDolar, "converterdolar"},
      {&e.VisivelDestinatario, "visiveldestinatario"},
      {&e.NotaFiscalComFantasia, "notafiscalcomfantasia"},
      {&e.NotaFiscalCodigoBarra, "notafiscalcodigobarra"},
      {&e.EstoqueAvisoSaldo, "estoqueavisosaldo"},
      {&e.EstoqueNegativo, "estoquenegativo"},
      {&e.UsoNaturezaProduto, "usonaturezaproduto"},
      {&e.EstoqueAvisoAbaixoMinimo, "estoqueavisoabaixominimo"},
      {&e.MetodoCalculoCustoMedio, "metodocalculocustomedio"},
      {&e.ReferenciaRodape, "referenciarodape"},
      {&e.EstoqueIcmsSubstituicao, "estoqueicmssubstituicao"},
      {&e.CustoMudaValor, "customudavalor"},
      {&e.CompraMudaValor, "compramudavalor"},
      {&e.VisivelPrecoVenda, "visivelprecovenda"},
      {&e.VisivelPrecoCompra, "visivelprecocompra"},
      {&e.VisivelPrecoCusto, "visivelprecocusto"},
      {&e.VisivelPrecoRevenda, "visivelprecorevenda"},
      {&e.VisivelPrecoPromocao, "visivelprecopromocao"},
      {&e.VisivelPrecoPromocaoRevenda, "visivelprecopromocaorevenda"},
  };
  for (const auto& f : flags) *f.alvo = rede(f.chave);
  e.SemConferenciaGrandeTotal =
      p.ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &p.VarnelLocal) == QLatin1String("#");

  // This machine's scratch grid table keeps the structure of its model: an
  // empty one is made again, one that holds rows is left alone. Its name is
  // lower case, as the structure routines look it up (a server that tells
  // names apart by case would otherwise never find a machine "A1"'s table).
  if (!p.NumeroCaixa.Text.isEmpty()) {
    // Terminal "A1" gets the table grademovimentoa1, so each terminal number has a grid of its
    // own.
    const QString tabela = QStringLiteral("grademovimento") + p.NumeroCaixa.Text.toLower();
    // Qualified with its database, because the create statement spans two of them: the new table
    // in the scratch database and its model in the network one.
    const QString nome = p.TmpRede.Database + QLatin1Char('.') + tabela;
    // On the scratch database's own connection, so that a missing scratch
    // database is made first; with the model's keys (its record number the
    // primary key, which a cluster needs to keep the rows in step).
    const auto criar = [&] {
      // In MySQL "like" copies the model's columns and indexes but none of its rows. The index on
      // the sale line and grid pair is then requested separately.
      ExecutaSqlSemReplicacao(QStringLiteral("create table ") + nome + QStringLiteral(" like ") +
                                  p.VarnelRede.Database + QStringLiteral(".grademovimento"),
                              &p.TmpRede, true);
      p.CriarIndice(QStringLiteral("Tmp"), tabela, QStringLiteral("id_venid_gra"),
                    QStringLiteral("id_vendadet,id_grade"), &p.TmpRede);
    };
    // Three cases: no table, so it is created; an empty table, so it is dropped and created again
    // to pick up columns added to the model since; a table with rows, which is kept and so retains
    // its older structure until a load finds it empty.
    if (!p.TabelaExiste(p.TmpRede, QStringLiteral("select recno from ") + nome + QStringLiteral(" limit 0,1"))) {
      criar();
    } else if (p.ConsultaVazia(nome, QStringLiteral("recno"), QString(), QStringLiteral("tmp"))) {
      // The drop has to come first, since creating a table whose name is still taken fails.
      ExecutaSqlSemReplicacao(QStringLiteral("drop table ") + nome, &p.TmpRede, false);
      criar();
    }
  }

  p.Aviso(QString());
}
