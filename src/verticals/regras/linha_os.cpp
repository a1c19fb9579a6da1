/*
 * Works out what a change to one value of a service-order line does to its amounts, and which
 * quantity, price, ICMS rate and commission the line takes. The amount functions copy the line
 * they receive and return the changed copy, so an edit has to be fed the result of the one before
 * it. No state is shared between calls. Refusals come back as a flag, an enum value or an empty
 * optional, some with warnings to show.
 */
#include "verticals/regras/linha_os.h"

#include <QTime>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace RegrasOs {

namespace {
using N = RotinasNumero;
const QString kOsProduto = QStringLiteral("Produto");
}  // namespace

// Nothing below calls this, so the range has to be checked before ComDesconto or ComAcrescimo,
// which take whatever percentage they get.
bool PercentualAceito(double percentual) { return percentual >= 0 && percentual <= 99; }

// The total uses the unit discount before rounding, so the rounding is not multiplied by the
// quantity. Price 10 with 10% surcharge and 10% discount gives a discount of 1,10 and, for 2
// units, a total of 19,80; TotalDaLinha gives 20,00, as it takes the discount from the price
// alone.
ValoresLinha ComDesconto(const ValoresLinha& l, double desconto) {
  ValoresLinha r = l;
  const double acrescimo = l.Acrescimo / 100 * l.Preco;
  const double valor = (l.Preco + acrescimo) * desconto / 100;
  r.VlDesconto = N::Arredonda2(valor);
  r.Total = N::Arredonda2((l.Preco - valor + acrescimo) * l.Qtde);
  r.Desconto = N::Arredonda2(desconto);
  return r;
}

ValoresLinha ComAcrescimo(const ValoresLinha& l, double acrescimo) {
  ValoresLinha r = l;
  const double valorAcrescimo = acrescimo / 100 * l.Preco;
  const double valor = l.Desconto / 100 * (l.Preco + valorAcrescimo);
  r.VlDesconto = N::Arredonda2(valor);
  r.Total = N::Arredonda2((l.Preco - valor + valorAcrescimo) * l.Qtde);
  r.Acrescimo = N::Arredonda2(acrescimo);
  return r;
}

ResultadoVlDesconto ComVlDesconto(const ValoresLinha& l, double vlDesconto) {
  ResultadoVlDesconto r;
  r.Linha = l;
  if (vlDesconto < 0) return r;
  const double acrescimo = N::TruncaDecimais(l.Acrescimo / 100 * l.Preco);
  const double base = l.Preco + acrescimo;
  // Tested before the price limit, so a discount on a zero price answers SemBase and not Recusado.
  // A zero discount on a zero base goes on and is accepted with percentage 0.
  if (base == 0 && vlDesconto != 0) {
    r.Resultado = DescontoEmValor::SemBase;
    return r;
  }
  if (vlDesconto > l.Preco) return r;
  r.Resultado = DescontoEmValor::Aceito;
  // Price 50 with a 10% surcharge has base 55, so a discount of 11 becomes 20% and leaves 44 per
  // unit.
  r.Linha.Desconto = base == 0 ? 0 : N::Arredonda2(vlDesconto * 100 / base);
  r.Linha.Total = N::Arredonda2((l.Preco - vlDesconto + acrescimo) * l.Qtde);
  r.Linha.VlDesconto = N::Arredonda2(vlDesconto);
  return r;
}

double TotalDaLinha(double preco, double qtde, double desconto, double acrescimo) {
  return N::Arredonda2(qtde * (preco - preco * desconto / 100 + preco * acrescimo / 100));
}

ValoresLinha ComPreco(const ValoresLinha& l, double preco) {
  ValoresLinha r = l;
  // Takes the price as typed, not the rounded one stored in the next step.
  r.Total = TotalDaLinha(preco, l.Qtde, l.Desconto, l.Acrescimo);
  r.Preco = N::Arredonda2(preco);
  return r;
}

ValoresLinha ComQtde(const ValoresLinha& l, double qtde) {
  ValoresLinha r = l;
  r.Qtde = qtde;
  r.VlDesconto = N::Arredonda2(l.Desconto / 100 * (l.Preco + N::Arredonda2(l.Acrescimo / 100 * l.Preco)));
  r.Total = TotalDaLinha(l.Preco, qtde, l.Desconto, l.Acrescimo);
  return r;
}

// Qtde is filled even when the balance refuses the change, so Grava decides whether to use it. A
// negative quantity or an unknown product is refused without a warning.
DecisaoQtde DecidirQtde(const EntradaQtde& e) {
  DecisaoQtde d;
  if (e.Nova < 0 || !e.Achou) return d;
  const bool produto = e.TipoProduto == kOsProduto;
  const double aumento = N::TruncaDecimais(e.Nova - e.Atual);
  if (e.Saldo < e.Minimo && produto)
    d.Avisos << AvisoOs{QStringLiteral("Produto com Saldo Abaixo do mínimo Definido !!!"), true};
  d.Qtde = N::Arredonda3(e.Nova);
  // Returns before the refusals below, so a shortage here just warns. With balance 3, going from 2
  // to 6 warns of -1 and saves; without this option, outside a quote, it is refused.
  if (e.EstoqueNegativo) {
    if (e.Saldo < aumento && produto)
      d.Avisos << AvisoOs{QStringLiteral("Saldo do Produto Ficará Negativo = ") +
                              N::TextoGeral(N::TruncaDecimais(e.Saldo - (e.Nova - e.Atual))),
                          false};
    d.Grava = true;
    return d;
  }
  if (!e.Orcamento && produto) {
    if (e.Saldo == 0 && e.Nova > e.Atual) {
      d.Avisos << AvisoOs{QStringLiteral("Produto com Saldo Zerado !!!"), false};
      return d;
    }
    if (e.Saldo < aumento) {
      d.Avisos << AvisoOs{QStringLiteral("Saldo de Estoque Insuficiente. Disponível apenas:") + N::TextoGeral(e.Saldo),
                          true};
      return d;
    }
  }
  d.Grava = true;
  return d;
}

double PrecoDoNivel(const QString& nivel, const PrecosNivel& p) {
  bool inteiro = false;
  const int n = nivel.trimmed().toInt(&inteiro);
  if (!inteiro) return p.Venda;
  switch (n) {
    case 0:
    case 1:
      return p.Venda;
    case 2:
      return p.Promocao;
    case 3:
      return p.Revenda;
    case 4:
      return p.PromocaoRevenda;
    default:
      return 0;
  }
}

bool TemOutrosPrecos(const PrecosNivel& p) { return p.Revenda > 0 || p.Promocao > 0 || p.PromocaoRevenda > 0; }

ResultadoIcmsOs IcmsDaLinha(const EntradaIcmsOs& e) {
  ResultadoIcmsOs r;
  // A tax-code rate that is found but zero still hides the line's own rate: with 0 found, 12 on
  // the line and 18 for the company's own state, the answer is 18.
  r.Icms = e.IcmsTributo ? *e.IcmsTributo : e.IcmsLinha;
  if (r.Icms != 0) return r;
  const QString empresa = e.EstadoEmpresa.trimmed();
  if (!empresa.isEmpty() && e.EstadoCliente != e.EstadoEmpresa) return r;
  if (empresa.isEmpty())
    r.Avisos << e.Usuario +
                    QStringLiteral(" o estado da sua empresa está em branco, entre na função de configuração e "
                                   "cadastre-o, vou assumir o estado do cliente [ ") +
                    e.EstadoCliente + QStringLiteral(" ] !!!");
  if (!e.IcmsVendaEstado) {
    r.Avisos << e.Usuario + QStringLiteral(" o estado [ ") + e.EstadoCliente +
                    QStringLiteral(" ] não está cadastrado, não posso definir ICMS verifique !!!");
    r.FocarCliente = true;
    return r;
  }
  if (*e.IcmsVendaEstado == 0)
    r.Avisos << e.Usuario + QStringLiteral(" o icms de venda do estado [ ") + e.EstadoCliente +
                    QStringLiteral(" ] está zerado verifique !!!");
  r.Icms = *e.IcmsVendaEstado;
  return r;
}

// A fixed 5 on a total of 200 sets amount 5 and percentage 2,5; on a zero total the percentage
// stays unset and the amount is still returned.
ComissaoLinha ComissaoDoVendedor(double comissaoProduto, double comissaoValorProduto, double total, bool comVendedor,
                                 double percentualVendedor) {
  ComissaoLinha c;
  if (comissaoProduto > 0) {
    c.Comissao = comissaoProduto;
  } else if (comissaoValorProduto > 0) {
    c.VlComissao = comissaoValorProduto;
    c.Comissao = ComissaoDoValor(comissaoValorProduto, total);
  } else if (comVendedor) {
    c.Comissao = percentualVendedor;
  }
  return c;
}

std::optional<double> ComissaoDoValor(double valor, double total) {
  if (total == 0) return std::nullopt;
  return valor * 100 / total;
}

double ValorDaComissao(double total, double comissao) { return total * comissao / 100; }

std::optional<double> QtdeDasHoras(const QDateTime& inicio, const QDateTime& termino) {
  if (!inicio.isValid() || !termino.isValid() || !(inicio < termino)) return std::nullopt;
  return N::Arredonda3(double(inicio.secsTo(termino)) / 3600.0);
}

std::optional<QDate> DataDigitada(const QString& texto) {
  QDate d;
  if (!RotinasValidacao::LeData(texto, &d)) return std::nullopt;
  return d;
}

std::optional<QDateTime> DataHoraDigitada(const QString& texto) {
  const QString t = texto.trimmed();
  const qsizetype espaco = t.indexOf(QLatin1Char(' '));
  const std::optional<QDate> data = DataDigitada(espaco < 0 ? t : t.left(espaco));
  if (!data) return std::nullopt;
  // A date alone means midnight, but a time that does not parse refuses the whole text.
  if (espaco < 0) return QDateTime(*data, QTime(0, 0));
  const QTime hora = QTime::fromString(t.mid(espaco + 1).trimmed(), QStringLiteral("hh:mm"));
  if (!hora.isValid()) return std::nullopt;
  return QDateTime(*data, hora);
}

std::optional<double> PercentualDoDescontoTotal(double desconto, double somaVlDesconto, double somaTotal) {
  const double bruto = somaTotal + somaVlDesconto;
  if (bruto == 0) return std::nullopt;
  // Discounts already on the lines count too: totals of 180 after 20 of discount, with 10 more,
  // give 30 of 200, or 15%.
  return (desconto + somaVlDesconto) * 100 / bruto;
}

}  // namespace RegrasOs
