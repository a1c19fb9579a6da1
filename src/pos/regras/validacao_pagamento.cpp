/*
 * Judges the payment lines of a sale in whole centavos, so that doubles differing in a far decimal
 * still compare as equal. The functions work on their arguments alone and hand back a verdict or a
 * text, leaving the telling to the caller. In the four values, index 0 is cash and 1 to 3 are the
 * other forms.
 */
#include "pos/regras/validacao_pagamento.h"

#include <algorithm>

#include "pos/regras/plano_caixa.h"
#include "shared/rotinas_numero.h"

namespace {
qint64 c2(double v) { return Centavos(RotinasNumero::Arredonda2(v)); }
}  // namespace

std::optional<QString> RecusaSomaPagamentos(bool impressoraFiscal, double totalMostrado, double desconto,
                                            const double (&valores)[4]) {
  const QString naoDinheiro =
      QStringLiteral(", a soma dos pagamentos diferente de dinheiro não pode ser maior que o total da Venda !!!");
  const qint64 total = c2(totalMostrado);
  // Each line is rounded before it is added, so the sum is of whole centavos.
  const qint64 outros = c2(valores[1]) + c2(valores[2]) + c2(valores[3]);
  const qint64 todos = c2(valores[0]) + outros;
  // What is due: nothing when the goods taken back pass the purchase (the
  // difference is a voucher).
  if (outros > std::max<qint64>(0, c2(totalMostrado - desconto))) return naoDinheiro;
  // A total of 50,00 paid with 30,00 in cash and 40,00 on a card passes here; with a fiscal
  // printer the last test refuses it, as 7000 is above 5000.
  if (!impressoraFiscal) return std::nullopt;
  if (c2(valores[0]) > 0 && outros == 0) {
    if (total < outros) return naoDinheiro;
    return std::nullopt;
  }
  if (total < todos) return QStringLiteral(", a soma dos pagamentos não pode ser maior que o total da Venda !!!");
  return std::nullopt;
}

bool PagamentoNaoCobre(double totalItens, const double (&valores)[4], double desconto) {
  return c2(totalItens) > c2(valores[0] + valores[1] + valores[2] + valores[3] + desconto);
}

CreditoPagamento AvaliarCreditoPagamento(double limite, double disponivel, double percentualTeto, double valor) {
  if (c2(limite) == 0) return CreditoPagamento::Livre;
  // Limit 1000, available 200 and a ceiling of 10 percent allow 300: 350 gives Teto, 250 gives
  // Liberacao, 200 is Livre. A percentage of zero turns this test off.
  if (percentualTeto > 0 && c2(valor) > c2(disponivel + limite * percentualTeto / 100.0)) return CreditoPagamento::Teto;
  if (c2(valor) > c2(disponivel)) return CreditoPagamento::Liberacao;
  return CreditoPagamento::Livre;
}

bool ModeloExigeCodigoForma(const QString& modelo) {
  static const QString lista = QStringLiteral(
      "Elgin,Schalter 5SFI 1E,Yanco 8000,Daruma FS600,Daruma FS700,Daruma FS345,Urano 1EFC,Urano FIT,Epson TM-T81FII");
  // An empty text is contained in any string, hence the first test.
  return !modelo.isEmpty() && lista.contains(modelo);
}

CodigoFormaCupom CodigoDaFormaNoCupom(const QString& modelo, bool sweda, bool dinheiro, const QString& forma,
                                      const QString& codigo) {
  CodigoFormaCupom r{codigo};
  if (ModeloExigeCodigoForma(modelo)) {
    r.Recusado = codigo.isEmpty();
    return r;
  }
  if (r.Codigo.isEmpty()) r.Codigo = dinheiro ? QStringLiteral("DINHEIRO") : forma;
  if (dinheiro && sweda) r.Codigo = QStringLiteral("DINHEIRO");
  return r;
}

QString TextoFormaSemCodigo(int pagamento) {
  return QStringLiteral(", a forma de [Pagamento %1] está sem [Código da forma de pagamento na Imp Fiscal] ")
             .arg(pagamento) +
         QStringLiteral("Solução: click na imagem ao lado direito da Forma de Pagamento 2 e defina o código "
                        "correspondente na Impressora Fiscal.");
}

bool FormaListada(const QString& lista, const QString& forma) { return !forma.isEmpty() && lista.contains(forma); }

double ValeTrocaDoTotal(double totalMostrado) { return totalMostrado < 0 ? -totalMostrado : 0; }
