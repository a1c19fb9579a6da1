/*
 * Builds the three statements of a ledger listing, runs them, and works out the late charges of
 * each row it reads. The statements share one condition text, so count, total and rows speak of
 * the same selection. The row reading first gathers the customer names, loads their rates into the
 * cache `m_taxas` in batches, and only then computes the charges from that cache. Deletes and mark
 * flags on `recpag` go through `RepetirEscrita`, while the station's own marks are plain
 * statements on the scratch table `marca`.
 */
#include "finance/dados/contas_dados.h"

#include "finance/cpr_arquivos.h"
#include "finance/dados/titulos_dados.h"
#include "shared/escrita_rede.h"

namespace {

// Exact comparison: case and surrounding blanks count.
bool umDeDados(const QString& valor, std::initializer_list<const char*> lista) {
  for (const char* item : lista)
    if (valor == QLatin1String(item)) return true;
  return false;
}

// Joins record numbers for an `in (...)` list, so {3, 17} gives "3,17". An empty list gives empty
// text, which the caller must rule out beforehand.
QString recnos(const std::vector<qint64>& lista) {
  QStringList r;
  for (qint64 n : lista) r << QString::number(n);
  return r.join(QLatin1Char(','));
}

}  // namespace

// `cauda` goes unchanged into all three statements; direction and limit touch only the rows. For
// `hstconta` the grouping flag has no effect, because that branch is tested first.
TSqlListagem TContasDados::MontarSql(const QString& tabela, const QString& codigo, const QString& cauda,
                                     const QString& ordem, bool decrescente, bool primeiros50, bool agrupar) {
  TSqlListagem s;
  // Placed after the whole order text, so if `ordem` lists several columns the direction reaches
  // only the last one.
  const QString desc = decrescente ? QStringLiteral(" desc ") : QString();
  const QString limite = primeiros50 ? QStringLiteral(" limit 0,50") : QString();
  s.Contagem = QStringLiteral("select count(") + tabela + QStringLiteral(".recno) from ") + tabela + QLatin1Char(' ') + cauda;
  // The archive counts paid amounts; open kinds sum what is expected.
  const bool previsto = tabela == QLatin1String("recpag") && umDeDados(codigo, {"1", "2", "5", "8"});
  // Kind "1" on `recpag` sums `valorprevisto`; the same kind on `hstconta` sums `valorreal`.
  s.Total = QStringLiteral("select Sum(") + (previsto ? QStringLiteral("valorprevisto") : QStringLiteral("valorreal")) +
            QStringLiteral(") from ") + tabela + QLatin1Char(' ') + cauda;
  if (tabela == QLatin1String("hstconta"))
    s.Linhas = QStringLiteral("select * from hstconta ") + cauda + QStringLiteral(" order by ") + ordem + desc + limite;
  else if (agrupar)
    s.Linhas = QStringLiteral("select distinct recpag.* from recpag ") + cauda +
               QStringLiteral(" order by anexado desc,datavencimento");
  else
    s.Linhas = QStringLiteral("select distinct recpag.* from recpag ") + cauda + QStringLiteral(" order by ") + ordem +
               desc + limite;
  return s;
}

int TContasDados::Contar(const QString& sql) {
  TConsulta c(&m_rede);
  c.SetSQL(sql);
  c.Open();
  return c.Eof() ? 0 : int(c.Fields(0).AsInteger());
}

// A sum over no rows still returns one row, holding null, so the null test is what turns an empty
// listing into 0.
double TContasDados::Somar(const QString& sql) {
  TConsulta c(&m_rede);
  c.SetSQL(sql);
  c.Open();
  return c.Eof() || c.Fields(0).IsNull() ? 0.0 : c.Fields(0).AsFloat();
}

// Works in two passes over the rows. The first builds the titles and notes the customers whose
// rates are not cached; the second computes the charges. Unfiltered, no name is gathered and no
// rate is read, and `AtrasoListado` receives an empty `taxas`.
std::vector<TLinhaConta> TContasDados::Linhas(const QString& sql, const QDate& hoje, double multaEmpresa,
                                              double jurosEmpresa, bool filtrado) {
  TConsulta c(&m_rede);
  c.SetSQL(sql);
  c.Open();
  std::vector<TLinhaConta> linhas;
  linhas.reserve(size_t(c.RecordCount()));
  QStringList novos;
  for (c.First(); !c.Eof(); c.Next()) {
    TLinhaConta l;
    l.Titulo = TTitulosDados::DaLinha(c);
    // Two checks keep a name from being asked for twice: the cache covers earlier listings and
    // `novos` covers this one, both without regard to case.
    if (filtrado && !l.Titulo.Cliente.isEmpty() && !m_taxas.contains(l.Titulo.Cliente.toUpper()) &&
        !novos.contains(l.Titulo.Cliente, Qt::CaseInsensitive))
      novos << l.Titulo.Cliente;
    linhas.push_back(std::move(l));
  }
  // Must run before the loop below: it fills the cache, so `TaxasCliente` answers from memory
  // instead of sending one query per customer.
  LerTaxas(novos);
  for (TLinhaConta& l : linhas) {
    std::optional<RegrasContas::TTaxas> taxas;
    if (filtrado && !l.Titulo.Cliente.isEmpty()) taxas = TaxasCliente(l.Titulo.Cliente);
    l.Atraso = RegrasContas::AtrasoListado(l.Titulo, hoje, taxas, multaEmpresa, jurosEmpresa, filtrado);
  }
  return linhas;
}

// The rates of the listed customers not read yet, in one statement per 500
// names; a party that is not a customer is remembered as having none.
void TContasDados::LerTaxas(const QStringList& nomes) {
  // With 1200 names the loop starts at 0, 500 and 1000 and sends batches of 500, 500 and 200. An
  // empty list sends nothing.
  for (qsizetype inicio = 0; inicio < nomes.size(); inicio += 500) {
    const QStringList lote = nomes.mid(inicio, 500);
    QStringList marcas;
    // Markers restart at `:c0` in each batch and are bound by the same index below, so the names
    // never enter the SQL text.
    for (qsizetype i = 0; i < lote.size(); ++i) marcas << QStringLiteral(":c%1").arg(i);
    TConsulta c(&m_rede);
    c.SetSQL(QStringLiteral("select fantasia,juros,multa,diasjuros from cliente where fantasia in (") +
             marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (qsizetype i = 0; i < lote.size(); ++i) c.ParamByName(QStringLiteral("c%1").arg(i)) = lote.at(i);
    c.Open();
    ++m_leituras;
    // Every name of the batch is first stored as having no rates; the rows found then replace that
    // entry. Names the register lacks keep it and are not queried again.
    for (const QString& n : lote) m_taxas.insert(n.toUpper(), std::nullopt);
    for (c.First(); !c.Eof(); c.Next()) {
      const QString nome = c.Fields(0).AsString().toUpper();
      // The first register row of a name counts, as a single lookup would.
      const auto achado = m_taxas.constFind(nome);
      // An entry that exists but is empty is the placeholder set above and may be filled; one with
      // a value came from an earlier row and stays.
      if (achado != m_taxas.constEnd() && achado->has_value()) continue;
      RegrasContas::TTaxas t;
      t.Juros = c.Fields(1).AsFloat();
      t.Multa = c.Fields(2).AsFloat();
      t.Carencia = int(c.Fields(3).AsInteger());
      m_taxas.insert(nome, t);
    }
  }
}

// Answers from the cache when it can, otherwise reads one customer and stores the result, found or
// not. `m_leituras` counts the statements sent here and in `LerTaxas`, not the cache hits.
std::optional<RegrasContas::TTaxas> TContasDados::TaxasCliente(const QString& fantasia) {
  // Names compare as the server compares them: without case.
  const auto achado = m_taxas.constFind(fantasia.toUpper());
  // A cached "no rates" is also a hit and is returned as such.
  if (achado != m_taxas.constEnd()) return *achado;
  ++m_leituras;
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select juros,multa,diasjuros from cliente where fantasia=:f limit 1"));
  c.ParamByName(QStringLiteral("f")) = fantasia;
  c.Open();
  std::optional<RegrasContas::TTaxas> taxas;
  if (!c.Eof()) {
    RegrasContas::TTaxas t;
    t.Juros = c.Fields(0).AsFloat();
    t.Multa = c.Fields(1).AsFloat();
    t.Carencia = int(c.Fields(2).AsInteger());
    taxas = t;
  }
  m_taxas.insert(fantasia.toUpper(), taxas);
  return taxas;
}

// An empty text leaves the pattern "%", which matches every customer with a non-null `Nome`.
QStringList TContasDados::FantasiasPorRazao(const QString& inicio) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select fantasia from cliente where Nome like :n"));
  c.ParamByName(QStringLiteral("n")) = inicio + QLatin1Char('%');
  c.Open();
  QStringList nomes;
  for (c.First(); !c.Eof(); c.Next()) nomes << c.Fields(0).AsString();
  return nomes;
}

bool TContasDados::ExisteDistribuidor(const QString& documentoAuxiliar) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select recno from recpag where documentoauxiliar=:d and tipolancamento=:t limit 1"));
  c.ParamByName(QStringLiteral("d")) = documentoAuxiliar;
  c.ParamByName(QStringLiteral("t")) = TipoLancamento::Distribuidor;
  c.Open();
  return !c.Eof();
}

// Fields are read by position, so the column order of the select and the indexes below must change
// together: 0 to 6 are for receiving, 7 to 13 for paying, 14 to 19 for commissions.
TPadroesCpr TContasDados::Padroes() {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral(
      "select CustoPrincipalDefaultR,CustoSecundarioDefaultR,FormaPagamentoDefaultR,ContaClienteDefaultR,"
      "HistoricoDefaultR,ClienteDefaultR,LancamentoDefaultR,CustoPrincipalDefaultP,CustoSecundarioDefaultP,"
      "FormaPagamentoDefaultP,ContaClienteDefaultP,HistoricoDefaultP,ClienteDefaultP,LancamentoDefaultP,"
      "ComissaoPrincipal,ComissaoSecundario,ComissaoForma,ComissaoConta,ComissaoLancamento,HistoricoDefaultC "
      "from configintegrax limit 0,1"));
  c.Open();
  TPadroesCpr p;
  // Without a configuration row each default is blank, and the three entry types then become
  // `Normal`.
  const auto v = [&c](int i) { return c.Eof() ? QString() : c.Fields(i).AsString(); };
  const auto lancamento = [](const QString& s) { return s.trimmed().isEmpty() ? TipoLancamento::Normal : s; };
  // The braces fill the members in order: entry type, main and secondary cost, payment form,
  // account, customer, history. Customer (5) comes before history (4), the reverse of the select.
  p.Receber = {lancamento(v(6)), v(0), v(1), v(2), v(3), v(5), v(4)};
  p.Pagar = {lancamento(v(13)), v(7), v(8), v(9), v(10), v(12), v(11)};
  // Commissions have no default customer column, hence the blank in that place.
  p.Comissao = {lancamento(v(18)), v(14), v(15), v(16), v(17), QString(), v(19)};
  return p;
}

bool TContasDados::RateioComLinhas() {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select recno from rateio limit 1"));
  c.Open();
  return !c.Eof();
}

// The command is created inside the block, on the connection that `escrita` supplies, not on
// `m_rede`.
void TContasDados::Excluir(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta comando(&escrita.Conexao());
    comando.SetSQL(QStringLiteral("delete from recpag where recno=:r"));
    comando.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(comando);
  });
}

void TContasDados::Anexar(qint64 recno, bool marcar) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta comando(&escrita.Conexao());
    comando.SetSQL(QStringLiteral("update recpag set anexado=:a where recno=:r"));
    comando.ParamByName(QStringLiteral("a")) = marcar ? QStringLiteral("Z") : QString();
    comando.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(comando);
  });
}

void TContasDados::DesanexarTitulos(const std::vector<qint64>& lista) {
  // An empty list would produce `in ()`, which the server rejects as a syntax error.
  if (lista.empty()) return;
  RepetirEscrita([&](EscritaRede& escrita) {
    // The test on 'Z' leaves listed titles with any other flag value untouched.
    escrita.Executar(QStringLiteral("update recpag set anexado='' where anexado='Z' and recno in (") + recnos(lista) +
                     QLatin1Char(')'));
  });
}

void TMarcasDados::Limpar() { m_tmp.Executar(QStringLiteral("delete from marca")); }

// No order is requested, so callers can't rely on the marks coming back in the order they were
// made.
std::vector<qint64> TMarcasDados::Lista() {
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("select marca from marca"));
  c.Open();
  std::vector<qint64> r;
  for (c.First(); !c.Eof(); c.Next()) r.push_back(c.Fields(0).AsInteger());
  return r;
}

bool TMarcasDados::Marcado(qint64 recno) {
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("select marca from marca where marca=:m"));
  c.ParamByName(QStringLiteral("m")) = QString::number(recno);
  c.Open();
  return !c.Eof();
}

void TMarcasDados::Marcar(qint64 recno) {
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("insert into marca (marca) values (:m)"));
  c.ParamByName(QStringLiteral("m")) = QString::number(recno);
  c.ExecSQL();
}

// Removes all rows with this number, and does nothing when the title is not marked.
void TMarcasDados::Desmarcar(qint64 recno) {
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("delete from marca where marca=:m"));
  c.ParamByName(QStringLiteral("m")) = QString::number(recno);
  c.ExecSQL();
}
