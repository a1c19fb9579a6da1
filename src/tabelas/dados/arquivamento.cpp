#include "tabelas/dados/arquivamento.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "tabelas/regras/arquivamento.h"

namespace {

QStringList colunasArquivo(TConexao& c, const QString& tabela) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  q.Open();
  return q.FieldNames();
}

}  // namespace

QString ColunasDeCopia(const QStringList& destino, const QStringList& origem) {
  QStringList lista;
  for (const QString& coluna : destino) {
    if (coluna.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
      lista << QStringLiteral("null");
    else if (origem.contains(coluna, Qt::CaseInsensitive))
      lista << coluna.toLower();
    else
      lista << QStringLiteral("''");
  }
  return lista.join(QLatin1Char(','));
}

std::vector<quint64> ExecutarArquivamento(EscritaRede& escrita, const TPlanoArquivo& plano) {
  TConexao& c = escrita.Conexao();
  std::vector<quint64> movidas;
  for (const TPassoArquivo& passo : plano.Passos) {
    const QString& condicao = passo.Condicao.isEmpty() ? plano.Condicao : passo.Condicao;
    // The rows chosen stay the same from the copy to the removal.
    TConsulta trava(&c);
    trava.SetSQL(QStringLiteral("select recno from ") + passo.Origem + QStringLiteral(" where ") + condicao +
                 QStringLiteral(" for update"));
    trava.Open();
    const QStringList destino = colunasArquivo(c, passo.Destino);
    const QString colunas = ColunasDeCopia(destino, colunasArquivo(c, passo.Origem));
    QStringList alvo;
    for (const QString& d : destino) alvo << d.toLower();
    const quint64 copiadas =
        escrita.Executar(QStringLiteral("insert into ") + passo.Destino + QStringLiteral(" (") + alvo.join(QLatin1Char(',')) +
                         QStringLiteral(") select ") + colunas + QStringLiteral(" from ") + passo.Origem +
                         QStringLiteral(" where ") + condicao);
    const quint64 removidas =
        escrita.Executar(QStringLiteral("delete from ") + passo.Origem + QStringLiteral(" where ") + condicao);
    if (copiadas != removidas)
      throw ErroBanco(passo.Origem + QStringLiteral(": ") + QString::number(copiadas) + QStringLiteral(" copiadas, ") +
                      QString::number(removidas) + QStringLiteral(" removidas"));
    movidas.push_back(copiadas);
  }
  return movidas;
}
