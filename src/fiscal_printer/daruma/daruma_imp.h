// The Daruma driver (`TDarumaImp`): the models "Daruma FS345", "Daruma
// FS600" and "Daruma FS700" over the Daruma32 library. It answers the
// layer's driver interface and keeps the operation names the layer and the
// fiscal menu call it by. Every vendor code goes through `RetornoDaruma`
// (success when positive); the coupon operations answer false where the
// calling operation must stop, after their message.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

class TDarumaImp : public TDriverEcf {
public:
  // The driver of a configured model; the printer's automatic Z is switched
  // off at creation.
  explicit TDarumaImp(QString modelo);

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Daruma"); }
  int UltimoCodigo() const override { return RetornoEcf; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override;
  QString PegaNumeroSerie() override;
  // The layer's information keys as the printer answers them: the grand
  // total in centavos digits ("gt" of the layer adds its comma), the
  // counters through the information indexes, "coo" through the coupon
  // number; the FS345 answers only "coo", "cooinicial", "coofinal" and
  // "numeroserie".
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
  QDate DataMovimento() override;
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  TRespostaEcf AcionarGaveta() override;
  TRespostaEcf Autenticar() override;
  TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) override;
  TRespostaEcf ImprimirVinculado(const QString& texto) override;
  TRespostaEcf FecharVinculado() override;
  TRespostaEcf ImprimirGerencial(const QString& texto) override;
  TRespostaEcf FecharGerencial() override;

  // --- return codes and status (daruma_cupom.cpp) ----------------------------
  // Shows the text of a known code (red); true when the code is positive.
  bool RetornoDaruma(int codigo);
  static QString TextoRetornoDaruma(int codigo);
  // ACK 6 and the lowest bit of ST2 clear.
  bool Retorno_Impressora();
  // The texts of the highest set bits of ST1 and ST2; -128 when the paper
  // is out, else the code of the state query.
  int RetornaErroExtendido(QString& texto1, QString& texto2);
  bool VerificaImpressoraLigada();
  bool VerificaStatusComprovanteNaoFiscalVinculado();
  bool VerificaStatusRelatorioGerencial();

  // --- the coupon road --------------------------------------------------------------
  bool VinculadoAberto = false, RelatorioGerencialAberto = false;
  // Identifies the consumer (a registered customer by the exact name when no
  // document is given), reads the coupon number and opens the coupon.
  bool AbrirCupom(const QString& cliente, const QString& documento);
  // Sells one item ("F" quantity on the FS345, "I" on the others); the
  // printer's status afterwards.
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& aliquota, const QString& sitTrib, const QString& unidade, double qtde,
                   double precoVenda, double vlDesconto, double vlAcrescimo);
  // The library's code of the cancel of the item at a position ("002").
  int CancelaItem(const QString& item);
  // Cancels the open (or last) coupon; false after its message.
  bool DeleteCupom();
  // Closes the coupon: the payment forms checked against the printer's
  // before anything of the closing prints, the discount, the payments (the
  // exchange credit alone when it pays the whole sale; the second payment
  // before the cash above the total), the drawer, the footer of the model
  // and edition, the grand-total file. False, after its messages, when the
  // coupon was not closed.
  bool FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas,
                   const QString& documento, double desconto, QWidget* foco, const QString& sqlPagamentos);
  int AbrirCupomVinculado(const QString& forma, const QString& coo, const QString& valor);
  // -128 when the paper is out.
  int UsaComprovanteNaoFiscalVinculado(const QString& texto);
  int FechaComprovanteNaoFiscalVinculado();
  int AbrirGaveta();
  int AcionaGuilhotina();
  bool Suprimento(const QString& valor, const QString& forma);
  bool Sangria(const QString& valor);
  // The printer's date ("dd/mm/yyyy") and time ("hh:mm"); the library's code.
  int DataHora(QString& data, QString& hora);
  bool AbrePorta();
  int EnviaTexto(const QString& texto);

  // --- identity, readings, reports and files (daruma_leituras.cpp) ----------------
  // Reads the serial number and registers the printer: the terminal's
  // configuration row gets the identity, `impfiscal` a row when the printer
  // is not there yet. False when no serial number could be read.
  bool GravaNumeroSerie();
  QString DarumaRetornaInformacao(const QString& indice, const QString& tamanho);
  QString DarumaRetornaInformacaoFS345(const QString& chave);
  void DarumaCOO(QString& inicial, QString& final);
  QString RetornarDataUltimoMovimento();
  bool VerificaReducaoZ_Pendente();
  int RegistrarReducaoZ_Automatica(const QString& flag);
  void ProgramaMensagem1();
  QString RetornaAliquotaImpressora();
  QString RetornaNumeroItemVenda();
  // "CF", "CN", "XG", "RG", "CV", "MF", "LX", "LZ" or empty.
  QString RetornaTipoDocumentoImpresso();
  int ReducaoZ(const QString& data, const QString& hora);
  void AbreRelatorioGerencial();
  void RelatorioGerencial(const QString& texto);
  void FecharRelatorioGerencial();
  // The memo's lines as one management report; codes not checked.
  int RelatorioCompleto(const QStringList& memo);
  int MemoriaFiscalData(const QString& inicio, const QString& fim);
  int MemoriaFiscalReducao(const QString& inicio, const QString& fim);
  int MemoriaFiscalArquivoData(const QString& inicio, const QString& fim);
  int MemoriaFiscalArquivoReducao(const QString& inicio, const QString& fim);
  // "1" complete, "0" simplified; any other text changes nothing.
  void RegistryMFDLeituraMFCompleta(const QString& completa);
  // Dates dd/mm/yyyy, sent without their slashes.
  int GerarCotep1704(const QString& inicio, const QString& fim);
  int GerarCotep1704Redu(const QString& inicio, const QString& fim);
  void DownloadEspelhoMFD(const QString& inicio, const QString& fim);
  void DarumaDownloadDaMFD(const QString& inicio, const QString& fim);
  int MemoriaLmfcData(const QString& inicio, const QString& fim);
  int MemoriaLmfcRedu(const QString& inicio, const QString& fim);
  int MapaResumoMFD();
  int RelatorioTipo60Analitico();
  int RelatorioTipo60Mestre();
  // After its two questions answered yes.
  void RelatorioCAT52(const QString& inicio, const QString& fim);
  // Appends the signature line "EAD" to the file.
  void GerarAssinatura(const QString& arquivo);

  QString Modelo() const { return m_modelo; }

private:
  QString m_modelo;
  QHash<QString, QString> m_taxasCupom;
  TRespostaEcf resposta(int codigo);
  bool fs345() const { return m_modelo == QLatin1String("Daruma FS345"); }
  // The printer's name of the payment forms, upper-cased (275 characters).
  QString formasDisponiveis();
};
