/*
 * Records electronic fiscal notes (NF-e) in the database and lets the user query, print, export,
 * filter and delete them from the screen's list. VnlNFe1 holds the notes loaded in memory, while
 * database rows travel as TLinhaDanfe. Query and printing share one path: reload the selected
 * movement, read its stored row, pass the row's XML through a work file into VnlNFe1, then act on
 * the loaded note. What the list shows is set by m_lerLista, a stored query that is replaced
 * before AtualizarListaDanfe is called. Database errors raised by the calls made here are caught
 * and shown on the spot, so callers get an empty result or an early return.
 */
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QIcon>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "nfe/danfe/danfe_rave.h"
#include "nfe/danfe/danfe_rl.h"
#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/dados/nfe_emissao_dados.h"
#include "nfe/regras/nfe_emissao_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// --- data checks and recording of results ------------------------------------------

bool TNotaFiscalEletronica::ValidarCodigoTributario(const QString& aliquotaIcms, const QString& aliquotaIcmsSt,
                                                    const QString&, const QString& situacao, const QString& produto,
                                                    const QString& cfop, const QString& tipoOperacao) {
  // The result is true when there is nothing to ask or no question was answered SIM. The third
  // parameter has no name and takes no part in the check.
  const QString empresa = EdtEmpresa->text();
  const bool retido = AtalhosHub::hub().OpcaoAtiva(QStringLiteral("CalcularIcmsRetido"), empresa);
  for (const NfeEmissao::TPerguntaTributaria& p : NfeEmissao::PerguntasCodigoTributario(
           aliquotaIcms, aliquotaIcmsSt, situacao, produto, cfop, tipoOperacao, retido)) {
    // SIM is the answer that rejects the data: the first one ends the loop, so the later questions
    // are not asked. Another answer moves on to the next question.
    if (MostrarMensagem(NfeTela::Mensagem(p.Texto), kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
        QLatin1String("SIM")) {
      if (p.FocarLista) DbgNFE->setFocus();
      return false;
    }
  }
  return true;
}

// A non-empty arquivo takes precedence over resposta, and just its first line is analysed; a file
// that does not open counts as empty text. The status is returned as text. "0" is logged, and when
// it comes with a reason the reason is shown and parar is set, so a caller can still get "0" with
// parar false when the reason is blank.
QString TNotaFiscalEletronica::TestaXmL(const QString& arquivo, const QString& resposta, bool* parar) {
  // Cleared first so the caller's flag has a known value on each path; parar itself may be null.
  if (parar) *parar = false;
  QString texto = resposta;
  if (!arquivo.isEmpty()) {
    QFile f(arquivo);
    texto = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QString();
  }
  const NfeEmissao::TRespostaNfe r = NfeEmissao::AnalisarResposta(texto);
  if (r.Status == QLatin1String("0")) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("NFE"), texto);
    if (!r.Motivo.trimmed().isEmpty()) {
      StatusTexto->setText(r.Motivo);
      NfeTela::MostrarErro(r.Motivo);
      DbgNFE->setFocus();
      if (parar) *parar = true;
    }
  }
  return r.Status;
}

// With pasta "nfe" this gives <program folder>/nfe/trabalho. The folder is not created here;
// carregarXmlArmazenado does that before writing.
QString TNotaFiscalEletronica::PastaTrabalhoXml(const QString& pasta) const {
  return AtalhosHub::hub().PastaPrograma() + QLatin1Char('/') + pasta + QStringLiteral("/trabalho");
}

void TNotaFiscalEletronica::ApagaTodosXml(const QString& pasta) {
  // Only the work folder: the notes filed in the save folder stay.
  QDir dir(PastaTrabalhoXml(pasta));
  // entryList returns a finished list of names, so removing files does not disturb the loop. A
  // missing folder gives an empty list and nothing happens.
  for (const QString& nome : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) dir.remove(nome);
}

// Parses the first line of the file and looks the movement up in the database. An empty result
// means the file did not open or the database failed; just the second case shows a message.
QString TNotaFiscalEletronica::NumeroVN(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const NfeEmissao::TMovimentoXml xml = NfeEmissao::MovimentoDoXml(QString::fromUtf8(f.readLine()));
  try {
    return NfeEmissaoDados::NumeroDoMovimentoXml(AtalhosHub::hub().VarnelRede, EdtArquivo->text(), xml);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return QString();
  }
}

void TNotaFiscalEletronica::RecarregarMovimentoDanfe() {
  const TLinhaListaNfe* sel = LinhaSelecionada();
  if (!sel) return;
  // Copied by value, so the arguments below do not depend on the list entry sel points to while
  // MostrarNotaFiscal runs.
  const TLinhaListaNfe l = *sel;
  MostrarNotaFiscal(NfeEmissao::NumeroNotaRecarga(l.Linha.NotaFiscal), l.Linha.Empresa, l.Linha.Numero, l.Natureza,
                    l.Linha.Cliente, 0, 0, 0, 0, 0, 0, QStringLiteral("ESTOQUE"), EdtOrdem->text());
}

namespace {

// The DPEC registration received since the screen was made (none: empty
// number and the zero date's text).
std::pair<QString, QString> registroDpecNfe(TVnlNFe& nfe) {
  // The cast gives null when the component uses another web service class; the caller then gets an
  // empty number with the zero date. With a valid cast but no valid date, the number is returned
  // as it is held.
  auto* ws = dynamic_cast<TWebServices*>(&nfe.WebServices());
  if (!ws || !ws->EnvDPEC.dhRegDPEC.isValid())
    return {ws ? ws->EnvDPEC.nRegDPEC : QString(), QStringLiteral("30/12/1899")};
  return {ws->EnvDPEC.nRegDPEC, ws->EnvDPEC.dhRegDPEC.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))};
}

}  // namespace

// Writes the row of a note still waiting for authorization, with whatever is known at that point.
// The key comes from Variaveis, not from the loaded note as in RegistrarResultadoEnvio. A database
// error is shown but not reported to the caller.
void TNotaFiscalEletronica::RegistrarPendente() {
  TLinhaDanfe l;
  l.Empresa = EdtEmpresa->text();
  l.Cliente = EdtClienteBase->text();
  l.NotaFiscal = NfeEmissao::NumeroNotaOitoDigitos(EdtNumeroNF->text());
  const QString chave = RotinasTexto::SoNumeros(Variaveis ? QString(Variaveis->NumeroDanfeZ) : QString()).trimmed();
  // Without a key Danfe stays empty, and notaArmazenada later treats such a row as a note that was
  // not sent. The same holds for Xmlx when no note is loaded.
  if (!chave.isEmpty()) l.Danfe = chave + QStringLiteral("-nfe");
  if (VnlNFe1->NotasFiscais.Count() > 0) l.Xmlx = VnlNFe1->NotasFiscais.Items(0).GerarXml();
  l.Numero = EdtNumeroDocumento->text();
  l.Ambiente = NfeEmissao::TextoAmbiente(rgTipoAmb->checkedId() == 1);
  l.Autorizacao = QStringLiteral("Pendente Autorização");
  std::tie(l.NRegDPEC, l.DhRegDPEC) = registroDpecNfe(*VnlNFe1);
  l.Maquina = AtalhosHub::hub().NumeroCaixa.Text;
  try {
    NfeEmissaoDados::GravarPendente(AtalhosHub::hub().VarnelRede, l);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
  }
}

// Replaces the pending state with the outcome of the send, taking key, number and XML from the
// first loaded note. It does nothing when no note is loaded.
void TNotaFiscalEletronica::RegistrarResultadoEnvio() {
  if (VnlNFe1->NotasFiscais.Count() == 0) return;
  NotaFiscal& n = VnlNFe1->NotasFiscais.Items(0);
  // checkedId gives -1 when no button is checked; qMax turns that into 0, so no choice counts as
  // form 0.
  const int forma = qMax(0, rgFormaEmissao->checkedId());
  // An unconfirmed note is recorded only under a form other than 0. Form 0 unconfirmed returns
  // here, while form 2 unconfirmed goes on and StatusDoEnvio builds its status from the reason and
  // the form.
  if (!n.Confirmada && forma == 0) return;
  TFormProceda& hub = AtalhosHub::hub();
  const QString chave = RotinasTexto::SoNumeros(n.NFe.infNFe.ID).trimmed();
  TLinhaDanfe l;
  l.Empresa = EdtEmpresa->text();
  l.Cliente = EdtClienteBase->text();
  l.NotaFiscal = NfeEmissao::NumeroNotaOitoDigitos(QString::number(n.NFe.Ide.cNF));
  l.Danfe = chave + QStringLiteral("-nfe");
  l.Xmlx = n.GerarXml();
  l.Numero = EdtNumeroDocumento->text();
  l.Ambiente = NfeEmissao::TextoAmbiente(rgTipoAmb->checkedId() == 1);
  l.Autorizacao = NfeEmissao::StatusDoEnvio(n.NFe.procNFe.xMotivo, forma);
  std::tie(l.NRegDPEC, l.DhRegDPEC) = registroDpecNfe(*VnlNFe1);
  l.Maquina = hub.NumeroCaixa.Text;
  try {
    // The key goes in bare as its own argument, while l.Danfe carries it with the "-nfe" suffix.
    NfeEmissaoDados::GravarResultado(hub.VarnelRede, chave, hub.MultiEmpresa.Text == QLatin1String("S"), l);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    // Leaving here keeps the title highlight below for rows that were really written.
    return;
  }
  DestacarTituloGrade(DbgNFE, 0x800000, 0xFFFFFF, 0);
}

// Inserts a row from a file in the backup folder, with environment and authorization worked out
// from the file's lines, then narrows the list to that key. The file itself is left in place.
void TNotaFiscalEletronica::RegistrarDanfeBackup(const QString& arquivo, const QString& empresa,
                                                 const QString& cliente, const QString& notaFiscal,
                                                 const QString& numero, const QString& maquina) {
  TFormProceda& hub = AtalhosHub::hub();
  QFile f(hub.PastaPrograma() + QStringLiteral("/nfe/backup/") + arquivo);
  QStringList linhas;
  if (f.open(QIODevice::ReadOnly)) {
    while (!f.atEnd()) {
      // Line ends are stripped here and put back as a single '\n' by the join below, so
      // "a\r\nb\r\n" is stored as "a\nb", with no break at the end.
      QByteArray linha = f.readLine();
      while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
      linhas << QString::fromUtf8(linha);
    }
  }
  // The key is the name up to the first ".xml": "123-nfe.xml" gives "123-nfe". A name without it
  // is used whole.
  const qsizetype fim = arquivo.indexOf(QLatin1String(".xml"));
  const QString chave = fim < 0 ? arquivo : arquivo.left(fim);
  const NfeEmissao::TStatusArquivo status = NfeEmissao::StatusDoArquivo(linhas);
  TLinhaDanfe l;
  l.Empresa = empresa;
  l.Cliente = cliente;
  l.NotaFiscal = NfeEmissao::NumeroNotaOitoDigitos(notaFiscal);
  l.Danfe = chave;
  l.Xmlx = linhas.join(QLatin1Char('\n'));
  l.Numero = numero;
  l.Ambiente = status.Ambiente;
  l.Autorizacao = status.Autorizacao;
  l.Maquina = maquina;
  try {
    NfeEmissaoDados::InserirDanfe(hub.VarnelRede, l);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  // The key is captured by value because the query runs after this method's locals are gone. It
  // stays the list's query until another one replaces it, and it is set only once the insert has
  // succeeded.
  m_lerLista = [chave] { return NfeEmissaoDados::ListarDanfePorChave(AtalhosHub::hub().VarnelRede, chave); };
  AtualizarListaDanfe();
}

// The text in NfeErroZ is not cleared here, so a second call shows it again.
void TNotaFiscalEletronica::MostrarErroNfe() {
  const QString erro = Variaveis ? Variaveis->NfeErroZ : QString();
  if (erro.isEmpty()) return;
  MemoNfe->appendPlainText(erro);
  NfeTela::MostrarErro(erro);
}

// Saves the memo's text to temp.xml and shows it in the view. The path is fixed, so each call
// overwrites the previous answer. Fill the memo before calling, since both the file and the view
// are taken from it.
void TNotaFiscalEletronica::MostrarRespostaXml(QPlainTextEdit* memo, QTextBrowser* view) {
  const QString arquivo = AtalhosHub::hub().PastaPrograma() + QStringLiteral("/temp.xml");
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(memo->toPlainText().toUtf8());
    f.close();
  }
  // The answer is shown as the text it is.
  view->setPlainText(memo->toPlainText());
  // Keeps the path on the view, so code that has just the view can find the file.
  view->setProperty("arquivo", arquivo);
}

// Replaces the loaded notes with the one in the text. Blank text leaves the current collection as
// it is.
void TNotaFiscalEletronica::CarregarXmlTexto(const QString& texto) {
  if (texto.trimmed().isEmpty()) return;
  VnlNFe1->NotasFiscais.Clear();
  QByteArray dados = texto.toUtf8();
  // QBuffer works on the byte array it is given without copying it, so dados must live until the
  // stream has been read.
  QBuffer buffer(&dados);
  buffer.open(QIODevice::ReadOnly);
  VnlNFe1->NotasFiscais.CarregarStream(buffer);
}

// Gives the stored row of the movement on screen, found by EdtEmpresa and EdtNumeroDocumento, when
// it has both XML and key. Otherwise it starts the send and returns nothing. An empty result
// therefore means either an error already shown or a send already started, and the caller should
// simply stop.
std::optional<TLinhaDanfe> TNotaFiscalEletronica::notaArmazenada() {
  TLinhaDanfe r;
  try {
    if (NfeEmissaoDados::LerDanfeDoMovimento(AtalhosHub::hub().VarnelRede, EdtEmpresa->text(),
                                             EdtNumeroDocumento->text(), r) &&
        !r.Xmlx.isEmpty() && !r.Danfe.isEmpty())
      return r;
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    // Returning here keeps a failed read from being taken for a note never sent, which would send
    // it.
    return std::nullopt;
  }
  // Never sent: the note is sent instead.
  btnCriarEnviarClick();
  return std::nullopt;
}

// Loads the row's XML into VnlNFe1 through a work file named after the key. False means the file
// could not be written; the previous notes are gone even then, because the collection is cleared
// first. True does not guarantee that a note was loaded.
bool TNotaFiscalEletronica::carregarXmlArmazenado(const TLinhaDanfe& linha) {
  const QString pasta = PastaTrabalhoXml(QStringLiteral("nfe"));
  QDir().mkpath(pasta);
  const QString arquivo = pasta + QLatin1Char('/') + linha.Danfe + QStringLiteral(".xml");
  VnlNFe1->NotasFiscais.Clear();
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(linha.Xmlx.toUtf8()) < 0) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não foi possível gravar o arquivo ") + arquivo + QStringLiteral(" !!!")),
                    kAtencao, QStringLiteral("A"));
    return false;
  }
  // Closing flushes the buffered text to disk before CarregarArquivo opens the same file by name.
  f.close();
  VnlNFe1->NotasFiscais.Clear();
  try {
    VnlNFe1->NotasFiscais.CarregarArquivo(arquivo);
  } catch (const std::exception&) {
    // What could not be read leaves the collection without that note.
  }
  // Runs whether or not the load worked, so this file does not stay in the work folder.
  QFile::remove(arquivo);
  return true;
}

// --- service status and note query --------------------------------------------------

void TNotaFiscalEletronica::VnlNFe1StatusChange() {
  // A status without a text of its own leaves the label as it was.
  if (const auto texto =
          NfeTela::TextoStatusNfe(int(VnlNFe1->Status()), QStringLiteral("Verificando Status do serviço aguarde...")))
    StatusTexto->setText(*texto);
  // Lets the label repaint while the operation is still running. It also delivers pending clicks
  // and timers, so other slots can run before this returns.
  QCoreApplication::processEvents();
}

void TNotaFiscalEletronica::VnlNFe1GerarLog(const QString& texto) { MemoNfe->appendPlainText(texto); }

// Brings the log to the front before the call, so lines from VnlNFe1GerarLog can be seen as they
// arrive. On a service error the previous answer stays in MemoResp.
void TNotaFiscalEletronica::btnStatusServClick() {
  Page->setCurrentWidget(MemoNfe);
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return;
  try {
    ws->StatusServico.Executar();
  } catch (const EVnlNFeException& e) {
    NfeTela::MostrarErro(e.Mensagem());
    return;
  }
  MemoResp->setPlainText(ws->StatusServico.Resultado);
  MostrarRespostaXml(MemoResp, WBResposta);
}

// Queries the stored note at the service, then saves the updated XML to the backup folder and to
// its row. Nothing is saved when the answer is a refusal or the service call fails.
void TNotaFiscalEletronica::btnConsultarClick() {
  TFormProceda& hub = AtalhosHub::hub();
  // Comes before notaArmazenada, which finds its row by the company and document number on the
  // screen, not by the list's selection.
  RecarregarMovimentoDanfe();
  AbrirListaDanfe();
  const std::optional<TLinhaDanfe> lida = notaArmazenada();
  if (!lida) return;
  const TLinhaDanfe& r = *lida;
  // The row to select again once the list has been refreshed; 0 means no row is selected again.
  const qint64 manter = EdtEmpresa->text().isEmpty() ? 0 : r.Recno;
  // Qt stacks override cursors, so each way out from here on needs its own restore, or the wait
  // cursor stays on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ApagaTodosXml(QStringLiteral("nfe"));
  if (!carregarXmlArmazenado(r)) {
    QApplication::restoreOverrideCursor();
    return;
  }
  try {
    VnlNFe1->Consultar();
  } catch (const EVnlNFeException& e) {
    QApplication::restoreOverrideCursor();
    NfeTela::MostrarErro(e.Mensagem());
    return;
  }
  QApplication::restoreOverrideCursor();
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  MemoResp->setPlainText(ws ? ws->ConsultaNota.Resultado : QString());
  MostrarRespostaXml(MemoResp, WBResposta);
  bool parar = false;
  // The empty file name makes TestaXmL analyse the answer's text. When parar comes back true the
  // reason has already been shown, and leaving here keeps the stored note unchanged.
  const QString status = TestaXmL(QString(), MemoResp->toPlainText(), &parar);
  if (parar) return;
  // Status "0" with a blank reason gets this far: nothing is written, but the list is still
  // refreshed and the query reported as concluded.
  if (status != QLatin1String("0")) {
    NotaFiscal& nota = VnlNFe1->NotasFiscais.Items(0);
    const QString backup = hub.PastaPrograma() + QStringLiteral("/nfe/Backup");
    QDir().mkpath(backup);
    // A failed backup is shown but does not hold back the database write that follows.
    try {
      nota.SalvarXml(backup + QLatin1Char('/') + r.Danfe + QStringLiteral(".xml"));
    } catch (const EVnlNFeException& e) {
      NfeTela::MostrarErro(e.Mensagem());
    }
    try {
      // The movement's stamp and the note's row: one write.
      RepetirTransacao(hub.VarnelRede, [&](TTransacao&) {
        NfeEmissaoDados::CarimbarMovimento(hub.VarnelRede, EdtArquivo->text(), EdtRecno->text(), Relogio());
        NfeEmissaoDados::AtualizarDanfe(hub.VarnelRede, r.Recno, nota.GerarXml(), status);
      });
    } catch (const ErroBanco& e) {
      NfeTela::MostrarErro(e.Mensagem);
      return;
    }
  }
  AtualizarListaDanfe();
  if (manter) SelecionarLinhaDanfe(manter);
  StatusTexto->setText(QStringLiteral("Consulta concluída"));
}

// --- the list: filter, printing, export and removal -----------------------------------

void TNotaFiscalEletronica::montarFiltro() {
  // The panel starts hidden and is opened by DanfFiltroOffClick. Its widgets have it as parent, so
  // Qt deletes them along with it.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Box);
  PnFiltro->setAutoFillBackground(true);
  PnFiltro->hide();
  auto* g = new QGridLayout(PnFiltro);
  auto* titulo = new QLabel(QStringLiteral("Filtrar Danfe"), PnFiltro);
  titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(titulo, 0, 0, 1, 2);
  // Takes the member pointer by reference, so the new edit is stored in the member itself. The
  // event filter sends the edit's events through this screen first.
  auto campo = [&](QLineEdit*& e, const char* nome, QWidget* rotulo, int linha) {
    e = NfeTela::NovoEdit(PnFiltro, QLatin1String(nome));
    e->installEventFilter(this);
    g->addWidget(rotulo, linha, 0);
    g->addWidget(e, linha, 1);
  };
  // The captions hold accented letters in UTF-8; reading them as Latin-1 would garble texts such
  // as "Número da NF".
  auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), PnFiltro); };
  campo(NotaFiscalNumero, "NotaFiscalNumero", rotulo("Número da NF"), 1);
  campo(NotaFiscalStatus, "NotaFiscalStatus", rotulo("Status da NF"), 2);
  NotaFiscalStatus->setText(QStringLiteral("Autorizado"));
  campo(NotaFiscalCliente, "NotaFiscalCliente", rotulo("Cliente / Fornecedor"), 3);
  LbEmissaoInicio = new QPushButton(QStringLiteral("Emissão início"), PnFiltro);
  LbEmissaoInicio->setFlat(true);
  campo(EmissaoInicio, "EmissaoInicio", LbEmissaoInicio, 4);
  LbEmissaoFim = new QPushButton(QStringLiteral("Emissão fim"), PnFiltro);
  LbEmissaoFim->setFlat(true);
  campo(EmissaoFim, "EmissaoFim", LbEmissaoFim, 5);
  // With a mask, text() keeps the separators even when nothing was typed: an untouched field gives
  // "// :" and not an empty string, and FiltroSigaClick passes it on like that.
  for (QLineEdit* e : {EmissaoInicio, EmissaoFim}) e->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
  LbNotaFiscalEmpresa = rotulo("Empresa");
  campo(NotaFiscalEmpresa, "NotaFiscalEmpresa", LbNotaFiscalEmpresa, 6);
  // The company field appears only in multi-company use; without FormProceda it stays hidden.
  // FiltroSigaClick reads its text even when it is hidden.
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S");
  LbNotaFiscalEmpresa->setVisible(multi);
  NotaFiscalEmpresa->setVisible(multi);
  for (QLineEdit* e : {NotaFiscalNumero, NotaFiscalCliente})
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      // setText moves the cursor to the end, so the position is put back to allow typing in the
      // middle. It does not emit textEdited, so the handler does not call itself.
      const int pos = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(pos);
    });
  // editingFinished comes on Enter and also when the field loses focus, so leaving the field
  // refreshes the list. The connection ends with the m_fim context object.
  connect(NotaFiscalStatus, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { AtualizarListaDanfe(); });
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  // The tuples hold the addresses of the member pointers, so the loop can store each new button in
  // its own member.
  for (auto [b, nome, figura, texto] :
       {std::tuple{&FiltroSiga, "FiltroSiga", "Im32Siga", "Siga"}, std::tuple{&FiltroSaida, "FiltroSaida", "Im32sair", "Sair"}}) {
    *b = new TBotaoImagem(QLatin1String(figura), QLatin1String(texto), QLatin1String(texto), PnFiltro);
    (*b)->setObjectName(QLatin1String(nome));
    (*b)->installEventFilter(this);
    m_botoes << *b;
    botoes->addWidget(*b);
  }
  g->addLayout(botoes, 7, 0, 1, 2);
  auto calendario = [this](QPushButton* rotuloData, QLineEdit* data) {
    AbrirCalendario(data, nullptr, PnFiltro->y() + y() + rotuloData->y(), rotuloData->x() + x() + rotuloData->width());
  };
  connect(LbEmissaoInicio, &QPushButton::clicked, this, [this, calendario] { calendario(LbEmissaoInicio, EmissaoInicio); });
  connect(LbEmissaoFim, &QPushButton::clicked, this, [this, calendario] { calendario(LbEmissaoFim, EmissaoFim); });
}

void TNotaFiscalEletronica::DanfFiltroOffClick() {
  PnFiltro->adjustSize();
  // Sets a minimum width of 420 and leaves the height free: a hint of 300x200 becomes 420x200. In
  // a screen 1000 wide the panel then starts at (1000 - 420) / 2 = 290.
  const QSize t = PnFiltro->sizeHint().expandedTo(QSize(420, 0));
  PnFiltro->setGeometry((width() - t.width()) / 2, (height() - t.height()) / 2, t.width(), t.height());
  PnFiltro->show();
  PnFiltro->raise();
  NotaFiscalNumero->setFocus();
}

// Hides the panel without touching m_lerLista, so the list keeps its current query.
// FiltroSigaClick uses it too, after setting a new one.
void TNotaFiscalEletronica::FiltroSaidaClick() {
  PnFiltro->hide();
  DbgNFE->setFocus();
}

void TNotaFiscalEletronica::FiltroSigaClick() {
  // A copy of the fields at the moment of the click. The query captures it by value, so typing in
  // the panel later does not change the list's query until this runs again.
  const TFiltroDanfe filtro{NotaFiscalNumero->text().trimmed(), NotaFiscalEmpresa->text().trimmed(),
                            EmissaoInicio->text(), EmissaoFim->text()};
  m_lerLista = [filtro] { return NfeEmissaoDados::ListarDanfe(AtalhosHub::hub().VarnelRede, filtro); };
  DanfFiltroOn->show();
  DanfFiltroOff->hide();
  FiltroSaidaClick();
  AtualizarListaDanfe();
}

// Prints the stored note. It stops without printing when there is no stored row, the work file
// fails, the registration date cannot be read or the user does not confirm.
void TNotaFiscalEletronica::btnImprimirClick() {
  RecarregarMovimentoDanfe();
  const std::optional<TLinhaDanfe> lida = notaArmazenada();
  if (!lida) return;
  const TLinhaDanfe& r = *lida;
  if (!carregarXmlArmazenado(r)) return;
  const QString sistema = QStringLiteral("Varnel - www.varnel.com.br");
  VnlNFeDANFERave1->Sistema = sistema;
  VnlNFeDANFeRL1->Sistema = sistema;
  // Both the number and the date must be present, since the protocol is built from the two.
  if (!r.NRegDPEC.isEmpty() && !r.DhRegDPEC.isEmpty()) {
    QDateTime registro = QDateTime::fromString(r.DhRegDPEC.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // A date without a time fails the first format and is read again as midnight: the "30/12/1899"
    // from registroDpecNfe becomes "30/12/1899 00:00:00" in the protocol.
    if (!registro.isValid())
      registro = QDateTime(QDate::fromString(r.DhRegDPEC.trimmed(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!registro.date().isValid()) {
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", '") + r.DhRegDPEC + QStringLiteral("' não é uma data e hora válida !!!")),
                      kAtencao, QStringLiteral("A"));
      return;
    }
    const QString protocolo =
        r.NRegDPEC.trimmed() + QLatin1Char(' ') + registro.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // DANFE() can be null when no report is attached to the component; VnlNFeDANFeRL1 gets the
    // protocol in either case.
    if (VnlNFe1->DANFE()) VnlNFe1->DANFE()->ProtocoloNFe = protocolo;
    VnlNFeDANFeRL1->ProtocoloNFe = protocolo;
  }
  // The question appears only when ImprimeSemPerguntar rejects the row's status; an answer other
  // than SIM cancels the printing.
  if (!NfeEmissao::ImprimeSemPerguntar(r.Autorizacao) &&
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", o danfe selecionando possivelmente está sem autorização, deseja "
                                            "realmente imprimir ?")),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM")) {
    DbgNFE->setFocus();
    return;
  }
  try {
    VnlNFe1->NotasFiscais.Imprimir();
  } catch (const std::exception& e) {
    NfeTela::MostrarErro(QString::fromUtf8(e.what()));
  }
}

QString TNotaFiscalEletronica::PastaExportacao() const {
  return AtalhosHub::hub().PastaPrograma() + QStringLiteral("/xml/contabilidade");
}

// Writes the XML of the rows in m_linhas to the accounting folder, two files with the same content
// per note. Danfe "123-nfe" with note 00000045 gives "123-nfe.xml" and "xml00000045.xml".
void TNotaFiscalEletronica::DanfExportarClick() {
  if (m_linhas.isEmpty()) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não existem Nota Fiscal para gerar XML !!!")), kAtencao,
                    QStringLiteral("?"));
    return;
  }
  XmlProgresso->setMaximum(int(m_linhas.size()));
  if (MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", deseja gerar XML de [") + QString::number(m_linhas.size()) +
                             QStringLiteral("] registro(s) selecionado(s) ? ?")),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  const QString pasta = PastaExportacao();
  XmlProgresso->setValue(0);
  XmlProgresso->show();
  // The byte count is compared with the full size, so a partial write counts as a failure too.
  auto gravar = [](const QString& arquivo, const QByteArray& conteudo) {
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
  };
  for (const TLinhaListaNfe& item : m_linhas) {
    const TLinhaDanfe& l = item.Linha;
    // A row without note number or key writes no file, but the progress below still advances, so
    // the bar reaches its maximum.
    if (!l.NotaFiscal.isEmpty() && !l.Danfe.isEmpty()) {
      QString xml;
      try {
        // The XML is read row by row from the database by Recno. An error ends the export and
        // leaves the files already written.
        xml = NfeEmissaoDados::XmlDaDanfe(AtalhosHub::hub().VarnelRede, l.Recno);
      } catch (const ErroBanco& e) {
        XmlProgresso->hide();
        NfeTela::MostrarErro(e.Mensagem);
        return;
      }
      const QByteArray conteudo = (xml + QStringLiteral("\r\n")).toUtf8();
      const QString primeiro = pasta + QLatin1Char('/') + l.Danfe + QStringLiteral(".xml");
      const QString segundo = pasta + QStringLiteral("/xml") + l.NotaFiscal + QStringLiteral(".xml");
      for (const QString& arquivo : {primeiro, segundo}) {
        if (!gravar(arquivo, conteudo)) {
          // The folder missing: the export stops here; what was written stays.
          XmlProgresso->hide();
          MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não foi possível gravar o arquivo ") + arquivo +
                                 QStringLiteral(" !!!")),
                          kAtencao, QStringLiteral("A"));
          return;
        }
      }
    }
    XmlProgresso->setValue(XmlProgresso->value() + 1);
  }
  MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", Arquivo XML gerado na pasta ") + pasta), QStringLiteral("Sucesso"),
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
  XmlProgresso->hide();
}

// Only shows a notice; no mail is sent from here.
void TNotaFiscalEletronica::ImEmailClick() {
  MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", essa função está em fase de conclusão de teste de desenvolvimento aguarde "
                                        "que nas próximas versões estará liberada !!!")),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Azul);
}

// Deletes the selected row from the database after PedirLiberacao grants it. Files on disk are not
// touched.
void TNotaFiscalEletronica::ImExcluirClick() {
  const TLinhaListaNfe* sel = LinhaSelecionada();
  if (!sel) return;
  // A copy, so the Recno to delete stays the same whatever happens to the list during the release
  // prompt.
  const TLinhaDanfe l = sel->Linha;
  const QColor solida = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  // Packs the colour with blue in the high byte and red in the low one: red 0x10, green 0x20, blue
  // 0x30 gives 0x302010. The grey fallback is the same in both orders.
  const int cor = (solida.blue() << 16) | (solida.green() << 8) | solida.red();
  if (!PedirLiberacao(QStringLiteral("Excluir danfe"), QStringLiteral("notaeletronicaexcluirdanfe"),
                      QStringLiteral("excluído danfe do movimento [") + l.Empresa + QLatin1Char(' ') + l.Numero +
                          QLatin1Char(']'),
                      true, cor, 0, QString()))
    return;
  try {
    NfeEmissaoDados::ExcluirDanfe(AtalhosHub::hub().VarnelRede, l.Recno);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  AtualizarListaDanfe();
}

// Compares the page widget and not its index, so moving the tabs around does not break it.
void TNotaFiscalEletronica::PgDados1Change(int pagina) {
  // The correction letters of the selected note (their schemas are fetched
  // when the mode is entered).
  if (PgDados1->widget(pagina) == TabCartaCorrecao) abrirCartasCorrecao();
}
