/*
 * Stores and lists the documents a movement's NF-e refers to, one TReferenciaNfe per row. Reads
 * use the caller's connection, while writes take theirs from the EscritaRede that RepetirEscrita
 * hands to the lambda, which is why Inserir and Excluir leave their TConexao parameter unnamed.
 * TabelaExiste belongs before the other calls, since they let the error of a missing table
 * through.
 */
#include "nfe/dados/nfe_referencias_dados.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

// Listar reads these columns by position, so their order is tied to its `campos` array: `recno` is
// field 0 and the other 13 follow. A new column has to go into both places and into the loop's
// count.
const QString kColunasReferencia = QStringLiteral(
    "recno,numero,empresa,tipo,chvacesso,serie,numeronf,modelo,uf,mesemis,cnpj,inscestadual,numecf,numcoo");

// `recno` is not among the inserted columns, so whatever `r.Recno` holds is ignored.
void inserirReferencia(EscritaRede& escrita, const TReferenciaNfe& r) {
  TConsulta q(&escrita.Conexao());
  q.SetSQL(QStringLiteral("insert into nfeconhecimento (numero,empresa,tipo,chvacesso,serie,numeronf,modelo,uf,mesemis,"
                          "cnpj,inscestadual,numecf,numcoo) values (:numero,:empresa,:tipo,:chv,:serie,:nnf,:modelo,:uf,"
                          ":mes,:cnpj,:ie,:ecf,:coo)"));
  const std::pair<const char*, QString> valores[] = {
      {"numero", r.Numero}, {"empresa", r.Empresa}, {"tipo", r.Tipo},     {"chv", r.ChvAcesso},
      {"serie", r.Serie},   {"nnf", r.NumeroNf},    {"modelo", r.Modelo}, {"uf", r.Uf},
      {"mes", r.MesEmis},   {"cnpj", r.Cnpj},       {"ie", r.InscEstadual}, {"ecf", r.NumEcf},
      {"coo", r.NumCoo}};
  for (const auto& [nome, valor] : valores) q.ParamByName(QLatin1String(nome)) = valor;
  escrita.Executar(q);
}

}  // namespace

namespace NfeReferenciasDados {

bool TabelaExiste(TConexao& rede) {
  try {
    TConsulta q(&rede);
    // `limit 0` fetches no row; the statement just has to be accepted by the server.
    q.SetSQL(QStringLiteral("select recno from nfeconhecimento limit 0"));
    q.Open();
  } catch (const ErroBanco& e) {
    // Other errors, such as a lost connection, go on to the caller; answering false for them would
    // make an existing table look missing.
    if (e.Codigo != CodigoErro::TabelaInexistente) throw;
    return false;
  }
  return true;
}

QList<TReferenciaNfe> Listar(TConexao& rede, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select ") + kColunasReferencia +
           QStringLiteral(" from nfeconhecimento where numero=:n and empresa=:e order by recno"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  QList<TReferenciaNfe> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TReferenciaNfe l;
    l.Recno = q.Fields(0).AsString().toLongLong();
    // Same order as kColunasReferencia without `recno`: `campos[0]` takes field 1 (`numero`) and
    // `campos[12]` takes field 13 (`numcoo`).
    QString* campos[] = {&l.Numero, &l.Empresa,  &l.Tipo, &l.ChvAcesso, &l.Serie,        &l.NumeroNf, &l.Modelo,
                         &l.Uf,     &l.MesEmis, &l.Cnpj, &l.InscEstadual, &l.NumEcf, &l.NumCoo};
    for (int i = 0; i < 13; ++i) *campos[i] = q.Fields(i + 1).AsString();
    r << l;
  }
  return r;
}

// What makes a row a coupon here is a filled `numcoo`, not its `tipo`; null and empty count alike.
bool TemCupom(TConexao& rede, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno from nfeconhecimento where numero=:n and empresa=:e and coalesce(numcoo,'')<>'' "
                          "limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return !q.IsEmpty();
}

bool JaInserida(TConexao& rede, const QString& empresa, const QString& chave, const QString& numeroNf) {
  // With neither value given there is nothing to compare, so the query is spared.
  if (chave.isEmpty() && numeroNf.isEmpty()) return false;
  TConsulta q(&rede);
  // The `<>''` guards keep an empty argument from matching rows that leave that column empty. With
  // no key and note number 123, the first half is false and the second alone decides.
  q.SetSQL(QStringLiteral("select recno from nfeconhecimento where empresa=:e and ((:c<>'' and chvacesso=:c) or "
                          "(:nf<>'' and numeronf=:nf)) limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("c")) = chave;
  q.ParamByName(QStringLiteral("nf")) = numeroNf;
  q.Open();
  return !q.IsEmpty();
}

void Inserir(TConexao&, const TReferenciaNfe& r) {
  RepetirEscrita([&](EscritaRede& escrita) {
    inserirReferencia(escrita, r);
  });
}

// Both dates are included. The new rows carry the `empresa` and `numero` passed in, which are
// those of the referring movement, not those of each sale.
int InserirCuponsDoPeriodo(TConexao& rede, const QString& empresa, const QString& numero, const QString& modelo,
                           const QDate& inicio, const QDate& fim) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cupomfiscal,empresa,numero from venda where data>=:i and data<=:f and tipo='1' and "
                          "coalesce(cupomfiscal,'')<>''") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e")) + QStringLiteral(" order by recno"));
  q.ParamByName(QStringLiteral("i")) = inicio;
  q.ParamByName(QStringLiteral("f")) = fim;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  // The coupons are collected before the write starts, so a repeated write inserts the same list
  // instead of querying the sales again.
  QStringList cupons;
  for (q.First(); !q.Eof(); q.Next()) cupons << q.Fields(0).AsString();
  // All the rows share one write, so a failure does not leave part of the period behind. An empty
  // list gives 0.
  return RepetirEscrita([&](EscritaRede& escrita) {
    for (const QString& cupom : cupons) {
      TReferenciaNfe r;
      r.Empresa = empresa;
      r.Numero = numero;
      r.Modelo = modelo;
      r.NumEcf = QStringLiteral("001");
      r.Tipo = QStringLiteral("Cupom");
      r.NumCoo = cupom;
      inserirReferencia(escrita, r);
    }
    return int(cupons.size());
  });
}

// A `recno` that is already gone deletes nothing and raises no error of its own.
void Excluir(TConexao&, qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from nfeconhecimento where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

}  // namespace NfeReferenciasDados
