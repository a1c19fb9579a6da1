// The Bematech driver's linked non-fiscal receipts (card slips), the
// management report that carries card receipts, and the paper cutter.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/emulador/bemafi32.h"

// The raw code stays in RetornoBematech, and RetornoYanco turns it into the bool returned.
bool TYancoImp::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor, const QString& cupom) {
  RetornoBematech = Bematech_FI_AbreComprovanteNaoFiscalVinculadoMFD(
      forma.toLatin1().constData(), valor.toLatin1().constData(), cupom.toLatin1().constData(), "", "", "");
  VinculadoAberto = true;
  return RetornoYanco(RetornoBematech);
}

int TYancoImp::UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  // The cut comes before the line break is added, so a long text still ends in CR LF and the line
  // sent has at most 257 bytes.
  const QByteArray linha = texto.left(255).toLatin1() + "\r\n";
  RetornoBematech = Bematech_FI_UsaComprovanteNaoFiscalVinculado(linha.constData());
  return RetornoBematech;
}

int TYancoImp::FechaComprovanteNaoFiscalVinculado() {
  // The code is only returned: RetornoBematech keeps the value of the previous call.
  const int codigo = Bematech_FI_FechaComprovanteNaoFiscalVinculado();
  VinculadoAberto = false;
  return codigo;
}

int TYancoImp::RelatorioGerencialTef(const QString& texto) {
  // No length limit is applied here, unlike the linked receipt, so the caller must split long
  // text. The result is not copied to RetornoBematech either.
  const QByteArray linha = texto.toLatin1() + "\r\n";
  return Bematech_FI_RelatorioGerencialTEF(linha.constData());
}

void TYancoImp::FechaRelatorioGerencial() {
  RetornoBematech = Bematech_FI_FechaRelatorioGerencial();
  // The flag is cleared whatever the printer answered, so the report counts as closed from here
  // on.
  RelatorioGerencialAberto = false;
}

int TYancoImp::AcionaGuilhotina() {
  RetornoBematech = Bematech_FI_AcionaGuilhotinaMFD(1);
  return RetornoBematech;
}
