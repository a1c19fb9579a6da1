/*
 * Turns the rows of a payment split into ledger titles and their cash rows, and holds the checks
 * made around that posting. ModoRecebimento settles the side, which reaches the other rules as the
 * Receber flag of the context. A row then goes through TituloDaParcela, or through
 * TituloContaCliente when it joins the customer's open account. Both start from the same field
 * copy and return values for the posting to write.
 */
#include "payment/regras/lancamento_pagamento.h"

#include "shared/rotinas_numero.h"

bool ModoRecebimento(bool atividadeOrganizador, const QString& parte, const QString& tipoDocumento,
                     const QString& legendaBotao) {
  static const QStringList compra{QStringLiteral("S"), QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("F"),
                                  QStringLiteral("4")};
  // All three conditions must hold to work on payables. A document of type "S" whose button says
  // "Receber / " is still a receivable, and so is any document when atividadeOrganizador is set.
  const bool pagar = !atividadeOrganizador && (parte.trimmed().isEmpty() || compra.contains(tipoDocumento)) &&
                     !legendaBotao.contains(QLatin1String("Receber / "));
  return !pagar;
}

QString TipoTituloParcela(bool receber, const QString& numeroDocumento, double valorReal) {
  if (receber) {
    // The quote prefix is tested before the amount, so a quote's row gets "0" even when it is
    // already paid. On the payable side the prefix plays no part.
    if (numeroDocumento.startsWith(QLatin1String("OR"))) return QStringLiteral("0");
    return valorReal > 0 ? TipoTitulo::Recebido : TipoTitulo::AReceber;
  }
  return valorReal > 0 ? TipoTitulo::Pago : TipoTitulo::APagar;
}

namespace {

// Copies what both kinds of title share. Tipo, the amounts and the payment date are left for the
// caller to set.
TTitulo titulo(const TParcela& l, const TContextoLancamento& c) {
  TTitulo t;
  t.Empresa = c.Empresa;
  t.CustoSecundario = l.CustoSecundario;
  t.CustoPrincipal = l.CustoPrincipal;
  t.Historico = l.Historico;
  t.FormaPagamento = l.Forma;
  t.Documento = l.Documento;
  t.DataDocumento = c.DataEmissao;
  t.Cliente = l.Cliente;
  t.Nf = l.Nf;
  t.DataVencimento = l.Vencimento;
  t.Operador = c.Operador;
  t.DataHoraAtualizado = c.Agora;
  t.ClienteConta = l.ClienteConta;
  t.NumeroDocumento = l.NumeroDocumento;
  t.TipoLancamento = TipoLancamento::Normal;
  t.Conciliado = l.Conciliado;
  return t;
}

// Reads form, customer and document from the title, so it has to run after the caller has finished
// changing them. The amount is passed apart because it can differ from the title's planned value.
TLinhaCaixa caixa(const TTitulo& t, const TContextoLancamento& c, double valor) {
  TLinhaCaixa x;
  x.NumeroCaixa = c.NumeroCaixa;
  x.NumeroDocumento = CodigoCaixa::NumeroProduto;
  x.DataEmissao = c.DataEmissao;
  x.Empresa = c.EmpresaCaixa;
  x.FormaPagamento = t.FormaPagamento;
  x.Cliente = t.Cliente;
  x.Documento = t.Documento;
  x.Valor = valor;
  x.Operador = c.Operador;
  x.Desconto = c.DescontoDocumento;
  x.DataHoraEmissao = c.Agora;
  x.Vendedor = c.Vendedor;
  return x;
}

bool levaCaixa(const QString& tipo) { return tipo == TipoTitulo::AReceber || tipo == TipoTitulo::Recebido; }

}  // namespace

TLancamentoTitulo TituloDaParcela(const TParcela& l, const TContextoLancamento& c, double taxaRede) {
  TLancamentoTitulo r;
  TTitulo& t = r.Titulo;
  t = titulo(l, c);
  t.Tipo = TipoTituloParcela(c.Receber, c.NumeroDocumento, l.ValorReal);
  // The fee is left out for the card tab, since PlanoCartao already takes the network's fee off
  // its instalments and a second cut would count it twice.
  const double taxa = c.Receber && !c.AbaCartao && taxaRede > 0 ? taxaRede : 0;
  t.ValorOriginal = l.ValorPrevisto;
  // With a fee of 3, a row of 100 is planned at 97 while ValorOriginal stays 100. The cash row
  // below uses the original value, so the drawer shows the full 100.
  t.ValorPrevisto = taxa > 0 ? l.ValorPrevisto * (1 - taxa / 100) : l.ValorPrevisto;
  if (l.Paga()) {
    t.DataPagamento = l.Pagamento;
    t.ValorReal = taxa > 0 ? l.ValorReal * (1 - taxa / 100) : l.ValorReal;
  }
  r.Maquina = c.Maquina;
  r.TaxaCartao = l.TaxaCartao;
  if (levaCaixa(t.Tipo)) r.Caixa = caixa(t, c, t.ValorOriginal);
  return r;
}

TLancamentoTitulo TituloContaCliente(const TParcela& l, const TContextoLancamento& c, qint64 recnoAberto,
                                     double saldoAberto) {
  TLancamentoTitulo r;
  TTitulo& t = r.Titulo;
  t = titulo(l, c);
  t.Documento = QStringLiteral("C.CLIENTE");
  t.Tipo = TipoTitulo::AReceber;
  // An open balance of 80 and a new charge of 50 make a title of 130, while the cash row gets just
  // the 50; posting 130 there would count the old 80 twice.
  t.ValorPrevisto = t.ValorOriginal = saldoAberto + l.ValorPrevisto;
  r.Maquina = c.Maquina;
  r.RecnoExistente = recnoAberto;
  r.Caixa = caixa(t, c, l.ValorPrevisto);
  return r;
}

// Equal amounts pass. Rounding both sides keeps the noise of adding doubles from making a matching
// sum look short.
bool SomaAbaixoDoTotal(double soma, double total) {
  return RotinasNumero::Arredonda2(soma) < RotinasNumero::Arredonda2(total);
}

std::optional<TPerguntaFimDeSemana> PerguntaFimDeSemana(const QDate& vencimento) {
  const QString segunda =
      QStringLiteral("Gostaria que eu mudasse para a Segunda ?, você pode definir na configuração Global se não quer "
                     "mais que faça esse tipo de Pergunta !!!");
  // The count of days tells the weekend day apart: 1 is a Sunday, 2 a Saturday. The same number
  // goes back in Dias to reach the Monday.
  const int dias = RegrasTitulo::DiasParaSegunda(vencimento);
  if (dias == 1)
    return TPerguntaFimDeSemana{QStringLiteral(", A data de Vencimento ficou definidade para um Domingo. ") + segunda, 1};
  if (dias == 2)
    return TPerguntaFimDeSemana{QStringLiteral(", A data de Vencimento ficou definidade para um Sábado. ") + segunda, 2};
  return std::nullopt;
}
