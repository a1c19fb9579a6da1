// The driver of the "Bematech - MP20-FI 2" (`TBema2Imp`): the Bematech
// driver's operations over the same library, with the model's own return
// handling (every code kept in `RetornoEcf`, fewer codes told, no status
// bytes read), opening, cancellations, the closing with the older commands,
// the printer registered in the terminal's configuration only, and the five
// information keys the model answers.
#pragma once

#include "fiscal_printer/bematech/yanco_imp.h"

class TBema2Imp : public TYancoImp {
public:
  TBema2Imp();

  using TYancoImp::AbrirCupom;
  using TYancoImp::FecharCupom;

  // The code into `RetornoEcf`; the codes 0, -1 to -8, -18 to -26 and -28
  // are told; true when above 0.
  bool RetornoYanco(int codigo) override;
  // The consumer's document given, else the registered customer's CNPJ, or
  // the CPF when there is no CNPJ. The coupon number is read at the close.
  bool AbrirCupom(const QString& cliente, const QString& documento) override;
  // A printer left in a bad state ends the operation (EAbort) after its
  // message.
  int CancelaItemYanco(const QString& item) override;
  bool CancelaCupom() override;
  // The older commands' closing: nothing in it ends the sale; false when the
  // printer still has the coupon open afterwards.
  bool FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas, double percentual,
                   double desconto, QWidget* foco, const QString& sqlPagamentos) override;
  void ProgramaMensagem() override;
  // "numeroserie", "marcaecf", "modeloecf", "tipoecf" and "cnpjusuario";
  // every other key answers empty.
  QString BematechRetornaInformacao(const QString& chave) override;
  // The serial number into the terminal's configuration; nothing else.
  bool GravaNumeroSerie() override;
  void MemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo) override;

  // The footer of a closing (see FecharCupom), for a customer read by name.
  QString RodapeBema2(const QString& cliente, const QString& vendedor);
};
