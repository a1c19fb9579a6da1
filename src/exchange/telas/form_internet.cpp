#include "exchange/telas/form_internet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTcpSocket>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/cliente_smtp.h"
#include "platform/discagem.h"
#include "shared/fim_da_janela.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

QString TFormInternet::TipoLista = QStringLiteral("cliente");
QString TFormInternet::AutoridadesSmtp;

namespace {

// An HTML file's text, read in the character set it declares (Latin-1
// when it declares none), declared again as UTF-8: the message goes in UTF-8.
QString internetLerHtml(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = f.readAll();
  const auto codificacao = QStringConverter::encodingForHtml(bytes);
  QStringDecoder decodificar(codificacao.value_or(QStringConverter::Latin1));
  QString texto = decodificar(bytes);
  static const QRegularExpression declarada(QStringLiteral("charset\\s*=\\s*[\"']?[A-Za-z0-9_:.-]+"),
                                            QRegularExpression::CaseInsensitiveOption);
  texto.replace(declarada, QStringLiteral("charset=utf-8"));
  return texto;
}

QPushButton* internetBotao(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QLatin1String(nome));
  b->setAutoDefault(false);
  return b;
}

QLineEdit* internetEdit(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  return e;
}

QPlainTextEdit* internetMemo(QWidget* pai, const char* nome) {
  auto* m = new QPlainTextEdit(pai);
  m->setObjectName(QLatin1String(nome));
  m->setTabChangesFocus(true);
  m->setFixedHeight(44);
  return m;
}

}  // namespace

TFormInternet::TFormInternet(QWidget* parent, std::unique_ptr<TDiscagem> discagem)
    : QDialog(parent), m_discagem(std::move(discagem)) {
  if (!m_discagem) m_discagem = std::make_unique<TDiscagem>();
  setObjectName(QStringLiteral("TFormInternet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  m_cliente = new TClienteSmtp(this);
  connect(m_cliente, &TClienteSmtp::Exibir, this, [this](const QString& linha) {
    if (!linha.startsWith(QLatin1Char('>'))) return;
    m_bytes += linha.size();
    Status->setText(TextoBytesEnviados(m_bytes));
  });
  connect(m_cliente, &TClienteSmtp::Concluido, this, [this](bool sucesso, const QString& motivo) {
    if (sucesso) {
      Status->setText(QStringLiteral("Envio completado !"));
      close();
      return;
    }
    Status->setText(QStringLiteral("Erro. Envio cancelado."));
    MostrarMensagem(QStringLiteral("O email não foi enviado: ") + motivo, kAtencao, QStringLiteral("ERRO"));
  });
  // After a send that closed the form its last status stays.
  connect(m_cliente, &TClienteSmtp::SessaoEncerrada, this, [this] {
    if (isVisible()) Status->setText(QStringLiteral("Desconectado."));
  });
  montar();
  FormCreate();
}

TFormInternet::~TFormInternet() = default;

void TFormInternet::montar() {
  setWindowTitle(QStringLiteral("Enviar Email"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  PnEmail = new QWidget(this);
  PnEmail->setObjectName(QStringLiteral("PnEmail"));
  raiz->addWidget(PnEmail);
  auto* email = new QVBoxLayout(PnEmail);
  email->setContentsMargins(0, 0, 0, 0);
  Setup = new QTabWidget(PnEmail);
  Setup->setObjectName(QStringLiteral("Setup"));
  email->addWidget(Setup);

  // Recipients, subject and attachments.
  Dados = new QWidget(Setup);
  Dados->setObjectName(QStringLiteral("Dados"));
  Setup->addTab(Dados, QStringLiteral("&Dados Destino"));
  auto* grade = new QGridLayout(Dados);
  Destino = internetMemo(Dados, "Destino");
  ListaDestino = new QComboBox(Dados);
  ListaDestino->setObjectName(QStringLiteral("ListaDestino"));
  Copia = internetMemo(Dados, "Copia");
  ListaCopia = new QComboBox(Dados);
  ListaCopia->setObjectName(QStringLiteral("ListaCopia"));
  Assunto = internetEdit(Dados, "Assunto");
  // The reply address: the user's own, and one typed here for this message.
  EmailAssinatura = internetEdit(Dados, "EmailAssinatura");
  BtEnviar = internetBotao(Dados, "BtEnviar", QStringLiteral(" &Enviar"));
  BtLista = internetBotao(Dados, "BtLista", QStringLiteral("Lista"));
  grade->addWidget(new QLabel(QStringLiteral("Destino: "), Dados), 0, 0, Qt::AlignTop);
  grade->addWidget(Destino, 0, 1);
  grade->addWidget(BtEnviar, 0, 2);
  grade->addWidget(ListaDestino, 1, 1);
  grade->addWidget(BtLista, 1, 2);
  grade->addWidget(new QLabel(QStringLiteral("C.Cópia: "), Dados), 2, 0, Qt::AlignTop);
  grade->addWidget(Copia, 2, 1);
  grade->addWidget(ListaCopia, 3, 1);
  grade->addWidget(new QLabel(QStringLiteral("Assunto: "), Dados), 4, 0);
  grade->addWidget(Assunto, 4, 1);
  grade->addWidget(new QLabel(QStringLiteral("Email Assinatura: "), Dados), 5, 0);
  grade->addWidget(EmailAssinatura, 5, 1);
  auto* faixa = new QHBoxLayout;
  lstAnexos = new QListWidget(Dados);
  lstAnexos->setObjectName(QStringLiteral("lstAnexos"));
  lstAnexos->setFixedHeight(52);
  btnIncluirAnexo = internetBotao(Dados, "btnIncluirAnexo", QStringLiteral("Anexar"));
  btnExcluirAnexo = internetBotao(Dados, "btnExcluirAnexo", QStringLiteral("Apagar"));
  SpeedButton1 = internetBotao(Dados, "SpeedButton1", QStringLiteral("Conectar"));
  EdFoco = internetEdit(Dados, "EdFoco");
  EdFoco->setReadOnly(true);
  EdFoco->setFocusPolicy(Qt::NoFocus);
  faixa->addWidget(lstAnexos, 1);
  auto* botoesAnexo = new QVBoxLayout;
  botoesAnexo->addWidget(btnIncluirAnexo);
  botoesAnexo->addWidget(btnExcluirAnexo);
  faixa->addLayout(botoesAnexo);
  faixa->addWidget(SpeedButton1);
  faixa->addWidget(new QLabel(QStringLiteral("Foco : "), Dados));
  faixa->addWidget(EdFoco);
  grade->addLayout(faixa, 6, 0, 1, 3);
  grade->setColumnStretch(1, 1);

  // The company's account, for supervisors.
  Config = new QWidget(Setup);
  Config->setObjectName(QStringLiteral("Config"));
  Setup->addTab(Config, QStringLiteral("Configuração do Email [ Todos da Rede ]"));
  auto* form = new QFormLayout(Config);
  DbServidor = internetEdit(Config, "DbServidor");
  DBEdit2 = internetEdit(Config, "DBEdit2");
  DBEdit3 = internetEdit(Config, "DBEdit3");
  DBEdit3->setEchoMode(QLineEdit::Password);
  DbPorta = internetEdit(Config, "DbPorta");
  SmtpSslModeCombobox = new QComboBox(Config);
  SmtpSslModeCombobox->setObjectName(QStringLiteral("SmtpSslModeCombobox"));
  SmtpSslModeCombobox->addItems(ModosTlsEmail());
  Gravar = internetBotao(Config, "Gravar", QStringLiteral("&Salvar"));
  form->addRow(QStringLiteral("Servidor :"), DbServidor);
  form->addRow(QStringLiteral("Nome da Conta :"), DBEdit2);
  form->addRow(QStringLiteral("Senha :"), DBEdit3);
  form->addRow(QStringLiteral("Porta :"), DbPorta);
  form->addRow(QStringLiteral("Protocolo SSL:"), SmtpSslModeCombobox);
  form->addRow(QString(), Gravar);
  form->addRow(QString(), new QLabel(QStringLiteral("O gmail usa a porta 465 como padrão"), Config));
  form->addRow(QString(), new QLabel(QStringLiteral("Exemplo de servidor: smtp.seuprovedor.com.br"), Config));
  for (QLineEdit* e : {DbServidor, DBEdit2, DBEdit3, DbPorta}) e->installEventFilter(this);

  WebBrowser1 = new QTextBrowser(PnEmail);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setFocusPolicy(Qt::NoFocus);
  WebBrowser1->setOpenLinks(false);
  email->addWidget(WebBrowser1, 1);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::StyledPanel);
  raiz->addWidget(Status);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->hide();
  ConexaoAtiva = internetEdit(this, "ConexaoAtiva");
  ConexaoAtiva->setText(QStringLiteral("NAO"));
  ConexaoAtiva->hide();
  PnEmail->hide();

  connect(Gravar, &QPushButton::clicked, this, &TFormInternet::GravarClick);
  connect(btnIncluirAnexo, &QPushButton::clicked, this, &TFormInternet::btnIncluirAnexoClick);
  connect(btnExcluirAnexo, &QPushButton::clicked, this, &TFormInternet::btnExcluirAnexoClick);
  connect(BtEnviar, &QPushButton::clicked, this, &TFormInternet::BtEnviarClick);
  connect(BtLista, &QPushButton::clicked, this, &TFormInternet::BtListaClick);
  connect(SpeedButton1, &QPushButton::clicked, this, &TFormInternet::SpeedButton1Click);
  // `activated`: picking the same suggestion again adds it again.
  connect(ListaDestino, &QComboBox::activated, this, &TFormInternet::ListaDestinoChange);
  connect(ListaCopia, &QComboBox::activated, this, &TFormInternet::ListaCopiaChange);
  montarLista();
  montarConexao();
  // The composer fits the screen it opens on.
  const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  resize(std::min(820, tela.width() - 40), std::min(640, tela.height() - 60));
}

void TFormInternet::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (PnEmail->isVisible()) TFormProceda::FocaControle(Destino);
}

void TFormInternet::FormCreate() {
  Setup->setCurrentIndex(0);
  if (!FormProceda) return;
  hub().MudaPasta(hub().PastaPrograma());
  // The buttons' pictures, where the program folder has them.
  const QString figuras = hub().PastaPrograma() + QStringLiteral("/bmp/");
  const std::pair<QPushButton*, const char*> botoes[] = {
      {Transfere, "baixa.bmp"},       {TransfereCopia, "baixa.bmp"},       {TransfereContato, "baixa.bmp"},
      {TransfereContatoCopia, "baixa.bmp"}, {BtAmigo, "smile.bmp"},      {BtCliente, "cliente.bmp"},
      {BtFornecedor, "fornec.bmp"},   {BtVendedor, "vendedor.bmp"},        {BtClientePotencial, "clipot.bmp"},
      {BtIndicador, "indicador.bmp"}, {Gravar, "gravar.bmp"},              {Saida, "saida.bmp"},
      {SaidaConexao, "saida.bmp"}};
  for (const auto& [botao, arquivo] : botoes)
    if (QFileInfo::exists(figuras + QLatin1String(arquivo))) botao->setIcon(QIcon(figuras + QLatin1String(arquivo)));
  ArquivoPdf = QDir(hub().PastaPrograma()).filePath(QStringLiteral("pdfrel.pdf"));
  EdFoco->setText(hub().ClienteEmail.Text);
  ListaDestino->clear();
  ListaCopia->clear();
  try {
    TEmailDados dados(hub().VarnelRede);
    const QStringList sugestoes = dados.Sugestoes(hub().ClienteEmail.Text, hub().VendedorEmail.Text);
    ListaDestino->addItems(sugestoes);
    ListaCopia->addItems(sugestoes);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  ListaDestino->setCurrentIndex(-1);
  ListaCopia->setCurrentIndex(-1);
  try {
    TEmailDados(hub().VarnelRede).PortaPadrao();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  lerConfig();
  if (hub().TipoUsuario.Text != QLatin1String("SUPERVISOR")) Setup->setTabVisible(Setup->indexOf(Config), false);
  if (hub().OpcaoAtiva(QStringLiteral("emailenviarpdf")) && QFileInfo::exists(ArquivoPdf)) IncluirAnexos({ArquivoPdf});
}

void TFormInternet::lerConfig() {
  try {
    m_config = TEmailDados(hub().VarnelRede).LerConfig();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  DbServidor->setText(m_config.Servidor);
  DBEdit2->setText(m_config.Conta);
  DBEdit3->setText(m_config.Senha);
  DbPorta->setText(m_config.Porta);
  SmtpSslModeCombobox->setCurrentIndex(int(ModosTlsEmail().indexOf(m_config.Protocolo)));
}

TConfigEmail TFormInternet::configDaTela() const {
  TConfigEmail c;
  c.Servidor = DbServidor->text();
  c.Conta = DBEdit2->text();
  c.Senha = DBEdit3->text();
  c.Porta = DbPorta->text();
  // A stored text the list does not hold stays as it was.
  c.Protocolo = SmtpSslModeCombobox->currentIndex() < 0 ? m_config.Protocolo : SmtpSslModeCombobox->currentText();
  return c;
}

TEmailUsuario TFormInternet::usuario() const {
  if (!FormProceda) return {};
  // The address in the composer's field (as shown, or as typed over it).
  const QString digitada = EmailAssinatura ? EmailAssinatura->text().trimmed() : QString();
  return {digitada, hub().EmailUsuario.Text, hub().EmailSenha.Text};
}

void TFormInternet::aviso(const QString& texto, QWidget* foco) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
  if (foco) TFormProceda::FocaControle(foco);
}

void TFormInternet::FormShow() {
  if (EmailAssinatura->text().trimmed().isEmpty()) EmailAssinatura->setText(hub().EmailAssinatura.Text);
  const QString arquivo = QDir::current().filePath(QStringLiteral("email.htm"));
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((Memo1->toPlainText() + QLatin1Char('\n')).toUtf8());
  f.close();
  WebBrowser1->setSearchPaths({QFileInfo(arquivo).absolutePath()});
  WebBrowser1->setSource(QUrl::fromLocalFile(arquivo));
  TFormProceda::FocaControle(Destino);
}

void TFormInternet::mostrarComposicao(bool maximizar) {
  PnEmail->show();
  if (maximizar) setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormInternet::PrepararEmail(const TPedidoNotaEmail& p) {
  QStringList linhas;
  if (p.Tipo == QLatin1String("Direto")) {
    linhas = LinhasMensagemDireta(FormProceda && hub().MemoDescricao ? hub().MemoDescricao->toPlainText() : QString());
  } else {
    TEmpresaNotaEmail empresa;
    if (FormProceda) {
      empresa.MultiEmpresa = hub().MultiEmpresa.Text == QLatin1String("S");
      empresa.Nome = hub().NomeEmpresa.Text;
      empresa.Endereco1 = hub().EnderecoEmpresa1.Text;
      empresa.Endereco2 = hub().EnderecoEmpresa2.Text;
      empresa.Moeda = hub().Moeda.Text;
      empresa.Decimais = hub().Decimais.Text.toInt();
    }
    try {
      linhas = LinhasNotaEmail(TEmailDados(hub().VarnelRede).LerNota(p, empresa));
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    }
  }
  Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
  setWindowTitle(QStringLiteral("Enviar Email"));
  mostrarComposicao(false);
  FormShow();
}

void TFormInternet::CriarEmail(const QString& tabela, const QString& empresa, const QString& numero,
                               const QString& ordemCampo, const QString& titulo, const QString& atencao,
                               const QString& cliente, const QString& tipo, const QString& vendedor,
                               const QString& condicao, const QString& placa) {
  PrepararEmail({tabela, empresa, numero, ordemCampo, titulo, atencao, cliente, tipo, vendedor, condicao, placa});
  exec();
}

void TFormInternet::PrepararEmailUnico(const QString& arquivo) {
  if (FormProceda) EmailAssinatura->setText(hub().EmailAssinatura.Text);
  Memo1->setPlainText(internetLerHtml(arquivo));
  WebBrowser1->setSearchPaths({QFileInfo(arquivo).absolutePath()});
  WebBrowser1->setSource(QUrl::fromLocalFile(arquivo));
  setWindowTitle(QStringLiteral("Enviar E-mail"));
  mostrarComposicao(true);
  TFormProceda::FocaControle(Destino);
}

void TFormInternet::CriarEmailUnico(const QString& arquivo) {
  PrepararEmailUnico(arquivo);
  exec();
}

void TFormInternet::GravarClick() {
  try {
    TEmailDados dados(hub().VarnelRede);
    dados.GravarConfig(configDaTela());
  } catch (const ErroBanco& e) {
    MostrarMensagem(QStringLiteral("A configuração do email não foi gravada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  lerConfig();
}

void TFormInternet::btnIncluirAnexoClick() {
  IncluirAnexos(QFileDialog::getOpenFileNames(this, QStringLiteral("Anexar"), QDir::currentPath()));
}

void TFormInternet::IncluirAnexos(const QStringList& arquivos) {
  for (const QString& a : arquivos) {
    const QString caminho = QFileInfo(a).absoluteFilePath();
    bool listado = false;
    for (int i = 0; i < lstAnexos->count() && !listado; ++i) listado = lstAnexos->item(i)->text() == caminho;
    if (!listado) lstAnexos->addItem(caminho);
  }
}

void TFormInternet::btnExcluirAnexoClick() {
  const int i = lstAnexos->currentRow();
  if (i >= 0 && lstAnexos->item(i)->isSelected()) delete lstAnexos->takeItem(i);
}

void TFormInternet::BtEnviarClick() {
  // Settings typed and not saved go with the send, as saved.
  const bool supervisor = FormProceda && hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  const TConfigEmail tela = configDaTela();
  if (supervisor && (tela.Servidor != m_config.Servidor || tela.Conta != m_config.Conta ||
                     tela.Senha != m_config.Senha || tela.Porta != m_config.Porta ||
                     tela.Protocolo != m_config.Protocolo))
    GravarClick();
  const RecusaEnvio recusa = ConferirEnvio(Destino->toPlainText(), Assunto->text(), m_config, usuario());
  switch (recusa) {
    case RecusaEnvio::Nenhuma:
      break;
    case RecusaEnvio::DestinoVazio:
      aviso(MensagemRecusaEnvio(recusa), Destino);
      return;
    case RecusaEnvio::AssuntoVazio:
      aviso(MensagemRecusaEnvio(recusa), Assunto);
      return;
    case RecusaEnvio::SemAssinatura:
      aviso(MensagemRecusaEnvio(recusa), nullptr);
      return;
    case RecusaEnvio::ConfiguracaoIncompleta:
      if (Setup->isTabVisible(Setup->indexOf(Config))) Setup->setCurrentWidget(Config);
      aviso(MensagemRecusaEnvio(recusa), DbServidor);
      return;
  }
  // The connection asked of the send is to the configured mail server
  // itself (on a shop network, a local one with no internet behind it).
  if (FormProceda && !servidorEmailAlcancado()) {
    aviso(apelido() + QStringLiteral(", você não está conectado a Intenet !!!"), Assunto);
    return;
  }
  EnviarEmailNovo();
  QApplication::restoreOverrideCursor();
}

bool TFormInternet::servidorEmailAlcancado() {
  // With the shop's option to test the connection off, nothing is tested.
  if (!hub().OpcaoAtiva(QStringLiteral("testeinternetligada"))) return true;
  QTcpSocket socket;
  socket.connectToHost(m_config.Servidor.trimmed(), quint16(PortaDoEnvio(m_config)));
  const bool alcancado = socket.waitForConnected(5000);
  socket.abort();
  return alcancado;
}

void TFormInternet::EnviarEmailNovo() {
  m_bytes = 0;
  const TEmailUsuario u = usuario();
  TContaSmtp conta;
  conta.Servidor = m_config.Servidor;
  conta.Porta = PortaDoEnvio(m_config);
  conta.Usuario = UsuarioDoEnvio(m_config, u);
  conta.Senha = SenhaDoEnvio(m_config, u);
  m_tls = ModoTlsDoTexto(m_config.Protocolo, m_tls);
  conta.Tls = m_tls;
  conta.ConferirCertificado = !(FormProceda && hub().OpcaoAtiva(QStringLiteral("emailnaoconferircertificado")));
  conta.ArquivoCa = AutoridadesSmtp;
  TMensagemSmtp m;
  m.Remetente = u.Assinatura;
  m.Para = Destino->toPlainText();
  m.Copia = Copia->toPlainText();
  m.Assunto = Assunto->text();
  m.Html = Memo1->toPlainText();
  // The body's pictures are named from the folder of the page it came from.
  m.PastaImagens = WebBrowser1->searchPaths().value(0);
  for (int i = 0; i < lstAnexos->count(); ++i) m.Anexos << lstAnexos->item(i)->text();
  Status->setText(QStringLiteral("Conectando...."));
  QString erro;
  if (!m_cliente->Enviar(conta, m, &erro)) {
    Status->setText(QStringLiteral("Erro. Envio cancelado."));
    MostrarMensagem(erro, kAtencao, QStringLiteral("ERRO"));
  }
}

void TFormInternet::ListaDestinoChange(int indice) {
  if (indice < 0) return;
  const QString e = EnderecoDaSugestao(ListaDestino->itemText(indice));
  if (!e.isEmpty()) Destino->setPlainText(AcrescentarEndereco(Destino->toPlainText(), e));
}

void TFormInternet::ListaCopiaChange(int indice) {
  if (indice < 0) return;
  const QString e = EnderecoDaSugestao(ListaCopia->itemText(indice));
  if (!e.isEmpty()) Copia->setPlainText(AcrescentarEndereco(Copia->toPlainText(), e));
}

void TFormInternet::closeEvent(QCloseEvent* evento) {
  DesligarConexao();
  QDialog::closeEvent(evento);
}

bool TFormInternet::eventFilter(QObject* objeto, QEvent* evento) {
  // The edits of the settings and the search turn light yellow with the focus.
  if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    if (auto* e = qobject_cast<QLineEdit*>(objeto))
      e->setStyleSheet(evento->type() == QEvent::FocusIn ? QStringLiteral("background-color: rgb(255,255,128);")
                                                         : QString());
  }
  if (const QMouseEvent* m = EventoDoMouse(evento); m && objeto == ImTitulo) {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
        if (m->button() == Qt::LeftButton) m_arrasto = m->globalPosition().toPoint();
        break;
      case QEvent::MouseMove:
        if ((m->buttons() & Qt::LeftButton) && !m_arrasto.isNull()) {
          const QPoint agora = m->globalPosition().toPoint();
          PnLista->move(PnLista->pos() + agora - m_arrasto);
          m_arrasto = agora;
        }
        break;
      case QEvent::MouseButtonRelease:
        m_arrasto = QPoint();
        break;
      default:
        break;
    }
  }
  if (objeto == NomePesquisa && evento->type() == QEvent::KeyPress && FormProceda && hub().TempoFilme.isActive())
    hub().TempoFilme.start();
  if (objeto == ConexaoEncontrada && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (ConexaoEncontrada->currentItem()) Conecte(ConexaoEncontrada->currentItem()->text());
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      SaidaConexaoClick();
      return true;
    }
  }
  if (objeto == PnLista && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    SaidaClick();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}
