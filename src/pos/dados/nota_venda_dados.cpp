/*
 * Gathers the values printed on sale notes from the network and local databases. LerCaixa and
 * LerBalcao each assemble a whole note, getting the customer through LerCliente and turning item
 * rows into note items with one shared helper. Fields are read through small helpers that give a
 * blank or zero for a missing column, a null or an empty result, so an absent record leaves part
 * of the note empty instead of failing. Only GravarClienteCfBalcao writes, and only to the local
 * scratch header.
 */
#include "pos/dados/nota_venda_dados.h"

#include "pos/regras/caixa_regras.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/texto_like.h"

namespace {

// One call covers a column the table lacks, a query without rows and a null, so callers read
// fields straight after Open without checking Eof.
QString textoNotaDados(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() && !c->IsNull() ? c->AsString() : QString();
}

double valorNotaDados(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() && !c->IsNull() ? c->AsFloat() : 0.0;
}

// Only a valid date after the year 1900 is shown: 30/12/1899 becomes an empty text, 5 March 2024
// becomes 05/03/2024.
QString dataNotaDados(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  if (!c || q.Eof() || c->IsNull()) return {};
  const QDate d = c->AsDate();
  return d.isValid() && d.year() > 1900 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Table names come from the callers' constants: anything but a plain name
// is refused.
bool nomeTabelaNotaDados(const QString& nome) {
  if (nome.isEmpty()) return false;
  // A table name cannot be bound, so it is joined to the SQL and checked here. The limit of 128 is
  // needed because isLetterOrNumber also accepts accented letters: "vendadet" passes, "venda det"
  // and "vendé" do not.
  for (const QChar c : nome)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_')) return false;
  return true;
}

NotasVenda::TItemNota itemNotaDados(const TConsulta& q) {
  NotasVenda::TItemNota i;
  i.Qtde = valorNotaDados(q, "qtde");
  i.QtdeTexto = NotasVenda::TextoQuantidade(i.Qtde);
  i.Codigo = textoNotaDados(q, "codigo");
  i.CodigoFornecedor = textoNotaDados(q, "codigofornecedor");
  i.Descricao = textoNotaDados(q, "descricao");
  i.Detalhada = textoNotaDados(q, "detalhada");
  i.Unidade = textoNotaDados(q, "unidade");
  i.Empresa = textoNotaDados(q, "empresa");
  i.PrecoVenda = valorNotaDados(q, "precovenda");
  i.VlDesconto = valorNotaDados(q, "vldesconto");
  i.Total = valorNotaDados(q, "total");
  return i;
}

}  // namespace

NotasVenda::TClienteNota TNotaVendaDados::LerCliente(const QString& fantasia) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from cliente where Fantasia=:f limit 1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  NotasVenda::TClienteNota c;
  c.Fantasia = textoNotaDados(q, "fantasia");
  c.Nome = textoNotaDados(q, "nome");
  c.Cpf = textoNotaDados(q, "cpf");
  c.Cgc = textoNotaDados(q, "cgc");
  c.Endereco = textoNotaDados(q, "endereco");
  c.Numero = textoNotaDados(q, "numero");
  c.Referencia = textoNotaDados(q, "referencia");
  c.Bairro = textoNotaDados(q, "bairro");
  c.Cidade = textoNotaDados(q, "cidade");
  c.Estado = textoNotaDados(q, "estado");
  c.FoneResidencial = textoNotaDados(q, "foneresidencial");
  c.FoneComercial = textoNotaDados(q, "fonecomercial");
  c.Apelido = textoNotaDados(q, "apelido");
  return c;
}

std::vector<NotasVenda::TParcelaNota> TNotaVendaDados::LerParcelas(const QString& numero, const QString& empresa) {
  std::vector<NotasVenda::TParcelaNota> parcelas;
  // An empty number would leave the pattern as a bare "%", which matches every title of the
  // company.
  if (RotinasTexto::TiraEspacos(numero).isEmpty()) return parcelas;
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from recpag where Documento like :d and Empresa=:e order by Documento,recno"));
  q.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  for (; !q.Eof(); q.Next()) {
    NotasVenda::TParcelaNota p;
    p.Documento = textoNotaDados(q, "documento");
    p.DataVencimento = dataNotaDados(q, "datavencimento");
    p.DataPagamento = dataNotaDados(q, "datapagamento");
    p.FormaPagamento = textoNotaDados(q, "formapagamento");
    p.NumeroDocumento = textoNotaDados(q, "numerodocumento");
    p.ValorPrevisto = valorNotaDados(q, "valorprevisto");
    p.ValorReal = valorNotaDados(q, "valorreal");
    p.ValorOriginal = valorNotaDados(q, "valororiginal");
    parcelas.push_back(p);
  }
  return parcelas;
}

NotasVenda::TNotaCaixa TNotaVendaDados::LerCaixa(const QString& cabecalho, const QString& itens, const QString& numero,
                                                 const QString& empresa) {
  NotasVenda::TNotaCaixa n;
  n.Numero = numero;
  const QString tabela = cabecalho.toLower(), tabelaItens = itens.toLower();
  // A refused table name skips just its own query: those fields keep their defaults and the
  // remaining reads still run.
  if (nomeTabelaNotaDados(tabela)) {
    TConsulta h(&m_rede);
    h.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where Empresa=:e and Numero=:n limit 1"));
    h.ParamByName(QStringLiteral("e")) = empresa;
    h.ParamByName(QStringLiteral("n")) = numero;
    h.Open();
    n.Cliente = textoNotaDados(h, "cliente");
    n.Vendedor = textoNotaDados(h, "vendedor");
    n.Nf = textoNotaDados(h, "nf");
    n.DescontoTotal = valorNotaDados(h, "descontototal");
    n.Total = valorNotaDados(h, "total");
  }
  if (nomeTabelaNotaDados(tabelaItens)) {
    TConsulta q(&m_rede);
    // The null test is needed because in SQL a null Tipo compared with 'R' is not true, and such
    // items would drop out of the note.
    q.SetSQL(QStringLiteral("select * from ") + tabelaItens +
             QStringLiteral(" where Empresa=:e and Numero=:n and (Tipo is null or Tipo<>'R') order by recno"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    for (; !q.Eof(); q.Next()) n.Itens.push_back(itemNotaDados(q));
    // The loop left the cursor past the last row, where textoNotaDados gives an empty text. The
    // number stays empty when the sale has no items.
    q.First();
    n.NumeroItens = textoNotaDados(q, "numero");
  }
  n.DadosCliente = LerCliente(n.Cliente);
  n.Parcelas = LerParcelas(numero, empresa);
  TConsulta cf(&m_local);
  cf.SetSQL(QStringLiteral("select * from cfbalcao limit 1"));
  cf.Open();
  // The index is also the column suffix: k = 3 reads pagamento3 into Valor[3]. The temporary byte
  // array lives until the call ends, so the pointer stays valid.
  for (int k = 1; k <= 4; ++k)
    n.Pagamentos.Valor[k] = valorNotaDados(cf, QStringLiteral("pagamento%1").arg(k).toLatin1().constData());
  // Starts at 2: no form is read for the first payment and Forma[1] keeps its default.
  for (int k = 2; k <= 4; ++k)
    n.Pagamentos.Forma[k] = textoNotaDados(cf, QStringLiteral("forma%1").arg(k).toLatin1().constData());
  TConsulta titulo(&m_rede);
  titulo.SetSQL(QStringLiteral("select TituloCaixa from configgrl limit 1"));
  try {
    titulo.Open();
    n.Titulo = textoNotaDados(titulo, "titulocaixa");
  } catch (const ErroBanco&) {
    // No settings table on the network database: the title line stays blank.
  }
  return n;
}

// The update has no condition, so it sets every row of cfbalcao, and it creates none when the
// table is empty.
void TNotaVendaDados::GravarClienteCfBalcao(const QString& cliente) {
  TConsulta c(&m_local);
  c.SetSQL(QStringLiteral("update cfbalcao set cliente=:c"));
  c.ParamByName(QStringLiteral("c")) = cliente;
  c.ExecSQL();
}

void TNotaVendaDados::LerBalcao(const QString& numero, const QString& ordem, const QString& ordemProdutos,
                                NotasVenda::TNotaBalcao& n) {
  TConsulta t(&m_rede);
  t.SetSQL(QStringLiteral("select * from transito where Numero=:n limit 1"));
  t.ParamByName(QStringLiteral("n")) = numero;
  t.Open();
  n.Numero = textoNotaDados(t, "numero");
  n.Total = valorNotaDados(t, "total");
  n.DescontoTotal = valorNotaDados(t, "descontototal");
  n.DadosCliente = LerCliente(textoNotaDados(t, "cliente"));
  TConsulta i(&m_rede);
  i.SetSQL(QStringLiteral("select * from ittrans where Numero=:n order by ") + ClausulaOrdemItens(ordem));
  i.ParamByName(QStringLiteral("n")) = numero;
  i.Open();
  // The note belongs to the caller and may hold an earlier document, so both item lists are
  // emptied before being filled.
  n.Itens.clear();
  TConsulta e(&m_rede);
  e.SetSQL(QStringLiteral("select Localizacao from estoque where Empresa=:e and Codigo=:c limit 1"));
  for (; !i.Eof(); i.Next()) {
    NotasVenda::TItemNota item = itemNotaDados(i);
    // One query serves all items, its parameters set anew and reopened for each. The company is
    // the item's own, not the header's.
    e.ParamByName(QStringLiteral("e")) = item.Empresa;
    e.ParamByName(QStringLiteral("c")) = item.Codigo;
    e.Open();
    // An unregistered product gets sixteen blanks, a registered one with a null location an empty
    // text.
    item.Localizacao = e.Eof() ? QString(16, QLatin1Char(' ')) : textoNotaDados(e, "localizacao");
    n.Itens.push_back(item);
  }
  n.NumeroVenda = n.Numero;
  TConsulta b(&m_local);
  b.SetSQL(QStringLiteral("select * from itbalcao where Tipo='B' order by ") + ClausulaOrdemItens(ordemProdutos));
  b.Open();
  n.ItensBalcao.clear();
  for (; !b.Eof(); b.Next()) n.ItensBalcao.push_back(itemNotaDados(b));
  TConsulta cf(&m_local);
  cf.SetSQL(QStringLiteral("select * from cfbalcao limit 1"));
  cf.Open();
  n.DescontoBalcao = valorNotaDados(cf, "desconto");
  n.Observacoes = textoNotaDados(cf, "observacoes");
}

// Takes the connection as an argument, so it can run on either database. A null rate also comes
// back as 0.
double TNotaVendaDados::TaxaAdministracao(TConexao& conexao, const QString& forma) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select Administracao from formapag where Descricao=:d limit 1"));
  q.ParamByName(QStringLiteral("d")) = forma;
  q.Open();
  return valorNotaDados(q, "administracao");
}

std::optional<double> TNotaVendaDados::PesoProduto(const QString& empresa, const QString& codigo) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno,peso from estoque where Empresa=:e and Codigo=:c limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  // A null weight comes back as 0, which the caller can tell from the empty optional of an
  // unregistered product.
  return valorNotaDados(q, "peso");
}
