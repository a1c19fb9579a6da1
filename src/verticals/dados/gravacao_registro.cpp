#include "verticals/dados/gravacao_registro.h"

#include <QDate>
#include <QStringList>

#include "shared/escrita_rede.h"
#include "stock/dados/rotinas_movimento.h"

qint64 GravarRegistro(EscritaRede& escrita, const QString& tabela,
                      const std::vector<std::pair<QString, QVariant>>& campos, qint64 recno) {
  TRotinasMovimento m(escrita, QDate::currentDate(), QString());
  if (recno == 0) return m.Inserir(tabela, campos);
  QStringList sets;
  for (const auto& [nome, valor] : campos) sets << nome + QStringLiteral("=:") + nome;
  auto valores = campos;
  valores.emplace_back(QStringLiteral("recno_registro"), recno);
  m.Executar(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QLatin1Char(',')) +
                 QStringLiteral(" where recno=:recno_registro"),
             valores, TCarimboFiscal::Registros(tabela, {recno}));
  return recno;
}
