// The composer's address book panel and its dial-up chooser.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "internet/telas/form_internet.h"
#include "platform/discagem.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

struct TipoListaBotao {
  const char* nome;
  const char* legenda;
  const char* dica;
  const char* tipo;
  const char* rotulo;
  const char* imagem;
};
const TipoListaBotao kBotoesLista[] = {
    {"BtCliente", "&Cliente", "Clientes Especiais", "cliente", "Nome para pesquisa de Cliente", "cliente.bmp"},
    {"BtFornecedor", "&Fornecedor", "Fornecedores", "fornec", "Nome para pesquisa de Fornecedor", "fornec.bmp"},
    {"BtVendedor", "F&uncionarios", "Vendedores", "vendedor", "Nome para pesquisa de Vendedor", "vendedor.bmp"},
    {"BtClientePotencial", "&Potencial", "Cliente Potencial", "clipot", "Nome para pesquisa de Potencial",
     "clipot.bmp"},
    {"BtIndicador", "&Indicador", "Indicador de Cliente", "indica", "Nome para pesquisa de Indicador",
     "indicador.bmp"},
    {"BtAmigo", "&Amigos", "Amigos e Parceiros", "amigos", "Nome para pesquisa de Parceiro", "smile.bmp"},
};

QTableWidget* listaGrade(QWidget* pai, const char* nome) {
  auto* g = new QTableWidget(pai);
  g->setObjectName(QLatin1String(nome));
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

QPushButton* listaBotao(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QLatin1String(nome));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

void TFormInternet::montarLista() {
  PnLista = new QFrame(this);
  PnLista->setObjectName(QStringLiteral("PnLista"));
  PnLista->setFrameShape(QFrame::Box);
  PnLista->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnLista);
  ImTitulo = new QLabel(QStringLiteral("Lista de Emails"), PnLista);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  ImTitulo->setStyleSheet(QStringLiteral("background-color: rgb(0,64,128); color: white; padding: 3px;"));
  ImTitulo->setCursor(Qt::SizeAllCursor);
  ImTitulo->installEventFilter(this);
  v->addWidget(ImTitulo);
  auto* tipos = new QHBoxLayout;
  for (const TipoListaBotao& b : kBotoesLista) {
    QPushButton* botao = listaBotao(PnLista, b.nome, QString::fromUtf8(b.legenda));
    botao->setToolTip(QString::fromUtf8(b.dica));
    const QString tipo = QString::fromLatin1(b.tipo);
    connect(botao, &QPushButton::clicked, this, [this, tipo] { BtTipoClick(tipo); });
    tipos->addWidget(botao);
  }
  BtCliente = PnLista->findChild<QPushButton*>(QStringLiteral("BtCliente"));
  BtFornecedor = PnLista->findChild<QPushButton*>(QStringLiteral("BtFornecedor"));
  BtVendedor = PnLista->findChild<QPushButton*>(QStringLiteral("BtVendedor"));
  BtClientePotencial = PnLista->findChild<QPushButton*>(QStringLiteral("BtClientePotencial"));
  BtIndicador = PnLista->findChild<QPushButton*>(QStringLiteral("BtIndicador"));
  BtAmigo = PnLista->findChild<QPushButton*>(QStringLiteral("BtAmigo"));
  v->addLayout(tipos);
  auto* pesquisa = new QHBoxLayout;
  ImTipo = new QLabel(PnLista);
  ImTipo->setObjectName(QStringLiteral("ImTipo"));
  LbPesquisa = new QLabel(PnLista);
  LbPesquisa->setObjectName(QStringLiteral("LbPesquisa"));
  NomePesquisa = new QLineEdit(PnLista);
  NomePesquisa->setObjectName(QStringLiteral("NomePesquisa"));
  NomePesquisa->installEventFilter(this);
  pesquisa->addWidget(ImTipo);
  pesquisa->addWidget(LbPesquisa);
  pesquisa->addWidget(NomePesquisa, 1);
  v->addLayout(pesquisa);
  // A typed letter searches at once, in capitals.
  connect(NomePesquisa, &QLineEdit::textEdited, this, [this](const QString& texto) {
    const QString maiusculo = texto.toUpper();
    if (maiusculo != texto) {
      const int cursor = NomePesquisa->cursorPosition();
      NomePesquisa->setText(maiusculo);
      NomePesquisa->setCursorPosition(cursor);
    }
    Pesquisar();
  });
  auto* corpo = new QHBoxLayout;
  auto* esquerda = new QVBoxLayout;
  DbgLista = listaGrade(PnLista, "DbgLista");
  DbEmail = new QLineEdit(PnLista);
  DbEmail->setObjectName(QStringLiteral("DbEmail"));
  DbEmail->setReadOnly(true);
  Transfere = listaBotao(PnLista, "Transfere", QStringLiteral("Email Principal"));
  TransfereCopia = listaBotao(PnLista, "TransfereCopia", QStringLiteral("Cópia"));
  esquerda->addWidget(DbgLista, 1);
  esquerda->addWidget(DbEmail);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(Transfere);
  botoes->addWidget(TransfereCopia);
  esquerda->addLayout(botoes);
  corpo->addLayout(esquerda, 3);
  PnContato = new QWidget(PnLista);
  PnContato->setObjectName(QStringLiteral("PnContato"));
  auto* contato = new QVBoxLayout(PnContato);
  contato->setContentsMargins(0, 0, 0, 0);
  DbgContato = listaGrade(PnContato, "DbgContato");
  DbgContato->setColumnCount(2);
  DbgContato->setHorizontalHeaderLabels({QStringLiteral("Nome do Contato"), QStringLiteral("email")});
  DbgContato->setColumnWidth(0, 130);
  TransfereContato = listaBotao(PnContato, "TransfereContato", QStringLiteral("Email Principal"));
  TransfereContatoCopia = listaBotao(PnContato, "TransfereContatoCopia", QStringLiteral("Cópia"));
  contato->addWidget(DbgContato, 1);
  auto* botoesContato = new QHBoxLayout;
  botoesContato->addWidget(TransfereContato);
  botoesContato->addWidget(TransfereContatoCopia);
  contato->addLayout(botoesContato);
  corpo->addWidget(PnContato, 2);
  v->addLayout(corpo, 1);
  Saida = listaBotao(PnLista, "Saida", QStringLiteral("Esc"));
  v->addWidget(Saida, 0, Qt::AlignRight);
  connect(DbgLista, &QTableWidget::currentCellChanged, this, [this] { Scroll(); });
  connect(Transfere, &QPushButton::clicked, this, [this] { TransfereClick(false); });
  connect(TransfereCopia, &QPushButton::clicked, this, [this] { TransfereClick(true); });
  connect(TransfereContato, &QPushButton::clicked, this, [this] { TransfereContatoClick(false); });
  connect(TransfereContatoCopia, &QPushButton::clicked, this, [this] { TransfereContatoClick(true); });
  connect(Saida, &QPushButton::clicked, this, &TFormInternet::SaidaClick);
  PnLista->resize(700, 420);
  PnLista->hide();
}

void TFormInternet::BtListaClick() {
  PnLista->resize(std::min(700, width() - 8), std::min(420, height() - 8));
  TFormProceda::CentralizaPainel(PnLista, NomePesquisa, width(), height(), true);
  PnLista->raise();
  BtTipoClick(QStringLiteral("cliente"));
  TFormProceda::FocaControle(NomePesquisa);
}

void TFormInternet::BtTipoClick(const QString& tipo) {
  NomePesquisa->clear();
  PnContato->hide();
  for (const TipoListaBotao& b : kBotoesLista) {
    if (tipo != QLatin1String(b.tipo)) continue;
    TipoLista = tipo;
    LbPesquisa->setText(QString::fromUtf8(b.rotulo));
    const QString imagem = FormProceda ? QDir(hub().PastaPrograma()).filePath(QStringLiteral("bmp/") +
                                                                                 QLatin1String(b.imagem))
                                       : QString();
    ImTipo->setPixmap(QPixmap(imagem));
  }
  if (TipoLista == QLatin1String("cliente")) PnContato->show();
  Pesquisar();
}

void TFormInternet::Pesquisar() {
  m_lista.clear();
  try {
    m_lista = TEmailDados(hub().VarnelRede).Lista(TipoLista, PadraoPesquisaLista(NomePesquisa->text()));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  const QSignalBlocker bloqueio(DbgLista);
  DbgLista->clear();
  DbgLista->setColumnCount(1);
  DbgLista->setHorizontalHeaderLabels(
      {TipoLista == QLatin1String("cliente") ? QStringLiteral("Nome Fantasia") : QStringLiteral("Nome")});
  DbgLista->setRowCount(int(m_lista.size()));
  for (int i = 0; i < m_lista.size(); ++i) DbgLista->setItem(i, 0, new QTableWidgetItem(m_lista[i].Nome));
  DestacarTituloGrade(DbgLista, 0x800000, 0xFFFFFF, -1);
  if (!m_lista.isEmpty()) DbgLista->setCurrentCell(0, 0);
  Scroll();
}

void TFormInternet::Scroll() {
  const int linha = DbgLista->currentRow();
  const bool valida = linha >= 0 && linha < m_lista.size();
  DbEmail->setText(valida ? m_lista[linha].Email : QString());
  if (TipoLista != QLatin1String("cliente")) return;
  m_contatos.clear();
  if (valida) {
    try {
      m_contatos = TEmailDados(hub().VarnelRede).Contatos(m_lista[linha].Nome);
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    }
  }
  DbgContato->setRowCount(int(m_contatos.size()));
  for (int i = 0; i < m_contatos.size(); ++i) {
    DbgContato->setItem(i, 0, new QTableWidgetItem(m_contatos[i].Contato));
    DbgContato->setItem(i, 1, new QTableWidgetItem(m_contatos[i].Email));
  }
  DestacarTituloGrade(DbgContato, 0x800000, 0xFFFFFF, -1);
  if (!m_contatos.isEmpty()) DbgContato->setCurrentCell(0, 0);
}

void TFormInternet::TransfereClick(bool copia) { transferir(DbEmail->text(), copia); }

void TFormInternet::TransfereContatoClick(bool copia) {
  const int linha = DbgContato->currentRow();
  transferir(linha >= 0 && linha < m_contatos.size() ? m_contatos[linha].Email : QString(), copia);
}

void TFormInternet::transferir(const QString& endereco, bool copia) {
  if (endereco.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existe email para Transferir !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  QPlainTextEdit* alvo = copia ? Copia : Destino;
  alvo->setPlainText(AcrescentarEndereco(alvo->toPlainText(), endereco));
}

void TFormInternet::SaidaClick() {
  PnLista->hide();
  TFormProceda::FocaControle(Destino);
}

void TFormInternet::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape && PnLista->isVisible()) {
    SaidaClick();
    return;
  }
  if (evento->key() == Qt::Key_Escape && PnConexao->isVisible()) {
    SaidaConexaoClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// --- dial-up ----------------------------------------------------------------

void TFormInternet::montarConexao() {
  PnConexao = new QFrame(this);
  PnConexao->setObjectName(QStringLiteral("PnConexao"));
  PnConexao->setFrameShape(QFrame::Box);
  PnConexao->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnConexao);
  v->addWidget(new QLabel(QStringLiteral("Escolha como Conectar e Tecle ( Enter )"), PnConexao));
  ConexaoEncontrada = new QListWidget(PnConexao);
  ConexaoEncontrada->setObjectName(QStringLiteral("ConexaoEncontrada"));
  ConexaoEncontrada->installEventFilter(this);
  v->addWidget(ConexaoEncontrada, 1);
  SemConexao = new QLabel(QStringLiteral("Nenhuma conexão discada está disponível neste sistema."), PnConexao);
  SemConexao->setObjectName(QStringLiteral("SemConexao"));
  SemConexao->setWordWrap(true);
  v->addWidget(SemConexao);
  SaidaConexao = listaBotao(PnConexao, "SaidaConexao", QStringLiteral("Esc"));
  v->addWidget(SaidaConexao, 0, Qt::AlignRight);
  connect(SaidaConexao, &QPushButton::clicked, this, &TFormInternet::SaidaConexaoClick);
  connect(ConexaoEncontrada, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Conecte(item->text()); });
  PnConexao->resize(360, 240);
  PnConexao->hide();
}

void TFormInternet::SpeedButton1Click() {
  ConexaoEncontrada->clear();
  m_falhaDiscagem = false;
  ConexaoAtiva->setText(QStringLiteral("NAO"));
  for (const TConexaoDiscada& c : m_discagem->Ativas())
    if (StatusConectado(c.Status)) ConexaoAtiva->setText(QStringLiteral("SIM"));
  if (ConexaoAtiva->text() == QLatin1String("SIM")) {
    // The machine is online already: the message can go.
    Status->setText(QStringLiteral("Conectado."));
    return;
  }
  ConexaoEncontrada->addItems(m_discagem->Entradas());
  if (ConexaoEncontrada->count() > 0) ConexaoEncontrada->setCurrentRow(0);
  SemConexao->setVisible(ConexaoEncontrada->count() == 0);
  TFormProceda::CentralizaPainel(PnConexao, ConexaoEncontrada, width(), height(), true);
  PnConexao->raise();
}

void TFormInternet::Conecte(const QString& entrada) {
  if (entrada.isEmpty()) return;
  m_discouAqui = false;
  if (!m_discagem->Discar(entrada)) m_falhaDiscagem = true;
  if (m_falhaDiscagem) {
    ConexaoAtiva->setText(QStringLiteral("NAO"));
    m_discagem->Desligar();
    PnConexao->hide();
    MostrarMensagem(QStringLiteral("Não foi possível Conectar a Internet !!!"), kAtencao, QStringLiteral("ERRO"));
    return;
  }
  PnConexao->hide();
  if (ConexaoAtiva->text() == QLatin1String("NAO")) m_discouAqui = true;
}

void TFormInternet::SaidaConexaoClick() {
  PnConexao->hide();
  if (!PnEmail->isVisible()) close();
}

void TFormInternet::DesligarConexao() {
  if (!m_discouAqui) return;
  ConexaoAtiva->setText(QStringLiteral("NAO"));
  m_discagem->Desligar();
  m_discouAqui = false;
}
