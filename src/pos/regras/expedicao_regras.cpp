/*
 * Decides which item row takes a checked quantity, turns a typed number into search texts,
 * classifies references, and lays out the delivery and custody notes for a 62-column roll. The
 * functions keep no state between calls: each works from its arguments and returns a new value.
 * Both notes follow one path: a shared heading, a column table closed by rules, totals, and a
 * shared signature block, all appended to one list. That list is fitted to the paper width as the
 * last step, because several lines are joined without measuring them.
 */
#include "pos/regras/expedicao_regras.h"

#include <cmath>

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

TResultadoConferencia ConferirItemExpedicao(const std::vector<TLinhaConferencia>& linhas, int atual,
                                            double quantidade) {
  TResultadoConferencia r;
  // An index outside the list returns the default result, with row -1 and the already-dispatched
  // status, so callers must test the row before using it.
  if (atual < 0 || atual >= int(linhas.size())) return r;
  const double inteira = std::trunc(quantidade);
  r.Linha = atual;
  // The search starts at the current row and never looks back. With rows of one product at 5
  // sold/5 delivered and 10 sold/4 delivered, checking 6 from the first row skips it (0
  // outstanding) and settles on the second (6 outstanding), which becomes complete at 10.
  for (int i = atual; i < int(linhas.size()); ++i) {
    const TLinhaConferencia& l = linhas[size_t(i)];
    if (l.Codigo == linhas[size_t(atual)].Codigo && l.Qtde - l.Entregue >= inteira) {
      r.Linha = i;
      break;
    }
  }
  const TLinhaConferencia& escolhida = linhas[size_t(r.Linha)];
  // Set before the refusals below, so a refused check still reports the row's unchanged delivered
  // quantity.
  r.Entregue = escolhida.Entregue;
  // The status is still the default here, which is how a fully delivered row is reported as
  // already dispatched.
  if (escolhida.Qtde == escolhida.Entregue) return r;
  if (quantidade > escolhida.Qtde - escolhida.Entregue) {
    r.Situacao = SituacaoConferencia::MaiorQueDevido;
    return r;
  }
  r.Situacao = SituacaoConferencia::Entregue;
  r.Entregue += quantidade;
  r.Completo = r.Entregue == escolhida.Qtde;
  return r;
}

// Text containing "VN" is searched as typed, apart from trimming. Otherwise the number is
// zero-filled to eight digits and given a prefix: "123/24" becomes "VN-00000123/24", or
// "EX-00000123/24" when just dispatch documents are captured. Numbers longer than eight digits are
// not shortened.
TBuscaCapturaExpedicao PlanoBuscaCaptura(const QString& digitado, bool soRomaneio, const QString& numeroCaixa,
                                         const QString& ano) {
  TBuscaCapturaExpedicao b;
  const QString t = digitado.trimmed();
  const bool temVn = t.contains(QLatin1String("VN")), temBarra = t.contains(QLatin1Char('/'));
  const QString prefixo = soRomaneio ? QStringLiteral("EX-") : QStringLiteral("VN-");
  b.Texto = t;
  if (!temVn && temBarra) {
    const qsizetype p = t.indexOf(QLatin1Char('/'));
    // The text is split at the first slash, and at most two characters after it are kept.
    b.Texto = prefixo + t.left(p).rightJustified(8, QLatin1Char('0')) + QLatin1Char('/') + t.mid(p + 1, 2);
    // A dispatch document typed with its year is looked up by that number.
    if (soRomaneio) b.PendenteInicio = b.Texto;
  } else if (!temVn) {
    // Without a slash the year is unknown, so pending documents are searched by the beginning of
    // their number. Typing "123" with year "24" and a blank register number gives "EX-00000123"
    // for that search and "VN-00000123/24" for the direct one; a register number of "05" would end
    // it in "/05" instead.
    const QString oito = t.rightJustified(8, QLatin1Char('0'));
    b.PendenteInicio = QStringLiteral("EX-") + oito;
    b.Texto = prefixo + oito + QLatin1Char('/') + (numeroCaixa.trimmed().isEmpty() ? ano : numeroCaixa.trimmed());
  }
  b.PorPlacaENumero = !soRomaneio;
  return b;
}

QString ReferenciaCapturaExpedicao(const QString& placa, const QString& numero) {
  return placa.contains(QLatin1String("DV")) ? numero : placa;
}

bool ReferenciaDeCustodia(const QString& referencia) {
  // The empty test comes first because an empty text contains neither mark and would otherwise
  // count as custody. The marks are matched anywhere in the text, with case respected.
  return !referencia.isEmpty() && !referencia.contains(QLatin1String("VN")) &&
         !referencia.contains(QLatin1String("OR"));
}

bool ItemDeTroca(const QString& detalhada) { return detalhada.contains(QLatin1String("[Troca]")); }

// --- raw notes --------------------------------------------------------------------------

namespace {

constexpr int kLarguraBobinaExpedicao = 62;

// Applied before the text is wrapped or centred, so the widths are counted on the characters that
// will be printed.
QString simplesBobinaExpedicao(const QString& texto) {
  return RotinasTexto::TiraEspacos(RotinasTexto::TirarAcento(texto));
}

// Printed in its plain form, centred; a longer text on several centred lines.
void centroSimplesBobinaExpedicao(QStringList& l, const QString& texto) {
  l << ColunasTexto::Centradas(simplesBobinaExpedicao(texto), kLarguraBobinaExpedicao);
}

// A value after its caption: plain, on lines of `largura` under the caption
// until all of it is printed, `depois` after its last line.
void campoBobinaExpedicao(QStringList& l, const QString& rotulo, const QString& texto, int largura,
                          const QString& depois = QString()) {
  l << ColunasTexto::Rotulado(rotulo, simplesBobinaExpedicao(texto), largura, depois);
}

using ColunasTexto::Coluna;
Coluna valorExpedicao(const QString& t, int w) { return {t, w, Qt::AlignRight, ColunasTexto::Conteudo::Inteiro}; }
Coluna unidadeExpedicao(const QString& t) { return {t, 3, Qt::AlignLeft, ColunasTexto::Conteudo::Inteiro}; }

// 61 dashes match both tables, separators included: 12+33+3+10 plus 3 bars on the delivery note,
// and 12+26+3+8+8 plus 4 bars on the custody note. Changing a column width means changing this
// rule and the table's caption line too.
const QString kReguaBobinaExpedicao = QString(61, QLatin1Char('-'));

void cabecalhoBobinaExpedicao(QStringList& l, const TNotaBobinaExpedicao& n, const QString& titulo,
                              const QString& rotuloCliente) {
  l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  for (const QString& t : {n.Empresa, n.Endereco1, n.Endereco2}) centroSimplesBobinaExpedicao(l, t);
  l << QStringLiteral(" ");
  // The title goes through the plain centring, which keeps its accents and cuts it to one line,
  // unlike the company texts above.
  l << CentroBobinaExpedicao(titulo + n.Numero);
  l << kReguaBobinaExpedicao;
  // The nine-character caption and 53 columns of text fill the 62 of the paper. The city gets 45
  // so that the state fits after it on the same line.
  campoBobinaExpedicao(l, rotuloCliente, n.Cliente, 53);
  campoBobinaExpedicao(l, QStringLiteral("Endereco:"), n.Endereco, 53, QLatin1Char(' ') + n.NumeroEndereco);
  campoBobinaExpedicao(l, QStringLiteral("Compleme:"), n.Referencia, 53);
  campoBobinaExpedicao(l, QStringLiteral("Bairro  :"), n.Bairro, 53);
  campoBobinaExpedicao(l, QStringLiteral("Cidade  :"), n.Cidade, 45, QStringLiteral(" UF:") + n.Uf);
  campoBobinaExpedicao(l, QStringLiteral("Contato :"), n.Apelido, 53);
  campoBobinaExpedicao(l, QStringLiteral("Telefone:"), n.FoneComercial + QLatin1Char('/') + n.FoneResidencial, 53);
  l << QStringLiteral("Venda   :") + n.Venda + QStringLiteral("  Data Hora:") + n.DataHora;
}

// `brancos` is the room left for signing above the dashes; the eleven empty lines after the
// captions end the note.
void assinaturaBobinaExpedicao(QStringList& l, int brancos) {
  for (int i = 0; i < brancos; ++i) l << QString();
  l << QStringLiteral("------------------ ------------------  ---------------------");
  l << QStringLiteral("   Despachante         Motorista       ( Cliente - Recebido )");
  for (int i = 0; i < 11; ++i) l << QString();
}

}  // namespace

QString CentroBobinaExpedicao(const QString& texto) {
  // Cutting comes before the padding is computed, so the number of spaces cannot turn negative.
  // The division drops the remainder: a 9-character text gets 26 leading spaces, and nothing is
  // added on its right.
  const QString cortado = ColunasTexto::Cortar(texto, kLarguraBobinaExpedicao, ColunasTexto::Conteudo::Texto);
  return QString((kLarguraBobinaExpedicao - int(cortado.size())) / 2, QLatin1Char(' ')) + cortado;
}

QStringList BobinaExpedicao(const TNotaBobinaExpedicao& n) {
  QStringList l;
  cabecalhoBobinaExpedicao(l, n, QStringLiteral("Expedição Numero:"), QStringLiteral("Cliente :"));
  l << kReguaBobinaExpedicao << QStringLiteral("   Codigo   |          Descricao              |Und|   Qtde   ")
    << kReguaBobinaExpedicao;
  // The quantity is printed from the row's ready display text; the custody note works from the
  // numeric fields instead.
  for (const auto& i : n.Linhas)
    l << ColunasTexto::LinhasColunas({valorExpedicao(i.Codigo, 12), Coluna{i.Descricao, 33}, unidadeExpedicao(i.Unidade),
                                      valorExpedicao(i.Qtde, 10)},
                                     QStringLiteral("|"));
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total de Itens: ") + RotinasNumero::TextoAgrupado(n.TotalItens, 2, 15);
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total da Venda: ") + RotinasNumero::TextoAgrupado(n.TotalVenda, n.Decimais, 15);
  l << kReguaBobinaExpedicao << QStringLiteral("Forma de Pagamento");
  // One line for each payment, in the order given. The padding to 8 lines up short amounts and
  // leaves longer ones whole.
  for (const auto& [forma, valor] : n.Pagamentos)
    l << QStringLiteral("  Em ") + simplesBobinaExpedicao(forma) + QLatin1Char(' ') + n.Moeda + QLatin1Char(':') +
             RotinasNumero::TextoAgrupado(valor, n.Decimais, 15).rightJustified(8);
  assinaturaBobinaExpedicao(l, 4);
  // Lines such as the sale with its date, the totals and the payments were joined without a limit,
  // so the width is enforced here over the whole note.
  return ColunasTexto::CaberNaLargura(l, kLarguraBobinaExpedicao);
}

// Shares the heading and signature block with the delivery note, but prints no sale total or
// payments.
QStringList BobinaCustodia(const TNotaBobinaExpedicao& n) {
  QStringList l;
  cabecalhoBobinaExpedicao(l, n, QStringLiteral("Custódia Numero:"), QStringLiteral("Cliente:"));
  l << kReguaBobinaExpedicao << QStringLiteral("   Codigo   |        Descricao         |Und|Entregue|Custodia")
    << kReguaBobinaExpedicao;
  // What stays in custody is not stored: it is the quantity sold less the quantity delivered, so
  // 10 sold and 4 delivered print 4 and 6.
  for (const auto& i : n.Linhas)
    l << ColunasTexto::LinhasColunas(
        {valorExpedicao(i.Codigo, 12), Coluna{i.Descricao, 26}, unidadeExpedicao(i.Unidade),
         valorExpedicao(RotinasNumero::TextoGeral(i.Entregue), 8),
         valorExpedicao(RotinasNumero::TextoAgrupado(i.Vendido - i.Entregue, 0, 15), 8)},
        QStringLiteral("|"));
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total de Itens: ") + RotinasNumero::TextoAgrupado(n.TotalItens, n.Decimais, 15);
  assinaturaBobinaExpedicao(l, 5);
  return ColunasTexto::CaberNaLargura(l, kLarguraBobinaExpedicao);
}
