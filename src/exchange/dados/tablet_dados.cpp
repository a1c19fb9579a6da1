/*
 * Turns rows of the network database into tablet answer lines, and tablet request text into rows.
 * The loads and the stock query only read, on `m_rede`; the requests that write run inside
 * `RepetirEscrita` and use the connection of the `EscritaRede` they are handed. Since such a block
 * may run more than once, what it accumulates starts afresh within it, and the answer line is
 * built only after it ends. `GerarDocumento` goes furthest: it looks the request up, writes items,
 * then header, then activity, and records the request last.
 */
#include "exchange/dados/tablet_dados.h"

#include <QCryptographicHash>
#include <QDate>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

// `pedido` holds the key from `chavePedidoTablet`: file name, a colon and 40 hex digits, so 120
// characters leave 79 for the name. InnoDB is needed because the record must roll back together
// with the document, and because the `for update` lookup relies on its row locks.
void CriarTabelaPedidosTablet(TConexao& rede) {
  rede.Executar(QStringLiteral(
      "create table if not exists tabletpedido (recno int not null auto_increment primary key, "
      "pedido varchar(120) not null, documento varchar(20), gerado datetime, unique key pedido (pedido)) "
      "engine=InnoDB"));
}

// The connection is kept by reference and must outlive this object; the context is moved into it.
TTabletDados::TTabletDados(TConexao& rede, TContextoTablet contexto) : m_rede(rede), m_ctx(std::move(contexto)) {}

namespace {

// An unset `Opcao` callback counts as every option being off.
bool tabletOpcao(const TContextoTablet& c, const QString& chave) { return c.Opcao && c.Opcao(chave); }

}  // namespace

QStringList TTabletDados::CargaClientes() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select fantasia,foneresidencial,fonecomercial,email,limitecredito from cliente "
                          "order by fantasia"));
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    // The formatter may return no line for a row, and that customer is then left out of the load.
    if (const auto l = LinhaClienteTablet(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                          q.Fields(3).AsString(), q.Fields(4).AsFloat()))
      linhas << *l;
  }
  return linhas;
}

QStringList TTabletDados::CargaProdutos(const QString& empresa) {
  TConsulta q(&m_rede);
  if (!empresa.isEmpty()) {
    q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,unidade,saldo,precovenda from estoque "
                            "where empresa=:empresa and precovenda>0 and ativo='S' order by codigo"));
    q.ParamByName(QStringLiteral("empresa")) = empresa;
  } else {
    // Without a company there is no `empresa` condition, so a code held by two companies yields
    // one row for each.
    q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,unidade,saldo,precovenda from estoque "
                            "where precovenda>0 and ativo='S' order by codigo"));
  }
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    if (const auto l = LinhaProdutoTablet(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                          q.Fields(3).AsString(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat()))
      linhas << *l;
  }
  return linhas;
}

QStringList TTabletDados::CargaFuncionarios() {
  TConsulta q(&m_rede);
  // `tabletsenha<>''` also drops sellers whose password is null, as SQL comparison with null is
  // never true. A dismissal date, once filled, takes the seller out of the load.
  q.SetSQL(QStringLiteral("select nome,tabletsenha,tabletemailrelatorio from vendedor where tabletsenha<>'' and "
                          "(demissao is null or demissao='') order by nome"));
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next())
    if (const auto l = LinhaFuncionarioTablet(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()))
      linhas << *l;
  return linhas;
}

QStringList TTabletDados::CargaTabela(TPedidoTabletTipo tipo) {
  TConsulta q(&m_rede);
  switch (tipo) {
    case TPedidoTabletTipo::CargaAtividade:
      q.SetSQL(QStringLiteral("select atividade from atividad order by atividade"));
      break;
    case TPedidoTabletTipo::CargaMidia:
      q.SetSQL(QStringLiteral("select descricao from ciente order by descricao"));
      break;
    // Any kind other than the two above reads `indica`, so a new table load needs its own case
    // here.
    default:
      q.SetSQL(QStringLiteral("select indicacao from indica order by indicacao"));
      break;
  }
  q.Open();
  QStringList valores;
  for (; !q.Eof(); q.Next()) valores << q.Fields(0).AsString();
  return valores;
}

// `sql` must carry exactly the placeholder `:v`. The connection is a parameter so that checks made
// inside a write run on that write's connection.
bool TTabletDados::existe(TConexao& c, const QString& sql, const QString& valor) {
  TConsulta q(&c);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  return !q.Eof();
}

TRespostaCadastroTablet TTabletDados::IncluirCliente(const QString& primeiraLinha) {
  const auto tag = [&](const QString& t) { return ValorTagTablet(primeiraLinha, t); };
  TRespostaCadastroTablet r;
  // The missing fields depend only on the request text and the options, so they are worked out
  // once, outside the block that may be repeated.
  r.Faltas = FaltasClienteTablet(tag, [this](const QString& o) { return tabletOpcao(m_ctx, o); });
  const QString nome = tag(QStringLiteral("nome")), cnpj = tag(QStringLiteral("cnpj")), cpf = tag(QStringLiteral("cpf"));
  r.Incluido = RepetirEscrita([&](EscritaRede& e) {
    TConexao& c = e.Conexao();
    // Assigned rather than appended: a second run after a conflict would otherwise repeat the
    // messages of the first.
    r.Erro = r.Faltas;
    // An empty CNPJ is not looked up, or every customer stored with an empty one would count as a
    // duplicate. The CPF below follows the same rule.
    if (!cnpj.isEmpty() && existe(c, QStringLiteral("select recno from cliente where cgc=:v limit 1"), cnpj))
      r.Erro += QStringLiteral(",CNPJ = ") + cnpj + QStringLiteral(" ja existe !!!");
    if (!cpf.isEmpty() && existe(c, QStringLiteral("select recno from cliente where cpf=:v limit 1"), cpf))
      r.Erro += QStringLiteral(",CPF = ") + cpf + QStringLiteral(" ja existe !!!");
    if (!r.Erro.isEmpty() || existe(c, QStringLiteral("select recno from cliente where fantasia=:v limit 1"), nome)) {
      r.Erro += QStringLiteral(",[") + nome + QStringLiteral("] cliente ja existe !!!");
      e.Desistir();
      // This false becomes `Incluido`, which selects the `erro` answer after the block.
      return false;
    }
    TConsulta i(&c);
    i.SetSQL(QStringLiteral("insert into cliente (empresa,fantasia,nome,InscricaoEstadual,cpf,cgc,email,endereco,cep,"
                            "bairro,fonecomercial,foneresidencial,atividade,uf,indicacao,ciente,cidade) values "
                            "(:empresa,:t0,:t1,:t2,:t3,:t4,:t5,:t6,:t7,:t8,:t9,:t10,:t11,:t12,:t13,:t14,:t15)"));
    i.ParamByName(QStringLiteral("empresa")) = m_ctx.EmpresaPadrao;
    // Placeholders are bound by position: tag n of `kTagsClienteTablet` goes to `:tn`, from
    // `fantasia` at 0 to `cidade` at 15. The tag table and the column list must keep the same
    // order, and adding a field means changing both and the bound of 16.
    for (int n = 0; n < 16; ++n)
      i.ParamByName(QStringLiteral("t%1").arg(n)) = tag(QLatin1String(kTagsClienteTablet[n]));
    e.Executar(i);
    return true;
  });
  r.Linha = r.Incluido ? LinhaTagTablet(QStringLiteral("sucesso"),
                                        QStringLiteral("cliente ") + nome + QStringLiteral(" incluido "))
                       : LinhaTagTablet(QStringLiteral("erro"), r.Erro);
  return r;
}

TRespostaCadastroTablet TTabletDados::IncluirPotencial(const QString& primeiraLinha) {
  const auto tag = [&](const char* t) { return ValorTagTablet(primeiraLinha, QLatin1String(t)); };
  const QString nome = tag("nome"), email = tag("email"), telefone = tag("telefone");
  TRespostaCadastroTablet r;
  if (nome.isEmpty()) r.Faltas += QStringLiteral(",falta nome");
  if (email.isEmpty()) r.Faltas += QStringLiteral(",falta email");
  if (telefone.isEmpty()) r.Faltas += QStringLiteral(",falta telefone");
  r.Incluido = RepetirEscrita([&](EscritaRede& e) {
    r.Erro = r.Faltas;
    // The name is sought among the customers in `cliente`, so an existing customer is not entered
    // as a prospect.
    if (!r.Erro.isEmpty() ||
        existe(e.Conexao(), QStringLiteral("select recno from cliente where fantasia=:v limit 1"), nome)) {
      r.Erro += QStringLiteral(",cliente potencial já existe !!!");
      e.Desistir();
      return false;
    }
    TConsulta i(&e.Conexao());
    // `:nome` appears twice, so the one value fills both `fantasia` and `nome`.
    i.SetSQL(QStringLiteral("insert into clipot (empresa,fantasia,nome,email,fonecomercial) values "
                            "(:empresa,:nome,:nome,:email,:telefone)"));
    i.ParamByName(QStringLiteral("empresa")) = m_ctx.EmpresaPadrao;
    i.ParamByName(QStringLiteral("nome")) = nome;
    i.ParamByName(QStringLiteral("email")) = email;
    i.ParamByName(QStringLiteral("telefone")) = telefone;
    e.Executar(i);
    return true;
  });
  r.Linha = r.Incluido ? LinhaTagTablet(QStringLiteral("sucesso"),
                                        QStringLiteral("cliente potencial ") + nome + QStringLiteral(" incluido "))
                       : LinhaTagTablet(QStringLiteral("erro"), r.Erro);
  return r;
}

std::optional<QString> TTabletDados::SaldoProduto(const QString& empresa, const QString& codigo) {
  // The product's own code is tried first, the supplier's code only if that finds nothing: a query
  // for "100" returns the product whose `codigo` is 100 even when another has 100 as
  // `codigofornecedor`. A column name cannot be bound, hence the fixed list.
  for (const char* coluna : {"codigo", "codigofornecedor"}) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select codigo,descricao,localizacao,unidade,saldo,precovenda from estoque "
                            "where empresa=:empresa and ") +
             QLatin1String(coluna) + QStringLiteral("=:codigo limit 1"));
    q.ParamByName(QStringLiteral("empresa")) = empresa;
    q.ParamByName(QStringLiteral("codigo")) = codigo;
    q.Open();
    if (!q.Eof())
      return LinhaSaldoTablet(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(3).AsString(),
                              q.Fields(4).AsFloat(), q.Fields(5).AsFloat());
  }
  return std::nullopt;
}

// The header row must already exist, since this is an update. `coalesce` makes the total 0 instead
// of null when the sale has no items. The stamp is asked for by the sale's number because the
// row's values have just changed.
void TTabletDados::SomaProdutos(EscritaRede& escrita, const QString& numero) {
  TConsulta u(&escrita.Conexao());
  u.SetSQL(QStringLiteral("update venda set total=(select coalesce(sum(d.total),0) from vendadet d where "
                          "d.numero=:numero) where numero=:numero"));
  u.ParamByName(QStringLiteral("numero")) = numero;
  escrita.Executar(u, TCarimboFiscal::Chave(QStringLiteral("venda"), {{QStringLiteral("numero"), numero}}));
}

namespace {

struct ProdutoTablet {
  QString Unidade, Descricao, Detalhada, CodigoFornecedor;
  double Comissao = 0, Preco = 0;
};

// Looks the product up like `SaldoProduto`, own code before supplier's code. An unknown code gives
// empty texts and zero price and commission, not an error.
ProdutoTablet produtoTablet(TConexao& c, const QString& empresa, const QString& codigo) {
  for (const char* coluna : {"codigo", "codigofornecedor"}) {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select unidade,comissaoproduto,precovenda,detalhada,descricao,codigofornecedor from "
                            "estoque where empresa=:empresa and ") +
             QLatin1String(coluna) + QStringLiteral("=:codigo limit 1"));
    q.ParamByName(QStringLiteral("empresa")) = empresa;
    q.ParamByName(QStringLiteral("codigo")) = codigo;
    q.Open();
    if (q.Eof()) continue;
    // The values follow the order of the struct's members, not of the select: `descricao` is
    // column 4 and `detalhada` column 3.
    return {q.Fields(0).AsString(), q.Fields(4).AsString(), q.Fields(3).AsString(), q.Fields(5).AsString(),
            q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
  }
  return {};
}

// The key a request is recorded under: its file and a digest of its lines.
QString chavePedidoTablet(const QString& arquivo, const QStringList& linhas) {
  // The digest covers the lines in order, blank ones included. The same file name with different
  // content is therefore a new request, while an identical resend gives the same key.
  const QByteArray d = QCryptographicHash::hash(linhas.join(QStringLiteral("\r\n")).toUtf8(), QCryptographicHash::Sha1);
  return arquivo + QLatin1Char(':') + QString::fromLatin1(d.toHex());
}

}  // namespace

TDocumentoTabletGerado TTabletDados::GerarDocumento(TPedidoTabletTipo tipo, const QString& arquivo,
                                                   const QStringList& linhas) {
  const TDocumentoTablet& doc = DocumentoTablet(tipo);
  const QString chave = chavePedidoTablet(arquivo, linhas);
  // Qt reads `MM` as the month and `mm` as minutes, so the capitals matter.
  const QDate data = QDate::fromString(m_ctx.Data, QStringLiteral("dd/MM/yyyy"));
  // Done before the write begins, because MySQL commits the open transaction on a `create table`.
  CriarTabelaPedidosTablet(m_rede);
  return RepetirEscrita([&](EscritaRede& e) {
    TConexao& c = e.Conexao();
    TDocumentoTabletGerado g;
    {
      TConsulta q(&c);
      // The locking read sees the latest committed record rather than an older snapshot. Should
      // two runs of one request both find nothing, the unique key still lets only one of them
      // commit.
      q.SetSQL(QStringLiteral("select documento from tabletpedido where pedido=:pedido for update"));
      q.ParamByName(QStringLiteral("pedido")) = chave;
      q.Open();
      if (!q.Eof()) {
        g.Numero = q.Fields(0).AsString();
        g.JaGerado = true;
        return g;
      }
    }
    double total = 0;
    bool comissaoProduto = false;
    QString vendedorItem;
    // The header's company, operator, customer and seller come from the last non-blank line;
    // earlier lines affect only their items, the number and the total.
    TLinhaDocumentoTablet ultima;
    for (const QString& texto : linhas) {
      if (texto.trimmed().isEmpty()) continue;
      const TLinhaDocumentoTablet l = LerLinhaDocumentoTablet(texto);
      ultima = l;
      // The number is drawn at the first non-blank line, for that line's company, and shared by
      // all items. A request of blank lines draws none.
      if (g.Numero.isEmpty()) g.Numero = m_ctx.ProximoNumero(l.Empresa, doc.Especie, doc.Contador);
      const ProdutoTablet p = produtoTablet(c, l.Empresa, l.Codigo);
      // The price is the one in `estoque`, not one sent by the tablet: 12.50 with quantity 4 gives
      // 50.00.
      const double totalItem = p.Preco * l.Quantidade;
      total += totalItem;
      if (p.Comissao > 0) {
        comissaoProduto = true;
        vendedorItem = l.Vendedor;
      }
      TConsulta i(&c);
      i.SetSQL(QStringLiteral("insert into ") + doc.Itens +
               QStringLiteral(" (empresa,numero,data,unidade,PrecoVenda,codigo,CodigoFornecedor,qtde,Total,descricao,"
                              "detalhada,Vendedor,comissao,vlcomissao,tipo) values (:empresa,:numero,:data,:unidade,"
                              ":preco,:codigo,:fornecedor,:qtde,:total,:descricao,:detalhada,:vendedor,:comissao,"
                              ":vlcomissao,:tipo)"));
      const auto p_ = [&i](const char* n, const QVariant& v) { i.ParamByName(QLatin1String(n)) = v; };
      p_("empresa", l.Empresa);
      p_("numero", g.Numero);
      p_("data", data);
      p_("unidade", p.Unidade);
      p_("preco", p.Preco);
      p_("codigo", l.Codigo);
      p_("fornecedor", p.CodigoFornecedor);
      p_("qtde", l.Quantidade);
      p_("total", totalItem);
      p_("descricao", p.Descricao);
      p_("detalhada", p.Detalhada);
      p_("vendedor", vendedorItem);
      p_("comissao", p.Comissao);
      // `Comissao` is a percentage: 5 on an item total of 30 gives 1.50.
      p_("vlcomissao", RotinasNumero::Arredondar(3, p.Comissao * totalItem / 100));
      p_("tipo", doc.Tipo);
      e.Executar(i);
    }
    // No item line was found, so nothing has been inserted, and the empty number tells the caller
    // so.
    if (g.Numero.isEmpty()) return g;

    double percentual = 0;
    // Commission is either per product or per seller. One item with a product rate leaves the
    // header's at 0; otherwise the seller's percentage applies to the whole total, so 3 on 200
    // gives 6. A seller not found also leaves 0.
    if (!comissaoProduto) {
      TConsulta v(&c);
      v.SetSQL(QStringLiteral("select percentual from vendedor where nome=:nome limit 1"));
      v.ParamByName(QStringLiteral("nome")) = ultima.Vendedor;
      v.Open();
      if (!v.Eof()) percentual = v.Fields(0).AsFloat();
    }
    TConsulta h(&c);
    // Table names cannot be bound; they come from the `DocumentoTablet` entry for the kind, while
    // the values from the request are bound.
    h.SetSQL(QStringLiteral("insert into ") + doc.Cabecalho +
             QStringLiteral(" (empresa,operador,cliente,numero,data,Vendedor,comissao,vlcomissao,total,tipo) values "
                            "(:empresa,:operador,:cliente,:numero,:data,:vendedor,:comissao,:vlcomissao,:total,:tipo)"));
    h.ParamByName(QStringLiteral("empresa")) = ultima.Empresa;
    h.ParamByName(QStringLiteral("operador")) = ultima.Operador;
    h.ParamByName(QStringLiteral("cliente")) = ultima.Cliente;
    h.ParamByName(QStringLiteral("numero")) = g.Numero;
    h.ParamByName(QStringLiteral("data")) = data;
    h.ParamByName(QStringLiteral("vendedor")) = ultima.Vendedor;
    h.ParamByName(QStringLiteral("comissao")) = percentual;
    h.ParamByName(QStringLiteral("vlcomissao")) = RotinasNumero::Arredondar(3, percentual * total / 100);
    h.ParamByName(QStringLiteral("total")) = total;
    h.ParamByName(QStringLiteral("tipo")) = doc.Tipo;
    e.Executar(h, TCarimboFiscal::Inseridos(doc.Cabecalho));
    // The lines went in before their header, whose values their digests read.
    e.Carimbar(TCarimboFiscal::Chave(doc.Itens, {{QStringLiteral("numero"), g.Numero}}));
    // For a sale the header total is set again from the stored items, which needs both items and
    // header in place.
    if (doc.Cabecalho == QLatin1String("venda")) SomaProdutos(e, g.Numero);

    const QString atividade = m_ctx.ProximoNumero(QString(), QStringLiteral("AT"), QStringLiteral("atendcli"));
    // Without a callback the document is kept with no activity. When the callback returns false,
    // the throw undoes the items and header already written.
    if (m_ctx.GerarAtividade &&
        !m_ctx.GerarAtividade(e, atividade, doc.Atividade, ultima.Empresa, doc.TextoCrm + g.Numero + QLatin1Char(')'),
                              ultima.Cliente))
      throw ErroBanco(QStringLiteral("Não foi possível gravar a atividade do documento ") + g.Numero);

    // Recorded in the same write as the document, so neither can exist without the other: after a
    // failure the request can be tried again from the start.
    TConsulta r(&c);
    r.SetSQL(QStringLiteral("insert into tabletpedido (pedido,documento,gerado) values (:pedido,:documento,now())"));
    r.ParamByName(QStringLiteral("pedido")) = chave;
    r.ParamByName(QStringLiteral("documento")) = g.Numero;
    e.Executar(r);
    return g;
  });
}
