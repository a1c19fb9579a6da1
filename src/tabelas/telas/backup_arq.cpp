#include "tabelas/telas/backup_arq.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/regras/calculo_expressao.h"
#include "tabelas/dados/backup_tabelas.h"

namespace {

QString comBarra(const QString& pasta) {
  const QString p = QDir::cleanPath(pasta);
  return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

QString apelido() { return AtalhosHub::apelido(); }

// The display date the hub keeps (the server's), or the machine's.
QDateTime dataHoraDisplay() {
  if (FormProceda) {
    FormProceda->AcertarDataHora();
    const QDateTime dh = QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (dh.isValid()) return dh;
  }
  return QDateTime::currentDateTime();
}

TBancosBackup bancosDoHub() {
  if (!FormProceda) return {};
  return {&FormProceda->VarnelRede, &FormProceda->VarnelLocal, &FormProceda->VarnelInternet};
}

// On a workstation: its local tables only, except for its supervisor,
// whose backup and restore both hold the shop's tables of the network
// database as well: a central server that runs no program of ours (a plain
// MariaDB server, a cluster) has no other machine that restores them, and a
// backup taken there is restored there.
bool soLocais() {
  return FormProceda &&
         SoTabelasLocais(FormProceda->IpLocal.Text, FormProceda->IpServidor.Text,
                         FormProceda->TipoUsuario.Text.trimmed().toUpper() == QLatin1String("SUPERVISOR"));
}

}  // namespace

TBackupArq::TBackupArq(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TBackupArq"));
  setWindowTitle(QStringLiteral("Backup / Restaura"));
  auto* raiz = new QVBoxLayout(this);
  auto* corpo = new QHBoxLayout;
  auto* esquerda = new QVBoxLayout;
  LbSelecione = new QLabel(QStringLiteral("Selecione os Arquivos"), this);
  LbSelecione->setObjectName(QStringLiteral("LbSelecione"));
  Box = new QListWidget(this);
  Box->setObjectName(QStringLiteral("Box"));
  LbSelecione->setBuddy(Box);
  Marcar = new QPushButton(QStringLiteral("Desmarcar Tudo"), this);
  Marcar->setObjectName(QStringLiteral("Marcar"));
  Marcar->setAutoDefault(false);
  esquerda->addWidget(LbSelecione);
  esquerda->addWidget(Box, 1);
  esquerda->addWidget(Marcar);
  auto* direita = new QVBoxLayout;
  LbDrive = new QLabel(QStringLiteral("Drive e o Diretório"), this);
  LbDrive->setObjectName(QStringLiteral("LbDrive"));
  Drive = new QComboBox(this);
  Drive->setObjectName(QStringLiteral("Drive"));
  LbDrive->setBuddy(Drive);
  LbDiretorio = new QLabel(this);
  LbDiretorio->setObjectName(QStringLiteral("LbDiretorio"));
  LbDiretorio->setWordWrap(true);
  Diretorio = new QListWidget(this);
  Diretorio->setObjectName(QStringLiteral("Diretorio"));
  Diretorio->setToolTip(QStringLiteral("Duplo Click para Abrir a Pasta"));
  ListaArquivo = new QTableWidget(0, 3, this);
  ListaArquivo->setObjectName(QStringLiteral("ListaArquivo"));
  ListaArquivo->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Data"), QStringLiteral("Tamanho")});
  ListaArquivo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListaArquivo->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListaArquivo->verticalHeader()->hide();
  ListaArquivo->setTabKeyNavigation(false);
  ListaArquivo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ListaArquivo->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  ListaArquivo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  direita->addWidget(LbDrive);
  direita->addWidget(Drive);
  direita->addWidget(LbDiretorio);
  direita->addWidget(Diretorio, 1);
  direita->addWidget(ListaArquivo, 1);
  corpo->addLayout(esquerda, 1);
  corpo->addLayout(direita, 1);
  raiz->addLayout(corpo, 1);
  auto* botoes = new QHBoxLayout;
  Reparar = new QCheckBox(QStringLiteral("Reparar Arquivo Local"), this);
  Reparar->setObjectName(QStringLiteral("Reparar"));
  Reparar->setChecked(true);
  botoes->addWidget(Reparar);
  botoes->addStretch();
  Siga = new QToolButton(this);
  Siga->setObjectName(QStringLiteral("Siga"));
  Siga->setText(QStringLiteral("&Siga"));
  Siga->setToolTip(QStringLiteral("Executar"));
  Esc = new QToolButton(this);
  Esc->setObjectName(QStringLiteral("Esc"));
  Esc->setText(QStringLiteral("Esc"));
  Esc->setToolTip(QStringLiteral("Saída"));
  for (QToolButton* b : {Siga, Esc}) {
    b->setMinimumWidth(72);
    botoes->addWidget(b);
  }
  raiz->addLayout(botoes);

  // The status panel floats over the lists while a run goes.
  PnStatus = new QFrame(this);
  PnStatus->setObjectName(QStringLiteral("PnStatus"));
  PnStatus->setFrameShape(QFrame::Panel);
  PnStatus->setFrameShadow(QFrame::Raised);
  PnStatus->setAutoFillBackground(true);
  auto* status = new QVBoxLayout(PnStatus);
  for (QLabel** l : {&LbStatusPasta, &LbCopiando, &LbPara, &LbReparando}) {
    *l = new QLabel(PnStatus);
    (*l)->setWordWrap(true);
    status->addWidget(*l);
  }
  Gauge = new QProgressBar(PnStatus);
  Gauge->setObjectName(QStringLiteral("Gauge"));
  status->addWidget(Gauge);
  PnStatus->hide();

  for (QWidget* w : std::initializer_list<QWidget*>{Box, Marcar, Drive, Diretorio, ListaArquivo, Reparar, Siga, Esc})
    w->installEventFilter(this);
  connect(Siga, &QToolButton::clicked, this, [this] { SigaClick(); });
  connect(Esc, &QToolButton::clicked, this, [this] {
    if (sairPermitido()) reject();
  });
  connect(Marcar, &QPushButton::clicked, this, [this] { MarcarClick(); });
  connect(Diretorio, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { abrirItemDiretorio(i); });
  connect(ListaArquivo, &QTableWidget::cellClicked, this, [this] { preencherArquivos(); });
  connect(Drive, &QComboBox::activated, this, [this](int i) { DriveChange(i); });
  resize(760, 540);
  LigarSocorro(this);
  if (FormProceda) FormProceda->RestauraBackup.Text = QStringLiteral("N");
}

void TBackupArq::BackupGenerico(int tipo, const QString& pastaPrograma) {
  m_tipo = tipo;
  m_pasta = QDir::cleanPath(pastaPrograma.isEmpty() ? QDir::currentPath() : pastaPrograma);
  LbDiretorio->clear();
  LbCopiando->clear();
  LbPara->clear();
  const QDateTime agora = dataHoraDisplay();
  m_dia = agora.date();
  // The drives: the volume of the program folder first, then every mounted
  // one (a removable medium is a mounted folder).
  m_driveLembrado = QStorageInfo(m_pasta).rootPath();
  Drive->clear();
  Drive->addItem(m_driveLembrado, m_driveLembrado);
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && Drive->findData(v.rootPath()) < 0) Drive->addItem(v.rootPath(), v.rootPath());
  Drive->setCurrentIndex(0);
  const QString dia = PastaBackupDoDia(m_pasta, m_dia);
  for (const QString& p : {dia, m_pasta + QStringLiteral("/tmp/copia")}) QDir().mkpath(p);

  const bool backup = tipo != 2;
  Reparar->setVisible(backup);
  switch (tipo) {
    case 2:
      setWindowTitle(QStringLiteral("Restaurar BackUp"));
      Marcar->setText(QStringLiteral("Marcar Tudo"));
      MudarPasta(m_pasta + QStringLiteral("/backup"));
      break;
    case 4:
      setWindowTitle(QStringLiteral("Capturar Dados de Empresa Remota"));
      montarBackup();
      Marcar->setText(QStringLiteral("Desmarcar Tudo"));
      MudarPasta(m_driveLembrado);
      LbDiretorio->setText(comBarra(m_pasta + QStringLiteral("/Emp")));
      break;
    default:
      setWindowTitle(tipo == 1 ? QStringLiteral("Backup de Arquivos") : QStringLiteral("Backup Automático de Arquivos"));
      montarBackup();
      Marcar->setText(QStringLiteral("Desmarcar Tudo"));
      MudarPasta(dia);
      break;
  }
  if (backup)
    for (int i = 0; i < Box->count(); ++i) Box->item(i)->setCheckState(Qt::Checked);
  Box->setCurrentRow(0);

  // Centred, as tall as the screen lets it be.
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
  resize(qMin(width(), area.width() - 16), qMin(height(), area.height() - 40));
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  Box->setFocus();
  // The automatic backups run at once.
  if (tipo == 3 || tipo == 6)
    QMetaObject::invokeMethod(this, [this] { SigaClick(); }, Qt::QueuedConnection);
  ExecutarModal(*this);
}

void TBackupArq::ocupado(bool sim) {
  Siga->setEnabled(!sim);
  Esc->setEnabled(!sim);
  if (sim) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LbStatusPasta->setText(QStringLiteral("Diretório: ") + m_escolhida);
    PnStatus->adjustSize();
    PnStatus->resize(qMax(PnStatus->width(), width() * 2 / 3), PnStatus->height());
    PnStatus->move((width() - PnStatus->width()) / 2, (height() - PnStatus->height()) / 2);
    PnStatus->raise();
    PnStatus->show();
  } else {
    QApplication::restoreOverrideCursor();
    PnStatus->hide();
  }
}

void TBackupArq::preencherBox() {
  Box->clear();
  for (const TLinhaBackup& l : m_oferta) {
    auto* item = new QListWidgetItem(l.Descricao, Box);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  LbSelecione->setText(QStringLiteral("Selecione os Arquivos Total = ") + QString::number(Box->count()));
}

void TBackupArq::montarBackup() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    m_oferta = OfertaDeBackup(bancosDoHub(), soLocais(), m_dia);
  } catch (const ErroBanco& e) {
    m_oferta.clear();
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ler as tabelas do banco de dados: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  preencherBox();
  QApplication::restoreOverrideCursor();
}

void TBackupArq::montarRestauro() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_oferta = OfertaDeRestauro(m_escolhida, soLocais(), m_dia);
  preencherBox();
  QApplication::restoreOverrideCursor();
}

void TBackupArq::MudarPasta(const QString& pasta) {
  m_lista = QDir::cleanPath(pasta);
  Diretorio->clear();
  QDir d(m_lista);
  if (!d.isRoot()) {
    auto* acima = new QListWidgetItem(QStringLiteral(".."), Diretorio);
    acima->setData(Qt::UserRole, QDir::cleanPath(m_lista + QStringLiteral("/..")));
  }
  for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    auto* item = new QListWidgetItem(sub, Diretorio);
    item->setData(Qt::UserRole, d.filePath(sub));
  }
  Diretorio->setCurrentRow(0);
  m_escolhida = comBarra(m_lista);
  LbDiretorio->setText(m_escolhida);
  preencherArquivos();
  if (modoRestauro()) montarRestauro();
}

void TBackupArq::abrirItemDiretorio(QListWidgetItem* item) {
  if (item) MudarPasta(item->data(Qt::UserRole).toString());
}

void TBackupArq::preencherArquivos() {
  ListaArquivo->setRowCount(0);
  const QFileInfoList zips = QDir(m_escolhida).entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
  ListaArquivo->setRowCount(int(zips.size()));
  for (int i = 0; i < int(zips.size()); ++i) {
    const QFileInfo& f = zips[i];
    ListaArquivo->setItem(i, 0, new QTableWidgetItem(f.fileName()));
    ListaArquivo->setItem(i, 1, new QTableWidgetItem(f.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    auto* tamanho = new QTableWidgetItem(FormatarComMascara(double(f.size()) / 1024.0, QStringLiteral("#,##0.00")) +
                                         QStringLiteral(" Kb"));
    tamanho->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListaArquivo->setItem(i, 2, tamanho);
  }
}

void TBackupArq::DriveChange(int indice) {
  const QString raiz = Drive->itemData(indice).toString();
  const QStorageInfo volume(raiz);
  if (!volume.isValid() || !volume.isReady() || !QDir(raiz).isReadable()) {
    MostrarMensagem(apelido() + QStringLiteral(", Eu não Consegui perceber o Disco no Drive ( ") + raiz.toUpper() +
                        QStringLiteral(" ), Verifique por Favor se existe Disco na Unidade escolhida, se existe um "
                                       "disco nesta unidade provavelmente está com defeito ou não formatado."),
                    kAtencao, QStringLiteral("OK"));
    Drive->setCurrentIndex(qMax(0, Drive->findData(m_driveLembrado)));
  }
  MudarPasta(Drive->currentData().toString());
}

void TBackupArq::MarcarClick() {
  const bool marcar = Marcar->text() == QLatin1String("Marcar Tudo");
  for (int i = 0; i < Box->count(); ++i) {
    const bool existe = !modoRestauro() ||
                        QFileInfo::exists(m_escolhida + m_oferta[size_t(i)].Tabela + QStringLiteral(".zip"));
    Box->item(i)->setCheckState(marcar && existe ? Qt::Checked : Qt::Unchecked);
  }
  Marcar->setText(marcar ? QStringLiteral("Desmarcar Tudo") : QStringLiteral("Marcar Tudo"));
}

std::vector<TLinhaBackup> TBackupArq::marcadas() const {
  std::vector<TLinhaBackup> r;
  for (int i = 0; i < Box->count() && i < int(m_oferta.size()); ++i)
    if (Box->item(i)->checkState() == Qt::Checked) r.push_back(m_oferta[size_t(i)]);
  return r;
}

QString TBackupArq::pastaTrabalho() const { return m_pasta + QStringLiteral("/tmp/copia"); }

void TBackupArq::mostrarErros(const QStringList& erros, const QString& inicio) {
  if (erros.isEmpty()) return;
  MostrarMensagem(apelido() + inicio + QStringLiteral("\n") + erros.join(QLatin1Char('\n')), kAtencao,
                  QStringLiteral("OK"));
}

void TBackupArq::SigaClick() {
  if (!Siga->isEnabled()) return;
  if (marcadas().empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existe arquivos selecionados, impossível continuar, operação não "
                                               "concluída !!!"),
                    QStringLiteral("Arquivo não Selecionado"), QStringLiteral("OK"));
    return;
  }
  if (LbDiretorio->text().isEmpty()) {
    MostrarMensagem(apelido() + (windowTitle() == QLatin1String("Backup de Arquivos")
                                     ? QStringLiteral(", Você precisa Escolher o Local de Destino do Backup !!!")
                                     : QStringLiteral(", Você precisa me Dizer onde estão os Arquivos que quer "
                                                      "Restaurar !!!")),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  if (m_tipo == 4) {
    if (MostrarMensagem(apelido() + QStringLiteral(", Você está realizando uma operação Considerada Perigosa, pois os "
                                                   "dados da Empresa Remota vão sobrepor os dados dos seus arquivos "
                                                   "atuais referentes a Ela também é necessário se você usa rede que "
                                                   "nenhum usuário esteja usando o Sitema, não há com o que se "
                                                   "preocupar desde que esteja certo do que vai fazer, portanto "
                                                   "confirma Capturar Empresa ?"),
                        QStringLiteral("Operação Perigosa"), QStringLiteral("ERRO1")) != QLatin1String("SIM"))
      return;
    executarCaptura();
    return;
  }
  if (modoRestauro()) {
    if (MostrarMensagem(apelido() + QStringLiteral(", Você está realizando uma operação Considerada Perigosa, pois os "
                                                   "dados do Back-up vão sobrepor os dados dos seus arquivos atuais, "
                                                   "não há com o que se preocupar desde que esteja certo do que vai "
                                                   "fazer, portanto confirma recuperação de Arquivos ?"),
                        QStringLiteral("Operação Perigosa"), QStringLiteral("ERRO1")) != QLatin1String("SIM"))
      return;
    executarRestauro();
    return;
  }
  executarBackup();
}

void TBackupArq::executarBackup() {
  const std::vector<TLinhaBackup> linhas = marcadas();
  ocupado(true);
  Gauge->setRange(0, int(linhas.size()));
  Gauge->setValue(0);
  const TResultadoBackup r =
      ExecutarBackup(bancosDoHub(), linhas, m_escolhida, pastaTrabalho(), Reparar->isVisible() && Reparar->isChecked(),
                     [&](int i, const QString& tabela) {
                       Gauge->setValue(i);
                       LbReparando->setText(Reparar->isChecked() ? QStringLiteral("Reparando:") + tabela : QString());
                       LbCopiando->setText(QStringLiteral("Copiando ") + tabela);
                       LbPara->setText(QStringLiteral("Para: ") + m_escolhida + tabela + QStringLiteral(".zip"));
                       QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                     });
  Gauge->setValue(int(linhas.size()));
  ocupado(false);
  if (!r.Feitas.isEmpty() && FormProceda) {
    // The moment the backup ran, kept by the workstation and by the hub.
    const QDateTime quando = dataHoraDisplay();
    try {
      RegistrarUltimoBackup(FormProceda->VarnelLocal, quando);
    } catch (const ErroBanco& e) {
      mostrarErros({e.Mensagem}, QStringLiteral(", a data do último backup não foi gravada:"));
    }
    FormProceda->DataHoraUltimoBackup.Text = quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  }
  mostrarErros(r.Erros, QStringLiteral(", Não foi possível fazer o backup de:"));
  Drive->setCurrentIndex(qMax(0, Drive->findData(m_driveLembrado)));
  Box->clear();
  m_oferta.clear();
  accept();
}

TResultadoBackup TBackupArq::carregarMarcadas() {
  const std::vector<TLinhaBackup> linhas = marcadas();
  ocupado(true);
  Gauge->setRange(0, int(linhas.size()));
  // A capture also loads each table's second archive.
  const auto carregar = m_tipo == 4 ? CapturarEmpresaRemota : ExecutarRestauro;
  const TResultadoBackup r =
      carregar(bancosDoHub(), linhas, m_escolhida, pastaTrabalho(), [&](int i, const QString& tabela) {
        Gauge->setValue(i);
        LbCopiando->setText(QStringLiteral("Restaurando ") + m_escolhida + tabela + QStringLiteral(".zip"));
        LbPara->setText(QStringLiteral("Para: ") + tabela);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      });
  Gauge->setValue(int(linhas.size()));
  ocupado(false);
  Box->clear();
  m_oferta.clear();
  return r;
}

void TBackupArq::executarCaptura() {
  mostrarErros(carregarMarcadas().Erros, QStringLiteral(", Não foi possível capturar:"));
  accept();
}

void TBackupArq::executarRestauro() {
  if (MostrarMensagem(apelido() + QStringLiteral(", Para Realizar a Restauração será necessário seguir os passos "
                                                 "abaixo: \n1 - Se vc está em Rede todos os usuários tem que sair do "
                                                 "sistema. \n2 - Ao final da Restauração o Sistema será desligado "
                                                 "automaticamente."),
                      kAtencao, QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  // The server keeps running: each table is loaded into it whole.
  if (FormProceda) FormProceda->DesligaTimers();
  const TResultadoBackup r = carregarMarcadas();
  Siga->setEnabled(false);
  Esc->setEnabled(false);
  mostrarErros(r.Erros, QStringLiteral(", Não foi possível restaurar:"));
  // The next start runs the version upgrade over what came back.
  QFile marcador(m_pasta + QStringLiteral("/restaura.txt"));
  if (marcador.open(QIODevice::WriteOnly | QIODevice::Truncate)) marcador.close();
  MostrarMensagem(apelido() + QStringLiteral(" O Sistema será Desligado agora, depois pode reativa-lo !!! Tecle (Enter)."),
                  kAtencao, QStringLiteral("ERRO"));
  EncerrarPrograma(0);
  accept();
}

bool TBackupArq::sairPermitido() const { return Esc->isEnabled(); }

void TBackupArq::reject() {
  if (sairPermitido()) QDialog::reject();
}

void TBackupArq::closeEvent(QCloseEvent* evento) {
  if (!sairPermitido() && result() != QDialog::Accepted) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

bool TBackupArq::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // A run in progress takes no keys.
    if (!Siga->isEnabled() && !Esc->isEnabled()) return true;
    if (objeto == Diretorio && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      abrirItemDiretorio(Diretorio->currentItem());
      return true;
    }
    if (objeto == Diretorio && k->key() == Qt::Key_Backspace && !QDir(m_lista).isRoot()) {
      MudarPasta(m_lista + QStringLiteral("/.."));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
