/*
 * Reads one fixed-column price line into a medicine record and works out the code for a new
 * product. The position from PosicaoAliquotaAbcFarma goes into LerLinhaAbcFarma, and Completa must
 * be checked before the other fields are used, because they are filled in even for a short line.
 */
#include "verticals/regras/importacao_abcfarma.h"

#include <algorithm>

namespace {

// Layout positions start at 1 and mid counts from 0. Beyond the end of the line mid gives an empty
// text.
QString abcFarmaCampo(const QString& linha, int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho); }

bool abcFarmaSoDigitos(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (QChar c : texto)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

// 0 means no price group, and LerLinhaAbcFarma then leaves Completa false.
int PosicaoAliquotaAbcFarma(int aliquota) {
  switch (aliquota) {
    case 19: return 400;
    case 18: return 137;
    case 17: return 170;
    case 12: return 203;
    default: return 0;
  }
}

double PrecoAbcFarma(const QString& onzeDigitos) {
  const QString texto = onzeDigitos.left(9) + QLatin1Char('.') + onzeDigitos.mid(9, 2);
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  // A cut field could still parse as a smaller price, so exactly 11 characters are required.
  return ok && onzeDigitos.size() == 11 ? v : 0;
}

// Price B starts at P + 22 and is 11 long, so it ends at P + 32.
int TamanhoLinhaAbcFarma(int posicaoGrupo) { return std::max(398, posicaoGrupo + 32); }

QString TextoLinhasRecusadasAbcFarma(const QList<int>& linhas, int tamanho) {
  if (linhas.isEmpty()) return {};
  QStringList numeros;
  for (int n : linhas.mid(0, 10)) numeros << QString::number(n);
  return QString::number(linhas.size()) + QStringLiteral(" linha(s) recusada(s) por ter(em) menos de ") +
         QString::number(tamanho) + QStringLiteral(" caracteres (linha cortada, fora do layout): linha ") +
         numeros.join(QStringLiteral(", ")) + (linhas.size() > 10 ? QStringLiteral(" ...") : QString()) +
         QStringLiteral(". Nenhum produto dessas linhas foi alterado.");
}

TMedicamentoAbcFarma LerLinhaAbcFarma(const QString& linha, int p) {
  TMedicamentoAbcFarma m;
  m.Completa = p > 0 && linha.size() >= TamanhoLinhaAbcFarma(p);
  m.Codigo = abcFarmaCampo(linha, 1, 9).trimmed();
  m.Barra = abcFarmaCampo(linha, 253, 13).trimmed();
  m.Descricao = (abcFarmaCampo(linha, 47, 44).trimmed() + QLatin1Char(' ') + abcFarmaCampo(linha, 270, 129).trimmed() +
                 QLatin1Char(' ') + abcFarmaCampo(linha, 92, 45).trimmed())
                    .trimmed();
  const double a = PrecoAbcFarma(abcFarmaCampo(linha, p, 11));
  m.Custo = PrecoAbcFarma(abcFarmaCampo(linha, p + 11, 11));
  const double b = PrecoAbcFarma(abcFarmaCampo(linha, p + 22, 11));
  m.Venda = b > 0 ? b : a;
  return m;
}

QString ProximoCodigoProduto(const QStringList& codigos, const std::function<bool(const QString&)>& existe) {
  const auto cinco = [](qint64 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); };
  if (codigos.isEmpty()) return cinco(1);
  const QString ultimo = codigos.last();
  const qint64 n = ultimo.toLongLong() + 1;
  const int largura = int(ultimo.size());
  // The walk goes backwards and ends at the first all-digit code it meets: after "00012" and
  // "00015" the candidate is "00016".
  for (qsizetype i = codigos.size() - 1; i >= 0 && i >= codigos.size() - 100; --i) {
    if (!abcFarmaSoDigitos(codigos[i])) continue;
    const QString candidato = QStringLiteral("%1").arg(codigos[i].toLongLong() + 1, largura, 10, QLatin1Char('0'));
    return existe(candidato) ? cinco(n) : cinco(candidato.toLongLong());
  }
  return cinco(n);
}
