/*
 * Runs the exchange of packages between head office and branches, and the capture of packages from
 * a local folder. A button fixes m_modo and the period panel follows; the branch's actions then
 * start at once, while the head office's first show a list whose action waits in m_confirmaLista.
 * Sending writes a zip into the "enviar" folder and starts the separate program ondara. Receiving
 * writes a marker file, starts ondara, waits for the marker to vanish and only then merges what
 * arrived. The three panels share one window, and mostrarPainel switches between them.
 */
#include "exchange/telas/autoria.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>

#include "exchange/dados/pacote_filial.h"
#include "exchange/dados/recepcao_matriz.h"
#include "exchange/regras/pacote_troca.h"
#include "platform/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/sql_valores.h"

namespace {

QPushButton* autoriaBotao(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setMinimumHeight(34);
  return b;
}

// A panel's "(Enter) Siga" and "(Esc) Saída" row.
void autoriaSigaSaida(QWidget* painel, QVBoxLayout* layout, const char* siga, const char* saida, QPushButton** btSiga,
                      QPushButton** btSaida) {
  // Created without a parent: addLayout below hands it to the panel's layout, which owns it from
  // then on.
  auto* linha = new QHBoxLayout;
  *btSiga = autoriaBotao(painel, siga, QStringLiteral("(Enter) Siga"));
  *btSaida = autoriaBotao(painel, saida, QStringLiteral("(Esc) Saída"));
  linha->addWidget(*btSiga);
  linha->addWidget(*btSaida);
  layout->addLayout(linha);
}

// Reads the fields of FormProceda afresh on each call, so a changed setting counts from the next
// use. Both codes are cut to 8 characters, and package names are built from the cut code:
// "ABCDEFGHIJ" gives "ABCDEFGH.zip". The values are matched to the struct by position.
TConfiguracaoTroca autoriaConfiguracao() {
  TFormProceda& p = *FormProceda;
  return {p.EnderecoFtp.Text, p.UsuarioFtp.Text, p.SenhaFTP.Text, p.FilialFTP.Text.left(8), p.MatrizFtp.Text.left(8)};
}

// Gives the date without the time, in the form the masked date fields take.
QString autoriaAgora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Hands out the starter function by reference, so another one can be put in its place. The default
// starts the program detached: true means that it was started, not that it finished, which is why
// the receiving methods wait on a marker file.
std::function<bool(const QString&, const QStringList&)>& TAutoria::IniciarOndara() {
  static std::function<bool(const QString&, const QStringList&)> iniciar = [](const QString& programa,
                                                                              const QStringList& argumentos) {
    return QProcess::startDetached(programa, argumentos);
  };
  return iniciar;
}

// The limit starts at 30 * 60 = 1800 seconds and is returned by reference so that it can be
// changed. esperarMarcador reads it on each pass, so a change also affects a wait under way.
int& TAutoria::TempoLimiteMarcadorSegundos() {
  static int segundos = 30 * 60;
  return segundos;
}

TAutoria::TAutoria(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("Autoria"));
  // Closing the window deletes it. MostraOndara switches this off, because it still reads the
  // result afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);

  PnOndara = new QWidget(this);
  PnOndara->setObjectName(QStringLiteral("PnOndara"));
  auto* lo = new QVBoxLayout(PnOndara);
  PgOndara = new QTabWidget(PnOndara);
  PgOndara->setObjectName(QStringLiteral("PgOndara"));
  // The pages are made without a parent; addTab further down gives them to the tab widget.
  PaginaMatriz = new QWidget;
  auto* lm = new QVBoxLayout(PaginaMatriz);
  BtMatrizEnviarFilial = autoriaBotao(PaginaMatriz, "BtMatrizEnviarFilial", QStringLiteral("Enviar Arquivos para Filial"));
  BtMatrizReceberFilial = autoriaBotao(PaginaMatriz, "BtMatrizReceberFilial", QStringLiteral("Receber dados das Filiais"));
  // The head office's page also carries the branch's two actions. BtOndara gives these buttons the
  // same modes as their twins on the branch page.
  BtFilialEnviarMatriz1 = autoriaBotao(PaginaMatriz, "BtFilialEnviarMatriz1", QStringLiteral("Enviar Movimento para Matriz"));
  BtFilialReceberMatriz1 = autoriaBotao(PaginaMatriz, "BtFilialReceberMatriz1", QStringLiteral("Receber dados da Matriz"));
  for (QPushButton* b : {BtMatrizEnviarFilial, BtMatrizReceberFilial, BtFilialEnviarMatriz1, BtFilialReceberMatriz1})
    lm->addWidget(b);
  PaginaFilial = new QWidget;
  auto* lf = new QVBoxLayout(PaginaFilial);
  BtFilialEnviarMatriz = autoriaBotao(PaginaFilial, "BtFilialEnviarMatriz", QStringLiteral("&1 - Enviar Movimento para Matriz"));
  BtFilialReceberMatriz = autoriaBotao(PaginaFilial, "BtFilialReceberMatriz", QStringLiteral("&2 - Receber dados da Matriz"));
  lf->addWidget(BtFilialEnviarMatriz);
  lf->addWidget(BtFilialReceberMatriz);
  lf->addStretch();
  PaginaCaptura = new QWidget;
  auto* lc = new QVBoxLayout(PaginaCaptura);
  auto* rotuloEmpresa = new QLabel(QStringLiteral("Empresa para Capturar"), PaginaCaptura);
  rotuloEmpresa->setObjectName(QStringLiteral("LbEmpresaWinchester"));
  CbEmpresaWinchester = new QComboBox(PaginaCaptura);
  CbEmpresaWinchester->setObjectName(QStringLiteral("CbEmpresaWinchester"));
  auto* linhaEmpresa = new QHBoxLayout;
  linhaEmpresa->addWidget(rotuloEmpresa);
  linhaEmpresa->addWidget(CbEmpresaWinchester, 1);
  lc->addLayout(linhaEmpresa);
  auto* linhaPeriodo = new QHBoxLayout;
  InicioWinchester = new QLineEdit(PaginaCaptura);
  InicioWinchester->setObjectName(QStringLiteral("InicioWinchester"));
  FimWinchester = new QLineEdit(PaginaCaptura);
  FimWinchester->setObjectName(QStringLiteral("FimWinchester"));
  linhaPeriodo->addWidget(new QLabel(QStringLiteral("Início"), PaginaCaptura));
  linhaPeriodo->addWidget(InicioWinchester);
  linhaPeriodo->addWidget(new QLabel(QStringLiteral("Fim"), PaginaCaptura));
  linhaPeriodo->addWidget(FimWinchester);
  lc->addLayout(linhaPeriodo);
  CbCaptura = new QListWidget(PaginaCaptura);
  CbCaptura->setObjectName(QStringLiteral("CbCaptura"));
  // The items get their tick state before itemChanged is connected below, so filling the list does
  // not set off the check of the captures.
  for (const TItemCaptura& i : ItensCaptura()) {
    auto* item = new QListWidgetItem(i.Item, CbCaptura);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  lc->addWidget(CbCaptura, 1);
  SigaCapturar = autoriaBotao(PaginaCaptura, "SigaCapturar", QStringLiteral("Siga"));
  lc->addWidget(SigaCapturar);
  for (QWidget* w : std::initializer_list<QWidget*>{InicioWinchester, FimWinchester, CbCaptura, CbEmpresaWinchester})
    w->installEventFilter(this);
  // With this mask an untouched field reads as "//" and not as an empty text, so testing for
  // emptiness would not find a missing date.
  for (QLineEdit* e : {InicioWinchester, FimWinchester}) e->setInputMask(QStringLiteral("99/99/9999"));
  // The connection is tied to the object m_fim.Contexto() gives and ends with it, so the handler
  // is not called once that object is gone, even if the list still signals.
  connect(CbCaptura, &QListWidget::itemChanged, m_fim.Contexto(), [this](QListWidgetItem* item) { CbCapturaClickCheck(item); });
  connect(SigaCapturar, &QPushButton::clicked, this, &TAutoria::CapturarWinchester);
  PgOndara->addTab(PaginaMatriz, QStringLiteral("1 - Pertinente a Matriz"));
  PgOndara->addTab(PaginaFilial, QStringLiteral("2 -  Pertinentes a Filial"));
  PgOndara->addTab(PaginaCaptura, QStringLiteral("3 - Capturar Hard Disk"));
  lo->addWidget(PgOndara);
  auto* rodape = new QHBoxLayout;
  Velox = new QCheckBox(QStringLiteral("&Usar Internet não Discada"), PnOndara);
  Velox->setObjectName(QStringLiteral("Velox"));
  OndaraSaida = autoriaBotao(PnOndara, "OndaraSaida", QStringLiteral("Esc"));
  OndaraSaida->setToolTip(QStringLiteral("Saída"));
  rodape->addWidget(Velox);
  rodape->addStretch();
  rodape->addWidget(OndaraSaida);
  lo->addLayout(rodape);
  PnOndara->setFixedSize(520, 300);

  PnPeriodo = new QWidget(this);
  PnPeriodo->setObjectName(QStringLiteral("PnPeriodo"));
  auto* lp = new QVBoxLayout(PnPeriodo);
  auto* datas = new QHBoxLayout;
  Inicio = new QLineEdit(PnPeriodo);
  Inicio->setObjectName(QStringLiteral("Inicio"));
  Fim = new QLineEdit(PnPeriodo);
  Fim->setObjectName(QStringLiteral("Fim"));
  for (QLineEdit* e : {Inicio, Fim}) {
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->installEventFilter(this);
  }
  datas->addWidget(new QLabel(QStringLiteral("Início"), PnPeriodo));
  datas->addWidget(Inicio);
  datas->addWidget(new QLabel(QStringLiteral("Fim"), PnPeriodo));
  datas->addWidget(Fim);
  lp->addLayout(datas);
  autoriaSigaSaida(PnPeriodo, lp, "SigaPeriodo", "SaidaPeriodo", &SigaPeriodo, &SaidaPeriodo);
  PnPeriodo->setFixedSize(420, 110);

  PnFilial = new QWidget(this);
  PnFilial->setObjectName(QStringLiteral("PnFilial"));
  auto* lfi = new QVBoxLayout(PnFilial);
  BoxFilial = new QListWidget(PnFilial);
  BoxFilial->setObjectName(QStringLiteral("BoxFilial"));
  BoxFilial->setSortingEnabled(true);
  BoxFilial->installEventFilter(this);
  lfi->addWidget(BoxFilial);
  autoriaSigaSaida(PnFilial, lfi, "EscolhaSiga", "SaidaFilial", &EscolhaSiga, &SaidaFilial);
  PnFilial->setFixedSize(360, 320);

  // The three panels lie in one layout, but mostrarPainel shows one at a time and takes the
  // window's size from it. That is why each panel has a fixed size.
  raiz->addWidget(PnOndara);
  raiz->addWidget(PnPeriodo);
  raiz->addWidget(PnFilial);
  PnPeriodo->hide();
  PnFilial->hide();

  // The lambda keeps the button itself, since BtOndara tells the mode from which button was
  // pressed.
  for (QPushButton* b : {BtMatrizEnviarFilial, BtMatrizReceberFilial, BtFilialEnviarMatriz1, BtFilialReceberMatriz1,
                         BtFilialEnviarMatriz, BtFilialReceberMatriz})
    connect(b, &QPushButton::clicked, this, [this, b] { BtOndara(b); });
  connect(OndaraSaida, &QPushButton::clicked, this, &QDialog::close);
  connect(SigaPeriodo, &QPushButton::clicked, this, &TAutoria::SigaPeriodoClick);
  connect(SaidaPeriodo, &QPushButton::clicked, this, &TAutoria::SaidaPeriodoClick);
  connect(SaidaFilial, &QPushButton::clicked, this, &TAutoria::SaidaPeriodoClick);
  // The same list panel serves for choosing branches and for choosing file groups. The action is
  // looked up at the click, so the button runs whatever EscolheFilial or EscolheArquivo stored
  // last.
  connect(EscolhaSiga, &QPushButton::clicked, this, [this] {
    if (m_confirmaLista) m_confirmaLista();
  });
  // The global points to the newest window. The destructor and closeEvent clear it only while it
  // still points to their own window.
  Autoria = this;
}

// The path ends in a slash, and callers append a file name directly: "enviar" gives the program
// folder followed by "/internet/enviar/".
QString TAutoria::pastaTroca(const char* qual) const {
  return FormProceda->PastaPrograma() + QStringLiteral("/internet/") + QString::fromLatin1(qual) + QLatin1Char('/');
}

void TAutoria::mostrarPainel(QWidget* painel) {
  for (QWidget* w : {PnOndara, PnPeriodo, PnFilial}) w->setVisible(w == painel);
  // The period panel of 420 x 110 makes a window of 420 x 130. Setting both sizes also undoes the
  // setFixedHeight(0) with which the long runs fold the window up.
  setFixedSize(painel->width(), painel->height() + 20);
  if (const QScreen* tela = screen()) {
    const QRect r = tela->availableGeometry();
    // Centred on the free area of the screen: on one 1920 wide starting at 0, a window of 420 is
    // placed at x = 750.
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
}

void TAutoria::Abrir(const QString& modo) {
  // Opening the window empties both FTP folders, so no package of an earlier session is left
  // there. The "local" folder, from which the captures are read, is not touched.
  for (const char* pasta : {"enviar", "recebido"}) {
    QDir d(pastaTroca(pasta));
    // Creates the folder itself with any missing parents, so the first run finds it in place.
    d.mkpath(QStringLiteral("."));
    for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
  }
  m_resultado = false;
  mostrarPainel(PnOndara);
  // The tab numbers follow the order of the addTab calls in the constructor. A mode hides only the
  // other side's page, and the capture page stays within reach.
  if (modo == QLatin1String("FILIAL")) {
    PgOndara->setTabVisible(0, false);
    PgOndara->setCurrentIndex(1);
  } else if (modo == QLatin1String("MATRIZ")) {
    PgOndara->setTabVisible(1, false);
    PgOndara->setCurrentIndex(0);
  }
  Velox->show();
  if (modo == QLatin1String("LOCAL")) {
    // The companies to choose from in a multi-company installation.
    const bool varias = FormProceda->MultiEmpresa.Text == QLatin1String("S");
    CbEmpresaWinchester->clear();
    if (varias) {
      try {
        TConsulta q(&FormProceda->VarnelRede);
        q.SetSQL(QStringLiteral("select Descricao from empresa order by Descricao"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) CbEmpresaWinchester->addItem(q.Fields(0).AsString());
      } catch (const ErroBanco&) {
        // no list: the company cannot be chosen, and the run says so
      }
      // A combo box selects its first entry by itself when it is filled. Clearing the choice makes
      // the user name a company, and CapturarWinchester refuses to run without one.
      CbEmpresaWinchester->setCurrentIndex(-1);
    }
    CbEmpresaWinchester->setVisible(varias);
    PaginaCaptura->findChild<QLabel*>(QStringLiteral("LbEmpresaWinchester"))->setVisible(varias);
    // The working date set in FormProceda comes first; the computer's date is used only when that
    // field is empty.
    const QString hoje = FormProceda->DataBase.Text.isEmpty() ? autoriaAgora() : FormProceda->DataBase.Text;
    InicioWinchester->setText(hoje);
    FimWinchester->setText(hoje);
    // The capture page needs more height, and since mostrarPainel takes the window's size from the
    // panel, it has to run again after this change.
    PnOndara->setFixedSize(520, 470);
    mostrarPainel(PnOndara);
    Velox->hide();
    PgOndara->setTabVisible(0, false);
    PgOndara->setTabVisible(1, false);
    PgOndara->setCurrentIndex(2);
    setWindowTitle(QStringLiteral("Capturar Dados"));
  } else {
    setWindowTitle(QStringLiteral("Capturar Dados FTP"));
  }
  show();
  activateWindow();
  // The focus is set after show() because isVisible(), which decides below between company and
  // start date, is false for a widget whose window is not shown yet.
  if (modo == QLatin1String("FILIAL")) TFormProceda::FocaControle(BtFilialEnviarMatriz);
  else if (modo == QLatin1String("MATRIZ")) TFormProceda::FocaControle(BtMatrizEnviarFilial);
  else if (modo == QLatin1String("LOCAL")) {
    TFormProceda::FocaControle(CbEmpresaWinchester->isVisible() ? static_cast<QWidget*>(CbEmpresaWinchester)
                                                               : InicioWinchester);
    InicioWinchester->setCursorPosition(0);
  }
}

void TAutoria::CbCapturaClickCheck(QListWidgetItem*) {
  // Unticking an item further down signals itemChanged again and would call this method from
  // within itself; m_checando stops that.
  if (m_checando) return;
  QStringList marcados;
  for (int i = 0; i < CbCaptura->count(); ++i)
    if (CbCaptura->item(i)->checkState() == Qt::Checked) marcados << CbCaptura->item(i)->text();
  const QString pasta = pastaTroca("local");
  // ChecarCaptura gets the ticked names, the folder, the log table belonging to the start date and
  // a way to ask whether a package is there. It answers with messages and with the names that may
  // stay ticked.
  const TChecagemCaptura c = ChecarCaptura(marcados, pasta, TabelaLogCaptura(InicioWinchester->text()),
                                           [&](const QString& pacote) { return !ArquivoSemCaixa(pasta, pacote).isEmpty(); });
  for (const QString& m : c.Mensagens)
    MostrarMensagem(m, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  m_checando = true;
  // Names missing from c.Marcados lose their tick; nothing is ticked here.
  for (int i = 0; i < CbCaptura->count(); ++i)
    if (!c.Marcados.contains(CbCaptura->item(i)->text())) CbCaptura->item(i)->setCheckState(Qt::Unchecked);
  m_checando = false;
}

void TAutoria::CapturarWinchester() {
  TFormProceda& p = *FormProceda;
  try {
    // An EAbort from either check ends the method with the window still open, so the date can be
    // corrected and the run started again.
    TFormProceda::VerificaData(InicioWinchester->text(), QStringLiteral("a data de Início "), InicioWinchester);
    TFormProceda::VerificaData(FimWinchester->text(), QStringLiteral("a data Fim "), FimWinchester);
  } catch (const EAbort&) {
    return;
  }
  if (CbEmpresaWinchester->isVisible() && CbEmpresaWinchester->currentText().trimmed().isEmpty()) {
    MostrarMensagem(QStringLiteral("Defina a Empresa a Capturar !!!"), kAtencao, QStringLiteral("ERRO"), 0,
                    CorMensagem::Vermelho);
    TFormProceda::FocaControle(CbEmpresaWinchester);
    return;
  }
  // A single-company installation's rows carry its own company.
  const QString empresa =
      CbEmpresaWinchester->isVisible() ? CbEmpresaWinchester->currentText() : p.EmpresaPadrao.Text;
  QStringList marcados;
  for (int i = 0; i < CbCaptura->count(); ++i)
    if (CbCaptura->item(i)->checkState() == Qt::Checked) marcados << CbCaptura->item(i)->text();
  const QString inicio = InicioWinchester->text(), fim = FimWinchester->text();
  const QString tabelaLog = TabelaLogCaptura(inicio);
  const QString operacao = QStringLiteral("Capturar HD");
  // Folds the window up for the run; it closes at the end, so the height is not restored.
  setFixedHeight(0);
  QElapsedTimer total;
  total.start();
  bool falhou = false;
  // The items run in the order of OrdemCaptura, whatever their order in the list. Each name there
  // must have an entry that ItemCaptura finds, since its result is dereferenced at once.
  for (const QString& nome : OrdemCaptura()) {
    if (!marcados.contains(nome)) continue;
    const TItemCaptura& item = *ItemCaptura(nome);
    p.Aviso(AvisoDoItem(item, tabelaLog));
    TResultadoCapturaLocal r;
    try {
      r = CapturarItem({pastaTroca("local"), empresa, inicio, fim}, nome);
    } catch (const ErroBanco& e) {
      p.Aviso(QString());
      falhou = true;
      const QString texto = QStringLiteral("[") + nome + QStringLiteral("] da empresa [") + empresa +
                            QStringLiteral("] não foi capturado; nada dele foi gravado. ") + e.Mensagem;
      p.RegistraLog(operacao, texto);
      MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
      continue;
    }
    p.Aviso(QString());
    for (const QString& linha : std::as_const(r.Log)) p.RegistraLog(operacao, linha);
    using E = TResultadoRecepcao::Estado;
    // Files go once their package was merged, had been merged before or was empty. A refused
    // package that is not empty keeps its files.
    if (r.Situacao == E::Recebido || r.Situacao == E::JaRecebido || r.Vazio)
      for (const QString& arquivo : std::as_const(r.Arquivos)) QFile::remove(arquivo);
    // Emptiness is tested before the state, so an empty item does not count as a failure. A
    // message appears only when VazioDoItem has a text for it.
    if (r.Vazio) {
      if (const QString texto = VazioDoItem(item, tabelaLog, empresa); !texto.isEmpty())
        MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    } else if (r.Situacao == E::JaRecebido) {
      falhou = true;
      const QString texto = QStringLiteral("O pacote de [") + nome + QStringLiteral("] [") + r.Pacote +
                            QStringLiteral("] já foi capturado e não será capturado outra vez.");
      p.RegistraLog(operacao, texto);
      MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
    } else if (r.Situacao == E::Recusado) {
      falhou = true;
      p.RegistraLog(operacao, r.Motivo);
      MostrarMensagem(r.Motivo, kAtencao, QStringLiteral("ERRO"));
    } else if (!r.Falhas.isEmpty()) {
      falhou = true;
      MostrarMensagem(QStringLiteral("[") + nome + QStringLiteral("] não foi capturado: ") +
                          r.Falhas.join(QStringLiteral("; ")),
                      kAtencao, QStringLiteral("ERRO"));
    }
  }
  const QString duracao = RotinasData::SegundosParaHora(total.elapsed() / 1000);
  if (falhou) {
    MostrarMensagem(QStringLiteral("Captura concluída com falhas, verifique o Log (Capturar HD). Duracao = ") + duracao +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  } else {
    MostrarMensagem(QStringLiteral("Captura concluída com Sucesso Duracao = ") + duracao + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    // Set only after a run without failures; MostraOndara returns it to its caller.
    m_resultado = true;
  }
  close();
}

bool TAutoria::MostraOndara(const QString& modo) {
  // The close at the end of a run must not delete the window, since m_resultado is read after the
  // modal run. Deletion is asked for at the end instead, so the window must not be used once this
  // method has returned.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Abrir(modo);
  ExecutarModal(static_cast<QDialog&>(*this));
  const bool r = m_resultado;
  // Off the screen before its deletion is asked: a modal run ended by
  // another road than the window's hiding leaves nothing shown to close.
  hide();
  deleteLater();
  return r;
}

void TAutoria::BtOndara(QPushButton* botao) {
  // Kept as text until iniciarOndara turns it into a yes or no for the program's arguments. A
  // later change of the box counts only from the next button press.
  m_conexao = Velox->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO");
  // Checked before the period is asked, so that an incomplete FTP configuration stops the exchange
  // before any file is made or deleted.
  if (!ConfiguracaoTrocaCompleta(autoriaConfiguracao())) {
    MostrarMensagem(QString::fromUtf8(kMensagemFaltaConfiguracao), QStringLiteral("Falta de Configuração"),
                    QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return;
  }
  if (botao == BtMatrizEnviarFilial) m_modo = QString::fromLatin1(kModoMatrizEnviar);
  else if (botao == BtMatrizReceberFilial) m_modo = QString::fromLatin1(kModoMatrizReceber);
  else if (botao == BtFilialEnviarMatriz || botao == BtFilialEnviarMatriz1) m_modo = QString::fromLatin1(kModoFilialEnviar);
  else m_modo = QString::fromLatin1(kModoFilialReceber);
  MostraPeriodo();
}

void TAutoria::MostraPeriodo() {
  setWindowTitle(QStringLiteral("Defina o Período"));
  const QString hoje = FormProceda->DataBase.Text.isEmpty() ? autoriaAgora() : FormProceda->DataBase.Text;
  // Both fields start on the same day, so an exchange for that single day needs only Enter in each
  // of them.
  Inicio->setText(hoje);
  Fim->setText(hoje);
  mostrarPainel(PnPeriodo);
  TFormProceda::FocaControle(Inicio);
  Inicio->setCursorPosition(0);
}

void TAutoria::SigaPeriodoClick() {
  PnPeriodo->hide();
  // The branch's modes run straight away. The head office's go through a list first, and their
  // real work starts from m_confirmaLista.
  if (m_modo == QLatin1String(kModoFilialEnviar)) FilialEnviarMatriz();
  else if (m_modo == QLatin1String(kModoMatrizEnviar)) EscolheArquivo();
  else if (m_modo == QLatin1String(kModoFilialReceber)) FilialReceberMatriz();
  else EscolheFilial();
}

void TAutoria::SaidaPeriodoClick() {
  // Serves the exit of both the period and the list panel. The title goes back to the FTP one,
  // except when no mode was chosen yet or the capture page is current; then it stays as it is.
  setWindowTitle(m_modo.isEmpty() || PgOndara->currentIndex() == 2 ? windowTitle() : QStringLiteral("Capturar Dados FTP"));
  mostrarPainel(PnOndara);
}

void TAutoria::EscolheFilial() {
  // Stored before the panel is shown, so that Enter or the button cannot run the action left by an
  // earlier list.
  m_confirmaLista = [this] { MatrizReceberFilial(); };
  QStringList empresas;
  try {
    TConsulta q(&FormProceda->Tmp);
    q.SetSQL(QStringLiteral("select * from empresav order by descricao"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) empresas << q.FieldByName(QStringLiteral("Descricao")).AsString();
  } catch (const ErroBanco&) {
    // no list of companies: one empty entry, as for an empty list
  }
  BoxFilial->clear();
  // EscolheArquivo switches the sorting off on this same list, so it has to be switched on again
  // here.
  BoxFilial->setSortingEnabled(true);
  for (const QString& f : FiliaisDaRecepcao(empresas, autoriaConfiguracao().Matriz)) {
    auto* item = new QListWidgetItem(f, BoxFilial);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // All branches start ticked and the user takes off those not wanted. MatrizReceberFilial drops
    // an empty entry, so a list without companies ends in its message that none was chosen.
    item->setCheckState(Qt::Checked);
  }
  mostrarPainel(PnFilial);
  BoxFilial->setCurrentRow(0);
  TFormProceda::FocaControle(BoxFilial);
}

void TAutoria::EscolheArquivo() {
  setWindowTitle(QStringLiteral("Escolha os Arquivos"));
  m_confirmaLista = [this] { MatrizEnviarFilial(); };
  // Switched off before the filling, so the groups keep the order of GruposEnvioMatriz.
  BoxFilial->setSortingEnabled(false);
  BoxFilial->clear();
  for (const QString& g : GruposEnvioMatriz()) {
    // MatrizEnviarFilial finds its groups by the exact text of these items, so the names here and
    // in GruposPacoteMatriz have to agree. A group without a matching item is not sent.
    auto* item = new QListWidgetItem(g, BoxFilial);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(g == QLatin1String("Estoque") ? Qt::Checked : Qt::Unchecked);
  }
  mostrarPainel(PnFilial);
  BoxFilial->setCurrentRow(0);
  TFormProceda::FocaControle(BoxFilial);
}

void TAutoria::LimparDiretorio() {
  // Packages left half-written by an earlier run.
  QDir d(pastaTroca("enviar"));
  // Only the unfinished "*.parcial" files of the "enviar" folder go; finished packages and the
  // "recebido" folder are left alone.
  for (const QString& f : d.entryList({QStringLiteral("*.parcial")}, QDir::Files)) d.remove(f);
}

// Differs from the static IniciarOndara only in its first letter: this one finds the program,
// builds its arguments from the current configuration and calls the other. It returns whether the
// program could be started.
bool TAutoria::iniciarOndara(const QString& modo, const QString& pasta, const QString& arquivo) {
  const QString programa = ArquivoSemCaixa(FormProceda->PastaPrograma(), QStringLiteral("ondara"));
  // When the lookup finds no such file, the plain path is tried all the same, and a failed start
  // then shows in the return value.
  return IniciarOndara()(programa.isEmpty() ? FormProceda->PastaPrograma() + QStringLiteral("/ondara") : programa,
                         ArgumentosOndara(modo, autoriaConfiguracao(), pasta, arquivo,
                                          m_conexao == QLatin1String("SIM")));
}

// Shared by both senders. True means that the zip was written, and only then do they start the
// transfer; on a failure the user has already been told.
bool TAutoria::montarEGravar(const std::function<void(TPacoteFilial&)>& montar, bool perguntarVendas,
                             const QString& aviso, const QString& destino, const QString& arquivo) {
  TFormProceda& p = *FormProceda;
  p.Aviso(aviso);
  TPacoteFilial pacote(p.VarnelRede);
  try {
    montar(pacote);
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    MostrarMensagem(QStringLiteral("Não foi possível ler os arquivos para ") + destino + QStringLiteral(": ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  p.Aviso(QString());
  // Asked after the reading, because the number of documents is known only then. Only the answer
  // "NAO" stops the sending; any other lets a package without sales go out.
  if (perguntarVendas && pacote.Documentos() == 0 &&
      MostrarMensagem(QStringLiteral("Não existe Movimento no Arquivo de Vendas, Gostaria de Enviar o Arquivo para a "
                                     "Matriz em Branco?"),
                      kAtencao, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("NAO"))
    return false;
  p.Aviso(QStringLiteral("Comprimindo Arquivos"));
  // The head of the package names the sender, the mode and the period typed. The identifier is new
  // for each package, so two packages of the same period can be told apart.
  const TManifestoPacote cabecalho{autoriaConfiguracao().Filial, m_modo, Inicio->text(), Fim->text(),
                                   QUuid::createUuid().toString(QUuid::WithoutBraces), {}};
  QString erro;
  const bool gravou = pacote.Gravar(pastaTroca("enviar") + arquivo, cabecalho, &erro);
  p.Aviso(QString());
  if (!gravou)
    MostrarMensagem(QStringLiteral("Não foi possível gravar o pacote para ") + destino + QStringLiteral(": ") + erro,
                    kAtencao, QStringLiteral("ERRO"));
  return gravou;
}

void TAutoria::FilialEnviarMatriz() {
  LimparDiretorio();
  const QString filial = autoriaConfiguracao().Filial;
  // The log table is chosen by the month of the working date, not by the period typed. A working
  // date that is empty or unreadable falls back to today.
  QDate trabalho = QDate::fromString(FormProceda->DataBase.Text, QStringLiteral("dd/MM/yyyy"));
  if (!trabalho.isValid()) trabalho = QDate::currentDate();
  const QString arquivo = filial + QStringLiteral(".zip");
  // The lambda holds references to local variables, which is sound because montarEGravar calls it
  // before returning.
  if (montarEGravar(
          [&](TPacoteFilial& pacote) {
            pacote.Montar(filial, Inicio->text(), Fim->text(), TNucleoDados::TabelaLogDoMes(trabalho));
          },
          true, QStringLiteral("Criando Arquivos que serão Enviados para Matriz"), QStringLiteral("a Matriz"),
          arquivo))
    iniciarOndara(m_modo, pastaTroca("enviar"), arquivo);
  // Closes whether or not a package was made. ondara runs on its own, so the transfer does not
  // depend on this window.
  close();
}

void TAutoria::MatrizEnviarFilial() {
  LimparDiretorio();
  setFixedHeight(0);
  QStringList tabelas;
  QString tags;
  // Collects the tables of the ticked groups for the package, and their tags for the log entry.
  for (const TGrupoMatriz& g : GruposPacoteMatriz()) {
    const QList<QListWidgetItem*> itens = BoxFilial->findItems(g.Item, Qt::MatchExactly);
    if (itens.isEmpty() || itens.first()->checkState() != Qt::Checked) continue;
    tabelas << g.Tabelas;
    tags += g.Tag;
  }
  // At the head office the Filial setting holds its own code. The branches look for this zip under
  // what they keep as Matriz, so the two settings must agree.
  const QString arquivo = autoriaConfiguracao().Filial + QStringLiteral(".zip");
  // An earlier package of the same name goes first, so that it is not left there when this run
  // writes none.
  QFile::remove(pastaTroca("enviar") + arquivo);
  if (tabelas.isEmpty()) {
    // Nothing to send: no package, and no program started for one.
    MostrarMensagem(QStringLiteral("Nenhum grupo de arquivos foi escolhido; nada foi enviado para as Filiais."),
                    kAtencao, QStringLiteral("ERRO"));
    close();
    return;
  }
  if (montarEGravar([&](TPacoteFilial& pacote) { pacote.MontarMatriz(tabelas, Inicio->text(), Fim->text()); },
                    tabelas.contains(QStringLiteral("venda")),
                    QStringLiteral("Criando Arquivos que serão Enviados para Filiais"), QStringLiteral("as Filiais"),
                    arquivo)) {
    // Written before the program is started, so the entry records what was to be sent and not that
    // it arrived.
    FormProceda->RegistraLog(QStringLiteral("Matriz Enviar"), QStringLiteral("Enviando Início=") + Inicio->text() +
                                                                  QStringLiteral(" Fim=") + Fim->text() +
                                                                  QStringLiteral(" Arquivos FTP ") + tags);
    iniciarOndara(m_modo, pastaTroca("enviar"), arquivo);
  }
  close();
}

void TAutoria::FilialReceberMatriz() {
  TFormProceda& p = *FormProceda;
  LimparDiretorio();
  setFixedHeight(0);
  const TConfiguracaoTroca c = autoriaConfiguracao();
  const QString recebido = pastaTroca("recebido");
  // More than one file may answer to this name, so the lookup is repeated until none is left. A
  // file that cannot be removed also ends the loop, which would otherwise find it for ever.
  while (true) {
    const QString velho = ArquivoSemCaixa(recebido, c.Matriz + QStringLiteral(".zip"));
    if (velho.isEmpty() || !QFile::remove(velho)) break;
  }
  // The marker must exist before ondara is started: esperarMarcador takes a missing marker as the
  // end of the transfer and would return at once.
  const QString marcador = recebido + c.Matriz + QStringLiteral(".db");
  {
    QFile m(marcador);
    if (m.open(QIODevice::WriteOnly)) m.write("\r\n");
  }
  // When the program does not start, nobody else would remove the marker. Removing it here ends
  // the wait at once, and the missing package is then reported below.
  if (!iniciarOndara(m_modo, recebido, c.Matriz.toLower() + QStringLiteral(".zip"))) QFile::remove(marcador);
  if (!esperarMarcador(marcador)) {
    close();
    return;
  }
  // A vanished marker says only that the program is done, not that it brought anything, so the
  // package itself has to be looked for.
  const QString pacote = ArquivoSemCaixa(recebido, c.Matriz + QStringLiteral(".zip"));
  if (pacote.isEmpty()) {
    // Which file was looked for and where: the head office names its
    // package by its own code, which the branch keeps as the head office's.
    MostrarMensagem(QStringLiteral("Operação mal Sucedida, Tente Outra Vez. O pacote [") + c.Matriz.toLower() +
                        QStringLiteral(".zip] não veio do FTP [") + c.Endereco + QStringLiteral("] para a pasta [") +
                        recebido +
                        QStringLiteral("]: a Matriz o envia com o nome dela («Nome da Empresa Filial» na Matriz), "
                                       "que aqui é «Nome da Empresa Matriz»."),
                    kAtencao, QStringLiteral("ERRO"));
    close();
    return;
  }
  p.Aviso(QStringLiteral("Descompactando Arquivos Recebidos"));
  TResultadoRecepcao r;
  try {
    r = ReceberPacoteMatriz({pacote, c.Filial, c.Matriz});
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    p.RegistraLog(QStringLiteral("Filial Receber"), QStringLiteral("Pacote da Matriz não incorporado: ") + e.Mensagem);
    MostrarMensagem(QStringLiteral("Os dados da Matriz não foram incorporados; nada deles foi gravado. ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    close();
    return;
  }
  p.Aviso(QString());
  using E = TResultadoRecepcao::Estado;
  // Removed once its data is in the database, now or from an earlier run; a refused package stays.
  if (r.Situacao == E::Recebido || r.Situacao == E::JaRecebido) QFile::remove(pacote);
  for (const QString& falha : std::as_const(r.Falhas)) p.RegistraLog(QStringLiteral("Filial Receber"), falha);
  if (r.Situacao == E::Recebido) {
    // value(0) gives an empty text when the log has no lines, where an index would fail.
    p.RegistraLog(QStringLiteral("Filial Receber"), QStringLiteral("Filial Recebido FTP Início=") + Inicio->text() +
                                                         QStringLiteral(" Fim=") + Fim->text() +
                                                         QStringLiteral(" Arquivos=") + r.Log.value(0));
  }
  // A package can be merged and still bring failures, so both are tested. Those failures were
  // logged one by one above, which is why the text is logged here only for the other states.
  if (r.Situacao != E::Recebido || !r.Falhas.isEmpty()) {
    const QString texto = r.Situacao == E::JaRecebido
                              ? QStringLiteral("O pacote da Matriz [") + r.Pacote +
                                    QStringLiteral("] já foi incorporado e não será incorporado outra vez.")
                              : r.Situacao == E::Recusado ? r.Motivo
                                                           : QStringLiteral("Recepção dos Arquivos Vindo da Matriz com "
                                                                            "falhas: ") + r.Falhas.join(QStringLiteral("; "));
    if (r.Situacao != E::Recebido) p.RegistraLog(QStringLiteral("Filial Receber"), texto);
    MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
    close();
    return;
  }
  MostrarMensagem(QStringLiteral("Sucesso na Recepção dos Arquivos Vindo da Matriz !!!"), kAtencao,
                  QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  // Reached only when the package was merged without failures. The file stays until Abrir next
  // empties the folder.
  QFile sucesso(recebido + QStringLiteral("Sucesso.db"));
  if (sucesso.open(QIODevice::WriteOnly)) sucesso.write("\r\n");
  close();
}

// Waits until the marker is gone and then returns true. After Esc or the time limit it removes the
// marker, tells the user and returns false, so the callers only have to close.
bool TAutoria::esperarMarcador(const QString& marcador) {
  QElapsedTimer relogio;
  relogio.start();
  m_cancelarEspera = false;
  m_esperando = true;
  // Filtering the whole application lets Esc be caught whatever widget has the focus. m_esperando
  // must be set first, since eventFilter uses it to tell the wait from ordinary typing.
  qApp->installEventFilter(this);
  // The default limit comes to 1,800,000 milliseconds; the product is taken in 64 bits so that a
  // long limit cannot overflow. Handling events in each pass keeps the window painted and lets the
  // Esc through.
  while (QFile::exists(marcador) && !m_cancelarEspera &&
         relogio.elapsed() < qint64(TempoLimiteMarcadorSegundos()) * 1000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    Esperar(50);
  }
  qApp->removeEventFilter(this);
  m_esperando = false;
  // The file decides, not the reason the loop ended: a transfer that finishes just as Esc is
  // pressed still counts as done.
  if (!QFile::exists(marcador)) return true;
  QFile::remove(marcador);
  MostrarMensagem(m_cancelarEspera
                      ? QStringLiteral("A espera pelo programa de transferência foi interrompida; nenhum dado foi "
                                       "incorporado.")
                      : QStringLiteral("O programa de transferência não terminou em %1 minutos; nenhum dado foi "
                                       "incorporado. Verifique a conexão e tente outra vez.")
                            .arg(TempoLimiteMarcadorSegundos() / 60),
                  kAtencao, QStringLiteral("ERRO"));
  return false;
}

void TAutoria::MatrizReceberFilial() {
  TFormProceda& p = *FormProceda;
  LimparDiretorio();
  // Here the log table follows the computer's date, whereas FilialEnviarMatriz goes by the working
  // date.
  const QString tabelaLog = TNucleoDados::TabelaLogDoMes(QDate::currentDate());
  QStringList filiais;
  for (int i = 0; i < BoxFilial->count(); ++i)
    if (BoxFilial->item(i)->checkState() == Qt::Checked) filiais << BoxFilial->item(i)->text();
  // Drops the empty entry the list holds when no companies could be read, so the check below
  // catches it.
  filiais.removeAll(QString());
  if (filiais.isEmpty()) {
    MostrarMensagem(QStringLiteral("Você não definiu a Empresa que vai receber os Dados Verifique."), kAtencao,
                    QStringLiteral("ERRO"));
    close();
    return;
  }
  // The work list: the ticked branches, each taken off once its package
  // was merged, so the list holds the branches still to do.
  ComEsquema([](TGenericoDb& g) { g.CriaLocEmpresaFtp(nullptr); });
  // Clears what an interrupted run may have left, so the table holds just the branches ticked now.
  ExecutaSqlLocal(QStringLiteral("delete from empresaftp"));
  for (const QString& x : std::as_const(filiais))
    ExecutaSqlLocalValores(QStringLiteral("insert into empresaftp (Descricao) values (:x)"), {{QStringLiteral("x"), x}});
  // Sorted in memory because the table is read with "order by Descricao", and the two first names
  // are compared further down.
  filiais.sort();
  setFixedHeight(0);
  const QString recebido = pastaTroca("recebido");
  const QString marcador = recebido + QStringLiteral("pravelo.db");
  {
    QFile m(marcador);
    // This marker also carries the branch names, one to a line: A and B give "A\nB\n". It is
    // waited on just like the one in FilialReceberMatriz.
    if (m.open(QIODevice::WriteOnly)) m.write(filiais.join(QLatin1Char('\n')).toUtf8() + '\n');
  }
  if (!iniciarOndara(m_modo, recebido, QStringLiteral("pravelo.zip"))) QFile::remove(marcador);
  if (!esperarMarcador(marcador)) {
    close();
    return;
  }
  QElapsedTimer total;
  total.start();
  bool falhou = false;
  // Gives the first name still in the table, or an empty text when the table is empty or cannot be
  // read. It moves on only because each pass deletes its own branch.
  const auto proximaFilial = [&]() -> QString {
    TConsulta lista;
    if (!p.AbreQuery(lista, &p.VarnelLocal, QStringLiteral("select Descricao from empresaftp order by Descricao"), false))
      return {};
    return lista.Eof() ? QString() : lista.Fields(0).AsString();
  };
  // A list the local database cannot keep: the branches ticked.
  const bool comLista = proximaFilial() == filiais.value(0);
  // The count of ticked branches limits the passes, so a row that cannot be deleted does not keep
  // the loop going for ever.
  for (int n = 0; n < filiais.size(); ++n) {
    const QString x = comLista ? proximaFilial() : filiais[n];
    if (x.isEmpty()) break;
    // Runs at the end of each pass, the continue after a database error included. The branch
    // leaves the list whatever became of its package, and the next pass gets another name.
    const auto tirarDaLista = qScopeGuard([&] {
      if (comLista) ExecutaSqlLocalValores(QStringLiteral("delete from empresaftp where Descricao=:x"), {{QStringLiteral("x"), x}});
    });
    const QString arquivo = ArquivoSemCaixa(recebido, x + QStringLiteral(".zip"));
    if (!arquivo.isEmpty()) p.Aviso(QStringLiteral("Descompactando Arquivos Recebidos"));
    TResultadoRecepcao r;
    try {
      // Called even when no file was found, with an empty path; the state it returns then decides
      // what is told.
      r = ReceberPacoteFilial({arquivo, x, Inicio->text(), Fim->text(), tabelaLog});
    } catch (const ErroBanco& e) {
      p.Aviso(QString());
      falhou = true;
      p.RegistraLog(QStringLiteral("Capturar Internet"),
                    QStringLiteral("Captura da Empresa=") + x + QStringLiteral(" não incorporada: ") + e.Mensagem);
      MostrarMensagem(QStringLiteral("O movimento da filial ") + x +
                          QStringLiteral(" não foi incorporado; nada dele foi gravado. ") + e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      continue;
    }
    p.Aviso(QString());
    for (const QString& linha : std::as_const(r.Log)) p.RegistraLog(QStringLiteral("Capturar Internet"), linha);
    using E = TResultadoRecepcao::Estado;
    if (r.Situacao == E::Recebido || r.Situacao == E::JaRecebido) QFile::remove(arquivo);
    // Failures inside a merged package also turn the closing message into the one that points to
    // the log.
    if (!r.Falhas.isEmpty()) falhou = true;
    if (r.Situacao == E::JaRecebido) {
      falhou = true;
      const QString texto = QStringLiteral("O pacote da filial ") + x + QStringLiteral(" [") + r.Pacote +
                            QStringLiteral("] já foi incorporado e não será incorporado outra vez.");
      p.RegistraLog(QStringLiteral("Capturar Internet"), texto);
      MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
    } else if (r.Situacao == E::Recusado) {
      falhou = true;
      p.RegistraLog(QStringLiteral("Capturar Internet"), QStringLiteral("Captura da Empresa=") + x + QLatin1Char(' ') + r.Motivo);
      MostrarMensagem(r.Motivo, kAtencao, QStringLiteral("ERRO"));
    }
  }
  const QString duracao = RotinasData::SegundosParaHora(total.elapsed() / 1000);
  if (falhou)
    MostrarMensagem(QStringLiteral("Captura Internet concluída com falhas, verifique o Log (Capturar Internet). "
                                   "Duracao = ") + duracao + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  else
    MostrarMensagem(QStringLiteral("Captura Internet concluída com Sucesso Duracao = ") + duracao + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  close();
}

bool TAutoria::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  // During the wait this filter sees the keys of the whole application. Keys other than Esc are
  // let through unchanged.
  if (m_esperando) {
    // Esc anywhere gives the wait for the exchange program up.
    if (tecla != Qt::Key_Escape) return false;
    m_cancelarEspera = true;
    return true;
  }
  if (objeto == CbEmpresaWinchester || objeto == InicioWinchester || objeto == FimWinchester || objeto == CbCaptura) {
    // Enter goes on: company, start, end, the list, and from the list the run.
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    if (objeto == CbCaptura) CapturarWinchester();
    else if (objeto == FimWinchester) TFormProceda::FocaControle(CbCaptura);
    else {
      // From the company Enter leads to the start date, and from there to the end date, with the
      // cursor on the first digit because the mask is typed over.
      QLineEdit* proximo = objeto == InicioWinchester ? FimWinchester : InicioWinchester;
      TFormProceda::FocaControle(proximo);
      proximo->setCursorPosition(0);
    }
    // Coming from the end date, the list gets a current row if it has none, so the arrows and the
    // space bar act at once. A row chosen before is kept.
    if (objeto == FimWinchester && CbCaptura->currentRow() < 0) CbCaptura->setCurrentRow(0);
    return true;
  }
  if (objeto != Inicio && objeto != Fim && objeto != BoxFilial) return QDialog::eventFilter(objeto, evento);
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (tecla == Qt::Key_Escape) {
    // In the period and list panels Esc leads back to the first panel. Returning true keeps the
    // key from the dialog, so it does not also close the window.
    SaidaPeriodoClick();
    return true;
  }
  if (!enter) return false;
  if (objeto == Inicio) {
    // The date is typed over from its first digit.
    TFormProceda::FocaControle(Fim);
    Fim->setCursorPosition(0);
  }
  else if (objeto == Fim) SigaPeriodoClick();
  else if (m_confirmaLista) m_confirmaLista();
  return true;
}

void TAutoria::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    // Esc closes only from the first panel. In the others it ends here, since passing it on would
    // let QDialog close the window.
    if (PnOndara->isVisible()) close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

TAutoria::~TAutoria() {
  // A newer window may have taken the global over, and its pointer must not be wiped by the end of
  // this one.
  if (Autoria == this) Autoria = nullptr;
}

void TAutoria::closeEvent(QCloseEvent* evento) {
  QApplication::restoreOverrideCursor();
  // Taking the notice down lets the loop run, which deletes the window when
  // its deletion was asked already: nothing of it runs after.
  const QPointer<TAutoria> viva(this);
  if (FormProceda) FormProceda->Aviso(QString());
  if (!viva) return;
  // Cleared at the closing already, because the deletion comes later or, under MostraOndara, not
  // from the closing at all. Until then the global would lead to a closed window.
  if (Autoria == this) Autoria = nullptr;
  QDialog::closeEvent(evento);
}
