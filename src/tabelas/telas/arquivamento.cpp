#include "tabelas/telas/arquivamento.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/regras/arquivamento.h"

TArquivamento::TArquivamento(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TArquivamento"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* raiz = new QVBoxLayout(this);
  PeriodoHistorico = new QGroupBox(QStringLiteral(" Período Conclusão "), this);
  PeriodoHistorico->setObjectName(QStringLiteral("PeriodoHistorico"));
  auto* periodo = new QFormLayout(PeriodoHistorico);
  for (QLineEdit** e : {&HistoricoInicio, &HistoricoFim}) {
    *e = new QLineEdit(PeriodoHistorico);
    (*e)->setInputMask(QStringLiteral("99/99/9999"));
    (*e)->installEventFilter(this);
  }
  HistoricoInicio->setObjectName(QStringLiteral("HistoricoInicio"));
  HistoricoFim->setObjectName(QStringLiteral("HistoricoFim"));
  periodo->addRow(QStringLiteral("Início"), HistoricoInicio);
  periodo->addRow(QStringLiteral("Fim"), HistoricoFim);
  CbEmpresaHst = new QComboBox(PeriodoHistorico);
  CbEmpresaHst->setObjectName(QStringLiteral("CbEmpresaHst"));
  CbEmpresaHst->installEventFilter(this);
  periodo->addRow(QStringLiteral("Empresa"), CbEmpresaHst);
  raiz->addWidget(PeriodoHistorico);
  PageArquivar = new QTabWidget(this);
  PageArquivar->setObjectName(QStringLiteral("PageArquivar"));
  CkContas = lista(TiposArquivo(PaginaArquivo::Financeiro), "CkContas");
  CkMovimento = lista(TiposArquivo(PaginaArquivo::Estoque), "CkMovimento");
  CkCaixa = lista(TiposArquivo(PaginaArquivo::Caixa), "CkCaixa");
  CkProducao = lista(TiposArquivo(PaginaArquivo::Producao), "CkProducao");
  CkDental = lista(TiposArquivo(PaginaArquivo::Dental), "CkDental");
  PageArquivar->addTab(CkContas, QStringLiteral("Financeiro"));
  PageArquivar->addTab(CkMovimento, QStringLiteral("Estoque"));
  PageArquivar->addTab(CkCaixa, QStringLiteral("Caixa"));
  PageArquivar->addTab(CkProducao, QStringLiteral("Produção"));
  PageArquivar->addTab(CkDental, QStringLiteral("Dental"));
  raiz->addWidget(PageArquivar, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  SigaHistorico = new QToolButton(this);
  SigaHistorico->setObjectName(QStringLiteral("SigaHistorico"));
  SigaHistorico->setText(QStringLiteral("&Siga"));
  SigaHistorico->setToolTip(QStringLiteral("Executar"));
  SaidaHistorico = new QToolButton(this);
  SaidaHistorico->setObjectName(QStringLiteral("SaidaHistorico"));
  SaidaHistorico->setText(QStringLiteral("Esc"));
  SaidaHistorico->setToolTip(QStringLiteral("Saída"));
  for (QToolButton* b : {SigaHistorico, SaidaHistorico}) {
    b->setMinimumWidth(72);
    botoes->addWidget(b);
  }
  raiz->addLayout(botoes);
  connect(SigaHistorico, &QToolButton::clicked, this, [this] { SigaHistoricoClick(); });
  connect(SaidaHistorico, &QToolButton::clicked, this, &QDialog::reject);
  resize(420, 420);
}

QListWidget* TArquivamento::lista(const QStringList& itens, const char* nome) {
  auto* l = new QListWidget(this);
  l->setObjectName(QLatin1String(nome));
  for (const QString& t : itens) {
    auto* item = new QListWidgetItem(t, l);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  l->installEventFilter(this);
  return l;
}

bool TArquivamento::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(objeto)) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TArquivamento::MostraArquivarAtivar(int deslocamento, const QString& legenda) {
  setWindowTitle(legenda);
  CbEmpresaHst->clear();
  CbEmpresaHst->addItem(QStringLiteral(" "));
  const bool multiEmpresa = FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S");
  if (FormProceda && multiEmpresa) {
    TConsulta q;
    if (FormProceda->AbreQuery(q, &FormProceda->Tmp, QStringLiteral("select descricao from empresav order by descricao"),
                               false))
      for (q.First(); !q.Eof(); q.Next()) CbEmpresaHst->addItem(q.Fields(0).AsString());
  }
  // No choice made: every company; the blank entry chosen: rows without one.
  CbEmpresaHst->setCurrentIndex(-1);
  CbEmpresaHst->setVisible(multiEmpresa);
  if (auto* f = qobject_cast<QFormLayout*>(PeriodoHistorico->layout()))
    if (QWidget* rotulo = f->labelForField(CbEmpresaHst)) rotulo->setVisible(multiEmpresa);
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
  move(area.x() + (area.width() - width()) / 2 + deslocamento / 2, area.y() + (area.height() - height()) / 2);
  HistoricoInicio->setFocus();
  ExecutarModal(*this);
}

void TArquivamento::SigaHistoricoClick() {
  const QString apelido = AtalhosHub::apelido();
  QDate datas[2];
  const std::pair<QLineEdit*, const char*> campos[] = {{HistoricoInicio, "a data Início"}, {HistoricoFim, "a data Fim"}};
  for (int i = 0; i < 2; ++i) {
    datas[i] = QDate::fromString(campos[i].first->text(), QStringLiteral("dd/MM/yyyy"));
    if (!datas[i].isValid()) {
      MostrarMensagem(apelido + QLatin1Char(' ') + QString::fromUtf8(campos[i].second) +
                          QStringLiteral(" está Incorreta, por favor Verifique."),
                      kAtencao, QStringLiteral("OK"));
      campos[i].first->setFocus();
      return;
    }
  }
  // (The caption is compared as the text it is, accent included.)
  const bool trazer = windowTitle() == QStringLiteral("Trazer do Histórico");
  auto* listaAtiva = qobject_cast<QListWidget*>(PageArquivar->currentWidget());
  const PaginaArquivo pagina = listaAtiva == CkMovimento ? PaginaArquivo::Estoque
                               : listaAtiva == CkCaixa   ? PaginaArquivo::Caixa
                               : listaAtiva == CkProducao ? PaginaArquivo::Producao
                               : listaAtiva == CkDental   ? PaginaArquivo::Dental
                                                         : PaginaArquivo::Financeiro;
  QStringList marcados;
  for (int i = 0; listaAtiva && i < listaAtiva->count(); ++i)
    if (listaAtiva->item(i)->checkState() == Qt::Checked) marcados << listaAtiva->item(i)->text();
  const QString empresa =
      CbEmpresaHst->isHidden() || CbEmpresaHst->currentIndex() < 0 ? QString() : CbEmpresaHst->currentText();
  const auto planejar = [&](const QDate& de, const QDate& ate) {
    return PlanoArquivamento(pagina, trazer, marcados, de, ate, empresa, datas[0]);
  };
  const TPlanoArquivo plano = planejar(datas[0], datas[1]);
  if (!plano.Recusa.isEmpty()) {
    MostrarMensagem(plano.Recusa, kAtencao, QStringLiteral("OK"));
    if (listaAtiva) listaAtiva->setFocus();
    return;
  }
  const QString pergunta =
      apelido + QStringLiteral(", Você está realizando uma operação que requer toda a sua atenção, pois ") +
      (trazer ? QStringLiteral("no Ativamento, todos os dados na faixa definida por você serão transferidos do "
                               "Histórico para o Ativo. Posso Continuar ?")
              : QStringLiteral("no Arquivamento, todos os dados na faixa definida por você serão transferidos do "
                               "Ativo para o Histórico. Posso Continuar ?"));
  if (MostrarMensagem(pergunta, kAtencao, QStringLiteral("ERRO1"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  const QDateTime inicio = QDateTime::currentDateTime();
  TFormProceda* p = FormProceda;
  // Each part of the run (the dental agenda and its records) has its own
  // entries in the event log.
  if (p)
    for (const TParteArquivo& parte : plano.Partes) p->RegistraLog(parte.Operacao, parte.Inicio + parte.Condicao);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Slice by slice, each step's notice naming its slice.
  const TResultadoArquivo r = ArquivarPorFatias(datas[0], datas[1], planejar, [p](const QString& aviso) {
    if (!p) return;
    p->Aviso(aviso);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  if (p) p->Aviso(QString());
  QApplication::restoreOverrideCursor();
  if (!r.Erro.isEmpty()) {
    // The slice that failed kept its rows where they were (the failure is
    // in the log); the slices before it stay moved.
    MostrarMensagem(QStringLiteral("Existem erros reportados no Log, filtrar operação (Executa Sql Rede). Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    accept();
    return;
  }
  const QString duracao = RotinasData::TempoDecorridoDesde(inicio);
  for (const TParteArquivo& parte : plano.Partes) {
    if (p)
      p->RegistraLog(parte.Operacao,
                     parte.Fim + parte.Condicao + QStringLiteral("(Duração=") + duracao + QLatin1Char(')'));
    MostrarMensagem(parte.Sucesso, QStringLiteral("Sucesso (Duração=") + duracao + QLatin1Char(')'),
                    QStringLiteral("OK"), 0, CorMensagem::Verde);
  }
  // Only the agenda moved: the window stays for the records.
  if (!plano.SoAgenda) accept();
}
