/*
 * Runs the NF-e dialog: a list of notes with its action buttons, and a data panel laid over it
 * with the issuer, recipient, movement and carrier fields. MostrarNotaFiscal copies one document
 * from the network database into the edits, and the later steps, such as the tax calculation and
 * the list, read those edits. On showing, the opening work is put off to abrir, which needs its
 * order: carriers, carrier row, document, settings, then a cancellation asked for on the command
 * line. The list goes through a stored reader and the filter into m_linhas, which matches the grid
 * row by row. Carrier data lives in the local dadosnf table and is saved field by field.
 */
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QIcon>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "nfe/danfe/danfe_rave.h"
#include "nfe/danfe/danfe_rl.h"
#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/dados/nfe_emissao_dados.h"
#include "nfe/regras/nfe_emissao_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// The carrier edits and the `dadosnf` columns they stand for.
struct CampoTransporteNfe {
  // A pointer to member, so that one table serves both montarTela, which creates each edit, and
  // lerDadosNF, which fills it.
  QLineEdit* TNotaFiscalEletronica::*Edit;
  // Used as the edit's object name, as the field read from dadosnf and as text placed in the
  // update statement, so it must be an exact column name.
  const char* Coluna;
  const char* Rotulo;
};
// An entry added here gets its edit, its loading and its saving without other code. The order sets
// the place on the page, three fields to a row.
const CampoTransporteNfe kCamposTransporteNfe[] = {
    {&TNotaFiscalEletronica::EdtPlaca, "Placa", "Placa"},
    {&TNotaFiscalEletronica::EdtUF1, "UF1", "UF Placa"},
    {&TNotaFiscalEletronica::EdtTransCGC, "TransCGC", "CNPJ/CPF"},
    {&TNotaFiscalEletronica::EdtTransEnd, "TransEnd", "Endereço"},
    {&TNotaFiscalEletronica::EdtTransMun, "TransMun", "Município"},
    {&TNotaFiscalEletronica::EdtTransInsc, "TransInsc", "Inscrição"},
    {&TNotaFiscalEletronica::EdtUF2, "UF2", "UF"},
    {&TNotaFiscalEletronica::DbQuantidade, "TransQtde", "Quantidade"},
    {&TNotaFiscalEletronica::EdtTransEspecie, "TransEspecie", "Espécie"},
    {&TNotaFiscalEletronica::EdtTransMarca, "TransMarca", "Marca"},
    {&TNotaFiscalEletronica::EdtTransNumero, "TransNumero", "Numeração"},
    {&TNotaFiscalEletronica::EdtTransPesoBruto, "TransPesoBruto", "Peso bruto"},
    {&TNotaFiscalEletronica::EdtTransPesoLiquido, "TransPesoLiquido", "Peso líquido"},
};

// The list's columns: `danfe` column, caption, width in characters.
struct ColunaListaNfe {
  const char* Campo;
  const char* Titulo;
  // Counted in characters; montarTela turns it into pixels with the width of a "0" in the grid's
  // font.
  int Largura;
};
// The position in this table is the column number used elsewhere: by the cases of valorColunaNfe,
// by kColunaNotaFiscalNfe, by the hiding of column 0 and by the centring of columns 4 and 5. A
// column inserted in the middle must be followed in all of them.
const ColunaListaNfe kColunasListaNfe[] = {
    {"empresa", "Empresa", 10},      {"numero", "Número", 15},          {"notafiscal", "Nota Fiscal", 15},
    {"cliente", "cliente", 20},      {"DataVenda", "Data mov", 10},     {"DataHoraEmissao", "Emissão", 20},
    {"autorizacao", "Status", 15},   {"ambiente", "Ambiente", 10},      {"danfe", "Danfe", 60},
};
// The value of a list column for a row.
QString valorColunaNfe(const TLinhaListaNfe& l, int coluna) {
  // The cases follow kColunasListaNfe. Columns 4 and 5 come from the movement read for the row and
  // can be blank; the others come from the `danfe` row itself.
  switch (coluna) {
    case 0: return l.Linha.Empresa;
    case 1: return l.Linha.Numero;
    case 2: return l.Linha.NotaFiscal;
    case 3: return l.Linha.Cliente;
    case 4: return l.DataVenda;
    case 5: return l.DataHoraEmissao;
    case 6: return l.Linha.Autorizacao;
    case 7: return l.Linha.Ambiente;
    default: return l.Linha.Danfe;
  }
}
// The position of "notafiscal" in the table above; its cell carries the status picture and the
// status number.
constexpr int kColunaNotaFiscalNfe = 2;

// The status pictures of the list and its legend.
QPixmap iconeStatusNfe(const QColor& cor) {
  QPixmap p(16, 16);
  // A new pixmap has undefined contents, so it is cleared before the circle is drawn.
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(cor);
  pintor.setPen(cor.darker(150));
  pintor.drawEllipse(1, 1, 13, 13);
  return p;
}

// An edit of the data pages: the control, its name and its caption.
struct CampoTelaNfe {
  // The address of the dialog's own member pointer: the page builder creates the edit and stores
  // it there.
  QLineEdit** Edit;
  const char* Nome;
  const char* Rotulo;
};


// One format for the amounts on this screen, so that a value typed and left looks like one loaded
// from the document.
QString valorTextoNfe(double valor) { return RotinasNumero::TextoAgrupado(valor, 2, 18); }

}  // namespace

TNotaFiscalEletronica::TNotaFiscalEletronica(QWidget* parent)
    : QDialog(parent),
      VnlNFeDANFeRL1(std::make_unique<TVnlNFeDANFeRL>()),
      VnlNFeDANFERave1(std::make_unique<TVnlNFeDANFERave>()),
      VnlNFe1(std::make_unique<TVnlNFe>()) {
  // The component starts with the RL printer attached; the Rave one is set up below but not
  // attached here.
  VnlNFe1->SetDANFE(VnlNFeDANFeRL1.get());
  // The values the screen's components are made with.
  TConfiguracoes& conf = VnlNFe1->Configuracoes;
  conf.Geral.Salvar = true;
  conf.Arquivos.Salvar = true;
  conf.WebServices.SetUF(QStringLiteral("SP"));
  conf.WebServices.AguardarConsultaRet = 0;
  conf.WebServices.SetIntervaloTentativas(1000);
  conf.WebServices.AjustaAguardaConsultaRet = false;
  // Settings common to both printers go through their base class. The casts give the list a single
  // element type, which the loop over braces requires.
  for (TVnlNFeDANFEClass* d : {static_cast<TVnlNFeDANFEClass*>(VnlNFeDANFeRL1.get()),
                               static_cast<TVnlNFeDANFEClass*>(VnlNFeDANFERave1.get())}) {
    d->MostrarPreview = true;
    d->MostrarStatus = true;
    d->NumCopias = 1;
    d->ImprimirDescPorc = false;
    d->ImprimirTotalLiquido = false;
    d->FormularioContinuo = false;
    d->TamanhoFonte_DemaisCampos = 10;
    d->ProdutosPorPagina = 0;
    d->ImprimirDetalhamentoEspecifico = true;
    d->NFeCancelada = false;
  }
  VnlNFeDANFeRL1->SetTipoDANFE(TpcnTipoImpressao::tiRetrato);
  VnlNFeDANFeRL1->MargemInferior = VnlNFeDANFeRL1->MargemSuperior = VnlNFeDANFeRL1->MargemEsquerda =
      VnlNFeDANFeRL1->MargemDireita = 0.7;
  // The two printers differ in decimals: quantity and unit price take four places on the portrait
  // RL layout and two on the landscape Rave one.
  VnlNFeDANFeRL1->CasasDecimais().Set_qCom(4);
  VnlNFeDANFeRL1->CasasDecimais().Set_vUnCom(4);
  VnlNFeDANFeRL1->ExibirResumoCanhoto = true;
  VnlNFeDANFeRL1->LarguraCodProd = 54;
  VnlNFeDANFeRL1->TamanhoFonte_RazaoSocial = 8;
  VnlNFeDANFeRL1->SetExibirEAN(false);
  VnlNFeDANFERave1->RavFile = QStringLiteral("Report/NotaFiscalEletronica.rav");
  VnlNFeDANFERave1->SetTipoDANFE(TpcnTipoImpressao::tiPaisagem);
  VnlNFeDANFERave1->MargemInferior = 0.8;
  VnlNFeDANFERave1->MargemSuperior = 0.8;
  VnlNFeDANFERave1->MargemEsquerda = 0.6;
  VnlNFeDANFERave1->MargemDireita = 0.51;
  VnlNFeDANFERave1->CasasDecimais().Set_qCom(2);
  VnlNFeDANFERave1->CasasDecimais().Set_vUnCom(2);
  VnlNFeDANFERave1->ExibirResumoCanhoto = false;
  VnlNFeDANFERave1->EspessuraBorda = 1;
  VnlNFeDANFERave1->TamanhoFonte_RazaoSocial = 12;
  VnlNFeDANFERave1->TamanhoFonte_ANTT = 10;
  // Both callbacks hold this; the component is a member, so it goes with the dialog.
  VnlNFe1->OnStatusChange = [this](TVnlNFe&) { VnlNFe1StatusChange(); };
  VnlNFe1->OnGerarLog = [this](const QString& texto) { VnlNFe1GerarLog(texto); };
  setObjectName(QStringLiteral("NotaFiscalEletronica"));
  setWindowTitle(QStringLiteral("Nota Fiscal Eletrônica"));
  // Closing deletes the dialog, so it has to be created with new and its pointer dropped
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  // The widgets exist only from here on; the column hidden next is the first use of one.
  montarTela();
  DbgNFE->setColumnHidden(0, !(FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S")));
  // The program's command-line arguments 1 to 15.
  const QStringList args = QCoreApplication::arguments();
  // Program argument 1 lands at index 0 and argument 15 at index 14, where abrir looks for the
  // action. A missing argument enters as an empty text, so the list has fifteen entries in every
  // case.
  for (int i = 1; i <= 15; ++i) Argumentos << args.value(i);
}

TNotaFiscalEletronica::~TNotaFiscalEletronica() {
  // The printer and the component point at each other: unlink before either goes.
  VnlNFe1->SetDANFE(nullptr);
}

// Creates the widgets and then connects them. The connections stand at the end because they need
// the pointers filled, including those of the filter, settings, reference and mode parts built by
// their own methods.
void TNotaFiscalEletronica::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnEscolherNota = new QFrame(this);
  PnEscolherNota->setObjectName(QStringLiteral("PnEscolherNota"));
  raiz->addWidget(PnEscolherNota);
  auto* principal = new QVBoxLayout(PnEscolherNota);
  // The panel's title on the session's gradient (none: a plain title).
  ImEscolherNota = new QLabel(QStringLiteral("Nota Fiscal Eletrônica"), PnEscolherNota);
  ImEscolherNota->setObjectName(QStringLiteral("ImEscolherNota"));
  ImEscolherNota->setFixedHeight(26);
  ImEscolherNota->setIndent(8);
  if (Variaveis && !Variaveis->DegradeePadrao.isNull()) {
    QPalette fundo = ImEscolherNota->palette();
    // Stretched to 1400 by 26, the title's fixed height; on a wider label the brush repeats.
    fundo.setBrush(QPalette::Window, QBrush(Variaveis->DegradeePadrao.scaled(1400, 26)));
    ImEscolherNota->setPalette(fundo);
    // A plain label does not paint its background by itself; without this the gradient would not
    // show.
    ImEscolherNota->setAutoFillBackground(true);
  }
  principal->addWidget(ImEscolherNota);

  auto* botoes = new QHBoxLayout;
  // Creates one picture button, stores it in the member given by reference and places it in the
  // given row. It also enters the button in m_botoes and puts the dialog's event filter on it; the
  // highlight under the mouse depends on both.
  auto botao = [&](TBotaoImagem*& b, const char* nome, const char* figura, const char* texto, const char* dica,
                   QWidget* dono, QBoxLayout* lugar) {
    b = new TBotaoImagem(QLatin1String(figura), QString::fromUtf8(texto), QString::fromUtf8(dica), dono);
    b->setObjectName(QLatin1String(nome));
    b->installEventFilter(this);
    m_botoes << b;
    lugar->addWidget(b);
  };
  botao(btnCriarEnviar, "btnCriarEnviar", "Im32Gerar", "&Gerar", "Gera e envia a Nota Fiscal", PnEscolherNota, botoes);
  botao(btnImprimir, "btnImprimir", "Im32Imprimir", "&Imprimir", "Preview de Impressão", PnEscolherNota, botoes);
  botao(btnConsultar, "btnConsultar", "Im32Consulta", "C&onsultar", "Consultar a nota fiscal", PnEscolherNota, botoes);
  botao(btnStatusServ, "btnStatusServ", "Im32Status", "&Status", "Status do serviço", PnEscolherNota, botoes);
  botao(btnCancNF, "btnCancNF", "Im32CancelarNF", "&Cancelar", "Cancelar a nota fiscal", PnEscolherNota, botoes);
  botao(btnInutilizar, "btnInutilizar", "Im32Inutilizar", "I&nutilizar", "Inutilizar numeração", PnEscolherNota,
        botoes);
  botao(DanfExportar, "DanfExportar", "Im32GerarXml", "Gerar XML",
        "Gerar XML de todas as notas fiscais selecionadas", PnEscolherNota, botoes);
  botao(ImEmail, "ImEmail", "ImNfeEmail", "E-mai&l", "Enviar email com xml", PnEscolherNota, botoes);
  botao(ImExcluir, "ImExcluir", "Im32Excluir", "Excluir", "Excluir danfe", PnEscolherNota, botoes);
  botao(btnVisualizarNfe, "btnVisualizarNfe", "Im32Previa", "Prévia", "Prévia da nota fiscal", PnEscolherNota,
        botoes);
  btnVisualizarNfe->hide();
  botao(BtnConfigurar, "BtnConfigurar", "Im32Config", "Con&figurar", "Configurações e dados da nota", PnEscolherNota,
        botoes);
  botao(DanfFiltroOff, "DanfFiltroOff", "Im32FiltroOff", "Filtrar", "Filtrar danfe", PnEscolherNota, botoes);
  // Two buttons for one action, with the same caption and the same slot. Only the "off" one is
  // visible at the start.
  botao(DanfFiltroOn, "DanfFiltroOn", "Im32FiltroOn", "Filtrar", "Filtrar danfe", PnEscolherNota, botoes);
  DanfFiltroOn->hide();
  botoes->addStretch();
  botao(SelecionarSaida, "SelecionarSaida", "Im32sair", "Sair", "Sair", PnEscolherNota, botoes);
  principal->addLayout(botoes);

  DbgNFE = new QTableWidget(PnEscolherNota);
  DbgNFE->setObjectName(QStringLiteral("DbgNFE"));
  DbgNFE->setColumnCount(int(std::size(kColunasListaNfe)));
  QStringList titulos;
  for (const auto& c : kColunasListaNfe) titulos << QString::fromUtf8(c.Titulo);
  DbgNFE->setHorizontalHeaderLabels(titulos);
  // With a "0" of 7 pixels, a column of 10 characters gets 10 * 7 + 8 = 78 pixels.
  const int largura = DbgNFE->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < int(std::size(kColunasListaNfe)); ++i)
    DbgNFE->setColumnWidth(i, kColunasListaNfe[i].Largura * largura + 8);
  DbgNFE->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgNFE->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgNFE->setSelectionMode(QAbstractItemView::SingleSelection);
  principal->addWidget(DbgNFE, 1);

  auto* legenda = new QHBoxLayout;
  // Runs parallel to the colours below, entry by entry. The labels made here are more than a
  // legend: AtualizarListaDanfe takes their pixmaps as the icons of the rows, so legend and list
  // cannot drift apart.
  const std::pair<QLabel**, const char*> imagens[] = {{&BtImagemNfe, "Emitida"},
                                                     {&NfeContingencia, "Contingência"},
                                                     {&NfePendente, "Pendente de Autorização"},
                                                     {&NfeCancelada, "Cancelada"},
                                                     {&NfeDenegada, "Denegada"}};
  const QColor cores[] = {QColor(0, 150, 0), QColor(255, 140, 0), QColor(230, 200, 0), QColor(200, 0, 0),
                          QColor(90, 90, 90)};
  for (int i = 0; i < 5; ++i) {
    // A reference to the member pointer, so that creating the label fills the member.
    QLabel*& figura = *imagens[i].first;
    figura = new QLabel(PnEscolherNota);
    figura->setPixmap(iconeStatusNfe(cores[i]));
    legenda->addWidget(figura);
    legenda->addWidget(new QLabel(QString::fromUtf8(imagens[i].second), PnEscolherNota));
    legenda->addSpacing(12);
  }
  legenda->addStretch();
  principal->addLayout(legenda);
  XmlProgresso = new QProgressBar(PnEscolherNota);
  XmlProgresso->setObjectName(QStringLiteral("XmlProgresso"));
  XmlProgresso->hide();
  principal->addWidget(XmlProgresso);
  auto* barra = new QHBoxLayout;
  Status = new QLabel(QStringLiteral("Status"), PnEscolherNota);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::StyledPanel);
  Status->setFixedWidth(80);
  StatusTexto = new QLabel(PnEscolherNota);
  StatusTexto->setObjectName(QStringLiteral("StatusTexto"));
  StatusTexto->setFrameShape(QFrame::StyledPanel);
  barra->addWidget(Status);
  barra->addWidget(StatusTexto, 1);
  principal->addLayout(barra);
  montarFiltro();
  montarCancelamento();

  // The data panel, over the list while open.
  PnGeral = new QFrame(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  PnGeral->setFrameShape(QFrame::Box);
  // Painted with its own background, or the list behind it would show through.
  PnGeral->setAutoFillBackground(true);
  PnGeral->hide();
  auto* geral = new QVBoxLayout(PnGeral);
  Page = new QTabWidget(PnGeral);
  Page->setObjectName(QStringLiteral("Page"));
  geral->addWidget(Page);
  auto* rodape = new QHBoxLayout;
  rodape->addStretch();
  geral->addLayout(rodape);
  botao(BtnSaida, "BtnSaida", "Im32sair", "Sair", "Sair", PnGeral, rodape);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(PnEscolherNota),
                     static_cast<QWidget*>(PnGeral)}) {
    // Without tracking, moves arrive only while a button is held; eventFilter needs them all to
    // take the highlight off when the mouse leaves a button.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  MemoResp = new QPlainTextEdit(Page);
  MemoResp->setObjectName(QStringLiteral("MemoResp"));
  Page->addTab(MemoResp, QStringLiteral("&Respostas"));
  WBResposta = new QTextBrowser(Page);
  WBResposta->setObjectName(QStringLiteral("WBResposta"));
  Page->addTab(WBResposta, QStringLiteral("&XML Resposta"));
  montarConfiguracao();

  PgDados1 = new QTabWidget(Page);
  PgDados1->setObjectName(QStringLiteral("PgDados1"));
  Page->addTab(PgDados1, QStringLiteral("&Dados"));

  // Builds one tab of the data page from a list of fields: each edit is created, stored in its
  // member and put in a row under its caption, in the order of the list.
  auto pagina = [&](const QString& titulo, const std::vector<CampoTelaNfe>& campos) {
    auto* w = new QWidget(PgDados1);
    auto* f = new QFormLayout(w);
    for (const auto& [edit, nome, rotulo] : campos) {
      *edit = NfeTela::NovoEdit(w, QLatin1String(nome));
      f->addRow(QString::fromUtf8(rotulo), *edit);
    }
    PgDados1->addTab(w, titulo);
    return f;
  };
  auto* emitente = pagina(QStringLiteral("Emitente"),
                          {{&edtEmitCNPJ, "edtEmitCNPJ", "CNPJ"},
                           {&edtEmitIE, "edtEmitIE", "Inscrição Estadual"},
                           {&edtEmitIESubstituicao, "edtEmitIESubstituicao", "Inscrição Estadual ST"},
                           {&edtEmitRazao, "edtEmitRazao", "Razão Social"},
                           {&edtEmitFantasia, "edtEmitFantasia", "Fantasia"},
                           {&edtEmitLogradouro, "edtEmitLogradouro", "Logradouro"},
                           {&edtEmitNumero, "edtEmitNumero", "Número"},
                           {&edtEmitComp, "edtEmitComp", "Complemento"},
                           {&edtEmitBairro, "edtEmitBairro", "Bairro"},
                           {&edtEmitCidade, "edtEmitCidade", "Cidade"},
                           {&edtEmitUF, "edtEmitUF", "UF"},
                           {&edtEmitCodCidade, "edtEmitCodCidade", "Código da cidade"},
                           {&edtEmitCEP, "edtEmitCEP", "CEP"},
                           {&edtEmitFone, "edtEmitFone", "Telefone"}});
  (void)emitente;
  pagina(QStringLiteral("Destinatário"), {{&EdtClienteBase, "EdtClienteBase", "Cliente"},
                                          {&EdtClienteRazaoSocial, "EdtClienteRazaoSocial", "Razão Social"},
                                          {&EdtClienteFantasia, "EdtClienteFantasia", "Fantasia"},
                                          {&EdtClienteCnpj, "EdtClienteCnpj", "CNPJ"},
                                          {&EdtClienteCpf, "EdtClienteCpf", "CPF"},
                                          {&EdtClienteInscricao, "EdtClienteInscricao", "Inscrição Estadual"},
                                          {&EdtClienteEndereco, "EdtClienteEndereco", "Endereço"},
                                          {&EdtClienteNumero, "EdtClienteNumero", "Número"},
                                          {&EdtClienteBairro, "EdtClienteBairro", "Bairro"},
                                          {&EdtClienteCidade, "EdtClienteCidade", "Cidade"},
                                          {&EdtClienteUf, "EdtClienteUf", "UF"},
                                          {&EdtClienteCodigoCidade, "EdtClienteCodigoCidade", "Código da cidade"},
                                          {&EdtClienteCep, "EdtClienteCep", "CEP"},
                                          {&EdtClientePais, "EdtClientePais", "País"},
                                          {&EdtClienteTelefone, "EdtClienteTelefone", "Telefone"},
                                          {&EdtClienteEmail, "EdtClienteEmail", "E-mail"}});
  auto* obs = new QWidget(PgDados1);
  auto* obsGrade = new QGridLayout(obs);
  const std::vector<CampoTelaNfe> movimento = {
      {&EdtArquivo, "EdtArquivo", "Tabela"},          {&EdtNumeroDocumento, "EdtNumeroDocumento", "Documento"},
      {&EdtEmpresa, "EdtEmpresa", "Empresa"},          {&EdtRecno, "EdtRecno", "Registro"},
      {&EdtMaquina, "EdtMaquina", "Máquina"},          {&EdtNumeroNF, "EdtNumeroNF", "Nota Fiscal"},
      {&EdtCfop, "EdtCfop", "CFOP"},                {&EdtDataEmissao, "EdtDataEmissao", "Emissão"},
      {&EdtDataSaida, "EdtDataSaida", "Saída"},      {&EdtHoraSaida, "EdtHoraSaida", "Hora saída"},
      {&EdtAcrescimoTotal, "EdtAcrescimoTotal", "Acréscimo"}, {&EdtImportacao, "EdtImportacao", "Importação"},
      {&EdtValorImportacao, "EdtValorImportacao", "Valor importação"}, {&EdtOrdem, "EdtOrdem", "Ordem dos itens"},
      {&EdtFreteValor, "EdtFreteValor", "Frete"}};
  // A running index over the fields, three pairs of label and edit to a row. Index 4 falls on row
  // 4 / 3 = 1, with the label in column 2 and the edit in column 3.
  int linha = 0;
  for (const auto& [edit, nome, rotulo] : movimento) {
    *edit = NfeTela::NovoEdit(obs, QLatin1String(nome));
    obsGrade->addWidget(new QLabel(QString::fromUtf8(rotulo), obs), linha / 3, (linha % 3) * 2);
    obsGrade->addWidget(*edit, linha / 3, (linha % 3) * 2 + 1);
    ++linha;
  }
  LbExportarUF = new QLabel(QStringLiteral("UF Embarq"), obs);
  ExportarEdtUF = NfeTela::NovoEdit(obs, QStringLiteral("ExportarEdtUF"));
  LbExportarLocal = new QLabel(QStringLiteral("Local de Embarque"), obs);
  ExportarEdtLocalEmbarq = NfeTela::NovoEdit(obs, QStringLiteral("ExportarEdtLocalEmbarq"));
  // The first free row under the fields, rounded up: 15 fields fill rows 0 to 4 and give (15 + 2)
  // / 3 = 5, and a 16th would give 6. It keeps the shipment fields and the notes from landing on
  // top of a pair.
  const int fim = (linha + 2) / 3;
  obsGrade->addWidget(LbExportarUF, fim, 0);
  obsGrade->addWidget(ExportarEdtUF, fim, 1);
  obsGrade->addWidget(LbExportarLocal, fim, 2);
  obsGrade->addWidget(ExportarEdtLocalEmbarq, fim, 3, 1, 3);
  // Hidden until MostrarNotaFiscal finds a CFOP of a sale abroad.
  for (QWidget* w : {static_cast<QWidget*>(LbExportarUF), static_cast<QWidget*>(ExportarEdtUF),
                     static_cast<QWidget*>(LbExportarLocal), static_cast<QWidget*>(ExportarEdtLocalEmbarq)})
    w->hide();
  MemoObservacao = new QPlainTextEdit(obs);
  MemoObservacao->setObjectName(QStringLiteral("MemoObservacao"));
  obsGrade->addWidget(MemoObservacao, fim + 1, 0, 1, 6);
  PgDados1->addTab(obs, QStringLiteral("Observações"));
  TabCalculoImposto = new QWidget(PgDados1);
  PgDados1->addTab(TabCalculoImposto, QStringLiteral("Cálculo do Imposto"));
  TabImportacao = new QWidget(PgDados1);
  auto* imp = new QVBoxLayout(TabImportacao);
  // The import declaration each item of a supplier abroad carries.
  auto* declaracao = new QGridLayout;
  const std::vector<CampoTelaNfe> camposDeclaracao = {
      {&EdtDeclaNumerodi, "EdtDeclaNumerodi", "Número DI"},
      {&EdtDeclaDatadi, "EdtDeclaDatadi", "Data DI"},
      {&EdtDeclaLocal, "EdtDeclaLocal", "Local desembaraço"},
      {&EdtDeclaUF, "EdtDeclaUF", "UF desembaraço"},
      {&EdtDeclaDataDesem, "EdtDeclaDataDesem", "Data desembaraço"},
      {&EdtDeclaCodExportador, "EdtDeclaCodExportador", "Código exportador"},
      {&EdtCodigoFabricante, "EdtCodigoFabricante", "Código fabricante"}};
  int campoDeclaracao = 0;
  for (const auto& [edit, nome, rotulo] : camposDeclaracao) {
    *edit = NfeTela::NovoEdit(TabImportacao, QLatin1String(nome));
    declaracao->addWidget(new QLabel(QString::fromUtf8(rotulo), TabImportacao), campoDeclaracao / 3,
                          (campoDeclaracao % 3) * 2);
    declaracao->addWidget(*edit, campoDeclaracao / 3, (campoDeclaracao % 3) * 2 + 1);
    ++campoDeclaracao;
  }
  // Because of the mask, a date left blank reads back as "//" and not as an empty text.
  for (QLineEdit* e : {EdtDeclaDatadi, EdtDeclaDataDesem}) e->setInputMask(QStringLiteral("99/99/9999;_"));
  imp->addLayout(declaracao);
  DbGridImport = new QTableWidget(TabImportacao);
  DbGridImport->setObjectName(QStringLiteral("DbGridImport"));
  DbGridImport->setEditTriggers(QAbstractItemView::NoEditTriggers);
  imp->addWidget(DbGridImport);
  PgDados1->addTab(TabImportacao, QStringLiteral("Importação"));
  auto* referencias = new QWidget(PgDados1);
  PgDados1->addTab(referencias, QStringLiteral("Documentos de Referência"));
  TabCartaCorrecao = new QWidget(PgDados1);
  auto* cc = new QVBoxLayout(TabCartaCorrecao);
  DbgDanfeCC = new QTableWidget(TabCartaCorrecao);
  DbgDanfeCC->setObjectName(QStringLiteral("DbgDanfeCC"));
  DbgDanfeCC->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgDanfeCC->setColumnCount(2);
  DbgDanfeCC->setHorizontalHeaderLabels({QStringLiteral("Seq."), QStringLiteral("Correção")});
  DbgDanfeCC->horizontalHeader()->setStretchLastSection(true);
  cc->addWidget(DbgDanfeCC);
  PgDados1->addTab(TabCartaCorrecao, QStringLiteral("Carta de correção"));
  // MostrarNotaFiscal shows the import page only for an import document and keeps the tax page
  // hidden.
  PgDados1->setTabVisible(PgDados1->indexOf(TabImportacao), false);
  PgDados1->setTabVisible(PgDados1->indexOf(TabCalculoImposto), false);

  // The carrier page.
  auto* transporte = new QWidget(Page);
  auto* tg = new QGridLayout(transporte);
  DbgTransportadora = new QComboBox(transporte);
  DbgTransportadora->setObjectName(QStringLiteral("DbgTransportadora"));
  DbgTransportadora->setEditable(false);
  tg->addWidget(new QLabel(QStringLiteral("Transportadora"), transporte), 0, 0);
  tg->addWidget(DbgTransportadora, 0, 1, 1, 3);
  Caminhao = new QPushButton(QStringLiteral("Transportadora"), transporte);
  Caminhao->setObjectName(QStringLiteral("Caminhao"));
  tg->addWidget(Caminhao, 0, 4);
  BtLimparDados = new QPushButton(QStringLiteral("Limpar"), transporte);
  BtLimparDados->setObjectName(QStringLiteral("BtLimparDados"));
  tg->addWidget(BtLimparDados, 0, 5);
  RdEmitente = new QRadioButton(QStringLiteral("0) Emitente"), transporte);
  RdEmitente->setObjectName(QStringLiteral("RdEmitente"));
  RdDestinatario = new QRadioButton(QStringLiteral("1) Destinatário"), transporte);
  RdDestinatario->setObjectName(QStringLiteral("RdDestinatario"));
  tg->addWidget(new QLabel(QStringLiteral("Frete por conta"), transporte), 1, 0);
  tg->addWidget(RdEmitente, 1, 1);
  tg->addWidget(RdDestinatario, 1, 2);
  int i = 0;
  for (const auto& c : kCamposTransporteNfe) {
    // The member itself, reached through the table's pointer, so the assignment on the next line
    // sets the dialog's field.
    QLineEdit*& e = this->*c.Edit;
    e = NfeTela::NovoEdit(transporte, QLatin1String(c.Coluna));
    tg->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), transporte), 2 + i / 3, (i % 3) * 2);
    tg->addWidget(e, 2 + i / 3, (i % 3) * 2 + 1);
    const QString coluna = QLatin1String(c.Coluna);
    // Saves the field as it is left. The capture copies the edit's pointer and the column name, so
    // neither depends on the loop. setText does not emit editingFinished, so loading the row does
    // not write it back. The connection is tied to m_fim's context and ends with it.
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e, coluna] { gravarDadosNF(coluna, e->text()); });
    ++i;
  }
  btnSalvarConfig3 = new QPushButton(QStringLiteral("Salvar"), transporte);
  btnSalvarConfig3->setObjectName(QStringLiteral("btnSalvarConfig3"));
  // The row after the last fields, rounded up as on the movement page: the 13 fields use rows 2 to
  // 6, the button goes to row 7, and row 8 takes the spare height.
  tg->addWidget(btnSalvarConfig3, 2 + (i + 2) / 3, 5);
  tg->setRowStretch(3 + (i + 2) / 3, 1);
  Page->addTab(transporte, QStringLiteral("&Transportadora"));
  MemoNfe = new QPlainTextEdit(Page);
  MemoNfe->setObjectName(QStringLiteral("MemoNfe"));
  Page->addTab(MemoNfe, QStringLiteral("&Mensagens"));

  // Both calls come before the connections, as the other builders above do.
  montarReferencias(referencias);
  montarModos();
  // Generating and previewing share one handler, which learns from its argument which button was
  // pressed.
  connect(btnCriarEnviar, &QToolButton::clicked, this, [this] { btnCriarEnviarClick(btnCriarEnviar); });
  connect(btnVisualizarNfe, &QToolButton::clicked, this, [this] { btnCriarEnviarClick(btnVisualizarNfe); });
  connect(btnStatusServ, &QToolButton::clicked, this, &TNotaFiscalEletronica::btnStatusServClick);
  connect(btnConsultar, &QToolButton::clicked, this, &TNotaFiscalEletronica::btnConsultarClick);
  connect(btnImprimir, &QToolButton::clicked, this, &TNotaFiscalEletronica::btnImprimirClick);
  connect(DanfExportar, &QToolButton::clicked, this, &TNotaFiscalEletronica::DanfExportarClick);
  connect(ImEmail, &QToolButton::clicked, this, &TNotaFiscalEletronica::ImEmailClick);
  connect(ImExcluir, &QToolButton::clicked, this, &TNotaFiscalEletronica::ImExcluirClick);
  connect(DanfFiltroOff, &QToolButton::clicked, this, &TNotaFiscalEletronica::DanfFiltroOffClick);
  connect(DanfFiltroOn, &QToolButton::clicked, this, &TNotaFiscalEletronica::DanfFiltroOffClick);
  connect(FiltroSiga, &QToolButton::clicked, this, &TNotaFiscalEletronica::FiltroSigaClick);
  connect(FiltroSaida, &QToolButton::clicked, this, &TNotaFiscalEletronica::FiltroSaidaClick);
  connect(PgDados1, &QTabWidget::currentChanged, this, &TNotaFiscalEletronica::PgDados1Change);
  connect(SelecionarSaida, &QToolButton::clicked, this, &TNotaFiscalEletronica::SelecionarSaidaClick);
  connect(BtnConfigurar, &QToolButton::clicked, this, &TNotaFiscalEletronica::BtnConfigurarClick);
  connect(BtnSaida, &QToolButton::clicked, this, &TNotaFiscalEletronica::BtnSaidaClick);
  connect(Caminhao, &QPushButton::clicked, this, &TNotaFiscalEletronica::CaminhaoClick);
  connect(BtLimparDados, &QPushButton::clicked, this, &TNotaFiscalEletronica::BtLimparDadosClick);
  // clicked comes only from the user, not from setChecked, so lerDadosNF can mark the buttons
  // without saving them again.
  connect(RdEmitente, &QRadioButton::clicked, this, &TNotaFiscalEletronica::RdEmitenteClick);
  connect(RdDestinatario, &QRadioButton::clicked, this, &TNotaFiscalEletronica::RdDestinatarioClick);
  // activated is emitted for a choice made by the user and not for setCurrentIndex. That matters
  // because DbgTransportadoraCloseUp ends in lerDadosNF, which sets the index; with a signal that
  // fires on every change the two would call each other.
  connect(DbgTransportadora, &QComboBox::activated, this, &TNotaFiscalEletronica::DbgTransportadoraCloseUp);
  connect(EdtFreteValor, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { EdtFreteValorExit(EdtFreteValor); });
  // Five buttons on different pages, one slot.
  for (QPushButton* b : {btnSalvarConfig, btnSalvarConfig1, btnSalvarConfig2, btnSalvarConfig3, BtnSalvarConfig4})
    connect(b, &QPushButton::clicked, this, &TNotaFiscalEletronica::btnSalvarConfigClick);
  connect(btnCertificado, &QPushButton::clicked, this, &TNotaFiscalEletronica::btnCertificadoClick);
  connect(btnImportarCertificado, &QPushButton::clicked, this, &TNotaFiscalEletronica::btnImportarCertificadoClick);
  connect(ImCertificado, &QPushButton::clicked, this, [this] { ImCertificadoClick(ImCertificado); });
  connect(ImLogoMarca, &QPushButton::clicked, this, [this] { ImCertificadoClick(ImLogoMarca); });
  resize(1000, 640);
}

// Fills the dialog from one document in the order the data depend on each other: volumes, header,
// import items, issuer, recipient, freight, taxes and at last the list. False is returned only
// when the volumes cannot be stored or the header cannot be read; a later error is shown and the
// dialog stays usable with what was filled. The unnamed arguments are accepted and not used.
bool TNotaFiscalEletronica::MostrarNotaFiscal(const QString&, const QString& empresa, const QString& numeroDocumento,
                                              const QString&, const QString& cliente, double, double, double, double,
                                              double, double, const QString&, const QString& ordemItens) {
  TFormProceda& hub = AtalhosHub::hub();
  // The document number alone decides the table; the items are in the table of the same name with
  // "det" added.
  const QString tabela = NfeEmissao::TabelaDoDocumento(numeroDocumento);
  const QString itens = tabela + QStringLiteral("det");
  EdtArquivo->setText(tabela);
  // Kept apart from the edits, which the user can change after loading.
  EmpresaCarregada = empresa;
  DocumentoCarregado = numeroDocumento;

  // Volumes and weights into the invoice work row; an item list that cannot
  // be read leaves them at 0.
  TVolumesNfe volumes;
  try {
    volumes = NfeEmissaoDados::SomarVolumes(hub.VarnelRede, itens, empresa, numeroDocumento);
  } catch (const ErroBanco&) {
    volumes = TVolumesNfe{};
  }
  TCabecalhoNfe cab;
  // Nothing below makes sense without the header, so an error here closes the form. The volumes go
  // first and, when only the header fails, are already in the local row.
  try {
    NfeEmissaoDados::GravarVolumes(hub.VarnelLocal, volumes);
    EdtOrdem->setText(ordemItens);
    cab = NfeEmissaoDados::LerCabecalho(hub.VarnelRede, tabela, empresa, numeroDocumento);
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
    close();
    return false;
  }
  EdtNumeroDocumento->setText(cab.Numero);
  EdtEmpresa->setText(cab.Empresa);
  EdtRecno->setText(cab.Recno);
  EdtMaquina->setText(cab.Maquina);
  EdtNumeroNF->setText(cab.Nf);
  EdtCfop->setText(cab.Natureza);
  // A document without an issue date takes the session's date. Issue and departure start equal.
  const QString data = cab.Emissao.isEmpty() ? hub.DataDisplay.Text : cab.DataEmissao();
  EdtDataEmissao->setText(data);
  EdtDataSaida->setText(data);
  MemoObservacao->setPlainText(cab.Observacao);
  EdtAcrescimoTotal->setText(valorTextoNfe(cab.AcrescimoTotal));
  EdtImportacao->setText(valorTextoNfe(cab.Importacao));
  // Copied from the edit just filled, so both show the same formatted text.
  EdtValorImportacao->setText(EdtImportacao->text());

  // One block for all these reads: an error in any of them skips those after it, leaves the edits
  // already filled and goes on to the export fields and the taxes.
  try {
    // The import items of a supplier's document.
    const bool importacao = NfeEmissao::DocumentoDeImportacao(EdtNumeroDocumento->text());
    PgDados1->setTabVisible(PgDados1->indexOf(TabImportacao), importacao);
    // clear also drops the header labels, which is why they are set again for every import
    // document. The rows are removed apart, since clear keeps their number.
    DbGridImport->clear();
    DbGridImport->setRowCount(0);
    if (importacao) {
      const QString ordem = EdtOrdem->text().trimmed().isEmpty() ? QStringLiteral("codigo") : EdtOrdem->text();
      TConsulta q(&hub.VarnelRede);
      // The order column comes from the caller's code, never from typing; a
      // name with anything but letters, digits and "_" falls back to `codigo`.
      static const QRegularExpression nomeColuna(QStringLiteral("^[A-Za-z0-9_]+$"));
      // A table or column name cannot be a bound parameter, so only the number and the company are
      // bound. An order of "descricao" passes the pattern; "descricao desc" has a space and gives
      // `codigo`. By SQL's rules a line whose tipo is null is left out, like one of tipo 'R'.
      q.SetSQL(QStringLiteral("select codigofornecedor,descricao,vldesconto from %1 where numero=:n and empresa=:e "
                              "and tipo<>'R' order by %2")
                   .arg(itens, nomeColuna.match(ordem).hasMatch() ? ordem : QStringLiteral("codigo")));
      q.ParamByName(QStringLiteral("n")) = numeroDocumento;
      q.ParamByName(QStringLiteral("e")) = empresa;
      q.Open();
      DbGridImport->setColumnCount(3);
      DbGridImport->setHorizontalHeaderLabels(
          {QStringLiteral("Cod.Fab."), QStringLiteral("Descrição"), QStringLiteral("Vl.Desc.")});
      DbGridImport->setColumnWidth(0, 150);
      DbGridImport->setColumnWidth(1, 350);
      DbGridImport->setColumnWidth(2, 90);
      for (q.First(); !q.Eof(); q.Next()) {
        const int r = DbGridImport->rowCount();
        DbGridImport->insertRow(r);
        // The grid owns the cells it is given and frees them when the rows go.
        for (int c = 0; c < 3; ++c) DbGridImport->setItem(r, c, new QTableWidgetItem(q.Fields(c).AsString()));
      }
      PgDados1->setCurrentWidget(TabImportacao);
    }
    PgDados1->setTabVisible(PgDados1->indexOf(TabCalculoImposto), false);

    // Issuer.
    const bool multi = hub.MultiEmpresa.Text == QLatin1String("S");
    DbgNFE->setColumnHidden(0, !multi);
    TEmitenteNfe em;
    // When no issuer is found the edits keep what they had, and the city code below is looked up
    // from that.
    if (NfeEmissaoDados::LerEmitente(hub.VarnelRede, multi, empresa, em)) {
      edtEmitCNPJ->setText(em.Cnpj);
      edtEmitIE->setText(em.Ie);
      edtEmitRazao->setText(em.Razao);
      edtEmitFantasia->setText(em.Fantasia);
      edtEmitCidade->setText(em.Cidade);
      edtEmitUF->setText(em.Uf);
      edtEmitLogradouro->setText(em.Logradouro);
      edtEmitNumero->setText(em.Numero);
      edtEmitComp->setText(em.Complemento);
      edtEmitBairro->setText(em.Bairro);
      edtEmitCEP->setText(em.Cep);
      edtEmitFone->setText(em.Fone);
    }
    // The variable takes the current code in and brings the answer back, so it is written to the
    // edit only after the lookup.
    QString codigo = edtEmitCodCidade->text();
    hub.CodigoMunicipio(edtEmitUF->text(), edtEmitCidade->text(), codigo);
    edtEmitCodCidade->setText(codigo);

    // Recipient.
    TDestinatarioNfe d;
    // The document number also tells which register the recipient comes from, the suppliers' or
    // the customers'.
    const bool fornecedor = NfeEmissao::DestinatarioFornecedor(numeroDocumento);
    if (NfeEmissaoDados::LerDestinatario(hub.VarnelRede, fornecedor, cliente, d)) {
      EdtClienteBase->setText(d.Base);
      EdtClienteFantasia->setText(d.Fantasia);
      EdtClienteEndereco->setText(d.Endereco);
      EdtClienteNumero->setText(d.Numero);
      EdtClienteBairro->setText(d.Bairro);
      EdtClienteCidade->setText(d.Cidade);
      EdtClienteTelefone->setText(d.Telefone);
      EdtClienteInscricao->setText(d.Inscricao);
      EdtClienteRazaoSocial->setText(d.RazaoSocial);
      EdtClienteCnpj->setText(d.Cnpj);
      EdtClienteCpf->setText(d.Cpf);
      EdtClienteCep->setText(d.Cep);
      EdtClienteUf->setText(d.Uf);
      EdtClienteEmail->setText(d.Email);
      QString codigoCliente = EdtClienteCodigoCidade->text();
      // Looked up from the record just read and not from the edits, inside the branch where the
      // recipient was found.
      hub.CodigoMunicipio(d.Uf, d.Cidade, codigoCliente);
      EdtClienteCodigoCidade->setText(codigoCliente);
      EdtClientePais->setText(d.Pais);
      AtividadeDestinatario = d.Atividade;
    }

    // Freight: a freight on the lines cannot be typed over.
    const double frete = NfeEmissaoDados::SomarFrete(hub.VarnelRede, itens, empresa, numeroDocumento);
    EdtFreteValor->setText(valorTextoNfe(frete));
    // All three settings are made in both cases, so a document without freight on its lines clears
    // the lock and the grey left by an earlier one.
    EdtFreteValor->setReadOnly(frete > 0);
    EdtFreteValor->setStyleSheet(frete > 0 ? QStringLiteral("background: silver") : QString());
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
  }

  // Sale abroad.
  const bool exportacao = NfeEmissao::CfopDeExportacao(EdtCfop->text());
  for (QWidget* w : {static_cast<QWidget*>(LbExportarUF), static_cast<QWidget*>(ExportarEdtUF),
                     static_cast<QWidget*>(LbExportarLocal), static_cast<QWidget*>(ExportarEdtLocalEmbarq)})
    w->setVisible(exportacao);
  // The departure hour is that of loading, not one stored with the document.
  EdtHoraSaida->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));

  // Taxes of the lines.
  try {
    // Takes its input from the edits, so it must come after they are filled. It is outside the
    // previous block and runs even when a read there failed.
    TGenericoDb().CalcularIcms(itens, EdtClienteBase->text(), EdtEmpresa->text(), EdtNumeroDocumento->text(),
                               EdtAcrescimoTotal->text(), EdtValorImportacao->text());
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
  }

  // Emptied before the list is read, so a status chosen for an earlier document does not go on
  // sifting this one.
  if (!EdtNumeroDocumento->text().isEmpty()) NotaFiscalStatus->clear();
  AbrirListaDanfe();
  return true;
}

void TNotaFiscalEletronica::AbrirListaDanfe() {
  const QString empresa = EdtEmpresa->text();
  const QString numero = EdtNumeroDocumento->text();
  // Company and number are captured by value: later refreshes read the same document even after
  // the edits change. AtualizarListaDanfe runs whatever reader is stored here, which lets the
  // source be changed without touching the drawing of the list.
  m_lerLista = [empresa, numero] {
    return NfeEmissaoDados::ListarDanfe(AtalhosHub::hub().VarnelRede, empresa, numero);
  };
  AtualizarListaDanfe();
}

// Reads the rows, sifts them by the filter, completes each with its movement, then redraws the
// grid and puts the selection back. It can also write: a movement whose note stands issued is
// marked on the way.
void TNotaFiscalEletronica::AtualizarListaDanfe() {
  // Stays empty when there is no reader or the read fails; the grid is then emptied too and shows
  // no rows of an earlier read.
  QList<TLinhaDanfe> linhas;
  if (m_lerLista) {
    try {
      linhas = m_lerLista();
    } catch (const ErroBanco& e) {
      NfeTela::MostrarErro(e.Mensagem);
    }
  }
  // Taken before m_linhas is cleared, because LinhaSelecionada gives a pointer into it. Zero
  // stands for no selection.
  const qint64 antes = LinhaSelecionada() ? LinhaSelecionada()->Linha.Recno : 0;
  m_linhas.clear();
  TConexao& rede = AtalhosHub::hub().VarnelRede;
  for (const TLinhaDanfe& l : linhas) {
    if (!NfeEmissao::LinhaNoFiltro(NotaFiscalStatus->text(), NotaFiscalEmpresa->text(), NotaFiscalCliente->text(),
                                   l.Autorizacao, l.Empresa, l.Cliente))
      continue;
    // The texts after the row start empty and stay so when the number is blank or the movement is
    // not found.
    TLinhaListaNfe item{l, {}, {}, {}};
    // The movement of the row; one whose note stands issued is marked
    // electronically invoiced.
    if (!l.Numero.isEmpty()) {
      try {
        NfeEmissaoDados::TMovimentoDanfe m;
        if (NfeEmissaoDados::LerMovimentoDanfe(rede, l.Empresa, l.Numero, m)) {
          item.DataVenda = m.Data;
          item.DataHoraEmissao = m.Emissao;
          item.Natureza = m.Natureza;
          // An already marked movement is left alone, so repeated refreshes do not repeat the
          // update.
          if (!m.Emitido && NfeEmissao::MarcaMovimentoEmitido(l.Autorizacao))
            NfeEmissaoDados::MarcarMovimentoEmitido(rede, m.Tabela, m.Recno);
        }
      } catch (const ErroBanco& e) {
        // An error on one row is shown and the row is listed all the same, then the next one is
        // read.
        NfeTela::MostrarErro(e.Mensagem);
      }
    }
    m_linhas << item;
  }
  // Dropping to zero first throws away the old cells with their icons and the old selection before
  // the new rows are made.
  DbgNFE->setRowCount(0);
  DbgNFE->setRowCount(int(m_linhas.size()));
  // Without a row to return to, the first one is chosen; -1 means an empty list and no selection.
  int selecionar = m_linhas.isEmpty() ? -1 : 0;
  for (int r = 0; r < m_linhas.size(); ++r) {
    for (int c = 0; c < int(std::size(kColunasListaNfe)); ++c) {
      auto* celula = new QTableWidgetItem(valorColunaNfe(m_linhas[r], c));
      if (c == 4 || c == 5) celula->setTextAlignment(Qt::AlignCenter);
      DbgNFE->setItem(r, c, celula);
    }
    const NfeEmissao::TIconeNfe icone = NfeEmissao::IconeDoStatus(m_linhas[r].Linha.Autorizacao);
    QTableWidgetItem* nota = DbgNFE->item(r, kColunaNotaFiscalNfe);
    // The status kind is stored as a number beside the visible text, so it can be read back from
    // the cell without comparing captions.
    nota->setData(Qt::UserRole, int(icone));
    // Pairs a status kind with the legend label whose picture it uses. A kind that is not here
    // gets no picture, only the number in the cell.
    static const std::pair<NfeEmissao::TIconeNfe, QLabel* TNotaFiscalEletronica::*> figuras[] = {
        {NfeEmissao::TIconeNfe::Emitida, &TNotaFiscalEletronica::BtImagemNfe},
        {NfeEmissao::TIconeNfe::Pendente, &TNotaFiscalEletronica::NfePendente},
        {NfeEmissao::TIconeNfe::Contingencia, &TNotaFiscalEletronica::NfeContingencia},
        {NfeEmissao::TIconeNfe::Cancelada, &TNotaFiscalEletronica::NfeCancelada}};
    for (const auto& [qual, figura] : figuras)
      if (qual == icone) nota->setIcon(QIcon((this->*figura)->pixmap()));
    // The selection follows the record number and not the position, so it stays on the same note
    // when rows are added, removed or filtered out before it.
    if (m_linhas[r].Linha.Recno == antes) selecionar = r;
  }
  if (selecionar >= 0) DbgNFE->selectRow(selecionar);
  DestacarTituloGrade(DbgNFE, 0x800000, 0xFFFFFF, 0);
}

// The result points into m_linhas and is good only until the next AtualizarListaDanfe; copy what
// is needed before a refresh. Null when no row is current or the row lies outside m_linhas.
const TLinhaListaNfe* TNotaFiscalEletronica::LinhaSelecionada() const {
  const int r = DbgNFE->currentRow();
  return r >= 0 && r < m_linhas.size() ? &m_linhas[r] : nullptr;
}

// A record that is not in the list, for instance because the filter hides it, leaves the selection
// as it is.
void TNotaFiscalEletronica::SelecionarLinhaDanfe(qint64 recno) {
  for (int r = 0; r < m_linhas.size(); ++r)
    if (m_linhas[r].Linha.Recno == recno) DbgNFE->selectRow(r);
}

void TNotaFiscalEletronica::SelecionarSaidaClick() {
  // Any answer other than "SIM" keeps the dialog open.
  if (MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", deseja sair da nota fiscal eletrônica ?")), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM"))
    close();
}

void TNotaFiscalEletronica::BtnConfigurarClick() {
  // At most 960 by 600, with at least 10 pixels free on each side. In a dialog of 1000 by 640 the
  // panel takes the full 960 by 600 and stands at (20, 20).
  const int largura = qMin(width() - 20, 960);
  const int altura = qMin(height() - 20, 600);
  PnGeral->setGeometry((width() - largura) / 2, (height() - altura) / 2, largura, altura);
  Page->setCurrentWidget(PgDados1);
  PgDados1->setCurrentIndex(0);
  // The option locks the transport quantity. It is read at each opening, and the style is reset
  // along with the lock.
  const bool travada = AtalhosHub::hub().OpcaoAtiva(QStringLiteral("nfeqtdetransporte"));
  DbQuantidade->setEnabled(!travada);
  DbQuantidade->setStyleSheet(travada ? QStringLiteral("background: silver") : QString());
  PnGeral->show();
  // The list's panel is a sibling filling the same area, so this one must be brought to the front.
  PnGeral->raise();
  PgDados1->setFocus();
}

void TNotaFiscalEletronica::BtnSaidaClick() {
  // Only hides the panel: what was typed stays in the edits for the steps that read them.
  PnGeral->hide();
  DbgNFE->setFocus();
}

void TNotaFiscalEletronica::BotaoMove(QWidget* sobMouse) { MoverSobreBotoes(m_botoes, sobMouse); }

// Serves the reference fields, the colour of the filter's edits and the button highlight. Only the
// reference part can swallow an event; the rest observes and passes it on.
bool TNotaFiscalEletronica::eventFilter(QObject* objeto, QEvent* evento) {
  if (filtrarReferencia(objeto, evento)) return true;
  // Null for an object that is not a widget; each test below checks it first.
  auto* w = qobject_cast<QWidget*>(objeto);
  // The filter's edits: light yellow while typed in.
  if (w && w->parentWidget() == PnFiltro && qobject_cast<QLineEdit*>(w) &&
      (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
    w->setStyleSheet(evento->type() == QEvent::FocusIn ? QStringLiteral("background: rgb(255,255,128)")
                                                       : QStringLiteral("background: white"));
  if (w && evento->type() == QEvent::Enter) {
    BotaoMove(w);
  } else if (w && evento->type() == QEvent::MouseMove) {
    // A move a button ignored reaches its panel too: the control under the
    // mouse is then still that button.
    QWidget* alvo = w->childAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
    auto botao = [this](const QWidget* c) {
      return std::any_of(m_botoes.begin(), m_botoes.end(), [c](const TBotaoImagem* b) { return b == c; });
    };
    while (alvo && alvo != w && !botao(alvo)) alvo = alvo->parentWidget();
    // Off every button, the panel itself is passed on, which matches none of them.
    BotaoMove(alvo ? alvo : w);
  }
  return QDialog::eventFilter(objeto, evento);
}

void TNotaFiscalEletronica::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A window restored by the system (after the certificate choice minimised
  // it) is not shown anew.
  if (evento->spontaneous() || m_mostrando) return;
  // Set until abrir ends, so another show event in the meantime does not queue the opening twice.
  m_mostrando = true;
  // What the window reads and asks as it opens (the certificate's chooser, a
  // message) runs in its own loop: closed while it is still being shown, a
  // dialog stays the modal window with nothing on the screen and its loop
  // never ends.
  QTimer::singleShot(0, this, &TNotaFiscalEletronica::abrir);
}

void TNotaFiscalEletronica::abrir() {
  // The dialog may be closed before the timer fires. The flag is taken back so that a later
  // showing opens normally.
  if (!isVisible()) {
    m_mostrando = false;
    return;
  }
  // The carriers must be in the box before lerDadosNF looks up the saved name in it.
  lerTransportadoras();
  lerDadosNF();
  PgDados1->setCurrentIndex(1);
  const QString acao = Argumentos.value(14);
  // Only a program started with one of these actions loads its document here. Through
  // MostrarNotaFiscalEletronica the document was loaded before the dialog was shown.
  if (acao == QLatin1String("VENDA") || acao == QLatin1String("CANCELA")) {
    auto numero = [this](int i) { return RotinasNumero::TextoParaValor(Argumentos.value(i)); };
    MostrarNotaFiscal(Argumentos.value(0), Argumentos.value(1), Argumentos.value(2), Argumentos.value(3),
                      Argumentos.value(4), numero(5), numero(6), numero(7), numero(8), numero(9), numero(10),
                      Argumentos.value(11), Argumentos.value(12));
  }
  // Read after the document, whose company is by then in the edits, and before the cancellation,
  // so that this starts with the settings loaded.
  LerConfiguracao();
  if (acao == QLatin1String("CANCELA")) CancelarNotaMovimento();
  m_mostrando = false;
  // MostrarNotaFiscal closes the form when the header cannot be read, so the focus is set only if
  // it is still open.
  if (isVisible()) DbgNFE->setFocus();
}

void TNotaFiscalEletronica::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // Esc leaves the innermost part first: the filter, then the data panel, then the dialog with
    // its question.
    if (PnFiltro->isVisible())
      FiltroSaidaClick();
    else if (PnGeral->isVisible())
      BtnSaidaClick();
    else
      SelecionarSaidaClick();
    // Returning here keeps the key from QDialog, which would close the window on Esc without
    // asking.
    return;
  }
  // Delete on the list: "Excluir" on its selected note (every letter of the
  // caption is another control's key).
  if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::NoModifier && focusWidget() == DbgNFE &&
      ImExcluir->isVisible() && ImExcluir->isEnabled()) {
    ImExcluirClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Reloads the box from the network table. The saved choice is lost with clear, so lerDadosNF has
// to follow, as it does in abrir and CaminhaoClick.
void TNotaFiscalEletronica::lerTransportadoras() {
  DbgTransportadora->clear();
  try {
    TConsulta q(&AtalhosHub::hub().VarnelRede);
    q.SetSQL(QStringLiteral("select NOME from transpor order by NOME"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) DbgTransportadora->addItem(q.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
  }
}

// Brings the carrier row of the local database back to the screen. The methods that change the row
// in bulk finish with it, so the edits show what was stored.
void TNotaFiscalEletronica::lerDadosNF() {
  try {
    TConsulta q(&AtalhosHub::hub().VarnelLocal);
    q.SetSQL(QStringLiteral("select * from dadosnf limit 1"));
    q.Open();
    // Without a row the edits are left as they are.
    if (q.IsEmpty()) return;
    for (const auto& c : kCamposTransporteNfe) {
      QString v = q.FieldByName(QLatin1String(c.Coluna)).AsString();
      (this->*c.Edit)->setText(v);
    }
    const QString nome = q.FieldByName(QStringLiteral("TransNome")).AsString();
    // This match ignores case. A name that is not in the list gives -1, and the box shows no
    // carrier.
    DbgTransportadora->setCurrentIndex(DbgTransportadora->findText(nome, Qt::MatchFixedString));
    const QString frete = q.FieldByName(QStringLiteral("Frete")).AsString();
    // "0" and "1" are the values the two radio buttons save. A button of an exclusive pair ignores
    // being unmarked while it is the marked one, so another value keeps the earlier mark.
    RdEmitente->setChecked(frete == QLatin1String("0"));
    RdDestinatario->setChecked(frete == QLatin1String("1"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
  }
}

void TNotaFiscalEletronica::gravarDadosNF(const QString& coluna, const QString& valor) {
  // `coluna` comes only from the carrier table above.
  try {
    TConsulta q(&AtalhosHub::hub().VarnelLocal);
    // The name is placed in the statement because a column cannot be bound, so callers must pass a
    // fixed one: a table entry or the "Frete" of the radio buttons. The value is bound and may
    // hold any text. There is no condition, as dadosnf is used as a single row; with no row
    // nothing is changed.
    q.SetSQL(QStringLiteral("update dadosnf set %1=:v").arg(coluna));
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
  }
}

void TNotaFiscalEletronica::CaminhaoClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Vizinhos().TabelasAdmin(QStringLiteral("EditarTransportadora"), QStringLiteral("M"), QString(),
                          QStringLiteral("Tabela de Transportadora"));
  QApplication::restoreOverrideCursor();
  // The carrier table may have been edited in the window just closed, so the list is read again
  // and then the saved choice is marked in it.
  lerTransportadoras();
  lerDadosNF();
}

// Copies the chosen carrier's register into dadosnf and shows the result from there. Quantity,
// species, brand, numbering and weights belong to the goods and are not touched.
void TNotaFiscalEletronica::DbgTransportadoraCloseUp() {
  const QString nome = DbgTransportadora->currentText();
  try {
    TConexao& rede = AtalhosHub::hub().VarnelRede;
    TConsulta t(&rede);
    // The name is compared without regard to case, and one record is taken when several share it.
    t.SetSQL(QStringLiteral("select NOME,PLACA,ENDERECO,MUNICIPIO,UF,INSCRICAOESTADUAL,CNPJ,uf2 from transpor where "
                            "upper(NOME)=upper(:n) limit 1"));
    t.ParamByName(QStringLiteral("n")) = nome;
    t.Open();
    // A name no longer registered changes neither the row nor the edits.
    if (t.IsEmpty()) return;
    TConsulta u(&AtalhosHub::hub().VarnelLocal);
    u.SetSQL(QStringLiteral("update dadosnf set TransNome=:nome,TransEnd=:end,TransMun=:mun,Placa=:placa,UF1=:uf1,"
                            "UF2=:uf2,TransCGC=:cgc,TransInsc=:insc"));
    u.ParamByName(QStringLiteral("nome")) = t.FieldByName(QStringLiteral("NOME")).AsString();
    u.ParamByName(QStringLiteral("end")) = t.FieldByName(QStringLiteral("ENDERECO")).AsString();
    u.ParamByName(QStringLiteral("mun")) = t.FieldByName(QStringLiteral("MUNICIPIO")).AsString();
    u.ParamByName(QStringLiteral("placa")) = RotinasTexto::TextoMaiusculo(t.FieldByName(QStringLiteral("PLACA")).AsString());
    u.ParamByName(QStringLiteral("uf1")) = t.FieldByName(QStringLiteral("UF")).AsString();
    u.ParamByName(QStringLiteral("uf2")) = t.FieldByName(QStringLiteral("uf2")).AsString();
    u.ParamByName(QStringLiteral("cgc")) = t.FieldByName(QStringLiteral("CNPJ")).AsString();
    u.ParamByName(QStringLiteral("insc")) = t.FieldByName(QStringLiteral("INSCRICAOESTADUAL")).AsString();
    u.ExecSQL();
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
    // After an error the edits are not read again and stay as they were.
    return;
  }
  lerDadosNF();
}

// Saved at once, as the text fields are; lerDadosNF reads the same "0" and "1" back.
void TNotaFiscalEletronica::RdEmitenteClick() { gravarDadosNF(QStringLiteral("Frete"), QStringLiteral("0")); }
void TNotaFiscalEletronica::RdDestinatarioClick() { gravarDadosNF(QStringLiteral("Frete"), QStringLiteral("1")); }

void TNotaFiscalEletronica::BtLimparDadosClick() {
  try {
    // Clears the carrier's identity with species, numbering and brand. Quantity, weights and who
    // pays the freight keep their values.
    AtalhosHub::hub().VarnelLocal.Executar(
        QStringLiteral("update dadosnf set Placa='',Uf1='',Uf2='',TransNome='',TransMun='',TransInsc='',TransCgc='',"
                       "TransEspecie='',TransNumero='',TransMarca='',TransEnd=''"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", ") + e.what()), kAtencao, QStringLiteral("A"));
    return;
  }
  // With the name now blank the box finds no match and shows no carrier.
  lerDadosNF();
}

void TNotaFiscalEletronica::EdtFreteValorExit(QLineEdit* edit) {
  // Goes through the number and back, so an amount typed by hand takes the same form as one loaded
  // from the document.
  edit->setText(valorTextoNfe(RotinasNumero::TextoParaValor(edit->text())));
}

// The thirteen arguments come as texts in the order of MostrarNotaFiscal, with 5 to 10 turned into
// numbers; one missing from the list counts as an empty text. True means that the dialog was
// shown, not that a note was issued.
bool MostrarNotaFiscalEletronica(const QStringList& a) {
  auto numero = [&a](int i) { return RotinasNumero::TextoParaValor(a.value(i)); };
  auto* tela = new TNotaFiscalEletronica;
  if (!tela->MostrarNotaFiscal(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), numero(5), numero(6),
                               numero(7), numero(8), numero(9), numero(10), a.value(11), a.value(12)))
    return false;
  // Blocks until the dialog is closed. The dialog then deletes itself, so tela must not be used
  // after this line.
  tela->exec();
  return true;
}

