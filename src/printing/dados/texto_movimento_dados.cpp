/*
 * Reads the data that a movement's text print fills in: customers and other parties, product
 * details of the items, ledger titles and the company's heading. Lookups of a single party or
 * company return nothing when there is no row, while the title readers return an empty list. Both
 * title readers share one column list and one conversion, so their results have the same form.
 * Product details are added in place to items the caller has already loaded, matched by company
 * and code.
 */
#include "printing/dados/texto_movimento_dados.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "platform/banco.h"
#include "shared/texto_like.h"

namespace {

QString dataTextoDados(const TCampo& c) {
  // Null and invalid dates both print as an empty text; a valid one prints day first, 2024-03-05
  // as 05/03/2024.
  return c.IsNull() || !c.AsDate().isValid() ? QString() : c.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Opens the query itself, so the caller must have set the SQL and bound every parameter before the
// call.
std::vector<TextoMovimento::Titulo> titulosTextoDados(TConsulta& q) {
  std::vector<TextoMovimento::Titulo> r;
  for (q.Open(); !q.Eof(); q.Next()) {
    TextoMovimento::Titulo t;
    t.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    t.Documento = q.FieldByName(QStringLiteral("documento")).AsString();
    t.Vencimento = dataTextoDados(q.FieldByName(QStringLiteral("datavencimento")));
    t.Pagamento = dataTextoDados(q.FieldByName(QStringLiteral("datapagamento")));
    t.FormaPagamento = q.FieldByName(QStringLiteral("formapagamento")).AsString();
    // ValorBruto starts as the expected value, the same as ValorPrevisto.
    t.ValorPrevisto = t.ValorBruto = q.FieldByName(QStringLiteral("valorprevisto")).AsFloat();
    t.ValorReal = q.FieldByName(QStringLiteral("valorreal")).AsFloat();
    t.Empresa = q.FieldByName(QStringLiteral("empresa")).AsString();
    t.Tipo = q.FieldByName(QStringLiteral("tipo")).AsString().trimmed();
    t.NumeroDocumento = q.FieldByName(QStringLiteral("numerodocumento")).AsString();
    t.Nf = q.FieldByName(QStringLiteral("nf")).AsString().trimmed();
    r.push_back(t);
  }
  return r;
}

// Must name every column titulosTextoDados reads. The space at the end is needed because callers
// append their "where" directly.
const char* const kColunasTitulosDados =
    "select recno,documento,datavencimento,datapagamento,formapagamento,valorprevisto,valorreal,empresa,tipo,"
    "numerodocumento,nf from recpag ";

}  // namespace

namespace TextoMovimentoDados {

std::optional<TextoMovimento::Cliente> LerCliente(TConexao& rede, const QString& fantasia) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select nome,fantasia,apelido,cpf,cgc,inscricaoestadual,foneresidencial,fonecomercial,"
                          "logradouro,endereco,numero,referencia,bairro,cep,cidade,estado from cliente "
                          "where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TextoMovimento::Cliente c;
  // The pointers follow the order of the sixteen selected columns; the loop takes its length from
  // this array, so a column added to one must be added to the other at the same place.
  QString* campos[] = {&c.Nome,          &c.Fantasia,   &c.Apelido,  &c.Cpf,    &c.Cgc,    &c.InscricaoEstadual,
                       &c.FoneResidencial, &c.FoneComercial, &c.Logradouro, &c.Endereco, &c.Numero, &c.Referencia,
                       &c.Bairro,        &c.Cep,        &c.Cidade,   &c.Estado};
  for (int i = 0; i < int(std::size(campos)); ++i) *campos[i] = q.Fields(i).AsString();
  return c;
}

// Works in two passes to avoid one query per item: the distinct codes are collected and read with
// one select, then each item picks its product from a hash in memory.
void CompletarProdutos(TConexao& rede, std::vector<TextoMovimento::Item>& itens) {
  QSet<QString> codigos;
  // Items of kind "R" do not cause a lookup, but the second pass covers all items, so one of them
  // is still completed when another item brought in the same product.
  for (const TextoMovimento::Item& i : itens)
    if (i.Tipo != QLatin1String("R")) codigos.insert(i.Codigo);
  // With no codes the list would be empty and "in ()" is not valid SQL.
  if (codigos.isEmpty()) return;
  QStringList lista;
  for (const QString& c : codigos) lista << TextoSql(c);
  TConsulta q(&rede);
  // The select filters by code alone and may return the same code for several companies; the
  // company is matched later through the hash key.
  q.SetSQL(QStringLiteral("select * from estoque where codigo in (") + lista.join(QLatin1Char(',')) + QLatin1Char(')'));
  q.Open();
  // Reads from the row the query stands on, so it is valid only inside the loop below. A column
  // the table lacks gives an empty text, and numero gives 0 in the same case.
  const auto coluna = [&q](const char* nome) {
    const std::optional<TCampo> c = q.FindField(QLatin1String(nome));
    return c ? c->AsString() : QString();
  };
  const auto numero = [&q](const char* nome) {
    const std::optional<TCampo> c = q.FindField(QLatin1String(nome));
    return c ? c->AsFloat() : 0.0;
  };
  struct ProdutoLido {
    QString fornecedor, localizacao, foto, grupo, extra1, extra2, extra3;
    double peso, precoVenda, precoCusto, precoCustoAntigo, precoVendaAntigo;
  };
  // The key is company and code with character 1 between them. Without a separator, company 1 with
  // code 23 and company 12 with code 3 would both be "123". If the same pair is read twice, the
  // later row replaces the earlier one.
  QHash<QString, ProdutoLido> produtos;
  for (; !q.Eof(); q.Next())
    produtos.insert(coluna("empresa") + QChar(1) + coluna("codigo"),
                    {coluna("fornecedor"), coluna("localizacao"), coluna("localfotoproduto"), coluna("grupo"),
                     coluna("estoqueextra1"), coluna("estoqueextra2"), coluna("estoqueextra3"),
                     numero("peso"), numero("precovenda"), numero("precocusto"), numero("precocustoantigo"),
                     numero("precovendaantigo")});
  for (TextoMovimento::Item& i : itens) {
    const auto p = produtos.constFind(i.Empresa + QChar(1) + i.Codigo);
    // An item without a product in its own company is left untouched, and Produto is not set for
    // it.
    if (p == produtos.constEnd()) continue;
    i.Produto = true;
    i.Fornecedor = p->fornecedor;
    i.Localizacao = p->localizacao;
    i.Foto = p->foto;
    i.Grupo = p->grupo;
    i.Extra1 = p->extra1;
    i.Extra2 = p->extra2;
    i.Extra3 = p->extra3;
    i.Peso = p->peso;
    i.PrecoVendaProduto = p->precoVenda;
    i.PrecoCusto = p->precoCusto;
    i.PrecoCustoAntigo = p->precoCustoAntigo;
    i.PrecoVendaAntigo = p->precoVendaAntigo;
  }
}

std::vector<TextoMovimento::Titulo> LerTitulos(TConexao& rede, const QList<qint64>& recnos) {
  // An empty selection returns at once, as the "in" list needs at least one number.
  if (recnos.isEmpty()) return {};
  QStringList lista;
  for (qint64 r : recnos) lista << QString::number(r);
  TConsulta q(&rede);
  q.SetSQL(QLatin1String(kColunasTitulosDados) + QStringLiteral("where recno in (") + lista.join(QLatin1Char(',')) +
           QLatin1Char(')'));
  std::vector<TextoMovimento::Titulo> lidos = titulosTextoDados(q);
  std::vector<TextoMovimento::Titulo> r;
  // The database returns the rows in no promised order, so they are put back in the order
  // requested: for 7,3 title 7 comes first. A number without a row is skipped, and one given twice
  // yields its title twice.
  for (qint64 recno : recnos)
    for (const TextoMovimento::Titulo& t : lidos)
      if (t.Recno == recno) r.push_back(t);
  return r;
}

std::vector<TextoMovimento::Titulo> LerTitulosDoNumero(TConexao& rede, const QString& numero,
                                                       const std::optional<QString>& cliente, bool porDocumento) {
  TConsulta q(&rede);
  // Without a client the titles of all customers are read. A client given as an empty text is
  // different: it still adds the condition and matches only titles with an empty cliente.
  q.SetSQL(QLatin1String(kColunasTitulosDados) + QStringLiteral("where documento like :d") +
           (cliente ? QStringLiteral(" and cliente=:c") : QString()) +
           (porDocumento ? QStringLiteral(" order by documento") : QStringLiteral(" order by recno")));
  // The wildcard is appended after EscaparLike, so it is the part that matches the rest of the
  // document: 55 finds 55/1.
  q.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
  if (cliente) q.ParamByName(QStringLiteral("c")) = *cliente;
  return titulosTextoDados(q);
}

std::optional<TextoMovimento::Cliente> LerParte(TConexao& rede, const QString& tabela, const QString& fantasia) {
  // The register's name comes from the callers' constants only.
  TConsulta q(&rede);
  // Selects all columns because the register varies with the caller and may lack some of those
  // read below.
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.Eof()) return std::nullopt;
  // A column missing from the chosen register leaves its field empty instead of failing the read.
  const auto valor = [&q](const char* coluna) {
    const std::optional<TCampo> c = q.FindField(QLatin1String(coluna));
    return c ? c->AsString() : QString();
  };
  TextoMovimento::Cliente c;
  c.Nome = valor("nome");
  c.Fantasia = valor("fantasia");
  c.Apelido = valor("apelido");
  c.Cpf = valor("cpf");
  c.Cgc = valor("cgc");
  c.InscricaoEstadual = valor("inscricaoestadual");
  c.FoneResidencial = valor("foneresidencial");
  c.FoneComercial = valor("fonecomercial");
  c.Logradouro = valor("logradouro");
  c.Endereco = valor("endereco");
  c.Numero = valor("numero");
  c.Referencia = valor("referencia");
  c.Bairro = valor("bairro");
  c.Cep = valor("cep");
  c.Cidade = valor("cidade");
  c.Estado = valor("estado");
  // Fax is filled only here; LerCliente does not select it.
  c.Fax = valor("fax");
  return c;
}

std::optional<EmpresaNota> LerEmpresa(TConexao& rede, const QString& descricao) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select logomarca,razaosocial,endereco,bairro,cep,telefone from empresa "
                          "where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  if (q.Eof()) return std::nullopt;
  // The fields are filled by position, so the select must keep the order in which EmpresaNota
  // declares them.
  return EmpresaNota{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                     q.Fields(3).AsString(),  q.Fields(4).AsString(), q.Fields(5).AsString()};
}

}  // namespace TextoMovimentoDados
