/*
 * Turns a click on a main-menu picture or button into the opening of a window, an editor or an
 * outside program. Clicar looks the control's name up in a table built once, and the row found
 * runs its own function, which either calls the module registry directly or goes through a method
 * of TDespachoModulos. Those methods check what the window needs, set the active system mode, hold
 * the button while the window opens and bring an open window forward where that applies. They
 * share the FormProceda hub and the Variaveis object, both tested for null in most places. A
 * refusal travels as EAbort and ends quietly in Clicar.
 */
#include "shell/despacho_modulos.h"

#include "platform/arquivos.h"

#include "shared/carga_replicacao.h"

#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/dinheiro_venda.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/marketing.h"
#include "shell/modulos_pendentes.h"

namespace {

using D = TDespachoModulos;

// Read at each use, so messages carry the nickname of whoever is logged on at that moment. Without
// the hub it is an empty string and the messages simply start at their comma.
QString Apelido() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// Records which kind of sale is active in the shared Variaveis object. The openings below call it
// before they call the module, so that the module can already read the mode while it builds its
// window.
void DefinirSistema(const QString& modo) {
  if (Variaveis) Variaveis->SistemaAtivo = modo;
}

// Shows the hourglass for the life of the object.
struct Ampulheta {
  // Qt keeps override cursors on a stack, so these objects may nest as long as each push has its
  // pop. Tying the pop to the destructor also restores the pointer when an opening is ended by an
  // exception.
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

// Plain openings of the tables below.
ControleMenu Abrir(const char* painel, const char* nome, const char* dica, const char* janela,
                   ModoAbertura modo = ModoAbertura::Abrir, bool exigeCaixa = false) {
  // The texts are converted from UTF-8 here because the captions hold accented letters. The
  // function keeps its own QString of the window name, so it depends on nothing that ends when
  // this helper returns.
  return {QString::fromUtf8(painel), QString::fromUtf8(nome), QString::fromUtf8(dica),
          [janela = QString::fromUtf8(janela), modo, exigeCaixa](D&, const QString&) {
            // Runs before the window is asked for, so an exception thrown here means that nothing
            // was opened.
            if (exigeCaixa) ExigirNumeroCaixa();
            Modulos().Chamar(janela, {}, modo);
          }};
}

// Like Abrir, but for an entry point that may take arguments, such as
// "TCadastroCliente.EditarCliente", and with Executar as the default mode. The argument list is
// fixed when the table is built. A row whose arguments depend on the logged-on user needs Acao
// instead.
ControleMenu Entrada(const char* painel, const char* nome, const char* dica, const char* entrada,
                     QStringList argumentos = {}, ModoAbertura modo = ModoAbertura::Executar) {
  return {QString::fromUtf8(painel), QString::fromUtf8(nome), QString::fromUtf8(dica),
          [entrada = QString::fromUtf8(entrada), argumentos, modo](D&, const QString&) {
            Modulos().Chamar(entrada, argumentos, modo);
          }};
}

// For the table editors. The row holds only the method name, and TDespachoModulos::Editor adds the
// class in front and chooses the mode, so "EditarKit" is called as "TTabelasAdmin.EditarKit".
ControleMenu Editor(const char* painel, const char* nome, const char* dica, const char* entrada,
                    QStringList argumentos = {}) {
  return {QString::fromUtf8(painel), QString::fromUtf8(nome), QString::fromUtf8(dica),
          [entrada = QString::fromUtf8(entrada), argumentos](D& d, const QString&) {
            d.Editor(entrada, argumentos);
          }};
}

// For rows that need more than one fixed call. The function receives the dispatcher and the name
// of the clicked control, which lets several rows share one function and still be told apart.
ControleMenu Acao(const char* painel, const char* nome, const char* dica,
                  std::function<void(D&, const QString&)> clique) {
  return {QString::fromUtf8(painel), QString::fromUtf8(nome), QString::fromUtf8(dica), std::move(clique)};
}

// This and the two functions below only fit dispatcher methods to the signature a row expects. The
// user change is shared by several pictures on different panels and ignores which one was clicked.
void TrocaUsuario(D& d, const QString&) { d.EntradaSenha(); }
void Restaurante(D& d, const QString& c) { d.Restaurante(c); }
void Financeiro(D& d, const QString& c) { d.Financeiro(c); }

// Builds the table of every menu control: panel, control name, hint and click function. It runs
// once, perhaps before anyone has logged on, so anything that depends on the user, the hub or the
// screen has to be read inside the click function and not here. A new control needs a row whose
// name matches the widget's, since Clicar finds it by that text alone.
std::vector<ControleMenu> MontarControles() {
  const ModoAbertura nova = ModoAbertura::Nova;
  std::vector<ControleMenu> c = {
      // Icon strip.
      Entrada("PnTelefone", "ImMenuTelefone", "Telefones da Talcor", "TFrmTelefonesVarnel.AtivarTelefone", {}, nova),
      Abrir("PnTelefone", "ImMenuPonto", "Ponto Eletrônico", "TPontoEletronico"),
      Entrada("PnTelefone", "ImMenuQuorell", "Quorell", "QuorellUsuario.Restaurar"),
      Entrada("PnTelefone", "ImMenuAgendaTelefone", "Agenda de telefone", "TAgenda.ShowModal", {}, nova),
      Acao("PnTelefone", "ImMenuAgendaVisita", "Agenda de visita",
           [](D&, const QString&) {
             // The full user name is fetched at the moment of the click. Passed as a fixed
             // argument through Entrada, it would stay as it was when the table was built.
             Modulos().Chamar(QStringLiteral("TAgendaVisita.EditarCliente"),
                              {FormProceda ? FormProceda->NomeUsuarioCompleto.Text : QString()});
           }),
      Entrada("PnTelefone", "ImMenuMestre", "Curso áudio visual", "TProfessor.Mostrar", {QStringLiteral("Estoque")},
              ModoAbertura::Abrir),
      Acao("PnTelefone", "ImMenuTessara", "Tessara",
           [](D&, const QString&) {
             // The nickname depends on the current user, hence a function here and not a plain
             // Entrada row.
             Modulos().Chamar(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostraTela"),
                              {QStringLiteral("0"), Apelido()}, ModoAbertura::AbrirMaximizada);
           }),
      Entrada("PnTelefone", "ImMenuDireitoAutoral", "Direitos Autorais", "TAutoria.Lob", {}, nova),
      Acao("PnTelefone", "ImMenuHelp", "Como usar o sistema",
           [](D&, const QString&) {
             if (FormProceda) FormProceda->ChamaAjuda(QString());
           }),
      Abrir("PnTelefone", "ImMenuInternet", "Browser e Email", "TWebVarnel"),
      Acao("PnTelefone", "ImMenuSaida", "Troca de Usuário", TrocaUsuario),
      Acao("PnTelefone", "Image18", "Troca de Usuário", TrocaUsuario),
      Acao("PnTelefone", "ImMenuInfo", "", [](D& d, const QString&) { d.InfoClick(); }),

      // Stock.
      Abrir("PnEstoque", "ImMenuMovimento", "Movimentação de Produtos, Serviços, Mat Prima e Locação", "TEstoqueSaida",
            ModoAbertura::AbrirMaximizada, true),
      Abrir("PnEstoque", "ImMenuEstoque", "Cadastro de Produtos, Serviços, Mat Prima e Locação", "TEstoqueCadastro"),
      Editor("PnEstoque", "ImMenuSintegra", "Sintegra Tipo 60A", "EditarSint60A"),
      Acao("PnEstoque", "ImMenuContagem", "Contagem de Estoque",
           [](D& d, const QString&) { d.ContagemEstoque(QStringLiteral("MODAL"), 0); }),
      Acao("PnEstoque", "ImMenuAjuste", "Ajuste de Estoque",
           [](D&, const QString&) {
             // The register number is demanded first, so the adjustment window is not called if
             // that check throws.
             ExigirNumeroCaixa();
             Modulos().Chamar(QStringLiteral("TEstoqueAjuste.MostraAjuste"), {}, ModoAbertura::Nova);
           }),
      Editor("PnEstoque", "ImMenuKit", "Kit de Produtos", "EditarKit"),
      Acao("PnEstoque", "ImUnirVenda",
           "Gera uma única Nota Fiscal em Pré-pedido de Varias vendas,Ordem Serviço,Pedido...",
           [](D&, const QString&) {
             // Same order as for the stock adjustment: the register number comes before the window
             // that joins the sales.
             ExigirNumeroCaixa();
             // Only sales may be joined from here, and the coupon option shows.
             Modulos().Chamar(QStringLiteral("TNotaFiscalUnica"), {QStringLiteral("Venda"), QStringLiteral("CkSocomcupom")},
                              ModoAbertura::Abrir);
           }),
      Editor("PnEstoque", "ImMenuSubGrupo", "Sub-Grupo de Produtos, Mat Prima, Serviço e Locação", "EditarSubGrupo"),
      Editor("PnEstoque", "ImMenuGrupoxSubGrupo", "Relação Grupo x SubGrupo", "EditarGruSub"),
      Editor("PnEstoque", "ImMenuTributo", "Tabela de Tributos", "EditarTributo"),
      Editor("PnEstoque", "ImMenuNatureza", "Natureza da Operação", "EditarNatureza"),
      Editor("PnEstoque", "ImMenuUnidade", "Tabela de Unidade", "EditarUnidade"),
      Editor("PnEstoque", "ImMenuTransporte", "Tabela de Transportadora", "EditarTransportadora"),
      Editor("PnEstoque", "ImMenuGrupo", "Grupo de Produtos, Mat Prima, Serviço e Locação", "EditarGrupo"),

      // Pharmacy.
      Acao("PnMirel", "BtMenuCaixaMirel", "Venda de Caixa Mirel",
           [](D& d, const QString&) { d.Caixa(QStringLiteral("Mirel")); }),
      Entrada("PnMirel", "BtMenuMirelImportarMedicamento", "Importar arquivo de preço de medicamentos",
              "TRelImportFarmacia", {}, nova),
      Entrada("PnMirel", "BtMenuMirelReceitaRetida", "cadastro de receituário retido", "TMirelReceitaRetida", {}, nova),
      // The programme's requests are made from the sale being keyed at the
      // register; here they are looked up, queried and refunded.
      Entrada("PnMirel", "BtMenuMirelAutorizador", "Autorizador Farmácia Popular (consulta e estorno)",
              "TformFarmacia.ExecutarAcao", {QStringLiteral("CANCELAR")}),
      Acao("PnMirel", "BtMenuBalcaoMirel", "Vendas de Balcão",
           [](D& d, const QString& c) { d.Balcao(QStringLiteral("Mirel Balcão"), c); }),

      // Fuel station.
      Editor("PnLumeNegro", "ImManutencaoBomba", "Tabela de Manutenção de Bomba", "EditarRegsubstplbomba"),
      Editor("PnLumeNegro", "ImMenuPreco", "Preço e Prazo por Cliente", "EditarPreco"),
      Acao("PnLumeNegro", "ImMenuVeiculo", "Tabela de veículos que abastecem com conta",
           [](D& d, const QString&) { d.Veiculos(false); }),
      Acao("PnLumeNegro", "ImMenuCaixaLume", "Caixa de Combustível (vendas da pista)",
           [](D& d, const QString&) { d.CaixaLume(); }),
      Abrir("PnLumeNegro", "ImMenuEntradaCombustivel", "Entrada de combustiveis", "TCompraCombustivel",
            ModoAbertura::Abrir, true),
      Abrir("PnLumeNegro", "ImMenuSaidaCombustivel", "Venda de combustiveis", "TPistaMovimento", ModoAbertura::Abrir,
            true),
      Abrir("PnLumeNegro", "ImMenuEncerrante", "Fechamento de encerrante dos bicos", "TEncerrante"),
      Entrada("PnLumeNegro", "ImAfericao", "Aferição de bico", "AfericaoBico.ImAfericaoClick"),
      Entrada("PnLumeNegro", "ImMenuTanque", "Tanques de armazenamento", "TTabelasLume.Editartanque"),
      Editor("PnLumeNegro", "ImMenuBomba", "Tabela de bicos", "EditarBomba"),

      // Checkout.
      Acao("PnCaixa", "ImMenuCaixa", "Venda de Caixa",
           [](D& d, const QString&) { d.Caixa(QStringLiteral("Frente de Caixa")); }),
      Acao("PnCaixa", "ImMenuBalcao", "Vendas de Balcão",
           [](D& d, const QString& c) { d.Balcao(QStringLiteral("Balcão"), c); }),
      Acao("PnCaixa", "ImMenuTransferencia", "Transferência de produtos entre empresas",
           [](D&, const QString&) {
             // The transfer between companies also needs the register number settled before its
             // window is called.
             ExigirNumeroCaixa();
             Modulos().Chamar(QStringLiteral("TAutoria.MostraTransfere"), {}, ModoAbertura::Nova);
           }),
      Editor("PnCaixa", "ImMenuEnvelope", "Cadastro de numeração de envelope", "EditarEnvelope"),
      Abrir("PnCaixa", "ImMenuConsulta", "Consulta de produtos", "TBuscaProduto"),
      Acao("PnCaixa", "ImMenuExpedicao", "Expedição", [](D& d, const QString&) { d.Expedicao(); }),

      // Optical.
      Acao("PnOtica", "ImMenuCaixaOtica", "Venda de caixa ótica",
           [](D& d, const QString&) { d.Caixa(QStringLiteral("Ótica")); }),
      Acao("PnOtica", "ImMenuBalcaoOtica", "Vendas de Balcão",
           [](D& d, const QString& c) { d.Balcao(QStringLiteral("Ótica Balcão"), c); }),
      Entrada("PnOtica", "ImOticaCadasrtoMedicao", "Cadastro de medições óticas", "TCadOtica.Editar"),

      // Restaurant.
      Acao("PnMelvora", "Image62", "Troca de Usuário", TrocaUsuario),
      Acao("PnMelvora", "ImMenuAtendimento", "Atendimento a mesas restaurante", Restaurante),
      Acao("PnMelvora", "ImMenuMelvoraBalcao", "Vendas de Balcão", Restaurante),
      Acao("PnMelvora", "ImMenuMelvoraDelivery", "Vendas Delivery", Restaurante),
      Acao("PnMelvora", "ImMenuFastFood", "Vendas no Fast Food", Restaurante),
      Abrir("PnMelvora", "ImMenuMelvoraCozinha", "Display com tempo de preparo da cozinha", "TVrDisplayCozinha",
            ModoAbertura::AbrirMaximizada),
      Editor("PnMelvora", "ImMenuMelvoraKit", "Combinação de Produtos", "EditarKit", {QStringLiteral("Melvora")}),
      Editor("PnMelvora", "ImMenuMesa", "Mesas existentes no restaurante", "EditarMesas"),
      Editor("PnMelvora", "ImMenuReceita", "Ficha técnica de Matéria Prima - Receituário", "EditarKitPrima",
             {QStringLiteral("Melvora")}),
      Editor("PnMelvora", "ImMenuMelvoraObsCozinha", "Tabela de observação para a cozinha", "EditarObsCoz"),
      Editor("PnMelvora", "ImMenuTermPreconta", "Terminal x Impressora Pré-conta", "EditarTermPreConta"),
      Editor("PnMelvora", "ImMenuPocketOf", "Aparelhos pocket e tablet dos garçons", "EditarPocketOf"),

      // Workshop.
      Acao("PnOficina", "ImAtendimento", "Abertura de O.S.",
           [](D&, const QString&) {
             // A service order is opened only after the register number check has returned.
             ExigirNumeroCaixa();
             Modulos().Chamar(QStringLiteral("TOficinaServico.FormaAtende"), {QStringLiteral("N")},
                              ModoAbertura::Abrir);
           }),
      Acao("PnOficina", "ImOficinaHistorico", "Histórico de Ordem de serviço",
           [](D&, const QString&) {
             Modulos().Chamar(QStringLiteral("TEstoqueSaida.HistoricoClick"), {QStringLiteral("Ordem de Serviço")});
             // The history call hands back no window here, so it is looked up by its class name
             // afterwards. The test covers the case in which no such window is open after the
             // call.
             if (QWidget* w = Modulos().Aberta(QStringLiteral("TEstoqueSaida"))) w->showMaximized();
           }),
      Acao("PnOficina", "ImVeiculo", "Cadastro de Veículos", [](D& d, const QString&) { d.Veiculos(true); }),
      Editor("PnOficina", "ImIntervencao", "Intervenção de Impressora Fiscal", "EditarIntervencao"),

      // Ledger.
      Acao("PnFinanceiro", "BtMenuPago", "Contas Pagas", Financeiro),
      Acao("PnFinanceiro", "BtMenuPagar", "Contas a Pagar", Financeiro),
      Acao("PnFinanceiro", "BtMenuRecebido", "Contas Recebidas", Financeiro),
      Acao("PnFinanceiro", "BtMenuPerdido", "Fundos Perdidos", Financeiro),
      Acao("PnFinanceiro", "BtMenuReceber", "Contas a Receber", Financeiro),
      Acao("PnFinanceiro", "BtMenuComissaoPagar", "Comissões a Pagar", Financeiro),
      Acao("PnFinanceiro", "BtMenuComissaoPaga", "Comissões Pagas", Financeiro),
      Editor("PnFinanceiro", "BtMenuCustoPrincipal", "Centro de resultado", "EditarCustoPrincipal"),
      Editor("PnFinanceiro", "BtMenuCustoSecundario", "Plano de contas", "EditarCustoSecundario"),
      Editor("PnFinanceiro", "BtMenuMaster", "Centro de resultado master", "EditarMaster"),
      Editor("PnFinanceiro", "BtMenuRateio", "Rateio de plano de contas", "EditarRateio"),
      Editor("PnFinanceiro", "BtMenuContaCorrente", "Conta corrente", "EditarConta"),
      Editor("PnFinanceiro", "BtMenuBanco", "Bancos", "EditarBanco"),
      Entrada("PnFinanceiro", "BtMenuDoc", "Transferência entre contas", "TFrmCprDoc.Doc"),
      Entrada("PnFinanceiro", "BtMenuSaldoConta", "Saldo de Conta", "TFrmCprSaldo.DadosEntradaSaldo"),
      Entrada("PnFinanceiro", "BtMenuExtrato", "Extrato bancário", "TExtratoBancario.GeraExtrato"),

      // Reports.
      Acao("PnRelatorio", "BtMenuRelatorio", "Relatórios",
           [](D& d, const QString&) { d.SeparadoClick(QString::fromUtf8(kProgramaRelatorio)); }),
      Acao("PnRelatorio", "BtMenuGrafico", "Gráficos", [](D& d, const QString&) { d.Grafico(); }),
      // The SPED and Sintegra generators are windows of the program itself.
      Entrada("PnRelatorio", "BtMenuSped", "Gerar Sped Fiscal", "TFrmSpedFiscal.Mostrar"),
      Entrada("PnRelatorio", "BtMenuSintegra", "Gerar Sintegra", "TFrmRelSintegraAtual.Mostrar"),

      // Register tables.
      Acao("PnTabelas", "Image76", "Troca de Usuário", TrocaUsuario),
      Entrada("PnTabelas", "BtMenuClientePotencial", "Tabela de cliente potencial", "TClientePotencial.EditarCliente"),
      Entrada("PnTabelas", "BtMenuCliente", "Tabela de cliente", "TCadastroCliente.EditarCliente"),
      Entrada("PnTabelas", "BtMenuFornecedor", "Tabela de fornecedor", "TCadastroFornecedor.EditarFornecedor"),
      Acao("PnTabelas", "BtMenuVendedor", "Tabela de funcionário e vendedor",
           [](D& d, const QString&) { d.EditarVendedor(QString()); }),
      Abrir("PnTabelas", "BtMenuEmpresa", "Relação de empresas do grupo", "TTabelaEmpresa"),
      Editor("PnTabelas", "BtMenuFormaPagamento", "Tabela de forma de pagamento", "EditarFormaPag"),
      Editor("PnTabelas", "BtMenuDolar", "Tabela de dolar diário", "EditarDolar"),
      Editor("PnTabelas", "BtMenuEstado", "Tabela de estados", "EditarEstado", {QStringLiteral("M")}),
      Editor("PnTabelas", "BtMenuCidade", "Tabela de cidades", "EditarCidade"),
      Editor("PnTabelas", "BtMenuBairro", "Tabela de bairros", "EditarBairro"),
      // The reseller register.
      Entrada("PnTabelas", "BtMenuRevenda", "Revendedores", "TVarnelRevenda.EditarRevenda"),

      // Collection.
      Entrada("PnCobranca", "BtMenuCobranca", "Recebimentos Vencidos (Cobrança)", "TCobranca.EditarCobranca"),
      Editor("PnCobranca", "BtOcorrencia", "Tabela de ocorrências", "EditarTabelaOcorrencia"),
      Editor("PnCobranca", "BtBordero", "Borderô de recebimentos parcelados", "EditarBordero"),

      // Utilities.
      Acao("PnSystem", "BtMenuConfig", "Configuração", [](D& d, const QString&) { d.Configuracao(); }),
      Acao("PnSystem", "BtMenuDireito", "Usuários e Direitos",
           [](D& d, const QString&) { d.EditarVendedor(QString(), true); }),
      Entrada("PnSystem", "BtMenuLog", "Relação das principais atividades do sistema", "TCadastroLog.EditarLog"),
      Acao("PnSystem", "BtMenuRede", "Configurar o sistema em rede",
           [](D&, const QString&) {
             // May be null when the program has no screen, in which case the height counts as 0
             // below.
             const QScreen* tela = QGuiApplication::primaryScreen();
             // The height is kept as text in the hub. toInt gives 0 for text that is not a number,
             // so the sum below works without a special case.
             const int altura = FormProceda ? FormProceda->Altura.Text.toInt() : 0;
             // The lower edge of an area of that height centred on the screen. With a screen of
             // 1080 and a height of 700, (1080 - 700) / 2 + 700 gives 890.
             const int posicao = ((tela ? tela->size().height() : 0) - altura) / 2 + altura;
             if (Vizinhos().ConfigMySql)
               Vizinhos().ConfigMySql(posicao, QStringLiteral("EDICAO"));
             else
               Modulos().Chamar(QStringLiteral("TConfiguracaoMySql.ConfigMySql"), {QStringLiteral("EDICAO")});
           }),
      Entrada("PnSystem", "BtMenuArquivar", "Enviar do ativo para histórico", "TArquivamento.MostraArquivarAtivar",
              {QStringLiteral("Enviar para Histórico")}, nova),
      Entrada("PnSystem", "BtMenuAtivar", "Trazer do histórico para ativo", "TArquivamento.MostraArquivarAtivar",
              {QStringLiteral("Trazer do Histórico")}, nova),
      Entrada("PnSystem", "BtMenuCapturarEmpresa", "Capturar dados de empresa remota", "TAutoria.MostraOndara",
              {QStringLiteral("LOCAL")}, nova),
      Editor("PnSystem", "BtMenuSincronizar", "Editar arquivo de comandos de replicação", "EditarSincronia"),
      Acao("PnSystem", "BtMenuBackup", "Backup - cópia de segurança dos arquivos",
           [](D&, const QString&) { Vizinhos().BackupGenerico(1, FormProceda ? FormProceda->PastaPrograma() : QString()); }),
      Acao("PnSystem", "BtMenuRestaura", "Restaurar backup",
           [](D&, const QString&) { Vizinhos().BackupGenerico(2, FormProceda ? FormProceda->PastaPrograma() : QString()); }),
      Editor("PnSystem", "BtMenuUsuarioAtivo", "Usuários ativos no sistema", "EditarUsuarios"),
      Entrada("PnSystem", "BtMenuImportar", "Importa arquivos txt", "TAutoria.MostraCapturarTxt", {}, nova),
      Acao("PnSystem", "BtMenuCargaServidor", "Carga de dados servidor remoto - replicação",
           [](D& d, const QString&) { d.CargaServidor(); }),
      Acao("PnSystem", "BtMenuOndara", "Transferir dados via internet", [](D& d, const QString&) { d.Ondara(); }),
      Abrir("PnSystem", "BtMenuSql", "Executa comandos sql", "TFormSql"),

      // PIS/COFINS register tables.
      Editor("PnPisCofins", "ImReceitaBruta", "Tabela de Receita bruta mensal", "EditarReceitaBruta"),
      Editor("PnPisCofins", "ImF100", "Registro F100", "EditarSpedF100"),
      Editor("PnPisCofins", "ImF120", "Registro F120", "EditarSpedF120"),
      Editor("PnPisCofins", "ImF130", "Registro F130", "EditarSpedF130"),
      Editor("PnPisCofins", "ImF600", "Registro F600", "EditarSpedF600"),
      Editor("PnPisCofins", "ImF700", "Registro F700", "EditarSpedF700"),
      Editor("PnPisCofins", "ImF800", "Registro F800", "EditarSpedF800"),
      Editor("PnPisCofins", "Im1", "Registro 1", "EditarSped1"),

      // The PAF-ECF picture beside the logo.
      Entrada("", "ImagemPaf", "Menu fiscal PAF", "TMenuFiscalPAF.Executar", {QStringLiteral("x")}, nova),
  };
  // The five configurable buttons of the utilities panel.
  for (int i = 1; i <= 5; ++i)
    c.push_back({QStringLiteral("PnSystem"), QStringLiteral("BtMenuBotao%1").arg(i),
                 QStringLiteral("defina na configuração a imagem e o programa a ser executado por esse botão..."),
                 [i](D& d, const QString&) { d.Botao(i); }});
  // The five configurable buttons were added last, as BtMenuBotao1 to BtMenuBotao5. Each of their
  // functions holds its own copy of the number, so a click passes 1 to 5 to Botao and not the
  // final value of the loop counter.
  return c;
}

}  // namespace

// The table is built at the first call and then kept until the program ends. References and
// pointers to its rows therefore stay valid, as nothing can change the constant vector.
const std::vector<ControleMenu>& ControlesMenu() {
  static const std::vector<ControleMenu> controles = MontarControles();
  return controles;
}

// Compares names exactly, capitals included, and returns the first match, so names must be unique
// across all panels. The pointer belongs to the static table and must not be deleted. It is null
// for a name without a row.
const ControleMenu* AcharControleMenu(const QString& nome) {
  for (const ControleMenu& c : ControlesMenu())
    if (c.Nome == nome) return &c;
  return nullptr;
}

// Fills the replaceable functions with their usual behaviour. Each looks at FormProceda when it is
// called and not now, so the dispatcher may be created before the hub. A caller may put another
// function in their place afterwards, and the methods below will use it.
TDespachoModulos::TDespachoModulos(QObject* parent) : QObject(parent) {
  ContagemEstoque = [](const QString& modo, int deslocamento) {
    if (FormProceda) FormProceda->AbreContagemEstoque(modo, deslocamento, 0);
  };
  // Without the hub the test on the left already answers false, so the server counts as not
  // reachable and no null pointer is followed. The data load below works the same way.
  TestarServidor = [](const QString& host) { return FormProceda && FormProceda->TestarServidorReplicacao(host); };
  CargaDadosServidor = [] { return FormProceda && FormProceda->CargaDadosServidor(QString()); };
  IniciarPrograma = [](const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente) {
    // The object lives only until this function returns. That is enough because startDetached
    // leaves the new program running on its own, and the result says only whether it could be
    // started.
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    processo.setProcessEnvironment(ambiente);
    // The program starts in the system folder, where relative file names resolve. Without the hub
    // it inherits the current folder of this process.
    if (FormProceda) processo.setWorkingDirectory(FormProceda->PastaPrograma());
    return processo.startDetached();
  };
}

// The single entry for menu clicks. The result tells whether the name is known, not whether a
// window opened: a click refused with EAbort still returns true. Other exceptions are not caught
// here and pass on to the caller.
bool TDespachoModulos::Clicar(const QString& controle) {
  const ControleMenu* c = AcharControleMenu(controle);
  if (!c) return false;
  try {
    // The clicked name is passed along because some rows share a function and choose their action
    // by it.
    c->Clique(*this, controle);
  } catch (const EAbort&) {
  }
  return true;
}

// Shows the message over the main window and never returns normally, so callers write no return
// after it. Anything that must be undone, such as a disabled button, has to be undone before the
// call.
void TDespachoModulos::mensagemFoco(const QString& texto, const QString& titulo, const QString& tipo) {
  MostrarMensagem(texto, titulo, tipo, 0, CorMensagem::Vermelho, 0, 0, JanelaPrincipal);
  // Without a main window the message still ends the handler.
  throw EAbort{};
}

// Every register table editor goes through here, which keeps the class name and the opening mode
// in one place. The caller gives only the method name and its arguments.
void TDespachoModulos::Editor(const QString& entrada, const QStringList& argumentos) {
  Modulos().Chamar(QStringLiteral("TTabelasAdmin.") + entrada, argumentos, ModoAbertura::Nova);
}

// Opens the counter sale in the given mode. The button's name comes from the clicked row because
// the general, pharmacy and optical panels each have their own counter button.
void TDespachoModulos::Balcao(const QString& modo, const QString& botao) {
  ExigirNumeroCaixa();
  // Only a warning. Unlike Expedicao, the counter sale goes on after it on a machine that has a
  // fiscal printer.
  if (!ImpressoraFiscal().isEmpty())
    MostrarMensagem(Apelido() + QStringLiteral(", você está usando impressora Fiscal nesta máquina, não será "
                                               "permitido nenhum tipo de impressão no Balcão !!!"),
                    QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
  // The button may be missing, so it is tested at both ends. Disabling it keeps a second click
  // from starting another opening while this one is still running.
  QWidget* b = Controle(botao);
  if (b) b->setEnabled(false);
  DefinirSistema(modo);
  // Shared by both branches, so a counter that is already open and a new one are addressed with
  // the same arguments.
  const QStringList atende{QStringLiteral("BALCAO"), QStringLiteral("Balcão")};
  if (QWidget* aberto = Modulos().Aberta(QStringLiteral("TCaixaBalcao"))) {
    TFormProceda::FormAberto(aberto, Qt::WindowNoState);
    if (Variaveis && Variaveis->SistemaAtivo != modo) {
      Modulos().Chamar(QStringLiteral("TCaixaBalcao.FormaAtende"), atende);
      Modulos().Chamar(QStringLiteral("TCaixaBalcao.Colorir"));
      Modulos().Chamar(QStringLiteral("TCaixaBalcao.MontaTela"));
    } else {
      aberto->showMaximized();
    }
  } else {
    // Lives only in this block, so the normal pointer is back before the button is enabled again.
    Ampulheta ampulheta;
    Modulos().Chamar(QStringLiteral("TCaixaBalcao.FormaAtende"), atende);
  }
  if (b) b->setEnabled(true);
}

// Opens the dispatch window, or maximizes it when it is already open. It works only on a machine
// without a fiscal printer.
void TDespachoModulos::Expedicao() {
  ExigirNumeroCaixa();
  if (!ImpressoraFiscal().isEmpty())
    MostrarMensagem(Apelido() + QStringLiteral(", não é possível acessar Expedição no micro que tiver Impressora "
                                               "Fiscal Habilitada !!!"),
                    QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
  // The setting is tested again after the message, and this is what really stops the opening. It
  // comes before the button is disabled and the mode is changed, so a refusal leaves both as they
  // were.
  if (!ImpressoraFiscal().isEmpty()) return;
  QWidget* b = Controle(QStringLiteral("ImMenuExpedicao"));
  if (b) b->setEnabled(false);
  DefinirSistema(QStringLiteral("Expedição"));
  if (QWidget* aberta = Modulos().Aberta(QStringLiteral("TExpedicao")))
    aberta->showMaximized();
  else
    Modulos().Chamar(QStringLiteral("TExpedicao.FormaAtende"), {QStringLiteral("EXPEDICAO")});
  if (b) b->setEnabled(true);
}

// Opens the register for the front checkout, the pharmacy or the optical shop, told apart only by
// the mode text. There is one TBalcao window for all of them: if it is open it is brought back,
// whichever mode was asked for.
void TDespachoModulos::Caixa(const QString& modo) {
  ExigirNumeroCaixa();
  DefinirSistema(modo);
  // Done after the mode is set and before the window is looked up, so the optical settings are
  // applied for a register that is already open as well.
  if (modo == QStringLiteral("Ótica")) ConfiguraOtica();
  if (QWidget* aberto = Modulos().Aberta(QStringLiteral("TBalcao"))) {
    TFormProceda::FormAberto(aberto, Qt::WindowNoState);
    return;
  }
  // Only the front checkout has its button held while the register is open. For the other modes
  // the pointer stays null, and the method ends right after the call.
  QWidget* botao = modo == QStringLiteral("Frente de Caixa") ? Controle(QStringLiteral("ImMenuCaixa")) : nullptr;
  // The button disabled gives its focus away: it takes it back with it, so
  // that the keys go on from where the register was opened.
  const bool comFoco = botao && botao->window()->focusWidget() == botao;
  if (botao) botao->setEnabled(false);
  {
    Ampulheta ampulheta;
    // The mode travels as an argument as well as in the shared state set above.
    Modulos().Chamar(QStringLiteral("TBalcao"), {modo});
  }
  if (!botao) return;
  // Captures by value, since it may run long after this method has returned. The focus goes back
  // only if the button had it before and is visible now, so a panel change in the meantime does
  // not send the keys to a hidden control.
  const auto volta = [botao, comFoco] {
    botao->setEnabled(true);
    if (comFoco && botao->isVisible()) botao->setFocus(Qt::OtherFocusReason);
  };
  // The button comes back when the register closes (at once when no
  // register window stayed open).
  if (QWidget* registro = Modulos().Aberta(QStringLiteral("TBalcao")))
    connect(registro, &QObject::destroyed, botao, volta);
  else
    volta();
}

// Opens the fuel register maximized. Its button is hidden during the call, not disabled as
// elsewhere, and shown again whether or not a window came up.
void TDespachoModulos::CaixaLume() {
  ExigirNumeroCaixa();
  QWidget* botao = Controle(QStringLiteral("ImMenuCaixaLume"));
  if (botao) botao->hide();
  // The second argument is the window's text with the program version joined to it.
  const QStringList argumentos{QStringLiteral("CAIXA"), QStringLiteral("Lume Negro - ") + VersaoExecutavel};
  Modulos().Chamar(QStringLiteral("TLumeCaixa.FormaAtende"), argumentos);
  if (QWidget* aberta = Modulos().Aberta(QStringLiteral("TLumeCaixa"))) aberta->showMaximized();
  if (botao) botao->show();
}

// Serves the four restaurant buttons. The checks run from cheap to costly: known control, register
// number, fast food defaults, then the company. Only when all have passed is the hall window
// opened or raised.
void TDespachoModulos::Restaurante(const QString& controle) {
  // Ties each button to its entry point. A new restaurant button needs a line here as well as its
  // row in the menu table, or the click ends without opening anything.
  static const struct {
    const char* controle;
    const char* entrada;
  } kEntradas[] = {{"ImMenuAtendimento", "TRestaurante.AtendimentoMesas"},
                   {"ImMenuMelvoraBalcao", "TRestaurante.AtendimentoBalcao"},
                   {"ImMenuMelvoraDelivery", "TRestaurante.AtendimentoDelivery"},
                   {"ImMenuFastFood", "TRestaurante.AtendimentoFastFood"}};
  QString entrada;
  for (const auto& e : kEntradas)
    if (controle == QLatin1String(e.controle)) entrada = QString::fromUtf8(e.entrada);
  // A name outside the table leaves the entry empty. The hub is required from here on, as the
  // queries and notices below use it without testing it again.
  if (entrada.isEmpty() || !FormProceda) return;
  const bool fastFood = controle == QLatin1String("ImMenuFastFood");
  ExigirNumeroCaixa();
  if (fastFood) {
    // The default customer and waiter of the terminal.
    QString cliente, garcom;
    // A database error is swallowed on purpose of the flow: both values stay empty, and the user
    // gets the same refusal as when nothing is configured.
    try {
      // The defaults belong to this terminal, so they come from the local connection. The company
      // check further down reads the network one.
      TConsulta q(&FormProceda->VarnelLocal);
      q.SetSQL(QStringLiteral("select caixacliente, motoboypadrao from configgrl limit 0,1"));
      q.Open();
      if (!q.Eof()) {
        // Trimmed, so a field holding only blanks counts as not defined. The order follows the
        // select: 0 is the customer and 1 the waiter.
        cliente = q.Fields(0).AsString().trimmed();
        garcom = q.Fields(1).AsString().trimmed();
      }
    } catch (const ErroBanco&) {
    }
    const QString fim = QStringLiteral("só então terá acesso ao Fast Food !!!");
    // Checked before the button is disabled, so mensagemFoco can be called directly with nothing
    // to undo. It throws, so when both defaults are missing only the customer is reported.
    if (cliente.isEmpty())
      mensagemFoco(Apelido() + QStringLiteral(", você precisa definir na Configuração do Melvora qual o Cliente "
                                              "Padrão, ") + fim,
                   QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    if (garcom.isEmpty())
      mensagemFoco(Apelido() + QStringLiteral(", você precisa definir na Configuração do Melvora qual o Garçom "
                                              "Padrão, ") + fim,
                   QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
  QWidget* botao = Controle(controle);
  if (botao) botao->setEnabled(false);
  Ampulheta ampulheta;
  // The way out once the button is disabled: it enables the button first, because mensagemFoco
  // throws and the last line of the method is then not reached. The hourglass is restored by its
  // destructor.
  auto recusar = [&](const QString& texto) {
    if (botao) botao->setEnabled(true);
    mensagemFoco(texto, QStringLiteral("Configuração Incompleta"), QStringLiteral("OK"));
  };
  // The company checks apply only when the company table holds something. With an empty table the
  // restaurant opens without a default company.
  if (!FormProceda->ConsultaVazia(QStringLiteral("empresa"), QStringLiteral("recno"), QString())) {
    const QString empresa = FormProceda->EmpresaPadrao.Text.trimmed();
    if (empresa.isEmpty())
      recusar(Apelido() + QStringLiteral(", Você está utilizando o Melvora no modo Multi Empresa porém "
                                         "não definiu na Configuração qual o nome da Empresa "
                                         "para assumir nas Vendas. Entre na Configuração Global para solucionar o "
                                         "problema."));
    // Stays false on a database error, so a failed lookup is refused just like a company that is
    // not in the table.
    bool achou = false;
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select recno from empresa where descricao=:empresa limit 0,1"));
      // Passed as a parameter, so a company name with an apostrophe does not break the statement.
      q.ParamByName(QStringLiteral("empresa")) = empresa;
      q.Open();
      achou = !q.Eof();
    } catch (const ErroBanco&) {
    }
    if (!achou) {
      // The table service button has its own wording. recusar does not return, so the second text
      // is reached only for the other three buttons.
      if (controle == QLatin1String("ImMenuAtendimento"))
        recusar(Apelido() + QStringLiteral(", você está utilizando o Melvora multi empresa porém a empresa [") +
                empresa +
                QStringLiteral("] definida no arquivo de configuração não foi encontrada na tabela de empresas. "
                               "Entre na configuração global para solucionar o problema."));
      recusar(Apelido() + QStringLiteral(", Você está utilizando o Melvora Multi Empresa porém a Empresa [") +
              empresa +
              QStringLiteral("] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas. "
                             "Entre na Configuração Global para Solucionar o Problema."));
    }
  }
  // The entry is called only when no hall window exists. The notice is shown before the call and
  // cleared after it, since the window may take a while to build.
  if (!Modulos().Aberta(QStringLiteral("TRestaurante"))) {
    FormProceda->Aviso(fastFood ? QStringLiteral("Ativando Fast Food") : QStringLiteral("Ativando Salão"));
    Modulos().Chamar(entrada);
    FormProceda->Aviso(QString());
  }
  // The hall over the menu, with the keys (the notice going away hands
  // them back to the menu under a window manager).
  if (QWidget* salao = Modulos().Aberta(QStringLiteral("TRestaurante"))) {
    salao->raise();
    salao->activateWindow();
  }
  if (botao) botao->setEnabled(true);
}

// Seven ledger buttons open the same accounts window, each with its own account type.
void TDespachoModulos::Financeiro(const QString& controle) {
  static const struct {
    const char* controle;
    const char* tipo;
  } kTipos[] = {{"BtMenuPagar", "Pagar"},
                {"BtMenuReceber", "Receber"},
                {"BtMenuRecebido", "Recebido"},
                {"BtMenuPerdido", "Perdido"},
                {"BtMenuComissaoPagar", "Comiss Pagar"},
                {"BtMenuComissaoPaga", "Comiss Paga"},
                {"BtMenuPago", "Pagas"}};
  // Comes before the search in the table. A control without a line there passes this check and
  // then opens nothing.
  ExigirNumeroCaixa();
  for (const auto& t : kTipos)
    if (controle == QLatin1String(t.controle))
      Modulos().Chamar(QStringLiteral("TCprContas.CbTipoContaChange"), {QString::fromUtf8(t.tipo)});
}

// Serves the fuel station (false) and the workshop (true). The flag picks the row of rights and
// also the entry point, as the two lists take different arguments.
void TDespachoModulos::Veiculos(bool oficina) {
  const char* const kDireitos[2][4] = {
      {"lumenegroveiculoincluir", "lumenegroveiculoexcluir", "lumenegroveiculoimprimir", "lumenegroveiculoalterar"},
      {"Oficinaveiculosincluir", "Oficinaveiculosexcluir", "Oficinaveiculosimprimir", "Oficinaveiculosalterar"}};
  // Incluir, Excluir, Imprimir and Alterar enabled by the user's rights.
  QStringList argumentos;
  // The order of the names is the order of the arguments, so the list receives, for example, "S",
  // "N", "S", "S" for a user who may do everything but delete. Without the hub all four are "N".
  for (const char* direito : kDireitos[oficina ? 1 : 0])
    argumentos << ((FormProceda && FormProceda->TemDireito(QString::fromUtf8(direito))) ? QStringLiteral("S")
                                                                                       : QStringLiteral("N"));
  if (!oficina) {
    Modulos().Chamar(QStringLiteral("TListaVeiculos"), argumentos);
    return;
  }
  QWidget* imagem = Controle(QStringLiteral("ImVeiculo"));
  // The workshop list gets six arguments: the four rights, a filter caption made from the button's
  // hint, and the default company. Changing the hint of ImVeiculo therefore changes that caption
  // too.
  argumentos << QStringLiteral("Filtrar ") + (imagem ? imagem->toolTip() : QString())
             << (FormProceda ? FormProceda->EmpresaPadrao.Text : QString());
  Modulos().Chamar(QStringLiteral("TListaVeiculos.MostraVeiculo"), argumentos);
}

// Starts a separate program from the system folder. The report program also receives the user's
// nickname as an argument and the password through a pipe, which keeps the password off the
// command line.
void TDespachoModulos::SeparadoClick(const QString& programa) {
  if (!FormProceda) return;
  // Ends in a slash, so the file name can be joined to it directly, both for the check and for the
  // start.
  const QString pasta = FormProceda->PastaPrograma() + QLatin1Char('/');
  // When the file cannot be provided, the main window takes the keys back and nothing is started.
  if (!GarantirArquivo(pasta, QStringLiteral("downloads/"), programa, QStringLiteral("N"))) {
    if (JanelaPrincipal) JanelaPrincipal->activateWindow();
    return;
  }
  Ampulheta ampulheta;
  FormProceda->MudaPasta(FormProceda->PastaPrograma());
  QStringList argumentos;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  // This process may itself have been started with the variable set. Removing it keeps a program
  // from reading a descriptor number that does not belong to this start.
  ambiente.remove(QString::fromUtf8(kVariavelCanoSenha));
  // Stays -1 unless a pipe with the whole password is ready, and so decides whether there is
  // anything to close at the end.
  int cano = -1;
  if (programa == QLatin1String(kProgramaRelatorio)) {
    // The blanks of the nickname are replaced by "#" so that it stays one word: "caixa um" is sent
    // as "caixa#um".
    argumentos << QStringLiteral("N")
               << TFormProceda::TrocarTexto(QStringLiteral(" "), QStringLiteral("#"), FormProceda->ApelidoUsuario.Text);
    // The password waits in a pipe the program inherits: it reads it from
    // the descriptor named in the environment.
    int fd[2];
    // If no pipe can be made the program still starts, only without the variable. pipe() sets no
    // close-on-exec flag, which is what lets the started program inherit the reading end.
    if (::pipe(fd) == 0) {
      const QByteArray senha = FormProceda->SenhaUsuario.Text.toUtf8();
      // The text is written before the program exists, which works because the pipe holds short
      // data in its buffer. The writing end is closed right after, so the reader meets the end of
      // the data instead of waiting for more. A partial write counts as failure.
      const bool escrita = ::write(fd[1], senha.constData(), size_t(senha.size())) == senha.size();
      ::close(fd[1]);
      if (escrita) {
        cano = fd[0];
        // Names the descriptor as decimal text. The number is valid in the started program because
        // an inherited descriptor keeps its number.
        ambiente.insert(QString::fromUtf8(kVariavelCanoSenha), QString::number(cano));
      } else {
        ::close(fd[0]);
      }
    }
  }
  IniciarPrograma(pasta + programa, argumentos, ambiente);
  // Must come after the start, since closing earlier would leave the program nothing to inherit.
  // Without it each opening of the reports would leave one descriptor open in this process.
  if (cano >= 0) ::close(cano);  // the program holds its own copy
}

// Opens the staff register, optionally at the given name. With direitos set, two more arguments
// are sent, which is how the users and rights button differs from the plain register.
void TDespachoModulos::EditarVendedor(const QString& nome, bool direitos) {
  // The open window is recognised by its title, so this text must match the title of the staff
  // window. If it is found, the new name and the rights request are not passed on.
  if (TFormProceda::FormularioAberto(QStringLiteral("Funcionário(s)"), Qt::WindowNoState, false)) return;
  QStringList argumentos{nome};
  if (direitos) argumentos << QStringLiteral("arvore") << QStringLiteral("senha");
  Modulos().Chamar(QStringLiteral("TCadastroVendedor.EditarFuncionario"), argumentos, ModoAbertura::Nova);
}

// Hands over the replaceable functions and does not call them here, so a test or load function set
// on the dispatcher is the one the replication routine receives.
void TDespachoModulos::CargaServidor() { CargaServidorReplicacao(ReplicacaoAtiva(), TestarServidor, CargaDadosServidor); }

void TDespachoModulos::Ondara() {
  if (!FormProceda) return;
  const QString pasta = FormProceda->PastaPrograma();
  // An empty result means the program was not found in the folder. The user is then told how to
  // get it, and the method ends without opening the transfer window.
  if (ArquivoSemCaixa(pasta, QString::fromUtf8(kProgramaOndara)).isEmpty()) {
    MostrarMensagem(Apelido() + QStringLiteral(", não encontrei o programa de transferência de dados [") +
                        QString::fromUtf8(kProgramaOndara) +
                        QStringLiteral("] na pasta do sistema. Ele recebe as novas versões e transfere os dados "
                                       "entre as empresas remotas pela internet; instale-o na pasta do sistema, "
                                       "obtendo-o com seu revendedor ou no site ") +
                        FormProceda->EnderecoSite + QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  if (Modulos().Chamar(QStringLiteral("TAutoria.MostraOndara"), {QStringLiteral("MATRIZ")}, ModoAbertura::Nova)) {
    const int altura = JanelaPrincipal ? JanelaPrincipal->height() : 0;
    // Runs only when the transfer window was really called. The offset follows the main window's
    // height: 912 gives (912 - 112) / 2 + 100 = 500.
    ContagemEstoque(QString(), (altura - 112) / 2 + 100);
  }
  // Sets the system folder as the current one again, whether or not the window opened.
  FormProceda->MudaPasta(pasta);
}

void TDespachoModulos::Botao(int numero) {
  // Buttons count from 1 and the list from 0, so button 1 reads entry 0. value() gives an empty
  // string beyond the end of the list, and a button that is not configured does nothing.
  const QString texto = ProgramasBotoes.value(numero - 1).trimmed();
  if (texto.isEmpty()) return;
  // Splits at blanks but keeps quoted parts together: "/opt/meu programa/abre" in double quotes
  // followed by -a gives one program and one argument.
  QStringList partes = QProcess::splitCommand(texto);
  // takeFirst below needs at least one part, so an empty result has to leave here.
  if (partes.isEmpty()) return;
  Ampulheta ampulheta;
  const QString programa = partes.takeFirst();
  // Uses the same replaceable function as the report program, so these programs also start in the
  // system folder, here with an unchanged environment.
  IniciarPrograma(programa, partes, QProcessEnvironment::systemEnvironment());
}

// Opens the charts once. An open window is brought back without a new log entry, so the log counts
// openings and not clicks.
void TDespachoModulos::Grafico() {
  if (QWidget* aberta = Modulos().Aberta(QStringLiteral("TGraficos"))) {
    TFormProceda::FormAberto(aberta, Qt::WindowNoState);
    return;
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Graficos"), QStringLiteral("Graficos Oficina"));
  Modulos().Chamar(QStringLiteral("TGraficos"));
}

// Opens the global configuration, or brings back the open one. In the second case the method
// returns early, and the settings are not taken in nor the menu rebuilt.
void TDespachoModulos::Configuracao() {
  if (QWidget* aberta = Modulos().Aberta(QStringLiteral("TConfiguracaoGlobal"))) {
    TFormProceda::FormAberto(aberta, Qt::WindowNoState);
    return;
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Configuração"), QStringLiteral("Configuração Global"));
  Modulos().Chamar(QStringLiteral("TConfiguracaoGlobal.MontaTela"));
  // Has to follow the call that shows the window and come before MontaMenu, so that the menu is
  // rebuilt after the settings have been taken in.
  AssimilaConfig();
  // A module switched on or off in the window shows at once.
  MontaMenu();
}
