/*
 * Reads the printer's fiscal memory by date or by reduction number and, where the model allows it,
 * leaves the result in a file. Both click handlers take the same path: check the printer, validate
 * the dates, ask, log, open the port, then hand the box states to a model function. That function
 * runs through independent model tests, sends named driver operations as lists of text arguments,
 * and passes result files to EntregarLeituraPaf. It returns false when the form must stay open;
 * true leads to terminar, which closes it. The reading kind is shared by all instances and reaches
 * the check boxes when the form is shown.
 */
#include "paf/telas/memoria_fiscal_paf.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "paf/arquivo_paf.h"
#include "paf/regras/leituras_ecf.h"
#include "paf/telas/leitura_ecf_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// The reading kind outlives the form, as the menu and the layer set it.
QString& tipoLeituraMemoriaPaf() {
  // One string for the whole program, created on the first call and handed out by reference, so
  // DefinirTipoLeitura on one form changes what each later form reads.
  static QString tipo;
  return tipo;
}

// The Sweda generator's Ato Cotepe file, complete ("2", to "LMFC.txt") or
// simplified ("0", to "LMFS.txt"): 1 copies it, -3 is no movement, 0 an
// error; none of them stops the reading.
void cotepeSwedaMemoriaPaf(const QString& operacao, const QString& inicio, const QString& fim, bool completa) {
  // The limits are dates or reduction numbers, depending on which operation the caller names. The
  // driver gets the full path of the output file, while EntregarLeituraPaf below gets the bare
  // name. No separator is added between root and name, so RaizLocalPaf has to end with one.
  const int retorno =
      OperacaoLeituraPaf(operacao, {inicio, fim, RaizLocalPaf() + QStringLiteral("ATOCOTEPE_SWEDA.TXT"),
                                    completa ? QStringLiteral("2") : QStringLiteral("0")});
  if (retorno == 0) ErroArquivoEcfPaf();
  if (retorno == -3) AvisarPaf(QStringLiteral("Não Existe Movimentação para este periodo"));
  if (retorno == 1)
    EntregarLeituraPaf(QStringLiteral("ATOCOTEPE_SWEDA.TXT"), completa ? QStringLiteral("LMFC.txt") : QStringLiteral("LMFS.txt"),
                       QString(), false);
}

// The Sweda complete reading written to "RETORNO.TXT", copied to "LMFC.txt".
void serialSwedaMemoriaPaf(const QString& operacao, const QString& inicio, const QString& fim) {
  // The driver's result is not examined here: the delivery of "RETORNO.TXT" is attempted whatever
  // the operation answered, and its own result does not reach the caller either.
  OperacaoLeituraPaf(operacao, {inicio, fim, QStringLiteral("C")});
  EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"), QStringLiteral("LMFC.txt"), QString(), false);
}

// The file the Elgin IF 500 and Mecaf libraries write themselves.
QString arquivoMfrMemoriaPaf() {
  // The name carries the working date, not the period that was read, so two readings on one
  // working date get the same path. Without FormProceda the date part is derived from an empty
  // text.
  const QString hoje = FormProceda ? FormProceda->DataDisplay.Text : QString();
  return QStringLiteral("%1%2MFR.txt").arg(RaizLocalPaf(), DataCurtaLeituraPaf(hoje));
}

}  // namespace

// Builds the date section, the reduction section and the exit button, then fills in the defaults.
// The controls belong to the form through Qt's parent ownership, so the member pointers are never
// deleted by hand.
TJanelaMemoriaFiscal::TJanelaMemoriaFiscal(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafMemoriaFiscal"), QStringLiteral("Relatório da Memória Fiscal"), parent) {
  const TPeriodoPaf p = adicionarPeriodo(1, QStringLiteral("InicioMemoria"), QStringLiteral("FimMemoria"));
  EdInicioMemoria = p.Inicio;
  EdFimMemoria = p.Fim;
  // Makes a box owned by the form and gives it an object name, by which it can be found with
  // findChild or a style sheet.
  const auto caixa = [this](const QString& nome, const QString& legenda) {
    auto* c = new QCheckBox(legenda, this);
    c->setObjectName(nome);
    return c;
  };
  // The "Completa" boxes follow the reading kind; their labels are hidden.
  chkCompletaData = caixa(QStringLiteral("chkCompletaData"), QString());
  CkSerialDataArquivo = caixa(QStringLiteral("CkSerialDataArquivo"), QStringLiteral("Arquivo"));
  ckCompletaAto1704Data = caixa(QStringLiteral("ckCompletaAto1704Data"), QStringLiteral("Ato Cotepe 17/04"));
  BtMemoriaFiscalSiga = botao(QStringLiteral("MemoriaFiscalSiga"), QStringLiteral("Enter"), QStringLiteral("siga"));
  BtMemoriaFiscalSiga->setToolTip(QStringLiteral("Executar"));
  auto* linhaData = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(chkCompletaData), static_cast<QWidget*>(CkSerialDataArquivo),
                     static_cast<QWidget*>(ckCompletaAto1704Data)})
    linhaData->addWidget(w);
  linhaData->addStretch();
  linhaData->addWidget(BtMemoriaFiscalSiga);
  Grade->addLayout(linhaData, 2, 0, 1, 4);

  Grade->addWidget(new QLabel(QStringLiteral("Redução :"), this), 3, 0, 1, 4);
  // The default range is text with leading zeros. Some drivers receive it exactly so, others as a
  // plain number: "0001" becomes "1" and "0050" becomes "50" in the branches that convert.
  InicioReducao = new QLineEdit(QStringLiteral("0001"), this);
  FimReducao = new QLineEdit(QStringLiteral("0050"), this);
  InicioReducao->setObjectName(QStringLiteral("InicioReducao"));
  FimReducao->setObjectName(QStringLiteral("FimReducao"));
  for (QLineEdit* e : {InicioReducao, FimReducao})
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
  Grade->addWidget(new QLabel(QStringLiteral("Início"), this), 4, 0);
  Grade->addWidget(InicioReducao, 4, 1);
  Grade->addWidget(new QLabel(QStringLiteral("Fim"), this), 4, 2);
  Grade->addWidget(FimReducao, 4, 3);
  chkCompletaReducao = caixa(QStringLiteral("chkCompletaReducao"), QString());
  CkReducaoSerialArquivo = caixa(QStringLiteral("CkReducaoSerialArquivo"), QStringLiteral("Arquivo"));
  btnMemoriaRedu = botao(QStringLiteral("btnMemoriaRedu"), QStringLiteral("Enter"), QStringLiteral("siga"));
  btnMemoriaRedu->setToolTip(QStringLiteral("Executar"));
  auto* linhaReducao = new QHBoxLayout;
  linhaReducao->addWidget(chkCompletaReducao);
  linhaReducao->addWidget(CkReducaoSerialArquivo);
  linhaReducao->addStretch();
  linhaReducao->addWidget(btnMemoriaRedu);
  Grade->addLayout(linhaReducao, 5, 0, 1, 4);

  BtnSaidaParcial = botao(QStringLiteral("BtnSaidaParcial"), QStringLiteral("Esc"), QStringLiteral("saida"));
  BtnSaidaParcial->setToolTip(QStringLiteral("Saída "));
  Grade->addWidget(BtnSaidaParcial, 21, 3, Qt::AlignRight);

  // The button passes itself as sender, and a sender that is not null is what makes
  // MemoriaFiscalSiga ask for confirmation.
  connect(BtMemoriaFiscalSiga, &QPushButton::clicked, this, [this] { MemoriaFiscalSiga(BtMemoriaFiscalSiga); });
  connect(btnMemoriaRedu, &QPushButton::clicked, this, [this] { btnMemoriaReduClick(); });
  connect(BtnSaidaParcial, &QPushButton::clicked, this, [this] { BtnSaidaParcialClick(); });

  // The working date in both date edits.
  const QString hoje = FormProceda ? FormProceda->DataDisplay.Text : QString();
  EdInicioMemoria->setText(hoje);
  EdFimMemoria->setText(hoje);
  // A copy of the shared kind at construction time. FormActivate does not use it; it reads the
  // shared value again, so a kind set through another form before this one is shown still counts.
  m_tipo = tipoLeituraMemoriaPaf();
  // Both functions can be replaced after construction: Relogio supplies the time stamp for the
  // file name, and MostrarModal lets ShowModal run without entering a real modal loop.
  Relogio = [] { return QDateTime::currentDateTime(); };
  MostrarModal = [this] { return exec(); };
}

// Updates the shared value and this form's copy together. The check boxes do not move here; that
// happens in FormActivate at the next show event, so a form that is not shown keeps its boxes as
// they stand.
void TJanelaMemoriaFiscal::DefinirTipoLeitura(const QString& tipo) {
  tipoLeituraMemoriaPaf() = tipo;
  m_tipo = tipo;
}

QString TJanelaMemoriaFiscal::LerTipoLeitura() { return tipoLeituraMemoriaPaf(); }

// Applies the kind on each show event, not just the first, so a reused form picks up a change from
// LMFC to LMFS. The boxes the operator may have changed are reset by the same rules.
void TJanelaMemoriaFiscal::showEvent(QShowEvent* evento) {
  TJanelaPaf::showEvent(evento);
  FormActivate();
}

// The kind fixes both "Completa" boxes and locks them, so the operator cannot turn a simplified
// reading into a complete one. A kind other than the two known ones, including an empty one,
// leaves the boxes untouched.
void TJanelaMemoriaFiscal::FormActivate() {
  const QString tipo = LerTipoLeitura();
  if (tipo == QLatin1String("LMFC")) {
    for (QCheckBox* c : {chkCompletaData, chkCompletaReducao}) {
      c->setChecked(true);
      c->setEnabled(false);
    }
    ckCompletaAto1704Data->setChecked(false);
    ckCompletaAto1704Data->setVisible(true);
  } else if (tipo == QLatin1String("LMFS")) {
    for (QCheckBox* c : {chkCompletaData, chkCompletaReducao}) {
      c->setChecked(false);
      c->setEnabled(false);
    }
    // Clearing has to go with hiding: a hidden box still reports isChecked, and modelosPorData
    // would take a leftover tick as a request for the Ato Cotepe file.
    ckCompletaAto1704Data->setChecked(false);
    ckCompletaAto1704Data->setVisible(false);
    CkSerialDataArquivo->setChecked(false);
  }
}

// Copies the period set by the caller into the date edits. An empty field is skipped, so the
// working date put there by the constructor remains; each end is treated on its own.
void TJanelaMemoriaFiscal::aplicarCampos() {
  if (!InicioMemoria.isEmpty()) EdInicioMemoria->setText(InicioMemoria);
  if (!FimMemoria.isEmpty()) EdFimMemoria->setText(FimMemoria);
}

// The null sender drops the question only. The printer check, the date check, the log entry and
// the port opening still apply.
void TJanelaMemoriaFiscal::MemoriaFiscalSigaClick() {
  aplicarCampos();
  MemoriaFiscalSiga(nullptr);
}

int TJanelaMemoriaFiscal::ShowModal() {
  aplicarCampos();
  return MostrarModal();
}

// The second date is not looked at when the first one fails, so the operator hears about one field
// at a time. The parsed value is thrown away, because the later steps work from the text of the
// edits.
bool TJanelaMemoriaFiscal::datasValidas() {
  QDate d;
  return LerDataPaf(EdInicioMemoria, QStringLiteral("a data Início da Memória Fiscal"), d) &&
         LerDataPaf(EdFimMemoria, QStringLiteral("a data Fim da Memória Fiscal"), d);
}

void TJanelaMemoriaFiscal::terminar() {
  lblAndamento->hide();
  close();
}

// The order matters: nothing is logged or sent before the printer check, the date check, the model
// check and the operator's answer. NomeArquivoPaf is emptied first, so after a run that built no
// name it does not still hold the one of an earlier reading.
void TJanelaMemoriaFiscal::MemoriaFiscalSiga(QObject* remetente) {
  NomeArquivoPaf.clear();
  if (!GrImpFiscal || !GrImpFiscal->VerificaImpressoraFiscal()) return;
  if (!datasValidas()) return;
  // A model whose library does not read the fiscal memory: told, the form
  // stays (nothing would be printed or written).
  if (!ModeloComLeituraMemoriaPaf(IdentidadeEcf().ImpressoraFiscal, CodigoMarcaEcf)) {
    NaoSuportadoPaf();
    return;
  }
  const QString inicio = EdInicioMemoria->text(), fim = EdFimMemoria->text();
  // Declining closes the form, unlike the failed checks above, which leave it open with its
  // values.
  if (remetente && !PerguntarPaf(QStringLiteral(", Deseja Realmente Emitir Leitura da Memória Fiscal ?"))) {
    terminar();
    return;
  }
  // Logged before the port is opened, so the entry records a requested reading and is present even
  // when the port fails.
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Memória Fiscal"), QStringLiteral("Relatório de Memória Fiscal por data de ") +
                                                                   inicio + QStringLiteral(" até ") + fim +
                                                                   QLatin1Char(' ') + NumeroFabricacaoEcf);
  if (!AbrirPortaLeituraPaf(QStringLiteral("Memoria Fiscal"), false)) {
    terminar();
    return;
  }
  andamento(QStringLiteral("Aguarde ... "));
  // On false terminar is skipped and the form stays open with the period still in it, so the
  // operator can choose other boxes and try again.
  if (!modelosPorData(chkCompletaData->isChecked(), CkSerialDataArquivo->isChecked(),
                      ckCompletaAto1704Data->isChecked(), inicio, fim))
    return;
  terminar();
}

// The flags are c for the complete kind, f for the "Arquivo" box and a for the Ato Cotepe box. The
// tests are separate ifs rather than a chain, so a printer passes through all of them and runs
// each one it matches. An early false ends the run; a warning alone does not.
bool TJanelaMemoriaFiscal::modelosPorData(bool c, bool f, bool a, const QString& inicio, const QString& fim) {
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  const QString apelido = AtalhosHub::apelido();
  // Selected by brand code, while modelosPorReducao recognises the Daruma printers by model name.
  // A change to the supported models may need both places.
  if (CodigoMarcaEcf == QLatin1String("25")) {
    if (!c && !f) {
      // The registry setting has to be written before the reading, since it tells the library
      // which kind to produce: "0" for simplified, "1" for complete.
      OperacaoLeituraPaf(QStringLiteral("Daruma.RegistryMFDLeituraMFCompleta"), {QStringLiteral("0")});
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.MemoriaFiscalData"), {inicio, fim});
    }
    if (c && !f && !a) {
      OperacaoLeituraPaf(QStringLiteral("Daruma.RegistryMFDLeituraMFCompleta"), {QStringLiteral("1")});
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.MemoriaFiscalData"), {inicio, fim});
    }
    // Here the "Arquivo" box plays no part: c with a is enough. Result 0 is reported and stops the
    // run, 1 delivers the file, and other values pass on without a message from this branch.
    if (c && a) {
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.GerarCotep1704"),
                                      {DigitosLeituraPaf(inicio), DigitosLeituraPaf(fim)});
      if (RetornoEcf == 0) {
        ErroArquivoEcfPaf();
        return false;
      }
      if (RetornoEcf == 1) {
        // The file name is built from the serial number asked of the printer and the time from
        // Relogio, then kept in NomeArquivoPaf, which outlives this form.
        const QString serial = GrImpFiscal->RetornaInformacao(QStringLiteral("numfab"));
        NomeArquivoPaf = NomeArquivoLeituraPaf(QStringLiteral("MF"), serial, Relogio());
        if (!EntregarLeituraPaf(QStringLiteral("ATOCOTEPE_DARUMA.TXT"), NomeArquivoPaf, QStringLiteral("LMFC"), true))
          return false;
      }
    }
    // At most one pass does the work. With c and f set and a clear, the first pass writes
    // "LMFC.txt" and the second is skipped because c differs from completa. With c clear and f
    // set, only the second runs and writes "LMFS.txt". With c and a set, neither runs, as the
    // branch above covered it.
    for (const bool completa : {true, false}) {
      if (!f || c != completa || (completa && a)) continue;
      OperacaoLeituraPaf(QStringLiteral("Daruma.RegistryMFDLeituraMFCompleta"),
                         {completa ? QStringLiteral("1") : QStringLiteral("0")});
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.MemoriaFiscalArquivoData"), {inicio, fim});
      if (RetornoEcf == 0) {
        ErroArquivoEcfPaf();
        return false;
      }
      if (RetornoEcf == 1 && !EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"),
                                                 completa ? QStringLiteral("LMFC.txt") : QStringLiteral("LMFS.txt"),
                                                 QString(), true))
        return false;
    }
  }
  if (modelo == QLatin1String("Urano 1EFC")) {
    if (f) {
      NaoSuportadoPaf();
      return false;
    }
    // The first argument selects the range type: "0" with dates here, "1" with reduction numbers
    // in modelosPorReducao. Code 33 is the one treated as success; any other is turned into a
    // message, yet the function continues and the form closes.
    RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Urano1Efc.LeituraMF"),
                                    {QStringLiteral("0"), DataCurtaLeituraPaf(inicio), DataCurtaLeituraPaf(fim)});
    if (RetornoEcf != 33) {
      QString texto;
      TUranoImp::TrataRetornoECF(RetornoEcf, texto);
      AvisarPaf(texto);
    }
  }
  // Printing needs the complete kind with both other boxes clear. The last argument is "0" for a
  // range of dates and "1" for reductions. The unsupported notice does not return false here, so
  // the form closes after it.
  if (modelo == QLatin1String("Epson TM-T81FII")) {
    if (c && !f && !a)
      OperacaoLeituraPaf(QStringLiteral("Epson.MemoriaFiscal"), {inicio, fim, QStringLiteral("c"), QStringLiteral("0")});
    if (c && a && !f) NaoSuportadoPaf();
    if (c && f && !a) NaoSuportadoPaf();
  }
  if (modelo == QLatin1String("Elgin FIT") && !f)
    OperacaoLeituraPaf(QStringLiteral("ElginFit.MemoriaFiscalData"),
                       {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
  if (modelo == QLatin1String("Urano FIT")) OperacaoLeituraPaf(QStringLiteral("UranoFit.MemoriaFiscalData"), {inicio, fim});
  // How the boxes choose the output: c alone prints with "c", c with a produces the Ato Cotepe
  // file, c with f takes the serial reading, f alone produces the simplified file, and no box at
  // all prints with "s".
  if (ModeloSwedaLeituraPaf(modelo)) {
    if (!f && (!c || !a))
      OperacaoLeituraPaf(QStringLiteral("Sweda.MemoriaFiscalData"), {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
    if (c && a) cotepeSwedaMemoriaPaf(QStringLiteral("Sweda.GerarCotep1704"), inicio, fim, true);
    if (c && f) serialSwedaMemoriaPaf(QStringLiteral("Sweda.MemoriaFiscalSerialData"), inicio, fim);
    if (!c && f) cotepeSwedaMemoriaPaf(QStringLiteral("Sweda.GerarCotep1704"), inicio, fim, false);
  }
  // The library writes straight to the path it is given, so no delivery step follows. The complete
  // flag is not passed on; only the "Arquivo" box changes the operation.
  if (modelo == QLatin1String("Elgin ECF IF 500 1E") || modelo == QLatin1String("Mecaf")) {
    if (f)
      OperacaoLeituraPaf(QStringLiteral("Elgin.MemoriaFiscalArquivoData"),
                         {DataLongaLeituraPaf(inicio), DataLongaLeituraPaf(fim), arquivoMfrMemoriaPaf()});
    else
      OperacaoLeituraPaf(QStringLiteral("Elgin.MemoriaFiscalData"), {DataLongaLeituraPaf(inicio), DataLongaLeituraPaf(fim)});
  }
  // The operation is the second operand of the test, so it runs only when the model matches, and
  // here a result of zero means failure. Reordering the operands would send the command to every
  // printer.
  if (modelo == QLatin1String("Bematech - MP20-FI") &&
      !OperacaoLeituraPaf(QStringLiteral("Mp20.MemoriaFiscalData"),
                          {inicio, fim, f ? QStringLiteral("1") : QStringLiteral("0")})) {
    AvisarPaf(apelido + QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
    return false;
  }
  // The leading "1" goes with a date range. The reduction positions still have to be filled and
  // hold fixed values here. A nonzero code is shown to the operator but does not stop the run.
  if (modelo == QLatin1String("Schalter 5SFI 1E")) {
    if (f) {
      NaoSuportadoPaf();
      return false;
    }
    const int n = OperacaoLeituraPaf(QStringLiteral("Schalter.ecfLeitMemFisc"),
                                     {QStringLiteral("1"), DataCurtaLeituraPaf(inicio), DataCurtaLeituraPaf(fim),
                                      QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("lmfschalter.txt")});
    if (n != 0) AvisarPaf(QStringLiteral("ecfLeitMemFisc retornou ") + QString::number(n));
  }
  if (ModeloBematechLeituraPaf(modelo)) {
    if (!f && (!c || !a))
      OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalImpData"), {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
    if (c && a) {
      // Zero and every negative result count as an error here, stricter than the Daruma branch,
      // where only 0 does. A positive value other than 1 continues without a delivery.
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalArqData"),
                                      {inicio, fim, QStringLiteral("D"), QStringLiteral("2")});
      if (RetornoEcf <= 0) {
        ErroArquivoEcfPaf();
        return false;
      }
      if (RetornoEcf == 1) {
        NomeArquivoPaf = NomeArquivoLeituraPaf(QStringLiteral("MF"), NumeroFabricacaoEcf, Relogio());
        // This must match the name of the file to be picked up: serial, start digits and end
        // digits joined by underscores. Serial "77" with digits "01022020" and "28022020" gives
        // "77_01022020_28022020.TXT".
        const QString origem = NumeroFabricacaoEcf + QLatin1Char('_') + DigitosLeituraPaf(inicio) + QLatin1Char('_') +
                               DigitosLeituraPaf(fim) + QStringLiteral(".TXT");
        if (!EntregarLeituraPaf(origem, NomeArquivoPaf, QStringLiteral("LMFC"), true)) return false;
      }
    }
    // Independent of the block above, so with all three boxes set the Ato Cotepe file is delivered
    // first and the serial reading follows.
    if (f) {
      OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalSerialData"), {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
      if (!EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"), c ? QStringLiteral("LMFC.txt") : QStringLiteral("LMFS.txt"),
                              QString(), true))
        return false;
    }
  }
  // True means that nothing stopped the run, not that something was printed: a model that matches
  // no test also ends here.
  return true;
}

// Follows the path of MemoriaFiscalSiga without a sender parameter, so there is no way to skip the
// question. The date edits must be valid here too, although the drivers get reduction numbers; the
// log entry quotes those dates.
void TJanelaMemoriaFiscal::btnMemoriaReduClick() {
  NomeArquivoPaf.clear();
  if (!GrImpFiscal || !GrImpFiscal->VerificaImpressoraFiscal()) return;
  if (!datasValidas()) return;
  if (!PerguntarPaf(QStringLiteral(", Deseja Realmente Emitir Leitura da Memória Fiscal por Redução ?"))) {
    terminar();
    return;
  }
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Memoria Fiscal por Redução"),
                             QStringLiteral("Relatório de Memória Fiscal de ") + EdInicioMemoria->text() +
                                 QStringLiteral(" até ") + EdFimMemoria->text());
  if (!AbrirPortaLeituraPaf(QStringLiteral("Memoria Fiscal"), true)) {
    terminar();
    return;
  }
  andamento(QStringLiteral("Aguarde ... "));
  // The reduction limits are handed over as typed. Each branch decides whether its driver gets the
  // raw text or a converted number.
  if (!modelosPorReducao(chkCompletaReducao->isChecked(), CkReducaoSerialArquivo->isChecked(), InicioReducao->text(),
                         FimReducao->text()))
    return;
  terminar();
}

// Same contract as modelosPorData, with no Ato Cotepe flag because the reduction section has no
// such box. A branch therefore works with c and f, or with fData for the models that read the box
// of the date section.
bool TJanelaMemoriaFiscal::modelosPorReducao(bool c, bool f, const QString& inicio, const QString& fim) {
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  // The models that only print follow the date section's "Arquivo" box here.
  const bool fData = CkSerialDataArquivo->isChecked();
  // The registry setting comes first for both outputs, as the printing and the file operation both
  // depend on it. Only the file operation has its result judged: 0 stops the run and 1 delivers
  // the file.
  if (modelo == QLatin1String("Daruma FS345") || modelo == QLatin1String("Daruma FS600")) {
    OperacaoLeituraPaf(QStringLiteral("Daruma.RegistryMFDLeituraMFCompleta"), {c ? QStringLiteral("1") : QStringLiteral("0")});
    if (!f) {
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.MemoriaFiscalReducao"), {inicio, fim});
    } else {
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Daruma.MemoriaFiscalArquivoReducao"), {inicio, fim});
      if (RetornoEcf == 0) {
        ErroArquivoEcfPaf();
        return false;
      }
      if (RetornoEcf == 1 && !EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"),
                                                 c ? QStringLiteral("LMFC.txt") : QStringLiteral("LMFS.txt"), QString(), true))
        return false;
    }
  }
  if (modelo == QLatin1String("Epson TM-T81FII") && c) {
    if (!f)
      OperacaoLeituraPaf(QStringLiteral("Epson.MemoriaFiscal"), {inicio, fim, QStringLiteral("c"), QStringLiteral("1")});
    else
      NaoSuportadoPaf();
  }
  if (modelo == QLatin1String("Elgin FIT"))
    OperacaoLeituraPaf(QStringLiteral("ElginFit.MemoriaFiscalReducao"), {inicio, fim, QStringLiteral("c")});
  // Trims and converts the limits, so " 0050 " is sent as "50". Text that is not a number becomes
  // "0", as toInt returns zero on failure.
  if (modelo == QLatin1String("Urano FIT"))
    OperacaoLeituraPaf(QStringLiteral("UranoFit.MemoriaFiscalReducao"),
                       {QString::number(inicio.trimmed().toInt()), QString::number(fim.trimmed().toInt())});
  if (modelo == QLatin1String("Urano 1EFC")) {
    if (fData) {
      NaoSuportadoPaf();
      return false;
    }
    RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Urano1Efc.LeituraMF"), {QStringLiteral("1"), inicio, fim});
    if (RetornoEcf != 33) {
      QString texto;
      TUranoImp::TrataRetornoECF(RetornoEcf, texto);
      AvisarPaf(texto);
    }
  }
  if (modelo == QLatin1String("Schalter 5SFI 1E")) {
    if (fData) {
      NaoSuportadoPaf();
      return false;
    }
    // The leading "2" goes with a reduction range. The two date positions stay in the list as
    // empty texts, because the driver arguments are told apart by position.
    const int n = OperacaoLeituraPaf(
        QStringLiteral("Schalter.ecfLeitMemFisc"),
        {QStringLiteral("2"), QString(), QString(), QString::number(RotinasNumero::TextoParaInteiro(inicio)),
         QString::number(RotinasNumero::TextoParaInteiro(fim)), QStringLiteral("lmfschalter.txt")});
    if (n != 0) AvisarPaf(QStringLiteral("ecfLeitMemFisc retornou ") + QString::number(n));
  }
  // Unlike the reading by date, c without f does two things: it prints and then also produces the
  // complete Ato Cotepe file. With c and f only the serial reading runs; with f alone the
  // simplified file is made.
  if (ModeloSwedaLeituraPaf(modelo)) {
    if (!f) OperacaoLeituraPaf(QStringLiteral("Sweda.MemoriaFiscalReducao"), {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
    if (c && !f) cotepeSwedaMemoriaPaf(QStringLiteral("Sweda.GerarCotep1704Redu"), inicio, fim, true);
    if (c && f) serialSwedaMemoriaPaf(QStringLiteral("Sweda.MemoriaFiscalSerial"), inicio, fim);
    if (!c && f) cotepeSwedaMemoriaPaf(QStringLiteral("Sweda.GerarCotep1704Redu"), inicio, fim, false);
  }
  if (modelo == QLatin1String("Bematech - MP20-FI") &&
      !OperacaoLeituraPaf(QStringLiteral("Mp20.MemoriaFiscalReducao"),
                          {inicio, fim, fData ? QStringLiteral("1") : QStringLiteral("0")})) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
    return false;
  }
  // The two file cases differ in how they judge the driver. The complete one goes straight to the
  // delivery, which decides success; the simplified one checks the result first, stops on 0 and
  // delivers only on 1.
  if (ModeloBematechLeituraPaf(modelo)) {
    if (!f) OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalImpRedu"), {inicio, fim, c ? QStringLiteral("c") : QStringLiteral("s")});
    if (c && f) {
      OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalSerial"), {inicio, fim, QStringLiteral("c")});
      if (!EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"), QStringLiteral("LMFC.txt"), QString(), true)) return false;
    }
    if (!c && f) {
      RetornoEcf = OperacaoLeituraPaf(QStringLiteral("Yanco.MemoriaFiscalArqRedu"), {inicio, fim, QStringLiteral("s")});
      if (RetornoEcf == 0) {
        ErroArquivoEcfPaf();
        return false;
      }
      if (RetornoEcf == 1 &&
          !EntregarLeituraPaf(QStringLiteral("RETORNO.TXT"), QStringLiteral("LMFS.txt"), QString(), true))
        return false;
    }
  }
  // Both limits are turned into plain numbers before either operation, so "0001" is sent as "1".
  // As in the reading by date, the complete flag has no effect on this library.
  if (modelo == QLatin1String("Elgin ECF IF 500 1E") || modelo == QLatin1String("Mecaf")) {
    const QString de = QString::number(RotinasNumero::TextoParaInteiro(inicio)),
                  ate = QString::number(RotinasNumero::TextoParaInteiro(fim));
    if (f)
      OperacaoLeituraPaf(QStringLiteral("Elgin.MemoriaFiscalArquivoReducao"), {de, ate, arquivoMfrMemoriaPaf()});
    else
      OperacaoLeituraPaf(QStringLiteral("Elgin.MemoriaFiscalReducao"), {de, ate});
  }
  return true;
}
