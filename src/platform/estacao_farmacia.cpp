#include "platform/estacao_farmacia.h"

#include <QCryptographicHash>

QString PegaSolicitacao(const QString& cnpj, const QString& cpf, const QString& crm, const QString& ufCrm,
                        const QString& data) {
  const QByteArray texto = QStringList{cnpj, cpf, crm, ufCrm, data}.join(QLatin1Char('|')).toUtf8();
  return QStringLiteral("VARNEL-") +
         QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toHex().toUpper());
}
