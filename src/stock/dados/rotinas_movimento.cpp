/*
 * Writes and reverses stock documents: headers, items, size rows, serials and the product balances
 * that go with them. Values are bound or turned into literals, table and column names are checked,
 * and the resulting statements are handed to m_escrita with a description of the rows to stamp.
 * Inserts meet in comandoInsercao, and balance changes end in relative updates of estoque. Many
 * operations take several statements and signal failure by throwing, so callers need a surrounding
 * transaction for them to be all or nothing. NucleoDados supplies document numbers and must be set
 * before an operation that draws one.
 */
#include "stock/dados/rotinas_movimento.h"

#include <QHash>
#include <algorithm>

#include "platform/nome_sql.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/dados/movimento_dados.h"

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

// Table names cannot be bound as parameters, so they pass through here before being joined to a
// statement.
QString tabela(const QString& t) { return TMovimentoDados::TabelaSegura(t); }

// A key column of a product lookup: a plain column name.
QString coluna(const QString& c) {
  // Throws before the name reaches any SQL text. Product lookups and insert column lists both
  // depend on this check.
  if (!NomeSqlSimples(c)) throw ErroBanco(QStringLiteral("coluna inválida: ") + c);
  return c;
}

// A missing column or a query with no current row gives an empty string. ExcluirVendasGeradas and
// EstornaItem rely on this, as they read fields of a query that may have returned nothing.
QString texto(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}
// The numeric counterpart of texto: a missing column or row counts as 0, so it cannot be told
// apart from a stored zero.
double numero(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsFloat() : 0.0;
}

// Compared exactly with tipoproduto, accent and capital included; a different spelling would be
// treated as ordinary goods and have its balance moved.
const QString kServico = QStringLiteral("Serviço");
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

// Rows are dated with the day given here, not with the clock at the moment of writing. The lists
// are kept for DirecaoSaldo, which uses them to decide which way a movement type moves the
// balance.
TRotinasMovimento::TRotinasMovimento(EscritaRede& escrita, const QDate& hoje, const QString& maquina,
                                     ListasTipoEstoque listas)
    : m_escrita(escrita), m_hoje(hoje), m_maquina(maquina), m_listas(std::move(listas)) {}

TConexao& TRotinasMovimento::Conexao() { return m_escrita.Conexao(); }

namespace {
// Kept outside the class so that the free functions below, which receive only a connection, share
// the same way of binding and opening as the methods.
TConsulta abrirEm(TConexao& conexao, const QString& sql, const Valores& valores = {}) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}
}  // namespace

TConsulta TRotinasMovimento::abrir(const QString& sql, const Valores& valores) { return abrirEm(Conexao(), sql, valores); }

// The local query only carries the text and its values; m_escrita does the running. The result is
// the number of rows changed, which MoverEmpresaDocumento uses to detect that its document is
// gone.
quint64 TRotinasMovimento::Executar(const QString& sql, const Valores& valores, const TCarimboFiscal& carimbo) {
  TConsulta q(&Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return m_escrita.Executar(q, carimbo);
}

// An invalid date becomes a null variant, so the column is written as having no date.
QVariant TRotinasMovimento::data() const { return m_hoje.isValid() ? QVariant(m_hoje) : QVariant(); }

void TRotinasMovimento::Log(const QString& operacao, const QString& detalhe) {
  // Logging is optional: without NucleoDados the call does nothing, and the operation being logged
  // goes on.
  if (NucleoDados) NucleoDados->RegistraLog(operacao, detalhe);
}

qint64 TRotinasMovimento::Inserir(const QString& t, const Valores& campos) { return InserirVarios(t, {campos}); }

qint64 TRotinasMovimento::UltimoId() const { return qint64(m_escrita.UltimoId()); }

// A positive tamanhoMaximo splits the rows into several statements of about that many characters;
// zero or less sends them all in one.
qint64 TRotinasMovimento::InserirVarios(const QString& t, const std::vector<Valores>& linhas, qsizetype tamanhoMaximo) {
  return inserirVarios(t, linhas, nullptr, tamanhoMaximo);
}

// The join values are used only to build the digest expression. They add no column to the insert,
// and the rows go out as a single statement.
qint64 TRotinasMovimento::InserirVarios(const QString& t, const std::vector<Valores>& linhas, const Valores& juncao) {
  return inserirVarios(t, linhas, &juncao, 0);
}

// Builds the insert text for rows that may have different columns. Without tuplas the whole
// statement is returned; with it, only the part up to "values " is returned and the row tuples go
// to the list. There must be at least one row, because the first is read unconditionally.
// comDigesto tells the caller whether the rows already carry their digest, and so whether a stamp
// is still needed.
QString TRotinasMovimento::comandoInsercao(const QString& t, const std::vector<Valores>& linhas, const Valores* juncao,
                                           bool& comDigesto, QStringList* tuplas) const {
  // The columns of every row, in the order they first appear (a name looked
  // up by its place in the first row, as the rows mostly repeat it).
  QStringList nomes;
  // Keys are lower case, so "Codigo" in one row and "codigo" in another share a column; the
  // spelling met first is the one written.
  QHash<QString, int> indice;
  std::vector<std::vector<int>> lugares(linhas.size());
  const Valores& primeira = linhas.front();
  for (size_t r = 0; r < linhas.size(); ++r) {
    const Valores& linha = linhas[r];
    lugares[r].reserve(linha.size());
    for (size_t k = 0; k < linha.size(); ++k) {
      const QString& nome = linha[k].first;
      // Skips the hash lookup when a row repeats the first row's name at the same place. With rows
      // {a, b} and {a, c}, the second row reuses place 0 for a, while c goes through the lookup
      // and becomes place 2. The first row cannot use the shortcut, as it is still filling
      // lugares[0].
      if (r > 0 && k < primeira.size() && primeira[k].first == nome) {
        lugares[r].push_back(lugares[0][k]);
        continue;
      }
      const QString chave = nome.toLower();
      auto lugar = indice.constFind(chave);
      if (lugar == indice.constEnd()) {
        lugar = indice.insert(chave, int(nomes.size()));
        nomes << coluna(nome);
      }
      lugares[r].push_back(*lugar);
    }
  }
  // A fiscal table's rows carry their digest from the insert itself, the
  // server computing each from the row's values as stored: nothing is read
  // back or written a second time.
  const QString tab = tabela(t);
  // No digest is computed when a row brings its own md5 column or when the table is not one that
  // gets stamped. Otherwise the expression becomes part of every tuple.
  const QString digesto = indice.contains(QStringLiteral("md5")) || !CarimbaTabela(tab) ? QString()
                          : juncao ? ExpressaoDigestoDaLinha(tab, *juncao)
                                   : ExpressaoDigestoDaLinha(tab);
  comDigesto = !digesto.isEmpty();
  if (comDigesto) nomes << QStringLiteral("md5");
  // Each value written as its literal (the escaping routine's), in one pass:
  // into the statement itself, or each row's tuple apart when the caller
  // splits the rows into statements.
  QString sql = QStringLiteral("insert into ") + tab + QStringLiteral(" (") + nomes.join(QLatin1Char(',')) +
                QStringLiteral(") values ");
  // Counted from indice, not from nomes, because nomes may already include the md5 column. That
  // column has no place in the rows and is appended separately at the end of each tuple.
  const int colunas = int(indice.size());
  std::vector<QString> marcas;
  QString tupla;
  if (tuplas) tuplas->reserve(qsizetype(linhas.size()));
  for (size_t r = 0; r < linhas.size(); ++r) {
    // Each row starts as all DEFAULT, so a column it does not name takes the table's default. For
    // rows {a, b} and {a, c} the tuples are (a, b, DEFAULT) and (a, DEFAULT, c). If a row names
    // the same column twice, the later value replaces the earlier one.
    marcas.assign(size_t(colunas), QStringLiteral("DEFAULT"));
    for (size_t k = 0; k < linhas[r].size(); ++k) marcas[size_t(lugares[r][k])] = LiteralSql(linhas[r][k].second);
    // When splitting, one buffer is cleared and reused for each tuple, and the separating commas
    // are left to the caller, which joins only the tuples of one batch.
    QString& destino = tuplas ? tupla : sql;
    if (tuplas) tupla.clear();
    else if (r > 0) sql += QLatin1Char(',');
    destino += QLatin1Char('(');
    for (int c = 0; c < colunas; ++c) {
      if (c > 0) destino += QLatin1Char(',');
      destino += marcas[size_t(c)];
    }
    if (comDigesto) destino += QLatin1Char(',') + digesto;
    destino += QLatin1Char(')');
    if (tuplas) *tuplas << tupla;
  }
  return sql;
}

// Runs the insert in one statement or in batches and returns the id reported after the first of
// them. An empty list writes nothing and returns 0. When batches are used they are separate
// statements, so a failure in a later one leaves the earlier ones to the caller's transaction.
qint64 TRotinasMovimento::inserirVarios(const QString& t, const std::vector<Valores>& linhas, const Valores* juncao,
                                        qsizetype tamanhoMaximo) {
  if (linhas.empty()) return 0;
  bool comDigesto = false;
  // Captures comDigesto by reference and must be called only after comandoInsercao has set it.
  // Rows that already carry a digest get an empty stamp; the others are described as inserted rows
  // of the table.
  const auto carimbo = [&] { return comDigesto ? TCarimboFiscal() : TCarimboFiscal::Inseridos(tabela(t)); };
  if (tamanhoMaximo <= 0) {
    const QString sql = comandoInsercao(t, linhas, juncao, comDigesto);
    m_escrita.Executar(sql, carimbo());
    return qint64(m_escrita.UltimoId());
  }
  QStringList tuplas;
  const QString cabeca = comandoInsercao(t, linhas, juncao, comDigesto, &tuplas);
  // The head is repeated in every batch, so its length comes off the budget: a maximum of 1000
  // with a head of 120 leaves 880 for tuples. The floor of 1 keeps the limit positive when the
  // head alone exceeds the maximum. Each tuple is counted with one extra character for its comma.
  const qsizetype limite = std::max<qsizetype>(tamanhoMaximo - cabeca.size(), 1);
  qint64 primeiro = 0;
  for (const auto& [de, ate] :
       LotesSql(size_t(tuplas.size()), limite, [&](size_t i) { return tuplas[qsizetype(i)].size() + 1; })) {
    m_escrita.Executar(cabeca + tuplas.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')), carimbo());
    // Only the first batch sets the result, so the id returned does not move on to that of a later
    // batch.
    if (primeiro == 0) primeiro = qint64(m_escrita.UltimoId());
  }
  return primeiro;
}

// Inserts one row and returns it as stored, with server defaults and generated values, saving a
// second read. The query is executed here, not by m_escrita, because its result set is needed;
// m_escrita is then given the text separately.
TConsulta TRotinasMovimento::InserirDevolvendo(const QString& t, const Valores& campos, const QString& alemDaLinha) {
  bool comDigesto = false;
  // This suffix is later cut from the final text by its length, so it must stay last in the
  // statement. alemDaLinha must also reach the final text unchanged, which rules out bound
  // parameters in it.
  QString devolvendo = QStringLiteral(" returning *");
  if (!alemDaLinha.isEmpty()) devolvendo += QLatin1Char(',') + alemDaLinha;
  TConsulta q(&Conexao());
  q.SetSQL(comandoInsercao(t, {campos}, nullptr, comDigesto) + devolvendo);
  q.Open();
  // The remote server runs the plain insert, as Inserir queues it.
  m_escrita.Reter(q.TextoFinal().chopped(devolvendo.size()));
  // Needed only when the insert carried no digest of its own. The recno comes from the returned
  // row, so the table must have that column.
  if (!comDigesto && CarimbaTabela(tabela(t)) && !q.Eof())
    m_escrita.Carimbar(TCarimboFiscal::Registros(tabela(t), {q.FieldByName(QStringLiteral("recno")).AsInteger()}));
  return q;
}

// --- balance ---------------------------------------------------------------

void TRotinasMovimento::MoverSaldo(qint64 recnoProduto, double delta) {
  // A zero movement would change nothing, so neither the update nor its stamp is issued. Otherwise
  // the addition is done by the server, with a null balance counted as 0, so two terminals moving
  // the same product do not overwrite each other.
  if (delta == 0) return;
  Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where recno=:r"),
           {{QStringLiteral("d"), delta}, {QStringLiteral("r"), recnoProduto}},
           TCarimboFiscal::Registros(QStringLiteral("estoque"), {recnoProduto}));
}

// Moves a balance in the direction given by the movement type and returns the rows changed. A
// direction of -1 with qtde 3 adds -3, and estorno is passed on so that a movement can be undone.
// Zero comes back when the type does not move stock, the product is not found or it is a service.
quint64 TRotinasMovimento::AtualizaSaldo(const QString& recno, const QString& empresa, const QString& col,
                                         const QString& valor, double qtde, const QString& tipo, bool estorno) {
  const int direcao = DirecaoSaldo(tipo, estorno, m_listas);
  if (direcao == 0) return 0;
  const double delta = direcao * qtde;
  // A filled recno identifies the product by itself; empresa, col and valor are then ignored, and
  // the product type is not read.
  if (!recno.trimmed().isEmpty())
    return Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where recno=:r"),
                    {{QStringLiteral("d"), delta}, {QStringLiteral("r"), recno.trimmed()}},
                    TCarimboFiscal::Chave(QStringLiteral("estoque"), {{QStringLiteral("recno"), recno.trimmed()}}));
  // An empty company removes the filter instead of searching for a blank company.
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  TConsulta q = abrir(QStringLiteral("select recno,tipoproduto from estoque where ") + coluna(col) +
                          QStringLiteral("=:v") + daEmpresa + QStringLiteral(" limit 0,1"),
                      {{QStringLiteral("v"), valor}, {QStringLiteral("e"), empresa}});
  if (q.IsEmpty()) return 0;
  return AtualizaSaldoLido(texto(q, "tipoproduto"), empresa, col, valor, qtde, tipo, estorno);
}

// For callers that have already read the product type, which saves the lookup made by
// AtualizaSaldo. The direction is worked out here too, because this method can be called directly.
quint64 TRotinasMovimento::AtualizaSaldoLido(const QString& tipoProduto, const QString& empresa, const QString& col,
                                             const QString& valor, double qtde, const QString& tipo, bool estorno) {
  const int direcao = DirecaoSaldo(tipo, estorno, m_listas);
  if (direcao == 0 || tipoProduto == kServico) return 0;
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  // The stamp's key has to name the same rows as the where clause of the update, so the company
  // enters both or neither.
  TCarimboFiscal::Colunas chave{{coluna(col), valor}};
  if (!empresa.isEmpty()) chave.emplace_back(QStringLiteral("empresa"), empresa);
  return Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where ") + coluna(col) +
                      QStringLiteral("=:v") + daEmpresa,
                  {{QStringLiteral("d"), direcao * qtde}, {QStringLiteral("v"), valor}, {QStringLiteral("e"), empresa}},
                  TCarimboFiscal::Chave(QStringLiteral("estoque"), chave));
}

// Transfers a document between companies by reversing each item's balance in the old one and
// applying it in the new one, then changing the header. The availability check comes first, so
// that a product unknown to the new company stops the call before any write.
void TRotinasMovimento::MoverEmpresaDocumento(const QString& t, const QString& tabelaItens, qint64 recno,
                                              const QString& documento, const QString& antiga, const QString& nova) {
  const QString ausente = ItemAusenteNaEmpresa(Conexao(), tabelaItens, antiga, documento, nova);
  if (!ausente.isEmpty())
    throw ErroBanco(QStringLiteral("não foi encontrado o ítem [") + ausente + QStringLiteral("] na empresa [") + nova +
                    QStringLiteral("], nada foi alterado"));
  TConsulta itens = abrir(QStringLiteral("select codigo,qtde,tipo from ") + tabela(tabelaItens) +
                              QStringLiteral(" where empresa=:e and numero=:n order by recno"),
                          {{QStringLiteral("e"), antiga}, {QStringLiteral("n"), documento}});
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const QString codigo = texto(itens, "codigo"), tipo = texto(itens, "tipo");
    const double qtde = numero(itens, "qtde");
    // The same quantity and type are used twice, with estorno true for the old company and false
    // for the new. If the type takes 4 units out, the old company gets 4 back and the new one
    // loses 4.
    AtualizaSaldo(QString(), antiga, QStringLiteral("codigo"), codigo, qtde, tipo, true);
    AtualizaSaldo(QString(), nova, QStringLiteral("codigo"), codigo, qtde, tipo, false);
  }
  // The old company is part of the condition, so a document already moved by someone else matches
  // no row and the call throws. By then the balances have been updated, so the message holds only
  // if the caller rolls its transaction back on the exception.
  if (Executar(QStringLiteral("update ") + tabela(t) + QStringLiteral(" set empresa=:nova where recno=:r and empresa=:antiga"),
               {{QStringLiteral("nova"), nova}, {QStringLiteral("r"), recno}, {QStringLiteral("antiga"), antiga}}) != 1)
    throw ErroBanco(QStringLiteral("o documento já não está na empresa [") + antiga +
                    QStringLiteral("], nada foi alterado"));
}

// Reads a product by recno when one is given, and otherwise by the chosen column within the
// company. Unlike in AtualizaSaldo, an empty company is not treated as "any": it is compared as it
// stands.
std::optional<TProdutoSaldo> LerProdutoSaldo(TConexao& conexao, const QString& recno, const QString& empresa,
                                             const QString& col, const QString& valor) {
  const QString campos = QStringLiteral("select recno,codigo,empresa,descricao,tipoproduto,ativo,saldo from estoque where ");
  TConsulta q = recno.trimmed().isEmpty()
                    ? abrirEm(conexao, campos + coluna(col) + QStringLiteral("=:v and empresa=:e limit 0,1"),
                              {{QStringLiteral("v"), valor}, {QStringLiteral("e"), empresa}})
                    : abrirEm(conexao, campos + QStringLiteral("recno=:r"), {{QStringLiteral("r"), recno.trimmed()}});
  if (q.IsEmpty()) return std::nullopt;
  TProdutoSaldo p;
  p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  p.Codigo = texto(q, "codigo");
  p.Empresa = texto(q, "empresa");
  p.Descricao = texto(q, "descricao");
  p.TipoProduto = texto(q, "tipoproduto");
  p.Ativo = texto(q, "ativo");
  p.Saldo = numero(q, "saldo");
  return p;
}

// Returns the code of the first item, in recno order, that has no product in the destination
// company, or an empty string when none is missing. The left join leaves e.recno null exactly for
// those items. Items with a blank code are passed over, since they could not be reported by code.
QString ItemAusenteNaEmpresa(TConexao& conexao, const QString& tabelaItens, const QString& empresa,
                             const QString& numero, const QString& destino) {
  TConsulta q = abrirEm(conexao,
                        QStringLiteral("select i.codigo from ") + tabela(tabelaItens) +
                            QStringLiteral(" i left join estoque e on e.empresa=:d and e.codigo=i.codigo "
                                           "where i.empresa=:e and i.numero=:n and i.codigo<>'' and e.recno is null "
                                           "order by i.recno limit 0,1"),
                        {{QStringLiteral("d"), destino}, {QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  return q.IsEmpty() ? QString() : texto(q, "codigo");
}

// Lists the raw materials whose balance does not cover the quantity about to be sold. It only
// reads, so the answer describes the balances at that moment and reserves nothing.
std::vector<TFaltaMateriaPrima> FaltasMateriaPrima(TConexao& conexao, const QString& empresa, const QString& codigo,
                                                   double quantidade) {
  std::vector<TFaltaMateriaPrima> faltas;
  if (codigo.trimmed().isEmpty()) return faltas;
  TConsulta ficha = abrirEm(conexao, QStringLiteral("select qtde,codigo,empresa,empresabaixa from kitprima where empresa=:e and "
                                         "codigoproduto=:c order by recno"),
                          {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), codigo}});
  for (ficha.First(); !ficha.Eof(); ficha.Next()) {
    // The raw material leaves the stock of empresabaixa; when that is blank, the kit row's own
    // company is used. BaixaMateriaPrima applies the same rule, so the check and the withdrawal
    // look at the same product.
    const QString dono = RotinasTexto::TextoOuPadrao(texto(ficha, "empresabaixa").trimmed(), texto(ficha, "empresa"));
    const std::optional<TProdutoSaldo> p = LerProdutoSaldo(conexao, QString(), dono, QStringLiteral("codigo"), texto(ficha, "codigo"));
    // What selling the quantity takes of this raw material.
    const double pedido = numero(ficha, "qtde") * quantidade;
    // With 2 units per piece and 5 pieces the request is 10: a balance of 8 is reported, a balance
    // of exactly 10 is not. Materials not found in stock and services are left out as well.
    if (!p || p->Servico() || !(p->Saldo < pedido)) continue;
    faltas.push_back({p->Descricao, dono, pedido, p->Saldo});
  }
  return faltas;
}

std::optional<TProdutoSaldo> TRotinasMovimento::Produto(const QString& recno, const QString& empresa,
                                                        const QString& col, const QString& valor) {
  return LerProdutoSaldo(Conexao(), recno, empresa, col, valor);
}

// For each sold item that has a kit, creates a separate exit document holding its raw materials
// and takes them from stock. Returns the number and recno of each document created, or an empty
// list when there are no kits or the header is not found.
std::vector<TLinhaGravada> TRotinasMovimento::BaixaMateriaPrima(const QString& t, qint64 recnoCabecalho,
                                                                const QString& operador) {
  std::vector<TLinhaGravada> gerados;
  // Installations that use no kits leave here, before the placeholder supplier and seller would be
  // created.
  if (abrir(QStringLiteral("select recno from kitprima limit 0,1")).IsEmpty()) return gerados;
  TConsulta cab = abrir(QStringLiteral("select empresa,numero from ") + tabela(t) + QStringLiteral(" where recno=:r"),
                        {{QStringLiteral("r"), recnoCabecalho}});
  if (cab.IsEmpty()) return gerados;
  const QString empresa = texto(cab, "empresa"), numeroVenda = texto(cab, "numero");
  // The item table's name is the header table's plus "det". The explicit null test is needed
  // because lote<>'Master' is not true for a null lote, and those items would otherwise be
  // dropped.
  TConsulta itens = abrir(QStringLiteral("select empresa,codigo,numero,recno,descricao,qtde,unidade from ") + tabela(t) +
                              QStringLiteral("det where (lote<>'Master' or lote is null) and empresa=:e and numero=:n "
                                             "order by recno"),
                          {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numeroVenda}});
  // The placeholder supplier and seller of these exits, once per company.
  if (abrir(QStringLiteral("select recno from fornec where fantasia='Saida Matéria Prima' and empresa=:e limit 0,1"),
            {{QStringLiteral("e"), empresa}})
          .IsEmpty())
    Inserir(QStringLiteral("fornec"),
            {{QStringLiteral("fantasia"), QStringLiteral("Saida Matéria Prima")},
             {QStringLiteral("nome"), QStringLiteral("Saida Matéria Prima")},
             {QStringLiteral("empresa"), empresa},
             {QStringLiteral("contato"), QStringLiteral("Baixa automática")},
             {QStringLiteral("cidade"), QStringLiteral("Interna")},
             {QStringLiteral("uf"), QStringLiteral("--")},
             {QStringLiteral("estado"), QStringLiteral("Interno")},
             {QStringLiteral("historico"), QStringLiteral("Este fornecedor foi criado pelo melvora para dar baixa de "
                                                          "matéria prima da ficha técnica")}});
  if (abrir(QStringLiteral("select recno from vendedor where apelido='Talcor' and empresa=:e limit 0,1"),
            {{QStringLiteral("e"), empresa}})
          .IsEmpty())
    Inserir(QStringLiteral("vendedor"),
            {{QStringLiteral("apelido"), QStringLiteral("Talcor")},
             {QStringLiteral("nome"), QStringLiteral("Talcor - Varnel System")},
             {QStringLiteral("empresa"), empresa},
             {QStringLiteral("historico"), QStringLiteral("funcionário criado pelo melvora em referência a baixa de "
                                                          "matéria prima da ficha técnica")}});

  for (itens.First(); !itens.Eof(); itens.Next()) {
    const QString empresaItem = texto(itens, "empresa"), codigo = texto(itens, "codigo");
    TConsulta ficha = abrir(QStringLiteral("select codigo,qtde,empresa,empresabaixa,precocusto from kitprima where "
                                           "empresa=:e and codigoproduto=:c order by recno"),
                            {{QStringLiteral("e"), empresaItem}, {QStringLiteral("c"), codigo}});
    // An item without a kit draws no number and leaves no empty document behind.
    if (ficha.IsEmpty()) continue;
    TLinhaGravada saida;
    saida.Numero = NucleoDados->ProximoNumero(empresaItem, QStringLiteral("SI"), QStringLiteral("Venda"));
    const QString descricao = texto(itens, "descricao");
    // The header goes first, still without its total, which is known only after the lines. Its
    // placa records the origin as number and item recno, for example "10(55)";
    // ExcluirVendasGeradas later finds the document through the part in parentheses.
    saida.Recno = Inserir(t, {{QStringLiteral("numero"), saida.Numero},
                              {QStringLiteral("maquina"), m_maquina},
                              {QStringLiteral("operador"), operador},
                              {QStringLiteral("empresa"), empresaItem},
                              {QStringLiteral("tipo"), QStringLiteral("5")},
                              {QStringLiteral("data"), data()},
                              {QStringLiteral("cliente"), QStringLiteral("SAIDA MATERIA PRIMA")},
                              {QStringLiteral("vendedor"), QStringLiteral("VARNEL")},
                              {QStringLiteral("placa"), texto(itens, "numero") + QLatin1Char('(') +
                                                            texto(itens, "recno") + QLatin1Char(')')},
                              {QStringLiteral("destinatario"), descricao},
                              {QStringLiteral("observacao"), descricao}});
    double total = 0;
    const double qtdeItem = numero(itens, "qtde");
    for (ficha.First(); !ficha.Eof(); ficha.Next()) {
      const double qtdeFicha = numero(ficha, "qtde"), custoFicha = numero(ficha, "precocusto");
      // Three pieces sold with 0.5 of a material each withdraw 1.5. The same figure is written on
      // the line and subtracted from the balance.
      const double qtde = qtdeItem * qtdeFicha;
      const QString baixa = texto(ficha, "empresabaixa");
      const QString dono = RotinasTexto::TextoOuPadrao(baixa.trimmed(), texto(ficha, "empresa"));
      TConsulta materia = abrir(QStringLiteral("select recno,codigo,unidade,descricao,precocusto from estoque where "
                                               "empresa=:e and codigo=:c limit 0,1"),
                                {{QStringLiteral("e"), dono}, {QStringLiteral("c"), texto(ficha, "codigo")}});
      // Columns common to every line come first; the product columns depend on whether the
      // material was found, and the price columns are added after that.
      Valores linha{{QStringLiteral("empresa"), empresaItem}, {QStringLiteral("maquina"), m_maquina},
                    {QStringLiteral("tipo"), QStringLiteral("5")},   {QStringLiteral("numero"), saida.Numero},
                    {QStringLiteral("data"), data()}};
      if (!materia.IsEmpty()) {
        // A difference from the current product cost is only logged here. The line's price and the
        // document's total go on using the cost stored in the kit.
        const double custoProduto = numero(materia, "precocusto") * qtdeFicha;
        if (custoProduto != custoFicha)
          Log(QStringLiteral("auto ajuste custo kitprima"),
              QStringLiteral("código       : ") + codigo + kCrLf + QStringLiteral("emrpesa bx   : ") + baixa + kCrLf +
                  QStringLiteral("mat prima    : ") + texto(materia, "codigo") + kCrLf +
                  QStringLiteral("custo antes  : ") + QString::number(custoFicha) + kCrLf +
                  QStringLiteral("custo depois : ") + QString::number(custoProduto) + kCrLf);
        linha.insert(linha.end(), {{QStringLiteral("codigo"), texto(materia, "codigo")},
                                   {QStringLiteral("descricao"), texto(materia, "descricao")},
                                   {QStringLiteral("unidade"), texto(materia, "unidade")},
                                   {QStringLiteral("detalhada"), texto(materia, "descricao")}});
      } else {
        // An unknown material still produces a line, with the code standing in for the description
        // and a text asking for the kit to be checked. No balance is moved for it, but its cost
        // does count in the total.
        linha.insert(linha.end(), {{QStringLiteral("codigo"), texto(ficha, "codigo")},
                                   {QStringLiteral("descricao"), texto(ficha, "codigo")},
                                   {QStringLiteral("unidade"), texto(itens, "unidade")},
                                   {QStringLiteral("detalhada"), QStringLiteral("Produto não encontrado rever kit matéria prima")}});
      }
      linha.insert(linha.end(), {{QStringLiteral("empresabaixa"), baixa},
                                 {QStringLiteral("qtde"), qtde},
                                 {QStringLiteral("precovenda"), custoFicha},
                                 {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                                 {QStringLiteral("indic_producao"), QStringLiteral("P")},
                                 {QStringLiteral("total"), qtde * custoFicha}});
      Inserir(t + QStringLiteral("det"), linha);
      // Moved by the recno just read, so exactly the product shown on the line is affected, in the
      // company that owns the material and not necessarily in the one that sold the item.
      if (!materia.IsEmpty()) MoverSaldo(materia.FieldByName(QStringLiteral("recno")).AsInteger(), -qtde);
      total += qtde * custoFicha;
    }
    // This changes a row that was stamped when inserted, so it is passed as a changed record to be
    // stamped again with its final total.
    Executar(QStringLiteral("update ") + tabela(t) + QStringLiteral(" set total=:t where recno=:r"),
             {{QStringLiteral("t"), total}, {QStringLiteral("r"), saida.Recno}},
             TCarimboFiscal::Registros(tabela(t), {saida.Recno}));
    gerados.push_back(saida);
  }
  return gerados;
}

// --- documents -----------------------------------------------------------------

TLinhaGravada TRotinasMovimento::GravaCabecalho(const TCabecalhoGravacao& c) {
  TLinhaGravada r;
  // The number is drawn before the insert because it is part of the row, and it is returned with
  // the recno so that the caller can write the items under it. Unlike Log, this needs NucleoDados
  // to be set.
  r.Numero = NucleoDados->ProximoNumero(c.Empresa, c.Especie, c.Tabela);
  r.Recno = Inserir(c.Tabela, {{QStringLiteral("Numero"), r.Numero},
                               {QStringLiteral("Data"), data()},
                               {QStringLiteral("Empresa"), c.Empresa},
                               {QStringLiteral("maquina"), c.Maquina},
                               {QStringLiteral("placa"), c.Placa},
                               {QStringLiteral("Cliente"), c.Cliente},
                               {QStringLiteral("Operador"), c.Operador},
                               {QStringLiteral("Tipo"), c.Tipo},
                               {QStringLiteral("vendedor"), c.Vendedor},
                               {QStringLiteral("descontototal"), c.DescontoTotal},
                               {QStringLiteral("Total"), c.Total},
                               {QStringLiteral("comissao"), c.Comissao},
                               {QStringLiteral("vlcomissao"), c.VlComissao},
                               {QStringLiteral("frete"), c.Frete},
                               {QStringLiteral("serie"), c.Serie},
                               {QStringLiteral("modelo"), c.Modelo},
                               {QStringLiteral("observacao"), c.Observacao},
                               {QStringLiteral("cupomfiscal"), c.CupomFiscal}});
  Log(QStringLiteral("Gerou Movimento"), QStringLiteral("Gerou ") + c.Tabela + QStringLiteral(" [") + r.Numero +
                                             QLatin1Char(']'));
  return r;
}

// Builds the column list for an item without writing it, so rows can be prepared apart from the
// insert. The date and workstation come from this object, while the company and document number
// come from the arguments and have to match the header.
Valores TRotinasMovimento::CamposItem(const QString& empresa, const QString& numeroDoc, const TItemGravacao& i,
                                      bool filtrarTextos) const {
  // Filtering touches only the description and the detailed text; codes, units and the other
  // fields are stored as given.
  const auto limpo = [filtrarTextos](const QString& s) { return filtrarTextos ? FiltrarCaracteres(s) : s; };
  Valores campos{{QStringLiteral("Numero"), numeroDoc},
                 {QStringLiteral("Empresa"), empresa},
                 {QStringLiteral("Maquina"), m_maquina},
                 {QStringLiteral("Data"), data()},
                 {QStringLiteral("Codigo"), i.Codigo},
                 {QStringLiteral("Tipo"), i.Tipo},
                 {QStringLiteral("Descricao"), limpo(i.Descricao)},
                 {QStringLiteral("CodigoFornecedor"), i.CodigoFornecedor},
                 {QStringLiteral("Detalhada"), limpo(i.Detalhada)},
                 {QStringLiteral("ClassificacaoFiscal"), i.ClassificacaoFiscal},
                 {QStringLiteral("PrecoVenda"), i.PrecoVenda},
                 {QStringLiteral("Total"), i.Total},
                 {QStringLiteral("Icms"), i.Icms},
                 {QStringLiteral("ReducaoBase"), i.ReducaoBase},
                 {QStringLiteral("Qtde"), i.Qtde},
                 {QStringLiteral("Desconto"), i.Desconto},
                 {QStringLiteral("Acrescimo"), i.Acrescimo},
                 {QStringLiteral("VlDesconto"), i.VlDesconto},
                 {QStringLiteral("VlAcrescimo"), i.VlAcrescimo},
                 {QStringLiteral("SitTrib"), i.SitTrib},
                 {QStringLiteral("Unidade"), i.Unidade},
                 {QStringLiteral("Vendedor"), i.Vendedor},
                 {QStringLiteral("totalizador"), i.Totalizador},
                 {QStringLiteral("indicador_cancelado"), i.IndicadorCancelado},
                 {QStringLiteral("qtd_cancelado"), i.QtdCancelado},
                 {QStringLiteral("valor_cancelado"), i.ValorCancelado},
                 {QStringLiteral("canc_acres_item"), i.CancAcresItem},
                 {QStringLiteral("iss"), i.Iss},
                 {QStringLiteral("indic_arrend_truc"), i.IndicArredondamento},
                 {QStringLiteral("indic_producao"), i.IndicProducao},
                 {QStringLiteral("Comissao"), i.Comissao},
                 {QStringLiteral("VlComissao"), i.VlComissao}};
  // Left out when empty, so the column takes the table's default; otherwise only the first
  // character is kept.
  if (!i.Converte.isEmpty()) campos.emplace_back(QStringLiteral("converte"), i.Converte.left(1));
  return campos;
}

// Writes one item and, when moverEstoque is set, moves its product's balance by code within the
// given company. Passing false leaves the balance to the caller. The returned number is the one
// received, paired with the new row's recno.
TLinhaGravada TRotinasMovimento::GravaItem(const QString& t, const QString& empresa, const QString& numeroDoc,
                                           const TItemGravacao& i, bool filtrarTextos, bool moverEstoque) {
  TLinhaGravada r{numeroDoc, Inserir(t, CamposItem(empresa, numeroDoc, i, filtrarTextos))};
  // Stock follows only a row that was written.
  if (moverEstoque) AtualizaSaldo(QString(), empresa, QStringLiteral("codigo"), i.Codigo, i.Qtde, i.Tipo, false);
  return r;
}

// Copies an item into vendadet under the cancellation number, whichever table it came from. It
// reads the row from the database, so it has to run before that row is deleted; a row already gone
// is ignored.
void TRotinasMovimento::GravaItemCancelado(const QString& t, qint64 recno, QString& numeroCancelada,
                                           const QString& empresaPadrao) {
  TConsulta i = abrir(QStringLiteral("select tipo,empresa,codigo,descricao,codigofornecedor,unidade,detalhada,qtde,"
                                     "empresabaixa,precovenda,sittrib,indic_arrend_truc,indic_producao,icms,desconto,"
                                     "acrescimo,vldesconto,vlacrescimo,comissao,vlcomissao,vendedor,total from ") +
                          tabela(t) + QStringLiteral(" where recno=:r"),
                      {{QStringLiteral("r"), recno}});
  if (i.IsEmpty()) return;
  // The number is drawn by the first item that needs it and handed back through the reference.
  // Later items of the same cancellation receive it filled in and so fall under one document.
  if (numeroCancelada.isEmpty())
    numeroCancelada = NucleoDados->ProximoNumero(empresaPadrao, QStringLiteral("CV"), QStringLiteral("Venda"));
  Valores campos{{QStringLiteral("tipo"), TipoNoCancelamento(texto(i, "tipo"))},
                 {QStringLiteral("data"), data()},
                 {QStringLiteral("Numero"), numeroCancelada}};
  // Text and numeric columns are copied in separate loops so that each is read through the
  // matching helper and written as a literal of the right kind. A column added to either loop must
  // also be in the select above.
  for (const char* c : {"empresa", "codigo", "descricao", "codigofornecedor", "unidade", "detalhada", "empresabaixa",
                        "sittrib", "indic_arrend_truc", "indic_producao", "vendedor"})
    campos.emplace_back(QString::fromLatin1(c), texto(i, c));
  for (const char* c : {"qtde", "precovenda", "icms", "desconto", "vldesconto", "acrescimo", "vlacrescimo", "comissao",
                        "vlcomissao", "total"})
    campos.emplace_back(QString::fromLatin1(c), numero(i, c));
  Inserir(QStringLiteral("vendadet"), campos);
}

// Size rows are tied to document, product and company, not to the item's recno, so removing one
// item clears them for every line of that product in the document.
void TRotinasMovimento::excluirGrade(const QString& numeroDoc, const QString& codigo, const QString& empresa) {
  Executar(QStringLiteral("delete from grademovimento where numero=:n and codigo=:c and empresa=:e"),
           {{QStringLiteral("n"), numeroDoc}, {QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
}

// Undoes one item: returns its quantity to stock, optionally keeps a cancelled copy, puts its
// serial number back and finally deletes its size rows and the row itself. numeroCancelada may be
// filled in by the first cancelled copy.
void TRotinasMovimento::EstornaItem(const QString& t, qint64 recno, QString& numeroCancelada,
                                    const QString& empresaPadrao, bool guardarCancelado) {
  TConsulta i = abrir(QStringLiteral("select numero,tipo,codigo,empresa,recno,qtde,codigofornecedor from ") +
                          tabela(t) + QStringLiteral(" where recno=:r"),
                      {{QStringLiteral("r"), recno}});
  const QString tipo = texto(i, "tipo"), codigo = texto(i, "codigo"), empresa = texto(i, "empresa");
  // The product must still exist for the balance, the cancelled copy and the serial to be handled.
  // When it does not, or the type moves nothing on reversal, the call goes straight to the
  // deletions.
  if (!i.IsEmpty() && EstornoMoveItem(tipo)) {
    const std::optional<TProdutoSaldo> p = Produto(QString(), empresa, QStringLiteral("codigo"), codigo);
    if (p) {
      // Relative, so that a sale on another terminal meanwhile is kept.
      if (tipo != QLatin1String("R")) MoverSaldo(p->Recno, numero(i, "qtde"));
      if (guardarCancelado) GravaItemCancelado(t, recno, numeroCancelada, empresaPadrao);
      const QString serial = texto(i, "codigofornecedor");
      // A serial is put back only if it is not already in serie, which avoids a duplicate, and
      // only if its purchase is found in seriecp, the source of its code and number. An item
      // without a company is looked up in the default one.
      const QString dono = RotinasTexto::TextoOuPadrao(empresa, empresaPadrao);
      if (!serial.isEmpty() &&
          abrir(QStringLiteral("select recno from serie where codigobarra=:b and empresa=:e limit 0,1"),
                {{QStringLiteral("b"), serial}, {QStringLiteral("e"), dono}})
              .IsEmpty()) {
        TConsulta cp = abrir(QStringLiteral("select codigo,numero from seriecp where codigobarra=:b and empresa=:e "
                                            "limit 0,1"),
                             {{QStringLiteral("b"), serial}, {QStringLiteral("e"), dono}});
        if (!cp.IsEmpty())
          Inserir(QStringLiteral("serie"), {{QStringLiteral("empresa"), dono},
                                            {QStringLiteral("codigobarra"), serial},
                                            {QStringLiteral("codigo"), texto(cp, "codigo")},
                                            {QStringLiteral("numero"), texto(cp, "numero")}});
      }
    }
  }
  // Runs whatever happened above. The keys were read before the deletion; if the item was not
  // found they are blank.
  excluirGrade(texto(i, "numero"), codigo, empresa);
  Executar(QStringLiteral("delete from ") + tabela(t) + QStringLiteral(" where recno=:r"), {{QStringLiteral("r"), recno}});
}

// Replaces a document's header with a cancellation record in venda and deletes the original. It
// handles the header only; items are reversed separately by EstornaItem, and using the same
// numeroCancelada for both keeps the cancelled header and items together.
bool TRotinasMovimento::ExcluirMovimento(const QString& t, qint64 recno, const QString& motivo,
                                         const QString& numeroCancelada, const QString& operador) {
  TConsulta c = abrir(QStringLiteral("select recno,numero,placa,data,empresa,cliente,vendedor,nf,operador,observacao,"
                                     "cupomfiscal,serie,modelo,total,tipo,descontototal from ") +
                          tabela(t) + QStringLiteral(" where recno=:r"),
                      {{QStringLiteral("r"), recno}});
  if (c.IsEmpty()) return false;
  const QString numeroDoc = texto(c, "numero");
  // Numbers beginning with OR or DAV are refused before any write, with the same false result as a
  // document that does not exist.
  if (numeroDoc.startsWith(QLatin1String("OR")) || numeroDoc.startsWith(QLatin1String("DAV"))) return false;
  // The record keeps the original number in Placa and appends the reason to the original
  // observation, so the cancelled document can still be traced. It is dated with the working day,
  // not with the document's own date.
  Inserir(QStringLiteral("venda"), {{QStringLiteral("Numero"), numeroCancelada},
                                    {QStringLiteral("Placa"), numeroDoc},
                                    {QStringLiteral("Data"), data()},
                                    {QStringLiteral("Empresa"), texto(c, "empresa")},
                                    {QStringLiteral("Cliente"), texto(c, "cliente")},
                                    {QStringLiteral("Vendedor"), texto(c, "vendedor")},
                                    {QStringLiteral("NF"), texto(c, "nf")},
                                    {QStringLiteral("Operador"), operador.trimmed()},
                                    {QStringLiteral("Observacao"), texto(c, "observacao") + kCrLf + motivo},
                                    {QStringLiteral("CupomFiscal"), texto(c, "cupomfiscal")},
                                    {QStringLiteral("Serie"), texto(c, "serie")},
                                    {QStringLiteral("modelo"), texto(c, "modelo")},
                                    {QStringLiteral("Total"), numero(c, "total")},
                                    {QStringLiteral("Tipo"), QStringLiteral("C")},
                                    {QStringLiteral("DescontoTotal"), numero(c, "descontototal")}});
  Executar(QStringLiteral("delete from ") + tabela(t) + QStringLiteral(" where recno=:r"), {{QStringLiteral("r"), recno}});
  // The log text comes from the query opened before the deletion, the last place where these
  // values are at hand.
  const QDate dataDoc = c.FieldByName(QStringLiteral("data")).AsDate();
  const QString cr = QStringLiteral("\r");
  Log(QStringLiteral("Exclusão"), QStringLiteral("Excluído Movimento ==>") + numeroDoc + cr + QStringLiteral("Data   ==>") +
                                      dataDoc.toString(QStringLiteral("dd/MM/yyyy")) + cr + QStringLiteral("Cliente==>") +
                                      texto(c, "cliente") + cr + QStringLiteral("Vendedor=>") + texto(c, "vendedor") + cr +
                                      QStringLiteral("N.Fiscal=>") + texto(c, "nf") + cr + QStringLiteral("Total====>") +
                                      RotinasNumero::TextoAgrupado(numero(c, "total"), 2, 15));
  return true;
}

// Removes the exit document that BaixaMateriaPrima generated for an item and returns its materials
// to stock. The reference is the text between parentheses in placa: "55" finds "10(55)" but not
// "10(155)", since both parentheses belong to the pattern.
void TRotinasMovimento::ExcluirVendasGeradas(const QString& referencia, const QString& empresaPadrao) {
  TConsulta c = abrir(QStringLiteral("select numero,empresa,recno from venda where empresa=:e and placa like :p "
                                     "order by recno limit 0,1"),
                      {{QStringLiteral("e"), empresaPadrao},
                       {QStringLiteral("p"), QStringLiteral("%(") + referencia + QStringLiteral(")%")}});
  // Only the oldest match is handled in one call. A document without a number is left alone, as
  // its items are found through that number.
  const QString numeroDoc = texto(c, "numero");
  if (c.IsEmpty() || numeroDoc.isEmpty()) return;
  TConsulta itens = abrir(QStringLiteral("select codigo,qtde,recno from vendadet where empresa=:e and numero=:n"),
                          {{QStringLiteral("e"), empresaPadrao}, {QStringLiteral("n"), numeroDoc}});
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const std::optional<TProdutoSaldo> p =
        Produto(QString(), empresaPadrao, QStringLiteral("codigo"), texto(itens, "codigo"));
    // The quantity is added back directly, without asking DirecaoSaldo, because the lines of a
    // generated exit were all withdrawals. Items whose product is missing or is a service are
    // deleted without a balance change.
    if (p && !p->Servico()) MoverSaldo(p->Recno, numero(itens, "qtde"));
    Executar(QStringLiteral("delete from vendadet where recno=:r"),
             {{QStringLiteral("r"), itens.FieldByName(QStringLiteral("recno")).AsInteger()}});
  }
  Executar(QStringLiteral("delete from venda where recno=:r"),
           {{QStringLiteral("r"), c.FieldByName(QStringLiteral("recno")).AsInteger()}});
}

// Every item of a document (grid rows, its stock by `estoque`, the row),
// then its header. False when it had no item.
bool TRotinasMovimento::excluirDocumento(const QString& empresa, const QString& numeroDoc,
                                         const std::function<void(const TConsulta& item)>& estoque) {
  // An empty company widens both the item search and the header deletion to that number in every
  // company, so it suits only numbers that are not repeated between companies.
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  TConsulta itens = abrir(QStringLiteral("select recno,empresa,numero,codigo,qtde,tipo from vendadet where numero=:n") +
                              daEmpresa + QStringLiteral(" order by recno"),
                          {{QStringLiteral("n"), numeroDoc}, {QStringLiteral("e"), empresa}});
  // The header is not touched in this case, so false also means that nothing was deleted.
  if (itens.IsEmpty()) return false;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    excluirGrade(texto(itens, "numero"), texto(itens, "codigo"), texto(itens, "empresa"));
    // The caller's rule for the balance runs while the item row still exists, and before its
    // deletion, so a failure that throws here stops the removal of this item and of the header.
    estoque(itens);
    Executar(QStringLiteral("delete from vendadet where recno=:r"),
             {{QStringLiteral("r"), itens.FieldByName(QStringLiteral("recno")).AsInteger()}});
  }
  if (empresa.isEmpty())
    Executar(QStringLiteral("delete from venda where numero=:n"), {{QStringLiteral("n"), numeroDoc}});
  else
    Executar(QStringLiteral("delete from venda where empresa=:e and numero=:n"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numeroDoc}});
  return true;
}

// Reverses each balance according to the item's own type, so a movement that took goods out puts
// them back and the opposite. The company is taken from the item, because the argument may be
// empty.
bool TRotinasMovimento::ExcluirMovimentacao(const QString& empresa, const QString& numeroDoc) {
  const bool excluiu = excluirDocumento(empresa, numeroDoc, [this](const TConsulta& i) {
    AtualizaSaldo(QString(), texto(i, "empresa"), QStringLiteral("codigo"), texto(i, "codigo"), numero(i, "qtde"),
                  texto(i, "tipo"), true);
  });
  if (excluiu)
    Log(QStringLiteral("Exclusão Movimentação"),
        QStringLiteral("Exclusão ") + numeroDoc + (empresa.isEmpty() ? QString() : QStringLiteral(" Empresa:") + empresa) +
            QStringLiteral(" Exclusão Referente a ") + numeroDoc);
  return excluiu;
}

// Here the direction is fixed instead of depending on the type: an item returned with 2 units
// takes 2 out again. numeroVenda serves only the log, which is written only when something was
// deleted.
bool TRotinasMovimento::ExcluirDevolucao(const QString& empresa, const QString& numeroDoc, const QString& numeroVenda) {
  const bool excluiu = excluirDocumento(empresa, numeroDoc, [this](const TConsulta& i) {
    // The goods the return had put back are taken out again.
    const std::optional<TProdutoSaldo> p = Produto(QString(), texto(i, "empresa"), QStringLiteral("codigo"), texto(i, "codigo"));
    if (p && !p->Servico()) MoverSaldo(p->Recno, -numero(i, "qtde"));
  });
  if (excluiu)
    Log(QStringLiteral("Exclusão Devolução"),
        QStringLiteral("Exclusão ") + numeroDoc + (empresa.isEmpty() ? QString() : QStringLiteral(" Empresa:") + empresa) +
            QStringLiteral(" Exclusão Referente a Venda ") + numeroVenda);
  return excluiu;
}
