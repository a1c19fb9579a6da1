/*
 * Stores, lists, finds and deletes the counter's documents on the network database: budgets in os
 * with items in osdet, pre-sales in transito with items in ittrans. Gravar copies the pending
 * local lines into a new budget, header and items in one write. The list and lookup methods share
 * one row reader, and the recno, number and company they return are what the delete methods take.
 * Each write goes through RepetirEscrita, and its statements use the connection handed to the
 * body.
 */
#include "pos/dados/orcamento_balcao_dados.h"

#include "pos/dados/transito_balcao.h"
#include "pos/regras/orcamento_balcao.h"
#include "shared/escrita_rede.h"

void TOrcamentoBalcaoDados::Gravar(const TOrcamentoBalcao& o) {
  // The local lines are read before the write opens.
  TConsulta itens(&m_local);
  // OrdemItens becomes part of the SQL text, so it must hold a valid order by list; when empty the
  // lines follow recno. This order also decides the positions stored with the items.
  itens.SetSQL(QStringLiteral("select * from itbalcao order by ") +
               (o.OrdemItens.isEmpty() ? QStringLiteral("recno") : o.OrdemItens));
  itens.Open();

  RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& rede = escrita.Conexao();
    {
      TConsulta c(&rede);
      // Type '3' is what Orcamentos selects on; a header with another type would not be listed
      // there.
      c.SetSQL(QStringLiteral(
          "insert into os (Numero,Data,Empresa,maquina,Cliente,Operador,Tipo,vendedor,descontototal,Total,comissao,"
          "vlcomissao) values (:numero,:data,:empresa,:maquina,:cliente,:operador,'3',:vendedor,:desconto,:total,"
          ":comissao,:vlcomissao)"));
      c.ParamByName(QStringLiteral("numero")) = o.Numero;
      c.ParamByName(QStringLiteral("data")) = o.Data.isValid() ? QVariant(o.Data) : QVariant();
      c.ParamByName(QStringLiteral("empresa")) = o.Empresa;
      c.ParamByName(QStringLiteral("maquina")) = o.Maquina;
      c.ParamByName(QStringLiteral("cliente")) = o.Cliente;
      c.ParamByName(QStringLiteral("operador")) = o.Operador;
      c.ParamByName(QStringLiteral("vendedor")) = o.Vendedor;
      c.ParamByName(QStringLiteral("desconto")) = o.Desconto;
      c.ParamByName(QStringLiteral("total")) = o.Total;
      c.ParamByName(QStringLiteral("comissao")) = o.Comissao;
      c.ParamByName(QStringLiteral("vlcomissao")) = o.VlComissao;
      escrita.Executar(c, TCarimboFiscal::Inseridos(QStringLiteral("os")));
    }
    // The counter starts inside the body and First() rewinds the local lines, so running the body
    // again yields the same rows with the same positions.
    int posicao = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++posicao;
      // Optional hook, given the position from 1. It runs inside the write, after the header's
      // insert and before this item's.
      if (AntesDoItem) AntesDoItem(posicao);
      // A line without a company takes the document's. The result serves both the product lookup
      // and the stored item, so the two agree.
      const QString empresaItem = TextoLinhaBalcao(itens, "empresa").trimmed();
      const QString empresa = empresaItem.isEmpty() ? o.Empresa : empresaItem;
      const QString codigo = TextoLinhaBalcao(itens, "codigo");
      // The product's fiscal marks (empty when it is not registered).
      TConsulta produto(&rede);
      produto.SetSQL(QStringLiteral("select indic_producao,indic_arredondamento,natureza from estoque where empresa=:e "
                                    "and codigo=:c limit 0,1"));
      produto.ParamByName(QStringLiteral("e")) = empresa;
      produto.ParamByName(QStringLiteral("c")) = codigo;
      produto.Open();
      const double qtde = NumeroLinhaBalcao(itens, "qtde");
      TConsulta c(&rede);
      c.SetSQL(QStringLiteral(
          "insert into osdet (Numero,Empresa,Maquina,Data,Codigo,Tipo,Descricao,CodigoFornecedor,Detalhada,natureza,"
          "ClassificacaoFiscal,PrecoVenda,Total,Icms,Qtde,Desconto,Acrescimo,VlDesconto,VlAcrescimo,SitTrib,Unidade,"
          "comissao,vlcomissao,indic_producao,indic_arrend_truc,Vendedor,lucropresumido) values (:numero,:empresa,"
          ":maquina,:data,:codigo,:tipo,:descricao,:fornecedor,:detalhada,:natureza,:classificacao,:preco,:total,"
          ":icms,:qtde,:desconto,:acrescimo,:vldesconto,:vlacrescimo,:sittrib,:unidade,:comissao,:vlcomissao,"
          ":producao,:arredondamento,:vendedor,:posicao)"));
      c.ParamByName(QStringLiteral("numero")) = o.Numero;
      c.ParamByName(QStringLiteral("empresa")) = empresa;
      c.ParamByName(QStringLiteral("maquina")) = o.Maquina;
      c.ParamByName(QStringLiteral("data")) = o.Data.isValid() ? QVariant(o.Data) : QVariant();
      c.ParamByName(QStringLiteral("codigo")) = codigo;
      // A line whose imprimiu is E is still stored and still takes a position, but with type R,
      // the type LerCaixa leaves out when it reads items.
      c.ParamByName(QStringLiteral("tipo")) =
          TextoLinhaBalcao(itens, "imprimiu") == QLatin1String("E") ? QStringLiteral("R") : QStringLiteral("3");
      c.ParamByName(QStringLiteral("descricao")) = TextoLinhaBalcao(itens, "descricao");
      c.ParamByName(QStringLiteral("fornecedor")) = TextoLinhaBalcao(itens, "codigofornecedor");
      c.ParamByName(QStringLiteral("detalhada")) = TextoLinhaBalcao(itens, "detalhada");
      c.ParamByName(QStringLiteral("natureza")) = TextoLinhaBalcao(produto, "natureza");
      c.ParamByName(QStringLiteral("classificacao")) = TextoLinhaBalcao(itens, "classificacaofiscal");
      c.ParamByName(QStringLiteral("preco")) = NumeroLinhaBalcao(itens, "precovenda");
      // The total comes from TotalItemOrcamento, which gets the line's own total as one input
      // among others, so the stored value can differ from the local one.
      c.ParamByName(QStringLiteral("total")) =
          TotalItemOrcamento(o.Truncar, qtde, NumeroLinhaBalcao(itens, "precovenda"),
                             NumeroLinhaBalcao(itens, "vldesconto"), NumeroLinhaBalcao(itens, "vlacrescimo"),
                             NumeroLinhaBalcao(itens, "total"));
      c.ParamByName(QStringLiteral("icms")) = NumeroLinhaBalcao(itens, "icms");
      c.ParamByName(QStringLiteral("qtde")) = qtde;
      c.ParamByName(QStringLiteral("desconto")) = NumeroLinhaBalcao(itens, "desconto");
      c.ParamByName(QStringLiteral("acrescimo")) = NumeroLinhaBalcao(itens, "acrescimo");
      c.ParamByName(QStringLiteral("vldesconto")) = NumeroLinhaBalcao(itens, "vldesconto");
      c.ParamByName(QStringLiteral("vlacrescimo")) = NumeroLinhaBalcao(itens, "vlacrescimo");
      c.ParamByName(QStringLiteral("sittrib")) = TextoLinhaBalcao(itens, "sittrib");
      c.ParamByName(QStringLiteral("unidade")) = TextoLinhaBalcao(itens, "unidade");
      // Commission and seller are kept per item only when ComissaoProduto is set; otherwise the
      // item gets 0 and an empty seller, while the header carries the values of `o` in both cases.
      c.ParamByName(QStringLiteral("comissao")) = o.ComissaoProduto ? NumeroLinhaBalcao(itens, "comissao") : 0.0;
      c.ParamByName(QStringLiteral("vlcomissao")) = o.ComissaoProduto ? NumeroLinhaBalcao(itens, "vlcomissao") : 0.0;
      c.ParamByName(QStringLiteral("producao")) = TextoLinhaBalcao(produto, "indic_producao");
      c.ParamByName(QStringLiteral("arredondamento")) = TextoLinhaBalcao(produto, "indic_arredondamento");
      c.ParamByName(QStringLiteral("vendedor")) = o.ComissaoProduto ? o.Vendedor : QString();
      // The position is kept in the column lucropresumido: three lines get 1, 2 and 3 in the order
      // they were read.
      c.ParamByName(QStringLiteral("posicao")) = posicao;
      escrita.Executar(c, TCarimboFiscal::Inseridos(QStringLiteral("osdet")));
    }
  });
}

bool TOrcamentoBalcaoDados::Existe(const QString& empresa, const QString& numero) {
  TConsulta q(&m_rede);
  // There is no filter on Tipo: a number used by any document of the company in os counts as
  // existing.
  q.SetSQL(QStringLiteral("select 1 from os where empresa=:e and numero=:n limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  return !q.Eof();
}

bool TOrcamentoBalcaoDados::PercentualVendedor(const QString& empresa, const QString& nome, double& percentual) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select percentual from vendedor where empresa=:e and nome=:n limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = nome;
  q.Open();
  // `percentual` is left untouched when the seller is not found, so the caller must look at the
  // result before using it.
  if (q.Eof()) return false;
  percentual = q.Fields(0).AsFloat();
  return true;
}

// The header is found by recno but its items by number and company, so the three arguments must
// come from the same document. Returns false when the header is already gone.
bool TOrcamentoBalcaoDados::ExcluirOrcamento(qint64 recno, const QString& numero, const QString& empresa) {
  // Called before the write opens, so a repeat of the body does not call it again.
  if (AntesDeExcluir) AntesDeExcluir();
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // The header goes first: when another station removed it, nothing else is.
    c.SetSQL(QStringLiteral("delete from os where recno=:r"));
    c.ParamByName(QStringLiteral("r")) = recno;
    if (escrita.Executar(c) == 0) return false;
    c.SetSQL(QStringLiteral("delete from osdet where numero=:n and empresa=:e"));
    c.ParamByName(QStringLiteral("n")) = numero;
    c.ParamByName(QStringLiteral("e")) = empresa;
    escrita.Executar(c);
    return true;
  });
}

// Follows the same steps and result as ExcluirOrcamento, but the items are matched by number
// alone, the key LerBalcao also reads ittrans by.
bool TOrcamentoBalcaoDados::ExcluirPreVenda(qint64 recno, const QString& numero) {
  if (AntesDeExcluir) AntesDeExcluir();
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("delete from transito where recno=:r"));
    c.ParamByName(QStringLiteral("r")) = recno;
    if (escrita.Executar(c) == 0) return false;
    c.SetSQL(QStringLiteral("delete from ittrans where numero=:n"));
    c.ParamByName(QStringLiteral("n")) = numero;
    escrita.Executar(c);
    return true;
  });
}

namespace {

// Expects the SQL and parameters to be set and opens the query itself. `orcamento` picks the
// column names, which differ between the tables: observacao and descontototal in os, observacoes
// and desconto in transito. No rows give an empty list.
std::vector<TDocumentoCaptura> documentosCaptura(TConsulta& q, bool orcamento) {
  q.Open();
  std::vector<TDocumentoCaptura> lista;
  for (q.First(); !q.Eof(); q.Next()) {
    TDocumentoCaptura d;
    d.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    d.Numero = TextoLinhaBalcao(q, "numero");
    d.Empresa = TextoLinhaBalcao(q, "empresa");
    d.Cliente = TextoLinhaBalcao(q, "cliente");
    d.Vendedor = TextoLinhaBalcao(q, "vendedor");
    d.Observacao = TextoLinhaBalcao(q, orcamento ? "observacao" : "observacoes");
    d.Data = q.FieldByName(QStringLiteral("data")).AsDate();
    d.Total = NumeroLinhaBalcao(q, "total");
    d.Desconto = NumeroLinhaBalcao(q, orcamento ? "descontototal" : "desconto");
    lista.push_back(d);
  }
  return lista;
}

}  // namespace

std::vector<TDocumentoCaptura> TOrcamentoBalcaoDados::Orcamentos(const QString& empresa, bool multiEmpresa) {
  TConsulta q(&m_rede);
  q.SetSQL(multiEmpresa ? QStringLiteral("select * from os where Empresa=:e and Tipo='3' order by recno")
                        : QStringLiteral("select * from os where Tipo='3' order by recno"));
  // The parameter exists only in the filtered SQL, so it is bound only then. Without multiEmpresa
  // the budgets of all companies are returned.
  if (multiEmpresa) q.ParamByName(QStringLiteral("e")) = empresa;
  return documentosCaptura(q, true);
}

std::vector<TDocumentoCaptura> TOrcamentoBalcaoDados::PreVendas(const QString& empresa, bool multiEmpresa) {
  TConsulta q(&m_rede);
  q.SetSQL(multiEmpresa ? QStringLiteral("select * from transito where Origem='B' and empresa=:e order by numero")
                        : QStringLiteral("select * from transito where Origem='B' order by numero"));
  if (multiEmpresa) q.ParamByName(QStringLiteral("e")) = empresa;
  return documentosCaptura(q, false);
}

std::optional<TDocumentoCaptura> TOrcamentoBalcaoDados::Orcamento(const QString& empresa, const QString& numero) {
  TConsulta q(&m_rede);
  // Unlike Orcamentos, this does not filter by type. When a number occurs twice the lowest recno
  // wins: of 10 and 14, row 10 is returned.
  q.SetSQL(QStringLiteral("select * from os where Empresa=:e and Numero=:n order by recno limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  auto lista = documentosCaptura(q, true);
  if (lista.empty()) return std::nullopt;
  return lista.front();
}

std::optional<TDocumentoCaptura> TOrcamentoBalcaoDados::PreVenda(const QString& empresa, const QString& numero) {
  TConsulta q(&m_rede);
  // Origem is not tested, so a transito row that PreVendas leaves out can still be found by its
  // number.
  q.SetSQL(QStringLiteral("select * from transito where Empresa=:e and Numero=:n order by recno limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  auto lista = documentosCaptura(q, false);
  if (lista.empty()) return std::nullopt;
  return lista.front();
}
