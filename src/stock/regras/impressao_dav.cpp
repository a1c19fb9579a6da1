/*
 * Chooses the medium that prints a DAV and builds its texts, returning strings and sending nothing
 * to a printer. LinhasDavMatricial lays out issuer, addressee and document data, then goes through
 * the items once, printing and summing them together, and closes with those sums.
 * LinhaPagamentoDav takes its document text from DocumentoPagamentoDav.
 */
#include "stock/regras/impressao_dav.h"

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasImpressaoDav {

namespace {

QString semAcentoDav(const QString& texto) { return RotinasTexto::TirarAcento(texto); }
// Filled with blanks to `largura`; a longer free text cut visibly, a code never.
QString colunaDav(const QString& texto, int largura) { return ColunasTexto::Esquerda(texto, largura); }
using ColunasTexto::Coluna;
// Right-aligned and marked Inteiro, for the codes and amounts of an item row that must not be
// shortened.
Coluna valorDav(const QString& t, int w) { return {t, w, Qt::AlignRight, ColunasTexto::Conteudo::Inteiro}; }

}  // namespace

MeioDav Meio(const QString& siglaEstado, const QString& impressoraFiscal, const QString& modeloDav) {
  // Tested first, so in SC a fiscal printer wins over whatever DAV model is set. State and printer
  // are trimmed, the model below is not: a model made only of blanks is no empty one and ends as
  // Nenhum.
  if (siglaEstado.trimmed() == QLatin1String("SC") && !impressoraFiscal.trimmed().isEmpty()) return MeioDav::Fiscal;
  if (modeloDav.isEmpty() || modeloDav == QLatin1String("A4 - jato de tinta e laser")) return MeioDav::A4;
  if (modeloDav == QLatin1String("Carta - matricial")) return MeioDav::Matricial;
  return MeioDav::Nenhum;
}

double QuantidadeItensA4(const QList<TQuantidadeItem>& itens) {
  double soma = 0;
  // Only "R" is left out here; the dot-matrix text also drops "E", so the two quantities can
  // differ for the same items.
  for (const TQuantidadeItem& i : itens)
    if (i.Tipo != QLatin1String("R")) soma += i.Qtde;
  return soma;
}

QString NumeroDavOs(const QString& numeroDav, const QString& numeroCabecalho) {
  if (numeroDav.contains(QLatin1String("DAV-OS"))) return numeroDav;
  QString numero = RotinasTexto::SoNumeros(numeroDav, 13);
  // The digits come back filled with blanks, so only a trimmed test shows that there were none.
  if (numero.trimmed().isEmpty()) numero = numeroCabecalho;
  // The header's number may already carry the prefix, which must not appear twice.
  return numero.contains(QLatin1String("DAV-OS")) ? numero : QStringLiteral("DAV-OS") + numero;
}

QString DocumentoPagamentoDav(const QString& nf, const QString& documento) {
  if (nf.isEmpty()) return documento;
  // Four characters are kept from the first "-F": invoice "1234" with document "998-F01" gives
  // "1234-F01". A document without "-F" leaves the invoice alone.
  const qsizetype f = documento.indexOf(QLatin1String("-F"));
  return nf + (f >= 0 ? documento.mid(f, 4) : QString());
}

QString LinhaPagamentoDav(const TPagamentoDav& p, const QString& moeda) {
  const QString documento = DocumentoPagamentoDav(p.Nf, p.Documento);
  // ValorReal only decides between paid and open; the amount printed is ValorFormatado in both
  // texts, and a paid row shows it at the due date and again at the payment date.
  if (p.ValorReal > 0)
    return QStringLiteral("Pag Efetivado :") + documento + QStringLiteral("  Venc:") + p.Vencimento +
           QStringLiteral("  ") + moeda + QLatin1Char(':') + p.ValorFormatado + QStringLiteral("  Pago:") +
           p.Pagamento + QStringLiteral("  ") + moeda + QLatin1Char(':') + p.ValorFormatado + QStringLiteral("  ") +
           p.FormaPagamento + QStringLiteral("  Num Doc.:") + p.NumeroDocumento;
  return QStringLiteral("Pag a Vencer  :") + documento + QStringLiteral("  Venc:") + p.Vencimento +
         QStringLiteral("  ") + moeda + QLatin1Char(':') + p.ValorFormatado + QStringLiteral("  ") + p.FormaPagamento +
         QStringLiteral("  Doc.:") + p.NumeroDocumento;
}

QStringList LinhasDavMatricial(const TDavMatricial& d) {
  const QString regua(80, QLatin1Char('-'));
  const QString destinatario =
      QStringLiteral("                       Identificacao do Destinatario                          ");
  // The configured decimals apply to the unit price and total of each item; the sums at the end
  // use two decimals whatever the setting.
  const auto valor = [&d](double v) { return RotinasNumero::TextoAgrupado(v, d.Decimais, 8); };
  // Texts from the data pass through semAcentoDav, except date and time, which go in as given. The
  // addressee is identified by CNPJ when CgcCliente has text, otherwise by CPF, even if that is
  // empty too.
  QStringList l{
      QStringLiteral("                         Documento Auxiliar de Venda                          "),
      QStringLiteral("Nao e documento Fiscal- nao valido como recibo e como garantia de mercadoria  "),
      QStringLiteral("                            Nao comprova pagamento                            "),
      regua,
      QStringLiteral("                  Identificacao do Estabelecimento emitente                   "),
      regua,
      QStringLiteral("Fantasia:") + semAcentoDav(d.Fantasia) + QStringLiteral("   Tel:") + semAcentoDav(d.Telefone),
      QStringLiteral("Razao social:") + semAcentoDav(d.RazaoSocial),
      QStringLiteral("CNPJ:") + semAcentoDav(d.Cnpj) + QStringLiteral("     Incricao Estadual:") +
          semAcentoDav(d.InscricaoEstadual),
      QStringLiteral("End:") + semAcentoDav(d.Endereco),
      QStringLiteral("Bairro:") + semAcentoDav(d.Bairro) + QStringLiteral(" n.") + semAcentoDav(d.Numero) +
          QStringLiteral(" Cep:") + semAcentoDav(d.Cep),
      regua,
      destinatario,
      QStringLiteral("Nome:") + semAcentoDav(d.Cliente) + QStringLiteral("   Tel:") + semAcentoDav(d.FoneResidencial) +
          QStringLiteral("  ") + semAcentoDav(d.FoneComercial),
      (d.CgcCliente.trimmed().isEmpty() ? QStringLiteral("CPF:") + semAcentoDav(d.CpfCliente)
                                        : QStringLiteral("CNPJ:") + semAcentoDav(d.CgcCliente)) +
          QStringLiteral("     Incricao Estadual:") + semAcentoDav(d.InscricaoCliente),
      QStringLiteral("End:") + semAcentoDav(d.EnderecoCliente),
      QStringLiteral("Bairro:") + semAcentoDav(d.BairroCliente) + QStringLiteral(" n.") +
          semAcentoDav(d.NumeroCliente) + QStringLiteral(" Cep:") + semAcentoDav(d.CepCliente),
      regua,
      QStringLiteral("Data: ") + d.Data + QStringLiteral(" Hora:") + d.Hora + QStringLiteral("  Numero:") +
          semAcentoDav(d.NumeroDav) + QStringLiteral(" Vendedor:") + semAcentoDav(d.Vendedor),
      regua,
      destinatario,
      QStringLiteral("  Codigo   | Descricao                         |Un | Qtde | Pr Unit |  Total  "),
  };
  // This second heading belongs to the extra line written under each item, so both depend on the
  // same flag.
  if (d.Adicional)
    l << QStringLiteral("            Referencia              |       Marca         |       Local       ");
  double total = 0, quantidade = 0;
  // The six column widths add up to 74 and the five separators bring the row to 79, inside the
  // 80-column rule. A width changed here has to be changed in the heading above as well.
  for (const TItemDavMatricial& i : d.Itens) {
    // Skipped before the sums, so a left-out item counts neither in the total nor in the quantity.
    if (i.Tipo == QLatin1String("R") || i.Tipo == QLatin1String("E")) continue;
    total += i.Total;
    quantidade += i.Qtde;
    // The description wraps in its column; codes and amounts print whole.
    l << ColunasTexto::LinhasColunas(
        {valorDav(semAcentoDav(i.Codigo), 11), Coluna{semAcentoDav(i.Descricao), 35},
         Coluna{semAcentoDav(i.Unidade), 3, Qt::AlignLeft, ColunasTexto::Conteudo::Inteiro},
         valorDav(RotinasNumero::TextoGeral(i.Qtde), 6), valorDav(valor(i.PrecoVenda - i.VlDesconto), 9),
         valorDav(valor(i.Total), 10)},
        QStringLiteral("|"));
    // The widths 36, 21 and 20 with two separators also make 79, keeping this line as wide as the
    // item row.
    if (d.Adicional)
      l << colunaDav(semAcentoDav(i.Referencia), 36) + QLatin1Char('|') + colunaDav(semAcentoDav(i.Marca), 21) +
               QLatin1Char('|') + colunaDav(semAcentoDav(i.Localizacao), 20);
  }
  // Filled on the left to ten characters, the width of the Total column; a longer amount is not
  // cut. Both total lines print this same sum of the item totals.
  const QString totalTexto = RotinasNumero::TextoAgrupado(total, 2, 15).rightJustified(10);
  l << regua
    << QStringLiteral("               Total de Produtos ................................... ") + totalTexto
    << QString(10, QLatin1Char(' '))
    << QStringLiteral("               Total a pagar ....................................... ") + totalTexto << regua
    << QStringLiteral(" Qt itens ...: ") + RotinasNumero::TextoAgrupado(quantidade, 2, 15)
    << QStringLiteral(" Vendedor ...: ") + semAcentoDav(d.Vendedor) << regua;
  return l;
}

}  // namespace RegrasImpressaoDav
