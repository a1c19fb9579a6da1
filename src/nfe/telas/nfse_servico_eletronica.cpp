/*
 * Runs the dialog that turns a loaded service document, or a period of them, into an NFS-e.
 * MostrarNotaFiscal must run before the dialog is shown: it fills the edit fields, hidden ones
 * included, and those fields are the working state that the generators read back. FormShow then
 * arranges the screen by the emitter's city code, while GerarPorRegiao picks the generator by the
 * city's name. Salvador signs a batch, posts it, stores the protocol and queries the result after
 * a timed wait; Manaus and Simões Filho collect lines in ArqMemo and write a text file. Bank
 * errors are mostly caught per step, then logged or shown.
 */
#include "nfe/telas/nfse_servico_eletronica.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "nfe/dados/nfse_dados.h"
#include "nfe/regras/nfse_arquivos.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfse_util.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/componente_nfse.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// The operation under which log() files its lines, so one name gathers this dialog's whole trail.
const QString kOperacaoNfse = QStringLiteral("Gerar NFSe");

// Creates a field whose object name matches its member, which lets findChild reach it by name. The
// parent widget owns it, so nothing has to delete it.
QLineEdit* campoNfse(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  return e;
}

// Adds an empty page and returns it so that the caller can give it a layout. The tab widget takes
// ownership of the page.
QWidget* paginaNfse(QTabWidget* abas, const char* nome, const QString& titulo) {
  auto* w = new QWidget(abas);
  w->setObjectName(QLatin1String(nome));
  abas->addTab(w, titulo);
  return w;
}

// Two columns of captioned fields.
void gradeNfse(QWidget* pagina, std::initializer_list<std::pair<QLineEdit*, const char*>> campos) {
  // Constructed with the page as parent, the grid becomes that page's layout; a page can hold one
  // layout only, so this must be called once per page.
  auto* grade = new QGridLayout(pagina);
  int i = 0;
  for (const auto& [campo, rotulo] : campos) {
    // Each row holds two caption and field pairs. Field 4 goes to row 2 with its caption in column
    // 0 and its edit in column 1; field 5 stays on row 2 with columns 2 and 3.
    const int linha = i / 2, coluna = (i % 2) * 2;
    auto* l = new QLabel(QString::fromUtf8(rotulo), pagina);
    l->setBuddy(campo);
    grade->addWidget(l, linha, coluna);
    grade->addWidget(campo, linha, coluna + 1);
    ++i;
  }
  // The row after the last used one takes the spare height, keeping the fields packed at the top.
  // With 17 fields the last index is 16, on row 8, and (17 + 1) / 2 gives row 9.
  grade->setRowStretch((i + 1) / 2, 1);
}

// Local time of this machine, used for the status texts; the times written to the database come
// from elsewhere.
QString horaNfse() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace

// Builds the widgets and connections but reads no document and no configuration: the document
// comes with MostrarNotaFiscal, the configuration with the first show.
TNFServicoEletronica::TNFServicoEletronica(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NFServicoEletronica"));
  setWindowTitle(QStringLiteral("Nota Fiscal Eletrônica de Serviços (NFS-e)"));
  // The dialog lives on the heap and frees itself: close() schedules its deletion, and exec()
  // deletes it on return. Nobody may delete it by hand or touch it after either one.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);

  // Period panel, after the maker's logo.
  auto* topo = new QHBoxLayout;
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("ImTitulo"));
  // An image that cannot be loaded gives a null pixmap and leaves the label blank, with no error
  // raised.
  logo->setPixmap(QPixmap(AtalhosHub::hub().PastaPrograma() + QStringLiteral("/bmp/logomarcatalcor.bmp")));
  topo->addWidget(logo);
  LbEmpresaTxt = new QLabel(QStringLiteral("Empresa"), this);
  CbEmpresaTxt = new QComboBox(this);
  CbEmpresaTxt->setObjectName(QStringLiteral("CbEmpresaTxt"));
  CbEmpresaTxt->setMinimumWidth(160);
  LbInicio = new QLabel(QStringLiteral("Início"), this);
  DataInicio = campoNfse(this, "DataInicio");
  DataFim = campoNfse(this, "DataFim");
  LbFim = new QLabel(QStringLiteral("Fim"), this);
  for (QLineEdit* d : {DataInicio, DataFim}) {
    // The mask asks for digits in every position. text() drops the blank marks, so an unfilled
    // date reads as "//", which QDate::fromString turns into an invalid date.
    d->setInputMask(QStringLiteral("99/99/9999;_"));
    d->setMaximumWidth(100);
  }
  CheckPeriodo = new QCheckBox(QStringLiteral("Gerar Nota por Período"), this);
  CheckPeriodo->setObjectName(QStringLiteral("CheckPeriodo"));
  GerarGenerico = new QPushButton(QStringLiteral("Gerar Nota"), this);
  GerarGenerico->setObjectName(QStringLiteral("GerarGenerico"));
  btnConsultar = new QPushButton(QStringLiteral("Consultar Recibo"), this);
  btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
  for (QWidget* w : std::initializer_list<QWidget*>{LbEmpresaTxt, CbEmpresaTxt, LbInicio, DataInicio, LbFim, DataFim,
                                                    CheckPeriodo})
    topo->addWidget(w);
  topo->addStretch(1);
  topo->addWidget(GerarGenerico);
  topo->addWidget(btnConsultar);
  raiz->addLayout(topo);

  // Document.
  auto* documento = new QGridLayout;
  EdtArquivo = campoNfse(this, "EdtArquivo");
  EdtArquivoDet = campoNfse(this, "EdtArquivoDet");
  EdtNumeroDocumento = campoNfse(this, "EdtNumeroDocumento");
  EdtEmpresa = campoNfse(this, "EdtEmpresa");
  EdtRecno = campoNfse(this, "EdtRecno");
  EdtOrdem = campoNfse(this, "EdtOrdem");
  EdtSerie = campoNfse(this, "EdtSerie");
  EdtNumeroRPS = campoNfse(this, "EdtNumeroRPS");
  EdtClienteLoteRps = campoNfse(this, "EdtClienteLoteRps");
  EdtClienteLoteRps->setToolTip(QStringLiteral(
      "O valor deste campo é gerado pelo sistema, caso haja a necessidade o usuário pode determinar o róximo número, "
      "apartir dai o sistema nos próximos assume a sequência"));
  EdtNumeroNF = campoNfse(this, "EdtNumeroNF");
  EdtCfop = campoNfse(this, "EdtCfop");
  EdtNumeroCupom = campoNfse(this, "EdtNumeroCupom");
  EdtDataEmissao = campoNfse(this, "EdtDataEmissao");
  EdtDataSaida = campoNfse(this, "EdtDataSaida");
  EdtAcrescimoTotal = campoNfse(this, "EdtAcrescimoTotal");
  // These fields are never shown but are not decoration: the two table names, the record number,
  // the company and the item order kept here tell the generators what to read and which record to
  // update.
  for (QLineEdit* e : {EdtArquivo, EdtArquivoDet, EdtRecno, EdtOrdem, EdtCfop, EdtDataSaida, EdtAcrescimoTotal,
                       EdtEmpresa})
    e->hide();
  // What identifies the loaded document cannot be typed over. The RPS and batch numbers stay
  // editable, because the generators take whatever text those two hold.
  for (QLineEdit* e : {EdtNumeroDocumento, EdtNumeroNF, EdtSerie, EdtNumeroCupom, EdtDataEmissao}) e->setReadOnly(true);
  LbNumeroRps = new QLabel(QStringLiteral("Número do RPS"), this);
  LbLote = new QLabel(QStringLiteral("Número do Lote"), this);
  int coluna = 0;
  // The captions of the RPS and batch numbers are members, unlike their neighbours, because
  // FormShow renames the first and hides the second in file mode.
  for (const auto& [rotulo, campo] : std::initializer_list<std::pair<QLabel*, QLineEdit*>>{
           {new QLabel(QStringLiteral("Documento"), this), EdtNumeroDocumento},
           {LbNumeroRps, EdtNumeroRPS},
           {LbLote, EdtClienteLoteRps},
           {new QLabel(QStringLiteral("Série"), this), EdtSerie},
           {new QLabel(QStringLiteral("NFS-e"), this), EdtNumeroNF},
           {new QLabel(QStringLiteral("Cupom"), this), EdtNumeroCupom},
           {new QLabel(QStringLiteral("Emissão"), this), EdtDataEmissao}}) {
    rotulo->setBuddy(campo);
    documento->addWidget(rotulo, 0, coluna);
    // The column advances only here, after the caption was placed, so a caption on row 0 and its
    // field on row 1 share the same column.
    documento->addWidget(campo, 1, coluna++);
  }
  raiz->addLayout(documento);

  Page = new QTabWidget(this);
  Page->setObjectName(QStringLiteral("Page"));
  TabDestinatario = paginaNfse(Page, "TabDestinatario", QStringLiteral("Destinatário"));
  EdtClienteCnpj = campoNfse(TabDestinatario, "EdtClienteCnpj");
  EdtClienteCpf = campoNfse(TabDestinatario, "EdtClienteCpf");
  EdtClienteInscricao = campoNfse(TabDestinatario, "EdtClienteInscricao");
  EdtClienteInscricaoMunicipal = campoNfse(TabDestinatario, "EdtClienteInscricaoMunicipal");
  EdtClienteRazaoSocial = campoNfse(TabDestinatario, "EdtClienteRazaoSocial");
  EdtClienteFantasia = campoNfse(TabDestinatario, "EdtClienteFantasia");
  EdtClienteTipoEndereco = campoNfse(TabDestinatario, "EdtClienteTipoEndereco");
  EdtClienteEndereco = campoNfse(TabDestinatario, "EdtClienteEndereco");
  EdtClienteNumero = campoNfse(TabDestinatario, "EdtClienteNumero");
  EdtClienteComplemento = campoNfse(TabDestinatario, "EdtClienteComplemento");
  EdtClienteBairro = campoNfse(TabDestinatario, "EdtClienteBairro");
  EdtClienteCidade = campoNfse(TabDestinatario, "EdtClienteCidade");
  EdtClienteCodigoCidade = campoNfse(TabDestinatario, "EdtClienteCodigoCidade");
  EdtClienteUf = campoNfse(TabDestinatario, "EdtClienteUf");
  EdtClienteCep = campoNfse(TabDestinatario, "EdtClienteCep");
  EdtClienteTelefone = campoNfse(TabDestinatario, "EdtClienteTelefone");
  EdtClienteEmail = campoNfse(TabDestinatario, "EdtClienteEmail");
  gradeNfse(TabDestinatario, {{EdtClienteRazaoSocial, "Razão Social"},
                              {EdtClienteFantasia, "Nome Fantasia"},
                              {EdtClienteCnpj, "CNPJ"},
                              {EdtClienteCpf, "CPF"},
                              {EdtClienteInscricao, "Inscrição Estadual"},
                              {EdtClienteInscricaoMunicipal, "Inscrição Municipal"},
                              {EdtClienteTipoEndereco, "Tipo Logradouro"},
                              {EdtClienteEndereco, "Endereço"},
                              {EdtClienteNumero, "Número"},
                              {EdtClienteComplemento, "Complemento"},
                              {EdtClienteBairro, "Bairro"},
                              {EdtClienteCidade, "Cidade"},
                              {EdtClienteCodigoCidade, "Código da Cidade"},
                              {EdtClienteUf, "UF"},
                              {EdtClienteCep, "Cep"},
                              {EdtClienteTelefone, "Telefone"},
                              {EdtClienteEmail, "Email"}});

  TabEmitente = paginaNfse(Page, "TabEmitente", QStringLiteral("Emitente"));
  edtEmitCNPJ = campoNfse(TabEmitente, "edtEmitCNPJ");
  edtEmitIE = campoNfse(TabEmitente, "edtEmitIE");
  edtEmitIM = campoNfse(TabEmitente, "edtEmitIM");
  edtEmitRazao = campoNfse(TabEmitente, "edtEmitRazao");
  edtEmitFantasia = campoNfse(TabEmitente, "edtEmitFantasia");
  edtEmitLogradouro = campoNfse(TabEmitente, "edtEmitLogradouro");
  edtEmitNumero = campoNfse(TabEmitente, "edtEmitNumero");
  edtEmitComp = campoNfse(TabEmitente, "edtEmitComp");
  edtEmitBairro = campoNfse(TabEmitente, "edtEmitBairro");
  edtEmitCidade = campoNfse(TabEmitente, "edtEmitCidade");
  edtEmitCodCidade = campoNfse(TabEmitente, "edtEmitCodCidade");
  edtEmitUF = campoNfse(TabEmitente, "edtEmitUF");
  edtEmitCEP = campoNfse(TabEmitente, "edtEmitCEP");
  edtEmitFone = campoNfse(TabEmitente, "edtEmitFone");
  EdtEmitCodCNAE = campoNfse(TabEmitente, "EdtEmitCodCNAE");
  gradeNfse(TabEmitente, {{edtEmitRazao, "Razão Social"},
                          {edtEmitFantasia, "Nome Fantasia"},
                          {edtEmitCNPJ, "CNPJ"},
                          {edtEmitIE, "Inscrição Estadual"},
                          {edtEmitIM, "Inscrição Municipal"},
                          {EdtEmitCodCNAE, "Código CNAE"},
                          {edtEmitLogradouro, "Endereço"},
                          {edtEmitNumero, "Número"},
                          {edtEmitComp, "Complemento"},
                          {edtEmitBairro, "Bairro"},
                          {edtEmitCidade, "Cidade"},
                          {edtEmitCodCidade, "Código da Cidade"},
                          {edtEmitUF, "UF"},
                          {edtEmitCEP, "Cep"},
                          {edtEmitFone, "Telefone"}});

  TabConfiguracao = paginaNfse(Page, "TabConfiguracao", QStringLiteral("Configurações"));
  auto* conf = new QGridLayout(TabConfiguracao);
  EdtNomeCertificado = campoNfse(TabConfiguracao, "EdtNomeCertificado");
  EdtTempResp = campoNfse(TabConfiguracao, "EdtTempResp");
  EdtFrameWorkCaminho = campoNfse(TabConfiguracao, "EdtFrameWorkCaminho");
  auto* lbCert = new QLabel(QStringLiteral("Nome do Certificado"), TabConfiguracao);
  auto* lbTempo = new QLabel(QStringLiteral("Tempo de espera"), TabConfiguracao);
  auto* lbFramework = new QLabel(QStringLiteral("Caminho do FrameWork"), TabConfiguracao);
  lbCert->setBuddy(EdtNomeCertificado);
  lbTempo->setBuddy(EdtTempResp);
  lbFramework->setBuddy(EdtFrameWorkCaminho);
  // Besides grouping the environment choice, this box marks the mode: FormShow hides it for the
  // cities that use files, and CarregarConfigNFSE reads that hidden state to know whether the web
  // service applies.
  RadioGroup1 = new QGroupBox(QStringLiteral("Ambiente"), TabConfiguracao);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* amb = new QHBoxLayout(RadioGroup1);
  RbHomologacao = new QRadioButton(QStringLiteral("Homologação"), RadioGroup1);
  RbProducao = new QRadioButton(QStringLiteral("Produção"), RadioGroup1);
  amb->addWidget(RbHomologacao);
  amb->addWidget(RbProducao);
  // Homologation is the starting choice, so production is used only after the configuration or the
  // user selects it.
  RbHomologacao->setChecked(true);
  conf->addWidget(lbCert, 0, 0);
  conf->addWidget(EdtNomeCertificado, 0, 1, 1, 3);
  conf->addWidget(lbTempo, 1, 0);
  conf->addWidget(EdtTempResp, 1, 1);
  conf->addWidget(RadioGroup1, 1, 2, 1, 2);
  conf->addWidget(lbFramework, 2, 0);
  conf->addWidget(EdtFrameWorkCaminho, 2, 1, 1, 3);
  // The settings that matter only to the web service, hidden together by FormShow in file mode.
  // The municipality pages and the save button are left out of the list and stay in view.
  CamposConfiguracao = {lbCert, EdtNomeCertificado, lbTempo, EdtTempResp, RadioGroup1, lbFramework, EdtFrameWorkCaminho};
  auto* municipios = new QTabWidget(TabConfiguracao);
  municipios->setObjectName(QStringLiteral("PgMunicipios"));
  QWidget* salvador = paginaNfse(municipios, "TabSalvador", QStringLiteral("Salvador"));
  auto* ls = new QVBoxLayout(salvador);
  // The choice made here is stored by configuracao() and read by gerarManaus as the record's
  // TipoRps. FormShow hides the box in web service mode.
  TipoRPS = new QGroupBox(QStringLiteral("Tipo do RPS"), salvador);
  TipoRPS->setObjectName(QStringLiteral("TipoRPS"));
  auto* lt = new QVBoxLayout(TipoRPS);
  RbRps = new QRadioButton(QStringLiteral("Recibo Provisório de Serviços (RPS)"), TipoRPS);
  RbRpsM = new QRadioButton(QStringLiteral("RPS Nota Fiscal Conjugada (Mista) (RPS-M)"), TipoRPS);
  RbRps->setChecked(true);
  lt->addWidget(RbRps);
  lt->addWidget(RbRpsM);
  ls->addWidget(TipoRPS);
  ls->addStretch(1);
  QWidget* manaus = paginaNfse(municipios, "TabManaus", QStringLiteral("Manaus"));
  auto* lm = new QGridLayout(manaus);
  CkManausIssRetido = new QCheckBox(QStringLiteral("Iss Retido"), manaus);
  CkManausIssRetido->setObjectName(QStringLiteral("CkManausIssRetido"));
  // Takes the member pointer by reference so that it can create the button and store it in one
  // step. The buttons share one parent, which is what makes Qt treat them as mutually exclusive.
  auto opcao = [&](QRadioButton*& r, const char* nome, const QString& texto) {
    r = new QRadioButton(texto, manaus);
    r->setObjectName(QLatin1String(nome));
  };
  opcao(CkManausT, "CkManausT", QStringLiteral("T - Operação Normal"));
  opcao(CkManausI, "CkManausI", QStringLiteral("I - Operação isenta ou não tributavel"));
  opcao(CkManausF, "CkManausF", QStringLiteral("F - Operação executada por outro municipio"));
  opcao(CkManausC, "CkManausC", QStringLiteral("C - Cancelado"));
  opcao(CkManausE, "CkManausE", QStringLiteral("E - Extraviado"));
  opcao(CkManausS, "CkManausS", QStringLiteral("E - Suspenso"));
  CkManausT->setChecked(true);
  lm->addWidget(CkManausIssRetido, 0, 0);
  int n = 0;
  // Fills two columns of three below the check box on row 0: button 2 lands on row 3, column 0,
  // and button 3 on row 1, column 1. gerarManaus lists the buttons in this same order and passes
  // the index on, so a change here should be made there too.
  for (QRadioButton* r : {CkManausT, CkManausI, CkManausF, CkManausC, CkManausE, CkManausS}) {
    lm->addWidget(r, 1 + n % 3, n / 3);
    ++n;
  }
  paginaNfse(municipios, "TabSimoesFilho", QStringLiteral("Simões Filho"));
  conf->addWidget(municipios, 3, 0, 1, 4);
  SpeedButton1 = new QPushButton(QStringLiteral("Salvar"), TabConfiguracao);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setToolTip(QStringLiteral(
      "Salvar Configuração em um arquivo INI localizado na raiz da pasta do sistema (ConfNFSe.ini)"));
  conf->addWidget(SpeedButton1, 4, 3);

  TabObservacao = paginaNfse(Page, "TabObservacao", QStringLiteral("Observação"));
  MemoObservacao = new QPlainTextEdit(TabObservacao);
  MemoObservacao->setObjectName(QStringLiteral("MemoObservacao"));
  (new QVBoxLayout(TabObservacao))->addWidget(MemoObservacao);
  TabRetorno = paginaNfse(Page, "TabRetorno", QStringLiteral("Retorno"));
  MemoRetorno = new QPlainTextEdit(TabRetorno);
  MemoRetorno->setObjectName(QStringLiteral("MemoRetorno"));
  (new QVBoxLayout(TabRetorno))->addWidget(MemoRetorno);
  TabXml = paginaNfse(Page, "TabXml", QStringLiteral("Xml"));
  ArqMemoAssinado = new QPlainTextEdit(TabXml);
  ArqMemoAssinado->setObjectName(QStringLiteral("ArqMemoAssinado"));
  (new QVBoxLayout(TabXml))->addWidget(ArqMemoAssinado);
  raiz->addWidget(Page, 1);

  auto* rodape = new QHBoxLayout;
  Status0 = new QLabel(QStringLiteral("Status"), this);
  Status1 = new QLabel(this);
  Status1->setObjectName(QStringLiteral("Status1"));
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setMaximumWidth(200);
  Gauge1->setValue(0);
  rodape->addWidget(Status0);
  rodape->addWidget(Status1, 1);
  rodape->addWidget(Gauge1);
  raiz->addLayout(rodape);

  // The wait between an accepted batch and its query. It fires once per start, and being a child
  // of the dialog it goes away with it, so no query can run on a closed screen.
  m_espera = new QTimer(this);
  m_espera->setSingleShot(true);
  connect(m_espera, &QTimer::timeout, this, [this] { consultarLote(QStringLiteral("Tente consultar mais tarde msg 3")); });
  connect(GerarGenerico, &QPushButton::clicked, this, &TNFServicoEletronica::GerarGenericoClick);
  connect(btnConsultar, &QPushButton::clicked, this, &TNFServicoEletronica::btnConsultarClick);
  connect(SpeedButton1, &QPushButton::clicked, this, &TNFServicoEletronica::SpeedButton1Click);
  connect(CheckPeriodo, &QCheckBox::toggled, this, &TNFServicoEletronica::CheckPeriodoClick);
  // The box starts unchecked and toggled is emitted only on a change, so the initial button text
  // and the disabled period fields have to be applied by this direct call.
  CheckPeriodoClick();
  resize(980, 620);
}

TNFServicoEletronica::~TNFServicoEletronica() = default;

QString TNFServicoEletronica::ArquivoConf() const {
  return AtalhosHub::hub().PastaPrograma() + QStringLiteral("/ConfNFSe.ini");
}

// True from the moment a batch is accepted until the wait runs out; a single-shot timer is already
// inactive while its own handler runs, so it is false during the query itself.
bool TNFServicoEletronica::AguardandoConsulta() const { return m_espera->isActive(); }

// The texts passed in usually begin with a comma because AtalhosHub::apelido() is put in front of
// them here.
void TNFServicoEletronica::mensagem(const QString& texto, const QString& titulo, int cor, const QString& tipo) {
  MostrarMensagem(AtalhosHub::apelido() + texto, titulo, tipo, 0, cor);
}

void TNFServicoEletronica::log(const QString& detalhe) { AtalhosHub::hub().RegistraLog(kOperacaoNfse, detalhe); }

// Loads the document of that company and number into the fields; the unnamed parameters are
// accepted and ignored. On false the dialog was told to close, and the caller must not go on using
// it. gerarManaus calls this again for each document of a period, so every field set here is
// overwritten during such a run.
bool TNFServicoEletronica::MostrarNotaFiscal(const QString&, const QString& empresa, const QString& numeroDocumento,
                                             const QString&, const QString& cliente, double, double, double, double,
                                             double, double, const QString&, const QString& ordemItens) {
  TFormProceda& hub = AtalhosHub::hub();
  Page->setCurrentWidget(TabDestinatario);
  // The document number alone decides which header and item tables are read. Both names are kept
  // in hidden fields so that later steps work on the same tables.
  const TTabelasNfse tabelas = TabelasNfse(numeroDocumento);
  EdtArquivo->setText(tabelas.Cabecalho);
  EdtArquivoDet->setText(tabelas.Itens);
  TCabecalhoNfse cab;
  // The weights are an accessory: a failure to add them up or store them is logged and the
  // document is still loaded. They are read through one connection and written through the other.
  try {
    double quantidade = 0, peso = 0;
    NfseDados::SomarPesos(hub.VarnelRede, tabelas.Itens, empresa, numeroDocumento, quantidade, peso);
    NfseDados::GravarPesos(hub.VarnelLocal, quantidade, peso);
  } catch (const ErroBanco& e) {
    log(e.what());
  }
  EdtOrdem->setText(ordemItens);
  try {
    cab = NfseDados::LerCabecalho(hub.VarnelRede, tabelas.Cabecalho, empresa, numeroDocumento);
  } catch (const ErroBanco& e) {
    log(e.what());
  }
  // Without a header there is nothing to show or generate, so the load ends before the document
  // fields are changed.
  if (!cab.Lido) {
    close();
    return false;
  }
  // A document with no emission date is shown with the hub's current date instead of a blank one.
  const QString data = cab.Emissao.trimmed().isEmpty() ? hub.DataDisplay.Text : cab.DataEmissao();
  EdtDataEmissao->setText(data);
  EdtDataSaida->setText(data);
  MemoObservacao->setPlainText(cab.Observacao);
  EdtAcrescimoTotal->setText(RotinasNumero::TextoAgrupado(cab.AcrescimoTotal, 2, 15));
  EdtNumeroNF->setText(cab.Nf);
  EdtCfop->setText(cab.Natureza);
  EdtNumeroDocumento->setText(cab.Numero);
  EdtEmpresa->setText(cab.Empresa);
  EdtRecno->setText(cab.Recno);
  EdtSerie->setText(cab.Serie);
  // A coupon number of "0" means that there is none. It has to become an empty text, because
  // gerarManaus chooses the record type by testing whether this field is empty.
  EdtNumeroCupom->setText(cab.CupomFiscal == QLatin1String("0") ? QString() : cab.CupomFiscal);
  EdtNumeroRPS->setText(cab.Rps);
  // The batch number starts equal to the document's RPS number, and the user may change it before
  // sending. Both are blank when no RPS was taken yet, which is the case garantirRps handles.
  EdtClienteLoteRps->setText(cab.Rps);

  // A bank error while reading the two parties is only logged and the document still counts as
  // loaded. The gaps are looked for later, when CarregarConfigNFSE checks the emitter's and
  // recipient's fields.
  try {
    TEmitenteNfse e;
    // The flag "S" in MultiEmpresa tells the reader that the program runs with several companies;
    // the company loaded is the one of the document.
    NfseDados::LerEmitente(hub.VarnelRede, hub.MultiEmpresa.Text == QLatin1String("S"), empresa, e);
    const std::pair<QLineEdit*, QString> camposEmitente[] = {
        {edtEmitCNPJ, e.Cnpj},         {edtEmitIE, e.Ie},           {edtEmitIM, e.Im},
        {edtEmitRazao, e.Razao},       {edtEmitFantasia, e.Fantasia}, {edtEmitLogradouro, e.Logradouro},
        {edtEmitNumero, e.Numero},     {edtEmitComp, e.Complemento}, {edtEmitBairro, e.Bairro},
        {edtEmitCidade, e.Cidade},     {edtEmitCodCidade, e.CodCidade}, {edtEmitUF, e.Uf},
        {edtEmitCEP, e.Cep},           {edtEmitFone, e.Fone},       {EdtEmitCodCNAE, e.Cnae}};
    // From here on the screen is the source: emitente() and destinatario() read these edits back,
    // so corrections typed by the user reach the generated document without being written to the
    // database.
    for (const auto& [campo, valor] : camposEmitente) campo->setText(valor);
    TDestinatarioNfse d;
    // The document number decides whether the other party is looked up as a supplier or as a
    // customer; the code passed is the same in both cases.
    NfseDados::LerDestinatario(hub.VarnelRede, DocumentoDeFornecedorNfse(numeroDocumento), cliente, d);
    const std::pair<QLineEdit*, QString> dest[] = {
        {EdtClienteCnpj, d.Cnpj},
        {EdtClienteCpf, d.Cpf},
        {EdtClienteInscricao, d.Inscricao},
        {EdtClienteInscricaoMunicipal, d.InscricaoMunicipal},
        {EdtClienteRazaoSocial, d.RazaoSocial},
        {EdtClienteFantasia, d.Fantasia},
        {EdtClienteTipoEndereco, d.TipoEndereco},
        {EdtClienteEndereco, d.Endereco},
        {EdtClienteNumero, d.Numero},
        {EdtClienteComplemento, d.Complemento},
        {EdtClienteBairro, d.Bairro},
        {EdtClienteCidade, d.Cidade},
        {EdtClienteCodigoCidade, d.CodigoCidade},
        {EdtClienteUf, d.Uf},
        {EdtClienteCep, d.Cep},
        {EdtClienteTelefone, d.Telefone},
        {EdtClienteEmail, d.Email}};
    for (const auto& [campo, valor] : dest) campo->setText(valor);
  } catch (const ErroBanco& e) {
    log(e.what());
  }
  return true;
}

void TNFServicoEletronica::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Qt sends a show event again when a window is restored. Without this guard FormShow would
  // reload the configuration and the period over what the user had typed.
  if (m_mostrado) return;
  m_mostrado = true;
  FormShow();
}

// Arranges the screen for the emitter's city and ends by loading the configuration. It depends on
// edtEmitCodCidade being filled already, so it cannot move into the constructor.
void TNFServicoEletronica::FormShow() {
  TFormProceda& hub = AtalhosHub::hub();
  m_modo = ModoNfsePorCodigo(edtEmitCodCidade->text());
  const bool arquivo = m_modo != TModoNfse::WebService;
  if (arquivo) {
    const bool multi = hub.MultiEmpresa.Text == QLatin1String("S");
    LbEmpresaTxt->setVisible(multi);
    CbEmpresaTxt->setVisible(multi);
    if (multi) {
      // The list holds company descriptions, and empresaPeriodo() later hands the selected text on
      // as the company of the period. A bank error leaves the list as far as it got.
      CbEmpresaTxt->clear();
      try {
        TConsulta q(&hub.VarnelRede);
        q.SetSQL(QStringLiteral("select descricao from empresa order by descricao"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) CbEmpresaTxt->addItem(q.Fields(0).AsString());
      } catch (const ErroBanco& e) {
        log(e.what());
      }
      // The list is not editable, so this selects the document's company only when an item with
      // exactly that text exists; otherwise the selection stays as it was.
      CbEmpresaTxt->setCurrentText(EdtEmpresa->text());
    }
    // The period offered: the server's month up to its day (the day taken
    // from the same date, so that the end is never a day the month lacks,
    // nor before the start when this machine's clock is on another day).
    const QString data = hub.DataDisplay.Text;
    // Characters 3 and 4 of the day/month/year text are the month and 6 to 9 the year: on day 17
    // of month 05 the start becomes day 01 of month 05 of the same year, and the end is day 17.
    DataInicio->setText(QStringLiteral("01/") + data.mid(3, 2) + QLatin1Char('/') + data.mid(6, 4));
    DataFim->setText(data);
    Page->setTabVisible(Page->indexOf(TabObservacao), true);
    GerarGenerico->setText(QStringLiteral("Gerar Nota"));
    btnConsultar->hide();
    LbLote->hide();
    EdtClienteLoteRps->hide();
    // Hiding these widgets also hides RadioGroup1, and with it switches off the web service checks
    // in CarregarConfigNFSE.
    for (QWidget* w : CamposConfiguracao) w->hide();
    LbNumeroRps->setText(QStringLiteral("Número Documento"));
  } else {
    // The web service sends the one loaded document, so the period, the company choice and the
    // progress bar have no use here.
    for (QWidget* w : std::initializer_list<QWidget*>{LbEmpresaTxt, CbEmpresaTxt, DataInicio, DataFim, LbInicio,
                                                      LbFim, CheckPeriodo, Gauge1, TipoRPS})
      w->hide();
    // Salvador's batch is not built from the observation text, so its page is taken out of view.
    // The page itself remains and can be shown again.
    Page->setTabVisible(Page->indexOf(TabObservacao), false);
    btnConsultar->show();
    // Only a warning: the dialog opens and sending stays possible even when no framework version
    // is found.
    if (ComponenteNfse::VersaoFramework().isEmpty())
      mensagem(QStringLiteral(", Não foi encontrado a versão do FrameWork necessária para utilizar com o sistema, "
                              "verifique!"),
               QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
  }
  // Must come last, since it tells the two modes apart by which widgets were hidden above.
  CarregarConfigNFSE();
}

// Fills the settings from the company's stored configuration, then checks what is missing and
// tells the user. The checks warn and choose a page; none of them blocks the generation.
void TNFServicoEletronica::CarregarConfigNFSE() {
  TFormProceda& hub = AtalhosHub::hub();
  // isHidden() reports an explicit hide. isVisible() would not do, because it is also false while
  // the box merely sits on a tab page that is not selected.
  const bool web = !RadioGroup1->isHidden();
  // The absence of the configuration file is what marks a first access, so the instructions come
  // back at each opening until the file exists.
  if (web && !QFileInfo::exists(ArquivoConf()))
    mensagem(QStringLiteral(
                 " , Este é o seu primeiro acesso ao sistema de envio de RPS para secretaria municipal de Salvador. "
                 " Para começar primeiramente deve-se verificar: ") +
                 kNl +
                 QStringLiteral("1 - Se há uma versão do framework 2.0 ou superior instalada;") + kNl +
                 QStringLiteral("2 - Se os arquivos NfseUtil.dll, NfseUtil.tlb e registraDLL.bat estão na pasta do "
                                "sistema e se a biblioteca foi registrada;") +
                 kNl +
                 QStringLiteral("3 - Se o certificado digital está instalado no repositório pessoal do computador "
                                "local (não no do usuário atual);") +
                 kNl +
                 QStringLiteral("4 - Copie o CN do certificado em \"Nome do Certificado\", escolha o ambiente e o "
                                "tempo de espera em segundos e clique em \"Salvar\".") +
                 kNl +
                 QStringLiteral("Obs.: após os testes em homologação exclua as ordens de serviço geradas e mude o "
                                "ambiente; o número do RPS é o da ordem de serviço e não pode ser reutilizado depois "
                                "de enviado; o número do lote é automático."),
             QStringLiteral("Primeiro Acesso"), CorMensagem::Amarelo);
  if (web) {
    // Both files are checked even when the first is missing, so the user gets one message for each
    // absent file.
    for (const char* arquivo : {"NfseUtil.dll", "NfseUtil.tlb"}) {
      if (ComponenteNfse::ArquivoPresente(hub.PastaPrograma(), QLatin1String(arquivo))) continue;
      log(QStringLiteral("Informado ao usuário a Falta de um arquivo para o funcionamento do sistema (%1)")
              .arg(QLatin1String(arquivo)));
      mensagem(QStringLiteral(", não foi encontrado no diretório do sistema o arquivo %1, isto pode impedir o "
                              "funcionamento do sistema!")
                   .arg(QLatin1String(arquivo)),
               QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
    }
  }
  // The settings are read per company, by the company of the loaded document. SpeedButton1Click
  // saves with the same key.
  const TConfNfse c = LerConfNfse(ArquivoConf(), EdtEmpresa->text());
  EdtNomeCertificado->setText(c.NomeCertificado);
  (c.Ambiente == 1 ? RbProducao : RbHomologacao)->setChecked(true);
  EdtTempResp->setText(c.TempoEspera);
  (c.TipoRps == 1 ? RbRpsM : RbRps)->setChecked(true);
  EdtFrameWorkCaminho->setText(c.CaminhoFramework);
  // The checks from here down run in order and each may change the current page, so the last one
  // that finds something wins: with both the certificate name and a recipient field missing, the
  // screen stops on the recipient.
  if (web && EdtNomeCertificado->text().trimmed().isEmpty()) {
    mensagem(QStringLiteral(", vá na aba de configurações e informe o nome do certificado para uso da assinatura!"),
             QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
    Page->setCurrentWidget(TabConfiguracao);
  }
  // Checks the fields as they stand on the screen, the same values that generation will use.
  const QString faltasEmitente = FaltasEmitenteNfse(emitente());
  if (!faltasEmitente.isEmpty()) {
    log(QStringLiteral("Informativo - Dados incompletos do Emitente ") + faltasEmitente);
    mensagem(QStringLiteral(", Os dados do Emitente ") + faltasEmitente + QStringLiteral(" estão incompletos, verifique!"),
             QStringLiteral("erro"), CorMensagem::Amarelo, QStringLiteral("OK"));
    Page->setCurrentWidget(TabEmitente);
  }
  const QString faltasDestinatario = FaltasDestinatarioNfse(destinatario());
  if (!faltasDestinatario.isEmpty()) {
    log(QStringLiteral("Informativo - Dados incompletos do Destinatário ") + faltasDestinatario);
    mensagem(QStringLiteral(", Os dados do Destinatário ") + faltasDestinatario +
                 QStringLiteral(" estão incompletos, verifique!"),
             QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
    Page->setCurrentWidget(TabDestinatario);
  }
  // The field is hidden in file mode, so this runs for the web service only. The path is put
  // together from the Windows folder and the framework version found, and stays on the screen
  // alone until the user saves.
  if (!EdtFrameWorkCaminho->isHidden() && EdtFrameWorkCaminho->text().trimmed().isEmpty()) {
    EdtFrameWorkCaminho->setText(ComponenteNfse::PastaWindows() + QStringLiteral("/Microsoft.NET/Framework/") +
                                 ComponenteNfse::VersaoFramework() + QLatin1Char('/'));
    mensagem(QStringLiteral(", o caminho do framework na aba configuração está em branco, o sistema irá preencher com o "
                            "caminho que ele encontrou. Verifique Caso esteja correto clique em salvar!"),
             QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
    Page->setCurrentWidget(TabConfiguracao);
    EdtFrameWorkCaminho->setFocus();
  }
  // A blank wait becomes 3 seconds in the field itself, so gerarSalvador finds a number there and
  // a later save stores it.
  if (EdtTempResp->text().trimmed().isEmpty()) EdtTempResp->setText(QStringLiteral("3"));
}

// The mirror of the loading in CarregarConfigNFSE: 1 stands for production and for RPS-M, 0 for
// homologation and for plain RPS. A change to one side has to be made on the other.
TConfNfse TNFServicoEletronica::configuracao() const {
  TConfNfse c;
  c.NomeCertificado = EdtNomeCertificado->text();
  c.Ambiente = RbProducao->isChecked() ? 1 : 0;
  c.TempoEspera = EdtTempResp->text();
  c.TipoRps = RbRpsM->isChecked() ? 1 : 0;
  c.CaminhoFramework = EdtFrameWorkCaminho->text();
  return c;
}

void TNFServicoEletronica::SpeedButton1Click() {
  const bool ok = GravarConfNfse(ArquivoConf(), EdtEmpresa->text(), configuracao());
  log(QStringLiteral("Feita nova configuração do sistema de emissão de recibo provisório da secretaria de Salvador"));
  if (ok)
    mensagem(QStringLiteral(", Arquivo [") + ArquivoConf() + QStringLiteral("], atualizado com Sucesso!"),
             QStringLiteral("Sucesso"), CorMensagem::Verde, QStringLiteral("OK"));
  else
    mensagem(QStringLiteral(", não foi possível gravar o arquivo [") + ArquivoConf() + QStringLiteral("]!"),
             QStringLiteral("erro"), CorMensagem::Vermelho, QStringLiteral("OK"));
}

// Dates and company count only for a period run, so they are enabled together with the box. The
// button text changes as well, to show what a click will generate.
void TNFServicoEletronica::CheckPeriodoClick() {
  const bool periodo = CheckPeriodo->isChecked();
  GerarGenerico->setText(periodo ? QStringLiteral("Gerar P/ Período") : QStringLiteral("Gerar Nota"));
  for (QWidget* w : std::initializer_list<QWidget*>{DataInicio, DataFim, CbEmpresaTxt}) w->setEnabled(periodo);
}

// Collects the emitter from the edits and not from the database. The field check, the Salvador
// batch and any correction typed on the screen all pass through here.
TEmitenteNfse TNFServicoEletronica::emitente() const {
  TEmitenteNfse e;
  e.Cnpj = edtEmitCNPJ->text();
  e.Ie = edtEmitIE->text();
  e.Im = edtEmitIM->text();
  e.Razao = edtEmitRazao->text();
  e.Fantasia = edtEmitFantasia->text();
  e.Logradouro = edtEmitLogradouro->text();
  e.Numero = edtEmitNumero->text();
  e.Complemento = edtEmitComp->text();
  e.Bairro = edtEmitBairro->text();
  e.Cidade = edtEmitCidade->text();
  e.CodCidade = edtEmitCodCidade->text();
  e.Uf = edtEmitUF->text();
  e.Cep = edtEmitCEP->text();
  e.Fone = edtEmitFone->text();
  e.Cnae = EdtEmitCodCNAE->text();
  return e;
}

// The recipient as shown on the screen, used by the field check, the Salvador batch and the Manaus
// records. The Simões Filho file does not use it and reads each customer from the database.
TDestinatarioNfse TNFServicoEletronica::destinatario() const {
  TDestinatarioNfse d;
  d.Cnpj = EdtClienteCnpj->text();
  d.Cpf = EdtClienteCpf->text();
  d.Inscricao = EdtClienteInscricao->text();
  d.InscricaoMunicipal = EdtClienteInscricaoMunicipal->text();
  d.RazaoSocial = EdtClienteRazaoSocial->text();
  d.Fantasia = EdtClienteFantasia->text();
  d.TipoEndereco = EdtClienteTipoEndereco->text();
  d.Endereco = EdtClienteEndereco->text();
  d.Numero = EdtClienteNumero->text();
  d.Complemento = EdtClienteComplemento->text();
  d.Bairro = EdtClienteBairro->text();
  d.Cidade = EdtClienteCidade->text();
  d.CodigoCidade = EdtClienteCodigoCidade->text();
  d.Uf = EdtClienteUf->text();
  d.Cep = EdtClienteCep->text();
  d.Telefone = EdtClienteTelefone->text();
  d.Email = EdtClienteEmail->text();
  return d;
}

void TNFServicoEletronica::GerarGenericoClick() { GerarPorRegiao(edtEmitCidade->text(), true, QString()); }

// True means only that the city has a generator, not that a document came out: the generators
// report their own failures and return nothing. For a city without one, the log is always written
// and the message depends on mostrarMensagens.
bool TNFServicoEletronica::GerarPorRegiao(const QString& cidade, bool mostrarMensagens, const QString&) {
  switch (CidadeNfse(cidade)) {
    case TCidadeNfse::Salvador: gerarSalvador(); return true;
    case TCidadeNfse::Manaus: gerarManaus(); return true;
    case TCidadeNfse::SimoesFilho: gerarSimoesFilho(); return true;
    case TCidadeNfse::Nenhuma: break;
  }
  const QString fim = QStringLiteral(
      " ainda não foi programada para Nota Fiscal Eletrônica de Serviços ou sua versão não está atualizada entre em "
      "contato com a Talcor!");
  log(QStringLiteral("Sua cidade ") + cidade + fim);
  if (mostrarMensagens)
    mensagem(QStringLiteral(", Sua cidade ") + cidade + fim, QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
  return false;
}

// --- Salvador ---------------------------------------------------------------

QString TNFServicoEletronica::endereco(const QString& caminho) const {
  // The environment selected on the screen picks the host key, for example
  // "NFSE-SALVADOR.homologacao". Changing the radio button therefore redirects the next post or
  // query at once, without a save.
  const QString chave = QStringLiteral("NFSE-SALVADOR.") +
                        (RbHomologacao->isChecked() ? QStringLiteral("homologacao") : QStringLiteral("producao"));
  return QStringLiteral("https://") + NotaUtil::HostServidor(chave) + caminho;
}

// The address is just a hint inside an error message, so a host that is not configured is
// swallowed here and leaves the name blank, where an exception would hide the municipality's own
// error.
QString TNFServicoEletronica::paginaValidacao() const {
  QString host;
  try {
    host = NotaUtil::HostServidor(QStringLiteral("NFSE-SALVADOR.validacao"));
  } catch (const EVnlNFeException&) {
  }
  return QStringLiteral("https://") + host + QStringLiteral("/OnLine/Modulo/ValidaXSDLoteFrm.aspx");
}

// The steps run in a strict order: secure an RPS number, check the items, build and sign the
// batch, post it, store the protocol, and start the wait for the query. Each early return leaves
// before the protocol is stored.
void TNFServicoEletronica::gerarSalvador() {
  TFormProceda& hub = AtalhosHub::hub();
  const QString tabela = EdtArquivo->text(), recno = EdtRecno->text();
  try {
    // Comes before the batch is assembled because the RPS and batch fields are read further down,
    // and a document sent for the first time has them blank.
    garantirRps(true);
    const TCabecalhoNfse cab = NfseDados::LerCabecalhoPorRecno(hub.VarnelRede, tabela, recno);
    // A stored protocol means that the batch was already accepted once, so sending again needs the
    // user's consent; the answer "NAO" stops here.
    if (!cab.Protocolo.trimmed().isEmpty() &&
        MostrarMensagem(AtalhosHub::apelido() +
                            QStringLiteral(" este movimento já tem um número de protocolo, deseja enviar novamente?"),
                        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo, 20) == QLatin1String("NAO"))
      return;
    const QList<TItemNfse> itens = NfseDados::LerItens(hub.VarnelRede, EdtArquivoDet->text(), EdtEmpresa->text(),
                                                       EdtNumeroDocumento->text(), EdtOrdem->text());
    // One item without a service code stops the whole document, before anything is signed or sent.
    for (const TItemNfse& i : itens)
      if (i.CodigoServico.isEmpty()) {
        mensagem(QStringLiteral(", o campo código Serviço está em branco no cadastro do serviço!"),
                 QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
        return;
      }
    TLoteRps lote;
    QString divergentes;
    // An RPS carries one service and one ISS rate, so the items are merged into a single service.
    // The grouping also fails for an empty list, and the message tells the two cases apart.
    if (!AgruparItensNfse(itens, lote.Servico, divergentes)) {
      mensagem(itens.isEmpty()
                   ? QStringLiteral(", o documento não tem itens para gerar o RPS!")
                   : QStringLiteral(", os itens ") + divergentes +
                         QStringLiteral(" têm código de serviço ou alíquota de ISS diferentes e não cabem em um só RPS, "
                                        "gere um documento para cada serviço!"),
               QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
      return;
    }
    // Both numbers come from the fields and not from the stored header, which is how a number
    // typed by the user gets into the batch.
    lote.NumeroLote = EdtClienteLoteRps->text().trimmed();
    lote.NumeroRps = EdtNumeroRPS->text().trimmed();
    lote.Emissao = QDateTime::currentDateTime();
    lote.QuantidadeRps = NfseDados::ContarCabecalhos(hub.VarnelRede, tabela, EdtEmpresa->text(),
                                                     EdtNumeroDocumento->text());
    lote.SimplesNacional = hub.OpcaoAtiva(QStringLiteral("empresasimplesnacional"), EdtEmpresa->text());
    lote.Emitente = emitente();
    lote.Destinatario = destinatario();

    // Signing: a failure stops here, nothing is posted.
    QString assinado;
    // Signing has its own handler so that its failure is told apart from a posting failure: the
    // message states that nothing was sent, and no DLL registration is offered.
    try {
      TNfseXml xml;
      const QString certificado = EdtNomeCertificado->text();
      assinado = xml.PrepararXml(MontarEnviarLoteRps(lote));
      // Signed from the inside out. Each Rps gets its signature first and the batch afterwards;
      // adding a signature to an Rps later would change text that the batch signature was computed
      // over.
      assinado = xml.AssinarElemento(assinado, QStringLiteral("Rps"), QStringLiteral("My"), certificado);
      assinado = xml.AssinarElemento(assinado, QStringLiteral("EnviarLoteRpsEnvio"), QStringLiteral("My"), certificado);
      // The result is checked before it leaves the machine. The exception is caught just below, so
      // a signature that does not hold is treated like one that could not be made.
      if (!xml.VerificarAssinatura(assinado)) throw ErroNfseUtil("Assinatura inválida");
    } catch (const ErroNfseUtil& e) {
      log(e.Texto());
      Status1->setText(QStringLiteral("Erro encontrado"));
      mensagem(QStringLiteral(", o lote não foi assinado e não foi enviado: ") + e.Texto(), QStringLiteral("Alerta !!!"),
               CorMensagem::Amarelo);
      return;
    }
    // The signing returns the text without a declaration, so it is put back here. This box is more
    // than a display: its content is what gets posted and what salvarXmlRecusado writes to disk.
    ArqMemoAssinado->setPlainText(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>") + assinado);

    EdtInicio = horaNfse();
    const QTime inicio = QTime::currentTime();
    Status1->setText(QStringLiteral("Iniciado envio em do recibo em: ") + EdtInicio);
    QString resposta;
    // Two kinds of failure can end the posting: the proxy raises ErroNfseUtil, and a host missing
    // from the configuration raises EVnlNFeException. Both go to falhaPostagem, and the stored
    // document is not updated.
    try {
      TNfseProxy proxy;
      proxy.DefinirCertificado(QStringLiteral("My"), EdtNomeCertificado->text());
      resposta = proxy.PostarEnvio(ArqMemoAssinado->toPlainText(), endereco(QStringLiteral("/envioloterps/envioloterps.svc")));
    } catch (const ErroNfseUtil& e) {
      MemoRetorno->clear();
      falhaPostagem(e.Texto());
      return;
    } catch (const EVnlNFeException& e) {
      MemoRetorno->clear();
      falhaPostagem(e.Mensagem());
      return;
    }
    MemoRetorno->clear();
    // The protocol decides the outcome: an answer without one is a refusal, whatever else it
    // contains, and its code, message and correction are then shown.
    const QString protocolo = TagRespostaNfse(resposta, QStringLiteral("Protocolo")).trimmed();
    if (protocolo.isEmpty()) {
      MemoRetorno->setPlainText(resposta);
      EdtClienteLoteRps->setReadOnly(false);
      EdtClienteLoteRps->setStyleSheet(QStringLiteral("background: white"));
      Status1->setText(QStringLiteral("Erro encontrado"));
      const QString codigo = TagRespostaNfse(resposta, QStringLiteral("Codigo"));
      const QString texto = TagRespostaNfse(resposta, QStringLiteral("Mensagem"));
      const QString correcao = TagRespostaNfse(resposta, QStringLiteral("Correcao"));
      log(QStringLiteral("erro enviar lote ") + lote.NumeroLote + QStringLiteral(", recibo número ") + lote.NumeroRps +
          QStringLiteral(", código do erro fornecido pela secretaria é ") + codigo +
          QStringLiteral(" mensagem de erro: ") + texto);
      const QString detalhe = kNl + QStringLiteral("Código do erro:   ") + codigo + kNl +
                              QStringLiteral("Mensagem de erro: ") + texto + kNl +
                              QStringLiteral("Correção Solicitada: ") + correcao + QStringLiteral(". ") + kNl +
                              QStringLiteral(" Esta Mensagem veio direto da secretaria, com base no manual.") + kNl;
      // The code changes only the advice given to the user. In both cases the refused XML is saved
      // and the database keeps its previous state.
      if (codigo == QLatin1String("E160"))
        mensagem(QStringLiteral(" , Foi encontrado um erro ao entregar o lote na WebService da Prefeitura, a mensagem de "
                                "retorno enviado por eles é: ") +
                     detalhe +
                     QStringLiteral(" Normalmente esta mensagem indica erro nos dados informados, valide o seu XML no "
                                    "endereço: ") +
                     paginaValidacao() + QStringLiteral(",") + kNl +
                     QStringLiteral("desta forma você descobrirá qual a tag encontra-se o erro, Corrija e volte a tentar!"),
                 QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
      else
        mensagem(QStringLiteral(" , Erro ao entregar o lote na WebService da Prefeitura, a mensagem de retorno enviado "
                                "por eles é: ") +
                     detalhe +
                     QStringLiteral(" Caso a mensagem de erro não esteja clara, valide o seu XML no endereço: ") +
                     paginaValidacao() + QStringLiteral(",") + kNl +
                     QStringLiteral(" e verifique o que está de errado nos dados informados, Corrija e volte a tentar!"),
                 QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
      salvarXmlRecusado();
      return;
    }
    MemoRetorno->setPlainText(resposta);
    EdtFim = horaNfse();
    // The elapsed seconds are added to midnight: 75 seconds show as 00:01:15. QTime wraps around
    // the day, so a post begun at 23:59:50 and answered at 00:00:05 gives -86385 seconds and still
    // shows 00:00:15.
    Status1->setText(QStringLiteral("O tempo de resposta para envio foi: ") +
                     QTime(0, 0).addSecs(inicio.secsTo(QTime::currentTime())).toString(QStringLiteral("HH:mm:ss")));
    log(QStringLiteral("Recibo entregue com sucesso na secretaria Recibo de número ") + lote.NumeroRps +
        QStringLiteral(", protocolo gerado na secretaria é [ ") + protocolo + QStringLiteral(" ]."));
    // The emission stored is the hub's date and time, converted to ISO order so that it can be
    // parsed; this machine's clock is used only when that text is not a valid date.
    QDateTime emissao = QDateTime::fromString(RotinasData::DataHoraIso(hub.DataHoraDisplay.Text),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!emissao.isValid()) emissao = QDateTime::currentDateTime();
    // The protocol has to be stored before the query starts, because consultarLote reads it back
    // from the record and not from the screen.
    NfseDados::GravarLoteAceito(tabela, recno, protocolo, lote.NumeroLote, emissao);
    mensagem(QStringLiteral(", Lote entregue com sucesso na secretaria, o número do protocolo gerado é ") + protocolo,
             QStringLiteral("Sucesso"), CorMensagem::Verde, QStringLiteral("OK"));
    // An accepted batch must not be posted twice by another click; the button stays off for the
    // rest of this dialog's life.
    GerarGenerico->setEnabled(false);
    // The wait keeps the window painted; the query follows on its own.
    Status1->setText(QStringLiteral("Solicitada reposta para conversão em: ") + horaNfse());
    // The wait is typed in seconds and the timer counts milliseconds: "3" becomes 3000. A negative
    // number is raised to 0, which makes the query run as soon as control is back in the event
    // loop.
    m_espera->start(int(qMax<qint64>(0, RotinasNumero::TextoParaInteiro(EdtTempResp->text())) * 1000));
  } catch (const ErroBanco& e) {
    log(e.what());
    mensagem(QStringLiteral(", ") + e.what(), kAtencao, CorMensagem::Vermelho);
  }
}

// Handles a post that brought no answer: shows the error, keeps the XML on disk, and offers to
// register the DLL again. The batch is not sent again from here.
void TNFServicoEletronica::falhaPostagem(const QString& erro) {
  MemoRetorno->setPlainText(erro);
  Status1->setText(QStringLiteral("Erro encontrado"));
  // Saved before the question is asked, so the XML is kept whatever the user answers.
  salvarXmlRecusado();
  log(QStringLiteral("Erro inesperado, as principais causas seria: A versão do framework é menor que 2.0 ou não está "
                     "instalado, a NfseUtil.dll não foi registrada adequadamente, o certificado não está instalado ou não "
                     "está no seu repositório adequado!"));
  const QString resposta = MostrarMensagem(
      AtalhosHub::apelido() + QStringLiteral(", Aconteceu um erro inesperado, verifique se: ") + kNl +
          QStringLiteral(" 1 - Existe uma conexão de internet ou se está muito lenta.") + kNl +
          QStringLiteral(" 2 - Se há uma versão atual do framework instalada.") + kNl +
          QStringLiteral(" 3 - Se a dll (NfseUtil.dll), foi instalada e registrada com sucesso. ") + kNl +
          QStringLiteral(" 4 - Verifique o certificado, que deve esta instalado e configurado na aba configurações, "
                         "estando posicionado no repositório correto!") +
          kNl + QStringLiteral(" Deseja que o sistema tente registrar a DLL novamente ?"),
      kResponda, QStringLiteral("?"), 0, CorMensagem::Vermelho);
  // Anything other than an explicit "SIM" counts as a refusal.
  if (resposta != QLatin1String("SIM")) {
    log(QStringLiteral("O usuário negou ajuda do sistema para registrar novamente a dll como tentativa de resolver o "
                       "problema encontrado ao gerar o RPS"));
    return;
  }
  Status1->setText(QStringLiteral("Erro encontrado - Registrando a DLL Aguarde - Previsão 1 minuto"));
  log(QStringLiteral("Erro inesperado, usuário tentou pelo sistema recuperar-se com a função de registrar novamente a DLL!"));
  // The old registration is removed with /u before the new one is made, and both calls use the
  // framework path on the screen, so a blank or wrong path affects both.
  ComponenteNfse::Registrar(EdtFrameWorkCaminho->text(), QStringLiteral("/u /quiet NfseUtil.dll /tlb:NfseUtil.tlb"));
  ComponenteNfse::Registrar(EdtFrameWorkCaminho->text(), QStringLiteral("/quiet NfseUtil.dll /tlb:NfseUtil.tlb"));
  Status1->setText(QStringLiteral("Feche o sistema e volte a tentar"));
}

// Keeps the last XML that was refused or could not be posted, under the recipient's name. A new
// failure for the same recipient replaces the earlier file, and a file that cannot be opened is
// skipped without a message.
void TNFServicoEletronica::salvarXmlRecusado() {
  const QString pasta = AtalhosHub::hub().PastaPrograma() + QStringLiteral("/xml");
  QDir().mkpath(pasta);
  QFile f(pasta + QStringLiteral("/NFSe-") + EdtClienteRazaoSocial->text() + QStringLiteral(".xml"));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(ArqMemoAssinado->toPlainText().toUtf8());
}

// The closing text tells the two origins apart: "msg 1" is a query asked by the button, "msg 3"
// the one started by the timer.
void TNFServicoEletronica::btnConsultarClick() { consultarLote(QStringLiteral("Tente consultar mais tarde msg 1")); }

// Asks the municipality what became of the batch. Called by the button and by the timer, it takes
// the protocol from the database, so it also works for a document sent in an earlier session.
void TNFServicoEletronica::consultarLote(const QString& fechamento) {
  TFormProceda& hub = AtalhosHub::hub();
  TCabecalhoNfse cab;
  try {
    cab = NfseDados::LerCabecalhoPorRecno(hub.VarnelRede, EdtArquivo->text(), EdtRecno->text());
  } catch (const ErroBanco& e) {
    log(e.what());
  }
  // The query replaces the signed batch in the XML page, which therefore shows the last document
  // sent. The query goes without a signature; the client certificate is used for the connection.
  ArqMemoAssinado->setPlainText(QStringLiteral("<?xml version=\"1.0\"?>") + kNl +
                                MontarConsultarLoteRps(edtEmitCNPJ->text(), edtEmitIM->text(), cab.Protocolo));
  MemoRetorno->clear();
  QString resposta;
  try {
    TNfseProxy proxy;
    proxy.DefinirCertificado(QStringLiteral("My"), EdtNomeCertificado->text());
    resposta = proxy.PostarConsulta(ArqMemoAssinado->toPlainText(),
                                    endereco(QStringLiteral("/consultaloterps/consultaloterps.svc")));
  } catch (const std::exception& e) {
    // A query that did not reach the municipality says so.
    const QString erro = QString::fromUtf8(e.what());
    MemoRetorno->setPlainText(erro);
    Status1->setText(QStringLiteral("Erro encontrado"));
    log(QStringLiteral("Erro na consulta de Lote, não foi possível falar com a secretaria: ") + erro);
    mensagem(QStringLiteral(" , Não foi possível consultar o lote na WebService da Prefeitura: ") + erro + kNl + fechamento,
             QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
    return;
  }
  MemoRetorno->setPlainText(resposta);
  Status1->clear();
  tratarConsulta(resposta, fechamento);
}

// Sorts the answer into three outcomes: a note number means converted, an error code means
// refused, and neither means still waiting. The number is tested first, so it prevails over a code
// in the same answer.
void TNFServicoEletronica::tratarConsulta(const QString& resposta, const QString& fechamento) {
  TFormProceda& hub = AtalhosHub::hub();
  const QString numero = TagRespostaNfse(resposta, QStringLiteral("Numero")).trimmed();
  const QString codigo = TagRespostaNfse(resposta, QStringLiteral("Codigo"));
  if (!numero.isEmpty()) {
    log(QStringLiteral("Consulta de lote recebida com sucesso, número da nota é ") + numero);
    try {
      // The number goes to the database before the screen announces it. If that fails the dialog
      // stays open with the number in the message, and the query can be repeated.
      NfseDados::GravarNumeroNfse(EdtArquivo->text(), EdtRecno->text(), numero);
    } catch (const ErroBanco& e) {
      log(e.what());
      mensagem(QStringLiteral(", o número da nota ") + numero + QStringLiteral(" não foi gravado no documento: ") +
                   e.what(),
               kAtencao, CorMensagem::Vermelho);
      return;
    }
    EdtNumeroNF->setText(numero);
    const TCabecalhoNfse cab = NfseDados::LerCabecalhoPorRecno(hub.VarnelRede, EdtArquivo->text(), EdtRecno->text());
    mensagem(QStringLiteral(", Já foi convertido para NFSe no site da prefeitura, sobre o protocolo de número ") +
                 cab.Protocolo.trimmed() + QStringLiteral(", o número da nota é ") + numero + QStringLiteral("."),
             QStringLiteral("Sucesso"), CorMensagem::Verde, QStringLiteral("OK"));
    // With the note number stored the document is finished, so this is the one outcome that ends
    // the dialog.
    close();
    return;
  }
  if (!codigo.isEmpty()) {
    const QString texto = TagRespostaNfse(resposta, QStringLiteral("Mensagem"));
    const QString correcao = TagRespostaNfse(resposta, QStringLiteral("Correcao"));
    log(QStringLiteral("Erro na consulta de Lote, Código do erro:") + codigo + QStringLiteral("  Mensagem de erro: ") + texto);
    mensagem(QStringLiteral(" , Foi encontrado um erro ao entregar o lote na WebService da Prefeitura, a mensagem de "
                            "retorno enviado por eles é: ") +
                 kNl + QStringLiteral("Código do erro:   ") + codigo + kNl + QStringLiteral("Mensagem de erro: ") + texto +
                 kNl + QStringLiteral("Correção Solicitada: ") + correcao + QStringLiteral(". ") + kNl +
                 QStringLiteral(" Esta Mensagem veio direto da secretaria, com base no manual. Corrija e volte a tentar!"),
             QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
    return;
  }
  // An ordinary state when the municipality has not processed the batch yet. The timer fires once
  // only, so the next attempt is up to the user and the query button.
  log(QStringLiteral("Informativo - Sem retorno na consulta do lote, provavelmente o lote não foi processado"));
  mensagem(QStringLiteral(" , Não obtive retorno de conversão de recibo para nota, provavelmente o lote não foi "
                          "processado!") +
               kNl + fechamento,
           QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
}

// --- Manaus and Simões Filho ------------------------------------------------

QString TNFServicoEletronica::empresaPeriodo() const {
  // With several companies the period belongs to the one picked in the list; otherwise the list is
  // hidden and the program's default company is used.
  return AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S") ? CbEmpresaTxt->currentText()
                                                                   : AtalhosHub::hub().EmpresaPadrao.Text;
}

// Writes the collected lines and reports whether they reached the file, which gerarSimoesFilho
// relies on before it marks any document.
bool TNFServicoEletronica::gravarArqMemo(const QString& arquivo) const {
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes;
  // Latin-1 gives one byte per character, so a field padded to 200 characters also takes 200 bytes
  // even with accents, where UTF-8 would spend two on "É". Each line, the last included, ends in
  // CR LF.
  for (const QString& linha : ArqMemo) bytes += linha.toLatin1() + "\r\n";
  // A short write or a failed flush, as on a full disk, counts as failure even though the file was
  // opened and may hold part of the text.
  return f.write(bytes) == bytes.size() && f.flush();
}

// Takes a new RPS number only when the field is blank, so repeating a generation keeps the number
// already given. The number is stored before the fields show it: if storing raises, the field
// stays blank. With comoLote it also becomes the batch number. Failure comes as an exception, not
// as false.
bool TNFServicoEletronica::garantirRps(bool comoLote) {
  if (!EdtNumeroRPS->text().trimmed().isEmpty()) return true;
  const QString rps = AtalhosHub::hub().ProximoNumero(EdtEmpresa->text(), QStringLiteral("RPS"), QString());
  NfseDados::GravarRps(EdtArquivo->text(), EdtRecno->text(), rps, comoLote);
  EdtNumeroRPS->setText(rps);
  if (comoLote) EdtClienteLoteRps->setText(rps);
  return true;
}

// Writes NotaServico.txt for one document or for a period. A document with a fiscal coupon gives
// one record "32" per item; without a coupon, a period gives one record "2" per item, while a
// single document is merged into one record "2".
void TNFServicoEletronica::gerarManaus() {
  TFormProceda& hub = AtalhosHub::hub();
  const QString semServico = QStringLiteral(", o campo código Serviço está em branco no cadastro do serviço!");
  const QDate hoje = QDate::currentDate();
  try {
    garantirRps(false);
    ArqMemo.clear();
    double soma = 0, soma2 = 0;
    int linhas = 0;
    const int tipoRps = RbRpsM->isChecked() ? 1 : 0;
    // The loaded document's record "32" of an item, and the start of its record "2".
    auto cupom = [&](const TItemNfse& i) {
      // The fields are read at the moment of the call, not when the lambda is made. In a period
      // run the current document must therefore have been loaded by MostrarNotaFiscal first.
      return RegistroManaus32({EdtSerie->text(), EdtNumeroRPS->text(),
                               QDate::fromString(EdtDataEmissao->text(), QStringLiteral("dd/MM/yyyy")), i.Total,
                               i.Codigo, i.Iss, !EdtClienteCnpj->text().isEmpty(), EdtClienteCnpj->text(),
                               i.Descricao});
    };
    auto rps = [&] {
      TRpsManaus r;
      r.TipoRps = tipoRps;
      r.Serie = EdtSerie->text();
      r.Rps = EdtNumeroRPS->text();
      r.Data = hoje;
      r.Destinatario = destinatario();
      return r;
    };
    if (CheckPeriodo->isChecked()) {
      const QDate inicio = QDate::fromString(DataInicio->text(), QStringLiteral("dd/MM/yyyy"));
      const QDate fim = QDate::fromString(DataFim->text(), QStringLiteral("dd/MM/yyyy"));
      const QString empresa = empresaPeriodo();
      const QList<TDocumentoNfse> documentos =
          NfseDados::LerDocumentosPeriodo(hub.VarnelRede, EdtArquivo->text(), empresa, inicio, fim, false);
      Gauge1->setRange(0, int(documentos.size()));
      ArqMemo << CabecalhoManaus(edtEmitIM->text(), inicio, fim);
      for (const TDocumentoNfse& d : documentos) {
        // Loads each document into the screen because the record builders take series, RPS, coupon
        // and recipient from the fields. A document that cannot be loaded ends the run before the
        // file is written.
        if (!MostrarNotaFiscal(QString(), empresa, d.Numero, d.Natureza, d.Cliente, 0, 0, 0, 0, 0, 0,
                               QStringLiteral("ESTOQUE"), QStringLiteral("CODIGO")))
          return;
        const QList<TItemNfse> itens =
            NfseDados::LerItens(hub.VarnelRede, EdtArquivoDet->text(), empresa, d.Numero, QStringLiteral("codigo"));
        for (const TItemNfse& i : itens) {
          if (!EdtNumeroCupom->text().isEmpty()) {
            ArqMemo << cupom(i);
          } else {
            // Needed only for record "2", so an item of a document with a coupon passes without a
            // service code. A blank one abandons the whole period and writes no file.
            if (i.CodigoServico.isEmpty()) {
              mensagem(semServico, QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
              return;
            }
            TRpsManaus r = rps();
            // A period has no single choice to apply, so the situation buttons are not consulted:
            // an item with a rate becomes "T" and an item with rate zero "I".
            r.Situacao = i.Aliquota() != 0 ? QStringLiteral("T") : QStringLiteral("I");
            r.Valor = r.Valor2 = i.Total;
            r.CodigoServico = i.CodigoServico;
            r.Aliquota = i.Iss;
            r.Descricao = BrancosNfse(i.Descricao, 200);
            ArqMemo << RegistroManaus2(r);
          }
          soma += i.Total;
          soma2 += i.Total;
          ++linhas;
        }
        Gauge1->setValue(Gauge1->value() + 1);
      }
    } else {
      // Read again for its total, which goes into record "2" as the value of the whole document.
      const TCabecalhoNfse cab =
          NfseDados::LerCabecalho(hub.VarnelRede, EdtArquivo->text(), EdtEmpresa->text(), EdtNumeroDocumento->text());
      ArqMemo << CabecalhoManaus(edtEmitIM->text(), hoje, hoje);
      // The item order given by the caller is respected, and a blank one falls back to "codigo",
      // so the query always gets a column to sort by.
      const QList<TItemNfse> itens =
          NfseDados::LerItens(hub.VarnelRede, EdtArquivoDet->text(), EdtEmpresa->text(), EdtNumeroDocumento->text(),
                              EdtOrdem->text().trimmed().isEmpty() ? QStringLiteral("codigo") : EdtOrdem->text());
      if (!EdtNumeroCupom->text().isEmpty()) {
        for (const TItemNfse& i : itens) {
          ArqMemo << cupom(i);
          soma += i.Total;
          soma2 += i.Total;
          ++linhas;
        }
      } else if (!itens.isEmpty()) {
        if (itens.first().CodigoServico.isEmpty()) {
          mensagem(semServico, QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
          return;
        }
        TRpsManaus r = rps();
        const QList<QRadioButton*> opcoes{CkManausT, CkManausI, CkManausF, CkManausC, CkManausE, CkManausS};
        int escolhida = 0;
        // The position in the list, not the button itself, is turned into the situation letter, so
        // the list has to follow the order that SituacaoManaus expects.
        for (int k = 0; k < opcoes.size(); ++k)
          if (opcoes[k]->isChecked()) escolhida = k;
        r.Situacao = SituacaoManaus(escolhida);
        r.Valor = cab.Total;
        r.CodigoServico = itens.first().CodigoServico;
        double maior = 0;
        for (const TItemNfse& i : itens) {
          // One record carries one rate, so the highest among the items is used: with 2, 5 and 3,
          // the ISS text of the second item stays. Between equal rates the first wins, and with
          // all at zero the record's initial value remains.
          if (i.Aliquota() > maior) {
            maior = i.Aliquota();
            r.Aliquota = i.Iss;
          }
          r.Descricao += QStringLiteral(" - ") + i.Descricao;
          soma += i.Total;
        }
        r.IssRetido = CkManausIssRetido->isChecked();
        ArqMemo << RegistroManaus2(r);
        // The items were merged into one record, so the footer counts 1 however many there were;
        // the sum still adds up each item.
        linhas = 1;
      }
    }
    // Comes last because the footer carries the count and the sums gathered above. The second sum
    // is passed for a period only.
    ArqMemo << RodapeManaus(linhas, soma, CheckPeriodo->isChecked() ? soma2 : 0);
    const QString pasta = hub.PastaPrograma() + QStringLiteral("/txt/");
    // The file name is fixed, so each run replaces the previous file.
    if (!gravarArqMemo(pasta + QStringLiteral("NotaServico.txt"))) {
      mensagem(QStringLiteral(", não foi possível gravar o arquivo [NotaServico.txt] na Pasta ") + pasta,
               QStringLiteral("Alerta !!!"), CorMensagem::Vermelho);
      return;
    }
    mensagem(QStringLiteral(", Arquivo [NotaServico.txt] na Pasta ") + pasta, QStringLiteral("Sucesso"),
             CorMensagem::Verde, QStringLiteral("OK"));
  } catch (const ErroBanco& e) {
    log(e.what());
    mensagem(QStringLiteral(", ") + e.what(), kAtencao, CorMensagem::Vermelho);
  }
}

// Writes one file for the period or for the loaded service order, with a header followed by the
// lines of each document. The documents are marked as issued only at the end, so an error on the
// way leaves them available for another run.
void TNFServicoEletronica::gerarSimoesFilho() {
  TFormProceda& hub = AtalhosHub::hub();
  try {
    const bool periodo = CheckPeriodo->isChecked();
    const QDate inicio = QDate::fromString(DataInicio->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(DataFim->text(), QStringLiteral("dd/MM/yyyy"));
    const QString tabela = EdtArquivo->text();
    const QList<TDocumentoNfse> documentos =
        periodo ? NfseDados::LerDocumentosPeriodo(hub.VarnelRede, tabela, empresaPeriodo(), inicio, fim, true)
                : NfseDados::LerOrdemServico(hub.VarnelRede, tabela, EdtEmpresa->text(), EdtNumeroDocumento->text());
    // Stops before ArqMemo is touched, so no file with a header and nothing else is produced.
    if (documentos.isEmpty()) {
      mensagem(QStringLiteral(", nenhuma ordem de serviço a enviar foi encontrada, nenhum arquivo foi gerado!"),
               QStringLiteral("Alerta !!!"), CorMensagem::Amarelo);
      return;
    }
    Gauge1->setRange(0, int(documentos.size()));
    ArqMemo.clear();
    // One running number goes through the whole file and is raised at each use. For a first
    // document with two items the header takes 1, the RPS 2, the customer 3, the observation 4,
    // the items 5 and 7, and the short lines after them 6 and 8.
    int sequencia = 0;
    ArqMemo << CabecalhoSimoes(edtEmitIM->text(), RotinasTexto::SoNumeros(edtEmitCNPJ->text()).trimmed(),
                               hub.OpcaoAtiva(QStringLiteral("empresasimplesnacional"), EdtEmpresa->text()), inicio,
                               fim, int(documentos.size()), ++sequencia);
    QStringList recnos;
    for (const TDocumentoNfse& d : documentos) {
      const QString rps = RpsSimoes(d.Numero);
      const QList<TItemNfse> itens =
          NfseDados::LerItens(hub.VarnelRede, EdtArquivoDet->text(), d.Empresa, d.Numero, QStringLiteral("recno"));
      // The rates are added only to learn whether any item is taxed: 0 and 5 give 5, which marks
      // the document as having ISS. The sum itself is not written.
      double somaIss = 0;
      for (const TItemNfse& i : itens) somaIss += i.Aliquota();
      ArqMemo << RpsSimoesLinha(rps, QDateTime::currentDateTime(), somaIss > 0, edtEmitCodCidade->text(), d.Total,
                                ++sequencia);
      TDestinatarioNfse cliente;
      QString referencia;
      // The customer is read for each document, since the screen holds only the one that was
      // loaded when the dialog opened.
      NfseDados::LerClienteArquivo(hub.VarnelRede, d.Cliente, cliente, referencia);
      ArqMemo << TomadorSimoes(rps, cliente, referencia, ++sequencia);
      ArqMemo << ObservacaoSimoes(rps, d.Observacao, ++sequencia);
      for (const TItemNfse& i : itens) {
        ArqMemo << ItemSimoes(rps, i, ++sequencia);
        ArqMemo << CurtaSimoes(++sequencia);
      }
      // Collected here and used after the file is saved, so that the marking covers exactly the
      // documents that were written.
      recnos << d.Recno;
      if (periodo) {
        Gauge1->setValue(Gauge1->value() + 1);
        // Lets the progress bar repaint during a long run. Clicks are held back until later, which
        // keeps the generate button from starting a second run inside this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    }
    const QDateTime agora = QDateTime::currentDateTime();
    // A file written earlier in the same second is not replaced: the name
    // takes the next free second.
    QDateTime nome = agora;
    QString arquivo = hub.PastaPrograma() + QStringLiteral("/txt/") + ArquivoSimoes(edtEmitCNPJ->text(), nome);
    while (QFileInfo::exists(arquivo)) {
      nome = nome.addSecs(1);
      arquivo = hub.PastaPrograma() + QStringLiteral("/txt/") + ArquivoSimoes(edtEmitCNPJ->text(), nome);
    }
    // The documents are marked only once their file is saved.
    if (!gravarArqMemo(arquivo)) {
      mensagem(QStringLiteral(", não foi possível gravar o arquivo ") + arquivo +
                   QStringLiteral(", nenhuma ordem de serviço foi marcada como emitida!"),
               QStringLiteral("Alerta !!!"), CorMensagem::Vermelho);
      return;
    }
    // Marked with the real time of the run, not with the time in the file name, which may have
    // been moved forward to find a free one.
    NfseDados::MarcarEmitidos(tabela, recnos, agora);
    if (periodo) Gauge1->setValue(0);
    mensagem(QStringLiteral(", Arquivo gerado com sucesso no caminho ") + arquivo, QStringLiteral("Sucesso"),
             CorMensagem::Verde, QStringLiteral("OK"));
  } catch (const ErroBanco& e) {
    log(e.what());
    mensagem(QStringLiteral(", ") + e.what(), kAtencao, CorMensagem::Vermelho);
  }
}

// Opens the dialog from a list of texts taken by position. Missing positions read as empty and
// missing or unreadable numbers as 0, so a short list causes no failure here.
bool MostrarNotaFiscalServico(const QStringList& a) {
  auto numero = [&](int i) { return a.value(i).toDouble(); };
  // Created without a parent and never deleted here: when the load fails, close() has already
  // scheduled the deletion, and otherwise exec() deletes the dialog as it returns.
  auto* tela = new TNFServicoEletronica;
  if (!tela->MostrarNotaFiscal(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), numero(5), numero(6),
                               numero(7), numero(8), numero(9), numero(10), a.value(11), a.value(12)))
    return false;
  // Blocks until the dialog is closed, so true means that it was shown, not that a note was
  // issued.
  tela->exec();
  return true;
}
