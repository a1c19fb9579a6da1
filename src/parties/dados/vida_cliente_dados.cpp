/*
 * Builds and runs the select statements behind a customer's account and turns their rows into
 * values for the screen. The customer searches end in `clientes`, which opens the query and moves
 * it into a `TListaClientes`, where it stays alive and is read on request. The title reads copy
 * each row through `DaLinha`, and the paged reads copy theirs through `linhas`, so nothing of
 * those queries outlives the call. Each method makes its own query on the shared connection and
 * keeps one order: text, bound values, open, read.
 */
#include "parties/dados/vida_cliente_dados.h"

namespace {

// Shared by `TitulosAbertos`, `Titulo` and `Pagos`. `DaLinha` finds these columns by name, so
// their order is free, but a name dropped here leaves its field empty or zero without an error.
const char* const kColunasTitulo =
    "recno,empresa,anexado,cliente,clienteconta,nf,historico,documento,datadocumento,formapagamento,"
    "datavencimento,valorprevisto,valorreal,tipo,numerodocumento,datahoraatualizado,operador,datapagamento,"
    "custoprincipal,custosecundario,tipolancamento,valororiginal";

// A column absent from the result gives empty text instead of a failure, so `DaLinha` also accepts
// a query that selects fewer columns.
QString textoVida(const TConsulta& c, const char* campo) {
  const auto f = c.FindField(QLatin1String(campo));
  return f ? f->AsString() : QString();
}

// An absent, null or invalid date, or one up to the end of the year 1900, becomes the invalid
// `QDate`; the year 1901 is the first one kept. Callers therefore need just one test, `isValid`.
QDate data(const TConsulta& c, const char* campo) {
  const auto f = c.FindField(QLatin1String(campo));
  if (!f || f->IsNull()) return {};
  const QDate d = f->AsDate();
  return d.isValid() && d.year() > 1900 ? d : QDate();
}

// Null and absent both become 0, so a caller cannot tell them from a stored zero.
double numero(const TConsulta& c, const char* campo) {
  const auto f = c.FindField(QLatin1String(campo));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

// The order is a contract: `TListaClientes` compares a result with this text and then uses the
// positions in it as field indexes. The text is split at the commas, so a space after one would
// become part of the column name and no longer match.
const QString& TVidaClienteDados::ColunasCliente() {
  static const QString colunas = QStringLiteral(
      "tipocli,historico,nome,fantasia,limitecredito,formapagamento,cpf,extra1,extra2,cgc,endereco,cepcomercial,"
      "vendedor,referencia,bairro,foneresidencial,fonecomercial,planosaude,assinatura,enderecocomercial,"
      "complementocomercial,bairrocomercial,cidadecomercial,credito,foto,identidade,diasbloqueio,diasjuros,preco,"
      "vencimento,juros,multa,codigo,atividade,apelido,cidade,cep");
  return colunas;
}

// `m_consulta` must stay declared before `m_linhas`, whose initializer already asks it for the
// record count. Copies of the list share this one query and its current row, so each read has to
// position the row first.
TListaClientes::TListaClientes(TConsulta&& consulta)
    : m_consulta(std::make_shared<TConsulta>(std::move(consulta))), m_linhas(size_t(m_consulta->RecordCount())) {
  // Every search selects the same columns in the same order; a query that
  // does not is read by name.
  const QStringList padrao = TVidaClienteDados::ColunasCliente().split(QLatin1Char(','));
  // The count is compared first so that the loop never asks for a field past the end. The loop
  // stops at the first name that differs, which leaves the flag false.
  m_ordemPadrao = m_consulta->FieldCount() == padrao.size();
  for (int i = 0; m_ordemPadrao && i < padrao.size(); ++i)
    m_ordemPadrao = m_consulta->FieldInfo(i).Nome.compare(padrao[i], Qt::CaseInsensitive) == 0;
}

int TListaClientes::indice(const QString& coluna) const {
  if (m_ordemPadrao) {
    // Built once, on the first call, and shared by all lists. Position equals field index only
    // because the constructor checked the order: "nome" gives 2 and "cep" gives 36.
    static const QHash<QString, int> posicoes = [] {
      QHash<QString, int> h;
      const QStringList nomes = TVidaClienteDados::ColunasCliente().split(QLatin1Char(','));
      for (int i = 0; i < nomes.size(); ++i) h.insert(nomes[i], i);
      return h;
    }();
    const auto achada = posicoes.constFind(coluna);
    if (achada != posicoes.constEnd()) return *achada;
    // The exact spelling was tried first, so lower-case names skip this conversion. "Fantasia"
    // misses above and is found here as 3; an unknown name gives -1.
    return posicoes.value(coluna.toLower(), -1);
  }
  for (int i = 0; i < m_consulta->FieldCount(); ++i)
    if (m_consulta->FieldInfo(i).Nome.compare(coluna, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TListaClientes::Valor(size_t linha, const QString& coluna) const {
  const int i = indice(coluna);
  if (i < 0 || linha >= m_linhas) return {};
  // `linha` counts from 0 and records from 1, so `linha` 4 reads record 5. This moves the shared
  // row although the method is const.
  m_consulta->SetRecNo(int(linha) + 1);
  return m_consulta->Fields(i).AsString();
}

RegrasCliente::TCliente TListaClientes::Cliente(size_t linha) const {
  RegrasCliente::TCliente c;
  // Tested before the query is touched, because a default-constructed list has no query; the
  // result is then a customer with nothing set.
  if (linha >= m_linhas) return c;
  m_consulta->SetRecNo(int(linha) + 1);
  for (int i = 0; i < m_consulta->FieldCount(); ++i)
    c.Definir(m_consulta->FieldInfo(i).Nome, m_consulta->Fields(i).AsString());
  return c;
}

// The query is opened before the move because the list takes its row count on construction. The
// caller's `q` is emptied by the move and must not be used afterwards.
TListaClientes TVidaClienteDados::clientes(TConsulta& q) {
  q.Open();
  return TListaClientes(std::move(q));
}

std::vector<TLinhaPagina> TVidaClienteDados::linhas(TConsulta& q) {
  q.Open();
  std::vector<TLinhaPagina> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaPagina l;
    // Values go in by position, so the column order of each select is what the page's reader sees:
    // a column inserted in the middle shifts the ones after it.
    for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
    r.push_back(l);
  }
  return r;
}

TListaClientes TVidaClienteDados::Pesquisar(const QString& tabela, const QString& coluna, const QString& prefixo,
                                           const QString& ordem, int limite) {
  TConsulta q(&m_conexao);
  QString sql = QStringLiteral("select ") + ColunasCliente() + QStringLiteral(" from ") + tabela +
                QStringLiteral(" where ") + coluna + QStringLiteral(" like :prefixo");
  if (!ordem.isEmpty()) sql += QStringLiteral(" order by ") + ordem;
  // Zero or a negative `limite` adds no clause and brings all matching rows.
  if (limite > 0) sql += QStringLiteral(" limit 0,") + QString::number(limite);
  q.SetSQL(sql);
  // The wildcard is part of the bound value, not of the SQL text. An empty `prefixo` becomes "%",
  // which matches each row whose column is not null.
  q.ParamByName(QStringLiteral("prefixo")) = prefixo + QLatin1Char('%');
  return clientes(q);
}

TListaClientes TVidaClienteDados::Igual(const QString& tabela, const QString& coluna, const QString& valor) {
  TConsulta q(&m_conexao);
  // There is no order, so when several rows hold the value the server decides which one comes
  // back.
  q.SetSQL(QStringLiteral("select ") + ColunasCliente() + QStringLiteral(" from ") + tabela +
           QStringLiteral(" where ") + coluna + QStringLiteral("=:valor limit 0,1"));
  q.ParamByName(QStringLiteral("valor")) = valor;
  return clientes(q);
}

TListaClientes TVidaClienteDados::Primeiros(const QString& tabela, int limite) {
  TConsulta q(&m_conexao);
  // Unlike in `Pesquisar`, the limit is always written, so a `limite` of 0 gives no rows.
  q.SetSQL(QStringLiteral("select ") + ColunasCliente() + QStringLiteral(" from ") + tabela +
           QStringLiteral(" limit 0,") + QString::number(limite));
  return clientes(q);
}

TListaClientes TVidaClienteDados::PorDocumentoFinanceiro(const QString& prefixo) {
  QStringList colunas;
  // The prefix is needed because `recpag` also has columns such as `historico` and
  // `formapagamento`, and the bare names would be ambiguous in the join.
  for (const QString& c : ColunasCliente().split(QLatin1Char(','))) colunas << QStringLiteral("cliente.") + c;
  TConsulta q(&m_conexao);
  // The join repeats a customer for each matching title; `distinct` folds three titles of one
  // customer back into one row.
  q.SetSQL(QStringLiteral("select distinct ") + colunas.join(QLatin1Char(',')) +
           QStringLiteral(" from cliente inner join recpag on cliente.fantasia=recpag.cliente where recpag.tipo='2' "
                          "and recpag.documento like :prefixo"));
  q.ParamByName(QStringLiteral("prefixo")) = prefixo + QLatin1Char('%');
  return clientes(q);
}

// Reads the current row without moving it, so the caller must stand on a row. Some fields are
// named unlike their column: `Referencia` is `numerodocumento`, `Valor` is `valorprevisto`.
TTituloVida TVidaClienteDados::DaLinha(const TConsulta& c) {
  TTituloVida t;
  t.Recno = c.FindField(QStringLiteral("recno")) ? c.FieldByName(QStringLiteral("recno")).AsInteger() : 0;
  t.Empresa = textoVida(c, "empresa");
  t.Anexado = textoVida(c, "anexado");
  t.Cliente = textoVida(c, "cliente");
  t.Conta = textoVida(c, "clienteconta");
  t.Nf = textoVida(c, "nf");
  t.Historico = textoVida(c, "historico");
  t.Documento = textoVida(c, "documento");
  t.Forma = textoVida(c, "formapagamento");
  t.Tipo = textoVida(c, "tipo");
  t.Referencia = textoVida(c, "numerodocumento");
  t.Operador = textoVida(c, "operador");
  t.CustoPrincipal = textoVida(c, "custoprincipal");
  t.CustoSecundario = textoVida(c, "custosecundario");
  t.TipoLancamento = textoVida(c, "tipolancamento");
  t.Emissao = data(c, "datadocumento");
  t.Vencimento = data(c, "datavencimento");
  t.Pagamento = data(c, "datapagamento");
  t.Valor = numero(c, "valorprevisto");
  t.ValorReal = numero(c, "valorreal");
  t.ValorOriginal = numero(c, "valororiginal");
  return t;
}

std::vector<TTituloVida> TVidaClienteDados::TitulosAbertos(const QString& fantasia, const QString& documento) {
  TConsulta q(&m_conexao);
  // The parentheses matter: `and` binds tighter than `or`, and without them the titles of kind 2
  // of all customers would come too.
  QString sql = QStringLiteral("select ") + QLatin1String(kColunasTitulo) +
                QStringLiteral(" from recpag where Cliente=:cliente and (Tipo='8' or Tipo='2')");
  if (!documento.isEmpty()) sql += QStringLiteral(" and Documento like :documento");
  q.SetSQL(sql + QStringLiteral(" order by DataVencimento,recno"));
  q.ParamByName(QStringLiteral("cliente")) = fantasia;
  // Must repeat the test that added the condition, since `:documento` exists in the text only
  // then.
  if (!documento.isEmpty()) q.ParamByName(QStringLiteral("documento")) = documento + QLatin1Char('%');
  q.Open();
  std::vector<TTituloVida> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back(DaLinha(q));
  return r;
}

// Keeps the same row filter as `TitulosAbertos`; change both together, or the balance will no
// longer match the listed titles.
QList<RegrasVida::TTituloAberto> TVidaClienteDados::Saldo(const QString& fantasia, const QString& documento) {
  TConsulta q(&m_conexao);
  QString sql = QStringLiteral("select datavencimento,valorprevisto from recpag where Cliente=:cliente");
  if (!documento.isEmpty()) sql += QStringLiteral(" and Documento like :documento");
  q.SetSQL(sql + QStringLiteral(" and (Tipo='8' or Tipo='2')"));
  q.ParamByName(QStringLiteral("cliente")) = fantasia;
  if (!documento.isEmpty()) q.ParamByName(QStringLiteral("documento")) = documento + QLatin1Char('%');
  q.Open();
  QList<RegrasVida::TTituloAberto> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back({numero(q, "valorprevisto"), data(q, "datavencimento")});
  return r;
}

std::optional<TTituloVida> TVidaClienteDados::Titulo(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasTitulo) + QStringLiteral(" from recpag where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return DaLinha(q);
}

bool TVidaClienteDados::TemFundosPerdidos(const QString& fantasia) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from recpag where Cliente=:cliente and Tipo='8' limit 0,1"));
  q.ParamByName(QStringLiteral("cliente")) = fantasia;
  q.Open();
  return !q.Eof();
}

bool TVidaClienteDados::TemVencidosAntes(const QString& fantasia, const QDate& limite) {
  TConsulta q(&m_conexao);
  // The comparison is strict: with `limite` on the 10th, a title due on the 9th counts and one due
  // on the 10th does not. A null due date never matches.
  q.SetSQL(QStringLiteral("select recno from recpag where Cliente=:cliente and (Tipo='2' or Tipo='8') and "
                          "DataVencimento<:limite limit 0,1"));
  q.ParamByName(QStringLiteral("cliente")) = fantasia;
  q.ParamByName(QStringLiteral("limite")) = limite;
  q.Open();
  return !q.Eof();
}

std::vector<TTituloVida> TVidaClienteDados::Pagos(const QString& fantasia, const QString& ordem) {
  TConsulta q(&m_conexao);
  // The two forms differ in more than order: the short list leaves out titles with no value
  // received, while the ordered one keeps them and has no limit.
  if (ordem.isEmpty())
    q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasTitulo) +
             QStringLiteral(" from recpag where cliente=:cliente and Tipo='4' and valorreal>0 order by datapagamento "
                            "desc limit 0,50"));
  else
    q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasTitulo) +
             QStringLiteral(" from recpag where cliente=:cliente and Tipo='4' order by ") + ordem);
  q.ParamByName(QStringLiteral("cliente")) = fantasia;
  q.Open();
  std::vector<TTituloVida> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back(DaLinha(q));
  return r;
}

std::vector<TLinhaPagina> TVidaClienteDados::Contatos(const QString& fantasia) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select contato,cargo,aniversario,telefone,bairro from contat where fantasia=:f order by "
                          "contato"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  return linhas(q);
}

std::vector<TLinhaPagina> TVidaClienteDados::Creditos(const QString& fantasia) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select data,motivo,valor from creditos where fantasia=:f order by data desc limit 0,100"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  return linhas(q);
}

std::vector<TLinhaPagina> TVidaClienteDados::Fidelidade(const QString& fantasia, bool disponivel) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select empresa,numero,dataprocessado,valorbonus,dataconverssao,valorutilizado,"
                          "numeroutilizado from clientefidelidade where fantasia=:f") +
           (disponivel ? QStringLiteral(" and valorutilizado<valorbonus order by dataprocessado desc")
                       : QStringLiteral(" and valorutilizado>0 order by dataconverssao desc")));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  return linhas(q);
}

double TVidaClienteDados::BonusUtilizado(const QString& fantasia) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select sum(valorutilizado) from clientefidelidade where fantasia=:f and valorutilizado>0"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  // A sum without grouping answers one row even when no bonus matches, so the `Eof` branch is just
  // a guard.
  return q.Eof() ? 0 : q.Fields(0).AsFloat();
}

std::optional<TFormaPagVida> TVidaClienteDados::FormaPagamento(const QString& descricao) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select descricao,clienteconta,dias,administracao,qtdediv,p1,p2,p3,p4,p5,p6 from formapag "
                          "where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TFormaPagVida f;
  // Fields are read by position from here on, so the indexes must follow the select above.
  f.Descricao = q.Fields(0).AsString();
  f.Conta = q.Fields(1).AsString().trimmed();
  f.Dias = int(q.Fields(2).AsInteger());
  f.Administracao = q.Fields(3).AsFloat();
  f.QtdeDiv = int(q.Fields(4).AsInteger());
  // Fields 5 to 10 are `p1` to `p6`, so `Parcelas` always has six entries, whatever `QtdeDiv`
  // says.
  for (int i = 5; i <= 10; ++i) f.Parcelas << int(q.Fields(i).AsInteger());
  return f;
}

QStringList TVidaClienteDados::DescricoesFormas() {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select descricao from formapag order by descricao"));
  q.Open();
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

bool TVidaClienteDados::ContaExiste(const QString& conta) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select clienteconta from conta where clienteconta=:c limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = conta;
  q.Open();
  return !q.Eof();
}
