/*
 * Builds the text lines of two municipal import files, one function per record, each returning its
 * line without a line end. The Manaus lines are padded by the helpers of nfse_regras, which do not
 * cut, so their values must arrive within the field widths; the Simões Filho lines go through
 * TextoSimoes and NumeroSimoes. The functions keep no state: line counts, sums, sequence numbers
 * and the RPS text all come in as arguments.
 */
#include "nfe/regras/nfse_arquivos.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

QString dataArquivoNfse(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// The percentage in hundredths over five digits: "2.5" is read as 2,5 and written "00250". Turning
// the point into a comma first lets either separator be read as the decimal one.
QString aliquotaManaus(const QString& iss) {
  const double v = RotinasNumero::TextoParaValor(QString(iss).replace(QLatin1Char('.'), QLatin1Char(',')));
  return v > 0 ? CentavosNfse(v, 5) : QStringLiteral("00000");
}

// A kind digit plus 14 digits, so 15 characters in both cases and the fields after it keep their
// columns. Without a CNPJ the number is all zeros.
QString cnpjManaus(bool comCnpj, const QString& cnpj) {
  return comCnpj ? QStringLiteral("2") + ZerosNfse(RotinasTexto::SoNumeros(cnpj), 14)
                 : QStringLiteral("1") + QString(14, QLatin1Char('0'));
}

QString sequenciaSimoes(int s) { return NumeroSimoes(QString::number(s), 8); }

}  // namespace

QString CabecalhoManaus(const QString& inscricaoMunicipal, const QDate& inicio, const QDate& fim) {
  return QStringLiteral("1002") + ZerosNfse(inscricaoMunicipal, 15) + dataArquivoNfse(inicio) + dataArquivoNfse(fim);
}

// An option outside 0 to 5 gives "T"; the range test comes before the array is read.
QString SituacaoManaus(int opcao) {
  static const char* const letras[] = {"T", "I", "F", "C", "E", "S"};
  return opcao >= 0 && opcao < 6 ? QLatin1String(letras[opcao]) : QStringLiteral("T");
}

// Situacao and Uf are written as they come, so they must already be one and two characters long.
// The description goes last because it has no fixed width: a field after it would have no known
// column.
QString RegistroManaus2(const TRpsManaus& r) {
  const TDestinatarioNfse& d = r.Destinatario;
  const bool comCnpj = !d.Cnpj.isEmpty();
  return QStringLiteral("2") + QString::number(r.TipoRps) + BrancosNfse(r.Serie, 5) +
         ZerosNfse(RotinasTexto::SoNumeros(r.Rps), 15) + dataArquivoNfse(r.Data) + r.Situacao +
         CentavosNfse(r.Valor, 15) + CentavosNfse(r.Valor2, 15) + ZerosNfse(r.CodigoServico, 8) +
         aliquotaManaus(r.Aliquota) + (r.IssRetido ? QStringLiteral("1") : QStringLiteral("0")) +
         cnpjManaus(comCnpj, d.Cnpj) + ZerosNfse(d.InscricaoMunicipal, 15) + ZerosNfse(d.Inscricao, 15) +
         BrancosNfse(d.RazaoSocial, 115) + BrancosNfse(d.TipoEndereco, 3) + BrancosNfse(d.Endereco, 100) +
         BrancosNfse(d.Numero, 10) + BrancosNfse(d.Complemento, 60) + BrancosNfse(d.Bairro, 72) +
         BrancosNfse(d.Cidade, 50) + d.Uf + RotinasTexto::SoNumeros(d.Cep, 8) + BrancosNfse(d.Email, 80) +
         RotinasTexto::RepeteTexto(QString(15, QLatin1Char('0')), 5) + r.Descricao;
}

// The single total fills both amount fields that record "2" takes separately, and the situation
// and the retention flag are fixed at "T" and "0".
QString RegistroManaus32(const TCupomManaus& c) {
  return QStringLiteral("32") + BrancosNfse(c.Serie, 5) + ZerosNfse(RotinasTexto::SoNumeros(c.Rps), 15) +
         dataArquivoNfse(c.Emissao) + QStringLiteral("T") + CentavosNfse(c.Total, 15) + CentavosNfse(c.Total, 15) +
         ZerosNfse(c.Codigo, 8) + aliquotaManaus(c.Aliquota) + QStringLiteral("0") + cnpjManaus(c.ComCnpj, c.Cnpj) +
         c.Descricao.trimmed();
}

// The totals use the same digits-only form as the records they sum; 12 lines are written as
// "0000012".
QString RodapeManaus(int linhas, double soma, double soma2) {
  return QStringLiteral("9") + QString::number(linhas).rightJustified(7, QLatin1Char('0')) + CentavosNfse(soma, 15) +
         CentavosNfse(soma2, 15) + RotinasTexto::RepeteTexto(QString(15, QLatin1Char('0')), 5);
}

QString TextoSimoes(const QString& texto, int largura) {
  return RotinasTexto::CampoTextoFixo(texto, largura, true, QLatin1Char(' '));
}

QString NumeroSimoes(const QString& texto, int largura) {
  return RotinasTexto::CampoTextoFixo(texto, largura, false, QLatin1Char('0'));
}

// "ABC00012345" gives 12345 behind fifteen zeros. The record functions below insert this text
// unchanged as `rps` and count on its 20 characters.
QString RpsSimoes(const QString& numeroDocumento) {
  return NumeroSimoes(QString::number(RotinasNumero::TextoParaInteiro(numeroDocumento.mid(3, 8))), 20);
}

// 1234.5 is first "1.234,50"; keeping only the digits removes both separators and leaves
// "000000000123450".
QString ValorDocumentoSimoes(double valor) {
  return NumeroSimoes(RotinasTexto::SoNumeros(RotinasNumero::TextoAgrupado(valor, 2, 15)), 15);
}

// The plain format has no thousands separator, so dropping the comma is enough: 5 at width 4 gives
// "0500".
QString ValorItemSimoes(double valor, int largura) {
  return NumeroSimoes(RotinasNumero::TextoSimples(valor, 2).remove(QLatin1Char(',')), largura);
}

// The time goes down to the second, so two exports for one CNPJ within the same second get the
// same name.
QString ArquivoSimoes(const QString& cnpj, const QDateTime& quando) {
  return QStringLiteral("envio_") + RotinasTexto::SoNumeros(cnpj, 14) + QLatin1Char('_') +
         quando.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
}

// The 324 blanks bring the line to its length: 4+26+1+14+1+8+8+5+324+8 = 399. A change to one
// width has to be balanced there.
QString CabecalhoSimoes(const QString& inscricaoMunicipal, const QString& cnpj, bool simplesNacional,
                        const QDate& inicio, const QDate& fim, int documentos, int sequencia) {
  return QStringLiteral("1103") + TextoSimoes(inscricaoMunicipal, 26) + QStringLiteral("2") + TextoSimoes(cnpj, 14) +
         (simplesNacional ? QStringLiteral("4") : QStringLiteral("0")) + dataArquivoNfse(inicio) +
         dataArquivoNfse(fim) + NumeroSimoes(QString::number(documentos), 5) + QString(324, QLatin1Char(' ')) +
         sequenciaSimoes(sequencia);
}

// The total is written twice, then six zero amounts of 15. The 219 blanks complete the 399
// characters, counting 20 for `rps`.
QString RpsSimoesLinha(const QString& rps, const QDateTime& quando, bool tributado, const QString& codigoIbge,
                       double total, int sequencia) {
  return QStringLiteral("2") + rps + quando.toString(QStringLiteral("yyyyMMdd")) +
         quando.toString(QStringLiteral("HHmmss")) + QStringLiteral("N") +
         (tributado ? QStringLiteral("T") : QStringLiteral("I")) + QString(8, QLatin1Char(' ')) +
         NumeroSimoes(codigoIbge, 7) + ValorDocumentoSimoes(total) + ValorDocumentoSimoes(total) +
         RotinasTexto::RepeteTexto(NumeroSimoes(QStringLiteral("0"), 15), 6) + QString(219, QLatin1Char(' ')) +
         sequenciaSimoes(sequencia);
}

QString TomadorSimoes(const QString& rps, const TDestinatarioNfse& c, const QString& referencia, int sequencia) {
  const QString digitosCnpj = RotinasTexto::SoNumeros(c.Cnpj).trimmed();
  // The emptiness test must come first, as front() may not be called on an empty string. The
  // result picks the kind digit, the number written and whether Fantasia is filled or left blank.
  const bool comCnpj = !digitosCnpj.isEmpty() && digitosCnpj.front().isDigit();
  return QStringLiteral("3") + rps + (comCnpj ? QStringLiteral("2") : QStringLiteral("1")) +
         TextoSimoes(comCnpj ? digitosCnpj : RotinasTexto::SoNumeros(c.Cpf), 14) + TextoSimoes(c.RazaoSocial, 50) +
         TextoSimoes(comCnpj ? c.Fantasia : QString(), 50) + TextoSimoes(c.TipoEndereco, 3) +
         TextoSimoes(c.Endereco, 50) + TextoSimoes(c.Numero, 10) + TextoSimoes(referencia, 20) +
         TextoSimoes(c.Bairro, 30) + TextoSimoes(c.Cidade, 50) + TextoSimoes(c.Uf, 2) + TextoSimoes(c.Cep, 8) +
         TextoSimoes(c.Email, 60) + QString(22, QLatin1Char(' ')) + sequenciaSimoes(sequencia);
}

QString ObservacaoSimoes(const QString& rps, const QString& observacao, int sequencia) {
  return QStringLiteral("4") + rps + TextoSimoes(observacao, 255) + QString(115, QLatin1Char(' ')) +
         sequenciaSimoes(sequencia);
}

// The dot leaves the service code before TextoSimoes can blank it, so "14.01" becomes "1401" and
// not "14 01".
QString ItemSimoes(const QString& rps, const TItemNfse& item, int sequencia) {
  return QStringLiteral("5") + rps + QStringLiteral("XXXX") +
         TextoSimoes(QString(item.CodigoServico).remove(QLatin1Char('.')), 20) + ValorItemSimoes(item.Total, 15) +
         ValorItemSimoes(item.Deducao(), 15) + ValorItemSimoes(item.Aliquota(), 4) + TextoSimoes(item.Unidade, 20) +
         ValorItemSimoes(item.Qtde, 8) + TextoSimoes(item.Detalhada, 255) + QString(29, QLatin1Char(' ')) +
         sequenciaSimoes(sequencia);
}

// Starts with "3" like the line of TomadorSimoes, but is 1+95+8 = 104 characters long.
QString CurtaSimoes(int sequencia) {
  return QStringLiteral("3") + QString(95, QLatin1Char(' ')) + sequenciaSimoes(sequencia);
}
