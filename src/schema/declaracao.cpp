#include "schema/declaracao.h"

#include "shared/proceda.h"

bool DeclararTabela(const QString& classe, const QString& tabela, const ColunaDeclarada* colunas, size_t quantidade) {
  TFormProceda& p = *FormProceda;
  for (size_t i = 0; i < quantidade; ++i)
    p.DefineCampo(QString::fromLatin1(colunas[i].nome), QString::fromLatin1(colunas[i].tipo),
                  QString::fromLatin1(colunas[i].tamanho));
  return p.AtualizaEstrutura(classe, tabela);
}

bool SemearTabela(const QString& tabela, const QString& coluna, const QString& inicio,
                  const QList<QStringList>& linhas) {
  if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) return false;
  for (const QStringList& valores : linhas) {
    QStringList literais;
    for (const QString& v : valores) literais << TextoSql(v);
    ExecutaSqlSemReplicacao(inicio + QLatin1Char('(') + literais.join(QLatin1Char(',')) + QLatin1Char(')'));
  }
  return true;
}
