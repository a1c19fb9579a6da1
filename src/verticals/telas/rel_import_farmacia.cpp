/*
 * Builds the price import dialog and runs the import in one pass over the chosen file.
 * BtnSigaClick asks for the file and hands it to ImportarArquivo, which checks the company, counts
 * the lines for the progress bar, then parses each line and passes the complete ones to the
 * importer. Lines that do not parse completely are collected by number and reported at the end,
 * while a database error stops the run. The rate picked in the radio buttons sets the position
 * from which LerLinhaAbcFarma reads.
 */
#include "verticals/telas/rel_import_farmacia.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "verticals/dados/importacao_abcfarma_dados.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// Held in a replaceable std::function, so the dialog can be exchanged for a function that returns
// a path without user input. An empty string means that nothing was chosen.
std::function<QString(QWidget*)> TRelImportFarmacia::EscolherArquivo = [](QWidget* pai) {
  QFileDialog dialogo(pai, QStringLiteral("Selecione o TXT a importar"), hub().PastaPrograma(),
                      QStringLiteral("Arquivos txt (*.txt)"));
  dialogo.setDefaultSuffix(QStringLiteral("txt"));
  dialogo.setFileMode(QFileDialog::ExistingFile);
  return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                   : QString();
};

TRelImportFarmacia::TRelImportFarmacia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TRelImportFarmacia"));
  setWindowTitle(QStringLiteral("Importção dados ABCFarma"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QGridLayout(this);
  auto* grupo = new QButtonGroup(this);
  int linha = 0;
  // Each tuple carries the address of the member pointer, so the loop body fills Aliquota19 and
  // the others directly. The loop also advances linha, which places the progress bar and the
  // buttons below the last radio button.
  for (auto [botao, nome, texto] : {std::tuple{&Aliquota19, "Aliquota19", "Aliquota 19%"},
                                    std::tuple{&Aliquota18, "Aliquota18", "Aliquota 18%"},
                                    std::tuple{&Aliquota17, "Aliquota17", "Aliquota 17%"},
                                    std::tuple{&Aliquota12, "Aliquota12", "Aliquota 12%"}}) {
    *botao = new QRadioButton(QString::fromLatin1(texto), this);
    (*botao)->setObjectName(QLatin1String(nome));
    grupo->addButton(*botao);
    layout->addWidget(*botao, linha++, 0);
  }
  // One button of the exclusive group is checked from the start, so a rate is chosen even if the
  // user touches nothing.
  Aliquota19->setChecked(true);
  AtualizarCusto = new QCheckBox(QStringLiteral("Atualizar preço custo"), this);
  AtualizarCusto->setObjectName(QStringLiteral("AtualizarCusto"));
  layout->addWidget(AtualizarCusto, 0, 1);
  RotuloEmpresa = new QLabel(QStringLiteral("Empresa"), this);
  Empresa = new QComboBox(this);
  Empresa->setObjectName(QStringLiteral("Empresa"));
  layout->addWidget(RotuloEmpresa, 1, 1);
  layout->addWidget(Empresa, 2, 1);
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->hide();
  layout->addWidget(Progresso, linha++, 0, 1, 3);
  BtnSiga = new QPushButton(QStringLiteral("&Siga"), this);
  BtnSiga->setObjectName(QStringLiteral("BtnSiga"));
  BtSair = new QPushButton(QStringLiteral("Esc"), this);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  BtMenuPaf = new QPushButton(QStringLiteral("Menu Fiscal"), this);
  BtMenuPaf->setObjectName(QStringLiteral("BtMenuPaf"));
  layout->addWidget(BtnSiga, linha, 0);
  layout->addWidget(BtSair, linha, 1);
  layout->addWidget(BtMenuPaf, linha, 2);
  connect(BtnSiga, &QPushButton::clicked, this, &TRelImportFarmacia::BtnSigaClick);
  connect(BtSair, &QPushButton::clicked, this, &TRelImportFarmacia::BtSairClick);
  connect(BtMenuPaf, &QPushButton::clicked, this, &TRelImportFarmacia::BtMenuPafClick);

  TFormProceda& p = hub();
  // The company list is filled and shown only for "S"; otherwise the combo stays empty and
  // ImportarArquivo does not ask for a company.
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  RotuloEmpresa->setVisible(multi);
  Empresa->setVisible(multi);
  if (multi) p.PreencheCombo(Empresa, p.VarnelRede, QStringLiteral("empresa"), QStringLiteral("descricao"), QString(), true);
  BtMenuPaf->setVisible(p.VersaoEspecial.Text == QLatin1String("PAF"));
  BtnSiga->setFocus();
}

// The rate is 19 when none of the other three is checked, which matches the initial choice.
int TRelImportFarmacia::aliquota() const {
  if (Aliquota18->isChecked()) return 18;
  if (Aliquota17->isChecked()) return 17;
  if (Aliquota12->isChecked()) return 12;
  return 19;
}

void TRelImportFarmacia::BtMenuPafClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

void TRelImportFarmacia::BtnSigaClick() {
  const QString arquivo = EscolherArquivo(this);
  if (arquivo.isEmpty()) return;
  // The button is disabled during the import because ImportarArquivo processes events while it
  // runs.
  BtnSiga->setEnabled(false);
  ImportarArquivo(arquivo);
  BtnSiga->setEnabled(true);
}

bool TRelImportFarmacia::ImportarArquivo(const QString& arquivo) {
  TFormProceda& p = hub();
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  if (multi && Empresa->currentText().trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(" , informe o nome da empresa, a ser analisada!"), kAtencao,
                    QStringLiteral("OK"));
    return false;
  }
  // Shared exit for a file that does not open and for a database error: it hides the bar, shows
  // the reason and gives the false that the caller returns.
  const auto falhar = [&](const QString& erro) {
    Progresso->hide();
    MostrarMensagem(apelido() + QStringLiteral(" ,erro no momento de importar dados verifique a mensagem: ") + erro,
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  };
  Progresso->show();
  const int posicao = PosicaoAliquotaAbcFarma(aliquota());
  QFile f(arquivo);
  // Opened without QIODevice::Text, so a line ending in "\r\n" keeps both characters and the loop
  // below must strip them.
  if (!f.open(QIODevice::ReadOnly)) return falhar(f.errorString());
  p.Aviso(QStringLiteral("Analisando arquivo, Aguarde..."));
  // A first pass only counts lines, so that the bar has a real maximum. The second pass adds one
  // per line read, blank and refused ones included: a file of 3 lines ends at 3.
  int linhas = 0;
  while (!f.atEnd()) {
    f.readLine();
    ++linhas;
  }
  p.Aviso(QString());
  Progresso->setRange(0, linhas);
  Progresso->setValue(0);
  // The counting pass left the file at its end; without the rewind the import loop would read
  // nothing.
  f.seek(0);
  TImportacaoAbcFarma importacao(p.VarnelRede, Empresa->currentText().trimmed(), multi, AtualizarCusto->isChecked());
  QList<int> recusadas;
  int numero = 0;
  try {
    while (!f.atEnd()) {
      // The list is Latin-1 text; the line break is not part of the fields.
      QString linha = QString::fromLatin1(f.readLine());
      // Counted before any test, so the numbers reported match the file: if only the second of
      // three lines is cut short, recusadas holds 2.
      ++numero;
      while (linha.endsWith(QLatin1Char('\n')) || linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
      const TMedicamentoAbcFarma m = LerLinhaAbcFarma(linha, posicao);
      // A line cut short is refused and named, never read as another
      // barcode or price; a blank line is no medicine at all.
      if (m.Completa)
        importacao.Importar(m);
      else if (!linha.trimmed().isEmpty())
        recusadas << numero;
      Progresso->setValue(Progresso->value() + 1);
      // Lets the bar and the window repaint during the loop, but holds back clicks and keys until
      // it is over.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  } catch (const ErroBanco& e) {
    return falhar(e.Mensagem);
  }
  Progresso->hide();
  if (!recusadas.isEmpty()) {
    // The result is false here although the complete lines were passed on to the importer; the
    // message names the refused ones and the line length expected for this rate.
    MostrarMensagem(apelido() + QStringLiteral(", processo realizado com recusas: ") +
                        TextoLinhasRecusadasAbcFarma(recusadas, TamanhoLinhaAbcFarma(posicao)),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return false;
  }
  MostrarMensagem(QStringLiteral("Processo realizado com sucesso!"), QStringLiteral("Sucesso"), QStringLiteral("OK"), 0,
                  CorMensagem::Verde);
  return true;
}
