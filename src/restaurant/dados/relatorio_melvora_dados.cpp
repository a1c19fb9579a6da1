/*
 * Reads the rows of the cash movement report, hands them to CalcularFiguras and stores the
 * resulting lines in the workstation's scratch table. The queries all open through
 * abrirRelMelvora, which binds the values and, through comTabelas, creates a missing table and
 * tries again; the period's reads take their where clause from condicaoRelMelvora. Executar sets
 * the order: cash rows and sales first, then the delivery orders' payment forms, which need both,
 * then the sale lines, the figures and the write. Result columns are read by position, so each
 * select list and the assignments below it must change together.
 */
#include "restaurant/dados/relatorio_melvora_dados.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/dados/tabela_trabalho.h"

namespace DadosRelatorioMelvora {

namespace {

// The server's "unknown column" error.
constexpr unsigned kColunaInexistenteRelMelvora = 1054;

using ValoresRelMelvora = std::vector<std::pair<QString, QVariant>>;

// Runs `passo`; a table the installation never created (a module not in
// use) is created from its declaration and the step runs again.
template <class F>
auto comTabelas(const QStringList& tabelas, F passo) {
  // `passo` can run twice, so it must be able to start over from the beginning. The second run is
  // outside the try: if it fails too, its error goes to the caller.
  try {
    return passo();
  } catch (const ErroBanco& e) {
    // Only a missing table is handled here. Any other error, or a missing table while no
    // NucleoDados exists, is thrown on unchanged.
    if (e.Codigo != CodigoErro::TabelaInexistente || !NucleoDados) throw;
    for (const QString& t : tabelas) NucleoDados->RecriarTabela(t, nullptr);
    return passo();
  }
}

// `valores` pairs a parameter name, without its colon, with its value; `tabelas` names the tables
// the statement touches, for comTabelas to create when one is missing.
void abrirRelMelvora(TConsulta& q, const QString& sql, const ValoresRelMelvora& valores, const QStringList& tabelas) {
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  // Only the open is inside the repeated step; the statement and its bound values are set once and
  // serve both tries.
  comTabelas(tabelas, [&] {
    q.Open();
    return 0;
  });
}

// The period and the chosen filters of a table's columns (`prefixo` the
// table's alias with its dot); the bounds are both included.
QString condicaoRelMelvora(const TFiltro& f, const QString& data, const QString& empresa, const QString& caixa,
                           const QString& operador, ValoresRelMelvora& valores) {
  // With `data` "v.Emissao" and only a company chosen, the result is "v.Emissao>=:inicio and
  // v.Emissao<=:fim and v.Empresa=:empresa", with three entries added to `valores`. Text and
  // values grow together, so that no placeholder is left without its value.
  QString c = data + QStringLiteral(">=:inicio and ") + data + QStringLiteral("<=:fim");
  valores.push_back({QStringLiteral("inicio"), f.Inicio});
  valores.push_back({QStringLiteral("fim"), f.Fim});
  const auto filtro = [&](const QString& coluna, const QString& nome, const QString& valor) {
    // A blank choice means no restriction. An empty column name does the same for a table that
    // cannot be filtered that way: LerVendas and LerItens pass none for the operator, so their
    // rows stay even when an operator is chosen.
    if (coluna.isEmpty() || valor.trimmed().isEmpty()) return;
    c += QStringLiteral(" and ") + coluna + QStringLiteral("=:") + nome;
    valores.push_back({nome, valor.trimmed()});
  };
  filtro(empresa, QStringLiteral("empresa"), f.Empresa);
  filtro(caixa, QStringLiteral("caixa"), f.Caixa);
  filtro(operador, QStringLiteral("operador"), f.Operador);
  return c;
}

QString texto(const TConsulta& q, int i) { return q.Fields(i).AsString(); }
// A null amount counts as 0, so the sums built on these rows need no null check.
double numero(const TConsulta& q, int i) { return q.Fields(i).IsNull() ? 0.0 : q.Fields(i).AsFloat(); }

}  // namespace

// The rows come in record order, which LerFormasDelivery relies on: the first row that matches an
// order gives its payment form.
std::vector<TCaixaRel> LerCaixa(TConexao& rede, const TFiltro& f) {
  ValoresRelMelvora v;
  const QString cond = condicaoRelMelvora(f, QStringLiteral("DataHoraEmissao"), QStringLiteral("Empresa"),
                                          QStringLiteral("NumeroCaixa"), QStringLiteral("Operador"), v);
  TConsulta q(&rede);
  abrirRelMelvora(q,
                  QStringLiteral("select Empresa,Documento,NumeroDocumento,Operador,NumeroCaixa,FormaPagamento,Vendedor,"
                                 "Cliente,Valor from caixa where ") +
                      cond + QStringLiteral(" order by Recno"),
                  v, {QStringLiteral("caixa")});
  std::vector<TCaixaRel> r;
  r.reserve(size_t(q.RecordCount()));
  for (; !q.Eof(); q.Next()) {
    TCaixaRel c;
    c.Empresa = texto(q, 0);
    c.Documento = texto(q, 1);
    c.NumeroDocumento = texto(q, 2);
    c.Operador = texto(q, 3);
    c.NumeroCaixa = texto(q, 4);
    c.FormaPagamento = texto(q, 5);
    c.Vendedor = texto(q, 6);
    c.Cliente = texto(q, 7);
    c.Valor = numero(q, 8);
    r.push_back(std::move(c));
  }
  return r;
}

// The customer's phones are looked up only for type "6". The coalesce calls keep one missing phone
// from turning the whole concat into null, and the limit keeps the subquery to a single value when
// several clients share a trade name.
std::vector<TVendaRel> LerVendas(TConexao& rede, const TFiltro& f) {
  ValoresRelMelvora v;
  // Every type: a line of a sale of another type still belongs to its sale.
  const QString cond = condicaoRelMelvora(f, QStringLiteral("v.Emissao"), QStringLiteral("v.Empresa"),
                                          QStringLiteral("v.Maquina"), QString(), v);
  TConsulta q(&rede);
  abrirRelMelvora(
      q,
      QStringLiteral(
          "select v.Numero,v.Maquina,v.Empresa,v.Tipo,v.placa,v.operador,v.vendedor,v.Cliente,v.emissao,v.Frete,"
          "v.DescontoTotal,v.Total,"
          "case when v.Tipo='6' then (select concat(coalesce(k.foneresidencial,''),' ',coalesce(k.fonecomercial,'')) "
          "from cliente k where k.fantasia=v.Cliente limit 1) end "
          "from venda v where ") +
          cond + QStringLiteral(" order by v.emissao,v.Recno"),
      v, {QStringLiteral("venda"), QStringLiteral("cliente")});
  std::vector<TVendaRel> r;
  r.reserve(size_t(q.RecordCount()));
  for (; !q.Eof(); q.Next()) {
    TVendaRel s;
    s.Numero = texto(q, 0);
    s.Maquina = texto(q, 1);
    s.Empresa = texto(q, 2);
    s.Tipo = texto(q, 3);
    s.Placa = texto(q, 4);
    s.Operador = texto(q, 5);
    s.Vendedor = texto(q, 6);
    s.Cliente = texto(q, 7);
    s.Emissao = q.Fields(8).AsDateTime();
    s.Frete = numero(q, 9);
    s.DescontoTotal = numero(q, 10);
    s.Total = numero(q, 11);
    s.Fones = texto(q, 12);
    r.push_back(std::move(s));
  }
  return r;
}

// The map built here holds pointers into `vendas`, so the vector must not grow or be reordered
// until the method ends. An order leaves the map at its first match, which is how the first row
// wins and how the method knows what is still to be found.
void LerFormasDelivery(TConexao& rede, const TFiltro& f, const std::vector<TCaixaRel>& caixa,
                       std::vector<TVendaRel>& vendas) {
  // The delivery orders by their number (as the server compares it); the
  // payment rows' documents begin with it.
  QHash<QString, std::vector<TVendaRel*>> pedidos;
  // The distinct lengths of the order numbers. A document is then tested with one look-up per
  // length instead of against each order: with lengths 4 and 6, "D0015/1" is looked up as "d001"
  // and as "d0015/".
  QSet<qsizetype> tamanhos;
  for (TVendaRel& v : vendas)
    if (v.Tipo == QLatin1String("6") && !v.Numero.isEmpty()) {
      // Sales with the same number, such as those of two companies, share one entry and all get
      // the form found for it.
      pedidos[v.Numero.toLower()].push_back(&v);
      tamanhos.insert(v.Numero.size());
    }
  if (pedidos.isEmpty()) return;
  // `lote`: the orders a read asked for (none: any).
  const auto atribuir = [&](const QString& documento, const QString& forma, const QSet<QString>* lote = nullptr) {
    for (qsizetype n : tamanhos) {
      if (documento.size() < n) continue;
      const auto p = pedidos.find(documento.left(n).toLower());
      // A batch's result is complete only for the orders it asked for. A row fetched for order
      // "123" also begins with "12"; if "12" belongs to a later batch, taking this row could pass
      // over an earlier one, so the order waits for its own read.
      if (p == pedidos.end() || (lote && !lote->contains(p.key()))) continue;
      for (TVendaRel* v : *p) v->FormaDelivery = forma;
      // Erasing here keeps a later row from replacing the form. The loop runs over the lengths,
      // not over the map, so the erase does not disturb it.
      pedidos.erase(p);
    }
  };
  // An order paid in the period is found among the period's cash rows,
  // first by record number; only an unfiltered read holds every row.
  if (f.Empresa.trimmed().isEmpty() && f.Caixa.trimmed().isEmpty() && f.Operador.trimmed().isEmpty())
    for (const TCaixaRel& c : caixa) {
      if (pedidos.isEmpty()) return;
      atribuir(c.Documento, c.FormaPagamento);
    }
  // The others (paid another day, by a row the filters leave out, or not
  // at all) are asked of the server together, a few hundred at a time.
  const QStringList restantes = pedidos.keys();
  constexpr qsizetype kPorLeitura = 300;
  // With 650 orders left, the batches start at 0, 300 and 600, and the last one asks for 50.
  for (qsizetype inicio = 0; inicio < restantes.size() && !pedidos.isEmpty(); inicio += kPorLeitura) {
    QStringList condicoes;
    ValoresRelMelvora valores;
    QSet<QString> lote;
    for (qsizetype i = inicio; i < std::min(restantes.size(), inicio + kPorLeitura); ++i) {
      const auto p = pedidos.constFind(restantes[i]);
      if (p == pedidos.cend()) continue;
      lote.insert(restantes[i]);
      // The names start again at p0 in each batch, matching the fresh query and value list.
      const QString nome = QStringLiteral("p%1").arg(i - inicio);
      condicoes << QStringLiteral("Documento like :") + nome + QStringLiteral(" escape '!'");
      QString padrao = p->front()->Numero;
      // The escape sign itself must be replaced first; done later, it would also double the signs
      // put before "%" and "_". Number "A_1" becomes "A!_1", and the pattern "A!_1%" matches only
      // documents that really begin with "A_1".
      for (const char* especial : {"!", "%", "_"})
        padrao.replace(QLatin1String(especial), QLatin1Char('!') + QLatin1String(especial));
      valores.push_back({nome, padrao + QLatin1Char('%')});
    }
    if (condicoes.isEmpty()) continue;
    TConsulta q(&rede);
    abrirRelMelvora(q,
                    QStringLiteral("select Documento,FormaPagamento from caixa where ") +
                        condicoes.join(QStringLiteral(" or ")) + QStringLiteral(" order by Recno"),
                    valores, {QStringLiteral("caixa")});
    for (; !q.Eof() && !pedidos.isEmpty(); q.Next()) atribuir(texto(q, 0), texto(q, 1), &lote);
  }
}

// The inner join drops lines whose sale is outside the period or the filters. With `multiEmpresa`
// the same sale number or product code may exist in several companies, so both the sale and the
// product must then match the line's own company.
std::vector<TItemRel> LerItens(TConexao& rede, const TFiltro& f, bool multiEmpresa) {
  ValoresRelMelvora v;
  const QString cond = condicaoRelMelvora(f, QStringLiteral("v.Emissao"), QStringLiteral("v.Empresa"),
                                          QStringLiteral("v.Maquina"), QString(), v);
  const QString porEmpresa = multiEmpresa ? QStringLiteral(" and e.empresa=d.empresa") : QString();
  TConsulta q(&rede);
  abrirRelMelvora(
      q,
      // The product's group and kind from one row, in one look-up a line.
      QStringLiteral("select v.Empresa,d.numero,d.codigo,d.descricao,d.vendedor,d.qtde,d.total,"
                     "(select concat(coalesce(e.grupo,''),char(1),coalesce(e.tipoproduto,'')) from estoque e "
                     "where e.codigo=d.codigo") +
          porEmpresa + QStringLiteral(" limit 1) from vendadet d join venda v on v.Numero=d.numero") +
          (multiEmpresa ? QStringLiteral(" and v.Empresa=d.empresa") : QString()) +
          QStringLiteral(" where d.tipo in ('1','6','G') and ") + cond + QStringLiteral(" order by d.recno"),
      v, {QStringLiteral("vendadet"), QStringLiteral("venda"), QStringLiteral("estoque")});
  std::vector<TItemRel> r;
  r.reserve(size_t(q.RecordCount()));
  for (; !q.Eof(); q.Next()) {
    TItemRel i;
    i.Empresa = texto(q, 0);
    i.Numero = texto(q, 1);
    i.Codigo = texto(q, 2);
    i.Descricao = texto(q, 3);
    i.Vendedor = texto(q, 4);
    i.Qtde = numero(q, 5);
    i.Total = numero(q, 6);
    const QString produto = texto(q, 7);
    // Group and type arrive as one text parted by character 1: "BAR", the separator and "P" give
    // group "BAR" and type "P". A product that is not found yields no separator, and the type then
    // keeps its default.
    const qsizetype separa = produto.indexOf(QChar(1));
    i.Grupo = produto.left(separa);
    if (separa >= 0) i.TipoProduto = produto.mid(separa + 1);
    r.push_back(std::move(i));
  }
  return r;
}

// Takes no filter, so tables outside the report's period and company are listed too. A table whose
// sale number has no `venda` row is left out. The prefix is compared with left() rather than like,
// so "%" or "_" in a number has no special meaning: sale "120" is settled by a receivable "120/1".
std::vector<TContaAberta> ContasSemPagamento(TConexao& rede) {
  TConsulta q(&rede);
  abrirRelMelvora(q,
                  QStringLiteral("select m.mesa,(select v.data from venda v where v.numero=m.numerovenda limit 1),"
                                 "m.numerovenda,(select v.total from venda v where v.numero=m.numerovenda limit 1) "
                                 "from mesas m where m.numerovenda<>'' and m.numerovenda is not null "
                                 "and exists (select 1 from venda v where v.numero=m.numerovenda) "
                                 "and not exists (select 1 from recpag r where "
                                 "left(r.documento,char_length(m.numerovenda))=m.numerovenda) order by m.mesa"),
                  {}, {QStringLiteral("mesas"), QStringLiteral("venda"), QStringLiteral("recpag")});
  std::vector<TContaAberta> r;
  for (; !q.Eof(); q.Next()) {
    TContaAberta c;
    c.Mesa = texto(q, 0);
    // A null date becomes an empty text rather than a formatted invalid date.
    c.Data = q.Fields(1).IsNull() ? QString() : q.Fields(1).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    c.Numero = texto(q, 2);
    c.Total = numero(q, 3);
    r.push_back(std::move(c));
  }
  return r;
}

QStringList Operadores(TConexao& rede) {
  TConsulta q(&rede);
  abrirRelMelvora(q,
                  QStringLiteral("select Apelido from vendedor where direitosenha is not null and direitosenha<>'' "
                                 "and (demissao is null or demissao=0) order by Nome"),
                  {}, {QStringLiteral("vendedor")});
  QStringList r;
  for (; !q.Eof(); q.Next()) {
    const QString a = texto(q, 0);
    // Repeats are dropped here rather than in the statement, so that the list keeps the order by
    // full name while showing the short one; the first occurrence stays.
    if (!r.contains(a)) r << a;
  }
  return r;
}

QStringList Empresas(TConexao& rede) {
  TConsulta q(&rede);
  abrirRelMelvora(q, QStringLiteral("select Descricao from empresa order by Descricao"), {},
                  {QStringLiteral("empresa")});
  QStringList r;
  for (; !q.Eof(); q.Next()) r << texto(q, 0);
  return r;
}

// Reads from the workstation's connection, not the network's. Only the unknown column error is
// turned into an empty form; other failures still reach the caller.
QString FormaAssinada(TConexao& local) {
  TConsulta q(&local);
  try {
    abrirRelMelvora(q, QStringLiteral("select FormaPagamentoAssinatura from configgrl limit 1"), {},
                    {QStringLiteral("loc\\configgrl")});
  } catch (const ErroBanco& e) {
    // A settings row of a version without the column has no such form.
    if (e.Codigo == kColunaInexistenteRelMelvora) return QString();
    throw;
  }
  return q.Eof() ? QString() : texto(q, 0).trimmed();
}

// The whole rewrite is one step of comTabelas, and the load buffer is created inside it, so a
// second try after creating the table starts from an empty buffer instead of adding the rows
// twice.
void GravarFimDia(TConexao& tmp, const std::vector<TLinhaFim>& linhas) {
  comTabelas({QStringLiteral("tmp\\fimdia")}, [&] {
    ReescreverTrabalho(tmp, QStringLiteral("fimdia"), [&] {
      TCargaTrabalho carga(QStringLiteral("fimdia"),
                           QStringLiteral("Tipo,Forma,Numero,Cliente,Vendedor,Codigo,Descricao,Operador,Mesa,Valor,"
                                          "DescontoTotal,Total,Qtde,TotalProdutos,TotalServicos,Desconto,Data"));
      QByteArray& b = carga.Linhas;
      // Reserves about 120 bytes a row to limit reallocations; longer rows still fit, since the
      // buffer grows.
      b.reserve(qsizetype(linhas.size()) * 120);
      for (const TLinhaFim& l : linhas) {
        // Each text at most its column's width.
        const std::pair<const QString*, int> textos[] = {{&l.Tipo, 1},      {&l.Forma, 80},     {&l.Numero, 20},
                                                         {&l.Cliente, 60},  {&l.Vendedor, 40},  {&l.Codigo, 11},
                                                         {&l.Descricao, 80}, {&l.Operador, 40}, {&l.Mesa, 20}};
        // The fields must follow the column list given to `carga`: nine texts, then seven numbers,
        // then the date. Exchanging two of them would load values into the wrong columns.
        for (const auto& [t, largura] : textos) {
          AnexarCampoCarga(b, t->left(largura));
          b += '\t';
        }
        for (double n : {l.Valor, l.DescontoTotal, l.Total, l.Qtde, l.TotalProdutos, l.TotalServicos, l.Desconto}) {
          AnexarCampoCarga(b, n);
          b += '\t';
        }
        // The date is the last field, so a newline and not a tab follows it and closes the row.
        AnexarCampoCarga(b, l.Data);
        b += '\n';
      }
      carga.Enviar(tmp);
    });
    return 0;
  });
}

TExecucao Executar(TConexao& rede, TConexao& tmp, const TFiltro& f, bool multiEmpresa, const TAvanco& avanco) {
  TExecucao e;
  const std::vector<TCaixaRel> caixa = LerCaixa(rede, f);
  std::vector<TVendaRel> vendas = LerVendas(rede, f);
  // Must come before CalcularFiguras, which receives the sales with their forms filled in. The
  // extra reads are spared when neither delivery report is ticked.
  if (f.Marcada(kDeliveryAnalitico) || f.Marcada(kDeliverySintetico)) LerFormasDelivery(rede, f, caixa, vendas);
  const std::vector<TItemRel> itens = LerItens(rede, f, multiEmpresa);
  e.Figuras = CalcularFiguras(f, caixa, vendas, itens, avanco);
  GravarFimDia(tmp, e.Figuras.Linhas);
  // These tables go only into the returned result; they are not part of the figures or of the rows
  // already written.
  if (f.Marcada(kSemPagamento)) e.SemPagamento = ContasSemPagamento(rede);
  return e;
}

}  // namespace DadosRelatorioMelvora
