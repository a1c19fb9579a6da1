#include "schema/declaracao.h"

#include "shared/proceda.h"

bool DeclararTabela(const QString& classe, const QString& tabela, const ColunaDeclarada* colunas, size_t quantidade) {
  TFormProceda& p = *FormProceda;
  for (size_t i = 0; i < quantidade; ++i)
    p.DefineCampo(QString::fromLatin1(colunas[i].nome), QString::fromLatin1(colunas[i].tipo),
                  QString::fromLatin1(colunas[i].tamanho));
  return p.AtualizaEstrutura(classe, tabela);
}

bool SemearSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos) {
  if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) return false;
  for (const QString& c : comandos) ExecutaSqlSemReplicacao(c);
  return true;
}

bool SemearLocalSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos) {
  if (!FormProceda->TabelaVazia(tabela, QStringLiteral("Local"), coluna)) return false;
  for (const QString& c : comandos) ExecutaSqlLocal(c);
  return true;
}

void AlargarColunasLocais(const QString& tabela) {
  ExecutaSqlLocal(QStringLiteral("alter table %1 CHANGE mva mva DOUBLE(16,7)").arg(tabela));
  ExecutaSqlLocal(QStringLiteral("alter table %1 CHANGE IcmsSubstituicao IcmsSubstituicao DOUBLE(16,7)").arg(tabela));
}
bool SemearTabela(const QString& tabela, const QString& coluna, const QString& inicio,
                  const QList<QStringList>& linhas) {
  QStringList comandos;
  for (const QStringList& valores : linhas) {
    QStringList literais;
    for (const QString& v : valores) literais << TextoSql(v);
    comandos << inicio + QLatin1Char('(') + literais.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  return SemearSeVazia(tabela, coluna, comandos);
}

void IndiceTabela(const QString& classe, const QString& tabela, const char* nome, const char* colunas) {
  FormProceda->CriarIndice(classe, tabela, QString::fromLatin1(nome), QString::fromLatin1(colunas));
}
