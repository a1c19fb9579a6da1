// The Sweda driver: the models "Sweda IF ST100", "Sweda IF ST120", "Sweda
// IF ST200", "Sweda IF ST1000" and "Sweda IFS-7000 I" over the CONVECF
// library. Its routines keep their names (`SwedaAbrirCupom` ...) over the
// driver state `SwedaEcf`, inside an object that answers the layer's driver
// interface. Every vendor code goes through `SwedaRetorno` (success when
// positive), which stores it in `RetornoEcf`.
#pragma once

#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

// The state the Sweda routines share.
struct TSwedaEcf {
  bool VinculadoAberto = false;  // a linked receipt is open
};

class TSwedaImp : public TDriverEcf {
public:
  explicit TSwedaImp(QString modelo);

  TSwedaEcf SwedaEcf;

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Sweda"); }
  int UltimoCodigo() const override { return RetornoEcf; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override { SwedaFechaPorta(); }
  QString PegaNumeroSerie() override { return SwedaPegaNumeroSerie(); }
  // The layer's keys: those of `SwedaRetornaInformacao`, and the counters
  // the PAF cash rows need ("coo", "ccf", "gnf", "grg", "cdc", "cer",
  // "numerousuario") from the library's own calls.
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
  // Signed with the installation's keys (the Sweda library signs nothing).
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

  // --- return codes, status and clock (sweda_cupom.cpp) -------------------------
  // Stores the code; shows `ApelidoUsuario` + "[" + operation + "]" + the
  // text of a known code (red); true when the code is positive.
  bool SwedaRetorno(const QString& operacao, int codigo);
  static QString TextoSwedaRetorno(int codigo);
  bool SwedaRetornoImpressora();
  // False, with the code's text, when the printer reports an extended error.
  bool SwedaVerificaErro();
  static QString TextoErroSweda(int codigo);
  bool SwedaVerificaImpressoraLigada();
  // The printer's date against the program's and its time against the
  // computer's (less than 0.0104 day apart); false after the message.
  bool SwedaVerificaDataHora();
  void SwedaAbrePorta();
  void SwedaFechaPorta();

  // --- the coupon road ------------------------------------------------------------
  bool SwedaAbrirCupom(const QString& cliente, const QString& documento);
  void SwedaNumeroCupom();
  // Quantity, price, discount and increase as number texts.
  bool SwedaImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                        const QString& quantidade, const QString& preco, const QString& desconto,
                        const QString& acrescimo, const QString& aliquota, const QString& sitTrib);
  // The library's code of the item cancel; false (nothing sent) when the
  // clocks disagree.
  bool SwedaCancelaItem(const QString& item);
  bool SwedaCancelaCupom();
  // Closes the coupon with the first four payment forms or the payment rows
  // of `sqlPagamentos`, the footer through the support memo; false after its
  // message when the coupon was not closed.
  bool SwedaFecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas,
                        double desconto, QWidget* foco, const QString& sqlPagamentos);
  bool SwedaAbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& segundo, const QString& terceiro);
  int SwedaUsaComprovanteNaoFiscalVinculado(const QString& texto);
  int SwedaFechaComprovanteNaoFiscalVinculado();
  bool SwedaStatusComprovanteNaoFiscalVinculado() const { return SwedaEcf.VinculadoAberto; }
  void SwedaAbrirGaveta();
  bool SwedaAutenticacao();
  bool SwedaSuprimento(const QString& valor, const QString& forma);
  bool SwedaSangria(const QString& valor);

  // --- identity, readings, reports and files (sweda_leituras.cpp) -------------------
  QString SwedaPegaNumeroSerie();
  QString SwedaRetornaInformacao(const QString& chave);
  bool SwedaGravaNumeroSerie();
  void SwedaProgramaMensagem() {}
  void SwedaLeituraX();
  void SwedaReducaoZ();
  void SwedaAberturaDoDia();
  int SwedaRelatorioGerencial(const QString& texto);
  void SwedaFechaRelatorioGerencial();
  void SwedaRelatorioCompleto(const QStringList& memo);
  void SwedaRelatorioTipo60Analitico();
  void SwedaRelatorioTipo60Mestre();
  void SwedaMapaResumoMFD();
  int SwedaMemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo);
  int SwedaMemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo);
  void SwedaMemoriaFiscalSerial(const QString& inicio, const QString& fim, const QString& tipo);
  void SwedaMemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo);
  // The Ato Cotepe file from the fiscal memory copied to MFISCAL.BIN of the
  // library folder; the reproduction's code (1 made, -3 no movement).
  int SwedaGerarCotep1704(const QString& inicio, const QString& fim, const QString& tipo, const QString& destino);
  int SwedaGerarCotep1704Redu(const QString& inicio, const QString& fim, const QString& tipo, const QString& destino);
  int SwedaRelatorioCAT52(const QString& data);

  QString Modelo() const { return m_modelo; }

private:
  QString m_modelo;
  TRespostaEcf resposta(int codigo);
  QString pastaLocal() const;
};
