/*
 * Computes the taxes, party numbers, instalment slots and number formats of service invoices,
 * without state. IssDocumentoServico builds on RetencaoServico, and the invoice numbers are read
 * by DigitosDaNota, shared with the sales invoice, before being padded or compared.
 * SlotsParcelasServico has two modes, chosen by its fatura flag.
 */
#include "printing/regras/nota_servico_regras.h"

#include "printing/regras/nota_fiscal_venda_regras.h"
#include "shared/rotinas_numero.h"

TipoNotaServico TipoDaNotaServico(const QString& texto) {
  // The texts are matched whole, without trimming; fromUtf8 keeps their accents intact for the
  // comparison.
  if (texto == QString::fromUtf8(kNotaServicoDocumento)) return TipoNotaServico::Documento;
  if (texto == QString::fromUtf8(kNotaServicoTitulos)) return TipoNotaServico::Titulos;
  if (texto == QString::fromUtf8(kNotaServicoFatura)) return TipoNotaServico::Fatura;
  return TipoNotaServico::Nenhum;
}

double RetencaoServico(double base, double aliquota) { return base * aliquota / 100; }

std::optional<double> IssDocumentoServico(double aliquota, double base, double total) {
  if (aliquota <= 0) return std::nullopt;
  // A rate of 5 with base 0 and total 200 gives 10. A rate that is not positive gives no value at
  // all, which callers can tell from an ISS of zero.
  return RetencaoServico(base > 0 ? base : total, aliquota);
}

QString JurosAtrasoServico(double total, double percentual, int decimais) {
  if (percentual <= 0) return {};
  // The rate is a percentage per day: 1000 at 0.033 gives 0.33.
  return QStringLiteral("Juros por dia de atraso:  ") +
         RotinasNumero::TextoAgrupado(total * percentual / 100, decimais, 15);
}

QString CpfCgcServico(const QString& cpf, const QString& cgc) {
  return RotinasNumero::TextoParaInteiro(cpf.left(3)) != 0 ? cpf : cgc;
}

QString CpfFaturaServico(const QString& cgc, const QString& cpf) {
  const QString c = cgc.trimmed();
  if (c.isEmpty()) return cpf;
  // One character that is not a digit is enough to return the trimmed text unchanged, so existing
  // punctuation is not doubled.
  for (QChar ch : c)
    if (!ch.isDigit()) return c;
  return c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + c.mid(8, 8);
}

std::array<std::optional<TParcelaServico>, 4> SlotsParcelasServico(const std::vector<TParcelaServico>& titulos,
                                                                   const QString& numeroDocumento, const QString& nf,
                                                                   bool fatura) {
  std::array<std::optional<TParcelaServico>, 4> vagas;
  const QString numero = numeroDocumento.trimmed(), nota = nf.trimmed();
  for (const TParcelaServico& t : titulos) {
    if (!fatura) {
      // The document number must equal the title's first 14 characters, while the invoice number
      // need only begin the title. The empty tests matter: left(0) equals an empty text, so a
      // blank invoice number would accept every title.
      const bool doDocumento = !numero.isEmpty() && t.Documento.left(14) == numero;
      const bool daNota = !nota.isEmpty() && t.Documento.left(nota.size()) == nota;
      if (!doDocumento && !daNota) continue;
    }
    // The first tag found decides, so a title fills one slot at most. On the invoice-bill this tag
    // is the only filter.
    for (int n = 1; n <= 4; ++n)
      if (t.Documento.contains((fatura ? QStringLiteral("-F0") : QStringLiteral("F0")) + QString::number(n))) {
        vagas[size_t(n - 1)] = t;
        break;
      }
  }
  return vagas;
}

QString NumeroNotaServico(const QString& nf) { return RotinasNumero::ZerosEsquerda(DigitosDaNota(nf), 8); }

QString NumeroNotaGravado(const QString& digitado) {
  return RotinasNumero::ZerosEsquerda(DigitosDaNota(digitado), 6);
}

QString NumeroNotaProposto(const QString& nf) {
  QString outros;
  for (QChar c : nf.trimmed())
    if (!c.isDigit()) outros += c;
  // Other characters move behind the digits and inner blanks are kept; only outer ones are
  // trimmed.
  return RotinasNumero::ZerosEsquerda(DigitosDaNota(nf), 8) + outros;
}

bool FaixaComNota(const QString& inicio, const QString& fim, const QString& nf) {
  const qint64 de = RotinasNumero::TextoParaInteiro(inicio), ate = RotinasNumero::TextoParaInteiro(fim);
  if (de >= ate || nf.trimmed().isEmpty()) return false;
  const qint64 numero = DigitosDaNota(nf);
  // Both ends belong to the range, and a series letter is ignored: "15A" lies in 10 to 15.
  return numero >= de && numero <= ate;
}
