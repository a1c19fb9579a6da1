// The Bematech driver (`TYancoImp`): the Bematech MFD models, the Yanco 8000
// and, for the operations the layer routes here, the MP-20 FI models, over
// the BEMAFI32 library. It answers the layer's driver interface and keeps
// the operation names the layer and the fiscal menu call it by.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

// Texts go to the library in Latin-1.
namespace YancoInterno {
inline QByteArray latin1(const QString& s) { return s.toLatin1(); }
}  // namespace YancoInterno

// The vendor return code of the Bematech driver's last call.
extern int RetornoBematech;

class TYancoImp : public TDriverEcf {
public:
  // The driver of a configured model ("Bematech - MP4000 TH FI" ...).
  explicit TYancoImp(QString modelo);

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Bematech"); }
  int UltimoCodigo() const override { return RetornoBematech; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override;
  QString PegaNumeroSerie() override;
  // The layer's information keys for the Bematech brand: the driver's own
  // keys, with "coofinal" as the first six characters of "coo" and the keys
  // "versaosb", "cnpjusuario", "ieusuario" and "gt" answered only by the five
  // TH models; "modeloecf" and "numfab" cut to 20 characters.
  QString RetornaInformacao(const QString& chave) override;
  QDateTime DataHora() override;
  TStatusEcf Status() override;
  TRespostaEcf AbrirCupom(const QString& documentoConsumidor) override;
  TRespostaEcf VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                          qint64 quantidade, qint64 unitario, qint64 desconto = 0) override;
  TRespostaEcf FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) override;
  TRespostaEcf CancelarCupom() override;
  TRespostaEcf LeituraX() override;
  TRespostaEcf ReducaoZ() override;
  TRespostaEcf MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                 bool emArquivo) override;
  TRespostaEcf MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                    bool emArquivo) override;
  TRespostaEcf AssinarArquivo(const QString& caminho) override;
  TRespostaEcf AberturaDoDia() override;
  QDate DataMovimento() override { return dataBemaMovimentoZ(); }
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  TRespostaEcf AcionarGaveta() override;
  TRespostaEcf Autenticar() override;
  TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) override;
  TRespostaEcf ImprimirVinculado(const QString& texto) override;
  TRespostaEcf FecharVinculado() override;
  TRespostaEcf ImprimirGerencial(const QString& texto) override;
  TRespostaEcf FecharGerencial() override;

  // --- the driver's own operations -------------------------------------------
  // The check routine of every call: true for the success code 1 (after the
  // status bits read back are told to the user); any other code is told to
  // the user by its text and gives false.
  virtual bool RetornoYanco(int codigo);
  // The text of a return code other than 1.
  static QString TextoRetornoYanco(int codigo);
  // The texts of the set status bits, each followed by a carriage return.
  static QString TextoStatusYanco(int st1, int st2);
  // True when the printer answers ACK 6 and carried out the last command.
  bool Retorno_Impressora();

  // --- coupon road ---------------------------------------------------------------
  // Opens the coupon for a consumer (name and CPF or CNPJ, both may be
  // empty); reads the coupon number. True when the printer's status is good.
  virtual bool AbrirCupom(const QString& cliente, const QString& documento);
  // Sells one item; true when accepted and the status is good.
  bool ImprimaItem(const QString& codigo, const QString& codigoFornecedor, const QString& descricao,
                   const QString& aliquota, const QString& sitTrib, double qtde, double precoVenda,
                   double vlDesconto, double vlAcrescimo, const QString& unidade);
  // Cancels the item at a position ("003"); the library's return code.
  virtual int CancelaItemYanco(const QString& item);
  virtual bool CancelaCupom();
  // Totalises, pays and closes the open coupon. False, after its message,
  // when the coupon could not be closed (no answer, a payment form the
  // printer does not know, the sale's amounts unreadable); the focus goes to
  // `foco` then.
  virtual bool FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas, double percentual,
                           double desconto, QWidget* foco, const QString& sqlPagamentos);
  // The number of the coupon last opened into `NumeroCupomFiscal` and the
  // hub's `CupomFiscal`.
  void LeCupomYanco();
  // The printer's date ("dd/mm/yyyy") and time ("hh:mm") for the printer
  // check (which has just refreshed the hub's clock from the server), then
  // the device's wait (`EsperaDataHoraMs`). False, both blank, when the
  // printer does not answer. The driver interface's `DataHora()` gives the
  // same clock as a value.
  bool DataHora(QString& data, QString& hora);
  bool TesteDataHora() { return true; }
  // Identifies the application on the printer.
  virtual void ProgramaMensagem();
  // One value by key (lower-cased first): one library call with buffers of
  // the library's sizes; empty for an unknown key. Shows no message.
  virtual QString BematechRetornaInformacao(const QString& chave);
  // Reads the serial number and registers the printer: the terminal's
  // configuration row gets the identity, and `impfiscal` a row when the
  // printer is not there yet. False when no serial number could be read.
  virtual bool GravaNumeroSerie();
  bool VerificaImpressoraLigada();
  bool retornocupomnaofiscalaberto();
  bool retornarfinalpapel();
  int VerificaStatusComprovanteNaoFiscalVinculado();
  // The extended status says a Z reduction of an earlier day is pending.
  bool ReducaoZPendente();
  // Non-zero when the printer reports no error.
  int RetornaErroExtendido();
  // The date of the movement the printer holds open; invalid when there is
  // none (after the Z, before the day's first document).
  QDate dataBemaMovimentoZ();
  int MemoriaFiscalImpData(const QString& inicio, const QString& fim, const QString& tipo);
  int MemoriaFiscalImpRedu(const QString& inicio, const QString& fim, const QString& tipo);
  void MemoriaFiscalSerial(const QString& inicio, const QString& fim, const QString& tipo);
  int MemoriaFiscalArqRedu(const QString& inicio, const QString& fim, const QString& tipo);
  virtual void MemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo);
  QString RetornaAliquotaImpressora();
  // The names of the payment forms programmed in the printer; empty when it
  // did not answer.
  QStringList RetornaFormasPagamentoImpressora();
  // The open coupon's closing as the printer holds it (empty when no coupon
  // is being closed or the printer does not answer).
  TFechamentoEmCurso FechamentoEmCurso();
  // How the printer takes item totals to the centavo (cut or rounded),
  // programmed only when its mode differs; false when it refused.
  bool ProgramarModoTotal(bool truncar);
  // The closing of a coupon paid whole, ended with its footer.
  bool TerminarFechamento(const QString& rodape);
  // Signs a file through the signing library with the installation's keys;
  // the library's result (1 signed).
  int AssinarEADArq(const QString& arquivo);

  // --- MFD and PAF-ECF files ------------------------------------------------
  // The signed PAF-ECF file of the MFD by date ("D") or coupon ("C").
  int MemoriaFiscalArqData(const QString& inicio, const QString& fim, const QString& tipo, int usuario);
  int BemaEspelhoMFD(const QString& inicio, const QString& fim, const QString& tipo, const QString& arquivo);
  // Downloads the MFD to "download.mfd" in the program folder; `arquivo`
  // receives that name.
  int DownloadMFD(const QString& inicio, const QString& fim, QString& arquivo);
  // The MFD mirror "txt/EspelhodaMFD-PAF.txt" of the program folder from a
  // download; always 0 (a failure is told to the user).
  int GeraEspelhoMFD(const QString& download, const QString& tipo, const QString& inicio, const QString& fim,
                     const QString& usuario);
  // The CAT-52 records of one day; `arquivo` receives the download name.
  void RelatorioCAT52(QString& arquivo, const QString& dia);
  int ModeloImpressora(QString& modelo);
  // The type-E records of the MFD between two dates, from "Download.mfd" of
  // the program folder (the download the fiscal menu leaves there) to
  // "ArquivoMFD-PAF.txt" of the program folder, through the MFD library.
  // Refused, with a message, after a call the printer did not answer and on
  // the models without an MFD; the library's code stays in RetornoBematech.
  void BematechArqMfd(const QString& inicio, const QString& fim);
  // The month's Sintegra file of the printer: the arguments go as they are
  // to the library (records, file, month, year, company name, address,
  // number, complement, district, city, postcode, phone, fax, contact);
  // returns its code.
  int VendasPeriodoSintegra(int registros, const QString& arquivo, const QString& mes, const QString& ano,
                            const QString& razaoSocial, const QString& endereco, const QString& numero,
                            const QString& complemento, const QString& bairro, const QString& cidade,
                            const QString& cep, const QString& telefone, const QString& fax, const QString& contato);
  int PegarChaves(const QString&, const QString&) { return 0; }
  void GerarAssinatura(const QString&) {}

  // --- linked receipts, card-receipt reports, cutter (yanco_vinculado.cpp) ---
  bool VinculadoAberto = false, RelatorioGerencialAberto = false;
  // Opens the receipt linked to a payment form of the last coupon (amount
  // "#,##0.00"); `VinculadoAberto` is set whatever the printer answered; the
  // result of RetornoYanco.
  bool AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor, const QString& cupom);
  // One text (cut to 255 characters) in the open linked receipt; the
  // library's code (1 printed).
  int UsaComprovanteNaoFiscalVinculado(const QString& texto);
  int FechaComprovanteNaoFiscalVinculado();
  // One text in the management report of card receipts; the library's code.
  int RelatorioGerencialTef(const QString& texto);
  void FechaRelatorioGerencial();
  int AcionaGuilhotina();

  // --- readings, the fiscal day, cash, receipts and reports (yanco_leituras.cpp) ---
  // The X reading and the Z reduction (LeituraX and ReducaoZ above, the Z
  // with the printer's own clock) tell the user what the printer refused.
  // Opens the fiscal day; the result of RetornoYanco.
  bool AbrirDiaFiscal();
  // A Z reduction of an earlier day is pending: the printer holds a movement
  // whose date is before the working date (DataDisplay).
  bool YancoZpendente();
  // Cash withdrawal and supply (amount "12,34"): true when the printer took
  // it and then answers its state.
  bool Sangria(const QString& valor);
  bool Suprimento(const QString& valor, const QString& forma);
  // Opens the drawer; the library's code.
  int AbrirGaveta();
  // Authenticates the document inserted; false after the message of a
  // refusal.
  bool AutenticaDocumento();
  // Reverses the linked receipt just printed (no caller in the system).
  void EstornoNaoFiscalVinculado(const QString& cpf, const QString& nome, const QString& endereco);
  // Opens a management report ("1", the MFD TH models only; the others open
  // theirs with the first text); the report counts as open on every model.
  void AbreRelatorioGerencial();
  // One text as a management report of its own (printed and closed).
  void RelatorioGerencial(const QString& texto);
  bool VerificaStatusRelatorioGerencial() const { return RelatorioGerencialAberto; }
  // The memo's lines as one management report; its number is read into
  // `NumeroCupomFiscal`. The report flag is not touched.
  void RelatorioCompleto(const QStringList& memo);
  // The Sintegra reports of the last reduction, written by the library to
  // its reply file "retorno.txt"; the library's code.
  int RelatorioTipo60Analitico();
  int RelatorioTipo60Mestre();
  int MapaResumoMFD();
  // The sales-support document `numero` on the printer from its header and
  // items queries (network database); true when the printer's status is good
  // afterwards.
  bool ImpressaoDavBematech(const QString& numero, const QString& sqlCabecalho, const QString& sqlItens);

  QString Modelo() const { return m_modelo; }

protected:
  QString m_modelo;
  // The printer's rate of each tax situation, read from `tributo` once per
  // coupon (cleared when a coupon opens; a situation whose item the printer
  // refused is read again).
  QHash<QString, QString> m_taxasCupom;
  QString taxaDaSituacao(const QString& sitTrib);
  // The library's date (ddmmyy) and time (hhmmss) buffers; false when the
  // printer did not answer.
  bool lerDataHora(QByteArray& data, QByteArray& hora);
  TRespostaEcf resposta(int codigo);
};
