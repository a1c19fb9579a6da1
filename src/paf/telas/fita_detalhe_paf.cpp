/*
 * Does two jobs on one form: it asks a Bematech printer for the mirror of its detail memory, and
 * it loads a detail tape text file into the database coupon by coupon. The mirror uses the radio
 * choice and the range edits; the load needs a serial number and a file picked by the operator.
 * The load runs on the interface thread and calls processEvents() between coupons, so Cancel is
 * handled inside the loop. m_rodando links them: the start sets it, Cancel clears it and the loop
 * tests it.
 */
#include "paf/telas/fita_detalhe_paf.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "paf/dados/fita_detalhe_dados.h"
#include "paf/regras/fita_detalhe.h"
#include "paf/telas/leitura_ecf_paf.h"
#include "platform/banco.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

void avisoFitaDetalhe(const QString& texto, int cor = CorMensagem::Vermelho) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("OK"), 0, cor);
}

void erroFitaDetalhe(const QString& texto) {
  MostrarMensagem(texto, QStringLiteral("ERRO"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

}  // namespace

TCaixaGeralCapturarFitaDetalhe::TCaixaGeralCapturarFitaDetalhe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TCaixaGeralCapturarFitaDetalhe"));
  setWindowTitle(QStringLiteral(" Capturar fita detalhe Impressora Fiscal"));
  auto* grade = new QGridLayout(this);
  auto* grupo = new QGroupBox(QStringLiteral(" MFD Bematech MP2100"), this);
  auto* gradeGrupo = new QGridLayout(grupo);
  RadioButton5 = new QRadioButton(QStringLiteral("DATA"), grupo);
  RadioButton6 = new QRadioButton(QStringLiteral("COO"), grupo);
  RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
  RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
  RadioButton6->setChecked(true);
  EdtCooInicio = new QLineEdit(grupo);
  EdtCooFim = new QLineEdit(grupo);
  EdtCooInicio->setObjectName(QStringLiteral("EdtCooInicio"));
  EdtCooFim->setObjectName(QStringLiteral("EdtCooFim"));
  CapturaMdf = new QPushButton(QStringLiteral("Espelho MFD"), grupo);
  CapturaMdf->setObjectName(QStringLiteral("CapturaMdf"));
  gradeGrupo->addWidget(RadioButton5, 0, 0);
  gradeGrupo->addWidget(RadioButton6, 0, 1);
  gradeGrupo->addWidget(new QLabel(QStringLiteral("Inicial"), grupo), 1, 0);
  gradeGrupo->addWidget(new QLabel(QStringLiteral("Final"), grupo), 1, 1);
  gradeGrupo->addWidget(EdtCooInicio, 2, 0);
  gradeGrupo->addWidget(EdtCooFim, 2, 1);
  gradeGrupo->addWidget(CapturaMdf, 2, 2);
  grade->addWidget(grupo, 0, 0, 1, 3);
  grade->addWidget(new QLabel(QStringLiteral("Número de série da impressora a capturar detalhe"), this), 1, 0, 1, 3);
  EdtSerieImp = new QLineEdit(this);
  EdtSerieImp->setObjectName(QStringLiteral("EdtSerieImp"));
  grade->addWidget(EdtSerieImp, 2, 0, 1, 3);
  IniciaCapturaFita = new QPushButton(QStringLiteral("Capturar fita para Movimento"), this);
  IniciaCapturaFita->setObjectName(QStringLiteral("IniciaCapturaFita"));
  CancelaCapturaFita = new QPushButton(QStringLiteral("Cancelar progresso"), this);
  CancelaCapturaFita->setObjectName(QStringLiteral("CancelaCapturaFita"));
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  Saida = new QPushButton(QIcon(pasta + QStringLiteral("/bmp/saida.bmp")), QStringLiteral("Esc"), this);
  Saida->setObjectName(QStringLiteral("Saida"));
  grade->addWidget(IniciaCapturaFita, 3, 0);
  grade->addWidget(CancelaCapturaFita, 3, 1);
  grade->addWidget(Saida, 3, 2);
  grade->addWidget(Progresso, 4, 0, 1, 3);
  // keyPressEvent gives Enter to the focused button, so QDialog must not choose a default one.
  for (QPushButton* b : {CapturaMdf, IniciaCapturaFita, CancelaCapturaFita, Saida}) b->setAutoDefault(false);
  for (QLineEdit* e : {EdtCooInicio, EdtCooFim, EdtSerieImp})
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
  CancelaCapturaFita->hide();
  Progresso->hide();
  // The toggled signal is connected after this, so the starting masks need a direct call.
  mascaras();
  // One radio is enough: the two exclude each other, so a switch either way toggles RadioButton5.
  connect(RadioButton5, &QRadioButton::toggled, this, [this] { mascaras(); });
  connect(CapturaMdf, &QPushButton::clicked, this, [this] { CapturaMdfClick(); });
  connect(IniciaCapturaFita, &QPushButton::clicked, this, [this] { IniciaCapturaFitaClick(); });
  connect(CancelaCapturaFita, &QPushButton::clicked, this, [this] { CancelaCapturaFitaClick(); });
  connect(Saida, &QPushButton::clicked, this, [this] { SaidaClick(); });
  TFormProceda::TipoVideo(this);
  DialogFitadetalhe = [this] {
    return QFileDialog::getOpenFileName(this, QString(), RaizLocalPaf(), QStringLiteral("All (*.txt)"));
  };
  MostrarModal = [this] { return exec(); };
}

// The same two edits hold dates or COO numbers: "10-05-2024" under DATA, up to six digits under
// COO.
void TCaixaGeralCapturarFitaDetalhe::mascaras() {
  const QString mascara = RadioButton5->isChecked() ? QStringLiteral("99-99-9999;_") : QStringLiteral("999999;_");
  for (QLineEdit* e : {EdtCooInicio, EdtCooFim}) e->setInputMask(mascara);
}

int TCaixaGeralCapturarFitaDetalhe::Executar() {
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  return MostrarModal();
}

void TCaixaGeralCapturarFitaDetalhe::CapturaMdfClick() {
  TYancoImp* yanco = GrImpFiscal ? GrImpFiscal->YancoImp() : nullptr;
  QString modelo;
  // A missing printer object and a model query that answers 0 are told as the same communication
  // error; the query also fills modelo for the test below.
  if (!yanco || yanco->ModeloImpressora(modelo) == 0) {
    erroFitaDetalhe(QStringLiteral("Erro de comunicação com a impressora !"));
    return;
  }
  static const QStringList semMfd{QStringLiteral("MP20FI"), QStringLiteral("MP40FI"), QStringLiteral("MP25FI"),
                                  QStringLiteral("MP50FI")};
  // The comparison is exact, so the name is trimmed first: "MP20FI" followed by a space would not
  // match.
  if (semMfd.contains(modelo.trimmed())) {
    erroFitaDetalhe(QStringLiteral("Este modelo de impressora não da suporte a este comando!"));
    return;
  }
  // The second value, "1" for dates or "2" for COO, must agree with the mask of the edits. COO 100
  // to 150 goes as "2", "100", "150".
  OperacaoLeituraPaf(QStringLiteral("Yanco.GeraEspelhoMFD"),
                     {RaizLocalPaf() + QStringLiteral("Download.mfd"),
                      RadioButton5->isChecked() ? QStringLiteral("1") : QStringLiteral("2"), EdtCooInicio->text(),
                      EdtCooFim->text(), QStringLiteral("1")});
  avisoFitaDetalhe(QStringLiteral("Fim da Captura ! Arquivo gerado na pasta ") + RaizLocalPaf() +
                       QStringLiteral("txt/EspelhodaMFD-PAF.txt"),
                   CorMensagem::Verde);
}

// Puts the controls back as before a capture; m_rodando is left to the caller, which clears it
// first.
void TCaixaGeralCapturarFitaDetalhe::ociosa() {
  CancelaCapturaFita->hide();
  IniciaCapturaFita->show();
  EdtSerieImp->setReadOnly(false);
  Progresso->hide();
}

void TCaixaGeralCapturarFitaDetalhe::IniciaCapturaFitaClick() {
  // This copy goes with each coupon to Capturar, so a blank number stops before the controls
  // change.
  const QString serie = EdtSerieImp->text().trimmed();
  if (serie.isEmpty()) {
    avisoFitaDetalhe(QStringLiteral("Para continuar, preencha o número de série da impressora !"));
    EdtSerieImp->setFocus();
    return;
  }
  Progresso->show();
  IniciaCapturaFita->hide();
  CancelaCapturaFita->show();
  // Locked because the cancel log reads the edit again, while the load works with the copy taken
  // above.
  EdtSerieImp->setReadOnly(true);
  m_rodando = true;
  const QString arquivo = DialogFitadetalhe();
  QFile f(arquivo);
  // Both cases return to idle; leaving the file dialog without a choice is silent, a file that
  // won't open gets a message.
  if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) {
    // No file chosen (or none to read): back to idle.
    if (!arquivo.isEmpty())
      avisoFitaDetalhe(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler o arquivo (") + arquivo +
                       QStringLiteral(") !!!"));
    m_rodando = false;
    ociosa();
    return;
  }
  // Latin-1 maps each byte to one character. Lines may end in CR LF or LF, and a final line end
  // leaves an empty last entry, so two closed lines make a range of 3 for the bar.
  const QStringList linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
  f.close();
  Progresso->setRange(0, int(linhas.size()));
  Progresso->setValue(0);
  TFitaDetalheDados dados(FormProceda->VarnelRede);
  int inseridos = 0, cancelados = 0, ilegiveis = 0;
  for (const TCupomFitaPaf& cupom : LerFitaDetalhePaf(linhas)) {
    // The bar's range is in lines, not coupons, hence the coupon's Linha.
    Progresso->setValue(cupom.Linha);
    // Lets a click on Cancel run in the middle of the loop. The flag is tested right after it and
    // before Capturar, so the coupon at hand is not passed on once cancelled; earlier ones are not
    // undone here.
    QCoreApplication::processEvents();
    // Cancelled meanwhile: the capture ends at this coupon, silently.
    if (!m_rodando) return;
    ilegiveis += cupom.Ilegiveis;
    try {
      // The counts rise after Capturar returns, so a coupon that throws adds nothing. Its COO is
      // told and the load ends instead of going on to the next coupon.
      const TResultadoFitaPaf r = dados.Capturar(serie, cupom);
      inseridos += r.Inseridos;
      cancelados += r.Cancelados;
    } catch (const ErroBanco& e) {
      avisoFitaDetalhe(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar os itens do COO ") +
                       cupom.Coo + QStringLiteral(": ") + e.Mensagem + QStringLiteral(" !!!"));
      m_rodando = false;
      ociosa();
      return;
    }
  }
  // ociosa() would hide the bar at once; here it stays, full, until the notice call has returned.
  m_rodando = false;
  Progresso->setValue(Progresso->maximum());
  CancelaCapturaFita->hide();
  IniciaCapturaFita->show();
  EdtSerieImp->setReadOnly(false);
  // Net count for the log and the notice: 10 inserted and 2 cancelled give 8.
  const int n = inseridos - cancelados;
  if (FormProceda)
    FormProceda->RegistraLog(
        QStringLiteral("Captura Fita Detalhe"),
        QStringLiteral("Capturado detalhe da venda, pela fita detalhe da impressora fiscal de número de série [") +
            serie + QStringLiteral("], na sequência de COO ") + EdtCooInicio->text() + QStringLiteral(" à ") +
            EdtCooFim->text() + QStringLiteral(". Foi incluido ") + QString::number(n) +
            QStringLiteral(" Registros no VendaDet!"));
  QString texto = QStringLiteral("Captura executada com sucesso! Conforme informações da fita detalhe fornecida pela "
                                 "memória da impressora impressora ! Total de itens capturados ") +
                  QString::number(n);
  // Unreadable item lines are counted apart and do not change n.
  if (ilegiveis > 0)
    texto += QStringLiteral(" (") + QString::number(ilegiveis) +
             QStringLiteral(" linha(s) de item com quantidade ou valor ilegível não capturada(s))");
  avisoFitaDetalhe(texto, CorMensagem::Verde);
  Progresso->hide();
}

// During a load this runs inside the loop's processEvents(); the loop goes on when the handler
// returns, finds the flag false and leaves.
void TCaixaGeralCapturarFitaDetalhe::CancelaCapturaFitaClick() {
  CancelaCapturaFita->hide();
  m_rodando = false;
  IniciaCapturaFita->show();
  Progresso->setValue(0);
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Captura Fita Detalhe"),
                             QStringLiteral("Cancelado progrsso pelo usuário [") + EdtSerieImp->text() +
                                 QLatin1Char(']'));
  avisoFitaDetalhe(QStringLiteral("Cancelado pelo usuário! !"), CorMensagem::Amarelo);
}

void TCaixaGeralCapturarFitaDetalhe::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  switch (evento->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // With the focus on something other than a push button, Enter does nothing, so typing it in
      // an edit can't start a capture.
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    default:
      QDialog::keyPressEvent(evento);
  }
}

bool EntradaFitaDetalhePaf(const QStringList&) {
  TCaixaGeralCapturarFitaDetalhe f;
  // Blocks until the form is left; the entry's true says nothing about whether a capture was made.
  f.Executar();
  return true;
}
