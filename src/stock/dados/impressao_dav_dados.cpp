/*
 * Runs one-row selects and copies their columns into strings or small structs for printing a DAV.
 * One helper binds the named values and opens the query; another reads a column and turns a
 * missing row or column into an empty string, so an absent record gives blanks and not an error.
 * The class reads on the connection it was built with, while the free function at the end takes
 * the terminal's local one.
 */
#include "stock/dados/impressao_dav_dados.h"

#include "platform/banco.h"

namespace {

// The list is left out for a select without parameters. The query comes back already open, so
// callers test `Eof` or read at once.
TConsulta abrirDav(TConexao& c, const QString& sql, const QList<QPair<QString, QVariant>>& valores = {}) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& v : valores) q.ParamByName(v.first) = v.second;
  q.Open();
  return q;
}

// The column is looked up without being required, which lets the same reads serve both `cliente`
// and `clipot`.
QString campoDav(const TConsulta& q, const char* campo) {
  if (q.Eof()) return QString();
  const auto f = q.FindField(QLatin1String(campo));
  return f ? f->AsString() : QString();
}

}  // namespace

// Outside multi-company mode `empresaPadrao` is ignored and, with no order by, the server decides
// which company row comes first.
QString TImpressaoDavDados::SiglaEstado(bool multiEmpresa, const QString& empresaPadrao) {
  const TConsulta q = multiEmpresa ? abrirDav(m_rede, QStringLiteral("select siglaestado from empresa where "
                                                                      "Descricao=:empresa limit 0,1"),
                                              {{QStringLiteral("empresa"), empresaPadrao}})
                                   : abrirDav(m_rede, QStringLiteral("select siglaestado from empresa limit 0,1"));
  return campoDav(q, "siglaestado").trimmed();
}

TDestinatarioDav TImpressaoDavDados::Destinatario(const QString& fantasia) {
  TDestinatarioDav d;
  // The order sets the precedence: `clipot` is queried only when `cliente` has no row of that
  // name.
  for (const char* tabela : {"cliente", "clipot"}) {
    const TConsulta q = abrirDav(m_rede,
                                 QStringLiteral("select * from ") + QLatin1String(tabela) +
                                     QStringLiteral(" where fantasia=:fantasia limit 0,1"),
                                 {{QStringLiteral("fantasia"), fantasia}});
    if (q.Eof()) continue;
    // Lets the caller tell a person found with blank fields from nobody found.
    d.Achado = true;
    d.FoneResidencial = campoDav(q, "foneresidencial");
    d.FoneComercial = campoDav(q, "fonecomercial");
    d.Cpf = campoDav(q, "cpf");
    d.Cgc = campoDav(q, "cgc");
    d.InscricaoEstadual = campoDav(q, "inscricaoestadual");
    d.Endereco = campoDav(q, "endereco");
    d.Bairro = campoDav(q, "bairro");
    d.Numero = campoDav(q, "numero");
    d.Cep = campoDav(q, "cep");
    break;
  }
  return d;
}

QString TImpressaoDavDados::TelefoneEmpresa(bool multiEmpresa, const QString& empresa) {
  const TConsulta q = multiEmpresa ? abrirDav(m_rede, QStringLiteral("select telefone from empresa where "
                                                                      "descricao=:empresa limit 0,1"),
                                              {{QStringLiteral("empresa"), empresa}})
                                   : abrirDav(m_rede, QStringLiteral("select telefone from configgeral limit 0,1"));
  return campoDav(q, "telefone");
}

TExtraItemDav TImpressaoDavDados::ExtraDoItem(const QString& empresa, const QString& codigo) {
  TExtraItemDav e;
  const TConsulta produto = abrirDav(m_rede,
                                     QStringLiteral("select recno,estoqueextra1,localizacao from estoque where "
                                                    "empresa=:empresa and codigo=:codigo limit 0,1"),
                                     {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}});
  // An unknown product leaves all three strings empty; the second select needs its record number.
  if (produto.Eof()) return e;
  e.Marca = campoDav(produto, "estoqueextra1");
  e.Localizacao = campoDav(produto, "localizacao");
  const TConsulta referencia =
      abrirDav(m_rede, QStringLiteral("select CodigoBarra from estoquereferencia where id_estoque=:id limit 0,1"),
               {{QStringLiteral("id"), produto.FieldByName(QStringLiteral("recno")).AsInteger()}});
  e.Referencia = campoDav(referencia, "CodigoBarra");
  return e;
}

QString ModeloDavTerminal(TConexao& local) {
  return campoDav(abrirDav(local, QStringLiteral("select modelodav from configgrl limit 0,1")), "modelodav");
}
