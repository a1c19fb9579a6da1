/*
 * Turns rows already read by the caller into the lines of four text reports. The dispatch note is
 * laid out line by line in one function, the nozzle and table reports share one frame, and the DAV
 * list is bare rows. Totals are printed as received, never summed here, so they agree with the
 * items only if the caller's data does.
 */
#include "fiscal_printer/regras/relatorios_texto_ecf.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

constexpr int kLarguraRelatorioEcf = 48;

QString semAcentoEcf(const QString& texto) { return RotinasTexto::TirarAcento(texto); }

}  // namespace

QString CentralizarLinhaEcf(const QString& texto) {
  // The cut keeps the subtraction below from going under zero. A 15-character text gets (48 - 15)
  // / 2 = 16 blanks in front and none behind.
  const QString t = semAcentoEcf(texto).left(kLarguraRelatorioEcf);
  return QString((kLarguraRelatorioEcf - int(t.size())) / 2, QLatin1Char(' ')) + t;
}

QStringList LinhasNotaExpedicao(const TNotaExpedicao& n) {
  // Every amount on the note goes through here, so prices, payments and the total all follow the
  // note's own number of decimals.
  const auto valor = [&n](double v) { return RotinasNumero::TextoAgrupado(v, n.Decimais, 8); };
  const QString tracos(kLarguraRelatorioEcf, QLatin1Char('-'));
  QStringList l;
  for (int i = 0; i < 6; ++i) l << QStringLiteral(" ");
  l << CentralizarLinhaEcf(n.NomeEmpresa) << CentralizarLinhaEcf(n.Endereco1) << CentralizarLinhaEcf(n.Endereco2)
    << QStringLiteral(" ") << QString(14, QLatin1Char(' ')) + QStringLiteral("Nota para Expedicao")
    << QStringLiteral(" ") << tracos
    << QStringLiteral("Data    :") + n.Data + QStringLiteral("  Hora : ") + n.Hora
    << QStringLiteral("Vendedor:") + semAcentoEcf(n.Vendedor).trimmed().left(39)
    << QStringLiteral("Numero :") + n.Numero << QStringLiteral("Cliente:") + semAcentoEcf(n.Cliente).trimmed()
    << tracos << QStringLiteral("ITEM    CODIGO     P.UNIT     DESCRI.  ") + n.Moeda + QStringLiteral("  TOTAL")
    << tracos;
  // Each item takes two lines: the description alone, then its figures.
  for (const TItemNotaExpedicao& i : n.Itens) {
    l << semAcentoEcf(i.Descricao.left(52));
    // Quantity and code are cut and padded to 5 and 10 columns, but the unit is only padded to 3,
    // so a longer one pushes the amounts to the right. The price shown is net of the unit
    // discount: 10,00 less 1,00 prints 9,00.
    l << i.Qtde.left(5).rightJustified(5) + QLatin1Char(' ') + semAcentoEcf(i.Codigo).left(10).rightJustified(10) +
             QLatin1Char(' ') + semAcentoEcf(i.Unidade).leftJustified(3) + QLatin1Char(' ') +
             valor(i.PrecoVenda - i.VlDesconto) + QStringLiteral("   ") + valor(i.Total);
  }
  l << tracos;
  for (const TPagamentoNotaExpedicao& p : n.Pagamentos)
    l << QStringLiteral("  Em ") + semAcentoEcf(p.FormaPagamento) + QLatin1Char(' ') + n.Moeda + QLatin1Char(':') +
             valor(p.ValorPrevisto);
  l << QStringLiteral("   Total = ") + n.Moeda + QLatin1Char(':') + valor(n.Total);
  for (int i = 0; i < 9; ++i) l << QString();
  return l;
}

namespace {

// A titled list between blank lines, then blank, asterisks and blank; the
// framing alone when the list is empty.
QStringList molduraRelatorioEcf(const QString& titulo, const QStringList& linhas, int asteriscos) {
  QStringList l;
  // Two rows give eight lines, three before them and three after; no rows leave just the last
  // three.
  if (!linhas.isEmpty()) l << QStringLiteral(" ") << titulo << QStringLiteral(" ") << linhas;
  l << QStringLiteral(" ") << QString(asteriscos, QLatin1Char('*')) << QStringLiteral(" ");
  return l;
}

}  // namespace

QStringList LinhasEncerrantes(const QList<TBicoEncerrante>& bicos) {
  QStringList linhas;
  for (const TBicoEncerrante& b : bicos)
    linhas << QStringLiteral("Tanque:") + b.Tanque + QStringLiteral(" Bomba:") + b.BombaMecanica +
                  QStringLiteral(" Bico:") + b.Nome + QLatin1Char(' ') + b.Material + QStringLiteral("  EI:") +
                  b.EncerranteInicial + QStringLiteral(" EF:") + b.EncerranteFinal + QStringLiteral(" Vol.:") +
                  b.MarcaLitros;
  return molduraRelatorioEcf(
      QString(12, QLatin1Char(' ')) + QStringLiteral("CONTROLE DE ENCERRANTES") + QString(11, QLatin1Char(' ')), linhas,
      48);
}

QStringList LinhasMesasAbertas(const QList<TMesaAberta>& mesas) {
  QStringList linhas;
  for (const TMesaAberta& m : mesas)
    linhas << QStringLiteral("Mesa:") + m.Mesa + QStringLiteral(" Abertura:") + m.Abertura + QStringLiteral(" Valor:") +
                  m.Valor;
  // The title takes 16 + 15 + 15 = 46 columns, the same as the row of asterisks; change both
  // together.
  return molduraRelatorioEcf(
      QString(16, QLatin1Char(' ')) + QStringLiteral("MESAS EM ABERTO") + QString(15, QLatin1Char(' ')), linhas, 46);
}

QStringList LinhasDavsEmitidos(const QList<TDavEmitido>& davs) {
  // No frame is added here, so a day without DAVs gives an empty list, unlike the two reports
  // above, which still return their closing lines.
  QStringList l;
  for (const TDavEmitido& d : davs)
    l << d.NumeroPaf + QLatin1Char(' ') + d.Data + QStringLiteral(" DAV-OS     ") +
             RotinasNumero::TextoAgrupado(d.Total, 2, 15) + QLatin1Char(' ') + d.CupomFiscal + QLatin1Char(' ');
  return l;
}
