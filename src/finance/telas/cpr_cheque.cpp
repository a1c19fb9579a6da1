/*
 * Shows one cheque with its amount in words and prints the cheque, a note on its back and a copy,
 * each under its own check box. Executar fills the form through Preencher and runs it modally;
 * SigaImprimirChequeClick then looks up the account, its bank and the bank's print positions
 * before anything goes to the printer. The raw values kept by Preencher feed the back and the
 * copy, while the cheque itself takes the texts on the form. The form deletes itself on close, so
 * the result leaves through a shared flag.
 */
#include "finance/telas/cpr_cheque.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/dados/baixas_dados.h"
#include "finance/telas/paineis_cpr.h"
#include "finance/dados/contas_dados.h"
#include "finance/dados/titulos_dados.h"
#include "finance/regras/baixas.h"
#include "finance/telas/cpr_contas.h"
#include "platform/impressora_desenho.h"
#include "printing/cheque_impressao.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"

// The form created last, or null once that form is destroyed.
TFrmCprCheque* FrmCprCheque = nullptr;

namespace {
// The width of the amount in words on the form, where its lines wrap.
constexpr int kLarguraExtensoCheque = 520;
}  // namespace

TFrmCprCheque::TFrmCprCheque(QWidget* parent) : QWidget(parent) {
  FrmCprCheque = this;
  setObjectName(QStringLiteral("FrmCprCheque"));
  setWindowTitle(QStringLiteral("Cheque"));
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnEmitirCheque = new QFrame(this);
  PnEmitirCheque->setObjectName(QStringLiteral("PnEmitirCheque"));
  PnEmitirCheque->setFrameShape(QFrame::Box);
  raiz->addWidget(PnEmitirCheque);
  auto* v = new QVBoxLayout(PnEmitirCheque);
  TituloPainelCpr(PnEmitirCheque, v, QStringLiteral("Emitir Cheque"));
  auto* g = new QGridLayout;
  // These labels start without text; Preencher writes it.
  const auto rotulo = [&](QLabel*& l, const char* nome) {
    l = new QLabel(PnEmitirCheque);
    l->setObjectName(QString::fromLatin1(nome));
  };
  rotulo(NomeConta, "NomeConta");
  rotulo(ValorCheque, "ValorCheque");
  ValorCheque->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ValorCheque->setStyleSheet(QStringLiteral("font-weight:bold"));
  NumeroCheque = new QLineEdit(PnEmitirCheque);
  NumeroCheque->setObjectName(QStringLiteral("NumeroCheque"));
  // The number comes from the caller and cannot be changed here; the copy report uses it as well.
  NumeroCheque->setReadOnly(true);
  NumeroCheque->setMaximumWidth(120);
  g->addWidget(NomeConta, 0, 0);
  g->addWidget(NumeroCheque, 0, 1);
  g->addWidget(ValorCheque, 0, 2);
  ValorExtenso1 = new QTextEdit(PnEmitirCheque);
  ValorExtenso1->setObjectName(QStringLiteral("ValorExtenso1"));
  ValorExtenso1->setReadOnly(true);
  // Wrapping at a fixed pixel width keeps the lines on screen in step with LinhasExtenso, which
  // breaks the text at the same constant; the extra 30 pixels widen only the box.
  ValorExtenso1->setLineWrapMode(QTextEdit::FixedPixelWidth);
  ValorExtenso1->setLineWrapColumnOrWidth(kLarguraExtensoCheque);
  ValorExtenso1->setFixedSize(kLarguraExtensoCheque + 30, 64);
  g->addWidget(ValorExtenso1, 1, 0, 1, 3);
  auto* nominal = new QLabel(QStringLiteral("Pague-se a"), PnEmitirCheque);
  ChequeNominal = new QLineEdit(PnEmitirCheque);
  ChequeNominal->setObjectName(QStringLiteral("ChequeNominal"));
  g->addWidget(nominal, 2, 0);
  g->addWidget(ChequeNominal, 2, 1, 1, 2);
  ChequeCidade = new QLineEdit(PnEmitirCheque);
  ChequeCidade->setObjectName(QStringLiteral("ChequeCidade"));
  rotulo(DataCheque, "DataCheque");
  g->addWidget(ChequeCidade, 3, 0);
  g->addWidget(DataCheque, 3, 1, 1, 2);
  v->addLayout(g);
  auto* marcas = new QHBoxLayout;
  const auto marca = [&](QCheckBox*& c, const char* nome, const QString& texto) {
    c = new QCheckBox(texto, PnEmitirCheque);
    c->setObjectName(QString::fromLatin1(nome));
    marcas->addWidget(c);
  };
  marca(CkChequeNominal, "CkChequeNominal", QStringLiteral("Cheque Nominal"));
  marca(CkCheque, "CkCheque", QStringLiteral("Imprimir Cheque"));
  marca(CkVerso, "CkVerso", QStringLiteral("Imprimir destino no Verso"));
  marca(CkCopia, "CkCopia", QStringLiteral("Imprimir Cópia de Cheque"));
  // Cheque and payee name start ticked, back and copy unticked. setChecked does not emit clicked,
  // so the payee field stays empty until Preencher calls CkChequeNominalClick.
  CkCheque->setChecked(true);
  CkChequeNominal->setChecked(true);
  v->addLayout(marcas);
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const char* figura) {
    b = BotaoFiguraCpr(PnEmitirCheque, nome, texto, figura);
    botoes->addWidget(b);
  };
  botao(ConfigurarCheque, "ConfigurarCheque", QStringLiteral("Configurar Impressão Cheque"), "");
  botoes->addStretch(1);
  botao(DefineImpressora, "DefineImpressora", QStringLiteral("Impressora"), "setup.bmp");
  botao(SigaImprimirCheque, "SigaImprimirCheque", QStringLiteral("Siga"), "siga.bmp");
  botao(SaidaEmitirCheque, "SaidaEmitirCheque", QStringLiteral("Esc"), "saida.bmp");
  v->addLayout(botoes);
  connect(CkChequeNominal, &QCheckBox::clicked, this, [this] { CkChequeNominalClick(); });
  connect(ConfigurarCheque, &QToolButton::clicked, this, [this] { ConfigurarChequeClick(); });
  connect(DefineImpressora, &QToolButton::clicked, this, [this] { DefineImpressoraClick(); });
  connect(SigaImprimirCheque, &QToolButton::clicked, this, [this] { SigaImprimirChequeClick(); });
  connect(SaidaEmitirCheque, &QToolButton::clicked, this, [this] { SaidaEmitirChequeClick(); });

  // The city of the company.
  try {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select cidadeempresa from configgeral limit 1"));
    q.Open();
    // With no row the city stays blank and the user can type it; a database error is only logged,
    // and the form opens all the same.
    if (!q.Eof()) ChequeCidade->setText(q.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Cheque"), e.Mensagem);
  }
  // The copy report is the ledger's.
  CopiaCheque = [](const QString& numero, const QString& valor, const QString& favorecido, const QString& conta) {
    if (CprContas) CprContas->MontaCopiaCheque(numero, valor, favorecido, conta);
  };
}

TFrmCprCheque::~TFrmCprCheque() {
  // Leaves the pointer alone if a newer cheque form has replaced this one.
  if (FrmCprCheque == this) FrmCprCheque = nullptr;
}

// Sets both the visible texts and the raw values behind them. The raw amount, payee and history
// are needed later by imprimirCopia and imprimirVerso, which do not read them back from the
// labels.
void TFrmCprCheque::Preencher(const QString& conta, const QString& data, double valor, const QString& favorecido,
                              const QString& documento, const QString& numeroCheque, const QString& principal,
                              const QString& secundario, const QString& historico) {
  NomeConta->setText(conta);
  m_favorecido = favorecido;
  m_historico = historico;
  m_documento = documento;
  m_principal = principal;
  m_secundario = secundario;
  m_valor = valor;
  ValorCheque->setText(RegrasBaixa::ValorCheque(valor));
  ValorExtenso1->setPlainText(RegrasBaixa::ExtensoCheque(valor));
  NumeroCheque->setText(numeroCheque);
  // The date must come as dd/MM/yyyy; any other text gives RegrasBaixa::DataCheque an invalid
  // QDate.
  const RegrasBaixa::TDataCheque d =
      RegrasBaixa::DataCheque(QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy")));
  // Day, month and year are kept apart because the printed cheque has a separate position for
  // each; the form shows them joined in one line.
  m_dia = d.Dia;
  m_mes = d.Mes;
  m_ano = d.Ano;
  DataCheque->setText(RegrasBaixa::LinhaDataCheque(d));
  // Must come after m_favorecido is set, since it copies that name into the payee field.
  CkChequeNominalClick();
}

// Returns true only if the cheque itself was sent to print preview; leaving with Esc, or printing
// just the back or the copy, gives false. The last argument is not used.
bool TFrmCprCheque::Executar(const QString& conta, const QString& data, double valor, const QString& favorecido,
                             const QString& documento, const QString& numeroCheque, const QString& principal,
                             const QString& secundario, const QString& historico, const QString&) {
  Preencher(conta, data, valor, favorecido, documento, numeroCheque, principal, secundario, historico);
  adjustSize();
  // The form frees itself when it closes: the flag outlives it.
  auto impresso = std::make_shared<bool>(false);
  m_saida = impresso;
  ExecutarJanelaModal(this);
  return *impresso;
}

// Splits the amount in words into the lines to print, measured with the font of the box on the
// form; changing that font also moves the line breaks on paper.
QStringList TFrmCprCheque::LinhasExtenso() const {
  return QuebrarLinhasNaFonte(ValorExtenso1->toPlainText(), ValorExtenso1->font(), kLarguraExtensoCheque);
}

// Unticking empties the payee field. Ticking puts the original payee back and overwrites anything
// typed there by hand.
void TFrmCprCheque::CkChequeNominalClick() {
  ChequeNominal->setText(CkChequeNominal->isChecked() ? m_favorecido : QString());
}

void TFrmCprCheque::ConfigurarChequeClick() {
  // The configuration module is optional: when no handler is registered the button does nothing.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TDefineCheque.MostraConfiguracaoCheque"), {NomeConta->text()});
}

void TFrmCprCheque::DefineImpressoraClick() {
  FormProceda->MostrarEscolhaImpressora();
}

void TFrmCprCheque::SaidaEmitirChequeClick() { close(); }

// Shows the message and puts the focus on the amount in words; the form stays open.
bool TFrmCprCheque::recusar(const QString& texto) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("OK"));
  TFormProceda::FocaControle(ValorExtenso1);
  return false;
}

// The account and bank are looked up even when only the back or the copy is ticked, so an account
// without a configured bank stops all three. After a refusal nothing has been printed and the form
// stays open.
void TFrmCprCheque::SigaImprimirChequeClick() {
  TFormProceda& p = *FormProceda;
  const QString conta = NomeConta->text();
  QString banco;
  TPosicoesCheque posicoes;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select recno,nomebanco from conta where clienteconta=:c"));
    q.ParamByName(QStringLiteral("c")) = conta;
    q.Open();
    if (q.Eof()) {
      recusar(QStringLiteral("Conta Bancária [") + conta +
              QStringLiteral("] não existe. Verifique na tabela de Conta Corrente."));
      return;
    }
    // Copied out before the same query object is given the next statement; the bank is then found
    // by this name, not by a number.
    banco = q.Fields(1).AsString();
    q.SetSQL(QStringLiteral("select chequevalortop,chequevalorleft,chequeextensotop,chequeextensoleft,"
                            "chequeextenso2top,chequeextenso2left,chequenominaltop,chequenominalleft,chequecidadetop,"
                            "chequecidadeleft,chequediatop,chequedialeft,chequemestop,chequemesleft,chequeanotop,"
                            "chequeanoleft from banco where descricao=:b"));
    q.ParamByName(QStringLiteral("b")) = banco;
    q.Open();
    if (q.Eof()) {
      recusar(QStringLiteral("O Banco [") + banco + QStringLiteral("] associado a conta [") + conta +
              QStringLiteral("] não foi enncontrado na tabela de bancos verifique."));
      return;
    }
    // An empty chequevalortop alone marks the bank as not configured; the other columns are not
    // tested.
    if (q.Fields(0).AsString().trimmed().isEmpty()) {
      recusar(QStringLiteral("O Banco [") + banco +
              QStringLiteral("] não tem configuração definida para impressão de Cheque. Faça a Configuração."));
      return;
    }
    // The columns come in pairs, top before left, while QPoint takes x first, hence i + 1 before
    // i. For example, ponto(2) takes x from chequeextensoleft (column 3) and y from
    // chequeextensotop (column 2).
    const auto ponto = [&q](int i) { return QPoint(int(q.Fields(i + 1).AsInteger()), int(q.Fields(i).AsInteger())); };
    // Filled by position: amount, two lines of words, payee, city, day, month, year. The select
    // list and the members of TPosicoesCheque must keep this same order, or the texts land in each
    // other's places.
    posicoes = {ponto(0), ponto(2), ponto(4), ponto(6), ponto(8), ponto(10), ponto(12), ponto(14)};
  } catch (const ErroBanco& e) {
    recusar(e.Mensagem);
    return;
  }
  if (CkCheque->isChecked()) {
    // Held in a member because its address is passed to the preview; it lives until the next print
    // or the end of the form.
    m_impressao = std::make_unique<TChequeImpressao>();
    TChequeImpressao& c = *m_impressao;
    c.Valor->setText(ValorCheque->text());
    c.ValorExtenso = LinhasExtenso();
    c.Nominal->setText(ChequeNominal->text());
    c.Cidade->setText(ChequeCidade->text());
    c.Dia->setText(m_dia);
    c.Mes->setText(m_mes);
    c.Ano->setText(m_ano);
    c.Posicionar(posicoes);
    PreImpressaoRelatorio(this, &c, QStringLiteral("N"), false, QStringLiteral("V"), QStringLiteral("N"));
    Impresso = true;
    // Executar reads this flag after the form is gone, so setting Impresso alone would not reach
    // its caller. The pointer is null when the form was not opened through Executar.
    if (m_saida) *m_saida = true;
  }
  // The question appears only if the box is ticked, and any reply other than "SIM" skips the back;
  // the copy is still made.
  if (CkVerso->isChecked() &&
      MostrarMensagem(QStringLiteral("Vire o Cheque para eu Imprimir no Verso. Posso Imprimir ?"),
                      QStringLiteral("Responda-me..."), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
          QLatin1String("SIM"))
    imprimirVerso();
  if (CkCopia->isChecked()) imprimirCopia();
  // The form closes even if the back or the copy failed, since those two show their own messages
  // and return nothing.
  close();
}

// Prints the history text on the back of the turned cheque. If the printer cannot start, its error
// is shown and EndDoc is not called.
void TFrmCprCheque::imprimirVerso() {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  if (!impressora.BeginDoc()) {
    MostrarMensagem(impressora.UltimoErro(), kAtencao, QStringLiteral("OK"));
    return;
  }
  // The painter is used only between BeginDoc and EndDoc.
  QPainter& pintor = impressora.Canvas();
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(10);
  pintor.setFont(fonte);
  const int altura = pintor.fontMetrics().height();
  // Three blank lines push the history down to the fourth line, and seven spaces indent it.
  const QStringList linhas{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                           QString(7, QLatin1Char(' ')) + m_historico};
  // drawText takes the baseline, so i + 1 keeps the first line from being cut off at the top. With
  // a line height of 16 the baselines are 16, 32, 48 and 64, and the history lands on 64.
  for (int i = 0; i < linhas.size(); ++i) pintor.drawText(0, altura * (i + 1), linhas.at(i));
  impressora.EndDoc();
}

// Stores the rows of the copy, then starts the report. The rows are the titles marked at this
// moment, so it has to run before the marks are cleared.
void TFrmCprCheque::imprimirCopia() {
  TFormProceda& p = *FormProceda;
  std::vector<TTitulo> linhas;
  try {
    TTitulosDados titulos(p.VarnelRede);
    for (qint64 recno : TMarcasDados(p.Tmp).Lista())
      if (std::optional<TTitulo> t = titulos.Ler(recno)) linhas.push_back(*t);
    if (linhas.empty()) {
      // No marks: the cheque itself is the one row.
      TTitulo t;
      t.ValorPrevisto = m_valor;
      t.Historico = m_historico;
      t.Cliente = m_favorecido;
      t.Documento = m_documento;
      t.CustoPrincipal = m_principal;
      t.CustoSecundario = m_secundario;
      t.NumeroDocumento = NumeroCheque->text();
      t.ClienteConta = NomeConta->text();
      linhas.push_back(t);
    }
    // Comes before the report call; if storing fails, the message is shown and no report starts.
    TBaixasDados(p.VarnelRede, p.Tmp).GravarCopiaCheque(linhas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  if (!CopiaCheque) return;
  const QString moeda = p.Moeda.Text + QLatin1Char(' ');
  // One row prints its own number, paid amount, payee and account. With two or more, say three
  // marked titles, no single row speaks for the cheque, so the number, total, payee and account
  // come from the form. The list is never empty here, so front() is valid.
  if (linhas.size() < 2) {
    const TTitulo& t = linhas.front();
    CopiaCheque(t.NumeroDocumento, moeda + RotinasNumero::TextoAgrupado(RegrasBaixa::ValorPagoPeloCheque(t), 2, 15),
                t.Cliente, t.ClienteConta);
  } else {
    CopiaCheque(NumeroCheque->text(), moeda + ValorCheque->text(), ChequeNominal->text(), NomeConta->text());
  }
}

// Removes one override cursor if any is set; Qt ignores the call otherwise. The close is always
// accepted, and the form is then deleted.
void TFrmCprCheque::closeEvent(QCloseEvent* evento) {
  QApplication::restoreOverrideCursor();
  evento->accept();
}

void TFrmCprCheque::mouseMoveEvent(QMouseEvent* evento) {
  ReiniciarTempoFilme();
  QWidget::mouseMoveEvent(evento);
}
