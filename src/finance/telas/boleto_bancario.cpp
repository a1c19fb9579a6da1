/*
 * Issues bank payment slips for the receivables rows currently selected, in one of three ways: a
 * laser preview, a remittance batch file for the bank, or print on pre-printed matrix forms. The
 * rows, accounts and banks come from `m_dados`; `SigaBoletoClick` picks the way from the check
 * boxes. The laser and batch ways share `MontaBoletoLazer`, which fills the single title
 * `BoletoLazer` row by row through `prepararLinha` and copies it into `RLBRemessa1`; the batch way
 * then writes those titles to disk. `m_banco` is the bank whose text is on screen, and edits have
 * to be stored with `gravarBancoAtual` before `tornarBancoAtual` replaces them. Refusals through
 * `parar` also close the window, which deletes itself.
 */
#include "finance/telas/boleto_bancario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QVBoxLayout>

#include "finance/regras/boleto_preparo.h"
#include "finance/telas/boleto_impressao.h"
#include "platform/aplicacao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Reads the digits of a CEP, CPF or CNPJ as a number so callers can test for "missing" with a
// plain zero: both an empty text and "00000-000" give 0. The cut at 18 digits keeps the value
// within a qint64, which holds any 18-digit number but not every 19-digit one.
qint64 numeroDosDigitosBoleto(const QString& texto) {
  const QString d = RotinasTexto::SoNumeros(texto).left(18);
  return d.isEmpty() || d.toUpper().contains(QLatin1String("ISENTO")) ? 0 : d.toLongLong();
}

}  // namespace

// Builds both pages and wires the buttons; data is loaded later, by `FormShow`. `FormProceda` is
// dereferenced in the initializer list, so it must exist beforehand, which `EntradaBoletoBancario`
// checks. With `WA_DeleteOnClose` the window has to live on the heap, and nobody may use it once
// it has closed.
TBoletoBancario::TBoletoBancario(QWidget* parent) : QWidget(parent), m_dados(*FormProceda) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Emitir Boleto Bancário"));
  auto* raiz = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  raiz->addWidget(Paginas);

  auto* emitir = new QWidget;
  auto* g = new QGridLayout(emitir);
  LbBanco = new QLabel;
  LbBanco->setAutoFillBackground(true);
  LbBanco->setAlignment(Qt::AlignCenter);
  g->addWidget(LbBanco, 0, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Descrição Livre no Boleto Bancário")), 1, 0, 1, 2);
  DbObservacaoBanco = new QPlainTextEdit;
  DbObservacaoBanco->setObjectName(QStringLiteral("DbObservacaoBanco"));
  DbObservacaoBanco->setMinimumHeight(90);
  // Tab moves on to the options below, as from every field of the window,
  // instead of typing a tab into the description.
  DbObservacaoBanco->setTabChangesFocus(true);
  // Light yellow while it is being written in.
  DbObservacaoBanco->setStyleSheet(QStringLiteral("QPlainTextEdit:focus{background:#FFFF80;}"));
  g->addWidget(DbObservacaoBanco, 2, 0, 1, 2);
  CkBoletoLazer = new QCheckBox(QStringLiteral("Boleto Completo ( Lazer ou DeskJet )"));
  CkLote = new QCheckBox(QStringLiteral("Arquivo de Lote ( Lazer ou DeskJet )"));
  // Stays hidden unless the caller of `EntradaBoletoBancario` asks for batch files with "S" as
  // first argument.
  CkLote->setVisible(false);
  CkUnico = new QCheckBox(QStringLiteral("Gerar um Valor único de Boleto"));
  DBCheckBox1 = new QCheckBox(QStringLiteral("Imprima no Campo Local do Pagamento"));
  CkBoletoMatricial = new QCheckBox(QStringLiteral("Boleto Matricial"));
  g->addWidget(CkBoletoLazer, 3, 0);
  g->addWidget(CkLote, 3, 1);
  g->addWidget(CkBoletoMatricial, 4, 0);
  g->addWidget(CkUnico, 4, 1);
  g->addWidget(DBCheckBox1, 5, 0, 1, 2);
  LbBancoMatricial = new QLabel(QStringLiteral("Banco"));
  CbBancoMatricial = new QComboBox;
  // The bank picker belongs to the matrix way only; `Check` shows and hides it along with that
  // option.
  LbBancoMatricial->setVisible(false);
  CbBancoMatricial->setVisible(false);
  g->addWidget(LbBancoMatricial, 6, 0);
  g->addWidget(CbBancoMatricial, 6, 1);
  ConfigurarBoleto = new QPushButton(QStringLiteral("Configurar Boleto Bancário Matricial"));
  g->addWidget(ConfigurarBoleto, 7, 0, 1, 2);
  PnEvolucao = new QFrame;
  auto* pe = new QHBoxLayout(PnEvolucao);
  Evolucao = new QProgressBar;
  pe->addWidget(Evolucao);
  PnEvolucao->setVisible(false);
  g->addWidget(PnEvolucao, 8, 0, 1, 2);
  Paginas->addTab(emitir, QStringLiteral("Emitir Boleto"));

  auto* relacao = new QWidget;
  auto* rl = new QVBoxLayout(relacao);
  DbgRecPag = new QTableWidget(0, 6);
  DbgRecPag->setHorizontalHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Emissão"),
                                        QStringLiteral("Vencimento"), QStringLiteral("Valor"), QStringLiteral("Conta"),
                                        QStringLiteral("Número Boleto")});
  DbgRecPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgRecPag->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgRecPag->horizontalHeader()->setStretchLastSection(true);
  DbgRecPag->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:navy;color:white;}"));
  rl->addWidget(DbgRecPag);
  LbPagador = new QLabel;
  rl->addWidget(LbPagador);
  Paginas->addTab(relacao, QStringLiteral("Relação de Boletos"));

  auto* botoes = new QHBoxLayout;
  SigaBoleto = new QPushButton(QStringLiteral("&Siga"));
  DefineImpressora = new QPushButton(QStringLiteral("Impressora"));
  SaidaBoleto = new QPushButton(QStringLiteral("Esc"));
  botoes->addStretch();
  for (QPushButton* b : {SigaBoleto, DefineImpressora, SaidaBoleto}) botoes->addWidget(b);
  raiz->addLayout(botoes);
  resize(620, 470);

  BoletoFantasia = FormProceda->OpcaoAtiva(QStringLiteral("boletofantasia"));
  // Starting values for the shared title and the remittance. `prepararLinha` sets the assignor's
  // digit again for each row, and `GerarLote` replaces the layout with the one of the bank.
  BoletoLazer.EspecieDocumento = edDuplicataMercantil;
  BoletoLazer.Cedente.DigitoCodigoCedente = QStringLiteral("X");
  RLBRemessa1.LayoutArquivo = laCNAB240;
  RLBRemessa1.TipoMovimento = tmRemessa;

  // Started only by `FormShow` when the selection is refused. It fires once, half a second later,
  // so the window closes from the event loop and not in the middle of its own show event.
  TimerSaida.setInterval(500);
  TimerSaida.setSingleShot(true);
  connect(&TimerSaida, &QTimer::timeout, this, [this] { SaidaBoletoClick(); });
  // `clicked` is emitted for the user's clicks but not for `setChecked`, so `Check` can untick the
  // other boxes without being called again for them.
  for (QCheckBox* c : {CkBoletoLazer, CkLote, CkBoletoMatricial})
    connect(c, &QCheckBox::clicked, this, [this, c] { Check(c); });
  // `EAbort` is the silent end of a preview and stops here, since an exception must not travel out
  // of a slot into Qt's event loop. `SigaBoletoClick` has already dealt with the slip and database
  // errors.
  connect(SigaBoleto, &QPushButton::clicked, this, [this] {
    try {
      SigaBoletoClick();
    } catch (const EAbort&) {
    }
  });
  connect(ConfigurarBoleto, &QPushButton::clicked, this, [this] { ConfigurarBoletoClick(); });
  // `activated` fires on the user's choice alone, so filling the list or setting its index in
  // `FormShow` doesn't change the current bank. A description that is no longer found leaves the
  // current bank as it was.
  connect(CbBancoMatricial, &QComboBox::activated, this, [this](int i) {
    if (const auto b = m_dados.BancoPorDescricao(CbBancoMatricial->itemText(i))) tornarBancoAtual(b);
  });
  connect(SaidaBoleto, &QPushButton::clicked, this, [this] { SaidaBoletoClick(); });
  connect(DefineImpressora, &QPushButton::clicked, this, [] { AvisarIndisponivel(QStringLiteral("TFormProceda.EscolherImpressora")); });
  // The payer's name travels in the user data of the first cell, put there by `listarLinhas`. With
  // no current row the index is -1, `item` returns null and the label is emptied.
  connect(DbgRecPag, &QTableWidget::currentCellChanged, this, [this](int linha) {
    LbPagador->setText(DbgRecPag->item(linha, 0) ? DbgRecPag->item(linha, 0)->data(Qt::UserRole).toString()
                                                  : QString());
  });
}

TBoletoBancario::~TBoletoBancario() = default;

// The working date shown by the main form, which may differ from the computer's. It decides the
// row colours as well as the batch file's name and date. A text that is no valid dd/MM/yyyy date,
// such as an empty one or "31/02/2024", falls back to the system date.
QDate TBoletoBancario::dataTrabalho() const {
  const QDate d = QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

// Qt sends a show event each time the window reappears. The flag lets `FormShow` run for the first
// one only; a second run would reload the bank's text over what the user has typed.
void TBoletoBancario::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (m_mostrada) return;
  m_mostrada = true;
  FormShow();
}

// Esc is consumed here and closes the window; other keys go on to the base class.
void TBoletoBancario::keyPressEvent(QKeyEvent* e) {
  ReiniciarTempoFilme();
  if (e->key() == Qt::Key_Escape) {
    SaidaBoletoClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

// Loads the screen, or refuses it when the selected rows span two or more bank accounts, since one
// run serves a single account.
void TBoletoBancario::FormShow() {
  m_mostrada = true;
  if (m_dados.ContasDaSelecao() >= 2) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" existe mais de uma conta bancária na seleção de boletos e para "
                                               "emissão só pode ter 1 única conta bancária por geração, você pode "
                                               "marcar apenas os registros que quer gerar boleto/lote dando duplo "
                                               "click sobre eles !!!"),
                    kAtencao, QStringLiteral("OK"));
    // Moved far above the screen so the refused window is out of sight until the timer closes it.
    move(x(), -50000);
    TimerSaida.start();
    return;
  }
  const auto bancos = m_dados.Bancos();
  CbBancoMatricial->clear();
  for (const auto& b : bancos) CbBancoMatricial->addItem(b.Descricao, b.Codigo);
  // `addItem` on an empty combo selects the first entry by itself. Clearing the index forces a
  // deliberate choice, which `BoletoMatricial` insists on.
  CbBancoMatricial->setCurrentIndex(-1);
  listarLinhas();
  // The first bank on file is only a default. If the first row's account is found, and the bank
  // named in it too, that bank takes its place; if either lookup fails the default stays.
  std::optional<TBancoBoleto> banco;
  if (!bancos.empty()) banco = bancos.front();
  const auto linhas = m_dados.Linhas();
  if (!linhas.empty())
    if (const auto conta = m_dados.Conta(linhas.front().ClienteConta))
      if (const auto b = m_dados.BancoPorDescricao(conta->NomeBanco)) banco = b;
  tornarBancoAtual(banco);
  TopoOriginal = y();
  Paginas->setCurrentIndex(0);
  DbObservacaoBanco->setFocus();
}

// Makes a bank current and loads its description, instructions and "print in the payment place"
// option into the controls. Whatever was typed for the former bank is overwritten, so callers that
// need it store it first. Without a bank the controls are emptied.
void TBoletoBancario::tornarBancoAtual(const std::optional<TBancoBoleto>& banco) {
  m_banco = banco;
  LbBanco->setText(banco ? banco->Descricao : QString());
  DbObservacaoBanco->setPlainText(banco ? banco->Instrucao : QString());
  DBCheckBox1->setChecked(banco && banco->EmitirLocal == QLatin1String("T"));
}

// Copies the controls back into `m_banco` and stores it, so the memory copy and the record agree.
// Does nothing when no bank is current. The option is kept as "T" or "F", and on loading anything
// but "T" counts as unticked.
void TBoletoBancario::gravarBancoAtual() {
  if (!m_banco) return;
  m_banco->Instrucao = DbObservacaoBanco->toPlainText();
  m_banco->EmitirLocal = DBCheckBox1->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
  m_dados.GravarBanco(*m_banco);
}

void TBoletoBancario::listarLinhas() {
  const auto linhas = m_dados.Linhas();
  const QDate hoje = dataTrabalho();
  DbgRecPag->setRowCount(int(linhas.size()));
  for (int i = 0; i < int(linhas.size()); ++i) {
    const TLinhaBoleto& l = linhas[size_t(i)];
    const QStringList textos{l.Documento, l.DataDocumento.toString(QStringLiteral("dd/MM/yy")),
                             l.DataVencimento.toString(QStringLiteral("dd/MM/yy")),
                             RotinasNumero::TextoAgrupado(l.ValorPrevisto, 2, 18), l.ClienteConta, l.NumeroDocumento};
    // Late rows in red, rows still to fall due in green, today's in black.
    const QColor cor = l.DataVencimento < hoje ? Qt::red : l.DataVencimento > hoje ? Qt::darkGreen : Qt::black;
    for (int c = 0; c < textos.size(); ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      item->setForeground(cor);
      if (cor != Qt::black) item->setBackground(Qt::white);
      if (c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgRecPag->setItem(i, c, item);
    }
    // Read back by the grid's current-cell handler to show who pays. It comes after the column
    // loop because that loop creates the cell.
    DbgRecPag->item(i, 0)->setData(Qt::UserRole, l.Cliente);
  }
}

// Keeps the laser option apart from the other two; batch and matrix may both stay ticked. It runs
// after the click, so `isChecked` is already the new state. Ticking laser must clear matrix first:
// otherwise the later matrix test would untick the laser box the user has just chosen.
void TBoletoBancario::Check(QCheckBox* origem) {
  if (origem == CkBoletoLazer && CkBoletoLazer->isChecked()) {
    CkBoletoMatricial->setChecked(false);
    CkLote->setChecked(false);
  }
  if (origem == CkLote && CkLote->isChecked()) CkBoletoLazer->setChecked(false);
  if (CkBoletoMatricial->isChecked()) CkBoletoLazer->setChecked(false);
  CbBancoMatricial->setVisible(CkBoletoMatricial->isChecked());
  LbBancoMatricial->setVisible(CkBoletoMatricial->isChecked());
}

// Runs the chosen way. Batch is tested first and so wins over matrix when both are ticked; matrix
// is also what runs when nothing is ticked.
void TBoletoBancario::SigaBoletoClick() {
  CkBoletoLazer->setFocus();
  const auto linhas = m_dados.Linhas();
  FormProceda->ClienteEmail.Text = linhas.empty() ? QString() : linhas.front().Cliente;
  // A bank class's refusal, a conversion or a database failure ends the run
  // with its message; the preview's end (EAbort) goes on to the caller.
  try {
    if (CkLote->isChecked())
      GerarLote();
    else if (CkBoletoLazer->isChecked())
      MontaBoletoLazer();
    else
      BoletoMatricial();
  } catch (const ErroBoleto& erro) {
    // The exception skipped the line that hides the progress bar at the end of the run, so it is
    // hidden here. Unlike after `parar`, the window stays open and the user can try again.
    PnEvolucao->setVisible(false);
    MostrarMensagem(erro.Texto(), kAtencao, QStringLiteral("ERRO"));
  } catch (const ErroBanco& erro) {
    PnEvolucao->setVisible(false);
    MostrarMensagem(erro.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
}

// Ends a run that can't go on: message, then close. The result is always false so that callers can
// write `return parar(...)`; they must leave at once, because the closed window is due for
// deletion.
bool TBoletoBancario::parar(const QString& texto, const QString& tipo) {
  PnEvolucao->setVisible(false);
  MostrarMensagem(texto, kAtencao, tipo);
  close();
  return false;
}

// Prepares a title for every selected row, for both the laser preview and the batch file. Returns
// true when all rows were accepted; the first refused row ends the run before anything is
// previewed or written. Titles and pages are cleared at the start so that an earlier run in the
// same window leaves none behind.
bool TBoletoBancario::MontaBoletoLazer() {
  const bool lote = CkLote->isChecked();
  const bool lazer = CkBoletoLazer->isChecked();
  RLBRemessa1.Titulos.Clear();
  BoletoLazer.Paginas.clear();
  if (!FormProceda->LogoEmpresa.isNull()) {
    // `save` doesn't create folders, so the folder has to exist first.
    QDir().mkpath(FormProceda->PastaPrograma() + QStringLiteral("/bmp"));
    FormProceda->LogoEmpresa.save(FormProceda->PastaPrograma() + QStringLiteral("/bmp/logoboleto.bmp"), "BMP");
  }
  const auto linhas = m_dados.Linhas();
  Evolucao->setMaximum(int(linhas.size()));
  Evolucao->setValue(0);
  PnEvolucao->setVisible(true);
  // Has to come before the loop: `prepararLinha` may switch to another bank, which overwrites the
  // typed instructions.
  gravarBancoAtual();

  // This check and the next cover the whole selection before the loop, so a bad row near the end
  // stops the run before `prepararLinha` asks for a bank number for any earlier row.
  const QStringList comLetras = m_dados.DocumentosComLetras();
  if (!comLetras.isEmpty())
    return parar(QStringLiteral("Existe(m) eventos que possuem letras ou caracteres difentes de números no campo do "
                                "número do boleto, esse campo tem que ser exclusivamente composto de números, esse "
                                "campo deve ser preenchido com o número do boleto que será gerado para o seu cliente, "
                                "se você não tem esse número deixe o campo em branco que o sistema irá atribuir uma "
                                "numeração, verifique -> ") +
                     comLetras.join(QString()) + QStringLiteral(" !!!"),
                 QStringLiteral("OK"));
  if (const int semConta = m_dados.LinhasSemConta())
    return parar(QStringLiteral("Existe(m) %1 Lançamentos que não possuem conta corrente, corrija isso e volte a "
                                "emitir o Boleto !!!")
                     .arg(semConta),
                 QStringLiteral("OK"));

  for (int i = 0; i < int(linhas.size()); ++i) {
    if (!prepararLinha(linhas[size_t(i)], lote)) return false;
    (void)lazer;
    // The one `BoletoLazer` object is refilled for each row, so its page and its copy must be
    // taken before the next `prepararLinha` overwrites the fields.
    BoletoLazer.AdicionarPagina();
    RLBRemessa1.Titulos.AdicionarCopia(BoletoLazer);
    Evolucao->setValue(i + 1);
  }
  PnEvolucao->setVisible(false);
  // For a batch the work ends with the titles collected in `RLBRemessa1`; `GerarLote` writes them
  // out.
  if (lote) return true;
  // The preview opens modal over this window, which stays where it is.
  BoletoLazer.Imprimir();
  return true;
}

// Fills the shared title from one row: payer, account and bank, bank number, check digits, then
// amounts and instructions. The order matters, as the check digits are computed from the wallet,
// the agreement and the bank number set before them. The object keeps its values from row to row,
// so a field set only under a condition can still hold the previous row's value. Returns false
// after `parar` has shown the reason.
bool TBoletoBancario::prepararLinha(const TLinhaBoleto& linha, bool lote) {
  TRLBTitulo& t = BoletoLazer;
  const bool lazer = CkBoletoLazer->isChecked();
  const QString usuario = AtalhosHub::apelido();
  // Payer.
  const TPagadorBoleto p = m_dados.Pagador(linha.Cliente);
  const QString quem = p.Cliente ? QStringLiteral("Cliente ") : QStringLiteral("Revenda ");
  // Only a payer that was found is asked for a CEP. The CPF/CNPJ test below has no such condition,
  // so a payer that wasn't found and brings neither number is stopped there.
  if (p.Achado && numeroDosDigitosBoleto(p.Cep) == 0)
    return parar(quem + p.Fantasia +
                     QStringLiteral(" está sem CEP impossível continuar, coloque o CEP no Cliente ou tire-o da lista de "
                                    "emissão de Boletos !!!"),
                 QStringLiteral("OK"));
  if (numeroDosDigitosBoleto(p.Cpf) == 0 && numeroDosDigitosBoleto(p.Cgc) == 0)
    return parar(quem + p.Fantasia +
                     QStringLiteral(" está sem CPF ou CNPJ impossível continuar, coloque o CPF ou CNPJ no Cliente ou "
                                    "tire-o da lista de emissão de Boletos !!!"),
                 QStringLiteral("OK"));
  // Protest applies to clients marked "S" (case and spaces ignored), never to resellers. It
  // selects the account's protest wallet and agreement instead of the normal ones, and is passed
  // on when a new bank number is requested.
  const bool protesto = p.Cliente && p.Extra2.trimmed().toUpper() == QLatin1String("S");
  // The CNPJ wins when both numbers are filled in. The CPF branch can rely on a CPF being there,
  // since a payer with neither was refused above.
  if (numeroDosDigitosBoleto(p.Cgc) > 0) {
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = RotinasTexto::SoNumeros(p.Cgc, 20);
  } else {
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = RotinasTexto::SoNumeros(p.Cpf, 20);
  }
  t.Sacado.Endereco.Rua = RotinasTexto::TirarAcento(p.Endereco) + QLatin1Char(',') + p.Numero;
  t.Sacado.Endereco.Bairro = RotinasTexto::TirarAcento(p.Bairro);
  t.Sacado.Endereco.Cidade = RotinasTexto::TirarAcento(p.Cidade);
  t.Sacado.Nome = RotinasTexto::TirarAcento(p.Nome);
  t.Sacado.Endereco.CEP = RotinasTexto::SoNumeros(p.Cep, 8);
  t.Sacado.Endereco.Estado = p.Uf;

  // Account and bank.
  const auto conta = m_dados.Conta(linha.ClienteConta);
  if (!conta)
    return parar(usuario + QStringLiteral(", não é possível imprimir Boleto para a conta [") + linha.ClienteConta +
                     QStringLiteral("] pois ela não foi encontrada na Tabela de Conta Corrente !!!"),
                 QStringLiteral("ERRO"));
  const TContaBoleto& c = *conta;
  t.VarnelSacador = c.EmpresaAvalista;
  t.Cedente.SacadorAvalista = c.SacadorAvalista;
  t.Sacado.SacadorAvalista = c.SacadorAvalista;
  t.VarnelDiasProtesto = c.DiasProtesto;
  const auto banco = m_dados.BancoPorDescricao(c.NomeBanco);
  if (!banco)
    return parar(usuario + QStringLiteral(", não é possível imprimir Boleto para a conta [") + linha.ClienteConta +
                     QStringLiteral("] pois o Banco relacionado a ela [ ") + c.NomeBanco +
                     QStringLiteral(" ] não foi encontrado na Tabela de Bancos !!!"),
                 QStringLiteral("ERRO"));
  // The instructions printed further down come from `m_banco`, so it must be the bank of this
  // row's account. Comparing codes avoids reloading on every row and keeps the text just typed
  // when the bank is the same.
  if (!m_banco || m_banco->Codigo != banco->Codigo) tornarBancoAtual(banco);
  CodigoBanco = banco->Codigo;
  t.AceiteNovo = c.Aceite;
  // For these two codes the value is turned into a number and padded with zeros to three digits,
  // "12" becoming "012"; other banks get it as registered.
  t.Cip = (CodigoBanco == QLatin1String("237") || CodigoBanco == QLatin1String("356"))
              ? RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(c.Cip), 3)
              : c.Cip;
  // Only the wallet that will be used has to be filled in: a blank protest wallet doesn't stop a
  // payer without protest.
  const QString carteira = protesto ? c.CarteiraProtesto : c.Carteira;
  if (carteira.trimmed().isEmpty())
    return parar(usuario + QStringLiteral(", não é possível imprimir Boleto para a conta [") + linha.ClienteConta +
                     (protesto ? QStringLiteral("] pois o código da Carteira Protesto na Tabela de Conta Corrente está "
                                                "em Branco !!!")
                               : QStringLiteral("] pois o código da Carteira na Tabela de Conta Corrente está em "
                                                "Branco !!!")),
                 QStringLiteral("ERRO"));
  // In a batch for code 356 the wallet sent is always "5", though the account's own must still be
  // filled in to get this far.
  t.Carteira = (CodigoBanco == QLatin1String("356") && lote) ? QStringLiteral("5") : carteira;
  TRLContaBancaria& cb = t.Cedente.ContaBancaria;
  cb.Convenio = protesto ? c.ConvenioProtesto : c.Convenio;
  cb.Banco.SetCodigo(CodigoBanco);
  if (c.Especie.trimmed() == QLatin1String("2") || c.Especie.trimmed() == QLatin1String("02"))
    t.EspecieDocumento = edDuplicataMercantil;
  RegrasBoleto::SepararDigito(c.Agencia, cb.CodigoAgencia, cb.DigitoAgencia);
  RegrasBoleto::SepararDigito(c.NumeroConta, cb.NumeroConta, cb.DigitoConta);
  cb.Tipo = c.Tipo;
  t.Cedente.CodigoCedente = c.CodigoCedente;
  // A starting value. The digit steps below replace it for code 453 in a batch and for the banks
  // with seven-digit numbers; the rest keep it. Setting it on every row stops a computed digit
  // from carrying over to the next.
  t.Cedente.DigitoCodigoCedente = c.DigitoCodigoCedente;
  t.Cedente.TipoInscricao = c.TipoInscricao == QLatin1String("J") ? tiPessoaJuridica : tiPessoaFisica;
  t.Cedente.NumeroCPFCGC = RotinasTexto::SoNumeros(c.CpfCnpj, 20);
  t.Cedente.Nome = c.NomeCedente;

  // Bank number.
  if (lote && !lazer && linha.NumeroDocumento.trimmed().isEmpty())
    return parar(usuario + QStringLiteral(", o Documento Número [") + linha.Documento +
                     QStringLiteral("] não foi emitido Boleto faça-o antes de emitir o Lote ou não coloque na relação "
                                    "para emitir Lote !!!"),
                 QStringLiteral("ERRO"));
  // The laser way asks for a new number when the row has none and reuses the row's own otherwise,
  // so a reprint keeps its number; both are put in the bank's form. A batch takes the stored
  // number as it is, which the test above has made sure isn't blank.
  if (lazer && linha.NumeroDocumento.trimmed().isEmpty())
    t.NossoNumero = RegrasBoleto::NossoNumeroDoBanco(CodigoBanco, m_dados.DarNossoNumero(c.ClienteConta, protesto, linha));
  else if (lazer)
    t.NossoNumero = RegrasBoleto::NossoNumeroDoBanco(CodigoBanco, linha.NumeroDocumento.trimmed());
  else
    t.NossoNumero = linha.NumeroDocumento.trimmed();

  // The screen's digits.
  if (CodigoBanco == QLatin1String("453") && lote)
    t.Cedente.DigitoCodigoCedente = RegrasBoleto::CalculoDigitoVerificadorLoteBradescoRural(c.EmpresaAvalista, t.NossoNumero);
  else if (RegrasBoleto::NossoNumeroSeteDigitos(CodigoBanco))
    t.Cedente.DigitoCodigoCedente = RegrasBoleto::CalculoDigitoVerificadorBradesco(t.Carteira, cb.Convenio, t.NossoNumero);
  if (lote) t.SeuNumero = RegrasBoleto::SeuNumeroLote(CodigoBanco, linha.Documento);

  // Amounts, dates and instructions.
  cb.NomeCliente = linha.Cliente;
  t.ValorDocumento = linha.ValorPrevisto;
  // The amount in cents as bare digits: 1234.56 is formatted with two decimals and grouping, then
  // stripped of its separators to give "123456".
  t.ValorDocumentoVarnel = RotinasTexto::SoNumeros(RotinasNumero::TextoAgrupado(linha.ValorPrevisto, 2, 18), 15);
  const int decimais = int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text));
  // Accepts both Windows and Unix line ends and drops blank lines, so each entry is one printed
  // instruction.
  const QStringList instrucoesBanco =
      m_banco ? m_banco->Instrucao.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)
              : QStringList();
  // The charges use the decimals set in the main form but never fewer than two: a setting of 0
  // gives 2, a setting of 3 stays 3.
  const RegrasBoleto::TEncargosBoleto e = RegrasBoleto::EncargosBoleto(instrucoesBanco, linha.ValorPrevisto, c.JurosMora, c.Multa, linha.Nf,
                                           linha.Cliente, BoletoFantasia, decimais < 2 ? 2 : decimais);
  t.ValorMoraJuros = e.ValorMoraJuros;
  t.ValorMulta = c.Multa;
  t.DataDocumento = linha.DataDocumento;
  t.DataVencimento = linha.DataVencimento;
  t.NumeroDocumento = linha.Documento;
  t.Instrucoes = e.Linhas;
  return true;
}

// Writes the batch file. Every check that can refuse the batch as a whole comes before
// `MontaBoletoLazer`, so no title is prepared for a file that can't be written; those refusals
// leave the window open.
void TBoletoBancario::GerarLote() {
  const QString usuario = AtalhosHub::apelido();
  if (m_dados.ContasDaSelecao() > 1) {
    MostrarMensagem(QStringLiteral("Existe mais de uma conta bancária na seleção de boletos pra emitir lote, Verifique "
                                   "!!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  const auto linhas = m_dados.Linhas();
  if (linhas.empty()) return;
  const QString nomeConta = linhas.front().ClienteConta;
  const auto conta = m_dados.Conta(nomeConta);
  const QString nomeBanco = conta ? conta->NomeBanco : QString();
  // A missing account or bank isn't reported separately: it yields an empty code, which is then
  // looked up like any other.
  const auto banco = conta ? m_dados.BancoPorDescricao(nomeBanco) : std::nullopt;
  const QString codigo = banco ? banco->Codigo : QString();
  const QDate hoje = dataTrabalho();
  const QString relativo = RegrasBoleto::ArquivoLote(codigo, hoje);
  // An empty path means there is no batch file for this bank code.
  if (relativo.isEmpty()) {
    MostrarMensagem(QStringLiteral("Esta versão não contempla Arquivo de Lote do Banco [ ") + codigo +
                        QLatin1Char(' ') + nomeBanco + QStringLiteral(" ] !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  const QString caminho = FormProceda->PastaPrograma() + QLatin1Char('/') + relativo;
  // The file itself is the record that today's batch exists. Its path is asked for by bank code
  // and working date, not by account.
  if (QFile::exists(caminho)) {
    MostrarMensagem(QStringLiteral("Já foi gerado Lote com a data de hoje [ ") + caminho +
                        QStringLiteral(" ] não é possível Gerar dois lotes por dia !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  if (!MontaBoletoLazer()) return;
  // The pages served only the preview; the remittance is written from the copied titles.
  BoletoLazer.Paginas.clear();
  // Declared outside the `try` so the handler knows whether a file was written before the failure.
  // Such a file must go, or the existence test above would refuse every new attempt that day.
  bool escrito = false;
  try {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // `GravarLote` supplies the batch number, and the file is written inside its callback, so that
    // a failure on either side ends in the handler below, where number and file are dropped
    // together.
    m_dados.GravarLote(nomeConta, [&](int numeroLote) {
      RLBRemessa1.NomeArquivo = caminho;
      RLBRemessa1.NumeroArquivo = numeroLote;
      RLBRemessa1.DataArquivo = hoje;
      RLBRemessa1.LayoutArquivo = RegrasBoleto::LayoutLote(codigo);
      RLBRemessa1.TipoMovimento = tmRemessa;
      escrito = RLBRemessa1.GerarRemessa();
    });
  } catch (const std::exception& erro) {
    // The batch number was not kept: neither is the file.
    if (escrito) QFile::remove(caminho);
    // The handler takes any standard exception, so the program's own two types are recognised by
    // cast to get their own message text; others show `what()`.
    const ErroBoleto* boleto = dynamic_cast<const ErroBoleto*>(&erro);
    const ErroBanco* banco = dynamic_cast<const ErroBanco*>(&erro);
    MostrarMensagem(boleto ? boleto->Texto() : banco ? banco->Mensagem : QString::fromUtf8(erro.what()), kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  MostrarMensagem(usuario + QStringLiteral(", Arquivo de Lote Gerado com Sucesso na Pasta ") + caminho +
                      QStringLiteral(" !!!"),
                  kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  close();
}

// Prints on pre-printed forms with the field positions configured for the current bank.
void TBoletoBancario::BoletoMatricial() {
  if (CbBancoMatricial->isVisible() && CbBancoMatricial->currentIndex() < 0) {
    Paginas->setCurrentIndex(0);
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Para Boleto Matricial é necessário informar o Banco !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, CbBancoMatricial);
    return;
  }
  // Runs before the rows are read, so everything below works on the rows as it leaves them.
  if (CkUnico->isChecked()) m_dados.UnirValores();
  // Stored before the next step may switch banks and replace the typed text.
  gravarBancoAtual();
  const auto linhas = m_dados.Linhas();
  if (!linhas.empty())
    if (const auto banco = m_dados.BancoPorDescricao(linhas.front().ClienteConta)) tornarBancoAtual(banco);
  if (!m_banco) return;
  TPosicoesBoleto posicoes = m_dados.Posicoes(m_banco->Codigo);
  // A zero in this position is taken to mean that the bank's form was never configured.
  if (posicoes.Top[5] == 0) {
    parar(AtalhosHub::apelido() + QStringLiteral(", não é possível imprimir Boleto para o [") + m_banco->Descricao +
              QStringLiteral("] pois ele não foi configurado, para configurar Click no Botão abaixo !!!"),
          QStringLiteral("ERRO"));
    return;
  }
  const QString nf = linhas.empty() ? QString() : linhas.front().Nf;
  // The invoice number goes ahead of the bank's instructions: "NF=123", then `kNl`, then the text.
  // Without an invoice three blanks stand in its place and the text follows directly.
  m_dados.GravarInstrucoes(QStringLiteral("NF=") + (nf.isEmpty() ? QStringLiteral("   ") : nf + kNl) +
                           m_banco->Instrucao);
  posicoes.EmitirLocal = m_banco->EmitirLocal;
  PreverBoletoPreImpresso(m_dados, posicoes);
}

// Opens the form setup for the bank found from the first row, or with an empty name if there is
// none. The name is worked out before `close`, and only that local copy is used afterwards, since
// the window deletes itself.
void TBoletoBancario::ConfigurarBoletoClick() {
  const auto linhas = m_dados.Linhas();
  const auto banco = linhas.empty() ? std::nullopt : m_dados.BancoPorDescricao(linhas.front().ClienteConta);
  const QString descricao = banco ? banco->Descricao : QString();
  close();
  TestaBoleto({descricao});
}

void TBoletoBancario::SaidaBoletoClick() { close(); }

// Opens the window modally. False means the main form doesn't exist and nothing was shown; true
// says only that the window ran, not that a slip was issued.
bool EntradaBoletoBancario(const QStringList& argumentos) {
  if (!FormProceda) return false;
  // A window of its own over the window that asked for it (the receivables,
  // a sale), so that one stays right behind it and gets the keys back.
  QWidget* dono = QApplication::activeWindow();
  auto* tela = new TBoletoBancario(dono && dono->isVisible() ? dono : nullptr);
  // A widget with a parent would otherwise be drawn inside it; this flag makes it a separate
  // window that still belongs to its owner.
  tela->setWindowFlag(Qt::Window);
  // `value(0)` gives an empty string for an empty list, so a call without arguments simply leaves
  // the batch option hidden.
  tela->CkLote->setVisible(argumentos.value(0) == QLatin1String("S"));
  ExecutarJanelaModal(tela);
  return true;
}
