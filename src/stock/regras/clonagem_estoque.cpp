/*
 * Works out clone codes and copy lists from plain values, keeping list order.
 */
#include "stock/regras/clonagem_estoque.h"

#include "shared/rotinas_numero.h"

namespace RegrasClonagemEstoque {

QStringList CodigosClone(const QString& digitado, qint64 quantidade) {
  const QString codigo = digitado.trimmed();
  const qint64 numero = RotinasNumero::TextoParaInteiro(codigo);
  QStringList r;
  if (quantidade == 1) {
    // "007" reads as 7 and is padded back to "007"; "AB" keeps its text.
    r << (numero > 0 ? RotinasNumero::ZerosEsquerda(numero, int(codigo.size())) : codigo);
    return r;
  }
  // "0098" with three clones gives 0098, 0099 and 0100.
  for (qint64 i = 1; i <= quantidade; ++i) r << RotinasNumero::ZerosEsquerda(numero + i - 1, int(codigo.size()));
  return r;
}

std::vector<qint64> ProdutosParaCopiar(const std::vector<std::pair<qint64, QString>>& lista,
                                       const QSet<QString>& existentes) {
  std::vector<qint64> r;
  // Starting from the existing codes lets one lookup reject both those and repeats.
  QSet<QString> vistos = existentes;
  for (const auto& [recno, codigo] : lista) {
    const QString chave = codigo.trimmed().toUpper();
    if (vistos.contains(chave)) continue;
    vistos.insert(chave);
    r.push_back(recno);
  }
  return r;
}

}  // namespace RegrasClonagemEstoque
