/*
 * Builds the text lines of a DAV from values the caller has already worked out. LinhasDavFiscal
 * writes the header, the item lines and the total in that order, using small helpers over
 * AlinharCampo to keep the columns in place. Nothing is printed or stored here.
 */
#include "fiscal_printer/regras/dav_fiscal.h"

#include "shared/regras/calculo_expressao.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

QString AlinharCampo(const QString& texto, const QString& alinhamento, QChar preenchimento, int largura) {
  // QString::left returns the whole text for a negative length, so such widths must leave before
  // the cut.
  if (largura <= 0) return QString();
  const QString t = texto.left(largura);
  return alinhamento == QLatin1String("Direita") ? t.leftJustified(largura, preenchimento)
                                                 : t.rightJustified(largura, preenchimento);
}

namespace {

QString valorDav(double v) { return FormatarComMascara(v, QStringLiteral("#,##0.00")); }
// The name gives the side that is filled: amounts get their blanks in front and line up at their
// right edge, while direita fills behind the descriptions.
QString esquerda(const QString& texto, int largura) { return AlinharCampo(texto, QStringLiteral("Esquerda"), QLatin1Char(' '), largura); }
QString direita(const QString& texto, int largura) { return AlinharCampo(texto, QStringLiteral("Direita"), QLatin1Char(' '), largura); }
QString digitosDav(const QString& texto, int largura) { return RotinasTexto::SoNumeros(texto, largura).trimmed(); }

}  // namespace

QString DocumentoDoCliente(const QString& cpf, const QString& cnpj) {
  // One digit in the CPF is enough for it to win; the CNPJ is read only when the CPF yields none.
  const QString doCpf = digitosDav(cpf, 11);
  return doCpf.isEmpty() ? digitosDav(cnpj, 14) : doCpf;
}

QStringList LinhasDavFiscal(const TDavFiscal& d) {
  QStringList l{QStringLiteral("             DOCUMENTO AUXILIAR VENDA                "),
                QStringLiteral("                         DAV                         "),
                QStringLiteral("Numero DAV:") + digitosDav(d.Numero, 10),
                QStringLiteral("Emitente:") + d.Emitente.left(30).trimmed(),
                QStringLiteral("CNPJ/CPF Emitente:") + d.CnpjEmitente,
                QStringLiteral("Destinatario:") + d.Destinatario.left(30).trimmed(),
                QStringLiteral("CNPJ/CPF: :") + d.DocumentoDestinatario,
                QStringLiteral("DESCRICAO             VL UNIT(R$)   VL TOTAL(R$)"),
                QString(48, QLatin1Char('-'))};
  for (const TItemDavFiscal& i : d.Itens) {
    const QString quantidade = i.Qtde.left(3);
    // A cancelled item shows its price but no total, and skips the discount and increase lines
    // below.
    if (i.Tipo.toUpper() == QLatin1String("R")) {
      l << direita(i.Descricao.left(22).trimmed(), 22) + QLatin1Char(' ') + quantidade + QStringLiteral(" x ") +
               esquerda(valorDav(i.PrecoVenda), 10) + QStringLiteral("  ( Cancelado )");
      continue;
    }
    // With a three-character quantity the widths add up to 16 + 1 + 3 + 3 + 10 + 2 + 13 = 48; a
    // shorter quantity is not padded and shortens the line.
    l << direita(i.Descricao.left(16).trimmed(), 16) + QLatin1Char(' ') + quantidade + QStringLiteral(" x ") +
             esquerda(valorDav(i.PrecoVenda), 10) + QStringLiteral("  ") + esquerda(valorDav(i.Total), 13);
    // Read from the full text, not the three characters shown. Discount and increase are per unit:
    // 2,00 on a quantity of 3 prints 6,00.
    const double qtde = RotinasNumero::TextoParaValor(i.Qtde);
    if (i.VlDesconto > 0) l << QStringLiteral("  Desconto = ") + valorDav(i.VlDesconto * qtde);
    if (i.VlAcrescimo > 0) l << QStringLiteral("  Acrescimo = ") + valorDav(i.VlAcrescimo * qtde);
  }
  l << QStringLiteral("    TOTAL R$ ") + esquerda(valorDav(d.Total), 15);
  return l;
}
