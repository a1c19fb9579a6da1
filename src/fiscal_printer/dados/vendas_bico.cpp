#include "fiscal_printer/dados/vendas_bico.h"

#include <QSet>
#include <QStringList>

#include "shared/texto_like.h"

namespace VendasBico {

QList<qint64> Pendentes(TConexao& rede, const QString& placa, bool travar) {
  const QString trava = travar ? QStringLiteral(" lock in share mode") : QString();
  TConsulta candidatas(&rede);
  candidatas.SetSQL(QStringLiteral("select recno,numero from venda where tipo=1 and data>='2010-05-01' and placa=:p "
                                   "and (cupomfiscal='' or cupomfiscal is null) order by recno") +
                    trava);
  candidatas.ParamByName(QStringLiteral("p")) = placa;
  candidatas.Open();
  QStringList numeros;
  QList<qint64> recnos;
  for (; !candidatas.Eof(); candidatas.Next()) {
    recnos << candidatas.Fields(0).AsInteger();
    numeros << candidatas.Fields(1).AsString();
  }
  // Their payments are looked up by the numbers' own prefixes (the index of
  // `documento` serves a constant prefix only).
  QSet<QString> pagas;
  for (qsizetype inicio = 0; inicio < numeros.size(); inicio += 200) {
    QStringList prefixos;
    for (const QString& n : numeros.mid(inicio, 200))
      prefixos << QStringLiteral("documento like ") + TextoSql(EscaparLike(n) + QLatin1Char('%'));
    const QString onde = prefixos.join(QStringLiteral(" or "));
    // A paid sale has its cash rows (also without a coupon) and maybe titles:
    // one statement, or one for each table under the lock (a union takes
    // none).
    const QString recpag = QStringLiteral("select documento from recpag where ") + onde,
                  caixa = QStringLiteral("select documento from caixa where ") + onde;
    const QStringList leituras = travar ? QStringList{recpag + trava, caixa + trava}
                                        : QStringList{recpag + QStringLiteral(" union all ") + caixa};
    for (const QString& leitura : leituras) {
      TConsulta titulos(&rede);
      titulos.SetSQL(leitura);
      titulos.Open();
      for (; !titulos.Eof(); titulos.Next()) {
        const QString documento = titulos.Fields(0).AsString();
        for (const QString& n : numeros.mid(inicio, 200))
          if (documento.startsWith(n, Qt::CaseInsensitive)) pagas.insert(n);
      }
    }
  }
  QList<qint64> pendentes;
  for (qsizetype i = 0; i < numeros.size(); ++i)
    if (!pagas.contains(numeros[i])) pendentes << recnos[i];
  return pendentes;
}

}  // namespace VendasBico
