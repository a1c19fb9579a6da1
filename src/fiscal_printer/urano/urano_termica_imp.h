// The Urano FIT driver (`TUranoTermicaImp`): the thermal printer "Urano
// FIT" over the dllg2 command interpreter. Every printer operation is one
// or more named commands with named parameters; the error check words a
// failure with the library's error name and circumstance.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

// One parameter of a command: name, value text, type code (0 flag, 3 date,
// 4 integer or code, 6 money or quantity, 7 text, 10 non-fiscal code).
struct TParametroUrano {
  QString Nome, Valor;
  int Tipo = 7;
};

class TUranoTermicaImp : public TDriverEcf {
public:
  TUranoTermicaImp();

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Urano"); }
  int UltimoCodigo() const override { return m_codigo; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override;
  // Starts the driver and reads the text register "NumeroSerieECF".
  QString PegaNumeroSerie() override;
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
  // The printer opens its day with the first document.
  TRespostaEcf AberturaDoDia() override { return {TResultadoEcf::NaoSuportado, 0}; }
  QDate DataMovimento() override;
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  // This model has no drawer and no authentication.
  TRespostaEcf AcionarGaveta() override { return {TResultadoEcf::NaoSuportado, 0}; }
  TRespostaEcf Autenticar() override { return {TResultadoEcf::NaoSuportado, 0}; }
  TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) override;
  TRespostaEcf ImprimirVinculado(const QString& texto) override;
  TRespostaEcf FecharVinculado() override;
  TRespostaEcf ImprimirGerencial(const QString& texto) override;
  TRespostaEcf FecharGerencial() override;

  // --- the interpreter ----------------------------------------------------------
  // Starts the driver on the port (empty: the configured one, else the last
  // one); false after
  // its message when the library refused.
  bool IniciaDriver(const QString& porta = QString());
  // Runs a command with its parameters (the empty ones left out): 0 done,
  // else the library's error code.
  int UranoExecutaComando(const QString& comando, const QList<TParametroUrano>& parametros);
  // True without error; otherwise the error's circumstance, number and name
  // after the user's name, false.
  bool UranoFitVerificaErro();

  // --- the operations of the layer, the fiscal menu and the capture -------------
  bool AbrirCupom(const QString& cliente, const QString& documento);
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda, double vlDesconto,
                   double vlAcrescimo);
  int CancelaItem(const QString& item);
  // The discount, the exchange credit under `codigoFormaPadrao`, the
  // payments, the footer; a failed end of the coupon ends the operation
  // (EAbort) after its message.
  bool FecharCupom(const QStringList& formas, double desconto, const QString& codigoFormaPadrao);
  bool CancelaCupom();
  bool LeituraXUrano();
  // The reduction, with the operator.
  bool ReducaoZUrano();
  bool MemoriaFiscalData(const QString& inicio, const QString& fim);
  bool MemoriaFiscalReducao(const QString& inicio, const QString& fim);
  bool Suprimento(const QString& codigo, const QString& valor, const QString& operador, const QString& promocional,
                  const QString& forma);
  bool Sangria(const QString& codigo, const QString& valor, const QString& operador, const QString& promocional);
  bool AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor);
  bool ImprimeTexto(const QString& texto);
  bool FechaComprovanteNaoFiscalVinculado();
  bool AbreRelatorioGerencial(const QString& codigo);
  // The printer ends its management report by itself; no drawer.
  void FechaRelatorioGerencial() {}
  void AbrirGaveta() {}
  // Characters 12-21 / 12-19 of the answer.
  QString Data();
  QString Hora();
  bool GravaNumeroSerie();
  // A named register: 0 and the value, or the error code.
  int LeTexto(const QString& registro, QString& valor);
  int LeInteiro(const QString& registro, QString& valor);

  // The capture's reads of the day and of a reduction.
  QString TotalDiaVendaBruta();
  QString TotalDiaDescontos();
  QString TotalDiaSubstituicaoTributaria();
  QString TotalDiaIsencao();
  QString TotalDiaNaoTributado();
  double LeGT();
  QString AliquotaISReducao(const QString& n);
  QString LeCRZ();
  QString LeCRO();
  QString COOInicioDia();
  QString COO();
  QString NumeroEcf();
  QString DataReducao(const QString& n);
  // The total of the rate ("17,00") in reduction `n`; empty when the
  // printer has no such rate.
  QString TotalAliquotaReducao(const QString& n, const QString& aliquota);
  // The cancellations of the last reduction ("00000000012,34").
  QString DadosUltimaReducaoZ();

private:
  int m_handle = -1, m_codigo = 0;
  QString m_porta;  // the port the driver was last started on
  bool m_relatorio = false;
  // A register read by its command into a buffer of `tamanho`: the answer.
  QString lerRegistro(const char* comando, const char* parametro, const QString& registro, int tamanho,
                      bool verificar = false);
  TRespostaEcf resposta(int codigo);
  TRespostaEcf comando(const QString& nome, const QList<TParametroUrano>& parametros);
};

// A money text of the Urano library: the number format with two decimals
// and no thousands points, negated for discounts (1.234,50 is "1234,50";
// a discount of 5 is "-5,00").
QString MoedaUrano(double valor, bool desconto = false);
// The rate code of a tax situation as the library takes it: "FF" -2, "II"
// -3, "NN" -4, any other unchanged.
QString AliquotaUrano(const QString& codigoFiscal);
