/*
 * Lists the import kinds of TiposImportacao() as check boxes, so a row's number is also the kind's
 * index in that table. Siga walks the rows from the top; for each ticked one Importar loads the
 * layout from the database, finds and reads the whole file, and gives its lines to
 * TImportacaoTxtDados with a callback that shows the running count. A kind that fails has told the
 * user already and ends the walk, so the ticked kinds below it are not tried.
 */
#include "exchange/telas/importar_txt.h"

#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/dados/importacao_txt_dados.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TImportarTxt::TImportarTxt(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("Autoria"));
  setWindowTitle(QStringLiteral("Importar Arquivo Txt"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  PnFilial = new QWidget(this);
  PnFilial->setObjectName(QStringLiteral("PnFilial"));
  auto* l = new QVBoxLayout(PnFilial);
  l->setContentsMargins(0, 0, 0, 0);
  BoxFilial = new QListWidget(PnFilial);
  BoxFilial->setObjectName(QStringLiteral("BoxFilial"));
  for (const TTipoImportacao& t : TiposImportacao()) {
    auto* i = new QListWidgetItem(QString::fromLatin1(t.Nome), BoxFilial);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
  }
  BoxFilial->setCurrentRow(0);
  l->addWidget(BoxFilial);
  auto* botoes = new QHBoxLayout;
  EscolhaSiga = new QPushButton(QStringLiteral("(Enter) Siga"), PnFilial);
  EscolhaSiga->setObjectName(QStringLiteral("EscolhaSiga"));
  SaidaFilial = new QPushButton(QStringLiteral("(Esc) Saída"), PnFilial);
  SaidaFilial->setObjectName(QStringLiteral("SaidaFilial"));
  botoes->addWidget(EscolhaSiga);
  botoes->addWidget(SaidaFilial);
  l->addLayout(botoes);
  PnImportar = new QWidget(PnFilial);
  PnImportar->setObjectName(QStringLiteral("PnImportar"));
  auto* li = new QHBoxLayout(PnImportar);
  LbImportar = new QLabel(PnImportar);
  LbImportar->setObjectName(QStringLiteral("LbImportar"));
  li->addWidget(LbImportar);
  PnImportar->hide();
  l->addWidget(PnImportar);
  raiz->addWidget(PnFilial);
  connect(EscolhaSiga, &QPushButton::clicked, this, [this] { ImportarTxtSiga(); });
  connect(SaidaFilial, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, 260);
}

// The dialog deletes itself on closing, so it may be gone when the modal loop returns; the guarded
// pointer is then null and close() is skipped.
int TImportarTxt::MostraCapturarTxt() {
  QPointer<TImportarTxt> janela = new TImportarTxt(FormProceda);
  janela->show();
  janela->BoxFilial->setFocus();
  const int resultado = ExecutarModal(*janela);
  if (janela) janela->close();
  return resultado;
}

// Lists the folders and files and compares the names itself, because a direct path would miss them
// where the file system tells case apart. A folder "TXT" is found as well as "txt"; the first
// matching file is returned.
QString TImportarTxt::ArquivoDoTipo(const TTipoImportacao& tipo) {
  const QDir programa(FormProceda->PastaPrograma());
  for (const QString& pasta : programa.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (pasta.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) continue;
    const QDir txt(programa.filePath(pasta));
    for (const QString& arquivo : txt.entryList(QDir::Files))
      if (arquivo.compare(QLatin1String(tipo.Arquivo), Qt::CaseInsensitive) == 0) return txt.filePath(arquivo);
  }
  return {};
}

void TImportarTxt::ImportarTxtSiga() {
  for (int k = 0; k < int(TiposImportacao().size()); ++k)
    if (BoxFilial->item(k)->checkState() == Qt::Checked && !Importar(TiposImportacao()[size_t(k)])) return;
}

bool TImportarTxt::Importar(const TTipoImportacao& tipo) {
  TImportacaoTxtDados dados(FormProceda->VarnelRede);
  TLayoutTxt layout;
  try {
    layout = LerLayoutTxt(dados.Layout(tipo));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return false;
  }
  if (layout.Vazio()) {
    MostrarMensagem(QString::fromUtf8(tipo.MensagemSemLayout), kAtencao, QStringLiteral("OK"));
    BoxFilial->setFocus();
    return false;
  }
  const QString arquivo = ArquivoDoTipo(tipo);
  QFile f(arquivo);
  if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) {
    MostrarMensagem(MensagemArquivoAusente(tipo, FormProceda->PastaPrograma()), kAtencao, QStringLiteral("OK"));
    BoxFilial->setFocus();
    return false;
  }
  // The files are 8-bit text of the earlier system's code page.
  QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
  // A closing newline leaves an empty piece after the split: "a\nb\n" gives three pieces and is
  // cut back to two lines. An empty file gives one empty piece and so no lines.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  PnImportar->show();
  // The import blocks the event loop, so the label is painted at once only by an explicit repaint,
  // done at multiples of 500 such as 500 and 1000. A last count such as 1234 is painted by the
  // repaint after the import.
  const auto andamento = [this](int n) {
    LbImportar->setText(QStringLiteral("Qtde Importado = ") + QString::number(n));
    if (n % 500 == 0) LbImportar->repaint();
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const int n = dados.Importar(tipo, layout, linhas, andamento);
    andamento(n);
  } catch (const ErroBanco& e) {
    // Override cursors are stacked, so this path must take its own off too, and before the
    // message, or the box would open under the wait cursor.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(QStringLiteral("A importação de [") + QString::fromLatin1(tipo.ArquivoMensagem) +
                        QStringLiteral("] não foi gravada: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  LbImportar->repaint();
  return true;
}

void TImportarTxt::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    ImportarTxtSiga();
    return;
  }
  QDialog::keyPressEvent(evento);
}
