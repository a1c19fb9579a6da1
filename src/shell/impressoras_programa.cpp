#include "shell/impressoras_programa.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

QString apelidoImpressoras() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

}  // namespace

TImpressorasPrograma::TImpressorasPrograma(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ImpressorasPrograma"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* explica = new QLabel(
      QStringLiteral("As impressoras do programa: as filas de impressão do sistema (CUPS), instaladas pelo "
                     "administrador do sistema, e as impressoras de arquivo, cujos trabalhos o programa acrescenta a "
                     "um arquivo (uma impressora ligada a esse arquivo, um arquivo lido por outro programa). Toda "
                     "lista de impressoras do sistema mostra estas mesmas impressoras."),
      this);
  explica->setWordWrap(true);
  raiz->addWidget(explica);
  GradeImpressoras = new QTableWidget(0, 4, this);
  GradeImpressoras->setObjectName(QStringLiteral("GradeImpressoras"));
  GradeImpressoras->setHorizontalHeaderLabels(
      {QStringLiteral("Impressora"), QStringLiteral("Tipo"), QStringLiteral("Destino"), QStringLiteral("Padrão")});
  GradeImpressoras->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  GradeImpressoras->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  GradeImpressoras->setSelectionBehavior(QAbstractItemView::SelectRows);
  GradeImpressoras->setSelectionMode(QAbstractItemView::SingleSelection);
  GradeImpressoras->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GradeImpressoras->verticalHeader()->hide();
  // Tab leaves the list for the fields below (a printer is added by keys).
  GradeImpressoras->setTabKeyNavigation(false);
  GradeImpressoras->setMinimumHeight(140);
  raiz->addWidget(GradeImpressoras);
  auto* campos = new QFormLayout;
  EdNomeImpressora = new QLineEdit(this);
  EdNomeImpressora->setObjectName(QStringLiteral("EdNomeImpressora"));
  EdNomeImpressora->setMaxLength(60);
  EdArquivoImpressora = new QLineEdit(this);
  EdArquivoImpressora->setObjectName(QStringLiteral("EdArquivoImpressora"));
  campos->addRow(QStringLiteral("Nome da Impressora"), EdNomeImpressora);
  campos->addRow(QStringLiteral("Arquivo"), EdArquivoImpressora);
  raiz->addLayout(campos);
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, this);
    b->setObjectName(QString::fromLatin1(nome));
    botoes->addWidget(b);
    return b;
  };
  BtIncluirImpressora = botao("BtIncluirImpressora", QStringLiteral("Incluir Impressora"));
  BtExcluirImpressora = botao("BtExcluirImpressora", QStringLiteral("Excluir Impressora"));
  BtImpressoraPadrao = botao("BtImpressoraPadrao", QStringLiteral("Tornar Padrão"));
  botoes->addStretch(1);
  raiz->addLayout(botoes);
  connect(BtIncluirImpressora, &QPushButton::clicked, this, [this] { IncluirClick(); });
  connect(BtExcluirImpressora, &QPushButton::clicked, this, [this] { ExcluirClick(); });
  connect(BtImpressoraPadrao, &QPushButton::clicked, this, [this] { PadraoClick(); });
  for (QWidget* w : std::initializer_list<QWidget*>{EdNomeImpressora, EdArquivoImpressora, GradeImpressoras})
    w->installEventFilter(this);
  // Another window that changed the printers.
  connect(&SistemaImpressao::Avisos(), &SistemaImpressao::Aviso::ConfiguracaoMudou, this, [this](const QString& secao) {
    if (secao == QLatin1String("impressoras") || secao == QLatin1String("windows")) Listar();
  });
  Listar();
}

void TImpressorasPrograma::Listar() {
  const QString antes = nomeDaLinha();
  const QString padrao = SistemaImpressao::LerDispositivo().section(QLatin1Char(','), 0, 0).trimmed();
  const QList<ImpressoraInstalada> lista = SistemaImpressao::Instaladas();
  GradeImpressoras->setRowCount(int(lista.size()));
  int linhaAntes = -1;
  for (int i = 0; i < int(lista.size()); ++i) {
    const ImpressoraInstalada& imp = lista.at(i);
    const QStringList celulas{imp.Nome, imp.EhArquivo() ? QStringLiteral("Arquivo") : QStringLiteral("Sistema (CUPS)"),
                              imp.Porta, imp.Nome == padrao ? QStringLiteral("Sim") : QString()};
    for (int c = 0; c < int(celulas.size()); ++c) GradeImpressoras->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    if (imp.Nome == antes) linhaAntes = i;
  }
  if (linhaAntes >= 0) GradeImpressoras->setCurrentCell(linhaAntes, 0);
}

QString TImpressorasPrograma::nomeDaLinha() const {
  const QTableWidgetItem* item = GradeImpressoras->item(GradeImpressoras->currentRow(), 0);
  return item ? item->text() : QString();
}

void TImpressorasPrograma::avisar() {
  // The hub's list (the printers a slip's name is checked against) and
  // every window's lists.
  if (FormProceda) FormProceda->ListarImpressoras();
  SistemaImpressao::AvisarMudanca(QStringLiteral("impressoras"));
}

bool TImpressorasPrograma::IncluirClick() {
  QString erro;
  const QString nome = EdNomeImpressora->text().trimmed();
  if (!SistemaImpressao::GravarImpressoraArquivo(nome, EdArquivoImpressora->text(), &erro)) {
    MostrarMensagem(apelidoImpressoras() + QStringLiteral(", ") + erro + QStringLiteral(" !!!"), kAtencao,
                    QStringLiteral("OK"));
    (nome.isEmpty() ? EdNomeImpressora : EdArquivoImpressora)->setFocus();
    return false;
  }
  EdNomeImpressora->clear();
  EdArquivoImpressora->clear();
  avisar();
  Listar();
  for (int i = 0; i < GradeImpressoras->rowCount(); ++i)
    if (GradeImpressoras->item(i, 0)->text() == nome) GradeImpressoras->setCurrentCell(i, 0);
  // The new printer stands selected in the list; the keys go back to the
  // name for the next one.
  EdNomeImpressora->setFocus();
  return true;
}

bool TImpressorasPrograma::ExcluirClick() {
  const QString nome = nomeDaLinha();
  if (nome.isEmpty()) return false;
  if (MostrarMensagem(apelidoImpressoras() + QStringLiteral(", deseja excluir a impressora [") + nome +
                          QStringLiteral("] do programa ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  QString erro;
  if (!SistemaImpressao::ExcluirImpressoraArquivo(nome, &erro)) {
    MostrarMensagem(apelidoImpressoras() + QStringLiteral(", ") + erro + QStringLiteral(" !!!"), kAtencao,
                    QStringLiteral("OK"));
    return false;
  }
  avisar();
  Listar();
  return true;
}

bool TImpressorasPrograma::PadraoClick() {
  const QString nome = nomeDaLinha();
  if (nome.isEmpty() || !FormProceda) return false;
  const int indice = int(SistemaImpressao::Nomes().indexOf(nome));
  if (indice < 0) return false;
  FormProceda->ImpressoraNova.Text = QString::number(indice);
  FormProceda->DefinirImpressoraPadrao();
  FormProceda->GuardarImpressoraPadrao();
  Listar();
  return true;
}

bool TImpressorasPrograma::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  const auto* k = static_cast<QKeyEvent*>(evento);
  if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return QWidget::eventFilter(objeto, evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // Enter walks the name to the file and the file adds the printer.
  if (enter && objeto == EdNomeImpressora) {
    EdArquivoImpressora->setFocus();
    return true;
  }
  if (enter && objeto == EdArquivoImpressora) {
    IncluirClick();
    return true;
  }
  if (objeto == GradeImpressoras && k->key() == Qt::Key_Delete) {
    ExcluirClick();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}
