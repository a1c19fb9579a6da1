// The Urano 1EFC driver (`TUranoImp`): the model "Urano 1EFC" over the
// Dll1efc3 library. The library answers 33 for done; `TrataRetornoECF`
// words its codes, and the layer uses it for the library calls it makes
// itself (the readings, the drawer, the cancellations). The model has no
// linked receipt, no management report and no authentication: those answer
// `NaoSuportado` and print nothing.
#pragma once

#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class TUranoImp : public TDriverEcfSemNaoFiscais {
public:
  TUranoImp();

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Urano"); }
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
  // The form's two leading digits are its index (none: "00", cash).
  TRespostaEcf FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) override;
  TRespostaEcf CancelarCupom() override;
  TRespostaEcf LeituraX() override;
  TRespostaEcf ReducaoZ() override;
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

  // --- the codes -----------------------------------------------------------------
  // The text of a library code into `texto`; a code it does not know leaves
  // `texto` as it was.
  static void TrataRetornoECF(int codigo, QString& texto);
  // The code's text in the message box ("Atenção", "OK"); false unless 33.
  static bool MostrarRetorno(int codigo, bool vermelho = false);
  // The payment index of a form text: its two leading digits, else "00".
  static QString IndiceForma(const QString& forma);

  // --- the operations of the layer ---------------------------------------------
  // Opens the port ("Abrir Cupom") and the coupon; a refusal ends the sale
  // (EAbort) after its message.
  bool AbreCupom();
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& sitTrib, const QString& codigoFiscal, const QString& unidade, double qtde,
                   double precoVenda, double desconto);
  // A refusal ends the operation (EAbort) after its message.
  void CancelaItemUrano(const QString& item);
  // The exchange credit under the default form, the discount, the payments
  // (the index from the forms' two digits), the footer with the sale's
  // number and seller, the end, the drawer. Every refusal is shown and the
  // closing goes on.
  void FecharCupomUrano(const QString& cliente, const QString& vendedor, const QStringList& formas,
                        const QString& ultimaVenda, double desconto, const QString& codigoFormaPadrao);
  // A refusal ends the operation (EAbort) after its message.
  void cancelaCupomAberto();
  QString Data();
  QString Hora();
  QString Serial();
  // The purpose and the amount as typed ("100,00"); false when the printer
  // did not print it.
  bool Suprimento(const QString& finalidade, const QString& valor);
  bool Sangria(const QString& finalidade, const QString& valor);
  // The footer of a closing (four pieces of 48 characters and the version).
  static QString Rodape(const QString& ultimaVenda, const QString& vendedor);
  // The quantity as the library takes it: "0000002", "00001,5".
  static QString Quantidade(double qtde);

private:
  int m_codigo = 0;
  int guardar(int codigo);
  TRespostaEcf resposta(int codigo);
  QString registrador(const char* numero);
  bool naoVinculado(const char* tipo, const QString& finalidade, double valor, int casasPagamento,
                    const QString& indice);
};
