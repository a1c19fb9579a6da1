/*
 * Drives the portal's consultation page by page over one web session, as a chain of addresses.
 * IniciarConsulta empties the session and loads the form page with its captcha; SolicitarConsulta
 * posts the key and the typed code. Whatever page comes back goes to WebBrowser1DocumentComplete,
 * which picks the next step by comparing its address with EnderecoPortal. On success the chain
 * ends in ConverterPagina, which turns the text held in Memo2 into a file and leaves its path in
 * ArquivoXml. btnNovaConsulta is disabled while a consultation is under way and enabled again
 * where it ends or fails.
 */
#include "nfe/telas/recupera_xml.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_portal.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/servicos/nfe_excecao.h"
#include "platform/sessao_web.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"

namespace {

// Part of both the Consulta request and the ImpressaoResultado address, so a change here alters
// what is asked for and also what the dispatcher recognises.
const QString kTokenPortalNfe = QStringLiteral("XbSeqxE8pl8=");

// The portal's plain and secure base addresses, from the hosts file
// ("PORTAL.http", "PORTAL.https"), else the national portal's.
QString basePortalNfe(bool seguro) {
  // A missing hosts entry is signalled by the exception and is not an error here. The base must
  // not end in a slash: the paths appended to it begin with one, and the finished address is
  // compared character by character.
  try {
    return NotaUtil::HostServidor(seguro ? QStringLiteral("PORTAL.https") : QStringLiteral("PORTAL.http"));
  } catch (const EVnlNFeException&) {
    return seguro ? QStringLiteral("https://www.nfe.fazenda.gov.br") : QStringLiteral("http://www.nfe.fazenda.gov.br");
  }
}

}  // namespace

QString TRecuperaXML::EnderecoPortal(TPaginaPortal pagina) {
  switch (pagina) {
    case TPaginaPortal::Consulta:
      return basePortalNfe(false) + QStringLiteral("/portal/consulta.aspx?tipoConsulta=completa&tipoConteudo=") +
             kTokenPortalNfe;
    case TPaginaPortal::Captcha: return basePortalNfe(false) + QStringLiteral("/scripts/srf/intercepta/captcha.aspx?opt=image");
    case TPaginaPortal::Resultado: return basePortalNfe(true) + QStringLiteral("/portal/visualizacaoNFe/completa/Default.aspx");
    case TPaginaPortal::Impressao: return basePortalNfe(true) + QStringLiteral("/PORTAL/visualizacaoNFe/completa/impressao.aspx");
    case TPaginaPortal::ImpressaoResultado:
      return basePortalNfe(false) + QStringLiteral("/portal/consultaCompleta.aspx?tipoConteudo=") + kTokenPortalNfe;
    case TPaginaPortal::Inexistente: return basePortalNfe(true) + QStringLiteral("/portal/inexistente_completa.aspx");
  }
  // Reached only by a value outside the enumeration, since the cases above all return.
  return QString();
}

TRecuperaXML::TRecuperaXML(QWidget* parent) : QDialog(parent), m_sessao(std::make_unique<TSessaoWeb>()) {
  setObjectName(QStringLiteral("RecuperaXML"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  m_sessao->Agente = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  auto* v = new QVBoxLayout(this);
  Label4 = new QLabel(QStringLiteral("O objetivo dessa função é fornecer os dados de NF-e utilizando busca basedo no layout do "
                                     "site da NF-e. Este site sofre modificações constantes o que faz com que possa haver "
                                     "incompatibilidade. E os arquivos gerados por aqui não substituem os originais"),
                      this);
  Label4->setWordWrap(true);
  Label4->setStyleSheet(QStringLiteral("color: rgb(160,0,0)"));
  v->addWidget(Label4);
  auto* g = new QGridLayout;
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(180, 60);
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignCenter);
  g->addWidget(Image1, 0, 1);
  Label3 = new QLabel(QStringLiteral("<a href=\"#\">Clique aqui caso não consiga visualizar a imagem</a>"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  g->addWidget(Label3, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Código da imagem: "), this), 2, 0);
  edtCaptcha = new QLineEdit(this);
  edtCaptcha->setObjectName(QStringLiteral("edtCaptcha"));
  g->addWidget(edtCaptcha, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Chave de acesso"), this), 3, 0);
  edtChaveNFe = new QLineEdit(this);
  edtChaveNFe->setObjectName(QStringLiteral("edtChaveNFe"));
  edtChaveNFe->setMinimumWidth(380);
  g->addWidget(edtChaveNFe, 3, 1);
  v->addLayout(g);
  auto* b = new QHBoxLayout;
  SpeedButton1 = new QPushButton(QStringLiteral("Solicitar à Sefaz"), this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  btnNovaConsulta = new QPushButton(QStringLiteral("Nova Consulta"), this);
  btnNovaConsulta->setObjectName(QStringLiteral("btnNovaConsulta"));
  Saida = new QPushButton(QStringLiteral("Sair"), this);
  Saida->setObjectName(QStringLiteral("Saida"));
  // Buttons in a QDialog are auto-default, so Enter in a text box would press one of them. Turning
  // that off leaves Enter to eventFilter.
  for (QPushButton* p : {SpeedButton1, btnNovaConsulta, Saida}) {
    p->setAutoDefault(false);
    b->addWidget(p);
  }
  v->addLayout(b);
  auto* progresso = new QHBoxLayout;
  lblStatus = new QLabel(QStringLiteral("Conectando ao SEFAZ"), this);
  ProgressBar1 = new QProgressBar(this);
  progresso->addWidget(lblStatus);
  progresso->addWidget(ProgressBar1, 1);
  lblStatus->hide();
  ProgressBar1->hide();
  v->addLayout(progresso);
  PageControl1 = new QTabWidget(this);
  Memo2 = new QPlainTextEdit(PageControl1);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  PageControl1->addTab(Memo2, QStringLiteral("Dados HTML"));
  WBXML = new QTextBrowser(PageControl1);
  WBXML->setObjectName(QStringLiteral("WBXML"));
  PageControl1->addTab(WBXML, QStringLiteral("Dados XML"));
  // Hidden, yet its Memo2 is still needed: it carries the page text from the dispatcher to
  // ConverterPagina.
  PageControl1->hide();
  v->addWidget(PageControl1);
  connect(Label3, &QLabel::linkActivated, this, [this] { IniciarConsulta(); });
  connect(btnNovaConsulta, &QPushButton::clicked, this, &TRecuperaXML::IniciarConsulta);
  connect(SpeedButton1, &QPushButton::clicked, this, &TRecuperaXML::SolicitarConsulta);
  connect(Saida, &QPushButton::clicked, this, &QDialog::close);
  for (QLineEdit* e : {edtCaptcha, edtChaveNFe}) e->installEventFilter(this);
  setWindowTitle(QStringLiteral("Recuperação do XML - NFe pelo portal"));
  // Must stay last: the load runs inside the constructor and touches the status label, the bar,
  // the image and the memo, which all have to exist by then. A failed load therefore shows its
  // message before the window itself appears.
  IniciarConsulta();
}

// Defined here and not in the header, where TSessaoWeb is only forward declared: unique_ptr needs
// the complete type to delete the session.
TRecuperaXML::~TRecuperaXML() = default;

QString TRecuperaXML::RecuperarXml() {
  // Settles the final size first, because the position below is derived from width() and height().
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move((r.width() - width()) / 2, (r.height() - height() - 27) / 2);
  }
  exec();
  return ArquivoXml;
}

void TRecuperaXML::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  edtCaptcha->setFocus();
}

// Escape takes the same route as the Saida button, close(), instead of the reject() that QDialog
// would call.
void TRecuperaXML::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

bool TRecuperaXML::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter in the boxes submits.
  if (evento->type() == QEvent::KeyPress && (objeto == edtCaptcha || objeto == edtChaveNFe)) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Enter on the captcha with no key typed yet moves on to the key box; in the other cases it
      // submits, and SolicitarConsulta reports whatever is still lacking.
      if (objeto == edtCaptcha && edtChaveNFe->text().trimmed().isEmpty())
        edtChaveNFe->setFocus();
      else
        SolicitarConsulta();
      // The key is consumed, so neither the line edit nor the dialog handles the same Enter again.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Loads one address and hands the answer to the dispatcher, which may call back here for the next
// page, so the calls nest until a branch asks for no further page. On failure the dispatcher is
// not called and the consultation ends here.
void TRecuperaXML::navegar(const QString& endereco) {
  TSessaoWeb::Pagina p;
  lblStatus->show();
  // With minimum and maximum both zero the bar shows a busy indicator, as no progress figure is
  // known.
  ProgressBar1->setMaximum(0);
  ProgressBar1->show();
  // Navegar holds this thread until it returns or throws, so the label and bar must be painted
  // before it starts.
  QApplication::processEvents();
  try {
    p = m_sessao->Navegar(endereco);
  } catch (const ErroSessaoWeb& e) {
    lblStatus->hide();
    ProgressBar1->hide();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", rrro carregando URL: ") + endereco + QStringLiteral(" (") +
                        QString::fromUtf8(e.what()) + QLatin1Char(')'),
                    kAtencao, QStringLiteral("OK"));
    Image1->clear();
    btnNovaConsulta->setEnabled(true);
    return;
  }
  lblStatus->hide();
  ProgressBar1->hide();
  // Passes on the address the session reports, not the one requested. This matters for Impressao,
  // which has no branch of its own: the chain goes on only when the reported address is
  // ImpressaoResultado.
  WebBrowser1DocumentComplete(p.Endereco, p.Corpo);
}

// Starts over with an emptied session but keeps the typed key. The link in Label3 calls this too,
// which lets the user ask for another image while btnNovaConsulta is disabled.
void TRecuperaXML::IniciarConsulta() {
  btnNovaConsulta->setEnabled(false);
  edtCaptcha->clear();
  // A new session: the portal gives a new captcha.
  m_sessao->Limpar();
  Memo2->clear();
  navegar(EnderecoPortal(TPaginaPortal::Consulta));
}

// Chooses the next step from the exact address; an unknown one ends the consultation with a
// message. The Consulta branch leaves btnNovaConsulta disabled, since the consultation is then
// waiting for the user's code.
void TRecuperaXML::WebBrowser1DocumentComplete(const QString& endereco, const QByteArray& corpo) {
  QApplication::processEvents();
  if (endereco == EnderecoPortal(TPaginaPortal::Consulta)) {
    // SolicitarConsulta posts to this address and refuses to run while it is empty.
    m_formulario = endereco;
    const QString html = QString::fromUtf8(corpo);
    static const QRegularExpression imagens(QStringLiteral("<img[^>]*src=\"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    QString arquivo;
    for (auto it = imagens.globalMatch(html); it.hasNext();) {
      // Attribute values are escaped in HTML, so "x?a=1&amp;b=2" must become "x?a=1&b=2" before it
      // can equal a real address.
      const QString src = it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      if (src != EnderecoPortal(TPaginaPortal::Captcha)) continue;
      arquivo = AtalhosHub::hub().PastaPrograma() + QStringLiteral("/captcha.gif");
      try {
        // Fetched through the session that loaded the form and will post the answer, so image,
        // form and code all belong to one session.
        const TSessaoWeb::Pagina imagem = m_sessao->Navegar(src);
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(imagem.Corpo);
      } catch (const ErroSessaoWeb&) {
        // An empty path gives a null pixmap below, so a failed download leaves the image box blank
        // instead of showing the previous captcha.
        arquivo.clear();
      }
    }
    Image1->setPixmap(QPixmap(arquivo));
    edtCaptcha->setFocus();
  } else if (endereco == EnderecoPortal(TPaginaPortal::Resultado)) {
    // The body of this page is not used; it only signals that the query was accepted and that the
    // printable version can be requested.
    navegar(EnderecoPortal(TPaginaPortal::Impressao));
  } else if (endereco == EnderecoPortal(TPaginaPortal::ImpressaoResultado)) {
    // The memo must be filled before ConverterPagina, which takes its input from there and not
    // from a parameter.
    Memo2->setPlainText(NfePortal::TextoDaPagina(QString::fromUtf8(corpo)));
    Image1->clear();
    ConverterPagina();
  } else if (endereco == EnderecoPortal(TPaginaPortal::Inexistente)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", NF-e INEXISTENTE na base nacional, favor consultar esta NF-e "
                                                           "no site da SEFAZ de origem."),
                    kAtencao, QStringLiteral("OK"));
    Image1->clear();
    btnNovaConsulta->setEnabled(true);
  } else {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", rrro carregando URL: ") + endereco, kAtencao,
                    QStringLiteral("OK"));
    Image1->clear();
    btnNovaConsulta->setEnabled(true);
  }
}

void TRecuperaXML::SolicitarConsulta() {
  // The cleaned key is written back to the box, so what is validated, shown and posted is the same
  // text.
  edtChaveNFe->setText(RotinasTexto::SoNumeros(edtChaveNFe->text()).trimmed());
  // The "NFe" prefix is added for the check alone; the form receives the key without it.
  if (!ValidarChave(QStringLiteral("NFe") + edtChaveNFe->text())) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Chave Inválida."), kAtencao, QStringLiteral("OK"));
    edtChaveNFe->setFocus();
    return;
  }
  if (edtCaptcha->text().trimmed().isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", digite o valor da imagem."), kAtencao, QStringLiteral("OK"));
    edtCaptcha->setFocus();
    return;
  }
  Memo2->clear();
  // Disabled only after both checks, so their early returns leave the button as it was.
  btnNovaConsulta->setEnabled(false);
  TSessaoWeb::Pagina p;
  try {
    // Thrown inside the try so that a form that never loaded shares the failure path of the post:
    // button enabled again, message shown.
    if (m_formulario.isEmpty()) throw ErroSessaoWeb("formulário da consulta não carregado");
    p = m_sessao->Postar(m_formulario, {{QStringLiteral("ctl00$ContentPlaceHolder1$txtChaveAcessoCompleta"), edtChaveNFe->text()},
                                        {QStringLiteral("ctl00$ContentPlaceHolder1$txtCaptcha"), edtCaptcha->text()},
                                        {QStringLiteral("ctl00$ContentPlaceHolder1$btnConsultar"), QStringLiteral("Continuar")}});
  } catch (const ErroSessaoWeb& e) {
    btnNovaConsulta->setEnabled(true);
    MostrarMensagem(QStringLiteral("nao capturou: ") + QString::fromUtf8(e.what()), kAtencao, QStringLiteral("OK"));
    return;
  }
  // The answer's address decides the outcome. If it is the Consulta address again, the page is
  // treated as a new form: its captcha is loaded and the focus returns to the code box.
  WebBrowser1DocumentComplete(p.Endereco, p.Corpo);
}

void TRecuperaXML::ConverterPagina() {
  QString arquivo;
  try {
    // The memo returns lines parted by "\n" and the converter is given "\r\n": "a\nb" goes in as
    // "a\r\nb".
    arquivo = NfePortal::ConverterHtmlParaXml(Memo2->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n")),
                                              AtalhosHub::hub().PastaPrograma());
  } catch (const std::exception& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + QString::fromUtf8(e.what()), kAtencao,
                    QStringLiteral("ERRO"));
    btnNovaConsulta->setEnabled(true);
    return;
  }
  // Set only once the conversion has succeeded. A later failure in the same window keeps the path
  // of the earlier file, which is then still the one returned.
  ArquivoXml = arquivo;
  QFile f(arquivo);
  // Just a preview: if the file cannot be opened here, the path stands and success is still
  // reported.
  if (f.open(QIODevice::ReadOnly)) WBXML->setPlainText(QString::fromUtf8(f.readAll()));
  MostrarMensagem(QStringLiteral("XML ") + arquivo + QStringLiteral(" gerado com sucesso!"), kAtencao, QStringLiteral("OK"), 0,
                  CorMensagem::Verde);
  btnNovaConsulta->setEnabled(true);
}

QString RecuperarXmlDoPortal() {
  auto* janela = new TRecuperaXML;
  janela->setAttribute(Qt::WA_DeleteOnClose);
  return janela->RecuperarXml();
}
