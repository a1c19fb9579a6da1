/*
 * Reads lots, serials, addresses and invoice numbers for the movement screens, and writes the few
 * changes those screens hand over. Reads pass through abrir and writes through executar, which
 * chooses between the injected writer and the connection itself. Expedir is the one operation made
 * of several writes, and their order matters: the mark on the source document decides whether the
 * copies are made.
 */
#include "stock/dados/repasses_dados.h"

#include <QStringList>

#include "shared/escrita_rede.h"
#include "shared/texto_like.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/movimento_dados.h"

namespace {
TLoteLinha loteDoRepasse(const TConsulta& q) {
  TLoteLinha l;
  l.Recno = q.FieldByName("recno").AsInteger();
  l.Empresa = q.FieldByName("empresa").AsString();
  l.Codigo = q.FieldByName("codigo").AsString();
  l.Lote = q.FieldByName("lote").AsString();
  l.NumeroSerie = q.FieldByName("numeroserie").AsString();
  // The query's text lists the columns loteDoRepasse reads, so both change together. A null expiry
  // leaves Validade at its default instead of converting a null to a date.
  if (!q.FieldByName("validade").IsNull()) l.Validade = q.FieldByName("validade").AsDate();
  l.Saldo = q.FieldByName("saldo").AsFloat();
  return l;
}
const QString kColunasLoteRepasse = QStringLiteral("select recno,empresa,codigo,numeroserie,lote,validade,saldo from validade");
}  // namespace

TConsulta TRepassesDados::abrir(const QString& sql, const QMap<QString, QVariant>& valores) {
  return AbrirConsulta(m_conexao, sql, valores);
}

quint64 TRepassesDados::executar(const QString& sql, const QMap<QString, QVariant>& valores,
                                   const TCarimboFiscal& carimbo) {
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  // The parameters are bound on a local query only to obtain the final text; the writer receives
  // complete SQL with no values left to bind. The row count returned is what Expedir tests.
  return m_escrever ? m_escrever(q.TextoFinal(), carimbo) : ExecutarCarimbando(m_conexao, q.TextoFinal(), carimbo);
}

std::optional<QString> TRepassesDados::MaiorSerial() {
  TConsulta q = abrir(QStringLiteral("select codigobarra from seriecp order by codigobarra desc limit 0,1"), {});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName("codigobarra").AsString();
}

// A sort column cannot be bound as a parameter, so this fixed list decides which names may be
// concatenated into the order by. Case is ignored, so "Lote" passes as "lote".
bool TRepassesDados::ColunaDeLote(const QString& coluna) {
  static const QStringList colunas = {"recno", "empresa", "codigo", "numeroserie", "lote", "validade", "saldo"};
  return colunas.contains(coluna.toLower());
}

QList<TLoteLinha> TRepassesDados::Lotes(const FiltroLotes& f, const QString& ordem) {
  QStringList condicoes;
  QMap<QString, QVariant> valores;
  // Adds the condition and its value together, so a blank criterion leaves neither behind. For a
  // prefix search the text is escaped before the wildcard is added: "AB" is bound as "AB%", and
  // the final % stays the only intended wildcard.
  const auto criterio = [&](const QString& texto, const QString& condicao, const QString& nome, bool inicio) {
    if (texto.isEmpty()) return;
    condicoes << condicao;
    valores.insert(nome, inicio ? EscaparLike(texto) + QLatin1Char('%') : texto);
  };
  criterio(f.Empresa, QStringLiteral("Empresa=:e"), QStringLiteral("e"), false);
  criterio(f.Codigo, QStringLiteral("Codigo like :c"), QStringLiteral("c"), true);
  criterio(f.NumeroSerie, QStringLiteral("NumeroSerie like :s"), QStringLiteral("s"), true);
  criterio(f.Lote, QStringLiteral("Lote like :l"), QStringLiteral("l"), true);
  QString sql = kColunasLoteRepasse;
  if (!condicoes.isEmpty()) sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
  // A name outside the list, the empty one included, falls back to sorting by Codigo.
  sql += QStringLiteral(" order by ") + (ColunaDeLote(ordem) ? ordem : QStringLiteral("Codigo"));
  TConsulta q = abrir(sql, valores);
  QList<TLoteLinha> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas << loteDoRepasse(q);
  return linhas;
}

QList<TLoteLinha> TRepassesDados::LotesDaLinha(const QString& empresa, const QString& codigo, const QString& lote) {
  // Exact matches on all three keys, unlike the prefix search in Lotes, and with no order by, so
  // callers cannot count on the order of the rows.
  TConsulta q = abrir(kColunasLoteRepasse + QStringLiteral(" where Empresa=:e and Codigo=:c and Lote=:l"),
                      {{"e", empresa}, {"c", codigo}, {"l", lote}});
  QList<TLoteLinha> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas << loteDoRepasse(q);
  return linhas;
}

void TRepassesDados::ExcluirLote(qint64 recno) {
  executar(QStringLiteral("delete from validade where recno=:r"), {{"r", recno}});
}

std::optional<QString> TRepassesDados::NumeroEndereco(bool fornecedor, const QString& fantasia) {
  TConsulta q = abrir(QStringLiteral("select numero from ") + (fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente")) +
                          QStringLiteral(" where fantasia=:f limit 1"),
                      {{"f", fantasia}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName("numero").AsString();
}

std::optional<QString> TRepassesDados::NotaDoDanfe(const QString& empresa, const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select recno,notafiscal from danfe where empresa=:e and numero=:n limit 1"),
                      {{"e", empresa}, {"n", numero}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName("notafiscal").AsString();
}

void TRepassesDados::RestaurarNf(const QString& tabela, qint64 recno, const QString& nf) {
  // The table name is concatenated, so it goes through TabelaSegura first; the number and the
  // recno stay bound.
  executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(tabela) + QStringLiteral(" set nf=:nf where recno=:r"),
           {{"nf", nf}, {"r", recno}});
}

bool TRepassesDados::TemGrade(const QString& empresa, const QString& numero, const QString& codigo) {
  return !abrir(QStringLiteral("select recno from grademovimento where empresa=:e and numero=:n and codigo=:c limit 1"),
                {{"e", empresa}, {"n", numero}, {"c", codigo}})
              .IsEmpty();
}

bool TRepassesDados::Expedir(const QString& x, const QString& tabela, const QString& tabelaItens, qint64 recno,
                             const QString& empresa, const QString& numero, bool multiEmpresa) {
  // Worked case: dispatching document 10 as EX7 sets its placa to EX7, then creates a venda row
  // numbered EX7 with tipo 'E' and placa 10, so each row points to the other. The number passed in
  // must contain "EX", since that text is what blocks a second dispatch.
  const QString t = TMovimentoDados::TabelaSegura(tabela);
  // The mark first, only on a document not dispatched yet: a second
  // dispatch (another terminal, a stale screen) changes nothing.
  QString marca = QStringLiteral("update ") + t +
                  QStringLiteral(" set placa=:x where numero=:n and (placa is null or placa not like '%EX%')");
  if (multiEmpresa) marca += QStringLiteral(" and empresa=:e");
  // The update tests and marks in one statement, so the changed row count settles the question
  // without a separate read. Zero rows ends the call before anything is copied. The later inserts
  // rely on the caller's transaction to be undone together with this mark.
  if (executar(marca, {{"x", x}, {"n", numero}, {"e", empresa}}) == 0) return false;
  executar(QStringLiteral("insert into venda (numero,data,Total,nf,serie,modelo,natureza,empresa,tipo,cliente,vendedor,"
                          "operador,observacao,placa) select :x,data,Total,nf,serie,modelo,natureza,empresa,'E',cliente,"
                          "vendedor,operador,observacao,numero from ") +
               t + QStringLiteral(" where recno=:r"),
           {{"x", x}, {"r", recno}}, TCarimboFiscal::Inseridos(QStringLiteral("venda")));
  // Copying in recno order keeps the new lines in the sequence of the originals.
  executar(QStringLiteral("insert into vendadet (numero,data,Total,qtde,codigo,empresa,tipo,descricao,codigofornecedor,"
                          "unidade) select :x,data,Total,qtde,codigo,empresa,'E',descricao,codigofornecedor,unidade from ") +
               TMovimentoDados::TabelaSegura(tabelaItens) +
               QStringLiteral(" where numero=:n and empresa=:e order by recno"),
           {{"x", x}, {"n", numero}, {"e", empresa}}, TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
  return true;
}
