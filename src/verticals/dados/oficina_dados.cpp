/*
 * Runs the SQL behind workshop documents: TOficinaDados reads orders, lines, vehicles, serials and
 * receivables over m_conexao, while TEscritaOficina works through m_rotinas, on the connection of
 * the write under way, and so sees its own changes. Table and column names received from a caller
 * cannot be bound as parameters and are checked before they are joined into a statement. An
 * order's total is either summed anew by Totalizar or moved by a difference in TotalizarLinha; the
 * old share for that difference comes from LinhaGuardada, read before the line is changed. The
 * conditional inserts and GravarVeiculo answer 0 when an existing row stands in the way.
 */
#include "verticals/dados/oficina_dados.h"

#include <QStringList>
#include <algorithm>

#include "shared/carimbo_fiscal.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

// The tables that Gravar, Excluir and the conditional insert accept; a new one must be added here
// before they can write it.
const QStringList& oficinaTabelasGravaveis() {
  static const QStringList t{QStringLiteral("os"), QStringLiteral("osdet"), QStringLiteral("veiculos"),
                             QStringLiteral("recpag"), QStringLiteral("hstconta")};
  return t;
}

// Gives back the lower-case name from the list, which is what goes into the SQL: "OSDET" becomes
// "osdet", and a name outside the list throws before a statement is built.
QString oficinaTabela(const QString& tabela) {
  const QString t = tabela.toLower();
  if (!oficinaTabelasGravaveis().contains(t)) throw ErroBanco(QStringLiteral("tabela inválida: ") + tabela);
  return t;
}

// A column name of `osdet` as the code spells it (letters, digits, "_").
bool oficinaNomeColuna(const QString& nome) {
  if (nome.isEmpty() || nome.size() > 64) return false;
  // isLetterOrNumber alone would let accented letters through, hence the limit to ASCII:
  // "vl_total" passes, "preço" and "total desc" do not.
  for (const QChar c : nome)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_')) return false;
  // front() needs a non-empty name, which the first test ensures.
  return !nome.front().isDigit();
}

}  // namespace

// Returns the text of the query without running it. With no parameters to bind, the values go in
// as literals made by TextoSql.
QString TOficinaDados::SqlCabecalho(const QString& empresa, const QString& numero) {
  return QStringLiteral("select * from os where empresa=") + TextoSql(empresa) + QStringLiteral(" and numero=") +
         TextoSql(numero);
}

QString TOficinaDados::SqlLinhas(const QString& empresa, const QString& numero, const QString& maquina,
                                 const QString& ordem) {
  QString sql = QStringLiteral("select * from osdet where empresa=") + TextoSql(empresa) +
                QStringLiteral(" and numero=") + TextoSql(numero);
  // A blank `maquina` brings the lines of all machines.
  if (!maquina.trimmed().isEmpty()) sql += QStringLiteral(" and maquina=") + TextoSql(maquina);
  // The order is a column name and cannot be quoted as a value; one that fails the check, such as
  // "total desc" with its blank, falls back to `recno` instead of throwing.
  return sql + QStringLiteral(" order by ") + (oficinaNomeColuna(ordem) ? ordem : QStringLiteral("recno"));
}

// Leaves the caller's query open on the product found, or open and empty; the result tells which.
bool TOficinaDados::AbrirProduto(TConsulta& estoque, const QString& coluna, const QString& valor,
                                 const QString& empresa) {
  static const QStringList colunas{QStringLiteral("codigo"), QStringLiteral("descricao"),
                                   QStringLiteral("codigofornecedor"), QStringLiteral("recno")};
  const QString c = coluna.toLower();
  // The column becomes part of the SQL, so it must be one of these four names; the value itself is
  // bound.
  if (!colunas.contains(c)) throw ErroBanco(QStringLiteral("coluna inválida: ") + coluna);
  estoque.Connection = &m_conexao;
  estoque.SetSQL(QStringLiteral("select * from estoque where ") + c + QStringLiteral("=:v and empresa=:e limit 1"));
  estoque.ParamByName(QStringLiteral("v")) = valor;
  estoque.ParamByName(QStringLiteral("e")) = empresa;
  estoque.Open();
  return !estoque.IsEmpty();
}

// Tells whether the product already stands on the document in a line not removed. A line whose
// `tipo` is null does not count, as the comparison with 'R' then gives null and not true.
bool TOficinaDados::CodigoLancado(const QString& empresa, const QString& numero, const QString& codigo) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select recno,tipo from osdet where empresa=:e and numero=:n and codigo=:c and "
                                       "tipo<>'R' limit 1"),
                        {{"e", empresa}, {"n", numero}, {"c", codigo}})
              .IsEmpty();
}

// Searches without a company, unlike the queries on `serie` below, which all ask for one.
bool TOficinaDados::SerialComprado(const QString& codigoBarra) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from seriecp where codigobarra=:b limit 1"),
                        {{"b", codigoBarra}})
              .IsEmpty();
}

std::optional<QString> TOficinaDados::ProdutoDoSerial(const QString& empresa, const QString& codigoBarra) {
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select codigo from serie where empresa=:e and codigobarra=:b limit 1"),
                              {{"e", empresa}, {"b", codigoBarra}});
  // No value means that the serial is not registered; an empty text would mean a row without a
  // product code.
  if (q.IsEmpty()) return std::nullopt;
  return LerTexto(q, QStringLiteral("codigo"));
}

bool TOficinaDados::SerialDisponivel(const QString& empresa, const QString& codigo, const QString& codigoBarra) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select recno from serie where empresa=:e and codigo=:c and codigobarra=:b "
                                       "limit 1"),
                        {{"e", empresa}, {"c", codigo}, {"b", codigoBarra}})
              .IsEmpty();
}

bool TOficinaDados::ProdutoComSerial(const QString& empresa, const QString& codigo) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from serie where empresa=:e and codigo=:c limit 1"),
                        {{"e", empresa}, {"c", codigo}})
              .IsEmpty();
}

// The comparison is strict: a title due on the 10th is not overdue on the 10th and is on the 11th.
// Titles of all companies count.
bool TOficinaDados::TituloVencido(const QString& cliente, const QDate& hoje) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select recno from recpag where cliente=:c and tipo='2' and datavencimento<:h "
                                       "limit 1"),
                        {{"c", cliente}, {"h", hoje}})
              .IsEmpty();
}

bool TOficinaDados::VeiculoExiste(const QString& placa) {
  return !AbrirConsulta(m_conexao, QStringLiteral("select recno from veiculos where placa=:p limit 1"), {{"p", placa}})
              .IsEmpty();
}

std::optional<QDate> TOficinaDados::VencimentoContrato(const QString& placa) {
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select contratovencimento from veiculos where placa=:p limit 1"),
                              {{"p", placa}});
  // No value tells that the plate is not registered, which the caller can so tell apart from a
  // vehicle without a contract date.
  if (q.IsEmpty()) return std::nullopt;
  return LerData(q, QStringLiteral("contratovencimento"));
}

// Finds another document with the same `nf`. `recnoExcluido` leaves out the one being edited,
// which would otherwise be found as its own duplicate.
std::optional<QString> TOficinaDados::DocumentoComNota(const QString& empresa, const QString& nf,
                                                       qint64 recnoExcluido) {
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select numero from os where empresa=:e and nf=:nf and recno<>:r limit 1"),
                              {{"e", empresa}, {"nf", nf}, {"r", recnoExcluido}});
  if (q.IsEmpty()) return std::nullopt;
  return LerTexto(q, QStringLiteral("numero"));
}

TOficinaDados::Somas TOficinaDados::SomasDoDocumento(const QString& empresa, const QString& numero) {
  // A sum without grouping gives one row even when no line matches, and coalesce makes its nulls
  // 0, so the result is read without a test for empty. Lines without a company count as the asked
  // company's.
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select coalesce(sum(vldesconto),0) as sv,coalesce(sum(total),0) as st "
                                             "from osdet where numero=:n and (empresa=:e or empresa is null)"),
                              {{"n", numero}, {"e", empresa}});
  return {LerNumero(q, QStringLiteral("sv")), LerNumero(q, QStringLiteral("st"))};
}

// Opens the customer's receivables of a document and returns the table they came from, so that the
// caller knows where the rows shown belong.
QString TOficinaDados::AbrirRecebimentos(TConsulta& consulta, const QString& empresa, const QString& cliente,
                                         const QString& numeroMostrado, const QString& nf) {
  consulta.Connection = &m_conexao;
  const bool comNota = !nf.trimmed().isEmpty();
  // With neither a note nor a customer there is nothing to search by: the query is still opened,
  // with the columns of `recpag` and no rows, and the empty name tells that no table was searched.
  if (!comNota && cliente.trimmed().isEmpty()) {
    consulta.SetSQL(QStringLiteral("select * from recpag limit 0,0"));
    consulta.Open();
    return {};
  }
  const QString documento = comNota ? QStringLiteral("(documento like :d or documento like :nf)")
                                    : QStringLiteral("documento like :d");
  // `hstconta` is read when `recpag` has no match. If neither has one, the query stays open and
  // empty on `hstconta`, the name then returned.
  for (const QString& tabela : {QStringLiteral("recpag"), QStringLiteral("hstconta")}) {
    consulta.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where empresa=:e and cliente=:c and ") +
                    documento + QStringLiteral(" and (tipo=2 or tipo=4) order by documento"));
    consulta.ParamByName(QStringLiteral("e")) = empresa;
    consulta.ParamByName(QStringLiteral("c")) = cliente;
    // Matched by its beginning: "120" finds "120/1" and also "1205".
    consulta.ParamByName(QStringLiteral("d")) = numeroMostrado + QLatin1Char('%');
    // The parameter is in the SQL only when there is a note, so it is bound under the same
    // condition.
    if (comNota) consulta.ParamByName(QStringLiteral("nf")) = nf + QLatin1Char('%');
    consulta.Open();
    if (!consulta.IsEmpty()) return tabela;
  }
  return QStringLiteral("hstconta");
}

// Inserts when `recno` is 0 or less and returns the new number; otherwise updates the given
// columns of that row and returns the number received.
qint64 TEscritaOficina::Gravar(const QString& tabela, qint64 recno, const Campos& campos) {
  const QString t = oficinaTabela(tabela);
  if (recno <= 0) return m_rotinas.Inserir(t, campos);
  // Without columns the "set" would be empty and the statement invalid, so the row is left as it
  // is.
  if (campos.empty()) return recno;
  QStringList pares;
  std::vector<std::pair<QString, QVariant>> valores;
  for (const auto& [nome, valor] : campos) {
    if (!oficinaNomeColuna(nome)) throw ErroBanco(QStringLiteral("coluna inválida: ") + nome);
    // Parameters are named by position and not after the column: `qtde` and `total` become
    // "qtde=:v0,total=:v1". The row's own number goes under `recno_linha`, which cannot clash with
    // them.
    const QString marca = QStringLiteral("v%1").arg(valores.size());
    pares << nome + QStringLiteral("=:") + marca;
    valores.emplace_back(marca, valor);
  }
  valores.emplace_back(QStringLiteral("recno_linha"), recno);
  m_rotinas.Executar(QStringLiteral("update ") + t + QStringLiteral(" set ") + pares.join(QLatin1Char(',')) +
                         QStringLiteral(" where recno=:recno_linha"),
                     valores, TCarimboFiscal::Registros(t, {recno}));
  return recno;
}

// Takes the row out of the table for good, where MarcarRemovida keeps the line. Totals and stock
// are not touched here.
void TEscritaOficina::Excluir(const QString& tabela, qint64 recno) {
  m_rotinas.Executar(QStringLiteral("delete from ") + oficinaTabela(tabela) + QStringLiteral(" where recno=:r"),
                     {{QStringLiteral("r"), recno}});
}

// The line stays in `osdet` but leaves the total by the rule of kLinhaNoTotal. Its share must be
// read with LinhaGuardada before this call, as afterwards it comes back as 0. The order's total
// itself is not changed here.
void TEscritaOficina::MarcarRemovida(qint64 recnoLinha) {
  m_rotinas.Executar(QStringLiteral("update osdet set tipo='R' where recno=:r"), {{QStringLiteral("r"), recnoLinha}});
}

namespace {
// The service orders a total is written on: of the number, and of the
// company when asked.
TCarimboFiscal carimboOs(const QString& numero, const QString& empresa, bool soDaEmpresa) {
  // Follows the same flag that adds the company to the update's condition, so the stamp covers the
  // rows the update writes.
  return soDaEmpresa ? CarimboDocumento(QStringLiteral("os"), numero, empresa)
                     : TCarimboFiscal::Chave(QStringLiteral("os"), {{QStringLiteral("numero"), numero}});
}

// The lines that count in a document's total: live ones whose product is no
// raw material (over `osdet d`; binds :mp).
const QString kLinhaNoTotal = QStringLiteral(
    "(d.tipo<>'R' or d.tipo is null) and exists (select 1 from estoque p where p.codigo=d.codigo and "
    "p.empresa=d.empresa and (p.tipoproduto<>:mp or p.tipoproduto is null))");
// Bound as :mp wherever the rule is used; it must equal the text stored in `tipoproduto`, accents
// included, or raw materials could enter the totals.
const QString kMateriaPrima = QStringLiteral("Matéria Prima");
}  // namespace

// Sums the lines anew and stores total, commission, discount and surcharge together. The lines
// summed are the company's in either case; `soDaEmpresa` limits just the order rows that are
// updated.
double TEscritaOficina::Totalizar(const QString& empresa, const QString& numero, double desconto, double acrescimo,
                                  bool soDaEmpresa) {
  // The lines as they stand, held to the write's end: a line another station
  // posts meanwhile waits for this write, and its own raise of the total then
  // lands on this one (read from the write's snapshot, the total written here
  // would leave out a line committed since).
  TConsulta soma(&m_rotinas.Conexao());
  soma.SetSQL(QStringLiteral("select coalesce(sum(d.total),0) as soma from osdet d where d.empresa=:e and "
                             "d.numero=:n and ") +
              kLinhaNoTotal + QStringLiteral(" for update"));
  soma.ParamByName(QStringLiteral("e")) = empresa;
  soma.ParamByName(QStringLiteral("n")) = numero;
  soma.ParamByName(QStringLiteral("mp")) = kMateriaPrima;
  soma.Open();
  // Lines of 100 and 50 with a discount of 10 and a surcharge of 5 give 145; at a commission of 2
  // percent the update below stores 2.90.
  const double total = LerNumero(soma, QStringLiteral("soma")) - desconto + acrescimo;
  m_rotinas.Executar(QStringLiteral("update os set total=:t,vlcomissao=coalesce(comissao,0)*:t/100,descontototal=:d,"
                                    "acrescimototal=:a where numero=:n") +
                         (soDaEmpresa ? QStringLiteral(" and empresa=:e") : QString()),
                     {{QStringLiteral("t"), total},
                      {QStringLiteral("d"), desconto},
                      {QStringLiteral("a"), acrescimo},
                      {QStringLiteral("n"), numero},
                      {QStringLiteral("e"), empresa}},
                     carimboOs(numero, empresa, soDaEmpresa));
  return total;
}

std::optional<TEscritaOficina::TLinhaGuardada> TEscritaOficina::LinhaGuardada(qint64 recnoLinha) {
  // The line as it stands, held to the write's end: another station's edit
  // of the same line waits for this write and then moves the total and the
  // stock from what this one stored (read from the write's snapshot, or
  // taken from the screen, the share and quantity taken away here could be
  // ones that station had replaced, and the total and stock would drift
  // from the lines).
  TConsulta q(&m_rotinas.Conexao());
  // The share follows the same rule as Totalizar: a removed line, a raw material or a product
  // missing from `estoque` gives 0, whatever the line's own total.
  q.SetSQL(QStringLiteral("select d.tipo,d.codigo,d.unidade,coalesce(d.qtde,0) as qtde,case when ") + kLinhaNoTotal +
           QStringLiteral(" then coalesce(d.total,0) else 0 end as parcela from osdet d where d.recno=:r for update"));
  q.ParamByName(QStringLiteral("r")) = recnoLinha;
  q.ParamByName(QStringLiteral("mp")) = kMateriaPrima;
  q.Open();
  // No value means that the line is gone, which differs from a line that is there with a share of
  // 0.
  if (q.IsEmpty()) return std::nullopt;
  // Filled by position: share, quantity, type, code, unit. The first two are both numbers, so
  // swapping them would go unnoticed by the compiler.
  return TLinhaGuardada{LerNumero(q, QStringLiteral("parcela")), LerNumero(q, QStringLiteral("qtde")),
                        LerTexto(q, QStringLiteral("tipo")), LerTexto(q, QStringLiteral("codigo")),
                        LerTexto(q, QStringLiteral("unidade"))};
}

// The rule of kLinhaNoTotal applied to a row already read, without another query. The two must
// change together, or a line's share would no longer agree with the sum Totalizar makes.
double TEscritaOficina::ParcelaDaLinha(const TConsulta& linha, const std::optional<TProdutoLinhaOs>& produto) {
  // A missing product counts as 0, just as the "exists" of the SQL rule fails without one.
  if (linha.IsEmpty() || !produto || !produto->NoTotal) return 0;
  // Removed ("R") as the server compares it: without case, trailing blanks aside.
  QString tipo = LerTexto(linha, QStringLiteral("tipo"));
  while (tipo.endsWith(QLatin1Char(' '))) tipo.chop(1);
  if (tipo.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0) return 0;
  return LerNumero(linha, QStringLiteral("total"));
}

// Moves the stored total by `variacao`, the line's new share less its old one, without reading the
// other lines. The old discount and surcharge are undone and the new ones applied. With a total of
// 145, discount 10 and surcharge 5, a line raised by 20 and a discount now 15 give
// 145+20+10-5-15+5 = 160, the same as lines of 170 less 15 plus 5.
void TEscritaOficina::TotalizarLinha(const QString& empresa, const QString& numero, double variacao, double desconto,
                                     double acrescimo, bool soDaEmpresa) {
  // The new total from the stored one: every assignment reads the row as it
  // was, whichever way the server orders them (the commission and the total
  // come before the discount and surcharge they use).
  const QString novo = QStringLiteral(
      "(coalesce(total,0)+:v+coalesce(descontototal,0)-coalesce(acrescimototal,0)-:d+:a)");
  // The commission repeats the whole expression and stands before `total`. MySQL assigns from left
  // to right, so placed after it the expression would start from 160 in that example and give 175.
  m_rotinas.Executar(QStringLiteral("update os set vlcomissao=coalesce(comissao,0)*") + novo +
                         QStringLiteral("/100,total=") + novo +
                         QStringLiteral(",descontototal=:d,acrescimototal=:a where numero=:n") +
                         (soDaEmpresa ? QStringLiteral(" and empresa=:e") : QString()),
                     {{QStringLiteral("v"), variacao},
                      {QStringLiteral("d"), desconto},
                      {QStringLiteral("a"), acrescimo},
                      {QStringLiteral("n"), numero},
                      {QStringLiteral("e"), empresa}},
                     carimboOs(numero, empresa, soDaEmpresa));
}

// Reads without a lock, so another station can still change the line afterwards; LinhaGuardada is
// the one that holds it.
TConsulta TEscritaOficina::Linha(qint64 recnoLinha) {
  return AbrirConsulta(m_rotinas.Conexao(), QStringLiteral("select * from osdet where recno=:r"), {{"r", recnoLinha}});
}

// With `travar` the product's row stays locked to the write's end, so the Saldo returned cannot be
// changed by another station before this write uses it.
std::optional<TProdutoLinhaOs> TEscritaOficina::ProdutoDaLinha(const QString& codigo,
                                                                              const QString& empresa, bool travar) {
  TConsulta q = AbrirConsulta(
      m_rotinas.Conexao(),
      QStringLiteral("select recno,unidade,tipoproduto,coalesce(saldo,0) as saldo,piscst,cofcst,(tipoproduto<>:mp or "
                     "tipoproduto is null) as nototal from estoque where codigo=:c and empresa=:e limit 1") +
          (travar ? QStringLiteral(" for update") : QString()),
      {{"c", codigo}, {"e", empresa}, {"mp", kMateriaPrima}});
  if (q.IsEmpty()) return std::nullopt;
  TProdutoLinhaOs p;
  p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  p.Unidade = LerTexto(q, QStringLiteral("unidade"));
  p.TipoProduto = LerTexto(q, QStringLiteral("tipoproduto"));
  p.PisCst = LerTexto(q, QStringLiteral("piscst"));
  p.CofCst = LerTexto(q, QStringLiteral("cofcst"));
  p.Saldo = LerNumero(q, QStringLiteral("saldo"));
  // The server gives 1 or 0 here, by the same test of `tipoproduto` as in kLinhaNoTotal; a product
  // without a type counts in the total. ParcelaDaLinha relies on this value.
  p.NoTotal = LerNumero(q, QStringLiteral("nototal")) != 0;
  return p;
}

// Inserts without testing the plate; GravarVeiculo is the route that refuses one already
// registered.
void TEscritaOficina::InserirVeiculo(const QString& placa, const QString& cliente) {
  m_rotinas.Inserir(QStringLiteral("veiculos"), {{QStringLiteral("placa"), placa}, {QStringLiteral("cliente"), cliente}});
}

// --- plates -----------------------------------------------------------------------

std::optional<QString> TOficinaDados::DocumentoAbertoDaPlaca(const QString& placa) {
  // Open means without a conclusion date. Of several open documents the one with the lowest
  // `recno` is returned, whatever its company.
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select numero from os where placa=:p and conclusaoservico is null "
                                             "order by recno limit 1"),
                              {{"p", placa}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("numero")).AsString();
}

qint64 TOficinaDados::MaiorPlacaNumerica() {
  // The pattern keeps the plates made of digits alone, so the cast is not applied to text: "0042"
  // counts as 42 and "ABC1234" is left out.
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select max(cast(trim(placa) as unsigned)) as maior from veiculos "
                                             "where trim(placa) regexp '^[0-9]+$'"),
                              {});
  // With no numeric plate the query still returns one row, its maximum null, so the test for empty
  // does not cover that case; the result is never below 0.
  return q.IsEmpty() ? 0 : std::max<qint64>(0, q.FieldByName(QStringLiteral("maior")).AsInteger());
}

std::optional<QString> TOficinaDados::DonoDaPlaca(const QString& placa) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select cliente from veiculos where placa=:p limit 1"),
                              {{"p", placa}});
  // No value means an unregistered plate; a registered vehicle without a customer still gives a
  // value.
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("cliente")).AsString();
}

// `recnoExcluido` leaves out the vehicle being edited, so that it does not clash with its own
// plate.
std::optional<qint64> TOficinaDados::OutroVeiculoComPlaca(const QString& placa, qint64 recnoExcluido) {
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("select recno from veiculos where placa=:p and recno<>:r limit 1"),
                              {{"p", placa}, {"r", recnoExcluido}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("recno")).AsInteger();
}

// Takes concluded documents too, unlike DocumentoAbertoDaPlaca.
std::optional<QString> TOficinaDados::DocumentoDaPlaca(const QString& placa) {
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select numero from os where placa=:p order by recno limit 1"),
                              {{"p", placa}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("numero")).AsString();
}

namespace {

// "insert into <t> (cols) select :v0,... from dual where not exists (<cond>)".
quint64 oficinaInserirSeNaoExiste(TRotinasMovimento& rotinas, const QString& tabela, const TEscritaOficina::Campos& campos,
                                  const QString& condicao, std::vector<std::pair<QString, QVariant>> valores) {
  // Test and insert are one statement, so no other station can get in between two separate steps.
  // Columns `placa` and `cliente` give "insert into os (placa,cliente) select :c0,:c1 from dual
  // where not exists (...)". The result is the number of rows inserted, 0 when the condition found
  // a row.
  QStringList nomes, marcas;
  for (const auto& [nome, valor] : campos) {
    if (!oficinaNomeColuna(nome)) throw ErroBanco(QStringLiteral("coluna inválida: ") + nome);
    // `valores` arrives with the condition's own parameters and the columns' are added to it, so a
    // condition must not use names such as c0 or c1.
    const QString marca = QStringLiteral("c%1").arg(marcas.size());
    nomes << nome;
    marcas << QLatin1Char(':') + marca;
    valores.emplace_back(marca, valor);
  }
  return rotinas.Executar(QStringLiteral("insert into ") + oficinaTabela(tabela) + QStringLiteral(" (") +
                              nomes.join(QLatin1Char(',')) + QStringLiteral(") select ") + marcas.join(QLatin1Char(',')) +
                              QStringLiteral(" from dual where not exists (") + condicao + QLatin1Char(')'),
                          valores, TCarimboFiscal::Inseridos(oficinaTabela(tabela)));
}

}  // namespace

qint64 TEscritaOficina::InserirCabecalho(const Campos& campos, bool placaSemAberto) {
  QString placa;
  // The plate is picked from the columns to be written, in whatever case its name is spelt, and
  // trimmed, so that one made of blanks counts as none.
  for (const auto& [nome, valor] : campos)
    if (nome.compare(QLatin1String("placa"), Qt::CaseInsensitive) == 0) placa = valor.toString().trimmed();
  // Documents without a plate are not limited: any number of them may be open at once.
  if (!placaSemAberto || placa.isEmpty()) return Gravar(QStringLiteral("os"), 0, campos);
  // A document of the plate without conclusion, read with the insert's own
  // locks: two terminals opening one plate at once give one document.
  const quint64 n = oficinaInserirSeNaoExiste(
      m_rotinas, QStringLiteral("os"), campos,
      QStringLiteral("select 1 from os where placa=:placa_aberta and conclusaoservico is null"),
      {{QStringLiteral("placa_aberta"), placa}});
  // 0 tells that the plate already has an open document and nothing was inserted. The last number
  // is asked for only after an insert, as it would otherwise belong to an earlier statement.
  return n == 0 ? 0 : m_rotinas.UltimoId();
}

// Gives the document its new plate, then renames the old plate's vehicle if the new plate is not
// registered. A vehicle whose customer is null does not block the change, as the comparison is
// then not true. The vehicle update reads its own table through a derived table because MySQL
// refuses a direct subquery on the table being updated.
TEscritaOficina::TrocaPlaca TEscritaOficina::TrocarPlacaDoDocumento(qint64 recnoOs, const QString& antiga,
                                                                    const QString& nova, const QString& cliente) {
  const std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("nova"), nova},
                                                           {QStringLiteral("cliente"), cliente},
                                                           {QStringLiteral("r"), recnoOs}};
  // The document takes the plate unless it is another customer's.
  const quint64 documento = m_rotinas.Executar(
      QStringLiteral("update os set placa=:nova where recno=:r and not exists "
                     "(select 1 from veiculos where placa=:nova and cliente<>:cliente)"),
      valores);
  // Zero rows does not prove a refusal: the document may be gone, or may already hold this plate,
  // which MySQL by default does not count as a change. The query tells these cases from a plate of
  // another customer.
  if (documento == 0) {
    TConsulta q = AbrirConsulta(m_rotinas.Conexao(),
                                QStringLiteral("select 1 from veiculos where placa=:nova and cliente<>:cliente limit 1"),
                                {{"nova", nova}, {"cliente", cliente}});
    if (!q.IsEmpty()) return TrocaPlaca::OutroCliente;
  }
  // The vehicle of the old plate is renamed while the new one is not registered.
  if (!antiga.trimmed().isEmpty())
    m_rotinas.Executar(QStringLiteral("update veiculos set placa=:nova where placa=:antiga and not exists "
                                      "(select 1 from (select recno from veiculos where placa=:nova) as outro)"),
                       {{QStringLiteral("nova"), nova}, {QStringLiteral("antiga"), antiga}});
  // Also returned when no vehicle was renamed, because the old plate was blank or unregistered or
  // the new one already had a vehicle.
  return TrocaPlaca::Feita;
}

// Carries a new plate over to the documents that refer to the old one, in all companies. The row
// in `veiculos` is not changed here.
void TEscritaOficina::RenomearPlaca(const QString& antiga, const QString& nova) {
  const std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("nova"), nova},
                                                           {QStringLiteral("antiga"), antiga}};
  m_rotinas.Executar(QStringLiteral("update os set placa=:nova where placa=:antiga"), valores);
  // Not every database needs to have `moviment`; updating a missing table would fail and take the
  // whole write with it, so its presence is asked first.
  TConsulta q = AbrirConsulta(m_rotinas.Conexao(),
                              QStringLiteral("select 1 from information_schema.tables where table_schema=database() "
                                             "and table_name='moviment' limit 1"),
                              {});
  if (!q.IsEmpty()) m_rotinas.Executar(QStringLiteral("update moviment set placa=:nova where placa=:antiga"), valores);
}

// Returns the vehicle's number, or 0 when the plate belongs to another vehicle and nothing was
// written. The test uses `placa` and the write uses `campos`, so both must carry the same plate.
qint64 TEscritaOficina::GravarVeiculo(qint64 recno, const Campos& campos, const QString& placa) {
  if (recno <= 0) {
    const quint64 n = oficinaInserirSeNaoExiste(m_rotinas, QStringLiteral("veiculos"), campos,
                                                QStringLiteral("select 1 from veiculos where placa=:placa_unica"),
                                                {{QStringLiteral("placa_unica"), placa}});
    return n == 0 ? 0 : m_rotinas.UltimoId();
  }
  // A locking read sees what other stations have committed since this write began, which a plain
  // read from the write's snapshot could miss. The vehicle's own row is left out, so saving it
  // with its plate unchanged passes.
  TConsulta outro = AbrirConsulta(m_rotinas.Conexao(),
                                  QStringLiteral("select recno from veiculos where placa=:p and recno<>:r for update"),
                                  {{"p", placa}, {"r", recno}});
  if (!outro.IsEmpty()) return 0;
  return Gravar(QStringLiteral("veiculos"), recno, campos);
}
