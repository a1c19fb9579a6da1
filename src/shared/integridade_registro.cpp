/*
 * Asks the server for the row only under the condition that its digest is missing or different, so
 * an empty result means an intact or absent row. The mark is set before the steps that can fail
 * and is taken back at the end.
 */
#include "shared/integridade_registro.h"

#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"

void VerificaIntegridadeRegistro(const QString& tabela, const QString&, qint64 recno, QString& marcador) {
  TFormProceda& p = *FormProceda;
  marcador.clear();
  if (!p.ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &p.VarnelLocal).trimmed().isEmpty())
    return;
  marcador = QStringLiteral("?");
  const QString t = tabela.trimmed().toLower();
  if (!TabelaComDigesto(t)) return;
  const QString identificacao =
      t == QLatin1String("estimgpaf")
          ? p.ValorSqlSeguro(QStringLiteral("select identificacaofiscal from configgrl limit 0,1"), &p.VarnelLocal)
          : QString();
  // The server compares: a row without a digest counts as altered.
  TConsulta q(&p.VarnelRede);
  // A null md5 is tested apart because a comparison with null selects nothing in SQL. For a table
  // without a join the second piece is empty.
  q.SetSQL(QStringLiteral("select %1.recno from %1%2 where %1.recno=:recno and (%1.md5 is null or %1.md5<>%3)")
               .arg(t, JuncaoDigesto(t), ExpressaoDigesto(t, identificacao)));
  q.ParamByName(QStringLiteral("recno")) = recno;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    // A row that cannot be tested is not vouched for.
    p.RegistrarEvento(QStringLiteral("Integridade Registro"), q.TextoFinal() + QStringLiteral("\r\n") + e.Mensagem);
    return;
  }
  if (q.Eof()) marcador.clear();
}
