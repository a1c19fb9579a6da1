/*
 * Reads and writes the cheque positions of the bank register and looks up the bank name of an
 * account. NomesColunasCheque builds both the select and the update, so entry i of TColunasCheque
 * goes with the i-th name in either direction. An empty entry stands for NULL.
 */
#include "printing/dados/cheque_dados.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

std::vector<TBancoCheque> LerBancosCheque(TConexao& rede) {
  QStringList colunas;
  for (const char* n : NomesColunasCheque()) colunas << QLatin1String(n);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,descricao,atualizado,") + colunas.join(QLatin1Char(',')) +
           QStringLiteral(" from banco order by descricao"));
  q.Open();
  std::vector<TBancoCheque> bancos;
  for (; !q.Eof(); q.Next()) {
    TBancoCheque b;
    b.Recno = q.Fields(0).AsInteger();
    b.Descricao = q.Fields(1).AsString();
    b.Atualizado = q.Fields(2).IsNull() ? QDateTime() : q.Fields(2).Value().toDateTime();
    for (int i = 0; i < kColunasCheque; ++i) {
      // The first three fields are recno, descricao and atualizado, so position i is read from
      // field 3 + i: position 0 from field 3.
      const TCampo f = q.Fields(3 + i);
      if (!f.IsNull()) b.Colunas[size_t(i)] = int(f.AsInteger());
    }
    bancos.push_back(std::move(b));
  }
  return bancos;
}

std::optional<QString> BancoDaConta(TConexao& rede, const QString& conta) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select nomebanco from conta where clienteconta=:c limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = conta;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsString().trimmed();
}

QDateTime GravarPosicoesCheque(qint64 recno, const TColunasCheque& colunas, bool carimbar) {
  QStringList sets;
  for (const char* n : NomesColunasCheque()) sets << QLatin1String(n) + QStringLiteral("=:") + QLatin1String(n);
  // Taken once outside the lambda, so a repeated run would store the same time; it is returned
  // even when carimbar is false and nothing is stamped.
  const QDateTime agora = QDateTime::currentDateTime();
  if (carimbar) sets << QStringLiteral("Atualizado=:atualizado");
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update banco set ") + sets.join(QLatin1Char(',')) + QStringLiteral(" where recno=:recno"));
    for (int i = 0; i < kColunasCheque; ++i) {
      const auto& v = colunas[size_t(i)];
      // An empty position sets the column to NULL instead of keeping its old value.
      q.ParamByName(QLatin1String(NomesColunasCheque()[size_t(i)])) = v ? QVariant(*v) : QVariant();
    }
    if (carimbar) q.ParamByName(QStringLiteral("atualizado")) = agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    q.ParamByName(QStringLiteral("recno")) = recno;
    escrita.Executar(q);
    return agora;
  });
}
