// The fiscal printer layer: the one entry of the program to the fiscal
// printer (ECF). It reads the configured model (IdentidadeEcf()), routes each
// operation to the brand driver of that model or to the fixed answer of the
// models without one, and keeps the fiscal files and tables of the PAF
// edition (the list of executables ArqMD5.txt, the grand-total file, the
// stock snapshot `estimgpaf`, the printer register `impfiscal`).
//
// Files of the layer: catalogo_ecf (models and group lists), gr_imp_fiscal
// (initialisation), verificacao_ecf (port, status and printer checks),
// informacao_ecf (identity, counters, grand total, ini values, signing),
// arquivos_paf (ArqMD5.txt, the stock snapshot), ligacao_fiscal (how the
// configuration load creates the layer).
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "fiscal_printer/driver_ecf.h"

class TYancoImp;
class TConsulta;
class QWidget;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

class TGrImpFiscal : public QObject {
  Q_OBJECT
public:
  explicit TGrImpFiscal(QObject* parent = nullptr);
  ~TGrImpFiscal() override;

  // --- initialisation ----------------------------------------------------
  // For the configured model: creates its driver, sets the PAF brand and
  // model codes, reads the printer's identity, registers the printer,
  // writes and signs ArqMD5.txt and rebuilds the day's stock snapshot. False
  // without a model, and for a model the layer refuses ("Mecaf"), which is
  // then cleared so that no fiscal route is taken.
  bool InicializaImpressora();
  // The Bematech library's settings file "Bemafi32.ini" ([MFD] Impressora).
  void ConfiguraBemafi32();
  void AtualizaNumeroSerieBematech();
  void FormCreate() {}
  // The driver of the configured model (null: the model has none).
  TDriverEcf* Driver() const { return m_driver.get(); }
  TYancoImp* YancoImp() const;
  // The driver of the configured model as its brand's class (null: another
  // brand, or none).
  template <class D>
  D* DriverDe() const {
    return dynamic_cast<D*>(m_driver.get());
  }

  // What the printer refuses of a code the shop is about to store: a
  // payment form's form on the printer ("Cartao") and a tax situation's code
  // of its rate ("T18"). The message to show, or empty when the printer
  // takes it or its model cannot tell.
  QString RecusaFormaPagamento(const QString& forma);
  QString RecusaCodigoFiscal(const QString& codigo);
  // The open coupon's closing the printer refused part-way (a payment or
  // its footer): what it already took. Not in course when no coupon is
  // being closed or the model cannot tell.
  TFechamentoEmCurso FechamentoEmCurso();
  // The closing of an open coupon the printer holds paid whole (only its
  // footer missing) ended: true when the printer closed it; false when no
  // such closing is in course or the model cannot end it alone.
  bool TerminarFechamentoEmCurso();
  // Cancels the coupon open on the printer, and only an open one (the last
  // coupon closed is never touched here): true when the printer cancelled
  // it; false when none was open or the printer refused.
  bool CancelarCupomEmAberto();
  // Whether the printer holds a coupon open; empty when it does not answer.
  std::optional<bool> CupomEmAberto();

  // --- port, status and checks ---------------------------------------------
  bool InicializaPorta(const QString& operacao);
  void FecharPorta();
  // Serial number, date and time of the printer against the installation and
  // the computer; false (after its message) when the printer may not be used.
  bool VerificaImpressoraFiscal();
  bool CapturaSerial();
  bool CupomNaoFiscalAberto();
  void AcionaGuilhotina();
  bool FimDePapel();
  bool VerificaImpressoraLigada();
  int VerificaStatusComprovanteVinculado();
  bool VerificaErroImpressora();
  // The printer's last movement date; invalid (the model's -1) when the model
  // has no such query.
  QDate DataUltimoMovimento();

  // --- the fiscal coupon (cupom_fiscal.cpp) ------------------------------------
  // Opens the coupon for a customer (`Cliente`, may be empty); "S" in
  // `PerguntaCpf` allows the consumer-document question. Writes the marker
  // "txt/cupom.txt" while the coupon is open. True when the printer opened it.
  bool AbrirCupom(const QString& Cliente, const QString& PerguntaCpf);
  // Sells one item: read from `Tabela` by `Recno` when a table is given,
  // else the arguments are the item. An item of `Tipo` "R" is cancelled
  // right after. True when the printer accepted it.
  bool ImprimaItem(const QString& Tabela, const QString& Recno, const QString& Tipo, const QString& Codigo,
                   const QString& CodigoFornecedor, const QString& Descricao, const QString& SitTrib,
                   const QString& Unidade, double Qtde, double PrecoVenda, double Desconto, double Acrescimo,
                   double VlDesconto, double VlAcrescimo, const QString& NumeroItem);
  // Cancels the item the register's scratch row `Itens` (of `itbalcao`) is
  // on, at `PosicaoCupom` of the coupon; asks the release of
  // `DireitoLiberacao` when given. The row is marked cancelled (or deleted
  // outside the PAF edition) only after the printer confirmed the cancel.
  void CancelaItem(TConsulta& Itens, const QString& PosicaoCupom, const QString& DireitoLiberacao,
                   const QString& IdItem, QWidget* Remetente, QWidget* ControleFoco);
  // The 1-based position of the item `Recno` among the rows of `Sql` (local
  // database) or of the document `Numero` in `vendadet`, in the order of
  // their `recno`, zero-filled to `Largura` digits; empty when not there.
  void NumeroItemCupom(const QString& Recno, const QString& Largura, const QString& Numero, QString& Posicao,
                       const QString& Sql = QString());
  // Closes the open coupon with its payments; records the coupon number on
  // the sale and removes the marker only when the printer closed it.
  bool FecharCupom(const QString& Numero, const QString& Cliente, const QString& Vendedor, const QStringList& Formas,
                   const QString& TabelaCabecalho, QWidget* ControleFoco, const QString& SqlPagamentos,
                   const QString& CodigoFormaPadrao, const QString& Desconto);
  // The items sold on the open coupon as far as the layer counted them.
  int ItensCupom() const { return m_itensCupom; }

  // --- linked receipts and card-receipt reports (comprovante_vinculado.cpp) ----
  // Opens the receipt linked to a payment of the last coupon; `tag` is the
  // caller's ("A1", "A3") and not used. The outcome is in
  // `ComprovanteVinculadoAberto`. On a Bematech TH model that refuses: the
  // message, the pending card transaction answered (VerificarCancelamentoTef)
  // and the calling operation ended silently (EAbort).
  bool AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& cupom, const QString& tag,
                                         double valor);
  // One text in the open linked receipt; the driver's code (1 printed).
  int UsaComprovanteNaoFiscalVinculado(const QString& texto);
  // False (and the flag cleared) when the driver reported a failure.
  bool FechaComprovanteNaoFiscalVinculado(const QString& tag = QStringLiteral("C"));
  // One text of a card receipt in a management report; 1 when printed.
  int RelatorioGerencialTef(const QString& texto);
  void FechaRelatorioGerencial(const QString& tag = QStringLiteral("2"));
  // The hub's support memo `MemoApoio` as one management report; the memo is
  // emptied once printed on a Bematech TH model (the other models print
  // nothing here and keep it).
  void ImprimirRelatorioGerencial();

  // --- checks of the register's opening (abertura_ecf.cpp) -----------------------
  // True when the printer holds the movement of an earlier day not closed by
  // its Z reduction; false for the models that cannot tell (dia_fiscal.cpp).
  bool ReducaoZPendente();
  // F6: the Z reduction, after a supervisor release and the question, with
  // the closing day's pending documents, the monthly fiscal-memory reading,
  // the capture of the day's totals and the movement-by-ECF file; the
  // panel is closed at its end (dia_fiscal.cpp).
  void LeituraZClick();
  // The counter pre-sales of the terminal's company two days old or more
  // and never paid: each printed as a whole coupon, cancelled at once and
  // recorded as a cancelled movement; a pre-sale whose coupon was not opened
  // or not cancelled waits for the next pass (pre_vendas.cpp).
  void ImprimirPreVendaPendente();
  // Cancels the coupon open on the printer and throws away the terminal's
  // pending items (`itbalcao`, its grid rows); with a sender (the button)
  // asked and released first. Refusals end the operation (EAbort).
  void CancelaCupomAbertoClick(QWidget* remetente = nullptr);

  // --- identity, counters, grand total, ini values, signing ----------------------
  QString RetornaInformacao(const QString& chave);
  bool VerificaGrandeTotal();
  void GravaGrandeTotal();
  static QString LerIni(const QString& arquivo, const QString& secao, const QString& chave);
  static void GravarIni(const QString& arquivo, const QString& secao, const QString& chave, QString& status,
                        const QString& valor);
  // Signs a PAF-ECF text file (folder ending with "/"); the key arguments are
  // those of the callers and not used (the installation's keys sign).
  // The CAT-52 file of a period on the configured model (dates as typed):
  // "Elgin FIT" and "Elgin K" print their X reading; the Daruma models write
  // the file of the start and end dates, the Sweda models of the start
  // date; the Bematech models but the MP-20 FI download the MFD (the
  // program folder's "download.mfd"; `caminho` is the operator's and not
  // needed by the library here) and write the CAT-52 records of the start
  // date; other models do nothing. A port that does
  // not open is told and nothing is done.
  void RelatorioCAT52(const QString& caminho, const QString& inicio, const QString& fim);
  void AssinarArquivoEAD(const QString& pasta, const QString& arquivo, const QString& chave1 = QString(),
                         const QString& chave2 = QString());

  // --- PAF files of the initialisation ----------------------------------------------
  // Writes, signs and digests ArqMD5.txt for a program file (default: the
  // running program). Needs no printer: without the layer up, the file is
  // signed with the installation's keys.
  static void GravarArquivoMd5(const QString& programa = QString());
  // Rebuilds `estimgpaf` from `estoque` when this is the first start of the
  // day (no cash row today) and the terminal's `otm` is empty; true when it
  // was rebuilt.
  bool CriarImagemEstoque();
  // The rebuild itself: the table dropped, created and filled from `estoque`
  // by one statement with each row's digest computed by the server.
  bool ReconstruirImagemEstoque();

  // The module of the screen whose coupon is being printed ("Lume Negro",
  // "Melvora", "Oficina"), set by that screen for its coupon
  // (CupomVenda::TTelaDoCupom): how the coupon prints (a fuel price to the
  // thousandth, the foot's lines) follows it rather than the program-wide
  // mode a window opened beside it takes for itself. Empty: the
  // program-wide mode.
  QString TelaDoCupom;

  // The computer's clock for the printer check (tests set one).
  std::function<QDateTime()> RelogioComputador;

  // --- whole coupons of stored documents (cupom_completo.cpp) --------------------
  // Prints the stored document `Numero` of `TabelaCabecalho` ("venda",
  // "transito", "os") and its lines in `TabelaItens` ("vendadet", "ittrans",
  // "osdet") as one coupon: opened for the document's customer, every line
  // with a code other than `CodigoIgnorado` and a total above zero sold in
  // the order the lines were written, services left out of service orders
  // when the terminal says so ("naoimprimirservicoecf"), then closed with
  // the payment forms `Formas` (12) or the payment rows of `SqlPagamentos`,
  // through the card transactions on a terminal with TEF. `Empresa` empty is
  // the terminal's company. True when the coupon opened and the printer took
  // every line; false, with nothing printed, when a payment row's form has
  // no printer code or a form is one the printer lacks (told with its forms).
  bool EmitirCupomCompleto(const QString& TabelaItens, const QString& Numero, const QString& Empresa,
                           const QString& CodigoIgnorado, const QStringList& Formas,
                           const QString& TabelaCabecalho, bool MostrarAviso, QWidget* ControleFoco,
                           const QString& SqlPagamentos, const QString& PerguntarCpf);
  // The closing of a whole coupon with card payments: the first card's
  // transaction, the coupon closed with the payment rows, its receipt opened
  // in a linked receipt that the later cards' receipts share. A refused card
  // or a closing that failed ends the operation (EAbort) after the pending
  // transaction was answered. False when no payment row begins with a card:
  // the coupon is left for the plain closing.
  bool FecharCupomTef(const QString& Numero, const QString& Cliente, const QString& Vendedor,
                      const QString& SqlPagamentos, const QString& TabelaCabecalho);

  // --- coupon cancellation and the function keys (cancelamento_cupom.cpp) -------
  // Cancels the last coupon on the printer and, once the printer confirmed
  // it, removes its sale in one write: cash rows, ledger titles, the
  // documents generated from it, stock given back, the header archived as a
  // cancelled sale; `ultimavenda` becomes a blank. With a sender (the button)
  // the checks, releases and the question of the button come first; asked
  // by a person otherwise (`pelaTecla`, F3, whose release came before) the
  // same checks and the question, never a coupon cancelled and a sale
  // deleted at one key. Refusals end the operation (EAbort).
  void CancelaFiscalClick(QWidget* remetente, bool pelaTecla = false);
  // The button each fiscal function key presses (F3..F12, Esc); empty for
  // any other key.
  static QString BotaoDaTecla(int tecla);
  // A fiscal function key on the panel: acts when its button is enabled;
  // true when the key is one of them.
  bool KeyDown(int tecla);
  // What the fiscal functions panel tells the keys (set by the panel).
  struct TPainelFiscal {
    std::function<bool(const QString& botao)> Habilitado;  // unset: every button is
    std::function<void(const QString& botao)> Pressionar;  // the button's own action
    std::function<bool()> CupomVisivel;                    // the panel PnCupom is shown
    std::function<void()> Fechar;                          // closes the panel
  };
  TPainelFiscal Painel;

  // --- the fiscal functions panel (painel_fiscal.cpp) -------------------------------
  // The layer's form "Rotinas Genéricas Fiscais": the panel `PnCupom` with
  // its background `ImCupom`, the exit image `SaidaCupom` and the buttons F3
  // to F12, each enabled by model, option or right. Built on first use.
  QDialog* Formulario();
  // Shows the panel modally (through `MostrarModal`); its modal result.
  int EditarFuncoesFiscais();
  // On showing: the manufacturer-code option and the F12 right.
  void FormShow();
  void SaidaCupomClick();
  // F12: the card networks' administrative functions (the TEF form).
  void AdministraTEFClick();
  // The pointer moved over a control of the panel: the inactivity timer
  // restarts and the exit image shows whether the pointer is on it.
  void BotaoMove(QWidget* controle);
  void ResetaBotao(QWidget* controle);
  QFrame* PnCupom = nullptr;
  QLabel *ImCupom = nullptr, *SaidaCupom = nullptr;
  QPushButton *CancelaFiscal = nullptr, *CancelaCupomAberto = nullptr, *BotaoLeituraX = nullptr, *LeituraZ = nullptr,
              *SangriaImp = nullptr, *AbrirGaveta = nullptr, *AbrirDiaFiscal = nullptr,
              *ImprimeMemoriaFiscal = nullptr, *AutenticaDocumento = nullptr, *AdministraTEF = nullptr;
  // The modal show of the panel (tests replace it; the default runs the
  // form's own loop).
  std::function<int()> MostrarModal;

  // --- readings and the fiscal day (dia_fiscal.cpp) ----------------------------------
  // F5: the X reading, after the question and, without the user's right, a
  // supervisor release.
  void BotaoLeituraXClick();
  // The automatic fiscal-memory reading of the Z: the previous month (the
  // previous year in January) in the simplified form, once a month per
  // printer.
  void MemoriaFiscalAutomatica();
  // F10: the fiscal-memory form on today's date.
  void ImprimeMemoriaFiscalClick();
  // F9: the opening of the fiscal day.
  void AbrirDiaFiscalClick();

  // --- drawer and authentication (gaveta_ecf.cpp) ------------------------------------
  // F8, after a supervisor release; F11, after the positioning prompt.
  void AbrirGavetaClick();
  void AutenticaDocumentoClick();

  // --- cash in and out, the PAF cash row (caixa_ecf.cpp) -----------------------------
  // A withdrawal or a supply on the printer: the value as typed ("150,00"),
  // the payment form and the purpose. False (after the message) when the
  // caller must not go on and record it.
  bool Sangria(const QString& valor, const QString& formaPagamento, const QString& finalidade);
  bool Suprimento(const QString& valor, const QString& formaPagamento, const QString& finalidade);
  // F7: the cash movement report.
  void SangriaImpClick();
  // The PAF copy of one payment form of a fiscal document: document kind
  // "CC" for a fiscal coupon; in the PAF edition the printer's counters are
  // read first. A failed insert is only logged.
  void LancarCaixaPaf(const QString& formaPagamento, const QString& denominacao, double valor);

  // --- capture of the reduction's day for Sintegra (sintegra60.cpp) ------------------
  // The printer's type-60 reports read into its `sint60a` row of the
  // reduction's movement date (edited when there is one). Throws ErroBanco.
  bool CapturaDadosReducaoZ();
  // The capture with its success message (a failure is told instead).
  void Sintegra60Click();

  // --- documents printed without a cashier (pre_vendas.cpp, dav_fiscal.cpp) ----------
  // The fuel station's sales of the day without a coupon, each printed.
  void ImprimirMovimentoPendente();
  // A DAV as a management report; its header row gets the printer's
  // identity and coupon number. `sqlCabecalho` and `sqlItens` select its
  // `os` row and its `osdet` rows.
  void ImprimirDavFiscal(const QString& tipo, const QString& sqlCabecalho, const QString& sqlItens);

  // --- text reports of the fiscal day (relatorios_texto_ecf.cpp) ------------------
  // The dispatch note of the sale `sqlCabecalho` selects, with its lines and
  // payments (of the sale's company), printed twice as a management report
  // (once on the Bematech TH models, whose print empties the memo).
  void ImprimirNotaExpedicao(const QString& sqlCabecalho);
  // The closing meter readings of every nozzle.
  void ImprimirEncerrantes();
  // The restaurant tables still open, with their sales' totals.
  void ImprimirMesasAbertas();
  // The DAVs of the printer's last movement date (the working date when it
  // gives none).
  void ImprimirDavsEmitidos();

  // --- the fuel remainder (remanescente_ecf.cpp) ---------------------------------
  // For every nozzle whose closing reading of `dia` goes beyond its opening
  // reading and the litres sold on documents: a cash sale of the remainder
  // to the register's default customer, printed as a whole coupon; the
  // fuelling, the nozzle's meter, the sale's coupon number and the stock are
  // written once the coupon closed. False (after its message) when the Z
  // must not go on: no default customer, a coupon not printed (its sale
  // removed) or a failed write.
  bool EmitirRemanescente(const QDate& dia);

private:
  std::shared_ptr<QDialog> m_formulario;
  void montarPainel();
  bool diaFiscalNaImpressora() const;
  // The closing day's work of the active edition, before or after the
  // reduction; throws EAbort when the fuel remainder stops the Z.
  void trabalhoDoDia(bool antesDaReducao);

private:
  std::unique_ptr<TDriverEcf> m_driver;
  int m_itensCupom = 0;
  bool cancelarItemNaImpressora(const QString& posicao);
  // The coupon open (or the last one) cancelled by the model's driver; true
  // when the printer confirmed it.
  bool cancelarCupomNaImpressora();
  bool verificarPorDriver(bool verificarSerie);
  static QString pastaPrograma();
};

// The layer of the running program (null until the terminal configuration
// creates it).
extern TGrImpFiscal* GrImpFiscal;

// A linked receipt is open as far as the layer knows: set by its opening,
// cleared by a failed opening or closing; the card receipt printing sets it
// before it opens one.
extern bool ComprovanteVinculadoAberto;

// The printer's date ("dd/mm/yyyy") and time ("hh:mm") as the last printer
// check read them.
extern QString DataImpressora, HoraImpressora;

// Hands the terminal configuration loader its way to recreate the layer.
void LigarCamadaFiscal();

// The MD5 of a file, 32 lower-case hexadecimal digits (that of no bytes
// when it cannot be read).
QString Md5DoArquivo(const QString& caminho);
