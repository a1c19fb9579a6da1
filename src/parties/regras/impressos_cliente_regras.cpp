/*
 * Works out what each open title is worth on a given day and lays the titles out as a fixed-width
 * text statement; it also pairs titles for the booklet. LinhasExtrato values each title through
 * ValorExtrato and adds up the results, so the rows and the balance follow the same rates. Titles
 * are taken in the order given, and nothing is sorted here.
 */
#include "parties/regras/impressos_cliente_regras.h"

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

// Fine and interest are both taken on the original value, without compounding. With 100.00, a fine
// of 2, interest of 0.1 a day and 10 days late, the result is 100 + 2 + 1 = 103.
double ValorExtrato(const TituloConta& t, const TaxasExtrato& taxas, const QDate& hoje) {
  double v = t.Valor;
  // A title due today is not overdue yet, nor is one without a valid due date.
  const bool vencido = t.Vencimento.isValid() && t.Vencimento < hoje;
  if ((taxas.Multa > 0 || taxas.Juros > 0) && vencido)
    v = v + taxas.Multa * v / 100 + double(t.Vencimento.daysTo(hoje)) * taxas.Juros * v / 100;
  // Applies only to titles not overdue, so the fine is never added twice; a projected 100.00 at 2
  // percent gives 102, without interest.
  if (!vencido && taxas.Projetar) v = v + taxas.Multa * v / 100;
  return v;
}

namespace {

QString brancos(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }
// A text wider than the column is returned whole, since a negative count gives no blanks.
QString alinhado(const QString& texto, int largura) { return brancos(largura - int(texto.size())) + texto; }

}  // namespace

QStringList LinhasExtrato(const CabecalhoExtrato& c, const std::vector<TituloConta>& titulos,
                          const TaxasExtrato& taxas) {
  const QString linhaDupla = QStringLiteral("  ==============================================");
  const QString linhaSimples = QStringLiteral("  ----------------------------------------------");
  const QString data = QStringLiteral("dd/MM/yyyy");
  QStringList l;
  l << QStringLiteral(" ") << QStringLiteral(" ");
  const QString empresa = RotinasTexto::TirarAcento(c.Empresa);
  const QString endereco = RotinasTexto::TirarAcento(c.Endereco);
  // Centres the name in 46 columns after a one-column margin: 20 letters get 13 blanks. A longer
  // name gets none.
  l << QStringLiteral(" ") + brancos((46 - int(c.Empresa.size())) / 2) + empresa;
  l << QStringLiteral(" ") + brancos((46 - int(c.Endereco.size())) / 2) + endereco;
  l << linhaDupla << QStringLiteral("      Extrato de Contas Pendentes de Cliente    ") << linhaDupla;
  l << QStringLiteral("  Emissao : ") + c.Hoje.toString(data) + QStringLiteral("      Hora  : ") + c.Hora;
  l << QStringLiteral("  Cliente : ") + c.CodigoCliente + QLatin1Char(' ') + c.Cliente;
  // The period is read from the first and last titles, so the caller must pass them in order of
  // issue.
  const QString primeiro = titulos.empty() ? QString() : titulos.front().Emissao.toString(data);
  const QString ultimo = titulos.empty() ? QString() : titulos.back().Emissao.toString(data);
  l << QStringLiteral("  Periodo:") + primeiro + QStringLiteral("    a    ") + ultimo;
  l << linhaDupla << QStringLiteral("    Nota           Emissao    Venct.     Valor  ") << linhaDupla;
  double soma = 0;
  for (const TituloConta& t : titulos) {
    const double valor = ValorExtrato(t, taxas, c.Hoje);
    // The sum takes the computed value, not the formatted text of the row.
    soma += valor;
    const QString v = RotinasNumero::TextoAgrupado(valor, c.Decimais, 8);
    // The parts fill the 48 columns exactly: 2 + 19 + 1 + 8 + 1 + 8 + 1 + 8. Widening one means
    // narrowing another.
    l << QStringLiteral("  ") + ColunasTexto::Esquerda(t.Documento, 19, ColunasTexto::Conteudo::Inteiro) + QLatin1Char(' ') +
             t.Emissao.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') +
             t.Vencimento.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') + alinhado(v, 8);
  }
  l << linhaSimples;
  l << QStringLiteral("  Saldo Devedor...............: ") +
           alinhado(RotinasNumero::TextoAgrupado(soma, c.Decimais, 10), 10);
  // Limit and available credit are printed as received; they are not recalculated from the sum
  // above.
  l << QStringLiteral("  Limite de Credito...........: ") + alinhado(c.LimiteCredito, 10);
  l << QStringLiteral("                              --------------");
  l << QStringLiteral("  Limite Disponivel...........: ") + alinhado(c.SaldoDisponivel, 10);
  l << linhaSimples;
  for (int i = 0; i < 11; ++i) l << QString();
  // A document number is never cut: a row it widens past the 48 columns
  // breaks under its margin, the amount against the paper's right edge.
  return ColunasTexto::CaberNaLargura(l, 48);
}

std::vector<FolhaCarne> FolhasCarne(int titulos) {
  std::vector<FolhaCarne> folhas;
  // Five titles give (0,1), (2,3) and (4,-1); none gives no leaves.
  for (int i = 0; i < titulos; i += 2) folhas.push_back({i, i + 1 < titulos ? i + 1 : -1});
  return folhas;
}

