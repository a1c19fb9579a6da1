/*
 * Carries a fast-food payment of up to four forms from its checks to its instalments and its
 * printed ticket. The checks stop at the first refusal; the plan repeats none of them and simply
 * splits the amounts it is given. The ticket computes no change either: it prints the one in its
 * own struct. Amounts are rounded to two decimals through one helper, which also decides whether a
 * form counts as used.
 */
#include "restaurant/regras/fast_pagamento.h"

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace PagamentoFast {

namespace {

using N = RotinasNumero;

double r2(double v) { return N::Arredonda2(v); }
bool usada(double v) { return r2(v) > 0.001; }
QString semAcento(const QString& t) { return RotinasTexto::TirarAcento(t); }
// Pads on the left but never cuts, so a value longer than its column widens the line.
QString valor(double v, int largura) { return N::TextoAgrupado(v, 2, 18).rightJustified(largura, QLatin1Char(' ')); }


}  // namespace

// The order of the checks decides which message and field the user gets when several fail.
std::optional<TRecusaFast> ConferirFast(const TPainelFast& p) {
  TRecusaFast r;
  // The first form is compared with the total before the discount.
  if (p.Pagamento[1] > p.Total && p.Forma[1].toUpper() != QLatin1String("DINHEIRO")) {
    r.Texto = QStringLiteral(", o valor da primeira forma de pagamento está maior que o valor total, isso só pode "
                             "acontecer se o pagamento for em dinheiro !!!");
    r.Campo = QStringLiteral("FastForma1");
    return r;
  }
  // A discount equal to the total is refused too, and so is a sale whose total is zero.
  if (!(p.Total > p.Desconto)) {
    r.Texto = QStringLiteral(", o valor do desconto não pode ser maior que a venda !!!");
    r.Campo = QStringLiteral("DbDesconto");
    return r;
  }
  if (p.Desconto > 0 && p.PrecoEspecial) {
    r.Texto = QStringLiteral(", não é permitido dar desconto, pois existem Produtos com valor de Revenda ou de "
                             "Promoção !!!");
    r.Titulo = QStringLiteral("Alerta");
    r.Tipo = QStringLiteral("ERRO");
    r.Campo = QStringLiteral("DbDesconto");
    return r;
  }
  // The discount counts as if paid: a total of 50 with 5 off passes with 45 and is refused with
  // 44.99. Rounding the sum keeps floating-point residue from refusing an exact payment.
  if (p.Total > r2(p.Pagamento[1] + p.Pagamento[2] + p.Pagamento[3] + p.Pagamento[4] + p.Desconto)) {
    r.Texto = QStringLiteral(", A Soma dos valores pagos pelo Cliente tem que ser igual ou maior que o valor da Conta, "
                             "por favor verifique !!!");
    r.Campo = QStringLiteral("Valor1");
    return r;
  }
  if (p.Tef)
    for (int i = 2; i <= 4; ++i)
      if (!p.Forma[i].trimmed().isEmpty() && !(p.Pagamento[i] > 0)) {
        r.Texto = QStringLiteral(", A Forma de pagamento: ") + p.Forma[i] +
                  QStringLiteral(" deve ter um valor associado! Favor, informe o valor.");
        r.Campo = QStringLiteral("Valor%1").arg(i);
        return r;
      }
  // The reverse of the check before it, and made with or without TEF: an amount without a form.
  // Form 1 is not looked at here.
  for (int i = 2; i <= 4; ++i)
    if (usada(p.Pagamento[i]) && p.Forma[i].trimmed().isEmpty()) {
      r.Texto = QStringLiteral(", Informe qual a forma de pagamento %1.").arg(i);
      r.Campo = QStringLiteral("FastForma%1").arg(i);
      return r;
    }
  return std::nullopt;
}

// The positions are fixed, so a number with another prefix length would give other digits, and one
// of eight characters or fewer gives an empty text.
QString SenhaDoNumero(const QString& numeroVenda) { return numeroVenda.mid(8, 3); }

QString CodigoFiscalFast(int forma, const QString& codigo, const QString& nome, bool sweda) {
  if ((forma == 1 && sweda) || codigo.isEmpty()) return nome;
  return codigo;
}

TPlanoFast PlanoFast(const TPainelFast& p, const QString& numero, const QString& doc, const QString& contaVenda,
                     const QDate& hoje, const EfetivarPagamento::TBuscaFormaMesa& buscar) {
  TPlanoFast r;
  const double devido = p.Total - p.Desconto;
  const double soma = r2(p.Pagamento[1] + p.Pagamento[2] + p.Pagamento[3] + p.Pagamento[4]);
  // A surplus that rounds to 0.00 leaves no change, so the cash branch below is not taken for mere
  // residue. A short payment also leaves 0.
  if (soma > devido) r.Troco = r2(soma - devido);
  int corrente = 0;
  // Each call advances the counter, so it must be called once per line added. Numbers follow the
  // lines, not the forms: with forms 1 and 3 used, the documents end in -F01 and -F02.
  const auto documento = [&] { return numero + QStringLiteral("-F") + N::ZerosEsquerda(++corrente, 2); };
  // Cash with change: what stays of it, paid today. The other forms still
  // give their lines, so that the titles add up to what is due.
  const bool dinheiroComTroco = p.Forma[1].toUpper() == QLatin1String("DINHEIRO") && r.Troco > 0;
  if (dinheiroComTroco) {
    const EfetivarPagamento::TFormaMesa f = buscar(QStringLiteral("DINHEIRO"));
    const QString conta = f.Conta.trimmed().isEmpty() ? contaVenda : f.Conta;
    // All the change comes out of the cash: 50 in cash and 50 by card on a bill of 80 give 20 of
    // change, a cash line of 30 and a card line of 50. When nothing of the cash stays, no line is
    // made and no number is spent.
    const double pago = r2(p.Pagamento[1] - r.Troco);
    if (usada(pago))
      r.Linhas.push_back(
          EfetivarPagamento::ParcelaMesa(hoje, pago, hoje, p.Forma[1], documento(), conta, doc, QStringLiteral("Pg a Vista Ref.:")));
  }
  // Starts at form 2 when the cash line was handled above, otherwise form 1 would be entered
  // twice.
  for (int i = dinheiroComTroco ? 2 : 1; i <= 4; ++i) {
    // A used form 1 gets its line even with a blank name; forms 2 to 4 need one.
    if (!usada(p.Pagamento[i]) || (i > 1 && p.Forma[i].trimmed().isEmpty())) continue;
    const EfetivarPagamento::TFormaMesa f = buscar(p.Forma[i]);
    const QString conta = f.Conta.trimmed().isEmpty() ? contaVenda : f.Conta;
    // The fee is taken off whether the form is paid today or later: 100.00 at 3 percent gives
    // 97.00.
    const double liquido =
        f.Administracao != 0 ? r2(p.Pagamento[i] * (1 - f.Administracao / 100)) : r2(p.Pagamento[i]);
    // The invalid QDate marks the instalment as open; without days it is due and paid today.
    if (f.Dias > 0)
      r.Linhas.push_back(EfetivarPagamento::ParcelaMesa(hoje.addDays(f.Dias), liquido, QDate(), p.Forma[i], documento(), conta, doc,
                                 QStringLiteral("Pag. Ref.:")));
    else
      r.Linhas.push_back(
          EfetivarPagamento::ParcelaMesa(hoje, liquido, hoje, p.Forma[i], documento(), conta, doc, QStringLiteral("Pag. Ref.:")));
  }
  return r;
}

// Apart from case the model must match exactly, extra blanks included, or the width is 0.
int LarguraTicketFast(const QString& modelo) {
  const QString m = modelo.toUpper();
  if (m == QLatin1String("BEMATECH - MP20MI")) return 48;
  if (m == QLatin1String("EPSON TM-T81")) return 42;
  return 0;
}

QStringList LinhasTicketFast(const TTicketFast& t) {
  const int w = t.Largura;
  const bool estreito = w == 42;
  const QString tracos(w, QLatin1Char('-'));
  // Cuts before centring, because the left padding is worked out from the length that remains.
  const auto centrado = [w](const QString& texto) {
    const QString c = ColunasTexto::Cortar(semAcento(texto), w, ColunasTexto::Conteudo::Texto);
    return QString((w - c.size()) / 2, QLatin1Char(' ')) + c;
  };
  QStringList l;
  // Runs one time more than `Topo`, so 0 still gives one line; the footer loop does the same with
  // `Rodape`.
  for (int i = 0; i <= t.Topo; ++i) l << (estreito ? QString() : QStringLiteral(" "));
  // The control character is added outside the centring, so it takes no part in the width.
  l << QString(QChar(15)) + centrado(t.Empresa);
  l << centrado(t.Endereco1) << centrado(t.Endereco2);
  l << tracos;
  l << QStringLiteral("Data    :") + t.Data + QStringLiteral("  Hora : ") + t.Hora;
  l << QStringLiteral("Senha = ") + QString::number(t.Senha) + QStringLiteral("  ** Atento ao Painel **");
  l << tracos;
  l << (estreito ? QStringLiteral("Qt  Codigo  R$ Unit Descricao     ") : QStringLiteral("Qt  Codigo  R$ Unit Descricao           ")) +
           t.Moeda + QStringLiteral(" Total");
  l << tracos;
  // The description gets what the other columns leave: 3+1+6+1+6+3 before it and 1+6 after it make
  // 27, so 21 fills 48 columns and 15 fills 42. Changing one column means changing this and the
  // heading above.
  const int d = estreito ? 15 : 21;
  for (const TItemTicketFast& i : t.Itens) {
    const QString detalhada = ColunasTexto::Imprimivel(semAcento(i.Detalhada));
    // A description wider than its column is printed whole on the lines after.
    const bool cabe = ColunasTexto::Largura(detalhada.trimmed()) <= d;
    l << ColunasTexto::Esquerda(i.Qtde, 3, ColunasTexto::Conteudo::Inteiro) + QLatin1Char(' ') +
             ColunasTexto::Esquerda(semAcento(i.Codigo), 6) + QLatin1Char(' ') + valor(i.PrecoVenda - i.VlDesconto, 6) +
             QStringLiteral("   ") + ColunasTexto::Esquerda(cabe ? detalhada : detalhada.left(d), d, ColunasTexto::Conteudo::Inteiro) +
             QLatin1Char(' ') + valor(i.Total, 6);
    if (!cabe) l << ColunasTexto::Quebrar(detalhada.trimmed(), w);
  }
  l << tracos;
  // The labels are 39 or 33 characters long, so that with the 9 of the value they end at column 48
  // or 42.
  const QString rTotal = estreito ? QStringLiteral("                          Total: ")
                                  : QStringLiteral("                                Total: ");
  const QString rDesconto = estreito ? QStringLiteral("                       Desconto: ")
                                     : QStringLiteral("                             Desconto: ");
  const QString rPagar = estreito ? QStringLiteral("                  Total a Pagar: ")
                                  : QStringLiteral("                        Total a Pagar: ");
  if (t.Desconto > 0) {
    l << rTotal + valor(t.Total, 9) << rDesconto + valor(t.Desconto, 9) << rPagar + valor(t.Total - t.Desconto, 9);
  } else {
    l << rPagar + valor(t.Total, 9);
  }
  l << tracos;
  for (int i = 1; i <= 4; ++i) {
    if (!usada(t.Pagamento[i])) continue;
    const QString forma = semAcento(t.Forma[i]);
    // Right-aligns the form name; with a two-character currency the line fills the width exactly.
    // A name longer than 30 (or 24) gets no padding and makes the line longer.
    l << QString(std::max(0, int((estreito ? 24 : 30) - forma.size())), QLatin1Char(' ')) + QStringLiteral("  Em ") +
             forma + QLatin1Char(' ') + t.Moeda + QLatin1Char(':') + valor(t.Pagamento[i], 9);
  }
  if (t.Troco > 0) {
    l << tracos;
    l << (estreito ? QStringLiteral("                          Troco: ")
                   : QStringLiteral("                                Troco: ")) +
             valor(t.Troco, 9);
    l << tracos;
  } else {
    l << QString();
  }
  l << (estreito ? QStringLiteral(" Este Cupom nao tem validade Fiscal") : QStringLiteral("      Este Cupom nao tem validade Fiscal"));
  l << QString() << QString(w, QLatin1Char('*'));
  for (int i = 0; i <= t.Rodape; ++i) l << (estreito ? QString() : QStringLiteral(" "));
  // In ESC/POS, GS V 1 cuts the paper, so it has to follow the footer lines.
  if (estreito) l << QString(QChar(29)) + QChar(86) + QChar(1);
  return l;
}

}  // namespace PagamentoFast
