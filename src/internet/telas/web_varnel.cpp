#include "internet/telas/web_varnel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/sessao_web.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

TAbaNavegador TWebVarnel::Abas[kAbasNavegador];

namespace {

QPointer<TWebVarnel> webAberta;

QPushButton* webBotao(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QLatin1String(nome));
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QTextBrowser* webNavegador(QWidget* pai, const QString& nome) {
  auto* n = new QTextBrowser(pai);
  n->setObjectName(nome);
  n->setOpenLinks(false);
  return n;
}

// A page's text in the character set it declares (Latin-1 without one).
QString webTexto(const QByteArray& corpo) {
  QStringDecoder d(QStringConverter::encodingForHtml(corpo).value_or(QStringConverter::Utf8));
  return d(corpo);
}

}  // namespace

QString TWebVarnel::PaginaInicialSistema() {
  if (!FormProceda) return QString();
  QSettings ini(QDir(hub().PastaPrograma()).filePath(QStringLiteral("navegador.ini")), QSettings::IniFormat);
  return ini.value(QStringLiteral("Main/Start Page")).toString().trimmed();
}

TWebVarnel* TWebVarnel::Aberta() { return webAberta.data(); }

TWebVarnel* TWebVarnel::Mostrar() {
  if (TWebVarnel* w = Aberta()) {
    w->showMaximized();
    w->raise();
    w->activateWindow();
    return w;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* w = new TWebVarnel;
  QApplication::restoreOverrideCursor();
  w->showMaximized();
  return w;
}

TWebVarnel::TWebVarnel(QWidget* parent) : QWidget(parent, Qt::Window), m_sessao(std::make_unique<TSessaoWeb>()) {
  webAberta = this;
  setObjectName(QStringLiteral("TWebVarnel"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral("Varnel ® Web Browser"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  auto* barra = new QHBoxLayout;
  Principal = webBotao(this, "Principal", QStringLiteral("Principal"));
  Retornar = webBotao(this, "Retornar", QStringLiteral("Retornar"));
  Avancar = webBotao(this, "Avancar", QStringLiteral("Avançar"));
  Stop = webBotao(this, "Stop", QStringLiteral("Stop"));
  Seguranca = webBotao(this, "Seguranca", QStringLiteral("Segurança"));
  Refresh = webBotao(this, "Refresh", QStringLiteral("Refresh"));
  Saida = webBotao(this, "Saida", QStringLiteral("Esc"));
  CbPage = new QComboBox(this);
  CbPage->setObjectName(QStringLiteral("CbPage"));
  CbPage->setEditable(true);
  CbPage->setInsertPolicy(QComboBox::NoInsert);
  CbPage->setMinimumWidth(320);
  // Keys reach the combo (its edit's focus proxy), or the edit itself.
  CbPage->installEventFilter(this);
  CbPage->lineEdit()->installEventFilter(this);
  Executar = webBotao(this, "Executar", QStringLiteral("Executar"));
  for (QPushButton* b : {Principal, Retornar, Avancar, Stop, Seguranca, Refresh}) barra->addWidget(b);
  barra->addWidget(CbPage, 1);
  barra->addWidget(Executar);
  barra->addStretch();
  barra->addWidget(Saida);
  raiz->addLayout(barra);

  WebPage = new QTabWidget(this);
  WebPage->setObjectName(QStringLiteral("WebPage"));
  PgInicio = new QWidget(WebPage);
  auto* inicio = new QVBoxLayout(PgInicio);
  WebInicio = webNavegador(PgInicio, QStringLiteral("WebInicio"));
  inicio->addWidget(WebInicio);
  WebPage->addTab(PgInicio, QStringLiteral("Início"));
  for (int i = 0; i < kAbasNavegador; ++i) {
    Pagina[i] = new QWidget(WebPage);
    Pagina[i]->setObjectName(QStringLiteral("Page%1").arg(i + 1));
    auto* l = new QVBoxLayout(Pagina[i]);
    l->setContentsMargins(0, 0, 0, 0);
    Navegador[i] = webNavegador(Pagina[i], QStringLiteral("WebPage%1").arg(i + 1));
    l->addWidget(Navegador[i]);
    WebPage->addTab(Pagina[i], QStringLiteral("Page%1").arg(i + 1));
    if (!Abas[i].Inicial.isEmpty()) WebPage->setTabText(i + 1, TituloAbaNavegador(Abas[i].Inicial));
    connect(Navegador[i], &QTextBrowser::anchorClicked, this, [this, i](const QUrl& link) {
      const QUrl base(m_historico[i].Posicao >= 0 ? m_historico[i].Enderecos[m_historico[i].Posicao] : QString());
      navegar(i + 1, base.resolved(link).toString());
    });
  }
  PgEmail = new QWidget(WebPage);
  PgEmail->setObjectName(QStringLiteral("PgEmail"));
  auto* email = new QVBoxLayout(PgEmail);
  auto* divisao = new QSplitter(Qt::Vertical, PgEmail);
  DbgEmail = new QTableWidget(divisao);
  DbgEmail->setObjectName(QStringLiteral("DbgEmail"));
  DbgEmail->setColumnCount(5);
  DbgEmail->setHorizontalHeaderLabels({QStringLiteral("Data + Hora"), QStringLiteral("Origem"),
                                       QStringLiteral("Assunto"), QStringLiteral("Destino"), QStringLiteral("Copia")});
  DbgEmail->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgEmail->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgEmail->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgEmail->verticalHeader()->hide();
  DbgEmail->verticalHeader()->setDefaultSectionSize(22);
  DbgEmail->setWordWrap(false);
  // Date and sender narrow, subject, To and Cc 30 characters each.
  const int caractere = DbgEmail->fontMetrics().averageCharWidth();
  for (int c = 0; c < 5; ++c) DbgEmail->setColumnWidth(c, (c == 0 ? 17 : c == 1 ? 14 : 30) * caractere + 12);
  DbgEmail->horizontalHeader()->setStretchLastSection(true);
  DbgEmail->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: yellow; color: black; }"));
  Conteudo = new QTabWidget(divisao);
  Conteudo->setObjectName(QStringLiteral("Conteudo"));
  Conteudo->setTabPosition(QTabWidget::West);
  WebMail = webNavegador(Conteudo, QStringLiteral("WebMail"));
  Conteudo->addTab(WebMail, QStringLiteral("Conteúdo do Email "));
  email->addWidget(divisao);
  WebPage->addTab(PgEmail, QStringLiteral("Depósito de Emails"));
  raiz->addWidget(WebPage, 1);
  StatusBar = new QLabel(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  raiz->addWidget(StatusBar);

  connect(WebPage, &QTabWidget::currentChanged, this, &TWebVarnel::WebPageChange);
  connect(Executar, &QPushButton::clicked, this, &TWebVarnel::AtivaPaginaClick);
  connect(CbPage, &QComboBox::activated, this, [this] { AtivaPaginaClick(); });
  connect(Principal, &QPushButton::clicked, this, &TWebVarnel::PrincipalClick);
  connect(Retornar, &QPushButton::clicked, this, &TWebVarnel::retornarClick);
  connect(Avancar, &QPushButton::clicked, this, &TWebVarnel::avancarClick);
  connect(Refresh, &QPushButton::clicked, this, &TWebVarnel::RefreshClick);
  connect(Stop, &QPushButton::clicked, this, &TWebVarnel::StopClick);
  connect(Seguranca, &QPushButton::clicked, this, &TWebVarnel::SegurancaClick);
  connect(Saida, &QPushButton::clicked, this, &TWebVarnel::SaidaClick);
  connect(DbgEmail, &QTableWidget::currentCellChanged, this, [this] { Scroll(); });
  if (FormProceda) {
    const QString figuras = hub().PastaPrograma() + QStringLiteral("/bmp/");
    const std::pair<QPushButton*, const char*> botoes[] = {
        {Principal, "casa.bmp"}, {Retornar, "retornar.bmp"}, {Avancar, "avancar.bmp"}, {Stop, "stop.bmp"},
        {Seguranca, "proibido.bmp"}, {Refresh, "refresh.bmp"}, {Saida, "saida.bmp"}, {Executar, "siga.bmp"}};
    for (const auto& [botao, arquivo] : botoes)
      if (QFileInfo::exists(figuras + QLatin1String(arquivo))) botao->setIcon(QIcon(figuras + QLatin1String(arquivo)));
  }
  FormShow();
}

TWebVarnel::~TWebVarnel() = default;

void TWebVarnel::FormShow() {
  m_comDireito = FormProceda && hub().TemDireito(QStringLiteral("webacesso"));
  m_supervisor = FormProceda && hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  CbPage->clear();
  if (m_comDireito) {
    QStringList sites;
    try {
      sites = SitesPermitidos(TEmailDados(hub().VarnelRede).Homepage(apelido()));
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    }
    sites.sort();
    CbPage->addItems(sites);
  } else {
    // Only the e-mail deposit.
    m_ativada = true;
    for (int i = 0; i <= kAbasNavegador; ++i) WebPage->setTabVisible(i, false);
    WebPage->setCurrentWidget(PgEmail);
    abrirDeposito();
    for (QPushButton* b : {Refresh, Seguranca, Principal, Retornar, Avancar, Stop}) b->hide();
  }
  CbPage->setCurrentIndex(-1);
  CbPage->clearEditText();
  WebPageChange(WebPage->currentIndex());
}

void TWebVarnel::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (!m_ativada) FormActivate();
}

void TWebVarnel::FormActivate() {
  m_ativada = true;
  const QString inicial = PaginaInicialSistema();
  if (Abas[0].Inicial.isEmpty() && !inicial.isEmpty()) {
    Abas[0].Inicial = inicial;
    WebPage->setTabText(1, TituloAbaNavegador(inicial));
  }
  if (!inicial.isEmpty())
    mostrarPagina(WebInicio, inicial);
  else
    WebInicio->setHtml(QStringLiteral("<h2>Varnel ® Web Browser</h2><p>Escolha um dos seus sites na lista acima.</p>"));
  WebPage->setCurrentIndex(0);
}

int TWebVarnel::AbaNavegacao(int indice) const { return indice >= 1 && indice <= kAbasNavegador ? indice : 0; }

void TWebVarnel::WebPageChange(int indice) {
  CbPage->clearEditText();
  const int aba = AbaNavegacao(indice);
  if (aba == 0) {
    CbPage->hide();
    Executar->hide();
    if (WebPage->widget(indice) == PgEmail) abrirDeposito();
    return;
  }
  CbPage->show();
  Executar->show();
  const QStringList itens = [this] {
    QStringList l;
    for (int i = 0; i < CbPage->count(); ++i) l << CbPage->itemText(i);
    return l;
  }();
  const int item = ItemDaAba(itens, Abas[aba - 1]);
  CbPage->setCurrentIndex(item);
  if (item < 0) CbPage->clearEditText();
}

void TWebVarnel::abrirDeposito() {
  if (m_depositoAberto || !FormProceda) return;
  m_depositoAberto = true;
  try {
    m_emails = TEmailDados(hub().VarnelRede).Deposito(apelido());
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  const QSignalBlocker bloqueio(DbgEmail);
  DbgEmail->setRowCount(int(m_emails.size()));
  for (int i = 0; i < m_emails.size(); ++i) {
    const TEmailDeposito& e = m_emails[i];
    const QStringList valores{e.DataHora.toString(QStringLiteral("dd/MM/yy hh:mm")), e.Usuario, e.Assunto, e.Destino,
                              e.Copia};
    for (int c = 0; c < valores.size(); ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      // Rows of an even record number are light blue.
      if (e.Recno % 2 == 0) item->setBackground(QColor(223, 238, 255));
      DbgEmail->setItem(i, c, item);
    }
  }
  DestacarTituloGrade(DbgEmail, 0x800000, 0xFFFFFF, 0);
  if (!m_emails.isEmpty()) DbgEmail->setCurrentCell(0, 0);
  Scroll();
}

void TWebVarnel::Scroll() {
  const int linha = DbgEmail->currentRow();
  if (linha < 0 || linha >= m_emails.size()) return;
  const TEmailDeposito& e = m_emails[linha];
  const QString arquivo = QDir(FormProceda ? hub().PastaPrograma() : QDir::currentPath()).filePath(QStringLiteral("depemail.htm"));
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(e.Corpo + '\n');
  f.close();
  WebMail->setHtml(webTexto(e.Corpo));
  if (!e.Assinatura.isEmpty()) Conteudo->setTabText(0, e.Assinatura);
}

void TWebVarnel::mostrarPagina(QTextBrowser* navegador, const QString& endereco) {
  StatusBar->setText(QStringLiteral("Carregando"));
  try {
    const TSessaoWeb::Pagina p = m_sessao->Navegar(endereco);
    navegador->setHtml(webTexto(p.Corpo));
  } catch (const ErroSessaoWeb& e) {
    navegador->setHtml(QStringLiteral("<p>Não foi possível abrir %1</p><p>%2</p>")
                           .arg(endereco.toHtmlEscaped(), QString::fromStdString(e.what()).toHtmlEscaped()));
  }
  StatusBar->setText(QStringLiteral("Concluído"));
}

void TWebVarnel::navegar(int aba, const QString& endereco, bool guardar) {
  if (aba < 1 || endereco.isEmpty()) return;
  Historico& h = m_historico[aba - 1];
  if (guardar) {
    while (h.Enderecos.size() > h.Posicao + 1) h.Enderecos.removeLast();
    h.Enderecos << endereco;
    h.Posicao = int(h.Enderecos.size()) - 1;
  }
  mostrarPagina(Navegador[aba - 1], endereco);
}

void TWebVarnel::AtivaPaginaClick() {
  const QString texto = CbPage->currentText().trimmed();
  const int aba = AbaNavegacao(WebPage->currentIndex());
  if (texto.isEmpty() || aba == 0) return;
  WebPage->setTabText(aba, TituloAbaNavegador(texto));
  AbrirEnderecoAba(Abas[aba - 1], texto);
  navegar(aba, texto);
}

void TWebVarnel::PrincipalClick() {
  const int aba = AbaNavegacao(WebPage->currentIndex());
  if (aba) navegar(aba, Abas[aba - 1].Inicial);
}

void TWebVarnel::retornarClick() {
  const int aba = AbaNavegacao(WebPage->currentIndex());
  if (!aba || m_historico[aba - 1].Posicao <= 0) return;
  Historico& h = m_historico[aba - 1];
  navegar(aba, h.Enderecos[--h.Posicao], false);
}

void TWebVarnel::avancarClick() {
  const int aba = AbaNavegacao(WebPage->currentIndex());
  if (!aba) return;
  Historico& h = m_historico[aba - 1];
  if (h.Posicao + 1 >= h.Enderecos.size()) return;
  navegar(aba, h.Enderecos[++h.Posicao], false);
}

void TWebVarnel::RefreshClick() {
  const int aba = AbaNavegacao(WebPage->currentIndex());
  if (!aba || m_historico[aba - 1].Posicao < 0) return;
  const Historico& h = m_historico[aba - 1];
  navegar(aba, h.Enderecos[h.Posicao], false);
}

void TWebVarnel::SegurancaClick() {
  MostrarMensagem(apelido() + QStringLiteral(", o objetivo deste Web Browser é permitir que você limite a cada usuário do ") +
                      QStringLiteral("Sistema entrar nos Sites que você definir em Direitos do Usuário, ") +
                      QStringLiteral("certifique-se que tais sites são seguros !!! "),
                  QStringLiteral("Aviso Importante de Segurança"), QStringLiteral("ERRO"));
}

void TWebVarnel::SaidaClick() { close(); }

bool TWebVarnel::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == CbPage || objeto == CbPage->lineEdit()) && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (FormProceda && hub().TempoFilme.isActive()) hub().TempoFilme.start();
    if (!m_supervisor) {
      // Only a listed address: typed characters are dropped.
      const bool caractere = !k->text().isEmpty() && k->text().at(0).isPrint();
      const bool edicao = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
                          k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut);
      return caractere || edicao;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      const QString texto = CbPage->currentText().trimmed();
      if (!texto.isEmpty() && CbPage->findText(texto, Qt::MatchExactly) < 0) {
        CbPage->addItem(texto);
        CbPage->model()->sort(0);
        CbPage->setCurrentIndex(CbPage->findText(texto, Qt::MatchExactly));
      }
      AtivaPaginaClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
