/*
 * Undoes a sale so that its items return to the register, and joins several sales of a customer
 * into one pre-order. For the undo, EstornarVenda reads the lines, reverses them and deletes the
 * sale on the network, and the items it returns are what GravarEstornoLocal puts into the local
 * tables. For the joining, the sales listed by VendasDoCliente are what GravarPrePedido copies
 * under a new number. The functions that receive an EscritaRede work inside the caller's
 * transaction and do not start one themselves.
 */
#include "pos/dados/manutencao_venda.h"

#include "pos/dados/consultas_venda.h"
#include "pos/regras/manutencao_caixa.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

using ConsultaVenda::Abrir;
using ConsultaVenda::Numero;
using ConsultaVenda::Texto;

}  // namespace

TVendaEstorno LerVendaEstorno(TConexao& rede, const QString& empresa, const QString& numero) {
  TVendaEstorno v;
  const TConsulta q = Abrir(rede,
                            QStringLiteral("select numero,empresa,cliente,vendedor from venda where empresa=:e and "
                                           "numero=:n limit 0,1"),
                            {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  // A missing sale comes back with Achada unset and no other field filled, so the caller must test
  // Achada first.
  if (q.IsEmpty()) return v;
  v.Achada = true;
  v.Numero = Texto(q, "numero");
  v.Empresa = Texto(q, "empresa");
  v.Cliente = Texto(q, "cliente");
  v.Vendedor = Texto(q, "vendedor");
  return v;
}

std::vector<TItemEstornado> EstornarVenda(EscritaRede& escrita, const QDate& hoje, const QString& maquina,
                                          const ListasTipoEstoque& listas, const QString& empresa,
                                          const QString& numero) {
  // Reads go through the connection of the write itself, so they see what the same transaction has
  // already changed.
  TConexao& c = escrita.Conexao();
  TRotinasMovimento r(escrita, hoje, maquina, listas);
  std::vector<TItemEstornado> itens;
  std::vector<qint64> recnos;
  TConsulta q = Abrir(c, QStringLiteral("select * from vendadet where empresa=:e and numero=:n order by recno"),
                      {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  // Reads every line completely before anything is reversed. `itens` is what the caller gets back,
  // while `recnos` keeps the line keys in the same order for the second pass.
  for (; !q.Eof(); q.Next()) {
    TItemEstornado i;
    i.Codigo = Texto(q, "codigo");
    i.CodigoFornecedor = Texto(q, "codigofornecedor");
    i.Descricao = Texto(q, "descricao");
    i.Unidade = Texto(q, "unidade");
    i.SitTrib = Texto(q, "sittrib");
    i.Vendedor = Texto(q, "vendedor");
    i.Numero = Texto(q, "numero");
    i.EmpresaBaixa = Texto(q, "empresabaixa");
    i.Detalhada = Texto(q, "detalhada");
    i.ClassificacaoFiscal = Texto(q, "classificacaofiscal");
    i.Total = Numero(q, "total");
    i.Icms = Numero(q, "icms");
    i.ReducaoBase = Numero(q, "reducaobase");
    i.PrecoVenda = Numero(q, "precovenda");
    i.VlDesconto = Numero(q, "vldesconto");
    i.VlAcrescimo = Numero(q, "vlacrescimo");
    i.Qtde = Numero(q, "qtde");
    i.Desconto = Numero(q, "desconto");
    i.Acrescimo = Numero(q, "acrescimo");
    i.Comissao = Numero(q, "comissao");
    i.VlComissao = Numero(q, "vlcomissao");
    const TConsulta p = Abrir(c, QStringLiteral("select tipoproduto from estoque where codigo=:c and empresa=:e "
                                                "limit 0,1"),
                              {{QStringLiteral("c"), i.Codigo}, {QStringLiteral("e"), empresa}});
    // The product type is not taken from the sale line but from the product record of the sale's
    // company, and just its first character is kept.
    i.TipoProduto = Texto(p, "tipoproduto").left(1);
    itens.push_back(i);
    recnos.push_back(q.FieldByName(QStringLiteral("recno")).AsInteger());
  }
  // Each line gives its stock, serial and grid rows back as it goes: the
  // items come back to the register, which lowers the stock again when it
  // sells them.
  QString semCancelada;
  // Has to come before the deletes below: each line is handed over by its `recno`, so the row must
  // still exist at that point.
  for (qint64 recno : recnos) r.EstornaItem(QStringLiteral("vendadet"), recno, semCancelada, empresa, false);
  // Receivables and cash rows are matched by a `documento` that begins with the sale's number,
  // unlike the two sale tables, which need the exact number. Escaping makes a % or _ inside the
  // number count as a plain character.
  const QString prefixo = EscaparLike(numero) + QLatin1Char('%');
  r.Executar(QStringLiteral("delete from venda where empresa=:e and numero=:n"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  r.Executar(QStringLiteral("delete from vendadet where empresa=:e and numero=:n"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  r.Executar(QStringLiteral("delete from recpag where empresa=:e and documento like :p"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("p"), prefixo}});
  r.Executar(QStringLiteral("delete from caixa where empresa=:e and documento like :p"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("p"), prefixo}});
  return itens;
}

// Takes its items from EstornarVenda. It writes to the local database, outside the network
// transaction.
void GravarEstornoLocal(TConexao& local, const QString& cliente, const QString& vendedor,
                        const std::vector<TItemEstornado>& itens) {
  // `cfbalcao` is used as a single-row header, which is why the update has no condition and an
  // insert happens just when the table is empty. This runs before the check for items, so customer
  // and seller are set even when there are none.
  const TConsulta cf = Abrir(local, QStringLiteral("select count(*) from cfbalcao"));
  ConsultaVenda::Executar(local,
                          cf.Fields(0).AsInteger() > 0
                              ? QStringLiteral("update cfbalcao set cliente=:c, vendedor=:v")
                              : QStringLiteral("insert into cfbalcao (cliente,vendedor) values (:c,:v)"),
                          {{QStringLiteral("c"), cliente}, {QStringLiteral("v"), vendedor}});
  // One statement for every item: the items table keeps no transaction,
  // so they go in all together or not at all.
  if (itens.empty()) return;
  // `linhas` gathers one bracketed group per item and `valores` the bound values of all of them,
  // ready for a single insert.
  QStringList linhas;
  std::vector<std::pair<QString, QVariant>> valores;
  for (size_t n = 0; n < itens.size(); ++n) {
    const TItemEstornado& i = itens[n];
    const QString k = QString::number(n);
    // The order must follow the column list of the insert below, because the groups are
    // positional. The names here are just parameter stems and need not equal the column names.
    const std::pair<const char*, QVariant> colunas[] = {
        {"codigo", i.Codigo},       {"cf", i.CodigoFornecedor},   {"descricao", i.Descricao},
        {"unidade", i.Unidade},     {"sittrib", i.SitTrib},       {"vendedor", i.Vendedor},
        {"numero", i.Numero},       {"eb", i.EmpresaBaixa},       {"detalhada", i.Detalhada},
        {"classe", i.ClassificacaoFiscal}, {"total", i.Total},    {"icms", i.Icms},
        {"reducao", i.ReducaoBase}, {"preco", i.PrecoVenda},      {"vldesconto", i.VlDesconto},
        {"vlacrescimo", i.VlAcrescimo}, {"qtde", i.Qtde},         {"desconto", i.Desconto},
        {"acrescimo", i.Acrescimo}, {"comissao", i.Comissao},     {"vlcomissao", i.VlComissao},
        {"tipoproduto", i.TipoProduto}};
    QStringList marcas;
    for (const auto& [nome, valor] : colunas) {
      // The item's index keeps the names apart within the one statement: the first item binds
      // `codigo_0`, the second `codigo_1`.
      const QString parametro = QString::fromLatin1(nome) + QLatin1Char('_') + k;
      marcas << QLatin1Char(':') + parametro;
      valores.emplace_back(parametro, valor);
    }
    // `tipo` is a constant placed just before `tipoproduto`. The 22 bound marks become 23 with 'C'
    // second to last, and the 'N' for `imprimiu` closes the group as the 24th value. A column
    // added after `tipoproduto` would shift this position.
    marcas.insert(marcas.size() - 1, QStringLiteral("'C'"));
    linhas << QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QStringLiteral(",'N')");
  }
  ConsultaVenda::Executar(
      local,
      QStringLiteral("insert into itbalcao (codigo,codigofornecedor,descricao,unidade,sittrib,vendedor,numero,"
                     "empresabaixa,detalhada,classificacaofiscal,total,icms,reducaobase,precovenda,vldesconto,"
                     "vlacrescimo,qtde,desconto,acrescimo,comissao,vlcomissao,tipo,tipoproduto,imprimiu) values ") +
          linhas.join(QLatin1Char(',')),
      valores);
}

std::vector<TVendaUnir> VendasDoCliente(TConexao& rede, const QString& cliente, const QDate& inicio, const QDate& fim,
                                        bool soComCupom) {
  std::vector<TVendaUnir> vendas;
  // Both dates are included. There is no company condition, so sales from several companies can
  // appear together, and each row carries its Empresa for GravarPrePedido to use.
  TConsulta q = Abrir(rede,
                      QStringLiteral("select empresa,numero,data,total,nf,cupomfiscal from venda where data between "
                                     ":d1 and :d2 and tipo='1'") +
                          (soComCupom ? QStringLiteral(" and cupomfiscal>0") : QString()) +
                          QStringLiteral(" and cliente=:c order by data,recno"),
                      {{QStringLiteral("d1"), inicio}, {QStringLiteral("d2"), fim}, {QStringLiteral("c"), cliente}});
  for (; !q.Eof(); q.Next()) {
    TVendaUnir v;
    v.Empresa = Texto(q, "empresa");
    v.Numero = Texto(q, "numero");
    v.Data = q.FieldByName(QStringLiteral("data")).AsDate();
    v.Total = Numero(q, "total");
    v.Nf = Texto(q, "nf");
    v.Cupom = Texto(q, "cupomfiscal");
    vendas.push_back(v);
  }
  return vendas;
}

double GravarPrePedido(EscritaRede& escrita, const QString& numero, const QDate& data, const QString& cliente,
                       const QString& empresa, const QString& operador, const std::vector<TVendaUnir>& vendas,
                       bool multiEmpresa) {
  TConexao& c = escrita.Conexao();
  TRotinasMovimento r(escrita, data, QString());
  // The header goes in first with a total of 0, and its key is kept so that the real total can be
  // written once the lines are known.
  const qint64 cabecalho = r.Inserir(QStringLiteral("venda"), {{QStringLiteral("numero"), numero},
                                                               {QStringLiteral("data"), data},
                                                               {QStringLiteral("cliente"), cliente},
                                                               {QStringLiteral("vendedor"), QStringLiteral("Varnel")},
                                                               {QStringLiteral("empresa"), empresa},
                                                               {QStringLiteral("operador"), operador},
                                                               {QStringLiteral("tipo"), QStringLiteral("D")},
                                                               {QStringLiteral("total"), 0.0}});
  double total = 0;
  for (const TVendaUnir& v : vendas) {
    ConsultaVenda::Valores chaves{{QStringLiteral("n"), v.Numero}};
    // The number alone identifies a sale when one company is in play. With several, the same
    // number may exist in more than one, so the company is added to the key.
    if (multiEmpresa) chaves.emplace_back(QStringLiteral("e"), v.Empresa);
    TConsulta q = Abrir(c,
                        QStringLiteral("select * from vendadet where numero=:n") +
                            (multiEmpresa ? QStringLiteral(" and empresa=:e") : QString()) +
                            QStringLiteral(" order by recno"),
                        chaves);
    for (; !q.Eof(); q.Next()) {
      // Lines are copied under the new number, company and date with type 'D'; the original sales
      // are not changed here. DetalhadaUniao receives the coupon of the source sale along with the
      // line's detail text.
      const double itemTotal = Numero(q, "total");
      r.Inserir(QStringLiteral("vendadet"), {{QStringLiteral("numero"), numero},
                                             {QStringLiteral("codigo"), Texto(q, "codigo")},
                                             {QStringLiteral("descricao"), Texto(q, "descricao")},
                                             {QStringLiteral("codigofornecedor"), Texto(q, "codigofornecedor")},
                                             {QStringLiteral("unidade"), Texto(q, "unidade")},
                                             {QStringLiteral("precovenda"), Numero(q, "precovenda")},
                                             {QStringLiteral("detalhada"), DetalhadaUniao(Texto(q, "detalhada"), v.Cupom)},
                                             {QStringLiteral("qtde"), Numero(q, "qtde")},
                                             {QStringLiteral("total"), itemTotal},
                                             {QStringLiteral("empresa"), empresa},
                                             {QStringLiteral("tipo"), QStringLiteral("D")},
                                             {QStringLiteral("data"), data}});
      // The total is summed from the copied lines, not from the sales' own totals: lines of 10 and
      // 5 from one sale and 7 from another give 22.
      total += itemTotal;
    }
  }
  // Uses the header's key instead of its number, so exactly the row inserted above is changed.
  // With no sales in the list, the header remains with a total of 0.
  r.Executar(QStringLiteral("update venda set tipo='D', total=:t where recno=:r"),
             {{QStringLiteral("t"), total}, {QStringLiteral("r"), cabecalho}},
             TCarimboFiscal::Registros(QStringLiteral("venda"), {cabecalho}));
  return total;
}
