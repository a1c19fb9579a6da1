/*
 * Two modal windows get data out of the fiscal printer, one as the MFD file and the other as the
 * mirror of the MFD, each for a range of dates or of COO numbers. Both take their layout from
 * secoes and connect its two Enter buttons to their own handlers. A handler checks and asks first,
 * then opens the reading port and calls gerar or espelho, which choose the library operation by
 * the printer's marca or model. A false from these keeps the window open; a true hides the
 * progress text and closes it. The last library result stays in RetornoEcf, and the mirror passes
 * through retorno.txt, which has to be removed before each run.
 */
#include "paf/telas/arquivos_mfd_paf.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/arquivo_paf.h"
#include "paf/regras/leituras_ecf.h"
#include "paf/telas/leitura_ecf_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"

namespace {

// A section of a COO range: its caption, two plain edits with defaults and
// its Enter button, on one row.
QLineEdit* editCooMfd(QWidget* pai, const QString& nome, const QString& texto) {
  auto* e = new QLineEdit(texto, pai);
  // The object name is the name of the field that will hold the edit, which lets the widget be
  // found by name from outside the class.
  e->setObjectName(nome);
  e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
  return e;
}

// The operator's "Enter" of a section, on the right of its row.
void linhaBotaoMfd(QGridLayout* grade, int linha, QPushButton* botao) {
  botao->setToolTip(QStringLiteral("Executar"));
  // Column 3 is the last of the four that the section titles span, so the button ends flush with
  // the row above it.
  grade->addWidget(botao, linha, 3, Qt::AlignRight);
}

}  // namespace

// Builds the part common to both windows and hands back the widgets, which each constructor stores
// under its own names. The order of nomes is a contract: start date, end date, date button, first
// COO, last COO, COO button, exit button. legendas holds the captions of the two COO edits.
// value() gives an empty text for a missing entry, so a short list yields unnamed widgets and not
// a crash.
TJanelaMfdPaf::TSecoesMfd TJanelaMfdPaf::secoes(const QStringList& nomes, const QStringList& legendas) {
  TSecoesMfd r;
  Grade->addWidget(new QLabel(QStringLiteral("Data :"), this), 1, 0, 1, 4);
  const TPeriodoPaf p = adicionarPeriodo(2, nomes.value(0), nomes.value(1));
  r.DataInicio = p.Inicio;
  r.DataFim = p.Fim;
  r.SigaData = botao(nomes.value(2), QStringLiteral("Enter"), QStringLiteral("siga"));
  linhaBotaoMfd(Grade, 3, r.SigaData);
  Grade->addWidget(new QLabel(QStringLiteral("Coo :"), this), 4, 0, 1, 4);
  // The defaults are six digits with leading zeros, and they are text: the COO limits are never
  // turned into numbers in this code.
  r.CooInicio = editCooMfd(this, nomes.value(3), QStringLiteral("000001"));
  r.CooFim = editCooMfd(this, nomes.value(4), QStringLiteral("000050"));
  Grade->addWidget(new QLabel(legendas.value(0), this), 5, 0);
  Grade->addWidget(r.CooInicio, 5, 1);
  Grade->addWidget(new QLabel(legendas.value(1), this), 5, 2);
  Grade->addWidget(r.CooFim, 5, 3);
  r.SigaCoo = botao(nomes.value(5), QStringLiteral("Enter"), QStringLiteral("siga"));
  linhaBotaoMfd(Grade, 6, r.SigaCoo);
  r.Saida = botao(nomes.value(6), QStringLiteral("Esc"), QStringLiteral("saida"));
  r.Saida->setToolTip(QStringLiteral("Saída "));
  // Row 21 keeps the exit button below both sections; rows 7 to 20 are not filled here.
  Grade->addWidget(r.Saida, 21, 3, Qt::AlignRight);
  // Connected here for both windows, so the constructors connect just the two Enter buttons; a
  // second connection there would be redundant.
  connect(r.Saida, &QPushButton::clicked, this, &QDialog::close);
  return r;
}

// ---------------------------------------------------------------------------
// The MFD file

TMenuPafArqMFD::TMenuPafArqMFD(QWidget* parent)
    : TJanelaMfdPaf(QStringLiteral("TMenuPafArqMFD"), QStringLiteral("Rel. Arq MFD"), parent) {
  // The names must follow the order that secoes reads them in. A swap would still compile but
  // would give widgets the wrong names, since all entries are plain strings.
  const TSecoesMfd s = secoes({QStringLiteral("InicioMFD"), QStringLiteral("FimMFD"), QStringLiteral("BtnMFDsiga"),
                               QStringLiteral("EdCooMFDinicio"), QStringLiteral("EdCooMFDfim"),
                               QStringLiteral("btnMFDSigacoo"), QStringLiteral("BtnMFDSaida")},
                              {QStringLiteral("  Início :"), QStringLiteral("  Fim :")});
  InicioMFD = s.DataInicio;
  FimMFD = s.DataFim;
  BtnMFDsiga = s.SigaData;
  EdCooMFDinicio = s.CooInicio;
  EdCooMFDfim = s.CooFim;
  btnMFDSigacoo = s.SigaCoo;
  BtnMFDSaida = s.Saida;
  connect(BtnMFDsiga, &QPushButton::clicked, this, [this] { BtnMFDsigaClick(); });
  connect(btnMFDSigacoo, &QPushButton::clicked, this, [this] { btnMFDSigacooClick(); });
  // The clock is a callable, called by gerar when it builds the file name, so the name carries the
  // time of generation and not that of the window's opening.
  Relogio = [] { return QDateTime::currentDateTime(); };
}

// Generates the file for a range of dates. A failed check or date leaves the window open for
// another try, while a "no" to the question closes it.
void TMenuPafArqMFD::BtnMFDsigaClick() {
  // Emptied before any check, so a run that is refused or cancelled does not leave the name of an
  // earlier run behind.
  NomeArquivoMfdPaf.clear();
  // The pointer is tested first, and the short circuit keeps the call from being made on null.
  if (!GrImpFiscal || !GrImpFiscal->VerificaImpressoraFiscal()) return;
  if (!PerguntarPaf(QStringLiteral(", Deseja Gerar Arq MFD ?"))) {
    close();
    return;
  }
  QDate de, ate;
  // The || stops at the first date that cannot be read, so the end date is not examined while the
  // start date is wrong.
  if (!LerDataPaf(InicioMFD, QStringLiteral("a data Início da Memória Fiscal"), de) ||
      !LerDataPaf(FimMFD, QStringLiteral("a data Fim da Memória Fiscal"), ate))
    return;
  // Equal dates pass, which gives a period of a single day.
  if (ate < de) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", a data Fim é anterior à data Início, por favor Verifique."));
    FimMFD->setFocus();
    return;
  }
  // The printer's library is given the dates as read, the year whole: the
  // text as typed ("01/12/26", blanks of the mask) is no date to it.
  const QString inicio = de.toString(QStringLiteral("dd/MM/yyyy")), fim = ate.toString(QStringLiteral("dd/MM/yyyy"));
  // Logged before the port is opened, so the log holds the request even if the reading then fails.
  // Without FormProceda the reading goes on unlogged.
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Arq.MFD"), QStringLiteral("Arquivo MFD por data de ") + inicio +
                                                            QStringLiteral(" até ") + fim + QLatin1Char(' ') +
                                                            NumeroFabricacaoEcf);
  if (AbrirPortaLeituraPaf(QStringLiteral("Memoria Fiscal"), false)) {
    andamento(QStringLiteral("Aguarde ... "));
    // The serial is asked of the printer itself, which is why this comes after the port has been
    // opened. Returning on false skips the close below.
    if (!gerar(true, inicio, fim, GrImpFiscal->RetornaInformacao(QStringLiteral("numfab")))) return;
  }
  lblAndamento->hide();
  close();
}

void TMenuPafArqMFD::btnMFDSigacooClick() {
  NomeArquivoMfdPaf.clear();
  if (!GrImpFiscal || !GrImpFiscal->VerificaImpressoraFiscal()) return;
  if (!PerguntarPaf(QStringLiteral(", Deseja Gerar Arq MFD ?"))) {
    close();
    return;
  }
  // Unlike the dates, the COO limits go on exactly as typed, without parsing or a check of their
  // order.
  const QString inicio = EdCooMFDinicio->text(), fim = EdCooMFDfim->text();
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Memoria Fiscal por Redução"),
                             QStringLiteral("Relatório de Memória Fiscal de ") + inicio + QStringLiteral(" até ") + fim);
  if (AbrirPortaLeituraPaf(QStringLiteral("Memoria Fiscal"), true)) {
    andamento(QStringLiteral("Aguarde ... "));
    // The serial already held in NumeroFabricacaoEcf is used here; the date handler asks the
    // printer for it instead.
    if (!gerar(false, inicio, fim, NumeroFabricacaoEcf)) return;
  }
  lblAndamento->hide();
  close();
}

// Handles two marca codes, each with its own operation and its own meaning of the result, so the
// tests of one block cannot be reused in the other. For another code neither block runs and the
// answer is true. inicio and fim are dates as dd/MM/yyyy when porData is set, else COO texts.
bool TMenuPafArqMFD::gerar(bool porData, const QString& inicio, const QString& fim, const QString& serial) {
  if (CodigoMarcaEcf == QLatin1String("03")) {
    // One operation serves both kinds of range, told apart by "D" for dates and "C" for COO.
    RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalArqData"),
                                    {inicio, fim, porData ? QStringLiteral("D") : QStringLiteral("C"), QStringLiteral("1")});
    // Here zero or less is a failure, and 1 is the value that leads to a delivered file.
    if (RetornoEcf <= 0) {
      ErroArquivoEcfPaf();
      return false;
    }
    if (RetornoEcf == 1) {
      NomeArquivoMfdPaf = NomeArquivoLeituraPaf(QStringLiteral("MFD"), serial, Relogio());
      // The range becomes part of a file name, where the slashes of a date cannot stand, hence the
      // digits alone. COO limits are just trimmed: "000001" and "000050" give the serial followed
      // by "_000001_000050.TXT".
      const QString de = porData ? DigitosLeituraPaf(inicio) : inicio.trimmed();
      const QString ate = porData ? DigitosLeituraPaf(fim) : fim.trimmed();
      if (!EntregarLeituraPaf(NumeroFabricacaoEcf + QLatin1Char('_') + de + QLatin1Char('_') + ate +
                                  QStringLiteral(".TXT"),
                              NomeArquivoMfdPaf, QString(), true))
        return false;
    }
  }
  if (CodigoMarcaEcf == QLatin1String("25")) {
    // This marca has a separate operation for each kind of range. The dates lose their separators
    // first, and the COO limits are passed unchanged.
    RetornoEcf = porData ? OperacaoLeituraPaf(QStringLiteral("Daruma.GerarCotep1704"),
                                              {DigitosLeituraPaf(inicio), DigitosLeituraPaf(fim)})
                         : OperacaoLeituraPaf(QStringLiteral("Daruma.GerarCotep1704Redu"), {inicio, fim});
    if (RetornoEcf == 0) {
      ErroArquivoEcfPaf();
      return false;
    }
    // -110 is told apart from an error: the period simply has no movement. The false keeps the
    // window open so that another period can be tried.
    if (RetornoEcf == -110) {
      AvisarPaf(QStringLiteral("Não Existe Movimento para este periodo"));
      return false;
    }
    if (RetornoEcf == 1) {
      // The name uses NumeroFabricacaoEcf and not the serial parameter, so the serial read by the
      // date handler has no effect for this marca.
      NomeArquivoMfdPaf = NomeArquivoLeituraPaf(QStringLiteral("MFD"), NumeroFabricacaoEcf, Relogio());
      // The first name is fixed whatever the range, unlike the block above, where it is composed
      // from the serial and the limits. "Arq.MFD" is also one of the kinds named for the record
      // filter in registros_paf.h; the other block passes an empty text in its place.
      if (!EntregarLeituraPaf(QStringLiteral("ATOCOTEPE_DARUMA.TXT"), NomeArquivoMfdPaf, QStringLiteral("Arq.MFD"), true))
        return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The mirror of the MFD

TMenuPafEspelhoMFD::TMenuPafEspelhoMFD(QWidget* parent)
    : TJanelaMfdPaf(QStringLiteral("TMenuPafEspelhoMFD"), QStringLiteral("Espelho da MFD"), parent) {
  // The names say Reducao, but the second pair of edits and its button are the COO section of
  // secoes, and their values are sent as COO limits.
  const TSecoesMfd s =
      secoes({QStringLiteral("edtDataInicioEspMFD"), QStringLiteral("edtDataFimEspMFD"), QStringLiteral("EspelhoMfdSiga"),
              QStringLiteral("edtReducaoInicioEspMfd"), QStringLiteral("edtReducaoFimEspMfd"),
              QStringLiteral("EspelhoMFDSigaCoo"), QStringLiteral("BtnEspelhoMfdSaida")},
             {QStringLiteral("Início"), QStringLiteral("Fim")});
  edtDataInicioEspMFD = s.DataInicio;
  edtDataFimEspMFD = s.DataFim;
  // Dates with a two-digit year here.
  for (QLineEdit* e : {edtDataInicioEspMFD, edtDataFimEspMFD}) anoDeDoisDigitos(e);
  EspelhoMfdSiga = s.SigaData;
  edtReducaoInicioEspMfd = s.CooInicio;
  edtReducaoFimEspMfd = s.CooFim;
  EspelhoMFDSigaCoo = s.SigaCoo;
  BtnEspelhoMfdSaida = s.Saida;
  // The button is passed as the sender, which makes the handler ask for confirmation; a null
  // sender takes the other path.
  connect(EspelhoMfdSiga, &QPushButton::clicked, this, [this] { EspelhoMfdSigaClick(EspelhoMfdSiga); });
  connect(EspelhoMFDSigaCoo, &QPushButton::clicked, this, [this] { EspelhoMFDSigaCooClick(); });
}

// Runs in two ways. With a sender the operator is asked and nothing is logged; with null there is
// no question and the request is logged instead.
void TMenuPafEspelhoMFD::EspelhoMfdSigaClick(QObject* remetente) {
  if (!GrImpFiscal || !GrImpFiscal->VerificaImpressoraFiscal()) return;
  if (!ModeloComEspelhoMfdPaf(IdentidadeEcf().ImpressoraFiscal)) {
    NaoSuportadoPaf();
    return;
  }
  if (FormProceda) FormProceda->MemoApoio.clear();
  // Removed before the reading because espelho may judge success by this file's existence, and a
  // leftover would pass for a new mirror. It happens ahead of the question, so the old file is
  // gone even when the answer is "no".
  QFile::remove(ArquivoNaRaizPaf(QStringLiteral("retorno.txt")));
  const QString inicio = edtDataInicioEspMFD->text(), fim = edtDataFimEspMFD->text();
  if (remetente && !PerguntarPaf(QStringLiteral(", Deseja Realmente Recuperar o Espelho da MFD ?"))) {
    close();
    return;
  }
  if (!remetente && FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Espelho MFD"), QStringLiteral("Relatório de Espelho de MFD por data de ") +
                                                                inicio + QStringLiteral(" até ") + fim + QLatin1Char(' ') +
                                                                NumeroFabricacaoEcf);
  if (AbrirPortaLeituraPaf(QString(), false)) {
    andamento(QStringLiteral("Aguarde ... "));
    if (!espelho(true, inicio, fim, QStringLiteral("EspelhoData.txt"))) return;
  }
  lblAndamento->hide();
  close();
}

void TMenuPafEspelhoMFD::EspelhoMFDSigaCooClick() {
  // The model is tested before the question, so the operator is not asked to confirm something the
  // printer cannot do.
  if (!ModeloComEspelhoMfdPaf(IdentidadeEcf().ImpressoraFiscal)) {
    NaoSuportadoPaf();
    return;
  }
  const QString inicio = edtReducaoInicioEspMfd->text(), fim = edtReducaoFimEspMfd->text();
  if (!PerguntarPaf(QStringLiteral(", Deseja Realmente Gerar o Espelho MFD ?"))) {
    close();
    return;
  }
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Memoria Fiscal por Redução"),
                             QStringLiteral("Relatório de Memória Fiscal de ") + inicio + QStringLiteral(" até ") + fim);
  if (GrImpFiscal && AbrirPortaLeituraPaf(QString(), true)) {
    andamento(QStringLiteral("Aguarde ... "));
    // An earlier run's file is never taken for this run's mirror.
    QFile::remove(ArquivoNaRaizPaf(QStringLiteral("retorno.txt")));
    if (!espelho(false, inicio, fim, QStringLiteral("EspelhoCoo.txt"))) return;
  }
  lblAndamento->hide();
  close();
}

// Chooses by model how the mirror is fetched, and delivers retorno.txt under the name in nome,
// which differs for dates and COO so that one does not replace the other. The caller must have
// removed any earlier retorno.txt.
bool TMenuPafEspelhoMFD::espelho(bool porData, const QString& inicio, const QString& fim, const QString& nome) {
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  if (modelo == QLatin1String("Daruma FS345") || modelo == QLatin1String("Daruma FS600") ||
      modelo == QLatin1String("Daruma FS700")) {
    RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.DownloadEspelhoMFD"), {inicio, fim});
    // The file's existence decides here, not RetornoEcf, which is stored but not tested in this
    // branch.
    if (!QFile::exists(ArquivoNaRaizPaf(QStringLiteral("retorno.txt"))))
      ErroArquivoEcfPaf();
    else
      EntregarLeituraPaf(QStringLiteral("retorno.txt"), nome, QString(), true, QStringLiteral("Gerado no Diretório"));
  }
  // Every other model's library has no mirror: told, the form stays.
  if (!ModeloComEspelhoMfdPaf(modelo)) {
    NaoSuportadoPaf();
    return false;
  }
  if (ModeloBematechLeituraPaf(modelo)) {
    QString de = inicio, ate = fim;
    // The dates are read again from the edits, not taken from inicio and fim, because those carry
    // the year with two digits and this operation is given four. COO limits skip this and go
    // through as received.
    if (porData) {
      QDate d1, d2;
      if (!LerDataPaf(edtDataInicioEspMFD, QStringLiteral("a data Início do Espelho da MFD"), d1) ||
          !LerDataPaf(edtDataFimEspMFD, QStringLiteral("a data Fim do Espelho da MFD"), d2))
        return false;
      de = d1.toString(QStringLiteral("dd/MM/yyyy"));
      ate = d2.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // The library gets the full path of its output. The removal in the handlers and the delivery
    // below use the same file name, so a change of name has to be made in all of them.
    RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Yanco.BemaEspelhoMFD"),
                                    {de, ate, porData ? QStringLiteral("D") : QStringLiteral("C"),
                                     RaizLocalPaf() + QStringLiteral("retorno.txt")});
    if (RetornoEcf > 0)
      EntregarLeituraPaf(QStringLiteral("retorno.txt"), nome, QString(), false, QStringLiteral("Gerado no Diretório"));
    else
      MostrarMensagem(QStringLiteral("Não Existe movimentação para este periodo,verifique !!!"), QStringLiteral("Sucesso"),
                      QStringLiteral("OK"), 0, CorMensagem::Verde);
  }
  return true;
}

// The window lives on the stack and exec blocks until close() ends it. The arguments are ignored,
// and true is returned whether or not a file was generated.
bool EntradaArquivoMfdPaf(const QStringList&) {
  TMenuPafArqMFD f;
  f.exec();
  return true;
}

// Same contract as the entry above: true means that the window was shown, not that a mirror was
// obtained.
bool EntradaEspelhoMfdPaf(const QStringList&) {
  TMenuPafEspelhoMFD f;
  f.exec();
  return true;
}
