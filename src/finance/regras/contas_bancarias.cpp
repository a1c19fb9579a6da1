/*
 * Turns transfers, titles and account sums into plain values, with no database access. A typed
 * transfer is first checked and then expanded into a withdrawal and a deposit. A statement
 * converts each title to a line and then sorts the lines before running the balance through them.
 * A balance row goes through AplicarSomas, then FecharSaldo, then TotalSaldos, since each step
 * reads columns the earlier one filled. Outflows are held as negative amounts in the balance rows
 * but as positive ones in the statement lines.
 */
#include "finance/regras/contas_bancarias.h"

#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

namespace RegrasContaBancaria {

TConferenciaTransferencia ConferirTransferencia(const QString& valor, const QString& data) {
  TConferenciaTransferencia c;
  // The thousands points go first, so "1.234,56" is both checked and converted as "1234,56".
  const QString semPontos = RetirarTexto(valor.trimmed(), QStringLiteral("."));
  if (!RotinasValidacao::LeValor(semPontos)) {
    c.Recusa = RecusaTransferencia::ValorInvalido;
    return c;
  }
  if (!RotinasValidacao::LeData(data, &c.Data)) {
    c.Recusa = RecusaTransferencia::DataIncorreta;
    return c;
  }
  c.Valor = RotinasNumero::TextoParaValor(semPontos);
  // Amount and date stay filled on this refusal, so Recusa alone tells whether the result may be
  // used.
  if (c.Valor <= 0) c.Recusa = RecusaTransferencia::ValorNaoPositivo;
  return c;
}

std::pair<TTitulo, TTitulo> TitulosTransferencia(const TPedidoTransferencia& p, const QString& numero) {
  TTitulo saque;
  saque.Cliente = QStringLiteral("Transferência entre contas");
  saque.Documento = saque.DocumentoAuxiliar = numero;
  saque.DataDocumento = p.Hoje;
  saque.DataVencimento = saque.DataPagamento = p.Data;
  saque.ValorPrevisto = saque.ValorReal = p.Valor;
  saque.Conciliado = p.Conciliado;
  saque.CustoSecundario = QStringLiteral("DOC");
  saque.CustoPrincipal = QStringLiteral("DOC SAÍDA");
  saque.FormaPagamento = p.Forma;
  saque.Operador = p.Usuario;
  saque.DataHoraAtualizado = p.Agora;
  saque.TipoLancamento = TipoLancamento::Distribuidor;
  saque.NumeroDocumento = p.Referencia.left(30);
  // The copy is taken once the shared fields are set and before the sides differ. A shared field
  // assigned to the withdrawal below this line would be missing from the deposit.
  TTitulo deposito = saque;
  saque.Empresa = p.EmpresaOrigem;
  saque.Tipo = QStringLiteral("3");
  saque.ClienteConta = p.ContaSaque;
  saque.Historico = QStringLiteral("Transferência para Conta ") + p.ContaDeposito;
  deposito.Empresa = p.EmpresaDestino;
  deposito.Tipo = QStringLiteral("4");
  deposito.ClienteConta = p.ContaDeposito;
  deposito.Historico = QStringLiteral("Transferência da Conta ") + p.ContaSaque;
  return {saque, deposito};
}

QString TituloExtrato(TipoExtrato tipo) {
  switch (tipo) {
    case TipoExtrato::Conciliado:
      return QStringLiteral("Extrato Bancário Conciliado");
    case TipoExtrato::Realizado:
      return QStringLiteral("Extrato Bancário Realizado");
    case TipoExtrato::Futuro:
      break;
  }
  return QStringLiteral("Extrato Bancário Futuro");
}

// The suffix takes 9 characters plus the payment form. With "PIX" it is 12 long, which leaves 58
// of 70 for the history. A suffix that alone fills the width is itself cut and the history is
// dropped.
QString HistoricoExtrato(const QString& historico, const QString& forma, int largura) {
  const QString sufixo = QStringLiteral(" [Forma=") + forma + QLatin1Char(']');
  const QString texto = historico.simplified();
  if (texto.size() + sufixo.size() <= largura) return texto + sufixo;
  if (sufixo.size() >= largura) return sufixo.left(largura);
  return texto.left(largura - sufixo.size()) + sufixo;
}

TLinhaExtrato LinhaExtrato(const TTitulo& t) {
  TLinhaExtrato l;
  // The paid amount, not the kind, picks the date here, while the kind picks the amount further
  // down.
  l.Data = t.ValorReal > 0 ? t.DataPagamento : t.DataVencimento;
  l.Empresa = t.Empresa.left(15);
  l.CustoPrincipal = t.CustoPrincipal.left(30);
  l.CustoSecundario = t.CustoSecundario.left(30);
  l.NumeroDocumento = t.NumeroDocumento.left(30);
  l.Conciliado = t.Conciliado.left(3);
  l.Historico = HistoricoExtrato(t.Historico, t.FormaPagamento);
  const QString& k = t.Tipo;
  if (k == QLatin1String("3") || k == QLatin1String("6"))
    l.Saida = t.ValorReal;
  else if (k == QLatin1String("4"))
    l.Entrada = t.ValorReal;
  else if (k == QLatin1String("1") || k == QLatin1String("5"))
    l.Saida = t.ValorPrevisto;
  else if (k == QLatin1String("2"))
    l.Entrada = t.ValorPrevisto;
  l.Valor = l.Entrada - l.Saida;
  return l;
}

// With a previous balance of 100, an entry of 50 and then an exit of 30 give balances of 150 and
// 120. An empty list returns the previous balance unchanged.
double OrdenarEAcumular(std::vector<TLinhaExtrato>& linhas, bool porCheque, double anterior) {
  if (porCheque)
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinhaExtrato& a, const TLinhaExtrato& b) {
      return a.NumeroDocumento.compare(b.NumeroDocumento, Qt::CaseInsensitive) < 0;
    });
  else
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TLinhaExtrato& a, const TLinhaExtrato& b) { return a.Data < b.Data; });
  double saldo = anterior;
  for (TLinhaExtrato& l : linhas) {
    // Whole centavos, so a long statement carries no drift.
    l.Saldo = saldo = std::round((l.Entrada + saldo - l.Saida) * 100.0) / 100.0;
  }
  return saldo;
}

// Most sums accumulate on what the row already holds, so applying the same sums twice would count
// them twice. An absent sum leaves its column as it was.
void AplicarSomas(TSaldoConta& s, const TSomasConta& m) {
  if (m.Entrada) s.Entrada = *m.Entrada;
  if (m.Saida && *m.Saida > 0) s.Saida = -*m.Saida;
  if (m.SaidaConciliada) s.SaidaConciliada -= *m.SaidaConciliada;
  if (m.EntradaConciliada) s.EntradaConciliada += *m.EntradaConciliada;
  if (m.SaidaNaoConciliada) s.SaidaNaoConciliada -= *m.SaidaNaoConciliada;
  if (m.EntradaNaoConciliada) s.EntradaNaoConciliada += *m.EntradaNaoConciliada;
  if (m.ReceberAberto) s.SaldoNaoConciliado += *m.ReceberAberto;
  if (m.PagarAberto) s.SaldoNaoConciliado -= *m.PagarAberto;
  if (m.ReceberVencido) s.ReceberVencido += *m.ReceberVencido;
  if (m.PagarVencido) s.PagarVencido += *m.PagarVencido;
}

bool FecharSaldo(TSaldoConta& s, const std::optional<TContaCadastro>& conta, const TFiltroSaldo& filtro) {
  // Exits are already negative, so adding is right: 1000 in and -400 out give 600.
  s.Saldo = s.EntradaConciliada + s.SaidaConciliada;
  s.SaldoRealizado = s.EntradaNaoConciliada + s.SaidaNaoConciliada;
  // The open titles added by AplicarSomas are joined by the realized balance here. Closing a row a
  // second time would add that balance again.
  s.SaldoNaoConciliado += s.SaldoRealizado;
  // Without a register entry there is nothing to compare with the filter, so the row stays even
  // when a company was asked for.
  if (!conta) {
    s.SaldoRealComLimite = s.SaldoRealComLastro = s.Saldo;
    s.SaldoFuturoComLimite = s.SaldoFuturoComLastro = s.SaldoNaoConciliado;
    return true;
  }
  s.SaldoRealComLimite = s.Saldo + conta->Limite;
  s.SaldoFuturoComLimite = s.SaldoNaoConciliado + conta->Limite;
  s.SaldoRealComLastro = s.Saldo + conta->Lastro;
  s.SaldoFuturoComLastro = s.SaldoNaoConciliado + conta->Lastro;
  // The columns are complete by now, so a False result only tells the caller to leave the row out.
  if (!filtro.Empresa.trimmed().isEmpty() &&
      RotinasTexto::TextoMaiusculo(conta->Empresa) != RotinasTexto::TextoMaiusculo(filtro.Empresa))
    return false;
  if (conta->Ativa == QLatin1String("N")) return false;
  if (conta->Tipo == QLatin1String("I") || conta->Tipo == QLatin1String("S")) return filtro.Investimento;
  return true;
}

// The balance columns are summed, not recomputed, so each row must be closed first. No rows give a
// total of zeros.
TSaldoConta TotalSaldos(const std::vector<TSaldoConta>& linhas) {
  TSaldoConta t;
  t.ClienteConta = kTotalSaldos;
  for (const TSaldoConta& s : linhas) {
    t.Entrada += s.Entrada;
    t.Saida += s.Saida;
    t.EntradaConciliada += s.EntradaConciliada;
    t.SaidaConciliada += s.SaidaConciliada;
    t.SaldoNaoConciliado += s.SaldoNaoConciliado;
    t.SaldoRealizado += s.SaldoRealizado;
    t.SaldoFuturoComLimite += s.SaldoFuturoComLimite;
    t.SaldoRealComLimite += s.SaldoRealComLimite;
    t.Saldo += s.Saldo;
    t.ReceberVencido += s.ReceberVencido;
    t.PagarVencido += s.PagarVencido;
    t.SaldoRealComLastro += s.SaldoRealComLastro;
    t.SaldoFuturoComLastro += s.SaldoFuturoComLastro;
  }
  return t;
}

}  // namespace RegrasContaBancaria
