#include "nfe/regras/nfe_emissao_regras.h"

#include <QStringList>
#include <cmath>

namespace NfeEmissao {

QString TabelaDoDocumento(const QString& numero) {
  return numero.contains(QLatin1String("OS")) ? QStringLiteral("os") : QStringLiteral("venda");
}

bool DocumentoDeImportacao(const QString& numero) {
  static const QStringList prefixos{QStringLiteral("CP"), QStringLiteral("CC"), QStringLiteral("DF")};
  return prefixos.contains(numero.left(2));
}

bool DestinatarioFornecedor(const QString& numero) {
  static const QStringList prefixos{QStringLiteral("FR"), QStringLiteral("DF"), QStringLiteral("CP"),
                                    QStringLiteral("EI"), QStringLiteral("CC")};
  return prefixos.contains(numero.left(2));
}

QString ClienteBase(const QString& fantasia) {
  const QString base = fantasia.trimmed();
  const qsizetype e = base.indexOf(QLatin1Char('&'));
  if (e < 0) return base;
  return base.left(e) + QLatin1Char('%') + base.mid(e + 1, 200);
}

bool CfopDeExportacao(const QString& cfop) { return cfop.startsWith(QLatin1Char('7')); }

double QuantidadeVolumes(double quantidade) { return std::trunc(quantidade); }

}  // namespace NfeEmissao
