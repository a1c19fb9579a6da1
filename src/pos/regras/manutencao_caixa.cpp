/*
 * Computes the figures and texts behind the cashier's dialogs: exchange values, charged glass
 * areas with their cut list, and sale number presets. Nothing is kept between calls. The rule read
 * by RegraVidro is handed to CalcularVidro, while ListaCorteVidro prints the areas and totals
 * already held in the pieces without working them out again.
 */
#include "pos/regras/manutencao_caixa.h"

#include <cmath>

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Whole cents keep binary noise out of comparisons: 0.1 + 0.2 and 0.3 both become 30.
qint64 centavosManutencao(double v) { return std::llround(v * 100.0); }

QString numeroVidro(double v, int decimais) { return RotinasNumero::TextoSimples(v, decimais); }

// Fills on the left only; a text of 79 characters or more gets no blanks and is not cut.
QString centradoVidro(const QString& texto) {
  return QString(std::max<qsizetype>(0, (79 - texto.size()) / 2), QLatin1Char(' ')) + texto;
}

}  // namespace

// For 3 x 1.999 with 0.111 off per unit, 5.997 is cut to 5.99, then 5.99 - 0.333 = 5.657 is cut to
// 5.65.
double TotalItemTroca(double preco, double qtde, double descontoUnitario) {
  const double bruto = RotinasNumero::TruncarDecimais(2, preco * qtde);
  return RotinasNumero::TruncarDecimais(2, bruto - qtde * descontoUnitario);
}

bool TrocaDentroDoVendido(double totalTroca, double totalVendido) {
  return centavosManutencao(totalTroca) <= centavosManutencao(totalVendido);
}

ArredondamentoVidro RegraVidro(const QString& extra3) {
  const QString r = extra3.trimmed();
  if (r == QLatin1String("10")) return ArredondamentoVidro::Decimo;
  if (r == QLatin1String("5") || r == QLatin1String("05")) return ArredondamentoVidro::MeioDecimo;
  return ArredondamentoVidro::Nenhum;
}

double ArredondaMedidaVidro(ArredondamentoVidro regra, double medida) {
  switch (regra) {
    case ArredondamentoVidro::Decimo:
      return RotinasNumero::ArredondaDecimo(medida);
    case ArredondamentoVidro::MeioDecimo:
      return RotinasNumero::ArredondaMeioDecimo(medida);
    case ArredondamentoVidro::Nenhum:
      break;
  }
  return medida;
}

AreaVidro CalcularVidro(ArredondamentoVidro regra, double altura, double largura, double qtde, double unitario) {
  AreaVidro a;
  // Taken from the raw measures before any rounding, so the rule changes the charged area and
  // never the area to cut.
  a.Cortar = largura * altura * qtde;
  const double l = ArredondaMedidaVidro(regra, largura);
  // The band just under a standard sheet's height is charged as the sheet.
  const bool faixa = regra != ArredondamentoVidro::Nenhum && altura > 1.91 && altura < 2.20;
  const double h = faixa ? 2.20 : ArredondaMedidaVidro(regra, altura);
  a.Cobrar = l * h * qtde;
  a.Base = l * h * unitario;
  return a;
}

double MedidaCentroVidro(ArredondamentoVidro regra, double medida) { return ArredondaMedidaVidro(regra, medida); }

QString TextoPecaVidro(const PecaVidro& p) {
  return p.Descricao + QStringLiteral(" [Q=") + RotinasNumero::TextoGeral(p.Qtde) + QStringLiteral(" A=") +
         numeroVidro(p.Altura, 3) + QStringLiteral(" L=") + numeroVidro(p.Largura, 3) + QLatin1Char(']');
}

QStringList ListaCorteVidro(const QString& empresa, const QString& entrega, const std::vector<PecaVidro>& pecas,
                            int decimais) {
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
  const QString nome = ColunasTexto::Cortar(RotinasTexto::TirarAcento(empresa).trimmed(), 79, ColunasTexto::Conteudo::Texto);
  // The control character is added after centring, so it does not shift the name by a column.
  l << QChar(0x0F) + centradoVidro(nome) << QStringLiteral(" ") << centradoVidro(QStringLiteral("Medicoes para Corte"))
    << QStringLiteral(" ") << QStringLiteral("Previsao Entrega:") + entrega << QStringLiteral(" ")
    << QStringLiteral("  Qtde  |            Descricao              | Altura | Largura | Metro | Total ")
    << QStringLiteral(" ");
  // The right-aligned figures are padded but never cut, so a wider number pushes the rest of its
  // row to the right.
  for (const PecaVidro& p : pecas)
    l << RotinasNumero::TextoGeral(p.Qtde).rightJustified(8) + QLatin1Char('|') +
             ColunasTexto::Esquerda(p.Descricao, 35, ColunasTexto::Conteudo::Texto) + QLatin1Char('|') +
             numeroVidro(p.Altura, 3).rightJustified(6) + QStringLiteral(" | ") +
             numeroVidro(p.Largura, 3).rightJustified(6) + QLatin1Char('|') +
             numeroVidro(p.Cobrar, decimais).rightJustified(7) + QLatin1Char('|') +
             numeroVidro(p.Total, decimais).rightJustified(7);
  l << QStringLiteral(" ");
  for (int i = 0; i < 10; ++i) l << QString();
  return l;
}

QString NumeroInicialEstorno(const QString& numeroCaixa, int ano) {
  // The padding matters for years such as 2005: 5 becomes "05", giving "VN-00000000/05".
  const QString sufixo = numeroCaixa.trimmed().isEmpty() ? QString::number(ano % 100).rightJustified(2, QLatin1Char('0'))
                                                          : numeroCaixa.trimmed();
  return QStringLiteral("VN-00000000/") + sufixo;
}

QString NumeroInicialReimpressao(const QString& numeroCaixa, int ano) {
  // Drops exactly the three characters of "VN-", so the two must change together; VendaReimpressao
  // puts the prefix back.
  return NumeroInicialEstorno(numeroCaixa, ano).mid(3);
}

QString VendaReimpressao(const QString& digitado) { return QStringLiteral("VN-") + digitado.trimmed(); }

QString DetalhadaUniao(const QString& detalhada, const QString& cupom) {
  const QString c = cupom.trimmed();
  // `toLongLong` returns 0 for text that is not a whole number, so such a coupon is left out just
  // like "000000".
  if (c.isEmpty() || c.toLongLong() == 0) return detalhada;
  return detalhada + QStringLiteral(" Cupom Fiscal = ") + c;
}
