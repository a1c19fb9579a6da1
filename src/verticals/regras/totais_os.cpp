/*
 * Works out the money and the invoice details of a service order: the spread of a discount over
 * its products, the ICMS and IPI totals, the invoice number, and where each line is printed. A
 * print kind's text becomes a TipoNotaOs in TipoNotaDoTexto, and that value then selects the
 * counter column, the line's destination, the discount mark and the sale's origin. The functions
 * only compute; storing counters and totals is left to the caller.
 */
#include "verticals/regras/totais_os.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasTotaisOs {

namespace {
using N = RotinasNumero;
}  // namespace

std::optional<std::vector<ParteRateio>> RatearDesconto(const std::vector<LinhaRateio>& linhas, double desconto) {
  const auto recebe = [](const LinhaRateio& l) { return l.Produto && l.Preco > 0 && l.Qtde > 0; };
  std::vector<ParteRateio> partes(linhas.size());
  double base = 0;
  for (const LinhaRateio& l : linhas)
    if (recebe(l)) base += l.Qtde * l.Preco;
  // With no product of positive price and quantity there is nothing to spread over, and the
  // division by base would fail.
  if (base <= 0) return std::nullopt;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaRateio& l = linhas[i];
    if (!recebe(l)) continue;
    ParteRateio& p = partes[i];
    p.Recebe = true;
    const double parte = desconto / base * l.Preco;
    p.Valor = parte * l.Qtde;
    // VlDesconto is per unit and adds to the discount the line already had; Valor is the line's
    // new share alone.
    p.VlDesconto = l.VlDesconto + parte;
    p.Desconto = p.VlDesconto * 100.0 / l.Preco;
    // Only the total is rounded, so the rounded lines can differ by cents from the exact sum.
    p.Total = N::Arredonda2((l.Preco - p.VlDesconto + l.Acrescimo / 100.0 * l.Preco) * l.Qtde);
  }
  return partes;
}

// The two tax tests are independent, so a line can count in both. With a total of 200, a reduction
// of 10 and a rate of 18, the base is 180 and the tax 32.40.
TotaisIcmsOs CalculaIcms(const std::vector<LinhaIcms>& linhas, double descontoTotal) {
  TotaisIcmsOs t;
  for (const LinhaIcms& l : linhas) {
    const double T = l.Total;
    if (l.IcmsSubstituicao > 0) {
      t.BaseIcmsSubstituicao += T + l.LucroPresumido / 100.0 * T;
      t.ValorIcmsSubstituicao += T * l.IcmsSubstituicao / 100.0;
    }
    if (l.Icms > 0) {
      if (l.Reducao > 0) {
        const double base = T - l.Reducao / 100.0 * T;
        t.BaseIcms += base;
        t.ValorIcms += base * l.Icms / 100.0;
      } else {
        t.BaseIcms += T;
        t.ValorIcms += l.Icms * T / 100.0;
      }
    }
    t.TotalIpi += l.VlIpi;
  }
  // The discount lowers the base but not the tax already added up, which is cleared only when the
  // base reaches 0. std::max yields exactly 0 there, so the equality test holds.
  t.BaseIcms = std::max(0.0, t.BaseIcms - descontoTotal);
  if (t.BaseIcms == 0) t.ValorIcms = 0;
  if (t.BaseIcmsSubstituicao == 0) t.ValorIcmsSubstituicao = 0;
  return t;
}

QString CabecalhoCupomDavOs(const QString& numeroPaf) {
  return QStringLiteral("DAV-OS") + RotinasTexto::SoNumeros(numeroPaf, 10);
}

// A blank nf takes the number after contador in six places, 41 giving "000042"; the counter itself
// is not advanced here. Typed text without usable digits gives nothing.
std::optional<QString> NumeroNotaFiscal(const QString& nf, qint64 contador) {
  if (nf.trimmed().isEmpty()) return N::ZerosEsquerda(contador + 1, 6);
  const QString digitos = RotinasTexto::SoNumeros(nf, 10).trimmed();
  if (digitos.isEmpty()) return std::nullopt;
  bool ok = false;
  const qint64 numero = digitos.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return N::ZerosEsquerda(numero, 8) + RotinasTexto::TiraNumeros(nf);
}

// An exact comparison; nothing returned means that the print kind is not an invoice.
std::optional<TipoNotaOs> TipoNotaDoTexto(const QString& texto) {
  if (texto == QStringLiteral("Nota Fiscal de Serviços")) return TipoNotaOs::Servicos;
  if (texto == QStringLiteral("Nota Fiscal de Serviços e Produtos")) return TipoNotaOs::ServicosEProdutos;
  if (texto == QStringLiteral("Nota Fiscal de Produtos e Serviços")) return TipoNotaOs::ProdutosEServicos;
  return std::nullopt;
}

// Both mixed kinds share one counter, so their numbers run in a single sequence.
QString ColunaContadorNota(TipoNotaOs tipo) {
  return tipo == TipoNotaOs::Servicos ? QStringLiteral("NumNotaFiscalServico") : QStringLiteral("NumNotaFiscal");
}

// Detalhe takes what the kind names first and Servico what it names second, so in
// ServicosEProdutos a "Produto" line goes to Servico. Servicos looks at converte alone; the mixed
// kinds look at tipoProduto alone and drop a line without one.
DestinoLinhaNota DestinoDaLinha(TipoNotaOs tipo, const std::optional<QString>& tipoProduto, const QString& converte) {
  const QString servico = QStringLiteral("Serviço");
  switch (tipo) {
    case TipoNotaOs::Servicos:
      return converte == QLatin1String("M") ? DestinoLinhaNota::Nenhum : DestinoLinhaNota::Detalhe;
    case TipoNotaOs::ServicosEProdutos:
      if (!tipoProduto || *tipoProduto == QStringLiteral("Matéria Prima")) return DestinoLinhaNota::Nenhum;
      return *tipoProduto == servico ? DestinoLinhaNota::Detalhe : DestinoLinhaNota::Servico;
    case TipoNotaOs::ProdutosEServicos:
      if (!tipoProduto) return DestinoLinhaNota::Nenhum;
      if (*tipoProduto == QLatin1String("Produto")) return DestinoLinhaNota::Detalhe;
      if (*tipoProduto == servico) return DestinoLinhaNota::Servico;
      return DestinoLinhaNota::Nenhum;
  }
  return DestinoLinhaNota::Nenhum;
}

// True for the destination where DestinoDaLinha puts products, so both switches must change
// together.
bool DescontoEspecialDaLinha(TipoNotaOs tipo, DestinoLinhaNota destino) {
  switch (tipo) {
    case TipoNotaOs::Servicos:
      return false;
    case TipoNotaOs::ServicosEProdutos:
      return destino == DestinoLinhaNota::Servico;
    case TipoNotaOs::ProdutosEServicos:
      return destino == DestinoLinhaNota::Detalhe;
  }
  return false;
}

QString LinhaDescontoEspecial(const QString& moeda, double desconto, int decimais) {
  return QStringLiteral("Desconto Especial...:  ") + moeda + QLatin1Char(' ') +
         N::TextoAgrupado(desconto, decimais, 10).trimmed();
}

// Servicos also gets the second text, so a caller that treats it differently must test for it
// first.
QString OrigemNotaVenda(TipoNotaOs tipo) {
  return tipo == TipoNotaOs::ServicosEProdutos ? QStringLiteral("Oficina Servico Produto")
                                               : QStringLiteral("Oficina Produto Servico");
}

}  // namespace RegrasTotaisOs
