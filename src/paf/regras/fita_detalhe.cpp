/*
 * Scans the tape forward by line, finds each coupon and its item block, and reads the block into a
 * list of items and cancellations in printed order. The item reader also reports how many lines it
 * used, and the scan relies on that to stay aligned. Numbers are cut out as text first and
 * converted by one strict function, so a bad cut makes the item unreadable instead of giving a
 * wrong value.
 */
#include "paf/regras/fita_detalhe.h"

namespace {

// Both rules are searched with `contains`, so a longer run of hyphens matches too: a 48-hyphen
// line also ends an item block.
const QString kRegra48Fita(48, QLatin1Char('-'));
const QString kRegra18Fita(18, QLatin1Char('-'));

// A column outside the line gives a null character, which equals no mark, so short lines need no
// length check.
QChar colunaFita(const QString& linha, int coluna) {  // 1-based
  return coluna >= 1 && coluna <= linha.size() ? linha.at(coluna - 1) : QChar();
}

// An item line at `u`: the entry read (when it has a code and numbers) and
// whether the item took two lines.
struct TLeituraItemFita {
  // `DuasLinhas` holds even when nothing was read, since the caller steps by it. With `Lido` and
  // `Ilegivel` both false, the line was not an item.
  bool DuasLinhas = false, Lido = false, Ilegivel = false;
  TLancamentoFitaPaf Item;
};

TLeituraItemFita lerItemFita(const QStringList& linhas, int u) {
  TLeituraItemFita r;
  const QString& linha = linhas.at(u);
  const bool umaLinha = colunaFita(linha, 57) == QLatin1Char('G');
  // When both marks are present, the two-line reading wins.
  r.DuasLinhas = u + 1 < linhas.size() && colunaFita(linhas.at(u + 1), 48) == QLatin1Char('G');
  const QString trecho = linha.mid(4, 57);
  const int branco = trecho.indexOf(QLatin1Char(' '));
  const QString codigo = (branco < 0 ? trecho : trecho.left(branco)).trimmed();
  if (codigo.isEmpty() || (!umaLinha && !r.DuasLinhas)) return r;
  TLancamentoFitaPaf& i = r.Item;
  // Kept as three characters of text, the same width the cancellation reader takes.
  i.Numero = linha.left(3);
  i.Codigo = codigo;
  QString quantidade, unitario, total;
  if (r.DuasLinhas) {
    const QString& valores = linhas.at(u + 1);
    const int x = valores.indexOf(QLatin1Char('X')), g = valores.indexOf(QLatin1Char('G'));
    quantidade = QtRetorno2(valores);
    unitario = x < 0 ? QString() : valores.mid(x + 1, 10).trimmed();
    // Takes the nine characters that end one short of the G: with G at index 47, indexes 37 to 45.
    total = valores.mid(qMax(0, g - 10), 9).trimmed();
  } else {
    quantidade = QtRetorno(linha);
    const QString antes = linha.left(56);
    total = antes.mid(antes.lastIndexOf(QLatin1Char(' ')) + 1).trimmed();
  }
  // A missing X leaves the quantity and unit price empty, which fails here and marks the item
  // unreadable.
  if (!NumeroFitaPaf(quantidade, i.Quantidade) || !NumeroFitaPaf(total, i.Total) ||
      (r.DuasLinhas && !NumeroFitaPaf(unitario, i.Unitario))) {
    r.Ilegivel = true;
    return r;
  }
  // A quantity of zero leaves the unit price at zero (nothing divided by it).
  if (!r.DuasLinhas) i.Unitario = i.Quantidade != 0 ? i.Total / i.Quantidade : 0;
  r.Lido = true;
  return r;
}

// A cancellation line at `u` (either label): the item number after it.
bool cancelamentoFita(const QString& linha, QString& numero) {
  for (const QLatin1String rotulo : {QLatin1String("cancelamento de item:"), QLatin1String("cancelamento item:")}) {
    const int p = linha.indexOf(rotulo);
    if (p >= 0) {
      numero = linha.mid(p + rotulo.size(), 3);
      return true;
    }
  }
  return false;
}

}  // namespace

QString QtRetorno(const QString& linha) {
  QString quantidade;
  bool achou = false;
  // Runs to column 56 without stopping, so the last x wins: with 12x the result is 12.
  for (int c = 1; c <= 56; ++c)
    if (colunaFita(linha, c) == QLatin1Char('x')) {
      quantidade = linha.mid(c - 3, 2).trimmed();
      achou = true;
    }
  if (achou) return quantidade;
  int fimColuna = 0, inicioColuna = 0, contagem = 0;
  bool emBranco = false;
  // Walks left from the amount, counting a token each time text follows a blank. `fimColuna` ends
  // on the blank right of the second token, so the cut is that token's last two characters: for 12
  // UN 25,00 ending at column 56, UN is the first, 12 the second, and 12 is returned.
  for (int c = 56; c >= 1; --c) {
    const bool branco = colunaFita(linha, c).isSpace() || colunaFita(linha, c).isNull();
    if (branco) {
      emBranco = true;
    } else if (emBranco) {
      emBranco = false;
      if (++contagem == 2) {
        inicioColuna = c - 1;
        break;
      }
    }
    if (contagem == 1) fimColuna = c;
  }
  if (contagem < 2) return QString();
  return linha.mid(inicioColuna - 1, fimColuna - inicioColuna).trimmed();
}

QString QtRetorno2(const QString& linha) {
  const int x = linha.indexOf(QLatin1Char('X'));
  return x < 0 ? QString() : linha.mid(qMax(0, x - 8), 7).trimmed();
}

// `valor` is untouched when a character check fails. A point is refused, so 1.234,50 is not a
// number here, while 12,50 gives 12.5.
bool NumeroFitaPaf(const QString& texto, double& valor) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return false;
  int virgulas = 0, digitos = 0;
  for (int k = 0; k < t.size(); ++k) {
    const QChar ch = t.at(k);
    if (ch == QLatin1Char(',')) {
      ++virgulas;
    } else if (ch.isDigit()) {
      ++digitos;
    } else if (!(k == 0 && ch == QLatin1Char('-'))) {
      return false;
    }
  }
  if (virgulas > 1 || digitos == 0) return false;
  bool ok = false;
  valor = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok;
}

QList<TCupomFitaPaf> LerFitaDetalhePaf(const QStringList& linhas) {
  QList<TCupomFitaPaf> cupons;
  const int n = int(linhas.size());
  for (int i = 0; i < n; ++i) {
    const int p = linhas.at(i).indexOf(QLatin1String("COO:"));
    if (p < 0) continue;
    int regra = -1;
    for (const int d : {3, 4, 7, 8})
      if (i + d < n && linhas.at(i + d).contains(kRegra48Fita)) regra = i + d;
    // A COO line with no rule at the expected distances starts no coupon.
    if (regra < 0) continue;
    TCupomFitaPaf cupom;
    cupom.Linha = i;
    cupom.Coo = linhas.at(i).mid(p + 4, 6).trimmed();
    int u = regra + 1;
    // Without a closing rule the block runs to the end of the tape.
    while (u < n && !linhas.at(u).contains(kRegra18Fita)) {
      const TLeituraItemFita item = lerItemFita(linhas, u);
      if (item.Lido) cupom.Lancamentos << item.Item;
      if (item.Ilegivel) ++cupom.Ilegiveis;
      // An unreadable two-line item still moves two lines, or its values line would be taken for
      // the next item.
      u += item.DuasLinhas ? 2 : 1;
      QString numero;
      // Takes several cancellations in a row, each stored after the items printed before it.
      while (u < n && cancelamentoFita(linhas.at(u), numero)) {
        TLancamentoFitaPaf c;
        c.Cancelamento = true;
        c.Numero = numero;
        cupom.Lancamentos << c;
        ++u;
        if (u < n && linhas.at(u).contains(QLatin1String(" X "))) ++u;
      }
    }
    cupons << cupom;
  }
  return cupons;
}
