// The Epson driver (`TEpsonTermicaImp`): the thermal printer "Epson
// TM-T81FII" over the InterfaceEpson library. Every library call keeps its
// return code (0 done) and is followed by the state check; the driver shows
// nothing by itself but the refusal of a second day opening, and the layer
// words every other failure.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

class TEpsonTermicaImp : public TDriverEcf {
public:
  TEpsonTermicaImp();

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Epson"); }
  int UltimoCodigo() const override { return m_codigo; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override;
  QString PegaNumeroSerie() override;
  // The counters from the printer's counter answer, "gt" in centavos digits,
  // the identity from its data answer.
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

  // --- the operations the layer, the fiscal menu and the fuel register call --
  // The printer's state asked after a command: false when the command or the
  // question failed.
  bool EpsonVerificaEstado();
  // Opens the port once for the program's life ("COM3" is port 3; empty: the
  // configured port); later calls do nothing.
  bool AbrePortaEpson(const QString& porta = QString());
  // Opens the coupon for a registered customer (by the exact name) or the
  // consumer's document; the customer's address under the header when the
  // terminal prints it.
  bool AbrirCupom(const QString& cliente, const QString& documento);
  // The coupon number into `NumeroCupomFiscal` and the hub.
  bool NumeroCupom();
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda, double vlDesconto,
                   double vlAcrescimo);
  bool DescontoItem(const QString& valor);
  // The library's code of the cancel of the item at a position ("002").
  int CancelaItem(const QString& item);
  // Closes the coupon: the exchange credit, the payments (forms handed, or
  // the payment rows of `sqlPagamentos`), eight message lines, the drawer.
  // A refused payment form ends the operation (EAbort).
  bool FecharCupom(const QString& vendedor, const QStringList& formas, const QString& numero, double desconto,
                   const QString& codigoFormaPadrao, const QString& sqlPagamentos);
  bool CancelaCupom();
  bool AbrirGaveta();
  bool AutenticaDocumento();
  bool LeituraXEpson();
  bool ReducaoZEpson();
  // Journey state "10" is an open journey.
  bool JornadaFechada();
  // The printer's date is later than the open journey's.
  bool ReducaoZPendente();
  // Opens the fiscal day; refuses, with its message, when it is open.
  bool AbrirDiaFiscal();
  // The value as typed ("100,00").
  bool Sangria(const QString& valor);
  bool Suprimento(const QString& valor);
  bool AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor);
  bool FechaComprovanteNaoFiscalVinculado();
  bool AbreRelatorioGerencial(const QString& indice);
  bool ImprimeLinhaNaoFiscal(const QString& texto);
  bool FechaRelatorioGerencial(bool cortar = false);
  bool ComprovanteVinculadoAberto() const { return m_vinculado; }
  // ddmmyyyy, hhmmss.
  QString Data();
  QString Hora();
  // Reads the serial number into the terminal's identity and configuration;
  // false when none could be read.
  bool GravaNumeroSerie();
  QString TotalBruto();
  QString TabelaAliquotas();
  // Written to the library's reply file; dates dd/mm/yyyy.
  int MemoriaFiscal(const QString& inicio, const QString& fim, bool porReducao);
  // One item of the last reduction by its key ("crz", "totalizador geral",
  // "data movimento" ...); empty for an unknown key.
  QString DadosReducao(const QString& chave);

private:
  int m_codigo = 0;
  bool m_portaAberta = false, m_vinculado = false, m_relatorio = false;
  int guardar(int codigo) { return m_codigo = codigo; }
  TRespostaEcf resposta(int codigo);
};

// The number of a port name: its fourth character ("COM3" gives 3; 0 when
// it is not a digit).
int NumeroPortaEpson(const QString& porta);
// A money field of the reduction data: the digits without leading zeros and
// a comma before the last two ("0" stays "0"); read as 64-bit.
QString ValorReducaoEpson(const QString& digitos);
// The thirteen totals of the rate table ("Imp5" ... "Imp27", "ImpSubs",
// "ImpIsento", "ImpNaoIncidente", "ImpISS"), each "0" or with its comma.
QMap<QString, QString> TotaisDaTabelaEpson(const QString& tabela);
// The rate totals of the printer's table as the Z read them last, by their
// `sint60a` columns; kept until the next read.
QMap<QString, QString>& TotaisAliquotaEpson();
// Reads the printer's rate table into `TotaisAliquotaEpson`.
void LerAliquotasEpson(TEpsonTermicaImp& epson);
