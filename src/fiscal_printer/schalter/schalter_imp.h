// The Schalter driver (`TSchalterImp`): the model "Schalter 5SFI 1E" over
// the dll32phi library, whose calls answer 0 for done. Amounts go as the
// digits of the amount with the terminal's decimals, blank-filled to ten
// ("1000      " for 10,00). The model has no linked receipt, no management
// report and no authentication: those answer `NaoSuportado` and print
// nothing.
#pragma once

#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

class TSchalterImp : public TDriverEcfSemNaoFiscais {
public:
  TSchalterImp();

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Schalter"); }
  int UltimoCodigo() const override { return m_codigo; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override {}  // the library keeps its port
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
  // Printed only: the library writes no reading to a file.
  TRespostaEcf MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                 bool emArquivo) override;
  TRespostaEcf MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                    bool emArquivo) override;
  TRespostaEcf AssinarArquivo(const QString& caminho) override;
  // The day opens with its first document.
  TRespostaEcf AberturaDoDia() override { return naoSuportado(); }
  QDate DataMovimento() override;
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  TRespostaEcf AcionarGaveta() override;

  // --- the operations of the layer ---------------------------------------------
  // Opens the port ("Abrir Cupom"), reads the coupon's number and prints the
  // header; false after a shown refusal.
  bool AbrirCupomSchalter();
  // The manufacturer's code when `usecodigofabricante` is on; the tax
  // register, the larger of the situation's `codigofiscal` and `aliquota`.
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& aliquota, const QString& sitTrib, const QString& unidade, double qtde,
                   double precoVenda, double desconto, double acrescimo);
  // A refusal ends the sale (EAbort) after its message, with the focus on
  // `controleFoco`.
  void CancelaItem(const QString& item, const QString& texto, QWidget* controleFoco);
  // The last coupon and the open sale cancelled (the paper fed after); a
  // refusal ends the operation (EAbort) after its message.
  void CancelaDocumento();
  void CancelaVenda();
  // The discount, the exchange credit, the payments, the footer, the
  // drawer, the end; every refusal but the last two ends the sale (EAbort)
  // after its message, with the focus on `controleFoco`.
  void FecharCupomSchalter(const QStringList& formas, double desconto, QWidget* controleFoco);
  // Supply and withdrawal: a refusal is told and the operation goes on;
  // false when the printer did not print it.
  bool SuprimentoCaixa(const QString& descricao, const QString& valor);
  bool SangriaCaixa(const QString& descricao, const QString& valor);
  // The 9 characters of the serial number.
  QString Serial();
  // "dd/mm/yyyy" followed by "hh:mm" (no separator); empty when not read.
  QString DataHoraSchalter();
  int LeCupomSchalter() const { return 0; }

  // --- the library's conventions --------------------------------------------------
  // The digits of an amount with `casas` decimals, blank-filled to 10.
  static QString Digitos(double valor, int casas);
  // The payment register of a form: its two leading digits when both are
  // digits, else its second character's digit ("00" when none).
  static QString RegistradorForma(const QString& forma);
  // The quantity as four integer and three decimal digits ("0002", "500");
  // of 1000 or more, "1234,50" and two decimals.
  static void Quantidade(double qtde, QString& inteiros, QString& decimais, QString& texto);

private:
  int m_codigo = 0;
  int guardar(int codigo);
  TRespostaEcf resposta(int codigo);
  QString statusImp();
  bool caixa(const QString& descricao, const QString& valor, int tipo);
};
