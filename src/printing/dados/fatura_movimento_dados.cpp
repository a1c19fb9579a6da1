/*
 * Prepares the labels and the duplicates of movement documents in two separate paths. For labels,
 * the customers are read once by trade name, turned into texts, spread back over the documents and
 * handed to TMalaDiretaDados. For duplicates, LerTitulosDuplicata reads the titles, and
 * GravarDuplicatasMovimento joins titles to their customers and refills impdup. Both paths keep an
 * entry for a document or title whose customer is not found.
 */
#include "printing/dados/fatura_movimento_dados.h"

#include <QHash>
#include <optional>

#include "platform/banco.h"
#include "printing/dados/mala_direta_dados.h"
#include "shared/rotinas_numero.h"

namespace {

// The customer reads use select *, so a column the table lacks yields an empty text instead of an
// error.
QString campoFaturaMovimento(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsString().trimmed() : QString();
}

RegrasFaturaMovimento::TClienteEtiqueta clienteFaturaMovimento(const TConsulta& q) {
  RegrasFaturaMovimento::TClienteEtiqueta c;
  const auto t = [&q](const char* nome) { return campoFaturaMovimento(q, nome); };
  c.Nome = t("nome");
  c.Apelido = t("apelido");
  c.EnderecoCob = t("enderecocob");
  c.BairroCob = t("bairrocob");
  c.CidadeCob = t("cidadecob");
  c.UfCob = t("ufcob");
  c.CepCob = t("cepcob");
  c.Logradouro = t("logradouro");
  c.Endereco = t("endereco");
  c.Numero = t("numero");
  c.Bairro = t("bairro");
  c.Cidade = t("cidade");
  c.Uf = t("uf");
  c.Cep = t("cep");
  return c;
}

}  // namespace

QMap<QString, RegrasFaturaMovimento::TClienteEtiqueta> LerClientesEtiqueta(TConexao& rede, const QStringList& fantasias) {
  QMap<QString, RegrasFaturaMovimento::TClienteEtiqueta> r;
  // Repeated and empty names are dropped before the query; with names A, A and an empty one, only
  // A is asked for.
  QStringList unicas = fantasias;
  unicas.removeDuplicates();
  unicas.removeAll(QString());
  // An empty list would make "in ()", which the server rejects as a syntax error.
  if (unicas.isEmpty()) return r;
  QStringList lista;
  for (const QString& f : unicas) lista << TextoSql(f);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from cliente where fantasia in (") + lista.join(QLatin1Char(',')) +
           QLatin1Char(')'));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const QString f = campoFaturaMovimento(q, "fantasia");
    // The first row of a trade name, as a lookup would find it.
    if (!r.contains(f)) r.insert(f, clienteFaturaMovimento(q));
  }
  return r;
}

void GravarEtiquetasMovimento(TConexao& rede, TConexao& tmp, TConexao& local, const QStringList& clientes) {
  const auto achados = LerClientesEtiqueta(rede, clientes);
  // A customer with many documents gets one label text, shared.
  QHash<QString, QString> textos;
  textos.reserve(achados.size());
  for (auto it = achados.cbegin(); it != achados.cend(); ++it)
    textos.insert(it.key(), RegrasFaturaMovimento::TextoEtiquetaCliente(it.value()));
  // One entry per document in list order, empty where the customer was not found, so labels keep
  // their place: documents A, B, A with B unknown give A's text, nothing, A's text.
  std::vector<std::optional<QString>> etiquetas;
  etiquetas.reserve(size_t(clientes.size()));
  for (const QString& c : clientes) {
    const auto it = textos.constFind(c);
    etiquetas.push_back(it == textos.cend() ? std::nullopt : std::optional<QString>(*it));
  }
  TMalaDiretaDados dados(tmp, local);
  // The packing needs the workstation's column count, so the settings are read just before the
  // write.
  dados.Gravar(RegrasFaturaMovimento::LinhasEtiquetasMovimento(etiquetas, dados.LerConfig().Colunas));
}

std::vector<TTituloDuplicata> LerTitulosDuplicata(TConexao& rede, const QList<qint64>& recnos) {
  std::vector<TTituloDuplicata> r;
  if (recnos.isEmpty()) return r;
  QStringList lista;
  for (qint64 n : recnos) lista << QString::number(n);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select documento,cliente,valorprevisto,datadocumento,datavencimento from recpag where "
                          "recno in (") +
           lista.join(QLatin1Char(',')) + QStringLiteral(") order by recno"));
  q.Open();
  // A NULL date becomes an invalid QDate here, and GravarDuplicatasMovimento writes it back as
  // NULL.
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsFloat(), q.Fields(3).Value().toDate(),
                 q.Fields(4).Value().toDate()});
  return r;
}

void GravarDuplicatasMovimento(TConexao& local, TConexao& rede, const std::vector<TTituloDuplicata>& titulos) {
  QStringList fantasias;
  for (const TTituloDuplicata& t : titulos) fantasias << t.Cliente;
  QStringList unicas = fantasias;
  unicas.removeDuplicates();
  // The customers are read before the local transaction opens, so a failed read leaves impdup
  // untouched.
  QMap<QString, QMap<QString, QString>> clientes;
  if (!unicas.isEmpty()) {
    QStringList lista;
    for (const QString& f : unicas) lista << TextoSql(f);
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select * from cliente where fantasia in (") + lista.join(QLatin1Char(',')) +
             QLatin1Char(')'));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      const QString f = campoFaturaMovimento(q, "fantasia");
      // The first row of a repeated trade name wins, as in LerClientesEtiqueta.
      if (clientes.contains(f)) continue;
      QMap<QString, QString> c;
      // Keys are lower case because v looks them up that way; trimming comes before the cuts
      // below, so padding uses none of the column's length.
      for (int i = 0; i < q.FieldCount(); ++i) c.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).AsString().trimmed());
      clientes.insert(f, c);
    }
  }
  // The delete and the inserts share one transaction, so a failed insert does not leave a
  // half-filled table.
  TTransacao t(local);
  TConsulta limpar(&local);
  limpar.SetSQL(QStringLiteral("delete from impdup"));
  limpar.ExecSQL();
  for (const TTituloDuplicata& d : titulos) {
    const bool achou = clientes.contains(d.Cliente);
    // For an unknown customer this is an empty map, so v gives empty texts and the row is still
    // written.
    const QMap<QString, QString> c = clientes.value(d.Cliente);
    const auto v = [&c](const char* nome) { return c.value(QString::fromLatin1(nome)); };
    RegrasFaturaMovimento::TClienteEtiqueta e;
    e.EnderecoCob = v("enderecocob");
    e.BairroCob = v("bairrocob");
    e.CidadeCob = v("cidadecob");
    e.UfCob = v("ufcob");
    e.CepCob = v("cepcob");
    e.Logradouro = v("logradouro");
    e.Endereco = v("endereco");
    e.Numero = v("numero");
    e.Bairro = v("bairro");
    e.Cidade = v("cidade");
    e.Uf = v("uf");
    e.Cep = v("cep");
    const RegrasFaturaMovimento::TEnderecoCliente end = RegrasFaturaMovimento::EnderecoCobranca(e);
    TConsulta q(&local);
    q.SetSQL(QStringLiteral("insert into impdup (Cliente,CPFCGC,Emissao,Endereco,Bairro,CEP,Municipio,FoneFax,UF,"
                            "InscricaoEstadual,Extenso,ValorFatura,Fatura,ValorDuplicata,Duplicata,VencimentoFatura) "
                            "values (:cli,:cpf,:em,:ende,:bai,:cep,:mun,:fone,:uf,:ie,:ext,:vf,:fat,:vd,:dup,:venc)"));
    // The title's own trade name replaces the name of a customer not found. Each left(n) here and
    // below keeps at most n characters.
    q.ParamByName(QStringLiteral("cli")) = (achou ? v("nome") : d.Cliente).left(60);
    // cgc has priority; cpf is used only when cgc is blank.
    q.ParamByName(QStringLiteral("cpf")) = (v("cgc").isEmpty() ? v("cpf") : v("cgc")).left(20);
    q.ParamByName(QStringLiteral("em")) = d.Emissao.isValid() ? QVariant(d.Emissao) : QVariant();
    q.ParamByName(QStringLiteral("ende")) = end.Endereco.left(60);
    q.ParamByName(QStringLiteral("bai")) = end.Bairro.left(30);
    q.ParamByName(QStringLiteral("cep")) = end.Cep.left(12);
    q.ParamByName(QStringLiteral("mun")) = end.Cidade.left(30);
    q.ParamByName(QStringLiteral("fone")) = (v("fonecomercial").isEmpty() ? v("foneresidencial") : v("fonecomercial")).left(40);
    q.ParamByName(QStringLiteral("uf")) = end.Uf.left(2);
    q.ParamByName(QStringLiteral("ie")) = v("inscricaoestadual").left(20);
    q.ParamByName(QStringLiteral("ext")) = RotinasNumero::ValorExtenso(d.Valor).toUpper().left(200);
    q.ParamByName(QStringLiteral("vf")) = d.Valor;
    // Fatura gets the number that NumeroFatura derives from the document number, while Duplicata
    // keeps the document number itself; both amounts are the same d.Valor.
    q.ParamByName(QStringLiteral("fat")) = RegrasFaturaMovimento::NumeroFatura(d.Documento).left(18);
    q.ParamByName(QStringLiteral("vd")) = d.Valor;
    q.ParamByName(QStringLiteral("dup")) = d.Documento.left(18);
    q.ParamByName(QStringLiteral("venc")) = d.Vencimento.isValid() ? QVariant(d.Vencimento) : QVariant();
    q.ExecSQL();
  }
  t.ConfirmarSemFila();
}
