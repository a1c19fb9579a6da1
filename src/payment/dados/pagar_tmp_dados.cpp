/*
 * Maps instalments between `TParcela` and the rows of `pagartmp`. Insert and update share one
 * assignment list, `kColunas`, and one binder, `ligar`, so both write the same columns; `Ler`
 * fills the same fields back from a select. Rows are addressed by recno, which `Inserir` returns
 * and `Ler` puts into each instalment. Each call is a statement of its own, with no transaction
 * opened here.
 */
#include "payment/dados/pagar_tmp_dados.h"

namespace {

// Each placeholder here needs its line in `ligar`, and a new column must also be read in `Ler`, or
// its value is lost on the next round trip. The "column=:name" form suits both "insert ... set"
// and "update ... set".
const char* const kColunas =
    "Cliente=:cliente,DaTaVencimento=:vencimento,ValorOriginal=:original,ValorPrevisto=:previsto,"
    "DataPagamento=:pagamento,ValorReal=:real,FormaPagamento=:forma,Documento=:documento,ClienteConta=:conta,"
    "NumeroDocumento=:numero,Historico=:historico,Conciliado=:conciliado,CustoSecundario=:secundario,"
    "CustoPrincipal=:principal,TipoLancamento=:lancamento,taxacartao=:taxa,nf=:nf";

// An invalid date becomes an empty variant, which stands for no date in the row; `Ler` turns a
// null column back into an empty QDate.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

// Binds everything except recno, which is not in `kColunas`; `Atualizar` adds it for its where
// clause.
void TPagarTmpDados::ligar(TConsulta& c, const TParcela& l) {
  c.ParamByName(QStringLiteral("cliente")) = l.Cliente;
  c.ParamByName(QStringLiteral("vencimento")) = data(l.Vencimento);
  c.ParamByName(QStringLiteral("original")) = l.ValorOriginal;
  c.ParamByName(QStringLiteral("previsto")) = l.ValorPrevisto;
  c.ParamByName(QStringLiteral("pagamento")) = data(l.Pagamento);
  // An unpaid instalment stores no paid value at all, which keeps it apart from one paid with 0.
  c.ParamByName(QStringLiteral("real")) = l.Paga() ? QVariant(l.ValorReal) : QVariant();
  c.ParamByName(QStringLiteral("forma")) = l.Forma;
  c.ParamByName(QStringLiteral("documento")) = l.Documento;
  c.ParamByName(QStringLiteral("conta")) = l.ClienteConta;
  c.ParamByName(QStringLiteral("numero")) = l.NumeroDocumento;
  c.ParamByName(QStringLiteral("historico")) = l.Historico;
  c.ParamByName(QStringLiteral("conciliado")) = l.Conciliado;
  c.ParamByName(QStringLiteral("secundario")) = l.CustoSecundario;
  c.ParamByName(QStringLiteral("principal")) = l.CustoPrincipal;
  c.ParamByName(QStringLiteral("lancamento")) = l.TipoLancamento;
  c.ParamByName(QStringLiteral("taxa")) = l.TaxaCartao;
  c.ParamByName(QStringLiteral("nf")) = l.Nf;
}

// Recno order returns the instalments in the order they were appended, as long as the table
// numbers them upwards.
std::vector<TParcela> TPagarTmpDados::Ler() {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select * from pagartmp order by recno"));
  c.Open();
  std::vector<TParcela> r;
  const auto s = [&c](const char* nome) { return c.FieldByName(QString::fromLatin1(nome)).AsString(); };
  const auto v = [&c](const char* nome) { return c.FieldByName(QString::fromLatin1(nome)).AsFloat(); };
  const auto d = [&c](const char* nome) {
    const TCampo f = c.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QDate() : f.AsDate();
  };
  for (c.First(); !c.Eof(); c.Next()) {
    TParcela l;
    l.Recno = c.FieldByName(QStringLiteral("Recno")).AsInteger();
    l.Cliente = s("Cliente");
    l.Vencimento = d("DaTaVencimento");
    l.ValorOriginal = v("ValorOriginal");
    l.ValorPrevisto = v("ValorPrevisto");
    l.Pagamento = d("DataPagamento");
    l.ValorReal = v("ValorReal");
    l.Forma = s("FormaPagamento");
    l.Documento = s("Documento");
    l.ClienteConta = s("ClienteConta");
    l.NumeroDocumento = s("NumeroDocumento");
    l.Historico = s("Historico");
    l.Conciliado = s("Conciliado");
    l.CustoSecundario = s("CustoSecundario");
    l.CustoPrincipal = s("CustoPrincipal");
    l.TipoLancamento = s("TipoLancamento");
    l.TaxaCartao = v("taxacartao");
    l.Nf = s("nf");
    r.push_back(l);
  }
  return r;
}

// `l.Recno` is ignored here: the table gives the number, and the caller must keep the returned one
// to update or delete the row later.
qint64 TPagarTmpDados::Inserir(const TParcela& l) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("insert into pagartmp set ") + QLatin1String(kColunas));
  ligar(c, l);
  c.ExecSQL();
  // Must be read on the same connection right after the insert, before another insert replaces it.
  return qint64(m_conexao.LastInsertId());
}

// Overwrites all the columns of the list, so pass a complete instalment; for the planned value
// alone there is `AtualizarPrevisto`.
void TPagarTmpDados::Atualizar(const TParcela& l) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("update pagartmp set ") + QLatin1String(kColunas) + QStringLiteral(" where recno=:recno"));
  ligar(c, l);
  c.ParamByName(QStringLiteral("recno")) = l.Recno;
  c.ExecSQL();
}

void TPagarTmpDados::Apagar(qint64 recno) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("delete from pagartmp where recno=:recno"));
  c.ParamByName(QStringLiteral("recno")) = recno;
  c.ExecSQL();
}

// Leaves ValorOriginal as it was, so the first value remains beside the adjusted one.
void TPagarTmpDados::AtualizarPrevisto(qint64 recno, double valor) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("update pagartmp set valorprevisto=:valor where recno=:recno"));
  c.ParamByName(QStringLiteral("valor")) = valor;
  c.ParamByName(QStringLiteral("recno")) = recno;
  c.ExecSQL();
}

void TPagarTmpDados::Esvaziar() { m_conexao.Executar(QStringLiteral("delete from pagartmp")); }

double TPagarTmpDados::Soma() {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select sum(valorprevisto) from pagartmp"));
  c.Open();
  // SQL's sum over no rows is one row holding null, so an emptied table gives 0 through the null
  // test, not through Eof.
  return c.Eof() || c.Fields(0).IsNull() ? 0 : c.Fields(0).AsFloat();
}
