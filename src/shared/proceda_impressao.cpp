// The hub's printer services: the installed printers, the default printer,
// the printer-choice window and the set-up of a report before it prints.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// A printer name with blanks trimmed and a to z in capitals.
QString maiusculoAparado(const QString& nome) {
  // Only a to z change, by taking 32 from the character code (c, 99, becomes C, 67). Accented
  // letters stay as they are, so two names compare reliably only when both have passed through
  // here.
  QString t = nome.trimmed();
  for (QChar& c : t)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return t;
}

// A printer name in capitals as the text routines write names.
QString maiusculoNome(const QString& nome) { return TFormProceda::TextoMaiusculo(nome).trimmed(); }

// Writes the selected printer as the default printer and tells the windows.
void gravarPadrao(const ImpressoraInstalada& impressora) {
  // No printer was selected, so the default already recorded is left alone.
  if (impressora.Nome.isEmpty()) return;
  // The device is written as name, driver and port with commas between, for example
  // "Laser,winspool,LPT1:". The notice to the windows follows the write, so that those reading the
  // setting again find the new value.
  SistemaImpressao::GravarDispositivo(impressora.Nome + QLatin1Char(',') + impressora.Driver + QLatin1Char(',') +
                                      impressora.Porta);
  SistemaImpressao::AvisarMudanca(QStringLiteral("windows"));
}

// Opens the preview window through the shell's hook, or does nothing while the hook is not set.
void abrirPreImprime() {
  if (Vizinhos().AbrirPreImprime) Vizinhos().AbrirPreImprime();
}

}  // namespace

// Index -1 makes the printer object fall back to the default printer, which is then recorded and
// its name kept in NomeImpressoraPadrao. A selection made earlier is lost. With no printer the
// name becomes empty and nothing is written.
void TFormProceda::GuardarImpressoraPadrao() {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  impressora.DefinirIndice(-1);
  const ImpressoraInstalada padrao = impressora.Selecionada();
  gravarPadrao(padrao);
  NomeImpressoraPadrao.Text = padrao.Nome;
}

// More than a reader: it goes through GuardarImpressoraPadrao, so each call resets the selected
// printer and writes the default again.
QString TFormProceda::NomeImpressoraPadraoAtual() {
  GuardarImpressoraPadrao();
  return maiusculoNome(ImpressoraDesenho().Selecionada().Nome).trimmed();
}

// Being able to read a printer index serves as proof that a printer exists. On success the index
// is also kept, as text, in ImpressoraAtual; on failure that field is not touched and the user
// gets the warning.
bool TFormProceda::ExisteImpressora() {
  int indice = 0;
  if (ImpressoraDesenho().LerIndice(indice)) {
    ImpressoraAtual.Text = QString::number(indice);
    return true;
  }
  MostrarMensagem(
      QStringLiteral("Não existe impressora definida no seu Sistema Operacional, as funções de Impressão não "
                     "estarão disponíveis por este motivo!!! ") +
          QStringLiteral("\r\n") +
          QStringLiteral("   Solução: Entre no seu administrador de impressoras do seu Sistema Operacional e defina "
                         "a Impressora que vai usar mesmo que não exista uma impressora fisicamente falando (ligada "
                         "ao seu micro), isto é necessário para poder pré-visualizar as impressões em tela !!!"),
      QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  return false;
}

// Takes its input from ImpressoraNova, which callers must fill first. Text that is not a number
// converts to 0 and so selects index 0.
void TFormProceda::DefinirImpressoraPadrao() {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  impressora.DefinirIndice(ImpressoraNova.Text.trimmed().toInt());
  // The index has to be set before this line, since what gets written is the printer selected at
  // that moment.
  gravarPadrao(impressora.Selecionada());
  // The report printer takes up the new default printer.
  impressora.Reiniciar();
}

// Items keeps the order of Printers(), which lets a position in the list serve directly as a
// printer index. The current choice is dropped.
void TFormProceda::ListarImpressoras() {
  NomeImpressora.Items.clear();
  NomeImpressora.ItemIndex = -1;
  for (const QString& nome : ImpressoraDesenho().Printers()) NomeImpressora.Items.append(maiusculoAparado(nome));
}

// Brings the selected printer into line with the name kept in NomeImpressoraPadrao. If that name
// is not among the installed printers, the selection and both index fields stay as they were.
void TFormProceda::PrepararImpressoras() {
  abrirPreImprime();
  ListarImpressoras();
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  const QStringList nomes = impressora.Printers();
  int atual = 0;
  // Without a readable index there is no printer to compare, and the list has already been
  // refreshed.
  if (!impressora.LerIndice(atual)) return;
  // Both sides in capitals, so a name with small letters is found as well.
  const QString padrao = maiusculoNome(NomeImpressoraPadrao.Text);
  // The selected printer is already the default, so only the index fields are filled and no system
  // setting is written. An index outside the list gives an empty name instead of failing.
  if (maiusculoNome(nomes.value(atual)) == padrao) {
    ImpressoraNova.Text = ImpressoraAtual.Text = QString::number(atual);
    return;
  }
  for (int i = 0; i < nomes.size(); ++i) {
    if (maiusculoNome(nomes.at(i)) != padrao) continue;
    // ImpressoraNova must hold the index before the next call, which reads it from there.
    ImpressoraNova.Text = ImpressoraAtual.Text = QString::number(i);
    DefinirImpressoraPadrao();
  }
}

void TFormProceda::MostrarEscolhaImpressora() {
  abrirPreImprime();
  ListarImpressoras();
  // QComboBox takes -1 as no choice.
  int atual = -1;
  ImpressoraDesenho().LerIndice(atual);
  NomeImpressora.ItemIndex = atual;

  // The choice window: the panel " Escolher Impressora Padrão " on its own.
  QDialog janela(this, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  janela.setWindowTitle(QStringLiteral("Define Impressora"));
  auto* grupo = new QGroupBox(QStringLiteral(" Escolher Impressora Padrão "), &janela);
  grupo->setObjectName(QStringLiteral("EscolherImpressora"));
  auto* lista = new QComboBox(grupo);
  lista->setObjectName(QStringLiteral("NomeImpressora"));
  lista->addItems(NomeImpressora.Items);
  lista->setCurrentIndex(atual);
  auto* siga = new QPushButton(QStringLiteral("Siga"), grupo);
  siga->setObjectName(QStringLiteral("SigaDefineImpressora"));
  siga->setToolTip(QStringLiteral("Executar"));
  auto* saida = new QPushButton(QStringLiteral("Esc"), grupo);
  saida->setObjectName(QStringLiteral("SaidaDefineImpressora"));
  saida->setToolTip(QStringLiteral("Saída"));
  auto* linha = new QHBoxLayout(grupo);
  linha->addWidget(lista, 1);
  linha->addWidget(siga);
  linha->addWidget(saida);
  auto* corpo = new QVBoxLayout(&janela);
  corpo->addWidget(grupo);
  // The lambda keeps references to the local window and its list, which is sound because both live
  // until ExecutarModal returns. The choice is copied to NomeImpressora first, as the handler
  // reads it there and ignores its argument.
  connect(siga, &QPushButton::clicked, &janela, [this, lista, &janela] {
    NomeImpressora.ItemIndex = lista->currentIndex();
    SigaDefineImpressoraClick(lista);
    janela.accept();
  });
  connect(saida, &QPushButton::clicked, &janela, &QDialog::reject);
  janela.adjustSize();
  // Fixed only after adjustSize has fitted the window to its contents.
  janela.setFixedSize(janela.size());
  // Centres the window on the main screen: at 1920 by 1080, a window of 400 by 100 goes to 760,
  // 490.
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    janela.move((tela->size().width() - janela.width()) / 2, (tela->size().height() - janela.height()) / 2);
  ExecutarModal(janela);
}

// Passes the choice on through ImpressoraNova, because DefinirImpressoraPadrao selects by that
// text.
void TFormProceda::SigaDefineImpressoraClick(QObject*) {
  ImpressoraDesenho().DefinirIndice(NomeImpressora.ItemIndex);
  ImpressoraNova.Text = QString::number(NomeImpressora.ItemIndex);
  DefinirImpressoraPadrao();
}

// Makes the named printer the default and does no further work if it already is. The search runs
// over NomeImpressora.Items, so ListarImpressoras must have filled it.
void TFormProceda::SelecionarImpressora(const QString& nome) {
  if (Vizinhos().Aviso) Vizinhos().Aviso(QStringLiteral("Verificando Impressora Padrão"));
  const QString procurado = maiusculoAparado(nome);
  if (NomeImpressoraPadraoAtual() != procurado) {
    int indice = -1;
    // The loop runs to the end, so of two equal names the last one counts.
    for (int i = 0; i < NomeImpressora.Items.size(); ++i)
      if (maiusculoAparado(NomeImpressora.Items.at(i)) == procurado) indice = i;
    ImpressoraNova.Text = QString::number(indice);
    DefinirImpressoraPadrao();
  }
  if (Vizinhos().Aviso) Vizinhos().Aviso(QString());
}

// Looks only in the list ListarImpressoras filled; an empty list makes every name unknown.
bool TFormProceda::VerificarImpressora(const QString& nome, const QString& mostrar) {
  const QString procurado = maiusculoAparado(nome);
  for (const QString& item : NomeImpressora.Items)
    if (maiusculoAparado(item) == procurado) return true;
  // The flag governs the message alone: a missing printer is logged in either case.
  if (mostrar == QLatin1String("S"))
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", a impressora [") + nome +
                        QStringLiteral("] não foi encontrada na lista de impressoras disponiveis não será possível "
                                       "Imprimir !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 5);
  RegistraLog(QStringLiteral("Impressora"),
              QStringLiteral("Impressora [") + nome +
                  QStringLiteral("] não encontrada na relação de impressoras disponiveis para o micro [") +
                  InfoMaquina.Text + QStringLiteral("]"));
  return false;
}

// Sets up paper, orientation and position, then previews when modo begins with V and prints
// otherwise.
void TFormProceda::PrepararRelatorio(QWidget* form, TRelatorio* relatorio, QWidget* titulo1, QWidget* titulo2,
                                     QWidget* titulo3, const QString& modo) {
  abrirPreImprime();
  if (!relatorio) return;
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  // A report with paper of its own (a short note, label sheets) keeps it.
  if (!relatorio->property("papelProprio").toBool()) relatorio->TamanhoPapel = impressora.TamanhoPapel();
  // In these two modes the report takes its orientation from the printer; in the others the
  // printer takes it from the report.
  if (modo == QLatin1String("PNF") || modo == QLatin1String("VNF")) {
    // Printed invoice layouts: the page centred on its footer band.
    relatorio->Orientacao = impressora.Orientacao();
    // A report 1000 wide with a footer band of 800 gets a left margin of 100.
    if (relatorio->RodapePagina) relatorio->MargemEsquerda = (relatorio->width() - relatorio->RodapePagina->width()) / 2;
  } else {
    impressora.DefinirOrientacao(relatorio->Orientacao);
    // Centres each title across the report and keeps its height on the page; titles not given are
    // skipped.
    for (QWidget* titulo : {titulo1, titulo2, titulo3})
      if (titulo) titulo->move((relatorio->width() - titulo->width()) / 2, titulo->y());
  }
  try {
    if (modo.startsWith(QLatin1Char('V'))) {
      // The preview learns its originating form and report before it is shown.
      if (Vizinhos().PreImprimeFormOrigem) Vizinhos().PreImprimeFormOrigem(form, relatorio);
      relatorio->Preview();
    } else if (!relatorio->Print()) {
      // Print reports failure by returning false, and the reason is then read from the printer
      // object.
      MostrarMensagem(impressora.UltimoErro(), QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0,
                      CorMensagem::Vermelho);
    }
  } catch (const EAbort&) {
  } catch (...) {
  }
}

// The paper's width goes to ComprimentoPapelImpressora and its height to AlturaPapelImpressora,
// both as text.
void TFormProceda::LeTamanhoPapel() {
  ComprimentoPapelImpressora.Text = QString::number(ImpressoraDesenho().LarguraPapel());
  AlturaPapelImpressora.Text = QString::number(ImpressoraDesenho().AlturaPapel());
}
