/*
 * Builds the form for a period and a printer, and turns them into one signed text file. The
 * widgets mirror three inherited strings (DtInicioArqEletMovimento, DtFinalArqEletMovimento,
 * NumImpArqEletMovimento), and the run reads those strings rather than the widgets, so code that
 * fills them can drive it without a user. Enter's handler checks the dates, collects the printer's
 * identity, tests the tables, has TMovimentoEcfDados produce the lines, then writes, copies and
 * signs. Each of these steps can end the run early, and the form closes only after the last one.
 */
#include "paf/telas/movimento_por_ecf.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/operacoes_paf.h"
#include "paf/arquivo_paf.h"
#include "paf/dados/movimento_ecf_dados.h"
#include "paf/telas/janela_paf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The format is strict: "31/02/2024", or the bare slashes an untouched mask leaves, gives an
// invalid QDate, which the callers test with isValid().
QDate dataMovimentoPaf(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// Without a printer object the answer is an empty text, so the identity fields stay blank and the
// run goes on.
QString informacaoEcfPaf(const QString& chave) { return GrImpFiscal ? GrImpFiscal->RetornaInformacao(chave) : QString(); }

}  // namespace

TJanelaMovimentoPorEcf::TJanelaMovimentoPorEcf(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TMenuPafMovimentoPorEcf"));
  setWindowTitle(QStringLiteral("Movimento por ECF"));
  auto* grade = new QGridLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Relatório Movimento por ECF"), this);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  titulo->setFont(f);
  grade->addWidget(titulo, 0, 0, 1, 3);
  Lab01 = new QLabel(QStringLiteral("Início"), this);
  Lab02 = new QLabel(QStringLiteral("Fim"), this);
  DtInicio = new QLineEdit(this);
  DtFinal = new QLineEdit(this);
  // With this mask the text keeps its slashes even when nothing was typed, so an empty field can't
  // be told by isEmpty(); validity is decided by parsing the date.
  for (QLineEdit* e : {DtInicio, DtFinal}) {
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
  }
  DtInicio->setObjectName(QStringLiteral("DtInicioArqEletMovimento"));
  DtFinal->setObjectName(QStringLiteral("DtFinalArqEletMovimento"));
  // QLabel has no clicked signal, so the form watches the two labels itself and eventFilter opens
  // their calendars.
  for (QLabel* l : {Lab01, Lab02}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  NumImp = new QComboBox(this);
  NumImp->setObjectName(QStringLiteral("NumImpArqEletMovimento"));
  NumImp->setEditable(true);
  NumImp->setMinimumWidth(220);
  grade->addWidget(Lab01, 1, 0);
  grade->addWidget(DtInicio, 1, 1);
  grade->addWidget(Lab02, 2, 0);
  grade->addWidget(DtFinal, 2, 1);
  grade->addWidget(new QLabel(QStringLiteral("ECF"), this), 3, 0);
  grade->addWidget(NumImp, 3, 1, 1, 2);
  lblAndamento = new QLabel(this);
  lblAndamento->setObjectName(QStringLiteral("lblAndamento"));
  lblAndamento->hide();
  grade->addWidget(lblAndamento, 4, 0, 1, 3);
  Etapa = new QProgressBar(this);
  Etapa->setMaximum(10);
  Progresso = new QProgressBar(this);
  grade->addWidget(Etapa, 5, 0, 1, 3);
  grade->addWidget(Progresso, 6, 0, 1, 3);
  Siga = new QPushButton(QStringLiteral("Enter"), this);
  Siga->setObjectName(QStringLiteral("ArqEletMovimentoSiga"));
  Saida = new QPushButton(QStringLiteral("Esc"), this);
  Saida->setObjectName(QStringLiteral("ArqEletMovimentoSaida"));
  // In a QDialog an auto-default button would be pressed by Enter wherever the focus is. With it
  // off, the key reaches keyPressEvent and is handled there.
  for (QPushButton* b : {Siga, Saida}) b->setAutoDefault(false);
  grade->addWidget(Siga, 7, 1);
  grade->addWidget(Saida, 7, 2);
  connect(Siga, &QPushButton::clicked, this, [this] { ArqEletMovimentoSigaClick(); });
  connect(Saida, &QPushButton::clicked, this, [this] { ArqEletMovimentoSaidaClick(); });
  // Typing is copied to the strings at once, because ArqEletMovimentoSigaClick parses the strings
  // and not the fields.
  connect(DtInicio, &QLineEdit::textEdited, this, [this](const QString& t) { DtInicioArqEletMovimento = t; });
  connect(DtFinal, &QLineEdit::textEdited, this, [this](const QString& t) { DtFinalArqEletMovimento = t; });
  // This signal also fires when code changes the combo, so filling the list in FormCreate runs it
  // too.
  connect(NumImp, &QComboBox::currentTextChanged, this, [this](const QString& t) { NumImpArqEletMovimento = t; });
  // Comes last, as it fills widgets and relies on the connections made above.
  FormCreate();
}

void TJanelaMovimentoPorEcf::FormCreate() {
  TFormProceda::TipoVideo(this);
  const QString bmp = (FormProceda ? FormProceda->PastaPrograma() : QString()) + QStringLiteral("/bmp/");
  Siga->setIcon(QIcon(bmp + QStringLiteral("siga.bmp")));
  Saida->setIcon(QIcon(bmp + QStringLiteral("saida.bmp")));
  // The printers of the default company, after a blank first item.
  NumImp->addItem(QString());
  if (FormProceda) {
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select distinct numerofabricacao from impfiscal where empresa=:empresa "
                              "order by numerofabricacao"));
      q.ParamByName(QStringLiteral("empresa")) = FormProceda->EmpresaPadrao.Text;
      q.Open();
      // The items are added in the order of the query; the blank one stays at index 0, which is
      // the choice for the configured printer.
      for (; !q.Eof(); q.Next()) NumImp->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco&) {
      // No printer registered yet: the blank item alone.
    }
    // Both ends of the period start on the displayed date, a one-day period. It stands after the
    // catch, so a failed printer query still leaves dates in the form.
    DtInicioArqEletMovimento = DtFinalArqEletMovimento = FormProceda->DataDisplay.Text;
  }
  DtInicio->setText(DtInicioArqEletMovimento);
  DtFinal->setText(DtFinalArqEletMovimento);
  // Selects the blank item and then empties the string as well, so that the form opens with no
  // printer chosen.
  NumImp->setCurrentIndex(0);
  NumImpArqEletMovimento.clear();
}

// Carries the strings into the widgets, the opposite way of the connections: a caller sets the
// three strings first and then calls Show, or the form would display the former values.
void TJanelaMovimentoPorEcf::Show() {
  DtInicio->setText(DtInicioArqEletMovimento);
  DtFinal->setText(DtFinalArqEletMovimento);
  NumImp->setEditText(NumImpArqEletMovimento);
  show();
}

// Runs the calendar of the pressed label and still hands the event to the base class, so the
// label's normal handling isn't cut off.
bool TJanelaMovimentoPorEcf::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    if (objeto == Lab01) Lab01Click();
    if (objeto == Lab02) Lab02Click();
  }
  return QDialog::eventFilter(objeto, evento);
}

void TJanelaMovimentoPorEcf::Lab01Click() {
  // The calendar gets the date now in the field as its start; a text that isn't a date reaches it
  // as an invalid QDate.
  QDate d = dataMovimentoPaf(DtInicio->text());
  AbrirCalendario(DtInicio, &d, height() / 2, width());
}

void TJanelaMovimentoPorEcf::Lab02Click() {
  QDate d = dataMovimentoPaf(DtFinal->text());
  AbrirCalendario(DtFinal, &d, height() / 2, width());
}

void TJanelaMovimentoPorEcf::keyPressEvent(QKeyEvent* evento) {
  // The shared key handling of these forms comes first; only a key it doesn't take goes on to
  // QDialog.
  if (!TeclaFormularioPaf(*this, evento)) QDialog::keyPressEvent(evento);
}

// Tells the step and moves the bar by one, held at its maximum of 10. The events are processed so
// the text is painted during the long work, but user input is left out: a second Enter can't start
// another run inside this one.
void TJanelaMovimentoPorEcf::etapa(const QString& texto) {
  lblAndamento->setText(texto);
  Etapa->setValue(std::min(Etapa->maximum(), Etapa->value() + 1));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TJanelaMovimentoPorEcf::ArqEletMovimentoSigaClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  // Both dates are parsed before anything is shown or queried. If both are wrong the focus goes to
  // the first field, otherwise to the wrong one.
  const QDate inicio = dataMovimentoPaf(DtInicioArqEletMovimento), fim = dataMovimentoPaf(DtFinalArqEletMovimento);
  if (!inicio.isValid() || !fim.isValid()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Data Inválida !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    (inicio.isValid() ? DtFinal : DtInicio)->setFocus();
    return;
  }
  raise();
  lblAndamento->show();
  // The form may stay open after a run that stopped, so the bar starts again from zero.
  Etapa->setValue(0);

  TPedidoMovimentoEcf pedido;
  TR01Movimento& id = pedido.Identificacao;
  // A blank printer is the configured one, in every section.
  id.Serie = NumImpArqEletMovimento.trimmed().isEmpty() ? NumeroFabricacaoEcf : NumImpArqEletMovimento.trimmed();
  id.MfAdicional = MfAdicionalEcf;
  id.TipoEcf = TipoEcf;
  id.MarcaEcf = MarcaEcf;
  id.ModeloEcf = ModeloEcf;
  id.VersaoSb = informacaoEcfPaf(QStringLiteral("versaosb"));
  // The printer gives this date without separators: "05032024" is read as 5 March 2024, and any
  // other shape leaves an invalid date.
  id.DataSb = QDate::fromString(informacaoEcfPaf(QStringLiteral("datasb")), QStringLiteral("ddMMyyyy"));
  id.HoraSb = informacaoEcfPaf(QStringLiteral("horasb"));
  id.NumeroSequencial = informacaoEcfPaf(QStringLiteral("NumeroSequencialEcf"));
  id.IeUsuario = informacaoEcfPaf(QStringLiteral("IEUsuario"));
  id.NomePaf = p.SistemaHomologadoPaf.Text;
  id.VersaoPaf = p.VersaoPaf.Text;
  id.Md5Paf = Md5ArquivoExecutaveis;
  id.Inicio = inicio;
  id.Fim = fim;
  pedido.NumeroUsuario = NumeroUsuarioEcf;
  pedido.Empresa = p.EmpresaPadrao.Text;
  // The rates come through a replaceable function; when none is set the request carries an empty
  // list.
  pedido.Aliquotas = OperacoesPaf().Aliquotas ? OperacoesPaf().Aliquotas() : QStringList();
  pedido.Decimais = p.Decimais.Text.toInt();
  // The record check is asked for when otm in the local configgrl is blank; a filled otm turns it
  // off.
  pedido.VerificarRegistros =
      p.ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &p.VarnelLocal).trimmed().isEmpty();

  etapa(QStringLiteral("Verificando integridade dos arquivos aguarde..."));
  const QString de = inicio.toString(QStringLiteral("dd/MM/yyyy")), ate = fim.toString(QStringLiteral("dd/MM/yyyy"));
  // An altered table doesn't stop the file, it only marks the identification. One is enough for
  // the mark, so the loop ends at the first that fails. This must come before Linhas, which
  // receives the request with the mark in it.
  for (const char* tabela : {"venda", "vendadet", "sint60a", "caixapaf"})
    if (!p.VerificarIntegridadePaf(QLatin1String(tabela), de, ate)) {
      id.PeriodoAlterado = true;
      break;
    }

  etapa(QStringLiteral("Aguarde ..."));
  QStringList linhas;
  try {
    TMovimentoEcfDados dados(p.VarnelRede);
    // A false result ends the run without a message here, and no file has been written yet.
    if (!MontarLinhasPaf([&] { linhas = dados.Linhas(pedido); })) {
      lblAndamento->hide();
      return;
    }
    // A maximum of 0 would turn the bar into Qt's endless busy animation. With no coupons it is 0
    // of 1, an empty bar; with 37 it is 37 of 37, a full one.
    Progresso->setMaximum(std::max(1, dados.Cupons()));
    Progresso->setValue(dados.Cupons());
  } catch (const ErroBanco& e) {
    lblAndamento->hide();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"),
                    0, CorMensagem::Vermelho);
    return;
  }
  // The lines go first to a work file with a fixed name in the program folder, overwritten by the
  // next run, and are then copied to the txt folder under the final name.
  const QString trabalho = QDir(p.PastaPrograma()).filePath(QStringLiteral("Movimento.txt"));
  const QString nome = NomeArquivoMovimento(CodigoModeloEcf, NumeroFabricacaoEcf,
                                            QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"))) +
                       QStringLiteral(".txt");
  const QString pasta = PastaTxtPaf();
  lblAndamento->hide();
  if (!GravarLinhasPaf(trabalho, linhas)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Não foi possível gravar o arquivo (") + trabalho +
                        QStringLiteral(") !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return;
  }
  // A copy that failed was told by the copy; nothing is signed or announced.
  if (!p.CopiaArquivo(trabalho, pasta + nome)) return;
  // It is the copy in the txt folder that gets signed, not the work file. On failure the form
  // stays open and the file isn't announced.
  if (!AssinarArquivoPaf(pasta, nome)) {
    InformarFalhaAssinaturaPaf(nome);
    return;
  }
  InformarArquivoPaf(nome, QStringLiteral("Gerado na pasta"));
  close();
}
