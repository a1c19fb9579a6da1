/*
 * Turns the payments of a finished sale into cash rows, turns the instalment plan into ledger
 * titles and card fees, and builds the text lines of the receipts. Amounts are compared and added
 * as whole centavos, so binary fractions cannot tip a decision about change. The cash rows are
 * built in a fixed order: cash, the other payment lines, numbering and discount, then the separate
 * change row if there is one. The receipt functions just return lists of lines, some starting with
 * printer control characters.
 */
#include "pos/regras/fechamento_caixa.h"

#include <cmath>

#include "finance/regras/titulo.h"
#include "pos/regras/plano_caixa.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"

namespace {

double r2Fechamento(double v) { return RotinasNumero::Arredonda2(v); }
// Rounding comes first, so 0.004 counts as no payment while 0.006 counts as 0.01. Negative values
// are never above.
bool acima(double v) { return r2Fechamento(v) > 0.001; }
QString sufixo(int n) { return QStringLiteral("-F%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// Gives zero unless another payment line with a form joins the cash and the total passes what is
// due. For a sale of 100 paid with 80 in cash and 50 on a card, the result is 3000 centavos. Cash
// alone above the amount due gives zero here and is handled as ordinary change by
// `LinhasCaixaDaVenda`.
qint64 TrocoEmLinhaPropria(const TEntradaCaixaVenda& e) {
  if (!e.TrocoNaLinhaT0 || !acima(e.Pagamento[0]) || e.Tipo != PassoCaixa::Produto) return 0;
  bool outraLinha = false;
  qint64 pago = Centavos(r2Fechamento(e.Pagamento[0]));
  for (int n = 1; n < 4; ++n)
    if (acima(e.Pagamento[n]) && !e.Forma[n - 1].isEmpty()) {
      outraLinha = true;
      pago += Centavos(r2Fechamento(e.Pagamento[n]));
    }
  // Goods taken back lower the amount due just as the discount does.
  const qint64 troco = pago - Centavos(e.Valor - e.Desconto - e.TotalTroca);
  return outraLinha && troco > 0 ? troco : 0;
}

// The rows are meant to add up to the sale. With 100 due, 80 in cash and 50 on a card, the result
// is either 50 and 50, or, with a separate change row, 80, 50 and -30.
std::vector<TLinhaCaixaVenda> LinhasCaixaDaVenda(const TEntradaCaixaVenda& e) {
  std::vector<TLinhaCaixaVenda> linhas;
  const double a = e.Valor, d = e.Desconto, p1 = e.Pagamento[0];
  const bool vale = e.Tipo == PassoCaixa::ValeTroca;
  const qint64 trocoProprio = TrocoEmLinhaPropria(e);
  if (trocoProprio > 0) {
    // The cash handed over, the other lines, and the change given back.
    TLinhaCaixaVenda l;
    l.Forma = QStringLiteral("DINHEIRO");
    l.ComVendedor = true;
    l.Valor = r2Fechamento(p1);
    // True when the cash by itself exceeds the amount due, whatever the other lines add.
    l.HoraDoComputador = Centavos(a - d) < Centavos(r2Fechamento(p1));
    // Negative cash also makes a row, although `acima` rejects it.
    linhas.push_back(l);
  } else if (acima(p1) || p1 < 0) {
    TLinhaCaixaVenda l;
    if (a > 0 && !vale) {
      l.Forma = QStringLiteral("DINHEIRO");
      l.ComVendedor = true;
    } else if (vale && e.ValorValeTroca > 0) {
      l.Forma = PassoCaixa::ValeTroca;
      l.ComVendedor = true;
    }
    // The cash does not exceed the amount due by itself, but together with the other lines it
    // still may.
    if (Centavos(a - d) >= Centavos(r2Fechamento(p1))) {
      l.Valor = r2Fechamento(p1);
      // The other lines with the cash pass what is due: the change handed
      // back comes off the cash, so the rows add up to the sale.
      if (!vale) {
        qint64 pago = Centavos(r2Fechamento(p1));
        for (int n = 1; n < 4; ++n)
          if (acima(e.Pagamento[n])) pago += Centavos(r2Fechamento(e.Pagamento[n]));
        const qint64 troco = pago - Centavos(a - d);
        // With 100 due, 80 in cash and 50 on a card, 130 was paid, so the 30 of change leaves 50
        // on the cash row.
        if (troco > 0) l.Valor = double(Centavos(r2Fechamento(p1)) - troco) / 100.0;
      }
    } else {
      // More cash handed over than is due: the change goes back.
      bool outraLinha = false;
      for (int n = 1; n < 4; ++n) outraLinha = outraLinha || (acima(e.Pagamento[n]) && !e.Forma[n - 1].isEmpty());
      if (outraLinha)
        l.Valor = r2Fechamento(r2Fechamento(p1) - e.Troco);
      else
        l.Valor = r2Fechamento(vale ? a - d - e.TotalTroca : a - d);
      l.HoraDoComputador = true;
    }
    linhas.push_back(l);
  }
  // These rows must follow the cash row, since the numbering below goes by position.
  for (int n = 1; n < 4; ++n) {
    if (!acima(e.Pagamento[n])) continue;
    TLinhaCaixaVenda l;
    l.Forma = e.Forma[n - 1];
    l.ComVendedor = true;
    l.Valor = r2Fechamento(e.Pagamento[n]);
    linhas.push_back(l);
  }
  for (size_t i = 0; i < linhas.size(); ++i) {
    linhas[i].Sufixo = sufixo(int(i) + 1);
    // The sale's discount is counted once, on its first cash row.
    linhas[i].Desconto = i == 0 || e.DescontoEmCadaLinha ? d : 0;
  }
  // Added after the numbering loop, so it keeps its own suffix and carries no discount, even when
  // every other row does.
  if (trocoProprio > 0) {
    TLinhaCaixaVenda t;
    t.Forma = QStringLiteral("( - ) Troco");
    t.ComVendedor = true;
    t.Valor = -double(trocoProprio) / 100.0;
    t.Sufixo = QStringLiteral("-T0");
    linhas.push_back(t);
  }
  return linhas;
}

// A plan row counts as received when its real amount is above zero; that one test sets the type,
// the payment date and the amount written.
TTitulosVenda TitulosDoPlano(const std::vector<TParcela>& plano, const QString& numeroVenda, bool enviarAvista,
                             bool comCentroCartao) {
  TTitulosVenda r;
  for (const TParcela& p : plano) {
    const bool recebido = p.ValorReal > 0;
    if (enviarAvista || !recebido) {
      TTituloVenda t;
      t.Documento = numeroVenda + p.Documento;
      t.Recebido = recebido;
      t.Tipo = recebido ? TipoTitulo::Recebido : TipoTitulo::AReceber;
      t.Historico = p.Historico + numeroVenda;
      t.Forma = p.Forma;
      t.Vencimento = p.Vencimento;
      // A title still to be received gets a null payment date and a zero real amount, whatever the
      // plan row holds.
      t.Pagamento = recebido ? p.Pagamento : QDate();
      t.NumeroDocumento = p.NumeroDocumento;
      t.Conciliado = p.Forma == QLatin1String("DINHEIRO") ? kConciliadoSim : kConciliadoNao;
      t.ClienteConta = p.ClienteConta;
      t.ValorPrevisto = p.ValorPrevisto;
      t.ValorOriginal = p.ValorOriginal;
      t.ValorReal = recebido ? p.ValorReal : 0;
      r.Titulos.push_back(t);
    }
    // Outside the test above on purpose of the result: a received instalment whose title is left
    // out still yields its card fee. The fee uses the same document number as the title, sale
    // number first.
    if (p.TaxaCartao > 0 && comCentroCartao)
      r.Taxas.push_back(
          {numeroVenda + p.Documento, p.Forma, p.ClienteConta, p.Vencimento, p.ValorPrevisto, p.TaxaCartao});
  }
  return r;
}

QString OperadorTitulo(const QString& apelido, const QString& numeroCaixa) {
  return numeroCaixa.isEmpty() ? apelido : apelido + QLatin1Char('(') + numeroCaixa + QLatin1Char(')');
}

// ---------------------------------------------------------------------------

QString Centralizado(const QString& texto, int largura) {
  // Cutting first keeps the padding from going negative. The result has no trailing spaces: "ABC"
  // in 48 columns gets 22 in front.
  const QString t = ColunasTexto::Cortar(texto, largura, ColunasTexto::Conteudo::Texto);
  return QString((largura - t.size()) / 2, QLatin1Char(' ')) + t;
}

QStringList LinhasDelivery(const TReciboDelivery& r) {
  const QString regua(48, QLatin1Char('-'));
  const QChar dc4(0x14);
  QStringList l;
  l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  // The control character is put in front after centring, so it does not take one of the 48
  // columns.
  l << QString(dc4) + Centralizado(r.Empresa, 48);
  l << Centralizado(r.Endereco1, 48) << Centralizado(r.Endereco2, 48);
  l << regua << QStringLiteral("                D E L I V E R Y                 ") << regua;
  l << QString(dc4) + QStringLiteral("Data    :") + r.Data + QStringLiteral("  Hora : ") + r.Hora;
  const auto campo = [&l](const QString& rotulo, const QString& texto, int largura) {
    l << ColunasTexto::Rotulado(rotulo, texto, largura);
  };
  // The operator is cut to one line, while the customer's fields below wrap. Each caption and its
  // width add up to 48, as in 9+39, 4+44 and 7+41.
  l << QStringLiteral("Operador:") + ColunasTexto::Cortar(r.Operador.trimmed(), 39, ColunasTexto::Conteudo::Texto);
  l << QStringLiteral("Numero :") + r.Numero;
  l << regua;
  // The delivery's address wraps under its caption: all of it reaches the courier.
  campo(QStringLiteral("Cliente :"), r.Cliente, 39);
  campo(QStringLiteral("End:"), r.Endereco, 44);
  campo(QStringLiteral("Cpl:"), r.Complemento, 44);
  campo(QStringLiteral("Bairro:"), r.Bairro, 41);
  campo(QStringLiteral("Cidade:"), r.Cidade, 41);
  l << QStringLiteral("Estado:") + r.Uf + QStringLiteral(" Cep:") + r.Cep + QStringLiteral(" Fon:") + r.Fone;
  l << regua << QStringLiteral("QTDE                  DESCRICAO                 ") << regua;
  // The quantities set the number of items. A missing description prints empty, because `value`
  // returns a default past the end of the list, and descriptions beyond the last quantity are not
  // printed.
  for (qsizetype i = 0; i < r.Quantidades.size(); ++i)
    l << ColunasTexto::LinhasColunas({ColunasTexto::Coluna{r.Quantidades[i], 4, Qt::AlignLeft, ColunasTexto::Conteudo::Inteiro},
                                      ColunasTexto::Coluna{r.Descricoes.value(i), 40}},
                                     QStringLiteral(" "));
  l << regua << r.Fiscal[0] << r.Fiscal[1] << r.Fiscal[2] << regua;
  l << QStringLiteral("       Obrigado pela preferencia, volte sempre! ");
  for (int i = 0; i < 11; ++i) l << QString();
  return l;
}

// The fixed text takes 13 lines, so the default blanks give 23 in all. Blank lines hold one space
// rather than being empty.
QStringList LinhasComprovanteRaw(const TReciboDebito& r, int brancosAssinatura, int brancosFim) {
  QStringList l;
  l << QStringLiteral(" ");
  l << QString(QChar(0x12)) + QStringLiteral("  Declaro reconhecer o Debito deste cupom como  ");
  l << QStringLiteral(" Liquido e certo referente a aquisicao de mercadorias ");
  l << QStringLiteral(" e/ou servicos recebidos.");
  l << QStringLiteral(" ");
  l << QStringLiteral("Numero: ") + r.Numero;
  l << QStringLiteral(" CREDITO RESTANTE..: ") + r.Credito;
  l << QStringLiteral(" VENCIMENTO........: ") + r.Vencimento;
  l << QStringLiteral(" VALOR.............: ") + r.Valor;
  for (int i = 0; i < brancosAssinatura; ++i) l << QStringLiteral(" ");
  l << QStringLiteral("ASS:--------------------------------------------");
  l << QStringLiteral("       ") + r.Cliente << QStringLiteral("       ") + r.CodigoCliente
    << QStringLiteral("       ") + r.Atividade;
  for (int i = 0; i < brancosFim; ++i) l << QStringLiteral(" ");
  return l;
}

// Unlike the raw form, this one has no control character and a fixed set of blank lines, 18 lines
// in total.
QStringList LinhasComprovanteGerencial(const TReciboDebito& r) {
  QStringList l;
  l << QStringLiteral("Numero:") + r.Numero << QStringLiteral("  ")
    << QStringLiteral("  Declaro reconhecer o Debito deste cupom como ")
    << QStringLiteral("Liquido e certo referente a aquisicao de merca-")
    << QStringLiteral("dorias e/ou servicos recebidos.") << QStringLiteral("  ") << QStringLiteral("  ")
    << QStringLiteral("Credito Restante..: ") + r.Credito << QStringLiteral("Vencimento........: ") + r.Vencimento
    << QStringLiteral("Valor.............: ") + r.Valor << QStringLiteral("  ") << QStringLiteral("  ")
    << QStringLiteral("  ") << QStringLiteral("ASS:--------------------------------------------")
    << QStringLiteral("   ") + r.Cliente << QStringLiteral("   ") + r.CodigoCliente
    << QStringLiteral("   ") + r.Atividade << QStringLiteral("  ");
  return l;
}

QStringList LinhasReciboTroco(const QString& empresa, const QString& data, const QString& moeda, double troco) {
  const QChar so(0x0E);
  QStringList l;
  for (int i = 0; i < 4; ++i) l << QStringLiteral(" ");
  l << Centralizado(empresa, 46);
  l << QStringLiteral(" ") << QStringLiteral(" ");
  l << QString(so) + QStringLiteral(" Data:") + data;
  l << QStringLiteral(" ");
  l << QString(so) + QStringLiteral(" Valor:") + moeda + QLatin1Char(' ') +
           QString::number(troco, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
  for (int i = 0; i < 4; ++i) l << QString();
  l << QStringLiteral("        Confira seu troco, obrigado!");
  for (int i = 0; i < 4; ++i) l << QString();
  return l;
}
